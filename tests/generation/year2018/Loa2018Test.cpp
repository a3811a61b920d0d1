// The 2018 planning files: DSP with its element of four digits (49 characters) worked out field by
// field from its layout, AMP one record per action row with its sphere check, LDO's bimonthly schedule
// from the forecast's P columns, REC's FUNDEB deduction named after its origin, and the file names with
// the exercise's two digits and no placeholders.
#include "generation/writers/LoaFixture.h"
#include "generation/year2018/Fixture2018.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

class Loa2018Test : public Teste2018Base {
protected:
    bool Planejamento(TDmArqsBase &g) { return g.Gera_arquivos("LOA", "1", Pasta(), "", false, false, std::nullopt); }
};

TEST_F(Loa2018Test, DspHasTheFourDigitElementInFortyNineCharacters) {
    Despesa();
    ASSERT_TRUE(Planejamento(*Novo2018()));
    const QString chave = "0012" "01" "02" "04" "122" "2001" "3190";
    EXPECT_EQ(Saida("DSP18.txt"), Arquivo({Reg({"10", chave, Brancos(2), "000000001500,00", Brancos(3), "000001"}),
                                           Reg({"11", chave, Brancos(2), "102", "000000001500,00", "000002"}),
                                           Trailer(41, 3)}));
    EXPECT_EQ(Reg({"10", chave, Brancos(2), "000000001500,00", Brancos(3), "000001"}),
              "10001201020412220013190  000000001500,00   000001");
}

// The source of a budget record "11" is the group followed by the code written with two digits; the
// code 869 is written "00", as every other file reads it: the group followed by "869" would not fit the
// field's three digits, and its first three ("186") would name another source.
TEST_F(Loa2018Test, RecAndDspWriteTheSourceCodeWithTwoDigitsAnd869AsZeros) {
    ConfereFontesOrcamento2019("REC18.txt", "DSP18.txt", QStringLiteral("3390  "),
                               {{"1", "2", "102"}, {"1", "869", "100"}},
                               [this] { return std::unique_ptr<TDmArqsBase>(Novo2018()); });
}

// Two elements under one category, group and modality: a record "10" for each, each followed by the
// sources of the key.
TEST_F(Loa2018Test, DspWritesOneRecordPerElementOfAKey) {
    Despesa(1, "11", "1500.00");
    Despesa(2, "13", "250.00");
    ASSERT_TRUE(Planejamento(*Novo2018()));
    const QString chave = "0012" "01" "02" "04" "122" "2001" "3190";
    const QString f1 = Reg({"11", chave, Brancos(2), "102", "000000001500,00"});
    const QString f2 = Reg({"11", chave, Brancos(2), "102", "000000000250,00"});
    EXPECT_EQ(Saida("DSP18.txt"),
              Arquivo({Reg({"10", chave, Brancos(2), "000000001500,00", Brancos(3), "000001"}), f1 + "000002",
                       f2 + "000003", Reg({"10", chave, Brancos(2), "000000000250,00", Brancos(3), "000004"}),
                       f1 + "000005", f2 + "000006", Trailer(41, 7)}));
}

// An action of one key in two spheres is two records (2019 sums them into one); an action without
// sphere logs L.0017 on its own line.
TEST_F(Loa2018Test, AmpWritesEveryActionRowWithItsSphere) {
    Acao();
    Exec("INSERT INTO PPA_ACOES (DB, EMPRESA, PODER, ORGAO, UNIDADE, TIPO_LANC, PROGRAMA, FUNCAO, "
         "SUBFUNCAO, PROJATIV, ESFERA, META1_FINAL, META2_FINAL, META3_FINAL, META4_FINAL, ANO1_FINAL, "
         "ANO2_FINAL, ANO3_FINAL, ANO4_FINAL) VALUES (1, 1, '01', '001', '01', 'NV', '0007', '04', "
         "'122', '2015', '20', 1, 0, 0, 0, 10, 0, 0, 0)");
    auto g = Novo2018();
    ASSERT_TRUE(Planejamento(*g));
    const QList<QByteArray> l = Saida("AMP18.txt").split('\n');
    ASSERT_EQ(l.size(), 4); // two records, the trailer, the end
    for (const QByteArray &x : l.mid(0, 3))
        EXPECT_EQ(x.size(), 608 + 1);
    EXPECT_EQ(l[0].left(20), "10000701010412220151");
    EXPECT_EQ(l[1].left(20), "10000701010412220152");
    EXPECT_EQ(l[0].mid(482, 15), "000000000003,00");
    EXPECT_EQ(l[1].mid(482, 15), "000000000001,00");
    EXPECT_EQ(l[2].left(2), "99");
    ASSERT_TRUE(Planejamento(*Novo2019Em2018()));
    EXPECT_EQ(Saida("AMP2018.txt").count('\n'), 2);

    Exec("UPDATE PPA_ACOES SET ESFERA = NULL WHERE ESFERA = '20'");
    auto h = Novo2018();
    ASSERT_TRUE(Planejamento(*h));
    const QStringList esfera = Log(*h, true).filter(QRegularExpression("^L\\.0017\\|"));
    ASSERT_EQ(esfera.size(), 1) << Log(*h).join('\n').toStdString();
    EXPECT_EQ(esfera[0].section(u'|', 0, 2), "L.0017|E|AMP18.txt");
    EXPECT_EQ(esfera[0].section(u'|', 4),
              "O campo \"Esfera\" da Ação 2015 do Programa 0007 não pode ser vazio|Entre no \"Módulo PPA e "
              "clique no menu PPA > 03 - Programas\" e informe")
        << Log(*h).join('\n').toStdString();
}

