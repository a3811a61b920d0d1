// The kinds of document of the 2025 monthly files: the court kind of a payment's bank document in OPS and
// of a settlement's other fiscal document in LQD, each worked out case by case from the stored kind.
#include "generation/year2025/Fixture2025.h"
#include "generation/year2020/PagamentosFixture.h"

namespace {

// ---------------------------------------------------------------- OPS

class DocumentosPagamento2025Test : public PagamentosSobre<Teste2025Base, 2025> {
protected:
    void SetUp() override {
        PagamentosSobre<Teste2025Base, 2025>::SetUp();
        Exec("INSERT INTO VERSAO (DB, NROSCRIPT) VALUES (1, 19000)");
    }
};

// A bordereau order is "04" whatever its document; else the first of cheque, DOC, TED, cash, transfer and
// PIX that the description of the document kind holds in any letter case (a transfer is "03", as a TED),
// else "99" (also without a document kind).
TEST_F(DocumentosPagamento2025Test, TheBankDocumentsKindIsTheBordereauOrTheFirstKindItsDescriptionNames) {
    Empenho(500, {{"FICHA", 40}});
    Ordem(902, 47);
    Rateio(1, 902, 47, 500, 1, QDate(2025, 3, 10), "300", 78, "78");
    Cheque(78, "300");
    const struct {
        const char *descricao, *bordero, *tipo;
    } casos[] = {{"CHEQUE", "N", "01"},
                 {"DOC", "N", "02"},
                 {"TED", "N", "03"},
                 {"DINHEIRO", "N", "05"},
                 {"TRANSFERÊNCIA", "N", "03"},
                 {"Transferência via Pix", "N", "03"},
                 {"PIX", "N", "06"},
                 {"pix", nullptr, "06"},
                 {"BOLETO", "N", "99"},
                 {"PIX", "S", "04"},
                 {"TRANSFERÊNCIA", "s", "04"},
                 {nullptr, "N", "99"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.descricao ? c.descricao : "(sem tipo)");
        Exec(QStringLiteral("UPDATE ORDPAG SET BORDERO = %1")
                 .arg(c.bordero ? QStringLiteral("'%1'").arg(QLatin1String(c.bordero)) : QStringLiteral("NULL")));
        if (c.descricao) {
            Exec("UPDATE RATEIO_PAGAMENTO SET TIPODOCFINAN = 1");
            conn->ExecSQL(QStringLiteral("UPDATE TIPO_DOC_FINANCEIRO SET DESCR = :D WHERE CODIGO = 1"),
                          {{QStringLiteral("D"), QString::fromUtf8(c.descricao)}});
        } else {
            Exec("UPDATE RATEIO_PAGAMENTO SET TIPODOCFINAN = NULL");
        }
        auto g = Novo2025();
        ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
        const QStringList l = Linhas("OPS0325.txt");
        ASSERT_EQ(Tipos(l), QStringList({"10", "12", "13", "99"}));
        EXPECT_EQ(l[1].mid(99, 2), QLatin1String(c.tipo));
    }
}

// The source of a bank document's record "13": the group as a number, "00" for the code 869 (else the
// code) and the binding group, six digits: group 1, code 869 and binding 0 are 1000, written 001000.
TEST_F(DocumentosPagamento2025Test, TheDocumentsSourceIsGroupCodeOr00AndBindingInSixDigits) {
    Empenho(500, {{"FICHA", 40}});
    Ordem(902, 47);
    Rateio(1, 902, 47, 500, 1, QDate(2025, 3, 10), "300", 78, "78");
    Cheque(78, "300");
    const struct {
        const char *grupo, *codigo, *vinculo, *fonte;
    } casos[] = {{"1", "869", "0", "001000"}, {"01", "869", "100", "100100"}, {"2", "10", "100", "210100"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.fonte);
        conn->ExecSQL(QStringLiteral("UPDATE DESCON_DETALHE SET FONGRUPO = :G, FONCODIGO = :C, VINGRUPO = :V"),
                      {{QStringLiteral("G"), QLatin1String(c.grupo)},
                       {QStringLiteral("C"), QLatin1String(c.codigo)},
                       {QStringLiteral("V"), QLatin1String(c.vinculo)}});
        auto g = Novo2025();
        ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
        const QStringList l = Linhas("OPS0325.txt");
        ASSERT_EQ(Tipos(l), QStringList({"10", "12", "13", "99"}));
        // after the type, the order's 58 and the account's 39 characters
        EXPECT_EQ(l[2].mid(99, 6), QLatin1String(c.fonte));
    }
}

// ---------------------------------------------------------------- LQD

class DocumentosLiquidacao2025Test : public Teste2025Base {
protected:
    void SetUp() override {
        Teste2025Base::SetUp();
        Exec(
            "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
            "PROJATIV, FONGRUPO, FONCODIGO) VALUES (1, 20, 20, 1, 'N', '01001', '0001', '04', '122', '2001', "
            "'1', '869')");
        Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 1, 1, 'FORNECEDOR A', "
             "'12.345.678/0001-90', '02')");
        Responsavel(1, "1 - Ordenador", "2025-01-01", "2025-12-31", {{"RESP_LIQ", "S"}});
        // commitment 124 of material (3.3.90.30.01) and its settlement 5 of 10 March
        Insere(QStringLiteral("DESPES"),
               {{"DB", 1},
                {"PK_DESPES", 124},
                {"PKEMP", 124},
                {"FICHA", 20},
                {"NEMPG", 124},
                {"DATAE", QDate(2025, 3, 2)},
                {"TPEM", "OR"},
                {"CATEGORIA", "3"},
                {"GRUPO", "3"},
                {"MODALIDADE", "90"},
                {"ELEMENTO", "30"},
                {"DESDOBRO", "01"},
                {"CATEC", "3.3.90.30.01"},
                {"CODIF", 1},
                {"VINGRUPO", "500"}},
               {}, {{"VADEM", "1000"}});
        Insere(QStringLiteral("VIEWLIQ"),
               {{"DB", 1},
                {"PK_VIEWLIQ", 1},
                {"PKEMP", 124},
                {"NUMSUB", 5},
                {"DATAE", QDate(2025, 3, 10)},
                {"PRODU", "LIQUIDACAO"}},
               {}, {{"VADEM", "50"}});
    }
};

