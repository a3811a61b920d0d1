// The 2021 bank, revenue and carried-over files on small fixtures, byte for byte from the 2022 layouts
// with the 2021 rules, each beside what the same rows give under the 2020 (or 2022) rules: CTB lists an
// open account that never moved and drops one closed on the month's last day, TRB takes a transfer
// between units and one inside an account, REC names a line by its origin code and checks units only
// where both have one, RSP tells commitments apart by their previous-year key.
#include "generation/support/ReceitasFixture.h"
#include "generation/year2018/DmArqs_2018.h"
#include "generation/year2019/DmArqs_2019.h"
#include "generation/year2020/RestosFixture.h"
#include "generation/year2021/Fixture2021.h"
#include "generation/year2023/DmArqs_2023.h"
#include "generation/year2024/DmArqs_2024.h"
#include "generation/year2025/DmArqs_2025.h"

#include <QRegularExpression>

namespace {

class Contas2021Test : public Teste2021Base {
protected:
    void SetUp() override {
        Teste2021Base::SetUp();
        Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
             "VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2)");
        Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
             "VALUES (3, 1, '01', '001', '03', '01003', 'OBRAS', 3)");
        Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 1, 1, 'FORNECEDOR A', "
             "'12345678000190', '02')");
    }
    // Account `conta` of unit 01002 (register number `numero`) with its one detail `pk` under the
    // chart code `balco`, source 1.00.000; the detail's stored court columns (bank 5, type 05) are
    // never read in 2021.
    void Conta(int descon, const QString &numero, int pk, const char *balco = "111120100",
               const QVariantMap &extra = {}) {
        ContaBancaria(descon, QString::number(descon), 2021, QVariantMap{{"CONTA_XML", numero}});
        if (!extra.isEmpty()) {
            QStringList sets;
            QVariantMap p;
            for (auto it = extra.cbegin(); it != extra.cend(); ++it) {
                sets << it.key() + QStringLiteral(" = :") + it.key();
                p.insert(it.key(), it.value());
            }
            p.insert(QStringLiteral("PK"), descon);
            Exec(QStringLiteral("UPDATE DESCON SET %1 WHERE PK_DESCON = :PK").arg(sets.join(", ")), p);
        }
        Detalhe(pk, descon, 1, balco);
    }
    void Detalhe(int pk, int descon, int contad, const char *balco) {
        DetalheContaBancaria(pk, descon, QString::number(descon), contad, "55555",
                             {{"BALCO_TCE", QLatin1String(balco)},
                              {"FONCODIGO", "00"},
                              {"BANCO_TCE", "5"},
                              {"TIPOCONTA_TCE", "05"}});
    }
    // A transfer between two details (by their keys).
    void Transfere(int pk, int origem, int destino, const QDate &data, const char *valor) {
        Transferencia(pk, data, valor,
                      {{"FK_FK_TRANSFERENCIA_CONTADORIG", origem}, {"FK_FK_TRANSFERENCIA_CONTADDEST", destino}});
    }
    // The generator of any exercise from 2018 to 2026 on the 2021 rows.
    std::unique_ptr<TDmArqs_2026> DoAno(int ano) {
        switch (ano) {
        case 2018: return std::make_unique<TDMArqs_2018>(Contexto2021());
        case 2019: return std::make_unique<TDmArqs_2019>(Contexto2021());
        case 2020: return Novo2020Em2021();
        case 2021: return Novo2021();
        case 2022: return std::make_unique<TDmArqs_2022>(Contexto2021());
        case 2023: return std::make_unique<TDmArqs_2023>(Contexto2021());
        case 2024: return std::make_unique<TDmArqs_2024>(Contexto2021());
        case 2025: return std::make_unique<TDmArqs_2025>(Contexto2021());
        default: return std::make_unique<TDmArqs_2026>(Contexto2021());
        }
    }
    // The court account of a bank detail of unit 2 (02) registered with number `numero`.
    static QString ContaTce(const QString &numero, const char *unidade = "02", const char *dv = "1") {
        return QStringLiteral("01") + QLatin1String(unidade) + "001" + "0012" + numero.rightJustified(12, u'0') +
               QLatin1String(dv) + "01";
    }
};

// ---------------------------------------------------------------- court columns

// The exercises up to 2021 compute the court codes in their queries and never complete the court columns
// of the bank-account details: a detail with its court ledger account alone, on an account whose agency
// is short, stays as it was after a run of every bank-related file (revenue, annulled revenue, the
// extra-budget files, balances and transfers) of 2018, 2019, 2020 and 2021.
TEST_F(Contas2021Test, NoExerciseUpTo2021CompletesTheCourtColumnsOfTheDetails) {
    ContaBancaria(40, "40", 2021, {{"AGENCIA_XML", "12"}});
    Insere("DESCON_DETALHE", {{"DB", 1},
                              {"PK_DESCON_DETALHE", 401},
                              {"FK_DESCON", 40},
                              {"CONTA", "40"},
                              {"CONTAD", 1},
                              {"BALCO_TCE", "111120100"},
                              {"FONGRUPO", "1"},
                              {"FONCODIGO", "00"},
                              {"VINGRUPO", "100"}});
    auto colunas = [&] {
        return conn
            ->ExecSQLScalar("SELECT COALESCE(D.TIPOCONTA_TCE, '') || '|' || COALESCE(D.BANCO_TCE, '') || '|' || "
                            "COALESCE(D.AGENCIA_TCE, '') || '|' || COALESCE(D.CONTA_TCE, '') || '|' || "
                            "COALESCE(D.DVCONTA_TCE, '') || '|' || COALESCE(D.ORGAO_TCE, '') || '|' || "
                            "COALESCE(D.UNIDADE_TCE, '') || '|' || COALESCE(C.AGENCIA_XML, '') FROM "
                            "DESCON_DETALHE D JOIN DESCON C ON C.PK_DESCON = D.FK_DESCON WHERE "
                            "D.PK_DESCON_DETALHE = 401")
            .toString();
    };
    const QString antes = QStringLiteral("|||||||12");
    ASSERT_EQ(colunas(), antes);
    const struct {
        int ano;
        std::function<std::unique_ptr<TDmArqs_2026>()> novo;
    } casos[] = {
        {2018, [&] { return std::make_unique<TDMArqs_2018>(Contexto2021()); }},
        {2019, [&] { return std::make_unique<TDmArqs_2019>(Contexto2021()); }},
        {2020, [&] { return std::unique_ptr<TDmArqs_2026>(Novo2020Em2021()); }},
        {2021, [&] { return std::unique_ptr<TDmArqs_2026>(Novo2021()); }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ano);
        auto g = c.novo();
        ASSERT_TRUE(GeraMensal(*g, {"REC", "ARE", "EXT", "AEX", "CTB", "TRB", "TFR"}));
        EXPECT_EQ(colunas(), antes);
        EXPECT_TRUE(Log(*g).filter(QStringLiteral(".TCE|")).isEmpty()) << Log(*g).join("\n").toStdString();
    }
}

// ---------------------------------------------------------------- CTB

TEST_F(Contas2021Test, CtbListsAnOpenAccountWithoutMovementAndLeavesOutOneClosedOnTheLastDay) {
    // 10: moved; 50: open, never moved; 30: closed on 31 March after a movement
    Conta(10, "12345", 101);
    Conta(50, "5050", 501);
    Conta(30, "777", 301, "111120100", {{"DATA_ENCERRA", QDate(2021, 3, 31)}});
    MovimentoBanco(1, 101, QDate(2021, 1, 5), "500", "0");
    MovimentoBanco(2, 101, QDate(2021, 3, 10), "300.50", "0");
    MovimentoBanco(3, 101, QDate(2021, 3, 11), "0", "50");
    MovimentoBanco(4, 301, QDate(2021, 3, 2), "10", "0");
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
    const QString zero = QStringLiteral("0000000000,00");
    // the account's January movement is its opening balance of March
    EXPECT_EQ(Registros("CTB0321.txt", "1"),
              QStringList({Reg({"10", ContaTce("12345"), "0000000500,00", "0000000300,50", "0000000050,00",
                                "0000000750,50", Brancos(10), "000001"}),
                           Reg({"11", ContaTce("12345"), "100000", "0000000500,00", "0000000300,50",
                                "0000000050,00", "00000000000750,50", "000002"}),
                           Reg({"10", ContaTce("5050"), zero, zero, zero, zero, Brancos(10), "000003"}),
                           Reg({"11", ContaTce("5050"), "100000", zero, zero, zero, "00000000000000,00",
                                "000004"})}));
    // the body's balances take every detail, the closed account's 10 too: 500 + 300,50 - 50 + 10
    EXPECT_EQ(Registros("CTB0321.txt", "90") + Registros("CTB0321.txt", "91"),
              QStringList({Reg({"90", "01", "02", zero, zero, zero, zero, "0000000760,50", zero, Brancos(6),
                                "000005"}),
                           Reg({"91", "01", "02", "100000", zero, zero, zero, zero, "0000000760,50", zero,
                                "000006"})}));
    for (const QString &l : Linhas("CTB0321.txt"))
        EXPECT_EQ(l.size(), 96) << l.toStdString();
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join(u'\n').toStdString();
    // 2022 (its own court columns) keeps the closed account and drops the one that never moved
    auto g2022 = std::make_unique<TDmArqs_2022>(Contexto2021());
    ASSERT_TRUE(GeraMensal(*g2022, {"CTB"}));
    QStringList contas2022;
    for (const QString &l : Registros("CTB0321.txt", "10"))
        contas2022 << l.mid(13, 12);
    EXPECT_FALSE(contas2022.contains("000000005050")) << contas2022.join(u' ').toStdString();
}

// CTB takes a movement by the month of its date: its opening balance the months before the month, its
// closing balance and the body's balances of the month's end the months up to it, whatever the year;
// its entries and exits only the month's movements dated after the exercise's first day. Account 10
// moves 500 on 5 January, 20 on 10 February, 300 in and 50 out on 10 and 11 March: opening 520, in
// 300, out 50, closing 770. The same February and March movements dated in 2020 (rows of another
// exercise) keep the opening 520 and the closing 770, and are no entries or exits of the month.
TEST_F(Contas2021Test, CtbTakesAMovementByTheMonthOfItsDateAndTheMonthsEntriesAfterTheExercisesFirstDay) {
    Conta(10, "12345", 101);
    MovimentoBanco(1, 101, QDate(2021, 1, 5), "500", "0");
    MovimentoBanco(2, 101, QDate(2021, 2, 10), "20", "0");
    MovimentoBanco(3, 101, QDate(2021, 3, 10), "300", "0");
    MovimentoBanco(4, 101, QDate(2021, 3, 11), "0", "50");
    // of record "10": opening, in, out, closing; of record "90": the three balances of the month's end
    auto valores = [&](const QString &arquivo) {
        QStringList r;
        for (const QString &l : Registros(arquivo, "10"))
            r << l.mid(28, 52);
        for (const QString &l : Registros(arquivo, "90")) {
            Currency fim;
            for (int k = 0; k < 3; ++k)
                fim += *Currency::Parse(l.mid(45 + 13 * k, 13).trimmed().replace(u',', u'.'));
            r << fim.ToString();
        }
        return r;
    };
    const QString ano2021 = V("520,00") + V("300,00") + V("50,00") + V("770,00");
    const QString ano2020 = V("520,00") + V("0,00") + V("0,00") + V("770,00");
    const QString fim = Currency::Parse("770")->ToString();
    for (int ano = 2018; ano <= 2026; ++ano) {
        SCOPED_TRACE(ano);
        auto g = DoAno(ano);
        ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
        EXPECT_EQ(valores("CTB0321.txt"), (QStringList{ano2021, fim}));
        Exec("UPDATE ORDCAI SET DTLAN = DATEADD(-1 YEAR TO DTLAN) WHERE REG > 1");
        ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
        EXPECT_EQ(valores("CTB0321.txt"), (QStringList{ano2020, fim}));
        Exec("UPDATE ORDCAI SET DTLAN = DATEADD(1 YEAR TO DTLAN) WHERE REG > 1");
    }
}

