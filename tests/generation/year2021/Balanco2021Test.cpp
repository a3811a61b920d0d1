// The 2021 balance files on small fixtures, byte for byte from the 2021 rules: REC's revenues with a
// receipt and its deductions by the court's table, DES's credits, AFD's accounts without a unit and its
// placeholder codes, AFR's receiving organ, PFR under the "ignore" choice, PFD per entity and account,
// PPD's type, REP from the net-worth accounts, BLP from the journal and DDA; where a rule differs from
// 2022, the same rows under the 2022 rules beside it.
#include "generation/support/DividasOrdemPpd.h"
#include "generation/year2021/Balanco2021Fixture.h"
#include "generation/writers/BalancoComum.h"
#include "generation/year2018/DmArqs_2018.h"
#include "generation/year2019/Balanco2019Fixture.h"

#include <QRegularExpression>

#include <functional>

namespace {

class Balanco2021Test : public Balanco2021TestBase {
protected:
    // A realisable entry of entity `ug` (debit 70,00 of 1 March on 113510101, titled `conta`) and the city
    // hall's transfer to the council, court code 2 (debit 250,00 of 15 June on 351200000, titled `repasse`).
    void RealizavelERepasse(int ug, const char *conta, const char *repasse) {
        Conta("113510101", conta, "F");
        Conta("351200000", repasse, "F");
        Lanc(ug, "113510101", 5, "2021-03-01", "70.00", "0");
        Lanc(1, "351200000", 5, "2021-06-15", "250.00", "0");
        Exec(QStringLiteral("UPDATE CONDIA_TCE SET EVENTO = '3.R.056', ORGAORECEBEDOR = '2' WHERE PK_CONDIA_TCE = %1")
                 .arg(m_pk));
    }
    // Extra-budget sheets of entity 1 (number and balance type) and expense allocations of entity 1
    // (number and the sheet they belong to).
    void FichasEDotacoes(std::initializer_list<std::pair<int, int>> fichas,
                         std::initializer_list<std::pair<int, int>> dotacoes) {
        for (const auto &[extra, tipo] : fichas)
            Exec(QStringLiteral("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, TIPOBALANCO_TCE) VALUES (1, %1, "
                                "1, %1, %2)")
                     .arg(extra)
                     .arg(tipo));
        for (const auto &[ficha, extra] : dotacoes)
            Exec(QStringLiteral("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (1, "
                                "%1, %1, 1, 'S', %2)")
                     .arg(ficha)
                     .arg(extra));
    }
};

// Entries under the codes "5", "869" and "20" of group 1: the sources of AFR and of PFD come as their
// grouping sorts the codes, as texts with 869 in its own place: "20", "5", "869".
TEST_F(Balanco2021Test, AfrAndPfdWriteTheSourcesOfAnAccountByTheirCodesAsTexts) {
    ConfereFontesAfrNaOrdem([this] { return Novo2021(); }, 2021, {"120100", "105100", "100100"});
    ConfereFontesPfdNaOrdem([this] { return Novo2021(); }, 2021, {"120100", "105100", "100100"});
}

TEST_F(Balanco2021Test, DdaIsItsTrailerAndPfrUnderTheIgnoreChoiceToo) {
    Lanc(1, "111110100", 5, "2021-03-01", "10.00", "0");
    auto g = Novo2021();
    ASSERT_TRUE(Roda(*g, {"DDA", "PFR"}, QStringLiteral("1"), /*ignorarMovContabil=*/true));
    const QByteArray dda = "99" + QByteArray(504, ' ') + "000001\r\n";
    EXPECT_EQ(dda.size(), 512 + 2);
    EXPECT_EQ(Saida("DDA2021.txt"), dda);
    EXPECT_EQ(Saida("PFR2021.txt"), Arquivo({Trailer(309, 1)}));
}

// ---- PFR

// A run without a file list writes the PFR of the list: the commitment-level lookups, where a carried-over
// commitment's cancellation counts whatever the account of the cancelling sheet.
TEST_F(Balanco2021Test, PfrWithoutAListIsTheListsAndCountsCancellationsOfAnySheet) {
    Credor();
    RestoAPagarDoAno(60, 1, "500.00", "200.00", 2021);
    // 50,00 of commitment 77 cancelled on a sheet outside the "3211" accounts
    Exec("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES (62, 1, 62, 1, 'S', "
         "'631000000', 'N')");
    Exec("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FK_DESDIS, FK_DESFOR, FICHA, NEMPG, DATAE, VADEM, CATEC_ANT, "
         "CFPRO_ANT, CODLO_ANT, ANO_RESTO, CODIF) VALUES (1, 61, 61, 62, 1, 62, 77, '2021-08-01', -50.00, "
         "'3.2.90.21.00', '04.122.0002.2001', '01001', '2020', 1)");
    auto g = Novo2021();
    ASSERT_TRUE(Roda(*g, {"PFR"}));
    const QByteArray comLista = Saida("PFR2021.txt");
    const QStringList l = Linhas("PFR2021.txt");
    ASSERT_EQ(l.size(), 2);
    // the unprocessed cancellation
    EXPECT_EQ(l[0].mid(218, 13), V("50,00")) << l[0].toStdString();
    ConfereLarguras("PFR2021.txt", 317);
    QFile::remove(Pasta() + "PFR2021.txt");
    auto semLista = Novo2021();
    ASSERT_TRUE(Roda(*semLista, {}));
    EXPECT_EQ(Saida("PFR2021.txt"), comLista);
}

// A carried-over commitment's cancellation counts under its number, creditor and allocation whatever
// remainder year the cancelling row carries (none, or another than the commitment's): the year tells no
// commitment apart.
TEST_F(Balanco2021Test, PfrCountsACancellationWhateverTheRemainderYearOfItsRow) {
    Credor();
    RestoAPagarDoAno(60, 1, "500.00", "200.00", 2021);
    Exec("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES (62, 1, 62, 1, 'S', "
         "'631000000', 'N')");
    for (const char *ano : {"NULL", "'2019'"}) {
        SCOPED_TRACE(ano);
        Exec("DELETE FROM DESPES WHERE PK_DESPES = 61");
        Exec(QStringLiteral("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FK_DESDIS, FK_DESFOR, FICHA, NEMPG, DATAE, "
                            "VADEM, CATEC_ANT, CFPRO_ANT, CODLO_ANT, ANO_RESTO, CODIF) VALUES (1, 61, 61, 62, 1, 62, "
                            "77, '2021-08-01', -50.00, '3.2.90.21.00', '04.122.0002.2001', '01001', %1, 1)")
                 .arg(QLatin1String(ano)));
        QFile::remove(Pasta() + "PFR2021.txt");
        auto g = Novo2021();
        ASSERT_TRUE(Roda(*g, {"PFR"}));
        const QStringList l = Linhas("PFR2021.txt");
        ASSERT_EQ(l.size(), 2);
        // the unprocessed cancellation
        EXPECT_EQ(l[0].mid(218, 13), V("50,00")) << l[0].toStdString();
    }
}

// The end balances of 2022's list: a carried-over commitment's whole amount payable, in the processed
// column for a processed sheet; an unregistered unit written as "00" and reported nowhere.
TEST_F(Balanco2021Test, PfrGivesTheAmountPayableOfAProcessedSheetAndWritesAnUnknownUnit) {
    Credor();
    RestoAPagarDoAno(60, 1, "500.00", "200.00", 2021);
    // 100 more settled in July and never paid: 100 processed, 200 not processed, 300 payable
    Exec("INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, DATAE, VADEM) VALUES (1, 99, 60, '2021-07-01', 100.00)");
    Exec("UPDATE DESDIS SET RPROC = 'S' WHERE PK_DESDIS = 60");
    Exec("UPDATE DESPES SET CODLO_ANT = '09009' WHERE PK_DESPES = 60");
    auto g = Novo2021();
    ASSERT_TRUE(Roda(*g, {"PFR"}));
    const QStringList l = Linhas("PFR2021.txt");
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].mid(25, 6), "000200");
    EXPECT_EQ(l[0].mid(285, 26), V("300,00") + V("0,00")) << l[0].toStdString();
    EXPECT_EQ(Log(*g), QStringList());
}

// With or without a file list, a carried-over commitment's unit is the one whose power, organ and unit
// digits are its CODLO_ANT (its looked-up payments keyed the same way), and a commitment of the year's the
// one of its sheet's power, organ and unit, whatever the units' own codes (CODLO) say.
TEST_F(Balanco2021Test, PfrFindsTheUnitByItsPowerOrganAndUnitDigits) {
    Credor();
    RestoAPagarDoAno(20, 1, "500.00", "200.00", 2021);
    // unit 01.001.01 (court code 1) registered under the code 01001
    Exec("UPDATE TABUNIDADE SET CODLO = '01001' WHERE PK_TABUNIDADE = 1");
    // commitment 90 of the year on a sheet of unit 01.001.01 whose CODLO names no unit
    Exec("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, BALCO, RPROC, PODER, ORGAO, UNIDADE, CODLO, "
         "CFPRO, CATEC) VALUES (70, 1, 70, 1, 'N', '333903000', 'N', '01', '001', '01', '0900901', "
         "'04.122.0002.2001', '3.3.90.30.00')");
    Exec("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FK_DESDIS, FICHA, NEMPG, VADEM, FK_DESFOR, DATAE, CATEC, "
         "CODIF) VALUES (1, 70, 70, 70, 70, 90, 40.00, 1, '2021-03-01', '3.3.90.30.00', 1)");
    const struct {
        const char *nome, *codloAnt;
        bool lista;
        const char *restos;
    } casos[] = {{"digits, list", "0100101", true, "01"},
                 {"code, list", "01001", true, "00"},
                 {"digits, no list", "0100101", false, "01"},
                 {"code, no list", "01001", false, "00"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        Exec(QStringLiteral("UPDATE DESPES SET CODLO_ANT = '%1' WHERE PK_DESPES = 20").arg(QLatin1String(c.codloAnt)));
        QFile::remove(Pasta() + "PFR2021.txt");
        auto g = Novo2021();
        ASSERT_TRUE(Roda(*g, c.lista ? QStringList{"PFR"} : QStringList{}));
        const QStringList l = Linhas("PFR2021.txt");
        ASSERT_EQ(l.size(), 3);
        // the carried-over commitment 77 of May 2020 comes before the one of March 2021
        ASSERT_EQ(l[0].mid(48, 6), QStringLiteral("000077"));
        EXPECT_EQ(l[0].mid(25, 6), QStringLiteral("0002") + QLatin1String(c.restos));
        EXPECT_EQ(l[1].mid(25, 6), QStringLiteral("000201"));
        // opening 500,00 unprocessed and 200,00 paid, whichever unit the keys hold
        EXPECT_EQ(l[0].mid(140, 13), V("500,00"));
        EXPECT_EQ(l[0].mid(192, 13), V("200,00"));
        EXPECT_EQ(Log(*g).filter(QStringLiteral("PFR2021")), QStringList());
    }
}

// ---- REC

TEST_F(Balanco2021Test, RecWritesRevenuesWithAReceiptAndNamesDeductionsByTheCourtsTable) {
    // the 2021 description is the revenue's NOMRE
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, NOMRE, CODRE_ORIGEM) VALUES (1, '11125001', 'IPTU', "
         "'IPTU URBANO', '11125001')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, NOMRE, CODRE_ORIGEM) VALUES (1, '17180121', 'FPM', 'FPM', "
         "'17180121')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, NOMRE, CODRE_ORIGEM) VALUES (1, '9511', 'DEDUCAO', 'DEDUCAO', "
         "'9511')");
    // ficha, revenue code, forecast: two IPTU allocations (the second without receipt), the FPM without
    // receipt, the deductions' allocation
    const struct {
        int ficha;
        const char *codre, *previsto;
    } receitas[] = {{10, "11125001", "1000.00"}, {12, "11125001", "400.00"}, {11, "17180121", "500.00"},
                    {20, "9511", "0"}};
    for (const auto &r : receitas)
        Exec(QStringLiteral("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONGRUPO, "
                            "FONCODIGO, VINGRUPO) VALUES (1, %1, %1, '%2', 1, 'N', %3, '1', '00', '100')")
                 .arg(r.ficha)
                 .arg(QLatin1String(r.codre), QLatin1String(r.previsto)));
    // the IPTU's receipts add up to zero
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, 1, 10, '2021-03-10', 300.00)");
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, 4, 10, '2021-04-10', -300.00)");
    // deductions: one of the table, one outside it, one of the table that collected nothing
    Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR, COD_TCE, NOMRE_TCE) VALUES (1, 10, "
         "'11125001', '9511', 100.00, '91121.01.1.0', 'NOME GUARDADO')");
    Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR, COD_TCE, NOMRE_TCE) VALUES (1, 11, "
         "'17180121', '9511', 10.00, '99999.99.9.9', 'OUTRO NOME')");
    Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR, COD_TCE, NOMRE_TCE) VALUES (1, 12, "
         "'11125001', '9511', 20.00, '91110.00.0.0', 'SEM ARRECADACAO')");
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, FICHADEDUZ, DTLAN, VAREC) VALUES (1, 2, 20, 10, '2021-02-10', "
         "-80.00)");
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, FICHADEDUZ, DTLAN, VAREC) VALUES (1, 3, 20, 11, '2021-02-10', "
         "-5.00)");
    auto g = Novo2021();
    ASSERT_TRUE(Roda(*g, {"REC"}));
    const QStringList l = Linhas("REC2021.txt");
    QStringList registros10;
    for (const QString &x : l)
        if (x.startsWith(QLatin1String("10")))
            registros10 << x;
    const QString z = V("0,00"), menos100 = QStringLiteral("-000000100,00"), menos10 = QStringLiteral("-000000010,00");
    // the deductions' records first, then the revenues'
    EXPECT_EQ(registros10,
              QStringList({Reg({"10", "01", "911210110",
                                S("Dedução de Taxas de Inspeção, Controle e Fiscalização", 100), menos100,
                                menos100, V("80,00"), "000001"}),
                           Reg({"10", "01", "999999999", Brancos(100), menos10, menos10, V("5,00"), "000004"}),
                           Reg({"10", "01", "011125001", S("IPTU URBANO", 100), V("1000,00"), V("1000,00"), z,
                                "000007"})}));
    // the IPTU, its forecast that of the allocation with a receipt alone, collected nothing: its source
    // and detail are left out (the trailer follows it), each deduction is followed by its own
    ASSERT_EQ(l.size(), 8);
    EXPECT_EQ(l[6], registros10.value(2));
    EXPECT_TRUE(l[7].startsWith(QLatin1String("99")));
    ConfereLarguras("REC2021.txt", 158);
    // 2022 sums the allocations without receipt and leaves out what collected nothing in sum
    auto g2022 = Novo2022Em2021();
    ASSERT_TRUE(Roda(*g2022, {"REC"}));
    for (const QString &x : Linhas("REC2021.txt"))
        EXPECT_NE(x.mid(4, 9), "011125001") << x.toStdString();
}

