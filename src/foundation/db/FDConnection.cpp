/*
 * Keeps one database session behind a connection that opens on demand and recovers when the
 * attachment is lost. Statements pass through Guarded, which opens or reconnects, runs the work
 * and decides whether a loss allows a second run. Outside an explicit transaction, AutoCommit
 * gives queries and parameterised commands one of their own, and CommitSession confirms it. Three
 * flags carry the state: m_inTransaction, m_failed for a transaction whose attachment died, and
 * m_lost for a session to be replaced. Hooks registered during a transaction run when it ends, by
 * commit or by rollback.
 */
#include "foundation/db/FDConnection.h"

#include <QFileInfo>
#include <QRegularExpression>

TFDConnection::TFDConnection(QObject *parent) : QObject(parent) {
    const QByteArray env = qgetenv("ZUVGO_DB_BACKEND");
    if (!env.isEmpty())
        m_params.Backend = BackendFromName(QString::fromLatin1(env));
}

TFDConnection::~TFDConnection() {
    // An exception leaving a destructor would end the program, and closing runs callers' hooks,
    // which may raise.
    try {
        Close();
    } catch (...) {
    }
}

void TFDConnection::ParseDatabaseString(const QString &text, TConnectionParams &into) {
    // "host/3051:C:\dados\x.fdb", "host:/dados/x.fdb", "/dados/x.fdb", "C:\dados\x.fdb"
    static const QRegularExpression re(
        QStringLiteral(R"(^\s*(?:([A-Za-z0-9_.\-]{2,})(?:/(\d+))?:)?(.+?)\s*$)"));
    auto m = re.match(text);
    if (!m.hasMatch()) {
        into.Database = text.trimmed();
        return;
    }
    // Empty for a local path, which clears any earlier server; the port, in contrast, keeps its
    // earlier value when the text gives none.
    into.Server = m.captured(1);
    if (!m.captured(2).isEmpty())
        into.Port = m.captured(2).toInt();
    into.Database = m.captured(3);
}

bool TFDConnection::Connected() const {
    return m_session && m_session->IsOpen();
}

void TFDConnection::SetConnected(bool on) {
    if (on)
        Open();
    else
        Close();
}

void TFDConnection::Open() {
    if (Connected())
        return;
    // These run before the parameters are checked, so a hook can still fill in the database path.
    for (auto &fn : m_before)
        fn(*this);
    if (m_params.Database.trimmed().isEmpty())
        throw EDbError(QStringLiteral("Banco de dados não informado para a conexão %1").arg(Name()));
    // Only a local path can be looked up here; with a server, the file is on the other machine.
    if (m_params.Server.trimmed().isEmpty() && !QFileInfo::exists(m_params.Database))
        throw EDbError(QStringLiteral("Arquivo de banco de dados não encontrado: %1").arg(m_params.Database),
                       335544344);
    // The session stays in a local variable until it has opened, so a failed attempt leaves the
    // connection without one and a later call can try again.
    auto s = CreateDbSession(m_params.Backend);
    try {
        s->Open(m_params);
    } catch (const EDbError &e) {
        throw EDbError(QStringLiteral("Não foi possível conectar ao banco de dados %1: %2")
                           .arg(m_params.Describe(), e.Message()),
                       e.GdsCode());
    }
    // A new session knows nothing of the capacity chosen earlier, so it is applied at each
    // opening, reconnections included.
    s->SetStatementCache(m_statementCache);
    m_session = std::move(s);
    m_inTransaction = m_failed = m_lost = false;
    DropHooks();
    for (auto &fn : m_after)
        fn(*this);
    emit AfterConnect();
}

void TFDConnection::Close() {
    if (!m_session) {
        // A transaction may outlive its session when the attachment was lost; its rollback hooks
        // still have to run here.
        EndTransaction(false);
        m_lost = false;
        return;
    }
    // The session is still open here, so the hooks can use it; what they raise is dropped so that
    // closing goes on.
    for (auto &fn : m_beforeDisconnect) {
        try {
            fn(*this);
        } catch (...) {
        }
    }
    // closing commits a pending transaction, without telling whether it went through: change logs
    // waiting for that commit stay pending
    m_session->Close();
    ForgetSession();
    EndTransaction(false);
    m_lost = false;
}

