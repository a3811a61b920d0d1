// Reading of the breakdown files: the compiled-in files load, a malformed line stops the load with
// its file and line, and the format's forms expand as documented.
#include "chart_of_accounts/ContaCorrente.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

namespace {
using TArquivo = TTabelasContaCorrente::TArquivo;

// The column list is read once, on the first call, and the same object serves each load in this
// file. Since it is the compiled-in Colunas.txt, the small texts below must use table and column
// names that exist there.
const TArquivo &Catalogo() {
    static const TArquivo c{QStringLiteral("Colunas.txt"),
                            TTabelasContaCorrente::ArquivoPadrao(QStringLiteral("Colunas.txt"))};
    return c;
}

// The message of the load's error; "" when it loads.
QString ErroAoLer(const QString &nome, const QString &texto) {
    // The text is loaded as the only member file. Only EZuvError becomes a message, so any other
    // exception leaves the helper and fails the test. A text that loads gives "", which contains
    // none of the fragments the callers look for.
    try {
        TTabelasContaCorrente::Ler(Catalogo(), {{nome, texto}});
    } catch (const EZuvError &e) {
        return e.Message();
    }
    return {};
}

TEST(ContaCorrenteTabelas, TheCompiledInFilesLoad) {
    const TTabelasContaCorrente &t = TTabelasContaCorrente::Padrao();
    // Joining the names checks the set and its order in one comparison. GO is absent because it is
    // answered by the SP member.
    EXPECT_EQ(t.Membros().join(QLatin1Char(' ')),
              QStringLiteral("AC AM BA MG MS MT PA PB PE PI PR RO RR SE SP"));
    // The number of tables shows how the years are divided: SP has one table and bands its rows,
    // while MG and MT choose a table by exercise first.
    EXPECT_EQ(t.Membro(QStringLiteral("SP"))->Tabelas.size(), 1);
    EXPECT_EQ(t.Membro(QStringLiteral("MG"))->Tabelas.size(), 3);
    EXPECT_EQ(t.Membro(QStringLiteral("MT"))->Tabelas.size(), 2);
    // SP: 39 kinds in 31 rows (10, 11, 15, 16, 17 and 29 share one, 20 and 21 one, 22 to 24 one),
    // and a second row for each of the six banded ones.
    EXPECT_EQ(t.Membro(QStringLiteral("SP"))->Tabelas[0].Linhas.size(), 31 + 6);
}

// The real MG text is damaged in a single token, so the position reported is checked in a long
// file and not only in small ones.
TEST(ContaCorrenteTabelas, AMisspeltTokenNamesItsFileAndLine) {
    const QString mg = TTabelasContaCorrente::ArquivoPadrao(QStringLiteral("MG.txt"));
    ASSERT_FALSE(mg.isEmpty());
    QStringList linhas = mg.split(QLatin1Char('\n'));
    // The loop stops at the first row of kind 16 that names FONTERECURSO. The index starts at 0
    // and the message counts from 1, hence n + 1 below.
    int n = -1;
    for (int i = 0; i < linhas.size() && n < 0; ++i)
        if (linhas[i].startsWith(QLatin1String("| 16 |")) &&
            linhas[i].contains(QLatin1String("FONTERECURSO")))
            n = i;
    // Without this stop a search that found nothing would index the list at -1.
    ASSERT_GE(n, 0);
    linhas[n].replace(QLatin1String("FONTERECURSO"), QLatin1String("FONTERECUSRO"));
    const QString erro = ErroAoLer(QStringLiteral("MG.txt"), linhas.join(QLatin1Char('\n')));
    EXPECT_TRUE(erro.contains(QStringLiteral("MG.txt, linha %1:").arg(n + 1))) << erro.toStdString();
    EXPECT_TRUE(erro.contains(QLatin1String("FONTERECUSRO"))) << erro.toStdString();
}

TEST(ContaCorrenteTabelas, MalformedLinesStopTheLoad) {
    const QString cabeca = QStringLiteral("member XX\nmodes A:list S:select G:group\n");
    struct Caso {
        const char *texto; // after the member's two lines
        int linha;
        const char *trecho;
    } casos[] = {
        {"rules UG = \ntable all\n| kind | A |\n| 0 | UG |", 3, "linha não reconhecida"},
        {"table all\n| kind | A | S |\n| 0 | UG |", 5, "a linha tem 2 células"},
        {"table all\n| kind | A | TCES |\n| 0 | UG | UG |", 4, "modo TCES"},
        {"table all\n| kind | A | S |\n| 0 | UG | = G |", 5, "= G"},
        {"table all\n| kind | A | S |\n| 0 | UG | UG, ExprNada AS X |", 5, "ExprNada"},
        {"table all\n| kind | A | S |\n| 0 | UG AS U | rule |", 5, "apelidos"},
        {"table all\n| kind | A | S |\n| 0 | UG | \"CONDIA_TCE.UG |", 5, "aspas"},
        {"table depois de 2020\n| kind | A |\n| 0 | UG |", 3, "faixa de exercícios inválida"},
        {"table all\n| kind | exercise | A |\n| 0, 2 | all | UG |\n| 1-2 | from 2020 | UG |", 6,
         "o tipo 2 já está na linha 5"},
        {"table all\n| kind | exercise | A |\n| 8 | up to 2014 | UG |\n| 8 | from 2014 | UG |", 6, "tipo 8"},
        {"| 0 | UG |", 3, "fora de uma tabela"},
        {"table all\n| kind | A | S |\n| 0 | rule | UG |", 5, "\"rule\" numa coluna de nomes"},
        {"table all\n| kind | A | S | G |\n| 0 | UG | = G | = S |", 5, "repetir-se"},
        {"table all\n| kind | S |\n| 0 | rule |", 5, "sem a coluna A"},
        {"table all\n| kind | A | S |\n| 0 | UG | UG, (fontes) |", 5, "macro desconhecida"},
        {"table all\n| kind | A | S |\n| 0 | UG | CONDIA_TCE.NADA |", 5, "CONDIA_TCE.NADA"},
        {"table all\n| kind | A | S |\n| 0 | UG | UG BALCO |", 5, "texto inesperado"},
        {"table all\n| kind | A | S |\n| x | UG | UG |", 5, "tipo inválido"},
        {"table all\n| kind | A | S |\n| 0 | UG |  |", 5, "célula vazia"},
        {"table all\n| kind | A | S |\n| 0 | UG | [2020] UG ; [from 2019] BALCO |", 5, "sobrepostas"},
        {"expression ExprX = \"{ExprY}\"\ntable all\n| kind | A |\n| 0 | UG |", 3, "{ExprY}"},
        {"table all\n| kind | A |\n| 0 | UG |\nrule UG =", 6, "depois da primeira tabela"},
        {"", 3, "não tem tabelas"},
    };
    for (const Caso &c : casos) {
        const QString erro = ErroAoLer(QStringLiteral("XX.txt"), cabeca + QString::fromUtf8(c.texto));
        EXPECT_TRUE(erro.contains(QStringLiteral("XX.txt, linha %1:").arg(c.linha))) << c.texto << "\n"
                                                                                     << erro.toStdString();
        EXPECT_TRUE(erro.contains(QString::fromUtf8(c.trecho))) << c.texto << "\n" << erro.toStdString();
    }
    // A file that starts with a table and has no member line is refused, and the message must name
    // the missing word.
    EXPECT_TRUE(
        ErroAoLer(QStringLiteral("XX.txt"), QStringLiteral("table all\n")).contains(QLatin1String("member")));
    // Two files may not define one member twice.
    const TArquivo um{QStringLiteral("A.txt"),
                      cabeca + QStringLiteral("table all\n| kind | A |\n| 0 | UG |\n")};
    // The same text under another name makes the file name the only way to tell which definition
    // is blamed. It must be the second one, at its member line.
    const TArquivo dois{QStringLiteral("B.txt"), um.Texto};
    try {
        TTabelasContaCorrente::Ler(Catalogo(), {um, dois});
        // Reaching this line means nothing was thrown. Without it a load that accepted the
        // duplicate would pass unnoticed.
        ADD_FAILURE() << "loaded";
    } catch (const EZuvError &e) {
        EXPECT_TRUE(e.Message().contains(QLatin1String("B.txt, linha 1:"))) << e.Message().toStdString();
    }
}

TEST(ContaCorrenteTabelas, TheFormsOfACell) {
    // One member gathers the forms: CA_COMPLETO has an empty rule, UO and UE share one rule, (par)
    // stands for two names, and ExprDobro holds another expression. The quoted "2015" is compared
    // as text, and "other" takes the remaining exercises. Inside quotes a bar does not end the
    // cell, and a doubled quote stands for one.
    const QString texto = QStringLiteral(
        "member XX\n"
        "modes A:list B:list S:select G:group\n"
        "tables CONDIA_TCE\n"
        "rule CA_COMPLETO =\n"
        "rule UO UE = \"UNIDADE\" AS U\n"
        "macro (par) = UO, UE\n"
        "expression ExprDobro = \"({ExprFONRO} * 2)\"\n"
        "\n"
        "table \"2015\"\n"
        "| kind | A | S | G |\n"
        "| 0 | UG | \"\" | \"'a|b'\", \"x\"\"y\" |\n"
        "table other\n"
        "| kind | exercise | A | B | S | G |\n"
        "|---|---|---|---|---|---|\n"
        "# a comment between rows\n"
        "| 0 | all | UG, CA_COMPLETO, (par), ISF | = A | rule | = S |\n"
        "| 1 | up to 2019 | UG, \"\", CONDIA_TCE.FONRO | - | FONRO, ExprDobro AS D, CODTCE | = S |\n"
        "| 1 | from 2020 | [2020] UG ; [from 2022] BALCO | UG | = A | - |\n"
        "| 2 | all | CA_COMPLETO | - | rule | = S |\n");
    const TTabelasContaCorrente t =
        TTabelasContaCorrente::Ler(Catalogo(), {{QStringLiteral("XX.txt"), texto}});
    // The context always carries "F" as its source expression. No cell in this text uses it, so it
    // never shows in the results.
    auto cc = [&](const char *ano, int tipo, const char *modo) {
        return t.Campos(QStringLiteral("XX"),
                        {QStringLiteral("XX"), QString::fromLatin1(ano), QStringLiteral("F")}, tipo,
                        QString::fromLatin1(modo));
    };
    // A text band converts nothing; the empty text is not unassigned.
    EXPECT_TRUE(cc("2015", 0, "S").EhTexto());
    EXPECT_EQ(cc("2015", 0, "S").Texto(), QString());
    EXPECT_EQ(cc("2015", 0, "G").Texto(), QStringLiteral("'a|b',x\"y"));
    // Kind 1 has rows in the "other" table, but 2015 belongs to the first one. Once a table is
    // chosen, the search does not go on to the next.
    EXPECT_TRUE(cc("2015", 1, "A").NaoAtribuido());

    // A list keeps CA_COMPLETO although its rule is empty, and the macro opens in place into UO
    // and UE.
    EXPECT_EQ(cc("2020", 0, "A").Lista(),
              QStringList({QStringLiteral("UG"), QStringLiteral("CA_COMPLETO"), QStringLiteral("UO"),
                           QStringLiteral("UE"), QStringLiteral("ISF")}));
    EXPECT_EQ(cc("2020", 0, "B"), cc("2020", 0, "A"));
    // The five names give three items: CA_COMPLETO is dropped, and UO with UE become the single
    // UNIDADE AS U. The grouping "= S" then repeats the same items without their aliases.
    EXPECT_EQ(cc("2020", 0, "S").Texto(),
              QStringLiteral("CONDIA_TCE.UG,UNIDADE AS U,COALESCE(CONDIA_TCE.ISF, "
                             "CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF"));
    EXPECT_EQ(
        cc("2020", 0, "G").Texto(),
        QStringLiteral("CONDIA_TCE.UG,UNIDADE,COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN)"));

    // A quoted empty name stays in the list as an empty entry, and a name written with its table
    // is kept whole. The "-" of column B means unassigned, which differs from an empty text.
    EXPECT_EQ(cc("2019", 1, "A").Lista(),
              QStringList({QStringLiteral("UG"), QString(), QStringLiteral("CONDIA_TCE.FONRO")}));
    EXPECT_TRUE(cc("2019", 1, "B").NaoAtribuido());
    EXPECT_EQ(cc("2019", 1, "S").Texto(),
              QStringLiteral("COALESCE(CONDIA_TCE.FONRO,0) AS FONRO,(COALESCE(CONDIA_TCE.FONRO,0) * 2) AS "
                             "D,TABUNIDADE.CODTCE"));
    EXPECT_EQ(
        cc("2019", 1, "G").Texto(),
        QStringLiteral("COALESCE(CONDIA_TCE.FONRO,0),(COALESCE(CONDIA_TCE.FONRO,0) * 2),TABUNIDADE.CODTCE"));

    // The alternatives of a cell by exercise, none for 2021.
    EXPECT_EQ(cc("2020", 1, "S").Texto(), QStringLiteral("CONDIA_TCE.UG"));
    // The row itself covers 2021, but its cell has alternatives only for 2020 and from 2022 on.
    // The gap is inherited by "= A", while column B, written without alternatives, still answers.
    EXPECT_TRUE(cc("2021", 1, "S").NaoAtribuido());
    EXPECT_EQ(cc("2023", 1, "S").Texto(), QStringLiteral("CONDIA_TCE.BALCO"));
    EXPECT_EQ(cc("2021", 1, "B").Lista(), QStringList({QStringLiteral("UG")}));
    EXPECT_TRUE(cc("2023", 1, "G").NaoAtribuido());

    // Every item dropped: the empty text.
    EXPECT_TRUE(cc("2020", 2, "S").EhTexto());
    EXPECT_EQ(cc("2020", 2, "S").Texto(), QString());
    // An undeclared mode and a kind without a row both give unassigned, unlike the empty text just
    // above.
    EXPECT_TRUE(cc("2020", 2, "X").NaoAtribuido());
    EXPECT_TRUE(cc("2020", 3, "A").NaoAtribuido());
    // Only the rows of the kind asked compare years.
    EXPECT_NO_THROW(cc("junk", 0, "S"));
    // Kind 1 is banded by "up to 2019" and "from 2020", so its exercise must become a number. The
    // row of kind 0 says "all" and needs no conversion.
    EXPECT_THROW(cc("junk", 1, "S"), EZuvError);
    EXPECT_TRUE(t.Campos(QStringLiteral("YY"), {}, 0, QStringLiteral("A")).NaoAtribuido());
}
} // namespace

