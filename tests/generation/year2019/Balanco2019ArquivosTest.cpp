// The 2019 rules of the revenue, expense and fixed-asset files against 2020's on the same rows, byte for
// byte where the records are worked out by hand: REC's "9" codes outside the deductions table, DES's
// negative transpositions and its three zero amounts, AFD's missing check digit, APB's own-account
// assets and their write-offs, PFD's checks naming the account and its entries on a sheet of the record's
// type alone, PFR's carried-over commitment of an unregistered unit, and AFR and PFD finding the sources
// of a title with an apostrophe.
#include "generation/year2018/DmArqs_2018.h"
#include "generation/year2019/Balanco2019Fixture.h"

#include <tuple>

namespace {

class Balanco2019ArquivosTest : public Balanco2019TestBase {
protected:
    using TNovo = std::function<std::unique_ptr<TDmArqs_2026>()>;
    // The 2019 generator and the 2020 rules on the 2019 rows, each with its name.
    std::vector<std::pair<const char *, TNovo>> Geradores() {
        return {{"2019", [this] { return std::unique_ptr<TDmArqs_2026>(Novo2019()); }},
                {"2020", [this] { return std::unique_ptr<TDmArqs_2026>(Novo2020Em2019()); }}};
    }
    // Debits of entity 1 in March on the expense allocation 7 of the extra-budget sheet 7: account, source
    // code (group 1, binding group 100) and value of each.
    void DebitosNaFichaExtra(std::initializer_list<std::tuple<const char *, const char *, const char *>> debitos) {
        Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA) VALUES (1, 7, 1, 7)");
        Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (1, 7, 7, 1, 'S', 7)");
        int pk = 9300;
        for (const auto &[balco, fonte, valor] : debitos)
            Exec(QStringLiteral("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI, "
                                "FICHA_DES, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, %1, 1, 5, '2019-03-01', "
                                "'%2', %3, 0, 7, '1', '%4', '100')")
                     .arg(++pk)
                     .arg(QLatin1String(balco), QLatin1String(valor), QLatin1String(fonte)));
    }
};

// ---- DES

TEST_F(Balanco2019ArquivosTest, DesNegativeTranspositionsStayTranspositionsAndSourcesAuthoriseEveryChange) {
    DuasAcoes();
    // on the activity 2001 (budget 200,00): an ordinary reduction of 5,00 and two transpositions
    const struct {
        int nlanc, ie;
        const char *valor;
    } alteracoes[] = {{1, 1, "-5.00"}, {2, 8, "-30.00"}, {3, 9, "10.00"}};
    for (const auto &a : alteracoes)
        Exec(QStringLiteral("INSERT INTO DESALD (DB, NLANC, FICHA, FK_DESDIS, DTLAN, VALOR, IE) VALUES (1, %1, 2, "
                            "2, '2019-04-01', %2, %3)")
                 .arg(a.nlanc)
                 .arg(QLatin1String(a.valor))
                 .arg(a.ie));
    const QString z = V("0,00");
    // generator, reduction, transposition, authorised budget of the source: 2019 keeps the -30,00 among
    // the transpositions; both authorise the source with every change
    const struct {
        const char *ano;
        QString reducao, transposicao, autorizadoFonte;
    } casos[] = {{"2019", V("5,00"), QStringLiteral("-000000020,00"), V("175,00")},
                 {"2020", V("35,00"), V("10,00"), V("175,00")}};
    const auto geradores = Geradores();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(casos[i].ano);
        auto g = geradores[i].second();
        ASSERT_TRUE(Roda(*g, {"DES"}));
        const QString acao = Reg({"0001", "01", "01", "04", "122", "2", "001"});
        const QString orcamento = Reg({V("200,00"), z, casos[i].reducao, z, z, z, z, z, z, casos[i].transposicao,
                                       V("175,00")});
        const QStringList l = Linhas("DES2019.txt");
        ASSERT_EQ(l.size(), 9);
        EXPECT_EQ(l[4], Reg({"10", acao, S("MANUTENCAO", 200), orcamento, Brancos(39), "000005"}));
        // "11": the execution, then the three zero amounts and 155 blanks
        EXPECT_EQ(l[5], Reg({"11", acao, "339030", orcamento, V("70,00"), z, z, "0000000000,00", "0000000000,00",
                             "0000000000,00", Brancos(155), "000006"}));
        // "12": the same amounts after the element and the source
        EXPECT_EQ(l[6].mid(28 + 2 * 13, 13), casos[i].reducao);
        EXPECT_EQ(l[6].mid(28 + 9 * 13, 13), casos[i].transposicao);
        EXPECT_EQ(l[6].mid(28 + 10 * 13, 13), casos[i].autorizadoFonte);
        ConfereLarguras("DES2019.txt", 407);
    }
}

// An action whose allocation is extra-budgetary still has its record "10", with its budget, but no
// element, source or detail below it; the budgetary action keeps its four records.
TEST_F(Balanco2019ArquivosTest, DesWritesTheActionOfAnExtraBudgetaryAllocationAlone) {
    DuasAcoes();
    Exec("UPDATE DESDIS SET EXTRA = 'S' WHERE PK_DESDIS = 1");
    auto g = Novo2019();
    ASSERT_TRUE(Roda(*g, {"DES"}));
    const QStringList l = Linhas("DES2019.txt");
    QStringList tipos;
    for (const QString &r : l)
        tipos << r.left(2) + (r.startsWith(u"99") ? QString() : r.mid(15, 1) + r.mid(16, 3));
    EXPECT_EQ(tipos, QStringList({"101001", "102001", "112001", "122001", "132001", "99"}))
        << l.join(u'\n').toStdString();
    EXPECT_EQ(l.value(0).mid(219, 13), V("100,00"));
}

// ---- REC

// An item's text is the name (NOMRE) of its origin code's row, not its other name (NOMREC). 2018's REC is
// 2019's.
TEST_F(Balanco2019ArquivosTest, RecWritesTheNineCodesOutsideTheDeductionsAsRevenuesWithTheirSignsInverted) {
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC, CODRE_ORIGEM) VALUES (1, '11125001', "
         "'IMPOSTO PREDIAL URBANO', 'IPTU', '11125001')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, CODRE_ORIGEM) VALUES (1, '17180121', 'FPM', '17180121')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, CODRE_ORIGEM) VALUES (1, '9511', 'DEDUCAO', '9511')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC, CODRE_ORIGEM) VALUES (1, '91118011', "
         "'RESTITUICAO DO IPTU', 'RESTITUICAO IPTU', '91118011')");
    const struct {
        int ficha;
        const char *codre, *previsto;
    } receitas[] = {{10, "11125001", "1000.00"}, {20, "9511", "0"}, {30, "91118011", "40.00"}};
    for (const auto &r : receitas)
        Exec(QStringLiteral("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONGRUPO, "
                            "FONCODIGO, VINGRUPO) VALUES (1, %1, %1, '%2', 1, 'N', %3, '1', '00', '100')")
                 .arg(r.ficha)
                 .arg(QLatin1String(r.codre), QLatin1String(r.previsto)));
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, 1, 10, '2019-03-10', 300.00)");
    // the deduction of the "95" code from the deductions table, and a restitution of 25,00 on its own code
    Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR, COD_TCE, NOMRE_TCE) VALUES (1, 10, "
         "'17180121', '9511', 100.00, '91718.01.2.1', 'NOME GUARDADO')");
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, FICHADEDUZ, DTLAN, VAREC) VALUES (1, 2, 20, 10, '2019-02-10', "
         "-80.00)");
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, 3, 30, '2019-05-10', 25.00)");
    const QString iptu =
        Reg({"10", "01", "011125001", S("IMPOSTO PREDIAL URBANO", 100), V("1000,00"), V("1000,00"), V("300,00")});
    const QString restituicao = Reg({"10", "01", "091118011", S("RESTITUICAO DO IPTU", 100), "-000000040,00",
                                     "-000000040,00", "-000000025,00"});
    const QString deducao =
        Reg({"10", "01", "917180121",
             S("Dedução da Cota-Parte do Fundo de Participação dos Municípios - Cota Mensal - Principal", 100),
             "-000000100,00", "-000000100,00", V("80,00")});
    // (2020's query is its deductions' part followed by its revenues')
    const QStringList esperados[] = {{iptu + "000001", restituicao + "000004", deducao + "000007"},
                                     {deducao + "000001", iptu + "000004"},
                                     {iptu + "000001", restituicao + "000004", deducao + "000007"}};
    // 2018 writes REC as 2019 does
    auto geradores = Geradores();
    geradores.emplace_back("2018", [this] { return std::unique_ptr<TDmArqs_2026>(std::make_unique<TDMArqs_2018>(Contexto2019())); });
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(geradores[i].first);
        auto g = geradores[i].second();
        ASSERT_TRUE(Roda(*g, {"REC"}));
        QStringList registros10;
        for (const QString &l : Linhas("REC2019.txt"))
            if (l.startsWith(QLatin1String("10")))
                registros10 << l;
        EXPECT_EQ(registros10, esperados[i]);
        ConfereLarguras("REC2019.txt", 158);
    }
    // the restitution's source: its amounts inverted, its detail the collected amount
    auto g = Novo2019();
    ASSERT_TRUE(Roda(*g, {"REC"}));
    const QStringList l = Linhas("REC2019.txt");
    ASSERT_EQ(l.size(), 10);
    EXPECT_EQ(l[4], Reg({"11", "01", "091118011", "100", "-000000040,00", "-000000040,00", "-000000025,00",
                         Brancos(97), "000005"}));
    EXPECT_EQ(l[5], Reg({"12", "01", "091118011", "100", "100", "-000000025,00", Brancos(120), "000006"}));
}

// Only the deductions table's rows of a "95" code are deductions by court code: a row of that table
// that deducts from a restitution code ("91...") brings no record of its own court code; the restitution
// stays one revenue with its signs inverted (estimate 40,00, receipt 25,00). 2018 writes REC as 2019 does.
TEST_F(Balanco2019ArquivosTest, RecReadsTheDeductionsTableOnlyForTheNinetyFiveCodes) {
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC, CODRE_ORIGEM) VALUES (1, '11125001', "
         "'IMPOSTO PREDIAL URBANO', 'IPTU', '11125001')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC, CODRE_ORIGEM) VALUES (1, '91118011', "
         "'RESTITUICAO DO IPTU', 'RESTITUICAO IPTU', '91118011')");
    Exec("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONGRUPO, FONCODIGO, VINGRUPO) "
         "VALUES (1, 10, 10, '11125001', 1, 'N', 1000.00, '1', '00', '100')");
    Exec("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONGRUPO, FONCODIGO, VINGRUPO) "
         "VALUES (1, 30, 30, '91118011', 1, 'N', 40.00, '1', '00', '100')");
    Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR, COD_TCE, NOMRE_TCE) VALUES (1, 10, "
         "'11125001', '91118011', 60.00, '91112.50.0.1', 'NOME GUARDADO')");
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, 1, 10, '2019-03-10', 300.00)");
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, FICHADEDUZ, DTLAN, VAREC) VALUES (1, 2, 30, 10, '2019-05-10', "
         "25.00)");
    const QStringList esperados = {
        Reg({"10", "01", "011125001", S("IMPOSTO PREDIAL URBANO", 100), V("1000,00"), V("1000,00"), V("300,00")}) +
            "000001",
        Reg({"10", "01", "091118011", S("RESTITUICAO DO IPTU", 100), "-000000040,00", "-000000040,00",
             "-000000025,00"}) +
            "000004"};
    const std::pair<const char *, TNovo> geradores[] = {
        {"2019", [this] { return std::unique_ptr<TDmArqs_2026>(Novo2019()); }},
        {"2018", [this] { return std::unique_ptr<TDmArqs_2026>(std::make_unique<TDMArqs_2018>(Contexto2019())); }}};
    for (const auto &[ano, novo] : geradores) {
        SCOPED_TRACE(ano);
        auto g = novo();
        ASSERT_TRUE(Roda(*g, {"REC"}));
        QStringList registros10;
        for (const QString &l : Linhas("REC2019.txt"))
            if (l.startsWith(QLatin1String("10")))
                registros10 << l;
        EXPECT_EQ(registros10, esperados);
        ConfereLarguras("REC2019.txt", 158);
    }
}

