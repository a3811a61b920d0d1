// The monthly payment files OPS (payment orders) and AOP (their annulments) on small fixtures: records
// byte for byte, the detail records of each order, the table-definition check, and AOP's write-back of
// the annulment numbers into SUBORD in one transaction.
#include "generation/writers/MensalFixture.h"
#include "generation/writers/MensalComum.h"

#include <QRegularExpression>

namespace {

class MensalPagamentosTest : public MensalTestBase {
protected:
    void SetUp() override {
        MensalTestBase::SetUp();
        Exec("INSERT INTO VERSAO (DB, NROSCRIPT) VALUES (1, 19000)");
        // sheet 20: a budget allocation; sheet 40: the payment side of extra-budget account 700; sheet 50:
        // its receipt side
        Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
             "PROJATIV) VALUES (1, 20, 20, 1, 'N', '01001', '0001', '04', '122', '2001')");
        Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO) "
             "VALUES (1, 40, 40, 1, 'S', 700, '211100')");
        Exec("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (1, 50, 50, 1, "
             "'S', "
             "700)");
        Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO, SUBTIPO_TCE) "
             "VALUES (1, 700, 1, 700, '01001', 'INSS RETIDO', 1)");
        Exec(
            "INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 1, 1, 'FORNECEDOR A', "
            "'12.345.678/0001-90', '02')");
        Responsavel(1, "2 - Tesoureiro", "2025-11-15", "2026-03-31", {{"RESP_PAG", "S"}});
        // account 0001 of source 1/869 with binding group 500; account 0002 without a source group
        Conta("0001", "56789", "'1'", "869");
        Conta("0002", "4321", "NULL", "10");
        Exec("INSERT INTO TIPO_DOC_FINANCEIRO (DB, CODIGO, DESCR) VALUES (1, 1, 'CHEQUE')");
        Exec("INSERT INTO TIPO_DOC_FINANCEIRO (DB, CODIGO, DESCR) VALUES (1, 2, 'TED')");
    }
    void Conta(const QString &conta, const QString &numero, const QString &grupo, const QString &codigo) {
        Exec(QStringLiteral(
                 "INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, CODLOCC) VALUES (1, %1, '%2', 1, "
                 "'01001'); ")
                 .arg(conta.toInt())
                 .arg(conta));
        Exec(QStringLiteral(
                 "INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, CONTA, CONTAD, BANCO_TCE, "
                 "AGENCIA_TCE, CONTA_TCE, DVCONTA_TCE, TIPOCONTA_TCE, FONGRUPO, FONCODIGO, VINGRUPO) "
                 "VALUES (1, %1, '%2', 1, '001', '1234', '%3', '0', '01', %4, '%5', '500')")
                 .arg(conta.toInt())
                 .arg(conta, numero, grupo, codigo));
    }
    // Commitment `pkemp` (number = key) dated 2 March of sheet 20 (nature 3.3.90.30.01) unless told.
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
                {"GRUPO", "3"},
                {"MODALIDADE", "90"},
                {"ELEMENTO", "30"},
                {"DESDOBRO", "01"},
                {"CODIF", 1}},
               extra, {{"VADEM", "10000"}});
    }
    // Sheet 30: an allocation of the carried-over ledger (321110000) without unit.
    void FichaDeRestos() {
        Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, BALCO) VALUES (1, 30, 30, 1, 'R', "
             "'321110000')");
    }
    // Commitment `pkemp` of 1 June 2025 carried over on sheet 30, of the former unit `unidade`, program
    // 10.301.0005.2010 and nature `natureza`.
    void EmpenhoDeRestos(int pkemp, const QString &unidade,
                         const QString &natureza = QStringLiteral("3.3.90.39.00")) {
        Empenho(pkemp, {{"FICHA", 30},
                        {"DATAE", QDate(2025, 6, 1)},
                        {"CODLO_ANT", unidade},
                        {"CFPRO_ANT", "10.301.0005.2010"},
                        {"CATEC_ANT", natureza}});
    }
    // Commitment `pkemp` (number = key) dated 5 March of the extra-budget sheet `ficha`.
    void EmpenhoExtra(int pkemp, int ficha) {
        Insere(QStringLiteral("DESPES"), {{"DB", 1},
                                          {"PK_DESPES", pkemp},
                                          {"PKEMP", pkemp},
                                          {"FICHA", ficha},
                                          {"NEMPG", pkemp},
                                          {"DATAE", QDate(2026, 3, 5)},
                                          {"TPEM", "OR"},
                                          {"CODIF", 1}});
    }
    void Ordem(int ordpg, int seq, const QString &produ, const QDate &pago = QDate(2026, 3, 10)) {
        Insere(QStringLiteral("ORDPAG"), {{"DB", 1},
                                          {"PK_ORDPAG", ordpg},
                                          {"ORDPG", ordpg},
                                          {"ORDPGSEQ", seq},
                                          {"EMPRESA", 1},
                                          {"CODIF", 1},
                                          {"DTPAG", pago},
                                          {"PRODU", produ}});
    }
    // An apportionment row of order `ordpg` (its row sequence `seq`) on account `conta`, document `cheque`.
    void Rateio(int pk, int ordpg, int seq, int pkemp, int numsub, const QDate &data, const QString &valor,
                const QString &conta, int cheque, const QVariantMap &extra = {}) {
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
                {"CONTA", conta},
                {"CONTAD", 1},
                {"CHEQORDR", cheque},
                {"CHEQN", QString::number(cheque)},
                {"TIPODOCFINAN", 1}},
               extra, {{"VALOR", valor}});
    }
    void Cheque(int numero, const QString &valor) {
        Exec(QStringLiteral("INSERT INTO CHEQORD (DB, CHEQORD, VALOR) VALUES (1, %1, %2)")
                 .arg(numero)
                 .arg(valor));
    }
    void Parcela(int pk, int pkemp, int numsub, int numliq, const QString &valor,
                 const QVariantMap &extra = {}, const QString &desconto = QStringLiteral("0")) {
        Insere(QStringLiteral("DESSUB"),
               {{"DB", 1}, {"PK_DESSUB", pk}, {"PKEMP", pkemp}, {"NUMSUB", numsub}, {"NUMLIQ", numliq}},
               extra, {{"VADEM", valor}, {"DESCO", desconto}});
    }
    void Subord(int ordpg, int pkemp, int numsub) {
        Exec(QStringLiteral("INSERT INTO SUBORD (DB, ORDPG, PKEMP, NUMSUB) VALUES (1, %1, %2, %3)")
                 .arg(ordpg)
                 .arg(pkemp)
                 .arg(numsub));
    }
    // The settlement of installment `numliq` of commitment `pkemp`, as the settlements' view gives it.
    void Liquidacao(int pkemp, const QDate &data = QDate(2026, 3, 8),
                    const QString &valor = QStringLiteral("1000"), int numliq = 4, int pk = 1) {
        Insere(QStringLiteral("VIEWLIQ"),
               {{"DB", 1}, {"PK_VIEWLIQ", pk}, {"PKEMP", pkemp}, {"NUMSUB", numliq}, {"DATAE", data}}, {},
               {{"VADEM", valor}});
    }
    // Installment `numsub` (key `pk`) of commitment `pkemp`, paid in full by order `ordpg` (row `seq`)
    // from account 0001 with document `cheque`.
    void Pagamento(int pk, int pkemp, int numsub, int ordpg, int seq, const QString &valor, int cheque,
                   const QDate &data = QDate(2026, 3, 10)) {
        Parcela(pk, pkemp, numsub, 4, valor);
        Subord(ordpg, pkemp, numsub);
        Rateio(pk, ordpg, seq, pkemp, numsub, data, valor, "0001", cheque);
        Cheque(cheque, valor);
    }
    // Installment `numsub` (key `pk`) of commitment `pkemp` annuls `valor` (negative) of its installment 1,
    // paid by the document `anulado`: order `ordpg` (row `seq`) reverses it with document `cheque`.
    void Anulacao(int pk, int pkemp, int numsub, int ordpg, int seq, const QString &valor, int cheque,
                  int anulado, const QDate &data) {
        Parcela(pk, pkemp, numsub, 4, valor, {{"NUMSUBA", 1}});
        Rateio(pk, ordpg, seq, pkemp, numsub, data, valor, "0001", cheque,
               {{"CHEQN", QString::number(anulado)}});
        Cheque(cheque, valor);
    }
    // A payment of installment 1 of commitment `pkemp` (200) made in full by discount through order 902,
    // then annulled on 20 March by installment 2 (-200), by discount too; `anulacao` adds to the
    // annulling apportionment's columns.
    void PagamentoPorDescontoAnulado(int pkemp, const QVariantMap &anulacao) {
        Parcela(1, pkemp, 1, 1, "200", {}, "200");
        Ordem(902, 47, QStringLiteral("DESCONTO"));
        Subord(902, pkemp, 1);
        Rateio(1, 902, 47, pkemp, 1, QDate(2026, 3, 11), "200", "0001", 81, {{"CHEQN", "DESCONTO"}});
        Cheque(81, "200");
        QVariantMap extra = anulacao;
        extra.insert(QStringLiteral("CHEQN"), QStringLiteral("DESCONTO"));
        Parcela(2, pkemp, 2, 1, "-200", {{"NUMSUBA", 1}}, "-200");
        Rateio(2, 902, 1, pkemp, 2, QDate(2026, 3, 20), "-200", "0001", 82, extra);
        Cheque(82, "-200");
    }
    QStringList Ordpgtce(const QString &onde = QStringLiteral("1 = 1")) {
        QStringList out;
        conn->ForEachRow(
            QStringLiteral("SELECT ORDPG, PKEMP, NUMSUB, ORDPGTCE FROM SUBORD WHERE %1 ORDER BY "
                           "ORDPG, PKEMP, NUMSUB")
                .arg(onde),
            {}, [](const QList<TDbColumn> &) {},
            [&](QVector<QVariant> &r) {
                out << QStringLiteral("%1/%2/%3=%4")
                           .arg(r[0].toString(), r[1].toString(), r[2].toString(),
                                r[3].isNull() ? QStringLiteral("null") : r[3].toString());
            });
        return out;
    }
    QString Contexto(const char *nome) {
        return conn
            ->ExecSQLScalar(QStringLiteral("SELECT RDB$GET_CONTEXT('USER_SESSION', '%1') FROM RDB$DATABASE")
                                .arg(QLatin1String(nome)))
            .toString();
    }
    static QStringList Tipos(const QStringList &linhas) {
        QStringList t;
        for (const QString &l : linhas)
            t << l.left(2);
        return t;
    }
    // Fields 2 to 9 of a commitment of sheet 20 (unit 01001, body and unit 1).
    static QString Dotacao(const QString &elemento = QStringLiteral("33903001")) {
        return Reg({"0001", "01", "01", "04", "122", "2001", elemento, Zeros(21)});
    }
    // Bank account fields of records "12" and "13": unit 1, bank 001, agency 1234, account, digit 0, type 01.
    static QString Conta(const QString &numero, int documento) {
        return Reg({"01", "001", "1234", numero.rightJustified(12, u'0'), "0", "01", N(documento, 15)});
    }
};

TEST_F(MensalPagamentosTest, AnExtraBudgetOrderHasZerosForItsCommitmentAndOnlyItsBankRecords) {
    EmpenhoExtra(300, 40);
    Ordem(900, 45, QStringLiteral("RETENÇÃO DO INSS DE FEVEREIRO"));
    Rateio(1, 900, 45, 300, 1, QDate(2026, 3, 10), "150", "0001", 77, {{"TIPODOCFINAN", 2}});
    Cheque(77, "150");
    // the extra-budget account of unit 01001 (court unit 1), then without unit: the order's unit is 0 and
    // its documents and their sources are still found under it
    const struct {
        const char *codlo, *unidade;
    } casos[] = {{"'01001'", "01"}, {"NULL", "00"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.codlo);
        Exec(QStringLiteral("UPDATE EXTRA SET CODLO_EX = %1 WHERE EXTRA = 700").arg(QLatin1String(c.codlo)));
        auto g = NovoMensal();
        ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
        const QString zeros =
            Reg({"0000", "01", QLatin1String(c.unidade), "00", "000", "0000", "00000000", Zeros(21)});
        // the mandate from November reaches into March; the bank account's unit is 1; the source group 1,
        // code 869 and binding group 500 give 100500
        EXPECT_EQ(Saida("OPS0326.txt"),
                  Arquivo({
                      Reg({"10", zeros, "000000", "000045", "9", "00000000", "10032026", "0000000150,00",
                           S("FORNECEDOR A", 50), "1", "12345678000190",
                           S("RETENCAO DO INSS DE FEVEREIRO", 200), "00000000001", S("PESSOA 1", 50), "000045",
                           Zeros(15), "000001"}),
                      Reg({"12", zeros, "000000", "000045", Conta("56789", 77), "03", "0000000150,00",
                           "10032026", "0000000150,00", Brancos(302), "000002"}),
                      Reg({"13", zeros, "000000", "000045", Conta("56789", 77), "100500", "0000000150,00",
                           Brancos(319), "000003"}),
                      Trailer(435, 4),
                  }));
        EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
    }
}

