// The 2023 balance files where the older writers went wrong: BAC consolidates every entity's entries of
// the accounts the chosen entities used, PFR of one entity carries that entity alone, BLP leaves the
// journal and its lock alone, a failed DES has no trailer, DES keeps actions that differ in nature apart
// and writes group 1 code 5 as "015" on its sources and "105" on its details, and an APC document in the
// output folder that is not the register's data packet stays where it is; AFD sums the units of a court
// account, counts only its dated movements and leaves out an account closed by the exercise's first day.
#include "generation/year2023/Balanco2023Fixture.h"

#include "generation/writers/BalancoComum.h"

#include "foundation/core/RecordingDialogService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <functional>
#include <utility>

namespace {

class Balanco2023CorrecoesTest : public Balanco2023TestBase {};

// PFD: the council shares the city hall's court organ and unit code, and each has its own entries on
// the deposits account 218810101 (breakdown "002") of a sheet of balance type 1. Each entity has its own
// record "10", and under each of them come the records "11" of both entities' sources: the city hall's
// 1.5 (detail 100) with 300,00, the council's 1.7 (detail 100) with 40,00. Every exercise from 2023 on
// picks the sources of a record "10" by organ, unit, year, title, type and breakdown alone.
TEST_F(Balanco2023CorrecoesTest, PfdRecordsOfEntitiesAlikeEachCarryTheSourcesOfBoth) {
    DepositosDeEntidadesIguais(2023);
    const QString z = V("0,00");
    const QString conta = Reg({"01", "01", "2023", S("CONSIGNACOES", 200), "01", "002"});
    // inscriptions are the credits of a liability account; the current balance credit - debit
    auto registro10 = [&](const char *valor, const char *seq) {
        return Reg({"10", conta, z, V(valor), z, z, z, V(valor), Brancos(6), seq});
    };
    auto registro11 = [&](const char *fonte, const char *valor, const char *seq) {
        return Reg({"11", conta, fonte, z, V(valor), z, z, z, V(valor), seq});
    };
    const QByteArray esperado =
        Arquivo({registro10("300,00", "000001"), registro11("105100", "300,00", "000002"),
                 registro11("107100", "40,00", "000003"), registro10("40,00", "000004"),
                 registro11("105100", "300,00", "000005"), registro11("107100", "40,00", "000006"),
                 Trailer(297, 7)});
    const std::pair<const char *, std::function<std::unique_ptr<TDmArqs_2026>()>> geradores[] = {
        {"2023", [&] { return Novo2023(); }},
        {"2024", [&] { return Novo2024(); }},
        {"2025", [&] { return std::make_unique<TDmArqs_2025>(Contexto()); }},
        {"2026", [&] { return std::make_unique<TDmArqs_2026>(Contexto()); }}};
    for (const auto &[ano, novo] : geradores) {
        SCOPED_TRACE(ano);
        QFile::remove(Pasta() + "PFD2023.txt");
        auto g = novo();
        ASSERT_TRUE(GeraBalanco(*g, {"PFD"}, QStringLiteral("1, 2")));
        EXPECT_EQ(Saida("PFD2023.txt"), esperado);
        ConfereLarguras("PFD2023.txt", 305);
        EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
    }
}

// The consolidated trial balance: an account one chosen entity used carries the entries of every
// entity of the database, whichever entities the run chose.
TEST_F(Balanco2023CorrecoesTest, BacOfOneEntityCarriesTheEntriesOfEveryEntity) {
    Conta("111110100", "CAIXA", "F");
    Lanc(1, "111110100", 0, "2023-01-01", "250.00", "0");
    Lanc(1, "111110100", 5, "2023-05-01", "100.00", "0");
    Lanc(1, "111110100", 33, "2023-12-31", "0", "40.00");
    Lanc(2, "111110100", 0, "2023-01-01", "999.00", "0");
    Lanc(2, "111110100", 5, "2023-05-01", "0", "500.00");
    const QString z = V15("0,00");
    // opening 250 + 999; ordinary 100 and 500 (kind 33 is a closing entry only); closing 40;
    // 1249 + 100 - 500 - 40 = 809
    for (const char *entidades : {"1", "1, 2"}) {
        SCOPED_TRACE(entidades);
        auto g = Novo2023();
        ASSERT_TRUE(GeraBalanco(*g, {"BAC"}, QLatin1String(entidades)));
        EXPECT_EQ(Saida("BAC2023.txt"), Arquivo({Reg({"10", Zeros(21) + "111110100", "1", S("CAIXA", 100),
                                                      V15("1249,00"), "D", V15("100,00"), V15("500,00"), z,
                                                      z, z, V15("40,00"), V15("809,00"), "D", "000001"}),
                                                 Trailer(253, 2)}));
    }
}

// Two bank accounts of the city hall on the court account 001/1234/98765-X/01 of organ 1 (source 1.869,
// detail 100), one under unit 01 opening at 100,00 and one under unit 02 opening at 30,00. The units are
// summed into one record of the court account (the record carries no unit: a record per unit would
// repeat the account and its sources). A movement of 1 January counts in the final balance alone, one of
// March in the entries and exits too; a movement without a date is of no month and counts nowhere.
TEST_F(Balanco2023CorrecoesTest, AfdSumsTheUnitsOfACourtAccountAndCountsOnlyItsDatedMovements) {
    for (const char *const *c : {std::array{"1", "01", "100.00"}.data(), std::array{"2", "02", "30.00"}.data()}) {
        Exec(QStringLiteral("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA) VALUES (1, %1, '%1', 1)")
                 .arg(QLatin1String(c[0])));
        Exec(QStringLiteral("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, ORGAO_TCE, UNIDADE_TCE, "
                            "BANCO_TCE, AGENCIA_TCE, CONTA_TCE, DVCONTA_TCE, TIPOCONTA_TCE, SALDOINICIAL, FONGRUPO, "
                            "FONCODIGO, VINGRUPO) VALUES (1, %1, %1, '1', '%2', '001', '1234', '98765', 'X', '01', "
                            "%3, '1', '869', '100')")
                 .arg(QLatin1String(c[0]), QLatin1String(c[1]), QLatin1String(c[2])));
    }
    // detail, date, credit, debit
    const char *movimentos[][4] = {{"1", "'2023-01-01'", "1000.00", "0"},
                                   {"1", "'2023-03-05'", "200.00", "50.00"},
                                   {"1", "NULL", "7000.00", "0"},
                                   {"2", "'2023-04-10'", "10.00", "0"}};
    int reg = 0;
    for (const auto &m : movimentos)
        Exec(QStringLiteral("INSERT INTO ORDCAI (DB, REG, FK_DESCON_DETALHE, CONTA, CONTAD, DTLAN, CREDI, DEBIT) "
                            "VALUES (1, %1, %2, '%2', 1, %3, %4, %5)")
                 .arg(++reg)
                 .arg(QLatin1String(m[0]), QLatin1String(m[1]), QLatin1String(m[2]), QLatin1String(m[3])));
    auto g = Novo2023();
    ASSERT_TRUE(GeraBalanco(*g, {"AFD"}));
    const QString conta = Reg({"01", "001", "001234", "000000098765", "X", "01"});
    // openings 100 + 30; entries 200 + 10; the final balance is the movements' alone: 1000 + 200 - 50 + 10
    const QString valores = Reg({V("130,00"), V("210,00"), V("50,00"), V("1160,00")});
    EXPECT_EQ(Saida("AFD2023.txt"),
              Arquivo({Reg({"10", conta, valores, Brancos(26), "000001"}),
                       Reg({"11", conta, "100100", valores, Brancos(20), "000002"}), Trailer(104, 3)}));
}

// A bank account counts only when it is still open after the first day of the exercise: one closed on
// 31 December 2022 or on 1 January 2023 is left out, one closed on 2 January 2023 or never closed is
// written. The same holds for the movements of another entity's account on a court account written: the
// council's account closed on 1 January adds nothing, its open one adds its movement.
TEST_F(Balanco2023CorrecoesTest, AfdLeavesOutTheBankAccountsClosedByTheFirstDayOfTheExercise) {
    const struct {
        int pk, empresa;
        const char *encerra, *conta, *saldo, *credito;
    } contas[] = {{1, 1, "'2022-12-31'", "1001", "10.00", "5.00"},
                  {2, 1, "'2023-01-01'", "1002", "20.00", "5.00"},
                  {3, 1, "'2023-01-02'", "1003", "30.00", "5.00"},
                  {4, 1, "NULL", "1004", "40.00", "5.00"},
                  {5, 2, "'2023-01-01'", "1004", "0", "700.00"},
                  {6, 2, "NULL", "1003", "0", "0.50"}};
    for (const auto &c : contas) {
        Exec(QStringLiteral("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, DATA_ENCERRA) VALUES (1, %1, "
                            "'%1', %2, %3)")
                 .arg(c.pk)
                 .arg(c.empresa)
                 .arg(QLatin1String(c.encerra)));
        Exec(QStringLiteral("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, ORGAO_TCE, UNIDADE_TCE, "
                            "BANCO_TCE, AGENCIA_TCE, CONTA_TCE, DVCONTA_TCE, TIPOCONTA_TCE, SALDOINICIAL, FONGRUPO, "
                            "FONCODIGO, VINGRUPO) VALUES (1, %1, %1, '1', '01', '001', '1234', '%2', 'X', '01', "
                            "%3, '1', '869', '100')")
                 .arg(c.pk)
                 .arg(QLatin1String(c.conta), QLatin1String(c.saldo)));
        Exec(QStringLiteral("INSERT INTO ORDCAI (DB, REG, FK_DESCON_DETALHE, CONTA, CONTAD, DTLAN, CREDI, DEBIT) "
                            "VALUES (1, %1, %1, '%1', 1, '2023-03-01', %2, 0)")
                 .arg(c.pk)
                 .arg(QLatin1String(c.credito)));
    }
    auto g = Novo2023();
    ASSERT_TRUE(GeraBalanco(*g, {"AFD"}));
    auto conta = [](const char *numero) {
        return Reg({"01", "001", "001234", QStringLiteral("%1").arg(QLatin1String(numero), 12, u'0'), "X", "01"});
    };
    // 1003: its opening 30,00, its entry 5,00 and the council's 0,50; 1004: its own alone
    const QString v1003 = Reg({V("30,00"), V("5,50"), V("0,00"), V("5,50")});
    const QString v1004 = Reg({V("40,00"), V("5,00"), V("0,00"), V("5,00")});
    EXPECT_EQ(Saida("AFD2023.txt"),
              Arquivo({Reg({"10", conta("1003"), v1003, Brancos(26), "000001"}),
                       Reg({"11", conta("1003"), "100100", v1003, Brancos(20), "000002"}),
                       Reg({"10", conta("1004"), v1004, Brancos(26), "000003"}),
                       Reg({"11", conta("1004"), "100100", v1004, Brancos(20), "000004"}), Trailer(104, 5)}));
}

// Every kind but 0, 1, 2, 32, 33 and 34 is an ordinary entry and every kind above 30 a closing one:
// kinds 31 and 35 are both, kind 32 a closing entry only.
TEST_F(Balanco2023CorrecoesTest, BacCountsKinds31And35AsOrdinaryAndClosingEntries) {
    Conta("111110100", "CAIXA", "F");
    Lanc(1, "111110100", 0, "2023-01-01", "250.00", "0");
    Lanc(1, "111110100", 5, "2023-05-01", "100.00", "0");
    Lanc(1, "111110100", 31, "2023-12-31", "0", "40.00");
    Lanc(1, "111110100", 35, "2023-12-31", "7.00", "0");
    Lanc(1, "111110100", 32, "2023-12-31", "3.00", "0");
    auto g = Novo2023();
    ASSERT_TRUE(GeraBalanco(*g, {"BAC"}));
    const QString z = V15("0,00");
    // ordinary debits 100 + 7, credits 40; closing debits 7 + 3, credits 40; 250 + 100 - 40 + 7 + 3 = 320
    EXPECT_EQ(Saida("BAC2023.txt"), Arquivo({Reg({"10", Zeros(21) + "111110100", "1", S("CAIXA", 100),
                                                  V15("250,00"), "D", V15("107,00"), V15("40,00"), z, z,
                                                  V15("10,00"), V15("40,00"), V15("320,00"), "D", "000001"}),
                                             Trailer(253, 2)}));
}

TEST_F(Balanco2023CorrecoesTest, PfrOfOneEntityTakesThePaymentsOfItsOwnCarriedOverCommitment) {
    // The council shares the city hall's court code; each has carried-over commitment 77 of 2022 with
    // the same classification, creditor and unit.
    Exec("UPDATE TABEMPRESA SET CODAUDESP = 1 WHERE EMPRESA = 2");
    Credor();
    RestoAPagar(20, 1, "500.00", "200.00");
    RestoAPagar(21, 2, "100.00", "50.00");
    const QString z = V("0,00");
    const struct {
        const char *entidades, *valor, *pago, *saldo;
    } casos[] = {{"1", "500,00", "200,00", "300,00"}, {"1, 2", "600,00", "250,00", "350,00"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.entidades);
        auto g = Novo2023();
        ASSERT_TRUE(GeraBalanco(*g, {"PFR"}, QLatin1String(c.entidades)));
        // allocation: program 0002, unit 01, function 04122, action 2001, element 32902100
        EXPECT_EQ(Saida("PFR2023.txt"), Arquivo({Reg({"10",
                                                      "01",
                                                      Zeros(21),
                                                      "000201041222001"
                                                      "32902100",
                                                      "000077",
                                                      "01052022",
                                                      S("FORNECEDOR A", 50),
                                                      "02",
                                                      V(c.valor),
                                                      z,
                                                      V(c.valor),
                                                      z,
                                                      z,
                                                      z,
                                                      V(c.pago),
                                                      z,
                                                      z,
                                                      z,
                                                      z,
                                                      z,
                                                      z,
                                                      "02",
                                                      z,
                                                      V(c.saldo),
                                                      "000001"}),
                                                 Trailer(309, 2)}));
    }
}

TEST_F(Balanco2023CorrecoesTest, BlpCountsTheOpeningPairsWithoutWritingTheJournalOrItsLock) {
    Conta("111110100", "CAIXA", "F");
    Conta("218810101", "CONSIGNACOES");
    Conta("631710000", "RP INSCRITOS");
    Conta("631100000", "RP A LIQUIDAR");
    Conta("237110100", "RESULTADO DO EXERCICIO");
    Conta("237110200", "RESULTADOS ACUMULADOS");
    Lanc(1, "111110100", 0, "2023-01-01", "1000.00", "0");
    Lanc(1, "111110100", 5, "2023-06-01", "0", "400.00");
    Lanc(2, "111110100", 0, "2023-01-01", "200.00", "0");
    Lanc(1, "218810101", 5, "2023-06-01", "0", "150.00");
    Exec("UPDATE TABEMPRESA SET TRAVADIARIO = '2023-11-30' WHERE EMPRESA = 1");
    const int linhas = Escalar("SELECT COUNT(*) FROM CONDIA_TCE").toInt();
    // Neither entity has an opening entry on the control accounts: their pairs give the zero row of
    // the unpaid commitments.
    const QByteArray esperado =
        Arquivo({Reg({"10", "01", "01", V16("1200,00"), V16("800,00"), "000001"}),
                 Reg({"10", "02", "01", V16("0,00"), V16("0,00"), "000002"}),
                 Reg({"10", "02", "03", V16("0,00"), V16("150,00"), "000003"}), Trailer(36, 4)});
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        auto g = Novo2023();
        ASSERT_TRUE(GeraBalanco(*g, {"REP", "BLP"}, QStringLiteral("1, 2")));
        EXPECT_EQ(Saida("BLP2023.txt"), esperado);
        EXPECT_EQ(Escalar("SELECT COUNT(*) FROM CONDIA_TCE").toInt(), linhas);
        EXPECT_EQ(Escalar("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1").toDate(),
                  QDate(2023, 11, 30));
        EXPECT_TRUE(Escalar("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 2").isNull());
    }

