// The 2019 planning files: the expense file DSP of 49 characters (no impositive amount, filler 3,
// trailer filler 41) worked out field by field from its layout, the law number of LPP and LDO read as a
// whole number (a text that is not one ends the run), and a whole planning run of one database by the
// 2019 and by the 2020 generator, every difference on the list of the rules that part the two.
#include "generation/support/ComparacaoExecucoes.h"
#include "generation/year2019/Fixture2019.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

class Loa2019Test : public Teste2019Base {};

TEST_F(Loa2019Test, DspRecordsHaveFortyNineCharactersWithoutTheImpositiveAmount) {
    Despesa();
    auto g = Novo2019();
    ASSERT_TRUE(Loa(*g));
    const QString chave = "0012" "01" "02" "04" "122" "2001" "319011";
    EXPECT_EQ(Saida("DSP2019.txt"),
              Arquivo({Reg({"10", chave, "000000001500,00", Brancos(3), "000001"}),
                       Reg({"11", chave, "102", "000000001500,00", "000002"}), Trailer(41, 3)}));
    EXPECT_EQ(Reg({"10", chave, "000000001500,00", Brancos(3), "000001"}),
              "1000120102041222001319011000000001500,00   000001");
    // the same rows under 2020: 64 characters, the impositive amount after the source's
    ASSERT_TRUE(Loa(*Novo2020Em2019()));
    EXPECT_EQ(Saida("DSP2019.txt"),
              Arquivo({Reg({"10", chave, "000000001500,00", Brancos(18), "000001"}),
                       Reg({"11", chave, "102", "000000001500,00", "000000000000,00", "000002"}),
                       Trailer(56, 3)}));
}

// The source of a budget record "11" is the group followed by the code written with two digits; the
// code 869 is written "00", as every other file reads it: the group followed by "869" would not fit the
// field's three digits, and its first three ("186") would name another source.
TEST_F(Loa2019Test, RecAndDspWriteTheSourceCodeWithTwoDigitsAnd869AsZeros) {
    ConfereFontesOrcamento2019("REC2019.txt", "DSP2019.txt", "339030",
                               {{"1", "2", "102"}, {"2", "5", "205"}, {"1", "12", "112"},
                                {"1", "869", "100"}},
                               [this] { return std::unique_ptr<TDmArqsBase>(Novo2019()); });
}

// The 2019 ISI has no query of its own: nothing comes between the end of IDE and its file's start.
TEST_F(Loa2019Test, IsiRunsNoQueryOfItsOwn) {
    auto g = Novo2019();
    ASSERT_TRUE(Loa(*g));
    EXPECT_EQ(ChamadasAntesDoArquivo("ISI2019.txt"), QStringList{});
}

TEST_F(Loa2019Test, ADspWithoutExpensesIsItsTrailerAlone) {
    auto g = Novo2019();
    ASSERT_TRUE(Loa(*g));
    EXPECT_EQ(Saida("DSP2019.txt"), QByteArray("99") + QByteArray(41, ' ') + "000001\r\n");
}

// One database, two generators: the planning files differ only in DSP's layout and in the organs.
TEST_F(Loa2019Test, The2020GeneratorDiffersOnlyInTheExpenseLayoutAndTheOrgans) {
    Acao();
    Receitas();
    Orcamento("1", "2", 2);
    Despesa();
    // an entity with an action of the plan law but no budget
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO, CPF_AUTORID) VALUES (1, 2, 'CAMARA', 2, "
         "2, '12345678901')");
    Exec("INSERT INTO PPA_ACOES (DB, EMPRESA, PODER, ORGAO, UNIDADE, TIPO_LANC, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, ESFERA) VALUES (1, 2, '01', '001', '01', 'NV', '0007', '01', '031', '2016', '10')");
    const QList<TDiferencaEsperada> lista = {
        {"DSP2019.txt", "*", 0, 0, "DSP of 49 characters: no impositive amount, filler 3, trailer 41"},
        {"ORGAO.TXT", "*", 0, 0, "ORGAO: the entities with a budget only"},
    };
    QMap<QString, QByteArray> execucoes[2];
    for (int i = 0; i < 2; ++i) {
        const QString pasta = Pasta() + (i == 0 ? "a/" : "b/");
        QDir().mkpath(pasta);
        std::unique_ptr<TDmArqsBase> g;
        if (i == 0)
            g = Novo2019();
        else
            g = Novo2020Em2019();
        ASSERT_TRUE(g->Gera_arquivos("LOA", "1", pasta, "", false, false, std::nullopt));
        execucoes[i] = ArquivosGerados(pasta);
    }
    EXPECT_EQ(execucoes[0].size(), 14);
    QSet<int> vistas;
    const QStringList fora = DiferencasNaoPrevistas(execucoes[1], execucoes[0], lista, vistas);
    EXPECT_TRUE(fora.isEmpty()) << fora.join(u'\n').toStdString();
    for (int i = 0; i < lista.size(); ++i)
        EXPECT_TRUE(vistas.contains(i)) << "not met: " << lista[i].regra;
    // 2019: the city hall alone; 2020: the entity of the plan action too
    EXPECT_EQ(LinhasDe(execucoes[0].value("ORGAO.TXT")).size(), 2);
    EXPECT_EQ(LinhasDe(execucoes[1].value("ORGAO.TXT")).size(), 3);
}

