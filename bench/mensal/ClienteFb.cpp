/*
 * Times raw reads by making every call a plain C client makes and reducing the data to one running
 * sum. The constructor attaches once; Busca and Plano then each start a transaction, prepare, do
 * their work, drop the statement and commit, leaving only the attachment between calls. Busca
 * sizes its descriptors from what the engine describes, binds buffers to them and fetches row by
 * row, going through LeBlob for blob columns. All calls write to the one status vector in TEstado,
 * so a failure has to be printed before the next call overwrites it.
 */
#include "ClienteFb.h"

#include "foundation/db/DbDriver.h"

#include <QDate>
#include <QDateTime>
#include <QFile>

#include <ibase.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace bench {

namespace {

// Guards the sums of the values read from being optimised away.
volatile qint64 g_soma = 0;

// The vector zeroes the block, but version and sqln must be set before the engine sees it: sqln is
// the number of slots available, sqld the number the engine reports as needed.
std::vector<char> NovoSqlda(int n) {
    std::vector<char> b(XSQLDA_LENGTH(n));
    auto *da = reinterpret_cast<XSQLDA *>(b.data());
    da->version = SQLDA_VERSION1;
    da->sqln = short(n);
    return b;
}

// The pointer looks into the vector's own storage, so it must be taken again after the buffer is
// replaced.
XSQLDA *Da(std::vector<char> &b) {
    return reinterpret_cast<XSQLDA *>(b.data());
}

// A parameter's value as the text the engine converts to the parameter's type.
QByteArray TextoParametro(const QVariant &v) {
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate().toString(Qt::ISODate).toUtf8();
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")).toUtf8();
    case QMetaType::Bool:
        return v.toBool() ? "1" : "0";
    default:
        // the connection travels in WIN1252, as the generation's does
        return v.toString().toLatin1();
    }
}

} // namespace

struct TClienteFb::TEstado {
    ISC_STATUS_ARRAY st{};
    isc_db_handle db = 0;
    // An error is a vector that starts with 1 followed by a nonzero code. This only prints and
    // reports; the caller chooses its own return value.
    bool Falhou(const char *onde) {
        if (st[0] == 1 && st[1]) {
            std::fprintf(stderr, "cliente Firebird (%s): ", onde);
            isc_print_status(st);
            return true;
        }
        return false;
    }
    // Reads a blob whole, as the query layer does.
    qint64 LeBlob(isc_tr_handle &tr, ISC_QUAD *id) {
        isc_blob_handle b = 0;
        if (isc_open_blob2(st, &db, &tr, &b, id, 0, nullptr))
            return 0;
        char buf[8192];
        unsigned short lidos = 0;
        qint64 soma = 0;
        for (;;) {
            // isc_segment means the segment is larger than buf and more of it follows, so the loop
            // goes on: a 20,000-byte segment arrives as 8192, 8192 and 3616 bytes. Any other
            // nonzero code, end of blob included, stops it.
            const ISC_STATUS r = isc_get_segment(st, &b, &lidos, sizeof buf, buf);
            if (r != 0 && r != isc_segment)
                break;
            soma += lidos + (lidos ? buf[0] : 0);
        }
        isc_close_blob(st, &b);
        return soma;
    }
};

TClienteFb::TClienteFb(const QString &banco) : m_(new TEstado) {
    PrepareTimeConversions();
    std::string dpb(1, char(isc_dpb_version1));
    // Each item is a tag, one length byte and the value, so a value may have at most 255 bytes.
    // "SYSDBA" becomes the tag, 6 and six letters: 8 bytes.
    auto item = [&](char tag, const std::string &v) {
        dpb += tag;
        dpb += char(v.size());
        dpb += v;
    };
    item(isc_dpb_user_name, "SYSDBA");
    item(isc_dpb_lc_ctype, "WIN1252");
    const QByteArray arquivo = QFile::encodeName(banco);
    isc_attach_database(m_->st, 0, arquivo.constData(), &m_->db, short(dpb.size()), dpb.data());
    // A failed attach does not throw: db stays 0, which makes Busca return -1, Plano return an
    // empty text and the destructor skip the detach.
    m_->Falhou("conexão");
}

TClienteFb::~TClienteFb() {
    if (m_->db)
        isc_detach_database(m_->st, &m_->db);
    delete m_;
}