void TFDConnection::ForgetSession() {
    if (!m_session)
        return;
    // The counts go away with the session, so they are added to the running total first: 10
    // prepared before a reconnection and 3 after it are reported as 13.
    const TStatementStats s = m_session->StatementStats();
    m_pastStats.Prepared += s.Prepared;
    m_pastStats.Reused += s.Reused;
    m_session.reset();
}

void TFDConnection::SetStatementCache(int capacity) {
    m_statementCache = qMax(0, capacity);
    if (m_session)
        m_session->SetStatementCache(m_statementCache);
}

TStatementStats TFDConnection::StatementStats() const {
    TStatementStats s = m_pastStats;
    if (m_session) {
        const TStatementStats now = m_session->StatementStats();
        s.Prepared += now.Prepared;
        s.Reused += now.Reused;
    }
    return s;
}

void TFDConnection::AddBeforeConnect(std::function<void(TFDConnection &)> fn) {
    m_before.push_back(std::move(fn));
}
void TFDConnection::AddAfterConnect(std::function<void(TFDConnection &)> fn) {
    m_after.push_back(std::move(fn));
}
void TFDConnection::AddBeforeDisconnect(std::function<void(TFDConnection &)> fn) {
    m_beforeDisconnect.push_back(std::move(fn));
}

void TFDConnection::EnsureOpen() {
    // m_lost is tested first because a lost session is already gone: Connected() would be false
    // too, and a plain Open would skip the ConnectionLost signal and the reconnection count.
    if (m_lost)
        Reconnect();
    else if (!Connected())
        Open();
}

void TFDConnection::Reconnect() {
    if (m_session)
        m_session->Close();
    ForgetSession();
    // Cleared before Open, so if the opening fails the next statement goes through the plain
    // opening path.
    m_inTransaction = m_failed = m_lost = false;
    DropHooks();
    ++m_reconnects;
    emit ConnectionLost();
    Open();
}

void TFDConnection::DropDeadSession() {
    if (m_session)
        m_session->Close(); // a dead session is let go without closing
    ForgetSession();
    m_lost = true;
}

void TFDConnection::EndTransaction(bool committed) {
    // Flags are reset and both lists emptied before any hook runs. A hook that calls WhenCommitted
    // therefore runs its function at once instead of adding to a list being walked.
    m_inTransaction = m_failed = false;
    std::vector<std::function<void()>> pending, undo;
    pending.swap(m_onCommit);
    undo.swap(m_onRollback);
    if (committed) {
        for (auto &fn : pending)
            fn();
    } else {
        // newest first: a later apply of the same rows is undone before the earlier one
        for (auto it = undo.rbegin(); it != undo.rend(); ++it)
            (*it)();
    }
}

void TFDConnection::DropHooks() {
    // a transaction that vanished with its session: its hooks are those of a rollback
    std::vector<std::function<void()>> undo;
    undo.swap(m_onRollback);
    m_onCommit.clear();
    for (auto it = undo.rbegin(); it != undo.rend(); ++it)
        (*it)();
}

void TFDConnection::UndoHooksTo(const THooksMark &mark) {
    // Undoes only what was registered after the mark, newest first: with a mark of 2 and five
    // hooks, the fifth, fourth and third run. Each one leaves the list before it runs, so it
    // cannot run again if it raises.
    while (m_onRollback.size() > mark.Rollback) {
        auto fn = std::move(m_onRollback.back());
        m_onRollback.pop_back();
        fn();
    }
    if (m_onCommit.size() > mark.Commit)
        m_onCommit.resize(mark.Commit);
}

void TFDConnection::FailIfTransactionLost() const {
    if (m_failed)
        throw EDbError(QStringLiteral("A conexão %1 com o banco de dados foi perdida durante a transação; "
                                      "nada dela foi gravado. Desfaça a transação antes de continuar.")
                           .arg(Name()),
                       335544741);
}