// REC's queries are the deductions' part followed by the revenues' part, each in the order of its
// grouping: the deductions' records come first, then the revenues'; under the 2022 rules both are one
// grouping, in the order of the items.
TEST_F(Balanco2021Test, RecWritesTheDeductionsBeforeTheRevenues) {
    ReceitasEDeducoes(2021);
    EXPECT_EQ(RubricasREC([this] { return Novo2021(); }, 2021),
              QStringList({"911100000", "911210110", "011125001", "011145111"}));
    EXPECT_EQ(RubricasREC([this] { return Novo2022Em2021(); }, 2021),
              QStringList({"011125001", "011145111", "911100000", "911210110"}));
}

// A source (and a source detail) whose collected amount is zero is left out under its revenue, as in
// 2022: the IPTU's source 1/00 collected 300,00 and gave it back, its source 1/01 collected 50,00; the
// revenue is written with the forecast of both allocations and followed by the source 1/01 alone.
TEST_F(Balanco2021Test, RecLeavesOutTheSourcesWhoseCollectedAmountIsZero) {
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, NOMRE, CODRE_ORIGEM) VALUES (1, '11125001', 'IPTU', "
         "'IPTU URBANO', '11125001')");
    const struct {
        int ficha;
        const char *codigo, *previsto;
    } receitas[] = {{10, "00", "1000.00"}, {13, "01", "400.00"}};
    for (const auto &r : receitas)
        Exec(QStringLiteral("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONGRUPO, "
                            "FONCODIGO, VINGRUPO) VALUES (1, %1, %1, '11125001', 1, 'N', %2, '1', '%3', '100')")
                 .arg(r.ficha)
                 .arg(QLatin1String(r.previsto), QLatin1String(r.codigo)));
    const struct {
        int nlanc, ficha;
        const char *data, *valor;
    } recebimentos[] = {{1, 10, "2021-03-10", "300.00"}, {2, 10, "2021-04-10", "-300.00"}, {3, 13, "2021-05-10", "50.00"}};
    for (const auto &r : recebimentos)
        Exec(QStringLiteral("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, %1, %2, '%3', %4)")
                 .arg(r.nlanc)
                 .arg(r.ficha)
                 .arg(QLatin1String(r.data), QLatin1String(r.valor)));
    auto g = Novo2021();
    ASSERT_TRUE(Roda(*g, {"REC"}));
    EXPECT_EQ(Saida("REC2021.txt"),
              Arquivo({Reg({"10", "01", "011125001", S("IPTU URBANO", 100), V("1400,00"), V("1400,00"),
                            V("50,00"), "000001"}),
                       Reg({"11", "01", "011125001", "101", V("400,00"), V("400,00"), V("50,00"), Brancos(97),
                            "000002"}),
                       Reg({"12", "01", "011125001", "101", "100", V("50,00"), Brancos(120), "000003"}),
                       Trailer(150, 4)}));
}

// A revenue with a receipt takes the changes and receipts of the exercise alone: the IPTU of 1000,00
// collected 300,00 in 2021 (and 50,00 on 31 December 2020 and 70,00 on 1 January 2022) and its estimate
// was changed by 100,00 in 2021 (and by 40,00 in 2020): updated 1100,00, collected 300,00.
TEST_F(Balanco2021Test, RecRevenueWithAReceiptTakesTheChangesAndReceiptsOfTheExerciseAlone) {
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, NOMRE, CODRE_ORIGEM) VALUES (1, '11125001', 'IPTU', "
         "'IPTU URBANO', '11125001')");
    Exec("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONGRUPO, FONCODIGO, VINGRUPO) "
         "VALUES (1, 10, 10, '11125001', 1, 'N', 1000.00, '1', '00', '100')");
    const struct {
        int nlanc;
        const char *data, *valor;
    } recebimentos[] = {{1, "2021-03-10", "300.00"}, {2, "2020-12-31", "50.00"}, {3, "2022-01-01", "70.00"}},
      alteracoes[] = {{1, "2021-06-01", "100.00"}, {2, "2020-12-31", "40.00"}};
    for (const auto &r : recebimentos)
        Exec(QStringLiteral("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, %1, 10, '%2', %3)")
                 .arg(r.nlanc)
                 .arg(QLatin1String(r.data), QLatin1String(r.valor)));
    for (const auto &a : alteracoes)
        Exec(QStringLiteral("INSERT INTO RECALP (DB, NLANC, FICHA, DTLAN, VALOR) VALUES (1, %1, 10, '%2', %3)")
                 .arg(a.nlanc)
                 .arg(QLatin1String(a.data), QLatin1String(a.valor)));
    auto g = Novo2021();
    ASSERT_TRUE(Roda(*g, {"REC"}));
    EXPECT_EQ(Saida("REC2021.txt"),
              Arquivo({Reg({"10", "01", "011125001", S("IPTU URBANO", 100), V("1000,00"), V("1100,00"),
                            V("300,00"), "000001"}),
                       Reg({"11", "01", "011125001", "100", V("1000,00"), V("1100,00"), V("300,00"), Brancos(97),
                            "000002"}),
                       Reg({"12", "01", "011125001", "100", "100", V("300,00"), Brancos(120), "000003"}),
                       Trailer(150, 4)}));
}

// Only the budget revenue sheets are revenues: an extra-budget sheet of the IPTU's code with its receipt
// of 80,00 in 2021 adds nothing to the IPTU of 1000,00 that collected 300,00.
TEST_F(Balanco2021Test, RecRevenueWithAReceiptLeavesTheExtraBudgetSheetsOut) {
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, NOMRE, CODRE_ORIGEM) VALUES (1, '11125001', 'IPTU', "
         "'IPTU URBANO', '11125001')");
    for (const char *folha : {"10, 10, 'N', 1000.00", "11, 11, 'S', 0"})
        Exec(QStringLiteral("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, EXTRA, TOTOR, CODRE, EMPRESA, FONGRUPO, "
                            "FONCODIGO, VINGRUPO) VALUES (1, %1, '11125001', 1, '1', '00', '100')")
                 .arg(QLatin1String(folha)));
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, 1, 10, '2021-03-10', 300.00)");
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, 2, 11, '2021-04-10', 80.00)");
    auto g = Novo2021();
    ASSERT_TRUE(Roda(*g, {"REC"}));
    EXPECT_EQ(Saida("REC2021.txt"),
              Arquivo({Reg({"10", "01", "011125001", S("IPTU URBANO", 100), V("1000,00"), V("1000,00"),
                            V("300,00"), "000001"}),
                       Reg({"11", "01", "011125001", "100", V("1000,00"), V("1000,00"), V("300,00"), Brancos(97),
                            "000002"}),
                       Reg({"12", "01", "011125001", "100", "100", V("300,00"), Brancos(120), "000003"}),
                       Trailer(150, 4)}));
}

// A source detail whose collected amount is zero is left out under its source: the IPTU's source 1/00
// collected 300,00 and gave it back on its detail 100, and collected 50,00 on its detail 101; the source
// is written with 50,00 and followed by the detail 101 alone.
TEST_F(Balanco2021Test, RecLeavesOutTheSourceDetailsWhoseCollectedAmountIsZero) {
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, NOMRE, CODRE_ORIGEM) VALUES (1, '11125001', 'IPTU', "
         "'IPTU URBANO', '11125001')");
    const struct {
        int ficha;
        const char *detalhe, *previsto;
    } receitas[] = {{10, "100", "1000.00"}, {13, "101", "400.00"}};
    for (const auto &r : receitas)
        Exec(QStringLiteral("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONGRUPO, "
                            "FONCODIGO, VINGRUPO) VALUES (1, %1, %1, '11125001', 1, 'N', %2, '1', '00', '%3')")
                 .arg(r.ficha)
                 .arg(QLatin1String(r.previsto), QLatin1String(r.detalhe)));
    const struct {
        int nlanc, ficha;
        const char *data, *valor;
    } recebimentos[] = {{1, 10, "2021-03-10", "300.00"}, {2, 10, "2021-04-10", "-300.00"}, {3, 13, "2021-05-10", "50.00"}};
    for (const auto &r : recebimentos)
        Exec(QStringLiteral("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, %1, %2, '%3', %4)")
                 .arg(r.nlanc)
                 .arg(r.ficha)
                 .arg(QLatin1String(r.data), QLatin1String(r.valor)));
    auto g = Novo2021();
    ASSERT_TRUE(Roda(*g, {"REC"}));
    EXPECT_EQ(Saida("REC2021.txt"),
              Arquivo({Reg({"10", "01", "011125001", S("IPTU URBANO", 100), V("1400,00"), V("1400,00"),
                            V("50,00"), "000001"}),
                       Reg({"11", "01", "011125001", "100", V("1400,00"), V("1400,00"), V("50,00"), Brancos(97),
                            "000002"}),
                       Reg({"12", "01", "011125001", "100", "101", V("50,00"), Brancos(120), "000003"}),
                       Trailer(150, 4)}));
}

