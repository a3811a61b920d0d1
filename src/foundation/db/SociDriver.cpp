// Back end A: SOCI with its Firebird back end. Scaled integers (NUMERIC/DECIMAL) and blobs are read
// from the statement's native descriptor so money stays exact and binary blobs keep every byte.
#include "foundation/data/DataValue.h"
#include "foundation/db/CodificacaoTexto.h"
#include "foundation/db/DbDriver.h"
#include "foundation/db/FbNativo.h"
#include "foundation/db/SqlText.h"
#include "foundation/db/TextPool.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <ibase.h>
#include <soci/firebird/soci-firebird.h>
#include <soci/soci.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <list>
#include <memory>
#include <optional>

namespace {

// `cod`: the connection's character set, which the engine's messages come in.
EDbError toDbError(const std::exception &e, const QString &sql, const TCodificacaoTexto &cod = {}) {
    long gds = 0;
    if (auto *fe = dynamic_cast<const soci::firebird_soci_error *>(&e)) {
        for (size_t i = 0; i + 1 < fe->status_.size(); ++i) {
            if (fe->status_[i] == isc_arg_gds) {
                gds = long(fe->status_[i + 1]);
                break;
            }
        }
    }
    QString msg = cod.Decodifica(e.what(), qsizetype(std::strlen(e.what()))).trimmed();
    return EDbError(msg, gds, 0, sql);
}

// SOCI's Firebird back end splits the connect string at blanks, and reads a value that begins with a
// double quote up to the next double quote, with no escape. A value with blanks, or beginning with a
// quote, goes in quotes; one of those that holds a quote itself cannot be written at all (nothing).
std::optional<QString> quoteConnValue(const QString &v) {
    if (!v.contains(' ') && !v.contains('\t') && !v.startsWith('"'))
        return v;
    if (v.contains('"'))
        return std::nullopt;
    return '"' + v + '"';
}

TFieldDef defFromSqlVar(const XSQLVAR &v, const QString &name, const TCodificacaoTexto &cod) {
    TFieldDef d;
    d.Name = name;
    const int t = v.sqltype & ~1;
    d.Required = !(v.sqltype & 1);
    switch (t) {
    case SQL_TEXT:
        d.DataType = TFieldType::ftFixedChar;
        d.Size = v.sqllen / (v.sqlsubtype == 4 ? 4 : 1);
        break;
    case SQL_VARYING:
        d.DataType = TFieldType::ftString;
        d.Size = v.sqllen / (v.sqlsubtype == 4 ? 4 : 1);
        break;
    case SQL_SHORT:
        d.DataType = v.sqlscale < 0 ? TFieldType::ftCurrency : TFieldType::ftSmallint;
        break;
    case SQL_LONG:
        d.DataType = v.sqlscale < 0 ? TFieldType::ftCurrency : TFieldType::ftInteger;
        break;
    case SQL_INT64:
        d.DataType = v.sqlscale < 0 ? TFieldType::ftCurrency : TFieldType::ftLargeint;
        break;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        d.DataType = TFieldType::ftFloat;
        break;
    case SQL_TIMESTAMP:
        d.DataType = TFieldType::ftTimeStamp;
        break;
    case SQL_TYPE_DATE:
        d.DataType = TFieldType::ftDate;
        break;
    case SQL_TYPE_TIME:
        d.DataType = TFieldType::ftTime;
        break;
    case SQL_BLOB:
        d.DataType = v.sqlsubtype == 1 ? TFieldType::ftMemo : TFieldType::ftBlob;
        break;
    case SQL_BOOLEAN:
        d.DataType = TFieldType::ftBoolean;
        break;
    default:
        d.DataType = TFieldType::ftString;
        break;
    }
    d.Scale = v.sqlscale < 0 ? -v.sqlscale : 0;
    d.Origin = cod.Decodifica(v.relname, v.relname_length).trimmed();
    return d;
}

// How a parameter goes to SOCI, from the value's type and the parameter's descriptor: 'b' blob,
// 'c' amount (exact text), 'i' int, 'l' long long, 'd' double, 't' date and time, 'y' bytes, 's' text.
char ParamKind(const QVariant &v, const XSQLVAR *pv) {
    if (pv && (pv->sqltype & ~1) == SQL_BLOB)
        return 'b';
    const int t = v.userType();
    if (t == qMetaTypeId<Currency>())
        return 'c';
    switch (t) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Bool:
        return 'i';
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Long:
        return 'l';
    case QMetaType::Double:
    case QMetaType::Float:
        return 'd';
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QTime:
        return 't';
    case QMetaType::QByteArray:
        return 'y';
    default:
        return 's';
    }
}

// The text of a date or moment for a parameter of that type: a date alone for a DATE, the time of day
// for a TIME, else the date and time with the milliseconds.
constexpr short kMomentTextLength = 32;
QString MomentText(const QVariant &v, int tipo) {
    if (v.userType() == QMetaType::QTime)
        return v.toTime().toString(QStringLiteral("HH:mm:ss.zzz"));
    // the date and time as the wall clock reads them (a date alone is its midnight): a midnight the
    // local clock skipped (the first day of summer time) is neither moved to the hour after nor lost
    QDate d;
    QTime t(0, 0);
    if (v.userType() == QMetaType::QDate) {
        d = v.toDate();
    } else {
        const QDateTime dt = v.toDateTime();
        d = dt.date();
        t = dt.time();
    }
    if (!d.isValid() || !t.isValid())
        return QString();
    if (tipo == SQL_TYPE_DATE)
        return d.toString(QStringLiteral("yyyy-MM-dd"));
    if (tipo == SQL_TYPE_TIME)
        return t.toString(QStringLiteral("HH:mm:ss.zzz"));
    return d.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') + t.toString(QStringLiteral("HH:mm:ss.zzz"));
}

