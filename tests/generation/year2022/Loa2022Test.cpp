// The 2022 planning files where their rules differ from 2023's: LPP with one "20"/"21" pair for every
// amending law in force on 1 January, the LDO fiscal targets under the 2022 codes, and the source code of
// REC and DSP written with its second part in at least two digits. Expected records are worked out field
// by field from the layouts; the same data also goes through the 2023 generator where that shows the rule.
#include "generation/year2022/Fixture2022.h"

namespace {

class Loa2022Test : public Teste2022Base {
protected:
    // "x0" and "x1" records of a law as the layout builds them (published in "DO" under type 1).
    static QStringList RegistrosLei(const QString &tipo, const QString &leiAno, const QString &dtLei,
                                    const QString &dtPubl, int seq) {
        return {Reg({tipo + "0", leiAno, dtLei, Brancos(296), N(seq, 6)}),
                Reg({tipo + "1", "01", S("DO", 300), dtPubl, N(seq + 1, 6)})};
    }
};

TEST_F(Loa2022Test, LppWritesEveryAmendingLawInForceOnTheFirstOfJanuary) {
    Lei("1200", "NV", "PPA", QDate(2021, 12, 10), QDate(2021, 12, 11));
    // entered newest first: the file still lists them by their numbers ("3" before "7")
    Lei("7", "AL", "ALT", QDate(2021, 6, 7), QDate(2021, 6, 8), QDate(2022, 1, 1));
    Lei("3", "AL", "ALT", QDate(2020, 5, 4), QDate(2020, 5, 5), QDate(2021, 1, 1));
    // in force only from 2023: not an amendment of 2022
    Lei("15", "AL", "ALT", QDate(2022, 9, 1), QDate(2022, 9, 2), QDate(2023, 1, 1));
    auto g = Novo2022();
    ASSERT_TRUE(Loa(*g, {"LPP"}));
    const QStringList esperado = RegistrosLei("1", "120021", "10122021", "11122021", 1) +
                                 RegistrosLei("2", "000320", "04052020", "05052020", 3) +
                                 RegistrosLei("2", "000721", "07062021", "08062021", 5) +
                                 QStringList{Trailer(310, 7)};
    EXPECT_EQ(Saida("LPP2022.txt"), Arquivo(esperado));
    for (const QString &l : Linhas("LPP2022.txt"))
        EXPECT_EQ(l.size(), 318) << l.toStdString();
    EXPECT_TRUE(Log(*g).filter("LPP2022.txt").isEmpty()) << Log(*g).join('\n').toStdString();

    // 2023 writes only the latest of them
    auto g23 = Novo2023Em2022();
    ASSERT_TRUE(Loa(*g23, {"LPP"}));
    EXPECT_EQ(Saida("LPP2022.txt"),
              Arquivo(RegistrosLei("1", "120021", "10122021", "11122021", 1) +
                      RegistrosLei("2", "000721", "07062021", "08062021", 3) + QStringList{Trailer(310, 5)}));
}

// The amending laws are the register's distinct rows, which come in the order of their columns, the law's
// number (a text) first: law 10 of 2021 before law 9 of 2020.
TEST_F(Loa2022Test, LppWritesTheAmendingLawsInTheOrderOfTheirNumbersAsTexts) {
    Lei("1200", "NV", "PPA", QDate(2021, 12, 10), QDate(2021, 12, 11));
    Lei("9", "AL", "ALT", QDate(2020, 5, 4), QDate(2020, 5, 5), QDate(2021, 1, 1));
    Lei("10", "AL", "ALT", QDate(2021, 6, 7), QDate(2021, 6, 8), QDate(2021, 7, 1));
    auto g = Novo2022();
    ASSERT_TRUE(Loa(*g, {"LPP"}));
    EXPECT_EQ(Saida("LPP2022.txt"), Arquivo(RegistrosLei("1", "120021", "10122021", "11122021", 1) +
                                            RegistrosLei("2", "001021", "07062021", "08062021", 3) +
                                            RegistrosLei("2", "000920", "04052020", "05052020", 5) +
                                            QStringList{Trailer(310, 7)}));
}

// Without any law of the plan the records "10" and "11" are still written, of zeros and blanks (the
// dates "00000000"), and L.0003 says the law is missing; the law 12 of 2021 is numbered 001221.
TEST_F(Loa2022Test, LppWithoutThePlansLawWritesItsRecordsEmptyAndALawOfTwoDigitsIsNumberedWithFour) {
    auto g = Novo2022();
    ASSERT_TRUE(Loa(*g, {"LPP"}));
    EXPECT_EQ(Saida("LPP2022.txt"), Arquivo({Reg({"10", "000000", "00000000", Brancos(296), "000001"}),
                                             Reg({"11", "00", Brancos(300), "00000000", "000002"}),
                                             Trailer(310, 3)}));
    EXPECT_EQ(Log(*g, true).filter("LPP2022.txt"),
              QStringList({"L.0003|E|LPP2022.txt|1|A Lei do PPA não foi informada|Entre no \"Módulo PPA e "
                           "clique no menu PPA > 02 - \"Lei do PPA\" e informe"}));

    Lei("12", "NV", "PPA", QDate(2021, 12, 10), QDate(2021, 12, 11));
    auto g2 = Novo2022();
    ASSERT_TRUE(Loa(*g2, {"LPP"}));
    EXPECT_EQ(Saida("LPP2022.txt"),
              Arquivo(RegistrosLei("1", "001221", "10122021", "11122021", 1) + QStringList{Trailer(310, 3)}));
    EXPECT_TRUE(Log(*g2).filter("LPP2022.txt").isEmpty()) << Log(*g2).join('\n').toStdString();
}

TEST_F(Loa2022Test, LppWithoutAmendmentsHasThePlanLawAlone) {
    Lei("1200", "NV", "PPA", QDate(2021, 12, 10), QDate(2021, 12, 11));
    auto g = Novo2022();
    ASSERT_TRUE(Loa(*g, {"LPP"}));
    EXPECT_EQ(Saida("LPP2022.txt"),
              Arquivo(RegistrosLei("1", "120021", "10122021", "11122021", 1) + QStringList{Trailer(310, 3)}));
}

TEST_F(Loa2022Test, LdoTargetsComeFromThe2022Codes) {
    // every code of both years, each with its own value
    for (const char *m : {"1, 120000.00", "8, 90000.00", "9, 9999.99", "15, -300.00", "16, -300.50",
                          "17, 10.00", "18, -500.00", "19, 1900.00", "21, 2100.21"})
        Exec(QStringLiteral("INSERT INTO LDO_META (DB, COD, VCRRA) VALUES (1, %1)").arg(QLatin1String(m)));
    struct TCaso {
        bool de2022;
        QString metas;
    };
    const TCaso casos[] = {
        {true, Reg({"000000120000,00", "000000009999,99", "-00000000300,50", "000000001900,00",
                    "000000002100,21"})},
        {false, Reg({"000000120000,00", "000000090000,00", "-00000000300,00", "-00000000500,00",
                     "000000000010,00"})},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.de2022 ? "2022" : "2023");
        std::unique_ptr<TDmArqsBase> g;
        if (c.de2022)
            g = Novo2022();
        else
            g = Novo2023Em2022();
        ASSERT_TRUE(Loa(*g, {"LDO"}));
        const QStringList r20 = Registros("LDO2022.txt", "20");
        ASSERT_EQ(r20.size(), 1);
        EXPECT_EQ(r20[0].chopped(6), Reg({"20", c.metas, Brancos(235)}));
        EXPECT_EQ(r20[0].size(), 318);
    }
}

