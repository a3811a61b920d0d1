// Application codes (link group and link code) and the source rules of the state "PI".
#include "validation/Faixas.h"
#include "validation/RegrasCadastro.h"

#include "platform/ValueText.h"

#include <QStringList>

namespace {

// True for a null, an empty or an all-blank text. The rules call it before StrToInt, so a blank
// field is answered without a conversion.
bool Branco(const QString &s) {
    return s.trimmed().isEmpty();
}

// "SP": list A (groups accepted) and list B (groups that take a code other than "000"/"0000").
struct TListasSP {
    // Both years are included in the row.
    int De, Ate;
    TFaixas A, B;
};

// One row per span of exercises, built once. The rows cover every year from kAnoMin to kAnoMax
// without a gap, and AplicacaoSP relies on it: it uses the row found without testing for null. A
// new year must split a row, not leave a hole.
const QVector<TListasSP> &TabelaSP() {
    static const QVector<TListasSP> t = [] {
        const TFaixas a2026(
            "100, 110-113, 120, 121, 130, 131, 140, 141, 190, 200-207, 210-213, 220, 221, 230-233, "
            "240-243, 250-253, 260-269, 271-274, 280-288, 291-305, 307-313, 320, 330, 340, 350, 351, "
            "360, 361, 370, 400, 410, 411, 420, 430, 440, 450, 460, 470, 500, 510, 511, 600-606, "
            "690, 700, 800-804, 900-903");
        const TFaixas b2026(
            "100, 112, 113, 130, 190, 200-207, 210, 212, 213, 220, 230, 232, 233, 240, 242, 243, "
            "260, 264-269, 280-288, 291-305, 307-309, 312, 370, 400, 500, 800-804, 900-903");
        // Earlier years are derived by taking codes away, so an edit to the 2026 texts also
        // reaches 2025, 2024 and 2023. Here 800-804 shrinks to 800-803 and 900-903 to 900-901.
        const TFaixas a2025 = a2026.Sem("804, 902-903");
        const TFaixas b2025 = b2026.Sem("804, 902-903");
        // Taken from 2025 and not from 2026, so both removals add up: of the 800 and 900 groups,
        // 800, 801, 900 and 901 remain.
        const TFaixas a2023 = a2025.Sem("113, 802-803");
        const TFaixas b2023 = b2025.Sem("113, 802-803");
        // Written out in full, since 2022 has groups that the later lists lack, such as 610-618
        // and 620-622, and subtraction cannot add them.
        const TFaixas a2022(
            "100, 110-112, 120, 121, 130, 131, 140, 141, 190, 200-207, 210-213, 220, 221, 230-233, "
            "240-243, 250-253, 260-269, 271-274, 280-288, 291-305, 307-313, 320, 330, 340, 350, 351, "
            "360, 361, 400, 410, 411, 420, 430, 440, 450, 460, 470, 500, 510, 511, 600-606, 610-618, "
            "620-622, 700, 800, 900");
        const TFaixas b2022(
            "100, 112, 130, 190, 200-207, 210, 212, 213, 220, 230, 232, 233, 240, 242, 243, 260, "
            "264-269, 280-288, 291-305, 307-309, 312, 400, 500, 600, 800, 900");
        const TFaixas a2021(
            "100, 110, 111, 120, 121, 130, 131, 140, 141, 190, 200-207, 210-213, 220, 221, 230-233, "
            "240-243, 250-253, 260-269, 271-277, 280-288, 291-305, 307-312, 320, 330, 340, 350, 351, "
            "360, 361, 400, 410, 411, 420, 430, 440, 450, 460, 470, 500, 510, 511, 600-606, 610-618, "
            "620-622, 700, 800, 900");
        const TFaixas b2021("100, 130, 190, 200-207, 210, 212, 213, 220, 230, 232, 233, 240, 242, 243, 260, "
                            "264-269, 280-288, 291-305, 307-309, 312, 400, 500, 600, 800, 900");
        // Differs from the 2021 list by the absence of 190 and 286. The 2019 row below is derived
        // from it in turn.
        const TFaixas b2020(
            "100, 130, 200-207, 210, 212, 213, 220, 230, 232, 233, 240, 242, 243, 260, 264-269, "
            "280-285, 287, 288, 291-305, 307-309, 312, 400, 500, 600, 800, 900");
        const TFaixas a2019(
            "100, 110, 111, 120, 121, 130, 131, 140, 141, 200-207, 210-213, 220, 221, 230-233, "
            "240-243, 250-253, 260-269, 271-277, 280-288, 291-305, 307-311, 320, 330, 340, 350, 351, "
            "360, 361, 400, 410, 411, 420, 430, 440, 450, 460, 470, 500, 510, 511, 600-602, 610-618, "
            "620-622, 700");
        const TFaixas a2018(
            "100, 110, 111, 120, 121, 130, 131, 140, 141, 200, 210-213, 220, 221, 230, 231, 240, 241, "
            "250-253, 260-269, 271-274, 300-311, 320, 330, 340, 350, 351, 360, 361, 400, 410, 411, "
            "420, 430, 440, 450, 460, 470, 500, 510, 511, 600-602, 610-618, 620-622");
        const TFaixas b2018(
            "100, 130, 200, 210, 212, 213, 220, 230, 240, 260, 264-269, 300-309, 400, 500, 600");
        // The open ends carry the nearest table on: exercises after 2026 use the 2026 lists, and
        // those before 2018 use a 2018 list reduced so that 300-311 leaves 300, 310 and 311.
        return QVector<TListasSP>{
            {2026, kAnoMax, a2026, b2026},
            {2025, 2025, a2025, b2025},
            {2023, 2024, a2023, b2023},
            {2022, 2022, a2022, b2022},
            {2021, 2021, a2021, b2021},
            {2020, 2020, a2021.Sem("190"), b2020},
            {2019, 2019, a2019, b2020.Sem("312, 800, 900")},
            {2018, 2018, a2018, b2018},
            {kAnoMin, 2017, a2018.Sem("301-309, 350-351, 360-361"),
             TFaixas("100, 130, 200, 210, 212, 213, 220, 230, 240, 260, 264-269, 300, 400, 500, 600")},
        };
    }();
    return t;
}

// "SP" pairs accepted before list B: groups 261-263 and 271-274 with these codes, from 2021.
struct TParesSP {
    // Codigos261 serves the groups 261 to 263 and Codigos271 the groups 271 to 274. These groups
    // are in no list B, so a nonzero code passes for them through this table alone.
    int De, Ate;
    TFaixas Codigos261, Codigos271;
};
// Exercises before 2021 match no row, so there the answer comes from list B. The same pair can
// change with the year: group 262 with code 4 passes in 2025 and is refused in 2024.
const QVector<TParesSP> &ParesSP() {
    static const QVector<TParesSP> t{
        {2025, kAnoMax, TFaixas("1-4"), TFaixas("1-3")},
        {2023, 2024, TFaixas("1-3"), TFaixas("1-3")},
        {2021, 2022, TFaixas("1-2"), TFaixas("1-2")},
    };
    return t;
}

// The group must be in list A first. A nonzero code is then accepted by a special pair or by list
// B, while a zero code passes unless the rule that starts in 2026 refuses it.
bool AplicacaoSP(int ano, const QString &vingrupo, const QString &vincodigo, bool invalidaZero) {
    if (Branco(vingrupo) || Branco(vincodigo))
        return false;
    const TListasSP *listas = nullptr;
    // The loop runs on after a match; as the spans of the rows do not overlap, one row at most is
    // taken.
    for (const TListasSP &l : TabelaSP())
        if (ano >= l.De && ano <= l.Ate)
            listas = &l;
    // From 2019 the group reaches StrToInt as it was passed, blanks included; for earlier
    // exercises it is trimmed first.
    const int grupo = StrToInt(ano >= 2019 ? vingrupo : vingrupo.trimmed());
    if (!listas->A.Contem(grupo))
        return false;
    const QString codigo = vincodigo.trimmed();
    const int grupoAparado = StrToInt(vingrupo.trimmed());
    // Zero is recognised by its text, as exactly three or four digits. A code "0" or "00" counts
    // as an ordinary code and needs list B: group 110 takes "000" in 2026 but refuses "0".
    if (codigo != QLatin1String("000") && codigo != QLatin1String("0000")) {
        for (const TParesSP &p : ParesSP()) {
            if (ano < p.De || ano > p.Ate)
                continue;
            static const QStringList g261{"261", "262", "263"}, g271{"271", "272", "273", "274"};
            // The group is compared as text and untrimmed, unlike the test of list B below, which
            // uses the trimmed number.
            if (g261.contains(vingrupo) && p.Codigos261.Contem(StrToInt(vincodigo)))
                return true;
            if (g271.contains(vingrupo) && p.Codigos271.Contem(StrToInt(vincodigo)))
                return true;
        }
        return listas->B.Contem(grupoAparado);
    }
    // With the flag set, group 802 and code "000" are refused in 2026. Without the flag, or in
    // 2025, the same pair passes.
    static const TFaixas semCodigoZero("800-804, 900-903");
    if (ano >= 2026 && invalidaZero && semCodigoZero.Contem(grupoAparado))
        return false;
    return true;
}

// "ES": accepted groups, the codes a group takes when the code is not zero, groups refusing zero.
bool AplicacaoES(const QString &vingrupo, const QString &vincodigo) {
    // A group outside this list is refused whatever its code.
    static const TFaixas grupos(
        "1, 111-115, 118, 119, 125, 151, 152, 211, 214, 215, 220, 312, 390, 510, 520, 920");
    // Limits the nonzero codes of the groups named here; a listed group without a row takes any
    // nonzero code. Group 390 accepts 10 and 90 but not 20, while group 111 accepts 20.
    static const QVector<QPair<TFaixas, TFaixas>> codigosDoGrupo{
        {TFaixas("151-152"), TFaixas("30, 70")},
        {TFaixas("214-215"), TFaixas("210")},
        {TFaixas("390"), TFaixas("10, 90")},
        {TFaixas("920"), TFaixas("10, 20")},
    };
    // The groups that need a real code. Those that may stand with a zero are therefore 1, 111-115,
    // 118, 119 and 211.
    static const TFaixas recusamZero("125, 151, 152, 214, 215, 220, 312, 390, 510, 520, 920");
    if (Branco(vingrupo) || Branco(vincodigo))
        return false;
    const int grupo = StrToInt(vingrupo.trimmed());
    if (!grupos.Contem(grupo))
        return false;
    // Here zero is judged by number and not by text, so "0", "00" and "000" are the same code,
    // unlike in the rule of "SP".
    const int codigo = StrToInt(vincodigo.trimmed());
    if (codigo != 0) {
        for (const auto &[g, codigos] : codigosDoGrupo)
            if (g.Contem(grupo))
                return codigos.Contem(codigo);
        return true;
    }
    return !recusamZero.Contem(grupo);
}

// Tables exist for 2019 and 2020. In any other exercise a pair passes as soon as both fields are
// filled.
bool AplicacaoRN(int ano, const QString &vingrupo, const QString &vincodigo) {
    static const TFaixas g2020(
        "1, 90, 111-117, 120-125, 130, 140, 150-152, 190, 211-215, 220, 230, 240, 250, 290, "
        "311, 312, 390, 410, 420, 430, 510, 520, 530, 540, 560, 610, 620, 630, 910, 920, 930, "
        "940, 950, 961, 962, 971, 972, 979, 980, 990");
    // The 2019 groups follow from the 2020 text, so a group added there also enters 2019 unless it
    // is taken out here.
    static const TFaixas g2019 = g2020.Sem("560, 961, 962");
    if (Branco(vingrupo) || Branco(vincodigo))
        return false;
    if (ano == 2020 || ano == 2019) {
        if (!(ano == 2020 ? g2020 : g2019).Contem(StrToInt(vingrupo.trimmed())))
            return false;
    }
    static const TFaixas c2020("0, 40, 60"), c2019("116, 117, 410, 420");
    const QString codigo = vincodigo.trimmed();
    // Tested as text and after the group check, so "000" goes with every accepted group. In 2019 a
    // plain "0" is refused, because the list of that year does not hold 0; in 2020 it is accepted.
    if (codigo == QLatin1String("000"))
        return true;
    if (ano == 2020)
        return c2020.Contem(StrToInt(codigo));
    if (ano == 2019)
        return c2019.Contem(StrToInt(codigo));
    return true;
}

bool AplicacaoRR(int ano, const QString &vingrupo, const QString &vincodigo) {
    static const TFaixas g2022(
        "100, 110, 115-120, 130, 131, 135, 140, 150, 160, 170, 200, 210, 215, 220, 230, 240, "
        "250, 260, 270, 280, 300, 310, 315, 320, 330, 340, 345, 400, 410, 420, 500, 510, 520, "
        "530, 540, 550, 560");
    if (Branco(vingrupo) || Branco(vincodigo))
        return false;
    // For 2022 the group alone decides; the code just has to be filled.
    if (ano == 2022)
        return g2022.Contem(StrToInt(vingrupo.trimmed()));
    // No table exists for the other exercises: a filled pair is accepted.
    return true;
}

// ---- "PI": source complement -> source groups; source group -> link groups.

// One row: the keys it serves, the accepted values (empty list with Todos: any), the inner text of
// the message (empty: the plain form).
struct TLinhaPI {
    // For ComplementosPI the keys are source complements and the values source groups; for
    // VinculosPI the keys are source groups and the values link groups.
    TFaixas Chaves;
    TFaixas Aceitos;
    bool Todos = false;        // every value accepted, except Exceto
    TFaixas Exceto = {};       // with Todos
    // Used in the message and never in the decision. It replaces the generated list as it stands,
    // so a change to Aceitos or Exceto must be repeated here by hand.
    const char *Texto = "";    // inner text when not the plain form
    bool TipoEntidade = false; // the entity-type rule decides
};
using TTabelaPI = QVector<TLinhaPI>;

// Writes out each value, ranges included, padded with zeros to the width: "1, 90" gives "001, 090"
// at width 3 and "1, 90" at width 1.
QString FormaSimples(const TFaixas &valores, int largura) {
    QStringList l;
    for (qint64 v : valores.Valores())
        l << QStringLiteral("%1").arg(v, largura, 10, QLatin1Char('0'));
    return l.join(QStringLiteral(", "));
}

// The first row that holds the key wins, so a key should stay in one row of a table. Null means
// that the table does not know the key, and both callers treat this as a refusal.
const TLinhaPI *LinhaPI(const TTabelaPI &t, qint64 chave) {
    for (const TLinhaPI &l : t)
        if (l.Chaves.Contem(chave))
            return &l;
    return nullptr;
}

// A row without exceptions: its keys go with every value.
TLinhaPI Qualquer(const char *chaves) {
    return {TFaixas(chaves), {}, true};
}

// The table of one exercise, or null before 2020, so a caller must check the year before it uses
// the result. The tables are static and the pointers to them stay valid.
const TTabelaPI *ComplementosPI(int ano) {
    static const TTabelaPI t2020 = [] {
        return TTabelaPI{
            Qualquer("0"),
            {TFaixas("1111, 1121"), TFaixas("1, 90, 410, 930, 940, 990")},
            {TFaixas("2111, 2121"), TFaixas("1, 90, 420, 930, 940, 990")},
            {TFaixas("3111"), TFaixas("214, 215, 220, 221, 290")},
            {TFaixas("3112"), TFaixas("124, 125, 190, 311, 312, 390, 510, 550, 940, 990")},
            {TFaixas("3120"),
             TFaixas("124, 125, 190, 214, 215, 220, 221, 290, 311, 312, 390, 510, 940, 990")},
            {TFaixas("9110"), TFaixas("190")},
            {TFaixas("9120"), TFaixas("990")},
            {TFaixas("9130"), TFaixas("940")},
            {TFaixas("9999"), {}, true, TFaixas("410, 420"), "410,420"},
        };
    }();
    // A copy of the 2020 table with one more complement, so it has to stay below t2020. Later
    // edits to the 2020 rows carry over to 2021.
    static const TTabelaPI t2021 = [] {
        TTabelaPI t = t2020;
        t.append({TFaixas("2100"), TFaixas("214, 215")});
        return t;
    }();
    // The two lists differ in one value, 800 here against 801 in the next. The tables from 2022 on
    // share them, so an edit changes all those years at once.
    static const TFaixas grupos1111("500, 501, 749, 755, 756, 799, 800, 899");
    static const TFaixas grupos2111("500, 501, 749, 755, 756, 799, 801, 899");
    static const TTabelaPI t2022{
        Qualquer("0"),
        {TFaixas("1111, 1121"), grupos1111},
        {TFaixas("2111, 2121"), grupos2111},
        {TFaixas("3111"), TFaixas("600-604, 631, 659"), false, {}, "600, 601, 602, 603, 631 ou 659"},
        {TFaixas("3112"),
         TFaixas("569, 570, 599, 660, 665, 669, 700, 706, 749, 799, 899"),
         false,
         {},
         "569, 570, 599, 660, 665, 669, 700, 706, 749, 799 ou 899"},
        {TFaixas("3120"),
         TFaixas("569, 570, 599-604, 631, 659, 660, 665, 669, 700, 749, 799, 899"),
         false,
         {},
         "569, 570, 599, 600, 601, 602, 603, 631, 659,660, 665, 669, 700, 749, 799, 899"},
        {TFaixas("9120"), TFaixas("704, 899")},
        {TFaixas("9999"), {}, true, TFaixas("800, 801"), "800 e 801"},
    };
    static const TFaixas g7000("600-604, 631, 659");
    static const TFaixas g7001("569, 570, 599, 660, 665, 669, 700, 706, 749, 799, 899");
    static const TFaixas g7002("571, 576, 599, 621, 632, 659, 701, 710, 749, 799, 899");
    static const TFaixas g7003("661, 665, 669, 701, 710, 749, 799, 899");
    static const TFaixas g3220("571, 576, 599, 621, 632, 659, 661, 665, 669, 701, 749, 799, 899");
    // Builds the tables of 2023 and 2024, which differ solely in the sources of complement 9120:
    // 704 in 2023, and 704 or 705 in 2024.
    auto t2023a = [&](const char *g9120) {
        return TTabelaPI{
            Qualquer("0, 9999"),
            {TFaixas("1111, 1121"), grupos1111},
            {TFaixas("2111, 2121"), grupos2111},
            {TFaixas("3120"),
             TFaixas("569, 570, 599-604, 631, 659, 660, 665, 669, 700, 749, 799, 899"),
             false,
             {},
             "569, 570, 599, 600, 601, 602, 603, 604, 631, 659,660, 665, 669, 700, 749, 799, 899"},
            {TFaixas("3220"), g3220},
            {TFaixas("7000"), g7000},
            {TFaixas("7001"), g7001},
            {TFaixas("7002"), g7002},
            {TFaixas("7003"), g7003},
            {TFaixas("7004"), TFaixas("753")},
            {TFaixas("9120"), TFaixas(g9120)},
        };
    };
    static const TTabelaPI t2023 = t2023a("704");
    static const TTabelaPI t2024 = t2023a("704, 705");
    // Builds the tables of 2025 and 2026, which differ solely in the complements judged by entity
    // type; 2026 adds 1010 to them.
    auto t2025a = [&](const char *tipoEntidade) {
        return TTabelaPI{
            Qualquer("0, 9999"),
            {TFaixas("1111, 1121"), grupos1111},
            {TFaixas("2111, 2121"), grupos2111},
            {TFaixas(tipoEntidade), {}, false, {}, "", true},
            {TFaixas("3111"), TFaixas("569, 570, 599-604, 631, 659, 660, 665, 669, 700, 706, 749, 799, 899")},
            {TFaixas("3120, 3121"),
             TFaixas("569, 570, 599-604, 631, 659, 660, 665, 669, 700, 749, 799, 899")},
            {TFaixas("3211"),
             TFaixas("571, 576, 599, 621, 632, 659, 661, 665, 669, 701, 710, 749, 799, 899")},
            {TFaixas("3220, 3221"), g3220},
            {TFaixas("5001"), TFaixas("500-502, 751-753, 760, 761")},
            {TFaixas("7000"), g7000},
            {TFaixas("7001"), g7001},
            {TFaixas("7002"), g7002},
            {TFaixas("7003"), g7003},
            {TFaixas("7004"), TFaixas("753")},
            {TFaixas("7005"), TFaixas("544, 545")},
            {TFaixas("9120"), TFaixas("704, 705")},
        };
    };
    static const TTabelaPI t2025 = t2025a("3101, 3130, 3140, 3201, 3202");
    static const TTabelaPI t2026 = t2025a("1010, 3101, 3130, 3140, 3201, 3202");
    if (ano < 2020)
        return nullptr;
    if (ano <= 2020)
        return &t2020;
    if (ano == 2021)
        return &t2021;
    if (ano == 2022)
        return &t2022;
    if (ano == 2023)
        return &t2023;
    if (ano == 2024)
        return &t2024;
    // Exercises after 2026 keep using the 2026 table until one of their own is added.
    return ano == 2025 ? &t2025 : &t2026;
}

// Link groups by source group ("PI").
const TTabelaPI *VinculosPI(int ano) {
    // The base of the tables of 2025, 2024 and 2023, each derived from the one after it. An edit
    // here reaches those years too, unless the key is removed on the way.
    static const TTabelaPI t2026{
        {TFaixas("500, 502"), TFaixas("120, 150, 200, 215, 220, 300, 315, 999")},
        {TFaixas("501"), TFaixas("120, 150, 999")},
        {TFaixas("503"), TFaixas("999")},
        {TFaixas("540, 546"), TFaixas("215, 220, 230-232, 999")},
        {TFaixas("541, 542"), TFaixas("215, 220, 230, 999")},
        {TFaixas("543"), TFaixas("215, 220, 999")},
        {TFaixas("544, 545, 550-553, 569-576, 599"), TFaixas("999")},
        {TFaixas("600-605, 621, 622, 631-636, 659-662, 665, 669"), TFaixas("999")},
        {TFaixas("700-717"), TFaixas("999")},
        {TFaixas("718"), TFaixas("200, 215, 220, 999")},
        {TFaixas("719-722, 747-749"), TFaixas("999")},
        {TFaixas("750-753"), TFaixas("120, 999")},
        {TFaixas("754"), TFaixas("999")},
        {TFaixas("755, 756"), TFaixas("150, 999")},
        {TFaixas("757, 758"), TFaixas("999")},
        {TFaixas("759-761, 799"), TFaixas("120, 999")},
        {TFaixas("762"), TFaixas("999")},
        {TFaixas("800"), TFaixas("150, 999")},
        {TFaixas("801-804"), TFaixas("999")},
        Qualquer("860-863, 869, 898"),
        {TFaixas("880"), TFaixas("200, 215, 220, 300, 315, 999")},
        {TFaixas("899"), TFaixas("120, 999")},
    };
    // The earlier tables: the 2026 rows with the changes of each year, latest first.
    auto semChaves = [](TTabelaPI t, const char *chaves) {
        // Works on a copy, so the table passed in keeps its rows. A row that loses all its keys
        // stays in the list but can no longer match.
        for (TLinhaPI &l : t)
            l.Chaves = l.Chaves.Sem(chaves);
        return t;
    };
    static const TTabelaPI t2025 = [&] {
        // Sources 722 and 863 disappear for 2025, while 540 and 546 are taken out so that they can
        // return in a row of their own with 230 in place of 230-232. Removing them first leaves
        // each key in one row.
        TTabelaPI t = semChaves(t2026, "540, 546, 722, 863");
        t.prepend({TFaixas("540, 546"), TFaixas("215, 220, 230, 999")});
        return t;
    }();
    static const TTabelaPI t2024 = semChaves(t2025, "503, 545, 546, 747, 748, 762, 804");
    static const TTabelaPI t2023 = [&] {
        // Source 804 was removed on the way to 2024 and is put back here, so it is known in 2023
        // and 2025 but not in 2024.
        TTabelaPI t = semChaves(t2024, "720, 721");
        t.append({TFaixas("804"), TFaixas("999")});
        return t;
    }();
    // Stands by itself, so edits to the later tables do not touch it. Where a text is given, it
    // keeps its own order and punctuation: 1501 comes after 120, while a generated list would put
    // it last.
    static const TTabelaPI t2022{
        {TFaixas("500"),
         TFaixas("120, 200, 215, 220, 300, 315, 999, 1501"),
         false,
         {},
         "120, 1501, 200, 215, 220, 300, 315,999"},
        {TFaixas("501"), TFaixas("120, 150, 999")},
        {TFaixas("540, 541"), TFaixas("215, 220, 230, 999")},
        {TFaixas("542"), TFaixas("215, 220, 230, 999"), false, {}, "215, 220, 230 ou 999"},
        {TFaixas("543"), TFaixas("215, 220, 999"), false, {}, "215, 220 ou 999"},
        {TFaixas("544, 550-553, 569-576, 599"), TFaixas("999")},
        {TFaixas("600-604, 621, 622, 631-636, 659-661, 665, 669"), TFaixas("999")},
        {TFaixas("700-711, 715-717, 749"), TFaixas("999")},
        {TFaixas("718"), TFaixas("200, 215, 220, 999")},
        {TFaixas("750-753, 759, 761, 799, 899"), TFaixas("120, 999"), false, {}, "120,999"},
        {TFaixas("754, 757, 758, 801, 802"), TFaixas("999")},
        {TFaixas("755, 756, 800"), TFaixas("150, 999"), false, {}, "150,999"},
        Qualquer("860-862, 869, 898"),
        {TFaixas("880"),
         TFaixas("200, 215, 220, 300, 315, 999"),
         false,
         {},
         "200, 215, 220, 300, 315 ou 999"},
    };
    // Incomplete: of the tables of 2018 to 2021 and before 2018 only these rows are known.
    static const TTabelaPI t2018{
        {TFaixas("1"), TFaixas("100, 120, 135, 140, 150, 160, 170, 200, 215, 220, 300, 315, 340, 345, 400")},
        {TFaixas("115-119, 130, 140"), TFaixas("200")},
        {TFaixas("970, 980"), TFaixas("0"), false, {}, "000"},
    };
    // The accepted value is the number 0. The text "000" is needed because the generated list,
    // written here with width 1, would show a single 0.
    static const TTabelaPI t2019{
        {TFaixas("970, 980"), TFaixas("0"), false, {}, "000"},
    };
    static const TTabelaPI t2020{
        {TFaixas("971, 972, 979, 980"), TFaixas("0"), false, {}, "000"},
    };
    static const TTabelaPI tAntes{
        {TFaixas("1, 901"),
         TFaixas("100, 120, 130, 131, 200, 300, 340, 400, 500"),
         false,
         {},
         "100,120,130,131,200,300,340,400,500"},
    };
    // Has to come before the switch: its default branch would otherwise send exercises after 2025
    // to the oldest table.
    if (ano >= 2026)
        return &t2026;
    switch (ano) {
    case 2025:
        return &t2025;
    case 2024:
        return &t2024;
    case 2023:
        return &t2023;
    case 2022:
        return &t2022;
    // 2021 has no table of its own and shares the rows of 2020.
    case 2021:
    case 2020:
        return &t2020;
    case 2019:
        return &t2019;
    case 2018:
        return &t2018;
    // Reached by exercises before 2018. Every year thus gets a table, and the caller can use the
    // pointer without a null test.
    default:
        return &tAntes;
    }
}

QString Aspas(const QString &s) {
    return QLatin1Char('"') + s + QLatin1Char('"');
}

} // namespace

