// The database tool as the test run and `./run.sh demo` call it: the files it builds write
// synchronously, unless it is told they are the test run's pristine copies; any other argument is
// refused before anything is made.
#include "DemoProcesso.h"

#include "foundation/db/DatabaseBuilder.h"
#include "foundation/db/FDConnection.h"

#include <QProcess>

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
