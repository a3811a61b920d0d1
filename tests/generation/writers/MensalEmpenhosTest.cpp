// The monthly commitment files EMP, ANL, EOC and the works file COB on small fixtures: records byte for
// byte, the variants of the commitment record, the log rows, the version check and the numbering.
#include "generation/writers/MensalFixture.h"
#include "generation/writers/MensalComum.h"

#include "support/VerificacoesCadastroFalso.h"

#include <QFileInfo>

namespace {

class MensalEmpenhosTest : public MensalTestBase {
protected:
    void SetUp() override {
        MensalTestBase::SetUp();
        Exec("INSERT INTO VERSAO (DB, NROSCRIPT) VALUES (1, 18648)");
        Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
             "PROJATIV, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, 20, 20, 1, 'N', '01001', '0001', '04', "
             "'122', "
             "'2001', '1', '00', '100')");
        Exec(
            "INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 1, 1, 'FORNECEDOR A', "
            "'12.345.678/0001-90', '02')");
    }
    // A commitment of March on sheet 20 and creditor 1: category 3, group 3, modality 90.
    void Empenho(int pkemp, const QString &elemento, const QString &desdobro, const QString &tpem,
                 const QString &valor, const QVariantMap &extra = {}) {
        QVariantMap r{{"DB", 1},
                      {"PK_DESPES", pkemp},
                      {"PKEMP", pkemp},
                      {"FICHA", 20},
                      {"NEMPG", pkemp},
                      {"DATAE", QDate(2026, 3, 10)},
                      {"TPEM", tpem},
                      {"CATEGORIA", "3"},
                      {"GRUPO", "3"},
                      {"MODALIDADE", "90"},
                      {"ELEMENTO", elemento},
                      {"DESDOBRO", desdobro},
                      {"CODIF", 1},
                      {"VINGRUPO", "100"},
                      {"PRODU", QStringLiteral("MATERIAL %1").arg(pkemp)}};
        Insere(QStringLiteral("DESPES"), r, extra, {{"VADEM", valor}});
    }
    static QString Classif(const QString &elemento8, int nempg) {
        return Reg({"0001", "01", "01", "04", "122", "2001", elemento8, N(nempg, 6)});
    }
};

TEST_F(MensalEmpenhosTest, ACommitmentWithAContractIsVariantBWithItsSourceAndContract) {
    Responsavel(1, "1 - Gestor", "2025-11-15", "2026-03-31", {{"RESP_EMP", "S"}});
    Exec("INSERT INTO CONTRATOS (DB, PK_CONTRATOS, CODIGO, CONTRATONUM, ANO, CODLOCO, SEQTCE, FUNDLEGAL, "
         "ASSUNTO) "
         "VALUES (1, 1, 'C1', '15', '2026', '01001', 777, 'LEI 14133', '05')");
    Empenho(1, "30", "01", "OR", "1500.50", {{"CONTRATO", "C1"}, {"LICIT", "PREGÃO"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    EXPECT_EQ(Saida("EMP0326.txt"),
              Arquivo({
                  // modality and legal basis "00", 495 blanks of legal text, process zeros, 20 blanks of the
                  // administrative process, "000", subject "99"; then the commitment itself.
                  Reg({"10",
                       Classif("33903001", 1),
                       "00",
                       "00",
                       Brancos(213),
                       Brancos(282),
                       Zeros(8),
                       Zeros(4),
                       Brancos(20),
                       "000",
                       "99",
                       "01",
                       "10032026",
                       "0000001500,50",
                       S("FORNECEDOR A", 50),
                       "1",
                       "12345678000190",
                       S("MATERIAL 1", 255),
                       "00000000001",
                       S("PESSOA 1", 35),
                       Zeros(15),
                       "000001"}),
                  Reg({"11", Classif("33903001", 1), "100100", "0000001500,50", Brancos(921), "000002"}),
                  Reg({"13", Classif("33903001", 1), "01", N(15, 20), "2026", "1", "0000001500,50",
                       N(777, 15), Brancos(885), "000003"}),
                  Trailer(971, 4),
              }));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// Only budget commitments of the month with a value of the four reported kinds are the month's: one on an
// extra-budget sheet, a negative row of a reported kind (an annulment stored under the commitment's
// kind), a refund (DA) and one of April are left out of March's EMP. ANL takes the annulments of budget
// commitments alone: the annulment of the extra-budget commitment is not reported.
TEST_F(MensalEmpenhosTest, OnlyTheMonthsPositiveBudgetCommitmentsOfTheReportedKindsAreListed) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, 22, 22, 1, 'S', '01001', '0001', '04', '122', "
         "'2001', '1', '00', '100')");
    Empenho(1, "30", "01", "OR", "100", {{"LICIT", "OUTROS"}});
    Empenho(2, "30", "01", "OR", "200", {{"LICIT", "OUTROS"}, {"FICHA", 22}});
    Empenho(3, "30", "01", "OR", "-40", {{"LICIT", "OUTROS"}, {"PKEMPA", 1}, {"DATAE", QDate(2026, 3, 12)}});
    Empenho(4, "30", "01", "DA", "400", {{"LICIT", "OUTROS"}});
    Empenho(5, "30", "01", "OR", "500", {{"LICIT", "OUTROS"}, {"DATAE", QDate(2026, 4, 2)}});
    Empenho(6, "30", "01", "OR", "-60",
            {{"LICIT", "OUTROS"}, {"PKEMPA", 2}, {"FICHA", 22}, {"DATAE", QDate(2026, 3, 12)}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"EMP", "ANL"}));
    for (const char *tipo : {"10", "11", "13"})
        EXPECT_EQ(PartesDosRegistros("EMP0326.txt", tipo, {{27, 6}}), QStringList({"000001"})) << tipo;
    EXPECT_EQ(Linhas("EMP0326.txt").size(), 4);
    // the annulment of commitment 1 alone, with its value of 40
    EXPECT_EQ(PartesDosRegistros("ANL0326.txt", "10", {{27, 6}, {41 + 3 + 8 + 13, 13}}),
              QStringList({"000001/0000000040,00"}));
}

// A contract registered without its number is told by the first four characters of its code, in the
// commitment's link and in its annulment's; the contract's own year goes with it.
TEST_F(MensalEmpenhosTest, AContractWithoutItsNumberIsToldByTheFirstFourCharactersOfItsCode) {
    Exec("INSERT INTO CONTRATOS (DB, PK_CONTRATOS, CODIGO, ANO, CODLOCO, SEQTCE, FUNDLEGAL) VALUES "
         "(1, 1, '0042/25', '2025', '01001', 777, 'LEI 14133')");
    Empenho(1, "30", "01", "OR", "1000", {{"CONTRATO", "0042/25"}, {"LICIT", "OUTROS"}});
    Empenho(11, "30", "01", "AN", "-300", {{"PKEMPA", 1}, {"DATAE", QDate(2026, 3, 20)}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"EMP", "ANL"}));
    const QString contrato = "01" + N(42, 20) + "2025";
    EXPECT_EQ(PartesDosRegistros("EMP0326.txt", "13", {{33, 2 + 20 + 4}}), QStringList({contrato}));
    EXPECT_EQ(PartesDosRegistros("ANL0326.txt", "13", {{44, 2 + 20 + 4}}), QStringList({contrato}));
}

