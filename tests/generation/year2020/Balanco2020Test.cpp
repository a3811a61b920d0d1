// The 2020 balance files on small fixtures, byte for byte from the 2020 rules: ORGAO's entities and
// types, AFR's entries of extra-budget sheets, PFD per account, APC from the journal, PPD's type, REP from the net-worth accounts, BLP over the journal alone
// with its opening pairs kept in memory, DDA and an empty APB; where a rule differs from 2022, the same
// rows under the 2022 rules beside it.
#include "generation/year2020/Balanco2020Fixture.h"

#include "generation/writers/BalancoComum.h"
#include "generation/year2020/Balanco2020.h"

#include "foundation/db/FDConnection.h"

#include <QDir>
#include <QFileInfo>

namespace {

class Balanco2020Test : public Balanco2020TestBase {};

// ---- trailer-only and empty files

TEST_F(Balanco2020Test, DdaAndAnEmptyApbAreTheirTrailers) {
    Lanc(1, "111110100", 5, "2020-03-01", "10.00", "0");
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"DDA", "APB"}));
    const QByteArray dda = "99" + QByteArray(504, ' ') + "000001\r\n";
    EXPECT_EQ(dda.size(), 512 + 2);
    EXPECT_EQ(Saida("DDA2020.txt"), dda);
    // APB's sequence has ten digits
    const QByteArray apb = "99" + QByteArray(346, ' ') + "0000000001\r\n";
    EXPECT_EQ(apb.size(), 358 + 2);
    EXPECT_EQ(Saida("APB2020.txt"), apb);
}

TEST_F(Balanco2020Test, ApbWritesTheAssetsInTheOrderOfTheirColumns) {
    ConfereApbNaOrdemDasColunas([this] { return Novo2020(); }, 2020);
}

TEST_F(Balanco2020Test, AfrWritesTheAccountsInTheOrderOfTheJournalsGrouping) {
    ConfereAfrNaOrdemDasContas([this] { return Novo2020(); }, 2020, true);
}

// Entries under the codes "5", "869" and "20" of group 1: the sources of AFR and of PFD come as their
// grouping sorts the codes, as texts with 869 in its own place: "20", "5", "869".
TEST_F(Balanco2020Test, AfrAndPfdWriteTheSourcesOfAnAccountByTheirCodesAsTexts) {
    ConfereFontesAfrNaOrdem([this] { return Novo2020(); }, 2020, {"120100", "105100", "100100"}, true);
    ConfereFontesPfdNaOrdem([this] { return Novo2020(); }, 2020, {"120100", "105100", "100100"});
}

TEST_F(Balanco2020Test, IdeWithoutACityHallHasNoLine) {
    Exec("UPDATE TABEMPRESA SET TIPO = 3 WHERE TIPO = 1");
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"IDE"}));
    EXPECT_EQ(Saida("IDE.txt"), QByteArray());
}

// ---- ORGAO

TEST_F(Balanco2020Test, OrgaoListsEveryEntityAndAnUnmappedTypeIsZero) {
    // an autarchy of a type the court table lacks, extinct since 2010, with a unit in use
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO, COD_UNID, CGC, DATA_EXT) VALUES (1, 3, "
         "'AUTARQUIA', 3, 99, 1, '12345678000199', '2010-06-30')");
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"ORGAO"}));
    const QStringList l = Linhas("ORGAO.txt");
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[0].mid(0, 4) + l[0].mid(54, 2), "100101");
    EXPECT_EQ(l[1].mid(0, 4) + l[1].mid(54, 2), "100202");
    EXPECT_EQ(l[2], Reg({"10", "03", S("AUTARQUIA", 50), "00", "12345678000199", Brancos(50), Brancos(20),
                         "00000000", "000003"}));
    EXPECT_EQ(l[3], "99" + Brancos(146) + "000004");
    ConfereLarguras("ORGAO.txt", 154);
    // 2022 leaves the extinct entity out
    auto g2022 = Novo2022Em2020();
    ASSERT_TRUE(Roda(*g2022, {"ORGAO"}));
    EXPECT_EQ(Linhas("ORGAO.txt").size(), 3);
}

// An entity of a type the court table does not map is written with type "00", also when a unit it
// uses has a court type.
TEST_F(Balanco2020Test, OrgaoAnUnmappedTypeIsZeroWhateverItsUnitsType) {
    Exec("UPDATE TABEMPRESA SET TIPO = 3 WHERE EMPRESA = 1");
    Exec("UPDATE TABUNIDADE SET CODTCE = '7' WHERE PK_TABUNIDADE = 1");
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"ORGAO"}));
    const QStringList l = Linhas("ORGAO.txt");
    ASSERT_FALSE(l.isEmpty());
    EXPECT_EQ(l[0].mid(0, 4) + l[0].mid(54, 2), "100100") << l[0].toStdString();
}

// A transfer between organs (an entry of event 3.R.056 on a "35" account naming its receiving organ) is
// no realisable asset: the file holds the "113" account alone, under the entity's own organ.
TEST_F(Balanco2020Test, AfrWritesNoTransferUnderItsReceivingOrgan) {
    Conta("113110101", "CREDITOS", "F");
    Conta("351200000", "REPASSE CONCEDIDO", "F");
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA) VALUES (1, 7, 1, 7)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (1, 7, 7, 1, 'S', 7)");
    Lanc(1, "113110101", 4, "2020-03-01", "70.00", "0");
    Lanc(1, "351200000", 5, "2020-06-15", "250.00", "0");
    Exec(QStringLiteral("UPDATE CONDIA_TCE SET EVENTO = '3.R.056', ORGAORECEBEDOR = '2' WHERE PK_CONDIA_TCE = %1")
             .arg(m_pk));
    Exec("UPDATE CONDIA_TCE SET FICHA_DES = 7 WHERE PK_CONDIA_TCE > 1");
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"AFR"}, QStringLiteral("1, 2")));
    QStringList inicio;
    for (const QString &x : Linhas("AFR2020.txt"))
        inicio << x.left(4);
    EXPECT_EQ(inicio, (QStringList{"1001", "1101", "99  "}));
}

// ---- PFR

TEST_F(Balanco2020Test, PfrANullInitialAmountTakesTheAmountPayableOnTheFirstDay) {
    Credor();
    // carried over from 2019 without its initial amount: 500,00, of which 200,00 settled and paid in June
    RestoAPagarDoAno(20, 1, "500.00", "200.00", 2020);
    for (const bool comLista : {true, false}) {
        SCOPED_TRACE(comLista ? "file list" : "no list");
        auto g = Novo2020();
        ASSERT_TRUE(Roda(*g, comLista ? QStringList{"PFR"} : QStringList{}));
        const QStringList l = Linhas("PFR2020.txt");
        ASSERT_EQ(l.size(), 2);
        // the initial amount, then the balances before: nothing processed, 500,00 not processed
        EXPECT_EQ(l[0].mid(114, 39), V("500,00") + V("0,00") + V("500,00"));
        // paid 200,00 of the part not processed; at the end 300,00 not processed
        EXPECT_EQ(l[0].mid(192, 13), V("200,00"));
        EXPECT_EQ(l[0].mid(285, 26), V("0,00") + V("300,00"));
        EXPECT_EQ(l[1], "99" + Brancos(309) + "000002");
    }
}

// The allocation code of the 2001 classification is read from nothing: its 21 places are always zeros,
// and the 2002 classification's code follows from the 26th character.
TEST_F(Balanco2020Test, PfrTheAllocationOfThePlan2001IsAlwaysZeros) {
    Credor();
    RestoAPagarDoAno(20, 1, "500.00", "200.00", 2020);
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"PFR"}));
    const QStringList l = Linhas("PFR2020.txt");
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].left(2), "10");
    EXPECT_EQ(l[0].mid(4, 21), Zeros(21));
    EXPECT_NE(l[0].mid(25, 23), Zeros(23)) << l[0].toStdString();
}

// A commitment of the exercise whose annulled amount is not filled has annulled nothing: its initial
// value is its whole amount (not a blank amount written as zero).
TEST_F(Balanco2020Test, PfrACommitmentOfTheYearWithoutAnnulledAmountKeepsItsWholeAmount) {
    Credor();
    Exec("UPDATE DESDIS SET CODLO = '01001', CFPRO = '04.122.0002.2001', EXTRA = 'N' WHERE PK_DESDIS = 1");
    for (const char *anula : {"NULL", "0"}) {
        SCOPED_TRACE(anula);
        Exec("DELETE FROM DESPES");
        Exec(QStringLiteral("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FK_DESDIS, FICHA, NEMPG, DATAE, VADEM, ANULA, "
                            "CATEC, CODIF) VALUES (1, 10, 10, 1, 1, 55, '2020-03-10', 1000.00, %1, '3.3.90.39.00', 1)")
                 .arg(QLatin1String(anula)));
        auto g = Novo2020();
        ASSERT_TRUE(Roda(*g, {"PFR"}));
        const QStringList l = Linhas("PFR2020.txt");
        ASSERT_EQ(l.size(), 2);
        EXPECT_EQ(l[0].mid(48, 6), "000055");
        // the initial value, nothing before the year, the whole amount inscribed as not processed
        EXPECT_EQ(l[0].mid(114, 65), V("1000,00") + V("0,00") + V("0,00") + V("0,00") + V("1000,00"));
    }
}

// The records come as the union of both parts sorts them, by organ, allocation code and number before
// the date: commitment 5 of June before commitment 9 of March.
TEST_F(Balanco2020Test, PfrWritesTheCommitmentsInTheOrderOfTheUnionByNumberBeforeDate) {
    Credor();
    Exec("UPDATE DESDIS SET CODLO = '01001', CFPRO = '04.122.0002.2001', EXTRA = 'N' WHERE PK_DESDIS = 1");
    Exec("DELETE FROM DESPES");
    const struct {
        int pk, numero;
        const char *data;
    } empenhos[] = {{10, 9, "2020-03-10"}, {11, 5, "2020-06-10"}};
    for (const auto &e : empenhos)
        Exec(QStringLiteral("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FK_DESDIS, FICHA, NEMPG, DATAE, VADEM, ANULA, "
                            "CATEC, CODIF) VALUES (1, %1, %1, 1, 1, %2, '%3', 1000.00, 0, '3.3.90.39.00', 1)")
                 .arg(e.pk)
                 .arg(e.numero)
                 .arg(QLatin1String(e.data)));
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"PFR"}));
    QStringList numeros;
    for (const QString &l : Linhas("PFR2020.txt"))
        if (l.startsWith(QLatin1String("10")))
            numeros << l.mid(48, 6);
    EXPECT_EQ(numeros, (QStringList{"000005", "000009"}));
}

// The unit's court code in the allocation code is left-padded with zeros to two characters and cut to
// them: a unit of court code 123 is "12".
TEST_F(Balanco2020Test, PfrTheUnitOfTheAllocationCodeIsPaddedOrCutToTwoCharacters) {
    Credor();
    Exec("UPDATE DESDIS SET CODLO = '01001', CFPRO = '04.122.0002.2001', EXTRA = 'N' WHERE PK_DESDIS = 1");
    Exec("DELETE FROM DESPES");
    Exec("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FK_DESDIS, FICHA, NEMPG, DATAE, VADEM, ANULA, CATEC, CODIF) "
         "VALUES (1, 10, 10, 1, 1, 55, '2020-03-10', 1000.00, 0, '3.3.90.39.00', 1)");
    for (const auto &[codigo, unidade] : {std::pair{"123", "12"}, std::pair{"5", "05"}}) {
        SCOPED_TRACE(codigo);
        Exec(QStringLiteral("UPDATE TABUNIDADE SET CODAUDESP = %1 WHERE CODLO = '01001'").arg(QLatin1String(codigo)));
        auto g = Novo2020();
        ASSERT_TRUE(Roda(*g, {"PFR"}));
        const QStringList l = Linhas("PFR2020.txt");
        ASSERT_EQ(l.size(), 2);
        // program, unit, function, sub-function, action and the element without its points
        EXPECT_EQ(l[0].mid(25, 23), QStringLiteral("0002") + QLatin1String(unidade) + "04" + "122" + "2001" + "33903900")
            << l[0].toStdString();
    }
}

// The allocation's unit is found by its code alone, whichever database wrote its row: the unit that
// database 2 registered still gives the allocation code its court unit.
TEST_F(Balanco2020Test, PfrFindsTheUnitWhicheverDatabaseWroteItsRow) {
    Credor();
    Exec("UPDATE DESDIS SET CODLO = '01001', CFPRO = '04.122.0002.2001', EXTRA = 'N' WHERE PK_DESDIS = 1");
    Exec("DELETE FROM DESPES");
    Exec("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FK_DESDIS, FICHA, NEMPG, DATAE, VADEM, ANULA, CATEC, CODIF) "
         "VALUES (1, 10, 10, 1, 1, 55, '2020-03-10', 1000.00, 0, '3.3.90.39.00', 1)");
    Exec("UPDATE TABUNIDADE SET DB = 2, CODAUDESP = 7 WHERE CODLO = '01001'");
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"PFR"}));
    const QStringList l = Linhas("PFR2020.txt");
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].mid(25, 23), QStringLiteral("0002") + "07" + "04" + "122" + "2001" + "33903900")
        << l[0].toStdString();
}

