// The 2025 balance files: what 2025 reads otherwise than 2026 (the plan's actions of ORGAO, the dated
// movements of AFD, the court organ's revenues of REC and actions of DES), and a whole balance run
// writing every file under the year's names and widths, and AFR's record per entry year of an account;
// the credit kinds of DES, an item of two names in REC, the registers' groups of BLP and APB's fuel and
// document fields.
#include "generation/year2025/Balanco2025Fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <tuple>

namespace {

class Balanco2025Test : public Balanco2025TestBase {
protected:
    // Two budget units not used by entity 1: PK 10 (power 02) of court type 5 and PK 11 (power 03) of
    // court type 7.
    void Unidades() {
        Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, "
             "CODTCE) VALUES (1, 10, '02', '005', '01', '02005', 'CAMARA', 10, '5')");
        Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, "
             "CODTCE) VALUES (1, 11, '03', '001', '01', '03001', 'AUTARQUIA', 11, '7')");
    }
    // Entity 2 of the court organ 1 of entity 1, entity 3 of organ 2, and action 1 of project 2001.
    void OutrasEntidadesEAcao() {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'FUNDO', 1, 5)");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 3, 'AUTARQUIA', 2, 5)");
    Exec("INSERT INTO TABPROJATIV (DB, PK_TABPROJATIV, PROJATIV, NOME) VALUES (1, 1, '2001', 'MANUTENCAO')");
    Exec("INSERT INTO TABACAO (DB, PK_TABACAO, FK_TABPROJATIV) VALUES (1, 1, 1)");
    }
    // An allocation of program 0001, function 04, subfunction 122, action 1, category 3.3.90 and source
    // group 1, of unit 1, with the columns `colunas` (element, category, source code, project, budget) and
    // one ordinary change of `alteracao`; the allocation PK 1 of entity 1 is the fixture's.
    void Alocacao(int pk, int empresa, const QString &colunas, const char *alteracao) {
        if (pk != 1)
            Exec(QStringLiteral("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA) VALUES (1, %1, %1, %2, "
                                "'N')")
                     .arg(pk)
                     .arg(empresa));
        Exec(QStringLiteral("UPDATE DESDIS SET PROGRAMA = '0001', FUNCAO = '04', SUBFUNCAO = '122', CATEGORIA = "
                            "'3', GRUPO = '3', MODALIDADE = '90', FONGRUPO = '1', FK_TABUNIDADE = 1, CODLO = "
                            "'01001', CREDITO = 'OR', FK_TABACAO = 1, %2 WHERE PK_DESDIS = %1")
                 .arg(pk)
                 .arg(colunas));
        Exec(QStringLiteral("INSERT INTO DESALD (DB, NLANC, FK_DESDIS, VALOR, IE) VALUES (1, %1, %1, %2, 1)")
                 .arg(pk)
                 .arg(QLatin1String(alteracao)));
    }
    // A revenue allocation `ficha` of `empresa` on the code `codre`, source group 1 with the code
    // `foncodigo` and detail 100, estimated `totor`, collected `recebido` on 10 March and, where given,
    // changed by `alteracao` on 30 June.
    void Receita(int ficha, int empresa, const char *codre, const char *foncodigo, const char *totor,
                 const char *recebido, const char *alteracao = nullptr) {
        Exec(QStringLiteral("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONGRUPO, "
                            "FONCODIGO, VINGRUPO) VALUES (1, %1, %1, '%2', %3, 'N', %4, '1', '%5', '100')")
                 .arg(ficha)
                 .arg(QLatin1String(codre))
                 .arg(empresa)
                 .arg(QLatin1String(totor), QLatin1String(foncodigo)));
        Exec(QStringLiteral("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, %1, %1, '2025-03-10', "
                            "%2)")
                 .arg(ficha)
                 .arg(QLatin1String(recebido)));
        if (alteracao)
            Exec(QStringLiteral("INSERT INTO RECALP (DB, NLANC, FICHA, DTLAN, VALOR) VALUES (1, %1, %1, "
                                "'2025-06-30', %2)")
                     .arg(ficha)
                     .arg(QLatin1String(alteracao)));
    }
};

TEST_F(Balanco2025Test, OrgaoFindsTheUnitsOfThePlansActionsByPowerOrganAndUnit) {
    Exec("UPDATE TABEMPRESA SET CGC = '01.234.567/0001-89', ENDERECO = 'PRACA CENTRAL', BAIRRO = 'CENTRO', "
         "CEP = '76100-000' WHERE EMPRESA = 1");
    Unidades();
    // Entity 2 (a type the court table does not map, extinct during the exercise) has an action of the
    // plan on unit 11 in PPA_ACOES; entity 3 has one only in the 2026 table, on unit 10, which 2025 does
    // not read; entity 4 was extinct before the exercise.
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO, DATA_EXT) VALUES (1, 2, 'AUTARQUIA', "
         "2, 3, '2025-06-30')");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 3, 'CONSORCIO', 3, 10)");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO, DATA_EXT) VALUES (1, 4, 'EXTINTA', 4, "
         "2, '2024-12-31')");
    Exec("INSERT INTO PPA_ACOES (DB, CODACAO, EMPRESA, PODER, ORGAO, UNIDADE, TIPO_LANC) VALUES (1, 1, 2, "
         "'03', '001', '01', 'NV')");
    Exec("INSERT INTO PLA_PPAACOES (DB, PK_PLA_PPAACOES, EMPRESA, FK_TABUNIDADE) VALUES (1, 1, 3, 10)");
    auto g = NovoBalanco2025();
    ASSERT_TRUE(GeraBalanco(*g, {"ORGAO"})) << Log(*g, true).join("\n").toStdString();
    EXPECT_EQ(Saida("ORGAO.txt"),
              Arquivo({Reg({"10", "01", S("PREFEITURA MUNICIPAL", 50), "01", "01234567000189",
                            S("PRACA CENTRAL", 50), S("CENTRO", 20), "76100000", "000001"}),
                       Reg({"10", "02", S("AUTARQUIA", 50), "07", Zeros(14), Brancos(50), Brancos(20),
                            Zeros(8), "000002"}),
                       Reg({"10", "03", S("CONSORCIO", 50), "00", Zeros(14), Brancos(50), Brancos(20),
                            Zeros(8), "000003"}),
                       Trailer(146, 4)}));
    EXPECT_TRUE(Log(*g).isEmpty());
}

// The balance IDE has a record per city hall and no trailer: a database without an entity of type 1 gives
// a file without any line.
TEST_F(Balanco2025Test, IdeWithoutACityHallIsAFileWithoutLines) {
    Exec("UPDATE TABEMPRESA SET TIPO = 2");
    auto g = NovoBalanco2025();
    ASSERT_TRUE(GeraBalanco(*g, {"IDE"}));
    ASSERT_TRUE(QFileInfo::exists(Pasta() + "IDE.txt"));
    EXPECT_EQ(Saida("IDE.txt"), QByteArray());
}

TEST_F(Balanco2025Test, AfdLeavesUndatedMovementsOutOfEveryValue) {
    Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA) VALUES (1, 1, '1', 1)");
    Exec("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, ORGAO_TCE, UNIDADE_TCE, BANCO_TCE, "
         "AGENCIA_TCE, CONTA_TCE, DVCONTA_TCE, TIPOCONTA_TCE, SALDOINICIAL, FONGRUPO, FONCODIGO, VINGRUPO) "
         "VALUES (1, 1, 1, '1', '01', '001', '1234', '98765', 'X', '01', 100.00, '1', '5', '100')");
    // A movement of the year, one of 1 January (closing balance only) and one without a date.
    Exec("INSERT INTO ORDCAI (DB, REG, FK_DESCON_DETALHE, DTLAN, CREDI, DEBIT) VALUES (1, 1, 1, "
         "'2025-03-05', 200.00, 50.00)");
    Exec("INSERT INTO ORDCAI (DB, REG, FK_DESCON_DETALHE, DTLAN, CREDI, DEBIT) VALUES (1, 2, 1, "
         "'2025-01-01', 30.00, 0)");
    Exec("INSERT INTO ORDCAI (DB, REG, FK_DESCON_DETALHE, DTLAN, CREDI, DEBIT) VALUES (1, 3, 1, NULL, "
         "1000.00, 0)");
    auto g = NovoBalanco2025();
    ASSERT_TRUE(GeraBalanco(*g, {"AFD"}));
    const QString conta = Reg({"01", "001", "001234", "000000098765", "X", "01"});
    // Closing balance: 200.00 - 50.00 + 30.00; the undated 1000.00 counts nowhere.
    const QString valores = Reg({V("100,00"), V("200,00"), V("50,00"), V("180,00")});
    EXPECT_EQ(Saida("AFD2025.txt"),
              Arquivo({Reg({"10", conta, valores, Brancos(26), "000001"}),
                       Reg({"11", conta, "105100", valores, Brancos(20), "000002"}), Trailer(104, 3)}));
}

