// The 2018 monthly files on small fixtures, byte for byte from the 2018 rules, beside what the same
// rows give under the 2019 rules: ARE's headings and check digits, UOC's former units, TRB and TFR by
// register account, CON's contract and addendum rows and its process numbers, ALQ's records "13", AOC's
// balances over every month, EMP's contract sequence, LQD's empty series, EXT's one statement and its
// transfer subtypes, AEX by movement, and the tables of the legal-basis texts and the budget-change types.
#include <QRegularExpression>

#include "generation/support/EstoqueCombustivelFixture.h"
#include "generation/support/ReceitasFixture.h"
#include "generation/writers/MensalComum.h"
#include "generation/year2018/Mensal2018.h"
#include "generation/year2018/Mensal2018Fixture.h"
#include "generation/year2020/Mensal2020.h"
#include "platform/ValueText.h"

namespace {

using Mensal2018Test = Mensal2018Base;

// ---- ARE

TEST_F(Mensal2018Test, AreHeadsAnAnnulledDeductionByElevenCharactersAndWritesItsSourceDigitAsANumber) {
    DeducaoAnulada();
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"ARE"}));
    // "91118.01.1." has the eight digits 91118011, padded to nine
    const QString inicio = QStringLiteral("01") + "02" + "091118011";
    const QString conta = QStringLiteral("001") + "0012" + "000000012345";
    EXPECT_EQ(Saida("ARE0318.txt"),
              Arquivo({Reg({"10", inicio, "0000000008,00", S(QStringLiteral("ANULAÇÃO DE RECEITA"), 255), "000001"}),
                       Reg({"11", inicio, conta, "X", "01", "0000000008,00", Brancos(233), "000002"}),
                       Reg({"12", inicio, conta, "0", "01", "100000", "0000000008,00", Brancos(227), "000003"}),
                       Trailer(281, 4)}));
    // 2019: the whole court code, the letter in both records
    auto g2019 = Novo2019Em2018();
    ASSERT_TRUE(GeraMensal(*g2019, {"ARE"}));
    const QStringList l = Linhas("ARE0318.txt");
    ASSERT_EQ(l.size(), 4) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[0].mid(6, 9), "911180111");
    EXPECT_EQ(l[2].mid(34, 1), "X");
}

// A reversal of a deduction coded "9" (not "95") is headed by the first 11 characters of its origin code
// too: "91125.00.1." has the eight digits 91125001, padded to nine; 2019 takes the whole code.
TEST_F(Mensal2018Test, AreHeadsAReversedDeductionByElevenCharactersOfItsOrigin) {
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, TIPO, CODRE_ORIGEM) VALUES (1, '91125001', 'DEDUCAO', 'A', "
         "'91125.00.1.0')");
    Insere("RECDIS", {{"DB", 1}, {"PK_RECDIS", 2}, {"FICHA", 2}, {"CODRE", "91125001"}, {"EMPRESA", 1},
                      {"EXTRA", "N"}, {"CODLOREC", "01002"}});
    ContaBancaria(20, "20", 2018);
    Detalhe(201, 20);
    Insere("RECEIT", {{"DB", 1}, {"NLANC", 1}, {"FICHA", 2}, {"DTLAN", QDate(2018, 3, 5)}, {"CONTA", "20"},
                      {"CONTAD", 1}},
           {}, {{"VAREC", "8"}});
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"ARE"}));
    const QStringList l = Linhas("ARE0318.txt");
    ASSERT_EQ(l.size(), 4) << l.join(u'\n').toStdString();
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(l[k].mid(2, 13), QStringLiteral("01") + "02" + "091125001") << k;
    EXPECT_EQ(l[0].mid(15, 13), "0000000008,00");
    auto g2019 = Novo2019Em2018();
    ASSERT_TRUE(GeraMensal(*g2019, {"ARE"}));
    EXPECT_EQ(Linhas("ARE0318.txt").value(0).mid(6, 9), "911250010");
}

// ---- UOC

TEST_F(Mensal2018Test, UocWritesTheFormerUnitOfARemaindersCommitment) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, BALCO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, 30, 30, 1, "
         "'S', '01001', '321110000', '0012', '04', '122', '2001', '3', '3', '90', '39', '1', '00', '100')");
    Empenho2018(1, 45, "39", "100", {{"FICHA", 30}, {"CODLO_ANT", "01003"}});
    auto unidades = [&] {
        QStringList u;
        for (const QString &l : Linhas("UOC0318.txt"))
            if (l.startsWith(u"10"))
                u << l.mid(4, 2) + u' ' + l.mid(6, 50).trimmed();
        return u;
    };
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"UOC"}));
    EXPECT_TRUE(unidades().contains("03 OBRAS")) << unidades().join(u'\n').toStdString();
    for (const QString &l : Linhas("UOC0318.txt"))
        EXPECT_EQ(l.size(), 390) << l.toStdString();
    auto g2019 = Novo2019Em2018();
    ASSERT_TRUE(GeraMensal(*g2019, {"UOC"}));
    EXPECT_FALSE(unidades().contains("03 OBRAS")) << unidades().join(u'\n').toStdString();
}

// The extra-budgetary accounts left out of UOC are those whose ledger account begins with 3211 or 3237:
// an account of unit 03 without a ledger account stored brings its unit in, one of unit 02 on 323710
// does not.
TEST_F(Mensal2018Test, UocWritesTheUnitOfAnExtraBudgetAccountWithoutLedgerAccount) {
    Exec("DELETE FROM RECDIS");
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO) "
         "VALUES (1, 800, 1, 800, '01003', 'CAUCAO')");
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO, BALCO) "
         "VALUES (1, 801, 1, 801, '01002', 'REPASSE', '323710')");
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"UOC"}));
    QStringList unidades;
    for (const QString &l : Linhas("UOC0318.txt"))
        if (l.startsWith(u"10"))
            unidades << l.mid(4, 2);
    EXPECT_EQ(unidades, QStringList({"01", "03"}));
}

// ---- TRB, TFR

TEST_F(Mensal2018Test, TrbTakesTheTransfersBetweenRegisterAccountsAndLogsEveryChangeOfSource) {
    ContaBancaria(10, "10", 2018);
    ContaBancaria(20, "20", 2018, {{"CONTA_XML", "999"}});
    Detalhe(101, 10);
    Detalhe(102, 10, "01");
    Detalhe(201, 20, "01");
    Detalhe(202, 20, "00", "100");
    // 1.00 to 1.01 (a compatible pair in 2019), 1.00 to 1.00 of another binding group, and one inside
    // account 10 between two of its sources
    Transferencia(1, 101, 10, 201, 20, QDate(2018, 3, 6), "30");
    Transferencia(2, 101, 10, 202, 20, QDate(2018, 3, 7), "5");
    Transferencia(3, 101, 10, 102, 10, QDate(2018, 3, 8), "80");
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"TRB", "TFR"}));
    const QString conta = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01";
    const QString destino = QStringLiteral("02") + "001" + "0012" + "000000000999" + "1" + "01";
    EXPECT_EQ(Saida("TRB0318.txt"),
              Arquivo({Reg({"10", conta, "100000", "0000000035,00", Brancos(24), "000001"}),
                       Reg({"11", conta, "100000", destino, "0000000005,00", "000002"}),
                       Reg({"11", conta, "100000", destino, "0000000030,00", "000003"}), Trailer(69, 4)}));
    EXPECT_EQ(Saida("TFR0318.txt"),
              Arquivo({Reg({"10", conta, "100000", "0000000080,00", Brancos(6), "000001"}),
                       Reg({"11", conta, "100000", "101000", "0000000080,00", "000002"}), Trailer(51, 3)}));
    EXPECT_EQ(Log(*g), QStringList({"M.TRB.0001|E|TRB0318.txt|3|A transferência da Conta Bancária 12345 para a "
                                    "Conta Bancária 999 está em Fonte diferente "}));
    // 2019: the pair 1.00/1.01 passes its one check (by group and code), and nothing is logged
    auto g2019 = Novo2019Em2018();
    ASSERT_TRUE(GeraMensal(*g2019, {"TRB"}));
    EXPECT_EQ(Codigos(Log(*g2019)), QStringList());
}

// Two cash accounts of the register share the court's cash identification: the transfer between them
// is between two register accounts and is written, its origin and destination alike with the cash codes.
TEST_F(Mensal2018Test, TrbWritesATransferBetweenTwoCashAccountsOfOneCourtIdentification) {
    ContaBancaria(10, "10", 2018);
    ContaBancaria(20, "20", 2018, {{"CONTA_XML", "999"}});
    for (const auto &[pk, conta] : {std::pair{101, 10}, std::pair{201, 20}})
        DetalheContaBancaria(pk, conta, QString::number(conta), pk % 100, "55555",
                             {{"BALCO_TCE", "111110100"}, {"FONCODIGO", "00"}, {"VINGRUPO", "000"}});
    Transferencia(1, 101, 10, 201, 20, QDate(2018, 3, 6), "30");
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"TRB"}));
    const QString caixa = QStringLiteral("999") + "9999" + "999999999999" + "9" + "03";
    EXPECT_EQ(Saida("TRB0318.txt"),
              Arquivo({Reg({"10", "01", "02", caixa, "100000", "0000000030,00", Brancos(24), "000001"}),
                       Reg({"11", "01", "02", caixa, "100000", "02", caixa, "0000000030,00", "000002"}),
                       Trailer(69, 3)}));
    EXPECT_EQ(Codigos(Log(*g)), QStringList());
}

// A transfer inside one register account from its cash detail (court account 1111101...) carries the
// cash codes: bank 999, agency 9999, account twelve nines, check digit 9 and type 03; a month without
// such transfers gives the trailer alone.
TEST_F(Mensal2018Test, TfrWritesACashDetailWithTheCashCodes) {
    ContaBancaria(10, "10", 2018);
    DetalheContaBancaria(101, 10, "10", 1, "55555",
                         {{"BALCO_TCE", "111110100"}, {"FONCODIGO", "00"}, {"VINGRUPO", "000"}});
    Detalhe(102, 10, "01");
    Transferencia(1, 101, 10, 102, 10, QDate(2018, 3, 8), "80");
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"TFR"}));
    const QString caixa = QStringLiteral("01") + "02" + "999" + "9999" + "999999999999" + "9" + "03";
    EXPECT_EQ(Saida("TFR0318.txt"),
              Arquivo({Reg({"10", caixa, "100000", "0000000080,00", Brancos(6), "000001"}),
                       Reg({"11", caixa, "100000", "101000", "0000000080,00", "000002"}), Trailer(51, 3)}));
    auto abril = Novo2018();
    ASSERT_TRUE(GeraMensal(*abril, {"TFR"}, QStringLiteral("04 - ABRIL")));
    EXPECT_EQ(Saida("TFR0418.txt"), Arquivo({Trailer(51, 1)}));
}

// The transfers of the month by the month of their dates alone: 31 March and 15 March 2017 count, 1 April
// and 28 February do not, in TRB (between two register accounts) and TFR (inside one) alike.
TEST_F(Mensal2018Test, TrbAndTfrTakeTheTransfersByTheMonthOfTheirDates) {
    ContaBancaria(10, "10", 2018);
    ContaBancaria(20, "20", 2018, {{"CONTA_XML", "999"}});
    Detalhe(101, 10);
    Detalhe(102, 10, "01");
    Detalhe(201, 20);
    const struct {
        int destino, conta;
        QDate data;
        const char *valor;
    } transferencias[] = {{201, 20, QDate(2018, 3, 31), "30"}, {201, 20, QDate(2018, 4, 1), "7"},
                          {201, 20, QDate(2018, 2, 28), "9"},  {201, 20, QDate(2017, 3, 15), "11"},
                          {102, 10, QDate(2018, 3, 31), "80"}, {102, 10, QDate(2018, 4, 1), "3"}};
    int pk = 0;
    for (const auto &t : transferencias)
        Transferencia(++pk, 101, 10, t.destino, t.conta, t.data, t.valor);
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"TRB", "TFR"}));
    // each record's type and amount: the last field before the line number (records "11") or before
    // the blanks of `brancos10` (records "10")
    auto valores = [this](const char *arquivo, int brancos10) {
        QStringList v;
        for (const QString &r : Linhas(QLatin1String(arquivo))) {
            const int fim = r.size() - 6 - (r.startsWith("10") ? brancos10 : 0);
            v << r.left(2) + u':' + (r.startsWith("99") ? QString() : r.mid(fim - 13, 13));
        }
        return v;
    };
    EXPECT_EQ(valores("TRB0318.txt", 24), QStringList({"10:0000000041,00", "11:0000000041,00", "99:"}));
    EXPECT_EQ(valores("TFR0318.txt", 6), QStringList({"10:0000000080,00", "11:0000000080,00", "99:"}));
    EXPECT_EQ(Log(*g), QStringList());
}

// An account without check digit (read as "-1") is written with its "-" in TRB and TFR alike.
TEST_F(Mensal2018Test, TrbAndTfrWriteAMissingCheckDigitAsADash) {
    ContaBancaria(10, "10", 2018, {{"DV_CONTA_XML", QVariant()}});
    ContaBancaria(20, "20", 2018, {{"CONTA_XML", "999"}});
    Detalhe(101, 10);
    Detalhe(102, 10, "01");
    Detalhe(201, 20);
    Transferencia(1, 101, 10, 201, 20, QDate(2018, 3, 6), "30");
    Transferencia(2, 101, 10, 102, 10, QDate(2018, 3, 8), "80");
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"TRB", "TFR"}));
    const QString conta = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "-" + "01";
    const QString destino = QStringLiteral("02") + "001" + "0012" + "000000000999" + "1" + "01";
    EXPECT_EQ(Saida("TRB0318.txt"),
              Arquivo({Reg({"10", conta, "100000", "0000000030,00", Brancos(24), "000001"}),
                       Reg({"11", conta, "100000", destino, "0000000030,00", "000002"}), Trailer(69, 3)}));
    EXPECT_EQ(Saida("TFR0318.txt"),
              Arquivo({Reg({"10", conta, "100000", "0000000080,00", Brancos(6), "000001"}),
                       Reg({"11", conta, "100000", "101000", "0000000080,00", "000002"}), Trailer(51, 3)}));
}

// ---- CTB

TEST_F(Mensal2018Test, CtbCountsADiscountWrittenInSmallLettersInEveryRecord) {
    ContaBancaria(10, "10", 2018);
    Detalhe(101, 10);
    MovimentoBanco(1, 101, QDate(2018, 3, 2), "200", "0");
    // "desconto" in small letters does not hold "DESCON" as written; "DESCONTO" does, in every record
    MovimentoBanco(2, 101, QDate(2018, 3, 3), "40", "0");
    Exec("UPDATE ORDCAI SET CHEQN = 'desconto 7' WHERE REG = 2");
    MovimentoBanco(3, 101, QDate(2018, 3, 4), "0", "15");
    Exec("UPDATE ORDCAI SET CHEQN = 'DESCONTO 8' WHERE REG = 3");
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
    const QString zero = QStringLiteral("0000000000,00");
    const QString conta = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01";
    // entries 200 + 40, no exit, in the account, its source and the unit's bank balance alike
    EXPECT_EQ(
        Saida("CTB0318.txt"),
        Arquivo({Reg({"10", conta, zero, "0000000240,00", zero, "0000000240,00", Brancos(10), "000001"}),
                 Reg({"11", conta, "100000", zero, "0000000240,00", zero, "00000000000240,00", "000002"}),
                 Reg({"90", "01", "02", zero, zero, zero, zero, "0000000240,00", zero, Brancos(6), "000003"}),
                 Reg({"91", "01", "02", "100000", zero, zero, zero, zero, "0000000240,00", zero, "000004"}),
                 Trailer(88, 5)}));
    EXPECT_EQ(Log(*g), QStringList());
    // 2019: the account's record reads the document upper-cased and leaves the 40 out
    auto g2019 = Novo2019Em2018();
    ASSERT_TRUE(GeraMensal(*g2019, {"CTB"}));
    const QStringList l = Linhas("CTB0318.txt");
    ASSERT_EQ(l.size(), 5) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[0], Reg({"10", conta, zero, "0000000200,00", zero, "0000000200,00", Brancos(10), "000001"}));
    EXPECT_EQ(l[1].mid(47, 13), "0000000240,00");
}

// January's CTB: the court account opens with the details of every entity of the same codes whose
// account is open after the month (the fund 41 shares the city hall's court code; its account 80 closed
// on 31 January), in 2018 as in 2019: 500 + 40; its source, whatever the closing dates, 500 + 40 + 9.
TEST_F(Mensal2018Test, CtbOpensJanuaryWithTheOpenDetailsOfEveryEntityOfTheSameCodes) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 41, 'FUNDO MUNICIPAL', 1, 5)");
    ContaBancaria(10, "10", 2018);
    ContaBancaria(60, "60", 2018, {{"EMPRESA", 41}});
    ContaBancaria(80, "80", 2018, {{"EMPRESA", 41}, {"DATA_ENCERRA", QDate(2018, 1, 31)}});
    const struct {
        int detalhe, conta;
        const char *saldo;
    } detalhes[] = {{101, 10, "500"}, {601, 60, "40"}, {801, 80, "9"}};
    for (const auto &d : detalhes) {
        Detalhe(d.detalhe, d.conta);
        Exec(QStringLiteral("UPDATE DESCON_DETALHE SET SALDOINICIAL = %1 WHERE PK_DESCON_DETALHE = %2")
                 .arg(QLatin1String(d.saldo))
                 .arg(d.detalhe));
    }
    const QString zero = QStringLiteral("0000000000,00");
    const QString conta = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01";
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}, QStringLiteral("01 - JANEIRO")));
    const QStringList l = Linhas("CTB0118.txt");
    ASSERT_GE(l.size(), 2);
    EXPECT_EQ(l[0], Reg({"10", conta, "0000000540,00", zero, zero, zero, Brancos(10), "000001"}))
        << l.join(u'\n').toStdString();
    EXPECT_EQ(l[1], Reg({"11", conta, "100000", "0000000549,00", zero, zero, "0000" + zero, "000002"}))
        << l.join(u'\n').toStdString();
}

// A cash-book entry named by its account and sub-account codes alone, one whose key names another
// detail than its codes, and a transfer named by the codes alone: CTB and TRB of 2018 and of 2019 find
// the details by the codes, whatever the keys say.
TEST_F(Mensal2018Test, CtbAndTrbFindTheDetailsOfEntriesAndTransfersByTheirAccountCodes) {
    ContaBancaria(10, "10", 2018);
    ContaBancaria(20, "20", 2018, {{"CONTA_XML", "999"}});
    Detalhe(101, 10);
    Detalhe(201, 20);
    Insere("ORDCAI", {{"DB", 1}, {"REG", 1}, {"CONTA", "10"}, {"CONTAD", 1}, {"DTLAN", QDate(2018, 3, 5)}}, {},
           {{"CREDI", "40"}, {"DEBIT", "0"}});
    Insere("ORDCAI",
           {{"DB", 1}, {"REG", 2}, {"FK_DESCON_DETALHE", 101}, {"CONTA", "20"}, {"CONTAD", 1},
            {"DTLAN", QDate(2018, 3, 6)}},
           {}, {{"CREDI", "25"}, {"DEBIT", "0"}});
    Teste2018Sobre<Mensal2019Base>::Transferencia(
        1, QDate(2018, 3, 7), "30",
        {{"CONTAORIGEM", "10"}, {"CONTADORIGEM", 1}, {"CONTADESTINO", "20"}, {"CONTADDESTINO", 1}});
    const QString zero = QStringLiteral("0000000000,00");
    const QString conta = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01";
    const QString outra = QStringLiteral("01") + "02" + "001" + "0012" + "000000000999" + "1" + "01";
    const auto confere = [&](auto &g) {
        ASSERT_TRUE(GeraMensal(g, {"CTB", "TRB"}));
        // account 12345: 40.00 in and at the end; account 999: 25.00
        const QStringList ctb = Linhas("CTB0318.txt");
        const auto movimento = [&](const QString &c) {
            const QStringList l = ctb.filter(QRegularExpression(QStringLiteral("^10") + c));
            return l.size() == 1 ? l[0].mid(28, 52) : l.join(u'|');
        };
        EXPECT_EQ(movimento(conta), zero + "0000000040,00" + zero + "0000000040,00") << ctb.join(u'\n').toStdString();
        EXPECT_EQ(movimento(outra), zero + "0000000025,00" + zero + "0000000025,00") << ctb.join(u'\n').toStdString();
        // the transfer of 30.00 from account 12345 to 999
        const QStringList trb = Linhas("TRB0318.txt");
        ASSERT_EQ(trb.size(), 3) << trb.join(u'\n').toStdString();
        EXPECT_EQ(trb[0].left(28) + trb[0].mid(34, 13), QStringLiteral("10") + conta + "0000000030,00") << trb[0].toStdString();
        EXPECT_EQ(trb[1].mid(43, 12), QStringLiteral("000000000999")) << trb[1].toStdString();
        EXPECT_TRUE(trb[1].contains(u"0000000030,00")) << trb[1].toStdString();
    };
    {
        SCOPED_TRACE("2018");
        auto g = Novo2018();
        confere(*g);
    }
    {
        SCOPED_TRACE("2019");
        auto g = Novo2019Em2018();
        confere(*g);
    }
}

// ---- CON

class Con2018Test : public Mensal2018Test {
protected:
    static QString Chave() { return QStringLiteral("01") + "03" + "00000000000000000012" + "2018" + "1"; }
    // the value of an addendum
    void Aditamento(int pk, const char *hist, const QDate &data, const char *valor, const QVariant &fim,
                    const QVariant &justif) {
        Insere("CONTRATOSADITAMENTO", {{"DB", 1},
                                       {"PK_CONTRATOSADITAMENTO", pk},
                                       {"CONTRATO", "C1"},
                                       {"TERMO", QStringLiteral("0000%1/18").arg(pk)},
                                       {"TIPOHIST", QString::fromUtf8(hist)},
                                       {"DTLAN", data},
                                       {"DATAABERTURA", data},
                                       {"DATAENCERRAMENTO", fim},
                                       {"JUSTIF", justif}},
               {}, {{"VALOR", valor}});
    }
};

TEST_F(Con2018Test, AContractAndItsAddendumOfTheMonthAreTwoRecordsTenWithoutValueChanges) {
    Contrato2018(1, "C1", {{"SEQTCE", 7}});
    Aditamento(1, "Acréscimo de valor", QDate(2018, 3, 12), "2500", QDate(2019, 2, 28),
               QStringLiteral("ACRESCIMO DE QUANTITATIVOS"));
    // a contract of an earlier month with a commitment of March: no record
    Contrato2018(2, "C2", {{"CONTRATONUM", "13"}, {"VIGENI", QDate(2018, 2, 1)}});
    Empenho2018(1, 45, "39", "100", {{"CONTRATO", "C2"}});
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"CON"}));
    const QStringList l = Linhas("CON0318.txt");
    ASSERT_EQ(l.size(), 3) << l.join(u'\n').toStdString();
    // TOMADA without works 05, basis 0, no texts; process 000123 of 2018, administrative 4567, instrument 7
    const QString fim = QStringLiteral("1") + "05" + "00" + Brancos(250) + Brancos(245) + "00000123" + "2018" +
                        "00000000000000004567" + "007" + "02";
    EXPECT_EQ(l[0], Reg({"10", Chave(), "12345678000190", "02032018", "03032018", "02032018", "31122018", "1",
                         S("PAVIMENTACAO", 255), "0000010000,00", S("FORNECEDOR A", 50), fim, "000001"}));
    // the addendum: its date as signature and start, its end, type 2, its justification and its value
    EXPECT_EQ(l[1], Reg({"10", Chave(), "12345678000190", "12032018", "03032018", "12032018", "28022019", "2",
                         S("ACRESCIMO DE QUANTITATIVOS", 255), "0000002500,00", S("FORNECEDOR A", 50), fim,
                         "000002"}));
    EXPECT_EQ(l[2], Trailer(931, 3));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join(u'\n').toStdString();
    // 2019: one record 10 of each contract, the value change as a record 22
    auto g2019 = Novo2019Em2018();
    ASSERT_TRUE(GeraMensal(*g2019, {"CON"}));
    QStringList tipos;
    for (const QString &r : Linhas("CON0318.txt"))
        tipos << r.left(2);
    EXPECT_EQ(tipos, QStringList({"10", "22", "10", "99"}));
}