// TRB and TFR take a transfer by the month of its date alone, in every exercise: 60 from account 10 to
// account 20 (TRB) and 25 inside account 10 from source 1.00.000 to 1.01.000 (TFR), dated in March, are
// the month's transfers, and so they are when both are dated in March of the year before.
TEST_F(Contas2021Test, TrbAndTfrTakeATransferByTheMonthOfItsDateWhateverItsYear) {
    Conta(10, "12345", 101);
    Detalhe(102, 10, 2, "111120100");
    Conta(20, "2020", 201);
    Exec("UPDATE DESCON_DETALHE SET FONCODIGO = '01' WHERE PK_DESCON_DETALHE = 102");
    Exec("UPDATE DESCON_DETALHE SET CONTA_TCE = '2020' WHERE PK_DESCON_DETALHE = 201");
    Transfere(1, 101, 201, QDate(2021, 3, 12), "60");
    Transfere(2, 101, 102, QDate(2021, 3, 13), "25");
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
    const QStringList trb{"10:0000000060,00", "11:0000000060,00", "99:"};
    const QStringList tfr{"10:0000000025,00", "11:0000000025,00", "99:"};
    for (int ano = 2018; ano <= 2026; ++ano) {
        SCOPED_TRACE(ano);
        auto g = DoAno(ano);
        ASSERT_TRUE(GeraMensal(*g, {"TRB", "TFR"}));
        EXPECT_EQ(valores("TRB0321.txt", 24), trb);
        EXPECT_EQ(valores("TFR0321.txt", 6), tfr);
        Exec("UPDATE TRANSFERENCIA SET DTLAN = DATEADD(-1 YEAR TO DTLAN)");
        ASSERT_TRUE(GeraMensal(*g, {"TRB", "TFR"}));
        EXPECT_EQ(valores("TRB0321.txt", 24), trb);
        EXPECT_EQ(valores("TFR0321.txt", 6), tfr);
        Exec("UPDATE TRANSFERENCIA SET DTLAN = DATEADD(1 YEAR TO DTLAN)");
    }
}

// EXT and AEX take an extra-budgetary entry by the month of its date alone, in every exercise: a receipt
// of 50 on the withholding sheet and an annulment of 20 of it (another receipt, negative), dated in
// March, are the month's, and so they are when both are dated in March of the year before (the
// annulment's date then written with that year).
TEST_F(Contas2021Test, ExtAndAexTakeAnEntryByTheMonthOfItsDateWhateverItsYear) {
    FichaExtra(5);
    Conta(20, "2020", 201);
    const struct {
        int nlanc, dia;
        const char *valor;
    } receitas[] = {{1, 10, "50"}, {2, 11, "-20"}};
    for (const auto &r : receitas)
        Insere("RECEIT",
               {{"DB", 1},
                {"NLANC", r.nlanc},
                {"FICHA", 5},
                {"DTLAN", QDate(2021, 3, r.dia)},
                {"CONTA", "20"},
                {"CONTAD", 1},
                {"FK_DESCON_DETALHE", 201}},
               {}, {{"VAREC", QLatin1String(r.valor)}});
    auto tipos = [this](const char *arquivo) {
        QStringList t;
        for (const QString &l : Linhas(QLatin1String(arquivo)))
            t << l.left(2);
        return t;
    };
    const QStringList niveis{"10", "11", "12", "99"};
    for (int ano = 2018; ano <= 2026; ++ano) {
        SCOPED_TRACE(ano);
        auto g = DoAno(ano);
        ASSERT_TRUE(GeraMensal(*g, {"EXT", "AEX"}));
        EXPECT_EQ(tipos("EXT0321.txt"), niveis);
        EXPECT_EQ(tipos("AEX0321.txt"), niveis);
        const QStringList ext = Linhas("EXT0321.txt"), aex = Linhas("AEX0321.txt");
        Exec("UPDATE RECEIT SET DTLAN = DATEADD(-1 YEAR TO DTLAN)");
        ASSERT_TRUE(GeraMensal(*g, {"EXT", "AEX"}));
        EXPECT_EQ(Linhas("EXT0321.txt"), ext);
        QStringList aexAnoAnterior;
        for (const QString &l : aex)
            aexAnoAnterior << QString(l).replace(QStringLiteral("11032021"), QStringLiteral("11032020"));
        EXPECT_EQ(Linhas("AEX0321.txt"), aexAnoAnterior);
        Exec("UPDATE RECEIT SET DTLAN = DATEADD(1 YEAR TO DTLAN)");
    }
}

// A transfer of 40 between the two details of account 10 (one court account, one source) counts in the
// account's figures as any movement: 300 + 40 in, 40 out. An account registered in April (after the
// month) is listed with zero figures, as any account not closed by the month's end.
TEST_F(Contas2021Test, CtbCountsATransferInsideTheCourtAccountAndListsAnAccountRegisteredAfterTheMonth) {
    Conta(10, "12345", 101);
    Detalhe(102, 10, 2, "111120100");
    Conta(50, "5050", 501, "111120100", {{"DTLAN", QDate(2021, 4, 10)}});
    MovimentoBanco(1, 101, QDate(2021, 3, 10), "300", "0");
    Transfere(1, 101, 102, QDate(2021, 3, 12), "40");
    MovimentoBanco(2, 101, QDate(2021, 3, 12), "0", "40", 1);
    MovimentoBanco(3, 102, QDate(2021, 3, 12), "40", "0", 1);
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
    const QString zero = QStringLiteral("0000000000,00");
    EXPECT_EQ(Registros("CTB0321.txt", "10"),
              QStringList({Reg({"10", ContaTce("12345"), zero, "0000000340,00", "0000000040,00", "0000000300,00",
                                Brancos(10), "000001"}),
                           Reg({"10", ContaTce("5050"), zero, zero, zero, zero, Brancos(10), "000003"})}))
        << Linhas("CTB0321.txt").join(u'\n').toStdString();
}

// The account ("10") tells a discount by its document read in capitals, its sources ("11") and the
// balances of its body and unit ("90", "91") by the document as written; the history is read in
// capitals everywhere.
TEST_F(Contas2021Test, CtbLeavesADiscountInSmallLettersOutOfTheAccountAlone) {
    Conta(10, "12345", 101);
    MovimentoBanco(1, 101, QDate(2021, 3, 10), "300", "0");
    MovimentoBanco(2, 101, QDate(2021, 3, 11), "50", "0");
    MovimentoBanco(3, 101, QDate(2021, 3, 12), "20", "0");
    Exec("UPDATE ORDCAI SET CHEQN = 'desconto 7' WHERE REG = 2");
    Exec("UPDATE ORDCAI SET NOME = 'receita desconto inss' WHERE REG = 3");
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
    const QString zero = QStringLiteral("0000000000,00");
    const QString trezentos = QStringLiteral("0000000300,00");
    const QString trezentosECinquenta = QStringLiteral("0000000350,00");
    EXPECT_EQ(Saida("CTB0321.txt"),
              Arquivo({Reg({"10", ContaTce("12345"), zero, trezentos, zero, trezentos, Brancos(10), "000001"}),
                       Reg({"11", ContaTce("12345"), "100000", zero, trezentosECinquenta, zero,
                            "00000000000350,00", "000002"}),
                       Reg({"90", "01", "02", zero, zero, zero, zero, trezentosECinquenta, zero, Brancos(6),
                            "000003"}),
                       Reg({"91", "01", "02", "100000", zero, zero, zero, zero, trezentosECinquenta, zero,
                            "000004"}),
                       Trailer(88, 5)}));
}

// The fund (entity 2) shares the city hall's court organ 1: its accounts 60 and 65 on unit 01002 compute
// the court account of the city hall's account 10 (65 closed in February), its account 70 another court
// account of the same body and unit.
TEST_F(Contas2021Test, CtbSumsTheDetailsOfEveryEntityOfTheSameCodesUnderTheRunsAccounts) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'FUNDO', 1, 2)");
    Conta(10, "12345", 101);
    Conta(60, "12345", 601, "111120100", {{"EMPRESA", 2}});
    Conta(65, "12345", 651, "111120100", {{"EMPRESA", 2}, {"DATA_ENCERRA", QDate(2021, 2, 28)}});
    Conta(70, "7070", 701, "111120100", {{"EMPRESA", 2}});
    // detail, day of 2021, amount in, amount out
    const struct {
        int detalhe;
        QDate data;
        const char *credito, *debito;
    } movimentos[] = {{101, QDate(2021, 2, 3), "100", "0"}, {101, QDate(2021, 3, 10), "300", "0"},
                      {601, QDate(2021, 2, 5), "40", "0"},  {601, QDate(2021, 3, 12), "60", "0"},
                      {601, QDate(2021, 3, 13), "0", "10"}, {651, QDate(2021, 2, 6), "8", "0"},
                      {701, QDate(2021, 3, 15), "77", "0"}};
    int reg = 0;
    for (const auto &m : movimentos)
        MovimentoBanco(++reg, m.detalhe, m.data, m.credito, m.debito);
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
    const QString zero = QStringLiteral("0000000000,00");
    EXPECT_EQ(Saida("CTB0321.txt"),
              Arquivo({// the open details of the court account: opening 100 + 40, in 300 + 60, out 10
                       Reg({"10", ContaTce("12345"), "0000000140,00", "0000000360,00", "0000000010,00",
                            "0000000490,00", Brancos(10), "000001"}),
                       // its source whatever the closing dates: account 65's 8 too
                       Reg({"11", ContaTce("12345"), "100000", "0000000148,00", "0000000360,00",
                            "0000000010,00", "00000000000498,00", "000002"}),
                       // the body and unit with every bank detail of theirs, account 70's too
                       Reg({"90", "01", "02", zero, zero, zero, zero, "0000000575,00", zero, Brancos(6),
                            "000003"}),
                       Reg({"91", "01", "02", "100000", zero, zero, zero, zero, "0000000575,00", zero,
                            "000004"}),
                       Trailer(88, 5)}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join(u'\n').toStdString();
}

// January: the city hall's account 30 of the court account of its account 10 is closed on the month's
// last day, the fund's account 60 of that court account is open. The opening balances are the run's
// registered ones: of the open accounts for the account, of every account for its source.
TEST_F(Contas2021Test, CtbOpensJanuarysAccountWithTheRunsOpenDetailsAndItsSourceWithEveryDetailOfTheRun) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'FUNDO', 1, 2)");
    Conta(10, "12345", 101);
    Conta(30, "12345", 301, "111120100", {{"DATA_ENCERRA", QDate(2021, 1, 31)}});
    Conta(60, "12345", 601, "111120100", {{"EMPRESA", 2}});
    const struct {
        int detalhe;
        const char *inicial;
    } iniciais[] = {{101, "500"}, {301, "200"}, {601, "1000"}};
    for (const auto &i : iniciais)
        Exec(QStringLiteral("UPDATE DESCON_DETALHE SET SALDOINICIAL = %1 WHERE PK_DESCON_DETALHE = %2")
                 .arg(QLatin1String(i.inicial))
                 .arg(i.detalhe));
    MovimentoBanco(1, 101, QDate(2021, 1, 10), "50", "0");
    MovimentoBanco(2, 301, QDate(2021, 1, 5), "20", "0");
    MovimentoBanco(3, 601, QDate(2021, 1, 7), "5", "0");
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}, QStringLiteral("01 - JANEIRO")));
    const QString zero = QStringLiteral("0000000000,00");
    EXPECT_EQ(Registros("CTB0121.txt", "1"),
              QStringList({// in: 50 of account 10 and 5 of the fund's open account 60
                           Reg({"10", ContaTce("12345"), "0000000500,00", "0000000055,00", zero, "0000000055,00",
                                Brancos(10), "000001"}),
                           // opening 500 + 200; in 50 + 20 + 5
                           Reg({"11", ContaTce("12345"), "100000", "0000000700,00", "0000000075,00", zero,
                                "00000000000075,00", "000002"})}));
}

