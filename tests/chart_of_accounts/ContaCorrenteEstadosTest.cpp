// Current-account breakdowns of RO, PB, PE, RR, PI, SE, PA, AC and MS, checked against the lists
// worked out from the rules by hand and the court layout's own texts.
#include "ApoioContaCorrente.h"
#include "chart_of_accounts/ContaCorrente.h"
#include "platform/ValueText.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// The indicator comes from the entry and falls back to the chart of accounts only when the entry's
// is null. The alias is left out on purpose: the tests add " AS ISF" for the "S" texts and use the
// bare expression for most "G" texts.
const QString kISF = QStringLiteral("COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN)");

// Shortens the calls below. The third member of the key stays empty, and the exercise is passed as
// text, so tests can also hand in one that is not a number.
TFragmentoPCASP CC(const char *uf, const char *exercicio, int tipo, const char *modo) {
    return CamposContaCorrentePorEstado({QString::fromLatin1(uf), QString::fromLatin1(exercicio), QString()},
                                        tipo, QString::fromLatin1(modo));
}

// Tells whether a path reads the exercise as a number. "20x2" cannot be converted, so
// EConvertError shows that the conversion was reached, and a normal return shows that the path
// never looked at the year. Any other exception escapes and fails the calling test.
bool Converte(const char *uf, int tipo, const char *modo) {
    try {
        CC(uf, "20x2", tipo, modo);
    } catch (const EConvertError &) {
        return true;
    }
    return false;
}