// Values bound to one statement; deques keep their addresses stable for SOCI, which reads each holder
// when the statement is executed, so a statement run again takes new values of the same kinds in them.
struct Binds {
    std::deque<std::string> strings;
    std::deque<int> ints;
    std::deque<long long> longs;
    std::deque<double> doubles;
    std::deque<soci::indicator> inds;
    std::deque<soci::blob> blobs;
    std::string kinds;          // ParamKind of each parameter
    std::vector<int> types;     // the type the engine described for each parameter
    std::vector<void *> holders; // the holder of each parameter
};

// A whole number for an integer parameter (SMALLINT, INTEGER, or a numeric stored in one) must fit it:
// the client library would store it cut to the parameter's bits (3000000000 as -1294967296) where the
// engine refuses a value that does not fit its column.
void ConfereInteiro(qint64 valor, const XSQLVAR *pv) {
    if (!pv)
        return;
    const int tipo = pv->sqltype & ~1;
    if (tipo != SQL_SHORT && tipo != SQL_LONG)
        return;
    const qint64 limite = tipo == SQL_SHORT ? 32767 : 2147483647;
    qint64 escala = 1;
    for (int i = 0; i < -int(pv->sqlscale); ++i)
        escala *= 10;
    if (valor > limite / escala || valor < (-limite - 1) / escala)
        throw EDbError(QStringLiteral("Estouro numérico: o valor %1 não cabe no campo inteiro (%2) a que foi "
                                      "passado.")
                           .arg(valor)
                           .arg(tipo == SQL_SHORT ? QStringLiteral("SMALLINT") : QStringLiteral("INTEGER")),
                       335544321, -802);
}

// Writes a value into the holder of its kind (a blob is written when bound).
// `tipo`: the type the engine described for the parameter (a moment's parameter is rebound as text).
// `cod`: the bytes a text goes in.
void StoreParam(char kind, void *holder, soci::indicator &ind, const QVariant &v, const XSQLVAR *pv, int tipo,
                const TCodificacaoTexto &cod) {
    ind = v.isNull() ? soci::i_null : soci::i_ok;
    switch (kind) {
    case 'c': {
        // Exact text; to a scaled numeric of fewer decimals it goes rounded to them, halves away from
        // zero (the client library refuses more decimals than the parameter's scale).
        Currency c = v.value<Currency>();
        QString texto = c.ToString();
        const int tipo = pv ? (pv->sqltype & ~1) : 0;
        if (pv && (tipo == SQL_SHORT || tipo == SQL_LONG || tipo == SQL_INT64) && -pv->sqlscale < 4) {
            const int casas = qMax(0, -int(pv->sqlscale));
            texto = c.Round(casas).ToString();
            texto.chop(casas == 0 ? 5 : 4 - casas); // "2.6800" -> "2.68", "3.0000" -> "3"
        }
        *static_cast<std::string *>(holder) = texto.toStdString();
        break;
    }
    case 'i':
        if (!v.isNull())
            ConfereInteiro(v.toInt(), pv);
        *static_cast<int *>(holder) = v.toInt();
        break;
    case 'l':
        if (!v.isNull())
            ConfereInteiro(v.toLongLong(), pv);
        *static_cast<long long *>(holder) = v.toLongLong();
        break;
    case 'd':
        *static_cast<double *>(holder) = v.toDouble();
        break;
    case 't':
        *static_cast<std::string *>(holder) = MomentText(v, tipo).toStdString();
        break;
    case 'y':
        *static_cast<std::string *>(holder) = v.toByteArray().toStdString();
        break;
    default:
        *static_cast<std::string *>(holder) = v.isNull() ? std::string() : cod.Codifica(v.toString()).toStdString();
        break;
    }
}

// Parameters are bound after prepare, so blob parameters (files and memo texts) get a blob holder.
void bindParam(soci::statement &st, soci::session &session, Binds &b, const QVariant &v, const XSQLVAR *pv,
               const TCodificacaoTexto &cod) {
    const char kind = ParamKind(v, pv);
    const int tipo = pv ? (pv->sqltype & ~1) : 0;
    b.types.push_back(tipo);
    b.inds.push_back(v.isNull() ? soci::i_null : soci::i_ok);
    soci::indicator &ind = b.inds.back();
    b.kinds += kind;
    void *holder = nullptr;
    switch (kind) {
    case 'b': {
        b.blobs.emplace_back(session);
        soci::blob &bl = b.blobs.back();
        if (!v.isNull()) {
            // a text into a text blob goes in the connection's character set
            const QByteArray bytes = v.userType() == QMetaType::QByteArray ? v.toByteArray()
                                     : pv && pv->sqlsubtype == 1      ? cod.Codifica(v.toString())
                                                                      : v.toString().toUtf8();
            if (!bytes.isEmpty())
                bl.write(0, bytes.constData(), std::size_t(bytes.size()));
        }
        st.exchange(soci::use(bl, ind));
        b.holders.push_back(&bl);
        return;
    }
    case 'i':
        b.ints.push_back(0);
        holder = &b.ints.back();
        st.exchange(soci::use(b.ints.back(), ind));
        break;
    case 'l':
        b.longs.push_back(0);
        holder = &b.longs.back();
        st.exchange(soci::use(b.longs.back(), ind));
        break;
    case 'd':
        b.doubles.push_back(0);
        holder = &b.doubles.back();
        st.exchange(soci::use(b.doubles.back(), ind));
        break;
    case 't':
        // a moment goes as the engine's own text, which keeps its milliseconds (SOCI's std::tm has
        // whole seconds); the engine converts it to the parameter's type
        if (pv) {
            auto *var = const_cast<XSQLVAR *>(pv);
            var->sqltype = SQL_VARYING | 1;
            var->sqlsubtype = 0;
            var->sqllen = kMomentTextLength;
            var->sqlscale = 0;
        }
        [[fallthrough]];
    default:
        b.strings.emplace_back();
        holder = &b.strings.back();
        st.exchange(soci::use(b.strings.back(), ind));
        break;
    }
    StoreParam(kind, holder, ind, v, pv, tipo, cod);
    b.holders.push_back(holder);
}