TEST_F(Contas2021Test, CtbWritesAnAccountWithoutSourcesWithoutItsRecord11AndLogsNothing) {
    // the account's one detail is of binding group 500, and its one movement (a credit of 100 and a
    // reversed debit of 100) adds up to nothing: no source row, while the account moved 200
    Conta(10, "12345", 101);
    Exec("UPDATE DESCON_DETALHE SET VINGRUPO = '500' WHERE PK_DESCON_DETALHE = 101");
    MovimentoBanco(1, 101, QDate(2021, 3, 10), "100", "-100");
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
    const QString zero = QStringLiteral("0000000000,00");
    EXPECT_EQ(Registros("CTB0321.txt", "1"),
              QStringList({Reg({"10", ContaTce("12345"), zero, "0000000200,00", zero, "0000000200,00", Brancos(10),
                                "000001"})}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join(u'\n').toStdString();
}

// An account's second detail, of source 1.50.000, whose only line is an empty balance carried over (a
// "Saldo de Balanco" of nothing on 1 January): as an open detail that never moved, it has its "11" with
// zero figures beside the moved source's.
TEST_F(Contas2021Test, CtbListsTheSourceOfADetailWhoseOnlyLineIsAnEmptyBalanceCarriedOver) {
    Conta(10, "12345", 101);
    Detalhe(102, 10, 2, "111120100");
    Exec("UPDATE DESCON_DETALHE SET FONCODIGO = '50' WHERE PK_DESCON_DETALHE = 102");
    MovimentoBanco(1, 101, QDate(2021, 3, 10), "100", "0");
    MovimentoBanco(2, 102, QDate(2021, 1, 1), "0", "0");
    Exec("UPDATE ORDCAI SET NOME = 'Saldo de Balanco' WHERE REG = 2");
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
    const QString zero = QStringLiteral("0000000000,00"), cem = QStringLiteral("0000000100,00");
    EXPECT_EQ(Registros("CTB0321.txt", "1"),
              QStringList({Reg({"10", ContaTce("12345"), zero, cem, zero, cem, Brancos(10), "000001"}),
                           Reg({"11", ContaTce("12345"), "100000", zero, cem, zero, "00000000000100,00",
                                "000002"}),
                           Reg({"11", ContaTce("12345"), "150000", zero, zero, zero, "00000000000000,00",
                                "000003"})}));
}

// Account 10's register has no bank (BANCO null), so its court bank code is null, and so is that of its
// one source row. The account is written with its "11" all the same, in 2021 as in 2020: the sources of
// an account are those of its seven court codes, a missing bank on both sides included (as TRB keeps the
// destinations of an origin without unit), so no movement of the account is left out of its sources.
TEST_F(Contas2021Test, CtbWritesTheSourcesOfAnAccountWithoutBankCode) {
    Conta(10, "12345", 101, "111120100", {{"BANCO", QVariant()}});
    MovimentoBanco(1, 101, QDate(2021, 3, 10), "300", "0");
    const QString zero = QStringLiteral("0000000000,00"), trezentos = QStringLiteral("0000000300,00");
    const QString conta = QStringLiteral("01") + "02" + "000" + "0012" + "000000012345" + "1" + "01";
    const QStringList esperado = {
        Reg({"10", conta, zero, trezentos, zero, trezentos, Brancos(10), "000001"}),
        Reg({"11", conta, "100000", zero, trezentos, zero, "00000000000300,00", "000002"})};
    for (const bool de2020 : {false, true}) {
        SCOPED_TRACE(de2020);
        std::unique_ptr<TDmArqs_2020> g = de2020 ? Novo2020Em2021() : Novo2021();
        ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
        EXPECT_EQ(Registros("CTB0321.txt", "1"), esperado);
        EXPECT_TRUE(Log(*g).filter("M.CTB.00XX").isEmpty()) << Log(*g).join(u'\n').toStdString();
    }
}

// Account 80's executing unit 01009 is no registered unit: its court account has no unit, so it has no
// "10" and no "11" (their unit is an inner join), while its balance counts in the "90" and "91" of its
// body under unit 00 (theirs a left join, the missing unit read as 0).
TEST_F(Contas2021Test, CtbLeavesAnAccountOfAnUnregisteredUnitOutOfItsRecordsButNotOutOfTheBodysBalances) {
    Conta(10, "12345", 101);
    Conta(80, "8080", 801, "111120100", {{"CODLOCC", "01009"}, {"FK_TABUNIDADE", QVariant()}});
    MovimentoBanco(1, 101, QDate(2021, 3, 10), "300", "0");
    MovimentoBanco(2, 801, QDate(2021, 3, 11), "40", "0");
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
    const QString zero = QStringLiteral("0000000000,00");
    const QString trezentos = QStringLiteral("0000000300,00"), quarenta = QStringLiteral("0000000040,00");
    EXPECT_EQ(Saida("CTB0321.txt"),
              Arquivo({Reg({"10", ContaTce("12345"), zero, trezentos, zero, trezentos, Brancos(10), "000001"}),
                       Reg({"11", ContaTce("12345"), "100000", zero, trezentos, zero, "00000000000300,00",
                            "000002"}),
                       Reg({"90", "01", "00", zero, zero, zero, zero, quarenta, zero, Brancos(6), "000003"}),
                       Reg({"91", "01", "00", "100000", zero, zero, zero, zero, quarenta, zero, "000004"}),
                       Reg({"90", "01", "02", zero, zero, zero, zero, trezentos, zero, Brancos(6), "000005"}),
                       Reg({"91", "01", "02", "100000", zero, zero, zero, zero, trezentos, zero, "000006"}),
                       Trailer(88, 7)}));
}

// The balances of a body and unit ("90") class each detail by its chart code: cash from 1111101,
// investments from 114 or 1111150, bank any other; the opening entries of 1 January give the previous
// exercise's balances, every movement up to the month the month's.
TEST_F(Contas2021Test, CtbClassesTheBodysBalancesByTheDetailsChartCode) {
    Conta(10, "12345", 101);
    const struct {
        int pk, contad;
        const char *balco, *inicial, *mes;
    } detalhes[] = {{101, 1, "111120100", "1000", "300"},
                    {102, 2, "111110101", "50", "20"},
                    {103, 3, "114110101", "0", "7"},
                    {104, 4, "111115001", "0", "5"},
                    {105, 5, "111111001", "0", "2"}};
    int reg = 0;
    for (const auto &d : detalhes) {
        if (d.pk != 101)
            Detalhe(d.pk, 10, d.contad, d.balco);
        MovimentoBanco(++reg, d.pk, QDate(2021, 1, 1), d.inicial, "0");
        MovimentoBanco(++reg, d.pk, QDate(2021, 3, 10), d.mes, "0");
    }
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
    // previous exercise: cash 50, bank 1000, investments 0; up to the month: cash 70, bank 1302
    // (1111110 is no cash), investments 12
    const QStringList l = Registros("CTB0321.txt", "90");
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].left(84), Reg({"90", "01", "02", "0000000050,00", "0000001000,00", "0000000000,00",
                                  "0000000070,00", "0000001302,00", "0000000012,00"}));
}

// The source of a "11" and of a "91" is the detail's group, code and binding group as stored, written
// one after the other, and the field keeps the first six digits: a code 869 is not written "00", and a
// group stored with a leading zero keeps it (it is not read as a number).
TEST_F(Contas2021Test, CtbWritesTheSourcesOfItsDetailsAsTheyAreStored) {
    Conta(10, "12345", 101);
    Conta(20, "2020", 201);
    Exec("UPDATE DESCON_DETALHE SET FONGRUPO = '1', FONCODIGO = '869', VINGRUPO = '000' WHERE "
         "PK_DESCON_DETALHE = 101");
    Exec("UPDATE DESCON_DETALHE SET FONGRUPO = '01', FONCODIGO = '10', VINGRUPO = '000' WHERE "
         "PK_DESCON_DETALHE = 201");
    MovimentoBanco(1, 101, QDate(2021, 3, 10), "300", "0");
    MovimentoBanco(2, 201, QDate(2021, 3, 11), "40", "0");
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
    // "1" + "869" + "000" and "01" + "10" + "000", seven digits each
    QMap<QString, QString> porConta;
    for (const QString &l : Registros("CTB0321.txt", "11"))
        porConta.insert(l.mid(2, 26), l.mid(28, 6));
    EXPECT_EQ(porConta, (QMap<QString, QString>{{ContaTce("12345"), "186900"}, {ContaTce("2020"), "011000"}}));
    QStringList doOrgao;
    for (const QString &l : Registros("CTB0321.txt", "91"))
        doOrgao << l.mid(6, 6);
    doOrgao.sort();
    EXPECT_EQ(doOrgao, QStringList({"011000", "186900"}));
}

// ---------------------------------------------------------------- TRB

TEST_F(Contas2021Test, TrbTakesTransfersBetweenUnitsAndInsideAnAccountAndKeepsAUnitlessAccountsDetail) {
    // 10 (unit 02) to 70 (unit 03) under the same bank codes: only the units differ
    Conta(10, "12345", 101);
    Conta(70, "12345", 701, "111120100", {{"CODLOCC", "01003"}, {"FK_TABUNIDADE", 3}});
    Transfere(1, 101, 701, QDate(2021, 3, 12), "200");
    // inside account 20 between two ledger accounts of one source
    Conta(20, "2020", 201);
    Detalhe(202, 20, 2, "111120200");
    Transfere(2, 201, 202, QDate(2021, 3, 13), "50");
    // from account 80, without unit or check digit, to account 10
    Conta(80, "8080", 801, "111120100", {{"CODLOCC", QVariant()}, {"FK_TABUNIDADE", QVariant()},
                                         {"DV_CONTA_XML", QVariant()}});
    Transfere(3, 801, 101, QDate(2021, 3, 14), "30");
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"TRB"}));
    // the destination without its organ; the missing check digit as read, "-" (the first character of
    // its "-1"), as TFR writes it
    auto destino = [](const QString &conta) { return conta.mid(2); };
    const QString sem = ContaTce("8080", "00", "-");
    EXPECT_EQ(Saida("TRB0321.txt"),
              Arquivo({Reg({"10", sem, "100000", "0000000030,00", Brancos(24), "000001"}),
                       Reg({"11", sem, "100000", destino(ContaTce("12345")), "0000000030,00", "000002"}),
                       Reg({"10", ContaTce("12345"), "100000", "0000000200,00", Brancos(24), "000003"}),
                       Reg({"11", ContaTce("12345"), "100000", destino(ContaTce("12345", "03")), "0000000200,00",
                            "000004"}),
                       Reg({"10", ContaTce("2020"), "100000", "0000000050,00", Brancos(24), "000005"}),
                       Reg({"11", ContaTce("2020"), "100000", destino(ContaTce("2020")), "0000000050,00",
                            "000006"}),
                       Trailer(69, 7)}));
    for (const QString &l : Linhas("TRB0321.txt"))
        EXPECT_EQ(l.size(), 77) << l.toStdString();
    // 2020 leaves the transfer between units out
    auto g2020 = Novo2020Em2021();
    ASSERT_TRUE(GeraMensal(*g2020, {"TRB"}));
    EXPECT_EQ(Registros("TRB0321.txt", "10").size(), 2);
}

// A transfer between two accounts from source 1.00 to source 1.07 (no compatible pair) and another binding
// group: TRB of 2021 checks no source and logs nothing; 2020 tells both the incompatible pair and the
// change of source, with the same records.
TEST_F(Contas2021Test, TrbChecksNoSourceOfATransferBetweenAccountsWhere2020TellsThem) {
    Conta(10, "12345", 101);
    Conta(20, "2020", 201);
    Exec("UPDATE DESCON_DETALHE SET FONCODIGO = '07', VINGRUPO = '100' WHERE PK_DESCON_DETALHE = 201");
    Transfere(1, 101, 201, QDate(2021, 3, 12), "60");
    const QByteArray esperado =
        Arquivo({Reg({"10", ContaTce("12345"), "100000", "0000000060,00", Brancos(24), "000001"}),
                 Reg({"11", ContaTce("12345"), "100000", ContaTce("2020").mid(2), "0000000060,00", "000002"}),
                 Trailer(69, 3)});
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"TRB"}));
    EXPECT_EQ(Saida("TRB0321.txt"), esperado);
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
    auto g2020 = Novo2020Em2021();
    ASSERT_TRUE(GeraMensal(*g2020, {"TRB"}));
    EXPECT_EQ(Saida("TRB0321.txt"), esperado);
    QStringList codigos;
    for (const QString &l : Log(*g2020))
        codigos << l.section(u'|', 0, 0);
    EXPECT_EQ(codigos, QStringList({"M.TRB.0001", "M.TRB.0002"})) << Log(*g2020).join("\n").toStdString();
}

