// The 2025 revenue file REC: the bank accounts of a heading found by their court organ and unit.
#include "generation/year2025/Fixture2025.h"

namespace {

class Receitas2025Test : public Teste2025Base {
protected:
    void SetUp() override {
        Teste2025Base::SetUp();
        Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
             "VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2)");
        Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC, TIPO, CODRE_ORIGEM) VALUES (1, '11125001', "
             "'IPTU', 'IPTU', 'A', '1112500100')");
        Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC, TIPO) VALUES (1, '1112500100', "
             "'IMPOSTO PREDIAL', 'IMPOSTO PREDIAL', 'A')");
        // revenue line 2 of unit 01002 (court codes 1 and 2)
        Insere("RECDIS",
               {{"DB", 1},
                {"PK_RECDIS", 2},
                {"FICHA", 2},
                {"CODRE", "11125001"},
                {"EMPRESA", 1},
                {"EXTRA", "N"},
                {"CODLOREC", "01002"}},
               {}, {{"TOTOR", "1000"}});
        ContaBancaria(10, "10", 2025);
    }
    void Detalhe(const QString &orgao, const QString &unidade) {
        DetalheContaBancaria(101, 10, "10", 1, "12345", {{"ORGAO_TCE", orgao}, {"UNIDADE_TCE", unidade}});
    }
    void Coleta(const char *valor, const QDate &data = QDate(2025, 3, 12), int nlanc = 20) {
        Insere("RECEIT",
               {{"DB", 1}, {"NLANC", nlanc}, {"FICHA", 2}, {"DTLAN", data}, {"CONTA", "10"}, {"CONTAD", 1}},
               {}, {{"VAREC", QLatin1String(valor)}});
    }
};

// A collection of 300,00 in March on the line of court organ 1 and unit 2, received on an account
// detail whose court organ and unit are stored with or without a leading zero: read as whole numbers,
// "01"/"02" and "1"/"2" are both the heading's organ and unit, so the account and its source follow the
// heading; a detail of unit 3 is another unit's account and is not written under it.
TEST_F(Receitas2025Test, RecFindsTheAccountsOfAHeadingByItsOrganAndUnitReadAsNumbers) {
    struct Caso {
        const char *orgao, *unidade;
        bool segue;
    };
    const Caso casos[] = {{"01", "02", true}, {"1", "2", true}, {"01", "03", false}};
    const QString cabecalho = Reg({"10", "01", "02", "111250010", S("IMPOSTO PREDIAL", 100), "0000001000,00",
                                   "0000000300,00", "0000000300,00", "000001"});
    const QString conta = QStringLiteral("01") + "02" + "111250010" + "001" + "0012" + "000000012345" + "1" + "01";
    Coleta("300");
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.orgao) + "/" + c.unidade);
        Exec("DELETE FROM DESCON_DETALHE");
        Detalhe(QLatin1String(c.orgao), QLatin1String(c.unidade));
        auto g = Novo2025();
        ASSERT_TRUE(GeraMensal(*g, {"REC"}));
        if (c.segue)
            EXPECT_EQ(Saida("REC0325.txt"),
                      Arquivo({
                          cabecalho,
                          Reg({"11", conta, "0000000300,00", Brancos(104), "000002"}),
                          // source 1, 869 written 00, binding group 000
                          Reg({"12", conta, "100000", "0000000300,00", Brancos(98), "000003"}),
                          Trailer(152, 4),
                      }));
        else
            EXPECT_EQ(Saida("REC0325.txt"), Arquivo({cabecalho, Trailer(152, 2)}));
    }
}

// A heading that collected 200,00 in February and nothing in March is not in the March file, though
// its forecast stands; the file is then its trailer alone.
TEST_F(Receitas2025Test, AHeadingWithoutCollectionInTheMonthIsLeftOutThoughItCollectedBefore) {
    Detalhe("1", "2");
    Coleta("200", QDate(2025, 2, 10));
    auto g = Novo2025();
    ASSERT_TRUE(GeraMensal(*g, {"REC"}));
    EXPECT_EQ(Saida("REC0325.txt"), Arquivo({Trailer(152, 1)}));
}