const XSQLVAR *ParamVar(const XSQLDA *in, int k) {
    return in && k < in->sqld ? &in->sqlvar[k] : nullptr;
}

// Integer columns read from the descriptor's buffer as stored (a scaled one gives its unscaled digits).
qint64 rawInteger(const XSQLVAR &v) {
    switch (v.sqltype & ~1) {
    case SQL_SHORT:
        return *reinterpret_cast<const short *>(v.sqldata);
    case SQL_LONG:
        return *reinterpret_cast<const ISC_LONG *>(v.sqldata);
    default:
        return *reinterpret_cast<const ISC_INT64 *>(v.sqldata);
    }
}

double rawFloat(const XSQLVAR &v) {
    if ((v.sqltype & ~1) == SQL_FLOAT)
        return double(*reinterpret_cast<const float *>(v.sqldata));
    return *reinterpret_cast<const double *>(v.sqldata);
}

// The session's transaction handle, which SOCI keeps to itself (its accessor is not exported): a
// procedure's outputs come back only from the execute call, which needs it. Explicit instantiation
// may name a private member.
isc_tr_handle soci::firebird_session_backend::*transactionMember();
template <isc_tr_handle soci::firebird_session_backend::*M> struct TransactionMember {
    friend isc_tr_handle soci::firebird_session_backend::*transactionMember() { return M; }
};
template struct TransactionMember<&soci::firebird_session_backend::trhp_>;

// The fetch indicators of a statement, which SOCI sizes when it prepares.
std::vector<std::vector<soci::indicator>> soci::firebird_statement_backend::*indicatorsMember();
template <std::vector<std::vector<soci::indicator>> soci::firebird_statement_backend::*M> struct IndicatorsMember {
    friend std::vector<std::vector<soci::indicator>> soci::firebird_statement_backend::*indicatorsMember() {
        return M;
    }
};
template struct IndicatorsMember<&soci::firebird_statement_backend::inds_>;

// Frees the statement's handle here, so that SOCI's own clean-up (run from destructors, where an
// error ends the process) has nothing left to free on an attachment that is gone.
void freeStatementHandle(soci::statement &st) noexcept {
    auto *be = static_cast<soci::firebird_statement_backend *>(st.get_backend());
    if (!be || !be->stmtp_)
        return;
    ISC_STATUS_ARRAY status;
    if (isc_dsql_free_statement(status, &be->stmtp_, DSQL_drop))
        be->stmtp_ = 0;
}

// A descriptor of `n` columns (malloc'ed: SOCI frees it).
XSQLDA *descriptor(XSQLDA *d, short n) {
    void *p = d ? std::realloc(d, XSQLDA_LENGTH(n)) : std::malloc(XSQLDA_LENGTH(n));
    if (!p)
        throw std::bad_alloc();
    d = static_cast<XSQLDA *>(p);
    d->sqln = n;
    d->version = SQLDA_VERSION1;
    return d;
}

// SOCI compiles every statement twice, the first time only to learn whether it is DDL or a procedure
// to rewrite, neither of which is asked of it here: the statement is compiled once, into the
// descriptors SOCI then binds and fetches with, as SOCI's own prepare leaves them.
void prepareOnce(soci::statement &st, soci::session &s, const QString &sql, const TCodificacaoTexto &cod) {
    st.alloc();
    auto *sb = static_cast<soci::firebird_session_backend *>(s.get_backend());
    isc_tr_handle *tr = &(sb->*transactionMember());
    const QByteArray text = cod.Codifica(sql);
    if (!*tr) {
        st.prepare(text.toStdString()); // SOCI starts the transaction it compiles in
        return;
    }
    auto *be = static_cast<soci::firebird_statement_backend *>(st.get_backend());
    ISC_STATUS_ARRAY status;
    const auto confere = [&](ISC_STATUS erro) {
        if (erro)
            throw FbStatusError(status, sql, cod);
    };
    // a descriptor with fewer places than the engine describes is grown and described again
    const auto completa = [&](XSQLDA *&d, decltype(&isc_dsql_describe) descreve) {
        if (d->sqln < d->sqld) {
            d = descriptor(d, d->sqld);
            confere(descreve(status, &be->stmtp_, SQL_DIALECT_V6, d));
        }
    };
    be->sqldap_ = descriptor(be->sqldap_, 10);
    confere(isc_dsql_prepare(status, tr, &be->stmtp_, 0, text.constData(), SQL_DIALECT_V6, be->sqldap_));
    completa(be->sqldap_, &isc_dsql_describe);
    be->sqlda2p_ = descriptor(be->sqlda2p_, 10);
    confere(isc_dsql_describe_bind(status, &be->stmtp_, SQL_DIALECT_V6, be->sqlda2p_));
    completa(be->sqlda2p_, &isc_dsql_describe_bind);
    auto &inds = be->*indicatorsMember();
    inds.clear();
    inds.resize(size_t(be->sqldap_->sqld));
}

