// The 2024 payment files OPS and AOP: the unit of a carried-over order is its old unit's alone and is
// always part of the detail filters; an annulled payment's documents are all the paid lines of its
// instalment on the account; an extra-budget annulment stores its number only on commitments of its type.
#include "generation/year2024/Comparacao2024.h"
#include "generation/year2024/Fixture2024.h"

namespace {

class Pagamentos2024Test : public Teste2024Base {
protected:
    void SetUp() override {
        Teste2024Base::SetUp();
        Exec("INSERT INTO VERSAO (DB, NROSCRIPT) VALUES (1, 19000)");
        // sheet 20: a budget allocation; sheet 30: the remains payable; sheet 40: extra-budget account 700
        Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
             "PROJATIV) VALUES (1, 20, 20, 1, 'N', '01001', '0001', '04', '122', '2001')");
        Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, BALCO) VALUES (1, 30, 30, 1, 'S', "
             "'321100')");
        Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO) "
             "VALUES (1, 40, 40, 1, 'S', 700, '211100')");
        Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO, SUBTIPO_TCE) "
             "VALUES (1, 700, 1, 700, '01001', 'INSS RETIDO', 1)");
        Exec(
            "INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 1, 1, 'FORNECEDOR A', "
            "'12.345.678/0001-90', '02')");
        Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, CODLOCC) VALUES (1, 1, '0001', 1, '01001')");
        Exec("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, CONTA, CONTAD, BANCO_TCE, AGENCIA_TCE, "
             "CONTA_TCE, DVCONTA_TCE, TIPOCONTA_TCE, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, 1, '0001', 1, "
             "'001', '1234', '56789', '0', '01', '1', '869', '500')");
        Exec("INSERT INTO TIPO_DOC_FINANCEIRO (DB, CODIGO, DESCR) VALUES (1, 1, 'CHEQUE')");
    }
    void Empenho(int pkemp, const QVariantMap &extra = {}) {
        Insere(QStringLiteral("DESPES"),
               {{"DB", 1},
                {"PK_DESPES", pkemp},
                {"PKEMP", pkemp},
                {"FICHA", 20},
                {"NEMPG", pkemp},
                {"DATAE", QDate(2024, 3, 2)},
                {"TPEM", "OR"},
                {"CATEGORIA", "3"},
                {"GRUPO", "3"},
                {"MODALIDADE", "90"},
                {"ELEMENTO", "30"},
                {"DESDOBRO", "01"},
                {"CODIF", 1}},
               extra, {{"VADEM", "10000"}});
    }
    void Ordem(int ordpg, int seq) {
        Insere(QStringLiteral("ORDPAG"), {{"DB", 1},
                                          {"PK_ORDPAG", ordpg},
                                          {"ORDPG", ordpg},
                                          {"ORDPGSEQ", seq},
                                          {"EMPRESA", 1},
                                          {"CODIF", 1},
                                          {"DTPAG", QDate(2024, 3, 10)},
                                          {"PRODU", "PAGAMENTO"}});
    }
    void Rateio(int pk, int ordpg, int seq, int pkemp, int numsub, const QDate &data, const QString &valor,
                int cheque, const QString &cheqn) {
        Insere(QStringLiteral("RATEIO_PAGAMENTO"),
               {{"DB", 1},
                {"PK_RATEIO_PAGAMENTO", pk},
                {"ORDPG", ordpg},
                {"ORDPGSEQ", seq},
                {"EMPRESA", 1},
                {"PKEMP", pkemp},
                {"NUMSUB", numsub},
                {"NEMPG", pkemp},
                {"DTLAN", data},
                {"CONTA", "0001"},
                {"CONTAD", 1},
                {"CHEQORDR", cheque},
                {"CHEQN", cheqn},
                {"TIPODOCFINAN", 1}},
               {}, {{"VALOR", valor}});
    }
    void Cheque(int numero, const QString &valor) {
        Exec(QStringLiteral("INSERT INTO CHEQORD (DB, CHEQORD, VALOR) VALUES (1, %1, %2)")
                 .arg(numero)
                 .arg(valor));
    }
    void Parcela(int pk, int pkemp, int numsub, const QString &valor, const QVariantMap &extra = {}) {
        Insere(QStringLiteral("DESSUB"),
               {{"DB", 1}, {"PK_DESSUB", pk}, {"PKEMP", pkemp}, {"NUMSUB", numsub}, {"NUMLIQ", 4}}, extra,
               {{"VADEM", valor}, {"DESCO", "0"}});
    }
    void Subord(int ordpg, int pkemp, int numsub) {
        Exec(QStringLiteral("INSERT INTO SUBORD (DB, ORDPG, PKEMP, NUMSUB) VALUES (1, %1, %2, %3)")
                 .arg(ordpg)
                 .arg(pkemp)
                 .arg(numsub));
    }
    QVariant Ordpgtce(int ordpg, int pkemp) {
        return conn->ExecSQLScalar(
            QStringLiteral("SELECT ORDPGTCE FROM SUBORD WHERE ORDPG = %1 AND PKEMP = %2")
                .arg(ordpg)
                .arg(pkemp));
    }
    // Commitment 3001 of the extra-budget sheet 40: 10.00 paid by order 950 (sequence 60) on 5 March and
    // annulled on 25 March (sequence 61), both by cheques of the text CH90.
    void AnulacaoExtra() {
    Ordem(950, 60);
    Cheque(90, "10");
    Cheque(91, "-10");
    Empenho(3001, {{"FICHA", 40}});
    Parcela(1, 3001, 1, "10");
    Parcela(2, 3001, 2, "-10", {{"NUMSUBA", 1}});
    Subord(950, 3001, 1);
    Rateio(1, 950, 60, 3001, 1, QDate(2024, 3, 5), "10", 90, "CH90");
    Rateio(2, 950, 61, 3001, 2, QDate(2024, 3, 25), "-10", 91, "CH90");
    }
    static QStringList Tipos(const QStringList &linhas) {
        QStringList t;
        for (const QString &l : linhas)
            t << l.left(2);
        return t;
    }
    // The same database under the 2025 generator.
    std::unique_ptr<TDmArqs_2025> Novo2025() {
        return Gerador2025(conn.get(), &progresso, QDate(2025, 3, 15));
    }
};

