// The fleet files CVC (vehicles, their consumption, the fuel commitments) and ECL (fuel and lubricant
// stock), byte for byte on small fixtures; the vehicle-type and fuel tables, the vehicle's bond and the
// odometer rules as tables of cases.
#include "generation/writers/MensalFixture.h"

#include "generation/writers/MensalComum.h"

namespace {

class MensalFrotaTest : public MensalTestBase {
protected:
    void SetUp() override {
        MensalTestBase::SetUp();
        Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
             "VALUES (2, 1, '01', '001', '02', '01002', 'SECRETARIA DE OBRAS', 2)");
        Exec("UPDATE DESDIS SET PROGRAMA = '0004', FUNCAO = '04', SUBFUNCAO = '122', PROJATIV = '2001', "
             "CODLO = '01001' WHERE FICHA = 1");
        // cost centre 10 carries the truck's plate; 20 is the works office of unit 02
        Centro(10, "01", "ABC1D23", "GARAGEM");
        Centro(20, "02", nullptr, "SECRETARIA DE OBRAS");
        const struct {
            const char *cadpro, *nome, *tipopro, *tipocomb;
        } produtos[] = {{"G01", "GASOLINA COMUM", "C", "G"},
                        {"D01", "ÓLEO DIESEL S10", "C", "D"},
                        {"E01", "Etanol hidratado", "C", "A"},
                        {"L01", "Óleo lubrificante 15W40", "L", nullptr},
                        {"P01", "Papel A4 75 g", nullptr, nullptr}};
        for (const auto &pr : produtos)
            Insere(QStringLiteral("CADEST"),
                   {{"DB", 1},
                    {"CADPRO", pr.cadpro},
                    {"DISC1", QString::fromUtf8(pr.nome)},
                    {"TIPOPRO", pr.tipopro ? QVariant(pr.tipopro) : QVariant()},
                    {"TIPOCOMB", pr.tipocomb ? QVariant(pr.tipocomb) : QVariant()}});
        Insere(QStringLiteral("VEICULO_TIPO"),
               {{"DB", 1}, {"CODIGO_TIP", 1}, {"DESCRICAO_TIP", QStringLiteral("Caminhão basculante")}});
        Insere(QStringLiteral("VEICULO_TIPO"),
               {{"DB", 1}, {"CODIGO_TIP", 2}, {"DESCRICAO_TIP", QStringLiteral("Compactador de mão")}});
        Insere(QStringLiteral("VEICULO_TIPO"),
               {{"DB", 1}, {"CODIGO_TIP", 3}, {"DESCRICAO_TIP", QStringLiteral("Trator de pneu")}});
    }
    void Centro(int codigo, const char *unidade, const char *placa, const char *descr, int empresa = 1) {
        Insere(QStringLiteral("CENTROCUSTO"), {{"DB", 1},
                                               {"PK_CENTROCUSTO", codigo},
                                               {"CODCCUSTO", codigo},
                                               {"EMPRESA", empresa},
                                               {"PODER", "01"},
                                               {"ORGAO", "001"},
                                               {"UNIDADE", unidade ? QVariant(unidade) : QVariant()},
                                               {"PLACA", placa ? QVariant(placa) : QVariant()},
                                               {"DESCR", descr}});
    }
    void Veiculo(int seq, const QString &placa, const QString &modelo, const QVariantMap &extra = {}) {
        Insere(QStringLiteral("VEICULO"),
               {{"DB", 1},
                {"SEQUENCIA", seq},
                {"PLACA", placa},
                {"MODELO", modelo},
                {"ANO", "2020"},
                {"CHASSI", "9BWZZZ377VT004251XYZ123"},
                {"VINCULO", QStringLiteral("PRÓPRIO")},
                {"HORIMETRO", "N"},
                {"CODIGO_TIPO_VEI", 1}},
               extra);
    }
    void Requisicao(int id, const QDate &data, const char *entr, const char *said) {
        Insere(QStringLiteral("REQUI"), {{"DB", 1},
                                         {"ID_REQUI", id},
                                         {"DTPAG", data},
                                         {"ENTR", entr ? QVariant(entr) : QVariant()},
                                         {"SAID", said ? QVariant(said) : QVariant()}});
    }
    // An item of requisition `req`; `km` and `quan2` are decimal literals ("" for null).
    void Item(int req, const QVariant &placa, const char *cadpro, const QString &km, const QString &quan2,
              int ccusto = 10, const char *virou = "N", int empresa = 1) {
        QVariantMap literais;
        if (!km.isEmpty())
            literais.insert(QStringLiteral("KM"), km);
        literais.insert(QStringLiteral("QUAN2"), quan2);
        Insere(QStringLiteral("ICADREQ"),
               {{"DB", 1},
                {"ID_REQUI", req},
                {"PLACA", placa},
                {"CADPRO", cadpro},
                {"EMPRESA", empresa},
                {"CODCCUSTO", ccusto},
                {"VIROUKM", virou}},
               {}, literais);
    }
    // A commitment on sheet 1 of element 3.3.90.30 and the given sub-element.
    void Empenho(int pk, int nempg, const QDate &data, const char *catec, const QString &vadem,
                 const char *desdobro = "01", const QVariant &catecAnt2 = {}) {
        Insere(QStringLiteral("DESPES"),
               {{"DB", 1},
                {"PK_DESPES", pk},
                {"PKEMP", pk},
                {"FICHA", 1},
                {"NEMPG", nempg},
                {"DATAE", data},
                {"CATEC", catec},
                {"CATEGORIA", "3"},
                {"GRUPO", "3"},
                {"MODALIDADE", "90"},
                {"ELEMENTO", "30"},
                {"DESDOBRO", desdobro},
                {"CATEC_ANT2", catecAnt2}},
               {}, {{"VADEM", vadem}});
    }
    // The month's fuel commitments: 7 (carried classification) and 12; the others are not listed.
    void EmpenhosDoMes() {
        Empenho(1, 12, QDate(2026, 3, 10), "3.3.90.30.01", "500");
        Empenho(2, 7, QDate(2026, 3, 2), "3.3.90.30.02", "80.5", "02", QStringLiteral("3.3.90.30.99"));
        Empenho(3, 5, QDate(2026, 3, 3), "3.3.90.39.01", "100"); // services
        Empenho(4, 6, QDate(2026, 3, 4), "3.3.90.30.01", "-20"); // annulment
        Empenho(5, 4, QDate(2026, 2, 27), "3.3.90.30.03", "10"); // February
    }
    static QString Cvc20(const char *nempg, const char *elemento, const char *sub, const char *data,
                         int seq) {
        return Reg({"20", "0004", "01", "01", "04", "122", "2", "001", QLatin1String(elemento),
                    QLatin1String(sub), QLatin1String(nempg), QLatin1String(data), Brancos(215), N(seq, 6)});
    }
    static QString Ecl20(const char *nempg, const char *elemento, const char *data, int seq) {
        return Reg({"20", "0004", "01", "01", "04", "122", "2", "001", QLatin1String(elemento),
                    QLatin1String(nempg), QLatin1String(data), Brancos(29), N(seq, 6)});
    }
    static QString Cvc10(const char *orgao, const char *unidade, int veiculo, const QString &modelo,
                         const char *tipo, const char *placa, const char *situacao, const char *deslocamento,
                         const char *inicial, const char *final_, const char *virou, const char *antes,
                         int seq) {
        return Reg({"10", QLatin1String(orgao), QLatin1String(unidade), N(veiculo, 10), S(modelo, 100),
                    QLatin1String(tipo), S(modelo, 50), "2020", S(QLatin1String(placa), 8),
                    S("9BWZZZ377VT004251XYZ123", 30), "9BWZZZ377VT004251XYZ", QLatin1String(situacao),
                    QLatin1String(deslocamento), QLatin1String(inicial), QLatin1String(final_),
                    QLatin1String(virou), QLatin1String(antes), "0", N(seq, 6)});
    }
    static QString Cvc11(int veiculo, const char *gasto, const char *tipo, const char *origem,
                         const char *unidadeLotacao, const char *qtde, int seq) {
        return Reg({"11", "01", "01", N(veiculo, 10), QLatin1String(gasto), QLatin1String(tipo),
                    QLatin1String(origem), "01", QLatin1String(unidadeLotacao), QLatin1String(qtde),
                    Brancos(226), N(seq, 6)});
    }
};