// A contract comes in by its start date in the month of the exercise, an addendum by its opening date,
// and the addendum's record is dated by its entry: contract 12 starting 2 March and contract 14 starting
// 31 March are written, contract 13 starting 15 March 2017 is not; the addendum opened on 31 March and
// entered on 2 April is written with the date 02042018, the one opened on 1 April (entered on 30 March)
// and the one opened in March 2017 are not.
TEST_F(Con2018Test, TheMonthOfTheStartAndOfTheOpeningDecideAndTheAddendumIsDatedByItsEntry) {
    Contrato2018(1, "C1");
    Contrato2018(2, "C2", {{"CONTRATONUM", "13"}, {"VIGENI", QDate(2017, 3, 15)}});
    Contrato2018(3, "C3", {{"CONTRATONUM", "14"}, {"VIGENI", QDate(2018, 3, 31)}});
    const struct {
        int pk;
        QDate abertura, lancamento;
    } aditamentos[] = {{1, QDate(2018, 3, 31), QDate(2018, 4, 2)},
                       {2, QDate(2018, 4, 1), QDate(2018, 3, 30)},
                       {3, QDate(2017, 3, 10), QDate(2017, 3, 10)}};
    for (const auto &a : aditamentos) {
        Aditamento(a.pk, "Acréscimo de valor", a.abertura, "100", QDate(2019, 2, 28), QVariant());
        Exec(QStringLiteral("UPDATE CONTRATOSADITAMENTO SET DTLAN = '%1' WHERE PK_CONTRATOSADITAMENTO = %2")
                 .arg(a.lancamento.toString(Qt::ISODate))
                 .arg(a.pk));
    }
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"CON"}));
    QStringList contratos;
    for (const QString &r : Linhas("CON0318.txt"))
        if (r.startsWith("10"))
            // the contract's number, the kind of row, its signature and start dates
            contratos << QString::number(r.mid(6, 20).toInt()) + u'/' + r.mid(77, 1) + u'/' + r.mid(45, 8) + u'/' +
                             r.mid(61, 8);
    EXPECT_EQ(contratos, QStringList({"12/1/02032018/02032018", "14/1/31032018/31032018", "12/2/02042018/02042018"}));
}

// The contracts started in the month come first, then the addenda opened in it: an addendum of the
// first contract follows the second contract.
TEST_F(Con2018Test, TheContractsOfTheMonthComeBeforeTheirAddenda) {
    Contrato2018(1, "C1");
    Contrato2018(2, "C2", {{"CONTRATONUM", "13"}, {"VIGENI", QDate(2018, 3, 5)}});
    Aditamento(1, "Acréscimo de valor", QDate(2018, 3, 12), "2500", QDate(2019, 2, 28), QVariant());
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"CON"}));
    QStringList contratos;
    for (const QString &r : Linhas("CON0318.txt"))
        if (r.startsWith("10"))
            // the contract's number and the kind of row
            contratos << QString::number(r.mid(6, 20).toInt()) + u'/' + r.mid(77, 1);
    EXPECT_EQ(contratos, QStringList({"12/1", "13/1", "12/2"}));
}

// CON's register checks of 2018, those of 2019, each on the contract's record "10", which is written all
// the same, with the solution of the contracts' register: the unit, the object (twice), the inciso of a
// dispensation, the process number of a competitive modality, the administrative process and the subject.
TEST_F(Con2018Test, ConTellsEachMissingRegisterValueOnTheContractsRecord) {
    const struct {
        const char *numero;
        QVariantMap colunas;
        QStringList linhas; // the rows of this contract, without file and line
    } casos[] = {
        {"21",
         {{"CODLOCO", QVariant()}},
         {"M.CON.0001|Unidade Orçamentária não informada para o Contrato 21/2018"}},
        {"22",
         {{"OBJETO", "   "}},
         {"M.CON.0002|Campo Objeto não informado para o Contrato 22/2018",
          "M.CON.0003|Campo Objeto não informado para o Contrato 22/2018"}},
        {"23",
         {{"MODALI", "DISPENSA"}, {"INCISO", ""}},
         {"M.CON.0004|Campo Inciso não informado para o Contrato 23/2018"}},
        {"24",
         {{"PROCLIC", "      /  "}},
         {"M.CON.0005|Campo \"N.Processo Licitatório não informado para o Contrato 24/2018"}},
        {"25",
         {{"NPROLI", QVariant()}, {"PROCLIC", QVariant()}},
         {"M.CON.0006|Campo Processo Administrativo não informado para o Contrato 25/2018"}},
        {"26", {{"ASSUNTO", QVariant()}}, {"M.CON.0007|Campo Assunto não informado para o Contrato 26/2018"}},
        {"27", {}, {}},
    };
    const QMap<QString, QString> descricoes{{"M.CON.0001", "Campo \"Unidade\" Inválido"},
                                            {"M.CON.0002", "Campo \"objeto\" Inválido"},
                                            {"M.CON.0003", "Campo \"Objeto\" Inválido"},
                                            {"M.CON.0004", "Campo \"Inciso\" Inválido"},
                                            {"M.CON.0005", "Campo \"N.Processo Licitatório\" Inválido"},
                                            {"M.CON.0006", "Campo \"Processo Administrativo\" Inválido"},
                                            {"M.CON.0007", "Campo \"Assunto\" Inválido"}};
    int pk = 0;
    QStringList esperadas;
    for (const auto &c : casos) {
        ++pk;
        QVariantMap colunas = c.colunas;
        colunas.insert(QStringLiteral("CONTRATONUM"), QLatin1String(c.numero));
        Contrato2018(pk, QStringLiteral("C%1").arg(pk), colunas);
        // every contract writes its record "10" alone, so the k-th is line k
        for (const QString &l : c.linhas) {
            const QString codigo = l.section(u'|', 0, 0);
            esperadas << codigo + QStringLiteral("|E|CON0318.txt|%1|").arg(pk) + descricoes.value(codigo) +
                             u'|' + l.section(u'|', 1) +
                             QStringLiteral(
                                 "|Entre no Vazadu Zorodi > Menu Cadastros Auxiliares > 11 - Contratos "
                                 "e informe");
        }
    }
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"CON"}));
    const QStringList l = Linhas("CON0318.txt");
    ASSERT_EQ(l.size(), pk + 1) << l.join(u'\n').toStdString();
    for (int i = 0; i < pk; ++i)
        EXPECT_TRUE(l[i].startsWith(u"10")) << l[i].left(40).toStdString();
    QStringList log;
    TClientDataSet *d = g->GetDataSourceLog();
    for (d->First(); !d->Eof(); d->Next())
        if (d->FieldByName("Arquivo").AsString() == u"CON0318.txt")
            log << QStringList({d->FieldByName("erro").AsString(), d->FieldByName("tipo").AsString(),
                                d->FieldByName("Arquivo").AsString(), d->FieldByName("linha").AsString(),
                                d->FieldByName("descricao").AsString(), d->FieldByName("problema").AsString(),
                                d->FieldByName("solucao").AsString()})
                       .join(u'|');
    EXPECT_EQ(log, esperadas);
}

// The details of a contract without the court code of its unit are looked for under the unit "00": its
// extension, which lacks the code too, follows neither its record 10 nor its addendum's.
TEST_F(Con2018Test, AContractWithoutItsUnitsCodeHasNoDetails) {
    const struct {
        const char *codloco;
        QStringList tipos;
    } casos[] = {{"01003", {"10", "21", "10", "21", "99"}}, {"09999", {"10", "10", "99"}}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.codloco);
        Exec("DELETE FROM CONTRATOSADITAMENTO");
        Exec("DELETE FROM CONTRATOS");
        Contrato2018(1, "C1", {{"CODLOCO", QLatin1String(c.codloco)}});
        Aditamento(1, "PRORROGAÇÃO DE PRAZO", QDate(2018, 3, 12), "0", QDate(2019, 2, 28), QVariant());
        auto g = Novo2018();
        ASSERT_TRUE(GeraMensal(*g, {"CON"}));
        QStringList tipos;
        for (const QString &r : Linhas("CON0318.txt"))
            tipos << r.left(2);
        EXPECT_EQ(tipos, c.tipos);
    }
}

TEST_F(Con2018Test, ADispensationKeepsTheDigitsBeforeItsYearAndALongProcessIsAnErrorRow) {
    Contrato2018(1, "C1", {{"MODALI", "DISPENSA"}, {"PROCLIC", QVariant()}, {"NPROLI", "123/2018"}, {"INCISO", "4"}});
    Contrato2018(2, "C2", {{"CONTRATONUM", "13"}, {"MODALI", "DISPENSA"}, {"PROCLIC", QVariant()},
                           {"NPROLI", "123456789012345"}, {"INCISO", "04"}});
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"CON"}));
    const QStringList l = Linhas("CON0318.txt");
    ASSERT_EQ(l.size(), 3) << l.join(u'\n').toStdString();
    for (const QString &r : l)
        EXPECT_EQ(r.size(), 939) << r.toStdString();
    // dispensation 10 of basis "4": written 04, but the text of "4" is none (only "04" has one)
    EXPECT_EQ(l[0].mid(397, 4), "1004");
    EXPECT_EQ(l[0].mid(401, 495), Brancos(495));
    EXPECT_EQ(l[0].mid(896, 12), "00000123" "2018");
    // basis "04": the text of inciso IV in both fields
    const QString texto = TextoFundamentoLegal(QStringLiteral("04"));
    ASSERT_FALSE(texto.isEmpty());
    EXPECT_EQ(l[1].mid(401, 250), S(texto, 250));
    EXPECT_EQ(l[1].mid(651, 245), S(texto, 245));
    // fifteen digits do not fit the eight of the field: zeros and an error row
    EXPECT_EQ(l[1].mid(896, 8), "00000000");
    const QStringList log = Log(*g);
    ASSERT_EQ(log.size(), 1) << log.join(u'\n').toStdString();
    EXPECT_TRUE(log[0].startsWith("M.CON.0010|E|CON0318.txt|2|")) << log[0].toStdString();
}

TEST_F(Con2018Test, TheCreditorsForeignFlagAndTheWorksFlagAreReadAsStoredAndTheProcessLosesItsYear) {
    // a foreign flag "s" on the supplier of CODTIP 02; the contract's bidding marked works "s"; the
    // process number 201845 holding the year
    Exec("UPDATE DESFOR SET ESTRANGEIRO = 's', ESTRANGEIRO_DOC = '999' WHERE CODIF = 1");
    Insere("CADLICITACAO", {{"DB", 1}, {"PK_CADLICITACAO", 1}, {"NLICITACAO", 77}, {"NUMLIC", 77}, {"OBRA", "s"}});
    Contrato2018(1, "C1", {{"NUMLIC", 77}, {"PROCLIC", "201845/18"}});
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"CON"}));
    const QStringList l = Linhas("CON0318.txt");
    ASSERT_EQ(l.size(), 2) << l.join(u'\n').toStdString();
    // not foreign: the CNPJ and person type 1 (CODTIP 02); TOMADA without works 05; the process number
    // without its "2018"
    EXPECT_EQ(l[0].mid(31, 14), "12345678000190");
    EXPECT_EQ(l[0].mid(396, 3), "1" "05");
    EXPECT_EQ(l[0].mid(896, 12), "00000045" "2018");
    // 2019 reads both flags in any letter case: foreign (3) and works (06)
    auto g2019 = Novo2019Em2018();
    ASSERT_TRUE(GeraMensal(*g2019, {"CON"}));
    EXPECT_EQ(Linhas("CON0318.txt")[0].mid(396, 3), "3" "06");
}

// The modality and the legal basis of 2018, the texts compared as written: "Outros" is modality 00; a
// waiver without its own inciso takes the inciso its bidding's article names by "inciso" in small letters
// (the numeral whole), written with two digits (02), but the one-digit code the rule gives has no text, so
// fields 19 and 20 stay blank; "INCISO II" in capitals and the unlisted "inciso XII" name none (00); an
// unenforceability ending in "inciso I" is 71.
TEST_F(Con2018Test, TheModalityAndTheLegalBasisOfTheBiddingArticleAreReadAsWritten) {
    const struct {
        int pk;
        const char *modali, *licit, *artigo, *esperado;
    } casos[] = {{1, "Outros", nullptr, nullptr, "0000"},
                 {2, "DISPENSA", "DISPENSA", "Art. 24, inciso II", "1002"},
                 {3, "DISPENSA", "DISPENSA", "Art. 24, INCISO II", "1000"},
                 {4, "DISPENSA", "DISPENSA", "Art. 24, inciso XII", "1000"},
                 {5, "INEXIGIBILIDADE", "INEXIGIBILIDADE", "Art. 25, inciso I", "1171"}};
    for (const auto &c : casos) {
        QVariantMap extra{{"CONTRATONUM", QString::number(20 + c.pk)}, {"MODALI", c.modali}};
        if (c.licit) {
            Insere("CADLICITACAO", {{"DB", 1}, {"PK_CADLICITACAO", c.pk}, {"NLICITACAO", 70 + c.pk},
                                    {"NUMLIC", 70 + c.pk}});
            Insere("CADLIC", {{"DB", 1}, {"PK_CADLIC", c.pk}, {"NUMLIC", 70 + c.pk}, {"LICIT", c.licit},
                              {"ARTIGO_INCISO", c.artigo}});
            extra.insert("NUMLIC", 70 + c.pk);
            extra.insert("PROCLIC", QVariant());
            extra.insert("NPROLI", QStringLiteral("%1/2018").arg(c.pk));
        }
        Contrato2018(c.pk, QStringLiteral("C%1").arg(c.pk), extra);
    }
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"CON"}));
    QMap<QString, QString> lidos;
    for (const QString &l : Linhas("CON0318.txt"))
        if (l.startsWith(u"10")) {
            lidos.insert(l.mid(24, 2), l.mid(397, 4));
            if (l.mid(397, 2) != u"11") {
                EXPECT_EQ(l.mid(401, 495), Brancos(495)) << l.mid(24, 2).toStdString();
            }
        }
    QMap<QString, QString> esperados;
    for (const auto &c : casos)
        esperados.insert(QString::number(20 + c.pk), QLatin1String(c.esperado));
    EXPECT_EQ(lidos, esperados);
}

TEST(Mensal2018Contratos, ProcessNumberRuleWorksOnTheDigits) {
    const struct {
        const char *numero, *adm;
        bool direta;
        const char *esperado;
    } casos[] = {
        {"123/2018", "", true, "00000123"},
        {"1232017", "", false, "00000123"},
        // 2019 is no year of this rule
        {"452019", "", false, "00452019"},
        // the first of 2018, 2017 and 2016 that the number holds comes out wherever it stands, every time
        {"20180015", "", false, "00000015"},
        {"2018/0015", "", true, "00000015"},
        {"1201820189", "", false, "00000019"},
        {"20172016", "", false, "00002016"},
        // all zeros: the administrative number's value without any "2018" in it
        {"000000", "0452018", true, "00000045"},
        {"000000", "2018/45", true, "00000045"},
        {"0", "0452017", true, "00000045"},
        {"0", "45", false, "00000000"},
        // as many digits as given: longer than the field
        {"0", "0012345678901234567890", true, "12345678901234567890"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(NumeroProcessoContrato(QLatin1String(c.numero), QLatin1String(c.adm), c.direta),
                  QLatin1String(c.esperado))
            << c.numero << " " << c.adm;
}

// ---- the legal-basis texts and the budget-change types

TEST(Mensal2018Fundamentos, OneDigitCodesFindNoText) {
    for (const char *curto : {"1", "2", "3", "4", "5", "7", "8"}) {
        const QString doisDigitos = QStringLiteral("0") + QLatin1String(curto);
        EXPECT_FALSE(TextoFundamentoLegal(doisDigitos, false, false).isEmpty()) << curto;
        EXPECT_EQ(TextoFundamentoLegal(QLatin1String(curto), false, false), QString()) << curto;
        // 2019 takes either form
        EXPECT_EQ(TextoFundamentoLegal(QLatin1String(curto), false), TextoFundamentoLegal(doisDigitos, false));
    }
    EXPECT_EQ(TextoFundamentoLegal(QStringLiteral("79"), false, false), TextoFundamentoLegal(QStringLiteral("79")));
}

TEST(Mensal2018Alteracoes, KindsEightAndNineAreThirteenOrFourteen) {
    const TOpcoesAOC o2018 = OpcoesAOC2018();
    const TOpcoesAOC o2019 = OpcoesAOC2020();
    const Currency zero, mais = StrToCurr(QStringLiteral("100")), menos = StrToCurr(QStringLiteral("-100")),
                   dotac = StrToCurr(QStringLiteral("1000"));
    const struct {
        int ie;
        Currency valor;
        const char *credito, *mov, *tipo2018, *tipo2019;
    } casos[] = {
        {8, mais, "OR", "", "13", "18"},   {8, menos, "OR", "", "14", "17"}, {9, mais, "OR", "T", "13", "15"},
        {9, menos, "OR", "T", "14", "09"}, {7, mais, "OR", "", "", "18"},    {7, menos, "OR", "", "", "17"},
        {3, mais, "OR", "", "1", "1"},     {3, menos, "OR", "", "9", "9"},   {8, zero, "OR", "", "", ""},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(TipoAlteracaoOrcamentaria(dotac, QLatin1String(c.credito), c.valor, c.ie, QLatin1String(c.mov),
                                            false, o2018),
                  QLatin1String(c.tipo2018))
            << c.ie << " " << c.tipo2018;
        EXPECT_EQ(TipoAlteracaoOrcamentaria(dotac, QLatin1String(c.credito), c.valor, c.ie, QLatin1String(c.mov),
                                            false, o2019),
                  QLatin1String(c.tipo2019))
            << c.ie;
    }
}

} // namespace

namespace {

// ---- LNC

class Lnc2018Test : public Mensal2018Test {
protected:
    void SetUp() override {
        Mensal2018Test::SetUp();
        Insere("CONPLA_TCE", {{"DB", 1}, {"BALCO", "411110100"}, {"TITCO", "RECEITA"}, {"TIPO", "A"}});
    }
    // A line of entry `seq` of 7 March 2018 on account `balco`, of detail kind `evtce`.
    void Linha(int pk, int seq, const char *balco, const char *evtce, const char *debito, const char *credito,
               const QVariantMap &colunas = {}) {
        LinhaDiario(pk, seq, QDate(2018, 3, 7), QLatin1String(balco), QLatin1String(evtce), debito, credito,
                    colunas);
    }
    static QString Registro10(int seq, int linha) {
        return Reg({"10", "01", N(seq, 13), "03", "07032018", "1", "07032018",
                    S(QStringLiteral("LANCAMENTO %1").arg(seq), 1000), N(linha, 6)});
    }
};

// The detail kinds whose references 2018 builds otherwise, and the dated commitment's, which ends with
// "001" in both years, one entry each (a debit of 5.00 on 411110100): the digits of the reference
// before its leading zeros, in 2018 and in 2019.
TEST_F(Lnc2018Test, TheReferencesOfThePaymentContractBankAndTransferBetweenEntitiesKinds) {
    // kind 14: bank account 10 (12345-1 in the register); the line keeps 45678-9 of its own
    ContaBancaria(10, "10", 2018);
    Detalhe(101, 10);
    // kind 08: a collection of the extra-budget item 70 (account 323710, subtype 5 and split 007 stored),
    // a transfer to entity 2 (type 2)
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA', 2, 2)");
    Insere("TRANSFENTIDADE",
           {{"DB", 1}, {"TRANSFENTIDADE", 80}, {"ENTIDADEORIGEM", 1}, {"ENTIDADEDESTINO", 2}});
    Insere("EXTRA", {{"DB", 1},
                     {"PK_EXTRA", 70},
                     {"EMPRESA", 1},
                     {"EXTRA", 70},
                     {"BALCO", "323710"},
                     {"TIPO_TCE", 9},
                     {"SUBTIPO_TCE", 5},
                     {"SEQ_TCE", "007"}});
    Insere(
        "RECDIS",
        {{"DB", 1}, {"PK_RECDIS", 60}, {"FICHA", 60}, {"EMPRESA", 1}, {"EXTRA", "S"}, {"FICHA_EXTRA", 70}});
    Insere("RECEIT",
           {{"DB", 1}, {"NLANC", 61}, {"FICHA", 60}, {"DTLAN", QDate(2018, 3, 7)}, {"TRANSFENTIDADE", 80}},
           {}, {{"VAREC", "5"}});
    // and one of item 71 (no subtype or split stored) to entity 123, of type 3
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 123, 'CONSORCIO', 5, 3)");
    Insere("TRANSFENTIDADE",
           {{"DB", 1}, {"TRANSFENTIDADE", 81}, {"ENTIDADEORIGEM", 1}, {"ENTIDADEDESTINO", 123}});
    Insere(
        "EXTRA",
        {{"DB", 1}, {"PK_EXTRA", 71}, {"EMPRESA", 1}, {"EXTRA", 71}, {"BALCO", "323720"}, {"TIPO_TCE", 9}});
    Insere(
        "RECDIS",
        {{"DB", 1}, {"PK_RECDIS", 62}, {"FICHA", 62}, {"EMPRESA", 1}, {"EXTRA", "S"}, {"FICHA_EXTRA", 71}});
    Insere("RECEIT",
           {{"DB", 1}, {"NLANC", 63}, {"FICHA", 62}, {"DTLAN", QDate(2018, 3, 7)}, {"TRANSFENTIDADE", 81}},
           {}, {{"VAREC", "5"}});
    const QVariantMap pagamento = ColunasPagamento();
    const QString orcamento = QStringLiteral("0012") + "01" + "02" + "04" + "122" + "2001";
    const struct {
        int seq;
        const char *tipo;
        QVariantMap colunas;
        QString de2018, de2019;
    } casos[] = {
        // the payment with its date: no "001" after the date in 2018
        {21, "11", pagamento, orcamento + "33903900" + Zeros(21) + "000012" + "000021" + "07032018",
         orcamento + "33903900" + Zeros(21) + "000012" + "000021" + "07032018" + "001"},
        // the contract's first four characters and its year: no "1" after the year in 2018
        {22,
         "13",
         {{"UO", "2"}, {"CONTRATO", "0042018"}, {"ANO_CONTRATO", "2018"}},
         QStringLiteral("01") + "02" + Zeros(16) + "0042" + "2018",
         QStringLiteral("01") + "02" + Zeros(16) + "0042" + "2018" + "1"},
        // the bank account: the line's own columns in 2018, the register's in 2019
        {23, "14", ColunasBancoDaConta10(),
         QStringLiteral("01") + "02" + "001" + "0012" + "000000045678" + "9" + "01",
         QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01"},
        // the transfer between entities: subtype 001 and split 001 of the destination's type 2 in 2018,
        // the stored 005 and 007 in 2019
        {24,
         "08",
         {{"UO", "2"}, {"NDOC_TIPO", "1"}, {"FICHA_REC", 60}, {"RECEIT", 61}},
         QStringLiteral("01") + "02" + "1" + "04" + "001" + "001" + "000061",
         QStringLiteral("01") + "02" + "1" + "04" + "005" + "007" + "000061"},
        // to an entity of another type: "9" and the last two digits of 123 in 2018, its first two in 2019
        {25,
         "08",
         {{"UO", "2"}, {"NDOC_TIPO", "1"}, {"FICHA_REC", 62}, {"RECEIT", 63}},
         QStringLiteral("01") + "02" + "1" + "04" + "923" + "000" + "000063",
         QStringLiteral("01") + "02" + "1" + "04" + "912" + "000" + "000063"},
        // the commitment with its date keeps the "001" after it in both years
        {26, "05", pagamento, orcamento + "33903900" + "000012" + "07032018" + "001",
         orcamento + "33903900" + "000012" + "07032018" + "001"},
    };
    int pk = 40;
    for (const auto &c : casos)
        Linha(++pk, c.seq, "411110100", c.tipo, "5", "0", c.colunas);
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"LNC"}));
    QStringList esperado;
    int linha = 0;
    for (const auto &c : casos) {
        esperado << Registro10(c.seq, ++linha);
        esperado << Reg({"11", "01", N(c.seq, 13), "411110100" + Zeros(21), "0", "D", "0000000000005,00",
                         c.tipo, Zeros(150 - c.de2018.size()) + c.de2018, Brancos(819), N(++linha, 6)});
    }
    esperado << Trailer(1034, ++linha);
    EXPECT_EQ(Linhas("LNC0318.txt"), esperado);
    EXPECT_EQ(Log(*g), QStringList());
    auto g2019 = Novo2019Em2018();
    ASSERT_TRUE(GeraMensal(*g2019, {"LNC"}));
    const QStringList l = Linhas("LNC0318.txt");
    ASSERT_EQ(l.size(), esperado.size()) << l.join(u'\n').toStdString();
    for (int k = 0; k < int(std::size(casos)); ++k)
        EXPECT_EQ(l[2 * k + 1].mid(67, 150), Zeros(150 - casos[k].de2019.size()) + casos[k].de2019)
            << casos[k].tipo;
}

