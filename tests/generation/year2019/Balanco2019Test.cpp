// The 2019 balance files on small fixtures, byte for byte from the 2019 rules: REP and BLP with their
// amounts of 13 characters, BLP's industrial assets, its check and its opening pairs kept in memory,
// the trailer-only DDA and APB, and BAC restricted to the run's entities.
#include "generation/year2019/Balanco2019Fixture.h"

#include "generation/writers/BalancoComum.h"

#include "foundation/core/Dialogs.h"
#include "foundation/db/FDConnection.h"

#include <QDir>
#include <QFileInfo>

namespace {

class Balanco2019Test : public Balanco2019TestBase {};

// Entries under the codes "5", "869" and "20" of group 1: the sources of PFD come as their grouping
// sorts the codes, as texts with 869 in its own place: "20", "5", "869".
TEST_F(Balanco2019Test, PfdWritesTheSourcesOfAnAccountByTheirCodesAsTexts) {
    ConfereFontesPfdNaOrdem([this] { return Novo2019(); }, 2019, {"120100", "105100", "100100"});
}

TEST_F(Balanco2019Test, DdaAndAnEmptyApbAreTheirTrailers) {
    auto g = Novo2019();
    ASSERT_TRUE(Roda(*g, {"DDA", "APB"}));
    const QByteArray dda = "99" + QByteArray(504, ' ') + "000001\r\n";
    EXPECT_EQ(dda.size(), 512 + 2);
    EXPECT_EQ(Saida("DDA2019.txt"), dda);
    const QByteArray apb = "99" + QByteArray(346, ' ') + "0000000001\r\n";
    EXPECT_EQ(apb.size(), 358 + 2);
    EXPECT_EQ(Saida("APB2019.txt"), apb);
}

// Without bank accounts, realizable assets, remainders, deposits or debts the asset and liability files
// hold their trailer alone, each at its width.
TEST_F(Balanco2019Test, AssetAndLiabilityFilesWithoutRowsAreTheirTrailers) {
    for (const char *t : {"ZUVGO_DIC_DETALHE", "ZUVGO_DIC", "ORDCAI", "DESCON_DETALHE", "DESCON"})
        Exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
    auto g = Novo2019();
    ASSERT_TRUE(Roda(*g, {"AFD", "AFR", "PFR", "PFD", "PPD"}));
    const std::pair<const char *, int> casos[] = {{"AFD", 112}, {"AFR", 303}, {"PFR", 317}, {"PFD", 305}, {"PPD", 348}};
    for (const auto &[arquivo, largura] : casos)
        EXPECT_EQ(Saida(QLatin1String(arquivo) + QStringLiteral("2019.txt")),
                  QByteArray("99") + QByteArray(largura - 8, ' ') + "000001\r\n")
            << arquivo;
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join(u'\n').toStdString();
}

// ---- REP

TEST_F(Balanco2019Test, RepHasThirteenCharacterAmountsWithoutSign) {
    Exec("UPDATE TABEMPRESA SET TIPORESULTADOPATRIMONIAL_TCE = 1, VALORRESULTADOPATRIMONIAL_TCE = 1234.5 "
         "WHERE EMPRESA = 1");
    Conta("237110100", "SUPERAVIT");
    // opening: a debit of 500,00 (a negative net position); then 1.234,50 credited by the council
    Lanc(1, "237110100", 0, "2019-01-01", "500.00", "0");
    Lanc(2, "237110100", 5, "2019-06-01", "0", "1234.50");
    const QByteArray esperado =
        "10012019010000001234,50020000000500,00010000000734,50000001\r\n" + Trailer(51, 2).toLatin1() + "\r\n";
    EXPECT_EQ(esperado.size(), 2 * (59 + 2));
    // the entities of type 1 whatever the run's list
    for (const char *entidades : {"1", "2", "1, 2"}) {
        SCOPED_TRACE(entidades);
        auto g = Novo2019();
        ASSERT_TRUE(Roda(*g, {"REP"}, QLatin1String(entidades)));
        EXPECT_EQ(Saida("REP2019.txt"), esperado);
    }
}

// Without any "237" row in the journal both balances are nothing: of type "01" (an empty amount is no
// negative one) and written as zeros.
TEST_F(Balanco2019Test, RepWithoutAnyNetPositionEntryHasBothBalancesOfTypeOneAndZero) {
    Exec("UPDATE TABEMPRESA SET TIPORESULTADOPATRIMONIAL_TCE = 2, VALORRESULTADOPATRIMONIAL_TCE = -80.25 "
         "WHERE EMPRESA = 1");
    Conta("111110100", "CAIXA", "F");
    Lanc(1, "111110100", 5, "2019-06-01", "10.00", "0");
    auto g = Novo2019();
    ASSERT_TRUE(Roda(*g, {"REP"}));
    EXPECT_EQ(Saida("REP2019.txt"), Arquivo({Reg({"10", "01", "2019", "02", "0000000080,25", "01",
                                                  "0000000000,00", "01", "0000000000,00", "000001"}),
                                             Trailer(51, 2)}));
    EXPECT_TRUE(Log(*g).isEmpty());
}

// COM of the exercise's compensated accounts: without any "711" or "712" entry of the year the file is its
// trailer; an account of negative current balance is an error naming it, and is written with its sign.
TEST_F(Balanco2019Test, ComIsItsTrailerWithoutCompensatedEntriesAndLogsANegativeAccount) {
    Conta("711100000", "GARANTIAS");
    Conta("712100000", "OBRIGACOES");
    Lanc(1, "711100000", 5, "2018-03-01", "9.00", "0");
    {
        auto g = Novo2019();
        ASSERT_TRUE(Roda(*g, {"COM"}));
        EXPECT_EQ(Saida("COM2019.txt"), Arquivo({Trailer(288, 1)}));
        // its row: one line, state 3
        const QStringList conclusoes = progresso.Chamadas.filter(QStringLiteral("ConcluirArquivo("));
        ASSERT_EQ(conclusoes.size(), 1);
        EXPECT_TRUE(conclusoes[0].startsWith(u"ConcluirArquivo(1|")) << conclusoes[0].toStdString();
        EXPECT_TRUE(conclusoes[0].endsWith(u"|3)")) << conclusoes[0].toStdString();
        EXPECT_TRUE(Log(*g).isEmpty());
    }
    Lanc(1, "712100000", 5, "2019-03-01", "0", "70.00");
    auto g = Novo2019();
    ASSERT_TRUE(Roda(*g, {"COM"}));
    const QString z = V("0,00");
    EXPECT_EQ(Saida("COM2019.txt"),
              Arquivo({Reg({"10", "01", "01", "2019", S("OBRIGACOES", 200), "02", z, "-000000070,00", z, z, z,
                            "-000000070,00", "000001"}),
                       Trailer(288, 2)}));
    EXPECT_EQ(Log(*g), QStringList({"B.COM.00001|E|COM2019.txt|1|Existem contas contábeis no diário com saldo "
                                    "negativo!\rVerifique: \rConta contábil: 712100000"}));
}

// The entries each amount of a compensated account takes: the previous balance every opening (kinds 0
// and 1) of any date, the inscriptions the kinds 2 to 29 of the exercise, the write-offs the credits of
// the kinds 30 and above of the exercise, the current balance the kinds up to 34 of the exercise; an
// entry of the year before counts only as an opening, and the council (not chosen) on the same account
// counts nowhere.
TEST_F(Balanco2019Test, ComTakesEachAmountFromItsKindsAndYearOfTheChosenEntitysEntries) {
    Conta("711100000", "GARANTIAS");
    Lanc(1, "711100000", 0, "2018-12-31", "100.00", "0");
    Lanc(1, "711100000", 5, "2018-06-01", "500.00", "0");
    Lanc(1, "711100000", 1, "2019-01-01", "40.00", "0");
    Lanc(1, "711100000", 5, "2019-03-01", "50.00", "10.00");
    Lanc(1, "711100000", 30, "2019-12-31", "0", "15.00");
    Lanc(1, "711100000", 35, "2019-12-31", "0", "7.00");
    Lanc(2, "711100000", 5, "2019-03-01", "999.00", "0");
    auto g = Novo2019();
    ASSERT_TRUE(Roda(*g, {"COM"}));
    const QString z = V("0,00");
    // previous 100 + 40; inscriptions 50 - 10; write-offs 15 + 7; current 40 + 40 - 15
    EXPECT_EQ(Saida("COM2019.txt"),
              Arquivo({Reg({"10", "01", "01", "2019", S("GARANTIAS", 200), "01", V("140,00"), V("40,00"), z,
                            V("22,00"), z, V("65,00"), "000001"}),
                       Trailer(288, 2)}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join(u'\n').toStdString();
}

// ---- BLP

TEST_F(Balanco2019Test, BlpHasThirteenCharacterAmountsAndLeavesTheJournalAndTheLock) {
    ContasControle();
    // a deposit of the extra-budget sheet 7, of balance type 3: liabilities' group "05"
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, TIPOBALANCO_TCE) VALUES (1, 7, 1, 7, 3)");
    Conta("218810101", "CONSIGNACOES", "F");
    for (const auto &[ie, data, debito, credito] :
         {std::tuple{0, "2019-01-01", "3.20", "0"}, std::tuple{5, "2019-05-01", "0", "12503.20"}})
        Exec(QStringLiteral("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI, "
                            "FICHA_DES) VALUES (1, %1, 1, %2, '%3', '218810101', %4, %5, 7)")
                 .arg(++m_pk)
                 .arg(ie)
                 .arg(QLatin1String(data), QLatin1String(debito), QLatin1String(credito)));
    Exec("UPDATE TABEMPRESA SET TRAVADIARIO = '2019-05-31' WHERE EMPRESA = 1");
    const int linhas = LinhasDiario();
    const QByteArray esperado =
        "100205-000000003,200000012500,00000001\r\n" + Trailer(30, 2).toLatin1() + "\r\n";
    EXPECT_EQ(esperado.size(), 2 * (38 + 2));
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        auto g = Novo2019();
        ASSERT_TRUE(Roda(*g, {"BLP"}));
        EXPECT_EQ(Saida("BLP2019.txt"), esperado);
        EXPECT_EQ(LinhasDiario(), linhas);
        EXPECT_EQ(Escalar("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1").toDate(), QDate(2019, 5, 31));
        EXPECT_EQ(Log(*g), QStringList());
    }
}

TEST_F(Balanco2019Test, AFailingBlpLeavesTheJournalAndTheLock) {
    ContasControle();
    Exec("UPDATE TABEMPRESA SET TRAVADIARIO = '2019-05-31' WHERE EMPRESA = 1");
    const int linhas = LinhasDiario();
    Exec("ALTER TABLE EXTRA DROP TIPOBALANCO_TCE");
    auto g = Novo2019();
    EXPECT_THROW(Roda(*g, {"BLP"}), EDbError);
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "BLP2019.txt"));
    EXPECT_EQ(LinhasDiario(), linhas);
    EXPECT_EQ(Escalar("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1").toDate(), QDate(2019, 5, 31));
}

