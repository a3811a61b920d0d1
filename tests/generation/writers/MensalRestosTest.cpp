// The monthly files RSP (carried-over commitments, their payments and cancellations) and CON (trailer
// only) on small fixtures, byte for byte.
#include "generation/writers/MensalFixture.h"

namespace {

class MensalRestosTest : public MensalTestBase {
protected:
    void SetUp() override {
        MensalTestBase::SetUp();
        // sheet 30 holds the commitments carried from earlier exercises
        Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, BALCO) "
             "VALUES (1, 30, 30, 1, 'N', '01001', '321110000')");
        Exec(
            "INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 1, 1, 'FORNECEDOR A', "
            "'12345678000190', '02')");
    }
    // A row of a carried-over commitment: program 0001, function 04, sub-function 122, activity 2001,
    // nature 3.3.90.30.01.
    void Resto(int pkemp, int nempg, const QString &valor, const QVariantMap &extra = {}) {
        QVariantMap r{{"DB", 1},
                      {"PK_DESPES", pkemp},
                      {"PKEMP", pkemp},
                      {"FICHA", 30},
                      {"NEMPG", nempg},
                      {"DATAE", QDate(2025, 5, 20)},
                      {"TPEM", "OR"},
                      {"CODIF", 1},
                      {"CODLO_ANT", "01001"},
                      {"CFPRO_ANT", "04.122.0001.2001"},
                      {"CATEC_ANT", "3.3.90.30.01"}};
        Insere(QStringLiteral("DESPES"), r, extra, {{"VADEM", valor}});
    }
    void Cancelamento(int pkemp, int pkempa, const QDate &data, const QString &valor) {
        CancelamentoResto(pkemp, pkempa, data, valor);
    }
    void Pagamento(int pk, int pkemp, const QDate &data, const QString &valor) {
        Insere(QStringLiteral("RATEIO_PAGAMENTO"),
               {{"DB", 1}, {"PK_RATEIO_PAGAMENTO", pk}, {"PKEMP", pkemp}, {"EMPRESA", 1}, {"DTLAN", data}},
               {}, {{"VALOR", valor}});
    }
    static QString Inicio(const char *tipo, const QString &dot, int nempg) {
        return Reg(
            {QLatin1String(tipo), "01", Zeros(21), dot, N(nempg, 6), "20052025", S("FORNECEDOR A", 50)});
    }
};

const QString kDot = QStringLiteral("0001"
                                    "01"
                                    "04"
                                    "122"
                                    "2001"
                                    "3"
                                    "3"
                                    "90"
                                    "30"
                                    "01");

TEST_F(MensalRestosTest, BalancePaymentsOfTheMonthAndCancellationsNumberedPerDay) {
    // two rows of commitment 77: the balance is their sum, the initial value the row that has one
    Resto(10, 77, "1000", {{"VAORIGINAL", 1200}});
    Resto(11, 77, "500", {{"VAORIGINAL", 0}});
    Pagamento(1, 10, QDate(2026, 3, 5), "300");
    Pagamento(2, 11, QDate(2026, 3, 25), "20.10");
    Pagamento(3, 11, QDate(2026, 2, 10), "50"); // another month
    Cancelamento(20, 10, QDate(2026, 3, 10), "-100");
    Cancelamento(21, 11, QDate(2026, 3, 10), "-50");
    Cancelamento(22, 10, QDate(2026, 3, 12), "-25");
    Cancelamento(23, 10, QDate(2026, 4, 2), "-9"); // another month
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"RSP"}));
    EXPECT_EQ(Saida("RSP0326.txt"),
              Arquivo({
                  Reg({Inicio("10", kDot, 77), "0000001200,00", "0000001500,00", "0000000320,10", "000001"}),
                  Reg({Inicio("11", kDot, 77), "10032026", "001", "0000000100,00", Brancos(15), "000002"}),
                  Reg({Inicio("11", kDot, 77), "10032026", "002", "0000000050,00", Brancos(15), "000003"}),
                  Reg({Inicio("11", kDot, 77), "12032026", "001", "0000000025,00", Brancos(15), "000004"}),
                  Trailer(149, 5),
              }));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
    for (const QString &l : Linhas("RSP0326.txt"))
        EXPECT_EQ(l.size(), 157);
}

