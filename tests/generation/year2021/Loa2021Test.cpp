// The 2021 planning files where a case shows a rule of the year: the amending laws in force by
// 1 January, the fiscal targets under the 2021 codes, and the placeholders named by municipality and
// year. Expected records are worked out field by field from the layouts.
#include "generation/year2021/Fixture2021.h"
#include "generation/year2020/LeisPlanoFixture.h"

#include <QDir>
#include <functional>
#include <QFileInfo>

namespace {

using Loa2021Test = TLeisPlano<Teste2021Base>;

TEST_F(Loa2021Test, LppListsTheAmendingLawInForceOnTheFirstOfJanuary) {
    LeiDoPlano();
    Lei("3", "AL", "ALT", QDate(2018, 5, 4), QDate(2018, 5, 5), QDate(2018, 6, 1));
    Lei("9", "AL", "ALT", QDate(2020, 11, 7), QDate(2020, 11, 8), QDate(2021, 1, 1));
    auto g = Novo2021();
    ASSERT_TRUE(Loa(*g, {"LPP"}));
    EXPECT_EQ(Saida("LPP2021.txt"), Arquivo(RegistrosLei("1", "001217", "10122017", "11122017", 1) +
                                            RegistrosLei("2", "000318", "04052018", "05052018", 3) +
                                            RegistrosLei("2", "000920", "07112020", "08112020", 5) +
                                            QStringList{Trailer(310, 7)}));
    // 2020 leaves it out
    auto g2020 = Novo2020Em2021();
    ASSERT_TRUE(Loa(*g2020));
    EXPECT_FALSE(Linhas("LPP2021.txt").contains(RegistrosLei("2", "000920", "07112020", "08112020", 5)[0]));
}

// The law number is the law's text read as a whole number: none, or one with letters, is 0.
TEST_F(Loa2021Test, APlanLawWithoutAWholeNumberIsZerosAndTheYear) {
    const struct {
        const char *lei, *numero;
    } casos[] = {{"", "000017"}, {"12A", "000017"}, {"12", "001217"}, {" 0012 ", "001217"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.lei);
        Exec("DELETE FROM PPA_CADASTRO");
        LeiDoPlano(c.lei);
        auto g = Novo2021();
        ASSERT_TRUE(Loa(*g, {"LPP"}));
        EXPECT_EQ(Linhas("LPP2021.txt").value(0),
                  Reg({"10", QLatin1String(c.numero), "10122017", Brancos(296), N(1, 6)}));
        for (const QString &l : Log(*g))
            EXPECT_FALSE(l.startsWith("NUM.")) << l.toStdString();
    }
}

// A law registered without a number, or with letters in its number, is written 0000 and its year in
// LPP and LDO; the missing number is still logged by the law's check (L.0004 for the plan, L.0021 for
// the guidelines), a number with letters of four characters or less by none.
TEST_F(Loa2021Test, ALawWithoutAWholeNumberIsWrittenZerosAndOnlyAMissingOneIsLogged) {
    const struct {
        const char *lei;
        bool vazia;
    } casos[] = {{"", true}, {"12A", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.lei);
        Exec("DELETE FROM PPA_CADASTRO");
        LeiDoPlano(c.lei);
        Lei(c.lei, "NV", "LDO", QDate(2020, 7, 30), QDate(2020, 7, 31));
        auto g = Novo2021();
        ASSERT_TRUE(Loa(*g, {"LPP", "LDO"}));
        EXPECT_EQ(Linhas("LPP2021.txt").value(0),
                  Reg({"10", "000017", "10122017", Brancos(296), N(1, 6)}));
        EXPECT_EQ(Linhas("LDO2021.txt").value(0),
                  Reg({"10", "000020", "30072020", Brancos(296), N(1, 6)}));
        // the checks of the laws (L.0003 to L.0015 of the plan, L.0020 to L.0026 of the guidelines)
        QStringList codigos;
        for (const QString &l : Log(*g)) {
            const int n = l.section(u'|', 0, 0).mid(2).toInt();
            if (l.startsWith(u"L.") && ((n >= 3 && n <= 15) || (n >= 20 && n <= 26)))
                codigos << l.section(u'|', 0, 0);
        }
        codigos.sort();
        EXPECT_EQ(codigos, c.vazia ? QStringList({"L.0004", "L.0021"}) : QStringList())
            << Log(*g).join(u'\n').toStdString();
    }
}

TEST_F(Loa2021Test, LdoTargetsComeFromThe2021Codes) {
    for (const char *m : {"1, 120000.00", "3, 110000.00", "5, -300.50", "6, 7.25", "8, 2100.21", "9, 9999.99",
                          "16, -1.00", "19, 1900.00", "21, 3.00"})
        Exec(QStringLiteral("INSERT INTO LDO_META (DB, COD, VCRRA) VALUES (1, %1)").arg(QLatin1String(m)));
    auto g = Novo2021();
    ASSERT_TRUE(Loa(*g, {"LDO"}));
    const QStringList r20 = Registros("LDO2021.txt", "20");
    ASSERT_EQ(r20.size(), 1);
    EXPECT_EQ(r20[0], Reg({"20", "000000120000,00", "000000009999,99", "-00000000001,00", "000000001900,00",
                           "000000000003,00", Brancos(235), N(3, 6)}));
}

// DSP as in 2020: the impositive amount is the appropriation of a source 80, 81 or 82, 0 for another.
TEST_F(Loa2021Test, DspImpositiveAmountIsThatOfTheSources80To82) {
    Orcamento("1", "81", 1);
    Orcamento("1", "2", 2);
    auto g = Novo2021();
    ASSERT_TRUE(Loa(*g, {"DSP"}));
    const QString chave = "0007" "01" "01" "04" "122" "2015" "339030";
    EXPECT_EQ(Registros("DSP2021.txt", "11"),
              QStringList({Reg({"11", chave, "102", "000000000500,00", "000000000000,00", N(2, 6)}),
                           Reg({"11", chave, "181", "000000000500,00", "000000000500,00", N(3, 6)})}));
}

// An entity of a type outside the mapping (3) with budget and plan actions in a unit of court type 7:
// the planning ORGAO and UOC and the monthly ORGAO give it type 07 in 2021, 00 under the rules of 2020.
TEST_F(Loa2021Test, AnEntityOfAnUnmappedTypeTakesItsUnitsTypeWhere2020WritesZeros) {
    Exec("UPDATE TABEMPRESA SET TIPO = 3 WHERE EMPRESA = 1");
    Exec("UPDATE TABUNIDADE SET CODTCE = '7' WHERE PK_TABUNIDADE = 1");
    Orcamento("1", "2", 1);
    Exec("INSERT INTO PPA_ACOES (DB, CODACAO, EMPRESA, PODER, ORGAO, UNIDADE, TIPO_LANC) "
         "VALUES (1, 1, 1, '01', '001', '01', 'NV')");
    Responsavel(7, "1 - Gestor", "2021-01-01", "2021-12-31");
    const struct {
        bool de2021;
        const char *tipo;
    } casos[] = {{true, "07"}, {false, "00"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipo);
        std::unique_ptr<TDmArqsBase> g;
        if (c.de2021)
            g = Novo2021();
        else
            g = Novo2020Em2021();
        ASSERT_TRUE(Loa(*g, {"ORGAO", "UOC"}));
        EXPECT_EQ(Linhas("ORGAO.TXT").value(0), Reg({"10", "01", "00000000007", QLatin1String(c.tipo), N(1, 6)}));
        EXPECT_EQ(Linhas("UOC2021.txt"),
                  QStringList({Reg({"10", "01", "01", S("GABINETE", 50), QLatin1String(c.tipo), N(1, 6)}),
                               Trailer(56, 2)}));
        std::unique_ptr<TDmArqs_2026> m;
        if (c.de2021)
            m = Novo2021();
        else
            m = Novo2020Em2021();
        ASSERT_TRUE(GeraMensal(*m, {"ORGAO"}, QStringLiteral("05 - MAIO")));
        // after the type, organ, manager's CPF, period and name: 2 + 2 + 11 + 8 + 8 + 50
        EXPECT_EQ(Linhas("ORGAO.TXT").value(0).mid(81, 2), QLatin1String(c.tipo));
    }
}

// The unit an entity of an unmapped type (3) takes its type from is one it uses in any of five ways:
// a budget expense sheet, a plan action (above), a commitment of a former unit on a '3211' sheet, a
// budget revenue sheet or a bank account; an extra-budget sheet, another commitment or a unit of power
// '99' gives none, and the entity stays "00". Unit 01.001.01 (01001) has court type 7.
TEST_F(Loa2021Test, AnEntityOfAnUnmappedTypeTakesTheTypeOfAUnitItUsesInAnyOfFiveWays) {
    Exec("UPDATE TABEMPRESA SET TIPO = 3 WHERE EMPRESA = 1");
    Exec("UPDATE TABUNIDADE SET CODTCE = '7' WHERE PK_TABUNIDADE = 1");
    Orcamento("1", "2", 1);
    Responsavel(7, "1 - Gestor", "2021-01-01", "2021-12-31");
    // the fixture's own sheets, commitments and accounts of the unit stay out of the way
    Exec("DELETE FROM DESDIS WHERE EMPRESA = 1");
    Exec("DELETE FROM RECDIS WHERE EMPRESA = 1");
    Exec("DELETE FROM DESCON WHERE EMPRESA = 1");
    Exec("UPDATE DESPES SET CODLO_ANT = NULL");
    auto despesa = [this](const char *extra, const char *balco) {
        Exec(QStringLiteral("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE, "
                            "BALCO) VALUES (1, 901, 901, 1, '%1', '01', '001', '01', '%2')")
                 .arg(QLatin1String(extra), QLatin1String(balco)));
    };
    auto empenho = [this](const char *balco) {
        // the sheet is an extra-budget one, so only the commitment's former unit can count
        Exec(QStringLiteral("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE, "
                            "BALCO) VALUES (1, 901, 901, 1, 'S', '01', '001', '02', '%1')")
                 .arg(QLatin1String(balco)));
        Exec("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, CODLO_ANT) VALUES (1, 901, 901, 901, '01001')");
    };
    auto receita = [this](const char *extra) {
        Exec(QStringLiteral("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, EMPRESA, EXTRA, PODERREC, ORGAOREC, "
                            "UNIDADEREC) VALUES (1, 901, 901, 1, '%1', '01', '001', '01')")
                 .arg(QLatin1String(extra)));
    };
    auto conta = [this] {
        Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, PODERCC, ORGAOCC, UNIDADECC) "
             "VALUES (1, 901, '901', 1, '01', '001', '01')");
    };
    const struct {
        const char *caso;
        std::function<void()> uso;
        const char *tipo;
    } casos[] = {
        {"no use", [] {}, "00"},
        {"budget expense sheet", [&] { despesa("N", "3319030"); }, "07"},
        {"extra-budget expense sheet", [&] { despesa("S", "3319030"); }, "00"},
        {"commitment of a former unit on a 3211 sheet", [&] { empenho("3211001"); }, "07"},
        {"commitment of a former unit on another sheet", [&] { empenho("3311001"); }, "00"},
        {"budget revenue sheet", [&] { receita("N"); }, "07"},
        {"extra-budget revenue sheet", [&] { receita("S"); }, "00"},
        {"bank account", [&] { conta(); }, "07"},
        {"bank account of a unit of power 99",
         [&] {
             Exec("UPDATE TABUNIDADE SET PODER = '99' WHERE PK_TABUNIDADE = 1");
             Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, PODERCC, ORGAOCC, UNIDADECC) "
                  "VALUES (1, 901, '901', 1, '99', '001', '01')");
         },
         "00"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        for (const char *t : {"DESPES", "DESDIS", "RECDIS", "DESCON"})
            Exec(QStringLiteral("DELETE FROM %1 WHERE PK_%1 = 901").arg(QLatin1String(t)));
        Exec("UPDATE TABUNIDADE SET PODER = '01' WHERE PK_TABUNIDADE = 1");
        c.uso();
        auto g = Novo2021();
        ASSERT_TRUE(Loa(*g, {"ORGAO"}));
        EXPECT_EQ(Linhas("ORGAO.TXT").value(0), Reg({"10", "01", "00000000007", QLatin1String(c.tipo), N(1, 6)}));
    }
}

