/*
 * Checks the text rules behind the consultation screens with no window or database: codes and
 * descriptions become numbers, numbers become legal texts, typed box contents become normalised
 * numbers, and filter fields become an SQL condition or are read back from a list. Most tests call
 * one function and compare the result. The filter test is different: it keeps changing one filter
 * object, so its steps depend on their order and on values left by earlier ones.
 */
#include "court/client/consultation/RegrasConsulta.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

using namespace RegrasConsulta;

// Either argument is enough to decide the kind: the code is matched without regard to case ("pp01"
// gives 5, as "PP01" does), and the description with its accents. When nothing matches the result
// is 0, not the -1 that the criterion and regime lookups give.
TEST(RegrasConsulta, ModalidadePorCodigoOuDescricao) {
    struct {
        const char *cod, *desc;
        int esperado;
    } casos[] = {
        {"PP01", "", 5},
        {"pp01", "", 5},
        {"", "pregão presencial", 5},
        {"CCO5", "", 1},
        {"", "CONVITE", 1},
        {"TOM6", "", 2},
        {"", "Tomada de Preços", 2},
        {"CON7", "", 3},
        {"", "CONCORRÊNCIA", 3},
        {"PE01", "", 6},
        {"LEIL", "", 7},
        {"CS01", "", 4},
        {"", "concurso", 4},
        {"", "Pregão Eletrônico", 6},
        {"", "LEILÃO", 7},
        {"XX99", "OUTRA", 0},
        {"CCO2", "CONCURSO", 1}, // the first match wins
    };
    // The literals hold accented letters as several bytes, so they are decoded as UTF-8 before the
    // comparison.
    for (const auto &c : casos)
        EXPECT_EQ(CodModalidade(QString::fromUtf8(c.cod), QString::fromUtf8(c.desc)), c.esperado)
            << c.cod << c.desc;
}

// The price criterion needs its qualifier: "MENOR PRECO" with GLOBAL is 1 and with UNITARIO is 3,
// but alone it is -1. "TECNICA E PRECO" is complete without one. An unknown text also gives -1.
TEST(RegrasConsulta, CriterioERegime) {
    EXPECT_EQ(CriterioJulgamento(QStringLiteral("MENOR PRECO GLOBAL")), 1);
    EXPECT_EQ(CriterioJulgamento(QStringLiteral("MENOR PRECO UNITARIO")), 3);
    EXPECT_EQ(CriterioJulgamento(QStringLiteral("MELHOR TECNICA GLOBAL")), 6);
    EXPECT_EQ(CriterioJulgamento(QStringLiteral("TECNICA E PRECO")), 7);
    EXPECT_EQ(CriterioJulgamento(QStringLiteral("MENOR ACRESCIMO GLOBAL")), 4);
    EXPECT_EQ(CriterioJulgamento(QStringLiteral("MAIOR PRECO GLOBAL")), 8);
    EXPECT_EQ(CriterioJulgamento(QStringLiteral("MENOR PRECO")), -1);
    EXPECT_EQ(RegimeExecucao(QStringLiteral("EMPREITADA POR PREÇO UNITÁRIO")), 2);
    EXPECT_EQ(RegimeExecucao(QStringLiteral("EXECUÇÃO DIRETA")), 5);
    EXPECT_EQ(RegimeExecucao(QStringLiteral("T")), -1);
}

TEST(RegrasConsulta, TipoDeProcessoPorIncisoDoArtigo24) {
    struct {
        const char *cod, *desc, *chamada, *artigo;
        int esperado;
    } casos[] = {
        {"IN01", "", "S", "", 1},
        {"", "INEXIGIBILIDADE", "", "", 2},
        {"DI01", "", "S", "ART. 24, INCISO I", 3}, // a public call comes first
        {"DI01", "", "N", "ART. 24, INCISO I", 5},
        {"DI02", "", "", "Art. 24, inciso xxvi", 30},
        {"", "DISPENSA", "", "ART. 24, INCISO XXXI", 35},
        {"DI01", "", "", "ART. 24, INCISO VI", -1},
        {"DI01", "", "", "ART. 24, INCISO XIII", -1},
        {"DI01", "", "", "ART. 24, INCISO XXIX", -1},
        {"DI01", "", "", "ART. 25, INCISO I", -1},
        {"PP01", "PREGAO", "S", "ART. 24, INCISO I", -1},
    };
    for (const auto &c : casos)
        EXPECT_EQ(TipoProcesso(c.cod, c.desc, c.chamada, c.artigo), c.esperado) << c.cod << " " << c.artigo;
}