// The "9" codes outside the deductions table are summed as the revenues are, so their changes and
// receipts are those of every entity of the court organ: entity 3 shares the chosen entity's organ, and
// its restitution of the same item, source and detail (estimate 7,00, change 2,00, receipt 5,00) adds
// its change and its receipt, not its estimate, to the restitution's records, signs inverted; entity 4
// has another organ and adds nothing. 2018 writes REC as 2019 does.
TEST_F(Balanco2019ArquivosTest, RecTakesTheNineCodesMovementsOfEveryEntityOfTheCourtOrganAsItsRevenues) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 3, 'FUNDO', 1, 5)");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 4, 'AUTARQUIA', 9, 5)");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC, CODRE_ORIGEM) VALUES (1, '91118011', "
         "'RESTITUICAO DO IPTU', 'RESTITUICAO IPTU', '91118011')");
    const struct {
        int ficha, empresa;
        const char *previsto, *alteracao, *recebido;
    } restituicoes[] = {
        {30, 1, "40.00", "3.00", "25.00"}, {31, 3, "7.00", "2.00", "5.00"}, {32, 4, "9.00", "4.00", "6.00"}};
    for (const auto &r : restituicoes) {
        Exec(QStringLiteral(
                 "INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONGRUPO, "
                 "FONCODIGO, VINGRUPO) VALUES (1, %1, %1, '91118011', %2, 'N', %3, '1', '00', '100')")
                 .arg(r.ficha)
                 .arg(r.empresa)
                 .arg(QLatin1String(r.previsto)));
        Exec(QStringLiteral(
                 "INSERT INTO RECALP (DB, NLANC, FICHA, DTLAN, VALOR) VALUES (1, %1, %1, '2019-06-30', %2)")
                 .arg(r.ficha)
                 .arg(QLatin1String(r.alteracao)));
        Exec(QStringLiteral(
                 "INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, %1, %1, '2019-05-10', %2)")
                 .arg(r.ficha)
                 .arg(QLatin1String(r.recebido)));
    }
    // estimate 40,00; updated 40,00 + 3,00 + 2,00; collected 25,00 + 5,00
    const QString valores = Reg({"-000000040,00", "-000000045,00", "-000000030,00"});
    const QStringList esperados = {
        Reg({"10", "01", "091118011", S("RESTITUICAO DO IPTU", 100), valores, "000001"}),
        Reg({"11", "01", "091118011", "100", valores, Brancos(97), "000002"}),
        Reg({"12", "01", "091118011", "100", "100", "-000000030,00", Brancos(120), "000003"}),
        Trailer(150, 4)};
    const std::pair<const char *, TNovo> geradores[] = {
        {"2019", [this] { return std::unique_ptr<TDmArqs_2026>(Novo2019()); }},
        {"2018",
         [this] { return std::unique_ptr<TDmArqs_2026>(std::make_unique<TDMArqs_2018>(Contexto2019())); }}};
    for (const auto &[ano, novo] : geradores) {
        SCOPED_TRACE(ano);
        auto g = novo();
        ASSERT_TRUE(Roda(*g, {"REC"}));
        EXPECT_EQ(Linhas("REC2019.txt"), esperados);
    }
}

// A deduction is gathered once in each record that sums it: its "95" code has two allocations of the
// chosen entity (sources 1/00 and 1/01), so the deduction row meets both, yet its estimate of 10,00
// counts once in the heading and once in each source, beside what each allocation collected (8,00 and
// 3,00). 2018 writes REC as 2019 does.
TEST_F(Balanco2019ArquivosTest, RecCountsADeductionsEstimateOnceWhateverTheAllocationsOfItsCode) {
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC, CODRE_ORIGEM) VALUES (1, '11125001', "
         "'IMPOSTO PREDIAL URBANO', 'IPTU', '11125001')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, CODRE_ORIGEM) VALUES (1, '9511', 'DEDUCAO', '9511')");
    const struct {
        int ficha;
        const char *codre, *previsto, *codigo;
    } receitas[] = {{10, "11125001", "1000.00", "00"}, {20, "9511", "0", "00"}, {21, "9511", "0", "01"}};
    for (const auto &r : receitas)
        Exec(QStringLiteral(
                 "INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONGRUPO, "
                 "FONCODIGO, VINGRUPO) VALUES (1, %1, %1, '%2', 1, 'N', %3, '1', '%4', '100')")
                 .arg(r.ficha)
                 .arg(QLatin1String(r.codre), QLatin1String(r.previsto), QLatin1String(r.codigo)));
    Exec(
        "INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR, COD_TCE, NOMRE_TCE) VALUES (1, 10, "
        "'11125001', '9511', 10.00, '91121.01.1.0', 'NOME GUARDADO')");
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, FICHADEDUZ, DTLAN, VAREC) VALUES (1, 2, 20, 10, "
         "'2019-02-10', -8.00)");
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, FICHADEDUZ, DTLAN, VAREC) VALUES (1, 3, 21, 10, "
         "'2019-02-11', -3.00)");
    const QString estimativa = Reg({"-000000010,00", "-000000010,00"});
    const QStringList esperados = {
        Reg({"10", "01", "911210110", S("Dedução de Taxas de Inspeção, Controle e Fiscalização", 100),
             estimativa, V("11,00")}),
        Reg({"11", "01", "911210110", "100", estimativa, V("8,00"), Brancos(97)}),
        Reg({"12", "01", "911210110", "100", "100", V("8,00"), Brancos(120)}),
        Reg({"11", "01", "911210110", "101", estimativa, V("3,00"), Brancos(97)}),
        Reg({"12", "01", "911210110", "101", "100", V("3,00"), Brancos(120)})};
    const std::pair<const char *, TNovo> geradores[] = {
        {"2019", [this] { return std::unique_ptr<TDmArqs_2026>(Novo2019()); }},
        {"2018",
         [this] { return std::unique_ptr<TDmArqs_2026>(std::make_unique<TDMArqs_2018>(Contexto2019())); }}};
    for (const auto &[ano, novo] : geradores) {
        SCOPED_TRACE(ano);
        auto g = novo();
        ASSERT_TRUE(Roda(*g, {"REC"}));
        QStringList deducao;
        for (const QString &l : Linhas("REC2019.txt"))
            if (l.mid(4, 9) == u"911210110")
                deducao << l.chopped(6);
        EXPECT_EQ(deducao, esperados);
    }
}

// A revenue's item is the first 11 characters of its origin code: the origins 11125001101 and 11125001102
// differ in the eleventh and are two items, each with its own source and detail (both written with the
// item's first nine digits, 111250011).
TEST_F(Balanco2019ArquivosTest, RecItemsAreTheFirstElevenCharactersOfTheOriginCode) {
    const struct {
        int ficha;
        const char *codre, *nome, *previsto, *recebido;
    } receitas[] = {{10, "11125001101", "IPTU PREDIAL", "1000.00", "300.00"},
                    {11, "11125001102", "IPTU TERRITORIAL", "400.00", "200.00"}};
    for (const auto &r : receitas) {
        Exec(QStringLiteral("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC, CODRE_ORIGEM) VALUES (1, '%1', '%2', "
                            "'IPTU', '%1')")
                 .arg(QLatin1String(r.codre), QLatin1String(r.nome)));
        Exec(QStringLiteral("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONGRUPO, "
                            "FONCODIGO, VINGRUPO) VALUES (1, %1, %1, '%2', 1, 'N', %3, '1', '00', '100')")
                 .arg(r.ficha)
                 .arg(QLatin1String(r.codre), QLatin1String(r.previsto)));
        Exec(QStringLiteral("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, %1, %1, '2019-03-10', %2)")
                 .arg(r.ficha)
                 .arg(QLatin1String(r.recebido)));
    }
    auto g = Novo2019();
    ASSERT_TRUE(Roda(*g, {"REC"}));
    EXPECT_EQ(Saida("REC2019.txt"),
              Arquivo({Reg({"10", "01", "111250011", S("IPTU PREDIAL", 100), V("1000,00"), V("1000,00"),
                            V("300,00"), "000001"}),
                       Reg({"11", "01", "111250011", "100", V("1000,00"), V("1000,00"), V("300,00"), Brancos(97),
                            "000002"}),
                       Reg({"12", "01", "111250011", "100", "100", V("300,00"), Brancos(120), "000003"}),
                       Reg({"10", "01", "111250011", S("IPTU TERRITORIAL", 100), V("400,00"), V("400,00"),
                            V("200,00"), "000004"}),
                       Reg({"11", "01", "111250011", "100", V("400,00"), V("400,00"), V("200,00"), Brancos(97),
                            "000005"}),
                       Reg({"12", "01", "111250011", "100", "100", V("200,00"), Brancos(120), "000006"}),
                       Trailer(150, 7)}));
}

// A revenue's item and name come from its origin's row of the revenue table: the ITBI, whose origin
// 11189999 is not registered, and the income without origin are left out with what they collected; the
// IPTU alone is written.
TEST_F(Balanco2019ArquivosTest, RecLeavesOutARevenueWhoseOriginIsNotRegistered) {
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC, CODRE_ORIGEM) VALUES (1, '11125001', 'IPTU', 'IPTU', "
         "'11125001')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC, CODRE_ORIGEM) VALUES (1, '11180001', 'ITBI', 'ITBI', "
         "'11189999')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC, CODRE_ORIGEM) VALUES (1, '13210001', 'RENDIMENTOS', "
         "'RENDIMENTOS', NULL)");
    for (const auto &[ficha, codre, previsto, recebido] :
         {std::tuple{10, "11125001", "1000.00", "300.00"}, std::tuple{30, "11180001", "40.00", "25.00"},
          std::tuple{31, "13210001", "10.00", "6.00"}}) {
        Exec(QStringLiteral("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONGRUPO, "
                            "FONCODIGO, VINGRUPO) VALUES (1, %1, %1, '%2', 1, 'N', %3, '1', '00', '100')")
                 .arg(ficha)
                 .arg(QLatin1String(codre), QLatin1String(previsto)));
        Exec(QStringLiteral("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, %1, %1, '2019-05-10', "
                            "%2)")
                 .arg(ficha)
                 .arg(QLatin1String(recebido)));
    }
    auto g = Novo2019();
    ASSERT_TRUE(Roda(*g, {"REC"}));
    EXPECT_EQ(Saida("REC2019.txt"),
              Arquivo({Reg({"10", "01", "011125001", S("IPTU", 100), V("1000,00"), V("1000,00"), V("300,00"),
                            "000001"}),
                       Reg({"11", "01", "011125001", "100", V("1000,00"), V("1000,00"), V("300,00"), Brancos(97),
                            "000002"}),
                       Reg({"12", "01", "011125001", "100", "100", V("300,00"), Brancos(120), "000003"}),
                       Trailer(150, 4)}));
}

