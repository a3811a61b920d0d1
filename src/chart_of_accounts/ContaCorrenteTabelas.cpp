// Reading of the current-account breakdown files (format in breakdowns/README.md).
#include "chart_of_accounts/ContaCorrente.h"
#include "platform/Errors.h"
#include "platform/ValueText.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

using namespace contacorrente;

namespace {

// Lives in the same folder as the member files, so Padrao has to leave it out when it lists them.
const QString kCatalogo = QStringLiteral("Colunas.txt");
const QString kTabelaPrincipal = QStringLiteral("CONDIA_TCE");

const QRegularExpression &ReIdentificador() {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re;
}

bool Identificador(const QString &texto) {
    return ReIdentificador().match(texto).hasMatch();
}

// Splits on `sep` outside double-quoted texts (a doubled quote inside one stands for one quote).
QStringList Dividir(const QString &texto, QChar sep) {
    QStringList partes;
    QString atual;
    bool aspas = false;
    // The quotes stay in the parts, for Item to decode later. A doubled quote flips the flag twice
    // and so leaves it unchanged. For example, UG,"a,b" gives two parts, UG and "a,b"; an empty
    // text gives one empty part.
    for (const QChar c : texto) {
        if (c == QLatin1Char('"'))
            aspas = !aspas;
        if (c == sep && !aspas) {
            partes << atual;
            atual.clear();
        } else {
            atual += c;
        }
    }
    partes << atual;
    return partes;
}

bool Sobrepoe(const TFaixa &a, const TFaixa &b) {
    using T = TFaixa::TTipo;
    if (a.Tipo == T::Todos || b.Tipo == T::Todos)
        return true;
    if (a.Tipo == T::Texto && b.Tipo == T::Texto)
        return a.Texto == b.Texto;
    // Both ends are inclusive: 2015 to 2017 and 2017 to 2019 overlap in 2017, while 2015 to 2016
    // and 2017 to 2019 do not.
    if (a.Tipo == T::Anos && b.Tipo == T::Anos)
        return a.De <= b.Ate && b.De <= a.Ate;
    return false; // a text against years: which exercise texts convert is not known here
}

// Line-by-line parser that fills the members' map. Its state is the open member, that member's
// macros, whether the last table still awaits its header, and whether that header has an exercise
// column. Text is checked as it is read, so names, modes, macros and expressions must be defined
// above the lines that use them. An error throws out of the whole reading.
class TLeitor {
public:
    TLeitor(const QMap<QString, QSet<QString>> &catalogo, QMap<QString, TMembro> &membros)
        : m_catalogo(catalogo), m_membros(membros) {}

    void Ler(const TTabelasContaCorrente::TArquivo &arquivo) {
        m_arquivo = arquivo.Nome;
        m_linha = 0;
        const QStringList linhas = arquivo.Texto.split(QLatin1Char('\n'));
        for (const QString &bruta : linhas) {
            ++m_linha;
            // Trimming also removes the carriage return of files with Windows line ends.
            const QString linha = bruta.trimmed();
            if (linha.isEmpty() || linha.startsWith(QLatin1Char('#')))
                continue;
            if (linha.startsWith(QLatin1Char('|')))
                LinhaDeTabela(linha);
            else
                Diretiva(linha);
        }
        // A member ends with its file, so the next file has to start with its own "member" line.
        // This also catches a last table that never got a header.
        FecharMembro();
    }

private:
    [[noreturn]] void Erro(const QString &mensagem) const {
        throw EZuvError(QStringLiteral("Tabela de contas correntes %1, linha %2: %3.")
                            .arg(m_arquivo)
                            .arg(m_linha)
                            .arg(mensagem));
    }

    // Access to the open member for the parsing steps; it raises instead of returning null when a
    // line comes before any "member".
    TMembro &Membro() {
        if (!m_membro)
            Erro(QStringLiteral("falta a linha \"member\" antes desta"));
        return *m_membro;
    }