    // The same file with the pairs really in the journal, for each entity.
    for (int ug : {1, 2})
        for (const char *c : {"237110100", "237110200", "631710000", "631100000"}) {
            Lanc(ug, c, 0, "2023-01-01", "0.01", "0");
            Lanc(ug, c, 0, "2023-01-01", "0", "0.01");
        }
    auto g = Novo2023();
    ASSERT_TRUE(GeraBalanco(*g, {"BLP"}, QStringLiteral("1, 2")));
    EXPECT_EQ(Saida("BLP2023.txt"), esperado);

    // A journal that cannot be read: no file, an error row, the lock as it was.
    Exec("ALTER TABLE CONDIA_TCE DROP ISF");
    QFile::remove(Pasta() + "BLP2023.txt");
    auto falha = Novo2023();
    EXPECT_THROW(GeraBalanco(*falha, {"BLP"}, QStringLiteral("1, 2")), EDbError);
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "BLP2023.txt"));
    const QStringList log = Log(*falha);
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith("ARQ.BLP|E|BLP2023.txt|")) << log[0].toStdString();
    EXPECT_EQ(Escalar("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1").toDate(), QDate(2023, 11, 30));
}

// How the journal classifies one account of the balance sheet: an opening entry of 4,00 on 1 January
// and a movement of 6,00 in June, on the debit of an asset and the credit of a liability (a liability is
// written with its credits positive). Assets: "111" and a financial "114" are 01, a financial "113" 02,
// "1231", "1238101" (not "123111000" nor "123810110", which are 05) 03, "1232" and "1239102" 04; the
// credits ("112", "1211", "1212", a permanent "113") never come from the journal, and the rest (a
// permanent "114", "1136", "1211206", any other) falls to 07 or 08, which the journal leaves out.
// Liabilities: "63" is 01, a "2188" by its extra-budget sheet's balance type (2 is 04, 3 is 05, any
// other or none 03); "21" without "2188", "217", every "22" (the debt register gives those) and "23"
// have none.
TEST_F(Balanco2023CorrecoesTest, BlpClassifiesEachJournalAccountByItsPrefixFlagAndSheet) {
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, TIPOBALANCO_TCE) VALUES (1, 700, 1, 700, 2)");
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, TIPOBALANCO_TCE) VALUES (1, 701, 1, 701, 3)");
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, TIPOBALANCO_TCE) VALUES (1, 702, 1, 702, 1)");
    for (int f : {700, 701, 702})
        Exec(QStringLiteral("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO) "
                            "VALUES (1, %1, %1, 1, 'S', %1, '218810101')")
                 .arg(f));
    const struct {
        const char *conta, *isf;
        int ficha; // the revenue sheet of the entries, 0 for none
        const char *grupo; // entry type and account type, or nullptr for no record
    } casos[] = {
        {"111110100", "F", 0, "0101"},    {"114100000", "F", 0, "0101"},    {"114100000", "P", 0, nullptr},
        {"113100000", "F", 0, "0102"},    {"113100000", "P", 0, nullptr},   {"113600000", "P", 0, nullptr},
        {"112100000", "P", 0, nullptr},   {"121100000", "P", 0, nullptr},   {"121120600", "P", 0, nullptr},
        {"123110100", "P", 0, "0103"},    {"123810101", "P", 0, "0103"},    {"123111000", "P", 0, "0105"},
        {"123810110", "P", 0, "0105"},    {"123210100", "P", 0, "0104"},    {"123910200", "P", 0, "0104"},
        {"122100000", "P", 0, nullptr},   {"119000000", "P", 0, nullptr},   {"631710000", "P", 0, "0201"},
        {"218810101", "F", 0, "0203"},    {"218810101", "F", 702, "0203"},  {"218810101", "F", 700, "0204"},
        {"218810101", "F", 701, "0205"},  {"211100000", "F", 0, nullptr},   {"217100000", "P", 0, nullptr},
        {"222100000", "P", 0, nullptr},   {"228800000", "P", 0, nullptr},   {"231000000", "P", 0, nullptr},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.conta) + " " + c.isf + " sheet " + std::to_string(c.ficha));
        Conta(c.conta, "CONTA", c.isf);
        const bool ativo = c.conta[0] == '1';
        Lanc(1, c.conta, 0, "2023-01-01", ativo ? "4.00" : "0", ativo ? "0" : "4.00");
        Lanc(1, c.conta, 5, "2023-06-01", ativo ? "6.00" : "0", ativo ? "0" : "6.00");
        if (c.ficha)
            Exec(QStringLiteral("UPDATE CONDIA_TCE SET FICHA_REC = %1 WHERE BALCO = '%2'")
                     .arg(c.ficha)
                     .arg(QLatin1String(c.conta)));
        auto g = Novo2023();
        ASSERT_TRUE(GeraBalanco(*g, {"BLP"}));
        EXPECT_EQ(Saida("BLP2023.txt"),
                  c.grupo ? Arquivo({Reg({"10", QLatin1String(c.grupo), V16("4,00"), V16("10,00"), "000001"}),
                                     Trailer(36, 2)})
                          : Arquivo({Trailer(36, 1)}));
        Exec(QStringLiteral("DELETE FROM CONDIA_TCE WHERE BALCO = '%1'").arg(QLatin1String(c.conta)));
        Exec(QStringLiteral("DELETE FROM CONPLA_TCE WHERE BALCO = '%1'").arg(QLatin1String(c.conta)));
    }
}