// In a balance of two entities of different court organs, each with an allocation of the deduction's code,
// the deduction's estimate stands once in each organ's record: -10,00 under the city hall (which deducted
// 8,00) and -10,00 under the entity of court code 2 (3,00).
TEST_F(Balanco2019ArquivosTest, RecADeductionsEstimateStandsOnceInEachCourtOrgan) {
    Exec("UPDATE TABEMPRESA SET CODAUDESP = 2 WHERE EMPRESA = 2");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC, CODRE_ORIGEM) VALUES (1, '11125001', "
         "'IMPOSTO PREDIAL URBANO', 'IPTU', '11125001')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, CODRE_ORIGEM) VALUES (1, '9511', 'DEDUCAO', '9511')");
    const struct {
        int ficha, empresa;
        const char *codre, *previsto;
    } receitas[] = {{10, 1, "11125001", "1000.00"}, {20, 1, "9511", "0"}, {22, 2, "9511", "0"}};
    for (const auto &r : receitas)
        Exec(QStringLiteral("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONGRUPO, "
                            "FONCODIGO, VINGRUPO) VALUES (1, %1, %1, '%2', %3, 'N', %4, '1', '00', '100')")
                 .arg(r.ficha)
                 .arg(QLatin1String(r.codre))
                 .arg(r.empresa)
                 .arg(QLatin1String(r.previsto)));
    Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR, COD_TCE, NOMRE_TCE) VALUES (1, 10, "
         "'11125001', '9511', 10.00, '91121.01.1.0', 'NOME GUARDADO')");
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, FICHADEDUZ, DTLAN, VAREC) VALUES (1, 2, 20, 10, '2019-02-10', "
         "-8.00)");
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, FICHADEDUZ, DTLAN, VAREC) VALUES (1, 3, 22, 10, '2019-02-11', "
         "-3.00)");
    auto g = Novo2019();
    ASSERT_TRUE(Roda(*g, {"REC"}, QStringLiteral("1, 2")));
    QStringList deducoes;
    for (const QString &l : Linhas("REC2019.txt"))
        if (l.startsWith(u"10") && l.mid(4, 9) == u"911210110")
            deducoes << l.mid(2, 2) + u'|' + l.mid(113, 3 * 13);
    const QString estimativa = QStringLiteral("-000000010,00-000000010,00");
    EXPECT_EQ(deducoes, QStringList({"01|" + estimativa + V("8,00"), "02|" + estimativa + V("3,00")}));
}

// REC writes the headings that collected something, and under them the sources and details that did; a
// deduction of the court's table is described by its exact code, a code outside the table in blanks.
TEST_F(Balanco2019ArquivosTest, RecWritesWhatWasCollectedAndDescribesTheDeductionsByTheirCode) {
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC, CODRE_ORIGEM) VALUES (1, '11125001', "
         "'IMPOSTO PREDIAL URBANO', 'IPTU', '11125001')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC, CODRE_ORIGEM) VALUES (1, '17180121', 'FPM', 'FPM', "
         "'17180121')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, CODRE_ORIGEM) VALUES (1, '9511', 'DEDUCAO', '9511')");
    const struct {
        int ficha;
        const char *codre, *previsto, *codigo;
    } receitas[] = {{10, "11125001", "1000.00", "00"}, {11, "11125001", "200.00", "05"},
                    {20, "9511", "0", "00"},           {40, "17180121", "500.00", "00"}};
    for (const auto &r : receitas)
        Exec(QStringLiteral("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONGRUPO, "
                            "FONCODIGO, VINGRUPO) VALUES (1, %1, %1, '%2', 1, 'N', %3, '1', '%4', '100')")
                 .arg(r.ficha)
                 .arg(QLatin1String(r.codre), QLatin1String(r.previsto), QLatin1String(r.codigo)));
    // 300,00 collected on the first source of the IPTU alone; the FPM collected nothing
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, 1, 10, '2019-03-10', 300.00)");
    // a deduction of the table on the IPTU's first sheet, one outside it on its second, each deducted
    Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR, COD_TCE, NOMRE_TCE) VALUES (1, 10, "
         "'11125001', '9511', 10.00, '91121.01.1.0', 'NOME GUARDADO')");
    Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR, COD_TCE, NOMRE_TCE) VALUES (1, 11, "
         "'11125001', '9511', 5.00, '91999.01.1.0', 'OUTRO NOME')");
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, FICHADEDUZ, DTLAN, VAREC) VALUES (1, 2, 20, 10, '2019-02-10', "
         "-8.00)");
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, FICHADEDUZ, DTLAN, VAREC) VALUES (1, 3, 20, 11, '2019-02-11', "
         "-4.00)");
    auto g = Novo2019();
    ASSERT_TRUE(Roda(*g, {"REC"}));
    QStringList registros;
    for (const QString &l : Linhas("REC2019.txt"))
        registros << l.chopped(6);
    ASSERT_FALSE(registros.isEmpty());
    EXPECT_TRUE(registros.last().startsWith(u"99"));
    registros.removeLast();
    // each heading with what follows it, as a block
    QStringList blocos;
    for (const QString &r : registros) {
        if (r.startsWith(u"10"))
            blocos << r;
        else
            blocos.last() += u'|' + r;
    }
    blocos.sort();
    EXPECT_EQ(blocos,
              QStringList(
                  {Reg({"10", "01", "011125001", S("IMPOSTO PREDIAL URBANO", 100), V("1200,00"), V("1200,00"),
                        V("300,00")}) +
                       u'|' + Reg({"11", "01", "011125001", "100", V("1000,00"), V("1000,00"), V("300,00"), Brancos(97)}) +
                       u'|' + Reg({"12", "01", "011125001", "100", "100", V("300,00"), Brancos(120)}),
                   // the deductions under the source of the deduction heading's sheet (1/00, detail 100)
                   Reg({"10", "01", "911210110", S("Dedução de Taxas de Inspeção, Controle e Fiscalização", 100),
                        "-000000010,00", "-000000010,00", V("8,00")}) +
                       u'|' + Reg({"11", "01", "911210110", "100", "-000000010,00", "-000000010,00", V("8,00"),
                                   Brancos(97)}) +
                       u'|' + Reg({"12", "01", "911210110", "100", "100", V("8,00"), Brancos(120)}),
                   Reg({"10", "01", "919990110", Brancos(100), "-000000005,00", "-000000005,00", V("4,00")}) +
                       u'|' + Reg({"11", "01", "919990110", "100", "-000000005,00", "-000000005,00", V("4,00"),
                                   Brancos(97)}) +
                       u'|' + Reg({"12", "01", "919990110", "100", "100", V("4,00"), Brancos(120)})}))
        << registros.join(u'\n').toStdString();
}

// The budget changes and the receipts of the revenue, and those of a deduction, count only when dated in
// the exercise: those of 2018 in the 2019 database change nothing.
TEST_F(Balanco2019ArquivosTest, RecTakesTheChangesAndReceiptsOfTheExerciseAlone) {
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC, CODRE_ORIGEM) VALUES (1, '11125001', "
         "'IMPOSTO PREDIAL URBANO', 'IPTU', '11125001')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, CODRE_ORIGEM) VALUES (1, '9511', 'DEDUCAO', '9511')");
    for (const auto &[ficha, codre, previsto] : {std::tuple{10, "11125001", "1000.00"}, std::tuple{20, "9511", "0"}})
        Exec(QStringLiteral("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONGRUPO, "
                            "FONCODIGO, VINGRUPO) VALUES (1, %1, %1, '%2', 1, 'N', %3, '1', '00', '100')")
                 .arg(ficha)
                 .arg(QLatin1String(codre), QLatin1String(previsto)));
    Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR, COD_TCE) VALUES (1, 10, '11125001', "
         "'9511', 100.00, '91121.01.1.0')");
    // (ficha, deducted sheet, date, value) of the changes and of the receipts
    const struct {
        int ficha;
        const char *deduz, *data, *valor;
    } alteracoes[] = {{10, "NULL", "2019-06-30", "200.00"}, {10, "NULL", "2018-12-20", "70.00"},
                      {20, "10", "2019-06-30", "-10.00"}, {20, "10", "2018-12-20", "-5.00"}},
      recebimentos[] = {{10, "NULL", "2019-03-10", "300.00"}, {10, "NULL", "2018-12-20", "50.00"},
                        {20, "10", "2019-03-10", "-8.00"}, {20, "10", "2018-12-20", "-4.00"}};
    int n = 0;
    for (const auto &a : alteracoes)
        Exec(QStringLiteral("INSERT INTO RECALP (DB, NLANC, FICHA, FICHA_DEDUZ, DTLAN, VALOR) VALUES (1, %1, %2, %3, "
                            "'%4', %5)")
                 .arg(++n)
                 .arg(a.ficha)
                 .arg(QLatin1String(a.deduz), QLatin1String(a.data), QLatin1String(a.valor)));
    for (const auto &r : recebimentos)
        Exec(QStringLiteral("INSERT INTO RECEIT (DB, NLANC, FICHA, FICHADEDUZ, DTLAN, VAREC) VALUES (1, %1, %2, %3, "
                            "'%4', %5)")
                 .arg(++n)
                 .arg(r.ficha)
                 .arg(QLatin1String(r.deduz), QLatin1String(r.data), QLatin1String(r.valor)));
    auto g = Novo2019();
    ASSERT_TRUE(Roda(*g, {"REC"}));
    QStringList registros10;
    for (const QString &l : Linhas("REC2019.txt"))
        if (l.startsWith(u"10"))
            registros10 << l.left(13) + l.mid(113, 39);
    registros10.sort();
    // the revenue: 1000 + 200 updated, 300 collected; the deduction: -100 - 10 updated, 8 collected
    EXPECT_EQ(registros10,
              QStringList({Reg({"10", "01", "011125001", V("1000,00"), V("1200,00"), V("300,00")}),
                           Reg({"10", "01", "911210110", "-000000100,00", "-000000110,00", V("8,00")})}));
}

// ---- AFD

TEST_F(Balanco2019ArquivosTest, AfdWritesAMissingCheckDigitAsADash) {
    Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, CODLOCC, BANCO, AGENCIA_XML, CONTA_XML) VALUES (1, 1, "
         "'1', 1, '01001', '001', '0012', '12345')");
    Exec("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, CONTA, CONTAD, BALCO_TCE, FONGRUPO, "
         "FONCODIGO, VINGRUPO, SALDOINICIAL) VALUES (1, 1, 1, '1', 1, '111120100', '1', '5', '100', 100.00)");
    const QString z = V("0,00"), valores = Reg({V("100,00"), z, z, z});
    // generator, check digit
    const std::pair<const char *, const char *> casos[] = {{"2019", "-"}, {"2020", "-"}};
    const auto geradores = Geradores();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(casos[i].first);
        auto g = geradores[i].second();
        ASSERT_TRUE(Roda(*g, {"AFD"}));
        const QString conta = Reg({"01", "001", "000012", "000000012345", QLatin1String(casos[i].second), "01"});
        EXPECT_EQ(Saida("AFD2019.txt"),
                  Arquivo({Reg({"10", conta, valores, Brancos(26), "000001"}),
                           Reg({"11", conta, "105100", valores, Brancos(20), "000002"}), Trailer(104, 3)}));
    }
}