TEST_F(Pagamentos2024Test, ACarriedOverOrderOfARenamedUnitKeepsItsDocumentsUnderTheUnitOfItsYear) {
    // unit 09009 is gone; the renaming table would give it the unit 01001 of court code 1
    Exec("INSERT INTO TABUNIDADE_ANT (DB, CODLO_ATUAL, CODLO_ANT) VALUES (1, '09009', '01001')");
    Empenho(123, {{"FICHA", 30},
                  {"DATAE", QDate(2023, 5, 2)},
                  {"CODLO_ANT", "09009"},
                  {"CFPRO_ANT", "04.122.0001.2001"},
                  {"CATEC_ANT", "3.3.90.30.01"}});
    Ordem(901, 46);
    Rateio(1, 901, 46, 123, 1, QDate(2024, 3, 10), "600", 77, "77");
    Cheque(77, "600");
    auto g = Novo2024();
    ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
    const QStringList l = Linhas("OPS0324.txt");
    ASSERT_EQ(Tipos(l), QStringList({"10", "12", "13", "99"}));
    const QString ini =
        Reg({"0001", "01", "00", "04", "122", "2001", "33903001", Zeros(21), "000123", "000046"});
    EXPECT_EQ(l[0].left(2 + ini.size() + 1), Reg({"10", ini, "3"}));
    EXPECT_EQ(l[1].left(2 + ini.size()), Reg({"12", ini}));
    // source 1 + 869: the group, "00" and the binding group
    EXPECT_EQ(l[2].left(2 + ini.size() + 39 + 6),
              Reg({"13", ini, "01", "001", "1234", Zeros(7) + "56789", "0", "01", N(77, 15), "100500"}));
    for (int i = 0; i + 1 < l.size(); ++i)
        EXPECT_EQ(l[i].size(), 443) << i;
    QStringList codigos;
    for (const QString &e : Log(*g))
        codigos << e.section(u'|', 0, 0);
    EXPECT_EQ(codigos, QStringList({"M.OPS.0001"}));

    // 2025 finds the unit through the renaming table, for the order and for its documents alike.
    auto g2025 = Novo2025();
    ASSERT_TRUE(GeraMensal(*g2025, {"OPS"}));
    const QStringList l2025 = Linhas("OPS0325.txt");
    ASSERT_EQ(Tipos(l2025), QStringList({"10", "12", "13", "99"}));
    const QString ini2025 =
        Reg({"0001", "01", "01", "04", "122", "2001", "33903001", Zeros(21), "000123", "000046"});
    EXPECT_EQ(l2025[0].left(2 + ini2025.size() + 1), Reg({"10", ini2025, "3"}));
    EXPECT_EQ(l2025[1].left(2 + ini2025.size()), Reg({"12", ini2025}));
    EXPECT_EQ(l2025[2].left(2 + ini2025.size()), Reg({"13", ini2025}));
}

