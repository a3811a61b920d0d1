// The monthly files DCL (complementary fiscal-law data), PAR (actuarial projection), AAL and the
// procurement files that hold their trailer alone, byte for byte on small fixtures.
#include "generation/writers/MensalFixture.h"

namespace {

class MensalComplementosTest : public MensalTestBase {
protected:
    void SetUp() override {
        MensalTestBase::SetUp();
        // a second entity outside the run, and a unit of entity 1 with court code 7
        Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA', 2, 2)");
        Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
             "VALUES (2, 1, '01', '002', '03', '01002', 'FAZENDA', 7)");
    }
    void Dcl(int pk, int empresa, const QString &orgao, const QString &unidade, const QString &mes,
             const QVariantMap &valores) {
        QVariantMap r{{"DB", 1},        {"PK_ZUVGO_DCL", pk}, {"EMPRESA", empresa}, {"PODER", "01"},
                      {"ORGAO", orgao}, {"UNIDADE", unidade}, {"MESREF", mes}};
        Insere(QStringLiteral("ZUVGO_DCL"), r, {}, valores);
    }
    void Projecao(const QString &exer, const QString &receita, const QString &despesa, const QString &saldo) {
        Insere(QStringLiteral("LDO_PROJECAO"), {{"DB", 1}, {"EXER", exer}}, {},
               {{"REPRE", receita}, {"DEPRE", despesa}, {"RSPRE", saldo}});
    }
};

TEST_F(MensalComplementosTest, TrailerOnlyFilesAreOneLineOfTheirRecordWidth) {
    Dcl(1, 1, "001", "01", "01", {{"VLRECPRIVAT", "5"}}); // the database's content plays no part
    struct Caso {
        const char *codigo;
        int filler, largura;
    };
    const Caso casos[] = {{"AAL", 279, 287}, {"DMR", 27, 35},    {"ABL", 1026, 1034}, {"RPL", 389, 397},
                          {"HBL", 921, 929}, {"JGL", 321, 329},  {"HML", 321, 329},   {"PRL", 330, 338},
                          {"ARP", 670, 678}, {"DSI", 1038, 1046}};
    QStringList codigos;
    for (const Caso &c : casos)
        codigos << QLatin1String(c.codigo);
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, codigos, QStringLiteral("01 - JANEIRO")));
    for (const Caso &c : casos) {
        const QString nome = QLatin1String(c.codigo) + QStringLiteral("0126.txt");
        SCOPED_TRACE(nome.toStdString());
        const QByteArray b = Saida(nome);
        EXPECT_EQ(b, QByteArray("99") + QByteArray(c.filler, ' ') + "000001\r\n");
        EXPECT_EQ(b.size(), c.largura + 2);
        EXPECT_TRUE(g->ListaArq.contains(Pasta() + nome));
    }
    EXPECT_EQ(Saida("DMR0126.txt"), QByteArray("99                           000001\r\n"));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

TEST_F(MensalComplementosTest, TheMonthlyScreenOffersTheFilesAfterTfrInTheRunOrder) {
    auto g = NovoMensal();
    QStringList codigos;
    for (const QString &item : g->ArquivosDisponiveis(QStringLiteral("MENSAL")))
        codigos << item.section(u' ', 0, 0);
    const int tfr = codigos.indexOf(QStringLiteral("TFR"));
    ASSERT_GE(tfr, 0);
    EXPECT_EQ(codigos.mid(tfr + 1), QStringList({"DFR", "DIC", "DCL", "PAR", "AAL", "PCT", "LNC", "DMR",
                                                 "ABL", "RPL", "HBL", "JGL", "HML", "PRL", "ARP", "DSI"}));
}

TEST_F(MensalComplementosTest, DclReportsTheMonthsRowsOfTheRunsEntitiesWithARegisteredUnit) {
    Dcl(1, 1, "002", "03", "03",
        {{"VLCONCGARANTIA", "1234.56"},
         {"VLRECPRIVAT", "0.5"},
         {"VLINCCONTRIB", "10"},
         {"VLINCCONCINST", "20.25"},
         {"VLINSCRPNINCCONTR", "99999999.99"}});          // VLINSCRPNINCINST left empty
    Dcl(2, 1, "002", "03", "02", {{"VLRECPRIVAT", "1"}}); // another month
    Dcl(3, 1, "009", "09", "03", {{"VLRECPRIVAT", "2"}}); // unit not registered
    Dcl(4, 2, "001", "01", "03", {{"VLRECPRIVAT", "3"}}); // entity outside the run
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"DCL"}));
    EXPECT_EQ(Saida("DCL0326.txt"),
              Arquivo({Reg({"10", "01", "07", "0000001234,56", "0000000000,50", "0000000010,00",
                            "0000000020,25", "0099999999,99", "0000000000,00", "000001"}),
                       Trailer(82, 2)}));
    for (const QString &l : Linhas("DCL0326.txt"))
        EXPECT_EQ(l.size(), 90);
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();

    auto abril = NovoMensal();
    ASSERT_TRUE(GeraMensal(*abril, {"DCL"}, QStringLiteral("04 - ABRIL")));
    EXPECT_EQ(Saida("DCL0426.txt"), Arquivo({Trailer(82, 1)}));
}

