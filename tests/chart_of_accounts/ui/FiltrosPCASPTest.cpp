// Source and application conditions, and the option panels they are chosen on.
#include "chart_of_accounts/PainelOpcoesPCASP.h"
#include "chart_of_accounts/TPCASP.h"
#include "chart_of_accounts/ui/ListaMarcavelPCASP.h"
#include "support/FakePCASPDataAccess.h"

#include <QListWidget>
#include <gtest/gtest.h>

namespace {
// Builds a rules object for one state and year over a fake data access of its own, so no case can
// see state left by another. Both texts go through fromLatin1, which is enough for the plain
// letters and digits passed here.
std::unique_ptr<TPCASP> Regras(const char *uf, const char *ano) {
    return std::make_unique<TPCASP>(QString::fromLatin1(uf), QString::fromLatin1(ano),
                                    std::make_shared<TFakePCASPDataAccess>(), -1);
}

// The condition without the parentheses the driver puts around a whole answer.
QString Interno(const QString &s) {
    // Cuts the first and last character without looking at them, so it must only be given a whole
    // answer: "(x OR y)" becomes "x OR y". An empty answer stays empty.
    return s.mid(1, s.size() - 2);
}

// The state decides the column tested (FONCODIGO, FONGRUPO or VINGRUPO) as well as the values, and
// four of the states listed have no condition at all. The alias is only a prefix: with an empty
// one, as for SP, the column stands bare without a dot. Leading zeros in lists such as (0001,0020)
// are part of the compared text but not of the meaning, since the CAST makes it a comparison of
// integers.
TEST(FiltrosPCASP, StateSourceConditionByState) {
    struct Caso {
        const char *uf;
        const char *alias;
        QString esperado;
    } casos[] = {
        {"BA", "d", QStringLiteral("CAST(d.FONCODIGO AS INTEGER) IN (0,01)")},
        {"GO", "d",
         QStringLiteral("(CAST(d.FONCODIGO AS INTEGER) IN (0,5,16,17,89) OR (CAST(d.FONCODIGO AS INTEGER) IN "
                        "(90,91,92,93) AND d.VINGRUPO IN ('024','028','032')))")},
        {"SP", "", QStringLiteral("CAST(FONGRUPO AS INTEGER) IN (1,4,91,94)")},
        {"PI", "x", QStringLiteral("CAST(x.FONGRUPO AS INTEGER) IN (1,901)")},
        {"RS", "d", QStringLiteral("CAST(d.FONCODIGO AS INTEGER) IN (0001,0020)")},
        {"MG", "d", QStringLiteral("CAST(d.VINGRUPO AS INTEGER) IN (000,001)")},
        {"PB", "d", QStringLiteral("CAST(d.FONCODIGO AS INTEGER) IN (00,001,111)")},
        {"DF", "d", QString()},
        {"ES", "d", QString()},
        {"SC", "d", QString()},
        {"SE", "d", QString()},
    };
    // The state is appended to the failure message because all cases share this one assertion.
    for (const Caso &c : casos)
        EXPECT_EQ(Regras(c.uf, "2026")->FiltroFontesEstado(QString::fromLatin1(c.alias)), c.esperado) << c.uf;
}

// The alias is pasted into the SQL text as it stands, so anything that is not a single identifier
// must raise EArgumentException before a condition is built. The bad samples cover a dot, a
// semicolon, a leading digit, an inner blank and a quote.
TEST(FiltrosPCASP, AliasMustBeAnIdentifier) {
    auto r = Regras("GO", "2026");
    for (const char *ruim : {"d.x", "d; delete from cadcli", "1d", "d x", "d'"}) {
        EXPECT_THROW(r->FiltroFontesEstado(QString::fromLatin1(ruim)), EArgumentException) << ruim;
        EXPECT_THROW(r->FiltroAplicacao(QString::fromLatin1(ruim), 0), EArgumentException) << ruim;
        // The first alias is valid here, so the exception can only come from the check on the
        // second one.
        EXPECT_THROW(r->FiltroAplicacaoDetalhada(QStringLiteral("d"), QString::fromLatin1(ruim), 0),
                     EArgumentException);
    }
    // Blanks around the alias are trimmed rather than refused, and a leading underscore is
    // allowed: " _d1 " ends up as the prefix "_d1." in the next check.
    EXPECT_NO_THROW(r->FiltroAplicacao(QStringLiteral(" _d1 "), 0));
    EXPECT_TRUE(r->FiltroAplicacao(QStringLiteral(" _d1 "), 0).contains(QStringLiteral("_d1.FONTE_STN")));
}

// The same kind number gives different conditions as the year changes: kind 3 has four source
// patterns in 2020, six in 2021, and a single one with a complement test in 2022. In a LIKE
// pattern the underscore stands for exactly one character, so '_.54%' takes both 1.540 and 2.540,
// while '1.500%' fixes the first digit. Answers are compared as whole strings, so letter case,
// spacing and nesting of parentheses count too.
TEST(FiltrosPCASP, ApplicationKindsByYearBand) {
    struct Caso {
        const char *uf, *ano, *alias;
        // Held as int and narrowed only at the call, because a quint8 streamed into the failure
        // message would print as a character instead of a number.
        int tipo;
        QString esperado;
    } casos[] = {
        {"GO", "2021", "a", 3,
         QStringLiteral(
             "((a.FONTE_STN LIKE '_.113%' OR a.FONTE_STN LIKE '_.115%' OR a.FONTE_STN LIKE '_.116.0040%' OR "
             "a.FONTE_STN LIKE '_.117.0040%' OR a.FONTE_STN LIKE '_.119%' OR a.FONTE_STN LIKE "
             "'_.129.0040%'))")},
        {"GO", "2020", "a", 3,
         QStringLiteral(
             "((a.FONTE_STN LIKE '_.113%' OR a.FONTE_STN LIKE '_.115%' OR a.FONTE_STN LIKE '_.116.0040%' OR "
             "a.FONTE_STN LIKE '_.117.0040%'))")},
        {"GO", "2022", "a", 3,
         QStringLiteral("((a.FONTE_STN LIKE '_.54%' AND COALESCE(a.COMPFR_STN,0) <> 1070))")},
        // From 2022 a source 1.500 counts whatever its complement; only 1.503 needs 1002.
        {"GO", "2022", "a", 5,
         QStringLiteral(
             "((a.FONTE_STN LIKE '1.500%' OR a.FONTE_STN LIKE '1.502%' OR (a.FONTE_STN LIKE '1.503%' AND "
             "COALESCE(a.COMPFR_STN,0) = 1002)))")},
        {"GO", "2019", "a", 5,
         QStringLiteral(
             "((a.fonte_stn LIKE '_.211%' OR (a.fonte_stn LIKE '_.001%' AND a.tipo_msc = 'SD')))")},
        {"GO", "2026", "", 0,
         QStringLiteral(
             "(((FONTE_STN LIKE '_.500%' OR FONTE_STN LIKE '_.502%' OR FONTE_STN LIKE '_.503%') AND "
             "COMPFR_STN = '1001'))")},
        {"GO", "2021", "a", 0,
         QStringLiteral(
             "((a.FONTE_STN LIKE '_.111%' OR (a.FONTE_STN LIKE '_.001%' AND a.TIPO_MSC = 'ED')))")},
        {"GO", "2022", "a", 2, QStringLiteral("((a.FONTE_STN LIKE '_.54%' AND a.COMPFR_STN = '1070'))")},
        {"GO", "2022", "a", 7,
         QStringLiteral(
             "((a.CONTA IS NOT NULL AND (a.fonte_stn LIKE '_.50_%' OR a.fonte_stn LIKE '_.880%') AND "
             "coalesce(a.compfr_stn, '0') = '0'))")},
        {"GO", "2021", "a", 7,
         QStringLiteral(
             "((a.CONTA IS NOT NULL AND (a.fonte_stn LIKE '_.001%' OR a.fonte_stn LIKE '_.090%' OR "
             "a.fonte_stn LIKE '_.910%') AND coalesce(a.tipo_msc, 'N') = 'N'))")},
        {"GO", "2021", "a", 6,
         QStringLiteral(
             "((a.fonte_stn LIKE '_.212%' OR a.fonte_stn LIKE '_.213%' OR a.fonte_stn LIKE '_.214%' OR "
             "a.fonte_stn LIKE '_.215%' OR a.fonte_stn LIKE '_.220%' OR a.fonte_stn LIKE '_.230%' OR "
             "a.fonte_stn LIKE '_.240%' OR a.fonte_stn LIKE '_.250%' OR a.fonte_stn LIKE '_.290%' OR "
             "a.fonte_stn LIKE '2.211%' OR a.fonte_stn LIKE '_.560%' OR (a.fonte_stn LIKE '2.001%' AND "
             "coalesce(a.tipo_msc, 'N') = 'SD')))")},
        // Health's earmarked sources: 2020 already takes the longer list of 2021; 2019 the list alone.
        {"GO", "2020", "a", 6,
         QStringLiteral(
             "((a.fonte_stn LIKE '_.212%' OR a.fonte_stn LIKE '_.213%' OR a.fonte_stn LIKE '_.214%' OR "
             "a.fonte_stn LIKE '_.215%' OR a.fonte_stn LIKE '_.220%' OR a.fonte_stn LIKE '_.230%' OR "
             "a.fonte_stn LIKE '_.240%' OR a.fonte_stn LIKE '_.250%' OR a.fonte_stn LIKE '_.290%' OR "
             "a.fonte_stn LIKE '2.211%' OR a.fonte_stn LIKE '_.560%' OR (a.fonte_stn LIKE '2.001%' AND "
             "coalesce(a.tipo_msc, 'N') = 'SD')))")},
        {"GO", "2019", "a", 6,
         QStringLiteral(
             "((a.fonte_stn LIKE '_.212%' OR a.fonte_stn LIKE '_.213%' OR a.fonte_stn LIKE '_.214%' OR "
             "a.fonte_stn LIKE '_.215%' OR a.fonte_stn LIKE '_.220%' OR a.fonte_stn LIKE '_.230%' OR "
             "a.fonte_stn LIKE '_.240%' OR a.fonte_stn LIKE '_.250%' OR a.fonte_stn LIKE '_.290%'))")},
        // COVID-19 for MT in 2022 with an alias: the FONRO test, or the two 602 and 603 patterns.
        {"MT", "2022", "a", 4,
         QStringLiteral(
             "(((a.FONRO IN (72000,73000,74000,75000,76000,77000,80000)) OR a.FONTE_STN LIKE '_.602%' OR "
             "a.FONTE_STN LIKE '_.603%'))")},
        {"RS", "2021", "", 4, QStringLiteral("(FONRO IN (3140,3150,3160))")},
        {"SP", "2021", "e", 4,
         QStringLiteral(
             "((exists (select z.vingrupo from vincodigo z where z.vingrupo = e.vingrupo and z.vincodigo = "
             "e.vincodigo and upper(filtropadrao) = 'COVID19') OR e.vingrupo = '312'))")},
        {"RN", "2021", "e", 4,
         QStringLiteral(
             "((exists (select z.vingrupo from vincodigo z where z.vingrupo = e.vingrupo and z.vincodigo = "
             "e.vincodigo and upper(filtropadrao) = 'COVID19') OR e.FONCODIGO = '919'))")},
        {"GO", "2026", "a", 8, QString()}, // reading with no panel chooses nothing
        {"GO", "2026", "a", 10, QString()},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Regras(c.uf, c.ano)->FiltroAplicacao(QString::fromLatin1(c.alias), quint8(c.tipo)),
                  c.esperado)
            << c.uf << " " << c.ano << " " << c.tipo;
}

// Kind 0 for MT shows the switch: without an alias it gives the general sub-select on vincodigo,
// with one it gives the list of FONRO values. Kinds 1 and 2 each test a single complement.
TEST(FiltrosPCASP, SpecialResourcesTakeTheStateFormsOnlyWithAnAlias) {
    const QString base =
        QStringLiteral("exists (select z.vingrupo from vincodigo z where z.vingrupo = vingrupo and "
                       "z.vincodigo = vincodigo and upper(filtropadrao) = 'COVID19')");
    EXPECT_EQ(Regras("MT", "2021")->FiltroRecursosEspeciais(QString(), 0),
              QStringLiteral("(") + base + QStringLiteral(")"));
    EXPECT_EQ(Regras("MT", "2021")->FiltroRecursosEspeciais(QStringLiteral("a"), 0),
              QStringLiteral("(a.FONRO IN (72000,73000,74000,75000,76000,77000,80000))"));
    EXPECT_EQ(Regras("RS", "2021")->FiltroRecursosEspeciais(QStringLiteral("a"), 0),
              QStringLiteral("(a.FONRO IN (3140,3150,3160))"));
    // For 2022 the sub-select is joined by OR with the 602 and 603 source patterns. The sub-select
    // gets its own parentheses, the group a second pair, and the whole answer a third.
    EXPECT_EQ(Regras("GO", "2022")->FiltroRecursosEspeciais(QString(), 0),
              QStringLiteral("(((") + base +
                  QStringLiteral(") OR FONTE_STN LIKE '_.602%' OR FONTE_STN LIKE '_.603%'))"));
    EXPECT_EQ(Regras("GO", "2026")->FiltroRecursosEspeciais(QStringLiteral("a"), 1),
              QStringLiteral("(a.compfr_stn = '3110')"));
    EXPECT_EQ(Regras("GO", "2026")->FiltroRecursosEspeciais(QStringLiteral("a"), 2),
              QStringLiteral("(a.compfr_stn = '3120')"));
    // No condition belongs to number 5, and the answer is an empty string rather than an exception
    // or "()".
    EXPECT_EQ(Regras("GO", "2026")->FiltroRecursosEspeciais(QStringLiteral("a"), 5), QString());
}

// The registration runs again before every test of this fixture, so it has to bear being called
// repeatedly in one process.
class PainelOpcoes : public ::testing::Test {
protected:
    void SetUp() override { RegistrarListaMarcavelPCASP(); }
};

// FiltroAplicacao uses two numbers past its real kinds as commands on an option panel: 9 fills it
// and returns nothing, 8 reads the ticks and returns the joined conditions. A row's position is
// its kind number, which is why the order of filling matters to the reading.
TEST_F(PainelOpcoes, CheckListIsFilledInKindOrderAndReadByTicks) {
    auto r = Regras("GO", "2026");
    QListWidget lista;
    // A leftover row, so that the count of 8 below proves filling clears the list first; otherwise
    // there would be 9.
    lista.addItem(QStringLiteral("antigo"));
    // The rules receive only a QObject and have to find out for themselves which sort of panel it
    // is.
    EXPECT_EQ(r->FiltroAplicacao(QStringLiteral("a"), 9, static_cast<QObject *>(&lista)), QString());
    // Must stop the test on failure, since item() returns null for a row that does not exist and
    // the lines below dereference it.
    ASSERT_EQ(lista.count(), 8);
    EXPECT_EQ(lista.item(0)->text(), QStringLiteral("Ensino R.Próprios (25%)"));
    EXPECT_EQ(lista.item(6)->text(), QStringLiteral("Saúde Vínculado (100%)"));
    EXPECT_EQ(lista.item(7)->text(), QStringLiteral("Recurso não Vinculado"));
    // Nothing is ticked yet. Empty parentheses would be a syntax error once placed in a WHERE
    // clause, so the answer has to be an empty string.
    EXPECT_EQ(r->FiltroAplicacao(QStringLiteral("a"), 8, static_cast<QObject *>(&lista)),
              QString()); // not "()"
    lista.item(1)->setCheckState(Qt::Checked);
    lista.item(3)->setCheckState(Qt::Checked);
    // Each kind asked for alone comes back in its own outer parentheses. They are removed here
    // because the reading of a panel puts a single pair around all ticked conditions.
    const QString um = Interno(r->FiltroAplicacao(QStringLiteral("a"), 1));
    const QString tres = Interno(r->FiltroAplicacao(QStringLiteral("a"), 3));
    EXPECT_EQ(r->FiltroAplicacao(QStringLiteral("a"), 8, static_cast<QObject *>(&lista)),
              QStringLiteral("(") + um + QStringLiteral(" OR ") + tres + QStringLiteral(")"));
}

// A QObject that is neither a list nor a web panel must be passed over quietly, both when filling
// (4) and when reading (3): no exception and an empty answer.
TEST_F(PainelOpcoes, OtherObjectsAreIgnored) {
    auto r = Regras("GO", "2026");
    QObject outro;
    EXPECT_EQ(r->FiltroRecursosEspeciais(QStringLiteral("a"), 4, &outro), QString());
    EXPECT_EQ(r->FiltroRecursosEspeciais(QStringLiteral("a"), 3, &outro), QString());
    EXPECT_EQ(r->FiltroRecursosEspeciais(QStringLiteral("a"), 3, QList<int>{1}),
              QString()); // lists are for the detailed kinds
}

// For the special resources 4 fills and 3 reads. The test checks the geometry the filling gives to
// the panel and its children, then ticks boxes and reads them back through the same rules object.
TEST_F(PainelOpcoes, WebPanelGetsOneCheckBoxPerKindLaidOutDownwards) {
    auto r = Regras("GO", "2026");
    TPainelWeb dono;
    TPainelWeb pai(&dono);
    pai.Width = 300;
    pai.Height = 200;
    pai.FTitleVisible = true;
    auto *painel = new TPainelWeb(&dono);
    painel->SetParent(&pai);
    EXPECT_EQ(r->FiltroRecursosEspeciais(QStringLiteral("a"), 4, static_cast<QObject *>(painel)), QString());
    const QList<TControleWeb *> comps = painel->Componentes();
    // The controls are indexed further down, so a wrong count has to end the test here.
    ASSERT_EQ(comps.size(), 6); // a check box and a spacer per kind
    QList<int> tags, tops;
    QStringList legendas;
    for (TControleWeb *c : comps) {
        tops << c->Top;
        EXPECT_EQ(c->Width, 600);
        EXPECT_EQ(c->Align, TAlinhamentoWeb::alCustom);
        // Check boxes and spacers come in one list of the common base type, and the cast tells
        // them apart: it yields null for a spacer, which must have no height.
        if (auto *cb = qobject_cast<TCaixaMarcacaoWeb *>(c)) {
            tags << cb->Tag;
            legendas << cb->Caption;
        } else {
            EXPECT_EQ(c->Height, 0);
        }
    }
    // Each box carries its kind number in Tag, so the kind can be told from the control without
    // counting positions among the spacers.
    EXPECT_EQ(tags, (QList<int>{0, 1, 2}));
    // Top grows by 8 for each control, spacers included. The six controls therefore stand at 0 to
    // 40, with the check boxes at 0, 16 and 32.
    EXPECT_EQ(tops, (QList<int>{0, 8, 16, 24, 32, 40}));
    EXPECT_EQ(legendas, (QStringList{QStringLiteral("COVID-19"),
                                     QStringLiteral("Transf.União Emenda Parlam. individual"),
                                     QStringLiteral("Transf.União Emenda Parlam. bancada")}));
    EXPECT_EQ(painel->Align, TAlinhamentoWeb::alCustom);
    EXPECT_EQ(painel->Width, 300);
    // 200 of the parent less 20, with FTitleVisible set above.
    EXPECT_EQ(painel->Height, 180); // the parent shows its title
    EXPECT_EQ(painel->Top, 0);

    // Spacers take the odd positions, so index 2 is the box with Tag 1 and index 4 the one with
    // Tag 2. Their conditions are the complements 3110 and 3120, joined in that order.
    qobject_cast<TCaixaMarcacaoWeb *>(comps[2])->Checked = true;
    qobject_cast<TCaixaMarcacaoWeb *>(comps[4])->Checked = true;
    EXPECT_EQ(r->FiltroRecursosEspeciais(QStringLiteral("a"), 3, static_cast<QObject *>(painel)),
              QStringLiteral("(a.compfr_stn = '3110' OR a.compfr_stn = '3120')"));

    // Filling again replaces the children.
    r->FiltroRecursosEspeciais(QStringLiteral("a"), 4, static_cast<QObject *>(painel));
    // Still 6 and not 12. The pointers kept in comps belong to the earlier filling and must not be
    // used from here on.
    EXPECT_EQ(painel->Componentes().size(), 6);
    // The ticks went with the old boxes and the new ones start unticked, so reading gives an empty
    // answer again.
    EXPECT_EQ(r->FiltroRecursosEspeciais(QStringLiteral("a"), 3, static_cast<QObject *>(painel)), QString());
}

// The panel's size is worked out anew at each filling from what its parent holds at that moment.
// Alone it takes the full 200 from the top; with a sibling it gets 200 - 18 = 182 and starts at
// 19. The alias may be empty, as filling builds no condition.
TEST_F(PainelOpcoes, WebPanelHeightFollowsItsParent) {
    auto r = Regras("GO", "2026");
    TPainelWeb dono;
    TPainelWeb pai(&dono);
    pai.Width = 300;
    pai.Height = 200;
    auto *painel = new TPainelWeb(&dono);
    painel->SetParent(&pai);
    r->FiltroAplicacao(QString(), 9, static_cast<QObject *>(painel));
    EXPECT_EQ(painel->Height, 200); // alone in its parent
    EXPECT_EQ(painel->Top, 0);
    // Declared after dono and pai, and so destroyed before both of them.
    TPainelWeb irmao(&dono);
    irmao.SetParent(&pai);
    r->FiltroAplicacao(QString(), 9, static_cast<QObject *>(painel));
    EXPECT_EQ(painel->Height, 182);
    EXPECT_EQ(painel->Top, 19);
    // Eight kinds with a check box and a spacer each. The panel was filled twice by now, so this
    // also shows that nothing piled up.
    EXPECT_EQ(painel->Componentes().size(), 16);
}

// The first alias is tested through columns such as FUNCAO, the second, for carried-over data,
// through CFPRO_ANT and the account BALCO LIKE '3211%'. For kind 14, giving both aliases joins the
// two halves with OR; for kind 15, one alias yields its own half and none yields an empty string.
// Kind 10 follows its own rules by state, which is why it takes up most of the table.
TEST(FiltrosDetalhados, KindsWithTheirTwoAliases) {
    const QString infantilR =
        QStringLiteral("(r.CFPRO_ANT LIKE '12.365%' OR r.CFPRO_ANT LIKE '12.367%' OR r.CFPRO_ANT LIKE "
                       "'12.368%' OR r.CFPRO_ANT LIKE '12.122%' OR r.CFPRO_ANT LIKE '12.272%')");
    const QString covidR =
        QStringLiteral("exists (select z.vingrupo from vincodigo z where z.vingrupo = r.vingrupo and "
                       "z.vincodigo = r.vincodigo and upper(filtropadrao) = 'COVID19')");
    // This test on evcodigo does not follow the second alias alike in every state: in the cases
    // below RS adds it only when both aliases are given, MT only when the second stands alone, and
    // GO and SP join it to the vincodigo sub-select.
    const QString eventoR =
        QStringLiteral("exists(select zX.evgrupo from evcodigo zX where zX.evgrupo = r.evgrupo and "
                       "zX.evcodigo = r.evcodigo and upper(zX.filtropadrao) = 'COVID19')");
    // With both aliases MT reads the code from r and falls back to d when r has null. Codes 72000
    // to 76000 count at once, whereas 77000 and 80000 count only if their row in fonro is marked
    // COVID19.
    const QString mt = QStringLiteral("coalesce(r.FONRO, d.FONRO)");
    struct Caso {
        const char *uf, *ano, *a1, *a2;
        int tipo;
        QString esperado;
    } casos[] = {
        {"GO", "2026", "d", "r", 14,
         QStringLiteral(
             "(((d.FUNCAO IS NOT NULL AND d.compfr_stn = '3110') OR (d.BALCO LIKE '3211%' AND r.compfr_stn = "
             "'3110')))")},
        {"GO", "2026", "", "r", 15, QStringLiteral("((BALCO LIKE '3211%' AND r.compfr_stn = '3120'))")},
        {"GO", "2026", "d", "", 15, QStringLiteral("((d.FUNCAO IS NOT NULL AND d.compfr_stn = '3120'))")},
        {"GO", "2026", "", "", 15, QString()},
        // Only the second alias: the condition still begins with the first alias's account.
        {"GO", "2019", "", "r", 0,
         QStringLiteral("((BALCO LIKE '3211%' AND ") + infantilR +
             QStringLiteral(" AND r.TIPO_QUVA IN ('CR') AND (r.FONTE_STN LIKE '_.111%' OR (r.FONTE_STN LIKE "
                            "'_.001%' AND "
                            "r.TIPO_MSC = 'ED'))))")},
        {"GO", "2026", "d", "r", 10,
         QStringLiteral("((") + covidR + QStringLiteral(" OR ") + eventoR + QStringLiteral("))")},
        {"SP", "2026", "", "r", 10,
         QStringLiteral("((") + covidR + QStringLiteral(" OR r.vingrupo = '312' OR ") + eventoR +
             QStringLiteral("))")},
        {"RN", "2026", "d", "", 10,
         QStringLiteral(
             "((exists (select z.vingrupo from vincodigo z where z.vingrupo = d.vingrupo and z.vincodigo = "
             "d.vincodigo and upper(filtropadrao) = 'COVID19') OR d.FONCODIGO = '919'))")},
        {"MT", "2026", "d", "r", 10,
         QStringLiteral("((") + mt + QStringLiteral(" IN (72000,73000,74000,75000,76000) OR (") + mt +
             QStringLiteral(
                 " IN (77000,80000) AND exists(select first 1 xf.fonro from fonro xf where xf.fonro = ") +
             mt + QStringLiteral(" and xf.filtropadrao = 'COVID19'))))")},
        {"MT", "2026", "", "", 10, QString()},
        // One alias alone: its own source code; the event test only over the carried-over data.
        {"MT", "2026", "", "r", 10,
         QStringLiteral("((r.FONRO IN (72000,73000,74000,75000,76000) OR (r.FONRO IN (77000,80000) AND "
                        "exists(select first 1 xf.fonro from fonro xf where xf.fonro = r.FONRO and "
                        "xf.filtropadrao = 'COVID19')) OR ") +
             eventoR + QStringLiteral("))")},
        {"MT", "2026", "d", "", 10,
         QStringLiteral("((d.FONRO IN (72000,73000,74000,75000,76000) OR (d.FONRO IN (77000,80000) AND "
                        "exists(select first 1 xf.fonro from fonro xf where xf.fonro = d.FONRO and "
                        "xf.filtropadrao = 'COVID19'))))")},
        {"SP", "2026", "d", "", 10,
         QStringLiteral("((exists (select z.vingrupo from vincodigo z where z.vingrupo = d.vingrupo and "
                        "z.vincodigo = d.vincodigo and upper(filtropadrao) = 'COVID19') OR d.vingrupo = "
                        "'312'))")},
        {"RS", "2026", "d", "r", 10,
         QStringLiteral("((coalesce(r.FONRO, d.FONRO) IN (3140,3150,3160) OR ") + eventoR +
             QStringLiteral("))")},
        {"RS", "2026", "d", "", 10, QStringLiteral("(d.FONRO IN (3140,3150,3160))")},
        {"RS", "2026", "", "r", 10, QStringLiteral("(r.FONRO IN (3140,3150,3160))")},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(Regras(c.uf, c.ano)
                      ->FiltroAplicacaoDetalhada(QString::fromLatin1(c.a1), QString::fromLatin1(c.a2),
                                                 quint8(c.tipo)),
                  c.esperado)
            << c.uf << " " << c.ano << " " << c.tipo << " '" << c.a1 << "' '" << c.a2 << "'";
    }
}

// Kinds 7 and 8 accept a 54x source only without a complement, kind 9 with anything except 1070.
// COALESCE turns a missing complement into 0, so a null row meets both conditions, while a row
// with 1001 meets only the second. Each kind is checked for its own condition and kinds 7 and 9
// also for the absence of the other.
TEST(FiltrosDetalhados, FundebOtherCostsComplementFrom2022) {
    auto r = Regras("GO", "2022");
    const QString k7 = r->FiltroAplicacaoDetalhada(QStringLiteral("d"), QString(), 7);
    const QString k8 = r->FiltroAplicacaoDetalhada(QStringLiteral("d"), QString(), 8);
    const QString k9 = r->FiltroAplicacaoDetalhada(QStringLiteral("d"), QString(), 9);
    const QString qualquer =
        QStringLiteral("(d.FONTE_STN LIKE '_.54%' AND COALESCE(d.COMPFR_STN,0) <> 1070)");
    const QString vazio = QStringLiteral("(d.FONTE_STN LIKE '_.54%' AND COALESCE(d.COMPFR_STN,0) = 0)");
    EXPECT_TRUE(k7.contains(vazio) && !k7.contains(qualquer));
    EXPECT_TRUE(k8.contains(vazio) && k8.contains(QStringLiteral("d.TIPO_QUVA IN ('PE')")));
    EXPECT_TRUE(k9.contains(qualquer) && !k9.contains(vazio));
    EXPECT_TRUE(k9.contains(QStringLiteral("d.TIPO_QUVA = 'EF'")));
}

// The year bands of the source blocks, each at its bounds: what a band adds or takes away shows in
// the kind's condition over the first alias.
TEST(FiltrosDetalhados, SourceBlocksChangeAtTheirYearBounds) {
    // Each case names a fragment the condition must contain (tem) and one it must not (naoTem).
    // Where a fragment is a pattern it includes the SQL quotes, so '1.111%' and '_.111%' cannot be
    // taken for each other. Neighbouring years of one kind pin the bound: kind 0 has '_.111%' in
    // 2019 and '1.111%' in 2020.
    struct Caso {
        int tipo;
        const char *ano;
        const char *tem;
        const char *naoTem;
    } casos[] = {
        {0, "2019", "d.FONTE_STN LIKE '_.111%'", "'1.111%'"},
        {0, "2020", "d.FONTE_STN LIKE '1.111%'", "'_.111%'"},
        {4, "2020", "d.FONTE_STN LIKE '_.117.0060%'", "'_.118%'"},
        {4, "2021", "d.FONTE_STN LIKE '_.118%' OR d.FONTE_STN LIKE '_.129.0060%'", "'_.54%'"},
        {3, "2019", "d.FUNCAO = '12'", "NOT IN"},
        {3, "2020",
         "d.SUBFUNCAO NOT IN ('361','365','366','367','368','122','272') AND d.FONTE_STN LIKE '1.111%'",
         "BALCO"},
        {11, "2019", "d.fonte_stn LIKE '_.211%'", "'1.211%'"},
        {11, "2021", "d.fonte_stn LIKE '1.211%'", "'1.500%'"},
        {11, "2022", "d.fonte_stn LIKE '1.500%'", "'1.211%'"},
        {12, "2019", "d.fonte_stn LIKE '_.290%'", "'2.211%'"},
        {12, "2020", "d.fonte_stn LIKE '2.211%'", "'_.600%'"},
    };
    for (const Caso &c : casos) {
        const QString k =
            Regras("GO", c.ano)->FiltroAplicacaoDetalhada(QStringLiteral("d"), QString(), quint8(c.tipo));
        // The whole condition goes into the message, converted to std::string so that it can be
        // streamed; a missing fragment alone would not show what was built instead.
        EXPECT_TRUE(k.contains(QString::fromLatin1(c.tem)))
            << c.tipo << " " << c.ano << " " << k.toStdString();
        EXPECT_FALSE(k.contains(QString::fromLatin1(c.naoTem))) << c.tipo << " " << c.ano;
    }
}

// With only the second alias, kind 3 selects by the programme code in CFPRO_ANT in all the years
// tried, but the account test beside it must vanish from 2021 on.
TEST(FiltrosDetalhados, EarmarkedEducationTestsTheCarriedAccountOnlyUpTo2020) {
    for (const char *ano : {"2019", "2020", "2021", "2026"}) {
        const QString k3 = Regras("GO", ano)->FiltroAplicacaoDetalhada(QString(), QStringLiteral("r"), 3);
        // The years are compared as text, which agrees with the order of the numbers because all
        // have four digits: "2019" and "2020" expect the account test, "2021" and "2026" do not.
        EXPECT_EQ(k3.contains(QStringLiteral("BALCO LIKE '3211%'")),
                  QString::fromLatin1(ano) <= QStringLiteral("2020"))
            << ano;
        EXPECT_TRUE(k3.contains(QStringLiteral("r.CFPRO_ANT LIKE '12%'"))) << ano;
    }
    // The first alias has separate FUNCAO and SUBFUNCAO columns. The 2021 condition is three
    // groups joined by OR, and only the first of them also tests the source; the full text is
    // compared so that the grouping is pinned as well.
    const QString k21 = Regras("GO", "2021")->FiltroAplicacaoDetalhada(QStringLiteral("d"), QString(), 3);
    EXPECT_EQ(k21, QStringLiteral(
                       "(((d.FUNCAO = '12' AND d.SUBFUNCAO IN ('365','367','368','122','272','306') AND "
                       "d.TIPO_QUVA IN ('CR','PE','EF') AND (d.FONTE_STN LIKE '_.120%' OR d.FONTE_STN LIKE "
                       "'_.121%' OR d.FONTE_STN LIKE '_.122%' OR d.FONTE_STN LIKE '_.272%' OR d.FONTE_STN "
                       "LIKE '_.123%' OR d.FONTE_STN LIKE '_.124%' OR d.FONTE_STN LIKE '_.125%' OR "
                       "d.FONTE_STN LIKE '_.130%' OR d.FONTE_STN LIKE '_.140%' OR d.FONTE_STN LIKE '_.150%' "
                       "OR d.FONTE_STN LIKE '_.190%' OR (d.FONTE_STN LIKE '_.001%' AND "
                       "COALESCE(d.TIPO_MSC,'N') = 'N'))) OR (d.FUNCAO = '12' AND d.SUBFUNCAO IN "
                       "('362','363','364')) OR (d.FUNCAO = '12' AND d.SUBFUNCAO IN ('122','272','306') AND "
                       "d.TIPO_QUVA IN ('EM','ES','EP'))))"));
    // CFPRO_ANT holds function and subfunction in one text, so the subfunction is cut out by
    // position: in a code beginning 12.362 the three characters from the fourth on are 362.
    const QString r21 = Regras("GO", "2021")->FiltroAplicacaoDetalhada(QString(), QStringLiteral("r"), 3);
    EXPECT_TRUE(r21.contains(QStringLiteral("SUBSTRING(r.CFPRO_ANT FROM 4 FOR 3) IN ('362','363','364')")));
}

// With a list as last argument, kind 16 joins the conditions of the numbers listed, in the order
// given. An unknown number such as 99 must leave no trace, neither an empty operand nor a doubled
// OR, and a list with nothing else in it gives an empty string instead of "()".
TEST(FiltrosDetalhados, ListOfKindsSkipsNumbersWithoutACaption) {
    auto r = Regras("GO", "2026");
    const QString k0 = Interno(r->FiltroAplicacaoDetalhada(QStringLiteral("d"), QStringLiteral("r"), 0));
    const QString k14 = Interno(r->FiltroAplicacaoDetalhada(QStringLiteral("d"), QStringLiteral("r"), 14));
    EXPECT_EQ(
        r->FiltroAplicacaoDetalhada(QStringLiteral("d"), QStringLiteral("r"), 16, QList<int>{0, 99, 14}),
        QStringLiteral("(") + k0 + QStringLiteral(" OR ") + k14 + QStringLiteral(")"));
    EXPECT_EQ(r->FiltroAplicacaoDetalhada(QStringLiteral("d"), QStringLiteral("r"), 16, QList<int>{99}),
              QString());
    EXPECT_EQ(r->FiltroAplicacaoDetalhada(QStringLiteral("d"), QStringLiteral("r"), 99), QString());
}

// Here 17 fills and 16 reads, since the detailed kinds themselves occupy 0 to 15. The captions are
// compared character by character, spacing and accents included.
TEST_F(PainelOpcoes, DetailedKindsFillTheirSixteenCaptions) {
    auto r = Regras("GO", "2026");
    QListWidget lista;
    r->FiltroAplicacaoDetalhada(QStringLiteral("d"), QString(), 17, static_cast<QObject *>(&lista));
    ASSERT_EQ(lista.count(), 16);
    EXPECT_EQ(lista.item(0)->text(), QStringLiteral("Ensino Infantil - Creche (R.Próprios-25%)"));
    EXPECT_EQ(lista.item(6)->text(), QStringLiteral("Fundeb Prof .Educação Básica - Fundamental"));
    EXPECT_EQ(lista.item(15)->text(), QStringLiteral("Transf.União Emenda Parlam. bancada"));
    // A single ticked row must give exactly the answer of asking for that kind directly, outer
    // parentheses included.
    lista.item(13)->setCheckState(Qt::Checked);
    EXPECT_EQ(r->FiltroAplicacaoDetalhada(QStringLiteral("d"), QString(), 16, static_cast<QObject *>(&lista)),
              r->FiltroAplicacaoDetalhada(QStringLiteral("d"), QString(), 13));
    // 16 is the first number after the last kind and has no caption.
    EXPECT_EQ(LegendaAplicacaoDetalhada(16), QString());
}
} // namespace