template <class F>
auto TFDConnection::Guarded(const QString &sql, F &&f) -> decltype(f(std::declval<bool &>())) {
    // Comes before EnsureOpen, which would otherwise reconnect and run the statement outside the
    // transaction the caller believes is open.
    FailIfTransactionLost();
    EnsureOpen();
    // The work sets this once repeating it could be noticed: when a commit begins or a row has
    // been handed over.
    bool effect = false;
    try {
        LossPoint(TLossPoint::Statement, sql);
        return f(effect);
    } catch (const EDbError &e) {
        if (!e.IsConnectionLost())
            throw;
        // Done before the cases part, so that each of them leaves m_lost set and the next
        // permitted statement reconnects.
        DropDeadSession();
        if (m_inTransaction) {
            // The engine rolled the transaction back with the attachment: the connection stays in a
            // failed transaction until the caller rolls back, so no later statement runs outside it.
            m_failed = true;
            m_onCommit.clear(); // the rollback hooks run when the caller rolls back
            throw EDbError(
                QStringLiteral("A conexão %1 com o banco de dados foi perdida durante a transação; "
                               "nada dela foi gravado: %2")
                    .arg(Name(), e.Message()),
                e.GdsCode(), e.SqlCode(), e.Sql());
        }
        // A statement that may already have had its effect is never run twice.
        if (effect || e.AtCommit())
            throw EDbError(
                QStringLiteral("A conexão %1 com o banco de dados foi perdida ao concluir o comando; "
                               "confira se ele foi gravado antes de repeti-lo: %2")
                    .arg(Name(), e.Message()),
                e.GdsCode(), e.SqlCode(), e.Sql());
        Reconnect();
        // The second run is not guarded: another loss goes straight to the caller, so a statement
        // runs twice at most.
        bool again = false;
        return f(again);
    }
}

void TFDConnection::StartTransaction() {
    Guarded({}, [&](bool &) {
        if (m_inTransaction)
            throw EDbError(QStringLiteral("Já existe uma transação ativa na conexão %1").arg(Name()));
        m_session->Begin();
        // Set only after Begin succeeds, so a loss during Begin is handled as outside a
        // transaction and Begin is repeated on the new session.
        m_inTransaction = true;
    });
}

void TFDConnection::CommitSession(IDbSession &s) {
    LossPoint(TLossPoint::Commit);
    try {
        s.Commit();
    } catch (const EDbError &e) {
        // A lost connection needs none of this, as its attachment is already gone. Otherwise the
        // attachment is ended from another connection, and the session is dropped even if that
        // fails. DropDeadSession destroys the object behind s, so s must not be used afterwards.
        if (!e.IsConnectionLost() && s.RefusedCommitNeedsNewAttachment()) {
            // the refused work would stay held by the engine: end the attachment to undo it
            try {
                KillAttachment(AttachmentId());
            } catch (...) {
            }
            DropDeadSession();
        }
        throw;
    }
    // Outside the try, so an error raised here is not handled as a refused commit.
    LossPoint(TLossPoint::AfterCommit);
}

void TFDConnection::Commit() {
    if (!m_inTransaction)
        throw EDbError(QStringLiteral("Não há transação aberta na conexão %1 para confirmar: nada foi gravado "
                                      "por este commit.")
                           .arg(Name()));
    // A failed transaction still counts as open, so it gets past the test above; it is refused
    // here and stays failed until Rollback.
    FailIfTransactionLost();
    try {
        CommitSession(*m_session);
    } catch (const EDbError &e) {
        // the session rolled a refused commit back: the transaction is over either way
        EndTransaction(false);
        if (e.IsConnectionLost()) {
            DropDeadSession();
            throw EDbError(QStringLiteral("A conexão %1 com o banco de dados foi perdida ao confirmar a "
                                          "transação; confira se os dados foram gravados: %2")
                               .arg(Name(), e.Message()),
                           e.GdsCode(), e.SqlCode(), e.Sql());
        }
        throw;
    }
    EndTransaction(true);
}

void TFDConnection::Rollback() {
    if (!m_inTransaction)
        return;
    // Read first because EndTransaction clears the flag.
    const bool failed = m_failed;
    EndTransaction(false);
    if (failed || !m_session)
        return; // the engine already undid the work with the lost attachment
    try {
        m_session->Rollback();
    } catch (const EDbError &e) {
        // A loss during the rollback is no error for the caller: the engine undoes the work along
        // with the attachment, and the next statement reconnects.
        if (!e.IsConnectionLost())
            throw;
        DropDeadSession();
    }
}

