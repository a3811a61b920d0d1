// The monthly revenue file REC of 2025 and 2024: a heading takes the forecast changes and the collections
// of every entity of the chosen entity's court organ on the same court unit and heading, its initial
// forecast and its bank accounts the chosen entity's alone; a deduction counts only when its own revenue
// code is in the revenue table.
#include "generation/year2024/DmArqs_2024.h"
#include "generation/year2025/Fixture2025.h"

namespace {

class Receitas2025e2024Test : public Teste2025Base {
protected:
    void SetUp() override {
        Teste2025Base::SetUp();
        Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
             "VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2)");
        Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC, TIPO, CODRE_ORIGEM) VALUES (1, '11125001', "
             "'IPTU', 'IPTU', 'A', '1112500100')");
        Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC, TIPO) VALUES (1, '1112500100', "
             "'IMPOSTO PREDIAL', 'IMPOSTO PREDIAL', 'A')");
        // the city hall's line 2 of unit 01002 (court codes 1 and 2), forecast 1000
        Linha(2, 1, "11125001", "1000");
        ContaBancaria(10, "10", 2024);
        DetalheContaBancaria(101, 10, "10", 1, "12345");
    }
    // The generator of `ano` on a database of that exercise, its clock at 15 March.
    std::unique_ptr<TDmArqs_2026> Exercicio(int ano) {
        Exec(QStringLiteral("UPDATE CADCLI SET MEXER = '%1'").arg(ano));
        TContextoGeracao ctx;
        ctx.Conexao = conn.get();
        ctx.Progresso = &progresso;
        ctx.Hoje = [ano] { return QDate(ano, 3, 15); };
        if (ano == 2025)
            return std::make_unique<TDmArqs_2025>(ctx);
        return std::make_unique<TDmArqs_2024>(ctx);
    }
    // Revenue line `ficha` of entity `empresa` in unit 01002.
    void Linha(int ficha, int empresa, const char *codre, const char *previsto = "0") {
        Insere("RECDIS",
               {{"DB", 1},
                {"PK_RECDIS", ficha},
                {"FICHA", ficha},
                {"CODRE", QLatin1String(codre)},
                {"EMPRESA", empresa},
                {"EXTRA", "N"},
                {"CODLOREC", "01002"}},
               {}, {{"TOTOR", QLatin1String(previsto)}});
    }
    // Collection `nlanc` of line `ficha` in the month `mes` of the exercise `ano` on account 10/1 (for the
    // deduction line `fichadeduz`).
    void Coleta(int ano, int nlanc, int ficha, int mes, const char *valor, const QVariant &fichadeduz = {}) {
        Insere("RECEIT",
               {{"DB", 1},
                {"NLANC", nlanc},
                {"FICHA", ficha},
                {"DTLAN", QDate(ano, mes, 10)},
                {"CONTA", "10"},
                {"CONTAD", 1},
                {"FICHADEDUZ", fichadeduz}},
               {}, {{"VAREC", QLatin1String(valor)}});
    }
    // The exercise's rows dated in it: the collections and forecast changes are deleted and given again.
    void Movimentos(int ano, const std::function<void(int)> &insere) {
        Exec("DELETE FROM RECEIT");
        Exec("DELETE FROM RECALP");
        insere(ano);
    }
    // The city hall's deduction line 3 (reference code 9111250010) of the revenue code 11125001, its
    // deduction 50 with forecast 40.
    void DeducaoDoIptu() {
        Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC, TIPO) VALUES (1, '9111250010', 'DEDUCAO IPTU', "
             "'DEDUCAO IPTU', 'A')");
        Linha(3, 1, "9111250010");
        Insere("RECORC_DEDUCOES",
               {{"DB", 1},
                {"FICHA", 50},
                {"CODRE", "11125001"},
                {"CODRE_REF", "9111250010"},
                {"COD_TCE", "91718.01.2.1"},
                {"NOMRE_TCE", "DEDUCAO DO IPTU"}},
               {}, {{"VALOR", "40"}});
    }
    inline static const QString kConta =
        QStringLiteral("01") + "02" + "111250010" + "001" + "0012" + "000000012345" + "1" + "01";
};