    void Diretiva(const QString &linha) {
        // Only the first word selects the directive: "exercise after mode" gives the word
        // "exercise" and the rest "after mode".
        const int espaco = linha.indexOf(QLatin1Char(' '));
        const QString palavra = espaco < 0 ? linha : linha.left(espaco);
        const QString resto = espaco < 0 ? QString() : linha.mid(espaco + 1).trimmed();
        if (palavra == QLatin1String("member")) {
            // The previous member is closed and checked before the new one is inserted, which also
            // clears m_membro; the pointer is therefore not kept across insertions into the map.
            FecharMembro();
            if (!Identificador(resto))
                Erro(QStringLiteral("nome de membro inválido \"%1\"").arg(resto));
            if (m_membros.contains(resto))
                Erro(QStringLiteral("o membro %1 já foi definido").arg(resto));
            m_membro = &m_membros[resto];
            m_membro->Nome = resto;
            m_membro->Arquivo = m_arquivo;
            // Macros belong to one member and exist only while reading: their items are copied
            // into the cells. Expressions, by contrast, are stored in the member because they are
            // expanded when a fragment is built.
            m_macros.clear();
            return;
        }
        TMembro &m = Membro();
        if (palavra == QLatin1String("table")) {
            // The modes must be known by now, since the header's columns and the form of each cell
            // are checked against them.
            if (m.Modos.isEmpty())
                Erro(QStringLiteral("a tabela vem antes da linha \"modes\""));
            // Has to run before the new table is appended, while the flag still speaks of the
            // previous table.
            FecharTabela();
            m.Tabelas.append(TTabela{});
            m.Tabelas.last().Faixa = Faixa(resto);
            // Opens the stretch in which "rule" and "unknown" apply to this table; Cabecalho
            // closes it.
            m_esperaCabecalho = true;
            return;
        }
        // From the first table on, the member's own directives are refused, so cells already read
        // cannot be affected by a later change of modes, macros or expressions.
        if (!m.Tabelas.isEmpty()) {
            // Between a table's line and its header: the table's own rule or answer for what it lacks.
            if (m_esperaCabecalho && palavra == QLatin1String("rule"))
                Regra(resto, m.Tabelas.last().Regras);
            else if (m_esperaCabecalho && palavra == QLatin1String("unknown"))
                Desconhecido(resto, m.Tabelas.last());
            else
                Erro(QStringLiteral("\"%1\" depois da primeira tabela do membro").arg(palavra));
            return;
        }
        if (palavra == QLatin1String("modes"))
            Modos(resto);
        else if (palavra == QLatin1String("tables"))
            TabelasConsulta(resto);
        else if (palavra == QLatin1String("exercise") && resto == QLatin1String("always"))
            m.ExercicioSempre = true;
        else if (palavra == QLatin1String("exercise") && resto == QLatin1String("after mode"))
            m.ModoAntesDaFaixa = true;
        else if (palavra == QLatin1String("expression"))
            Expressao(resto);
        else if (palavra == QLatin1String("macro"))
            Macro(resto);
        else if (palavra == QLatin1String("rule"))
            Regra(resto, m.Regras);
        else
            Erro(QStringLiteral("linha não reconhecida \"%1\"").arg(linha));
    }

    void Modos(const QString &resto) {
        TMembro &m = Membro();
        if (!m.Modos.isEmpty())
            Erro(QStringLiteral("\"modes\" repetido"));
        for (const QString &parte : resto.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QStringList mf = parte.split(QLatin1Char(':'));
            if (mf.size() != 2 || !Identificador(mf[0]))
                Erro(QStringLiteral("modo inválido \"%1\"").arg(parte));
            // Can stay unset here because the branch that assigns nothing calls Erro, which does
            // not return.
            TForma forma;
            if (mf[1] == QLatin1String("list"))
                forma = TForma::Lista;
            else if (mf[1] == QLatin1String("select"))
                forma = TForma::Selecao;
            else if (mf[1] == QLatin1String("group"))
                forma = TForma::Agrupamento;
            else
                Erro(QStringLiteral("forma desconhecida \"%1\"").arg(mf[1]));
            // Form lookup goes by mode name and returns the first match, so a second entry for the
            // same mode would be unreachable.
            if (m.Forma(mf[0]))
                Erro(QStringLiteral("modo %1 repetido").arg(mf[0]));
            m.Modos.append({mf[0], forma});
        }
        if (m.Modos.isEmpty())
            Erro(QStringLiteral("\"modes\" sem modos"));
    }

    void TabelasConsulta(const QString &resto) {
        for (const QString &parte : resto.split(QLatin1Char(','))) {
            const QString t = parte.trimmed();
            if (!Identificador(t))
                Erro(QStringLiteral("nome de tabela inválido \"%1\"").arg(t));
            Membro().TabelasConsulta << t;
        }
    }

    // Name = "text"
    QPair<QString, QString> Definicao(const QString &resto) {
        // Splits at the first "=", so the value may contain others: ExprX = "A=B" gives the name
        // ExprX and the value "A=B" with its quotes.
        const int igual = resto.indexOf(QLatin1Char('='));
        if (igual < 0)
            Erro(QStringLiteral("falta o \"=\""));
        return {resto.left(igual).trimmed(), resto.mid(igual + 1).trimmed()};
    }