// The cash journal of a detail: a movement of 1 January counts in the closing balance alone; a negative
// credit is an outflow and a negative debit an inflow; a movement whose document holds DESCON or whose
// history holds RECEITA DESC (in any letter case) counts nowhere; an undated one neither.
TEST_F(Balanco2019ArquivosTest, AfdCountsTheCashJournalByItsDateDocumentAndHistory) {
    Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, CODLOCC, BANCO, AGENCIA_XML, CONTA_XML, "
         "DV_CONTA_XML) VALUES (1, 1, '1', 1, '01001', '001', '0012', '12345', '6')");
    Exec("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, CONTA, CONTAD, BALCO_TCE, FONGRUPO, "
         "FONCODIGO, VINGRUPO, SALDOINICIAL) VALUES (1, 1, 1, '1', 1, '111115099', '1', '5', '100', 10.00)");
    const struct {
        const char *data, *credito, *debito, *cheque, *historico;
    } movimentos[] = {{"'2019-01-01'", "40.00", "0", nullptr, nullptr},
                      {"'2019-03-05'", "100.00", "0", "CH 12", "RECEITA"},
                      {"'2019-03-05'", "-30.00", "0", nullptr, nullptr},
                      {"'2019-03-06'", "0", "-20.00", nullptr, nullptr},
                      {"'2019-03-07'", "0", "15.00", nullptr, nullptr},
                      {"'2019-03-08'", "500.00", "0", "DOC DESCON 5", nullptr},
                      {"'2019-03-09'", "70.00", "0", nullptr, "Receita desconto FPM"},
                      {"NULL", "90.00", "0", nullptr, nullptr}};
    int reg = 0;
    auto texto = [](const char *t) { return t ? QStringLiteral("'%1'").arg(QLatin1String(t)) : QStringLiteral("NULL"); };
    for (const auto &m : movimentos)
        Exec(QStringLiteral("INSERT INTO ORDCAI (DB, REG, FK_DESCON_DETALHE, CONTA, CONTAD, DTLAN, CREDI, DEBIT, "
                            "CHEQN, NOME) VALUES (1, %1, 1, '1', 1, %2, %3, %4, %5, %6)")
                 .arg(++reg)
                 .arg(QLatin1String(m.data), QLatin1String(m.credito), QLatin1String(m.debito), texto(m.cheque),
                      texto(m.historico)));
    auto g = Novo2019();
    ASSERT_TRUE(Roda(*g, {"AFD"}));
    // in 100 + 20, out 30 + 15; closing 40 + 100 - 30 + 20 - 15; an ordinary bank account of 1111150: 02
    const QString conta = Reg({"01", "001", "000012", "000000012345", "6", "02"});
    const QString valores = Reg({V("10,00"), V("120,00"), V("45,00"), V("115,00")});
    EXPECT_EQ(Saida("AFD2019.txt"),
              Arquivo({Reg({"10", conta, valores, Brancos(26), "000001"}),
                       Reg({"11", conta, "105100", valores, Brancos(20), "000002"}), Trailer(104, 3)}));
}

// An account closed on or before 1 January of the exercise is left out; one closed after it is written.
TEST_F(Balanco2019ArquivosTest, AfdLeavesOutTheAccountsClosedByTheFirstDayOfTheExercise) {
    const struct {
        int pk;
        const char *encerramento;
        bool escrita;
    } casos[] = {{1, "'2018-12-31'", false}, {2, "'2019-01-01'", false}, {3, "'2019-01-02'", true}, {4, "NULL", true}};
    for (const auto &c : casos) {
        Exec(QStringLiteral("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, CODLOCC, BANCO, AGENCIA_XML, "
                            "CONTA_XML, DV_CONTA_XML, DATA_ENCERRA) VALUES (1, %1, '%1', 1, '01001', '001', '0012', "
                            "'1234%1', '6', %2)")
                 .arg(c.pk)
                 .arg(QLatin1String(c.encerramento)));
        Exec(QStringLiteral("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, CONTA, CONTAD, BALCO_TCE, "
                            "FONGRUPO, FONCODIGO, VINGRUPO, SALDOINICIAL) VALUES (1, %1, %1, '%1', 1, '111120100', "
                            "'1', '5', '100', 10.00)")
                 .arg(c.pk));
    }
    auto g = Novo2019();
    ASSERT_TRUE(Roda(*g, {"AFD"}));
    QStringList contas, esperadas;
    for (const QString &l : Linhas("AFD2019.txt"))
        if (l.startsWith(u"10"))
            contas << l.mid(13, 12);
    for (const auto &c : casos)
        if (c.escrita)
            esperadas << QStringLiteral("1234%1").arg(c.pk).rightJustified(12, u'0');
    contas.sort();
    EXPECT_EQ(contas, esperadas);
}

// The placeholder bank codes of the court accounts: 114110901 is one of the listed codes (888, tested
// before the 114 prefix), 1141110... one of the 114 group (777); the account number is the court account.
TEST_F(Balanco2019ArquivosTest, AfdWritesThePlaceholderBankCodesOfTheCourtAccounts) {
    const struct {
        const char *balco;
        QString conta;
    } casos[] = {{"114110901", Reg({"01", "888", "008888", "000114110901", "8", "04"})},
                 {"114111001", Reg({"01", "777", "007777", "000114111001", "7", "05"})}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.balco);
        for (const char *t : {"ORDCAI", "DESCON_DETALHE", "DESCON"})
            Exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, CODLOCC, BANCO, AGENCIA_XML, CONTA_XML, "
             "DV_CONTA_XML) VALUES (1, 1, '1', 1, '01001', '001', '0012', '12345', '6')");
        Exec(QStringLiteral("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, CONTA, CONTAD, "
                            "BALCO_TCE, FONGRUPO, FONCODIGO, VINGRUPO, SALDOINICIAL) VALUES (1, 1, 1, '1', 1, "
                            "'%1', '1', '5', '100', 10.00)")
                 .arg(QLatin1String(c.balco)));
        auto g = Novo2019();
        ASSERT_TRUE(Roda(*g, {"AFD"}));
        const QString z = V("0,00"), valores = Reg({V("10,00"), z, z, z});
        EXPECT_EQ(Saida("AFD2019.txt"),
                  Arquivo({Reg({"10", c.conta, valores, Brancos(26), "000001"}),
                           Reg({"11", c.conta, "105100", valores, Brancos(20), "000002"}), Trailer(104, 3)}));
    }
}

// The investment details keep their chart code as account number whatever court detail (DETALHE_TCE)
// they hold (987654 on both): 114110901, one of the five exact codes (888, type 04), and 114110999, of the
// 114 group otherwise (777, typed 02 by its prefix 1141109).
TEST_F(Balanco2019ArquivosTest, AfdNumbersAnInvestmentDetailByItsChartCodeWhateverItsCourtDetail) {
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
    auto g = Novo2019();
    ASSERT_TRUE(Roda(*g, {"AFD"}));
    QStringList contas; // unit to account type of each "10"
    for (const QString &l : Linhas("AFD2019.txt"))
        if (l.startsWith(u"10"))
            contas << l.mid(2, 26);
    contas.sort();
    EXPECT_EQ(contas, QStringList({Reg({"01", "777", "007777", "000114110999", "7", "02"}),
                                   Reg({"01", "888", "008888", "000114110901", "8", "04"})}));
}

// One court account in two units of the organ: a record "10" per unit, each followed by the sources of its
// own unit alone (were both units' sources written under each, every source would be told twice).
TEST_F(Balanco2019ArquivosTest, AfdFollowsEachUnitsRecordWithItsOwnSourcesOnly) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) VALUES "
         "(98, 1, '01', '001', '02', '01002', 'SAUDE', 2)");
    // account, unit, source code, opening balance
    const struct {
        int pk;
        const char *unidade, *fonte, *saldo;
    } contas[] = {{1, "01001", "5", "100.00"}, {2, "01002", "7", "50.00"}};
    for (const auto &c : contas) {
        Exec(QStringLiteral("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, CODLOCC, BANCO, AGENCIA_XML, "
                            "CONTA_XML, DV_CONTA_XML) VALUES (1, %1, '%1', 1, '%2', '001', '0012', '12345', '6')")
                 .arg(c.pk)
                 .arg(QLatin1String(c.unidade)));
        Exec(QStringLiteral("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, CONTA, CONTAD, BALCO_TCE, "
                            "FONGRUPO, FONCODIGO, VINGRUPO, SALDOINICIAL) VALUES (1, %1, %1, '%1', 1, '111120100', "
                            "'1', '%2', '100', %3)")
                 .arg(c.pk)
                 .arg(QLatin1String(c.fonte), QLatin1String(c.saldo)));
    }
    const QString z = V("0,00"), conta = Reg({"01", "001", "000012", "000000012345", "6", "01"});
    auto g = Novo2019();
    ASSERT_TRUE(Roda(*g, {"AFD"}));
    EXPECT_EQ(Saida("AFD2019.txt"),
              Arquivo({Reg({"10", conta, V("100,00"), z, z, z, Brancos(26), "000001"}),
                       Reg({"11", conta, "105100", V("100,00"), z, z, z, Brancos(20), "000002"}),
                       Reg({"10", conta, V("50,00"), z, z, z, Brancos(26), "000003"}),
                       Reg({"11", conta, "107100", V("50,00"), z, z, z, Brancos(20), "000004"}), Trailer(104, 5)}));
}

// A bank account whose unit (CODLOCC) is not registered is left out with its sources and movements in
// 2019, as in 2020.
TEST_F(Balanco2019ArquivosTest, AfdLeavesOutABankAccountWhoseUnitIsNotRegistered) {
    Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, CODLOCC, BANCO, AGENCIA_XML, CONTA_XML, DV_CONTA_XML) "
         "VALUES (1, 1, '1', 1, '01001', '001', '0012', '12345', '6')");
    Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, CODLOCC, BANCO, AGENCIA_XML, CONTA_XML, DV_CONTA_XML) "
         "VALUES (1, 2, '2', 1, '99999', '104', '0034', '777', '1')");
    for (int k : {1, 2})
        Exec(QStringLiteral("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, CONTA, CONTAD, BALCO_TCE, "
                            "FONGRUPO, FONCODIGO, VINGRUPO, SALDOINICIAL) VALUES (1, %1, %1, '%1', 1, '111120100', "
                            "'1', '0', '100', %2)")
                 .arg(k)
                 .arg(k * 100));
    Exec("INSERT INTO ORDCAI (DB, REG, FK_DESCON_DETALHE, CONTA, CONTAD, DTLAN, CREDI, DEBIT) VALUES "
         "(1, 1, 2, '2', 1, '2019-03-10', 50.00, 0)");
    const QString z = V("0,00");
    const QString primeira = Reg({"01", "001", "000012", "000000012345", "6", "01"});
    const QString primeiraValores = Reg({V("100,00"), z, z, z});
    const QStringList registros2019 = {Reg({"10", primeira, primeiraValores, Brancos(26), "000001"}),
                                       Reg({"11", primeira, "100100", primeiraValores, Brancos(20), "000002"}),
                                       Trailer(104, 3)};
    auto g = Novo2019();
    ASSERT_TRUE(Roda(*g, {"AFD"}));
    EXPECT_EQ(Saida("AFD2019.txt"), Arquivo(registros2019));

    auto g2020 = Novo2020Em2019();
    ASSERT_TRUE(Roda(*g2020, {"AFD"}));
    const QStringList l = Linhas("AFD2019.txt");
    EXPECT_EQ(l.size(), 3) << "2020 leaves the account without a unit out as well";
}

// An ordinary bank account registered without agency and account number writes zeros in both fields.
TEST_F(Balanco2019ArquivosTest, AfdWritesZerosForAMissingAgencyAndAccountNumber) {
    Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, CODLOCC, BANCO, DV_CONTA_XML) VALUES (1, 1, '1', 1, "
         "'01001', '001', '6')");
    Exec("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, CONTA, CONTAD, BALCO_TCE, FONGRUPO, "
         "FONCODIGO, VINGRUPO, SALDOINICIAL) VALUES (1, 1, 1, '1', 1, '111120100', '1', '5', '100', 100.00)");
    auto g = Novo2019();
    ASSERT_TRUE(Roda(*g, {"AFD"}));
    const QString z = V("0,00"), valores = Reg({V("100,00"), z, z, z});
    const QString conta = Reg({"01", "001", "000000", "000000000000", "6", "01"});
    EXPECT_EQ(Saida("AFD2019.txt"),
              Arquivo({Reg({"10", conta, valores, Brancos(26), "000001"}),
                       Reg({"11", conta, "105100", valores, Brancos(20), "000002"}), Trailer(104, 3)}));
}