// The cancellations are numbered within each carried-over commitment: two commitments cancelled on the
// same day have each their cancellation number 1 of that day.
TEST_F(MensalRestosTest, TheCancellationNumberStartsAgainForEachCommitment) {
    Resto(10, 77, "1000");
    Resto(11, 78, "500");
    Cancelamento(20, 10, QDate(2026, 3, 10), "-100");
    Cancelamento(21, 11, QDate(2026, 3, 10), "-50");
    Cancelamento(22, 11, QDate(2026, 3, 10), "-5");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"RSP"}));
    QStringList cancelamentos; // commitment, date and number of each cancellation
    for (const QString &l : Linhas("RSP0326.txt"))
        if (l.startsWith(u"11"))
            cancelamentos << l.mid(48, 6) + u'|' + l.mid(112, 8) + u'|' + l.mid(120, 3);
    cancelamentos.sort();
    EXPECT_EQ(cancelamentos, QStringList({"000077|10032026|001", "000078|10032026|001", "000078|10032026|002"}));
}

// The unit of the allocation of origin is its court code left-padded with zeros to two characters: a
// one-digit code gets its zero, a longer one keeps its first two.
TEST_F(MensalRestosTest, TheUnitOfTheAllocationIsItsCourtCodePaddedToTwoCharacters) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (9, 1, '01', '009', '01', '01009', 'AUTARQUIA', 123)");
    Resto(10, 77, "1000");
    Resto(11, 78, "500", {{"CODLO_ANT", "01009"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"RSP"}));
    QStringList unidades; // commitment and the unit part of its allocation
    for (const QString &l : Linhas("RSP0326.txt"))
        if (l.startsWith(u"10"))
            unidades << l.mid(48, 6) + u'|' + l.mid(25 + 4, 2);
    unidades.sort();
    EXPECT_EQ(unidades, QStringList({"000077|01", "000078|12"}));
}

// The payments of the month of a commitment whose former unit is not registered count under unit 00, as
// its allocation is written.
TEST_F(MensalRestosTest, ACommitmentOfAnUnregisteredFormerUnitHasItsPaymentsOfTheMonth) {
    Resto(30, 88, "75.5", {{"CODLO_ANT", "09999"}, {"VAORIGINAL", 100}});
    Pagamento(1, 30, QDate(2026, 3, 5), "20");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"RSP"}));
    const QString dot = QStringLiteral("0001") + "00" + "04" + "122" + "2001" + "3" + "3" + "90" + "30" + "01";
    EXPECT_EQ(Linhas("RSP0326.txt"),
              QStringList({Reg({Inicio("10", dot, 88), "0000000100,00", "0000000075,50", "0000000020,00",
                                "000001"}),
                           Trailer(149, 2)}));
}

TEST_F(MensalRestosTest, AUnitWithoutCourtCodeAndAMissingInitialValue) {
    // unit 09999 is not registered: "00" in positions 5 and 6 of the allocation; the nature comes from
    // CATEC_ANT2 when given; no initial value: logged, written as zero
    Resto(30, 88, "75.5",
          {{"CODLO_ANT", "09999"}, {"CATEC_ANT2", "4.4.90.51.02"}, {"DATAE", QDate(2024, 12, 1)}});
    Resto(31, 99, "0"); // nothing carried: not reported
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"RSP"}));
    const QString dot = QStringLiteral("0001"
                                       "00"
                                       "04"
                                       "122"
                                       "2001"
                                       "4"
                                       "4"
                                       "90"
                                       "51"
                                       "02");
    EXPECT_EQ(Linhas("RSP0326.txt"),
              QStringList({Reg({"10", "01", Zeros(21), dot, N(88, 6), "01122024", S("FORNECEDOR A", 50),
                                "0000000000,00", "0000000075,50", "0000000000,00", "000001"}),
                           Trailer(149, 2)}));
    EXPECT_EQ(Log(*g), QStringList{"M.RSP.0001|E|RSP0326.txt|1|Valor Original do Empenho de Resto 88 de "
                                   "01/12/2024 não informado"});
}

