// The payroll file EFP: the month's personnel commitments of the chosen entities, 60 characters each.
#include "generation/writers/LoaFixture.h"

namespace {

class FolhaEFPTest : public LoaTestBase {
protected:
    void SetUp() override {
        LoaTestBase::SetUp();
        Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA MUNICIPAL', "
             "2, 2)");
        Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
             "VALUES (1, 2, '01', '001', '02', '0100102', 'SECRETARIA DE FINANCAS', 2)");
        Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
             "VALUES (1, 3, '02', '001', '01', '0200101', 'PLENARIO', 1)");
        // Allocations: 10 and 13 personnel (group 1) of the city hall, 11 another group, 12 the council's.
        auto ficha = [&](int ficha, int emp, const char *codlo, const char *unidade, const char *grupo) {
            Exec(QStringLiteral(
                     "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE, "
                     "CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, PROJATIV, CATEGORIA, GRUPO) VALUES "
                     "(1, %1, %1, %2, 'N', %3, '%4', '0001', '04', '122', '2001', '3', '%5')")
                     .arg(ficha)
                     .arg(emp)
                     .arg(QLatin1String(unidade), QLatin1String(codlo), QLatin1String(grupo)));
        };
        ficha(10, 1, "01001", "'01', '001', '01'", "1");
        ficha(11, 1, "01001", "'01', '001', '01'", "3");
        ficha(12, 2, "0200101", "'02', '001', '01'", "1");
        ficha(13, 1, "0100102", "'01', '001', '02'", "1");
        auto empenho = [&](int pk, int ficha, int nempg, const char *data, const char *valor,
                           const char *elem) {
            Exec(QStringLiteral(
                     "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, CATEGORIA, "
                     "GRUPO, MODALIDADE, ELEMENTO, DESDOBRO) VALUES (1, %1, %1, %2, %3, '%4', %5, %6)")
                     .arg(pk)
                     .arg(ficha)
                     .arg(nempg)
                     .arg(QLatin1String(data), QLatin1String(valor), QLatin1String(elem)));
        };
        empenho(101, 10, 15, "2026-03-10", "12345.67", "'3', '1', '90', '11', '01'");
        empenho(102, 13, 7, "2026-03-31", "800.00", "'3', '1', '90', '13', '00'");
        empenho(103, 10, 20, "2026-04-01", "100.00", "'3', '1', '90', '11', '01'"); // another month
        empenho(104, 11, 16, "2026-03-11", "100.00", "'3', '3', '90', '39', '00'"); // not personnel
        empenho(105, 12, 17, "2026-03-12", "100.00", "'3', '1', '90', '11', '01'"); // council, not chosen
        empenho(106, 10, 21, "2026-03-15", "-50.00", "'3', '1', '90', '11', '01'"); // annulment
        empenho(107, 10, 22, "2026-03-16", "0", "'3', '1', '90', '11', '01'");      // no value
    }
    bool GeraFolha(TDmArqs_2026 &g, const QString &mes, const QString &entidades = QStringLiteral("1")) {
        return g.Gera_arquivos("FOLHA", entidades, Pasta(), mes, false, false, std::nullopt);
    }
};

TEST_F(FolhaEFPTest, MarchHoldsThePersonnelCommitmentsOfTheMonthInNumberOrder) {
    auto g = Novo2026();
    EXPECT_EQ(g->ArquivosDisponiveis("FOLHA"),
              QStringList({"EFP - ARQUIVO DOS EMPENHOS DA FOLHA DE PAGAMENTO"}));
    ASSERT_TRUE(GeraFolha(*g, "03 - MARÇO"));
    // program N4, entity N2, unit N2, function N2, subfunction N3, nature N1, action number N3,
    // element N6, sub-element N2, commitment N6, date DSBARRA 8, value V13, sequence N6.
    const QByteArray esperado = Arquivo({
        Reg({"10", "0001", "01", "02", "04", "122", "2", "001", "319013", "00", "000007", "31032026",
             "0000000800,00", "000001"}),
        Reg({"10", "0001", "01", "01", "04", "122", "2", "001", "319011", "01", "000015", "10032026",
             "0000012345,67", "000002"}),
        Trailer(52, 3),
    });
    EXPECT_EQ(Saida("EFP0326.txt"), esperado);
    for (const QByteArray &linha : Saida("EFP0326.txt").split('\n')) {
        if (!linha.isEmpty()) {
            EXPECT_EQ(linha.size(), 61); // 60 and the CR
        }
    }
    EXPECT_TRUE(Log(*g).isEmpty());
}

// The consolidated run of the city hall and the council: every listed entity's personnel commitments, in
// number order across entities, each under the court codes of its own allocation's entity and unit (the
// council's commitment 17 under organ 02 and the plenary's unit 01).
TEST_F(FolhaEFPTest, AConsolidatedRunTakesEveryListedEntitysCommitmentsUnderItsOwnCodes) {
    auto g = Novo2026();
    ASSERT_TRUE(GeraFolha(*g, "03 - MARÇO", QStringLiteral("1,2")));
    EXPECT_EQ(Saida("EFP0326.txt"),
              Arquivo({
                  Reg({"10", "0001", "01", "02", "04", "122", "2", "001", "319013", "00", "000007", "31032026",
                       "0000000800,00", "000001"}),
                  Reg({"10", "0001", "01", "01", "04", "122", "2", "001", "319011", "01", "000015", "10032026",
                       "0000012345,67", "000002"}),
                  Reg({"10", "0001", "02", "01", "04", "122", "2", "001", "319011", "01", "000017", "12032026",
                       "0000000100,00", "000003"}),
                  Trailer(52, 4),
              }));
}

