#include "foundation/db/FDConnection.h"

#include <QFileInfo>
#include <QRegularExpression>

TFDConnection::TFDConnection(QObject *parent) : QObject(parent) {
    const QByteArray env = qgetenv("ZUVGO_DB_BACKEND");
    if (!env.isEmpty())
        m_params.Backend = BackendFromName(QString::fromLatin1(env));
}

TFDConnection::~TFDConnection() {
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
    for (auto &fn : m_before)
        fn(*this);
    if (m_params.Database.trimmed().isEmpty())
        throw EDbError(QStringLiteral("Banco de dados não informado para a conexão %1").arg(Name()));
    if (m_params.Server.trimmed().isEmpty() && !QFileInfo::exists(m_params.Database))
        throw EDbError(QStringLiteral("Arquivo de banco de dados não encontrado: %1").arg(m_params.Database),
                       335544344);
    auto s = CreateDbSession(m_params.Backend);
    try {
        s->Open(m_params);
    } catch (const EDbError &e) {
        throw EDbError(QStringLiteral("Não foi possível conectar ao banco de dados %1: %2")
                           .arg(m_params.Describe(), e.Message()),
                       e.GdsCode());
    }
    m_session = std::move(s);
    m_inTransaction = false;
    for (auto &fn : m_after)
        fn(*this);
    emit AfterConnect();
}

void TFDConnection::Close() {
    if (!m_session)
        return;
    for (auto &fn : m_beforeDisconnect) {
        try {
            fn(*this);
        } catch (...) {
        }
    }
    m_session->Close();
    m_session.reset();
    m_inTransaction = false;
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
    if (!Connected())
        Open();
}

void TFDConnection::Reconnect() {
    if (m_session)
        m_session->Close();
    m_session.reset();
    m_inTransaction = false;
    ++m_reconnects;
    emit ConnectionLost();
    Open();
}

template <class F> auto TFDConnection::Guarded(F &&f) -> decltype(f()) {
    EnsureOpen();
    try {
        return f();
    } catch (const EDbError &e) {
        // A lost attachment is re-established silently, and the statement retried once, unless a
        // transaction was under way (its work is gone and the caller must know).
        if (!e.IsConnectionLost() || m_inTransaction) {
            if (e.IsConnectionLost()) {
                m_session.reset();
                m_inTransaction = false;
            }
            throw;
        }
        Reconnect();
        return f();
    }
}

void TFDConnection::StartTransaction() {
    Guarded([&] {
        if (m_inTransaction)
            throw EDbError(QStringLiteral("Já existe uma transação ativa na conexão %1").arg(Name()));
        m_session->Begin();
        m_inTransaction = true;
    });
}

void TFDConnection::Commit() {
    if (!m_session || !m_inTransaction)
        return;
    m_inTransaction = false;
    m_session->Commit();
}

void TFDConnection::Rollback() {
    if (!m_session || !m_inTransaction)
        return;
    m_inTransaction = false;
    m_session->Rollback();
}

QVector<QVariant> TFDConnection::BindNamed(const QString &sql, const QVariantMap &params,
                                           QString &rewritten) const {
    QVector<QVariant> values;
    if (params.isEmpty() && !sql.contains(':')) {
        rewritten = sql;
        return values;
    }
    QStringList names;
    rewritten = RewriteNamedParams(sql, names);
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
    AutoCommit(IDbSession *session, bool inTx) : s(session), active(!inTx) {
        if (active)
            s->Begin();
    }
    void Done() {
        if (active) {
            active = false;
            s->Commit();
        }
    }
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
    return Guarded([&] {
        AutoCommit tx(m_session.get(), m_inTransaction);
        long long n = 0;
        m_session->Run(rewritten, values, &n);
        tx.Done();
        return n;
    });
}

long long TFDConnection::ExecSQLPositional(const QString &sql, const QVariantList &positional) {
    QVector<QVariant> values(positional.begin(), positional.end());
    return Guarded([&] {
        AutoCommit tx(m_session.get(), m_inTransaction);
        long long n = 0;
        m_session->Run(sql, values, &n);
        tx.Done();
        return n;
    });
}

void TFDConnection::ExecDirect(const QString &sql) {
    Guarded([&] { m_session->ExecImmediate(sql); });
}

int TFDConnection::ForEachRow(const QString &sql, const QVariantMap &params,
                              const std::function<void(const QList<TDbColumn> &)> &columns,
                              const std::function<void(QVector<QVariant> &)> &row) {
    QVector<QVariant> buf;
    return RunQuery(sql, params, columns, [&](IDbCursor &cur) {
        cur.ReadRow(buf);
        row(buf);
    });
}

int TFDConnection::ForEachRowInto(const QString &sql, const QVariantMap &params,
                                  const std::function<void(const QList<TDbColumn> &)> &columns,
                                  const std::function<QVariant *()> &cells) {
    return RunQuery(sql, params, columns, [&](IDbCursor &cur) { cur.ReadInto(cells()); });
}

int TFDConnection::RunQuery(const QString &sql, const QVariantMap &params,
                            const std::function<void(const QList<TDbColumn> &)> &columns,
                            const std::function<void(IDbCursor &)> &row) {
    QString rewritten;
    QVector<QVariant> values = BindNamed(sql, params, rewritten);
    // EXECUTE PROCEDURE with outputs is read as a selectable procedure.
    static const QRegularExpression execProc(
        QStringLiteral(R"(^\s*EXECUTE\s+PROCEDURE\s+([A-Za-z0-9_$]+)\s*(\((.*)\))?\s*;?\s*$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    auto m = execProc.match(rewritten);
    if (m.hasMatch())
        rewritten = QStringLiteral("SELECT * FROM %1%2").arg(m.captured(1), m.captured(2));
    return Guarded([&] {
        AutoCommit tx(m_session.get(), m_inTransaction);
        auto cur = m_session->Run(rewritten, values, nullptr);
        columns(cur->Columns());
        int count = 0;
        while (cur->Next()) {
            row(*cur);
            ++count;
        }
        cur.reset();
        tx.Done();
        return count;
    });
}

QVariant TFDConnection::ExecSQLScalar(const QString &sql, const QVariantMap &params) {
    QVariant result;
    bool got = false;
    ForEachRow(
        sql, params, [](const QList<TDbColumn> &) {},
        [&](QVector<QVariant> &r) {
            if (!got && !r.isEmpty())
                result = r[0];
            got = true;
        });
    return result;
}