// A commitment carried without a former unit or nature still finds its initial value among its own rows:
// an old code missing on both sides is the same code, not an initial value "não informado".
TEST_F(MensalRestosTest, ACommitmentWithoutFormerUnitOrNatureFindsItsInitialValue) {
    const QVariant nulo(QMetaType(QMetaType::QString));
    const struct {
        int pkemp, nempg;
        const char *coluna;
    } casos[] = {{40, 66, "CODLO_ANT"}, {41, 67, "CATEC_ANT"}};
    for (const auto &c : casos)
        Resto(c.pkemp, c.nempg, "80", {{QLatin1String(c.coluna), nulo}, {"VAORIGINAL", 90}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"RSP"}));
    QStringList valores;
    for (const QString &l : Linhas("RSP0326.txt"))
        if (l.startsWith(u"10"))
            valores << l.mid(48, 6) + u'|' + l.mid(112, 26);
    valores.sort();
    EXPECT_EQ(valores, QStringList({"000066|0000000090,000000000080,00", "000067|0000000090,000000000080,00"}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// Commitment 77 of 20 May 2025 is carried by three entities on alike allocations: the city hall (1, organ
// 1), the fund (41) that shares its court organ and the council (2, organ 2). A run writes its own
// entity's rows alone, with the initial value of that entity's rows only (none for the city hall: logged
// and written as zero, though the fund's row has one) and the month's payments of that entity's sheets
// only, whoever else shares the court organ, the number, the date and the allocation.
TEST_F(MensalRestosTest, ARunTakesItsOwnEntitysRowsInitialValueAndPayments) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 41, 'FUNDO MUNICIPAL', 1, "
         "5)");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA MUNICIPAL', 2, "
         "2)");
    for (const auto &[ficha, empresa] : {std::pair{31, 41}, std::pair{32, 2}})
        Insere(QStringLiteral("DESDIS"), {{"DB", 1},
                                          {"PK_DESDIS", ficha},
                                          {"FICHA", ficha},
                                          {"EMPRESA", empresa},
                                          {"EXTRA", "N"},
                                          {"CODLO", "01001"},
                                          {"BALCO", "321110000"}});
    Resto(10, 77, "1000", {{"VAORIGINAL", 0}});
    Resto(11, 77, "400", {{"FICHA", 31}, {"VAORIGINAL", 5000}});
    Resto(12, 77, "90", {{"FICHA", 32}, {"VAORIGINAL", 700}});
    const struct {
        int pk, pkemp, empresa;
        const char *valor;
    } pagamentos[] = {{1, 10, 1, "300"}, {2, 11, 41, "30"}, {3, 12, 2, "7"}};
    for (const auto &pg : pagamentos)
        Insere(QStringLiteral("RATEIO_PAGAMENTO"),
               {{"DB", 1},
                {"PK_RATEIO_PAGAMENTO", pg.pk},
                {"PKEMP", pg.pkemp},
                {"EMPRESA", pg.empresa},
                {"DTLAN", QDate(2026, 3, 5)}},
               {}, {{"VALOR", QLatin1String(pg.valor)}});
    const struct {
        const char *entidade, *original, *saldo, *pago;
        bool semOriginal;
    } casos[] = {{"1", "0000000000,00", "0000001000,00", "0000000300,00", true},
                 {"41", "0000005000,00", "0000000400,00", "0000000030,00", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.entidade);
        auto g = NovoMensal();
        ASSERT_TRUE(GeraMensal(*g, {"RSP"}, QStringLiteral("03 - MARÇO"), QLatin1String(c.entidade)));
        EXPECT_EQ(Linhas("RSP0326.txt"),
                  QStringList({Reg({Inicio("10", kDot, 77), QLatin1String(c.original), QLatin1String(c.saldo),
                                    QLatin1String(c.pago), "000001"}),
                               Trailer(149, 2)}));
        EXPECT_EQ(Log(*g), c.semOriginal
                               ? QStringList{"M.RSP.0001|E|RSP0326.txt|1|Valor Original do Empenho de "
                                             "Resto 77 de 20/05/2025 não informado"}
                               : QStringList());
    }
}