TEST_F(Balanco2019Test, BlpNegativeBalanceLogsTheGuidanceLineForLine) {
    Conta("113110199", "CREDITOS", "F");
    Lanc(1, "113110199", 5, "2019-03-01", "0", "25.00");
    auto g = Novo2019();
    ASSERT_TRUE(Roda(*g, {"BLP"}));
    EXPECT_EQ(Linhas("BLP2019.txt").value(0), "100102" + V("0,00") + "-000000025,00000001");
    const QStringList log = Log(*g, true);
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith("B.BLP.00001|E|BLP2019.txt|1|Existem lançamentos no diário com \"Valor do "
                                  "Saldo para Exercício Seguinte\" negativo. \rVerifique: \rTipo do "
                                  "lançamento: 01 - Ativo, Tipo de Conta: 02 - Realizável|"))
        << log[0].toStdString();
    const QString guia = TextoRegrasTipoContaBLP(true);
    EXPECT_TRUE(log[0].endsWith(QStringLiteral("Informativo sobre os filtros:\r") + guia)) << log[0].toStdString();
    const QStringList l = guia.split(QStringLiteral("\r\n"));
    ASSERT_EQ(l.size(), 22);
    EXPECT_EQ(l[9], QString());
    EXPECT_EQ(l[19], QString());
    for (int i = 0; i < l.size(); ++i)
        EXPECT_EQ(l[i].endsWith(u' '), i == 15 || i == 20 || i == 21) << i;
    EXPECT_EQ(l[20], QStringLiteral("(*) É descontado da conta \"237110100\" o saldo da conta \"631710000\" "));
    EXPECT_EQ(l[21], QStringLiteral("     É descontado da conta \"237110200\" o saldo da conta \"631100000\" "));
}

