#pragma once
// The program's connection: read-committed work committed statement by statement unless a
// transaction was started, commit on disconnect, silent automatic reconnection after a lost
// attachment (the connect handlers run again on every reconnect), no login prompt.
#include "foundation/db/DbDriver.h"

#include <QObject>
#include <QVariantMap>
#include <functional>

// Points at which a test makes the connection lose its attachment.
enum class TLossPoint { Statement, Commit, AfterCommit };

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

    // Prefer TTransacaoEscopo, which rolls back when its scope is left without a commit.
    void StartTransaction();
    // A refused commit is rolled back at once and raised; the transaction is then over. Without an open
    // transaction there is nothing to make permanent: it raises rather than report a commit.
    void Commit();
    void Rollback();
    bool InTransaction() const { return m_inTransaction; }
    // The attachment was lost under the open transaction: its work is gone and every statement
    // raises until Rollback() ends it.
    bool TransactionFailed() const { return m_failed; }
    // Raises the lost transaction's error while TransactionFailed().
    void FailIfTransactionLost() const;
    // Runs `fn` once the current transaction is committed (at once without one); dropped when the
    // transaction is rolled back or fails. Change logs are merged this way, never before the commit.
    void WhenCommitted(std::function<void()> fn);
    // Runs `fn` when the current transaction ends without a commit (rolled back, lost, or closed with
    // its outcome unknown); nothing without a transaction. Applied change logs are restored this way.
    void WhenRolledBack(std::function<void()> fn);
    // The hooks registered so far; a savepoint rolled back runs the rollback hooks registered after
    // its mark and drops both kinds registered after it.
    struct THooksMark {
        size_t Commit = 0, Rollback = 0;
    };
    THooksMark HooksMark() const { return {m_onCommit.size(), m_onRollback.size()}; }
    void UndoHooksTo(const THooksMark &mark);

    // Test hook: this connection's attachment is shut down by another attachment, as a stopped server
    // would do, when `at` is reached: before a statement, once `statementsBefore` statements have run
    // (Statement; with `counting`, only statements that begin with that word count); before the next
    // commit (Commit); or just after the next commit went through, the loss then being reported by
    // that commit (AfterCommit).
    void SimulateLostAttachment(TLossPoint at, int statementsBefore = 0, const QString &counting = {});

    // Statement with named parameters (":NAME"). Returns rows affected.
    long long ExecSQL(const QString &sql, const QVariantMap &params = {});
    long long ExecSQLPositional(const QString &sql, const QVariantList &positional);
    // Statement run as it stands (scripts, DDL, PSQL bodies): no parameter rewriting, in a
    // transaction of its own committed at once.
    void ExecDirect(const QString &sql);
    // The same in a read-committed transaction of its own, also within an open transaction, which does
    // not wait for a row another transaction holds: it is refused at once (EDbError::IsLockConflict).
    void ExecDirectNoWait(const QString &sql);
    // Runs a query and hands each row to `row` (column list first). Returns the row count.
    int ForEachRow(const QString &sql, const QVariantMap &params,
                   const std::function<void(const QList<TDbColumn> &)> &columns,
                   const std::function<void(QVector<QVariant> &)> &row);
    // The same, each row's values written in place where `cells` says (a run of the column count);
    // with `writeBack`, rows that may be written back (IDbSession::RunToWriteBack).
    int ForEachRowInto(const QString &sql, const QVariantMap &params,
                       const std::function<void(const QList<TDbColumn> &)> &columns,
                       const std::function<TCellWriter()> &cells, bool writeBack = false);
    // First column of the first row (null when no row).
    QVariant ExecSQLScalar(const QString &sql, const QVariantMap &params = {});

    // Called with every query that returns rows, before it runs (the generation benchmark replays a
    // run's queries as a plain fetch); empty by default.
    using TQueryObserver = std::function<void(const QString &sql, const QVariantMap &params)>;
    void SetQueryObserver(TQueryObserver fn) { m_queryObserver = std::move(fn); }

    // Keeps up to `capacity` compiled statements (0: none), so that a text run again is only executed
    // again; they go with the session (closed, lost) and with any statement that changes definitions.
    // Prefer TComandosPreparados, which keeps them for a scope.
    void SetStatementCache(int capacity);
    int StatementCache() const { return m_statementCache; }
    // Statements compiled and executions that ran a kept one, over every session of the connection.
    TStatementStats StatementStats() const;

    // Number of times the connection was re-established after a loss (for diagnostics and tests).
    int ReconnectCount() const { return m_reconnects; }
    TDbBackend Backend() const { return m_params.Backend; }

signals:
    void AfterConnect();
    void ConnectionLost();

private:
    int RunQuery(const QString &sql, const QVariantMap &params,
                 const std::function<void(const QList<TDbColumn> &)> &columns,
                 const std::function<void(IDbCursor &)> &row, bool writeBack = false);
    // Runs a statement; f receives a flag it sets once the statement may have had an effect (rows
    // handed to the caller, a commit attempted): a lost attachment before that is retried once.
    template <class F> auto Guarded(const QString &sql, F &&f) -> decltype(f(std::declval<bool &>()));
    void EnsureOpen();
    void Reconnect();
    void DropDeadSession();
    void ForgetSession(); // the session goes, its statement counts stay
    void EndTransaction(bool committed);
    void DropHooks();
    void CommitSession(IDbSession &s);
    void LossPoint(TLossPoint at, const QString &sql = {});
    QVariant AttachmentId();
    void KillAttachment(const QVariant &id);
    QVector<QVariant> BindNamed(const QString &sql, const QVariantMap &params, QString &rewritten) const;

    TConnectionParams m_params;
    std::unique_ptr<IDbSession> m_session;
    bool m_inTransaction = false;
    bool m_failed = false;
    bool m_lost = false; // the session was dropped after a loss: the next statement reconnects
    int m_reconnects = 0;
    std::vector<std::function<void()>> m_onCommit;
    std::vector<std::function<void()>> m_onRollback;
    struct LossHook {
        bool armed = false;
        TLossPoint at = TLossPoint::Statement;
        int statementsBefore = 0;
        QString counting;
        QVariant attachment;
    } m_loss;
    std::vector<std::function<void(TFDConnection &)>> m_before, m_after, m_beforeDisconnect;
    TQueryObserver m_queryObserver;
    int m_statementCache = 0;
    TStatementStats m_pastStats; // of the sessions already closed
};

// A scope in which a connection keeps the statements it compiles (a run that executes the same texts
// over and over); at its end they are given up and the connection keeps what it kept before.
class TComandosPreparados {
public:
    static constexpr int kCapacidade = 64;
    explicit TComandosPreparados(TFDConnection *conexao, int capacidade = kCapacidade)
        : m_conexao(conexao), m_antes(conexao ? conexao->StatementCache() : 0) {
        if (m_conexao)
            m_conexao->SetStatementCache(capacidade);
    }
    ~TComandosPreparados() {
        if (m_conexao)
            m_conexao->SetStatementCache(m_antes);
    }
    TComandosPreparados(const TComandosPreparados &) = delete;
    TComandosPreparados &operator=(const TComandosPreparados &) = delete;

private:
    TFDConnection *m_conexao;
    int m_antes;
};
