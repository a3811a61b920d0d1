// The monthly settlement file LQD on small fixtures: records byte for byte, the fiscal documents of
// each kind, the payroll settlement standing for its document, carried-over commitments and the log row.
#include "generation/support/ServidorParado.h"
#include "generation/writers/MensalFixture.h"

namespace {

class MensalLiquidacoesTest : public MensalTestBase {
protected:
    void SetUp() override {
        MensalTestBase::SetUp();
        Exec(
            "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
            "PROJATIV, FONGRUPO, FONCODIGO) VALUES (1, 20, 20, 1, 'N', '01001', '0001', '04', '122', '2001', "
            "'1', '869')");
        // sheet 30 holds the commitments carried from earlier exercises
        Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, BALCO) "
             "VALUES (1, 30, 30, 1, 'R', '01001', '321110000')");
        Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP, INSCIM, CEP, UF) VALUES (1, 1, "
             "1, "
             "'FORNECEDOR A', '12.345.678/0001-90', '02', '123', '74000-100', 'GO')");
        Responsavel(1, "1 - Ordenador", "2025-11-15", "2026-03-31", {{"RESP_LIQ", "S"}});
    }
    // Commitment `pkemp` (number = key) of sheet 20, dated 2 March: payroll nature 3.1.90.11.01 unless
    // told otherwise.
    void Empenho(int pkemp, const QVariantMap &extra = {}) {
        Insere(QStringLiteral("DESPES"),
               {{"DB", 1},
                {"PK_DESPES", pkemp},
                {"PKEMP", pkemp},
                {"FICHA", 20},
                {"NEMPG", pkemp},
                {"DATAE", QDate(2026, 3, 2)},
                {"TPEM", "OR"},
                {"CATEGORIA", "3"},
                {"GRUPO", "1"},
                {"MODALIDADE", "90"},
                {"ELEMENTO", "11"},
                {"DESDOBRO", "01"},
                {"CATEC", "3.1.90.11.01"},
                {"CODIF", 1},
                {"VINGRUPO", "500"}},
               extra, {{"VADEM", "10000"}});
    }
    void Liquidacao(int pk, int pkemp, int numsub, const QDate &data, const QString &valor,
                    const QVariantMap &extra = {}) {
        Insere(QStringLiteral("VIEWLIQ"),
               {{"DB", 1},
                {"PK_VIEWLIQ", pk},
                {"PKEMP", pkemp},
                {"NUMSUB", numsub},
                {"DATAE", data},
                {"PRODU", QStringLiteral("LIQUIDACAO %1").arg(pk)}},
               extra, {{"VADEM", valor}});
    }
    void Nota(int pk, int pkemp, int numsub, const QVariantMap &valores, const QString &valor) {
        Insere(
            QStringLiteral("NOTA"),
            {{"DB", 1}, {"PK_NOTA", pk}, {"PKEMP", pkemp}, {"NUMSUB", numsub}, {"DTLAN", QDate(2026, 3, 8)}},
            valores, {{"VALOR", valor}});
    }
    // Fields 2 to 13 of the three records.
    static QString Chave(const QString &elemento, int nempg, int numsub, const QString &dtLiq,
                         const QString &classif = QStringLiteral("0001"
                                                                 "01"
                                                                 "01"
                                                                 "04"
                                                                 "122"
                                                                 "2001"),
                         const QString &dtEmp = QStringLiteral("02032026")) {
        return Reg({classif, elemento, Zeros(21), N(nempg, 6), dtEmp, N(numsub, 6), dtLiq});
    }
    static QString Credor() {
        return Reg({"12345678000190", "1", Zeros(15), N(123, 15), "74000100", "GO", S("FORNECEDOR A", 50)});
    }
};

TEST_F(MensalLiquidacoesTest, APayrollSettlementWithoutDocumentStandsForItsOwnDocument) {
    Empenho(123);
    Liquidacao(1, 123, 4, QDate(2026, 3, 10), "2500.75", {{"PRODU", "FOLHA MARCO"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"LQD"}));
    const QString chave = Chave("31901101", 123, 4, "10032026");
    // the mandate from November covers March; source group 1, code 869 and link 500 give 100500
    EXPECT_EQ(Saida("LQD0326.txt"),
              Arquivo({
                  Reg({"10", chave, "1", "0000002500,75", S("PESSOA 1", 50), "00000000001",
                       S("FOLHA MARCO", 200), "000001"}),
                  Reg({"11", chave, "100500", "0000002500,75", Brancos(256), "000002"}),
                  Reg({"12", chave, "05", "0000123004", S("A", 8), "10032026", Zeros(44), "0000002500,75",
                       "0000002500,75", Credor(), Zeros(72), "000003"}),
                  Trailer(349, 4),
              }));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// The description is the settlement's whole text, cleaned and then cut to its 200 characters: a line
// break near its start (CR LF, removed) leaves room for the two characters after the 200th.
// LQD lists the month's positive settlements of budget sheets and of the carried-over ledger: one of a
// commitment of an extra-budget sheet and the annulment of a settlement are not among them.
TEST_F(MensalLiquidacoesTest, OnlyTheMonthsPositiveSettlementsOfBudgetAndCarriedOverSheetsAreListed) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, FONGRUPO, FONCODIGO) VALUES (1, 22, 22, 1, 'S', '01001', '0001', '04', '122', '2001', "
         "'1', '869')");
    Empenho(123);
    Empenho(124, {{"FICHA", 22}});
    Liquidacao(1, 123, 4, QDate(2026, 3, 10), "2500");
    Liquidacao(2, 123, 5, QDate(2026, 3, 12), "-500", {{"NUMSUBA", 4}});
    Liquidacao(3, 124, 1, QDate(2026, 3, 10), "700");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"LQD"}));
    EXPECT_EQ(PartesDosRegistros("LQD0326.txt", "10", {{48, 6}, {48 + 6 + 8, 6}}),
              QStringList({"000123/000004"}));
    EXPECT_EQ(Linhas("LQD0326.txt").size(), 4);
}