// The guidance on the filters that the check of a negative balance gives ends with an empty line after
// its last rule, in 2023 as in 2024.
TEST_F(Balanco2023CorrecoesTest, BlpGuidanceOnANegativeBalanceEndsWithAnEmptyLine) {
    Conta("111110100", "CAIXA", "F");
    Lanc(1, "111110100", 5, "2023-06-01", "0", "400.00");
    for (const bool de2024 : {false, true}) {
        SCOPED_TRACE(de2024 ? "2024" : "2023");
        std::unique_ptr<TDmArqs_2024> g;
        if (de2024)
            g = Novo2024();
        else
            g = Novo2023();
        ASSERT_TRUE(GeraBalanco(*g, {"BLP"}));
        const QStringList log = Log(*g, true);
        ASSERT_EQ(log.size(), 1);
        EXPECT_TRUE(log[0].startsWith("B.BLP.00001|E|")) << log[0].toStdString();
        EXPECT_TRUE(log[0].endsWith("|Entre no módulo \"Diário\" e corrija os lançamentos em questão.\r"
                                    "Informativo sobre os filtros:\r" +
                                    TextoRegrasTipoContaBLP() + "\r\n"))
            << log[0].toStdString();
        EXPECT_TRUE(log[0].endsWith("Tipo Lançamento 02, Tipo Conta 09 ==> <Sem Filtro>\r\n\r\n"));
    }
}