// A collection received on an account detail without court organ and unit: the heading of the line's
// own codes is written without any account under it.
TEST_F(Receitas2025Test, AnAccountWithoutCourtOrganAndUnitIsNotWrittenUnderTheHeading) {
    DetalheContaBancaria(101, 10, "10", 1, "12345", {{"ORGAO_TCE", QVariant()}, {"UNIDADE_TCE", QVariant()}});
    Coleta("300");
    auto g = Novo2025();
    ASSERT_TRUE(GeraMensal(*g, {"REC"}));
    EXPECT_EQ(Saida("REC0325.txt"),
              Arquivo({Reg({"10", "01", "02", "111250010", S("IMPOSTO PREDIAL", 100), "0000001000,00",
                            "0000000300,00", "0000000300,00", "000001"}),
                       Trailer(152, 2)}));
}

// The source of a record "12": the group as a number, the code (869 as "00") and the binding group, put
// together and then filled to six digits.
TEST_F(Receitas2025Test, TheSourceOfAnAccountIsItsGroupCodeAndBindingGroupInSixDigits) {
    struct Caso {
        const char *grupo, *codigo, *vinculo, *fonte;
    };
    const Caso casos[] = {{"1", "869", "00", "010000"}, {"1", "500", "00", "150000"}, {"01", "869", "000", "100000"}};
    const QString conta = QStringLiteral("01") + "02" + "111250010" + "001" + "0012" + "000000012345" + "1" + "01";
    Coleta("300");
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.grupo) + "." + c.codigo + "." + c.vinculo);
        Exec("DELETE FROM DESCON_DETALHE");
        DetalheContaBancaria(101, 10, "10", 1, "12345",
                             {{"FONGRUPO", c.grupo}, {"FONCODIGO", c.codigo}, {"VINGRUPO", c.vinculo}});
        auto g = Novo2025();
        ASSERT_TRUE(GeraMensal(*g, {"REC"}));
        const QStringList l = Linhas("REC0325.txt");
        ASSERT_EQ(l.size(), 4) << l.join("\n").toStdString();
        EXPECT_EQ(l[2], Reg({"12", conta, c.fonte, "0000000300,00", Brancos(98), "000003"}));
    }
}

// The unit check of 2025 compares the line's extra-budget flag with 'S': a collection received on an
// account of another unit (01001) than its line's (01002) is logged once, before any record (line 1), when
// the line is flagged 'N'; a line flagged 'S', and a line without flag, are left out of the check. The
// file is written all the same.
TEST_F(Receitas2025Test, TheUnitCheckLeavesOutTheLinesWithoutTheBudgetFlag) {
    Exec("UPDATE DESCON SET CODLOCC = '01001' WHERE PK_DESCON = 10");
    Detalhe("1", "2");
    Coleta("300");
    const QString problema = QStringLiteral("M.REC.0001|E|REC0325.txt|1|Unidade da Receita diferente da "
                                            "Unidade da Conta Bancária para Ficha / Lançamento de Receita 2 / 20");
    const struct {
        const char *extra; // null: the flag unset
        bool avisa;
    } casos[] = {{"N", true}, {nullptr, false}, {"S", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.extra ? c.extra : "null");
        Exec(c.extra ? QStringLiteral("UPDATE RECDIS SET EXTRA = '%1' WHERE FICHA = 2").arg(QLatin1String(c.extra))
                     : QStringLiteral("UPDATE RECDIS SET EXTRA = NULL WHERE FICHA = 2"));
        auto g = Novo2025();
        ASSERT_TRUE(GeraMensal(*g, {"REC"}));
        EXPECT_EQ(Log(*g).filter(QStringLiteral("M.REC.0001")), c.avisa ? QStringList{problema} : QStringList{});
        if (c.avisa) {
            EXPECT_EQ(Linhas("REC0325.txt").value(0).left(2), QStringLiteral("10"));
        }
    }
}