// The sphere of a 2018 action record is the first character of the sphere as stored, with no mapping:
// "30" is written "3", not the municipal "1" of the later years.
TEST_F(Loa2018Test, AmpWritesTheFirstCharacterOfTheStoredSphere) {
    Acao();
    const struct {
        const char *esfera, *escrita;
    } casos[] = {{"10", "1"}, {"20", "2"}, {"30", "3"}, {"3", "3"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.esfera);
        Exec(QStringLiteral("UPDATE PPA_ACOES SET ESFERA = '%1'").arg(QLatin1String(c.esfera)));
        auto g = Novo2018();
        ASSERT_TRUE(Planejamento(*g));
        const QList<QByteArray> l = Saida("AMP18.txt").split('\n');
        ASSERT_EQ(l.size(), 3); // the record, the trailer, the end
        EXPECT_EQ(l[0].left(19), "1000070101041222015");
        EXPECT_EQ(l[0].mid(19, 1), QByteArray(c.escrita));
    }
}

// A program's indicator is its first goal in the program's own database (DB): neither another database's
// goal of the same program code nor the goals of another database's program of the same number stand in.
TEST_F(Loa2018Test, ProTakesTheIndicatorFromTheGoalsOfItsOwnDatabase) {
    Acao();
    Exec("INSERT INTO PPA_PROGRAMA (DB, CODPROG, PROGRAMA) VALUES (1, 5, '0007')");
    Exec("INSERT INTO PPA_METAS (DB, CODPROG, CODMETA, DESCRICAO) VALUES (1, 5, 2, 'META DA BASE')");
    Exec("INSERT INTO PPA_METAS (DB, CODPROG, CODMETA, DESCRICAO) VALUES (2, 5, 1, 'META DE OUTRA BASE')");
    Exec("INSERT INTO PPA_PROGRAMA (DB, CODPROG, PROGRAMA) VALUES (2, 9, '0007')");
    Exec("INSERT INTO PPA_METAS (DB, CODPROG, CODMETA, DESCRICAO) VALUES (2, 9, 0, 'PROGRAMA DE OUTRA BASE')");
    auto g = Novo2018();
    ASSERT_TRUE(Planejamento(*g));
    const QString zero = QStringLiteral("000000000000,00");
    EXPECT_EQ(Saida("PRO18.txt"),
              Arquivo({Reg({"10", "0007", "1", S("GESTAO", 50), S("MODERNIZAR", 300), "000000001500,50", zero, zero,
                            "000000000099,99", S("META DA BASE", 50), Brancos(133), "000001"}),
                       Trailer(598, 2)}));
}

// The schedule sums PJANEIRO .. PDEZEMBRO two by two over every row of the forecast.
TEST_F(Loa2018Test, LdoScheduleComesFromThePColumns) {
    Exec("INSERT INTO PREREC (DB, CODRE, VJANEIRO, PJANEIRO, PFEVEREIRO, PDEZEMBRO) VALUES (1, '11125001', "
         "999, 100, 20, 5.5)");
    Exec("INSERT INTO PREREC (DB, CODRE, PMARCO) VALUES (1, '99990000', 7)");
    ASSERT_TRUE(Planejamento(*Novo2018()));
    const QList<QByteArray> l = Saida("LDO18.txt").split('\n');
    ASSERT_GE(l.size(), 5);
    EXPECT_EQ(QString::fromLatin1(l[3].chopped(1)),
              Reg({"21", "000000000120,00", "000000000007,00", "000000000000,00", "000000000000,00",
                   "000000000000,00", "000000000005,50", Brancos(220), "000004"}));
}

// A deduction of the court's table is "DEDUÇÃO FUNDEB - " and the name of its revenue's origin, negated.
TEST_F(Loa2018Test, RecNamesTheFundebDeductionAfterItsOrigin) {
    Receitas();
    Orcamento("1", "2", 1);
    Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR, COD_TCE, NOMRE_TCE, MODULO) "
         "VALUES (1, 1, '95175001', '11125001', 200, '95175.01.0.0', 'DEDUCAO', 'O')");
    ASSERT_TRUE(Planejamento(*Novo2018()));
    const QString rec = QString::fromLatin1(Saida("REC18.txt"));
    EXPECT_TRUE(rec.contains("951750100" + QString::fromUtf8("DEDUÇÃO FUNDEB - IMPOSTO PREDIAL").leftJustified(100) +
                             "-00000000200,00"))
        << rec.toStdString();
}