// The plan law and the guidelines law are read as whole numbers: law 12 of 2017 is "001217"; a law
// whose number is not a whole number ends the run on its file, with an error row naming the value.
TEST_F(Loa2019Test, LppAndLdoEndTheRunOnALawNumberThatIsNotAWholeNumber) {
    auto lei = [this](const char *numero, const char *modulo) {
        Insere("PPA_CADASTRO", {{"DB", 1},
                                {"LEI", QLatin1String(numero)},
                                {"DTLEI", QDate(2017, 12, 10)},
                                {"TIPOPUB", "1"},
                                {"VEICPUBL", "DO"},
                                {"DTPUBL", QDate(2017, 12, 11)},
                                {"TIPO_LANC", "NV"},
                                {"MODULO", QLatin1String(modulo)},
                                {"ANOINI", 2018},
                                {"ANOFIM", 2021}});
    };
    const struct {
        const char *plano, *diretrizes, *arquivo, *invalido;
    } casos[] = {{"12", "12", nullptr, nullptr}, {"15/A", "12", "LPP", "15/A"}, {"12", "1.5", "LDO", "1.5"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.plano) + " / " + c.diretrizes);
        Exec("DELETE FROM PPA_CADASTRO");
        lei(c.plano, "PPA");
        lei(c.diretrizes, "LDO");
        auto g = Novo2019();
        if (!c.arquivo) {
            ASSERT_TRUE(Loa(*g));
            for (const char *arquivo : {"LPP2019.txt", "LDO2019.txt"})
                EXPECT_EQ(Linhas(QLatin1String(arquivo)).value(0).left(16), "10" "001217" "10122017") << arquivo;
            continue;
        }
        try {
            Loa(*g);
            ADD_FAILURE() << "the run went on";
        } catch (const EZuvError &e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("o valor \"%1\" não pôde ser convertido")
                                                 .arg(QLatin1String(c.invalido))))
                << e.Message().toStdString();
        }
        const QStringList log = Log(*g);
        EXPECT_EQ(log.filter(QStringLiteral("CNV.") + QLatin1String(c.arquivo) + QStringLiteral("|E|")).size(), 1)
            << log.join(u'\n').toStdString();
    }
}

