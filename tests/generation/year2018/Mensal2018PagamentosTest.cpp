// The 2018 payment orders (OPS): flags as stored, a carried-over element by position, a settlement by
// its own number, documents told by their texts with the month's value of the text, and the zero-value
// documents of orders settled by discount. The annulments (AOP): the details under the settlements, the
// numbers of the annulments and their write-back into SUBORD (annulments of an installment only) in one
// transaction kept only with the whole file, the session context put back.
#include "generation/year2018/Fixture2018.h"
#include "generation/year2020/PagamentosFixture.h"

#include <QFileInfo>
#include <tuple>

namespace {

using AnulacoesPagamento2018Test = AnulacoesPagamentoSobre<Teste2018Base, 2018>;

// Fields 2 to 11 of an OPS record: the allocation's program 0001 / 04.122 / 2001, organ and unit 01,
// `elemento`, no original dotation, then commitment and order numbers.
QString Inicio(const char *programa, const char *funcao, const char *sub, const char *projativ,
               const char *elemento, int empenho, int ordem) {
    return Reg(
        {programa, "01", "01", funcao, sub, projativ, elemento, Zeros(21), N(empenho, 6), N(ordem, 6)});
}
QString Orcamentario(int empenho, int ordem) {
    return Inicio("0001", "04", "122", "2001", "33903001", empenho, ordem);
}
// Unit 01, bank account 001 / 1234 / 56789-0 (type 01) by the 2020 court rules, and the document number.
QString ContaDoc(const QString &documento) {
    return Reg({"01", "001", "1234", "000000056789", "0", "01", documento});
}
QString Registro10(const QString &ini, const char *tipo, const char *inscricao, const char *emissao,
                   const char *valor, int seq) {
    return Reg({"10", ini, tipo, inscricao, emissao, valor, S("FORNECEDOR A", 50), "1", "12345678000190",
                S("PAGAMENTO", 200), Zeros(11), Brancos(50), "999999", N(seq, 6)});
}
// Records "12" and "13" of one document of account 0001 (source 1/00/500).
QStringList Documento(const QString &ini, const QString &doc, const char *valorDoc, const char *emissao,
                      const char *associado, int seq) {
    return {Reg({"12", ini, ContaDoc(doc), "01", valorDoc, emissao, associado, Brancos(287), N(seq, 6)}),
            Reg({"13", ini, ContaDoc(doc), "100500", associado, Brancos(304), N(seq + 1, 6)})};
}

// The payments of 2018; `ConfereAnulacaoExtra` writes the annulment of an extra-budget payment of sheet
// `ficha` and checks its records under the unit `unidade`.
class Pagamentos2018Test : public PagamentosSobre<Teste2018Base, 2018> {
protected:
    void ConfereAnulacaoExtra(int ficha, const char *unidade) {
        // commitment 500 of extra-budget sheet `ficha`: order 910 (60) pays 300.00 on 10 March, order 911 (61)
        // annuls it all on 22 March by document 950
        Empenho(500, {{"FICHA", ficha}});
        Ordem(910, 60);
        Ordem(911, 61);
        Paga(1, 910, 60, 500, 1, QDate(2018, 3, 10), "300", 77, "77");
        Paga(2, 911, 61, 500, 2, QDate(2018, 3, 22), "-300", 78, "950", {{"NUMSUBA", 1}});
        Liquidacao(500, "300");
        auto g = Novo2018();
        ASSERT_TRUE(Gera(*g, {"AOP"}));
        // no program, function, project or element; organ 01, the unit `unidade`
        const QString ini = Reg({"0000", "01", QLatin1String(unidade), "00", "000", "0000", "00000000", Zeros(21),
                                 "000000", "000060", "22032018", "001"});
        const QString conta = ContaDoc(N(950, 15));
        EXPECT_EQ(
            Linhas("AOP0318.txt"),
            QStringList(
                {Reg({"10", ini, "9", "00000000", "10032018", "0000000300,00", "0000000300,00",
                      S("FORNECEDOR A", 50), "1", "12345678000190", S("PAGAMENTO", 200), "000061", "000001"}),
                 Reg({"12", ini, conta, "01", "0000000300,00", "10032018", "0000000300,00", Brancos(239),
                      "000002"}),
                 Reg({"13", ini, conta, "100500", "0000000300,00", Brancos(256), "000003"}), Trailer(383, 4)}));
        // the annulling order's installment of the commitment itself
        EXPECT_EQ(Ordpgtce(), QStringList({"910/500/1=null", "911/500/2=1"}));
    }
};

TEST_F(Pagamentos2018Test, OneDocumentTextOfTwoOrdersShowsItsWholeValueAndALowerCaseFlagIsNoKind) {
    Empenho(123);
    Empenho(124);
    Ordem(901, 46);
    Ordem(902, 47);
    // both orders paid by the document text "500" of two cheques
    Paga(1, 901, 46, 123, 1, QDate(2018, 3, 10), "300", 77, "500");
    Paga(2, 902, 47, 124, 1, QDate(2018, 3, 10), "200", 78, "500");
    // the settlement of commitment 123, court number 71
    Liquidacao(123, "300", "71");
    // a budget line whose flag is stored in lower case, paid by order 48
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV) VALUES (1, 21, 21, 1, 'n', '01001', '0001', '04', '122', '2001')");
    Empenho(125, {{"FICHA", 21}});
    Ordem(903, 48);
    Paga(3, 903, 48, 125, 1, QDate(2018, 3, 10), "50", 79, "79");
    auto g = Novo2018();
    ASSERT_TRUE(Gera(*g, {"OPS"}));
    const QString doc = N(500, 15);
    QStringList esperado{Registro10(Orcamentario(123, 46), "2", "02032018", "10032018", "0000000300,00", 1),
                         Reg({"11", Orcamentario(123, 46), "000004", "05032018", "0000000300,00",
                              "0000000300,00", Brancos(322), "000002"})};
    esperado << Documento(Orcamentario(123, 46), doc, "0000000500,00", "10032018", "0000000300,00", 3);
    esperado << Registro10(Orcamentario(124, 47), "2", "02032018", "10032018", "0000000200,00", 5);
    esperado << Documento(Orcamentario(124, 47), doc, "0000000500,00", "10032018", "0000000200,00", 6);
    esperado << Trailer(420, 8);
    EXPECT_EQ(Linhas("OPS0318.txt"), esperado);
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
    // 2019 upper-cases the flag, so order 48 is budgetary there
    auto g2019 = Novo2019Em2018();
    ASSERT_TRUE(Gera(*g2019, {"OPS"}));
    QStringList ordens;
    for (const QString &r : Linhas("OPS0318.txt"))
        if (r.startsWith("10"))
            ordens << r.mid(54, 6);
    EXPECT_EQ(ordens, QStringList({"000046", "000047", "000048"}));
}

