// The 2020 monthly rules on small fixtures, several beside what the same rows give under the 2022
// rules: the carried-over commitments of RSP (cancellations numbered per commitment and date, one
// record per commitment of origin, payments only with the old unit), the December stock of ECL and the
// stock of a month its balance does not list, the balance dates of DIC, the detail groups of DFR, the
// unit types of PCT, the legal department's warning of UOC, the contract link of EMP and ANL and the
// works of COB with their inspectors.
#include "generation/support/CasosFundamentoEmpenho.h"
#include "generation/support/CasosModalidadeEmpenho.h"
#include "generation/support/EstoqueCombustivelFixture.h"
#include "generation/year2020/Mensal2020Fixture.h"
#include "generation/year2020/RestosFixture.h"
#include "generation/writers/DfrFixture.h"
#include "generation/year2023/DmArqs_2023.h"

namespace {

using Mensal2020CasosTest = Mensal2020Base;

// ---- RSP

using Rsp2020Test = RestosSobre<Mensal2020Base, 2020>;

TEST_F(Rsp2020Test, CancellationsAreNumberedByDateWithinEachCommitment) {
    Resto(10, 77, 10, "100", "100");
    Resto(20, 78, 20, "100", "100");
    // two on the 5th and one on the 20th for 77; one on the 20th for 78
    CancelamentoResto(11, 10, QDate(2020, 3, 5), "-10");
    CancelamentoResto(12, 10, QDate(2020, 3, 5), "-5");
    CancelamentoResto(13, 10, QDate(2020, 3, 20), "-1");
    CancelamentoResto(21, 20, QDate(2020, 3, 20), "-2");
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"RSP"}));
    QStringList numeros;
    for (const QString &r : Linhas("RSP0320.txt")) {
        EXPECT_EQ(r.size(), 157) << r.toStdString();
        if (r.startsWith(QStringLiteral("11")))
            numeros << r.mid(48, 6) + u'/' + r.mid(112, 8) + u'/' + r.mid(120, 3) + u'/' + r.mid(123, 13);
    }
    EXPECT_EQ(numeros, QStringList({"000077/05032020/001/0000000010,00", "000077/05032020/002/0000000005,00",
                                    "000077/20032020/001/0000000001,00", "000078/20032020/001/0000000002,00"}));
}

TEST_F(Rsp2020Test, OneRecordPerCommitmentOfOriginAndPaymentsOnlyWithTheOldUnit) {
    // origin 30: two rows without initial value; a row of the origin that is no carried-over balance
    // (another number, nothing left) holds it
    Resto(30, 90, 30, "100", "0");
    Resto(31, 90, 30, "50", "0");
    Resto(32, 5, 30, "0", "400");
    // origin 40: the same number, date, allocation and creditor
    Resto(40, 90, 40, "70", "70");
    // commitment 91 has no old unit; 120 paid on it in March
    Resto(50, 91, 50, "300", "300", {{"CODLO_ANT", QVariant()}});
    Insere("RATEIO_PAGAMENTO",
           {{"DB", 1}, {"PK_RATEIO_PAGAMENTO", 1}, {"PKEMP", 50}, {"DTLAN", QDate(2020, 3, 10)}}, {},
           {{"VALOR", "120"}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"RSP"}));
    EXPECT_EQ(Linhas("RSP0320.txt"),
              QStringList({Registro10("00", 91, "0000000300,00", "0000000300,00", "0000000000,00", 1),
                           Registro10("01", 90, "0000000400,00", "0000000150,00", "0000000000,00", 2),
                           Registro10("01", 90, "0000000070,00", "0000000070,00", "0000000000,00", 3),
                           Trailer(149, 4)}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join(u'\n').toStdString();
    // 2022: both origins in one record (the initial value of a row of the same number); the payment of
    // the commitment without old unit does not count either
    auto g2022 = Novo2022Em2020();
    ASSERT_TRUE(GeraMensal(*g2022, {"RSP"}));
    EXPECT_EQ(Linhas("RSP0320.txt"),
              QStringList({Registro10("00", 91, "0000000300,00", "0000000300,00", "0000000000,00", 1),
                           Registro10("01", 90, "0000000070,00", "0000000220,00", "0000000000,00", 2),
                           Trailer(149, 3)}));
}

// The records come in the order of their grouping: organ, budget code, commitment of origin (none
// first), and only then number, date and creditor.
TEST_F(Rsp2020Test, RecordsComeByCommitmentOfOriginBeforeTheirNumber) {
    Resto(10, 70, 60, "100", "100");
    Resto(20, 80, 50, "200", "200");
    Resto(30, 90, 0, "300", "300", {{"PKEMPR", QVariant()}});
    Resto(40, 60, 70, "400", "400", {{"CODLO_ANT", "01003"}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"RSP"}));
    EXPECT_EQ(Linhas("RSP0320.txt"),
              QStringList({Registro10("01", 90, "0000000300,00", "0000000300,00", "0000000000,00", 1),
                           Registro10("01", 80, "0000000200,00", "0000000200,00", "0000000000,00", 2),
                           Registro10("01", 70, "0000000100,00", "0000000100,00", "0000000000,00", 3),
                           Registro10("03", 60, "0000000400,00", "0000000400,00", "0000000000,00", 4),
                           Trailer(149, 5)}));
}

// The unit in the carried-over budget code is the two rightmost characters of "00" and the old unit's
// court code: a unit of court code 123 is "23".
TEST_F(Rsp2020Test, TheUnitOfTheCarriedOverCodeIsTheTwoRightmostDigitsOfItsCourtCode) {
    Exec("UPDATE TABUNIDADE SET CODAUDESP = 123 WHERE CODLO = '01001'");
    Resto(10, 77, 10, "100", "100");
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"RSP"}));
    EXPECT_EQ(Linhas("RSP0320.txt"),
              QStringList({Registro10("23", 77, "0000000100,00", "0000000100,00", "0000000000,00", 1),
                           Trailer(149, 2)}));
}

