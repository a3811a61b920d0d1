// The balance files REC and DES on small fixtures, byte for byte, the consolidated list, and a
// database error during DES.
#include "generation/writers/BalancoFixture.h"

#include "foundation/db/FDConnection.h"

#include <QDir>

#include <tuple>

namespace {

class BalancoRecTest : public BalancoTestBase {
protected:
    void SetUp() override {
        BalancoTestBase::SetUp();
        Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, CODRE_ORIGEM) VALUES (1, '11125001', 'IPTU', "
             "'11125001')");
        Exec(
            "INSERT INTO RECTAB (DB, CODRE, NOMREC, CODRE_ORIGEM) VALUES (1, '11130001', 'ISS', '11130001')");
        Exec(
            "INSERT INTO RECTAB (DB, CODRE, NOMREC, CODRE_ORIGEM) VALUES (1, '17180121', 'FPM', '17180121')");
        Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, CODRE_ORIGEM) VALUES (1, '9511', 'DEDUCAO FUNDEB', "
             "'9511')");
        // One item under three sources: 869 (written 00), 5 and 20.
        Receita(10, 1, "11125001", "869", "100", "1000.00");
        Receita(11, 1, "11125001", "20", "100", "500.00");
        Receita(12, 1, "11125001", "5", "101", "200.00");
        Receita(13, 1, "11130001", "869", "100", "400.00"); // estimated, never collected
        Receita(20, 1, "9511", "869", "100", "0.00");       // the deductions' allocation
        Arrecada(1, 10, "2026-02-10", "300.00");
        Arrecada(2, 10, "2025-12-31", "999.00"); // another exercise
        Arrecada(3, 11, "2026-03-10", "150.00");
        Arrecada(4, 12, "2026-04-10", "50.00");
        Exec("INSERT INTO RECALP (DB, NLANC, FICHA, DTLAN, VALOR) VALUES (1, 1, 10, '2026-06-30', 100.00)");
        // The deduction of sheet 10 is stored negative; its collections too.
        Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR) VALUES (1, 10, '17180121', "
             "'9511', "
             "-300.00)");
        Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, FICHADEDUZ, DTLAN, VAREC) VALUES (1, 5, 20, 10, "
             "'2026-02-10', "
             "-80.00)");
    }
    void Receita(int ficha, int empresa, const char *codre, const char *foncodigo, const char *vingrupo,
                 const char *totor) {
        Exec(QStringLiteral(
                 "INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONGRUPO, "
                 "FONCODIGO, VINGRUPO) VALUES (1, %1, %1, '%2', %3, 'N', %4, '1', '%5', '%6')")
                 .arg(ficha)
                 .arg(QLatin1String(codre))
                 .arg(empresa)
                 .arg(QLatin1String(totor), QLatin1String(foncodigo), QLatin1String(vingrupo)));
    }
    void Arrecada(int nlanc, int ficha, const char *data, const char *valor) {
        Exec(
            QStringLiteral("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, %1, %2, '%3', %4)")
                .arg(nlanc)
                .arg(ficha)
                .arg(QLatin1String(data), QLatin1String(valor)));
    }
    static QString Item(const char *rubrica, const char *nome, const char *prev, const char *atu,
                        const char *arr, int seq) {
        return Reg({"10", "01", rubrica, S(nome, 100), V(prev), V(atu), V(arr), N(seq, 6)});
    }
    static QString Fonte(const char *rubrica, const char *fonte, const char *prev, const char *atu,
                         const char *arr, int seq) {
        return Reg({"11", "01", rubrica, fonte, V(prev), V(atu), V(arr), Brancos(97), N(seq, 6)});
    }
    static QString Detalhe(const char *rubrica, const char *fonte, const char *vin, const char *arr,
                           int seq) {
        return Reg({"12", "01", rubrica, fonte, vin, V(arr), Brancos(120), N(seq, 6)});
    }
};

TEST_F(BalancoRecTest, ItemsBySourceAndDetailWithDeductionsPositive) {
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"REC"}));
    EXPECT_EQ(Saida("REC2026.txt"),
              // the sources in the order of their codes as the sheets store them: "20", "5", "869"
              Arquivo({Item("011125001", "IPTU", "1700,00", "1800,00", "500,00", 1),
                       Fonte("011125001", "120", "500,00", "500,00", "150,00", 2),
                       Detalhe("011125001", "120", "100", "150,00", 3),
                       // a code of one digit as the row spells it: group 1 and code 5 are "15"
                       Fonte("011125001", "015", "200,00", "200,00", "50,00", 4),
                       Detalhe("011125001", "015", "101", "50,00", 5),
                       Fonte("011125001", "100", "1000,00", "1100,00", "300,00", 6),
                       Detalhe("011125001", "100", "100", "300,00", 7),
                       Item("917180121", "DEDUCAO FUNDEB", "300,00", "300,00", "80,00", 8),
                       Fonte("917180121", "100", "300,00", "300,00", "80,00", 9),
                       Detalhe("917180121", "100", "100", "80,00", 10), Trailer(150, 11)}));
    ConfereLarguras("REC2026.txt", 158);
    EXPECT_TRUE(Log(*g).isEmpty());
}

// The revenues are the allocations of codes not beginning "9"; a code beginning "9" is read from the
// deductions alone: an allocation of the FPM deduction "91718011" that no deduction row names, with its
// collection of -20,00, is no record of the file (the items stay those of the fixture).
TEST_F(BalancoRecTest, AnAllocationOfADeductionCodeThatNoDeductionNamesIsNoRevenue) {
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, CODRE_ORIGEM) VALUES (1, '91718011', 'DEDUCAO FPM', "
         "'91718011')");
    Receita(30, 1, "91718011", "869", "100", "50.00");
    Arrecada(30, 30, "2026-05-10", "-20.00");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"REC"}));
    QStringList itens;
    for (const QString &l : Linhas("REC2026.txt"))
        if (l.startsWith(u"10"))
            itens << l.mid(4, 9) + u'|' + l.mid(13, 100).trimmed();
    EXPECT_EQ(itens, QStringList({"011125001|IPTU", "917180121|DEDUCAO FUNDEB"}));
}

// A sheet's source group and code are texts read as the numbers they hold. One typed with a letter is
// no number: the file is still written with the item's whole amounts, and a group that is none reads
// 0 in its source (group none, code 5: "005"), instead of the file stopping with a conversion error.
TEST_F(BalancoRecTest, ASourceStoredAsNoNumberLeavesTheFileWritten) {
    const struct {
        const char *coluna, *valor;
        const char *fonte; // the sheet's source record (null when not asserted)
    } casos[] = {{"FONGRUPO", "1A", "005"}, {"FONGRUPO", "A", "005"}, {"FONCODIGO", "5A", nullptr}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.valor);
        Exec("UPDATE RECDIS SET FONGRUPO = '1', FONCODIGO = '5' WHERE FICHA = 12");
        Exec(QStringLiteral("UPDATE RECDIS SET %1 = '%2' WHERE FICHA = 12")
                 .arg(QLatin1String(c.coluna), QLatin1String(c.valor)));
        auto g = NovoBalanco();
        ASSERT_TRUE(GeraBalanco(*g, {"REC"}));
        QStringList linhas = Linhas("REC2026.txt");
        ASSERT_FALSE(linhas.isEmpty());
        EXPECT_EQ(linhas[0], Item("011125001", "IPTU", "1700,00", "1800,00", "500,00", 1));
        if (c.fonte) {
            EXPECT_EQ(linhas.size(), 11);
            QStringList daFicha;
            for (const QString &l : linhas)
                if (l.mid(13, 3) == QLatin1String(c.fonte))
                    daFicha << l.left(l.size() - 6);
            EXPECT_EQ(daFicha,
                      QStringList({Fonte("011125001", c.fonte, "200,00", "200,00", "50,00", 0).chopped(6),
                                   Detalhe("011125001", c.fonte, "101", "50,00", 0).chopped(6)}));
        }
    }
}