class Balanco2023DesTest : public Balanco2023TestBase {
protected:
    void SetUp() override {
        Balanco2023TestBase::SetUp();
        DuasAcoes();
    }
    // The file of the two actions (1001 budget 100,00, 2001 budget 200,00) with the amounts committed of
    // their element and source records and of their detail records.
    static QByteArray DuasAcoesComEmpenhos(const char *elemento1001, const char *detalhe1001,
                                           const char *elemento2001, const char *detalhe2001) {
        QStringList linhas;
        int seq = 0;
        const struct {
            const char *natureza, *nome, *dotacao, *empenhado, *detalhe;
        } acoes[] = {{"1", "OBRA", "100,00", elemento1001, detalhe1001},
                     {"2", "MANUTENCAO", "200,00", elemento2001, detalhe2001}};
        for (const auto &a : acoes) {
            const QString acao = Reg({"0001", "01", "01", "04", "122", a.natureza, "001"});
            const QString z = V("0,00");
            const QString orcamento = Reg({V(a.dotacao), z, z, z, z, z, z, z, z, z, V(a.dotacao)});
            const QString execucao = Reg({V(a.empenhado), z, z, z, z, z});
            linhas << Reg({"10", acao, S(a.nome, 200), orcamento, Brancos(39), N(++seq, 6)})
                   << Reg({"11", acao, "339030", orcamento, execucao, Brancos(155), N(++seq, 6)})
                   << Reg({"12", acao, "339030", "015", orcamento, execucao, Brancos(152), N(++seq, 6)})
                   << Reg({"13", acao, "339030", "105", "100", Reg({V(a.detalhe), z, z, z, z, z}),
                           Brancos(292), N(++seq, 6)});
        }
        linhas << Trailer(399, ++seq);
        return Arquivo(linhas);
    }
};

