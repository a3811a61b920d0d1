/*
 * Cuts a SQL script into statements and sends them to a connection one by one. RunFile reads the
 * text and hands it to Run, which splits the whole script before executing anything. Execution
 * stops at the first statement that raises EDbError.
 */
#include "foundation/db/SqlScript.h"

#include "foundation/db/FDConnection.h"
#include "foundation/db/SqlText.h"

#include <QFile>
#include <QRegularExpression>

QStringList TSqlScript::Split(const QString &script) {
    QStringList out;
    QString term = QStringLiteral(";");
    QString cur;
    static const QRegularExpression setTerm(QStringLiteral(R"(^\s*SET\s+TERM\s+(\S+)\s*$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    // Blank pieces are dropped, so ";;" adds no statement.
    auto flush = [&]() {
        QString s = cur.trimmed();
        cur.clear();
        if (s.isEmpty())
            return;
        auto m = setTerm.match(s);
        // With "SET TERM ^ ;" the piece is "SET TERM ^", so "^" ends the statements that follow
        // and the directive itself is never returned.
        if (m.hasMatch()) {
            term = m.captured(1);
            return;
        }
        out << s;
    };
    ScanSql(script, [&](TSqlRun kind, qsizetype from, qsizetype to) {
        if (kind == TSqlRun::Comment) {
            // comments are not sent; they still part the words around them
            cur += script[to - 1] == '\n' ? QLatin1Char('\n') : QLatin1Char(' ');
            return;
        }
        // Copied whole, so a terminator inside quotes does not split the statement.
        if (kind == TSqlRun::Quoted) {
            cur += QStringView(script).mid(from, to - from);
            return;
        }
        for (qsizetype i = from; i < to;) {
            if (QStringView(script).mid(i, term.size()) == term) {
                // "SET TERM ^ ;" itself ends with the old terminator
                flush();
                i += term.size();
            } else {
                cur += script[i];
                ++i;
            }
        }
    });
    // The last statement may lack a terminator.
    flush();
    return out;
}

void TSqlScript::Run(TFDConnection &conn, const QString &script, const QString &scriptName) {
    const QStringList stmts = Split(script);
    static const QRegularExpression isqlOnly(
        QStringLiteral(
            R"(^(SET\s+(SQL\s+DIALECT|NAMES|AUTODDL|ECHO|LIST|STATS)\b.*|COMMIT(\s+WORK)?|CONNECT\b.*|CREATE\s+DATABASE\b.*)$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    int k = 0;
    for (const QString &s : stmts) {
        // Counts skipped statements too, but not SET TERM, which Split has already removed.
        ++k;
        if (isqlOnly.match(s).hasMatch())
            continue;
        try {
            conn.ExecDirect(s);
        } catch (const EDbError &e) {
            // The message shows at most 200 characters of the statement, while the exception also
            // carries the full text and both original error codes.
            throw EDbError(QStringLiteral("Erro no script %1, comando %2: %3\n%4")
                               .arg(scriptName.isEmpty() ? QStringLiteral("SQL") : scriptName)
                               .arg(k)
                               .arg(e.Message(), s.left(200)),
                           e.GdsCode(), e.SqlCode(), s);
        }
    }
}

void TSqlScript::RunFile(TFDConnection &conn, const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw EDbError(QStringLiteral("Não foi possível ler o script %1").arg(path));
    Run(conn, QString::fromUtf8(f.readAll()), path);
}