// The detail filters of an order always hold its unit, an empty one too: a carried-over commitment
// without former unit gives its order no unit, and the withholding from its payment, whose unit is its
// remains sheet's (01001, of court code 1), is not among the order's details, while its document, without
// unit as the order, is. 2025 leaves an empty unit out of the filters: the withholding is written.
TEST_F(Pagamentos2024Test, ACarriedOverOrderWithoutUnitTakesOnlyTheDetailsWithoutUnit) {
    Exec("UPDATE DESDIS SET CODLO = '01001' WHERE FICHA = 30");
    Exec("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (1, 50, 50, 1, 'S', 700)");
    Empenho(123, {{"FICHA", 30},
                  {"DATAE", QDate(2023, 5, 2)},
                  {"CFPRO_ANT", "04.122.0001.2001"},
                  {"CATEC_ANT", "3.3.90.30.01"}});
    Ordem(901, 46);
    Parcela(1, 123, 1, "600");
    Subord(901, 123, 1);
    Rateio(1, 901, 46, 123, 1, QDate(2024, 3, 10), "600", 77, "77");
    Cheque(77, "600");
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC, PKEMP, NUMSUB) VALUES (1, 81, 50, '2024-03-10', "
         "7, 123, 1)");
    auto g = Novo2024();
    ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
    EXPECT_EQ(Tipos(Linhas("OPS0324.txt")), QStringList({"10", "12", "13", "99"}));
    auto g2025 = Novo2025();
    ASSERT_TRUE(GeraMensal(*g2025, {"OPS"}));
    EXPECT_EQ(Tipos(Linhas("OPS0325.txt")), QStringList({"10", "12", "13", "14", "99"}));
}

// Which payment lines OPS of 2024 writes a record "10" for: those of the run's entities dated in the
// month (of any year), on a budget line flagged 'N' in any letter case (kind 2), a line of the
// carried-over ledger (kind 3) or a line flagged 'S' in any letter case off that ledger (kind 9), each
// order's lines of one day summing above zero. A line flagged neither way is of no kind.
TEST_F(Pagamentos2024Test, OpsWritesTheMonthsPaymentsOfTheRunsEntitiesOnLinesOfEachKind) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA MUNICIPAL', 2, 2)");
    // sheet 21: a budget line flagged in small letters; 41: an extra-budget one flagged so; 42: a line of
    // the extra-budget account without flag; 22: a budget line of entity 2
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV) VALUES (1, 21, 21, 1, 'n', '01001', '0001', '04', '122', '2001')");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO) "
         "VALUES (1, 41, 41, 1, 's', 700, '211100')");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO) "
         "VALUES (1, 42, 42, 1, NULL, 700, '211100')");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV) VALUES (1, 22, 22, 2, 'N', '01001', '0001', '04', '122', '2001')");
    const struct {
        int ficha;
        QDate data;
        int empresa;
        const char *tipo; // kind of the record "10", none when null
    } casos[] = {
        {20, QDate(2024, 3, 10), 1, "2"},
        {21, QDate(2024, 3, 10), 1, "2"},
        {30, QDate(2024, 3, 10), 1, "3"},
        {40, QDate(2024, 3, 10), 1, "9"},
        {41, QDate(2024, 3, 10), 1, "9"},
        {42, QDate(2024, 3, 10), 1, nullptr},
        {22, QDate(2024, 3, 10), 2, nullptr},   // another entity's payment
        {20, QDate(2024, 4, 1), 1, nullptr},    // of the next month
        {20, QDate(2024, 3, 31), 1, "2"},       // of the month's last day
        {20, QDate(2023, 3, 10), 1, "2"},       // of March of another year
    };
    QStringList esperados;
    int i = 0;
    for (const auto &c : casos) {
        ++i;
        const int pkemp = 500 + i, ordpg = 900 + i;
        Empenho(pkemp, {{"FICHA", c.ficha}, {"CODLO_ANT", "01001"}, {"CFPRO_ANT", "04.122.0001.2001"},
                        {"CATEC_ANT", "3.3.90.30.01"}});
        Ordem(ordpg, i);
        Cheque(i, "100");
        Rateio(i, ordpg, i, pkemp, 1, c.data, "100", i, QStringLiteral("CH%1").arg(i));
        Exec(QStringLiteral("UPDATE RATEIO_PAGAMENTO SET EMPRESA = %1 WHERE PK_RATEIO_PAGAMENTO = %2")
                 .arg(c.empresa)
                 .arg(i));
        if (c.tipo)
            esperados << N(i, 6) + u'/' + QLatin1String(c.tipo);
    }
    // an order whose two lines of one day on one commitment cancel out
    Empenho(600);
    Ordem(960, 60);
    Cheque(60, "100");
    Rateio(60, 960, 60, 600, 1, QDate(2024, 3, 12), "100", 60, "CH60");
    Rateio(61, 960, 60, 600, 1, QDate(2024, 3, 12), "-100", 60, "CH60");
    auto g = Novo2024();
    ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
    EXPECT_EQ(PartesDosRegistros("OPS0324.txt", "10", {{2 + 52, 6}, {2 + 58, 1}}), esperados);
}

