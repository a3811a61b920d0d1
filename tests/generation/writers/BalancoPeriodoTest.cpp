// Which period each value of the balance files covers, and by which date: fixtures whose rows straddle
// the first day of the exercise, with the movement's own date and its booking date on either side.
#include "generation/writers/BalancoFixture.h"

namespace {

class BalancoPeriodoTest : public BalancoTestBase {
protected:
    // An asset of entity 1 on `conta`, entered on `entrada`, booked on `contabil`, of origin 'C'.
    void Bem(int codigo, const char *conta, const char *entrada, const char *contabil, const char *valor,
             const char *descricao) {
        Exec(QStringLiteral(
                 "INSERT INTO PT_CADPAT (DB, CODIGO_PAT, EMPRESA_PAT, CODIGO_CPL_PAT, DATAE_PAT, "
                 "DT_CONTABIL, VALAQU_PAT, ORIG_PAT, DISCR_PAT) VALUES (1, %1, 1, '%2', '%3', '%4', %5, "
                 "'C', '%6')")
                 .arg(codigo)
                 .arg(QLatin1String(conta), QLatin1String(entrada), QLatin1String(contabil), QLatin1String(valor),
                      QLatin1String(descricao)));
    }
    // A movement of the asset dated `data` and booked on `contabil`.
    void Mov(int codigo, const char *conta, const char *tipo, const char *valor, const char *data,
             const char *contabil, const char *incorpora = "N") {
        Exec(QStringLiteral(
                 "INSERT INTO PT_MOVBEM (DB, CODIGO_PAT_MOV, CODIGO_CPL_MOV, TIPO_MOV, INCORPORA_MOV, "
                 "VALOR_MOV, VALOR_VENDA_MOV, DATA_MOV, DT_CONTABIL) VALUES (1, %1, '%2', '%3', '%4', "
                 "%5, 0, '%6', '%7')")
                 .arg(codigo)
                 .arg(QLatin1String(conta), QLatin1String(tipo), QLatin1String(incorpora), QLatin1String(valor),
                      QLatin1String(data), QLatin1String(contabil)));
    }
};

// The acquisition and the revaluations belong to the exercise by their booking date, the brought-forward
// balance, the depreciation and the write-offs by the movement's own date; an earlier write-off is one
// booked before the exercise, whatever its date.
TEST_F(BalancoPeriodoTest, ApbTellsTheYearOfEachValueByItsOwnDate) {
    // 401: entered at the end of 2025, booked in January 2026 (so bought in the exercise).
    Bem(401, "123110501", "2025-12-20", "2026-01-05", "1000.00", "MESA");
    Mov(401, "123110501", "A", "1000.00", "2025-12-20", "2026-01-05");
    Mov(401, "123110501", "R", "200.00", "2025-12-31", "2026-01-02");   // booked in the exercise: revaluation
    Mov(401, "123110501", "R", "40.00", "2026-06-01", "2025-12-31");    // booked before it: none
    Mov(401, "123810101", "R", "-100.00", "2026-12-31", "2027-01-10");  // dated in the exercise: depreciation
    Mov(401, "123810101", "R", "-30.00", "2025-12-31", "2026-01-03");   // dated before it: none
    // 402: booked in 2025, brought forward with its movements dated before 1 January (the write-off of
    // 31 December among them: 500 - 100); that write-off, booked in the exercise, is no donation of it.
    Bem(402, "123110501", "2025-12-31", "2025-12-31", "500.00", "CADEIRA");
    Mov(402, "123110501", "A", "500.00", "2025-12-31", "2025-12-31");
    Mov(402, "123110501", "A", "50.00", "2026-01-01", "2026-01-01");
    Mov(402, "123110501", "B", "-100.00", "2025-12-31", "2026-01-02", "N");
    // 403: a write-off dated in the exercise but booked in 2025 leaves the asset out.
    Bem(403, "123110501", "2024-05-01", "2024-05-01", "300.00", "ESTANTE");
    Mov(403, "123110501", "A", "300.00", "2024-05-01", "2024-05-01");
    Mov(403, "123110501", "B", "-300.00", "2026-01-02", "2025-12-31", "N");

    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"APB"}));
    const QString z = V("0,00");
    EXPECT_EQ(Saida("APB2026.txt"),
              // 401: bought 1000, revalued 200, depreciated 100; current 1000 + 200 + 40 - 100 - 30
              Arquivo({Reg({"10", "01", "01", "2025", "01", "03", "04", S("CADEIRA", 200), S("402", 10),
                            "00000001", V("400,00"), "000402", "2025", z, z, z, z, z, z, V("450,00"),
                            "0000000001"}),
                       Reg({"10", "01", "01", "2025", "01", "03", "04", S("MESA", 200), S("401", 10), "00000001",
                            z, "000401", "2025", V("1000,00"), z, V("200,00"), z, z, V("100,00"), V("1110,00"),
                            "0000000002"}),
                       "99" + Brancos(346) + "0000000003"}));
}

