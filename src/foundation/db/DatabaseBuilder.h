#pragma once
// Creates the suite's four databases fresh from the scripts of db/.
#include "foundation/db/DbDriver.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

enum class TSuiteDatabase { Contabil, PCASP, TabDef, Tasmor };

class TDatabaseBuilder {
public:
    // Folder of the scripts; defaults to ZUVGO_DB_DIR in the environment, else the source tree's db/.
    explicit TDatabaseBuilder(const QString &scriptDir = {});

    // File name of each database: the accounting one is named by exercise ("QUVA2026.FDB").
    static QString FileName(TSuiteDatabase db, int exercicio = 2026);
    static QString ScriptName(TSuiteDatabase db);

    // Creates an empty database file (dialect 3, default character set WIN1252). Raises when it exists.
    static void CreateEmpty(const QString &path, const QString &user = QStringLiteral("SYSDBA"),
                            const QString &password = {});
    // A plain copy of a file, not waiting for the disk (QFile::copy flushes the copy before it returns);
    // a file already at `to` is refused and kept, a copy that fails midway is removed. `reason` gets the
    // system's words on a failure.
    static bool CopyFile(const QString &from, const QString &to, QString *reason = nullptr);
    // Turns the engine's synchronous page writes of a database on or off (kept in the file's header).
    static void SetForcedWrites(const QString &path, bool ligada);
    // Creates one database from its script (written synchronously once built). Returns the file path;
    // when the script fails, raises and leaves no file. Every exercise's accounting database has the same
    // schema: a builder runs each script once and copies the result for the further files it makes.
    QString Build(TSuiteDatabase db, const QString &folder, int exercicio = 2026) const;
    // The same under a name of the caller's (`path`, which must not exist yet).
    void BuildAt(TSuiteDatabase db, const QString &path) const;
    // Creates the four databases in the folder (the accounting one of each given exercise).
    QStringList BuildAll(const QString &folder, const QList<int> &exercicios = {2026}) const;
    QString ScriptDir() const { return m_dir; }

private:
    // The database of each script, built once in a folder of the builder's own.
    QString Modelo(TSuiteDatabase db) const;
    struct TModelos {
        QTemporaryDir Pasta;
        QString Arquivos[4];
    };

    QString m_dir;
    mutable std::shared_ptr<TModelos> m_modelos;
};