// A settlement of a carried-over commitment whose former unit is not registered is still reported, with
// unit "00".
TEST_F(MensalLiquidacoesTest, ACarriedOverSettlementWhoseFormerUnitIsNotRegisteredIsReported) {
    Insere(QStringLiteral("DESPES"),
           {{"DB", 1},
            {"PK_DESPES", 50},
            {"PKEMP", 50},
            {"FICHA", 30},
            {"NEMPG", 9},
            {"DATAE", QDate(2025, 6, 1)},
            {"TPEM", "OR"},
            {"CODIF", 1},
            {"CODLO_ANT", "09999"},
            {"CFPRO_ANT", "10.301.0005.2010"},
            {"CATEC_ANT", "3.3.90.39.99"},
            {"FRG", "2"},
            {"FRC", "10"},
            {"VINGRUPO", "300"}},
           {}, {{"VADEM", "800"}});
    Liquidacao(1, 50, 1, QDate(2026, 3, 3), "200", {{"DOC", "FOLHA"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"LQD"}));
    const QString chave = Chave("33903999", 9, 1, "03032026",
                                QStringLiteral("0005"
                                               "01"
                                               "00"
                                               "10"
                                               "301"
                                               "2010"),
                                QStringLiteral("01062025"));
    QStringList inicios;
    for (const QString &l : Linhas("LQD0326.txt"))
        inicios << l.left(2 + 74);
    EXPECT_EQ(inicios, QStringList({Reg({"10", chave}), Reg({"11", chave}), Reg({"12", chave}), "99" + Brancos(74)}));
}

