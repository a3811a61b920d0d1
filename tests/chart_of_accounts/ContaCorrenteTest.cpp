// Current-account breakdowns: the dispatch, the default breakdown and the members' tables, checked
// against the lists and counts worked out from the rules by hand.
#include "chart_of_accounts/ContaCorrente.h"
#include "ApoioContaCorrente.h"
#include "chart_of_accounts/TPCASP.h"
#include "platform/ValueText.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {
// The expressions are kept without an alias so that one constant serves both forms: a selection
// adds " AS ISF" and a grouping uses it as it stands.
const QString kISFCorrente = QStringLiteral("COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN)");
const QString kFONRO = QStringLiteral("COALESCE(CONDIA_TCE.FONRO,0)");
// The category and its subdivision form one SQL item, with '00' in place of a null subdivision.
// Without the COALESCE a null would make the whole concatenation null.
const QString kCDCATEC = QStringLiteral("CONDIA_TCE.CDCATEC||'.'||COALESCE(CONDIA_TCE.SUBDESDOBRO, '00')");
// The spaces at both ends are part of the expression. They appear unchanged in the fragments, so
// expectations that compare whole texts must keep them too.
const QString kFiltro = QStringLiteral(" CONDIA_TCE.fonINDUSO||CONDIA_TCE.fonGRUPO||CONDIA_TCE.foncodigo ");

TFragmentoPCASP CCCorrente(const char *uf, const QString &exercicio, int tipo, const char *modo,
                           const QString &filtro = kFiltro) {
    // The call goes through the dispatch by state and not straight to a member's table, so these
    // tests also cover which member a state gets.
    return CamposContaCorrentePorEstado({QString::fromLatin1(uf), exercicio, filtro}, tipo,
                                        QString::fromLatin1(modo));
}
TFragmentoPCASP CCCorrente(const char *uf, const char *exercicio, int tipo, const char *modo,
                           const QString &filtro = kFiltro) {
    return CCCorrente(uf, QString::fromLatin1(exercicio), tipo, modo, filtro);
}

// Kinds from `de` to `ate` whose "A" the member answers for the exercise.
QSet<int> TiposConhecidos(const char *uf, const char *exercicio, int de = -1, int ate = 120) {
    // A kind counts as known when its "A" is assigned, whatever the list holds. The default range
    // starts at -1 and runs to 120, so a row that answered outside the expected kinds would show
    // up in the comparison.
    QSet<int> r;
    for (int k = de; k <= ate; ++k)
        if (!CCCorrente(uf, exercicio, k, "A").NaoAtribuido())
            r << k;
    return r;
}

// Both ends are included. Intervalo(0, 28, Intervalo(1, 10)) leaves 0 and 11 to 28, which is 19
// kinds.
QSet<int> Intervalo(int de, int ate, const QSet<int> &fora = {}) {
    QSet<int> r;
    for (int k = de; k <= ate; ++k)
        if (!fora.contains(k))
            r << k;
    return r;
}

// ------------------------------------------------------------------ dispatch and default

TEST(ContaCorrenteDespacho, GoiasAndTheStandardPlanShareOneMember) {
    // The exercises stand on both sides of SP's changes, such as 2013 and 2014 or 2017 and 2018,
    // and the kinds go past 38, so unassigned answers are compared as well.
    for (const char *ano : {"2013", "2014", "2017", "2018", "2019", "2020", "2021", "2026"})
        for (int k = -1; k <= 40; ++k)
            for (const char *modo : {"A", "S", "G", "TCES"})
                EXPECT_EQ(CCCorrente("GO", ano, k, modo), CCCorrente("SP", ano, k, modo))
                    << ano << " " << k << " " << modo;
    // Equal answers alone could come from two identical members. This pins that both states use
    // the same one.
    EXPECT_EQ(MembroContaCorrente(QStringLiteral("GO")), QStringLiteral("SP"));
}

TEST(ContaCorrenteDespacho, OtherStatesAndOtherSpellingsTakeTheDefault) {
    const QString s =
        QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO,") + kISFCorrente + QStringLiteral(" AS ISF");
    // The default's grouping is one expression joined with ||, not a list of columns separated by
    // commas as in its "S", and it has no alias.
    const QString g = QStringLiteral("CONDIA_TCE.UG||CONDIA_TCE.BALCO||COALESCE(CONDIA_TCE.ISF, "
                                     "CONPLA_TCE.IDENTIFICADOR_SUP_FINAN)");
    for (const char *uf : {"go", "RS", "sp", "", "SC", "RJ", "Mg"}) {
        // States are matched exactly, including case: "go", "sp" and "Mg" find no member and fall
        // to the default, as does the empty text.
        EXPECT_TRUE(MembroContaCorrente(QString::fromLatin1(uf)).isEmpty()) << uf;
        // The kind plays no part in the default, so 999 and -1 get the same three names as 0.
        for (int k : {0, 999, -1, 2}) {
            EXPECT_EQ(CCCorrente(uf, "2024", k, "A").Lista(), Nomes("UG, BALCO, ISF")) << uf << " " << k;
            EXPECT_EQ(CCCorrente(uf, "2024", k, "S").Texto(), s);
            EXPECT_EQ(CCCorrente(uf, "2024", k, "G").Texto(), g);
            EXPECT_TRUE(CCCorrente(uf, "2024", k, "TCES").NaoAtribuido());
            // Modes are case sensitive too, so "a" is not "A".
            EXPECT_TRUE(CCCorrente(uf, "2024", k, "a").NaoAtribuido());
        }
        // The default never reads the exercise.
        EXPECT_NO_THROW(CCCorrente(uf, "ABC", 0, "A"));
    }
}

