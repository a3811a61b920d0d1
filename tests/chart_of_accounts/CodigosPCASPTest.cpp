// Expense categories, revenue codes, the standard catalogue and the account look-ups.
#include "chart_of_accounts/PCASPCodigos.h"
#include "chart_of_accounts/TPCASP.h"
#include "support/FakePCASPDataAccess.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
using TBase = TFakePCASPDataAccess::TBase;

// The last two levels are kept joined, "02" and "03" as "0203", so the text built back has one dot
// fewer than the one read.
TEST(CodigosPCASP, CategorySplitsIntoLevelsAndBack) {
    const TCatec c(QStringLiteral("3.3.90.39.01.02.03"));
    EXPECT_EQ(c.Categoria, QStringLiteral("3"));
    EXPECT_EQ(c.Grupo, QStringLiteral("3"));
    EXPECT_EQ(c.Modalidade, QStringLiteral("90"));
    EXPECT_EQ(c.Elemento, QStringLiteral("39"));
    EXPECT_EQ(c.Desdobro, QStringLiteral("01"));
    EXPECT_EQ(c.Subdesdobro, QStringLiteral("0203"));
    EXPECT_EQ(c.ToString(), QStringLiteral("3.3.90.39.01.0203"));
    // Levels that are absent leave neither zeros nor trailing dots in the dotted form.
    EXPECT_EQ(TCatec(QStringLiteral("3.3.90.39")).ToString(), QStringLiteral("3.3.90.39"));
    // The braces matter: with parentheses this line would declare a function instead of an object.
    // A null text must give empty levels and no error.
    const TCatec vazio{QString()};
    EXPECT_TRUE(vazio.Categoria.isEmpty() && vazio.Subdesdobro.isEmpty());
}

// The form without dots completes a missing sub-element with the state's zeros. For 3.3.90.39.01,
// GO adds two and gives 3390390100, while MT adds four and gives 339039010000.
TEST(CodigosPCASP, CategoryDigitsTakeTheStateDefaultSubElement) {
    struct Caso {
        const char *catec;
        TPCASPUF uf;
        const char *digitos;
    } casos[] = {
        {"3.3.90.39.01", UfGO, "3390390100"},
        {"3.3.90.39.01", UfMT, "339039010000"},
        {"3.3.90.39", UfAL, "33903900000000"},
        {"3.3.90.39.01", UfRS, "33903901000000"},
        {"3.3.90.39.01.07", UfTO,
         "339039010"
         "7"},
        {"3.1.90.11.01", UfPR, "319011010000"},
    };
    // In the TO case the code brings its own sub-element 07, which must be kept in place of the
    // default zeros: 3390390107. Its expected text is written as two adjacent literals, which the
    // language joins.
    for (const Caso &c : casos)
        EXPECT_EQ(TCatec(QString::fromLatin1(c.catec)).ToString(c.uf, QStringLiteral("2026")),
                  QString::fromLatin1(c.digitos))
            << c.catec;
    // Without an exercise the conversion still works and gives the same digits as for 2026.
    EXPECT_EQ(TCatec(QStringLiteral("3.3.90.39.01.07")).ToString(UfTO, QString()), QStringLiteral("33903901"
                                                                                                  "07"));
}

// The dots are dropped and the digits cut to the length that the state uses in that year. The
// first code has ten digits: SP takes eight up to 2018, 11125001, and the full 1112500101 from
// 2019.
TEST(CodigosPCASP, RevenueCodeIsCutToTheStateLengthOfTheYear) {
    const TCodre c(QStringLiteral("1.1.1.2.50.0.1.01"));
    EXPECT_EQ(c.ToString(UfSP, QStringLiteral("2017")), QStringLiteral("11125001"));
    EXPECT_EQ(c.ToString(UfSP, QStringLiteral("2018")), QStringLiteral("11125001"));
    EXPECT_EQ(c.ToString(UfSP, QStringLiteral("2019")), QStringLiteral("1112500101"));
    // Sixteen digits once the dots are gone, enough to tell the lengths apart: MS cuts to 8 in
    // 2020 and to 12 in 2021, BA to 12 in 2018, and AL keeps the 16.
    const TCodre longo(QStringLiteral("1.7.1.8.01.1.1.01.00.00.00"));
    EXPECT_EQ(longo.ToString(UfMS, QStringLiteral("2020")), QStringLiteral("17180111"));
    EXPECT_EQ(longo.ToString(UfMS, QStringLiteral("2021")), QStringLiteral("171801110100"));
    EXPECT_EQ(longo.ToString(UfAL, QStringLiteral("2017")), QStringLiteral("1718011101000000"));
    EXPECT_EQ(longo.ToString(UfBA, QStringLiteral("2018")), QStringLiteral("171801110100"));
}