// The balances at the end of the exercise are the commitment's processed and unprocessed parts, whatever
// its sheet's kind: 500,00 carried over on an unprocessed sheet, 200,00 of it settled in June and not
// paid, ends with 200,00 processed and 300,00 not processed.
TEST_F(Balanco2020Test, PfrEndBalancesAreTheProcessedAndUnprocessedPartsWhateverTheSheet) {
    Credor();
    RestoAPagarDoAno(20, 1, "500.00", "200.00", 2020);
    Exec("DELETE FROM DESSUB");
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"PFR"}));
    const QStringList l = Linhas("PFR2020.txt");
    ASSERT_EQ(l.size(), 2);
    // nothing paid
    EXPECT_EQ(l[0].mid(179, 26), V("0,00") + V("0,00"));
    EXPECT_EQ(l[0].mid(285, 26), V("200,00") + V("300,00"));
}

// A commitment of the year whose allocation's unit is not registered is written all the same, and its
// unit (without a court code) is no finding.
TEST_F(Balanco2020Test, PfrACommitmentOfAnUnregisteredUnitIsWrittenWithoutFinding) {
    Credor();
    Exec("DELETE FROM DESPES");
    Exec("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FK_DESDIS, FICHA, NEMPG, DATAE, VADEM, ANULA, CATEC, CODIF) "
         "VALUES (1, 10, 10, 1, 1, 55, '2020-03-10', 1000.00, 0, '3.3.90.39.00', 1)");
    Exec("UPDATE DESDIS SET CODLO = '09999', CFPRO = '04.122.0002.2001', EXTRA = 'N' WHERE PK_DESDIS = 1");
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"PFR"})) << Log(*g).join(u'\n').toStdString();
    const QStringList l = Linhas("PFR2020.txt");
    ASSERT_EQ(l.size(), 2) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[0].mid(48, 6), "000055");
    EXPECT_EQ(l[0].mid(114, 65), V("1000,00") + V("0,00") + V("0,00") + V("0,00") + V("1000,00"));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join(u'\n').toStdString();
}

// A carried-over commitment counts whether or not its remainder year is filled: 500,00 carried over
// without that year, 200,00 of it paid in June, is a record with 500,00 before and 300,00 at the end.
TEST_F(Balanco2020Test, PfrACarriedOverCommitmentWithoutRemainderYearCounts) {
    Credor();
    RestoAPagarDoAno(20, 1, "500.00", "200.00", 2020);
    Exec("UPDATE DESPES SET ANO_RESTO = NULL WHERE PK_DESPES = 20");
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"PFR"}));
    const QStringList l = Linhas("PFR2020.txt");
    ASSERT_EQ(l.size(), 2) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[0].mid(114, 39), V("500,00") + V("0,00") + V("500,00"));
    EXPECT_EQ(l[0].mid(192, 13), V("200,00"));
    EXPECT_EQ(l[0].mid(285, 26), V("0,00") + V("300,00"));
}

// The remainder year tells no carried-over commitment apart: commitment 77 carried over as a row of 2019
// (500,00, 200,00 paid in June) and a row without year (300,00, 100,00 paid), and cancelled by 50,00 in a
// row of 2018 of its own number, allocation and creditor, is one record: 800,00 before, 300,00 paid and
// 50,00 cancelled, all unprocessed.
TEST_F(Balanco2020Test, PfrCountsTheRowsAndCancellationsOfACommitmentWhateverTheirRemainderYears) {
    Credor();
    RestoAPagarDoAno(20, 1, "500.00", "200.00", 2020);
    RestoAPagarDoAno(21, 1, "300.00", "100.00", 2020);
    Exec("UPDATE DESPES SET ANO_RESTO = NULL WHERE PK_DESPES = 21");
    Exec("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FK_DESDIS, FK_DESFOR, FICHA, NEMPG, DATAE, VADEM, CATEC_ANT, "
         "CFPRO_ANT, CODLO_ANT, ANO_RESTO, CODIF) VALUES (1, 22, 22, 20, 1, 20, 77, '2020-08-01', -50.00, "
         "'3.2.90.21.00', '04.122.0002.2001', '01001', '2018', 1)");
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"PFR"}));
    const QStringList l = Linhas("PFR2020.txt");
    ASSERT_EQ(l.size(), 2) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[0].mid(48, 6), "000077");
    EXPECT_EQ(l[0].mid(114, 39), V("800,00") + V("0,00") + V("800,00")) << l[0].toStdString();
    EXPECT_EQ(l[0].mid(179, 52), V("0,00") + V("300,00") + V("0,00") + V("50,00")) << l[0].toStdString();
}

// A carried-over commitment is found by its sheet number and creditor code, its year's values by the
// commitments of its court organ.
TEST_F(Balanco2020Test, PfrFindsTheCommitmentByItsCodesAndSumsTheCommitmentsOfItsCourtOrgan) {
    ConferePfrDoOrgao([this] { return Novo2020(); }, 2020);
}

// ---- APB, ROP, PFD, BAC

TEST_F(Balanco2020Test, ApbMovableTypeAndFuelByAccountAndVehicle) {
    // account, vehicle's fuel (none: no vehicle), movable type and fuel written
    const struct {
        const char *conta, *combustivel, *esperado;
    } casos[] = {{"123110505", "G", "0102"}, {"123110506", "D", "0203"}, {"123110501", "A", "0301"},
                 {"123110599", nullptr, "0404"}, {"123110101", "G", "0500"}};
    int codigo = 900;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.conta);
        ++codigo;
        Exec("DELETE FROM PT_MOVBEM");
        Exec("DELETE FROM PT_CADPAT");
        Exec("DELETE FROM VEICULO");
        Bem(codigo, 1, c.conta, "2020-03-15", "1000.00", "BEM");
        if (c.combustivel)
            Exec(QStringLiteral("INSERT INTO VEICULO (DB, SEQUENCIA, PLACA, CODIGO_BEM_PAR, COMBUSTIVEL) VALUES (1, "
                                "%1, 'ABC%1', %1, '%2')")
                     .arg(codigo)
                     .arg(QLatin1String(c.combustivel)));
        auto g = Novo2020();
        ASSERT_TRUE(Roda(*g, {"APB"}));
        const QStringList l = Linhas("APB2020.txt");
        ASSERT_EQ(l.size(), 2);
        EXPECT_EQ(l[0].mid(10, 6), QStringLiteral("01") + QLatin1String(c.esperado));
        ConfereLarguras("APB2020.txt", 358);
    }
}

// An asset with two vehicles is one record, with its first vehicle's fuel (a row per vehicle would write
// the asset and its values twice).
TEST_F(Balanco2020Test, ApbAnAssetWithTwoVehiclesIsWrittenOnceWithTheFirstVehiclesFuel) {
    ConfereBemComDoisVeiculos([this] { return Novo2020(); }, 2020);
}

TEST_F(Balanco2020Test, ApbANegativeRevaluationIsAddedToTheDepreciation) {
    Bem(905, 1, "123110101", "2020-03-15", "1000.00", "MESA");
    Mov(905, "123110101", "R", "-150.00", "2020-05-01");
    Mov(905, "123810101", "R", "-200.00", "2020-06-01");
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"APB"}));
    const QString z = V("0,00");
    EXPECT_EQ(Saida("APB2020.txt"),
              Arquivo({Reg({"10", "01", "01", "2020", "01", "05", "00", S("MESA", 200), S("905", 10), "00000001",
                            z, "000905", "2020", V("1000,00"), z, z, z, z, V("350,00"), V("650,00"),
                            "0000000001"}),
                       "99" + Brancos(346) + "0000000002"}));
    EXPECT_EQ(Log(*g), QStringList());
}

// An asset brought forward without movements of value that moved between a "1231" and a "1232" account
// in the exercise: its values are those of each account, all zero, so it has no record; moved within
// its own group it keeps its record.
TEST_F(Balanco2020Test, ApbAnAssetMovedBetweenTheGroupsWithZeroValuesHasNoRecord) {
    const struct {
        const char *nome, *destino;
        int linhas;
    } casos[] = {{"entre grupos", "123210101", 1}, {"no mesmo grupo", "123110102", 2}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        Exec("DELETE FROM PT_MOVBEM");
        Exec("DELETE FROM PT_CADPAT");
        Bem(906, 1, "123110101", "2019-01-10", "800.00", "ARMARIO");
        Exec("DELETE FROM PT_MOVBEM WHERE CODIGO_PAT_MOV = 906");
        Mov(906, "123110101", "T", "0.00", "2020-05-01");
        Mov(906, c.destino, "T", "0.00", "2020-03-01");
        auto g = Novo2020();
        ASSERT_TRUE(Roda(*g, {"APB"}));
        const QStringList l = Linhas("APB2020.txt");
        EXPECT_EQ(l.size(), c.linhas) << l.join(u'\n').toStdString();
        EXPECT_EQ(l.value(l.size() - 1), "99" + Brancos(346) + N(c.linhas, 10));
    }
}

TEST_F(Balanco2020Test, RopAFiveCharacterWorkCodeIsReportedAndKeepsTheWidth) {
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO, VALOR) VALUES "
         "(1, 1, 12345, '2020', 1, '01001', 'PONTE', 1500.00)");
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO, VALOR) VALUES "
         "(1, 2, 7, '2019', 1, '01001', 'ANTIGA', 10.00)");
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"ROP"}));
    EXPECT_EQ(Saida("ROP2020.txt"),
              Arquivo({Reg({"10", "01", "01", S("PONTE", 200), "1234", "2020", V("1500,00"), V("0,00"),
                            V("0,00"), V("0,00"), V("1500,00"), "000001"}),
                       Trailer(277, 2)}));
    const QStringList log = Log(*g);
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[0], "B.ROP.00001|E|ROP2020.txt|1|No layout do ZUV - GO o código da obra possui somente 4 "
                      "caracteres.\rVerifique: Obra nº 12345");
    EXPECT_TRUE(log[1].startsWith("TAM.ROP|E|ROP2020.txt|1|")) << log[1].toStdString();
}

// The works ROP reads: the chosen entity's works of the exercise on a registered unit, with their own
// value (an asset linked to one gives it no other value); the council's work, not chosen, and a work on
// a unit the register lacks are not written.
TEST_F(Balanco2020Test, RopWritesTheChosenEntitysWorksOfTheExerciseOnARegisteredUnit) {
    const char *obra = "INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO, VALOR, CODBEM) "
                       "VALUES (1, %1, %2, '2020', %3, '%4', '%5', %6, %7)";
    Exec(QString::fromLatin1(obra).arg(1).arg(7).arg(1).arg("01001").arg("ESCOLA").arg("800.00").arg("NULL"));
    Exec(QString::fromLatin1(obra).arg(2).arg(8).arg(2).arg("01001").arg("PLENARIO").arg("90.00").arg("NULL"));
    Exec(QString::fromLatin1(obra).arg(3).arg(9).arg(1).arg("09999").arg("SEM UNIDADE").arg("70.00").arg("NULL"));
    Exec(QString::fromLatin1(obra).arg(4).arg(10).arg(1).arg("01001").arg("PRACA").arg("300.00").arg("55"));
    Exec("INSERT INTO PT_CADPAT (DB, CODIGO_PAT, EMPRESA_PAT, VALAQU_PAT) VALUES (1, 55, 1, 1000.00)");
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"ROP"}));
    const QString z = V("0,00");
    EXPECT_EQ(Saida("ROP2020.txt"),
              Arquivo({Reg({"10", "01", "01", S("ESCOLA", 200), "0007", "2020", V("800,00"), z, z, z, V("800,00"),
                            "000001"}),
                       Reg({"10", "01", "01", S("PRACA", 200), "0010", "2020", V("300,00"), z, z, z, V("300,00"),
                            "000002"}),
                       Trailer(277, 3)}));
}

TEST_F(Balanco2020Test, PfdANegativeBalanceIsReportedAndStillWritten) {
    DiarioDasDuasEntidades(2020);
    // 500,00 paid out of the 300,00 retained
    Exec("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI, FICHA_REC, FONGRUPO, "
         "FONCODIGO, VINGRUPO) VALUES (1, 9002, 1, 5, '2020-04-01', '218810101', 500.00, 0, 5, '1', '5', '100')");
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"PFD"}));
    const QStringList l = Linhas("PFD2020.txt");
    ASSERT_GE(l.size(), 2);
    EXPECT_TRUE(l[0].startsWith(QLatin1String("10"))) << l[0].toStdString();
    const QStringList log = Log(*g);
    ASSERT_GE(log.size(), 1);
    EXPECT_EQ(log[0], "B.PFD.00001|E|PFD2020.txt|1|Existem contas contábeis no diário com saldo "
                      "negativo!\rVerifique: \rConta contábil: 218810101");
    ConfereLarguras("PFD2020.txt", 305);
}

// An account with an opening balance alone and no extra-budget sheet is written as of type 3 and
// breakdown "000", with no movements, and its type is no finding.
TEST_F(Balanco2020Test, PfdAnAccountWithAnOpeningBalanceAloneIsOfTypeThree) {
    Conta("218810199", "CONSIGNACOES", "F");
    Lanc(1, "218810199", 0, "2020-01-01", "0", "70.00");
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"PFD"}));
    const QStringList l = Linhas("PFD2020.txt");
    ASSERT_EQ(l.size(), 3) << l.join(u'\n').toStdString();
    const QString z = V("0,00");
    // type and breakdown, then the opening balance, the four movements and the current balance
    EXPECT_EQ(l[0].left(2), "10");
    EXPECT_EQ(l[0].mid(210, 83), QStringLiteral("03") + "000" + V("70,00") + z + z + z + z + V("70,00"));
    EXPECT_EQ(l[1].left(2), "11");
    EXPECT_EQ(l[1].mid(210, 89), QStringLiteral("03") + "000" + "100000" + V("70,00") + z + z + z + z + V("70,00"));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join(u'\n').toStdString();
}

