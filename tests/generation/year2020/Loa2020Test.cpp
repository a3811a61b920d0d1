// The 2020 planning files where a case shows a rule of the year: the identification record, the laws
// of the plan (the amending laws in force before 1 January only), the law numbers of LPP, LDO and LOC,
// the fiscal targets under the 2020 codes and their warnings, and the three placeholders. Expected
// records are worked out field by field from the layouts. Every planning run of 2020 writes the whole
// list of files, whatever list it is given.
#include "generation/year2020/Fixture2020.h"
#include "generation/year2020/LeisPlanoFixture.h"

#include <QFileInfo>

namespace {

class Loa2020Test : public TLeisPlano<Teste2020Base> {
protected:
    // The log rows of one file, "code|kind|line|problem".
    QStringList LogDe(TDmArqsBase &g, const QString &arquivo) {
        QStringList out;
        for (const QString &l : Log(g))
            if (l.section(u'|', 2, 2) == arquivo)
                out << l.section(u'|', 0, 1) + u'|' + l.section(u'|', 3);
        return out;
    }
};

TEST_F(Loa2020Test, IdeIsOneRecordOfThePlanCycleWithoutTrailer) {
    Exec("UPDATE CADCLI SET COD_MUNIC = '52'");
    LeiDoPlano();
    auto g = Novo2020();
    ASSERT_TRUE(Loa(*g));
    EXPECT_EQ(Saida("IDE.TXT"), QByteArray("40005220202018202115032020000001\r\n"));
    EXPECT_TRUE(LogDe(*g, "IDE.TXT").isEmpty()) << Log(*g).join('\n').toStdString();
}

// ISI opens the client record before its file: that query only sizes the screen's bar of the file's
// records, to the record's one row.
TEST_F(Loa2020Test, IsiSizesItsRecordBarByTheClientRecordBeforeItsFile) {
    auto g = Novo2020();
    ASSERT_TRUE(Loa(*g));
    EXPECT_EQ(ChamadasAntesDoArquivo("ISI2020.txt"), QStringList{"DefinirTotalRegistros(1)"});
    EXPECT_EQ(Linhas("ISI2020.txt").size(), 2);
}

TEST_F(Loa2020Test, LppWritesTheAmendingLawsInForceBeforeTheFirstOfJanuary) {
    LeiDoPlano();
    Lei("3", "AL", "ALT", QDate(2018, 5, 4), QDate(2018, 5, 5), QDate(2018, 6, 1));
    Lei("7", "AL", "ALT", QDate(2019, 6, 7), QDate(2019, 6, 8), QDate(2019, 7, 1));
    // in force from the first day of 2020: not an amendment of the file (2022 would list it)
    Lei("9", "AL", "ALT", QDate(2019, 11, 7), QDate(2019, 11, 8), QDate(2020, 1, 1));
    auto g = Novo2020();
    ASSERT_TRUE(Loa(*g));
    const QStringList esperado = RegistrosLei("1", "001217", "10122017", "11122017", 1) +
                                 RegistrosLei("2", "000318", "04052018", "05052018", 3) +
                                 RegistrosLei("2", "000719", "07062019", "08062019", 5) +
                                 QStringList{Trailer(310, 7)};
    EXPECT_EQ(Saida("LPP2020.txt"), Arquivo(esperado));
    EXPECT_TRUE(LogDe(*g, "LPP2020.txt").isEmpty()) << Log(*g).join('\n').toStdString();

    // under the rules of 2022 the law in force on 1 January is listed too
    auto g22 = Novo2022Em2020();
    ASSERT_TRUE(Loa(*g22, {"LPP"}));
    EXPECT_EQ(Saida("LPP2020.txt"),
              Arquivo(RegistrosLei("1", "001217", "10122017", "11122017", 1) +
                      RegistrosLei("2", "000318", "04052018", "05052018", 3) +
                      RegistrosLei("2", "000719", "07062019", "08062019", 5) +
                      RegistrosLei("2", "000919", "07112019", "08112019", 7) + QStringList{Trailer(310, 9)}));
}

// Without the plan's law the identification has no plan years and is reported, and LPP is reported and
// still writes the law's records from nothing: number and dates zeros, a blank vehicle.
TEST_F(Loa2020Test, WithoutThePlansLawIdeAndLppWriteZerosAndReportIt) {
    Exec("UPDATE CADCLI SET COD_MUNIC = '52'");
    Exec("DELETE FROM PPA_CADASTRO");
    auto g = Novo2020();
    ASSERT_TRUE(Loa(*g));
    EXPECT_EQ(Saida("IDE.TXT"), QByteArray("40005220200000000015032020000001\r\n"));
    EXPECT_EQ(LogDe(*g, "IDE.TXT"), QStringList({"L.0001|E|1|Lei do PPA não Cadastrada"}));
    EXPECT_EQ(Saida("LPP2020.txt"), Arquivo({Reg({"10", "000000", "00000000", Brancos(296), N(1, 6)}),
                                             Reg({"11", "00", Brancos(300), "00000000", N(2, 6)}),
                                             Trailer(310, 3)}));
    EXPECT_EQ(LogDe(*g, "LPP2020.txt"), QStringList({"L.0003|E|1|A Lei do PPA não foi informada"}));
}

// The law number: "0000" + the two digits of the law's year; a number longer than the field keeps the
// field's width and is reported; an empty number is 0.
TEST_F(Loa2020Test, LppLawNumbersKeepTheirFieldAndAnEmptyOneIsZero) {
    struct TCaso {
        const char *lei, *numero;
        QStringList log;
    };
    const TCaso casos[] = {
        {"12", "001217", {}},
        {"12345",
         "123451",
         {"L.0009|E|1|O número da lei deve possuir apenas 4 digitos",
          "TAM.LPP|E|1|Arquivo LPP2020.txt, linha 1, campo \"lei\" (posição 3) (tipo N, tamanho 6): o valor "
          "\"1234517\" não cabe no campo e foi gravado como \"123451\"."}},
        {"", "000017", {"L.0004|E|1|A Lei do PPA não foi informada"}},
        // read as a whole number: its leading zeros go, the pattern gives it four digits again
        {"00012", "001217", {"L.0009|E|1|O número da lei deve possuir apenas 4 digitos"}},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.lei);
        Exec("DELETE FROM PPA_CADASTRO");
        LeiDoPlano(c.lei);
        auto g = Novo2020();
        ASSERT_TRUE(Loa(*g));
        const QStringList linhas = Linhas("LPP2020.txt");
        ASSERT_EQ(linhas.size(), 3);
        EXPECT_EQ(linhas[0], Reg({"10", QLatin1String(c.numero), "10122017", Brancos(296), N(1, 6)}));
        EXPECT_EQ(LogDe(*g, "LPP2020.txt"), c.log);
    }
}