// A negative credit of a bank movement is an exit and a negative debit an entry; the final balance is the
// credits less the debits as they stand.
TEST_F(Balanco2025Test, AfdCountsANegativeCreditAsAnExitAndANegativeDebitAsAnEntry) {
    Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA) VALUES (1, 1, '1', 1)");
    Exec("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, ORGAO_TCE, UNIDADE_TCE, BANCO_TCE, "
         "AGENCIA_TCE, CONTA_TCE, DVCONTA_TCE, TIPOCONTA_TCE, SALDOINICIAL, FONGRUPO, FONCODIGO, VINGRUPO) "
         "VALUES (1, 1, 1, '1', '01', '001', '1234', '98765', 'X', '01', 100.00, '1', '5', '100')");
    Exec("INSERT INTO ORDCAI (DB, REG, FK_DESCON_DETALHE, DTLAN, CREDI, DEBIT) VALUES (1, 1, 1, "
         "'2025-03-05', 100.00, -4.00)");
    Exec("INSERT INTO ORDCAI (DB, REG, FK_DESCON_DETALHE, DTLAN, CREDI, DEBIT) VALUES (1, 2, 1, "
         "'2025-04-05', -10.00, 30.00)");
    auto g = NovoBalanco2025();
    ASSERT_TRUE(GeraBalanco(*g, {"AFD"}));
    const QString conta = Reg({"01", "001", "001234", "000000098765", "X", "01"});
    // entries 100 + 4, exits 30 + 10, final (100 - 10) - (30 - 4)
    const QString valores = Reg({V("100,00"), V("104,00"), V("40,00"), V("64,00")});
    EXPECT_EQ(Saida("AFD2025.txt"),
              Arquivo({Reg({"10", conta, valores, Brancos(26), "000001"}),
                       Reg({"11", conta, "105100", valores, Brancos(20), "000002"}), Trailer(104, 3)}));
}

// A bank account closed on 1 January of the exercise is closed before it and left out with its movements;
// one closed on the day after is reported.
TEST_F(Balanco2025Test, AfdLeavesOutAnAccountClosedOnTheFirstDayOfTheExercise) {
    const struct {
        int pk;
        const char *encerra, *conta;
    } contas[] = {{1, "2025-01-01", "11111"}, {2, "2025-01-02", "22222"}};
    for (const auto &c : contas) {
        Exec(QStringLiteral("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, DATA_ENCERRA) VALUES (1, %1, "
                            "'%1', 1, '%2')")
                 .arg(c.pk)
                 .arg(QLatin1String(c.encerra)));
        Exec(QStringLiteral("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, ORGAO_TCE, "
                            "UNIDADE_TCE, BANCO_TCE, AGENCIA_TCE, CONTA_TCE, DVCONTA_TCE, TIPOCONTA_TCE, "
                            "SALDOINICIAL, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, %1, %1, '1', '01', '001', "
                            "'1234', '%2', 'X', '01', 100.00, '1', '5', '100')")
                 .arg(c.pk)
                 .arg(QLatin1String(c.conta)));
        Exec(QStringLiteral("INSERT INTO ORDCAI (DB, REG, FK_DESCON_DETALHE, DTLAN, CREDI, DEBIT) VALUES (1, "
                            "%1, %1, '2025-03-05', 40.00, 0)")
                 .arg(c.pk));
    }
    auto g = NovoBalanco2025();
    ASSERT_TRUE(GeraBalanco(*g, {"AFD"}));
    const QString conta = Reg({"01", "001", "001234", "000000022222", "X", "01"});
    const QString valores = Reg({V("100,00"), V("40,00"), V("0,00"), V("40,00")});
    EXPECT_EQ(Saida("AFD2025.txt"),
              Arquivo({Reg({"10", conta, valores, Brancos(26), "000001"}),
                       Reg({"11", conta, "105100", valores, Brancos(20), "000002"}), Trailer(104, 3)}));
}

TEST_F(Balanco2025Test, AfdCountsTheMovementsOfEveryEntityOnTheCourtAccountAndTheChosenOnesOpenings) {
    // One court account (without check digit) on two accounts of entity 1, one of entity 2 and one of
    // entity 2 closed in 2024; the run is entity 1's.
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'FUNDO', 1, 9)");
    const struct {
        int pk, empresa;
        const char *encerra, *saldo, *credito;
    } contas[] = {{1, 1, "NULL", "100.00", "200.00"},
                  {2, 1, "NULL", "10.00", "5.00"},
                  {3, 2, "NULL", "70.00", "50.00"},
                  {4, 2, "'2024-06-30'", "0", "1000.00"}};
    for (const auto &c : contas) {
        Exec(QStringLiteral("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, DATA_ENCERRA) VALUES (1, %1, "
                            "'%1', %2, %3)")
                 .arg(c.pk)
                 .arg(c.empresa)
                 .arg(QLatin1String(c.encerra)));
        Exec(QStringLiteral("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, ORGAO_TCE, "
                            "UNIDADE_TCE, BANCO_TCE, AGENCIA_TCE, CONTA_TCE, DVCONTA_TCE, TIPOCONTA_TCE, "
                            "SALDOINICIAL, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, %1, %1, '1', '01', '001', "
                            "'1234', '98765', NULL, '01', %2, '1', '5', '100')")
                 .arg(c.pk)
                 .arg(QLatin1String(c.saldo)));
        Exec(QStringLiteral("INSERT INTO ORDCAI (DB, REG, FK_DESCON_DETALHE, DTLAN, CREDI, DEBIT) VALUES (1, "
                            "%1, %1, '2025-03-05', %2, 0)")
                 .arg(c.pk)
                 .arg(QLatin1String(c.credito)));
    }
    auto g = NovoBalanco2025();
    ASSERT_TRUE(GeraBalanco(*g, {"AFD"}));
    const QString conta = Reg({"01", "001", "001234", "000000098765", " ", "01"});
    // openings of entity 1's rows (100 + 10); movements of the three open accounts (200 + 5 + 50)
    const QString valores = Reg({V("110,00"), V("255,00"), V("0,00"), V("255,00")});
    EXPECT_EQ(Saida("AFD2025.txt"),
              Arquivo({Reg({"10", conta, valores, Brancos(26), "000001"}),
                       Reg({"11", conta, "105100", valores, Brancos(20), "000002"}), Trailer(104, 3)}));
}