// A document's value is the month's payments of its text: the payments of 300 and 200 of 10 March by
// the text "500", not an annulment of 50 of that text on 20 March nor a payment of 100 by it on
// 28 February: 500,00.
TEST_F(Pagamentos2018Test, ADocumentsValueIsTheMonthsPaymentsOfItsTextAlone) {
    Empenho(123);
    Empenho(124);
    Empenho(125);
    Ordem(901, 46);
    Ordem(902, 47);
    Ordem(903, 48);
    Ordem(904, 49);
    Paga(1, 901, 46, 123, 1, QDate(2018, 3, 10), "300", 77, "500");
    Paga(2, 902, 47, 124, 1, QDate(2018, 3, 10), "200", 78, "500");
    Paga(3, 903, 48, 124, 2, QDate(2018, 3, 20), "-50", 79, "500", {{"NUMSUBA", 1}});
    Paga(4, 904, 49, 125, 1, QDate(2018, 2, 28), "100", 80, "500");
    Liquidacao(123, "300", "71");
    auto g = Novo2018();
    ASSERT_TRUE(Gera(*g, {"OPS"}));
    // each record's type; a document's value and its associated value (after the document type and
    // after the emission date)
    QStringList registros;
    for (const QString &r : Linhas("OPS0318.txt"))
        registros << (r.startsWith("12") ? r.left(2) + u':' + r.mid(101, 13) + u'/' + r.mid(122, 13) : r.left(2));
    EXPECT_EQ(registros, QStringList({"10", "11", "12:0000000500,00/0000000300,00", "13", "10",
                                      "12:0000000500,00/0000000200,00", "13", "99"}));
}

// The person responsible for payments is flagged by RESP_PAG 'S' as stored: one flagged 's' is nobody.
TEST_F(Pagamentos2018Test, ThePersonResponsibleForPaymentsIsFlaggedAsStored) {
    Empenho(100);
    Ordem(901, 46);
    Parcela(1, 100, 1, "300");
    Rateio(1, 901, 46, 100, 1, QDate(2018, 3, 10), "300", 77, "77");
    Cheque(77, "300");
    for (const auto &[marca, conta] : {std::pair{"S", true}, std::pair{"s", false}}) {
        SCOPED_TRACE(marca);
        Exec("DELETE FROM RESPONSAVEIS");
        Responsavel(7, QStringLiteral("1 - Gestor/Ordenador Despesa"), QStringLiteral("2018-01-01"),
                    QStringLiteral("2018-12-31"), {{"RESP_PAG", marca}});
        auto g = Novo2018();
        ASSERT_TRUE(Gera(*g, {"OPS"}));
        const QStringList l = Linhas("OPS0318.txt");
        ASSERT_FALSE(l.isEmpty());
        // fields 20 and 21 of record "10", after its first 355 characters
        EXPECT_EQ(l[0].mid(355, 61),
                  conta ? QStringLiteral("00000000007") + S("PESSOA 7", 50) : Zeros(11) + Brancos(50));
    }
}

TEST_F(Pagamentos2018Test, ARemainderReadsItsElementByPositionAndADiscountSettlementShowsItsZeroDocument) {
    // a remainder of 2017 on a line of account 3211, whose CATEC_ANT2 2018 does not read
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, BALCO) "
         "VALUES (1, 30, 30, 1, 'R', '01001', '321110000')");
    Empenho(126, {{"FICHA", 30},
                  {"DATAE", QDate(2017, 10, 2)},
                  {"CATEC_ANT", "3.3.90.30.01"},
                  {"CATEC_ANT2", "3.1.90.11.00"},
                  {"CFPRO_ANT", "04.122.0012.2001"},
                  {"CODLO_ANT", "01001"}});
    Ordem(904, 49);
    Paga(3, 904, 49, 126, 1, QDate(2018, 3, 12), "80", 81, "81");
    // order 55 settles commitment 127 wholly by a discount of 50.00 on 12 March; its paying document
    // 8300 is of value 0
    Empenho(127);
    Ordem(905, 55);
    Exec("UPDATE ORDPAG SET COMP = 'S', VALOR = 0, DESCO = 50, DTPAG = '2018-03-12' WHERE ORDPG = 905");
    Paga(4, 905, 55, 127, 1, QDate(2018, 3, 12), "50", 82, "DESCONTO");
    Exec("INSERT INTO CHEQORD (DB, CHEQORD, VALOR, CHEQN, DTLAN, ORDPG, CONTA, CONTAD, TIPODOCFINAN) "
         "VALUES (1, 83, 0, '8300', '2018-03-12', 905, '0001', 1, 1)");
    auto g = Novo2018();
    ASSERT_TRUE(Gera(*g, {"OPS"}));
    const QString resto = Inicio("0012", "04", "122", "2001", "33903001", 126, 49);
    QStringList esperado{Registro10(resto, "3", "02102017", "12032018", "0000000080,00", 1)};
    esperado << Documento(resto, N(81, 15), "0000000080,00", "12032018", "0000000080,00", 2);
    esperado << Registro10(Orcamentario(127, 55), "2", "02032018", "12032018", "0000000050,00", 4);
    // no payment of the month carries the text 8300: its value is blank
    esperado << Documento(Orcamentario(127, 55), N(8300, 15), "0000000000,00", "12032018", "0000000000,00",
                          5);
    esperado << Trailer(420, 7);
    EXPECT_EQ(Linhas("OPS0318.txt"), esperado);
    // 2019: the element from CATEC_ANT2, and no document for a discount that leaves the installment open
    auto g2019 = Novo2019Em2018();
    ASSERT_TRUE(Gera(*g2019, {"OPS"}));
    QStringList tipos;
    for (const QString &r : Linhas("OPS0318.txt")) {
        tipos << r.left(2);
        if (r.startsWith("10") && r.mid(48, 6) == "000126") {
            EXPECT_EQ(r.mid(19, 8), "31901100");
        }
    }
    EXPECT_EQ(tipos, QStringList({"10", "12", "13", "10", "99"}));
}