// The source of an origin in TRB's "10" and "11" is its detail's group, code and binding group as
// stored, written one after the other, the field keeping the first six digits: from account 10, source
// 1 / 869 / 000 ("1869000"), and from account 30, source 01 / 10 / 000 ("0110000"), each to account 20.
TEST_F(Contas2021Test, TrbWritesTheSourceOfAnOriginAsItsDetailStoresIt) {
    Conta(10, "12345", 101);
    Conta(20, "2020", 201);
    Conta(30, "3030", 301);
    Exec("UPDATE DESCON_DETALHE SET FONGRUPO = '1', FONCODIGO = '869', VINGRUPO = '000' WHERE "
         "PK_DESCON_DETALHE = 101");
    Exec("UPDATE DESCON_DETALHE SET FONGRUPO = '01', FONCODIGO = '10', VINGRUPO = '000' WHERE "
         "PK_DESCON_DETALHE = 301");
    Transfere(1, 101, 201, QDate(2021, 3, 12), "60");
    Transfere(2, 301, 201, QDate(2021, 3, 13), "25");
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"TRB"}));
    QMap<QString, QStringList> porOrigem;
    for (const QString &l : Registros("TRB0321.txt", "1"))
        porOrigem[l.mid(2, 26)] << l.left(2) + u':' + l.mid(28, 6);
    EXPECT_EQ(porOrigem, (QMap<QString, QStringList>{{ContaTce("12345"), {"10:186900", "11:186900"}},
                                                    {ContaTce("3030"), {"10:011000", "11:011000"}}}));
}

// ---------------------------------------------------------------- REC, ARE

class Rec2021Test : public TReceitasMes<Contas2021Test> {
protected:
    void SetUp() override {
        TReceitasMes<Contas2021Test>::SetUp();
        ReceitasDoMes(2021);
        // cash of the revenue's unit, and an ordinary account of unit 01001
        Conta(20, "2020", 201, "111110101");
        Conta(30, "12345", 301, "111120100", {{"CODLOCC", "01001"}, {"FK_TABUNIDADE", 1}});
        Coleta(1, 1, "20", "100");
        Coleta(2, 1, "30", "5");
        Coleta(3, 1, "30", "7");
        Coleta(4, 2, "20", "-8", 50);
        Coleta(5, 1, "20", "-10");
    }
    // The generator of 2021, or of 2020, 2022 or 2023 on the same rows.
    std::unique_ptr<TDmArqs_2023> Gerador(int ano) {
        if (ano == 2020)
            return Novo2020Em2021();
        if (ano == 2021)
            return Novo2021();
        if (ano == 2022)
            return std::make_unique<TDmArqs_2022>(Contexto2021());
        return std::make_unique<TDmArqs_2023>(Contexto2021());
    }
    // The generator of any exercise from 2018 to 2026 on the same rows.
    std::unique_ptr<TDmArqs_2026> Exercicio(int ano) {
        switch (ano) {
        case 2018: return std::make_unique<TDMArqs_2018>(Contexto2021());
        case 2019: return std::make_unique<TDmArqs_2019>(Contexto2021());
        case 2024: return std::make_unique<TDmArqs_2024>(Contexto2021());
        case 2025: return std::make_unique<TDmArqs_2025>(Contexto2021());
        case 2026: return std::make_unique<TDmArqs_2026>(Contexto2021());
        default: return Gerador(ano);
        }
    }
};

TEST_F(Rec2021Test, RevenueByTheOriginsNameTheCourtsDeductionNameAndTheYearsReversals) {
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"REC", "ARE"}));
    // the revenue named by its origin code (NOMRE)
    EXPECT_EQ(Saida("REC0321.txt"), RecEsperado(QStringLiteral("IMPOSTO PREDIAL URBANO")));
    EXPECT_EQ(Log(*g).filter("M.REC"), ProblemasUnidade(QStringLiteral("REC0321.txt")));
    EXPECT_EQ(Saida("ARE0321.txt"), AreEsperado());
}

TEST_F(Rec2021Test, ADeductionOutsideTheTableHasABlankNameAndAnEntryWithoutUnitIsNotChecked) {
    Exec("UPDATE RECORC_DEDUCOES SET COD_TCE = '99999.99.9.9'");
    // the account of entries 2 and 3 has no unit: neither 2021 nor 2020 reports them (a unit missing on
    // one side is no unit that differs); an extra-budgetary line whose account is of another unit is
    // reported by both
    Exec("UPDATE DESCON SET CODLOCC = NULL WHERE CONTA = '30'");
    Insere("RECDIS", {{"DB", 1}, {"PK_RECDIS", 6}, {"FICHA", 6}, {"CODRE", "11125001"}, {"EMPRESA", 1},
                      {"EXTRA", "S"}, {"CODLOREC", "01003"}});
    Coleta(6, 6, "20", "3");
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"REC"}));
    const QStringList l = Linhas("REC0321.txt").filter(QRegularExpression("^100102999999999"));
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].mid(15, 100), Brancos(100));
    const QString problema = QStringLiteral(
        "M.REC.0001|E|REC0321.txt|1|Unidade da Receita diferente da Unidade da Conta Bancária para o "
        "lançamento de Receita ");
    EXPECT_EQ(Log(*g).filter("M.REC"), QStringList({problema + "6"}));
    auto g2020 = Novo2020Em2021();
    ASSERT_TRUE(GeraMensal(*g2020, {"REC"}));
    EXPECT_EQ(Log(*g2020).filter("M.REC"), QStringList({problema + "6"}));
}

// As in 2022, an annulled line is headed by the origin of its own code whatever that code's type, in
// its "10", its accounts and its sources; 2020 reads only a code of type 'A'.
// 2022's unit check compares the extra-budgetary flag with 'S': a budget line ('N') and one flagged
// 's' in small letters are checked, one flagged 'S' is not, nor one without flag (the comparison leaves
// a missing flag out, and such a line is in no record either).
TEST_F(Rec2021Test, TheUnitCheckOf2022LeavesOutTheLinesFlaggedSAndThoseWithoutFlag) {
    const struct {
        int ficha;
        QVariant extra;
    } linhas[] = {{6, QVariant()}, {7, QStringLiteral("S")}, {8, QStringLiteral("s")}};
    for (const auto &l : linhas) {
        Insere("RECDIS", {{"DB", 1}, {"PK_RECDIS", l.ficha}, {"FICHA", l.ficha}, {"CODRE", "11125001"},
                          {"EMPRESA", 1}, {"EXTRA", l.extra}, {"CODLOREC", "01002"}});
        // on account 30, of unit 01001
        Coleta(l.ficha, l.ficha, "30", "3");
    }
    auto g = Gerador(2022);
    ASSERT_TRUE(GeraMensal(*g, {"REC"}));
    const QString problema = QStringLiteral(
        "M.REC.0001|E|REC0321.txt|1|Unidade da Receita diferente da Unidade da Conta Bancária para o "
        "lançamento de Receita ");
    EXPECT_EQ(Log(*g).filter("M.REC"), QStringList({problema + "2", problema + "3", problema + "8"}));
}

// Which revenue lines each exercise's unit check takes, by their extra-budgetary flag, on account 30 of
// unit 01001: 2026 leaves out the lines flagged 'S' alone (a line without flag is checked); 2025, 2024,
// 2023 and 2022 compare the flag with 'S', which also leaves out a line without flag ('s' in small
// letters is checked); 2021, 2020, 2019 and 2018 check every line whatever its flag. The line without
// unit (9) tells the units' comparison apart: a missing unit differs from a filled one from 2022 on, and
// is not compared in 2021, 2020, 2019 and 2018 (the check is between the unit the account has and the
// unit the line has, so an extra-budgetary line without unit is no error).
TEST_F(Rec2021Test, TheUnitCheckOfEachExerciseTakesTheLinesItsFlagRuleLeavesIn) {
    const struct {
        int ficha;
        QVariant extra;
        QVariant unidade;
    } linhas[] = {{6, QVariant(), QStringLiteral("01002")},
                  {7, QStringLiteral("S"), QStringLiteral("01002")},
                  {8, QStringLiteral("s"), QStringLiteral("01002")},
                  {9, QStringLiteral("N"), QVariant()},
                  // an extra-budgetary line without unit, which no exercise reports
                  {10, QStringLiteral("S"), QVariant()}};
    for (const auto &l : linhas) {
        Insere("RECDIS", {{"DB", 1}, {"PK_RECDIS", l.ficha}, {"FICHA", l.ficha}, {"CODRE", "11125001"},
                          {"EMPRESA", 1}, {"EXTRA", l.extra}, {"CODLOREC", l.unidade}});
        Coleta(l.ficha, l.ficha, "30", "3");
    }
    // entries 2 and 3: a budget line of unit 01002 on the same account, reported by every exercise
    const QStringList semMarcaFora = {"2", "3", "8", "9"};
    const QStringList semMarcaDentro = {"2", "3", "6", "8", "9"};
    const QStringList todas = {"2", "3", "6", "7", "8"};
    const struct {
        int ano;
        std::function<std::unique_ptr<TDmArqs_2026>()> novo;
        QStringList lancamentos;
    } casos[] = {
        {2018, [&] { return std::make_unique<TDMArqs_2018>(Contexto2021()); }, todas},
        {2019, [&] { return std::make_unique<TDmArqs_2019>(Contexto2021()); }, todas},
        {2020, [&] { return std::unique_ptr<TDmArqs_2026>(Novo2020Em2021()); }, todas},
        {2021, [&] { return std::unique_ptr<TDmArqs_2026>(Novo2021()); }, todas},
        {2022, [&] { return std::make_unique<TDmArqs_2022>(Contexto2021()); }, semMarcaFora},
        {2023, [&] { return std::make_unique<TDmArqs_2023>(Contexto2021()); }, semMarcaFora},
        {2024, [&] { return std::make_unique<TDmArqs_2024>(Contexto2021()); }, semMarcaFora},
        {2025, [&] { return std::make_unique<TDmArqs_2025>(Contexto2021()); }, semMarcaFora},
        {2026, [&] { return std::make_unique<TDmArqs_2026>(Contexto2021()); }, semMarcaDentro},
    };
    static const QRegularExpression numero(QStringLiteral("(\\d+)$"));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ano);
        auto g = c.novo();
        ASSERT_TRUE(GeraMensal(*g, {"REC"}));
        QStringList lancamentos;
        for (const QString &l : Log(*g).filter(QStringLiteral("M.REC.0001")))
            lancamentos << numero.match(l).captured(1);
        EXPECT_EQ(lancamentos, c.lancamentos);
    }
}

// The bank data of an account detail come from the account of the detail's account code, whatever
// register row its key points at: the detail of account 30 (register number 12345) keyed to account 20
// (number 2020) still writes 12345 in REC and ARE, in 2019, 2020 and 2021 alike. A reversal of 3 on it
// gives ARE's accounts 3 (12345) and 10 (the cash).
// A detail on one of the deposit accounts of the court's list (114110901) is named by the court account
// number stored on it, with the court's fixed codes of that list: bank 888, agency 8888, check digit 8,
// type 04 (the collections of 5 and 7 on it).
TEST_F(Rec2021Test, ADepositDetailIsNamedByItsOwnCourtNumber) {
    Exec("UPDATE DESCON_DETALHE SET BALCO_TCE = '114110901', DETALHE_TCE = '4455' WHERE PK_DESCON_DETALHE = 301");
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"REC"}));
    const QString deposito = QStringLiteral("888") + "8888" + "000000004455" + "8" + "04";
    EXPECT_TRUE(Linhas("REC0321.txt").contains(
        Reg({"11", "01", "02", "111250010", deposito, "0000000012,00", Brancos(104), "000002"})))
        << Linhas("REC0321.txt").join("\n").toStdString();
}