// What the month's annulments take back is summed from the negative rows naming the commitment: a
// positive row naming it (a reinforcement) lessens nothing, so the commitment annulled in full within
// the month still goes without the court-id check, and only the reinforcement's own link is logged
// (line 6).
TEST_F(MensalEmpenhosTest, APositiveRowNamingTheCommitmentIsNoAnnulmentOfIt) {
    Empenho(1, "39", "01", "OR", "100", {{"LICIT", "OUTROS"}});
    Empenho(11, "39", "01", "AN", "-100", {{"PKEMPA", 1}, {"DATAE", QDate(2026, 3, 20)}});
    Empenho(12, "39", "01", "OR", "30",
            {{"LICIT", "OUTROS"}, {"PKEMPA", 1}, {"REFORCO", "S"}, {"DATAE", QDate(2026, 3, 21)}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    EXPECT_EQ(PartesDosRegistros("EMP0326.txt", "13", {{27, 6}}), QStringList({"000001", "000012"}));
    QStringList codigos;
    for (const QString &r : Log(*g))
        codigos << r.section(u'|', 0, 0) + u'|' + r.section(u'|', 3, 3);
    EXPECT_EQ(codigos, QStringList({"M.EMP00007|6"}));
}

// Without a contract, a commitment is linked ("13", contract "00") only when its element is one of the
// contracted ones: 39.36 and 39.66 are not, nor 36.07, 36.45 and 36.46, nor an element off the list.
TEST_F(MensalEmpenhosTest, WithoutAContractOnlyTheContractedElementsAreLinked) {
    const struct {
        int pkemp;
        const char *elemento, *desdobro;
        bool vinculado;
    } casos[] = {
        {1, "30", "01", true},  {2, "39", "36", false}, {3, "39", "66", false}, {4, "39", "01", true},
        {5, "36", "45", false}, {6, "36", "46", false}, {7, "36", "01", true},  {8, "52", "00", true},
        {9, "44", "00", false}, {10, "31", "00", false}, {11, "62", "00", true},
    };
    QStringList esperados;
    for (const auto &c : casos) {
        Empenho(c.pkemp, QLatin1String(c.elemento), QLatin1String(c.desdobro), "OR", "100", {{"LICIT", "OUTROS"}});
        if (c.vinculado)
            esperados << N(c.pkemp, 6);
    }
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    EXPECT_EQ(PartesDosRegistros("EMP0326.txt", "13", {{27, 6}}), esperados);
}

// The commitment type is "2" for the debt elements 21, 22 and 71 and "1" for any other.
TEST_F(MensalEmpenhosTest, TheDebtElementsMakeACommitmentOfType2) {
    const struct {
        int pkemp;
        const char *elemento, *tipo;
    } casos[] = {{1, "21", "02"}, {2, "22", "02"}, {3, "71", "02"}, {4, "20", "01"}, {5, "72", "01"}, {6, "31", "01"}};
    QStringList esperados;
    for (const auto &c : casos) {
        Empenho(c.pkemp, QLatin1String(c.elemento), "00", "OR", "100", {{"LICIT", "OUTROS"}});
        esperados << N(c.pkemp, 6) + u'/' + QLatin1String(c.tipo);
    }
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    EXPECT_EQ(PartesDosRegistros("EMP0326.txt", "10", {{27, 6}, {33 + 536, 2}}), esperados);
}

// The administrative process is the commitment's own, else its procurement process (digits of both).
TEST_F(MensalEmpenhosTest, TheAdministrativeProcessIsTheCommitmentsElseItsProcurementProcess) {
    Empenho(1, "36", "07", "OR", "100", {{"LICIT", "OUTROS"}, {"PROC", "77/2026"}, {"PROCLIC", "000123/26"}});
    Empenho(2, "36", "07", "OR", "100", {{"LICIT", "OUTROS"}, {"PROCLIC", "000456/25"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    // the procurement process and its year, then the administrative process
    EXPECT_EQ(PartesDosRegistros("EMP0326.txt", "10", {{27, 6}, {33 + 2 + 2 + 213 + 282, 8 + 4 + 20}}),
              QStringList({"000001/00000123" "2026" + N(772026, 20), "000002/00000456" "2025" + N(45625, 20)}));
}

// The subject is the contract's, but "99" for a commitment whose procurement text says OUTRO (both
// commitments are of variant A: their contract's legal basis does not apply).
TEST_F(MensalEmpenhosTest, TheSubjectIsTheContractsButForAnOtherProcurement) {
    Exec("INSERT INTO CONTRATOS (DB, PK_CONTRATOS, CODIGO, CONTRATONUM, ANO, CODLOCO, FUNDLEGAL, ASSUNTO) "
         "VALUES (1, 1, 'C1', '15', '2026', '01001', 'OUTRO NÃO APLICÁVEL', '05')");
    Empenho(1, "30", "01", "OR", "100", {{"CONTRATO", "C1"}, {"LICIT", "OUTROS"}});
    Empenho(2, "30", "01", "OR", "100", {{"CONTRATO", "C1"}, {"LICIT", "PREGÃO"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    EXPECT_EQ(PartesDosRegistros("EMP0326.txt", "10", {{27, 6}, {33 + 534, 2}}),
              QStringList({"000001/99", "000002/05"}));
    EXPECT_TRUE(PartesDosRegistros("EMP0326.txt", "13", {{27, 6}}).isEmpty());
}

// The auction and the trading session are told by their words with any one character before the last
// "O": a text typed with another accent is still of its modality.
TEST_F(MensalEmpenhosTest, AnAuctionOrTradingSessionTypedWithAnotherAccentKeepsItsModality) {
    // (element 44: no contract link, so the procurement data are the commitment's)
    Empenho(1, "44", "00", "OR", "100", {{"LICIT", "PREGÂO ELETRÔNICO"}});
    Empenho(2, "44", "00", "OR", "100", {{"LICIT", "LEILÂO"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    EXPECT_EQ(PartesDosRegistros("EMP0326.txt", "10", {{27, 6}, {33, 2}}), QStringList({"000001/13", "000002/09"}));
}

// A link without court id is logged for the fourteen elements that need one: 43, 45 and 36.66 are linked
// without needing it. Each commitment writes "10", "11" and "13", so the i-th one's link is line 3i.
TEST_F(MensalEmpenhosTest, TheElementsThatNeedACourtIdForTheirContractLink) {
    const struct {
        const char *elemento, *desdobro;
        bool exige;
    } casos[] = {{"30", "01", true}, {"37", "00", true}, {"40", "00", true}, {"43", "00", false},
                 {"45", "00", false}, {"36", "66", false}, {"61", "00", true}, {"36", "01", true},
                 {"62", "00", true}, {"32", "00", true}};
    QStringList esperados;
    int i = 0;
    for (const auto &c : casos) {
        ++i;
        Empenho(i, QLatin1String(c.elemento), QLatin1String(c.desdobro), "OR", "100", {{"LICIT", "OUTROS"}});
        if (c.exige)
            esperados << QStringLiteral("M.EMP00007|%1").arg(3 * i);
    }
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    ASSERT_EQ(PartesDosRegistros("EMP0326.txt", "13", {{27, 6}}).size(), i);
    QStringList codigos;
    for (const QString &r : Log(*g))
        codigos << r.section(u'|', 0, 0) + u'|' + r.section(u'|', 3, 3);
    EXPECT_EQ(codigos, esperados);
}

// The court id of a link without contract is the commitment's own, else its purchase order's: an id of
// blanks is none.
TEST_F(MensalEmpenhosTest, ALinksCourtIdIsTheCommitmentsElseItsPurchaseOrders) {
    Exec("INSERT INTO CADPED (DB, PK_CADPED, ID_CADPED, COD_TCE) VALUES (1, 1, 70, '888')");
    Empenho(1, "30", "01", "OR", "100", {{"LICIT", "OUTROS"}, {"COD_TCE", "55"}, {"ID_CADPED", 70}});
    Empenho(2, "30", "01", "OR", "100", {{"LICIT", "OUTROS"}, {"COD_TCE", "   "}, {"ID_CADPED", 70}});
    Empenho(3, "30", "01", "OR", "100", {{"LICIT", "OUTROS"}, {"ID_CADPED", 70}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    EXPECT_EQ(PartesDosRegistros("EMP0326.txt", "13", {{27, 6}, {73, 15}}),
              QStringList({"000001/" + N(55, 15), "000002/" + N(888, 15), "000003/" + N(888, 15)}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// A commitment of an element that is not a contracted one is linked to its contract with no court id,
// though the contract has one.
TEST_F(MensalEmpenhosTest, AContractLinkOfAnElementNotContractedCarriesNoCourtId) {
    Exec("INSERT INTO CONTRATOS (DB, PK_CONTRATOS, CODIGO, CONTRATONUM, ANO, CODLOCO, SEQTCE, FUNDLEGAL) "
         "VALUES (1, 1, 'C1', '15', '2026', '01001', 777, 'LEI 14133')");
    Empenho(1, "36", "07", "OR", "100", {{"LICIT", "OUTROS"}, {"CONTRATO", "C1"}});
    Empenho(2, "30", "01", "OR", "100", {{"LICIT", "OUTROS"}, {"CONTRATO", "C1"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    EXPECT_EQ(PartesDosRegistros("EMP0326.txt", "13", {{27, 6}, {35, 20}, {73, 15}}),
              QStringList({"000001/" + N(15, 20) + "/" + Zeros(15), "000002/" + N(15, 20) + "/" + N(777, 15)}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

TEST_F(MensalEmpenhosTest, TheResponsibleOfAMandateFromNovemberSignsFebruarysCommitments) {
    Responsavel(1, "1 - Gestor", "2025-11-15", "2026-03-31", {{"RESP_EMP", "S"}});
    Responsavel(2, "1 - Gestor", "2026-04-01", "2026-12-31", {{"RESP_EMP", "S"}});
    Empenho(1, "36", "07", "OR", "10", {{"DATAE", QDate(2026, 2, 3)}, {"LICIT", "OUTROS"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}, QStringLiteral("02 - FEVEREIRO")));
    const QString r = Linhas("EMP0226.txt").value(0);
    EXPECT_EQ(r.mid(979 - 6 - 15 - 35 - 11, 11 + 35), "00000000001" + S("PESSOA 1", 35));
}

TEST_F(MensalEmpenhosTest, ADispensationCarriesItsLegalTextCutToBothFields) {
    Exec("INSERT INTO MODLIC (DB, PK_MODLIC, CODMOD, DESCMODLEI) VALUES (1, 1, 1, 'DISPENSA DE LICITACAO')");
    Exec("INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, CODMOD) VALUES (1, 1, 5, 1)");
    Exec("INSERT INTO CADLICITACAO (DB, PK_CADLICITACAO, NLICITACAO, NUMLIC) VALUES (1, 1, 5, 5)");
    // element 36.07 is not linked to contracts: variant A
    Empenho(2, "36", "07", "OR", "800",
            {{"NUMLIC", 5}, {"TIPO_FUNDMT", "305"}, {"PROCLIC", "000123/26"}, {"PROC", "55/2026"}});
    Empenho(3, "36", "07", "OR", "800", {{"NUMLIC", 5}, {"TIPO_FUNDMT", "309"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    const QStringList l = Linhas("EMP0326.txt");
    ASSERT_EQ(l.size(), 5);
    // 305: the prefix and alínea d), whole in both fields; process 000123 of 2026, administrative
    // process digits.
    const QString t305 = TDmArqs_2026::TextoFundamentoLegal("305");
    EXPECT_EQ(l[0].mid(33, 2 + 2 + 213 + 282 + 8 + 4 + 20 + 3 + 2),
              Reg({"10", "30", S(t305, 213), S(t305, 282), "00000123", "2026", N(552026, 20), "000", "99"}));
    // 309 is longer than both fields: its first 213 and 282 characters. Without a process, the year of
    // the commitment.
    const QString t309 = TDmArqs_2026::TextoFundamentoLegal("309");
    ASSERT_GT(t309.size(), 282);
    EXPECT_EQ(l[2].mid(33, 2 + 2 + 213 + 282 + 8 + 4),
              Reg({"10", "30", t309.left(213), t309.left(282), Zeros(8), "2026"}));
    for (const QString &r : l)
        EXPECT_EQ(r.size(), 979);
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// A one-digit legal-basis code finds the text of its two-digit form: "7" is inciso VII, as "07" is.
TEST_F(MensalEmpenhosTest, AOneDigitLegalBasisCodeFindsItsText) {
    Exec("INSERT INTO MODLIC (DB, PK_MODLIC, CODMOD, DESCMODLEI) VALUES (1, 1, 1, 'DISPENSA DE LICITACAO')");
    Exec("INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, CODMOD) VALUES (1, 1, 5, 1)");
    Exec("INSERT INTO CADLICITACAO (DB, PK_CADLICITACAO, NLICITACAO, NUMLIC) VALUES (1, 1, 5, 5)");
    Empenho(2, "36", "07", "OR", "800", {{"NUMLIC", 5}, {"TIPO_FUNDMT", "7"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    const QString t07 = TDmArqs_2026::TextoFundamentoLegal("07");
    ASSERT_FALSE(t07.isEmpty());
    EXPECT_EQ(PartesDosRegistros("EMP0326.txt", "10", {{33, 2 + 2 + 213}}),
              QStringList({Reg({"10", "07", t07.left(213).leftJustified(213, u' ')})}));
}

// Form A's contract sequence is always 0: a commitment of a contract whose legal basis does not apply is
// of form A, and its contract's sequence is not written.
TEST_F(MensalEmpenhosTest, FormAsContractSequenceIsZeroEvenWithAContract) {
    Exec("INSERT INTO CONTRATOS (DB, PK_CONTRATOS, CODIGO, CONTRATONUM, ANO, CODLOCO, SEQTCE, FUNDLEGAL, "
         "ASSUNTO) VALUES (1, 1, 'C1', '15', '2026', '01001', 777, 'OUTRO NÃO APLICÁVEL', '05')");
    Empenho(1, "30", "01", "OR", "100", {{"CONTRATO", "C1"}, {"LICIT", "PREGÃO"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    EXPECT_EQ(PartesDosRegistros("EMP0326.txt", "10", {{27, 6}, {33 + 531, 3 + 2}}),
              QStringList({"000001/00005"}));
}

// A dispensation's legal basis is the commitment's own code when it has one (not null), an empty one
// too; only a commitment without code takes it from its procurement's inciso.
TEST_F(MensalEmpenhosTest, ADispensationTakesItsProcurementsIncisoOnlyWithoutALegalBasisCode) {
    Exec("INSERT INTO MODLIC (DB, PK_MODLIC, CODMOD, DESCMODLEI) VALUES (1, 1, 1, 'DISPENSA DE LICITACAO')");
    Exec("INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, CODMOD, ARTIGO_INCISO) VALUES (1, 1, 5, 1, "
         "'Art. 75, inciso XXII')");
    Exec("INSERT INTO CADLICITACAO (DB, PK_CADLICITACAO, NLICITACAO, NUMLIC) VALUES (1, 1, 5, 5)");
    const QVariant nulo(QMetaType(QMetaType::QString));
    const struct {
        QVariant codigo;
        const char *campo, *texto;
    } casos[] = {{nulo, "22", "22"}, {"", "00", ""}, {"305", "30", "305"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.codigo.isNull() ? std::string("null") : "'" + c.codigo.toString().toStdString() + "'");
        Exec("DELETE FROM DESPES");
        Empenho(2, "36", "07", "OR", "800", {{"NUMLIC", 5}, {"TIPO_FUNDMT", c.codigo}});
        auto g = NovoMensal();
        ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
        const QString texto = TDmArqs_2026::TextoFundamentoLegal(QLatin1String(c.texto));
        EXPECT_EQ(Linhas("EMP0326.txt").value(0).mid(33, 2 + 2 + 213 + 282),
                  Reg({"10", QLatin1String(c.campo), S(texto.left(213), 213), S(texto.left(282), 282)}));
    }
}

// A dispensation's inciso is found by the listed numerals its text contains after "inciso ", the longest
// winning: "inciso XIX" (not listed) contains "inciso XI" and gives 11, "inciso XXVI" gives 26.
TEST_F(MensalEmpenhosTest, ADispensationsIncisoIsTheLongestListedNumeralItsTextContains) {
    Exec("INSERT INTO MODLIC (DB, PK_MODLIC, CODMOD, DESCMODLEI) VALUES (1, 1, 1, 'DISPENSA DE LICITACAO')");
    Exec("INSERT INTO CADLICITACAO (DB, PK_CADLICITACAO, NLICITACAO, NUMLIC) VALUES (1, 1, 5, 5)");
    const struct {
        const char *inciso, *campo;
    } casos[] = {{"Art. 75, inciso XIX", "11"}, {"Art. 75, inciso XXVI", "26"}, {"Art. 75, inciso III", "03"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.inciso);
        Exec("DELETE FROM DESPES");
        Exec("DELETE FROM CADLIC");
        Exec("INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, CODMOD, ARTIGO_INCISO) VALUES (1, 1, 5, 1, :I)",
             {{"I", QString::fromLatin1(c.inciso)}});
        Empenho(2, "36", "07", "OR", "800", {{"NUMLIC", 5}});
        auto g = NovoMensal();
        ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
        EXPECT_EQ(Linhas("EMP0326.txt").value(0).mid(33, 4), QStringLiteral("10") + QLatin1String(c.campo));
    }
}

// Commitments whose record "10" or whose records after it follow from their kind, element and source:
// an advance is of modality 15 and is never linked to a contract; a dispensation whose code has no legal
// text has blank texts after one that had its text; without the payroll system the payroll id is the
// commitment's own; elements 36.66, 43 and 45 are linked to contracts and need no court id; code 869 of
// a source is its group's "00".
TEST_F(MensalEmpenhosTest, KindElementAndSourceDecideTheRecordsOfACommitment) {
    Exec("INSERT INTO MODLIC (DB, PK_MODLIC, CODMOD, DESCMODLEI) VALUES (1, 1, 1, 'DISPENSA DE LICITACAO')");
    Exec("INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, CODMOD) VALUES (1, 1, 5, 1)");
    Exec("INSERT INTO CADLICITACAO (DB, PK_CADLICITACAO, NLICITACAO, NUMLIC) VALUES (1, 1, 5, 5)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, 21, 21, 1, 'N', '01001', '0001', '04', '122', "
         "'2001', '1', '869', '100')");
    Exec("INSERT INTO CONTRATOS (DB, PK_CONTRATOS, CODIGO, CONTRATONUM, ANO, CODLOCO, SEQTCE, FUNDLEGAL) "
         "VALUES (1, 1, 'C1', '15', '2026', '01001', 777, 'LEI 14133')");
    Empenho(1, "39", "01", "AD", "100", {{"CONTRATO", "C1"}, {"LICIT", "PREGÃO"}});
    Empenho(2, "36", "07", "OR", "200", {{"NUMLIC", 5}, {"TIPO_FUNDMT", "305"}});
    Empenho(3, "36", "07", "OR", "300", {{"NUMLIC", 5}, {"TIPO_FUNDMT", "0"}});
    Empenho(4, "11", "00", "OR", "400", {{"LICIT", "OUTROS"}, {"CODTCE_TASMOR", "202603000001234"}});
    Empenho(5, "36", "66", "OR", "500", {{"LICIT", "OUTROS"}});
    Empenho(6, "43", "00", "OR", "600", {{"LICIT", "OUTROS"}});
    Empenho(7, "45", "00", "OR", "700", {{"LICIT", "OUTROS"}, {"FICHA", 21}, {"VINGRUPO", "500"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    const QStringList l = Linhas("EMP0326.txt");
    QStringList tipos;
    for (const QString &r : l) {
        EXPECT_EQ(r.size(), 979);
        tipos << r.left(2) + u'/' + r.mid(27, 6);
    }
    EXPECT_EQ(tipos, QStringList({"10/000001", "11/000001", "10/000002", "11/000002", "10/000003",
                                  "11/000003", "10/000004", "11/000004", "10/000005", "11/000005",
                                  "13/000005", "10/000006", "11/000006", "13/000006", "10/000007",
                                  "11/000007", "13/000007", "99/      "}));
    // the advance: modality 15, no legal basis, its own data in variant A
    EXPECT_EQ(l[0].mid(33, 4), "1500");
    // the dispensation of code 0 after the one of code 305: code "0", blank texts
    const QString t305 = TDmArqs_2026::TextoFundamentoLegal("305");
    EXPECT_EQ(l[2].mid(33, 2 + 2 + 213 + 282), Reg({"10", "30", S(t305, 213), S(t305, 282)}));
    EXPECT_EQ(l[4].mid(33, 2 + 2 + 213 + 282), Reg({"10", "00", Brancos(213), Brancos(282)}));
    // the payroll commitment's id, from the commitment
    EXPECT_EQ(l[6].mid(979 - 6 - 15, 15), "202603000001234");
    // no contract: contract "00", the commitment's year, a zero id
    for (int i : {10, 13, 16})
        EXPECT_EQ(l[i].mid(33, 2 + 20 + 4 + 1 + 13 + 15).left(2 + 20 + 4 + 1), Reg({"01", Zeros(20), "2026", "1"}))
            << i;
    EXPECT_EQ(l[10].mid(73, 15), Zeros(15));
    // the sheet's group 1 and code 869 with the commitment's link 500
    EXPECT_EQ(l[15].mid(33, 6), "100500");
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

TEST_F(MensalEmpenhosTest, ChecksOfWorksPayrollSourcesAndContractIds) {
    Empenho(3, "51", "00", "GL", "900",
            {{"CATEGORIA", "4"}, {"GRUPO", "4"}, {"LICIT", "OUTROS"}, {"COD_TCE", "55"}});
    Empenho(4, "11", "00", "OR", "100", {{"LICIT", "OUTROS"}, {"VINGRUPO", "999"}});
    Empenho(5, "39", "01", "OR", "100", {{"LICIT", "OUTROS"}});
    auto g = NovoMensal();
    auto validador = std::make_shared<TVerificacoesCadastroFalso>();
    validador->GrupoVinculo = [](const QString &v) { return v != u"999"; };
    g->Verificacoes = [validador] { return validador; };
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    QStringList tipos;
    for (const QString &r : Linhas("EMP0326.txt")) {
        EXPECT_EQ(r.size(), 979);
        tipos << r.left(2) + u'/' + r.mid(27, 6);
    }
    // The work commitment has no "12"; the payroll commitment is not linked to contracts.
    EXPECT_EQ(tipos, QStringList({"10/000003", "11/000003", "13/000003", "10/000004", "11/000004",
                                  "10/000005", "11/000005", "13/000005", "99/      "}));
    QStringList codigos;
    for (const QString &r : Log(*g))
        codigos << r.section(u'|', 0, 0) + u'|' + r.section(u'|', 3, 3);
    EXPECT_EQ(codigos, QStringList({"M.EMP.0005|3", "M.EMP00009|4", "M.EMP.0004|5", "M.EMP00007|8"}));
    EXPECT_TRUE(Log(*g).value(1).contains(QStringLiteral("Para o elemento de despesa 11 é obrigatório")));
    EXPECT_EQ(validador->GruposConsultados, QStringList({"100", "999", "100"})) << "one question per source";
}

// A work whose unit is not registered and a contract link whose unit has no court code, neither the
// contract's nor the allocation's: each is logged on the line of the record it concerns, and the record
// is written with "00" in that unit. The contract check carries no number in its code.
TEST_F(MensalEmpenhosTest, AWorkAndAContractLinkWithoutTheirUnitsAreLoggedAndWrittenWithZeros) {
    Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME) VALUES (1, 9, '01', "
         "'001', '09', '01009', 'SEM CODIGO')");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, 21, 21, 1, 'N', '01009', '0001', '04', '122', "
         "'2001', '1', '00', '100')");
    // the work's unit 09999 is not registered
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO) VALUES (1, 8, 8, "
         "'2026', 1, '09999', 'PONTE')");
    Exec("INSERT INTO CONTRATOS (DB, PK_CONTRATOS, CODIGO, CONTRATONUM, ANO, SEQTCE, FUNDLEGAL) VALUES "
         "(1, 1, 'C1', '15', '2026', 777, 'LEI 14133')");
    // a works commitment with its court id (linked to no contract, of a contracted element), and one on
    // the sheet of the unit without court code linked to contract C1, which has no unit either
    Empenho(1, "51", "00", "OR", "500", {{"CODOBRA", 8}, {"LICIT", "OUTROS"}, {"COD_TCE", "55"}});
    Empenho(2, "30", "01", "OR", "200", {{"FICHA", 21}, {"CONTRATO", "C1"}, {"LICIT", "OUTROS"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    const QStringList l = Linhas("EMP0326.txt");
    ASSERT_EQ(l.size(), 8);
    const QString obra = Classif("33905100", 1);
    EXPECT_EQ(l[2], Reg({"12", obra, "00", "0008", "2026", "0000000500,00", Brancos(917), "000003"}));
    EXPECT_EQ(l[3].left(2 + 31 + 2), Reg({"13", obra, "01"}));
    const QString semUnidade = Reg({"0001", "01", "00", "04", "122", "2001", "33903001", N(2, 6)});
    EXPECT_EQ(l[4].left(33), Reg({"10", semUnidade}));
    EXPECT_EQ(l[6], Reg({"13", semUnidade, "00", N(15, 20), "2026", "1", "0000000200,00", N(777, 15),
                         Brancos(885), "000007"}));
    EXPECT_EQ(Log(*g, true),
              QStringList({"M.EMP.0006|E|EMP0326.txt|3|Não foi informado o código da Unidade Executora da "
                           "Obra.|Entre no Vazadu Zorodi > Cadastros Auxiliares > 15 - Cadastro de Obras e "
                           "informe a Unidade Executora da Obra nº 8",
                           "M.EMP|E|EMP0326.txt|7|Campo \"Unidade do Contrato\" não pode ser vazio|Entre no "
                           "Vazadu Zorodi > Cadastros Auxiliares > 11 - Contratos e informe a Unidade para o "
                           "contrato C1"}));
}

// A commitment's contract, procurement, work and purchase order are those of its own database: another
// database holding a contract, a procurement, a work and an order of the same numbers adds no record
// and changes none, in EMP and in ANL.
TEST_F(MensalEmpenhosTest, TheContractProcurementAndWorkOfACommitmentAreOfItsOwnDatabase) {
    Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) VALUES "
         "(1, 7, '01', '001', '07', '01007', 'OBRAS', 7)");
    Exec("INSERT INTO MODLIC (DB, PK_MODLIC, CODMOD, DESCMODLEI) VALUES (1, 1, 1, 'DISPENSA DE LICITACAO')");
    Exec("INSERT INTO MODLIC (DB, PK_MODLIC, CODMOD, DESCMODLEI) VALUES (2, 2, 2, 'CONVITE')");
    for (const char *sql : {
             "INSERT INTO CONTRATOS (DB, PK_CONTRATOS, CODIGO, CONTRATONUM, ANO, CODLOCO, SEQTCE, FUNDLEGAL) "
             "VALUES (1, 1, 'C1', '15', '2026', '01001', 777, 'LEI 14133')",
             "INSERT INTO CONTRATOS (DB, PK_CONTRATOS, CODIGO, CONTRATONUM, ANO, CODLOCO, SEQTCE, FUNDLEGAL) "
             "VALUES (2, 2, 'C1', '99', '2025', '01007', 888, 'LEI 8666')",
             "INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, CODMOD) VALUES (1, 1, 5, 1)",
             "INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, CODMOD) VALUES (2, 2, 5, 2)",
             "INSERT INTO CADLICITACAO (DB, PK_CADLICITACAO, NLICITACAO, NUMLIC) VALUES (1, 1, 5, 5)",
             "INSERT INTO CADLICITACAO (DB, PK_CADLICITACAO, NLICITACAO, NUMLIC) VALUES (2, 2, 5, 5)",
             "INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO) VALUES (1, 8, 8, "
             "'2026', 1, '01007', 'PONTE')",
             "INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO) VALUES (2, 18, 8, "
             "'2025', 2, '01001', 'ESCOLA')",
             "INSERT INTO CADPED (DB, PK_CADPED, ID_CADPED, COD_TCE) VALUES (1, 1, 70, '4444')",
             "INSERT INTO CADPED (DB, PK_CADPED, ID_CADPED, COD_TCE) VALUES (2, 2, 70, '5555')"})
        Exec(QLatin1String(sql));
    Empenho(1, "30", "01", "OR", "1000", {{"CONTRATO", "C1"}, {"LICIT", "OUTROS"}});
    Empenho(2, "36", "07", "OR", "800", {{"NUMLIC", 5}, {"TIPO_FUNDMT", "305"}});
    Empenho(3, "51", "00", "OR", "500", {{"CODOBRA", 8}, {"LICIT", "OUTROS"}, {"COD_TCE", "55"}});
    Empenho(4, "30", "01", "OR", "400", {{"LICIT", "OUTROS"}, {"ID_CADPED", 70}});
    Empenho(11, "30", "01", "AN", "-100", {{"PKEMPA", 1}, {"CONTRATO", "C1"}, {"DATAE", QDate(2026, 3, 20)}});
    Empenho(13, "51", "00", "AN", "-50", {{"PKEMPA", 3}, {"CODOBRA", 8}, {"DATAE", QDate(2026, 3, 20)}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"EMP", "ANL"}));
    QStringList emp;
    for (const QString &l : Linhas("EMP0326.txt"))
        emp << l.left(2) + u'/' + l.mid(27, 6);
    EXPECT_EQ(emp, QStringList({"10/000001", "11/000001", "13/000001", "10/000002", "11/000002", "10/000003",
                                "11/000003", "12/000003", "13/000003", "10/000004", "11/000004", "13/000004",
                                "99/      "}));
    // the contract of database 1, the dispensation's modality and legal basis, its work's year, the
    // order's court id
    const QString t305 = TDmArqs_2026::TextoFundamentoLegal("305");
    const int idContrato = 33 + 2 + 20 + 4 + 1 + 13;
    EXPECT_EQ(PartesDosRegistros("EMP0326.txt", "13", {{27, 6}, {33, 2 + 20 + 4}, {idContrato, 15}}),
              QStringList({"000001/01" + N(15, 20) + "2026/" + N(777, 15),
                           "000003/01" + Zeros(20) + "2026/" + N(55, 15),
                           "000004/01" + Zeros(20) + "2026/" + N(4444, 15)}));
    EXPECT_EQ(PartesDosRegistros("EMP0326.txt", "10", {{27, 6}, {33, 2 + 2 + 213}}).value(1),
              "000002/" + Reg({"10", "30", S(t305, 213)}));
    EXPECT_EQ(PartesDosRegistros("EMP0326.txt", "12", {{33, 2 + 4 + 4}}), QStringList({"0700082026"}));
    QStringList anl;
    for (const QString &l : Linhas("ANL0326.txt"))
        anl << l.left(2) + u'/' + l.mid(27, 6);
    EXPECT_EQ(anl, QStringList({"10/000001", "11/000001", "13/000001", "10/000003", "11/000003", "12/000013",
                                "13/000003", "99/      "}));
    EXPECT_EQ(PartesDosRegistros("ANL0326.txt", "13", {{27, 6}, {44, 2 + 20 + 4}}),
              QStringList({"000001/01" + N(15, 20) + "2026", "000003/01" + Zeros(20) + "2026"}));
    EXPECT_EQ(PartesDosRegistros("ANL0326.txt", "12", {{44, 2 + 4 + 4}}), QStringList({"0700082026"}));
}

// Whether an annulment is one of a reported commitment is told by its commitment in its own database: the
// annulment of a refund (DA) is not reported, whatever kind another database's commitment of the same key
// is of.
TEST_F(MensalEmpenhosTest, AnAnnulmentIsReportedByTheKindOfItsCommitmentInItsOwnDatabase) {
    Empenho(5, "30", "01", "DA", "400", {{"LICIT", "OUTROS"}});
    Empenho(15, "30", "01", "AN", "-100", {{"PKEMPA", 5}, {"DATAE", QDate(2026, 3, 20)}});
    Empenho(105, "30", "01", "OR", "400", {{"DB", 2}, {"PKEMP", 5}, {"LICIT", "OUTROS"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"ANL"}));
    EXPECT_EQ(Saida("ANL0326.txt"), Arquivo({Trailer(341, 1)}));
}

TEST_F(MensalEmpenhosTest, ANonCompetitiveCommitmentWithoutProcessIsLogged) {
    // The modality comes from the commitment's own text when it has no procurement.
    Empenho(6, "36", "07", "OR", "10", {{"LICIT", "INEXIGIBILIDADE"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    EXPECT_EQ(Linhas("EMP0326.txt").value(0).mid(33, 4), "1100");
    EXPECT_EQ(
        Log(*g, true),
        QStringList(
            {"M.EMP.0002|E|EMP0326.txt|1|O número do Processo Licitatório deve ser informado quando a "
             "modalidade for inexigibilidade|Entre no Vazadu Zorodi > Despesa > 1 - Empenho e informe o "
             "Processo Licitatório para o Empenho 6"}));
}

TEST_F(MensalEmpenhosTest, WithoutTheTableDefinitionsTheFileIsLeftOutAndTheRunGoesOn) {
    Exec("DELETE FROM VERSAO");
    Exec("INSERT INTO VERSAO (DB, NROSCRIPT) VALUES (1, 18647)");
    Empenho(1, "30", "01", "OR", "10");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"EMP", "ANL"}));
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "EMP0326.txt"));
    EXPECT_TRUE(QFileInfo::exists(Pasta() + "ANL0326.txt"));
    EXPECT_FALSE(progresso.Chamadas.join(u' ').contains(QStringLiteral("EMP0326")));
    EXPECT_EQ(g->ListaArq, QStringList({Pasta() + "ANL0326.txt"}));
    EXPECT_TRUE(Textos().contains(QStringLiteral("Atualizar Definição das Tabelas (TABDEF)")));
    EXPECT_TRUE(Log(*g).isEmpty());
}

TEST_F(MensalEmpenhosTest, AnExerciseWithoutTheVersionCheckWritesTheFileWhateverVersaoHolds) {
    Exec("DELETE FROM VERSAO");
    TOpcoesEmpenhos o;
    o.ExigeVersaoTabelas = false;
    auto g = NovoMensal();
    g->RegistraEscritor(TiposGeracao::Mensal, QStringLiteral("EMP"), [p = g.get(), o](const QString &mes) {
        GeraMensalEMP(*p, mes, VerificadorGrupoVinculo(*p), o);
    });
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    // a month without commitments: the trailer alone
    EXPECT_EQ(Saida("EMP0326.txt"), QByteArray("99") + QByteArray(971, ' ') + "000001\r\n");
    EXPECT_FALSE(Textos().contains(QStringLiteral("Atualizar Definição das Tabelas (TABDEF)")));
}

TEST_F(MensalEmpenhosTest, AnnulmentsAreNumberedByDayCommitmentAndUnit) {
    Empenho(1, "39", "36", "OR", "1000", {{"LICIT", "OUTROS"}});
    Empenho(11, "39", "36", "AN", "-100", {{"PKEMPA", 1}, {"DATAE", QDate(2026, 3, 15)}});
    Empenho(12, "39", "36", "AN", "-50", {{"PKEMPA", 1}, {"DATAE", QDate(2026, 3, 15)}});
    Empenho(13, "39", "36", "AN", "-25", {{"PKEMPA", 1}, {"DATAE", QDate(2026, 3, 20)}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"ANL"}));
    const QStringList l = Linhas("ANL0326.txt");
    QStringList numeros;
    for (const QString &r : l) {
        EXPECT_EQ(r.size(), 349);
        numeros << r.left(2) + u'/' + r.mid(33, 8) + u'/' + r.mid(41, 3);
    }
    EXPECT_EQ(numeros,
              QStringList({"10/15032026/001", "11/15032026/001", "13/15032026/001", "10/15032026/002",
                           "11/15032026/002", "13/15032026/002", "10/20032026/001", "11/20032026/001",
                           "13/20032026/001", "99/        /   "}));
    // "10": the annulled commitment's number, date and value, the annulled value, the creditor.
    EXPECT_EQ(l[0], Reg({"10", Classif("33903936", 1), "15032026", "001", "10032026", "0000001000,00",
                         "0000000100,00", S("FORNECEDOR A", 50), "1", "12345678000190", S("MATERIAL 11", 200),
                         "000001"}));
    // "13" of element 39.36 without a contract: contract "00" and the commitment's year.
    EXPECT_EQ(l[2], Reg({"13", Classif("33903936", 1), "15032026", "001", "01", Zeros(20), "2026", "1",
                         "0000000100,00", Brancos(259), "000003"}));
    EXPECT_TRUE(Log(*g).isEmpty());
}

// An annulment of an advance has its source and its work but never a contract; one of a commitment of
// element 39.66 without a contract is not linked to a contract either. The work record carries the
// annulment's own number, the others the annulled commitment's.
TEST_F(MensalEmpenhosTest, AnnulmentsOfAnAdvanceAndOfAServiceWithoutContractHaveNoContractRecord) {
    Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) VALUES "
         "(1, 7, '01', '001', '07', '01007', 'OBRAS', 7)");
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO) VALUES (1, 8, 8, "
         "'2026', 1, '01007', 'PONTE')");
    Empenho(2, "39", "36", "AD", "900");
    Empenho(21, "39", "36", "AN", "-100", {{"PKEMPA", 2}, {"DATAE", QDate(2026, 3, 15)}, {"CODOBRA", 8}});
    Empenho(3, "39", "66", "OR", "700");
    Empenho(31, "39", "66", "AN", "-70", {{"PKEMPA", 3}, {"DATAE", QDate(2026, 3, 16)}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"ANL"}));
    const QString fonte = QStringLiteral("100100");
    EXPECT_EQ(Saida("ANL0326.txt"),
              Arquivo({Reg({"10", Classif("33903936", 2), "15032026", "001", "10032026", "0000000900,00",
                            "0000000100,00", S("FORNECEDOR A", 50), "1", "12345678000190",
                            S("MATERIAL 21", 200), "000001"}),
                       Reg({"11", Classif("33903936", 2), "15032026", "001", fonte, "0000000900,00",
                            "0000000100,00", Brancos(267), "000002"}),
                       Reg({"12", Classif("33903936", 21), "15032026", "001", "07", "0008", "2026",
                            "0000000100,00", Brancos(276), "000003"}),
                       Reg({"10", Classif("33903966", 3), "16032026", "001", "10032026", "0000000700,00",
                            "0000000070,00", S("FORNECEDOR A", 50), "1", "12345678000190",
                            S("MATERIAL 31", 200), "000004"}),
                       Reg({"11", Classif("33903966", 3), "16032026", "001", fonte, "0000000700,00",
                            "0000000070,00", Brancos(267), "000005"}),
                       Trailer(341, 6)}));
}

// An annulment of a service commitment without contract of element 39, sub-element 36, has its contract
// record: the allocation's unit, the contract number '00' zero-filled to twenty digits and the year of the
// annulled commitment (of 2025 here, annulled in March 2026).
TEST_F(MensalEmpenhosTest, AnAnnulmentOfAServiceWithoutContractOfSubElement36HasAContractRecordOfZeros) {
    Empenho(4, "39", "36", "OR", "500", {{"DATAE", QDate(2025, 12, 10)}});
    Empenho(41, "39", "36", "AN", "-50", {{"PKEMPA", 4}, {"DATAE", QDate(2026, 3, 17)}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"ANL"}));
    const QStringList l = Linhas("ANL0326.txt");
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[2], Reg({"13", Classif("33903936", 4), "17032026", "001", "01", Zeros(20), "2025", "1",
                         "0000000050,00", Brancos(259), "000003"}));
}

// A contracted element without court id is let off its check only when the month's annulments take its
// whole value back: annulled in full by two annulments of the month (the second on its last day), it is
// not logged; one annulled in full on the first day of the next month, one annulled in part in the month
// and one not annulled at all are each logged on their record "13" (lines 3, 9 and 12).
TEST_F(MensalEmpenhosTest, OnlyTheMonthsAnnulmentsOfTheWholeValueLetAContractIdGo) {
    const struct {
        int pkemp;
        const char *valor;
        int anula;
        QDate data;
    } linhas[] = {
        {1, "100", 0, QDate(2026, 3, 10)},  {2, "100", 0, QDate(2026, 3, 10)},
        {21, "-60", 2, QDate(2026, 3, 12)}, {22, "-40", 2, QDate(2026, 3, 31)},
        {3, "100", 0, QDate(2026, 3, 10)},  {31, "-100", 3, QDate(2026, 4, 1)},
        {4, "100", 0, QDate(2026, 3, 10)},  {41, "-99.99", 4, QDate(2026, 3, 20)},
    };
    for (const auto &l : linhas) {
        QVariantMap extra{{"LICIT", "OUTROS"}, {"DATAE", l.data}};
        if (l.anula)
            extra.insert("PKEMPA", l.anula);
        Empenho(l.pkemp, "39", "01", l.anula ? "AN" : "OR", QLatin1String(l.valor), extra);
    }
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    EXPECT_EQ(PartesDosRegistros("EMP0326.txt", "13", {{27, 6}}),
              QStringList({"000001", "000002", "000003", "000004"}));
    QStringList codigos;
    for (const QString &r : Log(*g))
        codigos << r.section(u'|', 0, 0) + u'|' + r.section(u'|', 3, 3);
    EXPECT_EQ(codigos, QStringList({"M.EMP00007|3", "M.EMP00007|9", "M.EMP00007|12"}));
}

// An annulment of the first day of April of a commitment of March is April's: its record carries the
// commitment's own date and value beside its own date and the annulled amount, and April's EMP does not
// list the commitment again.
TEST_F(MensalEmpenhosTest, AnAnnulmentOfTheNextMonthCarriesTheCommitmentsDateAndValue) {
    Empenho(1, "30", "01", "OR", "1000", {{"LICIT", "OUTROS"}, {"DATAE", QDate(2026, 3, 31)}});
    Empenho(11, "30", "01", "AN", "-300", {{"PKEMPA", 1}, {"DATAE", QDate(2026, 4, 1)}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"EMP", "ANL"}, QStringLiteral("04 - ABRIL")));
    EXPECT_EQ(Saida("EMP0426.txt"), Arquivo({Trailer(971, 1)}));
    EXPECT_EQ(
        Linhas("ANL0426.txt").value(0),
        Reg({"10", Classif("33903001", 1), "01042026", "001", "31032026", "0000001000,00", "0000000300,00",
             S("FORNECEDOR A", 50), "1", "12345678000190", S("MATERIAL 11", 200), "000001"}));
    EXPECT_EQ(Linhas("ANL0426.txt").value(1),
              Reg({"11", Classif("33903001", 1), "01042026", "001", "100100", "0000001000,00",
                   "0000000300,00", Brancos(267), "000002"}));
}

// ANL takes the negative rows naming a commitment: a reinforcement naming it is no annulment.
TEST_F(MensalEmpenhosTest, AReinforcementNamingACommitmentIsNoAnnulmentOfIt) {
    Empenho(1, "39", "01", "OR", "1000", {{"LICIT", "OUTROS"}});
    Empenho(11, "39", "01", "AN", "-100", {{"PKEMPA", 1}, {"DATAE", QDate(2026, 3, 20)}});
    Empenho(12, "39", "01", "OR", "30",
            {{"LICIT", "OUTROS"}, {"PKEMPA", 1}, {"REFORCO", "S"}, {"DATAE", QDate(2026, 3, 21)}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"ANL"}));
    EXPECT_EQ(PartesDosRegistros("ANL0326.txt", "10", {{33, 8}, {65, 13}}), QStringList({"20032026/0000000100,00"}));
}

// The annulments come by date, then body, unit and number, and are numbered within one day, commitment
// number, body and unit: two commitments numbered 1 under two units, annulled on one day, are each
// annulment 001; the annulment of an earlier day comes first though its row's number is higher.
TEST_F(MensalEmpenhosTest, AnnulmentsComeByDateAndAreNumberedWithinTheirUnit) {
    Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) VALUES "
         "(1, 7, '01', '001', '07', '01007', 'OBRAS', 7)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, 21, 21, 1, 'N', '01007', '0001', '04', '122', "
         "'2001', '1', '00', '100')");
    Empenho(1, "39", "66", "OR", "1000");
    Empenho(2, "39", "66", "OR", "500", {{"NEMPG", 1}, {"FICHA", 21}});
    Empenho(3, "39", "66", "OR", "300");
    Empenho(11, "39", "66", "AN", "-100", {{"PKEMPA", 1}, {"DATAE", QDate(2026, 3, 20)}});
    Empenho(12, "39", "66", "AN", "-50", {{"PKEMPA", 2}, {"DATAE", QDate(2026, 3, 20)}, {"FICHA", 21}});
    Empenho(31, "39", "66", "AN", "-30", {{"PKEMPA", 3}, {"DATAE", QDate(2026, 3, 16)}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"ANL"}));
    // unit, commitment, date and number of each annulment
    EXPECT_EQ(PartesDosRegistros("ANL0326.txt", "10", {{8, 2}, {27, 6}, {33, 8}, {41, 3}}),
              QStringList({"01/000003/16032026/001", "01/000001/20032026/001", "07/000001/20032026/001"}));
}

// An annulment's work whose unit is not registered is still reported, with unit "00"; the annulment of a
// commitment whose contract's legal basis does not apply has no contract record.
TEST_F(MensalEmpenhosTest, AnAnnulmentsWorkWithoutUnitAndAContractThatDoesNotApply) {
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO) VALUES (1, 8, 8, "
         "'2026', 1, '09999', 'PONTE')");
    Exec("INSERT INTO CONTRATOS (DB, PK_CONTRATOS, CODIGO, CONTRATONUM, ANO, CODLOCO, FUNDLEGAL) "
         "VALUES (1, 1, 'C1', '15', '2026', '01001', 'OUTRO NAO APLICAVEL')");
    Empenho(1, "30", "01", "OR", "1000", {{"CONTRATO", "C1"}, {"LICIT", "OUTROS"}});
    Empenho(11, "30", "01", "AN", "-100", {{"PKEMPA", 1}, {"DATAE", QDate(2026, 3, 20)}, {"CODOBRA", 8}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"ANL"}));
    QStringList tipos;
    for (const QString &r : Linhas("ANL0326.txt"))
        tipos << r.left(2);
    EXPECT_EQ(tipos, QStringList({"10", "11", "12", "99"}));
    EXPECT_EQ(PartesDosRegistros("ANL0326.txt", "12", {{44, 2 + 4 + 4 + 13}}),
              QStringList({"00" "0008" "2026" "0000000100,00"}));
}

TEST_F(MensalEmpenhosTest, AMonthWithoutAnnulmentsIsTheAnnulmentTrailerAlone) {
    Empenho(1, "39", "36", "OR", "1000");
    Empenho(11, "39", "36", "AN", "-100", {{"PKEMPA", 1}, {"DATAE", QDate(2026, 4, 2)}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"ANL"}));
    EXPECT_EQ(Saida("ANL0326.txt"), Arquivo({Trailer(341, 1)}));
}

TEST_F(MensalEmpenhosTest, WorksAndTheirCommitmentsInCobAndEoc) {
    Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) VALUES "
         "(1, 7, "
         "'01', '001', '07', '01007', 'OBRAS', 7)");
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO, LAT_INICIAL, "
         "LONG_INICIAL, "
         "UNIDADE, QUANT, LOCALIZACAO, BAIRRO) VALUES (1, 8, 8, '2026', 1, '01007', 'PONTE', -16.6869, "
         "-49.2643, "
         "'02 - METRO', 120, 'RIO VERDE', 'CENTRO')");
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO, UNIDADE) VALUES (1, "
         "9, 9, "
         "'2026', 1, '09999', 'ESCOLA', '99')");
    Exec("INSERT INTO CADFISCAL (DB, CODIGO, NOME, CPF) VALUES (1, 1, 'FISCAL UM', '111.222.333-44')");
    Exec("INSERT INTO CADOBRAFISCAL (DB, NUMOBRA, NUMFISCAL, DTFIM) VALUES (1, 8, 1, '2026-03-31')");
    Empenho(1, "51", "00", "OR", "500", {{"CODOBRA", 8}, {"CATEC_ANT2", "4.4.90.51.00"}});
    Empenho(2, "51", "00", "OR", "300", {{"CODOBRA", 8}});
    Empenho(3, "51", "00", "OR", "200", {{"CODOBRA", 8}, {"REFORCO", "S"}}); // a reinforcement
    Empenho(4, "39", "00", "OR", "100");                                     // no work
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"COB", "EOC"}));
    // COB: one record for the work with two commitments under one unit; the second work's unit is not
    // registered, so it has no record.
    EXPECT_EQ(Saida("COB0326.txt"),
              Arquivo({Reg({"10", "01", "01", "0008", "2026", S("PONTE", 100), "00166869", "00492643", "02",
                            "00120", S("RIO VERDE", 100), S("CENTRO", 20), S("FISCAL UM", 50), "11122233344",
                            "000001"}),
                       Trailer(316, 2)}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
    // EOC: the commitments naming a work, the earlier classification without its points.
    EXPECT_EQ(Saida("EOC0326.txt"), Arquivo({Reg({"10", Classif("44905100", 1), Brancos(38), "000001"}),
                                             Reg({"11", Classif("44905100", 1), "07", "0008", "2026",
                                                  "0000000500,00", Brancos(15), "000002"}),
                                             Reg({"10", Classif("33905100", 2), Brancos(38), "000003"}),
                                             Reg({"11", Classif("33905100", 2), "07", "0008", "2026",
                                                  "0000000300,00", Brancos(15), "000004"}),
                                             Trailer(69, 5)}));
}

// The earlier classification gives EOC's element whenever it is stored, blanks too: a commitment whose
// earlier classification is blanks has no digits of element, where one without it takes its own.
TEST_F(MensalEmpenhosTest, EocTakesAStoredEarlierClassificationEvenOfBlanks) {
    Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) VALUES "
         "(1, 7, '01', '001', '07', '01007', 'OBRAS', 7)");
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO) VALUES (1, 8, 8, "
         "'2026', 1, '01007', 'PONTE')");
    Empenho(1, "51", "00", "OR", "500", {{"CODOBRA", 8}, {"CATEC_ANT2", "   "}});
    Empenho(2, "51", "00", "OR", "300", {{"CODOBRA", 8}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"EOC"}));
    EXPECT_EQ(PartesDosRegistros("EOC0326.txt", "10", {{2, 31}}),
              QStringList({Classif("00000000", 1), Classif("33905100", 2)}));
}

// A work's records are one per unit of the month's commitments naming its number, another entity's
// commitment too: the city hall's work 8 under its own commitment's unit and under the council's.
TEST_F(MensalEmpenhosTest, CobTakesTheUnitOfEveryCommitmentNamingTheWork) {
    Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) VALUES "
         "(1, 7, '01', '001', '07', '01007', 'OBRAS', 7)");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA MUNICIPAL', 5, 2)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, 40, 40, 2, 'N', '01007', '0001', '04', '122', "
         "'2001', '1', '00', '100')");
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO) VALUES (1, 8, 8, "
         "'2026', 1, '01007', 'PONTE')");
    Empenho(1, "51", "00", "OR", "500", {{"CODOBRA", 8}});
    Empenho(2, "51", "00", "OR", "300", {{"CODOBRA", 8}, {"FICHA", 40}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"COB"}));
    QStringList obras; // record type, organ, unit and work number
    for (const QString &l : Linhas("COB0326.txt"))
        if (l.startsWith(u"10"))
            obras << l.left(10);
    obras.sort();
    EXPECT_EQ(obras, QStringList({"1001010008", "1001070008"}));
}

// The commitments of EOC are distinct: a commitment whose allocation's unit code (01001) is registered a
// second time, with the same court code, still has one record "10". Its records "11" are the rows of the
// works statement, which the second unit row repeats.
TEST_F(MensalEmpenhosTest, EocWritesACommitmentOnceWhenItsUnitsCodeIsRegisteredTwice) {
    Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) VALUES "
         "(1, 7, '01', '001', '07', '01007', 'OBRAS', 7)");
    Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) VALUES "
         "(1, 91, '01', '001', '91', '01001', 'UNIDADE RECADASTRADA', 1)");
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO) VALUES (1, 8, 8, "
         "'2026', 1, '01007', 'PONTE')");
    Empenho(1, "51", "00", "OR", "500", {{"CODOBRA", 8}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"EOC"}));
    const QString obra =
        Reg({"11", Classif("33905100", 1), "07", "0008", "2026", "0000000500,00", Brancos(15)});
    EXPECT_EQ(Saida("EOC0326.txt"), Arquivo({Reg({"10", Classif("33905100", 1), Brancos(38), "000001"}),
                                             obra + "000002", obra + "000003", Trailer(69, 4)}));
}