// Without any plan law LPP logs it and still writes its two records, the law as zeros and both dates as
// "00000000". A law of five digits is logged; its seven digits do not fit the field of six, which keeps
// the record's width as every field does and is reported as an error of its own.
TEST_F(Loa2019Test, LppWithoutAPlanLawOrWithALawOfFiveDigitsIsWrittenAndLogged) {
    const struct {
        const char *lei;
        QStringList linhas;
        QStringList codigos;
    } casos[] = {
        {nullptr,
         {"10" "000000" "00000000" + Brancos(296) + "000001", "11" "00" + Brancos(300) + "00000000" "000002",
          "99" + Brancos(310) + "000003"},
         {"L.0003"}},
        {"12345",
         {"10" "123451" "10122017" + Brancos(296) + "000001", "11" "01" + S("DO", 300) + "11122017" "000002",
          "99" + Brancos(310) + "000003"},
         {"L.0009", "TAM.LPP"}},
        {"12",
         {"10" "001217" "10122017" + Brancos(296) + "000001", "11" "01" + S("DO", 300) + "11122017" "000002",
          "99" + Brancos(310) + "000003"},
         {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.lei ? c.lei : "(none)");
        Exec("DELETE FROM PPA_CADASTRO");
        if (c.lei)
            Insere("PPA_CADASTRO", {{"DB", 1},
                                    {"LEI", QLatin1String(c.lei)},
                                    {"DTLEI", QDate(2017, 12, 10)},
                                    {"TIPOPUB", "1"},
                                    {"VEICPUBL", "DO"},
                                    {"DTPUBL", QDate(2017, 12, 11)},
                                    {"TIPO_LANC", "NV"},
                                    {"MODULO", "PPA"},
                                    {"ANOINI", 2018},
                                    {"ANOFIM", 2021}});
        auto g = Novo2019();
        ASSERT_TRUE(Loa(*g));
        EXPECT_EQ(Linhas("LPP2019.txt"), c.linhas);
        // IDE: the plan's years, zeros without a plan law (which it logs)
        const QStringList ide = Linhas("IDE.TXT");
        ASSERT_EQ(ide.size(), 1);
        EXPECT_EQ(ide[0].mid(6, 12), QStringLiteral("2019") + (c.lei ? "20182021" : "00000000"));
        EXPECT_EQ(ide[0].right(14), QStringLiteral("15032019000001"));
        EXPECT_EQ(Log(*g).filter(QStringLiteral("L.0001|")).size(), c.lei ? 0 : 1);
        QStringList codigos;
        for (const QString &l : Log(*g).filter(QStringLiteral("|LPP2019.txt|")))
            codigos << l.section(u'|', 0, 0);
        EXPECT_EQ(codigos, c.codigos);
    }
}

// The budget revenues: a heading with two sources is one "10" and a "11" per source; a line coded "9"
// (not "95") is a deduction under "91" and the rest of its origin code, named after that origin and
// negated; every deduction of the court's table of the budget module enters, whatever heading it
// deducts from, named by the court's table.
TEST_F(Loa2019Test, RecWritesTheSourcesOfAHeadingAndBothKindsOfDeductionNegated) {
    Receitas();
    Orcamento("1", "00");
    Insere("RECORC",
           {{"DB", 1}, {"FICHA", 2}, {"CODRE", "11125001"}, {"EMPRESA", 1}, {"PODERREC", "01"},
            {"ORGAOREC", "001"}, {"UNIDADEREC", "01"}, {"FONGRUPO", "2"}, {"FONCODIGO", "05"}},
           {}, {{"TOTOR", "250.00"}});
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, TIPO, CODRE_ORIGEM) VALUES (1, '91125001', 'DEDUCAO DA LINHA', "
         "'A', '9112500100')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, TIPO) VALUES (1, '9112500100', 'DEDUCAO DO IMPOSTO PREDIAL', 'A')");
    Insere("RECORC",
           {{"DB", 1}, {"FICHA", 3}, {"CODRE", "91125001"}, {"EMPRESA", 1}, {"PODERREC", "01"},
            {"ORGAOREC", "001"}, {"UNIDADEREC", "01"}, {"FONGRUPO", "1"}, {"FONCODIGO", "00"}},
           {}, {{"TOTOR", "40.00"}});
    Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, COD_TCE, VALOR, NOMRE_TCE, MODULO) VALUES "
         "(1, 3, '1.7.2.8.01.1.1', '91125001', '91728.01.1.1', 30.00, 'DEDUCAO ICMS', 'O')");
    auto g = Novo2019();
    ASSERT_TRUE(Loa(*g));
    EXPECT_EQ(Linhas("REC2019.txt"),
              QStringList({Reg({"10", "01", "01", "111250010", S("IMPOSTO PREDIAL", 100), "000000001250,00", "000001"}),
                           Reg({"11", "01", "01", "111250010", "100", "000000001000,00", Brancos(97), "000002"}),
                           Reg({"11", "01", "01", "111250010", "205", "000000000250,00", Brancos(97), "000003"}),
                           Reg({"10", "01", "01", "911125001", S("DEDUCAO DO IMPOSTO PREDIAL", 100),
                                "-00000000040,00", "000004"}),
                           Reg({"11", "01", "01", "911125001", "100", "-00000000040,00", Brancos(97), "000005"}),
                           Reg({"10", "01", "01", "917280111", S("Dedução da Cota-Parte do ICMS", 100),
                                "-00000000030,00", "000006"}),
                           Reg({"11", "01", "01", "917280111", "100", "-00000000030,00", Brancos(97), "000007"}),
                           "99" + Brancos(128) + "000008"}));
}