// One compiled statement with its parameters bound and, for a query, its result columns received into
// typed holders chosen from the statement's descriptor (SOCI's dynamic rows refuse blob columns);
// scaled integers are read raw from the descriptor. Executed at once, or kept and run again with new
// values of the same kinds.
class SociStatement : public IDbCursor {
public:
    // `exec`: a statement run for its effect (its rows affected counted), no result columns bound.
    SociStatement(soci::session &s, const QString &sql, const QVector<QVariant> &params, bool exec,
                  TCodificacaoTexto cod)
        : m_st(s), m_sql(sql), m_exec(exec), m_cod(cod) {
        try {
            Prepare(s, sql, params);
        } catch (...) {
            freeStatementHandle(m_st);
            throw;
        }
    }

    ~SociStatement() override { freeStatementHandle(m_st); }

    const QString &Sql() const { return m_sql; }
    bool ForEffect() const { return m_exec; }
    // A statement with blob parameters writes each blob when bound, and the blobs of a result are
    // closed with their statement, inside the transaction that read them: neither is run again.
    bool Reusable() const { return m_binds.kinds.find('b') == std::string::npos && m_blobs.empty(); }

    // The values take the places of the bound ones; false when their kinds differ from those bound.
    bool Rebind(const QVector<QVariant> &params) {
        auto *be = static_cast<soci::firebird_statement_backend *>(m_st.get_backend());
        if (m_procedure) {
            if (params.size() != (be->sqlda2p_ ? be->sqlda2p_->sqld : 0))
                return false;
            BindProcedureInputs(be->sqlda2p_, params);
            return true;
        }
        if (params.size() != qsizetype(m_binds.kinds.size()) || !Reusable())
            return false;
        for (int k = 0; k < params.size(); ++k)
            if (ParamKind(params[k], ParamVar(be->sqlda2p_, k)) != m_binds.kinds[size_t(k)])
                return false;
        for (int k = 0; k < params.size(); ++k)
            StoreParam(m_binds.kinds[size_t(k)], m_binds.holders[size_t(k)], m_binds.inds[size_t(k)], params[k],
                       ParamVar(be->sqlda2p_, k), m_binds.types[size_t(k)], m_cod);
        return true;
    }

    // Runs the statement with the values bound; for one run for its effect, the rows it affected.
    void Execute(long long *rowsAffected) {
        m_done = false;
        if (m_exec) {
            m_st.execute(true);
            // DDL and EXECUTE PROCEDURE have no row count
            if (rowsAffected) {
                try {
                    *rowsAffected = m_st.get_affected_rows();
                } catch (const soci::soci_error &) {
                    *rowsAffected = 0;
                }
            }
            return;
        }
        m_pools.clear();
        m_pools.resize(m_strings.size());
        if (m_procedure) {
            // A procedure hands its outputs to the execute call itself; there is no cursor to fetch.
            auto *be = static_cast<soci::firebird_statement_backend *>(m_st.get_backend());
            auto *sb = m_sessionBackend;
            ISC_STATUS_ARRAY status;
            XSQLDA *in = be->sqlda2p_ && be->sqlda2p_->sqld > 0 ? be->sqlda2p_ : nullptr;
            isc_tr_handle *tr = &(sb->*transactionMember());
            if (!*tr)
                throw EDbError(QStringLiteral("Procedimento executado fora de uma transação"), 0, 0, m_sql);
            if (isc_dsql_execute2(status, tr, &be->stmtp_, SQL_DIALECT_V6, in,
                                  m_cols.isEmpty() ? nullptr : m_sqlda))
                throw FbStatusError(status, m_sql, m_cod);
        } else {
            m_st.execute(false);
        }
    }

    // Done with its rows: the cursor is closed and the shared texts let go.
    void Idle() noexcept {
        auto *be = static_cast<soci::firebird_statement_backend *>(m_st.get_backend());
        if (!m_exec && !m_procedure && be && be->stmtp_) {
            ISC_STATUS_ARRAY status;
            isc_dsql_free_statement(status, &be->stmtp_, DSQL_close); // an already closed one refuses
        }
        m_pools.clear();
    }

    const QList<TDbColumn> &Columns() const override { return m_cols; }

    bool Next() override {
        if (m_cols.isEmpty())
            return false;
        if (m_procedure) {
            // the one row of outputs
            const bool first = !m_done;
            m_done = true;
            return first;
        }
        if (m_raw) {
            if (m_done)
                return false;
            ISC_STATUS_ARRAY status;
            const ISC_STATUS rc = isc_dsql_fetch(status, m_stmt, SQL_DIALECT_V6, m_sqlda);
            if (rc == 100) {
                m_done = true;
                return false;
            }
            if (rc != 0)
                throw FbStatusError(status, m_sql, m_cod);
            return true;
        }
        try {
            return m_st.fetch();
        } catch (const std::exception &e) {
            throw toDbError(e, m_sql, m_cod);
        }
    }