// A transfer between entities takes the subtype and split of the destination's type: 002 and 000 for an
// entity of type 4, 003 and 002 for one of type 12.
TEST_F(Lnc2018Test, ATransferBetweenEntitiesTakesTheSubtypeAndSplitOfTypesFourAndTwelve) {
    const struct {
        int empresa, tipo;
    } destinos[] = {{44, 4}, {112, 12}};
    int k = 0;
    for (const auto &d : destinos) {
        ++k;
        Exec(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, %1, "
                            "'ENTIDADE %1', %2, %3)")
                 .arg(d.empresa)
                 .arg(k + 5)
                 .arg(d.tipo));
        Insere("TRANSFENTIDADE",
               {{"DB", 1}, {"TRANSFENTIDADE", 80 + k}, {"ENTIDADEORIGEM", 1}, {"ENTIDADEDESTINO", d.empresa}});
        Insere("EXTRA", {{"DB", 1},
                         {"PK_EXTRA", 70 + k},
                         {"EMPRESA", 1},
                         {"EXTRA", 70 + k},
                         {"BALCO", "323710"},
                         {"TIPO_TCE", 9}});
        Insere("RECDIS", {{"DB", 1},
                          {"PK_RECDIS", 60 + k},
                          {"FICHA", 60 + k},
                          {"EMPRESA", 1},
                          {"EXTRA", "S"},
                          {"FICHA_EXTRA", 70 + k}});
        Insere("RECEIT",
               {{"DB", 1}, {"NLANC", 60 + k}, {"FICHA", 60 + k}, {"DTLAN", QDate(2018, 3, 7)},
                {"TRANSFENTIDADE", 80 + k}},
               {}, {{"VAREC", "5"}});
        Linha(40 + k, 20 + k, "411110100", "08", "5", "0",
              {{"UO", "2"}, {"NDOC_TIPO", "1"}, {"FICHA_REC", 60 + k}, {"RECEIT", 60 + k}});
    }
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"LNC"}));
    QStringList referencias;
    for (const QString &l : Linhas("LNC0318.txt"))
        if (l.startsWith(u"11"))
            referencias << l.mid(67, 150);
    EXPECT_EQ(referencias,
              QStringList({Zeros(131) + "01" + "02" + "1" + "04" + "002" + "000" + "000061",
                           Zeros(131) + "01" + "02" + "1" + "04" + "003" + "002" + "000062"}));
}

// The other detail kinds, one entry each (a debit of 5.00 on 411110100): the digits of each reference and
// the check of its required columns. Kind 01 the organ, unit and revenue code; kind 03 with an empty
// function writes "00" for it and is logged; kind 06 is 53 digits, its 21 blanks leave nothing; kind 12
// drops the letters of the creditor's name, so a creditor named in letters only gives the same digits as
// none, but only the missing name is logged; kinds 16 and 00 are 150 zeros without any check; kinds 02,
// 04, 07, 09 and 10 by their pieces, the incomplete ones logged under their own codes.
TEST_F(Lnc2018Test, TheDetailOfEachKindKeepsItsDigitsAndEachIncompleteKindIsLoggedOnce) {
    const QVariantMap pagamento = ColunasPagamento();
    QVariantMap semFuncao = pagamento;
    semFuncao.insert(QStringLiteral("CDFUNCAO"), QString());
    QVariantMap liquidacao = pagamento;
    liquidacao.insert(QStringLiteral("DTREF"), QDate(2018, 3, 1));
    liquidacao.insert(QStringLiteral("NUMLIQ"), 7);
    liquidacao.insert(QStringLiteral("DATA_XML"), QDate(2018, 3, 5));
    QVariantMap credor = pagamento;
    credor.insert(QStringLiteral("DATA_XML"), QDate(2018, 3, 5));
    QVariantMap semCredor = credor;
    credor.insert(QStringLiteral("CODIF"), 1); // FORNECEDOR A
    QVariantMap anulacao = liquidacao;
    anulacao.insert(QStringLiteral("NUMLIQA"), 3);
    const QVariantMap extra{{"UO", "2"}, {"NDOC_TIPO", "1"}, {"ORDPGSEQ", 21}};
    const QString orcamento = QStringLiteral("0012") + "01" + "02" + "04" + "122" + "2001";
    const struct {
        int seq;
        const char *tipo;
        QVariantMap colunas;
        QString digitos;
        bool registrado;
    } casos[] = {
        {31, "01", {{"UO", "2"}, {"CODRE", "11120000"}}, QStringLiteral("01") + "02" + "011120000", false},
        {32, "03", semFuncao, QStringLiteral("0012") + "01" + "02" + "00" + "122" + "2001", true},
        {33, "06", liquidacao, orcamento + "33903900" + "000012" + "01032018" + "000007" + "05032018", false},
        {34, "12", credor,
         QStringLiteral("01") + Zeros(21) + "0012" + "02" + "04" + "122" + "2001" + "33903900" + "000012" +
             "05032018",
         false},
        {35, "12", semCredor,
         QStringLiteral("01") + Zeros(21) + "0012" + "02" + "04" + "122" + "2001" + "33903900" + "000012" +
             "05032018",
         true},
        {36, "16", {}, QString(), false},
        {37, "00", {}, QString(), false},
        // kind 02 as 01, with its own code when the revenue is missing
        {38, "02", {{"UO", "2"}}, QStringLiteral("01") + "02" + Zeros(9), true},
        // kind 04 the budget, element and commitment; 10 with 21 zeros and the order; 07 as 06 with the
        // annulment's number and date
        {39, "04", pagamento, orcamento + "33903900" + "000012", false},
        {40, "10", pagamento, orcamento + "33903900" + Zeros(21) + "000012" + "000021", false},
        {41, "07", anulacao, orcamento + "33903900" + "000012" + "01032018" + "000007" + "05032018" + "000003" +
             "07032018",
         false},
        // kind 09 without an extra-budget item: no entry type, subtype nor split (logged), the order's
        // number and the date
        {42, "09", extra, QStringLiteral("01") + "02" + "1" + "00" + "000" + "000" + "000021" + "07032018", true},
    };
    int pk = 40;
    for (const auto &c : casos)
        Linha(++pk, c.seq, "411110100", c.tipo, "5", "0", c.colunas);
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"LNC"}));
    QStringList esperado, registros;
    int linha = 0;
    for (const auto &c : casos) {
        esperado << Registro10(c.seq, ++linha);
        esperado << Reg({"11", "01", N(c.seq, 13), "411110100" + Zeros(21), "0", "D", "0000000000005,00",
                         c.tipo, Zeros(150 - c.digitos.size()) + c.digitos, Brancos(819), N(++linha, 6)});
        if (c.registrado)
            registros << QStringLiteral("M.LNC.00%1|E|LNC0318.txt|%2|Detalhamento Contábil (%1) Incompleto")
                             .arg(QLatin1String(c.tipo))
                             .arg(linha);
    }
    esperado << Trailer(1034, ++linha);
    EXPECT_EQ(Linhas("LNC0318.txt"), esperado);
    EXPECT_EQ(Log(*g), registros);
    // the solution names the entry
    EXPECT_EQ(Log(*g, true).filter(QStringLiteral("M.LNC.0003")).value(0).section(u'|', 5),
              QStringLiteral("Verifique os eventos contábeis para o lançamento 32"));
}

// An entity named FUNDEB is of unit type 03 whatever its type; an account of class 1 marked 'F' has the
// indicator 1, one of class 3 marked 'F' too has 0, and the credit comes before the debit. An entry of
// kind 33 stays out of March and goes in December as an entry of type 3.
TEST_F(Lnc2018Test, TheClosingEntriesGoInDecemberAloneAndTheIndicatorIsOfTheBalanceSheetClasses) {
    Exec("DELETE FROM CONDIA_TCE");
    Exec("UPDATE TABEMPRESA SET NOME = 'FUNDEB MUNICIPAL', TIPO = 1 WHERE EMPRESA = 1");
    Insere("CONPLA_TCE", {{"DB", 1}, {"BALCO", "111110100"}, {"TITCO", "BANCOS"}, {"TIPO", "A"},
                          {"IDENTIFICADOR_SUP_FINAN", "F"}});
    Insere("CONPLA_TCE", {{"DB", 1}, {"BALCO", "311000000"}, {"TITCO", "PESSOAL"}, {"TIPO", "A"},
                          {"IDENTIFICADOR_SUP_FINAN", "F"}});
    Linha(41, 41, "111110100", "00", "5", "0");
    Linha(42, 41, "311000000", "00", "0", "5");
    Linha(43, 42, "411110100", "00", "9", "0", {{"IE", 33}});
    LinhaDiario(44, 43, QDate(2018, 12, 31), QStringLiteral("411110100"), QStringLiteral("00"), "7", "0",
                {{"IE", 33}});
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"LNC"}));
    EXPECT_EQ(Linhas("LNC0318.txt"),
              QStringList({Reg({"10", "03", N(41, 13), "03", "07032018", "1", "07032018",
                                S(QStringLiteral("LANCAMENTO 41"), 1000), "000001"}),
                           Reg({"11", "03", N(41, 13), "311000000" + Zeros(21), "0", "C", "0000000000005,00",
                                "00", Zeros(150), Brancos(819), "000002"}),
                           Reg({"11", "03", N(41, 13), "111110100" + Zeros(21), "1", "D", "0000000000005,00",
                                "00", Zeros(150), Brancos(819), "000003"}),
                           Trailer(1034, 4)}));
    auto dezembro = Novo2018();
    ASSERT_TRUE(GeraMensal(*dezembro, {"LNC"}, QStringLiteral("12 - DEZEMBRO")));
    EXPECT_EQ(Linhas("LNC1218.txt"),
              QStringList({Reg({"10", "03", N(43, 13), "12", "31122018", "3", "31122018",
                                S(QStringLiteral("LANCAMENTO 43"), 1000), "000001"}),
                           Reg({"11", "03", N(43, 13), "411110100" + Zeros(21), "0", "D", "0000000000007,00",
                                "00", Zeros(150), Brancos(819), "000002"}),
                           Trailer(1034, 3)}));
}

// One account debited and credited in one entry: its credit sum and its debit sum are two records, the
// credit first; a side whose sum is zero gives none.
TEST_F(Lnc2018Test, AnAccountWithBothSidesGivesItsCreditThenItsDebit) {
    Linha(41, 51, "411110100", "00", "5", "0");
    Linha(42, 51, "411110100", "00", "0", "3");
    Linha(43, 51, "411110100", "00", "2", "0");
    Linha(44, 52, "411110100", "00", "4", "0");
    Linha(45, 52, "411110100", "00", "0", "0");
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"LNC"}));
    auto registro11 = [](int seq, const char *natureza, const char *valor, int linha) {
        return Reg({"11", "01", N(seq, 13), "411110100" + Zeros(21), "0", natureza, valor, "00", Zeros(150),
                    Brancos(819), N(linha, 6)});
    };
    EXPECT_EQ(Linhas("LNC0318.txt"),
              QStringList({Registro10(51, 1), registro11(51, "C", "0000000000003,00", 2),
                           registro11(51, "D", "0000000000007,00", 3), Registro10(52, 4),
                           registro11(52, "D", "0000000000004,00", 5), Trailer(1034, 6)}));
}

TEST_F(Lnc2018Test, AnAccountsLinesAreSummedWhateverTheirGroupAndTheCreditComesFirst) {
    Insere("CONPLA_TCE", {{"DB", 1}, {"BALCO", "621200000"}, {"TITCO", "REALIZADA"}, {"TIPO", "A"}});
    Linha(41, 31, "411110100", "00", "5", "0", {{"GRUPO", "1"}});
    Linha(42, 31, "411110100", "00", "7", "0", {{"GRUPO", "2"}});
    Linha(43, 31, "621200000", "00", "0", "12", {{"GRUPO", "2"}});
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"LNC"}));
    EXPECT_EQ(Linhas("LNC0318.txt"),
              QStringList({Registro10(31, 1),
                           Reg({"11", "01", N(31, 13), "621200000" + Zeros(21), "0", "C", "0000000000012,00",
                                "00", Zeros(150), Brancos(819), "000002"}),
                           Reg({"11", "01", N(31, 13), "411110100" + Zeros(21), "0", "D", "0000000000012,00",
                                "00", Zeros(150), Brancos(819), "000003"}),
                           Trailer(1034, 4)}));
    // 2019: one sum per group, in the order of the groups
    auto g2019 = Novo2019Em2018();
    ASSERT_TRUE(GeraMensal(*g2019, {"LNC"}));
    QStringList somas;
    for (const QString &l : Linhas("LNC0318.txt"))
        if (l.startsWith(u"11"))
            somas << l.mid(17, 9) + u' ' + l.mid(48, 17);
    EXPECT_EQ(somas, QStringList({"411110100 D0000000000005,00", "621200000 C0000000000012,00",
                                  "411110100 D0000000000007,00"}));
}

TEST_F(Lnc2018Test, TheUnitTypeAndTheBankLinesFinancialMarkAreReadAsStored) {
    // "Fundeb" in small letters, the entity of type 1; a bank line of a class 1 account marked 'f'
    Exec("UPDATE TABEMPRESA SET NOME = 'Fundeb Municipal' WHERE EMPRESA = 1");
    Insere("CONPLA_TCE", {{"DB", 1},
                          {"BALCO", "111120101"},
                          {"TITCO", "BANCO"},
                          {"TIPO", "A"},
                          {"IDENTIFICADOR_SUP_FINAN", "f"}});
    ContaBancaria(10, "10", 2018);
    Detalhe(101, 10);
    Linha(41, 31, "111120101", "14", "5", "0", ColunasBancoDaConta10());
    // "unit type of record 10|unit type of record 11|indicator"
    auto marcas = [&] {
        const QStringList l = Linhas("LNC0318.txt");
        return l.size() < 2 ? QString() : l[0].mid(2, 2) + u'|' + l[1].mid(2, 2) + u'|' + l[1].mid(47, 1);
    };
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"LNC"}));
    EXPECT_EQ(marcas(), "01|01|0");
    EXPECT_EQ(Log(*g), QStringList());
    auto g2019 = Novo2019Em2018();
    ASSERT_TRUE(GeraMensal(*g2019, {"LNC"}));
    EXPECT_EQ(marcas(), "03|03|1");
}

TEST_F(Lnc2018Test, ATransferCarriesBothRegisterAccountsAndTheDestinationsUnitAndSource) {
    // from account 10 (unit 01002, court unit 2) to account 30 of unit 01003 (court unit 3), whose
    // detail is of chart code 114110901 and whose register keeps the source 1/02/100
    ContaBancaria(10, "10", 2018);
    ContaBancaria(30, "30", 2018,
                  {{"CODLOCC", "01003"},
                   {"FK_TABUNIDADE", 3},
                   {"BANCO", "104"},
                   {"AGENCIA_XML", "0345"},
                   {"CONTA_XML", "777"},
                   {"DV_CONTA_XML", "X"},
                   {"FONGRUPO", "1"},
                   {"FONCODIGO", "02"},
                   {"VINGRUPO", "100"}});
    Detalhe(101, 10);
    DetalheContaBancaria(301, 30, "30", 1, "777", {{"BALCO_TCE", "114110901"}});
    Transferencia(5, 101, 10, 301, 30, QDate(2018, 3, 7), "25");
    Linha(41, 12, "411110100", "15", "25", "0", {{"UO", "2"}, {"CHAVE", "5"}});
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"LNC"}));
    // organ 02 (the line's unit); origin: unit 02, 001/0012/12345-1, type 01 (111120100); the
    // destination register's source 102100; destination: unit 03, 104/0345/777, its digit X dropped by
    // the digits-only detail, type 04 (114110901)
    const QString detalhe = QStringLiteral("02") + "02" + "001" + "0012" + "000000012345" + "1" + "01" +
                            "102100" + "03" + "104" + "0345" + "000000000777" + "04";
    EXPECT_EQ(Linhas("LNC0318.txt"),
              QStringList({Registro10(12, 1),
                           Reg({"11", "01", N(12, 13), "411110100" + Zeros(21), "0", "D", "0000000000025,00",
                                "15", Zeros(150 - 55) + detalhe, Brancos(819), "000002"}),
                           Trailer(1034, 3)}));
    EXPECT_EQ(detalhe.size(), 55);
    EXPECT_EQ(Log(*g), QStringList());
}

// The destination's source is its register's group, code and binding group joined as they are stored:
// a register without group and of code 869 gives 869 and its binding group 000 (no group read as 0 and
// no 869 written "00", as a source read as a number would be).
TEST_F(Lnc2018Test, ATransfersSourceJoinsTheDestinationRegistersColumnsAsStored) {
    ContaBancaria(10, "10", 2018);
    ContaBancaria(30, "30", 2018,
                  {{"CODLOCC", "01003"},
                   {"FK_TABUNIDADE", 3},
                   {"BANCO", "104"},
                   {"AGENCIA_XML", "0345"},
                   {"CONTA_XML", "777"},
                   {"DV_CONTA_XML", "7"},
                   {"FONCODIGO", "869"},
                   {"VINGRUPO", "000"}});
    Detalhe(101, 10);
    DetalheContaBancaria(301, 30, "30", 1, "777");
    Transferencia(5, 101, 10, 301, 30, QDate(2018, 3, 7), "25");
    Linha(41, 12, "411110100", "15", "25", "0", {{"UO", "2"}, {"CHAVE", "5"}});
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"LNC"}));
    // organ 02; origin unit 02, 001/0012/12345-1, type 01; the source "" + "869" + "000"; destination
    // unit 03, 104/0345/777-7, type 01 (111120100)
    const QString detalhe = QStringLiteral("02") + "02" + "001" + "0012" + "000000012345" + "1" + "01" +
                            "869000" + "03" + "104" + "0345" + "000000000777" + "7" + "01";
    const QStringList l = Linhas("LNC0318.txt");
    ASSERT_EQ(l.size(), 3) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[1].mid(67, 150), Zeros(150 - 56) + detalhe);
    EXPECT_EQ(detalhe.size(), 56);
    // the missing group is a missing column of the transfer all the same
    EXPECT_EQ(Log(*g), QStringList({"M.LNC.0014|E|LNC0318.txt|2|Detalhamento Contábil (14) Incompleto"}));
}

// The indicator of a balance-sheet account (classes 1 and 2) is its mark: a liability of 2371 marked
// 'P' is 2 and one marked 'F' is 1, as any other account of class 2 (no account is exempt in 2018).
TEST_F(Lnc2018Test, AnAccountOfClassTwoCarriesItsMarkWhateverItsPrefix) {
    Insere("CONPLA_TCE", {{"DB", 1}, {"BALCO", "237110100"}, {"TITCO", "SUPERAVIT"}, {"TIPO", "A"},
                          {"IDENTIFICADOR_SUP_FINAN", "P"}});
    Insere("CONPLA_TCE", {{"DB", 1}, {"BALCO", "237120100"}, {"TITCO", "DEFICIT"}, {"TIPO", "A"},
                          {"IDENTIFICADOR_SUP_FINAN", "F"}});
    Insere("CONPLA_TCE", {{"DB", 1}, {"BALCO", "211110100"}, {"TITCO", "PESSOAL A PAGAR"}, {"TIPO", "A"},
                          {"IDENTIFICADOR_SUP_FINAN", "P"}});
    Linha(41, 51, "237110100", "00", "5", "0");
    Linha(42, 51, "237120100", "00", "0", "3");
    Linha(43, 51, "211110100", "00", "0", "2");
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"LNC"}));
    // "account side indicator" of each record "11"
    QStringList marcas;
    for (const QString &r : Linhas("LNC0318.txt"))
        if (r.startsWith(u"11"))
            marcas << r.mid(17, 9) + u' ' + r.mid(48, 1) + r.mid(47, 1);
    EXPECT_EQ(marcas, QStringList({"211110100 C2", "237120100 C1", "237110100 D2"}));
}

TEST_F(Lnc2018Test, AnIncompleteTransferIsLoggedUnderTheBankAccountsCode) {
    // entry 12 of 7 March 2018: a transfer of kind 15 whose transfer number finds no bank accounts
    Insere("CONDIA_TCE",
           {{"DB", 1},
            {"PK_CONDIA_TCE", 13},
            {"UG", 1},
            {"SEQ_SAGRES", 12},
            {"IE", 0},
            {"DATAE", QDate(2018, 3, 7)},
            {"BALCO", "411110100"},
            {"EVTCE", "15"},
            {"DISCRI", "TRANSFERENCIA"},
            {"UO", "2"},
            {"CHAVE", "999"}},
           {}, {{"DEBIT", "5"}, {"CREDI", "0"}});
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"LNC"}));
    // record 10: unit type 01, entry 12, month 03, date, entry type 1, history; record 11: the account in
    // 30 digits, indicator 0 (class 4), debit, kind 15 and its detail: the organ 02 (the line's unit),
    // the unknown accounts' court type "01" at the origin and at the destination, zeros elsewhere
    EXPECT_EQ(Linhas("LNC0318.txt"),
              QStringList({Reg({"10", "01", N(12, 13), "03", "07032018", "1", "07032018", S("TRANSFERENCIA", 1000),
                                "000001"}),
                           Reg({"11", "01", N(12, 13), "411110100" + Zeros(21), "0", "D", "0000000000005,00", "15",
                                Zeros(96) + "02" + Zeros(21) + "01" + Zeros(27) + "01", Brancos(819), "000002"}),
                           Trailer(1034, 3)}));
    EXPECT_EQ(Log(*g), QStringList({"M.LNC.0014|E|LNC0318.txt|2|Detalhamento Contábil (14) Incompleto"}));
}

// The same incomplete transfer in 2019 is logged under its own kind's code, M.LNC.0015, with the line of
// its record "11" and the entry's control number in the solution.
TEST_F(Lnc2018Test, In2019AnIncompleteTransferIsLoggedUnderItsOwnCode) {
    Insere("CONDIA_TCE",
           {{"DB", 1},
            {"PK_CONDIA_TCE", 13},
            {"UG", 1},
            {"SEQ_SAGRES", 12},
            {"IE", 0},
            {"DATAE", QDate(2018, 3, 7)},
            {"BALCO", "411110100"},
            {"EVTCE", "15"},
            {"DISCRI", "TRANSFERENCIA"},
            {"UO", "2"},
            {"CHAVE", "999"}},
           {}, {{"DEBIT", "5"}, {"CREDI", "0"}});
    auto g = Novo2019Em2018();
    ASSERT_TRUE(GeraMensal(*g, {"LNC"}));
    const QStringList l = Linhas("LNC0318.txt");
    ASSERT_EQ(l.size(), 3) << l.join(u'\n').toStdString();
    EXPECT_TRUE(l[1].startsWith(u"11")) << l[1].left(40).toStdString();
    EXPECT_EQ(Log(*g, true).filter(QStringLiteral("M.LNC")),
              QStringList({"M.LNC.0015|E|LNC0318.txt|2|Detalhamento Contábil (15) Incompleto|Verifique os eventos "
                           "contábeis para o lançamento 12"}));
}

} // namespace