// February of the leap year: the payments of the month reach its 29th day and take no year, the
// cancellations of the month its 29th day of the exercise alone.
TEST_F(Rsp2020Test, FebruaryTakesItsTwentyNinthDayAndThePaymentsOfAnyYear) {
    Resto(10, 77, 10, "100", "100");
    const struct {
        int pk;
        QDate data;
        const char *valor;
    } pagamentos[] = {
        {1, QDate(2020, 2, 29), "30"}, {2, QDate(2020, 3, 1), "7"}, {3, QDate(2019, 2, 15), "5"}};
    for (const auto &p : pagamentos)
        Insere("RATEIO_PAGAMENTO",
               {{"DB", 1}, {"PK_RATEIO_PAGAMENTO", p.pk}, {"PKEMP", 10}, {"DTLAN", p.data}}, {},
               {{"VALOR", p.valor}});
    CancelamentoResto(11, 10, QDate(2020, 2, 29), "-10");
    CancelamentoResto(12, 10, QDate(2020, 3, 1), "-3");
    CancelamentoResto(13, 10, QDate(2019, 2, 10), "-4");
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"RSP"}, QStringLiteral("02 - FEVEREIRO")));
    const QString dotacao = Dotacao();
    EXPECT_EQ(Linhas("RSP0220.txt"),
              QStringList({Registro10("01", 77, "0000000100,00", "0000000100,00", "0000000035,00", 1),
                           Reg({"11", "01", Zeros(21), dotacao, "000077", "20052019", S("FORNECEDOR A", 50),
                                "29022020", "001", "0000000010,00", Brancos(15), "000002"}),
                           Trailer(149, 3)}));
}

// Without carried-over commitments RSP is its trailer alone. A commitment none of whose rows (nor any of
// its origin) holds an initial value is logged on its record "10", which is written with zeros there;
// its two rows are one record with their sum as balance, nothing paid.
TEST_F(Rsp2020Test, ACommitmentWithoutInitialValueIsLoggedAndWrittenWithZero) {
    {
        auto vazio = Novo2020();
        ASSERT_TRUE(GeraMensal(*vazio, {"RSP"}));
        EXPECT_EQ(Linhas("RSP0320.txt"), QStringList({Trailer(149, 1)}));
        EXPECT_TRUE(Log(*vazio).isEmpty());
    }
    Resto(10, 77, 10, "100", "0");
    Resto(11, 77, 10, "50", "0");
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"RSP"}));
    EXPECT_EQ(Linhas("RSP0320.txt"),
              QStringList({Registro10("01", 77, "0000000000,00", "0000000150,00", "0000000000,00", 1),
                           Trailer(149, 2)}));
    EXPECT_EQ(Log(*g, true),
              QStringList({"M.RSP.0001|E|RSP0320.txt|1|Valor Original do Empenho de Resto 77 de 20/05/2019 "
                           "não informado|Entre no Módulo Gerador > Botão Configurações > Aba Restos à Pagar e "
                           "informe"}));
}

// ---- ECL: December's closing stock is the purchasing balance's

// ---- ALQ: the kind of a carried-over annulment

using Alq2020Test = RestosSobre<Mensal2020Base, 2020>;

// A carried-over annulment is of kind "2" when the annulled settlement's year differs from the
// commitment's ANO_RESTO, else "1": the same year, and also a settlement that is not found. An annulment
// whose creditor is not registered is written all the same.
TEST_F(Alq2020Test, ACarriedOverAnnulmentIsOfKindTwoOnlyForAnotherYearOfItsSettlement) {
    // 61 a remainder of 2019 and 62 one of 2020, each annulling a settlement of 2020; 63 annuls a
    // settlement that is not registered; 64, of 2019, has a creditor that is not registered
    const struct {
        int nempg;
        const char *anoResto;
        bool liquidacao;
        int credor;
    } restos[] = {{61, "2019", true, 1}, {62, "2020", true, 1}, {63, "2019", false, 1}, {64, "2019", true, 99}};
    for (const auto &r : restos)
        RestoComAnulacao(r.nempg, r.anoResto, r.liquidacao, r.credor);
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"ALQ"}));
    EXPECT_EQ(TiposAnulacao("ALQ0320.txt"), (QMap<int, QString>{{61, "2"}, {62, "1"}, {63, "1"}, {64, "2"}}));
}

// The annulment (parcel 2, 20 March, of 100,00) of settlement 1 names the settlement by its number and
// date (1 February) and values it at 500,00; where settlement 1 is not registered it still names number 1,
// the annulled parcel it stores, with no date and no value, and is of kind "1".
TEST_F(Alq2020Test, AnAnnulmentOfAnUnregisteredSettlementNamesItsNumberWithoutDateOrValue) {
    RestoComAnulacao(62, "2020", true, 1);
    RestoComAnulacao(63, "2019", false, 1);
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"ALQ"}));
    QMap<int, QString> anuladas;
    for (const QString &l : Linhas("ALQ0320.txt"))
        if (l.startsWith(u"10"))
            anuladas.insert(l.mid(48, 6).toInt(), l.mid(62, 29) + u'|' + l.mid(91, 26));
    EXPECT_EQ(anuladas, (QMap<int, QString>{
                            {62, "000001" "01022020" "000002" "20032020" "1|" "0000000500,00" "0000000100,00"},
                            {63, "000001" "00000000" "000002" "20032020" "1|" "0000000000,00" "0000000100,00"}}));
}

// A settlement of a carried-over commitment whose old unit is not registered is written with unit "00",
// its codes from the old classification, of kind "2".
TEST_F(Alq2020Test, ACarriedOverSettlementWithoutOldUnitIsUnitZero) {
    Resto(10, 77, 10, "500", "500", {{"CODLO_ANT", QVariant()}});
    Insere("VIEWLIQ",
           {{"DB", 1}, {"PK_VIEWLIQ", 1}, {"PKEMP", 10}, {"NUMSUB", 1}, {"DATAE", QDate(2020, 3, 5)}}, {},
           {{"VADEM", "100"}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"LQD"}));
    const QStringList l = Linhas("LQD0320.txt");
    ASSERT_FALSE(l.isEmpty());
    EXPECT_EQ(l[0].left(27), "10" + Dotacao("00").left(4) + "01" + "00" + "04" + "122" + "2001" + "33903001");
    EXPECT_EQ(l[0].mid(76, 1), "2");
}

class Ecl2020Test : public Mensal2020Base {
protected:
    void SetUp() override {
        Mensal2020Base::SetUp();
        // gasoline and the vehicles' cost centre, in unit 01
        GasolinaDaFrota([this](const char *t, const QVariantMap &v) { Insere(t, v); });
    }
    // The purchasing balance of gasoline: November opens at 800, takes 300 in and 100 out; December
    // (whose own opening, 977, is not read) takes 50 in and 50 out and closes at `fim`; the other
    // months have nothing.
    void Balancete(int fim) {
        conn->ExecDirect(BalanceteComprasDeGasolina(
            QStringLiteral(
                "IF (EXTRACT(MONTH FROM D1) = 11) THEN BEGIN SALDO_ANTERIOR = 800; ENTRADA = 300; SAIDA = 100; "
                "SALDO_ATUAL = 1000; END "
                "IF (EXTRACT(MONTH FROM D1) = 12) THEN BEGIN SALDO_ANTERIOR = 977; ENTRADA = 50; SAIDA = 50; "
                "SALDO_ATUAL = %1; END "
                "SUSPEND;")
                .arg(fim)));
    }
};