// ---- DES

// A special credit's alterations count whatever their sign; a reduction of an allocation whose credit
// is neither ordinary nor empty counts only as a transposition's reduction (kind 8 and above).
// As 2020 and 2022, DES takes the changes and execution of every entity of the chosen ones' court organ.
TEST_F(Balanco2021Test, DesTakesTheMovementsOfEveryEntityOfTheCourtOrgan) {
    ConfereMovimentosDoOrgao([this] { return Novo2021(); }, 2021, false);
}

// As 2020: a detail record "13" settles and pays over the commitments of every entity of its court organ;
// its amount committed stays the chosen entity's.
TEST_F(Balanco2021Test, DesDetailRecordsSettleAndPayOverEveryEntityOfTheCourtOrgan) {
    ConfereDetalhesDoOrgao([this] { return Novo2021(); }, 2021, V("0,00") + V("0,00") + V("0,00") + Brancos(292));
}

// REC as well: the changes and receipts of the other entity of the court organ count on the chosen
// entity's item, source and detail; its estimate does not, nor the receipts of another organ.
// A revenue whose code names an origin the revenue table lacks is still the year's revenue: it is
// reported under that origin's item, named as its own code, and one whose code names no origin under its
// own code, in the files of 2020 on (the join on the origin would leave both out with their collections).
TEST_F(Balanco2021Test, RecReportsARevenueOfAnUnregisteredOriginUnderItsItemFrom2020On) {
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, NOMRE, CODRE_ORIGEM) VALUES (1, '11180001', 'ITBI', 'ITBI', "
         "'11189999')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, NOMRE, CODRE_ORIGEM) VALUES (1, '13210001', 'RENDIMENTOS', "
         "'RENDIMENTOS', NULL)");
    for (const auto &[ficha, codre, previsto, recebido] :
         {std::tuple{30, "11180001", "40.00", "25.00"}, std::tuple{31, "13210001", "10.00", "6.00"}}) {
        Exec(QStringLiteral("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONGRUPO, "
                            "FONCODIGO, VINGRUPO) VALUES (1, %1, %1, '%2', 1, 'N', %3, '1', '00', '100')")
                 .arg(ficha)
                 .arg(QLatin1String(codre), QLatin1String(previsto)));
        Exec(QStringLiteral("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, %1, %1, '2021-05-10', "
                            "%2)")
                 .arg(ficha)
                 .arg(QLatin1String(recebido)));
    }
    const QStringList esperados{
        Reg({"10", "01", "011189999", S("ITBI", 100), V("40,00"), V("40,00"), V("25,00"), "000001"}),
        Reg({"10", "01", "013210001", S("RENDIMENTOS", 100), V("10,00"), V("10,00"), V("6,00"), "000004"})};
    const struct {
        const char *ano;
        std::function<std::unique_ptr<TDmArqs_2026>()> novo;
    } casos[] = {{"2022", [&] { return Novo2022Em2021(); }},
                 {"2021", [&] { return Novo2021(); }},
                 {"2020", [&] { return std::make_unique<TDmArqs_2020ComLista>(Contexto2021()); }}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ano);
        QFile::remove(Pasta() + "REC2021.txt");
        auto g = c.novo();
        ASSERT_TRUE(Roda(*g, {"REC"}));
        const QStringList l = Linhas("REC2021.txt");
        EXPECT_EQ(l.filter(QRegularExpression(QStringLiteral("^10"))), esperados) << l.join(u'\n').toStdString();
        // each item with its source "11" and detail "12", and the trailer
        EXPECT_EQ(l.size(), 7);
        ConfereLarguras("REC2021.txt", 158);
    }
}

TEST_F(Balanco2021Test, RecAndDesTakeTheMovementsOfEveryEntityOfTheCourtOrgan) {
    ConfereMovimentosDoOrgao([this] { return Novo2021(); }, 2021);
}

// The receipts that another entity of the court organ deducts from a chosen entity's deduction sheet
// count on that deduction; an allocation of that entity without any receipt adds nothing, its changes
// neither.
TEST_F(Balanco2021Test, RecDeductionsTakeTheOrgansReceiptsAndAnAllocationWithoutReceiptAddsNothing) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 3, 'FUNDO', 1, 5)");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, NOMRE, CODRE_ORIGEM) VALUES (1, '11125001', 'IPTU', "
         "'IPTU URBANO', '11125001')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, NOMRE, CODRE_ORIGEM) VALUES (1, '9511', 'DEDUCAO', "
         "'DEDUCAO', "
         "'9511')");
    // ficha, entity, revenue code, forecast
    const struct {
        int ficha, empresa;
        const char *codre, *previsto;
    } receitas[] = {{10, 1, "11125001", "1000.00"},
                    {20, 1, "9511", "0"},
                    {31, 3, "11125001", "50.00"},
                    {32, 3, "9511", "0"}};
    for (const auto &r : receitas)
        Exec(QStringLiteral(
                 "INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONGRUPO, "
                 "FONCODIGO, VINGRUPO) VALUES (1, %1, %1, '%2', %3, 'N', %4, '1', '00', '100')")
                 .arg(r.ficha)
                 .arg(QLatin1String(r.codre))
                 .arg(r.empresa)
                 .arg(QLatin1String(r.previsto)));
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, 1, 10, '2021-03-10', 300.00)");
    // the other entity's IPTU allocation: a change, no receipt
    Exec("INSERT INTO RECALP (DB, NLANC, FICHA, DTLAN, VALOR) VALUES (1, 1, 31, '2021-06-30', 40.00)");
    Exec(
        "INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR, COD_TCE, NOMRE_TCE) VALUES (1, 10, "
        "'11125001', '9511', 100.00, '91121.01.1.0', 'NOME GUARDADO')");
    // deducted from the chosen entity's IPTU sheet: 80,00 by it, 20,00 by the other entity
    Exec(
        "INSERT INTO RECEIT (DB, NLANC, FICHA, FICHADEDUZ, DTLAN, VAREC) VALUES (1, 2, 20, 10, '2021-02-10', "
        "-80.00)");
    Exec(
        "INSERT INTO RECEIT (DB, NLANC, FICHA, FICHADEDUZ, DTLAN, VAREC) VALUES (1, 3, 32, 10, '2021-02-10', "
        "-20.00)");
    auto g = Novo2021();
    ASSERT_TRUE(Roda(*g, {"REC"}));
    const QString menos100 = QStringLiteral("-000000100,00");
    const QString deducao = QStringLiteral("911210110");
    EXPECT_EQ(
        Saida("REC2021.txt"),
        // the deductions' records first, then the revenues'
        Arquivo({Reg({"10", "01", deducao, S("Dedução de Taxas de Inspeção, Controle e Fiscalização", 100),
                      menos100, menos100, V("100,00"), "000001"}),
                 Reg({"11", "01", deducao, "100", menos100, menos100, V("100,00"), Brancos(97), "000002"}),
                 Reg({"12", "01", deducao, "100", "100", V("100,00"), Brancos(120), "000003"}),
                 Reg({"10", "01", "011125001", S("IPTU URBANO", 100), V("1000,00"), V("1000,00"), V("300,00"),
                      "000004"}),
                 Reg({"11", "01", "011125001", "100", V("1000,00"), V("1000,00"), V("300,00"), Brancos(97),
                      "000005"}),
                 Reg({"12", "01", "011125001", "100", "100", V("300,00"), Brancos(120), "000006"}),
                 Trailer(150, 7)}));
}

// A revenue takes part by a receipt of any date, but its amounts are those of the exercise: the IPTU
// whose only receipt is of 31 December 2020 and the FPM whose only one is of 1 January 2022 are written
// with nothing collected, the IPTU's estimate updated by its change of 2021 alone.
TEST_F(Balanco2021Test, RecARevenueWithAReceiptOfAnotherYearIsWrittenWithTheAmountsOfTheExercise) {
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, NOMRE, CODRE_ORIGEM) VALUES (1, '11125001', 'IPTU', "
         "'IPTU URBANO', '11125001')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, NOMRE, CODRE_ORIGEM) VALUES (1, '17180121', 'FPM', 'FPM', "
         "'17180121')");
    const struct {
        int ficha;
        const char *codre, *previsto, *recebido;
    } receitas[] = {{10, "11125001", "1000.00", "2020-12-31"}, {11, "17180121", "500.00", "2022-01-01"}};
    for (const auto &r : receitas) {
        Exec(QStringLiteral("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONGRUPO, "
                            "FONCODIGO, VINGRUPO) VALUES (1, %1, %1, '%2', 1, 'N', %3, '1', '00', '100')")
                 .arg(r.ficha)
                 .arg(QLatin1String(r.codre), QLatin1String(r.previsto)));
        Exec(QStringLiteral("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, %1, %1, '%2', 300.00)")
                 .arg(r.ficha)
                 .arg(QLatin1String(r.recebido)));
    }
    Exec("INSERT INTO RECALP (DB, NLANC, FICHA, DTLAN, VALOR) VALUES (1, 1, 10, '2021-06-30', 40.00)");
    Exec("INSERT INTO RECALP (DB, NLANC, FICHA, DTLAN, VALOR) VALUES (1, 2, 10, '2020-12-31', 7.00)");
    auto g = Novo2021();
    ASSERT_TRUE(Roda(*g, {"REC"}));
    const QString z = V("0,00");
    EXPECT_EQ(Saida("REC2021.txt"),
              Arquivo({Reg({"10", "01", "011125001", S("IPTU URBANO", 100), V("1000,00"), V("1040,00"), z,
                            "000001"}),
                       Reg({"10", "01", "017180121", S("FPM", 100), V("500,00"), V("500,00"), z, "000002"}),
                       Trailer(150, 3)}));
}

// The 2021 rule sums the revenues of the allocations with a receipt: one without a stored estimate still
// adds its changes of the year to the updated estimate, and so does a deduction without one.
TEST_F(Balanco2021Test, RecAnEstimateNeverStoredKeepsTheChangesOfTheYear) {
    ConfereRecSemPrevisaoGravada({{"2021", [this] { return std::unique_ptr<TDmArqs_2026>(Novo2021()); }}}, 2021);
}