    void Expressao(const QString &resto) {
        const auto [nome, valor] = Definicao(resto);
        // The prefix is what lets Item tell a named expression from a column, so a definition
        // without it could not be referred to.
        if (!nome.startsWith(QLatin1String("Expr")) || !Identificador(nome))
            Erro(QStringLiteral("o nome de uma expressão começa por Expr: \"%1\"").arg(nome));
        // Covers the common expressions as well as the member's, so a member cannot redefine
        // ExprISF.
        if (ExpressaoConhecida(nome))
            Erro(QStringLiteral("a expressão %1 já existe").arg(nome));
        const TItem item = Item(valor, false);
        if (item.Tipo != TItem::TTipo::Literal || !item.Alias.isEmpty())
            Erro(QStringLiteral("a expressão %1 deve ser um texto entre aspas").arg(nome));
        // Takes whatever stands between the braces, so a misspelt or malformed reference is
        // reported here instead of remaining in the SQL.
        static const QRegularExpression re(QStringLiteral("\\{([^}]*)\\}"));
        for (auto it = re.globalMatch(item.Texto); it.hasNext();) {
            const QString ref = it.next().captured(1);
            // The name being defined is not inserted until the end, so it cannot refer to itself
            // or to a later expression. This is what keeps the expansion in TFragmentador finite.
            if (ref != QLatin1String("FiltroFonte") && !ExpressaoConhecida(ref))
                Erro(QStringLiteral("referência desconhecida {%1}").arg(ref));
        }
        Membro().Expressoes.insert(nome, item.Texto);
    }

    // The parentheses are kept as part of the key, because Itens looks up the whole element, such
    // as "(X)".
    void Macro(const QString &resto) {
        const auto [nome, valor] = Definicao(resto);
        if (!nome.startsWith(QLatin1Char('(')) || !nome.endsWith(QLatin1Char(')')) ||
            !Identificador(nome.mid(1, nome.size() - 2)))
            Erro(QStringLiteral("o nome de uma macro vem entre parênteses: \"%1\"").arg(nome));
        if (m_macros.contains(nome))
            Erro(QStringLiteral("a macro %1 já existe").arg(nome));
        // Read with the restrictions of a list column, so that a macro can be used in columns of
        // any form. It may include macros defined before it.
        m_macros.insert(nome, Itens(valor, true));
    }

    void Desconhecido(const QString &resto, TTabela &tabela) {
        const TItem item = Item(resto, false);
        // The optional separates a table without an answer from one whose answer is the empty
        // text, so "unknown" with an empty pair of quotes still counts as given.
        if (item.Tipo != TItem::TTipo::Literal || !item.Alias.isEmpty() || tabela.Desconhecido)
            Erro(QStringLiteral("\"unknown\" leva um texto entre aspas, uma vez por tabela"));
        tabela.Desconhecido = item.Texto;
    }

    void Regra(const QString &resto, QList<TRegra> &regras) {
        const auto [nomes, valor] = Definicao(resto);
        TRegra regra;
        for (const QString &nome : nomes.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // Parsing each name as a list element checks it against the catalogue and refuses
            // aliases; the test below then refuses qualified columns and texts.
            const TItem item = Item(nome, true);
            if (item.Tipo != TItem::TTipo::Nome)
                Erro(QStringLiteral("uma regra troca nomes simples: \"%1\"").arg(nome));
            regra.Nomes << nome;
        }
        if (regra.Nomes.isEmpty())
            Erro(QStringLiteral("regra sem nomes"));
        // Nothing after the "=" is allowed and leaves the rule without items: the run of names
        // then disappears from the fragments.
        if (!valor.isEmpty())
            regra.Itens = Itens(valor, false);
        for (const TRegra &r : regras)
            if (r.Nomes == regra.Nomes)
                Erro(QStringLiteral("regra repetida"));
        regras.append(regra);
        // TFragmentador takes the first rule that matches, so "X Y" must stand before "X", or the
        // shorter one would always take the X. The stable sort keeps rules of equal length in file
        // order.
        std::stable_sort(regras.begin(), regras.end(),
                         [](const TRegra &a, const TRegra &b) { return a.Nomes.size() > b.Nomes.size(); });
    }

    bool ExpressaoConhecida(const QString &nome) {
        return !ExpressaoComum(nome).isNull() || Membro().Expressoes.contains(nome);
    }

