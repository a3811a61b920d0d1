// The source-complement choices: which complements the rules offer for an input, and how each kind of
// choice component is loaded with them.
#include "chart_of_accounts/ui/ComplementoFontePCASP.h"
#include "chart_of_accounts/PCASPComplementoFonte.h"
#include "chart_of_accounts/TPCASP.h"
#include "foundation/data/ClientDataSet.h"
#include "foundation/ui/DataSetTableModel.h"
#include "support/FakePCASPDataAccess.h"

#include <QLabel>
#include <QTableView>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// The display texts as the court publishes them (en dashes, trailing blanks).
const QString T0000 = QStringLiteral("0000-Não se Aplica");
const QString T1001 =
    QStringLiteral("1001-Identificação das despesas com manutenção e desenvolvimento do ensino");
const QString T1002 =
    QStringLiteral("1002-Identificação das despesas com ações e serviços públicos de saúde");
const QString T1010 = QStringLiteral("1010-Identificação das despesas custeadas com os recursos decorrentes "
                                     "da postergação do pgto. da dívida com "
                                     "a União em razão de calamidade pública.");
const QString T1070 = QStringLiteral("1070-Identificação do percentual aplicado no pagamento da remuneração "
                                     "dos profissionais da educação básica "
                                     "em efetivo exercício");
const QString T1071 = QStringLiteral("1071-Identificação do percentual aplicado na criação de matrículas em "
                                     "tempo integral na educação básica em "
                                     "efetivo exercício");
const QString T1072 = QStringLiteral(
    "1072-Identificação do percentual aplicado simultaneamente na remuneração dos profissionais da educação "
    "básica em efetivo exercício e na criação de matrículas em tempo integral na educação básica");
const QString T2211 = QStringLiteral("2211-Benefícios previdenciários -Militares SPSM.");
const QString T3101 =
    QStringLiteral("3101-Identificação das transferências da União para enfrentamento à calamidade pública.");
const QString T3110 = QStringLiteral("3110-Transf.União Emenda Parlam. individual");
const QString T5001 = QStringLiteral("5001-Identificação das receitas de compensação de precatórios com dívida "
                                     "ativa - Art. 105 ADCT - CF, de 1988.");
// Comparisons against this list are exact, so the blank at the end of 2304 and 2309 and the en
// dash before "Propag" must stay. Trimming them would fail both the 2025 expense case and the
// check of the PROPAG group in the data file.
const QStringList Propag = {
    QStringLiteral("2301-Identificação das despesas com implementação e expansão de matrículas da educação "
                   "profissional técnica de nível médio – Propag"),
    QStringLiteral("2302-Identificação dos investimentos em infraestrutura para universalização do ensino "
                   "infantil – Propag"),
    QStringLiteral(
        "2303-Identificação dos investimentos em infraestrutura para universalização da educação em "
        "tempo integral – Propag"),
    QStringLiteral("2304-Identificação dos investimentos em adaptação às mudanças climáticas – Propag "),
    QStringLiteral("2305-Identificação dos investimentos em universidades estaduais – Propag"),
    QStringLiteral("2306-Identificação dos investimentos em saneamento – Propag"),
    QStringLiteral("2307-Identificação dos investimentos em habitação – Propag"),
    QStringLiteral("2308-Identificação dos investimentos em transportes – Propag"),
    QStringLiteral("2309-Identificação dos investimentos em segurança pública – Propag "),
};
// The order is the order in which the rules must offer the entries. This constant reads T3110, so
// it has to stay below it: constants of one source file are initialised from top to bottom.
const QStringList Uniao = {T3110,
                           QStringLiteral("3111-Transf.União Emenda Parlam. individual-Calamidade Pública"),
                           QStringLiteral("3120-Transf.União Emenda Parlam. bancada"),
                           QStringLiteral("3121-Transf.União Emenda Parlam. bancada-Calamidade Pública")};
// From 2025 the Union's amendments gain 3130 and 3140 after the first four. Cases of 2022 and 2024
// expect the shorter list, so the exercise of a case decides which of the two it must use.
const QStringList Uniao2025 = Uniao + QStringList{QStringLiteral("3130-Transf.União Emenda Parlam. comissão"),
                                                  QStringLiteral("3140-Transf.União Emenda Parlam. relator")};