TEST_F(Balanco2025Test, RecAddsTheChangesAndReceiptsOfTheOtherEntitiesOfTheCourtOrganToTheChosenOnesRevenues) {
    // Entity 1 is chosen; entity 2 shares its court organ, entity 3 has another one.
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'FUNDO', 1, 5)");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 3, 'AUTARQUIA', 2, 5)");
    // Two codes of one court item (their first eleven characters) under two names, and another item.
    for (const char *rubrica : {"'111250010001', 'IPTU'", "'111250010002', 'IPTU PRINCIPAL'", "'11130001', 'ISS'",
                                "'17180121', 'FPM'", "'9511', 'DEDUCAO'"})
        Exec(QStringLiteral("INSERT INTO RECTAB (DB, CODRE, NOMREC) VALUES (1, %1)").arg(QLatin1String(rubrica)));
    Exec("UPDATE RECTAB SET CODRE_ORIGEM = CODRE");
    const struct {
        int ficha, empresa;
        const char *codre, *foncodigo, *vingrupo, *totor, *alteracao, *recebido;
    } receitas[] = {
        {10, 1, "111250010001", "5", "100", "1000.00", "100.00", "300.00"},
        {30, 2, "111250010001", "5", "100", "10.00", "3.00", "7.00"}, // same item, source and detail
        {31, 2, "111250010001", "20", "100", "0", "0", "20.00"},      // a source the chosen entity lacks
        {32, 2, "111250010001", "5", "101", "0", "0", "4.00"},        // a detail the chosen entity lacks
        {34, 2, "111250010002", "5", "100", "0", "0", "8.00"},        // the item under its other name
        {33, 2, "11130001", "5", "100", "0", "0", "50.00"},           // an item the chosen entity lacks
        {40, 3, "111250010001", "5", "100", "0", "0", "1000.00"},     // another court organ
    };
    for (const auto &r : receitas) {
        Exec(QStringLiteral("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONGRUPO, "
                            "FONCODIGO, VINGRUPO) VALUES (1, %1, %1, '%2', %3, 'N', %4, '1', '%5', '%6')")
                 .arg(r.ficha)
                 .arg(QLatin1String(r.codre))
                 .arg(r.empresa)
                 .arg(QLatin1String(r.totor), QLatin1String(r.foncodigo), QLatin1String(r.vingrupo)));
        Exec(QStringLiteral("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, %1, %1, "
                            "'2025-03-10', %2)")
                 .arg(r.ficha)
                 .arg(QLatin1String(r.recebido)));
        Exec(QStringLiteral("INSERT INTO RECALP (DB, NLANC, FICHA, DTLAN, VALOR) VALUES (1, %1, %1, "
                            "'2025-06-30', %2)")
                 .arg(r.ficha)
                 .arg(QLatin1String(r.alteracao)));
    }
    // A deduction from the chosen entity's sheet 10, collected on the deduction allocations of the three
    // entities.
    Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR, COD_TCE, NOMRE_TCE) VALUES (1, 10, "
         "'17180121', '9511', -300.00, '91718.01.2.1', 'DEDUCAO FPM')");
    const std::tuple<int, int, const char *> deducoes[] = {{20, 1, "-80.00"}, {21, 2, "-6.00"}, {22, 3, "-1000.00"}};
    for (const auto &[ficha, empresa, recebido] : deducoes) {
        Exec(QStringLiteral("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONGRUPO, "
                            "FONCODIGO, VINGRUPO) VALUES (1, %1, %1, '9511', %2, 'N', 0, '1', '5', '100')")
                 .arg(ficha)
                 .arg(empresa));
        Exec(QStringLiteral("INSERT INTO RECEIT (DB, NLANC, FICHA, FICHADEDUZ, DTLAN, VAREC) VALUES (1, %1, %1, 10, "
                            "'2025-03-10', %2)")
                 .arg(ficha)
                 .arg(QLatin1String(recebido)));
    }
    Exec("INSERT INTO RECALP (DB, NLANC, FICHA, FICHA_DEDUZ, DTLAN, VALOR) VALUES (1, 21, 21, 10, '2025-06-30', "
         "-2.00)");
    auto g = NovoBalanco2025();
    ASSERT_TRUE(GeraBalanco(*g, {"REC"})) << Log(*g, true).join("\n").toStdString();
    // The estimate is the chosen entity's; the item takes every change and receipt of the organ's
    // allocations of the item, the source those of the same source, the detail those of the same detail.
    EXPECT_EQ(Saida("REC2025.txt"),
              Arquivo({Reg({"10", "01", "111250010", S("IPTU", 100), V("1000,00"), V("1103,00"), V("339,00"),
                            "000001"}),
                       Reg({"11", "01", "111250010", "015", V("1000,00"), V("1103,00"), V("319,00"), Brancos(97),
                            "000002"}),
                       Reg({"12", "01", "111250010", "015", "100", V("315,00"), Brancos(120), "000003"}),
                       // the deduction: its estimate, the organ's changes and collections deducting from it
                       Reg({"10", "01", "917180121", S("DEDUCAO FPM", 100), V("300,00"), V("298,00"), V("86,00"),
                            "000004"}),
                       Reg({"11", "01", "917180121", "015", V("300,00"), V("298,00"), V("86,00"), Brancos(97),
                            "000005"}),
                       Reg({"12", "01", "917180121", "015", "100", V("86,00"), Brancos(120), "000006"}),
                       Trailer(150, 7)}));
}

TEST_F(Balanco2025Test, DesAddsTheChangesAndCommitmentsOfTheOtherEntitiesOfTheCourtOrganToTheChosenOnesActions) {
    // Entity 1 is chosen; entity 2 shares its court organ, entity 3 has another one.
    OutrasEntidadesEAcao();
    const struct {
        int pk, empresa;
        const char *projativ, *elemento, *foncodigo, *dotacao, *alteracao;
    } alocacoes[] = {
        {1, 1, "2001", "30", "05", "200", "0"},
        {3, 2, "2001", "30", "05", "500", "50.00"}, // same action, element and source; committed 30.00
        {4, 2, "2001", "39", "05", "0", "20.00"},   // an element the chosen entity lacks
        {5, 2, "2001", "30", "10", "0", "5.00"},    // a source the chosen entity lacks
        {6, 3, "2001", "30", "05", "0", "1000.00"}, // another court organ
        {7, 2, "2002", "30", "05", "0", "300.00"},  // an action the chosen entity lacks
    };
    for (const auto &a : alocacoes)
        Alocacao(a.pk, a.empresa,
                 QStringLiteral("ELEMENTO = '%1', CATEC = '3.3.90.%1.00', FONCODIGO = '%2', PROJATIV = '%3', "
                                "DOTAC = %4")
                     .arg(QLatin1String(a.elemento), QLatin1String(a.foncodigo), QLatin1String(a.projativ),
                          QLatin1String(a.dotacao)),
                 a.alteracao);
    Exec("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, FK_DESDIS, VADEM, VINGRUPO, CATEGORIA, GRUPO, "
         "MODALIDADE, ELEMENTO) VALUES (1, 1, 1, 3, 3, 30.00, '100', '3', '3', '90', '30')");
    auto g = NovoBalanco2025();
    ASSERT_TRUE(GeraBalanco(*g, {"DES"})) << Log(*g, true).join("\n").toStdString();
    auto orcamento = [](const char *orcado, const char *suplementacao, const char *autorizado) {
        return Reg({V(orcado), V(suplementacao), V("0,00"), V("0,00"), V("0,00"), V("0,00"), V("0,00"),
                    V("0,00"), V("0,00"), V("0,00"), V(autorizado)});
    };
    const QString execucao = Reg({V("30,00"), V("0,00"), V("0,00"), V("0,00"), V("0,00"), V("0,00")});
    const QString acao = Reg({"0001", "01", "01", "04", "122", "2", "001"});
    // The budget is the chosen entity's; the action takes the changes of the organ's allocations of the
    // action, the element those of the same element, the source those of the same source.
    EXPECT_EQ(Saida("DES2025.txt"),
              Arquivo({Reg({"10", acao, S("MANUTENCAO", 200), orcamento("200,00", "75,00", "275,00"), Brancos(39),
                            "000001"}),
                       Reg({"11", acao, "339030", orcamento("200,00", "55,00", "255,00"), execucao, Brancos(155),
                            "000002"}),
                       Reg({"12", acao, "339030", "105", orcamento("200,00", "50,00", "250,00"), execucao,
                            Brancos(152), "000003"}),
                       Trailer(399, 4)}));
}

TEST_F(Balanco2025Test, DesElementsAndSourcesTakeTheOtherEntitiesAllocationsOfTheSameExpenseCategoryOnly) {
    // Entity 1 is chosen, with one allocation of category 3.3.90.30.00; entity 2 shares its court organ
    // and has allocations of the same action and element 339030, one of the same category and one of
    // 3.3.90.30.01. The action takes the changes of both; the element and its source only those of the
    // same category, and so only that allocation's commitments.
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'FUNDO', 1, 5)");
    Exec("INSERT INTO TABPROJATIV (DB, PK_TABPROJATIV, PROJATIV, NOME) VALUES (1, 1, '2001', 'MANUTENCAO')");
    Exec("INSERT INTO TABACAO (DB, PK_TABACAO, FK_TABPROJATIV) VALUES (1, 1, 1)");
    const struct {
        int pk, empresa;
        const char *categoria, *dotacao, *alteracao, *empenhado;
    } alocacoes[] = {
        {1, 1, "3.3.90.30.00", "200", "0", nullptr},
        {3, 2, "3.3.90.30.00", "0", "50.00", "10.00"},
        {4, 2, "3.3.90.30.01", "0", "20.00", "40.00"},
    };
    for (const auto &a : alocacoes) {
        Alocacao(a.pk, a.empresa,
                 QStringLiteral("ELEMENTO = '30', CATEC = '%1', FONCODIGO = '05', PROJATIV = '2001', DOTAC = %2")
                     .arg(QLatin1String(a.categoria), QLatin1String(a.dotacao)),
                 a.alteracao);
        if (a.empenhado)
            Exec(QStringLiteral("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, FK_DESDIS, VADEM, VINGRUPO, "
                                "CATEGORIA, GRUPO, MODALIDADE, ELEMENTO) VALUES (1, %1, %1, %1, %1, %2, '100', "
                                "'3', '3', '90', '30')")
                     .arg(a.pk)
                     .arg(QLatin1String(a.empenhado)));
    }
    auto g = NovoBalanco2025();
    ASSERT_TRUE(GeraBalanco(*g, {"DES"})) << Log(*g, true).join("\n").toStdString();
    auto orcamento = [](const char *suplementacao, const char *autorizado) {
        return Reg({V("200,00"), V(suplementacao), V("0,00"), V("0,00"), V("0,00"), V("0,00"), V("0,00"),
                    V("0,00"), V("0,00"), V("0,00"), V(autorizado)});
    };
    const QString execucao = Reg({V("10,00"), V("0,00"), V("0,00"), V("0,00"), V("0,00"), V("0,00")});
    const QString acao = Reg({"0001", "01", "01", "04", "122", "2", "001"});
    EXPECT_EQ(Saida("DES2025.txt"),
              Arquivo({Reg({"10", acao, S("MANUTENCAO", 200), orcamento("70,00", "270,00"), Brancos(39), "000001"}),
                       Reg({"11", acao, "339030", orcamento("50,00", "250,00"), execucao, Brancos(155), "000002"}),
                       Reg({"12", acao, "339030", "105", orcamento("50,00", "250,00"), execucao, Brancos(152),
                            "000003"}),
                       Trailer(399, 4)}));
}