// ---- APB

TEST_F(Balanco2019ArquivosTest, ApbTakesEachAssetOnItsOwnAccountAndWritesSalesOffAtBookValue) {
    // an industrial machine of the exercise, revalued down by 50,00
    Bem(901, 1, "123210101", "2019-02-01", "1000.00", "TORNO");
    Mov(901, "123210101", "R", "-50.00", "2019-06-01");
    // a desk of 2018 sold in the exercise for 150,00 (book value 400,00)
    Bem(902, 1, "123110101", "2018-03-01", "400.00", "MESA");
    Mov(902, "123110101", "B", "-400.00", "2019-08-01", "S");
    Exec("UPDATE PT_MOVBEM SET VALOR_VENDA_MOV = 150 WHERE CODIGO_PAT_MOV = 902 AND TIPO_MOV = 'B'");
    // an asset with no movement at all, on its own account
    Exec("INSERT INTO PT_CADPAT (DB, CODIGO_PAT, EMPRESA_PAT, CODIGO_CPL_PAT, CODIGO_SET_PAT, DATAE_PAT, "
         "DT_CONTABIL, VALAQU_PAT, ORIG_PAT, DISCR_PAT) VALUES (1, 903, 1, '123110505', 1, '2019-09-01', "
         "'2019-09-01', 80.00, 'D', 'VEICULO DOADO')");
    auto g = Novo2019();
    ASSERT_TRUE(Roda(*g, {"APB"}));
    const QString z = V("0,00");
    auto bem = [](const char *tipo, const char *movel, const char *combustivel, const char *descricao,
                  const char *codigo, const char *exercicio) {
        return Reg({"10", "01", "01", exercicio, tipo, movel, combustivel, S(descricao, 200), S(codigo, 10),
                    "00000001"});
    };
    // the distinct rows in the order of their columns, the acquisition year before the kind of asset:
    // the desk of 2018 ("05"), then of 2019 the vehicle (movable "01", no vehicle row: fuel "04") and
    // the machine of type "03"
    EXPECT_EQ(Saida("APB2019.txt"),
              Arquivo({Reg({bem("01", "05", "00", "MESA", "902", "2018"), V("400,00"), "000902", "2018", z, z, z,
                            V("400,00"), z, z, z, "0000000001"}),
                       Reg({bem("01", "01", "04", "VEICULO DOADO", "903", "2019"), z, "000903", "2019", z,
                            V("80,00"), z, z, z, z, z, "0000000002"}),
                       Reg({bem("03", "00", "00", "TORNO", "901", "2019"), z, "000901", "2019", V("1000,00"), z,
                            V("50,00"), z, z, z, V("950,00"), "0000000003"}),
                       "99" + Brancos(346) + "0000000004"}));
    EXPECT_EQ(Log(*g), QStringList());
}

// An asset is written only when its sector, the sector's patrimonial unit and the budget unit that the
// patrimonial unit names all exist: 902's sector is not registered, 903's patrimonial unit names a power,
// organ and unit of no budget unit (filled in, so no finding either); 901 alone is written.
TEST_F(Balanco2019ArquivosTest, ApbLeavesOutAnAssetWithoutSectorOrWhosePatrimonialUnitNamesNoBudgetUnit) {
    Bem(901, 1, "123110101", "2019-02-01", "100.00", "MESA");
    Bem(902, 1, "123110101", "2019-02-01", "200.00", "CADEIRA");
    Exec("UPDATE PT_CADPAT SET CODIGO_SET_PAT = 9 WHERE CODIGO_PAT = 902");
    Bem(903, 1, "123110101", "2019-02-01", "300.00", "ARMARIO");
    Exec("INSERT INTO PT_CADPATD (DB, CODIGO_DES, NAUNI_DES, EMPRESA_DES, PODER_DES, ORGAO_DES, UNIDADE_DES) "
         "VALUES (1, 3, 'DEPOSITO', 1, '09', '009', '09')");
    Exec("INSERT INTO PT_CADPATS (DB, CODIGO_SET, CODIGO_DES_SET, EMPRESA_SET) VALUES (1, 3, 3, 1)");
    Exec("UPDATE PT_CADPAT SET CODIGO_SET_PAT = 3 WHERE CODIGO_PAT = 903");
    auto g = Novo2019();
    ASSERT_TRUE(Roda(*g, {"APB"}));
    QStringList bens;
    for (const QString &l : Linhas("APB2019.txt"))
        if (l.startsWith(u"10"))
            bens << l.mid(216, 10).trimmed();
    EXPECT_EQ(bens, QStringList({"901"}));
    EXPECT_EQ(Log(*g), QStringList());
}

// An asset's organ and unit are those of its sector's entity: the city hall's asset 901 kept in a sector
// of the council (organ 2, unit 1) is the council's.
TEST_F(Balanco2019ArquivosTest, ApbTakesAnAssetsOrganAndUnitFromItsSectorsEntity) {
    Bem(901, 1, "123110101", "2019-02-01", "100.00", "MESA");
    Exec("INSERT INTO PT_CADPATS (DB, CODIGO_SET, CODIGO_DES_SET, EMPRESA_SET) VALUES (1, 4, 1, 2)");
    Exec("UPDATE PT_CADPAT SET CODIGO_SET_PAT = 4 WHERE CODIGO_PAT = 901");
    auto g = Novo2019();
    ASSERT_TRUE(Roda(*g, {"APB"}));
    const QStringList l = Linhas("APB2019.txt");
    ASSERT_EQ(l.size(), 2) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[0].left(6) + u' ' + l[0].mid(216, 10).trimmed(), "100201 901");
}

// ---- AFR and PFD

TEST_F(Balanco2019ArquivosTest, AfrAndPfdFindTheSourcesOfATitleWithAnApostrophe) {
    // (the apostrophe doubled in the statement's literal)
    Conta("113110101", "CREDITOS D''AGUA", "F");
    Conta("218810101", "CONSIGNACOES D''OESTE", "F");
    // the revenue allocation 7 of the extra-budget sheet 7, which is on the receivables' account
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, TIPOBALANCO_TCE, BALCO_TCE) VALUES (1, 7, 1, 7, 1, "
         "'113110101')");
    Exec("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (1, 7, 7, 1, 'S', 7)");
    int pk = 9100;
    for (const char *balco : {"113110101", "218810101"})
        for (const auto &[fonte, valor] : {std::pair{"0", "30.00"}, std::pair{"5", "70.00"}})
            Exec(QStringLiteral("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI, "
                                "FICHA_REC, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, %1, 1, 5, '2019-03-01', "
                                "'%2', %3, %4, 7, '1', '%5', '100')")
                     .arg(++pk)
                     .arg(QLatin1String(balco))
                     .arg(QLatin1String(balco[0] == '1' ? valor : "0"), QLatin1String(balco[0] == '1' ? "0" : valor),
                          QLatin1String(fonte)));
    auto g = Novo2019();
    ASSERT_TRUE(Roda(*g, {"AFR", "PFD"}));
    for (const char *arquivo : {"AFR2019.txt", "PFD2019.txt"}) {
        SCOPED_TRACE(arquivo);
        const QStringList l = Linhas(QLatin1String(arquivo));
        ASSERT_EQ(l.size(), 4);
        EXPECT_EQ(l[0].left(2) + l[1].left(2) + l[2].left(2) + l[3].left(2), "10111199");
        const char *titulo = arquivo[0] == 'A' ? "CREDITOS D'AGUA" : "CONSIGNACOES D'OESTE";
        EXPECT_TRUE(l[1].mid(10).startsWith(QLatin1String(titulo))) << l[1].toStdString();
    }
    // the sources 100 and 105 under each title, 30,00 and 70,00
    const QStringList afr = Linhas("AFR2019.txt");
    EXPECT_EQ(afr[1].mid(213, 6) + afr[2].mid(213, 6), "100100" "105100");
    EXPECT_EQ(afr[1].right(19).left(13) + afr[2].right(19).left(13), V("30,00") + V("70,00"));
}

// The records "11" under each record "10" are every account's own, not the accounts alike summed: two
// accounts of one title and one source give two records "11" under each record "10".
TEST_F(Balanco2019ArquivosTest, AfrSourcesOfATitleAreEachAccountsOwn) {
    ConfereAfrPorConta([this] { return Novo2019(); }, 2019, true);
}

// A record "10" per entity and account, each followed by the sources of every account of
// the same organ, unit, kind and title: two accounts of one title give two records "10" of their own
// values, each followed by the same two records "11".
TEST_F(Balanco2019ArquivosTest, AfrWritesARecordPerAccountEachFollowedByTheSourcesOfItsTitle) {
    Conta("113110101", "CREDITOS", "F");
    Conta("113110102", "CREDITOS", "F");
    DebitosNaFichaExtra({{"113110101", "0", "30.00"}, {"113110102", "5", "70.00"}});
    auto g = Novo2019();
    ASSERT_TRUE(Roda(*g, {"AFR"}));
    const QStringList l = Linhas("AFR2019.txt");
    ASSERT_EQ(l.size(), 7) << l.join(u'\n').toStdString();
    const auto atual = [](const QString &r) { return r.right(19).left(13); };
    QStringList registros10;
    for (int i : {0, 3}) {
        ASSERT_TRUE(l[i].startsWith(u"10")) << l[i].toStdString();
        registros10 << l[i].right(25).left(13); // the current balance, before the filler of six blanks
        // the sources 100 (30,00) and 105 (70,00) of the title under each account
        ASSERT_TRUE(l[i + 1].startsWith(u"11") && l[i + 2].startsWith(u"11"));
        QStringList fontes{l[i + 1].mid(213, 6) + atual(l[i + 1]), l[i + 2].mid(213, 6) + atual(l[i + 2])};
        fontes.sort();
        EXPECT_EQ(fontes, QStringList({"100100" + V("30,00"), "105100" + V("70,00")}));
    }
    registros10.sort();
    EXPECT_EQ(registros10, QStringList({V("30,00"), V("70,00")}));
    EXPECT_TRUE(l[6].startsWith(u"99"));
    ConfereLarguras("AFR2019.txt", 303);
}

// An account's values are those of its entries of every year, written under the file's exercise; its
// entries of two years (an opening of 31 December 2018 and an inscription of the exercise) are one record
// "10" and one record "11" of its source: a record for each year would tell the same account twice.
// 2018 writes AFR as 2019 does.
TEST_F(Balanco2019ArquivosTest, AfrWritesAnAccountsEntriesOfEveryYearAsOneRecord) {
    Conta("113110101", "CREDITOS", "F");
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA) VALUES (1, 7, 1, 7)");
    Exec(
        "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (1, 7, 7, 1, 'S', 7)");
    Lanc(1, "113110101", 1, "2018-12-31", "40.00", "0");
    Lanc(1, "113110101", 4, "2019-03-01", "70.00", "0");
    Exec("UPDATE CONDIA_TCE SET FICHA_DES = 7 WHERE BALCO = '113110101'");
    const QString conta = Reg({"01", "01", "2019", S("CREDITOS", 200), "901"});
    const QString z = V("0,00");
    // previous balance 40, inscriptions 70, current balance 110
    const QString valores = Reg({V("40,00"), V("70,00"), z, z, z, V("110,00")});
    const QByteArray esperado = Arquivo({Reg({"10", conta, valores, Brancos(6), N(1, 6)}),
                                         Reg({"11", conta, "100000", valores, N(2, 6)}), Trailer(295, 3)});
    const std::pair<const char *, TNovo> geradores[] = {
        {"2019", [this] { return std::unique_ptr<TDmArqs_2026>(Novo2019()); }},
        {"2018",
         [this] { return std::unique_ptr<TDmArqs_2026>(std::make_unique<TDMArqs_2018>(Contexto2019())); }}};
    for (const auto &[ano, novo] : geradores) {
        SCOPED_TRACE(ano);
        auto g = novo();
        ASSERT_TRUE(Roda(*g, {"AFR"}));
        EXPECT_EQ(Saida("AFR2019.txt"), esperado);
    }
}