    TFaixa Faixa(const QString &bruta) {
        const QString t = bruta.trimmed();
        TFaixa f;
        // Both words give the same unrestricted band; "other" does not exclude the bands beside
        // it. It therefore works as a fallback only between tables, where the first match wins. In
        // cells, and in rows sharing a kind, the overlap check refuses it next to another band.
        if (t == QLatin1String("all") || t == QLatin1String("other"))
            return f;
        if (t.size() >= 2 && t.startsWith(QLatin1Char('"')) && t.endsWith(QLatin1Char('"'))) {
            f.Tipo = TFaixa::TTipo::Texto;
            // The text between the quotes is taken as it stands, without trimming or undoing
            // doubled quotes, and is later compared exactly with the exercise.
            f.Texto = t.mid(1, t.size() - 2);
            return f;
        }
        static const QRegularExpression re(
            QStringLiteral("^(?:(before|up to|from) (\\d{4})|(\\d{4}) to (\\d{4})|(\\d{4}))$"));
        const auto m = re.match(t);
        if (!m.hasMatch())
            Erro(QStringLiteral("faixa de exercícios inválida \"%1\"").arg(t));
        f.Tipo = TFaixa::TTipo::Anos;
        // "before 2018" gives Ate = 2017, "up to 2018" gives Ate = 2018 and "from 2018" gives De =
        // 2018; the end not set keeps its INT_MIN or INT_MAX default.
        if (!m.captured(1).isEmpty()) {
            const int ano = m.captured(2).toInt();
            if (m.captured(1) == QLatin1String("before"))
                f.Ate = ano - 1;
            else if (m.captured(1) == QLatin1String("up to"))
                f.Ate = ano;
            else
                f.De = ano;
        } else if (!m.captured(3).isEmpty()) {
            f.De = m.captured(3).toInt();
            f.Ate = m.captured(4).toInt();
            if (f.De > f.Ate)
                Erro(QStringLiteral("faixa de exercícios invertida \"%1\"").arg(t));
        } else {
            // A single year is a band with equal ends.
            f.De = f.Ate = m.captured(5).toInt();
        }
        return f;
    }

    // One element; in a list column, names and texts only.
    TItem Item(const QString &bruto, bool lista) {
        // Works in two steps: first the element itself, whose first character or prefix decides
        // its type, then whatever follows it, which can only be an alias.
        const QString t = bruto.trimmed();
        if (t.isEmpty())
            Erro(QStringLiteral("elemento vazio"));
        TItem item;
        QString resto;
        if (t.startsWith(QLatin1Char('"'))) {
            // Reads up to the closing quote, turning a doubled one into a single one. From "a""b"
            // AS C the text is a"b and the remainder is AS C.
            int i = 1;
            for (; i < t.size(); ++i) {
                if (t[i] == QLatin1Char('"')) {
                    if (i + 1 < t.size() && t[i + 1] == QLatin1Char('"')) {
                        item.Texto += QLatin1Char('"');
                        ++i;
                        continue;
                    }
                    break;
                }
                item.Texto += t[i];
            }
            // The loop leaves i on the closing quote; reaching the end of the text means there was
            // none.
            if (i >= t.size())
                Erro(QStringLiteral("texto sem as aspas do fim: %1").arg(t));
            item.Tipo = TItem::TTipo::Literal;
            resto = t.mid(i + 1).trimmed();
        } else {
            static const QRegularExpression re(
                QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*)(?:\\.([A-Za-z_][A-Za-z0-9_]*))?(.*)$"));
            const auto m = re.match(t);
            if (!m.hasMatch())
                Erro(QStringLiteral("elemento não reconhecido \"%1\"").arg(t));
            resto = m.captured(3).trimmed();
            const QString nome = m.captured(1);
            if (!m.captured(2).isEmpty()) {
                item.Tipo = TItem::TTipo::Qualificado;
                item.Texto = nome + QLatin1Char('.') + m.captured(2);
                // A table missing from the catalogue yields an empty set, so it is refused by this
                // same test.
                if (!m_catalogo.value(nome).contains(m.captured(2)))
                    Erro(QStringLiteral("a coluna %1 não está no catálogo").arg(item.Texto));
            } else if (nome.startsWith(QLatin1String("Expr"))) {
                item.Tipo = TItem::TTipo::Expressao;
                item.Texto = nome;
                if (!ExpressaoConhecida(nome))
                    Erro(QStringLiteral("expressão desconhecida %1").arg(nome));
            } else {
                item.Texto = nome;
                // Bare names mean columns of the main table, the one TFragmentador::Item prefixes.
                // Checking them here turns a typing error into a reading error instead of invalid
                // SQL later.
                if (!NomeEspecial(nome) && !m_catalogo.value(kTabelaPrincipal).contains(nome))
                    Erro(QStringLiteral("nome desconhecido %1 (nem coluna de %2 do catálogo)")
                             .arg(nome, kTabelaPrincipal));
            }
        }
        if (!resto.isEmpty()) {
            static const QRegularExpression re(QStringLiteral("^(AS\\s+)?([A-Za-z_][A-Za-z0-9_]*)$"));
            const auto m = re.match(resto);
            // Without AS only after an expression or a text, where SQL reads the word as the alias.
            if (!m.hasMatch() || (m.captured(1).isEmpty() && (item.Tipo == TItem::TTipo::Nome ||
                                                              item.Tipo == TItem::TTipo::Qualificado)))
                Erro(QStringLiteral("texto inesperado \"%1\" depois de um elemento").arg(resto));
            item.Alias = m.captured(2);
            // Also true for an element without any alias only if this block runs; outside it the
            // flag keeps its false default, and the writer looks at it only when there is an
            // alias.
            item.AliasSemAs = m.captured(1).isEmpty();
        }
        // A list returns only the items' texts, so an alias would be lost and an expression would
        // come out as its internal name.
        if (lista && (!item.Alias.isEmpty() || item.Tipo == TItem::TTipo::Expressao))
            Erro(QStringLiteral("uma lista de nomes não leva expressões nem apelidos: \"%1\"").arg(t));
        return item;
    }