TEST_F(Ecl2020Test, DecemberBooksTheDifferenceToTheBalancesClosingStock) {
    const struct {
        int fim;
        qint64 entradas, saidas;
    } casos[] = {
        // computed 1000 + 50 - 50 = 1000 against 950: 50 more out
        {950, 50, 100},
        // against 1040: 40 more in
        {1040, 90, 50},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.fim);
        Balancete(c.fim);
        auto g = Novo2020();
        ASSERT_TRUE(GeraMensal(*g, {"ECL"}, QStringLiteral("12 - DEZEMBRO")));
        EXPECT_EQ(Linhas("ECL1220.txt"), ArquivoEstoqueGasolina(1000, c.entradas, c.saidas, c.fim));
    }
}

// A fuel whose description and letter fit no kind of fuel (distilled water, no letter) is stocked under
// an empty kind, written "00" after its kind of spending, fuel ("01"), with its stock figures.
TEST_F(Ecl2020Test, AFuelOfNoKnownKindIsWrittenUnderKindZero) {
    Exec("UPDATE CADEST SET DISC1 = 'AGUA DESTILADA', TIPOCOMB = NULL WHERE CADPRO = 'G01'");
    Balancete(1000);
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"ECL"}, QStringLiteral("12 - DEZEMBRO")));
    // its stock as gasoline's would be: December opens at November's 1000, takes 50 in and 50 out
    QStringList esperado = ArquivoEstoqueGasolina(1000, 50, 50, 1000);
    esperado[0].replace(8, 2, QStringLiteral("00"));
    EXPECT_EQ(Linhas("ECL1220.txt"), esperado);
}

// The reported month of a kind that the purchasing balance does not list (nothing moved in it) opens
// with the previous month's closing stock, its movements zero; in December the closing is then booked
// down to the balance's nothing. The 2022 stock is rebuilt the same way.
TEST_F(Ecl2020Test, AMonthTheBalanceDoesNotListOpensWithThePreviousMonthsStock) {
    // the year lists gasoline; February opens at 100, takes 50 in and 30 out; November opens at 120 and
    // takes 20 out; no other month lists it
    conn->ExecDirect(BalanceteComprasDeGasolina(QStringLiteral(
        "IF (EXTRACT(MONTH FROM D1) = 1 AND EXTRACT(MONTH FROM D2) = 12) THEN SUSPEND; "
        "IF (EXTRACT(MONTH FROM D1) = 2 AND EXTRACT(MONTH FROM D2) = 2) THEN BEGIN SALDO_ANTERIOR = 100; "
        "ENTRADA = 50; SAIDA = 30; SALDO_ATUAL = 120; SUSPEND; END "
        "IF (EXTRACT(MONTH FROM D1) = 11 AND EXTRACT(MONTH FROM D2) = 11) THEN BEGIN SALDO_ANTERIOR = 120; "
        "SAIDA = 20; SALDO_ATUAL = 100; SUSPEND; END")));
    const struct {
        const char *mes, *arquivo;
        qint64 inicial, entradas, saidas, final_;
    } casos[] = {
        // February opens with January's closing, nothing
        {"02 - FEVEREIRO", "ECL0220.txt", 0, 50, 30, 20},
        // March: February's closing (100 + 50 - 30), nothing moved
        {"03 - MARÇO", "ECL0320.txt", 120, 0, 0, 120},
        // December: November's closing (120 - 20), all of it out to reach the balance's nothing
        {"12 - DEZEMBRO", "ECL1220.txt", 100, 0, 100, 0},
    };
    for (const bool de2022 : {false, true})
        for (const auto &c : casos) {
            SCOPED_TRACE(std::string(c.mes) + (de2022 ? " (2022)" : " (2020)"));
            std::unique_ptr<TDmArqs_2022> g =
                de2022 ? Novo2022Em2020() : std::unique_ptr<TDmArqs_2022>(Novo2020());
            ASSERT_TRUE(GeraMensal(*g, {"ECL"}, QString::fromUtf8(c.mes)));
            EXPECT_EQ(Linhas(QLatin1String(c.arquivo)),
                      ArquivoEstoqueGasolina(c.inicial, c.entradas, c.saidas, c.final_));
        }
}

// A fuel commitment of March (3.3.90.30.01) in a month without vehicles, and no fuel in the year's stock:
// CVC writes its "20" all the same, ECL has no kind to write it under and holds its trailer alone.
TEST_F(Mensal2020CasosTest, AFuelCommitmentIsInCvcWithoutVehiclesAndNotInEclWithoutStock) {
    Empenho(1, 124, "30", "1100", {{"CATEC", "3.3.90.30.01"}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"CVC", "ECL"}));
    const QStringList cvc = Linhas("CVC0320.txt");
    ASSERT_EQ(cvc.size(), 2) << cvc.join(u'\n').toStdString();
    // program 0012, organ 01, unit 01, 04.122, action 2001; commitment 124 of 10 March
    EXPECT_EQ(cvc[0].left(19), "20" "0012" "01" "01" "04" "122" "2" "001");
    EXPECT_EQ(cvc[0].mid(27, 14), "000124" "10032020");
    EXPECT_EQ(cvc[1], Trailer(254, 2));
    EXPECT_EQ(Linhas("ECL0320.txt"), QStringList({Trailer(68, 1)}));
}

// ---- DIC: the balances at the end of the previous month