// The records "10" come as the grouped statement returns them, by entity and account before the title:
// the account 113110101 of the title "TITULO B" before the account 113110102 of the title "TITULO A",
// each followed by its own title's source.
TEST_F(Balanco2019ArquivosTest, AfrWritesTheAccountsInTheOrderOfTheirCodesBeforeTheirTitles) {
    Conta("113110101", "TITULO B", "F");
    Conta("113110102", "TITULO A", "F");
    DebitosNaFichaExtra({{"113110102", "5", "70.00"}, {"113110101", "0", "30.00"}});
    auto g = Novo2019();
    ASSERT_TRUE(Roda(*g, {"AFR"}));
    const QStringList l = Linhas("AFR2019.txt");
    ASSERT_EQ(l.size(), 5) << l.join(u'\n').toStdString();
    // record, title, source (records "11"), current balance
    QStringList lidos;
    for (int i = 0; i < 4; ++i)
        lidos << l[i].left(2) + u'|' + l[i].mid(10, 200).trimmed() + u'|' +
                     (l[i].startsWith(u"11") ? l[i].mid(213, 6) : QString()) + u'|' +
                     (l[i].startsWith(u"11") ? l[i].right(19).left(13) : l[i].right(25).left(13));
    EXPECT_EQ(lidos, QStringList({"10|TITULO B||" + V("30,00"), "11|TITULO B|100100|" + V("30,00"),
                                  "10|TITULO A||" + V("70,00"), "11|TITULO A|105100|" + V("70,00")}));
}

// The columns of AFR by entry kind: the opening kinds in the previous balance, kind 4 in the inscriptions
// (debits) and receipts (credits), the other kinds but 33 and 34 in the cancellations (credits) and the
// take-overs (debits), every kind in the current balance.
TEST_F(Balanco2019ArquivosTest, AfrSumsEachColumnOverItsEntryKinds) {
    Conta("113110101", "CREDITOS", "F");
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA) VALUES (1, 7, 1, 7)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (1, 7, 7, 1, 'S', 7)");
    const struct {
        int ie;
        const char *debito, *credito;
    } lancamentos[] = {{0, "100.00", "0"}, {4, "50.00", "0"}, {4, "0", "20.00"}, {5, "0", "10.00"},
                       {6, "7.00", "0"},   {33, "0", "3.00"}, {34, "2.00", "0"}};
    for (const auto &l : lancamentos)
        Lanc(1, "113110101", l.ie, "2019-03-01", l.debito, l.credito);
    Exec("UPDATE CONDIA_TCE SET FICHA_DES = 7 WHERE BALCO = '113110101'");
    auto g = Novo2019();
    ASSERT_TRUE(Roda(*g, {"AFR"}));
    const QString conta = Reg({"01", "01", "2019", S("CREDITOS", 200), "901"});
    // 100 - 0 + 50 - 20 - 10 + 7 - 3 + 2 = 126
    const QString valores = Reg({V("100,00"), V("50,00"), V("20,00"), V("10,00"), V("7,00"), V("126,00")});
    EXPECT_EQ(Saida("AFR2019.txt"), Arquivo({Reg({"10", conta, valores, Brancos(6), N(1, 6)}),
                                            Reg({"11", conta, "100000", valores, N(2, 6)}), Trailer(295, 3)}));
}

// An entry counts in AFR through an extra-budget sheet: that of its expense allocation on any account, or
// that of its revenue allocation when the sheet is on the entry's account. A revenue allocation whose
// sheet is on another account, and an allocation of no sheet, leave their entries out.
TEST_F(Balanco2019ArquivosTest, AfrCountsTheEntriesOfAnExtraBudgetSheetAlone) {
    Conta("113110101", "CREDITOS", "F");
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, BALCO_TCE) VALUES (1, 7, 1, 7, '218810101')");
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, BALCO_TCE) VALUES (1, 8, 1, 8, '113110101')");
    // expense allocation 7 of sheet 7 (on another account), revenue allocations 8 of sheet 7 and 9 of
    // sheet 8 (on the entry's account), expense allocation 10 of no sheet
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (1, 7, 7, 1, 'S', 7)");
    Exec("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (1, 8, 8, 1, 'S', 7)");
    Exec("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (1, 9, 9, 1, 'S', 8)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA) VALUES (1, 10, 10, 1, 'N')");
    const struct {
        const char *coluna;
        int ficha;
        const char *valor;
    } lancamentos[] = {{"FICHA_DES", 7, "1.00"}, {"FICHA_REC", 8, "20.00"}, {"FICHA_REC", 9, "300.00"},
                       {"FICHA_DES", 10, "4000.00"}};
    for (const auto &l : lancamentos) {
        Lanc(1, "113110101", 4, "2019-03-01", l.valor, "0");
        Exec(QStringLiteral("UPDATE CONDIA_TCE SET %1 = %2 WHERE PK_CONDIA_TCE = %3")
                 .arg(QLatin1String(l.coluna))
                 .arg(l.ficha)
                 .arg(m_pk));
    }
    auto g = Novo2019();
    ASSERT_TRUE(Roda(*g, {"AFR"}));
    const QStringList l = Linhas("AFR2019.txt");
    ASSERT_EQ(l.size(), 3) << l.join(u'\n').toStdString();
    // inscribed and current balance: 1,00 + 300,00
    EXPECT_EQ(l[0].mid(226, 13) + l[0].right(25).left(13), V("301,00") + V("301,00"));
}

TEST_F(Balanco2019ArquivosTest, PfdChecksNameTheLedgerAccount) {
    Conta("218810104", "DEPOSITOS", "F");
    // a sheet without balance type; 40,00 debited on the liability: a negative balance
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA) VALUES (1, 8, 1, 8)");
    Exec("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI, FICHA_REC, FONGRUPO, "
         "FONCODIGO, VINGRUPO) VALUES (1, 9200, 1, 5, '2019-03-01', '218810104', 40.00, 0, 8, '1', '0', '100')");
    auto g = Novo2019();
    ASSERT_TRUE(Roda(*g, {"PFD"}));
    const QString z = V("0,00");
    EXPECT_EQ(Linhas("PFD2019.txt").value(0), Reg({"10", "01", "01", "2019", S("DEPOSITOS", 200), "00", "003", z, z, z,
                                                   V("40,00"), z, "-000000040,00", Brancos(6), "000001"}));
    EXPECT_EQ(Log(*g), QStringList({"B.PFD.00001|E|PFD2019.txt|1|Existem contas contábeis no diário com saldo "
                                    "negativo!\rVerifique: \rConta contábil: 218810104",
                                    "B.PFD.00002|E|PFD2019.txt|1|Existem fichas extras com o \"Tipo de balanço\" "
                                    "não definido.\rEnre nas configurações do módulo e verifique: \rEntidade: 1 - "
                                    "Conta contábil: 218810104 - DEPOSITOS"}));
    ConfereLarguras("PFD2019.txt", 305);
}

// Every value of a record, the balances too, sums only the entries on a sheet of the record's balance
// type; an account whose entries have no sheet gives no record, not even for its opening balance alone.
TEST_F(Balanco2019ArquivosTest, PfdCountsOnlyTheEntriesOnASheetOfTheRecordsBalanceType) {
    Conta("218810101", "CONSIGNACOES", "F");
    Conta("218810104", "DEPOSITOS", "F");
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, TIPOBALANCO_TCE) VALUES (1, 5, 1, 5, 1)");
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, TIPOBALANCO_TCE) VALUES (1, 6, 1, 6, 2)");
    const struct {
        const char *balco, *data;
        int ie;
        const char *credito, *ficha;
    } lancamentos[] = {{"218810101", "2019-01-01", 0, "10.00", "5"}, {"218810101", "2019-03-01", 5, "100.00", "5"},
                       {"218810101", "2019-03-01", 5, "40.00", "6"}, {"218810101", "2019-03-01", 5, "7.00", "NULL"},
                       {"218810104", "2019-01-01", 0, "25.00", "NULL"}};
    int pk = 9300;
    for (const auto &l : lancamentos)
        Exec(QStringLiteral("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI, FICHA_REC, "
                            "FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, %1, 1, %2, '%3', '%4', 0, %5, %6, '1', '0', "
                            "'100')")
                 .arg(++pk)
                 .arg(l.ie)
                 .arg(QLatin1String(l.data), QLatin1String(l.balco), QLatin1String(l.credito),
                      QLatin1String(l.ficha)));
    auto g = Novo2019();
    ASSERT_TRUE(Roda(*g, {"PFD"}));
    const QString z = V("0,00");
    const QString titulo = S("CONSIGNACOES", 200);
    // type 1 (sheet 5): the opening 10,00 and the 100,00; type 2 (sheet 6, breakdown "000"): the 40,00;
    // the 7,00 without a sheet in neither
    const QString tipo1 = Reg({"01", "01", "2019", titulo, "01", "002"});
    const QString valores1 = Reg({V("10,00"), V("100,00"), z, z, z, V("110,00")});
    const QString tipo2 = Reg({"01", "01", "2019", titulo, "02", "000"});
    const QString valores2 = Reg({z, V("40,00"), z, z, z, V("40,00")});
    EXPECT_EQ(Saida("PFD2019.txt"),
              Arquivo({Reg({"10", tipo1, valores1, Brancos(6), "000001"}), Reg({"11", tipo1, "100100", valores1, "000002"}),
                       Reg({"10", tipo2, valores2, Brancos(6), "000003"}), Reg({"11", tipo2, "100100", valores2, "000004"}),
                       Trailer(297, 5)}));
    EXPECT_EQ(Log(*g), QStringList());

    // 2020 writes the account of openings alone and each record's balances from every entry
    auto g2020 = Novo2020Em2019();
    ASSERT_TRUE(Roda(*g2020, {"PFD"}));
    const QStringList l = Linhas("PFD2019.txt");
    ASSERT_EQ(l.size(), 7);
    EXPECT_EQ(l[0].right(25).left(13), V("157,00"));
}

// The breakdown of a record, first match: a sheet of balance type 2 or 3 gives "000"; then the four
// named deposit accounts their codes; any other "2188" account its characters 7 to 15; the asset
// 113510800 "000". Both years have this rule.
TEST_F(Balanco2019ArquivosTest, PfdBreakdownByTheSheetsBalanceTypeAndTheAccount) {
    for (int tipo = 1; tipo <= 3; ++tipo)
        Exec(QStringLiteral("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, TIPOBALANCO_TCE) VALUES (1, %1, 1, %1, "
                            "%2)")
                 .arg(20 + tipo)
                 .arg(tipo));
    const struct {
        const char *balco, *titulo;
        int tipo;
        const char *desdobra;
    } casos[] = {{"218810102", "CONTA A", 1, "001"}, {"218810101", "CONTA B", 1, "002"},
                 {"218810104", "CONTA C", 1, "003"}, {"218810108", "CONTA D", 1, "004"},
                 {"218890305", "CONTA E", 1, "305"}, {"218810102", "CONTA A", 2, "000"},
                 {"218810104", "CONTA C", 3, "000"}, {"113510800", "CONTA F", 1, "000"}};
    QStringList contas;
    int pk = 9400;
    for (const auto &c : casos) {
        if (!contas.contains(QLatin1String(c.balco))) {
            contas << QLatin1String(c.balco);
            Conta(c.balco, c.titulo, "F");
        }
        // 10,00 on the side that makes the balance positive
        const bool ativo = c.balco[0] == '1';
        Exec(QStringLiteral("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI, "
                            "FICHA_REC, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, %1, 1, 5, '2019-03-01', '%2', %3, "
                            "%4, %5, '1', '0', '100')")
                 .arg(++pk)
                 .arg(QLatin1String(c.balco), ativo ? QStringLiteral("10") : QStringLiteral("0"),
                      ativo ? QStringLiteral("0") : QStringLiteral("10"))
                 .arg(20 + c.tipo));
    }
    for (const auto &[ano, novo] : Geradores()) {
        SCOPED_TRACE(ano);
        auto g = novo();
        ASSERT_TRUE(Roda(*g, {"PFD"}));
        // title, type and breakdown of every record "10"
        QStringList obtidos, esperados;
        for (const QString &l : Linhas("PFD2019.txt"))
            if (l.startsWith(u"10"))
                obtidos << l.mid(10, 200).trimmed() + u'|' + l.mid(210, 2) + u'|' + l.mid(212, 3);
        for (const auto &c : casos)
            esperados << QStringLiteral("%1|0%2|%3").arg(QLatin1String(c.titulo)).arg(c.tipo).arg(
                QLatin1String(c.desdobra));
        obtidos.sort();
        esperados.sort();
        EXPECT_EQ(obtidos, esperados);
        EXPECT_EQ(Log(*g), QStringList());
    }
}