namespace {

// ---- ALQ

class Alq2018Test : public Mensal2018Test {
protected:
    void SetUp() override {
        Mensal2018Test::SetUp();
        // sheet 30 holds the commitments carried from earlier exercises
        Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, BALCO) "
             "VALUES (1, 30, 30, 1, 'R', '01001', '321110000')");
        // 45: a commitment of 2018 settled on 5 March; 46: one of 2017 settled in November 2017; both
        // settlements annulled in part on 20 March 2018, each annulment with its invoice
        Empenho2018(45, 45, "30", "1000", {{"CATEC", "3.3.90.30.01"}, {"GRUPO", "3"}});
        Empenho(46, 46, "30", "1000",
                {{"FICHA", 30}, {"DATAE", QDate(2017, 10, 2)}, {"CATEC_ANT", "3.3.90.30.01"},
                 {"CFPRO_ANT", "04.122.0012.2001"}, {"CODLO_ANT", "01001"}, {"ANO_RESTO", "2017"}});
        int pk = 0;
        for (const auto &[pkemp, data] : {std::pair{45, QDate(2018, 3, 5)}, std::pair{46, QDate(2017, 11, 10)}}) {
            Liquidacao(++pk, pkemp, 1, data, "500");
            Liquidacao(++pk, pkemp, 2, QDate(2018, 3, 20), "-100", {{"NUMSUBA", 1}});
            Insere("NOTA", {{"DB", 1}, {"PK_NOTA", pk}, {"PKEMP", pkemp}, {"NUMSUB", 2},
                            {"DTLAN", QDate(2018, 3, 20)}, {"TIPO_PB", "1"}, {"NOTA", "00777"}, {"SERIE", "A"}},
                   {}, {{"VALOR", "-100"}});
        }
    }
    void Liquidacao(int pk, int pkemp, int numsub, const QDate &data, const QString &valor,
                    const QVariantMap &extra = {}) {
        Insere("VIEWLIQ", {{"DB", 1}, {"PK_VIEWLIQ", pk}, {"PKEMP", pkemp}, {"NUMSUB", numsub}, {"DATAE", data},
                           {"NUMSUB_TCE", QString::number(70 + numsub)}},
               extra, {{"VADEM", valor}});
    }
    // "commitment:record types" of the file's lines
    QStringList Registros(const QString &arquivo) {
        QStringList out;
        for (const QString &l : Linhas(arquivo)) {
            if (l.startsWith(u"99"))
                continue;
            EXPECT_EQ(l.size(), 242) << l.toStdString();
            // the commitment number after the classification (25) and the allocation of origin (21)
            out << QString::number(l.mid(2 + 25 + 21, 6).toInt()) + u':' + l.left(2);
        }
        return out;
    }
};

TEST_F(Alq2018Test, TheDocumentsOfAnAnnulledSettlementOfAnEarlierYearAreRecordsThirteen) {
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"ALQ"}));
    QStringList r = Registros("ALQ0318.txt");
    EXPECT_EQ(r, QStringList({"45:10", "45:11", "45:12", "46:10", "46:11", "46:13"})) << r.join(u' ').toStdString();
    // the annulled settlement's own number (1), not its court number
    for (const QString &l : Linhas("ALQ0318.txt")) {
        if (l.startsWith(u"10")) {
            EXPECT_EQ(l.mid(2 + 25 + 21 + 6 + 8, 6), "000001") << l.toStdString();
        }
    }
    auto g2019 = Novo2019Em2018();
    ASSERT_TRUE(GeraMensal(*g2019, {"ALQ"}));
    r = Registros("ALQ0318.txt");
    EXPECT_EQ(r, QStringList({"45:10", "45:11", "45:12", "46:10", "46:11", "46:12"})) << r.join(u' ').toStdString();
}

// A carried-over commitment's element comes from its CATEC_ANT alone: commitment 46 (CATEC_ANT
// 3.3.90.30.01), settled again by 50.00 on 25 March, gives the same LQD and ALQ records whatever its
// CATEC_ANT2 (3.1.90.11.00 here), each with the element 339030.
TEST_F(Alq2018Test, TheElementOfACarriedOverCommitmentComesFromCatecAntAlone) {
    Liquidacao(10, 46, 3, QDate(2018, 3, 25), "50");
    auto registros46 = [&] {
        QStringList r;
        for (const QString &arquivo : {QStringLiteral("LQD0318.txt"), QStringLiteral("ALQ0318.txt")})
            for (const QString &l : Linhas(arquivo))
                if (!l.startsWith(u"99") && l.mid(2 + 25 + 21, 6).toInt() == 46)
                    r << arquivo.left(3) + u' ' + l;
        return r;
    };
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"LQD", "ALQ"}));
    const QStringList semCatecAnt2 = registros46();
    ASSERT_GE(semCatecAnt2.size(), 2) << semCatecAnt2.join(u'\n').toStdString();
    for (const QString &r : semCatecAnt2)
        if (r.mid(4, 2) == u"10") {
            EXPECT_TRUE(r.contains(u"339030")) << r.toStdString();
        }
    g.reset();
    Exec("UPDATE DESPES SET CATEC_ANT2 = '3.1.90.11.00' WHERE PKEMP = 46");
    auto g2 = Novo2018();
    ASSERT_TRUE(GeraMensal(*g2, {"LQD", "ALQ"}));
    EXPECT_EQ(registros46(), semCatecAnt2);
}

TEST_F(Alq2018Test, ASettlementWhoseCreditorIsNotRegisteredIsStillReportedAndLogged) {
    // commitment 45's creditor loses its register; its settlement of 5 March has an invoice, which
    // carries the creditor
    Exec("UPDATE DESPES SET CODIF = 99 WHERE PKEMP = 45");
    Insere("NOTA", {{"DB", 1}, {"PK_NOTA", 50}, {"PKEMP", 45}, {"NUMSUB", 1}, {"DTLAN", QDate(2018, 3, 5)},
                    {"TIPO_PB", "1"}, {"NOTA", "00301"}, {"SERIE", "A"}},
           {}, {{"VALOR", "500"}});
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"LQD", "ALQ"}));
    // "commitment:record type" of LQD: the settlement's "10" and "11", no document
    QStringList lqd;
    for (const QString &l : Linhas("LQD0318.txt"))
        if (!l.startsWith(u"99"))
            lqd << QString::number(l.mid(2 + 25 + 21, 6).toInt()) + u':' + l.left(2);
    EXPECT_EQ(lqd, QStringList({"45:10", "45:11"}));
    EXPECT_EQ(Log(*g, true), QStringList{"M.LQD.0001|E|LQD0318.txt|3|Documento Fiscal não Informado|Altere a "
                                         "Liquidação 45/1 e informe o documento fiscal"});
    // its annulment too, without its invoice
    const QStringList r = Registros("ALQ0318.txt");
    EXPECT_EQ(r, QStringList({"45:10", "45:11", "46:10", "46:11", "46:13"})) << r.join(u' ').toStdString();
}

} // namespace

namespace {

// The vehicle type and sub-type of 2018 as the database works them out: a machine without fixed asset
// (no account title) by its type's description, the hand compactor as any compactor.
TEST_F(Mensal2018Test, CvcTypesAMachineWithoutAssetByItsDescription) {
    const QString sql = QStringLiteral("SELECT %1 FROM RDB$DATABASE")
                            .arg(SqlTipoVeiculo(QStringLiteral("CAST(:T AS VARCHAR(250))"),
                                                QStringLiteral("CAST(:D AS VARCHAR(60))"), OpcoesCVC2018()));
    const struct {
        const char *titulo, *descricao, *esperado;
    } casos[] = {{nullptr, "mini-carregadeira", "0406"},
                 {nullptr, "compactador de mão", "0409"},
                 {nullptr, "Compactador de Mão", "0409"},
                 {"VEÍCULOS", "compactador de mão", "0301"},
                 {nullptr, "pá-carregadeira", "0404"},
                 {nullptr, "bicicleta", "0301"}};
    for (const auto &c : casos)
        EXPECT_EQ(conn->ExecSQLScalar(
                          sql, {{"T", c.titulo ? QVariant(QString::fromUtf8(c.titulo)) : QVariant()},
                                {"D", QVariant(QString::fromUtf8(c.descricao))}})
                      .toString(),
                  QLatin1String(c.esperado))
            << c.descricao;
}

TEST(Mensal2018Frota, TheVehicleTypesHaveNoHandCompactor) {
    const QString de2018 = SqlTipoVeiculo(QStringLiteral("T.TITCO"), QStringLiteral("VT.DESCRICAO_TIP"), OpcoesCVC2018());
    const QString de2019 = SqlTipoVeiculo(QStringLiteral("T.TITCO"), QStringLiteral("VT.DESCRICAO_TIP"), OpcoesCVC2020());
    EXPECT_FALSE(de2018.contains(QStringLiteral("compactador de mão"))) << de2018.toStdString();
    EXPECT_TRUE(de2019.contains(QStringLiteral("compactador de mão")));
    // the compactor itself stays, and is all that the row left out changes
    EXPECT_TRUE(de2018.contains(QStringLiteral("'%compactador%'")));
    EXPECT_EQ(de2018.count(QStringLiteral(" WHEN ")) + 1, de2019.count(QStringLiteral(" WHEN ")));
}

} // namespace

namespace {

// ---- DFR

TEST_F(Mensal2018Test, DfrReportsAGroupForEachDetailThatMovesForTheFirstTime) {
    Insere("VINGRUPO", {{"DB", 1}, {"PK_VINGRUPO", 1}, {"VINGRUPO", "501"}, {"VINGRUPONOME", "CONVENIO"}});
    Insere("VINCODIGO", {{"DB", 1}, {"PK_VINCODIGO", 10}, {"FK_VINGRUPO", 1}, {"VINGRUPO", "501"}});
    ContaBancaria(10, "10", 2018);
    // two details of group 501: 103 moved with an amount in February, 104 moves first in March
    for (int pk : {103, 104})
        DetalheContaBancaria(pk, 10, "10", pk % 100, "12345", {{"VINGRUPO", "501"}, {"FK_VINCODIGO", 10}});
    MovimentoBanco(1, 103, QDate(2018, 2, 10), "20", "0");
    MovimentoBanco(2, 103, QDate(2018, 3, 5), "5", "0");
    MovimentoBanco(3, 104, QDate(2018, 3, 8), "10", "0");
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"DFR"}));
    EXPECT_EQ(Saida("DFR0318.txt"),
              Arquivo({Reg({"10", "01", "501", S("CONVENIO", 200), "000001"}), Trailer(205, 2)}));
    // 2019: the group moved in February on the entity's accounts, so it is not reported again
    auto g2019 = Novo2019Em2018();
    ASSERT_TRUE(GeraMensal(*g2019, {"DFR"}));
    EXPECT_EQ(Saida("DFR0318.txt"), Arquivo({Trailer(205, 1)}));
}

// DFR takes a movement by the month of its date alone, in the month and before it: detail 103 of group
// 501 moved in March and with an amount on 10 February 2017, an earlier month, so it is not new; detail
// 105 of group 502 moved only on 5 March 2017, in March; detail 106 of group 503 moved in March and on
// 10 December 2017 (month 12, no earlier month than March), so it is new.
TEST_F(Mensal2018Test, DfrTakesAMovementByTheMonthOfItsDateWhateverItsYear) {
    ContaBancaria(10, "10", 2018);
    for (int k = 1; k <= 3; ++k) {
        const QString grupo = QString::number(500 + k);
        Insere("VINGRUPO", {{"DB", 1}, {"PK_VINGRUPO", k}, {"VINGRUPO", grupo},
                            {"VINGRUPONOME", QStringLiteral("CONVENIO %1").arg(k)}});
        Insere("VINCODIGO", {{"DB", 1}, {"PK_VINCODIGO", 10 * k}, {"FK_VINGRUPO", k}, {"VINGRUPO", grupo}});
    }
    const struct {
        int detalhe, pkGrupo;
    } detalhes[] = {{103, 1}, {105, 2}, {106, 3}};
    for (const auto &d : detalhes)
        DetalheContaBancaria(d.detalhe, 10, "10", d.detalhe % 100, "12345",
                             {{"VINGRUPO", QString::number(500 + d.pkGrupo)}, {"FK_VINCODIGO", 10 * d.pkGrupo}});
    MovimentoBanco(1, 103, QDate(2018, 3, 5), "5", "0");
    MovimentoBanco(2, 103, QDate(2017, 2, 10), "20", "0");
    MovimentoBanco(3, 105, QDate(2017, 3, 5), "5", "0");
    MovimentoBanco(4, 106, QDate(2018, 3, 5), "5", "0");
    MovimentoBanco(5, 106, QDate(2017, 12, 10), "20", "0");
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"DFR"}));
    EXPECT_EQ(Saida("DFR0318.txt"), Arquivo({Reg({"10", "01", "502", S("CONVENIO 2", 200), "000001"}),
                                             Reg({"10", "01", "503", S("CONVENIO 3", 200), "000002"}),
                                             Trailer(205, 3)}));
}

// DFR reads the bank movements alone: a group of a budget sheet whose commitment is of March, and on no
// account detail, is not reported.
TEST_F(Mensal2018Test, DfrReportsNoGroupForACommitmentAlone) {
    Insere("VINGRUPO", {{"DB", 1}, {"PK_VINGRUPO", 15}, {"VINGRUPO", "505"}, {"VINGRUPONOME", "SO EMPENHADO"}});
    Exec("INSERT INTO VINCODIGO (DB, PK_VINCODIGO, FK_VINGRUPO, VINGRUPO) VALUES (1, 150, 15, '505')");
    Exec("UPDATE DESDIS SET VINGRUPO = '505', FK_VINCODIGO = 150 WHERE FICHA = 1");
    Empenho2018(1, 45, "39", "100");
    Exec("UPDATE DESPES SET FK_DESDIS = (SELECT FIRST 1 PK_DESDIS FROM DESDIS WHERE FICHA = 1) WHERE PKEMP = 1");
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"DFR"}));
    EXPECT_EQ(Saida("DFR0318.txt"), Arquivo({Trailer(205, 1)}));
}

// An earlier movement keeps a group out only when its own debit plus credit is not zero; a group below
// 500 is never reported.
TEST_F(Mensal2018Test, DfrCountsAnEarlierMovementOnlyWhenItsLineHasAnAmount) {
    ContaBancaria(10, "10", 2018);
    const struct {
        int detalhe;
        const char *grupo;
        std::vector<std::pair<const char *, const char *>> fevereiro; // credit, debit of each line
        bool reportado;
    } casos[] = {
        {101, "501", {{"0", "0"}}, true},
        {102, "502", {{"7", "-7"}}, true},
        {103, "503", {{"7", "0"}}, false},
        {104, "504", {{"7", "0"}, {"-7", "0"}}, false},
        {105, "499", {}, false},
    };
    int reg = 0;
    QStringList esperados;
    for (const auto &c : casos) {
        Insere("VINGRUPO", {{"DB", 1},
                            {"PK_VINGRUPO", c.detalhe},
                            {"VINGRUPO", c.grupo},
                            {"VINGRUPONOME", QStringLiteral("GRUPO ") + QLatin1String(c.grupo)}});
        DetalheContaBancaria(c.detalhe, 10, "10", c.detalhe % 100, "12345", {{"VINGRUPO", c.grupo}});
        for (const auto &[credito, debito] : c.fevereiro)
            MovimentoBanco(++reg, c.detalhe, QDate(2018, 2, 10), credito, debito);
        MovimentoBanco(++reg, c.detalhe, QDate(2018, 3, 5), "5", "0");
        if (c.reportado)
            esperados << QStringLiteral("1001") + QLatin1String(c.grupo) +
                             S(QStringLiteral("GRUPO ") + QLatin1String(c.grupo), 200);
    }
    ASSERT_TRUE(GeraMensal(*Novo2018(), {"DFR"}));
    QStringList registros = Linhas("DFR0318.txt");
    ASSERT_EQ(registros.size(), esperados.size() + 1) << registros.join(u'\n').toStdString();
    EXPECT_EQ(registros.takeLast(), Trailer(205, int(esperados.size()) + 1));
    // no order is asked of the records
    for (QString &r : registros)
        r.chop(6);
    registros.sort();
    EXPECT_EQ(registros, esperados);
}

TEST_F(Mensal2018Test, DfrFindsTheGroupsDetailsMovementsAndAccountsByTheirCodes) {
    Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA) VALUES (1, 1, '1', 1)");
    Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA) VALUES (1, 2, '2', 1)");
    for (const auto &[pk, grupo, nome] : {std::tuple{1, "501", "CONVENIO A"}, std::tuple{2, "502", "CONVENIO B"}}) {
        Insere("VINGRUPO", {{"DB", 1}, {"PK_VINGRUPO", pk}, {"VINGRUPO", grupo}, {"VINGRUPONOME", nome}});
        Insere("VINCODIGO", {{"DB", 1}, {"PK_VINCODIGO", pk * 10}, {"FK_VINGRUPO", pk}, {"VINGRUPO", grupo}});
    }
    const QVariant nulo(QMetaType(QMetaType::LongLong));
    // 501: a detail of account 1, sub-account 1, without its link-code key, moved in March by a movement
    // that names its account and sub-account but no detail key
    Insere("DESCON_DETALHE", {{"DB", 1},
                              {"PK_DESCON_DETALHE", 11},
                              {"FK_DESCON", 1},
                              {"CONTA", "1"},
                              {"CONTAD", 1},
                              {"VINGRUPO", "501"},
                              {"FK_VINCODIGO", nulo}});
    Insere("ORDCAI",
           {{"DB", 1}, {"REG", 1}, {"FK_DESCON_DETALHE", nulo}, {"CONTA", "1"}, {"CONTAD", 1},
            {"DTLAN", QDate(2018, 3, 10)}},
           {}, {{"DEBIT", "5"}, {"CREDI", "0"}});
    // 502: a detail of account 2 whose keys name no account and the link code of group 501, moved in March
    Insere("DESCON_DETALHE", {{"DB", 1},
                              {"PK_DESCON_DETALHE", 12},
                              {"FK_DESCON", nulo},
                              {"CONTA", "2"},
                              {"CONTAD", 1},
                              {"VINGRUPO", "502"},
                              {"FK_VINCODIGO", 10}});
    Insere("ORDCAI",
           {{"DB", 1}, {"REG", 2}, {"FK_DESCON_DETALHE", 12}, {"CONTA", "2"}, {"CONTAD", 1},
            {"DTLAN", QDate(2018, 3, 11)}},
           {}, {{"DEBIT", "5"}, {"CREDI", "0"}});
    ASSERT_TRUE(GeraMensal(*Novo2018(), {"DFR"}));
    EXPECT_EQ(Saida("DFR0318.txt"), Arquivo({Reg({"10", "01", "501", S("CONVENIO A", 200), "000001"}),
                                             Reg({"10", "01", "502", S("CONVENIO B", 200), "000002"}),
                                             Trailer(205, 3)}));
}

// A detail is reported by its own movements of the month: detail 103 of group 501 moves in March; detail
// 104 of group 502, on the same account, moved only in February and with no amount, so it has no
// movement of March, and the movement of its neighbour sub-account is not its own.
TEST_F(Mensal2018Test, DfrReportsADetailByItsOwnMovementsOfTheMonth) {
    for (const auto &[pk, grupo, nome] : {std::tuple{1, "501", "CONVENIO A"}, std::tuple{2, "502", "CONVENIO B"}}) {
        Insere("VINGRUPO", {{"DB", 1}, {"PK_VINGRUPO", pk}, {"VINGRUPO", grupo}, {"VINGRUPONOME", nome}});
        Insere("VINCODIGO", {{"DB", 1}, {"PK_VINCODIGO", pk * 10}, {"FK_VINGRUPO", pk}, {"VINGRUPO", grupo}});
    }
    ContaBancaria(10, "10", 2018);
    DetalheContaBancaria(103, 10, "10", 3, "12345", {{"VINGRUPO", "501"}, {"FK_VINCODIGO", 10}});
    DetalheContaBancaria(104, 10, "10", 4, "12345", {{"VINGRUPO", "502"}, {"FK_VINCODIGO", 20}});
    MovimentoBanco(1, 103, QDate(2018, 3, 5), "5", "0");
    MovimentoBanco(2, 104, QDate(2018, 2, 10), "0", "0");
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"DFR"}));
    EXPECT_EQ(Saida("DFR0318.txt"),
              Arquivo({Reg({"10", "01", "501", S("CONVENIO A", 200), "000001"}), Trailer(205, 2)}));
}

// A consolidated run: the accounts of every entity of the list count (the list is never compared as one
// text with an entity number), each group under the court code of the entity whose account moved.
TEST_F(Mensal2018Test, DfrOfAConsolidatedRunListsTheGroupsOfEveryEntity) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA', 2, 2)");
    for (const auto &[pk, grupo, nome] : {std::tuple{1, "501", "CONVENIO A"}, std::tuple{2, "502", "CONVENIO B"}}) {
        Insere("VINGRUPO", {{"DB", 1}, {"PK_VINGRUPO", pk}, {"VINGRUPO", grupo}, {"VINGRUPONOME", nome}});
        Insere("VINCODIGO", {{"DB", 1}, {"PK_VINCODIGO", pk * 10}, {"FK_VINGRUPO", pk}, {"VINGRUPO", grupo}});
    }
    // account 10 of the city hall, account 20 of the council; each detail moves first in March
    ContaBancaria(10, "10", 2018);
    ContaBancaria(20, "20", 2018, {{"EMPRESA", 2}});
    DetalheContaBancaria(101, 10, "10", 1, "12345", {{"VINGRUPO", "501"}, {"FK_VINCODIGO", 10}});
    DetalheContaBancaria(201, 20, "20", 1, "22345", {{"VINGRUPO", "502"}, {"FK_VINCODIGO", 20}});
    MovimentoBanco(1, 101, QDate(2018, 3, 5), "5", "0");
    MovimentoBanco(2, 201, QDate(2018, 3, 6), "7", "0");
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"DFR"}, QStringLiteral("03 - MARÇO"), QStringLiteral("1,2")));
    QStringList registros = Linhas("DFR0318.txt");
    ASSERT_EQ(registros.size(), 3) << registros.join(u'\n').toStdString();
    EXPECT_EQ(registros.takeLast(), Trailer(205, 3));
    // no order is asked of the records: each with its own line number
    for (QString &r : registros)
        r = r.left(207);
    registros.sort();
    EXPECT_EQ(registros, QStringList({QStringLiteral("1001501") + S("CONVENIO A", 200),
                                      QStringLiteral("1002502") + S("CONVENIO B", 200)}));
}

// ---- DIC

