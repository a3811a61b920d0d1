// Back end B: Qt SQL with the QIBASE (Firebird) driver.
#include "foundation/data/DataValue.h"
#include "foundation/db/DbDriver.h"
#include "foundation/db/FbNativo.h"
#include "foundation/db/SqlText.h"
#include "foundation/db/TextPool.h"
#include "platform/ValueText.h"

#include <QAtomicInt>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>

#include <ibase.h>
#include <algorithm>
#include <list>
#include <memory>
#include <vector>

namespace {

// The driver converts every value bound to a scaled numeric parameter through a double (2.675 would
// reach the column as 2.67, large amounts lose digits): an amount is bound as its exact decimal text
// instead, the parameter read as text that the engine turns into an exact NUMERIC (the range of an
// amount).
//
// The driver also sends a NULL only to a parameter the engine describes as nullable; to one for a NOT
// NULL column it sends 0 or '' instead, which the engine stores. A NULL goes into the text as the SQL
// NULL itself, so the engine sees it and refuses it there. `bind` receives the values left to bind.
//
// A date whose midnight the local clock skipped (the first day of summer time) would reach a TIMESTAMP
// parameter as the hour after it, the driver turning the date into its first local moment: it is bound
// as its wall-clock midnight instead (a DATE parameter still takes its date).
QVector<QVariant> DatasNaMeiaNoite(const QVector<QVariant> &params) {
    QVector<QVariant> out = params; // shared until a date is replaced
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QVariant &v = params.at(i);
        if (v.typeId() == QMetaType::QDate && v.toDate().isValid() && !QDateTime(v.toDate(), QTime(0, 0)).isValid())
            out[i] = QVariant(MomentoLocal(v.toDate(), QTime(0, 0)));
    }
    return out;
}

// A whole number beyond a SMALLINT's range: the driver would store it cut to the bits of a smaller
// integer parameter (3000000000 into an INTEGER as -1294967296), so it goes as a BIGINT and the engine
// converts it, refusing one that does not fit.
bool InteiroLargo(const QVariant &v) {
    switch (v.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: {
        const qint64 n = v.toLongLong();
        return n < -32768 || n > 32767;
    }
    default:
        return false;
    }
}

QString ParamsAsText(const QString &sql, const QVector<QVariant> &entrada, QVector<QVariant> &bind) {
    bind.clear();
    const QVector<QVariant> params = DatasNaMeiaNoite(entrada);
    bool any = false;
    for (const QVariant &v : params)
        any = any || v.isNull() || v.userType() == qMetaTypeId<Currency>() || InteiroLargo(v);
    if (!any) {
        bind = params;
        return sql;
    }
    QString out;
    int index = 0;
    ScanSql(sql, [&](TSqlRun kind, qsizetype from, qsizetype to) {
        if (kind != TSqlRun::Code) {
            out += QStringView(sql).mid(from, to - from);
            return;
        }
        for (qsizetype i = from; i < to; ++i) {
            const QChar ch = sql.at(i);
            if (ch != u'?') {
                out += ch;
                continue;
            }
            if (index >= params.size()) {
                out += ch;
                ++index;
                continue;
            }
            const QVariant &v = params[index++];
            if (v.isNull()) {
                out += QStringLiteral("NULL");
            } else if (v.userType() == qMetaTypeId<Currency>()) {
                out += QStringLiteral("CAST(CAST(? AS VARCHAR(32)) AS NUMERIC(18, 4))");
                bind << QVariant(v.value<Currency>().ToString());
            } else if (InteiroLargo(v)) {
                out += QStringLiteral("(CAST(? AS BIGINT))");
                bind << QVariant(v.toLongLong());
            } else {
                out += ch;
                bind << v;
            }
        }
    });
    return out;
}

QAtomicInt g_counter;

EDbError toDbError(const QSqlError &e, const QString &sql) {
    QString msg = e.databaseText().trimmed();
    if (msg.isEmpty())
        msg = e.text().trimmed();
    if (!e.driverText().isEmpty() && !msg.contains(e.driverText()))
        msg = e.driverText() + QStringLiteral(": ") + msg;
    bool ok = false;
    long code = e.nativeErrorCode().toLong(&ok);
    return EDbError(msg, ok ? code : 0, 0, sql);
}