// The six values of a record by the kinds of its entries, an asset's debits where a liability's credits
// count: the opening kinds 0 and 1 the previous balance; the inscriptions every kind but 0, 1, 10 and
// 32; paid a liability's debits of kind 4 and an asset's credits of the kinds other than 0, 1, 2, 4, 33
// and 34; cancelled the other way round; taken over the kinds 10 and 32; the current balance every kind
// below 34.
TEST_F(Balanco2019ArquivosTest, PfdValuesOfAnAssetAndOfALiabilityByTheKindsOfTheirEntries) {
    Conta("218810101", "CONSIGNACOES", "F");
    Conta("113510800", "REALIZAVEL", "F");
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, TIPOBALANCO_TCE) VALUES (1, 5, 1, 5, 1)");
    // kind, the amount on the account's own side (a liability's credit, an asset's debit), the amount on
    // the other side
    const struct {
        int ie;
        const char *proprio, *outro;
    } lancamentos[] = {{0, "100.00", "0"}, {5, "50.00", "0"},  {4, "0", "30.00"},  {7, "0", "20.00"},
                       {10, "15.00", "0"}, {32, "5.00", "0"}, {2, "0", "8.00"},   {33, "0", "12.00"},
                       {34, "0", "40.00"}};
    int pk = 9500;
    for (const char *balco : {"218810101", "113510800"}) {
        const bool ativo = balco[0] == '1';
        for (const auto &l : lancamentos)
            Exec(QStringLiteral("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI, "
                                "FICHA_REC, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, %1, 1, %2, '%3', '%4', %5, %6, "
                                "5, '1', '0', '100')")
                     .arg(++pk)
                     .arg(l.ie)
                     .arg(l.ie == 0 ? QStringLiteral("2019-01-01") : QStringLiteral("2019-03-01"),
                          QLatin1String(balco), QLatin1String(ativo ? l.proprio : l.outro),
                          QLatin1String(ativo ? l.outro : l.proprio)));
    }
    const QString z = V("0,00");
    // previous 100; inscriptions 50 (kind 5); paid 30 (the liability's kind 4) or 20 (the asset's kind
    // 7); cancelled the other one; taken over 15 + 5; current (100 + 50 + 15 + 5) - (30 + 20 + 8 + 12)
    const QString passivo = Reg({V("100,00"), V("50,00"), V("30,00"), V("20,00"), V("20,00"), V("100,00")});
    const QString ativo = Reg({V("100,00"), V("50,00"), V("20,00"), V("30,00"), V("20,00"), V("100,00")});
    for (const auto &[ano, novo] : Geradores()) {
        SCOPED_TRACE(ano);
        auto g = novo();
        ASSERT_TRUE(Roda(*g, {"PFD"}));
        QStringList registros;
        for (const QString &l : Linhas("PFD2019.txt"))
            if (l.startsWith(u"10"))
                registros << l.mid(10, 200).trimmed() + u'|' + l.mid(215, 6 * 13);
        registros.sort();
        EXPECT_EQ(registros, QStringList({QStringLiteral("CONSIGNACOES|") + passivo,
                                          QStringLiteral("REALIZAVEL|") + ativo}));
        EXPECT_EQ(Log(*g), QStringList());
    }
}

// ---- PFR