TEST_F(MensalFrotaTest, CvcListsTheMonthsVehiclesWithTheirConsumptionAndTheFuelCommitments) {
    Veiculo(1, "ABC1D23", QStringLiteral("CAMINHÃO BASCULANTE MB ATEGO"));
    Requisicao(1, QDate(2026, 2, 10), nullptr, "S");
    Requisicao(2, QDate(2026, 3, 5), nullptr, "S");
    Requisicao(3, QDate(2026, 3, 20), "S", "S");
    Requisicao(4, QDate(2026, 3, 25), "S", nullptr);
    Item(1, "ABC1D23", "G01", "15000.4", "40");
    // two items of one kind: summed, then rounded (30.4 + 9.4 = 39.8 gives 40)
    Item(2, "ABC1D23", "G01", "15500.6", "30.4", 20);
    Item(2, "ABC1D23", "G01", "15400", "9.4", 20);
    Item(3, "ABC1D23", "L01", "15600", "2.4");
    Item(4, "ABC1D23", "G01", "15700", "50"); // an entry: no consumption, but the latest reading
    // a vehicle with paper only, and one with fuel in February only: not listed
    Veiculo(2, "PAP0001", QStringLiteral("FIAT DOBLÔ"));
    Item(2, "PAP0001", "P01", "100", "1");
    Veiculo(3, "FEV0001", QStringLiteral("VW GOL"));
    Item(1, "FEV0001", "G01", "100", "1");
    EmpenhosDoMes();
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"CVC"}));
    // initial reading: the February item (15000.4 gives 15000); final: the latest of March (the entry of
    // the 25th, 15700); the kinds: gasoline 02 from cost centre 20 (unit 02), lubricant 01 of a
    // requisition both entered and issued (origin 2)
    EXPECT_EQ(
        Saida("CVC0326.txt"),
        Arquivo({Cvc10("01", "01", 1, QStringLiteral("CAMINHÃO BASCULANTE MB ATEGO"), "0304", "ABC1D23", "01",
                       "01", "015000", "015700", "0", "000000", 1),
                 Cvc11(1, "01", "02", "1", "02", "00040", 2), Cvc11(1, "02", "01", "2", "01", "00002", 3),
                 Cvc20("000007", "339030", "02", "02032026", 4),
                 Cvc20("000012", "339030", "01", "10032026", 5), Trailer(254, 6)}));
    for (const QString &l : Linhas("CVC0326.txt"))
        EXPECT_EQ(l.size(), 262);
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