// The chosen entities' revenues take the changes and receipts of every entity of their court organ; the
// forecast is the chosen ones' alone.
TEST_F(BalancoRecTest, EntitiesSharingACourtCodeAddTheirReceiptsToTheChosenOnesRevenues) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'FUNDO', 1, 5)");
    Receita(30, 2, "11125001", "869", "100", "10.00");
    Arrecada(6, 30, "2026-05-10", "7.00");
    {
        auto g = NovoBalanco();
        ASSERT_TRUE(GeraBalanco(*g, {"REC"}, "1, 2"));
        const QStringList l = Linhas("REC2026.txt");
        EXPECT_EQ(l.value(0), Item("011125001", "IPTU", "1710,00", "1810,00", "507,00", 1));
        // (the source 869 is the item's third, after "20" and "5")
        EXPECT_EQ(l.value(5), Fonte("011125001", "100", "1010,00", "1110,00", "307,00", 6));
        EXPECT_EQ(l.size(), 11);
    }
    {
        // The city hall alone: the fund's estimate stays out, its receipt of 7,00 on the same item,
        // source and detail counts, as it shares the court code.
        auto g = NovoBalanco();
        ASSERT_TRUE(GeraBalanco(*g, {"REC"}, "1"));
        const QStringList l = Linhas("REC2026.txt");
        EXPECT_EQ(l.value(0), Item("011125001", "IPTU", "1700,00", "1800,00", "507,00", 1));
        EXPECT_EQ(l.value(5), Fonte("011125001", "100", "1000,00", "1100,00", "307,00", 6));
        EXPECT_EQ(l.value(6), Detalhe("011125001", "100", "100", "307,00", 7));
        EXPECT_EQ(l.size(), 11);
    }
}

// An extra-budget sheet is no revenue of the budget, of the chosen entity or of another of its court
// organ: its changes and receipts on the same item stay out (they are reported as extra-budget entries).
TEST_F(BalancoRecTest, TheExtraBudgetSheetsOfTheCourtOrganAddNothingToTheRevenues) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'FUNDO', 1, 5)");
    for (int ficha : {40, 41})
        Exec(QStringLiteral("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONGRUPO, "
                            "FONCODIGO, VINGRUPO) VALUES (1, %1, %1, '11125001', %2, 'S', 5.00, '1', '869', '100')")
                 .arg(ficha)
                 .arg(ficha == 40 ? 1 : 2));
    Arrecada(7, 40, "2026-05-10", "11.00");
    Arrecada(8, 41, "2026-05-11", "13.00");
    Exec("INSERT INTO RECALP (DB, NLANC, FICHA, DTLAN, VALOR) VALUES (1, 2, 41, '2026-06-30', 17.00)");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"REC"}, "1"));
    const QStringList l = Linhas("REC2026.txt");
    EXPECT_EQ(l.value(0), Item("011125001", "IPTU", "1700,00", "1800,00", "500,00", 1));
    // (the source 869 is the item's third, after "20" and "5")
    EXPECT_EQ(l.value(5), Fonte("011125001", "100", "1000,00", "1100,00", "300,00", 6));
    EXPECT_EQ(l.value(6), Detalhe("011125001", "100", "100", "300,00", 7));
    EXPECT_EQ(l.size(), 11);
}

// A revenue whose code names an origin the revenue table lacks is reported under that origin's item,
// named as its own code, and one whose code names no origin under its own code: the year's collections
// of both are in the file.
TEST_F(BalancoRecTest, ARevenueOfAnUnregisteredOriginIsReportedUnderItsItem) {
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, CODRE_ORIGEM) VALUES (1, '11180001', 'ITBI', '11189999')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, CODRE_ORIGEM) VALUES (1, '13210001', 'RENDIMENTOS', NULL)");
    Receita(50, 1, "11180001", "869", "100", "40.00");
    Receita(51, 1, "13210001", "869", "100", "10.00");
    Arrecada(9, 50, "2026-05-10", "25.00");
    Arrecada(10, 51, "2026-05-11", "6.00");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"REC"}));
    const QStringList l = Linhas("REC2026.txt");
    const int itbi = int(l.indexOf(Item("011189999", "ITBI", "40,00", "40,00", "25,00", 8)));
    ASSERT_GE(itbi, 0) << l.join(u'\n').toStdString();
    EXPECT_EQ(l.value(itbi + 1), Fonte("011189999", "100", "40,00", "40,00", "25,00", 9));
    EXPECT_EQ(l.value(itbi + 2), Detalhe("011189999", "100", "100", "25,00", 10));
    EXPECT_EQ(l.value(itbi + 3), Item("013210001", "RENDIMENTOS", "10,00", "10,00", "6,00", 11));
    EXPECT_EQ(l.value(itbi + 4), Fonte("013210001", "100", "10,00", "10,00", "6,00", 12));
    EXPECT_EQ(l.value(itbi + 5), Detalhe("013210001", "100", "100", "6,00", 13));
    EXPECT_EQ(l.size(), 17);
    EXPECT_TRUE(Log(*g).isEmpty());
}

// An item is the first eleven characters of its origin code, their digits written: an origin spelt
// with points, "1.1.1.2.5.0.0.1", is the item "1.1.1.2.5.0", written 000111250 under the origin's name.
TEST_F(BalancoRecTest, AnItemIsTheDigitsOfTheFirstElevenCharactersOfItsOrigin) {
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, CODRE_ORIGEM) VALUES (1, '1.1.1.2.5.0.0.1', 'IPTU DA ORIGEM', "
         "'1.1.1.2.5.0.0.1')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, CODRE_ORIGEM) VALUES (1, '11125099', 'IPTU PONTUADO', "
         "'1.1.1.2.5.0.0.1')");
    Receita(60, 1, "11125099", "869", "100", "70.00");
    Arrecada(11, 60, "2026-05-10", "30.00");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"REC"}));
    const QStringList l = Linhas("REC2026.txt");
    const QString semSequencia = Item("000111250", "IPTU DA ORIGEM", "70,00", "70,00", "30,00", 0).chopped(6);
    int item = -1;
    for (int i = 0; i < l.size(); ++i)
        if (l[i].startsWith(semSequencia))
            item = i;
    ASSERT_GE(item, 0) << l.join(u'\n').toStdString();
    EXPECT_EQ(l.value(item + 1).left(2 + 2 + 9 + 3), QStringLiteral("1101000111250100"));
    EXPECT_EQ(l.value(item + 2).left(2 + 2 + 9 + 3 + 3), QStringLiteral("1201000111250100100"));
}

