// The balance files DDA, BAC, COM, BLP, REP, APC and PPD on small fixtures, byte for byte.
#include "generation/writers/BalancoComum.h"
#include "generation/writers/BalancoFixture.h"

#include "foundation/core/RecordingDialogService.h"
#include "foundation/data/ClientDataSet.h"
#include "foundation/db/FDConnection.h"

#include <QFile>
#include <QFileInfo>

namespace {

class BalancoSinteseTest : public BalancoTestBase {
protected:
    void Divida(int cod, const char *tipo, const char *saldoAnt, const char *contrato, const char *amort,
                const char *lei = "1", const char *dtlei = "2020-01-01", const char *descricao = "DIVIDA") {
        Exec(QStringLiteral(
                 "INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, DESCRICAO, EMPRESA, TPLANCAMENTO, LEI, "
                 "DTLEI, VLSALDOANT, VLCONTRATO, VLAMORTIZACAO, VLCANCELAMENTO, VLENCAMPACAO, "
                 "VLATUALIZACAO, VLSALDOATUAL) VALUES (1, %1, %1, '%2', 1, '%3', %4, '%5', %6, %7, %8, "
                 "0, 0, 0, %6 + %7 - %8)")
                 .arg(cod)
                 .arg(QLatin1String(descricao), QLatin1String(tipo), QLatin1String(lei), QLatin1String(dtlei),
                      QLatin1String(saldoAnt), QLatin1String(contrato), QLatin1String(amort)));
    }
    QVariant Escalar(const char *sql) { return conn->ExecSQLScalar(QLatin1String(sql)); }
    // A journal line of database `db` whose kind, date, debit and credit are SQL literals ("NULL" for none).
    void LancBruto(int db, const char *ug, const char *balco, const char *ie, const char *data, const char *debit,
                   const char *credi) {
        Exec(QStringLiteral("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI) "
                            "VALUES (%1, %2, %3, %4, %5, '%6', %7, %8)")
                 .arg(db)
                 .arg(++m_pk)
                 .arg(QLatin1String(ug), QLatin1String(ie), QLatin1String(data), QLatin1String(balco),
                      QLatin1String(debit), QLatin1String(credi)));
    }
    // Cash of 1000 at the opening and 500 at the end, deposits of 1000 and 2000,25, and a control
    // account in the chart without entries.
    void CaixaEDepositos() {
        Conta("111110100", "CAIXA", "F");
        Conta("218810101", "CONSIGNACOES");
        Conta("631710000", "RP INSCRITOS");
        Lanc(1, "111110100", 0, "2026-01-01", "1000.00", "0");
        Lanc(1, "111110100", 5, "2026-06-01", "0", "500.00");
        Lanc(1, "218810101", 0, "2026-01-01", "0", "1000.00");
        Lanc(1, "218810101", 5, "2026-06-01", "0", "1000.25");
    }
};

TEST_F(BalancoSinteseTest, DdaIsItsTrailerAlone) {
    Lanc(1, "111110100", 5, "2026-03-01", "10.00", "0");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"DDA"}));
    const QByteArray esperado = "99" + QByteArray(504, ' ') + "000001\r\n";
    EXPECT_EQ(esperado.size(), 512 + 2);
    EXPECT_EQ(Saida("DDA2026.txt"), esperado);
}

// The consolidated trial balance: the accounts the chosen entity used, each with the entries of every
// entity of the database; kind 31 counts as an ordinary and as a closing entry, kind 2 only in the
// closing balance; an account only another entity used is not listed.
TEST_F(BalancoSinteseTest, BacListsTheChosenEntitysAccountsWithTheEntriesOfEveryEntity) {
    Conta("111110100", "CAIXA", "F");
    Conta("211100000", "FORNECEDORES");
    Conta("311100000", "PESSOAL");
    Lanc(1, "111110100", 0, "2026-01-01", "0", "250.00");
    Lanc(1, "111110100", 3, "2026-05-01", "100.00", "0");
    Lanc(1, "111110100", 31, "2026-12-31", "0", "40.00"); // ordinary and closing
    Lanc(1, "111110100", 2, "2026-02-01", "10.00", "0");  // only in the closing balance
    Lanc(2, "111110100", 3, "2026-05-01", "999.00", "0"); // another entity: summed too
    Lanc(2, "111110100", 0, "2026-01-01", "5.00", "0");
    Lanc(1, "211100000", 5, "2026-05-01", "0", "20.00");
    Lanc(1, "211100000", 33, "2026-12-31", "20.00", "0"); // closing only
    Lanc(1, "311100000", 5, "2026-05-01", "30.00", "0");
    Lanc(2, "911100000", 5, "2026-05-01", "1.00", "0"); // not used by the chosen entity
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"BAC"}));
    const QString z = V15("0,00");
    // CAIXA: opening -250 + 5 = -245 (C); ordinary debits 100 + 999, credits 40; closing credits 40;
    // closing balance -245 + 100 - 40 + 10 + 999 = 824 (D)
    EXPECT_EQ(Saida("BAC2026.txt"),
              Arquivo({Reg({"10", Zeros(21) + "111110100", "1", S("CAIXA", 100), V15("245,00"), "C",
                            V15("1099,00"), V15("40,00"), z, z, z, V15("40,00"), V15("824,00"), "D",
                            "000001"}),
                       Reg({"10", Zeros(21) + "211100000", "2", S("FORNECEDORES", 100), z, "D", z,
                            V15("20,00"), z, z, V15("20,00"), z, z, "D", "000002"}),
                       Reg({"10", Zeros(21) + "311100000", "0", S("PESSOAL", 100), z, "D", V15("30,00"), z, z,
                            z, z, z, V15("30,00"), "D", "000003"}),
                       Trailer(253, 4)}));
    ConfereLarguras("BAC2026.txt", 261);
}

// The trial balance over entries the journal leaves partly empty and over two databases: an account's
// amounts are those of every entity and database under its attribute, written on each of its titles that
// a chosen entity used (the two databases' titles in their order); a missing debit or credit counts as
// none, an entry without kind only in the closing balance, an account off the chart not at all.
TEST_F(BalancoSinteseTest, BacSumsAnAccountOverItsTitlesAndCountsMissingValuesAsNone) {
    Conta("111110100", "CAIXA", "F");
    Conta("111110200", "BANCO", "P");
    Exec("INSERT INTO CONPLA_TCE (DB, BALCO, TITCO, IDENTIFICADOR_SUP_FINAN) VALUES (2, '111110100', "
         "'CAIXA GERAL', 'F')");
    LancBruto(1, "1", "111110100", "0", "'2026-01-01'", "100.00", "NULL"); // opening, no credit
    LancBruto(2, "1", "111110100", "5", "'2026-04-01'", "NULL", "30.00");  // the second database's title
    LancBruto(1, "1", "111110100", "NULL", "'2026-05-01'", "7.00", "0");   // no kind: closing balance only
    LancBruto(1, "2", "111110100", "3", "'2026-05-01'", "50.00", "0");     // another entity: summed too
    LancBruto(1, "1", "111110200", "32", "'2026-12-31'", "0", "15.00");    // closing, not ordinary
    LancBruto(1, "1", "999990000", "5", "'2026-05-01'", "1.00", "0");      // off the chart
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"BAC"}));
    const QString z = V15("0,00");
    // 111110100 / "1": opening 100 (D); ordinary debits 50 (the missing one none), credits 30; closing
    // balance 100 - 30 + 7 + 50 = 127 (D), on both titles
    const auto caixa = [&](const char *titulo, const char *seq) {
        return Reg({"10", Zeros(21) + "111110100", "1", S(titulo, 100), V15("100,00"), "D", V15("50,00"),
                    V15("30,00"), z, z, z, z, V15("127,00"), "D", seq});
    };
    EXPECT_EQ(Saida("BAC2026.txt"),
              Arquivo({caixa("CAIXA", "000001"), caixa("CAIXA GERAL", "000002"),
                       Reg({"10", Zeros(21) + "111110200", "2", S("BANCO", 100), z, "D", z, z, z, z, z,
                            V15("15,00"), V15("15,00"), "C", "000003"}),
                       Trailer(253, 4)}));
}

// The closing entries of the trial balance are those of a kind above 30: kind 30 is an ordinary entry
// alone, kind 31 both, kind 34 a closing entry alone.
TEST_F(BalancoSinteseTest, BacClosingEntriesAreThoseOfAKindAbove30) {
    Conta("111110100", "CAIXA", "F");
    Lanc(1, "111110100", 30, "2026-12-30", "60.00", "0");
    Lanc(1, "111110100", 31, "2026-12-31", "10.00", "0");
    Lanc(1, "111110100", 34, "2026-12-31", "0", "5.00");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"BAC"}));
    const QString z = V15("0,00");
    // ordinary debits 60 + 10; closing debits 10, credits 5; closing balance 60 + 10 - 5 = 65 (D)
    EXPECT_EQ(Saida("BAC2026.txt"),
              Arquivo({Reg({"10", Zeros(21) + "111110100", "1", S("CAIXA", 100), z, "D", V15("70,00"), z, z,
                            z, V15("10,00"), V15("5,00"), V15("65,00"), "D", "000001"}),
                       Trailer(253, 2)}));
}

// Kind 1 is an opening entry as kind 0 is: it counts in the opening balance and is no ordinary entry.
TEST_F(BalancoSinteseTest, BacOpensOnKinds0And1AndLeavesBothOutOfTheOrdinaryEntries) {
    Conta("111110100", "CAIXA", "F");
    Lanc(1, "111110100", 0, "2026-01-01", "100.00", "0");
    Lanc(1, "111110100", 1, "2026-01-01", "0", "30.00");
    Lanc(1, "111110100", 3, "2026-05-01", "5.00", "0");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"BAC"}));
    const QString z = V15("0,00");
    // opening 100 - 30 = 70 (D); ordinary debits 5, credits none; closing balance 70 + 5 = 75 (D)
    EXPECT_EQ(Saida("BAC2026.txt"),
              Arquivo({Reg({"10", Zeros(21) + "111110100", "1", S("CAIXA", 100), V15("70,00"), "D", V15("5,00"), z,
                            z, z, z, z, V15("75,00"), "D", "000001"}),
                       Trailer(253, 2)}));
}