// EOC takes the commitments of the allocations of the run's entities, each under the court organ of its
// allocation's entity: the chamber's commitment is left out of the city hall's run and written under the
// chamber's organ (05) in the run of both.
TEST_F(MensalEmpenhosTest, EocTakesTheRunsEntitiesCommitmentsEachUnderItsAllocationsOrgan) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA MUNICIPAL', 5, 2)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, 40, 40, 2, 'N', '01001', '0001', '04', '122', "
         "'2001', '1', '00', '100')");
    Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) VALUES "
         "(1, 7, '01', '001', '07', '01007', 'OBRAS', 7)");
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO) VALUES (1, 8, 8, "
         "'2026', 1, '01007', 'PONTE')");
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO) VALUES (1, 10, 3, "
         "'2025', 2, '01007', 'SEDE')");
    Empenho(1, "51", "00", "OR", "500", {{"CODOBRA", 8}});
    Empenho(2, "51", "00", "OR", "300", {{"CODOBRA", 10}, {"FICHA", 40}});
    const QString prefeitura = Classif("33905100", 1);
    const QString camara = Reg({"0001", "05", "01", "04", "122", "2001", "33905100", N(2, 6)});
    const struct {
        const char *entidades;
        QStringList registros;
    } casos[] = {
        {"1",
         {Reg({"10", prefeitura, Brancos(38), "000001"}),
          Reg({"11", prefeitura, "07", "0008", "2026", "0000000500,00", Brancos(15), "000002"}), Trailer(69, 3)}},
        {"1,2",
         {Reg({"10", prefeitura, Brancos(38), "000001"}),
          Reg({"11", prefeitura, "07", "0008", "2026", "0000000500,00", Brancos(15), "000002"}),
          Reg({"10", camara, Brancos(38), "000003"}),
          Reg({"11", camara, "07", "0010", "2025", "0000000300,00", Brancos(15), "000004"}), Trailer(69, 5)}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.entidades);
        auto g = NovoMensal();
        ASSERT_TRUE(GeraMensal(*g, {"EOC"}, QStringLiteral("03 - MARÇO"), QLatin1String(c.entidades)));
        EXPECT_EQ(Saida("EOC0326.txt"), Arquivo(c.registros));
    }
}