TEST_F(MensalFrotaTest, CvcOdometerFallsBackToTheVehiclesReadingsAndReportsWhatDoesNotFit) {
    // no earlier item: KMINICIAL; the month's item has no reading: KMATUAL; both above 999,999 km. No
    // cost centre gives the vehicle a unit, so its consumption (unit null) does not match "00".
    Veiculo(5, "KMX0001", QStringLiteral("TRATOR AGRÍCOLA"),
            {{"CODIGO_BEM_PAR", 77}, {"CODIGO_TIPO_VEI", 3}, {"VINCULO", "LOCADO"}});
    Exec("UPDATE VEICULO SET KMINICIAL = 1234567, KMATUAL = 1234999.4 WHERE SEQUENCIA = 5");
    // the asset's account title decides before the type's description (tractor of tyres 04/02)
    Exec(
        "INSERT INTO PT_CADPAT (DB, CODIGO_PAT, EMPRESA_PAT, CODIGO_CPL_PAT) VALUES (1, 77, 1, '123110505')");
    Exec("INSERT INTO CONPLA_TCE (DB, BALCO, TITCO) VALUES (1, '123110505', 'Veículos de tração mecânica')");
    Requisicao(1, QDate(2026, 3, 6), nullptr, "S");
    Item(1, "KMX0001", "D01", "", "12", 99);
    // the odometer turned this month: 0, then the final reading, "1" and the reading before the turn
    Veiculo(4, "TRN0001", QStringLiteral("COMPACTADOR DE SOLO"),
            {{"CODIGO_TIPO_VEI", 2}, {"VINCULO", "CEDIDO"}, {"HORIMETRO", "S"}});
    Requisicao(2, QDate(2026, 1, 15), nullptr, "S");
    Requisicao(3, QDate(2026, 3, 15), "S", nullptr);
    Requisicao(4, QDate(2026, 3, 16), "S", nullptr);
    Item(2, "TRN0001", "G01", "998000", "5");
    Item(3, "TRN0001", "G01", "1200", "5", 10, "S");
    Item(4, "TRN0001", "G01", "1300", "5", 10, "N");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"CVC"}));
    EXPECT_EQ(Saida("CVC0326.txt"),
              Arquivo({Cvc10("01", "01", 4, QStringLiteral("COMPACTADOR DE SOLO"), "0409", "TRN0001", "03",
                             "02", "000000", "001300", "1", "998000", 1),
                       Cvc10("01", "00", 5, QStringLiteral("TRATOR AGRÍCOLA"), "0301", "KMX0001", "02", "01",
                             "123456", "123499", "0", "000000", 2),
                       Trailer(254, 3)}));
    const QString solucao = QStringLiteral(
        "Entre no Módulo Compras, Clique no menu Frota > Cadastro de Veiculos > Localize a placa: "
        "KMX0001 e adeque o campo \"KM %1\" para menos de \"999.999 km\" depois vá para o menu "
        "Relatórios > Frota > Inconsistência de Quilometragem e localize a placa KMX0001 e altere "
        "no campo KM da tabela todos os que estão acima do limite.");
    EXPECT_EQ(Log(*g, true),
              QStringList({"L.CVC.0014|E|CVC0326.txt|2|Campo \"KM Inicial\" excedeu o limite maximo de "
                           "\"999.999 km\"|" +
                               solucao.arg(QStringLiteral("Inicial")),
                           "L.CVC.0015|E|CVC0326.txt|2|Campo \"KM Final\" excedeu o limite maximo de "
                           "\"999.999 km\"|" +
                               solucao.arg(QStringLiteral("Final"))}));
}

// The odometer turns when an item of the plate paid in the month says so, whichever entity took the fuel;
// the month is that of the payment's date alone, so March of the year before tells it too, and an earlier
// month of the year does not (its item gives the initial reading). The readings stay the run's entities'.
TEST_F(MensalFrotaTest, CvcOdometerTurnIsAnyEntitysItemOfThePlateInTheMonthWhateverItsYear) {
    const struct {
        const char *caso;
        QDate data;
        int empresa;
        const char *leituras; // initial, final, turn flag, reading before the turn
    } casos[] = {{"the year before's March", QDate(2025, 3, 10), 1, "000000" "015000" "1" "012000"},
                 {"this February", QDate(2026, 2, 10), 1, "015100" "015000" "0" "000000"},
                 {"another entity's item of this March", QDate(2026, 3, 12), 2, "000000" "015000" "1" "012000"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Exec("DELETE FROM ICADREQ");
        Exec("DELETE FROM REQUI");
        Exec("DELETE FROM VEICULO");
        Veiculo(1, "ABC1D23", QStringLiteral("CAMINHÃO BASCULANTE MB ATEGO"), {{"KMINICIAL", 12000}});
        Requisicao(1, QDate(2026, 3, 5), nullptr, "S");
        Item(1, "ABC1D23", "G01", "15000", "40");
        Requisicao(2, c.data, nullptr, "S");
        Item(2, "ABC1D23", "G01", "15100", "5", 10, "S", c.empresa);
        auto g = NovoMensal();
        ASSERT_TRUE(GeraMensal(*g, {"CVC"}));
        const QString l = Linhas("CVC0326.txt").value(0);
        ASSERT_EQ(l.size(), 262);
        EXPECT_EQ(l.mid(236, 19), QLatin1String(c.leituras));
    }
}

// The readings are the plate's fuel and lubricant items of the exercise: an item of another product, or
// one of an earlier month of the year before, gives no reading.
TEST_F(MensalFrotaTest, CvcReadingsAreThePlatesFuelItemsOfTheExercise) {
    const struct {
        const char *caso;
        QDate data;
        const char *cadpro;
        const char *km;
        const char *leituras; // initial, final
    } casos[] = {{"paper later in the month, read higher", QDate(2026, 3, 20), "P01", "16000", "012000" "015000"},
                 {"paper in February", QDate(2026, 2, 10), "P01", "14000", "012000" "015000"},
                 {"gasoline in February of the year before", QDate(2025, 2, 10), "G01", "11000",
                  "012000" "015000"},
                 {"gasoline in February", QDate(2026, 2, 10), "G01", "14000", "014000" "015000"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Exec("DELETE FROM ICADREQ");
        Exec("DELETE FROM REQUI");
        Exec("DELETE FROM VEICULO");
        Veiculo(1, "ABC1D23", QStringLiteral("CAMINHÃO BASCULANTE MB ATEGO"),
                {{"KMINICIAL", 12000}, {"KMATUAL", 20000}});
        Requisicao(1, QDate(2026, 3, 5), nullptr, "S");
        Item(1, "ABC1D23", "G01", "15000", "40");
        Requisicao(2, c.data, nullptr, "S");
        Item(2, "ABC1D23", c.cadpro, QLatin1String(c.km), "5");
        auto g = NovoMensal();
        ASSERT_TRUE(GeraMensal(*g, {"CVC"}));
        const QString l = Linhas("CVC0326.txt").value(0);
        ASSERT_EQ(l.size(), 262);
        EXPECT_EQ(l.mid(236, 12), QLatin1String(c.leituras));
    }
}

// A cost centre without a unit stands for the unit "00" of its power and organ.
TEST_F(MensalFrotaTest, CvcUnitOfAVehicleCostCentreWithoutUnitIsTheUnit00) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (9, 1, '01', '001', '00', '01000', 'GABINETE', 9)");
    Centro(50, nullptr, "NUL0001", "GARAGEM DO GABINETE");
    Veiculo(1, "NUL0001", QStringLiteral("VW GOL"));
    Requisicao(1, QDate(2026, 3, 5), nullptr, "S");
    Item(1, "NUL0001", "G01", "15000", "40", 50);
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"CVC"}));
    const QStringList l = Linhas("CVC0326.txt");
    ASSERT_EQ(l.size(), 3);
    // organ 01, unit 09, vehicle 1; its consumption under the same unit, which is also the unit of the
    // item's cost centre
    EXPECT_EQ(l[0].mid(0, 16), QStringLiteral("10" "01" "09" "0000000001"));
    EXPECT_EQ(l[1].mid(0, 25), QStringLiteral("11" "01" "09" "0000000001" "01" "02" "1" "01" "09"));
}