// Hands the pair to the rule of the client's state. INVALIDAVINCODIGOZERO has an effect for "SP"
// alone; the other rules do not receive it.
bool TRegrasCadastro::VALIDA_APLICACAO(const QString &VINGRUPO, const QString &VINCODIGO,
                                       bool INVALIDAVINCODIGOZERO) const {
    if (Uf("SP"))
        return AplicacaoSP(Exercicio(), VINGRUPO, VINCODIGO, INVALIDAVINCODIGOZERO);
    if (Uf("ES"))
        return AplicacaoES(VINGRUPO, VINCODIGO);
    if (Uf("RN"))
        return AplicacaoRN(Exercicio(), VINGRUPO, VINCODIGO);
    if (Uf("RR"))
        return AplicacaoRR(Exercicio(), VINGRUPO, VINCODIGO);
    // States without a rule accept everything, blank fields included, whereas each of the four
    // rules refuses a blank group or code.
    return true;
}

// Looks the complement up in the table of the exercise and asks its row about the source group. On
// refusal MSG names the complement and the list that the row supplies; on success MSG is left
// empty.
bool TRegrasCadastro::VALIDA_COMPL_FONTE_SAGRES_PI(const QString &FONGRUPO, const QString &FONRO,
                                                   QString &MSG, const QString &TIPO_ENTIDADE) const {
    MSG.clear();
    QString lista;
    QString fonro = FONRO;
    const int ano = Exercicio();
    bool ok = false;
    if (ano >= 2020) {
        // A blank complement is treated as zero, which every table from 2020 on accepts with any
        // source. The filled-in "0000" is also what a message would quote.
        if (Branco(fonro))
            fonro = QStringLiteral("0000");
        // The dereference relies on the year test above, since ComplementosPI gives null before
        // 2020. An unknown complement leaves the result false and the list empty.
        const TLinhaPI *linha = LinhaPI(*ComplementosPI(ano), StrToInt(fonro.trimmed()));
        if (linha) {
            if (linha->TipoEntidade) {
                // Entity type 8 and the other types have separate exclusions. With complement 3101
                // in 2025, source 800 is accepted for type 8 and refused for type 1, while source
                // 500 gives the opposite answers.
                static const TFaixas excluidos8("500, 501, 749, 755, 756, 799, 899"),
                    excluidosOutros("800, 801");
                const TFaixas &excluidos =
                    StrToInt(TIPO_ENTIDADE.trimmed()) == 8 ? excluidos8 : excluidosOutros;
                ok = !excluidos.Contem(StrToInt(FONGRUPO.trimmed()));
                lista = QStringLiteral("Todas as fontes, exceto: ") + Aspas(FormaSimples(excluidos, 3));
            } else if (linha->Todos) {
                // Without exceptions the source is not even converted, so its text does not matter
                // there. With them, complement 9999 in 2022 accepts source 500 and refuses 800.
                ok = linha->Exceto.Vazia() || !linha->Exceto.Contem(StrToInt(FONGRUPO.trimmed()));
                lista =
                    Aspas(*linha->Texto ? QString::fromUtf8(linha->Texto) : FormaSimples(linha->Exceto, 3));
            } else {
                // Complement 7004 in 2024, for example, accepts source 753 and nothing else.
                ok = linha->Aceitos.Contem(StrToInt(FONGRUPO.trimmed()));
                lista =
                    Aspas(*linha->Texto ? QString::fromUtf8(linha->Texto) : FormaSimples(linha->Aceitos, 3));
            }
        }
    }
    // Before 2020 no table exists: no complement is known to be allowed.
    if (!ok)
        MSG = QStringLiteral("Conforme tabela auxiliar do SAGRES as possíveis combinações corretas para o "
                             "complemento de fonte ") +
              Aspas(fonro) + QStringLiteral(" seriam apenas as Fontes ") + lista;
    return ok;
}

