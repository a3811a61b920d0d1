// The 2025 monthly files from EXT to LNC: the carried-over commitments file RSP numbers the
// cancellations of a date across the whole file; every other file of the stretch is the 2026 writer under
// the 2025 file names (the vehicle file CVC too: its mini loader is matched by its right name).
#include "generation/year2025/Fixture2025.h"

#include "generation/writers/MensalComum.h"

#include <tuple>

namespace {

class Mensal2025bTest : public Teste2025Base {
protected:
    // Commitment 300's settlement 4 of 1000 on 8 March, paid in full as its instalment 1 by order 900
    // (sequence 45) on 10 March.
    void OrdemDoEmpenho300() {
        Insere("VIEWLIQ", {{"DB", 1}, {"PK_VIEWLIQ", 1}, {"PKEMP", 300}, {"NUMSUB", 4}, {"DATAE", QDate(2025, 3, 8)}},
               {}, {{"VADEM", "1000"}});
        Insere("ORDPAG", {{"DB", 1},
                          {"PK_ORDPAG", 900},
                          {"ORDPG", 900},
                          {"ORDPGSEQ", 45},
                          {"EMPRESA", 1},
                          {"CODIF", 1},
                          {"DTPAG", QDate(2025, 3, 10)},
                          {"PRODU", "PAGAMENTO"}});
        Insere("DESSUB", {{"DB", 1}, {"PK_DESSUB", 1}, {"PKEMP", 300}, {"NUMSUB", 1}, {"NUMLIQ", 4}}, {},
               {{"VADEM", "1000"}, {"DESCO", "0"}});
    }
};

// ---------------------------------------------------------------- RSP

class Restos2025Test : public Teste2025Base {
protected:
    void SetUp() override {
        Teste2025Base::SetUp();
        // sheet 30 holds the commitments carried from earlier exercises
        Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, BALCO) "
             "VALUES (1, 30, 30, 1, 'N', '01001', '321110000')");
        Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 1, 1, "
             "'FORNECEDOR A', '12345678000190', '02')");
    }
    // A carried-over commitment of 2024: program 0001, function 04, sub-function 122, activity 2001,
    // nature 3.3.90.30.01, initial value 1000.
    void Resto(int pkemp, int nempg, const QString &valor) {
        Insere(QStringLiteral("DESPES"),
               {{"DB", 1},
                {"PK_DESPES", pkemp},
                {"PKEMP", pkemp},
                {"FICHA", 30},
                {"NEMPG", nempg},
                {"DATAE", QDate(2024, 5, 20)},
                {"TPEM", "OR"},
                {"CODIF", 1},
                {"CODLO_ANT", "01001"},
                {"CFPRO_ANT", "04.122.0001.2001"},
                {"CATEC_ANT", "3.3.90.30.01"},
                {"VAORIGINAL", 1000}},
               {}, {{"VADEM", valor}});
    }
    void Cancelamento(int pkemp, int pkempa, const QDate &data, const QString &valor) {
        CancelamentoResto(pkemp, pkempa, data, valor);
    }
    // Commitments 77, 88 and 99 with their balances 400, 300 and 200.
    void TresRestos() {
        Resto(10, 77, "400");
        Resto(11, 88, "300");
        Resto(12, 99, "200");
    }
    // The three commitments and their cancellations of March: 77's and 88's on the 10th, 88's and 99's
    // on the 12th (and one of 99 in April, not in the file).
    void CancelamentosDoMes() {
        TresRestos();
        Cancelamento(20, 10, QDate(2025, 3, 10), "-100");
        Cancelamento(21, 11, QDate(2025, 3, 10), "-50");
        Cancelamento(22, 11, QDate(2025, 3, 12), "-25");
        Cancelamento(23, 12, QDate(2025, 3, 12), "-5");
        Cancelamento(24, 12, QDate(2025, 4, 2), "-9");
    }
    // The file of those cancellations with the numbers given to the four of them, in the file's order.
    static QStringList RestosDoMes(const char *n77, const char *n88a, const char *n88b, const char *n99) {
        return {Resto10(77, "0000000400,00", 1),
                Cancel11(77, "10032025", n77, "0000000100,00", 2),
                Resto10(88, "0000000300,00", 3),
                Cancel11(88, "10032025", n88a, "0000000050,00", 4),
                Cancel11(88, "12032025", n88b, "0000000025,00", 5),
                Resto10(99, "0000000200,00", 6),
                Cancel11(99, "12032025", n99, "0000000005,00", 7),
                Trailer(149, 8)};
    }
    // Fields 1 to 7 of both records: organ 01, 21 zeros, the allocation of origin (program 0001, unit
    // 01, function 04, sub-function 122, activity 2001, nature 3 3 90 30 01), number, date, creditor.
    static QString Inicio(const char *tipo, int nempg) {
        return Reg({QLatin1String(tipo), "01", Zeros(21), "00010104122200133903001", N(nempg, 6), "20052024",
                    S("FORNECEDOR A", 50)});
    }
    static QString Resto10(int nempg, const char *saldo, int seq) {
        return Reg({Inicio("10", nempg), "0000001000,00", QLatin1String(saldo), "0000000000,00", N(seq, 6)});
    }
    static QString Cancel11(int nempg, const char *data, const char *numero, const char *valor, int seq) {
        return Reg({Inicio("11", nempg), QLatin1String(data), QLatin1String(numero), QLatin1String(valor),
                    Brancos(15), N(seq, 6)});
    }
};

TEST_F(Restos2025Test, CancellationsOfOneDateAreNumberedAcrossTheWholeFile) {
    CancelamentosDoMes();
    auto g = Novo2025();
    ASSERT_TRUE(GeraMensal(*g, {"RSP"}));
    // 77's cancellation of the 10th is the first of that date; 88's of the same day the second, though
    // of another commitment; 88's of the 12th starts again at 1 and 99's of the 12th goes on at 2
    EXPECT_EQ(Saida("RSP0325.txt"), Arquivo(RestosDoMes("001", "002", "001", "002")));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
    for (const QString &l : Linhas("RSP0325.txt"))
        EXPECT_EQ(l.size(), 157);
}

TEST_F(Restos2025Test, TheSameCancellationsUnderThe2026RuleStartAgainForEachCommitment) {
    // the writer with the options' defaults in place of the year's: what 2025 changes is the option
    CancelamentosDoMes();
    auto g = Novo2025();
    TDmArqs_2025 *p = g.get();
    g->RegistraEscritor(TiposGeracao::Mensal, QStringLiteral("RSP"),
                        [p](const QString &mes) { GeraMensalRSP(*p, mes, TOpcoesRSP{}); });
    ASSERT_TRUE(GeraMensal(*g, {"RSP"}));
    EXPECT_EQ(Linhas("RSP0325.txt"), RestosDoMes("001", "001", "001", "001"));
}

TEST_F(Restos2025Test, TheCountGoesOnAcrossACommitmentWithoutCancellations) {
    // 88 has no cancellation in the month: its record stands alone and 99's cancellation of the same
    // date as 77's continues the count
    TresRestos();
    Cancelamento(20, 10, QDate(2025, 3, 10), "-100");
    Cancelamento(21, 10, QDate(2025, 3, 10), "-1");
    Cancelamento(23, 12, QDate(2025, 3, 10), "-5");
    auto g = Novo2025();
    ASSERT_TRUE(GeraMensal(*g, {"RSP"}));
    EXPECT_EQ(Linhas("RSP0325.txt"), QStringList({
                                         Resto10(77, "0000000400,00", 1),
                                         Cancel11(77, "10032025", "001", "0000000100,00", 2),
                                         Cancel11(77, "10032025", "002", "0000000001,00", 3),
                                         Resto10(88, "0000000300,00", 4),
                                         Resto10(99, "0000000200,00", 5),
                                         Cancel11(99, "10032025", "003", "0000000005,00", 6),
                                         Trailer(149, 7),
                                     }));
}

TEST_F(Restos2025Test, AUnitCodeOfThreeDigitsGivesItsLastTwoInTheAllocationOfOrigin) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (9, 1, '01', '001', '09', '01009', 'FUNDO DE OBRAS', 123)");
    Resto(10, 55, "60");
    Exec("UPDATE DESPES SET CODLO_ANT = '01009' WHERE PKEMP = 10");
    auto g = Novo2025();
    ASSERT_TRUE(GeraMensal(*g, {"RSP"}));
    EXPECT_EQ(Linhas("RSP0325.txt"),
              QStringList(
                  {Reg({"10", "01", Zeros(21), "00012304122200133903001", N(55, 6), "20052024",
                        S("FORNECEDOR A", 50), "0000001000,00", "0000000060,00", "0000000000,00", "000001"}),
                   Trailer(149, 2)}));
}