// A deduction is summed over its rows (one per sheet it deducts from) that collected something: a row
// that collected nothing adds nothing, not even its forecast, and rows whose collections cancel out
// still give the deduction its record "10", with nothing collected and no source under it. 2022 sums
// every row and leaves out what collected nothing in sum.
TEST_F(Balanco2021Test, RecSumsADeductionOverItsRowsThatCollected) {
    for (const char *r : {"'11125001', 'IPTU', 'IPTU URBANO', '11125001'", "'9511', 'DEDUCAO', 'DEDUCAO', '9511'",
                          "'9512', 'RESTITUICAO', 'RESTITUICAO', '9512'"})
        Exec(QStringLiteral("INSERT INTO RECTAB (DB, CODRE, NOMREC, NOMRE, CODRE_ORIGEM) VALUES (1, %1)")
                 .arg(QLatin1String(r)));
    // ficha, revenue code, forecast
    const struct {
        int ficha;
        const char *codre, *previsto;
    } receitas[] = {{10, "11125001", "1000.00"}, {12, "11125001", "400.00"}, {20, "9511", "0"}, {21, "9512", "0"}};
    for (const auto &r : receitas)
        Exec(QStringLiteral("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONGRUPO, "
                            "FONCODIGO, VINGRUPO) VALUES (1, %1, %1, '%2', 1, 'N', %3, '1', '00', '100')")
                 .arg(r.ficha)
                 .arg(QLatin1String(r.codre), QLatin1String(r.previsto)));
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, 1, 10, '2021-03-10', 300.00)");
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, 2, 12, '2021-03-10', 100.00)");
    // sheet deducted from, deduction code, forecast, court code
    const struct {
        int ficha;
        const char *codreRef, *valor, *codTce;
    } deducoes[] = {{10, "9511", "100.00", "91121.01.1.0"},
                    {12, "9511", "20.00", "91121.01.1.0"},
                    {10, "9512", "30.00", "91110.00.0.0"},
                    {12, "9512", "40.00", "91110.00.0.0"}};
    for (const auto &d : deducoes)
        Exec(QStringLiteral("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR, COD_TCE, NOMRE_TCE) "
                            "VALUES (1, %1, '11125001', '%2', %3, '%4', 'NOME')")
                 .arg(d.ficha)
                 .arg(QLatin1String(d.codreRef), QLatin1String(d.valor), QLatin1String(d.codTce)));
    // 91121.01.1.0 collected 80,00 on sheet 10 and nothing on sheet 12; 91110.00.0.0 collected 50,00 on
    // sheet 10 and gave 50,00 back on sheet 12
    const struct {
        int nlanc, ficha, deduz;
        const char *valor;
    } coletas[] = {{3, 20, 10, "-80.00"}, {4, 21, 10, "-50.00"}, {5, 21, 12, "50.00"}};
    for (const auto &c : coletas)
        Exec(QStringLiteral("INSERT INTO RECEIT (DB, NLANC, FICHA, FICHADEDUZ, DTLAN, VAREC) VALUES (1, %1, %2, "
                            "%3, '2021-02-10', %4)")
                 .arg(c.nlanc)
                 .arg(c.ficha)
                 .arg(c.deduz)
                 .arg(QLatin1String(c.valor)));
    // the records of the deductions: heading, then forecast, updated and collected
    auto deducoesEscritas = [this] {
        QStringList l;
        for (const QString &x : Linhas("REC2021.txt"))
            if (x.mid(4, 1) == u"9")
                l << x.left(2) + u' ' + x.mid(4, 9) + u' ' + x.mid(113, 39);
        return l;
    };
    auto g = Novo2021();
    ASSERT_TRUE(Roda(*g, {"REC"}));
    const QString zero = V("0,00");
    const QStringList de2021 = deducoesEscritas();
    EXPECT_EQ(de2021.size(), 4) << de2021.join(u'\n').toStdString();
    EXPECT_TRUE(de2021.contains("10 911210110 -000000100,00-000000100,00" + V("80,00")))
        << de2021.join(u'\n').toStdString();
    EXPECT_TRUE(de2021.contains("10 911100000 -000000070,00-000000070,00" + zero)) << de2021.join(u'\n').toStdString();
    EXPECT_TRUE(de2021.filter(QRegularExpression("^1[12] 911100000")).isEmpty()) << de2021.join(u'\n').toStdString();
    auto g2022 = Novo2022Em2021();
    ASSERT_TRUE(Roda(*g2022, {"REC"}));
    const QStringList de2022 = deducoesEscritas();
    EXPECT_TRUE(de2022.contains("10 911210110 -000000120,00-000000120,00" + V("80,00")))
        << de2022.join(u'\n').toStdString();
    EXPECT_TRUE(de2022.filter(QRegularExpression("911100000")).isEmpty()) << de2022.join(u'\n').toStdString();
}

TEST_F(Balanco2021Test, DesSpecialCreditsOfEitherSignAndReductionsOfOtherCredits) {
    ConfereDesCreditosEspeciais([this] { return Novo2021(); }, 2021, QStringLiteral("DES2021.txt"));
}

// An extraordinary credit ('EX') as the special one: the project without appropriation takes its changes
// of either sign (300,00 - 100,00) as extraordinary credits; the activity credited 'EX' with its 200,00 is
// no ordinary credit, so its negative ordinary change (-50,00) is no reduction and only the negative
// transposition (-20,00) reduces it. 2022 takes the positive changes alone as extraordinary credits and
// reduces every credit kind by its negative ordinary changes (the project's -100,00 too). The authorised
// budget adds every change.
TEST_F(Balanco2021Test, DesExtraordinaryCreditsOfEitherSignAndReductionsOfOtherCredits) {
    AlteracoesDeCredito("EX", 2021);
    const QString z = V("0,00");
    // nature -> appropriation, supplementation, reduction, special, extraordinary; then the authorised
    const struct {
        const char *ano;
        std::function<std::unique_ptr<TDmArqs_2026>()> novo;
        QString projeto, atividade;
    } casos[] = {
        {"2021", [&] { return std::unique_ptr<TDmArqs_2026>(Novo2021()); }, z + z + z + z + V("200,00") + V("200,00"),
         V("200,00") + z + V("20,00") + z + z + V("130,00")},
        {"2022", [&] { return std::unique_ptr<TDmArqs_2026>(Novo2022Em2021()); },
         z + z + V("100,00") + z + V("300,00") + V("200,00"), V("200,00") + z + V("70,00") + z + z + V("130,00")}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ano);
        QFile::remove(Pasta() + "DES2021.txt");
        auto g = c.novo();
        ASSERT_TRUE(Roda(*g, {"DES"}));
        QMap<QString, QString> acoes;
        for (const QString &x : Linhas("DES2021.txt"))
            if (x.startsWith(QLatin1String("10")))
                acoes.insert(x.mid(15, 1), x.mid(219, 5 * 13) + x.mid(219 + 10 * 13, 13));
        EXPECT_EQ(acoes.value("1"), c.projeto);
        EXPECT_EQ(acoes.value("2"), c.atividade);
        ConfereLarguras("DES2021.txt", 407);
    }
}

// A source record's authorised budget adds every change of its allocations, as the action's does: the
// project's sheet of 100,00 supplemented by 30,00, reduced by 10,00 and given a transposition of 5,00
// is authorised 125,00 on its source's "12".
TEST_F(Balanco2021Test, DesAuthorisesASourceByEveryChangeOfItsAllocations) {
    ConfereDesAutorizadoPorFonte([this] { return Novo2021(); }, 2021, QStringLiteral("DES2021.txt"));
}

// DES of 2021 joins its allocations as 2022 does: an allocation's unit, action and budget changes are
// those of its codes (CODLO, PROJATIV, FICHA), whatever the keys say.
TEST_F(Balanco2021Test, DesFindsTheUnitTheActionAndTheChangesOfAnAllocationByTheirCodes) {
    ConfereDesPelosCodigos([this] { return Novo2021(); }, 2021);
}

// Two actions of one number, a project and an activity: each element record is followed by its own
// action's sources alone, in 2021 as in 2022.
TEST_F(Balanco2021Test, DesWritesUnderEachActionOnlyItsOwnSourcesWhenTwoActionsShareTheirNumber) {
    ConfereDesAcoesDeMesmoNumero([this] { return Novo2021(); }, 2021);
}

// The sheets of one action, element and source on two budget units of the entity and under two
// breakdowns of the element make one record of each level with the budget of both.
TEST_F(Balanco2021Test, DesWritesOneRecordPerActionElementAndSourceWhateverTheSheetsUnitAndBreakdown) {
    ConfereDesUmaAcaoDeDuasUnidadesEDesdobramentos([this] { return Novo2021(); }, 2021);
}

// ---- AFD

TEST_F(Balanco2021Test, AfdLeavesOutAnAccountWhoseUnitIsMissing) {
    // account 1 on the fixture's unit 01001, account 2 on a unit code no unit has
    const struct {
        int pk;
        const char *unidade;
    } contas[] = {{1, "01001"}, {2, "09999"}};
    for (const auto &c : contas) {
        Exec(QStringLiteral("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, CODLOCC, BANCO, AGENCIA_XML, "
                            "CONTA_XML, DV_CONTA_XML) VALUES (1, %1, '%1', 1, '%2', '001', '0012', '1234%1', '1')")
                 .arg(c.pk)
                 .arg(QLatin1String(c.unidade)));
        Exec(QStringLiteral("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, CONTA, CONTAD, "
                            "BALCO_TCE, FONGRUPO, FONCODIGO, VINGRUPO, SALDOINICIAL) VALUES (1, %1, %1, '%1', 1, "
                            "'111120100', '1', '00', '100', 100.00)")
                 .arg(c.pk));
    }
    auto g = Novo2021();
    ASSERT_TRUE(Roda(*g, {"AFD"}));
    QStringList contas2021;
    for (const QString &x : Linhas("AFD2021.txt"))
        if (x.startsWith(QLatin1String("10")))
            contas2021 << x.mid(13, 12);
    EXPECT_EQ(contas2021, QStringList{"000000012341"});
    ConfereLarguras("AFD2021.txt", 112);
    auto g2022 = Novo2022Em2021();
    ASSERT_TRUE(Roda(*g2022, {"AFD"}));
    QStringList contas2022;
    for (const QString &x : Linhas("AFD2021.txt"))
        if (x.startsWith(QLatin1String("10")))
            contas2022 << x.mid(13, 12);
    EXPECT_EQ(contas2022, (QStringList{"000000012341", "000000012342"}));
}

// The sources of one court account come in the order of their group, code and detail in 2021; the 2022
// rules put them in the order of their code, detail and opening balance, whatever their group.
TEST_F(Balanco2021Test, AfdListsTheSourcesOfAnAccountByGroupCodeAndDetail) {
    Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, CODLOCC, BANCO, AGENCIA_XML, CONTA_XML, "
         "DV_CONTA_XML) VALUES (1, 1, '1', 1, '01001', '001', '0012', '12341', '1')");
    const struct {
        const char *grupo, *codigo, *saldo;
    } fontes[] = {{"2", "7", "20.00"}, {"1", "7", "80.00"}, {"2", "0", "50.00"}, {"1", "5", "300.00"}};
    int pk = 0;
    for (const auto &f : fontes)
        Exec(QStringLiteral("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, CONTA, CONTAD, "
                            "BALCO_TCE, FONGRUPO, FONCODIGO, VINGRUPO, SALDOINICIAL) VALUES (1, %1, 1, '1', %1, "
                            "'111120100', '%2', '%3', '100', %4)")
                 .arg(++pk)
                 .arg(QLatin1String(f.grupo), QLatin1String(f.codigo), QLatin1String(f.saldo)));
    const auto fontesDoArquivo = [&] {
        QStringList r;
        for (const QString &l : Linhas("AFD2021.txt"))
            if (l.startsWith(QLatin1String("11")))
                r << l.mid(28, 6) + u' ' + l.mid(34, 13);
        return r;
    };
    auto g = Novo2021();
    ASSERT_TRUE(Roda(*g, {"AFD"}));
    EXPECT_EQ(fontesDoArquivo(), (QStringList{"105100 " + V("300,00"), "107100 " + V("80,00"),
                                              "200100 " + V("50,00"), "207100 " + V("20,00")}));
    auto g2022 = Novo2022Em2021();
    ASSERT_TRUE(Roda(*g2022, {"AFD"}));
    EXPECT_EQ(fontesDoArquivo(), (QStringList{"200100 " + V("50,00"), "105100 " + V("300,00"),
                                              "207100 " + V("20,00"), "107100 " + V("80,00")}));
}