// Which commitments count is the allocation's business: its group 1 makes a commitment personnel
// expense whatever the commitment's own classification, which the element field still carries as the
// commitment states it; an allocation of another group keeps out a commitment classified as personnel.
// The allocation's unit must be registered: a commitment on an unregistered unit is left out.
TEST_F(FolhaEFPTest, TheAllocationDecidesAndItsUnitMustBeRegistered) {
    auto ficha = [&](int ficha, const char *codlo, const char *unidade) {
        Exec(QStringLiteral("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE, "
                            "CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, PROJATIV, CATEGORIA, GRUPO) VALUES "
                            "(1, %1, %1, 1, 'N', %2, '%3', '0002', '10', '301', '1005', '3', '1')")
                 .arg(ficha)
                 .arg(QLatin1String(unidade), QLatin1String(codlo)));
    };
    ficha(14, "0100103", "'01', '001', '03'"); // a unit not in the register
    ficha(15, "0100102", "'01', '001', '02'");
    auto empenho = [&](int pk, int ficha, int nempg, const char *valor, const char *elem) {
        Exec(QStringLiteral("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, CATEGORIA, "
                            "GRUPO, MODALIDADE, ELEMENTO, DESDOBRO) VALUES (1, %1, %1, %2, %3, '2026-06-05', "
                            "%4, %5)")
                 .arg(pk)
                 .arg(ficha)
                 .arg(nempg)
                 .arg(QLatin1String(valor), QLatin1String(elem)));
    };
    empenho(201, 14, 30, "10.00", "'3', '1', '90', '11', '01'");
    empenho(202, 15, 31, "75.10", "'3', '1', '90', '16', '02'");
    empenho(203, 10, 32, "250.00", "'4', '4', '90', '51', '00'"); // personnel allocation, own class 4.4
    empenho(204, 11, 33, "90.00", "'3', '1', '90', '11', '01'");  // allocation of group 3
    auto g = Novo2026();
    ASSERT_TRUE(GeraFolha(*g, "06 - JUNHO")) << Log(*g).join(u'\n').toStdString();
    EXPECT_EQ(Saida("EFP0626.txt"),
              Arquivo({
                  Reg({"10", "0002", "01", "02", "10", "301", "1", "005", "319016", "02", "000031", "05062026",
                       "0000000075,10", "000001"}),
                  Reg({"10", "0001", "01", "01", "04", "122", "2", "001", "449051", "00", "000032", "05062026",
                       "0000000250,00", "000002"}),
                  Trailer(52, 3),
              }));
}

TEST_F(FolhaEFPTest, AMonthWithoutPersonnelCommitmentsHoldsOnlyTheTrailer) {
    auto g = Novo2026();
    ASSERT_TRUE(GeraFolha(*g, "05 - MAIO"));
    EXPECT_EQ(Saida("EFP0526.txt"), Arquivo({Trailer(52, 1)}));
}

// An allocation whose unit has no court code is still reported, under the unit 00. The allocation's
// budget flag is unset, so the run's entry check of the units (on the allocations flagged 'N') lets the
// run go on. (An entity without code cannot be chosen: the run stops before any file.)
TEST_F(FolhaEFPTest, AUnitWithoutCourtCodeIsWrittenAsZero) {
    Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (1, 4, '01', '001', '04', '0100104', 'SEM CODIGO', NULL)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE, CODLO, PROGRAMA, "
         "FUNCAO, SUBFUNCAO, PROJATIV, CATEGORIA, GRUPO) VALUES "
         "(1, 21, 21, 1, NULL, '01', '001', '04', '0100104', '0004', '04', '122', '2003', '3', '1')");
    Exec("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, CATEGORIA, GRUPO, MODALIDADE, "
         "ELEMENTO, DESDOBRO) VALUES (1, 302, 302, 21, 41, '2026-07-02', 20.00, '3', '1', '90', '11', '01')");
    Exec("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, CATEGORIA, GRUPO, MODALIDADE, "
         "ELEMENTO, DESDOBRO) VALUES (1, 303, 303, 10, 42, '2026-07-03', 30.00, '3', '1', '90', '11', '01')");
    auto g = Novo2026();
    ASSERT_TRUE(GeraFolha(*g, "07 - JULHO")) << Log(*g).join(u'\n').toStdString();
    EXPECT_EQ(Saida("EFP0726.txt"),
              Arquivo({
                  Reg({"10", "0004", "01", "00", "04", "122", "2", "003", "319011", "01", "000041", "02072026",
                       "0000000020,00", "000001"}),
                  Reg({"10", "0001", "01", "01", "04", "122", "2", "001", "319011", "01", "000042", "03072026",
                       "0000000030,00", "000002"}),
                  Trailer(52, 3),
              }));
}

// A commitment's unit is the one of its allocation's own database (DB): another database's unit of the
// same code gives it neither a second record nor its court code.
TEST_F(FolhaEFPTest, TheUnitIsThatOfTheAllocationsOwnDatabase) {
    Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (2, 9, '09', '009', '09', '0100102', 'UNIDADE DE OUTRA BASE', 8)");
    auto g = Novo2026();
    ASSERT_TRUE(GeraFolha(*g, "03 - MARÇO")) << Log(*g).join(u'\n').toStdString();
    EXPECT_EQ(Saida("EFP0326.txt"),
              Arquivo({
                  Reg({"10", "0001", "01", "02", "04", "122", "2", "001", "319013", "00", "000007", "31032026",
                       "0000000800,00", "000001"}),
                  Reg({"10", "0001", "01", "01", "04", "122", "2", "001", "319011", "01", "000015", "10032026",
                       "0000012345,67", "000002"}),
                  Trailer(52, 3),
              }));
}

} // namespace