    void ReadInto(TCellWriter &out) override {
        const int n = m_cols.size();
        for (int i = 0; i < n; ++i) {
            const XSQLVAR &v = m_sqlda->sqlvar[i];
            if ((v.sqltype & 1) && v.sqlind && *v.sqlind == -1)
                continue; // the cell stays null
            const TFieldDef &d = m_cols[i].Def;
            const int slot = m_slot[i];
            switch (d.DataType) {
            case TFieldType::ftCurrency:
                out.Money(i, Currency::FromScaled(rawInteger(v), d.Scale));
                break;
            case TFieldType::ftBlob:
            case TFieldType::ftMemo: {
                soci::blob &b = m_blobs[std::size_t(slot)];
                QByteArray bytes;
                const std::size_t len = b.get_len();
                bytes.resize(qsizetype(len));
                if (len > 0)
                    b.read(0, bytes.data(), len);
                if (d.DataType == TFieldType::ftMemo)
                    out.Text(i, m_cod.Decodifica(bytes));
                else
                    out.Variant(i, QVariant(std::move(bytes)));
                break;
            }
            case TFieldType::ftBoolean:
                out.Boolean(i, m_raw ? *reinterpret_cast<const FB_BOOLEAN *>(v.sqldata) != 0 : m_ints[slot] != 0);
                break;
            case TFieldType::ftSmallint:
            case TFieldType::ftInteger:
                out.Int(i, m_raw ? int(rawInteger(v)) : m_ints[slot]);
                break;
            case TFieldType::ftLargeint:
                out.Int64(i, m_raw ? qlonglong(rawInteger(v)) : qlonglong(m_longs[slot]));
                break;
            case TFieldType::ftFloat:
                out.Double(i, m_raw ? rawFloat(v) : m_doubles[slot]);
                break;
            case TFieldType::ftDate:
            case TFieldType::ftTime:
            case TFieldType::ftTimeStamp: {
                // Firebird counts days from 1858-11-17 (Julian day 2400001) and time in 1/10000 s.
                constexpr qint64 kFirstDay = 2400001;
                QDate date;
                QTime time;
                int tenth = -1; // below the millisecond, where the engine's value is read whole
                const int t = v.sqltype & ~1;
                if (t == SQL_TIMESTAMP) {
                    const auto *ts = reinterpret_cast<const ISC_TIMESTAMP *>(v.sqldata);
                    date = QDate::fromJulianDay(ts->timestamp_date + kFirstDay);
                    time = QTime::fromMSecsSinceStartOfDay(int(ts->timestamp_time / 10));
                    tenth = int(ts->timestamp_time % 10);
                } else if (t == SQL_TYPE_DATE) {
                    date = QDate::fromJulianDay(*reinterpret_cast<const ISC_DATE *>(v.sqldata) + kFirstDay);
                    time = QTime(0, 0);
                } else if (t == SQL_TYPE_TIME) {
                    date = QDate(1899, 12, 30);
                    const ISC_TIME raw = *reinterpret_cast<const ISC_TIME *>(v.sqldata);
                    time = QTime::fromMSecsSinceStartOfDay(int(raw / 10));
                    tenth = int(raw % 10);
                } else {
                    const std::tm &tm = m_tms[slot];
                    date = QDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
                    time = QTime(tm.tm_hour, tm.tm_min, tm.tm_sec);
                }
                if (d.DataType == TFieldType::ftDate)
                    out.Date(i, date);
                else if (tenth < 0)
                    d.DataType == TFieldType::ftTime ? out.Time(i, time) : out.TimeStamp(i, date, time);
                else if (d.DataType == TFieldType::ftTime)
                    out.Time(i, time, tenth);
                else
                    out.TimeStamp(i, date, time, tenth);
                break;
            }
            case TFieldType::ftFixedChar: {
                const char *raw = m_raw ? v.sqldata : m_strings[slot].data();
                const qsizetype e = TDataValue::FixedCharLength(
                    raw, qsizetype(m_raw ? size_t(v.sqllen) : m_strings[slot].size()));
                Texto(out, i, slot, raw, e);
                break;
            }
            default:
                if (m_raw) {
                    // VARCHAR: a two-byte length, then the bytes
                    const char *text = v.sqldata + sizeof(short);
                    const auto len = qsizetype(*reinterpret_cast<const unsigned short *>(v.sqldata));
                    Texto(out, i, slot, text, len);
                } else {
                    const std::string &text = m_strings[slot];
                    Texto(out, i, slot, text.data(), qsizetype(text.size()));
                }
                break;
            }
        }
    }

private:
    // A text cell from the bytes of the connection's character set.
    void Texto(TCellWriter &out, int i, int slot, const char *bytes, qsizetype n) {
        if (m_cod.Utf8()) {
            out.TextUtf8(i, bytes, n, [&] { return m_pools[size_t(slot)].Get(bytes, n); });
            return;
        }
        const auto decodifica = [&] { return m_cod.Decodifica(bytes, n); };
        if (m_cod.SaoLatin1(bytes, n))
            out.TextLatin1(i, bytes, n, [&] { return m_pools[size_t(slot)].Get(bytes, n, decodifica); });
        else
            out.Text(i, out.IntoStore() ? decodifica() : m_pools[size_t(slot)].Get(bytes, n, decodifica));
    }

