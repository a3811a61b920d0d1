#pragma once
// The two database back ends behind every connection: SOCI's Firebird back end and Qt SQL's QIBASE
// driver. Both speak positional parameters; named ":NAME" parameters are resolved above them.
#include "foundation/data/ClientDataSet.h"
#include "foundation/data/ColumnStore.h"

#include <QString>
#include <QVariant>
#include <QVector>
#include <memory>
#include <utility>

enum class TDbBackend { Soci, QtSql };
QString BackendName(TDbBackend b);
// "soci"/"qtsql" (case-insensitive); anything else gives Soci.
TDbBackend BackendFromName(const QString &name);

struct TConnectionParams {
    QString Server; // empty: the embedded engine opens the file directly
    int Port = 3050;
    QString Database; // path of the database file
    QString User = QStringLiteral("SYSDBA");
    QString Password; // never logged or shown
    // the databases' own set: their texts travel as stored, and the client decodes them
    QString CharSet = QStringLiteral("WIN1252");
    TDbBackend Backend = TDbBackend::Soci;
    // Text for messages: server and database, never the password.
    QString Describe() const;
};

// A database error: the engine's message, its codes and the failed statement.
class EDbError : public EDatabaseError {
public:
    EDbError(const QString &message, long gdsCode = 0, int sqlCode = 0, const QString &sql = {})
        : EDatabaseError(message), m_gds(gdsCode), m_sqlCode(sqlCode), m_sql(sql) {}
    QString ClassName() const override { return QStringLiteral("EFDDBEngineException"); }
    long GdsCode() const { return m_gds; }
    int SqlCode() const { return m_sqlCode; }
    QString Sql() const { return m_sql; }
    // The attachment is gone (server stopped, connection shut down, network error).
    bool IsConnectionLost() const;
    // Refused because another transaction holds the row (a transaction that does not wait).
    bool IsLockConflict() const;
    // Raised while confirming a transaction: the work may or may not have been made permanent.
    bool AtCommit() const { return m_atCommit; }
    void SetAtCommit(bool on) { m_atCommit = on; }

private:
    long m_gds;
    int m_sqlCode;
    QString m_sql;
    bool m_atCommit = false;
};

struct TDbColumn {
    QString Name;
    TFieldDef Def;
};

class IDbCursor {
public:
    virtual ~IDbCursor() = default;
    virtual const QList<TDbColumn> &Columns() const = 0;
    // Advances to the next row; false at the end.
    virtual bool Next() = 0;
    // Values of the current row converted to the field types of Columns(), handed to `out` value by
    // value (a null value is not handed: the cell stays null).
    virtual void ReadInto(TCellWriter &out) = 0;
    // The same into a list of exactly the column count.
    void ReadRow(QVector<QVariant> &out) {
        const qsizetype n = Columns().size();
        // growing an empty list would round its block up to a power of two
        out.clear();
        out.reserve(n);
        out.resize(n);
        TCellWriter w(out.data());
        ReadInto(w);
    }
};

// The cursor of a statement that returns no rows.
class TEmptyDbCursor : public IDbCursor {
public:
    const QList<TDbColumn> &Columns() const override { return m_cols; }
    bool Next() override { return false; }
    void ReadInto(TCellWriter &) override {}

private:
    QList<TDbColumn> m_cols;
};

// How many statements a session compiled and how many executions ran one it kept.
struct TStatementStats {
    long long Prepared = 0;
    long long Reused = 0;
};

class IDbSession {
public:
    virtual ~IDbSession() = default;
    virtual void Open(const TConnectionParams &p) = 0;
    virtual void Close() noexcept = 0;
    virtual bool IsOpen() const = 0;
    virtual void Begin() = 0;
    // A commit the engine refuses is rolled back before the error is raised, so no transaction stays
    // open to be committed later by another statement or by closing; its errors are marked AtCommit.
    virtual void Commit() = 0;
    virtual void Rollback() = 0;
    // After a refused commit the engine still holds the transaction and only the end of the
    // attachment undoes it (the driver let go of its handle).
    virtual bool RefusedCommitNeedsNewAttachment() const { return false; }
    // Runs a statement; when it returns rows the cursor reads them, else the cursor has no columns.
    // Runs a statement as it stands, in a transaction of its own committed at once: no parameter
    // parsing, so PSQL bodies (":VAR") and DDL pass untouched.
    virtual void ExecImmediate(const QString &sql) = 0;
    // The same, always in a read-committed transaction of its own, which does not wait for a row
    // another transaction holds: the engine refuses at once with a lock conflict (IsLockConflict).
    virtual void ExecImmediateNoWait(const QString &sql) = 0;
    virtual std::unique_ptr<IDbCursor> Run(const QString &sql, const QVector<QVariant> &params,
                                           long long *rowsAffected = nullptr) = 0;
    // The same for a query whose rows may be written back: their moments are read to the engine's own
    // precision, the tenth of a millisecond (TCellWriter's Time and TimeStamp with a tenth), for a
    // save to compare them whole; a back end that reads them so anyway runs the query as Run does.
    virtual std::unique_ptr<IDbCursor> RunToWriteBack(const QString &sql, const QVector<QVariant> &params) {
        return Run(sql, params, nullptr);
    }
    // Keeps up to `capacity` compiled statements, the least recently run given up first, so a text run
    // again is executed without being compiled again; 0 keeps none (and frees those kept). Texts that
    // change definitions free them too, and they go with the session.
    virtual void SetStatementCache(int capacity) { (void)capacity; }
    virtual TStatementStats StatementStats() const { return {}; }
};

std::unique_ptr<IDbSession> CreateDbSession(TDbBackend backend);
// Makes local-time conversions of fetched dates cheap (called by CreateDbSession).
void PrepareTimeConversions();

// Rewrites ":NAME" parameters (outside quotes and comments) to "?" and lists the names in order.
// "::" and ":" inside string literals are left alone.
QString RewriteNamedParams(const QString &sql, QStringList &names);