TEST_F(Loa2020Test, LdoAndLocWriteLaw15Of2019As001519) {
    Lei("15", "NV", "LDO", QDate(2019, 7, 30), QDate(2019, 7, 31));
    Insere("PARAMORC",
           {{"DB", 1},
            {"LEI", "15"},
            {"ANO", "2020"},
            {"DTLEI", QDate(2019, 12, 18)},
            {"TIPOPUB_LOA", "1"},
            {"LOCAL_PUBLICACAO", "DIARIO OFICIAL"},
            {"DTPUBLICACAO", QDate(2019, 12, 19)}},
           {}, {{"PERCE", "20.00"}, {"PERCOPCREDARO", "8.00"}, {"PERCOPCREDINT", "10.50"}});
    auto g = Novo2020();
    ASSERT_TRUE(Loa(*g));
    const QStringList ldo = Linhas("LDO2020.txt");
    ASSERT_EQ(ldo.size(), 5);
    EXPECT_EQ(ldo[0], Reg({"10", "001519", "30072019", Brancos(296), N(1, 6)}));
    EXPECT_EQ(ldo[1], Reg({"11", "01", S("DO", 300), "31072019", N(2, 6)}));
    const QStringList loc = Linhas("LOC2020.txt");
    ASSERT_EQ(loc.size(), 3);
    EXPECT_EQ(loc[0], Reg({"10", "001519", "18122019", "020,00", "008,00", "010,50", Brancos(278), N(1, 6)}));
    EXPECT_EQ(loc[1], Reg({"11", "01", S("DIARIO OFICIAL", 300), "19122019", N(2, 6)}));
    EXPECT_EQ(loc[2], Trailer(310, 3));
}

