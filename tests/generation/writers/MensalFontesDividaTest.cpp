// The monthly files DFR (detail groups of the sources of funds) and DIC (consolidated debt), byte for
// byte on small fixtures.
#include "generation/writers/DfrFixture.h"

#include "generation/writers/MensalComum.h"

namespace {

class MensalFontesDividaTest : public TDfrFixture<MensalTestBase> {
protected:
    void SetUp() override {
        MensalTestBase::SetUp();
        // detail groups 501 (sent), 502 (not sent) and 120 (below the detail range), a code of each
        GrupoDetalhe(1, "501", "CONVENIO ESTADUAL DE TRANSPORTE", "S");
        GrupoDetalhe(2, "502", "CONVENIO DA MERENDA", nullptr);
        GrupoDetalhe(3, "120", "RECURSOS ORDINARIOS", "N");
        Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA) VALUES (1, 1, '1', 1)");
        Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 1, 1, 'BANCO "
             "ESTADUAL S/A', '12.345.678/0001-90', '02')");
    }
    void Divida(int pkdiv, const QVariantMap &extra) {
        Insere(QStringLiteral("DIVIDA"),
               {{"DB", 1},
                {"PKDIV", pkdiv},
                {"NDIV", QString::number(pkdiv)},
                {"EMPRESA", 1},
                {"PODER", "01"},
                {"ORGAO", "001"},
                {"UNIDADE", "01"},
                {"CODIF", 1},
                {"LEI", "45"},
                {"LEI_DATA", QDate(2019, 6, 10)},
                {"DATA_INSCR", QDate(2020, 1, 15)},
                {"ORIGEM", 1},
                {"NATUREZA", 2},
                {"GRUPO", 1},
                {"TIPO", 1}},
               extra);
        Insere(QStringLiteral("DIVIDA_PARCELA"), {{"DB", 1}, {"PKDIVPARC", pkdiv}, {"PKDIV", pkdiv}});
    }
    // The records of a DFR file without their sequence numbers, sorted (the file gives them in no order
    // of its own), once the trailer is checked to close them.
    QStringList GruposDfr(const QString &arquivo) const {
        QStringList linhas = Linhas(arquivo);
        EXPECT_EQ(linhas.value(linhas.size() - 1), Trailer(205, int(linhas.size())));
        linhas.removeLast();
        for (QString &l : linhas)
            l.chop(6);
        linhas.sort();
        return linhas;
    }
    void Movimento(int pkdiv, int tipo, const QDate &data, const QString &valor) {
        Insere(QStringLiteral("DIVIDA_PARCELA_MOV"),
               {{"DB", 1}, {"PKDIVPARC", pkdiv}, {"TIPO_LAN", tipo}, {"DTLAN", data}}, {},
               {{"VALOR", valor}});
    }
};

TEST_F(MensalFontesDividaTest, DfrListsAGroupInItsFirstMonthAndAgainWhileNotSent) {
    // 501 (sent) moved in February: not again in March; 502 (not sent) moved in February and March:
    // again; 120 is not a detail group
    MovimentoBancario(1, 1, "501", QDate(2026, 2, 3));
    MovimentoBancario(2, 1, "501", QDate(2026, 3, 3));
    MovimentoBancario(3, 2, "502", QDate(2026, 2, 4));
    MovimentoBancario(4, 2, "502", QDate(2026, 3, 4));
    MovimentoBancario(5, 3, "120", QDate(2026, 3, 5));
    {
        auto g = NovoMensal();
        ASSERT_TRUE(GeraMensal(*g, {"DFR"}));
        EXPECT_EQ(Saida("DFR0326.txt"), Arquivo({Dfr("502", "CONVENIO DA MERENDA", 1), Trailer(205, 2)}));
        for (const QString &l : Linhas("DFR0326.txt"))
            EXPECT_EQ(l.size(), 213);
    }
    // February is the first month of both: each once, though moved twice (the union is distinct)
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"DFR"}, QStringLiteral("02 - FEVEREIRO")));
    EXPECT_EQ(GruposDfr("DFR0226.txt"),
              QStringList({Dfr("501", "CONVENIO ESTADUAL DE TRANSPORTE", 0).chopped(6),
                           Dfr("502", "CONVENIO DA MERENDA", 0).chopped(6)}));
}

TEST_F(MensalFontesDividaTest, DfrBudgetSideCountsCommitmentsOfTheAllocationsCode) {
    Empenho(1, 1, "501", QDate(2026, 1, 20)); // sent, first moved in January
    Empenho(2, 1, "501", QDate(2026, 3, 2));
    Empenho(3, 2, "502", QDate(2026, 3, 9)); // first moved in March
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"DFR"}));
    EXPECT_EQ(Saida("DFR0326.txt"), Arquivo({Dfr("502", "CONVENIO DA MERENDA", 1), Trailer(205, 2)}));
    auto jan = NovoMensal();
    ASSERT_TRUE(GeraMensal(*jan, {"DFR"}, QStringLiteral("01 - JANEIRO")));
    EXPECT_EQ(Saida("DFR0126.txt"),
              Arquivo({Dfr("501", "CONVENIO ESTADUAL DE TRANSPORTE", 1), Trailer(205, 2)}));
}

