// The fixed-assets, debt, movement and complement windows on the offscreen platform: browse and
// edit modes, the confirmation checks' focus, cancelling and the windows registered by button.
#include "registers/RegistrosFixture.h"
#include "registers/ui/FrmPesquisaTodos.h"
#include "registers/ui/FrmRegistros.h"
#include "registers/ui/JanelasRegistros.h"

#include "foundation/core/DM.h"
#include "foundation/ui/DataSetTableModel.h"
#include "platform/ValueText.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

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

// The titles of the columns the grid shows, left to right.
QStringList TitulosVisiveis(QTableView *grade) {
    QStringList t;
    QHeaderView *h = grade->horizontalHeader();
    for (int v = 0; v < h->count(); ++v) {
        const int c = h->logicalIndex(v);
        if (!grade->isColumnHidden(c))
            t << grade->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    return t;
}

void Digitar(TFrmRegistro &f, const QList<QPair<QString, QString>> &valores) {
    for (const auto &[campo, valor] : valores) {
        auto *e = qobject_cast<QLineEdit *>(f.Campo(campo));
        ASSERT_NE(e, nullptr) << campo.toStdString();
        e->setText(valor);
    }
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

// A database without the complement's table: the window says the table definitions must be updated
// and opens with an empty grid.
TEST_P(JanelasCadastrosTest, AWindowWhoseTableIsMissingAsksForTheTableDefinitions) {
    Executar("DROP TABLE ZUVGO_DCL");
    TFrmDCL f;
    f.show();
    EXPECT_EQ(m_dialogos->Last().Text, "Atualizar Definição das Tabelas (TABDEF)");
    EXPECT_EQ(m_dialogos->Last().Kind, TMsgDlgType::mtInformation);
    EXPECT_EQ(f.DataSet() && f.DataSet()->Active() ? f.DataSet()->RecordCount() : 0, 0);
    EXPECT_EQ(f.grdRegistros->model() ? f.grdRegistros->model()->rowCount() : 0, 0);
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
    // The saved register is read again: the grid keeps its columns and their titles.
    EXPECT_EQ(TitulosVisiveis(f.grdRegistros),
              (QStringList{"Entidade", "Código", "Descrição", "Saldo Atual"}));
    // The side panel shows the saved row's balances.
    auto *saldo = f.findChild<QLabel *>("lblSaldoVLSALDOATUAL");
    ASSERT_NE(saldo, nullptr);
    EXPECT_EQ(saldo->text(), "1.150,00");
    EXPECT_EQ(f.findChild<QLabel *>("lblSaldoVLCONTRATO")->text(), "200,00");
    // Changing the saved debt opens its inputs but never its number.
    QTest::mouseClick(f.btnAlterar, Qt::LeftButton);
    ConferirModo(f, true, "EMPRESA");
    EXPECT_FALSE(f.Campo("CODDIC")->isEnabled());
}

// The law's date is typed day first and stored as that day; its year is the one the monthly debt
// file writes beside the law's number.
TEST_P(JanelasCadastrosTest, TheDebtWindowStoresTheLawsDateAsTypedDayFirst) {
    TFrmDIC f;
    f.show();
    const struct {
        const char *digitada, *gravada;
    } casos[] = {{"01/02/2026", "2026-02-01"}, {"29/02/2024", "2024-02-29"}, {"31/12/2025", "2025-12-31"}};
    for (const auto &c : casos) {
        QTest::mouseClick(f.btnIncluir, Qt::LeftButton);
        Digitar(f, {{"EMPRESA", "1"},
                    {"PODER", "02"},
                    {"ORGAO", "002"},
                    {"UNIDADE", "01"},
                    {"LEI", "12"},
                    {"DTLEI", QString::fromLatin1(c.digitada)},
                    {"CODIF", "7"},
                    {"VLSALDOANT", "0"},
                    {"VLCONTRATO", "0"},
                    {"DESCRICAO", QString::fromLatin1(c.digitada)}});
        qobject_cast<QComboBox *>(f.Campo("TPLANCAMENTO"))->setCurrentIndex(1);
        QTest::mouseClick(f.btnConfirmar, Qt::LeftButton);
        ASSERT_EQ(m_dialogos->Last().Text, "Registro gravado com Sucesso!!!") << c.digitada;
        EXPECT_EQ(Escalar(QStringLiteral("SELECT CAST(DTLEI AS VARCHAR(10)) FROM ZUVGO_DIC WHERE DESCRICAO = '%1'")
                              .arg(QString::fromLatin1(c.digitada)))
                      .toString(),
                  QString::fromLatin1(c.gravada))
            << c.digitada;
    }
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

// Declining to cancel goes on typing: the window stays in edit mode with what was typed, and the row
// is confirmed from there with its number; it is never left pending behind the browse mode, where
// the next insert would store it without one.
TEST_P(JanelasCadastrosTest, DecliningToCancelAFixedAssetKeepsTypingAndConfirmingNumbersIt) {
    Tfrmapc f;
    f.show();
    ASSERT_NE(f.FDMApc(), nullptr);
    QApplication::setActiveWindow(&f);
    QTest::mouseClick(f.btnIncluir, Qt::LeftButton);
    Digitar(f, {{"empresa", "1"}, {"exercicio", "2025"}, {"vsaldoant", "10,00"}});
    m_dialogos->QueueAnswer(mrNo);
    QTest::mouseClick(f.btnCancelar, Qt::LeftButton);
    EXPECT_EQ(m_dialogos->Last().Text, "Deseja cancelar a digitação sem salvar?");
    ConferirModo(f, true, "empresa");
    EXPECT_EQ(qobject_cast<QLineEdit *>(f.Campo("exercicio"))->text(), "2025");

    QTest::mouseClick(f.btnConfirmar, Qt::LeftButton);
    ConferirModo(f, false, "empresa");
    TClientDataSet &apc = f.FDMApc()->cdsapc;
    ASSERT_EQ(apc.RecordCount(), 1);
    EXPECT_EQ(apc.FieldByName("sequencial").AsInteger(), 1);
    EXPECT_EQ(apc.FieldByName("exercicio").AsInteger(), 2025);

    // A second row typed, declined to cancel and then cancelled after all leaves the first alone.
    QTest::mouseClick(f.btnIncluir, Qt::LeftButton);
    m_dialogos->QueueAnswer(mrNo);
    QTest::mouseClick(f.btnCancelar, Qt::LeftButton);
    m_dialogos->QueueAnswer(mrYes);
    QTest::mouseClick(f.btnCancelar, Qt::LeftButton);
    ConferirModo(f, false, "empresa");
    EXPECT_EQ(apc.RecordCount(), 1);
}

// The entity is checked again on confirmation: an unknown one is refused with the row kept in edit mode
// and nothing stored; the known one typed then is stored with its court code and unit.
TEST_P(JanelasCadastrosTest, AFixedAssetsEntityIsCheckedAgainOnConfirmation) {
    Tfrmapc f;
    f.show();
    ASSERT_NE(f.FDMApc(), nullptr);
    QApplication::setActiveWindow(&f);
    QTest::mouseClick(f.btnIncluir, Qt::LeftButton);
    Digitar(f, {{"empresa", "999"}, {"exercicio", "2025"}, {"vsaldoant", "10,00"}});
    m_dialogos->Clear();
    QTest::mouseClick(f.btnConfirmar, Qt::LeftButton);
    ASSERT_GE(m_dialogos->Count(), 1);
    EXPECT_EQ(m_dialogos->Last().Text, "Entidade Inválida!!!");
    ConferirModo(f, true, "empresa");
    EXPECT_EQ(QApplication::focusWidget(), f.Campo("empresa"));
    TClientDataSet &apc = f.FDMApc()->cdsapc;
    EXPECT_EQ(apc.State(), TDataSetState::dsInsert);
    TClientDataSet guardado;
    guardado.SetInterposerRules(false);
    guardado.LoadFromXml(
        Escalar("SELECT ARQUIVO FROM XMLFORFILES WHERE NOMEARQUIVO = 'APC2026.XML'").toByteArray());
    EXPECT_EQ(guardado.RecordCount(), 0);

    Digitar(f, {{"empresa", "1"}});
    QTest::mouseClick(f.btnConfirmar, Qt::LeftButton);
    ConferirModo(f, false, "empresa");
    ASSERT_EQ(apc.RecordCount(), 1);
    EXPECT_EQ(apc.FieldByName("codorgao").AsString(), "12");
    EXPECT_EQ(apc.FieldByName("unidade").AsString(), "3");
}

// Closing the fixed-assets window (its close box, or the program closing) while a row is being typed
// asks the register's own question first: "no" keeps the window open with what was typed, "yes"
// drops the row and closes. A typed row never goes silently.
TEST_P(JanelasCadastrosTest, ClosingTheFixedAssetsWindowWhileTypingAsksBeforeDroppingTheRow) {
    Tfrmapc f;
    f.show();
    ASSERT_NE(f.FDMApc(), nullptr);
    QTest::mouseClick(f.btnIncluir, Qt::LeftButton);
    Digitar(f, {{"empresa", "1"}, {"exercicio", "2025"}, {"vsaldoant", "10,00"}});
    const int antes = m_dialogos->Count();

    m_dialogos->QueueAnswer(mrNo);
    EXPECT_FALSE(f.close());
    ASSERT_EQ(m_dialogos->Count(), antes + 1);
    EXPECT_EQ(m_dialogos->Last().Text, "Deseja cancelar a digitação sem salvar?");
    EXPECT_TRUE(f.isVisible());
    ASSERT_NE(f.FDMApc(), nullptr) << "the window kept open keeps its data";
    ConferirModo(f, true, "empresa");
    EXPECT_EQ(qobject_cast<QLineEdit *>(f.Campo("exercicio"))->text(), "2025");

    m_dialogos->QueueAnswer(mrYes);
    EXPECT_TRUE(f.close());
    EXPECT_EQ(m_dialogos->Count(), antes + 2);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.FDMApc(), nullptr);
}

// The debt, movement and complement windows closed in the middle of an insert: the typed row is not
// dropped unasked. "No" keeps the window open in edit mode; "yes" drops it, stores nothing and closes.
TEST_P(JanelasCadastrosTest, ClosingADebtModuleWindowWhileTypingAsksBeforeDroppingTheRow) {
    const struct {
        const char *nome;
        std::function<std::unique_ptr<TFrmRegistroDic>()> cria;
        const char *campo, *tabela;
    } casos[] = {
        {"debt", [] { return std::unique_ptr<TFrmRegistroDic>(new TFrmDIC); }, "EMPRESA", "ZUVGO_DIC"},
        {"movement", [] { return std::unique_ptr<TFrmRegistroDic>(new TFrmDicDetalhe); }, "CODDIC",
         "ZUVGO_DIC_DETALHE"},
        {"complement", [] { return std::unique_ptr<TFrmRegistroDic>(new TFrmDCL); }, "EMPRESA", "ZUVGO_DCL"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        const int linhas = Escalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(c.tabela))).toInt();
        auto f = c.cria();
        f->show();
        QTest::mouseClick(f->btnIncluir, Qt::LeftButton);
        ASSERT_EQ(f->DataSet()->State(), TDataSetState::dsInsert);
        Digitar(*f, {{QLatin1String(c.campo), "1"}});
        const int antes = m_dialogos->Count();

        m_dialogos->QueueAnswer(mrNo);
        EXPECT_FALSE(f->close());
        ASSERT_EQ(m_dialogos->Count(), antes + 1);
        EXPECT_EQ(m_dialogos->Last().Text,
                  "Há alterações que não foram gravadas. Deseja fechar a tela e descartá-las?");
        EXPECT_TRUE(f->isVisible());
        ASSERT_NE(f->DMDic(), nullptr);
        EXPECT_EQ(f->DataSet()->State(), TDataSetState::dsInsert);
        EXPECT_EQ(qobject_cast<QLineEdit *>(f->Campo(QLatin1String(c.campo)))->text(), "1");

        m_dialogos->QueueAnswer(mrYes);
        EXPECT_TRUE(f->close());
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(f->DMDic(), nullptr);
        EXPECT_EQ(Escalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(c.tabela))).toInt(), linhas);
    }
}