// The fund (entity 41) shares the city hall's court organ 1; the council (42) is organ 42. Each has a
// line of the same heading and unit. The city hall's forecast of 1000 is changed by 50 in February, the
// fund's by 25; the city hall collects 300 in March, the fund 30 in March and 20 in February; the
// council's forecast, change and collection count nowhere. The heading: forecast 1000 + 50 + 25, the
// month 300 + 30, up to the month 350; its account and source the city hall's 300 alone.
TEST_F(Receitas2025e2024Test, AHeadingTakesTheChangesAndCollectionsOfEveryEntityOfTheCourtOrgan) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 41, 'FUNDO MUNICIPAL', 1, 5)");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 42, 'CAMARA MUNICIPAL', 42, 2)");
    Linha(7, 41, "11125001", "500");
    Linha(8, 42, "11125001", "700");
    for (const int ano : {2025, 2024}) {
        SCOPED_TRACE(ano);
        Movimentos(ano, [this](int a) {
            const struct {
                int ficha, mes;
                const char *valor;
            } alteracoes[] = {{2, 2, "50"}, {7, 2, "25"}, {8, 2, "70"}};
            for (const auto &x : alteracoes)
                Insere("RECALP", {{"DB", 1}, {"FICHA", x.ficha}, {"DTLAN", QDate(a, x.mes, 3)}}, {},
                       {{"VALOR", QLatin1String(x.valor)}});
            Coleta(a, 1, 2, 3, "300");
            Coleta(a, 2, 7, 3, "30");
            Coleta(a, 3, 7, 2, "20");
            Coleta(a, 4, 8, 3, "1000");
        });
        auto g = Exercicio(ano);
        ASSERT_TRUE(GeraMensal(*g, {"REC"}));
        const QString ano2 = QString::number(ano).mid(2);
        EXPECT_EQ(Saida("REC03" + ano2 + ".txt"),
                  Arquivo({
                      Reg({"10", "01", "02", "111250010", S("IMPOSTO PREDIAL", 100), "0000001075,00",
                           "0000000330,00", "0000000350,00", "000001"}),
                      Reg({"11", kConta, "0000000300,00", Brancos(104), "000002"}),
                      Reg({"12", kConta, "100000", "0000000300,00", Brancos(98), "000003"}),
                      Trailer(152, 4),
                  }));
    }
}

// A heading only another entity of the court organ has is not written: the fund's collection of 30 on a
// heading the city hall has no line of.
TEST_F(Receitas2025e2024Test, AHeadingOnlyAnotherEntityOfTheCourtOrganHasIsNotWritten) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 41, 'FUNDO MUNICIPAL', 1, 5)");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC, TIPO) VALUES (1, '17180121', 'FPM', 'FPM', 'A')");
    Linha(7, 41, "17180121");
    for (const int ano : {2025, 2024}) {
        SCOPED_TRACE(ano);
        Movimentos(ano, [this](int a) { Coleta(a, 1, 7, 3, "30"); });
        auto g = Exercicio(ano);
        ASSERT_TRUE(GeraMensal(*g, {"REC"}));
        EXPECT_EQ(Saida("REC03" + QString::number(ano).mid(2) + ".txt"), Arquivo({Trailer(152, 1)}));
    }
}