TEST(Balanco2019Textos, BlpEntryAndAccountTypesByTheirCodes) {
    // entry type, account type, the entry type's text, the account type's text
    const struct {
        const char *lancamento, *conta, *textoLancamento, *textoConta;
    } casos[] = {{"01", "01", "01 - Ativo", "01 - Disponível"},
                 {"01", "05", "01 - Ativo", "05 - Bens de Natureza Industrial"},
                 {"01", "06", "01 - Ativo", "06 - Créditos (Dívida Ativa a Cobrar e Outros)"},
                 {"01", "09", "01 - Ativo", "09 - Ativo Compensado"},
                 {"02", "02", "02 - Passivo", "02 - Serviço da Divida a Pagar"},
                 {"02", "04", "02 - Passivo", "04 - Débitos Tesouraria"},
                 {"02", "08", "02 - Passivo", "08 - Diversos"},
                 {"02", "09", "02 - Passivo", "09 - Passivo Compensado"},
                 {"02", "10", "02 - Passivo", ""},
                 {"01", "00", "01 - Ativo", ""},
                 {"03", "01", "", ""},
                 {"", "01", "", ""}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.lancamento) + "/" + c.conta);
        EXPECT_EQ(TextoTipoLancamentoBLP(QLatin1String(c.lancamento)), QString::fromUtf8(c.textoLancamento));
        EXPECT_EQ(TextoTipoContaBLP(QLatin1String(c.lancamento), QLatin1String(c.conta)),
                  QString::fromUtf8(c.textoConta));
    }
}

