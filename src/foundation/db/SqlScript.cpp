#include "foundation/db/SqlScript.h"

#include "foundation/db/FDConnection.h"

#include <QFile>
#include <QRegularExpression>

QStringList TSqlScript::Split(const QString &script) {
    QStringList out;
    QString term = QStringLiteral(";");
    QString cur;
    const int n = script.size();
    static const QRegularExpression setTerm(QStringLiteral(R"(^\s*SET\s+TERM\s+(\S+)\s*$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    auto flush = [&]() {
        QString s = cur.trimmed();
        cur.clear();
        if (s.isEmpty())
            return;
        auto m = setTerm.match(s);
        if (m.hasMatch()) {
            term = m.captured(1);
            return;
        }
        out << s;
    };
    for (int i = 0; i < n;) {
        const QChar c = script[i];
        if (c == '\'' || c == '"') {
            int j = i + 1;
            while (j < n) {
                if (script[j] == c) {
                    if (j + 1 < n && script[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            cur += script.mid(i, j - i + 1);
            i = j + 1;
        } else if (c == '-' && i + 1 < n && script[i + 1] == '-') {
            int j = script.indexOf('\n', i);
            if (j < 0)
                j = n;
            i = j;
        } else if (c == '/' && i + 1 < n && script[i + 1] == '*') {
            int j = script.indexOf(QLatin1String("*/"), i + 2);
            i = j < 0 ? n : j + 2;
        } else if (script.mid(i, term.size()) == term) {
            // "SET TERM ^ ;" itself ends with the old terminator
            flush();
            i += term.size();
        } else {
            cur += c;
            ++i;
        }
    }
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
        ++k;
        if (isqlOnly.match(s).hasMatch())
            continue;
        try {
            conn.ExecDirect(s);
        } catch (const EDbError &e) {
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