// The planning ORGAO: an entity with a manager of type 1 and another of type 2 whose terms cover the
// exercise gives a record for each; a manager of another exercise is none of them.
TEST_F(Loa2019Test, OrgaoWritesARecordForEachManagerInOfficeInTheExercise) {
    Receitas();
    Orcamento("1", "00");
    Responsavel(11, QStringLiteral("1 - Gestor/Ordenador Despesa"), "2017-01-01", "2020-12-31");
    Responsavel(12, QStringLiteral("2 - Gestor"), "2019-01-01", "2019-06-30");
    Responsavel(13, QStringLiteral("1 - Gestor/Ordenador Despesa"), "2013-01-01", "2016-12-31");
    Responsavel(14, QStringLiteral("4 - Contador"), "2019-01-01", "2019-12-31");
    auto g = Novo2019();
    ASSERT_TRUE(Loa(*g));
    QStringList l = Linhas("ORGAO.TXT");
    ASSERT_EQ(l.size(), 3) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[2], "99" + Brancos(15) + "000003");
    QStringList registros;
    for (const QString &r : l.mid(0, 2))
        registros << r.left(17);
    registros.sort();
    EXPECT_EQ(registros, QStringList({"10" "01" "00000000011" "01", "10" "01" "00000000012" "01"}));
    EXPECT_TRUE(Log(*g).filter(QStringLiteral("L.0002")).isEmpty());
}

// The fiscal goals of LDO are the codes 1, 3, 5, 6 and 8 of LDO_META; with none of them filled (other
// codes are) record "20" is zeros and each goal is warned about after it, on the line of the next record.
TEST_F(Loa2019Test, LdoGoalsOfTheYearsCodesAndTheWarningsOfTheMissingOnes) {
    for (const char *m : {"2, 10.00", "4, 20.00", "9, 30.00"})
        Exec(QStringLiteral("INSERT INTO LDO_META (DB, COD, VCRRA) VALUES (1, %1)").arg(QLatin1String(m)));
    const QString z = QStringLiteral("000000000000,00");
    {
        auto g = Novo2019();
        ASSERT_TRUE(Loa(*g));
        EXPECT_EQ(Registros("LDO2019.txt", "20"), QStringList({Reg({"20", z, z, z, z, z, Brancos(235), N(3, 6)})}));
        QStringList avisos;
        for (const QString &l : Log(*g).filter(QStringLiteral("|LDO2019.txt|")))
            if (l.section(u'|', 1, 1) == u"A")
                avisos << l.section(u'|', 0, 0) + u'|' + l.section(u'|', 3, 3);
        EXPECT_EQ(avisos, QStringList({"L.0027|4", "L.0028|4", "L.0029|4", "L.0030|4", "L.0031|4"}));
    }
    for (const char *m : {"1, 120000.00", "3, 110000.00", "5, -300.50", "6, 7.25", "8, 2100.21"})
        Exec(QStringLiteral("INSERT INTO LDO_META (DB, COD, VCRRA) VALUES (1, %1)").arg(QLatin1String(m)));
    auto g = Novo2019();
    ASSERT_TRUE(Loa(*g));
    EXPECT_EQ(Registros("LDO2019.txt", "20"),
              QStringList({Reg({"20", "000000120000,00", "000000110000,00", "-00000000300,50", "000000000007,25",
                                "000000002100,21", Brancos(235), N(3, 6)})}));
    for (const QString &l : Log(*g).filter(QStringLiteral("|LDO2019.txt|")))
        EXPECT_NE(l.section(u'|', 1, 1), u"A") << l.toStdString();
}