// The accounts PFD reads: the chosen entity's entries on an extra-budget sheet of its own, on the "2188"
// accounts or on 113510800. An account whose entries have no sheet but are not openings alone is no
// account of either part; the council's account on a sheet of its own is not chosen.
TEST_F(Balanco2020Test, PfdReadsTheChosenEntitysAccountsOfASheetOrOfOpeningsAlone) {
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, TIPOBALANCO_TCE) VALUES (1, 6, 1, 6, 1)");
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, TIPOBALANCO_TCE) VALUES (1, 7, 2, 7, 1)");
    Conta("218810199", "CONSIGNACOES", "F");
    Conta("113510800", "ADIANTAMENTOS", "F");
    // entity, account, kind, debit, credit, sheet
    const struct {
        int ug;
        const char *conta;
        int ie;
        const char *debito, *credito, *ficha;
    } lancamentos[] = {{1, "218810199", 0, "0", "70.00", "NULL"},
                       {1, "218810199", 5, "0", "30.00", "NULL"},
                       {1, "113510800", 5, "25.00", "0", "6"},
                       {2, "218810199", 5, "0", "90.00", "7"}};
    for (const auto &x : lancamentos)
        Exec(QStringLiteral("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI, FICHA_REC, "
                            "FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, %1, %2, %3, '2020-04-01', '%4', %5, %6, %7, "
                            "'1', '5', '100')")
                 .arg(++m_pk)
                 .arg(x.ug)
                 .arg(x.ie)
                 .arg(QLatin1String(x.conta), QLatin1String(x.debito), QLatin1String(x.credito),
                      QLatin1String(x.ficha)));
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"PFD"}));
    const QStringList l = Linhas("PFD2020.txt");
    ASSERT_EQ(l.size(), 3) << l.join(u'\n').toStdString();
    const QString z = V("0,00");
    EXPECT_TRUE(l[0].startsWith(QLatin1String("10"))) << l[0].toStdString();
    EXPECT_TRUE(l[0].contains(QLatin1String("ADIANTAMENTOS"))) << l[0].toStdString();
    // type 1, breakdown "000"; an asset: nothing before, 25,00 entered, nothing paid, cancelled or taken
    // over, 25,00 at the end
    EXPECT_EQ(l[0].mid(210, 83), QStringLiteral("01") + "000" + z + V("25,00") + z + z + z + V("25,00"));
    EXPECT_EQ(l[1].mid(210, 89), QStringLiteral("01") + "000" + "105100" + z + V("25,00") + z + z + z + V("25,00"));
    EXPECT_TRUE(l[2].startsWith(QLatin1String("99")));
}

// Two accounts of one title and breakdown give a record each, and each is followed by the sources of
// both (same organ, unit, year, title, type and breakdown); a sheet without balance type names the
// entity and the account.
TEST_F(Balanco2020Test, PfdOneRecordPerAccountEachWithTheSourcesOfTheAccountsAlike) {
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, TIPOBALANCO_TCE) VALUES (1, 6, 1, 6, NULL)");
    const struct {
        const char *conta, *credito, *fonte;
    } contas[] = {{"218810199", "100.00", "5"}, {"218820199", "40.00", "6"}};
    for (const auto &c : contas) {
        Conta(c.conta, "CONSIGNACOES", "F");
        Exec(QStringLiteral("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI, FICHA_REC, "
                            "FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, %1, 1, 5, '2020-04-01', '%2', 0, %3, 6, '1', "
                            "'%4', '100')")
                 .arg(++m_pk)
                 .arg(QLatin1String(c.conta), QLatin1String(c.credito), QLatin1String(c.fonte)));
    }
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"PFD"}));
    // record type, breakdown, source (records "11") and current balance
    QStringList registros;
    for (const QString &x : Linhas("PFD2020.txt")) {
        if (x.startsWith(QLatin1String("10")))
            registros << QStringLiteral("10 ") + x.mid(212, 3) + u' ' + x.mid(280, 13);
        else if (x.startsWith(QLatin1String("11")))
            registros << QStringLiteral("11 ") + x.mid(212, 3) + u' ' + x.mid(215, 6) + u' ' + x.mid(286, 13);
    }
    EXPECT_EQ(registros, (QStringList{"10 199 " + V("100,00"), "11 199 105100 " + V("100,00"),
                                      "11 199 106100 " + V("40,00"), "10 199 " + V("40,00"),
                                      "11 199 105100 " + V("100,00"), "11 199 106100 " + V("40,00")}));
    const QStringList log = Log(*g);
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[0], "B.PFD.00002|E|PFD2020.txt|1|Existem fichas extras com o \"Tipo de balanço\" não "
                      "definido.\rEnre nas configurações do módulo e verifique: \rEntidade: 1 - Conta contábil: "
                      "218810199 - CONSIGNACOES");
    EXPECT_TRUE(log[1].startsWith("B.PFD.00002|E|PFD2020.txt|4|")) << log[1].toStdString();
}

// The breakdown of a "2188" account other than the four named ones is its seventh to fifteenth
// characters (the sheet's subtype plays no part): two long accounts of one title that differ only from
// their sixteenth character on have one breakdown (199000000), so each record "10" is followed by the
// sources of both; two accounts "000" in their seventh to ninth characters that differ further on
// (000100000 and 000200000) are two breakdowns, each record "10" followed by its own source alone.
TEST_F(Balanco2020Test, PfdBreakdownOfADepositsAccountIsItsSeventhToFifteenthCharacters) {
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, TIPOBALANCO_TCE, SUBTIPO_TCE) VALUES (1, 6, 1, 6, 1, 7)");
    // account, title, credit (the current balance of its record), source
    const struct {
        const char *conta, *titulo, *credito, *fonte;
    } contas[] = {{"2188101990000001", "CONSIGNACOES", "100.00", "5"},
                  {"2188101990000002", "CONSIGNACOES", "40.00", "6"},
                  {"218810000100000", "RETENCOES", "25.00", "7"},
                  {"218810000200000", "RETENCOES", "15.00", "8"}};
    for (const auto &c : contas) {
        Conta(c.conta, c.titulo, "F");
        Exec(QStringLiteral("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI, FICHA_REC, "
                            "FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, %1, 1, 5, '2020-04-01', '%2', 0, %3, 6, '1', "
                            "'%4', '100')")
                 .arg(++m_pk)
                 .arg(QLatin1String(c.conta), QLatin1String(c.credito), QLatin1String(c.fonte)));
    }
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"PFD"})) << Log(*g).join(u'\n').toStdString();
    // the current balance of each record "10" -> the balance type and source of each record "11" after it
    QMap<QString, QStringList> fontes;
    QString atual;
    for (const QString &x : Linhas("PFD2020.txt")) {
        if (x.startsWith(QLatin1String("10")))
            fontes[atual = x.mid(280, 13)];
        else if (x.startsWith(QLatin1String("11")))
            fontes[atual] << x.mid(210, 2) + u' ' + x.mid(215, 6);
    }
    const QStringList longas{"01 105100", "01 106100"};
    EXPECT_EQ(fontes, (QMap<QString, QStringList>{{V("100,00"), longas},
                                                  {V("40,00"), longas},
                                                  {V("25,00"), {"01 107100"}},
                                                  {V("15,00"), {"01 108100"}}}));
}

// The previous and the current balance of an account on a sheet sum every entry of the account, an
// opening without sheet included; the movements only those on a sheet of the record's balance type.
TEST_F(Balanco2020Test, PfdBalancesOfAnAccountOnASheetTakeItsOpeningsWithoutSheet) {
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, TIPOBALANCO_TCE) VALUES (1, 6, 1, 6, 1)");
    Conta("218810101", "CONSIGNACOES", "F");
    Exec("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI, FICHA_REC, FONGRUPO, "
         "FONCODIGO, VINGRUPO) VALUES (1, 9101, 1, 0, '2020-01-01', '218810101', 0, 70.00, NULL, '1', '5', '100')");
    Exec("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI, FICHA_REC, FONGRUPO, "
         "FONCODIGO, VINGRUPO) VALUES (1, 9102, 1, 5, '2020-04-01', '218810101', 0, 30.00, 6, '1', '5', '100')");
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"PFD"}));
    const QStringList l = Linhas("PFD2020.txt");
    ASSERT_EQ(l.size(), 3) << l.join(u'\n').toStdString();
    const QString z = V("0,00");
    // type 1, breakdown "002"; 70,00 before, 30,00 entered, 100,00 at the end
    EXPECT_EQ(l[0].mid(210, 83), QStringLiteral("01") + "002" + V("70,00") + V("30,00") + z + z + z + V("100,00"));
    EXPECT_EQ(l[1].mid(210, 89),
              QStringLiteral("01") + "002" + "105100" + V("70,00") + V("30,00") + z + z + z + V("100,00"));
}

// A run of the city hall alone: each account it used carries the entries of every entity (-250 + 999).
TEST_F(Balanco2020Test, BacGivesTheNatureOfEachBalanceAndTheSumsOfEveryEntity) {
    Conta("111110100", "CAIXA", "F");
    Conta("113110101", "CREDITOS", "F");
    Lanc(1, "111110100", 0, "2020-01-01", "0", "250.00");
    Lanc(2, "111110100", 0, "2020-01-01", "999.00", "0"); // the council's
    Lanc(1, "113110101", 5, "2020-03-01", "10.00", "10.00");
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"BAC"}));
    const QString z = V15("0,00");
    EXPECT_EQ(Saida("BAC2020.txt"),
              Arquivo({Reg({"10", QStringLiteral("111110100").rightJustified(30, u'0'), "1", S("CAIXA", 100),
                            V15("749,00"), "D", z, z, z, z, z, z, V15("749,00"), "D", "000001"}),
                       Reg({"10", QStringLiteral("113110101").rightJustified(30, u'0'), "1", S("CREDITOS", 100), z,
                            "D", V15("10,00"), V15("10,00"), z, z, z, z, z, "D", "000002"}),
                       Trailer(253, 3)}));
}

// BAC's columns by the entry kinds: the opening kinds 0 and 1 give the opening balance, kind 2 only the
// final one, every kind but 0 to 2 and 32 to 34 is a normal entry, those above 30 closing ones; the
// attribute is "1" for a financial asset or liability account, "2" for any other of them, "0" outside
// the groups 1 and 2.
TEST_F(Balanco2020Test, BacSplitsTheEntriesByKindAndGivesTheAttributeByGroup) {
    Conta("211110100", "FORNECEDORES", "P");
    Conta("221110100", "EMPRESTIMOS");
    Conta("311110100", "SALARIOS", "F");
    Lanc(1, "211110100", 1, "2020-01-01", "0", "100.00");
    Lanc(1, "211110100", 2, "2020-01-02", "0", "7.00");
    Lanc(1, "211110100", 30, "2020-06-01", "40.00", "3.00");
    Lanc(1, "211110100", 33, "2020-12-31", "70.00", "0");
    Lanc(1, "221110100", 10, "2020-06-01", "5.00", "0");
    Lanc(1, "311110100", 5, "2020-06-01", "12.50", "0");
    Lanc(1, "311110100", 34, "2020-12-31", "0", "12.50");
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"BAC"}));
    const QString z = V15("0,00");
    auto conta = [](const char *c) { return QString::fromLatin1(c).rightJustified(30, u'0'); };
    EXPECT_EQ(Saida("BAC2020.txt"),
              Arquivo({Reg({"10", conta("211110100"), "2", S("FORNECEDORES", 100), V15("100,00"), "C",
                            V15("40,00"), V15("3,00"), z, z, V15("70,00"), z, V15("0,00"), "D", "000001"}),
                       Reg({"10", conta("221110100"), "2", S("EMPRESTIMOS", 100), z, "D", V15("5,00"), z, z,
                            z, z, z, V15("5,00"), "D", "000002"}),
                       Reg({"10", conta("311110100"), "0", S("SALARIOS", 100), z, "D", V15("12,50"), z, z, z,
                            z, V15("12,50"), z, "D", "000003"}),
                       Trailer(253, 4)}));
}

// ---- ISI, REC, DES

TEST_F(Balanco2020Test, IsiIsOneRecordAndItsTrailerWhateverTheDatabaseHolds) {
    Exec("DELETE FROM RESPONSAVEIS");
    auto g = Novo2020();
    g->VersaoPrograma = [] { return QStringLiteral("9.1.2.345"); };
    ASSERT_TRUE(Roda(*g, {"ISI"}, QStringLiteral("1")));
    const QStringList l = Linhas("ISI2020.txt");
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].left(2), "10");
    EXPECT_EQ(l[0].mid(518), S("912345", 10) + "000001");
    EXPECT_EQ(l[1], "99" + Brancos(526) + "000002");
    ConfereLarguras("ISI2020.txt", 534);
}