// An extra-budget order gives no retention record, though a receipt was withheld from the installment it
// pays: its records are "10", "12" and "13" alone, even where the retention reads exactly as the order
// (its commitment's former classification all zeros and number 0, the unit of the order's account).
TEST_F(MensalPagamentosTest, AnExtraBudgetOrderHasNoRetentionRecords) {
    EmpenhoExtra(300, 40);
    Exec("UPDATE DESPES SET NEMPG = 0, CFPRO_ANT = '00.000.0000.0000', CATEC_ANT2 = '00000000', "
         "CODLO_ANT = '01001' WHERE PKEMP = 300");
    Subord(900, 300, 1);
    Ordem(900, 45, QStringLiteral("RETENCAO DO INSS DE FEVEREIRO"));
    Rateio(1, 900, 45, 300, 1, QDate(2026, 3, 10), "150", "0001", 77);
    Cheque(77, "150");
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC, PKEMP, NUMSUB) VALUES (1, 81, 50, '2026-03-10', "
         "20, 300, 1)");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
    EXPECT_EQ(Tipos(Linhas("OPS0326.txt")), QStringList({"10", "12", "13", "99"}));
}

// A settlement paid by an order is reported by its court number (NUMSUB_TCE) where it has one: 15 here,
// not its own number 4.
TEST_F(MensalPagamentosTest, ASettlementIsReportedByItsCourtNumber) {
    Empenho(123);
    Insere(QStringLiteral("VIEWLIQ"),
           {{"DB", 1},
            {"PK_VIEWLIQ", 1},
            {"PKEMP", 123},
            {"NUMSUB", 4},
            {"NUMSUB_TCE", "15"},
            {"DATAE", QDate(2026, 3, 8)}},
           {}, {{"VADEM", "1000"}});
    Parcela(1, 123, 1, 4, "1000");
    Subord(901, 123, 1);
    Ordem(901, 46, QStringLiteral("PAGAMENTO DE MATERIAL"));
    Rateio(1, 901, 46, 123, 1, QDate(2026, 3, 10), "600", "0001", 77);
    Cheque(77, "600");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
    const QStringList liq = Linhas("OPS0326.txt").filter(QRegularExpression(QStringLiteral("^11")));
    ASSERT_EQ(liq.size(), 1);
    EXPECT_EQ(liq[0], Reg({"11", Dotacao(), "000123", "000046", "000015", "08032026", "0000001000,00",
                           "0000000600,00", Brancos(337), "000002"}));
}

// An extra-budget payment is reported with its sheet's extra-budget account alone: a sheet whose account
// is not registered gives no order.
TEST_F(MensalPagamentosTest, AnExtraBudgetPaymentWithoutARegisteredAccountIsNoOrder) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO) "
         "VALUES (1, 41, 41, 1, 'S', 799, '211100')");
    EmpenhoExtra(301, 41);
    Ordem(907, 47, QStringLiteral("RETENÇÃO"));
    Rateio(1, 907, 47, 301, 1, QDate(2026, 3, 10), "150", "0001", 77);
    Cheque(77, "150");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
    EXPECT_EQ(Saida("OPS0326.txt"), Arquivo({Trailer(435, 1)}));
}

// A payment line without document text keeps the discount test on its text: its bank documents and their
// sources are left out, the order itself still reported.
TEST_F(MensalPagamentosTest, APaymentLineWithoutDocumentTextHasNoBankRecords) {
    EmpenhoExtra(300, 40);
    Ordem(900, 45, QStringLiteral("RETENÇÃO DO INSS DE FEVEREIRO"));
    Rateio(1, 900, 45, 300, 1, QDate(2026, 3, 10), "150", "0001", 77,
           {{"TIPODOCFINAN", 2}, {"CHEQN", QVariant(QMetaType(QMetaType::QString))}});
    Cheque(77, "150");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
    EXPECT_EQ(Tipos(Linhas("OPS0326.txt")), QStringList({"10", "99"}));
}

// An allocation is extra-budgetary by its flag in any letter case: an order of a sheet flagged 's' is an
// extra-budget order (kind 9) with its bank records.
TEST_F(MensalPagamentosTest, AnOrderOfASheetFlaggedInSmallLettersIsAnExtraBudgetOrder) {
    Exec("UPDATE DESDIS SET EXTRA = 's' WHERE FICHA = 40");
    EmpenhoExtra(300, 40);
    Ordem(900, 45, QStringLiteral("RETENÇÃO DO INSS DE FEVEREIRO"));
    Rateio(1, 900, 45, 300, 1, QDate(2026, 3, 10), "150", "0001", 77, {{"TIPODOCFINAN", 2}});
    Cheque(77, "150");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
    const QStringList l = Linhas("OPS0326.txt");
    EXPECT_EQ(Tipos(l), QStringList({"10", "12", "13", "99"}));
    EXPECT_EQ(l.value(0).mid(2 + 46 + 6 + 6, 1), "9");
}

TEST_F(MensalPagamentosTest, ABudgetOrderWithItsSettlementDocumentsSourcesAndRetention) {
    Empenho(123);
    Liquidacao(123);
    Parcela(1, 123, 1, 4, "1000");
    Subord(901, 123, 1);
    Ordem(901, 46, QStringLiteral("PAGAMENTO DE MATERIAL"));
    // paid from two accounts; the second's source has no group
    Rateio(1, 901, 46, 123, 1, QDate(2026, 3, 10), "600", "0001", 77);
    Rateio(2, 901, 46, 123, 1, QDate(2026, 3, 10), "300", "0002", 78);
    Cheque(77, "600");
    Cheque(78, "2000");
    Exec(
        "INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC, PKEMP, NUMSUB) VALUES (1, 81, 50, '2026-03-10', "
        "100, 123, 1)");
    // an order of April and a payment by discount of an installment not settled by it in full
    Rateio(3, 901, 46, 123, 1, QDate(2026, 4, 2), "50", "0001", 79);
    Rateio(4, 901, 46, 123, 1, QDate(2026, 3, 10), "100", "0001", 80, {{"CHEQN", "DESCONTO"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
    const QString ini = Reg({Dotacao(), "000123", "000046"});
    const QStringList l = Linhas("OPS0326.txt");
    ASSERT_EQ(Tipos(l), QStringList({"10", "11", "12", "13", "12", "13", "14", "99"}));
    for (int i = 0; i + 1 < l.size(); ++i)
        EXPECT_EQ(l[i].size(), 443) << i;
    // the discount is part of what the order paid; inscription on the commitment's date
    EXPECT_EQ(l[0], Reg({"10", ini, "2", "02032026", "10032026", "0000001000,00", S("FORNECEDOR A", 50), "1",
                         "12345678000190", S("PAGAMENTO DE MATERIAL", 200), "00000000001", S("PESSOA 1", 50),
                         "999999", Zeros(15), "000001"}));
    EXPECT_EQ(l[1], Reg({"11", ini, "000004", "08032026", "0000001000,00", "0000001000,00", Brancos(337),
                         "000002"}));
    EXPECT_EQ(l[2], Reg({"12", ini, Conta("56789", 77), "01", "0000000600,00", "10032026", "0000000600,00",
                         Brancos(302), "000003"}));
    EXPECT_EQ(l[3], Reg({"13", ini, Conta("56789", 77), "100500", "0000000600,00", Brancos(319), "000004"}));
    EXPECT_EQ(l[4], Reg({"12", ini, Conta("4321", 78), "01", "0000002000,00", "10032026", "0000000300,00",
                         Brancos(302), "000005"}));
    // an empty group is read as 0, never the code of the document before
    EXPECT_EQ(l[5], Reg({"13", ini, Conta("4321", 78), "010500", "0000000300,00", Brancos(319), "000006"}));
    EXPECT_EQ(l[6], Reg({"14", ini, "01", "000081", S("INSS RETIDO", 50), "0000000100,00", Brancos(306),
                         "000007"}));
    EXPECT_EQ(l[7], Trailer(435, 8));
}

// A retention's element comes from the commitment's former classification when it has one: the first
// eight characters of it without points, one stored longer cut to them (not a truncation error), here
// the order's own element.
TEST_F(MensalPagamentosTest, ARetentionsElementFromALongFormerClassificationIsItsFirstEightCharacters) {
    Empenho(123, {{"CATEC_ANT2", "339030010002"}});
    Liquidacao(123);
    Parcela(1, 123, 1, 4, "1000");
    Subord(901, 123, 1);
    Ordem(901, 46, QStringLiteral("PAGAMENTO DE MATERIAL"));
    Rateio(1, 901, 46, 123, 1, QDate(2026, 3, 10), "600", "0001", 77);
    Cheque(77, "600");
    Exec(
        "INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC, PKEMP, NUMSUB) VALUES (1, 81, 50, '2026-03-10', "
        "100, 123, 1)");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
    const QStringList retencoes = Linhas("OPS0326.txt").filter(QRegularExpression(QStringLiteral("^14")));
    ASSERT_EQ(retencoes.size(), 1);
    // "33903001" as the order's own element: the retention goes under it
    EXPECT_EQ(retencoes[0].chopped(6), Reg({"14", Dotacao("33903001"), "000123", "000046", "01", "000081",
                                            S("INSS RETIDO", 50), "0000000100,00", Brancos(306)}));
}

// The orders come in the order of their key, then of the commitment number (as numbers), whatever
// their own numbers: order key 800 (number 9) before key 900 (number 3), and under key 900 commitment 9
// before commitment 10.
TEST_F(MensalPagamentosTest, OrdersComeByTheirKeyThenByCommitmentNumber) {
    Ordem(900, 3, QStringLiteral("ORDEM 900"));
    Ordem(800, 9, QStringLiteral("ORDEM 800"));
    const struct {
        int pk, ordpg, seq, pkemp;
    } rateios[] = {{1, 900, 3, 10}, {2, 900, 3, 9}, {3, 800, 9, 13}};
    for (const auto &r : rateios) {
        Empenho(r.pkemp);
        Rateio(r.pk, r.ordpg, r.seq, r.pkemp, 1, QDate(2026, 3, 10), "100", "0001", 70 + r.pk);
        Cheque(70 + r.pk, "100");
    }
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
    EXPECT_EQ(PartesDosRegistros("OPS0326.txt", "10", {{48, 6}, {54, 6}}),
              QStringList({"000013/000009", "000009/000003", "000010/000003"}));
}

TEST_F(MensalPagamentosTest, OrderTypesAndThePayrollSendId) {
    struct {
        int pkemp;
        const char *elemento, *tipo;
    } casos[] = {{121, "21", "8"}, {122, "11", "2"}};
    for (const auto &c : casos) {
        Empenho(c.pkemp, {{"GRUPO", "1"}, {"ELEMENTO", c.elemento}});
        Ordem(c.pkemp, c.pkemp, "ORDEM");
        Rateio(c.pkemp, c.pkemp, c.pkemp, c.pkemp, 1, QDate(2026, 3, 12), "10", "0001", c.pkemp);
    }
    // a carried-over commitment of sheet 30, whose unit has changed its code since
    FichaDeRestos();
    Exec("INSERT INTO TABUNIDADE_ANT (DB, CODLO_ATUAL, CODLO_ANT) VALUES (1, '09009', '01001')");
    EmpenhoDeRestos(124, "09009");
    Ordem(124, 124, "RESTO");
    Rateio(124, 124, 124, 124, 1, QDate(2026, 3, 12), "10", "0001", 124);
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
    QStringList registros10;
    for (const QString &l : Linhas("OPS0326.txt"))
        if (l.startsWith("10"))
            registros10 << l;
    ASSERT_EQ(registros10.size(), 3);
    EXPECT_EQ(registros10[0].mid(2, 46 + 13), Reg({Dotacao("31902101"), "000121", "000121", "8"}));
    EXPECT_EQ(registros10[1].mid(2 + 46 + 12, 1), "2");
    // the payroll element without a court id: 15 zeros and the log row
    EXPECT_EQ(registros10[1].mid(443 - 21, 15), Zeros(15));
    EXPECT_EQ(registros10[2].mid(2, 46 + 13 + 8), Reg({"0005", "01", "01", "10", "301", "2010", "33903900",
                                                       Zeros(21), "000124", "000124", "3", "01062025"}));
    const QStringList log = Log(*g);
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith("M.OPS00007|E|OPS0326.txt|2|O ID COLARE  informado não é válido"))
        << log[0].toStdString();
}

// A carried-over commitment's element is the first eight characters of its former classification
// without points: one stored with more (the column holds twelve) is cut to them, and the file is written
// instead of stopping with a truncation error.
TEST_F(MensalPagamentosTest, ACarriedOverElementLongerThanEightCharactersIsCutToItsFirstEight) {
    FichaDeRestos();
    const struct {
        const char *catec, *catec2, *elemento;
    } casos[] = {{"339039000011", nullptr, "33903900"},
                 {"3.3.9039.001", nullptr, "33903900"},
                 {"3.3.90.39.00", "3390300001", "33903000"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.catec);
        Exec("DELETE FROM DESPES");
        QVariantMap empenho{{"FICHA", 30},
                            {"DATAE", QDate(2025, 6, 1)},
                            {"CODLO_ANT", "01001"},
                            {"CFPRO_ANT", "10.301.0005.2010"},
                            {"CATEC_ANT", QLatin1String(c.catec)}};
        if (c.catec2)
            empenho.insert("CATEC_ANT2", QLatin1String(c.catec2));
        Empenho(124, empenho);
        Exec("DELETE FROM ORDPAG WHERE ORDPG = 124");
        Exec("DELETE FROM RATEIO_PAGAMENTO WHERE PKEMP = 124");
        Ordem(124, 124, "RESTO");
        Rateio(124, 124, 124, 124, 1, QDate(2026, 3, 12), "10", "0001", 124);
        auto g = NovoMensal();
        ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
        QStringList registros10;
        for (const QString &l : Linhas("OPS0326.txt"))
            if (l.startsWith("10"))
                registros10 << l;
        ASSERT_EQ(registros10.size(), 1);
        EXPECT_EQ(registros10[0].mid(2, 46), Reg({"0005", "01", "01", "10", "301", "2010",
                                                   QLatin1String(c.elemento), Zeros(21)}));
        EXPECT_TRUE(Log(*g).filter("ElementoDespesa", Qt::CaseInsensitive).isEmpty())
            << Log(*g).join("\n").toStdString();
    }
}

// A carried-over commitment's unit whose code is listed twice as a current code among the former units
// (two units merged into it) is still one unit: the order is written once with what it paid, its bank
// document and source once with their value. The commitment's own unit comes first; without one, the
// first of its former units by former code.
TEST_F(MensalPagamentosTest, ACarriedOverUnitWithTwoFormerCodesIsOneUnitAndItsPaymentCountsOnce) {
    FichaDeRestos();
    Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) VALUES "
         "(1, 71, '07', '001', '01', '07001', 'ANTIGA A', 7)");
    Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) VALUES "
         "(1, 72, '07', '002', '01', '07002', 'ANTIGA B', 8)");
    const struct { const char *codloAnt, *unidade; } casos[] = {{"01001", "01"}, {"09009", "07"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.codloAnt);
        Exec("DELETE FROM TABUNIDADE_ANT");
        Exec("DELETE FROM DESPES");
        for (const char *anterior : {"07002", "07001"})
            Exec(QStringLiteral(
                     "INSERT INTO TABUNIDADE_ANT (DB, CODLO_ATUAL, CODLO_ANT) VALUES (1, '%1', '%2')")
                     .arg(QLatin1String(c.codloAnt), QLatin1String(anterior)));
        Empenho(124, {{"FICHA", 30},
                      {"DATAE", QDate(2025, 6, 1)},
                      {"CODLO_ANT", c.codloAnt},
                      {"CFPRO_ANT", "10.301.0005.2010"},
                      {"CATEC_ANT", "3.3.90.39.00"}});
        if (qstrcmp(c.codloAnt, "01001") == 0) {
            Ordem(124, 124, "RESTO");
            Rateio(124, 124, 124, 124, 1, QDate(2026, 3, 12), "10", "0001", 124);
            Cheque(124, "10");
        }
        auto g = NovoMensal();
        ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
        const QString ini = Reg({"0005", "01", QLatin1String(c.unidade), "10", "301", "2010", "33903900",
                                 Zeros(21), "000124", "000124"});
        const QStringList l = Linhas("OPS0326.txt");
        ASSERT_EQ(Tipos(l), QStringList({"10", "12", "13", "99"}));
        // type 3, inscribed on the commitment's date, issued on the payment's, 10,00 paid
        EXPECT_EQ(l[0].mid(0, 2 + 58 + 1 + 8 + 8 + 13),
                  Reg({"10", ini, "3", "01062025", "12032026", "0000000010,00"}));
        EXPECT_EQ(l[1], Reg({"12", ini, Conta("56789", 124), "01", "0000000010,00", "12032026",
                             "0000000010,00", Brancos(302), "000002"}));
        EXPECT_EQ(l[2],
                  Reg({"13", ini, Conta("56789", 124), "100500", "0000000010,00", Brancos(319), "000003"}));
    }
}