// Both lookups return an empty string outside their range instead of raising: reasons run from 1
// to 18, and type 4 is already past the end. A null string counts as "Não".
TEST(RegrasConsulta, TextosDeRescisao) {
    EXPECT_EQ(MotivoRescisao(4), QStringLiteral("Art. 78, inciso IV, Lei 8.666/93"));
    EXPECT_EQ(MotivoRescisao(1), QStringLiteral("Art. 78, inciso I, Lei 8.666/93"));
    EXPECT_EQ(MotivoRescisao(18), QStringLiteral("Art. 78, inciso XVIII, Lei 8.666/93"));
    EXPECT_TRUE(MotivoRescisao(19).isEmpty());
    EXPECT_TRUE(MotivoRescisao(0).isEmpty());
    EXPECT_EQ(TipoRescisao(2), QStringLiteral("Art. 79, inciso II, Lei 8.666/93 (amigável)"));
    EXPECT_TRUE(TipoRescisao(4).isEmpty());
    EXPECT_EQ(SimNao(QStringLiteral("true")), QStringLiteral("Sim"));
    EXPECT_EQ(SimNao(QString()), QStringLiteral("Não"));
}

// The digit count sets the zero padding, so 7 with 5 digits becomes 00007. A blank year leaves the
// slash at the end, a box with no number comes back unchanged, and letters raise EZuvError.
TEST(RegrasConsulta, NumeroDigitadoNormalizado) {
    EXPECT_EQ(NormalizaNumero(QStringLiteral("12  /24"), 4), QStringLiteral("0012/24"));
    EXPECT_EQ(NormalizaNumero(QStringLiteral("12  /  "), 4), QStringLiteral("0012/"));
    EXPECT_EQ(NormalizaNumero(QStringLiteral("7    /25"), 5), QStringLiteral("00007/25"));
    EXPECT_EQ(NormalizaNumero(QStringLiteral("    /"), 4), QStringLiteral("    /"));
    EXPECT_THROW(NormalizaNumero(QStringLiteral("ab  /24"), 4), EZuvError);
}