TEST_F(Balanco2019Test, BlpIndustrialAssetsAreEveryAccountOf1232101) {
    // account, expected account type in 2019 and in 2020
    const struct {
        const char *conta, *tipo2019, *tipo2020;
    } casos[] = {{"123210101", "05", "04"}, {"123210198", "05", "05"}, {"123810201", "05", "05"},
                 {"123210201", "04", "04"}, {"123110101", "03", "03"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.conta);
        Exec("DELETE FROM CONDIA_TCE WHERE BALCO IS NOT NULL");
        Exec("DELETE FROM CONPLA_TCE");
        Conta(c.conta, "BEM");
        Lanc(1, c.conta, 5, "2019-03-01", "10.00", "0");
        auto g = Novo2019();
        ASSERT_TRUE(Roda(*g, {"BLP"}));
        EXPECT_EQ(Linhas("BLP2019.txt").value(0), "1001" + QLatin1String(c.tipo2019) + V("0,00") + V("10,00") +
                                                       "000001");
        auto g2020 = Novo2020Em2019();
        ASSERT_TRUE(Roda(*g2020, {"BLP"}));
        EXPECT_EQ(Linhas("BLP2019.txt").value(0).mid(4, 2), QLatin1String(c.tipo2020));
    }
}

// ---- BAC

// The council's run: the account it used carries the city hall's entries too.
TEST_F(Balanco2019Test, BacOfOneEntityCarriesTheEntriesOfEveryEntity) {
    Conta("111110100", "CAIXA", "F");
    Lanc(1, "111110100", 0, "2019-01-01", "1000.00", "0");
    Lanc(2, "111110100", 0, "2019-01-01", "70.00", "0");
    Lanc(2, "111110100", 5, "2019-03-01", "0", "20.00");
    auto g = Novo2019();
    ASSERT_TRUE(Roda(*g, {"BAC"}, QStringLiteral("2")));
    const QString l = Linhas("BAC2019.txt").value(0);
    ASSERT_EQ(l.size(), 261);
    EXPECT_EQ(l.left(2), "10");
    EXPECT_EQ(l.mid(2, 30), QStringLiteral("111110100").rightJustified(30, u'0'));
    EXPECT_EQ(l.mid(32, 1), "1");
    // opening 1000 + 70 D; ordinary credits 20,00; final 1050,00 D
    EXPECT_EQ(l.mid(133, 16), V15("1070,00") + "D");
    EXPECT_EQ(l.mid(149, 15), V15("0,00"));
    EXPECT_EQ(l.mid(164, 15), V15("20,00"));
    EXPECT_EQ(l.mid(239, 16), V15("1050,00") + "D");
}

// BAC's accounts are those the chosen entities' entries use and the chart holds: an account only the
// council (not chosen) uses gives no record, nor does the city hall's account missing from the chart;
// the account both use carries the council's entries too.
TEST_F(Balanco2019Test, BacWritesTheChartsAccountsOfTheChosenEntitysEntriesOnly) {
    Conta("111110100", "CAIXA", "F");
    Conta("111110200", "CAIXA DA CAMARA", "F");
    Lanc(1, "111110100", 5, "2019-03-01", "100.00", "0");
    Lanc(2, "111110100", 5, "2019-03-01", "15.00", "0");
    Lanc(2, "111110200", 5, "2019-03-01", "30.00", "0");
    Lanc(1, "111119900", 5, "2019-03-01", "50.00", "0");
    auto g = Novo2019();
    ASSERT_TRUE(Roda(*g, {"BAC"}));
    const QStringList l = Linhas("BAC2019.txt");
    ASSERT_EQ(l.size(), 2) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[0].mid(2, 30), QStringLiteral("111110100").rightJustified(30, u'0'));
    // ordinary debits 100 + 15, the final balance the same
    EXPECT_EQ(l[0].mid(149, 15), V15("115,00"));
    EXPECT_EQ(l[0].mid(239, 16), V15("115,00") + "D");
    EXPECT_EQ(l[1], Trailer(253, 2));
}