// A consolidated run whose entities both fuelled the truck in the month: one record "10" per entity's
// court code, each followed by that entity's consumption only (its organ and unit are the filter of the
// records "11"); the month's highest reading is the run's entities' whichever item gave it.
TEST_F(MensalFrotaTest, CvcOfTwoEntitiesGivesEachItsOwnVehicleRecordAndConsumption) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA', 2, 2)");
    Centro(30, "01", nullptr, "CAMARA", 2);
    Veiculo(1, "ABC1D23", QStringLiteral("CAMINHÃO BASCULANTE MB ATEGO"));
    Requisicao(1, QDate(2026, 3, 5), nullptr, "S");
    Item(1, "ABC1D23", "G01", "15000", "10", 10, "N", 1);
    Item(1, "ABC1D23", "G01", "15200", "20", 30, "N", 2);
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"CVC"}, QStringLiteral("03 - MARÇO"), QStringLiteral("1,2")));
    const QString modelo = QStringLiteral("CAMINHÃO BASCULANTE MB ATEGO");
    auto consumo = [](const char *orgao, const char *qtde, int seq) {
        return Reg({"11", QLatin1String(orgao), "01", N(1, 10), "01", "02", "1", QLatin1String(orgao), "01",
                    QLatin1String(qtde), Brancos(226), N(seq, 6)});
    };
    EXPECT_EQ(Saida("CVC0326.txt"),
              Arquivo({Cvc10("01", "01", 1, modelo, "0304", "ABC1D23", "01", "01", "000000", "015200", "0",
                             "000000", 1),
                       consumo("01", "00010", 2),
                       Cvc10("02", "01", 1, modelo, "0304", "ABC1D23", "01", "01", "000000", "015200", "0",
                             "000000", 3),
                       consumo("02", "00020", 4), Trailer(254, 5)}));
}

// The allocation of a consumption is the item's cost centre, whoever owns it: the city hall's item drawn
// on the council's cost centre 30 (unit 02) is allotted to the council's court code 2 and unit 02, while
// the vehicle and its consumption stay under the city hall and the plate's cost centre 10 (unit 01).
TEST_F(MensalFrotaTest, CvcAllotsAConsumptionToTheEntityAndUnitOfTheItemsCostCentre) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA', 2, 2)");
    Centro(30, "02", nullptr, "CAMARA", 2);
    Veiculo(1, "ABC1D23", QStringLiteral("CAMINHÃO BASCULANTE MB ATEGO"));
    Requisicao(1, QDate(2026, 3, 5), nullptr, "S");
    Item(1, "ABC1D23", "G01", "15000", "10", 30);
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"CVC"}));
    const QStringList l = Linhas("CVC0326.txt");
    ASSERT_EQ(l.size(), 3) << l.join("\n").toStdString();
    EXPECT_EQ(l[0].left(6), QStringLiteral("10" "01" "01"));
    EXPECT_EQ(l[1], Reg({"11", "01", "01", N(1, 10), "01", "02", "1", "02", "02", "00010", Brancos(226),
                         N(2, 6)}));
}

// The entity and the unit rows are found by their numbers alone, whichever client database wrote them:
// the council (entity 2) and the unit 01003 of the commitment's sheet were registered by database 2, and
// still give the vehicle, its consumption and the commitment their court codes.
TEST_F(MensalFrotaTest, CvcFindsTheEntityAndUnitRowsWhicheverDatabaseWroteThem) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (2, 2, 'CAMARA', 2, 2)");
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (3, 2, '01', '001', '03', '01003', 'GABINETE', 3)");
    Exec("UPDATE DESDIS SET CODLO = '01003' WHERE FICHA = 1");
    Centro(30, "01", nullptr, "CAMARA", 2);
    Veiculo(1, "ABC1D23", QStringLiteral("CAMINHÃO BASCULANTE MB ATEGO"));
    Requisicao(1, QDate(2026, 3, 5), nullptr, "S");
    Item(1, "ABC1D23", "G01", "15200", "20", 30, "N", 2);
    Empenho(1, 12, QDate(2026, 3, 10), "3.3.90.30.01", "500");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"CVC"}, QStringLiteral("03 - MARÇO"), QStringLiteral("1,2")));
    const QString modelo = QStringLiteral("CAMINHÃO BASCULANTE MB ATEGO");
    EXPECT_EQ(Saida("CVC0326.txt"),
              Arquivo({Cvc10("02", "01", 1, modelo, "0304", "ABC1D23", "01", "01", "000000", "015200", "0",
                             "000000", 1),
                       Reg({"11", "02", "01", N(1, 10), "01", "02", "1", "02", "01", "00020", Brancos(226),
                            N(2, 6)}),
                       Reg({"20", "0004", "01", "03", "04", "122", "2", "001", "339030", "01", "000012",
                            "10032026", Brancos(215), N(3, 6)}),
                       Trailer(254, 4)}));
}