// The source code "5" of group 1 is "015" on a source record, as the rows spell it, and "105" on a detail.
TEST_F(Balanco2023DesTest, ActionsThatDifferInNatureKeepTheirOwnDetailsAndGroup1Code5Is015Then105) {
    auto g = Novo2023();
    ASSERT_TRUE(GeraBalanco(*g, {"DES"}));
    EXPECT_EQ(Saida("DES2023.txt"), DuasAcoesComEmpenhos("40,00", "40,00", "70,00", "70,00"));
}

// An action whose only allotment is extra-budgetary keeps its record "10" with its budget, and has no
// element, source or detail record: action 2001 moved to an extra-budget allotment.
TEST_F(Balanco2023DesTest, AnActionOfAnExtraBudgetAllotmentAloneIsItsActionRecordOnly) {
    Exec("UPDATE DESDIS SET EXTRA = 'S' WHERE PK_DESDIS = 2");
    auto g = Novo2023();
    ASSERT_TRUE(GeraBalanco(*g, {"DES"}));
    const QStringList completo = QString::fromLatin1(DuasAcoesComEmpenhos("40,00", "40,00", "70,00", "70,00"))
                                     .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // the first action whole, the second's record "10" renumbered, the trailer
    QString acao2001 = completo[4];
    acao2001.replace(acao2001.size() - 6, 6, N(5, 6));
    EXPECT_EQ(Saida("DES2023.txt"), Arquivo(completo.mid(0, 4) + QStringList{acao2001, Trailer(399, 6)}));
}