// A detail group is new in the first month of the exercise in which any entity moves it: a group that
// another entity's bank account or allocation moved in an earlier month is not reported again for the
// run's entity (once sent), while another entity's movement of the same month does not count as earlier.
TEST_F(MensalFontesDividaTest, DfrAGroupMovedEarlierByAnyEntityIsNoLongerNew) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA MUNICIPAL', 2, 2)");
    Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA) VALUES (1, 2, '2', 2)");
    GrupoDetalhe(4, "503", "CONVENIO DA SAUDE", "S");
    GrupoDetalhe(5, "504", "CONVENIO DA CULTURA", "S");
    // 501 in the bank: the council in February, the city hall in March
    MovimentoBancario(1, 1, "501", QDate(2026, 2, 3), 2);
    MovimentoBancario(2, 1, "501", QDate(2026, 3, 3));
    // 503 in the budget: the council commits in February, the city hall in March
    auto empenho = [&](int pk, int empresa, int pkGrupo, const char *grupo, const QDate &data) {
        Insere(QStringLiteral("DESDIS"), {{"DB", 1},
                                          {"PK_DESDIS", 100 + pk},
                                          {"FICHA", 100 + pk},
                                          {"EMPRESA", empresa},
                                          {"VINGRUPO", grupo},
                                          {"FK_VINCODIGO", pkGrupo * 10}});
        Insere(QStringLiteral("DESPES"),
               {{"DB", 1}, {"PK_DESPES", pk}, {"PKEMP", pk}, {"FK_DESDIS", 100 + pk}, {"DATAE", data}});
    };
    empenho(1, 2, 4, "503", QDate(2026, 2, 10));
    empenho(2, 1, 4, "503", QDate(2026, 3, 10));
    // 504: the council and the city hall both first in March, in the bank and in the budget
    MovimentoBancario(3, 5, "504", QDate(2026, 3, 4), 2);
    MovimentoBancario(4, 5, "504", QDate(2026, 3, 5));
    empenho(3, 2, 5, "504", QDate(2026, 3, 6));
    empenho(4, 1, 5, "504", QDate(2026, 3, 7));
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"DFR"}));
    EXPECT_EQ(Saida("DFR0326.txt"), Arquivo({Dfr("504", "CONVENIO DA CULTURA", 1), Trailer(205, 2)}));
}

// The entity's row is found by its number alone, whichever client database wrote it: the council's row
// registered by database 2 still gives its bank and its budget groups their court organ.
TEST_F(MensalFontesDividaTest, DfrFindsTheEntityWhicheverDatabaseWroteItsRow) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (2, 2, 'CAMARA MUNICIPAL', 2, 2)");
    Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA) VALUES (1, 2, '2', 2)");
    GrupoDetalhe(4, "503", "CONVENIO DA SAUDE", nullptr);
    MovimentoBancario(1, 2, "502", QDate(2026, 3, 3), 2);
    Insere(QStringLiteral("DESDIS"),
           {{"DB", 1}, {"PK_DESDIS", 101}, {"FICHA", 101}, {"EMPRESA", 2}, {"VINGRUPO", "503"}, {"FK_VINCODIGO", 40}});
    Insere(QStringLiteral("DESPES"),
           {{"DB", 1}, {"PK_DESPES", 1}, {"PKEMP", 1}, {"FK_DESDIS", 101}, {"DATAE", QDate(2026, 3, 10)}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"DFR"}, QStringLiteral("03 - MARÇO"), QStringLiteral("2")));
    EXPECT_EQ(Saida("DFR0326.txt"), Arquivo({Reg({"10", "02", "502", S("CONVENIO DA MERENDA", 200), N(1, 6)}),
                                             Reg({"10", "02", "503", S("CONVENIO DA SAUDE", 200), N(2, 6)}),
                                             Trailer(205, 3)}));
}

// A detail's link code and its group are found by their keys alone, whichever client database wrote
// their rows: the group 502 and its code, registered by database 2, are still the groups of the city
// hall's bank detail and allocation.
TEST_F(MensalFontesDividaTest, DfrFindsTheGroupWhicheverDatabaseWroteItsRows) {
    Exec("UPDATE VINGRUPO SET DB = 2 WHERE PK_VINGRUPO = 2");
    Exec("UPDATE VINCODIGO SET DB = 2 WHERE PK_VINCODIGO = 20");
    GrupoDetalhe(4, "503", "CONVENIO DA SAUDE", nullptr);
    Exec("UPDATE VINGRUPO SET DB = 2 WHERE PK_VINGRUPO = 4");
    Exec("UPDATE VINCODIGO SET DB = 2 WHERE PK_VINCODIGO = 40");
    MovimentoBancario(1, 2, "502", QDate(2026, 3, 3));
    Empenho(1, 4, "503", QDate(2026, 3, 10));
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"DFR"}));
    EXPECT_EQ(Saida("DFR0326.txt"), Arquivo({Dfr("502", "CONVENIO DA MERENDA", 1),
                                             Dfr("503", "CONVENIO DA SAUDE", 2), Trailer(205, 3)}));
}