TEST_F(Balanco2025Test, DesDetailRecordsSettleAndPayOverTheOrgansAllocationsOfTheSameCategorySourceAndDetail) {
    // Entity 1 is chosen; entity 2 shares its court organ, entity 3 has another one. Every allocation has
    // action 2001, element 339030 and source 1/05.
    OutrasEntidadesEAcao();
    const struct {
        int pk, empresa;
        const char *categoria;
    } alocacoes[] = {{1, 1, "3.3.90.30.00"}, {3, 2, "3.3.90.30.00"}, {4, 2, "3.3.90.30.01"}, {5, 3, "3.3.90.30.00"}};
    for (const auto &a : alocacoes)
        Alocacao(a.pk, a.empresa,
                 QStringLiteral("ELEMENTO = '30', CATEC = '%1', FONCODIGO = '05', PROJATIV = '2001', DOTAC = 0")
                     .arg(QLatin1String(a.categoria)),
                 "0");
    // commitment, allocation, committed, detail, settled, paid
    const struct {
        int pk, ficha;
        const char *vadem, *vingrupo, *liquidado, *pago;
    } empenhos[] = {
        {1, 1, "40.00", "100", "40.00", "10.00"},       // the chosen entity's
        {3, 3, "30.00", "100", "30.00", "20.00"},       // same category, source and detail
        {6, 3, "9.00", "200", "9.00", "9.00"},          // another detail
        {7, 4, "1000.00", "100", "1000.00", "1000.00"}, // another category of the element
        {8, 5, "500.00", "100", "500.00", "500.00"},    // another court organ
    };
    for (const auto &e : empenhos)
        EmpenhoExecutado(e.pk, e.ficha, e.vadem, e.vingrupo, e.liquidado, e.pago);
    auto g = NovoBalanco2025();
    ASSERT_TRUE(GeraBalanco(*g, {"DES"})) << Log(*g, true).join("\n").toStdString();
    QStringList registros13;
    for (const QString &l : Linhas("DES2025.txt"))
        if (l.startsWith(QLatin1String("13")))
            registros13 << l.left(l.size() - 6);
    // One detail record, of the chosen commitment's detail: committed 40,00 (the chosen entity's), settled
    // 40,00 + 30,00 and paid 10,00 + 20,00.
    EXPECT_EQ(registros13,
              QStringList{Reg({"13", "0001", "01", "01", "04", "122", "2", "001", "339030", "105", "100", V("40,00"),
                               V("70,00"), V("30,00"), V("0,00"), V("0,00"), V("0,00"), Brancos(292)})});
}

TEST_F(Balanco2025Test, DesSourcesFollowOnlyTheElementOfTheirOwnProject) {
    // Projects 1001 and 2001 share program, function, subfunction, number and element and differ only in
    // their nature: each element record is followed by the sources of its own project alone.
    Exec("INSERT INTO TABPROJATIV (DB, PK_TABPROJATIV, PROJATIV, NOME) VALUES (1, 1, '1001', 'OBRA')");
    Exec("INSERT INTO TABPROJATIV (DB, PK_TABPROJATIV, PROJATIV, NOME) VALUES (1, 2, '2001', 'MANUTENCAO')");
    Exec("INSERT INTO TABACAO (DB, PK_TABACAO, FK_TABPROJATIV) VALUES (1, 1, 1)");
    Exec("INSERT INTO TABACAO (DB, PK_TABACAO, FK_TABPROJATIV) VALUES (1, 2, 2)");
    const char *classe = "PROGRAMA = '0001', FUNCAO = '04', SUBFUNCAO = '122', CATEGORIA = '3', GRUPO = '3', "
                         "MODALIDADE = '90', ELEMENTO = '30', CATEC = '3.3.90.30.00', FONGRUPO = '1', "
                         "FONCODIGO = '05', FK_TABUNIDADE = 1, CODLO = '01001', CREDITO = 'OR'";
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA) VALUES (1, 2, 2, 1, 'N')");
    Exec(QStringLiteral(
             "UPDATE DESDIS SET %1, FK_TABACAO = 1, PROJATIV = '1001', DOTAC = 100 WHERE PK_DESDIS = 1")
             .arg(QLatin1String(classe)));
    Exec(QStringLiteral(
             "UPDATE DESDIS SET %1, FK_TABACAO = 2, PROJATIV = '2001', DOTAC = 200 WHERE PK_DESDIS = 2")
             .arg(QLatin1String(classe)));
    auto g = NovoBalanco2025();
    ASSERT_TRUE(GeraBalanco(*g, {"DES"}));
    auto orcamento = [](const char *v) {
        return Reg({V(v), V("0,00"), V("0,00"), V("0,00"), V("0,00"), V("0,00"), V("0,00"), V("0,00"),
                    V("0,00"), V("0,00"), V(v)});
    };
    const QString execucao = Reg({V("0,00"), V("0,00"), V("0,00"), V("0,00"), V("0,00"), V("0,00")});
    const QString obra = Reg({"0001", "01", "01", "04", "122", "1", "001"});
    const QString manutencao = Reg({"0001", "01", "01", "04", "122", "2", "001"});
    EXPECT_EQ(
        Saida("DES2025.txt"),
        Arquivo(
            {Reg({"10", obra, S("OBRA", 200), orcamento("100,00"), Brancos(39), "000001"}),
             Reg({"11", obra, "339030", orcamento("100,00"), execucao, Brancos(155), "000002"}),
             Reg({"12", obra, "339030", "105", orcamento("100,00"), execucao, Brancos(152), "000003"}),
             Reg({"10", manutencao, S("MANUTENCAO", 200), orcamento("200,00"), Brancos(39), "000004"}),
             Reg({"11", manutencao, "339030", orcamento("200,00"), execucao, Brancos(155), "000005"}),
             Reg({"12", manutencao, "339030", "105", orcamento("200,00"), execucao, Brancos(152), "000006"}),
             Trailer(399, 7)}));
}

TEST_F(Balanco2025Test, ASourceCodeOfThreeDigitsKeepsItsLastTwoInTheCombinedAndDetailCodes) {
    // Source group 1, code 500: AFD "11" writes the group, "00" and the binding group; DES "12" the group
    // and the code as read (its first three digits, 150), DES "13" the group and the last two (100).
    Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA) VALUES (1, 1, '1', 1)");
    Exec("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, ORGAO_TCE, UNIDADE_TCE, BANCO_TCE, "
         "AGENCIA_TCE, CONTA_TCE, DVCONTA_TCE, TIPOCONTA_TCE, SALDOINICIAL, FONGRUPO, FONCODIGO, VINGRUPO) "
         "VALUES (1, 1, 1, '1', '01', '001', '1234', '98765', 'X', '01', 100.00, '1', '500', '100')");
    Exec("INSERT INTO TABPROJATIV (DB, PK_TABPROJATIV, PROJATIV, NOME) VALUES (1, 1, '2001', 'MANUTENCAO')");
    Exec("INSERT INTO TABACAO (DB, PK_TABACAO, FK_TABPROJATIV) VALUES (1, 1, 1)");
    Exec("UPDATE DESDIS SET PROGRAMA = '0001', FUNCAO = '04', SUBFUNCAO = '122', CATEGORIA = '3', GRUPO = '3', "
         "MODALIDADE = '90', ELEMENTO = '30', CATEC = '3.3.90.30.00', FONGRUPO = '1', FONCODIGO = '500', "
         "FK_TABUNIDADE = 1, CODLO = '01001', CREDITO = 'OR', FK_TABACAO = 1, PROJATIV = '2001', DOTAC = 100 "
         "WHERE PK_DESDIS = 1");
    Exec("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, VADEM, VINGRUPO, CATEGORIA, GRUPO, MODALIDADE, "
         "ELEMENTO) VALUES (1, 1, 1, 1, 40.00, '100', '3', '3', '90', '30')");
    auto g = NovoBalanco2025();
    ASSERT_TRUE(GeraBalanco(*g, {"AFD", "DES"})) << Log(*g, true).join("\n").toStdString();
    const QStringList afd = Linhas("AFD2025.txt");
    ASSERT_EQ(afd.size(), 3);
    EXPECT_EQ(afd[1].mid(0, 2), "11");
    EXPECT_EQ(afd[1].mid(28, 6), "100100");
    const QStringList des = Linhas("DES2025.txt");
    ASSERT_EQ(des.size(), 5);
    EXPECT_EQ(des[2].mid(0, 2) + des[2].mid(25, 3), "12150");
    EXPECT_EQ(des[3].mid(0, 2) + des[3].mid(25, 3) + des[3].mid(28, 3), "13100100");
}