TEST_F(Pagamentos2024Test, EveryDocumentSourceGetsItsOwnCodeAMissingGroupReadAsZero) {
    // detail 2 of the account: no source group, code 500, binding group 02; detail 3: group 7, code 869
    Exec("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, CONTA, CONTAD, BANCO_TCE, AGENCIA_TCE, CONTA_TCE, "
         "DVCONTA_TCE, TIPOCONTA_TCE, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, 2, '0001', 2, '001', '1234', "
         "'56790', '0', '01', NULL, '500', '02')");
    Exec("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, CONTA, CONTAD, BANCO_TCE, AGENCIA_TCE, CONTA_TCE, "
         "DVCONTA_TCE, TIPOCONTA_TCE, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, 3, '0001', 3, '001', '1234', "
         "'56791', '0', '01', '7', '869', '0')");
    Empenho(123);
    Ordem(901, 46);
    Rateio(1, 901, 46, 123, 1, QDate(2024, 3, 10), "600", 77, "77");
    Rateio(2, 901, 46, 123, 1, QDate(2024, 3, 10), "300", 78, "78");
    Rateio(3, 901, 46, 123, 1, QDate(2024, 3, 10), "100", 79, "79");
    Exec("UPDATE RATEIO_PAGAMENTO SET CONTAD = 2 WHERE PK_RATEIO_PAGAMENTO = 2");
    Exec("UPDATE RATEIO_PAGAMENTO SET CONTAD = 3 WHERE PK_RATEIO_PAGAMENTO = 3");
    Cheque(77, "600");
    Cheque(78, "300");
    Cheque(79, "100");
    auto g = Novo2024();
    ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
    const QStringList l = Linhas("OPS0324.txt");
    ASSERT_EQ(Tipos(l), QStringList({"10", "12", "13", "12", "13", "12", "13", "99"}));
    // the source code of each record "13" (after the classification, account and document), by document
    QMap<QString, QString> fontePorConta;
    for (const QString &r : l)
        if (r.startsWith(u"13"))
            fontePorConta.insert(r.mid(2 + 58 + 2 + 3 + 4, 12), r.mid(2 + 58 + 39, 6));
    EXPECT_EQ(fontePorConta, (QMap<QString, QString>{{Zeros(7) + "56789", "100500"},
                                                     {Zeros(7) + "56790", "050002"},
                                                     {Zeros(7) + "56791", "007000"}}));
}

// Order 901 paid instalment 1 of commitment 123 by two documents on one account; 300.00 of it is annulled
// on 20 March by an entry whose document text is neither's.
class AnulacoesPagamento2024Test : public Pagamentos2024Test {
protected:
    void SetUp() override {
        Pagamentos2024Test::SetUp();
        Empenho(123);
        Insere(QStringLiteral("VIEWLIQ"),
               {{"DB", 1}, {"PK_VIEWLIQ", 1}, {"PKEMP", 123}, {"NUMSUB", 4}, {"DATAE", QDate(2024, 3, 8)}},
               {}, {{"VADEM", "1000"}});
        Ordem(901, 46);
        Parcela(1, 123, 1, "1000");
        Subord(901, 123, 1);
        Rateio(1, 901, 46, 123, 1, QDate(2024, 3, 10), "600", 77, "77");
        Rateio(2, 901, 46, 123, 1, QDate(2024, 3, 10), "400", 78, "78");
        Cheque(77, "600");
        Cheque(78, "400");
        Parcela(2, 123, 2, "-300", {{"NUMSUBA", 1}});
        Rateio(3, 901, 1, 123, 2, QDate(2024, 3, 20), "-300", 88, "ESTORNO");
        Cheque(88, "-300");
    }
};