// The name is the origin's also for a code the court's table of deduction names knows: that table does not
// name the deductions of 2018.
TEST_F(Loa2018Test, RecNamesADeductionOfACodeOfTheCourtsNameTableAfterItsOriginToo) {
    Receitas();
    Orcamento("1", "2", 1);
    Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR, COD_TCE, NOMRE_TCE, MODULO) "
         "VALUES (1, 1, '95175001', '11125001', 200, '91758.01.1.1', 'DEDUCAO', 'O')");
    ASSERT_TRUE(Planejamento(*Novo2018()));
    const QString rec = QString::fromLatin1(Saida("REC18.txt"));
    EXPECT_TRUE(rec.contains("917580111" + QString::fromUtf8("DEDUÇÃO FUNDEB - IMPOSTO PREDIAL").leftJustified(100) +
                             "-00000000200,00"))
        << rec.toStdString();
}

// ORGAO lists every entity with an expense distribution row, once, with the CPF of the entity register:
// a manager in office does not replace it, an entity with a budget but no distribution is left out, and
// one without CPF gives L.0002 and eleven zeros.
TEST_F(Loa2018Test, OrgaoListsTheEntitiesOfTheDistributionWithTheRegistersCpf) {
    Exec("UPDATE TABEMPRESA SET CPF_AUTORID = '999.888.777-66' WHERE EMPRESA = 1");
    for (const char *cpf : {"111.222.333-44", "555.444.333-22"})
        Insere("RESPONSAVEIS", {{"DB", 1},
                                {"EMPRESA", 1},
                                {"CODIGO", cpf[0] - '0'},
                                {"CPF", QLatin1String(cpf)},
                                {"TIPO_RESP", "1 - Gestor/Ordenador Despesa"},
                                {"DATA_INICIO", QDate(2017, 1, 1)},
                                {"DATA_FIM", QDate(2020, 12, 31)}});
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA', 2, 2)");
    Exec("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) "
         "VALUES (902, 1, 902, 2, 'S', '02', '001', '01')");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO, CPF_AUTORID) "
         "VALUES (1, 3, 'FUNDO', 3, 5, '12345678901')");
    Exec("INSERT INTO DESORC (DB, PK_DESORC, FICHA, EMPRESA) VALUES (1, 903, 903, 3)");
    auto g = Novo2018();
    ASSERT_TRUE(Planejamento(*g));
    EXPECT_EQ(Saida("ORGAO.TXT"),
              Arquivo({Reg({"10", "01", "99988877766", "01", "000001"}),
                       Reg({"10", "02", QString(11, u'0'), "02", "000002"}), Trailer(15, 3)}));
    EXPECT_EQ(Log(*g).filter(QRegularExpression("^L\\.0002\\|")),
              QStringList({"L.0002|E|ORGAO.TXT|2|CPF do Gestor não informado"}));
}

// The plan law is the one registered as the plan's new law: an amending law in force on 1 January of
// the exercise is neither the plan law nor (being not in force before that day) an amendment, so the
// file has L.0003 and the empty pair of records.
TEST_F(Loa2018Test, LppTakesOnlyTheRegisteredPlanLaw) {
    Lei("12", "AL", "ALT", QDate(2017, 5, 10), QDate(2017, 5, 12), QDate(2018, 1, 1));
    auto g = Novo2018();
    ASSERT_TRUE(Planejamento(*g));
    EXPECT_EQ(Saida("LPP18.txt"),
              Arquivo({Reg({"10", QString(6, u'0'), QString(8, u'0'), Brancos(296), "000001"}),
                       Reg({"11", "00", Brancos(300), QString(8, u'0'), "000002"}), Trailer(310, 3)}));
    EXPECT_EQ(Log(*g).filter(QStringLiteral("|LPP18.txt|")),
              QStringList({"L.0003|E|LPP18.txt|1|A Lei do PPA não foi informada"}));
}

