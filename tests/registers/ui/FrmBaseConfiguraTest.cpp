// The base configuration window: its four buttons follow the bound dataset's state, and its central
// panel is read-only once shown.
#include "registers/ui/FrmBaseConfigura.h"

#include "foundation/core/RecordingDialogService.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// Checks how the configuration window's buttons, closing question and central panel respond to the
// dataset bound to it. Estado takes a snapshot of the four buttons and Esperar compares it with
// the expected one, adding the case name to a failure. The datasets are built in memory and moved
// between browse, edit and insert directly, so the window has to notice each change through its
// data source.
struct Botoes {
    bool alterar, confirmar, cancelar, fechar;
};

Botoes Estado(const TFrmBaseConfigura &f) {
    // The values are positional: their order has to match the members of Botoes and the braced
    // lists in the tests.
    return {f.btnAlterar->isEnabled(), f.btnConfirmar->isEnabled(), f.btnCancelar->isEnabled(),
            f.btnFechar->isEnabled()};
}

void Esperar(const Botoes &real, const Botoes &esperado, const char *caso) {
    // EXPECT is used so that one wrong button does not hide the state of the other three.
    EXPECT_EQ(real.alterar, esperado.alterar) << caso;
    EXPECT_EQ(real.confirmar, esperado.confirmar) << caso;
    EXPECT_EQ(real.cancelar, esperado.cancelar) << caso;
    EXPECT_EQ(real.fechar, esperado.fechar) << caso;
}

TEST(FrmBaseConfiguraTest, WithoutADatasetAllFourButtonsAreDisabled) {
    TFrmBaseConfigura f;
    f.show();
    Esperar(Estado(f), {false, false, false, false}, "sem dataset");
    EXPECT_EQ(f.btnAlterar->text(), QStringLiteral("Alterar"));
    EXPECT_EQ(f.btnConfirmar->text(), QStringLiteral("Confirmar"));
    EXPECT_EQ(f.btnCancelar->text(), QStringLiteral("Cancelar"));
    EXPECT_EQ(f.btnFechar->text(), QStringLiteral("Fechar"));
    EXPECT_FALSE(f.dsConfiguracao->AutoEdit());
}

TEST(FrmBaseConfiguraTest, ButtonsFollowTheDatasetState) {
    // Declared before the window, so it is destroyed after it and the data source does not outlive
    // the dataset it points to.
    TClientDataSet ds;
    ds.AddFieldDef("NOME", TFieldType::ftString, 20);
    ds.CreateDataSet();
    ds.Append();
    ds.FieldByName("NOME").SetAsString("A");
    ds.Post();

    TFrmBaseConfigura f;
    f.dsConfiguracao->SetDataSet(&ds);
    Esperar(Estado(f), {true, false, false, true}, "navegando");
    ds.Edit();
    Esperar(Estado(f), {false, true, true, false}, "editando");
    ds.Cancel();
    Esperar(Estado(f), {true, false, false, true}, "cancelado");
    ds.Append();
    Esperar(Estado(f), {false, true, true, false}, "inserindo");
    ds.Cancel();
    // The dataset is still open in browse state; unbinding it alone must disable all four buttons.
    f.dsConfiguracao->SetDataSet(nullptr);
    Esperar(Estado(f), {false, false, false, false}, "desligado");
}

// "Fechar" is off while the dataset is edited; closing the window by other means (its close box, the
// program closing) then asks before the edit goes: "no" keeps the window and the edit, "yes" drops the
// edit and closes. Closing while browsing asks nothing.
TEST(FrmBaseConfiguraTest, ClosingWhileEditingAsksBeforeTheEditIsDropped) {
    TRecordingDialogService::TScope dialogos;
    TClientDataSet ds;
    ds.AddFieldDef("NOME", TFieldType::ftString, 20);
    ds.CreateDataSet();
    ds.Append();
    ds.FieldByName("NOME").SetAsString("A");
    ds.Post();

    TFrmBaseConfigura f;
    f.dsConfiguracao->SetDataSet(&ds);
    f.show();
    ds.Edit();
    // Differs from the posted "A", so the field tells whether the edit survived: "B" after the
    // refusal, "A" once it is dropped.
    ds.FieldByName("NOME").SetAsString("B");

    // The answer has to be queued before close(), which asks its question before it returns.
    dialogos->QueueAnswer(mrNo);
    EXPECT_FALSE(f.close());
    ASSERT_EQ(dialogos->Count(), 1);
    EXPECT_EQ(dialogos->Last().Text,
              QStringLiteral("Há alterações que não foram gravadas. Deseja fechar a tela e descartá-las?"));
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(ds.State(), TDataSetState::dsEdit);
    EXPECT_EQ(ds.FieldByName("NOME").AsString(), QStringLiteral("B"));

    dialogos->QueueAnswer(mrYes);
    EXPECT_TRUE(f.close());
    EXPECT_EQ(dialogos->Count(), 2);
    EXPECT_EQ(ds.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(ds.FieldByName("NOME").AsString(), QStringLiteral("A"));

    // The dataset is back in browse state, so reopening and closing the same window must leave the
    // count at 2.
    f.show();
    EXPECT_TRUE(f.close());
    EXPECT_EQ(dialogos->Count(), 2) << "nothing to lose, nothing asked";
}

TEST(FrmBaseConfiguraTest, ShowLeavesTheCentralPanelReadOnly) {
    TFrmBaseConfigura f;
    // Added after construction and still editable, so the read-only state checked below must be
    // applied when the window is shown.
    auto *edt = new QLineEdit(f.pnlFrmBaseConfiguraCentro);
    EXPECT_FALSE(edt->isReadOnly());
    f.show();
    EXPECT_TRUE(edt->isReadOnly());
}

} // namespace