    QList<TItem> Itens(const QString &texto, bool lista) {
        QList<TItem> itens;
        // Commas inside quoted texts do not separate. An empty element, as after a trailing comma,
        // raises in Item.
        for (const QString &parte : Dividir(texto, QLatin1Char(','))) {
            const QString t = parte.trimmed();
            // An element beginning with a parenthesis is always a macro name; SQL that starts with
            // one has to be written between quotes.
            if (t.startsWith(QLatin1Char('('))) {
                if (!m_macros.contains(t))
                    Erro(QStringLiteral("macro desconhecida %1").arg(t));
                itens += m_macros.value(t);
            } else {
                itens << Item(t, lista);
            }
        }
        return itens;
    }

    // The form of a cell without bands.
    TAlternativa Forma(const QString &bruto, const TTabela &tabela, int coluna) {
        const QString t = bruto.trimmed();
        // Dereferenced without a test because Cabecalho accepts only columns whose mode the member
        // declares.
        const bool lista = *Membro().Forma(tabela.Colunas[coluna]) == TForma::Lista;
        TAlternativa a;
        if (t.isEmpty())
            Erro(QStringLiteral("célula vazia (o texto vazio escreve-se \"\")"));
        if (t == QLatin1String("-")) {
            a.Tipo = TAlternativa::TTipo::Nada;
        } else if (t == QLatin1String("rule")) {
            if (lista)
                Erro(QStringLiteral("\"rule\" numa coluna de nomes"));
            // Checked now because reading the cell later uses the index of column A without
            // testing it.
            if (!tabela.Colunas.contains(QStringLiteral("A")))
                Erro(QStringLiteral("\"rule\" numa tabela sem a coluna A"));
            a.Tipo = TAlternativa::TTipo::Regra;
        } else if (t.startsWith(QLatin1Char('='))) {
            const QString alvo = t.mid(1).trimmed();
            a.Tipo = TAlternativa::TTipo::Igual;
            // Stored as a position in Colunas, which is the same position as in the row's Celulas.
            a.Igual = tabela.Colunas.indexOf(alvo);
            if (a.Igual < 0)
                Erro(QStringLiteral("\"= %1\": a tabela não tem essa coluna").arg(alvo));
            if (a.Igual == coluna)
                Erro(QStringLiteral("\"= %1\" na própria coluna").arg(alvo));
            // The items of a select or grouping column may have aliases or expressions, which a
            // list cannot return. The opposite direction is allowed.
            if (lista && *Membro().Forma(alvo) != TForma::Lista)
                Erro(QStringLiteral("\"= %1\": uma coluna de nomes repete só outra de nomes").arg(alvo));
        } else {
            a.Itens = Itens(t, lista);
        }
        return a;
    }

