#pragma once
// Queries on a connection: the provider that fills an in-memory dataset from a statement and applies
// its change log back by key fields, and the program's query class `TFDQuery` built on them.
#include "foundation/data/ClientDataSet.h"
#include "foundation/db/FDConnection.h"

#include <QPointer>

// A write that did not meet exactly one row: the row changed or went since it was read, or the key
// matches several rows. The whole apply is undone and the change log kept.
class EChaveAtualizacao : public EDatabaseError {
public:
    using EDatabaseError::EDatabaseError;
};

class TConnectionProvider : public IDataSetProvider {
public:
    explicit TConnectionProvider(TFDConnection *conn) : m_conn(conn) {}
    void SetConnection(TFDConnection *conn) {
        m_conn = conn;
        m_tables.clear();
    }
    TFDConnection *Connection() const { return m_conn; }

    void Fetch(TClientDataSet &ds) override;
    int ApplyUpdates(TClientDataSet &ds, int maxErrors, QList<QPair<int, QString>> &errors) override;
    void Execute(TClientDataSet &ds) override;
    // Applied rows are accepted when the connection's transaction commits, pending again when it is
    // rolled back (or its savepoint is).
    void WhenApplied(std::function<void()> accept, std::function<void()> restore) override;

    // Table written by ApplyUpdates: the dataset's UpdateTableName, else the table of the statement's
    // only FROM (empty when it has several).
    static QString TableOf(const TClientDataSet &ds);
    // The table's primary key columns, from the system tables.
    QStringList PrimaryKey(const QString &table);

private:
    struct TTableInfo {
        QSet<QString> Columns;
        QStringList PrimaryKey;
    };
    TFDConnection *Conn() const;
    const TTableInfo &TableInfo(const QString &table);
    // Fields that find the row again: the primary key, else the marked key fields, else every
    // comparable field; never the entity column alone.
    QList<int> KeyFields(TClientDataSet &ds, const QString &table, const TTableInfo &info);
    void ApplyOne(TClientDataSet &ds, const QString &table, const TTableInfo &info, const TDeltaRecord &r);
    // "tabela X (PK = 7)": the row a message is about, by its key values.
    QString DescribeRow(TClientDataSet &ds, const QString &table, const TTableInfo &info, const TDeltaRecord &r);

    QPointer<TFDConnection> m_conn;
    QHash<QString, TTableInfo> m_tables;
};

// The program's query: SQL text with ":NAME" parameters on a connection. Without cached updates every
// Post and Delete is written to the database at once; with them, ApplyUpdates writes the change log.
class TFDQuery : public TClientDataSet {
    Q_OBJECT
public:
    explicit TFDQuery(QObject *parent = nullptr);
    TFDQuery(TFDConnection *conn, QObject *parent = nullptr);

    void SetConnection(TFDConnection *conn);
    TFDConnection *Connection() const;

    QString SQL() const { return CommandText(); }
    void SetSQL(const QString &sql);
    QVariant ParamValue(const QString &name) const { return Param(name); }
    void ParamByName(const QString &name, const QVariant &value) { SetParam(name, value); }
    void ExecSQL();
    void ExecSQL(const QString &sql);
    long long RowsAffected() const { return m_rowsAffected; }

    bool CachedUpdates() const { return m_cached; }
    void SetCachedUpdates(bool on) { m_cached = on; }
    bool UpdatesPending() const { return ChangeCount() > 0; }
    void CommitUpdates() { MergeChangeLog(); }

private:
    void WriteThrough();
    std::shared_ptr<TConnectionProvider> m_provider;
    bool m_cached = false;
    bool m_writing = false;
    long long m_rowsAffected = 0;
};