// The sources of one court account under the codes "5", "869" and "20" of group 1 come in the order of
// their codes as the detail rows store them, "20", "5", "869" (869 in its own place, written "00"): by
// group, code and detail in 2021, by code, detail and opening balance by the 2022 rules.
TEST_F(Balanco2021Test, AfdListsTheSourcesOfAnAccountByTheirCodesAsStored) {
    ContaComFontes({"5", "869", "20"});
    const QStringList esperadas = {"120100", "105100", "100100"};
    auto g = Novo2021();
    ASSERT_TRUE(Roda(*g, {"AFD"}));
    EXPECT_EQ(FontesAFD("AFD2021.txt"), esperadas);
    auto g2022 = Novo2022Em2021();
    ASSERT_TRUE(Roda(*g2022, {"AFD"}));
    EXPECT_EQ(FontesAFD("AFD2021.txt"), esperadas);
}

// The court account of a detail by the 2021 rules: 888 for the listed chart codes, 777 for 111115003...,
// numbered by the court detail when filled, else by the chart code, and typed by the code's prefixes.
TEST_F(Balanco2021Test, AfdTakesThePlaceholderCodesOfTheYearsRules) {
    const struct {
        int pk;
        const char *balco, *detalhe;
    } detalhes[] = {{1, "114110901", "'55'"}, {2, "111115003", "NULL"}};
    for (const auto &d : detalhes) {
        Exec(QStringLiteral("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, CODLOCC, BANCO, AGENCIA_XML, "
                            "CONTA_XML, DV_CONTA_XML) VALUES (1, %1, '%1', 1, '01001', '001', '0012', '1234%1', '1')")
                 .arg(d.pk));
        Exec(QStringLiteral("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, CONTA, CONTAD, "
                            "BALCO_TCE, DETALHE_TCE, FONGRUPO, FONCODIGO, VINGRUPO, SALDOINICIAL) VALUES (1, %1, "
                            "%1, '%1', 1, '%2', %3, '1', '00', '100', 100.00)")
                 .arg(d.pk)
                 .arg(QLatin1String(d.balco), QLatin1String(d.detalhe)));
    }
    const auto contas = [&] {
        QStringList c;
        for (const QString &x : Linhas("AFD2021.txt"))
            if (x.startsWith(QLatin1String("10")))
                c << x.mid(4, 24);
        return c;
    };
    auto g = Novo2021();
    ASSERT_TRUE(Roda(*g, {"AFD"}));
    // bank, agency, account, check digit, type
    EXPECT_EQ(contas(), (QStringList{"777" "007777" "000111115003" "7" "05", "888" "008888" "000000000055" "8" "04"}));
    ConfereLarguras("AFD2021.txt", 112);
    // the 2022 lists leave both on their registered bank
    auto g2022 = Novo2022Em2021();
    ASSERT_TRUE(Roda(*g2022, {"AFD"}));
    for (const QString &c : contas())
        EXPECT_TRUE(c.startsWith(QLatin1String("001000012"))) << c.toStdString();
}

// A court account's movements are those of every entity of its court code whose account on a
// registered unit computes the same codes; its opening balance the chosen entities' rows'. An account
// of another court code, or of an unregistered unit, moves nothing into it.
TEST_F(Balanco2021Test, AfdCountsTheMovementsOfEveryEntityOfTheCourtCodeOnARegisteredUnit) {
    ContasMovidasPorEntidades({{1, 1, "01001", "100.00", "200.00", "0"},
                               {2, 41, "01001", "50.00", "30.00", "5.00"},
                               {3, 42, "01001", "70.00", "1000.00", "0"},
                               {4, 41, "09999", "20.00", "400.00", "0"}},
                              "111120100", "00", "2021-03-05");
    auto g = Novo2021();
    ASSERT_TRUE(Roda(*g, {"AFD"}));
    const QStringList l = Linhas("AFD2021.txt");
    ASSERT_EQ(l.size(), 3) << l.join(u'\n').toStdString();
    // opening 100 (entity 1 alone); in 200 + 30, out 5; the closing balance is the movements' 225
    const QString valores = V("100,00") + V("230,00") + V("5,00") + V("225,00");
    EXPECT_TRUE(l[0].startsWith(QLatin1String("1001"))) << l[0].toStdString();
    EXPECT_EQ(l[0].mid(28, 52), valores);
    EXPECT_EQ(l[1].mid(34, 52), valores);
    ConfereLarguras("AFD2021.txt", 112);
}

// A detail row's account is the register of its account code and a movement's detail row the one of
// its account and sub-account codes, whatever their keys say (in 2021 as in 2022): the movement without
// key counts on the account its codes name, the one keyed to account 1 but coded to account 2 on
// account 2; a detail row keyed to no register still belongs to the register of its code.
TEST_F(Balanco2021Test, AfdFindsTheAccountAndTheMovementsOfADetailByTheirCodes) {
    ConfereAfdPelosCodigos([this] { return Novo2021(); }, 2021);
    ConfereAfdPelosCodigos([this] { return Novo2022Em2021(); }, 2021);
}

// One court account kept by two registers of the entity on two budget units (the same bank, agency,
// account and digit) is one record "10" with the opening balances of both, followed by one "11" per
// source: the accounts are grouped by the entity's court code and the account's codes, not by unit.
TEST_F(Balanco2021Test, AfdSumsACourtAccountOverTheBudgetUnitsOfItsRegisters) {
    Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) VALUES "
         "(1, 77, '01', '001', '77', '01077', 'OUTRA UNIDADE', 77)");
    const struct {
        int pk;
        const char *unidade, *saldo;
    } contas[] = {{1, "01001", "100.00"}, {2, "01077", "50.00"}};
    for (const auto &c : contas) {
        Exec(QStringLiteral("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, CODLOCC, BANCO, AGENCIA_XML, "
                            "CONTA_XML, DV_CONTA_XML) VALUES (1, %1, '%1', 1, '%2', '001', '0012', '12341', '1')")
                 .arg(c.pk)
                 .arg(QLatin1String(c.unidade)));
        Exec(QStringLiteral("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, CONTA, CONTAD, "
                            "BALCO_TCE, FONGRUPO, FONCODIGO, VINGRUPO, SALDOINICIAL) VALUES (1, %1, %1, '%1', 1, "
                            "'111120100', '1', '00', '100', %2)")
                 .arg(c.pk)
                 .arg(QLatin1String(c.saldo)));
    }
    auto g = Novo2021();
    ASSERT_TRUE(Roda(*g, {"AFD"}));
    QStringList registros; // type, account number and opening balance of each record
    for (const QString &x : Linhas("AFD2021.txt"))
        if (x.startsWith(QLatin1String("10")))
            registros << QStringLiteral("10 ") + x.mid(13, 12) + u' ' + x.mid(28, 13);
        else if (x.startsWith(QLatin1String("11")))
            registros << QStringLiteral("11 ") + x.mid(13, 12) + u' ' + x.mid(34, 13);
    EXPECT_EQ(registros, (QStringList{"10 000000012341 " + V("150,00"), "11 000000012341 " + V("150,00")}));
}

// ---- AFR

TEST_F(Balanco2021Test, AfrWritesATransferAgainUnderItsReceivingOrgan) {
    RealizavelERepasse(1, "CREDITOS A RECEBER", "REPASSE CONCEDIDO");
    auto g = Novo2021();
    ASSERT_TRUE(Roda(*g, {"AFR"}));
    const QStringList l = Linhas("AFR2021.txt");
    QStringList inicio;
    for (const QString &x : l)
        inicio << x.left(4);
    // the city hall's own account, then the transfer under the council, each "10" with its own "11"
    EXPECT_EQ(inicio, (QStringList{"1001", "1101", "1002", "1102", "99  "}));
    ConfereLarguras("AFR2021.txt", 303);
    auto g2022 = Novo2022Em2021();
    ASSERT_TRUE(Roda(*g2022, {"AFR"}));
    EXPECT_EQ(Linhas("AFR2021.txt").size(), 3);
}

// The council (court code 2) has its own realisable account and receives the city hall's transfer on an
// account of the same title: its record "10" of its own entries (70,00) and the one of the transfer under
// it (250,00) share organ, unit, kind and title, so each is followed by the sources of both, its own
// first.
TEST_F(Balanco2021Test, AfrRecordsOfTheOwnEntriesAndOfTheTransfersAlikeCarryTheSourcesOfBoth) {
    RealizavelERepasse(2, "REPASSES", "REPASSES");
    auto g = Novo2021();
    ASSERT_TRUE(Roda(*g, {"AFR"}, QStringLiteral("1, 2")));
    // record type, organ, title and current balance (a record "11" has its source before the values)
    QStringList registros;
    for (const QString &x : Linhas("AFR2021.txt")) {
        if (x.startsWith(QLatin1String("99")))
            continue;
        const int fonte = x.startsWith(QLatin1String("11")) ? 6 : 0;
        registros << x.left(4) + u' ' + x.mid(10, 200).trimmed() + u' ' + x.mid(213 + fonte + 13 * 5, 13);
    }
    EXPECT_EQ(registros, (QStringList{"1002 REPASSES " + V("70,00"), "1102 REPASSES " + V("70,00"),
                                      "1102 REPASSES " + V("250,00"), "1002 REPASSES " + V("250,00"),
                                      "1102 REPASSES " + V("70,00"), "1102 REPASSES " + V("250,00")}));
    ConfereLarguras("AFR2021.txt", 303);
}

// The receiving organ of a transfer is the entity whose court code is the entry's ORGAORECEBEDOR read as a
// number ("02" and "2" are the council's court code 2); a text that is no number names no organ, and the
// transfer is then written once, under the city hall alone.
TEST_F(Balanco2021Test, AfrFindsTheReceivingOrganByItsCourtCodeAsANumber) {
    Conta("351200000", "REPASSE CONCEDIDO", "F");
    Lanc(1, "351200000", 5, "2021-06-15", "250.00", "0");
    const int pk = m_pk;
    const struct {
        const char *recebedor;
        QStringList inicio;
    } casos[] = {{"2", {"1001", "1101", "1002", "1102", "99  "}},
                 {"02", {"1001", "1101", "1002", "1102", "99  "}},
                 {" 02 ", {"1001", "1101", "1002", "1102", "99  "}},
                 {"X2", {"1001", "1101", "99  "}}};
    // the city hall's own realisable account
    Conta("113510101", "CREDITOS A RECEBER", "F");
    Lanc(1, "113510101", 5, "2021-03-01", "70.00", "0");
    for (const auto &c : casos) {
        SCOPED_TRACE(c.recebedor);
        Exec(QStringLiteral("UPDATE CONDIA_TCE SET EVENTO = '3.R.056', ORGAORECEBEDOR = '%1' WHERE PK_CONDIA_TCE = %2")
                 .arg(QLatin1String(c.recebedor))
                 .arg(pk));
        auto g = Novo2021();
        ASSERT_TRUE(Roda(*g, {"AFR"}));
        QStringList inicio;
        for (const QString &x : Linhas("AFR2021.txt"))
            inicio << x.left(4);
        EXPECT_EQ(inicio, c.inicio);
    }
}