// The zero-value documents of an order settled wholly by discount belong to the month of the order's
// payment date, whatever the documents' own dates, and carry the document's date as their emission:
// order 55 (commitment 127) paid on 31 March by a document dated 2 April shows it in March, dated
// 02042018; order 56 (commitment 128) paid on 1 April by a document dated 31 March shows none in March.
TEST_F(Pagamentos2018Test, ADiscountSettlementShowsItsZeroDocumentInTheMonthOfItsOrdersPayment) {
    const struct {
        int empenho, ordem, seq, rateio;
        const char *pagamento, *documento;
        int cheque;
        const char *cheqn;
    } quitacoes[] = {{127, 905, 55, 4, "2018-03-31", "2018-04-02", 83, "8300"},
                     {128, 906, 56, 5, "2018-04-01", "2018-03-31", 84, "8400"}};
    for (const auto &q : quitacoes) {
        Empenho(q.empenho);
        Ordem(q.ordem, q.seq);
        Exec(QStringLiteral("UPDATE ORDPAG SET COMP = 'S', VALOR = 0, DESCO = 50, DTPAG = '%1' WHERE ORDPG = %2")
                 .arg(QLatin1String(q.pagamento))
                 .arg(q.ordem));
        Paga(q.rateio, q.ordem, q.seq, q.empenho, 1, QDate(2018, 3, 12 + q.rateio), "50", 80 + q.rateio,
             "DESCONTO");
        Exec(QStringLiteral("INSERT INTO CHEQORD (DB, CHEQORD, VALOR, CHEQN, DTLAN, ORDPG, CONTA, CONTAD, "
                            "TIPODOCFINAN) VALUES (1, %1, 0, '%2', '%3', %4, '0001', 1, 1)")
                 .arg(q.cheque)
                 .arg(QLatin1String(q.cheqn), QLatin1String(q.documento))
                 .arg(q.ordem));
    }
    auto g = Novo2018();
    ASSERT_TRUE(Gera(*g, {"OPS"}));
    QStringList esperado{Registro10(Orcamentario(127, 55), "2", "02032018", "16032018", "0000000050,00", 1)};
    esperado << Documento(Orcamentario(127, 55), N(8300, 15), "0000000000,00", "02042018", "0000000000,00", 2);
    esperado << Registro10(Orcamentario(128, 56), "2", "02032018", "17032018", "0000000050,00", 4);
    esperado << Trailer(420, 5);
    EXPECT_EQ(Linhas("OPS0318.txt"), esperado);
}

// A document of the kind PIX is of none of the listed kinds ("99"), and the order's description is
// written as stored, its accents kept: order 46 "PAGAMENTO DE SERVIÇOS" pays commitment 123 by PIX.
TEST_F(Pagamentos2018Test, APixDocumentIsOfNoKindAndTheDescriptionKeepsItsAccents) {
    Empenho(123);
    Ordem(901, 46);
    Exec("UPDATE ORDPAG SET PRODU = 'PAGAMENTO DE SERVIÇOS' WHERE ORDPG = 901");
    Parcela(1, 123, 1, "300");
    Subord(901, 123, 1);
    Rateio(1, 901, 46, 123, 1, QDate(2018, 3, 10), "300", 77, "77", 2);
    Cheque(77, "300");
    auto g = Novo2018();
    ASSERT_TRUE(Gera(*g, {"OPS"}));
    const QString ini = Orcamentario(123, 46), doc = N(77, 15);
    QString r10 = Registro10(ini, "2", "02032018", "10032018", "0000000300,00", 1);
    r10.replace(155, 200, S(QStringLiteral("PAGAMENTO DE SERVIÇOS"), 200));
    EXPECT_EQ(Linhas("OPS0318.txt"),
              QStringList({r10,
                           Reg({"12", ini, ContaDoc(doc), "99", "0000000300,00", "10032018", "0000000300,00",
                                Brancos(287), "000002"}),
                           Reg({"13", ini, ContaDoc(doc), "100500", "0000000300,00", Brancos(304), "000003"}),
                           Trailer(420, 4)}));
}

// A payment without document text (CHEQN null) is no document: it passes no test on its text, so order 46
// has its record "10" and no document or source; order 47, of text 78, has them.
TEST_F(Pagamentos2018Test, APaymentWithoutDocumentTextHasNoDocument) {
    Empenho(123);
    Empenho(124);
    Ordem(901, 46);
    Ordem(902, 47);
    Paga(1, 901, 46, 123, 1, QDate(2018, 3, 10), "300", 77, "77");
    Paga(2, 902, 47, 124, 1, QDate(2018, 3, 10), "200", 78, "78");
    Exec("UPDATE RATEIO_PAGAMENTO SET CHEQN = NULL WHERE PK_RATEIO_PAGAMENTO = 1");
    auto g = Novo2018();
    ASSERT_TRUE(Gera(*g, {"OPS"}));
    QStringList l;
    for (const QString &r : Linhas("OPS0318.txt"))
        l << r.left(2) + (r.startsWith(u"99") ? QString() : u':' + r.mid(54, 6));
    EXPECT_EQ(l, QStringList({"10:000046", "10:000047", "12:000047", "13:000047", "99"}));
}