TEST_F(MensalFrotaTest, CvcWithoutVehiclesStillListsTheFuelCommitments) {
    EmpenhosDoMes();
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"CVC"}));
    EXPECT_EQ(Saida("CVC0326.txt"),
              Arquivo({Cvc20("000007", "339030", "02", "02032026", 1),
                       Cvc20("000012", "339030", "01", "10032026", 2), Trailer(254, 3)}));
}

// The fuel commitments of records "20": positive, of the three fuel natures, dated in the month of the
// exercise, on a budget sheet (flag 'N') of the run's entity whose unit is registered.
TEST_F(MensalFrotaTest, CvcFuelCommitmentsAreTheRunsBudgetSheetsOfTheMonthOfTheExercise) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA', 2, 2)");
    const struct {
        int ficha, empresa;
        const char *extra, *codlo;
    } fichas[] = {{2, 1, "S", "01001"}, {3, 1, nullptr, "01001"}, {4, 2, "N", "01001"}, {5, 1, "N", "09999"}};
    for (const auto &f : fichas)
        Insere(QStringLiteral("DESDIS"), {{"DB", 1},
                                          {"PK_DESDIS", f.ficha},
                                          {"FICHA", f.ficha},
                                          {"EMPRESA", f.empresa},
                                          {"EXTRA", f.extra ? QVariant(f.extra) : QVariant()},
                                          {"PROGRAMA", "0004"},
                                          {"FUNCAO", "04"},
                                          {"SUBFUNCAO", "122"},
                                          {"PROJATIV", "2001"},
                                          {"CODLO", QLatin1String(f.codlo)}});
    // 28, the month's earliest, comes last: the records follow the commitments' numbers; 29 has no value
    const struct {
        int pk, ficha;
        QDate data;
        bool listado;
        const char *valor = "10";
    } casos[] = {{21, 1, QDate(2026, 3, 5), true},   {22, 2, QDate(2026, 3, 5), false},
                 {23, 3, QDate(2026, 3, 5), false},  {24, 4, QDate(2026, 3, 5), false},
                 {25, 5, QDate(2026, 3, 5), false},  {26, 1, QDate(2025, 3, 5), false},
                 {27, 1, QDate(2026, 3, 31), true},  {28, 1, QDate(2026, 3, 1), true},
                 {29, 1, QDate(2026, 3, 6), false, "0"}};
    for (const auto &c : casos) {
        Empenho(c.pk, c.pk, c.data, "3.3.90.30.01", QLatin1String(c.valor));
        Exec(QStringLiteral("UPDATE DESPES SET FICHA = %1 WHERE PKEMP = %2").arg(c.ficha).arg(c.pk));
    }
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"CVC"}));
    EXPECT_EQ(Saida("CVC0326.txt"),
              Arquivo({Cvc20("000021", "339030", "01", "05032026", 1),
                       Cvc20("000027", "339030", "01", "31032026", 2),
                       Cvc20("000028", "339030", "01", "01032026", 3), Trailer(254, 4)}));
}

// The fuel commitments are those of the natures 3.3.90.30.01, 02 and 03: one of each is listed, one of
// 3.3.90.30.04 is not.
TEST_F(MensalFrotaTest, CvcFuelCommitmentsAreThoseOfTheThreeFuelNatures) {
    Empenho(1, 31, QDate(2026, 3, 5), "3.3.90.30.01", "10");
    Empenho(2, 32, QDate(2026, 3, 5), "3.3.90.30.02", "10", "02");
    Empenho(3, 33, QDate(2026, 3, 5), "3.3.90.30.03", "10", "03");
    Empenho(4, 34, QDate(2026, 3, 5), "3.3.90.30.04", "10", "04");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"CVC"}));
    EXPECT_EQ(Saida("CVC0326.txt"),
              Arquivo({Cvc20("000031", "339030", "01", "05032026", 1),
                       Cvc20("000032", "339030", "02", "05032026", 2),
                       Cvc20("000033", "339030", "03", "05032026", 3), Trailer(254, 4)}));
}

// The stock of the city hall: gasoline, diesel (issued more than it received), ethanol, a lubricant,
// and paper (not reported); a requisition of another entity or of April is not in it.
TEST_F(MensalFrotaTest, EclReportsTheStockOfEachKindAndTheFuelCommitments) {
    Centro(5, "01", nullptr, "ALMOXARIFADO");    // first by code, but without a plate
    Centro(30, nullptr, "XYZ9A99", "OFICINA");   // no unit: L.ECL.0001
    Centro(40, "09", nullptr, "POSTO DE SAUDE"); // unit not registered: L.ECL.0001
    // first by code with a plate, but of another entity: the records keep the unit of the entity's own
    Centro(3, "02", "FUN2B34", "GARAGEM DO FUNDO", 2);
    Requisicao(10, QDate(2026, 1, 15), "S", nullptr);
    Requisicao(11, QDate(2026, 2, 10), nullptr, "S");
    Requisicao(12, QDate(2026, 3, 2), "S", nullptr);
    Requisicao(13, QDate(2026, 3, 20), nullptr, "S");
    Requisicao(14, QDate(2026, 4, 2), "S", nullptr);
    Item(10, QVariant(), "G01", "", "1000");
    Item(10, QVariant(), "D01", "", "500");
    Item(10, QVariant(), "L01", "", "10");
    Item(10, QVariant(), "P01", "", "70");
    Item(11, "ABC1D23", "G01", "", "300.4");
    Item(12, QVariant(), "G01", "", "200");
    Item(12, QVariant(), "E01", "", "80");
    Item(13, "ABC1D23", "G01", "", "150.3");
    Item(13, "ABC1D23", "D01", "", "600");
    Item(14, QVariant(), "G01", "", "999");              // April
    Item(12, QVariant(), "G01", "", "5000", 10, "N", 2); // another entity
    EmpenhosDoMes();
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"ECL"}));
    auto ecl = [](const char *subtipo, const char *tipo, const char *ini, const char *ent, const char *sai,
                  const char *fim, int seq) {
        return Reg({"10", "01", "01", QLatin1String(tipo), QLatin1String(subtipo), QLatin1String(ini),
                    QLatin1String(ent), Zeros(10), QLatin1String(sai), Zeros(10), QLatin1String(fim),
                    N(seq, 6)});
    };
    // gasoline: 1000 - 300.4 = 699.6 gives 700 at the start, 200 in, 150.3 out, 749.3 gives 749 at the
    // end; diesel ends at 500 - 600 = -100, written without its sign
    EXPECT_EQ(Saida("ECL0326.txt"),
              Arquivo({ecl("01", "01", "0000000000", "0000000080", "0000000000", "0000000080", 1),
                       ecl("02", "01", "0000000700", "0000000200", "0000000150", "0000000749", 2),
                       ecl("04", "01", "0000000500", "0000000000", "0000000600", "0000000100", 3),
                       ecl("01", "02", "0000000010", "0000000000", "0000000000", "0000000010", 4),
                       Ecl20("000007", "33903099", "02032026", 5), Ecl20("000012", "33903001", "10032026", 6),
                       Trailer(68, 7)}));
    for (const QString &l : Linhas("ECL0326.txt"))
        EXPECT_EQ(l.size(), 76);
    const QString problema = QStringLiteral("Poder/Orgão/Unidade no Centro de Custo do Compras é Inválido");
    const QString solucao = QStringLiteral("Entre no Módulo Compras, Clique no menu 05. Cadastros > 05.05 "
                                           "Cadastro de Centro de Custo e informe.  Entidade: 1 - Cód. ");
    EXPECT_EQ(
        Log(*g, true),
        QStringList({"L.ECL.0001|E|ECL0326.txt|1|" + problema + u'|' + solucao + "30 - OFICINA",
                     "L.ECL.0001|E|ECL0326.txt|1|" + problema + u'|' + solucao + "40 - POSTO DE SAUDE",
                     QStringLiteral("NEG.ECL|E|ECL0326.txt|3|Arquivo ECL0326.txt, linha 3, tipo 01, subtipo "
                                    "04: quantidade negativa em QTDEFINAL (-100), gravada sem o sinal. "
                                    "Produtos: D01 - ÓLEO DIESEL S10.|Entre no Módulo Compras e corrija "
                                    "as entradas e saídas dos produtos no estoque, depois gere o arquivo "
                                    "novamente.")}));
}