// Outside a transaction each statement has already been committed, so the function runs at once.
// For the same reason WhenRolledBack ignores its function there: nothing is left to undo.
void TFDConnection::WhenCommitted(std::function<void()> fn) {
    if (m_inTransaction)
        m_onCommit.push_back(std::move(fn));
    else
        fn();
}

void TFDConnection::WhenRolledBack(std::function<void()> fn) {
    if (m_inTransaction)
        m_onRollback.push_back(std::move(fn));
}

QVariant TFDConnection::AttachmentId() {
    QVariant id;
    auto cur = m_session->Run(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"), {}, nullptr);
    QVector<QVariant> row;
    if (cur->Next()) {
        cur->ReadRow(row);
        id = row.value(0);
    }
    return id;
}

void TFDConnection::SimulateLostAttachment(TLossPoint at, int statementsBefore, const QString &counting) {
    EnsureOpen();
    // read inside the current transaction, without counting as a statement of the test
    m_loss = LossHook{true, at, statementsBefore, counting, AttachmentId()};
}

void TFDConnection::LossPoint(TLossPoint at, const QString &sql) {
    if (!m_loss.armed || m_loss.at != at)
        return;
    if (at == TLossPoint::Statement) {
        if (!m_loss.counting.isEmpty() && !sql.trimmed().startsWith(m_loss.counting, Qt::CaseInsensitive))
            return;
        // With statementsBefore at 2, two matching statements pass and the third loses its
        // attachment.
        if (m_loss.statementsBefore-- > 0)
            return;
    }
    // Disarmed before the attachment is ended, so one call of SimulateLostAttachment causes one
    // loss.
    m_loss.armed = false;
    KillAttachment(m_loss.attachment);
    // At the other points the next call to the engine meets the loss by itself. Here the commit
    // has already gone through and no call follows, so the error is raised by hand, marked as one
    // whose work may be permanent.
    if (at == TLossPoint::AfterCommit) {
        EDbError e(QStringLiteral("connection shutdown"), 335544856);
        e.SetAtCommit(true);
        throw e;
    }
}

// Shuts an attachment down from another one, as an administrator or a stopped server would.
void TFDConnection::KillAttachment(const QVariant &id) {
    // The helper has a session of its own, and its ExecSQL commits by itself, so the caller's
    // transaction is not touched.
    TFDConnection killer;
    killer.SetName(Name() + QStringLiteral("_queda"));
    killer.SetParams(m_params);
    killer.Open();
    killer.ExecSQL(QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = :ID"),
                   {{QStringLiteral("ID"), id}});
    killer.Close();
}

QVector<QVariant> TFDConnection::BindNamed(const QString &sql, const QVariantMap &params,
                                           QString &rewritten) const {
    QVector<QVariant> values;
    // Text without parameters or colons needs no scan. A colon alone still goes through the
    // rewriting, which leaves those in literals and comments as they are.
    if (params.isEmpty() && !sql.contains(':')) {
        rewritten = sql;
        return values;
    }
    QStringList names;
    rewritten = RewriteNamedParams(sql, names);
    // One value for each occurrence, in the order of the marks: "A = :ID OR B = :id" becomes "A =
    // ? OR B = ?" with the same value twice. Case is ignored, and parameters the text does not use
    // are passed over.
    for (const QString &n : names) {
        auto it = params.constBegin();
        bool found = false;
        for (; it != params.constEnd(); ++it) {
            if (it.key().compare(n, Qt::CaseInsensitive) == 0) {
                values << it.value();
                found = true;
                break;
            }
        }
        if (!found)
            throw EDbError(QStringLiteral("Parâmetro '%1' não informado").arg(n), 0, 0, sql);
    }
    return values;
}

namespace {
// Each statement outside an explicit transaction is committed on its own.
struct AutoCommit {
    IDbSession *s;
    bool active;
    // If Begin raises, the object was never completed and its destructor does not run, so no
    // rollback is tried for a transaction that did not start.
    AutoCommit(IDbSession *session, bool inTx) : s(session), active(!inTx) {
        if (active)
            s->Begin();
    }
    template <class C> void Done(bool &effect, C &&commit) {
        if (active) {
            // Cleared before the commit, since a failed commit may destroy the session s points to
            // and the destructor must not touch it then.
            active = false;
            effect = true; // from here on the work may be permanent
            commit(*s);
        }
    }
    // Reached with active still set when the work raised before Done. Errors of the rollback are
    // dropped, so the original one reaches Guarded.
    ~AutoCommit() {
        if (active) {
            try {
                s->Rollback();
            } catch (...) {
            }
        }
    }
};
} // namespace

long long TFDConnection::ExecSQL(const QString &sql, const QVariantMap &params) {
    QString rewritten;
    QVector<QVariant> values = BindNamed(sql, params, rewritten);
    return ExecSQLPositional(rewritten, QVariantList(values.begin(), values.end()));
}

long long TFDConnection::ExecSQLPositional(const QString &sql, const QVariantList &positional) {
    QVector<QVariant> values(positional.begin(), positional.end());
    return Guarded(sql, [&](bool &effect) {
        AutoCommit tx(m_session.get(), m_inTransaction);
        long long n = 0;
        m_session->Run(sql, values, &n);
        tx.Done(effect, [this](IDbSession &s) { CommitSession(s); });
        return n;
    });
}

void TFDConnection::ExecDirect(const QString &sql) {
    // ExecImmediate commits by itself, so effect is never set here; after a loss, the error's
    // AtCommit mark is what prevents a second run.
    Guarded(sql, [&](bool &) { m_session->ExecImmediate(sql); });
}

void TFDConnection::ExecDirectNoWait(const QString &sql) {
    Guarded(sql, [&](bool &) { m_session->ExecImmediateNoWait(sql); });
}

int TFDConnection::ForEachRow(const QString &sql, const QVariantMap &params,
                              const std::function<void(const QList<TDbColumn> &)> &columns,
                              const std::function<void(QVector<QVariant> &)> &row) {
    // One buffer serves all the rows and is refilled for each, so a callback that wants to keep a
    // row must copy it or move it out.
    QVector<QVariant> buf;
    return RunQuery(sql, params, columns, [&](IDbCursor &cur) {
        cur.ReadRow(buf);
        row(buf);
    });
}

int TFDConnection::ForEachRowInto(const QString &sql, const QVariantMap &params,
                                  const std::function<void(const QList<TDbColumn> &)> &columns,
                                  const std::function<TCellWriter()> &cells, bool writeBack) {
    return RunQuery(
        sql, params, columns,
        [&](IDbCursor &cur) {
            // Asked for again at each row, so the caller can point the writer at the cells of a
            // new record.
            TCellWriter w = cells();
            cur.ReadInto(w);
        },
        writeBack);
}

int TFDConnection::RunQuery(const QString &sql, const QVariantMap &params,
                            const std::function<void(const QList<TDbColumn> &)> &columns,
                            const std::function<void(IDbCursor &)> &row, bool writeBack) {
    // Called once per query, before binding, so it sees the text with its named parameters and is
    // not called again if the query is repeated after a loss.
    if (m_queryObserver)
        m_queryObserver(sql, params);
    QString rewritten;
    QVector<QVariant> values = BindNamed(sql, params, rewritten);
    return Guarded(rewritten, [&](bool &effect) {
        // Declared before the cursor, so when a row callback raises, the cursor is destroyed first
        // and the rollback comes after it.
        AutoCommit tx(m_session.get(), m_inTransaction);
        auto cur = writeBack ? m_session->RunToWriteBack(rewritten, values)
                             : m_session->Run(rewritten, values, nullptr);
        // Called even when there are no rows. It may be called a second time if the connection is
        // lost before the first row, so it should start its work afresh.
        columns(cur->Columns());
        int count = 0;
        while (cur->Next()) {
            effect = true; // a row handed over is never handed over twice
            row(*cur);
            ++count;
        }
        // The cursor is released before the commit, because a failed commit may destroy the
        // session it reads from.
        cur.reset();
        tx.Done(effect, [this](IDbSession &s) { CommitSession(s); });
        return count;
    });
}

QVariant TFDConnection::ExecSQLScalar(const QString &sql, const QVariantMap &params) {
    QVariant result;
    bool got = false;
    ForEachRow(
        sql, params, [](const QList<TDbColumn> &) {},
        [&](QVector<QVariant> &r) {
            // Only the first row counts, even when its value is null: rows of null and 5 give
            // null. The remaining rows are still read, and a query without rows gives an invalid
            // QVariant.
            if (!got && !r.isEmpty())
                result = r[0];
            got = true;
        });
    return result;
}