// An asset moved from the movables to the buildings: each account's record takes its own movements,
// those dated before the exercise as the brought-forward balance, the year's corrections as revaluation
// (positive) or depreciation (negative).
TEST_F(BalancoPeriodoTest, ApbGivesEachAccountOfAMovedAssetItsOwnMovementsByTheirDates) {
    Bem(501, "123110501", "2025-06-01", "2025-06-01", "1000.00", "GALPAO");
    Mov(501, "123110501", "A", "1000.00", "2025-06-01", "2025-06-01");
    Mov(501, "123210101", "C", "200.00", "2025-12-31", "2025-12-31");
    Mov(501, "123110501", "C", "-1000.00", "2026-01-01", "2026-01-01");
    Mov(501, "123210101", "C", "1000.00", "2026-01-01", "2026-01-01");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"APB"}));
    const QString z = V("0,00");
    EXPECT_EQ(Saida("APB2026.txt"),
              // brought forward 1000, corrected by -1000: current 0
              Arquivo({Reg({"10", "01", "01", "2025", "01", "03", "04", S("GALPAO", 200), S("501", 10),
                            "00000001", V("1000,00"), "000501", "2025", z, z, z, z, z, V("1000,00"), z,
                            "0000000001"}),
                       // brought forward 200, corrected by +1000: current 1200
                       Reg({"10", "01", "01", "2025", "02", "00", "00", S("GALPAO", 200), S("501", 10),
                            "00000001", V("200,00"), "000501", "2025", z, z, V("1000,00"), z, z, z, V("1200,00"),
                            "0000000002"}),
                       "99" + Brancos(346) + "0000000003"}));
}

// PFD writes a record per year of its account's entries, each with the values of the whole account,
// every year summed: the opening of 31 December of the year before counts in the opening balance of
// both; the closing entries count by their kind: the credit of kind 33 is an inscription and in the
// current balance, the debit of kind 34 in none of the values.
TEST_F(BalancoPeriodoTest, PfdGivesEachYearOfAnAccountTheValuesOfTheWholeAccount) {
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, TIPOBALANCO_TCE) VALUES (1, 1, 1, 5, 1)");
    Conta("218810101", "CONSIGNACOES", "F");
    const struct {
        int ie;
        const char *data, *debito, *credito;
    } lancamentos[] = {{1, "2025-12-31", "0", "100.00"},
                       {5, "2026-03-01", "0", "50.00"},
                       {4, "2026-06-01", "30.00", "0"},
                       {33, "2026-12-31", "0", "5.00"},
                       {34, "2026-12-31", "120.00", "0"}};
    for (const auto &l : lancamentos)
        Exec(QStringLiteral("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI, "
                            "FICHA_REC) VALUES (1, %1, 1, %2, '%3', '218810101', %4, %5, 5)")
                 .arg(++m_pk)
                 .arg(l.ie)
                 .arg(QLatin1String(l.data), QLatin1String(l.debito), QLatin1String(l.credito)));
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"PFD"}));
    const QString z = V("0,00");
    // opening 100; inscribed the credits 50 + 5; paid the debit of kind 4; current 100 + 50 - 30 + 5
    const QString valores = Reg({V("100,00"), V("55,00"), V("30,00"), z, z, V("125,00")});
    auto conta = [](const char *tipo, const char *ano) {
        return Reg({tipo, "01", "01", ano, S("CONSIGNACOES", 200), "01", "002"});
    };
    EXPECT_EQ(Saida("PFD2026.txt"),
              Arquivo({Reg({conta("10", "2025"), valores, Brancos(6), "000001"}),
                       Reg({conta("11", "2025"), "100000", valores, "000002"}),
                       Reg({conta("10", "2026"), valores, Brancos(6), "000003"}),
                       Reg({conta("11", "2026"), "100000", valores, "000004"}), Trailer(297, 5)}));
    EXPECT_TRUE(Log(*g).isEmpty());
}