// One realizable account with registrations of 30,00 dated in 2024 and 20,00 in 2025 (source 1, 00,
// 100): a record "10" for each entry year, each with the account's values of both years and each followed
// by the records "11" of both years.
TEST_F(Balanco2025Test, AfrWritesARecordPerEntryYearEachFollowedByTheSourcesOfEveryYear) {
    Exec("INSERT INTO CONPLA_TCE (DB, BALCO, TITCO, IDENTIFICADOR_SUP_FINAN) VALUES (1, '113110101', "
         "'CREDITOS', 'F')");
    for (const auto &[pk, data, valor] : {std::tuple{511, "2024-12-10", "30.00"}, std::tuple{512, "2025-03-01", "20.00"}})
        Exec(QStringLiteral("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI, "
                            "FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, %1, 1, 4, '%2', '113110101', %3, 0, '1', "
                            "'00', '100')")
                 .arg(pk)
                 .arg(QLatin1String(data), QLatin1String(valor)));
    auto g = NovoBalanco2025();
    ASSERT_TRUE(GeraBalanco(*g, {"AFR"}));
    const QString valores = Reg({V("0,00"), V("50,00"), V("0,00"), V("0,00"), V("0,00"), V("50,00")});
    QStringList obtidos; // record type, source and values after the account's 211 characters
    for (const QString &l : Linhas("AFR2025.txt"))
        if (l.startsWith(u"10"))
            obtidos << QStringLiteral("10|") + l.mid(213, 78);
        else if (l.startsWith(u"11"))
            obtidos << QStringLiteral("11|") + l.mid(213, 6) + u'|' + l.mid(219, 78);
    const QStringList umAno = {"10|" + valores, "11|100100|" + valores, "11|100100|" + valores};
    EXPECT_EQ(obtidos, umAno + umAno);
}

// The source of an AFR record "11" is the group read as a number, the code's last two digits and the
// detail: a group stored "02" is group 2 as one stored "2" is, so both rows are one source "205150" with
// their sum (the group's text as stored would make "0205150", whose first six digits are no source).
TEST_F(Balanco2025Test, AfrReadsTheSourceGroupAsANumberWhateverItsSpelling) {
    Exec("INSERT INTO CONPLA_TCE (DB, BALCO, TITCO, IDENTIFICADOR_SUP_FINAN) VALUES (1, '113110101', "
         "'CREDITOS', 'F')");
    for (const auto &[pk, grupo, valor] : {std::tuple{521, "2", "30.00"}, std::tuple{522, "02", "20.00"}})
        Exec(QStringLiteral("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI, "
                            "FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, %1, 1, 4, '2025-05-02', '113110101', %3, 0, "
                            "'%2', '5', '150')")
                 .arg(pk)
                 .arg(QLatin1String(grupo), QLatin1String(valor)));
    auto g = NovoBalanco2025();
    ASSERT_TRUE(GeraBalanco(*g, {"AFR"}));
    const QString conta = Reg({"01", "01", "2025", S("CREDITOS", 200), "901"});
    // inscribed 30 + 20, nothing received: the current balance 50
    const QString valores = Reg({V("0,00"), V("50,00"), V("0,00"), V("0,00"), V("0,00"), V("50,00")});
    EXPECT_EQ(Saida("AFR2025.txt"), Arquivo({Reg({"10", conta, valores, Brancos(6), "000001"}),
                                             Reg({"11", conta, "205150", valores, "000002"}),
                                             Trailer(295, 3)}));
}

// Journal rows of AFR without source group, code or binding group, missing or empty, are reported under the
// group 1, code 00 and binding group 000, one source with their amounts together.
TEST_F(Balanco2025Test, AfrReportsTheRowsWithoutSourceUnderGroupOneCodeZeroAndBindingGroupZero) {
    Exec("INSERT INTO CONPLA_TCE (DB, BALCO, TITCO, IDENTIFICADOR_SUP_FINAN) VALUES (1, '113110101', "
         "'CREDITOS', 'F')");
    const struct {
        int pk;
        const char *grupo, *codigo, *vinculo, *valor;
    } linhas[] = {{531, "NULL", "NULL", "NULL", "30.00"}, {532, "''", "''", "''", "20.00"},
                  {533, "' '", "NULL", "''", "5.00"}};
    for (const auto &l : linhas)
        Exec(QStringLiteral("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI, "
                            "FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, %1, 1, 4, '2025-05-02', '113110101', %5, 0, "
                            "%2, %3, %4)")
                 .arg(l.pk)
                 .arg(QLatin1String(l.grupo), QLatin1String(l.codigo), QLatin1String(l.vinculo),
                      QLatin1String(l.valor)));
    auto g = NovoBalanco2025();
    ASSERT_TRUE(GeraBalanco(*g, {"AFR"}));
    const QString conta = Reg({"01", "01", "2025", S("CREDITOS", 200), "901"});
    const QString valores = Reg({V("0,00"), V("55,00"), V("0,00"), V("0,00"), V("0,00"), V("55,00")});
    EXPECT_EQ(Saida("AFR2025.txt"), Arquivo({Reg({"10", conta, valores, Brancos(6), "000001"}),
                                             Reg({"11", conta, "100000", valores, "000002"}),
                                             Trailer(295, 3)}));
}

TEST_F(Balanco2025Test, PfdSourcesOfAnAccountWithOpeningEntriesOnlyCarryTheirOwnBalances) {
    // No extra-budget account and only opening entries, of two sources: type 3, each source its part.
    Exec("INSERT INTO CONPLA_TCE (DB, BALCO, TITCO, IDENTIFICADOR_SUP_FINAN) VALUES (1, '218810199', "
         "'DEPOSITOS', 'F')");
    Exec(
        "INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI, FONGRUPO, FONCODIGO, "
        "VINGRUPO) VALUES (1, 501, 1, 0, '2025-01-01', '218810199', 0, 100.00, '1', '00', '100')");
    Exec(
        "INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI, FONGRUPO, FONCODIGO, "
        "VINGRUPO) VALUES (1, 502, 1, 1, '2025-01-01', '218810199', 0, 50.00, '2', '00', '200')");
    auto g = NovoBalanco2025();
    ASSERT_TRUE(GeraBalanco(*g, {"PFD"}));
    const QString conta = Reg({"01", "01", "2025", S("DEPOSITOS", 200), "03", "000"});
    auto valores = [](const char *v) {
        return Reg({V(v), V("0,00"), V("0,00"), V("0,00"), V("0,00"), V(v)});
    };
    EXPECT_EQ(Saida("PFD2025.txt"),
              Arquivo({Reg({"10", conta, valores("150,00"), Brancos(6), "000001"}),
                       Reg({"11", conta, "100100", valores("100,00"), "000002"}),
                       Reg({"11", conta, "200200", valores("50,00"), "000003"}), Trailer(297, 4)}));
    EXPECT_TRUE(Log(*g).isEmpty());
}

