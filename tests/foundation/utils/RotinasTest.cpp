/*
 * Checks the general routines for text, numbers, dates, SQL filters and files, chiefly through
 * tables of inputs with their expected results. Loops stream the input into the failure text, so a
 * failing row can be recognised. The routines are free functions and the tests share no state.
 * Only the line counter needs files, which it gets from a temporary directory removed when its
 * test ends.
 */
#include "foundation/utils/Rotinas.h"
#include "platform/ValueText.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Rotinas, SomenteNumerosKeepsAsciiDigitsInOrder) {
    struct Case {
        const char *in, *out;
    };
    const Case cases[] = {
        {"123.456.789-09", "12345678909"},
        {"", ""},
        {"abc", ""},
        {" 1 a 2 ", "12"},
        {"١٢٣", ""}, // other scripts' digits are not '0'..'9'
    };
    for (const auto &c : cases)
        EXPECT_EQ(SomenteNumeros(QString::fromUtf8(c.in)), c.out) << c.in;
}

TEST(Rotinas, ZerosEsquerdaPadsAndKeepsTheRightmostDigits) {
    struct Case {
        const char *in;
        int width;
        const char *out;
    };
    // Non-digits are dropped before the width is applied: "12.3-4" becomes "1234" and then
    // "001234" at width 6. When there are too many digits the left ones go, so "1234567" at width
    // 4 gives "4567". A width of zero or less gives empty text.
    const Case cases[] = {
        {"123", 5, "00123"}, {"1234567", 4, "4567"}, {"", 3, "000"}, {"12.3-4", 6, "001234"},
        {"abc", 2, "00"},    {"123", 3, "123"},      {"123", 0, ""}, {"123", -1, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ZerosEsquerda(c.in, c.width), c.out) << c.in << " / " << c.width;
    // Texts beyond 255 characters show that neither the input nor the result is limited to that
    // length.
    const QString longo = QString(300, '9') + "12";
    EXPECT_EQ(ZerosEsquerda(longo, 3), "912");
    EXPECT_EQ(ZerosEsquerda("7", 300), QString(299, '0') + "7");
}

TEST(Rotinas, TextoEmBrancoOnlyForBlanks) {
    EXPECT_TRUE(TextoEmBranco(""));
    EXPECT_TRUE(TextoEmBranco("   "));
    EXPECT_TRUE(TextoEmBranco(QString(300, ' ')));
    EXPECT_FALSE(TextoEmBranco(QString(300, ' ') + "x")); // the whole text is examined
    EXPECT_FALSE(TextoEmBranco(" x "));
    // Only the space counts as blank; a tab is content.
    EXPECT_FALSE(TextoEmBranco("\t"));
}

TEST(Rotinas, UltimoDiaMes) {
    struct Case {
        const char *mesAno, *dia;
    };
    // The text is a two-digit month followed by a four-digit year. A month outside the calendar,
    // such as 13, and empty text give 30 and raise no error.
    const Case cases[] = {
        {"012024", "31"}, {"022024", "29"}, {"022023", "28"}, {"022000", "29"}, {"021900", "29"},
        {"032023", "31"}, {"042024", "30"}, {"052024", "31"}, {"062024", "30"}, {"072024", "31"},
        {"082024", "31"}, {"092024", "30"}, {"102024", "31"}, {"112024", "30"}, {"122024", "31"},
        {"132024", "30"}, {"", "30"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(UltimoDiaMes(c.mesAno), c.dia) << c.mesAno;
    // February needs the year to choose between 28 and 29, so "20AB" has to be converted and
    // fails.
    EXPECT_THROW(UltimoDiaMes("0220AB"), EConvertError);
    EXPECT_EQ(UltimoDiaMes("0120AB"), "31"); // the year is read for February only
}

TEST(Rotinas, ArredondaRoundsTheFixedPointTextOfTheValue) {
    struct Case {
        double v;
        int casas;
        double out;
    };
    // Halves go away from zero, so -2.5 gives -3. The carry may run through every digit, as in
    // 99.995 giving 100. The value 1e20 does not fit in a 64-bit integer, so rounding by scaling
    // to such an integer would break it.
    const Case cases[] = {
        {2.345, 2, 2.35}, // stored as 2.34500000000000019...
        {2.675, 2, 2.68}, // stored as 2.67499999999999982..., whose text of 15 digits is 2.67500000000000
        {1.005, 2, 1.01}, // stored as 1.00499999999999989...
        {0.125, 2, 0.13}, {2.5, 0, 3}, {-2.5, 0, -3}, {-2.675, 2, -2.68},
        {1234.5678, 2, 1234.57}, {0.0049, 2, 0},  {0.005, 2, 0.01},
        {99.995, 2, 100},        {9.9999, 2, 10}, {-1.235, 2, -1.24},
        {1e20, 2, 1e20},         {0, 3, 0},       {7.0, 0, 7},
        {123.456, -1, 123}, // negative decimals as none
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(Arredonda(c.v, c.casas), c.out) << c.v << " / " << c.casas;
}

TEST(Rotinas, RemoveAcentosKeepsTheLength) {
    struct Case {
        const char *in, *out;
    };
    // Every listed character is exchanged for exactly one other, a blank where no letter fits, so
    // that columns in fixed-width text do not shift.
    const Case cases[] = {
        {"Ação São João", "Acao Sao Joao"},
        {"*?!@#´`¨^~\"><§¢¬£³²¹'\f,", "                       "},
        {"‡&", "cE"},
        {"âãáàäêéèëîíìïôõóòöûúùü", "aaaaaeeeeiiiiooooouuuu"},
        {"ÀÂÃÁÄÊÉÈËÍÌÏÔÕÓÒÖÛÚÙÜ", "AAAAAEEEEIIIOOOOOUUUU"},
        {"çÇ º°ª", "cC ooa"},
        {"R$ 1.500,00 - N/A", "R$ 1.500 00 - N/A"},
        {"Îñ", "Îñ"}, // not in the list: unchanged
        {"", ""},
    };
    for (const auto &c : cases) {
        // Decoding comes first because the length is compared in characters: "ç" takes two bytes
        // in UTF-8 but one place in a QString.
        const QString in = QString::fromUtf8(c.in);
        const QString out = RemoveAcentos(in);
        EXPECT_EQ(out, QString::fromUtf8(c.out)) << c.in;
        EXPECT_EQ(out.size(), in.size()) << c.in;
    }
}

TEST(Rotinas, TrocaQuebraLinhaTrimsAtEachBreak) {
    struct Case {
        const char *in, *sep, *out;
    };
    // At each break character the text gathered so far is trimmed and the separator added. For "a
    // \r\nb" with ";" the CR gives "a;" and the LF gives "a;;", then "b" follows. With a blank
    // separator the LF trims away the blank added at the CR, which leaves just one. Text without
    // any break is not trimmed at all.
    const Case cases[] = {
        {"a\r\nb", " ", "a b"}, // a run of breaks with a blank separator: one blank
        {"linha 1  \r\n\r\nlinha 2", " ", "linha 1 linha 2"},
        {"a \r\nb", ";", "a;;b"}, // each break character gives one separator
        {"  x  \n", "|", "x|"},
        {"sem quebra  ", "|", "sem quebra  "},
        {"", "|", ""},
        {"\r\n", "", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TrocaQuebraLinha(c.in, c.sep), c.out) << c.in;
}

TEST(Rotinas, TrocaEspacoSublinhado) {
    EXPECT_EQ(TrocaEspacoSublinhado(" 1 2  3 "), "_1_2__3_");
    EXPECT_EQ(TrocaEspacoSublinhado(""), "");
}

TEST(Rotinas, ContaLinhasArquivoCountsTheLinesAfterTheFirst) {
    QTemporaryDir dir;
    struct Case {
        QByteArray content;
        int lines;
    };
    // CR LF, a lone LF and a lone CR each end a line, and a break at the very end opens no further
    // line. So "a\r\nb\r\n" has two lines and gives 1. An empty file gives 0, not -1.
    const Case cases[] = {
        {"", 0},          {"a", 0},          {"a\r\n", 0},
        {"a\r\nb", 1},    {"a\r\nb\r\n", 1}, {"a\nb\nc\n", 2},
        {"a\r\n\r\n", 1}, {"a\rb", 1},       {"1\r\n2\r\n3\r\n4\r\n5", 4},
    };
    int n = 0;
    for (const auto &c : cases) {
        // Each case gets its own file name, f0.txt, f1.txt and so on, so no content is left over
        // from the case before.
        const QString path = dir.filePath(QString("f%1.txt").arg(n++));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.content);
        f.close();
        EXPECT_EQ(ContaLinhasArquivo(path), c.lines) << c.content.toStdString();
    }
    const QString missing = dir.filePath("nao_existe.txt");
    try {
        ContaLinhasArquivo(missing);
        FAIL() << "no error";
    } catch (const EInOutError &e) {
        EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8("Não foi possível ler o arquivo"))) << e.what();
        EXPECT_TRUE(e.Message().contains(missing)) << e.what();
    }
}

TEST(Rotinas, VersaoExecutavelFromTheBuild) {
    const QString v = VersaoExecutavel("");
    EXPECT_EQ(v, QString(ZUVGO_VERSION));
    // The version must consist of four numbers separated by dots.
    EXPECT_TRUE(QRegularExpression("^\\d+\\.\\d+\\.\\d+\\.\\d+$").match(v).hasMatch()) << v.toStdString();
    // A blank label gives the bare version; any other puts it in brackets after the label.
    EXPECT_EQ(VersaoExecutavel("   "), v);
    EXPECT_EQ(VersaoExecutavel(QString::fromUtf8("Versão")), QString::fromUtf8("Versão (") + v + ")");
}

TEST(Rotinas, DataVaziaOverEveryEmptyDateText) {
    // The zero date counts as empty with day or month first, with slashes, dots or no separator,
    // and so do eight zeros and the bare slashes of an unfilled date mask. Outer blanks are
    // ignored.
    for (const char *t :
         {"", "   ", "/  /", "30.12.1899", "12.30.1899", "30/12/1899", "12/30/1899", "30121899", "12301899",
          "00/00/0000", "00.00.0000", "00000000", "//", "  30/12/1899  "})
        EXPECT_TRUE(DataVazia(t)) << t;
    // Near misses: the inner blanks of a mask and the number of zeros must fit exactly, and the
    // day after the zero date is a real date.
    for (const char *t : {"01/01/2024", "/ /", "31/12/1899", "0", "00/00/00"})
        EXPECT_FALSE(DataVazia(t)) << t;
}

TEST(Rotinas, FormataDataISO) {
    EXPECT_EQ(FormataDataISO(QDate(2026, 3, 5)), "2026-03-05");
    EXPECT_EQ(FormataDataISO(QDateTime(QDate(2026, 12, 31), QTime(23, 59))), "2026-12-31");
    // An invalid date is written as the zero date, so the result is never empty text.
    EXPECT_EQ(FormataDataISO(QDateTime()), "1899-12-30");
    EXPECT_EQ(FormataDataISO(QDate()), "1899-12-30");
}

TEST(Rotinas, MontarFiltroLike) {
    EXPECT_EQ(MontarFiltroLike("NOME", QString::fromUtf8("joão")),
              QString::fromUtf8("UPPER(NOME) LIKE 'JOÃO%'"));
    // Semicolons separate terms that must all match. The first has to start the column, the later
    // ones may stand anywhere in it. Blanks around " a " and " b " are removed, but the last term
    // keeps its trailing blank, hence '%C %'.
    EXPECT_EQ(MontarFiltroLike("D.NOMEFOR", " a ; b ;c "),
              "UPPER(D.NOMEFOR) LIKE 'A%' AND UPPER(D.NOMEFOR) LIKE '%B%' AND UPPER(D.NOMEFOR) LIKE '%C %'");
    // The apostrophe is doubled so that it stays inside the SQL text instead of ending it.
    EXPECT_EQ(MontarFiltroLike("NOME", QString::fromUtf8("d'ávila")),
              QString::fromUtf8("UPPER(NOME) LIKE 'D''ÁVILA%'"));
    // The semicolon at the end leaves an empty second term, whose '%%' matches any value that is
    // not null.
    EXPECT_EQ(MontarFiltroLike("NOME", "x;"), "UPPER(NOME) LIKE 'X%' AND UPPER(NOME) LIKE '%%'");
}

TEST(Rotinas, NomeMes) {
    const char *nomes[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                           "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
    // The month is passed as two digits, so 3 becomes "03" and must give the entry at index 2.
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(NomeMes(QString("%1").arg(m, 2, 10, QChar('0'))), QString::fromUtf8(nomes[m - 1])) << m;
    // Length counts as well as value: "1" and "012" give empty text just like 13.
    for (const char *bad : {"00", "13", "1", "", "ab", "012"})
        EXPECT_EQ(NomeMes(bad), "") << bad;
}

TEST(Rotinas, SmallOnes) {
    // The line break is a single CR, without an LF.
    EXPECT_EQ(QuebraLinha(), QString(QChar(13)));
    // The result is a QVariant, so the two choices may have different types.
    EXPECT_EQ(IIf(true, 1, "x"), QVariant(1));
    EXPECT_EQ(IIf(false, 1, "x"), QVariant("x"));
    EXPECT_TRUE(UsaTCE_MT("MT"));
    EXPECT_TRUE(UsaTCE_MT("MT ")); // CHAR columns come back padded
    EXPECT_FALSE(UsaTCE_MT("MA"));
    EXPECT_TRUE(UsaTCE_MA("MA"));
    EXPECT_TRUE(UsaTCE_RR("RR"));
    EXPECT_TRUE(UsaTCE_PB("PB"));
    EXPECT_FALSE(UsaTCE_PB(""));
    EXPECT_FALSE(UsaTCE_RR("PB"));
}

TEST(Rotinas, GrupoAplicacaoValidoAtEveryBoundary) {
    // Accepted values sit at the ends of ranges and next to gaps: 17 and 19 are valid but 18 is
    // not, and 500 is valid but 499 is not. A shifted limit in the routine therefore fails here or
    // in the list of refused values below.
    for (int g : {0, 2, 17, 19, 21, 23, 25, 27, 29, 31, 32, 36, 37, 49, 53, 56, 59, 61, 71, 74, 500, 9999})
        EXPECT_TRUE(GrupoAplicacaoValido(g)) << g;
    for (int g : {-1, -500, 1, 18, 22, 26, 30, 33, 35, 38, 48, 54, 55, 60, 62, 70, 75, 499})
        EXPECT_FALSE(GrupoAplicacaoValido(g)) << g;
}