// The unit is the one of the row's power, organ and unit together: two units of one organ give each row
// its own court code, one record each; the units of the same number under another power or another organ
// take no part.
TEST_F(MensalComplementosTest, DclTakesTheUnitOfTheRowsPowerOrganAndUnitTogether) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (3, 1, '01', '002', '04', '01004', 'OBRAS', 8)");
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (4, 1, '02', '002', '03', '02002', 'OUTRO PODER', 9)");
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (5, 1, '01', '005', '03', '05003', 'OUTRO ORGAO', 6)");
    Dcl(1, 1, "002", "04", "03", {{"VLRECPRIVAT", "4"}});
    Dcl(2, 1, "002", "03", "03", {{"VLRECPRIVAT", "3"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"DCL"}));
    QStringList linhas = Linhas("DCL0326.txt");
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas.takeLast(), Trailer(82, 3));
    for (QString &l : linhas)
        l.chop(6);
    linhas.sort();
    const QString zero = QStringLiteral("0000000000,00");
    EXPECT_EQ(linhas, QStringList({Reg({"10", "01", "07", zero, "0000000003,00", zero, zero, zero, zero}),
                                   Reg({"10", "01", "08", zero, "0000000004,00", zero, zero, zero, zero})}));
}

// A row is read with its entity and its unit in its own database (DB): a row kept in another database
// than its entity's is not reported, though its unit is registered there.
TEST_F(MensalComplementosTest, DclReadsTheEntityOfTheRowsOwnDatabase) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (6, 2, '01', '006', '03', '06003', 'OUTRA BASE', 9)");
    Dcl(1, 1, "002", "03", "03", {{"VLRECPRIVAT", "4"}});
    Insere(QStringLiteral("ZUVGO_DCL"),
           {{"DB", 2}, {"PK_ZUVGO_DCL", 2}, {"EMPRESA", 1}, {"PODER", "01"}, {"ORGAO", "006"},
            {"UNIDADE", "03"}, {"MESREF", "03"}},
           {}, {{"VLRECPRIVAT", "9"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"DCL"}));
    const QString zero = QStringLiteral("0000000000,00");
    EXPECT_EQ(Saida("DCL0326.txt"),
              Arquivo({Reg({"10", "01", "07", zero, "0000000004,00", zero, zero, zero, zero, "000001"}),
                       Trailer(82, 2)}));
}

TEST_F(MensalComplementosTest, ParWritesTheWholeProjectionOnlyWhenTheMainEntityIsThePensionScheme) {
    Projecao("2027", "1000.5", "900", "100.5");
    {
        auto g = NovoMensal();
        ASSERT_TRUE(GeraMensal(*g, {"PAR"}));
        EXPECT_EQ(Saida("PAR0326.txt"), Arquivo({Trailer(54, 1)})) << "main entity of type 1";
    }
    Exec("UPDATE TABEMPRESA SET TIPO = 8 WHERE EMPRESA = 1");
    // entity 2 generated, in another month: the main entity's projection all the same
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"PAR"}, QStringLiteral("02 - FEVEREIRO"), QStringLiteral("2")));
    EXPECT_EQ(Saida("PAR0226.txt"), Arquivo({Reg({"10", "01", "2027", "0000000001000,50", "0000000000900,00",
                                                  "0000000000100,50", "000001"}),
                                             Trailer(54, 2)}));
    for (const QString &l : Linhas("PAR0226.txt"))
        EXPECT_EQ(l.size(), 62);
}

// A projected deficit keeps its sign, and a year without a projected amount writes it as zero; each
// year is written whatever year the run is of.
TEST_F(MensalComplementosTest, ParWritesADeficitWithItsSignAndAMissingAmountAsZero) {
    Projecao("2025", "1000", "1500.75", "-500.75");
    Insere(QStringLiteral("LDO_PROJECAO"), {{"DB", 1}, {"EXER", "2030"}}, {}, {{"REPRE", "0.5"}});
    Exec("UPDATE TABEMPRESA SET TIPO = 8 WHERE EMPRESA = 1");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"PAR"}));
    QStringList linhas = Linhas("PAR0326.txt");
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas.takeLast(), Trailer(54, 3));
    for (QString &l : linhas)
        l.chop(6);
    linhas.sort();
    EXPECT_EQ(linhas, QStringList({Reg({"10", "01", "2025", "0000000001000,00", "0000000001500,75",
                                        "-000000000500,75"}),
                                   Reg({"10", "01", "2030", "0000000000000,50", "0000000000000,00",
                                        "0000000000000,00"})}));
}

// A database of several client records (one per database number): the projection's main entity is the
// one its own database's client record names, never a failure for the records being more than one.
TEST_F(MensalComplementosTest, ParTakesTheMainEntityOfTheProjectionsOwnClientRecord) {
    Projecao("2027", "1000.5", "900", "100.5");
    Exec("UPDATE TABEMPRESA SET TIPO = 8 WHERE EMPRESA = 1");
    // the client record of database 0 names the council (type 2), first by database number
    Exec("INSERT INTO CADCLI (DB, EMPRESA, MEXER, EST, COD_MUNIC) VALUES (0, 2, '2026', 'GO', '52087')");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"PAR"}));
    EXPECT_EQ(Saida("PAR0326.txt"), Arquivo({Reg({"10", "01", "2027", "0000000001000,50", "0000000000900,00",
                                                  "0000000000100,50", "000001"}),
                                             Trailer(54, 2)}));
}

// The main entity's row is found by its number alone, whichever client database wrote it: the pension
// scheme that the client record names was registered by database 2.
TEST_F(MensalComplementosTest, ParFindsTheMainEntityWhicheverDatabaseWroteItsRow) {
    Projecao("2027", "1000.5", "900", "100.5");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (2, 3, 'IPASGO', 5, 8)");
    Exec("UPDATE CADCLI SET EMPRESA = 3 WHERE DB = 1");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"PAR"}));
    EXPECT_EQ(Saida("PAR0326.txt"), Arquivo({Reg({"10", "05", "2027", "0000000001000,50", "0000000000900,00",
                                                  "0000000000100,50", "000001"}),
                                             Trailer(54, 2)}));
}

} // namespace