    void Prepare(soci::session &s, const QString &sql, const QVector<QVariant> &params) {
        m_sessionBackend = static_cast<soci::firebird_session_backend *>(s.get_backend());
        prepareOnce(m_st, s, sql, m_cod);
        auto *be = static_cast<soci::firebird_statement_backend *>(m_st.get_backend());
        m_stmt = &be->stmtp_;
        m_procedure = !m_exec && IsExecuteProcedure(sql);
        if (m_procedure) {
            BindProcedureInputs(be->sqlda2p_, params);
        } else {
            // Every parameter can carry a NULL: the engine reads the null indicator only of a
            // parameter marked nullable, and describes one for a NOT NULL column as not nullable,
            // so a NULL sent there would store whatever the data buffer held instead of being refused.
            if (be->sqlda2p_)
                for (int k = 0; k < be->sqlda2p_->sqld; ++k)
                    be->sqlda2p_->sqlvar[k].sqltype |= 1;
            for (int k = 0; k < params.size(); ++k)
                bindParam(m_st, s, m_binds, params[k], ParamVar(be->sqlda2p_, k), m_cod);
        }
        if (m_exec) {
            m_st.define_and_bind();
            return;
        }
        m_sqlda = be->sqldap_;
        const int n = m_sqlda ? m_sqlda->sqld : 0;
        m_kind.resize(n);
        m_inds.resize(n);
        for (int i = 0; i < n; ++i) {
            const XSQLVAR &v = m_sqlda->sqlvar[i];
            QString name = m_cod.Decodifica(v.aliasname, v.aliasname_length).trimmed();
            if (name.isEmpty())
                name = m_cod.Decodifica(v.sqlname, v.sqlname_length).trimmed();
            TDbColumn c;
            c.Name = name;
            c.Def = defFromSqlVar(v, name, m_cod);
            m_cols.push_back(c);
            switch (c.Def.DataType) {
            case TFieldType::ftSmallint:
            case TFieldType::ftInteger:
                m_kind[i] = 'i';
                m_ints.push_back(0);
                m_st.exchange(soci::into(m_ints.back(), m_inds[i]));
                break;
            case TFieldType::ftLargeint:
                m_kind[i] = 'l';
                m_longs.push_back(0);
                m_st.exchange(soci::into(m_longs.back(), m_inds[i]));
                break;
            case TFieldType::ftFloat:
            case TFieldType::ftCurrency:
                m_kind[i] = 'd';
                m_doubles.push_back(0);
                m_st.exchange(soci::into(m_doubles.back(), m_inds[i]));
                break;
            case TFieldType::ftDate:
            case TFieldType::ftTime:
            case TFieldType::ftTimeStamp:
                m_kind[i] = 't';
                m_tms.push_back(std::tm{});
                m_st.exchange(soci::into(m_tms.back(), m_inds[i]));
                break;
            case TFieldType::ftBlob:
            case TFieldType::ftMemo:
                m_kind[i] = 'b';
                m_blobs.emplace_back(s);
                m_st.exchange(soci::into(m_blobs.back(), m_inds[i]));
                break;
            case TFieldType::ftBoolean:
                m_kind[i] = 'i';
                m_ints.push_back(0);
                m_st.exchange(soci::into(m_ints.back(), m_inds[i]));
                break;
            default:
                m_kind[i] = 's';
                m_strings.push_back(std::string());
                m_st.exchange(soci::into(m_strings.back(), m_inds[i]));
                break;
            }
            m_slot.push_back(int(m_kind[i] == 'i'   ? m_ints.size() - 1
                                 : m_kind[i] == 'l' ? m_longs.size() - 1
                                 : m_kind[i] == 'd' ? m_doubles.size() - 1
                                 : m_kind[i] == 't' ? m_tms.size() - 1
                                 : m_kind[i] == 'b' ? m_blobs.size() - 1
                                                    : m_strings.size() - 1));
        }
        m_st.define_and_bind();
        // Rows of plain columns are fetched with the client library itself and read from the
        // descriptor's buffers (which SOCI allocated): SOCI's own fetch would first copy every value
        // into its holders. Results with blobs or unusual types go through SOCI's fetch.
        m_raw = n > 0;
        for (int i = 0; i < n && m_raw; ++i) {
            switch (m_sqlda->sqlvar[i].sqltype & ~1) {
            case SQL_TEXT:
            case SQL_VARYING:
            case SQL_SHORT:
            case SQL_LONG:
            case SQL_INT64:
            case SQL_FLOAT:
            case SQL_DOUBLE:
            case SQL_TIMESTAMP:
            case SQL_TYPE_DATE:
            case SQL_TYPE_TIME:
            case SQL_BOOLEAN:
                break;
            default:
                m_raw = false;
            }
        }
        if (m_procedure && n > 0 && !m_raw)
            throw EDbError(QStringLiteral("Procedimento com saída de tipo não suportado: %1").arg(sql), 0, 0,
                           sql);
    }