// The months before are those of the exercise: a sent group moved in December of the previous year, in
// the bank or in the budget, is new again with its first movement of January; a movement of the same
// month of the previous year is no movement of the month.
TEST_F(MensalFontesDividaTest, DfrLooksBackOnlyToTheExercisesFirstDay) {
    GrupoDetalhe(4, "503", "CONVENIO DA SAUDE", "S");
    MovimentoBancario(1, 1, "501", QDate(2025, 12, 31));
    MovimentoBancario(2, 1, "501", QDate(2026, 1, 2));
    Empenho(1, 4, "503", QDate(2025, 12, 30));
    Empenho(2, 4, "503", QDate(2026, 1, 5));
    MovimentoBancario(3, 2, "502", QDate(2025, 3, 10)); // 502 (not sent) moved only in March 2025
    {
        auto g = NovoMensal();
        ASSERT_TRUE(GeraMensal(*g, {"DFR"}, QStringLiteral("01 - JANEIRO")));
        EXPECT_EQ(GruposDfr("DFR0126.txt"),
                  QStringList({Dfr("501", "CONVENIO ESTADUAL DE TRANSPORTE", 0).chopped(6),
                               Dfr("503", "CONVENIO DA SAUDE", 0).chopped(6)}));
    }
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"DFR"}));
    EXPECT_EQ(Saida("DFR0326.txt"), Arquivo({Trailer(205, 1)}));
}

// A detail group is a number of 500 or more; a link group stored blank, or as a text that is no number,
// is no detail group: its details and allocations are not reported, earlier ones do not make another
// group old, and the file is written all the same with the groups that do move.
TEST_F(MensalFontesDividaTest, DfrTakesABlankOrNonNumericLinkGroupAsNoDetailGroup) {
    for (const char *grupo : {"", "   ", "X9"}) {
        SCOPED_TRACE(std::string("link group '") + grupo + "'");
        Exec("DELETE FROM ORDCAI");
        Exec("DELETE FROM DESCON_DETALHE");
        Exec("DELETE FROM DESPES");
        Exec("DELETE FROM DESDIS");
        // 502 (not sent) first moves in March; beside it a bank detail and an allocation of the odd
        // group that move in February and in March, on the codes of 502 and 501
        MovimentoBancario(1, 2, "502", QDate(2026, 3, 4));
        MovimentoBancario(2, 2, QLatin1String(grupo), QDate(2026, 2, 10));
        MovimentoBancario(3, 1, QLatin1String(grupo), QDate(2026, 3, 11));
        Empenho(1, 1, QLatin1String(grupo), QDate(2026, 2, 12));
        Empenho(2, 1, QLatin1String(grupo), QDate(2026, 3, 13));
        auto g = NovoMensal();
        ASSERT_TRUE(GeraMensal(*g, {"DFR"}));
        EXPECT_EQ(Saida("DFR0326.txt"), Arquivo({Dfr("502", "CONVENIO DA MERENDA", 1), Trailer(205, 2)}));
        EXPECT_EQ(g->GetQuantidadeErros(), 0);
    }
}

// A movement of the month's first day is the month's, not an earlier one: a sent group first moved on
// the 1st of March, in the bank or in the budget, is new in March; one also moved on the last day of
// February is not.
TEST_F(MensalFontesDividaTest, DfrAMovementOfTheMonthsFirstDayIsNoEarlierMovement) {
    GrupoDetalhe(4, "503", "CONVENIO DA SAUDE", "S");
    GrupoDetalhe(5, "504", "CONVENIO DA CULTURA", "S");
    GrupoDetalhe(6, "505", "CONVENIO DO ESPORTE", "S");
    MovimentoBancario(1, 1, "501", QDate(2026, 3, 1));
    Empenho(1, 4, "503", QDate(2026, 3, 1));
    MovimentoBancario(2, 5, "504", QDate(2026, 2, 28));
    MovimentoBancario(3, 5, "504", QDate(2026, 3, 1));
    Empenho(2, 6, "505", QDate(2026, 2, 28));
    Empenho(3, 6, "505", QDate(2026, 3, 1));
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"DFR"}));
    EXPECT_EQ(GruposDfr("DFR0326.txt"), QStringList({Dfr("501", "CONVENIO ESTADUAL DE TRANSPORTE", 0).chopped(6),
                                                     Dfr("503", "CONVENIO DA SAUDE", 0).chopped(6)}));
}