// A deduction of the city hall's line 3 (reference code 9111250010) on its revenue code, forecast 40,
// with 8 deducted in March: the run gives it the court code of its revenue code (91112.50.0.1 for
// 11125001), so it is written under 911125001 with its forecast turned and the amount deducted; with a
// revenue code that the revenue table does not hold it is not written at all.
TEST_F(Receitas2025e2024Test, ADeductionCountsOnlyWhenItsOwnRevenueCodeIsInTheRevenueTable) {
    Linha(3, 1, "9111250010");
    const QString conta = QStringLiteral("01") + "02" + "911125001" + "001" + "0012" + "000000012345" + "1" + "01";
    const struct {
        const char *codigo;
        bool escrita;
    } casos[] = {{"11125001", true}, {"77777777", false}};
    for (const int ano : {2025, 2024})
        for (const auto &c : casos) {
            SCOPED_TRACE(std::to_string(ano) + " " + c.codigo);
            Exec("DELETE FROM RECORC_DEDUCOES");
            Insere("RECORC_DEDUCOES",
                   {{"DB", 1},
                    {"FICHA", 50},
                    {"CODRE", QLatin1String(c.codigo)},
                    {"CODRE_REF", "9111250010"},
                    {"COD_TCE", "91718.01.2.1"},
                    {"NOMRE_TCE", "DEDUCAO DO IPTU"}},
                   {}, {{"VALOR", "40"}});
            Movimentos(ano, [this](int a) { Coleta(a, 1, 3, 3, "-8", 50); });
            auto g = Exercicio(ano);
            ASSERT_TRUE(GeraMensal(*g, {"REC"}));
            const QString arquivo = "REC03" + QString::number(ano).mid(2) + ".txt";
            if (c.escrita)
                EXPECT_EQ(Saida(arquivo),
                          Arquivo({
                              Reg({"10", "01", "02", "911125001", S("DEDUCAO DO IPTU", 100), "-000000040,00",
                                   "0000000008,00", "0000000008,00", "000001"}),
                              Reg({"11", conta, "0000000008,00", Brancos(104), "000002"}),
                              Reg({"12", conta, "100000", "0000000008,00", Brancos(98), "000003"}),
                              Trailer(152, 4),
                          }));
            else
                EXPECT_EQ(Saida(arquivo), Arquivo({Trailer(152, 1)}));
        }
}

// 2025: a deduction is annulled by a positive entry on its line. ARE writes it under the court code of the
// deduction (91112.50.0.1 for the revenue code 11125001), by the court organ and unit of the account that
// received it, with its account and source; a negative entry on the line is no annulment.
TEST_F(Receitas2025e2024Test, AreTakesAPositiveEntryOfADeductionLineAsItsAnnulment) {
    DeducaoDoIptu();
    Coleta(2025, 1, 3, 3, "5", 50);
    Coleta(2025, 2, 3, 3, "-8", 50);
    auto g = Exercicio(2025);
    ASSERT_TRUE(GeraMensal(*g, {"ARE"}));
    const QString conta = QStringLiteral("01") + "02" + "911125001" + "001" + "0012" + "000000012345" + "1" + "01";
    EXPECT_EQ(Saida("ARE0325.txt"),
              Arquivo({
                  Reg({"10", "01", "02", "911125001", "0000000005,00", S("ANULAÇÃO DE RECEITA", 255), "000001"}),
                  Reg({"11", conta, "0000000005,00", Brancos(233), "000002"}),
                  Reg({"12", conta, "100000", "0000000005,00", Brancos(227), "000003"}),
                  Trailer(281, 4),
              }));
}

// ARE lists the annulled revenue before the annulled deductions, each kind in the order of its organ,
// unit and heading: a reversal of 7 of the city hall's IPTU received on the account of unit 2 comes
// before the deduction's annulment of 5 received on an account of unit 1, though that unit comes first.
TEST_F(Receitas2025e2024Test, AreWritesTheAnnulledRevenueBeforeTheAnnulledDeductions) {
    DeducaoDoIptu();
    ContaBancaria(11, "11", 2024);
    DetalheContaBancaria(102, 11, "11", 1, "67890", {{"UNIDADE_TCE", "1"}});
    const QString contaDeducao =
        QStringLiteral("01") + "01" + "911125001" + "001" + "0012" + "000000067890" + "1" + "01";
    for (const int ano : {2025, 2024}) {
        SCOPED_TRACE(ano);
        Movimentos(ano, [this](int a) {
            Coleta(a, 1, 2, 3, "-7");
            Insere("RECEIT",
                   {{"DB", 1},
                    {"NLANC", 2},
                    {"FICHA", 3},
                    {"DTLAN", QDate(a, 3, 12)},
                    {"CONTA", "11"},
                    {"CONTAD", 1},
                    {"FICHADEDUZ", 50}},
                   {}, {{"VAREC", "5"}});
        });
        auto g = Exercicio(ano);
        ASSERT_TRUE(GeraMensal(*g, {"ARE"}));
        EXPECT_EQ(Saida("ARE03" + QString::number(ano).mid(2) + ".txt"),
                  Arquivo({
                      Reg({"10", "01", "02", "111250010", "0000000007,00", S("ANULAÇÃO DE RECEITA", 255),
                           "000001"}),
                      Reg({"11", kConta, "0000000007,00", Brancos(233), "000002"}),
                      Reg({"12", kConta, "100000", "0000000007,00", Brancos(227), "000003"}),
                      Reg({"10", "01", "01", "911125001", "0000000005,00", S("ANULAÇÃO DE RECEITA", 255),
                           "000004"}),
                      Reg({"11", contaDeducao, "0000000005,00", Brancos(233), "000005"}),
                      Reg({"12", contaDeducao, "100000", "0000000005,00", Brancos(227), "000006"}),
                      Trailer(281, 7),
                  }));
    }
}