TEST_F(AnulacoesPagamento2024Test, EachDocumentOfTheAnnulledInstalmentHasItsRecord) {
    auto g = Novo2024();
    ASSERT_TRUE(GeraMensal(*g, {"AOP"}));
    const QStringList l = Linhas("AOP0324.txt");
    ASSERT_EQ(Tipos(l), QStringList({"10", "11", "12", "13", "12", "13", "99"}));
    for (int i = 0; i + 1 < l.size(); ++i)
        EXPECT_EQ(l[i].size(), 391) << i;
    const QString chave = Reg({"0001", "01", "01", "04", "122", "2001", "33903001", Zeros(21), "000123",
                               "000046", "20032024", "001"});
    auto conta = [](int documento) {
        return Reg({"01", "001", "1234", Zeros(7) + "56789", "0", "01", N(documento, 15)});
    };
    // each document of the paid lines: the annulling cheque's value and the annulment's 300.00
    EXPECT_EQ(l[2], Reg({"12", chave, conta(77), "01", "0000000300,00", "10032024", "0000000300,00",
                         Brancos(239), "000003"}));
    EXPECT_EQ(l[4], Reg({"12", chave, conta(78), "01", "0000000300,00", "10032024", "0000000300,00",
                         Brancos(239), "000005"}));
    EXPECT_EQ(l[5], Reg({"13", chave, conta(78), "100500", "0000000300,00", Brancos(256), "000006"}));
    EXPECT_EQ(Ordpgtce(901, 123).toString(), "1");

    // 2025 ties the document to the paid line of the same text: none here.
    auto g2025 = Novo2025();
    ASSERT_TRUE(GeraMensal(*g2025, {"AOP"}));
    EXPECT_EQ(Tipos(Linhas("AOP0325.txt")), QStringList({"10", "11", "99"}));
}

TEST_F(Pagamentos2024Test, AnExtraBudgetAnnulmentStoresItsNumberOnlyOnCommitmentsOfItsType) {
    // commitment 3001 (extra-budget, type OR) paid by order 950 and annulled; commitment 124 (type GL) has
    // a row of the same order, text, date and value that annuls nothing of it
    AnulacaoExtra();
    Empenho(124, {{"TPEM", "GL"}});
    Subord(950, 124, 1);
    Rateio(3, 950, 61, 124, 5, QDate(2024, 3, 25), "-10", 91, "CH90");
    auto g = Novo2024();
    ASSERT_TRUE(GeraMensal(*g, {"AOP"}));
    const QStringList l = Linhas("AOP0324.txt");
    ASSERT_EQ(Tipos(l), QStringList({"10", "12", "13", "99"}));
    // one annulment of 10.00 of the 10.00 the order paid from extra-budget allocations
    EXPECT_EQ(l[0].mid(2 + 46 + 23 + 1 + 8 + 8, 26), "0000000010,000000000010,00");
    EXPECT_EQ(Ordpgtce(950, 3001).toString(), "1");
    EXPECT_TRUE(Ordpgtce(950, 124).isNull());

    auto g2025 = Novo2025();
    ASSERT_TRUE(GeraMensal(*g2025, {"AOP"}));
    EXPECT_EQ(Ordpgtce(950, 124).toString(), "1");
}