    QList<TAlternativa> Celula(const QString &bruto, const TTabela &tabela, int coluna) {
        const QString t = bruto.trimmed();
        // Without a bracket the cell has a single alternative, whose default band accepts every
        // exercise.
        if (!t.startsWith(QLatin1Char('[')))
            return {Forma(t, tabela, coluna)};
        QList<TAlternativa> alternativas;
        // For instance, "[before 2018] UG; [from 2018] UG,ISF" gives two alternatives, with one
        // and two items. Semicolons inside quoted texts do not split.
        for (const QString &parte : Dividir(t, QLatin1Char(';'))) {
            const QString p = parte.trimmed();
            const int fim = p.indexOf(QLatin1Char(']'));
            if (!p.startsWith(QLatin1Char('[')) || fim < 0)
                Erro(QStringLiteral("alternativa sem a faixa entre colchetes: \"%1\"").arg(p));
            TAlternativa a = Forma(p.mid(fim + 1), tabela, coluna);
            a.Faixa = Faixa(p.mid(1, fim - 1));
            // With overlaps refused, the order of a cell's alternatives makes no difference, apart
            // from a text band beside a band of years, which Sobrepoe does not compare; there the
            // first one written wins.
            for (const TAlternativa &outra : alternativas)
                if (Sobrepoe(outra.Faixa, a.Faixa))
                    Erro(QStringLiteral("faixas sobrepostas na mesma célula"));
            alternativas << a;
        }
        return alternativas;
    }

    QStringList Celulas(const QString &linha) {
        if (!linha.endsWith(QLatin1Char('|')))
            Erro(QStringLiteral("a linha da tabela não termina em |"));
        // The outer bars are removed first, so they add no empty cells. Dividir ignores bars
        // between quotes, which lets a cell hold the SQL operator || inside a text.
        QStringList c = Dividir(linha.mid(1, linha.size() - 2), QLatin1Char('|'));
        for (QString &x : c)
            x = x.trimmed();
        return c;
    }

    void LinhaDeTabela(const QString &linha) {
        TMembro &m = Membro();
        if (m.Tabelas.isEmpty())
            Erro(QStringLiteral("linha de tabela fora de uma tabela"));
        TTabela &tabela = m.Tabelas.last();
        const QStringList c = Celulas(linha);
        static const QRegularExpression separador(QStringLiteral("^:?-+:?$"));
        // Rows made only of dashes, with optional colons, are the rule under a Markdown header.
        // They are skipped before the header test, so they are not taken for a header or a data
        // row.
        if (std::all_of(c.begin(), c.end(), [](const QString &x) { return separador.match(x).hasMatch(); }))
            return;
        if (m_esperaCabecalho) {
            Cabecalho(c, tabela);
            return;
        }
        // Kind, the exercise column if there is one, and the modes: with an exercise and three
        // modes a row must have five cells.
        const int esperadas = 1 + (m_temExercicio ? 1 : 0) + tabela.Colunas.size();
        if (c.size() != esperadas)
            Erro(QStringLiteral("a linha tem %1 células; o cabeçalho, %2").arg(c.size()).arg(esperadas));
        TLinha l;
        l.Linha = m_linha;
        l.Tipos = Tipos(c[0]);
        // Without an exercise column the row keeps the default band and serves every exercise its
        // table accepts.
        if (m_temExercicio)
            l.Faixa = Faixa(c[1]);
        const int primeira = m_temExercicio ? 2 : 1;
        // Each cell is read with its column index because its form, and what it may contain,
        // depend on the mode of that column.
        for (int i = 0; i < tabela.Colunas.size(); ++i)
            l.Celulas << Celula(c[primeira + i], tabela, i);
        // Needs the complete row, since a cell may repeat a column to its right.
        VerificarCiclos(l, tabela);
        // Two rows may share a kind only for separate exercises. Ranges 1-5 and 4-8 with
        // overlapping bands are refused, and the message names kind 4, the first one in common.
        for (const TLinha &outra : tabela.Linhas)
            for (const auto &[de, ate] : l.Tipos)
                for (const auto &[de2, ate2] : outra.Tipos)
                    if (de <= ate2 && de2 <= ate && Sobrepoe(outra.Faixa, l.Faixa))
                        Erro(QStringLiteral("o tipo %1 já está na linha %2 para esses exercícios")
                                 .arg(std::max(de, de2))
                                 .arg(outra.Linha));
        tabela.Linhas << l;
    }

    void Cabecalho(const QStringList &c, TTabela &tabela) {
        if (c.isEmpty() || c[0] != QLatin1String("kind"))
            Erro(QStringLiteral("o cabeçalho da tabela começa por \"kind\""));
        int i = 1;
        // "exercise" counts as the band column only in second place; elsewhere it is looked up as
        // a mode.
        m_temExercicio = c.size() > 1 && c[1] == QLatin1String("exercise");
        if (m_temExercicio)
            ++i;
        for (; i < c.size(); ++i) {
            if (!Membro().Forma(c[i]))
                Erro(QStringLiteral("coluna do modo %1, que o membro não declara").arg(c[i]));
            // Columns are found by indexOf, so a repeated one would never be read.
            if (tabela.Colunas.contains(c[i]))
                Erro(QStringLiteral("coluna %1 repetida").arg(c[i]));
            tabela.Colunas << c[i];
        }
        if (tabela.Colunas.isEmpty())
            Erro(QStringLiteral("tabela sem colunas de modos"));
        // From here on, rows are data, and "rule" and "unknown" are no longer accepted for this
        // table.
        m_esperaCabecalho = false;
    }