TEST_F(Balanco2020Test, RecNamesItsDeductionsFromTheCourtsTableAndSkipsWhatCollectedNothing) {
    // the item's text is its origin's NOMRE
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC, CODRE_ORIGEM) VALUES (1, '11125001', 'IPTU', "
         "'IMPOSTO PREDIAL', '11125001')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, CODRE_ORIGEM) VALUES (1, '17180121', 'FPM', '17180121')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, CODRE_ORIGEM) VALUES (1, '9511', 'DEDUCAO', '9511')");
    // ficha, revenue code, forecast
    const struct {
        int ficha;
        const char *codre, *previsto;
    } receitas[] = {{10, "11125001", "1000.00"}, {11, "17180121", "500.00"}, {20, "9511", "0"}};
    for (const auto &r : receitas)
        Exec(QStringLiteral("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONGRUPO, "
                            "FONCODIGO, VINGRUPO) VALUES (1, %1, %1, '%2', 1, 'N', %3, '1', '00', '100')")
                 .arg(r.ficha)
                 .arg(QLatin1String(r.codre), QLatin1String(r.previsto)));
    // the IPTU collects 300,00; the FPM nothing
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, 1, 10, '2020-03-10', 300.00)");
    // a deduction of the court's table (stored with its dots) and one outside it, each with a stored name
    Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR, COD_TCE, NOMRE_TCE) VALUES (1, 10, "
         "'17180121', '9511', 100.00, '91718.01.2.1', 'NOME GUARDADO')");
    Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR, COD_TCE, NOMRE_TCE) VALUES (1, 11, "
         "'17180121', '9511', 10.00, '99999.99.9.9', 'OUTRO NOME')");
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, FICHADEDUZ, DTLAN, VAREC) VALUES (1, 2, 20, 10, '2020-02-10', "
         "-80.00)");
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, FICHADEDUZ, DTLAN, VAREC) VALUES (1, 3, 20, 11, '2020-02-10', "
         "-5.00)");
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"REC"}));
    QStringList registros10;
    for (const QString &l : Linhas("REC2020.txt")) {
        EXPECT_NE(l.mid(4, 9), "017180121") << "the FPM collected nothing";
        if (l.startsWith(QLatin1String("10")))
            registros10 << l;
    }
    const QString menos100 = QStringLiteral("-000000100,00"), menos10 = QStringLiteral("-000000010,00");
    // the deductions' records first, then the revenues'
    EXPECT_EQ(registros10,
              QStringList({Reg({"10", "01", "917180121",
                                S("Dedução da Cota-Parte do Fundo de Participação dos Municípios - Cota Mensal - "
                                  "Principal",
                                  100),
                                menos100, menos100, V("80,00"), "000001"}),
                           Reg({"10", "01", "999999999", Brancos(100), menos10, menos10, V("5,00"), "000004"}),
                           Reg({"10", "01", "011125001", S("IPTU", 100), V("1000,00"), V("1000,00"), V("300,00"),
                                "000007"})}));
    ConfereLarguras("REC2020.txt", 158);
}

// REC's queries are the deductions' part followed by the revenues' part, each in the order of its
// grouping: the deductions' records come first, then the revenues'; under the 2022 rules both are one
// grouping, in the order of the items.
TEST_F(Balanco2020Test, RecWritesTheDeductionsBeforeTheRevenues) {
    ReceitasEDeducoes(2020);
    EXPECT_EQ(RubricasREC([this] { return Novo2020(); }, 2020),
              QStringList({"911100000", "911210110", "011125001", "011145111"}));
    EXPECT_EQ(RubricasREC([this] { return Novo2022Em2020(); }, 2020),
              QStringList({"011125001", "011145111", "911100000", "911210110"}));
}

// An allocation without a stored estimate, and a deduction without one, keep the changes of the year in
// their updated estimate, under the 2020 rules and the newer ones alike.
TEST_F(Balanco2020Test, RecAnEstimateNeverStoredKeepsTheChangesOfTheYear) {
    ConfereRecSemPrevisaoGravada({{"2020", [this] { return std::unique_ptr<TDmArqs_2026>(Novo2020()); }},
                                  {"2022", [this] { return std::unique_ptr<TDmArqs_2026>(Novo2022Em2020()); }}},
                                 2020);
}

// A REC record sums every allocation of its item and source, also those that collected nothing in the
// year, and a deduction every deduction row of its code; what the record collected in all decides
// whether it is written: the FPM, whose receipts of the year cancel out, is left out.
TEST_F(Balanco2020Test, RecSumsTheEstimateOfEveryAllocationAndLeavesOutAnItemWhoseReceiptsCancel) {
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC, CODRE_ORIGEM) VALUES (1, '11125001', 'IPTU', "
         "'IMPOSTO PREDIAL', '11125001')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, CODRE_ORIGEM) VALUES (1, '17180121', 'FPM', '17180121')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, CODRE_ORIGEM) VALUES (1, '9511', 'DEDUCAO', '9511')");
    // ficha, revenue code, forecast: two allocations of the IPTU, one of them without any receipt
    const struct {
        int ficha;
        const char *codre, *previsto;
    } receitas[] = {{10, "11125001", "1000.00"}, {12, "11125001", "200.00"}, {11, "17180121", "500.00"},
                    {20, "9511", "0"}};
    for (const auto &r : receitas)
        Exec(QStringLiteral("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONGRUPO, "
                            "FONCODIGO, VINGRUPO) VALUES (1, %1, %1, '%2', 1, 'N', %3, '1', '00', '100')")
                 .arg(r.ficha)
                 .arg(QLatin1String(r.codre), QLatin1String(r.previsto)));
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, 1, 10, '2020-03-10', 300.00)");
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, 2, 11, '2020-02-10', 40.00)");
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, 3, 11, '2020-04-10', -40.00)");
    // two deduction rows of one court code, only the first deducting anything in the year
    Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR, COD_TCE, NOMRE_TCE) VALUES (1, 10, "
         "'17180121', '9511', 100.00, '91718.01.2.1', 'A')");
    Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR, COD_TCE, NOMRE_TCE) VALUES (1, 11, "
         "'17180121', '9511', 10.00, '91718.01.2.1', 'B')");
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, FICHADEDUZ, DTLAN, VAREC) VALUES (1, 4, 20, 10, '2020-02-10', "
         "-80.00)");
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"REC"}));
    const QString menos110 = QStringLiteral("-000000110,00");
    EXPECT_EQ(Saida("REC2020.txt"),
              Arquivo({Reg({"10", "01", "917180121",
                            S("Dedução da Cota-Parte do Fundo de Participação dos Municípios - Cota Mensal - "
                              "Principal",
                              100),
                            menos110, menos110, V("80,00"), "000001"}),
                       Reg({"11", "01", "917180121", "100", menos110, menos110, V("80,00"), Brancos(97),
                            "000002"}),
                       Reg({"12", "01", "917180121", "100", "100", V("80,00"), Brancos(120), "000003"}),
                       Reg({"10", "01", "011125001", S("IPTU", 100), V("1200,00"), V("1200,00"), V("300,00"),
                            "000004"}),
                       Reg({"11", "01", "011125001", "100", V("1200,00"), V("1200,00"), V("300,00"), Brancos(97),
                            "000005"}),
                       Reg({"12", "01", "011125001", "100", "100", V("300,00"), Brancos(120), "000006"}),
                       Trailer(150, 7)}));
}

TEST_F(Balanco2020Test, DesAProjectAndAnActivityOfOneNumberListOnlyTheirOwnDetails) {
    DuasAcoes();
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"DES"}));
    const QStringList l = Linhas("DES2020.txt");
    ASSERT_EQ(l.size(), 9);
    QString tipos, natureza;
    for (const QString &x : l) {
        tipos += x.left(2) + u' ';
        if (x.startsWith(QLatin1String("10"))) {
            natureza = x.mid(15, 1);
        } else if (!x.startsWith(QLatin1String("99"))) {
            EXPECT_EQ(x.mid(15, 1), natureza) << x.toStdString();
        }
    }
    EXPECT_EQ(tipos, "10 11 12 13 10 11 12 13 99 ");
    EXPECT_EQ(l[0].mid(15, 4) + l[4].mid(15, 4), "1001" "2001");
    // the commitments of each action: 40,00 and 70,00
    EXPECT_EQ(l[3].mid(31, 13), V("40,00"));
    EXPECT_EQ(l[7].mid(31, 13), V("70,00"));
    ConfereLarguras("DES2020.txt", 407);
}

// The project 1001 has only an extra-budget allocation: it is an action of the year (record "10"), but
// has no element of the budget, so its record stands alone before the activity 2001 and its details.
TEST_F(Balanco2020Test, DesAnActionWithoutABudgetElementIsItsRecordAlone) {
    DuasAcoes();
    Exec("UPDATE DESDIS SET EXTRA = 'S' WHERE PK_DESDIS = 1");
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"DES"}));
    const QStringList l = Linhas("DES2020.txt");
    QString tipos;
    for (const QString &x : l)
        tipos += x.left(2) + u' ';
    EXPECT_EQ(tipos, "10 10 11 12 13 99 ") << l.join(u'\n').toStdString();
    ASSERT_EQ(l.size(), 6);
    EXPECT_EQ(l[0].mid(15, 4) + l[1].mid(15, 4) + l[2].mid(15, 4), "1001" "2001" "2001");
}

// An allocation's unit, action and budget changes are found by their codes, whatever the keys say.
TEST_F(Balanco2020Test, DesFindsTheUnitTheActionAndTheChangesOfAnAllocationByTheirCodes) {
    ConfereDesPelosCodigos([this] { return Novo2020(); }, 2020);
}

// The changes of an allocation by its credit kind: a special credit without appropriation takes its
// changes of either sign (300,00 - 100,00); an allocation credited 'ES' with an appropriation is no
// ordinary credit, so its negative ordinary change (-50,00) is no reduction, and only the negative
// transposition (-20,00) reduces it.
TEST_F(Balanco2020Test, DesSpecialCreditsOfEitherSignAndReductionsOfOrdinaryCreditsAlone) {
    ConfereDesCreditosEspeciais([this] { return Novo2020(); }, 2020, QStringLiteral("DES2020.txt"));
}

// A source record's authorised budget is its appropriation plus every change of its allocations: the
// project's sheet of 100,00 supplemented by 30,00, reduced by 10,00 and given a transposition of 5,00 is
// authorised 125,00 on its "12".
TEST_F(Balanco2020Test, DesAuthorisesASourceByEveryChangeOfItsAllocations) {
    ConfereDesAutorizadoPorFonte([this] { return Novo2020(); }, 2020, QStringLiteral("DES2020.txt"));
}

// REC and DES take, beside the chosen entities' budget, the changes, receipts and execution of every
// entity of the same court organ.
TEST_F(Balanco2020Test, RecAndDesTakeTheMovementsOfEveryEntityOfTheCourtOrgan) {
    ConfereMovimentosDoOrgao([this] { return Novo2020(); }, 2020);
}

// 2022's DES alike: its changes and execution are those of every entity of the court organ.
TEST_F(Balanco2020Test, DesOf2022TakesTheMovementsOfEveryEntityOfTheCourtOrgan) {
    ConfereMovimentosDoOrgao([this] { return Novo2022Em2020(); }, 2020, false);
}

// A detail record "13" settles and pays over the commitments of every entity of its court organ with the
// same action, element and category, source and detail; its amount committed stays the chosen entity's.
TEST_F(Balanco2020Test, DesDetailRecordsSettleAndPayOverEveryEntityOfTheCourtOrgan) {
    ConfereDetalhesDoOrgao([this] { return Novo2020(); }, 2020, V("0,00") + V("0,00") + V("0,00") + Brancos(292));
}

// ---- AFD

// The sources of one unit's court account under the codes "5", "869" and "20" of group 1 come in the
// order of their codes as the detail rows store them: "20", "5", "869" (written "00").
TEST_F(Balanco2020Test, AfdListsTheSourcesOfAnAccountByTheirCodesAsStored) {
    ContaComFontes({"5", "869", "20"});
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"AFD"}));
    EXPECT_EQ(FontesAFD("AFD2020.txt"), QStringList({"120100", "105100", "100100"}));
}

// The sources of a court account come in the order of their group, then of their code: group 1's code
// "05" before group 2's code "01".
TEST_F(Balanco2020Test, AfdListsTheSourcesOfAnAccountByTheirGroupBeforeTheirCode) {
    ContaComFontes({"05", "01"});
    Exec("UPDATE DESCON_DETALHE SET FONGRUPO = '2' WHERE PK_DESCON_DETALHE = 2");
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"AFD"}));
    EXPECT_EQ(FontesAFD("AFD2020.txt"), QStringList({"105100", "201100"}));
}