// A payroll settlement with a fiscal document of its own reports that document alone: it stands for its
// own document only when it has none.
TEST_F(MensalLiquidacoesTest, APayrollSettlementWithAnOtherDocumentReportsThatDocumentAlone) {
    Empenho(123);
    Liquidacao(1, 123, 4, QDate(2026, 3, 10), "2500");
    Insere(QStringLiteral("VIEWLIQ_DOCFISCAL"),
           {{"DB", 1},
            {"PK_VIEWLIQ_DOCFISCAL", 1},
            {"PKEMP", 123},
            {"NUMSUB", 4},
            {"TIPODOC", "5"},
            {"NUMDOC", "77"},
            {"DATADOC", QDate(2026, 3, 9)}},
           {}, {{"VALORDOC", "2500"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"LQD"}));
    EXPECT_EQ(PartesDosRegistros("LQD0326.txt", "12", {{76, 2 + 10 + 8 + 8}}),
              QStringList({"02" "0000000077" + S("A", 8) + "09032026"}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// A settlement whose document text says OUTRO stands for its own document, as a payroll one does, though
// its commitment is not of payroll nature.
TEST_F(MensalLiquidacoesTest, ASettlementOfAnOtherDocumentStandsForItsOwnDocument) {
    Empenho(124, {{"GRUPO", "3"}, {"ELEMENTO", "30"}, {"CATEC", "3.3.90.30.01"}});
    Liquidacao(1, 124, 5, QDate(2026, 3, 10), "1050", {{"DOC", "OUTROS"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"LQD"}));
    EXPECT_EQ(PartesDosRegistros("LQD0326.txt", "12", {{76, 2 + 10 + 8 + 8}}),
              QStringList({"05" "0000124005" + S("A", 8) + "10032026"}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// An annulment reports the annulled settlement's original value where it has one (else its value), with
// the settlement's court number and date; one without either, its own number and value.
TEST_F(MensalLiquidacoesTest, AnAnnulmentReportsTheSettlementsOriginalValue) {
    Empenho(125, {{"GRUPO", "3"}, {"ELEMENTO", "30"}, {"CATEC", "3.3.90.30.01"}});
    Liquidacao(1, 125, 5, QDate(2026, 3, 10), "2500", {{"VAORIGINAL", "3000"}, {"NUMSUB_TCE", "15"}});
    Liquidacao(2, 125, 6, QDate(2026, 3, 12), "-40", {{"NUMSUBA", 5}});
    Liquidacao(3, 125, 7, QDate(2026, 3, 13), "800");
    Liquidacao(4, 125, 8, QDate(2026, 3, 14), "-60", {{"NUMSUBA", 7}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"ALQ"}));
    QStringList anulacoes = PartesDosRegistros("ALQ0326.txt", "10", {{62, 6 + 8 + 6 + 8 + 1 + 13 + 13}});
    anulacoes.sort(); // (the file follows the database's order)
    EXPECT_EQ(anulacoes, QStringList({"000007" "13032026" "000008" "14032026" "1" "0000000800,00" "0000000060,00",
                                      "000015" "10032026" "000006" "12032026" "1" "0000003000,00" "0000000040,00"}));
}

TEST_F(MensalLiquidacoesTest, TheDescriptionIsCleanedBeforeItIsCutToItsField) {
    Empenho(123);
    const QString meio(196, u'C');
    Liquidacao(1, 123, 4, QDate(2026, 3, 10), "2500.75", {{"PRODU", QStringLiteral("A\r\nB") + meio + "DE"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"LQD"}));
    const QStringList l = Linhas("LQD0326.txt");
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[0].mid(l[0].size() - 206, 200), QStringLiteral("AB") + meio + "DE");
}

// An annulment of a payroll settlement without documents of its own (nor any to copy from the settlement)
// stands for its own document too: kind 05, numbered by the commitment and the annulled settlement
// (000123 and 004), dated on the annulled settlement, worth the annulled amount. One with an invoice of
// its own reports the invoice alone.
TEST_F(MensalLiquidacoesTest, APayrollAnnulmentWithoutDocumentStandsForItsOwnDocument) {
    Empenho(123);
    Liquidacao(1, 123, 4, QDate(2026, 3, 10), "1000");
    Liquidacao(2, 123, 7, QDate(2026, 3, 20), "-250", {{"NUMSUBA", 4}});
    Liquidacao(3, 123, 5, QDate(2026, 3, 11), "500");
    Liquidacao(4, 123, 8, QDate(2026, 3, 21), "-100", {{"NUMSUBA", 5}});
    Nota(1, 123, 8, {{"TIPO_PB", "1"}, {"NOTA", "AB987"}, {"SERIE", "U"}}, "-100");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"ALQ"}));
    const QString chave7 = Chave("31901101", 123, 4, "10032026") + "000007" + "20032026";
    const QString chave8 = Chave("31901101", 123, 5, "11032026") + "000008" + "21032026";
    QStringList l = Linhas("ALQ0326.txt");
    ASSERT_EQ(l.size(), 7) << l.join("\n").toStdString();
    // the two annulments in whichever order the database gives them
    if (l[0].mid(2, 88) == chave8)
        l = l.mid(3, 3) + l.mid(0, 3) + l.mid(6);
    for (QString &r : l)
        r.chop(6);
    EXPECT_EQ(l, QStringList({
                     Reg({"10", chave7, "1", "0000001000,00", "0000000250,00", Brancos(119)}),
                     Reg({"11", chave7, "100500", "0000001000,00", "0000000250,00", Brancos(114)}),
                     Reg({"12", chave7, "05", "0000123004", S("A", 8), "10032026", "0000000250,00", Credor()}),
                     Reg({"10", chave8, "1", "0000000500,00", "0000000100,00", Brancos(119)}),
                     Reg({"11", chave8, "100500", "0000000500,00", "0000000100,00", Brancos(114)}),
                     Reg({"12", chave8, "01", "0000000987", S("U", 8), "08032026", "0000000100,00", Credor()}),
                     Trailer(234, 7).chopped(6),
                 }));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

TEST_F(MensalLiquidacoesTest, InvoicesOtherDocumentsAndASettlementWithoutAny) {
    Empenho(124, {{"GRUPO", "3"}, {"ELEMENTO", "30"}, {"CATEC", "3.3.90.30.01"}});
    Liquidacao(1, 124, 5, QDate(2026, 3, 10), "1050");
    Liquidacao(2, 124, 6, QDate(2026, 3, 11), "10", {{"NUMSUB_TCE", "16"}});
    Liquidacao(3, 124, 7, QDate(2026, 4, 1), "10"); // another month
    const QString chaveNfe = QStringLiteral("52260312345678000190550010000012341000012345");
    Nota(1, 124, 5,
         {{"TIPO_PB", "3"},
          {"NOTA", "001234"},
          {"SERIE", ""},
          {"NFE_CHAVE_ACESSO", chaveNfe},
          {"VLR_BRUTO", 1000}},
         "600");
    Nota(2, 124, 5, {{"TIPO_PB", "1"}, {"NOTA", "AB987"}, {"SERIE", "UNICA"}, {"NFE_CHAVE_ACESSO", chaveNfe}},
         "400");
    Insere(QStringLiteral("VIEWLIQ_DOCFISCAL"),
           {{"DB", 1},
            {"PK_VIEWLIQ_DOCFISCAL", 1},
            {"PKEMP", 124},
            {"NUMSUB", 5},
            {"TIPODOC", "9"},
            {"NUMDOC", "77"},
            {"DATADOC", QDate(2026, 3, 9)}},
           {}, {{"VALORDOC", "50"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"LQD"}));
    const QStringList l = Linhas("LQD0326.txt");
    ASSERT_EQ(l.size(), 8);
    QStringList tipos;
    for (const QString &r : l) {
        tipos << r.left(2);
        EXPECT_EQ(r.size(), 357);
    }
    // settlement 5 with three documents; settlement 6 (its court number 16) without any
    EXPECT_EQ(tipos, QStringList({"10", "11", "12", "12", "12", "10", "11", "99"}));
    const QString chave5 = Chave("33903001", 124, 5, "10032026");
    EXPECT_EQ(l[2], Reg({"12", chave5, "03", "0000001234", S("A", 8), "08032026", chaveNfe, "0000001000,00",
                         "0000000600,00", Credor(), Zeros(72), "000003"}));
    // not electronic: no key; no gross value: zero
    EXPECT_EQ(l[3].mid(76, 2 + 10 + 8 + 8 + 44 + 26), Reg({"01", "0000000987", S("UNICA", 8), "08032026",
                                                           Zeros(44), "0000000000,00", "0000000400,00"}));
    // an other document of kind 9 is reported as 05
    EXPECT_EQ(l[4].mid(76, 2 + 10 + 8 + 8 + 44 + 26),
              Reg({"05", "0000000077", S("A", 8), "09032026", Zeros(44), "0000000050,00", "0000000050,00"}));
    EXPECT_EQ(l[5].left(2 + 74), Reg({"10", Chave("33903001", 124, 16, "11032026")}));
    EXPECT_EQ(Log(*g, true), QStringList{"M.LQD.0001|E|LQD0326.txt|8|Documento Fiscal não Informado|Altere a "
                                         "Liquidação 124/16 e informe o documento fiscal"});
}

TEST_F(MensalLiquidacoesTest, CarriedOverCommitmentsTakeTheirEarlierClassificationAndTheExerciseYear) {
    // carried-over commitment of sheet 30: classification and nature texts, sources FRG/FRC
    Insere(QStringLiteral("DESPES"),
           {{"DB", 1},
            {"PK_DESPES", 50},
            {"PKEMP", 50},
            {"FICHA", 30},
            {"NEMPG", 9},
            {"DATAE", QDate(2025, 6, 1)},
            {"TPEM", "OR"},
            {"CODIF", 1},
            {"CODLO_ANT", "01001"},
            {"CFPRO_ANT", "10.301.0005.2010"},
            {"CATEC_ANT", "3.3.90.39.99"},
            {"CATEC_ANT2", "3.3.90.30.02"},
            {"FRG", "2"},
            {"FRC", "10"},
            {"VINGRUPO", "300"}},
           {}, {{"VADEM", "800"}});
    Liquidacao(1, 50, 1, QDate(2026, 3, 3), "200", {{"DOC", "FOLHA"}});
    Liquidacao(2, 50, 2, QDate(2025, 3, 3), "100"); // March of another year: not reported
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"LQD"}));
    const QString chave = Chave("33903002", 9, 1, "03032026",
                                QStringLiteral("0005"
                                               "01"
                                               "01"
                                               "10"
                                               "301"
                                               "2010"),
                                QStringLiteral("01062025"));
    const QStringList l = Linhas("LQD0326.txt");
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[0].left(2 + 74 + 1), Reg({"10", chave, "2"}));
    EXPECT_EQ(l[1].left(2 + 74 + 6), Reg({"11", chave, "210300"}));
    // a settlement whose document says payroll stands for its own document
    EXPECT_EQ(l[2].left(2 + 74 + 12), Reg({"12", chave, "05", "0000009001"}));
}