// A carried-over commitment whose former unit code is no unit any more is reported under the unit that
// code was renamed from: its order and, under it, its settlement, document, source and the retention
// withheld from it, all with that unit.
TEST_F(MensalPagamentosTest, ARenamedCarriedOverUnitKeepsTheOrdersRetentionUnderItsFormerUnit) {
    FichaDeRestos();
    Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) VALUES "
         "(1, 71, '07', '001', '01', '07001', 'ANTIGA A', 7)");
    Exec("INSERT INTO TABUNIDADE_ANT (DB, CODLO_ATUAL, CODLO_ANT) VALUES (1, '09009', '07001')");
    EmpenhoDeRestos(124, "09009");
    Liquidacao(124, QDate(2025, 6, 8));
    Parcela(1, 124, 1, 4, "1000");
    Subord(904, 124, 1);
    Ordem(904, 48, "RESTO");
    Rateio(1, 904, 48, 124, 1, QDate(2026, 3, 12), "600", "0001", 77);
    Cheque(77, "600");
    Exec(
        "INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC, PKEMP, NUMSUB) VALUES (1, 81, 50, '2026-03-12', "
        "100, 124, 1)");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
    EXPECT_TRUE(Log(*g, true).isEmpty());
    const QString ini =
        Reg({"0005", "01", "07", "10", "301", "2010", "33903900", Zeros(21), "000124", "000048"});
    const QStringList l = Linhas("OPS0326.txt");
    ASSERT_EQ(Tipos(l), QStringList({"10", "11", "12", "13", "14", "99"}));
    EXPECT_EQ(l[0].left(2 + 58 + 1), Reg({"10", ini, "3"}));
    EXPECT_EQ(l[4], Reg({"14", ini, "01", "000081", S("INSS RETIDO", 50), "0000000100,00", Brancos(306),
                         "000005"}));
}

// A budget order of a commitment of element 21, 22 or 71 is of type 8, of any other element of type 2.
// A payment of a commitment carried over on a sheet of the carried-over ledger is written once, as a
// carried-over one (type 3), never also as a budget or an extra-budget payment: on a budget allocation and
// on a sheet flagged extra-budget alike.
TEST_F(MensalPagamentosTest, APaymentOnASheetOfTheCarriedOverLedgerIsWrittenOnceAsCarriedOver) {
    for (const char *extra : {"N", "S"}) {
        SCOPED_TRACE(extra);
        Exec("DELETE FROM DESDIS WHERE FICHA = 31");
        Exec(QStringLiteral("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, CODLO, BALCO, "
                            "PROGRAMA, FUNCAO, SUBFUNCAO, PROJATIV) VALUES (1, 31, 31, 1, '%1', 700, '01001', "
                            "'321110000', '0001', '04', '122', '2001')")
                 .arg(QLatin1String(extra)));
        Exec("DELETE FROM DESPES");
        Exec("DELETE FROM RATEIO_PAGAMENTO");
        Exec("DELETE FROM ORDPAG");
        Exec("DELETE FROM CHEQORD");
        Empenho(124, {{"FICHA", 31},
                      {"DATAE", QDate(2025, 6, 1)},
                      {"CODLO_ANT", "01001"},
                      {"CFPRO_ANT", "10.301.0005.2010"},
                      {"CATEC_ANT", "3.3.90.39.00"}});
        Ordem(902, 47, "RESTO");
        Rateio(1, 902, 47, 124, 1, QDate(2026, 3, 12), "10", "0001", 77);
        Cheque(77, "10");
        auto g = NovoMensal();
        ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
        // classification, commitment, order and type of each order record
        EXPECT_EQ(PartesDosRegistros("OPS0326.txt", "10", {{2, 17}, {48, 6 + 6 + 1}}),
                  QStringList({"00050101103012010/000124000047" "3"}));
    }
}

// A carried-over commitment's settlement is reported with its original value where it has one other than
// zero, else with its value.
TEST_F(MensalPagamentosTest, ACarriedOverSettlementIsReportedWithItsOriginalValue) {
    FichaDeRestos();
    const struct {
        int pkemp;
        const char *original, *valor, *esperado;
    } casos[] = {{124, "800", "10", "0000000800,00"}, {125, "0", "20", "0000000020,00"}};
    int i = 0;
    for (const auto &c : casos) {
        ++i;
        Empenho(c.pkemp, {{"FICHA", 30},
                          {"DATAE", QDate(2025, 6, 1)},
                          {"CODLO_ANT", "01001"},
                          {"CFPRO_ANT", "10.301.0005.2010"},
                          {"CATEC_ANT", "3.3.90.39.00"}});
        Insere(QStringLiteral("VIEWLIQ"),
               {{"DB", 1}, {"PK_VIEWLIQ", i}, {"PKEMP", c.pkemp}, {"NUMSUB", 4}, {"DATAE", QDate(2025, 7, 8)}}, {},
               {{"VADEM", QLatin1String(c.valor)}, {"VAORIGINAL", QLatin1String(c.original)}});
        Parcela(i, c.pkemp, 1, 4, QLatin1String(c.valor));
        Subord(900 + i, c.pkemp, 1);
        Ordem(900 + i, 40 + i, "RESTO");
        Rateio(i, 900 + i, 40 + i, c.pkemp, 1, QDate(2026, 3, 12), QLatin1String(c.valor), "0001", 70 + i);
        Cheque(70 + i, QLatin1String(c.valor));
    }
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
    // commitment, order, settlement, its date, its value and what the order paid of it
    QStringList liquidacoes = PartesDosRegistros("OPS0326.txt", "11", {{48, 6 + 6 + 6 + 8 + 13 + 13}});
    liquidacoes.sort();
    EXPECT_EQ(liquidacoes,
              QStringList({QStringLiteral("000124000041000004" "08072025") + QLatin1String(casos[0].esperado) +
                               "0000000010,00",
                           QStringLiteral("000125000042000004" "08072025") + QLatin1String(casos[1].esperado) +
                               "0000000020,00"}));
}

// An order's retentions are the month's positive receipts withheld from its installments: a negative one
// (the reversal of a retention) is not among them.
TEST_F(MensalPagamentosTest, AReversedRetentionIsNoRetentionOfTheOrder) {
    Empenho(123);
    Liquidacao(123);
    Parcela(1, 123, 1, 4, "1000");
    Subord(901, 123, 1);
    Ordem(901, 46, QStringLiteral("PAGAMENTO DE MATERIAL"));
    Rateio(1, 901, 46, 123, 1, QDate(2026, 3, 10), "1000", "0001", 77);
    Cheque(77, "1000");
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC, PKEMP, NUMSUB) VALUES (1, 81, 50, '2026-03-10', "
         "100, 123, 1)");
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC, PKEMP, NUMSUB) VALUES (1, 82, 50, '2026-03-20', "
         "-40, 123, 1)");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
    EXPECT_EQ(PartesDosRegistros("OPS0326.txt", "14", {{60, 2 + 6}, {60 + 2 + 6 + 50, 13}}),
              QStringList({"01000081/0000000100,00"}));
}

// The annulment of a payment of a commitment carried over on a budget allocation of the carried-over
// ledger is written once, under its earlier classification, never also as a budget one.
TEST_F(MensalPagamentosTest, AnAnnulmentOnABudgetAllocationOfTheCarriedOverLedgerIsWrittenOnce) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, BALCO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV) VALUES (1, 31, 31, 1, 'N', '01001', '321110000', '0001', '04', '122', '2001')");
    Empenho(124, {{"FICHA", 31},
                  {"DATAE", QDate(2025, 6, 1)},
                  {"CODLO_ANT", "01001"},
                  {"CFPRO_ANT", "10.301.0005.2010"},
                  {"CATEC_ANT", "3.3.90.39.00"}});
    Liquidacao(124, QDate(2025, 7, 8));
    Ordem(903, 48, QStringLiteral("RESTO"));
    Pagamento(1, 124, 1, 903, 48, "1000", 77);
    Anulacao(2, 124, 2, 903, 1, "-300", 88, 77, QDate(2026, 3, 20));
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOP"}));
    EXPECT_EQ(PartesDosRegistros("AOP0326.txt", "10", {{2, 17}, {48, 6 + 6}}),
              QStringList({"00050101103012010/000124000048"}));
    // of the kind of a carried-over order (its element is none of 21, 22 and 71)
    EXPECT_EQ(PartesDosRegistros("AOP0326.txt", "10", {{2 + 46 + 6 + 6 + 8 + 3, 1}}), QStringList({"3"}));
}