// A cost centre whose plate is blank has no vehicle plate: the records take the unit of the first cost
// centre with a plate (the garage's 01), not that of the blank one before it by code.
TEST_F(MensalFrotaTest, EclUnitIsThatOfTheFirstCostCentreWithAPlateNotABlankOne) {
    Centro(4, "02", "   ", "DEPOSITO");
    Requisicao(10, QDate(2026, 3, 2), "S", nullptr);
    Item(10, QVariant(), "G01", "", "100");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"ECL"}));
    EXPECT_EQ(Saida("ECL0326.txt"),
              Arquivo({Reg({"10", "01", "01", "01", "02", Zeros(10), "0000000100", Zeros(10), Zeros(10),
                            Zeros(10), "0000000100", N(1, 6)}),
                       Trailer(68, 2)}));
}

TEST_F(MensalFrotaTest, EclWithoutStockHoldsTheTrailerAloneAfterItsCostCentreCheck) {
    Centro(30, nullptr, nullptr, nullptr);
    EmpenhosDoMes();
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"ECL"}));
    EXPECT_EQ(Saida("ECL0326.txt"), Arquivo({Trailer(68, 1)}));
    EXPECT_EQ(Log(*g), QStringList({"L.ECL.0001|E|ECL0326.txt|1|Poder/Orgão/Unidade no Centro de Custo do "
                                    "Compras é Inválido"}));
}

// The stock rebuilt month by month from the purchasing module's balance, in whole units.
TEST_F(MensalFrotaTest, EclMonthByMonthOpensWithThePreviousMonthsComputedStock) {
    Requisicao(10, QDate(2026, 1, 15), "S", nullptr);
    Requisicao(11, QDate(2026, 2, 10), nullptr, "S");
    Requisicao(12, QDate(2026, 3, 2), "S", nullptr);
    Requisicao(13, QDate(2026, 3, 20), nullptr, "S");
    Item(10, QVariant(), "G01", "", "1000");
    Item(10, QVariant(), "D01", "", "500");
    Item(11, "ABC1D23", "G01", "", "300.4");
    Item(12, QVariant(), "G01", "", "200");
    Item(13, "ABC1D23", "G01", "", "150.3");
    Item(13, "ABC1D23", "D01", "", "600");
    // bought in May only: a kind the year's balance knows, with nothing up to March
    Requisicao(14, QDate(2026, 5, 2), "S", nullptr);
    Item(14, QVariant(), "L01", "", "10");
    TOpcoesECL o;
    o.EstoqueMesAMes = true;
    o.CentroNaSolucao = false;
    Centro(30, nullptr, "XYZ9A99", "OFICINA"); // no unit
    auto g = NovoMensal();
    g->RegistraEscritor(TiposGeracao::Mensal, "ECL", [&](const QString &mes) { GeraMensalECL(*g, mes, o); });
    ASSERT_TRUE(GeraMensal(*g, {"ECL"}));
    auto ecl = [](const char *tipo, const char *subtipo, qint64 ini, qint64 ent, qint64 sai, qint64 fim,
                  int seq) {
        return Reg({"10", "01", "01", QLatin1String(tipo), QLatin1String(subtipo), N(ini, 10), N(ent, 10),
                    Zeros(10), N(sai, 10), Zeros(10), N(fim, 10), N(seq, 6)});
    };
    // gasoline: February closes at 1000 - 300 = 700, March opens there, takes 200 in and 150 out
    // (150.3) and closes at 750; diesel closes at 500 - 600, written without its sign
    EXPECT_EQ(Linhas("ECL0326.txt"), QStringList({ecl("01", "02", 700, 200, 150, 750, 1),
                                                  ecl("01", "04", 500, 0, 600, 100, 2),
                                                  ecl("02", "01", 0, 0, 0, 0, 3), Trailer(68, 4)}));
    EXPECT_EQ(Log(*g, true),
              QStringList({"L.ECL.0001|E|ECL0326.txt|1|Poder/Orgão/Unidade no Centro de Custo do Compras é "
                           "Inválido|Entre no Módulo Compras, Clique no menu 05. Cadastros > 05.05 Cadastro de "
                           "Centro de Custo e informe.",
                           "NEG.ECL|E|ECL0326.txt|2|Arquivo ECL0326.txt, linha 2, tipo 01, subtipo 04: "
                           "quantidade negativa em QTDEFINAL (-100), gravada sem o sinal.|Entre no Módulo "
                           "Compras e corrija as entradas e saídas dos produtos no estoque, depois gere o "
                           "arquivo novamente."}));
}