// A transfer that names its receiving organ is read on a "45" account as on a "35" one: the council
// (court code 2) gets its records beside the city hall's; on a "36" account it names no organ.
TEST_F(Balanco2021Test, AfrTakesTheReceivingOrganOfATransferOnA35OrA45Account) {
    Conta("113510101", "CREDITOS A RECEBER", "F");
    Lanc(1, "113510101", 5, "2021-03-01", "70.00", "0");
    const struct {
        const char *conta;
        QStringList inicio;
    } casos[] = {{"351200000", {"1001", "1101", "1002", "1102", "99  "}},
                 {"451200000", {"1001", "1101", "1002", "1102", "99  "}},
                 {"361200000", {"1001", "1101", "99  "}}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.conta);
        Exec("DELETE FROM CONDIA_TCE WHERE BALCO <> '113510101'");
        Conta(c.conta, "REPASSE", "F");
        Lanc(1, c.conta, 5, "2021-06-15", "250.00", "0");
        Exec(QStringLiteral("UPDATE CONDIA_TCE SET EVENTO = '3.R.056', ORGAORECEBEDOR = '2' WHERE PK_CONDIA_TCE = %1")
                 .arg(m_pk));
        auto g = Novo2021();
        ASSERT_TRUE(Roda(*g, {"AFR"}));
        QStringList inicio;
        for (const QString &x : Linhas("AFR2021.txt"))
            inicio << x.left(4);
        EXPECT_EQ(inicio, c.inicio);
    }
}

// An entry of a unit (CODLO) whose extra-budget sheet is of another unit (power, organ and unit of the
// sheet) counts once: the record carries the entity's unit, and matching both units does not count the
// entry twice.
TEST_F(Balanco2021Test, AfrCountsAnEntryOnceWhateverUnitsItsSheetAndItsOwnCodeName) {
    Conta("113510101", "CREDITOS A RECEBER", "F");
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (9, 1, '01', '001', '09', '01009', 'OUTRA', 9)");
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, BALCO_TCE, CODLO_EX, PODER_EX, ORGAO_EX, UNIDADE_EX) "
         "VALUES (1, 70, 1, 70, '113510101', '01009', '01', '001', '09')");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (1, 70, 70, 1, 'S', 70)");
    Lanc(1, "113510101", 5, "2021-03-01", "70.00", "0");
    Exec(QStringLiteral("UPDATE CONDIA_TCE SET CODLO = '01001', FICHA_DES = 70 WHERE PK_CONDIA_TCE = %1").arg(m_pk));
    auto g = Novo2021();
    ASSERT_TRUE(Roda(*g, {"AFR"}));
    const QStringList l = Linhas("AFR2021.txt");
    ASSERT_EQ(l.size(), 3) << l.join(u'\n').toStdString();
    // takeovers and current balance, after the previous balance, registrations, receipts, cancellations
    EXPECT_EQ(l[0].mid(2 + 2 + 2 + 4 + 200 + 3 + 13 * 4, 26), "0000000070,000000000070,00");
    EXPECT_EQ(l[1].mid(2 + 2 + 2 + 4 + 200 + 3 + 6 + 13 * 4, 26), "0000000070,000000000070,00");
}

// The entities' own entries are grouped as in 2022: a record "10" per account, each followed by the
// sources of every account of its title.
TEST_F(Balanco2021Test, AfrWritesARecordPerAccountEachFollowedByEveryAccountsOwnSources) {
    ConfereAfrPorConta([this] { return Novo2021(); }, 2021);
}

// A source's previous balance takes the openings of kinds 0 and 1 alone; the account's also kind 2.
TEST_F(Balanco2021Test, AfrSourcesPreviousBalanceLeavesOutTheKind2ThatTheAccountCounts) {
    Conta("113110101", "CREDITOS A RECEBER", "F");
    const struct {
        int ie;
        const char *debito;
    } lancamentos[] = {{1, "40.00"}, {2, "100.00"}, {4, "70.00"}};
    for (const auto &l : lancamentos)
        Lanc(1, "113110101", l.ie, "2021-03-01", l.debito, "0");
    auto g = Novo2021();
    ASSERT_TRUE(Roda(*g, {"AFR"}));
    const QStringList l = Linhas("AFR2021.txt");
    ASSERT_EQ(l.size(), 3) << l.join(u'\n').toStdString();
    const QString z = V("0,00");
    // previous balance, inscriptions, receipts, cancellations, take-overs, current balance
    EXPECT_EQ(l[0].mid(213, 78), V("140,00") + V("70,00") + z + z + z + V("210,00"));
    EXPECT_EQ(l[1].mid(213, 84), "100000" + V("40,00") + V("70,00") + z + z + z + V("210,00"));
}

// ---- APB

// A write-off incorporated 'D' is depreciation at its whole value, also when a sale value was typed on
// it: the alienation is the sales' value alone.
TEST_F(Balanco2021Test, ApbAWriteOffOfDepreciationIsNoAlienationWhateverItsSaleValue) {
    Bem(907, 1, "123110101", "2021-03-15", "1000.00", "MESA");
    Mov(907, "123110101", "B", "-100.00", "2021-07-01", "D");
    Exec("UPDATE PT_MOVBEM SET VALOR_VENDA_MOV = 30.00 WHERE CODIGO_PAT_MOV = 907 AND TIPO_MOV = 'B'");
    auto g = Novo2021();
    ASSERT_TRUE(Roda(*g, {"APB"}));
    const QStringList l = Linhas("APB2021.txt");
    ASSERT_EQ(l.size(), 2) << l.join(u'\n').toStdString();
    const QString z = V("0,00");
    // purchase, donation, revaluation, alienation, donated write-off, depreciation, current balance
    EXPECT_EQ(l[0].mid(257, 91), V("1000,00") + z + z + z + z + V("100,00") + V("900,00"));
}

// The kind of asset of 2021: "03" for the accounts of 123111000, "02" for every other 1232 account
// (123210198 included), "01" for the other 1231 accounts; an asset not of kind "01" has movable type and
// fuel "00", and one of kind "01" and movable type "05" has fuel "00". 2022 gives 123210198 the kind "03"
// and 123111000 the kind "01".
TEST_F(Balanco2021Test, ApbKindOfAssetBy2021sAccounts) {
    const struct {
        int codigo;
        const char *conta, *descricao, *em2021, *em2022;
    } bens[] = {{901, "123110101", "MESA", "010500", "010500"},
                {902, "123111000", "VEICULO ANTIGO", "030000", "010500"},
                {903, "123210198", "GALPAO INDUSTRIAL", "020000", "030000"},
                {904, "123210100", "ESCOLA", "020000", "020000"}};
    for (const auto &b : bens)
        Bem(b.codigo, 1, b.conta, "2021-03-15", "1000.00", b.descricao);
    auto tipos = [this] {
        QMap<QString, QString> t;
        for (const QString &l : Linhas("APB2021.txt"))
            if (l.startsWith(u"10"))
                t.insert(l.mid(16, 200).trimmed(), l.mid(10, 6));
        return t;
    };
    QMap<QString, QString> de2021, de2022;
    for (const auto &b : bens) {
        de2021.insert(QLatin1String(b.descricao), QLatin1String(b.em2021));
        de2022.insert(QLatin1String(b.descricao), QLatin1String(b.em2022));
    }
    auto g = Novo2021();
    ASSERT_TRUE(Roda(*g, {"APB"}));
    EXPECT_EQ(tipos(), de2021);
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join(u'\n').toStdString();
    auto g2022 = Novo2022Em2021();
    ASSERT_TRUE(Roda(*g2022, {"APB"}));
    EXPECT_EQ(tipos(), de2022);
}

// An asset of 123111000 revalued on a 1232 account: its row on 123111000 is of kind "03", which its
// values per account (kind "01" there) never match, so the row keeps the asset's own values (acquisition
// 1.000,00, the 200,00 revaluation, balance 1.200,00); its row on the 1232 account takes that account's
// values. 2022 gives the first row kind "01" and the values of its own account.
TEST_F(Balanco2021Test, ApbAnAssetOf123111000KeepsItsOwnValuesOnItsKind03Row) {
    Bem(905, 1, "123111000", "2021-03-15", "1000.00", "VEICULO ANTIGO");
    Mov(905, "123210100", "R", "200.00", "2021-06-01");
    auto valores = [this] {
        QMap<QString, QString> v;
        for (const QString &l : Linhas("APB2021.txt"))
            if (l.startsWith(u"10"))
                v.insert(l.mid(10, 2), l.mid(257, 91));
        return v;
    };
    const QString z = V("0,00");
    const QString conta1232 = z + z + V("200,00") + z + z + z + V("200,00");
    auto g = Novo2021();
    ASSERT_TRUE(Roda(*g, {"APB"}));
    EXPECT_EQ(valores(), (QMap<QString, QString>{{"03", V("1000,00") + z + V("200,00") + z + z + z + V("1200,00")},
                                                 {"02", conta1232}}));
    auto g2022 = Novo2022Em2021();
    ASSERT_TRUE(Roda(*g2022, {"APB"}));
    EXPECT_EQ(valores(), (QMap<QString, QString>{{"01", V("1000,00") + z + z + z + z + z + V("1000,00")},
                                                 {"02", conta1232}}));
}

// ---- PFD

// One record per entity and account: two accounts of one title, and the council sharing the city hall's
// court code, are not summed, and each of those records is followed by the source records of all three
// (same organ, unit, year, title, type and breakdown). An account of the entries of two sheets gives a
// record per sheet kind, each summing only its own entries; the breakdown "000" of an account is its
// sheet's subtype; a negative balance names the account.
TEST_F(Balanco2021Test, PfdOneRecordPerEntityAndAccountEachWithTheSourcesOfTheRecordsAlike) {
    Exec("UPDATE TABEMPRESA SET CODAUDESP = 1 WHERE EMPRESA = 2");
    Conta("218810199", "CONSIGNACOES", "F");
    Conta("218820199", "CONSIGNACOES", "F");
    Conta("218810000", "OUTROS DEPOSITOS", "F");
    // sheet, entity, balance kind, subtype
    const struct {
        int extra, empresa, tipo, subtipo;
    } fichas[] = {{11, 1, 1, 0}, {12, 1, 2, 0}, {13, 1, 1, 5}, {21, 2, 1, 0}};
    for (const auto &f : fichas)
        Exec(QStringLiteral("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, TIPOBALANCO_TCE, SUBTIPO_TCE) VALUES "
                            "(1, %1, %2, %1, %3, %4)")
                 .arg(f.extra)
                 .arg(f.empresa)
                 .arg(f.tipo)
                 .arg(f.subtipo));
    const struct {
        int ug;
        const char *conta;
        int ficha;
        const char *debito, *credito;
    } lancamentos[] = {{1, "218810199", 11, "0", "100.00"},
                       {1, "218820199", 11, "0", "40.00"},
                       {2, "218810199", 21, "0", "70.00"},
                       {1, "218810199", 12, "0", "25.00"},
                       {1, "218810000", 13, "10.00", "0"}};
    for (const auto &l : lancamentos) {
        Lanc(l.ug, l.conta, 5, "2021-06-01", l.debito, l.credito);
        Exec(QStringLiteral("UPDATE CONDIA_TCE SET FICHA_DES = %1 WHERE PK_CONDIA_TCE = %2").arg(l.ficha).arg(m_pk));
    }
    // record type, title, kind and breakdown, inscriptions, current balance (a record "11" has its
    // source before the values)
    const auto registros = [&] {
        QStringList r;
        for (const QString &x : Linhas("PFD2021.txt")) {
            if (x.startsWith(QLatin1String("99")))
                continue;
            const int fonte = x.startsWith(QLatin1String("11")) ? 6 : 0;
            r << x.left(2) + u' ' + x.mid(10, 200).trimmed() + u' ' + x.mid(210, 5) + u' ' +
                     x.mid(228 + fonte, 13) + u' ' + x.mid(280 + fonte, 13);
        }
        return r;
    };
    auto g = Novo2021();
    ASSERT_TRUE(Roda(*g, {"PFD"}, QStringLiteral("1, 2")));
    const QString z = V("0,00");
    // the sources of the three records alike: the city hall's two accounts, then the council's
    const QStringList fontes199 = {"11 CONSIGNACOES 01199 " + V("100,00") + ' ' + V("100,00"),
                                   "11 CONSIGNACOES 01199 " + V("40,00") + ' ' + V("40,00"),
                                   "11 CONSIGNACOES 01199 " + V("70,00") + ' ' + V("70,00")};
    EXPECT_EQ(registros(), (QStringList{"10 OUTROS DEPOSITOS 01005 " + z + " -000000010,00",
                                        "11 OUTROS DEPOSITOS 01005 " + z + " -000000010,00",
                                        "10 CONSIGNACOES 01199 " + V("100,00") + ' ' + V("100,00")}
                            << fontes199
                            << QStringList{"10 CONSIGNACOES 02000 " + V("25,00") + ' ' + V("25,00"),
                                           "11 CONSIGNACOES 02000 " + V("25,00") + ' ' + V("25,00"),
                                           "10 CONSIGNACOES 01199 " + V("40,00") + ' ' + V("40,00")}
                            << fontes199 << "10 CONSIGNACOES 01199 " + V("70,00") + ' ' + V("70,00") << fontes199));
    ConfereLarguras("PFD2021.txt", 305);
    const QStringList log = Log(*g, true);
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith("B.PFD.00001|E|PFD2021.txt|1|Existem contas contábeis no diário com saldo "
                                  "negativo!\rVerifique: \rConta contábil: 218810000|"))
        << log[0].toStdString();
    // 2022 sums the city hall's two accounts of one title with the council's alike (inscriptions 100 +
    // 40 + 70 of the sheets of type 1) and each account's entries of both sheets in the balance (+ 25)
    auto g2022 = Novo2022Em2021();
    ASSERT_TRUE(Roda(*g2022, {"PFD"}, QStringLiteral("1, 2")));
    EXPECT_TRUE(registros().contains("10 CONSIGNACOES 01199 " + V("210,00") + ' ' + V("235,00")))
        << registros().join(u'|').toStdString();
}