TEST_F(Rec2021Test, AnAccountDetailTakesTheBankDataOfItsAccountCode) {
    Exec("UPDATE DESCON_DETALHE SET FK_DESCON = 20 WHERE PK_DESCON_DETALHE = 301");
    Coleta(6, 1, "30", "-3");
    const QString rub = QStringLiteral("111250010");
    // (2019 heads the deduction outside 95 by its own code, 9111250010, which names no origin)
    auto rec = [&](int ano) {
        const QString ded = ano == 2019 ? QStringLiteral("911125001") : QStringLiteral("917180121");
        return QStringList{
            Reg({"11", "01", "02", rub, kOutraConta, "0000000012,00", Brancos(104), "000002"}),
            Reg({"11", "01", "02", rub, kCaixa, "0000000100,00", Brancos(104), "000004"}),
            Reg({"11", "01", "02", ded, kCaixa, "0000000008,00", Brancos(104), "000007"}),
        };
    };
    const QStringList are = {
        Reg({"11", "01", "02", rub, kOutraConta, "0000000003,00", Brancos(233), "000002"}),
        Reg({"11", "01", "02", rub, kCaixa, "0000000010,00", Brancos(233), "000004"}),
    };
    for (const int ano : {2019, 2020, 2021}) {
        SCOPED_TRACE(ano);
        auto g = Exercicio(ano);
        ASSERT_TRUE(GeraMensal(*g, {"REC", "ARE"}));
        EXPECT_EQ(Linhas("REC0321.txt").filter(QRegularExpression("^11")), rec(ano));
        EXPECT_EQ(Linhas("ARE0321.txt").filter(QRegularExpression("^11")), are);
    }
}

// A line whose revenue code the revenue table lacks (11130099), collected 40 and reversed 4 in March:
// up to 2025 ARE reads the annulled lines with their revenue code's row, so the reversal is left out and
// the file is that of the other heading alone; 2026 heads it by its missing origin, 000000000, in its
// "10", account and source.
TEST_F(Rec2021Test, AnAnnulledLineWhoseCodeTheRevenueTableLacksIsLeftOutUpTo2025) {
    Insere("RECDIS", {{"DB", 1}, {"PK_RECDIS", 6}, {"FICHA", 6}, {"CODRE", "11130099"}, {"EMPRESA", 1},
                      {"EXTRA", "N"}, {"CODLOREC", "01002"}});
    Coleta(6, 6, "20", "40");
    Coleta(7, 6, "20", "-4");
    for (int ano = 2018; ano <= 2025; ++ano) {
        SCOPED_TRACE(ano);
        auto g = Exercicio(ano);
        ASSERT_TRUE(GeraMensal(*g, {"ARE"}));
        // (2022 on, the stored court columns of the cash detail: bank 5, type 05, number 55555)
        if (ano <= 2021)
            EXPECT_EQ(Saida("ARE0321.txt"), AreEsperado());
        else
            EXPECT_EQ(Linhas("ARE0321.txt").filter(QRegularExpression("^10")),
                      QStringList({Reg({"10", "01", "02", "111250010", "0000000010,00",
                                        S("ANULAÇÃO DE RECEITA", 255), "000001"})}));
    }
    auto g = Exercicio(2026);
    ASSERT_TRUE(GeraMensal(*g, {"ARE"}));
    EXPECT_EQ(Linhas("ARE0321.txt").filter(QRegularExpression("^1[012]0102000000000")).size(), 3);
}

// An annulled line is headed by the origin of its own code whatever that code's type, in its "10", its
// accounts and its sources, in 2020 as in 2021.
TEST_F(Rec2021Test, AnAnnulledLineOfACodeNotOfTypeAIsHeadedByItsOrigin) {
    Exec("UPDATE RECTAB SET TIPO = 'S' WHERE CODRE = '11125001'");
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"ARE"}));
    EXPECT_EQ(Saida("ARE0321.txt"), AreEsperado());
    auto g2020 = Novo2020Em2021();
    ASSERT_TRUE(GeraMensal(*g2020, {"ARE"}));
    EXPECT_EQ(Saida("ARE0321.txt"), AreEsperado());
}

// A line whose code has no origin code: REC heads it by its own code (11125001, written 011125001), and
// so does ARE its annulment of 10,00 in every exercise, in the "10", the account and the source alike;
// an empty heading 000000000 is no court code and would annul a revenue no record names.
TEST_F(Rec2021Test, TheAnnulmentOfALineWithoutOriginCodeIsHeadedByItsOwnCodeInEveryExercise) {
    Exec("UPDATE RECTAB SET CODRE_ORIGEM = NULL WHERE CODRE = '11125001'");
    const QString rub = QStringLiteral("011125001");
    const struct {
        int ano;
        std::function<std::unique_ptr<TDmArqs_2026>()> novo;
    } casos[] = {
        {2018, [&] { return std::make_unique<TDMArqs_2018>(Contexto2021()); }},
        {2019, [&] { return std::make_unique<TDmArqs_2019>(Contexto2021()); }},
        {2020, [&] { return std::unique_ptr<TDmArqs_2026>(Novo2020Em2021()); }},
        {2021, [&] { return std::unique_ptr<TDmArqs_2026>(Novo2021()); }},
        {2022, [&] { return std::make_unique<TDmArqs_2022>(Contexto2021()); }},
        {2023, [&] { return std::make_unique<TDmArqs_2023>(Contexto2021()); }},
        {2024, [&] { return std::make_unique<TDmArqs_2024>(Contexto2021()); }},
        {2025, [&] { return std::make_unique<TDmArqs_2025>(Contexto2021()); }},
        {2026, [&] { return std::make_unique<TDmArqs_2026>(Contexto2021()); }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ano);
        auto g = c.novo();
        ASSERT_TRUE(GeraMensal(*g, {"ARE"}));
        QStringList registros;
        for (const QString &r : Linhas("ARE0321.txt"))
            if (!r.startsWith(u"99"))
                registros << r.left(15);
        EXPECT_EQ(registros, QStringList({"100102" + rub, "110102" + rub, "120102" + rub}));
    }
    // REC heads the line's collections by the same code
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"REC"}));
    EXPECT_EQ(Linhas("REC0321.txt").filter(QRegularExpression("^100102" + rub)).size(), 1);
}

// A revenue heading is named by its origin code's row, and by the line's own code only when that row is
// missing: an origin registered without a name heads two lines of other codes (and names) under it
// with one "10" of blank name, whose accounts are written once (the cash 100 + 20, the other account
// 12). Taking the lines' own names there would split the heading into two "10" of the same code, each
// followed by all of its accounts.
TEST_F(Rec2021Test, AnOriginWithoutNameHeadsItsLinesOnceWithABlankName) {
    Exec("UPDATE RECTAB SET NOMRE = NULL WHERE CODRE = '1112500100'");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC, TIPO, CODRE_ORIGEM) VALUES (1, '11125002', "
         "'IPTU ATRASADO', 'IPTU', 'A', '1112500100')");
    Insere("RECDIS", {{"DB", 1}, {"PK_RECDIS", 6}, {"FICHA", 6}, {"CODRE", "11125002"}, {"EMPRESA", 1},
                      {"EXTRA", "N"}, {"CODLOREC", "01002"}},
           {}, {{"TOTOR", "30"}});
    Coleta(6, 6, "20", "20");
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"REC"}));
    const QString rub = QStringLiteral("111250010");
    const QStringList l = Linhas("REC0321.txt");
    const QStringList rubrica = l.filter(QRegularExpression("^1[012]0102" + rub));
    // forecast 100 + 30; the month's 112 + 20; the year's 102 (with the reversal of 10) + 20
    EXPECT_EQ(rubrica, QStringList({Reg({"10", "01", "02", rub, Brancos(100), "0000000130,00", "0000000132,00",
                                         "0000000122,00", "000001"}),
                                    Reg({"11", "01", "02", rub, kOutraConta, "0000000012,00", Brancos(104),
                                         "000002"}),
                                    Reg({"12", "01", "02", rub, kOutraConta, "100000", "0000000012,00",
                                         Brancos(98), "000003"}),
                                    Reg({"11", "01", "02", rub, kCaixa, "0000000120,00", Brancos(104), "000004"}),
                                    Reg({"12", "01", "02", rub, kCaixa, "100000", "0000000120,00", Brancos(98),
                                         "000005"})}))
        << l.join(u'\n').toStdString();
}

// The court's names of the deductions keep their dashes, typographic quotes and "Nº" in the file's code
// page, a name longer than the field cut to its first 100 characters.
TEST_F(Rec2021Test, ADeductionsCourtNameKeepsItsSignsAndIsCutTo100) {
    const struct {
        const char *codigo, *rubrica, *nome;
    } casos[] = {
        {"91718.06.1.1", "917180611",
         "Dedução de Receitas de Transferência Financeira do ICMS – Desoneração – L.C. Nº 87/96 - Principal"},
        // (the first 100 of its 108 characters)
        {"91118.01.4.0", "911180140", "Restituição ITBI - Imposto sobre Transmissão “Inter Vivos” de Bens Imóveis e de "
                         "Direitos Reais sobre"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.codigo);
        Exec(QStringLiteral("UPDATE RECORC_DEDUCOES SET COD_TCE = '%1'").arg(QLatin1String(c.codigo)));
        auto g = Novo2021();
        ASSERT_TRUE(GeraMensal(*g, {"REC"}));
        const QString nome = QString::fromUtf8(c.nome);
        const QByteArray registro =
            Arquivo({Reg({"10", "01", "02", QLatin1String(c.rubrica), S(nome, 100), "-000000040,00",
                          "0000000008,00", "0000000008,00", "000006"})});
        EXPECT_TRUE(Saida("REC0321.txt").contains(registro)) << Saida("REC0321.txt").toStdString();
    }
}

// As in 2020, 2022 and 2023, a deduction whose own revenue code is not in the revenue table is not
// written (2023 gives it first the court code of that code): the revenue line is the file's only "10".
TEST_F(Rec2021Test, ADeductionWhoseOwnCodeIsNotInTheRevenueTableIsLeftOut) {
    Exec("UPDATE RECORC_DEDUCOES SET CODRE = '77777777'");
    for (const int ano : {2021, 2022, 2023}) {
        SCOPED_TRACE(ano);
        auto g = Gerador(ano);
        ASSERT_TRUE(GeraMensal(*g, {"REC"}));
        const QStringList l = Linhas("REC0321.txt");
        EXPECT_TRUE(l.filter(QRegularExpression("^100102917180121")).isEmpty());
        EXPECT_EQ(l.filter(QRegularExpression("^100102111250010")).size(), 1);
        EXPECT_EQ(l.filter(QRegularExpression("^10")).size(), 1);
    }
}

// As in 2020, 2022 and 2023, a revenue line and a deduction take the forecast changes and the collections
// of every entity of the chosen entity's court organ on the same unit and heading, their initial forecast
// the chosen entity's alone; the account records take those collections too (in 2020 and 2023 the
// chosen entity's collections alone, so they add up to less than the heading). An entity of another
// court organ, and a heading only another entity has, count nowhere.
TEST_F(Rec2021Test, RevenueAndDeductionsTakeTheChangesAndCollectionsOfEveryEntityOfTheCourtOrgan) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 41, 'FUNDO MUNICIPAL', 1, 5)");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 42, 'CAMARA MUNICIPAL', 42, 2)");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, TIPO) VALUES (1, '17180121', 'FPM', 'A')");
    // the fund's line of the same heading and unit (forecast 500, changed by 25 in February, 30
    // collected), the council's (1000 collected), and a heading of the fund alone (9 collected)
    const struct {
        int ficha, empresa;
        const char *codre, *previsto;
    } linhas[] = {{7, 41, "11125001", "500"}, {8, 42, "11125001", "0"}, {9, 41, "9111250010", "0"},
                  {10, 41, "17180121", "0"}};
    for (const auto &l : linhas)
        Insere("RECDIS",
               {{"DB", 1}, {"PK_RECDIS", l.ficha}, {"FICHA", l.ficha}, {"CODRE", QLatin1String(l.codre)},
                {"EMPRESA", l.empresa}, {"EXTRA", "N"}, {"CODLOREC", "01002"}},
               {}, {{"TOTOR", QLatin1String(l.previsto)}});
    Insere("RECALP", {{"DB", 1}, {"FICHA", 7}, {"DTLAN", QDate(2021, 2, 10)}}, {}, {{"VALOR", "25"}});
    Coleta(6, 7, "20", "30");
    Coleta(7, 8, "20", "1000");
    // 6 deducted on the fund's line of the deduction
    Coleta(8, 9, "20", "-6", 50);
    Coleta(9, 10, "20", "9");
    for (const int ano : {2020, 2021, 2022, 2023}) {
        SCOPED_TRACE(ano);
        auto g = Gerador(ano);
        ASSERT_TRUE(GeraMensal(*g, {"REC"}));
        const QStringList l = Linhas("REC0321.txt");
        // heading, forecast, collected in the month and up to it (2020 and 2021 up to it with the reversal
        // of 10)
        // (2023 first gives the deduction the court code of its revenue code, 91112.50.0.1)
        const QString deducao = ano == 2023 ? QStringLiteral("911125001") : QStringLiteral("917180121");
        QStringList cabecalhos;
        for (const QString &x : l.filter(QRegularExpression("^10")))
            cabecalhos << x.mid(6, 9) + u' ' + x.mid(115, 39);
        EXPECT_EQ(cabecalhos,
                  (QStringList{"111250010 " + V("125,00") + V("142,00") + V(ano <= 2021 ? "132,00" : "142,00"),
                               deducao + " -000000040,00" + V("14,00") + V("14,00")}));
        // the account records of each heading add up to its month's collection (2020 and 2023: the
        // fund's 30 and 6 stay out)
        const bool soDaEscolhida = ano == 2020 || ano == 2023;
        QMap<QString, Currency> contas;
        for (const QString &x : l.filter(QRegularExpression("^11")))
            contas[x.mid(6, 9)] += *Currency::Parse(x.mid(37, 13).replace(u',', u'.'));
        EXPECT_EQ(contas.value("111250010"), *Currency::Parse(soDaEscolhida ? "112" : "142"));
        EXPECT_EQ(contas.value(deducao), *Currency::Parse(soDaEscolhida ? "8" : "14"));
    }
}