// The court kind of an other fiscal document, from its stored kind: its first character 1 to 4 is "04",
// 5 is "02", 6 is "06"; the kind 9, with or without its leading zero, is "05"; any other is "04".
TEST_F(DocumentosLiquidacao2025Test, AnOtherFiscalDocumentsKindComesFromItsStoredKind) {
    const struct {
        const char *armazenado, *tipo;
    } casos[] = {{"9", "05"}, {"09", "05"}, {"5", "02"}, {"7", "04"}, {"6", "06"}, {"1", "04"},
                 {"10", "04"}, {"08", "04"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.armazenado);
        Exec("DELETE FROM VIEWLIQ_DOCFISCAL");
        Insere(QStringLiteral("VIEWLIQ_DOCFISCAL"),
               {{"DB", 1},
                {"PK_VIEWLIQ_DOCFISCAL", 1},
                {"PKEMP", 124},
                {"NUMSUB", 5},
                {"TIPODOC", QLatin1String(c.armazenado)},
                {"NUMDOC", "77"},
                {"DATADOC", QDate(2025, 3, 9)}},
               {}, {{"VALORDOC", "50"}});
        auto g = Novo2025();
        ASSERT_TRUE(GeraMensal(*g, {"LQD"}));
        const QStringList l = Linhas("LQD0325.txt");
        ASSERT_EQ(l.size(), 4) << l.join("\n").toStdString();
        ASSERT_TRUE(l[2].startsWith(u"12")) << l[2].toStdString();
        // kind, number, series "A", date, no access key, total and associated value
        EXPECT_EQ(l[2].mid(76, 2 + 10 + 8 + 8 + 44 + 26),
                  Reg({QLatin1String(c.tipo), "0000000077", S("A", 8), "09032025", Zeros(44), "0000000050,00",
                       "0000000050,00"}));
    }
}