TEST_F(MensalLiquidacoesTest, ACarriedOverCommitmentOnABudgetAllocationIsWrittenOnceAsCarriedOver) {
    // sheet 31: a budget allocation (EXTRA 'N') on the ledger of carried-over commitments
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, BALCO, PROGRAMA, FUNCAO, "
         "SUBFUNCAO, PROJATIV) VALUES (1, 31, 31, 1, 'N', '01001', '321110000', '0001', '04', '122', '2001')");
    Insere(QStringLiteral("DESPES"),
           {{"DB", 1},
            {"PK_DESPES", 51},
            {"PKEMP", 51},
            {"FICHA", 31},
            {"NEMPG", 9},
            {"DATAE", QDate(2025, 6, 1)},
            {"TPEM", "OR"},
            {"CODIF", 1},
            {"CODLO_ANT", "01001"},
            {"CFPRO_ANT", "10.301.0005.2010"},
            {"CATEC_ANT", "3.3.90.39.99"},
            {"VINGRUPO", "300"}},
           {}, {{"VADEM", "800"}});
    Liquidacao(1, 51, 1, QDate(2026, 3, 3), "200");
    Liquidacao(2, 51, 2, QDate(2026, 3, 9), "-50", {{"NUMSUBA", 1}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"LQD", "ALQ"}));
    // each once, under its earlier classification (program 0005, 10.301, action 2010)
    for (const char *arquivo : {"LQD0326.txt", "ALQ0326.txt"}) {
        QStringList dezes;
        for (const QString &l : Linhas(QLatin1String(arquivo)))
            if (l.startsWith(QStringLiteral("10")))
                dezes << l.mid(2, 17);
        EXPECT_EQ(dezes, QStringList{"00050101103012010"}) << arquivo;
    }
}

TEST_F(MensalLiquidacoesTest, ASettlementWhoseCreditorIsNotRegisteredIsStillReportedWithItsAnnulment) {
    // creditor 99 has no register: the settlement and its annulment stay in the files, the documents
    // (which carry the creditor) are missing and the settlement's is logged
    Empenho(125, {{"GRUPO", "3"}, {"ELEMENTO", "30"}, {"CATEC", "3.3.90.30.01"}, {"CODIF", 99}});
    Liquidacao(1, 125, 5, QDate(2026, 3, 10), "100");
    Liquidacao(2, 125, 6, QDate(2026, 3, 12), "-40", {{"NUMSUBA", 5}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"LQD", "ALQ"}));
    const QString chave = Chave("33903001", 125, 5, "10032026");
    const QStringList lqd = Linhas("LQD0326.txt");
    ASSERT_EQ(lqd.size(), 3);
    EXPECT_EQ(lqd[0].left(2 + 74 + 1 + 13), Reg({"10", chave, "1", "0000000100,00"}));
    EXPECT_EQ(lqd[1].left(2 + 74 + 6 + 13), Reg({"11", chave, "100500", "0000000100,00"}));
    EXPECT_EQ(Log(*g, true), QStringList{"M.LQD.0001|E|LQD0326.txt|3|Documento Fiscal não Informado|Altere a "
                                         "Liquidação 125/5 e informe o documento fiscal"});
    const QString chaveAnl = chave + "000006" + "12032026";
    const QStringList alq = Linhas("ALQ0326.txt");
    ASSERT_EQ(alq.size(), 3);
    EXPECT_EQ(alq[0], Reg({"10", chaveAnl, "1", "0000000100,00", "0000000040,00", Brancos(119), "000001"}));
    EXPECT_EQ(alq[1].left(2 + 88 + 6), Reg({"11", chaveAnl, "100500"}));
}

// The payroll document of an annulment of a carried-over commitment is dated on the annulled settlement,
// as any annulment's is.
TEST_F(MensalLiquidacoesTest, ACarriedOverPayrollAnnulmentsDocumentIsDatedOnTheAnnulledSettlement) {
    Insere(QStringLiteral("DESPES"),
           {{"DB", 1},
            {"PK_DESPES", 70},
            {"PKEMP", 70},
            {"FICHA", 30},
            {"NEMPG", 70},
            {"DATAE", QDate(2025, 6, 1)},
            {"TPEM", "OR"},
            {"CODIF", 1},
            {"CODLO_ANT", "01001"},
            {"CFPRO_ANT", "10.301.0005.2010"},
            {"CATEC_ANT", "3.1.90.11.01"},
            {"VINGRUPO", "300"}},
           {}, {{"VADEM", "800"}});
    Liquidacao(700, 70, 1, QDate(2026, 2, 3), "200");
    Liquidacao(701, 70, 2, QDate(2026, 3, 9), "-50", {{"NUMSUBA", 1}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"ALQ"}));
    // kind 05, the commitment and annulled settlement's numbers, series A, the settlement's date
    EXPECT_EQ(PartesDosRegistros("ALQ0326.txt", "12", {{2 + 74 + 14, 2 + 10 + 8 + 8}}),
              QStringList({QStringLiteral("05") + "0000070001" + S("A", 8) + "03022026"}));
}

// An annulment of a carried-over commitment takes its element from the later earlier classification
// (CATEC_ANT2) when it has one, before CATEC_ANT.
TEST_F(MensalLiquidacoesTest, ACarriedOverAnnulmentsElementIsItsLaterEarlierClassification) {
    Insere(QStringLiteral("DESPES"),
           {{"DB", 1},
            {"PK_DESPES", 71},
            {"PKEMP", 71},
            {"FICHA", 30},
            {"NEMPG", 71},
            {"DATAE", QDate(2025, 6, 1)},
            {"TPEM", "OR"},
            {"CODIF", 1},
            {"CODLO_ANT", "01001"},
            {"CFPRO_ANT", "10.301.0005.2010"},
            {"CATEC_ANT", "3.3.90.39.99"},
            {"CATEC_ANT2", "3.3.90.30.02"},
            {"VINGRUPO", "300"}},
           {}, {{"VADEM", "800"}});
    Liquidacao(710, 71, 1, QDate(2026, 2, 3), "200");
    Liquidacao(711, 71, 2, QDate(2026, 3, 9), "-50", {{"NUMSUBA", 1}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"ALQ"}));
    // the classification's element, after program, body, unit, function, sub-function and project
    EXPECT_EQ(PartesDosRegistros("ALQ0326.txt", "10", {{2 + 4 + 2 + 2 + 2 + 3 + 4, 8}}),
              QStringList({"33903002"}));
}