// A condition is added when its field is filled and its column is in the list given, so a filter
// meant for one list can be applied to another without naming a column it lacks.
TEST(RegrasConsulta, FiltroSoComColunasDaLista) {
    const QStringList lic = {QStringLiteral("PROCLIC"), QStringLiteral("EXERCICIO"),
                             QStringLiteral("EMPRESA"), QStringLiteral("DTENVIO_TCE")};
    TFiltroConsulta f;
    f.Situacao = 1;
    f.Codigo = QStringLiteral("0012/24");
    f.Licitacao = QStringLiteral("000001/25");
    f.Ano = QStringLiteral("2025");
    f.Empresa = QStringLiteral("12");
    // The bidding list has no PEDIDO column: the code box adds nothing there.
    EXPECT_EQ(MontaFiltro(f, lic), QStringLiteral("DTENVIO_TCE IS NOT NULL AND PROCLIC = '000001/25' AND "
                                                  "exercicio = 2025 AND EMPRESA = 12"));
    // Starts again from the defaults; otherwise the status and bidding set above would carry over
    // into the next expectations.
    f = {};
    f.Tipo = 5;
    f.Codigo = QStringLiteral("0012/24");
    f.Ano = QStringLiteral("2025");
    EXPECT_EQ(MontaFiltro(f, {QStringLiteral("PEDIDO"), QStringLiteral("EXERCICIO")}),
              QStringLiteral("PEDIDO like '%0012/24%' AND exercicio = 2025"));
    // With type 6 the year is set and EXERCICIO is in the list, yet the expected text has no year
    // condition; type 7 below adds it.
    f.Tipo = 6;
    f.Ano = QStringLiteral("2022");
    f.Termo = QStringLiteral("00001/22");
    EXPECT_EQ(
        MontaFiltro(f, {QStringLiteral("CONTRATO"), QStringLiteral("TERMO"), QStringLiteral("EXERCICIO")}),
        QStringLiteral("CONTRATO like '%0012/24%' AND TERMO = '00001/22'"));
    // A rescission is filtered by its term too, and by its year.
    f.Tipo = 7;
    EXPECT_EQ(
        MontaFiltro(f, {QStringLiteral("CONTRATO"), QStringLiteral("TERMO"), QStringLiteral("EXERCICIO")}),
        QStringLiteral("CONTRATO like '%0012/24%' AND TERMO = '00001/22' AND exercicio = 2022"));
    // A lone slash is a term box with no digits in it, so the term condition disappears and the
    // others stay.
    f.Termo = QStringLiteral("/");
    EXPECT_EQ(
        MontaFiltro(f, {QStringLiteral("CONTRATO"), QStringLiteral("TERMO"), QStringLiteral("EXERCICIO")}),
        QStringLiteral("CONTRATO like '%0012/24%' AND exercicio = 2022"));
    // Code, term and year still hold the earlier values; only the year shows up, since this list
    // has no contract, order or term column. The apostrophe in O'1 is doubled to keep the SQL
    // literal closed.
    f.Tipo = 0;
    f.Situacao = 0;
    f.Licitacao = QStringLiteral("O'1");
    EXPECT_EQ(MontaFiltro(f, lic),
              QStringLiteral("DTENVIO_TCE IS NULL AND PROCLIC = 'O''1' AND exercicio = 2022"));
}

// The list is read by position, with cleaning per field: the entity keeps what precedes its first
// " - ", the month " 3" is read as 3 despite the blank, and the commitment keeps its digits, so
// "1a2" becomes "12".
TEST(RegrasConsulta, ListaDeFiltrosDaManutencao) {
    const auto f = TFiltroManutencao::Ler(QStringLiteral("12 - PREFEITURA - SEDE;2025; 3;000001/25;;;;1a2;"));
    EXPECT_EQ(f.Empresa, QStringLiteral("12"));
    EXPECT_EQ(f.Ano, QStringLiteral("2025"));
    EXPECT_EQ(f.Mes, 3);
    EXPECT_EQ(f.Licitacao, QStringLiteral("000001/25"));
    EXPECT_TRUE(f.Contrato.isEmpty());
    EXPECT_EQ(f.Empenho, QStringLiteral("12"));
    // Eight separators with nothing between them still parse: texts come back empty and the month
    // is 0.
    const auto v = TFiltroManutencao::Ler(QStringLiteral(";;;;;;;;"));
    EXPECT_TRUE(v.Empresa.isEmpty());
    EXPECT_EQ(v.Mes, 0);
}

namespace {

// The number is read from the first 4 (contract or order) or 5 (term) positions of the box and the year
// from the two after the "/", by position: blanks before the number do not move the year.
TEST(RegrasConsulta, NumeroEAnoLidosPelaPosicaoNaCaixa) {
    // Blanks inside the number are dropped ("1 2 " is 12), while a blank in the tens of the year
    // counts as zero, so "/ 4" becomes "/04".
    const struct {
        const char *texto;
        int digitos;
        const char *normalizado;
    } casos[] = {
        {"  12/24", 4, "0012/24"},    {"  12/  ", 4, "0012/"},    {"   7/25", 4, "0007/25"},
        {"    7/25", 5, "00007/25"},  {"   12/ 4", 5, "00012/04"}, {"1 2 /24", 4, "0012/24"},
    };
    // Comparing as std::string lets a failed case print readable text.
    for (const auto &c : casos)
        EXPECT_EQ(RegrasConsulta::NormalizaNumero(QString::fromLatin1(c.texto), c.digitos).toStdString(),
                  c.normalizado)
            << c.texto;
}

} // namespace
