// The balance matrix's complementary-information fragments, by exercise text, kind, piece, revenue level
// and state, against texts written out by hand.
#include "chart_of_accounts/PCASPMatriz.h"
#include "chart_of_accounts/TPCASP.h"
#include "platform/ValueText.h"
#include "support/FakePCASPDataAccess.h"

#include <gtest/gtest.h>

namespace {
using pcasp::InformacoesComplementares;
using pcasp::InformacoesComplementaresFONRO;
using pcasp::TContextoMatriz;

// The constants from here to R999 hold bare expressions without an alias, because the group piece
// repeats the same text that the select piece names with " AS ...".
const QString PO = QStringLiteral("C.CONTA_MATRIZ");
// The case yields null for an account starting with neither 1 nor 2. Inside those classes, 'F'
// becomes '1' and everything else '2', including the case where both a.isf and the plan's value
// are null.
const QString FP = QStringLiteral("case when (a.balco like '1%' or a.balco like '2%') then (case "
                                  "coalesce(a.isf, X.IDENTIFICADOR_SUP_FINAN) "
                                  "when 'F' then '1' else '2' end) else null end");
// Accounts under 21 are flagged '1' whatever their indicator, while those under 22 need an 'F'.
// This text reads the matrix code from B, so it needs a query that supplies B as well as X.
const QString DCB = QStringLiteral(
    "case when B.CONTA_MATRIZ like '21%' THEN '1' when B.CONTA_MATRIZ like '22%' AND coalesce(a.isf, "
    "X.IDENTIFICADOR_SUP_FINAN) = 'F' THEN '1' else null end");
// The sense is reversed here: finding the account in stn_sql gives null, and not finding it gives
// 1. The inner query is tied to the current row by x.balco = a.balco.
const QString DCRGF = QStringLiteral(
    "case when exists (select first 1 x.balco from stn_sql x where x.ANEXO = 'RGF02' AND x.ITEM <=19 AND "
    "x.BALCO LIKE '2%' AND x.EXERCICIO=(select first 1 cadcli.mexer from cadcli) and x.balco = a.balco) then "
    "null else 1 end");
const QString FR = QStringLiteral("A.FONTE_STN");
// A null or all-zero complement counts as none: null becomes '0', which casts to 0 and yields
// NULL, and '0000' does the same. A value such as '1001' comes back as the original text, not as
// the number.
const QString CF = QStringLiteral(
    "CASE WHEN CAST(COALESCE(A.COMPFR_STN, '0') AS INTEGER) = 0 THEN NULL ELSE A.COMPFR_STN END");
const QString FS = QStringLiteral("E.CONTA_MATRIZ");
const QString ND = QStringLiteral("A.CDCATEC_STN");
// There is no ELSE, so a row whose TIPO_MSC is neither 'ED' nor 'SD' gets null.
const QString ES = QStringLiteral("CASE WHEN A.TIPO_MSC = 'ED' THEN '1' WHEN A.TIPO_MSC = 'SD' THEN '2' END");
const QString AI = QStringLiteral("A.ANO_DOC");
const QString EMPRESA = QStringLiteral(" LEFT JOIN TABEMPRESA C ON C.EMPRESA = A.UG ");
const QString FUNCAO = QStringLiteral(
    " LEFT JOIN TABFUNCAOSUBFUNCAO E ON E.FUNCAO = A.CDFUNCAO AND E.SUBFUNCAO = A.CDSUBFUNCAO ");
// The three deduction patterns exclude one another: a code starting 97 meets R97, one starting 999
// meets R999, and the remaining 9 codes, such as 95 or 98, meet R9. What starts with another digit
// falls to the ELSE of the join.
const QString R97 = QStringLiteral("A.CODRE LIKE '97%'");
const QString R9 = QStringLiteral("A.CODRE LIKE '9%' AND A.CODRE NOT LIKE '97%' AND A.CODRE NOT LIKE '999%'");
const QString R999 = QStringLiteral("A.CODRE LIKE '999%'");

// The trailing comma lets further columns follow the fragment directly: two items a and b give "
// a, b, ".
QString Sel(const QStringList &itens) {
    return QLatin1Char(' ') + itens.join(QStringLiteral(", ")) + QStringLiteral(", ");
}
// The comma leads here, since the fragment is appended to a GROUP BY that already has a column: a
// and b give " ,a, b ".
QString Grp(const QStringList &itens) {
    return QStringLiteral(" ,") + itens.join(QStringLiteral(", ")) + QLatin1Char(' ');
}

// The one state given fills both state fields of the context, so a test that needs the client's
// state to differ from the revenue plan's has to build the context itself.
TFragmentoPCASP Frag(const char *exercicio, int tipo, const char *modo, int nivel = 8,
                     const char *uf = "GO") {
    const QString estado = QString::fromLatin1(uf);
    // The braces fill the context by position: exercise, client's state, state of the revenue
    // plan, level. Swapping the two states would compile without complaint.
    return InformacoesComplementares({QString::fromLatin1(exercicio), estado, estado, nivel}, tipo,
                                     QString::fromLatin1(modo));
}

// These texts are written in full rather than through Sel and Grp, so the blanks and commas are
// checked independently of the two helpers.
TEST(MatrizPCASP, Exercise2018KindOneGivesTheEntityMatrixCode) {
    EXPECT_EQ(Frag("2018", 1, "S"), TFragmentoPCASP(" C.CONTA_MATRIZ AS PO, "));
    EXPECT_EQ(Frag("2018", 1, "L"), TFragmentoPCASP(" LEFT JOIN TABEMPRESA C ON C.EMPRESA = A.UG "));
    EXPECT_EQ(Frag("2018", 1, "G"), TFragmentoPCASP(" ,C.CONTA_MATRIZ "));
}

TEST(MatrizPCASP, KindNineIsUnassignedIn2018AndBuiltFrom2019) {
    // Unassigned is a different answer from empty text, and 2018 must give it for each of the
    // three pieces alike.
    for (const char *modo : {"S", "L", "G"})
        EXPECT_TRUE(Frag("2018", 9, modo).NaoAtribuido()) << modo;
    // The whole text is compared, so the order of the columns is part of what is checked, not just
    // their presence.
    EXPECT_EQ(Frag("2019", 9, "S").Texto(), Sel({PO + " AS PO", FS + " AS FS", FR + " AS FR", ND + " AS ND",
                                                 ES + " AS ES", AI + " AS AI"}));
    // PO needs alias C and FS needs alias E; the other four columns come from A and add no join.
    // Both pieces carry their own outer blanks, which leaves two between them.
    EXPECT_EQ(Frag("2019", 9, "L").Texto(), EMPRESA + FUNCAO);
    EXPECT_EQ(Frag("2019", 9, "G").Texto(), Grp({PO, FS, FR, ND, ES, AI}));
}

TEST(MatrizPCASP, ConstantDebtFlagIsSelectedButNeverGrouped) {
    // The constant carries its name without AS, unlike the columns around it. Being a literal, it
    // has no place in the group piece.
    EXPECT_EQ(Frag("2018", 3, "S").Texto(), Sel({PO + " AS PO", FP + " AS FP", "'0' DC"}));
    EXPECT_TRUE(Frag("2018", 3, "S").Texto().endsWith(QStringLiteral("'0' DC, ")));
    EXPECT_EQ(Frag("2018", 3, "G").Texto(), Grp({PO, FP}));
    // In 2018 the flag stands before FR, whereas the 2020 text below has it after FR.
    EXPECT_EQ(Frag("2018", 8, "S").Texto(), Sel({PO + " AS PO", FP + " AS FP", "'0' DC", FR + " AS FR"}));
    EXPECT_EQ(Frag("2018", 8, "G").Texto(), Grp({PO, FP, FR}));
    // 2019 to 2021 group the flag read from B.
    EXPECT_EQ(Frag("2020", 8, "S").Texto(),
              Sel({PO + " AS PO", FP + " AS FP", FR + " AS FR", DCB + " AS DC"}));
    // Once the flag depends on the row it must be grouped, and the group piece repeats the entire
    // CASE instead of the name DC.
    EXPECT_EQ(Frag("2021", 8, "G").Texto(), Grp({PO, FP, FR, DCB}));
}

// The matrix function does not convert the exercise to a number: "ano" is accepted and lands in
// the same band as 2030, and so does 2017, although it precedes the other bands.
TEST(MatrizPCASP, ExercisesBefore2018AndAfter2021TakeTheLaterBand) {
    for (const char *ano : {"2017", "2030", "2026", "ano"}) {
        EXPECT_EQ(Frag(ano, 3, "S").Texto(), Sel({PO + " AS PO", FP + " AS FP", DCRGF + " AS DC"})) << ano;
        // DCRGF is selected in this band but left out of the group piece, so kind 3 groups by PO
        // and FP alone.
        EXPECT_EQ(Frag(ano, 3, "G").Texto(), Grp({PO, FP})) << ano;
        EXPECT_EQ(Frag(ano, 8, "G").Texto(), Grp({PO, FP, FR})) << ano;
        EXPECT_EQ(Frag(ano, 5, "S").Texto(), Sel({PO + " AS PO", FR + " AS FR", CF + " AS CF"})) << ano;
        // Compared with 2019, this band gains the complement CF and loses ES.
        EXPECT_EQ(Frag(ano, 9, "S").Texto(), Sel({PO + " AS PO", FS + " AS FS", FR + " AS FR", CF + " AS CF",
                                                  ND + " AS ND", AI + " AS AI"}))
            << ano;
        EXPECT_EQ(Frag(ano, 7, "G").Texto(), Grp({PO, FS, FR, CF, ND})) << ano;
    }
    // The complement appears in the 2020-2021 band only from kind 6 on.
    EXPECT_EQ(Frag("2021", 5, "S").Texto(), Sel({PO + " AS PO", FR + " AS FR"}));
    // Kind 7 in 2021 has both the complement and ES; the later band checked above keeps the
    // complement and drops ES.
    EXPECT_EQ(Frag("2021", 7, "G").Texto(), Grp({PO, FS, FR, CF, ND, ES}));
}

TEST(MatrizPCASP, Exercise2018KindSevenReadsTheExpenseCategoryTable) {
    // In 2018 the expense code is the first 8 characters of the matrix code in D, while from 2019
    // ND comes straight from A.CDCATEC_STN.
    EXPECT_EQ(Frag("2018", 7, "S").Texto(), Sel({PO + " AS PO", FS + " AS FS", FR + " AS FR",
                                                 "SUBSTRING(D.CONTA_MATRIZ FROM 1 FOR 8) AS ND"}));
    // The join to D sits between the entity and the function joins. From 2019 nothing in kind 7
    // reads D, so the join goes away with it.
    EXPECT_EQ(Frag("2018", 7, "L").Texto(),
              EMPRESA + " LEFT JOIN TABCATEC D ON D.CATEC = A.CDCATEC " + FUNCAO);
    EXPECT_EQ(Frag("2019", 7, "L").Texto(), EMPRESA + FUNCAO);
}

TEST(MatrizPCASP, KindZeroIsEmptyAndUnknownPiecesAndKindsAreUnassigned) {
    // One exercise is taken from each band, so that no band can treat the edges differently.
    for (const char *ano : {"2018", "2019", "2021", "2030"}) {
        for (const char *modo : {"S", "L", "G"}) {
            // Kind 0 is a valid request with nothing to add, hence an assigned but empty text.
            // Kinds -1 and 10, just outside the range 1 to 9, are not assigned at all.
            EXPECT_TRUE(Frag(ano, 0, modo).EhTexto()) << ano << modo;
            EXPECT_TRUE(Frag(ano, 0, modo).Texto().isEmpty()) << ano << modo;
            EXPECT_TRUE(Frag(ano, -1, modo).NaoAtribuido()) << ano << modo;
            EXPECT_TRUE(Frag(ano, 10, modo).NaoAtribuido()) << ano << modo;
        }
        // The piece must be exactly one capital S, L or G. "A" is a valid piece for the FONRO
        // fragments but not here.
        for (const char *modo : {"s", "l", "g", "A", "", "SS"}) {
            EXPECT_TRUE(Frag(ano, 1, modo).NaoAtribuido()) << ano << modo;
            // The piece is checked for kind 0 too, so an unknown one does not slip through as
            // empty text.
            EXPECT_TRUE(Frag(ano, 0, modo).NaoAtribuido()) << ano << modo;
        }
    }
}

// Each lookup turns the row's code into a padded RECTAB number. At level 8 from 2019, 911125001
// drops its leading 9, keeps 11125001 and becomes 1112500100, the same number an ordinary code
// 11125001 gets. Up to level 8 the join reaches D directly; at level 11 it goes through F and
// follows CODRE_ORIGEM to D.
TEST(MatrizPCASP, KindSixLooksTheRevenueUpByLevelAndBand) {
    // 2018: the code cut and padded, without a CASE and without conditions on the row.
    EXPECT_EQ(Frag("2018", 6, "L", 8).Texto(),
              EMPRESA + " LEFT JOIN RECTAB D ON D.CODRENUMERO = substring(A.CODRE FROM 1 FOR 8)||'00' ");
    // Level 11 keeps 14 characters and finds the state's row F first. D is then the originating
    // row, so the select piece can read D.CONTA_MATRIZ at either level.
    EXPECT_EQ(Frag("2018", 6, "L", 11).Texto(),
              EMPRESA + " LEFT JOIN RECTAB F ON F.CODRENUMERO = substring(A.CODRE FROM 1 FOR 14)||'00' " +
                  " LEFT JOIN RECTAB D ON D.CODRE = F.CODRE_ORIGEM ");
    EXPECT_EQ(Frag("2018", 6, "S").Texto(), Sel({PO + " AS PO", FR + " AS FR", "D.CONTA_MATRIZ AS NR"}));
    // 2019, level 8: the deduction branches and the valid rows only.
    EXPECT_EQ(Frag("2019", 6, "L", 8).Texto(),
              EMPRESA + " LEFT JOIN RECTAB D ON D.CODRENUMERO = CASE WHEN " + R97 +
                  " THEN replace(A.CODRE, '9', '1') ||'00' WHEN " + R9 +
                  " THEN substring(A.CODRE from 2 for 8) ||'00' WHEN " + R999 +
                  " THEN A.CODRE ||'0' ELSE substring(A.CODRE from 1 for 8)||'00' END AND D.VALIDO = 'S' ");
    // 2021, level 11: through the state's row, valid and with a matrix code.
    EXPECT_EQ(
        Frag("2021", 6, "L", 11).Texto(),
        EMPRESA + " LEFT JOIN RECTAB F ON F.CODRENUMERO = CASE WHEN " + R97 +
            " THEN replace(A.CODRE, '9', '1') ||'00' WHEN " + R9 +
            " THEN substring(A.CODRE from 2 for 14) ||'00' WHEN " + R999 +
            " THEN A.CODRE ||'0' ELSE substring(A.CODRE from 1 for 14)||'00' END AND F.VALIDO = 'S' AND "
            "F.CONTA_MATRIZ IS NOT NULL  LEFT JOIN RECTAB D ON D.CODRE = F.CODRE_ORIGEM ");
    // The revenue item depends on D alone even at level 11, where F is just the step towards it.
    EXPECT_EQ(Frag("2021", 6, "G", 11).Texto(), Grp({PO, FR, CF, "D.CONTA_MATRIZ"}));
    // The later band at level 8: the number of the originating row for '999', and the national row.
    EXPECT_EQ(
        Frag("2030", 6, "L", 8).Texto(),
        EMPRESA + " LEFT JOIN RECTAB D ON D.CODRENUMERO = CASE WHEN " + R97 +
            " THEN replace(A.CODRE, '9', '1') ||'00' WHEN " + R9 +
            " THEN substring(A.CODRE from 2 for 8) ||'00' WHEN " + R999 +
            " THEN (SELECT (SELECT H.NUMERO FROM PEGA_NUMERO(Y.CODRE_ORIGEM) H) FROM RECTAB Y WHERE "
            "Y.CODRENUMERO = A.CODRE) ELSE substring(A.CODRE from 1 for 8)||'00' END AND D.VALIDO = 'S' AND "
            "D.CONTA_MATRIZ IS NOT NULL  LEFT JOIN RECTAB RE ON RE.CODRE = D.CODRE_ORIGEM ");
    // This band prefers the matrix code of D and falls back on that of RE, so both joins above
    // have to be present for the select piece to run.
    EXPECT_EQ(Frag("2030", 6, "S", 8).Texto(), Sel({PO + " AS PO", FR + " AS FR", CF + " AS CF",
                                                    "COALESCE(D.CONTA_MATRIZ, RE.CONTA_MATRIZ) AS NR"}));
    // The revenue item changes with the band and not with the level: level 9 groups by the same
    // COALESCE that level 8 selects.
    EXPECT_EQ(Frag("2030", 6, "G", 9).Texto(),
              Grp({PO, FR, CF, "COALESCE(D.CONTA_MATRIZ, RE.CONTA_MATRIZ)"}));
}

// At level 9 the looked-up number has 12 characters. For the code 1112500112, Pará keeps ten and
// gets 111250011200, while Goiás keeps eight and gets 111250010000.
TEST(MatrizPCASP, ParaLevelNineFrom2020KeepsTenCharacters) {
    // %1 takes the ELSE branch and %2 the optional condition on the matrix code. The percent signs
    // of the LIKE patterns are followed by a quote, not a digit, so arg() leaves them as they are.
    const QString junta = QStringLiteral(
        " LEFT JOIN RECTAB F ON F.CODRENUMERO = CASE WHEN A.CODRE LIKE '97%' THEN replace(A.CODRE, '9', '1') "
        "||'0000' WHEN A.CODRE LIKE '9%' AND A.CODRE NOT LIKE '97%' AND A.CODRE NOT LIKE '999%' THEN "
        "substring(A.CODRE from 2 for 8) ||'0000' WHEN A.CODRE LIKE '999%' THEN A.CODRE ||'0' ELSE %1 END "
        "AND "
        "F.VALIDO = 'S'%2  LEFT JOIN RECTAB D ON D.CODRE = F.CODRE_ORIGEM ");
    const QString naoNulo = QStringLiteral(" AND F.CONTA_MATRIZ IS NOT NULL");
    EXPECT_EQ(Frag("2020", 6, "L", 9, "PA").Texto(),
              EMPRESA + junta.arg(QStringLiteral("substring(A.CODRE from 1 for 10)||'00'"), naoNulo));
    // The same year and level for another state shows that the ten characters belong to Pará.
    EXPECT_EQ(Frag("2020", 6, "L", 9, "GO").Texto(),
              EMPRESA + junta.arg(QStringLiteral("substring(A.CODRE from 1 for 8)||'0000'"), naoNulo));
    // In 2019 Pará still keeps eight characters, and the join does not yet demand a matrix code,
    // so %2 is filled with nothing.
    EXPECT_EQ(Frag("2019", 6, "L", 9, "PA").Texto(),
              EMPRESA + junta.arg(QStringLiteral("substring(A.CODRE from 1 for 8)||'0000'"), QString()));
}

// The length of the deduction decides the padding, so that the number always reaches 14
// characters. With nine characters, 911125001 gives 11125001 plus six zeros; a longer one gives
// twelve plus two in 2021 and ten plus four in the later band.
TEST(MatrizPCASP, MatoGrossoDoSulLevelTenSplitsOnTheTenthCharacter) {
    const QString junta = QStringLiteral(
        " LEFT JOIN RECTAB F ON F.CODRENUMERO = CASE WHEN A.CODRE LIKE '97%' THEN replace(A.CODRE, '9', '1') "
        "||'00' WHEN A.CODRE LIKE '9%' AND A.CODRE NOT LIKE '97%' AND A.CODRE NOT LIKE '999%' AND "
        "substring(a.codre from 10 for 1) <> '' THEN %1 WHEN A.CODRE LIKE '9%' AND A.CODRE NOT LIKE '97%' "
        "AND "
        "A.CODRE NOT LIKE '999%' AND substring(a.codre from 10 for 1) = '' THEN substring(A.CODRE from 2 for "
        "12) ||'000000' WHEN A.CODRE LIKE '999%' THEN A.CODRE ||'0' ELSE substring(A.CODRE from 1 for "
        "12)||'00' "
        "END AND F.VALIDO = 'S' AND F.CONTA_MATRIZ IS NOT NULL  LEFT JOIN RECTAB D ON D.CODRE = "
        "F.CODRE_ORIGEM ");
    EXPECT_EQ(Frag("2021", 6, "L", 10, "MS").Texto(),
              EMPRESA + junta.arg(QStringLiteral("substring(A.CODRE from 2 for 12) ||'00'")));
    // Besides the shorter cut, the later band appends the join to RE after D, since its select
    // piece reads both.
    EXPECT_EQ(Frag("2030", 6, "L", 10, "MS").Texto(),
              EMPRESA + junta.arg(QStringLiteral("substring(A.CODRE from 2 for 10) ||'0000'")) +
                  " LEFT JOIN RECTAB RE ON RE.CODRE = D.CODRE_ORIGEM ");
    // Another state at level 10 keeps the one deduction branch.
    EXPECT_FALSE(Frag("2021", 6, "L", 10, "BA").Texto().contains(QStringLiteral("from 10 for 1")));
}

// A deduction is translated through RECORC_DEDUCOES by COD_TCE instead of being cut: a CODRE of
// 1.1.1.2.50.0.1 loses its dots and becomes 1112500100. Codes starting 97 have no branch of their
// own and take this path too.
TEST(MatrizPCASP, ParaibaLevelEightFrom2019TakesTheDeductionsOwnRevenueCode) {
    const QString junta = QStringLiteral(
        " LEFT JOIN RECTAB D ON D.CODRENUMERO = CASE WHEN A.CODRE LIKE '9%' AND A.CODRE NOT LIKE '999%' THEN "
        "(SELECT FIRST 1 SUBSTRING(REPLACE(Z.CODRE, '.', '') FROM 1 FOR 8)||'00' FROM RECORC_DEDUCOES Z "
        "WHERE "
        "Z.COD_TCE = A.CODRE ) WHEN A.CODRE LIKE '999%' THEN A.CODRE ||'0' ELSE substring(A.CODRE from 1 for "
        "8)||'00' END AND D.VALIDO = 'S'%1 ");
    EXPECT_EQ(Frag("2019", 6, "L", 8, "PB").Texto(), EMPRESA + junta.arg(QString()));
    EXPECT_EQ(Frag("2030", 6, "L", 8, "PB").Texto(),
              EMPRESA + junta.arg(QStringLiteral(" AND D.CONTA_MATRIZ IS NOT NULL")) +
                  " LEFT JOIN RECTAB RE ON RE.CODRE = D.CODRE_ORIGEM ");
    // The rule follows the revenue-plan state, not the client's.
    EXPECT_TRUE(
        InformacoesComplementares({"2019", "GO", "PB", 8}, 6, "L").Texto().contains("RECORC_DEDUCOES"));
    // A client in Paraíba whose revenue plan is São Paulo's gets the ordinary deduction branches.
    EXPECT_FALSE(
        InformacoesComplementares({"2019", "PB", "SP", 8}, 6, "L").Texto().contains("RECORC_DEDUCOES"));
    // The 2018 lookup has no CASE, so even Paraíba's own plan has no room for the translation.
    EXPECT_FALSE(Frag("2018", 6, "L", 8, "PB").Texto().contains(QStringLiteral("RECORC_DEDUCOES")));
}

// Levels 8 to 11 have a revenue join. Outside them S and G are unassigned along with L, so a
// caller is not handed a column of D without the join that supplies it.
TEST(MatrizPCASP, KindSixOutsideTheLevelsWithARevenueJoinIsUnassignedInEveryPiece) {
    for (const char *ano : {"2018", "2019", "2021", "2030"})
        for (int nivel : {0, 7, 12})
            for (const char *modo : {"S", "L", "G"})
                EXPECT_TRUE(Frag(ano, 6, modo, nivel).NaoAtribuido()) << ano << " " << nivel << modo;
    // The other kinds do not depend on the level.
    EXPECT_EQ(Frag("2030", 5, "L", 7).Texto(), EMPRESA);
}

TEST(MatrizPCASP, TheRulesObjectPassesItsExerciseStatesAndLevel) {
    // The fake has no rows loaded, so no flag sends a state to the standard tables, and the year
    // and state alone decide the level.
    auto regras = [](const char *uf, const char *ano) {
        return std::make_unique<TPCASP>(QString::fromLatin1(uf), QString::fromLatin1(ano),
                                        std::make_shared<TFakePCASPDataAccess>(), -1);
    };
    // PA 2020 is at level 9; MS 2021 at 10; PB 2019 (own revenue tables) at 8; GO 2017 at 7.
    EXPECT_EQ(regras("PA", "2020")->SQLInformacoesComplementares(6, "L"), Frag("2020", 6, "L", 9, "PA"));
    EXPECT_EQ(regras("MS", "2021")->SQLInformacoesComplementares(6, "L"), Frag("2021", 6, "L", 10, "MS"));
    EXPECT_EQ(regras("PB", "2019")->SQLInformacoesComplementares(6, "L"), Frag("2019", 6, "L", 8, "PB"));
    // Level 7 has no revenue join, so kind 6 is unassigned, while kind 1 of the same object still
    // answers below.
    EXPECT_TRUE(regras("GO", "2017")->SQLInformacoesComplementares(6, "S").NaoAtribuido());
    EXPECT_EQ(regras("GO", "2017")->SQLInformacoesComplementares(1, "S"),
              TFragmentoPCASP(" C.CONTA_MATRIZ AS PO, "));
    // Piece "A" returns a list of column names rather than SQL text; kind 0 yields the two base
    // columns.
    EXPECT_EQ(regras("GO", "2024")->SQLInformacoesComplementaresFONRO(0, "A"),
              TFragmentoPCASP(QStringList{"UG", "BALCO"}));
}

// The combined-source fragments.
const QString POF = QStringLiteral("CASE WHEN C.TIPO = 1 THEN '10131' WHEN C.TIPO = 2 THEN '20231' WHEN "
                                   "C.TIPO = 8 THEN '10132' ELSE '10131' "
                                   "END");
// The fallback for a null a.isf comes from B here, whereas the matrix fragments read it from X.
const QString FPF = QStringLiteral("case when (a.balco like '1%' or a.balco like '2%') then (case "
                                   "coalesce(a.isf, B.IDENTIFICADOR_SUP_FINAN) "
                                   "when 'F' then '1' else '2' end) else null end");
const QString DCF =
    QStringLiteral("case when A.BALCO like '21%' THEN '1' when A.BALCO like '22%' AND coalesce(a.isf, "
                   "B.IDENTIFICADOR_SUP_FINAN) = 'F' THEN '1' else null end");
const QString FRF = QStringLiteral("SUBSTRING(A.FONRO FROM 1 FOR 4)");
// FONRO carries the source in characters 1 to 4 and the complement in 5 to 8: 15001001 gives 1001,
// and 15000000 gives null. The test for '' has to come before the cast, because a four-character
// value leaves an empty text that cannot become an integer.
const QString COF = QStringLiteral(
    "CASE WHEN CAST(SUBSTRING(COALESCE(A.FONRO, '00000000') FROM 5 FOR 4) AS varchar(4)) = '' THEN NULL WHEN "
    "CAST(SUBSTRING(COALESCE(A.FONRO, '00000000') FROM 5 FOR 4) AS INTEGER) = 0 THEN NULL ELSE "
    "SUBSTRING(A.FONRO FROM 5 FOR 4) END");

TFragmentoPCASP Fonro(const char *ano, int tipo, const char *modo) {
    return InformacoesComplementaresFONRO(QString::fromLatin1(ano), tipo, QString::fromLatin1(modo));
}

// The range runs one kind past each end and includes piece "A", so before 2022 not even kind 0
// gives its empty text.
TEST(MatrizFONRO, NothingBefore2022) {
    for (int tipo = -1; tipo <= 10; ++tipo)
        for (const char *modo : {"S", "L", "G", "A"})
            EXPECT_TRUE(Fonro("2021", tipo, modo).NaoAtribuido()) << tipo << modo;
}

// The years 2024 and 2025 stand on either side of the change: from 2025 kinds 2 and 3 gain FR and
// CO in both the select and the group piece.
TEST(MatrizFONRO, KindsTwoAndThreeReadTheSourceFrom2025) {
    EXPECT_EQ(Fonro("2024", 2, "S").Texto(), Sel({POF + " AS PO", FPF + " AS FP"}));
    EXPECT_EQ(Fonro("2025", 2, "S").Texto(),
              Sel({POF + " AS PO", FPF + " AS FP", FRF + " AS FR", COF + " AS CO"}));
    EXPECT_EQ(Fonro("2022", 3, "S").Texto(), Sel({POF + " AS PO", FPF + " AS FP", "'0' DC"}));
    EXPECT_EQ(Fonro("2022", 3, "G").Texto(), Grp({POF, FPF}));
    EXPECT_EQ(Fonro("2026", 3, "G").Texto(), Grp({POF, FPF, FRF, COF}));
    // The identifying columns do not follow.
    EXPECT_EQ(Fonro("2025", 2, "A"), Fonro("2024", 2, "A"));
    // The list leaves out FONRO even though the select piece of 2025 reads it.
    EXPECT_EQ(Fonro("2025", 3, "A"), TFragmentoPCASP(QStringList{"UG", "BALCO", "ISF"}));
}

// The two function columns are joined with || under one name when selected, but grouped one by
// one, so the group piece has one item more than the select piece.
TEST(MatrizFONRO, FunctionIsOneSelectItemAndTwoGroupItems) {
    EXPECT_EQ(Fonro("2024", 7, "S").Texto(), Sel({POF + " AS PO", "A.CDFUNCAO||A.CDSUBFUNCAO AS FS",
                                                  FRF + " AS FR", COF + " AS CO", "A.CDCATEC AS ND"}));
    EXPECT_EQ(Fonro("2024", 7, "G").Texto(),
              Grp({POF, "A.CDFUNCAO", "A.CDSUBFUNCAO", FRF, COF, "A.CDCATEC"}));
    EXPECT_EQ(Fonro("2025", 8, "G").Texto(), Grp({POF, FPF, FRF, DCF}));
    // The revenue code is cut directly from the row, with no lookup in RECTAB, which is why the
    // entity join below is enough for every kind.
    EXPECT_EQ(Fonro("2025", 6, "S").Texto(),
              Sel({POF + " AS PO", FRF + " AS FR", COF + " AS CO", "SUBSTRING(A.CODRE FROM 1 FOR 8) AS NR"}));
    for (int tipo = 1; tipo <= 9; ++tipo)
        EXPECT_EQ(Fonro("2023", tipo, "L"), TFragmentoPCASP(" LEFT JOIN TABEMPRESA C ON C.EMPRESA = A.UG "));
}

TEST(MatrizFONRO, IdentifyingColumnsAndUnassignedRequests) {
    EXPECT_EQ(Fonro("2024", 9, "A"), TFragmentoPCASP(QStringList{"UG", "BALCO", "CDCATEC", "CDFUNCAO",
                                                                 "CDSUBFUNCAO", "FONRO", "ANO_DOC", "NDOC"}));
    EXPECT_EQ(Fonro("2024", 0, "A"), TFragmentoPCASP(QStringList{"UG", "BALCO"}));
    EXPECT_EQ(Fonro("2024", 7, "A"),
              TFragmentoPCASP(QStringList{"UG", "BALCO", "CDCATEC", "CDFUNCAO", "CDSUBFUNCAO", "FONRO"}));
    // For kind 0 these pieces are assigned empty text, while piece "A" of the same kind returns a
    // list.
    for (const char *modo : {"S", "L", "G"})
        EXPECT_EQ(Fonro("2025", 0, modo), TFragmentoPCASP(QString()));
    for (const char *modo : {"S", "L", "G", "A"}) {
        EXPECT_TRUE(Fonro("2025", -1, modo).NaoAtribuido()) << modo;
        EXPECT_TRUE(Fonro("2025", 10, modo).NaoAtribuido()) << modo;
    }
    // Lower case is not accepted for "A" either.
    for (const char *modo : {"a", "s", "X", ""})
        EXPECT_TRUE(Fonro("2025", 1, modo).NaoAtribuido()) << modo;
}

// The year is converted before the piece is looked at, so even the unknown piece "Z" raises
// instead of coming back unassigned. The matrix function, by contrast, takes a text such as "ano".
TEST(MatrizFONRO, AnExerciseThatIsNotANumberRaisesTheConversionError) {
    EXPECT_THROW(Fonro("20x5", 1, "S"), EConvertError);
    EXPECT_THROW(Fonro("20x5", 1, "Z"), EConvertError);
}

// The second and third inputs start with a valid JUNCAO line, so what is refused is the name used
// afterwards, PO or NADA, which no line has defined. The last check loads the default data through
// to the end.
TEST(MatrizPCASP, DataFileRefusesUnknownLinesAndNames) {
    EXPECT_THROW(pcasp::TDadosMatriz::Ler(QStringLiteral("XPTO;1;2")), EZuvError);
    EXPECT_THROW(pcasp::TDadosMatriz::Ler(QStringLiteral("JUNCAO;BUSCA;x\nITENS;2018;1;PO")), EZuvError);
    EXPECT_THROW(pcasp::TDadosMatriz::Ler(QStringLiteral("JUNCAO;BUSCA;x\nJUNCOES;2018;1;NADA")), EZuvError);
    EXPECT_NO_THROW(pcasp::TDadosMatriz::Padrao());
}
} // namespace