// A group moved in an earlier month of the exercise comes again only while its flag is null or 'N'
// (a blank or lower-case flag is neither); a group is the run's when the run's entity moves it in the
// month (the council's movement alone, or the city hall's in the next month, gives none).
TEST_F(MensalFontesDividaTest, DfrReportsAGroupAgainOnlyUnderANullOrNFlag) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA MUNICIPAL', 2, 2)");
    Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA) VALUES (1, 2, '2', 2)");
    const struct {
        int pk;
        const char *grupo, *enviado;
        bool deNovo;
    } casos[] = {{11, "511", nullptr, true}, {12, "512", "N", true}, {13, "513", "S", false},
                 {14, "514", "n", false},    {15, "515", " ", false}};
    QStringList esperado;
    for (const auto &c : casos) {
        const QString nome = QStringLiteral("GRUPO ") + QLatin1String(c.grupo);
        GrupoDetalhe(c.pk, c.grupo, nome.toLatin1().constData(), c.enviado);
        MovimentoBancario(c.pk * 10, c.pk, QLatin1String(c.grupo), QDate(2026, 2, 3));
        MovimentoBancario(c.pk * 10 + 1, c.pk, QLatin1String(c.grupo), QDate(2026, 3, 3));
        if (c.deNovo)
            esperado << Dfr(c.grupo, nome, 0).chopped(6);
    }
    GrupoDetalhe(16, "516", "GRUPO 516", nullptr);
    MovimentoBancario(160, 16, "516", QDate(2026, 3, 4), 2); // the council's account
    GrupoDetalhe(17, "517", "GRUPO 517", nullptr);
    MovimentoBancario(170, 17, "517", QDate(2026, 4, 1)); // the next month
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"DFR"}));
    EXPECT_EQ(GruposDfr("DFR0326.txt"), esperado);
}

// A movement belongs to the month of its date whatever the time of day stored with it: a bank movement,
// a commitment and a debt movement of the month's last day in the afternoon count in that month.
TEST_F(MensalFontesDividaTest, DfrAndDicCountAMovementOfTheMonthsLastDayWhateverItsTimeOfDay) {
    for (const char *coluna : {"ORDCAI ALTER DTLAN", "DESPES ALTER DATAE", "DIVIDA_PARCELA_MOV ALTER DTLAN"})
        conn->ExecDirect(QStringLiteral("ALTER TABLE %1 TYPE TIMESTAMP").arg(QLatin1String(coluna)));
    // 502 (not sent) moves in the bank only then; 501 (sent) is first committed then
    MovimentoBancario(1, 2, "502", QDate(2026, 3, 31));
    Exec("UPDATE ORDCAI SET DTLAN = '2026-03-31 15:30:00' WHERE REG = 1");
    Empenho(2, 1, "501", QDate(2026, 3, 31));
    Exec("UPDATE DESPES SET DATAE = '2026-03-31 18:00:00' WHERE PKEMP = 2");
    // a debt contracted earlier, amortized by 2500.00 on the afternoon of 31 March
    Divida(1, {});
    Movimento(1, 1, QDate(2020, 1, 15), "100000");
    Movimento(1, 4, QDate(2026, 3, 31), "-2500");
    Exec("UPDATE DIVIDA_PARCELA_MOV SET DTLAN = '2026-03-31 16:00:00' WHERE TIPO_LAN = 4");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"DFR", "DIC"}));
    EXPECT_EQ(GruposDfr("DFR0326.txt"),
              QStringList({Dfr("501", "CONVENIO ESTADUAL DE TRANSPORTE", 0).chopped(6),
                           Dfr("502", "CONVENIO DA MERENDA", 0).chopped(6)}));
    const QStringList dic = Linhas("DIC0326.txt");
    ASSERT_EQ(dic.size(), 2) << dic.join("\n").toStdString();
    // the contractings and the amortizations of the month from position 133
    EXPECT_EQ(dic[0].mid(132, 26), QStringLiteral("0000000000,000000002500,00"));
}