// Which rows RSP reads: a carried-over commitment is a positive balance on a sheet whose ledger begins
// 3211 (a sheet of ledger 3111, or one where 3211 comes later in the code, carries none); a cancellation
// is a negative row on such a sheet, dated in the month of the exercise, that names a commitment.
TEST_F(MensalRestosTest, OnlyTheLedger3211SheetsAndTheMonthsCancellationsOfTheExerciseAreRead) {
    for (const auto &[ficha, balco] : {std::pair{33, "311110000"}, std::pair{34, "132110000"}})
        Insere(QStringLiteral("DESDIS"), {{"DB", 1},
                                          {"PK_DESDIS", ficha},
                                          {"FICHA", ficha},
                                          {"EMPRESA", 1},
                                          {"EXTRA", "N"},
                                          {"CODLO", "01001"},
                                          {"BALCO", QLatin1String(balco)}});
    Resto(10, 77, "1000", {{"VAORIGINAL", 1200}});
    Resto(12, 78, "300", {{"FICHA", 33}, {"VAORIGINAL", 400}});
    Resto(13, 79, "200", {{"FICHA", 34}, {"VAORIGINAL", 400}});
    const struct {
        int pkemp, pkempa, ficha;
        QDate data;
        const char *valor;
        const char *porque;
    } cancelamentos[] = {
        {20, 10, 30, QDate(2026, 3, 10), "-100", "read"},
        {21, 10, 30, QDate(2025, 3, 11), "-40", "March of the previous exercise"},
        {22, 10, 33, QDate(2026, 3, 12), "-30", "on a sheet of another ledger"},
        {23, 999, 30, QDate(2026, 3, 13), "-20", "naming no commitment"},
        {24, 10, 30, QDate(2026, 4, 1), "-10", "the next month"},
    };
    for (const auto &c : cancelamentos) {
        CancelamentoResto(c.pkemp, c.pkempa, c.data, QLatin1String(c.valor));
        if (c.ficha != 30)
            Exec(QStringLiteral("UPDATE DESPES SET FICHA = %1 WHERE PKEMP = %2").arg(c.ficha).arg(c.pkemp));
    }
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"RSP"}));
    EXPECT_EQ(Linhas("RSP0326.txt"),
              QStringList({Reg({Inicio("10", kDot, 77), "0000001200,00", "0000001000,00", "0000000000,00",
                                "000001"}),
                           Reg({Inicio("11", kDot, 77), "10032026", "001", "0000000100,00", Brancos(15),
                                "000002"}),
                           Trailer(149, 3)}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// A record's payments are those of commitments with its number, date, allocation and court body: rows of
// commitment 77 of another date, of another nature and of another body's sheet are records of their own,
// each with its own payments.
TEST_F(MensalRestosTest, PaymentsGoToTheCommitmentOfTheSameNumberDateAllocationAndBody) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA MUNICIPAL', 2, 2)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, BALCO) "
         "VALUES (1, 32, 32, 2, 'N', '01001', '321110000')");
    Resto(10, 77, "1000", {{"VAORIGINAL", 1000}});
    Resto(11, 77, "500", {{"VAORIGINAL", 500}, {"DATAE", QDate(2024, 5, 20)}});
    Resto(12, 77, "200", {{"VAORIGINAL", 200}, {"CATEC_ANT", "3.3.90.39.01"}});
    Resto(13, 77, "90", {{"VAORIGINAL", 90}, {"FICHA", 32}});
    const struct {
        int pk, pkemp, empresa;
        const char *valor;
    } pagamentos[] = {{1, 10, 1, "300"}, {2, 11, 1, "50"}, {3, 12, 1, "7"}, {4, 13, 2, "9"}};
    for (const auto &pg : pagamentos)
        Insere(QStringLiteral("RATEIO_PAGAMENTO"),
               {{"DB", 1},
                {"PK_RATEIO_PAGAMENTO", pg.pk},
                {"PKEMP", pg.pkemp},
                {"EMPRESA", pg.empresa},
                {"DTLAN", QDate(2026, 3, 5)}},
               {}, {{"VALOR", QLatin1String(pg.valor)}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"RSP"}, QStringLiteral("03 - MARÇO"), QStringLiteral("1,2")));
    QStringList registros;
    for (const QString &l : Linhas("RSP0326.txt"))
        if (l.startsWith(u"10"))
            registros << l.mid(2, 2) + u'/' + l.mid(44, 4) + u'/' + l.mid(54, 8) + u'/' + l.mid(125, 26);
    registros.sort();
    EXPECT_EQ(registros, QStringList({"01/3001/20052024/0000000500,000000000050,00",
                                      "01/3001/20052025/0000001000,000000000300,00",
                                      "01/3901/20052025/0000000200,000000000007,00",
                                      "02/3001/20052025/0000000090,000000000009,00"}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// Each record takes the cancellations of its own commitment: two commitments numbered 77 of two dates
// under one allocation each have their own.
TEST_F(MensalRestosTest, CancellationsGoToTheCommitmentOfTheirDate) {
    Resto(10, 77, "1000", {{"VAORIGINAL", 1000}});
    Resto(11, 77, "500", {{"VAORIGINAL", 1000}, {"DATAE", QDate(2024, 5, 20)}});
    Cancelamento(20, 10, QDate(2026, 3, 10), "-100");
    Cancelamento(21, 11, QDate(2026, 3, 11), "-50");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"RSP"}));
    QStringList registros;
    for (const QString &l : Linhas("RSP0326.txt"))
        registros << l.left(2) + u'/' + l.mid(54, 8) + (l.startsWith(u"11") ? u'/' + l.mid(112, 8 + 3 + 13) : QString());
    EXPECT_EQ(registros, QStringList({"10/20052024", "11/20052024/11032026001" "0000000050,00", "10/20052025",
                                      "11/20052025/10032026001" "0000000100,00", "99/        "}));
}

