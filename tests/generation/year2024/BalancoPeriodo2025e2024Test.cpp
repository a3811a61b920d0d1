// Which period the values of the balance files of 2025 and 2024 cover, and by which date: the same
// rules as 2026, each exercise on its own dates (rows that straddle its first day).
#include "generation/year2024/DmArqs_2024.h"
#include "generation/writers/BalancoFixture.h"

namespace {

class BalancoPeriodo2025e2024Test : public BalancoTestBase, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        BalancoTestBase::SetUp();
        Exec(QStringLiteral("UPDATE CADCLI SET MEXER = '%1'").arg(GetParam()));
    }
    std::unique_ptr<TDmArqs_2026> NovoBalancoDoAno() {
        TContextoGeracao ctx;
        ctx.Conexao = conn.get();
        ctx.Progresso = &progresso;
        const int ano = GetParam();
        ctx.Hoje = [ano] { return QDate(ano + 1, 2, 10); };
        if (ano == 2024)
            return std::make_unique<TDmArqs_2024>(ctx);
        return std::make_unique<TDmArqs_2025>(ctx);
    }
    // The date `mmdd` ("12-31") of the exercise moved by `anos` years.
    QString Data(int anos, const char *mmdd) const {
        return QStringLiteral("%1-%2").arg(GetParam() + anos).arg(QLatin1String(mmdd));
    }
    QString Ano(int anos = 0) const { return QString::number(GetParam() + anos); }
    // An asset of entity 1 on `conta` and on a sub-unit of a patrimonial unit with its power, organ and
    // unit (2024 writes only those), entered on `entrada`, booked on `contabil`, of origin 'C'.
    void Bem(int codigo, const QString &entrada, const QString &contabil, const char *valor,
             const char *descricao) {
        Exec(QStringLiteral(
                 "INSERT INTO PT_CADPAT (DB, CODIGO_PAT, EMPRESA_PAT, CODIGO_CPL_PAT, CODIGO_SET_PAT, DATAE_PAT, "
                 "DT_CONTABIL, VALAQU_PAT, ORIG_PAT, DISCR_PAT) VALUES (1, %1, 1, '123110501', 1, '%2', '%3', %4, "
                 "'C', '%5')")
                 .arg(codigo)
                 .arg(entrada, contabil, QLatin1String(valor), QLatin1String(descricao)));
    }
    void Mov(int codigo, const char *conta, const char *tipo, const char *valor, const QString &data,
             const QString &contabil, const char *incorpora = "N") {
        Exec(QStringLiteral(
                 "INSERT INTO PT_MOVBEM (DB, CODIGO_PAT_MOV, CODIGO_CPL_MOV, TIPO_MOV, INCORPORA_MOV, "
                 "VALOR_MOV, VALOR_VENDA_MOV, DATA_MOV, DT_CONTABIL) VALUES (1, %1, '%2', '%3', '%4', "
                 "%5, 0, '%6', '%7')")
                 .arg(codigo)
                 .arg(QLatin1String(conta), QLatin1String(tipo), QLatin1String(incorpora), QLatin1String(valor),
                      data, contabil));
    }
};