// A document paid from an investment detail (chart code 114110901, one of the five exact codes) carries
// bank 888, branch 8888, the chart code as its account, digit 8 and type 04, whatever court detail
// (DETALHE_TCE 987654) the detail holds, in its record "12" and its sources' "13".
TEST_F(Pagamentos2018Test, ADocumentOfAnInvestmentDetailKeepsItsChartCodeWhateverItsCourtDetail) {
    Exec("UPDATE DESCON_DETALHE SET BALCO_TCE = '114110901', DETALHE_TCE = '987654' WHERE PK_DESCON_DETALHE = 1");
    Empenho(123);
    Ordem(901, 46);
    Paga(1, 901, 46, 123, 1, QDate(2018, 3, 10), "300", 77, "77");
    auto g = Novo2018();
    ASSERT_TRUE(Gera(*g, {"OPS"}));
    QStringList contas; // record type, then the bank, branch, account, digit and type
    for (const QString &r : Linhas("OPS0318.txt"))
        if (r.startsWith(u"12") || r.startsWith(u"13"))
            contas << r.left(2) + u':' + r.mid(62, 22);
    const QString c888 = QStringLiteral("888") + "8888" + "000114110901" + "8" + "04";
    EXPECT_EQ(contas, QStringList({"12:" + c888, "13:" + c888}));
}

// A remainder's unit is that of its commitment's former unit code alone: commitment 126 of 2017 names
// the code 09009, which no unit has (the register of former units takes it to 01001), so its order 49
// is written under unit 00; commitment 129 names 01001 and is written under unit 01.
TEST_F(Pagamentos2018Test, ARemaindersUnitIsThatOfItsFormerCodeAlone) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, BALCO) "
         "VALUES (1, 30, 30, 1, 'R', '01001', '321110000')");
    Exec("INSERT INTO TABUNIDADE_ANT (DB, CODLO_ATUAL, CODLO_ANT) VALUES (1, '09009', '01001')");
    for (const auto &[pkemp, ordpg, seq, unidade] :
         {std::tuple{126, 904, 49, "09009"}, std::tuple{129, 905, 50, "01001"}}) {
        Empenho(pkemp, {{"FICHA", 30},
                        {"DATAE", QDate(2017, 10, 2)},
                        {"CATEC_ANT", "3.3.90.30.01"},
                        {"CFPRO_ANT", "04.122.0012.2001"},
                        {"CODLO_ANT", unidade}});
        Ordem(ordpg, seq);
        Paga(pkemp, ordpg, seq, pkemp, 1, QDate(2018, 3, 12), "80", pkemp, QString::number(pkemp));
    }
    auto g = Novo2018();
    ASSERT_TRUE(Gera(*g, {"OPS"}));
    QStringList ordens; // order number and unit of each record "10"
    for (const QString &r : Linhas("OPS0318.txt"))
        if (r.startsWith(u"10"))
            ordens << r.mid(54, 6) + u':' + r.mid(8, 2);
    EXPECT_EQ(ordens, QStringList({"000049:00", "000050:01"}));
}

TEST_F(Pagamentos2018Test, AnExtraBudgetAnnulmentHasNoSettlementRecordButItsDocumentsAndStampsItsOrder) {
    // organ and unit 01 of the extra-budget account's unit
    ConfereAnulacaoExtra(40, "01");
}

// The same annulment on a sheet whose extra-budget account 701 is not registered: reported all the same,
// under unit 00.
TEST_F(Pagamentos2018Test, AnExtraBudgetAnnulmentWithoutRegisteredAccountIsReportedUnderUnitZero) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO) "
         "VALUES (1, 41, 41, 1, 'S', 701, '211100')");
    ConfereAnulacaoExtra(41, "00");
}

// Sheet 41 names the extra-budget account 701, which has no register; sheet 40 the registered account
// 700 of unit 01. An extra-budget payment is reported whether or not its sheet's account is registered,
// the account giving only the unit (00 without it): order 905 (60) pays commitment 300 of sheet 41 by
// document 90. The zero-value document of an order settled wholly by discount takes the order's unit
// from a registered account alone: order 907 (62) of sheet 41 has its record "10" and no document, order
// 908 (63) of sheet 40 its document and source.
TEST_F(Pagamentos2018Test, AnExtraBudgetPaymentWithoutRegisteredAccountIsReportedUnderUnitZero) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO) "
         "VALUES (1, 41, 41, 1, 'S', 701, '211100')");
    Empenho(300, {{"FICHA", 41}});
    Ordem(905, 60);
    Paga(1, 905, 60, 300, 1, QDate(2018, 3, 10), "50", 90, "90");
    for (const auto &[pkemp, ficha, ordpg, seq, pk] :
         {std::tuple{301, 41, 907, 62, 2}, std::tuple{302, 40, 908, 63, 3}}) {
        Empenho(pkemp, {{"FICHA", ficha}});
        Ordem(ordpg, seq);
        Exec(QStringLiteral("UPDATE ORDPAG SET COMP = 'S', VALOR = 0, DESCO = 40, DTPAG = '2018-03-12' WHERE "
                            "ORDPG = %1")
                 .arg(ordpg));
        Paga(pk, ordpg, seq, pkemp, 1, QDate(2018, 3, 12), "40", 90 + pk, "DESCONTO");
        Exec(QStringLiteral("INSERT INTO CHEQORD (DB, CHEQORD, VALOR, CHEQN, DTLAN, ORDPG, CONTA, CONTAD, "
                            "TIPODOCFINAN) VALUES (1, %1, 0, '%2', '2018-03-12', %3, '0001', 1, 1)")
                 .arg(80 + pk)
                 .arg(8000 + pk)
                 .arg(ordpg));
    }
    auto g = Novo2018();
    ASSERT_TRUE(Gera(*g, {"OPS"}));
    // each record's type and unit, with the order's number and type of a "10"
    QStringList l;
    for (const QString &r : Linhas("OPS0318.txt"))
        l << r.left(2) + u':' + r.mid(8, 2) + (r.startsWith(u"10") ? u':' + r.mid(54, 6) + u':' + r.mid(60, 1) : QString());
    EXPECT_EQ(l, QStringList({"10:00:000060:9", "12:00", "13:00", "10:00:000062:9", "10:01:000063:9", "12:01",
                              "13:01", "99:  "}));
}