// A carried-over commitment whose unit is not registered is written, its allocation code with the unit
// "00", and so is one without its remainder year; the file has no checks.
TEST_F(Balanco2019ArquivosTest, PfrWritesACarriedOverCommitmentOfAnUnregisteredUnitOrWithoutItsYear) {
    Credor();
    const struct {
        const char *caso, *alteracao, *unidade;
    } casos[] = {{"unit not registered", "CODLO_ANT = '09999'", "00"}, {"no remainder year", "ANO_RESTO = NULL", "01"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Exec("DELETE FROM DESSUB");
        Exec("DELETE FROM VIEWLIQ");
        Exec("DELETE FROM DESPES");
        Exec("DELETE FROM DESDIS");
        // carried over from 2018: 500,00, of which 200,00 settled and paid in June 2019
        RestoAPagarDoAno(20, 1, "500.00", "200.00", 2019);
        Exec(QStringLiteral("UPDATE DESPES SET %1 WHERE PK_DESPES = 20").arg(QLatin1String(c.alteracao)));
        auto g = Novo2019();
        ASSERT_TRUE(Roda(*g, {"PFR"}));
        const QStringList l = Linhas("PFR2019.txt");
        ASSERT_EQ(l.size(), 2);
        const QString z = V("0,00");
        EXPECT_EQ(l[0], Reg({"10", "01", QString(21, u'0'), "0002" + QLatin1String(c.unidade) + "04122" "2001" "32902100",
                             "000077", "01052018", S("FORNECEDOR A", 50), "02", V("500,00"), z, V("500,00"), z, z, z,
                             V("200,00"), z, z, z, z, z, z, "02", z, V("300,00"), "000001"}));
        EXPECT_EQ(Log(*g), QStringList());
        ConfereLarguras("PFR2019.txt", 317);
    }
}

// Which part writes a commitment, by its sheet: the carried-over ones are those on a remainders account
// ("3211"), whatever the sheet's kind; the ones of the exercise those on a budgetary sheet (EXTRA 'N');
// a commitment on an extra-budget sheet of another account is in neither. Both years have this rule.
TEST_F(Balanco2019ArquivosTest, PfrTakesTheCarriedOverOnARemaindersAccountAndTheYearsOnABudgetarySheet) {
    Credor();
    const QString z = V("0,00");
    // the sheet's account and kind; then the record's previous and inscribed unprocessed amounts, or
    // none for no record
    const struct {
        const char *balco, *extra;
        QString anterior, inscrito;
    } casos[] = {{"321100000", "S", V("500,00"), z}, {"311100000", "S", QString(), QString()},
                 {"311100000", "N", z, V("300,00")}};
    for (const auto &[ano, novo] : Geradores())
        for (const auto &c : casos) {
            SCOPED_TRACE(std::string(ano) + " " + c.balco + " " + c.extra);
            for (const char *t : {"DESSUB", "VIEWLIQ", "DESPES", "DESDIS"})
                Exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
            // 500,00 of 2018, of which 200,00 settled and paid in June 2019
            RestoAPagarDoAno(20, 1, "500.00", "200.00", 2019);
            Exec(QStringLiteral("UPDATE DESDIS SET BALCO = '%1', EXTRA = '%2' WHERE PK_DESDIS = 20")
                     .arg(QLatin1String(c.balco), QLatin1String(c.extra)));
            auto g = novo();
            ASSERT_TRUE(Roda(*g, {"PFR"}));
            const QStringList l = Linhas("PFR2019.txt");
            if (c.anterior.isNull()) {
                EXPECT_EQ(l.size(), 1);
                continue;
            }
            ASSERT_EQ(l.size(), 2);
            // after the amount of the commitment: previous processed and unprocessed, inscribed processed
            // and unprocessed
            EXPECT_EQ(l[0].mid(127, 4 * 13), Reg({z, c.anterior, z, c.inscrito}));
        }
}

// The records come as the union of both parts returns them, sorted by its columns: the organ, the
// allocation code as text (the program first), then the commitment's number before its date. Both years
// (2018's too) read it so.
// The amount of a carried-over commitment is its original value, or without one what it had to pay at
// the start of the exercise; the first allocation code is always zeros and field 22 always "02"; a
// commitment of category 3.2 is of type "02".
TEST_F(Balanco2019ArquivosTest, PfrTakesTheOriginalValueOrWithoutItTheAmountPayableAndItsConstants) {
    Credor();
    // 500,00 of 2018, of which 200,00 settled and paid in June 2019
    RestoAPagarDoAno(20, 1, "500.00", "200.00", 2019);
    const QString z = V("0,00");
    const std::pair<const char *, QString> casos[] = {{"NULL", V("500,00")}, {"650.00", V("650,00")}};
    for (const auto &[original, valor] : casos) {
        SCOPED_TRACE(original);
        Exec(QStringLiteral("UPDATE DESPES SET VAORIGINAL = %1 WHERE PK_DESPES = 20").arg(QLatin1String(original)));
        auto g = Novo2019();
        ASSERT_TRUE(Roda(*g, {"PFR"}));
        const QStringList l = Linhas("PFR2019.txt");
        ASSERT_EQ(l.size(), 2) << l.join(u'\n').toStdString();
        ASSERT_EQ(l[0].size(), 317);
        EXPECT_EQ(l[0].mid(4, 21), Zeros(21));
        EXPECT_EQ(l[0].mid(112, 2), "02");
        EXPECT_EQ(l[0].mid(114, 13), valor);
        EXPECT_EQ(l[0].mid(283, 2), "02");
        // the previous unprocessed 500,00; paid 200,00; 300,00 left unprocessed
        EXPECT_EQ(l[0].mid(127, 2 * 13), z + V("500,00"));
        EXPECT_EQ(l[0].mid(285, 2 * 13), z + V("300,00"));
    }
}

TEST_F(Balanco2019ArquivosTest, PfrWritesTheCommitmentsByAllocationCodeThenNumberNotByDate) {
    Credor();
    // key, number, date, functional code of the carried-over commitment
    const struct {
        int pk, numero;
        const char *data, *funcional;
    } restos[] = {{20, 90, "2018-03-01", "04.122.0002.2001"},
                  {21, 50, "2018-08-01", "04.122.0001.2001"},
                  {22, 40, "2018-09-01", "04.122.0001.2001"}};
    for (const auto &r : restos) {
        RestoAPagarDoAno(r.pk, 1, "500.00", "200.00", 2019);
        Exec(QStringLiteral("UPDATE DESPES SET NEMPG = %1, DATAE = '%2', CFPRO_ANT = '%3' WHERE PK_DESPES = %4")
                 .arg(r.numero)
                 .arg(QLatin1String(r.data), QLatin1String(r.funcional))
                 .arg(r.pk));
    }
    for (const auto &[ano, novo] : Geradores()) {
        SCOPED_TRACE(ano);
        auto g = novo();
        ASSERT_TRUE(Roda(*g, {"PFR"}));
        const QStringList l = Linhas("PFR2019.txt");
        ASSERT_EQ(l.size(), 4);
        // program, number and date of each record
        QStringList lidos;
        for (int i = 0; i < 3; ++i)
            lidos << l[i].mid(25, 4) + u' ' + l[i].mid(48, 6) + u' ' + l[i].mid(54, 8);
        EXPECT_EQ(lidos, QStringList({"0001 000040 01092018", "0001 000050 01082018", "0002 000090 01032018"}));
    }
}

// ---- PPD

// The debts come as the statement grouped by their descriptive columns returns them: by description,
// then type, then the law's number, whatever the law's date. Both years read it so.
TEST_F(Balanco2019ArquivosTest, PpdWritesTheDebtsByDescriptionTypeAndLawNotByTheLawsDate) {
    Exec("DELETE FROM ZUVGO_DIC_DETALHE");
    Exec("DELETE FROM ZUVGO_DIC");
    // number, description, kind (04 external, type 02), law and its date
    const struct {
        int coddic;
        const char *descricao, *tipo;
        int lei;
        const char *data;
    } dividas[] = {{1, "DIVIDA B", "01", 1, "2010-01-01"},
                   {2, "DIVIDA A", "04", 2, "2011-01-01"},
                   {3, "DIVIDA A", "01", 5, "2012-01-01"},
                   {4, "DIVIDA A", "01", 3, "2013-01-01"}};
    for (const auto &d : dividas)
        Exec(QStringLiteral("INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, EMPRESA, DESCRICAO, TPLANCAMENTO, LEI, "
                            "DTLEI, VLSALDOANT, VLCONTRATO) VALUES (1, %1, %1, 1, '%2', '%3', %4, '%5', 10.00, 0)")
                 .arg(d.coddic)
                 .arg(QLatin1String(d.descricao), QLatin1String(d.tipo))
                 .arg(d.lei)
                 .arg(QLatin1String(d.data)));
    for (const auto &[ano, novo] : Geradores()) {
        SCOPED_TRACE(ano);
        auto g = novo();
        ASSERT_TRUE(Roda(*g, {"PPD"}));
        const QStringList l = Linhas("PPD2019.txt");
        ASSERT_EQ(l.size(), 5);
        // description, type and law of each record
        QStringList lidos;
        for (int i = 0; i < 4; ++i)
            lidos << l[i].mid(10, 200).trimmed() + u' ' + l[i].mid(210, 2) + u' ' + l[i].mid(212, 10);
        EXPECT_EQ(lidos, QStringList({"DIVIDA A 01 0000000003", "DIVIDA A 01 0000000005", "DIVIDA A 02 0000000002",
                                      "DIVIDA B 01 0000000001"}));
    }
}

// As 2020: the commitment by its codes, its year's values by the commitments of its court organ.
TEST_F(Balanco2019ArquivosTest, PfrFindsTheCommitmentByItsCodesAndSumsTheCommitmentsOfItsCourtOrgan) {
    ConferePfrDoOrgao([this] { return Novo2019(); }, 2019);
}

// As 2020: REC and DES take, beside the chosen entities' budget, the changes, receipts and execution of
// every entity of the same court organ.
TEST_F(Balanco2019ArquivosTest, RecAndDesTakeTheMovementsOfEveryEntityOfTheCourtOrgan) {
    ConfereMovimentosDoOrgao([this] { return Novo2019(); }, 2019);
}

// A revaluation without an account of its own is booked on its asset's account and counts as a
// revaluation (read by the movement's account alone it would count nowhere, yet in the current balance);
// one on a depreciation account is a depreciation.
// The assets come as their distinct rows are sorted, column by column: the year of acquisition before the
// type, then the description: the machine of 2018 (type "03") before the desks of 2019 (type "01"),
// "CADEIRA" before "MESA".
TEST_F(Balanco2019ArquivosTest, ApbWritesTheAssetsByYearOfAcquisitionBeforeTheirType) {
    Bem(901, 1, "123110101", "2019-03-01", "400.00", "MESA");
    Bem(902, 1, "123110101", "2019-04-01", "300.00", "CADEIRA");
    Bem(903, 1, "123210101", "2018-02-01", "1000.00", "TORNO");
    auto g = Novo2019();
    ASSERT_TRUE(Roda(*g, {"APB"}));
    const QStringList l = Linhas("APB2019.txt");
    ASSERT_EQ(l.size(), 4);
    // year, type and description of each record
    QStringList lidos;
    for (int i = 0; i < 3; ++i)
        lidos << l[i].mid(6, 4) + u' ' + l[i].mid(10, 2) + u' ' + l[i].mid(16, 200).trimmed();
    EXPECT_EQ(lidos, QStringList({"2018 03 TORNO", "2019 01 CADEIRA", "2019 01 MESA"}));
}

TEST_F(Balanco2019ArquivosTest, ApbARevaluationWithoutItsOwnAccountIsARevaluationOfItsAssetsAccount) {
    Bem(901, 1, "123110101", "2019-02-01", "1000.00", "MESA");
    Mov(901, "123110101", "R", "30.00", "2019-06-01");
    Exec("UPDATE PT_MOVBEM SET CODIGO_CPL_MOV = NULL WHERE TIPO_MOV = 'R'");
    Mov(901, "123810101", "R", "-20.00", "2019-07-01");
    auto g = Novo2019();
    ASSERT_TRUE(Roda(*g, {"APB"}));
    const QStringList l = Linhas("APB2019.txt");
    ASSERT_EQ(l.size(), 2);
    // revaluation 30,00; sale and donation none; depreciation 20,00; current balance 1.010,00
    EXPECT_EQ(l[0].mid(283, 65), V("30,00") + V("0,00") + V("0,00") + V("20,00") + V("1010,00"));
}

// As 2020: an asset with two vehicles is one record, with its first vehicle's fuel.
TEST_F(Balanco2019ArquivosTest, ApbAnAssetWithTwoVehiclesIsWrittenOnceWithTheFirstVehiclesFuel) {
    ConfereBemComDoisVeiculos([this] { return Novo2019(); }, 2019);
}

// As 2020: an entity of no listed type is "9" and its number in two digits, a longer number cut to its
// first two.
TEST_F(Balanco2019ArquivosTest, AfrTypeOfAnEntityIsNineAndItsNumberInTwoDigits) {
    ConfereTipoDaEntidadeAFR([this] { return Novo2019(); }, 2019);
}

// As 2020: a detail record "13" settles and pays over the commitments of every entity of its court organ;
// its amount committed stays the chosen entity's.
// The type of an entity's realizable assets: "001" for type 2, "002" for type 16 named FUNDEB (not for
// another type so named, nor for type 16 without the name), "003" for type 12, else "9" and its number.
// The previous balance of a record "10" takes the entries of kind 2, that of its sources "11" does not.
TEST_F(Balanco2019ArquivosTest, AfrTypesTheEntityAndTakesKindTwoInThePreviousBalanceOfItsRecordTen) {
    Conta("113510101", "CREDITOS A RECEBER", "F");
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, TIPOBALANCO_TCE) VALUES (1, 50, 1, 50, 1)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (1, 5, 5, 1, 'S', 50)");
    // kind, debit, credit
    const struct {
        int ie;
        const char *debito, *credito;
    } lancamentos[] = {{0, "100.00", "0"}, {2, "30.00", "0"}, {4, "7.00", "3.00"}, {5, "10.00", "0"}};
    for (const auto &l : lancamentos)
        Lanc(1, "113510101", l.ie, l.ie == 0 ? "2019-01-01" : "2019-03-01", l.debito, l.credito);
    Exec("UPDATE CONDIA_TCE SET FICHA_DES = 5, FONGRUPO = 1, FONCODIGO = '5', VINGRUPO = '100' WHERE BALCO = "
         "'113510101'");
    const struct {
        int tipo;
        const char *nome, *codigo;
    } casos[] = {{2, "CAMARA", "001"},        {16, "FUNDO MUNICIPAL FUNDEB", "002"},
                 {16, "FUNDO DE SAUDE", "901"}, {5, "FUNDEB", "901"},
                 {12, "INSTITUTO", "003"},      {1, "PREFEITURA", "901"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::to_string(c.tipo) + " " + c.nome);
        Exec(QStringLiteral("UPDATE TABEMPRESA SET TIPO = %1, NOME = '%2' WHERE EMPRESA = 1")
                 .arg(c.tipo)
                 .arg(QLatin1String(c.nome)));
        auto g = Novo2019();
        ASSERT_TRUE(Roda(*g, {"AFR"}));
        const QStringList l = Linhas("AFR2019.txt");
        ASSERT_EQ(l.size(), 3) << l.join(u'\n').toStdString();
        const QString tipo = QLatin1String(c.codigo);
        // previous 100 + 30 (kind 2) or 100 alone; inscribed 7, received 3, taken over 10; current 144
        const QString resto = Reg({V("7,00"), V("3,00"), V("0,00"), V("10,00"), V("144,00")});
        EXPECT_EQ(l[0].mid(10), Reg({S("CREDITOS A RECEBER", 200), tipo, V("130,00"), resto, Brancos(6), "000001"}));
        EXPECT_EQ(l[1].mid(10), Reg({S("CREDITOS A RECEBER", 200), tipo, "105100", V("100,00"), resto, "000002"}));
        EXPECT_EQ(l[0].left(2), "10");
        EXPECT_EQ(l[1].left(10), "11" + l[0].mid(2, 8));
    }
}

TEST_F(Balanco2019ArquivosTest, DesDetailRecordsSettleAndPayOverEveryEntityOfTheCourtOrgan) {
    ConfereDetalhesDoOrgao([this] { return Novo2019(); }, 2019, V("0,00") + V("0,00") + V("0,00") + Brancos(292));
}

// As 2020: a detail row's account and a movement's detail row found by their codes.
TEST_F(Balanco2019ArquivosTest, AfdFindsTheAccountAndTheMovementsOfADetailByTheirCodes) {
    ConfereAfdPelosCodigos([this] { return Novo2019(); }, 2019);
}

// As 2020: an allocation's unit, action and budget changes found by their codes.
TEST_F(Balanco2019ArquivosTest, DesFindsTheUnitTheActionAndTheChangesOfAnAllocationByTheirCodes) {
    ConfereDesPelosCodigos([this] { return Novo2019(); }, 2019);
}

// The creditor's name of PFR as the 2019 writer formats its texts: leading blanks stay, every line break
// goes with nothing in its place, a tab and the accents stay.
TEST_F(Balanco2019ArquivosTest, PfrWritesTheCreditorsNameAsStoredWithoutItsLineBreaks) {
    Credor();
    const struct {
        const char *caso;
        QString nome, escrito;
    } casos[] = {{"leading blanks and a line feed", QStringLiteral("  JOSÉ\nDA SILVA"), QStringLiteral("  JOSÉDA SILVA")},
                 {"carriage return and line feed", QStringLiteral("Mª DAS DORES\r\nLTDA – ME"),
                  QStringLiteral("Mª DAS DORESLTDA – ME")},
                 {"a tab", QStringLiteral("JOSÉ\tSILVA"), QStringLiteral("JOSÉ\tSILVA")}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Exec("DELETE FROM DESSUB");
        Exec("DELETE FROM VIEWLIQ");
        Exec("DELETE FROM DESPES");
        Exec("DELETE FROM DESDIS");
        RestoAPagarDoAno(20, 1, "500.00", "200.00", 2019);
        Exec(QStringLiteral("UPDATE DESFOR SET NOME = :N WHERE PK_DESFOR = 1"), {{QStringLiteral("N"), c.nome}});
        auto g = Novo2019();
        ASSERT_TRUE(Roda(*g, {"PFR"}));
        const QStringList l = Linhas("PFR2019.txt");
        ASSERT_EQ(l.size(), 2);
        const QString z = V("0,00");
        EXPECT_EQ(l[0], Reg({"10", "01", QString(21, u'0'), "0002" "01" "04122" "2001" "32902100", "000077",
                             "01052018", S(c.escrito, 50), "02", V("500,00"), z, V("500,00"), z, z, z, V("200,00"), z,
                             z, z, z, z, z, "02", z, V("300,00"), "000001"}));
    }
}

} // namespace