TEST_F(Restos2025Test, ContractsFileIsItsTrailerAlone) {
    Resto(10, 77, "1000");
    auto g = Novo2025();
    ASSERT_TRUE(GeraMensal(*g, {"CON"}));
    EXPECT_EQ(Saida("CON0325.txt"), QByteArray("99") + QByteArray(931, ' ') + "000001\r\n");
}

// Which carried-over commitments and cancellations RSP of March 2025 carries: a commitment of positive
// balance on a sheet of the ledger 3211 of the chosen entity, whatever the sheet's flag, with its
// cancellations dated in March of the exercise; none on a sheet of another ledger or of none, or of
// another entity; a cancellation of April or of March of the year before is not written.
TEST_F(Restos2025Test, RspTakesTheCommitmentsOfTheCarriedOverLedgerAndTheMonthsCancellations) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA MUNICIPAL', 2, 2)");
    const struct {
        QVariant extra, balco;
        int empresa;
        const char *saldo;
        QDate cancelamento;
        int restos, cancelamentos;
    } casos[] = {
        {"N", "321110000", 1, "400", QDate(2025, 3, 10), 1, 1},
        {"S", "321110000", 1, "400", QDate(2025, 3, 10), 1, 1},
        {QVariant(), "321110000", 1, "400", QDate(2025, 3, 10), 1, 1},
        {"N", QVariant(), 1, "400", QDate(2025, 3, 10), 0, 0},
        {"N", "211100000", 1, "400", QDate(2025, 3, 10), 0, 0},
        {"N", "321110000", 2, "400", QDate(2025, 3, 10), 0, 0},
        {"N", "321110000", 1, "400", QDate(2025, 4, 2), 1, 0},
        {"N", "321110000", 1, "400", QDate(2024, 3, 10), 1, 0},
        {"N", "321110000", 1, "0", QDate(2025, 3, 10), 0, 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 entidade %3 saldo %4 cancelado em %5")
                         .arg(c.extra.isNull() ? QStringLiteral("null") : c.extra.toString(),
                              c.balco.isNull() ? QStringLiteral("null") : c.balco.toString())
                         .arg(c.empresa)
                         .arg(QLatin1String(c.saldo), c.cancelamento.toString(Qt::ISODate))
                         .toStdString());
        Exec("DELETE FROM DESPES");
        Exec("UPDATE DESDIS SET EXTRA = :E, BALCO = :B, EMPRESA = :M WHERE FICHA = 30",
             {{"E", c.extra}, {"B", c.balco}, {"M", c.empresa}});
        Resto(10, 77, QLatin1String(c.saldo));
        Cancelamento(20, 10, c.cancelamento, QStringLiteral("-100"));
        auto g = Novo2025();
        ASSERT_TRUE(GeraMensal(*g, {"RSP"}));
        QStringList tipos;
        for (const QString &l : Linhas("RSP0325.txt"))
            tipos << l.left(2);
        EXPECT_EQ(tipos.count("10"), c.restos) << tipos.join(u' ').toStdString();
        EXPECT_EQ(tipos.count("11"), c.cancelamentos) << tipos.join(u' ').toStdString();
    }
}

// ---------------------------------------------------------------- CVC

// The vehicle type and subtype of 2025, evaluated by the database engine as the writer's query does.
// The table of 2025 names the mini loader's type "mini-carrgadeira"; matched on that text, a mini loader
// would fall to type 03. It is matched on "mini-carregadeira", as in 2026: the right name gives 04/06 and
// the misspelt one matches nothing.
TEST_F(Mensal2025bTest, VehicleTypeOfTheMiniLoaderIsMatchedByItsRightName) {
    const struct {
        const char *titulo, *descricao, *esperado;
    } casos[] = {
        {nullptr, "Mini-carregadeira", "0406"},
        {nullptr, "mini-carrgadeira", "0301"},
        // row 19 comes before the excavator's
        {nullptr, "mini-carregadeira escavadeira", "0406"},
        {nullptr, "escavadeira hidráulica", "0407"},
        {"Aeronaves", nullptr, "0101"},
        {"Veículos de tração mecânica", "ônibus", "0301"},
        {nullptr, "pá-carregadeira", "0404"},
        {nullptr, "Trator de pneu", "0402"},
        {nullptr, "compactador de mão", "0409"},
        {nullptr, "Caravana", "0306"},
        {nullptr, "motor de popa", "9908"},
        {nullptr, "bicicleta", "0301"},
        {nullptr, nullptr, "0301"},
    };
    const QString sql = QStringLiteral("SELECT %1 FROM RDB$DATABASE")
                            .arg(SqlTipoVeiculo(QStringLiteral("CAST(:T AS VARCHAR(250))"),
                                                QStringLiteral("CAST(:D AS VARCHAR(60))")));
    for (const auto &c : casos)
        EXPECT_EQ(conn->ExecSQLScalar(
                          sql, {{"T", c.titulo ? QVariant(QString::fromUtf8(c.titulo)) : QVariant()},
                                {"D", c.descricao ? QVariant(QString::fromUtf8(c.descricao)) : QVariant()}})
                      .toString(),
                  QLatin1String(c.esperado))
            << (c.titulo ? c.titulo : "-") << " / " << (c.descricao ? c.descricao : "-");
}

TEST_F(Mensal2025bTest, VehicleFileOf2025WritesTheMiniLoaderAsMachineryOfSubtype06) {
    Exec("INSERT INTO CENTROCUSTO (DB, PK_CENTROCUSTO, CODCCUSTO, EMPRESA, PODER, ORGAO, UNIDADE, PLACA, "
         "DESCR) VALUES (1, 10, 10, 1, '01', '001', '01', 'MCL0001', 'GARAGEM')");
    Exec(
        "INSERT INTO CADEST (DB, CADPRO, DISC1, TIPOPRO, TIPOCOMB) VALUES (1, 'D01', 'ÓLEO DIESEL S10', 'C', "
        "'D')");
    Insere(QStringLiteral("VEICULO_TIPO"),
           {{"DB", 1}, {"CODIGO_TIP", 4}, {"DESCRICAO_TIP", QStringLiteral("Mini-carregadeira")}});
    Insere(QStringLiteral("VEICULO"), {{"DB", 1},
                                       {"SEQUENCIA", 3},
                                       {"PLACA", "MCL0001"},
                                       {"MODELO", "BOBCAT S450"},
                                       {"ANO", "2020"},
                                       {"CHASSI", "9BWZZZ377VT004251XYZ123"},
                                       {"VINCULO", QStringLiteral("PRÓPRIO")},
                                       {"HORIMETRO", "S"},
                                       {"CODIGO_TIPO_VEI", 4},
                                       {"KMINICIAL", 1000}});
    Exec("INSERT INTO REQUI (DB, ID_REQUI, DTPAG, SAID) VALUES (1, 1, '2025-03-05', 'S')");
    Exec("INSERT INTO ICADREQ (DB, ID_REQUI, PLACA, CADPRO, EMPRESA, CODCCUSTO, VIROUKM, KM, QUAN2) "
         "VALUES (1, 1, 'MCL0001', 'D01', 1, 10, 'N', 1500, 40.4)");
    auto g = Novo2025();
    ASSERT_TRUE(GeraMensal(*g, {"CVC"}));
    // organ 01 and unit 01 (the plate's cost centre); type 04 subtype 06; an hour meter (02); initial
    // reading the registered 1000, final the month's 1500; diesel (04) issued only (origin 1), 40
    // after rounding, from cost centre 10 of unit 01
    EXPECT_EQ(Saida("CVC0325.txt"), Arquivo({Reg({"10",
                                                  "01",
                                                  "01",
                                                  N(3, 10),
                                                  S("BOBCAT S450", 100),
                                                  "04",
                                                  "06",
                                                  S("BOBCAT S450", 50),
                                                  "2020",
                                                  S("MCL0001", 8),
                                                  S("9BWZZZ377VT004251XYZ123", 30),
                                                  "9BWZZZ377VT004251XYZ",
                                                  "01",
                                                  "02",
                                                  "001000",
                                                  "001500",
                                                  "0",
                                                  "000000",
                                                  "0",
                                                  "000001"}),
                                             Reg({"11", "01", "01", N(3, 10), "01", "04", "1", "01", "01",
                                                  "00040", Brancos(226), "000002"}),
                                             Trailer(254, 3)}));
    for (const QString &l : Linhas("CVC0325.txt"))
        EXPECT_EQ(l.size(), 262);
}