// The budget changes of action 1001 (budget 100,00): a supplement of 30,00 and a reduction of 10,00 of
// kind 1, a transposition of 5,00 of kind 9. The action and element records authorise the budget with
// every change (125,00); the source record with the supplements alone (130,00).
TEST_F(Balanco2023DesTest, TheSourceRecordAuthorisesTheBudgetWithItsSupplementsAlone) {
    const struct {
        int nlanc, ie;
        const char *valor;
    } alteracoes[] = {{1, 1, "30.00"}, {2, 1, "-10.00"}, {3, 9, "5.00"}};
    for (const auto &a : alteracoes)
        Exec(QStringLiteral("INSERT INTO DESALD (DB, NLANC, FICHA, FK_DESDIS, DTLAN, VALOR, IE) VALUES (1, %1, 1, 1, "
                            "'2023-05-10', %2, %3)")
                 .arg(a.nlanc)
                 .arg(QLatin1String(a.valor))
                 .arg(a.ie));
    auto g = Novo2023();
    ASSERT_TRUE(GeraBalanco(*g, {"DES"}));
    const QString z = V("0,00");
    // budget, supplement, reduction, special, extraordinary, four zeros, transposition, authorised
    auto orcamento = [&](const char *autorizado) {
        return Reg({V("100,00"), V("30,00"), V("10,00"), z, z, z, z, z, z, V("5,00"), V(autorizado)});
    };
    const QStringList l = Linhas("DES2023.txt");
    ASSERT_GE(l.size(), 4);
    EXPECT_EQ(l[0].mid(19 + 200, 11 * 13), orcamento("125,00"));
    EXPECT_EQ(l[1].mid(19 + 6, 11 * 13), orcamento("125,00"));
    EXPECT_EQ(l[2].mid(19 + 6 + 3, 11 * 13), orcamento("130,00"));
}