// LOC writes the budget law's number as the law and its year's two digits joined, in their digits: a law
// stored "15/A" of 2019 is written 001519, and nothing is reported of its other characters (LOC's only
// checks are those of its empty fields).
TEST_F(Loa2020Test, LocWritesTheDigitsOfALawWithOtherCharactersWithoutAWarning) {
    Insere("PARAMORC",
           {{"DB", 1},
            {"LEI", "15/A"},
            {"ANO", "2020"},
            {"DTLEI", QDate(2019, 12, 18)},
            {"TIPOPUB_LOA", "1"},
            {"LOCAL_PUBLICACAO", "DIARIO OFICIAL"},
            {"DTPUBLICACAO", QDate(2019, 12, 19)}},
           {}, {{"PERCE", "20.00"}, {"PERCOPCREDARO", "8.00"}, {"PERCOPCREDINT", "10.50"}});
    auto g = Novo2020();
    ASSERT_TRUE(Loa(*g));
    const QStringList loc = Linhas("LOC2020.txt");
    ASSERT_EQ(loc.size(), 3);
    EXPECT_EQ(loc[0], Reg({"10", "001519", "18122019", "020,00", "008,00", "010,50", Brancos(278), N(1, 6)}));
    EXPECT_EQ(LogDe(*g, "LOC2020.txt"), QStringList());
}

TEST_F(Loa2020Test, LdoTargetsComeFromThe2020Codes) {
    // every code of 2020 and of 2022, each with its own value
    for (const char *m : {"1, 120000.00", "3, 110000.00", "5, -300.50", "6, 7.25", "8, 2100.21", "9, 9999.99",
                          "16, -1.00", "19, 1900.00", "21, 3.00"})
        Exec(QStringLiteral("INSERT INTO LDO_META (DB, COD, VCRRA) VALUES (1, %1)").arg(QLatin1String(m)));
    struct TCaso {
        bool de2020;
        QString metas;
    };
    const TCaso casos[] = {
        {true, Reg({"000000120000,00", "000000110000,00", "-00000000300,50", "000000000007,25",
                    "000000002100,21"})},
        {false, Reg({"000000120000,00", "000000009999,99", "-00000000001,00", "000000001900,00",
                     "000000000003,00"})},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.de2020 ? "2020" : "2022");
        std::unique_ptr<TDmArqsBase> g;
        if (c.de2020)
            g = Novo2020();
        else
            g = Novo2022Em2020();
        ASSERT_TRUE(Loa(*g, {"LDO"}));
        const QStringList r20 = Registros("LDO2020.txt", "20");
        ASSERT_EQ(r20.size(), 1);
        EXPECT_EQ(r20[0], Reg({"20", c.metas, Brancos(235), N(3, 6)}));
    }
}

// Guidelines without fiscal targets: five zero amounts and five warnings on the line of record 21; the
// file is then "with warnings".
TEST_F(Loa2020Test, GuidelinesWithoutTargetsWriteZerosAndWarn) {
    Lei("1598", "NV", "LDO", QDate(2019, 7, 30), QDate(2019, 7, 31));
    Insere("PREREC", {{"DB", 1}, {"CODRE", "11125001"}}, {},
           {{"VJANEIRO", "100.00"}, {"VFEVEREIRO", "50.25"}, {"VDEZEMBRO", "10.00"}});
    auto g = Novo2020();
    ASSERT_TRUE(Loa(*g));
    const QString zero = QStringLiteral("000000000000,00");
    EXPECT_EQ(Registros("LDO2020.txt", "20"),
              QStringList({Reg({"20", zero, zero, zero, zero, zero, Brancos(235), N(3, 6)})}));
    EXPECT_EQ(Registros("LDO2020.txt", "21"),
              QStringList({Reg({"21", "000000000150,25", zero, zero, zero, zero, "000000000010,00",
                                Brancos(220), N(4, 6)})}));
    EXPECT_EQ(LogDe(*g, "LDO2020.txt"),
              QStringList({"L.0027|A|4|Valor Corrente da Receita (Receita Total) não foi informado para o "
                           "Exercício Atual",
                           "L.0028|A|4|Valor Corrente da Despesa (Despesa Total) não foi informado para o "
                           "Exercício Atual",
                           "L.0029|A|4|Valor do Resultado Primário não foi informado para o Exercício Atual",
                           "L.0030|A|4|Valor do Resultado Nominal não foi informado para o Exercício Atual",
                           "L.0031|A|4|Valor da Dívida Consolidada Líquida não foi informado para o "
                           "Exercício Atual"}));
    const QString fim = Conclusao("LDO2020.txt");
    EXPECT_EQ(fim.section(u'|', 0, 0), "5");
    EXPECT_EQ(fim.section(u'|', 2), "COM ADVERTÊNCIA!|4") << fim.toStdString();
}

