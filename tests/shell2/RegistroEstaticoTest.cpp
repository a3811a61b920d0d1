// No source registers a service, a factory or a hook from a static initialiser: an object file that
// nothing refers to is left out of the program by the linker, and what it registered silently goes
// with it. Services are installed by the program's start-up instead.
#include "foundation/db/PastasDoProjeto.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The text with comments, string and character literals blanked (line breaks kept).
QString SemComentariosNemTextos(const QString &fonte) {
    QString s = fonte;
    const qsizetype n = s.size();
    qsizetype i = 0;
    // Blanking overwrites characters in place and never changes the length, so offsets already
    // computed in the scan stay valid. `ate` may run past the end of the text; the loop stops at
    // n.
    auto branco = [&](qsizetype de, qsizetype ate) {
        for (qsizetype k = de; k < ate && k < n; ++k)
            if (s[k] != u'\n')
                s[k] = u' ';
    };
    while (i < n) {
        const QChar c = s[i];
        const QChar prox = i + 1 < n ? s[i + 1] : QChar();
        if (c == u'/' && prox == u'/') {
            qsizetype f = s.indexOf(u'\n', i);
            f = f < 0 ? n : f;
            branco(i, f);
            i = f;
        } else if (c == u'/' && prox == u'*') {
            qsizetype f = s.indexOf(QStringLiteral("*/"), i + 2);
            f = f < 0 ? n : f + 2;
            branco(i, f);
            i = f;
        } else if (c == u'R' && prox == u'"' &&
                   (i == 0 || !(s[i - 1].isLetterOrNumber() || s[i - 1] == u'_'))) {
            // The closing mark of a raw string depends on its delimiter: for R"x(a)x" the text
            // between the quote and the parenthesis is x, so the end looked for is )x" and a plain
            // )" inside does not stop it. The R must not be the last letter of a longer
            // identifier.
            const qsizetype abre = s.indexOf(u'(', i + 2);
            const QString fim = u')' + s.mid(i + 2, abre - i - 2) + u'"';
            qsizetype f = abre < 0 ? -1 : s.indexOf(fim, abre);
            f = f < 0 ? n : f + fim.size();
            branco(i, f);
            i = f;
        } else if (c == u'"' || (c == u'\'' && !(i > 0 && s[i - 1].isDigit()))) {
            // A backslash skips the character after it, so an escaped quote does not end the
            // literal. A line break does, which keeps an unpaired quote from swallowing the lines
            // below. A single quote after a digit is a separator, as in 1'000, and does not get
            // here.
            qsizetype f = i + 1;
            while (f < n && s[f] != c && s[f] != u'\n')
                f += s[f] == u'\\' ? 2 : 1;
            branco(i, f + 1);
            i = f + 1;
        } else {
            ++i;
        }
    }
    // Preprocessor lines (with their continuations) are not statements.
    QStringList linhas = s.split(u'\n');
    // This pass comes after the blanking, so a '#' that begins a line inside a comment or a raw
    // string is no longer there to be taken for a directive.
    bool continua = false;
    for (QString &l : linhas) {
        const bool diretiva = continua || l.trimmed().startsWith(u'#');
        continua = diretiva && l.trimmed().endsWith(u'\\');
        if (diretiva)
            l.fill(u' ');
    }
    return linhas.join(u'\n');
}

// A call that registers or installs something.
const QRegularExpression
    kRegistro(QStringLiteral(R"(\b(Set(Service|Default\w*|On\w*)|\w*[Rr]egist\w*|[Ii]nstal\w*)\s*\()"));
// These forms have no initialiser with a call in it for the scope scan to examine, so they are
// searched for in the whole blanked text, at whatever depth.
const QRegularExpression kMacros(QStringLiteral(
    R"(\bQ_(CONSTRUCTOR_FUNCTION|COREAPP_STARTUP_FUNCTION)\b|__attribute__\s*\(\(\s*constructor)"));

// Namespace also covers extern "C" blocks, and Classe covers struct, union and enum. Outro is what
// remains: function bodies, initialiser braces and the blocks nested in them.
enum class TEscopo { Namespace, Classe, Outro };