    // Inputs of a procedure go as text, which the engine converts to each parameter's type.
    void BindProcedureInputs(XSQLDA *in, const QVector<QVariant> &params) {
        const int n = in ? in->sqld : 0;
        if (params.size() != n)
            throw EDbError(
                QStringLiteral("O procedimento espera %1 parâmetros e recebeu %2").arg(n).arg(params.size()),
                0, 0, m_sql);
        m_procArgs.resize(size_t(n));
        m_procInds.assign(size_t(n), 0);
        for (int k = 0; k < n; ++k) {
            XSQLVAR &v = in->sqlvar[k];
            const QVariant &p = params[k];
            const int t = v.sqltype & ~1;
            QByteArray &text = m_procArgs[size_t(k)];
            if (p.userType() == qMetaTypeId<Currency>())
                text = p.value<Currency>().ToString().toUtf8();
            else if (p.typeId() == QMetaType::QDate)
                text = p.toDate().toString(QStringLiteral("yyyy-MM-dd")).toUtf8();
            else if (p.typeId() == QMetaType::QDateTime)
                text = p.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toUtf8();
            else if (p.typeId() == QMetaType::Bool)
                text = p.toBool() ? "1" : "0";
            else if (p.typeId() == QMetaType::Double)
                text = QByteArray::number(p.toDouble(), 'g', 17);
            else if (p.typeId() == QMetaType::QByteArray)
                text = p.toByteArray();
            else
                text = m_cod.Codifica(p.toString());
            m_procInds[size_t(k)] = p.isNull() ? -1 : 0;
            if (t != SQL_TEXT && t != SQL_VARYING)
                v.sqlsubtype = 0;
            v.sqltype = SQL_TEXT | 1;
            v.sqllen = short(text.size());
            v.sqldata = text.data();
            v.sqlind = &m_procInds[size_t(k)];
        }
    }

    soci::statement m_st;
    soci::firebird_session_backend *m_sessionBackend = nullptr;
    Binds m_binds;
    QString m_sql;
    bool m_exec = false;
    TCodificacaoTexto m_cod;
    XSQLDA *m_sqlda = nullptr;
    QList<TDbColumn> m_cols;
    std::vector<char> m_kind;
    std::vector<int> m_slot;
    std::vector<soci::indicator> m_inds;
    std::deque<int> m_ints;
    std::deque<long long> m_longs;
    std::deque<double> m_doubles;
    std::deque<std::tm> m_tms;
    std::deque<std::string> m_strings;
    std::vector<TTextPool<char>> m_pools; // one per text holder
    isc_stmt_handle *m_stmt = nullptr;
    bool m_raw = false; // rows fetched and read from the descriptor's buffers
    bool m_done = false;
    bool m_procedure = false; // EXECUTE PROCEDURE: outputs come with the execute call
    std::vector<QByteArray> m_procArgs;
    std::vector<short> m_procInds;
    std::deque<soci::blob> m_blobs;
};

// Statements kept for texts run again, the most recently run first: a statement is taken out while
// it runs (so a text run again before its rows were read is compiled anew) and handed back after.
class StatementCache {
public:
    explicit StatementCache(int capacity) : m_capacity(capacity) {}
    int Capacity() const { return m_capacity; }

    // The kept statement of the text with the values bound in it; null when none is kept, or when the
    // values' kinds differ from those it was compiled with (it is then given up).
    std::unique_ptr<SociStatement> Take(const QString &sql, bool exec, const QVector<QVariant> &params) {
        for (auto it = m_idle.begin(); it != m_idle.end(); ++it) {
            if ((*it)->ForEffect() != exec || (*it)->Sql() != sql)
                continue;
            std::unique_ptr<SociStatement> st = std::move(*it);
            m_idle.erase(it);
            if (!st->Rebind(params))
                return nullptr;
            return st;
        }
        return nullptr;
    }

    void Keep(std::unique_ptr<SociStatement> st) {
        if (m_capacity <= 0 || !st->Reusable())
            return;
        m_idle.push_front(std::move(st));
        while (int(m_idle.size()) > m_capacity)
            m_idle.pop_back();
    }

    int Kept() const { return int(m_idle.size()); }

private:
    int m_capacity;
    std::list<std::unique_ptr<SociStatement>> m_idle;
};

// The rows of a statement that goes back to its cache once they were read (or left unread), unless
// the cache was given up meanwhile (the session closed, definitions changed).
class KeptCursor : public IDbCursor {
public:
    KeptCursor(std::unique_ptr<SociStatement> st, std::weak_ptr<StatementCache> cache)
        : m_st(std::move(st)), m_cache(std::move(cache)) {}
    ~KeptCursor() override {
        m_st->Idle();
        if (auto cache = m_cache.lock(); cache && !m_failed)
            cache->Keep(std::move(m_st));
    }
    const QList<TDbColumn> &Columns() const override { return m_st->Columns(); }
    bool Next() override {
        try {
            return m_st->Next();
        } catch (...) {
            m_failed = true; // a statement whose fetch failed is not run again
            throw;
        }
    }
    void ReadInto(TCellWriter &out) override { m_st->ReadInto(out); }

private:
    std::unique_ptr<SociStatement> m_st;
    std::weak_ptr<StatementCache> m_cache;
    bool m_failed = false;
};

class SociSession : public IDbSession {
public:
    ~SociSession() override { Close(); }

    void Open(const TConnectionParams &p) override {
        Close();
        QString service =
            p.Server.trimmed().isEmpty()
                ? p.Database
                : QStringLiteral("%1/%2:%3").arg(p.Server.trimmed()).arg(p.Port).arg(p.Database);
        m_cod = TCodificacaoTexto::DoConjunto(p.CharSet);
        // The message of a value that cannot be written names the value's kind, never the value.
        auto escrito = [](const QString &v, const char *oQue) {
            const std::optional<QString> q = quoteConnValue(v);
            if (!q)
                throw EDbError(QStringLiteral("%1 da conexão tem aspas duplas junto com espaços (ou no "
                                              "início), o que esta conexão ao banco de dados não aceita.")
                                   .arg(QString::fromUtf8(oQue)));
            return *q;
        };
        QString cs = QStringLiteral("service=%1 user=%2 charset=%3")
                         .arg(escrito(service, "O banco de dados"), escrito(p.User, "O usuário"), p.CharSet);
        const QString senha =
            p.Password.isEmpty() ? QString() : QStringLiteral(" password=") + escrito(p.Password, "A senha");
        cs += senha;
        try {
            m_session = std::make_unique<soci::session>(soci::firebird, cs.toStdString());
        } catch (const std::exception &e) {
            m_session.reset();
            EDbError erro = toDbError(e, QString(), m_cod);
            // SOCI quotes the whole connect string in some of its messages: the password never
            // leaves in an error.
            if (senha.isEmpty() || !erro.Message().contains(senha))
                throw erro;
            QString texto = erro.Message();
            texto.replace(senha, QStringLiteral(" password=***"));
            throw EDbError(texto, erro.GdsCode(), erro.SqlCode(), erro.Sql());
        }
    }