// The estimate changes and the collections count by the year of their own date: those of 31 December of
// the year before and of 1 January of the next stay out, that of 31 December of the exercise counts,
// for the revenues and the deductions alike. A deduction's estimate change is added as stored (a
// negative change lowers the deduction written positive); its collections are written with the sign
// inverted.
TEST_F(BalancoRecTest, ChangesAndCollectionsCountByTheYearOfTheirDate) {
    Exec("INSERT INTO RECALP (DB, NLANC, FICHA, DTLAN, VALOR) VALUES (1, 2, 10, '2025-12-31', 50.00)");
    Exec("INSERT INTO RECALP (DB, NLANC, FICHA, DTLAN, VALOR) VALUES (1, 3, 10, '2027-01-01', 60.00)");
    Exec("INSERT INTO RECALP (DB, NLANC, FICHA, DTLAN, VALOR) VALUES (1, 4, 11, '2026-12-31', 70.00)");
    Arrecada(6, 11, "2027-01-01", "900.00");
    Arrecada(7, 11, "2026-12-31", "1.00");
    for (const auto &[nlanc, data, valor] : {std::tuple{5, "2025-12-31", "-40.00"}, {6, "2026-12-31", "-10.00"}})
        Exec(QStringLiteral("INSERT INTO RECALP (DB, NLANC, FICHA, FICHA_DEDUZ, DTLAN, VALOR) VALUES (1, %1, 20, "
                            "10, '%2', %3)")
                 .arg(nlanc)
                 .arg(QLatin1String(data), QLatin1String(valor)));
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, FICHADEDUZ, DTLAN, VAREC) VALUES (1, 8, 20, 10, '2025-12-31', "
         "-1000.00)");
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, FICHADEDUZ, DTLAN, VAREC) VALUES (1, 9, 20, 10, '2026-12-31', "
         "-20.00)");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"REC"}));
    EXPECT_EQ(Saida("REC2026.txt"),
              Arquivo({Item("011125001", "IPTU", "1700,00", "1870,00", "501,00", 1),
                       Fonte("011125001", "120", "500,00", "570,00", "151,00", 2),
                       Detalhe("011125001", "120", "100", "151,00", 3),
                       Fonte("011125001", "015", "200,00", "200,00", "50,00", 4),
                       Detalhe("011125001", "015", "101", "50,00", 5),
                       Fonte("011125001", "100", "1000,00", "1100,00", "300,00", 6),
                       Detalhe("011125001", "100", "100", "300,00", 7),
                       // estimate 300 changed by -10; collected 80 + 20
                       Item("917180121", "DEDUCAO FUNDEB", "300,00", "290,00", "100,00", 8),
                       Fonte("917180121", "100", "300,00", "290,00", "100,00", 9),
                       Detalhe("917180121", "100", "100", "100,00", 10), Trailer(150, 11)}));
}

// A deduction's estimate counts once for every allocation of its code that the deduction meets: a second
// allocation of "9511" of the city hall, same source 869 and detail, makes the deduction of -300,00 of
// sheet 10 stand twice, 600,00 on the item and on its source (estimate and updated estimate alike).
TEST_F(BalancoRecTest, ADeductionsEstimateCountsOnceForEveryAllocationOfItsCode) {
    Receita(21, 1, "9511", "869", "100", "0.00");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"REC"}));
    const QStringList l = Linhas("REC2026.txt");
    ASSERT_EQ(l.size(), 11);
    // (the records compared up to the end of the updated estimate)
    const int valor = V("1,00").size();
    const QString item = Item("917180121", "DEDUCAO FUNDEB", "600,00", "600,00", "0,00", 8);
    const QString fonte = Fonte("917180121", "100", "600,00", "600,00", "0,00", 9);
    EXPECT_EQ(l.value(7).left(113 + 2 * valor), item.left(113 + 2 * valor));
    EXPECT_EQ(l.value(8).left(16 + 2 * valor), fonte.left(16 + 2 * valor));
    EXPECT_TRUE(l.value(9).startsWith(u"12"));
}

// Each deduction row takes the changes and collections of its code's allocation that name its own
// revenue sheet: a second deduction of "9511", on the FPM sheet 11 (estimate -100,00), with a change
// of -7,00 and a collection of -30,00 of its own beside the sheet 10's -10,00 and -80,00, adds to the
// item its own amounts once, not the other row's too.
TEST_F(BalancoRecTest, EachDeductionTakesTheMovementsOfItsOwnRevenueSheet) {
    Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR) VALUES (1, 11, '17180121', '9511', "
         "-100.00)");
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, FICHADEDUZ, DTLAN, VAREC) VALUES (1, 6, 20, 11, '2026-03-10', "
         "-30.00)");
    for (const auto &[nlanc, deduz, valor] : {std::tuple{5, 10, "-10.00"}, {6, 11, "-7.00"}})
        Exec(QStringLiteral("INSERT INTO RECALP (DB, NLANC, FICHA, FICHA_DEDUZ, DTLAN, VALOR) VALUES (1, %1, 20, "
                            "%2, '2026-04-30', %3)")
                 .arg(nlanc)
                 .arg(deduz)
                 .arg(QLatin1String(valor)));
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"REC"}));
    const QStringList l = Linhas("REC2026.txt");
    ASSERT_EQ(l.size(), 11) << l.join(u'\n').toStdString();
    // estimate 300 + 100; updated by -10 and -7; collected 80 + 30
    EXPECT_EQ(l.mid(7, 3), QStringList({Item("917180121", "DEDUCAO FUNDEB", "400,00", "383,00", "110,00", 8),
                                        Fonte("917180121", "100", "400,00", "383,00", "110,00", 9),
                                        Detalhe("917180121", "100", "100", "110,00", 10)}));
}

class BalancoDesTest : public BalancoTestBase {
protected:
    void SetUp() override {
        BalancoTestBase::SetUp();
        Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
             "VALUES "
             "(1, 2, '01', '001', '02', '01002', 'SECRETARIA', 2)");
        Exec("INSERT INTO TABPROJATIV (DB, PK_TABPROJATIV, PROJATIV, NOME) VALUES (1, 1, '2001', "
             "'MANUTENCAO')");
        Exec("INSERT INTO TABACAO (DB, PK_TABACAO, FK_TABPROJATIV) VALUES (1, 1, 1)");
        const char *classe =
            "FK_TABACAO = 1, PROGRAMA = '0001', FUNCAO = '04', SUBFUNCAO = '122', PROJATIV = "
            "'2001', CATEGORIA = '3', GRUPO = '3', MODALIDADE = '90', ELEMENTO = '30', CATEC = "
            "'3.3.90.30.00', FONGRUPO = '1'";
        // An ordinary sheet with an empty credit kind, and a special credit on the entity's second unit.
        Exec(QStringLiteral(
                 "UPDATE DESDIS SET %1, FONCODIGO = '5', FK_TABUNIDADE = 1, CODLO = '01001', DOTAC = "
                 "1000, CREDITO = NULL WHERE PK_DESDIS = 1")
                 .arg(QLatin1String(classe)));
        Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) VALUES (1, 2, "
             "2, 1, "
             "'N', '01', '001', '02')");
        Exec(QStringLiteral(
                 "UPDATE DESDIS SET %1, FONCODIGO = '05', FK_TABUNIDADE = 2, CODLO = '01002', DOTAC = 0, "
                 "CREDITO = 'ES' WHERE PK_DESDIS = 2")
                 .arg(QLatin1String(classe)));
        Exec("INSERT INTO DESALD (DB, NLANC, FK_DESDIS, VALOR, IE) VALUES (1, 1, 1, 200.00, 1)");
        Exec("INSERT INTO DESALD (DB, NLANC, FK_DESDIS, VALOR, IE) VALUES (1, 2, 1, -50.00, 2)");
        Exec("INSERT INTO DESALD (DB, NLANC, FK_DESDIS, VALOR, IE) VALUES (1, 3, 1, 30.00, 9)");
        Exec("INSERT INTO DESALD (DB, NLANC, FK_DESDIS, VALOR, IE) VALUES (1, 4, 2, 100.00, 1)");
        Exec(
            "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, VADEM, VINGRUPO, CATEGORIA, GRUPO, MODALIDADE, "
            "ELEMENTO) VALUES (1, 1, 1, 1, 400.00, '100', '3', '3', '90', '30')");
        Exec("INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, VADEM) VALUES (1, 1, 1, 300.00)");
        Exec("INSERT INTO RATEIO_PAGAMENTO (DB, PK_RATEIO_PAGAMENTO, PKEMP, VALOR) VALUES (1, 1, 1, 250.00)");
    }
};