TEST_F(MensalEmpenhosTest, CobLogsTheMissingDataOfAWork) {
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, UNIDADE) VALUES (1, 9, 9, "
         "'2026', 1, "
         "'01001', '99 - OUTRA')");
    Empenho(1, "51", "00", "OR", "500", {{"CODOBRA", 9}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"COB"}));
    const QStringList l = Linhas("COB0326.txt");
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].mid(130, 2), "99");
    QStringList codigos;
    for (const QString &r : Log(*g))
        codigos << r.section(u'|', 0, 0);
    EXPECT_EQ(codigos, QStringList({"M.COB.0001", "M.COB.0002", "M.COB.0003", "M.COB.0005", "M.COB.0006",
                                    "M.COB.0007", "M.COB.0008", "M.COB.0009", "M.COB.0010"}));
    EXPECT_TRUE(Log(*g, true).value(0).endsWith(QStringLiteral("(CodObra: 9/2026)")));
}

// The data of a work as COB writes it: an empty unit of measure is only M.COB.0004 and "00"; the inspector
// is the one of the lowest number among the inspections still running on the month's last day, an
// inspection ended the day before counts for none, and without one the name is blank and the CPF zeros.
TEST_F(MensalEmpenhosTest, CobTakesTheInspectorStillInChargeAtTheMonthsEnd) {
    Exec("INSERT INTO CADFISCAL (DB, CODIGO, NOME, CPF) VALUES (1, 1, 'FISCAL UM', '111.222.333-44')");
    Exec("INSERT INTO CADFISCAL (DB, CODIGO, NOME, CPF) VALUES (1, 2, 'FISCAL DOIS', '555.666.777-88')");
    Exec("INSERT INTO CADFISCAL (DB, CODIGO, NOME, CPF) VALUES (1, 3, 'FISCAL TRES', '999.000.111-22')");
    const struct {
        const char *nome;
        const char *unidade; // nullptr: none
        QList<QPair<int, QString>> fiscalizacoes;
        QString campos, codigos;
    } casos[] = {
        {"no unit of measure", nullptr, {{1, "2026-04-30"}}, "00" + S("FISCAL UM", 50) + "11122233344",
         "M.COB.0004"},
        {"a blank unit of measure", "  ", {{1, "2026-03-31"}}, "00" + S("FISCAL UM", 50) + "11122233344",
         "M.COB.0004"},
        {"an inspection ended the day before", "01", {{1, "2026-03-30"}}, "01" + Brancos(50) + Zeros(11),
         "M.COB.0009 M.COB.0010"},
        {"two inspections running", "01", {{3, "2026-12-31"}, {2, "2026-05-31"}, {1, "2026-03-01"}},
         "01" + S("FISCAL DOIS", 50) + "55566677788", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        Exec("DELETE FROM CADOBRAFISCAL");
        Exec("DELETE FROM CADOBRA");
        Exec("DELETE FROM DESPES");
        Exec(QStringLiteral("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO, "
                            "LAT_INICIAL, LONG_INICIAL, UNIDADE, QUANT, LOCALIZACAO, BAIRRO) VALUES (1, 8, 8, "
                            "'2026', 1, '01001', 'PONTE', 1, 2, %1, 3, 'RIO', 'CENTRO')")
                 .arg(c.unidade ? QStringLiteral("'%1'").arg(QLatin1String(c.unidade)) : QStringLiteral("NULL")));
        for (const auto &f : c.fiscalizacoes)
            Exec(QStringLiteral("INSERT INTO CADOBRAFISCAL (DB, NUMOBRA, NUMFISCAL, DTFIM) VALUES (1, 8, %1, '%2')")
                     .arg(f.first)
                     .arg(f.second));
        // three commitments of the month on the work under one unit: one record
        Empenho(1, "51", "00", "OR", "500", {{"CODOBRA", 8}});
        Empenho(2, "51", "00", "OR", "300", {{"CODOBRA", 8}});
        Empenho(3, "51", "00", "OR", "100", {{"CODOBRA", 8}, {"DATAE", QDate(2026, 3, 31)}});
        auto g = NovoMensal();
        ASSERT_TRUE(GeraMensal(*g, {"COB"}));
        const QStringList l = Linhas("COB0326.txt");
        ASSERT_EQ(l.size(), 2);
        EXPECT_EQ(l[0].left(2 + 2 + 2 + 4 + 4), "100101" "0008" "2026");
        EXPECT_EQ(l[0].mid(130, 2), c.campos.left(2));
        EXPECT_EQ(l[0].mid(257, 61), c.campos.mid(2));
        EXPECT_EQ(l[1], Trailer(316, 2));
        QStringList codigos;
        for (const QString &r : Log(*g))
            codigos << r.section(u'|', 0, 0);
        EXPECT_EQ(codigos.join(u' '), c.codigos);
    }
}

// The work's inspector is the one its inspection names in the work's own database: another database's
// inspection under the same key, of a lower inspector code, and its inspector of the same code as the
// work's are none of the work's.
TEST_F(MensalEmpenhosTest, CobTakesTheInspectorOfTheWorksOwnDatabase) {
    Exec("INSERT INTO CADFISCAL (DB, CODIGO, NOME, CPF) VALUES (2, 0, 'FISCAL DE OUTRA BASE', "
         "'999.999.999-99')");
    Exec("INSERT INTO CADFISCAL (DB, CODIGO, NOME, CPF) VALUES (2, 1, 'OUTRO DE OUTRA BASE', "
         "'888.888.888-88')");
    Exec("INSERT INTO CADFISCAL (DB, CODIGO, NOME, CPF) VALUES (1, 1, 'FISCAL UM', '111.222.333-44')");
    Exec("INSERT INTO CADOBRAFISCAL (DB, NUMOBRA, NUMFISCAL, DTFIM) VALUES (2, 8, 0, '2026-12-31')");
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO, LAT_INICIAL, "
         "LONG_INICIAL, UNIDADE, QUANT, LOCALIZACAO, BAIRRO) VALUES (1, 8, 8, '2026', 1, '01001', 'PONTE', "
         "1, 2, '01', 3, 'RIO', 'CENTRO')");
    Exec("INSERT INTO CADOBRAFISCAL (DB, NUMOBRA, NUMFISCAL, DTFIM) VALUES (1, 8, 1, '2026-12-31')");
    Empenho(1, "51", "00", "OR", "500", {{"CODOBRA", 8}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"COB"}));
    EXPECT_EQ(PartesDosRegistros("COB0326.txt", "10", {{257, 61}}),
              QStringList({S("FISCAL UM", 50) + "11122233344"}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// COB's rows are the distinct rows of the works and their month's units, in the order such rows come
// back: by organ, then unit, then work number and year. Work 8 with commitments under units 01 and 07
// and work 9 under unit 01 give 01/8, 01/9, then 07/8.
TEST_F(MensalEmpenhosTest, CobListsTheWorksByOrganUnitAndNumber) {
    Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) VALUES "
         "(1, 7, '01', '001', '07', '01007', 'OBRAS', 7)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, 22, 22, 1, 'N', '01007', '0001', '04', '122', "
         "'2001', '1', '00', '100')");
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO) VALUES (1, 8, 8, "
         "'2026', 1, '01007', 'PONTE')");
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO) VALUES (1, 9, 9, "
         "'2025', 1, '01001', 'ESCOLA')");
    Empenho(1, "51", "00", "OR", "500", {{"CODOBRA", 8}});
    Empenho(2, "51", "00", "OR", "300", {{"CODOBRA", 8}, {"FICHA", 22}});
    Empenho(3, "51", "00", "OR", "200", {{"CODOBRA", 9}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"COB"}));
    QStringList obras;
    for (const QString &l : Linhas("COB0326.txt"))
        obras << l.left(14);
    EXPECT_EQ(obras, QStringList({"100101" "0008" "2026", "100101" "0009" "2025", "100107" "0008" "2026",
                                  "99" + Brancos(12)}));
}