// The documents of an annulment of a settlement of the previous exercise are records "12" as any
// annulment's.
TEST_F(MensalLiquidacoesTest, TheDocumentOfAnAnnulledSettlementOfThePreviousExerciseIsARecord12) {
    Insere(QStringLiteral("DESPES"),
           {{"DB", 1},
            {"PK_DESPES", 72},
            {"PKEMP", 72},
            {"FICHA", 30},
            {"NEMPG", 72},
            {"DATAE", QDate(2025, 6, 1)},
            {"TPEM", "OR"},
            {"CODIF", 1},
            {"CODLO_ANT", "01001"},
            {"CFPRO_ANT", "10.301.0005.2010"},
            {"CATEC_ANT", "3.1.90.11.01"},
            {"VINGRUPO", "300"}},
           {}, {{"VADEM", "800"}});
    Liquidacao(720, 72, 1, QDate(2025, 12, 10), "200");
    Liquidacao(721, 72, 2, QDate(2026, 3, 9), "-50", {{"NUMSUBA", 1}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"ALQ"}));
    QStringList tipos;
    for (const QString &l : Linhas("ALQ0326.txt"))
        tipos << l.left(2);
    EXPECT_EQ(tipos, QStringList({"10", "11", "12", "99"}));
}

TEST_F(MensalLiquidacoesTest, ACarriedOverAnnulmentIsOfKind2OnlyWhenTheSettlementsYearDiffersFromTheRemainders) {
    // carried-over commitments of sheet 30, each with a March annulment of settlement 1
    struct TCaso {
        int pkemp;
        QVariant anoResto;
        bool comLiquidacao; // the annulled settlement is registered
        const char *tipo;
    };
    const TCaso casos[] = {
        {60, QStringLiteral("2025"), true, "2"}, // settled in 2026, a remainder of 2025
        {61, QStringLiteral("2026"), true, "1"}, // settled in the remainder's year
        {62, QVariant(), true, "1"},             // no remainder year: nothing differs
        {63, QStringLiteral("2025"), false, "1"}, // no annulled settlement: nothing differs
    };
    for (const TCaso &c : casos) {
        Insere(QStringLiteral("DESPES"),
               {{"DB", 1},
                {"PK_DESPES", c.pkemp},
                {"PKEMP", c.pkemp},
                {"FICHA", 30},
                {"NEMPG", c.pkemp},
                {"DATAE", QDate(2025, 6, 1)},
                {"TPEM", "OR"},
                {"CODIF", 1},
                {"ANO_RESTO", c.anoResto},
                {"CODLO_ANT", "01001"},
                {"CFPRO_ANT", "10.301.0005.2010"},
                {"CATEC_ANT", "3.3.90.39.99"},
                {"VINGRUPO", "300"}},
               {}, {{"VADEM", "800"}});
        if (c.comLiquidacao)
            Liquidacao(c.pkemp * 10, c.pkemp, 1, QDate(2026, 2, 3), "200");
        Liquidacao(c.pkemp * 10 + 1, c.pkemp, 2, QDate(2026, 3, 9), "-50", {{"NUMSUBA", 1}});
    }
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"ALQ"}));
    QMap<QString, QString> tipos;
    for (const QString &l : Linhas("ALQ0326.txt"))
        if (l.startsWith(QStringLiteral("10")))
            tipos.insert(l.mid(48, 6), l.mid(90, 1));
    for (const TCaso &c : casos)
        EXPECT_EQ(tipos.value(N(c.pkemp, 6)), QLatin1String(c.tipo)) << c.pkemp;
    EXPECT_EQ(tipos.size(), 4);
}

// Annulments of settlements (ALQ): the copy of the annulled settlement's documents onto an annulment
// without any, in one transaction, and the file written from what the database then holds.
class MensalAnulacoesLiquidacaoTest : public MensalLiquidacoesTest {
protected:
    void SetUp() override {
        MensalLiquidacoesTest::SetUp();
        Empenho(124, {{"GRUPO", "3"}, {"ELEMENTO", "30"}, {"CATEC", "3.3.90.30.01"}});
        Liquidacao(1, 124, 5, QDate(2026, 3, 10), "1050");
        Nota(1, 124, 5, {{"TIPO_PB", "3"}, {"NOTA", "001234"}, {"SERIE", ""}, {"VLR_BRUTO", 1000}}, "600");
        Nota(2, 124, 5, {{"TIPO_PB", "1"}, {"NOTA", "AB987"}, {"SERIE", "UNICA"}}, "400");
        Liquidacao(2, 124, 8, QDate(2026, 3, 20), "-300", {{"NUMSUBA", 5}, {"LOGIN", "MARIA"}});
        // a settlement without documents and its annulment: nothing to copy, no "12"
        Liquidacao(3, 124, 6, QDate(2026, 3, 11), "10", {{"NUMSUB_TCE", "16"}});
        Liquidacao(4, 124, 9, QDate(2026, 3, 21), "-10", {{"NUMSUBA", 6}});
    }
    QStringList NotasDaAnulacao(int numsub) {
        QStringList out;
        conn->ForEachRow(
            QStringLiteral(
                "SELECT PK_NOTA, PKNOTA, DB, CAST(VALOR AS VARCHAR(20)), OBJETO_NOTA, NOTA FROM NOTA WHERE "
                "PKEMP = 124 AND NUMSUB = :N ORDER BY NOTA"),
            {{"N", numsub}}, [](const QList<TDbColumn> &) {},
            [&](QVector<QVariant> &r) {
                out << QStringLiteral("%1|%2|%3|%4|%5")
                           .arg(r[0].toLongLong() > 0 && r[0] == r[1] ? "chave" : "sem chave")
                           .arg(r[2].toInt())
                           .arg(r[3].toString(), r[4].toString(), r[5].toString());
            });
        return out;
    }
    QString Contexto(const char *nome) {
        return conn
            ->ExecSQLScalar(QStringLiteral("SELECT RDB$GET_CONTEXT('USER_SESSION', '%1') FROM RDB$DATABASE")
                                .arg(QLatin1String(nome)))
            .toString();
    }
};

