/*
 * Turns filter text into a tree once and then evaluates that tree against each row it is given.
 * The constructor runs the text through the lexer and the recursive descent parser, so syntax
 * errors surface there. Bind then replaces field names with positions in the field list, and
 * Matches walks the tree for one row and reduces the result to pass or fail. Nodes are changed by
 * parsing and binding, while evaluation just reads them. Bind must come before Matches, because an
 * unbound field reads as NULL.
 */
#include "foundation/data/FilterExpression.h"

#include "foundation/data/DataValue.h"

#include <vector>

// One tree node; op decides which members matter and what kids holds. Or, And, Cmp, Like and Arith
// have two kids, Not, IsNull and Neg have one. In keeps the tested value in kid 0 and the list
// items after it, and Func keeps its arguments in order.
struct TFilterExpression::Node {
    enum Op { Literal, Field, Or, And, Not, Cmp, IsNull, Like, In, Func, Arith, Neg };
    enum CmpOp { Eq, Ne, Lt, Gt, Le, Ge };
    Op op = Literal;
    QVariant value; // literal
    // Marks a NULL written in the filter. Its value is an invalid QVariant, just like a field that
    // happens to be null, so compare needs this flag to tell the two apart.
    bool nullLiteral = false;
    QString name; // field or function name (upper case for functions)
    // Index into the row, filled by bindNode; -1 means unresolved and evaluates to NULL.
    int field = -1;
    // Copied from the field definition at bind time, so evaluation can ignore the blanks that pad
    // CHAR values without looking at the definitions again.
    bool fixedChar = false;
    int cmp = Eq;        // CmpOp, or the arithmetic operator character
    bool negate = false; // IS NOT NULL, NOT LIKE, NOT IN
    int pos = 0;         // position in the text, for messages
    std::vector<std::unique_ptr<Node>> kids;
};

using Node = TFilterExpression::Node;

namespace {
// Quoted is a field name in brackets or double quotes, String is text in apostrophes. Keywords
// arrive as plain Ident and are recognised by the parser.
enum class Tok { End, Ident, Quoted, String, Number, Symbol };

struct Token {
    Tok kind = Tok::End;
    QString text; // identifier / literal / symbol
    int pos = 0;  // 1-based
};

// Common exit for lexer, parser and binding errors. It throws and is marked noreturn, which is why
// callers have no return after it.
[[noreturn]] void fail(const QString &expr, const QString &reason) {
    throw EDatabaseError(QStringLiteral("Erro no filtro \"%1\": %2").arg(expr, reason));
}

// Keeps a reference to the text, so the string must outlive the lexer.
class Lexer {
public:
    Lexer(const QString &s) : m_s(s) {}