// The periods of REC and ARE, on entries dated on either side of the month's bounds (February's last day
// is the 29th in 2024, the 28th in 2025): the forecast takes the changes up to the month (a deduction's
// turned, as its forecast is), the month's collection the positive entries of the month, the collection
// up to the month those from January; a reversal (a negative entry, or a positive one on a deduction
// line) counts in no sum of REC and is ARE's in its own month, whatever the month of what it annuls.
TEST_F(Receitas2025e2024Test, RecAndAreTakeTheirEntriesByTheMonthAndTheYearUpToIt) {
    DeducaoDoIptu();
    const QString contaDeducao =
        QStringLiteral("01") + "02" + "911125001" + "001" + "0012" + "000000012345" + "1" + "01";
    const struct {
        const char *mes;
        const char *previsto, *noMes, *ateOMes, *deducaoPrevista, *deducaoNoMes, *deducaoAteOMes, *anulada,
            *deducaoAnulada;
    } casos[] = {
        {"02 - FEVEREIRO", "0000001050,00", "0000000200,00", "0000000200,00", "-000000040,00", "0000000004,00",
         "0000000004,00", "0000000005,00", "0000000001,00"},
        {"03 - MARÇO", "0000001030,00", "0000000350,00", "0000000550,00", "-000000050,00", "0000000006,00",
         "0000000010,00", "0000000040,00", "0000000002,00"},
    };
    for (const int ano : {2025, 2024}) {
        const QDate fimDeFevereiro = QDate(ano, 3, 1).addDays(-1);
        Movimentos(ano, [&](int a) {
            // line 2's forecast changes, and the deduction's on line 3
            const struct {
                int ficha;
                QDate data;
                const char *valor;
            } alteracoes[] = {{2, fimDeFevereiro, "50"}, {2, QDate(a, 3, 31), "-20"}, {2, QDate(a, 4, 1), "100"},
                              {3, QDate(a, 3, 31), "10"},  {3, QDate(a, 4, 1), "5"}};
            for (const auto &x : alteracoes)
                Insere("RECALP",
                       {{"DB", 1},
                        {"FICHA", x.ficha},
                        {"DTLAN", x.data},
                        {"FICHA_DEDUZ", x.ficha == 3 ? QVariant(50) : QVariant()}},
                       {}, {{"VALOR", QLatin1String(x.valor)}});
            // line 2 collects and has collections reversed (negative); line 3 deducts (negative) and has
            // deductions annulled (positive)
            const struct {
                int ficha;
                QDate data;
                const char *valor;
            } entradas[] = {{2, fimDeFevereiro, "200"}, {2, QDate(a, 2, 20), "-5"},   {2, QDate(a, 3, 1), "300"},
                            {2, QDate(a, 3, 15), "-40"}, {2, QDate(a, 3, 31), "50"}, {2, QDate(a, 4, 1), "999"},
                            {2, QDate(a, 4, 10), "-7"},  {3, fimDeFevereiro, "-4"},  {3, QDate(a, 2, 20), "1"},
                            {3, QDate(a, 3, 1), "-6"},   {3, QDate(a, 3, 20), "2"},  {3, QDate(a, 4, 1), "-9"}};
            int nlanc = 0;
            for (const auto &e : entradas)
                Insere("RECEIT",
                       {{"DB", 1},
                        {"NLANC", ++nlanc},
                        {"FICHA", e.ficha},
                        {"DTLAN", e.data},
                        {"CONTA", "10"},
                        {"CONTAD", 1},
                        {"FICHADEDUZ", e.ficha == 3 ? QVariant(50) : QVariant()}},
                       {}, {{"VAREC", QLatin1String(e.valor)}});
        });
        for (const auto &c : casos) {
            SCOPED_TRACE(std::to_string(ano) + " " + c.mes);
            auto g = Exercicio(ano);
            ASSERT_TRUE(GeraMensal(*g, {"REC", "ARE"}, QString::fromUtf8(c.mes)));
            const QString sufixo = QString::fromUtf8(c.mes).left(2) + QString::number(ano).mid(2) + ".txt";
            EXPECT_EQ(Saida("REC" + sufixo),
                      Arquivo({
                          Reg({"10", "01", "02", "111250010", S("IMPOSTO PREDIAL", 100), c.previsto, c.noMes,
                               c.ateOMes, "000001"}),
                          Reg({"11", kConta, c.noMes, Brancos(104), "000002"}),
                          Reg({"12", kConta, "100000", c.noMes, Brancos(98), "000003"}),
                          Reg({"10", "01", "02", "911125001", S("DEDUCAO DO IPTU", 100), c.deducaoPrevista,
                               c.deducaoNoMes, c.deducaoAteOMes, "000004"}),
                          Reg({"11", contaDeducao, c.deducaoNoMes, Brancos(104), "000005"}),
                          Reg({"12", contaDeducao, "100000", c.deducaoNoMes, Brancos(98), "000006"}),
                          Trailer(152, 7),
                      }));
            EXPECT_EQ(Saida("ARE" + sufixo),
                      Arquivo({
                          Reg({"10", "01", "02", "111250010", c.anulada, S("ANULAÇÃO DE RECEITA", 255), "000001"}),
                          Reg({"11", kConta, c.anulada, Brancos(233), "000002"}),
                          Reg({"12", kConta, "100000", c.anulada, Brancos(227), "000003"}),
                          Reg({"10", "01", "02", "911125001", c.deducaoAnulada, S("ANULAÇÃO DE RECEITA", 255),
                               "000004"}),
                          Reg({"11", contaDeducao, c.deducaoAnulada, Brancos(233), "000005"}),
                          Reg({"12", contaDeducao, "100000", c.deducaoAnulada, Brancos(227), "000006"}),
                          Trailer(281, 7),
                      }));
        }
    }
}