// The text of 3211 is not the same everywhere: the full revenue rules put " - " before
// "Calamidade", the simple operation a bare "-". The separator goes through fromLatin1, so it must
// be a Latin-1 character; an en dash would not survive.
QStringList Estado(const char *sep3211) {
    return {QStringLiteral("3210-Transf.Estados Emenda Parlam. individual"),
            QStringLiteral("3211-Transf.Estados Emenda Parlam. individual") + QString::fromLatin1(sep3211) +
                QStringLiteral("Calamidade Pública"),
            QStringLiteral("3220-Transf.Estados Emenda Parlam. bancada"),
            QStringLiteral("3221-Transf.Estados Emenda Parlam. bancada-Calamidade Pública")};
}
// The two 1xxx texts have an en dash before "Fundo", the two 2xxx texts a plain hyphen. The
// difference is hard to see on screen, but an exact comparison fails if one is put in place of the
// other.
const QString B1111 = QStringLiteral(
    "1111-Benefícios previdenciários - Poder Executivo – Fundo em Capitalização (Plano Previdenciário)");
const QString B1121 = QStringLiteral(
    "1121-Benefícios previdenciários - Poder Legislativo – Fundo em Capitalização (Plano Previdenciário)");
const QString B2111 = QStringLiteral(
    "2111-Benefícios previdenciários - Poder Executivo - Fundo em Repartição (Plano Financeiro)");
const QString B2121 = QStringLiteral(
    "2121-Benefícios previdenciários - Poder Legislativo - Fundo em Repartição (Plano Financeiro)");
const QStringList Previdencia = {B1111, B1121, B2111, B2121};
// Used for the exercise 2021. Codes 1111 and 1121 carry other texts here than in B1111 and B1121,
// and 0000 closes the list instead of opening it, so neither the texts nor the order can be shared
// with the later lists.
const QStringList AntigaCapitalizacao = {
    QStringLiteral("1111-Plano Previdênciario - Poder Executivo"),
    QStringLiteral("1121-Plano Previdênciario - Poder Legislativo"),
    QStringLiteral("1123-Plano Previdênciario - Tribunal de Contas dos Municípios"), T0000};
const QStringList Trio = {T0000, T3110, QStringLiteral("3120-Transf.União Emenda Parlam. bancada")};