    // The list ends with an End token even for blank text. The parser's peek and take rely on that
    // last element to stay within the vector.
    std::vector<Token> Run() {
        std::vector<Token> out;
        const int n = int(m_s.size());
        int i = 0;
        while (true) {
            while (i < n && m_s.at(i).isSpace())
                ++i;
            Token t;
            t.pos = i + 1;
            if (i >= n) {
                out.push_back(t);
                return out;
            }
            const QChar c = m_s.at(i);
            if (c == QLatin1Char('\'')) {
                QString v;
                ++i;
                bool closed = false;
                while (i < n) {
                    if (m_s.at(i) == QLatin1Char('\'')) {
                        // Two apostrophes in a row stand for one inside the text, so 'a''b' yields
                        // a'b. Both are skipped together, otherwise the second would be taken as
                        // the end of the literal.
                        if (i + 1 < n && m_s.at(i + 1) == QLatin1Char('\'')) {
                            v += QLatin1Char('\'');
                            i += 2;
                            continue;
                        }
                        ++i;
                        closed = true;
                        break;
                    }
                    v += m_s.at(i++);
                }
                if (!closed)
                    fail(m_s,
                         QStringLiteral("texto sem o apóstrofo final a partir da posição %1").arg(t.pos));
                t.kind = Tok::String;
                t.text = v;
            } else if (c == QLatin1Char('[') || c == QLatin1Char('"')) {
                // The name runs to the first closing character, with no escape for it, and loses
                // its outer blanks: [ Total ] gives Total.
                const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : QLatin1Char('"');
                const int end = int(m_s.indexOf(close, i + 1));
                if (end < 0)
                    fail(m_s, QStringLiteral("nome de campo sem o '%1' final a partir da posição %2")
                                  .arg(close)
                                  .arg(t.pos));
                t.kind = Tok::Quoted;
                t.text = m_s.mid(i + 1, end - i - 1).trimmed();
                if (t.text.isEmpty())
                    fail(m_s, QStringLiteral("nome de campo vazio na posição %1").arg(t.pos));
                i = end + 1;
            } else if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < n && m_s.at(i + 1).isDigit())) {
                // Reads digits, an optional point and optional digits, so 12, 1.5 and .5 are
                // accepted. A sign is not part of the number; the parser handles it as an
                // operator.
                int j = i;
                while (j < n && m_s.at(j).isDigit())
                    ++j;
                if (j < n && m_s.at(j) == QLatin1Char('.')) {
                    ++j;
                    while (j < n && m_s.at(j).isDigit())
                        ++j;
                }
                // Refuses 12abc as a whole instead of splitting it into a number and a name. This
                // also rules out exponents such as 1e5.
                if (j < n && (m_s.at(j).isLetter() || m_s.at(j) == QLatin1Char('_')))
                    fail(m_s, QStringLiteral("número inválido na posição %1").arg(t.pos));
                t.kind = Tok::Number;
                t.text = m_s.mid(i, j - i);
                i = j;
            } else if (c.isLetter() || c == QLatin1Char('_')) {
                // Points and dollar signs belong to a bare name, so A.B is one token and is later
                // compared with the field names as a whole, point included.
                int j = i;
                while (j < n && (m_s.at(j).isLetterOrNumber() || m_s.at(j) == QLatin1Char('_') ||
                                 m_s.at(j) == QLatin1Char('$') || m_s.at(j) == QLatin1Char('.')))
                    ++j;
                t.kind = Tok::Ident;
                t.text = m_s.mid(i, j - i);
                i = j;
            } else {
                // Two-character operators are tried first, since otherwise <= would come out as <
                // followed by =. Both spellings of "not equal" become <>, so the parser knows just
                // one.
                static const QString two[] = {QStringLiteral("<>"), QStringLiteral("<="),
                                              QStringLiteral(">="), QStringLiteral("!=")};
                bool matched = false;
                for (const QString &s2 : two) {
                    if (m_s.mid(i, 2) == s2) {
                        t.text = s2 == QLatin1String("!=") ? QStringLiteral("<>") : s2;
                        i += 2;
                        matched = true;
                        break;
                    }
                }
                if (!matched) {
                    if (QStringLiteral("=<>(),+-*/").contains(c)) {
                        t.text = QString(c);
                        ++i;
                    } else {
                        fail(m_s, QStringLiteral("caractere inválido '%1' na posição %2").arg(c).arg(t.pos));
                    }
                }
                t.kind = Tok::Symbol;
            }
            out.push_back(t);
        }
    }

private:
    const QString &m_s;
};

// Each level calls the next tighter one: OR, AND, NOT, comparison, + and -, * and /, sign,
// primary. Thus A = 1 OR B = 2 AND C = 3 groups the last two comparisons first. The expression
// text is held by reference for messages and must outlive the parser.
class Parser {
public:
    Parser(const QString &expr) : m_expr(expr), m_toks(Lexer(expr).Run()) {}

    std::unique_ptr<Node> Run() {
        if (peek().kind == Tok::End)
            fail(m_expr, QStringLiteral("expressão vazia"));
        auto n = parseOr();
        // The top rule stops at the first token it can't use. Without this check, the rest of a
        // filter such as A = 1 B would be dropped silently.
        if (peek().kind != Tok::End)
            unexpected();
        return n;
    }

private:
    // Looking past the end gives the final End token again, so callers can look ahead without
    // checking the length.
    const Token &peek(int k = 0) const { return m_toks[qMin<size_t>(m_i + k, m_toks.size() - 1)]; }
    // Returns a copy and does not step beyond End, so repeated calls at the end stay there.
    Token take() {
        Token t = peek();
        if (m_i < m_toks.size() - 1)
            ++m_i;
        return t;
    }
    // Requires an Ident token, so a field written [In] or a text 'and' is not mistaken for a
    // keyword.
    bool isKeyword(const Token &t, const char *kw) const {
        return t.kind == Tok::Ident && t.text.compare(QLatin1String(kw), Qt::CaseInsensitive) == 0;
    }
    bool isSymbol(const Token &t, const char *s) const {
        return t.kind == Tok::Symbol && t.text == QLatin1String(s);
    }
    bool acceptKeyword(const char *kw) {
        if (!isKeyword(peek(), kw))
            return false;
        take();
        return true;
    }
    bool acceptSymbol(const char *s) {
        if (!isSymbol(peek(), s))
            return false;
        take();
        return true;
    }
    [[noreturn]] void unexpected() const {
        const Token &t = peek();
        if (t.kind == Tok::End)
            fail(m_expr, QStringLiteral("fim inesperado da expressão"));
        const QString shown = t.kind == Tok::String ? QStringLiteral("'%1'").arg(t.text) : t.text;
        fail(m_expr, QStringLiteral("símbolo inesperado %1 na posição %2").arg(shown).arg(t.pos));
    }
    // Consumes the symbol or raises. The end of the text gets its own message, because there is no
    // token there to point at.
    void expectSymbol(const char *s) {
        if (!acceptSymbol(s)) {
            if (peek().kind == Tok::End)
                fail(m_expr, QStringLiteral("'%1' esperado no fim da expressão").arg(QLatin1String(s)));
            fail(m_expr, QStringLiteral("'%1' esperado na posição %2").arg(QLatin1String(s)).arg(peek().pos));
        }
    }
    static std::unique_ptr<Node> make(Node::Op op, int pos) {
        auto n = std::make_unique<Node>();
        n->op = op;
        n->pos = pos;
        return n;
    }