// ARE reads an annulled line with its revenue code's row: in 2024 as in 2025, the annulment of 80 on a
// line whose code the revenue table lacks is left out, the annulment of 30 on the registered heading is
// written.
TEST_F(Receitas2025e2024Test, AreLeavesOutTheAnnulmentsOfALineWhoseCodeTheRevenueTableLacks) {
    Linha(3, 1, "11129999", "100");
    for (const int ano : {2024, 2025}) {
        SCOPED_TRACE(ano);
        auto g = Exercicio(ano);
        Movimentos(ano, [&](int a) {
            Coleta(a, 1, 2, 3, "-30");
            Coleta(a, 2, 3, 3, "-80");
        });
        ASSERT_TRUE(GeraMensal(*g, {"ARE"}));
        EXPECT_EQ(Saida(QStringLiteral("ARE03%1.txt").arg(ano % 100)),
                  Arquivo({
                      Reg({"10", "01", "02", "111250010", "0000000030,00", S("ANULAÇÃO DE RECEITA", 255), "000001"}),
                      Reg({"11", kConta, "0000000030,00", Brancos(233), "000002"}),
                      Reg({"12", kConta, "100000", "0000000030,00", Brancos(227), "000003"}),
                      Trailer(281, 4),
                  }));
    }
}

} // namespace