// A work's inspector is that of the inspections naming the work's register key (SEQUENCIAL), not its
// number: work 18 of key 8 takes the inspector of work key 8.
TEST_F(MensalEmpenhosTest, CobTakesTheInspectorOfTheWorksRegisterKey) {
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO) VALUES (1, 8, 18, "
         "'2026', 1, '01001', 'PONTE')");
    Exec("INSERT INTO CADFISCAL (DB, CODIGO, NOME, CPF) VALUES (1, 1, 'FISCAL UM', '111.222.333-44')");
    Exec("INSERT INTO CADFISCAL (DB, CODIGO, NOME, CPF) VALUES (1, 2, 'FISCAL DOIS', '555.666.777-88')");
    Exec("INSERT INTO CADOBRAFISCAL (DB, NUMOBRA, NUMFISCAL, DTFIM) VALUES (1, 8, 1, '2026-03-31')");
    Exec("INSERT INTO CADOBRAFISCAL (DB, NUMOBRA, NUMFISCAL, DTFIM) VALUES (1, 18, 2, '2026-03-31')");
    Empenho(1, "51", "00", "OR", "500", {{"CODOBRA", 18}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"COB"}));
    EXPECT_EQ(PartesDosRegistros("COB0326.txt", "10", {{6, 4}, {257, 50 + 11}}),
              QStringList({QStringLiteral("0018/") + S("FISCAL UM", 50) + "11122233344"}));
}