// The impositive amount of a source is its whole appropriation for the sources 80, 81 and 82 and 0
// for any other, whatever the line's link code (a link filtered as impositive counts for nothing).
TEST_F(Loa2020Test, DspImpositiveAmountIsThatOfTheSources80To82) {
    Orcamento("1", "80", 1);
    Orcamento("1", "82", 2);
    Orcamento("1", "2", 3);
    Orcamento("2", "81", 4);
    Exec("INSERT INTO VINCODIGO (DB, PK_VINCODIGO, VINGRUPO, VINCODIGO, FILTROPADRAO) "
         "VALUES (1, 1, '1', '000001', 'IMPOSITVER')");
    Exec("UPDATE DESORC SET VINGRUPO = '1', VINCODIGO = '000001' WHERE FICHA IN (1, 3)");
    auto g = Novo2020();
    ASSERT_TRUE(Loa(*g, {"DSP"}));
    const QString chave = "0007" "01" "01" "04" "122" "2015" "339030";
    const QString quinhentos = "000000000500,00", zero = "000000000000,00";
    EXPECT_EQ(Saida("DSP2020.txt"),
              Arquivo({Reg({"10", chave, "000000002000,00", Brancos(18), N(1, 6)}),
                       Reg({"11", chave, "102", quinhentos, zero, N(2, 6)}),
                       Reg({"11", chave, "180", quinhentos, quinhentos, N(3, 6)}),
                       Reg({"11", chave, "182", quinhentos, quinhentos, N(4, 6)}),
                       Reg({"11", chave, "281", quinhentos, quinhentos, N(5, 6)}), Trailer(56, 6)}));
}

// Which budget expense lines DSP reads: every entity's, whatever their dotation (none, or a negative
// one, is an element of its own all the same), each key once with the sum of its lines.
TEST_F(Loa2020Test, DspReadsTheExpenseLinesOfEveryEntityWhateverTheirDotation) {
    Orcamento("1", "2", 1);
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA', 2, 2)");
    const char *linha = "INSERT INTO DESORC (DB, PK_DESORC, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, PROGRAMA, "
                        "FUNCAO, SUBFUNCAO, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONGRUPO, FONCODIGO, "
                        "DOTAC) VALUES (1, %1, %1, %2, '01', '001', '01', '0007', '04', '122', '2015', '3', '3', "
                        "'90', '%3', '1', '2', %4)";
    Exec(QString::fromLatin1(linha).arg(2).arg(1).arg("36").arg("-100.00"));
    Exec(QString::fromLatin1(linha).arg(3).arg(2).arg("39").arg("0"));
    Exec(QString::fromLatin1(linha).arg(4).arg(1).arg("30").arg("25.50"));
    auto g = Novo2020();
    ASSERT_TRUE(Loa(*g, {"DSP"}));
    const QString acao = "0007" "01" "01" "04" "122" "2015";
    const QString acaoCamara = "0007" "02" "01" "04" "122" "2015";
    const QString zero = "000000000000,00";
    EXPECT_EQ(Saida("DSP2020.txt"),
              Arquivo({Reg({"10", acao, "339030", "000000000525,50", Brancos(18), N(1, 6)}),
                       Reg({"11", acao, "339030", "102", "000000000525,50", zero, N(2, 6)}),
                       Reg({"10", acao, "339036", "-00000000100,00", Brancos(18), N(3, 6)}),
                       Reg({"11", acao, "339036", "102", "-00000000100,00", zero, N(4, 6)}),
                       Reg({"10", acaoCamara, "339039", zero, Brancos(18), N(5, 6)}),
                       Reg({"11", acaoCamara, "339039", "102", zero, zero, N(6, 6)}), Trailer(56, 7)}));
}

// A deduction of the budget is negated under its court code; the seven codes of the court's table carry
// the court's name, any other code a blank one (not the name stored with the deduction).
TEST_F(Loa2020Test, RecNamesOnlyTheDeductionsOfTheCourtsTable) {
    Receitas();
    Orcamento("1", "2", 1);
    Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR, COD_TCE, NOMRE_TCE, MODULO) "
         "VALUES (1, 1, '95175001', '11125001', 200, '95175.01.0.0', 'NOME GUARDADO', 'O')");
    Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR, COD_TCE, NOMRE_TCE, MODULO) "
         "VALUES (1, 1, '91718012', '11125001', 50.25, '91718.01.2.1', 'OUTRO NOME', 'O')");
    auto g = Novo2020();
    ASSERT_TRUE(Loa(*g, {"REC"}));
    const QStringList r10 = Registros("REC2020.txt", "10");
    EXPECT_EQ(r10, QStringList({Reg({"10", "01", "01", "111250010", S("IMPOSTO PREDIAL", 100),
                                     "000000001000,00", N(1, 6)}),
                                Reg({"10", "01", "01", "917180121",
                                     S(QString::fromUtf8("Dedução da Cota-Parte do Fundo de Participação dos "
                                                         "Municípios - Cota Mensal"),
                                       100),
                                     "-00000000050,25", N(3, 6)}),
                                Reg({"10", "01", "01", "951750100", Brancos(100), "-00000000200,00", N(5, 6)})}))
        << QString::fromLatin1(Saida("REC2020.txt")).toStdString();
}