// The council shares the city hall's court organ and unit, and each has its own entries on the deposits
// account 218810101 (type "01", breakdown "002") on a sheet of balance type 1: the city hall 300,00 of
// source 1.5 (detail 100), the council 40,00 of source 1.7 (detail 100), both inscriptions and current
// balance of the liability. 2022 groups its records by organ, unit, year, title, type and breakdown
// alone: one record "10" of 340,00 with both sources. 2021, 2020, 2019 and 2018 write a record "10" per
// entity and account, and each is followed by every source of that organ, unit, year, title, type and
// breakdown: the same two records "11" under each (2018 types the account itself: "01" and "002" too).
TEST_F(Balanco2021Test, PfdRecordsOfEntitiesAlikeCarryTheSourcesOfBothByEachExercisesRule) {
    DepositosDeEntidadesIguais(2021);
    const QString z = V("0,00");
    const QString conta = Reg({"01", "01", "2021", S("CONSIGNACOES", 200), "01", "002"});
    // inscriptions are the credits of a liability account; the current balance credit - debit
    auto registro10 = [&](const char *valor, const char *seq) {
        return Reg({"10", conta, z, V(valor), z, z, z, V(valor), Brancos(6), seq});
    };
    auto registro11 = [&](const char *fonte, const char *valor, const char *seq) {
        return Reg({"11", conta, fonte, z, V(valor), z, z, z, V(valor), seq});
    };
    const QByteArray somados = Arquivo({registro10("340,00", "000001"), registro11("105100", "300,00", "000002"),
                                        registro11("107100", "40,00", "000003"), Trailer(297, 4)});
    const QByteArray porEntidade =
        Arquivo({registro10("300,00", "000001"), registro11("105100", "300,00", "000002"),
                 registro11("107100", "40,00", "000003"), registro10("40,00", "000004"),
                 registro11("105100", "300,00", "000005"), registro11("107100", "40,00", "000006"),
                 Trailer(297, 7)});
    const struct {
        const char *ano;
        std::function<std::unique_ptr<TDmArqs_2026>()> novo;
        const QByteArray &esperado;
    } casos[] = {
        {"2022", [&] { return Novo2022Em2021(); }, somados},
        {"2021", [&] { return Novo2021(); }, porEntidade},
        {"2020", [&] { return std::make_unique<TDmArqs_2020ComLista>(Contexto2021()); }, porEntidade},
        {"2019", [&] { return std::make_unique<TDmArqs_2019ComLista>(Contexto2021()); }, porEntidade},
        {"2018", [&] { return std::make_unique<TDMArqs_2018>(Contexto2021()); }, porEntidade}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ano);
        QFile::remove(Pasta() + "PFD2021.txt");
        auto g = c.novo();
        ASSERT_TRUE(Roda(*g, {"PFD"}, QStringLiteral("1, 2")));
        EXPECT_EQ(Saida("PFD2021.txt"), c.esperado);
        ConfereLarguras("PFD2021.txt", 305);
        EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
    }
}

// 2022's record of two entities alike names both when its sheet has no balance type.
TEST_F(Balanco2021Test, PfdOf2022NamesEveryEntityOfARecordWithoutBalanceType) {
    Exec("UPDATE TABEMPRESA SET CODAUDESP = 1, COD_UNID = 1 WHERE EMPRESA IN (1, 2)");
    Conta("218810101", "CONSIGNACOES", "F");
    for (const int ug : {1, 2}) {
        Exec(QStringLiteral("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, TIPOBALANCO_TCE) VALUES (1, %1, %1, "
                            "5, NULL)")
                 .arg(ug));
        Lanc(ug, "218810101", 5, "2021-03-01", "0", "10.00");
        Exec(QStringLiteral("UPDATE CONDIA_TCE SET FICHA_REC = 5 WHERE PK_CONDIA_TCE = %1").arg(m_pk));
    }
    auto g = Novo2022Em2021();
    ASSERT_TRUE(Roda(*g, {"PFD"}, QStringLiteral("1, 2")));
    EXPECT_EQ(Linhas("PFD2021.txt").size(), 3);
    EXPECT_EQ(Log(*g), (QStringList{"B.PFD.00002|E|PFD2021.txt|1|Existem fichas extras com o \"Tipo de "
                                    "balanço\" não definido.\rEnre nas configurações do módulo e verifique: "
                                    "\rEntidade: 1, 2 - Conta contábil: 218810101 - CONSIGNACOES"}));
}

// ---- PPD

TEST_F(Balanco2021Test, PpdTypeIsExternalForKind04Only) {
    ConfereTipoPPD([this] { return Novo2021(); }, QStringLiteral("PPD2021.txt"));
}

// A debt's movements are those of its number (CODDIC), whatever debt their key names: an amortisation of
// debt 1 keyed to debt 2 lowers debt 1 alone, under the 2021 rules as under 2022's.
TEST_F(Balanco2021Test, PpdTakesTheMovementsOfTheDebtsNumber) {
    for (const int d : {1, 2})
        Exec(QStringLiteral("INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, EMPRESA, DESCRICAO, TPLANCAMENTO, "
                            "LEI, DTLEI, VLSALDOANT, VLCONTRATO) VALUES (1, %1, %1, 1, 'PARCELAMENTO %1', '01', 12, "
                            "'2015-03-01', %2, 0)")
                 .arg(d)
                 .arg(d * 100));
    Exec("INSERT INTO ZUVGO_DIC_DETALHE (DB, PK_ZUVGO_DIC_DETALHE, CODDIC, FK_ZUVGO_DIC, MESREF, TPDETALHE, "
         "VLRDETALHE) VALUES (1, 1, 1, 2, '03', '01', 30.00)");
    const std::function<std::unique_ptr<TDmArqs_2026>()> geradores[] = {[this] { return Novo2021(); },
                                                                        [this] { return Novo2022Em2021(); }};
    for (const auto &novo : geradores) {
        auto g = novo();
        ASSERT_TRUE(Roda(*g, {"PPD"}));
        const QStringList l = Linhas("PPD2021.txt");
        ASSERT_EQ(l.size(), 3);
        // previous balance, contracted, amortised ... current balance
        EXPECT_EQ(l[0].mid(230, 48), V16("100,00") + V16("0,00") + V16("30,00"));
        EXPECT_EQ(l[0].mid(326, 16), V16("70,00"));
        EXPECT_EQ(l[1].mid(230, 48), V16("200,00") + V16("0,00") + V16("0,00"));
        EXPECT_EQ(l[1].mid(326, 16), V16("200,00"));
    }
}

// The debts come as the register's grouping by their descriptive columns returns them: after organ and
// unit, by description, then type, then the law's number, whatever the law's date; the type by which
// 2021 groups is the one it writes ("02" for kind "04", else "01"), 2022's the kind as stored.
TEST_F(Balanco2021Test, PpdWritesTheDebtsInTheOrderOfTheirGroupingByTheTypeItWrites) {
    InsereDividasParaOrdemPpd([this](const QString &sql) { Exec(sql); });
    const struct {
        const char *ano;
        std::function<std::unique_ptr<TDmArqs_2026>()> novo;
        QStringList ordem;
    } casos[] = {{"2021",
                  [this] { return Novo2021(); },
                  {"DIVIDA A 01 0000000005", "DIVIDA A 01 0000000007", "DIVIDA A 02 0000000002",
                   "DIVIDA B 01 0000000001"}},
                 {"2022",
                  [this] { return Novo2022Em2021(); },
                  {"DIVIDA A 02 0000000007", "DIVIDA A 03 0000000005", "DIVIDA A 04 0000000002",
                   "DIVIDA B 01 0000000001"}}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ano);
        auto g = c.novo();
        ASSERT_TRUE(Roda(*g, {"PPD"}));
        const QStringList l = Linhas("PPD2021.txt");
        ASSERT_EQ(l.size(), 5);
        EXPECT_EQ(DescricaoTipoLeiPpd(l), c.ordem);
    }
}

// ---- REP

TEST_F(Balanco2021Test, RepIsTheStatedResultAndTheNetWorthAccountsWithoutSign) {
    Exec("UPDATE TABEMPRESA SET TIPORESULTADOPATRIMONIAL_TCE = 2, VALORRESULTADOPATRIMONIAL_TCE = -500.00 "
         "WHERE EMPRESA = 1");
    Conta("237110100", "SUPERAVIT");
    Conta("237110200", "DEFICIT");
    // before: a credit of 1.200,00; at the end: 1.200,00 less the council's debit of 1.500,00
    Lanc(1, "237110100", 0, "2021-01-01", "0", "1200.00");
    Lanc(2, "237110200", 5, "2021-06-01", "1500.00", "0");
    auto g = Novo2021();
    ASSERT_TRUE(Roda(*g, {"REP"}));
    const QByteArray registro = "10012021020000000000500,00010000000001200,00020000000000300,00000001";
    EXPECT_EQ(registro.size(), 68);
    EXPECT_EQ(Saida("REP2021.txt"), registro + "\r\n" + "99" + QByteArray(60, ' ') + "000002\r\n");
}

// ---- BLP