// A negative balance is written as its absolute value of nature "C"; a zero one is of nature "D".
TEST_F(Balanco2019Test, BacWritesANegativeBalanceAsCreditAndAZeroOneAsDebit) {
    Conta("111110100", "CAIXA", "F");
    Conta("218810101", "CONSIGNACOES", "F");
    // the cash opens at 300,00 credit and is brought to nothing by a debit of 300,00
    Lanc(1, "111110100", 0, "2019-01-01", "0", "300.00");
    Lanc(1, "111110100", 5, "2019-03-01", "300.00", "0");
    // the deposit has no opening and ends at 45,10 credit
    Lanc(1, "218810101", 5, "2019-04-01", "0", "45.10");
    auto g = Novo2019();
    ASSERT_TRUE(Roda(*g, {"BAC"}));
    const QStringList l = Linhas("BAC2019.txt");
    ASSERT_EQ(l.size(), 3) << l.join(u'\n').toStdString();
    const struct {
        const char *conta, *inicial, *natInicial, *final, *natFinal;
    } casos[] = {{"111110100", "300,00", "C", "0,00", "D"}, {"218810101", "0,00", "D", "45,10", "C"}};
    for (int i = 0; i < 2; ++i) {
        const auto &c = casos[i];
        SCOPED_TRACE(c.conta);
        ASSERT_EQ(l[i].size(), 261);
        EXPECT_EQ(l[i].mid(2, 30), QString::fromLatin1(c.conta).rightJustified(30, u'0'));
        EXPECT_EQ(l[i].mid(133, 16), V15(c.inicial) + QLatin1String(c.natInicial));
        EXPECT_EQ(l[i].mid(239, 16), V15(c.final) + QLatin1String(c.natFinal));
    }
}

// BAC's attribute and movements: an account of group 6 is of attribute "0", one of group 2 that is not
// financial of "2"; the ordinary movements leave out the entry kinds 0, 1, 2, 32, 33 and 34, the closing
// ones are the kinds above 30, so a kind 31 is in both; kind 2 counts in the final balance alone.
TEST_F(Balanco2019Test, BacTellsTheAttributeAndTheOrdinaryAndClosingMovementsByTheirKinds) {
    Conta("621100000", "RECEITA REALIZADA");
    Conta("211100000", "PESSOAL A PAGAR", "P");
    const struct {
        int ie;
        const char *debito, *credito;
    } lancamentos[] = {{0, "100.00", "0"}, {2, "10.00", "0"}, {5, "20.00", "0"},
                       {31, "0", "7.00"},   {32, "3.00", "0"},  {33, "0", "50.00"}};
    for (const auto &l : lancamentos)
        Lanc(1, "621100000", l.ie, l.ie <= 1 ? "2019-01-01" : "2019-12-31", l.debito, l.credito);
    Lanc(1, "211100000", 5, "2019-04-01", "0", "40.00");
    auto g = Novo2019();
    ASSERT_TRUE(Roda(*g, {"BAC"}));
    const QString z = V15("0,00");
    EXPECT_EQ(Linhas("BAC2019.txt"),
              QStringList({Reg({"10", QStringLiteral("211100000").rightJustified(30, u'0'), "2",
                                S("PESSOAL A PAGAR", 100), z, "D", z, V15("40,00"), z, z, z, z, V15("40,00"), "C",
                                "000001"}),
                           Reg({"10", QStringLiteral("621100000").rightJustified(30, u'0'), "0",
                                S("RECEITA REALIZADA", 100), V15("100,00"), "D", V15("20,00"), V15("7,00"), z, z,
                                V15("3,00"), V15("57,00"), V15("76,00"), "D", "000002"}),
                           Trailer(253, 3)}));
}

// ---- PPD