// March's REC and ARE by the days of the year: beside March's collections (100, 5, 7, the deduction's -8
// and the reversal of -10), 9 collected on 31 March counts in the month, 50 and a reversal of -3 of
// 28 February and the deduction's -6 and its reversal of 2 in February count up to the month only, and
// 70 of 1 April nowhere; the forecast takes the change of 31 March (20) and the deduction's of February
// (-4), not the change of 1 April (30). Up to the month 2021 nets the reversals of both (121 - 10 + 50 - 3,
// and 8 + 6 - 2), 2022 takes the collections alone (121 + 50, 8 + 6). ARE has March's reversal alone.
TEST_F(Rec2021Test, TheForecastAndTheCollectionsUpToTheMonthTakeTheEarlierMonthsAndNotTheNext) {
    const struct {
        int nlanc, ficha;
        QDate dia;
        const char *valor;
        QVariant deducao;
    } coletas[] = {{11, 1, QDate(2021, 2, 28), "50", {}},  {12, 1, QDate(2021, 2, 28), "-3", {}},
                   {13, 1, QDate(2021, 4, 1), "70", {}},   {14, 2, QDate(2021, 2, 28), "-6", 50},
                   {15, 2, QDate(2021, 2, 27), "2", 50},   {16, 1, QDate(2021, 3, 31), "9", {}}};
    for (const auto &c : coletas)
        Insere("RECEIT",
               {{"DB", 1}, {"NLANC", c.nlanc}, {"FICHA", c.ficha}, {"DTLAN", c.dia}, {"CONTA", "20"},
                {"CONTAD", 1}, {"FICHADEDUZ", c.deducao}},
               {}, {{"VAREC", QLatin1String(c.valor)}});
    Insere("RECALP", {{"DB", 1}, {"FICHA", 1}, {"DTLAN", QDate(2021, 3, 31)}}, {}, {{"VALOR", "20"}});
    Insere("RECALP", {{"DB", 1}, {"FICHA", 1}, {"DTLAN", QDate(2021, 4, 1)}}, {}, {{"VALOR", "30"}});
    Insere("RECALP", {{"DB", 1}, {"FICHA", 2}, {"FICHA_DEDUZ", 50}, {"DTLAN", QDate(2021, 2, 10)}}, {},
           {{"VALOR", "-4"}});
    const struct {
        int ano;
        const char *receitaAteMes, *deducaoAteMes;
    } casos[] = {{2021, "158,00", "12,00"}, {2022, "171,00", "14,00"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ano);
        auto g = Gerador(c.ano);
        ASSERT_TRUE(GeraMensal(*g, {"REC", "ARE"}));
        // heading, forecast, collected in the month and up to it
        QStringList cabecalhos;
        for (const QString &x : Linhas("REC0321.txt").filter(QRegularExpression("^10")))
            cabecalhos << x.mid(6, 9) + u' ' + x.mid(115, 39);
        EXPECT_EQ(cabecalhos, (QStringList{"111250010 " + V("120,00") + V("121,00") + V(c.receitaAteMes),
                                           "917180121 -000000036,00" + V("8,00") + V(c.deducaoAteMes)}));
        QStringList anuladas;
        for (const QString &x : Linhas("ARE0321.txt").filter(QRegularExpression("^10")))
            anuladas << x.mid(6, 9) + u' ' + x.mid(15, 13);
        EXPECT_EQ(anuladas, QStringList{"111250010 " + V("10,00")});
    }
}

// REC of March in each exercise on the same rows (line 1 collects 100, 5 and 7 and reverses 10 in the
// month; 5 and 7 reach an account of another unit): the collection of the month is the positive
// entries, 112,00, in every exercise; the collection up to the month takes the reversal too up to 2021
// (102,00) and only the positive entries from 2022 on (112,00); the unit check names the entry alone up
// to 2022 and the line and the entry from 2023 on.
TEST_F(Rec2021Test, EachExerciseSumsTheCollectionsUpToTheMonthAndTellsAnEntryOnAnotherUnitsAccount) {
    const QString prefixo = QStringLiteral("M.REC.0001|E|REC0321.txt|1|Unidade da Receita diferente da Unidade da "
                                           "Conta Bancária para ");
    const QStringList peloLancamento{prefixo + "o lançamento de Receita 2", prefixo + "o lançamento de Receita 3"};
    const QStringList pelaFicha{prefixo + "Ficha / Lançamento de Receita 1 / 2",
                                prefixo + "Ficha / Lançamento de Receita 1 / 3"};
    const struct {
        int ano;
        const char *ateMes;
        QStringList problemas;
    } casos[] = {{2018, "102,00", peloLancamento}, {2019, "102,00", peloLancamento},
                 {2020, "102,00", peloLancamento}, {2021, "102,00", peloLancamento},
                 {2022, "112,00", peloLancamento}, {2023, "112,00", pelaFicha},
                 {2024, "112,00", pelaFicha},      {2025, "112,00", pelaFicha},
                 {2026, "112,00", pelaFicha}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ano);
        auto g = Exercicio(c.ano);
        ASSERT_TRUE(GeraMensal(*g, {"REC"}));
        QStringList linha;
        for (const QString &x : Linhas("REC0321.txt").filter(QRegularExpression("^10")))
            if (x.mid(6, 9) == u"111250010")
                linha << x.mid(128, 26);
        EXPECT_EQ(linha, QStringList{V("112,00") + V(c.ateMes)});
        EXPECT_EQ(Log(*g).filter("M.REC"), c.problemas);
    }
}

// REC and ARE take an entry by the month of its date alone, whatever its year: in every exercise the
// files and the unit check of March are the same when the rows below are dated in 2021 or on the same
// days of 2020. Line 1 collects 50 on 10 March on the account of another unit (the unit check names it),
// 20 on 20 February, reverses 4 on 12 March, and its forecast changes by 15 on 10 February; the deduction
// line collects -3 on 12 March and 2 on 13 March, its forecast changes by -4 on 10 February. In 2021:
// the heading's forecast 100 + 15, the month's 112 + 50, up to the month 102 + 50 + 20 - 4; the
// deduction's -40 + 4, 8 + 3, 8 + 3 - 2; ARE annuls 10 + 4 of the revenue and 2 of the deduction.
TEST_F(Rec2021Test, RecAndAreTakeAnEntryByTheMonthOfItsDateWhateverItsYear) {
    const struct {
        int nlanc, ficha;
        QDate dia;
        const char *conta, *valor;
        QVariant deducao;
    } coletas[] = {{21, 1, QDate(2021, 3, 10), "30", "50", {}}, {22, 1, QDate(2021, 2, 20), "20", "20", {}},
                   {23, 1, QDate(2021, 3, 12), "20", "-4", {}}, {24, 2, QDate(2021, 3, 12), "20", "-3", 50},
                   {25, 2, QDate(2021, 3, 13), "20", "2", 50}};
    for (const auto &c : coletas)
        Insere("RECEIT",
               {{"DB", 1}, {"NLANC", c.nlanc}, {"FICHA", c.ficha}, {"DTLAN", c.dia}, {"CONTA", QLatin1String(c.conta)},
                {"CONTAD", 1}, {"FICHADEDUZ", c.deducao}},
               {}, {{"VAREC", QLatin1String(c.valor)}});
    Insere("RECALP", {{"DB", 1}, {"NLANC", 31}, {"FICHA", 1}, {"DTLAN", QDate(2021, 2, 10)}}, {}, {{"VALOR", "15"}});
    Insere("RECALP", {{"DB", 1}, {"NLANC", 32}, {"FICHA", 2}, {"FICHA_DEDUZ", 50}, {"DTLAN", QDate(2021, 2, 10)}},
           {}, {{"VALOR", "-4"}});
    struct TSaida {
        QByteArray rec, are;
        QStringList problemas;
    };
    auto gera = [&](int ano) {
        auto g = Exercicio(ano);
        EXPECT_TRUE(GeraMensal(*g, {"REC", "ARE"}));
        return TSaida{Saida("REC0321.txt"), Saida("ARE0321.txt"), Log(*g).filter("M.REC")};
    };
    // in 2021 the rows count where their months put them
    {
        auto g = Novo2021();
        ASSERT_TRUE(GeraMensal(*g, {"REC", "ARE"}));
        EXPECT_EQ(ValoresDasRubricas(QStringLiteral("REC0321.txt")),
                  (QStringList{"111250010 " + V("115,00") + V("162,00") + V("168,00"),
                               "917180121 -000000036,00" + V("11,00") + V("9,00")}));
        QStringList anuladas;
        for (const QString &x : Linhas("ARE0321.txt").filter(QRegularExpression("^10")))
            anuladas << x.mid(6, 9) + u' ' + x.mid(15, 13);
        EXPECT_EQ(anuladas, (QStringList{"111250010 " + V("14,00"), "917180121 " + V("2,00")}));
        EXPECT_EQ(Log(*g).filter("M.REC").size(), 3);
    }
    // `anos` years earlier
    auto data = [&](int anos) {
        Exec(QStringLiteral("UPDATE RECEIT SET DTLAN = DATEADD(%1 YEAR TO DTLAN) WHERE NLANC > 20").arg(anos));
        Exec(QStringLiteral("UPDATE RECALP SET DTLAN = DATEADD(%1 YEAR TO DTLAN) WHERE NLANC > 30").arg(anos));
    };
    for (int ano = 2018; ano <= 2026; ++ano) {
        SCOPED_TRACE(ano);
        const TSaida deste = gera(ano);
        data(-1);
        const TSaida anterior = gera(ano);
        data(1);
        EXPECT_EQ(anterior.rec, deste.rec);
        EXPECT_EQ(anterior.are, deste.are);
        EXPECT_EQ(anterior.problemas, deste.problemas);
    }
}

// The extra-budget lines of the court organ, of a chosen entity or another, are no revenue of the budget:
// their forecast changes and collections on the same unit and heading add nothing to the file.
TEST_F(Rec2021Test, TheExtraBudgetLinesOfTheCourtOrganAddNothingToTheRevenues) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 41, 'FUNDO MUNICIPAL', 1, 5)");
    // (2023 first: its run gives the deduction the court code of its revenue code, which the other
    // exercises then read as well)
    const int anos[] = {2023, 2021, 2022};
    QMap<int, QStringList> antes;
    for (const int ano : anos) {
        auto g = Gerador(ano);
        ASSERT_TRUE(GeraMensal(*g, {"REC"}));
        antes[ano] = Linhas("REC0321.txt");
    }
    // the fund's and the city hall's extra-budget lines of the heading's unit and code
    for (const auto &[ficha, empresa] : {std::pair{7, 41}, std::pair{8, 1}})
        Insere("RECDIS",
               {{"DB", 1}, {"PK_RECDIS", ficha}, {"FICHA", ficha}, {"CODRE", "11125001"}, {"EMPRESA", empresa},
                {"EXTRA", "S"}, {"CODLOREC", "01002"}},
               {}, {{"TOTOR", "50"}});
    Insere("RECALP", {{"DB", 1}, {"FICHA", 7}, {"DTLAN", QDate(2021, 2, 10)}}, {}, {{"VALOR", "25"}});
    Coleta(6, 7, "20", "30");
    Coleta(7, 8, "20", "1000");
    for (const int ano : anos) {
        SCOPED_TRACE(ano);
        auto g = Gerador(ano);
        ASSERT_TRUE(GeraMensal(*g, {"REC"}));
        EXPECT_EQ(Linhas("REC0321.txt"), antes[ano]);
    }
}