TEST_F(Loa2022Test, RecAndDspWriteTheSourceCodeWithAtLeastTwoDigits) {
    ConfereFontesOrcamento(
        "2022",
        {{"1", "5", "105", "015"},
         {"1", "0005", "105", "015"},
         {"2", "5", "205", "025"},
         {"1", "12", "112", "112"},
         {"1", "869", "100", "100"}},
        [this] { return std::unique_ptr<TDmArqsBase>(Novo2022()); },
        [this] { return std::unique_ptr<TDmArqsBase>(Novo2023Em2022()); });
}

} // namespace

namespace {

// DSP: the impositive amount of a source record is the whole appropriation of the sources 80, 81 and 82
// and nothing of any other source, whatever its link code says (2023 reads the link code instead).
TEST_F(Loa2022Test, DspImpositiveAmountIsThatOfTheSources80To82) {
    Receitas();
    Orcamento("1", "80", 1);
    Orcamento("2", "82", 2);
    // a source outside the three whose link code is marked impositive
    Orcamento("1", "5", 3);
    Exec("INSERT INTO VINCODIGO (DB, PK_VINCODIGO, VINGRUPO, VINCODIGO, FILTROPADRAO) VALUES (1, 90, '1', "
         "'001', 'IMPOSITVER')");
    Exec("UPDATE DESORC SET VINGRUPO = '1', VINCODIGO = '001' WHERE FICHA = 3");
    struct TCaso {
        bool de2022;
        const char *impositiva180, *impositiva282, *impositiva105;
    };
    const TCaso casos[] = {{true, "000000000500,00", "000000000500,00", "000000000000,00"},
                           {false, "000000000000,00", "000000000000,00", "000000000500,00"}};
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.de2022 ? "2022" : "2023");
        std::unique_ptr<TDmArqsBase> g;
        if (c.de2022)
            g = Novo2022();
        else
            g = Novo2023Em2022();
        ASSERT_TRUE(Loa(*g, {"DSP"}));
        EXPECT_EQ(Registros("DSP2022.txt", "10"),
                  QStringList{Reg({"10", "0007", "01", "01", "04", "122", "2015", "339030", "000000001500,00",
                                   Brancos(18), "000001"})});
        // the source codes as each year writes them; the order of the sources is not the point here
        const QString f105 = c.de2022 ? "105" : "015", f180 = "180", f282 = "282";
        QStringList esperado, obtido;
        for (const auto &[fonte, impositiva] :
             {std::pair{f105, c.impositiva105}, {f180, c.impositiva180}, {f282, c.impositiva282}})
            esperado << Reg({"11", "0007", "01", "01", "04", "122", "2015", "339030", fonte, "000000000500,00",
                             QLatin1String(impositiva)});
        for (const QString &l : Registros("DSP2022.txt", "11"))
            obtido << l.chopped(6);
        esperado.sort();
        obtido.sort();
        EXPECT_EQ(obtido, esperado);
    }
}