// The head of a braced block, with what parentheses hold dropped: a top-level '=' there means the
// braces belong to an initialiser.
bool IgualForaDeParenteses(const QString &cabeca) {
    // The symbol of an operator is removed first. Otherwise the head "bool operator==(const A &a)"
    // would show a top-level '=' and the function's body would be read as an initialiser.
    static const QRegularExpression operador(QStringLiteral(R"(\boperator\s*[^\s(]*)"));
    const QString t = QString(cabeca).replace(operador, QStringLiteral("operator"));
    // A default argument, as in "void f(int a = 1)", stands at level 1 and does not count; the '='
    // of "auto x = [](int a)" stands at level 0 and does.
    int nivel = 0;
    for (QChar c : t) {
        if (c == u'(')
            ++nivel;
        else if (c == u')')
            --nivel;
        else if (c == u'=' && nivel == 0)
            return true;
    }
    return false;
}

// Declarations at namespace scope, and static members of classes, whose initialiser registers.
// Returns the offending statements.
QStringList RegistrosEstaticos(const QString &fonte) {
    const QString s = SemComentariosNemTextos(fonte);
    QStringList achados;
    for (auto it = kMacros.globalMatch(s); it.hasNext();)
        achados << it.next().captured(0);

    // Matched against the simplified head, where extern "C" has already become a bare extern
    // because its literal was blanked.
    static const QRegularExpression ns(QStringLiteral(R"((^|\s)(namespace(\s+[\w:]+)?|extern)$)"));
    // No '(' or '=' may follow the keyword, so "template <class T> void f()" is not taken for a
    // class.
    static const QRegularExpression cls(QStringLiteral(R"(\b(class|struct|union|enum)\b[^(=]*$)"));
    struct TBloco {
        TEscopo tipo;
        bool corpo; // a function body: nothing inside runs before main
    };
    // Innermost block last; an empty stack means the global namespace.
    QList<TBloco> pilha;
    QString instrucao; // the statement being read at the innermost namespace or class scope
    // Stays at 0 or 1, because blocks opened inside a body are pushed with corpo false.
    int corpos = 0;
    auto examina = [&] {
        const QString t = instrucao.simplified();
        instrucao.clear();
        const bool naClasse = !pilha.isEmpty() && pilha.last().tipo == TEscopo::Classe;
        if (naClasse && !t.startsWith(QStringLiteral("static ")) && !t.contains(QStringLiteral(" static ")))
            return; // a member initialiser runs with each object
        if (t.startsWith(QStringLiteral("using ")) || t.startsWith(QStringLiteral("typedef ")) ||
            t.startsWith(QStringLiteral("template")))
            return;
        // Copy-initialised (the call after '='), or constructed with a registering call among its
        // arguments (a declaration's parentheses hold no call).
        static const QRegularExpression argumentos(QStringLiteral(R"([({])"));
        // The search starts past the declared name, so "void RegistraEscritores(TDmArqsBase &g)"
        // is not reported for its own name, while "r(TDialogsFactory::SetService(x))" is reported
        // for the call after its first parenthesis. With no '=', '(' or '{' the result is -1 + 1 =
        // 0 and the statement is passed over.
        const qsizetype inicio = IgualForaDeParenteses(t) ? t.indexOf(u'=') : t.indexOf(argumentos) + 1;
        if (inicio > 0 && kRegistro.match(t, inicio).hasMatch())
            achados << t;
    };
    for (QChar c : s) {
        if (c == u'{') {
            const bool noInicializador = !pilha.isEmpty() && pilha.last().tipo == TEscopo::Outro;
            // Inside a body or an initialiser, braces are pushed just so that their closings pair
            // up. An initialiser's text is still gathered, since a lambda called there runs before
            // main.
            if (corpos > 0 || noInicializador) {
                pilha << TBloco{TEscopo::Outro, false};
                if (corpos == 0)
                    instrucao += c;
                continue;
            }
            const QString cabeca = instrucao.simplified();
            if (ns.match(cabeca).hasMatch()) {
                pilha << TBloco{TEscopo::Namespace, false};
                instrucao.clear();
            } else if (cls.match(cabeca).hasMatch()) {
                pilha << TBloco{TEscopo::Classe, false};
                instrucao.clear();
            } else if (cabeca.contains(u')') && !IgualForaDeParenteses(cabeca)) {
                // "void f()" arrives here; "const auto lista = []" goes to the branch below
                // because of its '=', and "TFabrica g_f" because it has no parenthesis.
                pilha << TBloco{TEscopo::Outro, true};
                ++corpos;
                instrucao.clear();
            } else {
                pilha << TBloco{TEscopo::Outro, false};
                instrucao += c;
            }
            continue;
        }
        if (c == u'}') {
            // takeLast needs a non-empty list, so an unpaired closing brace is passed over.
            if (pilha.isEmpty())
                continue;
            const TBloco b = pilha.takeLast();
            if (b.corpo) {
                --corpos;
                instrucao.clear();
            } else if (corpos == 0) {
                // After an initialiser's brace the statement goes on, as in "}();", so its text is
                // kept. After a namespace or a class a new one begins.
                if (b.tipo == TEscopo::Outro)
                    instrucao += c;
                else
                    instrucao.clear();
            }
            continue;
        }
        if (corpos > 0)
            continue;
        // A ';' within an initialiser's braces belongs to a lambda there and is kept as text, so
        // the whole declaration is examined once, at its final ';'.
        if (c == u';' && (pilha.isEmpty() || pilha.last().tipo != TEscopo::Outro)) {
            examina();
            continue;
        }
        instrucao += c;
    }
    return achados;
}