TEST_F(Balanco2020Test, AfdListsEachUnitsAccountWithItsOwnSourcesAndADashForAMissingCheckDigit) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) VALUES "
         "(8, 1, '01', '001', '02', '01002', 'SAUDE', 2)");
    // pk, unit, bank, agency, account, check digit, closing date, court ledger account, source code, opening
    const struct {
        int pk;
        const char *unidade, *banco, *agencia, *conta, *dv, *encerra, *balco, *fonte, *saldo;
    } contas[] = {
        // one court account in two units of the city hall, without check digit
        {1, "01001", "001", "0012", "12345", nullptr, nullptr, "111120100", "5", "100.00"},
        {2, "01002", "001", "0012", "12345", nullptr, nullptr, "111120100", "07", "50.00"},
        // cash: the court's fixed codes, whatever the register says
        {3, "01001", "104", "5555", "777", "3", nullptr, "111110101", "5", "10.00"},
        // closed on the first day of the exercise
        {4, "01001", "001", "0099", "555", "1", "2020-01-01", "111120100", "5", "999.00"},
    };
    for (const auto &c : contas) {
        Exec(
            QStringLiteral("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, CODLOCC, BANCO, AGENCIA_XML, "
                           "CONTA_XML, DV_CONTA_XML, DATA_ENCERRA) VALUES (1, %1, '%1', 1, '%2', '%3', '%4', "
                           "'%5', %6, %7)")
                .arg(c.pk)
                .arg(QLatin1String(c.unidade), QLatin1String(c.banco), QLatin1String(c.agencia),
                     QLatin1String(c.conta),
                     c.dv ? QStringLiteral("'%1'").arg(QLatin1String(c.dv)) : QStringLiteral("NULL"),
                     c.encerra ? QStringLiteral("'%1'").arg(QLatin1String(c.encerra))
                               : QStringLiteral("NULL")));
        Exec(QStringLiteral(
                 "INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, CONTA, CONTAD, "
                 "BALCO_TCE, FONGRUPO, FONCODIGO, VINGRUPO, SALDOINICIAL) VALUES (1, %1, %1, '%1', 1, "
                 "'%2', '1', '%3', '100', %4)")
                 .arg(c.pk)
                 .arg(QLatin1String(c.balco), QLatin1String(c.fonte), QLatin1String(c.saldo)));
    }
    const QString z = V("0,00");
    auto registros = [&](const QString &conta, const QString &fonte, const char *saldo, int seq) {
        const QString valores = Reg({V(saldo), z, z, z});
        return QStringList{
            Reg({"10", conta, valores, Brancos(26), QStringLiteral("%1").arg(seq, 6, 10, QChar(u'0'))}),
            Reg({"11", conta, fonte, valores, Brancos(20),
                 QStringLiteral("%1").arg(seq + 1, 6, 10, QChar(u'0'))})};
    };
    const QString banco = Reg({"01", "001", "000012", "000000012345", "-", "01"});
    const QString caixa = Reg({"01", "999", "009999", "999999999999", "9", "03"});
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"AFD"}));
    EXPECT_EQ(Saida("AFD2020.txt"), Arquivo(registros(banco, "105100", "100,00", 1) +
                                            registros(caixa, "105100", "10,00", 3) +
                                            registros(banco, "107100", "50,00", 5) + QStringList{Trailer(104, 7)}));
    ConfereLarguras("AFD2020.txt", 112);
    // 2022 sums the units
    auto g2022 = Novo2022Em2020();
    ASSERT_TRUE(Roda(*g2022, {"AFD"}));
    const QStringList l = Linhas("AFD2020.txt");
    ASSERT_EQ(l.size(), 6);
    EXPECT_EQ(l[0].mid(2, 39), Reg({"01", "001", "000012", "000000012345", "-", "01", V("150,00")}));
}

// A court account's movements are those of every entity of the row's court code whose account is on a
// unit of the row's unit code and computes the same codes; its opening balance the chosen entities'.
// Another court code, or another unit code, moves nothing into it.
TEST_F(Balanco2020Test, AfdCountsTheMovementsOfEveryEntityOfTheCourtAndUnitCodes) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) VALUES "
         "(8, 1, '01', '001', '02', '01002', 'SAUDE', 2)");
    ContasMovidasPorEntidades({{1, 1, "01001", "100.00", "200.00", "0"},
                               {2, 41, "01001", "50.00", "30.00", "5.00"},
                               {3, 42, "01001", "70.00", "1000.00", "0"},
                               {4, 41, "01002", "20.00", "400.00", "0"}},
                              "111120100", "5", "2020-03-05");
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"AFD"}));
    const QStringList l = Linhas("AFD2020.txt");
    ASSERT_EQ(l.size(), 3) << l.join(u'\n').toStdString();
    // opening 100 (entity 1 alone); in 200 + 30, out 5; the closing balance is the movements' 225
    const QString valores = V("100,00") + V("230,00") + V("5,00") + V("225,00");
    EXPECT_EQ(l[0].left(28), "10" + Reg({"01", "001", "000012", "000000012341", "1", "01"}));
    EXPECT_EQ(l[0].mid(28, 52), valores);
    EXPECT_EQ(l[1].mid(28, 6), "105100");
    EXPECT_EQ(l[1].mid(34, 52), valores);
    ConfereLarguras("AFD2020.txt", 112);
}

// The investment details keep their chart code as account number whatever court detail (DETALHE_TCE)
// they hold (987654 on both): 114110901, one of the five exact codes (888, type 04), and 114110999, of the
// 114 group otherwise (777, typed 02 by its prefix 1141109), each with its opening balance.
TEST_F(Balanco2020Test, AfdNumbersAnInvestmentDetailByItsChartCodeWhateverItsCourtDetail) {
    for (const auto &[pk, balco] : {std::pair{1, "114110901"}, std::pair{2, "114110999"}}) {
        Exec(QStringLiteral("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, CODLOCC, BANCO, AGENCIA_XML, "
                            "CONTA_XML, DV_CONTA_XML) VALUES (1, %1, '%1', 1, '01001', '001', '0012', '12345', '6')")
                 .arg(pk));
        Exec(QStringLiteral("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, CONTA, CONTAD, "
                            "BALCO_TCE, DETALHE_TCE, FONGRUPO, FONCODIGO, VINGRUPO, SALDOINICIAL) VALUES (1, %1, "
                            "%1, '%1', 1, '%2', '987654', '1', '5', '100', 100.00)")
                 .arg(pk)
                 .arg(QLatin1String(balco)));
    }
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"AFD"}));
    QStringList contas; // unit to account type of each "10"
    for (const QString &l : Linhas("AFD2020.txt"))
        if (l.startsWith(u"10"))
            contas << l.mid(2, 26);
    contas.sort();
    EXPECT_EQ(contas, QStringList({Reg({"01", "777", "007777", "000114110999", "7", "02"}),
                                   Reg({"01", "888", "008888", "000114110901", "8", "04"})}));
}

// A bank account whose unit (CODLOCC) is not registered is no account of the balance: neither its opening
// balance nor its movements are written, not even under the codes of a registered unit's account.
TEST_F(Balanco2020Test, AfdLeavesOutABankAccountWhoseUnitIsNotRegisteredWithItsMovements) {
    // pk, unit, bank, agency, account, check digit, source code, opening, amount moved in March
    const struct {
        int pk;
        const char *unidade, *banco, *agencia, *conta, *dv, *fonte, *saldo, *credito;
    } contas[] = {
        {1, "01001", "001", "0012", "12345", "6", "5", "100.00", "40.00"},
        // unit 99999 is not registered: another account, and one of the same codes as the first
        {2, "99999", "104", "0034", "777", "1", "0", "200.00", "50.00"},
        {3, "99999", "001", "0012", "12345", "6", "5", "0", "7.00"},
    };
    for (const auto &c : contas) {
        Exec(QStringLiteral("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, CODLOCC, BANCO, AGENCIA_XML, "
                            "CONTA_XML, DV_CONTA_XML) VALUES (1, %1, '%1', 1, '%2', '%3', '%4', '%5', '%6')")
                 .arg(c.pk)
                 .arg(QLatin1String(c.unidade), QLatin1String(c.banco), QLatin1String(c.agencia),
                      QLatin1String(c.conta), QLatin1String(c.dv)));
        Exec(QStringLiteral("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, CONTA, CONTAD, "
                            "BALCO_TCE, FONGRUPO, FONCODIGO, VINGRUPO, SALDOINICIAL) VALUES (1, %1, %1, '%1', 1, "
                            "'111120100', '1', '%2', '100', %3)")
                 .arg(c.pk)
                 .arg(QLatin1String(c.fonte), QLatin1String(c.saldo)));
        Exec(QStringLiteral("INSERT INTO ORDCAI (DB, REG, CONTA, CONTAD, FK_DESCON_DETALHE, DTLAN, CREDI, DEBIT) "
                            "VALUES (1, %1, '%1', 1, %1, '2020-03-10', %2, 0)")
                 .arg(c.pk)
                 .arg(QLatin1String(c.credito)));
    }
    // the first account alone: opening 100, in 40, out 0, the movements' final balance 40
    const QString conta = Reg({"01", "001", "000012", "000000012345", "6", "01"});
    const QString valores = Reg({V("100,00"), V("40,00"), V("0,00"), V("40,00")});
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"AFD"}));
    EXPECT_EQ(Saida("AFD2020.txt"), Arquivo({Reg({"10", conta, valores, Brancos(26), "000001"}),
                                             Reg({"11", conta, "105100", valores, Brancos(20), "000002"}),
                                             Trailer(104, 3)}));
}

// An account's unit is found by its code alone, whichever client database wrote the unit's row: the
// account on the unit 01002 that database 2 registered is an account of the balance, with its movements.
TEST_F(Balanco2020Test, AfdFindsTheAccountsUnitWhicheverDatabaseWroteItsRow) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) VALUES "
         "(8, 2, '01', '001', '02', '01002', 'SAUDE', 2)");
    Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, CODLOCC, BANCO, AGENCIA_XML, CONTA_XML, "
         "DV_CONTA_XML) VALUES (1, 1, '1', 1, '01002', '001', '0012', '12345', '6')");
    Exec("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, CONTA, CONTAD, BALCO_TCE, FONGRUPO, "
         "FONCODIGO, VINGRUPO, SALDOINICIAL) VALUES (1, 1, 1, '1', 1, '111120100', '1', '5', '100', 100.00)");
    Exec("INSERT INTO ORDCAI (DB, REG, CONTA, CONTAD, FK_DESCON_DETALHE, DTLAN, CREDI, DEBIT) "
         "VALUES (1, 1, '1', 1, 1, '2020-03-10', 40.00, 0)");
    const QString conta = Reg({"01", "001", "000012", "000000012345", "6", "01"});
    const QString valores = Reg({V("100,00"), V("40,00"), V("0,00"), V("40,00")});
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"AFD"}));
    EXPECT_EQ(Saida("AFD2020.txt"), Arquivo({Reg({"10", conta, valores, Brancos(26), "000001"}),
                                             Reg({"11", conta, "105100", valores, Brancos(20), "000002"}),
                                             Trailer(104, 3)}));
}

// The inflows and outflows are the movements after 1 January, a negative exit an inflow and a negative
// entry an outflow; the final balance sums the movements of every date, 1 January and the year before
// too; an undated movement counts nowhere.
TEST_F(Balanco2020Test, AfdFlowsAreAfterTheFirstOfJanuaryAndTheFinalBalanceOfEveryDatedMovement) {
    Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, CODLOCC, BANCO, AGENCIA_XML, CONTA_XML, DV_CONTA_XML) "
         "VALUES (1, 1, '1', 1, '01001', '001', '0012', '12345', '6')");
    Exec("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, CONTA, CONTAD, BALCO_TCE, FONGRUPO, "
         "FONCODIGO, VINGRUPO, SALDOINICIAL) VALUES (1, 1, 1, '1', 1, '111120100', '1', '5', '100', 100.00)");
    // date, entry, exit
    const struct {
        const char *data, *credito, *debito;
    } movimentos[] = {
        {"'2020-01-01'", "10.00", "0"},   // the final balance alone
        {"'2020-03-10'", "40.00", "0"},   // in
        {"'2020-04-10'", "0", "15.00"},   // out
        {"'2020-05-10'", "0", "-5.00"},   // a negative exit: in
        {"'2020-06-10'", "-3.00", "0"},   // a negative entry: out
        {"'2019-12-31'", "20.00", "0"},   // the final balance alone
        {"NULL", "1000.00", "0"},         // nowhere
    };
    int reg = 0;
    for (const auto &m : movimentos)
        Exec(QStringLiteral("INSERT INTO ORDCAI (DB, REG, CONTA, CONTAD, FK_DESCON_DETALHE, DTLAN, CREDI, DEBIT) "
                            "VALUES (1, %1, '1', 1, 1, %2, %3, %4)")
                 .arg(++reg)
                 .arg(QLatin1String(m.data), QLatin1String(m.credito), QLatin1String(m.debito)));
    // in 40 + 5; out 15 + 3; final 10 + 40 - 15 + 5 - 3 + 20
    const QString conta = Reg({"01", "001", "000012", "000000012345", "6", "01"});
    const QString valores = Reg({V("100,00"), V("45,00"), V("18,00"), V("57,00")});
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"AFD"}));
    EXPECT_EQ(Saida("AFD2020.txt"), Arquivo({Reg({"10", conta, valores, Brancos(26), "000001"}),
                                             Reg({"11", conta, "105100", valores, Brancos(20), "000002"}),
                                             Trailer(104, 3)}));
}

// A detail row's account and a movement's detail row are found by their codes, whatever the keys say.
TEST_F(Balanco2020Test, AfdFindsTheAccountAndTheMovementsOfADetailByTheirCodes) {
    ConfereAfdPelosCodigos([this] { return Novo2020(); }, 2020);
}