// The texts of "G" of PB and PE as the court's layout quotes them.
struct TTextoG {
    const char *uf;
    const char *ano;
    int tipo;
    // Compared character by character, so runs of blanks, letter case and the place of each comma
    // are part of the expectation. Reformatting one of these literals breaks the test even when
    // the SQL means the same.
    QString texto;
};
// Built on the first call and kept, so callers may hold the reference. Where a text depends on the
// year, the entries use years around the change: PB kind 3 reads VINCODIGO_TCE in 2021 and
// FONCODIGO in 2022.
inline const QList<TTextoG> &TextosG() {
    static const QList<TTextoG> t = {
        {"PB", "2024", 0, QStringLiteral("'Sem conta corrente'")},
        {"PB", "2024", 2,
         QStringLiteral(
             "COALESCE(LEFT(CONDIA_TCE.CODLO||'00000',5),'XXXXX')||RIGHT('0000000'||CONDIA_TCE.NDOC,7)")},
        {"PB", "2021", 3, QStringLiteral("COALESCE(VINCODIGO.VINCODIGO_TCE, '00')")},
        {"PB", "2022", 3, QStringLiteral("CONDIA_TCE.FONCODIGO")},
        {"PB", "2016", 4, QStringLiteral("REPLACE(CONDIA_TCE.CODRE,'.','')")},
        {"PB", "2017", 4,
         QStringLiteral("case  when CONDIA_TCE.CODRE like '95%' then (select first 1                         "
                        "               left(replace(D.CODRE, '.', ''), 8)                                   "
                        "      from RECORC_DEDUCOES D                                         where "
                        "D.COD_TCE = CONDIA_TCE.CODRE)  else coalesce((select first 1 RECDIS.COD_TCE         "
                        "        from RECDIS                 inner join RECTAB on RECDIS.CODRE = "
                        "RECTAB.CODRE                 where RECTAB.CODRENUMERO = CONDIA_TCE.CODRE), "
                        "(replace(left(CONDIA_TCE.CODRE, 8), '.', ''))) end || VINCODIGO.VINCODIGO_TCE")},
        {"PB", "2016", 5,
         QStringLiteral("RIGHT('0000000000000'||CONDIA_TCE.CONTA,13)||COALESCE(CONDIA_TCE.ISF, "
                        "CONPLA_TCE.IDENTIFICADOR_SUP_FINAN)")},
        {"PB", "2017", 5,
         QStringLiteral("DESCON.BANCO||RIGHT('000000'||replace(DESCON.AGENCIA, '-', "
                        "''),6)||RIGHT('0000000000000'||replace(CONDIA_TCE.CONTA, '-', ''),13)||CASE "
                        "DESCON_DETALHE.BALCO_TCE WHEN '111115000' THEN 2 WHEN '111115001' THEN 3 WHEN "
                        "'111115002' THEN 4 WHEN '111115003' THEN 5 WHEN '111115004' THEN 6 WHEN '111115099' "
                        "THEN 7 ELSE 1 END|| COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN)")},
        {"PB", "2016", 6,
         QStringLiteral("REPLACE(COALESCE(LEFT(CONDIA_TCE.CODLO||'00000',5),'XXXXX')||RIGHT('00'||CONDIA_TCE."
                        "CDFUNCAO,2)||RIGHT('000'||CONDIA_TCE.CDSUBFUNCAO,3)||RIGHT('0000'||CONDIA_TCE."
                        "CDPROGRAMA,4)||RIGHT('0000'||CONDIA_TCE.CDPROJATIV,4)||CONDIA_TCE.CDCATEC,'.','')")},
        {"PB", "2017", 6,
         QStringLiteral(
             "REPLACE(COALESCE(LEFT(CONDIA_TCE.CODLO||'00000',5),'XXXXX')||RIGHT('00'||CONDIA_TCE.CDFUNCAO,2)"
             "||RIGHT('000'||CONDIA_TCE.CDSUBFUNCAO,3)||RIGHT('0000'||CONDIA_TCE.CDPROGRAMA,4)||RIGHT('0000'|"
             "|CONDIA_TCE.CDPROJATIV,4)||LEFT(CONDIA_TCE.CDCATEC,9),'.','')||VINCODIGO.VINCODIGO_TCE")},
        {"PB", "2020", 7,
         QStringLiteral("COALESCE(RIGHT('00000000000000'||CONDIA_TCE.FORN_IDENT,14), "
                        "'00000000000000')||COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN)")},
        {"PB", "2020", 8,
         QStringLiteral("CONDIA_TCE.ANO_DOC||COALESCE(LEFT(CONDIA_TCE.CODLO||'00000',5),'XXXXX')||RIGHT('"
                        "0000000'||CONDIA_TCE.NDOC,7)||RIGHT('0000000'||CONDIA_TCE.NUMLIQ,7)||COALESCE("
                        "CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN)")},
        {"PB", "2020", 9,
         QStringLiteral(
             "COALESCE(RIGHT('00000'||CONDIA_TCE.CODLO,5),'XXXXX')||CONDIA_TCE.NDOC||CONDIA_TCE.ANO_DOC")},
        {"PB", "2020", 10,
         QStringLiteral("CONDIA_TCE.EXERC_COMPET||CONDIA_TCE.CDPROGRAMA||CONDIA_TCE.CDPROJATIV")},
        {"PE", "2020", 1,
         QStringLiteral(
             "CASE   WHEN coalesce(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) = 'F' THEN '1'   WHEN "
             "coalesce(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) = 'P' THEN '2' ELSE '99' END")},
        {"PE", "2014", 2,
         QStringLiteral("REPLACE((CONDIA_TCE.CDFUNCAO||CONDIA_TCE.CDSUBFUNCAO||SUBSTRING(CONDIA_TCE.CDCATEC "
                        "from 1 for 9)||VINCODIGO.VINCODIGO_TCE),'.','')")},
        {"PE", "2015", 2,
         QStringLiteral("REPLACE((CONDIA_TCE.CDFUNCAO||CONDIA_TCE.CDSUBFUNCAO||SUBSTRING(CONDIA_TCE.CDCATEC "
                        "from 1 for 9)||(CONDIA_TCE.VINGRUPO||CONDIA_TCE.VINCODIGO)),'.','')")},
        {"PE", "2021", 2,
         QStringLiteral("REPLACE((CONDIA_TCE.CDFUNCAO||CONDIA_TCE.CDSUBFUNCAO||SUBSTRING(CONDIA_TCE.CDCATEC "
                        "from 1 for 9)||(CONDIA_TCE.FONRO)),'.','')")},
        {"PE", "2014", 3,
         QStringLiteral("REPLACE((RIGHT(CONDIA_TCE.CODRE||'000',11)|| VINCODIGO.VINCODIGO_TCE), '.', '')")},
        {"PE", "2015", 3,
         QStringLiteral("REPLACE((RIGHT(CONDIA_TCE.CODRE||'000',11)||(CONDIA_TCE.VINGRUPO||CONDIA_TCE."
                        "VINCODIGO)), '.', '')")},
        {"PE", "2018", 3,
         QStringLiteral("REPLACE((RIGHT(substring(CONDIA_TCE.CODRE from 1 for "
                        "8)||'000',11)||(CONDIA_TCE.VINGRUPO||CONDIA_TCE.VINCODIGO)), '.', '')")},
        {"PE", "2021", 3,
         QStringLiteral("REPLACE((RIGHT(substring(CONDIA_TCE.CODRE from 1 for "
                        "8)||'000',11)||(CONDIA_TCE.FONRO)), '.', '')")},
        {"PE", "2014", 4,
         QStringLiteral("REPLACE((CONDIA_TCE.ANO_DOC||CONDIA_TCE.CDFUNCAO||CONDIA_TCE.CDSUBFUNCAO||SUBSTRING("
                        "CONDIA_TCE.CDCATEC from 1 for 9)||VINCODIGO.VINCODIGO_TCE),'.','')")},
        {"PE", "2014", 5,
         QStringLiteral("REPLACE((CONDIA_TCE.CDFUNCAO||CONDIA_TCE.CDSUBFUNCAO||SUBSTRING(CONDIA_TCE.CDCATEC "
                        "from 1 for 9)||VINCODIGO.VINCODIGO_TCE||CONDIA_TCE.ANO_DOC),'.','')")},
        {"PE", "2015", 4,
         QStringLiteral(
             "REPLACE((CONDIA_TCE.ANO_DOC||CONDIA_TCE.CDFUNCAO||CONDIA_TCE.CDSUBFUNCAO||SUBSTRING(CONDIA_TCE."
             "CDCATEC from 1 for 9)||(CONDIA_TCE.VINGRUPO||CONDIA_TCE.VINCODIGO)),'.','')")},
        {"PE", "2015", 5,
         QStringLiteral(
             "REPLACE((CONDIA_TCE.CDFUNCAO||CONDIA_TCE.CDSUBFUNCAO||SUBSTRING(CONDIA_TCE.CDCATEC from 1 for "
             "9)||(CONDIA_TCE.VINGRUPO||CONDIA_TCE.VINCODIGO)||CONDIA_TCE.ANO_DOC),'.','')")},
        {"PE", "2021", 4,
         QStringLiteral("REPLACE((CONDIA_TCE.ANO_DOC||CONDIA_TCE.CDFUNCAO||CONDIA_TCE.CDSUBFUNCAO||SUBSTRING("
                        "CONDIA_TCE.CDCATEC from 1 for 9)||(CONDIA_TCE.FONRO)),'.','')")},
        {"PE", "2021", 5,
         QStringLiteral("REPLACE((CONDIA_TCE.CDFUNCAO||CONDIA_TCE.CDSUBFUNCAO||SUBSTRING(CONDIA_TCE.CDCATEC "
                        "from 1 for 9)||(CONDIA_TCE.FONRO)||CONDIA_TCE.ANO_DOC),'.','')")},
        {"PE", "2020", 6,
         QStringLiteral(
             "REPLACE(( RIGHT(('000'||CONDIA_TCE.BANCO),3)    || RIGHT(('000000'||CONDIA_TCE.AGENCIA),5) || "
             "RIGHT(('0'||CONDIA_TCE.DVAGENCIA),1) ||  RIGHT(('00000000000'||CONDIA_TCE.CONTA_XML),11) || "
             "RIGHT(('0'||CONDIA_TCE.DVCONTA_XML),1) || CASE   WHEN coalesce(CONDIA_TCE.ISF, "
             "CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) = 'F' THEN '1'   WHEN coalesce(CONDIA_TCE.ISF, "
             "CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) = 'P' THEN '2' ELSE '99' END),'.','')")},
        {"PE", "2014", 7, QStringLiteral("VINCODIGO.VINCODIGO_TCE")},
        {"PE", "2015", 7, QStringLiteral("(CONDIA_TCE.VINGRUPO||CONDIA_TCE.VINCODIGO)")},
        {"PE", "2021", 7, QStringLiteral("(CONDIA_TCE.FONRO)")},
    };
    return t;
}
// Maps the indicator to a code: 'F' gives '1', 'P' gives '2', and anything else, null included,
// gives '99'. It spells coalesce in lower case, so it cannot be put together from kISF without
// failing the exact comparison.
inline QString ExprISFCodigo() {
    return QStringLiteral(
        "CASE   WHEN coalesce(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) = 'F' THEN '1'   WHEN "
        "coalesce(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) = 'P' THEN '2' ELSE '99' END");
}
// Expected "G" of PE kind 0: unit, account and indicator code joined into one value. As the parts
// are joined with ||, a null unit or account makes the whole value null.
inline QString ContaISFPE() {
    return QStringLiteral("CONDIA_TCE.UG||CONDIA_TCE.BALCO||") + ExprISFCodigo() + QStringLiteral(" ") +
           QStringLiteral("AS ISF");
}

