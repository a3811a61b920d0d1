// REC of 2023: the revenue of the year by court organ and heading, by source and by source and detail;
// a source's text is its group followed by its code as the allocation spells it ("00" for 869).
#include "generation/year2023/Balanco2023Fixture.h"

namespace {

class Balanco2023RecTest : public Balanco2023TestBase {
protected:
    void Receita(int ficha, const char *codre, const char *grupo, const char *codigo, const char *vingrupo,
                 const char *totor, const char *arrecadado) {
        Exec(QStringLiteral("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONGRUPO, "
                            "FONCODIGO, VINGRUPO) VALUES (1, %1, %1, '%2', 1, 'N', %3, '%4', '%5', '%6')")
                 .arg(ficha)
                 .arg(QLatin1String(codre), QLatin1String(totor), QLatin1String(grupo), QLatin1String(codigo),
                      QLatin1String(vingrupo)));
        if (arrecadado)
            Exec(QStringLiteral("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, %1, %1, "
                                "'2023-05-10', %2)")
                     .arg(ficha)
                     .arg(QLatin1String(arrecadado)));
    }
};

// Five sources of the IPTU, one of them never collected, and an ISS never collected: the ISS is left
// out, and so is the source that collected nothing; the heading's forecast still counts the forecast of
// that source. Group 1 with code 869 is "100", with code 5 "15" (written "015"), with code 20 "120";
// group 2 with code "00" is "200". The sources come in the order of their group and code as the
// allocations store them: "1"/"20", "1"/"5", "1"/"869", "2"/"00".
TEST_F(Balanco2023RecTest, OnlyWhatWasCollectedIsWrittenEachSourceAsTheAllocationSpellsIt) {
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, CODRE_ORIGEM) VALUES (1, '11125001', 'IPTU', '11125001')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, CODRE_ORIGEM) VALUES (1, '11130001', 'ISS', '11130001')");
    const struct {
        int ficha;
        const char *codre, *grupo, *codigo, *vingrupo, *totor, *arrecadado;
    } receitas[] = {{10, "11125001", "1", "869", "100", "1000.00", "300.00"},
                    {11, "11125001", "2", "00", "100", "200.00", "50.00"},
                    {12, "11125001", "1", "5", "101", "100.00", "20.00"},
                    {13, "11125001", "1", "20", "100", "50.00", "5.00"},
                    {14, "11125001", "1", "7", "100", "80.00", nullptr},
                    {15, "11130001", "1", "869", "100", "400.00", nullptr}};
    for (const auto &r : receitas)
        Receita(r.ficha, r.codre, r.grupo, r.codigo, r.vingrupo, r.totor, r.arrecadado);
    auto g = Novo2023();
    ASSERT_TRUE(GeraBalanco(*g, {"REC"}));
    auto fonte = [](const char *texto, const char *valor, const char *arrecadado, int seq) {
        return Reg({"11", "01", "011125001", texto, V(valor), V(valor), V(arrecadado), Brancos(97), N(seq, 6)});
    };
    auto detalhe = [](const char *texto, const char *vingrupo, const char *arrecadado, int seq) {
        return Reg({"12", "01", "011125001", texto, vingrupo, V(arrecadado), Brancos(120), N(seq, 6)});
    };
    // forecast 1000 + 200 + 100 + 50 + 80; collected 300 + 50 + 20 + 5
    EXPECT_EQ(
        Saida("REC2023.txt"),
        Arquivo(
            {Reg({"10", "01", "011125001", S("IPTU", 100), V("1430,00"), V("1430,00"), V("375,00"), N(1, 6)}),
             fonte("120", "50,00", "5,00", 2), detalhe("120", "100", "5,00", 3),
             fonte("015", "100,00", "20,00", 4), detalhe("015", "101", "20,00", 5),
             fonte("100", "1000,00", "300,00", 6), detalhe("100", "100", "300,00", 7),
             fonte("200", "200,00", "50,00", 8), detalhe("200", "100", "50,00", 9), Trailer(150, 10)}));
    ConfereLarguras("REC2023.txt", 158);
    EXPECT_EQ(Log(*g), QStringList());
}