// A carried-over commitment (a sheet of remainders, 3211...) is settled whatever the sheet's
// extra-budget flag, under the unit of its former unit code, "00" when that code is missing or not
// registered, in its records and in the payroll settlement's own document; a commitment of the exercise
// on an extra-budget sheet is not in the file.
TEST_F(DocumentosLiquidacao2025Test, ACarriedOverSettlementWithoutItsFormerUnitIsUnderUnit00) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, BALCO) VALUES (1, 30, 30, 1, 'S', "
         "'01001', '321110000')");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, FONGRUPO, FONCODIGO) VALUES (1, 40, 40, 1, 'S', '01001', '0001', '04', '122', '2001', '1', "
         "'869')");
    const struct {
        int pkemp, ficha;
        QVariant codloAnt;
    } empenhos[] = {{50, 30, QVariant()}, {51, 30, QStringLiteral("09999")}, {125, 40, QVariant()}};
    for (const auto &e : empenhos) {
        Insere(QStringLiteral("DESPES"),
               {{"DB", 1},
                {"PK_DESPES", e.pkemp},
                {"PKEMP", e.pkemp},
                {"FICHA", e.ficha},
                {"NEMPG", e.pkemp},
                {"DATAE", QDate(e.ficha == 30 ? 2024 : 2025, 3, 2)},
                {"TPEM", "OR"},
                {"CATEGORIA", "3"},
                {"GRUPO", "1"},
                {"MODALIDADE", "90"},
                {"ELEMENTO", "11"},
                {"DESDOBRO", "01"},
                {"CATEC", "3.1.90.11.01"},
                {"CODIF", 1},
                {"CODLO_ANT", e.codloAnt},
                {"CFPRO_ANT", "04.122.0001.2001"},
                {"CATEC_ANT", "3.1.90.11.01"},
                {"FRG", "1"},
                {"FRC", "500"},
                {"VINGRUPO", "100"}},
               {}, {{"VADEM", "1000"}});
        Insere(QStringLiteral("VIEWLIQ"),
               {{"DB", 1},
                {"PK_VIEWLIQ", e.pkemp},
                {"PKEMP", e.pkemp},
                {"NUMSUB", 1},
                {"DATAE", QDate(2025, 3, 12)},
                {"PRODU", "FOLHA"}},
               {}, {{"VADEM", "100"}});
    }
    auto g = Novo2025();
    ASSERT_TRUE(GeraMensal(*g, {"LQD"}));
    // type / commitment / unit of every record but the trailer
    QStringList registros;
    for (const QString &l : Linhas("LQD0325.txt"))
        if (!l.startsWith(u"99"))
            registros << l.left(2) + u'/' + l.mid(48, 6) + u'/' + l.mid(8, 2);
    registros.sort();
    EXPECT_EQ(registros, QStringList({"10/000050/00", "10/000051/00", "10/000124/01", "11/000050/00",
                                      "11/000051/00", "11/000124/01", "12/000050/00", "12/000051/00"}));
}

// A carried-over commitment of 2024 whose former unit 09009 is gone: the renaming table names its unit of
// today, 01001 (court code 1), so the order and its documents are under unit 01 and nothing is logged.
TEST_F(DocumentosPagamento2025Test, ACarriedOverOrderOfARenamedUnitTakesItsUnitThroughTheRenamingTable) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, BALCO) VALUES (1, 30, 30, 1, 'S', '321100')");
    Exec("INSERT INTO TABUNIDADE_ANT (DB, CODLO_ATUAL, CODLO_ANT) VALUES (1, '09009', '01001')");
    Empenho(123, {{"FICHA", 30},
                  {"DATAE", QDate(2024, 5, 2)},
                  {"CODLO_ANT", "09009"},
                  {"CFPRO_ANT", "04.122.0001.2001"},
                  {"CATEC_ANT", "3.3.90.30.01"}});
    Ordem(901, 46);
    Rateio(1, 901, 46, 123, 1, QDate(2025, 3, 10), "600", 77, "77");
    Cheque(77, "600");
    auto g = Novo2025();
    ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
    const QStringList l = Linhas("OPS0325.txt");
    ASSERT_EQ(Tipos(l), QStringList({"10", "12", "13", "99"}));
    const QString ini = Reg({"0001", "01", "01", "04", "122", "2001", "33903001", Zeros(21), "000123", "000046"});
    EXPECT_EQ(l[0].left(2 + ini.size() + 1), Reg({"10", ini, "3"}));
    EXPECT_EQ(l[1].left(2 + ini.size()), Reg({"12", ini}));
    EXPECT_EQ(l[2].left(2 + ini.size()), Reg({"13", ini}));
    EXPECT_TRUE(Log(*g).filter(QStringLiteral("M.OPS.0001")).isEmpty()) << Log(*g).join("\n").toStdString();
}

// An order without unit leaves the unit out of its details' filters: a carried-over commitment without
// former unit gives its order no unit, and the withholding from its payment, under its remains sheet's
// unit 01001 (court code 1), is still among the order's details, after its document.
TEST_F(DocumentosPagamento2025Test, ACarriedOverOrderWithoutUnitTakesItsDetailsOfAnyUnit) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, BALCO, CODLO) VALUES (1, 30, 30, 1, 'S', "
         "'321100', '01001')");
    Exec("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (1, 50, 50, 1, 'S', 700)");
    Empenho(123, {{"FICHA", 30},
                  {"DATAE", QDate(2024, 5, 2)},
                  {"CFPRO_ANT", "04.122.0001.2001"},
                  {"CATEC_ANT", "3.3.90.30.01"}});
    Ordem(901, 46);
    Parcela(1, 123, 1, "600");
    Subord(901, 123, 1);
    Rateio(1, 901, 46, 123, 1, QDate(2025, 3, 10), "600", 77, "77");
    Cheque(77, "600");
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC, PKEMP, NUMSUB) VALUES (1, 81, 50, '2025-03-10', "
         "7, 123, 1)");
    auto g = Novo2025();
    ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
    EXPECT_EQ(Tipos(Linhas("OPS0325.txt")), QStringList({"10", "12", "13", "14", "99"}));
}