    // The loop folds to the left: A OR B OR C becomes (A OR B) OR C. The finished left side is
    // moved into the new node before the next operand is parsed.
    std::unique_ptr<Node> parseOr() {
        auto left = parseAnd();
        while (isKeyword(peek(), "OR")) {
            auto n = make(Node::Or, take().pos);
            n->kids.push_back(std::move(left));
            n->kids.push_back(parseAnd());
            left = std::move(n);
        }
        return left;
    }
    std::unique_ptr<Node> parseAnd() {
        auto left = parseNot();
        while (isKeyword(peek(), "AND")) {
            auto n = make(Node::And, take().pos);
            n->kids.push_back(std::move(left));
            n->kids.push_back(parseNot());
            left = std::move(n);
        }
        return left;
    }
    // Calls itself, so NOT NOT A is valid. As it sits above the comparisons, NOT A = 1 means NOT
    // (A = 1).
    std::unique_ptr<Node> parseNot() {
        if (isKeyword(peek(), "NOT")) {
            auto n = make(Node::Not, take().pos);
            n->kids.push_back(parseNot());
            return n;
        }
        return parsePredicate();
    }
    // Takes at most one comparison, IS, LIKE or IN after the left operand. In A = B = C the second
    // = is left over and is reported by the caller. A value with no operator after it is returned
    // unchanged, and truthy later decides whether it passes.
    std::unique_ptr<Node> parsePredicate() {
        auto left = parseAdditive();
        const Token &t = peek();
        if (t.kind == Tok::Symbol) {
            // The order must match CmpOp, because the index found here is stored as the operator:
            // <> is at index 1, which is Ne.
            static const QStringList ops = {QStringLiteral("="), QStringLiteral("<>"), QStringLiteral("<"),
                                            QStringLiteral(">"), QStringLiteral("<="), QStringLiteral(">=")};
            const int op = int(ops.indexOf(t.text));
            if (op >= 0) {
                auto n = make(Node::Cmp, take().pos);
                n->cmp = op;
                n->kids.push_back(std::move(left));
                n->kids.push_back(parseAdditive());
                return n;
            }
        }
        if (isKeyword(t, "IS")) {
            auto n = make(Node::IsNull, take().pos);
            n->negate = acceptKeyword("NOT");
            if (!acceptKeyword("NULL"))
                unexpected();
            n->kids.push_back(std::move(left));
            return n;
        }
        bool negate = false;
        // Looks one token further before taking NOT, so that NOT is consumed here only as part of
        // NOT LIKE or NOT IN. In A NOT B it remains in place and is reported as unexpected.
        if (isKeyword(t, "NOT") && (isKeyword(peek(1), "LIKE") || isKeyword(peek(1), "IN"))) {
            take();
            negate = true;
        }
        if (isKeyword(peek(), "LIKE")) {
            auto n = make(Node::Like, take().pos);
            n->negate = negate;
            n->kids.push_back(std::move(left));
            n->kids.push_back(parseAdditive());
            return n;
        }
        if (isKeyword(peek(), "IN")) {
            auto n = make(Node::In, take().pos);
            n->negate = negate;
            n->kids.push_back(std::move(left));
            expectSymbol("(");
            // At least one item is needed: with IN () the parser meets the closing parenthesis
            // where a value should be and raises.
            do {
                n->kids.push_back(parseAdditive());
            } while (acceptSymbol(","));
            expectSymbol(")");
            return n;
        }
        return left;
    }
    // Left grouping matters for subtraction: 10 - 3 - 2 is (10 - 3) - 2 = 5, not 9.
    std::unique_ptr<Node> parseAdditive() {
        auto left = parseMultiplicative();
        while (isSymbol(peek(), "+") || isSymbol(peek(), "-")) {
            const Token t = take();
            auto n = make(Node::Arith, t.pos);
            // For Arith nodes cmp holds the character code instead of a CmpOp; arith turns it back
            // into a QChar.
            n->cmp = t.text.at(0).unicode();
            n->kids.push_back(std::move(left));
            n->kids.push_back(parseMultiplicative());
            left = std::move(n);
        }
        return left;
    }
    std::unique_ptr<Node> parseMultiplicative() {
        auto left = parseUnary();
        while (isSymbol(peek(), "*") || isSymbol(peek(), "/")) {
            const Token t = take();
            auto n = make(Node::Arith, t.pos);
            n->cmp = t.text.at(0).unicode();
            n->kids.push_back(std::move(left));
            n->kids.push_back(parseUnary());
            left = std::move(n);
        }
        return left;
    }
    // The sign binds tighter than * and /, so -2 * 3 is (-2) * 3. A leading plus is dropped
    // without creating a node.
    std::unique_ptr<Node> parseUnary() {
        if (isSymbol(peek(), "-")) {
            auto n = make(Node::Neg, take().pos);
            n->kids.push_back(parseUnary());
            return n;
        }
        if (acceptSymbol("+"))
            return parseUnary();
        return parsePrimary();
    }
    std::unique_ptr<Node> parsePrimary() {
        const Token t = peek();
        switch (t.kind) {
        case Tok::String: {
            take();
            auto n = make(Node::Literal, t.pos);
            n->value = t.text;
            return n;
        }
        case Tok::Number: {
            take();
            auto n = make(Node::Literal, t.pos);
            bool ok = false;
            // Whole numbers are kept as 64-bit integers so arithmetic on them can be exact. Those
            // too large for that, and numbers with a point, become doubles.
            if (t.text.contains(QLatin1Char('.'))) {
                n->value = t.text.toDouble(&ok);
            } else {
                const qlonglong v = t.text.toLongLong(&ok);
                n->value = ok ? QVariant(v) : QVariant(t.text.toDouble(&ok));
            }
            if (!ok)
                fail(m_expr, QStringLiteral("número inválido na posição %1").arg(t.pos));
            return n;
        }
        // A quoted name is a field even when it spells a keyword or is followed by a parenthesis.
        // This is how a field called Or or Null can be used in a filter.
        case Tok::Quoted: {
            take();
            auto n = make(Node::Field, t.pos);
            n->name = t.text;
            return n;
        }
        case Tok::Ident: {
            // These words can't start a value. Raising here makes A = AND an error at that word
            // instead of a search for a field named AND.
            static const char *reserved[] = {"AND", "OR", "NOT", "IS", "LIKE", "IN"};
            for (const char *r : reserved)
                if (isKeyword(t, r))
                    unexpected();
            take();
            if (isKeyword(t, "TRUE") || isKeyword(t, "FALSE")) {
                auto n = make(Node::Literal, t.pos);
                n->value = isKeyword(t, "TRUE");
                return n;
            }
            if (isKeyword(t, "NULL")) {
                auto n = make(Node::Literal, t.pos);
                n->nullLiteral = true;
                return n;
            }
            if (isSymbol(peek(), "("))
                return parseFunction(t);
            auto n = make(Node::Field, t.pos);
            n->name = t.text;
            return n;
        }
        case Tok::Symbol:
            // Starts again at the loosest level, so a whole logical expression fits in
            // parentheses. The inner node is returned as it is, so (NULL) still counts as a
            // written NULL in compare.
            if (t.text == QLatin1String("(")) {
                take();
                auto n = parseOr();
                expectSymbol(")");
                return n;
            }
            unexpected();
        case Tok::End:
            unexpected();
        }
        unexpected();
    }
    // Called with the name already taken and the opening parenthesis next. The upper-case name is
    // what Evaluator::function compares with, so a new function needs both an entry in this table
    // and a branch there.
    std::unique_ptr<Node> parseFunction(const Token &t) {
        const QString name = t.text.toUpper();
        struct Arity {
            const char *name;
            int min, max;
        };
        static const Arity known[] = {{"UPPER", 1, 1},    {"LOWER", 1, 1},     {"TRIM", 1, 1},
                                      {"TRIMLEFT", 1, 1}, {"TRIMRIGHT", 1, 1}, {"SUBSTRING", 2, 3},
                                      {"YEAR", 1, 1},     {"MONTH", 1, 1},     {"DAY", 1, 1}};
        const Arity *a = nullptr;
        for (const Arity &k : known)
            if (name == QLatin1String(k.name))
                a = &k;
        if (!a)
            fail(m_expr, QStringLiteral("função '%1' desconhecida na posição %2").arg(t.text).arg(t.pos));
        auto n = make(Node::Func, t.pos);
        n->name = name;
        expectSymbol("(");
        // An empty argument list gets through the syntax and is then refused by the count check,
        // which names the function in its message.
        if (!isSymbol(peek(), ")")) {
            do {
                n->kids.push_back(parseAdditive());
            } while (acceptSymbol(","));
        }
        expectSymbol(")");
        const int count = int(n->kids.size());
        // Evaluation indexes the arguments without checking how many there are, so this check is
        // what guarantees that kids[0], and kids[1] for SUBSTRING, exist.
        if (count < a->min || count > a->max)
            fail(m_expr, QStringLiteral("número de argumentos inválido para %1").arg(name));
        return n;
    }