// Uses the source group as the key and checks the link group against its row. MSG is emptied at
// the start and filled on each refusal.
bool TRegrasCadastro::VALIDA_VINGRUPO_SAGRES_PI(const QString &FONGRUPO, const QString &VINGRUPO,
                                                QString &MSG) const {
    MSG.clear();
    // A blank link group is refused before either field is converted, with a message of its own
    // that quotes the source.
    if (Branco(VINGRUPO)) {
        MSG = QStringLiteral("Fonte de recurso ") + Aspas(FONGRUPO) +
              QStringLiteral(" inválido para o SAGRES!");
        return false;
    }
    const int grupo = StrToInt(FONGRUPO.trimmed());
    const int vinculo = StrToInt(VINGRUPO.trimmed());
    QString lista;
    bool ok = false;
    // A source without a row is refused, and the message then ends without a list.
    if (const TLinhaPI *linha = LinhaPI(*VinculosPI(Exercicio()), grupo)) {
        if (linha->Todos) {
            // Exceto is not consulted here, so an exception added to one of these rows would have
            // no effect on link groups.
            ok = true;
        } else {
            // Source 540 with link group 231 passes in 2026, whose row holds 230-232, and is
            // refused in 2025, whose row holds 230 alone.
            ok = linha->Aceitos.Contem(vinculo);
            // Width 1 means no zero padding, unlike the width of 3 used for the sources in the
            // complement rule.
            lista = Aspas(*linha->Texto ? QString::fromUtf8(linha->Texto) : FormaSimples(linha->Aceitos, 1));
        }
    }
    if (!ok)
        MSG = QStringLiteral(
                  "Conforme tabela auxiliar do SAGRES as possíveis combinações corretas para a Fonte ") +
              Aspas(FONGRUPO) + QStringLiteral(" seriam apenas os grupos de código de aplicação ") + lista;
    return ok;
}