// Every debt of the module's register is written every month: its balance before the month is the
// registered opening balance less the amortizations and cancellations and plus the takeovers and updates
// of the earlier months, its balance after the month the same up to and including the month. A creditor
// neither foreign nor of kind '01' or '02' has no person type, and the law is its number and year.
TEST_F(Mensal2018Test, DicWritesEveryDebtEveryMonthWithItsBalancesBeforeAndAfterTheMonth) {
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP, ESTRANGEIRO) VALUES (1, 2, 2, "
         "'BANCO B', '98765432000110', '03', 'N')");
    Exec("INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, EMPRESA, PODER, ORGAO, UNIDADE, TPLANCAMENTO, LEI, "
         "DTLEI, CODIF, VLCONTRATO, VLSALDOANT) VALUES (1, 1, 1, 1, '01', '001', '01', '03', 12, '2017-05-02', "
         "2, 2000, 1000)");
    // a debt without movements
    Exec("INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, EMPRESA, PODER, ORGAO, UNIDADE, TPLANCAMENTO, LEI, "
         "DTLEI, CODIF, VLCONTRATO, VLSALDOANT) VALUES (1, 2, 2, 1, '01', '001', '01', '03', 12, '2017-05-02', "
         "2, 500, 300)");
    // an amortization of 100 in February, an update of 50 in March
    Exec("INSERT INTO ZUVGO_DIC_DETALHE (DB, PK_ZUVGO_DIC_DETALHE, CODDIC, FK_ZUVGO_DIC, MESREF, TPDETALHE, "
         "VLRDETALHE) VALUES (1, 1, 1, 1, '02', '01', 100)");
    Exec("INSERT INTO ZUVGO_DIC_DETALHE (DB, PK_ZUVGO_DIC_DETALHE, CODDIC, FK_ZUVGO_DIC, MESREF, TPDETALHE, "
         "VLRDETALHE) VALUES (1, 2, 1, 1, '03', '04', 50)");
    const QString inicio = QStringLiteral("10") + "01" + "01" + "03" + "00122017" + "02052017" + S("BANCO B", 80) +
                           "0" + "98765432000110";
    const QString zero = QStringLiteral("0000000000,00");
    const struct {
        const char *mes, *arquivo;
        const char *antes, *amortizacao, *atualizacao, *depois;
    } casos[] = {{"01 - JANEIRO", "DIC0118.txt", "1000", "0", "0", "1000"},
                 {"02 - FEVEREIRO", "DIC0218.txt", "1000", "100", "0", "900"},
                 {"03 - MARÇO", "DIC0318.txt", "900", "0", "50", "950"}};
    auto v = [](const char *x) { return QStringLiteral("%1,00").arg(QLatin1String(x), 10, u'0'); };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mes);
        auto g = Novo2018();
        ASSERT_TRUE(GeraMensal(*g, {"DIC"}, QString::fromUtf8(c.mes)));
        QStringList registros = Linhas(QLatin1String(c.arquivo));
        ASSERT_EQ(registros.size(), 3) << registros.join(u'\n').toStdString();
        EXPECT_EQ(registros.takeLast(), Trailer(208, 3));
        // no order is asked of the debts: each record without its line number
        for (QString &r : registros)
            r.chop(6);
        registros.sort();
        const QStringList esperados = {
            inicio + v(c.antes) + v("2000") + v(c.amortizacao) + zero + zero + v(c.atualizacao) + v(c.depois),
            inicio + v("300") + v("500") + zero + zero + zero + zero + v("300")};
        QStringList ordenados = esperados;
        ordenados.sort();
        EXPECT_EQ(registros, ordenados);
    }
}

// The debt's balances by the kinds of its movements: a cancellation ('02') lowers them and a takeover
// ('03') raises them, as the amortizations and updates do, and a later month's movement counts in
// neither: opening 1000, a cancellation of 30 and a takeover of 20 in February, an amortization of 10
// in March, an update of 500 in April. March: 990 before, the amortization 10, 980 after.
TEST_F(Mensal2018Test, DicLowersTheBalancesByTheCancellationsAndRaisesThemByTheTakeovers) {
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP, ESTRANGEIRO) VALUES (1, 2, 2, "
         "'BANCO B', '98765432000110', '03', 'N')");
    Exec("INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, EMPRESA, PODER, ORGAO, UNIDADE, TPLANCAMENTO, LEI, "
         "DTLEI, CODIF, VLCONTRATO, VLSALDOANT) VALUES (1, 1, 1, 1, '01', '001', '01', '03', 12, '2017-05-02', "
         "2, 2000, 1000)");
    const struct {
        const char *mes, *tipo, *valor;
    } movimentos[] = {{"02", "02", "30"}, {"02", "03", "20"}, {"03", "01", "10"}, {"04", "04", "500"}};
    int pk = 0;
    for (const auto &m : movimentos)
        Exec(QStringLiteral("INSERT INTO ZUVGO_DIC_DETALHE (DB, PK_ZUVGO_DIC_DETALHE, CODDIC, FK_ZUVGO_DIC, MESREF, "
                            "TPDETALHE, VLRDETALHE) VALUES (1, %1, 1, 1, '%2', '%3', %4)")
                 .arg(++pk)
                 .arg(QLatin1String(m.mes), QLatin1String(m.tipo), QLatin1String(m.valor)));
    const QString zero = QStringLiteral("0000000000,00");
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"DIC"}, QStringLiteral("03 - MARÇO")));
    EXPECT_EQ(Linhas(QStringLiteral("DIC0318.txt")),
              QStringList({QStringLiteral("10") + "01" + "01" + "03" + "00122017" + "02052017" + S("BANCO B", 80) +
                               "0" + "98765432000110" + "0000000990,00" + "0000002000,00" + "0000000010,00" + zero +
                               zero + zero + "0000000980,00" + "000001",
                           Trailer(208, 2)}));
}

// AAL asks for the client records of the exercise '-1': without one the file is its trailer alone; each
// such record gives a record "10" of empty values (four codes "00", two dates of zeros, the text blank).
TEST_F(Mensal2018Test, AalWritesAnEmptyRecordForEachClientRecordOfExerciseMinusOne) {
    {
        auto g = Novo2018();
        ASSERT_TRUE(GeraMensal(*g, {"AAL"}));
        EXPECT_EQ(Linhas(QStringLiteral("AAL0318.txt")), QStringList({Trailer(279, 1)}));
    }
    Insere("CADCLI", {{"DB", 2}, {"MEXER", "-1"}});
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"AAL"}));
    EXPECT_EQ(Linhas(QStringLiteral("AAL0318.txt")),
              QStringList({Reg({"10", "00", "00", "00", "00", "00000000", "00000000", Brancos(255), "000001"}),
                           Trailer(279, 2)}));
}

} // namespace

namespace {

// ---- RSP

TEST_F(Mensal2018Test, RspSumsTheInitialValuesOfACommitmentsRowsAndReadsItsNatureFromCatecAnt) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, BALCO) "
         "VALUES (1, 30, 30, 1, 'R', '01001', '321110000')");
    // two rows of commitment 455 of October 2017, the second with a later nature text of its own
    for (const auto &[pk, saldo, original, catec2] :
         {std::tuple{61, "80", "100", QVariant()}, std::tuple{62, "20", "50", QVariant("3.3.90.39.00")}})
        Insere("DESPES",
               {{"DB", 1},
                {"PK_DESPES", pk},
                {"PKEMP", pk},
                {"FICHA", 30},
                {"NEMPG", 455},
                {"DATAE", QDate(2017, 10, 5)},
                {"TPEM", "OR"},
                {"CODIF", 1},
                {"CODLO_ANT", "01001"},
                {"CFPRO_ANT", "04.122.0012.2001"},
                {"CATEC_ANT", "3.3.90.30.00"},
                {"CATEC_ANT2", catec2}},
               {}, {{"VADEM", QLatin1String(saldo)}, {"VAORIGINAL", QLatin1String(original)}});
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"RSP"}));
    const QString dotacao = QStringLiteral("0012") + "01" + "04" + "122" + "2001" + "3" + "3" + "90" + "30" + "00";
    EXPECT_EQ(Saida("RSP0318.txt"),
              Arquivo({Reg({"10", "01", Zeros(21), dotacao, "000455", "05102017", S("FORNECEDOR A", 50),
                            "0000000150,00", "0000000100,00", "0000000000,00", "000001"}),
                       Trailer(149, 2)}));
    // 2019: the second row's own nature makes it a commitment of its own
    auto g2019 = Novo2019Em2018();
    ASSERT_TRUE(GeraMensal(*g2019, {"RSP"}));
    EXPECT_EQ(Linhas("RSP0318.txt").size(), 3);
}

// The unit of the allocation of origin is the last two digits of the former unit's court code: unit
// 01009, of court code 123, is written "23".
TEST_F(Mensal2018Test, RspWritesTheLastTwoDigitsOfTheFormerUnitsCourtCode) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, BALCO) "
         "VALUES (1, 30, 30, 1, 'R', '01001', '321110000')");
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, CODTCE) "
         "VALUES (9, 1, '01', '001', '09', '01009', 'OBRAS', 123, '01')");
    Insere("DESPES",
           {{"DB", 1}, {"PK_DESPES", 61}, {"PKEMP", 61}, {"FICHA", 30}, {"NEMPG", 456},
            {"DATAE", QDate(2017, 10, 5)}, {"TPEM", "OR"}, {"CODIF", 1}, {"CODLO_ANT", "01009"},
            {"CFPRO_ANT", "04.122.0012.2001"}, {"CATEC_ANT", "3.3.90.30.00"}},
           {}, {{"VADEM", "80"}, {"VAORIGINAL", "100"}});
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"RSP"}));
    const QStringList l = Linhas("RSP0318.txt");
    ASSERT_EQ(l.size(), 2) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[0].mid(2 + 2 + 21, 23), QStringLiteral("0012") + "23" + "04" + "122" + "2001" + "3" + "3" + "90" +
                                             "30" + "00");
}

// The month's payments of a carried-over commitment count only where its former unit is registered: the
// record of a commitment of no registered unit (written under unit 00) shows no payment.
// A remainder's figures by their dates and signs: its balance is the sum of its positive rows whatever
// their dates (its cancellations take nothing from it); its payments are the month's, net of the
// month's annulments (120 on 10 March less 20 on 31 March; 50 of February and 7 of April left out);
// its records "11" are the cancellations dated in the month of the exercise (50 on 31 March; those of
// 1 April and of March 2017 left out).
TEST_F(Mensal2018Test, RspTakesTheMonthsNetPaymentsAndCancellations) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, BALCO) "
         "VALUES (1, 30, 30, 1, 'R', '01001', '321110000')");
    const QVariantMap resto{{"DB", 1},
                            {"FICHA", 30},
                            {"TPEM", "OR"},
                            {"CODIF", 1},
                            {"CODLO_ANT", "01001"},
                            {"CFPRO_ANT", "04.122.0012.2001"},
                            {"CATEC_ANT", "3.3.90.30.00"}};
    QVariantMap empenho = resto;
    empenho.insert({{"PK_DESPES", 61}, {"PKEMP", 61}, {"NEMPG", 455}, {"DATAE", QDate(2017, 10, 5)}});
    Insere("DESPES", empenho, {}, {{"VADEM", "300"}, {"VAORIGINAL", "300"}});
    const struct {
        int pk;
        QDate data;
        const char *valor;
    } cancelamentos[] = {{64, QDate(2018, 3, 31), "-50"}, {65, QDate(2018, 4, 1), "-10"}, {66, QDate(2017, 3, 20), "-5"}};
    for (const auto &c : cancelamentos) {
        QVariantMap linha = resto;
        linha.insert({{"PK_DESPES", c.pk}, {"PKEMP", c.pk}, {"NEMPG", 900 + c.pk}, {"DATAE", c.data}, {"PKEMPA", 61}});
        Insere("DESPES", linha, {}, {{"VADEM", c.valor}});
    }
    const struct {
        int pk;
        QDate data;
        const char *valor;
    } pagamentos[] = {{71, QDate(2018, 3, 10), "120"}, {72, QDate(2018, 3, 31), "-20"},
                      {73, QDate(2018, 2, 28), "50"},  {74, QDate(2018, 4, 2), "7"}};
    for (const auto &p : pagamentos)
        Insere("RATEIO_PAGAMENTO", {{"DB", 1}, {"PK_RATEIO_PAGAMENTO", p.pk}, {"PKEMP", 61}, {"DTLAN", p.data}}, {},
               {{"VALOR", p.valor}});
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"RSP"}));
    const QString chave = Reg({"01", Zeros(21), "0012" "01" "04" "122" "2001" "3" "3" "90" "30" "00", "000455",
                               "05102017", S("FORNECEDOR A", 50)});
    EXPECT_EQ(Linhas("RSP0318.txt"),
              QStringList({Reg({"10", chave, "0000000300,00", "0000000300,00", "0000000100,00", "000001"}),
                           Reg({"11", chave, "31032018", "001", "0000000050,00", Brancos(15), "000002"}),
                           Trailer(149, 3)}));
}

// Two creditors' rows of one commitment number, date and allocation are two records, in the order of
// the grouping, which ends with the creditor's name.
TEST_F(Mensal2018Test, RspWritesTheCreditorsOfOneCommitmentNumberByName) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, BALCO) "
         "VALUES (1, 30, 30, 1, 'R', '01001', '321110000')");
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 2, 2, 'FORNECEDOR B', "
         "'98765432000110', '02')");
    for (const auto &[pk, credor, saldo] : {std::tuple{61, 2, "80"}, std::tuple{62, 1, "20"}, std::tuple{63, 2, "5"}})
        Insere("DESPES",
               {{"DB", 1},
                {"PK_DESPES", pk},
                {"PKEMP", pk},
                {"FICHA", 30},
                {"NEMPG", 455},
                {"DATAE", QDate(2017, 10, 5)},
                {"TPEM", "OR"},
                {"CODIF", credor},
                {"CODLO_ANT", "01001"},
                {"CFPRO_ANT", "04.122.0012.2001"},
                {"CATEC_ANT", "3.3.90.30.00"}},
               {}, {{"VADEM", QLatin1String(saldo)}, {"VAORIGINAL", QLatin1String(saldo)}});
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"RSP"}));
    const QString dotacao = QStringLiteral("0012") + "01" + "04" + "122" + "2001" + "3" + "3" + "90" + "30" + "00";
    auto registro = [&](const char *credor, const char *valor, int seq) {
        return Reg({"10", "01", Zeros(21), dotacao, "000455", "05102017", S(credor, 50), QLatin1String(valor),
                    QLatin1String(valor), "0000000000,00", N(seq, 6)});
    };
    EXPECT_EQ(Linhas("RSP0318.txt"), QStringList({registro("FORNECEDOR A", "0000000020,00", 1),
                                                  registro("FORNECEDOR B", "0000000085,00", 2), Trailer(149, 3)}));
}

TEST_F(Mensal2018Test, RspCountsTheMonthsPaymentsOnlyOfCommitmentsWhoseFormerUnitIsRegistered) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, BALCO) "
         "VALUES (1, 30, 30, 1, 'R', '01001', '321110000')");
    // 455 of the registered unit 01001, 456 without former unit, 457 of a unit code not registered;
    // 120,00 paid on each in March, 7,00 on 455 in April
    const struct {
        int pk;
        int nempg;
        QVariant unidade;
    } restos[] = {{61, 455, "01001"}, {62, 456, QVariant()}, {63, 457, "09999"}};
    for (const auto &r : restos) {
        Insere("DESPES",
               {{"DB", 1},
                {"PK_DESPES", r.pk},
                {"PKEMP", r.pk},
                {"FICHA", 30},
                {"NEMPG", r.nempg},
                {"DATAE", QDate(2017, 10, 5)},
                {"TPEM", "OR"},
                {"CODIF", 1},
                {"CODLO_ANT", r.unidade},
                {"CFPRO_ANT", "04.122.0012.2001"},
                {"CATEC_ANT", "3.3.90.30.00"}},
               {}, {{"VADEM", "300"}, {"VAORIGINAL", "300"}});
        Insere("RATEIO_PAGAMENTO",
               {{"DB", 1}, {"PK_RATEIO_PAGAMENTO", r.pk}, {"PKEMP", r.pk}, {"DTLAN", QDate(2018, 3, 10)}}, {},
               {{"VALOR", "120"}});
    }
    Insere("RATEIO_PAGAMENTO", {{"DB", 1}, {"PK_RATEIO_PAGAMENTO", 70}, {"PKEMP", 61}, {"DTLAN", QDate(2018, 4, 2)}},
           {}, {{"VALOR", "7"}});
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"RSP"}));
    auto dotacao = [](const char *unidade) {
        return QStringLiteral("0012") + QLatin1String(unidade) + "04" + "122" + "2001" + "3" + "3" + "90" + "30" +
               "00";
    };
    auto registro = [&](const char *unidade, const char *nempg, const char *pago, int seq) {
        return Reg({"10", "01", Zeros(21), dotacao(unidade), QLatin1String(nempg), "05102017", S("FORNECEDOR A", 50),
                    "0000000300,00", "0000000300,00", QLatin1String(pago), N(seq, 6)});
    };
    EXPECT_EQ(Linhas("RSP0318.txt"),
              QStringList({registro("00", "000456", "0000000000,00", 1),
                           registro("00", "000457", "0000000000,00", 2),
                           registro("01", "000455", "0000000120,00", 3), Trailer(149, 4)}));
}

} // namespace

namespace {

// ---- EXT, AEX

TEST_F(Mensal2018Test, AnExtraBudgetLineWhoseFlagIsStoredInSmallLettersIsNotReported) {
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO, TIPO_TCE, SUBTIPO_TCE, SEQ_TCE) "
         "VALUES (1, 700, 1, 700, '01002', 'INSS RETIDO', '1', '001', '000')");
    Insere("RECDIS", {{"DB", 1}, {"PK_RECDIS", 5}, {"FICHA", 5}, {"EMPRESA", 1}, {"EXTRA", "s"},
                      {"FICHA_EXTRA", 700}, {"BALCO", "211100"}});
    ContaBancaria(20, "20", 2018);
    Detalhe(201, 20);
    for (const auto &[nlanc, valor] : {std::pair{1, "50"}, std::pair{2, "-20"}})
        Insere("RECEIT", {{"DB", 1}, {"NLANC", nlanc}, {"FICHA", 5}, {"DTLAN", QDate(2018, 3, 10)}, {"CONTA", "20"},
                          {"CONTAD", 1}, {"FK_DESCON_DETALHE", 201}},
               {}, {{"VAREC", QLatin1String(valor)}});
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"EXT", "AEX"}));
    EXPECT_EQ(Saida("EXT0318.txt"), Arquivo({Trailer(82, 1)}));
    EXPECT_EQ(Saida("AEX0318.txt"), Arquivo({Trailer(70, 1)}));
    // 2019 reads the flag in any letter case
    auto g2019 = Novo2019Em2018();
    ASSERT_TRUE(GeraMensal(*g2019, {"EXT", "AEX"}));
    EXPECT_GT(Linhas("EXT0318.txt").size(), 1);
    EXPECT_GT(Linhas("AEX0318.txt").size(), 1);
}

} // namespace

namespace {

// ---- AOC: the balances of an entry count the earlier entries of every month

TEST_F(Mensal2018Test, AocBalancesOfAnEntryCountTheEntriesOfEarlierMonths) {
    // line 10 of 1000.00 (3.3.90.39, source 1.00.100), raised by 50.00 in February and by 70.00 in March,
    // both transpositions (kind 8)
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONGRUPO, FONCODIGO, VINGRUPO, DOTAC, CREDITO) "
         "VALUES (1, 10, 10, 1, 'N', '01001', '0001', '04', '122', '2001', '3', '3', '90', '39', '1', "
         "'00', '100', 1000, 'OR')");
    const struct {
        int nlanc;
        QDate data;
        const char *valor;
    } alteracoes[] = {{1, QDate(2018, 2, 7), "50"}, {2, QDate(2018, 3, 10), "70"}};
    for (const auto &a : alteracoes) {
        Insere("CADDECRETO", {{"DB", 1},
                              {"DECRETO", a.nlanc},
                              {"DECRETONUM", QString::number(14 + a.nlanc)},
                              {"DTLAN", a.data},
                              {"LEI", "33"},
                              {"DTLEI", QDate(2018, 1, 20)},
                              {"TIPOMOV", "S"}});
        Insere("DESALD",
               {{"DB", 1},
                {"NLANC", a.nlanc},
                {"FICHA", 10},
                {"DTLAN", a.data},
                {"IE", 8},
                {"DECRETO", a.nlanc}},
               {}, {{"VALOR", QLatin1String(a.valor)}});
    }
    auto registros = [&] {
        QStringList r;
        for (const QString &l : Linhas("AOC0318.txt"))
            if (l.startsWith(u"10") || l.startsWith(u"11") || l.startsWith(u"12"))
                r << l;
        return r;
    };
    const QString linha = QStringLiteral("0001") + "01" + "01" + "04" + "122" + "2001";
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    // the line before and after March; the March entry: element 33900, 10/03, first of the day, kind 13,
    // 70.00 between 1050.00 (the dotation and February's entry) and 1120.00
    const QString alteracao = linha + "339000" + "10032018" + "001" + "13";
    EXPECT_EQ(
        registros(),
        QStringList(
            {Reg({"10", linha, "0000001050,00", "0000001120,00", Brancos(35), "000001"}),
             Reg({"11", alteracao, "0000000070,00", "0000001050,00", "0000001120,00", Brancos(3), "000002"}),
             Reg({"12", alteracao, "100", "0000000070,00", "0000001050,00", "0000001120,00", "000003"})}));
    // 2019: the line's record is the same, the entry's balances count the entries of March alone
    auto g2019 = Novo2019Em2018();
    ASSERT_TRUE(GeraMensal(*g2019, {"AOC"}));
    const QStringList r2019 = registros();
    ASSERT_EQ(r2019.size(), 3) << r2019.join(u'\n').toStdString();
    EXPECT_EQ(r2019[0].mid(19, 26), "0000001050,00"
                                    "0000001120,00");
    EXPECT_EQ(r2019[1].mid(36 + 2 + 13, 26), "0000001000,00"
                                             "0000001070,00");
    EXPECT_EQ(r2019[2].mid(36 + 2 + 3 + 13, 26), "0000001000,00"
                                                 "0000001070,00");
}

// A line is budgetary by its flag 'N' as stored: a line flagged 'n' and its alteration of March are in no
// record "10" to "12".
TEST_F(Mensal2018Test, AocLeavesOutALineFlaggedBudgetaryInSmallLetters) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONGRUPO, FONCODIGO, VINGRUPO, DOTAC, CREDITO) "
         "VALUES (1, 10, 10, 1, 'n', '01001', '0001', '04', '122', '2001', '3', '3', '90', '39', '1', "
         "'00', '100', 1000, 'OR')");
    Insere("CADDECRETO", {{"DB", 1}, {"DECRETO", 1}, {"DECRETONUM", "15"}, {"DTLAN", QDate(2018, 3, 10)},
                          {"LEI", "33"}, {"DTLEI", QDate(2018, 1, 20)}, {"TIPOMOV", "S"}});
    Insere("DESALD", {{"DB", 1}, {"NLANC", 1}, {"FICHA", 10}, {"DTLAN", QDate(2018, 3, 10)}, {"IE", 8}, {"DECRETO", 1}},
           {}, {{"VALOR", "70"}});
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    QStringList linhas;
    for (const QString &l : Linhas("AOC0318.txt"))
        if (l.startsWith(u"10") || l.startsWith(u"11") || l.startsWith(u"12"))
            linhas << l;
    EXPECT_EQ(linhas, QStringList());
}

// The laws and decrees of 2018 have no companion documents: a supplementation under decree 15 of law 33
// gives its records "90" and "94" and no ".DOC" file.
TEST_F(Mensal2018Test, AocWritesTheLawsAndDecreesWithoutCompanionDocuments) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONGRUPO, FONCODIGO, VINGRUPO, DOTAC, CREDITO) "
         "VALUES (1, 10, 10, 1, 'N', '01001', '0001', '04', '122', '2001', '3', '3', '90', '39', '1', "
         "'00', '100', 1000, 'OR')");
    Insere("CADDECRETO", {{"DB", 1}, {"DECRETO", 1}, {"DECRETONUM", "15"}, {"DTLAN", QDate(2018, 3, 10)},
                          {"LEI", "33"}, {"DTLEI", QDate(2018, 1, 20)}, {"TIPOMOV", "S"}});
    Insere("AUTORCAM", {{"DB", 1}, {"PK_AUTORCAM", 1}, {"LEI", "33"}, {"DTLEI", QDate(2018, 1, 20)}});
    Insere("DESALD", {{"DB", 1}, {"NLANC", 1}, {"FICHA", 10}, {"DTLAN", QDate(2018, 3, 10)}, {"IE", 3}, {"DECRETO", 1}},
           {}, {{"VALOR", "70"}});
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    QStringList leis;
    for (const QString &l : Linhas("AOC0318.txt"))
        if (l.startsWith(u'9') && !l.startsWith(u"99"))
            leis << l.left(2);
    EXPECT_EQ(leis, QStringList({"90", "94"}));
    EXPECT_TRUE(QDir(Pasta()).entryList({QStringLiteral("*.DOC"), QStringLiteral("*.doc")}, QDir::Files).isEmpty());
}