// The element and source records take the execution of the commitments whose key names their
// allocation; the detail records that of the commitments on the allocation's sheet number. Commitment 1
// (40,00, on sheet 1 of action 1001) without a key, or keyed to the allocation of action 2001 (70,00).
// The 2024 generator (the 2025 writers) does the same.
TEST_F(Balanco2023DesTest, ElementsAndSourcesTakeTheCommitmentsByTheirKeyDetailsBySheetNumber) {
    const struct {
        const char *chave, *empenhado2001;
    } casos[] = {{"NULL", "70,00"}, {"2", "110,00"}};
    for (const auto &c : casos)
        for (const int ano : {2023, 2024}) {
            SCOPED_TRACE(std::string("key ") + c.chave + " generator " + std::to_string(ano));
            Exec(QStringLiteral("UPDATE DESPES SET FK_DESDIS = %1 WHERE PKEMP = 1").arg(QLatin1String(c.chave)));
            std::unique_ptr<TDmArqs_2026> g;
            if (ano == 2023)
                g = Novo2023();
            else
                g = Novo2024();
            ASSERT_TRUE(GeraBalanco(*g, {"DES"}));
            EXPECT_EQ(Saida("DES2023.txt"), DuasAcoesComEmpenhos("0,00", "40,00", c.empenhado2001, "70,00"));
        }
}

// The changes and the execution of every entity of the chosen one's court organ count on its records:
// the fund (entity 3, of the city hall's court code 1) supplements its own sheet 5 of action 1001,
// element 3.3.90.30.00 and source 1/5 by 25,00 and commits 30,00 on it (detail 100), 20,00 of it
// settled and 10,00 paid. The action, its element and its source take the supplement into their
// changes and authorised budget (100,00 + 25,00), the element and the source the fund's commitment
// beside the city hall's 40,00; the detail record keeps the city hall's amount committed and takes the
// fund's settled and paid amounts. The same rows of an entity of another court organ (9) add nothing.
TEST_F(Balanco2023DesTest, ChangesAndExecutionOfEveryEntityOfTheCourtOrganCountOnTheChosenOnesRecords) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO, COD_UNID) VALUES (1, 3, 'FUNDO', 1, 5, 7)");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO, COD_UNID) VALUES (1, 4, 'AUTARQUIA', 9, 5, "
         "1)");
    const struct {
        int ficha, empresa;
        const char *suplemento, *empenhado, *liquidado, *pago;
    } outras[] = {{5, 3, "25", "30.00", "20.00", "10.00"}, {6, 4, "1000", "1000.00", "1000.00", "1000.00"}};
    for (const auto &o : outras) {
        Exec(QStringLiteral(
                 "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FK_TABACAO, PROJATIV, PROGRAMA, "
                 "FUNCAO, SUBFUNCAO, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, CATEC, FONGRUPO, FONCODIGO, "
                 "FK_TABUNIDADE, CODLO, CREDITO, DOTAC) VALUES (1, %1, %1, %2, 'N', 1, '1001', '0001', '04', "
                 "'122', '3', '3', '90', '30', '3.3.90.30.00', '1', '5', 1, '01001', 'OR', 0)")
                 .arg(o.ficha)
                 .arg(o.empresa));
        Exec(QStringLiteral("INSERT INTO DESALD (DB, NLANC, FICHA, FK_DESDIS, DTLAN, VALOR, IE) VALUES (1, %1, %1, "
                            "%1, '2023-05-03', %2, 1)")
                 .arg(o.ficha)
                 .arg(QLatin1String(o.suplemento)));
        Exec(QStringLiteral("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, FK_DESDIS, VADEM, VINGRUPO, "
                            "CATEGORIA, GRUPO, MODALIDADE, ELEMENTO) VALUES (1, %1, %1, %1, %1, %2, '100', '3', "
                            "'3', '90', '30')")
                 .arg(o.ficha)
                 .arg(QLatin1String(o.empenhado)));
        EmpenhoExecutado(o.ficha, o.ficha, nullptr, nullptr, o.liquidado, o.pago);
    }
    auto g = Novo2023();
    ASSERT_TRUE(GeraBalanco(*g, {"DES"}));
    const QString acao = Reg({"0001", "01", "01", "04", "122", "1", "001"});
    const QString z = V("0,00");
    const QString orcamento = Reg({V("100,00"), V("25,00"), z, z, z, z, z, z, z, z, V("125,00")});
    const QString execucao = Reg({V("70,00"), V("20,00"), V("10,00"), z, z, z});
    // action 1001 as the fund's rows make it; action 2001 as without them
    const QStringList sem = QString::fromLatin1(DuasAcoesComEmpenhos("40,00", "40,00", "70,00", "70,00"))
                                .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(sem.size(), 9);
    EXPECT_EQ(Saida("DES2023.txt"),
              Arquivo(QStringList({Reg({"10", acao, S("OBRA", 200), orcamento, Brancos(39), N(1, 6)}),
                           Reg({"11", acao, "339030", orcamento, execucao, Brancos(155), N(2, 6)}),
                           Reg({"12", acao, "339030", "015", orcamento, execucao, Brancos(152), N(3, 6)}),
                           Reg({"13", acao, "339030", "105", "100",
                                Reg({V("40,00"), V("20,00"), V("10,00"), z, z, z}), Brancos(292), N(4, 6)})}) +
                      sem.mid(4)));
}

