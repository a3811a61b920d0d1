#include "foundation/db/DbDriver.h"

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
    const int n = sql.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = sql[i];
        if (c == '\'' || c == '"') {
            int j = i + 1;
            while (j < n) {
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            out += sql.mid(i, j - i + 1);
            i = j;
        } else if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
            int j = sql.indexOf('\n', i);
            if (j < 0)
                j = n - 1;
            out += sql.mid(i, j - i + 1);
            i = j;
        } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
            int j = sql.indexOf(QLatin1String("*/"), i + 2);
            j = j < 0 ? n - 1 : j + 1;
            out += sql.mid(i, j - i + 1);
            i = j;
        } else if (c == ':' && i + 1 < n && (sql[i + 1].isLetter() || sql[i + 1] == '_')) {
            // inside PSQL bodies ":VAR" is a variable; callers do not run such bodies with params
            int j = i + 1;
            while (j < n && (sql[j].isLetterOrNumber() || sql[j] == '_' || sql[j] == '$'))
                ++j;
            names << sql.mid(i + 1, j - i - 1);
            out += '?';
            i = j - 1;
        } else {
            out += c;
        }
    }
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