// A heading collected (40) and reversed (4) only through an account the register does not hold: REC
// sums the line's collections by the line alone and writes its "10" with no "11" nor "12" (no bank-account
// row); ARE reads the annulments through their account's detail, so the reversal has no row and the file
// is that of the other heading alone.
TEST_F(Rec2021Test, AHeadingWithoutBankAccountRowsHasItsRecord10AloneInRecAndNoRecordInAre) {
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC, TIPO) VALUES (1, '11130001', 'ITBI', 'ITBI', 'A')");
    Insere("RECDIS", {{"DB", 1}, {"PK_RECDIS", 6}, {"FICHA", 6}, {"CODRE", "11130001"}, {"EMPRESA", 1},
                      {"EXTRA", "N"}, {"CODLOREC", "01002"}});
    Coleta(6, 6, "99", "40");
    Coleta(7, 6, "99", "-4");
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"REC", "ARE"}));
    const QString rub = QStringLiteral("011130001");
    // forecast 0, collected 40 in the month, 36 up to it with the reversal
    EXPECT_EQ(Linhas("REC0321.txt").filter(QRegularExpression("^1.0102" + rub)),
              QStringList({Reg({"10", "01", "02", rub, S("ITBI", 100), "0000000000,00", "0000000040,00",
                                "0000000036,00", "000006"})}));
    EXPECT_EQ(Saida("ARE0321.txt"), AreEsperado());
}

// A cash detail (account 40) whose account register row is missing: its collection of 30 and its
// reversal of 3 in March are money received and given back in cash all the same. REC keeps the 30 in
// its "10" and under the cash's court account among its "11", and ARE reports the reversal, in 2019, 2020
// and 2021 alike, so that each file's records "11" add up to its "10" (the register row gives only the
// bank data, which cash takes from its chart code).
TEST_F(Rec2021Test, ACollectionOnADetailWithoutItsAccountRegisterKeepsItsBankRecords) {
    Detalhe(401, 40, 1, "111110101");
    Coleta(6, 1, "40", "30");
    Coleta(7, 1, "40", "-3");
    const QString rub = QStringLiteral("111250010");
    for (const int ano : {2019, 2020, 2021}) {
        SCOPED_TRACE(ano);
        auto g = Exercicio(ano);
        ASSERT_TRUE(GeraMensal(*g, {"REC", "ARE"}));
        // cash: 100 of account 20 and 30 of the detail without register
        const QStringList rec = Linhas("REC0321.txt").filter(QRegularExpression("^11.{4}" + rub));
        EXPECT_EQ(rec, QStringList({Reg({"11", "01", "02", rub, kOutraConta, "0000000012,00", Brancos(104), "000002"}),
                                    Reg({"11", "01", "02", rub, kCaixa, "0000000130,00", Brancos(104), "000004"})}));
        // the month's collection of the heading: 100 + 5 + 7 + 30
        const QStringList dez = Linhas("REC0321.txt").filter(QRegularExpression("^10.{4}" + rub));
        ASSERT_EQ(dez.size(), 1);
        EXPECT_EQ(dez[0].mid(128, 13), QStringLiteral("0000000142,00"));
        // the reversals 10 and 3
        EXPECT_EQ(Saida("ARE0321.txt"),
                  Arquivo({Reg({"10", "01", "02", rub, "0000000013,00", S("ANULAÇÃO DE RECEITA", 255), "000001"}),
                           Reg({"11", "01", "02", rub, kCaixa, "0000000013,00", Brancos(233), "000002"}),
                           Reg({"12", "01", "02", rub, kCaixa, "100000", "0000000013,00", Brancos(227), "000003"}),
                           Trailer(281, 4)}));
    }
}

// REC's main rows are the revenues' and the deductions' selections united with their repeated rows kept,
// so the file gives the revenues' headings first, then the deductions', each part in the order of its
// grouping: the revenue of unit 3 comes before the deduction of unit 2, in 2021 as in 2020 and 2022.
TEST_F(Rec2021Test, TheRevenuesHeadingsComeBeforeTheDeductionsWhateverTheirUnitsUpTo2022) {
    Exec("UPDATE RECDIS SET CODLOREC = '01003' WHERE FICHA = 1");
    const QString receita = QStringLiteral("03111250010"), deducao = QStringLiteral("02917180121");
    const struct {
        int ano;
        QStringList titulos;
    } casos[] = {{2020, {receita, deducao}},
                 {2021, {receita, deducao}},
                 {2022, {receita, deducao}}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ano);
        auto g = Gerador(c.ano);
        ASSERT_TRUE(GeraMensal(*g, {"REC"}));
        // unit and heading of each record "10"
        QStringList titulos;
        for (const QString &l : Linhas("REC0321.txt"))
            if (l.startsWith(u"10"))
                titulos << l.mid(4, 11);
        EXPECT_EQ(titulos, c.titulos);
    }
}

// ARE's main rows are the annulled revenues' and the annulled deductions' selections united with their
// repeated rows kept, each grouped on its own: the file gives the revenues' headings first, then the
// deductions', whatever their units. The revenue line moved to unit 01003 (its reversal of 10) comes
// before the deduction line of unit 01002 (an annulment of 3 of the deduction 50), each followed by its
// cash account and source, in 2021 as in 2020 (both head a line by its own unit).
TEST_F(Rec2021Test, AreWritesTheAnnulledRevenuesBeforeTheAnnulledDeductionsWhateverTheirUnits) {
    Exec("UPDATE RECDIS SET CODLOREC = '01003' WHERE FICHA = 1");
    Coleta(6, 2, "20", "3", 50);
    const QString receita = QStringLiteral("0103111250010"), deducao = QStringLiteral("0102917180121");
    for (const int ano : {2020, 2021}) {
        SCOPED_TRACE(ano);
        auto g = Gerador(ano);
        ASSERT_TRUE(GeraMensal(*g, {"ARE"}));
        EXPECT_EQ(Saida("ARE0321.txt"),
                  Arquivo({Reg({"10", receita, "0000000010,00", S("ANULAÇÃO DE RECEITA", 255), "000001"}),
                           Reg({"11", receita, kCaixa, "0000000010,00", Brancos(233), "000002"}),
                           Reg({"12", receita, kCaixa, "100000", "0000000010,00", Brancos(227), "000003"}),
                           Reg({"10", deducao, "0000000003,00", S("ANULAÇÃO DE RECEITA", 255), "000004"}),
                           Reg({"11", deducao, kCaixa, "0000000003,00", Brancos(233), "000005"}),
                           Reg({"12", deducao, kCaixa, "100000", "0000000003,00", Brancos(227), "000006"}),
                           Trailer(281, 7)}));
    }
}

// REC reads a line's code and its origin among the codes of type 'A' alone: the origin 1112500100 of
// another type is no origin, so line 1 is headed by its own code, 11125001, and named by it, and so are
// its bank accounts.
TEST_F(Rec2021Test, ALineWhoseOriginIsNotOfTypeAIsHeadedAndNamedByItsOwnCode) {
    Exec("UPDATE RECTAB SET TIPO = 'S' WHERE CODRE = '1112500100'");
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"REC"}));
    QStringList titulos; // type, unit and heading of each record "10" and "11"; the name of each "10"
    for (const QString &l : Linhas("REC0321.txt"))
        if (l.startsWith(u"10"))
            titulos << l.left(2) + u' ' + l.mid(4, 11) + u' ' + l.mid(15, 100).trimmed();
        else if (l.startsWith(u"11"))
            titulos << l.left(2) + u' ' + l.mid(4, 11);
    ASSERT_FALSE(titulos.isEmpty());
    EXPECT_EQ(titulos.first(), QStringLiteral("10 02011125001 IPTU PROPRIO"));
    EXPECT_EQ(titulos.filter(QRegularExpression("^11 02111250010")), QStringList());
    EXPECT_EQ(titulos.filter(QRegularExpression("^11 02011125001")).size(), 2) << titulos.join(u'\n').toStdString();
}


// ---------------------------------------------------------------- RSP

TEST_F(Contas2021Test, RspWritesRowsOfOneNumberWithDifferentPreviousYearKeysApart) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, BALCO) "
         "VALUES (1, 30, 30, 1, 'N', '01001', '321110000')");
    // commitment 7 of 2020 carried in two rows of other previous-year keys; the second row's own
    // initial value is 0, so it takes the first of its number
    const struct {
        int pk, pkempr;
        const char *vadem, *original;
    } linhas[] = {{40, 100, "100", "300"}, {41, 200, "60", "0"}};
    for (const auto &r : linhas)
        Insere("DESPES",
               {{"DB", 1},
                {"PK_DESPES", r.pk},
                {"PKEMP", r.pk},
                {"PKEMPR", r.pkempr},
                {"FICHA", 30},
                {"NEMPG", 7},
                {"DATAE", QDate(2020, 5, 20)},
                {"TPEM", "OR"},
                {"CODIF", 1},
                {"CODLO_ANT", "01001"},
                {"CFPRO_ANT", "04.122.0001.2001"},
                {"CATEC_ANT", "3.3.90.30.01"}},
               {}, {{"VADEM", QLatin1String(r.vadem)}, {"VAORIGINAL", QLatin1String(r.original)}});
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"RSP"}));
    const QString inicio = QStringLiteral("10") + "01" + Zeros(21) + "00010104122200133903001" + "000007" +
                           "20052020" + S("FORNECEDOR A", 50);
    QStringList l = Linhas("RSP0321.txt");
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[2], Trailer(149, 3));
    l.removeLast();
    for (QString &r : l) {
        EXPECT_EQ(r.size(), 157);
        r.chop(6);
    }
    l.sort();
    EXPECT_EQ(l, QStringList({inicio + "0000000300,00" + "0000000060,00" + "0000000000,00",
                              inicio + "0000000300,00" + "0000000100,00" + "0000000000,00"}));
    // 2022 writes the commitment once with both balances
    auto g2022 = std::make_unique<TDmArqs_2022>(Contexto2021());
    ASSERT_TRUE(GeraMensal(*g2022, {"RSP"}));
    const QStringList de2022 = Registros("RSP0321.txt", "10");
    ASSERT_EQ(de2022.size(), 1);
    EXPECT_EQ(de2022[0].mid(125, 13), "0000000160,00");
}