// ISI of 2021, as of 2020, opens the client record before its file: the query only sizes the screen's
// bar of the file's records to the record's one row (no column of it reaches the file).
TEST_F(Loa2021Test, IsiOfBothYearsSizesItsRecordBarByTheClientRecordBeforeItsFile) {
    const struct {
        const char *ano;
        std::function<std::unique_ptr<TDmArqsBase>()> novo;
    } casos[] = {{"2021", [this] { return std::unique_ptr<TDmArqsBase>(Novo2021()); }},
                 {"2020", [this] { return std::unique_ptr<TDmArqsBase>(Novo2020Em2021()); }}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ano);
        auto g = c.novo();
        ASSERT_TRUE(Loa(*g, {"IDE", "ISI"}));
        EXPECT_EQ(ChamadasAntesDoArquivo("ISI2021.txt"), QStringList{"DefinirTotalRegistros(1)"});
        EXPECT_EQ(Linhas("ISI2021.txt").size(), 2);
    }
}

// The budget law's number in LOC is the law and its year's two digits as they stand, of which the
// record keeps the digits; a law written with other characters than digits is no case of its own: in
// 2021, as in 2020, the file logs nothing but its six parameter checks.
TEST_F(Loa2021Test, LocKeepsTheDigitsOfTheBudgetLawWithoutAWarningOfItsOwn) {
    const struct {
        const char *lei, *numero;
    } casos[] = {{"15", "001519"}, {"15/A", "001519"}, {"L-7", "000719"}, {"", "000019"}};
    const struct {
        const char *ano;
        std::function<std::unique_ptr<TDmArqsBase>()> novo;
    } geradores[] = {{"2021", [this] { return std::unique_ptr<TDmArqsBase>(Novo2021()); }},
                     {"2020", [this] { return std::unique_ptr<TDmArqsBase>(Novo2020Em2021()); }}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.lei);
        Exec("DELETE FROM PARAMORC");
        Insere("PARAMORC",
               {{"DB", 1},
                {"LEI", c.lei},
                {"ANO", "2021"},
                {"DTLEI", QDate(2019, 12, 18)},
                {"TIPOPUB_LOA", "1"},
                {"LOCAL_PUBLICACAO", "DIARIO OFICIAL"},
                {"DTPUBLICACAO", QDate(2019, 12, 19)}},
               {}, {{"PERCE", "20.00"}, {"PERCOPCREDARO", "8.00"}, {"PERCOPCREDINT", "10.50"}});
        for (const auto &ger : geradores) {
            SCOPED_TRACE(ger.ano);
            auto g = ger.novo();
            ASSERT_TRUE(Loa(*g, {"LOC"}));
            EXPECT_EQ(Linhas("LOC2021.txt").value(0), Reg({"10", QLatin1String(c.numero), "18122019", "020,00",
                                                           "008,00", "010,50", Brancos(278), N(1, 6)}));
            EXPECT_TRUE(Log(*g).filter("LOC2021.txt").isEmpty()) << Log(*g).join('\n').toStdString();
        }
    }
}

TEST_F(Loa2021Test, AListWritesItsFilesInItsOrderAndThePlaceholdersNamedByMunicipalityAndYear) {
    Exec("UPDATE CADCLI SET COD_MUNIC = '1234'");
    auto g = Novo2021();
    ASSERT_TRUE(Loa(*g, {"ISI", "IDE"}));
    QStringList arquivos = QDir(Pasta()).entryList(QDir::Files);
    arquivos.sort();
    EXPECT_EQ(arquivos, QStringList({"IDE.TXT", "ISI2021.txt", "LDO123421.doc", "LOA123421.doc", "PPA123421.doc"}));
    EXPECT_EQ(QFileInfo(Pasta() + "PPA123421.doc").size(), 0);
}

} // namespace