TEST_F(Balanco2020Test, AfdTakesThePlaceholderCodesOfTheYearsOwnRules) {
    // court ledger account, opening balance; all of unit 01001 and source 5
    const struct {
        int pk;
        const char *balco, *saldo;
    } contas[] = {
        // one of the five exact codes
        {1, "114110901", "1.00"},
        // the 114 group otherwise: 777 with its own chart code as account, typed by the 1141109 prefix
        {2, "114110999", "2.00"},
        // longer than an exact code: 777 too, but typed by the exact code's prefix
        {3, "1141109015", "3.00"},
    };
    for (const auto &c : contas) {
        Exec(QStringLiteral("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, CODLOCC, BANCO, AGENCIA_XML, "
                            "CONTA_XML, DV_CONTA_XML) VALUES (1, %1, '%1', 1, '01001', '001', '0012', '12345', "
                            "'1')")
                 .arg(c.pk));
        Exec(QStringLiteral("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, CONTA, CONTAD, "
                            "BALCO_TCE, FONGRUPO, FONCODIGO, VINGRUPO, SALDOINICIAL) VALUES (1, %1, %1, '%1', 1, "
                            "'%2', '1', '5', '100', %3)")
                 .arg(c.pk)
                 .arg(QLatin1String(c.balco), QLatin1String(c.saldo)));
    }
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"AFD"}));
    const QStringList l = Linhas("AFD2020.txt");
    ASSERT_EQ(l.size(), 7) << l.join("\n").toStdString();
    // organ, bank, agency, account, check digit, type, opening balance; in the order of their codes
    EXPECT_EQ(l[0].mid(2, 39), Reg({"01", "777", "007777", "001141109015", "7", "04", V("3,00")}));
    EXPECT_EQ(l[2].mid(2, 39), Reg({"01", "777", "007777", "000114110999", "7", "02", V("2,00")}));
    EXPECT_EQ(l[4].mid(2, 39), Reg({"01", "888", "008888", "000114110901", "8", "04", V("1,00")}));
    ConfereLarguras("AFD2020.txt", 112);
}

// ---- AFR

// Only the entries of an allocation on an extra-budget sheet count; the sources' opening balance leaves
// out the entries of kind 2 that the account's counts.
TEST_F(Balanco2020Test, AfrCountsTheEntriesOfExtraBudgetSheetsAndTheSourcesOpenWithoutKind2) {
    Conta("113510101", "CREDITOS A RECEBER", "F");
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, TIPOBALANCO_TCE) VALUES (1, 50, 1, 50, 1)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (1, 5, 5, 1, 'S', 50)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA) VALUES (1, 6, 6, 1, 'N')");
    // ficha, kind, debit: the sheet's opening of kind 2 and movement; a movement of a budget allocation
    const struct {
        int ficha, ie;
        const char *debito;
    } lancamentos[] = {{5, 2, "100.00"}, {5, 5, "70.00"}, {6, 5, "30.00"}};
    for (const auto &l : lancamentos) {
        Lanc(1, "113510101", l.ie, "2020-03-01", l.debito, "0");
        Exec(QStringLiteral("UPDATE CONDIA_TCE SET FICHA_DES = %1 WHERE PK_CONDIA_TCE = %2").arg(l.ficha).arg(m_pk));
    }
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"AFR"}));
    const QStringList l = Linhas("AFR2020.txt");
    ASSERT_EQ(l.size(), 3);
    const QString z = V("0,00");
    // opening, inscriptions, receipts, cancellations, take-overs, current balance
    EXPECT_EQ(l[0].mid(213, 78), V("100,00") + z + z + z + V("70,00") + V("170,00"));
    EXPECT_EQ(l[1].mid(213, 84), "100000" + z + z + z + z + V("70,00") + V("170,00"));
    ConfereLarguras("AFR2020.txt", 303);
    // 2022 counts the budget allocation's entry; its source too opens without kind 2
    auto g2022 = Novo2022Em2020();
    ASSERT_TRUE(Roda(*g2022, {"AFR"}));
    EXPECT_EQ(Linhas("AFR2020.txt").value(1).mid(213, 84),
              "100000" + z + z + z + z + V("100,00") + V("200,00"));
}

// Two accounts of one title of an entity give a record "10" each with its own values, each followed by
// the sources of both accounts, one record "11" per account with that account's values.
TEST_F(Balanco2020Test, AfrWritesARecordPerAccountOfOneTitleEachWithTheSourcesOfBoth) {
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, TIPOBALANCO_TCE) VALUES (1, 50, 1, 50, 1)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (1, 5, 5, 1, 'S', 50)");
    // account, debit of a movement on the sheet
    const std::pair<const char *, const char *> contas[] = {{"113510101", "100.00"}, {"113510102", "40.00"}};
    for (const auto &[conta, debito] : contas) {
        Conta(conta, "CREDITOS A RECEBER", "F");
        Lanc(1, conta, 5, "2020-03-01", debito, "0");
        Exec(QStringLiteral("UPDATE CONDIA_TCE SET FICHA_DES = 5 WHERE PK_CONDIA_TCE = %1").arg(m_pk));
    }
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"AFR"}));
    const QStringList l = Linhas("AFR2020.txt");
    ASSERT_EQ(l.size(), 7) << l.join(u'\n').toStdString();
    const QString z = V("0,00");
    // previous balance, inscriptions, receipts, cancellations, take-overs, current balance
    auto valores = [&](const char *v) { return z + z + z + z + V(v) + V(v); };
    for (int i : {0, 3}) {
        EXPECT_EQ(l[i].left(10) + l[i].mid(213, 78), "10" + QStringLiteral("0101") + "2020" +
                                                         valores(i == 0 ? "100,00" : "40,00"));
        EXPECT_EQ(l[i + 1].left(2) + l[i + 1].mid(213, 84), "11" + QStringLiteral("100000") + valores("100,00"));
        EXPECT_EQ(l[i + 2].left(2) + l[i + 2].mid(213, 84), "11" + QStringLiteral("100000") + valores("40,00"));
    }
}

// An account's entries of two years give one record "10" (the file's exercise), its values those of both
// years, and one record "11" of its source.
TEST_F(Balanco2020Test, AfrWritesAnAccountsEntriesOfEveryYearAsOneRecord) {
    Conta("113110101", "CREDITOS", "F");
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA) VALUES (1, 7, 1, 7)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (1, 7, 7, 1, 'S', 7)");
    Lanc(1, "113110101", 1, "2019-12-31", "40.00", "0");
    Lanc(1, "113110101", 4, "2020-03-01", "70.00", "0");
    Exec("UPDATE CONDIA_TCE SET FICHA_DES = 7");
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"AFR"}));
    const QString conta = Reg({"01", "01", "2020", S("CREDITOS", 200), "901"});
    const QString z = V("0,00");
    // previous balance 40, inscriptions 70, current balance 110
    const QString valores = Reg({V("40,00"), V("70,00"), z, z, z, V("110,00")});
    EXPECT_EQ(Saida("AFR2020.txt"), Arquivo({Reg({"10", conta, valores, Brancos(6), N(1, 6)}),
                                             Reg({"11", conta, "100000", valores, N(2, 6)}), Trailer(295, 3)}));
}

// Two accounts of one title of an entity and one source: each record "10" is followed by the source of
// every account, each account's own.
TEST_F(Balanco2020Test, AfrSourcesOfATitleAreEachAccountsOwn) {
    ConfereAfrPorConta([this] { return Novo2020(); }, 2020, true);
}

// An entity of no listed type is "9" and its number in two digits, a longer number cut to its first two.
TEST_F(Balanco2020Test, AfrTypeOfAnEntityIsNineAndItsNumberInTwoDigits) {
    ConfereTipoDaEntidadeAFR([this] { return Novo2020(); }, 2020);
}

// ---- APC

TEST_F(Balanco2020Test, ApcComesFromTheJournalAndAnOpeningBalanceCarriesTheYearBefore) {
    Conta("112510199", "DIVIDA ATIVA TRIBUTARIA", "P");
    Conta("121310199", "CREDITOS A LONGO PRAZO", "P");
    Conta("111110199", "CAIXA", "F");
    // opening 1.000,00, inscription 200,00, receipt 300,00
    Lanc(1, "112510199", 0, "2020-01-01", "1000.00", "0");
    Lanc(1, "112510199", 5, "2020-03-01", "200.00", "0");
    Lanc(1, "112510199", 4, "2020-04-01", "0", "300.00");
    // a credit of the year: inscribed 50,00, 10,00 cancelled
    Lanc(1, "121310199", 5, "2020-05-01", "50.00", "10.00");
    // cash and the council's credits stay out
    Lanc(1, "111110199", 5, "2020-05-01", "70.00", "0");
    Lanc(2, "112510199", 5, "2020-05-01", "999.00", "0");
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"APC"}));
    const QString z = V("0,00");
    EXPECT_EQ(Saida("APC2020.txt"),
              Arquivo({Reg({"10", "01", "01", "2020", S("CREDITOS A LONGO PRAZO", 200), "03", z, V("50,00"), z,
                            V("10,00"), z, V("40,00"), "000001"}),
                       Reg({"10", "01", "01", "2019", S("DIVIDA ATIVA TRIBUTARIA", 200), "01", V("1000,00"),
                            V("200,00"), V("300,00"), z, z, V("900,00"), "000002"}),
                       Trailer(288, 3)}));
    ConfereLarguras("APC2020.txt", 296);
}

// A credit account listed by its code whose entries are all financial ("F") is written with zeros.
TEST_F(Balanco2020Test, ApcWritesACreditAccountWithoutPermanentEntriesWithZeros) {
    Conta("112610199", "CREDITOS FINANCEIROS", "F");
    Conta("121310199", "CREDITOS A LONGO PRAZO", "P");
    Lanc(1, "112610199", 5, "2020-03-01", "80.00", "0");
    Lanc(1, "121310199", 5, "2020-05-01", "50.00", "0");
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"APC"}));
    const QString z = V("0,00");
    EXPECT_EQ(Saida("APC2020.txt"),
              Arquivo({Reg({"10", "01", "01", "2020", S("CREDITOS A LONGO PRAZO", 200), "03", z, V("50,00"), z,
                            z, z, V("50,00"), "000001"}),
                       Reg({"10", "01", "01", "2020", S("CREDITOS FINANCEIROS", 200), "02", z, z, z, z, z, z,
                            "000002"}),
                       Trailer(288, 3)}));
}

// The permanent attribute of an entry is its own when it has one, else its account's: an account of the
// plan's financial side whose entries are marked permanent is a credit of type "04" with their values,
// and a permanent account whose entries are marked financial is no credit at all.
TEST_F(Balanco2020Test, ApcTakesTheEntrysOwnPermanentAttributeBeforeItsAccounts) {
    Conta("114110199", "ESTOQUES PERMANENTES", "F");
    Conta("114210199", "ESTOQUES FINANCEIROS", "P");
    Lanc(1, "114110199", 5, "2020-03-01", "60.00", "15.00");
    Lanc(1, "114210199", 5, "2020-03-01", "25.00", "0");
    Exec("UPDATE CONDIA_TCE SET ISF = 'P' WHERE BALCO = '114110199'");
    Exec("UPDATE CONDIA_TCE SET ISF = 'F' WHERE BALCO = '114210199'");
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"APC"}));
    const QString z = V("0,00");
    EXPECT_EQ(Saida("APC2020.txt"),
              Arquivo({Reg({"10", "01", "01", "2020", S("ESTOQUES PERMANENTES", 200), "04", z, V("60,00"), z,
                            V("15,00"), z, V("45,00"), "000001"}),
                       Trailer(288, 2)}));
}

// The journal's entries of kind 34 at most list a credit account: one whose entries are all of kind 34
// (the closing) is written with zeros, one whose entries are all of a later kind is not written.
TEST_F(Balanco2020Test, ApcListsAnAccountWithClosingEntriesOnlyAndNoneOfALaterKind) {
    Conta("112510199", "DIVIDA ATIVA TRIBUTARIA", "P");
    Conta("121310199", "CREDITOS A LONGO PRAZO", "P");
    Lanc(1, "112510199", 34, "2020-12-31", "0", "500.00");
    Lanc(1, "121310199", 35, "2020-12-31", "80.00", "0");
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"APC"}));
    const QString z = V("0,00");
    EXPECT_EQ(Saida("APC2020.txt"),
              Arquivo({Reg({"10", "01", "01", "2020", S("DIVIDA ATIVA TRIBUTARIA", 200), "01", z, z, z, z, z, z,
                            "000001"}),
                       Trailer(288, 2)}));
}

// The kinds of entry each value sums: the opening kinds 0, 1 and 2 give the previous balance, kind 4 the
// receipts, the others but 33 and 34 the inscriptions (debits) and cancellations (credits), every kind
// below 34 the current balance. A "1156" account has no receipts: its kind 4 entries are inscriptions
// and cancellations.
TEST_F(Balanco2020Test, ApcSumsEachValueOverItsKindsOfEntryAndA1156AccountHasNoReceipts) {
    Conta("112510199", "DIVIDA ATIVA TRIBUTARIA", "P");
    Conta("115610199", "CREDITOS 1156", "P");
    Lanc(1, "112510199", 2, "2020-01-01", "400.00", "0");
    Lanc(1, "112510199", 33, "2020-12-31", "0", "50.00");
    Lanc(1, "115610199", 4, "2020-04-01", "30.00", "70.00");
    Lanc(1, "115610199", 5, "2020-05-01", "100.00", "0");
    Lanc(1, "115610199", 33, "2020-12-31", "7.00", "0");
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"APC"}));
    const QString z = V("0,00");
    // 1156: inscriptions 30 + 100, cancellations 70, current 30 - 70 + 100 + 7;
    // 1125: previous 400, current 400 - 50
    EXPECT_EQ(Saida("APC2020.txt"),
              Arquivo({Reg({"10", "01", "01", "2020", S("CREDITOS 1156", 200), "04", z, V("130,00"), z, V("70,00"),
                            z, V("67,00"), "000001"}),
                       Reg({"10", "01", "01", "2019", S("DIVIDA ATIVA TRIBUTARIA", 200), "01", V("400,00"), z, z,
                            z, z, V("350,00"), "000002"}),
                       Trailer(288, 3)}));
}