// An alteration whose decree is not registered has its records "11" and "12" and counts in the balances;
// only the registered decree is reported ("94").
TEST_F(Mensal2018Test, AocWritesTheAlterationsOfAnUnregisteredDecreeToo) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONGRUPO, FONCODIGO, VINGRUPO, DOTAC, CREDITO) "
         "VALUES (1, 10, 10, 1, 'N', '01001', '0001', '04', '122', '2001', '3', '3', '90', '39', '1', "
         "'00', '100', 1000, 'OR')");
    // supplementations of 50.00 under decree 1 (number 15) and of 30.00 under decree 2, which has no row
    Insere("CADDECRETO", {{"DB", 1},
                          {"DECRETO", 1},
                          {"DECRETONUM", "15"},
                          {"DTLAN", QDate(2018, 3, 5)},
                          {"LEI", "33"},
                          {"DTLEI", QDate(2018, 1, 20)},
                          {"TIPOMOV", "S"}});
    for (const auto &[nlanc, data, valor] :
         {std::tuple{1, QDate(2018, 3, 5), "50"}, std::tuple{2, QDate(2018, 3, 6), "30"}})
        Insere("DESALD",
               {{"DB", 1}, {"NLANC", nlanc}, {"FICHA", 10}, {"DTLAN", data}, {"IE", 3}, {"DECRETO", nlanc}}, {},
               {{"VALOR", QLatin1String(valor)}});
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    const QString linha = QStringLiteral("0001") + "01" + "01" + "04" + "122" + "2001";
    const QString primeira = linha + "339000" + "05032018" + "001" + "01",
                  segunda = linha + "339000" + "06032018" + "001" + "01";
    EXPECT_EQ(Linhas("AOC0318.txt"),
              QStringList(
                  {Reg({"10", linha, "0000001000,00", "0000001080,00", Brancos(35), "000001"}),
                   Reg({"11", primeira, "0000000050,00", "0000001000,00", "0000001050,00", Brancos(3), "000002"}),
                   Reg({"12", primeira, "100", "0000000050,00", "0000001000,00", "0000001050,00", "000003"}),
                   Reg({"11", segunda, "0000000030,00", "0000001050,00", "0000001080,00", Brancos(3), "000004"}),
                   Reg({"12", segunda, "100", "0000000030,00", "0000001050,00", "0000001080,00", "000005"}),
                   Reg({"94", "001518", "05032018", "0000000050,00", "1", Brancos(50), "000006"}),
                   Trailer(78, 7)}));
}

TEST_F(Mensal2018Test, AocReadsTheLinesCreditKindsAsStoredInEveryRecord) {
    // lines of no dotation (3.3.90.39, source 1.00.100), each its own action: 2011 without credit kind,
    // 2012 "or", 2013 "es", 2015 "OR"; each supplemented by 50.00 under its own decree (15 to 18) and law
    // (41, 42, 43, 45; all but 43 authorising laws)
    const struct {
        const char *projativ;
        QVariant credito;
        const char *lei;
    } linhas[] = {{"2011", QVariant(), "41"}, {"2012", "or", "42"}, {"2013", "es", "43"}, {"2015", "OR", "45"}};
    int d = 0;
    for (const auto &l : linhas) {
        ++d;
        const QDate data(2018, 3, 9 + d);
        Insere("DESDIS", {{"DB", 1},           {"PK_DESDIS", 10 + d},   {"FICHA", 10 + d},    {"EMPRESA", 1},
                          {"EXTRA", "N"},      {"CODLO", "01001"},      {"PROGRAMA", "0001"}, {"FUNCAO", "04"},
                          {"SUBFUNCAO", "122"}, {"PROJATIV", l.projativ}, {"CATEGORIA", "3"},   {"GRUPO", "3"},
                          {"MODALIDADE", "90"}, {"ELEMENTO", "39"},     {"FONGRUPO", "1"},    {"FONCODIGO", "00"},
                          {"VINGRUPO", "100"},  {"CREDITO", l.credito}, {"DOTAC", 0}});
        Insere("CADDECRETO", {{"DB", 1},
                              {"DECRETO", d},
                              {"DECRETONUM", QString::number(14 + d)},
                              {"DTLAN", data},
                              {"LEI", l.lei},
                              {"DTLEI", QDate(2018, 1, 20)},
                              {"TIPOMOV", "S"}});
        Insere("DESALD", {{"DB", 1}, {"NLANC", d}, {"FICHA", 10 + d}, {"DTLAN", data}, {"IE", 3}, {"DECRETO", d}},
               {}, {{"VALOR", "50"}});
        if (qstrcmp(l.lei, "43") != 0)
            Insere("AUTORCAM", {{"DB", 1}, {"PK_AUTORCAM", d}, {"LEI", l.lei}, {"DTLEI", QDate(2018, 1, 20)}});
    }
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    const QString zeros = QStringLiteral("0000000000,00");
    auto registros = [&](const char *projativ, int dia, bool novaFonte, const char *tipo) {
        const QString acao = QStringLiteral("0001" "01" "01" "04" "122") + projativ;
        return RegistrosAocDeUmaLinha(acao, acao + "339000" + N(dia, 2) + "032018" "001", novaFonte,
                                      QLatin1String(tipo));
    };
    // "or" and "es" are neither ordinary nor special (no type) and both bring a new source in; no credit
    // kind gives neither; "OR" is ordinary
    QStringList esperado;
    esperado << registros("2011", 10, false, "00") << registros("2012", 11, true, "00")
             << registros("2013", 12, true, "00") << registros("2015", 13, true, "01");
    // only law 45 supplements an "OR" line; no special-credit law; only decree 18 is of an "OR" line
    esperado << Reg({"90", "000045", "20012018", zeros, Brancos(51)});
    for (int dec = 15; dec <= 18; ++dec)
        esperado << Reg({"94", N(dec, 4) + "18", N(dec - 5, 2) + "032018", "0000000050,00", dec == 18 ? "1" : "0",
                         Brancos(50)});
    QStringList r;
    for (const QString &l : Linhas("AOC0318.txt"))
        if (!l.startsWith(u"99"))
            r << l.chopped(6);
    EXPECT_EQ(r, esperado);
}

// ---- EMP: the contract's sequence in form A

TEST_F(Mensal2018Test, EmpWritesTheLinkedContractsSequenceInFormA) {
    // 45: contract C1 of sequence 7; 46: contract C2 without sequence; 47: no contract
    Contrato2018(1, "C1", {{"SEQTCE", 7}});
    Contrato2018(2, "C2", {{"CONTRATONUM", "13"}});
    Empenho2018(1, 45, "30", "100", {{"CONTRATO", "C1"}});
    Empenho2018(2, 46, "30", "200", {{"CONTRATO", "C2"}});
    Empenho2018(3, 47, "14", "300");
    // fields 14 to 18 of record 10 (from position 532): no procurement process (8 and 4 zeros), no
    // administrative process (20 zeros), the contract's sequence in 3 digits and subject 99 (OUTRO)
    auto processos = [&] {
        QStringList r;
        for (const QString &l : Linhas("EMP0318.txt"))
            if (l.startsWith(u"10"))
                r << QString::number(l.mid(2 + 25, 6).toInt()) + u':' + l.mid(532, 37);
        return r;
    };
    const QString antes = Zeros(32);
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    EXPECT_EQ(processos(), QStringList({"45:" + antes + "007" + "99", "46:" + antes + "000" + "99",
                                        "47:" + antes + "000" + "99"}));
    // 2019: the commitments with a contract in form B (no process, subject 99), the sequence always 000
    auto g2019 = Novo2019Em2018();
    ASSERT_TRUE(GeraMensal(*g2019, {"EMP"}));
    for (const QString &p : processos())
        EXPECT_EQ(p.mid(3 + 32, 3), "000") << p.toStdString();
}

// EMP finds the legal-basis text of a dispensation by the code's two-digit form alone: basis "02" has its
// text (record 10, the first 213 characters from position 37, the first 282 from 250), basis "2" none.
TEST_F(Mensal2018Test, EmpFindsTheLegalBasisTextByTheTwoDigitCodeAlone) {
    Empenho2018(1, 45, "14", "100", {{"LICIT", "DISPENSA"}, {"TIPO_FUNDMT", "02"}, {"PROC", "15"}});
    Empenho2018(2, 46, "14", "200", {{"LICIT", "DISPENSA"}, {"TIPO_FUNDMT", "2"}, {"PROC", "16"}});
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    QStringList textos;
    for (const QString &l : Linhas("EMP0318.txt"))
        if (l.startsWith(u"10"))
            textos << l.mid(37, 495);
    const QString texto = TextoFundamentoLegal(QStringLiteral("02"));
    ASSERT_FALSE(texto.isEmpty());
    EXPECT_EQ(textos, QStringList({S(texto.left(213), 213) + S(texto.left(282), 282), Brancos(495)}));
}

// EMP's checks of 2018: the binding group by the application-group rule (18, 22 and 100 are logged
// M.EMP.0004; 0, 2 and 600 pass), and a commitment of element 51 whose work has no unit has no work: no
// record 12 and M.EMP.0005, as one without work; a work with its unit is a record 12 and no row. 2019
// writes the work without unit as a record 12 and logs M.EMP.0006.
TEST_F(Mensal2018Test, EmpChecksTheBindingGroupAndTakesNoWorkWithoutUnit) {
    const struct {
        int nempg;
        const char *vingrupo;
        bool logado;
    } grupos[] = {{60, "18", true}, {61, "22", true}, {62, "100", true},
                  {63, "0", false}, {64, "2", false},  {65, "600", false}};
    for (const auto &c : grupos)
        Empenho2018(c.nempg, c.nempg, "30", "10", {{"VINGRUPO", c.vingrupo}});
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO, VALOR) VALUES "
         "(1, 1, 81, '2018', 1, NULL, 'PRACA', 100.00)");
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO, VALOR) VALUES "
         "(1, 2, 82, '2018', 1, '01001', 'ESCOLA', 100.00)");
    Empenho2018(70, 70, "51", "10", {{"VINGRUPO", "0"}, {"CODOBRA", 81}});
    Empenho2018(71, 71, "51", "10", {{"VINGRUPO", "0"}, {"CODOBRA", 82}});
    Empenho2018(72, 72, "51", "10", {{"VINGRUPO", "0"}});
    // each check's code and the commitment its solution names
    auto verificacoes = [this](TDmArqsBase &g) {
        QStringList r;
        for (const QString &l : Log(g, true))
            if (l.startsWith(u"M.EMP.000"))
                r << l.section(u'|', 0, 0) + u' ' + l.section(u' ', -1);
        r.sort();
        return r;
    };
    auto obras = [&] {
        QStringList r;
        for (const QString &l : Linhas("EMP0318.txt"))
            if (l.startsWith(u"12"))
                r << QString::number(l.mid(2 + 25, 6).toInt());
        return r;
    };
    QStringList esperadas;
    for (const auto &c : grupos)
        if (c.logado)
            esperadas << QStringLiteral("M.EMP.0004 %1").arg(c.nempg);
    esperadas << QStringLiteral("M.EMP.0005 70") << QStringLiteral("M.EMP.0005 72");
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    EXPECT_EQ(verificacoes(*g), esperadas);
    EXPECT_EQ(obras(), QStringList({"71"}));
    auto g2019 = Novo2019Em2018();
    ASSERT_TRUE(GeraMensal(*g2019, {"EMP"}));
    EXPECT_TRUE(verificacoes(*g2019).contains(QStringLiteral("M.EMP.0006 81")));
    EXPECT_EQ(obras(), QStringList({"70", "71"}));
}

// The binding group of a 2018 commitment is read as a whole number: a missing one counts as 0 and passes,
// leading zeros are no part of it ("018" is 18, refused; "002" is 2, accepted), and a group that is no
// number at all ("A1") is refused as well (M.EMP.0004) instead of passing for 0 or stopping the run;
// each source is written all the same.
TEST_F(Mensal2018Test, EmpRefusesABindingGroupThatIsNoNumber) {
    const struct {
        int nempg;
        QVariant vingrupo;
        bool logado;
    } grupos[] = {{80, QVariant(), false}, {81, "018", true}, {82, "002", false}, {83, "A1", true}};
    for (const auto &c : grupos)
        Empenho2018(c.nempg, c.nempg, "30", "10", {{"VINGRUPO", c.vingrupo}});
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    QStringList esperadas;
    for (const auto &c : grupos)
        if (c.logado)
            esperadas << QStringLiteral("M.EMP.0004 %1").arg(c.nempg);
    QStringList achadas;
    for (const QString &l : Log(*g, true))
        if (l.startsWith(u"M.EMP.0004"))
            achadas << l.section(u'|', 0, 0) + u' ' + l.section(u' ', -1);
    achadas.sort();
    EXPECT_EQ(achadas, esperadas);
    int fontes = 0;
    for (const QString &l : Linhas("EMP0318.txt"))
        fontes += l.startsWith(u"11") ? 1 : 0;
    EXPECT_EQ(fontes, 4);
}

// ---- LQD: a null series is "A", an empty one stays blank but in a carried-over commitment's documents

// LQD of 2018: a payroll settlement (category 3.1, or FOLHA in its document text) reports its made-up
// payroll document (kind 05) alone, its invoice left out; one whose text holds OUTRO reports its invoice
// and the payroll document both; another settlement its invoice alone. 2019 reports a payroll document
// only for a settlement without documents, so each of these its invoice alone.
TEST_F(Alq2018Test, LqdReportsAPayrollSettlementByItsPayrollDocumentAloneAndOutroByBoth) {
    const struct {
        int pkemp;
        const char *catec, *doc;
    } casos[] = {{47, "3.1.90.11.01", nullptr}, {48, "3.3.90.30.01", "OUTRO DOC"},
                 {49, "3.3.90.30.01", "REF. FOLHA MARCO"}, {50, "3.3.90.30.01", "NF 10"}};
    int pk = 20;
    for (const auto &c : casos) {
        Empenho2018(c.pkemp, c.pkemp, "30", "1000", {{"CATEC", c.catec}});
        Liquidacao(++pk, c.pkemp, 1, QDate(2018, 3, 6), "300", {{"DOC", c.doc ? QVariant(c.doc) : QVariant()}});
        Insere("NOTA", {{"DB", 1}, {"PK_NOTA", 100 + c.pkemp}, {"PKEMP", c.pkemp}, {"NUMSUB", 1},
                        {"DTLAN", QDate(2018, 3, 6)}, {"TIPO_PB", "1"}, {"NOTA", "00888"}, {"SERIE", "A"}},
               {}, {{"VALOR", "300"}});
    }
    // "commitment:kind" of each record 12 of these commitments
    auto documentos = [&] {
        QStringList r;
        for (const QString &l : Linhas("LQD0318.txt")) {
            const int pkemp = l.mid(48, 6).toInt();
            if (l.startsWith(u"12") && pkemp >= 47)
                r << QStringLiteral("%1:%2").arg(pkemp).arg(l.mid(76, 2));
        }
        r.sort();
        return r;
    };
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"LQD"}));
    EXPECT_EQ(documentos(), QStringList({"47:05", "48:01", "48:05", "49:05", "50:01"}));
    auto g2019 = Novo2019Em2018();
    ASSERT_TRUE(GeraMensal(*g2019, {"LQD"}));
    EXPECT_EQ(documentos(), QStringList({"47:01", "48:01", "49:01", "50:01"}));
}

TEST_F(Alq2018Test, LqdKeepsAnEmptySeriesBlankButInTheOtherDocumentsOfARemainder) {
    // settlement 1 of 45 (of the exercise, 5 March) and settlement 1 of 46 (of 2017) are in March too:
    // each with an invoice of empty series, an invoice of null series and another document (kind 5) of
    // empty series
    Exec("UPDATE VIEWLIQ SET DATAE = '2018-03-06' WHERE PKEMP = 46 AND NUMSUB = 1");
    int pk = 10;
    for (int pkemp : {45, 46}) {
        const struct {
            const char *nota;
            QVariant serie;
        } notas[] = {{"00301", QString("")}, {"00302", QVariant()}};
        for (const auto &n : notas)
            Insere("NOTA",
                   {{"DB", 1},
                    {"PK_NOTA", ++pk},
                    {"PKEMP", pkemp},
                    {"NUMSUB", 1},
                    {"DTLAN", QDate(2018, 3, 5)},
                    {"TIPO_PB", "1"},
                    {"NOTA", QLatin1String(n.nota)},
                    {"SERIE", n.serie}},
                   {}, {{"VALOR", "10"}});
        Insere("VIEWLIQ_DOCFISCAL",
               {{"DB", 1},
                {"PK_VIEWLIQ_DOCFISCAL", ++pk},
                {"PKEMP", pkemp},
                {"NUMSUB", 1},
                {"TIPODOC", "5"},
                {"NUMDOC", "303"},
                {"SERIE", QString("")},
                {"DATADOC", QDate(2018, 3, 5)}},
               {}, {{"VALORDOC", "10"}});
    }
    // "commitment:document type:number:series" of the records 12, after the record type (2) and the
    // fields 2 to 13 (74): type (2), number (10), series (8)
    auto documentos = [&] {
        QStringList r;
        for (const QString &l : Linhas("LQD0318.txt"))
            if (l.startsWith(u"12"))
                r << QString::number(l.mid(2 + 25 + 21, 6).toInt()) + u':' + l.mid(76, 2) + u':' +
                         l.mid(78, 10) + u':' + l.mid(88, 8);
        r.sort();
        return r;
    };
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"LQD"}));
    const QString a = S("A", 8), branco = Brancos(8);
    EXPECT_EQ(documentos(), QStringList({"45:01:0000000301:" + branco, "45:01:0000000302:" + a,
                                         "45:02:0000000303:" + branco, "46:01:0000000301:" + branco,
                                         "46:01:0000000302:" + a, "46:02:0000000303:" + a}));
    // 2019: "A" for every null or empty series
    auto g2019 = Novo2019Em2018();
    ASSERT_TRUE(GeraMensal(*g2019, {"LQD"}));
    for (const QString &d : documentos())
        EXPECT_TRUE(d.endsWith(a)) << d.toStdString();
}

// ALQ of 2018: the annulment of a payroll settlement (category 3.1, or FOLHA in the annulment's document
// text) reports its made-up payroll document (kind 05, the commitment's number and the annulled
// settlement's, dated on the annulled settlement, worth the annulled value) and not its own invoice; an
// annulment whose text holds OUTRO is no payroll one there and reports its invoice alone, as any other.
// 2019 makes up the payroll document only for an annulment without documents: each reports its invoice.
TEST_F(Alq2018Test, AlqReportsAPayrollAnnulmentByItsPayrollDocumentAloneButOutroByItsInvoice) {
    const struct {
        int pkemp;
        const char *catec, *doc;
    } casos[] = {{47, "3.1.90.11.01", nullptr}, {48, "3.3.90.30.01", "OUTRO DOC"},
                 {49, "3.3.90.30.01", "REF. FOLHA MARCO"}, {50, "3.3.90.30.01", "NF 10"}};
    int pk = 20;
    for (const auto &c : casos) {
        Empenho2018(c.pkemp, c.pkemp, "30", "1000", {{"CATEC", c.catec}});
        // settled by 300.00 on 6 March, 100.00 of it annulled on 20 March with an invoice of its own
        Liquidacao(++pk, c.pkemp, 1, QDate(2018, 3, 6), "300");
        Liquidacao(++pk, c.pkemp, 2, QDate(2018, 3, 20), "-100",
                   {{"NUMSUBA", 1}, {"DOC", c.doc ? QVariant(c.doc) : QVariant()}});
        Insere("NOTA", {{"DB", 1}, {"PK_NOTA", 100 + c.pkemp}, {"PKEMP", c.pkemp}, {"NUMSUB", 2},
                        {"DTLAN", QDate(2018, 3, 20)}, {"TIPO_PB", "1"}, {"NOTA", "00888"}, {"SERIE", "A"}},
               {}, {{"VALOR", "-100"}});
    }
    // "commitment:kind:number:date:value" of each record 12 of these commitments, after the record type
    // (2) and fields 2 to 15 (88): kind (2), number (10), series (8), date (8), value (13)
    auto documentos = [&] {
        QStringList r;
        for (const QString &l : Linhas("ALQ0318.txt")) {
            const int pkemp = l.mid(2 + 25 + 21, 6).toInt();
            if (l.startsWith(u"12") && pkemp >= 47)
                r << QStringLiteral("%1:%2:%3:%4:%5")
                         .arg(pkemp)
                         .arg(l.mid(90, 2), l.mid(92, 10), l.mid(110, 8), l.mid(118, 13));
        }
        r.sort();
        return r;
    };
    const QString nota = QStringLiteral(":01:0000000888:20032018:0000000100,00");
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"ALQ"}));
    EXPECT_EQ(documentos(), QStringList({"47:05:0000047001:06032018:0000000100,00", "48" + nota,
                                         "49:05:0000049001:06032018:0000000100,00", "50" + nota}));
    auto g2019 = Novo2019Em2018();
    ASSERT_TRUE(GeraMensal(*g2019, {"ALQ"}));
    EXPECT_EQ(documentos(), QStringList({"47" + nota, "48" + nota, "49" + nota, "50" + nota}));
}

// ---- EXT: one statement, every row a movement by account and source; the transfers typed by their
// destination

class Ext2018Test : public Mensal2018Test {
protected:
    void SetUp() override {
        Mensal2018Test::SetUp();
        // sheet 700 (retentions, court type 1/001/000) and sheet 701 (transfers, storing a subtype 5/004 of
        // its own), both of unit 01002; revenue lines 5 and 7, expense lines 6 and 8
        Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO, TIPO_TCE, SUBTIPO_TCE, "
             "SEQ_TCE) "
             "VALUES (1, 700, 1, 700, '01002', 'INSS RETIDO', 1, 1, '000')");
        Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO, TIPO_TCE, SUBTIPO_TCE, "
             "SEQ_TCE) "
             "VALUES (1, 701, 1, 701, '01002', 'REPASSE', 4, 5, '004')");
        for (const auto &[ficha, extra, balco] :
             {std::tuple{5, 700, "211100"}, std::tuple{7, 701, "323700"}}) {
            Insere("RECDIS", {{"DB", 1},
                              {"PK_RECDIS", ficha},
                              {"FICHA", ficha},
                              {"EMPRESA", 1},
                              {"EXTRA", "S"},
                              {"FICHA_EXTRA", extra},
                              {"BALCO", balco}});
            Insere("DESDIS", {{"DB", 1},
                              {"PK_DESDIS", ficha + 1},
                              {"FICHA", ficha + 1},
                              {"EMPRESA", 1},
                              {"EXTRA", "S"},
                              {"CODLO", "01002"},
                              {"FICHA_EXTRA", extra},
                              {"BALCO", balco}});
        }
        // account 10 (number 12345) with detail 1 of source 1.00.000; account 20 (number 999) with details 1
        // (1.00.000) and 2 (1.01.000)
        ContaBancaria(10, "10", 2018);
        ContaBancaria(20, "20", 2018, {{"CONTA_XML", "999"}});
        Detalhe(101, 10);
        Detalhe(201, 20);
        Detalhe(202, 20, "01");
    }
    // The court columns of a detail of account 10 (12345) or 20 (999): the account's unit 02, bank 001,
    // agency 0012, its number, digit 1, type 01.
    static QString Conta(int conta) {
        return QStringLiteral("02") + "001" + "0012" + (conta == 10 ? "000000012345" : "000000000999") + "1" +
               "01";
    }
    // Entry `nlanc` of 12 March 2018 on revenue line `ficha`, account `conta`/`contad`.
    void Receita(int nlanc, int ficha, const char *conta, int contad, const char *valor,
                 const QVariantMap &extra = {}) {
        Insere("RECEIT",
               {{"DB", 1},
                {"NLANC", nlanc},
                {"FICHA", ficha},
                {"DTLAN", QDate(2018, 3, 12)},
                {"CONTA", conta},
                {"CONTAD", contad}},
               extra, {{"VAREC", QLatin1String(valor)}});
    }
    // Commitment `pkemp` of expense line `ficha`, paid by order `ordem` on 12 March 2018, one share per
    // account and detail.
    void Pagamento(int pkemp, int ficha, int ordem,
                   const QList<std::tuple<const char *, int, const char *>> &partes,
                   const QVariantMap &extra = {}) {
        Insere("DESPES",
               {{"DB", 1},
                {"PK_DESPES", pkemp},
                {"PKEMP", pkemp},
                {"FICHA", ficha},
                {"NEMPG", pkemp},
                {"DATAE", QDate(2018, 3, 10)},
                {"TPEM", "OR"},
                {"CODIF", 1}},
               extra, {{"VADEM", "1000"}});
        for (const auto &[conta, contad, valor] : partes)
            Insere("RATEIO_PAGAMENTO",
                   {{"DB", 1},
                    {"PK_RATEIO_PAGAMENTO", ++m_rateio},
                    {"PKEMP", pkemp},
                    {"NUMSUB", 1},
                    {"ORDPGSEQ", ordem},
                    {"DTLAN", QDate(2018, 3, 12)},
                    {"CONTA", conta},
                    {"CONTAD", contad}},
                   {}, {{"VALOR", QLatin1String(valor)}});
    }
    // Entity `empresa` of type `tipo` (none when null).
    void Entidade(int empresa, const QVariant &tipo) {
        Insere("TABEMPRESA", {{"DB", 1},
                              {"EMPRESA", empresa},
                              {"NOME", QStringLiteral("ENTIDADE %1").arg(empresa)},
                              {"CODAUDESP", empresa % 100},
                              {"TIPO", tipo}});
    }
    // Transfer `pk` from the city hall to entity `destino`.
    void Transferencia(int pk, int destino) {
        Insere("TRANSFENTIDADE",
               {{"DB", 1}, {"TRANSFENTIDADE", pk}, {"ENTIDADEORIGEM", 1}, {"ENTIDADEDESTINO", destino}});
    }
    int m_rateio = 0;
};

