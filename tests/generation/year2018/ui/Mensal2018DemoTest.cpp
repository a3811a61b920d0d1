// The monthly run of the 2018 demo municipality for March driven from the generation screen: the
// journal numbered first, the monthly type, the month, the entity and the folder picked, every offered
// file checked, "Confirmar" clicked. The 40 files with every line at its width and its sequence, every
// record field by field by the 2018 layout of its type, the records the 2018 rules give the demo's rows,
// and the archive whole.
#include "foundation/core/RecordingDialogService.h"
#include "support/CopiaArquivo.h"
#include "foundation/db/DatabaseBuilder.h"
#include "foundation/db/FDConnection.h"
#include "generation/support/GeracaoFixture.h"
#include "generation/support/LeiautesDemo.h"
#include "generation/support/LeiautesMensal.h"
#include "generation/support/MensalDemoTela.h"
#include "support/DemoDatabases.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class Mensal2018DemoTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QDir origem(demo_testes::PastaModelo());
        for (const QString &f : origem.entryList(QDir::Files | QDir::Hidden))
            CopiaArquivo(origem.filePath(f), QDir(bases.path()).filePath(f));
        conn.Params().Database =
            QDir(bases.path()).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, 2018));
        conn.Open();
        principal = conn.ExecSQLScalar("SELECT FIRST 1 EMPRESA FROM CADCLI ORDER BY DB").toInt();
        ASSERT_EQ(conn.ExecSQLScalar("SELECT FIRST 1 MEXER FROM CADCLI ORDER BY DB").toString().trimmed(),
                  "2018");
    }
    QTemporaryDir bases, saida, ini;
    TFDConnection conn;
    TRecordingDialogService::TScope caixas;
    int principal = 0;
};

// the record types of a file, in order of their first line
QStringList Tipos(const QString &caminho) {
    QStringList t;
    for (const QString &l : leiautes_demo::LinhasCrLf(caminho))
        if (!t.contains(l.left(2)))
            t << l.left(2);
    return t;
}

TEST_F(Mensal2018DemoTest, MarchWritesTheFortyFilesAtTheirWidthsAndTheArchive) {
    mensal_demo::AcertaSequencial(conn, principal, QStringLiteral("03"), QStringLiteral("03 - MARÇO"));
    const QString pasta = saida.path() + u'/';
    // the 2018 screen offers no list of files: the run writes them all
    mensal_demo::GeraPelaTela(conn, ini.path(), principal, 3, pasta, false);
    QStringList textos;
    for (const auto &r : caixas->Registros())
        textos << r.Text;
    ASSERT_GE(caixas->Count(), 1);
    // the 2018 payment orders have no payroll field: 428 wide
    mensal_demo::ConfereLarguras(pasta, QStringLiteral("03"), QStringLiteral("18"), {{"OPS", 428}});
    const auto leiautes = leiautes_mensal::LeiautesMensal2018(QStringLiteral("03"));
    ASSERT_EQ(leiautes.size(), 40u);
    auto tipos =
        leiautes_mensal::ConfereArquivos(pasta, leiautes, leiautes_mensal::ConstantesMensal2018("03"));
    // the records whose layouts are 2018's own are among those checked
    EXPECT_TRUE(tipos["ARE0318.txt"].contains("12"));
    EXPECT_TRUE(tipos["EMP0318.txt"].contains("10"));
    // the annulment of the settlement of December 2017: its invoice as a record "13"
    EXPECT_TRUE(Tipos(pasta + "ALQ0318.txt").contains("13")) << Tipos(pasta + "ALQ0318.txt").join(u' ').toStdString();
    // the contracts and addenda of March as records "10", no value change "22"
    EXPECT_FALSE(Tipos(pasta + "CON0318.txt").contains("22"));
    // the order settled by the payroll discount: its zero-value document 7015 of 18 March with nothing
    // associated (the document text's value blank as well)
    QStringList quitacao;
    for (const QString &l : leiautes_demo::LinhasCrLf(pasta + "OPS0318.txt"))
        if (l.startsWith("12") && l.mid(84, 15) == "000000000007015")
            quitacao << l.mid(101, 34);
    EXPECT_EQ(quitacao, QStringList({"0000000000,00180320180000000000,00"}));
    // the annulment of March: its details hang under its settlement
    EXPECT_EQ(Tipos(pasta + "AOP0318.txt").mid(0, 2), QStringList({"10", "11"}));
    // journal entries with their detail kinds
    EXPECT_GE(leiautes_demo::LinhasCrLf(pasta + "LNC0318.txt").size(), 2);
    // no ".DOC" companion of the laws
    EXPECT_TRUE(QDir(pasta).entryList({"*.DOC", "*.doc"}, QDir::Files).isEmpty());
    const QString zip = pasta + QStringLiteral("ZUVGO_MENSAL_%1_03.zip").arg(principal);
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-t"), zip});
    ASSERT_TRUE(unzip.waitForFinished(30000));
    EXPECT_EQ(unzip.exitCode(), 0) << unzip.readAllStandardOutput().toStdString() << textos.join(" | ").toStdString();
    EXPECT_EQ(EntradasZip(zip).size(), 40);
}

// January carries the chart: every record of the forty files by the 2018 layouts, and in PCT each unit
// type's levels and accounts under it.
TEST_F(Mensal2018DemoTest, JanuaryCarriesTheChartUnderEveryUnitTypeByTheLayouts) {
    mensal_demo::AcertaSequencial(conn, principal, QStringLiteral("01"), QStringLiteral("01 - JANEIRO"));
    const QString pasta = saida.path() + u'/';
    mensal_demo::GeraPelaTela(conn, ini.path(), principal, 1, pasta, false);
    auto tipos =
        leiautes_mensal::ConfereArquivos(pasta, leiautes_mensal::LeiautesMensal2018(QStringLiteral("01")),
                                         leiautes_mensal::ConstantesMensal2018("01"));
    for (const char *r : {"10", "11", "12"})
        EXPECT_TRUE(tipos["PCT0118.txt"].contains(QLatin1String(r))) << r;
    leiautes_mensal::ConferePlanoPorTipoDeUnidade(leiautes_demo::LinhasCrLf(pasta + "PCT0118.txt"));
}

} // namespace