// A commitment tied to a contract (of a legal basis that applies) but to no work is not in EOC.
TEST_F(MensalEmpenhosTest, EocLeavesOutACommitmentOfAContractWithoutAWork) {
    Exec("INSERT INTO CONTRATOS (DB, PK_CONTRATOS, CODIGO, CONTRATONUM, ANO, CODLOCO, SEQTCE, FUNDLEGAL, "
         "ASSUNTO) VALUES (1, 1, 'C1', '15', '2026', '01001', 777, 'LEI 14133', '05')");
    Empenho(1, "51", "00", "OR", "500", {{"CONTRATO", "C1"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"EOC"}));
    EXPECT_EQ(Saida("EOC0326.txt"), Arquivo({Trailer(69, 1)}));
}

// A commitment on a sheet whose unit is not registered gives its work no record: only the commitment on
// the sheet of a registered unit lists the work, under that unit.
TEST_F(MensalEmpenhosTest, CobLeavesOutTheCommitmentsOfASheetWithoutARegisteredUnit) {
    Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) VALUES "
         "(1, 7, '01', '001', '07', '01007', 'OBRAS', 7)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, 23, 23, 1, 'N', '08888', '0001', '04', '122', "
         "'2001', '1', '00', '100')");
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO) VALUES (1, 8, 8, "
         "'2026', 1, '01007', 'PONTE')");
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO) VALUES (1, 9, 9, "
         "'2026', 1, '01007', 'ESCOLA')");
    Empenho(1, "51", "00", "OR", "500", {{"CODOBRA", 8}});
    Empenho(2, "51", "00", "OR", "300", {{"CODOBRA", 8}, {"FICHA", 23}});
    Empenho(3, "51", "00", "OR", "200", {{"CODOBRA", 9}, {"FICHA", 23}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"COB"}));
    QStringList obras;
    for (const QString &l : Linhas("COB0326.txt"))
        obras << l.left(14);
    EXPECT_EQ(obras, QStringList({"100101" "0008" "2026", "99" + Brancos(12)}));
}