TEST_F(Ext2018Test, EachRowOfTheOneStatementIsAMovementWithItsAccountAndSource) {
    // order 15 of commitment 60 paid 60.00 from account 10 and 40.00 + 5.00 from detail 1 of account 20
    Pagamento(60, 6, 15, {{"10", 1, "60"}, {"20", 1, "40"}, {"20", 1, "5"}});
    // a retention of 7.00 on that commitment; a receipt of 20.00 on detail 2 of account 20
    Receita(3, 5, "10", 1, "7", {{"PKEMP", 60}});
    Receita(4, 5, "20", 2, "20");
    // a transfer of 30.00 back from entity 123 (type 7) on account 10
    Entidade(123, 7);
    Transferencia(1, 123);
    Receita(5, 7, "10", 1, "-30", {{"TRANSFENTIDADE", 1}});
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"EXT"}));
    // organ 01, the sheet's unit 02, category, entry type, subtype, its split, number
    auto classe = [](const char *categoria, const char *tipo, int numero) {
        return QStringLiteral("01") + "02" + QLatin1String(categoria) + QLatin1String(tipo) + N(numero, 6);
    };
    const QString retencao = classe("0", "01001000", 3), receita = classe("0", "01001000", 4),
                  repasse = classe("1", "04923000", 5), ordem = classe("1", "01001000", 15);
    const QString conta10 = Conta(10), conta20 = Conta(20);
    const QString inss = S("INSS RETIDO", 50);
    EXPECT_EQ(Saida("EXT0318.txt"),
              Arquivo({Reg({"10", retencao, inss, "0000000007,00", "000001"}),
                       Reg({"10", receita, inss, "0000000020,00", "000002"}),
                       Reg({"11", receita, conta20, "0000000020,00", Brancos(26), "000003"}),
                       Reg({"12", receita, conta20, "101000", "0000000020,00", Brancos(20), "000004"}),
                       Reg({"10", repasse, S("REPASSE", 50), "0000000030,00", "000005"}),
                       Reg({"11", repasse, conta10, "0000000030,00", Brancos(26), "000006"}),
                       Reg({"12", repasse, conta10, "100000", "0000000030,00", Brancos(20), "000007"}),
                       Reg({"10", ordem, inss, "0000000060,00", "000008"}),
                       Reg({"11", ordem, conta10, "0000000060,00", Brancos(26), "000009"}),
                       Reg({"12", ordem, conta10, "100000", "0000000060,00", Brancos(20), "000010"}),
                       Reg({"10", ordem, inss, "0000000045,00", "000011"}),
                       Reg({"11", ordem, conta20, "0000000045,00", Brancos(26), "000012"}),
                       Reg({"12", ordem, conta20, "100000", "0000000045,00", Brancos(20), "000013"}),
                       Trailer(82, 14)}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join(u'\n').toStdString();
    // 2019: the order is one record 10 of its whole 105.00 over its two accounts, and the transfer takes
    // the sheet's stored subtype and split (004, after the others' 000)
    auto g2019 = Novo2019Em2018();
    ASSERT_TRUE(GeraMensal(*g2019, {"EXT"}));
    QStringList dez;
    for (const QString &l : Linhas("EXT0318.txt"))
        if (l.startsWith(u"10"))
            dez << l.mid(2, 19) + u' ' + l.mid(71, 13);
    EXPECT_EQ(dez, QStringList({retencao + " 0000000007,00", receita + " 0000000020,00",
                                ordem + " 0000000105,00", classe("1", "04005004", 5) + " 0000000030,00"}));
}

TEST_F(Ext2018Test, ATransferIsTypedByItsDestinationsTypeAlone) {
    const struct {
        int numero, destino;
        QVariant tipo;
        const char *classe;
    } casos[] = {
        {11, 21, 2, "04001001"},  {12, 22, 4, "04002000"},         {13, 32, 12, "04003002"},
        {14, 123, 7, "04923000"}, {15, 9, QVariant(), "04909000"},
    };
    for (const auto &c : casos) {
        Entidade(c.destino, c.tipo);
        Transferencia(c.numero, c.destino);
        Receita(c.numero, 7, "10", 1, "10", {{"TRANSFENTIDADE", c.numero}});
    }
    // a payment to the entity of type 4: category 1, as its receipts' types
    Pagamento(61, 8, 16, {{"10", 1, "10"}}, {{"TRANSFENTIDADE", 12}});
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"EXT"}));
    QMap<int, QString> classes;
    for (const QString &l : Linhas("EXT0318.txt")) {
        if (!l.startsWith(u"10"))
            continue;
        EXPECT_EQ(l.left(6), "100102") << l.toStdString();
        classes.insert(l.mid(15, 6).toInt(), l.mid(6, 9));
    }
    for (const auto &c : casos)
        EXPECT_EQ(classes.value(c.numero), u'0' + QLatin1String(c.classe)) << c.numero;
    EXPECT_EQ(classes.value(16), "104002000");
    EXPECT_EQ(classes.size(), 6);
}

// The accounts without unit that EXT tells are those whose ledger account does not begin with 3211: one
// without a ledger account stored is one of them (703), one of the carried-over ledger (704) is not.
TEST_F(Ext2018Test, AnAccountWithoutUnitNorLedgerAccountIsLogged) {
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, DESCRICAO) VALUES (1, 703, 1, 703, 'CAUCAO')");
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, DESCRICAO, BALCO) "
         "VALUES (1, 704, 1, 704, 'RESTOS', '321100')");
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"EXT"}));
    EXPECT_EQ(Log(*g), QStringList({"M.EXT.0001|E|EXT0318.txt|1|Campo \"Código da Unidade\" não pode ser vazio"}));
}

TEST_F(Ext2018Test, ABlankSubtypeIsLoggedOncePerRowOfTheMovement) {
    // sheet 702 without subtype, expense line 9; order 17 paid from accounts 10 and 20
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO, TIPO_TCE, SUBTIPO_TCE, SEQ_TCE) "
         "VALUES (1, 702, 1, 702, '01002', 'CAUCAO', 1, NULL, '000')");
    Insere("DESDIS", {{"DB", 1}, {"PK_DESDIS", 9}, {"FICHA", 9}, {"EMPRESA", 1}, {"EXTRA", "S"}, {"CODLO", "01002"},
                      {"FICHA_EXTRA", 702}, {"BALCO", "211100"}});
    Pagamento(62, 9, 17, {{"10", 1, "8"}, {"20", 1, "2"}});
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"EXT"}));
    const QStringList l = Linhas("EXT0318.txt");
    ASSERT_EQ(l.size(), 7) << l.join(u'\n').toStdString();
    // the blank subtype written as zeros
    const QString classe = QStringLiteral("01") + "02" + "1" + "01" + "000" + "000" + "000017";
    EXPECT_EQ(l[0], Reg({"10", classe, S("CAUCAO", 50), "0000000008,00", "000001"}));
    EXPECT_EQ(l[3], Reg({"10", classe, S("CAUCAO", 50), "0000000002,00", "000004"}));
    // each row checked before its record 10
    const QString problema = QStringLiteral("|Campo \"SubTipo\" não pode ser vazio");
    EXPECT_EQ(Log(*g), QStringList({"M.EXT.0003|E|EXT0318.txt|1" + problema, "M.EXT.0003|E|EXT0318.txt|4" + problema}));
    // 2019: one record 10 of the order, one log row
    auto g2019 = Novo2019Em2018();
    ASSERT_TRUE(GeraMensal(*g2019, {"EXT"}));
    EXPECT_EQ(Log(*g2019), QStringList({"M.EXT.0003|E|EXT0318.txt|1" + problema}));
}

// A sheet without court type and with a split of blanks: M.EXT.0002 and M.EXT.0004, in that order, with
// the line of the movement's record 10, which is written all the same with zeros in both fields; the
// subtype is there, so no M.EXT.0003. The same in 2019.
TEST_F(Ext2018Test, ANullTypeAndABlankSplitAreLoggedBeforeTheirRecord) {
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO, TIPO_TCE, SUBTIPO_TCE, SEQ_TCE) "
         "VALUES (1, 703, 1, 703, '01002', 'FIANCA', NULL, 7, '   ')");
    Insere("DESDIS", {{"DB", 1}, {"PK_DESDIS", 9}, {"FICHA", 9}, {"EMPRESA", 1}, {"EXTRA", "S"}, {"CODLO", "01002"},
                      {"FICHA_EXTRA", 703}, {"BALCO", "211100"}});
    Pagamento(63, 9, 18, {{"10", 1, "8"}});
    const QString solucao = QStringLiteral(
        "|Entre no Devuve Vezudiv ARO > Menu Configurações > Aba \"Tipo Extra Orçamentário\" e informe");
    const QStringList esperado = {
        "M.EXT.0002|E|EXT0318.txt|1|Campo \"Tipo de Lançamento\" não pode ser vazio" + solucao,
        "M.EXT.0004|E|EXT0318.txt|1|Campo \"Desdobro do SubTipo\" não pode ser vazio" + solucao};
    // organ 01, unit 02, category 1, type 00, subtype 007, split 000, order 18
    const QString classe = QStringLiteral("01") + "02" + "1" + "00" + "007" + "000" + "000018";
    for (int ano : {2018, 2019}) {
        SCOPED_TRACE(ano);
        std::unique_ptr<TDmArqs_2019> g;
        if (ano == 2018)
            g = Novo2018();
        else
            g = Novo2019Em2018();
        ASSERT_TRUE(GeraMensal(*g, {"EXT"}));
        const QStringList l = Linhas("EXT0318.txt");
        ASSERT_EQ(l.size(), 4) << l.join(u'\n').toStdString();
        EXPECT_EQ(l[0], Reg({"10", classe, S("FIANCA", 50), "0000000008,00", "000001"}));
        EXPECT_EQ(Log(*g, true), esperado);
    }
}

// ---- AEX: each annulment movement on its own (as 2019 writes it), not summed by entry and day

TEST_F(Ext2018Test, AexWritesEachAnnulmentMovementOnItsOwn) {
    // entry 1 of 50.00 and two annulments of it on one day, on detail 2 of account 20
    Receita(1, 5, "20", 2, "50");
    Receita(2, 5, "20", 2, "-20", {{"NLANC_ANULA", 1}, {"FK_DESCON_DETALHE", 202}});
    Receita(3, 5, "20", 2, "-5", {{"NLANC_ANULA", 1}, {"FK_DESCON_DETALHE", 202}});
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"AEX"}));
    // organ 01, unit 02, a receipt of type 01/001/000, entry 1 annulled on 12/03, in the order of the values
    const QString classe = QStringLiteral("01") + "02" + "0" + "01" + "001" + "000" + "000001" + "12032018";
    const QString conta20 = Conta(20);
    EXPECT_EQ(Saida("AEX0318.txt"),
              Arquivo({Reg({"10", classe, "0000000005,00", Brancos(30), "000001"}),
                       Reg({"11", classe, conta20, "0000000005,00", Brancos(6), "000002"}),
                       Reg({"12", classe, conta20, "101000", "0000000005,00", "000003"}),
                       Reg({"10", classe, "0000000020,00", Brancos(30), "000004"}),
                       Reg({"11", classe, conta20, "0000000020,00", Brancos(6), "000005"}),
                       Reg({"12", classe, conta20, "101000", "0000000020,00", "000006"}), Trailer(70, 7)}));
}

// A detail that has lost its key to its account register: EXT and AEX of 2018 and of 2019 find the
// register by the detail's account code, and the movement keeps its bank and source records.
TEST_F(Ext2018Test, ExtraBudgetMovementsFindTheirAccountRegisterByTheDetailsAccountCode) {
    Exec("UPDATE DESCON_DETALHE SET FK_DESCON = NULL WHERE PK_DESCON_DETALHE = 202");
    Receita(1, 5, "20", 2, "50");
    Receita(2, 5, "20", 2, "-20", {{"NLANC_ANULA", 1}, {"FK_DESCON_DETALHE", 202}});
    const QString conta20 = Conta(20);
    const auto confere = [&](auto &g) {
        ASSERT_TRUE(GeraMensal(g, {"EXT", "AEX"}));
        for (const char *arquivo : {"EXT0318.txt", "AEX0318.txt"}) {
            const QStringList l = Linhas(QLatin1String(arquivo));
            QStringList registros;
            // each record's type, and for the bank and source records whether they carry account 999
            for (const QString &r : l)
                registros << r.left(2) + (r.startsWith(u"11") || r.startsWith(u"12")
                                              ? u'/' + QString::number(r.contains(conta20))
                                              : QString());
            EXPECT_EQ(registros, QStringList({"10", "11/1", "12/1", "99"}))
                << arquivo << "\n" << l.join(u'\n').toStdString();
        }
    };
    {
        SCOPED_TRACE("2018");
        auto g = Novo2018();
        confere(*g);
    }
    {
        SCOPED_TRACE("2019");
        auto g = Novo2019Em2018();
        confere(*g);
    }
}

} // namespace

namespace {

// ---- EOC: the budgetary kinds only, reinforcements included, the flag as stored, the element from its parts

TEST_F(Mensal2018Test, EocTakesTheBudgetaryKindsWithTheirReinforcementsAndTheElementFromItsParts) {
    Insere("CADOBRA", {{"DB", 1}, {"SEQUENCIAL", 1}, {"NUMERO", 7}, {"ANO", "2018"}, {"EMPRESA", 1},
                       {"CODLO", "01003"}, {"DESCRICAO", "PONTE"}});
    Contrato2018(1, "C1");
    // a sheet like sheet 1 whose budgetary flag is stored in a small letter
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, FONGRUPO, FONCODIGO) VALUES (1, 40, 40, 1, 'n', '01001', '0012', '04', '122', '2001', '1', "
         "'00')");
    // 45: a reinforcement of kind "GL" of works 7 with an older classification; 46: a commitment of kind "EX"
    // of contract C1; 47: a commitment of contract C1 on the small-letter sheet
    Empenho2018(1, 45, "39", "1500", {{"TPEM", "GL"}, {"REFORCO", "S"}, {"CODOBRA", 7}, {"CATEC_ANT2", "3.3.90.30.01"}});
    Empenho2018(2, 46, "39", "200", {{"TPEM", "EX"}, {"CONTRATO", "C1"}});
    Empenho2018(3, 47, "39", "300", {{"FICHA", 40}, {"CONTRATO", "C1"}});
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"EOC"}));
    // element 3, 1, 90, 39 and 00 joined; works 7 of 2018 in unit 03 with the commitment's 1500.00
    EXPECT_EQ(Saida("EOC0318.txt"),
              Arquivo({Reg({"10", Classificacao("31903900", 45), Brancos(38), "000001"}),
                       Reg({"11", Classificacao("31903900", 45), "03", "0007", "2018", "0000001500,00", Brancos(15),
                            "000002"}),
                       Trailer(69, 3)}));
    // 2019: no reinforcement, any kind, the flag in any letter case, the older classification first
    auto g2019 = Novo2019Em2018();
    ASSERT_TRUE(GeraMensal(*g2019, {"EOC"}));
    const QStringList l = Linhas("EOC0318.txt");
    ASSERT_EQ(l.size(), 5) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[0].mid(2, 31), Classificacao("31903900", 46));
    EXPECT_EQ(l[2].mid(2, 31), Classificacao("31903900", 47));
}

// The budgetary kinds of EOC are "OR", "GL", "ES" and "AD": a commitment of each on works 7 is linked, one
// of kind "EX" or "DA" is not.
TEST_F(Mensal2018Test, EocLinksTheCommitmentsOfEachBudgetaryKind) {
    Insere("CADOBRA", {{"DB", 1}, {"SEQUENCIAL", 1}, {"NUMERO", 7}, {"ANO", "2018"}, {"EMPRESA", 1},
                       {"CODLO", "01003"}, {"DESCRICAO", "PONTE"}});
    const struct {
        int pkemp;
        const char *tipo;
        bool ligado;
    } casos[] = {{51, "OR", true}, {52, "GL", true}, {53, "ES", true},
                 {54, "AD", true}, {55, "EX", false}, {56, "DA", false}};
    QStringList esperados;
    for (const auto &c : casos) {
        Empenho2018(c.pkemp + 10, c.pkemp, "39", "100", {{"TPEM", c.tipo}, {"CODOBRA", 7}});
        if (c.ligado)
            esperados << Classificacao("31903900", c.pkemp);
    }
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"EOC"}));
    QStringList ligados;
    for (const QString &l : Linhas("EOC0318.txt"))
        if (l.startsWith(u"10"))
            ligados << l.mid(2, 31);
    ligados.sort();
    EXPECT_EQ(ligados, esperados);
}

// ECL's stock chained from January: a kind the year's purchasing balance lists but the month's does not
// carries its stock without movement, and in December its closing is booked down to the balance's
// nothing (the excess goes out). Gasoline moves in February only (50 in, 30 out); 2019 alike.
TEST_F(Mensal2018Test, EclChainsAKindTheMonthsBalanceLacksAndBooksDecemberDownToNothing) {
    GasolinaDaFrota([this](const char *t, const QVariantMap &v) { Insere(t, v); });
    conn->ExecDirect(BalanceteComprasDeGasolina(QStringLiteral(
        "IF (EXTRACT(MONTH FROM D1) = 1 AND EXTRACT(MONTH FROM D2) = 12) THEN SUSPEND; "
        "IF (EXTRACT(MONTH FROM D1) = 2 AND EXTRACT(MONTH FROM D2) = 2) THEN BEGIN ENTRADA = 50; SAIDA = 30; "
        "SALDO_ATUAL = 20; SUSPEND; END")));
    const struct {
        const char *mes, *arquivo;
        qint64 inicial, entradas, saidas, final_;
    } casos[] = {
        // March: February's closing, nothing moved
        {"03 - MARÇO", "ECL0318.txt", 20, 0, 0, 20},
        // December: the carried 20 all out, to the balance's nothing
        {"12 - DEZEMBRO", "ECL1218.txt", 20, 0, 20, 0},
    };
    for (const bool de2019 : {false, true})
        for (const auto &c : casos) {
            SCOPED_TRACE(std::string(c.mes) + (de2019 ? " (2019)" : " (2018)"));
            std::unique_ptr<TDmArqs_2019> g =
                de2019 ? Novo2019Em2018() : std::unique_ptr<TDmArqs_2019>(Novo2018());
            ASSERT_TRUE(GeraMensal(*g, {"ECL"}, QString::fromUtf8(c.mes)));
            EXPECT_EQ(Linhas(QLatin1String(c.arquivo)),
                      ArquivoEstoqueGasolina(c.inicial, c.entradas, c.saidas, c.final_));
        }
}

// ECL's January opens with the purchasing balance's own opening stock, the stock carried from the
// exercise before (100.4, in whole units 100): gasoline takes 50 in and 30 out and closes at 120; 2019
// alike.
TEST_F(Mensal2018Test, EclOfJanuaryOpensWithTheBalancesOpeningStock) {
    GasolinaDaFrota([this](const char *t, const QVariantMap &v) { Insere(t, v); });
    conn->ExecDirect(BalanceteComprasDeGasolina(QStringLiteral(
        "IF (EXTRACT(MONTH FROM D1) = 1 AND EXTRACT(MONTH FROM D2) = 12) THEN SUSPEND; "
        "IF (EXTRACT(MONTH FROM D1) = 1 AND EXTRACT(MONTH FROM D2) = 1) THEN BEGIN SALDO_ANTERIOR = 100.4; "
        "ENTRADA = 50; SAIDA = 30; SALDO_ATUAL = 120.4; SUSPEND; END")));
    for (const bool de2019 : {false, true}) {
        SCOPED_TRACE(de2019 ? "2019" : "2018");
        std::unique_ptr<TDmArqs_2019> g = de2019 ? Novo2019Em2018() : std::unique_ptr<TDmArqs_2019>(Novo2018());
        ASSERT_TRUE(GeraMensal(*g, {"ECL"}, QStringLiteral("01 - JANEIRO")));
        EXPECT_EQ(Linhas("ECL0118.txt"), ArquivoEstoqueGasolina(100, 50, 30, 120));
    }
}

// ECL's unit is that of the first cost centre whose plate is not null, a blank plate too; without such a
// centre the unit is blank and every quantity zero. Gasoline moves in February only (50 in, 30 out), so
// March opens and closes with 20 where the fleet's centre counts.
TEST_F(Mensal2018Test, EclTakesTheUnitOfACentreWithABlankPlateAndWithoutOneEveryQuantityIsZero) {
    GasolinaDaFrota([this](const char *t, const QVariantMap &v) { Insere(t, v); });
    conn->ExecDirect(BalanceteComprasDeGasolina(QStringLiteral(
        "IF (EXTRACT(MONTH FROM D1) = 1 AND EXTRACT(MONTH FROM D2) = 12) THEN SUSPEND; "
        "IF (EXTRACT(MONTH FROM D1) = 2 AND EXTRACT(MONTH FROM D2) = 2) THEN BEGIN ENTRADA = 50; SAIDA = 30; "
        "SALDO_ATUAL = 20; SUSPEND; END")));
    const struct {
        const char *placa;
        QStringList arquivo;
    } casos[] = {
        {"''", ArquivoEstoqueGasolina(20, 0, 0, 20)},
        {"NULL", {Reg({"10", "01", "00", "01", "02", Zeros(60), "000001"}), Trailer(68, 2)}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.placa);
        Exec(QStringLiteral("UPDATE CENTROCUSTO SET PLACA = %1").arg(QLatin1String(c.placa)));
        auto g = Novo2018();
        ASSERT_TRUE(GeraMensal(*g, {"ECL"}));
        EXPECT_EQ(Linhas("ECL0318.txt"), c.arquivo);
    }
}

