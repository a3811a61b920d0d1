/*
 * Creates the suite's database files by building one model per schema and copying it. Build names
 * the file and hands over to BuildAt, which asks Modelo for the model and copies it with CopyFile.
 * Modelo runs the script only on the first request for a schema, in a temporary folder, and
 * remembers the path for later ones. The model must be closed and back to synchronous writes
 * before it is copied, since each copy inherits its contents and its header.
 */
#include "foundation/db/DatabaseBuilder.h"

#include "foundation/db/FDConnection.h"
#include "foundation/db/PastasDoProjeto.h"
#include "foundation/db/SqlScript.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

#include <ibase.h>

#include <string>

namespace {
QString MensagemDoMotor(const ISC_STATUS *status) {
    char buf[512];
    const ISC_STATUS *pv = status;
    QString msg;
    // Each call writes one message of the status vector and moves pv to the next, until it returns
    // 0; the pieces are joined with spaces.
    while (fb_interpret(buf, sizeof buf, &pv))
        msg += QString::fromLocal8Bit(buf) + ' ';
    return msg.trimmed();
}
} // namespace

TDatabaseBuilder::TDatabaseBuilder(const QString &scriptDir) : m_dir(scriptDir) {
    if (m_dir.isEmpty())
        m_dir = qEnvironmentVariable("ZUVGO_DB_DIR");
    if (m_dir.isEmpty())
        m_dir = QString::fromUtf8(PastaFonteDoProjeto()) + QStringLiteral("/db");
}

QString TDatabaseBuilder::FileName(TSuiteDatabase db, int exercicio) {
    switch (db) {
    case TSuiteDatabase::Contabil:
        // Only this name depends on the exercise: 2025 gives QUVA2025.FDB. The other databases
        // have one fixed name whatever year is passed.
        return QStringLiteral("QUVA%1.FDB").arg(exercicio);
    case TSuiteDatabase::PCASP:
        return QStringLiteral("TCE_PCASP.FDB");
    case TSuiteDatabase::TabDef:
        return QStringLiteral("TABDEF.FDB");
    case TSuiteDatabase::Tasmor:
        return QStringLiteral("Tasmor.FDB");
    }
    return {};
}

QString TDatabaseBuilder::ScriptName(TSuiteDatabase db) {
    switch (db) {
    case TSuiteDatabase::Contabil:
        return QStringLiteral("contabil.sql");
    case TSuiteDatabase::PCASP:
        return QStringLiteral("pcasp.sql");
    case TSuiteDatabase::TabDef:
        return QStringLiteral("tabdef.sql");
    case TSuiteDatabase::Tasmor:
        return QStringLiteral("tasmor.sql");
    }
    return {};
}

void TDatabaseBuilder::CreateEmpty(const QString &path, const QString &user, const QString &password) {
    if (QFileInfo::exists(path))
        throw EDbError(QStringLiteral("O banco de dados %1 já existe").arg(path));
    // Quotes inside the values are doubled to stay within their SQL literals: d'x.fdb is written
    // 'd''x.fdb'. The three values go in through a single arg call, so a "%2" within the path is
    // not taken for a placeholder.
    QString stmt =
        QStringLiteral("CREATE DATABASE '%1' USER '%2'%3 PAGE_SIZE 8192 DEFAULT CHARACTER SET WIN1252")
            .arg(QString(path).replace('\'', QLatin1String("''")),
                 QString(user).replace('\'', QLatin1String("''")),
                 password.isEmpty() ? QString()
                                    : QStringLiteral(" PASSWORD '%1'")
                                          .arg(QString(password).replace('\'', QLatin1String("''"))));
    QByteArray sql = stmt.toUtf8();
    ISC_STATUS_ARRAY st;
    isc_db_handle db = 0;
    isc_tr_handle tr = 0;
    // CREATE DATABASE runs without an attachment, hence the null handles, and leaves db attached
    // to the new file. The length 0 means the text ends at its NUL; 3 is the SQL dialect.
    if (isc_dsql_execute_immediate(st, &db, &tr, 0, sql.constData(), 3, nullptr))
        throw EDbError(QStringLiteral("Não foi possível criar o banco de dados %1: %2").arg(path, MensagemDoMotor(st)),
                       long(st[1]));
    // Without this the new file would stay attached by this process.
    isc_detach_database(st, &db);
}