// A month whose commitments name no work: COB and EOC are their trailers alone.
TEST_F(MensalEmpenhosTest, AMonthWithoutCommitmentsOnWorksIsTheTrailerOfCobAndEoc) {
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO) VALUES (1, 8, 8, "
         "'2026', 1, '01001', 'PONTE')");
    Empenho(1, "39", "00", "OR", "100");
    Empenho(2, "51", "00", "OR", "100", {{"CODOBRA", 8}, {"DATAE", QDate(2026, 4, 1)}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"COB", "EOC"}));
    EXPECT_EQ(Saida("COB0326.txt"), Arquivo({Trailer(316, 1)}));
    EXPECT_EQ(Saida("EOC0326.txt"), Arquivo({Trailer(69, 1)}));
}

// A commitment on a work whose unit is not registered: its record "10" in EOC, and no "11".
TEST_F(MensalEmpenhosTest, EocWritesNoWorkRecordForAWorkWithoutItsUnit) {
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO) VALUES (1, 8, 8, "
         "'2026', 1, '09999', 'PONTE')");
    Empenho(1, "51", "00", "OR", "500", {{"CODOBRA", 8}, {"CATEC_ANT2", "3.3.90.39.00"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"EOC"}));
    EXPECT_EQ(Saida("EOC0326.txt"),
              Arquivo({Reg({"10", Classif("33903900", 1), Brancos(38), "000001"}), Trailer(69, 2)}));
}