TEST_F(MensalAnulacoesLiquidacaoTest, TheSettlementsInvoicesAreCopiedOnceAndReportedPositive) {
    Exec("EXECUTE PROCEDURE SET_CONTEXTO('SESSION_LOG', 'X')");
    Exec("EXECUTE PROCEDURE SET_CONTEXTO('TRAVADIARIO', 'Y')");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"ALQ"}));
    const QString texto =
        QStringLiteral("Nota da Liq. inserida pelo gerador TORVIM, não informado por MARIA");
    const QStringList copias{"chave|1|-600.00|" + texto + "|001234", "chave|1|-400.00|" + texto + "|AB987"};
    EXPECT_EQ(NotasDaAnulacao(8), copias);
    EXPECT_TRUE(NotasDaAnulacao(9).isEmpty());
    // the two copies got keys of their own
    EXPECT_EQ(conn->ExecSQLScalar("SELECT COUNT(DISTINCT PK_NOTA) FROM NOTA").toInt(), 4);
    EXPECT_EQ(Contexto("SESSION_LOG"), "X");
    EXPECT_EQ(Contexto("TRAVADIARIO"), "Y");

    const QString chave8 = Chave("33903001", 124, 5, "10032026") + "000008" + "20032026";
    const QString credor =
        Reg({"12345678000190", "1", Zeros(15), N(123, 15), "74000100", "GO", S("FORNECEDOR A", 50)});
    const QStringList l = Linhas("ALQ0326.txt");
    ASSERT_EQ(l.size(), 7);
    EXPECT_EQ(l[0], Reg({"10", chave8, "1", "0000001050,00", "0000000300,00", Brancos(119), "000001"}));
    EXPECT_EQ(l[1], Reg({"11", chave8, "100500", "0000001050,00", "0000000300,00", Brancos(114), "000002"}));
    // the two copies, in whichever order the database gives them
    QStringList docs{l[2].chopped(6), l[3].chopped(6)};
    docs.sort();
    EXPECT_EQ(
        docs,
        QStringList(
            {Reg({"12", chave8, "01", "0000000987", S("UNICA", 8), "08032026", "0000000400,00", credor}),
             Reg({"12", chave8, "03", "0000001234", S("A", 8), "08032026", "0000000600,00", credor})}));
    EXPECT_EQ(l[2].right(6) + l[3].right(6), "000003000004");
    // the annulment of settlement 6 (court number 16): no document, nothing logged
    EXPECT_EQ(l[4].left(2 + 74 + 14),
              Reg({"10", Chave("33903001", 124, 16, "11032026"), "000009", "21032026"}));
    EXPECT_EQ(l[5].left(2), "11");
    EXPECT_EQ(l[6], Trailer(234, 7));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(l[i].size(), 242);
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();

    // a second run finds the documents on the annulment and copies nothing
    auto g2 = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g2, {"ALQ"}));
    EXPECT_EQ(NotasDaAnulacao(8), copias);
    EXPECT_EQ(Linhas("ALQ0326.txt"), l);
}

// An annulment's other document of kind 9 is reported as 05, as the settlement's is.
TEST_F(MensalAnulacoesLiquidacaoTest, AnOtherDocumentOfKindNineIsReportedAsFive) {
    Insere(QStringLiteral("VIEWLIQ_DOCFISCAL"),
           {{"DB", 1},
            {"PK_VIEWLIQ_DOCFISCAL", 50},
            {"FK_VIEWLIQ", 1},
            {"PKEMP", 124},
            {"NUMSUB", 5},
            {"TIPODOC", "9"},
            {"NUMDOC", "77"},
            {"DATADOC", QDate(2026, 3, 9)}},
           {}, {{"VALORDOC", "50"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"ALQ"}));
    // after the annulment's key and dates: the document's kind and number
    QStringList docs = PartesDosRegistros("ALQ0326.txt", "12", {{2 + 74 + 14, 2 + 10}});
    docs.sort();
    EXPECT_EQ(docs, QStringList({"010000000987", "030000001234", "050000000077"}));
}

// The settlement's other fiscal documents are copied as its invoices are: bound to the annulment, the value
// negated, the description followed by who did not inform them, the settlement's link and document kept.
// Only the month's annulments of the run's entities that have no document of the kind take copies: one
// of February, one of another entity and one with an invoice of its own are left as they are.
TEST_F(MensalAnulacoesLiquidacaoTest, TheOtherDocumentsAreCopiedOntoTheMonthsAnnulmentsOfTheRunsEntities) {
    Insere(QStringLiteral("VIEWLIQ_DOCFISCAL"),
           {{"DB", 1},
            {"PK_VIEWLIQ_DOCFISCAL", 50},
            {"FK_VIEWLIQ", 1},
            {"PKEMP", 124},
            {"NUMSUB", 5},
            {"TIPODOC", "02"},
            {"NUMDOC", "77"},
            {"DATADOC", QDate(2026, 3, 8)},
            {"DESCR", "RECIBO"}},
           {}, {{"VALORDOC", "50"}});
    // commitment 125 of another entity's sheet, settled and annulled in March
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO) VALUES (1, 40, 40, 2, 'N', '01001')");
    Empenho(125, {{"FICHA", 40}});
    Liquidacao(10, 125, 1, QDate(2026, 3, 3), "100");
    Nota(10, 125, 1, {{"NOTA", "125"}}, "100");
    Liquidacao(11, 125, 2, QDate(2026, 3, 15), "-100", {{"NUMSUBA", 1}});
    // commitment 126 settled in February: annulled in February, and in March with an invoice of its own
    Empenho(126);
    Liquidacao(12, 126, 1, QDate(2026, 2, 3), "100");
    Nota(11, 126, 1, {{"NOTA", "126"}}, "100");
    Liquidacao(13, 126, 2, QDate(2026, 2, 20), "-20", {{"NUMSUBA", 1}});
    Liquidacao(14, 126, 3, QDate(2026, 3, 12), "-30", {{"NUMSUBA", 1}});
    Nota(12, 126, 3, {{"NOTA", "126A"}}, "-30");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"ALQ"}));
    QStringList docs;
    conn->ForEachRow(
        QStringLiteral("SELECT PK_VIEWLIQ_DOCFISCAL, PKDOCFISCAL, DB, NUMSUB, CAST(VALORDOC AS VARCHAR(20)), "
                       "DESCR, FK_VIEWLIQ, TIPODOC, NUMDOC FROM VIEWLIQ_DOCFISCAL WHERE PKEMP = 124 AND "
                       "NUMSUB <> 5"),
        {}, [](const QList<TDbColumn> &) {},
        [&](QVector<QVariant> &r) {
            QStringList l{r[0].toLongLong() != 50 && r[0] == r[1] ? QStringLiteral("chave") : QStringLiteral("sem chave")};
            for (int i = 2; i < r.size(); ++i)
                l << r[i].toString();
            docs << l.join(u'|');
        });
    EXPECT_EQ(docs, QStringList({"chave|1|8|-50.00|RECIBODoc. Fiscal inserida pelo gerador TORVIM, não informado "
                                 "por MARIA|1|02|77"}));
    auto notas = [&](int pkemp, int numsub) {
        return conn
            ->ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM NOTA WHERE PKEMP = :E AND NUMSUB = :N"),
                            {{"E", pkemp}, {"N", numsub}})
            .toInt();
    };
    EXPECT_EQ(notas(124, 8), 2);
    EXPECT_EQ(notas(125, 2), 0);
    EXPECT_EQ(notas(126, 2), 0);
    EXPECT_EQ(notas(126, 3), 1);
}

