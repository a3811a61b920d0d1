// The folders the database tool builds into: it empties only a folder it made, and a demo built from
// an older schema is found stale and rebuilt.
#include "foundation/db/FDConnection.h"
#include "tools/dbtool/DemoData.h"
#include "tools/dbtool/DemoPasta.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>

namespace {

// An ASSERT inside a helper leaves the helper and not the calling test. Opening with WriteOnly
// truncates, so a second call on the same path replaces the contents, and the file is flushed and
// closed on return.
void Write(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that is missing or cannot be opened reads as empty, so comparing the result with the
// expected bytes also catches a deleted file.
QByteArray Read(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(PastaBancos, OnlyANewEmptyOrMarkedFolderIsPreparedAndForeignFilesAreNeverDeleted) {
    QTemporaryDir tmp;
    // Neither the folder nor its parent exists yet, so the preparation has to create both levels.
    const QString nova = tmp.filePath("nova/sub");
    PrepararPastaBancos(nova);
    EXPECT_TRUE(QDir(nova).exists());
    PrepararPastaBancos(nova); // empty: fine

    struct Case {
        const char *name;
        bool marked;
        QList<const char *> files;
        bool accepted;
    };
    // The third case shows that the mark is not enough: one foreign file has the whole folder
    // refused, and the tool's own database beside it must stay too.
    const Case cases[] = {
        {"a real database in a folder the tool did not make", false, {"QUVA2026.FDB"}, false},
        {"someone's documents", false, {"notas.txt"}, false},
        {"a marked folder with a foreign file", true, {"QUVA2026.FDB", "notas.txt"}, false},
        {"a marked folder of the tool's databases",
         true,
         {"QUVA2026.FDB", "TCE_PCASP.FDB", "Tasmor.FDB"},
         true},
    };
    int k = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString dir = tmp.filePath(QStringLiteral("caso%1").arg(++k));
        QDir().mkpath(dir);
        if (c.marked)
            MarcarPastaBancos(dir, "v1");
        for (const char *f : c.files)
            Write(QDir(dir).filePath(f), "conteúdo");
        if (c.accepted) {
            PrepararPastaBancos(dir);
            // Hidden entries are asked for because the marker's name starts with a dot; without
            // that flag a marker left behind would go unnoticed.
            EXPECT_TRUE(QDir(dir).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
            continue;
        }
        try {
            PrepararPastaBancos(dir);
            // FAIL returns from the test function, so the cases after an unexpected acceptance are
            // not run.
            FAIL() << "accepted";
        } catch (const EZuvError &e) {
            // The message has to say why the folder was refused and name it in the platform's own
            // path form.
            EXPECT_TRUE(e.Message().contains("não foi criada pelo zuv_dbtool")) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(QDir::toNativeSeparators(dir))) << e.Message().toStdString();
        }
        for (const char *f : c.files)
            EXPECT_EQ(Read(QDir(dir).filePath(f)), QByteArray("conteúdo")) << f;
    }
}

TEST(PastaBancos, TheSchemaVersionFollowsTheScripts) {
    QTemporaryDir a;
    Write(a.filePath("x.sql"), "CREATE TABLE A (X INTEGER);");
    const QString v1 = VersaoEsquema(a.path());
    // The same scripts must give the same version twice; otherwise a current demo would be taken
    // for a stale one at the next build.
    EXPECT_EQ(VersaoEsquema(a.path()), v1);
    Write(a.filePath("x.sql"), "CREATE TABLE A (X INTEGER, Y INTEGER);");
    EXPECT_NE(VersaoEsquema(a.path()), v1);
    MarcarPastaBancos(a.path(), v1);
    EXPECT_EQ(VersaoDaPasta(a.path()), v1);
}

// A marker that cannot be written whole (a full disk: no file of the process may grow past 20 bytes
// meanwhile) raises and leaves the folder's earlier version as it was, never a cut one.
TEST(PastaBancos, AMarkerCutShortRaisesAndKeepsTheEarlierVersion) {
    QTemporaryDir a;
    MarcarPastaBancos(a.path(), "esquema-antigo");
    const QString nova(40, u'f');
    // The earlier limit is kept whole and only the soft limit is lowered, since a process may
    // raise that again up to the hard one.
    rlimit antes{};
    ::getrlimit(RLIMIT_FSIZE, &antes);
    // By default SIGXFSZ ends the process. When it is ignored, the write past the limit fails with
    // an error that the code under test can report.
    const auto sinal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite = antes;
    // The new version has 40 characters and cannot fit in 20 bytes, so its write is certain to be
    // cut.
    limite.rlim_cur = 20;
    ::setrlimit(RLIMIT_FSIZE, &limite);
    bool recusou = false;
    try {
        MarcarPastaBancos(a.path(), nova);
    } catch (const EZuvError &) {
        // The outcome is only noted here and checked after the limit and the signal handler are
        // restored, so that the test's own reporting is not bound by the 20 bytes.
        recusou = true;
    }
    ::setrlimit(RLIMIT_FSIZE, &antes);
    std::signal(SIGXFSZ, sinal);
    EXPECT_TRUE(recusou);
    EXPECT_EQ(VersaoDaPasta(a.path()), "esquema-antigo");
    // The marker must be the one file in the folder, hidden ones included, so a failed write may
    // not leave a partial file beside it.
    EXPECT_EQ(QDir(a.path()).entryList(QDir::Files | QDir::Hidden), QStringList({".zuv_dbtool"}));
    MarcarPastaBancos(a.path(), nova);
    EXPECT_EQ(VersaoDaPasta(a.path()), nova);
}

TEST(PastaBancos, ADemoOfAnOlderSchemaIsSaidStaleAndRebuilt) {
    QTemporaryDir demo;
    MarcarPastaBancos(demo.path(), "esquema-antigo");
    const QString quva = QDir(demo.path()).filePath("QUVA2026.FDB");
    // Plain text is not a database, so the successful Open further down proves that the file was
    // replaced and not merely kept.
    Write(quva, "banco antigo");
    Write(QDir(demo.path()).filePath("ZUVGOPARAMS.ini"), "[x]\n");
    const TDatabaseBuilder builder;
    QString aviso;
    BuildDemoDatabases(builder, demo.path(), &aviso);
    EXPECT_TRUE(aviso.contains("esquema anterior")) << aviso.toStdString();
    EXPECT_EQ(VersaoDaPasta(demo.path()), VersaoEsquema(builder.ScriptDir()));
    EXPECT_TRUE(QFile::exists(QDir(demo.path()).filePath("ZUVGOPARAMS.ini")))
        << "the program's own files stay";
    TFDConnection c;
    c.Params().Database = quva;
    c.Open();
    EXPECT_EQ(c.ExecSQLScalar("SELECT COUNT(*) FROM CADCLI").toInt(), 1);
    // Closed before the next build works on the same folder.
    c.Close();
    // current: kept as it is
    aviso.clear();
    BuildDemoDatabases(builder, demo.path(), &aviso);
    EXPECT_TRUE(aviso.isEmpty());

    // databases the tool did not make are refused, not replaced
    QTemporaryDir alheia;
    // This folder has no marker, which is what tells it from the stale demo above; the bytes are
    // read back to show the refusal came before any change.
    Write(QDir(alheia.path()).filePath("QUVA2026.FDB"), "banco de produção");
    EXPECT_THROW(BuildDemoDatabases(builder, alheia.path()), EZuvError);
    EXPECT_EQ(Read(QDir(alheia.path()).filePath("QUVA2026.FDB")), QByteArray("banco de produção"));
}

} // namespace