TEST_F(Mensal2020CasosTest, DicReadsTheBalancesAtTheLastDayOfThePreviousMonth) {
    // debt 1: 1000 contracted, 400 paid on 29 February, 30 updated on 1 March
    Divida(1, {{"ORIGEM", 1}, {"NATUREZA", 2}, {"GRUPO", 1}});
    MovimentoDivida(1, 1, QDate(2020, 1, 15), "1000");
    MovimentoDivida(1, 4, QDate(2020, 2, 29), "-400");
    MovimentoDivida(1, 2, QDate(2020, 3, 1), "30");
    // debt 2: settled on 29 February, so not listed in March
    Divida(2, {{"ORIGEM", 1}, {"NATUREZA", 2}, {"GRUPO", 1}});
    MovimentoDivida(2, 1, QDate(2020, 1, 10), "500");
    MovimentoDivida(2, 4, QDate(2020, 2, 29), "-500");
    // debt 3: a balance of 200 at 31 December 2019 only
    Divida(3, {{"ORIGEM", 2}, {"DATA_INSCR", QDate(2019, 6, 1)}});
    MovimentoDivida(3, 1, QDate(2019, 12, 31), "200");
    MovimentoDivida(3, 4, QDate(2020, 1, 2), "-200");
    auto valores = [](const QString &r) {
        // debt type, previous balance, amortisation, update, balance at the month's end
        return r.mid(6, 2) + u'|' + r.mid(119, 13) + u'|' + r.mid(145, 13) + u'|' + r.mid(184, 13) + u'|' +
               r.mid(197, 13);
    };
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"DIC"}));
    const QStringList marco = Linhas("DIC0320.txt");
    ASSERT_EQ(marco.size(), 2) << marco.join(u'\n').toStdString();
    EXPECT_EQ(valores(marco[0]), "03|0000000600,00|0000000000,00|0000000030,00|0000000630,00");
    auto g1 = Novo2020();
    ASSERT_TRUE(GeraMensal(*g1, {"DIC"}, QStringLiteral("01 - JANEIRO")));
    QStringList janeiro;
    for (const QString &r : Linhas("DIC0120.txt"))
        if (r.startsWith(QStringLiteral("10")))
            janeiro << valores(r);
    // debts 1 and 2 inscribed in January; debt 3 by its balance at 31.12.2019
    EXPECT_EQ(janeiro, QStringList({"03|0000000000,00|0000000000,00|0000000000,00|0000001000,00",
                                    "03|0000000000,00|0000000000,00|0000000000,00|0000000500,00",
                                    "04|0000000200,00|0000000200,00|0000000000,00|0000000000,00"}));
}

// March: debt 4, inscribed on 10 March and never moved, is listed with nothing owed; debts 5 (inscribed on
// 10 March, 300 contracted) and 6 (inscribed in January, 500 owed at the end of February) are of origin 4
// and never listed.
TEST_F(Mensal2020CasosTest, DicListsADebtInscribedInTheMonthWithNothingOwedAndNoDebtOfOrigin4) {
    Divida(4, {{"ORIGEM", 1}, {"NATUREZA", 2}, {"GRUPO", 1}, {"DATA_INSCR", QDate(2020, 3, 10)}});
    Divida(5, {{"ORIGEM", 4}, {"NATUREZA", 2}, {"GRUPO", 1}, {"DATA_INSCR", QDate(2020, 3, 10)}});
    MovimentoDivida(5, 1, QDate(2020, 3, 10), "300");
    Divida(6, {{"ORIGEM", 4}, {"NATUREZA", 2}, {"GRUPO", 1}});
    MovimentoDivida(6, 1, QDate(2020, 1, 15), "500");
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"DIC"}));
    const QStringList l = Linhas("DIC0320.txt");
    ASSERT_EQ(l.size(), 2) << l.join(u'\n').toStdString();
    const QString zero = QStringLiteral("0000000000,00");
    // debt type, previous balance, amortisation, update, balance at the month's end
    EXPECT_EQ(l[0].mid(6, 2) + u'|' + l[0].mid(119, 13) + u'|' + l[0].mid(145, 13) + u'|' + l[0].mid(184, 13) +
                  u'|' + l[0].mid(197, 13),
              "03|" + zero + u'|' + zero + u'|' + zero + u'|' + zero);
}

// ---- PCT: the chart under every unit type, in January only

TEST_F(Mensal2020CasosTest, PctGivesEachUnitTypeTheWholeChartInJanuary) {
    Exec("UPDATE TABUNIDADE SET CODTCE = '1' WHERE CODLO = '01001'");
    Exec("UPDATE TABUNIDADE SET CODTCE = '4' WHERE CODLO = '01003'");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO) VALUES (1, 2, 2, 1, 'N', '01003')");
    Exec("DELETE FROM CONPLA_TCE");
    Insere("CONPLA_TCE", {{"DB", 1}, {"BALCO", "1"}, {"TITCO", "ATIVO"}, {"TIPO", "S"}, {"D_C", "D"}, {"N1", "1"}});
    // a financial and permanent account: two records
    Insere("CONPLA_TCE", {{"DB", 1},
                          {"BALCO", "111110100"},
                          {"TITCO", "CAIXA"},
                          {"TIPO", "A"},
                          {"D_C", "D"},
                          {"IDENTIFICADOR_SUP_FINAN", "X"},
                          {"N1", "1"},
                          {"N2", "11"},
                          {"N3", "111"},
                          {"N4", "1111"},
                          {"N5", "11111"},
                          {"N6", "1111101"},
                          {"N7", "111110100"}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"PCT"}, QStringLiteral("01 - JANEIRO")));
    const QStringList l = Linhas("PCT0120.txt");
    QStringList tipos;
    for (const QString &r : l) {
        EXPECT_EQ(r.size(), 185) << r.toStdString();
        tipos << r.left(4);
    }
    QStringList esperados;
    for (const char *unidade : {"01", "04"}) {
        esperados << QStringLiteral("10") + QLatin1String(unidade);
        for (int i = 0; i < 7; ++i)
            esperados << QStringLiteral("11") + QLatin1String(unidade);
        for (int i = 0; i < 3; ++i)
            esperados << QStringLiteral("12") + QLatin1String(unidade);
    }
    esperados << QStringLiteral("99  ");
    EXPECT_EQ(tipos, esperados);
    // the account records of the second unit type as those of the first: code, indicators, level
    auto conta = [](const QString &r) { return r.mid(4, 30 + 1 + 30 + 2) + r.mid(167, 12); };
    for (int i = 8; i <= 10; ++i)
        EXPECT_EQ(conta(l[i + 11]), conta(l[i])) << i;
    EXPECT_EQ(l[8].mid(35, 30), Zeros(30)) << "level 1 has no account above it";
    EXPECT_EQ(l[9].mid(34, 1) + l[10].mid(34, 1), "12") << "financial, then permanent";
    // February: the trailer alone
    auto g2 = Novo2020();
    ASSERT_TRUE(GeraMensal(*g2, {"PCT"}, QStringLiteral("02 - FEVEREIRO")));
    EXPECT_EQ(Linhas("PCT0220.txt"), QStringList({Trailer(177, 1)}));
}

// ---- UOC: the legal department's bar number