    const QString &m_expr;
    std::vector<Token> m_toks;
    size_t m_i = 0;
};

// Resolves names from this node downwards, ignoring case; if two fields share a name, the first
// one wins. An unknown name raises midway, leaving the nodes visited earlier already resolved.
void bindNode(Node &n, const QList<TFieldDef> &fields, const QString &expr) {
    if (n.op == Node::Field) {
        // Clears the index of an earlier Bind, so a field that is gone from the new list is
        // reported instead of reading another column.
        n.field = -1;
        for (int i = 0; i < fields.size(); ++i) {
            if (fields.at(i).Name.compare(n.name, Qt::CaseInsensitive) == 0) {
                n.field = i;
                n.fixedChar = fields.at(i).DataType == TFieldType::ftFixedChar;
                break;
            }
        }
        if (n.field < 0)
            fail(expr, QStringLiteral("campo '%1' não encontrado").arg(n.name));
    }
    for (auto &k : n.kids)
        bindNode(*k, fields, expr);
}

bool likeMatch(const QString &s, const QString &p) {
    qsizetype si = 0, pi = 0, star = -1, mark = 0;
    while (si < s.size()) {
        if (pi < p.size() && (p.at(pi) == QLatin1Char('_') || p.at(pi) == s.at(si))) {
            ++si;
            ++pi;
        } else if (pi < p.size() && p.at(pi) == QLatin1Char('%')) {
            // Remembers this wildcard and lets it cover nothing at first; mark is where the text
            // after it starts.
            star = pi++;
            mark = si;
        } else if (star >= 0) {
            // On a mismatch the last wildcard swallows one more character and matching resumes
            // after it. With abcbd and a%bd, the first b fits but c is not d, so the wildcard
            // grows to bc and the final bd fits. Going back to the latest wildcard is enough,
            // which avoids recursion.
            pi = star + 1;
            si = ++mark;
        } else {
            return false;
        }
    }
    // The text is used up, so what remains of the pattern may only be wildcards, which can match
    // nothing. Empty text therefore matches an empty pattern or %.
    while (pi < p.size() && p.at(pi) == QLatin1Char('%'))
        ++pi;
    return pi == p.size();
}