// An extra-budget allocation of balance type 2 or 3 is broken down as "000" whatever its account, also one
// of the four accounts of a breakdown of their own; a liability whose debits pass its credits ends
// negative, is logged and written with its minus sign first.
TEST_F(Balanco2025Test, PfdBreaksDownTheBalanceTypesTwoAndThreeAsNoneAndLogsANegativeBalance) {
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, TIPOBALANCO_TCE) VALUES (1, 1, 1, 5, 2)");
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, TIPOBALANCO_TCE) VALUES (1, 2, 1, 6, 3)");
    Exec("INSERT INTO CONPLA_TCE (DB, BALCO, TITCO, IDENTIFICADOR_SUP_FINAN) VALUES (1, '218810101', "
         "'CONSIGNACOES', 'F')");
    Exec("INSERT INTO CONPLA_TCE (DB, BALCO, TITCO, IDENTIFICADOR_SUP_FINAN) VALUES (1, '218810199', "
         "'OUTROS', 'F')");
    const struct {
        int pk, ie;
        const char *balco, *debito, *credito, *ficha;
    } lancamentos[] = {{601, 1, "218810101", "0", "20.00", "5"},
                       {602, 5, "218810101", "70.00", "0", "5"},
                       {603, 5, "218810199", "0", "30.00", "6"}};
    for (const auto &l : lancamentos)
        Exec(QStringLiteral("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI, "
                            "FICHA_REC) VALUES (1, %1, 1, %2, '2025-03-01', '%3', %4, %5, %6)")
                 .arg(l.pk)
                 .arg(l.ie)
                 .arg(QLatin1String(l.balco), QLatin1String(l.debito), QLatin1String(l.credito),
                      QLatin1String(l.ficha)));
    auto g = NovoBalanco2025();
    ASSERT_TRUE(GeraBalanco(*g, {"PFD"}));
    const QString z = V("0,00");
    auto conta = [](const char *tipo, const char *titulo, const char *tb) {
        return Reg({tipo, "01", "01", "2025", S(titulo, 200), tb, "000"});
    };
    // CONSIGNACOES: opening credit 20; the debit of 70 of kind 5 is a cancellation of the liability, so
    // the balance is 20 - 70 = -50. OUTROS: an inscription of 30.
    const QString consignacoes = Reg({V("20,00"), z, z, V("70,00"), z, "-000000050,00"});
    const QString outros = Reg({z, V("30,00"), z, z, z, V("30,00")});
    EXPECT_EQ(Saida("PFD2025.txt"),
              Arquivo({Reg({conta("10", "CONSIGNACOES", "02"), consignacoes, Brancos(6), "000001"}),
                       Reg({conta("11", "CONSIGNACOES", "02"), "100000", consignacoes, "000002"}),
                       Reg({conta("10", "OUTROS", "03"), outros, Brancos(6), "000003"}),
                       Reg({conta("11", "OUTROS", "03"), "100000", outros, "000004"}), Trailer(297, 5)}));
    EXPECT_EQ(Log(*g), QStringList({"B.PFD.00001|E|PFD2025.txt|1|Existem contas contábeis no diário com saldo "
                                    "negativo!\rVerifique: \rEspecificação: CONSIGNACOES"}));
}

// PPD writes its amounts 16 wide and a debt without the date of its law with eight zeros.
TEST_F(Balanco2025Test, PpdWritesADebtWithoutTheDateOfItsLawWithZeros) {
    Exec("INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, DESCRICAO, EMPRESA, TPLANCAMENTO, LEI, DTLEI, "
         "VLSALDOANT, VLCONTRATO, VLAMORTIZACAO, VLCANCELAMENTO, VLENCAMPACAO, VLATUALIZACAO, VLSALDOATUAL) "
         "VALUES (1, 1, 1, 'PARCELAMENTO', 1, '01', 7, NULL, 1000.00, 0, 100.00, 0, 0, 0, 900.00)");
    auto g = NovoBalanco2025();
    ASSERT_TRUE(GeraBalanco(*g, {"PPD"}));
    const QString z = V16("0,00");
    EXPECT_EQ(Saida("PPD2025.txt"),
              Arquivo({Reg({"10", "01", "01", "2025", S("PARCELAMENTO", 200), "01", "0000000007", "00000000",
                            V16("1000,00"), z, V16("100,00"), z, z, z, V16("900,00"), "000001"}),
                       Trailer(340, 2)}));
}

TEST_F(Balanco2025Test, ABalanceRunWritesEveryFileUnderTheYearsNamesAndWidths) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA', 2, 2)");
    Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA) VALUES (1, 1, '1', 1)");
    Exec("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, ORGAO_TCE, BANCO_TCE, AGENCIA_TCE, "
         "CONTA_TCE, DVCONTA_TCE, TIPOCONTA_TCE, SALDOINICIAL, FONGRUPO, FONCODIGO, VINGRUPO) VALUES "
         "(1, 1, 1, '1', '001', '1', '2', '3', '01', 10.00, '1', '0', '100')");
    Exec("INSERT INTO CONPLA_TCE (DB, BALCO, TITCO, IDENTIFICADOR_SUP_FINAN) VALUES (1, '711100000', "
         "'CONTROLE', 'P')");
    Exec("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI) VALUES "
         "(1, 900, 1, 5, '2025-05-05', '711100000', 40.00, 0)");
    Exec("INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, DESCRICAO, EMPRESA, TPLANCAMENTO, LEI, DTLEI, "
         "VLSALDOANT, VLCONTRATO, VLAMORTIZACAO, VLCANCELAMENTO, VLENCAMPACAO, VLATUALIZACAO, VLSALDOATUAL) "
         "VALUES (1, 1, 1, 'DIVIDA', 1, '01', 1, '2020-01-01', 500.00, 0, 100.00, 0, 0, 0, 400.00)");
    auto g = NovoBalanco2025();
    const struct {
        const char *codigo, *arquivo;
        int largura;
        bool comRegistro; // the fixture gives the file at least one record
    } arquivos[] = {{"IDE", "IDE.txt", 405, true},      {"ORGAO", "ORGAO.txt", 154, true},
                    {"ISI", "ISI2025.txt", 534, true},  {"REC", "REC2025.txt", 158, false},
                    {"DES", "DES2025.txt", 407, false}, {"AFD", "AFD2025.txt", 112, true},
                    {"AFR", "AFR2025.txt", 303, false}, {"APB", "APB2025.txt", 358, false},
                    {"ROP", "ROP2025.txt", 285, false}, {"APC", "APC2025.txt", 296, false},
                    {"PFR", "PFR2025.txt", 317, false}, {"PFD", "PFD2025.txt", 305, false},
                    {"PPD", "PPD2025.txt", 348, true},  {"REP", "REP2025.txt", 68, true},
                    {"COM", "COM2025.txt", 296, true},  {"BLP", "BLP2025.txt", 44, true},
                    {"DDA", "DDA2025.txt", 512, false}, {"BAC", "BAC2025.txt", 261, true}};
    QStringList codigos, nomes;
    for (const auto &a : arquivos) {
        codigos << QLatin1String(a.codigo);
        nomes << QLatin1String(a.arquivo);
    }
    ASSERT_TRUE(GeraBalanco(*g, codigos));
    nomes.sort();
    EXPECT_EQ(QDir(Pasta()).entryList(QDir::Files, QDir::Name), nomes);
    for (const auto &a : arquivos) {
        ConfereLarguras(QLatin1String(a.arquivo), a.largura);
        const QStringList l = Linhas(QLatin1String(a.arquivo));
        // IDE has no trailer; every other file ends with one, after its records.
        const bool trailer = QLatin1String(a.codigo) != u"IDE";
        ASSERT_FALSE(l.isEmpty()) << a.arquivo;
        if (trailer) {
            EXPECT_TRUE(l.last().startsWith(u"99")) << a.arquivo;
        }
        if (a.comRegistro) {
            EXPECT_GT(l.size(), trailer ? 1 : 0) << a.arquivo;
        }
    }
    EXPECT_EQ(Linhas("DDA2025.txt"), QStringList({Trailer(504, 1)}));
    // The exercise of the records is the run's.
    EXPECT_EQ(Linhas("IDE.txt").value(0).mid(6, 4), "2025");
    EXPECT_EQ(Linhas("COM2025.txt").value(0).mid(6, 4), "2025");
}

// A change of an allocation without dotation counts in the one column of its credit kind: an empty kind
// (null or blank) is ordinary, so its positive change is a supplementation and neither a special nor an
// extraordinary credit as well (counted in all three, the record would tell three times the change its
// authorised amount holds once).
TEST_F(Balanco2025Test, DesCountsAChangeOfAnAllocationWithoutDotationUnderItsOwnCreditKindOnly) {
    OutrasEntidadesEAcao();
    Alocacao(1, 1, "ELEMENTO = '30', CATEC = '3.3.90.30.00', FONCODIGO = '05', PROJATIV = '2001', DOTAC = 0",
             "100.00");
    const struct {
        const char *credito, *suplementacao, *especial, *extraordinario;
    } casos[] = {
        {"NULL", "100,00", "0,00", "0,00"},  {"''", "100,00", "0,00", "0,00"},   {"' '", "100,00", "0,00", "0,00"},
        {"'OR'", "100,00", "0,00", "0,00"},  {"'ES'", "0,00", "100,00", "0,00"}, {"'EX'", "0,00", "0,00", "100,00"},
    };
    const QString acao = Reg({"0001", "01", "01", "04", "122", "2", "001"});
    const QString execucao = Reg({V("0,00"), V("0,00"), V("0,00"), V("0,00"), V("0,00"), V("0,00")});
    for (const auto &c : casos) {
        SCOPED_TRACE(c.credito);
        Exec(QStringLiteral("UPDATE DESDIS SET CREDITO = %1 WHERE PK_DESDIS = 1").arg(QLatin1String(c.credito)));
        auto g = NovoBalanco2025();
        ASSERT_TRUE(GeraBalanco(*g, {"DES"})) << Log(*g, true).join("\n").toStdString();
        // ordered 0, the kind's column 100, reduction and the four zeros, no transposition, authorised 100
        const QString orcamento = Reg({V("0,00"), V(c.suplementacao), V("0,00"), V(c.especial),
                                       V(c.extraordinario), V("0,00"), V("0,00"), V("0,00"), V("0,00"),
                                       V("0,00"), V("100,00")});
        EXPECT_EQ(Saida("DES2025.txt"),
                  Arquivo({Reg({"10", acao, S("MANUTENCAO", 200), orcamento, Brancos(39), "000001"}),
                           Reg({"11", acao, "339030", orcamento, execucao, Brancos(155), "000002"}),
                           Reg({"12", acao, "339030", "105", orcamento, execucao, Brancos(152), "000003"}),
                           Trailer(399, 4)}));
    }
}