TEST_F(Mensal2020CasosTest, UocWarnsOfALegalHeadWithoutBarNumber) {
    Responsavel(1, QStringLiteral("6 - Jurídico"), "2019-11-15", "2020-03-31");
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"UOC"}));
    const QStringList l = Linhas("UOC0320.txt");
    ASSERT_EQ(l.size(), 3) << l.join(u'\n').toStdString();
    EXPECT_TRUE(l[1].startsWith(QStringLiteral("140101") + N(1, 11) + "01032020" + "31032020")) << l[1].toStdString();
    EXPECT_EQ(l[1].mid(83, 8), "00000000");
    EXPECT_EQ(Log(*g, true),
              QStringList({"Advertência|A|UOC0320.txt|2|O número da OBA do responsável do setor jurídico não "
                           "pode ser vazio ou \"0\".|Entre em \"Configurações > Aba \"Responsáveis\" \" no "
                           "módulo do gerador e altere o cadastro do responsável do setor jurídico, informando "
                           "um número OAB válido."}));
    // a warning: the file is marked, and counts no error
    EXPECT_EQ(Conclusao("UOC0320.txt").section(u'|', 2), QStringLiteral("COM ADVERTÊNCIA!|4"));
}

// ---- EMP and ANL: the contract of the commitment

TEST_F(Mensal2020CasosTest, EmpLinksOnlyAContractOfItsOwnWithAStoredLegalBasis) {
    Contrato(1, "C1", {{"FUNDLEGAL", QVariant()}});
    Contrato(2, "C2", {{"CODLOCO", QVariant()}, {"CONTRATONUM", "13"}});
    // 45 of C1, whose legal basis is not stored; 46 of C2, without unit; 47 of element 39 without contract
    Empenho(1, 45, "39", "100", {{"CONTRATO", "C1"}});
    Empenho(2, 46, "39", "200", {{"CONTRATO", "C2"}});
    Empenho(3, 47, "39", "300");
    auto registros = [&]() {
        QStringList out;
        for (const QString &r : Linhas(QStringLiteral("EMP0320.txt")))
            if (r.startsWith(QStringLiteral("13")))
                out << r.mid(27, 6) + u'/' + r.mid(33, 2) + u'/' + r.mid(35, 20) + u'/' + r.mid(55, 4);
        return out;
    };
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    // C2 with its own (missing) unit
    EXPECT_EQ(registros(), QStringList({"000046/00/00000000000000000013/2020"}));
    QStringList codigos;
    for (const QString &r : Log(*g))
        codigos << r.section(u'|', 0, 0) + u'|' + r.section(u'|', 3, 3);
    EXPECT_EQ(codigos, QStringList({"M.EMP.0007|5"}));
    // the row names the contract by the number its record "13" writes, not by its code C2
    const QStringList comSolucao = Log(*g, true);
    ASSERT_EQ(comSolucao.size(), 1);
    EXPECT_EQ(comSolucao[0].section(u'|', 5),
              QStringLiteral("Entre no Vazadu Zorodi > Cadastros Auxiliares > 11 - Contratos e informe a Unidade "
                             "para o contrato 13"));
    // 2022: C1 linked, C2 under the commitment's unit, 47 linked to no contract
    auto g2022 = Novo2022Em2020();
    ASSERT_TRUE(GeraMensal(*g2022, {"EMP"}));
    EXPECT_EQ(registros(), QStringList({"000045/03/00000000000000000012/2020",
                                              "000046/01/00000000000000000013/2020",
                                              "000047/01/00000000000000000000/2020"}));
}