// DSP reports every expense element of the budget and every source of it, also those whose dotation
// sums to zero: element 339030 with its sources 1/5 (500,00) and 1/7 (0,00), element 339039 (0,00) with
// its source 1/5.
TEST_F(Loa2022Test, DspWritesTheElementsAndSourcesOfAZeroDotation) {
    Receitas();
    Orcamento("1", "5", 1);
    Orcamento("1", "7", 2);
    Orcamento("1", "5", 3);
    Exec("UPDATE DESORC SET DOTAC = 0 WHERE FICHA IN (2, 3)");
    Exec("UPDATE DESORC SET ELEMENTO = '39' WHERE FICHA = 3");
    auto g = Novo2022();
    ASSERT_TRUE(Loa(*g, {"DSP"}));
    auto semSequencia = [this](const char *tipo) {
        QStringList l;
        for (const QString &r : Registros("DSP2022.txt", tipo))
            l << r.chopped(6);
        l.sort();
        return l;
    };
    const QString acao = Reg({"0007", "01", "01", "04", "122", "2015"});
    const QString zero = QStringLiteral("000000000000,00");
    EXPECT_EQ(semSequencia("10"), (QStringList{Reg({"10", acao, "339030", "000000000500,00", Brancos(18)}),
                                              Reg({"10", acao, "339039", zero, Brancos(18)})}));
    EXPECT_EQ(semSequencia("11"), (QStringList{Reg({"11", acao, "339030", "105", "000000000500,00", zero}),
                                              Reg({"11", acao, "339030", "107", zero, zero}),
                                              Reg({"11", acao, "339039", "105", zero, zero})}));
}

} // namespace