// Reduces a value to pass or fail for the logical operators and for the final result. NULL gives
// false, and so does text that ParseBoolText can't read.
bool truthy(const QVariant &v) {
    switch (TDataValue::KindOf(v)) {
    case TDataValue::Kind::Boolean:
        return v.toBool();
    case TDataValue::Kind::Integer:
        return v.toLongLong() != 0;
    case TDataValue::Kind::Float:
        return v.toDouble() != 0;
    case TDataValue::Kind::Text: {
        bool b = false;
        return TDataValue::ParseBoolText(v.toString(), b) && b;
    }
    default:
        return false;
    }
}

// Made afresh for each Matches call, with the row and the options; its methods are const and leave
// the tree untouched.
struct Evaluator {
    TRowRef row;
    TFilterOptions opts;

    // Tells whether a value may carry CHAR padding. A function passes on the answer of its first
    // argument, so UPPER(Code) is still compared without trailing blanks when Code is a CHAR
    // field.
    bool fixed(const Node &n) const {
        if (n.op == Node::Field)
            return n.fixedChar;
        if (n.op == Node::Func)
            return !n.kids.empty() && fixed(*n.kids.front());
        return false;
    }

    // Logical nodes give plain true or false, with no third "unknown" state. With A null, A = 1
    // and A <> 1 both fail, but NOT (A = 1) passes, because NOT sees just false.
    QVariant eval(const Node &n) const {
        switch (n.op) {
        case Node::Literal:
            return n.value;
        case Node::Field:
            // A row with fewer values than the field list yields NULL for the absent ones instead
            // of reading past its end.
            return n.field >= 0 && size_t(n.field) < row.size() ? row[size_t(n.field)] : QVariant();
        case Node::Or:
            return truthy(eval(*n.kids[0])) || truthy(eval(*n.kids[1]));
        case Node::And:
            return truthy(eval(*n.kids[0])) && truthy(eval(*n.kids[1]));
        case Node::Not:
            return !truthy(eval(*n.kids[0]));
        case Node::IsNull:
            // The inequality flips the result when NOT was given: for a null value, IS NULL is
            // true and IS NOT NULL is true != true, which is false.
            return TDataValue::IsNull(eval(*n.kids[0])) != n.negate;
        case Node::Cmp:
            return compare(n);
        case Node::Like: {
            const QVariant v = eval(*n.kids[0]);
            const QVariant p = eval(*n.kids[1]);
            // Tested before negate is applied, so a null value fails NOT LIKE as well as LIKE.
            if (TDataValue::IsNull(v) || TDataValue::IsNull(p))
                return false;
            QString s = TDataValue::ToText(v), pat = TDataValue::ToText(p);
            // Without this, a CHAR value stored as "AB   " would fail LIKE '%B'. Blanks in the
            // pattern are kept.
            if (fixed(*n.kids[0]))
                while (s.endsWith(QLatin1Char(' ')))
                    s.chop(1);
            if (opts & foCaseInsensitive) {
                s = s.toUpper();
                pat = pat.toUpper();
            }
            return likeMatch(s, pat) != n.negate;
        }
        case Node::In: {
            const QVariant v = eval(*n.kids[0]);
            if (TDataValue::IsNull(v))
                return false;
            TDataValue::CompareOptions co{(opts & foCaseInsensitive) != 0, fixed(*n.kids[0])};
            // Starts at 1 because kid 0 is the tested value. Null items are skipped, so 5 NOT IN
            // (1, NULL) is true.
            for (size_t i = 1; i < n.kids.size(); ++i) {
                const QVariant item = eval(*n.kids[i]);
                if (!TDataValue::IsNull(item) && TDataValue::Compare(v, item, co) == 0)
                    return !n.negate;
            }
            return n.negate;
        }
        case Node::Func:
            return function(n);
        case Node::Arith:
            return arith(n);
        case Node::Neg: {
            const QVariant v = eval(*n.kids[0]);
            // Integers and money keep their own type. Other kinds are read as a number through
            // their text, so -'1,5' gives -1.5 and text that is no number gives NULL.
            switch (TDataValue::KindOf(v)) {
            case TDataValue::Kind::Integer:
                return -v.toLongLong();
            case TDataValue::Kind::Money:
                return QVariant::fromValue(-v.value<Currency>());
            case TDataValue::Kind::Null:
                return QVariant();
            default: {
                double d = 0;
                return TDataValue::ParseNumberText(TDataValue::ToText(v), d) ? QVariant(-d) : QVariant();
            }
            }
        }
        }
        return QVariant();
    }