    QList<QPair<int, int>> Tipos(const QString &texto) {
        static const QRegularExpression re(QStringLiteral("^(\\d+)(?:-(\\d+))?$"));
        QList<QPair<int, int>> tipos;
        // Stands alone in its cell; because it covers every kind, it cannot share a table with
        // another row for the same exercises.
        if (texto == QLatin1String("*"))
            return {{INT_MIN, INT_MAX}}; // every kind
        for (const QString &parte : texto.split(QLatin1Char(','))) {
            const auto m = re.match(parte.trimmed());
            if (!m.hasMatch())
                Erro(QStringLiteral("tipo inválido \"%1\"").arg(parte.trimmed()));
            // "3, 5-8" gives the pairs (3,3) and (5,8); both ends belong to the range.
            const int de = m.captured(1).toInt();
            const int ate = m.captured(2).isEmpty() ? de : m.captured(2).toInt();
            if (de > ate)
                Erro(QStringLiteral("intervalo de tipos invertido \"%1\"").arg(parte.trimmed()));
            tipos.append({de, ate});
        }
        return tipos;
    }

    // A cell that repeats another must not come back to itself.
    void VerificarCiclos(const TLinha &l, const TTabela &tabela) {
        const int colunaA = tabela.Colunas.indexOf(QStringLiteral("A"));
        for (int inicio = 0; inicio < l.Celulas.size(); ++inicio) {
            // Walks from each column along its references until they run out or return to the
            // start. Bands are not considered, so a loop is refused even if no single exercise
            // would follow it all the way.
            QList<int> pendentes{inicio};
            QSet<int> vistos;
            while (!pendentes.isEmpty()) {
                const int c = pendentes.takeLast();
                for (const TAlternativa &a : l.Celulas[c]) {
                    const int alvo = a.Tipo == TAlternativa::TTipo::Igual   ? a.Igual
                                     : a.Tipo == TAlternativa::TTipo::Regra ? colunaA
                                                                            : -1;
                    if (alvo < 0)
                        continue;
                    if (alvo == inicio)
                        Erro(QStringLiteral("a coluna %1 acaba por repetir-se a si mesma")
                                 .arg(tabela.Colunas[inicio]));
                    // Visiting each column once ends the walk when it enters a loop that does not
                    // include the starting column; that loop is reported when one of its own
                    // columns is the start.
                    if (!vistos.contains(alvo)) {
                        vistos << alvo;
                        pendentes << alvo;
                    }
                }
            }
        }
    }

    void FecharTabela() {
        // The flag stays set from the "table" line until a header is read, so finding it set here
        // means the table had none.
        if (m_membro && !m_membro->Tabelas.isEmpty() && m_esperaCabecalho)
            Erro(QStringLiteral("tabela sem cabeçalho"));
    }

    // Does nothing when no member is open, as at the first "member" line of a file.
    void FecharMembro() {
        if (!m_membro)
            return;
        FecharTabela();
        if (m_membro->Tabelas.isEmpty())
            Erro(QStringLiteral("o membro %1 não tem tabelas").arg(m_membro->Nome));
        m_membro = nullptr;
    }