namespace {

// REC: a deduction of the court's table of deductions is named by the court's name of its code, and a
// code the court's names do not know has no name (not the name stored with the deduction).
TEST_F(Loa2022Test, RecNamesADeductionOutsideTheCourtsNamesWithBlanks) {
    Receitas();
    Orcamento("1", "5", 1);
    Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, COD_TCE, VALOR, NOMRE_TCE, MODULO) "
         "VALUES (1, 1, '11125001', '11125001', '91728.01.1.1', 100.00, 'DEDUCAO DO ICMS GRAVADA', 'O')");
    Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, COD_TCE, VALOR, NOMRE_TCE, MODULO) "
         "VALUES (1, 1, '11125002', '11125001', '91799.99.9.9', 30.00, 'DEDUCAO SEM NOME DO TRIBUNAL', 'O')");
    auto g = Novo2022();
    ASSERT_TRUE(Loa(*g, {"REC"}));
    // organ 01, unit 01, the nine digits of the court code, the name, the forecast negated
    EXPECT_EQ(Registros("REC2022.txt", "10"),
              QStringList({Reg({"10", "01", "01", "111250010", S("IMPOSTO PREDIAL", 100), "000000001000,00",
                                "000001"}),
                           Reg({"10", "01", "01", "917280111", S("Dedução da Cota-Parte do ICMS", 100),
                                "-00000000100,00", "000003"}),
                           Reg({"10", "01", "01", "917999999", Brancos(100), "-00000000030,00", "000005"})}));
}

} // namespace

