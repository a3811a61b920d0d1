#pragma once
// Queries on a connection: the provider that fills an in-memory dataset from a statement and applies
// its change log back by key fields, and the program's query class `TFDQuery` built on them.
#include "foundation/data/ClientDataSet.h"
#include "foundation/db/FDConnection.h"

#include <QPointer>

class TConnectionProvider : public IDataSetProvider {
public:
    explicit TConnectionProvider(TFDConnection *conn) : m_conn(conn) {}
    void SetConnection(TFDConnection *conn) {
        m_conn = conn;
        m_tableColumns.clear();
    }
    TFDConnection *Connection() const { return m_conn; }

    void Fetch(TClientDataSet &ds) override;
    int ApplyUpdates(TClientDataSet &ds, int maxErrors, QList<QPair<int, QString>> &errors) override;
    void Execute(TClientDataSet &ds) override;
    // Applied rows are accepted when the connection's transaction commits.
    void WhenApplied(std::function<void()> accept) override;

    // Table written by ApplyUpdates: the dataset's UpdateTableName, else the first table after FROM.
    static QString TableOf(const TClientDataSet &ds);

private:
    TFDConnection *Conn() const;
    QSet<QString> TableColumns(const QString &table);
    void ApplyOne(TClientDataSet &ds, const QString &table, const QSet<QString> &cols, const TDeltaRecord &r);

    QPointer<TFDConnection> m_conn;
    QHash<QString, QSet<QString>> m_tableColumns;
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