// Every amending law in force before the first day of the exercise is a pair "20"/"21", the distinct
// rows in the order of their columns (the number as a text first); one in force from 1 January is not
// among them. The guidelines' targets are the LDO_META rows of codes 1, 3, 5, 6 and 8.
TEST_F(Loa2018Test, LppListsEveryAmendingLawBeforeTheExerciseAndLdoTakesTheCodesOf2018) {
    Lei("12", "NV", "PPA", QDate(2017, 12, 10), QDate(2017, 12, 11));
    Lei("7", "AL", "ALT", QDate(2017, 6, 7), QDate(2017, 6, 8), QDate(2017, 7, 1));
    Lei("7", "AL", "ALT", QDate(2017, 6, 7), QDate(2017, 6, 8), QDate(2017, 7, 1));
    Lei("3", "AL", "ALT", QDate(2016, 5, 4), QDate(2016, 5, 5), QDate(2016, 6, 1));
    Lei("9", "AL", "ALT", QDate(2017, 11, 7), QDate(2017, 11, 8), QDate(2018, 1, 1));
    for (const char *m : {"1, 120000.00", "2, 1.00", "3, 110000.00", "5, -300.50", "6, 7.25", "8, 2100.21",
                          "9, 2.00", "16, 3.00", "19, 4.00", "21, 5.00"})
        Exec(QStringLiteral("INSERT INTO LDO_META (DB, COD, VCRRA) VALUES (1, %1)").arg(QLatin1String(m)));
    auto g = Novo2018();
    ASSERT_TRUE(Planejamento(*g));
    auto par = [](const char *tipo, const char *lei, const char *dtLei, const char *dtPubl, int seq) {
        return QStringList{Reg({QLatin1String(tipo) + "0", QLatin1String(lei), QLatin1String(dtLei), Brancos(296),
                                N(seq, 6)}),
                           Reg({QLatin1String(tipo) + "1", "01", S("DO", 300), QLatin1String(dtPubl), N(seq + 1, 6)})};
    };
    EXPECT_EQ(Saida("LPP18.txt"), Arquivo(par("1", "001217", "10122017", "11122017", 1) +
                                          par("2", "000316", "04052016", "05052016", 3) +
                                          par("2", "000717", "07062017", "08062017", 5) +
                                          QStringList{Trailer(310, 7)}));
    EXPECT_TRUE(Log(*g).filter(QStringLiteral("|LPP18.txt|")).isEmpty()) << Log(*g).join('\n').toStdString();
    const QList<QByteArray> ldo = Saida("LDO18.txt").split('\n');
    ASSERT_GE(ldo.size(), 4);
    EXPECT_EQ(QString::fromLatin1(ldo[2].chopped(1)),
              Reg({"20", "000000120000,00", "000000110000,00", "-00000000300,50", "000000000007,25",
                   "000000002100,21", Brancos(235), "000003"}));
    for (const QString &l : Log(*g).filter(QStringLiteral("|LDO18.txt|")))
        EXPECT_NE(l.section(u'|', 1, 1), u"A") << l.toStdString();
}

// The fiscal targets are those of the client record's own database (DB): another database's targets,
// registered first, stand in for none, also not for a target the database lacks (the debt, 0 and its
// warning).
TEST_F(Loa2018Test, LdoTakesTheTargetsOfTheClientRecordsOwnDatabase) {
    for (const char *m : {"1, 999.00", "3, 999.00", "5, 999.00", "6, 999.00", "8, 999.00"})
        Exec(QStringLiteral("INSERT INTO LDO_META (DB, COD, VCRRA) VALUES (2, %1)").arg(QLatin1String(m)));
    for (const char *m : {"1, 100.00", "3, 90.00", "5, 10.00", "6, 5.00"})
        Exec(QStringLiteral("INSERT INTO LDO_META (DB, COD, VCRRA) VALUES (1, %1)").arg(QLatin1String(m)));
    auto g = Novo2018();
    ASSERT_TRUE(Planejamento(*g));
    const QList<QByteArray> ldo = Saida("LDO18.txt").split('\n');
    ASSERT_GE(ldo.size(), 4);
    EXPECT_EQ(QString::fromLatin1(ldo[2].chopped(1)),
              Reg({"20", "000000000100,00", "000000000090,00", "000000000010,00", "000000000005,00",
                   "000000000000,00", Brancos(235), "000003"}));
    QStringList avisos;
    for (const QString &l : Log(*g).filter(QStringLiteral("|LDO18.txt|")))
        if (l.section(u'|', 1, 1) == u"A")
            avisos << l.section(u'|', 0, 0);
    EXPECT_EQ(avisos, QStringList({"L.0031"}));
}

// A guidelines or plan law whose number is not a whole number ends the run when its record is built, with
// the conversion error of its file.
TEST_F(Loa2018Test, LppAndLdoEndTheRunOnALawNumberThatIsNotAWholeNumber) {
    const struct {
        const char *plano, *diretrizes, *arquivo, *invalido;
    } casos[] = {{"12/B", "12", "LPP", "12/B"}, {"12", "1.5", "LDO", "1.5"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.arquivo);
        Exec("DELETE FROM PPA_CADASTRO");
        Lei(c.plano, "NV", "PPA", QDate(2017, 12, 10), QDate(2017, 12, 11));
        Lei(c.diretrizes, "NV", "LDO", QDate(2017, 12, 10), QDate(2017, 12, 11));
        auto g = Novo2018();
        try {
            Planejamento(*g);
            ADD_FAILURE() << "the run went on";
        } catch (const EZuvError &e) {
            EXPECT_TRUE(e.Message().contains(
                QStringLiteral("o valor \"%1\" não pôde ser convertido").arg(QLatin1String(c.invalido))))
                << e.Message().toStdString();
        }
        EXPECT_EQ(Log(*g).filter(QStringLiteral("CNV.") + QLatin1String(c.arquivo) + QStringLiteral("|E|")).size(), 1)
            << Log(*g).join(u'\n').toStdString();
    }
}