// APB: the acquisition and the revaluations belong to the exercise by their booking date, the
// brought-forward balance, the depreciation and the write-offs by the movement's own date; an earlier
// write-off is one booked before the exercise.
TEST_P(BalancoPeriodo2025e2024Test, ApbTellsTheYearOfEachValueByItsOwnDate) {
    Exec("INSERT INTO PT_CADPATD (DB, CODIGO_DES, NAUNI_DES, EMPRESA_DES, PODER_DES, ORGAO_DES, UNIDADE_DES) "
         "VALUES (1, 1, 'ALMOXARIFADO', 1, '01', '001', '01')");
    Exec("INSERT INTO PT_CADPATS (DB, CODIGO_SET, CODIGO_DES_SET, EMPRESA_SET) VALUES (1, 1, 1, 1)");
    // 401: entered at the end of the year before, booked in January (bought in the exercise)
    Bem(401, Data(-1, "12-20"), Data(0, "01-05"), "1000.00", "MESA");
    Mov(401, "123110501", "A", "1000.00", Data(-1, "12-20"), Data(0, "01-05"));
    Mov(401, "123110501", "R", "200.00", Data(-1, "12-31"), Data(0, "01-02"));  // booked in it: revaluation
    Mov(401, "123110501", "R", "40.00", Data(0, "06-01"), Data(-1, "12-31"));   // booked before it: none
    Mov(401, "123810101", "R", "-100.00", Data(0, "12-31"), Data(1, "01-10"));  // dated in it: depreciation
    Mov(401, "123810101", "R", "-30.00", Data(-1, "12-31"), Data(0, "01-03"));  // dated before it: none
    // 402: brought forward with its movements dated before 1 January (500 - 100); that write-off, booked
    // in the exercise, is no donation of it
    Bem(402, Data(-1, "12-31"), Data(-1, "12-31"), "500.00", "CADEIRA");
    Mov(402, "123110501", "A", "500.00", Data(-1, "12-31"), Data(-1, "12-31"));
    Mov(402, "123110501", "A", "50.00", Data(0, "01-01"), Data(0, "01-01"));
    Mov(402, "123110501", "B", "-100.00", Data(-1, "12-31"), Data(0, "01-02"), "N");
    // 403: a write-off dated in the exercise but booked the year before leaves the asset out
    Bem(403, Data(-2, "05-01"), Data(-2, "05-01"), "300.00", "ESTANTE");
    Mov(403, "123110501", "A", "300.00", Data(-2, "05-01"), Data(-2, "05-01"));
    Mov(403, "123110501", "B", "-300.00", Data(0, "01-02"), Data(-1, "12-31"), "N");

    auto g = NovoBalancoDoAno();
    ASSERT_TRUE(GeraBalanco(*g, {"APB"}));
    const QString z = V("0,00");
    const QString antes = Ano(-1);
    EXPECT_EQ(Saida(QStringLiteral("APB%1.txt").arg(GetParam())),
              Arquivo({Reg({"10", "01", "01", antes, "01", "03", "04", S("CADEIRA", 200), S("402", 10), "00000001",
                            V("400,00"), "000402", antes, z, z, z, z, z, z, V("450,00"), "0000000001"}),
                       // bought 1000, revalued 200, depreciated 100; current 1000 + 200 + 40 - 100 - 30
                       Reg({"10", "01", "01", antes, "01", "03", "04", S("MESA", 200), S("401", 10), "00000001", z,
                            "000401", antes, V("1000,00"), z, V("200,00"), z, z, V("100,00"), V("1110,00"),
                            "0000000002"}),
                       "99" + Brancos(346) + "0000000003"}));
}

// PFD: a record per year of the account's entries, each with the values of the whole account; the
// closing entries by their kind (the credit of kind 33 an inscription, the debit of kind 34 nothing).
// COM: the compensated account of entries of the exercise, its opening of any date.
TEST_P(BalancoPeriodo2025e2024Test, PfdAndComTakeTheirValuesByTheKindAndYearOfTheEntries) {
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, TIPOBALANCO_TCE) VALUES (1, 1, 1, 5, 1)");
    Conta("218810101", "CONSIGNACOES", "F");
    Conta("711100000", "GARANTIAS");
    const struct {
        const char *conta;
        int ie, anos;
        const char *mmdd, *debito, *credito;
    } lancamentos[] = {{"218810101", 1, -1, "12-31", "0", "100.00"}, {"218810101", 5, 0, "03-01", "0", "50.00"},
                       {"218810101", 4, 0, "06-01", "30.00", "0"},   {"218810101", 33, 0, "12-31", "0", "5.00"},
                       {"218810101", 34, 0, "12-31", "120.00", "0"}, {"711100000", 0, -1, "12-31", "70.00", "0"},
                       {"711100000", 5, 0, "03-01", "10.00", "0"},   {"711100000", 5, 1, "01-01", "9.00", "0"},
                       {"711100000", 30, 0, "12-31", "0", "4.00"}};
    for (const auto &l : lancamentos)
        Exec(QStringLiteral("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI, "
                            "FICHA_REC) VALUES (1, %1, 1, %2, '%3', '%4', %5, %6, 5)")
                 .arg(++m_pk)
                 .arg(l.ie)
                 .arg(Data(l.anos, l.mmdd), QLatin1String(l.conta), QLatin1String(l.debito),
                      QLatin1String(l.credito)));
    auto g = NovoBalancoDoAno();
    ASSERT_TRUE(GeraBalanco(*g, {"PFD", "COM"}));
    const QString z = V("0,00");
    // opening 100; inscribed 50 + 5; paid 30; current 100 + 50 - 30 + 5
    const QString valores = Reg({V("100,00"), V("55,00"), V("30,00"), z, z, V("125,00")});
    auto conta = [](const char *tipo, const QString &ano) {
        return Reg({tipo, "01", "01", ano, S("CONSIGNACOES", 200), "01", "002"});
    };
    EXPECT_EQ(Saida(QStringLiteral("PFD%1.txt").arg(GetParam())),
              Arquivo({Reg({conta("10", Ano(-1)), valores, Brancos(6), "000001"}),
                       Reg({conta("11", Ano(-1)), "100000", valores, "000002"}),
                       Reg({conta("10", Ano()), valores, Brancos(6), "000003"}),
                       Reg({conta("11", Ano()), "100000", valores, "000004"}), Trailer(297, 5)}));
    // the opening of the year before 70; the entry of the exercise 10 (that of the next stays out);
    // written off 4; current 10 - 4 (the opening is not of the exercise)
    EXPECT_EQ(Saida(QStringLiteral("COM%1.txt").arg(GetParam())),
              Arquivo({Reg({"10", "01", "01", Ano(), S("GARANTIAS", 200), "01", V("70,00"), V("10,00"), z,
                            V("4,00"), z, V("6,00"), "000001"}),
                       Trailer(288, 2)}));
}