TEST_F(BalancoDesTest, OneActionPerWrittenKeyWithItsElementSourceAndDetail) {
    // A sheet of another project without action: neither it nor its details are written.
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FK_TABUNIDADE, CODLO, PROGRAMA, FUNCAO, "
         "SUBFUNCAO, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONGRUPO, FONCODIGO, DOTAC) VALUES "
         "(1, 3, 3, "
         "1, 'N', 1, '01001', '0001', '04', '122', '2002', '3', '3', '90', '39', '1', '00', 700)");
    Exec("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, VADEM, VINGRUPO, CATEGORIA, GRUPO, MODALIDADE, "
         "ELEMENTO) VALUES (1, 3, 3, 3, 70.00, '100', '3', '3', '90', '39')");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"DES"}));
    const QString acao = Reg({"0001", "01", "01", "04", "122", "2", "001"});
    // ordered 1000; supplemented 200 (an empty kind is ordinary); reduced 50; special credit 100;
    // extraordinary 0; four zeros; transposed 30; authorised 1000 + 280.
    auto orcamento = [](const char *autorizado) {
        return Reg({V("1000,00"), V("200,00"), V("50,00"), V("100,00"), V("0,00"), V("0,00"), V("0,00"),
                    V("0,00"), V("0,00"), V("30,00"), V(autorizado)});
    };
    const QString execucao = Reg({V("400,00"), V("300,00"), V("250,00"), V("0,00"), V("0,00"), V("0,00")});
    EXPECT_EQ(
        Saida("DES2026.txt"),
        Arquivo({Reg({"10", acao, S("MANUTENCAO", 200), orcamento("1280,00"), Brancos(39), "000001"}),
                 Reg({"11", acao, "339030", orcamento("1280,00"), execucao, Brancos(155), "000002"}),
                 // at the source level only the positive ordinary changes add to the authorised value
                 Reg({"12", acao, "339030", "105", orcamento("1300,00"), execucao, Brancos(152), "000003"}),
                 Reg({"13", acao, "339030", "105", "100", execucao, Brancos(292), "000004"}),
                 Trailer(399, 5)}));
    ConfereLarguras("DES2026.txt", 407);
}

// A fund sharing the city hall's court code, with a sheet of the same action, element and source: the
// city hall's action takes the fund's change and execution, its budget stays the city hall's own.
TEST_F(BalancoDesTest, TheChosenEntitysActionTakesTheChangesAndExecutionOfItsCourtOrgan) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'FUNDO', 1, 5)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FK_TABACAO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, CATEC, FONGRUPO, FONCODIGO, FK_TABUNIDADE, CODLO, "
         "DOTAC, CREDITO) VALUES (1, 9, 9, 2, 'N', 1, '0001', '04', '122', '2001', '3', '3', '90', '30', "
         "'3.3.90.30.00', '1', '5', 1, '01001', 500, 'OR')");
    Exec("INSERT INTO DESALD (DB, NLANC, FK_DESDIS, VALOR, IE) VALUES (1, 9, 9, 40.00, 1)");
    Exec("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, VADEM, VINGRUPO, CATEGORIA, GRUPO, MODALIDADE, "
         "ELEMENTO) VALUES (1, 9, 9, 9, 60.00, '100', '3', '3', '90', '30')");
    Exec("INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, VADEM) VALUES (1, 9, 9, 20.00)");
    Exec("INSERT INTO RATEIO_PAGAMENTO (DB, PK_RATEIO_PAGAMENTO, PKEMP, VALOR) VALUES (1, 9, 9, 10.00)");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"DES"}, "1"));
    const QString acao = Reg({"0001", "01", "01", "04", "122", "2", "001"});
    // ordered 1000 (the city hall's); supplemented 200 + 40; reduced 50; special credit 100; transposed
    // 30; authorised 1000 + 200 - 50 + 30 + 100 + 40; at the source level only the positive ordinary
    // changes: 1000 + 200 + 100 + 40
    auto orcamento = [](const char *autorizado) {
        return Reg({V("1000,00"), V("240,00"), V("50,00"), V("100,00"), V("0,00"), V("0,00"), V("0,00"),
                    V("0,00"), V("0,00"), V("30,00"), V(autorizado)});
    };
    const QString execucao = Reg({V("460,00"), V("320,00"), V("260,00"), V("0,00"), V("0,00"), V("0,00")});
    const QStringList l = Linhas("DES2026.txt");
    ASSERT_EQ(l.size(), 5) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[0], Reg({"10", acao, S("MANUTENCAO", 200), orcamento("1320,00"), Brancos(39), "000001"}));
    EXPECT_EQ(l[1], Reg({"11", acao, "339030", orcamento("1320,00"), execucao, Brancos(155), "000002"}));
    EXPECT_EQ(l[2], Reg({"12", acao, "339030", "105", orcamento("1340,00"), execucao, Brancos(152), "000003"}));
    // the detail record "13" of the detail 100: committed 400 (the city hall's own commitments), settled
    // 300 + 20 and paid 250 + 10 with the fund's commitment of the same detail
    EXPECT_EQ(l[3], Reg({"13", acao, "339030", "105", "100",
                         Reg({V("400,00"), V("320,00"), V("260,00"), V("0,00"), V("0,00"), V("0,00")}),
                         Brancos(292), "000004"}));
}