TEST_F(MensalFrotaTest, EclMonthByMonthEndsDecemberAtTheBalancesYearEndStock) {
    // November and December's fractions round away in each month's figures; December's closing stock is
    // the balance's: 0.4 + 0.4 gives 1 more in (gasoline), 1.6 - 0.4 one more out (diesel)
    Requisicao(1, QDate(2026, 11, 10), "S", nullptr);
    Requisicao(2, QDate(2026, 12, 10), "S", nullptr);
    Requisicao(3, QDate(2026, 12, 11), nullptr, "S");
    Item(1, QVariant(), "G01", "", "0.4");
    Item(2, QVariant(), "G01", "", "0.4");
    Item(1, QVariant(), "D01", "", "1.6");
    Item(3, QVariant(), "D01", "", "0.4");
    TOpcoesECL o;
    o.EstoqueMesAMes = true;
    auto g = NovoMensal();
    g->RegistraEscritor(TiposGeracao::Mensal, "ECL", [&](const QString &mes) { GeraMensalECL(*g, mes, o); });
    ASSERT_TRUE(GeraMensal(*g, {"ECL"}, QStringLiteral("12 - DEZEMBRO")));
    EXPECT_EQ(Linhas("ECL1226.txt"),
              QStringList({Reg({"10", "01", "01", "01", "02", N(0, 10), N(1, 10), Zeros(10), N(0, 10),
                                Zeros(10), N(1, 10), "000001"}),
                           Reg({"10", "01", "01", "01", "04", N(2, 10), N(0, 10), Zeros(10), N(1, 10),
                                Zeros(10), N(1, 10), "000002"}),
                           Trailer(68, 3)}));
}

TEST_F(MensalFrotaTest, EclMonthByMonthWithoutAVehicleCostCentreHasZeroStock) {
    Exec("UPDATE CENTROCUSTO SET PLACA = NULL");
    Requisicao(10, QDate(2026, 1, 15), "S", nullptr);
    Item(10, QVariant(), "G01", "", "1000");
    TOpcoesECL o;
    o.EstoqueMesAMes = true;
    auto g = NovoMensal();
    g->RegistraEscritor(TiposGeracao::Mensal, "ECL", [&](const QString &mes) { GeraMensalECL(*g, mes, o); });
    ASSERT_TRUE(GeraMensal(*g, {"ECL"}));
    EXPECT_EQ(Linhas("ECL0326.txt"),
              QStringList({Reg({"10", "01", "00", "01", "02", Zeros(10), Zeros(10), Zeros(10), Zeros(10),
                                Zeros(10), Zeros(10), "000001"}),
                           Trailer(68, 2)}));
}

TEST_F(MensalFrotaTest, CvcOverflowRowsSpellTheMileageAsTheYearDoes) {
    Veiculo(5, "KMX0001", QStringLiteral("TRATOR AGRÍCOLA"));
    Exec("UPDATE VEICULO SET KMATUAL = 1234999 WHERE SEQUENCIA = 5");
    Requisicao(1, QDate(2026, 3, 6), nullptr, "S");
    Item(1, "KMX0001", "D01", "", "12");
    TOpcoesCVC o;
    o.NomeQuilometragem = QStringLiteral("Kilometragem");
    auto g = NovoMensal();
    g->RegistraEscritor(TiposGeracao::Mensal, "CVC", [&](const QString &mes) { GeraMensalCVC(*g, mes, o); });
    ASSERT_TRUE(GeraMensal(*g, {"CVC"}));
    const QStringList log = Log(*g, true);
    ASSERT_EQ(log.size(), 1) << log.join("\n").toStdString();
    EXPECT_TRUE(log[0].startsWith(QStringLiteral("L.CVC.0015|E|CVC0326.txt|1|")));
    EXPECT_TRUE(log[0].contains(QStringLiteral("Relatórios > Frota > Inconsistência de Kilometragem e")));
    EXPECT_EQ(g->GetDataSourceLog()->FieldByName("descricao").AsString(), "Estouro de Kilometragem");
}

// ---- the tables, evaluated by the database engine as the writers' queries do

class TabelasFrotaTest : public MensalTestBase {};

