// The 2024 monthly bank and accounting-entry files: CTB reads every register account whatever the date
// it was opened and its court columns as stored, keeps the empty movements beside the balance carried
// over among the sources and reports every account without source rows; with 2025 it tells a discount by
// its document in capitals in the accounts and sources and takes January's registered balances and the
// body balances of every detail, of any entity (as 2026 does). ECL takes the unit of the first cost centre whose plate is
// not null; LNC writes a transfer's source group as stored. TRB, TFR and CVC are the 2025 writers under
// the 2024 file names.
#include "generation/year2024/Comparacao2024.h"
#include "generation/year2024/Fixture2024.h"

#include "foundation/data/ClientDataSet.h"
#include "generation/year2024/Escritores2024C.h"

namespace {

class Mensal2024CTest : public Teste2024Base {
protected:
    void SetUp() override {
        Teste2024Base::SetUp();
        Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
             "VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2)");
    }
    void Conta(int pk, const QString &conta, const QVariantMap &extra = {}) {
        ContaBancaria(pk, conta, 2024, extra);
    }
    void Detalhe(int pk, int descon, const QString &conta, int contad, const QString &numero,
                 const QVariantMap &extra = {}) {
        DetalheContaBancaria(pk, descon, conta, contad, numero, extra);
    }
    void Movimento(int reg, int detalhe, const QDate &data, const QString &credi, const QString &debit,
                   const QVariantMap &extra = {}) {
        Insere("ORDCAI", {{"DB", 1}, {"REG", reg}, {"FK_DESCON_DETALHE", detalhe}, {"DTLAN", data}}, extra,
               {{"CREDI", credi}, {"DEBIT", debit}});
    }
    void Transf(int pk, int origem, int destino, const QDate &data, const QString &valor) {
        Insere("TRANSFERENCIA",
               {{"DB", 1},
                {"PK_TRANSFERENCIA", pk},
                {"NTRANSF", pk},
                {"DTLAN", data},
                {"FK_FK_TRANSFERENCIA_CONTADORIG", origem},
                {"FK_FK_TRANSFERENCIA_CONTADDEST", destino}},
               {}, {{"VALOR", valor}});
    }
};

const QString kConta = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01";
const QString kZero = QStringLiteral("0000000000,00");

// ---------------------------------------------------------------- CTB