// ALQ takes the annulments of the run's entities' sheets, each under the court organ of its sheet's entity:
// the chamber's annulment of March is not in the city hall's run; in the run of both it is written under
// the chamber's organ (05) with its settlement's invoice, copied in that run.
TEST_F(MensalAnulacoesLiquidacaoTest, TheRunsEntitiesAnnulmentsComeEachUnderItsSheetsOrgan) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA MUNICIPAL', 5, 2)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, FONGRUPO, FONCODIGO) VALUES (1, 40, 40, 2, 'N', '01001', '0001', '04', '122', '2001', '1', "
         "'00')");
    Empenho(125, {{"FICHA", 40}});
    Liquidacao(10, 125, 1, QDate(2026, 3, 3), "100");
    Nota(10, 125, 1, {{"NOTA", "125"}}, "100");
    Liquidacao(11, 125, 2, QDate(2026, 3, 15), "-100", {{"NUMSUBA", 1}});
    // record type, organ, commitment and annulment number of the records "10" and "12"
    auto chaves = [&](const char *tipo) {
        QStringList l = PartesDosRegistros("ALQ0326.txt", QLatin1String(tipo), {{6, 2}, {48, 6}, {76, 6}});
        l.sort();
        return l;
    };
    const struct {
        const char *entidades;
        QStringList anulacoes, documentos;
    } casos[] = {
        {"1", {"01/000124/000008", "01/000124/000009"}, {"01/000124/000008", "01/000124/000008"}},
        {"1,2",
         {"01/000124/000008", "01/000124/000009", "05/000125/000002"},
         {"01/000124/000008", "01/000124/000008", "05/000125/000002"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.entidades);
        auto g = NovoMensal();
        ASSERT_TRUE(GeraMensal(*g, {"ALQ"}, QStringLiteral("03 - MARÇO"), QLatin1String(c.entidades)));
        EXPECT_EQ(chaves("10"), c.anulacoes);
        EXPECT_EQ(chaves("12"), c.documentos);
    }
}

// Another desk gives the annulment an invoice of its own while the run is under way (after the run's
// view was taken): the run copies nothing beside it, so the annulment keeps the one invoice, not three.
TEST_F(MensalAnulacoesLiquidacaoTest, AnInvoiceAnotherDeskGaveTheAnnulmentMidRunTakesNoCopiesBesideIt) {
    auto outra = dbs.Connect(TSuiteDatabase::Contabil);
    outra->Open();
    bool dado = false;
    progresso.AoChamar = [&](const QString &c) {
        if (dado || !c.startsWith("IniciarArquivo"))
            return;
        dado = true;
        outra->ExecSQL("INSERT INTO NOTA (DB, PK_NOTA, PKEMP, NUMSUB, DTLAN, NOTA, TIPO_PB, VALOR) VALUES "
                       "(1, 50, 124, 8, '2026-03-20', '777', '1', -300)");
    };
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"IDE", "ALQ"}));
    progresso.AoChamar = nullptr;
    ASSERT_TRUE(dado);
    EXPECT_EQ(NotasDaAnulacao(8), QStringList({"chave|1|-300.00||777"}));
    // the annulment without documents on either side still takes none
    EXPECT_TRUE(NotasDaAnulacao(9).isEmpty());
}

TEST_F(MensalAnulacoesLiquidacaoTest, AServerStoppedInTheMiddleOfTheCopyKeepsNothingOfItAndNoFile) {
    {
        QFile anterior(Pasta() + "ALQ0326.txt");
        ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
        anterior.write("completo\r\n");
    }
    auto g = NovoMensal();
    // the invoices are copied, the server stops before the other documents
    TServidorParado servidor(*conn);
    servidor.Para(1, QStringLiteral("INSERT"));
    EXPECT_THROW(GeraMensal(*g, {"ALQ"}), EZuvError);
    ASSERT_TRUE(servidor.Parado());
    // read through another attachment: the copy was undone as a whole
    auto outra = dbs.Connect(TSuiteDatabase::Contabil);
    outra->Open();
    EXPECT_EQ(outra->ExecSQLScalar("SELECT COUNT(*) FROM NOTA WHERE PKEMP = 124 AND NUMSUB = 8").toInt(), 0);
    EXPECT_EQ(outra->ExecSQLScalar("SELECT COUNT(*) FROM NOTA").toInt(), 2);
    EXPECT_EQ(LeArquivo(Pasta() + "ALQ0326.txt"), QByteArray("completo\r\n"));
    EXPECT_EQ(QDir(Pasta()).entryList(QDir::Files | QDir::Hidden), QStringList({"ALQ0326.txt"}));
}