// One row of input and expected output. It is filled by position, and all the text inputs have the
// same type, so exchanging two of them compiles without a word and merely tests another input.
struct TCaso {
    const char *exercicio, *estado, *tipo, *fonte, *funcao, *natureza;
    int tipoEntidade;
    // Expected display texts, matched by position with the codes in valores: the first text
    // belongs to the first code, and so on.
    QStringList textos;
    // Codes without leading zeros, so 0000 is written "0". An empty string stands for an empty
    // list, not for a list with one empty code.
    const char *valores; // joined by ','
    // Not the same as "the list has entries". From 2022 a list holding just 0000 answers false,
    // while 0000 with 1010 answers true. In 2021 the single entry 3110 is enough for true.
    bool resultado;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of TCaso.
// It prints the inputs alone, which is enough to tell which row failed; the expected texts would
// swamp the message.
void PrintTo(const TCaso &c, std::ostream *os) {
    *os << c.exercicio << ' ' << c.estado << ' ' << c.tipo << ' ' << c.fonte << ' ' << c.funcao << ' '
        << c.natureza << ' ' << c.tipoEntidade;
}

// The target takes the source before the kind, whereas TCaso has the kind before the source. Both
// are strings, so copying the fields in the order of TCaso would compile and swap them: "R" would
// arrive as the source.
pcasp::TEntradaComplemento Entrada(const TCaso &c) {
    return {QString::fromLatin1(c.exercicio),
            QString::fromLatin1(c.estado),
            QString::fromLatin1(c.fonte),
            QString::fromLatin1(c.tipo),
            QString::fromLatin1(c.funcao),
            QString::fromLatin1(c.natureza),
            c.tipoEntidade};
}

// Splitting an empty string in Qt gives a list with one empty element, which would never equal an
// empty result, hence the separate branch. "0,1010" becomes the two entries "0" and "1010".
QStringList Valores(const char *v) {
    return *v ? QString::fromLatin1(v).split(QLatin1Char(',')) : QStringList();
}

// The ASSERT leaves this function before an empty optional is dereferenced. It needs a void return
// type for that, and it ends this helper alone: the calling test goes on with its next statement.
void Conferir(const std::optional<pcasp::TListasComplemento> &l, const TCaso &c) {
    ASSERT_TRUE(l.has_value());
    EXPECT_EQ(l->Textos, c.textos);
    EXPECT_EQ(l->Valores, Valores(c.valores));
    EXPECT_EQ(l->Resultado, c.resultado);
}

class ComplementoFonte : public ::testing::TestWithParam<TCaso> {};

// Each row goes through two routes: the free function, whose texts, codes and answer are all
// compared, and the rules object, where a string list can show just the codes and the answer.
TEST_P(ComplementoFonte, OffersTheRulesComplementsInOrder) {
    const TCaso c = GetParam();
    Conferir(pcasp::ComplementosFonte(Entrada(c)), c);
    // The rules object loads the value list into a string list.
    TPCASP regras(QString::fromLatin1(c.estado), QString::fromLatin1(c.exercicio),
                  std::make_shared<TFakePCASPDataAccess>(), -1);
    // The old entry proves that loading replaces the content. For rows with no complements the
    // list must end up empty, so "velho" has to be gone there too.
    QStringList alvo{QStringLiteral("velho")};
    EXPECT_EQ(regras.PreencherComplementoFonte(&alvo, QString::fromLatin1(c.fonte),
                                               QString::fromLatin1(c.tipo), QString::fromLatin1(c.funcao),
                                               QString::fromLatin1(c.natureza), c.tipoEntidade),
              c.resultado);
    EXPECT_EQ(alvo, Valores(c.valores));
}

// Tests are named by their index, so inserting a row renumbers those after it. Many rows come in
// pairs differing in one input, to pin a boundary. Source 1.540.0000 with nature 1.3.2.1.01 gives
// 0,1070 in 2024 but 0,1070,1070 in 2025: the repeated code is expected, and removing duplicates
// would break the row. Likewise 1.722.0000 as an expense gives nothing in 2024 and nine entries in
// 2025.
INSTANTIATE_TEST_SUITE_P(
    Casos, ComplementoFonte,
    ::testing::Values(
        // Before 2022: the first case that holds; the kind is not read.
        TCaso{"2021", "GO", "R", "1.410.0000", "", "", 1, AntigaCapitalizacao, "1111,1121,1123,0", true},
        TCaso{"2021",
              "GO",
              "D",
              "1.420.0000",
              "",
              "",
              1,
              {QStringLiteral("2111-Plano Financeiro - Poder Executivo"),
               QStringLiteral("2121-Plano Financeiro - Poder Legislativo"),
               QStringLiteral("2123-Plano Financeiro - Tribunal de Contas dos Municípios"), T0000},
              "2111,2121,2123,0",
              true},
        TCaso{"2021", "GO", "R", "1.550.0000", "", "", 1, {T3110}, "3110", true},
        TCaso{"2020", "RS", "R", "1.200.0000", "", "", 1, Trio, "0,3110,3120", true},
        TCaso{"2021", "GO", "D", "1.970.0000", "", "", 1, {}, "", false},
        TCaso{"2021", "GO", "X", "1.500.0000", "", "", 1, Trio, "0,3110,3120", true},
        // From 2022: the opening entry does not count.
        TCaso{"2024", "GO", "R", "1.500.0000", "", "1.7.1.1.00.0.0", 1, {T0000, T1010}, "0,1010", true},
        TCaso{"2024", "GO", "R", "1.540.0000", "", "1.3.2.1.01.0.0", 1, {T0000, T1070}, "0,1070", true},
        TCaso{"2025",
              "GO",
              "R",
              "1.540.0000",
              "",
              "1.3.2.1.01.0.0",
              1,
              {T0000, T1070, T1070},
              "0,1070,1070",
              true},
        TCaso{"2025", "GO", "D", "1.722.0000", "", "", 1, Propag,
              "2301,2302,2303,2304,2305,2306,2307,2308,2309", true},
        TCaso{"2024", "GO", "D", "1.722.0000", "", "", 1, {}, "", false},
        TCaso{"2025", "GO", "Z", "1.500.0000", "12", "1.1.1.2", 1, {}, "", false},
        TCaso{"2025", "GO", "r", "1.500.0000", "12", "1.1.1.2", 1, {}, "", false},
        TCaso{"2026",
              "GO",
              "D",
              "1.546.0000",
              "",
              "",
              1,
              {T0000, T1070, T1071, T1072},
              "0,1070,1071,1072",
              true},
        // Expense of the pension fund in education: D5, D11, D15, D16.
        TCaso{"2024",
              "GO",
              "D",
              "1.500.0000",
              "12",
              "",
              8,
              {T0000, T1001, T1010, B1111, B1121, B2111, B2121},
              "0,1001,1010,1111,1121,2111,2121",
              true},
        TCaso{"2024", "GO", "D", "1.500.0000", "10", "", 1, {T0000, T1002, T1010}, "0,1002,1010", true},
        TCaso{"2025", "GO", "D", "1.802.0000", "", "", 1, QStringList{T0000, T2211} + Previdencia,
              "0,2211,1111,1121,2111,2121", true},
        TCaso{"2025", "GO", "D", "1.600.0000", "", "", 1, QStringList{T0000, T3101} + Uniao2025,
              "0,3101,3110,3111,3120,3121,3130,3140", true},
        // R16 takes its first case: education and health, not the funded pair; R20 still adds its pair.
        TCaso{"2025",
              "GO",
              "R",
              "1.500.0000",
              "",
              "1.1.1.2.50.0.1",
              8,
              {T0000, T1001, T1002, T1010, B2111, B2121},
              "0,1001,1002,1010,2111,2121",
              true},
        TCaso{"2024", "GO", "R", "1.718.0000", "", "1.7.1.9.61.0.0", 1, {T0000, T1001}, "0,1001", true},
        // Amendments: the Union's from the revenue nature, the State's with its revenue spelling of 3211.
        TCaso{"2025", "GO", "R", "1.706.0000", "", "2.4.2.1.50.0.0", 1, QStringList{T0000, T3101} + Uniao2025,
              "0,3101,3110,3111,3120,3121,3130,3140", true},
        TCaso{"2023", "GO", "R", "1.621.0000", "", "2.4.2.1.50.0.0", 1, QStringList{T0000} + Estado(" - "),
              "0,3210,3211,3220,3221", true},
        TCaso{"2022", "GO", "R", "1.600.0000", "", "1.7.1.1.00.0.0", 1, QStringList{T0000} + Uniao,
              "0,3110,3111,3120,3121", true},
        TCaso{"2024", "MS", "R", "1.660.0000", "", "1.9.2.2.01.1.1", 1, {T0000, T3110}, "0,3110", true},
        TCaso{"2024", "GO", "R", "1.660.0000", "", "1.9.2.2.01.1.1", 1, {T0000}, "0", false},
        // The rules bound to a state, an exercise or one revenue nature.
        TCaso{"2024", "MS", "R", "1.500.0000", "", "1.9.2.2.99.0.1", 1, {T0000, T1002, T1010}, "0,1002,1010",
              true},
        TCaso{"2024", "GO", "R", "1.500.0000", "", "1.9.2.2.99.0.1", 1, {T0000, T1010}, "0,1010", true},
        TCaso{"2025", "RN", "R", "1.500.0000", "", "1.9.2.2.99.0.0", 1, {T0000, T1002, T1010}, "0,1002,1010",
              true},
        TCaso{"2024", "RN", "R", "1.500.0000", "", "1.9.2.2.99.0.0", 1, {T0000, T1010}, "0,1010", true},
        TCaso{"2025", "MS", "R", "1.602.0000", "", "1.9.2.2.01.1.1", 1, QStringList{T0000, T3101} + Uniao2025,
              "0,3101,3110,3111,3120,3121,3130,3140", true},
        TCaso{"2025", "GO", "R", "1.602.0000", "", "1.9.2.2.01.1.1", 1, {T0000}, "0", false},
        TCaso{"2025", "GO", "R", "1.545.0000", "", "1.7.1.5.00.0.0", 1, {T0000, T5001}, "0,5001", true},
        TCaso{"2024", "GO", "R", "1.545.0000", "", "1.7.1.5.00.0.0", 1, {T0000}, "0", false},
        // 3101 leaves out the nature 1.3.2.1.04; the Union's amendments still apply to it.
        TCaso{"2024", "GO", "R", "1.600.0000", "", "1.3.2.1.04.0.0", 1, QStringList{T0000} + Uniao,
              "0,3110,3111,3120,3121", true},
        TCaso{"2024", "GO", "R", "1.600.0000", "", "1.3.2.1.01.0.0", 1, QStringList{T0000, T3101} + Uniao,
              "0,3101,3110,3111,3120,3121", true}),
    [](const ::testing::TestParamInfo<TCaso> &i) { return std::to_string(i.index); });

TEST(ComplementoFonteSimples, OffersTheWiderPensionListsAndNeverReadsTheNature) {
    // Kind, function and nature are passed empty, so the results below cannot depend on them. The
    // state is fixed to GO here; changing the state in a row of the table has no effect on the
    // call.
    auto simples = [](const char *ano, const char *fonte, int tipoEntidade) {
        return pcasp::ComplementosFonteSimples({QString::fromLatin1(ano),
                                                QStringLiteral("GO"),
                                                QString::fromLatin1(fonte),
                                                {},
                                                {},
                                                {},
                                                tipoEntidade});
    };
    // Source 1.546.0000 shows the change of exercise: 1070 in 2025 gives way to 1071 and 1072 in
    // 2026, with the amendments after it unchanged. The 2021 row expects lists that are present
    // but empty, which is a different answer from the empty optional given for an empty source.
    const std::initializer_list<TCaso> casos = {
        TCaso{"2026", "GO", "", "1.546.0000", "", "", 1,
              QStringList{T0000, T1071, T1072} + Uniao2025 + Estado("-"),
              "0,1071,1072,3110,3111,3120,3121,3130,3140,3210,3211,3220,3221", true},
        TCaso{"2025", "GO", "", "1.546.0000", "", "", 1, QStringList{T0000, T1070} + Uniao2025 + Estado("-"),
              "0,1070,3110,3111,3120,3121,3130,3140,3210,3211,3220,3221", true},
        TCaso{"2025", "GO", "", "1.804.0000", "", "", 1, QStringList{T0000} + Previdencia,
              "0,1111,1121,2111,2121", true},
        TCaso{"2025", "GO", "", "1.722.0000", "", "", 1, {T0000}, "0", false},
        TCaso{"2021", "GO", "", "1.500.0000", "", "", 1, {}, "", false},
    };
    for (const TCaso &c : casos) {
        // Failures are reported at the lines inside Conferir, which are the same for all rows; the
        // trace adds the exercise and source that tell them apart.
        SCOPED_TRACE(std::string(c.exercicio) + " " + c.fonte);
        Conferir(simples(c.exercicio, c.fonte, c.tipoEntidade), c);
    }
    // The funded-plan list of ten.
    const auto dez = simples("2024", "1.800.0000", 1);
    ASSERT_TRUE(dez.has_value());
    // Eleven codes: 0 and then the ten of the plan, from 1111 to 1151.
    EXPECT_EQ(dez->Valores, Valores("0,1111,1121,1122,1123,1124,1125,1131,1132,1141,1151"));
    // Index 10 is the eleventh and last text. With value() a shorter list yields an empty string
    // and a failed comparison, where at() would stop the program.
    EXPECT_EQ(
        dez->Textos.value(10),
        QStringLiteral("1151-Benefícios previdenciários - Defensoria Pública - Fundo em Capitalização (Plano "
                       "Previdenciário)"));
    // The pension fund's own sources take both lists of ten.
    const auto fundo = simples("2024", "1.501.0000", 8);
    ASSERT_TRUE(fundo.has_value());
    EXPECT_EQ(fundo->Valores.mid(0, 4), Valores("0,1010,3202,1111"));
    // 0, 1010 and 3202 take one place each and the two pension lists ten each, 23 in all. The
    // first list therefore starts at index 3, which is why the fourth code checked above is 1111.
    EXPECT_EQ(fundo->Valores.size(), 1 + 1 + 1 + 10 + 10);
    EXPECT_EQ(fundo->Valores.last(), QStringLiteral("2151"));
}

// Two outcomes must be kept apart. An empty optional means that no source was given, and the
// component is left alone; empty lists mean that the rules offer nothing, and the component is
// cleared.
TEST(ComplementoFonte, EmptySourceAnswersNothingAndLeavesTheComponent) {
    // Dots and blanks do not count as content, so a source mask with no digits typed in is as
    // empty as "".
    for (const char *fonte : {"", " . . ", "..."}) {
        EXPECT_FALSE(
            pcasp::ComplementosFonte({"2025", "GO", QString::fromLatin1(fonte), "R", "", "", 1}).has_value());
        EXPECT_FALSE(
            pcasp::ComplementosFonteSimples({"2025", "GO", QString::fromLatin1(fonte), "", "", "", 1})
                .has_value());
    }
    TPCASP regras(QStringLiteral("GO"), QStringLiteral("2025"), std::make_shared<TFakePCASPDataAccess>(), -1);
    QStringList alvo{QStringLiteral("velho")};
    EXPECT_FALSE(regras.PreencherComplementoFonte(&alvo, QStringLiteral(" "), "R", "", "", 1));
    // The old entry must survive, the reverse of the parameterised test, where a source with no
    // complements empties the same kind of list.
    EXPECT_EQ(alvo, QStringList{QStringLiteral("velho")});
}

// The counts pin the content of the data, so adding or removing a source or complement there has
// to be matched by a change of the number here.
TEST(ComplementoFonte, DataFileHoldsThePartsTablesAndLists) {
    const auto &d = pcasp::TDadosComplementos::Padrao();
    EXPECT_EQ(d.Complementos.size(), 31);
    EXPECT_EQ(d.Fontes.value("X3110R").size(), 49);
    EXPECT_EQ(d.Fontes.value("X3210R").size(), 59);
    EXPECT_EQ(d.Fontes.value("X3110D").size(), 51);
    EXPECT_EQ(d.Fontes.value("X3110S").size(), 48);
    // Written as a sum to show its relation to X3210R: 59 sources, two more and three fewer, give
    // 58.
    EXPECT_EQ(d.Fontes.value("X3210S").size(), 59 + 2 - 3);
    // Size alone would not notice one source exchanged for another, so one that must be absent and
    // one that must be present are checked by name.
    EXPECT_FALSE(d.Fontes.value("X3110S").contains("546"));
    EXPECT_TRUE(d.Fontes.value("X3110S").contains("863"));
    EXPECT_EQ(d.Fontes.value("L3101D").size(), 16);
    // The group comes out as full display texts in order, not as codes, so this also covers the
    // text of each of its entries.
    EXPECT_EQ(d.Grupos.value("PROPAG"), Propag);
    EXPECT_TRUE(d.Texto("2304").endsWith(QStringLiteral(" – Propag ")));
    EXPECT_TRUE(d.Texto("2309").endsWith(QStringLiteral(" – Propag ")));
    EXPECT_EQ(d.Texto("2304").count(QChar(0x2013)), 1); // one en dash
    EXPECT_EQ(d.Texto("2211"), T2211);
    // Three inputs the reader must reject instead of loading in part: a group naming a code that
    // the input does not define, a source list referring to an undefined list, and a complement
    // whose text starts with another code than its own.
    EXPECT_THROW(pcasp::TDadosComplementos::Ler("GRUPO;X;9999"), EZuvError);
    EXPECT_THROW(pcasp::TDadosComplementos::Ler("FONTES;L;@NADA"), EZuvError);
    EXPECT_THROW(pcasp::TDadosComplementos::Ler("COMPLEMENTO;1001;1002-outro"), EZuvError);
}

// The choice components, each loaded by both operations on the offscreen platform.
class AlvosComplemento : public ::testing::Test {
protected:
    // The adapters for the interface components have to be registered before a component can be
    // loaded. This runs before each test, so the registration is repeated within one process.
    void SetUp() override { RegistrarComplementoFontePCASP(); }
    // 2024 revenue 1.7.1.1 with source 500: "0000-Não se Aplica" and 1010; the simple operation adds 1001,
    // 1002.
    bool Completa(const TAlvoComplementoPCASP &alvo) {
        return regras.PreencherComplementoFonte(alvo, "1.500.0000", "R", "", "1.7.1.1.00.0.0", 1);
    }
    // Takes neither kind nor nature. State and exercise come from the rules object, so both
    // helpers work on GO in 2024.
    bool Simples(const TAlvoComplementoPCASP &alvo) {
        return regras.PreencherComplementoFonteSimples(alvo, "1.500.0000", 1);
    }
    static QStringList Itens(const QComboBox &c) {
        QStringList r;
        for (int i = 0; i < c.count(); ++i)
            r << c.itemText(i);
        return r;
    }
    // A grid over an empty dataset with these text fields, a pick list of "A" on the column `comLista`.
    static void Grade(QTableView &grid, TClientDataSet &ds, const QStringList &campos,
                      const QString &comLista) {
        for (const QString &c : campos)
            ds.AddFieldDef(c, TFieldType::ftString, 200);
        ds.CreateDataSet();
        TDataSetTableModel::Ligar(&grid, &ds);
        // With true the column gets a pick list if it has none; the tests pass false to look
        // without creating, and then a column without one gives null.
        ListaEscolhaColuna(&grid, comLista, true)->PickList = QStringList{QStringLiteral("A")};
    }
    const QStringList completa{T0000, T1010};
    // 1001 and 1002 follow 1010, so the order is that of the rules and not numeric. Sorting the
    // codes would break the comparison.
    const QStringList simples{T0000, T1010, T1001, T1002};
    TPCASP regras{QStringLiteral("GO"), QStringLiteral("2024"), std::make_shared<TFakePCASPDataAccess>(), -1};
};

TEST_F(AlvosComplemento, ComboWithValuesShowsTheTextsAndKeepsTheValuesAsItemData) {
    TComboValores combo;
    // The old item has both a text and a value, so a leftover of either would show up in the
    // comparisons.
    combo.addItem(QStringLiteral("velho"), QStringLiteral("9"));
    EXPECT_TRUE(Completa(&combo));
    EXPECT_EQ(Itens(combo), completa);
    EXPECT_EQ(combo.Valores(), Valores("0,1010"));
    // Loading the same combo again must replace the two items by four, not append to make six.
    EXPECT_TRUE(Simples(&combo));
    EXPECT_EQ(Itens(combo), simples);
    EXPECT_EQ(combo.Valores(), Valores("0,1010,1001,1002"));
}

TEST_F(AlvosComplemento, BoundComboShowsTheFieldsValueAndWritesTheChosenOne) {
    TClientDataSet ds;
    ds.AddFieldDef(QStringLiteral("COMPFR_STN"), TFieldType::ftString, 4);
    ds.CreateDataSet();
    ds.Append();
    // The field holds the code and the combo shows the text, so a stored "1010" must appear as
    // T1010 once the items are loaded.
    ds.FieldByName(QStringLiteral("COMPFR_STN")).SetAsString(QStringLiteral("1010"));
    ds.Post();
    TDBComboValores combo;
    // The field is linked while the combo still has no items, so it is the load that has to select
    // the item for the stored value.
    combo.LigarCampo(&ds, QStringLiteral("COMPFR_STN"));
    EXPECT_TRUE(Completa(&combo));
    EXPECT_EQ(Itens(combo), completa);
    EXPECT_EQ(combo.currentText(), T1010);
    EXPECT_TRUE(Simples(&combo));
    EXPECT_EQ(combo.Valores(), Valores("0,1010,1001,1002"));
    ds.Edit();
    // Stands for the user's choice. Emitting the signal does not itself move the current index, so
    // the handler has to go by the index it receives: 2 is the third of 0, 1010, 1001 and 1002.
    // The row is put in edit mode first and posted afterwards, so that the value read back is the
    // stored one.
    emit combo.activated(2);
    ds.Post();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("COMPFR_STN")).AsString(), QStringLiteral("1001"));
}

