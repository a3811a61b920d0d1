/*
 * Gives a test group its own writable copies of the suite's databases and opens connections to
 * them. Connect asks Path for the file, and Path copies it from the pristine folder the first time
 * it is wanted. The pristine folder is found or built once per process and shared by all groups,
 * while the copies belong to one object and go with its temporary folder. InserirLinha then fills
 * the tables through such a connection.
 */
#include "support/TestDatabases.h"
#include "support/CopiaArquivo.h"

#include "foundation/db/PastasDoProjeto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <stdexcept>

QString TTestDatabases::PristineFolder() {
    static QMutex mutex;
    static QString folder;
    // Held through the build as well, so a second thread waits and then takes the cached folder
    // instead of building its own.
    QMutexLocker lock(&mutex);
    if (!folder.isEmpty())
        return folder;
    QString env = qEnvironmentVariable("ZUVGO_TEST_DBS");
    if (env.isEmpty())
        env = QString::fromUtf8(PastaBuildDoProjeto()) + QStringLiteral("/testdbs");
    // The 2026 accounting file stands for the whole folder: when it is there the folder is used,
    // and the other files are not looked for.
    const QString marker = TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, 2026);
    if (!env.isEmpty() && QFileInfo::exists(QDir(env).filePath(marker))) {
        folder = env;
        return folder;
    }
    // Static because QTemporaryDir removes its folder when destroyed; a local one would leave the
    // cached path pointing at nothing.
    static QTemporaryDir built(QDir::tempPath() + "/zuvgo-pristine-XXXXXX");
    // like the run's own (the tool's --sem-escrita-sincrona): a test's copies need no synchronous writes
    for (const QString &f : TDatabaseBuilder().BuildAll(built.path(), {2026, 2025}))
        TDatabaseBuilder::SetForcedWrites(f, false);
    folder = built.path();
    return folder;
}

TTestDatabases::TTestDatabases() : m_dir(QDir::tempPath() + "/zuvgo-test-XXXXXX") {}

QString TTestDatabases::Path(TSuiteDatabase db, int exercicio) {
    const QString name = TDatabaseBuilder::FileName(db, exercicio);
    const QString target = QDir(m_dir.path()).filePath(name);
    // A copy already made is returned as it is, so rows written earlier through this object are
    // still in it.
    if (!QFileInfo::exists(target)) {
        QString src = QDir(PristineFolder()).filePath(name);
        // Every exercise's accounting database is built from the same script: an exercise not built
        // ahead is a copy of the 2026 one under its own name.
        if (db == TSuiteDatabase::Contabil && !QFileInfo::exists(src))
            src = QDir(PristineFolder()).filePath(TDatabaseBuilder::FileName(db, 2026));
        if (!CopiaArquivo(src, target))
            throw std::runtime_error(("cannot copy test database " + src).toStdString());
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    }
    return target;
}

std::unique_ptr<TFDConnection> TTestDatabases::Connect(TSuiteDatabase db, TDbBackend backend, int exercicio) {
    auto c = std::make_unique<TFDConnection>();
    c->SetName(TDatabaseBuilder::FileName(db, exercicio));
    c->Params().Database = Path(db, exercicio);
    c->Params().Backend = backend;
    return c;
}

void InserirLinha(TFDConnection &c, const QString &tabela, const QVariantMap &valores) {
    QStringList cols, params;
    // One walk over the map fills both lists, which keeps each column beside its own parameter:
    // {A: 1, B: 2} on table T gives "INSERT INTO T (A, B) VALUES (:A, :B)". The table and column
    // names go into the text itself; only the values are bound.
    for (auto it = valores.cbegin(); it != valores.cend(); ++it) {
        cols << it.key();
        params << QLatin1Char(':') + it.key();
    }
    c.ExecSQL(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(tabela, cols.join(QStringLiteral(", ")), params.join(QStringLiteral(", "))),
              valores);
}
