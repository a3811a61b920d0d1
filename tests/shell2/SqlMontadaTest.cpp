// No SQL statement of the sources is assembled from data text: values go in as bound parameters, and
// what is spliced into a statement's text (.arg, +) is code of the program's own (identifiers and
// fragments from fixed lists, parameter names). The check reads each C++ statement whose literals form
// SQL and refuses
//  - a text spliced between SQL quotes ('%1') unless it is a constant of the program
//    (QLatin1String(c), QString::fromLatin1(c) of a fixed list, a literal);
//  - a spliced operand that reads data: a field, a query value, a widget's text, a parameter.
#include "foundation/db/PastasDoProjeto.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

struct TPedaco {
    bool literal;
    QString texto;
};
using TComando = QList<TPedaco>;

// The source cut into statements (at ';', '{' and '}' outside literals), each a run of string
// literals (their contents) and code; comments and preprocessor lines dropped.
QList<TComando> Comandos(const QString &s) {
    QList<TComando> out;
    TComando atual;
    QString codigo;
    auto fechaCodigo = [&] {
        if (!codigo.isEmpty())
            atual.append({false, codigo});
        codigo.clear();
    };
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = s[i], p = i + 1 < n ? s[i + 1] : QChar();
        if (c == u'/' && p == u'/') {
            const qsizetype f = s.indexOf(u'\n', i);
            i = f < 0 ? n : f;
        } else if (c == u'/' && p == u'*') {
            const qsizetype f = s.indexOf(QStringLiteral("*/"), i + 2);
            i = f < 0 ? n : f + 2;
        } else if (c == u'#' && (i == 0 || s[i - 1] == u'\n')) {
            qsizetype f = i;
            do {
                f = s.indexOf(u'\n', f + 1);
            } while (f > 0 && s[f - 1] == u'\\');
            i = f < 0 ? n : f;
        } else if (c == u'"') {
            QString t;
            qsizetype f = i + 1;
            while (f < n && s[f] != u'"' && s[f] != u'\n') {
                t += s[f];
                if (s[f] == u'\\' && f + 1 < n)
                    t += s[++f];
                ++f;
            }
            fechaCodigo();
            atual.append({true, t});
            i = f + 1;
        } else if (c == u'\'' && !(i > 0 && s[i - 1].isLetterOrNumber())) {
            qsizetype f = i + 1;
            while (f < n && s[f] != u'\'' && s[f] != u'\n')
                f += s[f] == u'\\' ? 2 : 1;
            codigo += QStringLiteral("'c'");
            i = f + 1;
        } else if (c == u';' || c == u'{' || c == u'}') {
            fechaCodigo();
            if (!atual.isEmpty())
                out.append(atual);
            atual.clear();
            ++i;
        } else {
            codigo += c;
            ++i;
        }
    }
    fechaCodigo();
    if (!atual.isEmpty())
        out.append(atual);
    return out;
}

// The arguments of the first call "(...)" beginning at `abre`, split at the top-level commas.
QStringList Argumentos(const QString &codigo, qsizetype abre) {
    QStringList args;
    QString a;
    int nivel = 0;
    for (qsizetype j = abre; j < codigo.size(); ++j) {
        const QChar c = codigo[j];
        if (c == u'(' || c == u'[') {
            if (nivel++ > 0)
                a += c;
        } else if (c == u')' || c == u']') {
            if (--nivel == 0) {
                args << a.trimmed();
                return args;
            }
            a += c;
        } else if (c == u',' && nivel == 1) {
            args << a.trimmed();
            a.clear();
        } else {
            a += c;
        }
    }
    return args;
}

// The operand after a '+' at `de`: up to the next top-level '+' or ',' or an unbalanced ')'.
QString Operando(const QString &codigo, qsizetype de) {
    int nivel = 0;
    qsizetype j = de;
    for (; j < codigo.size(); ++j) {
        const QChar c = codigo[j];
        if (c == u'(' || c == u'[')
            ++nivel;
        else if ((c == u')' || c == u']') && nivel-- == 0)
            break;
        else if ((c == u'+' || c == u',') && nivel == 0)
            break;
    }
    return codigo.mid(de, j - de).trimmed();
}

const QRegularExpression &ReSql() {
    static const QRegularExpression re(QStringLiteral("\\b(SELECT\\b.*\\bFROM|INSERT\\s+INTO|UPDATE\\s+\\w+("
                                                      "\\s+\\w+)?\\s+SET|DELETE\\s+FROM|EXECUTE\\s+"
                                                      "PROCEDURE|MERGE\\s+INTO)\\b"),
                                       QRegularExpression::DotMatchesEverythingOption);
    return re;
}