TEST_F(AlvosComplemento, PlainComboIsLoadedByTheSimpleOperationOnly) {
    QComboBox combo;
    combo.addItem(QStringLiteral("velho"));
    // True although nothing is loaded, because the rules do offer complements for this input.
    EXPECT_TRUE(Completa(&combo));
    EXPECT_EQ(Itens(combo), QStringList{QStringLiteral("velho")});
    EXPECT_TRUE(Simples(&combo));
    EXPECT_EQ(Itens(combo), simples);
    // The items carry text alone; a caller cannot get the code from the item data of a plain
    // combo.
    EXPECT_FALSE(combo.itemData(1).isValid());
}

TEST_F(AlvosComplemento, GridColumnPickListByFieldName) {
    TClientDataSet ds;
    QTableView grid;
    // One field name is in lower case on purpose: it must match DESC_COMPFR_STN regardless of
    // case. It also stands before COMPFR_STN, which makes it the one the full operation picks.
    Grade(grid, ds, {"CODIGO", "desc_compfr_stn", "COMPFR_STN"}, "CODIGO");
    // The full operation takes the first of the two names, in the grid's order.
    EXPECT_TRUE(Completa(&grid));
    EXPECT_EQ(ListaEscolhaColuna(&grid, QStringLiteral("DESC_COMPFR_STN"), false)->PickList, completa);
    // Null shows that the second matching column was not even given a pick list.
    EXPECT_EQ(ListaEscolhaColuna(&grid, QStringLiteral("COMPFR_STN"), false), nullptr);
    // The simple one takes only COMPFR_STN.
    EXPECT_TRUE(Simples(&grid));
    EXPECT_EQ(ListaEscolhaColuna(&grid, QStringLiteral("COMPFR_STN"), false)->PickList, simples);
    // The second load writes to another column, so the list from the first load must still be
    // there.
    EXPECT_EQ(ListaEscolhaColuna(&grid, QStringLiteral("DESC_COMPFR_STN"), false)->PickList, completa);
    EXPECT_EQ(ListaEscolhaColuna(&grid, QStringLiteral("CODIGO"), false)->PickList,
              QStringList{QStringLiteral("A")});
}