// A court item that the chosen entity's revenue codes name in two ways gives a record "10" per name, each
// with the estimate, changes and collections of its own codes, and each followed by every source of the
// item. (Each record taking the changes and collections of the whole item would count them twice.)
TEST_F(Balanco2025Test, RecWritesAnItemOfTwoNamesOnceUnderEachWithItsOwnAmountsAndEverySourceOfTheItem) {
    for (const char *rubrica : {"'111250010001', 'IPTU'", "'111250010002', 'IPTU PRINCIPAL'"})
        Exec(QStringLiteral("INSERT INTO RECTAB (DB, CODRE, NOMREC) VALUES (1, %1)").arg(QLatin1String(rubrica)));
    Exec("UPDATE RECTAB SET CODRE_ORIGEM = CODRE");
    Receita(10, 1, "111250010001", "05", "1000.00", "300.00", "100.00");
    Receita(11, 1, "111250010002", "20", "200.00", "50.00");
    auto g = NovoBalanco2025();
    ASSERT_TRUE(GeraBalanco(*g, {"REC"})) << Log(*g, true).join("\n").toStdString();
    // the sources of the item (group 1 with the codes as spelt, "05" and "20") under each name
    auto fontes = [](int seq) {
        return QStringList{
            Reg({"11", "01", "111250010", "105", V("1000,00"), V("1100,00"), V("300,00"), Brancos(97), N(seq, 6)}),
            Reg({"12", "01", "111250010", "105", "100", V("300,00"), Brancos(120), N(seq + 1, 6)}),
            Reg({"11", "01", "111250010", "120", V("200,00"), V("200,00"), V("50,00"), Brancos(97), N(seq + 2, 6)}),
            Reg({"12", "01", "111250010", "120", "100", V("50,00"), Brancos(120), N(seq + 3, 6)})};
    };
    QStringList esperado{Reg({"10", "01", "111250010", S("IPTU", 100), V("1000,00"), V("1100,00"), V("300,00"),
                              "000001"})};
    esperado << fontes(2)
             << Reg({"10", "01", "111250010", S("IPTU PRINCIPAL", 100), V("200,00"), V("200,00"), V("50,00"),
                     "000006"})
             << fontes(7) << Trailer(150, 11);
    EXPECT_EQ(Saida("REC2025.txt"), Arquivo(esperado));
}

// A rubric whose collections of the exercise come to nothing is not in REC, estimate or not; a source of
// group 1 with the code 869 is written 100 in the rubric's "11" and "12".
TEST_F(Balanco2025Test, RecLeavesOutARubricWithoutCollectionsAndWritesTheCode869Under100) {
    for (const char *rubrica : {"'111250010001', 'IPTU'", "'11130001', 'ISS'", "'11180001', 'ITBI'"})
        Exec(QStringLiteral("INSERT INTO RECTAB (DB, CODRE, NOMREC) VALUES (1, %1)").arg(QLatin1String(rubrica)));
    Exec("UPDATE RECTAB SET CODRE_ORIGEM = CODRE");
    Receita(10, 1, "111250010001", "869", "1000.00", "300.00");
    Receita(11, 1, "11130001", "5", "500.00", "0");         // estimated, nothing collected
    Receita(12, 1, "11180001", "5", "80.00", "25.00", "10.00");
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, 112, 12, '2025-05-10', -25.00)");
    auto g = NovoBalanco2025();
    ASSERT_TRUE(GeraBalanco(*g, {"REC"})) << Log(*g, true).join("\n").toStdString();
    EXPECT_EQ(Saida("REC2025.txt"),
              Arquivo({Reg({"10", "01", "111250010", S("IPTU", 100), V("1000,00"), V("1000,00"), V("300,00"),
                            "000001"}),
                       Reg({"11", "01", "111250010", "100", V("1000,00"), V("1000,00"), V("300,00"), Brancos(97),
                            "000002"}),
                       Reg({"12", "01", "111250010", "100", "100", V("300,00"), Brancos(120), "000003"}),
                       Trailer(150, 4)}));
}

// A revenue whose code names an origin missing from the revenue table is still reported under that
// origin's item, named by its own code, with the collections of the court organ's entities on the item;
// one whose code names no origin is reported under its own code. (Left out, the year's collections of the
// item would be missing from the file, with nothing to tell it.)
TEST_F(Balanco2025Test, RecReportsARevenueWhoseOriginIsNotRegisteredUnderItsItem) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'FUNDO', 1, 5)");
    const struct {
        const char *codre, *nome, *origem;
    } codigos[] = {{"111250010001", "IPTU", "'11125001999'"},
                   {"111250010002", "IPTU DO FUNDO", "'11125001999'"},
                   {"11130001", "ISS", "NULL"}};
    for (const auto &c : codigos)
        Exec(QStringLiteral("INSERT INTO RECTAB (DB, CODRE, NOMREC, CODRE_ORIGEM) VALUES (1, '%1', '%2', %3)")
                 .arg(QLatin1String(c.codre), QLatin1String(c.nome), QLatin1String(c.origem)));
    Receita(10, 1, "111250010001", "05", "1000.00", "300.00");
    Receita(30, 2, "111250010002", "05", "0", "7.00"); // another entity of the court organ, on the same item
    Receita(11, 1, "11130001", "05", "0", "50.00");
    auto g = NovoBalanco2025();
    ASSERT_TRUE(GeraBalanco(*g, {"REC"})) << Log(*g, true).join("\n").toStdString();
    EXPECT_EQ(Saida("REC2025.txt"),
              Arquivo({Reg({"10", "01", "111250019", S("IPTU", 100), V("1000,00"), V("1000,00"), V("307,00"),
                            "000001"}),
                       Reg({"11", "01", "111250019", "105", V("1000,00"), V("1000,00"), V("307,00"), Brancos(97),
                            "000002"}),
                       Reg({"12", "01", "111250019", "105", "100", V("307,00"), Brancos(120), "000003"}),
                       Reg({"10", "01", "011130001", S("ISS", 100), V("0,00"), V("0,00"), V("50,00"), "000004"}),
                       Reg({"11", "01", "011130001", "105", V("0,00"), V("0,00"), V("50,00"), Brancos(97),
                            "000005"}),
                       Reg({"12", "01", "011130001", "105", "100", V("50,00"), Brancos(120), "000006"}),
                       Trailer(150, 7)}));
}