    // Both maps belong to TTabelasContaCorrente::Ler and must outlive the reader; the members are
    // written directly into the result.
    const QMap<QString, QSet<QString>> &m_catalogo;
    QMap<QString, TMembro> &m_membros;
    QString m_arquivo;
    int m_linha = 0;
    TMembro *m_membro = nullptr;
    bool m_esperaCabecalho = false;
    bool m_temExercicio = false;
    QHash<QString, QList<TItem>> m_macros;
};

// Reads "TABLE: COLUMN, COLUMN" lines, keeping the columns in file order. A table may be continued
// on another line, since its columns are appended, but a column may appear only once in it.
QMap<QString, QStringList> LerCatalogo(const TTabelasContaCorrente::TArquivo &arquivo) {
    QMap<QString, QStringList> catalogo;
    int n = 0;
    for (const QString &bruta : arquivo.Texto.split(QLatin1Char('\n'))) {
        ++n;
        const QString linha = bruta.trimmed();
        if (linha.isEmpty() || linha.startsWith(QLatin1Char('#')))
            continue;
        auto erro = [&](const QString &m) {
            return EZuvError(QStringLiteral("Tabela de contas correntes %1, linha %2: %3.")
                                 .arg(arquivo.Nome)
                                 .arg(n)
                                 .arg(m));
        };
        const int dois = linha.indexOf(QLatin1Char(':'));
        const QString tabela = linha.left(dois).trimmed();
        // The missing colon is tested here, before the text after it is cut out below.
        if (dois < 0 || !Identificador(tabela))
            throw erro(QStringLiteral("esperava \"TABELA: COLUNA, ...\""));
        for (const QString &parte : linha.mid(dois + 1).split(QLatin1Char(','))) {
            const QString coluna = parte.trimmed();
            if (!Identificador(coluna))
                throw erro(QStringLiteral("nome de coluna inválido \"%1\"").arg(coluna));
            if (catalogo[tabela].contains(coluna))
                throw erro(QStringLiteral("coluna %1.%2 repetida").arg(tabela, coluna));
            catalogo[tabela] << coluna;
        }
    }
    return catalogo;
}

} // namespace

bool TFaixa::Aceita(const QString &exercicio) const {
    switch (Tipo) {
    case TTipo::Todos:
        return true;
    case TTipo::Texto:
        return exercicio == Texto;
    case TTipo::Anos: {
        // Raises for an exercise that is not an integer, which is why callers test cheaper
        // conditions first and why the order of tables and rows can decide whether an error
        // appears.
        const int ano = StrToInt(exercicio);
        return ano >= De && ano <= Ate;
    }
    }
    // Reached only by a value outside the enumeration; the switch handles each declared type.
    return false;
}

bool TLinha::TemTipo(int tipo) const {
    return std::any_of(Tipos.begin(), Tipos.end(),
                       [tipo](const QPair<int, int> &t) { return tipo >= t.first && tipo <= t.second; });
}

// Points into the member's own list, so it holds only while Modos is unchanged. Null means the
// member does not declare the mode.
const TForma *TMembro::Forma(const QString &modo) const {
    for (const auto &m : Modos)
        if (m.first == modo)
            return &m.second;
    return nullptr;
}

TTabelasContaCorrente TTabelasContaCorrente::Ler(const TArquivo &catalogo, const QList<TArquivo> &arquivos) {
    TTabelasContaCorrente t;
    // The catalogue comes first because the member files are checked against it as they are read.
    t.m_catalogo = LerCatalogo(catalogo);
    QMap<QString, QSet<QString>> conjuntos;
    // Sets make the reader's lookups quick, while the lists kept in the result preserve the file's
    // order for Catalogo().
    for (auto it = t.m_catalogo.cbegin(); it != t.m_catalogo.cend(); ++it)
        conjuntos.insert(it.key(), QSet<QString>(it.value().begin(), it.value().end()));
    TLeitor leitor(conjuntos, t.m_membros);
    // One reader serves all the files, so a member defined in two of them is reported as repeated.
    for (const TArquivo &a : arquivos)
        leitor.Ler(a);
    return t;
}

QString TTabelasContaCorrente::ArquivoPadrao(const QString &nome) {
    QFile f(QStringLiteral(":/chart_of_accounts/breakdowns/") + nome);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

const TTabelasContaCorrente &TTabelasContaCorrente::Padrao() {
    // Built once, on the first call, and kept until the program ends, so the reference stays
    // valid. If reading throws, the static remains uninitialized and the next call tries again.
    static const TTabelasContaCorrente tabelas = [] {
        const QDir pasta(QStringLiteral(":/chart_of_accounts/breakdowns"));
        QList<TArquivo> arquivos;
        // Sorting by name fixes the reading order, and with it which file is named when two define
        // the same member.
        for (const QString &nome : pasta.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name))
            if (nome != kCatalogo)
                arquivos << TArquivo{nome, ArquivoPadrao(nome)};
        if (arquivos.isEmpty())
            throw EZuvError(QStringLiteral("Tabelas de contas correntes não encontradas."));
        // A missing catalogue arrives as an empty text and passes LerCatalogo; the error then
        // appears at the first ordinary column a member file names.
        return Ler({kCatalogo, ArquivoPadrao(kCatalogo)}, arquivos);
    }();
    return tabelas;
}

const TMembro *TTabelasContaCorrente::Membro(const QString &membro) const {
    // constFind avoids inserting an empty member for an unknown name. The pointer returned belongs
    // to this object and lasts no longer than it does.
    const auto it = m_membros.constFind(membro);
    return it == m_membros.cend() ? nullptr : &*it;
}