// A deduction is split by source through the budget lines of the code it deducts from: one whose code
// has no budget line has no source, so its record 10 stands alone after the revenue and its source.
TEST_F(Loa2020Test, RecADeductionWithoutBudgetLinesOfItsCodeIsItsRecordAlone) {
    Receitas();
    Orcamento("1", "2", 1);
    Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR, COD_TCE, MODULO) "
         "VALUES (1, 1, '91718012', '17180121', 50.25, '91718.01.2.1', 'O')");
    auto g = Novo2020();
    ASSERT_TRUE(Loa(*g, {"REC"}));
    QStringList tipos;
    for (const QString &l : Linhas("REC2020.txt"))
        tipos << l.left(15);
    EXPECT_EQ(tipos, QStringList({"10" "01" "01" "111250010", "11" "01" "01" "111250010",
                                  "10" "01" "01" "917180121", "99" + Brancos(13)}));
}

// Which budget revenue lines REC reads: every entity's (the council's line on a unit the register lacks
// is its own record under unit 00), a line coded "9" as a deduction of its origin (negated, "91" and the
// origin's digits after its first), a line coded "95" none, and a deduction of another module than the
// budget's ("L") none.
TEST_F(Loa2020Test, RecReadsTheRevenueLinesOfEveryEntityAndTheBudgetModulesDeductions) {
    Receitas();
    Orcamento("1", "2", 1);
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA', 2, 2)");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, TIPO, CODRE_ORIGEM) VALUES (1, '91718012', 'FPM', 'A', "
         "'9171801210')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, TIPO) VALUES (1, '9171801210', 'DEDUCAO DO FPM', 'A')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, TIPO, CODRE_ORIGEM) VALUES (1, '95175001', 'FUNDEB', 'A', "
         "'9517500100')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, TIPO) VALUES (1, '9517500100', 'DEDUCAO FUNDEB', 'A')");
    const char *linha = "INSERT INTO RECORC (DB, FICHA, CODRE, EMPRESA, PODERREC, ORGAOREC, UNIDADEREC, TOTOR, "
                        "FONGRUPO, FONCODIGO) VALUES (1, %1, '%2', %3, '01', '001', '%4', %5, '1', '0')";
    Exec(QString::fromLatin1(linha).arg(2).arg("91718012").arg(1).arg("01").arg("30.00"));
    Exec(QString::fromLatin1(linha).arg(3).arg("95175001").arg(1).arg("01").arg("40.00"));
    Exec(QString::fromLatin1(linha).arg(4).arg("11125001").arg(2).arg("09").arg("5.00"));
    Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR, COD_TCE, MODULO) "
         "VALUES (1, 1, '91718012', '11125001', 50.25, '91718.01.2.1', 'L')");
    auto g = Novo2020();
    ASSERT_TRUE(Loa(*g, {"REC"}));
    auto v = [](const char *valor) { return QString::fromLatin1(valor).rightJustified(15, u'0'); };
    EXPECT_EQ(Saida("REC2020.txt"),
              Arquivo({Reg({"10", "01", "01", "111250010", S("IMPOSTO PREDIAL", 100), v("1000,00"), N(1, 6)}),
                       Reg({"11", "01", "01", "111250010", "102", v("1000,00"), Brancos(97), N(2, 6)}),
                       Reg({"10", "02", "00", "111250010", S("IMPOSTO PREDIAL", 100), v("5,00"), N(3, 6)}),
                       Reg({"11", "02", "00", "111250010", "100", v("5,00"), Brancos(97), N(4, 6)}),
                       Reg({"10", "01", "01", "911718012", S("DEDUCAO DO FPM", 100), "-00000000030,00", N(5, 6)}),
                       Reg({"11", "01", "01", "911718012", "100", "-00000000030,00", Brancos(97), N(6, 6)}),
                       Trailer(128, 7)}));
}

