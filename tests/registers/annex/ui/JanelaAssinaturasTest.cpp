// The signature window on the offscreen platform.
#include "registers/annex/AnexosFixture.h"
#include "registers/annex/ui/FrmAssinaturaRelatorios.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace {

// Drives the signature window through its own buttons and checks the panels after each step. The
// single scenario runs in two rounds whose order matters: an office is redefined on the
// consolidated row and cancelled, then another is redefined on entity 1 and confirmed. A second
// data module on the same connection finally reads the signatures back, so the last checks see
// what was stored and not what the window still holds.
class JanelaAssinaturasTest : public AnexosTest {};

TEST_F(JanelaAssinaturasTest, RedefiningAnOfficeFillsThePanelAndConfirmSavesIt) {
    TFrmAssinaturaRelatorios w(nullptr, conn.get());
    w.show();
    EXPECT_EQ(w.windowTitle(), "Assinatura relatórios");
    ASSERT_NE(w.grdEntidades->model(), nullptr);
    EXPECT_EQ(w.grdEntidades->model()->rowCount(), 3);
    EXPECT_EQ(w.lblEntidade->text(), "0 - CONSOLIDADO");
    // Browse mode: panels read-only, only "Alterar", "Copiar" and "Fechar" usable.
    EXPECT_TRUE(w.Paineis[0].Nome->isReadOnly());
    EXPECT_TRUE(w.btnAlterar->isEnabled());
    EXPECT_FALSE(w.btnConfirmar->isEnabled());
    EXPECT_TRUE(w.btnCopiar->isEnabled());
    for (const auto &p : w.Paineis)
        EXPECT_TRUE(p.Mostrar->isChecked());

    // "CONSOLIDADO" has no entity record: an office clears the texts.
    w.btnAlterar->click();
    EXPECT_FALSE(w.Paineis[0].Nome->isReadOnly());
    EXPECT_FALSE(w.btnCopiar->isEnabled());
    EXPECT_FALSE(w.grdEntidades->isEnabled());
    w.Paineis[0].Nome->setText("X");
    // The edit and the dataset field both get a value first, so the empty text expected below has
    // to come from the office change.
    w.DM().cdsAssinaturas.FieldByName("NOME_ESQUERDA").SetAsString("X");
    w.Paineis[0].Redefinir->setCurrentIndex(tcContador);
    w.cboRedefinirAssinaturaChange(0);
    EXPECT_EQ(w.Paineis[0].Nome->text(), "");
    w.btnCancelar->click();
    // Cancelar returns to browse mode: read-only panels, the copy button and the list usable again.
    EXPECT_TRUE(w.Paineis[0].Nome->isReadOnly());
    EXPECT_TRUE(w.btnCopiar->isEnabled());
    EXPECT_TRUE(w.grdEntidades->isEnabled());

    ASSERT_TRUE(w.DM().qryEntidades.Locate("EMPRESA", 1));
    EXPECT_EQ(w.lblEntidade->text(), "1 - PREFEITURA MUNICIPAL DE TESTE");
    w.btnAlterar->click();
    w.Paineis[2].Redefinir->setCurrentIndex(tcContador);
    w.cboRedefinirAssinaturaChange(2);
    EXPECT_EQ(w.Paineis[2].Nome->text(), "MARIA CONTADORA");
    EXPECT_EQ(w.Paineis[2].Cargo->text(), "CONTADORA");
    EXPECT_EQ(w.Paineis[2].Documento->text(), "222.222.222-22");
    // Panel 1 is unticked and panel 0 left alone, so the stored row must show FAZ_CENTRO false
    // beside FAZ_ESQUERDA true; panel 2 feeds the NOME_DIREITA and TIPO_DIREITA fields.
    w.Paineis[1].Mostrar->setChecked(false);
    w.btnConfirmar->click();
    EXPECT_EQ(dialogos->Count(), 0);
    EXPECT_TRUE(w.Paineis[0].Nome->isReadOnly());
    EXPECT_EQ(conn->ExecSQLScalar("SELECT COUNT(*) FROM XMLFORFILES").toInt(), 1);

    TDMAssinaturaRelatorios outro(nullptr, conn.get());
    outro.GetAssinaturasEntidades();
    // Fields are read from the current record, so the cursor has to stand on entity 1 before the
    // checks below mean anything.
    ASSERT_TRUE(outro.cdsAssinaturas.Locate("COD_EMPRESA", "1"));
    EXPECT_EQ(outro.cdsAssinaturas.FieldByName("NOME_DIREITA").AsString(), "MARIA CONTADORA");
    EXPECT_EQ(outro.cdsAssinaturas.FieldByName("TIPO_DIREITA").AsInteger(), int(tcContador));
    EXPECT_FALSE(outro.cdsAssinaturas.FieldByName("FAZ_CENTRO").AsBoolean());
    EXPECT_TRUE(outro.cdsAssinaturas.FieldByName("FAZ_ESQUERDA").AsBoolean());
}

} // namespace
