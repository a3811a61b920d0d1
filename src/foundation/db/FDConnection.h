#pragma once
// The program's connection: read-committed work committed statement by statement unless a
// transaction was started, commit on disconnect, silent automatic reconnection after a lost
// attachment (the connect handlers run again on every reconnect), no login prompt.
#include "foundation/db/DbDriver.h"

#include <QObject>
#include <QVariantMap>
#include <functional>

class TFDConnection : public QObject {
    Q_OBJECT
public:
    explicit TFDConnection(QObject *parent = nullptr);
    ~TFDConnection() override;

    QString Name() const { return objectName(); }
    void SetName(const QString &n) { setObjectName(n); }

    TConnectionParams &Params() { return m_params; }
    const TConnectionParams &Params() const { return m_params; }
    void SetParams(const TConnectionParams &p) { m_params = p; }
    // Parses "server/port:path", "server:path" or a bare path (embedded engine).
    static void ParseDatabaseString(const QString &text, TConnectionParams &into);

    bool Connected() const;
    void SetConnected(bool on);
    void Open();
    void Close(); // commits what is pending

    // Handlers: before-connect may adjust Params(); after-connect runs on every (re)connection.
    void AddBeforeConnect(std::function<void(TFDConnection &)> fn);
    void AddAfterConnect(std::function<void(TFDConnection &)> fn);
    void AddBeforeDisconnect(std::function<void(TFDConnection &)> fn);

    void StartTransaction();
    void Commit();
    void Rollback();
    bool InTransaction() const { return m_inTransaction; }

    // Statement with named parameters (":NAME"). Returns rows affected.
    long long ExecSQL(const QString &sql, const QVariantMap &params = {});
    long long ExecSQLPositional(const QString &sql, const QVariantList &positional);
    // Statement run as it stands (scripts, DDL, PSQL bodies): no parameter rewriting, in a
    // transaction of its own committed at once.
    void ExecDirect(const QString &sql);
    // Runs a query and hands each row to `row` (column list first). Returns the row count.
    int ForEachRow(const QString &sql, const QVariantMap &params,
                   const std::function<void(const QList<TDbColumn> &)> &columns,
                   const std::function<void(QVector<QVariant> &)> &row);
    // The same, each row's values written in place where `cells` says (a run of the column count).
    int ForEachRowInto(const QString &sql, const QVariantMap &params,
                       const std::function<void(const QList<TDbColumn> &)> &columns,
                       const std::function<QVariant *()> &cells);
    // First column of the first row (null when no row).
    QVariant ExecSQLScalar(const QString &sql, const QVariantMap &params = {});

    // Number of times the connection was re-established after a loss (for diagnostics and tests).
    int ReconnectCount() const { return m_reconnects; }
    TDbBackend Backend() const { return m_params.Backend; }

signals:
    void AfterConnect();
    void ConnectionLost();

private:
    int RunQuery(const QString &sql, const QVariantMap &params,
                 const std::function<void(const QList<TDbColumn> &)> &columns,
                 const std::function<void(IDbCursor &)> &row);
    template <class F> auto Guarded(F &&f) -> decltype(f());
    void EnsureOpen();
    void Reconnect();
    QVector<QVariant> BindNamed(const QString &sql, const QVariantMap &params, QString &rewritten) const;

    TConnectionParams m_params;
    std::unique_ptr<IDbSession> m_session;
    bool m_inTransaction = false;
    int m_reconnects = 0;
    std::vector<std::function<void(TFDConnection &)>> m_before, m_after, m_beforeDisconnect;
};