// The compensated accounts of two chosen entities, in the order of account and entity, each from its
// own entries alone (a third entity's stay out): the opening balance of any date, even none; the
// movements of the exercise only (an entry without date or kind adds to none, though one of the
// exercise without kind still lists the account).
TEST_F(BalancoSinteseTest, ComWritesEachChosenEntitysAccountFromItsOwnEntries) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, COD_UNID, TIPO) VALUES (1, 2, 'FUNDO', 2, 3, 5)");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, COD_UNID, TIPO) VALUES (1, 3, 'CAMARA', 4, 4, 5)");
    Conta("711100000", "GARANTIAS");
    Conta("711300000", "SEM MOVIMENTO");
    LancBruto(1, "2", "711100000", "0", "'2026-01-01'", "10.00", "0");
    LancBruto(1, "2", "711100000", "5", "'2026-02-01'", "5.00", "0");
    LancBruto(1, "1", "711100000", "5", "'2026-03-01'", "1.00", "0");
    LancBruto(1, "1", "711100000", "NULL", "'2026-03-01'", "100.00", "0");
    LancBruto(1, "1", "711100000", "5", "NULL", "1000.00", "0");
    LancBruto(1, "1", "711100000", "0", "NULL", "2.00", "0");
    LancBruto(1, "1", "711100000", "31", "'2026-12-31'", "0", "0.50");
    LancBruto(1, "3", "711100000", "5", "'2026-03-01'", "77.00", "0");
    LancBruto(1, "1", "711300000", "NULL", "'2026-03-01'", "NULL", "NULL");
    LancBruto(1, "2", "711300000", "0", "'2025-01-01'", "9.00", "0"); // no entry of the exercise
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"COM"}, "1, 2"));
    const QString z = V("0,00");
    EXPECT_EQ(Saida("COM2026.txt"),
              Arquivo({Reg({"10", "01", "01", "2026", S("GARANTIAS", 200), "01", V("2,00"), V("1,00"), z,
                            V("0,50"), z, V("0,50"), "000001"}),
                       // the opening of 1 January is of the exercise too: 10 + 5
                       Reg({"10", "02", "03", "2026", S("GARANTIAS", 200), "01", V("10,00"), V("5,00"), z, z, z,
                            V("15,00"), "000002"}),
                       Reg({"10", "01", "01", "2026", S("SEM MOVIMENTO", 200), "01", z, z, z, z, z, z,
                            "000003"}),
                       Trailer(288, 4)}));
    EXPECT_TRUE(Log(*g).isEmpty());
}

TEST_F(BalancoSinteseTest, ComWritesTheCompensatedAccountsOfTheExercise) {
    Conta("711100000", "GARANTIAS");
    Conta("712100000", "OBRIGACOES");
    Conta("711200000", "ANTIGA");
    Lanc(1, "711100000", 0, "2026-01-01", "100.00", "0");
    Lanc(1, "711100000", 5, "2026-03-01", "50.00", "0");
    Lanc(1, "711100000", 30, "2026-12-31", "0", "20.00");
    Lanc(1, "712100000", 5, "2026-03-01", "0", "70.00");
    Lanc(1, "711200000", 5, "2025-03-01", "9.00", "0");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"COM"}));
    const QString z = V("0,00");
    EXPECT_EQ(Saida("COM2026.txt"),
              Arquivo({Reg({"10", "01", "01", "2026", S("GARANTIAS", 200), "01", V("100,00"), V("50,00"), z,
                            V("20,00"), z, V("130,00"), "000001"}),
                       Reg({"10", "01", "01", "2026", S("OBRIGACOES", 200), "02", z, "-000000070,00", z, z, z,
                            "-000000070,00", "000002"}),
                       Trailer(288, 3)}));
    ConfereLarguras("COM2026.txt", 296);
    EXPECT_EQ(Log(*g),
              QStringList({"B.COM.00001|E|COM2026.txt|2|Existem contas contábeis no diário com saldo "
                           "negativo!\rVerifique: \rConta contábil: 712100000"}));
}


// A compensated account of opening entries alone (kinds 0 and 1) in the exercise: its opening balance is
// its current balance, with nothing entered or written off.
TEST_F(BalancoSinteseTest, ComAccountOfOpeningEntriesAloneKeepsItsOpeningBalance) {
    Conta("711300000", "CAUCOES RECEBIDAS");
    Lanc(1, "711300000", 0, "2026-01-01", "40.00", "0");
    Lanc(1, "711300000", 1, "2026-01-01", "0", "5.25");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"COM"}));
    const QString z = V("0,00");
    EXPECT_EQ(Saida("COM2026.txt"),
              Arquivo({Reg({"10", "01", "01", "2026", S("CAUCOES RECEBIDAS", 200), "01", V("34,75"), z, z, z, z,
                            V("34,75"), "000001"}),
                       Trailer(288, 2)}));
    EXPECT_TRUE(Log(*g).isEmpty());
}
// An entry whose debit or credit is missing counts its other side in every balance of the compensated
// account (the missing side as zero): its amount is not lost from the opening, the movements or the
// current balance.
TEST_F(BalancoSinteseTest, ComCountsTheOtherSideOfAnEntryWithoutDebitOrCredit) {
    Conta("711100000", "GARANTIAS");
    LancBruto(1, "1", "711100000", "0", "'2026-01-01'", "100.00", "NULL");
    LancBruto(1, "1", "711100000", "5", "'2026-03-01'", "NULL", "30.00");
    LancBruto(1, "1", "711100000", "30", "'2026-12-31'", "NULL", "20.00");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"COM"}));
    const QString z = V("0,00");
    // opening 100; inscriptions 0 - 30; write-offs the credit 20; current 100 - 30 - 20 = 50
    EXPECT_EQ(Saida("COM2026.txt"),
              Arquivo({Reg({"10", "01", "01", "2026", S("GARANTIAS", 200), "01", V("100,00"), "-000000030,00", z,
                            V("20,00"), z, V("50,00"), "000001"}),
                       Trailer(288, 2)}));
    EXPECT_TRUE(Log(*g).isEmpty());
}

// The register's kind of credit is read as APC writes it, by its digits: "03 - Valores" is kind 3.
TEST_F(BalancoSinteseTest, BlpReadsTheKindOfACreditByItsDigits) {
    GuardaAPC("APC2026.XML", DocumentoAPC(2025, {{"1", "03 - Valores (Ações, etc..)", "5", "7", "ACOES"},
                                                 {"1", "1 - DIVIDA ATIVA", "10", "11", "IPTU"},
                                                 {"1", " 02", "1", "2", "TAXAS"},
                                                 {"1", "", "3", "4", "SEM TIPO"},
                                                 {"1", "04 - Diversos", "20", "40", "COTAS"}}));
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"BLP"}));
    // the asset pairs, without their sequence
    QStringList ativo;
    for (const QString &l : Linhas("BLP2026.txt"))
        if (l.startsWith(u"1001"))
            ativo << l.left(38);
    EXPECT_EQ(ativo, (QStringList{"100106" + V16("11,00") + V16("13,00"), "100107" + V16("5,00") + V16("7,00"),
                                  "100108" + V16("23,00") + V16("44,00")}));
}

// A debt whose cancellation, take-over and correction are left empty in the register still carries
// its balance: 100,00 + 50,00 - 30,00, the empty amounts as none (summed as they stand, the empty
// columns would drop the debt from the balance carried forward).
TEST_F(BalancoSinteseTest, BlpCarriesADebtWhoseEmptyAmountsCountAsNone) {
    Exec("INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, DESCRICAO, EMPRESA, TPLANCAMENTO, LEI, DTLEI, "
         "VLSALDOANT, VLCONTRATO, VLAMORTIZACAO) VALUES (1, 1, 1, 'DIVIDA', 1, '01', 1, '2020-01-01', 100.00, "
         "50.00, 30.00)");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"BLP"}));
    EXPECT_EQ(Saida("BLP2026.txt"),
              Arquivo({Reg({"10", "02", "06", V16("100,00"), V16("120,00"), "000001"}), Trailer(36, 2)}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

TEST_F(BalancoSinteseTest, BlpGroupsTheLedgerTheDebtAndTheCreditsAndLeavesTheJournalAlone) {
    Conta("111110100", "CAIXA", "F");
    Conta("114100000", "VALORES", "P");
    Conta("218810101", "CONSIGNACOES");
    Conta("631710000", "RP INSCRITOS");
    Conta("631100000", "RP A LIQUIDAR");
    Lanc(1, "111110100", 0, "2026-01-01", "0.01", "0");
    Lanc(1, "111110100", 5, "2026-06-01", "0", "0.02");
    Lanc(1, "114100000", 5, "2026-06-01", "77.00", "0"); // asset group 07 of the ledger: left out
    Lanc(1, "218810101", 5, "2026-06-01", "0", "1000.00");
    Divida(1, "01", "100.00", "50.00", "30.00");
    Divida(2, "03", "10.00", "0", "0");
    Divida(3, "04", "20.00", "0", "0");
    GuardaAPC("APC2026.XML", DocumentoAPC(2025, {{"1", "03", "5", "7", "ACOES"}}));
    Exec("UPDATE TABEMPRESA SET TRAVADIARIO = '2026-11-30' WHERE EMPRESA = 1");
    const int linhas = Escalar("SELECT COUNT(*) FROM CONDIA_TCE").toInt();

    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"BLP"}));
    const QString z = V16("0,00");
    const QByteArray esperado = Arquivo(
        {Reg({"10", "01", "01", V16("0,01"), "-000000000000,01", "000001"}),
         Reg({"10", "01", "07", V16("5,00"), V16("7,00"), "000002"}), Reg({"10", "02", "01", z, z, "000003"}),
         Reg({"10", "02", "03", z, V16("1000,00"), "000004"}),
         Reg({"10", "02", "06", V16("100,00"), V16("120,00"), "000005"}),
         Reg({"10", "02", "08", V16("30,00"), V16("30,00"), "000006"}), Trailer(36, 7)});
    EXPECT_EQ(Saida("BLP2026.txt"), esperado);
    ConfereLarguras("BLP2026.txt", 44);
    const QStringList log = Log(*g, true);
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(
        log[0].startsWith("B.BLP.00001|E|BLP2026.txt|1|Existem lançamentos no diário com \"Valor do Saldo "
                          "para Exercício Seguinte\" negativo. \rVerifique: \rTipo do lançamento: 01 - "
                          "Ativo, Tipo de Conta: 01 - Disponível|Entre no módulo \"Diário\""))
        << log[0].toStdString();
    EXPECT_TRUE(log[0].endsWith("Tipo Lançamento 02, Tipo Conta 09 ==> <Sem Filtro>\r\n"));
    EXPECT_EQ(TextoRegrasTipoContaBLP().count("\r\n"), 19);
    EXPECT_TRUE(
        TextoRegrasTipoContaBLP().contains("\r\n\r\nTipo Lançamento 02, Tipo Conta 01 ==> Conta contábil "
                                           "iniciada com \"63\"\r\n"));
    // The journal and its lock are as they were.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM CONDIA_TCE").toInt(), linhas);
    EXPECT_EQ(Escalar("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1").toDate(), QDate(2026, 11, 30));

    // The same file as with the opening pairs really in the journal.
    for (const char *c : {"237110100", "237110200", "631710000", "631100000"}) {
        Lanc(1, c, 0, "2026-01-01", "0.01", "0");
        Lanc(1, c, 0, "2026-01-01", "0", "0.01");
    }
    auto g2 = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g2, {"BLP"}));
    EXPECT_EQ(Saida("BLP2026.txt"), esperado);
}