TEST_F(AlvosComplemento, GridWithoutTheColumnKeepsItsPickListsAndStillAnswers) {
    TClientDataSet ds;
    QTableView grid;
    // COMPFR is the beginning of the wanted name, which must not be enough for a match.
    Grade(grid, ds, {"CODIGO", "COMPFR"}, "COMPFR");
    EXPECT_TRUE(Completa(&grid));
    EXPECT_TRUE(Simples(&grid));
    // For this source the answer is false, which shows that a grid without the column still passes
    // on what the rules say, and its pick lists stay as they were.
    EXPECT_FALSE(regras.PreencherComplementoFonteSimples(&grid, "1.722.0000", 1));
    EXPECT_EQ(ListaEscolhaColuna(&grid, QStringLiteral("COMPFR"), false)->PickList,
              QStringList{QStringLiteral("A")});
    EXPECT_EQ(ListaEscolhaColuna(&grid, QStringLiteral("CODIGO"), false), nullptr);
}

TEST_F(AlvosComplemento, StringListTakesTheValuesOfTheFullOperationOnly) {
    QStringList lista{QStringLiteral("velho")};
    EXPECT_TRUE(Completa(&lista));
    EXPECT_EQ(lista, Valores("0,1010"));
    EXPECT_TRUE(Simples(&lista));
    // Had the simple operation loaded the list, it would now hold four codes; the two from the
    // full operation remain.
    EXPECT_EQ(lista, Valores("0,1010"));
}