// Both outcomes are checked, because a scanner that found nothing at all would let the test of the
// tree below pass.
TEST(RegistroEstatico, TheScannerFindsRegistrationsRunBeforeMainAndNothingElse) {
    const struct {
        const char *fonte;
        bool registra;
    } casos[] = {
        {"namespace { const bool g = [] { TDialogsFactory::SetService(x); return true; }(); }", true},
        {"static bool r = Registrar(\"x\");", true},
        {"namespace a { namespace b { auto x = TFoo::Instance().RegisterThing(1); } }", true},
        {"namespace a::b { const int k = TRegistro::Padrao().Registrar(1, [] { return 2; }); }", true},
        {"Q_CONSTRUCTOR_FUNCTION(instala)", true},
        {"__attribute__((constructor)) static void f() {}", true},
        {"class A { static inline const bool r = Registrar(1); };", true},
        {"struct B { int x; static const bool r; };\nconst bool B::r = InstalaTudo();", true},
        {"void f() { static bool r = Registrar(\"x\"); }", false},
        {"void f() { TDialogsFactory::SetService(x); }", false},
        {"int main() { TRegistroJanelas::Padrao().Registrar(1); return 0; }", false},
        {"const QString kX = QStringLiteral(\"a\");", false},
        {"const auto lista = [] { QStringList l; l << a; return l; }();", false},
        {"// const bool g = [] { SetService(x); return true; }();", false},
        {"/* static bool r = Registrar(1); */ int y = 0;", false},
        {"const char *t = \"static bool r = Registrar(1);\";", false},
        {"class A { void f() { SetService(x); } int y = 0; };", false},
        {"class A { bool r = Registrar(1); };", false}, // runs with each object, not before main
        {"void RegistraEscritores(TDmArqsBase &g);", false},
        {"static TAutomatico r(TDialogsFactory::SetService(x));", true},
        {"namespace { TFabrica g_f{Registrar(\"x\")}; }", true},
        {"int Soma(int a, int b);", false},
        {"namespace { void f() { if (a) { b(); } } } const int z = 1;", false},
    };
    for (const auto &caso : casos)
        EXPECT_EQ(!RegistrosEstaticos(QString::fromUtf8(caso.fonte)).isEmpty(), caso.registra) << caso.fonte;
}

// The tests folder is read too, so samples like those above have to stay inside literals, where
// the scanner blanks them.
TEST(RegistroEstatico, NoSourceOfTheTreeRegistersFromAStaticInitialiser) {
    const QString raiz = QString::fromUtf8(PastaFonteDoProjeto());
    int lidos = 0;
    QStringList achados;
    for (const char *pasta : {"src", "app", "tools", "tests"}) {
        QDirIterator it(raiz + u'/' + QLatin1String(pasta), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString caminho = it.next();
            QFile f(caminho);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
            ++lidos;
            for (const QString &a : RegistrosEstaticos(QString::fromUtf8(f.readAll())))
                achados << caminho.mid(raiz.size() + 1) + QStringLiteral(": ") + a.left(160);
        }
    }
    // A missing folder yields no files and therefore no findings; without this count a wrong root
    // would pass.
    EXPECT_GT(lidos, 100) << "the tree was not found at " << raiz.toStdString();
    EXPECT_TRUE(achados.isEmpty()) << achados.join(u'\n').toStdString();
}

} // namespace