namespace {

// AMP: the query groups the action's rows by their sphere as the record maps it (2 for "20", 1 for any
// other), so the spheres "30" and "40" are one row and the action's first row is that of sphere 1,
// whose sphere the record keeps, although the stored "20" sorts before them; the checks run once per
// such row (a blank target public twice, not three times).
TEST_F(Loa2022Test, AmpGroupsTheActionsRowsByTheirMappedSphere) {
    Acao();
    Exec("UPDATE PPA_ACOES SET ESFERA = '20'");
    Exec("UPDATE TABPROGRAMA SET PUBLICO = ' '");
    for (const char *esfera : {"'30'", "'40'"})
        Exec(QStringLiteral("INSERT INTO PPA_ACOES (DB, EMPRESA, PODER, ORGAO, UNIDADE, TIPO_LANC, PROGRAMA, "
                            "FUNCAO, SUBFUNCAO, PROJATIV, ESFERA, META1_FINAL, META2_FINAL, META3_FINAL, "
                            "META4_FINAL, ANO1_FINAL, ANO2_FINAL, ANO3_FINAL, ANO4_FINAL) VALUES (1, 1, "
                            "'01', '001', '01', 'NV', '0007', '04', '122', '2015', %1, 1, 0, 0, 0, 100, 0, 0, "
                            "0)")
                 .arg(QLatin1String(esfera)));
    const QString zero = "000000000000,00";
    const QString registro =
        Reg({"10", "0007", "01", "01", "04", "122", "2", "015", "1", S("MANUTENCAO", 200), S(" ", 100),
             S("SERVICOS", 100), S("MANUTENCAO", 60), "01", "000000000005,00", zero, zero, zero,
             "000000001700,50", zero, zero, "000000000099,99", "000001"});
    const QString semPublico =
        QStringLiteral("|E|AMP2022.txt|1|O campo \"Público Alvo\" do Programa 0007 não pode ser vazio");
    const QStringList checks = {"L.0018" + semPublico, "L.0042" + semPublico};
    for (bool doAno2023 : {false, true}) {
        SCOPED_TRACE(doAno2023);
        std::unique_ptr<TDmArqs_2023> g = doAno2023 ? Novo2023Em2022() : Novo2022();
        ASSERT_TRUE(Loa(*g, {"AMP"}));
        EXPECT_EQ(Saida("AMP2022.txt"), Arquivo({registro, Trailer(600, 2)}));
        EXPECT_EQ(Log(*g).filter("AMP2022.txt"), checks + checks);
    }
}

// LOC: the budget law's number is the law as stored followed by its year's two digits, of which the
// record keeps the digits; the file's only findings are its six parameter warnings, so a law written
// with other characters than digits adds none.
// The 2022 ISI has no query of its own: nothing comes between the end of IDE and its file's start.
TEST_F(Loa2022Test, IsiRunsNoQueryOfItsOwn) {
    auto g = Novo2022();
    ASSERT_TRUE(Loa(*g, {"IDE", "ISI"}));
    EXPECT_EQ(ChamadasAntesDoArquivo("ISI2022.txt"), QStringList{});
    EXPECT_EQ(Linhas("ISI2022.txt").size(), 2);
}

TEST_F(Loa2022Test, LocKeepsTheDigitsOfTheBudgetLawWithoutAWarningOfItsOwn) {
    const struct {
        const char *lei, *numero;
    } casos[] = {{"15", "001521"}, {"15/A", "001521"}, {"L-7", "000721"}, {"", "000021"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.lei);
        Exec("DELETE FROM PARAMORC");
        Insere("PARAMORC",
               {{"DB", 1},
                {"LEI", c.lei},
                {"ANO", "2022"},
                {"DTLEI", QDate(2021, 12, 18)},
                {"TIPOPUB_LOA", "1"},
                {"LOCAL_PUBLICACAO", "DIARIO OFICIAL"},
                {"DTPUBLICACAO", QDate(2021, 12, 19)}},
               {}, {{"PERCE", "20.00"}, {"PERCOPCREDARO", "8.00"}, {"PERCOPCREDINT", "10.50"}});
        auto g = Novo2022();
        ASSERT_TRUE(Loa(*g, {"LOC"}));
        EXPECT_EQ(Linhas("LOC2022.txt").value(0), Reg({"10", QLatin1String(c.numero), "18122021", "020,00",
                                                       "008,00", "010,50", Brancos(278), N(1, 6)}));
        EXPECT_TRUE(Log(*g).filter("LOC2022.txt").isEmpty()) << Log(*g).join('\n').toStdString();
    }
}

// An amending law in force from 1 January of the exercise is a candidate for the plan's law: without a
// new plan registered, law 7 of 2021 in force from 1 January 2022 is the plan's law of records "10" and
// "11" (no L.0003), and an amending law of records "20" and "21" as well.
TEST_F(Loa2022Test, LppTakesAnAmendingLawInForceFromTheFirstOfJanuaryAsThePlansLaw) {
    Lei("7", "AL", "ALT", QDate(2021, 6, 7), QDate(2021, 6, 8), QDate(2022, 1, 1));
    auto g = Novo2022();
    ASSERT_TRUE(Loa(*g, {"LPP"}));
    EXPECT_EQ(Saida("LPP2022.txt"), Arquivo(RegistrosLei("1", "000721", "07062021", "08062021", 1) +
                                            RegistrosLei("2", "000721", "07062021", "08062021", 3) +
                                            QStringList{Trailer(310, 5)}));
    EXPECT_TRUE(Log(*g).filter("L.0003").isEmpty()) << Log(*g).join('\n').toStdString();
}

// The plan law and the guidelines law are numbered by their text read as a whole number, 0 when it is
// not one, written with at least four digits and the law's two year digits.
TEST_F(Loa2022Test, LppAndLdoReadTheLawNumberAsAWholeNumber) {
    const struct {
        const char *lei, *campo;
    } casos[] = {{"12", "001222"}, {"0012", "001222"}, {"15/A", "000022"}, {"1.54", "000022"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.lei);
        Exec("DELETE FROM PPA_CADASTRO");
        Lei(c.lei, "NV", "PPA", QDate(2022, 1, 10), QDate(2022, 1, 11));
        Lei(c.lei, "NV", "LDO", QDate(2022, 1, 10), QDate(2022, 1, 11));
        auto g = Novo2022();
        ASSERT_TRUE(Loa(*g, {"LPP", "LDO"}));
        for (const char *arquivo : {"LPP2022.txt", "LDO2022.txt"}) {
            SCOPED_TRACE(arquivo);
            const QStringList lei = Registros(arquivo, "10");
            ASSERT_EQ(lei.size(), 1);
            EXPECT_EQ(lei[0].mid(2, 14), QLatin1String(c.campo) + "10012022");
        }
    }
}

// DSP's sources are the appropriations' groups and codes: the codes 00 and 869 of group 1 are two
// sources of the element, each its own record "11" (both written 100, 869 being the court's 00) with its
// own 500,00, not one record of their sum.
TEST_F(Loa2022Test, DspWritesTheCodes00And869OfAGroupAsTwoSources) {
    Receitas();
    Orcamento("1", "00", 1);
    Orcamento("1", "869", 2);
    auto g = Novo2022();
    ASSERT_TRUE(Loa(*g, {"DSP"}));
    QStringList fontes;
    for (const QString &l : Registros("DSP2022.txt", "11"))
        fontes << l.chopped(6);
    const QString fonte = Reg({"11", "0007", "01", "01", "04", "122", "2015", "339030", "100", "000000000500,00",
                               "000000000000,00"});
    EXPECT_EQ(fontes, QStringList({fonte, fonte}));
}

} // namespace