// Code that reads data: a field, a query or variant value, a widget's text, a parameter.
bool LeDados(const QString &codigo) {
    static const QRegularExpression re(QStringLiteral(
        "(\\.|->)\\s*(AsString|AsInteger|AsFloat|AsCurrency|AsDateTime|AsBoolean|toString|text|Value|value|"
        "Text|currentText|toPlainText)\\s*\\(|\\bFieldByName\\s*\\(|\\bFields\\s*\\(|\\bParamByName\\s*\\(|"
        "\\bTexto\\s*\\(|\\bqEnvironmentVariable\\s*\\(|\\bLer\\w*\\s*\\("));
    return re.match(codigo).hasMatch();
}

// A constant of the program: a literal, or an entry of a fixed list of literals made a text.
bool Constante(const QString &arg) {
    static const QRegularExpression re(QStringLiteral(
        "^(\"\"|(QLatin1String|QString::fromLatin1|QLatin1Char|QStringLiteral|QString::fromUtf8)\\s*\\(\\s*("
        "\"\"|[\\w\\.\\[\\]]+)\\s*\\))$"));
    return re.match(arg).hasMatch();
}

// The placeholders %1..%99 of an SQL literal, and which of them stand between SQL quotes.
// `aspas`: whether an SQL quote is open, carried from literal to literal of the statement.
void Marcadores(const QString &lit, bool &aspas, QList<int> &todos, QList<int> &entreAspas) {
    for (qsizetype i = 0; i < lit.size(); ++i) {
        if (lit[i] == u'\'') {
            aspas = !aspas;
        } else if (lit[i] == u'%' && i + 1 < lit.size() && lit[i + 1].isDigit() && lit[i + 1] != u'0') {
            int n = lit[i + 1].digitValue();
            if (i + 2 < lit.size() && lit[i + 2].isDigit())
                n = n * 10 + lit[i + 2].digitValue();
            if (!todos.contains(n))
                todos << n;
            if (aspas && !entreAspas.contains(n))
                entreAspas << n;
        }
    }
    std::sort(todos.begin(), todos.end());
}

// Operands spliced into statements that are constants of the program although the check cannot tell:
// (file, operand) with why.
const struct {
    const char *arquivo, *operando;
} kConstantes[] = {
    // the liquidation type of a branch of the fixed table Ramos()
    {"src/generation/writers/MensalLiquidacoes.cpp", "r.tipo"},
    // the code suffixes of the chart structure, two literals each
    {"src/registers/annex/RelCronograma.cpp", "sufixoTitulo"},
    {"src/registers/annex/RelCronograma.cpp", "sufixoCategoria"},
};

bool ConstanteConhecida(const QString &arquivo, const QString &operando) {
    for (const auto &k : kConstantes)
        if (arquivo.endsWith(QLatin1String(k.arquivo)) && operando == QLatin1String(k.operando))
            return true;
    return false;
}