// ------------------------------------------------------------------ every member

TEST(ContaCorrenteEstados, EachStateHasItsMember) {
    for (const char *uf : {"RO", "PB", "PE", "RR", "PI", "SE", "PA", "AC", "MS"}) {
        EXPECT_EQ(MembroContaCorrente(QString::fromLatin1(uf)), QString::fromLatin1(uf));
        // Checks the default tables as well as the name lookup, since a state could resolve to a
        // member name that has no table behind it.
        EXPECT_TRUE(TTabelasContaCorrente::Padrao().PossuiMembro(QString::fromLatin1(uf))) << uf;
    }
}

// Checks both ends of each range: -1 and the first kind past the last one. For PB the kinds end at
// 10, so 11 must answer nothing. MS is left out because from 2024 it answers an empty text there
// instead.
TEST(ContaCorrenteEstados, OutOfRangeKindsAndLowerCaseModesAnswerNothing) {
    struct Caso {
        const char *uf;
        int depois; // the first kind past the member's range
    } casos[] = {{"RO", 44}, {"PB", 11}, {"PE", 8},  {"RR", 22},
                 {"PI", 22}, {"SE", 22}, {"PA", 19}, {"AC", 10}};
    for (const Caso &c : casos)
        for (const char *ano : {"2016", "2020", "2024"}) {
            for (const char *modo : {"A", "S", "G"}) {
                EXPECT_TRUE(CC(c.uf, ano, -1, modo).NaoAtribuido()) << c.uf << ano << modo;
                EXPECT_TRUE(CC(c.uf, ano, c.depois, modo).NaoAtribuido()) << c.uf << ano << modo;
            }
            // Kind 1 lies inside the range of each state listed, so only the mode can be the
            // reason for the unassigned answer. Modes are case-sensitive.
            for (const char *modo : {"a", "s", "g", "X"})
                EXPECT_TRUE(CC(c.uf, ano, 1, modo).NaoAtribuido()) << c.uf << ano << modo;
        }
}

// Pins where the exercise is converted, which decides whether a malformed year raises or goes
// unseen. RO and MS convert first, even for kind 99 and mode "X". PI kind 2 also converts before
// it looks at the mode, while RR kind 1 with "X" does not. PB differs by mode: kind 3 raises for
// "G" but not for "A" or "S". Moving a year check up or down in a rule changes this table.
TEST(ContaCorrenteEstados, ANonIntegerExerciseRaisesOnTheNamedPathsOnly) {
    struct Caso {
        const char *uf;
        int tipo;
        const char *modo;
        bool converte;
    } casos[] = {
        {"RO", 0, "A", true},   {"RO", 99, "X", true}, {"MS", 0, "A", true},   {"MS", 99, "X", true},
        {"PE", 2, "A", true},   {"PE", 2, "S", true},  {"PE", 2, "G", true},   {"PE", 7, "G", true},
        {"PE", 0, "A", false},  {"PE", 0, "G", false}, {"PE", 6, "G", false},  {"PB", 0, "G", false},
        {"PB", 3, "G", true},   {"PB", 3, "A", false}, {"PB", 3, "S", false},  {"PB", 4, "A", true},
        {"PB", 5, "G", true},   {"PB", 5, "S", false}, {"PB", 6, "A", false},  {"PB", 7, "G", false},
        {"RR", 1, "A", true},   {"RR", 4, "S", true},  {"RR", 8, "G", true},   {"RR", 12, "A", true},
        {"RR", 1, "X", false},  {"RR", 0, "G", false}, {"RR", 2, "S", false},  {"RR", 9, "A", false},
        {"RR", 13, "S", false}, {"PI", 2, "A", true},  {"PI", 2, "X", true},   {"PI", 15, "S", true},
        {"PI", 16, "G", true},  {"PI", 20, "A", true}, {"PI", 1, "S", false},  {"PI", 14, "A", false},
        {"PI", 21, "G", false}, {"SE", 2, "S", false}, {"SE", 16, "A", false}, {"PA", 4, "S", false},
        {"PA", 7, "A", false},  {"AC", 0, "S", false}, {"AC", 9, "G", false},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Converte(c.uf, c.tipo, c.modo), c.converte) << c.uf << " " << c.tipo << " " << c.modo;
}

// ------------------------------------------------------------------ RO