// Which fuel commitments close CVC of March 2025 (records "20"), one commitment at a time: those of March
// of the exercise, of positive value, on a budget sheet of the chosen entity flagged 'N' as stored, whose
// nature is one of the three fuel and lubricant ones as written with its points; ECL, without any stock
// movement, writes none of them.
TEST_F(Mensal2025bTest, FleetFilesTakeTheMonthsFuelCommitmentsOfBudgetSheets) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA MUNICIPAL', 2, 2)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV) VALUES (1, 20, 20, 1, 'N', '01001', '0001', '04', '122', '2001')");
    const struct {
        QVariant extra;
        const char *catec, *valor;
        QDate data;
        int empresa, empenhos;
    } casos[] = {
        {"N", "3.3.90.30.01", "100", QDate(2025, 3, 10), 1, 1},
        {"N", "3.3.90.30.02", "100", QDate(2025, 3, 10), 1, 1},
        {"N", "3.3.90.30.03", "100", QDate(2025, 3, 10), 1, 1},
        {"N", "3.3.90.30.04", "100", QDate(2025, 3, 10), 1, 0},
        {"N", "33903001", "100", QDate(2025, 3, 10), 1, 0},
        {"n", "3.3.90.30.01", "100", QDate(2025, 3, 10), 1, 0},
        {QVariant(), "3.3.90.30.01", "100", QDate(2025, 3, 10), 1, 0},
        {"S", "3.3.90.30.01", "100", QDate(2025, 3, 10), 1, 0},
        {"N", "3.3.90.30.01", "0", QDate(2025, 3, 10), 1, 0},
        {"N", "3.3.90.30.01", "100", QDate(2025, 4, 1), 1, 0},
        {"N", "3.3.90.30.01", "100", QDate(2024, 3, 10), 1, 0},
        {"N", "3.3.90.30.01", "100", QDate(2025, 3, 10), 2, 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4 entidade %5")
                         .arg(c.extra.isNull() ? QStringLiteral("null") : c.extra.toString(),
                              QLatin1String(c.catec), QLatin1String(c.valor), c.data.toString(Qt::ISODate))
                         .arg(c.empresa)
                         .toStdString());
        Exec("DELETE FROM DESPES");
        Exec("UPDATE DESDIS SET EXTRA = :E, EMPRESA = :M WHERE FICHA = 20", {{"E", c.extra}, {"M", c.empresa}});
        Insere("DESPES",
               {{"DB", 1},
                {"PK_DESPES", 1},
                {"PKEMP", 1},
                {"FICHA", 20},
                {"NEMPG", 1},
                {"DATAE", c.data},
                {"TPEM", "OR"},
                {"CATEGORIA", "3"},
                {"GRUPO", "3"},
                {"MODALIDADE", "90"},
                {"ELEMENTO", "30"},
                {"DESDOBRO", "01"},
                {"CATEC", QLatin1String(c.catec)}},
               {}, {{"VADEM", QLatin1String(c.valor)}});
        auto g = Novo2025();
        ASSERT_TRUE(GeraMensal(*g, {"CVC", "ECL"}));
        for (const auto &[arquivo, n] : {std::pair{"CVC0325.txt", c.empenhos}, std::pair{"ECL0325.txt", 0}}) {
            QStringList tipos;
            for (const QString &l : Linhas(QLatin1String(arquivo)))
                tipos << l.left(2);
            ASSERT_FALSE(tipos.isEmpty()) << arquivo;
            EXPECT_EQ(tipos.count("20"), n) << arquivo << ": " << tipos.join(u' ').toStdString();
        }
    }
}

// ---------------------------------------------------------------- DIC

// Which debts DIC of March 2025 carries, one debt at a time: one of the chosen entity not of origin 4,
// registered in March of the exercise or owing a balance at the end of February; none registered in
// March of another year or in April without a balance, none whose balance was paid off before March
// (even if it moves in March), none of origin 4, none of another entity.
TEST_F(Mensal2025bTest, DicTakesTheDebtsRegisteredInTheMonthOrOwingAtThePreviousMonthsEnd) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA MUNICIPAL', 2, 2)");
    const struct {
        QDate inscricao;
        int origem, empresa;
        const char *saldoAnterior; // the balance moved before March, nullptr for none
        bool moveNoMes;
        int dividas;
    } casos[] = {
        {QDate(2025, 3, 5), 1, 1, nullptr, false, 1},
        {QDate(2025, 3, 5), 4, 1, nullptr, false, 0},
        {QDate(2025, 3, 5), 1, 2, nullptr, false, 0},
        {QDate(2024, 3, 5), 1, 1, nullptr, false, 0},
        {QDate(2025, 4, 1), 1, 1, nullptr, false, 0},
        {QDate(2020, 1, 15), 1, 1, "500", false, 1},
        {QDate(2020, 1, 15), 4, 1, "500", false, 0},
        {QDate(2020, 1, 15), 1, 2, "500", false, 0},
        {QDate(2020, 1, 15), 1, 1, "0", true, 0},
        {QDate(2020, 1, 15), 1, 1, nullptr, true, 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(QStringLiteral("inscrita em %1 origem %2 entidade %3 saldo %4 %5")
                         .arg(c.inscricao.toString(Qt::ISODate))
                         .arg(c.origem)
                         .arg(c.empresa)
                         .arg(c.saldoAnterior ? QLatin1String(c.saldoAnterior) : QLatin1String("nenhum"),
                              c.moveNoMes ? QStringLiteral("move em março") : QString())
                         .toStdString());
        Exec("DELETE FROM DIVIDA_PARCELA_MOV");
        Exec("DELETE FROM DIVIDA_PARCELA");
        Exec("DELETE FROM DIVIDA");
        Insere("DIVIDA", {{"DB", 1},
                          {"PKDIV", 1},
                          {"NDIV", "1"},
                          {"EMPRESA", c.empresa},
                          {"PODER", "01"},
                          {"ORGAO", "001"},
                          {"UNIDADE", "01"},
                          {"LEI", "45"},
                          {"LEI_DATA", QDate(2019, 6, 10)},
                          {"DATA_INSCR", c.inscricao},
                          {"ORIGEM", c.origem},
                          {"NATUREZA", 2},
                          {"GRUPO", 1},
                          {"TIPO", 1}});
        Insere("DIVIDA_PARCELA", {{"DB", 1}, {"PKDIVPARC", 1}, {"PKDIV", 1}});
        auto movimento = [&](int tipo, const QDate &data, const char *valor) {
            Insere("DIVIDA_PARCELA_MOV", {{"DB", 1}, {"PKDIVPARC", 1}, {"TIPO_LAN", tipo}, {"DTLAN", data}}, {},
                   {{"VALOR", QLatin1String(valor)}});
        };
        if (c.saldoAnterior) {
            movimento(1, QDate(2024, 5, 2), "500");
            if (QByteArray(c.saldoAnterior) == "0")
                movimento(4, QDate(2025, 2, 10), "-500");
        }
        if (c.moveNoMes)
            movimento(2, QDate(2025, 3, 12), "30");
        auto g = Novo2025();
        ASSERT_TRUE(GeraMensal(*g, {"DIC"}));
        const QStringList l = Linhas("DIC0325.txt");
        ASSERT_FALSE(l.isEmpty());
        EXPECT_EQ(l.size() - 1, c.dividas) << l.join(u'\n').left(400).toStdString();
    }
}

// The balances and movements of a debt of 2020 in DIC of 2025: January opens at "31.12." of 2024 (the
// December amortization of 100 in it) and takes an updating of 10; in March an amortization movement
// stored positive (25) is an amortization with its sign reversed, written negative, and the closing
// balance adds it.
TEST_F(Mensal2025bTest, DicOpensJanuaryAtTheYearBeforesEndAndTurnsTheAmortizationsSign) {
    Insere("DIVIDA", {{"DB", 1},
                      {"PKDIV", 1},
                      {"NDIV", "1"},
                      {"EMPRESA", 1},
                      {"PODER", "01"},
                      {"ORGAO", "001"},
                      {"UNIDADE", "01"},
                      {"LEI", "45"},
                      {"LEI_DATA", QDate(2019, 6, 10)},
                      {"DATA_INSCR", QDate(2020, 1, 15)},
                      {"ORIGEM", 1},
                      {"NATUREZA", 2},
                      {"GRUPO", 1},
                      {"TIPO", 1}});
    Insere("DIVIDA_PARCELA", {{"DB", 1}, {"PKDIVPARC", 1}, {"PKDIV", 1}});
    const struct {
        int tipo;
        QDate data;
        const char *valor;
    } movimentos[] = {{1, QDate(2024, 5, 2), "500"},
                      {4, QDate(2024, 12, 31), "-100"},
                      {2, QDate(2025, 1, 15), "10"},
                      {4, QDate(2025, 3, 10), "25"}};
    for (const auto &m : movimentos)
        Insere("DIVIDA_PARCELA_MOV", {{"DB", 1}, {"PKDIVPARC", 1}, {"TIPO_LAN", m.tipo}, {"DTLAN", m.data}}, {},
               {{"VALOR", QLatin1String(m.valor)}});
    const QString zero = QStringLiteral("0000000000,00");
    const struct {
        const char *mes, *arquivo;
        QString valores;
    } casos[] = {
        {"01 - JANEIRO", "DIC0125.txt",
         "0000000400,00" + zero.repeated(4) + "0000000010,00" + "0000000410,00"},
        {"03 - MARÇO", "DIC0325.txt",
         "0000000410,00" + zero + "-000000025,00" + zero.repeated(3) + "0000000435,00"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mes);
        auto g = Novo2025();
        ASSERT_TRUE(GeraMensal(*g, {"DIC"}, QString::fromUtf8(c.mes)));
        const QStringList l = Linhas(QLatin1String(c.arquivo));
        ASSERT_EQ(l.size(), 2) << l.join(u'\n').toStdString();
        // from position 120: opening, contracting, amortization, cancellation, assumption, updating, closing
        EXPECT_EQ(l[0].mid(119, 91), c.valores);
    }
}