// The planning UOC: first the units of budget expense without plan actions, typed by their own court
// type; then the units of the plan actions, typed by their entity's court type ("00" for a type the court
// does not map).
TEST_F(Loa2019Test, UocTypesTheUnitsOfExpenseByThemselvesAndThoseOfThePlanByTheirEntity) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CONSORCIO', 2, 3)");
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, CODTCE) "
         "VALUES (2, 1, '01', '001', '02', '01002', 'SAUDE', 2, '07')");
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, CODTCE) "
         "VALUES (3, 1, '01', '001', '03', '01003', 'CONSORCIO', 3, '09')");
    Exec("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) "
         "VALUES (2, 1, 2, 1, 'N', '01', '001', '02')");
    Acao();
    Exec("INSERT INTO PPA_ACOES (DB, EMPRESA, PODER, ORGAO, UNIDADE, TIPO_LANC, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, ESFERA) VALUES (1, 2, '01', '001', '03', 'NV', '0007', '04', '122', '2015', '10')");
    auto g = Novo2019();
    ASSERT_TRUE(Loa(*g));
    const QStringList l = Linhas("UOC2019.txt");
    ASSERT_EQ(l.size(), 4) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[0], Reg({"10", "01", "02", S("SAUDE", 50), "07", "000001"}));
    QStringList plano = {l[1], l[2]};
    plano.sort();
    EXPECT_EQ(plano, QStringList({Reg({"10", "01", "01", S("GABINETE", 50), "01", "000002"}),
                                  Reg({"10", "02", "03", S("CONSORCIO", 50), "00", "000003"})}));
    EXPECT_EQ(l[3], "99" + Brancos(56) + "000004");
}

// The budget law's number in LOC is the law's text followed by its year's two digits, of which the
// record keeps the digits; a law written with other characters than digits is no case of its own: the
// file logs nothing but its six parameter checks, all filled here.
TEST_F(Loa2019Test, LocKeepsTheDigitsOfTheBudgetLawWithoutAWarningOfItsOwn) {
    const struct {
        const char *lei, *numero;
    } casos[] = {{"15", "001519"}, {"15/A", "001519"}, {"L-7", "000719"}, {"", "000019"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.lei);
        Exec("DELETE FROM PARAMORC");
        Insere("PARAMORC",
               {{"DB", 1},
                {"LEI", c.lei},
                {"ANO", "2019"},
                {"DTLEI", QDate(2019, 12, 18)},
                {"TIPOPUB_LOA", "1"},
                {"LOCAL_PUBLICACAO", "DIARIO OFICIAL"},
                {"DTPUBLICACAO", QDate(2019, 12, 19)}},
               {}, {{"PERCE", "20.00"}, {"PERCOPCREDARO", "8.00"}, {"PERCOPCREDINT", "10.50"}});
        auto g = Novo2019();
        ASSERT_TRUE(Loa(*g));
        EXPECT_EQ(Linhas("LOC2019.txt").value(0), Reg({"10", QLatin1String(c.numero), "18122019", "020,00",
                                                       "008,00", "010,50", Brancos(278), N(1, 6)}));
        EXPECT_TRUE(Log(*g).filter("LOC2019.txt").isEmpty()) << Log(*g).join('\n').toStdString();
    }
}

// A budget line is reported whatever its dotation: element 30 has no dotation and element 39 a dotation
// and its reversal summing to nothing; each key is its record "10" with the amount 0,00 and the record
// "11" of its source, after element 11's 1500,00.
TEST_F(Loa2019Test, DspReportsAnElementWhateverItsDotation) {
    Despesa(1, "11", "1500.00");
    Despesa(2, "30", "0.00");
    Despesa(3, "39", "100.00");
    Despesa(4, "39", "-100.00");
    auto g = Novo2019();
    ASSERT_TRUE(Loa(*g));
    QStringList esperado;
    int seq = 1;
    for (const auto &[elemento, valor] : {std::pair{"319011", "000000001500,00"}, std::pair{"319030", "000000000000,00"},
                                          std::pair{"319039", "000000000000,00"}}) {
        const QString chave = QStringLiteral("0012" "01" "02" "04" "122" "2001") + QLatin1String(elemento);
        esperado << Reg({"10", chave, QLatin1String(valor), Brancos(3), N(seq++, 6)});
        esperado << Reg({"11", chave, "102", QLatin1String(valor), N(seq++, 6)});
    }
    esperado << Trailer(41, seq);
    EXPECT_EQ(Linhas("DSP2019.txt"), esperado);
}