TEST(ContaCorrenteRO, FourBandsWithTheirOwnNumbering) {
    // A kind number means something only together with its year: kind 1 lists eight names in 2016
    // and three in 2017.
    EXPECT_EQ(CC("RO", "2016", 1, "A").Lista(),
              Nomes("UG, BALCO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, VINCODIGO, ISF"));
    EXPECT_EQ(CC("RO", "2016", 1, "S").Texto(),
              Colunas("UG, BALCO, FONGRUPO") +
                  QStringLiteral(
                      ",COALESCE(CONDIA_TCE.FONCODIGO,'00') AS FONCODIGO,COALESCE(CONDIA_TCE.FONRO,0) AS "
                      "FONRO,") +
                  Colunas("VINGRUPO, VINCODIGO") + QLatin1Char(',') + kISF + QStringLiteral(" AS ISF"));
    EXPECT_EQ(CC("RO", "2017", 1, "A").Lista(), Nomes("UG, BALCO, ISF"));

    // Kind 5 is a gap in 2020 and a list of nine names in 2021, so a gap in one band says nothing
    // about the next.
    EXPECT_TRUE(CC("RO", "2020", 5, "A").NaoAtribuido());
    const QStringList a5 = CC("RO", "2021", 5, "A").Lista();
    EXPECT_EQ(a5.size(), 9);
    EXPECT_EQ(a5.last(), QStringLiteral("FONRO"));
    // From 2021 FONRO is the plain column.
    EXPECT_EQ(Itens(CC("RO", "2021", 5, "S").Texto()).last(), QStringLiteral("CONDIA_TCE.FONRO"));

    // The same number changes meaning between neighbouring years: kind 4 breaks down by DESALD in
    // 2023 and by CODRE in 2024.
    EXPECT_EQ(CC("RO", "2023", 4, "A").Lista(), Nomes("UG, BALCO, DESALD"));
    EXPECT_EQ(CC("RO", "2024", 4, "A").Lista(), Nomes("UG, BALCO, CODRE"));

    // Both kinds open in 2025. In 2024 they are gaps inside the range, not numbers past its end,
    // so a check on the range alone would let them through.
    for (int k : {25, 28})
        for (const char *modo : {"A", "S", "G"}) {
            EXPECT_TRUE(CC("RO", "2024", k, modo).NaoAtribuido()) << k << modo;
            EXPECT_FALSE(CC("RO", "2025", k, modo).NaoAtribuido()) << k << modo;
        }
    // "A" and "S" put the number and the year of the act in opposite order at positions 3 and 4.
    // Code that pairs names with selected columns by index would swap the two values, so pairing
    // has to go by name.
    const QStringList a28 = CC("RO", "2025", 28, "A").Lista();
    EXPECT_EQ(a28.mid(3, 2), Nomes("NUMEROATO, ATO_ANO"));
    const QStringList s28 = Itens(CC("RO", "2025", 28, "S").Texto());
    EXPECT_EQ(s28.mid(3, 2),
              QStringList({QStringLiteral("CONDIA_TCE.ATO_ANO"), QStringLiteral("CONDIA_TCE.NUMEROATO")}));
    EXPECT_EQ(CC("RO", "2025", 28, "G"), CC("RO", "2025", 28, "S"));

    // "S" of 2021 selects the indicator that "A" does not name.
    EXPECT_EQ(Itens(CC("RO", "2021", 1, "S").Texto())[2], kISF + QStringLiteral(" AS ISF"));
    EXPECT_FALSE(CC("RO", "2021", 1, "A").Lista().contains(QStringLiteral("ISF")));
    EXPECT_TRUE(CC("RO", "2022", 18, "A").NaoAtribuido());
    EXPECT_TRUE(CC("RO", "2024", 44, "A").NaoAtribuido());
}

TEST(ContaCorrenteRO, GroupingOnlyFrom2024AndNotForKindZero) {
    // Kinds 0 to 17 are tried in each of the three years, and none has a grouping there, whether
    // or not the kind itself exists.
    for (const char *ano : {"2016", "2020", "2023"})
        for (int k = 0; k <= 17; ++k)
            EXPECT_TRUE(CC("RO", ano, k, "G").NaoAtribuido()) << ano << " " << k;
    EXPECT_TRUE(CC("RO", "2024", 0, "G").NaoAtribuido());
    // Two unassigned fragments also compare equal, so the equality below would hold even if "G"
    // and "S" were both empty throughout. Counting the assigned ones rules that out.
    int comG = 0;
    for (int k = 1; k <= 43; ++k) {
        const TFragmentoPCASP s = CC("RO", "2024", k, "S");
        EXPECT_EQ(CC("RO", "2024", k, "G"), s) << k;
        if (!s.NaoAtribuido())
            ++comG;
    }
    // 0 to 43 without 10, 16, 21, 22, 23, 31, 33, 37, 25 and 28, kind 0 aside.
    EXPECT_EQ(comG, 43 - 10);
}

// ------------------------------------------------------------------ PB and PE

TEST(ContaCorrentePBPE, GroupingTextsAsTheLayoutQuotesThem) {
    for (const TTextoG &t : TextosG())
        EXPECT_EQ(CC(t.uf, t.ano, t.tipo, "G").Texto(), t.texto) << t.uf << " " << t.ano << " " << t.tipo;
    // PB groups kind 1 by the bare indicator expression, with no alias and without unit or account
    // in front.
    EXPECT_EQ(CC("PB", "2020", 1, "G").Texto(), kISF);
    // The grouping of kind 4 stays the same from 2017 on, although its "A" and "S" move from
    // VINCODIGO_TCE to FONCODIGO in 2022, as the next test checks. The three modes do not have to
    // change in the same year.
    EXPECT_EQ(CC("PB", "2021", 4, "G"), CC("PB", "2017", 4, "G"));
    EXPECT_EQ(CC("PB", "2022", 4, "G"), CC("PB", "2017", 4, "G"));
    // PE kind 0 carries its alias; kind 1 does not.
    EXPECT_EQ(CC("PE", "2020", 0, "G").Texto(), ContaISFPE());
    EXPECT_TRUE(CC("PE", "2020", 0, "G").Texto().endsWith(QLatin1String("AS ISF")));
    EXPECT_EQ(CC("PE", "2020", 1, "G").Texto(), ExprISFCodigo());
}