TEST(TipoLancamentoDivida, KindOfDebtByOriginNatureGroupAndType) {
    const struct {
        QVariant origem, natureza, grupo, tipo;
        const char *esperado;
    } casos[] = {
        {1, 1, 4, 6, "01"},  {1, 2, 1, 0, "03"},  {1, 2, 2, 99, "03"},  {1, 2, 4, 6, "07"},
        {1, 2, 4, 7, "09"},  {1, 2, 4, 8, "08"},  {1, 2, 4, 26, "08"},  {1, 2, 4, 19, "06"},
        {1, 2, 4, 5, "10"},  {1, 2, 4, {}, "10"}, {1, 2, 99, 23, "02"}, {1, 2, 99, 1, "10"},
        {1, 2, 3, 23, ""},   {1, 2, {}, 1, ""},   {1, 5, 1, 1, "10"},   {1, {}, 1, 1, "10"},
        {2, 1, 1, 1, "04"},  {3, 3, 1, 1, "05"},  {3, 2, 1, 1, "10"},   {5, 1, 1, 1, "10"},
        {{}, 1, 1, 1, "10"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(TipoLancamentoDivida(c.origem, c.natureza, c.grupo, c.tipo), QLatin1String(c.esperado))
            << c.origem.toString().toStdString() << "/" << c.natureza.toString().toStdString() << "/"
            << c.grupo.toString().toStdString() << "/" << c.tipo.toString().toStdString();
}

TEST_F(MensalFontesDividaTest, DicBalancesAndMovementsOfTheMonth) {
    Divida(1, {});
    Movimento(1, 1, QDate(2020, 1, 15), "100000");
    Movimento(1, 4, QDate(2026, 2, 28), "-10000"); // before March: in the opening balance
    Movimento(1, 4, QDate(2026, 3, 10), "-2500.50");
    Movimento(1, 17, QDate(2026, 3, 11), "-500");
    Movimento(1, 2, QDate(2026, 3, 12), "300.25");
    Movimento(1, 13, QDate(2026, 3, 13), "40");
    Movimento(1, 14, QDate(2026, 3, 14), "-20");
    Movimento(1, 1, QDate(2026, 3, 15), "1000");
    Movimento(1, 4, QDate(2026, 4, 1), "-1"); // after March
    // settled before March: not listed, though it moves in March
    Divida(2, {{"NDIV", "2"}});
    Movimento(2, 1, QDate(2020, 1, 15), "500");
    Movimento(2, 4, QDate(2025, 12, 20), "-500");
    Movimento(2, 2, QDate(2026, 3, 5), "7");
    // origin 4 is never listed
    Divida(3, {{"ORIGEM", 4}});
    Movimento(3, 1, QDate(2020, 1, 15), "500");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"DIC"}));
    // opening 90000.00; closing 90000 - 2500.50 - 500 + 300.25 + 40 - 20 + 1000 = 88319.75
    EXPECT_EQ(Saida("DIC0326.txt"),
              Arquivo({Reg({"10", "01", "01", "03", "00452019", "10062019", S("BANCO ESTADUAL S/A", 80), "1",
                            "12345678000190", "0000090000,00", "0000001000,00", "0000003000,50",
                            "-000000020,00", "0000000040,00", "0000000300,25", "0000088319,75", "000001"}),
                       Trailer(208, 2)}));
    for (const QString &l : Linhas("DIC0326.txt"))
        EXPECT_EQ(l.size(), 216);
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// The debt's entity row is found by its number alone, whichever client database wrote it: the council's
// debt keeps its court organ though database 2 registered the council.
TEST_F(MensalFontesDividaTest, DicFindsTheEntityWhicheverDatabaseWroteItsRow) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (2, 2, 'CAMARA MUNICIPAL', 2, 2)");
    Divida(1, {{"EMPRESA", 2}, {"DATA_INSCR", QDate(2026, 3, 15)}});
    Movimento(1, 1, QDate(2026, 3, 15), "1000");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"DIC"}, QStringLiteral("03 - MARÇO"), QStringLiteral("2")));
    const QString zero = QStringLiteral("0000000000,00");
    EXPECT_EQ(Saida("DIC0326.txt"),
              Arquivo({Reg({"10", "02", "01", "03", "00452019", "10062019", S("BANCO ESTADUAL S/A", 80), "1",
                            "12345678000190", zero, "0000001000,00", zero, zero, zero, zero, "0000001000,00",
                            "000001"}),
                       Trailer(208, 2)}));
}

// The creditor is found by its code alone, whichever client database wrote its row: the bank that
// database 2 registered still gives the debt its name, kind of person and number.
TEST_F(MensalFontesDividaTest, DicFindsTheCreditorWhicheverDatabaseWroteItsRow) {
    Exec("UPDATE DESFOR SET DB = 2 WHERE CODIF = 1");
    Divida(1, {{"DATA_INSCR", QDate(2026, 3, 15)}});
    Movimento(1, 1, QDate(2026, 3, 15), "1000");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"DIC"}));
    const QString zero = QStringLiteral("0000000000,00");
    EXPECT_EQ(Saida("DIC0326.txt"),
              Arquivo({Reg({"10", "01", "01", "03", "00452019", "10062019", S("BANCO ESTADUAL S/A", 80), "1",
                            "12345678000190", zero, "0000001000,00", zero, zero, zero, zero, "0000001000,00",
                            "000001"}),
                       Trailer(208, 2)}));
}