// The bimonthly schedule of LDO ("21") is the revenue forecast's months summed two by two over the
// revenues not coded "9999" (a month without value counts as nothing), not the revenue target in six
// nor the P columns: January and February 100,00 + 50,25 + 20,00, March and April 30,00, nothing in May
// to October, November and December 10,00 + 0,01; the target of 600,00 and the forecast coded 9999 of
// 1000,00 do not count.
TEST_F(Loa2019Test, LdoScheduleSumsTheForecastsMonthsTwoByTwo) {
    Insere("LDO_META", {{"DB", 1}, {"COD", 1}}, {}, {{"VCRRA", "600.00"}});
    Insere("PREREC", {{"DB", 1}, {"CODRE", "11125001"}}, {},
           {{"VJANEIRO", "100.00"}, {"VFEVEREIRO", "50.25"}, {"VABRIL", "30.00"}, {"VDEZEMBRO", "10.00"},
            {"PJANEIRO", "7.00"}, {"PMARCO", "8.00"}});
    Insere("PREREC", {{"DB", 1}, {"CODRE", "17180101"}}, {}, {{"VJANEIRO", "20.00"}, {"VNOVEMBRO", "0.01"}});
    Insere("PREREC", {{"DB", 1}, {"CODRE", "99990001"}}, {}, {{"VJANEIRO", "1000.00"}, {"VJUNHO", "1000.00"}});
    auto g = Novo2019();
    ASSERT_TRUE(Loa(*g));
    const QString zero = QStringLiteral("000000000000,00");
    EXPECT_EQ(Registros("LDO2019.txt", "21"),
              QStringList({Reg({"21", "000000000170,25", "000000000030,00", zero, zero, zero, "000000000010,01",
                                Brancos(220), N(4, 6)})}));
    EXPECT_TRUE(Log(*g).filter(QStringLiteral("L.0032")).isEmpty()) << Log(*g).join('\n').toStdString();
}

// An amending law in force from the first day of the exercise is the plan's law when there is no new
// plan law: LPP writes law 34 of 2018 as its records "10" and "11", logs no missing law, and has no
// record "20" (an amending law is one in force before that day).
TEST_F(Loa2019Test, LppTakesAnAmendingLawInForceFromTheFirstDayAsThePlansLaw) {
    Exec("DELETE FROM PPA_CADASTRO");
    Insere("PPA_CADASTRO", {{"DB", 1},
                            {"LEI", "34"},
                            {"DTLEI", QDate(2018, 12, 20)},
                            {"TIPOPUB", "1"},
                            {"VEICPUBL", "DO"},
                            {"DTPUBL", QDate(2018, 12, 21)},
                            {"TIPO_LANC", "AL"},
                            {"MODULO", "ALT"},
                            {"DTINIALT", QDate(2019, 1, 1)},
                            {"ANOINI", 2018},
                            {"ANOFIM", 2021}});
    auto g = Novo2019();
    ASSERT_TRUE(Loa(*g));
    EXPECT_EQ(Linhas("LPP2019.txt"),
              QStringList({"10" "003418" "20122018" + Brancos(296) + "000001",
                           "11" "01" + S("DO", 300) + "21122018" "000002", "99" + Brancos(310) + "000003"}));
    EXPECT_TRUE(Log(*g).filter(QStringLiteral("L.0003|")).isEmpty()) << Log(*g).join('\n').toStdString();
}