TEST(ContaCorrentePBPE, EdgeCases) {
    // Kind 3 is the reverse case: its names stay the same from 2021 to 2022 while its "G" text
    // changes.
    EXPECT_EQ(CC("PB", "2021", 3, "A"), CC("PB", "2022", 3, "A"));
    EXPECT_EQ(CC("PB", "2021", 3, "A").Lista(), Nomes("UG, BALCO, VINGRUPO, VINCODIGO"));
    EXPECT_EQ(CC("PB", "2022", 3, "S").Texto(), Colunas("UG, BALCO, VINGRUPO, VINCODIGO"));

    EXPECT_EQ(CC("PB", "2017", 4, "A").Lista(), Nomes("UG, BALCO, CODRE, VINCODIGO_TCE"));
    // VINCODIGO_TCE is read from the VINCODIGO table, so a query using this text has to join that
    // table. From 2022 the column is FONCODIGO of CONDIA_TCE and the text itself no longer needs
    // the join.
    EXPECT_EQ(CC("PB", "2021", 4, "S").Texto(),
              Colunas("UG, BALCO, CODRE") + QStringLiteral(",VINCODIGO.VINCODIGO_TCE"));
    EXPECT_EQ(CC("PB", "2022", 4, "A").Lista(), Nomes("UG, BALCO, CODRE, FONCODIGO"));
    EXPECT_EQ(CC("PB", "2022", 4, "S").Texto(), Colunas("UG, BALCO, CODRE, FONCODIGO"));

    // Five names against four selected columns: the lists of "A" and "S" need not have the same
    // length, so neither can be worked out from the other.
    EXPECT_EQ(CC("PB", "2020", 2, "A").Lista().size(), 5);
    EXPECT_EQ(CC("PB", "2020", 2, "S").Texto(), Colunas("UG, BALCO, CODLO, NDOC"));
    EXPECT_EQ(CC("PB", "2020", 8, "S").Texto(), Colunas("UG, BALCO, CODLO, ANO_DOC, NDOC, NUMLIQ") +
                                                    QLatin1Char(',') + kISF + QStringLiteral(" AS ISF"));
    // "S" selects ANO_DOC, which "A" does not name. PE kind 5 just below shows the opposite: "A"
    // names CDCATEC and "S" does not select it.
    EXPECT_FALSE(CC("PB", "2020", 8, "A").Lista().contains(QStringLiteral("ANO_DOC")));
    EXPECT_TRUE(CC("PE", "2021", 5, "A").Lista().contains(QStringLiteral("CDCATEC")));
    EXPECT_EQ(CC("PE", "2021", 5, "S").Texto(), Colunas("UG, BALCO, ANO_DOC, CDFUNCAO, CDSUBFUNCAO, FONRO"));
    // PE from 2021: FONRO is the plain column.
    EXPECT_EQ(CC("PE", "2021", 7, "S").Texto(), Colunas("UG, BALCO, FONRO"));
    EXPECT_EQ(CC("PE", "2020", 7, "S").Texto(), Colunas("UG, BALCO, VINGRUPO, VINCODIGO"));

    // The set counts the distinct texts. Six years give four: 2014 alone, 2015 with 2017, 2018
    // with 2020, and 2021 alone. The equalities that follow fix which years share a text, which
    // the count by itself would not show.
    QSet<QString> pe3;
    for (const char *ano : {"2014", "2015", "2017", "2018", "2020", "2021"})
        pe3 << CC("PE", ano, 3, "G").Texto();
    EXPECT_EQ(pe3.size(), 4);
    EXPECT_EQ(CC("PE", "2015", 3, "G"), CC("PE", "2017", 3, "G"));
    EXPECT_EQ(CC("PE", "2018", 3, "G"), CC("PE", "2020", 3, "G"));
    EXPECT_TRUE(
        CC("PE", "2018", 3, "G").Texto().contains(QLatin1String("substring(CONDIA_TCE.CODRE from 1 for 8)")));
    // The cut to eight characters begins in 2018, so 2017 must still use the whole revenue code.
    EXPECT_FALSE(CC("PE", "2017", 3, "G").Texto().contains(QLatin1String("substring")));
}

// ------------------------------------------------------------------ RR