TEST(ContaCorrenteDespacho, TheRulesObjectAsksTheMemberOfItsPlan) {
    TPCASP go(QStringLiteral("GO"), QStringLiteral("2017"), DadosContaCorrente(), -1);
    TPCASP sp(QStringLiteral("SP"), QStringLiteral("2017"), DadosContaCorrente(), -1);
    TPCASP rs(QStringLiteral("RS"), QStringLiteral("2017"), DadosContaCorrente(), -1);
    TPCASP ba(QStringLiteral("BA"), QStringLiteral("2016"), DadosContaCorrente(), -1);
    // The later expectations hold only if the object's plan is GO, so the test stops here when it
    // is not.
    ASSERT_EQ(go.UF_PLANO(), QStringLiteral("GO"));
    EXPECT_EQ(go.CamposContaCorrente(2, QStringLiteral("A")).Lista(),
              Nomes("UG, BALCO, BANCO, AGENCIA, DVAGENCIA, CONTA_XML, DVCONTA_XML"));
    EXPECT_EQ(go.CamposContaCorrente(2, QStringLiteral("S")), sp.CamposContaCorrente(2, QStringLiteral("S")));
    EXPECT_EQ(rs.CamposContaCorrente(2, QStringLiteral("A")).Lista(), Nomes("UG, BALCO, ISF"));
    // BA in 2016 has no kind 0, although it has one in 2015. An unassigned answer therefore shows
    // that the object passes on its exercise as well as its state.
    EXPECT_TRUE(ba.CamposContaCorrente(0, QStringLiteral("A")).NaoAtribuido());
    // The same object answers the same twice.
    EXPECT_EQ(go.CamposContaCorrente(8, QStringLiteral("S")), go.CamposContaCorrente(8, QStringLiteral("S")));
}

// ------------------------------------------------------------------ SP and GO

TEST(ContaCorrenteSP, KnowsKindsZeroToThirtyEightInAAndSOnly) {
    for (const char *ano : {"2013", "2019", "2026"})
        EXPECT_EQ(TiposConhecidos("SP", ano), Intervalo(0, 38)) << ano;
    // SP answers neither "G" nor "TCES" for a single kind, and the lower-case "s" is not taken for
    // "S".
    for (int k = -1; k <= 40; ++k) {
        EXPECT_TRUE(CCCorrente("SP", "2021", k, "G").NaoAtribuido()) << k;
        EXPECT_TRUE(CCCorrente("SP", "2021", k, "TCES").NaoAtribuido()) << k;
        EXPECT_TRUE(CCCorrente("SP", "2021", k, "s").NaoAtribuido()) << k;
    }
    for (const char *modo : {"A", "S", "G"}) {
        EXPECT_TRUE(CCCorrente("SP", "2021", 39, modo).NaoAtribuido());
        EXPECT_TRUE(CCCorrente("SP", "2021", -1, modo).NaoAtribuido());
    }
}