TEST_F(Loa2020Test, ThePlaceholdersAreEmptyFilesNamedByMunicipalityAndYear) {
    Exec("UPDATE CADCLI SET COD_MUNIC = '0123'");
    auto g = Novo2020();
    ASSERT_TRUE(Loa(*g));
    for (const char *doc : {"PPA012320.doc", "LDO012320.doc", "LOA012320.doc"}) {
        ASSERT_TRUE(QFileInfo::exists(Pasta() + doc)) << doc;
        EXPECT_EQ(QFileInfo(Pasta() + doc).size(), 0) << doc;
    }
}

// The organs of the plan: an entity with a budget takes the CPF of its manager in office in the
// exercise; the council, whose manager left office in 2019, the CPF of its register; the fund, present by
// an action of the plan law alone and without a CPF in its register, eleven zeros and L.0002.
TEST_F(Loa2020Test, OrgaoTakesTheManagerOfTheExerciseElseTheRegistersCpf) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO, CPF_AUTORID) VALUES (1, 2, 'CAMARA', 2, 2, "
         "'999.888.777-66')");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 3, 'FUNDO DE SAUDE', 3, 4)");
    Exec("INSERT INTO DESORC (DB, PK_DESORC, FICHA, EMPRESA, DOTAC) VALUES (1, 1, 1, 1, 100)");
    Exec("INSERT INTO DESORC (DB, PK_DESORC, FICHA, EMPRESA, DOTAC) VALUES (1, 2, 2, 2, 100)");
    Exec("INSERT INTO PPA_ACOES (DB, EMPRESA, PODER, ORGAO, UNIDADE, TIPO_LANC) VALUES (1, 3, '01', '001', "
         "'01', 'NV')");
    Responsavel(7, QStringLiteral("1 - Gestor/Ordenador Despesa"), "2017-01-01", "2020-12-31");
    Responsavel(8, QStringLiteral("2 - Presidente"), "2017-01-01", "2019-12-31", {{"EMPRESA", 2}});
    auto g = Novo2020();
    ASSERT_TRUE(Loa(*g));
    QStringList registros;
    for (const QString &l : Linhas("ORGAO.TXT"))
        registros << l.left(17);
    registros.sort();
    EXPECT_EQ(registros, QStringList({"100100000000007" "01", "100299988877766" "02", "100300000000000" "04",
                                      "99" + Brancos(15)}));
    QStringList log;
    for (const QString &l : LogDe(*g, "ORGAO.TXT"))
        log << l.section(u'|', 0, 1) + u'|' + l.section(u'|', 3);
    EXPECT_EQ(log, QStringList({"L.0002|E|CPF do Gestor não informado"}));
}

// The units of the plan: a unit with budget records and plan actions (01, of court type 4) is listed
// once, typed by its entity (the city hall, "01"); a unit with budget records alone (03) by its own court
// type; the units without actions come first.
TEST_F(Loa2020Test, UocTypesAUnitOfThePlanByItsEntityAndAUnitOfTheBudgetAloneByItsOwnType) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, CODTCE) "
         "VALUES (3, 1, '01', '001', '03', '01003', 'OBRAS', 3, '3')");
    Exec("UPDATE TABUNIDADE SET CODTCE = '4' WHERE PK_TABUNIDADE = 1");
    Exec("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) "
         "VALUES (2, 1, 2, 1, 'N', '01', '001', '03')");
    Acao();
    auto g = Novo2020();
    ASSERT_TRUE(Loa(*g));
    EXPECT_EQ(Saida("UOC2020.txt"), Arquivo({Reg({"10", "01", "03", S("OBRAS", 50), "03", N(1, 6)}),
                                             Reg({"10", "01", "01", S("GABINETE", 50), "01", N(2, 6)}),
                                             Trailer(56, 3)}));
}