TEST(ContaCorrenteRR, EdgeCases) {
    // The list grows from four names in 2018 to seven in 2019, when the source is broken down into
    // use, group, code and number.
    EXPECT_EQ(CC("RR", "2018", 1, "A").Lista(), Nomes("UG, BALCO, FONGRUPO, ISF"));
    EXPECT_EQ(CC("RR", "2019", 1, "A").Lista(),
              Nomes("UG, BALCO, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, ISF"));
    EXPECT_EQ(CC("RR", "2019", 1, "S").Texto(), Colunas("UG, BALCO, FONINDUSO, FONGRUPO, FONCODIGO, FONRO") +
                                                    QLatin1Char(',') + kISF + QStringLiteral(" AS ISF"));
    // NULLIF turns an empty string into null so that COALESCE moves on to the next choice. With
    // FONGRUPOTCE empty and FONGRUPO '1' the result is 1, and with both empty or null it is 0.
    // Without NULLIF an empty string would reach the cast.
    const QString fongrupo = QStringLiteral(
        "CAST(COALESCE(NULLIF(FONGRUPO.FONGRUPOTCE, ''), NULLIF(FONGRUPO.FONGRUPO, ''), 0) AS INTEGER)");
    // "G" and "S" share the expression, and only "S" names the result. A change to one has to be
    // made in the other, or the query would select something it does not group by.
    EXPECT_EQ(CC("RR", "2018", 5, "G").Texto(), Colunas("UG, BALCO, CODRE") + QLatin1Char(',') + fongrupo);
    EXPECT_EQ(CC("RR", "2018", 5, "S").Texto(),
              Colunas("UG, BALCO, CODRE") + QLatin1Char(',') + fongrupo + QStringLiteral(" AS FONGRUPO"));

    // Kind 0 has columns to select but no grouping, so a caller must check "G" by itself and not
    // assume it from "S".
    EXPECT_TRUE(CC("RR", "2020", 0, "G").NaoAtribuido());
    EXPECT_EQ(CC("RR", "2020", 0, "S").Texto(), Colunas("UG, BALCO"));

    // ANO_DOC appears twice among the eight names, while "S" has seven items. The list keeps its
    // repeats, so turning it into a set would change its length and positions.
    const QStringList a10 = CC("RR", "2020", 10, "A").Lista();
    EXPECT_EQ(a10.size(), 8);
    EXPECT_EQ(a10.count(QStringLiteral("ANO_DOC")), 2);
    EXPECT_EQ(Itens(CC("RR", "2020", 10, "S").Texto()).size(), 7);

    // Here "A" holds the name with its table prefix, unlike the plain names around it. A search
    // for the bare NDOC_TIPO would not find it.
    EXPECT_EQ(CC("RR", "2020", 13, "A").Lista().last(), QStringLiteral("CONDIA_TCE.NDOC_TIPO"));
    EXPECT_EQ(Itens(CC("RR", "2020", 13, "S").Texto()).last(), QStringLiteral("CONDIA_TCE.NDOC_TIPO"));
    EXPECT_TRUE(CC("RR", "2020", 3, "A").Lista().contains(QStringLiteral("FORN_TIPO")));
    EXPECT_FALSE(CC("RR", "2020", 3, "S").Texto().contains(QLatin1String("FORN_TIPO")));

    // The source columns come in a different order in "S" and "G", at positions 11 to 13. SQL
    // groups the same way in either order, but the texts are not interchangeable in an exact
    // comparison.
    const QStringList s15 = Itens(CC("RR", "2020", 15, "S").Texto());
    const QStringList g15 = Itens(CC("RR", "2020", 15, "G").Texto());
    EXPECT_EQ(s15.mid(11, 3),
              QStringList({QStringLiteral("CONDIA_TCE.FONINDUSO"), QStringLiteral("CONDIA_TCE.FONGRUPO"),
                           QStringLiteral("CONDIA_TCE.FONCODIGO")}));
    EXPECT_EQ(g15.mid(11, 3),
              QStringList({QStringLiteral("CONDIA_TCE.FONGRUPO"), QStringLiteral("CONDIA_TCE.FONCODIGO"),
                           QStringLiteral("CONDIA_TCE.FONINDUSO")}));
}

// ------------------------------------------------------------------ PI

TEST(ContaCorrentePI, EdgeCases) {
    // Up to 2022 an account whose first nine characters are 111110100 is given type '0', whatever
    // its CONTA_TIPO says. Other accounts keep their own type.
    const QString contaTipo = QStringLiteral("CASE   WHEN SUBSTRING(CONDIA_TCE.BALCO FROM 1 FOR 9) = "
                                             "'111110100' THEN '0'   ELSE CONDIA_TCE.CONTA_TIPO END");
    // In 2023 the test on the account gives way to a recoding of the type itself. An account of
    // type '5' outside 111110100 is sent as '5' in 2022 and as '1' in 2023; type '6' becomes '2'
    // in the same way.
    const QString contaTipo2023 =
        QStringLiteral("CASE     WHEN CONDIA_TCE.CONTA_TIPO = '5' THEN '1'     WHEN "
                       "CONDIA_TCE.CONTA_TIPO = '6' THEN '2'     ELSE CONDIA_TCE.CONTA_TIPO   END");
    EXPECT_EQ(Itens(CC("PI", "2022", 2, "S").Texto())[9], contaTipo + QStringLiteral(" AS CONTA_TIPO"));
    EXPECT_EQ(Itens(CC("PI", "2023", 2, "S").Texto())[9], contaTipo2023 + QStringLiteral(" AS CONTA_TIPO"));
    EXPECT_EQ(Itens(CC("PI", "2023", 2, "G").Texto())[9], contaTipo2023);
    // Only the expression changes between the two years. The thirteen names stay as they are, so a
    // reader of the result needs no year check for this kind.
    EXPECT_EQ(CC("PI", "2022", 2, "A"), CC("PI", "2023", 2, "A"));
    EXPECT_EQ(CC("PI", "2023", 2, "A").Lista().size(), 13);

    // In 2015 the eight names stand against seven selected columns. From 2016 both counts are
    // nine.
    EXPECT_EQ(CC("PI", "2015", 15, "A").Lista().size(), 8);
    EXPECT_EQ(CC("PI", "2015", 15, "S").Texto(), Colunas("UG, BALCO, CODLO, UO, DATA_XML, NDOC, ANO_DOC"));
    EXPECT_EQ(CC("PI", "2016", 15, "A").Lista().size(), 9);
    EXPECT_EQ(Itens(CC("PI", "2016", 15, "S").Texto()).size(), 9);

    EXPECT_EQ(CC("PI", "2021", 20, "A").Lista().size(), 6);
    EXPECT_EQ(CC("PI", "2022", 20, "A").Lista().size(), 8);
    const QStringList s20 = Itens(CC("PI", "2022", 20, "S").Texto());
    // The repeated column is expected: "S" selects ANO_DOC twice, so a result read by field name
    // has two fields from the same column.
    EXPECT_EQ(s20.count(QStringLiteral("CONDIA_TCE.ANO_DOC")), 2);
    EXPECT_TRUE(s20.contains(QStringLiteral("CONDIA_TCE.NDOC")));
    EXPECT_TRUE(s20.contains(QStringLiteral("CONDIA_TCE.CODLO")));
    // Taking the rest from position 9 also fixes the length: exactly three items must follow,
    // which makes twelve in all.
    EXPECT_EQ(Itens(CC("PI", "2022", 20, "G").Texto()).mid(9), Nomes("CONDIA_TCE.IE, CONDIA_TCE.FORN_IDENT, "
                                                                     "CONDIA_TCE.TIPO_RECURSO"));

    EXPECT_TRUE(CC("PI", "2020", 1, "S").Texto().endsWith(kISF + QStringLiteral(" AS ISF,CONDIA_TCE.IE")));
    EXPECT_EQ(Itens(CC("PI", "2020", 1, "S").Texto())[3], QStringLiteral("CONDIA_TCE.FONRO"));
    EXPECT_TRUE(CC("PI", "2020", 0, "G").NaoAtribuido());
}