// The balance sheet's ledger is the chosen entity's journal up to the exercise, of the kinds up to 34:
// the opening balance the kinds 0 and 1 up to 1 January (of an earlier year too); an entry of the next
// exercise, of kind 35, without kind, without date or of another entity adds to nothing, a missing
// credit counts as none.
TEST_F(BalancoSinteseTest, BlpLedgerTakesTheChosenEntitysEntriesUpToTheExercise) {
    Conta("111110100", "CAIXA", "F");
    LancBruto(1, "1", "111110100", "0", "'2026-01-01'", "100.00", "0");
    LancBruto(1, "1", "111110100", "1", "'2025-12-31'", "5.00", "0");
    LancBruto(1, "1", "111110100", "1", "'2026-02-01'", "3.00", "0"); // not an opening: after 1 January
    LancBruto(1, "1", "111110100", "5", "'2026-06-01'", "2.00", "NULL");
    LancBruto(1, "1", "111110100", "5", "'2027-02-01'", "0", "40.00");
    LancBruto(1, "1", "111110100", "35", "'2026-06-01'", "0", "7.00");
    LancBruto(1, "1", "111110100", "NULL", "'2026-06-01'", "0", "9.00");
    LancBruto(1, "1", "111110100", "5", "NULL", "0", "11.00");
    LancBruto(1, "2", "111110100", "5", "'2026-06-01'", "0", "13.00");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"BLP"}));
    // opening 100 + 5; for the next exercise 100 + 5 + 3 + 2
    EXPECT_EQ(Saida("BLP2026.txt"),
              Arquivo({Reg({"10", "01", "01", V16("105,00"), V16("110,00"), "000001"}), Trailer(36, 2)}));
}

// The debt register by its kind: "01" the internal funded debt ("06"), "02" the external one ("07"),
// any other the other permanent liabilities ("08").
TEST_F(BalancoSinteseTest, BlpGroupsTheDebtRegisterByItsKind) {
    Divida(1, "01", "10.00", "0", "0");
    Divida(2, "02", "20.00", "5.00", "0");
    Divida(3, "05", "30.00", "0", "1.00");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"BLP"}));
    EXPECT_EQ(Saida("BLP2026.txt"),
              Arquivo({Reg({"10", "02", "06", V16("10,00"), V16("10,00"), "000001"}),
                       Reg({"10", "02", "07", V16("20,00"), V16("25,00"), "000002"}),
                       Reg({"10", "02", "08", V16("30,00"), V16("29,00"), "000003"}), Trailer(36, 4)}));
}

// The opening balance of the ledger is that of the kinds 0 and 1 alone: an entry of kind 2 of 1 January
// counts only for the next exercise.
TEST_F(BalancoSinteseTest, BlpLedgerOpensOnKinds0And1Alone) {
    Conta("111110100", "CAIXA", "F");
    Lanc(1, "111110100", 1, "2026-01-01", "5.00", "0");
    Lanc(1, "111110100", 2, "2026-01-01", "100.00", "0");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"BLP"}));
    EXPECT_EQ(Saida("BLP2026.txt"),
              Arquivo({Reg({"10", "01", "01", V16("5,00"), V16("105,00"), "000001"}), Trailer(36, 2)}));
}

// A deposits account ("2188") goes by the balance type of its entry's extra-budget sheet: type 2 to the
// treasury debts ("04"), type 3 to the other liabilities ("05"), any other to the deposits ("03").
TEST_F(BalancoSinteseTest, BlpSplitsADepositsAccountByItsSheetsBalanceType) {
    Conta("218810101", "CONSIGNACOES", "F");
    for (const auto &[ficha, tipo] : {std::pair{5, 2}, std::pair{6, 3}, std::pair{7, 1}}) {
        Exec(QStringLiteral("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, TIPOBALANCO_TCE) VALUES "
                            "(1, %1, 1, %1, %2)")
                 .arg(ficha)
                 .arg(tipo));
        Exec(QStringLiteral("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES "
                            "(1, %1, %1, 1, 'S', %1)")
                 .arg(ficha));
    }
    Lanc(1, "218810101", 5, "2026-03-01", "0", "10.00");
    Lanc(1, "218810101", 5, "2026-03-01", "0", "20.00");
    Lanc(1, "218810101", 5, "2026-03-01", "0", "30.00");
    Exec("UPDATE CONDIA_TCE SET FICHA_DES = 5 WHERE CREDI = 10.00");
    Exec("UPDATE CONDIA_TCE SET FICHA_DES = 6 WHERE CREDI = 20.00");
    Exec("UPDATE CONDIA_TCE SET FICHA_DES = 7 WHERE CREDI = 30.00");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"BLP"}));
    const QString z = V16("0,00");
    EXPECT_EQ(Saida("BLP2026.txt"),
              Arquivo({Reg({"10", "02", "03", z, V16("30,00"), "000001"}),
                       Reg({"10", "02", "04", z, V16("10,00"), "000002"}),
                       Reg({"10", "02", "05", z, V16("20,00"), "000003"}), Trailer(36, 4)}));
}

// Kind 34 is the last kind the ledger takes: its entry of the exercise counts for the next exercise.
TEST_F(BalancoSinteseTest, BlpLedgerTakesAnEntryOfKind34) {
    Conta("111110100", "CAIXA", "F");
    LancBruto(1, "1", "111110100", "34", "'2026-06-01'", "4.00", "0");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"BLP"}));
    EXPECT_EQ(Saida("BLP2026.txt"),
              Arquivo({Reg({"10", "01", "01", V16("0,00"), V16("4,00"), "000001"}), Trailer(36, 2)}));
}

TEST_F(BalancoSinteseTest, RepTakesTheStoredResultAndTheBalanceSheetDifference) {
    Exec("UPDATE TABEMPRESA SET TIPORESULTADOPATRIMONIAL_TCE = 1, VALORRESULTADOPATRIMONIAL_TCE = 300.50, "
         "TRAVADIARIO = '2026-11-30' WHERE EMPRESA = 1");
    CaixaEDepositos();
    const int linhas = Escalar("SELECT COUNT(*) FROM CONDIA_TCE").toInt();
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"REP"}));
    EXPECT_EQ(Saida("REP2026.txt"), Arquivo({Reg({"10", "01", "2026", "01", V16("300,50"), "01", V16("0,00"),
                                                  "02", "0000000001500,25", "000001"}),
                                             Trailer(60, 2)}));
    ConfereLarguras("REP2026.txt", 68);
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "BLP2026.txt"));
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM CONDIA_TCE").toInt(), linhas);
    EXPECT_EQ(Escalar("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1").toDate(), QDate(2026, 11, 30));

    Exec("UPDATE TABEMPRESA SET TIPO = 2");
    Exec("DELETE FROM CONDIA_TCE WHERE BALCO IS NOT NULL");
    auto g2 = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g2, {"REP"}));
    EXPECT_EQ(
        Saida("REP2026.txt"),
        Arquivo({Reg({"10", "00", "2026", "00", V16("0,00"), "01", V16("0,00"), "01", V16("0,00"), "000001"}),
                 Trailer(60, 2)}));
}

// REP and BLP are written from one table of the ledger, the debt and the credits: a run of both (with
// the trial balance and the compensated accounts, which read the journal whole too) sums the journal
// once, and the next run of the same generator sums it again.
TEST_F(BalancoSinteseTest, RepAndBlpOfOneRunShareOneReadOfTheLedger) {
    Exec("UPDATE TABEMPRESA SET TIPORESULTADOPATRIMONIAL_TCE = 1, VALORRESULTADOPATRIMONIAL_TCE = 300.50 "
         "WHERE EMPRESA = 1");
    CaixaEDepositos();
    int leituras = 0;
    conn->SetQueryObserver([&](const QString &sql, const QVariantMap &) {
        leituras += sql.contains(QLatin1String("FROM CONDIA_TCE")) && sql.contains(QLatin1String("SUM("));
    });
    auto g = NovoBalanco();
    const QString z = V16("0,00");
    // the control account has its opening pair alone; the second run has 100 more out of the cash
    for (const char *fim : {"500,00", "400,00"}) {
        SCOPED_TRACE(fim);
        leituras = 0;
        ASSERT_TRUE(GeraBalanco(*g, {"BAC", "REP", "COM", "BLP"}));
        EXPECT_EQ(leituras, 1);
        const bool segunda = QLatin1String(fim) == QLatin1String("400,00");
        EXPECT_EQ(Saida("BLP2026.txt"),
                  Arquivo({Reg({"10", "01", "01", V16("1000,00"), V16(fim), "000001"}),
                           Reg({"10", "02", "01", z, z, "000002"}),
                           Reg({"10", "02", "03", V16("1000,00"), V16("2000,25"), "000003"}), Trailer(36, 4)}));
        EXPECT_EQ(Saida("REP2026.txt"),
                  Arquivo({Reg({"10", "01", "2026", "01", V16("300,50"), "01", z, "02",
                                V16(segunda ? "1600,25" : "1500,25"), "000001"}),
                           Trailer(60, 2)}));
        Lanc(1, "111110100", 5, "2026-07-01", "0", "100.00");
    }
    conn->SetQueryObserver({});
}

TEST_F(BalancoSinteseTest, ApcWritesTheStoredDocumentOfTheExercise) {
    GuardaAPC("APC2026.XML", DocumentoAPC(2025, {{"7", "01", "100", "120", "IPTU"}}));
    TRecordingDialogService::TScope caixas;
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"APC"}));
    EXPECT_EQ(Saida("APC2026.txt"),
              Arquivo({Reg({"10", "07", "01", "2025", S("IPTU", 200), "01", V("100,00"), V("50,00"),
                            V("30,00"), V("0,00"), V("0,00"), V("120,00"), "000001"}),
                       Trailer(288, 2)}));
    ConfereLarguras("APC2026.txt", 296);
    EXPECT_EQ(Caixas(*caixas), QStringList()) << "no notice";
}