TEST_F(MensalPagamentosTest, BudgetOrderTypeByTheCommitmentsElement) {
    const struct {
        int pkemp;
        const char *elemento, *tipo;
    } casos[] = {{131, "21", "8"}, {132, "22", "8"}, {133, "71", "8"}, {134, "39", "2"}, {135, "72", "2"}};
    for (const auto &c : casos) {
        Empenho(c.pkemp, {{"ELEMENTO", c.elemento}});
        Ordem(c.pkemp, c.pkemp, "ORDEM");
        Rateio(c.pkemp, c.pkemp, c.pkemp, c.pkemp, 1, QDate(2026, 3, 12), "10", "0001", c.pkemp);
    }
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
    QStringList tipos, esperados;
    for (const QString &l : Linhas("OPS0326.txt"))
        if (l.startsWith(u"10"))
            tipos << l.mid(2 + 46, 6) + u'/' + l.mid(2 + 46 + 12, 1);
    for (const auto &c : casos)
        esperados << N(c.pkemp, 6) + u'/' + QLatin1String(c.tipo);
    EXPECT_EQ(tipos, esperados);
}
// A carried-over order whose former unit is not registered is told (M.OPS.0001) and written under unit
// 00; its settlement, document and source are still found, the empty unit being left out of their filters.
TEST_F(MensalPagamentosTest, AnOrderWithoutUnitIsToldAndKeepsItsDetails) {
    FichaDeRestos();
    EmpenhoDeRestos(124, "07777");
    Liquidacao(124);
    Parcela(1, 124, 1, 4, "1000");
    Ordem(124, 47, "RESTO");
    Rateio(1, 124, 47, 124, 1, QDate(2026, 3, 12), "10", "0001", 77);
    Cheque(77, "10");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
    EXPECT_EQ(Log(*g, true),
              QStringList{"M.OPS.0001|E|OPS0326.txt|1|Código da Unidade não informado. Ordem de pagamento "
                          "número 47|Entre no Vazadu Zorodi > Conta Corrente > Ordem de Pagamento > "
                          "Manutenção > Localize a Ordem de pagamento número 47 e verifique se foi informada "
                          "a unidade para a ficha do empenho pago"});
    const QString ini =
        Reg({"0005", "01", "00", "10", "301", "2010", "33903900", Zeros(21), "000124", "000047"});
    const QStringList l = Linhas("OPS0326.txt");
    ASSERT_EQ(Tipos(l), QStringList({"10", "11", "12", "13", "99"}));
    EXPECT_EQ(l[0].left(2 + 58 + 1), Reg({"10", ini, "3"}));
    EXPECT_EQ(l[1], Reg({"11", ini, "000004", "08032026", "0000001000,00", "0000000010,00", Brancos(337),
                         "000002"}));
    EXPECT_EQ(l[2].left(2 + 58 + 39), Reg({"12", ini, Conta("56789", 77)}));
    EXPECT_EQ(l[3].left(2 + 58 + 39 + 6), Reg({"13", ini, Conta("56789", 77), "100500"}));
}

// An order without unit (its allocation's unit has no court code) filters its details without the unit:
// the retention, whose unit is that of the commitment's former unit code, is still the order's.
TEST_F(MensalPagamentosTest, AnOrderWithoutUnitKeepsTheRetentionOfItsCommitmentsFormerUnit) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME) "
         "VALUES (99, 1, '01', '099', '99', '09999', 'SEM CODIGO')");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV) VALUES (1, 21, 21, 1, 'N', '09999', '0001', '04', '122', '2001')");
    Empenho(126, {{"FICHA", 21}, {"CODLO_ANT", "01001"}});
    Liquidacao(126);
    Parcela(1, 126, 1, 4, "1000");
    Subord(903, 126, 1);
    Ordem(903, 46, QStringLiteral("PAGAMENTO DE MATERIAL"));
    Rateio(1, 903, 46, 126, 1, QDate(2026, 3, 10), "600", "0001", 77);
    Cheque(77, "600");
    Exec(
        "INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC, PKEMP, NUMSUB) VALUES (1, 81, 50, '2026-03-10', "
        "100, 126, 1)");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
    ASSERT_EQ(Log(*g, true).size(), 1);
    EXPECT_TRUE(Log(*g, true)[0].startsWith(u"M.OPS.0001|E|OPS0326.txt|1|"));
    const QStringList l = Linhas("OPS0326.txt");
    ASSERT_EQ(Tipos(l), QStringList({"10", "11", "12", "13", "14", "99"}));
    const QString semUnidade = Reg({"0001", "01", "00", "04", "122", "2001", "33903001", Zeros(21)});
    EXPECT_EQ(l[0].left(2 + 46 + 12), Reg({"10", semUnidade, "000126", "000046"}));
    EXPECT_EQ(l[4], Reg({"14", Dotacao(), "000126", "000046", "01", "000081", S("INSS RETIDO", 50),
                         "0000000100,00", Brancos(306), "000005"}));
}

// The person responsible for payments is told by the flag in any letter case (the years whose rule
// compares it as stored find nobody for a flag in small letters).
TEST_F(MensalPagamentosTest, TheResponsibleForPaymentsIsFlaggedInAnyLetterCase) {
    Exec("UPDATE RESPONSAVEIS SET RESP_PAG = 's'");
    EmpenhoExtra(300, 40);
    Ordem(900, 45, QStringLiteral("RETENCAO"));
    Rateio(1, 900, 45, 300, 1, QDate(2026, 3, 10), "150", "0001", 77);
    Cheque(77, "150");
    TOpcoesPagamentos comoGravado;
    comoGravado.ResponsavelPagamentoComoGravado = true;
    const struct {
        TOpcoesPagamentos opcoes;
        QString cpf, nome;
    } casos[] = {{TOpcoesPagamentos(), "00000000001", S("PESSOA 1", 50)},
                 {comoGravado, Zeros(11), Brancos(50)}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.opcoes.ResponsavelPagamentoComoGravado ? "as stored" : "any case");
        auto g = NovoMensal();
        g->RegistraEscritor(TiposGeracao::Mensal, QStringLiteral("OPS"),
                            [p = g.get(), o = c.opcoes](const QString &mes) { GeraMensalOPS(*p, mes, o); });
        ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
        const QStringList l = Linhas("OPS0326.txt");
        ASSERT_FALSE(l.isEmpty());
        // fields 20 and 21 of record "10", after its first 355 characters
        EXPECT_EQ(l[0].mid(355, 61), c.cpf + c.nome);
    }
}

TEST_F(MensalPagamentosTest, WithoutTheTableDefinitionsOpsIsNotWrittenAndTheRunGoesOn) {
    Exec("UPDATE VERSAO SET NROSCRIPT = 18647");
    auto g = NovoMensal();
    ASSERT_TRUE(g->Gera_arquivos("MENSAL", "1", Pasta(), "03 - MARÇO", true, true,
                                 QStringList{"OPS - ARQUIVO", "CON - ARQUIVO"}));
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "OPS0326.txt"));
    EXPECT_TRUE(QFileInfo::exists(Pasta() + "CON0326.txt"));
    EXPECT_EQ(g->ListaArq, QStringList{Pasta() + "CON0326.txt"});
    // the screen's list of generated files
    QStringList lista;
    for (const QString &chamada : progresso.Chamadas)
        if (chamada.startsWith("IniciarArquivo"))
            lista << chamada;
    EXPECT_EQ(lista, QStringList{"IniciarArquivo(CON0326.txt)"});
    EXPECT_TRUE(Textos().contains(QStringLiteral("Atualizar Definição das Tabelas (TABDEF)")));
    // nor is it in the archive
    const QStringList zips = QDir(Pasta()).entryList({QStringLiteral("*.zip")}, QDir::Files);
    ASSERT_EQ(zips.size(), 1) << QDir(Pasta()).entryList().join(" ").toStdString();
    EXPECT_EQ(EntradasZip(Pasta() + zips[0]).keys(), QStringList{"CON0326.txt"});
}

TEST_F(MensalPagamentosTest, AnExerciseWithoutTheVersionCheckWritesOpsWhateverVersaoHolds) {
    Exec("DELETE FROM VERSAO");
    TOpcoesPagamentos o;
    o.ExigeVersaoTabelas = false;
    auto g = NovoMensal();
    g->RegistraEscritor(TiposGeracao::Mensal, QStringLiteral("OPS"),
                        [p = g.get(), o](const QString &mes) { GeraMensalOPS(*p, mes, o); });
    ASSERT_TRUE(GeraMensal(*g, {"OPS"}, QStringLiteral("01 - JANEIRO")));
    EXPECT_EQ(Saida("OPS0126.txt"), Arquivo({Trailer(435, 1)}));
    EXPECT_FALSE(Textos().contains(QStringLiteral("Atualizar Definição das Tabelas (TABDEF)")));
}

TEST_F(MensalPagamentosTest, MonthsWithoutPaymentsOrAnnulmentsHaveOnlyTheTrailer) {
    Exec("EXECUTE PROCEDURE SET_CONTEXTO('SESSION_LOG', 'X')");
    Exec("DELETE FROM SET_CONTEXTO_LOG");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"OPS", "AOP"}));
    EXPECT_EQ(Saida("OPS0326.txt"), Arquivo({Trailer(435, 1)}));
    EXPECT_EQ(Saida("AOP0326.txt"), Arquivo({Trailer(383, 1)}));
    // nothing to store: the session is left alone
    EXPECT_EQ(conn->ExecSQLScalar("SELECT COUNT(*) FROM SET_CONTEXTO_LOG").toInt(), 0);
    EXPECT_EQ(Contexto("SESSION_LOG"), "X");
}

// Annulments: two of one order, commitment and day, each with its installment, settlement and cheque.
class MensalAnulacoesPagamentoTest : public MensalPagamentosTest {
protected:
    void SetUp() override {
        MensalPagamentosTest::SetUp();
        Empenho(123);
        Insere(QStringLiteral("VIEWLIQ"),
               {{"DB", 1}, {"PK_VIEWLIQ", 1}, {"PKEMP", 123}, {"NUMSUB", 4}, {"DATAE", QDate(2026, 3, 8)}},
               {}, {{"VADEM", "1000"}});
        Ordem(901, 46, QStringLiteral("PAGAMENTO DE MATERIAL"));
        Pagamento(1, 123, 1, 901, 46, "1000", 77);
        for (int k = 1; k <= 2; ++k) {
            Parcela(1 + k, 123, 1 + k, 4, k == 1 ? "-300" : "-200", {{"NUMSUBA", 1}});
            Rateio(1 + k, 901, k, 123, 1 + k, QDate(2026, 3, 20), k == 1 ? "-300" : "-200", "0001", 87 + k,
                   {{"CHEQN", "77"}});
            Cheque(87 + k, k == 1 ? "-300" : "-200");
        }
        // an order of another commitment keeps its number
        Subord(901, 999, 1);
    }
};

