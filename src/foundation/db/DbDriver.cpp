#include "foundation/db/DbDriver.h"

#include "foundation/db/SqlText.h"

#include <QRegularExpression>

#include <cstdlib>
#include <ctime>

QString BackendName(TDbBackend b) {
    return b == TDbBackend::QtSql ? QStringLiteral("qtsql") : QStringLiteral("soci");
}

TDbBackend BackendFromName(const QString &name) {
    return name.trimmed().compare(QLatin1String("qtsql"), Qt::CaseInsensitive) == 0 ? TDbBackend::QtSql
                                                                                    : TDbBackend::Soci;
}

QString TConnectionParams::Describe() const {
    if (Server.trimmed().isEmpty())
        return Database;
    return QStringLiteral("%1/%2:%3").arg(Server).arg(Port).arg(Database);
}

bool EDbError::IsLockConflict() const {
    return m_gds == 335544345 /* isc_lock_conflict */ || m_gds == 335544336 /* isc_deadlock */ ||
           m_gds == 335544451 /* isc_update_conflict */;
}

bool EDbError::IsConnectionLost() const {
    switch (m_gds) {
    case 335544721: // isc_network_error
    case 335544741: // isc_lost_db_connection
    case 335544856: // isc_att_shutdown
    case 335544528: // isc_shutdown
    case 335544648: // isc_conn_lost
    case 335544726: // isc_net_read_err
    case 335544727: // isc_net_write_err
    case 335545106: // isc_att_shut_killed
        return true;
    default:
        break;
    }
    static const QRegularExpression lost(
        QStringLiteral("connection shutdown|connection lost|network error|Error (reading|writing) data|"
                       "database .* shutdown|Killed by database administrator|attachment .* shut"),
        QRegularExpression::CaseInsensitiveOption);
    return lost.match(Message()).hasMatch();
}

QString RewriteNamedParams(const QString &sql, QStringList &names) {
    names.clear();
    QString out;
    out.reserve(sql.size());
    ScanSql(sql, [&](TSqlRun kind, qsizetype from, qsizetype to) {
        if (kind != TSqlRun::Code) {
            out += QStringView(sql).mid(from, to - from);
            return;
        }
        for (qsizetype i = from; i < to; ++i) {
            const QChar c = sql[i];
            if (c == ':' && i + 1 < to && (sql[i + 1].isLetter() || sql[i + 1] == '_')) {
                // inside PSQL bodies ":VAR" is a variable; callers do not run such bodies with params
                qsizetype j = i + 1;
                while (j < to && (sql[j].isLetterOrNumber() || sql[j] == '_' || sql[j] == '$'))
                    ++j;
                names << sql.mid(i + 1, j - i - 1);
                out += '?';
                i = j - 1;
            } else {
                out += c;
            }
        }
    });
    return out;
}

void PrepareTimeConversions() {
    // Without TZ, glibc checks /etc/localtime with a stat() on every local-time conversion; reading a
    // million dates then costs more than fetching them. Naming the zone file once keeps the same zone.
    static const bool done = [] {
        if (!std::getenv("TZ"))
            setenv("TZ", ":/etc/localtime", 0);
        tzset();
        return true;
    }();
    (void)done;
}