// The supplier's settings are the same for every ISI file: the planning ISI carries the supplier's
// company name, not the name set apart for the planning files.
TEST_F(Loa2019Test, IsiCarriesTheSuppliersOwnCompanyName) {
    QTemporaryDir dir;
    const QString ini = dir.filePath("fornecedor.ini");
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[FORNECEDOR]\r\nCNPJ=12.345.678/0001-90\r\nRazaoSocial=SISTEMAS PUBLICOS LTDA\r\n"
            "RazaoSocialPlanejamento=NOME SO DO PLANEJAMENTO\r\n");
    f.close();
    qputenv("ZUVGO_FORNECEDOR_INI", ini.toLocal8Bit());
    auto g = Novo2019();
    const bool gerou = Loa(*g);
    qputenv("ZUVGO_FORNECEDOR_INI", QByteArray());
    ASSERT_TRUE(gerou);
    const QStringList l = Linhas("ISI2019.txt");
    ASSERT_EQ(l.size(), 2);
    // type, CNPJ N14, constant "2", then the company name S100
    EXPECT_EQ(l[0].left(17), "10123456780001902");
    EXPECT_EQ(l[0].mid(17, 100), S("SISTEMAS PUBLICOS LTDA", 100));
}

// Every amending law in force before the first day of the exercise is a pair "20"/"21" after the plan
// law, in the order of the laws' texts ("40" before "5"), not only the latest of them.
TEST_F(Loa2019Test, LppWritesEveryAmendingLawInForceBeforeTheExercise) {
    Exec("DELETE FROM PPA_CADASTRO");
    const struct {
        const char *lei, *lanc, *modulo, *veiculo;
        QDate dtlei, inicio;
    } leis[] = {{"12", "NV", "PPA", "DO", QDate(2017, 12, 10), QDate(2017, 12, 10)},
                {"5", "AL", "ALT", "DM", QDate(2018, 5, 20), QDate(2018, 6, 1)},
                {"40", "AL", "ALT", "DM", QDate(2017, 2, 15), QDate(2017, 3, 1)}};
    for (const auto &l : leis)
        Insere("PPA_CADASTRO", {{"DB", 1},
                                {"LEI", QLatin1String(l.lei)},
                                {"DTLEI", l.dtlei},
                                {"TIPOPUB", l.lanc == QLatin1String("NV") ? "1" : "2"},
                                {"VEICPUBL", QLatin1String(l.veiculo)},
                                {"DTPUBL", l.dtlei.addDays(1)},
                                {"TIPO_LANC", QLatin1String(l.lanc)},
                                {"MODULO", QLatin1String(l.modulo)},
                                {"DTINIALT", l.inicio},
                                {"ANOINI", 2018},
                                {"ANOFIM", 2021}});
    auto g = Novo2019();
    ASSERT_TRUE(Loa(*g));
    EXPECT_EQ(Linhas("LPP2019.txt"),
              QStringList({"10" "001217" "10122017" + Brancos(296) + "000001",
                           "11" "01" + S("DO", 300) + "11122017" "000002",
                           "20" "004017" "15022017" + Brancos(296) + "000003",
                           "21" "02" + S("DM", 300) + "16022017" "000004",
                           "20" "000518" "20052018" + Brancos(296) + "000005",
                           "21" "02" + S("DM", 300) + "21052018" "000006", "99" + Brancos(310) + "000007"}));
}

// The plan's action list mapped by sphere in the query (2 for "20", 1 for any other) and grouped by all
// its descriptive columns: the rows of one action under the spheres "30" and "20" come in the order of
// the mapped sphere, and the action is one record with the first row's sphere (1) and the goals and
// values of both rows added up.
TEST_F(Loa2019Test, AmpMergesTheRowsOfAnActionUnderTheFirstOfItsMappedSpheres) {
    Insere("PPA_CADASTRO", {{"DB", 1},
                            {"LEI", "12"},
                            {"DTLEI", QDate(2017, 12, 10)},
                            {"TIPOPUB", "1"},
                            {"VEICPUBL", "DO"},
                            {"DTPUBL", QDate(2017, 12, 11)},
                            {"TIPO_LANC", "NV"},
                            {"MODULO", "PPA"},
                            {"ANOINI", 2018},
                            {"ANOFIM", 2021}});
    Acao();
    Exec("UPDATE PPA_ACOES SET ESFERA = '30' WHERE PROGRAMA = '0007'");
    Exec("INSERT INTO PPA_ACOES (DB, EMPRESA, PODER, ORGAO, UNIDADE, TIPO_LANC, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, ESFERA, META1_FINAL, META2_FINAL, META3_FINAL, META4_FINAL, ANO1_FINAL, ANO2_FINAL, "
         "ANO3_FINAL, ANO4_FINAL) VALUES (1, 1, '01', '001', '01', 'NV', '0007', '04', '122', '2015', '20', "
         "2, 0, 0, 0, 10.00, 0, 0, 0)");
    auto g = Novo2019();
    ASSERT_TRUE(Loa(*g));
    const QString zero = QStringLiteral("000000000000,00");
    EXPECT_EQ(Linhas("AMP2019.txt"),
              QStringList({Reg({"10", "0007", "01", "01", "04", "122", "2", "015", "1", S("MANUTENCAO", 200),
                                S("CIDADAOS", 100), S("SERVICOS", 100), S("MANUTENCAO", 60), "01",
                                "000000000005,00", zero, zero, zero, "000000001510,50", zero, zero,
                                "000000000099,99", N(1, 6)}),
                           Trailer(600, 2)}));
}