TEST_F(Balanco2023DesTest, AFailedDesHasNoTrailerTheErrorIconAndAnErrorRow) {
    // The payments' amount is gone: the element query fails after the action query ran.
    Exec("ALTER TABLE RATEIO_PAGAMENTO DROP VALOR");
    auto g = Novo2023();
    EXPECT_THROW(GeraBalanco(*g, {"ISI", "DES", "ROP"}), EDbError);
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "DES2023.txt"));
    EXPECT_TRUE(QFileInfo::exists(Pasta() + "ISI2023.txt"));
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "ROP2023.txt"));
    EXPECT_TRUE(progresso.Chamadas.contains("ConcluirArquivo(||1 ERROS!|0)"))
        << progresso.Chamadas.join(" ").toStdString();
    const QStringList log = Log(*g);
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith("ARQ.DES|E|DES2023.txt|")) << log[0].toStdString();
}

class Balanco2023ApcTest : public Balanco2023TestBase {
protected:
    void PoeNaPasta(const QByteArray &conteudo) {
        QFile f(Pasta() + "APC2023.XML");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }
};

TEST_F(Balanco2023ApcTest, AFileInTheFolderThatIsNotTheRegistersPacketStaysAndIsReported) {
    // Not a data packet; a packet without the register's amounts.
    TClientDataSet outro;
    outro.AddFieldDef("codorgao", TFieldType::ftString, 2);
    outro.CreateDataSet();
    outro.Append();
    outro.FieldByName("codorgao").SetAsString("1");
    outro.Post();
    outro.MergeChangeLog();
    const QByteArray conteudos[] = {QByteArray("<planilha>nada</planilha>"), outro.SaveToXml()};
    for (const QByteArray &conteudo : conteudos) {
        PoeNaPasta(conteudo);
        TRecordingDialogService::TScope caixas;
        auto g = Novo2023();
        ASSERT_TRUE(GeraBalanco(*g, {"APC"}));
        EXPECT_EQ(Saida("APC2023.txt"), Arquivo({Trailer(288, 1)}));
        EXPECT_EQ(Caixas(*caixas),
                  QStringList({"Sem dados para geração do arquivo de Balanço APC.\r\rInforme os dados "
                               "manualmente no menu do lado esquerdo, Ativo Permanente APC "}))
            << "no question about importing it";
        EXPECT_EQ(LeArquivo(Pasta() + "APC2023.XML"), conteudo);
        EXPECT_FALSE(QFileInfo::exists(Pasta() + "_IMPORTADO_APC2023.XML"));
        const QStringList log = Log(*g);
        ASSERT_EQ(log.size(), 1);
        EXPECT_TRUE(log[0].startsWith("B.APC.IMPORTA|E|APC2023.txt|0|O arquivo \"")) << log[0].toStdString();
        EXPECT_TRUE(log[0].contains("não foi importado")) << log[0].toStdString();
        EXPECT_EQ(Escalar("SELECT COUNT(*) FROM XMLFORFILES").toInt(), 0);
    }
}

TEST_F(Balanco2023ApcTest, AConfirmedImportIsLoggedAndWritten) {
    PoeNaPasta(DocumentoAPC(2023, {{"1", "01", "100", "120", "IPTU"}}));
    TRecordingDialogService::TScope caixas;
    caixas->QueueAnswer(mrYes);
    auto g = Novo2023();
    ASSERT_TRUE(GeraBalanco(*g, {"APC"}));
    EXPECT_EQ(Saida("APC2023.txt"),
              Arquivo({Reg({"10", "01", "01", "2023", S("IPTU", 200), "01", V("100,00"), V("50,00"),
                            V("30,00"), V("0,00"), V("0,00"), V("120,00"), "000001"}),
                       Trailer(288, 2)}));
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "APC2023.XML"));
    EXPECT_TRUE(QFileInfo::exists(Pasta() + "_IMPORTADO_APC2023.XML"));
    const QStringList log = Log(*g);
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith("B.APC.IMPORTA|A|APC2023.txt|0|")) << log[0].toStdString();
    EXPECT_EQ(g->GetQuantidadeErros(), 0) << "an import is no error";
}

} // namespace