// A cost centre of the entity without unit is told once, its solution pointing to the register of cost
// centres without naming the centre.
TEST_F(Mensal2018Test, EclTellsACostCentreWithoutUnitWithoutNamingIt) {
    GasolinaDaFrota([this](const char *t, const QVariantMap &v) { Insere(t, v); });
    Insere("CENTROCUSTO", {{"DB", 1}, {"PK_CENTROCUSTO", 2}, {"CODCCUSTO", 2}, {"EMPRESA", 1}, {"PODER", "01"},
                           {"ORGAO", "001"}, {"DESCR", "ALMOXARIFADO"}});
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"ECL"}));
    const QStringList l = Log(*g, true).filter(QStringLiteral("L.ECL.0001"));
    ASSERT_EQ(l.size(), 1) << Log(*g, true).join(u'\n').toStdString();
    EXPECT_EQ(l[0].section(u'|', 4),
              QStringLiteral("Poder/Orgão/Unidade no Centro de Custo do Compras é Inválido|Entre no Módulo Compras, "
                             "Clique no menu 05. Cadastros > 05.05 Cadastro de Centro de Custo e informe."));
}

// ANL links an annulment to its own contract whatever the contract's legal basis: commitment 45 of
// contract C3; annulment 2 names C2, whose legal basis does not apply, annulment 3 names none. An
// annulment of an advance ("AD") of contract C4 is linked to it as well.
TEST_F(Mensal2018Test, AnlLinksTheAnnulmentsOwnContractWhateverItsLegalBasisAnAdvancesToo) {
    Contrato2018(2, "C2", {{"FUNDLEGAL", QStringLiteral("OUTRO NÃO APLICÁVEL")}, {"CONTRATONUM", "13"}});
    Contrato2018(3, "C3");
    Contrato2018(4, "C4", {{"CONTRATONUM", "14"}});
    Empenho2018(1, 45, "39", "1500", {{"CONTRATO", "C3"}});
    Empenho2018(2, 45, "39", "-100", {{"PKEMPA", 1}, {"CONTRATO", "C2"}});
    Empenho2018(3, 45, "39", "-50", {{"PKEMPA", 1}});
    Empenho2018(4, 46, "39", "200", {{"TPEM", "AD"}, {"CONTRATO", "C4"}});
    Empenho2018(5, 46, "39", "-10", {{"TPEM", "AD"}, {"PKEMPA", 4}, {"CONTRATO", "C4"}});
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"ANL"}));
    QStringList registros; // type and commitment number of each record, and a contract record's number
    for (const QString &r : Linhas("ANL0318.txt"))
        registros << (r.startsWith(u"99") ? r.left(2)
                                           : r.left(2) + u':' + r.mid(27, 6) +
                                                 (r.startsWith(u"13") ? u':' + r.mid(46, 20) : QString()));
    EXPECT_EQ(registros, QStringList({"10:000045", "11:000045", "13:000045:" + N(13, 20), "10:000045",
                                      "11:000045", "10:000046", "11:000046", "13:000046:" + N(14, 20), "99"}));
}

// CVC's mileage checks: the highest reading of February (the initial one of March) and that of March
// (the final one) above 999,999 km each log their row, of kind "E", on the line of the vehicle's record,
// which is written all the same; the year spells the mileage "Kilometragem" and names the plate twice.
TEST_F(Mensal2018Test, CvcLogsTheOverflowOfThePreviousMonthsAndTheMonthsHighestReading) {
    GasolinaDaFrota([this](const char *t, const QVariantMap &v) { Insere(t, v); });
    Insere("VEICULO",
           {{"DB", 1}, {"SEQUENCIA", 1}, {"PLACA", "ABC1D23"}, {"MODELO", "CAMINHAO"}, {"ANO", "2015"}}, {},
           {{"KMINICIAL", "100"}, {"KMATUAL", "99999"}});
    const struct {
        int id;
        QDate data;
        const char *km;
    } abastecimentos[] = {{1, QDate(2018, 2, 10), "1234567"}, {2, QDate(2018, 3, 5), "1240000"}};
    for (const auto &a : abastecimentos) {
        Insere("REQUI", {{"DB", 1}, {"ID_REQUI", a.id}, {"DTPAG", a.data}, {"SAID", "S"}});
        Insere("ICADREQ",
               {{"DB", 1},
                {"ID_REQUI", a.id},
                {"PLACA", "ABC1D23"},
                {"CADPRO", "G01"},
                {"EMPRESA", 1},
                {"CODCCUSTO", 1}},
               {}, {{"KM", QLatin1String(a.km)}, {"QUAN2", "10"}});
    }
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"CVC"}));
    const QStringList l = Linhas("CVC0318.txt");
    ASSERT_GE(l.size(), 2) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[0].left(16), "10"
                             "01"
                             "01"
                             "0000000001");
    EXPECT_EQ(l.last(), Trailer(254, int(l.size())));
    auto solucao = [](const char *campo) {
        return QStringLiteral(
                   "Entre no Módulo Compras, Clique no menu Frota > Cadastro de Veiculos > Localize a placa: "
                   "ABC1D23 e adeque o campo \"KM %1\" para menos de \"999.999 km\" depois vá para o menu "
                   "Relatórios > Frota > Inconsistência de Kilometragem e localize a placa ABC1D23 e altere "
                   "no campo KM da tabela todos os que estão acima do limite.")
            .arg(QLatin1String(campo));
    };
    EXPECT_EQ(
        Log(*g, true).filter(QStringLiteral("L.CVC")),
        QStringList({"L.CVC.0014|E|CVC0318.txt|1|Campo \"KM Inicial\" excedeu o limite maximo de \"999.999 "
                     "km\"|" +
                         solucao("Inicial"),
                     "L.CVC.0015|E|CVC0318.txt|1|Campo \"KM Final\" excedeu o limite maximo de \"999.999 "
                     "km\"|" +
                         solucao("Final")}));
    TClientDataSet *log = g->GetDataSourceLog();
    for (log->First(); !log->Eof(); log->Next())
        if (log->FieldByName("erro").AsString().startsWith(QLatin1String("L.CVC"))) {
            EXPECT_EQ(log->FieldByName("descricao").AsString(), "Estouro de Kilometragem");
        }
}

// ---- EFP

// The payroll file of March 2018: the personnel commitments of the month of a positive value, in number
// order. A commitment number of seven digits does not fit its six places: the record keeps its 60
// characters (a longer line would shift every field after it for the court's reader), the number is cut
// to its width and the overflow is reported as an error row naming the field.
TEST_F(Mensal2018Test, EfpLeavesOutTheValuesNotAboveZeroAndReportsACommitmentNumberTooLong) {
    Exec("UPDATE DESDIS SET GRUPO = '1' WHERE FICHA = 1");
    Empenho2018(1, 1234567, "11", "100");
    Empenho2018(2, 15, "11", "50");
    Empenho2018(3, 16, "11", "0");
    Empenho2018(4, 17, "11", "-5");
    auto g = Novo2018();
    ASSERT_TRUE(g->Gera_arquivos("FOLHA", "1", Pasta(), "03 - MARÇO", false, false, std::nullopt));
    const QString inicio = QStringLiteral("0012") + "01" + "01" + "04" + "122" + "2" + "001" + "319011" + "00";
    const QStringList l = Linhas("EFP0318.txt");
    EXPECT_EQ(l, QStringList({Reg({"10", inicio, "000015", "10032018", "0000000050,00", "000001"}),
                              Reg({"10", inicio, "123456", "10032018", "0000000100,00", "000002"}),
                              Trailer(52, 3)}));
    for (const QString &r : l)
        EXPECT_EQ(r.size(), 60);
    const QStringList log = Log(*g);
    ASSERT_EQ(log.size(), 1) << log.join(u'\n').toStdString();
    EXPECT_TRUE(log[0].startsWith(QStringLiteral("TAM.EFP|E|EFP0318.txt|2|"))) << log[0].toStdString();
    EXPECT_TRUE(log[0].contains(QStringLiteral("\"NroEmpenho\""))) << log[0].toStdString();
}

// The unit of a payroll commitment's allocation is the one of the allocation's own database (DB): another
// database's unit of the same code, of another court code, gives the commitment no second record.
TEST_F(Mensal2018Test, EfpTakesTheUnitOfTheAllocationsOwnDatabase) {
    Exec("UPDATE DESDIS SET GRUPO = '1' WHERE FICHA = 1");
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "SELECT 900, 2, '09', '009', '09', U.CODLO, 'OUTRA BASE', 7 FROM TABUNIDADE U "
         "WHERE U.DB = 1 AND U.CODLO = (SELECT D.CODLO FROM DESDIS D WHERE D.DB = 1 AND D.FICHA = 1)");
    Empenho2018(2, 15, "11", "50");
    auto g = Novo2018();
    ASSERT_TRUE(g->Gera_arquivos("FOLHA", "1", Pasta(), "03 - MARÇO", false, false, std::nullopt));
    const QString inicio = QStringLiteral("0012") + "01" + "01" + "04" + "122" + "2" + "001" + "319011" + "00";
    EXPECT_EQ(Linhas("EFP0318.txt"),
              QStringList({Reg({"10", inicio, "000015", "10032018", "0000000050,00", "000001"}), Trailer(52, 2)}));
    EXPECT_EQ(Log(*g), QStringList());
}

// ---- PCT

// The chart goes with every January, whoever took office and when: one unit type, its record "10", the
// seven levels and the accounts by their codes. A synthetic account marked 'X' stands twice with its own
// indicator 0 and the chart's 1, then 2; an analytic one of class 1 with 1/1, then 2/2; a level-1 account
// has nine zeros above it; a code with a non-digit keeps its digits only. Any other month: the trailer.
TEST_F(Mensal2018Test, PctSendsTheChartEveryJanuaryWhateverTheResponsiblePersons) {
    Exec("DELETE FROM RESPONSAVEIS");
    Exec("UPDATE TABUNIDADE SET CODTCE = '01'");
    Exec("DELETE FROM CONPLA_TCE");
    Exec("INSERT INTO CONPLA_TCE (DB, BALCO, TITCO, TIPO, D_C, IDENTIFICADOR_SUP_FINAN, N1) "
         "VALUES (1, '100000000', 'ATIVO', 'S', 'C', NULL, '100000000')");
    Exec("INSERT INTO CONPLA_TCE (DB, BALCO, TITCO, TIPO, D_C, IDENTIFICADOR_SUP_FINAN, N1, N2, N3) "
         "VALUES (1, '111000000', 'CAIXA', 'S', 'C', 'X', '100000000', '110000000', '111000000')");
    Exec("INSERT INTO CONPLA_TCE (DB, BALCO, TITCO, TIPO, D_C, IDENTIFICADOR_SUP_FINAN, N1, N2, N3, N4, N5, "
         "N6) VALUES (1, '111110-01', 'BANCOS', 'A', 'D', 'X', '100000000', '110000000', '111000000', "
         "'111100000', '111110000', '111110-01')");
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"PCT"}, QStringLiteral("01 - JANEIRO")));
    QStringList esperado{Reg({"10", "01", "0", Brancos(174), "000001"})};
    int seq = 2;
    for (int nivel = 1; nivel <= 7; ++nivel)
        esperado << Reg({"11", "01", N(nivel, 2), nivel <= 5 ? "01" : "02", Brancos(171), N(seq++, 6)});
    esperado << Reg({"12", "01", "1" + Zeros(29), "0", Zeros(30), "01", S("ATIVO", 100), "D", "S", "100000000",
                     "0", N(seq++, 6)});
    for (const char *ind : {"1", "2"})
        esperado << Reg({"12", "01", "111" + Zeros(27), "0", "11" + Zeros(28), "03", S("CAIXA", 100), "D", "S",
                         "111000000", ind, N(seq++, 6)});
    for (const char *ind : {"1", "2"})
        esperado << Reg({"12", "01", "11111001" + Zeros(22), ind, "11111" + Zeros(25), "06", S("BANCOS", 100),
                         "D", "A", "111110010", ind, N(seq++, 6)});
    esperado << Trailer(177, seq);
    EXPECT_EQ(Saida("PCT0118.txt"), Arquivo(esperado));
    auto marco = Novo2018();
    ASSERT_TRUE(GeraMensal(*marco, {"PCT"}));
    EXPECT_EQ(Saida("PCT0318.txt"), Arquivo({Trailer(177, 1)}));
}

} // namespace

namespace {

// ---- REC

// The revenue of March 2018: line 1 (11125001, origin 1112500100 "IMPOSTO PREDIAL URBANO", forecast
// 100, unit 01002) collected 100 on the cash account 20 and 5 on account 30, whose unit is blank and
// whose detail lost its key to the account register; line 1 annulled by 10; the "91" deduction line 2
// (origin 911125001 "DEDUCAO DO IPTU") deducted by 30 and collected back by 4; the "95" deduction line 3
// under the court code 91121.01.1.0 (forecast 20) deducted by 6.
class Rec2018Test : public TReceitasMes<Mensal2018Base> {
protected:
    void SetUp() override {
        TReceitasMes<Mensal2018Base>::SetUp();
        DeducoesDoMes(2018);
    }
    // unit and heading of each record "10" of `arquivo`
    QStringList Titulos(const QString &arquivo) {
        QStringList r;
        for (const QString &l : Linhas(arquivo))
            if (l.startsWith(u"10"))
                r << l.mid(4, 11);
        return r;
    }
    // the cash account 20 (111110101) by the cash codes; account 30 by its register, found by its code
    inline static const QString kCaixa = QStringLiteral("999") + "9999" + "999999999999" + "9" + "03";
    inline static const QString kConta30 = QStringLiteral("001") + "0012" + "000000012345" + "1" + "01";
};

// The revenue's heading by its origin's first 11 characters and the origin's name; the "91" deduction
// by its origin too, with its signs turned; the "95" one by its court code and the court's name of it;
// the month's collection of each side's sign, the collection up to the month of every sign; the bank
// accounts by their court rules (the cash codes, the register of a detail found by its account code),
// and no unit to compare for an account without one. ARE: the annulled revenue and the deduction
// collected back (the "95" one had none).
TEST_F(Rec2018Test, TheDeductionsOf95GoByTheirCourtCodeTheOthersByTheirOriginWithTheirBankAccounts) {
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"REC", "ARE"}));
    EXPECT_EQ(Saida("REC0318.txt"), RecDasDeducoesEsperado());
    // account 30's source has seven digits
    EXPECT_EQ(Log(*g).filter("M.REC"), QStringList({FonteCortada(QStringLiteral("REC0318.txt"), 3)}));
    EXPECT_EQ(Saida("ARE0318.txt"), AreDasDeducoesEsperado());
}

// The periods of a heading: its forecast takes the changes dated up to the month's last day, its
// collection of the month the month's entries of its sign alone, its collection up to the month every
// entry of any sign up to that day, nothing of the next month; the deductions by their origin and by
// their court code alike, their signs turned.
TEST_F(Rec2018Test, AHeadingsForecastAndCollectionUpToTheMonthStopAtItsLastDay) {
    Coletas({{11, 1, QDate(2018, 2, 28), "20", {}},
             {12, 1, QDate(2018, 2, 10), "-3", {}},
             {13, 1, QDate(2018, 4, 1), "50", {}},
             {14, 2, QDate(2018, 2, 28), "-2", {}},
             {15, 2, QDate(2018, 4, 1), "-9", {}},
             {16, 3, QDate(2018, 2, 28), "-1", 51},
             {17, 3, QDate(2018, 4, 1), "-8", 51}});
    AlteracoesPrevisao({{1, 1, QDate(2018, 2, 28), "15", {}},
                        {2, 1, QDate(2018, 4, 1), "40", {}},
                        {3, 2, QDate(2018, 3, 31), "5", {}},
                        {4, 2, QDate(2018, 4, 1), "7", {}},
                        {5, 3, QDate(2018, 3, 31), "4", 51},
                        {6, 3, QDate(2018, 4, 1), "6", 51}});
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"REC"}));
    // the revenue: 100 + 15; March's 105; the year's 95 + 20 - 3; the "91" deduction: its change of 5
    // turned; March's 30; the year's 26 + 2; the "95" one: -(20 + 4); March's 6; the year's 6 + 1
    EXPECT_EQ(
        ValoresDasRubricas(QStringLiteral("REC0318.txt")),
        QStringList({QStringLiteral("111250010 ") + "0000000115,00" + "0000000105,00" + "0000000112,00",
                     QStringLiteral("911125001 ") + "-000000005,00" + "0000000030,00" + "0000000028,00",
                     QStringLiteral("911210110 ") + "-000000024,00" + "0000000006,00" + "0000000007,00"}));
}

// The revenues' headings first, then the deductions headed by their origin, then those by their court
// code, each part in the order of its codes: the revenue of unit 3 comes before the deductions of unit 2
// in REC and in ARE.
TEST_F(Rec2018Test, RecAndAreWriteTheRevenuesBeforeTheDeductionsWhateverTheirUnits) {
    Exec("UPDATE RECDIS SET CODLOREC = '01003' WHERE FICHA = 1");
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"REC", "ARE"}));
    EXPECT_EQ(Titulos("REC0318.txt"), QStringList({"03111250010", "02911125001", "02911210110"}));
    EXPECT_EQ(Titulos("ARE0318.txt"), QStringList({"03111250010", "02911125001"}));
}

// A heading sums the forecast changes and the collections of every entity of the chosen entity's court
// organ on the same court unit and heading, its initial forecast the chosen entity's alone; the
// bank-account records take the chosen entity's collections alone. The fund (organ 1, as the chosen
// entity) has a line of the revenue heading (forecast 500, changed by 25 in February, 30 collected), of
// the "91" deduction (6 deducted), of the "95" deduction (2 deducted) and of a heading of its own (9
// collected); the council of organ 42 collected 1000 on the revenue heading.
TEST_F(Rec2018Test, AHeadingSumsTheChangesAndCollectionsOfEveryEntityOfTheCourtOrgan) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 41, 'FUNDO MUNICIPAL', 1, 5)");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 42, 'CAMARA MUNICIPAL', 42, 2)");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, TIPO) VALUES (1, '17180121', 'FPM', 'A')");
    const struct {
        int ficha, empresa;
        const char *codre, *previsto;
    } linhas[] = {{7, 41, "11125001", "500"},  {8, 42, "11125001", "0"},  {9, 41, "9111250010", "0"},
                  {10, 41, "17180121", "0"}, {11, 41, "9511250010", "0"}};
    for (const auto &l : linhas)
        Insere("RECDIS",
               {{"DB", 1}, {"PK_RECDIS", l.ficha}, {"FICHA", l.ficha}, {"CODRE", QLatin1String(l.codre)},
                {"EMPRESA", l.empresa}, {"EXTRA", "N"}, {"CODLOREC", "01002"}},
               {}, {{"TOTOR", QLatin1String(l.previsto)}});
    Insere("RECALP", {{"DB", 1}, {"FICHA", 7}, {"DTLAN", QDate(2018, 2, 10)}}, {}, {{"VALOR", "25"}});
    Coleta(7, 7, "20", "30");
    Coleta(8, 8, "20", "1000");
    Coleta(9, 9, "20", "-6");
    Coleta(10, 10, "20", "9");
    Coleta(11, 11, "20", "-2", 51);
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"REC"}));
    const QStringList l = Linhas("REC0318.txt");
    // heading: forecast, collected in the month and up to it
    QStringList cabecalhos;
    for (const QString &x : l.filter(QRegularExpression("^10")))
        cabecalhos << x.mid(6, 9) + u' ' + x.mid(115, 39);
    EXPECT_EQ(cabecalhos,
              (QStringList{// 100 + 25; 105 + 30; 95 + 30
                           "111250010 0000000125,00" "0000000135,00" "0000000125,00",
                           // 30 + 6 in the month; 26 + 6 up to it
                           "911125001 0000000000,00" "0000000036,00" "0000000032,00",
                           // the chosen entity's forecast of 20 once; 6 + 2
                           "911210110 -000000020,00" "0000000008,00" "0000000008,00"}));
    // the amounts of the account records "11", by heading: the chosen entity's collections alone
    QStringList contas;
    for (const QString &x : l.filter(QRegularExpression("^11")))
        contas << x.mid(6, 9) + u' ' + x.mid(37, 13);
    EXPECT_EQ(contas, QStringList({"111250010 0000000005,00", "111250010 0000000100,00",
                                   "911125001 0000000030,00", "911210110 0000000006,00"}));
}

// The collecting detail 201 as an investment detail (114110901, one of the five exact codes): every
// heading's accounts and sources on it carry bank 888, branch 8888, its chart code as account, digit 8
// and type 04, whatever court detail (DETALHE_TCE 987654) it holds; account 30's keep the register's.
TEST_F(Rec2018Test, AnInvestmentDetailKeepsItsChartCodeWhateverItsCourtDetail) {
    Exec("UPDATE DESCON_DETALHE SET BALCO_TCE = '114110901', DETALHE_TCE = '987654' WHERE PK_DESCON_DETALHE = 201");
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"REC"}));
    QSet<QString> contas; // bank to account type of every "11" and "12"
    for (const QString &l : Linhas("REC0318.txt"))
        if (l.startsWith(u"11") || l.startsWith(u"12"))
            contas << l.mid(15, 22);
    const QString c888 = QStringLiteral("888") + "8888" + "000114110901" + "8" + "04";
    EXPECT_EQ(contas, (QSet<QString>{c888, kConta30}));
}

// A collection received on an account of another unit than its line's is told by the entry's number
// alone, and still counts: account 30 of unit 01003 received entry 6 (5.00) of line 1 of unit 01002.
TEST_F(Rec2018Test, AnEntryOnAnotherUnitsAccountIsToldByItsNumberAndStillCounts) {
    Exec("UPDATE DESCON SET CODLOCC = '01003' WHERE CONTA = '30'");
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"REC"}));
    EXPECT_EQ(Log(*g).filter("M.REC"),
              QStringList({"M.REC.0001|E|REC0318.txt|1|Unidade da Receita diferente da Unidade da Conta "
                           "Bancária para o lançamento de Receita 6",
                           FonteCortada(QStringLiteral("REC0318.txt"), 3)}));
    EXPECT_EQ(ValoresDasRubricas(QStringLiteral("REC0318.txt")).value(0),
              QStringLiteral("111250010 ") + "0000000100,00" + "0000000105,00" + "0000000095,00");
}

// A deduction by court code counts only through a revenue code of the revenue table: the deduction row
// of line 3 on a code the table lacks gives no heading (its collection of 6 is nobody's); the others stay.
TEST_F(Rec2018Test, ADeductionByCourtCodeNeedsItsRevenueCodeInTheTable) {
    Exec("UPDATE RECORC_DEDUCOES SET CODRE = '11125099' WHERE FICHA = 51");
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"REC"}));
    EXPECT_EQ(Titulos("REC0318.txt"), QStringList({"02111250010", "02911125001"}));
}

// The heading of a deduction by court code is its whole court code, while its bank accounts and sources
// are headed by the code's first 12 characters: a court code of 13 characters finds no account, so its
// heading is written without records "11" and "12"; one of 12 has them.
TEST_F(Rec2018Test, ADeductionsHeadingIsItsWholeCourtCodeAndItsAccountsTheFirstTwelveCharacters) {
    const struct {
        const char *codigo;
        QStringList registros;
    } casos[] = {{"91121.01.1.0", {"10", "11", "12"}}, {"91121.01.1.01", {"10"}}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.codigo);
        Exec(QStringLiteral("UPDATE RECORC_DEDUCOES SET COD_TCE = '%1' WHERE FICHA = 51").arg(QLatin1String(c.codigo)));
        auto g = Novo2018();
        ASSERT_TRUE(GeraMensal(*g, {"REC"}));
        // the records after the "91" deduction's: those of the "95" heading
        QStringList tipos;
        bool depois = false;
        for (const QString &l : Linhas("REC0318.txt")) {
            if (l.startsWith(u"10"))
                depois = l.mid(6, 9) == u"911210110";
            if (depois && !l.startsWith(u"99"))
                tipos << l.left(2);
        }
        EXPECT_EQ(tipos, c.registros);
    }
}

} // namespace