TEST_F(Mensal2024CTest, CtbListsAnAccountRegisteredAfterTheMonthsEnd) {
    // the register account is dated in April, its detail moved in March
    Conta(10, "10", {{"DTLAN", QDate(2024, 4, 10)}});
    Detalhe(101, 10, "10", 1, "12345");
    Movimento(1, 101, QDate(2024, 3, 10), "300", "0");
    auto g = Novo2024();
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
    EXPECT_EQ(
        Saida("CTB0324.txt"),
        Arquivo({
            Reg({"10", kConta, kZero, "0000000300,00", kZero, "0000000300,00", Brancos(10), "000001"}),
            Reg({"11", kConta, "100000", kZero, "0000000300,00", kZero, "00000000000300,00", "000002"}),
            Reg({"90", "01", "02", kZero, kZero, kZero, kZero, "0000000300,00", kZero, Brancos(6), "000003"}),
            Reg({"91", "01", "02", "100000", kZero, kZero, kZero, kZero, "0000000300,00", kZero, "000004"}),
            Trailer(88, 5),
        }));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

TEST_F(Mensal2024CTest, CtbKeepsAnEmptyMovementBesideTheBalanceCarriedOverAmongTheSources) {
    Conta(10, "10");
    Detalhe(101, 10, "10", 1, "12345");
    Movimento(1, 101, QDate(2024, 3, 10), "100", "0");
    // a second source of the same court account whose only line is an empty carried-over balance
    Detalhe(102, 10, "10", 2, "12345", {{"FONCODIGO", "50"}});
    Movimento(2, 102, QDate(2024, 1, 1), "0", "0",
              {{"NOME", "Saldo de Balanco"}, {"CONTA", "10"}, {"CONTAD", 2}});
    auto g = Novo2024();
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
    const QStringList l = Linhas("CTB0324.txt");
    ASSERT_GE(l.size(), 3);
    EXPECT_EQ(l[0],
              Reg({"10", kConta, kZero, "0000000100,00", kZero, "0000000100,00", Brancos(10), "000001"}));
    EXPECT_EQ(l[1],
              Reg({"11", kConta, "100000", kZero, "0000000100,00", kZero, "00000000000100,00", "000002"}));
    // 2025 leaves this source out
    EXPECT_EQ(l[2], Reg({"11", kConta, "150000", kZero, kZero, kZero, "00000000000000,00", "000003"}));
    EXPECT_TRUE(l[3].startsWith(QStringLiteral("90")));
}

// Court account numbers stored with a trailing blank: 2024 reads the accounts as stored, so each finds
// its sources; trimmed (as 2025 reads them) they find none, and the 2024 rule reports every such account,
// the one that never moved too.
TEST_F(Mensal2024CTest, CtbAccountsAsStoredFindTheirSourcesAndTrimmedOnesAreReported) {
    Conta(10, "10");
    Detalhe(101, 10, "10", 1, "12345 ");
    Movimento(1, 101, QDate(2024, 3, 10), "10", "0");
    Conta(20, "20");
    Detalhe(201, 20, "20", 1, "777 ");
    Movimento(2, 201, QDate(2024, 3, 10), "0", "0");
    const QString conta777 = QStringLiteral("01") + "02" + "001" + "0012" + "000000000777" + "1" + "01";
    const QString dez = QStringLiteral("0000000010,00");
    const QString problema =
        QStringLiteral("Campos TCE inconsistente - Detalhamento da Conta Bancária  - ORGAO: 1, UNIDADE: 2, "
                       "BANCO: 1, AGENCIA: 0012, CONTA: %1, DVCONTA: 1,TIPOCONTA: 01");
    const QString semFontes10 = "M.CTB.00XX|E|CTB0324.txt|2|" + problema.arg("12345");
    const QString semFontes20 = "M.CTB.00XX|E|CTB0324.txt|3|" + problema.arg("777");
    TOpcoesCTB aparadas = OpcoesCTB2024();
    aparadas.ContasAparadas = true;
    TOpcoesCTB aparadasComValores = aparadas;
    aparadasComValores.InconsistenciaSoComValores = true;
    const struct {
        const char *nome;
        TOpcoesCTB opcoes;
        QStringList inicio, log;
    } casos[] = {
        {"2024",
         OpcoesCTB2024(),
         {Reg({"10", kConta, kZero, dez, kZero, dez, Brancos(10), "000001"}),
          Reg({"11", kConta, "100000", kZero, dez, kZero, "00000000000010,00", "000002"}),
          Reg({"10", conta777, kZero, kZero, kZero, kZero, Brancos(10), "000003"}),
          Reg({"11", conta777, "100000", kZero, kZero, kZero, "00000000000000,00", "000004"})},
         {}},
        {"trimmed, every account reported",
         aparadas,
         {Reg({"10", kConta, kZero, dez, kZero, dez, Brancos(10), "000001"}),
          Reg({"10", conta777, kZero, kZero, kZero, kZero, Brancos(10), "000002"})},
         {semFontes10, semFontes20}},
        {"trimmed, only accounts with figures reported",
         aparadasComValores,
         {Reg({"10", kConta, kZero, dez, kZero, dez, Brancos(10), "000001"}),
          Reg({"10", conta777, kZero, kZero, kZero, kZero, Brancos(10), "000002"})},
         {semFontes10}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        auto g = Novo2024();
        TDmArqs_2024 *p = g.get();
        const TOpcoesCTB opcoes = c.opcoes;
        g->RegistraEscritor(TiposGeracao::Mensal, QStringLiteral("CTB"),
                            [p, opcoes](const QString &mes) { GeraMensalCTB(*p, mes, opcoes); });
        ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
        const QStringList l = Linhas("CTB0324.txt");
        ASSERT_GT(l.size(), c.inicio.size());
        EXPECT_EQ(l.mid(0, c.inicio.size()), c.inicio);
        EXPECT_TRUE(l[c.inicio.size()].startsWith(QStringLiteral("90")));
        EXPECT_EQ(Log(*g), c.log);
    }
}

TEST_F(Mensal2024CTest, CtbTransferWithinOneSourceCountsForTheSourcesWhenADetailIsClosed) {
    // Two details of the same court account and source, the second closed on the date given. Closed
    // before the month's last day, it is not listed and the open detail's exit of the transfer enters
    // its source's figures; open at the last day (closed that very day, or not at all), the transfer
    // stays out of the sources as it does out of the account.
    const struct {
        const char *nome;
        QVariant encerramento;
        const char *saida, *saldo;
    } casos[] = {{"closed on 20 March", QDate(2024, 3, 20), "0000000080,00", "00000000000420,00"},
                 {"closed on 31 March", QDate(2024, 3, 31), "0000000000,00", "00000000000500,00"},
                 {"not closed", QVariant(), "0000000000,00", "00000000000500,00"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        for (const char *t : {"ORDCAI", "TRANSFERENCIA", "DESCON_DETALHE", "DESCON"})
            Exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        Conta(10, "10");
        Detalhe(101, 10, "10", 1, "12345");
        Detalhe(102, 10, "10", 2, "12345", {{"DATA_ENCERRA", c.encerramento}});
        Movimento(1, 101, QDate(2024, 1, 1), "500", "0");
        Transf(1, 101, 102, QDate(2024, 3, 5), "80");
        Movimento(2, 101, QDate(2024, 3, 5), "0", "80", {{"FK_TRANSFERENCIA", 1}});
        Movimento(3, 102, QDate(2024, 3, 5), "80", "0", {{"FK_TRANSFERENCIA", 1}});
        auto g = Novo2024();
        ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
        const QStringList l = Linhas("CTB0324.txt");
        ASSERT_GE(l.size(), 3);
        // the account leaves the transfer out in every case
        EXPECT_EQ(l[0],
                  Reg({"10", kConta, "0000000500,00", kZero, kZero, "0000000500,00", Brancos(10), "000001"}));
        EXPECT_EQ(l[1], Reg({"11", kConta, "100000", "0000000500,00", kZero, QLatin1String(c.saida),
                             QLatin1String(c.saldo), "000002"}));
        EXPECT_TRUE(l[2].startsWith(QStringLiteral("90"))) << l[2].toStdString();
    }
}

// The bank-account files of 2026, 2025 and 2024 over the same rows (dated in each exercise): each test
// takes the exercise's database afresh.
class Ctb2025e2024Test : public Mensal2024CTest {
protected:
    std::unique_ptr<TDmArqs_2026> Exercicio(int ano) {
        for (const char *t : {"ORDCAI", "DESCON_DETALHE", "DESCON"})
            Exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        Exec("DELETE FROM TABEMPRESA WHERE EMPRESA = 2");
        Exec(QStringLiteral("UPDATE CADCLI SET MEXER = '%1'").arg(ano));
        TContextoGeracao ctx;
        ctx.Conexao = conn.get();
        ctx.Progresso = &progresso;
        ctx.Hoje = [ano] { return QDate(ano, 3, 15); };
        if (ano == 2026)
            return std::make_unique<TDmArqs_2026>(ctx);
        if (ano == 2025)
            return std::make_unique<TDmArqs_2025>(ctx);
        return std::make_unique<TDmArqs_2024>(ctx);
    }
    // March of `ano` for one account: 300 in, and 50 in on a movement with the columns `segundo`.
    std::unique_ptr<TDmArqs_2026> CtbDeMarco(int ano, const QVariantMap &segundo) {
        auto g = Exercicio(ano);
        ContaBancaria(10, "10", ano);
        Detalhe(101, 10, "10", 1, "12345");
        Movimento(1, 101, QDate(ano, 3, 10), "300", "0");
        Movimento(2, 101, QDate(ano, 3, 11), "50", "0", segundo);
        EXPECT_TRUE(GeraMensal(*g, {"CTB"}));
        return g;
    }
    // That file: the account and its source with `conta` in and at the month's end, the body's and unit's
    // bank balance `unidade`.
    QByteArray CtbDeMarcoEsperado(const QString &conta, const QString &unidade) {
        return Arquivo({
            Reg({"10", kConta, kZero, conta, kZero, conta, Brancos(10), "000001"}),
            Reg({"11", kConta, "100000", kZero, conta, kZero, QStringLiteral("0000") + conta, "000002"}),
            Reg({"90", "01", "02", kZero, kZero, kZero, kZero, unidade, kZero, Brancos(6), "000003"}),
            Reg({"91", "01", "02", "100000", kZero, kZero, kZero, kZero, unidade, kZero, "000004"}),
            Trailer(88, 5),
        });
    }
};

// The cash book's discounts are told by their document read in capitals in the accounts and their sources
// ("desconto" too), as written in the balances of the bodies and units; 2026 reads the document as
// written everywhere.
TEST_F(Ctb2025e2024Test, ADiscountWrittenInSmallLettersStaysOutOfTheAccountAndItsSourcesOnly) {
    for (const int ano : {2026, 2025, 2024}) {
        SCOPED_TRACE(ano);
        auto g = CtbDeMarco(ano, {{"CHEQN", "desconto 7"}});
        // "10" and "11": only the 300 enter (2026: the 350); "90" and "91": the month's bank balance is 350
        const QString trezentos =
            ano == 2026 ? QStringLiteral("0000000350,00") : QStringLiteral("0000000300,00");
        const QString trezentosECinquenta = QStringLiteral("0000000350,00");
        EXPECT_EQ(Saida(QStringLiteral("CTB03%1.txt").arg(ano % 100)),
                  CtbDeMarcoEsperado(trezentos, trezentosECinquenta));
        EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
    }
}

// A detail whose binding group is no number is of no detail group (500 and above): it keeps its place
// among the sources of its account and of its body and unit, and the file is written. Its source is the
// group 1, the code 869 as "00" and the binding group as stored, of which the field keeps the digits.
TEST_F(Ctb2025e2024Test, ABindingGroupThatIsNoNumberIsNoDetailGroup) {
    const struct {
        const char *grupo, *fonte;
    } casos[] = {{"S/N", "000100"}, {"12A", "010012"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.grupo);
        auto g = Exercicio(2024);
        ContaBancaria(10, "10", 2024);
        Detalhe(101, 10, "10", 1, "12345", {{"VINGRUPO", c.grupo}});
        Movimento(1, 101, QDate(2024, 3, 10), "300", "0");
        ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
        const QString v = QStringLiteral("0000000300,00");
        EXPECT_EQ(Saida("CTB0324.txt"),
                  Arquivo({
                      Reg({"10", kConta, kZero, v, kZero, v, Brancos(10), "000001"}),
                      Reg({"11", kConta, QLatin1String(c.fonte), kZero, v, kZero, QStringLiteral("0000") + v,
                           "000002"}),
                      Reg({"90", "01", "02", kZero, kZero, kZero, kZero, v, kZero, Brancos(6), "000003"}),
                      Reg({"91", "01", "02", QLatin1String(c.fonte), kZero, kZero, kZero, kZero, v, kZero,
                           "000004"}),
                      Trailer(88, 5),
                  }));
        EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
    }
}

// A revenue deduction named in small letters: 2026 tells it by the name as written in the accounts and
// their sources (so it enters them) and by the name in capitals in the balances of the bodies and units
// (so it stays out of them); 2025 and 2024 read the name in capitals everywhere.
TEST_F(Ctb2025e2024Test, ADeductionNamedInSmallLettersStaysOutOfTheBodyBalancesAndIn2026EntersTheAccount) {
    for (const int ano : {2026, 2025, 2024}) {
        SCOPED_TRACE(ano);
        auto g = CtbDeMarco(ano, {{"NOME", "receita descontada de ISS"}});
        // "10" and "11": the 350 in 2026, only the 300 before; "90" and "91": the month's bank balance is 300
        const QString conta = ano == 2026 ? QStringLiteral("0000000350,00") : QStringLiteral("0000000300,00");
        EXPECT_EQ(Saida(QStringLiteral("CTB03%1.txt").arg(ano % 100)),
                  CtbDeMarcoEsperado(conta, QStringLiteral("0000000300,00")));
        EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
    }
}

// The council (entity 2) holds a detail of the same court account and source as the city hall's, in an
// account registered in April: the city hall's January opens with both registered balances, and its body
// and unit carry both balances brought from the exercise before; the council's entries are not the city
// hall's account's.
TEST_F(Ctb2025e2024Test, JanuaryAndTheBodyBalancesTakeEveryDetailOfTheCourtAccountOfAnyEntity) {
    for (const int ano : {2026, 2025, 2024}) {
        SCOPED_TRACE(ano);
        auto g = Exercicio(ano);
        Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA', 2, 2)");
        ContaBancaria(10, "10", ano);
        Detalhe(101, 10, "10", 1, "12345", {{"FONGRUPO", "2"}, {"SALDOINICIAL", 100}});
        Movimento(1, 101, QDate(ano, 1, 1), "100", "0");
        ContaBancaria(20, "20", ano, {{"EMPRESA", 2}, {"DTLAN", QDate(ano, 4, 1)}});
        Detalhe(201, 20, "20", 1, "12345", {{"FONGRUPO", "2"}, {"SALDOINICIAL", 40}});
        Movimento(2, 201, QDate(ano, 1, 1), "40", "0");
        ASSERT_TRUE(GeraMensal(*g, {"CTB"}, QStringLiteral("01 - JANEIRO")));
        // opening 100 + 40; the entry of 1 January is neither an inflow nor an outflow; the account's
        // closing balance is its own entries' 100
        const QString cem = QStringLiteral("0000000100,00");
        const QString centoEQuarenta = QStringLiteral("0000000140,00");
        EXPECT_EQ(Saida(QStringLiteral("CTB01%1.txt").arg(ano % 100)),
                  Arquivo({
                      Reg({"10", kConta, centoEQuarenta, kZero, kZero, cem, Brancos(10), "000001"}),
                      Reg({"11", kConta, "200000", centoEQuarenta, kZero, kZero, "00000000000100,00", "000002"}),
                      Reg({"90", "01", "02", kZero, centoEQuarenta, kZero, kZero, centoEQuarenta, kZero,
                           Brancos(6), "000003"}),
                      Reg({"91", "01", "02", "200000", kZero, centoEQuarenta, kZero, kZero, centoEQuarenta, kZero,
                           "000004"}),
                      Trailer(88, 5),
                  }));
        EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
    }
}

// A detail whose court bank, agency, check digit or type is missing (the repair, which runs only while
// a detail lacks its court number, has not filled it) still reports the money it moved: its court account
// is written as it stands, zeros or a blank in the missing column, with the month's own figures, never
// as an account of zero balances. A missing type puts it in none of the body's cash, bank or investment
// balances.
TEST_F(Ctb2025e2024Test, ADetailMissingACourtColumnStillReportsItsMovements) {
    // the column left null, and the court account's bank, agency, check digit and type as written
    const struct {
        const char *coluna, *banco, *agencia, *dv, *tipo;
        bool noBanco;
    } casos[] = {
        {"BANCO_TCE", "000", "0012", "1", "01", true},
        {"AGENCIA_TCE", "001", "0000", "1", "01", true},
        {"DVCONTA_TCE", "001", "0012", " ", "01", true},
        {"TIPOCONTA_TCE", "001", "0012", "1", "00", false},
    };
    for (const int ano : {2026, 2025}) {
        for (const auto &c : casos) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(ano).arg(QLatin1String(c.coluna)).toStdString());
            auto g = Exercicio(ano);
            ContaBancaria(10, "10", ano);
            Detalhe(101, 10, "10", 1, "12345",
                    {{QLatin1String(c.coluna), QVariant(QMetaType(QMetaType::QString))}});
            Movimento(1, 101, QDate(ano, 2, 10), "200", "0");
            Movimento(2, 101, QDate(ano, 3, 10), "300", "0");
            Movimento(3, 101, QDate(ano, 3, 12), "0", "50");
            ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
            // opening 200, in 300, out 50, closing 450
            const QString conta = QStringLiteral("0102") + QLatin1String(c.banco) + QLatin1String(c.agencia) +
                                  "000000012345" + QLatin1String(c.dv) + QLatin1String(c.tipo);
            const QString fim = QStringLiteral("0000000450,00");
            const QString banco = c.noBanco ? fim : kZero;
            EXPECT_EQ(
                Saida(QStringLiteral("CTB03%1.txt").arg(ano % 100)),
                Arquivo({
                    Reg({"10", conta, "0000000200,00", "0000000300,00", "0000000050,00", fim, Brancos(10),
                         "000001"}),
                    Reg({"11", conta, "100000", "0000000200,00", "0000000300,00", "0000000050,00",
                         "00000000000450,00", "000002"}),
                    Reg({"90", "01", "02", kZero, kZero, kZero, kZero, banco, kZero, Brancos(6), "000003"}),
                    Reg({"91", "01", "02", "100000", kZero, kZero, kZero, kZero, banco, kZero, "000004"}),
                    Trailer(88, 5),
                }));
            EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
        }
    }
}

// A movement of no amount beside the balance carried over ("Saldo de Balanco" on the same account and
// sub-account) is no movement of its source: a source whose only line it is gets no record "11", while
// its body's source balances still list it, at zero (2024 keeps such a source among the "11").
TEST_F(Ctb2025e2024Test, ASourceWhoseOnlyLineIsAnEmptyCarriedBalanceHasNoSourceRecord) {
    for (const int ano : {2026, 2025}) {
        SCOPED_TRACE(ano);
        auto g = Exercicio(ano);
        ContaBancaria(10, "10", ano);
        Detalhe(101, 10, "10", 1, "12345");
        Movimento(1, 101, QDate(ano, 3, 10), "100", "0");
        Detalhe(102, 10, "10", 2, "12345", {{"FONCODIGO", "50"}});
        Movimento(2, 102, QDate(ano, 1, 1), "0", "0",
                  {{"NOME", "Saldo de Balanco"}, {"CONTA", "10"}, {"CONTAD", 2}});
        ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
        const QString cem = QStringLiteral("0000000100,00");
        EXPECT_EQ(Saida(QStringLiteral("CTB03%1.txt").arg(ano % 100)),
                  Arquivo({
                      Reg({"10", kConta, kZero, cem, kZero, cem, Brancos(10), "000001"}),
                      Reg({"11", kConta, "100000", kZero, cem, kZero, "00000000000100,00", "000002"}),
                      Reg({"90", "01", "02", kZero, kZero, kZero, kZero, cem, kZero, Brancos(6), "000003"}),
                      Reg({"91", "01", "02", "100000", kZero, kZero, kZero, kZero, cem, kZero, "000004"}),
                      Reg({"91", "01", "02", "150000", kZero, kZero, kZero, kZero, kZero, kZero, "000005"}),
                      Trailer(88, 6),
                  }));
        EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
    }
}

// A transfer between two sources of one court account is no transfer within a source: it is the exit of
// the one source and the entry of the other, and both in the account's record "10", whose balances it
// leaves as they were.
TEST_F(Ctb2025e2024Test, ATransferBetweenTwoSourcesOfOneAccountIsAnExitOfOneAndAnEntryOfTheOther) {
    for (const int ano : {2026, 2025}) {
        SCOPED_TRACE(ano);
        auto g = Exercicio(ano);
        Exec("DELETE FROM TRANSFERENCIA");
        ContaBancaria(10, "10", ano);
        Detalhe(101, 10, "10", 1, "12345");
        Detalhe(102, 10, "10", 2, "12345", {{"FONCODIGO", "50"}});
        Movimento(1, 101, QDate(ano, 1, 1), "500", "0");
        Transf(1, 101, 102, QDate(ano, 3, 5), "80");
        Movimento(2, 101, QDate(ano, 3, 5), "0", "80", {{"FK_TRANSFERENCIA", 1}});
        Movimento(3, 102, QDate(ano, 3, 5), "80", "0", {{"FK_TRANSFERENCIA", 1}});
        ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
        const QString quinhentos = QStringLiteral("0000000500,00"), oitenta = QStringLiteral("0000000080,00");
        EXPECT_EQ(
            Saida(QStringLiteral("CTB03%1.txt").arg(ano % 100)),
            Arquivo({
                Reg({"10", kConta, quinhentos, oitenta, oitenta, quinhentos, Brancos(10), "000001"}),
                Reg({"11", kConta, "100000", quinhentos, kZero, oitenta, "00000000000420,00", "000002"}),
                Reg({"11", kConta, "150000", kZero, oitenta, kZero, "00000000000080,00", "000003"}),
                Reg({"90", "01", "02", kZero, quinhentos, kZero, kZero, quinhentos, kZero, Brancos(6),
                     "000004"}),
                Reg({"91", "01", "02", "100000", kZero, quinhentos, kZero, kZero, "0000000420,00", kZero,
                     "000005"}),
                Reg({"91", "01", "02", "150000", kZero, kZero, kZero, kZero, oitenta, kZero, "000006"}),
                Trailer(88, 7),
            }));
        EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
    }
}

// 2025: a detail closed before the month's last day is no account of the month, though it moved in it;
// its money still counts in its body's and unit's balances, which ask no closing date. Closed on the
// last day itself it is still listed.
TEST_F(Ctb2025e2024Test, ADetailClosedBeforeTheMonthsEndIsNoAccountButCountsInTheBodyBalances) {
    const QString trezentos = QStringLiteral("0000000300,00");
    const QString corpo[] = {
        Reg({"90", "01", "02", kZero, kZero, kZero, kZero, trezentos, kZero, Brancos(6)}),
        Reg({"91", "01", "02", "100000", kZero, kZero, kZero, kZero, trezentos, kZero}),
    };
    const struct {
        QDate encerramento;
        bool listada;
    } casos[] = {{QDate(2025, 3, 20), false}, {QDate(2025, 3, 31), true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.encerramento.toString(Qt::ISODate).toStdString());
        auto g = Exercicio(2025);
        ContaBancaria(10, "10", 2025);
        Detalhe(101, 10, "10", 1, "12345", {{"DATA_ENCERRA", c.encerramento}});
        Movimento(1, 101, QDate(2025, 3, 10), "300", "0");
        ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
        QStringList esperado;
        if (c.listada)
            esperado << Reg({"10", kConta, kZero, trezentos, kZero, trezentos, Brancos(10)})
                     << Reg({"11", kConta, "100000", kZero, trezentos, kZero, QStringLiteral("0000") + trezentos});
        esperado << corpo[0] << corpo[1];
        QStringList l = Linhas("CTB0325.txt");
        ASSERT_EQ(l.size(), esperado.size() + 1) << l.join("\n").toStdString();
        EXPECT_EQ(l.last(), Trailer(88, l.size()));
        l.removeLast();
        for (QString &r : l)
            r.chop(6);
        EXPECT_EQ(l, esperado);
        EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
    }
}

// 2025: the court check digit is written with its "-1" taken out ("-1", a digit not given, is one blank),
// though the detail is matched by the digit as stored; a source of group 1, code 869 and binding group
// 100 is 1, 00 and 100.
TEST_F(Ctb2025e2024Test, TheCheckDigitLosesItsMinusOneAndTheSourceJoinsGroupCode00AndBinding) {
    const QString trezentos = QStringLiteral("0000000300,00");
    const struct {
        const char *armazenado, *escrito;
    } casos[] = {{"-1", " "}, {"7", "7"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.armazenado);
        auto g = Exercicio(2025);
        ContaBancaria(10, "10", 2025);
        Detalhe(101, 10, "10", 1, "12345", {{"DVCONTA_TCE", QLatin1String(c.armazenado)}, {"VINGRUPO", "100"}});
        Movimento(1, 101, QDate(2025, 3, 10), "300", "0");
        ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
        const QString conta =
            QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + QLatin1String(c.escrito) + "01";
        EXPECT_EQ(Saida("CTB0325.txt"),
                  Arquivo({
                      Reg({"10", conta, kZero, trezentos, kZero, trezentos, Brancos(10), "000001"}),
                      Reg({"11", conta, "100100", kZero, trezentos, kZero, QStringLiteral("0000") + trezentos,
                           "000002"}),
                      Reg({"90", "01", "02", kZero, kZero, kZero, kZero, trezentos, kZero, Brancos(6), "000003"}),
                      Reg({"91", "01", "02", "100100", kZero, kZero, kZero, kZero, trezentos, kZero, "000004"}),
                      Trailer(88, 5),
                  }));
        for (const QString &l : Linhas("CTB0325.txt"))
            EXPECT_EQ(l.size(), 96);
        EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
    }
}

// A source group stored with a leading zero or blank is the group it holds, in the account's sources as in
// its body's and unit's: group 1, code 869 as "00" and binding group 000 is 100000 in "11" and "91" alike
// (the stored text joined would be 0100000, cut to 010000).
TEST_F(Ctb2025e2024Test, ASourceGroupStoredWithALeadingZeroIsTheSameSourceInTheAccountAndTheUnit) {
    const QString trezentos = QStringLiteral("0000000300,00");
    const char *const grupos[] = {"01", " 1", "001"};
    for (const int ano : {2026, 2025, 2024}) {
        for (const char *grupo : grupos) {
            SCOPED_TRACE(QStringLiteral("%1 [%2]").arg(ano).arg(QLatin1String(grupo)).toStdString());
            auto g = Exercicio(ano);
            ContaBancaria(10, "10", ano);
            Detalhe(101, 10, "10", 1, "12345", {{"FONGRUPO", QLatin1String(grupo)}});
            Movimento(1, 101, QDate(ano, 3, 10), "300", "0");
            ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
            EXPECT_EQ(Saida(QStringLiteral("CTB03%1.txt").arg(ano % 100)),
                      Arquivo({
                          Reg({"10", kConta, kZero, trezentos, kZero, trezentos, Brancos(10), "000001"}),
                          Reg({"11", kConta, "100000", kZero, trezentos, kZero, QStringLiteral("0000") + trezentos,
                               "000002"}),
                          Reg({"90", "01", "02", kZero, kZero, kZero, kZero, trezentos, kZero, Brancos(6),
                               "000003"}),
                          Reg({"91", "01", "02", "100000", kZero, kZero, kZero, kZero, trezentos, kZero,
                               "000004"}),
                          Trailer(88, 5),
                      }));
        }
    }
}

// 2025, March: an account whose entries before the month net -100 opens negative and, with 30 in, closes
// at -70; each balance below zero is told, those of the account under its "10", those of its source under
// its "11"; outside January an opening balance of a source other than group 2 is no error.
TEST_F(Ctb2025e2024Test, NegativeOpeningAndClosingBalancesOfAnAccountAndItsSourceAreTold) {
    auto g = Exercicio(2025);
    ContaBancaria(10, "10", 2025);
    Detalhe(101, 10, "10", 1, "12345");
    Movimento(1, 101, QDate(2025, 2, 10), "0", "100");
    Movimento(2, 101, QDate(2025, 3, 10), "30", "0");
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
    const QString trinta = QStringLiteral("0000000030,00"), menos70 = QStringLiteral("-000000070,00");
    EXPECT_EQ(Saida("CTB0325.txt"),
              Arquivo({
                  Reg({"10", kConta, "-000000100,00", trinta, kZero, menos70, Brancos(10), "000001"}),
                  Reg({"11", kConta, "100000", "-000000100,00", trinta, kZero, "-0000000000070,00", "000002"}),
                  Reg({"90", "01", "02", kZero, kZero, kZero, kZero, menos70, kZero, Brancos(6), "000003"}),
                  Reg({"91", "01", "02", "100000", kZero, kZero, kZero, kZero, menos70, kZero, "000004"}),
                  Trailer(88, 5),
              }));
    const QString arq = QStringLiteral("|E|CTB0325.txt|");
    const QString fonte = QStringLiteral("12345-1 fonte: 1.00.000");
    EXPECT_EQ(Log(*g),
              QStringList({"M.CTB.0005" + arq +
                               "1|Campo \"Saldo Inicial\" não pode ser negativo/vazio para a Conta Bancária 12345-1",
                           "M.CTB.0006" + arq +
                               "1|Campo \"Saldo Final\" não pode ser negativo/vazio para a Conta Bancária 12345-1",
                           "M.CTB.0008" + arq + "2|Saldo Inicial não pode ser negativo - Conta Bancária " + fonte,
                           "M.CTB.0009" + arq + "2|Saldo Final não pode ser negativo - Conta Bancária " + fonte}));
}

// Two register accounts opened on 10 April, after March's last day, whose details moved in March: account
// 30 (court account 555) in the body and unit of account 10, account 40 (court account 777) alone in unit 3.
// 2026 and 2025 list neither as an account, nor unit 3 among the bodies and units, while the balances of
// body 01, unit 02 (listed for account 10) sum every detail of that body and unit, account 30's 40 too;
// 2024 reads every register account whatever the day it was opened.
TEST_F(Ctb2025e2024Test, AnAccountOpenedAfterTheMonthIsNoAccountYetItsMoneyCountsInItsUnitsBalances) {
    const QString trezentos = QStringLiteral("0000000300,00"), quarenta = QStringLiteral("0000000040,00"),
                  vinteCinco = QStringLiteral("0000000025,00"), soma = QStringLiteral("0000000340,00");
    const QString conta555 = QStringLiteral("01") + "02" + "001" + "0012" + "000000000555" + "1" + "01";
    const QString conta777 = QStringLiteral("01") + "03" + "001" + "0012" + "000000000777" + "1" + "01";
    for (const int ano : {2026, 2025, 2024}) {
        SCOPED_TRACE(ano);
        auto g = Exercicio(ano);
        ContaBancaria(10, "10", ano);
        Detalhe(101, 10, "10", 1, "12345");
        Movimento(1, 101, QDate(ano, 3, 10), "300", "0");
        ContaBancaria(30, "30", ano, {{"DTLAN", QDate(ano, 4, 10)}});
        Detalhe(301, 30, "30", 1, "555");
        Movimento(2, 301, QDate(ano, 3, 12), "40", "0");
        ContaBancaria(40, "40", ano, {{"DTLAN", QDate(ano, 4, 10)}});
        Detalhe(401, 40, "40", 1, "777", {{"UNIDADE_TCE", "3"}});
        Movimento(3, 401, QDate(ano, 3, 14), "25", "0");
        ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
        QStringList esperado;
        esperado << Reg({"10", kConta, kZero, trezentos, kZero, trezentos, Brancos(10)})
                 << Reg({"11", kConta, "100000", kZero, trezentos, kZero, QStringLiteral("0000") + trezentos});
        if (ano == 2024)
            esperado << Reg({"10", conta555, kZero, quarenta, kZero, quarenta, Brancos(10)})
                     << Reg({"11", conta555, "100000", kZero, quarenta, kZero, QStringLiteral("0000") + quarenta})
                     << Reg({"10", conta777, kZero, vinteCinco, kZero, vinteCinco, Brancos(10)})
                     << Reg({"11", conta777, "100000", kZero, vinteCinco, kZero,
                             QStringLiteral("0000") + vinteCinco});
        esperado << Reg({"90", "01", "02", kZero, kZero, kZero, kZero, soma, kZero, Brancos(6)})
                 << Reg({"91", "01", "02", "100000", kZero, kZero, kZero, kZero, soma, kZero});
        if (ano == 2024)
            esperado << Reg({"90", "01", "03", kZero, kZero, kZero, kZero, vinteCinco, kZero, Brancos(6)})
                     << Reg({"91", "01", "03", "100000", kZero, kZero, kZero, kZero, vinteCinco, kZero});
        QStringList l = Linhas(QStringLiteral("CTB03%1.txt").arg(ano % 100));
        ASSERT_EQ(l.size(), esperado.size() + 1) << l.join("\n").toStdString();
        EXPECT_EQ(l.last(), Trailer(88, l.size()));
        l.removeLast();
        for (int i = 0; i < l.size(); ++i) {
            EXPECT_EQ(l[i].right(6), QStringLiteral("%1").arg(i + 1, 6, 10, QLatin1Char('0')));
            l[i].chop(6);
        }
        EXPECT_EQ(l, esperado);
        EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
    }
}

// ---------------------------------------------------------------- ECL

// The unit of the stock records is that of the first cost centre (by code) whose plate is not null: a
// blank plate counts.
TEST_F(Mensal2024CTest, EclTakesTheUnitOfTheFirstCostCentreWhosePlateIsNotNull) {
    Exec("INSERT INTO CENTROCUSTO (DB, PK_CENTROCUSTO, CODCCUSTO, EMPRESA, PODER, ORGAO, UNIDADE, PLACA, DESCR) "
         "VALUES (1, 5, 5, 1, '01', '001', '02', ' ', 'ALMOXARIFADO')");
    Exec("INSERT INTO CENTROCUSTO (DB, PK_CENTROCUSTO, CODCCUSTO, EMPRESA, PODER, ORGAO, UNIDADE, PLACA, DESCR) "
         "VALUES (1, 10, 10, 1, '01', '001', '01', 'ABC1D23', 'GARAGEM')");
    Exec("INSERT INTO CADEST (DB, CADPRO, DISC1, TIPOPRO, TIPOCOMB) VALUES (1, 'G01', 'GASOLINA COMUM', 'C', "
         "'G')");
    Exec("INSERT INTO REQUI (DB, ID_REQUI, DTPAG, ENTR) VALUES (1, 1, '2024-03-02', 'S')");
    Exec("INSERT INTO ICADREQ (DB, ID_REQUI, CADPRO, EMPRESA, QUAN2) VALUES (1, 1, 'G01', 1, 100)");
    auto g = Novo2024();
    ASSERT_TRUE(GeraMensal(*g, {"ECL"}));
    // organ 01, unit 02 (cost centre 5), gasoline (01/02): nothing before March, 100 bought
    EXPECT_EQ(Saida("ECL0324.txt"),
              Arquivo({Reg({"10", "01", "02", "01", "02", Zeros(10), "0000000100", Zeros(10), Zeros(10),
                            Zeros(10), "0000000100", "000001"}),
                       Trailer(68, 2)}));
}

// ---------------------------------------------------------------- CVC

// The vehicle type and subtype of 2024, evaluated by the database engine as the writer's query does:
// the hand compactor is tried before the compactor; the mini loader is matched by its right name, as
// in 2025.
TEST_F(Mensal2024CTest, VehicleTypeOfTheMiniLoaderAndTheHandCompactor) {
    const struct {
        const char *titulo, *descricao, *em2024, *em2025;
    } casos[] = {
        {nullptr, "Mini-carregadeira", "0406", "0406"},
        {nullptr, "mini-carrgadeira", "0301", "0301"},
        {nullptr, "compactador de mão", "9906", "0409"},
        {nullptr, "Compactador de solo", "0409", "0409"},
        {nullptr, "máquina de corte de asfalto", "0410", "0410"},
        {nullptr, "escavadeira hidráulica", "0407", "0407"},
        {"Veículos de tração mecânica", "compactador de mão", "0301", "0301"},
        {nullptr, "motor de popa", "9908", "9908"},
        {nullptr, nullptr, "0301", "0301"},
    };
    const TOpcoesCVC o2025;
    auto sql = [](const TOpcoesCVC &o) {
        return QStringLiteral("SELECT %1 FROM RDB$DATABASE")
            .arg(SqlTipoVeiculo(QStringLiteral("CAST(:T AS VARCHAR(250))"),
                                QStringLiteral("CAST(:D AS VARCHAR(60))"), o));
    };
    for (const auto &c : casos) {
        const QVariantMap p{{"T", c.titulo ? QVariant(QString::fromUtf8(c.titulo)) : QVariant()},
                            {"D", c.descricao ? QVariant(QString::fromUtf8(c.descricao)) : QVariant()}};
        EXPECT_EQ(conn->ExecSQLScalar(sql(OpcoesCVC2024()), p).toString(), QLatin1String(c.em2024))
            << (c.descricao ? c.descricao : "-");
        EXPECT_EQ(conn->ExecSQLScalar(sql(o2025), p).toString(), QLatin1String(c.em2025))
            << (c.descricao ? c.descricao : "-");
    }
}

TEST_F(Mensal2024CTest, VehicleFileOf2024WritesTheHandCompactorAsEquipmentOfSubtype06) {
    Exec("INSERT INTO CENTROCUSTO (DB, PK_CENTROCUSTO, CODCCUSTO, EMPRESA, PODER, ORGAO, UNIDADE, PLACA, "
         "DESCR) VALUES (1, 10, 10, 1, '01', '001', '01', 'CMP0001', 'GARAGEM')");
    Exec("INSERT INTO CADEST (DB, CADPRO, DISC1, TIPOPRO, TIPOCOMB) VALUES (1, 'G01', 'GASOLINA COMUM', "
         "'C', 'G')");
    Insere(QStringLiteral("VEICULO_TIPO"),
           {{"DB", 1}, {"CODIGO_TIP", 4}, {"DESCRICAO_TIP", QStringLiteral("Compactador de mão")}});
    Insere(QStringLiteral("VEICULO"), {{"DB", 1},
                                       {"SEQUENCIA", 7},
                                       {"PLACA", "CMP0001"},
                                       {"MODELO", "SAPO CM20"},
                                       {"ANO", "2019"},
                                       {"CHASSI", "CM20-0042"},
                                       {"VINCULO", QStringLiteral("LOCADO")},
                                       {"HORIMETRO", "S"},
                                       {"CODIGO_TIPO_VEI", 4},
                                       {"KMINICIAL", 120}});
    Exec("INSERT INTO REQUI (DB, ID_REQUI, DTPAG, SAID) VALUES (1, 1, '2024-03-05', 'S')");
    Exec("INSERT INTO ICADREQ (DB, ID_REQUI, PLACA, CADPRO, EMPRESA, CODCCUSTO, VIROUKM, KM, QUAN2) "
         "VALUES (1, 1, 'CMP0001', 'G01', 1, 10, 'N', 135, 12.6)");
    auto g = Novo2024();
    ASSERT_TRUE(GeraMensal(*g, {"CVC"}));
    // type 99 subtype 06; rented (02); an hour meter (02); readings 120 (registered) and 135 (the
    // month's); petrol (02) issued only (1), 13 after rounding
    EXPECT_EQ(Saida("CVC0324.txt"), Arquivo({Reg({"10",
                                                  "01",
                                                  "01",
                                                  N(7, 10),
                                                  S("SAPO CM20", 100),
                                                  "99",
                                                  "06",
                                                  S("SAPO CM20", 50),
                                                  "2019",
                                                  S("CMP0001", 8),
                                                  S("CM20-0042", 30),
                                                  S("CM20-0042", 20),
                                                  "02",
                                                  "02",
                                                  "000120",
                                                  "000135",
                                                  "0",
                                                  "000000",
                                                  "0",
                                                  "000001"}),
                                             Reg({"11", "01", "01", N(7, 10), "01", "02", "1", "01", "01",
                                                  "00013", Brancos(226), "000002"}),
                                             Trailer(254, 3)}));
}

// ---------------------------------------------------------------- TRB, TFR, CVC, ECL, LNC

TEST_F(Mensal2024CTest, TheBankFleetAndEntryFilesAreWrittenUnderThe2024NamesWithTheirWidths) {
    Conta(10, "10");
    Detalhe(101, 10, "10", 1, "12345");
    Detalhe(102, 10, "10", 2, "12345", {{"FONCODIGO", "50"}});
    Conta(20, "20");
    Detalhe(201, 20, "20", 1, "999");
    Movimento(1, 101, QDate(2024, 3, 1), "500", "0");
    Transf(1, 101, 201, QDate(2024, 3, 5), "80");
    Transf(2, 101, 102, QDate(2024, 3, 6), "20");
    auto g = Novo2024();
    ASSERT_TRUE(GeraMensal(*g, {"CTB", "TRB", "TFR", "CVC", "ECL", "LNC"}));
    const struct {
        const char *arquivo;
        int largura, linhas;
    } casos[] = {{"CTB0324.txt", 96, 6},  {"TRB0324.txt", 77, 3}, {"TFR0324.txt", 59, 3},
                 {"CVC0324.txt", 262, 0}, {"ECL0324.txt", 76, 0}, {"LNC0324.txt", 1042, 0}};
    for (const auto &c : casos) {
        const QStringList l = Linhas(QLatin1String(c.arquivo));
        if (c.linhas > 0) {
            EXPECT_EQ(l.size(), c.linhas) << c.arquivo;
        }
        ASSERT_FALSE(l.isEmpty()) << c.arquivo;
        EXPECT_TRUE(l.last().startsWith(QStringLiteral("99"))) << c.arquivo;
        for (const QString &linha : l)
            EXPECT_EQ(linha.size(), c.largura) << c.arquivo;
    }
    EXPECT_EQ(Linhas("TRB0324.txt").value(0),
              Reg({"10", kConta, "100000", "0000000080,00", Brancos(24), "000001"}));
    EXPECT_EQ(Linhas("TFR0324.txt").value(1),
              Reg({"11", kConta, "100000", "150000", "0000000020,00", "000002"}));
}

// ---------------------------------------------------------------- LNC

// A transfer entry (type "15") between the register accounts 10 and 20, whose destination's source is
// stored as group "01", code "05", link group "100": the 2024 source code keeps the group's zero, so
// its seven digits overflow the six of the field (2025 writes "105100").
TEST_F(Mensal2024CTest, LncTransferKeepsTheDestinationsSourceGroupAsStored) {
    Conta(10, "10");
    Conta(20, "20", {{"CONTA_XML", "999"}, {"FONGRUPO", "01"}, {"FONCODIGO", "05"}, {"VINGRUPO", "100"}});
    Detalhe(101, 10, "10", 1, "12345");
    Detalhe(201, 20, "20", 1, "999");
    TransferenciaDeLancamento("20", 2024);
    auto g = Novo2024();
    QStringList lista{QStringLiteral("LNC - ARQUIVO")};
    ASSERT_TRUE(g->Gera_arquivos("MENSAL", "1", Pasta(), QStringLiteral("03 - MARÇO"), false, false, lista));
    const QString detalhe = (QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01" +
                             "010510" + "02" + "001" + "0012" + "000000000999" + "1" + "01")
                                .rightJustified(150, u'0');
    QStringList onze;
    for (const QString &l : Linhas("LNC0324.txt"))
        if (l.startsWith(QStringLiteral("11")) && l.mid(4, 13) == N(555, 13))
            onze << l;
    ASSERT_EQ(onze.size(), 2);
    for (const QString &l : onze) {
        EXPECT_EQ(l.size(), 1042);
        EXPECT_EQ(l.mid(65, 2), "15");
        EXPECT_EQ(l.mid(67, 150), detalhe);
    }
    EXPECT_EQ(Log(*g).filter(QStringLiteral("TAM.LNC")).size(), 2) << Log(*g).join("\n").toStdString();
    // every field the transfer needs is there
    for (const QString &r : Log(*g))
        EXPECT_FALSE(r.startsWith(QStringLiteral("M.LNC"))) << r.toStdString();
}

std::unique_ptr<TClientDataSet> Fonte(const QVariant &grupo, const QString &codigo, const QString &vinculo) {
    auto d = std::make_unique<TClientDataSet>();
    for (const char *c : {"FONGRUPO", "FONCODIGO", "VINGRUPO"})
        d->AddFieldDef(QLatin1String(c), TFieldType::ftString, 10);
    d->CreateDataSet();
    d->Append();
    d->FieldByName("FONGRUPO").SetValue(grupo);
    d->FieldByName("FONCODIGO").SetValue(codigo);
    d->FieldByName("VINGRUPO").SetValue(vinculo);
    d->Post();
    return d;
}

TEST(FonteTransferenciaLNC2024, TheGroupAsStoredUnlessTheCodeIs869) {
    const TOpcoesLNC o2024 = OpcoesLNC2024();
    const struct {
        QVariant grupo;
        const char *codigo, *vinculo, *em2024, *em2025;
    } casos[] = {
        {QStringLiteral("1"), "05", "100", "105100", "105100"},
        {QStringLiteral("01"), "05", "100", "0105100", "105100"},
        {QStringLiteral("01"), "869", "100", "100100", "100100"},
        {QVariant(QMetaType(QMetaType::QString)), "05", "100", "05100", "005100"},
        {QVariant(QMetaType(QMetaType::QString)), "869", "100", "000100", "000100"},
        // only the text "869" is the special code
        {QStringLiteral("2"), "0869", "100", "20869100", "200100"},
    };
    for (const auto &c : casos) {
        auto d = Fonte(c.grupo, QLatin1String(c.codigo), QLatin1String(c.vinculo));
        EXPECT_EQ(FonteTransferenciaLNC(d.get(), o2024), QLatin1String(c.em2024)) << c.codigo;
        EXPECT_EQ(FonteTransferenciaLNC(d.get(), TOpcoesLNC()), QLatin1String(c.em2025)) << c.codigo;
    }
}

// The odometer is the vehicle's: it turned when any item of the plate paid in the month says so, also
// one of another entity (the chamber's, on the month's last day). The run's entity's record then opens
// at 0 with the turn and its registered initial reading; its final reading and its consumption stay its
// own items'. An item of another month tells nothing.
TEST_F(Mensal2024CTest, TheOdometersTurnOnAnotherEntitysItemOfThePlateTurnsTheVehicleIn2024And2025) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA', 2, 2)");
    Exec("INSERT INTO CENTROCUSTO (DB, PK_CENTROCUSTO, CODCCUSTO, EMPRESA, PODER, ORGAO, UNIDADE, PLACA, "
         "DESCR) VALUES (1, 10, 10, 1, '01', '001', '01', 'CMP0001', 'GARAGEM')");
    Exec("INSERT INTO CADEST (DB, CADPRO, DISC1, TIPOPRO, TIPOCOMB) VALUES (1, 'G01', 'GASOLINA COMUM', "
         "'C', 'G')");
    Insere(QStringLiteral("VEICULO"), {{"DB", 1},
                                       {"SEQUENCIA", 7},
                                       {"PLACA", "CMP0001"},
                                       {"MODELO", "SAPO CM20"},
                                       {"ANO", "2019"},
                                       {"CHASSI", "CM20-0042"},
                                       {"VINCULO", QStringLiteral("LOCADO")},
                                       {"HORIMETRO", "S"},
                                       {"KMINICIAL", 120}});
    const struct {
        int mesDaCamara;
        const char *inicial, *virou, *anterior;
    } casos[] = {{3, "000000", "1", "000120"}, {4, "000120", "0", "000000"}};
    for (const int ano : {2024, 2025})
        for (const auto &c : casos) {
            SCOPED_TRACE(std::to_string(ano) + " " + std::to_string(c.mesDaCamara));
            Exec("DELETE FROM ICADREQ");
            Exec("DELETE FROM REQUI");
            Insere("REQUI", {{"DB", 1}, {"ID_REQUI", 1}, {"DTPAG", QDate(ano, 3, 5)}, {"SAID", "S"}});
            Insere("ICADREQ", {{"DB", 1}, {"ID_REQUI", 1}, {"PLACA", "CMP0001"}, {"CADPRO", "G01"},
                               {"EMPRESA", 1}, {"CODCCUSTO", 10}, {"VIROUKM", "N"}, {"KM", 135}},
                   {}, {{"QUAN2", "12.6"}});
            Insere("REQUI", {{"DB", 1},
                             {"ID_REQUI", 2},
                             {"DTPAG", QDate(ano, c.mesDaCamara, 1).addMonths(1).addDays(-1)},
                             {"SAID", "S"}});
            Insere("ICADREQ", {{"DB", 1}, {"ID_REQUI", 2}, {"PLACA", "CMP0001"}, {"CADPRO", "G01"},
                               {"EMPRESA", 2}, {"CODCCUSTO", 10}, {"VIROUKM", "S"}, {"KM", 8}},
                   {}, {{"QUAN2", "30"}});
            std::unique_ptr<TDmArqs_2026> g;
            if (ano == 2024)
                g = Novo2024();
            else
                g = Gerador2025(conn.get(), &progresso, QDate(2025, 3, 15));
            ASSERT_TRUE(GeraMensal(*g, {"CVC"}));
            const QStringList l = Linhas(QStringLiteral("CVC03%1.txt").arg(ano % 100));
            ASSERT_EQ(l.size(), 3);
            // readings, turn and previous reading; then the run's entity's consumption of 13
            EXPECT_EQ(l[0].mid(236, 6 + 6 + 1 + 6), QLatin1String(c.inicial) + "000135" + c.virou + c.anterior);
            EXPECT_EQ(l[1].mid(2 + 2 + 2 + 10 + 2 + 2 + 1 + 2 + 2, 5), "00013");
        }
}