TEST_F(Pagamentos2024Test, AnExtraBudgetAnnulmentStoresItsNumberOnlyOnCommitmentsOfItsOwnEntitysLines) {
    // commitment 3001 (extra-budget, type OR) paid by order 950 and annulled by the city hall (entity 1);
    // commitment 125, of the same type, has a line of the same order, text, date and value booked by the
    // council (entity 2, outside the run): that line is not the city hall's, nor its installment annulled
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA MUNICIPAL', 2, 2)");
    AnulacaoExtra();
    Empenho(125, {{"FICHA", 40}});
    Subord(950, 125, 1);
    Insere(QStringLiteral("RATEIO_PAGAMENTO"),
           {{"DB", 1},
            {"PK_RATEIO_PAGAMENTO", 3},
            {"ORDPG", 950},
            {"ORDPGSEQ", 61},
            {"EMPRESA", 2},
            {"PKEMP", 125},
            {"NUMSUB", 5},
            {"NEMPG", 125},
            {"DTLAN", QDate(2024, 3, 25)},
            {"CONTA", "0001"},
            {"CONTAD", 1},
            {"CHEQORDR", 91},
            {"CHEQN", "CH90"},
            {"TIPODOCFINAN", 1}},
           {}, {{"VALOR", "-10"}});
    for (bool de2025 : {false, true}) {
        SCOPED_TRACE(de2025 ? "2025" : "2024");
        Exec("UPDATE SUBORD SET ORDPGTCE = NULL");
        std::unique_ptr<TDmArqs_2025> g;
        if (de2025)
            g = Novo2025();
        else
            g = Novo2024();
        ASSERT_TRUE(GeraMensal(*g, {"AOP"}));
        EXPECT_EQ(Ordpgtce(950, 3001).toString(), "1");
        EXPECT_TRUE(Ordpgtce(950, 125).isNull()) << Ordpgtce(950, 125).toString().toStdString();
    }
}

TEST_F(Pagamentos2024Test, TwoExtraBudgetAnnulmentsOfCommitmentsOfTwoTypesAreOneAnnulmentOfTheirSum) {
    // order 950 paid 10.00 of each of the extra-budget commitments 3001 (OR) and 3002 (GL); both lines
    // are annulled on 25 March by entries of the same text, date and value
    Ordem(950, 60);
    Cheque(90, "20");
    Cheque(91, "-20");
    Empenho(3001, {{"FICHA", 40}});
    Empenho(3002, {{"FICHA", 40}, {"TPEM", "GL"}});
    int pk = 1;
    for (int pkemp : {3001, 3002}) {
        Parcela(pk, pkemp, 1, "10");
        Parcela(pk + 1, pkemp, 2, "-10", {{"NUMSUBA", 1}});
        Subord(950, pkemp, 1);
        Rateio(pk, 950, 60, pkemp, 1, QDate(2024, 3, 5), "10", 90, "CH90");
        Rateio(pk + 1, 950, 61, pkemp, 2, QDate(2024, 3, 25), "-10", 91, "CH90");
        pk += 2;
    }
    auto g = Novo2024();
    ASSERT_TRUE(GeraMensal(*g, {"AOP"}));
    const QStringList l = Linhas("AOP0324.txt");
    ASSERT_EQ(Tipos(l).count("10"), 1) << l.join(u'\n').toStdString();
    // the order paid 20.00 from extra-budget allocations; 20.00 of it is annulled
    EXPECT_EQ(l[0].mid(2 + 46 + 23 + 1 + 8 + 8, 26), "0000000020,000000000020,00");
    EXPECT_EQ(Ordpgtce(950, 3001).toString(), "1");
    EXPECT_EQ(Ordpgtce(950, 3002).toString(), "1");
}

TEST_F(Pagamentos2024Test, AnExtraBudgetAnnulmentIsOneAnnulmentUnderItsOwnEntitysAccountWhenAnotherHasItsCode) {
    // the council (entity 2) keeps an extra-budget account of the same code 700 in a unit of its own:
    // the city hall's annulment of 10.00 is still one annulment of 10.00 under the city hall's unit
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA MUNICIPAL', 2, 2)");
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (7, 1, '02', '001', '01', '02001', 'PLENARIO', 7)");
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO, SUBTIPO_TCE) "
         "VALUES (1, 701, 2, 700, '02001', 'INSS RETIDO', 1)");
    AnulacaoExtra();
    auto g = Novo2024();
    ASSERT_TRUE(GeraMensal(*g, {"AOP"}));
    const QStringList l = Linhas("AOP0324.txt");
    ASSERT_EQ(Tipos(l), QStringList({"10", "12", "13", "99"})) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[0].mid(6, 4), "0101"); // organ 1, unit 1 of the city hall's account
    EXPECT_EQ(l[0].mid(2 + 46 + 23 + 1 + 8 + 8, 26), "0000000010,000000000010,00");
}