// ---------------------------------------------------------------- LNC

// The unit type of an entry is its entity's court type: a fund whose name holds "Fundeb" in any letter
// case is 03 whatever its type; a type the table does not map (3, 10) has none, written 00.
TEST_F(Mensal2025bTest, LncUnitTypeOfAFundebFundAndOfTypesWithoutACourtCode) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'AUTARQUIA', 2, 3)");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 3, 'CONSORCIO', 3, 10)");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 4, "
         "'Fundo Municipal do Fundeb', 4, 1)");
    Exec("INSERT INTO CONPLA_TCE (DB, BALCO, TITCO, TIPO, D_C) VALUES (1, '621310100', 'RESULTADO', 'A', 'D')");
    for (int ug : {2, 3, 4})
        LinhaDiario(ug, ug * 10, QDate(2025, 3, 2), "621310100", QVariant(), "1", "0", {{"UG", ug}});
    auto g = Novo2025();
    // a run that takes the accounting movement in
    ASSERT_TRUE(g->Gera_arquivos("MENSAL", "2, 3, 4", Pasta(), "03 - MARÇO", false, false,
                                 QStringList({"LNC - ARQUIVO"})));
    QStringList esperado;
    int seq = 0;
    for (const auto &[tipo, controle] : {std::pair{"00", 20}, std::pair{"00", 30}, std::pair{"03", 40}}) {
        esperado << Reg({"10", QLatin1String(tipo), N(controle, 13), "03", "02032025", "1", "02032025",
                         S(QStringLiteral("Lançamento Contábil"), 1000), N(++seq, 6)});
        esperado << Reg({"11", QLatin1String(tipo), N(controle, 13),
                         QStringLiteral("621310100").leftJustified(30, u'0'), "0", "D", "0000000000001,00",
                         "00", Zeros(150), Brancos(819), N(++seq, 6)});
    }
    esperado << Trailer(1034, ++seq);
    EXPECT_EQ(Linhas("LNC0325.txt"), esperado);
}

// Which journal entries LNC carries, one entry at a time: those of the chosen entity dated in the run's
// month (the month alone is compared); outside December only the ordinary ones (entry kind 0 to 29, none
// without kind), in December the closing ones and those without kind too.
TEST_F(Mensal2025bTest, LncTakesTheMonthsEntriesOfTheEntityOrdinaryOnesOutsideDecember) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA MUNICIPAL', 2, 2)");
    Exec("INSERT INTO CONPLA_TCE (DB, BALCO, TITCO, TIPO, D_C) VALUES (1, '621310100', 'RESULTADO', 'A', 'D')");
    const struct {
        QDate data;
        QVariant ie;
        int ug;
        const char *mes;
        int entradas;
    } casos[] = {
        {QDate(2025, 3, 2), 0, 1, "03 - MARÇO", 1},       {QDate(2025, 3, 2), 29, 1, "03 - MARÇO", 1},
        {QDate(2025, 3, 2), 30, 1, "03 - MARÇO", 0},      {QDate(2025, 3, 2), -1, 1, "03 - MARÇO", 0},
        {QDate(2025, 3, 2), QVariant(), 1, "03 - MARÇO", 0}, {QDate(2025, 4, 1), 0, 1, "03 - MARÇO", 0},
        {QDate(2025, 3, 2), 0, 2, "03 - MARÇO", 0},       {QDate(2024, 3, 2), 0, 1, "03 - MARÇO", 1},
        {QDate(2025, 12, 31), 30, 1, "12 - DEZEMBRO", 1}, {QDate(2025, 12, 31), QVariant(), 1, "12 - DEZEMBRO", 1},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 tipo %2 entidade %3 mês %4")
                         .arg(c.data.toString(Qt::ISODate), c.ie.isNull() ? QStringLiteral("null") : c.ie.toString())
                         .arg(c.ug)
                         .arg(QString::fromUtf8(c.mes))
                         .toStdString());
        Exec("DELETE FROM CONDIA_TCE");
        LinhaDiario(1, 77, c.data, "621310100", QVariant(), "1", "0", {{"UG", c.ug}, {"IE", c.ie}});
        auto g = Novo2025();
        ASSERT_TRUE(g->Gera_arquivos("MENSAL", "1", Pasta(), QString::fromUtf8(c.mes), false, false,
                                     QStringList({"LNC - ARQUIVO"})));
        const QString nome = QStringLiteral("LNC") + QString::fromUtf8(c.mes).left(2) + QStringLiteral("25.txt");
        QStringList tipos;
        for (const QString &l : Linhas(nome))
            tipos << l.left(2);
        ASSERT_FALSE(tipos.isEmpty()) << nome.toStdString();
        EXPECT_EQ(tipos.count("10"), c.entradas) << tipos.join(u' ').toStdString();
    }
}

// ---------------------------------------------------------------- repair of the court bank columns

// A detail without its court account number has every detail typed by its court ledger account (cash
// 1111101..., investments 11441990... and 111115..., the two lists of investment accounts, else a bank
// account, an empty code too), the cash and listed investments given their fixed bank codes (the listed
// ones keep their missing account number) and the others completed from their account; the agencies of
// fewer than four digits are filled with zeros, a longer or missing one stays as it is.
TEST_F(Mensal2025bTest, TheRepairTypesEveryDetailByItsLedgerAccountAndPadsTheShortAgencies) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2)");
    ContaBancaria(10, "10", 2025, {{"AGENCIA_XML", "12"}});
    ContaBancaria(11, "11", 2025, {{"AGENCIA_XML", "1234"}});
    ContaBancaria(12, "12", 2025, {{"AGENCIA_XML", "12345"}});
    ContaBancaria(13, "13", 2025, {{"AGENCIA_XML", QVariant()}});
    const struct {
        int pk;
        QVariant balco;
        const char *colunas;
    } casos[] = {
        {1, "111110101", "03|999|9999|999999999999|9|1|2"}, {2, "114419901", "02|001|0012|12345|1|1|2"},
        {3, "111115001", "02|001|0012|12345|1|1|2"},        {4, "114410101", "04|888|8888||8|1|2"},
        {5, "114410102", "05|777|7777||7|1|2"},             {6, "999999999", "01|001|0012|12345|1|1|2"},
        {7, QVariant(), "01|001|0012|12345|1|1|2"},
    };
    for (const auto &c : casos)
        Insere("DESCON_DETALHE", {{"DB", 1},
                                  {"PK_DESCON_DETALHE", c.pk},
                                  {"FK_DESCON", 10},
                                  {"CONTA", "10"},
                                  {"CONTAD", c.pk},
                                  {"BALCO_TCE", c.balco}});
    auto g = Novo2025();
    ASSERT_TRUE(GeraMensal(*g, {"TRB"}));
    for (const auto &c : casos) {
        QString colunas;
        conn->ForEachRow(
            QStringLiteral("SELECT TIPOCONTA_TCE, BANCO_TCE, AGENCIA_TCE, CONTA_TCE, DVCONTA_TCE, ORGAO_TCE, "
                           "UNIDADE_TCE FROM DESCON_DETALHE WHERE PK_DESCON_DETALHE = :PK"),
            {{"PK", c.pk}}, [](const QList<TDbColumn> &) {},
            [&](QVector<QVariant> &r) {
                QStringList l;
                for (const QVariant &v : r)
                    l << v.toString();
                colunas = l.join(u'|');
            });
        EXPECT_EQ(colunas, QLatin1String(c.colunas)) << c.pk;
    }
    QStringList agencias;
    conn->ForEachRow(
        QStringLiteral("SELECT AGENCIA_XML FROM DESCON WHERE PK_DESCON BETWEEN 10 AND 13 ORDER BY PK_DESCON"), {},
        [](const QList<TDbColumn> &) {},
        [&](QVector<QVariant> &r) { agencias << (r[0].isNull() ? QStringLiteral("null") : r[0].toString()); });
    EXPECT_EQ(agencias, QStringList({"0012", "1234", "12345", "null"}));
}