TEST_F(BalancoSinteseTest, ApcWithoutTheDocumentOfTheExerciseGivesTheNoticeAndTheTrailer) {
    GuardaAPC("APC2025.XML", DocumentoAPC(2025, {{"7", "01", "100", "120", "IPTU"}}));
    TRecordingDialogService::TScope caixas;
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"APC"}));
    EXPECT_EQ(Saida("APC2026.txt"), Arquivo({Trailer(288, 1)}));
    ASSERT_EQ(Caixas(*caixas).size(), 1);
    EXPECT_EQ(Caixas(*caixas)[0], "Sem dados para geração do arquivo de Balanço APC.\r\rInforme os dados "
                                  "manualmente no menu do lado esquerdo, Ativo Permanente APC ");
    EXPECT_TRUE(Log(*g).isEmpty());
}

TEST_F(BalancoSinteseTest, ApcOfAStoredDocumentWithoutRowsIsTheTrailerWithoutTheNotice) {
    GuardaAPC("APC2026.XML", DocumentoAPC(2026, {}));
    TRecordingDialogService::TScope caixas;
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"APC"}));
    EXPECT_EQ(Saida("APC2026.txt"), Arquivo({Trailer(288, 1)}));
    EXPECT_EQ(Caixas(*caixas), QStringList()) << "no notice";
}

TEST_F(BalancoSinteseTest, ApcFileInTheOutputFolderIsImportedOnlyWhenConfirmed) {
    GuardaAPC("APC2026.XML", DocumentoAPC(2025, {{"1", "01", "100", "120", "GUARDADO"}}));
    const QByteArray novo = DocumentoAPC(2025, {{"2", "02", "10", "10", "DA PASTA"}});
    auto poe = [&] {
        QFile f(Pasta() + "APC2026.XML");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(novo);
    };
    poe();
    for (const bool confirma : {false, true}) {
        SCOPED_TRACE(confirma ? "confirmed" : "refused");
        TRecordingDialogService::TScope caixas;
        caixas->QueueAnswer(confirma ? mrYes : mrNo);
        auto g = NovoBalanco();
        ASSERT_TRUE(GeraBalanco(*g, {"APC"}));
        ASSERT_EQ(Caixas(*caixas).size(), 1);
        EXPECT_TRUE(Caixas(*caixas)[0].contains("APC2026.XML"));
        EXPECT_EQ(Linhas("APC2026.txt").value(0).mid(10, 8), confirma ? "DA PASTA" : "GUARDADO");
        EXPECT_EQ(QFileInfo::exists(Pasta() + "APC2026.XML"), !confirma);
        EXPECT_EQ(QFileInfo::exists(Pasta() + "_IMPORTADO_APC2026.XML"), confirma);
    }
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM XMLFORFILES WHERE NOMEARQUIVO = 'APC2026.XML'").toInt(), 1);
    EXPECT_EQ(Escalar("SELECT ARQUIVO FROM XMLFORFILES WHERE NOMEARQUIVO = 'APC2026.XML'").toByteArray(),
              novo);
}

// A run of APC and of the balance sheet (REP, BLP) asks once about the file left in the output folder:
// confirmed, every file of the run reads the imported document and the file is renamed once; refused,
// every file reads the stored one and the file stays.
TEST_F(BalancoSinteseTest, ApcFileInTheOutputFolderIsAskedAboutOnceInARun) {
    const struct {
        bool confirma;
        const char *texto, *credito;
    } casos[] = {{true, "DA PASTA", "100106" "0000000000010,00" "0000000000010,00"},
                 {false, "GUARDADO", "100106" "0000000000100,00" "0000000000120,00"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        Exec("DELETE FROM XMLFORFILES");
        QFile::remove(Pasta() + "_IMPORTADO_APC2026.XML");
        GuardaAPC("APC2026.XML", DocumentoAPC(2025, {{"1", "01", "100", "120", "GUARDADO"}}));
        {
            QFile f(Pasta() + "APC2026.XML");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(DocumentoAPC(2025, {{"2", "02", "10", "10", "DA PASTA"}}));
        }
        TRecordingDialogService::TScope caixas;
        caixas->QueueAnswer(c.confirma ? mrYes : mrNo);
        auto g = NovoBalanco();
        ASSERT_TRUE(GeraBalanco(*g, {"APC", "REP", "BLP"}));
        ASSERT_EQ(Caixas(*caixas).size(), 1) << Caixas(*caixas).join("\n").toStdString();
        EXPECT_TRUE(Caixas(*caixas)[0].contains("APC2026.XML"));
        EXPECT_EQ(Linhas("APC2026.txt").value(0).mid(10, 8), c.texto);
        EXPECT_EQ(Linhas("BLP2026.txt").value(0).left(38), c.credito);
        EXPECT_EQ(QFileInfo::exists(Pasta() + "APC2026.XML"), !c.confirma);
        EXPECT_EQ(QFileInfo::exists(Pasta() + "_IMPORTADO_APC2026.XML"), c.confirma);
    }
}

TEST_F(BalancoSinteseTest, PpdWritesTheDebtRegisterByLawDate) {
    Divida(1, "01", "1000.00", "0", "100.00", "123", "2020-05-10", "EMPRESTIMO BB");
    Divida(2, "02", "500.00", "200.00", "0", "45", "2019-01-02", "BID");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"PPD"}));
    const QString z = V16("0,00");
    EXPECT_EQ(Saida("PPD2026.txt"),
              Arquivo({Reg({"10", "01", "01", "2026", S("BID", 200), "02", "0000000045", "02012019",
                            V16("500,00"), V16("200,00"), z, z, z, z, V16("700,00"), "000001"}),
                       Reg({"10", "01", "01", "2026", S("EMPRESTIMO BB", 200), "01", "0000000123", "10052020",
                            V16("1000,00"), z, V16("100,00"), z, z, z, V16("900,00"), "000002"}),
                       Trailer(340, 3)}));
    ConfereLarguras("PPD2026.txt", 348);
}

// The debts come by their law's date, then its number, then their opening balance, whatever their
// descriptions: ZETA (2018), then of the laws of 2020 law 7 (BETA) before law 9, whose debt of 50,00
// comes before the one of 300,00.
TEST_F(BalancoSinteseTest, PpdOrdersTheDebtsByLawDateLawNumberAndOpeningBalance) {
    Divida(1, "01", "300.00", "0", "0", "9", "2020-01-01", "ALFA");
    Divida(2, "01", "200.00", "0", "0", "7", "2020-01-01", "BETA");
    Divida(3, "01", "50.00", "0", "0", "9", "2020-01-01", "ALFA PARCELA");
    Divida(4, "01", "100.00", "0", "0", "5", "2018-01-01", "ZETA");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"PPD"}));
    QStringList descricoes;
    for (const QString &l : Linhas("PPD2026.txt"))
        if (l.startsWith(u"10"))
            descricoes << l.mid(10, 200).trimmed();
    EXPECT_EQ(descricoes, QStringList({"ZETA", "BETA", "ALFA PARCELA", "ALFA"}));
}

// The law's date comes before its number: the debt of law 2 of 2018 comes before that of law 1 of 2021.
TEST_F(BalancoSinteseTest, PpdPutsAnEarlierLawFirstWhateverItsNumber) {
    Divida(1, "01", "100.00", "0", "0", "1", "2021-01-01", "NOVA");
    Divida(2, "01", "100.00", "0", "0", "2", "2018-06-01", "ANTIGA");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"PPD"}));
    QStringList descricoes;
    for (const QString &l : Linhas("PPD2026.txt"))
        if (l.startsWith(u"10"))
            descricoes << l.mid(10, 200).trimmed();
    EXPECT_EQ(descricoes, QStringList({"ANTIGA", "NOVA"}));
}

TEST_F(BalancoSinteseTest, PpdWithAnEmptyRegisterIsItsTrailerAlone) {
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"PPD"}));
    EXPECT_EQ(Saida("PPD2026.txt"), "99" + QByteArray(340, ' ') + "000001\r\n");
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// The carried-in commitments are those of the remainders' sheets (ledger "3211"): a commitment of an
// earlier year on another sheet is no remainder of it.
TEST_F(BalancoSinteseTest, PfrCarriesOnlyTheCommitmentsOfARemaindersSheet) {
    Exec("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES (2, 1, 2, 1, 'S', "
         "'321100000', 'N')");
    Exec("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES (4, 1, 4, 1, 'S', "
         "'218810100', 'N')");
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME) VALUES (1, 1, 1, 'FORNECEDOR A')");
    for (const char *linha : {"20, 20, 2, 1, 2, 77, '2025-05-01', 500.00", "40, 40, 4, 1, 4, 99, '2025-06-01', 300.00"})
        Exec(QStringLiteral("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FK_DESDIS, FK_DESFOR, FICHA, NEMPG, DATAE, "
                            "VADEM, CATEC_ANT, CFPRO_ANT, CODLO_ANT, ANO_RESTO, CODIF) VALUES (1, %1, "
                            "'3.2.90.21.00', '04.122.0002.2001', '01001', '2025', 1)")
                 .arg(QLatin1String(linha)));
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"PFR"}));
    QStringList empenhos;
    for (const QString &l : Linhas("PFR2026.txt"))
        if (l.startsWith(u"10"))
            empenhos << l.mid(48, 6);
    EXPECT_EQ(empenhos, QStringList({"000077"}));
}

// A commitment on a remainders' sheet is carried in only with its remainder year: the one without it
// (ANO_RESTO null) is no remainder.
TEST_F(BalancoSinteseTest, PfrCarriesOnlyTheCommitmentsWithTheirRemainderYear) {
    Exec("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES (2, 1, 2, 1, 'S', "
         "'321100000', 'N')");
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME) VALUES (1, 1, 1, 'FORNECEDOR A')");
    for (const char *linha : {"20, 20, 2, 1, 2, 77, '2025-05-01', 500.00, '2025'",
                              "21, 21, 2, 1, 2, 78, '2025-05-02', 300.00, NULL"})
        Exec(QStringLiteral("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FK_DESDIS, FK_DESFOR, FICHA, NEMPG, DATAE, "
                            "VADEM, ANO_RESTO, CATEC_ANT, CFPRO_ANT, CODLO_ANT, CODIF) VALUES (1, %1, "
                            "'3.2.90.21.00', '04.122.0002.2001', '01001', 1)")
                 .arg(QLatin1String(linha)));
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"PFR"}));
    QStringList empenhos;
    for (const QString &l : Linhas("PFR2026.txt"))
        if (l.startsWith(u"10"))
            empenhos << l.mid(48, 6);
    EXPECT_EQ(empenhos, QStringList({"000077"}));
}