// ------------------------------------------------------------------ SE

TEST(ContaCorrenteSE, EdgeCases) {
    const QString contaTipo = QStringLiteral("CASE   WHEN SUBSTRING(CONDIA_TCE.BALCO FROM 1 FOR 9) = "
                                             "'111110100' THEN '0'   ELSE CONDIA_TCE.CONTA_TIPO END");
    // Ends in a comma because both expectations below go on with the account type expression.
    const QString base =
        Colunas("UG, BALCO, BANCO, AGENCIA, CONTA_XML, DVCONTA_XML, CONTA") + QLatin1Char(',');
    EXPECT_EQ(CC("SE", "2020", 2, "S").Texto(), base + contaTipo + QStringLiteral(" AS CONTA_TIPO,") + kISF +
                                                    QStringLiteral(" AS ISF,CONDIA_TCE.IE"));
    // The same columns in the same order as "S", with both aliases gone. The plain columns need no
    // alias in either text.
    EXPECT_EQ(CC("SE", "2020", 2, "G").Texto(),
              base + contaTipo + QLatin1Char(',') + kISF + QStringLiteral(",CONDIA_TCE.IE"));
    const QStringList s16 = Itens(CC("SE", "2020", 16, "S").Texto());
    EXPECT_EQ(s16.mid(12, 3), Nomes("CONDIA_TCE.CONTA, CONDIA_TCE.NDOC_TIPO, CONDIA_TCE.PKEMP"));
    // The document type has to come last in each of these three kinds. Kind 16 above differs, with
    // PKEMP after it.
    for (int k : {13, 14, 15})
        EXPECT_EQ(Itens(CC("SE", "2020", k, "S").Texto()).last(), QStringLiteral("CONDIA_TCE.NDOC_TIPO"))
            << k;
    EXPECT_EQ(CC("SE", "2020", 20, "G").Texto(),
              Colunas("UG, BALCO, CODLO") + QLatin1Char(',') + kISF + QStringLiteral(",CONDIA_TCE.NDOC"));
    EXPECT_TRUE(CC("SE", "2020", 0, "G").NaoAtribuido());
    // SE has no year bands: a word in place of the exercise gives the same answer as 2020 for each
    // kind from 0 to 21 and each mode. The first rule here that converts the year will raise on
    // the second call and fail this loop.
    for (int k = 0; k <= 21; ++k)
        for (const char *modo : {"A", "S", "G"})
            EXPECT_EQ(CC("SE", "2020", k, modo), CC("SE", "não", k, modo)) << k << modo;
}

// ------------------------------------------------------------------ PA and AC

TEST(ContaCorrentePAAC, EdgeCases) {
    // "A" names two event columns that "S" does not select, so a reader must not expect a field in
    // the query for each name.
    EXPECT_EQ(CC("PA", "2020", 0, "A").Lista(), Nomes("UG, BALCO, EVTCE, HISTOTCE"));
    EXPECT_EQ(CC("PA", "2020", 0, "S").Texto(), Colunas("UG, BALCO"));
    EXPECT_TRUE(CC("PA", "2020", 0, "G").NaoAtribuido());

    const QStringList a7 = CC("PA", "2020", 7, "A").Lista();
    ASSERT_EQ(a7.size(), 6);
    // The last two places are held by empty names and count towards the length. Dropping blanks
    // from the list would leave four names instead of six.
    EXPECT_EQ(a7.mid(4), QStringList({QString(), QString()}));
    EXPECT_EQ(CC("PA", "2020", 7, "S").Texto(), Colunas("UG, BALCO, FORN_IDENT"));

    const QStringList s4 = Itens(CC("PA", "2020", 4, "S").Texto());
    // Stops the test before the indexed reads below, which would go past the end of a shorter
    // list.
    ASSERT_EQ(s4.size(), 11);
    // Joins the expense nature and its sub-item with a dot, using '00' when the sub-item is null:
    // '339030' with no sub-item gives '339030.00'. The alias keeps the name CDCATEC for the joined
    // value.
    EXPECT_EQ(s4[7],
              QStringLiteral("CONDIA_TCE.CDCATEC||'.'||COALESCE(CONDIA_TCE.SUBDESDOBRO, '00') AS CDCATEC"));
    EXPECT_EQ(s4.last(), QStringLiteral("CONDIA_TCE.FONCODIGO"));
    // Without its sub-item the expense nature is the plain column.
    EXPECT_EQ(Itens(CC("PA", "2020", 8, "S").Texto())[2], QStringLiteral("CONDIA_TCE.CDCATEC"));

    // Kind 16 is a gap inside the range of PA, which runs up to 18, and its neighbours 15 and 17
    // are assigned.
    for (const char *modo : {"A", "S", "G"})
        EXPECT_TRUE(CC("PA", "2020", 16, modo).NaoAtribuido());
    for (int k : {15, 17})
        EXPECT_EQ(CC("PA", "2020", k, "S").Texto(),
                  Colunas("UG, BALCO") + QLatin1Char(',') + kISF + QStringLiteral(" AS ISF"));

    // Kind 0 of AC is assigned but empty, which is not the same as unassigned. Code that only
    // looks at whether the text is empty cannot tell this case from kind 10, which is past the
    // range, so NaoAtribuido has to be asked.
    for (const char *modo : {"S", "G"}) {
        const TFragmentoPCASP f = CC("AC", "2020", 0, modo);
        EXPECT_TRUE(f.EhTexto()) << modo;
        EXPECT_EQ(f.Texto(), QString());
        EXPECT_TRUE(CC("AC", "2020", 10, modo).NaoAtribuido());
    }
    for (const char *modo : {"A", "S", "G"})
        EXPECT_EQ(CC("AC", "2020", 8, modo), CC("AC", "2020", 9, modo));
    EXPECT_EQ(CC("AC", "2020", 4, "G"), CC("AC", "2020", 4, "S"));
    // As with SE, the exercise is not read here: "abc" gives the same answer as 2020 and does not
    // raise.
    EXPECT_EQ(CC("PA", "2020", 3, "S"), CC("PA", "abc", 3, "S"));
}