qint64 TClienteFb::Busca(const QString &sql, const QVariantMap &params) {
    if (!m_->db)
        return -1;
    QStringList nomes;
    const QByteArray texto = RewriteNamedParams(sql, nomes).toUtf8();
    std::vector<QByteArray> valores;
    std::vector<bool> nulos;
    // Value i is bound to input slot i below, so both lists follow the order of nomes. A name
    // absent from params leaves an invalid QVariant, which is sent as NULL.
    for (const QString &n : nomes) {
        QVariant v;
        for (auto it = params.constBegin(); it != params.constEnd(); ++it)
            if (it.key().compare(n, Qt::CaseInsensitive) == 0) {
                v = it.value();
                break;
            }
        nulos.push_back(v.isNull());
        valores.push_back(TextoParametro(v));
    }
    ISC_STATUS *st = m_->st;
    isc_tr_handle tr = 0;
    static char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version,
                         isc_tpb_wait};
    if (isc_start_transaction(st, &tr, 1, &m_->db, short(sizeof tpb), tpb)) {
        m_->Falhou("transação");
        return -1;
    }
    isc_stmt_handle stmt = 0;
    isc_dsql_allocate_statement(st, &m_->db, &stmt);
    std::vector<char> saidaBuf = NovoSqlda(32);
    // Stays -1 unless execution succeeds, so a statement without rows (0) differs from one that
    // failed to prepare or execute.
    qint64 linhas = -1;
    if (isc_dsql_prepare(st, &tr, &stmt, 0, texto.constData(), SQL_DIALECT_V6, Da(saidaBuf)) == 0) {
        // With 40 columns, sqld is 40 against 32 slots: the descriptor is made again with 40 and
        // described anew. saida is taken only after this, as the old storage is gone.
        if (Da(saidaBuf)->sqld > Da(saidaBuf)->sqln) {
            saidaBuf = NovoSqlda(Da(saidaBuf)->sqld);
            isc_dsql_describe(st, &stmt, SQL_DIALECT_V6, Da(saidaBuf));
        }
        XSQLDA *saida = Da(saidaBuf);
        // the parameters as text, each converted by the engine
        std::vector<char> entradaBuf = NovoSqlda(std::max<int>(1, int(valores.size())));
        XSQLDA *entrada = Da(entradaBuf);
        isc_dsql_describe_bind(st, &stmt, SQL_DIALECT_V6, entrada);
        std::vector<short> indEntrada(valores.size());
        for (int i = 0; i < entrada->sqld && size_t(i) < valores.size(); ++i) {
            XSQLVAR &v = entrada->sqlvar[i];
            // The added 1 marks the slot as nullable, which makes the engine look at sqlind, where
            // -1 means NULL. Subtype and scale described for the parameter's own type are cleared
            // because the slot now carries text.
            v.sqltype = SQL_TEXT + 1;
            v.sqlsubtype = 0;
            v.sqlscale = 0;
            // Points into valores, which must stay unchanged until the execute.
            v.sqldata = valores[size_t(i)].data();
            v.sqllen = short(valores[size_t(i)].size());
            indEntrada[size_t(i)] = nulos[size_t(i)] ? -1 : 0;
            v.sqlind = &indEntrada[size_t(i)];
        }
        std::vector<std::vector<char>> bufs(size_t(saida->sqld));
        std::vector<short> inds(size_t(saida->sqld));
        for (int i = 0; i < saida->sqld; ++i) {
            XSQLVAR &v = saida->sqlvar[i];
            // A VARCHAR's sqllen leaves out its two-byte length prefix: VARCHAR(10) in WIN1252
            // needs 12 bytes and gets 18.
            bufs[size_t(i)].resize(size_t(v.sqllen) + 8);
            v.sqldata = bufs[size_t(i)].data();
            v.sqlind = &inds[size_t(i)];
        }
        if (isc_dsql_execute(st, &tr, &stmt, SQL_DIALECT_V6, entrada->sqld ? entrada : nullptr) == 0) {
            linhas = 0;
            qint64 soma = 0;
            ISC_STATUS r;
            while ((r = isc_dsql_fetch(st, &stmt, SQL_DIALECT_V6, saida)) == 0) {
                for (int i = 0; i < saida->sqld; ++i) {
                    const XSQLVAR &v = saida->sqlvar[i];
                    if ((v.sqltype & 1) && *v.sqlind == -1)
                        continue;
                    std::tm tm;
                    // The low bit is only the nullable flag: a nullable VARCHAR comes as 449 and
                    // must match SQL_VARYING, 448.
                    switch (v.sqltype & ~1) {
                    case SQL_SHORT:
                        soma += *reinterpret_cast<short *>(v.sqldata);
                        break;
                    // Integers are added unscaled: 12.50 in a NUMERIC(9,2) adds 1250.
                    case SQL_LONG:
                        soma += *reinterpret_cast<ISC_LONG *>(v.sqldata);
                        break;
                    case SQL_INT64:
                        soma += *reinterpret_cast<ISC_INT64 *>(v.sqldata);
                        break;
                    case SQL_FLOAT:
                        soma += qint64(*reinterpret_cast<float *>(v.sqldata));
                        break;
                    case SQL_DOUBLE:
                        soma += qint64(*reinterpret_cast<double *>(v.sqldata));
                        break;
                    case SQL_VARYING: {
                        // The length comes first and the text starts at byte 2: "Ab" adds 2 + 65 =
                        // 67.
                        const unsigned short n = *reinterpret_cast<unsigned short *>(v.sqldata);
                        soma += n + (n ? v.sqldata[2] : 0);
                        break;
                    }
                    case SQL_TEXT:
                        soma += v.sqldata[0];
                        break;
                    case SQL_TYPE_DATE:
                        isc_decode_sql_date(reinterpret_cast<ISC_DATE *>(v.sqldata), &tm);
                        soma += tm.tm_mday;
                        break;
                    case SQL_TYPE_TIME:
                        isc_decode_sql_time(reinterpret_cast<ISC_TIME *>(v.sqldata), &tm);
                        soma += tm.tm_sec;
                        break;
                    case SQL_TIMESTAMP:
                        isc_decode_timestamp(reinterpret_cast<ISC_TIMESTAMP *>(v.sqldata), &tm);
                        soma += tm.tm_sec;
                        break;
                    case SQL_BLOB:
                        // The row holds only the blob's id, so its content is read here, while tr
                        // is still open.
                        soma += m_->LeBlob(tr, reinterpret_cast<ISC_QUAD *>(v.sqldata));
                        break;
                    default:
                        soma += v.sqldata[0];
                        break;
                    }
                }
                ++linhas;
            }
            // 100 is the fetch's end of rows; any other code discards the partial count.
            if (r != 100) {
                m_->Falhou("leitura");
                linhas = -1;
            }
            g_soma = g_soma + soma;
        } else {
            m_->Falhou("execução");
        }
    } else {
        m_->Falhou("preparação");
    }
    // Reached on success and failure alike, after any error was printed, since these calls reuse
    // st.
    isc_dsql_free_statement(st, &stmt, DSQL_drop);
    isc_commit_transaction(st, &tr);
    return linhas;
}