void TDatabaseBuilder::SetForcedWrites(const QString &path, bool ligada) {
    static const char usuario[] = "SYSDBA";
    // The parameter block is a version byte followed by items of tag, length and value. Here the
    // user item carries length 6 and the six letters of SYSDBA, and the write item length 1 and a
    // byte of 1 or 0. A length that disagrees with its value would shift the reading of all that
    // follows.
    std::string dpb;
    dpb += char(isc_dpb_version1);
    dpb += char(isc_dpb_user_name);
    dpb += char(sizeof usuario - 1);
    dpb += usuario;
    dpb += char(isc_dpb_force_write);
    dpb += char(1);
    dpb += char(ligada ? 1 : 0);
    const QByteArray arquivo = QFile::encodeName(path);
    ISC_STATUS_ARRAY st;
    isc_db_handle db = 0;
    // Attaching with the block is what changes the setting, so there is no statement to run before
    // detaching.
    if (isc_attach_database(st, 0, arquivo.constData(), &db, short(dpb.size()), dpb.data()))
        throw EDbError(QStringLiteral("Não foi possível ajustar a gravação do banco de dados %1: %2")
                           .arg(path, MensagemDoMotor(st)),
                       long(st[1]));
    isc_detach_database(st, &db);
}

QString TDatabaseBuilder::Build(TSuiteDatabase db, const QString &folder, int exercicio) const {
    QDir().mkpath(folder);
    const QString path = QDir(folder).absoluteFilePath(FileName(db, exercicio));
    BuildAt(db, path);
    return path;
}

void TDatabaseBuilder::BuildAt(TSuiteDatabase db, const QString &path) const {
    // Checked before Modelo, so a refused path does not cost a script run. CopyFile refuses an
    // existing file again, should one appear in the meantime.
    if (QFileInfo::exists(path))
        throw EDbError(QStringLiteral("O banco de dados %1 já existe").arg(path));
    // the engine gave every page of the model back to the system when it detached
    QString motivo;
    if (!CopyFile(Modelo(db), path, &motivo))
        throw EDbError(QStringLiteral("Não foi possível criar o banco de dados %1: %2").arg(path, motivo));
}

bool TDatabaseBuilder::CopyFile(const QString &from, const QString &to, QString *reason) {
    const std::filesystem::path destino(QFile::encodeName(to).toStdString());
    std::error_code erro;
    if (std::filesystem::copy_file(std::filesystem::path(QFile::encodeName(from).toStdString()), destino, erro))
        return true;
    // a file that was there is left as it was; a copy cut short is not left behind
    if (erro != std::errc::file_exists) {
        // A separate error code keeps a failed removal from replacing the copy's own error, which
        // is the one reported.
        std::error_code ignorado;
        std::filesystem::remove(destino, ignorado);
    }
    if (reason)
        *reason = QString::fromLocal8Bit(erro.message().c_str());
    return false;
}

QString TDatabaseBuilder::Modelo(TSuiteDatabase db) const {
    // Made on first use, so a builder that creates nothing makes no temporary folder. Copies of
    // the builder taken after this share the models, and the folder goes with the last of them.
    if (!m_modelos)
        m_modelos = std::make_shared<TModelos>();
    // The enum's value is the index, so Arquivos needs as many entries as TSuiteDatabase has
    // values.
    QString &modelo = m_modelos->Arquivos[int(db)];
    if (!modelo.isEmpty())
        return modelo;
    if (!m_modelos->Pasta.isValid())
        throw EDbError(QStringLiteral("Não foi possível criar a pasta temporária dos bancos de dados: %1")
                           .arg(m_modelos->Pasta.errorString()));
    const QString path = QDir(m_modelos->Pasta.path()).absoluteFilePath(FileName(db));
    CreateEmpty(path);
    try {
        // The script's statements each commit: without the engine's synchronous writes while it runs, a
        // build takes a fraction of the time; the finished file writes synchronously like any other.
        SetForcedWrites(path, false);
        TFDConnection conn;
        conn.SetName(FileName(db));
        conn.Params().Database = path;
        conn.Open();
        TSqlScript::RunFile(conn, QDir(m_dir).absoluteFilePath(ScriptName(db)));
        // Closed before the next attachment changes the header and before anyone copies the file.
        // When the script raises, conn is destroyed on the way to the handler, so it is closed
        // before the file is removed.
        conn.Close();
        SetForcedWrites(path, true);
    } catch (...) {
        // a half-built database is not left behind to be taken for a built one
        QFile::remove(path);
        throw;
    }
    // Recorded only after every step succeeded; after a failure the entry stays empty and the next
    // call builds again.
    modelo = path;
    return modelo;
}

QStringList TDatabaseBuilder::BuildAll(const QString &folder, const QList<int> &exercicios) const {
    QStringList out;
    // For 2025 and 2026 the accounting script runs once and is copied twice, and the list has five
    // paths. A failure raises at once and leaves the files already made.
    for (int ano : exercicios)
        out << Build(TSuiteDatabase::Contabil, folder, ano);
    out << Build(TSuiteDatabase::PCASP, folder);
    out << Build(TSuiteDatabase::TabDef, folder);
    out << Build(TSuiteDatabase::Tasmor, folder);
    return out;
}