// AFR's closing entries of December: kind 31 is a cancellation (its credit) and a takeover (its debit)
// like any other kind but the opening, inscription and kinds 33 and 34, which count only in the current
// balance.
TEST_F(BalancoPeriodoTest, AfrCountsTheClosingEntriesByTheirKind) {
    Conta("113110101", "CREDITOS", "F");
    Lanc(1, "113110101", 0, "2026-01-01", "100.00", "0");
    Lanc(1, "113110101", 4, "2026-03-01", "50.00", "0");
    Lanc(1, "113110101", 4, "2026-04-01", "0", "20.00");
    Lanc(1, "113110101", 31, "2026-12-31", "2.00", "10.00");
    Lanc(1, "113110101", 33, "2026-12-31", "0", "7.00");
    Lanc(1, "113110101", 34, "2026-12-31", "3.00", "0");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"AFR"}));
    const QString conta = Reg({"01", "01", "2026", S("CREDITOS", 200), "901"});
    // current 100 + 50 - 20 + 2 - 10 - 7 + 3
    const QString valores = Reg({V("100,00"), V("50,00"), V("20,00"), V("10,00"), V("2,00"), V("118,00")});
    EXPECT_EQ(Saida("AFR2026.txt"), Arquivo({Reg({"10", conta, valores, Brancos(6), "000001"}),
                                             Reg({"11", conta, "100000", valores, "000002"}), Trailer(295, 3)}));
}

// AFD: the entries and exits are the movements dated after 1 January (with no end: a movement dated in
// the next year counts too), the closing balance every movement, of any date or of none.
TEST_F(BalancoPeriodoTest, AfdTakesTheEntriesAndExitsAfterTheFirstDayAndTheBalanceOfAnyDate) {
    ContaTCEComFontes({"869"});
    const struct {
        const char *data, *credito, *debito;
    } movimentos[] = {{"'2025-12-31'", "1.00", "0"},
                      {"'2026-01-01'", "2.00", "0"},
                      {"'2026-01-02'", "4.00", "8.00"},
                      {"'2027-01-01'", "16.00", "0"},
                      {"NULL", "32.00", "0"}};
    int reg = 0;
    for (const auto &m : movimentos)
        Exec(QStringLiteral("INSERT INTO ORDCAI (DB, REG, FK_DESCON_DETALHE, DTLAN, CREDI, DEBIT) VALUES "
                            "(1, %1, 1, %2, %3, %4)")
                 .arg(++reg)
                 .arg(QLatin1String(m.data), QLatin1String(m.credito), QLatin1String(m.debito)));
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"AFD"}));
    const QString conta = Reg({"01", "001", "001234", "000000098765", "X", "01"});
    // entries 4 + 16, exits 8; closing balance 1 + 2 + 4 - 8 + 16 + 32
    const QString valores = Reg({V("10,00"), V("20,00"), V("8,00"), V("47,00")});
    EXPECT_EQ(Saida("AFD2026.txt"),
              Arquivo({Reg({"10", conta, valores, Brancos(26), "000001"}),
                       Reg({"11", conta, "100100", valores, Brancos(20), "000002"}), Trailer(104, 3)}));
}

} // namespace