// A payment of March annulled on 2 April: March's OPS writes the order's whole 1000.00 and March's AOP
// nothing; April's OPS nothing and April's AOP the annulment of its own date, with the payment's date and
// what the annulled order paid of the commitment beside the 300.00 annulled.
TEST_F(Pagamentos2024Test, APaymentAnnulledInTheNextMonthIsPaidInItsMonthAndAnnulledInTheNext) {
    Empenho(123);
    Insere(QStringLiteral("VIEWLIQ"),
           {{"DB", 1}, {"PK_VIEWLIQ", 1}, {"PKEMP", 123}, {"NUMSUB", 4}, {"DATAE", QDate(2024, 3, 8)}}, {},
           {{"VADEM", "1000"}});
    Ordem(901, 46);
    Parcela(1, 123, 1, "1000");
    Subord(901, 123, 1);
    Rateio(1, 901, 46, 123, 1, QDate(2024, 3, 31), "1000", 77, "77");
    Cheque(77, "1000");
    Parcela(2, 123, 2, "-300", {{"NUMSUBA", 1}});
    Rateio(2, 901, 1, 123, 2, QDate(2024, 4, 2), "-300", 88, "77");
    Cheque(88, "-300");
    const QString dotacao = Reg({"0001", "01", "01", "04", "122", "2001", "33903001", Zeros(21), "000123"});
    auto g = Novo2024();
    ASSERT_TRUE(GeraMensal(*g, {"OPS", "AOP"}));
    const QStringList ops = Linhas("OPS0324.txt");
    ASSERT_EQ(Tipos(ops), QStringList({"10", "11", "12", "13", "99"}));
    const QString pagamento = Reg({"10", dotacao, "000046", "2", "02032024", "31032024", "0000001000,00"});
    EXPECT_EQ(ops[0].left(pagamento.size()), pagamento);
    EXPECT_EQ(Linhas("AOP0324.txt"), QStringList({Trailer(383, 1)}));

    auto abril = Novo2024();
    ASSERT_TRUE(GeraMensal(*abril, {"OPS", "AOP"}, QStringLiteral("04 - ABRIL")));
    EXPECT_EQ(Linhas("OPS0424.txt"), QStringList({Trailer(435, 1)}));
    const QStringList aop = Linhas("AOP0424.txt");
    ASSERT_EQ(Tipos(aop), QStringList({"10", "11", "12", "13", "99"}));
    const QString anulacao = Reg({"10", dotacao, "000046", "02042024", "001", "2", "02032024", "10032024",
                                  "0000001000,00", "0000000300,00"});
    EXPECT_EQ(aop[0].left(anulacao.size()), anulacao);
}

// The person responsible for payments is flagged by RESP_PAG 'S' in any letter case: one flagged "s"
// whose mandate covers March signs the order (CPF and name of record "10").
TEST_F(Pagamentos2024Test, OpsTakesThePersonResponsibleForPaymentsFlaggedInAnyLetterCase) {
    Responsavel(1, QStringLiteral("1 - Ordenador"), "2024-01-01", "2024-12-31", {{"RESP_PAG", "s"}});
    Empenho(123);
    Ordem(901, 46);
    Rateio(1, 901, 46, 123, 1, QDate(2024, 3, 10), "600", 77, "77");
    Cheque(77, "600");
    auto g = Novo2024();
    ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
    EXPECT_EQ(Linhas("OPS0324.txt").value(0).mid(355, 11 + 50), "00000000001" + S("PESSOA 1", 50));
}

// A payment line without document text (CHEQN null) is neither a payment by discount nor any other: its
// bank document and the document's source are not reported, where a line of text "77" reports both.
TEST_F(Pagamentos2024Test, OpsReportsNoDocumentOfAPaymentLineWithoutDocumentText) {
    Empenho(123);
    Ordem(901, 46);
    Rateio(1, 901, 46, 123, 1, QDate(2024, 3, 10), "600", 77, "77");
    Cheque(77, "600");
    const struct {
        const char *texto; // null: no text
        QStringList tipos;
    } casos[] = {{"77", {"10", "12", "13", "99"}}, {nullptr, {"10", "99"}}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto ? c.texto : "null");
        Exec(c.texto ? QStringLiteral("UPDATE RATEIO_PAGAMENTO SET CHEQN = '%1'").arg(QLatin1String(c.texto))
                     : QStringLiteral("UPDATE RATEIO_PAGAMENTO SET CHEQN = NULL"));
        auto g = Novo2024();
        ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
        EXPECT_EQ(Tipos(Linhas("OPS0324.txt")), c.tipos);
    }
}

} // namespace