TEST_F(AlvosComplemento, OtherTargetsStayAsTheyWere) {
    QLabel rotulo(QStringLiteral("velho"));
    EXPECT_TRUE(Completa(&rotulo));
    EXPECT_TRUE(Simples(&rotulo));
    EXPECT_EQ(rotulo.text(), QStringLiteral("velho"));
    EXPECT_TRUE(Completa(nullptr));
    // The casts choose the pointer type, so a null component and a null string list are both
    // tried. Neither may be dereferenced, and the answer is still that of the rules.
    EXPECT_TRUE(Simples(static_cast<QObject *>(nullptr)));
    EXPECT_TRUE(Simples(static_cast<QStringList *>(nullptr)));
}

// The kind "X" gives empty lists, not an empty optional, so the old item is removed and the answer
// is false.
TEST_F(AlvosComplemento, AKindOtherThanRevenueOrExpenseClearsTheComponent) {
    TComboValores combo;
    combo.addItem(QStringLiteral("velho"), QStringLiteral("9"));
    EXPECT_FALSE(regras.PreencherComplementoFonte(&combo, "1.500.0000", "X", "12", "1.1.1.2", 1));
    EXPECT_EQ(combo.count(), 0);
}
// A component that refuses the lists: the failure is swallowed and the answer is false.
class TAdaptadorRecusa : public pcasp::IAdaptadorComplementoPCASP {
public:
    // Returning false tells that the component is not one this adapter handles. It throws for
    // timers alone, so its registration does not disturb the components used in the other tests.
    bool Carregar(QObject *c, const pcasp::TListasComplemento &, pcasp::TOperacaoComplemento) override {
        if (!qobject_cast<QTimer *>(c))
            return false;
        throw EZuvError(QStringLiteral("recusado"));
    }
};

TEST_F(AlvosComplemento, AComponentThatRefusesTheListsAnswersFalse) {
    // Nothing here takes the adapter out again, so it stays registered for the rest of the
    // process. Being static, the same instance is used if the test is repeated.
    static const auto recusa = std::make_shared<TAdaptadorRecusa>();
    pcasp::RegistrarAdaptadorComplementoPCASP(recusa);
    QTimer t;
    // The same input answers true for other targets, so false here can come only from the refusal;
    // the exception itself must not reach the caller.
    EXPECT_FALSE(Completa(&t));
    EXPECT_FALSE(Simples(&t));
    // Other components are not affected by it.
    QStringList lista;
    EXPECT_TRUE(Completa(&lista));
}
} // namespace
