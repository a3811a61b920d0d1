// The fixed-assets, debt, movement and complement windows on the offscreen platform: browse and
// edit modes, the confirmation checks' focus, cancelling and the windows registered by button.
#include "registers/RegistrosFixture.h"
#include "registers/ui/FrmRegistros.h"
#include "registers/ui/JanelasRegistros.h"

#include "foundation/ui/DataSetTableModel.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

namespace {

class JanelasCadastrosTest : public RegistrosBase {};

void ConferirModo(TFrmRegistro &f, bool edicao, const QString &campo) {
    EXPECT_EQ(f.btnConfirmar->isEnabled(), edicao);
    EXPECT_EQ(f.btnCancelar->isEnabled(), edicao);
    EXPECT_EQ(f.btnIncluir->isEnabled(), !edicao);
    EXPECT_EQ(f.btnAlterar->isEnabled(), !edicao);
    ASSERT_NE(f.Campo(campo), nullptr);
    EXPECT_EQ(f.Campo(campo)->isEnabled(), edicao);
}

TEST_P(JanelasCadastrosTest, InsertOpensTheInputsAndCancelReturnsToBrowseWithTheRowDiscarded) {
    Executar(kDividasAnteriores, 2025);
    TFrmDCL f;
    f.show();
    ASSERT_NE(f.DMDic(), nullptr);
    // Creating the complement's data module carried the debts over.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM ZUVGO_DIC").toInt(), 2);
    ConferirModo(f, false, "EMPRESA");
    auto *unidades = f.findChild<QToolButton *>("btnPesqUnidade");
    ASSERT_NE(unidades, nullptr);
    EXPECT_EQ(unidades->toolTip(), "Consulta tabela de Unidade Executora");
    EXPECT_FALSE(unidades->isEnabled());
    EXPECT_EQ(f.btnIncluir->text(), "&Inserir");
    QTest::mouseClick(f.btnIncluir, Qt::LeftButton);
    ConferirModo(f, true, "EMPRESA");
    EXPECT_TRUE(unidades->isEnabled());
    EXPECT_EQ(f.btnConfirmar->text(), "&Confirmar");
    EXPECT_EQ(f.btnCancelar->text(), "Cancela&r");
    EXPECT_EQ(f.DataSet()->State(), TDataSetState::dsInsert);
    qobject_cast<QLineEdit *>(f.Campo("EMPRESA"))->setText("1");

    // Confirming with the unit blank stops at the unit, with the focus on the power.
    QTest::mouseClick(f.btnConfirmar, Qt::LeftButton);
    EXPECT_EQ(m_dialogos->Last().Text, "Unidade Executora não informada!!!");
    EXPECT_EQ(f.DataSet()->State(), TDataSetState::dsInsert);

    QTest::mouseClick(f.btnCancelar, Qt::LeftButton);
    ConferirModo(f, false, "EMPRESA");
    EXPECT_EQ(f.DataSet()->RecordCount(), 0);
    EXPECT_EQ(f.DataSet()->ChangeCount(), 0);
    f.close();
    EXPECT_EQ(f.DMDic(), nullptr); // freed with the window's close
}

TEST_P(JanelasCadastrosTest, TheDebtWindowSavesANewDebtAndChangeOnAnEmptyListIsRefused) {
    TFrmDIC f;
    f.show();
    QTest::mouseClick(f.btnAlterar, Qt::LeftButton);
    EXPECT_EQ(m_dialogos->Last().Text, "Não há registros para Alterar!!!");
    ConferirModo(f, false, "EMPRESA");

    QTest::mouseClick(f.btnIncluir, Qt::LeftButton);
    EXPECT_FALSE(f.Campo("CODDIC")->isEnabled());
    for (const auto &[campo, valor] : QList<QPair<QString, QString>>{{"EMPRESA", "1"},
                                                                     {"PODER", "02"},
                                                                     {"ORGAO", "002"},
                                                                     {"UNIDADE", "01"},
                                                                     {"LEI", "12"},
                                                                     {"DTLEI", "01/02/2026"},
                                                                     {"CODIF", "7"},
                                                                     {"VLSALDOANT", "1000"},
                                                                     {"VLCONTRATO", "200"},
                                                                     {"VLAMORTIZACAO", "100"},
                                                                     {"VLATUALIZACAO", "50"},
                                                                     {"DESCRICAO", "EMPRESTIMO"}})
        qobject_cast<QLineEdit *>(f.Campo(campo))->setText(valor);
    qobject_cast<QComboBox *>(f.Campo("TPLANCAMENTO"))->setCurrentIndex(1);
    QTest::mouseClick(f.btnConfirmar, Qt::LeftButton);
    EXPECT_EQ(m_dialogos->Last().Text, "Registro gravado com Sucesso!!!");
    ConferirModo(f, false, "EMPRESA");
    EXPECT_EQ(Escalar("SELECT CAST(VLSALDOATUAL AS VARCHAR(20)) || TPLANCAMENTO FROM ZUVGO_DIC").toString(),
              "1150.0001");
    EXPECT_EQ(f.DataSet()->RecordCount(), 1);
    // The side panel shows the saved row's balances.
    auto *saldo = f.findChild<QLabel *>("lblSaldoVLSALDOATUAL");
    ASSERT_NE(saldo, nullptr);
    EXPECT_EQ(saldo->text(), "1.150,00");
    EXPECT_EQ(f.findChild<QLabel *>("lblSaldoVLCONTRATO")->text(), "200,00");
}

TEST_P(JanelasCadastrosTest, TheFixedAssetsWindowInsertsAndCancelsAfterAsking) {
    TFrmRegistro *janela = nullptr;
    Tfrmapc f;
    janela = &f;
    f.show();
    ASSERT_NE(f.FDMApc(), nullptr);
    ConferirModo(*janela, false, "empresa");
    QTest::mouseClick(f.btnIncluir, Qt::LeftButton);
    ConferirModo(*janela, true, "empresa");
    m_dialogos->QueueAnswer(mrYes);
    QTest::mouseClick(f.btnCancelar, Qt::LeftButton);
    EXPECT_EQ(m_dialogos->Last().Text, "Deseja cancelar a digitação sem salvar?");
    ConferirModo(*janela, false, "empresa");
    EXPECT_EQ(f.FDMApc()->cdsapc.RecordCount(), 0);
}

TEST_P(JanelasCadastrosTest, TheMovementWindowOpenedFirstCarriesOverAndEnterAndTheArrowsMoveTheFocus) {
    Executar(kDividasAnteriores, 2025);
    TFrmDicDetalhe f;
    f.show();
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM ZUVGO_DIC").toInt(), 2);
    QApplication::setActiveWindow(&f);
    QTest::mouseClick(f.btnIncluir, Qt::LeftButton);
    QWidget *divida = f.Campo("CODDIC");
    divida->setFocus();
    QTest::keyClick(divida, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.Campo("MESREF"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.Campo("VLRDETALHE"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), f.Campo("TPDETALHE"));
}

TEST_P(JanelasCadastrosTest, TheDebtGridShowsAmountsAsTheBalancesAndLongTextsInFullInATooltip) {
    Executar(kDividasAnteriores);
    const QString longa = QStringLiteral("CONTRATO DE FINANCIAMENTO ") + QString(200, QLatin1Char('X'));
    Executar(QStringLiteral(
                 "INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, DESCRICAO, EMPRESA, PODER, ORGAO, UNIDADE, "
                 "TPLANCAMENTO, VLSALDOANT, VLSALDOATUAL) VALUES (1, 102, 11, '%1', 1, '02', '002', '01', '01', "
                 "778887, -1234567.5)")
                 .arg(longa));
    TFrmDIC f;
    f.show();
    ASSERT_TRUE(f.DataSet() && f.DataSet()->RecordCount() == 3);
    auto *grade = f.findChild<QTableView *>("grdRegistros");
    ASSERT_NE(grade, nullptr);
    auto *m = TDataSetTableModel::DoGrid(grade);
    ASSERT_NE(m, nullptr);
    const int saldo = m->ColumnOf("VLSALDOATUAL"), descricao = m->ColumnOf("DESCRICAO");
    ASSERT_GE(saldo, 0);
    ASSERT_GE(descricao, 0);
    // The same figures as the balances panel: thousands, two decimals, the sign in front.
    QStringList saldos, textos;
    for (int r = 0; r < m->rowCount(); ++r) {
        saldos << m->data(m->index(r, saldo), Qt::DisplayRole).toString();
        textos << m->data(m->index(r, descricao), Qt::ToolTipRole).toString();
    }
    saldos.sort();
    EXPECT_EQ(saldos, (QStringList{"-1.234.567,50", "1.000,00", "250,50"}));
    f.DataSet()->First();
    while (!f.DataSet()->Eof() && f.DataSet()->FieldByName("CODDIC").AsInteger() != 11)
        f.DataSet()->Next();
    EXPECT_EQ(f.findChild<QLabel *>("lblSaldoVLSALDOATUAL")->text(), "-1.234.567,50");
    EXPECT_TRUE(textos.contains(longa)) << "the whole description in the tooltip";
    EXPECT_EQ(m->data(m->index(0, saldo), Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask,
              int(Qt::AlignRight));
    // Every shown column holds its title and its amounts whole; the long description is elided.
    const QFontMetrics fm(grade->font());
    for (int c = 0; c < m->columnCount(); ++c) {
        if (grade->isColumnHidden(c))
            continue;
        EXPECT_GE(grade->columnWidth(c), grade->horizontalHeader()->sectionSizeHint(c))
            << m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().toStdString();
    }
    for (const char *valor : {"-1.234.567,50", "1.000,00"})
        EXPECT_GT(grade->columnWidth(saldo), fm.horizontalAdvance(QString::fromLatin1(valor))) << valor;
    EXPECT_LT(grade->columnWidth(descricao), fm.horizontalAdvance(longa));
    EXPECT_EQ(grade->textElideMode(), Qt::ElideRight);
}

TEST(JanelasCadastrosRegistro, TheFourRegistersAreOnTheirButtons) {
    TRegistroJanelas registro;
    RegistrarJanelasRegistros(registro);
    for (const char *botao : {"btn_apc", "BtnDivida", "MovimentacaodaDivida1", "SpeedButton2"})
        EXPECT_TRUE(registro.Buscar(QString::fromLatin1(botao)).has_value()) << botao;
}

INSTANTIATE_TEST_SUITE_P(Backends, JanelasCadastrosTest, ::testing::Values(TDbBackend::Soci), NomeBackend);

} // namespace