TEST_F(Mensal2020CasosTest, EmpLogsADispensationWithoutLegalBasis) {
    Empenho(1, 45, "39", "100", {{"LICIT", "DISPENSA"}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    const QStringList l = Linhas("EMP0320.txt");
    ASSERT_FALSE(l.isEmpty());
    EXPECT_EQ(l[0].mid(33, 4), "1000") << "modality 10, legal basis 0";
    EXPECT_EQ(Log(*g), QStringList({"M.EMP.0003|E|EMP0320.txt|1|O Fundamento Legal deve ser informado quando "
                                    "a modalidade for Dispensa/Inexigibilidade"}));
}

// The inciso of the procurement read by its whole numeral: an unlisted one gives no code ("inciso IX" is
// not "inciso I"), and a non-competitive procurement is told by the text's end.
TEST_F(Mensal2020CasosTest, EmpReadsTheProceduresIncisoByItsWholeNumeral) {
    Insere("MODLIC", {{"DB", 1}, {"PK_MODLIC", 1}, {"CODMOD", 1}, {"DESCMODLEI", "DISPENSA"}});
    Insere("MODLIC", {{"DB", 1}, {"PK_MODLIC", 2}, {"CODMOD", 2}, {"DESCMODLEI", "INEXIGIBILIDADE"}});
    const struct {
        int codmod;
        const char *artigo, *codigo;
    } casos[] = {{1, "Art. 24, inciso IX", "00"},
                 {1, "Art. 24, inciso XIV", "14"},
                 {1, "Art. 24, inciso XXVII", "27"},
                 {2, "Art. 25, inciso I da Lei 8.666", "00"},
                 {2, "Art. 25, inciso I", "71"},
                 {2, "Art. 25, inciso II", "72"},
                 {2, "Art. 25, caput", "79"}};
    int n = 0;
    for (const auto &c : casos) {
        ++n;
        Insere("CADLIC", {{"DB", 1}, {"PK_CADLIC", n}, {"NUMLIC", n}, {"CODMOD", c.codmod},
                          {"ARTIGO_INCISO", QString::fromUtf8(c.artigo)}});
        Insere("CADLICITACAO", {{"DB", 1}, {"PK_CADLICITACAO", n}, {"NLICITACAO", n}, {"NUMLIC", n}});
        // element 14 is not a contracted one, so 2022 writes the procurement data too
        Empenho(n, 44 + n, "14", "100", {{"NUMLIC", n}, {"PROCLIC", "000123/20"}});
    }
    QStringList esperados;
    for (const auto &c : casos)
        esperados << QLatin1String(c.codigo);
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    QStringList codigos;
    for (const QString &l : Linhas("EMP0320.txt"))
        if (l.startsWith(u"10"))
            codigos << l.mid(35, 2);
    EXPECT_EQ(codigos, esperados);
    // 2022 (and 2021 after it) reads the numeral whole as well
    auto g2022 = Novo2022Em2020();
    ASSERT_TRUE(GeraMensal(*g2022, {"EMP"}));
    codigos.clear();
    for (const QString &l : Linhas("EMP0320.txt"))
        if (l.startsWith(u"10"))
            codigos << l.mid(35, 2);
    EXPECT_EQ(codigos, esperados);
    // 2023 reads a non-competitive one's numeral whole wherever it stands: "inciso I da Lei" is inciso I
    esperados[3] = QStringLiteral("71");
    Exec("INSERT INTO VERSAO (DB, NROSCRIPT) VALUES (1, 18648)");
    QFile::remove(Pasta() + "/EMP0320.txt");
    auto g2023 = std::make_unique<TDmArqs_2023>(Contexto2020());
    ASSERT_TRUE(GeraMensal(*g2023, {"EMP"}));
    codigos.clear();
    for (const QString &l : Linhas("EMP0320.txt"))
        if (l.startsWith(u"10"))
            codigos << l.mid(35, 2);
    EXPECT_EQ(codigos, esperados) << Log(*g2023).join(u'\n').toStdString();
}

// An auction and a trading session are told only by their words, with or without the tilde; a text with
// another character before the O names no modality and is logged on its record "10".
TEST_F(Mensal2020CasosTest, EmpReadsAnAuctionAndATradingSessionOnlyFromTheirWords) {
    const QList<TCasoModalidadeEmpenho> casos = {
        {"LEILAO", "09"}, {"Leilão", "09"}, {"LEILÃO PÚBLICO", "09"}, {"LEIL-O", "00"}, {"LEILOO", "00"},
        {"PREGAO", "13"}, {"pregão eletrônico", "13"}, {"PREG O", "00"}, {"PREGXO PRESENCIAL", "00"}};
    int pk = 0;
    for (const auto &c : casos) {
        ++pk;
        // no procurement record: the commitment's own text is the modality's
        Empenho(pk, 44 + pk, "14", "100", {{"LICIT", QString::fromUtf8(c.licit)}, {"PROCLIC", "000123/20"}});
    }
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    ConfereModalidadesDoEmpenho(Linhas("EMP0320.txt"), Log(*g), casos, "EMP0320.txt", 33);
}

// A dispensation's own legal basis counts whenever it is stored, empty or blank too (then it is none and
// logged); only a null one leaves the code to the procurement's inciso.
TEST_F(Mensal2020CasosTest, EmpTakesTheCommitmentsOwnLegalBasisWheneverItIsNotNull) {
    InsereDispensaInciso2([this](const QString &t, const QVariantMap &v) { Insere(t, v); });
    const QList<TCasoFundamentoEmpenho> casos = CasosFundamentoDoEmpenho();
    int pk = 0;
    for (const auto &c : casos) {
        ++pk;
        Empenho(pk, 44 + pk, "14", "100",
                {{"LICIT", "DISPENSA"}, {"NUMLIC", 1}, {"PROC", "15"}, {"TIPO_FUNDMT", c.tipoFundmt}});
    }
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    ConfereFundamentosDoEmpenho(Linhas("EMP0320.txt"), casos);
    EXPECT_EQ(Log(*g), QStringList({"M.EMP.0003|E|EMP0320.txt|1|O Fundamento Legal deve ser informado quando "
                                    "a modalidade for Dispensa/Inexigibilidade",
                                    "M.EMP.0003|E|EMP0320.txt|3|O Fundamento Legal deve ser informado quando "
                                    "a modalidade for Dispensa/Inexigibilidade"}));
}

// The procurement fields of record "10" (modality, legal-basis code, its text's two parts) and the
// creditor type, one commitment per case: an OUTRO in small letters is modality 00 without a log row; a
// dispensation's own code "0" is no basis and logged, a code the texts do not list has blank texts; an
// inciso XVII is code 17 with its text; a creditor without type is "0".
TEST_F(Mensal2020CasosTest, EmpProcurementFieldsAndCreditorTypeOfEachCase) {
    InsereDispensaInciso2([this](const QString &t, const QVariantMap &v) { Insere(t, v); });
    Insere("CADLIC", {{"DB", 1}, {"PK_CADLIC", 2}, {"NUMLIC", 2}, {"CODMOD", 1},
                      {"ARTIGO_INCISO", QStringLiteral("Art. 24, inciso XVII")}});
    Insere("CADLICITACAO", {{"DB", 1}, {"PK_CADLICITACAO", 2}, {"NLICITACAO", 2}, {"NUMLIC", 2}});
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF) VALUES (1, 2, 2, 'SEM TIPO', '123')");
    const QString inciso17 = QStringLiteral(
        "XVII - para a aquisição de componentes ou peças de origem nacional ou estrangeira, necessários à "
        "manutenção de equipamentos durante o período de garantia técnica, junto ao fornecedor original desses "
        "equipamentos, quando tal condição de exclusividade for indispensável para a vigência da garantia");
    const struct {
        QVariantMap campos;
        const char *modalidade, *fundamento;
        QString texto;
        const char *tipoCredor;
    } casos[] = {
        {{{"LICIT", "Outro"}}, "00", "00", QString(), "1"},
        {{{"LICIT", "DISPENSA"}, {"NUMLIC", 1}, {"PROC", "15"}, {"TIPO_FUNDMT", "0"}}, "10", "00", QString(), "1"},
        {{{"LICIT", "DISPENSA"}, {"NUMLIC", 1}, {"PROC", "15"}, {"TIPO_FUNDMT", "99"}}, "10", "99", QString(), "1"},
        {{{"LICIT", "DISPENSA"}, {"NUMLIC", 2}, {"PROC", "15"}}, "10", "17", inciso17, "1"},
        {{{"CODIF", 2}}, "00", "00", QString(), "0"},
    };
    int pk = 0;
    for (const auto &c : casos) {
        ++pk;
        Empenho(pk, 44 + pk, "14", "100", c.campos);
    }
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    const QStringList l = Linhas("EMP0320.txt");
    ASSERT_EQ(l.size(), 2 * int(std::size(casos)) + 1) << l.join(u'\n').toStdString();
    for (int i = 0; i < int(std::size(casos)); ++i) {
        SCOPED_TRACE(i);
        const QString &r = l[2 * i];
        EXPECT_EQ(r.mid(27, 6), N(45 + i, 6));
        EXPECT_EQ(r.mid(33, 4), QLatin1String(casos[i].modalidade) + QLatin1String(casos[i].fundamento));
        EXPECT_EQ(r.mid(37, 213), casos[i].texto.left(213).leftJustified(213));
        EXPECT_EQ(r.mid(250, 282), casos[i].texto.left(282).leftJustified(282));
        EXPECT_EQ(r.mid(642, 1), QLatin1String(casos[i].tipoCredor));
    }
    EXPECT_EQ(Log(*g), QStringList({"M.EMP.0003|E|EMP0320.txt|3|O Fundamento Legal deve ser informado quando "
                                    "a modalidade for Dispensa/Inexigibilidade"}));
}

// The subject of a commitment in the free form: "99" when its procurement text holds OUTRO as written,
// else its contract's subject (the contract read for it though its legal basis keeps it unlinked), else
// "99". An "Outro" in small letters is no OUTRO here.
TEST_F(Mensal2020CasosTest, EmpSubjectIsNinetyNineForOutroAsWrittenElseTheContracts) {
    Contrato(1, "C1", {{"FUNDLEGAL", QStringLiteral("OUTRO NAO APLICAVEL")}, {"ASSUNTO", "02"}});
    const struct {
        const char *licit;
        QVariant contrato;
        const char *assunto;
    } casos[] = {{"OUTRO", "C1", "99"}, {"Outro", "C1", "02"}, {"Outro", QVariant(), "99"}};
    int pk = 0;
    for (const auto &c : casos) {
        ++pk;
        Empenho(pk, 44 + pk, "14", "100", {{"LICIT", QLatin1String(c.licit)}, {"CONTRATO", c.contrato}});
    }
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    QStringList assuntos, esperados;
    for (const QString &r : Linhas("EMP0320.txt"))
        if (r.startsWith(u"10"))
            assuntos << r.mid(27, 6) + u'/' + r.mid(567, 2);
    for (int i = 0; i < int(std::size(casos)); ++i)
        esperados << N(45 + i, 6) + u'/' + QLatin1String(casos[i].assunto);
    EXPECT_EQ(assuntos, esperados);
}

// A commitment linked to its contract is written in the linked form whatever its own procurement data:
// modality and legal basis zero, blank texts, no process number nor year, field 16 blanks (not zeros),
// sequence 0 and subject 99 (not the contract's 02); a contract of an inapplicable legal basis leaves the
// commitment in the free form, with its own procurement data and the contract's subject.
TEST_F(Mensal2020CasosTest, EmpLinkedToItsContractIsWrittenInTheLinkedForm) {
    InsereDispensaInciso2([this](const QString &t, const QVariantMap &v) { Insere(t, v); });
    Contrato(1, "C1", {{"ASSUNTO", "02"}});
    Contrato(2, "C2", {{"FUNDLEGAL", QStringLiteral("Outro Não Aplicável")}, {"CONTRATONUM", "13"}});
    const QVariantMap dispensa = {{"LICIT", "DISPENSA"}, {"NUMLIC", 1}, {"PROC", "15"}, {"TIPO_FUNDMT", "8"},
                                  {"PROCLIC", "000123/20"}};
    QVariantMap c1 = dispensa, c2 = dispensa;
    c1.insert("CONTRATO", "C1");
    c2.insert("CONTRATO", "C2");
    Empenho(1, 45, "39", "100", c1);
    Empenho(2, 46, "39", "100", c2);
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    const QStringList l = Linhas("EMP0320.txt");
    QMap<QString, QString> registros;
    QMap<QString, QStringList> tipos;
    for (const QString &r : l) {
        if (r.startsWith(u"99"))
            continue;
        tipos[r.mid(27, 6)] << r.left(2);
        if (r.startsWith(u"10"))
            registros.insert(r.mid(27, 6), r.mid(33, 569 - 33));
    }
    EXPECT_EQ(registros.value("000045"),
              QStringLiteral("00") + "00" + Brancos(213 + 282) + "00000000" + "0000" + Brancos(20) + "000" + "99");
    EXPECT_EQ(tipos.value("000045"), QStringList({"10", "11", "13"}));
    const QString r46 = registros.value("000046");
    EXPECT_EQ(r46.left(4), "1008");
    EXPECT_EQ(r46.mid(499, 12), "00000123" "2020");
    // the free form's subject is the contract's
    EXPECT_EQ(r46.right(2), "02");
    EXPECT_EQ(tipos.value("000046"), QStringList({"10", "11"}));
}

// The annulments of one commitment in one organ and unit are numbered within their day: two on the 20th
// are 1 and 2, the one on the 25th starts again at 1.
TEST_F(Mensal2020CasosTest, AnlNumbersTheAnnulmentsOfACommitmentWithinTheirDay) {
    Empenho(1, 45, "39", "1000");
    Empenho(2, 45, "39", "-100", {{"PKEMPA", 1}, {"DATAE", QDate(2020, 3, 20)}});
    Empenho(3, 45, "39", "-50", {{"PKEMPA", 1}, {"DATAE", QDate(2020, 3, 20)}});
    Empenho(4, 45, "39", "-10", {{"PKEMPA", 1}, {"DATAE", QDate(2020, 3, 25)}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"ANL"}));
    QStringList numeros;
    for (const QString &r : Linhas("ANL0320.txt"))
        if (r.startsWith(u"10"))
            numeros << r.mid(27, 6) + u'/' + r.mid(33, 8) + u'/' + r.mid(41, 3);
    ASSERT_EQ(numeros.size(), 3);
    // the two of the 20th in either order, each numbered once
    QStringList dia20 = numeros.mid(0, 2);
    dia20.sort();
    EXPECT_EQ(dia20, QStringList({"000045/20032020/001", "000045/20032020/002"}));
    EXPECT_EQ(numeros[2], "000045/25032020/001");
}