// An extra-budget sheet is one flagged 'S' whose ledger account does not begin with 3211; sheet 42 has no
// ledger account stored, so it is one of them: order 906 (64) paying its commitment 310 by document 91
// is an extra-budget order of unit 01 with its document and source, and its annulment is reported as
// the registered sheet's is.
TEST_F(Pagamentos2018Test, AnExtraBudgetSheetWithoutLedgerAccountIsExtraBudget) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (1, 42, 42, 1, 'S', 700)");
    Empenho(310, {{"FICHA", 42}});
    Ordem(906, 64);
    Paga(1, 906, 64, 310, 1, QDate(2018, 3, 10), "50", 91, "91");
    auto g = Novo2018();
    ASSERT_TRUE(Gera(*g, {"OPS"}));
    QStringList l;
    for (const QString &r : Linhas("OPS0318.txt"))
        l << r.left(2) + u':' + r.mid(8, 2) + (r.startsWith(u"10") ? u':' + r.mid(54, 6) + u':' + r.mid(60, 1) : QString());
    EXPECT_EQ(l, QStringList({"10:01:000064:9", "12:01", "13:01", "99:  "}));
}

TEST_F(Pagamentos2018Test, AnExtraBudgetAnnulmentOfASheetWithoutLedgerAccountIsReported) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (1, 42, 42, 1, 'S', 700)");
    ConfereAnulacaoExtra(42, "01");
}

// 2018 follows every order with the entries withheld from its parcels, an extra-budget order too, whose
// records "14" carry the commitment number 0; the detail rows are those of the order and of the order's
// commitment key, which for an extra-budget order is -19999. Commitment -19999 (number 500) of the
// extra-budget sheet 43 (account 700, unit 01) is paid by order 920 (number 70) with 100.00 on 10 March;
// 10.00 of it are withheld on the receipt sheet 60 of account 700 (entry 501). 2019 writes no "14" for an
// extra-budget order.
TEST_F(Pagamentos2018Test, AnExtraBudgetOrderIsFollowedByItsRetentionsWithCommitmentNumberZero) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO, CODLO) "
         "VALUES (1, 43, 43, 1, 'S', 700, '211100', '01001')");
    Empenho(-19999, {{"FICHA", 43}, {"NEMPG", 500}});
    Ordem(920, 70);
    Paga(1, 920, 70, -19999, 1, QDate(2018, 3, 10), "100", 77, "77");
    Insere("RECDIS",
           {{"DB", 1}, {"PK_RECDIS", 60}, {"FICHA", 60}, {"EMPRESA", 1}, {"EXTRA", "S"}, {"FICHA_EXTRA", 700}});
    Insere("RECEIT",
           {{"DB", 1}, {"NLANC", 501}, {"FICHA", 60}, {"DTLAN", QDate(2018, 3, 10)}, {"PKEMP", -19999}, {"NUMSUB", 1}},
           {}, {{"VAREC", "10"}});
    auto g = Novo2018();
    ASSERT_TRUE(Gera(*g, {"OPS"}));
    const QStringList l = Linhas("OPS0318.txt");
    EXPECT_EQ(Tipos(l), QStringList({"10", "12", "13", "14", "99"}));
    // the commitment's allocation (no program, function or action on the sheet; organ and unit 01; the
    // element of its classification), commitment number 0, order 70, type 01 of sub-type 1, no entry
    // number on an extra-budget sheet, the account's description and the amount withheld
    const QString r14 = Reg({"14", "0000", "01", "01", "00", "000", "0000", "33903001", Zeros(21), "000000",
                             "000070", "01", "000000", S("INSS RETIDO", 50), "0000000010,00", Brancos(291),
                             "000004"});
    EXPECT_EQ(l.value(3), r14);
    auto g2019 = Novo2019Em2018();
    ASSERT_TRUE(Gera(*g2019, {"OPS"}));
    EXPECT_EQ(Tipos(Linhas("OPS0318.txt")), QStringList({"10", "12", "13", "99"}));
}

TEST_F(Pagamentos2018Test, AnAnnulledDiscountSettlementShowsTheZeroDocumentOfItsSettlementOrder) {
    // order 901 (46) paid installment 1 of commitment 123 by a discount of 50.00 on 10 March; order 920
    // (70) undoes it on 25 March: a settlement of value 0 with a discount of -50.00 and its paying document
    // 8000 of value 0
    Empenho(123);
    Ordem(901, 46);
    Paga(1, 901, 46, 123, 1, QDate(2018, 3, 10), "50", 77, "DESCONTO");
    Ordem(920, 70);
    Exec("UPDATE ORDPAG SET COMP = 'S', VALOR = 0, DESCO = -50, DTPAG = '2018-03-25' WHERE ORDPG = 920");
    Paga(2, 920, 70, 123, 2, QDate(2018, 3, 25), "-50", 79, "DESCONTO", {{"NUMSUBA", 1}});
    Exec("INSERT INTO CHEQORD (DB, CHEQORD, VALOR, CHEQN, DTLAN, ORDPG, CONTA, CONTAD, TIPODOCFINAN) "
         "VALUES (1, 80, 0, '8000', '2018-03-25', 920, '0001', 1, 1)");
    Liquidacao(123, "50");
    auto g = Novo2018();
    ASSERT_TRUE(Gera(*g, {"AOP"}));
    const QString ini = Reg({"0001", "01", "01", "04", "122", "2001", "33903001", Zeros(21), "000123",
                             "000046", "25032018", "001"});
    // no annulment of the month and no earlier paying document carries the text 8000: the number and
    // value of record "12" are formatted from nothing
    EXPECT_EQ(
        Linhas("AOP0318.txt"),
        QStringList(
            {Reg({"10", ini, "2", "02032018", "10032018", "0000000050,00", "0000000050,00",
                  S("FORNECEDOR A", 50), "1", "12345678000190", S("PAGAMENTO", 200), "999999", "000001"}),
             Reg({"11", ini, "000004", "05032018", "0000000050,00", Brancos(287), "000002"}),
             Reg({"12", ini, ContaDoc(Zeros(15)), "01", "0000000000,00", "25032018", "0000000000,00",
                  Brancos(239), "000003"}),
             Reg({"13", ini, ContaDoc(N(8000, 15)), "100500", "0000000000,00", Brancos(256), "000004"}),
             Trailer(383, 5)}));
    EXPECT_EQ(Ordpgtce(), QStringList({"901/123/1=null", "920/123/2=1"}));
}