TEST(ContaCorrenteSP, KindZeroSelectsTheSurplusIndicatorExpression) {
    // The list gives the plain name ISF, while the selection reads it from the entry and falls
    // back to the plan's indicator when that is null. The alias brings the column back to the name
    // in the list.
    EXPECT_EQ(CCCorrente("SP", "2024", 0, "A").Lista(), Nomes("UG, BALCO, ISF"));
    EXPECT_EQ(CCCorrente("SP", "2024", 0, "S").Texto(),
              QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO,") + kISFCorrente + QStringLiteral(" AS ISF"));
}

TEST(ContaCorrenteSP, BandsOfTheBankAndExpenseKinds) {
    // 2017 is the last exercise of the short form, with seven names. 2018 adds four, one of them
    // CA_COMPLETO, so there the list has eleven names and the selection ten columns.
    EXPECT_EQ(CCCorrente("SP", "2017", 2, "A").Lista(),
              Nomes("UG, BALCO, BANCO, AGENCIA, DVAGENCIA, CONTA_XML, DVCONTA_XML"));
    EXPECT_EQ(CCCorrente("SP", "2017", 2, "S").Texto(),
              Colunas("UG, BALCO, BANCO, AGENCIA, DVAGENCIA, CONTA_XML, DVCONTA_XML"));
    EXPECT_EQ(
        CCCorrente("SP", "2018", 2, "A").Lista(),
        Nomes("UG, BALCO, BANCO, AGENCIA, DVAGENCIA, CONTA_XML, DVCONTA_XML, FONGRUPO, VINGRUPO, VINCODIGO, "
              "CA_COMPLETO"));
    // CA_COMPLETO is never selected.
    EXPECT_EQ(
        CCCorrente("SP", "2018", 2, "S").Texto(),
        Colunas(
            "UG, BALCO, BANCO, AGENCIA, DVAGENCIA, CONTA_XML, DVCONTA_XML, FONGRUPO, VINGRUPO, VINCODIGO"));

    // From 2013 to 2014 the list grows from 14 names to 17 with CA_COMPLETO, NUMEROATO and
    // TIPOATO. The first of these goes in the middle, at index 12, and the other two at the end.
    // The selection leaves CA_COMPLETO out and has 16 items.
    const QStringList a2013 = CCCorrente("SP", "2013", 8, "A").Lista();
    EXPECT_EQ(a2013.size(), 14);
    EXPECT_EQ(a2013.last(), QStringLiteral("DATA_XML"));
    const QStringList a2014 = CCCorrente("SP", "2014", 8, "A").Lista();
    ASSERT_EQ(a2014.size(), 17);
    EXPECT_EQ(a2014.mid(11, 3), Nomes("VINGRUPO, CA_COMPLETO, VINCODIGO"));
    const QStringList s2014 = Itens(CCCorrente("SP", "2014", 8, "S").Texto());
    ASSERT_EQ(s2014.size(), 16);
    EXPECT_EQ(s2014.mid(14),
              QStringList({QStringLiteral("CONDIA_TCE.NUMEROATO"), QStringLiteral("CONDIA_TCE.TIPOATO")}));

    // These three kinds share their rows and change together in 2021, from 7 names to 11. The
    // selection has one item fewer than the list.
    for (int k : {22, 23, 24}) {
        EXPECT_EQ(CCCorrente("SP", "2020", k, "A").Lista().size(), 7) << k;
        EXPECT_EQ(CCCorrente("SP", "2021", k, "A").Lista().size(), 11) << k;
        EXPECT_EQ(Itens(CCCorrente("SP", "2021", k, "S").Texto()).size(), 10) << k;
    }
    // Kinds 9, 27 and 30 change between 2019 and 2020, so each pair tests the last exercise of one
    // band and the first of the next.
    EXPECT_EQ(CCCorrente("SP", "2019", 9, "A").Lista().size(), 22);
    EXPECT_EQ(CCCorrente("SP", "2020", 9, "A").Lista().size(), 25);
    EXPECT_EQ(CCCorrente("SP", "2019", 27, "A").Lista().size(), 13);
    EXPECT_EQ(CCCorrente("SP", "2020", 27, "A").Lista().last(), QStringLiteral("CONVENIO_TIPO"));
    EXPECT_EQ(CCCorrente("SP", "2019", 30, "S").Texto(), Colunas("UG, BALCO, ORGAORECEBEDOR"));
    EXPECT_EQ(CCCorrente("SP", "2020", 30, "S").Texto(),
              Colunas("UG, BALCO, ORGAORECEBEDOR, BALCOC, NATCONTRAPARTIDA, DATA_XML"));
}

TEST(ContaCorrenteSP, DeparturesFromTheCommonRule) {
    EXPECT_EQ(CCCorrente("SP", "2024", 13, "A").Lista(), Nomes("UG, BALCO"));
    EXPECT_EQ(CCCorrente("SP", "2024", 13, "S").Texto(), QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO"));

    // NATCONTRAPARTIDA is selected but not named in the list, so code that walks the list and the
    // selected columns side by side would go out of step after BALCOC.
    EXPECT_EQ(CCCorrente("SP", "2024", 36, "A").Lista(), Nomes("UG, BALCO, BALCOC, DATA_XML"));
    EXPECT_EQ(CCCorrente("SP", "2024", 36, "S").Texto(),
              Colunas("UG, BALCO, BALCOC, NATCONTRAPARTIDA, DATA_XML"));

    // ANO_DOC must come out once. Selecting it twice would give two result columns of the same
    // name.
    const QStringList s38 = Itens(CCCorrente("SP", "2024", 38, "S").Texto());
    EXPECT_EQ(s38.size(), 9);
    EXPECT_EQ(s38.count(QStringLiteral("CONDIA_TCE.ANO_DOC")), 1);

    // Kind 1: six names, five columns.
    EXPECT_EQ(CCCorrente("SP", "2024", 1, "S").Texto(), Colunas("UG, BALCO, FONGRUPO, VINGRUPO, VINCODIGO"));
}

TEST(ContaCorrenteSP, OnlyTheBandedKindsConvertTheExercise) {
    // "20x1" is no number, so it raises exactly where a row's band must be compared with the
    // exercise. The kinds in the second loop have a single row for all exercises, or no row at
    // all, and never look at it.
    for (int k : {2, 8, 9, 22, 23, 24, 27, 30})
        EXPECT_THROW(CCCorrente("SP", "20x1", k, "A"), EConvertError) << k;
    for (int k : {0, 1, 13, 36, 38, 39, -1})
        EXPECT_NO_THROW(CCCorrente("SP", "20x1", k, "S")) << k;
}

// ------------------------------------------------------------------ MG

TEST(ContaCorrenteMG, KindsKnownInEachBand) {
    // The known kinds are 0 and 11 to 28 at first. Kinds 29 to 31 are there in 2021, and 32 joins
    // them in 2023. Each pair of exercises tests both ends of a band, or the start of the last
    // one.
    for (const char *ano : {"2016", "2020"})
        EXPECT_EQ(TiposConhecidos("MG", ano), Intervalo(0, 28, Intervalo(1, 10))) << ano;
    for (const char *ano : {"2021", "2022"})
        EXPECT_EQ(TiposConhecidos("MG", ano), Intervalo(0, 31, Intervalo(1, 10))) << ano;
    for (const char *ano : {"2023", "2025"})
        EXPECT_EQ(TiposConhecidos("MG", ano), Intervalo(0, 32, Intervalo(1, 10))) << ano;
}

TEST(ContaCorrenteMG, EdgeCasesOfTheBands) {
    struct Caso {
        const char *ano;
        int tipo;
        const char *modo;
        int itens; // -1: unassigned
    } casos[] = {
        {"2020", 29, "A", -1},    {"2020", 29, "S", -1}, {"2021", 29, "A", 5},  {"2021", 32, "A", -1},
        {"2021", 32, "S", -1},    {"2023", 32, "S", 9},  {"2023", 32, "A", 10}, {"2022", 11, "A", 12},
        {"2023", 11, "A", 15},    {"2024", 29, "A", 9},  {"2025", 29, "A", 13}, {"2024", 29, "TCES", 9},
        {"2025", 29, "TCES", 13},
    };
    // The table pins the jumps at the edges: kind 11 goes from 12 names in 2022 to 15 in 2023, and
    // kind 29 from 9 in 2024 to 13 in 2025.
    for (const Caso &c : casos) {
        const TFragmentoPCASP f = CCCorrente("MG", c.ano, c.tipo, c.modo);
        // The loop moves on here because an unassigned fragment has neither a list nor a text to
        // count.
        if (c.itens < 0) {
            EXPECT_TRUE(f.NaoAtribuido()) << c.ano << " " << c.tipo << " " << c.modo;
            continue;
        }
        // Lists are counted by name and texts by item. An item may hold commas of its own, as the
        // COALESCE of ISF does, and still counts as one.
        const int n = f.EhLista() ? f.Lista().size() : Itens(f.Texto()).size();
        EXPECT_EQ(n, c.itens) << c.ano << " " << c.tipo << " " << c.modo;
    }
    EXPECT_EQ(CCCorrente("MG", "2023", 32, "S").Texto(),
              QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO,") + kISFCorrente + QStringLiteral(" AS ISF,") +
                  Colunas("FONINDUSO, FONGRUPO, FONCODIGO") + QLatin1Char(',') + kFONRO +
                  QStringLiteral(" AS FONRO,") + Colunas("VINGRUPO, VINCODIGO"));

    // Taking each 2022 name out of the 2023 list leaves only the additions. As 15 less 12 is 3, a
    // remainder of exactly three names also proves that none of the 2022 names was lost.
    QStringList a2022 = CCCorrente("MG", "2022", 11, "A").Lista();
    QStringList a2023 = CCCorrente("MG", "2023", 11, "A").Lista();
    for (const QString &n : a2022)
        a2023.removeOne(n);
    EXPECT_EQ(a2023, Nomes("FONINDUSO, FONGRUPO, FONRO"));

    for (const char *ano : {"2024", "2025"})
        EXPECT_FALSE(CCCorrente("MG", ano, 29, "TCES").Texto().contains(QLatin1String("DIVIDACONSOLIDADA")));
    // Items 11 and 12 are the last two of the thirteen. The split items carry no outer spaces, so
    // the expected source expression is trimmed before the comparison.
    EXPECT_EQ(Itens(CCCorrente("MG", "2025", 29, "TCES").Texto()).mid(11, 2),
              QStringList({(kFiltro + QStringLiteral(" AS FONTERECURSO")).trimmed(),
                           kISFCorrente + QStringLiteral(" AS ISF")}));
}

TEST(ContaCorrenteMG, KindZeroKnowsOnlyAAndS) {
    for (const char *ano : {"2019", "2022", "2024"}) {
        EXPECT_EQ(CCCorrente("MG", ano, 0, "A").Lista(), Nomes("UG, BALCO, ISF"));
        EXPECT_EQ(CCCorrente("MG", ano, 0, "S").Texto(), QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO,") +
                                                             kISFCorrente + QStringLiteral(" AS ISF"));
        // Kind 0 has no court-file or grouping form in the three bands, so a caller must check for
        // an unassigned answer before it builds SQL from one.
        for (const char *modo : {"G", "TCES", "TCEG", "AP"})
            EXPECT_TRUE(CCCorrente("MG", ano, 0, modo).NaoAtribuido()) << ano << " " << modo;
    }
}

TEST(ContaCorrenteMG, KindTwentyCourtFileSelectByExercise) {
    // A document of the client's current exercise, or one without a year, gives '10000'. Any other
    // gives '2' followed by its year: with MEXER at 2023, a document of 2021 gives '22021'.
    const QString tipoRecurso =
        QStringLiteral("CASE WHEN CONDIA_TCE.ANO_DOC = (SELECT FIRST 1 CADCLI.MEXER FROM CADCLI) OR "
                       "CONDIA_TCE.ANO_DOC IS NULL THEN '10000' ELSE '2' || CONDIA_TCE.ANO_DOC END");
    const QStringList s2023 = Itens(CCCorrente("MG", "2023", 20, "TCES").Texto());
    const QStringList s2024 = Itens(CCCorrente("MG", "2024", 20, "TCES").Texto());
    ASSERT_EQ(s2023.size(), 19);
    ASSERT_EQ(s2024.size(), 19);
    EXPECT_EQ(s2023.last(), tipoRecurso + QStringLiteral(" AS TIPORECURSO"));
    EXPECT_EQ(s2024.last(), QStringLiteral("CONDIA_TCE.TIPO_RECURSO AS TIPORECURSO"));
    // The two exercises may differ only in the nineteenth item, which is computed from the
    // document's year in 2023 and read from TIPO_RECURSO in 2024.
    EXPECT_EQ(s2023.mid(0, 18), s2024.mid(0, 18));
    // NULLIF turns an empty code into null, so that COALESCE gives '0000' for both the empty and
    // the null case.
    EXPECT_EQ(s2023[8], QStringLiteral("COALESCE(NULLIF(CONDIA_TCE.CDACAO, ''), '0000') AS CDACAO"));
    // One grouping serves both exercises because it ends with both columns: ANO_DOC, which the
    // 2023 expression needs, and TIPO_RECURSO, which the 2024 one selects. It may hold no alias,
    // as GROUP BY does not accept "AS".
    const QString g2023 = CCCorrente("MG", "2023", 20, "TCEG").Texto();
    EXPECT_EQ(g2023, CCCorrente("MG", "2024", 20, "TCEG").Texto());
    EXPECT_TRUE(g2023.endsWith(QLatin1String(",CONDIA_TCE.ANO_DOC,CONDIA_TCE.TIPO_RECURSO")));
    EXPECT_FALSE(g2023.contains(QLatin1String(" AS ")));
    // Up to 2022 the last item is the resource kind by the document's year.
    EXPECT_EQ(Itens(CCCorrente("MG", "2019", 20, "TCES").Texto()).last(),
              tipoRecurso + QStringLiteral(" AS TIPORECURSO"));
}

TEST(ContaCorrenteMG, ListModeAPOnlyForKindSeventeenFrom2023) {
    // The mode "AP" gives a list and not a text. The exercise before, the kind before and the
    // newest kind are tested to show that nothing else answers it.
    EXPECT_EQ(CCCorrente("MG", "2023", 17, "AP").Lista(), Nomes("UG, BALCO, ISF, CONTA"));
    EXPECT_EQ(CCCorrente("MG", "2026", 17, "AP").Lista(), Nomes("UG, BALCO, ISF, CONTA"));
    EXPECT_TRUE(CCCorrente("MG", "2022", 17, "AP").NaoAtribuido());
    EXPECT_TRUE(CCCorrente("MG", "2023", 16, "AP").NaoAtribuido());
    EXPECT_TRUE(CCCorrente("MG", "2023", 32, "AP").NaoAtribuido());
}

TEST(ContaCorrenteMG, GroupingFragmentsDropTheAliases) {
    // Up to 2022 kind 21 selects plain columns only, so there is no alias to drop and both forms
    // must be the same text. The loop checks that each item is a column of CONDIA_TCE.
    for (const char *ano : {"2019", "2022"}) {
        const QString s = CCCorrente("MG", ano, 21, "S").Texto();
        EXPECT_EQ(CCCorrente("MG", ano, 21, "G").Texto(), s) << ano;
        for (const QString &item : Itens(s))
            EXPECT_TRUE(item.startsWith(QLatin1String("CONDIA_TCE."))) << item.toStdString();
    }
    // From 2023 the complement code comes in, aliased in "S" only.
    EXPECT_EQ(CCCorrente("MG", "2024", 21, "G").Texto(),
              Colunas("UG, BALCO, FORN_IDENT, FORN_TIPO, FONINDUSO, FONGRUPO, FONCODIGO") + QLatin1Char(',') +
                  kFONRO + QStringLiteral(",CONDIA_TCE.VINGRUPO"));
    EXPECT_EQ(CCCorrente("MG", "2024", 21, "S").Texto(),
              Colunas("UG, BALCO, FORN_IDENT, FORN_TIPO, FONINDUSO, FONGRUPO, FONCODIGO") + QLatin1Char(',') +
                  kFONRO + QStringLiteral(" AS FONRO,CONDIA_TCE.VINGRUPO"));
    // Kind 15 selects IE without naming it; its grouping forms repeat "S" without the alias.
    const QString g15 = Colunas("UG, BALCO") + QLatin1Char(',') + kISFCorrente + QLatin1Char(',') +
                        QStringLiteral("CONDIA_TCE.IE");
    EXPECT_EQ(CCCorrente("MG", "2022", 15, "S").Texto(), Colunas("UG, BALCO") + QLatin1Char(',') +
                                                             kISFCorrente +
                                                             QStringLiteral(" AS ISF,CONDIA_TCE.IE"));
    EXPECT_EQ(CCCorrente("MG", "2022", 15, "G").Texto(), g15);
    EXPECT_EQ(CCCorrente("MG", "2022", 15, "TCES").Texto(), CCCorrente("MG", "2022", 15, "S").Texto());
    EXPECT_EQ(CCCorrente("MG", "2022", 15, "TCEG").Texto(), g15);
    // Here the alias differs from the column's name. The grouping must fall back to TIPO_MOV and
    // not to TIPOEMP_RPPS, which is no column of the table.
    EXPECT_EQ(Itens(CCCorrente("MG", "2022", 30, "S").Texto()).last(),
              QStringLiteral("CONDIA_TCE.TIPO_MOV AS TIPOEMP_RPPS"));
    EXPECT_EQ(Itens(CCCorrente("MG", "2022", 30, "G").Texto()).last(), QStringLiteral("CONDIA_TCE.TIPO_MOV"));
    EXPECT_EQ(Itens(CCCorrente("MG", "2024", 30, "TCEG").Texto()).last(),
              QStringLiteral("CONDIA_TCE.TIPO_MOV"));
    // Kind 19 names FORN_TIPO but never selects it.
    EXPECT_EQ(CCCorrente("MG", "2024", 19, "TCEG").Texto(), Colunas("UG, BALCO, FORN_IDENT"));
}

TEST(ContaCorrenteMG, CourtFileFragmentsCarryTheUnitCodeAndTheSourceExpression) {
    const QString outro = QStringLiteral(" CONDIA_TCE.fongrupo || CONDIA_TCE.foncodigo ");
    // The same request with two source expressions must give two texts, which shows that the
    // expression comes from the context of each call and is not kept from an earlier one.
    const QString a = CCCorrente("MG", "2017", 12, "TCES", kFiltro).Texto();
    const QString b = CCCorrente("MG", "2017", 12, "TCES", outro).Texto();
    EXPECT_NE(a, b);
    // The whole text is compared here, spaces included. The expression ends with a space and " AS"
    // begins with one, so two stand between them.
    EXPECT_EQ(b, Colunas("UG, BALCO, CODRE") + QLatin1Char(',') + outro + QStringLiteral(" AS FONTERECURSO"));
    EXPECT_EQ(CCCorrente("MG", "2017", 12, "TCEG", outro).Texto(),
              Colunas("UG, BALCO, CODRE") + QLatin1Char(',') + outro);
    // Kind 11: the unit's court code where the other fragments have CODLO.
    EXPECT_EQ(Itens(CCCorrente("MG", "2018", 11, "TCES").Texto())[3], QStringLiteral("TABUNIDADE.CODTCE"));
    EXPECT_EQ(Itens(CCCorrente("MG", "2018", 11, "S").Texto())[3], QStringLiteral("CONDIA_TCE.CODLO"));
    // The source only for surplus balances, and the complement code only where the court admits it.
    const QStringList s16 = Itens(CCCorrente("MG", "2023", 16, "TCES", outro).Texto());
    // The source expression also has to work inside a CASE, where it is placed as it came. For an
    // indicator other than 'F' the column is null.
    EXPECT_EQ(s16[3], QStringLiteral("CASE WHEN ") + kISFCorrente + QStringLiteral(" = 'F' THEN ") + outro +
                          QStringLiteral(" ELSE NULL END AS FONTERECURSO"));
    // Only the six codes listed pass through: 3110 stays 3110, while 3111 gives 0. A null becomes
    // 0 first and then gives 0 as well. The text is compared letter by letter, so the mixed case
    // of "not IN" and "end" counts.
    EXPECT_EQ(s16.last(), QStringLiteral("CASE WHEN COALESCE(CONDIA_TCE.FONRO,0) not IN "
                                         "(3110,3120,3210,3220,7000,7001) THEN 0 ELSE "
                                         "COALESCE(CONDIA_TCE.FONRO,0) end AS FONRO"));
}

TEST(ContaCorrenteMG, TwoRulesObjectsWithDifferentSourceExpressions) {
    TPCASP especial(QStringLiteral("MG"), QStringLiteral("2017"), DadosContaCorrente("12345678/0001-90"), -1);
    TPCASP comum(QStringLiteral("MG"), QStringLiteral("2017"), DadosContaCorrente(), -1);
    // If both objects had the same expression, the comparisons below would prove nothing, so the
    // test stops here in that case.
    ASSERT_NE(especial.FiltroFonte(), comum.FiltroFonte());
    const QString e = especial.CamposContaCorrente(18, QStringLiteral("TCES")).Texto();
    const QString c = comum.CamposContaCorrente(18, QStringLiteral("TCES")).Texto();
    EXPECT_NE(e, c);
    // Both objects are alive at once, and each fragment must hold its own object's expression. "S"
    // does not use the source and is therefore equal for both.
    EXPECT_TRUE(e.contains(especial.FiltroFonte() + QStringLiteral(" AS FONTERECURSO")));
    EXPECT_TRUE(c.contains(comum.FiltroFonte() + QStringLiteral(" AS FONTERECURSO")));
    EXPECT_EQ(especial.CamposContaCorrente(18, QStringLiteral("S")),
              comum.CamposContaCorrente(18, QStringLiteral("S")));
}

TEST(ContaCorrenteMG, KindsOneToTenAndAJunkExercise) {
    for (int k = 1; k <= 10; ++k)
        for (const char *modo : {"A", "S", "G", "TCES", "TCEG"})
            EXPECT_TRUE(CCCorrente("MG", "2024", k, modo).NaoAtribuido()) << k << modo;
    // Unlike SP, MG raises even for kinds without a row, such as 5 and 99: the exercise has to
    // choose one of the three tables before the kind is looked up.
    for (int k : {0, 5, 11, 99})
        EXPECT_THROW(CCCorrente("MG", "dois mil", k, "A"), EConvertError) << k;
}

// ------------------------------------------------------------------ MT

TEST(ContaCorrenteMT, TheTwoTablesAndTheirGaps) {
    EXPECT_EQ(TiposConhecidos("MT", "2015"), Intervalo(0, 27));
    // These eleven numbers have no row outside 2015, which leaves 73 of the 84 kinds from 0 to 83.
    const QSet<int> lacunas{35, 36, 38, 39, 45, 46, 51, 52, 53, 54, 67};
    // The exercise is compared with "2015" as text. A leading space, letters or an empty exercise
    // are simply different from it and get the other table, with no error.
    for (const char *ano : {"2014", "2016", "2026", " 2015", "ABC", ""})
        EXPECT_EQ(TiposConhecidos("MT", ano), Intervalo(0, 83, lacunas)) << ano;
}

TEST(ContaCorrenteMT, EdgeCases) {
    // In 2015 kind 3 names FORN_TIPO but does not select it. The other table selects both, so the
    // two tables cannot share this row.
    EXPECT_EQ(CCCorrente("MT", "2015", 3, "A").Lista(), Nomes("UG, BALCO, FORN_TIPO, FORN_IDENT"));
    EXPECT_EQ(CCCorrente("MT", "2015", 3, "S").Texto(), Colunas("UG, BALCO, FORN_IDENT"));
    for (const char *ano : {"2014", "2016"})
        EXPECT_EQ(CCCorrente("MT", ano, 3, "S").Texto(), Colunas("UG, BALCO, FORN_TIPO, FORN_IDENT")) << ano;

    EXPECT_TRUE(CCCorrente("MT", "2015", 28, "A").NaoAtribuido());
    EXPECT_TRUE(CCCorrente("MT", "2015", 28, "S").NaoAtribuido());
    // Kind 28 lies past the end of the 2015 table, which stops at 27. The exercise " 2015" still
    // finds it, because it is not the text "2015".
    for (const char *ano : {"2014", " 2015", "ABC"})
        EXPECT_EQ(CCCorrente("MT", ano, 28, "A").Lista(), Nomes("UG, BALCO, CODDIVIDA_FUNDADA, PROCESSO"))
            << ano;

    EXPECT_EQ(CCCorrente("MT", "2020", 11, "A").Lista().size(), 13);
    const QStringList s11 = Itens(CCCorrente("MT", "2020", 11, "S").Texto());
    // The size is checked first, since the lines below read items by their index.
    ASSERT_EQ(s11.size(), 12);
    EXPECT_EQ(s11[7], kCDCATEC + QStringLiteral(" AS CDCATEC"));
    // FONRO is the plain column in this state.
    EXPECT_EQ(s11.last(), QStringLiteral("CONDIA_TCE.FONRO"));

    EXPECT_EQ(CCCorrente("MT", "2020", 37, "A").Lista(), Nomes("UG, BALCO"));
    EXPECT_EQ(CCCorrente("MT", "2020", 37, "S").Texto(), Colunas("UG, BALCO"));

    for (int k : {66, 81}) {
        // For kinds 66 and 81 the selection has one item more than the list, so positions in one
        // do not match those in the other.
        const QStringList a = CCCorrente("MT", "2020", k, "A").Lista();
        EXPECT_EQ(a.size(), 18);
        EXPECT_EQ(a.mid(9, 2), Nomes("FORN_IDENT, CDFUNCAO"));
        const QStringList s = Itens(CCCorrente("MT", "2020", k, "S").Texto());
        ASSERT_EQ(s.size(), 19);
        EXPECT_EQ(s[2], QStringLiteral("CONDIA_TCE.CONTRATO"));
        EXPECT_EQ(s[13], kCDCATEC + QStringLiteral(" AS CDCATEC"));
    }

    const QStringList a24 = CCCorrente("MT", "2020", 24, "A").Lista();
    // The equal sizes hide a difference: FONRO is missing from the list but is selected as item
    // 13. The category expression in item 9 carries no alias here, unlike in kinds 11, 66 and 81.
    EXPECT_EQ(a24.size(), 16);
    EXPECT_FALSE(a24.contains(QStringLiteral("FONRO")));
    const QStringList s24 = Itens(CCCorrente("MT", "2020", 24, "S").Texto());
    ASSERT_EQ(s24.size(), 16);
    EXPECT_EQ(s24[9], kCDCATEC);
    EXPECT_EQ(s24.mid(12, 3),
              QStringList({QStringLiteral("CONDIA_TCE.FONCODIGO"), QStringLiteral("CONDIA_TCE.FONRO"),
                           QStringLiteral("CONDIA_TCE.FORN_TIPO")}));
    EXPECT_EQ(Itens(CCCorrente("MT", "2015", 24, "S").Texto())[9], kCDCATEC);
}

TEST(ContaCorrenteMT, OtherDepartures) {
    // ORGAORECEBEDOR and ORGAOCONCESSOR are selected without a table prefix, so they are written
    // out here instead of going through Colunas. The 2015 form ends with them, and the other adds
    // the two supplier columns.
    EXPECT_EQ(CCCorrente("MT", "2020", 6, "S").Texto(),
              Colunas("UG, BALCO, FONINDUSO, FONGRUPO, FONCODIGO, FONRO") +
                  QStringLiteral(",ORGAORECEBEDOR,ORGAOCONCESSOR,") + Colunas("FORN_TIPO, FORN_IDENT"));
    EXPECT_EQ(CCCorrente("MT", "2015", 6, "S").Texto(),
              Colunas("UG, BALCO, FONINDUSO, FONGRUPO, FONCODIGO, FONRO") +
                  QStringLiteral(",ORGAORECEBEDOR,ORGAOCONCESSOR"));
    EXPECT_EQ(CCCorrente("MT", "2020", 15, "S").Texto(), Colunas("UG, BALCO, CODRE, GRUPO_PAT, CHAPA_PAT"));
    EXPECT_EQ(CCCorrente("MT", "2015", 12, "S").Texto(),
              Colunas("UG, BALCO, NDOC, ANO_DOC, FORN_IDENT, FORN_TIPO"));
    // Only FONINDUSO is wrapped, with 0 for null, and it needs an alias to keep its name. FONRO
    // stays a plain column, as elsewhere in this state.
    EXPECT_EQ(CCCorrente("MT", "2020", 47, "S").Texto(),
              Colunas("UG, BALCO") + QStringLiteral(",COALESCE(CONDIA_TCE.FONINDUSO, 0) AS FONINDUSO,") +
                  Colunas("FONGRUPO, FONCODIGO, FONRO"));
    EXPECT_EQ(CCCorrente("MT", "2020", 0, "S").Texto(),
              Colunas("UG, BALCO") + QLatin1Char(',') + kISFCorrente + QStringLiteral(" AS ISF"));
    // Kind 26 names CDCATEC without its sub-item: the one expression still stands for it.
    EXPECT_EQ(Itens(CCCorrente("MT", "2020", 26, "S").Texto())[6], kCDCATEC + QStringLiteral(" AS CDCATEC"));
}

TEST(ContaCorrenteMT, OtherModesKindsAndExercisesAnswerNothingAndNeverRaise) {
    for (int k = -1; k <= 84; ++k)
        for (const char *modo : {"G", "TCES", "TCEG", "a"})
            EXPECT_TRUE(CCCorrente("MT", "2020", k, modo).NaoAtribuido()) << k << modo;
    for (int k : {35, 84, -1})
        EXPECT_TRUE(CCCorrente("MT", "2020", k, "S").NaoAtribuido()) << k;
    // Because MT only compares texts, an exercise that is no number must not raise, where MG or BA
    // would.
    EXPECT_NO_THROW(CCCorrente("MT", "ABC", 2, "S"));
}

// ------------------------------------------------------------------ BA

TEST(ContaCorrenteBA, TheTwoNumberings) {
    // Kinds not handled up to 2015: 9 to 18, 26, 36 to 98; from 2016: 0, 12, 13, 15, 16, 19 to 98.
    EXPECT_EQ(TiposConhecidos("BA", "2015"),
              Intervalo(0, 99, Intervalo(9, 18) + QSet<int>{26} + Intervalo(36, 98)));
    // From 2016 fifteen kinds remain: 1 to 11, 14, 17, 18 and 99. Up to 2015 there are 26, so a
    // number valid in one period may be unknown in the other.
    EXPECT_EQ(TiposConhecidos("BA", "2016"),
              Intervalo(0, 99, QSet<int>{0, 12, 13, 15, 16} + Intervalo(19, 98)));
}

TEST(ContaCorrenteBA, EdgeCases) {
    EXPECT_EQ(CCCorrente("BA", "2015", 0, "A").Lista(), Nomes("UG, BALCO, ISF"));
    // The numbering shifts in 2016: the list that kind 0 had is now given by kind 1, and the old
    // kind 1 list no longer stands under that number. A kind in BA means nothing without its
    // exercise.
    EXPECT_TRUE(CCCorrente("BA", "2016", 0, "A").NaoAtribuido());
    EXPECT_EQ(CCCorrente("BA", "2015", 1, "A").Lista(), Nomes("UG, BALCO, FONGRUPO, VINGRUPO, VINCODIGO"));
    EXPECT_EQ(CCCorrente("BA", "2016", 1, "A").Lista(), Nomes("UG, BALCO, ISF"));
    EXPECT_EQ(CCCorrente("BA", "2016", 1, "S").Texto(),
              Colunas("UG, BALCO") + QLatin1Char(',') + kISFCorrente + QStringLiteral(" AS ISF"));

    // BA gains only NUMEROATO and TIPOATO in 2014, going from 14 names to 16. SP's kind 8 goes to
    // 17 because it takes CA_COMPLETO too.
    const QStringList a2013 = CCCorrente("BA", "2013", 8, "A").Lista();
    EXPECT_EQ(a2013.size(), 14);
    EXPECT_EQ(a2013.last(), QStringLiteral("DATA_XML"));
    for (const char *ano : {"2014", "2015"}) {
        const QStringList a = CCCorrente("BA", ano, 8, "A").Lista();
        EXPECT_EQ(a.size(), 16);
        EXPECT_EQ(a.mid(14), Nomes("NUMEROATO, TIPOATO"));
    }
    EXPECT_EQ(CCCorrente("BA", "2016", 8, "A").Lista(), Nomes("UG, BALCO, CODLO, UO, UE, NDOC, ANO_DOC"));

    // ISF is the plain column in this kind, with no fallback to the plan's indicator, so the
    // fragment must not mention CONPLA_TCE.
    const QString s9 = CCCorrente("BA", "2016", 9, "S").Texto();
    EXPECT_EQ(s9, Colunas("UG, BALCO, FONGRUPO, ISF"));
    EXPECT_FALSE(s9.contains(QLatin1String("CONPLA_TCE")));

    // Kind 99 is the one checked to be the same in both numberings, and its neighbours 98 and 100
    // must stay unknown.
    for (const char *ano : {"2013", "2015", "2016", "2026"}) {
        EXPECT_EQ(CCCorrente("BA", ano, 99, "A").Lista(), Nomes("UG, BALCO, FICHA_DES")) << ano;
        EXPECT_TRUE(CCCorrente("BA", ano, 98, "A").NaoAtribuido());
        EXPECT_TRUE(CCCorrente("BA", ano, 100, "A").NaoAtribuido());
        EXPECT_TRUE(CCCorrente("BA", ano, 2, "G").NaoAtribuido());
        EXPECT_TRUE(CCCorrente("BA", ano, 2, "s").NaoAtribuido());
    }
    // The exercise is written with the letter O instead of a zero. Kind 50 has no row in either
    // period and still raises, since the exercise picks the numbering first.
    for (int k : {99, 50, 0})
        EXPECT_THROW(CCCorrente("BA", "2O16", k, "A"), EConvertError) << k;
}

// ------------------------------------------------------------------ PR

TEST(ContaCorrentePR, EdgeCases) {
    EXPECT_EQ(TiposConhecidos("PR", "2020"), (QSet<int>{0, 2, 3, 9, 14, 15}));
    EXPECT_EQ(CCCorrente("PR", "2020", 0, "A").Lista(), Nomes("UG, BALCO, ISF"));
    // The selection brings VINGRUPO and VINCODIGO, which the list does not name. The grouping has
    // to repeat them, as Firebird requires selected columns outside an aggregate to be grouped.
    EXPECT_EQ(CCCorrente("PR", "2020", 0, "S").Texto(), Colunas("UG, BALCO, VINGRUPO, VINCODIGO") +
                                                            QLatin1Char(',') + kISFCorrente +
                                                            QStringLiteral(" AS ISF"));
    EXPECT_EQ(CCCorrente("PR", "2020", 0, "G").Texto(),
              Colunas("UG, BALCO, VINGRUPO, VINCODIGO") + QLatin1Char(',') + kISFCorrente);
    const QStringList g3 = Itens(CCCorrente("PR", "2020", 3, "G").Texto());
    ASSERT_EQ(g3.size(), 7);
    EXPECT_EQ(g3.last(), kISFCorrente);
    EXPECT_EQ(Itens(CCCorrente("PR", "2020", 3, "S").Texto()).last(),
              kISFCorrente + QStringLiteral(" AS ISF"));
    // Only kinds 0 and 3 have a grouping in PR, so the other four must answer "G" with unassigned
    // and not with an empty text.
    for (int k : {2, 9, 14, 15})
        EXPECT_TRUE(CCCorrente("PR", "2020", k, "G").NaoAtribuido()) << k;
    for (const char *modo : {"A", "S", "G", "TCES"})
        EXPECT_TRUE(CCCorrente("PR", "2020", 1, modo).NaoAtribuido());
    for (int k : {0, 2, 3, 9, 14, 15})
        for (const char *modo : {"A", "S", "G"}) {
            EXPECT_EQ(CCCorrente("PR", "2014", k, modo), CCCorrente("PR", "2025", k, modo));
            // PR has no bands, so the exercise is never converted and a text that is no year gives
            // the same answer as 2025.
            EXPECT_EQ(CCCorrente("PR", "2014", k, modo), CCCorrente("PR", "não é ano", k, modo));
        }
}

// ------------------------------------------------------------------ AM

TEST(ContaCorrenteAM, EdgeCases) {
    for (const char *ano : {"2024", "2025"})
        EXPECT_EQ(TiposConhecidos("AM", ano), Intervalo(0, 33)) << ano;
    // In 2025 the single FONCODIGO becomes FONINDUSO, FONGRUPO and FONCODIGO. CODLO is named in
    // both lists but does not appear in the grouping.
    EXPECT_EQ(CCCorrente("AM", "2024", 1, "A").Lista(), Nomes("UG, CODLO, FONCODIGO"));
    EXPECT_EQ(CCCorrente("AM", "2025", 1, "A").Lista(), Nomes("UG, CODLO, FONINDUSO, FONGRUPO, FONCODIGO"));
    EXPECT_EQ(CCCorrente("AM", "2025", 1, "G").Texto(), Colunas("UG, FONINDUSO, FONGRUPO, FONCODIGO"));

    EXPECT_TRUE(CCCorrente("AM", "2024", 0, "G").NaoAtribuido());
    EXPECT_EQ(CCCorrente("AM", "2024", 0, "S").Texto(),
              Colunas("UG, BALCO, CODLO") + QLatin1Char(',') + kISFCorrente + QStringLiteral(" AS ISF"));

    // This takes the third character of the category, so 'abcd' would give 'c'.
    const QString subgrupo = QStringLiteral("SUBSTRING(CONDIA_TCE.CDCATEC FROM 3 FOR 1)");
    // Only numbers from 8000 to 8999 give '2'. Both 7999 and 9000 give '1', and so does a null,
    // because the comparison is then not true.
    const QString recurso =
        QStringLiteral("CASE WHEN FICHA_DES >= 8000 AND FICHA_DES < 9000 THEN '2' ELSE '1' END");
    EXPECT_EQ(CCCorrente("AM", "2024", 19, "S").Texto(),
              Colunas("UG, FONCODIGO, CDFUNCAO, CDSUBFUNCAO") + QLatin1Char(',') + subgrupo +
                  QStringLiteral(" AS CATEC_GRUPO,") + Colunas("ANO_DOC, NDOC") + QLatin1Char(',') + recurso +
                  QStringLiteral(" AS TIPO_RECURSO"));
    // The grouping repeats the two computed expressions in full, at the same positions as in the
    // selection, with only their aliases removed.
    EXPECT_EQ(CCCorrente("AM", "2024", 19, "G").Texto(),
              Colunas("UG, FONCODIGO, CDFUNCAO, CDSUBFUNCAO") + QLatin1Char(',') + subgrupo +
                  QLatin1Char(',') + Colunas("ANO_DOC, NDOC") + QLatin1Char(',') + recurso);
    EXPECT_EQ(Itens(CCCorrente("AM", "2025", 19, "G").Texto()).mid(1, 3),
              QStringList({QStringLiteral("CONDIA_TCE.FONINDUSO"), QStringLiteral("CONDIA_TCE.FONGRUPO"),
                           QStringLiteral("CONDIA_TCE.FONCODIGO")}));

    // The list and the selection have two entries each but do not match: the list names CODLO
    // where the selection has UG.
    EXPECT_EQ(CCCorrente("AM", "2024", 4, "A").Lista(), Nomes("CODLO, CDCATEC"));
    EXPECT_EQ(CCCorrente("AM", "2024", 4, "S").Texto(), Colunas("UG, CDCATEC"));
    // The name comes from DESFOR, so a statement that uses this fragment must have that table in
    // its FROM clause.
    EXPECT_EQ(CCCorrente("AM", "2024", 28, "S").Texto(),
              QStringLiteral("CONDIA_TCE.UG,DESFOR.NOME AS DESFOR_NOME,CONDIA_TCE.ANO_DOC,CONDIA_TCE.NDOC"));
    EXPECT_EQ(CCCorrente("AM", "2024", 28, "G").Texto(),
              QStringLiteral("CONDIA_TCE.UG,DESFOR.NOME,CONDIA_TCE.ANO_DOC,CONDIA_TCE.NDOC"));
    EXPECT_EQ(Itens(CCCorrente("AM", "2024", 13, "S").Texto())[1],
              QStringLiteral("COALESCE(CONDIA_TCE.CONTRATO, CONDIA_TCE.NUMCONTRATO) AS CONTRATO"));

    EXPECT_TRUE(CCCorrente("AM", "2024", 34, "A").NaoAtribuido());
    EXPECT_TRUE(CCCorrente("AM", "2024", -1, "A").NaoAtribuido());
    EXPECT_TRUE(CCCorrente("AM", "2024", 5, "a").NaoAtribuido());
    EXPECT_TRUE(CCCorrente("AM", "2024", 5, "TCES").NaoAtribuido());
    // Kind 34 does not exist, but the exercise is converted before the kind is looked up, so the
    // error comes first. With a valid exercise the same kind is only unassigned.
    EXPECT_THROW(CCCorrente("AM", "x", 34, "A"), EConvertError);
    EXPECT_THROW(CCCorrente("AM", "x", 3, "S"), EConvertError);
}
} // namespace