TEST_F(Mensal2020CasosTest, AnlTakesTheAnnulmentsOwnContract) {
    Contrato(1, "C1");
    Contrato(2, "C2", {{"CONTRATONUM", "13"}, {"CODLOCO", "01001"}});
    Empenho(1, 45, "39", "1000", {{"CONTRATO", "C1"}});
    // the annulment names contract C2
    Empenho(2, 45, "39", "-100", {{"PKEMPA", 1}, {"CONTRATO", "C2"}, {"DATAE", QDate(2020, 3, 20)}});
    auto contratos = [&]() {
        QStringList out;
        for (const QString &r : Linhas("ANL0320.txt"))
            if (r.startsWith(QStringLiteral("13")))
                out << r.mid(44, 2) + u'/' + r.mid(46, 20) + u'/' + r.mid(66, 4);
        return out;
    };
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"ANL"}));
    EXPECT_EQ(contratos(), QStringList({"01/00000000000000000013/2020"}));
    // 2022: the annulled commitment's contract
    auto g2022 = Novo2022Em2020();
    ASSERT_TRUE(GeraMensal(*g2022, {"ANL"}));
    EXPECT_EQ(contratos(), QStringList({"03/00000000000000000012/2020"}));
}

// ---- DFR: the detail groups first moved in the month

using Dfr2020Test = TDfrFixture<Mensal2020Base>;