// When no annulment of the month carries a document's text, its number and value come from the paying
// documents of that text of the earlier months only, the value what they paid (positive, as an
// annulment's turned value is): document 8000 of order 901 paid 30.00 on 15 February (counted: 30,00)
// and 20.00 on 1 March (the month itself, not counted).
TEST_F(Pagamentos2018Test, AnAnnulledDocumentWithoutTheMonthsTextTakesTheEarlierMonthsPayingDocuments) {
    Empenho(123);
    Ordem(901, 46);
    Paga(1, 901, 46, 123, 1, QDate(2018, 3, 10), "50", 77, "DESCONTO");
    Ordem(920, 70);
    Exec("UPDATE ORDPAG SET COMP = 'S', VALOR = 0, DESCO = -50, DTPAG = '2018-03-25' WHERE ORDPG = 920");
    Paga(2, 920, 70, 123, 2, QDate(2018, 3, 25), "-50", 79, "DESCONTO", {{"NUMSUBA", 1}});
    for (const auto &[cheque, valor, data, ordem] :
         {std::tuple{80, "0", "2018-03-25", 920}, std::tuple{81, "30", "2018-02-15", 901},
          std::tuple{82, "20", "2018-03-01", 901}})
        Exec(QStringLiteral("INSERT INTO CHEQORD (DB, CHEQORD, VALOR, CHEQN, DTLAN, ORDPG, CONTA, CONTAD, "
                            "TIPODOCFINAN) VALUES (1, %1, %2, '8000', '%3', %4, '0001', 1, 1)")
                 .arg(cheque)
                 .arg(QLatin1String(valor), QLatin1String(data))
                 .arg(ordem));
    Liquidacao(123, "50");
    auto g = Novo2018();
    ASSERT_TRUE(Gera(*g, {"AOP"}));
    const QString ini = Reg({"0001", "01", "01", "04", "122", "2001", "33903001", Zeros(21), "000123",
                             "000046", "25032018", "001"});
    QStringList documentos;
    for (const QString &r : Linhas("AOP0318.txt"))
        if (r.startsWith("12"))
            documentos << r;
    EXPECT_EQ(documentos, QStringList({Reg({"12", ini, ContaDoc(N(8000, 15)), "01", "0000000030,00", "25032018",
                                            "0000000000,00", Brancos(239), "000003"})}));
}

// One order annuls two installments of one commitment, each of its own settlement: their records "11"
// (with their documents) follow the installments' numbers, whatever the settlements' numbers.
TEST_F(Pagamentos2018Test, AnOrderAnnullingTwoInstallmentsWritesThemInTheirNumbersOrder) {
    // settlement numbers of installments 2 and 3
    for (const auto &[liq2, liq3] : {std::pair{5, 4}, std::pair{9, 10}}) {
        SCOPED_TRACE(liq2);
        Exec("DELETE FROM RATEIO_PAGAMENTO");
        Exec("DELETE FROM CHEQORD");
        Exec("DELETE FROM SUBORD");
        Exec("DELETE FROM DESSUB");
        Exec("DELETE FROM ORDPAG");
        Exec("DELETE FROM VIEWLIQ");
        Exec("DELETE FROM DESPES");
        // order 901 (46) paid installment 1 of commitment 123; order 903 (51) annuls 100.00 of it by
        // installment 2 and 50.00 by installment 3 on 20 March
        Empenho(123);
        Ordem(901, 46);
        Paga(1, 901, 46, 123, 1, QDate(2018, 3, 10), "1000", 77, "77");
        Ordem(903, 51);
        Paga(2, 903, 51, 123, 2, QDate(2018, 3, 20), "-100", 88, "ESTORNO", {{"NUMSUBA", 1}, {"NUMLIQ", liq2}});
        Paga(3, 903, 51, 123, 3, QDate(2018, 3, 20), "-50", 89, "ESTORNO", {{"NUMSUBA", 1}, {"NUMLIQ", liq3}});
        for (int liq : {liq2, liq3})
            Insere("VIEWLIQ",
                   {{"DB", 1}, {"PK_VIEWLIQ", liq}, {"PKEMP", 123}, {"NUMSUB", liq}, {"DATAE", QDate(2018, 3, 5)}},
                   {}, {{"VADEM", "1000"}});
        auto g = Novo2018();
        ASSERT_TRUE(Gera(*g, {"AOP"}));
        QStringList registros;
        for (const QString &r : Linhas("AOP0318.txt"))
            // a settlement record with its number and the value it gives back
            registros << (r.startsWith("11") ? r.left(2) + u'/' + r.mid(71, 6) + u'/' + r.mid(85, 13) : r.left(2));
        EXPECT_EQ(registros, QStringList({"10", "11/" + N(liq2, 6) + "/0000000100,00", "12", "13",
                                          "11/" + N(liq3, 6) + "/0000000050,00", "12", "13", "99"}));
    }
}