// Each movement kind goes to its own column: contracted 1; amortised 4, 7, 10, 17, 18, 19 (sign turned);
// cancelled 3, 6, 9, 14, 16; taken over 13; updated 2, 5, 8, 11, 12; kinds 15 and 20 to none. Each kind
// has an amount of its own, so a column's sum tells which kinds it took. A debt registered on the
// month's last day is the month's, with nothing owed before.
TEST_F(MensalFontesDividaTest, DicSumsEachMovementKindIntoItsOwnColumn) {
    Divida(1, {{"DATA_INSCR", QDate(2026, 3, 31)}});
    const struct {
        int tipo;
        const char *valor;
    } movimentos[] = {{1, "10000"}, {4, "-1"},   {7, "-2"},    {10, "-4"},   {17, "-8"},   {18, "-16"},
                      {19, "-32"},  {3, "100"},  {6, "200"},   {9, "400"},   {14, "800"},  {16, "1600"},
                      {13, "0.5"},  {2, "0.01"}, {5, "0.02"},  {8, "0.04"},  {11, "0.08"}, {12, "0.16"},
                      {15, "70000"}, {20, "90000"}};
    int dia = 1;
    for (const auto &m : movimentos)
        Movimento(1, m.tipo, QDate(2026, 3, dia++), QLatin1String(m.valor));
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"DIC"}));
    const QStringList linhas = Linhas("DIC0326.txt");
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[1], Trailer(208, 2));
    // contracted, amortised, cancelled, taken over, updated (after the opening balance)
    EXPECT_EQ(linhas[0].mid(119, 13), QStringLiteral("0000000000,00"));
    EXPECT_EQ(linhas[0].mid(132, 65), QStringLiteral("0000010000,00") + "0000000063,00" + "0000003100,00" +
                                          "0000000000,50" + "0000000000,31");
}

// The creditor's kind of person: foreign first, then the register's type 01 (2) or 02 (1); any other
// type is no kind, written 0, with the creditor's name and document all the same.
TEST_F(MensalFontesDividaTest, DicWritesTheCreditorsKindOfPersonOrZero) {
    const struct {
        int codif;
        const char *estrangeiro, *codtip, *tipo;
    } casos[] = {{11, "S", "02", "3"}, {12, "N", "01", "2"}, {13, "N", "02", "1"}, {14, "N", "03", "0"},
                 {15, nullptr, nullptr, "0"}};
    for (const auto &c : casos) {
        Insere(QStringLiteral("DESFOR"), {{"DB", 1},
                                          {"PK_DESFOR", c.codif},
                                          {"CODIF", c.codif},
                                          {"NOME", QStringLiteral("CREDOR %1").arg(c.codif)},
                                          {"INSMF", QStringLiteral("000000000000%1").arg(c.codif)},
                                          {"ESTRANGEIRO", c.estrangeiro ? QVariant(c.estrangeiro) : QVariant()},
                                          {"CODTIP", c.codtip ? QVariant(c.codtip) : QVariant()}});
        Divida(c.codif, {{"CODIF", c.codif}, {"DATA_INSCR", QDate(2026, 3, 2)}});
    }
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"DIC"}));
    QStringList credores, esperados;
    for (const QString &l : Linhas("DIC0326.txt"))
        if (l.startsWith(u"10"))
            credores << l.mid(24, 95).trimmed();
    credores.sort();
    for (const auto &c : casos)
        esperados << S(QStringLiteral("CREDOR %1").arg(c.codif), 80) + QLatin1String(c.tipo) +
                         QStringLiteral("000000000000%1").arg(c.codif);
    EXPECT_EQ(credores, esperados);
}
// Which debts DIC lists: the run's entity's, registered in the month of the exercise (with nothing
// owed all the same) or owing at the previous month's end; one registered in March of the previous
// exercise and settled is not, nor the council's. A debt of two instalments sums the month's movements
// of both, each once.
TEST_F(MensalFontesDividaTest, DicListsTheRunsDebtsOfTheMonthOrStillOwingEachMovementOnce) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA MUNICIPAL', 2, 2)");
    Divida(1, {{"DATA_INSCR", QDate(2026, 3, 2)}});
    Divida(2, {{"DATA_INSCR", QDate(2025, 3, 2)}});
    Divida(3, {{"EMPRESA", 2}, {"DATA_INSCR", QDate(2026, 3, 2)}});
    Movimento(3, 1, QDate(2026, 3, 3), "33");
    Divida(4, {});
    Insere(QStringLiteral("DIVIDA_PARCELA"), {{"DB", 1}, {"PKDIVPARC", 40}, {"PKDIV", 4}});
    Movimento(4, 1, QDate(2020, 1, 15), "100");
    Movimento(40, 1, QDate(2020, 1, 15), "100");
    Movimento(4, 4, QDate(2026, 3, 10), "-10");
    Movimento(40, 4, QDate(2026, 3, 11), "-5");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"DIC"}));
    // from position 120: opening, contracting, amortization, cancellation, assumption, updating, closing
    QStringList valores;
    for (const QString &l : Linhas("DIC0326.txt"))
        if (l.startsWith(u"10"))
            valores << l.mid(119, 91);
    valores.sort();
    const QString zero = QStringLiteral("0000000000,00");
    EXPECT_EQ(valores, QStringList({zero.repeated(7), QStringLiteral("0000000200,00") + zero +
                                                          QStringLiteral("0000000015,00") + zero.repeated(3) +
                                                          QStringLiteral("0000000185,00")}));
}

