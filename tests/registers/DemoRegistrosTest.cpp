// The registers on the demo municipality: the first opening carries the previous exercise's
// fixed-assets document and debts over, and both lists print.
#include "RegistrosFixture.h"
#include "registers/core/DmAPC.h"
#include "registers/core/DmDic.h"
#include "support/DemoDatabases.h"
#include "tools/dbtool/DemoData.h"

namespace {

// A copy of the demo's databases and a main data module over it.
class RegistrosDemo : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here ends SetUp and gtest skips the test body, so no test runs with a
        // null dm.
        ASSERT_TRUE(bases.isValid());
        demo_testes::CopiaDemo(bases.path());
        env.EscreverIni({"QUVA|Dados|" + bases.path(), "QUVA|TabDef|" + bases.path()});
        dm = env.NovoDM();
    }
    // Members are destroyed in reverse order: dm goes first, then env and the dialog scope, and
    // the directory holding the databases is removed last.
    QTemporaryDir bases;
    TRecordingDialogService::TScope dialogos;
    TAmbienteQUVA env;
    std::unique_ptr<TDM> dm;
};

TEST_F(RegistrosDemo, TheFirstOpeningCarriesOverAndTheListsPrint) {

    TdmAPC apc(*dm);
    TClientDataSet *cds = apc.Carrega_Dados();
    ASSERT_NE(cds, nullptr);
    EXPECT_EQ(cds->RecordCount(), 3);
    const QString pdfApc = QDir(bases.path()).filePath("apc.pdf");
    apc.relatorio().ExportPdf(pdfApc);
    QProcess p;
    p.start("pdftotext", {"-layout", pdfApc, "-"});
    // Also false when pdftotext could not be started, so a machine without it fails here rather
    // than at the text comparisons.
    ASSERT_TRUE(p.waitForFinished(30000));
    QString texto = QString::fromUtf8(p.readAllStandardOutput());
    for (const char *esperado : {"Listagem do Ativo Permanente - APC", "Dívida Ativa Tributária",
                                 "Diversos (Cotas Consórcio, etc...)", "Dívida ativa do IPTU", "Total"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();

    TDMDic dic(*dm);
    EXPECT_EQ(dic.CdsDic.RecordCount(), 2);
    // The debts are already loaded by the constructor, but the complement is opened on request.
    dic.Reabrir(dic.CdsDCL);
    EXPECT_EQ(dic.CdsDCL.RecordCount(), 3);
    const QString pdfDic = QDir(bases.path()).filePath("dic.pdf");
    dic.Divida_Impressao().ExportPdf(pdfDic);
    // The same QProcess can be started again because the first run has finished, and its output
    // was fully read, so texto receives only the second list.
    p.start("pdftotext", {"-layout", pdfDic, "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    texto = QString::fromUtf8(p.readAllStandardOutput());
    for (const char *esperado : {"Listagem da Divida Consolidada", "Dívida Fundada Interna",
                                 "Financiamento da pavimentação urbana", "Total"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    // A failed carry-over is reported in a dialog, not thrown, so a count of zero shows that both
    // registers opened without an error.
    EXPECT_EQ(dialogos->Count(), 0);
}

// The demo's debts carry their own numbers; the first debt a user adds gets the next one, no
// refusal of a number already taken.
TEST_F(RegistrosDemo, TheFirstNewDebtOfTheDemoTakesANumberNoDemoDebtHolds) {
    TDMDic dic(*dm);
    TClientDataSet &cds = dic.CdsDic;
    // With no demo debts maior would stay 0 and no number could collide, leaving the test without
    // meaning.
    ASSERT_GT(cds.RecordCount(), 0);
    int maior = 0;
    for (cds.First(); !cds.Eof(); cds.Next())
        maior = std::max(maior, cds.FieldByName("CODDIC").AsInteger());
    // CODDIC is deliberately left unset so that saving assigns it; the second round checks that
    // numbering goes on from the first.
    for (int i = 1; i <= 2; ++i) {
        cds.Append();
        cds.FieldByName("EMPRESA").SetAsInteger(1);
        cds.FieldByName("DESCRICAO").SetAsString(QStringLiteral("NOVA %1").arg(i));
        cds.FieldByName("VLCONTRATO").SetAsString("1.000,00");
        cds.FieldByName("VLSALDOANT").SetAsString("0");
        ASSERT_TRUE(dic.Gravar(cds)) << (dialogos->Count() ? dialogos->Last().Text.toStdString() : "");
    }
    // The inner ORDER BY puts NOVA 1 before NOVA 2 in the list: with a highest demo number of 2,
    // the expected text is "3,4".
    EXPECT_EQ(dm->Conexao.ExecSQLScalar("SELECT LIST(CODDIC, ',') FROM (SELECT CODDIC FROM ZUVGO_DIC WHERE DESCRICAO "
                               "STARTING WITH 'NOVA ' ORDER BY DESCRICAO)")
                  .toString(),
              QStringLiteral("%1,%2").arg(maior + 1).arg(maior + 2));
}

} // namespace