// ---------------------------------------------------------------- the rest of the stretch

// The files that 2025 writes as 2026 does, on the fixture's database: each under its 2025 name, every
// line of its own record width.
TEST_F(Mensal2025bTest, TheOtherFilesOfTheStretchAreWrittenUnderThe2025NamesAndWidths) {
    Exec("INSERT INTO VERSAO (DB, NROSCRIPT) VALUES (1, 19000)");
    const struct {
        const char *codigo;
        int largura;
    } arquivos[] = {{"EXT", 90}, {"AEX", 78}, {"OPS", 443}, {"AOP", 391}, {"CTB", 96},
                    {"TRB", 77}, {"TFR", 59}, {"ECL", 76},  {"DFR", 213}, {"DIC", 216},
                    {"DCL", 90}, {"PAR", 62}, {"AAL", 287}, {"LNC", 1042}};
    QStringList codigos;
    for (const auto &a : arquivos)
        codigos << QLatin1String(a.codigo);
    auto g = Novo2025();
    ASSERT_TRUE(GeraMensal(*g, codigos));
    for (const auto &a : arquivos) {
        const QString nome = QLatin1String(a.codigo) + QStringLiteral("0325.txt");
        const QStringList linhas = Linhas(nome);
        ASSERT_FALSE(linhas.isEmpty()) << a.codigo;
        EXPECT_TRUE(linhas.last().startsWith(u"99")) << a.codigo;
        for (const QString &l : linhas)
            EXPECT_EQ(l.size(), a.largura) << a.codigo;
    }
}

// ---------------------------------------------------------------- OPS

// Which payment lines of March 2025 OPS carries, one line of order 900 at a time, and as which kind of
// order: a budget one (2) on a sheet flagged 'N' in any letter case, a carried-over one (3) on a sheet of
// the ledger 3211 whatever its flag (and then only as carried over, never also as a budget one), an
// extra-budgetary one (9) on a sheet flagged 'S' in any letter case of any other ledger or of none. The
// line's month alone counts; a line of zero or below, of the next month or of another entity is in none.
TEST_F(Mensal2025bTest, OpsTakesTheMonthsPaymentLinesAsBudgetCarriedOverOrExtraBudgetOrders) {
    Exec("INSERT INTO VERSAO (DB, NROSCRIPT) VALUES (1, 19000)");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA MUNICIPAL', 2, 2)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, CODLO, PROGRAMA, FUNCAO, "
         "SUBFUNCAO, PROJATIV) VALUES (1, 40, 40, 1, 'N', 700, '01001', '0001', '04', '122', '2001')");
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO, SUBTIPO_TCE) "
         "VALUES (1, 700, 1, 700, '01001', 'INSS RETIDO', 1)");
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 1, 1, 'FORNECEDOR A', "
         "'12.345.678/0001-90', '02')");
    Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, CODLOCC) VALUES (1, 1, '0001', 1, '01001')");
    Exec("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, CONTA, CONTAD, BANCO_TCE, AGENCIA_TCE, CONTA_TCE, "
         "DVCONTA_TCE, TIPOCONTA_TCE, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, 1, '0001', 1, '001', '1234', "
         "'56789', '0', '01', '1', '869', '500')");
    Exec("INSERT INTO CHEQORD (DB, CHEQORD, VALOR) VALUES (1, 77, 150)");
    Insere("DESPES", {{"DB", 1},
                      {"PK_DESPES", 300},
                      {"PKEMP", 300},
                      {"FICHA", 40},
                      {"NEMPG", 300},
                      {"DATAE", QDate(2025, 3, 2)},
                      {"TPEM", "OR"},
                      {"CATEGORIA", "3"},
                      {"GRUPO", "3"},
                      {"MODALIDADE", "90"},
                      {"ELEMENTO", "30"},
                      {"DESDOBRO", "01"},
                      {"CODIF", 1},
                      {"CODLO_ANT", "01001"},
                      {"CFPRO_ANT", "04.122.0001.2001"},
                      {"CATEC_ANT", "3.3.90.30.01"}},
           {}, {{"VADEM", "1000"}});
    Insere("ORDPAG", {{"DB", 1},
                      {"PK_ORDPAG", 900},
                      {"ORDPG", 900},
                      {"ORDPGSEQ", 45},
                      {"EMPRESA", 1},
                      {"CODIF", 1},
                      {"DTPAG", QDate(2025, 3, 10)},
                      {"PRODU", "PAGAMENTO"}});
    const struct {
        QVariant extra, balco;
        QDate data;
        const char *valor;
        int empresa;
        const char *tipos; // the order kinds of the records "10"
    } casos[] = {
        {"N", QVariant(), QDate(2025, 3, 10), "150", 1, "2"},
        {"n", QVariant(), QDate(2025, 3, 10), "150", 1, "2"},
        {"N", "333900000", QDate(2025, 3, 10), "150", 1, "2"},
        {QVariant(), QVariant(), QDate(2025, 3, 10), "150", 1, ""},
        {"N", "321100000", QDate(2025, 3, 10), "150", 1, "3"},
        {"S", "321100000", QDate(2025, 3, 10), "150", 1, "3"},
        {QVariant(), "321100000", QDate(2025, 3, 10), "150", 1, "3"},
        {"S", "211100000", QDate(2025, 3, 10), "150", 1, "9"},
        {"s", "211100000", QDate(2025, 3, 10), "150", 1, "9"},
        {"S", QVariant(), QDate(2025, 3, 10), "150", 1, "9"},
        {"N", QVariant(), QDate(2025, 4, 1), "150", 1, ""},
        {"N", QVariant(), QDate(2024, 3, 10), "150", 1, "2"},
        {"N", QVariant(), QDate(2025, 3, 10), "0", 1, ""},
        {"N", QVariant(), QDate(2025, 3, 10), "-150", 1, ""},
        {"S", "211100000", QDate(2025, 3, 10), "-150", 1, ""},
        {"N", QVariant(), QDate(2025, 3, 10), "150", 2, ""},
        {"S", "211100000", QDate(2025, 3, 10), "150", 2, ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4 entidade %5")
                         .arg(c.extra.isNull() ? QStringLiteral("null") : c.extra.toString(),
                              c.balco.isNull() ? QStringLiteral("null") : c.balco.toString(),
                              c.data.toString(Qt::ISODate), QLatin1String(c.valor))
                         .arg(c.empresa)
                         .toStdString());
        Exec("DELETE FROM RATEIO_PAGAMENTO");
        Exec("UPDATE DESDIS SET EXTRA = :E, BALCO = :B WHERE FICHA = 40", {{"E", c.extra}, {"B", c.balco}});
        Insere("RATEIO_PAGAMENTO",
               {{"DB", 1},
                {"PK_RATEIO_PAGAMENTO", 1},
                {"ORDPG", 900},
                {"ORDPGSEQ", 45},
                {"EMPRESA", c.empresa},
                {"PKEMP", 300},
                {"NUMSUB", 1},
                {"NEMPG", 300},
                {"DTLAN", c.data},
                {"CONTA", "0001"},
                {"CONTAD", 1},
                {"CHEQORDR", 77},
                {"CHEQN", "77"},
                {"TIPODOCFINAN", 1}},
               {}, {{"VALOR", QLatin1String(c.valor)}});
        auto g = Novo2025();
        ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
        QString tipos;
        QStringList registros;
        for (const QString &l : Linhas("OPS0325.txt")) {
            registros << l.left(2);
            if (l.startsWith(u"10"))
                tipos += l.mid(2 + 46 + 6 + 6, 1);
        }
        EXPECT_EQ(tipos, QLatin1String(c.tipos)) << registros.join(u' ').toStdString();
        // each order with its bank document and its source
        EXPECT_EQ(registros.count("12"), tipos.size());
        EXPECT_EQ(registros.count("13"), tipos.size());
    }
}

// ---------------------------------------------------------------- TRB and TFR