// Another entity's commitment counts on a detail record only under the element of a chosen commitment it
// matches: the fund's commitment of element 3.3.90.39 on a sheet of element 3.3.90.30 meets the city hall's
// commitments of 3.3.90.30 alone, so no detail record follows the city hall's source of element 3.3.90.39
// (a sheet without commitments).
TEST_F(BalancoDesTest, AnotherEntitysCommitmentCountsOnTheDetailsOfItsOwnElementOnly) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'FUNDO', 1, 5)");
    const struct {
        int ficha, empresa;
        const char *elemento, *catec;
    } fichas[] = {{3, 1, "39", "3.3.90.39.00"}, {9, 2, "30", "3.3.90.30.00"}};
    for (const auto &f : fichas)
        Exec(QStringLiteral("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FK_TABACAO, PROGRAMA, FUNCAO, "
                            "SUBFUNCAO, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, CATEC, FONGRUPO, FONCODIGO, "
                            "FK_TABUNIDADE, CODLO, DOTAC, CREDITO) VALUES (1, %1, %1, %2, 'N', 1, '0001', '04', '122', "
                            "'2001', '3', '3', '90', '%3', '%4', '1', '5', 1, '01001', 100, 'OR')")
                 .arg(f.ficha)
                 .arg(f.empresa)
                 .arg(QLatin1String(f.elemento), QLatin1String(f.catec)));
    Exec("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, VADEM, VINGRUPO, CATEGORIA, GRUPO, MODALIDADE, "
         "ELEMENTO) VALUES (1, 9, 9, 9, 60.00, '100', '3', '3', '90', '39')");
    Exec("INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, VADEM) VALUES (1, 9, 9, 20.00)");
    Exec("INSERT INTO RATEIO_PAGAMENTO (DB, PK_RATEIO_PAGAMENTO, PKEMP, VALOR) VALUES (1, 9, 9, 10.00)");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"DES"}, "1"));
    QStringList tipos;
    for (const QString &l : Linhas("DES2026.txt"))
        tipos << l.left(2) + (l.startsWith(u"1") && !l.startsWith(u"10") ? u'|' + l.mid(19, 6) : QString());
    EXPECT_EQ(tipos, QStringList({"10", "11|339030", "12|339030", "13|339030", "11|339039", "12|339039", "99"}));
}

// A detail record's element is its commitment's: a commitment of element 3.3.90.39 (detail 200) on the
// sheet of element 3.3.90.30 counts in the element's and source's execution, and no detail record under
// the source of element 3.3.90.30 is its own.
TEST_F(BalancoDesTest, ADetailRecordsElementIsItsCommitments) {
    Exec("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, VADEM, VINGRUPO, CATEGORIA, GRUPO, MODALIDADE, "
         "ELEMENTO) VALUES (1, 9, 9, 1, 70.00, '200', '3', '3', '90', '39')");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"DES"}));
    const QStringList l = Linhas("DES2026.txt");
    ASSERT_EQ(l.size(), 5) << l.join(u'\n').toStdString();
    // the source record: committed 400 + 70; then the detail 100 of the commitment of 3.3.90.30 alone
    EXPECT_EQ(l[2].mid(2 + 17 + 6 + 3 + 11 * 13, 13), V("470,00"));
    EXPECT_EQ(l[3].left(2 + 17 + 6 + 3 + 3), Reg({"13", Reg({"0001", "01", "01", "04", "122", "2", "001"}),
                                                   "339030", "105", "100"}));
}

// An action's number is its project code from the second character: the activity 2123 is written with
// nature 2 and number 123.
TEST_F(BalancoDesTest, AnActionsNumberIsItsProjectCodeFromTheSecondCharacter) {
    Exec("UPDATE TABPROJATIV SET PROJATIV = '2123' WHERE PK_TABPROJATIV = 1");
    Exec("UPDATE DESDIS SET PROJATIV = '2123' WHERE PK_DESDIS IN (1, 2)");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"DES"}));
    QStringList acoes;
    for (const QString &l : Linhas("DES2026.txt"))
        if (!l.startsWith(u"99"))
            acoes << l.mid(2, 17);
    EXPECT_EQ(acoes, QStringList(4, Reg({"0001", "01", "01", "04", "122", "2", "123"})));
}

// Every budget value of an action of its own: an ordinary sheet (source 869, reported as code 00 of
// its group) with a supplementation, an ordinary reduction, a reduction and a transposition of kind 8
// or above; an extraordinary credit on a sheet without allocation, whose code of one digit is written
// as spelt in its source record ("27") and in two digits in its detail record ("207"); an
// extra-budget sheet, counted in the action alone (its commitment in no detail record).
TEST_F(BalancoDesTest, EachBudgetValueByItsChangesAndTheExtraBudgetSheetInTheActionAlone) {
    Exec("INSERT INTO TABPROJATIV (DB, PK_TABPROJATIV, PROJATIV, NOME) VALUES (1, 2, '1003', 'OBRAS')");
    Exec("INSERT INTO TABACAO (DB, PK_TABACAO, FK_TABPROJATIV) VALUES (1, 2, 2)");
    const struct {
        int ficha;
        const char *extra, *credito, *grupo, *codigo, *dotac;
    } fichas[] = {{10, "N", "'OR'", "1", "869", "500"},
                  {11, "N", "'EX'", "2", "7", "0"},
                  {12, "S", "'OR'", "1", "00", "300"}};
    for (const auto &f : fichas)
        Exec(QStringLiteral(
                 "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FK_TABUNIDADE, CODLO, FK_TABACAO, "
                 "PROGRAMA, FUNCAO, SUBFUNCAO, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, CATEC, "
                 "FONGRUPO, FONCODIGO, DOTAC, CREDITO) VALUES (1, %1, %1, 1, '%2', 1, '01001', 2, '0001', "
                 "'04', '122', '1003', '3', '3', '90', '39', '3.3.90.39.00', '%3', '%4', %5, %6)")
                 .arg(f.ficha)
                 .arg(QLatin1String(f.extra), QLatin1String(f.grupo), QLatin1String(f.codigo),
                      QLatin1String(f.dotac), QLatin1String(f.credito)));
    const struct {
        int ficha;
        const char *valor;
        int ie;
    } alteracoes[] = {{10, "80.00", 3}, {10, "-20.00", 5}, {10, "-15.00", 8}, {10, "25.00", 10}, {11, "60.00", 1}};
    int nlanc = 10;
    for (const auto &a : alteracoes)
        Exec(QStringLiteral("INSERT INTO DESALD (DB, NLANC, FK_DESDIS, VALOR, IE) VALUES (1, %1, %2, %3, %4)")
                 .arg(++nlanc)
                 .arg(a.ficha)
                 .arg(QLatin1String(a.valor))
                 .arg(a.ie));
    const struct {
        int pk, ficha;
        const char *vadem, *vingrupo, *liquidado, *pago;
    } empenhos[] = {{10, 10, "120.00", "100", "100.00", "90.00"},
                    {11, 10, "30.00", "101", nullptr, nullptr},
                    {12, 11, "40.00", "100", "40.00", "40.00"},
                    {13, 12, "55.00", "100", "55.00", "55.00"}};
    for (const auto &e : empenhos)
        EmpenhoExecutado(e.pk, e.ficha, e.vadem, e.vingrupo, e.liquidado, e.pago, "39");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"DES"}));
    const QString acao = Reg({"0001", "01", "01", "04", "122", "1", "003"});
    // ordered, supplemented, reduced, special, extraordinary, four zeros, transposed, authorised
    auto orcamento = [](const char *orcado, const char *suplementado, const char *reduzido,
                        const char *extraordinario, const char *transposto, const char *autorizado) {
        return Reg({V(orcado), V(suplementado), V(reduzido), V("0,00"), V(extraordinario), V("0,00"),
                    V("0,00"), V("0,00"), V("0,00"), V(transposto), V(autorizado)});
    };
    auto execucao = [](const char *empenhado, const char *liquidado, const char *pago) {
        return Reg({V(empenhado), V(liquidado), V(pago), V("0,00"), V("0,00"), V("0,00")});
    };
    const QStringList l = Linhas("DES2026.txt");
    // the fixture's action 2001 comes first, with its four records
    ASSERT_EQ(l.size(), 4 + 7 + 1);
    EXPECT_EQ(l.mid(4, 7),
              QStringList({
                  // 500 + 0 + 300 ordered; reduced 20 + 15; authorised by every change: 800 + 130
                  Reg({"10", acao, S("OBRAS", 200), orcamento("800,00", "80,00", "35,00", "60,00", "25,00",
                                                              "930,00"),
                       Brancos(39), "000005"}),
                  Reg({"11", acao, "339039", orcamento("500,00", "80,00", "35,00", "60,00", "25,00", "630,00"),
                       execucao("190,00", "140,00", "130,00"), Brancos(155), "000006"}),
                  // a source is authorised by its positive changes below kind 8 alone
                  Reg({"12", acao, "339039", "100", orcamento("500,00", "80,00", "35,00", "0,00", "25,00",
                                                              "580,00"),
                       execucao("150,00", "100,00", "90,00"), Brancos(152), "000007"}),
                  Reg({"13", acao, "339039", "100", "100", execucao("120,00", "100,00", "90,00"), Brancos(292),
                       "000008"}),
                  Reg({"13", acao, "339039", "100", "101", execucao("30,00", "0,00", "0,00"), Brancos(292),
                       "000009"}),
                  Reg({"12", acao, "339039", "027", orcamento("0,00", "0,00", "0,00", "60,00", "0,00", "60,00"),
                       execucao("40,00", "40,00", "40,00"), Brancos(152), "000010"}),
                  Reg({"13", acao, "339039", "207", "100", execucao("40,00", "40,00", "40,00"), Brancos(292),
                       "000011"}),
              }));
    EXPECT_EQ(l.value(11), Trailer(399, 12));
}