// Every deduction row of the court's table is a record "10" of its own (whatever its module), followed
// by the source of its own revenue sheet: two sheets of one revenue under sources 102 and 103, each
// with its deduction of the same court code.
TEST_F(Loa2018Test, RecWritesEachDeductionRowWithItsOwnSheetsSource) {
    Receitas();
    Orcamento("1", "2", 1);
    Orcamento("1", "3", 2);
    const struct {
        int ficha;
        const char *valor, *modulo;
    } deducoes[] = {{1, "200", "'O'"}, {2, "50", "NULL"}};
    for (const auto &d : deducoes)
        Exec(QStringLiteral("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR, COD_TCE, "
                            "NOMRE_TCE, MODULO) VALUES (1, %1, '95175001', '11125001', %2, '95175.01.0.0', "
                            "'DEDUCAO', %3)")
                 .arg(d.ficha)
                 .arg(QLatin1String(d.valor), QLatin1String(d.modulo)));
    ASSERT_TRUE(Planejamento(*Novo2018()));
    const QStringList l = QString::fromLatin1(Saida("REC18.txt")).split(QStringLiteral("\r\n"));
    const QString chave = "10"
                          "01"
                          "01"
                          "951750100";
    const QString nome = S(QString::fromUtf8("DEDUÇÃO FUNDEB - IMPOSTO PREDIAL"), 100);
    for (const auto &[valor, fonte] :
         {std::pair{"-00000000200,00", "102"}, std::pair{"-00000000050,00", "103"}}) {
        SCOPED_TRACE(valor);
        qsizetype i = -1;
        for (qsizetype k = 0; k < l.size(); ++k)
            if (l[k].startsWith(chave + nome + QLatin1String(valor)))
                i = k;
        ASSERT_GE(i, 0) << l.join(u'\n').toStdString();
        EXPECT_EQ(l[i].mid(2 + 2 + 2 + 9 + 100 + 15), QStringLiteral("%1").arg(i + 1, 6, 10, QChar(u'0')));
        // its one source record, then another record "10" or the trailer
        EXPECT_EQ(l[i + 1].left(2 + 2 + 2 + 9 + 3 + 15), QStringLiteral("11"
                                                                        "01"
                                                                        "01"
                                                                        "951750100") +
                                                             QLatin1String(fonte) + QLatin1String(valor));
        EXPECT_TRUE(l[i + 2].startsWith("10") || l[i + 2].startsWith("99")) << l[i + 2].toStdString();
    }
    // the revenue itself: its two sheets summed, each source apart
    EXPECT_EQ(l[0].left(15) + l[0].mid(115, 15), "10"
                                                 "01"
                                                 "01"
                                                 "111250010"
                                                 "000000002000,00");
    EXPECT_EQ(l[1].left(33), "11"
                             "01"
                             "01"
                             "111250010"
                             "102"
                             "000000001000,00");
    EXPECT_EQ(l[2].left(33), "11"
                             "01"
                             "01"
                             "111250010"
                             "103"
                             "000000001000,00");
    EXPECT_EQ(l.filter(QRegularExpression("^10")).size(), 3);
}

// Every key of the budget is reported, whatever its dotation: a key whose rows sum to nothing, or to
// less than nothing, is a record "10" followed by its source like any other.
TEST_F(Loa2018Test, DspReportsAKeyWhateverItsDotation) {
    const struct {
        const char *dotacao, *valor;
    } casos[] = {{"0.00", "000000000000,00"}, {"-25.00", "-00000000025,00"}};
    const QString chave = "0012" "01" "02" "04" "122" "2001" "3190";
    for (const auto &c : casos) {
        SCOPED_TRACE(c.dotacao);
        Exec("DELETE FROM DESORC");
        Despesa(1, "11", c.dotacao);
        ASSERT_TRUE(Planejamento(*Novo2018()));
        EXPECT_EQ(Saida("DSP18.txt"),
                  Arquivo({Reg({"10", chave, Brancos(2), QLatin1String(c.valor), Brancos(3), "000001"}),
                           Reg({"11", chave, Brancos(2), "102", QLatin1String(c.valor), "000002"}),
                           Trailer(41, 3)}));
    }
}