// Which transfers of March 2025 TRB and TFR carry, one at a time, from a detail of account 20 of the
// chosen entity: TRB one to another court account (another account number, or the detail of another
// entity's account); TFR one to another source of the same court account; neither one to a detail of the
// same court account and source, one whose only difference is a source group missing on one side, one of
// the next month, or one from another entity's account. A transfer is of the month by the month of its
// date alone: one of March of the year before is carried as one of this March.
TEST_F(Mensal2025bTest, TransferFilesTakeTheMonthsTransfersBetweenAccountsOrBetweenSourcesOfOne) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA MUNICIPAL', 2, 2)");
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2)");
    ContaBancaria(20, "20", 2025);
    ContaBancaria(22, "22", 2025, {{"EMPRESA", 2}});
    DetalheContaBancaria(201, 20, "20", 1, "55555");
    DetalheContaBancaria(202, 20, "20", 2, "66666");
    DetalheContaBancaria(203, 20, "20", 3, "55555", {{"FONCODIGO", "500"}});
    DetalheContaBancaria(204, 20, "20", 4, "55555");
    DetalheContaBancaria(205, 22, "22", 1, "77777");
    DetalheContaBancaria(206, 20, "20", 6, "55555", {{"FONGRUPO", QVariant()}});
    const struct {
        int origem, destino;
        QDate data;
        int trb, tfr;
    } casos[] = {
        {201, 202, QDate(2025, 3, 5), 1, 0}, {201, 205, QDate(2025, 3, 5), 1, 0},
        {201, 203, QDate(2025, 3, 5), 0, 1}, {201, 204, QDate(2025, 3, 5), 0, 0},
        {201, 206, QDate(2025, 3, 5), 0, 0}, {201, 202, QDate(2025, 4, 1), 0, 0},
        {201, 203, QDate(2025, 4, 1), 0, 0}, {201, 202, QDate(2024, 3, 5), 1, 0},
        {201, 203, QDate(2024, 3, 5), 0, 1}, {205, 201, QDate(2025, 3, 5), 0, 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 -> %2 em %3").arg(c.origem).arg(c.destino).arg(c.data.toString(Qt::ISODate))
                         .toStdString());
        Exec("DELETE FROM TRANSFERENCIA");
        Insere("TRANSFERENCIA", {{"DB", 1},
                                 {"PK_TRANSFERENCIA", 1},
                                 {"NTRANSF", 1},
                                 {"DTLAN", c.data},
                                 {"FK_FK_TRANSFERENCIA_CONTADORIG", c.origem},
                                 {"FK_FK_TRANSFERENCIA_CONTADDEST", c.destino}},
               {}, {{"VALOR", "300"}});
        auto g = Novo2025();
        ASSERT_TRUE(GeraMensal(*g, {"TRB", "TFR"}));
        for (const auto &[arquivo, n] : {std::pair{"TRB0325.txt", c.trb}, std::pair{"TFR0325.txt", c.tfr}}) {
            QStringList tipos;
            for (const QString &l : Linhas(QLatin1String(arquivo)))
                tipos << l.left(2);
            EXPECT_EQ(tipos.count("10"), n) << arquivo << ": " << tipos.join(u' ').toStdString();
            EXPECT_EQ(tipos.count("11"), n) << arquivo;
        }
    }
}

// Two transfers of March from one account and source (group 2, code 869, binding group 100: 200100) to an
// account of another organ are one TRB record "10" and one "11" of their sum; the "11" names the
// destination's unit, bank, agency, account, digit and type, not its organ. April, without transfers, has
// the two trailers alone.
TEST_F(Mensal2025bTest, TransfersToOneDestinationAreSummedUnderItsUnitWithoutItsOrgan) {
    ContaBancaria(20, "20", 2025);
    ContaBancaria(22, "22", 2025);
    DetalheContaBancaria(201, 20, "20", 1, "55555", {{"FONGRUPO", "2"}, {"FONCODIGO", "869"}, {"VINGRUPO", "100"}});
    DetalheContaBancaria(205, 22, "22", 1, "77777",
                         {{"ORGAO_TCE", "2"}, {"UNIDADE_TCE", "3"}, {"BANCO_TCE", "104"}, {"AGENCIA_TCE", "0034"},
                          {"DVCONTA_TCE", "5"}});
    const struct {
        int pk;
        QDate data;
        const char *valor;
    } transferencias[] = {{1, QDate(2025, 3, 5), "100"}, {2, QDate(2025, 3, 20), "25.50"}};
    for (const auto &t : transferencias)
        Insere("TRANSFERENCIA", {{"DB", 1},
                                 {"PK_TRANSFERENCIA", t.pk},
                                 {"NTRANSF", t.pk},
                                 {"DTLAN", t.data},
                                 {"FK_FK_TRANSFERENCIA_CONTADORIG", 201},
                                 {"FK_FK_TRANSFERENCIA_CONTADDEST", 205}},
               {}, {{"VALOR", QLatin1String(t.valor)}});
    {
        auto g = Novo2025();
        ASSERT_TRUE(GeraMensal(*g, {"TRB", "TFR"}));
        const QString origem = QStringLiteral("01") + "02" + "001" + "0012" + "000000055555" + "1" + "01" + "200100";
        EXPECT_EQ(Saida("TRB0325.txt"),
                  Arquivo({Reg({"10", origem, "0000000125,50", Brancos(24), "000001"}),
                           Reg({"11", origem, "03", "104", "0034", "000000077777", "5", "01", "0000000125,50",
                                "000002"}),
                           Trailer(69, 3)}));
        EXPECT_EQ(Saida("TFR0325.txt"), Arquivo({Trailer(51, 1)}));
    }
    {
        auto g = Novo2025();
        ASSERT_TRUE(GeraMensal(*g, {"TRB", "TFR"}, QStringLiteral("04 - ABRIL")));
        EXPECT_EQ(Saida("TRB0425.txt"), Arquivo({Trailer(69, 1)}));
        EXPECT_EQ(Saida("TFR0425.txt"), Arquivo({Trailer(51, 1)}));
    }
}

// ---------------------------------------------------------------- AOP

// Two annulments, on one day, of the payment of commitment 300 by order 45 (lines of orders 46 and 47)
// are numbered 1 and 2 in their records, and the paid instalment of that order and commitment keeps the
// last number, 2.
TEST_F(Mensal2025bTest, AopNumbersTheAnnulmentsOfOneOrderCommitmentAndDayAndStoresTheLast) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, PROJATIV) "
         "VALUES (1, 40, 40, 1, 'N', '01001', '0001', '04', '122', '2001')");
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 1, 1, 'FORNECEDOR A', "
         "'12.345.678/0001-90', '02')");
    Insere("DESPES", {{"DB", 1},
                      {"PK_DESPES", 300},
                      {"PKEMP", 300},
                      {"FICHA", 40},
                      {"NEMPG", 300},
                      {"DATAE", QDate(2025, 3, 2)},
                      {"TPEM", "OR"},
                      {"CATEGORIA", "3"},
                      {"GRUPO", "3"},
                      {"MODALIDADE", "90"},
                      {"ELEMENTO", "30"},
                      {"DESDOBRO", "01"},
                      {"CODIF", 1}},
           {}, {{"VADEM", "1000"}});
    OrdemDoEmpenho300();
    for (int n : {2, 3})
        Insere("DESSUB", {{"DB", 1}, {"PK_DESSUB", n}, {"PKEMP", 300}, {"NUMSUB", n}, {"NUMSUBA", 1}, {"NUMLIQ", 4}},
               {}, {{"VADEM", "-100"}, {"DESCO", "0"}});
    Exec("INSERT INTO SUBORD (DB, ORDPG, PKEMP, NUMSUB) VALUES (1, 900, 300, 1)");
    const struct {
        int pk, seq, numsub;
        QDate data;
        const char *valor;
    } linhas[] = {{1, 45, 1, QDate(2025, 3, 10), "1000"},
                  {2, 46, 2, QDate(2025, 3, 20), "-100"},
                  {3, 47, 3, QDate(2025, 3, 20), "-100"}};
    for (const auto &l : linhas)
        Insere("RATEIO_PAGAMENTO",
               {{"DB", 1},
                {"PK_RATEIO_PAGAMENTO", l.pk},
                {"ORDPG", 900},
                {"ORDPGSEQ", l.seq},
                {"EMPRESA", 1},
                {"PKEMP", 300},
                {"NUMSUB", l.numsub},
                {"NEMPG", 300},
                {"DTLAN", l.data},
                {"CONTA", "0001"},
                {"CONTAD", 1}},
               {}, {{"VALOR", QLatin1String(l.valor)}});
    auto g = Novo2025();
    ASSERT_TRUE(GeraMensal(*g, {"AOP"}));
    QStringList anulacoes;
    for (const QString &l : Linhas("AOP0325.txt"))
        if (l.startsWith(u"10"))
            anulacoes << l.mid(2 + 46, 6 + 6 + 8 + 3 + 1);
    EXPECT_EQ(anulacoes, QStringList({"00030000004520032025" "001" "2", "00030000004520032025" "002" "2"}));
    EXPECT_EQ(conn->ExecSQLScalar("SELECT ORDPGTCE FROM SUBORD WHERE ORDPG = 900 AND PKEMP = 300").toString(), "2");
}