// What the check finds in one source text (`arquivo`: its path, for the known constants).
QStringList Achados(const QString &fonte, const QString &arquivo = {}) {
    QStringList achados;
    for (const TComando &cmd : Comandos(fonte)) {
        // the statement's code with each literal as "" (its place kept), and its SQL text
        QString sql, codigo;
        QList<qsizetype> fimLiteral;
        for (const TPedaco &p : cmd) {
            if (p.literal) {
                sql += p.texto;
                codigo += QStringLiteral("\"\"");
                fimLiteral << codigo.size();
            } else {
                codigo += p.texto;
            }
        }
        if (!ReSql().match(sql).hasMatch())
            continue;
        const QString resumo = sql.simplified().left(70);
        auto recusa = [&](const QString &motivo, const QString &operando) {
            if (!ConstanteConhecida(arquivo, operando))
                achados << motivo.arg(operando, resumo);
        };
        bool aspas = false;
        int k = -1;
        for (const TPedaco &p : cmd) {
            if (!p.literal)
                continue;
            ++k;
            QList<int> todos, entreAspas;
            Marcadores(p.texto, aspas, todos, entreAspas);
            const QString depois = codigo.mid(fimLiteral[k]);
            // a literal that leaves an SQL quote open and is continued by a '+'
            static const QRegularExpression reMais(QStringLiteral("^[\\s\\)]*\\+"));
            const auto mais = reMais.match(depois);
            if (aspas && mais.hasMatch()) {
                const QString op = Operando(depois, mais.capturedEnd());
                if (!Constante(op))
                    recusa(QStringLiteral("texto somado entre aspas (%1): %2"), op);
            }
            if (entreAspas.isEmpty())
                continue;
            // the call that fills the literal follows it: "...")  .arg(a, b)
            static const QRegularExpression reArg(QStringLiteral("^[\\s\\)]*\\.arg\\s*\\("));
            const auto m = reArg.match(depois);
            if (!m.hasMatch()) {
                achados << QStringLiteral("texto entre aspas montado fora do comando: ") + resumo;
                continue;
            }
            const QStringList args = Argumentos(depois, m.capturedEnd() - 1);
            for (int n : entreAspas) {
                const QString arg = args.size() == 1 ? args[0] : args.value(int(todos.indexOf(n)));
                if (!Constante(arg))
                    recusa(QStringLiteral("texto entre aspas recebe %1: %2"), arg);
            }
        }
        // every .arg argument and every operand of a '+' that reads data
        static const QRegularExpression reCall(QStringLiteral("\\.arg\\s*\\("));
        for (auto it = reCall.globalMatch(codigo); it.hasNext();) {
            const auto m = it.next();
            for (const QString &arg : Argumentos(codigo, m.capturedEnd() - 1))
                if (LeDados(arg))
                    recusa(QStringLiteral("dado posto no texto do comando (%1): %2"), arg);
        }
        for (qsizetype j = codigo.indexOf(u'+'); j >= 0; j = codigo.indexOf(u'+', j + 1)) {
            if (j + 1 < codigo.size() && (codigo[j + 1] == u'+' || codigo[j + 1] == u'='))
                continue;
            const QString op = Operando(codigo, j + 1);
            // a query's result added to a text of its own is not part of the statement
            static const QRegularExpression reConsulta(
                QStringLiteral("\\b(ExecSQLScalar|ExecSQL|ForEachRow|Abrir|Open)\\s*\\("));
            if (LeDados(op) && !reConsulta.match(op).hasMatch())
                recusa(QStringLiteral("dado somado ao texto do comando (%1): %2"), op);
        }
    }
    return achados;
}

TEST(SqlMontadaTest, TheCheckFindsDataSplicedIntoAStatementAndLetsBoundValuesThrough) {
    const struct {
        const char *fonte;
        bool achado;
    } casos[] = {
        // values bound, identifiers from the program
        {"c.ExecSQL(\"UPDATE T SET A = :A WHERE DB = :DB\", {{\"A\", q.FieldByName(\"A\").Value()}});",
         false},
        {"q.SetSQL(QStringLiteral(\"SELECT %1 FROM T WHERE EMPRESA IN (%2)\").arg(coluna, ents));", false},
        {"s = QStringLiteral(\"SELECT CAST('%1' AS CHAR(1)) AS R FROM T\").arg(QLatin1String(tipo));", false},
        {"q.Open(QStringLiteral(\"SELECT A FROM T\") + filtro);", false},
        {"x = c->ExecSQLScalar(QStringLiteral(\"SELECT A FROM T\") + cliente).toString();", false},
        {"s = QStringLiteral(\"A LIKE '3.1%' OR B = 'F'%2\").arg(x); // not a statement", false},
        // data spliced into the text
        {"c.ExecSQL(QStringLiteral(\"DELETE FROM T WHERE NOME = '%1'\").arg(nome));", true},
        {"c.ExecSQL(QStringLiteral(\"SELECT A FROM T WHERE B = %1\").arg(q.FieldByName(\"B\").AsString()));",
         true},
        {"c.ExecSQL(\"UPDATE T SET A = 1 WHERE B = \" + edit->text());", true},
        {"q.SetSQL(\"SELECT * FROM T WHERE C = '\" + valor + \"'\");", true},
        {"q.SetSQL(\"SELECT * FROM T WHERE C = \" + Texto(q, \"C\"));", true},
        {"l = QStringLiteral(\"Script: \") + c->ExecSQLScalar(QStringLiteral(\"SELECT A FROM "
         "T\")).toString();",
         false},
    };
    for (const auto &c : casos)
        EXPECT_EQ(!Achados(QString::fromUtf8(c.fonte)).isEmpty(), c.achado) << c.fonte;
}

TEST(SqlMontadaTest, NoStatementOfTheSourcesIsAssembledFromDataText) {
    QStringList achados;
    int arquivos = 0;
    const QString raiz = QString::fromUtf8(PastaFonteDoProjeto());
    QDirIterator it(raiz + QStringLiteral("/src"), {"*.cpp", "*.h"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
        ++arquivos;
        for (const QString &a : Achados(QString::fromUtf8(f.readAll()), caminho))
            achados << caminho.mid(raiz.size() + 1) + QStringLiteral(": ") + a;
    }
    EXPECT_GT(arquivos, 100);
    EXPECT_TRUE(achados.isEmpty()) << achados.join(u'\n').toStdString();
}

} // namespace
