/*
 * Cuts SQL text into code, quoted and comment stretches in one left-to-right pass, and judges a
 * statement by its code alone. The two statement tests blank out literals and comments through the
 * scanner before matching the first keyword, so a leading comment cannot hide it. The last
 * function stands apart: it builds a SQL expression as text.
 */
#include "foundation/db/SqlText.h"

#include <QRegularExpression>

void ScanSql(const QString &sql, const std::function<void(TSqlRun, qsizetype, qsizetype)> &run) {
    const qsizetype n = sql.size();
    qsizetype code = 0; // start of the pending code stretch
    qsizetype i = 0;
    // Reports the code pending before a quoted or comment stretch first, skipping it when empty.
    // For a='x' the calls are Code [0,2), then Quoted [2,5).
    auto part = [&](TSqlRun kind, qsizetype from, qsizetype to) {
        if (code < from)
            run(TSqlRun::Code, code, from);
        run(kind, from, to);
        code = to;
    };
    while (i < n) {
        const QChar c = sql[i];
        if (c == '\'' || c == '"') {
            qsizetype j = i + 1;
            while (j < n) {
                if (sql[j] == c) {
                    // A doubled quote is an escaped one and does not close the literal: 'it''s' is
                    // one stretch, [0,7).
                    if (j + 1 < n && sql[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            const qsizetype end = j < n ? j + 1 : n;
            part(TSqlRun::Quoted, i, end);
            i = end;
        } else if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
            const qsizetype j = sql.indexOf('\n', i);
            const qsizetype end = j < 0 ? n : j + 1;
            part(TSqlRun::Comment, i, end);
            i = end;
        } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
            const qsizetype j = sql.indexOf(QLatin1String("*/"), i + 2);
            const qsizetype end = j < 0 ? n : j + 2;
            part(TSqlRun::Comment, i, end);
            i = end;
        } else {
            ++i;
        }
    }
    if (code < n)
        run(TSqlRun::Code, code, n);
}

QString SqlCodeOnly(const QString &sql) {
    QString out;
    out.reserve(sql.size());
    ScanSql(sql, [&](TSqlRun kind, qsizetype from, qsizetype to) {
        if (kind == TSqlRun::Code)
            out += QStringView(sql).mid(from, to - from);
        else
            out += QLatin1Char(' ');
    });
    return out;
}

bool IsExecuteProcedure(const QString &sql) {
    static const QRegularExpression re(QStringLiteral(R"(^\s*EXECUTE\s+PROCEDURE\b)"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(SqlCodeOnly(sql)).hasMatch();
}

bool ChangesMetadata(const QString &sql) {
    static const QRegularExpression re(
        QStringLiteral(R"(^\s*(CREATE|ALTER|DROP|RECREATE|DECLARE|COMMENT|GRANT|REVOKE|SET)\b)"),
        QRegularExpression::CaseInsensitiveOption);
    return re.match(SqlCodeOnly(sql)).hasMatch();
}

QString SqlInteiroDoTexto(const QString &coluna) {
    // up to 18 digits, every one of which a BIGINT holds: a longer text would stop the statement at the cast
    return QStringLiteral("CASE WHEN TRIM(%1) SIMILAR TO '[0-9]{1,18}' THEN CAST(TRIM(%1) AS BIGINT) END")
        .arg(coluna);
}