TEST_F(MensalAnulacoesPagamentoTest, AnnulmentsOfOneOrderAreNumberedAndTheLastNumberIsStored) {
    Exec("EXECUTE PROCEDURE SET_CONTEXTO('SESSION_LOG', 'X')");
    Exec("EXECUTE PROCEDURE SET_CONTEXTO('TRAVADIARIO', 'Y')");
    Exec("DELETE FROM SET_CONTEXTO_LOG");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOP"}));
    const QStringList l = Linhas("AOP0326.txt");
    ASSERT_EQ(Tipos(l), QStringList({"10", "11", "12", "13", "10", "11", "12", "13", "99"}));
    for (int i = 0; i + 1 < l.size(); ++i)
        EXPECT_EQ(l[i].size(), 391) << i;
    const QString chave1 = Reg({Dotacao(), "000123", "000046", "20032026", "001"});
    const QString chave2 = Reg({Dotacao(), "000123", "000046", "20032026", "002"});
    // what the order paid, what was annulled; the payment's date; the annulling order's description
    EXPECT_EQ(l[0], Reg({"10", chave1, "2", "02032026", "10032026", "0000001000,00", "0000000300,00",
                         S("FORNECEDOR A", 50), "1", "12345678000190", S("PAGAMENTO DE MATERIAL", 200),
                         "999999", "000001"}));
    EXPECT_EQ(l[1], Reg({"11", chave1, "000004", "08032026", "0000000300,00", Brancos(287), "000002"}));
    // the document that paid the annulled installment, with the annulling cheque's value
    EXPECT_EQ(l[2], Reg({"12", chave1, Conta("56789", 77), "01", "0000000300,00", "10032026", "0000000300,00",
                         Brancos(239), "000003"}));
    EXPECT_EQ(l[3],
              Reg({"13", chave1, Conta("56789", 77), "100500", "0000000300,00", Brancos(256), "000004"}));
    EXPECT_EQ(l[4].left(2 + 46 + 23 + 1 + 8 + 8 + 26),
              Reg({"10", chave2, "2", "02032026", "10032026", "0000001000,00", "0000000200,00"}));
    EXPECT_EQ(l[5].left(2 + 46 + 23), Reg({"11", chave2}));
    EXPECT_EQ(l[8], Trailer(383, 9));
    EXPECT_EQ(Ordpgtce(), QStringList({"901/123/1=2", "901/999/1=null"}));
    // stored under the session as it stands: the audit log and the journal lock are neither switched
    // nor touched (only the bank-account repair and the document copy set them)
    EXPECT_EQ(conn->ExecSQLScalar("SELECT COUNT(*) FROM SET_CONTEXTO_LOG").toInt(), 0);
    EXPECT_EQ(Contexto("SESSION_LOG"), "X");
    EXPECT_EQ(Contexto("TRAVADIARIO"), "Y");
}

// An annulment reverses the installment it names: another installment of the commitment, paid by another
// order, lends the annulments no second annulled order.
TEST_F(MensalAnulacoesPagamentoTest, AnAnnulmentIsOfTheOrderThatPaidTheInstallmentItNames) {
    Ordem(902, 47, QStringLiteral("SEGUNDO PAGAMENTO"));
    Pagamento(4, 123, 4, 902, 47, "500", 79, QDate(2026, 3, 11));
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOP"}));
    // the annulled order's number, the annulment's date and number, the annulled value
    EXPECT_EQ(PartesDosRegistros("AOP0326.txt", "10", {{54, 6 + 8 + 3}, {54 + 17 + 1 + 8 + 8 + 13, 13}}),
              QStringList({"00004620032026001/0000000300,00", "00004620032026002/0000000200,00"}));
}

// The annulments come by the annulled order's number, then by commitment, not by the order's key (as
// OPS does): order 46 (key 901) before order 90 (key 800).
TEST_F(MensalAnulacoesPagamentoTest, AnnulmentsComeByTheAnnulledOrdersNumber) {
    Empenho(124);
    Ordem(800, 90, QStringLiteral("OUTRO PAGAMENTO"));
    Pagamento(10, 124, 1, 800, 90, "500", 95);
    Anulacao(11, 124, 2, 800, 5, "-100", 96, 95, QDate(2026, 3, 21));
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOP"}));
    EXPECT_EQ(PartesDosRegistros("AOP0326.txt", "10", {{48, 6}, {54, 6}, {68, 3}}),
              QStringList({"000123/000046/001", "000123/000046/002", "000124/000090/001"}));
}

TEST_F(MensalAnulacoesPagamentoTest, ACancelledFileLeavesTheStoredNumbersAsTheyWere) {
    auto g = NovoMensal();
    int registros = 0;
    progresso.AoChamar = [&](const QString &c) {
        if (c == "AvancarRegistro" && ++registros == 5)
            g->Cancelar();
    };
    EXPECT_FALSE(GeraMensal(*g, {"AOP"}));
    EXPECT_EQ(Ordpgtce(), QStringList({"901/123/1=null", "901/999/1=null"}));
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "AOP0326.txt"));
    EXPECT_EQ(Contexto("SESSION_LOG"), "");
}

// The details of one annulment come as the database groups them: its settlements by the annulling
// installment (installment 3 with settlement 7 before installment 4 with settlement 5), its documents by
// their bank account before their number (account 4321 with document 72 before account 56789 with 71).
// An annulment on the first day of April of a payment of the last day of March is April's alone: its
// record "10" carries the payment's own date and what the annulled order paid, its document record the
// payment's date; April's OPS has nothing of the March payment, and March's AOP nothing of the annulment.
TEST_F(MensalPagamentosTest, AnAnnulmentOfTheNextMonthCarriesThePaymentsDateAndValue) {
    Empenho(123);
    Liquidacao(123);
    Ordem(901, 46, QStringLiteral("PAGAMENTO DE MATERIAL"), QDate(2026, 3, 31));
    Pagamento(1, 123, 1, 901, 46, "1000", 77, QDate(2026, 3, 31));
    Anulacao(2, 123, 2, 901, 1, "-300", 88, 77, QDate(2026, 4, 1));
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"OPS", "AOP"}, QStringLiteral("04 - ABRIL")));
    EXPECT_EQ(Saida("OPS0426.txt"), Arquivo({Trailer(435, 1)}));
    const QStringList l = Linhas("AOP0426.txt");
    ASSERT_EQ(Tipos(l), QStringList({"10", "11", "12", "13", "99"}));
    const QString chave = Reg({Dotacao(), "000123", "000046", "01042026", "001"});
    EXPECT_EQ(l[0], Reg({"10", chave, "2", "02032026", "31032026", "0000001000,00", "0000000300,00",
                         S("FORNECEDOR A", 50), "1", "12345678000190", S("PAGAMENTO DE MATERIAL", 200),
                         "999999", "000001"}));
    EXPECT_EQ(l[2], Reg({"12", chave, Conta("56789", 77), "01", "0000000300,00", "31032026", "0000000300,00",
                         Brancos(239), "000003"}));
    auto marco = NovoMensal();
    ASSERT_TRUE(GeraMensal(*marco, {"AOP"}));
    EXPECT_EQ(Saida("AOP0326.txt"), Arquivo({Trailer(383, 1)}));
}

// A commitment without a type is no refund: the annulment of its payment is reported as any budget one,
// with its settlement, document and source, and its number is stored on the installments of its order.
TEST_F(MensalPagamentosTest, TheAnnulmentOfACommitmentWithoutTypeIsABudgetAnnulment) {
    Empenho(160, {{"TPEM", QVariant()}});
    Liquidacao(160);
    Ordem(960, 90, QStringLiteral("PAGAMENTO DE MATERIAL"));
    Pagamento(1, 160, 1, 960, 90, "1000", 77);
    Anulacao(2, 160, 2, 960, 91, "-300", 88, 77, QDate(2026, 3, 20));
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOP"}));
    const QStringList l = Linhas("AOP0326.txt");
    ASSERT_EQ(Tipos(l), QStringList({"10", "11", "12", "13", "99"}));
    const QString chave = Reg({Dotacao(), "000160", "000090", "20032026", "001"});
    EXPECT_EQ(l[0], Reg({"10", chave, "2", "02032026", "10032026", "0000001000,00", "0000000300,00",
                         S("FORNECEDOR A", 50), "1", "12345678000190", S("PAGAMENTO DE MATERIAL", 200),
                         "999999", "000001"}));
    EXPECT_EQ(l[1], Reg({"11", chave, "000004", "08032026", "0000000300,00", Brancos(287), "000002"}));
    EXPECT_EQ(l[2], Reg({"12", chave, Conta("56789", 77), "01", "0000000300,00", "10032026", "0000000300,00",
                         Brancos(239), "000003"}));
    EXPECT_EQ(l[3],
              Reg({"13", chave, Conta("56789", 77), "100500", "0000000300,00", Brancos(256), "000004"}));
    EXPECT_EQ(Ordpgtce(), QStringList{"960/160/1=1"});
}

TEST_F(MensalPagamentosTest, AnAnnulmentsSettlementsComeByInstallmentAndItsDocumentsByAccount) {
    Empenho(125);
    Ordem(911, 60, QStringLiteral("PAGAMENTO DE SERVICOS"));
    for (int liq : {5, 7})
        Liquidacao(125, QDate(2026, 3, 8), "100", liq, liq);
    // installments 1 (account 0001, document 71) and 2 (account 0002, document 72) paid by order 911;
    // installment 3 annuls 1 (settlement 7), installment 4 annuls 2 (settlement 5)
    const struct {
        int pago, anula, liquidacao, documento, estorno;
        const char *conta, *valor;
    } casos[] = {{1, 3, 7, 71, 81, "0001", "-30"}, {2, 4, 5, 72, 82, "0002", "-20"}};
    for (const auto &c : casos) {
        Parcela(c.pago, 125, c.pago, c.liquidacao, "100");
        Parcela(c.anula, 125, c.anula, c.liquidacao, QLatin1String(c.valor), {{"NUMSUBA", c.pago}});
        Subord(911, 125, c.pago);
        Rateio(c.pago, 911, 60, 125, c.pago, QDate(2026, 3, 10), "100", QLatin1String(c.conta), c.documento);
        Cheque(c.documento, "100");
        Rateio(c.anula, 911, 3, 125, c.anula, QDate(2026, 3, 20), QLatin1String(c.valor), QLatin1String(c.conta),
               c.estorno, {{"CHEQN", QString::number(c.documento)}});
        Cheque(c.estorno, QLatin1String(c.valor));
    }
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOP"}));
    EXPECT_EQ(Tipos(Linhas("AOP0326.txt")), QStringList({"10", "11", "11", "12", "13", "12", "13", "99"}));
    EXPECT_EQ(PartesDosRegistros("AOP0326.txt", "11", {{71, 6}}), QStringList({"000007", "000005"}));
    EXPECT_EQ(PartesDosRegistros("AOP0326.txt", "12", {{80, 12}, {95, 15}}),
              QStringList({"000000004321/000000000000072", "000000056789/000000000000071"}));
}

// The document an annulment reverses is the annulled payment's line on the annulment's account that carries
// the annulment's cheque text: of an installment paid by two documents on one account, only the one named.
TEST_F(MensalPagamentosTest, AnAnnulmentReversesTheDocumentOfItsOwnChequeText) {
    Empenho(126);
    Ordem(921, 61, QStringLiteral("PAGAMENTO DE SERVICOS"));
    Liquidacao(126, QDate(2026, 3, 8), "100", 5, 5);
    Parcela(1, 126, 1, 5, "100");
    Subord(921, 126, 1);
    Rateio(1, 921, 61, 126, 1, QDate(2026, 3, 10), "60", "0001", 71);
    Cheque(71, "60");
    Rateio(2, 921, 61, 126, 1, QDate(2026, 3, 10), "40", "0001", 72);
    Cheque(72, "40");
    Parcela(2, 126, 2, 5, "-30", {{"NUMSUBA", 1}});
    Rateio(3, 921, 3, 126, 2, QDate(2026, 3, 20), "-30", "0001", 81, {{"CHEQN", "71"}});
    Cheque(81, "-30");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOP"}));
    EXPECT_EQ(PartesDosRegistros("AOP0326.txt", "12", {{95, 15}}), QStringList({"000000000000071"}));
}

TEST_F(MensalPagamentosTest, AnAdvanceIsNotStoredAndKeepsItsRetentions) {
    Empenho(129);
    Empenho(130, {{"TPEM", "AD"}, {"PKEMPA", 129}, {"CATEC", "3.3.90.30.01"}});
    Ordem(905, 50, QStringLiteral("ADIANTAMENTO"));
    Parcela(1, 130, 1, 1, "500");
    Parcela(2, 130, 2, 1, "-100", {{"NUMSUBA", 1}});
    Subord(905, 130, 1);
    Subord(905, 130, 2);
    Rateio(1, 905, 50, 130, 1, QDate(2026, 3, 5), "500", "0001", 77);
    Rateio(2, 905, 51, 130, 2, QDate(2026, 3, 25), "-100", "0001", 88, {{"CHEQN", "77"}});
    Cheque(88, "-100");
    // the retention withheld from the payment, reversed with the annulment
    Exec(
        "INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC, PKEMP, NUMSUB) VALUES (1, 81, 50, '2026-03-05', "
        "20, 130, 1)");
    Exec(
        "INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC, PKEMP, NUMSUB) VALUES (1, 82, 50, '2026-03-25', "
        "-20, 130, 2)");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOP"}));
    const QStringList l = Linhas("AOP0326.txt");
    // the settlements and documents are looked up under the advance's original commitment
    ASSERT_EQ(Tipos(l), QStringList({"10", "14", "99"}));
    EXPECT_EQ(l[1], Reg({"14", Dotacao(), "000130", "000050", "25032026", "001", "01", "0000000020,00",
                         "000081", Brancos(293), "000002"}));
    EXPECT_EQ(Ordpgtce(), QStringList({"905/130/1=null", "905/130/2=null"}));
}

