// The registers on the demo municipality: the first opening carries the previous exercise's
// fixed-assets document and debts over, and both lists print.
#include "RegistrosFixture.h"
#include "registers/core/DmAPC.h"
#include "registers/core/DmDic.h"
#include "support/DemoDatabases.h"
#include "tools/dbtool/DemoData.h"

namespace {

TEST(RegistrosDemo, TheFirstOpeningCarriesOverAndTheListsPrint) {
    QTemporaryDir bases;
    ASSERT_TRUE(bases.isValid());
    demo_testes::CopiaDemo(bases.path());
    TRecordingDialogService::TScope dialogos;
    TAmbienteQUVA env;
    env.EscreverIni({"QUVA|Dados|" + bases.path(), "QUVA|TabDef|" + bases.path()});
    auto dm = env.NovoDM();

    TdmAPC apc(*dm);
    TClientDataSet *cds = apc.Carrega_Dados();
    ASSERT_NE(cds, nullptr);
    EXPECT_EQ(cds->RecordCount(), 3);
    const QString pdfApc = QDir(bases.path()).filePath("apc.pdf");
    apc.relatorio().ExportPdf(pdfApc);
    QProcess p;
    p.start("pdftotext", {"-layout", pdfApc, "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    QString texto = QString::fromUtf8(p.readAllStandardOutput());
    for (const char *esperado : {"Listagem do Ativo Permanente - APC", "Dívida Ativa Tributária",
                                 "Diversos (Cotas Consórcio, etc...)", "Dívida ativa do IPTU", "Total"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();

    TDMDic dic(*dm);
    EXPECT_EQ(dic.CdsDic.RecordCount(), 2);
    dic.Reabrir(dic.CdsDCL);
    EXPECT_EQ(dic.CdsDCL.RecordCount(), 3);
    const QString pdfDic = QDir(bases.path()).filePath("dic.pdf");
    dic.Divida_Impressao().ExportPdf(pdfDic);
    p.start("pdftotext", {"-layout", pdfDic, "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    texto = QString::fromUtf8(p.readAllStandardOutput());
    for (const char *esperado : {"Listagem da Divida Consolidada", "Dívida Fundada Interna",
                                 "Financiamento da pavimentação urbana", "Total"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    EXPECT_EQ(dialogos->Count(), 0);
}

} // namespace