// A sheet without initial allocation and without credit kind is an ordinary sheet: its changes are a
// supplementation and a reduction, each counted once, and never also a special and an extraordinary
// credit (which would report the same change three times over).
// The actions come by organ, unit and project number, not by programme: the activity 2002 of programme
// 0000 after the activity 2001 of programme 0001, and the project 1003 of programme 0000 after both.
TEST_F(BalancoDesTest, ActionsComeByOrganUnitAndProjectNumberBeforeTheirProgramme) {
    const struct {
        int pk;
        const char *projativ, *nome;
    } acoes[] = {{2, "2002", "OUTRA ATIVIDADE"}, {3, "1003", "UM PROJETO"}};
    for (const auto &a : acoes) {
        Exec(QStringLiteral("INSERT INTO TABPROJATIV (DB, PK_TABPROJATIV, PROJATIV, NOME) VALUES (1, %1, '%2', "
                            "'%3')")
                 .arg(a.pk)
                 .arg(QLatin1String(a.projativ), QLatin1String(a.nome)));
        Exec(QStringLiteral("INSERT INTO TABACAO (DB, PK_TABACAO, FK_TABPROJATIV) VALUES (1, %1, %1)").arg(a.pk));
        Exec(QStringLiteral(
                 "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FK_TABUNIDADE, CODLO, FK_TABACAO, "
                 "PROGRAMA, FUNCAO, SUBFUNCAO, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, CATEC, "
                 "FONGRUPO, FONCODIGO, DOTAC, CREDITO) VALUES (1, %1, %1, 1, 'N', 1, '01001', %2, '0000', "
                 "'04', '122', '%3', '3', '3', '90', '30', '3.3.90.30.00', '1', '5', 10, 'OR')")
                 .arg(10 + a.pk)
                 .arg(a.pk)
                 .arg(QLatin1String(a.projativ)));
    }
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"DES"}));
    QStringList l;
    for (const QString &r : Linhas("DES2026.txt"))
        if (r.startsWith(u"10"))
            l << r.mid(2, 4) + u'/' + r.mid(15, 4);
    EXPECT_EQ(l, QStringList({"0001/2001", "0000/2002", "0000/1003"}));
}

// The source records of an element come in the order of their group and code as texts, as the sheets
// spell them: code 869 read as "00" first, then "05" (with the "5" of the same source), "100", "20".
TEST_F(BalancoDesTest, TheSourcesOfAnElementComeInTheOrderOfTheirCodesAsTexts) {
    FichasDeFontes(5, "2001", {"20", "869", "100"});
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"DES"}));
    EXPECT_EQ(FontesDES("DES2026.txt", "2001"), QStringList({"100", "105", "110", "120"}));
}

// The source of a record "12" is the group followed by the code as its sheet spells it, that of a record
// "13" the group followed by the code in two digits: group 1 with code "5" is "015" on the one and "105"
// on the other; code 869 is code 00 of its group on both ("100"), and code 20 "120" on both.
TEST_F(BalancoDesTest, ASourceRecordSpellsItsCodeAsStoredAndADetailRecordInTwoDigits) {
    const struct {
        int pk;
        const char *projativ, *codigo, *fontes;
    } casos[] = {{40, "1006", "5", "12:015 13:105"}, {41, "1007", "869", "12:100 13:100"},
                 {42, "1008", "20", "12:120 13:120"}};
    for (const auto &c : casos) {
        Exec(QStringLiteral("INSERT INTO TABPROJATIV (DB, PK_TABPROJATIV, PROJATIV, NOME) VALUES (1, %1, '%2', "
                            "'ACAO')")
                 .arg(c.pk)
                 .arg(QLatin1String(c.projativ)));
        Exec(QStringLiteral("INSERT INTO TABACAO (DB, PK_TABACAO, FK_TABPROJATIV) VALUES (1, %1, %1)").arg(c.pk));
        Exec(QStringLiteral("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FK_TABUNIDADE, CODLO, "
                            "FK_TABACAO, PROGRAMA, FUNCAO, SUBFUNCAO, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, "
                            "ELEMENTO, CATEC, FONGRUPO, FONCODIGO, DOTAC, CREDITO) VALUES (1, %1, %1, 1, 'N', 1, "
                            "'01001', %1, '0001', '04', '122', '%2', '3', '3', '90', '30', '3.3.90.30.00', '1', "
                            "'%3', 10, 'OR')")
                 .arg(c.pk)
                 .arg(QLatin1String(c.projativ), QLatin1String(c.codigo)));
        Exec(QStringLiteral("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, VADEM, VINGRUPO, CATEGORIA, GRUPO, "
                            "MODALIDADE, ELEMENTO) VALUES (1, %1, %1, %1, 5.00, '100', '3', '3', '90', '30')")
                 .arg(c.pk));
    }
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"DES"}));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.codigo);
        QStringList fontes;
        for (const QString &l : Linhas("DES2026.txt"))
            if ((l.startsWith(u"12") || l.startsWith(u"13")) && l.mid(15, 4) == QLatin1String(c.projativ))
                fontes << l.left(2) + u':' + l.mid(25, 3);
        EXPECT_EQ(fontes.join(u' '), QLatin1String(c.fontes));
    }
}

// An allocation's source group typed with a letter is no number: the DES file is still written, that
// sheet under a source of group 0 (code 30: "030") beside the others, instead of stopping.
TEST_F(BalancoDesTest, ASourceGroupStoredAsNoNumberLeavesTheFileWritten) {
    FichasDeFontes(5, "2001", {"20", "30"});
    Exec("UPDATE DESDIS SET FONGRUPO = '1A' WHERE PK_DESDIS = 6");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"DES"}));
    QStringList fontes = FontesDES("DES2026.txt", "2001");
    fontes.sort();
    EXPECT_EQ(fontes, QStringList({"030", "105", "120"}));
}