// The journal alone: an entry with a null side adds nothing, the industrial assets stay in "04", the
// credits of "1213" and the other assets ("07", "08") are written, the "63" accounts are the
// liabilities' group "01", and an extra-budget liability takes the type of the sheet its allocation
// names. The opening pairs of the two chosen entities stay in memory: the journal and the locks read
// back as they were.
TEST_F(Balanco2021Test, BlpFromTheJournalByTheYearsGroups) {
    ContasControle();
    Conta("111110100", "CAIXA", "F");
    Conta("123210198", "BENS INDUSTRIAIS");
    Conta("121310100", "CREDITOS PERMANENTES");
    Conta("129000000", "OUTROS");
    Conta("632100000", "RP PROCESSADOS");
    Conta("218810199", "DEBITOS DE TESOURARIA", "F");
    Lanc(1, "111110100", 0, "2021-01-01", "1500.00", "0");
    Lanc(1, "111110100", 5, "2021-03-01", "500.50", "0");
    Lanc(1, "111110100", 5, "2021-04-01", "300.00", "NULL");
    Lanc(1, "123210198", 5, "2021-03-01", "10.00", "0");
    Lanc(1, "121310100", 5, "2021-03-01", "20.00", "0");
    Lanc(1, "129000000", 5, "2021-03-01", "30.00", "0");
    Lanc(2, "632100000", 5, "2021-03-01", "0", "80.00");
    Lanc(1, "631710000", 5, "2021-03-01", "0", "40.00");
    // sheets 7 (kind 3) and 8 (kind 2); allocation 7 belongs to sheet 80 (kind 2), allocation 8 to sheet 8
    FichasEDotacoes({{7, 3}, {8, 2}, {80, 2}}, {{7, 80}, {8, 8}});
    Lanc(1, "218810199", 0, "2021-01-01", "0", "60.00");
    Exec(QStringLiteral("UPDATE CONDIA_TCE SET FICHA_DES = 8 WHERE PK_CONDIA_TCE = %1").arg(m_pk));
    Lanc(1, "218810199", 5, "2021-05-01", "0", "15.00");
    Exec(QStringLiteral("UPDATE CONDIA_TCE SET FICHA_DES = 7 WHERE PK_CONDIA_TCE = %1").arg(m_pk));
    Exec("UPDATE TABEMPRESA SET TRAVADIARIO = '2021-05-31' WHERE EMPRESA = 1");
    Exec("UPDATE TABEMPRESA SET TRAVADIARIO = NULL WHERE EMPRESA = 2");
    const int linhas = LinhasDiario();
    auto g = Novo2021();
    ASSERT_TRUE(Roda(*g, {"BLP"}, QStringLiteral("1, 2")));
    const QString z = V16("0,00");
    EXPECT_EQ(Saida("BLP2021.txt"), Arquivo({Reg({"10", "01", "01", V16("1500,00"), V16("2000,50"), "000001"}),
                                             Reg({"10", "01", "04", z, V16("10,00"), "000002"}),
                                             Reg({"10", "01", "07", z, V16("20,00"), "000003"}),
                                             Reg({"10", "01", "08", z, V16("30,00"), "000004"}),
                                             Reg({"10", "02", "01", z, V16("120,00"), "000005"}),
                                             Reg({"10", "02", "04", V16("60,00"), V16("75,00"), "000006"}),
                                             Trailer(36, 7)}));
    EXPECT_EQ(Log(*g), QStringList());
    EXPECT_EQ(LinhasDiario(), linhas);
    EXPECT_EQ(Escalar("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1").toDate(), QDate(2021, 5, 31));
    EXPECT_TRUE(Escalar("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 2").isNull());
}

// An opening entry opens the group of its own sheet, also when its allocation names a sheet of another
// balance type and its account moves under no sheet of that type: the first account's opening 60,00 (own
// sheet 7, kind 3; allocation sheet 80, kind 2) opens group "05" beside the second account's 15,00 of the
// year under sheet 7, and its balance for the next exercise stands in group "04" by the allocation's sheet.
// The opening column keeps every opening entry, so it adds up to the journal's opening.
TEST_F(Balanco2021Test, BlpOpensTheGroupOfAnOpeningEntrysOwnSheetAndLosesNoOpening) {
    ContasControle();
    Conta("218810199", "DEBITOS DE TESOURARIA", "F");
    Conta("218810200", "OUTROS DEBITOS DE TESOURARIA", "F");
    FichasEDotacoes({{7, 3}, {80, 2}}, {{7, 80}, {9, 7}});
    Lanc(1, "218810199", 0, "2021-01-01", "0", "60.00");
    Exec(QStringLiteral("UPDATE CONDIA_TCE SET FICHA_DES = 7 WHERE PK_CONDIA_TCE = %1").arg(m_pk));
    Lanc(1, "218810200", 5, "2021-03-01", "0", "15.00");
    Exec(QStringLiteral("UPDATE CONDIA_TCE SET FICHA_DES = 9 WHERE PK_CONDIA_TCE = %1").arg(m_pk));
    auto g = Novo2021();
    ASSERT_TRUE(Roda(*g, {"BLP"}, QStringLiteral("1, 2")));
    const QString z = V16("0,00");
    // "04": the first account by its allocation's sheet 80; "05": its opening by its own sheet 7, and the
    // second account's year under sheet 7
    EXPECT_EQ(Saida("BLP2021.txt"), Arquivo({Reg({"10", "02", "01", z, z, "000001"}),
                                             Reg({"10", "02", "04", z, V16("60,00"), "000002"}),
                                             Reg({"10", "02", "05", V16("60,00"), V16("15,00"), "000003"}),
                                             Trailer(36, 4)}));
}

// The "217" and "227" accounts are not on the balance sheet, and the credits of "1136" and "1211206"
// are not group "06" but the other assets, "08".
TEST_F(Balanco2021Test, BlpLeavesOutThe217And227AccountsAndThe1136CreditsOfGroup06) {
    ContasControle();
    Conta("112110100", "CREDITOS A CURTO PRAZO");
    Conta("113610100", "DEMAIS CREDITOS", "P");
    Conta("121120601", "CREDITOS A LONGO PRAZO");
    Conta("217100000", "OBRIGACOES FORA DO BALANCO");
    Conta("227100000", "OBRIGACOES FORA DO BALANCO");
    Lanc(1, "112110100", 5, "2021-03-01", "5.00", "0");
    Lanc(1, "113610100", 5, "2021-03-01", "10.00", "0");
    Lanc(1, "121120601", 5, "2021-03-01", "20.00", "0");
    Lanc(1, "217100000", 5, "2021-03-01", "0", "35.00");
    Lanc(1, "227100000", 5, "2021-03-01", "0", "40.00");
    auto g = Novo2021();
    ASSERT_TRUE(Roda(*g, {"BLP"}, QStringLiteral("1, 2")));
    const QString z = V16("0,00");
    EXPECT_EQ(Saida("BLP2021.txt"), Arquivo({Reg({"10", "01", "06", z, V16("5,00"), "000001"}),
                                             Reg({"10", "01", "08", z, V16("30,00"), "000002"}),
                                             Reg({"10", "02", "01", z, z, "000003"}), Trailer(36, 4)}));
}

// The opening pairs of the control accounts: on the "63" accounts they give the liabilities' group "01"
// a row of their own, netting to zero, for the two chosen entities that lack them; the journal keeps
// its rows.
TEST_F(Balanco2021Test, BlpOpeningPairsAloneGiveTheControlGroupAZeroRow) {
    ContasControle();
    const int linhas = LinhasDiario();
    auto g = Novo2021();
    ASSERT_TRUE(Roda(*g, {"BLP"}, QStringLiteral("1, 2")));
    EXPECT_EQ(Saida("BLP2021.txt"),
              Arquivo({Reg({"10", "02", "01", V16("0,00"), V16("0,00"), "000001"}), Trailer(36, 2)}));
    EXPECT_EQ(LinhasDiario(), linhas);
    // 2020 has no group for them
    auto g2020 = std::make_unique<TDmArqs_2020ComLista>(Contexto2021());
    ASSERT_TRUE(Roda(*g2020, {"BLP"}, QStringLiteral("1, 2")));
    EXPECT_EQ(Saida("BLP2021.txt"), Arquivo({Trailer(36, 1)}));
}

// ---- the rules 2021 shares with 2022

// A bank movement without a launch date enters no value of its account: neither the inflows nor the
// closing balance, which sums only the dated movements.
TEST_F(Balanco2021Test, AfdAnUndatedMovementEntersNoValueNotEvenTheClosingBalance) {
    ContasMovidasPorEntidades({{1, 1, "01001", "100.00", "200.00", "0"}}, "111120100", "00", "2021-03-05");
    Exec("INSERT INTO ORDCAI (DB, REG, CONTA, CONTAD, FK_DESCON_DETALHE, DTLAN, CREDI, DEBIT) "
         "VALUES (1, 90, '1', 1, 1, NULL, 50.00, 0)");
    auto g = Novo2021();
    ASSERT_TRUE(Roda(*g, {"AFD"}));
    const QStringList l = Linhas("AFD2021.txt");
    ASSERT_EQ(l.size(), 3) << l.join(u'\n').toStdString();
    // opening 100, in 200 (the dated credit alone), out 0, closing 200
    const QString valores = V("100,00") + V("200,00") + V("0,00") + V("200,00");
    EXPECT_EQ(l[0].mid(28, 52), valores);
    EXPECT_EQ(l[1].mid(34, 52), valores);
}

// The records "10" come as the journal's grouping sorts them, by entity and account first: the account
// 113110101 before 113120101, whatever their titles.
TEST_F(Balanco2021Test, AfrWritesTheAccountsInTheOrderOfTheJournalsGrouping) {
    ConfereAfrNaOrdemDasContas([this] { return Novo2021(); }, 2021);
}

// An account with entries of two years gives a record "10" per entry year, each with the values of the
// whole account (the opening of 2020 and the inscription of 2021 together).
TEST_F(Balanco2021Test, AfrWritesARecordPerEntryYearOfAnAccount) {
    Conta("113110101", "CREDITOS", "F");
    Lanc(1, "113110101", 1, "2020-12-31", "40.00", "0");
    Lanc(1, "113110101", 4, "2021-03-01", "70.00", "0");
    auto g = Novo2021();
    ASSERT_TRUE(Roda(*g, {"AFR"}));
    const QString z = V("0,00");
    QStringList dez;
    for (const QString &x : Linhas("AFR2021.txt"))
        if (x.startsWith(QLatin1String("10")))
            dez << x.mid(10, 200).trimmed() + u' ' + x.mid(213, 78);
    const QString registro = "CREDITOS " + V("40,00") + V("70,00") + z + z + z + V("110,00");
    EXPECT_EQ(dez, (QStringList{registro, registro}));
}

// The court organ of an asset is that of the entity of its sub-unit: the city hall's asset kept in a
// sub-unit of the council is written under the council's organ 02.
TEST_F(Balanco2021Test, ApbTakesTheCourtOrganFromTheEntityOfTheAssetsSubUnit) {
    Exec("INSERT INTO PT_CADPATS (DB, CODIGO_SET, CODIGO_DES_SET, EMPRESA_SET) VALUES (1, 4, 1, 2)");
    Bem(906, 1, "123110101", "2021-03-15", "1000.00", "MESA");
    Exec("UPDATE PT_CADPAT SET CODIGO_SET_PAT = 4 WHERE CODIGO_PAT = 906");
    auto g = Novo2021();
    ASSERT_TRUE(Roda(*g, {"APB"}));
    const QStringList l = Linhas("APB2021.txt");
    ASSERT_EQ(l.size(), 2) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[0].left(6), "100201");
    EXPECT_EQ(Log(*g), QStringList());
}

// A negative balance for the next exercise is logged with the guidance on the filters, which ends with
// the note on the control accounts.
TEST_F(Balanco2021Test, BlpNegativeBalanceLogsTheGuidanceWithTheNoteOnTheControlAccounts) {
    Conta("113110199", "CREDITOS", "F");
    Lanc(1, "113110199", 5, "2021-03-01", "0", "25.00");
    auto g = Novo2021();
    ASSERT_TRUE(Roda(*g, {"BLP"}));
    const QStringList log = Log(*g, true);
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith("B.BLP.00001|E|BLP2021.txt|1|")) << log[0].toStdString();
    EXPECT_TRUE(log[0].endsWith(QStringLiteral("Informativo sobre os filtros:\r") + TextoRegrasTipoContaBLP(true)))
        << log[0].toStdString();
}

} // namespace