// A bank entry (type "14") carries the court bank columns stored on its account's detail: the detail's
// court account 12345, not the register's own number 777 that the court rules would compute.
TEST_F(Mensal2024CTest, LncBankEntryTakesTheCourtColumnsStoredOnItsDetail) {
    Conta(10, "10", {{"CONTA_XML", "777"}});
    Detalhe(101, 10, "10", 1, "12345");
    Insere("CONPLA_TCE", {{"DB", 1},
                          {"BALCO", "111120100"},
                          {"TITCO", "BANCOS"},
                          {"TIPO", "A"},
                          {"D_C", "D"},
                          {"IDENTIFICADOR_SUP_FINAN", "F"}});
    Insere("CONDIA_TCE",
           {{"DB", 1},
            {"PK_CONDIA_TCE", 901},
            {"UG", 1},
            {"SEQ_SAGRES", 555},
            {"IE", 0},
            {"DATAE", QDate(2024, 3, 5)},
            {"BALCO", "111120100"},
            {"EVTCE", "14"},
            {"UO", "1"},
            {"CHAVE", "1"},
            {"CONTA", "10"},
            {"CONTAD", 1}},
           {}, {{"DEBIT", "80"}, {"CREDI", "0"}});
    auto g = Novo2024();
    ASSERT_TRUE(g->Gera_arquivos("MENSAL", "1", Pasta(), QStringLiteral("03 - MARÇO"), false, false,
                                 QStringList{QStringLiteral("LNC - ARQUIVO")}));
    QStringList onze;
    for (const QString &l : Linhas("LNC0324.txt"))
        if (l.startsWith(QStringLiteral("11")) && l.mid(4, 13) == N(555, 13))
            onze << l;
    ASSERT_EQ(onze.size(), 1) << Linhas("LNC0324.txt").join("\n").toStdString();
    EXPECT_EQ(onze[0].mid(65, 2), "14");
    EXPECT_TRUE(onze[0].mid(67, 150).contains(QStringLiteral("0012000000012345"))) << onze[0].toStdString();
}