TEST_F(MensalFontesDividaTest, DicInJanuaryOpensAtTheEndOfThePreviousExercise) {
    // registered in January without a creditor: listed for its registration month; the movement of
    // 31 December 2025 is in the opening balance, that of 1 January is not
    Divida(1, {{"CODIF", QVariant()}, {"DATA_INSCR", QDate(2026, 1, 5)}, {"LEI", "1234"}, {"ORIGEM", 2}});
    Movimento(1, 1, QDate(2025, 12, 31), "800");
    Movimento(1, 1, QDate(2026, 1, 1), "200");
    Divida(2, {{"DATA_INSCR", QDate(2026, 2, 5)}}); // nothing before February
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"DIC"}, QStringLiteral("01 - JANEIRO")));
    EXPECT_EQ(Saida("DIC0126.txt"),
              Arquivo({Reg({"10", "01", "01", "04", "12342019", "10062019", Brancos(80), "0", Zeros(14),
                            "0000000800,00", "0000000200,00", "0000000000,00", "0000000000,00",
                            "0000000000,00", "0000000000,00", "0000001000,00", "000001"}),
                       Trailer(208, 2)}));
}

TEST_F(MensalFontesDividaTest, DicInMarchOfALeapYearOpensOnTheTwentyNinthOfFebruary) {
    Exec("UPDATE CADCLI SET MEXER = '2028'");
    Divida(1, {});
    Movimento(1, 1, QDate(2020, 1, 15), "100");
    Movimento(1, 1, QDate(2028, 2, 29), "50"); // in the opening balance
    Movimento(1, 1, QDate(2028, 3, 1), "7");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"DIC"}));
    const QStringList linhas = Linhas("DIC0328.txt");
    ASSERT_EQ(linhas.size(), 2);
    // the opening balance and the contractings from position 120, the closing balance from 198
    EXPECT_EQ(linhas[0].mid(119, 26), QStringLiteral("0000000150,000000000007,00"));
    EXPECT_EQ(linhas[0].mid(197, 13), QStringLiteral("0000000157,00"));
}

// The authorising law is its number left-padded with zeros to four digits followed by the year of its
// date; a debt without a law number or without a law date has no law (a null number, written as zeros,
// not "0000" and a year nor the number alone in the year's place), and a number of five digits is kept
// whole: too long for the field, it is reported, never cut silently to a different law.
TEST_F(MensalFontesDividaTest, DicWritesTheAuthorisingLawOrNoneWithoutItsNumberOrDate) {
    const struct {
        QVariant lei, data;
        const char *esperado; // nullptr: too long for the field
    } casos[] = {
        {"7", QDate(2019, 6, 10), "00072019"},   {"45", QDate(2019, 6, 11), "00452019"},
        {" 123 ", QDate(2018, 1, 2), "01232018"}, {"1234", QDate(2020, 3, 4), "12342020"},
        {QVariant(), QDate(2019, 6, 12), "00000000"}, {"45", QVariant(), "00000000"},
        {"12345", QDate(2019, 6, 13), nullptr},
    };
    int pk = 0;
    for (const auto &c : casos) {
        ++pk;
        Divida(pk, {{"NDIV", QString::number(pk)}, {"LEI", c.lei}, {"LEI_DATA", c.data},
                    {"DATA_INSCR", QDate(2026, 3, 2)}});
    }
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"DIC"}));
    const QStringList linhas = Linhas("DIC0326.txt");
    ASSERT_EQ(linhas.size(), int(std::size(casos)) + 1);
    // each record's law (from position 9) by the law's date written after it
    QMap<QString, QString> leis, esperadas;
    for (const QString &l : linhas.mid(0, int(std::size(casos))))
        leis.insert(l.mid(16, 8), l.mid(8, 8));
    for (const auto &c : casos) {
        const QString data = c.data.isNull() ? QStringLiteral("00000000")
                                             : c.data.toDate().toString(QStringLiteral("ddMMyyyy"));
        esperadas.insert(data, c.esperado ? QString::fromLatin1(c.esperado) : leis.value(data));
    }
    EXPECT_EQ(leis, esperadas);
    // the five-digit law is told in the log with its whole number and year
    const QStringList log = Log(*g);
    ASSERT_EQ(log.size(), 1) << log.join("\n").toStdString();
    EXPECT_TRUE(log[0].startsWith(u"TAM.DIC|E|")) << log[0].toStdString();
    EXPECT_TRUE(log[0].contains(u"\"123452019\"")) << log[0].toStdString();
}