// The deductions of the court's table are summed by organ, unit and court code, whatever names their rows
// were registered under (two rows of 30,00 and 20,00 of the ICMS deduction are one record of -50,00 with
// the court's name), and a code outside the court's table has a blank name, not the stored one; their
// sources are those of the revenue they deduct from (source 1/00 of heading 11125001).
TEST_F(Loa2019Test, RecSumsTheCourtsDeductionsByCodeAndNamesThemByTheCourtsTableAlone) {
    Receitas();
    Orcamento("1", "00");
    Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, COD_TCE, VALOR, NOMRE_TCE, MODULO) VALUES "
         "(1, 1, '1.7.2.8.01.1.1', '11125001', '91728.01.1.1', 30.00, 'DEDUCAO ICMS', 'O')");
    Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, COD_TCE, VALOR, NOMRE_TCE, MODULO) VALUES "
         "(1, 1, '1.7.2.8.01.1.2', '11125001', '91728.01.1.1', 20.00, 'ICMS RETIDO', 'O')");
    Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, COD_TCE, VALOR, NOMRE_TCE, MODULO) VALUES "
         "(1, 1, '1.9.9.9.01.1.1', '11125001', '91999.01.1.1', 5.00, 'OUTRA DEDUCAO', 'O')");
    auto g = Novo2019();
    ASSERT_TRUE(Loa(*g));
    EXPECT_EQ(Linhas("REC2019.txt"),
              QStringList({Reg({"10", "01", "01", "111250010", S("IMPOSTO PREDIAL", 100), "000000001000,00", "000001"}),
                           Reg({"11", "01", "01", "111250010", "100", "000000001000,00", Brancos(97), "000002"}),
                           Reg({"10", "01", "01", "917280111", S("Dedução da Cota-Parte do ICMS", 100),
                                "-00000000050,00", "000003"}),
                           Reg({"11", "01", "01", "917280111", "100", "-00000000050,00", Brancos(97), "000004"}),
                           Reg({"10", "01", "01", "919990111", Brancos(100), "-00000000005,00", "000005"}),
                           Reg({"11", "01", "01", "919990111", "100", "-00000000005,00", Brancos(97), "000006"}),
                           "99" + Brancos(128) + "000007"}));
}

// DSP's sources are grouped by the codes as stored, read as numbers: the codes 0 and 869 of group 1 are
// two records "11", both written "100" (869 has the two digits "00"), not one of their sum.
TEST_F(Loa2019Test, DspKeepsTheSourceCodes0And869ApartUnderTheSameField) {
    Despesa(1, "11", "500.00");
    Despesa(2, "11", "300.00");
    Exec("UPDATE DESORC SET FONCODIGO = '00' WHERE PK_DESORC = 1");
    Exec("UPDATE DESORC SET FONCODIGO = '869' WHERE PK_DESORC = 2");
    auto g = Novo2019();
    ASSERT_TRUE(Loa(*g));
    const QString chave = "0012" "01" "02" "04" "122" "2001" "319011";
    EXPECT_EQ(Linhas("DSP2019.txt"),
              QStringList({Reg({"10", chave, "000000000800,00", Brancos(3), "000001"}),
                           Reg({"11", chave, "100", "000000000500,00", "000002"}),
                           Reg({"11", chave, "100", "000000000300,00", "000003"}), Trailer(41, 4)}));
}

} // namespace