// Which annulments of payments AOP of March 2025 carries, one at a time: the negative line of order 900
// annulling instalment 1 of commitment 300, paid on 10 March. As in OPS, it is a budget one (2) on a sheet
// flagged 'N' in any letter case, a carried-over one (3) on a sheet of the ledger 3211 whatever its flag,
// written once, an extra-budgetary one (9) on a sheet flagged 'S' of any other ledger or of none; none on
// a sheet without flag of another ledger, in the next month or of another entity.
TEST_F(Mensal2025bTest, AopTakesTheMonthsAnnulmentLinesAsBudgetCarriedOverOrExtraBudgetOrders) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA MUNICIPAL', 2, 2)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, CODLO, PROGRAMA, FUNCAO, "
         "SUBFUNCAO, PROJATIV) VALUES (1, 40, 40, 1, 'N', 700, '01001', '0001', '04', '122', '2001')");
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO, SUBTIPO_TCE) "
         "VALUES (1, 700, 1, 700, '01001', 'INSS RETIDO', 1)");
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 1, 1, 'FORNECEDOR A', "
         "'12.345.678/0001-90', '02')");
    Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, CODLOCC) VALUES (1, 1, '0001', 1, '01001')");
    Exec("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, CONTA, CONTAD, BANCO_TCE, AGENCIA_TCE, CONTA_TCE, "
         "DVCONTA_TCE, TIPOCONTA_TCE, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, 1, '0001', 1, '001', '1234', "
         "'56789', '0', '01', '1', '869', '500')");
    Exec("INSERT INTO CHEQORD (DB, CHEQORD, VALOR) VALUES (1, 77, 1000)");
    Exec("INSERT INTO CHEQORD (DB, CHEQORD, VALOR) VALUES (1, 88, -100)");
    Insere("DESPES", {{"DB", 1},
                      {"PK_DESPES", 300},
                      {"PKEMP", 300},
                      {"FICHA", 40},
                      {"NEMPG", 300},
                      {"DATAE", QDate(2025, 3, 2)},
                      {"TPEM", "OR"},
                      {"CATEGORIA", "3"},
                      {"GRUPO", "3"},
                      {"MODALIDADE", "90"},
                      {"ELEMENTO", "30"},
                      {"DESDOBRO", "01"},
                      {"CODIF", 1},
                      {"CODLO_ANT", "01001"},
                      {"CFPRO_ANT", "04.122.0001.2001"},
                      {"CATEC_ANT", "3.3.90.30.01"}},
           {}, {{"VADEM", "1000"}});
    OrdemDoEmpenho300();
    Insere("DESSUB", {{"DB", 1}, {"PK_DESSUB", 2}, {"PKEMP", 300}, {"NUMSUB", 2}, {"NUMSUBA", 1}, {"NUMLIQ", 4}},
           {}, {{"VADEM", "-100"}, {"DESCO", "0"}});
    Exec("INSERT INTO SUBORD (DB, ORDPG, PKEMP, NUMSUB) VALUES (1, 900, 300, 1)");
    auto rateio = [this](int pk, int seq, int numsub, const QDate &data, const char *valor, int empresa,
                         int cheque) {
        Insere("RATEIO_PAGAMENTO",
               {{"DB", 1},
                {"PK_RATEIO_PAGAMENTO", pk},
                {"ORDPG", 900},
                {"ORDPGSEQ", seq},
                {"EMPRESA", empresa},
                {"PKEMP", 300},
                {"NUMSUB", numsub},
                {"NEMPG", 300},
                {"DTLAN", data},
                {"CONTA", "0001"},
                {"CONTAD", 1},
                {"CHEQORDR", cheque},
                {"CHEQN", "77"},
                {"TIPODOCFINAN", 1}},
               {}, {{"VALOR", QLatin1String(valor)}});
    };
    const struct {
        QVariant extra, balco;
        QDate data;
        int empresa;
        const char *tipos; // the order kinds of the records "10"
    } casos[] = {
        {"N", QVariant(), QDate(2025, 3, 20), 1, "2"},
        {"n", QVariant(), QDate(2025, 3, 20), 1, "2"},
        {QVariant(), QVariant(), QDate(2025, 3, 20), 1, ""},
        {"N", "321100000", QDate(2025, 3, 20), 1, "3"},
        {"S", "321100000", QDate(2025, 3, 20), 1, "3"},
        {"S", "211100000", QDate(2025, 3, 20), 1, "9"},
        {"s", "211100000", QDate(2025, 3, 20), 1, "9"},
        {"S", QVariant(), QDate(2025, 3, 20), 1, "9"},
        {"N", QVariant(), QDate(2025, 4, 2), 1, ""},
        {"N", QVariant(), QDate(2025, 3, 20), 2, ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 entidade %4")
                         .arg(c.extra.isNull() ? QStringLiteral("null") : c.extra.toString(),
                              c.balco.isNull() ? QStringLiteral("null") : c.balco.toString(),
                              c.data.toString(Qt::ISODate))
                         .arg(c.empresa)
                         .toStdString());
        Exec("DELETE FROM RATEIO_PAGAMENTO");
        Exec("UPDATE DESDIS SET EXTRA = :E, BALCO = :B WHERE FICHA = 40", {{"E", c.extra}, {"B", c.balco}});
        rateio(1, 45, 1, QDate(2025, 3, 10), "1000", 1, 77);
        rateio(2, 46, 2, c.data, "-100", c.empresa, 88);
        auto g = Novo2025();
        ASSERT_TRUE(GeraMensal(*g, {"AOP"}));
        QString tipos;
        QStringList registros;
        for (const QString &l : Linhas("AOP0325.txt")) {
            registros << l.left(2);
            if (l.startsWith(u"10"))
                tipos += l.mid(2 + 46 + 6 + 6 + 8 + 3, 1);
        }
        EXPECT_EQ(tipos, QLatin1String(c.tipos)) << registros.join(u' ').toStdString();
    }
}

// ---------------------------------------------------------------- CTB

// March of one account: 300 in, and 50 in on a movement whose document is "desconto 7" or whose name is
// "receita descontada de ISS", in small letters. The accounts and their sources ("10", "11") read both in
// capitals, so the 50 stays out of them; the balances of the body and unit ("90", "91") read the document
// as written (the 50 enters them) and the name in capitals (the 50 stays out).
TEST_F(Mensal2025bTest, CtbTellsADiscountAndADeductionInSmallLettersByTheirTextsInCapitals) {
    const QString conta = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01";
    const QString zero = QStringLiteral("0000000000,00");
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2)");
    ContaBancaria(10, "10", 2025);
    DetalheContaBancaria(101, 10, "10", 1, "12345");
    Insere("ORDCAI", {{"DB", 1}, {"REG", 1}, {"FK_DESCON_DETALHE", 101}, {"DTLAN", QDate(2025, 3, 10)}}, {},
           {{"CREDI", "300"}, {"DEBIT", "0"}});
    const struct {
        const char *coluna, *texto, *unidade;
    } casos[] = {{"CHEQN", "desconto 7", "0000000350,00"}, {"NOME", "receita descontada de ISS", "0000000300,00"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.coluna);
        Exec("DELETE FROM ORDCAI WHERE REG = 2");
        Insere("ORDCAI",
               {{"DB", 1}, {"REG", 2}, {"FK_DESCON_DETALHE", 101}, {"DTLAN", QDate(2025, 3, 11)}},
               {{QLatin1String(c.coluna), QLatin1String(c.texto)}}, {{"CREDI", "50"}, {"DEBIT", "0"}});
        auto g = Novo2025();
        ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
        const QString trezentos = QStringLiteral("0000000300,00"), unidade = QLatin1String(c.unidade);
        EXPECT_EQ(Saida("CTB0325.txt"),
                  Arquivo({
                      Reg({"10", conta, zero, trezentos, zero, trezentos, Brancos(10), "000001"}),
                      Reg({"11", conta, "100000", zero, trezentos, zero, QStringLiteral("0000") + trezentos,
                           "000002"}),
                      Reg({"90", "01", "02", zero, zero, zero, zero, unidade, zero, Brancos(6), "000003"}),
                      Reg({"91", "01", "02", "100000", zero, zero, zero, zero, unidade, zero, "000004"}),
                      Trailer(88, 5),
                  }));
        EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
    }
}

// ---------------------------------------------------------------- CTB, ECL and LNC of 2025

class Ctb2025Test : public Teste2025Base {
protected:
    void SetUp() override {
        Teste2025Base::SetUp();
        Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
             "VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2)");
    }
    void Movimento(int reg, int detalhe, const QDate &data, const QString &credi, const QString &debit,
                   const QVariantMap &extra = {}) {
        Insere("ORDCAI", {{"DB", 1}, {"REG", reg}, {"FK_DESCON_DETALHE", detalhe}, {"DTLAN", data}}, extra,
               {{"CREDI", credi}, {"DEBIT", debit}});
    }
    inline static const QString kConta =
        QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01";
    inline static const QString kZero = QStringLiteral("0000000000,00");
};