// One installment annulled through two bank accounts: its documents follow their accounts' bank codes
// before their texts.
TEST_F(Pagamentos2018Test, AnInstallmentAnnulledThroughTwoAccountsWritesItsDocumentsByTheirBanks) {
    // account 0002 of bank 104
    Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, CODLOCC, BANCO, AGENCIA_XML, CONTA_XML, "
         "DV_CONTA_XML) VALUES (1, 2, '0002', 1, '01001', '104', '4321', '11111', '1')");
    Exec("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, CONTA, CONTAD, BALCO_TCE, FONGRUPO, "
         "FONCODIGO, VINGRUPO) VALUES (1, 2, 2, '0002', 1, '111120100', '1', '00', '500')");
    // order 901 (46) paid installment 1 of commitment 123; order 903 (51) annuls 150.00 of it by
    // installment 2 on 20 March: 100.00 from account 0001 (document ESTORNO2), 50.00 from 0002 (ESTORNO1)
    Empenho(123);
    Ordem(901, 46);
    Paga(1, 901, 46, 123, 1, QDate(2018, 3, 10), "1000", 77, "77");
    Ordem(903, 51);
    Paga(2, 903, 51, 123, 2, QDate(2018, 3, 20), "-150", 88, "ESTORNO2", {{"NUMSUBA", 1}});
    Exec("UPDATE RATEIO_PAGAMENTO SET VALOR = -100 WHERE PK_RATEIO_PAGAMENTO = 2");
    Rateio(3, 903, 51, 123, 2, QDate(2018, 3, 20), "-50", 89, "ESTORNO1");
    Exec("UPDATE RATEIO_PAGAMENTO SET CONTA = '0002' WHERE PK_RATEIO_PAGAMENTO = 3");
    Cheque(89, "-50");
    Liquidacao(123, "1000");
    auto g = Novo2018();
    ASSERT_TRUE(Gera(*g, {"AOP"}));
    QStringList registros;
    for (const QString &r : Linhas("AOP0318.txt"))
        // a document's bank and annulled value, a source's bank and value
        registros << (r.startsWith("12")   ? r.left(2) + u'/' + r.mid(73, 3) + u'/' + r.mid(133, 13)
                      : r.startsWith("13") ? r.left(2) + u'/' + r.mid(73, 3) + u'/' + r.mid(116, 13)
                                           : r.left(2));
    EXPECT_EQ(registros, QStringList({"10", "11", "12/001/0000000100,00", "13/001/0000000100,00",
                                      "12/104/0000000050,00", "13/104/0000000050,00", "99"}));
}

TEST_F(AnulacoesPagamento2018Test, TwoAnnulmentsAreOneAndTwoAndAnAdvancesAnnulmentStoresNothing) {
    // the advance 130 of commitment 123, paid by order 905 and annulled in part on 25 March
    Empenho(130, {{"TPEM", "AD"}, {"PKEMPA", 123}});
    Ordem(905, 53);
    Paga(4, 905, 53, 130, 1, QDate(2018, 3, 5), "500", 78, "78");
    Paga(5, 905, 54, 130, 2, QDate(2018, 3, 25), "-100", 79, "78", {{"NUMSUBA", 1}});
    Exec("EXECUTE PROCEDURE SET_CONTEXTO('SESSION_LOG', 'X')");
    auto g = Novo2018();
    ASSERT_TRUE(Gera(*g, {"AOP"}));
    QStringList numeros;
    for (const QString &r : Linhas("AOP0318.txt")) {
        EXPECT_EQ(r.size(), 391) << r.toStdString();
        if (r.startsWith("10"))
            // the annulment number after program to order and the annulment date
            numeros << r.mid(2 + 46 + 12 + 8, 3);
    }
    // the two annulments of order 46 on 20 March, then the advance's of 25 March
    EXPECT_EQ(numeros, QStringList({"001", "002", "001"}));
    EXPECT_EQ(Ordpgtce(), QStringList({"901/123/1=null", "901/999/1=null", "903/123/2=1", "904/123/3=2",
                                       "905/130/1=null", "905/130/2=null"}));
    EXPECT_EQ(Contexto("SESSION_LOG"), "X");
}

TEST_F(AnulacoesPagamento2018Test, AnAnnulmentsDetailsHangUnderTheSettlementOfItsInstallment) {
    // without the settlement of the annulled installments, each annulment is its record "10" alone
    auto g = Novo2018();
    ASSERT_TRUE(Gera(*g, {"AOP"}));
    EXPECT_EQ(Tipos(Linhas("AOP0318.txt")), QStringList({"10", "10", "99"}));
    // settlement 4 of commitment 123 (court number 71), which both annulled installments belong to
    Liquidacao(123, "1000", "71");
    // the tax withheld from the paid installment (entry 501) and its 10.00 given back with installment 2
    // (entry 502), on the receipt sheet 60 of extra-budget account 700 (sub-type 1)
    Insere(
        "RECDIS",
        {{"DB", 1}, {"PK_RECDIS", 60}, {"FICHA", 60}, {"EMPRESA", 1}, {"EXTRA", "S"}, {"FICHA_EXTRA", 700}});
    for (const auto &[nlanc, dia, numsub, valor] :
         {std::tuple{501, 10, 1, "30"}, std::tuple{502, 20, 2, "-10"}})
        Insere("RECEIT",
               {{"DB", 1},
                {"NLANC", nlanc},
                {"FICHA", 60},
                {"DTLAN", QDate(2018, 3, dia)},
                {"PKEMP", 123},
                {"NUMSUB", numsub}},
               {}, {{"VAREC", valor}});
    auto g2 = Novo2018();
    ASSERT_TRUE(Gera(*g2, {"AOP"}));
    const QString dot = Reg({"0001", "01", "01", "04", "122", "2001", "33903001", Zeros(21)});
    // commitment 123, annulled order 46, annulled on 20 March, annulment `n`
    auto ini = [&](const char *n) { return Reg({dot, "000123", "000046", "20032018", n}); };
    // the document text ESTORNO has no digits; the month's annulments of it sum 200.00
    const QString conta = Reg({"01", "001", "1234", "000000056789", "0", "01", Zeros(15)});
    QStringList esperado;
    int seq = 1;
    for (const char *n : {"001", "002"}) {
        esperado << Reg({"10", ini(n), "2", "02032018", "10032018", "0000001000,00", "0000000100,00",
                         S("FORNECEDOR A", 50), "1", "12345678000190", S("PAGAMENTO", 200), "999999",
                         N(seq++, 6)});
        esperado << Reg({"11", ini(n), "000004", "05032018", "0000000100,00", Brancos(287), N(seq++, 6)});
        esperado << Reg({"12", ini(n), conta, "01", "0000000200,00", "10032018", "0000000100,00",
                         Brancos(239), N(seq++, 6)});
        esperado << Reg({"13", ini(n), conta, "100500", "0000000100,00", Brancos(256), N(seq++, 6)});
        // the retention given back with installment 2 (first annulment) alone, numbered by the entry it
        // reverses
        if (QLatin1String(n) == "001")
            esperado << Reg({"14", ini(n), "01", "0000000010,00", "000501", Brancos(293), N(seq++, 6)});
    }
    esperado << Trailer(383, seq);
    EXPECT_EQ(Linhas("AOP0318.txt"), esperado);
    EXPECT_EQ(Ordpgtce(), QStringList({"901/123/1=null", "901/999/1=null", "903/123/2=1", "904/123/3=2"}));
}