// The balance sheet's liabilities of the long term ("22" accounts, "2288" too) and the receivables of
// the assets come from the debt register and the credits document alone, the ledger's entries on them
// adding nothing; two debts of one group are one line of their summed amounts; a liability's credit
// balance is positive.
TEST_F(Balanco2025Test, BlpTakesTheLongTermDebtAndTheReceivablesFromTheirRegistersAlone) {
    Conta("218810101", "CONSIGNACOES", "F");
    Conta("228810101", "DEPOSITOS DE LONGO PRAZO", "P");
    Conta("112110101", "CREDITOS TRIBUTARIOS", "F");
    Lanc(1, "218810101", 0, "2025-01-01", "0", "40.00");
    Lanc(1, "218810101", 5, "2025-05-01", "0", "10.00");
    Lanc(1, "228810101", 0, "2025-01-01", "0", "900.00");
    Lanc(1, "112110101", 5, "2025-05-01", "500.00", "0");
    // debts of the kinds "03" (100,00 less 30,00 amortised) and "05", both of the group "08"
    for (const auto &[cod, tipo, anterior, amortizado] :
         {std::tuple{1, "03", "100.00", "30.00"}, std::tuple{2, "05", "20.00", "0"}})
        Exec(QStringLiteral("INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, DESCRICAO, EMPRESA, TPLANCAMENTO, LEI, "
                            "DTLEI, VLSALDOANT, VLCONTRATO, VLAMORTIZACAO, VLCANCELAMENTO, VLENCAMPACAO, "
                            "VLATUALIZACAO) VALUES (1, %1, %1, 'DIVIDA', 1, '%2', %1, '2020-01-01', %3, 0, %4, 0, 0, 0)")
                 .arg(cod)
                 .arg(QLatin1String(tipo), QLatin1String(anterior), QLatin1String(amortizado)));
    GuardaAPC("APC2025.XML", DocumentoAPC(2025, {{"1", "01", "10", "11", "IPTU"}}));
    auto g = NovoBalanco2025();
    ASSERT_TRUE(GeraBalanco(*g, {"BLP"})) << Log(*g, true).join("\n").toStdString();
    EXPECT_EQ(Saida("BLP2025.txt"), Arquivo({Reg({"10", "01", "06", V16("10,00"), V16("11,00"), "000001"}),
                                             Reg({"10", "02", "03", V16("40,00"), V16("50,00"), "000002"}),
                                             Reg({"10", "02", "08", V16("120,00"), V16("90,00"), "000003"}),
                                             Trailer(36, 4)}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// The fuel of a movable asset is written for the kinds "01" to "04" alone ("00" for kind "05", vehicle or
// not); an immovable asset carries its work's number and year, or its own code and entry year when no work
// names it, and a movable one its commitment's.
TEST_F(Balanco2025Test, ApbWritesTheFuelOfAMovableAssetByItsKindAndTheDocumentByTheAssetsType) {
    const struct {
        int codigo;
        const char *conta, *descricao;
    } bens[] = {{301, "123110505", "CAMINHAO"}, {302, "123119900", "TRATOR"}, {303, "123210101", "TERRENO"}};
    for (const auto &b : bens) {
        Exec(QStringLiteral("INSERT INTO PT_CADPAT (DB, CODIGO_PAT, EMPRESA_PAT, CODIGO_CPL_PAT, DATAE_PAT, "
                            "DT_CONTABIL, VALAQU_PAT, ORIG_PAT, DISCR_PAT) VALUES (1, %1, 1, '%2', '2024-04-01', "
                            "'2024-04-01', 100.00, 'C', '%3')")
                 .arg(b.codigo)
                 .arg(QLatin1String(b.conta), QLatin1String(b.descricao)));
        Exec(QStringLiteral("INSERT INTO PT_MOVBEM (DB, CODIGO_PAT_MOV, CODIGO_CPL_MOV, TIPO_MOV, INCORPORA_MOV, "
                            "VALOR_MOV, VALOR_VENDA_MOV, DATA_MOV, DT_CONTABIL) VALUES (1, %1, '%2', 'A', 'N', "
                            "100.00, 0, '2024-04-01', '2024-04-01')")
                 .arg(b.codigo)
                 .arg(QLatin1String(b.conta)));
        // each asset has a commitment of 2024 and a vehicle burning diesel or petrol
        Exec(QStringLiteral("INSERT INTO PT_CADPAT_EMPEN (DB, CODIGO_PAT_PTE, NEMPG_PTE, ANOEMP_PTE) VALUES (1, %1, "
                            "%2, '2024')")
                 .arg(b.codigo)
                 .arg(b.codigo - 250));
        Exec(QStringLiteral("INSERT INTO VEICULO (DB, SEQUENCIA, CODIGO_BEM_PAR, COMBUSTIVEL) VALUES (1, %1, %1, "
                            "'%2')")
                 .arg(b.codigo)
                 .arg(QLatin1String(b.codigo == 301 ? "G" : "D")));
    }
    auto g = NovoBalanco2025();
    ASSERT_TRUE(GeraBalanco(*g, {"APB"})) << Log(*g, true).join("\n").toStdString();
    // kind and fuel codes, then the document number and year, by asset code
    QMap<QString, QString> obtidos;
    for (const QString &l : Linhas("APB2025.txt"))
        if (l.startsWith(u"10"))
            obtidos.insert(l.mid(216, 10).trimmed(), l.mid(10, 6) + u'|' + l.mid(247, 10));
    EXPECT_EQ(obtidos, (QMap<QString, QString>{{"301", "010102|0000512024"},
                                               {"302", "010500|0000522024"},
                                               {"303", "020000|0003032024"}}));
}

// The element and source records take the execution of the commitments whose key names their allocation.
TEST_F(Balanco2025Test, DesElementAndSourceRecordsTakeTheCommitmentsKeyedToTheirAllocation) {
    ConfereDesPelaChaveDaDotacao([this] { return NovoBalanco2025(); }, 2025);
}

// The breakdown of a "2188" deposits account other than the four named ones is its seventh to fifteenth
// characters.
TEST_F(Balanco2025Test, PfdBreaksDownALongDepositsAccountByItsSeventhToFifteenthCharacters) {
    ConferePfdDoSetimoAoDecimoQuinto([this] { return NovoBalanco2025(); }, 2025);
}

// The guidance of the check of a negative balance ends with an empty line after its last rule.
TEST_F(Balanco2025Test, BlpGuidanceOnANegativeBalanceEndsWithAnEmptyLine) {
    ConfereBlpGuiaComLinhaFinal([this] { return NovoBalanco2025(); }, 2025);
}

// An entity whose name carries "FUNDEB" or "FUNDEF" is of the court type "03" whatever its kind: before
// the code of its kind (kind 2 is otherwise "02") and before the unit in use (kind 10 without a unit in
// use is otherwise "00"); a fund of another name keeps the code of its kind, and entities of the kinds 11
// and 17, which the court's table does not map either, without a unit in use are "00".
TEST_F(Balanco2025Test, OrgaoTypesAnEntityNamedFundebOrFundefAs03WhateverItsKind) {
    const struct {
        int empresa, tipo;
        const char *nome;
    } entidades[] = {{2, 2, "FUNDO DO FUNDEF"}, {3, 10, "FUNDEB MUNICIPAL"}, {4, 5, "FUNDO DE SAUDE"},
                     {5, 11, "CONSORCIO"},      {6, 17, "AGENCIA"}};
    for (const auto &e : entidades)
        Exec(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, %1, '%2', %1, "
                            "%3)")
                 .arg(e.empresa)
                 .arg(QLatin1String(e.nome))
                 .arg(e.tipo));
    auto g = NovoBalanco2025();
    ASSERT_TRUE(GeraBalanco(*g, {"ORGAO"})) << Log(*g, true).join("\n").toStdString();
    // the organ's code and its type
    QStringList tipos;
    for (const QString &l : Linhas("ORGAO.txt"))
        if (l.startsWith(u"10"))
            tipos << l.mid(2, 2) + u'|' + l.mid(54, 2);
    EXPECT_EQ(tipos, QStringList({"01|01", "02|03", "03|03", "04|05", "05|00", "06|00"}));
}

// Without the credits document the balance sheet is written all the same, without receivables and
// without a notice. REP alone fills the balance sheet's table without its file and without its check of
// a negative balance (the cash carried at -0,01), and a journal without a lock stays without one.
TEST_F(Balanco2025Test, BlpWithoutTheCreditsDocumentAndRepAloneShowAndCheckNothing) {
    Conta("111110100", "CAIXA", "F");
    Lanc(1, "111110100", 0, "2025-01-01", "10.00", "0");
    Lanc(1, "111110100", 5, "2025-06-01", "0", "10.01");
    Exec("UPDATE TABEMPRESA SET TRAVADIARIO = NULL");
    {
        TRecordingDialogService::TScope caixas;
        auto g = NovoBalanco2025();
        ASSERT_TRUE(GeraBalanco(*g, {"BLP"}));
        EXPECT_EQ(Saida("BLP2025.txt"),
                  Arquivo({Reg({"10", "01", "01", V16("10,00"), "-000000000000,01", "000001"}), Trailer(36, 2)}));
        EXPECT_EQ(Caixas(*caixas), QStringList()) << "no notice";
        const QStringList log = Log(*g);
        ASSERT_EQ(log.size(), 1);
        EXPECT_TRUE(log[0].startsWith("B.BLP.00001|E|BLP2025.txt|1|")) << log[0].toStdString();
    }
    QFile::remove(Pasta() + "BLP2025.txt");
    TRecordingDialogService::TScope caixas;
    auto g = NovoBalanco2025();
    ASSERT_TRUE(GeraBalanco(*g, {"REP"}));
    EXPECT_TRUE(QFileInfo::exists(Pasta() + "REP2025.txt"));
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "BLP2025.txt"));
    EXPECT_EQ(Log(*g), QStringList());
    EXPECT_EQ(Caixas(*caixas), QStringList());
    EXPECT_TRUE(conn->ExecSQLScalar(QStringLiteral("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1")).isNull());
}

} // namespace