// Only the remainders' ledger "3211" carries commitments in, and only the budget sheets give the
// commitments of the exercise: a commitment of 2025 on a sheet of ledger "3210" is not carried, and an
// unpaid commitment of 2026 on an extra-budget sheet is no commitment of the exercise.
TEST_F(BalancoSinteseTest, PfrTakesNoCommitmentOutsideTheRemaindersLedgerNorOfAnExtraBudgetSheet) {
    Exec("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES (2, 1, 2, 1, 'S', "
         "'321100000', 'N')");
    Exec("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES (5, 1, 5, 1, 'S', "
         "'321000000', 'N')");
    Exec("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, BALCO, CODLO, CFPRO) VALUES (6, 1, 6, 1, "
         "'S', '218810100', '01001', '04.122.0002.2001')");
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME) VALUES (1, 1, 1, 'FORNECEDOR A')");
    for (const char *linha : {"20, 20, 2, 1, 2, 77, '2025-05-01', 500.00", "50, 50, 5, 1, 5, 66, '2025-06-01', 300.00"})
        Exec(QStringLiteral("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FK_DESDIS, FK_DESFOR, FICHA, NEMPG, DATAE, "
                            "VADEM, CATEC_ANT, CFPRO_ANT, CODLO_ANT, ANO_RESTO, CODIF) VALUES (1, %1, "
                            "'3.2.90.21.00', '04.122.0002.2001', '01001', '2025', 1)")
                 .arg(QLatin1String(linha)));
    Exec("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FK_DESDIS, FK_DESFOR, FICHA, NEMPG, DATAE, VADEM, ANULA, "
         "CATEC, CODIF) VALUES (1, 60, 60, 6, 1, 6, 67, '2026-02-01', 100.00, 0, '3.3.90.39.00', 1)");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"PFR"}));
    QStringList empenhos;
    for (const QString &l : Linhas("PFR2026.txt"))
        if (l.startsWith(u"10"))
            empenhos << l.mid(48, 6);
    EXPECT_EQ(empenhos, QStringList({"000077"}));
}

// Two rows of one carried commitment (number, date, classification, unit and creditor alike) are one
// record whatever their original values: its value 600,00 + 400,00, its opening balance 500,00 + 300,00.
TEST_F(BalancoSinteseTest, PfrSumsTheRowsOfOneCarriedCommitmentWhateverTheirOriginalValues) {
    Exec("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES (2, 1, 2, 1, 'S', "
         "'321100000', 'N')");
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME) VALUES (1, 1, 1, 'FORNECEDOR A')");
    for (const char *linha : {"20, 20, 500.00, 600.00", "21, 21, 300.00, 400.00"})
        Exec(QStringLiteral("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, VADEM, VAORIGINAL, FK_DESDIS, FK_DESFOR, FICHA, "
                            "NEMPG, DATAE, ANO_RESTO, CATEC_ANT, CFPRO_ANT, CODLO_ANT, CODIF) VALUES (1, %1, 2, 1, 2, "
                            "77, '2025-05-01', '2025', '3.3.90.39.00', '04.122.0002.2001', '01001', 1)")
                 .arg(QLatin1String(linha)));
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"PFR"}));
    const QStringList l = Linhas("PFR2026.txt");
    ASSERT_EQ(l.size(), 2) << l.join(u'\n').toStdString();
    const int valores = 2 + 2 + 21 + 23 + 6 + 8 + 50 + 2;
    // the commitment's value and its opening balances, processed and unprocessed
    EXPECT_EQ(l[0].mid(valores, 3 * 13), V("1000,00") + V("0,00") + V("800,00"));
}

// The fund shares the city hall's court code, and each has a carried commitment 77 of 2025 with the same
// classification, unit and creditor: the city hall's record takes the payments and the balance of its
// own commitment alone (paid 200,00 of 500,00), never the fund's 50,00 of 100,00.
TEST_F(BalancoSinteseTest, PfrOfOneEntityTakesThePaymentsOfItsOwnCarriedCommitmentAlone) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'FUNDO', 1, 5)");
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME) VALUES (1, 1, 1, 'FORNECEDOR A')");
    const struct {
        int pk, ficha, empresa;
        const char *vadem, *pago;
    } restos[] = {{20, 2, 1, "500.00", "200.00"}, {21, 6, 2, "100.00", "50.00"}};
    for (const auto &r : restos) {
        Exec(QStringLiteral("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES (%1, 1, "
                            "%1, %2, 'S', '321100000', 'N')")
                 .arg(r.ficha)
                 .arg(r.empresa));
        Exec(QStringLiteral("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FK_DESDIS, FK_DESFOR, FICHA, NEMPG, DATAE, "
                            "VADEM, ANO_RESTO, CATEC_ANT, CFPRO_ANT, CODLO_ANT, CODIF) VALUES (1, %1, %1, %2, 1, %2, "
                            "77, '2025-05-01', %3, '2025', '3.3.90.39.00', '04.122.0002.2001', '01001', 1)")
                 .arg(r.pk)
                 .arg(r.ficha)
                 .arg(QLatin1String(r.vadem)));
        Exec(QStringLiteral("INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, DATAE, VADEM) VALUES (1, %1, %1, "
                            "'2026-03-01', %2)")
                 .arg(r.pk)
                 .arg(QLatin1String(r.pago)));
        Exec(QStringLiteral("INSERT INTO DESSUB (DB, PK_DESSUB, PKEMP, DTPAG, VAPAG) VALUES (1, %1, %1, "
                            "'2026-03-10', %2)")
                 .arg(r.pk)
                 .arg(QLatin1String(r.pago)));
    }
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"PFR"}, QStringLiteral("1")));
    const QStringList l = Linhas("PFR2026.txt");
    ASSERT_EQ(l.size(), 2) << l.join(u'\n').toStdString();
    const QString z = V("0,00");
    const int valores = 2 + 2 + 21 + 23 + 6 + 8 + 50 + 2;
    // the commitment's value and opening balances; the payments; the closing balances
    EXPECT_EQ(l[0].mid(valores, 3 * 13), V("500,00") + z + V("500,00"));
    EXPECT_EQ(l[0].mid(valores + 5 * 13, 2 * 13), z + V("200,00"));
    EXPECT_EQ(l[0].mid(317 - 6 - 26, 26), z + V("300,00"));
}

// The cancellations of a carried commitment are its annulment rows of the remainder year, each on the
// sheet it names, of whatever ledger: an annulment of 100,00 of commitment 77 entered on an unprocessed
// deposits sheet is an unprocessed cancellation of 77.
TEST_F(BalancoSinteseTest, PfrTakesTheCancellationOfACarriedCommitmentOnAnySheet) {
    Exec("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES (2, 1, 2, 1, 'S', "
         "'321100000', 'N')");
    Exec("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES (5, 1, 5, 1, 'S', "
         "'218810100', 'N')");
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME) VALUES (1, 1, 1, 'FORNECEDOR A')");
    Exec("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FK_DESDIS, FK_DESFOR, FICHA, NEMPG, DATAE, VADEM, ANO_RESTO, "
         "CATEC_ANT, CFPRO_ANT, CODLO_ANT, CODIF) VALUES (1, 20, 20, 2, 1, 2, 77, '2025-05-01', 500.00, '2025', "
         "'3.3.90.39.00', '04.122.0002.2001', '01001', 1)");
    Exec("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, PKEMPA, FK_DESDIS, FK_DESFOR, FICHA, NEMPG, DATAE, VADEM, "
         "ANO_RESTO, CATEC_ANT, CFPRO_ANT, CODLO_ANT, CODIF) VALUES (1, 22, 22, 20, 5, 1, 5, 77, '2026-04-01', "
         "-100.00, '2025', '3.3.90.39.00', '04.122.0002.2001', '01001', 1)");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"PFR"}));
    const QStringList l = Linhas("PFR2026.txt");
    ASSERT_EQ(l.size(), 2) << l.join(u'\n').toStdString();
    const QString z = V("0,00");
    // the cancellations (processed, unprocessed), then the closing balances: 500 - 100 payable
    EXPECT_EQ(l[0].mid(2 + 2 + 21 + 23 + 6 + 8 + 50 + 2 + 7 * 13, 2 * 13), z + V("100,00"));
    EXPECT_EQ(l[0].mid(317 - 6 - 26, 26), z + V("400,00"));
}