// The cancellations of a commitment come by their date, whatever their keys.
TEST_F(MensalRestosTest, CancellationsComeByTheirDate) {
    Resto(10, 77, "1000", {{"VAORIGINAL", 1000}});
    Cancelamento(30, 10, QDate(2026, 3, 12), "-10");
    Cancelamento(25, 10, QDate(2026, 3, 15), "-20");
    Cancelamento(28, 10, QDate(2026, 3, 12), "-30");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"RSP"}));
    QStringList cancelamentos = PartesDosRegistros("RSP0326.txt", "11", {{112, 8 + 3 + 13}});
    // the two of the 12th in either order, numbered 1 and 2, then the 15th's
    ASSERT_EQ(cancelamentos.size(), 3);
    EXPECT_EQ(cancelamentos[0].left(11), "12032026001");
    EXPECT_EQ(cancelamentos[1].left(11), "12032026002");
    EXPECT_EQ(cancelamentos[2], "15032026001" "0000000020,00");
}

// The initial value is looked up among the rows of the same creditor: commitment 77 of another creditor
// with an initial value lends it none, so the first creditor's record has none and is logged.
TEST_F(MensalRestosTest, TheInitialValueIsTheSameCreditorsOnly) {
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 2, 2, 'FORNECEDOR B', "
         "'98765432000110', '02')");
    Resto(10, 77, "1000", {{"VAORIGINAL", 0}});
    Resto(11, 77, "400", {{"VAORIGINAL", 500}, {"CODIF", 2}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"RSP"}));
    QStringList registros = PartesDosRegistros("RSP0326.txt", "10", {{62, 50 + 13 + 13}});
    registros.sort();
    EXPECT_EQ(registros, QStringList({S("FORNECEDOR A", 50) + "0000000000,00" "0000001000,00",
                                      S("FORNECEDOR B", 50) + "0000000500,00" "0000000400,00"}));
    ASSERT_EQ(Log(*g).size(), 1);
    EXPECT_TRUE(Log(*g).value(0).startsWith(QStringLiteral("M.RSP.0001|"))) << Log(*g).join("\n").toStdString();
}