QString TClienteFb::Plano(const QString &sql) {
    if (!m_->db)
        return {};
    QStringList nomes;
    const QByteArray texto = RewriteNamedParams(sql, nomes).toUtf8();
    ISC_STATUS *st = m_->st;
    isc_tr_handle tr = 0;
    static char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version,
                         isc_tpb_wait};
    if (isc_start_transaction(st, &tr, 1, &m_->db, short(sizeof tpb), tpb))
        return {};
    isc_stmt_handle stmt = 0;
    isc_dsql_allocate_statement(st, &m_->db, &stmt);
    QString plano;
    // No output descriptor and no parameter values are needed, as nothing is executed.
    if (isc_dsql_prepare(st, &tr, &stmt, 0, texto.constData(), SQL_DIALECT_V6, nullptr) == 0) {
        static char pedido[] = {isc_info_sql_get_plan};
        // 32767 is the largest size that fits the call's short length.
        std::vector<char> buf(32767, 0);
        if (isc_dsql_sql_info(st, &stmt, sizeof pedido, pedido, short(buf.size()), buf.data()) == 0 &&
            buf[0] == isc_info_sql_get_plan) {
            // The answer is the item byte, a two-byte length with the low byte first, then the
            // text at offset 3: bytes 44 and 1 give 44 + 256 = 300 characters.
            const int n = isc_vax_integer(buf.data() + 1, 2);
            plano = QString::fromUtf8(buf.data() + 3, n).trimmed();
        }
    } else {
        m_->Falhou("preparação do plano");
    }
    isc_dsql_free_statement(st, &stmt, DSQL_drop);
    isc_commit_transaction(st, &tr);
    return plano;
}

} // namespace bench