// A budget deduction coded "9" (not "95") is reported under its origin code as "91" and the origin's
// code from its second character, named after that origin; the lines of one origin are summed into one
// record whatever their own names.
TEST_F(Loa2018Test, RecNamesADeductionLineAfterItsOriginAndSumsTheLinesOfOneOrigin) {
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, TIPO) VALUES (1, '9112500100', 'DEDUCAO DO IMPOSTO PREDIAL', "
         "'A')");
    const struct {
        int ficha;
        const char *codre, *nome, *valor;
    } linhas[] = {{1, "91125001", "DEDUCAO IPTU", "100.00"}, {2, "91125002", "DEDUCAO IPTU ANTERIOR", "30.00"}};
    for (const auto &l : linhas) {
        Exec(QStringLiteral("INSERT INTO RECTAB (DB, CODRE, NOMRE, TIPO, CODRE_ORIGEM) VALUES (1, '%1', '%2', "
                            "'A', '9112500100')")
                 .arg(QLatin1String(l.codre), QLatin1String(l.nome)));
        Insere("RECORC",
               {{"DB", 1},
                {"FICHA", l.ficha},
                {"CODRE", QLatin1String(l.codre)},
                {"EMPRESA", 1},
                {"PODERREC", "01"},
                {"ORGAOREC", "001"},
                {"UNIDADEREC", "01"},
                {"FONGRUPO", "1"},
                {"FONCODIGO", "2"}},
               {}, {{"TOTOR", QLatin1String(l.valor)}});
    }
    ASSERT_TRUE(Planejamento(*Novo2018()));
    const QString chave = "10" "01" "01" "911125001";
    EXPECT_EQ(Saida("REC18.txt"),
              Arquivo({Reg({chave, S("DEDUCAO DO IMPOSTO PREDIAL", 100), "-00000000130,00", "000001"}),
                       Reg({"11" "01" "01" "911125001", "102", "-00000000130,00", Brancos(97), "000002"}),
                       Trailer(128, 3)}));
}

// The budget law's number is the law's text followed by its year's two digits, of which the record keeps
// the digits: a law written with other characters than digits is no finding, the file logging only its
// six parameter checks.
TEST_F(Loa2018Test, LocKeepsTheDigitsOfTheBudgetLawWithoutAFindingOfItsOwn) {
    const struct {
        const char *lei, *numero;
    } casos[] = {{"123", "012317"}, {"15/A", "001517"}, {"L-7", "000717"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.lei);
        Exec("DELETE FROM PARAMORC");
        Insere("PARAMORC",
               {{"DB", 1},
                {"LEI", c.lei},
                {"ANO", "2018"},
                {"DTLEI", QDate(2017, 12, 18)},
                {"TIPOPUB_LOA", "1"},
                {"LOCAL_PUBLICACAO", "DIARIO OFICIAL"},
                {"DTPUBLICACAO", QDate(2017, 12, 19)}},
               {}, {{"PERCE", "25.00"}, {"PERCOPCREDARO", "8.00"}, {"PERCOPCREDINT", "10.50"}});
        auto g = Novo2018();
        ASSERT_TRUE(Planejamento(*g));
        const QList<QByteArray> l = Saida("LOC18.txt").split('\n');
        ASSERT_GE(l.size(), 1);
        EXPECT_EQ(QString::fromLatin1(l[0].chopped(1)),
                  Reg({"10", QLatin1String(c.numero), "18122017", "025,00", "008,00", "010,50", Brancos(278),
                       "000001"}));
        EXPECT_TRUE(Log(*g).filter("|LOC18.txt|").isEmpty()) << Log(*g).join('\n').toStdString();
    }
}

// Eleven files, no placeholder documents, the names with the exercise's two digits.
TEST_F(Loa2018Test, ThePlanningRunWritesElevenFilesNamedWithTwoDigits) {
    ASSERT_TRUE(Planejamento(*Novo2018()));
    EXPECT_EQ(Arquivos(), QStringList({"AMP18.txt", "DSP18.txt", "IDE.TXT", "ISI18.txt", "LDO18.txt",
                                       "LOC18.txt", "LPP18.txt", "ORGAO.TXT", "PRO18.txt", "REC18.txt",
                                       "UOC18.txt"}));
}

// Two plan laws: the first alone gives records "10" and "11". The amending laws in force before the
// exercise give one pair "20", "21" per distinct row (a law registered twice alike once), by their
// columns; one in force from 1 January is none of them.
TEST_F(Loa2018Test, LppWritesTheFirstPlanLawAndEachDistinctAmendingLaw) {
    Lei("12", "NV", "PPA", QDate(2017, 5, 10), QDate(2017, 5, 12));
    Lei("34", "NV", "PPA", QDate(2017, 6, 1), QDate(2017, 6, 2));
    Lei("7", "AL", "ALT", QDate(2017, 8, 1), QDate(2017, 8, 3), QDate(2017, 9, 1));
    Lei("7", "AL", "ALT", QDate(2017, 8, 1), QDate(2017, 8, 3), QDate(2017, 9, 1));
    Lei("5", "AL", "ALT", QDate(2017, 10, 1), QDate(2017, 10, 4), QDate(2017, 11, 1));
    Lei("9", "AL", "ALT", QDate(2017, 12, 1), QDate(2017, 12, 2), QDate(2018, 1, 1));
    auto g = Novo2018();
    ASSERT_TRUE(Planejamento(*g));
    const QString publicacao = S(QStringLiteral("DO"), 300);
    EXPECT_EQ(Saida("LPP18.txt"),
              Arquivo({Reg({"10", "001217", "10052017", Brancos(296), "000001"}),
                       Reg({"11", "01", publicacao, "12052017", "000002"}),
                       Reg({"20", "000517", "01102017", Brancos(296), "000003"}),
                       Reg({"21", "01", publicacao, "04102017", "000004"}),
                       Reg({"20", "000717", "01082017", Brancos(296), "000005"}),
                       Reg({"21", "01", publicacao, "03082017", "000006"}), Trailer(310, 7)}));
    EXPECT_EQ(Log(*g).filter(QStringLiteral("|LPP18.txt|")), QStringList());
}