// Order 901 paid instalment 1 of commitment 123 by two documents (77 and 78) on one account; 300.00 of it
// is annulled on 20 March. The annulment's documents are the paid lines of the instalment on the same
// account and of the same document text: an annulment of text "ESTORNO" has none, one of text "77" the
// document 77 alone.
TEST_F(DocumentosPagamento2025Test, AnAnnulledPaymentsDocumentIsThePaidLineOfTheSameDocumentText) {
    Empenho(123);
    Insere(QStringLiteral("VIEWLIQ"),
           {{"DB", 1}, {"PK_VIEWLIQ", 1}, {"PKEMP", 123}, {"NUMSUB", 4}, {"DATAE", QDate(2025, 3, 8)}}, {},
           {{"VADEM", "1000"}});
    Ordem(901, 46);
    Parcela(1, 123, 1, "1000");
    Subord(901, 123, 1);
    Rateio(1, 901, 46, 123, 1, QDate(2025, 3, 10), "600", 77, "77");
    Rateio(2, 901, 46, 123, 1, QDate(2025, 3, 10), "400", 78, "78");
    Cheque(77, "600");
    Cheque(78, "400");
    Parcela(2, 123, 2, "-300", {{"NUMSUBA", 1}});
    Cheque(88, "-300");
    const struct {
        const char *texto;
        QStringList tipos;
        const char *documento; // of the record "12"
    } casos[] = {{"ESTORNO", {"10", "11", "99"}, nullptr}, {"77", {"10", "11", "12", "13", "99"}, "77"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        Exec("DELETE FROM RATEIO_PAGAMENTO WHERE PK_RATEIO_PAGAMENTO = 3");
        Rateio(3, 901, 1, 123, 2, QDate(2025, 3, 20), "-300", 88, QLatin1String(c.texto));
        auto g = Novo2025();
        ASSERT_TRUE(GeraMensal(*g, {"AOP"}));
        const QStringList l = Linhas("AOP0325.txt");
        ASSERT_EQ(Tipos(l), c.tipos) << l.join(u'\n').toStdString();
        if (c.documento) {
            EXPECT_EQ(l[2].mid(2 + 46 + 23 + 2 + 3 + 4 + 12 + 1 + 2, 15), N(QString::fromLatin1(c.documento).toInt(), 15));
        }
    }
}

// Commitment 3001 of the extra-budget sheet 40 (kind OR), paid 10.00 by order 950 on 5 March and annulled
// on 25 March; commitment 124 (kind GL) has a line of the same order, document text, date and value. The
// annulment's number goes to the instalments of the order of every commitment of those lines, of any kind.
TEST_F(DocumentosPagamento2025Test, AnExtraBudgetAnnulmentStoresItsNumberOnTheCommitmentsOfEveryLineLikeIt) {
    Ordem(950, 60);
    Cheque(90, "10");
    Cheque(91, "-10");
    Empenho(3001, {{"FICHA", 40}});
    Parcela(1, 3001, 1, "10");
    Parcela(2, 3001, 2, "-10", {{"NUMSUBA", 1}});
    Subord(950, 3001, 1);
    Rateio(1, 950, 60, 3001, 1, QDate(2025, 3, 5), "10", 90, "CH90");
    Rateio(2, 950, 61, 3001, 2, QDate(2025, 3, 25), "-10", 91, "CH90");
    Empenho(124, {{"TPEM", "GL"}});
    Subord(950, 124, 1);
    Rateio(3, 950, 61, 124, 5, QDate(2025, 3, 25), "-10", 91, "CH90");
    auto g = Novo2025();
    ASSERT_TRUE(GeraMensal(*g, {"AOP"}));
    EXPECT_EQ(Tipos(Linhas("AOP0325.txt")).count("10"), 1);
    EXPECT_EQ(Ordpgtce(), QStringList({"950/124/1=1", "950/3001/1=1"}));
}

} // namespace