// A source of the court account whose only line is an empty movement beside the balance carried over
// ("Saldo de Balanco" on the same account and sub-account) has no movement of its own: no record "11".
TEST_F(Ctb2025Test, AnEmptyMovementBesideTheBalanceCarriedOverGivesItsSourceNoRecord) {
    ContaBancaria(10, "10", 2025);
    DetalheContaBancaria(101, 10, "10", 1, "12345");
    Movimento(1, 101, QDate(2025, 3, 10), "100", "0");
    DetalheContaBancaria(102, 10, "10", 2, "12345", {{"FONCODIGO", "50"}});
    Movimento(2, 102, QDate(2025, 1, 1), "0", "0", {{"NOME", "Saldo de Balanco"}, {"CONTA", "10"}, {"CONTAD", 2}});
    auto g = Novo2025();
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
    QStringList onze;
    for (const QString &l : Linhas("CTB0325.txt"))
        if (l.startsWith(u"11"))
            onze << l;
    EXPECT_EQ(onze, QStringList({Reg({"11", kConta, "100000", kZero, "0000000100,00", kZero,
                                      "00000000000100,00", "000002"})}));
}

// Court account numbers stored with a trailing blank: the account records ("10") trim the court columns,
// their sources ("11") keep them as stored, so neither account finds its sources. An account whose
// figures are not all zero is reported (M.CTB.00XX); the one that never moved is not.
TEST_F(Ctb2025Test, AnAccountWithoutSourcesIsReportedOnlyWhenItHasFigures) {
    ContaBancaria(10, "10", 2025);
    DetalheContaBancaria(101, 10, "10", 1, "12345 ");
    Movimento(1, 101, QDate(2025, 3, 10), "10", "0");
    ContaBancaria(20, "20", 2025);
    DetalheContaBancaria(201, 20, "20", 1, "777 ");
    Movimento(2, 201, QDate(2025, 3, 10), "0", "0");
    const QString conta777 = QStringLiteral("01") + "02" + "001" + "0012" + "000000000777" + "1" + "01";
    const QString dez = QStringLiteral("0000000010,00");
    auto g = Novo2025();
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
    const QStringList l = Linhas("CTB0325.txt");
    ASSERT_GT(l.size(), 2);
    EXPECT_EQ(l.mid(0, 2), QStringList({Reg({"10", kConta, kZero, dez, kZero, dez, Brancos(10), "000001"}),
                                        Reg({"10", conta777, kZero, kZero, kZero, kZero, Brancos(10), "000002"})}));
    EXPECT_TRUE(l[2].startsWith(QStringLiteral("90")));
    EXPECT_EQ(Log(*g), QStringList({"M.CTB.00XX|E|CTB0325.txt|2|Campos TCE inconsistente - Detalhamento da Conta "
                                    "Bancária  - ORGAO: 1, UNIDADE: 2, BANCO: 1, AGENCIA: 0012, CONTA: 12345, "
                                    "DVCONTA: 1,TIPOCONTA: 01"}));
}

// The unit of the stock records is that of the first cost centre (by code) that has a plate: a blank plate
// is none, so cost centre 5 (unit 02, plate blank) gives way to cost centre 10 (unit 01).
TEST_F(Ctb2025Test, EclTakesTheUnitOfTheFirstCostCentreWithAPlate) {
    Exec("INSERT INTO CENTROCUSTO (DB, PK_CENTROCUSTO, CODCCUSTO, EMPRESA, PODER, ORGAO, UNIDADE, PLACA, DESCR) "
         "VALUES (1, 5, 5, 1, '01', '001', '02', ' ', 'ALMOXARIFADO')");
    Exec("INSERT INTO CENTROCUSTO (DB, PK_CENTROCUSTO, CODCCUSTO, EMPRESA, PODER, ORGAO, UNIDADE, PLACA, DESCR) "
         "VALUES (1, 10, 10, 1, '01', '001', '01', 'ABC1D23', 'GARAGEM')");
    Exec("INSERT INTO CADEST (DB, CADPRO, DISC1, TIPOPRO, TIPOCOMB) VALUES (1, 'G01', 'GASOLINA COMUM', 'C', "
         "'G')");
    Exec("INSERT INTO REQUI (DB, ID_REQUI, DTPAG, ENTR) VALUES (1, 1, '2025-03-02', 'S')");
    Exec("INSERT INTO ICADREQ (DB, ID_REQUI, CADPRO, EMPRESA, QUAN2) VALUES (1, 1, 'G01', 1, 100)");
    auto g = Novo2025();
    ASSERT_TRUE(GeraMensal(*g, {"ECL"}));
    // organ 01, unit 01 (cost centre 10), gasoline (01/02): nothing before March, 100 bought
    EXPECT_EQ(Saida("ECL0325.txt"),
              Arquivo({Reg({"10", "01", "01", "01", "02", Zeros(10), "0000000100", Zeros(10), Zeros(10),
                            Zeros(10), "0000000100", "000001"}),
                       Trailer(68, 2)}));
}

// A stock that went below zero before the month opens negative: its quantity is written as its digits
// alone, an opening of -3 as nine zeros and the 3; the month's purchase of 10 and the closing 7 follow.
TEST_F(Ctb2025Test, EclWritesANegativeOpeningStockWithoutItsSign) {
    Exec("INSERT INTO CENTROCUSTO (DB, PK_CENTROCUSTO, CODCCUSTO, EMPRESA, PODER, ORGAO, UNIDADE, PLACA, DESCR) "
         "VALUES (1, 10, 10, 1, '01', '001', '01', 'ABC1D23', 'GARAGEM')");
    Exec("INSERT INTO CADEST (DB, CADPRO, DISC1, TIPOPRO, TIPOCOMB) VALUES (1, 'G01', 'GASOLINA COMUM', 'C', "
         "'G')");
    Exec("INSERT INTO REQUI (DB, ID_REQUI, DTPAG, SAID) VALUES (1, 1, '2025-02-20', 'S')");
    Exec("INSERT INTO ICADREQ (DB, ID_REQUI, CADPRO, EMPRESA, QUAN2) VALUES (1, 1, 'G01', 1, 3)");
    Exec("INSERT INTO REQUI (DB, ID_REQUI, DTPAG, ENTR) VALUES (1, 2, '2025-03-02', 'S')");
    Exec("INSERT INTO ICADREQ (DB, ID_REQUI, CADPRO, EMPRESA, QUAN2) VALUES (1, 2, 'G01', 1, 10)");
    auto g = Novo2025();
    ASSERT_TRUE(GeraMensal(*g, {"ECL"}));
    EXPECT_EQ(Linhas("ECL0325.txt").value(0),
              Reg({"10", "01", "01", "01", "02", "0000000003", "0000000010", Zeros(10), Zeros(10), Zeros(10),
                   "0000000007", "000001"}));
}

// A transfer entry (type "15") between the register accounts 10 and 20, whose destination's source is
// stored as group "01", code "05", link group "100": the source code reads the group as a number, "105100".
TEST_F(Ctb2025Test, LncTransferReadsTheDestinationsSourceGroupAsANumber) {
    ContaBancaria(10, "10", 2025);
    ContaBancaria(20, "20", 2025, {{"CONTA_XML", "999"}, {"FONGRUPO", "01"}, {"FONCODIGO", "05"}, {"VINGRUPO", "100"}});
    DetalheContaBancaria(101, 10, "10", 1, "12345");
    DetalheContaBancaria(201, 20, "20", 1, "999");
    TransferenciaDeLancamento("20", 2025);
    auto g = Novo2025();
    ASSERT_TRUE(g->Gera_arquivos("MENSAL", "1", Pasta(), QStringLiteral("03 - MARÇO"), false, false,
                                 QStringList{QStringLiteral("LNC - ARQUIVO")}));
    const QString detalhe = (QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01" +
                             "105100" + "02" + "001" + "0012" + "000000000999" + "1" + "01")
                                .rightJustified(150, u'0');
    QStringList onze;
    for (const QString &l : Linhas("LNC0325.txt"))
        if (l.startsWith(QStringLiteral("11")) && l.mid(4, 13) == N(555, 13))
            onze << l;
    ASSERT_EQ(onze.size(), 2);
    for (const QString &l : onze) {
        EXPECT_EQ(l.mid(65, 2), "15");
        EXPECT_EQ(l.mid(67, 150), detalhe);
    }
    EXPECT_TRUE(Log(*g).filter(QStringLiteral("TAM.LNC")).isEmpty()) << Log(*g).join("\n").toStdString();
}

} // namespace