    QVariant compare(const Node &n) const {
        const Node &ln = *n.kids[0];
        const Node &rn = *n.kids[1];
        const QVariant l = eval(ln);
        // Applies to a NULL written on either side. A field or computed value that turns out null
        // goes on to the check further down and fails every operator.
        if (rn.nullLiteral || ln.nullLiteral) {
            // "X = NULL" reads as IS NULL, "X <> NULL" as IS NOT NULL.
            const bool isNull = TDataValue::IsNull(rn.nullLiteral ? l : eval(rn));
            if (n.cmp == Node::Eq)
                return isNull;
            if (n.cmp == Node::Ne)
                return !isNull;
            return false;
        }
        const QVariant r = eval(rn);
        if (TDataValue::IsNull(l) || TDataValue::IsNull(r))
            return false;
        const bool ci = (opts & foCaseInsensitive) != 0;
        // The prefix form needs a text literal on the right; a field whose value ends in an
        // asterisk is compared as it stands. The left side is matched by its text, so 'AB*'
        // accepts ABC, and '*' alone has an empty prefix that any non-null value satisfies.
        if ((n.cmp == Node::Eq || n.cmp == Node::Ne) && !(opts & foNoPartialCompare) &&
            rn.op == Node::Literal && TDataValue::KindOf(r) == TDataValue::Kind::Text &&
            r.toString().endsWith(QLatin1Char('*'))) {
            QString prefix = r.toString();
            prefix.chop(1);
            const bool starts =
                TDataValue::ToText(l).startsWith(prefix, ci ? Qt::CaseInsensitive : Qt::CaseSensitive);
            return n.cmp == Node::Eq ? starts : !starts;
        }
        // Padding is ignored when either side comes from a CHAR field, so the order of the
        // operands makes no difference.
        const int c = TDataValue::Compare(l, r, TDataValue::CompareOptions{ci, fixed(ln) || fixed(rn)});
        switch (n.cmp) {
        case Node::Eq:
            return c == 0;
        case Node::Ne:
            return c != 0;
        case Node::Lt:
            return c < 0;
        case Node::Gt:
            return c > 0;
        case Node::Le:
            return c <= 0;
        case Node::Ge:
            return c >= 0;
        }
        return false;
    }