// A reversed retention's element is the commitment's earlier classification, else its stored nature
// (CATEC) without its points, not the nature's parts.
TEST_F(MensalPagamentosTest, AReversedRetentionsElementIsTheCommitmentsStoredNature) {
    Empenho(131, {{"CATEC", "3.3.90.39.99"}});
    Ordem(906, 52, QStringLiteral("SERVICOS"));
    Parcela(1, 131, 1, 1, "500");
    Parcela(2, 131, 2, 1, "-100", {{"NUMSUBA", 1}});
    Subord(906, 131, 1);
    Subord(906, 131, 2);
    Rateio(1, 906, 52, 131, 1, QDate(2026, 3, 5), "500", "0001", 77);
    Rateio(2, 906, 53, 131, 2, QDate(2026, 3, 25), "-100", "0001", 88, {{"CHEQN", "77"}});
    Cheque(77, "500");
    Cheque(88, "-100");
    Exec(
        "INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC, PKEMP, NUMSUB) VALUES (1, 81, 50, '2026-03-05', "
        "20, 131, 1)");
    Exec(
        "INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC, PKEMP, NUMSUB) VALUES (1, 82, 50, '2026-03-25', "
        "-20, 131, 2)");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOP"}));
    const QStringList retencoes = Linhas("AOP0326.txt").filter(QRegularExpression(QStringLiteral("^14")));
    ASSERT_EQ(retencoes.size(), 1);
    EXPECT_EQ(retencoes[0].left(2 + 46), Reg({"14", Dotacao("33903999")}));
}

// A payment by a document kind described as PIX is of document type "06".
TEST_F(MensalPagamentosTest, APaymentByPixIsOfDocumentTypeSix) {
    Exec("INSERT INTO TIPO_DOC_FINANCEIRO (DB, CODIGO, DESCR) VALUES (1, 3, 'PIX')");
    Empenho(133);
    Liquidacao(133);
    Parcela(1, 133, 1, 4, "1000");
    Subord(941, 133, 1);
    Ordem(941, 63, QStringLiteral("PAGAMENTO DE MATERIAL"));
    Rateio(1, 941, 63, 133, 1, QDate(2026, 3, 10), "1000", "0001", 77, {{"TIPODOCFINAN", 3}});
    Cheque(77, "1000");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
    EXPECT_EQ(PartesDosRegistros("OPS0326.txt", "12", {{2 + 58 + 39, 2}}), QStringList({"06"}));
}

// The document type by the order's bordereau flag, else by the document kind's description in any letter
// case: a transfer (also written in small letters with its accent) is "03" as a TED is, cash "05", a DOC
// "02", a kind the table does not know "99"; a bordereau order is "04" whatever its documents' kinds.
TEST_F(MensalPagamentosTest, TheDocumentTypeIsTheBordereauElseTheKindsDescriptionInAnyCase) {
    Exec("INSERT INTO TIPO_DOC_FINANCEIRO (DB, CODIGO, DESCR) VALUES (1, 4, 'Transferência')");
    Exec("INSERT INTO TIPO_DOC_FINANCEIRO (DB, CODIGO, DESCR) VALUES (1, 5, 'dinheiro')");
    Exec("INSERT INTO TIPO_DOC_FINANCEIRO (DB, CODIGO, DESCR) VALUES (1, 6, 'Doc')");
    Exec("INSERT INTO TIPO_DOC_FINANCEIRO (DB, CODIGO, DESCR) VALUES (1, 7, 'BOLETO')");
    Empenho(150);
    Parcela(1, 150, 1, 1, "1000");
    Subord(950, 150, 1);
    Ordem(950, 80, QStringLiteral("PAGAMENTO"));
    int pk = 1;
    for (const auto &[cheque, tipo] :
         QList<std::pair<int, int>>{{71, 4}, {72, 5}, {73, 6}, {74, 7}, {75, 2}}) {
        Rateio(pk++, 950, 80, 150, 1, QDate(2026, 3, 10), "100", "0001", cheque, {{"TIPODOCFINAN", tipo}});
        Cheque(cheque, "100");
    }
    // a bordereau order pays by a cheque
    Empenho(151);
    Parcela(2, 151, 1, 1, "1000");
    Subord(951, 151, 1);
    Ordem(951, 81, QStringLiteral("PAGAMENTO POR BORDERO"));
    Exec("UPDATE ORDPAG SET BORDERO = 's' WHERE ORDPG = 951");
    Rateio(pk++, 951, 81, 151, 1, QDate(2026, 3, 10), "100", "0001", 76);
    Cheque(76, "100");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
    EXPECT_EQ(
        PartesDosRegistros("OPS0326.txt", "12", {{2 + 46 + 6, 6}, {2 + 58 + 24, 15}, {2 + 58 + 39, 2}}),
        QStringList({"000080/000000000000071/03", "000080/000000000000072/05", "000080/000000000000073/02",
                     "000080/000000000000074/99", "000080/000000000000075/03", "000081/000000000000076/04"}));
}

// The sources of a budget annulment's document take every apportionment of the annulling installment on
// its account, a positive one too, where the document takes the negative ones alone.
TEST_F(MensalPagamentosTest, AnAnnulmentsSourcesTakeEveryApportionmentOfTheAnnullingInstallment) {
    Empenho(134);
    Liquidacao(134);
    Ordem(942, 64, QStringLiteral("PAGAMENTO DE MATERIAL"));
    Pagamento(1, 134, 1, 942, 64, "1000", 77);
    Parcela(2, 134, 2, 4, "-250", {{"NUMSUBA", 1}});
    Rateio(2, 942, 1, 134, 2, QDate(2026, 3, 20), "-300", "0001", 88, {{"CHEQN", "77"}});
    Rateio(3, 942, 1, 134, 2, QDate(2026, 3, 20), "50", "0001", 88, {{"CHEQN", "77"}});
    Cheque(88, "-300");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOP"}));
    // the annulled values of "12" and of "13", after the account (and "13"'s source)
    EXPECT_EQ(PartesDosRegistros("AOP0326.txt", "12", {{2 + 46 + 23 + 39 + 2 + 13 + 8, 13}}),
              QStringList({"0000000300,00"}));
    EXPECT_EQ(PartesDosRegistros("AOP0326.txt", "13", {{2 + 46 + 23 + 39 + 6, 13}}),
              QStringList({"0000000250,00"}));
}

// An annulment's document is the annulled payment's line on the annulment's own account: of an
// installment paid on two accounts under one document text, the line of the other account is no
// document of it.
TEST_F(MensalPagamentosTest, AnAnnulmentsDocumentIsThePaymentLineOfItsOwnAccount) {
    Empenho(132);
    Liquidacao(132);
    Ordem(931, 62, QStringLiteral("PAGAMENTO DE MATERIAL"));
    Parcela(1, 132, 1, 4, "1000");
    Subord(931, 132, 1);
    Rateio(1, 931, 62, 132, 1, QDate(2026, 3, 10), "600", "0001", 77);
    Rateio(2, 931, 62, 132, 1, QDate(2026, 3, 10), "400", "0002", 78, {{"CHEQN", "77"}});
    Cheque(77, "600");
    Cheque(78, "400");
    Parcela(2, 132, 2, 4, "-300", {{"NUMSUBA", 1}});
    Rateio(3, 931, 3, 132, 2, QDate(2026, 3, 20), "-300", "0001", 88, {{"CHEQN", "77"}});
    Cheque(88, "-300");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOP"}));
    EXPECT_EQ(PartesDosRegistros("AOP0326.txt", "12", {{80, 12}, {95, 15}}),
              QStringList({"000000056789/000000000000077"}));
}

// Extra-budget annulments: one entry per installment of the extra-budget commitments an order paid.
class MensalAnulacoesExtrasTest : public MensalPagamentosTest {
protected:
    // `pagas` commitments 3001... paid by order 950 on 5 March, the first `anuladas` of them annulled on
    // 25 March by entries of one cheque; every row of 10.00.
    void Extras(int pagas, int anuladas) {
        Ordem(950, 60, QStringLiteral("RETENÇÕES"));
        Cheque(90, "1000");
        Cheque(91, "-1000");
        conn->ExecDirect(
            QStringLiteral(
                "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, TPEM, CODIF, VADEM) "
                "VALUES (1, 3000 + :I, 3000 + :I, 40, 3000 + :I, '2026-03-01', 'OR', 1, 10); "
                "INSERT INTO DESSUB (DB, PK_DESSUB, PKEMP, NUMSUB, VADEM) VALUES (1, 3000 + :I, "
                "3000 + :I, 1, 10); "
                "INSERT INTO SUBORD (DB, ORDPG, PKEMP, NUMSUB) VALUES (1, 950, 3000 + :I, 1); "
                "INSERT INTO RATEIO_PAGAMENTO (DB, PK_RATEIO_PAGAMENTO, ORDPG, ORDPGSEQ, EMPRESA, "
                "PKEMP, NUMSUB, NEMPG, DTLAN, VALOR, CONTA, CONTAD, CHEQORDR, CHEQN, TIPODOCFINAN) "
                "VALUES (1, 3000 + :I, 950, 60, 1, 3000 + :I, 1, 3000 + :I, '2026-03-05', 10, '0001', "
                "1, 90, 'CH90', 1); "
                "IF (I <= %2) THEN BEGIN "
                "INSERT INTO DESSUB (DB, PK_DESSUB, PKEMP, NUMSUB, NUMSUBA, VADEM) VALUES (1, 6000 + "
                ":I, 3000 + :I, 2, 1, -10); "
                "INSERT INTO RATEIO_PAGAMENTO (DB, PK_RATEIO_PAGAMENTO, ORDPG, ORDPGSEQ, EMPRESA, "
                "PKEMP, NUMSUB, NEMPG, DTLAN, VALOR, CONTA, CONTAD, CHEQORDR, CHEQN, TIPODOCFINAN) "
                "VALUES (1, 6000 + :I, 950, 61, 1, 3000 + :I, 2, 3000 + :I, '2026-03-25', -10, '0001', "
                "1, 91, 'CH90', 1); END I = I + 1; END END")
                .arg(pagas)
                .arg(anuladas));
        // another order's installment of the first commitment
        Subord(951, 3001, 1);
    }
};

TEST_F(MensalAnulacoesExtrasTest, AnAnnulmentMatchingThreeRowsCountsEachEntryOnce) {
    Extras(4, 3);
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOP"}));
    const QString zeros = Reg({"0000", "01", "01", "00", "000", "0000", "00000000", Zeros(21)});
    const QString chave = Reg({zeros, "000000", "000060", "25032026", "001"});
    // the order paid 40.00 from extra-budget allocations; three entries of 10.00 annul 30.00
    EXPECT_EQ(
        Saida("AOP0326.txt"),
        Arquivo({
            Reg({"10", chave, "9", "00000000", "10032026", "0000000040,00", "0000000030,00",
                 S("FORNECEDOR A", 50), "1", "12345678000190", S("RETENÇÕES", 200), "000061", "000001"}),
            Reg({"12", chave, Conta("56789", 90), "01", "0000001000,00", "10032026", "0000000030,00",
                 Brancos(239), "000002"}),
            Reg({"13", chave, Conta("56789", 90), "100500", "0000000030,00", Brancos(256), "000003"}),
            Trailer(383, 4),
        }));
    EXPECT_EQ(Ordpgtce(), QStringList({"950/3001/1=1", "950/3002/1=1", "950/3003/1=1", "950/3004/1=null",
                                       "951/3001/1=null"}));
}

// An extra-budget account is the allocation's entity's: another entity's account of the same number
// does not repeat the annulment (nor double its value).
TEST_F(MensalAnulacoesExtrasTest, AnotherEntitysExtraBudgetAccountOfTheSameNumberAddsNothing) {
    Extras(4, 3);
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO, SUBTIPO_TCE) "
         "VALUES (1, 701, 2, 700, '01001', 'INSS RETIDO DO FUNDO', 1)");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOP"}));
    const QStringList l = Linhas("AOP0326.txt");
    ASSERT_EQ(l.size(), 4);
    // the annulled value 30,00 once in "10", "12" and "13"
    EXPECT_EQ(l[0].mid(2 + 46 + 23 + 1 + 8 + 8, 26), "0000000040,000000000030,00");
    EXPECT_EQ(l[1].left(2) + l[1].right(6 + 239 + 13).left(13), "120000000030,00");
    EXPECT_EQ(l[2].left(2) + l[2].mid(2 + 46 + 23 + 39 + 6, 13), "130000000030,00");
}