TEST_F(MensalAnulacoesLiquidacaoTest, AFailedCopyKeepsNothingAndIsLogged) {
    // an annulment whose settlement has another document, whose copy the database refuses
    Liquidacao(5, 124, 7, QDate(2026, 3, 12), "20");
    Insere(QStringLiteral("VIEWLIQ_DOCFISCAL"),
           {{"DB", 1},
            {"PK_VIEWLIQ_DOCFISCAL", 1},
            {"PKEMP", 124},
            {"NUMSUB", 7},
            {"TIPODOC", "1"},
            {"NUMDOC", "5"},
            {"DATADOC", QDate(2026, 3, 12)}},
           {}, {{"VALORDOC", "20"}});
    Liquidacao(6, 124, 10, QDate(2026, 3, 22), "-20", {{"NUMSUBA", 7}});
    conn->ExecDirect("CREATE EXCEPTION E_COPIA_RECUSADA 'copia recusada'");
    conn->ExecDirect("CREATE TRIGGER VIEWLIQ_DOCFISCAL_RECUSA FOR VIEWLIQ_DOCFISCAL ACTIVE BEFORE INSERT "
                     "POSITION 10 AS BEGIN IF (NEW.VALORDOC < 0) THEN EXCEPTION E_COPIA_RECUSADA; END");
    Exec("EXECUTE PROCEDURE SET_CONTEXTO('SESSION_LOG', 'S')");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"ALQ"}));
    // the invoices copied before the refusal are rolled back with it
    EXPECT_TRUE(NotasDaAnulacao(8).isEmpty());
    EXPECT_EQ(conn->ExecSQLScalar("SELECT COUNT(*) FROM VIEWLIQ_DOCFISCAL").toInt(), 1);
    EXPECT_EQ(Contexto("SESSION_LOG"), "S");
    EXPECT_EQ(Contexto("TRAVADIARIO"), "");
    const QStringList log = Log(*g);
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith("M.ALQ.0001|E|ALQ0326.txt|1|Anulação da liquidação 124/10: "))
        << log[0].toStdString();
    // the file is written from what the database holds: no "12" for the annulments
    QStringList tipos;
    for (const QString &r : Linhas("ALQ0326.txt"))
        tipos << r.left(2);
    EXPECT_EQ(tipos, QStringList({"10", "11", "10", "11", "10", "11", "99"}));
}

// Only the annulments of the exercise's month take copies: one of March of the previous year, with the
// same month, keeps no document.
TEST_F(MensalAnulacoesLiquidacaoTest, AnAnnulmentOfTheSameMonthOfAnotherYearTakesNoCopies) {
    Liquidacao(5, 124, 10, QDate(2025, 3, 20), "-100", {{"NUMSUBA", 5}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"ALQ"}));
    EXPECT_EQ(NotasDaAnulacao(8).size(), 2);
    EXPECT_TRUE(NotasDaAnulacao(10).isEmpty());
}

// The carried-over settlements are those of sheets of the ledger 3211 dated in the exercise: one of a
// sheet of another ledger beginning 321 is not among them. A budget sheet of the ledger 3211 is the
// carried-over branch's only for the settlements of the exercise: its settlement dated in another year is
// the budget branch's, written once, of kind 1.
TEST_F(MensalLiquidacoesTest, OnlyTheLedger3211SettlementsOfTheExerciseAreCarriedOver) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, BALCO, PROGRAMA, FUNCAO, "
         "SUBFUNCAO, PROJATIV) VALUES (1, 31, 31, 1, 'N', '01001', '321110000', '0001', '04', '122', '2001')");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, BALCO) "
         "VALUES (1, 32, 32, 1, 'R', '01001', '321200000')");
    for (const auto &[pkemp, ficha] : {std::pair{51, 31}, std::pair{52, 32}})
        Insere(QStringLiteral("DESPES"),
               {{"DB", 1},
                {"PK_DESPES", pkemp},
                {"PKEMP", pkemp},
                {"FICHA", ficha},
                {"NEMPG", pkemp},
                {"DATAE", QDate(2025, 2, 1)},
                {"TPEM", "OR"},
                {"CATEGORIA", "3"},
                {"GRUPO", "3"},
                {"MODALIDADE", "90"},
                {"ELEMENTO", "39"},
                {"DESDOBRO", "99"},
                {"CODIF", 1},
                {"CODLO_ANT", "01001"},
                {"CFPRO_ANT", "10.301.0005.2010"},
                {"CATEC_ANT", "3.3.90.39.99"},
                {"VINGRUPO", "300"}},
               {}, {{"VADEM", "800"}});
    Liquidacao(1, 51, 1, QDate(2025, 3, 4), "200");
    Liquidacao(2, 52, 1, QDate(2026, 3, 4), "300");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"LQD"}));
    // commitment 51 under its sheet's classification, of kind 1
    EXPECT_EQ(PartesDosRegistros("LQD0326.txt", "10", {{2, 17}, {48, 6}, {76, 1}}),
              QStringList({"00010101041222001/000051/1"}));
}

// An invoice's number is its text from the third character on (the first two are its kind's).
TEST_F(MensalLiquidacoesTest, AnInvoicesNumberLeavesOutItsFirstTwoCharacters) {
    Empenho(124, {{"GRUPO", "3"}, {"ELEMENTO", "30"}, {"CATEC", "3.3.90.30.01"}});
    Liquidacao(1, 124, 5, QDate(2026, 3, 10), "100");
    Nota(1, 124, 5, {{"TIPO_PB", "1"}, {"NOTA", "9912345"}, {"SERIE", "U"}}, "100");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"LQD"}));
    EXPECT_EQ(PartesDosRegistros("LQD0326.txt", "12", {{76, 2 + 10}}), QStringList({"010000012345"}));
}

// An annulment whose NUMSUBA names another annulment annuls no settlement: nothing is copied onto it,
// and it carries no settlement's value, only its own annulled value.
TEST_F(MensalAnulacoesLiquidacaoTest, AnAnnulmentNamingAnotherAnnulmentTakesNoCopiesAndNoSettledValue) {
    Liquidacao(5, 124, 10, QDate(2026, 3, 22), "-20", {{"NUMSUBA", 8}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"ALQ"}));
    EXPECT_EQ(NotasDaAnulacao(8).size(), 2);
    EXPECT_TRUE(NotasDaAnulacao(10).isEmpty());
    // annulment number, settled value and annulled value of each "10"; the documents of annulment 8 alone
    QStringList dezes = PartesDosRegistros("ALQ0326.txt", "10", {{76, 6}, {91, 13 + 13}});
    dezes.sort();
    EXPECT_EQ(dezes, QStringList({"000008/0000001050,000000000300,00", "000009/0000000010,000000000010,00",
                                  "000010/0000000000,000000000020,00"}));
    EXPECT_EQ(PartesDosRegistros("ALQ0326.txt", "12", {{76, 6}}), QStringList({"000008", "000008"}));
}

} // namespace