// A carried-over row without an initial value of its own key takes that of a row of the same number on an
// allocation of the same entity, whatever its creditor, unit or classification; a row of another entity
// of the same court organ never lends it one.
TEST_F(Contas2021Test, RspInitialValueOfTheSameNumberComesFromTheSameEntityAlone) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'FUNDO', 1, 2)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, BALCO) "
         "VALUES (1, 30, 30, 1, 'N', '01001', '321110000')");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, BALCO) "
         "VALUES (1, 31, 31, 2, 'N', '01001', '321110000')");
    const struct {
        int pk, pkempr, ficha, nempg, codif;
        const char *codlo, *cfpro, *catec, *vadem, *original;
    } linhas[] = {
        // commitment 7 of the run's entity, without initial value; only entity 2 has one under number 7
        {40, 100, 30, 7, 1, "01001", "04.122.0001.2001", "3.3.90.30.01", "100", "0"},
        {41, 300, 31, 7, 1, "01001", "04.122.0001.2001", "3.3.90.30.01", "0", "900"},
        // commitment 8 of the run's entity; a row of number 8 of the same entity, with another creditor,
        // former unit and classification, holds the initial value
        {42, 500, 30, 8, 1, "01001", "04.122.0001.2001", "3.3.90.30.01", "40", "0"},
        {43, 600, 30, 8, 2, "01002", "10.301.0002.2002", "3.3.90.39.01", "0", "250"},
    };
    for (const auto &r : linhas)
        Insere("DESPES",
               {{"DB", 1},
                {"PK_DESPES", r.pk},
                {"PKEMP", r.pk},
                {"PKEMPR", r.pkempr},
                {"FICHA", r.ficha},
                {"NEMPG", r.nempg},
                {"DATAE", QDate(2020, 5, 20)},
                {"TPEM", "OR"},
                {"CODIF", r.codif},
                {"CODLO_ANT", QString::fromLatin1(r.codlo)},
                {"CFPRO_ANT", QString::fromLatin1(r.cfpro)},
                {"CATEC_ANT", QString::fromLatin1(r.catec)}},
               {}, {{"VADEM", QLatin1String(r.vadem)}, {"VAORIGINAL", QLatin1String(r.original)}});
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"RSP"}));
    // record 10: type, organ, DotOrigP2001 (21), DotOrigP2002 (23), number (6), date, creditor (50),
    // VlrOriginal (13), SldAnterior (13)
    QStringList r10 = Registros("RSP0321.txt", "10");
    ASSERT_EQ(r10.size(), 2) << r10.join(u'\n').toStdString();
    r10.sort();
    const QString dotacao = QStringLiteral("00010104122200133903001");
    EXPECT_EQ(r10[0].mid(25, 23), dotacao);
    EXPECT_EQ(r10[0].mid(48, 6), "000007");
    EXPECT_EQ(r10[0].mid(112, 26), "0000000000,00" "0000000100,00");
    EXPECT_EQ(r10[1].mid(48, 6), "000008");
    EXPECT_EQ(r10[1].mid(112, 26), "0000000250,00" "0000000040,00");
    // the commitment left without initial value is the one logged
    const QStringList log = Log(*g).filter(QStringLiteral("M.RSP.0001|"));
    ASSERT_EQ(log.size(), 1) << Log(*g).join(u'\n').toStdString();
    EXPECT_TRUE(log[0].contains(QStringLiteral(" 7 "))) << log[0].toStdString();
}

// The month's payments of a carried-over commitment count, from 2020 to 2023, only where the former unit
// of the paid commitment is registered: a commitment without former unit, or of a unit code missing from
// the units, is written under unit 00 with nothing paid. From 2024 on, the allocation of the paid
// commitment is built with unit 00 as the record's is, and its payments count.
class Rsp2021Test : public RestosSobre<Contas2021Test, 2021> {
protected:
    // The generator of the exercise `ano` (2020 to 2026) over the 2021 database.
    std::unique_ptr<TDmArqs_2026> NovoDoAno(int ano) {
        switch (ano) {
        case 2020: return Novo2020Em2021();
        case 2021: return Novo2021();
        case 2022: return std::make_unique<TDmArqs_2022>(Contexto2021());
        case 2023: return std::make_unique<TDmArqs_2023>(Contexto2021());
        case 2024: return std::make_unique<TDmArqs_2024>(Contexto2021());
        case 2025: return std::make_unique<TDmArqs_2025>(Contexto2021());
        default: return std::make_unique<TDmArqs_2026>(Contexto2021());
        }
    }
};

TEST_F(Rsp2021Test, ThePaymentsOfACommitmentWithoutRegisteredFormerUnitCountByTheExercisesRule) {
    // 455 of the registered unit 01001, 456 without former unit, 457 of the unregistered 09999; each
    // carried with 300,00 and paid 120,00 on 10 March (455 also 7,00 in April)
    const struct {
        int pk, nempg;
        QVariant unidade;
    } restos[] = {{61, 455, "01001"}, {62, 456, QVariant()}, {63, 457, "09999"}};
    for (const auto &r : restos) {
        Resto(r.pk, r.nempg, r.pk, "300", "300", {{"CODLO_ANT", r.unidade}});
        Insere("RATEIO_PAGAMENTO",
               {{"DB", 1}, {"PK_RATEIO_PAGAMENTO", r.pk}, {"PKEMP", r.pk}, {"DTLAN", QDate(2021, 3, 10)}}, {},
               {{"VALOR", "120"}});
    }
    Insere("RATEIO_PAGAMENTO", {{"DB", 1}, {"PK_RATEIO_PAGAMENTO", 70}, {"PKEMP", 61}, {"DTLAN", QDate(2021, 4, 2)}},
           {}, {{"VALOR", "7"}});
    const QString pago = QStringLiteral("0000000120,00"), nada = QStringLiteral("0000000000,00");
    const QMap<QString, QString> soComUnidade{
        {"000455", "01/" + pago}, {"000456", "00/" + nada}, {"000457", "00/" + nada}};
    const QMap<QString, QString> tambemSemUnidade{
        {"000455", "01/" + pago}, {"000456", "00/" + pago}, {"000457", "00/" + pago}};
    const struct {
        int ano;
        const QMap<QString, QString> &esperado;
    } casos[] = {{2020, soComUnidade},     {2021, soComUnidade},     {2022, soComUnidade},    {2023, soComUnidade},
                 {2024, tambemSemUnidade}, {2025, tambemSemUnidade}, {2026, tambemSemUnidade}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ano);
        auto g = NovoDoAno(c.ano);
        ASSERT_TRUE(GeraMensal(*g, {"RSP"}));
        // by commitment number: the unit of its allocation of origin and what was paid in the month
        QMap<QString, QString> registros;
        for (const QString &r : Registros("RSP0321.txt", "10"))
            registros.insert(r.mid(48, 6), r.mid(29, 2) + u'/' + r.mid(138, 13));
        EXPECT_EQ(registros, c.esperado);
    }
}


// Commitment 7 carried in two rows of other previous-year keys (100: balance 100; 200: balance 60) is
// two records "10" in 2021. The month's payment of 25 on the row of key 100 and the cancellation of 10
// of the row of key 200 belong each to its own record: neither is written twice.
TEST_F(Rsp2021Test, EachPreviousYearKeyOfACommitmentTakesItsOwnPaymentsAndCancellations) {
    Resto(40, 7, 100, "100", "300");
    Resto(41, 7, 200, "60", "0");
    Insere("RATEIO_PAGAMENTO", {{"DB", 1}, {"PK_RATEIO_PAGAMENTO", 1}, {"PKEMP", 40}, {"DTLAN", QDate(2021, 3, 10)}},
           {}, {{"VALOR", "25"}});
    Insere("DESPES",
           {{"DB", 1},
            {"PK_DESPES", 42},
            {"PKEMP", 42},
            {"PKEMPA", 41},
            {"FICHA", 30},
            {"NEMPG", 7},
            {"DATAE", QDate(2021, 3, 15)},
            {"TPEM", "OR"},
            {"CODIF", 1},
            {"CODLO_ANT", "01001"},
            {"CFPRO_ANT", "04.122.0001.2001"},
            {"CATEC_ANT", "3.3.90.30.01"}},
           {}, {{"VADEM", "-10"}});
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"RSP"}));
    // each "10" (its balance and payment) with the cancellations written after it (date, number, value)
    QStringList blocos;
    for (const QString &l : Linhas("RSP0321.txt")) {
        if (l.startsWith(u"10"))
            blocos << l.mid(125, 13) + u'/' + l.mid(138, 13);
        else if (l.startsWith(u"11") && !blocos.isEmpty())
            blocos.last() += u' ' + l.mid(112, 8) + u'/' + l.mid(120, 3) + u'/' + l.mid(123, 13);
    }
    blocos.sort();
    EXPECT_EQ(blocos, QStringList({"0000000060,00/0000000000,00 15032021/001/0000000010,00",
                                   "0000000100,00/0000000025,00"}))
        << Linhas("RSP0321.txt").join(u'\n').toStdString();
}

// From 2022 on, the initial value of a carried-over commitment is that of a row with the same number,
// creditor, former unit and classification: a row without former unit, or without the nature that
// CATEC_ANT2 stands in for, is the same commitment as itself and its other rows, so its initial value is
// found and nothing is logged (an equality that a missing value never meets would write 0,00 and ask
// for a value that is there).
TEST_F(Rsp2021Test, ACommitmentWithoutFormerUnitOrNatureFindsItsOwnInitialValueFrom2022On) {
    // 456 without former unit, in two rows of which only the first has its initial value; 458 without
    // CATEC_ANT (its nature from CATEC_ANT2, the same 3.3.90.30.01)
    Resto(62, 456, 62, "300", "450", {{"CODLO_ANT", QVariant()}});
    Resto(63, 456, 63, "20", "0", {{"CODLO_ANT", QVariant()}});
    Resto(64, 458, 64, "80", "95", {{"CATEC_ANT", QVariant()}, {"CATEC_ANT2", "3.3.90.30.01"}});
    for (int ano = 2022; ano <= 2026; ++ano) {
        SCOPED_TRACE(ano);
        auto g = NovoDoAno(ano);
        ASSERT_TRUE(GeraMensal(*g, {"RSP"}));
        // by commitment number: unit of the allocation, initial value and balance
        QMap<QString, QString> registros;
        for (const QString &r : Registros("RSP0321.txt", "10"))
            registros.insert(r.mid(48, 6), r.mid(29, 2) + u'/' + r.mid(112, 13) + u'/' + r.mid(125, 13));
        EXPECT_EQ(registros, (QMap<QString, QString>{{"000456", "00/0000000450,00/0000000320,00"},
                                                     {"000458", "01/0000000095,00/0000000080,00"}}));
        EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
    }
}

// ---------------------------------------------------------------- what the run leaves in the database

// From 2018 to 2021 the court bank columns are read through the exercise's own expressions: a monthly
// run writes nothing into the bank registers, its extra-budgetary files included (the repair of the
// court columns belongs to the later exercises). An agency of two digits and a detail without its court
// account and type stay as stored after the run of each of these exercises.
TEST_F(Contas2021Test, AMonthlyRunOfTheEarlierExercisesLeavesTheBankRegistersAsStored) {
    ContaBancaria(10, "10", 2021, {{"AGENCIA_XML", "12"}});
    DetalheContaBancaria(101, 10, "10", 1, "55555",
                         {{"AGENCIA_TCE", "34"}, {"CONTA_TCE", QVariant()}, {"TIPOCONTA_TCE", QVariant()}});
    const auto registro = [this] {
        return conn->ExecSQLScalar("SELECT AGENCIA_XML FROM DESCON WHERE PK_DESCON = 10").toString() + u'|' +
               conn->ExecSQLScalar("SELECT COALESCE(AGENCIA_TCE, 'nulo') || '|' || COALESCE(CONTA_TCE, 'nulo') "
                                   "|| '|' || COALESCE(TIPOCONTA_TCE, 'nulo') FROM DESCON_DETALHE "
                                   "WHERE PK_DESCON_DETALHE = 101")
                   .toString();
    };
    const QString guardado = QStringLiteral("12|34|nulo|nulo");
    ASSERT_EQ(registro(), guardado);
    const struct {
        const char *exercicio;
        std::function<std::unique_ptr<TDmArqs_2026>()> novo;
    } geradores[] = {
        {"2021", [this] { return std::unique_ptr<TDmArqs_2026>(Novo2021()); }},
        {"2020", [this] { return std::unique_ptr<TDmArqs_2026>(Novo2020Em2021()); }},
        {"2019", [this] { return std::unique_ptr<TDmArqs_2026>(std::make_unique<TDmArqs_2019>(Contexto2021())); }},
        {"2018", [this] { return std::unique_ptr<TDmArqs_2026>(std::make_unique<TDMArqs_2018>(Contexto2021())); }},
    };
    for (const auto &c : geradores) {
        SCOPED_TRACE(c.exercicio);
        auto g = c.novo();
        // the 2021 run writes the two files chosen; the earlier ones every monthly file
        ASSERT_TRUE(GeraMensal(*g, {"EXT", "AEX"}));
        EXPECT_TRUE(QFileInfo::exists(Pasta() + "EXT0321.txt"));
        EXPECT_TRUE(QFileInfo::exists(Pasta() + "AEX0321.txt"));
        EXPECT_EQ(registro(), guardado);
    }
}

} // namespace