TFieldDef defFromField(const QSqlField &f) {
    TFieldDef d;
    d.Name = f.name();
    d.Required = f.requiredStatus() == QSqlField::Required;
    d.Size = f.length() > 0 ? f.length() : 0;
    d.Scale = f.precision() > 0 ? f.precision() : 0;
    switch (f.metaType().id()) {
    case QMetaType::Int:
        d.DataType = TFieldType::ftInteger;
        break;
    case QMetaType::Short:
        d.DataType = TFieldType::ftSmallint;
        break;
    case QMetaType::LongLong:
        d.DataType = TFieldType::ftLargeint;
        break;
    case QMetaType::Double:
        d.DataType = d.Scale > 0 ? TFieldType::ftCurrency : TFieldType::ftFloat;
        break;
    case QMetaType::QDate:
        d.DataType = TFieldType::ftDate;
        break;
    case QMetaType::QTime:
        d.DataType = TFieldType::ftTime;
        break;
    case QMetaType::QDateTime:
        d.DataType = TFieldType::ftTimeStamp;
        break;
    case QMetaType::QByteArray:
        d.DataType = TFieldType::ftBlob;
        break;
    case QMetaType::Bool:
        d.DataType = TFieldType::ftBoolean;
        break;
    default:
        d.DataType = TFieldType::ftString;
        break;
    }
    return d;
}

// The output columns of a prepared statement as the engine describes them (`buf` holds them); null when
// the driver hands over no statement or the engine does not describe it.
const XSQLDA *describeOutputs(const QSqlQuery &q, std::vector<char> &buf) {
    const QVariant h = q.result() ? q.result()->handle() : QVariant();
    if (!h.isValid() || !h.constData() || h.metaType().sizeOf() != int(sizeof(isc_stmt_handle)))
        return nullptr;
    isc_stmt_handle stmt = *static_cast<const isc_stmt_handle *>(h.constData());
    if (!stmt)
        return nullptr;
    short room = 16;
    for (;;) {
        buf.assign(XSQLDA_LENGTH(room), 0);
        auto *da = reinterpret_cast<XSQLDA *>(buf.data());
        da->version = SQLDA_VERSION1;
        da->sqln = room;
        ISC_STATUS_ARRAY st;
        if (isc_dsql_describe(st, &stmt, 1, da))
            return nullptr;
        if (da->sqld <= da->sqln)
            return da;
        room = da->sqld;
    }
}

// The driver reports CHAR, VARCHAR and text blobs alike; the statement's own descriptor tells them apart.
void refineFromDescriptor(const QSqlQuery &q, QList<TDbColumn> &cols) {
    std::vector<char> buf;
    const XSQLDA *da = describeOutputs(q, buf);
    const int n = cols.size();
    if (!da || da->sqld < n)
        return;
    for (int i = 0; i < n; ++i) {
        const XSQLVAR &v = da->sqlvar[i];
        const int t = v.sqltype & ~1;
        TFieldDef &d = cols[i].Def;
        if (t == SQL_TEXT || t == SQL_VARYING)
            d.Size = v.sqllen / (v.sqlsubtype == 4 ? 4 : 1); // characters, not the UTF-8 bytes the driver tells
        if (t == SQL_TEXT)
            d.DataType = TFieldType::ftFixedChar;
        else if (t == SQL_BLOB)
            d.DataType = v.sqlsubtype == 1 ? TFieldType::ftMemo : TFieldType::ftBlob;
        else if ((t == SQL_SHORT || t == SQL_LONG || t == SQL_INT64) && v.sqlscale < 0) {
            d.DataType = TFieldType::ftCurrency;
            d.Scale = -v.sqlscale;
        }
        d.Origin = QString::fromUtf8(v.relname, v.relname_length).trimmed();
    }
}