// Two deductions of the IPTU on two sheets, registered under two court names: the run gives both the
// court heading of the revenue they deduct (9 and its digits), so the organ and heading come under two
// titles. Each title is its own record "10" with its own amounts (stored negative, written with the
// sign turned), and each is followed by the records "11" and "12" of the organ and heading, which sum
// both sheets.
TEST_F(Balanco2023RecTest, OneHeadingUnderTwoTitlesIsTwoRecordsEachWithTheHeadingsSources) {
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, CODRE_ORIGEM) VALUES (1, '11125001', 'IPTU', '11125001')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, CODRE_ORIGEM) VALUES (1, '9511', 'DEDUCAO', '9511')");
    Receita(20, "9511", "1", "869", "100", "0.00", nullptr); // the deductions' allocation
    const struct {
        int ficha;
        const char *nome, *valor, *arrecadado;
    } deducoes[] = {{10, "DEDUCAO DO IPTU", "-300.00", "-80.00"},
                    {11, "DEDUCAO DO IPTU PRINCIPAL", "-100.00", "-20.00"}};
    for (const auto &d : deducoes) {
        Exec(QStringLiteral("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR, NOMRE_TCE) VALUES "
                            "(1, %1, '11125001', '9511', %2, '%3')")
                 .arg(d.ficha)
                 .arg(QLatin1String(d.valor), QLatin1String(d.nome)));
        Exec(QStringLiteral("INSERT INTO RECEIT (DB, NLANC, FICHA, FICHADEDUZ, DTLAN, VAREC) VALUES (1, %1, 20, "
                            "%1, '2023-02-10', %2)")
                 .arg(d.ficha)
                 .arg(QLatin1String(d.arrecadado)));
    }
    auto g = Novo2023();
    ASSERT_TRUE(GeraBalanco(*g, {"REC"}));
    auto titulo = [](const char *nome, const char *valor, const char *arrecadado, int seq) {
        return Reg({"10", "01", "911125001", S(nome, 100), V(valor), V(valor), V(arrecadado), N(seq, 6)});
    };
    auto fontes = [](int seq) {
        return QStringList{Reg({"11", "01", "911125001", "100", V("400,00"), V("400,00"), V("100,00"), Brancos(97),
                                N(seq, 6)}),
                           Reg({"12", "01", "911125001", "100", "100", V("100,00"), Brancos(120), N(seq + 1, 6)})};
    };
    EXPECT_EQ(Saida("REC2023.txt"),
              Arquivo(QStringList{titulo("DEDUCAO DO IPTU", "300,00", "80,00", 1)} + fontes(2) +
                      QStringList{titulo("DEDUCAO DO IPTU PRINCIPAL", "100,00", "20,00", 4)} + fontes(5) +
                      QStringList{Trailer(150, 7)}));
    EXPECT_EQ(Log(*g), QStringList());
}

// A heading is the first eleven characters of the revenue's origin, written by its first nine digits: the
// origin 111250010123 is the heading 111250010, the last digits of its first eleven characters cut too.
TEST_F(Balanco2023RecTest, AHeadingLongerThanNineDigitsKeepsItsFirstNine) {
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, CODRE_ORIGEM) VALUES (1, '111250010123', 'IPTU', "
         "'111250010123')");
    Receita(10, "111250010123", "1", "869", "100", "500.00", "200.00");
    auto g = Novo2023();
    ASSERT_TRUE(GeraBalanco(*g, {"REC"}));
    EXPECT_EQ(Saida("REC2023.txt"),
              Arquivo({Reg({"10", "01", "111250010", S("IPTU", 100), V("500,00"), V("500,00"), V("200,00"),
                            N(1, 6)}),
                       Reg({"11", "01", "111250010", "100", V("500,00"), V("500,00"), V("200,00"), Brancos(97),
                            N(2, 6)}),
                       Reg({"12", "01", "111250010", "100", "100", V("200,00"), Brancos(120), N(3, 6)}),
                       Trailer(150, 4)}));
}

} // namespace