// The debt register and its movements of the year give PPD; the amounts stored on the debt and the
// older debt register DIVIDA, which disagree with them, are not read. The 2020 rules write the same file.
TEST_F(Balanco2019Test, PpdTakesTheDebtRegisterWithItsMovements) {
    Exec("UPDATE TABEMPRESA SET CODAUDESP = 1, COD_UNID = 3 WHERE EMPRESA = 1");
    Exec("DELETE FROM ZUVGO_DIC_DETALHE");
    Exec("DELETE FROM ZUVGO_DIC");
    // a debt of kind 04 (external) whose stored amounts of the year disagree with its movements
    Exec("INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, EMPRESA, DESCRICAO, TPLANCAMENTO, LEI, DTLEI, "
         "VLSALDOANT, VLCONTRATO, VLAMORTIZACAO, VLCANCELAMENTO, VLENCAMPACAO, VLATUALIZACAO, VLSALDOATUAL) "
         "VALUES (1, 11, 7, 1, 'PARCELAMENTO INSS', '04', 1234, '2015-03-10', 1000.00, 200.00, 999.00, "
         "888.00, "
         "777.00, 666.00, 555.00)");
    // amortisation 100,00 in March and 50,00 in July, a cancellation, a take-over and a correction
    const char *movimentos[][4] = {{"03", "01", "100.00"},
                                   {"07", "01", "50.00"},
                                   {"05", "02", "20.00"},
                                   {"09", "03", "30.00"},
                                   {"12", "04", "12.34"}};
    int pk = 100;
    for (const auto &m : movimentos)
        Exec(QStringLiteral("INSERT INTO ZUVGO_DIC_DETALHE (DB, PK_ZUVGO_DIC_DETALHE, CODDIC, FK_ZUVGO_DIC, "
                            "MESREF, TPDETALHE, VLRDETALHE) VALUES (1, %1, 7, 11, '%2', '%3', %4)")
                 .arg(++pk)
                 .arg(QLatin1String(m[0]), QLatin1String(m[1]), QLatin1String(m[2])));
    // a debt of kind 01 without movements, whose stored amortisation is not read
    Exec("INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, EMPRESA, DESCRICAO, TPLANCAMENTO, LEI, DTLEI, "
         "VLSALDOANT, VLCONTRATO, VLAMORTIZACAO, VLCANCELAMENTO, VLENCAMPACAO, VLATUALIZACAO, VLSALDOATUAL) "
         "VALUES (1, 12, 8, 1, 'OPERACAO DE CREDITO', '01', 77, '2018-06-01', 40.00, 10.00, 5.00, 0, 0, 0, "
         "45.00)");
    // the council's debt is not the city hall's
    Exec("INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, EMPRESA, DESCRICAO, TPLANCAMENTO, LEI, DTLEI, "
         "VLSALDOANT, VLCONTRATO) VALUES (1, 13, 9, 2, 'DIVIDA DA CAMARA', '01', 5, '2017-01-01', 70.00, 0)");
    Exec("INSERT INTO DIVIDA (DB, PKDIV, NDIV, EMPRESA, LEI, LEI_DATA, TIPO) "
         "VALUES (1, 1, '99', 1, '4321', '2016-01-01', 1)");
    Exec("INSERT INTO DIVIDA_PARCELA (DB, PKDIVPARC, PKDIV) VALUES (1, 1, 1)");
    Exec("INSERT INTO DIVIDA_PARCELA_MOV (DB, PKDIVPARC, TIPO_LAN, DTLAN, VALOR) VALUES (1, 1, 1, "
         "'2019-04-01', 300.00)");

    // organ 01, unit 03, 2019, the description in 200, the type, the law in 10 digits and its date, then
    // the previous balance, the contracted amount, amortisation, cancellation, take-over, correction and
    // the current balance (1000 + 200 - 150 - 20 + 30 + 12,34 = 1072,34), each V 16
    const QByteArray inss = "10"
                            "01"
                            "03"
                            "2019" +
                            QByteArray("PARCELAMENTO INSS").leftJustified(200, ' ') + "02" + "0000001234" +
                            "10032015" + "0000000001000,00" + "0000000000200,00" + "0000000000150,00" +
                            "0000000000020,00" + "0000000000030,00" + "0000000000012,34" +
                            "0000000001072,34" + "000002";
    const QByteArray credito = "10"
                               "01"
                               "03"
                               "2019" +
                               QByteArray("OPERACAO DE CREDITO").leftJustified(200, ' ') + "01" +
                               "0000000077" + "01062018" + "0000000000040,00" + "0000000000010,00" +
                               QByteArray("0000000000000,00").repeated(4) + "0000000000050,00" + "000001";
    // the debts by their description ("OPERACAO..." before "PARCELAMENTO..."), as the statement grouped by
    // the descriptive columns returns them
    const QByteArray esperado = credito + "\r\n" + inss + "\r\n" + "99" + QByteArray(340, ' ') + "000003\r\n";
    ASSERT_EQ(esperado.size(), 3 * (348 + 2));
    for (const bool de2020 : {false, true}) {
        SCOPED_TRACE(de2020 ? "2020 rules" : "2019 rules");
        QFile::remove(QDir(Pasta()).filePath("PPD2019.txt"));
        if (de2020) {
            auto g = Novo2020Em2019();
            ASSERT_TRUE(Roda(*g, {"PPD"}));
        } else {
            auto g = Novo2019();
            ASSERT_TRUE(Roda(*g, {"PPD"}));
        }
        EXPECT_EQ(Saida("PPD2019.txt"), esperado);
    }
}