TEST_F(BalancoDesTest, ASheetOfNoAllocationWithoutCreditKindCountsEachChangeOnce) {
    Exec("INSERT INTO TABPROJATIV (DB, PK_TABPROJATIV, PROJATIV, NOME) VALUES (1, 3, '1004', 'PRACAS')");
    Exec("INSERT INTO TABACAO (DB, PK_TABACAO, FK_TABPROJATIV) VALUES (1, 3, 3)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FK_TABUNIDADE, CODLO, FK_TABACAO, PROGRAMA, "
         "FUNCAO, SUBFUNCAO, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, CATEC, FONGRUPO, FONCODIGO, DOTAC, "
         "CREDITO) VALUES (1, 20, 20, 1, 'N', 1, '01001', 3, '0001', '04', '122', '1004', '4', '4', '90', '51', "
         "'4.4.90.51.00', '1', '00', 0, NULL)");
    Exec("INSERT INTO DESALD (DB, NLANC, FK_DESDIS, VALOR, IE) VALUES (1, 20, 20, 60.00, 1)");
    Exec("INSERT INTO DESALD (DB, NLANC, FK_DESDIS, VALOR, IE) VALUES (1, 21, 20, -10.00, 2)");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"DES"}));
    const QString acao = Reg({"0001", "01", "01", "04", "122", "1", "004"});
    // ordered 0; supplemented 60; reduced 10; special and extraordinary credit 0; four zeros;
    // transposed 0; authorised 0 + 60 - 10 (the source record: the positive ordinary change alone)
    auto orcamento = [](const char *autorizado) {
        return Reg({V("0,00"), V("60,00"), V("10,00"), V("0,00"), V("0,00"), V("0,00"), V("0,00"), V("0,00"),
                    V("0,00"), V("0,00"), V(autorizado)});
    };
    const QString semExecucao = Reg({V("0,00"), V("0,00"), V("0,00"), V("0,00"), V("0,00"), V("0,00")});
    const QStringList l = Linhas("DES2026.txt");
    // the fixture's action 2001 comes first, with its four records
    ASSERT_EQ(l.size(), 4 + 3 + 1) << l.join(u'\n').toStdString();
    EXPECT_EQ(l.mid(4, 3),
              QStringList({Reg({"10", acao, S("PRACAS", 200), orcamento("50,00"), Brancos(39), "000005"}),
                           Reg({"11", acao, "449051", orcamento("50,00"), semExecucao, Brancos(155), "000006"}),
                           Reg({"12", acao, "449051", "100", orcamento("60,00"), semExecucao, Brancos(152),
                                "000007"})}));
}

// A special credit (no initial allocation, kind 'ES') opened with 100 and cut by 30: both changes are
// its special credit (70), and the cut is no reduction, which takes the ordinary credits' alone.
TEST_F(BalancoDesTest, ASpecialCreditTakesItsNegativeChangesAndTheReductionNone) {
    Exec("INSERT INTO TABPROJATIV (DB, PK_TABPROJATIV, PROJATIV, NOME) VALUES (1, 5, '1005', 'PONTES')");
    Exec("INSERT INTO TABACAO (DB, PK_TABACAO, FK_TABPROJATIV) VALUES (1, 5, 5)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FK_TABUNIDADE, CODLO, FK_TABACAO, PROGRAMA, "
         "FUNCAO, SUBFUNCAO, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, CATEC, FONGRUPO, FONCODIGO, DOTAC, "
         "CREDITO) VALUES (1, 30, 30, 1, 'N', 1, '01001', 5, '0001', '04', '122', '1005', '4', '4', '90', '51', "
         "'4.4.90.51.00', '1', '00', 0, 'ES')");
    Exec("INSERT INTO DESALD (DB, NLANC, FK_DESDIS, VALOR, IE) VALUES (1, 30, 30, 100.00, 1)");
    Exec("INSERT INTO DESALD (DB, NLANC, FK_DESDIS, VALOR, IE) VALUES (1, 31, 30, -30.00, 2)");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"DES"}));
    const QString acao = Reg({"0001", "01", "01", "04", "122", "1", "005"});
    // ordered 0; supplemented and reduced 0; special credit 100 - 30; extraordinary 0; four zeros;
    // transposed 0; authorised 0 + 70 (the source record: the positive change below kind 8 alone)
    auto orcamento = [](const char *autorizado) {
        return Reg({V("0,00"), V("0,00"), V("0,00"), V("70,00"), V("0,00"), V("0,00"), V("0,00"), V("0,00"),
                    V("0,00"), V("0,00"), V(autorizado)});
    };
    const QString semExecucao = Reg({V("0,00"), V("0,00"), V("0,00"), V("0,00"), V("0,00"), V("0,00")});
    const QStringList l = Linhas("DES2026.txt");
    // the fixture's action 2001 comes first, with its four records
    ASSERT_EQ(l.size(), 4 + 3 + 1) << l.join(u'\n').toStdString();
    EXPECT_EQ(l.mid(4, 3),
              QStringList({Reg({"10", acao, S("PONTES", 200), orcamento("70,00"), Brancos(39), "000005"}),
                           Reg({"11", acao, "449051", orcamento("70,00"), semExecucao, Brancos(155), "000006"}),
                           Reg({"12", acao, "449051", "100", orcamento("100,00"), semExecucao, Brancos(152),
                                "000007"})}));
}

// Kind 8 is the first of the transpositions: on an ordinary sheet a positive change of kind 7 is a
// supplementation and one of kind 8 a transposition; a negative change of kind 7 or 8 is a reduction.
// The source record is authorised by the positive changes below kind 8 alone.
TEST_F(BalancoDesTest, KindEightStartsTheTranspositionsAndKindSevenIsTheLastOrdinaryChange) {
    Exec("INSERT INTO TABPROJATIV (DB, PK_TABPROJATIV, PROJATIV, NOME) VALUES (1, 6, '1006', 'ESCOLAS')");
    Exec("INSERT INTO TABACAO (DB, PK_TABACAO, FK_TABPROJATIV) VALUES (1, 6, 6)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FK_TABUNIDADE, CODLO, FK_TABACAO, PROGRAMA, "
         "FUNCAO, SUBFUNCAO, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, CATEC, FONGRUPO, FONCODIGO, DOTAC, "
         "CREDITO) VALUES (1, 40, 40, 1, 'N', 1, '01001', 6, '0001', '04', '122', '1006', '4', '4', '90', '52', "
         "'4.4.90.52.00', '1', '00', 100, 'OR')");
    const struct {
        const char *valor;
        int ie;
    } alteracoes[] = {{"20.00", 7}, {"30.00", 8}, {"-5.00", 7}, {"-4.00", 8}};
    int nlanc = 40;
    for (const auto &a : alteracoes)
        Exec(QStringLiteral("INSERT INTO DESALD (DB, NLANC, FK_DESDIS, VALOR, IE) VALUES (1, %1, 40, %2, %3)")
                 .arg(++nlanc)
                 .arg(QLatin1String(a.valor))
                 .arg(a.ie));
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"DES"}));
    const QString acao = Reg({"0001", "01", "01", "04", "122", "1", "006"});
    // ordered 100; supplemented 20 (kind 7); reduced 5 + 4; no special or extraordinary credit; four
    // zeros; transposed 30 (kind 8); authorised 100 + 20 + 30 - 5 - 4 (the source record: 100 + 20)
    auto orcamento = [](const char *autorizado) {
        return Reg({V("100,00"), V("20,00"), V("9,00"), V("0,00"), V("0,00"), V("0,00"), V("0,00"), V("0,00"),
                    V("0,00"), V("30,00"), V(autorizado)});
    };
    const QString semExecucao = Reg({V("0,00"), V("0,00"), V("0,00"), V("0,00"), V("0,00"), V("0,00")});
    const QStringList l = Linhas("DES2026.txt");
    // the fixture's action 2001 comes first, with its four records
    ASSERT_EQ(l.size(), 4 + 3 + 1) << l.join(u'\n').toStdString();
    EXPECT_EQ(l.mid(4, 3),
              QStringList({Reg({"10", acao, S("ESCOLAS", 200), orcamento("141,00"), Brancos(39), "000005"}),
                           Reg({"11", acao, "449052", orcamento("141,00"), semExecucao, Brancos(155), "000006"}),
                           Reg({"12", acao, "449052", "100", orcamento("120,00"), semExecucao, Brancos(152),
                                "000007"})}));
}