// A group of 500 or more moved in the month is new unless the entity's own accounts moved it with an
// amount before the month, whatever the earlier movement's year.
TEST_F(Dfr2020Test, ListsAGroupUnlessTheEntityMovedItWithAnAmountBeforeTheMonth) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA', 2, 2)");
    Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA) VALUES (1, 1, '1', 1)");
    Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA) VALUES (1, 2, '2', 2)");
    const struct {
        const char *grupo;
        // the earlier movement: its date (none when invalid), the account it is on, debit and credit
        QDate antes;
        int conta;
        const char *debito, *credito;
        bool listado;
    } casos[] = {
        {"501", QDate(), 1, "0", "0", true},
        // moved with an amount in December of the previous exercise
        {"502", QDate(2019, 12, 20), 1, "10", "0", false},
        // moved in February, debit and credit summing to nothing
        {"503", QDate(2020, 2, 10), 1, "10", "-10", true},
        {"504", QDate(2020, 1, 10), 1, "0", "10", false},
        // moved before on another entity's account
        {"505", QDate(2020, 1, 10), 2, "10", "0", true},
        // below 500
        {"499", QDate(), 1, "0", "0", false},
    };
    int reg = 0;
    auto movimento = [&](const char *grupo, const QDate &data, int conta, const char *debito, const char *credito) {
        MovimentoComValor(++reg, grupo, data, conta, debito, credito);
    };
    QStringList esperados;
    int pk = 0;
    for (const auto &c : casos) {
        ++pk;
        Insere("VINGRUPO", {{"DB", 1},
                            {"PK_VINGRUPO", pk},
                            {"VINGRUPO", c.grupo},
                            {"VINGRUPONOME", QStringLiteral("GRUPO ") + QLatin1String(c.grupo)}});
        movimento(c.grupo, QDate(2020, 3, 10), 1, "5", "0");
        if (c.antes.isValid())
            movimento(c.grupo, c.antes, c.conta, c.debito, c.credito);
        if (c.listado)
            esperados << Reg({"10", "01", QLatin1String(c.grupo), S(QStringLiteral("GRUPO ") + QLatin1String(c.grupo), 200)});
    }
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"DFR"}));
    QStringList l = Linhas("DFR0320.txt");
    ASSERT_FALSE(l.isEmpty());
    EXPECT_EQ(l.takeLast(), Trailer(205, int(esperados.size()) + 1));
    // the records without their sequence, in the order of their groups
    QStringList registros;
    for (const QString &r : l) {
        EXPECT_EQ(r.size(), 213) << r.toStdString();
        registros << r.chopped(6);
    }
    registros.sort();
    EXPECT_EQ(registros, esperados);
}

// ---- COB: the works of the month with their own unit and inspector

TEST_F(Mensal2020CasosTest, CobTakesTheWorksOwnUnitAndTheInspectorOfItsNumber) {
    Obra(7, 45, "01003");
    Exec("UPDATE CADOBRA SET LAT_INICIAL = '-16.6869', LONG_INICIAL = '-49.2648', UNIDADE = '02 - M2', "
         "QUANT = 100, LOCALIZACAO = 'RUA 1', BAIRRO = 'CENTRO'");
    // a commitment of the month on sheet 1 (unit 01) names work 45
    Empenho(1, 45, "51", "1500", {{"CODOBRA", 45}});
    Insere("CADFISCAL", {{"DB", 1}, {"CODIGO", 1}, {"NOME", "FISCAL DO NUMERO"}, {"CPF", "111.222.333-44"}});
    Insere("CADFISCAL", {{"DB", 1}, {"CODIGO", 2}, {"NOME", "FISCAL DA CHAVE"}, {"CPF", "555.666.777-88"}});
    Insere("CADOBRAFISCAL", {{"DB", 1}, {"NUMOBRA", 45}, {"NUMFISCAL", 1}, {"DTFIM", QDate(2020, 12, 31)}});
    Insere("CADOBRAFISCAL", {{"DB", 1}, {"NUMOBRA", 7}, {"NUMFISCAL", 2}, {"DTFIM", QDate(2020, 12, 31)}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"COB"}));
    const QStringList l = Linhas("COB0320.txt");
    ASSERT_EQ(l.size(), 2) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[0], Reg({"10", "01", "03", "0045", "2020", S("PONTE", 100), "00166869", "00492648", "02", "00100",
                         S("RUA 1", 100), S("CENTRO", 20), S("FISCAL DO NUMERO", 50), "11122233344", "000001"}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join(u'\n').toStdString();
    // 2022: the unit of the commitment's sheet, the inspector of the work's register key
    auto g2022 = Novo2022Em2020();
    ASSERT_TRUE(GeraMensal(*g2022, {"COB"}));
    const QString r = Linhas("COB0320.txt").value(0);
    EXPECT_EQ(r.mid(4, 2) + u'|' + r.mid(257, 61), "01|" + S("FISCAL DA CHAVE", 50) + "55566677788");
}

// A unit of measure "99" is not one the court accepts: logged and written as it is. An inspector with a
// name and no CPF is logged for the CPF alone.
TEST_F(Mensal2020CasosTest, CobLogsAnUnknownUnitOfMeasureAndAnInspectorWithoutCpf) {
    Obra(45, 45, "01003");
    Exec("UPDATE CADOBRA SET LAT_INICIAL = '-16.6869', LONG_INICIAL = '-49.2648', UNIDADE = '99 - OUTRA', "
         "QUANT = 100, LOCALIZACAO = 'RUA 1', BAIRRO = 'CENTRO'");
    Empenho(1, 45, "51", "1500", {{"CODOBRA", 45}});
    Insere("CADFISCAL", {{"DB", 1}, {"CODIGO", 1}, {"NOME", "FISCAL SEM CPF"}, {"CPF", ""}});
    Insere("CADOBRAFISCAL", {{"DB", 1}, {"NUMOBRA", 45}, {"NUMFISCAL", 1}, {"DTFIM", QDate(2020, 12, 31)}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"COB"}));
    const QStringList l = Linhas("COB0320.txt");
    ASSERT_EQ(l.size(), 2) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[0], Reg({"10", "01", "03", "0045", "2020", S("PONTE", 100), "00166869", "00492648", "99", "00100",
                         S("RUA 1", 100), S("CENTRO", 20), S("FISCAL SEM CPF", 50), Zeros(11), "000001"}));
    EXPECT_EQ(Log(*g),
              QStringList({"M.COB.0005|E|COB0320.txt|1|Campo \"Unidade de Medida da Obra\" com informação inválida "
                           "(Valores Aceitos: 01,11,12,21,22,23,31,32,41,42,51,52,53,54)",
                           "M.COB.0010|E|COB0320.txt|1|Campo \"CPF do Fiscal da Obra\" não pode ser vazio"}));
}

} // namespace