// One annulling order that takes back two instalments of a commitment paid by two orders makes two
// annulments, one per annulled order; each is followed by the settlement, document and source of its own
// annulled payment alone, never by the other's. Order 903 (number 51) annuls 100.00 of instalment 1,
// paid by order 901 (46), with document 88, and 50.00 of instalment 2, paid by order 902 (47), with
// document 89.
TEST_F(Pagamentos2018Test, EachAnnulledOrderOfOneAnnullingOrderTakesOnlyItsOwnDetails) {
    Empenho(123);
    Ordem(901, 46);
    Ordem(902, 47);
    Ordem(903, 51);
    Paga(1, 901, 46, 123, 1, QDate(2018, 3, 10), "600", 77, "77");
    Paga(2, 902, 47, 123, 2, QDate(2018, 3, 10), "400", 78, "78");
    Paga(3, 903, 51, 123, 3, QDate(2018, 3, 20), "-100", 88, "88", {{"NUMSUBA", 1}});
    Paga(4, 903, 51, 123, 4, QDate(2018, 3, 20), "-50", 89, "89", {{"NUMSUBA", 2}});
    Liquidacao(123, "1000");
    auto g = Novo2018();
    ASSERT_TRUE(Gera(*g, {"AOP"}));
    // each record's type and annulled order number (field 11, after the classification and commitment),
    // with the annulled value of a "10" and an "11" and the document number of a "12"
    QStringList l;
    for (const QString &r : Linhas("AOP0318.txt")) {
        QString k = r.left(2) + u':' + r.mid(54, 6);
        if (r.startsWith(u"10"))
            k += u':' + r.mid(101, 13);
        else if (r.startsWith(u"11"))
            k += u':' + r.mid(85, 13);
        else if (r.startsWith(u"12"))
            k += u':' + r.mid(95, 15);
        l << (r.startsWith(u"99") ? QStringLiteral("99") : k);
    }
    EXPECT_EQ(l, QStringList({"10:000046:0000000100,00", "11:000046:0000000100,00", "12:000046:" + N(88, 15),
                              "13:000046", "10:000047:0000000050,00", "11:000047:0000000050,00",
                              "12:000047:" + N(89, 15), "13:000047", "99"}));
}

TEST_F(AnulacoesPagamento2018Test, ARefundWhateverItsTextStampsNothingAndTheOthersAreNumberedAgain) {
    // refund 131 of commitment 123 (type DA, document text not DEVOLVE) on 20 March, by order 906
    Empenho(131, {{"TPEM", "DA"}, {"PKEMPA", 123}});
    Ordem(906, 56);
    Paga(6, 906, 56, 131, 1, QDate(2018, 3, 20), "-40", 90, "ESTORNO");
    auto g = Novo2018();
    ASSERT_TRUE(Gera(*g, {"AOP"}));
    QStringList chaves;
    for (const QString &r : Linhas("AOP0318.txt"))
        if (r.startsWith("10"))
            // commitment, annulled order, annulment number and annulled value
            chaves << r.mid(48, 6) + u'/' + r.mid(54, 6) + u'/' + r.mid(68, 3) + u'/' + r.mid(101, 13);
    // the refund comes under the first paid order (46) of commitment 123 with its own commitment number
    // 131, so its number starts again at 1
    EXPECT_EQ(chaves, QStringList({"000123/000046/001/0000000100,00", "000123/000046/002/0000000100,00",
                                   "000131/000046/001/0000000040,00"}));
    EXPECT_EQ(Ordpgtce(), QStringList({"901/123/1=null", "901/999/1=null", "903/123/2=1", "904/123/3=2",
                                       "906/131/1=null"}));
}

TEST_F(AnulacoesPagamento2018Test, ACancelOrARefusedStampLeavesEveryParcelAsItWas) {
    const QStringList antes = Ordpgtce();
    {
        // cancelled after the first annulment's record: its stamp is undone with the file
        auto g = Novo2018();
        bool noArquivo = false;
        int registros = 0;
        progresso.AoChamar = [&](const QString &c) {
            if (c == "IniciarArquivo(AOP0318.txt)")
                noArquivo = true;
            else if (noArquivo && c == "AvancarRegistro" && ++registros == 2)
                g->Cancelar();
        };
        EXPECT_FALSE(Gera(*g, {"AOP"}));
        progresso.AoChamar = nullptr;
        EXPECT_TRUE(noArquivo);
        EXPECT_EQ(Ordpgtce(), antes);
        EXPECT_FALSE(QFileInfo::exists(Pasta() + "AOP0318.txt"));
        EXPECT_EQ(Contexto("SESSION_LOG"), "");
    }
    conn->ExecDirect("CREATE EXCEPTION E_SUBORD_RECUSADA 'gravacao recusada'");
    conn->ExecDirect("CREATE TRIGGER SUBORD_RECUSA FOR SUBORD ACTIVE BEFORE UPDATE POSITION 10 AS BEGIN "
                     "IF (NEW.NUMSUB = 3) THEN EXCEPTION E_SUBORD_RECUSADA; END");
    auto g = Novo2018();
    EXPECT_THROW(Gera(*g, {"AOP"}), EDbError);
    EXPECT_EQ(Ordpgtce(), antes);
    EXPECT_EQ(Contexto("SESSION_LOG"), "");
    EXPECT_EQ(Contexto("TRAVADIARIO"), "");
}

} // namespace