// The type by the account's code: "1211_04" (any fifth digit) is "01" and "1211_05" is "02" as the
// "1125" and "1126" accounts, listed also when their entries are financial; another permanent account
// of the assets is "04", but for the "123" goods; an account outside the assets is no credit.
TEST_F(Balanco2020Test, ApcTypesTheAccountsByTheirCodeAndLeavesOutTheGoodsAndTheLiabilities) {
    Conta("121110401", "CREDITOS 1211 04", "F");
    Conta("121120501", "CREDITOS 1211 05", "F");
    Conta("114110199", "OUTROS CREDITOS", "P");
    Conta("123110199", "IMOBILIZADO", "P");
    Conta("211110199", "FORNECEDORES", "P");
    Lanc(1, "121110401", 5, "2020-03-01", "10.00", "0");
    Lanc(1, "121120501", 5, "2020-03-01", "11.00", "0");
    Lanc(1, "114110199", 5, "2020-03-01", "20.00", "0");
    Lanc(1, "123110199", 5, "2020-03-01", "90.00", "0");
    Lanc(1, "211110199", 5, "2020-03-01", "0", "90.00");
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"APC"}));
    const QString z = V("0,00");
    EXPECT_EQ(Saida("APC2020.txt"),
              Arquivo({Reg({"10", "01", "01", "2020", S("CREDITOS 1211 04", 200), "01", z, z, z, z, z, z,
                            "000001"}),
                       Reg({"10", "01", "01", "2020", S("CREDITOS 1211 05", 200), "02", z, z, z, z, z, z,
                            "000002"}),
                       Reg({"10", "01", "01", "2020", S("OUTROS CREDITOS", 200), "04", z, V("20,00"), z, z, z,
                            V("20,00"), "000003"}),
                       Trailer(288, 4)}));
}

// Each entity's credit account sums its own entries only: the same account of the city hall and of the
// council in one run is a record for each, with its entity's values.
TEST_F(Balanco2020Test, ApcSumsTheEntriesOfEachEntitysOwnAccount) {
    Exec("UPDATE TABEMPRESA SET CODAUDESP = 2, COD_UNID = 1 WHERE EMPRESA = 2");
    Conta("112510199", "DIVIDA ATIVA TRIBUTARIA", "P");
    Lanc(1, "112510199", 5, "2020-03-01", "200.00", "0");
    Lanc(2, "112510199", 5, "2020-03-01", "999.00", "0");
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"APC"}, QStringLiteral("1, 2")));
    const QString z = V("0,00");
    EXPECT_EQ(Saida("APC2020.txt"),
              Arquivo({Reg({"10", "01", "01", "2020", S("DIVIDA ATIVA TRIBUTARIA", 200), "01", z, V("200,00"), z,
                            z, z, V("200,00"), "000001"}),
                       Reg({"10", "02", "01", "2020", S("DIVIDA ATIVA TRIBUTARIA", 200), "01", z, V("999,00"), z,
                            z, z, V("999,00"), "000002"}),
                       Trailer(288, 3)}));
}

// An entity's row is found by its number alone, whichever client database wrote it: the council's row
// registered by database 2 still gives its entries their court organ and unit.
TEST_F(Balanco2020Test, ApcFindsTheEntitysCourtCodesWhicheverDatabaseWroteItsRow) {
    Exec("UPDATE TABEMPRESA SET DB = 2, CODAUDESP = 2, COD_UNID = 3 WHERE EMPRESA = 2");
    Conta("112510199", "DIVIDA ATIVA TRIBUTARIA", "P");
    Lanc(2, "112510199", 5, "2020-03-01", "999.00", "0");
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"APC"}, QStringLiteral("1, 2")));
    const QString z = V("0,00");
    EXPECT_EQ(Saida("APC2020.txt"),
              Arquivo({Reg({"10", "02", "03", "2020", S("DIVIDA ATIVA TRIBUTARIA", 200), "01", z, V("999,00"), z,
                            z, z, V("999,00"), "000001"}),
                       Trailer(288, 2)}));
}

// ---- REP

TEST_F(Balanco2020Test, RepTakesTheNetWorthAccountsWithoutSignAndTheSignAsType) {
    Exec("UPDATE TABEMPRESA SET TIPORESULTADOPATRIMONIAL_TCE = 2, VALORRESULTADOPATRIMONIAL_TCE = -120.50 "
         "WHERE EMPRESA = 1");
    Conta("237110100", "SUPERAVIT");
    Conta("237110200", "DEFICIT");
    // before: a credit of 300,00; after: 300,00 less the council's 500,00 debit
    Lanc(1, "237110100", 0, "2020-01-01", "0", "300.00");
    Lanc(2, "237110200", 5, "2020-06-01", "500.00", "0");
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"REP"}));
    EXPECT_EQ(Saida("REP2020.txt"), Arquivo({Reg({"10", "01", "2020", "02", V16("120,50"), "01", V16("300,00"),
                                                  "02", V16("200,00"), "000001"}),
                                             Trailer(60, 2)}));
}

// The net worth at the start of the exercise is that of the entries of the kinds up to 2 (of any date);
// a later kind counts only at its end.
TEST_F(Balanco2020Test, RepOpeningNetWorthTakesTheKindsUpTo2) {
    Exec("UPDATE TABEMPRESA SET TIPORESULTADOPATRIMONIAL_TCE = 1, VALORRESULTADOPATRIMONIAL_TCE = 10.00 "
         "WHERE EMPRESA = 1");
    Conta("237110100", "SUPERAVIT");
    Lanc(1, "237110100", 2, "2020-12-31", "0", "40.00");
    Lanc(1, "237110100", 3, "2020-06-01", "0", "7.00");
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"REP"}));
    EXPECT_EQ(Saida("REP2020.txt"), Arquivo({Reg({"10", "01", "2020", "01", V16("10,00"), "01", V16("40,00"),
                                                  "01", V16("47,00"), "000001"}),
                                             Trailer(60, 2)}));
}

// ---- PPD

TEST_F(Balanco2020Test, PpdTypeIsExternalForKind04Only) {
    ConfereTipoPPD([this] { return Novo2020(); }, QStringLiteral("PPD2020.txt"));
}

// A debt without movements: nothing amortized, cancelled, assumed or corrected, its current balance the
// opening balance plus the contracted value.
TEST_F(Balanco2020Test, PpdADebtWithoutMovementsIsItsOpeningBalanceAndItsContract) {
    Exec("INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, EMPRESA, DESCRICAO, TPLANCAMENTO, LEI, DTLEI, "
         "VLSALDOANT, VLCONTRATO) VALUES (1, 1, 1, 1, 'PARCELAMENTO', '01', 12, '2015-03-01', 100.00, 40.00)");
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"PPD"}));
    const QStringList l = Linhas("PPD2020.txt");
    ASSERT_EQ(l.size(), 2);
    const QString zero = V16("0,00");
    EXPECT_EQ(l[0].mid(230, 7 * 16), V16("100,00") + V16("40,00") + zero + zero + zero + zero + V16("140,00"));
}

// Two debts alike in every descriptive column (organ, unit, year, description, type, law and its date,
// opening balance and contracted value) are two records, each with its own movements and current
// balance: summed into one record, one opening balance would carry the movements of both.
TEST_F(Balanco2020Test, PpdDebtsAlikeInEveryDescriptiveColumnAreEachARecordOfItsOwn) {
    for (int coddic : {1, 2})
        Exec(QStringLiteral("INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, EMPRESA, DESCRICAO, TPLANCAMENTO, "
                            "LEI, DTLEI, VLSALDOANT, VLCONTRATO) VALUES (1, %1, %1, 1, 'PARCELAMENTO', '01', 12, "
                            "'2015-03-01', 100.00, 0)")
                 .arg(coddic));
    // debt 1 amortized by 30,00 and corrected by 5,00; debt 2 amortized by 10,00
    const struct {
        int pk, coddic;
        const char *tipo, *valor;
    } movimentos[] = {{1, 1, "01", "30.00"}, {2, 1, "04", "5.00"}, {3, 2, "01", "10.00"}};
    for (const auto &m : movimentos)
        Exec(QStringLiteral("INSERT INTO ZUVGO_DIC_DETALHE (DB, PK_ZUVGO_DIC_DETALHE, CODDIC, MESREF, TPDETALHE, "
                            "VLRDETALHE) VALUES (1, %1, %2, '03', '%3', %4)")
                 .arg(m.pk)
                 .arg(m.coddic)
                 .arg(QLatin1String(m.tipo), QLatin1String(m.valor)));
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"PPD"}));
    QStringList valores;
    for (const QString &r : Linhas("PPD2020.txt"))
        if (r.startsWith(QStringLiteral("10")))
            valores << r.mid(230, 7 * 16);
    valores.sort();
    // opening, contracted, amortized, cancelled, assumed, corrected, current
    const QString zero = V16("0,00"), cem = V16("100,00");
    EXPECT_EQ(valores, QStringList({cem + zero + V16("10,00") + zero + zero + zero + V16("90,00"),
                                    cem + zero + V16("30,00") + zero + zero + V16("5,00") + V16("75,00")}));
}

// The debts come as their grouping by the descriptive columns sorts them: by organ, unit, year and then
// description, so the "A" loan of a later law comes before the "B" loan of an older one (and before the
// debt of the lower number).
TEST_F(Balanco2020Test, PpdWritesTheDebtsInTheOrderOfTheirDescriptiveColumns) {
    Exec("INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, EMPRESA, DESCRICAO, TPLANCAMENTO, LEI, DTLEI, "
         "VLSALDOANT, VLCONTRATO) VALUES (1, 1, 1, 1, 'EMPRESTIMO B', '01', 5, '2010-01-01', 10.00, 0)");
    Exec("INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, EMPRESA, DESCRICAO, TPLANCAMENTO, LEI, DTLEI, "
         "VLSALDOANT, VLCONTRATO) VALUES (1, 2, 2, 1, 'EMPRESTIMO A', '01', 9, '2018-01-01', 20.00, 0)");
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"PPD"}));
    QStringList descricoes;
    for (const QString &r : Linhas("PPD2020.txt"))
        if (r.startsWith(QStringLiteral("10")))
            descricoes << r.mid(10, 200).trimmed();
    EXPECT_EQ(descricoes, QStringList({"EMPRESTIMO A", "EMPRESTIMO B"}));
}

// ---- BLP

TEST_F(Balanco2020Test, BlpReadsTheJournalAloneAndLeavesTheJournalAndTheLocks) {
    ContasControle();
    Conta("111110100", "CAIXA", "F");
    Conta("632100000", "RP PROCESSADOS");
    // opening 1.500,00, then 500,50 in
    Lanc(1, "111110100", 0, "2020-01-01", "1500.00", "0");
    Lanc(1, "111110100", 5, "2020-03-01", "500.50", "0");
    // the council's carried-over payables: a credit of 80,00 written positive
    Lanc(2, "632100000", 5, "2020-03-01", "0", "80.00");
    // the control accounts ("631", "237") fall into no group
    Lanc(1, "631710000", 5, "2020-03-01", "0", "40.00");
    // the consolidated debt register is not read
    Exec("INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, EMPRESA, DESCRICAO, TPLANCAMENTO, VLSALDOANT, "
         "VLCONTRATO) VALUES (1, 1, 1, 1, 'DIVIDA', '01', 100.00, 0)");
    Exec("UPDATE TABEMPRESA SET TRAVADIARIO = '2020-05-31' WHERE EMPRESA = 1");
    Exec("UPDATE TABEMPRESA SET TRAVADIARIO = NULL WHERE EMPRESA = 2");
    const int linhas = LinhasDiario();
    const QByteArray esperado = Arquivo({"1001010000000001500,000000000002000,50000001",
                                         Reg({"10", "02", "01", V16("0,00"), V16("80,00"), "000002"}),
                                         Trailer(36, 3)});
    EXPECT_EQ(QByteArray("1001010000000001500,000000000002000,50000001").size(), 44);
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        auto g = Novo2020();
        ASSERT_TRUE(Roda(*g, {"BLP"}, QStringLiteral("1, 2")));
        EXPECT_EQ(Saida("BLP2020.txt"), esperado);
        EXPECT_EQ(LinhasDiario(), linhas);
        EXPECT_EQ(Escalar("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1").toDate(), QDate(2020, 5, 31));
        EXPECT_TRUE(Escalar("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 2").isNull());
        EXPECT_EQ(Log(*g), QStringList());
    }
}

TEST_F(Balanco2020Test, BlpNegativeBalanceLogsTheTypesAndTheGuidanceWithItsNote) {
    Conta("113110199", "CREDITOS", "F");
    Lanc(1, "113110199", 5, "2020-03-01", "0", "25.00");
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"BLP"}));
    EXPECT_EQ(Linhas("BLP2020.txt").value(0), Reg({"10", "01", "02", V16("0,00"), "-000000000025,00", "000001"}));
    const QStringList log = Log(*g, true);
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith("B.BLP.00001|E|BLP2020.txt|1|Existem lançamentos no diário com \"Valor do "
                                  "Saldo para Exercício Seguinte\" negativo. \rVerifique: \rTipo do "
                                  "lançamento: 01 - Ativo, Tipo de Conta: 02 - Realizável|"))
        << log[0].toStdString();
    EXPECT_TRUE(log[0].endsWith(QStringLiteral("Informativo sobre os filtros:\r") +
                                TextoRegrasTipoContaBLP(true)))
        << log[0].toStdString();
}