// The month's commitments of the four reported kinds with a value are listed and one of no value is not;
// an ordinary, a global and an estimated commitment are linked to their contract, an advance never. A
// commitment's sheet and an annulment's commitment are those of its own database: another database's
// sheet and April commitment of the same numbers add no record, in EMP and in ANL.
TEST_F(MensalEmpenhosTest, TheReportedKindsWithAValueAreListedAndAllButTheAdvanceLinkedToTheirContract) {
    Exec("INSERT INTO CONTRATOS (DB, PK_CONTRATOS, CODIGO, CONTRATONUM, ANO, CODLOCO, SEQTCE, FUNDLEGAL) "
         "VALUES (1, 1, 'C1', '15', '2026', '01001', 777, 'LEI 14133')");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (2, 120, 20, 1, 'N', '01001', '0009', '04', '122', "
         "'2001', '1', '00', '100')");
    const QVariantMap comContrato{{"CONTRATO", "C1"}, {"LICIT", "OUTROS"}};
    Empenho(1, "39", "01", "OR", "100", comContrato);
    Empenho(2, "39", "01", "GL", "200", comContrato);
    Empenho(3, "39", "01", "ES", "300", comContrato);
    Empenho(4, "39", "01", "AD", "400", comContrato);
    Empenho(5, "39", "01", "OR", "0", comContrato);
    Empenho(11, "39", "01", "AN", "-10", {{"PKEMPA", 1}, {"CONTRATO", "C1"}, {"DATAE", QDate(2026, 3, 20)}});
    Empenho(101, "39", "01", "OR", "900", {{"DB", 2}, {"PKEMP", 1}, {"LICIT", "OUTROS"}, {"DATAE", QDate(2026, 4, 1)}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"EMP", "ANL"}));
    QStringList emp;
    for (const QString &l : Linhas("EMP0326.txt"))
        emp << l.left(2) + u'/' + l.mid(2, 4) + u'/' + l.mid(27, 6);
    EXPECT_EQ(emp, QStringList({"10/0001/000001", "11/0001/000001", "13/0001/000001", "10/0001/000002",
                                "11/0001/000002", "13/0001/000002", "10/0001/000003", "11/0001/000003",
                                "13/0001/000003", "10/0001/000004", "11/0001/000004", "99/    /      "}));
    QStringList anl;
    for (const QString &l : Linhas("ANL0326.txt"))
        anl << l.left(2) + u'/' + l.mid(2, 4) + u'/' + l.mid(27, 6);
    EXPECT_EQ(anl, QStringList({"10/0001/000001", "11/0001/000001", "13/0001/000001", "99/    /      "}));
}

// The creditor's type and document in record "10": a foreign creditor is of type 3 with its foreign
// document, a company (01) of type 2 and a person (02) of type 1 with the digits of their taxpayer
// numbers, a creditor of no known kind of type 0.
TEST_F(MensalEmpenhosTest, TheCreditorsTypeAndDocumentFollowItsKind) {
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP, ESTRANGEIRO, ESTRANGEIRO_DOC) VALUES "
         "(1, 2, 2, 'EXTERIOR', '11.111.111/1111-11', '01', 'S', '99887766')");
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP, ESTRANGEIRO) VALUES "
         "(1, 3, 3, 'EMPRESA B', '98.765.432/0001-10', '01', 'N')");
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF) VALUES (1, 4, 4, 'SEM TIPO', "
         "'123.456.789-09')");
    for (int codif : {1, 2, 3, 4})
        Empenho(codif, "30", "01", "OR", "100", {{"LICIT", "OUTROS"}, {"CODIF", codif}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    const int credor = 33 + 536 + 2 + 8 + 13;
    EXPECT_EQ(PartesDosRegistros("EMP0326.txt", "10", {{27, 6}, {credor, 50}, {credor + 50, 1 + 14}}),
              QStringList({"000001/" + S("FORNECEDOR A", 50) + "/1" + "12345678000190",
                           "000002/" + S("EXTERIOR", 50) + "/3" + "00000099887766",
                           "000003/" + S("EMPRESA B", 50) + "/2" + "98765432000110",
                           "000004/" + S("SEM TIPO", 50) + "/0" + "00012345678909"}));
}

// An annulment is linked to the contract of the commitment it annuls, whatever contract the annulment row
// names; the annulment of a commitment without a contract, to the annulment row's own.
TEST_F(MensalEmpenhosTest, AnAnnulmentIsLinkedToItsCommitmentsContractElseToItsOwn) {
    Exec("INSERT INTO CONTRATOS (DB, PK_CONTRATOS, CODIGO, CONTRATONUM, ANO, CODLOCO, SEQTCE, FUNDLEGAL) "
         "VALUES (1, 1, 'C1', '15', '2026', '01001', 777, 'LEI 14133')");
    Exec("INSERT INTO CONTRATOS (DB, PK_CONTRATOS, CODIGO, CONTRATONUM, ANO, CODLOCO, SEQTCE, FUNDLEGAL) "
         "VALUES (1, 2, 'C2', '16', '2025', '01001', 778, 'LEI 14133')");
    Empenho(1, "30", "01", "OR", "1000", {{"CONTRATO", "C1"}, {"LICIT", "OUTROS"}});
    Empenho(11, "30", "01", "AN", "-100", {{"PKEMPA", 1}, {"CONTRATO", "C2"}, {"DATAE", QDate(2026, 3, 20)}});
    Empenho(2, "30", "01", "OR", "500", {{"LICIT", "OUTROS"}});
    Empenho(12, "30", "01", "AN", "-50", {{"PKEMPA", 2}, {"CONTRATO", "C2"}, {"DATAE", QDate(2026, 3, 21)}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"ANL"}));
    EXPECT_EQ(PartesDosRegistros("ANL0326.txt", "13", {{27, 6}, {44, 2 + 20 + 4}}),
              QStringList({"000001/01" + N(15, 20) + "2026", "000002/01" + N(16, 20) + "2025"}));
}

// EOC takes the month's budget commitments of a value that name a work: one of no value and one of an
// extra-budget sheet are not reported.
TEST_F(MensalEmpenhosTest, EocTakesTheBudgetCommitmentsOfAValueThatNameAWork) {
    Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) VALUES "
         "(1, 7, '01', '001', '07', '01007', 'OBRAS', 7)");
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO) VALUES (1, 8, 8, "
         "'2026', 1, '01007', 'PONTE')");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, 22, 22, 1, 'S', '01001', '0001', '04', '122', "
         "'2001', '1', '00', '100')");
    Empenho(1, "51", "00", "OR", "500", {{"CODOBRA", 8}});
    Empenho(3, "51", "00", "OR", "300", {{"CODOBRA", 8}, {"FICHA", 22}});
    Empenho(2, "51", "00", "OR", "0", {{"CODOBRA", 8}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"EOC"}));
    EXPECT_EQ(Saida("EOC0326.txt"),
              Arquivo({Reg({"10", Classif("33905100", 1), Brancos(38), "000001"}),
                       Reg({"11", Classif("33905100", 1), "07", "0008", "2026", "0000000500,00", Brancos(15),
                            "000002"}),
                       Trailer(69, 3)}));
}

} // namespace