TEST_P(JanelasCadastrosTest, TheMovementWindowOpenedFirstCarriesOverAndEnterAndTheArrowsMoveTheFocus) {
    Executar(kDividasAnteriores, 2025);
    TFrmDicDetalhe f;
    f.show();
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM ZUVGO_DIC").toInt(), 2);
    QApplication::setActiveWindow(&f);
    QTest::mouseClick(f.btnIncluir, Qt::LeftButton);
    QWidget *divida = f.Campo("CODDIC");
    // A new movement starts at the debt, with an amount of 0.
    EXPECT_EQ(QApplication::focusWidget(), divida);
    EXPECT_EQ(qobject_cast<QLineEdit *>(f.Campo("VLRDETALHE"))->text(), "0,00");
    divida->setFocus();
    QTest::keyClick(divida, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.Campo("MESREF"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.Campo("VLRDETALHE"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), f.Campo("TPDETALHE"));
}

// The balance sheet sums a debt's movements by the debt's key: changing a movement's debt on the
// window moves its key too.
TEST_P(JanelasCadastrosTest, TheMovementWindowKeysAMovementToTheDebtItIsChangedTo) {
    Executar(kDividasAnteriores, 2025);
    TFrmDicDetalhe f;
    f.show();
    QTest::mouseClick(f.btnIncluir, Qt::LeftButton);
    Digitar(f, {{"CODDIC", "5"}, {"VLRDETALHE", "40"}});
    qobject_cast<QComboBox *>(f.Campo("MESREF"))->setCurrentIndex(4); // after the blank item
    qobject_cast<QComboBox *>(f.Campo("TPDETALHE"))->setCurrentIndex(1);
    QTest::mouseClick(f.btnConfirmar, Qt::LeftButton);
    ASSERT_EQ(m_dialogos->Last().Text, "Registro gravado com Sucesso!!!");
    const auto chaveDaDivida = [&](int coddic) {
        return Escalar(QStringLiteral("SELECT PK_ZUVGO_DIC FROM ZUVGO_DIC WHERE CODDIC = %1").arg(coddic))
            .toLongLong();
    };
    EXPECT_EQ(Escalar("SELECT FK_ZUVGO_DIC FROM ZUVGO_DIC_DETALHE").toLongLong(), chaveDaDivida(5));

    QTest::mouseClick(f.btnAlterar, Qt::LeftButton);
    Digitar(f, {{"CODDIC", "9"}});
    QTest::mouseClick(f.btnConfirmar, Qt::LeftButton);
    ASSERT_EQ(m_dialogos->Last().Text, "Registro gravado com Sucesso!!!");
    EXPECT_EQ(Escalar("SELECT CODDIC || '/' || MESREF || '/' || TPDETALHE FROM ZUVGO_DIC_DETALHE").toString(),
              "9/04/01");
    EXPECT_EQ(Escalar("SELECT FK_ZUVGO_DIC FROM ZUVGO_DIC_DETALHE").toLongLong(), chaveDaDivida(9));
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

// Amounts typed as the windows show them ("78.080,14") or without the thousands ("2345,67") are
// taken; any other text is refused under the field's caption, the row stays in edit for the user to
// mend, and the amount is shown back in that form.
TEST_P(JanelasCadastrosTest, TheFixedAssetsAmountsAreTypedAsShownAndARefusedOneIsToldByItsCaption) {
    Tfrmapc f;
    f.show();
    ASSERT_NE(f.FDMApc(), nullptr);
    QTest::mouseClick(f.btnIncluir, Qt::LeftButton);
    Digitar(f, {{"empresa", "1"}, {"exercicio", "2026"}, {"especificacao", "IPTU"}, {"vinscricao", "1.234,56"},
                {"vrecebimento", "2345,67"}, {"vcancelamento", "0"}, {"vemcampacao", "1.000"}});
    qobject_cast<QComboBox *>(f.Campo("tplancto"))->setCurrentIndex(1);
    const struct {
        const char *campo, *texto, *rotulo;
        bool valor;
    } recusados[] = {
        {"vsaldoant", "78.08,14", "Saldo Anterior", true},           // a group of two digits
        {"vsaldoant", "78,080.14", "Saldo Anterior", true},          // the English form
        {"vsaldoant", "1.234,5,6", "Saldo Anterior", true},          // two decimal commas
        {"vinscricao", "12a", "Valor de Inscrição", true},           // not a number
        {"exercicio", "20x6", "Ano do Lançamento", false},           // not a year
    };
    for (const auto &r : recusados) {
        SCOPED_TRACE(r.texto);
        Digitar(f, {{"vsaldoant", "78.080,14"}, {"vinscricao", "1.234,56"}, {"exercicio", "2026"}});
        Digitar(f, {{QString::fromLatin1(r.campo), QString::fromUtf8(r.texto)}});
        const int caixas = m_dialogos->Count();
        QTest::mouseClick(f.btnConfirmar, Qt::LeftButton);
        ASSERT_EQ(m_dialogos->Count(), caixas + 1);
        EXPECT_EQ(m_dialogos->Last().Text,
                  r.valor ? QStringLiteral("'%1' não é um valor monetário válido para o campo '%2'. Informe o "
                                           "valor como em 1.234,56.")
                                .arg(QString::fromUtf8(r.texto), QString::fromUtf8(r.rotulo))
                          : QStringLiteral("'%1' não é um valor válido para o campo '%2'.")
                                .arg(QString::fromUtf8(r.texto), QString::fromUtf8(r.rotulo)));
        EXPECT_EQ(f.FDMApc()->cdsapc.State(), TDataSetState::dsInsert) << "the row stays for the user to mend";
        EXPECT_TRUE(f.btnConfirmar->isEnabled());
    }
    Digitar(f, {{"vsaldoant", "78.080,14"}, {"vinscricao", "1.234,56"}, {"exercicio", "2026"}});
    QTest::mouseClick(f.btnConfirmar, Qt::LeftButton);
    TClientDataSet &apc = f.FDMApc()->cdsapc;
    ASSERT_EQ(apc.State(), TDataSetState::dsBrowse);
    ASSERT_EQ(apc.RecordCount(), 1);
    EXPECT_EQ(apc.FieldByName("vsaldoant").AsCurrency(), StrToCurr("78080,14"));
    EXPECT_EQ(apc.FieldByName("vinscricao").AsCurrency(), StrToCurr("1234,56"));
    EXPECT_EQ(apc.FieldByName("vrecebimento").AsCurrency(), StrToCurr("2345,67"));
    EXPECT_EQ(apc.FieldByName("vemcampacao").AsCurrency(), StrToCurr("1000"));
    // 78.080,14 + 1.234,56 - 2.345,67 - 0 + 1.000,00
    EXPECT_EQ(apc.FieldByName("vsaldo").AsCurrency(), StrToCurr("77969,03"));
    // Editing again shows each amount as the grid does.
    QTest::mouseClick(f.btnAlterar, Qt::LeftButton);
    EXPECT_EQ(qobject_cast<QLineEdit *>(f.Campo("vsaldoant"))->text(), "78.080,14");
    EXPECT_EQ(qobject_cast<QLineEdit *>(f.Campo("vrecebimento"))->text(), "2.345,67");
    EXPECT_EQ(qobject_cast<QLineEdit *>(f.Campo("vcancelamento"))->text(), "0,00");
    EXPECT_EQ(qobject_cast<QLineEdit *>(f.Campo("vemcampacao"))->text(), "1.000,00");
}

TEST_P(JanelasCadastrosTest, TheComplementTakesAmountsAsShownAndKeepsItsGridAfterASave) {
    TFrmDCL f;
    f.show();
    QTest::mouseClick(f.btnIncluir, Qt::LeftButton);
    // a new row starts at its entity
    EXPECT_EQ(f.focusWidget(), f.Campo("EMPRESA"));
    Digitar(f, {{"EMPRESA", "1"}, {"PODER", "02"}, {"ORGAO", "002"}, {"UNIDADE", "01"},
                {"VLCONCGARANTIA", "78.080,14"}, {"VLRECPRIVAT", "1.2.3"}, {"VLINCCONTRIB", "2345,67"},
                {"VLINCCONCINST", "0"}, {"VLINSCRPNINCCONTR", "-1.000,5"}, {"VLINSCRPNINCINST", "0,00"}});
    qobject_cast<QComboBox *>(f.Campo("MESREF"))->setCurrentIndex(4);
    QTest::mouseClick(f.btnConfirmar, Qt::LeftButton);
    EXPECT_EQ(m_dialogos->Last().Text, "'1.2.3' não é um valor monetário válido para o campo 'Rec.Privatização'. "
                                       "Informe o valor como em 1.234,56.");
    EXPECT_EQ(f.DataSet()->State(), TDataSetState::dsInsert);
    Digitar(f, {{"VLRECPRIVAT", "1.234,56"}});
    QTest::mouseClick(f.btnConfirmar, Qt::LeftButton);
    EXPECT_EQ(m_dialogos->Last().Text, "Registro gravado com Sucesso!!!");
    EXPECT_EQ(Escalar("SELECT CAST(VLCONCGARANTIA AS VARCHAR(20)) || ' ' || CAST(VLRECPRIVAT AS VARCHAR(20)) || ' ' "
                      "|| CAST(VLINCCONTRIB AS VARCHAR(20)) || ' ' || CAST(VLINSCRPNINCCONTR AS VARCHAR(20)) "
                      "FROM ZUVGO_DCL")
                  .toString(),
              "78080.14 1234.56 2345.67 -1000.50");
    // The register read again after the save keeps its columns and titles.
    EXPECT_EQ(TitulosVisiveis(f.grdRegistros),
              (QStringList{"Entidade", "Poder", "Orgão", "Unidade", "Mês Referência"}));
    // Changing the stored row starts at its entity.
    f.grdRegistros->setFocus();
    QTest::mouseClick(f.btnAlterar, Qt::LeftButton);
    EXPECT_EQ(f.DataSet()->State(), TDataSetState::dsEdit);
    EXPECT_EQ(f.focusWidget(), f.Campo("EMPRESA"));
    QTest::mouseClick(f.btnCancelar, Qt::LeftButton);
}

// Each register as the user sees it: its caption and title, the grid's headings (a grid no cell of
// which can be typed in), the buttons it has and the balances panel beside the current row.
TEST_P(JanelasCadastrosTest, EachRegisterShowsItsTitlesHeadingsButtonsAndBalances) {
    Tfrmapc apc;
    TFrmDIC divida;
    TFrmDicDetalhe movimento;
    TFrmDCL complemento;
    const struct {
        TFrmRegistro *janela;
        const char *legenda, *titulo;
        QStringList colunas;
        bool imprime;
        QStringList saldos;
    } janelas[] = {
        {&apc, " Balanço - APC",
         "   Ativo Permanente/Créditos (Dívida Ativa Tributária, Não Tributária, Valores e Diversos)",
         {"Cod.", "Empresa", "Ano", "Tipo", "Saldo Ant.", "Inscrição", "Recebimento", "Cancelamento",
          "Encampação", "Saldo Atual", "Especificação"},
         true,
         {"vsaldoant", "vinscricao", "vrecebimento", "vcancelamento", "vemcampacao", "vsaldo"}},
        {&divida, " BALANÇO - PPD & BLP", "   CADASTRO DÍVIDA CONSOLIDADA",
         {"Entidade", "Código", "Descrição", "Saldo Atual"},
         true,
         {"VLCONTRATO", "VLSALDOANT", "VLAMORTIZACAO", "VLCANCELAMENTO", "VLENCAMPACAO", "VLATUALIZACAO",
          "VLSALDOATUAL"}},
        {&movimento, nullptr, "   MOVIMENTO DA DÍVIDA CONSOLIDADA", {"Cód.Divida", "Descrição", "Mês Lançamento"},
         false, {}},
        {&complemento, nullptr, "   DADOS COMPLEMENTARES LRF",
         {"Entidade", "Poder", "Orgão", "Unidade", "Mês Referência"}, false, {}},
    };
    for (const auto &j : janelas) {
        SCOPED_TRACE(j.titulo);
        TFrmRegistro &f = *j.janela;
        f.show();
        if (j.legenda) {
            EXPECT_EQ(f.windowTitle(), QString::fromUtf8(j.legenda));
        }
        EXPECT_EQ(f.lblTitulo->text(), QString::fromUtf8(j.titulo));
        EXPECT_EQ(TitulosVisiveis(f.grdRegistros), j.colunas);
        auto *m = f.grdRegistros->model();
        ASSERT_NE(m, nullptr);
        for (int r = 0; r < m->rowCount(); ++r)
            for (int c = 0; c < m->columnCount(); ++c)
                EXPECT_FALSE(m->flags(m->index(r, c)) & Qt::ItemIsEditable) << r << "," << c;
        QStringList botoes;
        for (QPushButton *b : {f.btnIncluir, f.btnAlterar, f.btnExcluir, f.btnImprimir, f.btnConfirmar,
                               f.btnCancelar, f.btnSair})
            if (b->isVisibleTo(&f))
                botoes << b->text();
        QStringList esperados = {"&Inserir", "&Alterar", "&Excluir", "Im&primir", "&Confirmar", "Cancela&r",
                                 "Sair (Esc)"};
        if (!j.imprime)
            esperados.removeAll("Im&primir");
        EXPECT_EQ(botoes, esperados);
        auto *painel = f.findChild<QGroupBox *>("gbSaldos");
        EXPECT_EQ(painel != nullptr, !j.saldos.isEmpty());
        if (painel) {
            EXPECT_EQ(painel->title(), "Saldos");
            for (const QString &campo : j.saldos)
                EXPECT_NE(f.findChild<QLabel *>("lblSaldo" + campo), nullptr) << campo.toStdString();
        }
        f.close();
    }
    // The complement's window, shown, has the program's caption (name and version).
    QWidget programa;
    TDM::CaptionForm(&programa);
    EXPECT_FALSE(programa.windowTitle().isEmpty());
    TFrmDCL dcl;
    EXPECT_EQ(dcl.windowTitle(), "DCL - ARQUIVO DE DADOS COMPLEMENTARES À LRF");
    dcl.show();
    EXPECT_EQ(dcl.windowTitle(), programa.windowTitle());
    dcl.close();
    // The fixed assets' panel follows the current row, its current balance included.
    Tfrmapc f;
    f.show();
    QTest::mouseClick(f.btnIncluir, Qt::LeftButton);
    Digitar(f, {{"empresa", "1"}, {"exercicio", "2026"}, {"especificacao", "IPTU"}, {"vsaldoant", "1.000,00"},
                {"vinscricao", "250,50"}, {"vrecebimento", "100"}, {"vcancelamento", "0"}, {"vemcampacao", "0"}});
    qobject_cast<QComboBox *>(f.Campo("tplancto"))->setCurrentIndex(1);
    QTest::mouseClick(f.btnConfirmar, Qt::LeftButton);
    ASSERT_EQ(f.FDMApc()->cdsapc.RecordCount(), 1);
    auto *saldo = f.findChild<QLabel *>("lblSaldovsaldo");
    ASSERT_NE(saldo, nullptr);
    // 1.000,00 + 250,50 - 100,00 - 0 + 0
    EXPECT_EQ(saldo->text(), "1.150,50");
    EXPECT_EQ(f.findChild<QLabel *>("lblSaldovsaldoant")->text(), "1.000,00");
}

// The caption that names an input (nullptr when none names it).
const QLabel *Rotulo(TFrmRegistro &f, const QString &campo) {
    for (const QLabel *l : f.pnlCampos->findChildren<QLabel *>())
        if (l->buddy() && l->buddy() == f.Campo(campo))
            return l;
    return nullptr;
}

// Each input under the caption its register gives it; the complement's executing unit is one caption
// over its power, organ and unit, side by side.
TEST_P(JanelasCadastrosTest, EachInputIsCaptionedAsItsRegisterNamesIt) {
    Tfrmapc apc;
    TFrmDIC divida;
    TFrmDCL complemento;
    const struct {
        TFrmRegistro *janela;
        const char *campo, *rotulo; // rotulo nullptr: the input sits beside the one before it
    } casos[] = {
        {&apc, "exercicio", "Ano do Lançamento"},
        {&apc, "vsaldoant", "Saldo Anterior"},
        {&apc, "vinscricao", "Valor de Inscrição"},
        {&apc, "vrecebimento", "Valor de Recebimento"},
        {&apc, "vcancelamento", "Valor de Cancelamento"},
        {&apc, "vemcampacao", "Valor de Encampação"},
        {&apc, "especificacao", "Descrição da Dívida"},
        {&divida, "VLCONTRATO", "Valor de Contratação"},
        {&divida, "DESCRICAO", "Descrição da Dívida"},
        {&complemento, "EMPRESA", "Entidade"},
        {&complemento, "PODER", "Unidade Executora"},
        {&complemento, "ORGAO", nullptr},
        {&complemento, "UNIDADE", nullptr},
        {&complemento, "MESREF", "Mês Referência"},
        {&complemento, "VLCONCGARANTIA", "Sld. Atual Conc.Garantias"},
        {&complemento, "VLRECPRIVAT", "Rec.Privatização"},
        {&complemento, "VLINCCONTRIB", "Lqd.Incentivo Contrib."},
        {&complemento, "VLINCCONCINST", "Lqd.Incentivo Inst.Finan."},
        {&complemento, "VLINSCRPNINCCONTR", "RPNP. Incent.Contrib."},
        {&complemento, "VLINSCRPNINCINST", "RPNP. Incent.Inst.Financ."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.janela->objectName().toStdString() + " " + c.campo);
        TFrmRegistro &f = *c.janela;
        QWidget *entrada = f.Campo(QString::fromLatin1(c.campo));
        ASSERT_NE(entrada, nullptr);
        const QLabel *l = Rotulo(f, QString::fromLatin1(c.campo));
        if (c.rotulo) {
            ASSERT_NE(l, nullptr);
            EXPECT_EQ(l->text(), QString::fromUtf8(c.rotulo));
        } else {
            EXPECT_EQ(l, nullptr);
            EXPECT_EQ(entrada->parentWidget(), f.Campo(QStringLiteral("PODER"))->parentWidget());
        }
    }
    // Shown, the three inputs of the unit follow one another with Enter.
    complemento.show();
    QApplication::setActiveWindow(&complemento);
    QTest::mouseClick(complemento.btnIncluir, Qt::LeftButton);
    complemento.Campo("PODER")->setFocus();
    QTest::keyClick(complemento.Campo("PODER"), Qt::Key_Return);
    EXPECT_EQ(complemento.focusWidget(), complemento.Campo("ORGAO"));
    QTest::keyClick(complemento.Campo("ORGAO"), Qt::Key_Return);
    EXPECT_EQ(complemento.focusWidget(), complemento.Campo("UNIDADE"));
}

// Confirms the pick list the next click opens on its first row; the creditor search first looks
// for `textoCredor`.
void EscolherPrimeiraLinha(const QString &textoCredor) {
    auto *espera = new QTimer;
    espera->setInterval(10);
    QObject::connect(espera, &QTimer::timeout, espera, [espera, textoCredor] {
        auto *lista = qobject_cast<TFrmListaEscolha *>(QApplication::activeModalWidget());
        if (!lista)
            return;
        espera->stop();
        espera->deleteLater();
        if (auto *credores = qobject_cast<TFrmPesqFornecedor *>(lista)) {
            credores->MaskEdit1->setText(textoCredor);
            QTest::mouseClick(credores->btnPesquisar, Qt::LeftButton);
        }
        QTest::mouseClick(lista->btnConfirmar, Qt::LeftButton);
    });
    espera->start();
}

// A pick list writes the picked row's values into the window's edits and puts the focus on the edit
// of the first of them, whose check then runs when the user leaves it.
// Leaving an edit with a value the suite's tables do not have: the entity and the executing unit
// keep the focus on the edit just left, the creditor lets it go on. A debt number that no debt has
// keeps it too: a movement saved under it would never be listed, the list joining it to its debt.
TEST_P(JanelasCadastrosTest, LeavingAnEditWithAnUnknownValueSaysSoAndHoldsOrLetsTheFocusGo) {
    Executar(kDividasAnteriores);
    TFrmDIC divida;
    TFrmDicDetalhe movimento;
    const struct {
        TFrmRegistro *janela;
        QList<QPair<QString, QString>> antes; // typed first, valid
        const char *campo, *valor, *mensagem;
        bool prende;
    } casos[] = {
        {&divida, {}, "EMPRESA", "999", "Entidade Inválida!!!", true},
        {&divida, {{"PODER", "02"}, {"ORGAO", "002"}}, "UNIDADE", "09", "Unidade Executora Inválida!!!", true},
        {&divida, {{"PODER", "99"}, {"ORGAO", "001"}}, "UNIDADE", "01", "Unidade Executora Inválida!!!", true},
        {&divida, {}, "CODIF", "999", "Credor Inválido!!!", false},
        {&movimento, {}, "CODDIC", "999", "Dívida Inválida!!!", true},
        {&divida, {}, "EMPRESA", "1", nullptr, false},
        {&divida, {{"PODER", "02"}, {"ORGAO", "002"}}, "UNIDADE", "01", nullptr, false},
        {&movimento, {}, "CODDIC", "9", nullptr, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.janela->objectName().toStdString() + " " + c.campo + " " + c.valor);
        TFrmRegistro &f = *c.janela;
        f.show();
        QApplication::setActiveWindow(&f);
        if (f.btnIncluir->isEnabled())
            QTest::mouseClick(f.btnIncluir, Qt::LeftButton);
        Digitar(f, c.antes);
        Digitar(f, {{QString::fromLatin1(c.campo), QString::fromUtf8(c.valor)}});
        QWidget *campo = f.Campo(QString::fromLatin1(c.campo));
        campo->setFocus();
        m_dialogos->Clear();
        QTest::keyClick(campo, Qt::Key_Return);
        if (c.mensagem) {
            ASSERT_EQ(m_dialogos->Count(), 1);
            EXPECT_EQ(m_dialogos->Last().Text, QString::fromUtf8(c.mensagem));
        } else {
            EXPECT_EQ(m_dialogos->Count(), 0);
        }
        EXPECT_EQ(f.focusWidget() == campo, c.prende);
        QTest::mouseClick(f.btnCancelar, Qt::LeftButton);
    }
}

TEST_P(JanelasCadastrosTest, EachPickListFillsItsEditsAndFocusesTheFirstOfThem) {
    Executar(kDividasAnteriores);
    Tfrmapc apc;
    TFrmDIC divida;
    TFrmDicDetalhe movimento;
    TFrmDCL complemento;
    const struct {
        TFrmRegistro *janela;
        const char *botao;
        QList<QPair<QString, QString>> valores; // the first one's edit gets the focus
    } casos[] = {
        {&apc, "btnPesqEntidade", {{"empresa", "1"}}},
        {&divida, "btnPesqEntidade", {{"EMPRESA", "1"}}},
        {&divida, "btnPesqUnidade", {{"PODER", "02"}, {"ORGAO", "002"}, {"UNIDADE", "01"}}},
        {&divida, "btnPesqCredor", {{"CODIF", "7"}}},
        {&movimento, "btnPesqDivida", {{"CODDIC", "9"}}}, // the newest debt first
        {&complemento, "btnPesqEntidade", {{"EMPRESA", "1"}}},
        {&complemento, "btnPesqUnidade", {{"PODER", "02"}, {"ORGAO", "002"}, {"UNIDADE", "01"}}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.janela->objectName().toStdString() + " " + c.botao);
        TFrmRegistro &f = *c.janela;
        f.show();
        QApplication::setActiveWindow(&f);
        if (f.btnIncluir->isEnabled())
            QTest::mouseClick(f.btnIncluir, Qt::LeftButton);
        auto *botao = f.findChild<QToolButton *>(QString::fromLatin1(c.botao));
        ASSERT_NE(botao, nullptr);
        botao->setFocus();
        EscolherPrimeiraLinha(QStringLiteral("7"));
        QTest::mouseClick(botao, Qt::LeftButton);
        for (const auto &[campo, valor] : c.valores)
            EXPECT_EQ(qobject_cast<QLineEdit *>(f.Campo(campo))->text(), valor) << campo.toStdString();
        // the window's own focus: the pick list, closing, hands the activation back to no one
        EXPECT_EQ(f.focusWidget(), f.Campo(c.valores.first().first));
    }
    EXPECT_EQ(apc.lblEntidade->text(), "PREFEITURA MUNICIPAL");
}

// Confirms the pick list the next click opens after a filter that leaves it empty.
void EscolherNada() {
    auto *espera = new QTimer;
    espera->setInterval(10);
    QObject::connect(espera, &QTimer::timeout, espera, [espera] {
        auto *lista = qobject_cast<TFrmListaEscolha *>(QApplication::activeModalWidget());
        if (!lista)
            return;
        espera->stop();
        espera->deleteLater();
        if (auto *credores = qobject_cast<TFrmPesqFornecedor *>(lista)) {
            credores->MaskEdit1->setText(QStringLiteral("ZZZ"));
            QTest::mouseClick(credores->btnPesquisar, Qt::LeftButton);
        } else if (auto *todos = qobject_cast<TFrmPesquisaTodos *>(lista)) {
            todos->EdtDescr->setText(QStringLiteral("ZZZ"));
            QTest::mouseClick(todos->SpeedButton4, Qt::LeftButton);
        }
        QTest::mouseClick(lista->btnConfirmar, Qt::LeftButton);
    });
    espera->start();
}

// A pick list confirmed with no row left gives an empty value: the window keeps what was typed.
TEST_P(JanelasCadastrosTest, APickListConfirmedEmptyLeavesTheTypedValuesAsTheyWere) {
    Executar(kDividasAnteriores);
    Tfrmapc apc;
    TFrmDIC divida;
    TFrmDicDetalhe movimento;
    TFrmDCL complemento;
    const struct {
        TFrmRegistro *janela;
        const char *botao;
        QList<QPair<QString, QString>> valores; // typed before the pick
    } casos[] = {
        {&apc, "btnPesqEntidade", {{"empresa", "1"}}},
        {&divida, "btnPesqEntidade", {{"EMPRESA", "1"}}},
        {&divida, "btnPesqUnidade", {{"PODER", "02"}, {"ORGAO", "002"}, {"UNIDADE", "01"}}},
        {&divida, "btnPesqCredor", {{"CODIF", "7"}}},
        {&movimento, "btnPesqDivida", {{"CODDIC", "5"}}},
        {&complemento, "btnPesqEntidade", {{"EMPRESA", "1"}}},
        {&complemento, "btnPesqUnidade", {{"PODER", "02"}, {"ORGAO", "002"}, {"UNIDADE", "01"}}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.janela->objectName().toStdString() + " " + c.botao);
        TFrmRegistro &f = *c.janela;
        f.show();
        QApplication::setActiveWindow(&f);
        if (f.btnIncluir->isEnabled())
            QTest::mouseClick(f.btnIncluir, Qt::LeftButton);
        for (const auto &[campo, valor] : c.valores) {
            auto *edit = qobject_cast<QLineEdit *>(f.Campo(campo));
            ASSERT_NE(edit, nullptr) << campo.toStdString();
            edit->setText(valor);
        }
        auto *botao = f.findChild<QToolButton *>(QString::fromLatin1(c.botao));
        ASSERT_NE(botao, nullptr);
        botao->setFocus();
        EscolherNada();
        QTest::mouseClick(botao, Qt::LeftButton);
        for (const auto &[campo, valor] : c.valores)
            EXPECT_EQ(qobject_cast<QLineEdit *>(f.Campo(campo))->text(), valor) << campo.toStdString();
    }
}

// A debt typed with one bad value: the value is refused under its caption, the row stays in edit for the
// user to mend and nothing reaches the register; a cent more than the column keeps, a number beyond it,
// a day that is not in the calendar and letters in a number are all refused, never cut or stored as zero.
TEST_P(JanelasCadastrosTest, TheDebtWindowRefusesAValueItsColumnCannotKeepAndStoresNothing) {
    TFrmDIC f;
    f.show();
    const QString monetario =
        QStringLiteral("'%1' não é um valor monetário válido para o campo '%2'. Informe o valor como em 1.234,56.");
    const QString maximo =
        QStringLiteral("'%1' passa do maior valor que o campo '%2' guarda (9.999.999.999.999,99).");
    const QString numero = QStringLiteral("'%1' não é um valor válido para o campo '%2'.");
    const struct {
        const char *campo, *texto, *rotulo;
        const QString &mensagem;
    } recusados[] = {
        {"VLCONTRATO", "1,234", "Valor de Contratação", monetario},    // a third decimal
        {"VLSALDOANT", "0,005", "Sld. Exerc.Ant", monetario},          // half a cent
        {"VLAMORTIZACAO", "10.000.000.000.000", "Amortização", maximo}, // fourteen digits
        {"VLATUALIZACAO", "-10000000000000,00", "Atualização", maximo},
        {"DTLEI", "31/02/2026", "Data da Lei", numero},                // no such day
        {"DTLEI", "13/13/2026", "Data da Lei", numero},
        {"LEI", "12a", "Lei", numero},                                 // letters in a number
        {"CODIF", "99999999999", "Credor", numero},                    // beyond an integer
        {"EMPRESA", "1,5", "Entidade", numero},
    };
    for (const auto &r : recusados) {
        SCOPED_TRACE(r.texto);
        QTest::mouseClick(f.btnIncluir, Qt::LeftButton);
        Digitar(f, {{"EMPRESA", "1"},
                    {"PODER", "02"},
                    {"ORGAO", "002"},
                    {"UNIDADE", "01"},
                    {"LEI", "12"},
                    {"DTLEI", "01/02/2026"},
                    {"CODIF", "7"},
                    {"VLSALDOANT", "1000"},
                    {"VLCONTRATO", "200"},
                    {"DESCRICAO", "EMPRESTIMO"}});
        qobject_cast<QComboBox *>(f.Campo("TPLANCAMENTO"))->setCurrentIndex(1);
        Digitar(f, {{QString::fromLatin1(r.campo), QString::fromUtf8(r.texto)}});
        const int caixas = m_dialogos->Count();
        QTest::mouseClick(f.btnConfirmar, Qt::LeftButton);
        ASSERT_EQ(m_dialogos->Count(), caixas + 1);
        EXPECT_EQ(m_dialogos->Last().Text.toStdString(),
                  r.mensagem.arg(QString::fromUtf8(r.texto), QString::fromUtf8(r.rotulo)).toStdString());
        EXPECT_EQ(f.DataSet()->State(), TDataSetState::dsInsert) << "the row stays for the user to mend";
        EXPECT_EQ(Escalar("SELECT COUNT(*) FROM ZUVGO_DIC").toInt(), 0);
        QTest::mouseClick(f.btnCancelar, Qt::LeftButton);
    }
}

TEST(JanelasCadastrosRegistro, TheFourRegistersAreOnTheirButtons) {
    TRegistroJanelas registro;
    RegistrarJanelasRegistros(registro);
    for (const char *botao : {"btn_apc", "BtnDivida", "MovimentacaodaDivida1", "SpeedButton2"})
        EXPECT_TRUE(registro.Buscar(QString::fromLatin1(botao)).has_value()) << botao;
}

INSTANTIATE_TEST_SUITE_P(Backends, JanelasCadastrosTest, ::testing::Values(TDbBackend::Soci), NomeBackend);

} // namespace