// The ledger is the chosen entity's journal of the kinds up to 34 and of the years up to the exercise;
// the opening balance its kinds 0 and 1 dated up to 1 January (of an earlier year too).
TEST_F(Balanco2020Test, BlpLedgerTakesTheKindsUpTo34AndTheYearsUpToTheExercise) {
    Conta("111110100", "CAIXA", "F");
    Lanc(1, "111110100", 0, "2020-01-01", "100.00", "0");
    Lanc(1, "111110100", 1, "2019-12-31", "5.00", "0");
    Lanc(1, "111110100", 1, "2020-02-01", "3.00", "0"); // after 1 January: no opening
    Lanc(1, "111110100", 5, "2019-06-01", "7.00", "0"); // an earlier year: for the next exercise only
    Lanc(1, "111110100", 34, "2020-06-01", "4.00", "0");
    Lanc(1, "111110100", 35, "2020-06-01", "0", "50.00");
    Lanc(1, "111110100", 5, "2021-02-01", "0", "40.00");
    Lanc(2, "111110100", 5, "2020-06-01", "0", "60.00");
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"BLP"}));
    // opening 100 + 5; for the next exercise 100 + 5 + 3 + 7 + 4
    EXPECT_EQ(Saida("BLP2020.txt"),
              Arquivo({Reg({"10", "01", "01", V16("105,00"), V16("119,00"), "000001"}), Trailer(36, 2)}));
}

// An entry with only its debit or only its credit (the other side null) counts with that side: the
// balances are the sums of debit less credit, a missing side being nothing to subtract or add.
TEST_F(Balanco2020Test, BlpAnEntryWithOneSideNullCountsItsOtherSide) {
    Conta("111110100", "CAIXA", "F");
    Lanc(1, "111110100", 0, "2020-01-01", "100.00", "NULL");
    Lanc(1, "111110100", 5, "2020-03-01", "50.00", "NULL");
    Lanc(1, "111110100", 5, "2020-04-01", "NULL", "20.00");
    auto g = Novo2020();
    ASSERT_TRUE(Roda(*g, {"BLP"}));
    // opening 100; for the next exercise 100 + 50 - 20
    EXPECT_EQ(Saida("BLP2020.txt"),
              Arquivo({Reg({"10", "01", "01", V16("100,00"), V16("130,00"), "000001"}), Trailer(36, 2)}));
}

TEST_F(Balanco2020Test, BlpAssetGroupsOfTheOlderGrouping) {
    // account, attribute, expected account type
    const struct {
        const char *conta, *isf, *tipo;
    } casos[] = {{"114110199", "F", "01"}, {"123210198", nullptr, "05"}, {"123810201", nullptr, "05"},
                 {"123210101", nullptr, "04"}, {"113110199", "P", "06"},  {"114110198", "P", "07"},
                 {"129000000", nullptr, "08"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.conta);
        Exec("DELETE FROM CONDIA_TCE WHERE BALCO IS NOT NULL");
        Exec("DELETE FROM CONPLA_TCE");
        Conta(c.conta, "CONTA", c.isf);
        Conta("123210599", "LEFT OUT"); // the "1232105" accounts have no group
        Lanc(1, c.conta, 5, "2020-03-01", "10.00", "0");
        Lanc(1, "123210599", 5, "2020-03-01", "99.00", "0");
        auto g = Novo2020();
        ASSERT_TRUE(Roda(*g, {"BLP"}));
        EXPECT_EQ(Saida("BLP2020.txt"),
                  Arquivo({Reg({"10", "01", c.tipo, V16("0,00"), V16("10,00"), "000001"}), Trailer(36, 2)}));
    }
}

// The guidance on the account types that the negative-balance row gives as its solution, line by line
// (an empty line between the assets, the liabilities and the note; the blanks at the lines' ends kept).
TEST_F(Balanco2020Test, BlpGuidanceListsTheAccountTypesLineByLineWithTheNote) {
    const QStringList linhas = {
        "Tipo Lançamento 01, Tipo Conta 01 ==> Conta contábil iniciada com \"111\" ou (conta contábil "
        "iniciada com "
        "\"114\" com ISF = \"F\")",
        "Tipo Lançamento 01, Tipo Conta 02 ==> Conta contábil iniciada com \"113\" com ISF = \"F\"",
        "Tipo Lançamento 01, Tipo Conta 03 ==> Conta contábil iniciada com \"1231\" ou \"1238101\" ou "
        "\"1238103\" ou "
        "\"1238105\" ou \"1239101\"",
        "Tipo Lançamento 01, Tipo Conta 04 ==> Conta contábil iniciada com \"1232\" ou \"1238102\" ou "
        "\"1238104\" ou "
        "\"1238106\" ou \"1239102\"",
        "Tipo Lançamento 01, Tipo Conta 05 ==> <Sem Filtro> Contabilizado no tipo \"08 - Diversos\"",
        "Tipo Lançamento 01, Tipo Conta 06 ==> Conta contábil iniciada com \"112\" ou \"1211\" ou \"1212\" "
        "ou (conta "
        "contábil iniciada com \"113\" com ISF = \"P\")",
        "Tipo Lançamento 01, Tipo Conta 07 ==> Conta contábil iniciada com \"122\" ou \"1213\" ou (conta "
        "contábil "
        "iniciada com \"114\" com ISF = \"P\")",
        "Tipo Lançamento 01, Tipo Conta 08 ==> Demais contas iniciada com \"1\" que não fazem parte dos "
        "outros filtros",
        "Tipo Lançamento 01, Tipo Conta 09 ==> <Sem Filtro> Contabilizado no tipo \"08 - Diversos\"",
        "",
        "Tipo Lançamento 02, Tipo Conta 01 ==> Conta contábil iniciada com \"63\"",
        "Tipo Lançamento 02, Tipo Conta 02 ==> <Sem Filtro>",
        "Tipo Lançamento 02, Tipo Conta 03 ==> Conta contábil iniciada com \"2188\" ou \"2288\"",
        "Tipo Lançamento 02, Tipo Conta 04 ==> <Sem Filtro>",
        "Tipo Lançamento 02, Tipo Conta 05 ==> Conta contábil iniciada com \"21\" com ISF = \"P\"",
        "Tipo Lançamento 02, Tipo Conta 06 ==> Conta contábil iniciada com \"22\" que não inicia com "
        "\"2222\", "
        "\"2224\", \"2226\", \"2229\" ou \"2232\" ",
        "Tipo Lançamento 02, Tipo Conta 07 ==> Conta contábil iniciada com \"2222\" ou \"2224\" ou \"2226\" "
        "ou "
        "\"2229\" ou \"2232\"",
        "Tipo Lançamento 02, Tipo Conta 08 ==> Conta contábil iniciada com \"23\" (*)",
        "Tipo Lançamento 02, Tipo Conta 09 ==> <Sem Filtro>",
        "",
        "(*) É descontado da conta \"237110100\" o saldo da conta \"631710000\" ",
        "     É descontado da conta \"237110200\" o saldo da conta \"631100000\" "};
    EXPECT_EQ(TextoRegrasTipoContaBLP(OpcoesBalancoBLP2020().NotaContasControle), linhas.join("\r\n"));
}

// The liabilities' groups: the deposits "2188" by the balance type of the entry's extra-budget sheet (its
// expense sheet, else its revenue sheet), the "22" debts internal or external by their prefix (a "2288"
// account is a "22" one first), the carried-over payables "632"; the other "21", "23" and "63" accounts
// have no group. A credit balance is written positive.
TEST_F(Balanco2020Test, BlpLiabilityGroupsByAccountAndSheetBalanceType) {
    // sheet 31 of balance type 2, 32 of type 3, 33 of type 1
    for (int tipo : {2, 3, 1})
        Exec(QStringLiteral(
                 "INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, TIPOBALANCO_TCE) VALUES (1, %1, 1, %1, "
                 "%2)")
                 .arg(29 + tipo + (tipo == 1 ? 3 : 0))
                 .arg(tipo));
    const struct {
        const char *conta;
        const char *fichaDes, *fichaRec; // the sheets the entry names (NULL: none)
        const char *tipo;                // expected account type, nullptr: no record
    } casos[] = {{"218810199", "31", "NULL", "04"},      {"218810199", "NULL", "31", "04"},
                 {"218810199", "32", "31", "05"},        {"218810199", "33", "NULL", "03"},
                 {"218810199", "NULL", "NULL", "03"},    {"221110100", "NULL", "NULL", "06"},
                 {"222210100", "NULL", "NULL", "07"},    {"223210100", "NULL", "NULL", "07"},
                 {"228810100", "NULL", "NULL", "06"},    {"632100000", "NULL", "NULL", "01"},
                 {"211110100", "NULL", "NULL", nullptr}, {"231110100", "NULL", "NULL", nullptr},
                 {"631100000", "NULL", "NULL", nullptr}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.conta) + " " + c.fichaDes + " " + c.fichaRec);
        Exec("DELETE FROM CONDIA_TCE WHERE BALCO IS NOT NULL");
        Exec("DELETE FROM CONPLA_TCE");
        Conta(c.conta, "PASSIVO", "F");
        Lanc(1, c.conta, 5, "2020-03-01", "0", "10.00");
        Exec(QStringLiteral("UPDATE CONDIA_TCE SET FICHA_DES = %1, FICHA_REC = %2 WHERE PK_CONDIA_TCE = %3")
                 .arg(QLatin1String(c.fichaDes), QLatin1String(c.fichaRec))
                 .arg(m_pk));
        auto g = Novo2020();
        ASSERT_TRUE(Roda(*g, {"BLP"}));
        EXPECT_EQ(
            Saida("BLP2020.txt"),
            c.tipo ? Arquivo({Reg({"10", "02", c.tipo, V16("0,00"), V16("10,00"), "000001"}), Trailer(36, 2)})
                   : Arquivo({Trailer(36, 1)}));
    }
}

TEST_F(Balanco2020Test, OpeningPairsGoToEachChosenEntityThatLacksThemAndNetToZero) {
    ContasControle();
    // the city hall already has the opening of "631710000"; an IE 1 after 1 January does not count
    Lanc(1, "631710000", 1, "2020-01-01", "0.01", "0");
    Lanc(2, "631710000", 1, "2020-02-01", "0.01", "0");
    Exec("UPDATE TABEMPRESA SET TRAVADIARIO = NULL");
    const int linhas = LinhasDiario();
    auto g = Novo2020();
    QList<TParAberturaBLP> pares;
    g->RegistraEscritor(TiposGeracao::Balanco, QStringLiteral("BLP"),
                        [&](const QString &) { pares = AjustaSaldoInicialBLP(*g); });
    ASSERT_TRUE(Roda(*g, {"BLP"}, QStringLiteral("1, 2")));
    QStringList contas;
    QMap<int, Currency> saldo;
    for (const TParAberturaBLP &p : pares) {
        contas << QStringLiteral("%1:%2").arg(p.Entidade).arg(p.Conta);
        saldo[p.Entidade] += p.Debito - p.Credito;
        EXPECT_EQ(p.Debito + p.Credito, Currency::FromScaled(1, 2));
    }
    contas.removeDuplicates();
    EXPECT_EQ(contas, QStringList({"1:237110100", "2:237110100", "1:237110200", "2:237110200", "2:631710000",
                                   "1:631100000", "2:631100000"}));
    EXPECT_EQ(pares.size(), 14);
    EXPECT_EQ(saldo.value(1), Currency());
    EXPECT_EQ(saldo.value(2), Currency());
    EXPECT_EQ(LinhasDiario(), linhas);
    EXPECT_TRUE(Escalar("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1").isNull());
}

TEST_F(Balanco2020Test, AFailingBlpLeavesTheJournalAndTheLockAndReportsTheFile) {
    ContasControle();
    Exec("UPDATE TABEMPRESA SET TRAVADIARIO = '2020-05-31' WHERE EMPRESA = 1");
    const int linhas = LinhasDiario();
    // the sheet's extra-budget records cannot be read
    Exec("ALTER TABLE EXTRA DROP TIPOBALANCO_TCE");
    auto g = Novo2020();
    EXPECT_THROW(Roda(*g, {"BLP"}), EDbError);
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "BLP2020.txt"));
    EXPECT_EQ(LinhasDiario(), linhas);
    EXPECT_EQ(Escalar("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1").toDate(), QDate(2020, 5, 31));
    const QStringList log = Log(*g);
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith("ARQ.BLP|E|BLP2020.txt|1|")) << log[0].toStdString();
}

// ---- a failing file

TEST_F(Balanco2020Test, AFailingDesElementQueryLeavesNoFinishedFileAndNoArchive) {
    // the element queries read the allocation's element of expense
    Exec("ALTER TABLE DESDIS DROP MODALIDADE");
    auto g = Novo2020();
    EXPECT_THROW(g->Gera_arquivos(QStringLiteral("BALANÇO"), QStringLiteral("1"), Pasta(), QString(), true, false,
                                  QStringList{QStringLiteral("DES - ARQUIVO")}),
                 EDbError);
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "DES2020.txt"));
    EXPECT_TRUE(QDir(Pasta()).entryList({"*.zip"}, QDir::Files).isEmpty());
    const QStringList log = Log(*g);
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith("ARQ.DES|E|DES2020.txt|")) << log[0].toStdString();
    // the file's row carries the error icon
    EXPECT_TRUE(progresso.Chamadas.last().startsWith("ConcluirArquivo(")) << progresso.Chamadas.last().toStdString();
    EXPECT_TRUE(progresso.Chamadas.last().endsWith(QStringLiteral("|%1)").arg(int(icDadosIncorretos))))
        << progresso.Chamadas.last().toStdString();
}

} // namespace