    // A null first argument makes the result NULL, whichever function is called.
    QVariant function(const Node &n) const {
        const QVariant a = eval(*n.kids[0]);
        if (TDataValue::IsNull(a))
            return QVariant();
        const QString &f = n.name;
        if (f == QLatin1String("YEAR") || f == QLatin1String("MONTH") || f == QLatin1String("DAY")) {
            QVariant dt;
            // A value that can't be read as a date gives NULL instead of raising, so the row fails
            // the comparison around it. For 15/12/2026 the three functions give 2026, 12 and 15.
            if (!TDataValue::Convert(a, TFieldType::ftTimeStamp, dt) || TDataValue::IsNull(dt))
                return QVariant();
            const QDate d = dt.toDateTime().date();
            return qlonglong(f == QLatin1String("YEAR")    ? d.year()
                             : f == QLatin1String("MONTH") ? d.month()
                                                           : d.day());
        }
        const QString s = TDataValue::ToText(a);
        if (f == QLatin1String("UPPER"))
            return s.toUpper();
        if (f == QLatin1String("LOWER"))
            return s.toLower();
        if (f == QLatin1String("TRIM"))
            return s.trimmed();
        if (f == QLatin1String("TRIMLEFT")) {
            qsizetype i = 0;
            while (i < s.size() && s.at(i).isSpace())
                ++i;
            return s.mid(i);
        }
        if (f == QLatin1String("TRIMRIGHT")) {
            qsizetype k = s.size();
            while (k > 0 && s.at(k - 1).isSpace())
                --k;
            return s.left(k);
        }
        if (f == QLatin1String("SUBSTRING")) {
            QVariant from, len;
            if (!TDataValue::Convert(eval(*n.kids[1]), TFieldType::ftLargeint, from) ||
                TDataValue::IsNull(from))
                return QVariant();
            // Positions count from 1, and smaller ones are raised to 1 without shortening the
            // length. SUBSTRING('ABCDE', 2, 3) becomes mid(1, 3), which is BCD. Without a length,
            // the full text size is enough to reach the end.
            qlonglong start = qMax<qlonglong>(1, from.toLongLong());
            qlonglong count = s.size();
            if (n.kids.size() > 2) {
                if (!TDataValue::Convert(eval(*n.kids[2]), TFieldType::ftLargeint, len) ||
                    TDataValue::IsNull(len))
                    return QVariant();
                // A negative length becomes 0, because QString::mid takes -1 as "up to the end".
                count = qMax<qlonglong>(0, len.toLongLong());
            }
            return s.mid(start - 1, count);
        }
        return QVariant();
    }