// The organ type of ORGAO by the entity: FUNDEB in the name is 03 whatever the type; types 9 and 8 are
// 08 and 09; types 3 and 10 have no court type and are written 00.
TEST_F(Loa2018Test, OrgaoTypesTheEntitiesByNameThenType) {
    const struct {
        int empresa;
        const char *nome;
        int tipo;
        const char *codigo;
    } casos[] = {{4, "FUNDEB MUNICIPAL", 1, "03"}, {5, "CONSORCIO", 3, "00"}, {6, "INSTITUTO", 10, "00"},
                 {7, "PREVIDENCIA", 9, "08"},      {8, "AUTARQUIA", 8, "09"}};
    for (const auto &c : casos) {
        Exec(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO, CPF_AUTORID) VALUES "
                            "(1, %1, '%2', %1, %3, '12345678901')")
                 .arg(c.empresa)
                 .arg(QLatin1String(c.nome))
                 .arg(c.tipo));
        Exec(QStringLiteral("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) "
                            "VALUES (%1, 1, %1, %2, 'N', '01', '001', '01')")
                 .arg(900 + c.empresa)
                 .arg(c.empresa));
    }
    ASSERT_TRUE(Planejamento(*Novo2018()));
    QMap<QString, QString> tipos;
    for (const QString &l : Linhas("ORGAO.TXT"))
        if (l.startsWith(u"10"))
            tipos.insert(l.mid(2, 2), l.mid(15, 2));
    for (const auto &c : casos)
        EXPECT_EQ(tipos.value(QStringLiteral("%1").arg(c.empresa, 2, 10, QChar(u'0'))), QLatin1String(c.codigo))
            << c.nome;
}

// The client record in two rows still gives one IDE record, dated with the day of the generation, and no
// trailer.
TEST_F(Loa2018Test, IdeIsOneRecordOfTheGenerationDayWhateverTheClientRows) {
    Lei("12", "NV", "PPA", QDate(2017, 5, 10), QDate(2017, 5, 12));
    Exec("UPDATE PPA_CADASTRO SET ANOINI = 2018, ANOFIM = 2021");
    Exec("INSERT INTO CADCLI (DB, EMPRESA, MEXER, EST, COD_MUNIC) VALUES (9, 1, '2017', 'GO', '52087')");
    auto g = Novo2018();
    ASSERT_TRUE(Planejamento(*g));
    const QStringList ide = Linhas("IDE.TXT");
    ASSERT_EQ(ide.size(), 1) << ide.join(u'\n').toStdString();
    EXPECT_EQ(ide[0].size(), 32);
    EXPECT_EQ(ide[0].left(2), "40");
    EXPECT_EQ(ide[0].mid(10, 8), "20182021");
    EXPECT_EQ(ide[0].right(14), "15032018000001");
}

// The supplier's settings are the same for every ISI file: the planning ISI carries the supplier's
// company name, not the name set apart for the planning files.
TEST_F(Loa2018Test, IsiCarriesTheSuppliersOwnCompanyName) {
    QTemporaryDir dir;
    const QString ini = dir.filePath("fornecedor.ini");
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[FORNECEDOR]\r\nCNPJ=12.345.678/0001-90\r\nRazaoSocial=SISTEMAS PUBLICOS LTDA\r\n"
            "RazaoSocialPlanejamento=NOME SO DO PLANEJAMENTO\r\n");
    f.close();
    qputenv("ZUVGO_FORNECEDOR_INI", ini.toLocal8Bit());
    const bool gerou = Planejamento(*Novo2018());
    qputenv("ZUVGO_FORNECEDOR_INI", QByteArray());
    ASSERT_TRUE(gerou);
    const QStringList l = Linhas("ISI18.txt");
    ASSERT_EQ(l.size(), 2);
    // type, CNPJ N14, constant "2", then the company name S100
    EXPECT_EQ(l[0].left(17), "10123456780001902");
    EXPECT_EQ(l[0].mid(17, 100), S("SISTEMAS PUBLICOS LTDA", 100));
}

// ISI runs a query of the client record before it opens its file, which sizes the screen's bar of the
// file's records by that one row.
TEST_F(Loa2018Test, IsiSizesItsRecordBarByTheClientRecordBeforeItsFile) {
    ASSERT_TRUE(Planejamento(*Novo2018()));
    EXPECT_EQ(ChamadasAntesDoArquivo("ISI18.txt"), QStringList{"DefinirTotalRegistros(1)"});
    EXPECT_EQ(Linhas("ISI18.txt").size(), 2);
}