TEST_F(BalancoSinteseTest, PfrWritesCarriedAndNewCommitmentsAndReportsAUnitWithoutCode) {
    Exec("UPDATE DESDIS SET CODLO = '01001', CFPRO = '04.122.0002.2001' WHERE PK_DESDIS = 1");
    Exec("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES (2, 1, 2, 1, 'S', "
         "'321100000', 'N')");
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME) VALUES (2, 1, '01', "
         "'001', '02', '01002', 'SEM CODIGO')");
    Exec("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, CODLO, CFPRO) VALUES (3, 1, 3, 1, 'N', "
         "'01002', '04.122.0002.2001')");
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME) VALUES (1, 1, 1, 'FORNECEDOR A')");
    // Of the exercise: 1000 committed, 400 settled, 100 paid.
    Exec("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FK_DESDIS, FK_DESFOR, FICHA, NEMPG, DATAE, VADEM, ANULA, "
         "CATEC, CODIF) VALUES (1, 10, 10, 1, 1, 1, 55, '2026-03-10', 1000.00, 0, '3.3.90.39.00', 1)");
    Exec("INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, DATAE, VADEM) VALUES (1, 1, 10, '2026-04-01', 400.00)");
    Exec("INSERT INTO DESSUB (DB, PK_DESSUB, PKEMP, DTPAG, VAPAG) VALUES (1, 1, 10, '2026-05-01', 100.00)");
    // Carried in from 2025, unprocessed 500, without original value; 200 settled and paid in 2026.
    Exec("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FK_DESDIS, FK_DESFOR, FICHA, NEMPG, DATAE, VADEM, "
         "CATEC_ANT, CFPRO_ANT, CODLO_ANT, ANO_RESTO, CODIF) VALUES (1, 20, 20, 2, 1, 2, 77, '2025-05-01', "
         "500.00, '3.2.90.21.00', '04.122.0002.2001', '01001', '2025', 1)");
    Exec("INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, DATAE, VADEM) VALUES (1, 2, 20, '2026-06-01', 200.00)");
    Exec("INSERT INTO DESSUB (DB, PK_DESSUB, PKEMP, DTPAG, VAPAG) VALUES (1, 2, 20, '2026-06-10', 200.00)");
    // Of the exercise, in a unit without its court code.
    Exec("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FK_DESDIS, FK_DESFOR, FICHA, NEMPG, DATAE, VADEM, ANULA, "
         "CATEC, CODIF) VALUES (1, 30, 30, 3, 1, 3, 88, '2026-04-01', 50.00, 0, '3.3.90.30.00', 1)");

    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"PFR"}));
    const QString z = V("0,00");
    const QString zeros8 = Reg({z, z, z, z});
    EXPECT_EQ(Saida("PFR2026.txt"), Arquivo({Reg({"10",
                                                  "01",
                                                  Zeros(21),
                                                  "000201041222001"
                                                  "32902100",
                                                  "000077",
                                                  "01052025",
                                                  S("FORNECEDOR A", 50),
                                                  "02",
                                                  V("500,00"),
                                                  z,
                                                  V("500,00"),
                                                  z,
                                                  z,
                                                  z,
                                                  V("200,00"),
                                                  z,
                                                  z,
                                                  zeros8,
                                                  "02",
                                                  z,
                                                  V("300,00"),
                                                  "000001"}),
                                             Reg({"10",
                                                  "01",
                                                  Zeros(21),
                                                  "000201041222001"
                                                  "33903900",
                                                  "000055",
                                                  "10032026",
                                                  S("FORNECEDOR A", 50),
                                                  "01",
                                                  V("1000,00"),
                                                  z,
                                                  z,
                                                  V("300,00"),
                                                  V("600,00"),
                                                  z,
                                                  z,
                                                  z,
                                                  z,
                                                  zeros8,
                                                  "02",
                                                  V("300,00"),
                                                  V("600,00"),
                                                  "000002"}),
                                             Reg({"10",
                                                  "01",
                                                  Zeros(21),
                                                  "000200041222001"
                                                  "33903000",
                                                  "000088",
                                                  "01042026",
                                                  S("FORNECEDOR A", 50),
                                                  "01",
                                                  V("50,00"),
                                                  z,
                                                  z,
                                                  z,
                                                  V("50,00"),
                                                  z,
                                                  z,
                                                  z,
                                                  z,
                                                  zeros8,
                                                  "02",
                                                  z,
                                                  V("50,00"),
                                                  "000003"}),
                                             Trailer(309, 4)}));
    ConfereLarguras("PFR2026.txt", 317);
    const QStringList log = Log(*g);
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith("B.PFR.00001|E|PFR2026.txt|3|")) << log[0].toStdString();
    EXPECT_TRUE(log[0].contains("Empenho: 88")) << log[0].toStdString();
}

// A commitment of the exercise is written with its value less its annulments: 1000,00 committed and
// 250,00 annulled is a commitment of 750,00.
TEST_F(BalancoSinteseTest, PfrWritesACommitmentOfTheExerciseLessItsAnnulments) {
    Exec("UPDATE DESDIS SET CODLO = '01001', CFPRO = '04.122.0002.2001' WHERE PK_DESDIS = 1");
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME) VALUES (1, 1, 1, 'FORNECEDOR A')");
    Exec("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FK_DESDIS, FK_DESFOR, FICHA, NEMPG, DATAE, VADEM, ANULA, "
         "CATEC, CODIF) VALUES (1, 10, 10, 1, 1, 1, 55, '2026-03-10', 1000.00, 250.00, '3.3.90.39.00', 1)");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"PFR"}));
    const QStringList l = Linhas("PFR2026.txt");
    ASSERT_EQ(l.size(), 2) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[0].mid(2 + 2 + 21 + 23, 6), QStringLiteral("000055"));
    EXPECT_EQ(l[0].mid(2 + 2 + 21 + 23 + 6 + 8 + 50 + 2, 13), V("750,00"));
}

TEST_F(BalancoSinteseTest, PfdWritesEachAccountWithItsSourcesAndReportsAMissingBalanceType) {
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, TIPOBALANCO_TCE) VALUES (1, 1, 1, 5, 1)");
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA) VALUES (1, 2, 1, 6)");
    Conta("218810101", "CONSIGNACOES D''AGUA", "F");
    Conta("218810199", "OUTROS", "F");
    Conta("218810300", "SALDO ANTIGO", "F");
    auto lanc = [&](const char *balco, int ie, const char *data, const char *debit, const char *credi,
                    const char *ficha, const char *grupo, const char *codigo, const char *vinculo) {
        Exec(QStringLiteral(
                 "INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI, "
                 "FICHA_REC, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, %1, 1, %2, '%3', '%4', %5, %6, "
                 "%7, %8, %9, %10)")
                 .arg(++m_pk)
                 .arg(ie)
                 .arg(QLatin1String(data), QLatin1String(balco), QLatin1String(debit), QLatin1String(credi),
                      QLatin1String(ficha), QLatin1String(grupo), QLatin1String(codigo),
                      QLatin1String(vinculo)));
    };
    lanc("218810101", 1, "2026-01-01", "0", "100.00", "5", "'1'", "'5'", "'100'");
    lanc("218810101", 5, "2026-03-01", "0", "300.00", "5", "'1'", "'5'", "'100'");
    lanc("218810101", 5, "2026-04-01", "0", "200.00", "5", "'2'", "'20'", "'150'");
    lanc("218810101", 4, "2026-05-01", "150.00", "0", "5", "'1'", "'5'", "'100'");
    lanc("218810199", 5, "2026-05-01", "0", "40.00", "6", "NULL", "NULL", "NULL");
    lanc("218810300", 1, "2026-01-01", "0", "70.00", "NULL", "NULL", "NULL", "NULL");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"PFD"}));
    const QString z = V("0,00");
    auto conta = [](const char *tipo, const char *titulo, const char *tb, const char *desdobra) {
        return Reg({tipo, "01", "01", "2026", S(QString::fromLatin1(titulo), 200), tb, desdobra});
    };
    EXPECT_EQ(Saida("PFD2026.txt"),
              Arquivo({Reg({conta("10", "CONSIGNACOES D'AGUA", "01", "002"), V("100,00"), V("500,00"),
                            V("150,00"), z, z, V("450,00"), Brancos(6), "000001"}),
                       Reg({conta("11", "CONSIGNACOES D'AGUA", "01", "002"), "105100", V("100,00"),
                            V("300,00"), V("150,00"), z, z, V("250,00"), "000002"}),
                       Reg({conta("11", "CONSIGNACOES D'AGUA", "01", "002"), "220150", z, V("200,00"), z, z,
                            z, V("200,00"), "000003"}),
                       Reg({conta("10", "OUTROS", "00", "199"), z, V("40,00"), z, z, z, V("40,00"),
                            Brancos(6), "000004"}),
                       Reg({conta("11", "OUTROS", "00", "199"), "100000", z, V("40,00"), z, z, z, V("40,00"),
                            "000005"}),
                       Reg({conta("10", "SALDO ANTIGO", "03", "000"), V("70,00"), z, z, z, z, V("70,00"),
                            Brancos(6), "000006"}),
                       Reg({conta("11", "SALDO ANTIGO", "03", "000"), "100000", V("70,00"), z, z, z, z,
                            V("70,00"), "000007"}),
                       Trailer(297, 8)}));
    ConfereLarguras("PFD2026.txt", 305);
    EXPECT_EQ(Log(*g),
              QStringList({"B.PFD.00002|E|PFD2026.txt|4|Existem fichas extras com o \"Tipo de balanço\" "
                           "não definido.\rEnre nas configurações do módulo e verifique: \rEntidade: 1 - "
                           "OUTROS"}));
}

// The accounts are the "2188" liabilities and the asset "113510800" alone (another "1135" account is not
// one); an entry of kind 34 is an inscription but stays out of the current balance.
TEST_F(BalancoSinteseTest, PfdTakesItsAccountsAndLeavesKind34OutOfTheCurrentBalance) {
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, TIPOBALANCO_TCE) VALUES (1, 1, 1, 5, 1)");
    Conta("218810102", "A CONSIGNACOES", "F");
    Conta("113510800", "B DEPOSITOS RESTITUIVEIS", "F");
    Conta("113510801", "C OUTROS DEPOSITOS", "F");
    const struct {
        const char *balco;
        int ie;
        const char *debit, *credi;
    } lancamentos[] = {{"218810102", 5, "0", "100.00"},
                       {"218810102", 34, "0", "30.00"},
                       {"113510800", 5, "40.00", "0"},
                       {"113510801", 5, "99.00", "0"}};
    for (const auto &l : lancamentos)
        Exec(QStringLiteral("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI, "
                            "FICHA_REC) VALUES (1, %1, 1, %2, '2026-05-01', '%3', %4, %5, 5)")
                 .arg(++m_pk)
                 .arg(l.ie)
                 .arg(QLatin1String(l.balco), QLatin1String(l.debit), QLatin1String(l.credi)));
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"PFD"}));
    const QString z = V("0,00");
    auto conta = [](const char *titulo, const char *desdobra) {
        return Reg({"10", "01", "01", "2026", S(QString::fromLatin1(titulo), 200), "01", desdobra});
    };
    QStringList contas;
    for (const QString &l : Linhas("PFD2026.txt"))
        if (l.startsWith(u"10"))
            contas << l.chopped(6);
    contas.sort();
    // opening, inscription, paid, cancelled, taken over, current
    EXPECT_EQ(contas, QStringList({Reg({conta("A CONSIGNACOES", "001"), z, V("130,00"), z, z, z, V("100,00"),
                                        Brancos(6)}),
                                   Reg({conta("B DEPOSITOS RESTITUIVEIS", "000"), z, V("40,00"), z, z, z,
                                        V("40,00"), Brancos(6)})}));
}