// The driver hands a TIMESTAMP or a TIME over to the millisecond, dropping the tenth of a millisecond
// the engine keeps below it. Rows that may be written back need it (their moments are compared whole
// when saved): such a statement runs wrapped, each moment column followed by its own text, whose last
// digit is that tenth, after the columns the caller sees:
//   SELECT Q.*, CAST(Q."MOMENTO" AS VARCHAR(30)) FROM (<statement>) Q
// The statement is prepared as it stands first (nothing runs twice); it keeps its moments to the
// millisecond when it is no plain SELECT (a common table expression, a procedure), when it has no
// moment column, or when the engine refuses it wrapped (duplicate or unnamed columns, a lock clause)
// or describes its columns otherwise (a union's columns lose their table, whose definitions the driver
// reads the columns' sizes from). On success `q` is the wrapped statement, prepared, and `hidden`
// tells for each visible column the column of its text (-1: none).
bool prepareWithTenths(const QSqlDatabase &db, const QString &text, QSqlQuery &q, std::vector<int> &hidden) {
    static const QRegularExpression select(QStringLiteral(R"(^\s*SELECT\b)"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QString code = SqlCodeOnly(text);
    if (!select.match(code).hasMatch() || code.trimmed().endsWith(u';'))
        return false;
    std::vector<char> buf;
    const XSQLDA *da = describeOutputs(q, buf);
    if (!da || da->sqld <= 0)
        return false;
    const int n = da->sqld;
    QString extra;
    std::vector<int> at(size_t(n), -1);
    QSet<QByteArrayView> names; // a derived table's columns are named each once
    int k = 0;
    for (int i = 0; i < n; ++i) {
        const XSQLVAR &v = da->sqlvar[i];
        const QByteArrayView name(v.aliasname, v.aliasname_length);
        if (name.trimmed().isEmpty() || names.contains(name))
            return false;
        names.insert(name);
        const int t = v.sqltype & ~1;
        if (t != SQL_TIMESTAMP && t != SQL_TYPE_TIME)
            continue;
        QString alias = QString::fromUtf8(name);
        alias.replace(u'"', QStringLiteral("\"\""));
        extra += QStringLiteral(", CAST(Q.\"%1\" AS VARCHAR(30))").arg(alias);
        at[size_t(i)] = n + k++;
    }
    if (k == 0)
        return false;
    QSqlQuery w(db);
    w.setForwardOnly(true);
    w.setNumericalPrecisionPolicy(QSql::HighPrecision);
    // the line breaks keep a closing line comment of the statement from swallowing the wrapping
    if (!w.prepare(QStringLiteral("SELECT Q.*%1 FROM (\n%2\n) Q").arg(extra, text)))
        return false;
    std::vector<char> wbuf;
    const XSQLDA *wa = describeOutputs(w, wbuf);
    if (!wa || wa->sqld != n + k)
        return false;
    // the caller sees exactly the columns of the statement as it stands
    for (int i = 0; i < n; ++i) {
        const XSQLVAR &a = da->sqlvar[i], &b = wa->sqlvar[i];
        if ((a.sqltype & ~1) != (b.sqltype & ~1) || a.sqlscale != b.sqlscale || a.sqllen != b.sqllen ||
            a.sqlsubtype != b.sqlsubtype ||
            QByteArrayView(a.aliasname, a.aliasname_length) != QByteArrayView(b.aliasname, b.aliasname_length) ||
            QByteArrayView(a.sqlname, a.sqlname_length) != QByteArrayView(b.sqlname, b.sqlname_length) ||
            QByteArrayView(a.relname, a.relname_length) != QByteArrayView(b.relname, b.relname_length))
            return false;
    }
    for (int i = n; i < n + k; ++i)
        if ((wa->sqlvar[i].sqltype & ~1) != SQL_VARYING)
            return false;
    q = std::move(w);
    hidden = std::move(at);
    return true;
}

// The tenth of a millisecond at the end of the engine's text of a moment ("...:10.4567"); -1 when the
// text does not tell it.
int tenthOf(const QVariant &text) {
    const QString s = text.toString();
    const qsizetype dot = s.lastIndexOf(u'.');
    if (dot < 0 || s.size() - dot != 5 || !s.back().isDigit())
        return -1;
    return s.back().digitValue();
}

class QtCursor : public IDbCursor {
public:
    // `hidden`: for each column, the wrapped statement's column of its moment's text (empty: none).
    QtCursor(QSqlQuery &&q, const QString &sql, std::vector<int> &&hidden = {})
        : m_q(std::move(q)), m_sql(sql), m_procedure(IsExecuteProcedure(sql)), m_hidden(std::move(hidden)) {
        const QSqlRecord rec = m_q.record();
        // the texts of the moments come after the columns the caller sees
        const int visible = m_hidden.empty() ? rec.count() : int(m_hidden.size());
        for (int i = 0; i < visible && i < rec.count(); ++i) {
            TDbColumn c;
            c.Name = rec.fieldName(i);
            c.Def = defFromField(rec.field(i));
            m_cols.push_back(c);
        }
        refineFromDescriptor(m_q, m_cols);
        m_pools.resize(size_t(m_cols.size()));
    }
    const QList<TDbColumn> &Columns() const override { return m_cols; }
    bool Next() override {
        // a procedure's outputs are one row; the driver would hand it over again and again
        if (m_procedure && m_rows > 0)
            return false;
        if (m_q.next()) {
            ++m_rows;
            return true;
        }
        if (m_q.lastError().isValid())
            throw toDbError(m_q.lastError(), m_sql);
        return false;
    }
    void ReadInto(TCellWriter &out) override {
        const int n = m_cols.size();
        for (int i = 0; i < n; ++i) {
            QVariant v = m_q.value(i);
            if (v.isNull())
                continue; // the cell stays null
            switch (m_cols[i].Def.DataType) {
            case TFieldType::ftCurrency: {
                // High-precision policy gives the exact decimal text of NUMERIC columns.
                const auto c = Currency::Parse(v.toString());
                out.Money(i, c ? *c : Currency::FromDouble(v.toDouble()));
                break;
            }
            case TFieldType::ftFixedChar: {
                QString t = TDataValue::TrimFixedChar(v.toString());
                out.Text(i, out.IntoStore() ? std::move(t) : m_pools[size_t(i)].Share(std::move(t)));
                break;
            }
            case TFieldType::ftString:
                if (v.typeId() == QMetaType::QString)
                    out.Text(i, out.IntoStore() ? v.toString() : m_pools[size_t(i)].Share(v.toString()));
                else
                    out.Variant(i, std::move(v));
                break;
            case TFieldType::ftMemo:
                out.Text(i, v.typeId() == QMetaType::QByteArray ? QString::fromUtf8(v.toByteArray()) : v.toString());
                break;
            case TFieldType::ftBlob:
                out.Variant(i, QVariant(v.toByteArray()));
                break;
            case TFieldType::ftTimeStamp:
                if (v.typeId() == QMetaType::QDateTime) {
                    // the driver builds its date-times from the column's wall-clock date and time
                    // (a time the local clock skipped makes an invalid local date-time that still holds them)
                    const QDateTime &dt = *static_cast<const QDateTime *>(v.constData());
                    if (dt.date().isValid() && dt.time().isValid() && dt.timeSpec() == Qt::LocalTime) {
                        const int tenth = Tenth(i);
                        if (tenth < 0)
                            out.TimeStamp(i, dt.date(), dt.time());
                        else
                            out.TimeStamp(i, dt.date(), dt.time(), tenth);
                        break;
                    }
                }
                out.Variant(i, std::move(v));
                break;
            case TFieldType::ftTime:
                if (v.typeId() == QMetaType::QTime) {
                    const int tenth = Tenth(i);
                    if (tenth >= 0) {
                        out.Time(i, v.toTime(), tenth);
                        break;
                    }
                }
                out.Variant(i, std::move(v));
                break;
            default:
                out.Variant(i, std::move(v));
                break;
            }
        }
    }

private:
    // The tenth below the moment of column i, where the statement reads it (-1: not read).
    int Tenth(int i) const {
        if (size_t(i) >= m_hidden.size() || m_hidden[size_t(i)] < 0)
            return -1;
        return tenthOf(m_q.value(m_hidden[size_t(i)]));
    }

    QSqlQuery m_q;
    QString m_sql;
    bool m_procedure;
    std::vector<int> m_hidden;
    qint64 m_rows = 0;
    QList<TDbColumn> m_cols;
    std::vector<TTextPool<char16_t>> m_pools; // one per column
};

class QtSqlSession : public IDbSession {
public:
    QtSqlSession() : m_name(QStringLiteral("zuvgo_qt_%1").arg(g_counter.fetchAndAddRelaxed(1))) {}
    ~QtSqlSession() override {
        Close();
        QSqlDatabase::removeDatabase(m_name);
    }

    void Open(const TConnectionParams &p) override {
        Close();
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QIBASE")))
            throw EDbError(QStringLiteral("O driver QIBASE do Qt SQL não está instalado"), 0);
        QSqlDatabase db = QSqlDatabase::contains(m_name)
                              ? QSqlDatabase::database(m_name, false)
                              : QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), m_name);
        db.setHostName(p.Server.trimmed());
        if (!p.Server.trimmed().isEmpty())
            db.setPort(p.Port);
        db.setDatabaseName(p.Database);
        db.setUserName(p.User);
        db.setPassword(p.Password);
        // Qt's driver attaches in UTF8 whatever set is asked for (it knows no character-set option)
        // and converts every text itself; the statements run through the client calls on the same
        // attachment go in UTF8 too
        m_cod = TCodificacaoTexto::DoConjunto(QStringLiteral("UTF8"));
        if (!db.open()) {
            EDbError e = toDbError(db.lastError(), QString());
            db.setPassword(QString());
            throw e;
        }
        db.setPassword(QString());
        m_open = true;
    }

    void Close() noexcept override {
        if (!m_open)
            return;
        m_kept.clear();
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (m_inTx)
            db.commit();
        m_inTx = false;
        db.close();
        m_open = false;
    }

    bool IsOpen() const override { return m_open; }

    void Begin() override {
        m_kept.clear();
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (!db.transaction())
            throw toDbError(db.lastError(), QString());
        m_inTx = true;
    }
    void Commit() override {
        m_kept.clear();
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        m_inTx = false;
        if (!db.commit()) {
            EDbError e = toDbError(db.lastError(), QString());
            e.SetAtCommit(true);
            // a refused commit leaves the transaction open: nothing of it may be committed later
            db.rollback();
            throw e;
        }
    }
    // The driver forgets the transaction's handle when its commit fails.
    bool RefusedCommitNeedsNewAttachment() const override { return true; }

    void Rollback() override {
        m_kept.clear();
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        m_inTx = false;
        if (!db.rollback())
            throw toDbError(db.lastError(), QString());
    }

    void ExecImmediate(const QString &sql) override {
        if (!m_open)
            throw EDbError(QStringLiteral("Conexão fechada"), 335544721, 0, sql);
        if (ChangesMetadata(sql))
            m_kept.clear(); // kept statements would hold the definitions it changes
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        const bool own = !m_inTx;
        if (own && !db.transaction())
            throw toDbError(db.lastError(), sql);
        QSqlQuery q(db);
        // exec() of a plain text does no placeholder parsing, unlike prepare()
        if (!q.exec(sql)) {
            EDbError e = toDbError(q.lastError(), sql);
            if (own)
                db.rollback();
            throw e;
        }
        q.finish();
        if (own && !db.commit()) {
            EDbError e = toDbError(db.lastError(), sql);
            e.SetAtCommit(true);
            db.rollback();
            throw e;
        }
    }

    // The driver starts every transaction waiting for held rows: this one goes through the client calls
    // on the driver's own attachment.
    void ExecImmediateNoWait(const QString &sql) override {
        if (!m_open)
            throw EDbError(QStringLiteral("Conexão fechada"), 335544721, 0, sql);
        if (ChangesMetadata(sql))
            m_kept.clear();
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        const QVariant h = db.driver() ? db.driver()->handle() : QVariant();
        if (!h.isValid() || !h.constData() || h.metaType().sizeOf() != int(sizeof(isc_db_handle)))
            throw EDbError(QStringLiteral("O driver QIBASE do Qt SQL não expõe a conexão com o banco"), 0, 0,
                           sql);
        isc_db_handle handle = *static_cast<const isc_db_handle *>(h.constData());
        FbExecImmediate(&handle, sql, false, m_cod);
    }

    std::unique_ptr<IDbCursor> Run(const QString &sql, const QVector<QVariant> &params,
                                   long long *rowsAffected) override {
        return Execute(sql, params, rowsAffected, false);
    }
    std::unique_ptr<IDbCursor> RunToWriteBack(const QString &sql, const QVector<QVariant> &params) override {
        return Execute(sql, params, nullptr, true);
    }

    void SetStatementCache(int capacity) override {
        if (capacity == m_capacity)
            return;
        m_capacity = capacity;
        m_kept.clear();
    }

private:
    std::unique_ptr<IDbCursor> Execute(const QString &sql, const QVector<QVariant> &params,
                                       long long *rowsAffected, bool wholeMoments) {
        if (!m_open)
            throw EDbError(QStringLiteral("Conexão fechada"), 335544721, 0, sql);
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        QVector<QVariant> bind;
        const QString text = ParamsAsText(sql, params, bind);
        const bool define = ChangesMetadata(sql);
        if (define)
            m_kept.clear(); // compiled on the definitions it changes
        // A statement run for its effect is kept compiled while the session keeps statements, within
        // the transaction it was compiled in: the driver's statement holds that transaction's handle,
        // which no longer stands once the transaction ends.
        const bool keep = m_capacity > 0 && m_inTx && rowsAffected && !wholeMoments && !define;
        if (keep) {
            auto it = std::find_if(m_kept.begin(), m_kept.end(), [&](const auto &k) { return k.first == text; });
            if (it == m_kept.end()) {
                auto q = std::make_unique<QSqlQuery>(db);
                q->setForwardOnly(true);
                q->setNumericalPrecisionPolicy(QSql::HighPrecision);
                if (!q->prepare(text))
                    throw toDbError(q->lastError(), sql);
                m_kept.emplace_front(text, std::move(q));
                while (int(m_kept.size()) > m_capacity)
                    m_kept.pop_back();
            } else if (it != m_kept.begin()) {
                m_kept.splice(m_kept.begin(), m_kept, it);
            }
            QSqlQuery &q = *m_kept.front().second;
            for (int i = 0; i < bind.size(); ++i)
                q.bindValue(i, bind[i]);
            if (!q.exec()) {
                EDbError e = toDbError(q.lastError(), sql);
                m_kept.pop_front(); // a statement whose run failed is not kept
                throw e;
            }
            *rowsAffected = RowsAffected(sql, q);
            return std::make_unique<TEmptyDbCursor>();
        }
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.setNumericalPrecisionPolicy(QSql::HighPrecision);
        if (!q.prepare(text))
            throw toDbError(q.lastError(), sql);
        std::vector<int> hidden;
        if (wholeMoments && !rowsAffected)
            prepareWithTenths(db, text, q, hidden);
        for (int i = 0; i < bind.size(); ++i)
            q.bindValue(i, bind[i]);
        if (!q.exec())
            throw toDbError(q.lastError(), sql);
        if (rowsAffected) {
            *rowsAffected = RowsAffected(sql, q);
            return std::make_unique<TEmptyDbCursor>();
        }
        return std::make_unique<QtCursor>(std::move(q), sql, std::move(hidden));
    }

    static long long RowsAffected(const QString &sql, QSqlQuery &q) {
        static const QRegularExpression dml(QStringLiteral(R"(^\s*(INSERT|UPDATE|DELETE|MERGE|UPDATE\s+OR\s+INSERT)\b)"),
                                            QRegularExpression::CaseInsensitiveOption);
        // the driver warns on statements without a row count (DDL, procedures)
        return dml.match(sql).hasMatch() ? q.numRowsAffected() : 0;
    }

    QString m_name;
    bool m_open = false;
    TCodificacaoTexto m_cod; // the statements run through the client calls go in the session's set
    bool m_inTx = false;
    int m_capacity = 0;
    std::list<std::pair<QString, std::unique_ptr<QSqlQuery>>> m_kept; // most recently run first
};

} // namespace

std::unique_ptr<IDbSession> CreateQtSqlSession() {
    return std::make_unique<QtSqlSession>();
}
std::unique_ptr<IDbSession> CreateSociSession();

std::unique_ptr<IDbSession> CreateDbSession(TDbBackend backend) {
    PrepareTimeConversions();
    if (backend == TDbBackend::QtSql)
        return CreateQtSqlSession();
    return CreateSociSession();
}
