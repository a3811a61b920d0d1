// The monthly files' derived codes as tables of cases: the court entity type, the legal-basis texts,
// the procurement modality and legal-basis code of a commitment, the source and law numbers, and the
// court alteration type.
#include "generation/year2026/DmArqs_2026.h"
#include "generation/writers/MensalComum.h"

#include <gtest/gtest.h>

namespace {

// Prints the text as UTF-8 between double quotes, in the form GoogleTest looks for, so an empty
// text or a blank at either end can be seen in a failure message.
inline void PrintTo(const QString &s, std::ostream *os) {
    *os << '"' << s.toStdString() << '"';
}

// The cases expect a name with FUNDEB or FUNDEF to give "03" before the type is looked at: type 4
// is otherwise "04" and type 9 "08". Types 8 and 9 come out crossed, as "09" and "08", and types
// 12 to 16 come out two lower, so 12 is "10" and 16 is "14". A null type, or one without a code
// such as 3 or 10, gives an empty text and not a default code.
TEST(MensalTabelas, CourtEntityTypeCrossesNineAndEightAndNamesFundsByTheirName) {
    const struct {
        const char *nome;
        QVariant tipo;
        const char *codigo;
    } casos[] = {
        {"PREFEITURA", 1, "01"},
        {"CAMARA", 2, "02"},
        {"FUNDO MUNICIPAL DO FUNDEB", 4, "03"},
        {"FUNDO DO FUNDEF", 9, "03"},
        {"FUNDO SAUDE", 4, "04"},
        {"X", 5, "05"},
        {"X", 6, "06"},
        {"X", 7, "07"},
        {"INSTITUTO", 9, "08"},
        {"PREVIDENCIA", 8, "09"},
        {"X", 12, "10"},
        {"X", 13, "11"},
        {"X", 14, "12"},
        {"X", 15, "13"},
        {"X", 16, "14"},
        {"AUTARQUIA", 3, ""},
        {"X", QVariant(), ""},
        {"X", 10, ""},
    };
    // Several rows share the name "X", so the message adds the type; a null type prints as nothing
    // after the name.
    for (const auto &c : casos)
        EXPECT_EQ(CodigoTipoEntidadeTCE(QLatin1String(c.nome), c.tipo), QLatin1String(c.codigo))
            << c.nome << " " << c.tipo.toString().toStdString();
}

// The code is looked up as a text, not as a number: one leading zero is accepted before a single
// digit, but blanks and longer paddings are not.
TEST(MensalTabelas, LegalBasisTextsMatchTheCodeAsWritten) {
    const QString vii = TDmArqs_2026::TextoFundamentoLegal(QStringLiteral("7"));
    EXPECT_TRUE(vii.startsWith(QStringLiteral("VII - quando as propostas apresentadas consignarem")))
        << vii.toStdString();
    // Compared with the whole text of "7", of which only the start was checked above.
    EXPECT_EQ(TDmArqs_2026::TextoFundamentoLegal(QStringLiteral("07")), vii);
    EXPECT_EQ(TDmArqs_2026::TextoFundamentoLegal(QStringLiteral("1")),
              TDmArqs_2026::TextoFundamentoLegal(QStringLiteral("01")));
    // "010", " 4" and "4 " would pass if the code were converted to a number first, and "1O" ends
    // in a letter, not a zero. Comparing with QString() accepts a null or an empty result alike.
    for (const char *semTexto : {"010", " 4", "4 ", "6",  "06", "9",  "13",  "19",  "28", "29",
                                 "0",   "32", "70", "74", "78", "80", "299", "312", "",   "1O"})
        EXPECT_EQ(TextoFundamentoLegal(QLatin1String(semTexto)), QString()) << '"' << semTexto << '"';

    // The lettered items share this heading, and each adds two blanks and its own text. The letter
    // follows from the code less 301: 302 is the first, a), and 309 the eighth, h).
    const QString prefixo =
        QStringLiteral("Art. 74, III (resumo) \u2013 Contratação de serviço técnico intelectual "
                       "com profissional ou empresa especializada, vedada a publicidade e "
                       "divulgação.");
    EXPECT_EQ(TextoFundamentoLegal("302"),
              prefixo + "  a) estudos técnicos, planejamentos, projetos básicos ou projetos executivos;");
    EXPECT_EQ(TextoFundamentoLegal("309"),
              prefixo +
                  "  h) controles de qualidade e tecnológico, análises, testes e ensaios de campo e "
                  "laboratoriais, instrumentação e monitoramento de parâmetros específicos de obras e do "
                  "meio ambiente e demais serviços de engenharia que se enquadrem no disposto neste inciso.");
    // Trailing blanks are kept (the record field trims them); inciso XVI has its own text.
    EXPECT_TRUE(TextoFundamentoLegal("20").endsWith(QStringLiteral("praticado no mercado ")));
    EXPECT_TRUE(TextoFundamentoLegal("21").endsWith(QStringLiteral("fim específico ")));
    EXPECT_TRUE(TextoFundamentoLegal("22").endsWith(QStringLiteral("legislação específica ")));
    EXPECT_TRUE(TextoFundamentoLegal("16").startsWith(QStringLiteral("XVI - para a impressão dos diários")));
    // This numeral is followed by an en dash, while VII and XVI have a plain hyphen; the
    // comparison tells them apart, so the dashes must not be made uniform.
    EXPECT_TRUE(TextoFundamentoLegal("26").startsWith(QStringLiteral("XXVI \u2013 na celebração")));
    // 79 is also the code that CodigoFundamentoLegal gives below for an article naming the
    // "caput", so the two must change together.
    EXPECT_EQ(TextoFundamentoLegal("79"),
              QStringLiteral("Caput - Quando houver inviabilidade de competição, exceto "
                             "nos casos previstos nos incisos I, II e III do artigo nº 25 "
                             "da Lei nº 8.666/93"));
    int comTexto = 0;
    // QString::number writes no leading zeros, so a text reached by both "7" and "07" is counted
    // once.
    for (int i = 0; i <= 320; ++i)
        comTexto += !TextoFundamentoLegal(QString::number(i)).isEmpty();
    // The total catches a text added or lost at a code not named above. It does not catch one
    // gained while another is lost, so a new text needs its own check too.
    EXPECT_EQ(comTexto, 41);
}

// The order of the tests decides the code: "AD" gives "15" even for an electronic auction, and
// "Outros" in the commitment gives "00" even when the modality row says CONVITE. A work ("S")
// takes the next code for three modalities: 03 becomes 04, 05 becomes 06 and 07 becomes 08. An
// empty work flag counts as no work.
TEST(MensalTabelas, ProcurementModalityFollowsAdvanceOtherTextAndWork) {
    const struct {
        const char *tpem, *licit;
        const char *descModLei; // nullptr: no modality row
        const char *obra, *codigo;
    } casos[] = {
        {"AD", "PREGÃO", "PREGÃO ELETRÔNICO", "N", "15"},
        {"OR", "Outros", "CONVITE", "N", "00"},
        {"OR", "", "Convite", "N", "03"},
        {"OR", "", "CONVITE", "S", "04"},
        {"OR", "CONVITE", nullptr, "S", "04"},
        {"OR", "", "TOMADA DE PREÇOS", "", "05"},
        {"OR", "", "TOMADA DE PREÇOS", "S", "06"},
        {"OR", "", "CONCORRÊNCIA", "N", "07"},
        {"OR", "", "CONCORRENCIA", "S", "08"},
        {"OR", "", "LEILÃO", "N", "09"},
        {"OR", "", "LEILAO", "N", "09"},
        {"OR", "", "DISPENSA DE LICITAÇÃO", "N", "10"},
        {"OR", "", "INEXIGIBILIDADE", "N", "11"},
        {"OR", "", "CONCURSO", "N", "12"},
        {"OR", "", "PREGÃO PRESENCIAL", "N", "13"},
        {"OR", "", "PREGAO", "N", "13"},
        {"OR", "DISPENSA", "", "N", ""}, // an empty modality text wins over the commitment's
        {"OR", "", nullptr, "N", ""},
    };
    // A missing modality row must be passed as a null QString and an empty description as an empty
    // one: the first falls back to the commitment's text, the second does not. The accented texts
    // need fromUtf8.
    for (const auto &c : casos)
        EXPECT_EQ(ModalidadeLicitacao(QString::fromUtf8(c.tpem), QString::fromUtf8(c.licit),
                                      c.descModLei ? QString::fromUtf8(c.descModLei) : QString(),
                                      QString::fromUtf8(c.obra)),
                  QLatin1String(c.codigo))
            << c.licit << " / " << (c.descModLei ? c.descModLei : "null");
}

TEST(MensalTabelas, LegalBasisCodeTakesTheLongestInciso) {
    const struct {
        const char *tipoFundmt; // nullptr: not informed
        const char *descModLei, *artigo, *codigo;
    } casos[] = {
        {"305", "DISPENSA DE LICITAÇÃO", "inciso I", "305"},
        {"4", "INEXIGIBILIDADE", "", "4"},
        {"305", "PREGÃO", "inciso I", "0"},
        {nullptr, "DISPENSA", "Art. 24, inciso I", "1"},
        {nullptr, "DISPENSA", "Art. 24, inciso III", "3"},
        {nullptr, "DISPENSA", "Art. 24, inciso IV", "4"},
        {nullptr, "DISPENSA", "Art. 24, inciso XV", "10"}, // XV is not listed: the longest listed is X
        {nullptr, "DISPENSA", "Art. 24, inciso XVI", "16"},
        {nullptr, "DISPENSA", "Art. 24, inciso XXII", "22"},
        {nullptr, "DISPENSA", "Art. 24, inciso XXVI", "26"},
        {nullptr, "DISPENSA", "Art. 24, inciso XXXI", "31"},
        {nullptr, "INEXIGIBILIDADE", "Art. 25, inciso III", "73"},
        {nullptr, "INEXIGIBILIDADE", "Art. 25, inciso I", "71"},
        {nullptr, "INEXIGIBILIDADE", "Art. 25, caput", "79"},
        {nullptr, "dispensa", "inciso II", "0"}, // compared as stored
        {nullptr, "CONVITE", "inciso II", "0"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(CodigoFundamentoLegal(c.tipoFundmt ? QLatin1String(c.tipoFundmt) : QString(),
                                        QString::fromUtf8(c.descModLei), QLatin1String(c.artigo)),
                  QLatin1String(c.codigo))
            << c.descModLei << " / " << c.artigo;
}

// The reading of the exercises whose procurement inciso is its whole numeral: an unlisted numeral gives
// nothing, and a non-competitive procurement is told by how the text ends.
TEST(MensalTabelas, LegalBasisCodeReadsTheWholeNumeral) {
    // The fourth argument, true, selects this reading. An informed 305 still wins, even where the
    // article names the unlisted IX. For the non-competitive kind the ending decides: "inciso II,
    // caput" is 79, and "inciso I" followed by more words is "0", though III is still found there.
    const struct {
        const char *tipoFundmt; // nullptr: not informed
        const char *descModLei, *artigo, *codigo;
    } casos[] = {
        {"305", "DISPENSA DE LICITAÇÃO", "inciso IX", "305"},
        {nullptr, "DISPENSA", "Art. 24, inciso I", "1"},
        {nullptr, "DISPENSA", "Art. 24, inciso II", "2"},
        {nullptr, "DISPENSA", "Art. 24, inciso I, alínea a", "1"},
        {nullptr, "DISPENSA", "Art. 24, inciso IX", "0"}, // not I
        {nullptr, "DISPENSA", "Art. 24, inciso VI", "0"}, // not V
        {nullptr, "DISPENSA", "Art. 24, inciso XV", "0"}, // not X
        {nullptr, "DISPENSA", "Art. 24, inciso XIV", "14"},
        {nullptr, "DISPENSA", "Art. 24, inciso XXIV da Lei 8.666", "24"},
        {nullptr, "DISPENSA", "Art. 24, inciso XXXII", "0"},
        // an unlisted numeral named first does not hide a listed one named after it
        {nullptr, "DISPENSA", "Art. 24, inciso XII c/c inciso II", "2"},
        {nullptr, "DISPENSA", "Art. 24, inciso IX ou inciso IV", "4"},
        {nullptr, "DISPENSA", "Art. 24, INCISO II", "0"}, // the word as written
        {nullptr, "DISPENSA", "Art. 24", "0"},
        {nullptr, "INEXIGIBILIDADE", "Art. 25, inciso I", "71"},
        {nullptr, "INEXIGIBILIDADE", "Art. 25, inciso II", "72"},
        {nullptr, "INEXIGIBILIDADE", "Art. 25, inciso III", "73"},
        {nullptr, "INEXIGIBILIDADE", "Art. 25, inciso III da Lei 8.666", "73"},
        {nullptr, "INEXIGIBILIDADE", "Art. 25, inciso I da Lei 8.666", "0"}, // not at the end
        {nullptr, "INEXIGIBILIDADE", "Art. 25, inciso II, caput", "79"},
        {nullptr, "INEXIGIBILIDADE", "Art. 25, caput", "79"},
        {nullptr, "INEXIGIBILIDADE", "Art. 25, inciso IV", "0"},
        {nullptr, "CONVITE", "inciso II", "0"},
    };
    // The article goes through fromUtf8 because one case has an accent ("alínea"). The fifth
    // argument is left at its default, which keeps the reading by the ending.
    for (const auto &c : casos)
        EXPECT_EQ(CodigoFundamentoLegal(c.tipoFundmt ? QLatin1String(c.tipoFundmt) : QString(),
                                        QString::fromUtf8(c.descModLei), QString::fromUtf8(c.artigo), true),
                  QLatin1String(c.codigo))
            << c.descModLei << " / " << c.artigo;
}

// A non-competitive procurement read by its whole numeral too: the listed numeral the text names, in
// the list's order, else the head of the article.
TEST(MensalTabelas, LegalBasisCodeReadsTheWholeNumeralOfANonCompetitiveProcurement) {
    const struct {
        const char *artigo, *codigo;
    } casos[] = {
        {"Art. 25, inciso I da Lei 8.666", "71"},   {"Art. 25, inciso II, caput", "72"},
        {"Art. 25, inciso IV, inciso II", "72"},    {"Art. 25, inciso IV", "0"},
        {"Art. 25, inciso IV, caput", "79"},        {"Art. 25, caput", "79"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(CodigoFundamentoLegal(QString(), QStringLiteral("INEXIGIBILIDADE"), QString::fromUtf8(c.artigo),
                                        true, true),
                  QLatin1String(c.codigo))
            << c.artigo;
}

TEST(MensalTabelas, SourceAndLawNumbersAreBuiltWholeForTheCoreToCheck) {
    // Group and code are joined as they are, without cutting: 1 and "500" make four digits.
    EXPECT_EQ(CodigoFonte(1, "500"), "1500");
    // Code 869 is written as "00", so group 1 gives "100"; a third part is appended after it,
    // giving "100500".
    EXPECT_EQ(CodigoFonte(1, "869"), "100");
    EXPECT_EQ(CodigoFonte("1", "869", "500"), "100500");
    // The group loses its leading zeros, "001" becoming "1", while the code keeps its "00".
    EXPECT_EQ(CodigoFonte("001", "00", "100"), "100100");
    // This form pads the code to two digits, "5" becoming "05"; the default form just below leaves
    // it as "5".
    EXPECT_EQ(CodigoFonte(1, "5", QVariant(), TFormaCodigoFonte::Inteiro), "105");
    EXPECT_EQ(CodigoFonte(1, "5"), "15");
    // Null parts give "0", not an empty text.
    EXPECT_EQ(CodigoFonte(QVariant(), QVariant()), "0");

    // The number is padded to four digits and the two-digit year follows: "0012" and "26".
    EXPECT_EQ(NumeroLei("12", "26"), "001226");
    EXPECT_EQ(NumeroLei("7", "26"), "000726");
    // A number of more than four digits is not cut, so the result grows to seven characters.
    EXPECT_EQ(NumeroLei("12345", "26"), "1234526");
    EXPECT_EQ(NumeroLei("", "26"), "000026");
    // Only the digits of the number count: "L12" is read as 12.
    EXPECT_EQ(NumeroLei("L12", "25"), "001225");
}

// For an ordinary credit, or one without a kind, increases of IE 3, 2, 1 and 4 give types 1 to 4;
// a special credit without dotation gives 5 to 8, unless the last flag is true, which brings it
// back to 1 to 4. A reduction on these IEs gives "9", and a zero value gives no type.
TEST(MensalTabelas, AlterationTypesFollowDotationCreditKindAndValue) {
    const Currency zero, dot = Currency::FromInt(1000), mais = Currency::FromInt(50),
                         menos = Currency::FromInt(-50);
    // For IE 9 the movement letter and the sign decide: "T" is "15" up and "09" down, "R" is "15"
    // up and "14" down. The codes are compared as texts, so "09" here and the "9" of an ordinary
    // reduction are different results. An extraordinary credit ("EX") gives "11" before the letter
    // is considered.
    const struct {
        Currency dotac;
        const char *credito;
        Currency valor;
        int ie;
        const char *mov;
        bool antes;
        const char *tipo;
    } casos[] = {
        {dot, "OR", mais, 3, "", false, "1"},   {dot, "OR", mais, 2, "", false, "2"},
        {dot, "OR", mais, 1, "", false, "3"},   {dot, "OR", mais, 4, "", false, "4"},
        {zero, "or", mais, 3, "", false, "1"},  {zero, "", mais, 2, "", false, "2"},
        {zero, "ES", mais, 3, "", false, "5"},  {zero, "ES", mais, 2, "", false, "6"},
        {zero, "ES", mais, 1, "", false, "7"},  {zero, "es", mais, 4, "", false, "8"},
        {zero, "ES", mais, 3, "", true, "1"},   {zero, "ES", mais, 4, "", true, "4"},
        {dot, "OR", menos, 1, "", false, "9"},  {zero, "ES", menos, 4, "", false, "9"},
        {zero, "EX", mais, 3, "", false, "11"}, {zero, "EX", mais, 9, "T", false, "11"},
        {dot, "OR", mais, 9, "T", false, "15"}, {dot, "OR", menos, 9, "T", false, "09"},
        {dot, "OR", mais, 9, "R", false, "15"}, {dot, "OR", menos, 9, "R", false, "14"},
        {dot, "OR", mais, 9, "S", false, "13"}, {dot, "OR", menos, 9, "", false, "14"},
        {dot, "OR", menos, 7, "", false, "17"}, {dot, "OR", mais, 8, "", false, "18"},
        {dot, "OR", mais, 5, "", false, ""},    {dot, "OR", zero, 3, "", false, ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(TipoAlteracaoOrcamentaria(c.dotac, QLatin1String(c.credito), c.valor, c.ie,
                                            QLatin1String(c.mov), c.antes),
                  QLatin1String(c.tipo))
            << c.credito << " IE " << c.ie << " " << c.mov;
}

} // namespace