// An account whose closing balance is nil is not reported as a negative balance: 100,00 inscribed and
// 100,00 paid on a deposits account is its record with a nil balance and no log row.
TEST_F(BalancoSinteseTest, PfdAccountWithANilBalanceIsNoNegativeBalance) {
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, TIPOBALANCO_TCE) VALUES (1, 1, 1, 5, 1)");
    Conta("218810102", "CONSIGNACOES", "F");
    for (const char *l : {"5, 0, 100.00", "4, 100.00, 0"})
        Exec(QStringLiteral("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DEBIT, CREDI, DATAE, BALCO, "
                            "FICHA_REC) VALUES (1, %1, 1, %2, '2026-05-01', '218810102', 5)")
                 .arg(++m_pk)
                 .arg(QLatin1String(l)));
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"PFD"}));
    const QString z = V("0,00");
    const QStringList l = Linhas("PFD2026.txt");
    ASSERT_FALSE(l.isEmpty());
    EXPECT_EQ(l[0], Reg({"10", "01", "01", "2026", S("CONSIGNACOES", 200), "01", "001", z, V("100,00"),
                         V("100,00"), z, z, z, Brancos(6), "000001"}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// The opening and the current balance of a deposits account take every financial entry on it, also one
// without an extra-budget sheet; the movements only those on a sheet of the record's balance type. A
// balance of 100,00 and inscriptions of 20,00 on the sheet and of 30,00 without one: inscribed 20,00,
// current 150,00.
TEST_F(BalancoSinteseTest, PfdBalancesTakeEveryEntryOfTheAccountAndTheMovementsThoseOfItsSheets) {
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, TIPOBALANCO_TCE) VALUES (1, 1, 1, 5, 1)");
    Conta("218810102", "CONSIGNACOES", "F");
    const struct {
        int ie;
        const char *data, *credi, *ficha;
    } lancamentos[] = {{1, "2026-01-01", "100.00", "5"}, {5, "2026-05-01", "20.00", "5"},
                       {5, "2026-05-02", "30.00", "NULL"}};
    for (const auto &l : lancamentos)
        Exec(QStringLiteral("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI, "
                            "FICHA_REC) VALUES (1, %1, 1, %2, '%3', '218810102', 0, %4, %5)")
                 .arg(++m_pk)
                 .arg(l.ie)
                 .arg(QLatin1String(l.data), QLatin1String(l.credi), QLatin1String(l.ficha)));
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"PFD"}));
    const QString z = V("0,00");
    QStringList contas;
    for (const QString &l : Linhas("PFD2026.txt"))
        if (l.startsWith(u"10"))
            contas << l.chopped(6);
    // opening, inscription, paid, cancelled, taken over, current
    EXPECT_EQ(contas, QStringList({Reg({"10", "01", "01", "2026", S("CONSIGNACOES", 200), "01", "001", V("100,00"),
                                        V("20,00"), z, z, z, V("150,00"), Brancos(6)})}));
}

// The breakdown of a deposits account without a code of its own is the account from its seventh
// character on, and the accounts are summed by it: two accounts of one title that differ after their
// fifteenth character are two records.
TEST_F(BalancoSinteseTest, PfdBreaksADepositsAccountDownByItsWholeCodeFromTheSeventhCharacter) {
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, TIPOBALANCO_TCE) VALUES (1, 1, 1, 5, 1)");
    Conta("218810199000000001", "OUTROS", "F");
    Conta("218810199000000002", "OUTROS", "F");
    for (const char *l : {"1, '218810199000000001', 40.00", "2, '218810199000000002', 60.00"})
        Exec(QStringLiteral("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI, "
                            "FICHA_REC) SELECT 1, %1 + 900, 1, 5, '2026-05-01', %2, 0, %3, 5 FROM RDB$DATABASE")
                 .arg(QString::fromLatin1(l).section(u',', 0, 0), QString::fromLatin1(l).section(u',', 1, 1),
                      QString::fromLatin1(l).section(u',', 2, 2)));
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"PFD"}));
    const QString z = V("0,00");
    const QString conta = Reg({"10", "01", "01", "2026", S(QStringLiteral("OUTROS"), 200), "01", "199"});
    QStringList contas;
    for (const QString &l : Linhas("PFD2026.txt"))
        if (l.startsWith(u"10"))
            contas << l.chopped(6);
    contas.sort();
    EXPECT_EQ(contas, QStringList({Reg({conta, z, V("40,00"), z, z, z, V("40,00"), Brancos(6)}),
                                   Reg({conta, z, V("60,00"), z, z, z, V("60,00"), Brancos(6)})}));
}

// An account's opening rows without an extra-budget allocation make it an old balance (type 03) only
// when the account has no other entry; one with later entries stays out.
TEST_F(BalancoSinteseTest, PfdOldBalanceOnlyForAccountsWithOpeningRowsAlone) {
    Conta("218810300", "SALDO ANTIGO", "F");
    Conta("218810400", "SALDO MOVIDO", "F");
    auto lanc = [&](const char *balco, int ie, const char *data, const char *debit, const char *credi) {
        Exec(QStringLiteral("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI) "
                            "VALUES (1, %1, 1, %2, '%3', '%4', %5, %6)")
                 .arg(++m_pk)
                 .arg(ie)
                 .arg(QLatin1String(data), QLatin1String(balco), QLatin1String(debit), QLatin1String(credi)));
    };
    lanc("218810300", 0, "2026-01-01", "0", "30.00");
    lanc("218810300", 1, "2026-01-01", "0", "40.00");
    lanc("218810400", 1, "2026-01-01", "0", "55.00");
    lanc("218810400", 5, "2026-02-01", "0", "5.00");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"PFD"}));
    const QString z = V("0,00");
    auto conta = [](const char *tipo) {
        return Reg({tipo, "01", "01", "2026", S(QStringLiteral("SALDO ANTIGO"), 200), "03", "000"});
    };
    EXPECT_EQ(Saida("PFD2026.txt"),
              Arquivo({Reg({conta("10"), V("70,00"), z, z, z, z, V("70,00"), Brancos(6), "000001"}),
                       Reg({conta("11"), "100000", V("70,00"), z, z, z, z, V("70,00"), "000002"}),
                       Trailer(297, 3)}));
}

TEST_F(BalancoSinteseTest, PfdSourceCodeOfThreeDigitsIsWrittenWithItsLastTwo) {
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, TIPOBALANCO_TCE) VALUES (1, 1, 1, 5, 1)");
    Conta("218810101", "CONSIGNACOES", "F");
    Exec(
        "INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI, FICHA_REC, FONGRUPO, "
        "FONCODIGO, VINGRUPO) VALUES (1, 500, 1, 5, '2026-03-01', '218810101', 0, 10.00, 5, '1', '500', "
        "'100')");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"PFD"}));
    // group 1, code 500 by its last two digits "00", binding group 100: the source fits its six digits
    const QStringList l = Linhas("PFD2026.txt");
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[1].left(2), "11");
    EXPECT_EQ(l[1].mid(2 + 2 + 2 + 4 + 200 + 2 + 3, 6), "100100");
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// The records "11" under a record "10" are those of the same organ, unit, year, title, type and
// breakdown, whichever entity's: the council shares the city hall's organ and unit codes and each has
// its own entry on the deposits account 218810101 (breakdown "002", a sheet of balance type 1), so
// each entity's record "10" is followed by both sources, the city hall's 1.5 (binding 100) with
// 300,00 and the council's 1.7 (binding 100) with 40,00.
TEST_F(BalancoSinteseTest, PfdRecordsOfEntitiesAlikeEachCarryTheSourcesOfBoth) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, COD_UNID, TIPO) VALUES (1, 2, 'CAMARA', 1, 1, "
         "2)");
    Exec("UPDATE TABEMPRESA SET CODAUDESP = 1 WHERE EMPRESA = 1");
    Conta("218810101", "CONSIGNACOES", "F");
    const struct {
        int ug;
        const char *codigo, *valor;
    } lancamentos[] = {{1, "5", "300.00"}, {2, "7", "40.00"}};
    for (const auto &l : lancamentos) {
        Exec(QStringLiteral("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, TIPOBALANCO_TCE) VALUES (1, %1, "
                            "%1, 5, 1)")
                 .arg(l.ug));
        Exec(QStringLiteral("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI, "
                            "FICHA_REC, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, %1, %2, 5, '2026-03-01', "
                            "'218810101', 0, %3, 5, '1', '%4', '100')")
                 .arg(++m_pk)
                 .arg(l.ug)
                 .arg(QLatin1String(l.valor), QLatin1String(l.codigo)));
    }
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"PFD"}, QStringLiteral("1, 2")));
    const QString z = V("0,00");
    const QString conta = Reg({"01", "01", "2026", S("CONSIGNACOES", 200), "01", "002"});
    // a liability account: the inscriptions are its credits, the current balance credit - debit
    auto registro10 = [&](const char *valor, const char *seq) {
        return Reg({"10", conta, z, V(valor), z, z, z, V(valor), Brancos(6), seq});
    };
    auto registro11 = [&](const char *fonte, const char *valor, const char *seq) {
        return Reg({"11", conta, fonte, z, V(valor), z, z, z, V(valor), seq});
    };
    EXPECT_EQ(Saida("PFD2026.txt"),
              Arquivo({registro10("300,00", "000001"), registro11("105100", "300,00", "000002"),
                       registro11("107100", "40,00", "000003"), registro10("40,00", "000004"),
                       registro11("105100", "300,00", "000005"), registro11("107100", "40,00", "000006"),
                       Trailer(297, 7)}));
    ConfereLarguras("PFD2026.txt", 305);
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// Entries of one deposits account under the codes "5", "869" and "20" of group 1 (binding 100): the
// records "11" come as the sources' grouping reads and sorts the codes, as texts with 869 read as "00":
// "00", "20", "5".
TEST_F(BalancoSinteseTest, PfdListsTheSourcesOfAnAccountByTheirCodesAsTexts) {
    ConfereFontesPfdNaOrdem([this] { return NovoBalanco(); }, 2026, {"100100", "120100", "105100"});
}

TEST_F(BalancoSinteseTest, AFailingPfrIsLeftWithoutTrailerAndEndsTheRun) {
    Exec("ALTER TABLE DESFOR DROP NOME");
    auto g = NovoBalanco();
    EXPECT_THROW(GeraBalanco(*g, {"PFR", "PPD"}), EDbError);
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "PFR2026.txt"));
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "PPD2026.txt"));
    EXPECT_TRUE(progresso.Chamadas.contains("ConcluirArquivo(||1 ERROS!|0)"));
    const QStringList log = Log(*g);
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith("ARQ.PFR|E|PFR2026.txt|1|")) << log[0].toStdString();
}


