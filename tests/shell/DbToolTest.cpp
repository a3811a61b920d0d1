// The database tool as the test run and `./run.sh demo` call it: the files it builds write
// synchronously, unless it is told they are the test run's pristine copies; any other argument is
// refused before anything is made.
#include "DemoProcesso.h"

#include "foundation/db/DatabaseBuilder.h"
#include "foundation/db/FDConnection.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

namespace {

int EscritaSincrona(const QString &arquivo) {
    TFDConnection c;
    c.Params().Database = arquivo;
    c.Open();
    return c.ExecSQLScalar(QStringLiteral("SELECT MON$FORCED_WRITES FROM MON$DATABASE")).toInt();
}

} // namespace

TEST(DbTool, TheBuiltFilesWriteSynchronouslyUnlessTheyAreTheTestRunsCopies) {
    TDemoProcesso d;
    if (!d.Compilados())
        GTEST_SKIP() << "zuv_dbtool ou quva-principal não compilados";
    const struct {
        QStringList extra;
        int esperado;
    } casos[] = {{{}, 1}, {{QStringLiteral("--sem-escrita-sincrona")}, 0}};
    for (const auto &caso : casos) {
        const QString pasta = d.dir.filePath(QStringLiteral("bancos%1").arg(caso.esperado));
        QProcess p;
        p.start(QDir(d.bin).filePath(QStringLiteral("tools/zuv_dbtool")),
                QStringList{QStringLiteral("build"), pasta} + caso.extra);
        ASSERT_TRUE(p.waitForFinished(120000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        for (TSuiteDatabase db : {TSuiteDatabase::Contabil, TSuiteDatabase::PCASP, TSuiteDatabase::TabDef,
                                  TSuiteDatabase::Tasmor})
            EXPECT_EQ(EscritaSincrona(QDir(pasta).filePath(TDatabaseBuilder::FileName(db))), caso.esperado)
                << caso.extra.join(u' ').toStdString() << " " << TDatabaseBuilder::FileName(db).toStdString();
    }
}

TEST(DbTool, AnUnknownArgumentIsRefusedWithTheUsageAndNothingIsMade) {
    TDemoProcesso d;
    if (!d.Compilados())
        GTEST_SKIP() << "zuv_dbtool ou quva-principal não compilados";
    const QString pasta = d.dir.filePath(QStringLiteral("bancos"));
    for (const QStringList &extra : {QStringList{QStringLiteral("--sem-escrita")},
                                     QStringList{QStringLiteral("--sem-escrita-sincrona"), QStringLiteral("x")}}) {
        QProcess p;
        p.start(QDir(d.bin).filePath(QStringLiteral("tools/zuv_dbtool")),
                QStringList{QStringLiteral("build"), pasta} + extra);
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 2) << extra.join(u' ').toStdString();
        EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains(QStringLiteral("uso: zuv_dbtool")));
        EXPECT_FALSE(QFileInfo::exists(pasta)) << extra.join(u' ').toStdString();
    }
}

// A demo build killed while it fills a database leaves nothing under that database's name: the next
// build makes the database whole instead of keeping a half-filled one as finished.
TEST(DbTool, ABuildKilledWhileFillingLeavesNoDatabaseTheNextBuildWouldKeep) {
    TDemoProcesso d;
    if (!d.Compilados())
        GTEST_SKIP() << "zuv_dbtool ou quva-principal não compilados";
    d.CriaDemo();
    if (HasFatalFailure())
        return;
    const QString nome = TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, 2018);
    const QString banco = QDir(d.demo).filePath(nome);
    ASSERT_TRUE(QFile::remove(banco));
    const QString ferramenta = QDir(d.bin).filePath(QStringLiteral("tools/zuv_dbtool"));

    QProcess p;
    p.start(ferramenta, {QStringLiteral("demo"), d.demo});
    ASSERT_TRUE(p.waitForStarted());
    // the database appears (under whatever name) and is being filled
    QElapsedTimer relogio;
    relogio.start();
    auto algumArquivo = [&] {
        return !QDir(d.demo)
                    .entryList({QStringLiteral("*QUVA2018.FDB*")}, QDir::Files | QDir::Hidden)
                    .isEmpty();
    };
    while (!algumArquivo() && p.state() == QProcess::Running && relogio.elapsed() < 60000)
        QThread::usleep(500);
    ASSERT_TRUE(algumArquivo()) << p.readAllStandardError().toStdString();
    QThread::msleep(20);
    ASSERT_EQ(p.state(), QProcess::Running) << "the fill ended before it could be cut short";
    p.kill();
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_FALSE(QFileInfo::exists(banco)) << "a half-filled database under its own name";

    QProcess de_novo;
    de_novo.start(ferramenta, {QStringLiteral("demo"), d.demo});
    ASSERT_TRUE(de_novo.waitForFinished(300000));
    ASSERT_EQ(de_novo.exitCode(), 0) << de_novo.readAllStandardError().toStdString();
    TFDConnection c;
    c.Params().Database = banco;
    c.Open();
    EXPECT_EQ(c.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM CADCLI")).toInt(), 1);
    EXPECT_GT(c.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM DESPES")).toInt(), 0);
    c.Close();
    EXPECT_EQ(QDir(d.demo).entryList({QStringLiteral("*.parcial")}, QDir::Files | QDir::Hidden),
              QStringList());
}

// A database the tool keeps but the engine refuses to work on (the users' table lost a column) ends the
// tool with a Portuguese text naming the failure, as the module's error handler tells it, and the
// engine's own words after it as the detail for the support; the tool ends with an error.
TEST(DbTool, ADatabaseFailureIsToldInPortugueseWithTheEnginesTextAsDetail) {
    TDemoProcesso d;
    if (!d.Compilados())
        GTEST_SKIP() << "zuv_dbtool ou quva-principal não compilados";
    d.CriaDemo();
    if (HasFatalFailure())
        return;
    {
        TFDConnection c;
        c.Params().Database = QDir(d.demo).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, 2026));
        c.Open();
        c.ExecSQL(QStringLiteral("ALTER TABLE SENHA ALTER COLUMN PERMISSAO TO PERMISSAO_ANTIGA"));
    }
    QProcess p;
    p.start(QDir(d.bin).filePath(QStringLiteral("tools/zuv_dbtool")), {QStringLiteral("demo"), d.demo});
    ASSERT_TRUE(p.waitForFinished(300000));
    EXPECT_EQ(p.exitCode(), 1);
    const QStringList linhas =
        QString::fromUtf8(p.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 2) << "the text and its detail, a line each\n" << linhas.join(u'\n').toStdString();
    EXPECT_EQ(linhas[0],
              "Erro: O campo PERMISSAO não existe na tabela. A base de dados pode estar desatualizada.");
    EXPECT_TRUE(linhas[1].startsWith(QStringLiteral("Detalhe: "))) << linhas[1].toStdString();
    EXPECT_TRUE(linhas[1].contains(QStringLiteral("PERMISSAO"))) << linhas[1].toStdString();
}