// Group 500 is the first detail group and 499 none, on the bank side (March) and on the budget side
// (April) alike; a movement of the exercise's first day is an earlier one for the months after it.
TEST_F(MensalFontesDividaTest, DfrDetailGroupsStartAtFiveHundredAndTheExerciseOnItsFirstDay) {
    GrupoDetalhe(4, "500", "CONVENIO FEDERAL", "S");
    GrupoDetalhe(5, "499", "OUTROS RECURSOS", nullptr);
    MovimentoBancario(1, 4, "500", QDate(2026, 3, 3));
    MovimentoBancario(2, 5, "499", QDate(2026, 3, 4));
    // 501 (sent) moved on the 1st of January, in the bank and in the budget, and again later
    MovimentoBancario(3, 1, "501", QDate(2026, 1, 1));
    MovimentoBancario(4, 1, "501", QDate(2026, 3, 5));
    Empenho(1, 4, "500", QDate(2026, 4, 2));
    Empenho(2, 5, "499", QDate(2026, 4, 3));
    Empenho(3, 1, "501", QDate(2026, 1, 1));
    Empenho(4, 1, "501", QDate(2026, 4, 6));
    {
        auto g = NovoMensal();
        ASSERT_TRUE(GeraMensal(*g, {"DFR"}));
        EXPECT_EQ(Saida("DFR0326.txt"), Arquivo({Dfr("500", "CONVENIO FEDERAL", 1), Trailer(205, 2)}));
    }
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"DFR"}, QStringLiteral("04 - ABRIL")));
    EXPECT_EQ(Saida("DFR0426.txt"), Arquivo({Dfr("500", "CONVENIO FEDERAL", 1), Trailer(205, 2)}));
}

// On the budget side a group is new while its link code has no commitment of an earlier month on an
// allocation of a detail group: a commitment under another code of the same group, or one whose
// allocation stores a group below 500, does not make it old.
TEST_F(MensalFontesDividaTest, DfrBudgetSideLooksBackByTheLinkCodeOnDetailGroupsOnly) {
    // a second code of 501 (sent), committed in February
    Insere(QStringLiteral("VINCODIGO"), {{"DB", 1}, {"PK_VINCODIGO", 11}, {"FK_VINGRUPO", 1}, {"VINGRUPO", "501"}});
    Insere(QStringLiteral("DESDIS"), {{"DB", 1}, {"PK_DESDIS", 201}, {"FICHA", 201}, {"EMPRESA", 1},
                                      {"VINGRUPO", "501"}, {"FK_VINCODIGO", 11}});
    Insere(QStringLiteral("DESPES"),
           {{"DB", 1}, {"PK_DESPES", 9}, {"PKEMP", 9}, {"FK_DESDIS", 201}, {"DATAE", QDate(2026, 2, 10)}});
    Empenho(1, 1, "501", QDate(2026, 3, 2));
    // the code of 503 (sent) on an allocation of group 120 in February, on one of 503 in March
    GrupoDetalhe(4, "503", "CONVENIO DA SAUDE", "S");
    Empenho(2, 4, "120", QDate(2026, 2, 11));
    Empenho(3, 4, "503", QDate(2026, 3, 3));
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"DFR"}));
    EXPECT_EQ(GruposDfr("DFR0326.txt"), QStringList({Dfr("501", "CONVENIO ESTADUAL DE TRANSPORTE", 0).chopped(6),
                                                     Dfr("503", "CONVENIO DA SAUDE", 0).chopped(6)}));
}

// The bounds of the debts DIC lists: one registered on the month's first day is the month's; one
// registered earlier is listed while it owes more than nothing at the previous month's end (a cent is
// enough), not when it owes less than nothing, though it moves in the month. A debt whose budget unit
// has no row is listed all the same, under unit 00.
TEST_F(MensalFontesDividaTest, DicListsADebtOfTheFirstDayOrOwingMoreThanNothing) {
    Divida(1, {{"DATA_INSCR", QDate(2026, 3, 1)}, {"UNIDADE", "09"}});
    Movimento(1, 1, QDate(2026, 3, 1), "100");
    Divida(2, {{"NDIV", "2"}});
    Movimento(2, 1, QDate(2020, 1, 15), "100");
    Movimento(2, 4, QDate(2026, 2, 10), "-150");
    Movimento(2, 2, QDate(2026, 3, 5), "7");
    Divida(3, {{"NDIV", "3"}});
    Movimento(3, 1, QDate(2020, 1, 15), "100");
    Movimento(3, 4, QDate(2026, 2, 10), "-99.99");
    Movimento(3, 4, QDate(2026, 3, 5), "-0.01");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"DIC"}));
    // the unit, then from position 120: opening, contracting, amortization, cancellation, assumption, updating, closing
    QStringList valores;
    for (const QString &l : Linhas("DIC0326.txt"))
        if (l.startsWith(u"10"))
            valores << l.mid(4, 2) + l.mid(119, 91);
    valores.sort();
    const QString zero = QStringLiteral("0000000000,00"), centavo = QStringLiteral("0000000000,01");
    EXPECT_EQ(valores, QStringList({QStringLiteral("00") + zero + QStringLiteral("0000000100,00") + zero.repeated(4) +
                                        QStringLiteral("0000000100,00"),
                                    QStringLiteral("01") + centavo + zero + centavo + zero.repeated(4)}));
}

} // namespace