// A commitment of the exercise whose programme code is short: the allocation code takes the characters
// the code has at each position (none past its end), then the classification, zero-filled on the left to
// 23; the creditor's name is written on one line, without the blanks around it.
// Two commitments carried in from 2025 (500,00 each, 200,00 settled, 50,00 paid in 2026), one on a
// processed remainders' sheet, one on an unprocessed one: at the year's end each owes 150,00 settled and
// 300,00 unsettled. The processed sheet's closing balance is its settled part alone, in the processed
// column; the unprocessed sheet's is the whole amount payable, in the other column.
TEST_F(BalancoSinteseTest, PfrClosingBalanceOfACarriedCommitmentFollowsItsSheetsKind) {
    const struct {
        int ficha, pk;
        const char *rproc, *data, *liquidacao;
    } casos[] = {{2, 77, "S", "2025-05-01", "2025-06-01"}, {4, 78, "N", "2025-05-02", "2026-02-01"}};
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME) VALUES (1, 1, 1, 'FORNECEDOR A')");
    for (const auto &c : casos) {
        Exec(QStringLiteral("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES (%1, 1, "
                            "%1, 1, 'S', '321100000', '%2')")
                 .arg(c.ficha)
                 .arg(QLatin1String(c.rproc)));
        Exec(QStringLiteral("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FK_DESDIS, FK_DESFOR, FICHA, NEMPG, DATAE, "
                            "VADEM, CATEC_ANT, CFPRO_ANT, CODLO_ANT, ANO_RESTO, CODIF) VALUES (1, %1, %1, %2, 1, %2, "
                            "%1, '%3', 500.00, '3.3.90.39.00', '04.122.0002.2001', '01001', '2025', 1)")
                 .arg(c.pk)
                 .arg(c.ficha)
                 .arg(QLatin1String(c.data)));
        Exec(QStringLiteral("INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, DATAE, VADEM) VALUES (1, %1, %1, '%2', "
                            "200.00)")
                 .arg(c.pk)
                 .arg(QLatin1String(c.liquidacao)));
        Exec(QStringLiteral("INSERT INTO DESSUB (DB, PK_DESSUB, PKEMP, DTPAG, VAPAG) VALUES (1, %1, %1, "
                            "'2026-03-01', 50.00)")
                 .arg(c.pk));
    }
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"PFR"}));
    const QString z = V("0,00");
    // the opening balances, the inscriptions, the payments, the cancellations and the closing balances
    const QStringList esperados = {
        Reg({V("200,00"), V("300,00"), z, z, V("50,00"), z, z, z}) + "|" + Reg({V("150,00"), z}),
        Reg({z, V("500,00"), z, z, z, V("50,00"), z, z}) + "|" + Reg({z, V("450,00")})};
    QStringList valores;
    for (const QString &l : Linhas("PFR2026.txt"))
        if (l.startsWith(u"10"))
            valores << l.mid(2 + 2 + 21 + 23 + 6 + 8 + 50 + 2 + 13, 8 * 13) + "|" + l.mid(317 - 6 - 26, 26);
    EXPECT_EQ(valores, esperados);
    ConfereLarguras("PFR2026.txt", 317);
}

// Two commitments carried in from 2025 (500,00 each) with no payment and no cancellation in 2026: one on
// a processed remainders' sheet with 200,00 settled in 2025, one on an unprocessed sheet never settled.
// Their payments and cancellations are zeros, and each closes with what it opened owing: the processed
// sheet its settled 200,00 in the processed column, the unprocessed one its 500,00 in the other.
TEST_F(BalancoSinteseTest, PfrCarriedCommitmentWithoutPaymentOrCancellationClosesAsItOpened) {
    const struct {
        int ficha, pk;
        const char *rproc, *liquidacao;
    } casos[] = {{2, 77, "S", "2025-06-01"}, {4, 78, "N", nullptr}};
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME) VALUES (1, 1, 1, 'FORNECEDOR A')");
    for (const auto &c : casos) {
        Exec(QStringLiteral("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES (%1, 1, "
                            "%1, 1, 'S', '321100000', '%2')")
                 .arg(c.ficha)
                 .arg(QLatin1String(c.rproc)));
        Exec(QStringLiteral("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FK_DESDIS, FK_DESFOR, FICHA, NEMPG, DATAE, "
                            "VADEM, CATEC_ANT, CFPRO_ANT, CODLO_ANT, ANO_RESTO, CODIF) VALUES (1, %1, %1, %2, 1, %2, "
                            "%1, '2025-05-01', 500.00, '3.3.90.39.00', '04.122.0002.2001', '01001', '2025', 1)")
                 .arg(c.pk)
                 .arg(c.ficha));
        if (c.liquidacao)
            Exec(QStringLiteral("INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, DATAE, VADEM) VALUES (1, %1, %1, '%2', "
                                "200.00)")
                     .arg(c.pk)
                     .arg(QLatin1String(c.liquidacao)));
    }
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"PFR"}));
    const QString z = V("0,00");
    // the opening balances, the inscriptions, the payments, the cancellations and the closing balances
    const QStringList esperados = {Reg({V("200,00"), V("300,00"), z, z, z, z, z, z}) + "|" + Reg({V("200,00"), z}),
                                   Reg({z, V("500,00"), z, z, z, z, z, z}) + "|" + Reg({z, V("500,00")})};
    QStringList valores;
    for (const QString &l : Linhas("PFR2026.txt"))
        if (l.startsWith(u"10"))
            valores << l.mid(2 + 2 + 21 + 23 + 6 + 8 + 50 + 2 + 13, 8 * 13) + "|" + l.mid(317 - 6 - 26, 26);
    EXPECT_EQ(valores, esperados);
}

// A commitment of the exercise whose creditor or whose sheet's unit is not in its register is left out
// (both are joined): of the three commitments only 55 is written.
TEST_F(BalancoSinteseTest, PfrLeavesOutACommitmentWhoseCreditorOrUnitIsNotRegistered) {
    Exec("UPDATE DESDIS SET CODLO = '01001', CFPRO = '04.122.0002.2001' WHERE PK_DESDIS = 1");
    Exec("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, CODLO, CFPRO) VALUES (3, 1, 3, 1, 'N', "
         "'01009', '04.122.0002.2001')");
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME) VALUES (1, 1, 1, 'FORNECEDOR A')");
    const struct {
        int pk, ficha, credor;
    } empenhos[] = {{55, 1, 1}, {56, 1, 9}, {57, 3, 1}};
    for (const auto &e : empenhos)
        Exec(QStringLiteral("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FK_DESDIS, FK_DESFOR, FICHA, NEMPG, DATAE, "
                            "VADEM, ANULA, CATEC, CODIF) VALUES (1, %1, %1, %2, %3, %2, %1, '2026-03-10', 1000.00, 0, "
                            "'3.3.90.39.00', %3)")
                 .arg(e.pk)
                 .arg(e.ficha)
                 .arg(e.credor));
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"PFR"}));
    const QStringList l = Linhas("PFR2026.txt");
    ASSERT_EQ(l.size(), 2) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[0].mid(48, 6), "000055");
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// The unit's court code in the budget line is a whole number of at least two digits: 7 is "07", and
// 123 keeps its three digits, the line then keeping its first 23 ("0002" "123" "04122" "2001" "3390390").
TEST_F(BalancoSinteseTest, PfrWritesAUnitsCourtCodeOfThreeDigitsWhole) {
    Exec("UPDATE TABUNIDADE SET CODAUDESP = 7 WHERE CODLO = '01001'");
    Exec("UPDATE DESDIS SET CODLO = '01001', CFPRO = '04.122.0002.2001' WHERE PK_DESDIS = 1");
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) VALUES (2, 1, "
         "'01', '001', '02', '01002', 'OBRAS', 123)");
    Exec("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, CODLO, CFPRO) VALUES (3, 1, 3, 1, 'N', "
         "'01002', '04.122.0002.2001')");
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME) VALUES (1, 1, 1, 'FORNECEDOR A')");
    Exec("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FK_DESDIS, FK_DESFOR, FICHA, NEMPG, DATAE, VADEM, ANULA, "
         "CATEC, CODIF) VALUES (1, 10, 10, 1, 1, 1, 55, '2026-03-10', 1000.00, 0, '3.3.90.39.00', 1)");
    Exec("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FK_DESDIS, FK_DESFOR, FICHA, NEMPG, DATAE, VADEM, ANULA, "
         "CATEC, CODIF) VALUES (1, 30, 30, 3, 1, 3, 88, '2026-04-01', 50.00, 0, '3.3.90.39.00', 1)");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"PFR"}));
    QStringList linhas;
    for (const QString &l : Linhas("PFR2026.txt"))
        if (l.startsWith(u"10"))
            linhas << l.mid(2 + 2 + 21, 23);
    EXPECT_EQ(linhas, QStringList({"0002" "07" "04122" "2001" "33903900", "0002" "123" "04122" "2001" "3390390"}));
    ConfereLarguras("PFR2026.txt", 317);
}

TEST_F(BalancoSinteseTest, PfrAllocationCodeOfAShortProgrammeCodeAndTheCreditorsNameOnOneLine) {
    Exec("UPDATE DESDIS SET CODLO = '01001', CFPRO = '04.122.02' WHERE PK_DESDIS = 1");
    Exec(QStringLiteral("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME) VALUES (1, 1, 1, :N)"),
         {{QStringLiteral("N"), QStringLiteral("  MARIA\nDA PENHA – ME ")}});
    Exec("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FK_DESDIS, FK_DESFOR, FICHA, NEMPG, DATAE, VADEM, ANULA, "
         "CATEC, CODIF) VALUES (1, 10, 10, 1, 1, 1, 55, '2026-03-10', 1000.00, 0, '3.3.90.39.00', 1)");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"PFR"}));
    const QString z = V("0,00");
    // "0412202": characters 6 to 9 give "02", 1 to 5 "04122", 10 to 13 nothing
    EXPECT_EQ(Saida("PFR2026.txt"),
              Arquivo({Reg({"10", "01", Zeros(21), Zeros(6) + "02" "01" "04122" "33903900", "000055", "10032026",
                            S("MARIA DA PENHA – ME", 50), "01", V("1000,00"), z, z, z, V("1000,00"), z, z, z, z, z,
                            z, z, z, "02", z, V("1000,00"), "000001"}),
                       Trailer(309, 2)}));
}

} // namespace