// Counts the lines of the raw resource first, then reads two values through the parsed tables, so
// both the data and its loading are checked.
TEST(CodigosPCASP, DataFileHoldsOneRowPerStateInEachTable) {
    QFile f(QStringLiteral(":/chart_of_accounts/TabelasEstados.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    int sub = 0, rec = 0;
    for (const QByteArray &l : f.readAll().split('\n')) {
        // The comparison gives 0 or 1 and is added directly. The semicolon in the prefix keeps a
        // longer table name from being counted.
        sub += l.startsWith("SUBDESDOBRO;");
        rec += l.startsWith("RECEITA;");
    }
    // 26 states and the Federal District.
    EXPECT_EQ(sub, 27);
    EXPECT_EQ(rec, 27);
    const TTabelasEstadosPCASP &t = TTabelasEstadosPCASP::Padrao();
    EXPECT_EQ(t.Subdesdobro[UfRO], QStringLiteral("000000"));
    EXPECT_EQ(t.DigitosReceita[UfTO][0], 16);
}

TEST(CodigosPCASP, DataFileWithAMissingOrRepeatedStateIsRefused) {
    QString texto;
    // Builds the smallest text the reader accepts, with one line per state in each table. The cast
    // relies on the states being numbered from 0 without gaps.
    for (int uf = 0; uf < QuantidadeUFsPCASP; ++uf) {
        const QString s = PCASPUFToStr(static_cast<TPCASPUF>(uf));
        texto += QStringLiteral("SUBDESDOBRO;%1;00\nRECEITA;%1;8;8;8;8\n").arg(s);
    }
    // The complete text must pass first; the refusals below then come from the single change made
    // in each one.
    EXPECT_NO_THROW(TTabelasEstadosPCASP::Ler(texto));
    EXPECT_THROW(TTabelasEstadosPCASP::Ler(texto + QStringLiteral("RECEITA;GO;8;8;8;8\n")), EZuvError);
    // Works on a copy, because remove() changes the string it is called on and the next check
    // needs the complete text.
    EXPECT_THROW(TTabelasEstadosPCASP::Ler(QString(texto).remove(QStringLiteral("SUBDESDOBRO;GO;00\n"))),
                 EZuvError);
    EXPECT_THROW(TTabelasEstadosPCASP::Ler(texto + QStringLiteral("RECEITA;XX;8;8;8;8\n")), EZuvError);
}

// The state asked for is the argument, not the GO the object was built with. Lower case is
// accepted, and an unknown state raises an error instead of giving a length.
TEST(CodigosPCASP, SubElementLengthByState) {
    TPCASP r(QStringLiteral("GO"), QStringLiteral("2026"), std::make_shared<TFakePCASPDataAccess>(), -1);
    EXPECT_EQ(r.TamanhoSubdesdobro(QStringLiteral("AL")), 8);
    EXPECT_EQ(r.TamanhoSubdesdobro(QStringLiteral("rs")), 6);
    EXPECT_EQ(r.TamanhoSubdesdobro(QStringLiteral("PA")), 4);
    EXPECT_EQ(r.TamanhoSubdesdobro(QStringLiteral("GO")), 2);
    EXPECT_THROW(r.TamanhoSubdesdobro(QStringLiteral("XX")), EZuvError);
}

// The order of the values in the rows below. The first two hold filter conditions and the last two
// hold account numbers, so a row written in another order would mix filters with accounts.
const QStringList kColunasCatec = {QStringLiteral("EMPENHO_DEBITO"), QStringLiteral("EMPENHO_CREDITO"),
                                   QStringLiteral("CONTA_VARIACAO"), QStringLiteral("CONTA_COMPETEN")};

TEST(CodigosPCASP, ExpenseAccountsFromTheStateTablesWithTheAccountColumnNamed) {
    auto d = std::make_shared<TFakePCASPDataAccess>();
    // The answer is tied to the digits 3390390100. The dotted code must therefore have been
    // completed with GO's two zeros before being bound, or the results below would be empty.
    d->Responder(
        TBase::PCASP, QStringLiteral("from TABCATEC where CATEC"), kColunasCatec,
        {{QStringLiteral("/*CONTA*/ LIKE '3%' OR /*CONTA*/ = '1'"), QStringLiteral("/*CONTA*/ LIKE '2%'"),
          QStringLiteral("332110100"), QStringLiteral("213110100")}},
        {{QStringLiteral("CATEC"), QStringLiteral("3390390100")},
         {QStringLiteral("ANO"), QStringLiteral("2026")}});
    TPCASP r(QStringLiteral("GO"), QStringLiteral("2026"), d, -1);
    auto res = r.DadosContabeisDespesa(QStringLiteral("3.3.90.39.01"));
    EXPECT_EQ(res->GetFiltroDebito(), QStringLiteral("BALCO LIKE '3%' OR BALCO = '1'"));
    EXPECT_EQ(res->GetFiltroCredito(), QStringLiteral("BALCO LIKE '2%'"));
    EXPECT_EQ(res->GetContaDebito(), QStringLiteral("332110100"));
    EXPECT_EQ(res->GetContaCredito(), QStringLiteral("213110100"));
    EXPECT_EQ(d->Chamadas.last().Params.value(QStringLiteral("UF")).toString(), QStringLiteral("GO"));
    // No answer is prepared for this code. The caller still gets an object, with empty accounts
    // and filters, and can read it without testing for null.
    auto nada = r.DadosContabeisDespesa(QStringLiteral("3.3.90.30.01"));
    EXPECT_TRUE(nada->GetContaDebito().isEmpty() && nada->GetFiltroCredito().isEmpty());
}

TEST(CodigosPCASP, RioGrandeDoSulFallsBackToTheSuiteSubElements) {
    auto d = std::make_shared<TFakePCASPDataAccess>();
    // Nothing is prepared for the state tables, so the first look-up finds nothing. The second
    // goes to the main database, where the code is bound in its dotted form and not as bare
    // digits.
    d->Responder(
        TBase::Principal, QStringLiteral("tabcatec_sub"), kColunasCatec,
        {{QStringLiteral("/*CONTA*/ = 'x'"), QString(), QStringLiteral("3321"), QStringLiteral("2131")}},
        {{QStringLiteral("CATECSUB"), QStringLiteral("3.3.90.39.01")}});
    TPCASP r(QStringLiteral("RS"), QStringLiteral("2026"), d, -1);
    auto res = r.DadosContabeisDespesa(QStringLiteral("3.3.90.39.01"));
    EXPECT_EQ(res->GetFiltroDebito(), QStringLiteral("BALCO = 'x'"));
    EXPECT_EQ(res->GetContaDebito(), QStringLiteral("3321"));
    EXPECT_EQ(res->GetContaCredito(), QStringLiteral("2131"));
    // When neither source knows the code the result is empty, as it is for a state without the
    // second look-up.
    EXPECT_TRUE(r.DadosContabeisDespesa(QStringLiteral("3.3.90.30.01"))->GetContaDebito().isEmpty());
    // Another state never reads the suite's sub-elements.
    auto d2 = std::make_shared<TFakePCASPDataAccess>();
    TPCASP go(QStringLiteral("GO"), QStringLiteral("2026"), d2, -1);
    go.DadosContabeisDespesa(QStringLiteral("3.3.90.39.01"));
    // GO also finds nothing in its tables here, the situation that sends RS to the suite. Going
    // through the recorded calls shows that the second query was not even attempted.
    for (const auto &c : d2->Chamadas)
        EXPECT_FALSE(c.Sql.contains(QStringLiteral("tabcatec_sub")));
}

TEST(CodigosPCASP, CodesAreBoundNeverSpliced) {
    auto d = std::make_shared<TFakePCASPDataAccess>();
    // RS is used because its expense look-up goes on to a second query when the first finds
    // nothing, so the texts of both queries are inspected.
    TPCASP r(QStringLiteral("RS"), QStringLiteral("2026"), d, -1);
    r.DadosContabeisDespesa(QStringLiteral("3' OR '1'='1"));
    r.DadosContabeisReceita(QStringLiteral("1' OR '1'='1"));
    // A quote inside a code has to travel as a parameter value. If it were joined to the text of a
    // query, it would end the literal and change the condition.
    for (const auto &c : d->Chamadas)
        EXPECT_FALSE(c.Sql.contains(QStringLiteral("'1'='1"))) << c.Sql.toStdString();
}

TEST(CodigosPCASP, RevenueAccountsOfTheCodeCutForTheState) {
    auto d = std::make_shared<TFakePCASPDataAccess>();
    // The answer expects ten digits, the length that applies to SP in 2026, and SP itself as the
    // bound state. The eight-digit form of 2017 would find nothing.
    d->Responder(TBase::PCASP, QStringLiteral("from tabreceita"),
                 {QStringLiteral("FILTRO_VARIACAO"), QStringLiteral("FILTRO_COMPETEN"),
                  QStringLiteral("CONTA_VARIACAO"), QStringLiteral("CONTA_COMPETEN")},
                 {{QStringLiteral("/*CONTA*/ LIKE '4%'"), QStringLiteral("/*CONTA*/ LIKE '1%'"),
                   QStringLiteral("4112"), QStringLiteral("1121")}},
                 {{QStringLiteral("CODRE"), QStringLiteral("1112500101")},
                  {QStringLiteral("UF"), QStringLiteral("SP")}});
    d->Responder(TBase::PCASP, QStringLiteral("UTILIZA_RECEITA_PADRAO"),
                 {QStringLiteral("R"), QStringLiteral("D"), QStringLiteral("P")},
                 {{QStringLiteral("S"), QStringLiteral("S"), QStringLiteral("S")}});
    TPCASP r(QStringLiteral("SP"), QStringLiteral("2026"), d, -1);
    auto res = r.DadosContabeisReceita(QStringLiteral("1.1.1.2.50.0.1.01"));
    // The V getters take the variation columns and the C getters the "COMPETEN" ones. The four
    // values differ, so a swapped pair would be noticed.
    EXPECT_EQ(res->GetFILTRO_BALCO_PATRIM_V(), QStringLiteral("BALCO LIKE '4%'"));
    EXPECT_EQ(res->GetFILTRO_BALCO_PATRIM_C(), QStringLiteral("BALCO LIKE '1%'"));
    EXPECT_EQ(res->GetCONTA_BALCO_PATRIM_V(), QStringLiteral("4112"));
    EXPECT_EQ(res->GetCONTA_BALCO_PATRIM_C(), QStringLiteral("1121"));
}

// The object can be built with an unknown state; the error comes when a code has to be converted
// with that state's row of the tables.
TEST(CodigosPCASP, UnknownStateRaisesInsteadOfIndexingTheTables) {
    TPCASP r(QStringLiteral("XX"), QStringLiteral("2026"), std::make_shared<TFakePCASPDataAccess>(), -1);
    EXPECT_THROW(r.DadosContabeisDespesa(QStringLiteral("3.3.90.39")), EZuvError);
    EXPECT_THROW(r.DadosContabeisReceita(QStringLiteral("1.1")), EZuvError);
}

// The column order that Linha follows: five levels of the category and then the kind of the row.
const QStringList kColunasCatalogo = {QStringLiteral("C"), QStringLiteral("G"), QStringLiteral("M"),
                                      QStringLiteral("E"), QStringLiteral("D"), QStringLiteral("TIPO")};

// One catalogue row, given level by level. The kind is "S" for a synthetic row, which groups
// others, or "A" for an analytic one.
QVariantList Linha(const char *c, const char *g, const char *m, const char *e, const char *d,
                   const char *tipo) {
    return {QString::fromLatin1(c), QString::fromLatin1(g), QString::fromLatin1(m),
            QString::fromLatin1(e), QString::fromLatin1(d), QString::fromLatin1(tipo)};
}

// Serves the rows as the standard catalogue, stored under the state 'ZZ', for the given exercise.
// An object built for another year would not match this answer, so tests that vary the year must
// pass it here too.
std::shared_ptr<TFakePCASPDataAccess> Catalogo(const QList<QVariantList> &linhas,
                                               const QString &ano = QStringLiteral("2026")) {
    auto d = std::make_shared<TFakePCASPDataAccess>();
    d->Responder(TBase::PCASP, QStringLiteral("from tabcatec where uf = 'ZZ'"), kColunasCatalogo, linhas,
                 {{QStringLiteral("ANO"), ano}});
    return d;
}

// Counts the recorded queries that read the catalogue. The fragment has to stay the same as the
// one in Catalogo; if they drift apart, the count drops to 0.
int LeiturasCatalogo(const TFakePCASPDataAccess &d) {
    int n = 0;
    for (const auto &c : d.Chamadas)
        n += c.Sql.contains(QStringLiteral("from tabcatec where uf = 'ZZ'"));
    return n;
}

TEST(CodigosPCASP, StandardCategoryLookupIsReadOnceAndSearchedByKind) {
    auto d = Catalogo({Linha("3", "3", "90", "39", "00", "S"), Linha("3", "3", "90", "39", "01", "A"),
                       Linha("3", "3", "90", "30", "00", "S")});
    TPCASP r(QStringLiteral("GO"), QStringLiteral("2026"), d, -1);
    // With true as second argument a row counts only if it is analytic; with false either kind
    // will do.
    EXPECT_TRUE(r.ExisteCatecPadrao(QStringLiteral("3.3.90.39.01"), true));
    EXPECT_FALSE(r.ExisteCatecPadrao(QStringLiteral("3.3.90.39.00"), true)); // synthetic only
    EXPECT_TRUE(r.ExisteCatecPadrao(QStringLiteral("3.3.90.39.00"), false));
    EXPECT_TRUE(r.ExisteCatecPadrao(QStringLiteral("3.3.90.30.00"), false));
    EXPECT_FALSE(r.ExisteCatecPadrao(QStringLiteral("3.3.90.31.00"), false));
    // The result is not examined. The call is here so that the count below also covers the filter,
    // which must use the rows already read by the existence checks.
    r.FiltroCatec(QStringLiteral("3.3.90.39"), QString());
    EXPECT_EQ(LeiturasCatalogo(*d), 1);
}

// An exercise with no catalogue gives no filter at all, an empty text, unlike the '-1%' filter
// given when the catalogue has rows but none fits.
TEST(CodigosPCASP, ExerciseWithoutStandardCatalogue) {
    auto d = Catalogo({});
    TPCASP r(QStringLiteral("GO"), QStringLiteral("2026"), d, -1);
    EXPECT_FALSE(r.ExisteCatecPadrao(QStringLiteral("3.3.90.39.01"), false));
    EXPECT_EQ(r.FiltroCatec(QStringLiteral("3.3.90.39"), QString()), QString());
    // An empty catalogue is also remembered as read. Testing just for the absence of rows would
    // send the query again on the second call.
    EXPECT_EQ(LeiturasCatalogo(*d), 1);
}

TEST(CodigosPCASP, NearestCategoryWidensLevelByLevel) {
    const QList<QVariantList> linhas = {
        Linha("3", "3", "90", "39", "00", "S"), Linha("3", "3", "71", "00", "00", "S"),
        Linha("3", "1", "00", "00", "00", "S"), Linha("4", "0", "00", "00", "00", "S")};
    struct Caso {
        const char *catec;
        QString esperado;
    } casos[] = {
        {"3.3.90.39.01", QStringLiteral(" TABCATEC.CATEC LIKE '339039%' ")},
        {"3.3.90.40.01", QStringLiteral(" TABCATEC.CATEC LIKE '3390%' ")},
        {"3.3.50.40", QStringLiteral(" TABCATEC.CATEC LIKE '33%' ")},
        {"3.2.50.40", QStringLiteral(" TABCATEC.CATEC LIKE '3%' ")},
        {"4.4.90.51", QStringLiteral(" TABCATEC.CATEC LIKE '4%' ")},
        {"7.1.00.00", QStringLiteral(" TABCATEC.CATEC LIKE '-1%' ")},
        {"5.1.00.00", QStringLiteral(" TABCATEC.CATEC LIKE '-1%' ")},
    };
    auto d = Catalogo(linhas);
    TPCASP r(QStringLiteral("MG"), QStringLiteral("2026"), d, -1);
    // One object serves the whole list, so a narrowing left over from one case would spoil the
    // next.
    for (const Caso &c : casos)
        EXPECT_EQ(r.FiltroCatec(QString::fromLatin1(c.catec), QString()), c.esperado) << c.catec;
    // The reserve code is taken for a 7 only when the catalogue has it.
    auto com9 = Catalogo(linhas + QList<QVariantList>{Linha("9", "9", "99", "99", "99", "A")});
    TPCASP r9(QStringLiteral("MG"), QStringLiteral("2026"), com9, -1);
    EXPECT_EQ(r9.FiltroCatec(QStringLiteral("7.1.00.00"), QString()),
              QStringLiteral(" TABCATEC.CATEC LIKE '99999999%' "));
    // Category 5 is just as absent from the catalogue as 7, yet it must not take the reserve code,
    // even when that code is there.
    EXPECT_EQ(r9.FiltroCatec(QStringLiteral("5.1.00.00"), QString()),
              QStringLiteral(" TABCATEC.CATEC LIKE '-1%' "));
    // The cache is left unfiltered: a row the last filter excluded is still found.
    EXPECT_TRUE(r9.ExisteCatecPadrao(QStringLiteral("3.3.90.39.00"), false));
    EXPECT_EQ(LeiturasCatalogo(*com9), 1);
}

TEST(CodigosPCASP, GoiasMovesSomeElementsToAnotherGroup) {
    auto d = Catalogo({Linha("3", "1", "90", "94", "00", "S"), Linha("3", "1", "90", "01", "00", "S"),
                       Linha("3", "3", "90", "34", "00", "S")});
    TPCASP go(QStringLiteral("GO"), QStringLiteral("2026"), d, -1);
    // The code asked for is in group 3 and the catalogue has element 94 under group 1. GO changes
    // the group before the search, so the filter is exact and not widened to 33%.
    EXPECT_EQ(go.FiltroCatec(QStringLiteral("3.3.90.94"), QString()),
              QStringLiteral(" TABCATEC.CATEC LIKE '319094%' "));
    EXPECT_EQ(go.FiltroCatec(QStringLiteral("3.3.90.01"), QString()),
              QStringLiteral(" TABCATEC.CATEC LIKE '319001%' "));
    // The opposite direction: element 34 asked under group 1 is looked for under group 3.
    EXPECT_EQ(go.FiltroCatec(QStringLiteral("3.1.90.34"), QString()),
              QStringLiteral(" TABCATEC.CATEC LIKE '339034%' "));
    TPCASP mg(QStringLiteral("MG"), QStringLiteral("2026"),
              Catalogo({Linha("3", "3", "90", "00", "00", "S")}), -1);
    EXPECT_EQ(mg.FiltroCatec(QStringLiteral("3.3.90.94"), QString()),
              QStringLiteral(" TABCATEC.CATEC LIKE '3390%' "));
}

TEST(CodigosPCASP, ExceptionsFrom2021WidenToTheIndemnityElements) {
    const QList<QVariantList> linhas = {Linha("3", "3", "20", "01", "01", "A"),
                                        Linha("3", "3", "90", "93", "98", "A")};
    const QString base = QStringLiteral(" TABCATEC.CATEC LIKE '332001%' ");
    // The ordinary filter is kept, with its own blanks, and two alternatives are joined to it. The
    // outer parentheses let the caller add further conditions without the OR escaping from them.
    const QString dois =
        QStringLiteral(" ((") + base +
        QStringLiteral(") OR (TABCATEC.CATEC LIKE '339098%') OR (TABCATEC.CATEC LIKE '339198%')) ");
    struct Caso {
        // The last text is the sub-element, passed apart from the category as the second argument
        // of FiltroCatec.
        const char *uf, *ano, *catec, *sub;
        QString esperado;
    } casos[] = {
        {"AC", "2021", "3.3.20.01.01", "", dois},
        {"AC", "2020", "3.3.20.01.01", "", base},
        {"RS", "2026", "3.3.20.01", "01", dois}, // the sub-element completes the code
        {"RS", "2026", "3.3.20.01", "02", base},
        {"AL", "2026", "3.3.20.01.07", "", dois}, // six characters are enough
        {"RR", "2026", "3.3.20.03.01", "", QStringLiteral(" TABCATEC.CATEC LIKE '3320%' ")},
        {"GO", "2026", "3.3.20.01.01", "", base},
        {"SP", "2026", "3.3.90.93.98", "",
         QStringLiteral(" (( TABCATEC.CATEC LIKE '339093%' ) OR (TABCATEC.CATEC LIKE '339098%')) ")},
    };
    // The catalogue is prepared for the year of each case. With a fixed year the 2020 and 2021
    // cases would find no rows and give an empty filter. In the RR case element 03 is not among
    // these rows, so the filter stops at 3320%.
    for (const Caso &c : casos) {
        // The state's own expense tables: no row in ESTADOS_PCASP.
        TPCASP r(QString::fromLatin1(c.uf), QString::fromLatin1(c.ano),
                 Catalogo(linhas, QString::fromLatin1(c.ano)), -1);
        EXPECT_EQ(r.FiltroCatec(QString::fromLatin1(c.catec), QString::fromLatin1(c.sub)), c.esperado)
            << c.uf << " " << c.catec;
    }
}

// The exceptions go by the state whose expense tables apply, not by the client's own state: a client
// on the standard expense tables takes the standard tables' exception and not its state's.
TEST(CodigosPCASP, ExceptionsFollowTheStateOfTheExpenseTables) {
    const QList<QVariantList> linhas = {Linha("3", "3", "20", "01", "01", "A"),
                                        Linha("3", "3", "20", "03", "01", "A"),
                                        Linha("3", "3", "90", "93", "98", "A")};
    // Builds the widened filter around a given base, since here the base is either element 01 or
    // element 03.
    const auto amplo = [](const char *base) {
        return QStringLiteral(" ((") + QString::fromLatin1(base) +
               QStringLiteral(") OR (TABCATEC.CATEC LIKE '339098%') OR (TABCATEC.CATEC LIKE '339198%')) ");
    };
    struct Caso {
        // despesaPadrao is the "S" or "N" that tells whether the client uses the standard expense
        // tables.
        const char *uf, *despesaPadrao, *catec;
        QString esperado;
    } casos[] = {
        {"RO", "N", "3.3.20.03.01", amplo(" TABCATEC.CATEC LIKE '332003%' ")},
        {"RR", "N", "3.3.20.01.01", amplo(" TABCATEC.CATEC LIKE '332001%' ")},
        {"AL", "N", "3.3.20.03.01", amplo(" TABCATEC.CATEC LIKE '332003%' ")},
        {"AC", "S", "3.3.20.01.01", QStringLiteral(" TABCATEC.CATEC LIKE '332001%' ")},
        {"MG", "S", "3.3.90.93.98",
         QStringLiteral(" (( TABCATEC.CATEC LIKE '339093%' ) OR (TABCATEC.CATEC LIKE '339098%')) ")},
        {"MG", "N", "3.3.90.93.98", QStringLiteral(" TABCATEC.CATEC LIKE '339093%' ")},
    };
    for (const Caso &c : casos) {
        auto d = Catalogo(linhas);
        // The flags for revenue and chart of accounts stay at "N", so what changes between cases
        // is due to the expense flag.
        d->Responder(TBase::PCASP, QStringLiteral("UTILIZA_RECEITA_PADRAO"),
                     {QStringLiteral("UTILIZA_RECEITA_PADRAO"), QStringLiteral("UTILIZA_DESPESA_PADRAO"),
                      QStringLiteral("UTILIZA_PLANO_PADRAO")},
                     {{QStringLiteral("N"), QString::fromLatin1(c.despesaPadrao), QStringLiteral("N")}});
        TPCASP r(QString::fromLatin1(c.uf), QStringLiteral("2026"), d, -1);
        EXPECT_EQ(r.FiltroCatec(QString::fromLatin1(c.catec), QString()), c.esperado)
            << c.uf << " " << c.despesaPadrao << " " << c.catec;
    }
}

// Goiás keeps the elements 94, 01 and 03 of modality 90 under group 1.
TEST(CodigosPCASP, GoiasMovesElement03OfGroup3ToGroup1) {
    // Element 03 exists under both groups here. GO must still choose group 1, which shows that the
    // move is a fixed rule and not a second try after a failed search.
    auto d = Catalogo({Linha("3", "1", "90", "03", "00", "S"), Linha("3", "3", "90", "03", "00", "S")});
    TPCASP go(QStringLiteral("GO"), QStringLiteral("2026"), d, -1);
    EXPECT_EQ(go.FiltroCatec(QStringLiteral("3.3.90.03"), QString()),
              QStringLiteral(" TABCATEC.CATEC LIKE '319003%' "));
}

TEST(CodigosPCASP, StandardListIsAPacketOfTheQueryNotOfTheCache) {
    auto d = std::make_shared<TFakePCASPDataAccess>();
    d->Responder(TBase::PCASP, QStringLiteral("select CATEC,DESCRICAO,TIPO"),
                 {QStringLiteral("CATEC"), QStringLiteral("DESCRICAO"), QStringLiteral("TIPO")},
                 {{QStringLiteral("339039"), QStringLiteral("Outros Serviços"), QStringLiteral("S")}},
                 {{QStringLiteral("ANO"), QStringLiteral("2026")}});
    TPCASP r(QStringLiteral("GO"), QStringLiteral("2026"), d, -1);
    TClientDataSet lido;
    // The result is an XML packet that a separate data set can load, so the caller does not share
    // the object's own rows.
    lido.LoadFromXml(r.ListaCatecPadrao());
    // An ASSERT, because reading the description below needs a current record.
    ASSERT_EQ(lido.RecordCount(), 1);
    EXPECT_EQ(lido.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("Outros Serviços"));
    // The list uses a query of its own with the description, a column that the cached rows do not
    // have, and so must not cause the catalogue to be loaded.
    EXPECT_EQ(LeiturasCatalogo(*d), 0);
}

// Element 30 counts in modality 90, but not in 71 or 50. Element 32 counts for MT in 2020 and not
// in 2019, and not for GO in 2026; in modality 71 it does not count even for MT.
TEST(CodigosPCASP, ConsumableMaterial) {
    struct Caso {
        const char *uf, *ano, *catec;
        bool esperado;
    } casos[] = {{"GO", "2026", "3.3.90.30", true},  {"GO", "2026", "3.3.71.30", false},
                 {"GO", "2026", "3.3.50.30", false}, {"GO", "2026", "3.3.90.32", false},
                 {"MT", "2020", "3.3.90.32", true},  {"MT", "2019", "3.3.90.32", false},
                 {"MT", "2026", "3.3.71.32", false}, {"GO", "2026", "3.3.90.39", false}};
    for (const Caso &c : casos) {
        TPCASP r(QString::fromLatin1(c.uf), QString::fromLatin1(c.ano),
                 std::make_shared<TFakePCASPDataAccess>(), -1);
        EXPECT_EQ(r.DespesaMaterialConsumo(QString::fromLatin1(c.catec)), c.esperado)
            << c.uf << c.ano << c.catec;
    }
}
} // namespace