    // Tries the most exact method first: text joining, 64-bit integers, scaled money, then
    // doubles. Each stage that can't hold the result falls through to the next.
    QVariant arith(const Node &n) const {
        const QVariant a = eval(*n.kids[0]);
        const QVariant b = eval(*n.kids[1]);
        // Comes before joining, so 'A' + NULL is NULL and not 'A'.
        if (TDataValue::IsNull(a) || TDataValue::IsNull(b))
            return QVariant();
        using K = TDataValue::Kind;
        const K ka = TDataValue::KindOf(a), kb = TDataValue::KindOf(b);
        const QChar op(n.cmp);
        // Two texts are joined even if both look like numbers: '1' + '2' is '12'. A text beside
        // another kind is added when both read as numbers, so '1,5' + 1 goes on to the double
        // arithmetic and gives 2.5.
        if (op == QLatin1Char('+') && (ka == K::Text || kb == K::Text)) {
            double x = 0, y = 0;
            // Text that is not a number joins as text ('A' + 'B' = 'AB').
            if (!TDataValue::ParseNumberText(TDataValue::ToText(a), x) ||
                !TDataValue::ParseNumberText(TDataValue::ToText(b), y) || (ka == K::Text && kb == K::Text))
                return TDataValue::ToText(a) + TDataValue::ToText(b);
        }
        // Whole numbers and money stay exact while the result fits 64 bits; beyond that the double
        // arithmetic below gives the value approximately instead of overflowing.
        if (ka == K::Integer && kb == K::Integer && op != QLatin1Char('/')) {
            const qlonglong x = a.toLongLong(), y = b.toLongLong();
            qlonglong r = 0;
            const bool excede = op == QLatin1Char('+')   ? __builtin_add_overflow(x, y, &r)
                                : op == QLatin1Char('-') ? __builtin_sub_overflow(x, y, &r)
                                                         : __builtin_mul_overflow(x, y, &r);
            // After an overflow r holds a wrapped value and must not be used. The pair moves on to
            // the money stage, whose range checks pass it to the doubles. Division skips this
            // stage so that 7 / 2 gives 3.5.
            if (!excede)
                return r;
        }
        // Money with money or whole numbers stays exact (0.30 - 0.20 is 0.10, not 0.09999...).
        const bool exact = (ka == K::Money || ka == K::Integer) && (kb == K::Money || kb == K::Integer);
        if (exact && op != QLatin1Char('/')) {
            // Brings both operands to money's scaled integer units, multiplying a whole number by
            // the scale. It returns false if that doesn't fit 64 bits, which sends the operation
            // to the doubles.
            auto raw = [](const QVariant &v, K k, int64_t &out) {
                if (k == K::Money) {
                    out = v.value<Currency>().Raw();
                    return true;
                }
                return !__builtin_mul_overflow(int64_t(v.toLongLong()), Currency::Scale, &out);
            };
            int64_t x = 0, y = 0, r = 0;
            if (raw(a, ka, x) && raw(b, kb, y)) {
                if (op == QLatin1Char('+') && !__builtin_add_overflow(x, y, &r))
                    return QVariant::fromValue(Currency::FromRaw(r));
                if (op == QLatin1Char('-') && !__builtin_sub_overflow(x, y, &r))
                    return QVariant::fromValue(Currency::FromRaw(r));
                // The product of two scaled values carries the scale twice, so it is divided by it
                // once, in 128 bits because x * y may exceed 64. This p just tests the range; the
                // result comes from Currency's own multiplication. Since p is truncated, the
                // limits stay slightly inside the 64-bit ends to leave room for rounding.
                const __int128 p = __int128(x) * y / Currency::Scale;
                if (op == QLatin1Char('*') && p > __int128(INT64_MIN) + 1 && p < __int128(INT64_MAX) - 1)
                    return QVariant::fromValue(Currency::FromRaw(x) * Currency::FromRaw(y));
            }
        }
        double x = 0, y = 0;
        QVariant cx, cy;
        if (!TDataValue::Convert(a, TFieldType::ftFloat, cx) ||
            !TDataValue::Convert(b, TFieldType::ftFloat, cy) || TDataValue::IsNull(cx) ||
            TDataValue::IsNull(cy))
            return QVariant();
        x = cx.toDouble();
        y = cy.toDouble();
        if (op == QLatin1Char('+'))
            return x + y;
        if (op == QLatin1Char('-'))
            return x - y;
        if (op == QLatin1Char('*'))
            return x * y;
        // Dividing by zero yields NULL, so a comparison on the result fails instead of working
        // with infinity.
        return y == 0 ? QVariant() : QVariant(x / y);
    }
};
} // namespace

// The parser is given m_text, the member, since it keeps a reference to it while running. If
// parsing raises, no object is created, so an existing filter has a complete tree.
TFilterExpression::TFilterExpression(const QString &expr) : m_text(expr) {
    m_root = Parser(m_text).Run();
}

// Defined here because the header just declares Node, and unique_ptr needs the complete type to
// delete the tree.
TFilterExpression::~TFilterExpression() = default;

// Positions are stored, not names, so Bind must be called again whenever the field list or its
// order changes. The flag is set after the whole tree is resolved; a first Bind that raises leaves
// it false.
void TFilterExpression::Bind(const QList<TFieldDef> &fields) {
    bindNode(*m_root, fields, m_text);
    m_bound = true;
}

// The row must follow the field order given to Bind. Since the result goes through truthy, a
// boolean field alone is a valid filter.
bool TFilterExpression::Matches(TRowRef row, TFilterOptions options) const {
    if (!m_root)
        return true;
    return truthy(Evaluator{row, options}.eval(*m_root));
}