// An entity whose type the court's table does not map is of organ type "00", whatever the court type of
// the units it uses: the consortium (type 3) spends on unit 01/001/01 of court type 7 and is still 00.
TEST_F(Loa2018Test, OrgaoWritesAnUnmappedEntityAsZerosWhateverItsUnitsType) {
    Exec("UPDATE TABUNIDADE SET CODTCE = '7' WHERE PODER = '01' AND ORGAO = '001' AND UNIDADE = '01'");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO, CPF_AUTORID) VALUES "
         "(1, 5, 'CONSORCIO', 5, 3, '12345678901')");
    Exec("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) "
         "VALUES (905, 1, 905, 5, 'N', '01', '001', '01')");
    ASSERT_TRUE(Planejamento(*Novo2018()));
    QStringList tipos;
    for (const QString &l : Linhas("ORGAO.TXT"))
        if (l.startsWith(u"10") && l.mid(2, 2) == u"05")
            tipos << l.mid(15, 2);
    EXPECT_EQ(tipos, QStringList({"00"}));
}

// DSP's sources are grouped by the codes as stored, read as numbers: the codes 0 and 869 of group 1 are
// two records "11", both written "100" (869 has the two digits "00"), not one of their sum.
TEST_F(Loa2018Test, DspKeepsTheSourceCodes0And869ApartUnderTheSameField) {
    Despesa(1, "11", "500.00");
    Despesa(2, "11", "300.00");
    Exec("UPDATE DESORC SET FONCODIGO = '00' WHERE PK_DESORC = 1");
    Exec("UPDATE DESORC SET FONCODIGO = '869' WHERE PK_DESORC = 2");
    ASSERT_TRUE(Planejamento(*Novo2018()));
    const QString chave = "0012" "01" "02" "04" "122" "2001" "3190";
    EXPECT_EQ(Linhas("DSP18.txt"),
              QStringList({Reg({"10", chave, Brancos(2), "000000000800,00", Brancos(3), "000001"}),
                           Reg({"11", chave, Brancos(2), "100", "000000000500,00", "000002"}),
                           Reg({"11", chave, Brancos(2), "100", "000000000300,00", "000003"}), Trailer(41, 4)}));
}

// The action rows come in the order of the columns they are grouped by: an action of a lower number
// (2014, federal sphere) before one of a higher number (2015, municipal), whatever their spheres.
TEST_F(Loa2018Test, AmpWritesTheActionRowsInTheOrderOfTheirNumberBeforeTheirSphere) {
    Acao();
    Exec("INSERT INTO TABPROJATIV (DB, PK_TABPROJATIV, PROJATIV, NOME, INDICADOR, CODCADUNIMEDIDA) "
         "VALUES (1, 2, '2014', 'APOIO', 'ATENDIMENTOS', '1')");
    Exec("INSERT INTO PPA_ACOES (DB, EMPRESA, PODER, ORGAO, UNIDADE, TIPO_LANC, PROGRAMA, FUNCAO, "
         "SUBFUNCAO, PROJATIV, ESFERA, META1_FINAL, META2_FINAL, META3_FINAL, META4_FINAL, ANO1_FINAL, "
         "ANO2_FINAL, ANO3_FINAL, ANO4_FINAL) VALUES (1, 1, '01', '001', '01', 'NV', '0007', '04', "
         "'122', '2014', '20', 1, 0, 0, 0, 10, 0, 0, 0)");
    auto g = Novo2018();
    ASSERT_TRUE(Planejamento(*g));
    const QList<QByteArray> l = Saida("AMP18.txt").split('\n');
    ASSERT_EQ(l.size(), 4); // two records, the trailer, the end
    // program, organ, unit, function, subfunction, nature, number, sphere
    EXPECT_EQ(l[0].left(20), "10000701010412220142");
    EXPECT_EQ(l[1].left(20), "10000701010412220151");
}

// The sphere field is the stored sphere's first character: "10" and "20" give "1" and "2" as they are,
// with no finding of a value that does not fit the field.
TEST_F(Loa2018Test, AmpTakesTheSpheresFirstCharacterWithoutAFinding) {
    Acao();
    Exec("INSERT INTO PPA_ACOES (DB, EMPRESA, PODER, ORGAO, UNIDADE, TIPO_LANC, PROGRAMA, FUNCAO, "
         "SUBFUNCAO, PROJATIV, ESFERA, META1_FINAL, META2_FINAL, META3_FINAL, META4_FINAL, ANO1_FINAL, "
         "ANO2_FINAL, ANO3_FINAL, ANO4_FINAL) VALUES (1, 1, '01', '001', '01', 'NV', '0007', '04', "
         "'122', '2015', '20', 1, 0, 0, 0, 10, 0, 0, 0)");
    auto g = Novo2018();
    ASSERT_TRUE(Planejamento(*g));
    const QList<QByteArray> l = Saida("AMP18.txt").split('\n');
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[0].mid(19, 1), "1");
    EXPECT_EQ(l[1].mid(19, 1), "2");
    EXPECT_EQ(Log(*g).filter(QStringLiteral("AMP18.txt")), QStringList()) << Log(*g).join('\n').toStdString();
}

} // namespace