// A transfer entry (type "15") whose destination account names no register detail: its detail fields
// of the destination are empty, so the entry is logged as an incomplete accounting detail (M.LNC.0014,
// with the problem text of type "14"), and its records "11" are still written.
TEST_F(Mensal2024CTest, LncLogsATransferWithoutItsDestinationAccountAsAnIncompleteDetail) {
    Conta(10, "10");
    Detalhe(101, 10, "10", 1, "12345");
    TransferenciaDeLancamento("30", 2024);
    auto g = Novo2024();
    ASSERT_TRUE(g->Gera_arquivos("MENSAL", "1", Pasta(), QStringLiteral("03 - MARÇO"), false, false,
                                 QStringList{QStringLiteral("LNC - ARQUIVO")}));
    int onze = 0;
    for (const QString &l : Linhas("LNC0324.txt"))
        onze += l.startsWith(QStringLiteral("11")) && l.mid(4, 13) == N(555, 13) ? 1 : 0;
    EXPECT_EQ(onze, 2);
    const QStringList incompletos = Log(*g, true).filter(QStringLiteral("M.LNC.0014"));
    ASSERT_FALSE(incompletos.isEmpty()) << Log(*g, true).join("\n").toStdString();
    for (const QString &r : incompletos) {
        EXPECT_TRUE(r.startsWith(QStringLiteral("M.LNC.0014|E|LNC0324.txt|"))) << r.toStdString();
        EXPECT_TRUE(r.contains(QStringLiteral("|Detalhamento Contábil (14) Incompleto|"))) << r.toStdString();
    }
}

} // namespace