// Which entities and units the plan lists. ORGAO: the city hall by its budget, the fund by an action of
// the plan law; the council, whose only action is of an amending law, is no organ of the plan. UOC: a unit
// of the budget with an action of any entity is no budget unit of its own, but a unit of the actions, once
// per entity that acts in it (the council's amending action too); a unit of the budget without actions
// is listed by its own type, one of extra-budget sheets alone is not listed.
TEST_F(Loa2020Test, TheOrgansAndUnitsOfThePlanByTheRowsTheyHave) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA', 2, 2)");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 3, 'FUNDO DE SAUDE', 3, 4)");
    Exec("INSERT INTO DESORC (DB, PK_DESORC, FICHA, EMPRESA, DOTAC) VALUES (1, 1, 1, 1, 100)");
    Exec("INSERT INTO PPA_ACOES (DB, EMPRESA, PODER, ORGAO, UNIDADE, TIPO_LANC) VALUES (1, 2, '01', '001', "
         "'01', 'AL')");
    Exec("INSERT INTO PPA_ACOES (DB, EMPRESA, PODER, ORGAO, UNIDADE, TIPO_LANC) VALUES (1, 3, '01', '001', "
         "'01', 'NV')");
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, CODTCE) "
         "VALUES (2, 1, '01', '001', '02', '01002', 'SECRETARIA', 2, '5')");
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, CODTCE) "
         "VALUES (3, 1, '01', '001', '03', '01003', 'OBRAS', 3, '3')");
    Exec("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) "
         "VALUES (2, 1, 2, 1, 'N', '01', '001', '02')");
    Exec("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) "
         "VALUES (3, 1, 3, 1, 'S', '01', '001', '03')");
    auto g = Novo2020();
    ASSERT_TRUE(Loa(*g));
    QStringList orgaos;
    for (const QString &l : Linhas("ORGAO.TXT"))
        orgaos << l.left(17);
    orgaos.sort();
    // no manager and no CPF in the register: eleven zeros
    EXPECT_EQ(orgaos, QStringList({"10" "01" "00000000000" "01", "10" "03" "00000000000" "04", "99" + Brancos(15)}));
    EXPECT_EQ(LogDe(*g, "ORGAO.TXT").size(), 2);
    EXPECT_EQ(Saida("UOC2020.txt"), Arquivo({Reg({"10", "01", "02", S("SECRETARIA", 50), "05", N(1, 6)}),
                                             Reg({"10", "02", "01", S("GABINETE", 50), "02", N(2, 6)}),
                                             Reg({"10", "03", "01", S("GABINETE", 50), "04", N(3, 6)}),
                                             Trailer(56, 4)}));
}

// An entity the entity-type mapping leaves without a type (TIPO 3) is of type "00": in ORGAO, and as the
// type of its plan action's unit in UOC, whatever the court type of that unit (3).
TEST_F(Loa2020Test, AnEntityOfAnUnmappedTypeIsOfType00InOrgaoAndUoc) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 3, 'CONSORCIO', 3, 3)");
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, CODTCE) "
         "VALUES (3, 1, '01', '001', '03', '01003', 'OBRAS', 3, '3')");
    Exec("INSERT INTO PPA_ACOES (DB, EMPRESA, PODER, ORGAO, UNIDADE, TIPO_LANC) VALUES (1, 3, '01', '001', "
         "'03', 'NV')");
    auto g = Novo2020();
    ASSERT_TRUE(Loa(*g));
    QStringList tipos; // organ and type of each record of the consortium
    for (const QString &l : Linhas("ORGAO.TXT"))
        if (l.startsWith(u"1003"))
            tipos << QStringLiteral("ORGAO ") + l.mid(15, 2);
    for (const QString &l : Linhas("UOC2020.txt"))
        if (l.startsWith(u"1003"))
            tipos << QStringLiteral("UOC ") + l.mid(4, 2) + u' ' + l.mid(56, 2);
    EXPECT_EQ(tipos, QStringList({"ORGAO 00", "UOC 03 00"}));
}

// A schedule entered only under the codes beginning with "9999" is no schedule: the guidelines file
// reports it and its record "21" carries six zero amounts.
TEST_F(Loa2020Test, LdoAScheduleOnlyUnderTheCodes9999IsEmpty) {
    Lei("15", "NV", "LDO", QDate(2019, 7, 30), QDate(2019, 7, 31));
    Insere("PREREC", {{"DB", 1}, {"CODRE", "99990001"}}, {}, {{"VJANEIRO", "100.00"}, {"VDEZEMBRO", "7.50"}});
    auto g = Novo2020();
    ASSERT_TRUE(Loa(*g));
    const QString zero = QStringLiteral("000000000000,00");
    EXPECT_EQ(Registros("LDO2020.txt", "21"),
              QStringList({Reg({"21", zero, zero, zero, zero, zero, zero, Brancos(220), N(4, 6)})}));
    EXPECT_EQ(LogDe(*g, "LDO2020.txt").filter(QStringLiteral("L.0032")),
              QStringList({"L.0032|E|4|O cronograma de Arrecadação não foi calculado"}));
}