    void Close() noexcept override {
        // the kept statements go first, while their attachment may still free them
        DropKept();
        if (!m_session)
            return;
        if (!Alive()) {
            // SOCI's Firebird session throws from inside its own destructors when the attachment is
            // gone (the process would end), so a dead session is let go without closing it.
            (void)m_session.release();
            return;
        }
        try {
            m_session->close(); // commits the open transaction
            m_session.reset();
        } catch (...) {
            // The attachment is gone: SOCI's session would throw again from its destructor, which
            // ends the process, so the dead session object is let go without destroying it.
            (void)m_session.release();
        }
    }

    bool IsOpen() const override { return m_session != nullptr; }

    bool Alive() const {
        auto *sb = static_cast<soci::firebird_session_backend *>(m_session->get_backend());
        if (!sb || !sb->dbhp_)
            return false;
        ISC_STATUS_ARRAY st;
        char items[] = {isc_info_ods_version, isc_info_end};
        char res[64];
        return isc_database_info(st, &sb->dbhp_, short(sizeof items), items, short(sizeof res), res) == 0;
    }

    void Begin() override {
        guard([&] { m_session->begin(); }, QString());
    }
    void Commit() override {
        try {
            guard([&] { m_session->commit(); }, QString());
        } catch (EDbError &e) {
            e.SetAtCommit(true);
            // a refused commit leaves the transaction open: nothing of it may be committed later
            try {
                m_session->rollback();
            } catch (...) {
            }
            throw;
        }
    }
    void Rollback() override {
        guard([&] { m_session->rollback(); }, QString());
    }

    void ExecImmediate(const QString &sql) override {
        if (!m_session)
            throw EDbError(QStringLiteral("Conexão fechada"), 335544721, 0, sql);
        // scripts and DDL: the definitions kept statements were compiled on may change
        DropKept();
        auto *sb = static_cast<soci::firebird_session_backend *>(m_session->get_backend());
        FbExecImmediate(&sb->dbhp_, sql, true, m_cod);
    }

    void ExecImmediateNoWait(const QString &sql) override {
        if (!m_session)
            throw EDbError(QStringLiteral("Conexão fechada"), 335544721, 0, sql);
        if (ChangesMetadata(sql))
            DropKept();
        auto *sb = static_cast<soci::firebird_session_backend *>(m_session->get_backend());
        FbExecImmediate(&sb->dbhp_, sql, false, m_cod);
    }

    std::unique_ptr<IDbCursor> Run(const QString &sql, const QVector<QVariant> &params,
                                   long long *rowsAffected) override {
        if (!m_session)
            throw EDbError(QStringLiteral("Conexão fechada"), 335544721, 0, sql);
        std::unique_ptr<IDbCursor> result;
        guard(
            [&] {
                const bool exec = rowsAffected != nullptr;
                bool keep = m_cache->Capacity() > 0;
                if (keep && ChangesMetadata(sql)) {
                    // statements compiled on the definitions it changes are given up, and it is not kept
                    DropKept();
                    keep = false;
                }
                std::unique_ptr<SociStatement> st = keep ? m_cache->Take(sql, exec, params) : nullptr;
                const bool kept = st != nullptr;
                if (!kept) {
                    st = std::make_unique<SociStatement>(*m_session, sql, params, exec, m_cod);
                    ++m_stats.Prepared;
                }
                st->Execute(rowsAffected); // a statement whose run failed is not kept
                if (kept)
                    ++m_stats.Reused;
                if (exec) {
                    if (keep)
                        m_cache->Keep(std::move(st));
                    result = std::make_unique<TEmptyDbCursor>();
                } else if (keep) {
                    result = std::make_unique<KeptCursor>(std::move(st), m_cache);
                } else {
                    result = std::move(st);
                }
            },
            sql);
        return result;
    }

    void SetStatementCache(int capacity) override {
        if (capacity == m_cache->Capacity())
            return;
        m_cache = std::make_shared<StatementCache>(capacity);
    }

    TStatementStats StatementStats() const override { return m_stats; }

private:
    template <class F> void guard(F &&f, const QString &sql) {
        try {
            f();
        } catch (const EDbError &) {
            throw;
        } catch (const std::exception &e) {
            throw toDbError(e, sql, m_cod);
        }
    }
    // Gives the kept statements up (a cursor still reading one lets it go when done).
    void DropKept() noexcept { m_cache = std::make_shared<StatementCache>(m_cache->Capacity()); }

    std::unique_ptr<soci::session> m_session;
    TCodificacaoTexto m_cod;
    std::shared_ptr<StatementCache> m_cache = std::make_shared<StatementCache>(0);
    TStatementStats m_stats;
};

} // namespace

std::unique_ptr<IDbSession> CreateSociSession() {
    return std::make_unique<SociSession>();
}