// The rows of one number, date, creditor and former codes are one record whatever the previous year's
// keys they came from: their balances are summed.
TEST_F(MensalRestosTest, RowsOfOneCommitmentFromTwoEarlierKeysAreOneRecord) {
    Resto(10, 77, "1000", {{"PKEMPR", 501}});
    Resto(11, 77, "400", {{"PKEMPR", 502}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"RSP"}));
    EXPECT_EQ(PartesDosRegistros("RSP0326.txt", "10", {{62 + 50 + 13, 13}}), QStringList({"0000001400,00"}));
}

// Two rows of one commitment (same number, date, creditor and former codes) that both store the initial
// value: the record takes that value once, from one of its rows, never their sum; the balance is theirs.
TEST_F(MensalRestosTest, TheInitialValueOfARowIsNotAddedUpOverTheCommitmentsRows) {
    Resto(10, 77, "1000", {{"VAORIGINAL", 2500}});
    Resto(11, 77, "400", {{"VAORIGINAL", 2500}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"RSP"}));
    EXPECT_EQ(PartesDosRegistros("RSP0326.txt", "10", {{62 + 50, 13 + 13}}),
              QStringList({"0000002500,00" "0000001400,00"}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

TEST_F(MensalRestosTest, ContractsFileIsItsTrailerAlone) {
    Resto(10, 77, "1000");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"CON"}));
    const QByteArray b = Saida("CON0326.txt");
    EXPECT_EQ(b, QByteArray("99") + QByteArray(931, ' ') + "000001\r\n");
    EXPECT_EQ(b.size(), 941);
}

// A sheet of a ledger beginning 321 but not 3211 carries no commitments: neither its balance nor its
// cancellation of the month is read.
TEST_F(MensalRestosTest, ASheetOfAnotherLedgerBeginning321CarriesNoCommitments) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, BALCO) "
         "VALUES (1, 35, 35, 1, 'N', '01001', '321200000')");
    Resto(10, 77, "1000", {{"VAORIGINAL", 1200}});
    Resto(12, 78, "300", {{"FICHA", 35}, {"VAORIGINAL", 400}});
    CancelamentoResto(22, 12, QDate(2026, 3, 12), "-30");
    Exec("UPDATE DESPES SET FICHA = 35 WHERE PKEMP = 22");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"RSP"}));
    EXPECT_EQ(Linhas("RSP0326.txt"),
              QStringList({Reg({Inicio("10", kDot, 77), "0000001200,00", "0000001000,00", "0000000000,00",
                                "000001"}),
                           Trailer(149, 2)}));
}

// The initial value is that of a row of the commitment that has one: a row of initial value 0 found
// before it gives none.
TEST_F(MensalRestosTest, ARowOfInitialValueZeroDoesNotGiveTheInitialValue) {
    Resto(10, 77, "500", {{"VAORIGINAL", 0}});
    Resto(11, 77, "1000", {{"VAORIGINAL", 1200}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"RSP"}));
    EXPECT_EQ(Linhas("RSP0326.txt"),
              QStringList({Reg({Inicio("10", kDot, 77), "0000001200,00", "0000001500,00", "0000000000,00",
                                "000001"}),
                           Trailer(149, 2)}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// A payment and a cancellation go to the commitment they name in their own database: another database's
// row of the same key and commitment makes neither count twice.
TEST_F(MensalRestosTest, PaymentsAndCancellationsNameTheCommitmentOfTheirOwnDatabase) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, BALCO) "
         "VALUES (2, 130, 30, 1, 'N', '01001', '321110000')");
    Resto(10, 77, "1000", {{"VAORIGINAL", 1200}});
    Resto(110, 77, "0", {{"DB", 2}, {"PKEMP", 10}});
    Pagamento(1, 10, QDate(2026, 3, 5), "300");
    Cancelamento(20, 10, QDate(2026, 3, 10), "-100");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"RSP"}));
    EXPECT_EQ(Linhas("RSP0326.txt"),
              QStringList({Reg({Inicio("10", kDot, 77), "0000001200,00", "0000001000,00", "0000000300,00",
                                "000001"}),
                           Reg({Inicio("11", kDot, 77), "10032026", "001", "0000000100,00", Brancos(15),
                                "000002"}),
                           Trailer(149, 3)}));
}

} // namespace