// Entity 2 shares the court organ of the chosen entity 1 and has a line of the same heading on the same
// court unit: its forecast change of 40,00 and its collection of 50,00 in March count on the heading's
// record "10" (forecast 1000,00 + 40,00, collected 300,00 + 50,00), whose initial forecast is the chosen
// entity's alone; the bank account and its source below carry the chosen entity's collection alone.
TEST_F(Receitas2025Test, RecHeadingTakesTheOrgansMovementsAndItsAccountsTheChosenEntitysCollections) {
    Detalhe("1", "2");
    Coleta("300");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'FUNDO', 1, 5)");
    Insere("RECDIS",
           {{"DB", 1},
            {"PK_RECDIS", 3},
            {"FICHA", 3},
            {"CODRE", "11125001"},
            {"EMPRESA", 2},
            {"EXTRA", "N"},
            {"CODLOREC", "01002"}},
           {}, {{"TOTOR", "5000"}});
    Exec("INSERT INTO RECALP (DB, NLANC, FICHA, DTLAN, VALOR) VALUES (1, 30, 3, '2025-02-10', 40.00)");
    Insere("RECEIT",
           {{"DB", 1}, {"NLANC", 31}, {"FICHA", 3}, {"DTLAN", QDate(2025, 3, 20)}, {"CONTA", "10"}, {"CONTAD", 1}},
           {}, {{"VAREC", QLatin1String("50")}});
    auto g = Novo2025();
    ASSERT_TRUE(GeraMensal(*g, {"REC"}));
    const QString conta = QStringLiteral("01") + "02" + "111250010" + "001" + "0012" + "000000012345" + "1" + "01";
    EXPECT_EQ(Saida("REC0325.txt"),
              Arquivo({Reg({"10", "01", "02", "111250010", S("IMPOSTO PREDIAL", 100), "0000001040,00",
                            "0000000350,00", "0000000350,00", "000001"}),
                       Reg({"11", conta, "0000000300,00", Brancos(104), "000002"}),
                       Reg({"12", conta, "100000", "0000000300,00", Brancos(98), "000003"}), Trailer(152, 4)}));
}

// ARE reads an annulled line with its revenue code's row: the annulment of 80,00 on a line whose code
// the revenue table lacks is left out, the annulment of 30,00 on the registered heading is written.
TEST_F(Receitas2025Test, AreLeavesOutTheAnnulmentsOfALineWhoseCodeTheRevenueTableLacks) {
    Detalhe("1", "2");
    Coleta("-30");
    Insere("RECDIS",
           {{"DB", 1},
            {"PK_RECDIS", 3},
            {"FICHA", 3},
            {"CODRE", "11129999"},
            {"EMPRESA", 1},
            {"EXTRA", "N"},
            {"CODLOREC", "01002"}},
           {}, {{"TOTOR", "100"}});
    Insere("RECEIT",
           {{"DB", 1}, {"NLANC", 31}, {"FICHA", 3}, {"DTLAN", QDate(2025, 3, 20)}, {"CONTA", "10"}, {"CONTAD", 1}},
           {}, {{"VAREC", QLatin1String("-80")}});
    auto g = Novo2025();
    ASSERT_TRUE(GeraMensal(*g, {"ARE"}));
    const QString conta = QStringLiteral("01") + "02" + "111250010" + "001" + "0012" + "000000012345" + "1" + "01";
    EXPECT_EQ(Saida("ARE0325.txt"),
              Arquivo({Reg({"10", "01", "02", "111250010", "0000000030,00", S("ANULAÇÃO DE RECEITA", 255), "000001"}),
                       Reg({"11", conta, "0000000030,00", Brancos(233), "000002"}),
                       Reg({"12", conta, "100000", "0000000030,00", Brancos(227), "000003"}), Trailer(281, 4)}));
}

} // namespace