// ---- the run

TEST_F(Balanco2019Test, UnderADebuggerNoToPfrWritesTheOtherSeventeenFiles) {
    DiarioDasDuasEntidades(2019);
    TContextoGeracao ctx = Contexto2019();
    ctx.EmDepuracao = true;
    TDmArqs_2019 g(ctx);
    dialogos->QueueAnswer(mrNo);
    g.Gera_arquivos(QStringLiteral("BALANÇO"), QStringLiteral("1"), Pasta(), QStringLiteral("12 - DEZEMBRO"), false,
                    false, std::nullopt);
    ASSERT_GE(dialogos->Count(), 1);
    EXPECT_EQ(dialogos->Registros().first().Text, "Deseja gerar o PFR?");
    const QStringList txt = QDir(Pasta()).entryList({QStringLiteral("*.txt")}, QDir::Files);
    EXPECT_EQ(txt.size(), 17) << txt.join(' ').toStdString();
    EXPECT_FALSE(txt.contains(QStringLiteral("PFR2019.txt")));
    EXPECT_TRUE(txt.contains(QStringLiteral("BLP2019.txt")));
}

} // namespace

namespace {

// APB of 2019, one record per asset: a movable of account 123110506 with a vehicle on 'G' is movable type
// 02 and fuel 02, the same on an account outside 1231105 type 05 and no fuel; a building of 1232 (not
// 1232101) has neither and is numbered by its work; a negative revaluation of the exercise is written
// without its sign, on top of the balance brought from the earlier year; an asset written off in an
// earlier year is left out, one written off in the exercise carries its write-off. The trailer counts its
// lines in ten digits.
TEST_F(Balanco2019Test, ApbTypesEachAssetAndWritesItsValuesOfTheExercise) {
    Bem(931, 1, "123110506", "2019-02-10", "500.00", "CAMINHAO");
    Bem(932, 1, "123110101", "2019-02-11", "300.00", "TRATOR");
    for (int bem : {931, 932})
        Exec(QStringLiteral("INSERT INTO VEICULO (DB, SEQUENCIA, PLACA, CODIGO_BEM_PAR, COMBUSTIVEL) VALUES (1, %1, "
                            "'ABC%1', %1, 'G')")
                 .arg(bem));
    Bem(933, 1, "123220101", "2019-03-01", "2000.00", "ESCOLA");
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODBEM) VALUES (1, 41, 41, '2018', 1, 933)");
    Bem(934, 1, "123110501", "2018-05-01", "700.00", "MESA");
    Mov(934, "123110501", "R", "-50.00", "2019-06-01");
    Bem(935, 1, "123110501", "2017-05-01", "300.00", "CADEIRA");
    Mov(935, "123110501", "B", "-300.00", "2018-06-01", "S");
    Bem(936, 1, "123110501", "2018-07-01", "400.00", "ARMARIO");
    Mov(936, "123110501", "B", "-400.00", "2019-06-01", "S");
    auto g = Novo2019();
    ASSERT_TRUE(Roda(*g, {"APB"}));
    const QStringList l = Linhas("APB2019.txt");
    ASSERT_EQ(l.size(), 6) << l.join(u'\n').toStdString();
    const QString z = V("0,00");
    // each record without its line number, by the asset's code
    QMap<QString, QString> registros;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(l[i].right(10), N(i + 1, 10));
        registros.insert(l[i].mid(216, 10).trimmed(), l[i].chopped(10));
    }
    auto bem = [&](const char *ano, const char *tipos, const char *descricao, const char *codigo,
                   const QString &saldoAnterior, const char *numero, const char *anoNumero, const QString &compra,
                   const QString &reavaliacao, const QString &alienacao, const QString &saldo) {
        return Reg({"10", "01", "01", ano, tipos, S(descricao, 200), S(codigo, 10), "00000001", saldoAnterior,
                    numero, anoNumero, compra, z, reavaliacao, alienacao, z, z, saldo});
    };
    QMap<QString, QString> esperados{
        {"931", bem("2019", "010202", "CAMINHAO", "931", z, "000931", "2019", V("500,00"), z, z, V("500,00"))},
        {"932", bem("2019", "010500", "TRATOR", "932", z, "000932", "2019", V("300,00"), z, z, V("300,00"))},
        {"933", bem("2019", "020000", "ESCOLA", "933", z, "000041", "2018", V("2000,00"), z, z, V("2000,00"))},
        {"934", bem("2018", "010304", "MESA", "934", V("700,00"), "000934", "2018", z, V("50,00"), z, V("650,00"))},
        {"936", bem("2018", "010304", "ARMARIO", "936", V("400,00"), "000936", "2018", z, z, V("400,00"), z)}};
    EXPECT_EQ(registros, esperados);
    EXPECT_EQ(l[5], "99" + Brancos(346) + "0000000006");
    EXPECT_EQ(Log(*g), QStringList());
}