// AFD: a bank account closed on 1 January of the exercise is left out with its movements, one closed on
// 2 January is reported with all of them; the entries and exits are the movements dated after 1 January
// (a movement of the next year's first day too), the closing balance every dated movement, and a movement
// without a date counts nowhere.
TEST_P(BalancoPeriodo2025e2024Test, AfdTakesTheDatedMovementsOfTheAccountsOpenAfterTheFirstDay) {
    ContaTCEComFontes({"869"});
    // two more accounts of entity 1 on the same court account and source, closed on 1 and 2 January
    for (const auto &[pk, dia] : {std::pair<int, const char *>{2, "01-01"}, {3, "01-02"}}) {
        Exec(QStringLiteral("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, DATA_ENCERRA) VALUES (1, %1, "
                            "'%1', 1, '%2')")
                 .arg(pk)
                 .arg(Data(0, dia)));
        Exec(QStringLiteral("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, ORGAO_TCE, "
                            "UNIDADE_TCE, BANCO_TCE, AGENCIA_TCE, CONTA_TCE, DVCONTA_TCE, TIPOCONTA_TCE, "
                            "SALDOINICIAL, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, %1, %1, '1', '01', '001', "
                            "'1234', '98765', 'X', '01', 10, '1', '869', '100')")
                     .arg(pk));
    }
    const struct {
        int detalhe;
        QString data;
        const char *credito, *debito;
    } movimentos[] = {{1, "'" + Data(-1, "12-31") + "'", "1.00", "0"},
                      {1, "'" + Data(0, "01-01") + "'", "2.00", "0"},
                      {1, "'" + Data(0, "01-02") + "'", "4.00", "8.00"},
                      {1, "'" + Data(1, "01-01") + "'", "16.00", "0"},
                      {1, QStringLiteral("NULL"), "32.00", "0"},
                      {2, "'" + Data(0, "03-01") + "'", "64.00", "0"},
                      {3, "'" + Data(0, "03-01") + "'", "128.00", "0"}};
    int reg = 0;
    for (const auto &m : movimentos)
        Exec(QStringLiteral("INSERT INTO ORDCAI (DB, REG, FK_DESCON_DETALHE, DTLAN, CREDI, DEBIT) VALUES "
                            "(1, %1, %2, %3, %4, %5)")
                 .arg(++reg)
                 .arg(m.detalhe)
                 .arg(m.data, QLatin1String(m.credito), QLatin1String(m.debito)));
    auto g = NovoBalancoDoAno();
    ASSERT_TRUE(GeraBalanco(*g, {"AFD"}));
    const QString conta = Reg({"01", "001", "001234", "000000098765", "X", "01"});
    // opening 10 + 10 (the account closed on 1 January left out); entries 4 + 16 + 128, exits 8; closing
    // balance 1 + 2 + 4 - 8 + 16 + 128
    const QString valores = Reg({V("20,00"), V("148,00"), V("8,00"), V("143,00")});
    EXPECT_EQ(Saida(QStringLiteral("AFD%1.txt").arg(GetParam())),
              Arquivo({Reg({"10", conta, valores, Brancos(26), "000001"}),
                       Reg({"11", conta, "100100", valores, Brancos(20), "000002"}), Trailer(104, 3)}));
}

INSTANTIATE_TEST_SUITE_P(Anos, BalancoPeriodo2025e2024Test, ::testing::Values(2025, 2024),
                         [](const ::testing::TestParamInfo<int> &i) { return std::to_string(i.param); });

} // namespace