// The installments of an extra-budget annulment are every commitment's the order annulled with the same
// cheque text, day and value, whatever the commitment's type: an advance annulled beside it (whose own
// annulment is not stored) takes the extra-budget annulment's number.
TEST_F(MensalAnulacoesExtrasTest, AnAnnulmentStoresItsNumberInTheInstallmentsOfEveryCommitmentType) {
    Extras(2, 1);
    Empenho(4001, {{"TPEM", "AD"}});
    Parcela(4001, 4001, 1, 1, "10");
    Parcela(4002, 4001, 2, 0, "-10", {{"NUMSUBA", 1}});
    Subord(950, 4001, 1);
    Rateio(4001, 950, 60, 4001, 1, QDate(2026, 3, 5), "10", "0001", 90, {{"CHEQN", "CH90"}});
    Rateio(4002, 950, 61, 4001, 2, QDate(2026, 3, 25), "-10", "0001", 91, {{"CHEQN", "CH90"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOP"}));
    EXPECT_EQ(Ordpgtce(), QStringList({"950/3001/1=1", "950/3002/1=null", "950/4001/1=1", "951/3001/1=null"}));
}

TEST_F(MensalAnulacoesExtrasTest, ThreeHundredListedInstallmentsAreStoredExactly) {
    Extras(310, 300);
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOP"}));
    EXPECT_EQ(Linhas("AOP0326.txt")[0].mid(2 + 46 + 23 + 1 + 8 + 8, 26), "0000003100,000000003000,00");
    EXPECT_EQ(conn->ExecSQLScalar("SELECT COUNT(*) FROM SUBORD WHERE ORDPGTCE = '1'").toInt(), 300);
    EXPECT_EQ(
        conn->ExecSQLScalar("SELECT COUNT(*) FROM SUBORD WHERE ORDPGTCE = '1' AND ORDPG = 950 AND PKEMP "
                            "BETWEEN 3001 AND 3300")
            .toInt(),
        300);
    EXPECT_EQ(conn->ExecSQLScalar("SELECT COUNT(*) FROM SUBORD WHERE ORDPGTCE IS NULL").toInt(), 11);
}

} // namespace

namespace {

TEST_F(MensalPagamentosTest, APaymentByDiscountOfTheWholeInstallmentHasItsDocumentWithNothingPaid) {
    Empenho(125);
    Parcela(1, 125, 1, 1, "200", {}, "200");
    Ordem(902, 47, QStringLiteral("DESCONTO"));
    Rateio(1, 902, 47, 125, 1, QDate(2026, 3, 11), "200", "0001", 81, {{"CHEQN", "DESCONTO"}});
    Cheque(81, "200");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
    const QStringList l = Linhas("OPS0326.txt");
    ASSERT_EQ(Tipos(l), QStringList({"10", "12", "13", "99"}));
    const QString ini = Reg({Dotacao(), "000125", "000047"});
    EXPECT_EQ(l[1], Reg({"12", ini, Conta("56789", 81), "01", "0000000200,00", "11032026", "0000000000,00",
                         Brancos(302), "000002"}));
    EXPECT_EQ(l[2].mid(2 + 58 + 39, 6 + 13), "1005000000000000,00");
}

// An installment is settled in full by discount when its value less its discount is zero, whatever
// part of it was annulled (the exercises that also take the annulled part off say so in their options).
TEST_F(MensalPagamentosTest, AnInstallmentSettledByDiscountIsItsValueLessItsDiscountWhateverItsAnnulledPart) {
    Empenho(125);
    Parcela(1, 125, 1, 1, "100");
    Ordem(902, 47, QStringLiteral("DESCONTO"));
    Rateio(1, 902, 47, 125, 1, QDate(2026, 3, 11), "100", "0001", 81, {{"CHEQN", "DESCONTO"}});
    Cheque(81, "100");
    const struct {
        const char *desconto, *anulado;
        bool documento;
    } casos[] = {{"100", "0", true}, {"100", "20", true}, {"80", "20", false}, {"80", "0", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string("discount ") + c.desconto + ", annulled " + c.anulado);
        Exec(QStringLiteral("UPDATE DESSUB SET DESCO = %1, ANULA = %2")
                 .arg(QLatin1String(c.desconto), QLatin1String(c.anulado)));
        auto g = NovoMensal();
        ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
        EXPECT_EQ(Tipos(Linhas("OPS0326.txt")),
                  c.documento ? QStringList({"10", "12", "13", "99"}) : QStringList({"10", "99"}));
    }
}

// The annulment of a payment that a discount made in full: its bank document is the discount's, with
// the annulling cheque's value and nothing annulled in money, and so is its source.
TEST_F(MensalPagamentosTest, AnAnnulmentOfAPaymentByDiscountHasTheDiscountsDocumentWithNothingAnnulled) {
    Empenho(125);
    PagamentoPorDescontoAnulado(125, {{"DESCO", "-200"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOP"}));
    const QStringList l = Linhas("AOP0326.txt");
    ASSERT_EQ(Tipos(l), QStringList({"10", "12", "13", "99"})) << l.join("\n").toStdString();
    const QString chave = Reg({Dotacao(), "000125", "000047", "20032026", "001"});
    EXPECT_EQ(l[0], Reg({"10", chave, "2", "02032026", "10032026", "0000000200,00", "0000000200,00",
                         S("FORNECEDOR A", 50), "1", "12345678000190", S("DESCONTO", 200), "999999", "000001"}));
    EXPECT_EQ(l[1], Reg({"12", chave, Conta("56789", 81), "01", "0000000200,00", "10032026", "0000000000,00",
                         Brancos(239), "000002"}));
    EXPECT_EQ(l[2],
              Reg({"13", chave, Conta("56789", 81), "100500", "0000000000,00", Brancos(256), "000003"}));
}

// The annulment of a payment by discount annuls in money its line's value less the part of it that is
// discount: a line without a stored discount annuls its whole value (a source record only comes with
// nothing annulled in money).
TEST_F(MensalPagamentosTest, AnAnnulmentByDiscountWithoutItsLinesDiscountAnnulsTheWholeLine) {
    Empenho(125);
    PagamentoPorDescontoAnulado(125, {});
    const QString chave = Reg({Dotacao(), "000125", "000047", "20032026", "001"});
    // the line's discount; the amount annulled in money
    const struct {
        const char *desconto, *anulado;
    } casos[] = {{"NULL", "0000000200,00"}, {"-50", "0000000150,00"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.desconto);
        Exec(QStringLiteral("UPDATE RATEIO_PAGAMENTO SET DESCO = %1 WHERE VALOR < 0").arg(QLatin1String(c.desconto)));
        auto g = NovoMensal();
        ASSERT_TRUE(GeraMensal(*g, {"AOP"}));
        const QStringList l = Linhas("AOP0326.txt");
        ASSERT_EQ(Tipos(l), QStringList({"10", "12", "99"})) << l.join("\n").toStdString();
        EXPECT_EQ(l[1], Reg({"12", chave, Conta("56789", 81), "01", "0000000200,00", "10032026", c.anulado,
                             Brancos(239), "000002"}));
    }
}

TEST_F(MensalPagamentosTest, ARefundOfAnAmendmentReportsTheRefundedPaymentAndStoresItsNumberThere) {
    // the refunded order is reached through the first installment of the refunded commitment that has a
    // value: an installment 1 of nothing is passed over for installment 2, which order 70 paid
    for (const bool primeiraSemValor : {false, true}) {
        SCOPED_TRACE(primeiraSemValor);
        Exec("DELETE FROM DESSUB");
        Exec("DELETE FROM SUBORD");
        Exec("DELETE FROM ORDPAG");
        Exec("DELETE FROM RATEIO_PAGAMENTO");
        Exec("DELETE FROM ORDCRE");
        Exec("DELETE FROM DESPES");
        const int paga = primeiraSemValor ? 2 : 1;
        Empenho(140);
        if (primeiraSemValor)
            Parcela(1, 140, 1, 1, "0", {{"PRODU", "PARCELA SEM VALOR"}});
        Parcela(3, 140, paga, 1, "500", {{"PRODU", "PAGAMENTO ORIGINAL"}});
        Subord(910, 140, paga);
        Ordem(910, 70, QStringLiteral("PAGAMENTO"), QDate(2026, 3, 3));
        Rateio(1, 910, 70, 140, paga, QDate(2026, 3, 3), "500", "0001", 77);
        Exec("INSERT INTO ORDCRE (DB, ORDCRE, CONTA, CONTAD) VALUES (1, 5, '0001', 1)");
        Empenho(141, {{"TPEM", "DA"}, {"PKEMPA", 140}, {"ORDCRE", 5}});
        Parcela(2, 141, 1, 1, "-100");
        Rateio(2, 911, 71, 141, 1, QDate(2026, 3, 22), "-100", "0001", 95, {{"CHEQN", "DEVOLVE"}});
        auto g = NovoMensal();
        ASSERT_TRUE(GeraMensal(*g, {"AOP"}));
        const QStringList l = Linhas("AOP0326.txt");
        ASSERT_EQ(Tipos(l), QStringList({"10", "99"}));
        // the refunded order's number and date, the refund commitment's number, the installment's text
        EXPECT_EQ(l[0], Reg({"10", Dotacao(), "000141", "000070", "22032026", "001", "2", "02032026", "03032026",
                             "0000000500,00", "0000000100,00", S("FORNECEDOR A", 50), "1", "12345678000190",
                             S("PAGAMENTO ORIGINAL", 200), "999999", "000001"}));
        EXPECT_EQ(Ordpgtce(), QStringList{QStringLiteral("910/140/%1=1").arg(paga)});
    }
}

} // namespace

namespace {

// A retention's type comes from its extra-budget account's court sub-type: 1 is 01, 2 is 04, 3 is 02,
// 4 is 03, any other sub-type or none 99.
TEST_F(MensalPagamentosTest, ARetentionsTypeIsItsAccountsCourtSubType) {
    Empenho(123);
    Parcela(1, 123, 1, 4, "1000");
    Subord(901, 123, 1);
    Ordem(901, 46, QStringLiteral("PAGAMENTO DE MATERIAL"));
    Rateio(1, 901, 46, 123, 1, QDate(2026, 3, 10), "600", "0001", 77);
    Cheque(77, "600");
    Exec(
        "INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC, PKEMP, NUMSUB) VALUES (1, 81, 50, '2026-03-10', "
        "100, 123, 1)");
    const struct {
        const char *subtipo, *tipo;
    } casos[] = {{"1", "01"}, {"2", "04"}, {"3", "02"}, {"4", "03"}, {"5", "99"}, {"NULL", "99"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.subtipo);
        Exec(QStringLiteral("UPDATE EXTRA SET SUBTIPO_TCE = %1 WHERE EXTRA = 700")
                 .arg(QLatin1String(c.subtipo)));
        auto g = NovoMensal();
        ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
        EXPECT_EQ(PartesDosRegistros("OPS0326.txt", "14", {{2 + 46 + 12, 2}}), QStringList{c.tipo});
    }
}

// A bank document is reported whatever its account's unit: an account whose unit is not registered has
// financial unit 0.
TEST_F(MensalPagamentosTest, ADocumentOfAnAccountWithoutUnitIsReportedWithUnitZero) {
    Empenho(123);
    Ordem(901, 46, QStringLiteral("PAGAMENTO DE MATERIAL"));
    Exec("UPDATE DESCON SET CODLOCC = '09999' WHERE CONTA = '0002'");
    Rateio(1, 901, 46, 123, 1, QDate(2026, 3, 10), "300", "0002", 78);
    Cheque(78, "300");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
    const QStringList l = Linhas("OPS0326.txt");
    ASSERT_EQ(Tipos(l), QStringList({"10", "12", "13", "99"}));
    EXPECT_EQ(l[1], Reg({"12", Dotacao(), "000123", "000046",
                         Reg({"00", "001", "1234", "000000004321", "0", "01", N(78, 15)}), "01",
                         "0000000300,00", "10032026", "0000000300,00", Brancos(302), "000002"}));
}

// A carried-over commitment's installment settled in full by discount has its document under the unit
// the commitment had in its exercise (unit 2 here), not its allocation's (unit 1): the order's.
TEST_F(MensalPagamentosTest, ACarriedOverPaymentByDiscountHasItsDocumentUnderTheFormerUnit) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (2, 1, '01', '002', '02', '02002', 'SAUDE', 2)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, BALCO) VALUES (1, 31, 31, 1, 'N', "
         "'01001', '321110000')");
    Empenho(124, {{"FICHA", 31},
                  {"DATAE", QDate(2025, 6, 1)},
                  {"CODLO_ANT", "02002"},
                  {"CFPRO_ANT", "10.301.0005.2010"},
                  {"CATEC_ANT", "3.3.90.39.00"}});
    Parcela(1, 124, 1, 1, "200", {}, "200");
    Ordem(902, 47, QStringLiteral("DESCONTO"));
    Rateio(1, 902, 47, 124, 1, QDate(2026, 3, 12), "200", "0001", 81, {{"CHEQN", "DESCONTO"}});
    Cheque(81, "200");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
    const QStringList l = Linhas("OPS0326.txt");
    ASSERT_EQ(Tipos(l), QStringList({"10", "12", "13", "99"}));
    const QString ini =
        Reg({"0005", "01", "02", "10", "301", "2010", "33903900", Zeros(21), "000124", "000047"});
    EXPECT_EQ(l[0].mid(2, 58), ini);
    EXPECT_EQ(l[1], Reg({"12", ini, Conta("56789", 81), "01", "0000000200,00", "12032026", "0000000000,00",
                         Brancos(302), "000002"}));
}

// A carried-over payment is a payroll payment by the element of its former classification (characters 8
// and 9 of "3.1.90.11.00", element 11): without a court id it is told, with 15 zeros in its field.
TEST_F(MensalPagamentosTest, ACarriedOverPayrollPaymentIsToldByItsFormerElement) {
    FichaDeRestos();
    EmpenhoDeRestos(124, "01001", "3.1.90.11.00");
    Ordem(124, 124, "RESTO DA FOLHA");
    Rateio(124, 124, 124, 124, 1, QDate(2026, 3, 12), "10", "0001", 124);
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
    const QStringList registros10 = Linhas("OPS0326.txt").filter(QRegularExpression(QStringLiteral("^10")));
    ASSERT_EQ(registros10.size(), 1);
    EXPECT_EQ(registros10[0].mid(2 + 46 + 12, 1), "3");
    EXPECT_EQ(registros10[0].mid(443 - 21, 15), Zeros(15));
    const QStringList log = Log(*g);
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith("M.OPS00007|E|OPS0326.txt|1|O ID COLARE  informado não é válido"))
        << log[0].toStdString();
    EXPECT_TRUE(log[0].contains("Para o elemento de despesa 11 ")) << log[0].toStdString();
}

// Under one order key the orders come by commitment number before their own numbers: commitment 9
// (order number 5) before commitment 10 (order number 3).
TEST_F(MensalPagamentosTest, UnderOneOrderKeyTheOrdersComeByCommitmentNumberBeforeTheirOwnNumber) {
    Ordem(900, 3, QStringLiteral("ORDEM 900"));
    const struct { int pk, seq, pkemp; } rateios[] = {{1, 3, 10}, {2, 5, 9}};
    for (const auto &r : rateios) {
        Empenho(r.pkemp);
        Rateio(r.pk, 900, r.seq, r.pkemp, 1, QDate(2026, 3, 10), "100", "0001", 70 + r.pk);
        Cheque(70 + r.pk, "100");
    }
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
    EXPECT_EQ(PartesDosRegistros("OPS0326.txt", "10", {{48, 6}, {54, 6}}),
              QStringList({"000009/000005", "000010/000003"}));
}

// An annulment made by an order of its own (not the annulled one) carries that order's description, and
// the annulled order's payment date and value.
TEST_F(MensalPagamentosTest, AnAnnulmentCarriesTheDescriptionOfTheAnnullingOrder) {
    Empenho(160);
    Ordem(960, 90, QStringLiteral("PAGAMENTO DE MATERIAL"));
    Pagamento(1, 160, 1, 960, 90, "1000", 77);
    Ordem(961, 91, QStringLiteral("ESTORNO DE PAGAMENTO"), QDate(2026, 3, 20));
    Anulacao(2, 160, 2, 961, 91, "-300", 88, 77, QDate(2026, 3, 20));
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOP"}));
    const QStringList l = Linhas("AOP0326.txt");
    ASSERT_FALSE(l.isEmpty());
    EXPECT_EQ(l[0], Reg({"10", Dotacao(), "000160", "000090", "20032026", "001", "2", "02032026", "10032026",
                         "0000001000,00", "0000000300,00", S("FORNECEDOR A", 50), "1", "12345678000190",
                         S("ESTORNO DE PAGAMENTO", 200), "999999", "000001"}));
}

// What an annulled order paid is what it paid of the annulled commitment: the order's payment of another
// commitment (500,00 of commitment 124) is not part of it.
TEST_F(MensalAnulacoesPagamentoTest, WhatTheAnnulledOrderPaidIsOfTheAnnulledCommitmentAlone) {
    Empenho(124);
    Parcela(10, 124, 1, 4, "500");
    Subord(901, 124, 1);
    Rateio(10, 901, 46, 124, 1, QDate(2026, 3, 10), "500", "0001", 77);
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOP"}));
    EXPECT_EQ(PartesDosRegistros("AOP0326.txt", "10", {{48, 6}, {88, 26}}),
              QStringList({"000123/0000001000,000000000300,00", "000123/0000001000,000000000200,00"}));
}

// Annulments are numbered per annulled order, commitment and day: a third annulment of order 46 on
// another day is number 1 again, and that number is the one stored last.
TEST_F(MensalAnulacoesPagamentoTest, AnAnnulmentOfAnotherDayStartsItsNumbersAgain) {
    Anulacao(4, 123, 4, 901, 3, "-100", 90, 77, QDate(2026, 3, 21));
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOP"}));
    EXPECT_EQ(PartesDosRegistros("AOP0326.txt", "10", {{54, 6 + 8 + 3}}),
              QStringList({"00004620032026001", "00004620032026002", "00004621032026001"}));
    EXPECT_EQ(Ordpgtce(), QStringList({"901/123/1=1", "901/999/1=null"}));
}

// The annulments come by the annulled order's number before the commitment's: commitment 123 of order 46
// before commitment 100 of order 90.
TEST_F(MensalAnulacoesPagamentoTest, AnnulmentsComeByTheAnnulledOrdersNumberBeforeTheCommitmentsNumber) {
    Empenho(100);
    Ordem(800, 90, QStringLiteral("OUTRO PAGAMENTO"));
    Pagamento(10, 100, 1, 800, 90, "500", 95);
    Anulacao(11, 100, 2, 800, 5, "-100", 96, 95, QDate(2026, 3, 21));
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOP"}));
    EXPECT_EQ(PartesDosRegistros("AOP0326.txt", "10", {{48, 6}, {54, 6}}),
              QStringList({"000123/000046", "000123/000046", "000100/000090"}));
}


// What an annulled extra-budget order paid counts its extra-budget payments alone: its payment of a
// budget commitment (25,00) is not part of the 40,00.
TEST_F(MensalAnulacoesExtrasTest, WhatTheAnnulledExtraBudgetOrderPaidIsOfItsExtraBudgetAllocationsAlone) {
    Extras(4, 3);
    Empenho(5001);
    Parcela(5001, 5001, 1, 1, "25");
    Subord(950, 5001, 1);
    Rateio(5001, 950, 60, 5001, 1, QDate(2026, 3, 5), "25", "0001", 90, {{"CHEQN", "CH90"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOP"}));
    EXPECT_EQ(PartesDosRegistros("AOP0326.txt", "10", {{2 + 46 + 23 + 1 + 8 + 8, 26}}),
              QStringList{"0000000040,000000000030,00"});
}

// The installments an extra-budget annulment stores its number in are those annulled on its own day:
// commitment 3004's annulment by the same cheque and value on 2 April is not March's.
TEST_F(MensalAnulacoesExtrasTest, AnAnnulmentOfAnotherDayLendsNoInstallment) {
    Extras(4, 3);
    Exec("INSERT INTO DESSUB (DB, PK_DESSUB, PKEMP, NUMSUB, NUMSUBA, VADEM) VALUES (1, 6004, 3004, 2, 1, "
         "-10)");
    Rateio(6004, 950, 61, 3004, 2, QDate(2026, 4, 2), "-10", "0001", 91, {{"CHEQN", "CH90"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOP"}));
    EXPECT_EQ(Ordpgtce(), QStringList({"950/3001/1=1", "950/3002/1=1", "950/3003/1=1", "950/3004/1=null",
                                       "951/3001/1=null"}));
}

} // namespace

namespace {

// Where an extra-budget annulment's document need not carry the paid line's text, its own text is told a
// discount in capitals alone: an annulment written "desconto" still has its document and source.
TEST_F(MensalAnulacoesExtrasTest, AnAnnulmentTextInSmallLettersIsNoDiscount) {
    Extras(1, 1);
    Exec("UPDATE RATEIO_PAGAMENTO SET CHEQN = 'desconto' WHERE VALOR < 0");
    TOpcoesPagamentos o;
    o.MesmoChequeNosDocumentos = false;
    auto g = NovoMensal();
    g->RegistraEscritor(TiposGeracao::Mensal, QStringLiteral("AOP"),
                        [p = g.get(), o](const QString &mes) { GeraMensalAOP(*p, mes, o); });
    ASSERT_TRUE(GeraMensal(*g, {"AOP"}));
    EXPECT_EQ(Tipos(Linhas("AOP0326.txt")), QStringList({"10", "12", "13", "99"}));
}

} // namespace

namespace {

// An extra-budget order has no settlement records, though the installment it pays has a settlement.
TEST_F(MensalPagamentosTest, AnExtraBudgetOrderHasNoSettlementRecords) {
    EmpenhoExtra(300, 40);
    Liquidacao(300, QDate(2026, 3, 8), "150", 1);
    Parcela(1, 300, 1, 1, "150");
    Subord(900, 300, 1);
    Ordem(900, 45, QStringLiteral("RETENCAO DO INSS DE FEVEREIRO"));
    Rateio(1, 900, 45, 300, 1, QDate(2026, 3, 10), "150", "0001", 77);
    Cheque(77, "150");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
    EXPECT_EQ(Tipos(Linhas("OPS0326.txt")), QStringList({"10", "12", "13", "99"}));
}

// A refund of an amendment is an annulment only by its text DEVOLVE: a refund entry of another text is
// none (nor a budget annulment).
TEST_F(MensalPagamentosTest, ARefundEntryOfAnotherTextIsNoAnnulment) {
    Empenho(140);
    Parcela(1, 140, 1, 1, "500", {{"PRODU", "PAGAMENTO ORIGINAL"}});
    Subord(910, 140, 1);
    Ordem(910, 70, QStringLiteral("PAGAMENTO"), QDate(2026, 3, 3));
    Rateio(1, 910, 70, 140, 1, QDate(2026, 3, 3), "500", "0001", 77);
    Exec("INSERT INTO ORDCRE (DB, ORDCRE, CONTA, CONTAD) VALUES (1, 5, '0001', 1)");
    Empenho(141, {{"TPEM", "DA"}, {"PKEMPA", 140}, {"ORDCRE", 5}});
    Parcela(2, 141, 1, 1, "-100");
    Rateio(2, 911, 71, 141, 1, QDate(2026, 3, 22), "-100", "0001", 95, {{"CHEQN", "ESTORNO"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOP"}));
    EXPECT_EQ(Saida("AOP0326.txt"), Arquivo({Trailer(383, 1)}));
    EXPECT_EQ(Ordpgtce(), QStringList{"910/140/1=null"});
}

// The annulment of a carried-over payment that a discount made in full has the discount's document, but
// no source record: the sources of such annulments are of budget allocations alone.
TEST_F(MensalPagamentosTest, ACarriedOverAnnulmentByDiscountHasItsDocumentWithoutSource) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, BALCO) VALUES (1, 30, 30, 1, 'R', "
         "'01001', '321110000')");
    EmpenhoDeRestos(125, "01001");
    PagamentoPorDescontoAnulado(125, {{"DESCO", "-200"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOP"}));
    const QStringList l = Linhas("AOP0326.txt");
    ASSERT_EQ(Tipos(l), QStringList({"10", "12", "99"})) << l.join("\n").toStdString();
    EXPECT_EQ(l[1].mid(2 + 46 + 23, 39 + 2 + 13 + 8 + 13),
              Reg({Conta("56789", 81), "01", "0000000200,00", "10032026", "0000000000,00"}));
}

// Without the payroll field an order is not checked: a carried-over order whose former unit is not
// registered is written under unit 00 without a log row.
TEST_F(MensalPagamentosTest, WithoutThePayrollFieldAnOrderWithoutUnitIsNotTold) {
    FichaDeRestos();
    EmpenhoDeRestos(124, "07777");
    Ordem(124, 47, "RESTO");
    Rateio(1, 124, 47, 124, 1, QDate(2026, 3, 12), "10", "0001", 77);
    Cheque(77, "10");
    TOpcoesPagamentos o;
    o.CampoFolha = false;
    auto g = NovoMensal();
    g->RegistraEscritor(TiposGeracao::Mensal, QStringLiteral("OPS"),
                        [p = g.get(), o](const QString &mes) { GeraMensalOPS(*p, mes, o); });
    ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
    EXPECT_EQ(PartesDosRegistros("OPS0326.txt", "10", {{2 + 4 + 2, 2}}), QStringList{"00"});
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

} // namespace