namespace {
// "(col LIKE 'p1' OR col LIKE 'p2' ...)" written out from the pattern list.
QString OuLikes(const QString &coluna, const QStringList &padroes) {
    QStringList p;
    for (const QString &x : padroes)
        p << coluna + QStringLiteral(" LIKE '") + x + QStringLiteral("'");
    // The result carries no parentheses of its own. A caller that combines it with AND has to add
    // them, because AND binds tighter than OR. An empty list gives an empty string.
    return p.join(QStringLiteral(" OR "));
}

// From 2022 the condition is (e1 OR e2) AND proprios: the account 3211 is asked for only within
// e1, next to 12.361 and 12.366, while e2 relies on TIPO_QUVA = 'EF'. The source test then applies
// to both groups.
TEST(FiltrosDetalhados, ElementaryOwnResourcesOfCarriedCommitmentsAreRegroupedFrom2022) {
    const QString e1 =
        QStringLiteral("(BALCO LIKE '3211%' AND (r.CFPRO_ANT LIKE '12.361%' OR r.CFPRO_ANT LIKE '12.366%'))");
    const QString e2 =
        QStringLiteral("((r.CFPRO_ANT LIKE '12.367%' OR r.CFPRO_ANT LIKE '12.368%' OR r.CFPRO_ANT LIKE "
                       "'12.122%' OR r.CFPRO_ANT LIKE '12.272%') AND r.TIPO_QUVA = 'EF')");
    const QString proprios =
        QStringLiteral("((r.FONTE_STN LIKE '_.500%' OR r.FONTE_STN LIKE '_.502%' OR r.FONTE_STN LIKE "
                       "'_.503%') AND COALESCE(r.COMPFR_STN,0) = 1001)");
    EXPECT_EQ(Regras("GO", "2022")->FiltroAplicacaoDetalhada(QString(), QStringLiteral("r"), 2),
              QStringLiteral("(((") + e1 + QStringLiteral(" OR ") + e2 + QStringLiteral(") AND ") + proprios +
                  QStringLiteral("))"));
    // Before 2022 the carried account is tested first, over the whole elementary block.
    const QString k2021 = Regras("GO", "2021")->FiltroAplicacaoDetalhada(QString(), QStringLiteral("r"), 2);
    // The start of the text is what matters: the account test stands outside the programme codes
    // and is joined to them by AND, so it governs the 12.367 group too. Finding the fragment
    // somewhere in the text would not prove that.
    EXPECT_TRUE(
        k2021.startsWith(QStringLiteral("((BALCO LIKE '3211%' AND (r.CFPRO_ANT LIKE '12.361%' OR "
                                        "r.CFPRO_ANT LIKE '12.366%' OR ((r.CFPRO_ANT LIKE '12.367%'")));
}

// Which alias is given decides the form. The first is compared as a whole, the second by the
// fragments in which it differs.
TEST(FiltrosDetalhados, EarmarkedHealthHasTwoFormsFrom2022) {
    // The order is part of the expected text, with 604 standing last.
    const QStringList lista = {"_.600%", "_.601%", "_.602%", "_.603%", "_.621%", "_.622%", "_.631%", "_.632%",
                               "_.633%", "_.634%", "_.635%", "_.636%", "_.659%", "_.707%", "_.604%"};
    // Besides the listed sources, 500 and 502 count in two ways: with complement 0 for any first
    // digit, and with 1002 only when the first digit is 2. So 2.500 with 1002 belongs here,
    // whereas 1.500 with 1002 is taken by kind 11.
    const QString primeira =
        QStringLiteral("((d.funcao = '10' AND (") + OuLikes(QStringLiteral("d.fonte_stn"), lista) +
        QStringLiteral(
            " OR ((d.fonte_stn LIKE '_.500%' OR d.fonte_stn LIKE '_.502%') AND coalesce(d.COMPFR_STN, 0) = 0)"
            " OR ((d.fonte_stn LIKE '2.500%' OR d.fonte_stn LIKE '2.502%') AND coalesce(d.COMPFR_STN, 0) = "
            "1002))))");
    EXPECT_EQ(Regras("GO", "2022")->FiltroAplicacaoDetalhada(QStringLiteral("d"), QString(), 12), primeira);
    // The second alias selects by account and by a programme code beginning with 10 instead of
    // funcao, and its two complement groups also take in source 503.
    const QString segunda =
        Regras("GO", "2022")->FiltroAplicacaoDetalhada(QString(), QStringLiteral("r"), 12);
    EXPECT_TRUE(segunda.contains(QStringLiteral("BALCO LIKE '3211%' AND r.cfpro_ant LIKE '10%'")));
    EXPECT_TRUE(
        segunda.contains(QStringLiteral("((r.fonte_stn LIKE '_.500%' OR r.fonte_stn LIKE '_.502%' OR "
                                        "r.fonte_stn LIKE '_.503%') AND coalesce(r.COMPFR_STN, 0) = 0)")));
    EXPECT_TRUE(
        segunda.contains(QStringLiteral("((r.fonte_stn LIKE '2.500%' OR r.fonte_stn LIKE '_.502%' OR "
                                        "r.fonte_stn LIKE '_.503%') AND coalesce(r.COMPFR_STN, 0) = 1002)")));
    // 2020 and 2021: only the first form has the 560 source.
    EXPECT_TRUE(Regras("GO", "2021")
                    ->FiltroAplicacaoDetalhada(QStringLiteral("d"), QString(), 12)
                    .contains(QStringLiteral("d.fonte_stn LIKE '_.560%'")));
    EXPECT_FALSE(Regras("GO", "2021")
                     ->FiltroAplicacaoDetalhada(QString(), QStringLiteral("r"), 12)
                     .contains(QStringLiteral("_.560%")));
}

// Kind 11 is checked from 2022, when the complement 1002 marks the rows, and kind 13 before it,
// when TIPO_MSC does that work: a null there is read as 'N' and so counts as unbound.
TEST(FiltrosDetalhados, HealthOwnAndUnboundResources) {
    EXPECT_EQ(
        Regras("GO", "2022")->FiltroAplicacaoDetalhada(QStringLiteral("d"), QString(), 11),
        QStringLiteral("((d.funcao = '10' AND ((d.fonte_stn LIKE '1.500%' OR d.fonte_stn LIKE '1.502%' OR "
                       "d.fonte_stn LIKE '1.503%') AND COALESCE(d.COMPFR_STN,0) = 1002)))"));
    EXPECT_EQ(
        Regras("GO", "2021")->FiltroAplicacaoDetalhada(QString(), QStringLiteral("r"), 13),
        QStringLiteral("((BALCO LIKE '3211%' AND ((r.fonte_stn LIKE '_.001%' OR r.fonte_stn LIKE '_.090%' OR "
                       "r.fonte_stn LIKE '_.910%') AND coalesce(r.tipo_msc, 'N') = 'N')))"));
}
} // namespace