TEST_F(TabelasFrotaTest, VehicleTypeByTheFirstMatchingRowOfTheTable) {
    const struct {
        const char *titulo, *descricao, *esperado;
    } casos[] = {
        {"Aeronaves", nullptr, "0101"},
        {"Embarcações", nullptr, "0201"},
        {"Veículos de tração mecânica", "ônibus", "0301"}, // the title's row 3 before row 4
        {"MÁQUINAS DE TRAÇÃO MECÂNICA", nullptr, "0401"},
        {"Máquinas e equipamentos", "aeronaves agrícolas", "0101"},
        {nullptr, "Embarcações de apoio", "0201"},
        {nullptr, "Veículo de passeio", "0301"},
        {nullptr, "UTILITÁRIO", "0302"},
        {nullptr, "camionete cabine dupla", "0302"},
        {nullptr, "ÔNIBUS ESCOLAR", "0303"},
        {nullptr, "Caminhão basculante", "0304"},
        {nullptr, "motocicleta", "0305"},
        {nullptr, "Caravana", "0306"}, // "van" inside another word
        {nullptr, "trator de esteira", "0401"},
        {nullptr, "Trator de pneu", "0402"},
        {nullptr, "motoniveladora", "0403"},
        {nullptr, "pá-carregadeira", "0404"},
        {nullptr, "retro escavadeira", "0405"},
        {nullptr, "mini-carregadeira", "0406"},
        {nullptr, "escavadeira hidráulica", "0407"},
        {nullptr, "empilhadeira", "0408"},
        {nullptr, "compactador de mão", "0409"}, // row 22 before row 30
        {nullptr, "Máquina de corte de asfalto", "0410"},
        {nullptr, "corte de asfalto", "0410"},
        {nullptr, "gerador de energia", "9901"},
        {nullptr, "motobomba", "9902"},
        {nullptr, "roçadeira costal", "9903"},
        {nullptr, "motossera", "9904"},
        {nullptr, "pulverizador", "9905"},
        {nullptr, "oficina móvel", "9907"},
        {nullptr, "motor de popa", "9908"},
        {nullptr, "bicicleta", "0301"},
        {nullptr, nullptr, "0301"},
    };
    const QString sql = QStringLiteral("SELECT %1 FROM RDB$DATABASE")
                            .arg(SqlTipoVeiculo(QStringLiteral("CAST(:T AS VARCHAR(250))"),
                                                QStringLiteral("CAST(:D AS VARCHAR(60))")));
    for (const auto &c : casos)
        EXPECT_EQ(conn->ExecSQLScalar(
                          sql, {{"T", c.titulo ? QVariant(QString::fromUtf8(c.titulo)) : QVariant()},
                                {"D", c.descricao ? QVariant(QString::fromUtf8(c.descricao)) : QVariant()}})
                      .toString(),
                  QLatin1String(c.esperado))
            << (c.titulo ? c.titulo : "-") << " / " << (c.descricao ? c.descricao : "-");
}

TEST_F(TabelasFrotaTest, FuelKindByTheFirstMatchingRowOfTheTable) {
    const struct {
        const char *tipopro, *tipocomb, *descricao, *esperado;
    } casos[] = {
        {"C", "A", "Etanol", "01"},
        {"C", "A", "graxa", "01"},
        {"C", "G", "GASOLINA ADITIVADA", "02"},
        {"C", nullptr, "GÁS NATURAL VEICULAR", "03"},
        {"C", "D", "gás liquefeito", "03"}, // the description's row 4 before the letter's row 5
        {"C", "D", "ÓLEO DIESEL S10", "04"},
        {"C", nullptr, "Querosene de aviação", "05"},
        {"C", nullptr, "Etanol", nullptr},
        {"L", nullptr, "ÓLEO LUBRIFICANTE 20W50", "01"},
        {"L", nullptr, "óleo hidráulico", "01"},
        {"L", nullptr, "fluido lubrificante", "01"},
        {"L", nullptr, "GRAXA AZUL", "02"},
        {"L", "A", "aditivo de radiador", nullptr}, // the letters are fuels' only
        {nullptr, "G", "gasolina", nullptr},
    };
    const QString sql =
        QStringLiteral(
            "SELECT %1 FROM (SELECT CAST(:P AS CHAR(1)) AS TIPOPRO, CAST(:C AS VARCHAR(2)) AS TIPOCOMB, "
            "CAST(:D AS VARCHAR(250)) AS DISC1 FROM RDB$DATABASE) PP")
            .arg(SqlTipoCombustivel(QStringLiteral("PP")));
    auto v = [](const char *s) { return s ? QVariant(QString::fromUtf8(s)) : QVariant(); };
    for (const auto &c : casos) {
        const QVariant r =
            conn->ExecSQLScalar(sql, {{"P", v(c.tipopro)}, {"C", v(c.tipocomb)}, {"D", v(c.descricao)}});
        if (c.esperado)
            EXPECT_EQ(r.toString(), QLatin1String(c.esperado)) << c.descricao;
        else
            EXPECT_TRUE(r.isNull()) << c.descricao << ": " << r.toString().toStdString();
    }
}

TEST(SituacaoVeiculo, BondOfTheVehicle) {
    const struct {
        const char *vinculo, *esperado;
    } casos[] = {{"PRÓPRIO", "01"},         {" CEDIDO ", "03"}, {"LOCADO", "02"},
                 {"OUTROS VINCULOS", "01"}, {"", "01"},         {"cedido", "01"}};
    for (const auto &c : casos)
        EXPECT_EQ(SituacaoVeiculo(QString::fromUtf8(c.vinculo)), QLatin1String(c.esperado)) << c.vinculo;
}

TEST(LeiturasHodometro, ReadingsRoundedCutAndTheTurnOfTheOdometer) {
    const struct {
        double inicial, final_;
        const char *virou;
        const char *ini, *fim, *antes;
        bool virouEsperado, excedeIni, excedeFim;
    } casos[] = {
        {15000.4, 15600.6, "N", "15000", "15601", "0", false, false, false},
        {999999.4, 999999.4, "", "999999", "999999", "0", false, false, false},
        {1234567, 50, "N", "123456", "50", "0", false, true, false},
        {1, 9999999.6, "N", "1", "100000", "0", false, false, true}, // 10,000,000 keeps its first six
        {998000, 1200, "S", "0", "1200", "998000", true, false, false},
        {1234567.4, 1, " S ", "0", "1", "1234567", true, false, false}, // no L row when turned
        {0, 0, "s", "0", "0", "0", false, false, false},
    };
    for (const auto &c : casos) {
        const TLeiturasHodometro l = LeiturasHodometro(c.inicial, c.final_, QLatin1String(c.virou));
        SCOPED_TRACE(std::to_string(c.inicial) + " / " + std::to_string(c.final_) + " / " + c.virou);
        EXPECT_EQ(l.Inicial, QLatin1String(c.ini));
        EXPECT_EQ(l.Final, QLatin1String(c.fim));
        EXPECT_EQ(l.AntesDaVirada, QLatin1String(c.antes));
        EXPECT_EQ(l.Virou, c.virouEsperado);
        EXPECT_EQ(l.InicialExcede, c.excedeIni);
        EXPECT_EQ(l.FinalExcede, c.excedeFim);
    }
}

} // namespace