// The programs and actions of the plan: a program's indicator is the first of its goals by number, and
// a program without goals is reported with a blank indicator; two rows of one action (here its two
// spheres) make one action record with the first row's sphere and texts and the goals and amounts added
// row by row, each partial sum rounded to the cent (1.005 + 1.005 gives 1.01 + 1.005, so 2.02).
TEST_F(Loa2020Test, ProIndicatorByGoalAndAmpMergesTheRowsOfAnAction) {
    LeiDoPlano();
    Acao();
    Exec("UPDATE PPA_ACOES SET META1_FINAL = 1.005 WHERE PROGRAMA = '0007'");
    Exec("INSERT INTO PPA_ACOES (DB, EMPRESA, PODER, ORGAO, UNIDADE, TIPO_LANC, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, ESFERA, META1_FINAL, META2_FINAL, META3_FINAL, META4_FINAL, ANO1_FINAL, ANO2_FINAL, "
         "ANO3_FINAL, ANO4_FINAL) VALUES (1, 1, '01', '001', '01', 'NV', '0007', '04', '122', '2015', '20', "
         "1.005, 0, 0, 0, 0.50, 0, 0, 0)");
    Exec("INSERT INTO PPA_PROGRAMA (DB, CODPROG, PROGRAMA) VALUES (1, 5, '0007')");
    Exec("INSERT INTO PPA_METAS (DB, CODPROG, CODMETA, DESCRICAO) VALUES (1, 5, 2, 'SEGUNDA META')");
    Exec("INSERT INTO PPA_METAS (DB, CODPROG, CODMETA, DESCRICAO) VALUES (1, 5, 1, 'PRIMEIRA META')");
    // program 0003, of another type, without goals
    Exec("INSERT INTO TABPROGRAMA (DB, PK_TABPROGRAMA, PROGRAMA, TIPO, NOME, OBJETIVO, PUBLICO) "
         "VALUES (1, 2, '0003', 'A', 'SAUDE', 'CUIDAR', 'TODOS')");
    Exec("INSERT INTO PPA_ACOES (DB, EMPRESA, PODER, ORGAO, UNIDADE, TIPO_LANC, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, ESFERA, META1_FINAL, META2_FINAL, META3_FINAL, META4_FINAL, ANO1_FINAL, ANO2_FINAL, "
         "ANO3_FINAL, ANO4_FINAL) VALUES (1, 1, '01', '001', '01', 'NV', '0003', '10', '301', '2015', '10', "
         "4, 0, 0, 0, 0, 10, 0, 0)");
    auto g = Novo2020();
    ASSERT_TRUE(Loa(*g));
    const QString zero = QStringLiteral("000000000000,00");
    EXPECT_EQ(Saida("PRO2020.txt"),
              Arquivo({Reg({"10", "0003", "2", S("SAUDE", 50), S("CUIDAR", 300), zero, "000000000010,00", zero,
                            zero, Brancos(50), Brancos(133), N(1, 6)}),
                       Reg({"10", "0007", "1", S("GESTAO", 50), S("MODERNIZAR", 300), "000000001501,00", zero,
                            zero, "000000000099,99", S("PRIMEIRA META", 50), Brancos(133), N(2, 6)}),
                       Trailer(598, 3)}));
    EXPECT_EQ(LogDe(*g, "PRO2020.txt"),
              QStringList({"L.0040|E|1|O campo \"Indicador\" do Programa 0003 não pode ser vazio"}));
    EXPECT_EQ(Saida("AMP2020.txt"),
              Arquivo({Reg({"10", "0003", "01", "01", "10", "301", "2", "015", "1", S("MANUTENCAO", 200),
                            S("TODOS", 100), S("SERVICOS", 100), S("MANUTENCAO", 60), "01", "000000000004,00",
                            zero, zero, zero, zero, "000000000010,00", zero, zero, N(1, 6)}),
                       Reg({"10", "0007", "01", "01", "04", "122", "2", "015", "1", S("MANUTENCAO", 200),
                            S("CIDADAOS", 100), S("SERVICOS", 100), S("MANUTENCAO", 60), "01", "000000000002,02",
                            zero, zero, zero, "000000001501,00", zero, zero, "000000000099,99", N(2, 6)}),
                       Trailer(600, 3)}));
    EXPECT_TRUE(LogDe(*g, "AMP2020.txt").isEmpty()) << Log(*g).join('\n').toStdString();
}

} // namespace