// A special or extraordinary credit is a sheet opened without initial allocation: a sheet of kind 'EX'
// with an allocation of 200,00 counts its changes (+50,00 and -20,00) in no credit column, nor as an
// ordinary supplementation or reduction; they are authorised all the same, and its source record takes
// the positive change below kind 8.
TEST_F(BalancoDesTest, ACreditKindOnASheetWithAnAllocationOpensNoCredit) {
    Exec("INSERT INTO TABPROJATIV (DB, PK_TABPROJATIV, PROJATIV, NOME) VALUES (1, 7, '1007', 'CRECHES')");
    Exec("INSERT INTO TABACAO (DB, PK_TABACAO, FK_TABPROJATIV) VALUES (1, 7, 7)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FK_TABUNIDADE, CODLO, FK_TABACAO, PROGRAMA, "
         "FUNCAO, SUBFUNCAO, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, CATEC, FONGRUPO, FONCODIGO, DOTAC, "
         "CREDITO) VALUES (1, 50, 50, 1, 'N', 1, '01001', 7, '0001', '04', '122', '1007', '4', '4', '90', '51', "
         "'4.4.90.51.00', '1', '00', 200, 'EX')");
    Exec("INSERT INTO DESALD (DB, NLANC, FK_DESDIS, VALOR, IE) VALUES (1, 50, 50, 50.00, 1)");
    Exec("INSERT INTO DESALD (DB, NLANC, FK_DESDIS, VALOR, IE) VALUES (1, 51, 50, -20.00, 2)");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"DES"}));
    const QString acao = Reg({"0001", "01", "01", "04", "122", "1", "007"});
    // ordered 200; nothing supplemented, reduced or opened as a credit; four zeros; transposed 0;
    // authorised 200 + 50 - 20 (the source record: 200 + 50)
    auto orcamento = [](const char *autorizado) {
        return Reg({V("200,00"), V("0,00"), V("0,00"), V("0,00"), V("0,00"), V("0,00"), V("0,00"), V("0,00"),
                    V("0,00"), V("0,00"), V(autorizado)});
    };
    const QString semExecucao = Reg({V("0,00"), V("0,00"), V("0,00"), V("0,00"), V("0,00"), V("0,00")});
    const QStringList l = Linhas("DES2026.txt");
    // the fixture's action 2001 comes first, with its four records
    ASSERT_EQ(l.size(), 4 + 3 + 1) << l.join(u'\n').toStdString();
    EXPECT_EQ(l.mid(4, 3),
              QStringList({Reg({"10", acao, S("CRECHES", 200), orcamento("230,00"), Brancos(39), "000005"}),
                           Reg({"11", acao, "449051", orcamento("230,00"), semExecucao, Brancos(155), "000006"}),
                           Reg({"12", acao, "449051", "100", orcamento("250,00"), semExecucao, Brancos(152),
                                "000007"})}));
}

// The supplementations and reductions are those of sheets of an allocation not below zero: a sheet of
// -10,00 with a change of +20,00 and one of -5,00 (kinds 1 and 2) reports neither; both are authorised.
TEST_F(BalancoDesTest, ASheetOfANegativeAllocationHasNoSupplementationNorReduction) {
    Exec("INSERT INTO TABPROJATIV (DB, PK_TABPROJATIV, PROJATIV, NOME) VALUES (1, 8, '1008', 'ACERTO')");
    Exec("INSERT INTO TABACAO (DB, PK_TABACAO, FK_TABPROJATIV) VALUES (1, 8, 8)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FK_TABUNIDADE, CODLO, FK_TABACAO, PROGRAMA, "
         "FUNCAO, SUBFUNCAO, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, CATEC, FONGRUPO, FONCODIGO, DOTAC, "
         "CREDITO) VALUES (1, 60, 60, 1, 'N', 1, '01001', 8, '0001', '04', '122', '1008', '4', '4', '90', '51', "
         "'4.4.90.51.00', '1', '00', -10, 'OR')");
    Exec("INSERT INTO DESALD (DB, NLANC, FK_DESDIS, VALOR, IE) VALUES (1, 60, 60, 20.00, 1)");
    Exec("INSERT INTO DESALD (DB, NLANC, FK_DESDIS, VALOR, IE) VALUES (1, 61, 60, -5.00, 2)");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"DES"}));
    const QStringList l = Linhas("DES2026.txt");
    // the fixture's action 2001 comes first, with its four records
    ASSERT_EQ(l.size(), 4 + 3 + 1) << l.join(u'\n').toStdString();
    // after the type, the action (17) and the name (200) or the element (6): the amount ordered, then
    // the supplementation, the reduction, the special and the extraordinary credit
    EXPECT_EQ(l[4].mid(2 + 17 + 200 + 13, 4 * 13), V("0,00").repeated(4));
    EXPECT_EQ(l[5].mid(2 + 17 + 6 + 13, 4 * 13), V("0,00").repeated(4));
}

TEST_F(BalancoDesTest, ADatabaseErrorLeavesTheFileWithoutTrailerMarkedAndLogged) {
    // The payments' amount is gone: the element query fails after the action query ran.
    Exec("ALTER TABLE RATEIO_PAGAMENTO DROP VALOR");
    auto g = NovoBalanco();
    EXPECT_THROW(g->Gera_arquivos(QStringLiteral("BALANÇO"), "1", Pasta(), QString(), true, false,
                                  QStringList{"ISI - X", "DES - X", "ROP - X"}),
                 EDbError);
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "DES2026.txt"));
    EXPECT_TRUE(QFileInfo::exists(Pasta() + "ISI2026.txt")) << "the files before it stay";
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "ROP2026.txt")) << "the error ends the run";
    EXPECT_TRUE(QDir(Pasta()).entryList({"*.zip", ".*parcial"}, QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(progresso.Chamadas.contains("ConcluirArquivo(||1 ERROS!|0)"))
        << progresso.Chamadas.join(" ").toStdString();
    const QStringList log = Log(*g);
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith("ARQ.DES|E|DES2026.txt|1|O arquivo \"")) << log[0].toStdString();
    EXPECT_TRUE(log[0].contains("DES2026.txt\" não foi concluído")) << log[0].toStdString();
}

} // namespace