// ------------------------------------------------------------------ MS

TEST(ContaCorrenteMS, TwoRegimes) {
    // Up to 2023 the kind does not matter: 5, 99 and -1 all give unit and account. From 2024 each
    // kind has its own list, ten names for kind 5.
    EXPECT_EQ(CC("MS", "2023", 5, "A").Lista(), Nomes("UG, BALCO"));
    EXPECT_EQ(CC("MS", "2023", 5, "S").Texto(), QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO"));
    EXPECT_EQ(CC("MS", "2023", 99, "G").Texto(), QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO"));
    EXPECT_EQ(CC("MS", "2023", -1, "A").Lista(), Nomes("UG, BALCO"));
    EXPECT_EQ(CC("MS", "2024", 5, "A").Lista().size(), 10);
    // From 2024 a kind outside the range answers an empty text in any mode, even an unknown one.
    // The other states leave such a fragment unassigned, so a caller that checks only NaoAtribuido
    // would take this one for a real answer.
    for (int k : {99, 20, -1})
        for (const char *modo : {"A", "A2", "S", "G", "X", "a"}) {
            const TFragmentoPCASP f = CC("MS", "2024", k, modo);
            EXPECT_TRUE(f.EhTexto() && f.Texto().isEmpty()) << k << modo;
        }
    // The two regimes also differ on unknown modes: "X" is unassigned in 2023 and a text in 2024.
    // "A2" belongs to the second regime only.
    EXPECT_TRUE(CC("MS", "2023", 5, "X").NaoAtribuido());
    EXPECT_TRUE(CC("MS", "2023", 14, "A2").NaoAtribuido());
    EXPECT_TRUE(CC("MS", "2024", 5, "X").EhTexto());
    // Even in 2024 "A2" is not there for each kind. Kind 13 answers an empty text, while kind 14
    // gives a list in the next test.
    EXPECT_EQ(CC("MS", "2024", 13, "A2").Texto(), QString());
}

TEST(ContaCorrenteMS, KindsFourteenSixteenAndNineteen) {
    for (const char *modo : {"A", "A2"}) {
        const QStringList a = CC("MS", "2024", 14, modo).Lista();
        EXPECT_EQ(a.size(), 8) << modo;
        // FORN_IDENT is expected twice in both modes, so the eight places hold seven different
        // names at most.
        EXPECT_EQ(a.count(QStringLiteral("FORN_IDENT")), 2) << modo;
    }
    EXPECT_EQ(CC("MS", "2024", 14, "A2").Lista().mid(2, 2), Nomes("ANO_CONV, NUMCONV"));
    EXPECT_EQ(Itens(CC("MS", "2024", 14, "S").Texto()).size(), 9);

    // Looks up the supplier's name by number and type. Several rows can match, so ORDER BY X.CODIF
    // makes FIRST 1 pick the same one each time; with no match the name is null. The text has no
    // alias because kinds 16 and 19 write it differently.
    const QString nome = QStringLiteral(
        "(SELECT FIRST 1 X.NOME FROM DESFOR X WHERE X.AUDESP_NUMERO = (SELECT Z.NUMERO FROM "
        "PEGA_NUMERO(CONDIA_TCE.FORN_IDENT) Z) AND X.AUDESP_TIPO = CONDIA_TCE.FORN_TIPO ORDER BY X.CODIF)");
    EXPECT_EQ(Itens(CC("MS", "2024", 16, "S").Texto()).last(), nome + QStringLiteral(" AS NOME"));
    // The grouping leaves the name out. The lookup depends only on FORN_IDENT and FORN_TIPO, and
    // both are grouped, so each group still has a single name.
    EXPECT_EQ(CC("MS", "2024", 16, "G").Texto(), Colunas("UG, BALCO, EXERC_COMPET, FORN_IDENT, FORN_TIPO"));
    const QStringList s19 = Itens(CC("MS", "2024", 19, "S").Texto());
    ASSERT_EQ(s19.size(), 12);
    EXPECT_EQ(s19[4], QStringLiteral("CONDIA_TCE.FORN_TIPO"));
    // Kind 19 writes the alias without AS, where kind 16 has it. SQL reads both alike, but the
    // comparison is exact.
    EXPECT_EQ(s19[5], nome + QStringLiteral(" NOME"));
    EXPECT_EQ(s19[6], QStringLiteral("CONDIA_TCE.CDFUNCAO"));
    EXPECT_FALSE(CC("MS", "2024", 19, "G").Texto().contains(QLatin1String("SELECT")));
    // One item fewer than the twelve of "S": the name lookup is the one that is dropped.
    EXPECT_EQ(Itens(CC("MS", "2024", 19, "G").Texto()).size(), 11);
}
} // namespace