// ROP of 2019: a work of the exercise numbered 12345 is reported (B.ROP.00001) on its record's line; a work
// of another year is not written.
TEST_F(Balanco2019Test, RopWritesTheWorksOfTheExerciseAndReportsALongNumber) {
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO, VALOR) VALUES "
         "(1, 1, 12345, '2019', 1, '01001', 'PONTE', 1500.00)");
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO, VALOR) VALUES "
         "(1, 2, 7, '2018', 1, '01001', 'ANTIGA', 10.00)");
    auto g = Novo2019();
    ASSERT_TRUE(Roda(*g, {"ROP"}));
    const QStringList l = Linhas("ROP2019.txt");
    ASSERT_EQ(l.size(), 2) << l.join(u'\n').toStdString();
    EXPECT_TRUE(l[0].startsWith("10" "01" "01" + S("PONTE", 200))) << l[0].toStdString();
    EXPECT_TRUE(l[0].endsWith("2019" + V("1500,00") + V("0,00") + V("0,00") + V("0,00") + V("1500,00") + "000001"));
    EXPECT_EQ(l[1], Trailer(277, 2));
    const QStringList log = Log(*g).filter(QStringLiteral("B.ROP"));
    EXPECT_EQ(log, QStringList({"B.ROP.00001|E|ROP2019.txt|1|No layout do ZUV - GO o código da obra possui somente 4 "
                                "caracteres.\rVerifique: Obra nº 12345"}));
}

// APC of 2019: the year of a row is the one before the exercise when it has a previous balance, else the
// exercise; the active debt 1125 is type 01, the long-term credits 1213 type 03.
TEST_F(Balanco2019Test, ApcTakesThePreviousYearOnlyForARowWithAPreviousBalance) {
    Conta("112510101", "DIVIDA ATIVA TRIBUTARIA", "P");
    Conta("121310101", "CREDITOS A LONGO PRAZO", "P");
    Lanc(1, "112510101", 0, "2019-01-01", "500.00", "0");
    Lanc(1, "112510101", 5, "2019-03-01", "100.00", "0");
    Lanc(1, "112510101", 4, "2019-04-01", "0", "30.00");
    Lanc(1, "121310101", 5, "2019-05-01", "80.00", "0");
    auto g = Novo2019();
    ASSERT_TRUE(Roda(*g, {"APC"}));
    QStringList l = Linhas("APC2019.txt");
    ASSERT_EQ(l.size(), 3) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[2], Trailer(288, 3));
    l.removeLast();
    for (QString &r : l)
        r.chop(6);
    l.sort();
    const QString z = V("0,00");
    EXPECT_EQ(l, QStringList({Reg({"10", "01", "01", "2018", S("DIVIDA ATIVA TRIBUTARIA", 200), "01", V("500,00"),
                                   V("100,00"), V("30,00"), z, z, V("570,00")}),
                              Reg({"10", "01", "01", "2019", S("CREDITOS A LONGO PRAZO", 200), "03", z, V("80,00"),
                                   z, z, z, V("80,00")})}));
}

} // namespace