namespace {
TEST(ContaCorrenteTabelas, TableAnswersRulesAndTheOrderOfModeAndBand) {
    // The first table takes any kind through "*". The second has its own rule for FONRO, which
    // must not reach the first, and its line unknown "" replaces the unassigned answer with an
    // empty text for whatever that table cannot answer.
    const QString texto = QStringLiteral("member XX\n"
                                         "modes A:list S:select G:group\n"
                                         "exercise after mode\n"
                                         "expression ExprNome = \"(SELECT 1 FROM RDB$DATABASE)\"\n"
                                         "table up to 2023\n"
                                         "| kind | A | S |\n"
                                         "| * | UG, FONRO | rule |\n"
                                         "table from 2024\n"
                                         "rule FONRO = CONDIA_TCE.FONRO\n"
                                         "unknown \"\"\n"
                                         "| kind | exercise | A | S | G |\n"
                                         "| 1 | from 2025 | UG, FONRO | UG, FONRO, ExprNome NOME | - |\n");
    const TTabelasContaCorrente t =
        TTabelasContaCorrente::Ler(Catalogo(), {{QStringLiteral("XX.txt"), texto}});
    auto cc = [&](const char *ano, int tipo, const char *modo) {
        return t.Campos(QStringLiteral("XX"), {QStringLiteral("XX"), QString::fromLatin1(ano), QString()},
                        tipo, QString::fromLatin1(modo));
    };
    // Any kind up to 2023, the member's FONRO; from 2024 the table's own rule and alias without AS.
    EXPECT_EQ(cc("2020", -7, "S").Texto(),
              QStringLiteral("CONDIA_TCE.UG,COALESCE(CONDIA_TCE.FONRO,0) AS FONRO"));
    EXPECT_EQ(cc("2025", 1, "S").Texto(),
              QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.FONRO,(SELECT 1 FROM RDB$DATABASE) NOME"));
    // The first table has no G column and no "unknown" line, so here the answer remains
    // unassigned.
    EXPECT_TRUE(cc("2020", 1, "G").NaoAtribuido());
    // Four ways to miss in the second table: a "-" cell, an exercise before the row's band, a kind
    // without a row and an undeclared mode. Each must give the empty text.
    for (const auto &[ano, tipo, modo] : {std::tuple{"2025", 1, "G"}, std::tuple{"2024", 1, "A"},
                                          std::tuple{"2025", 2, "S"}, std::tuple{"2025", 1, "X"}}) {
        const TFragmentoPCASP f = cc(ano, tipo, modo);
        EXPECT_TRUE(f.EhTexto() && f.Texto().isEmpty()) << ano << tipo << modo;
    }
    // A mode without a column answers before the row's band converts the exercise.
    EXPECT_THROW(
        TTabelasContaCorrente::Ler(
            Catalogo(), {{QStringLiteral("YY.txt"),
                          QStringLiteral("member YY\nmodes A:list S:select\nexercise after mode\ntable all\n"
                                         "| kind | exercise | A |\n| 1 | from 2020 | UG |\n")}})
            .Campos(QStringLiteral("YY"), {QString(), QStringLiteral("x"), QString()}, 1,
                    QStringLiteral("A")),
        EZuvError);
    // S is declared among the modes but this table has no column for it, so "x" is never
    // converted. The call above asks for A, which has a column, and must raise.
    EXPECT_NO_THROW(
        TTabelasContaCorrente::Ler(
            Catalogo(), {{QStringLiteral("YY.txt"),
                          QStringLiteral("member YY\nmodes A:list S:select\nexercise after mode\ntable all\n"
                                         "| kind | exercise | A |\n| 1 | from 2020 | UG |\n")}})
            .Campos(QStringLiteral("YY"), {QString(), QStringLiteral("x"), QString()}, 1,
                    QStringLiteral("S")));
    // A bare name takes its alias only after AS.
    EXPECT_TRUE(ErroAoLer(QStringLiteral("ZZ.txt"),
                          QStringLiteral("member ZZ\nmodes A:list S:select\ntable all\n| kind | A | S |\n"
                                         "| 0 | UG | UG NOME |\n"))
                    .contains(QLatin1String("ZZ.txt, linha 5:")));
}
} // namespace
