// OPS of 2019 by the groups of its apportionments: a "10" per order, commitment and payment date with the
// details of that order and commitment under each, no order whose sum is not positive, and no document
// of an apportionment without document text.
#include "generation/year2019/Mensal2019Fixture.h"
#include "generation/year2020/PagamentosFixture.h"

namespace {

using OrdensPagamento2019Test = PagamentosSobre<Teste2019Base, 2019>;

TEST_F(OrdensPagamento2019Test, OpsWritesAnOrderPerPaymentDateAndNoneOfANonPositiveSum) {
    Empenho(100);
    Empenho(200, {{"ELEMENTO", "21"}});
    Empenho(300);
    Ordem(901, 46);
    Ordem(902, 47);
    Ordem(903, 48);
    Parcela(1, 100, 1, "300");
    Parcela(2, 100, 2, "100");
    Parcela(3, 200, 1, "100");
    Parcela(4, 300, 1, "100");
    // order 46 pays commitment 100 on the 10th (300.00, document 77) and on the 11th (100.00, document 78)
    Rateio(1, 901, 46, 100, 1, QDate(2019, 3, 10), "300", 77, "77");
    Rateio(2, 901, 46, 100, 2, QDate(2019, 3, 11), "100", 78, "78");
    // order 47 pays commitment 200 (element 21) with document 79, whose text is null
    Rateio(3, 902, 47, 200, 1, QDate(2019, 3, 10), "100", 79, "79");
    Exec("UPDATE RATEIO_PAGAMENTO SET CHEQN = NULL WHERE PK_RATEIO_PAGAMENTO = 3");
    // order 48 pays 100.00 of commitment 300 and takes it back: nothing paid
    Rateio(4, 903, 48, 300, 1, QDate(2019, 3, 10), "100", 80, "80");
    Rateio(5, 903, 48, 300, 1, QDate(2019, 3, 10), "-100", 80, "80");
    Cheque(77, "300");
    Cheque(78, "100");
    Cheque(79, "100");
    Cheque(80, "100");
    auto g = Novo2019();
    ASSERT_TRUE(Gera(*g, {"OPS"}));
    const QStringList l = Linhas("OPS0319.txt");
    ASSERT_EQ(Tipos(l), QStringList({"10", "12", "13", "12", "13", "10", "12", "13", "12", "13", "10", "99"}))
        << l.join(u'\n').toStdString();
    // commitment, order, type, inscription and issue dates, value of each "10": commitment 100's two,
    // whichever date comes first, then commitment 200 as type 8
    const QString dia10 = QStringLiteral("000100000046202032019100320190000000300,00");
    const QString dia11 = QStringLiteral("000100000046202032019110320190000000100,00");
    EXPECT_EQ((QSet<QString>{l[0].mid(48, 42), l[5].mid(48, 42)}), (QSet<QString>{dia10, dia11}));
    EXPECT_EQ(l[10].mid(48, 42), "000200000047802032019100320190000000100,00");
    // under each "10" of order 46 both its documents (in either order), each followed by its source
    for (int i : {0, 5}) {
        SCOPED_TRACE(i);
        QSet<QString> documentos;
        for (int j : {i + 1, i + 3}) {
            EXPECT_EQ(l[j].mid(48, 12), "000100000046");
            EXPECT_EQ(l[j + 1].mid(84, 15), l[j].mid(84, 15));
            documentos << l[j].mid(84, 15);
        }
        EXPECT_EQ(documentos, (QSet<QString>{N(77, 15), N(78, 15)}));
    }
}

} // namespace

namespace {

// An order paid from an extra-budget sheet is of type 9: no inscription date, commitment number, program
// or classification, its own order number as extra-budget number, and no settlement ("11") nor retention
// ("14") record even when the parcel has both; its document and source are written. A creditor whose kind
// is neither foreign nor '01' or '02' is of type 0.
TEST_F(OrdensPagamento2019Test, AnExtraBudgetOrderIsTypeNineWithItsBankRecordsAloneAndAnOtherCreditorIsZero) {
    Exec("UPDATE DESFOR SET CODTIP = '03' WHERE CODIF = 1");
    Empenho(500, {{"FICHA", 40}});
    Ordem(902, 47);
    Paga(1, 902, 47, 500, 1, QDate(2019, 3, 10), "300", 78, "78");
    Liquidacao(500, "300");
    // a retention of 10.00 on the paid parcel, to the extra-budget account 700
    Exec("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (1, 50, 50, 1, 'S', 700)");
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC, PKEMP, NUMSUB) VALUES (1, 9, 50, '2019-03-10', "
         "10, 500, 1)");
    auto g = Novo2019();
    ASSERT_TRUE(Gera(*g, {"OPS"}));
    // unit 01001 of the extra-budget account: organ 01, unit 01
    const QString ini = Reg({"0000", "01", "01", "00", "000", "0000", "00000000", Zeros(21), "000000", "000047"});
    // the account's register data; a cheque
    const QString conta = Reg({"01", "001", "1234", "000000056789", "0", "01", N(78, 15)});
    EXPECT_EQ(Linhas("OPS0319.txt"),
              QStringList({Reg({"10", ini, "9", "00000000", "10032019", "0000000300,00", S("FORNECEDOR A", 50),
                                "0", "12345678000190", S("PAGAMENTO", 200), Zeros(11), Brancos(50), "000047",
                                "000001"}),
                           Reg({"12", ini, conta, "01", "0000000300,00", "10032019", "0000000300,00",
                                Brancos(287), "000002"}),
                           Reg({"13", ini, conta, "100500", "0000000300,00", Brancos(304), "000003"}),
                           Trailer(420, 4)}));
}

// The creditor's type: 3 for a foreign one, flagged in any letter case (its foreign document as
// number), 2 for kind '01', 1 for kind '02', 0 for any other kind or none.
TEST_F(OrdensPagamento2019Test, OpsTypesTheCreditorByForeignAndItsKind) {
    Empenho(100);
    Ordem(901, 46);
    Paga(1, 901, 46, 100, 1, QDate(2019, 3, 10), "300", 77, "77");
    const struct {
        const char *estrangeiro, *codtip, *tipo, *documento;
    } casos[] = {{"S", "01", "3", "00000000000999"}, {"s", "01", "3", "00000000000999"},
                 {"N", "01", "2", "12345678000190"},
                 {nullptr, "02", "1", "12345678000190"}, {"N", "03", "0", "12345678000190"},
                 {"N", nullptr, "0", "12345678000190"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.estrangeiro ? c.estrangeiro : "null") + "/" + (c.codtip ? c.codtip : "null"));
        conn->ExecSQL(QStringLiteral("UPDATE DESFOR SET ESTRANGEIRO = :E, CODTIP = :C, ESTRANGEIRO_DOC = '999'"),
                      {{QStringLiteral("E"), c.estrangeiro ? QVariant(QLatin1String(c.estrangeiro)) : QVariant()},
                       {QStringLiteral("C"), c.codtip ? QVariant(QLatin1String(c.codtip)) : QVariant()}});
        auto g = Novo2019();
        ASSERT_TRUE(Gera(*g, {"OPS"}));
        const QStringList l = Linhas("OPS0319.txt");
        ASSERT_FALSE(l.isEmpty());
        // fields 17 and 18 of record "10", after its first 140 characters
        EXPECT_EQ(l[0].mid(140, 15), QLatin1String(c.tipo) + QLatin1String(c.documento));
    }
}

// A settlement by discount of a parcel whose value less its discount and annulled part is zero gives its
// document with a zero associated value; a parcel with something left gives none.
TEST_F(OrdensPagamento2019Test, ADiscountSettlementOfAParcelWithNothingLeftHasItsDocumentWithAZeroValue) {
    Empenho(100);
    Ordem(901, 46);
    Paga(1, 901, 46, 100, 1, QDate(2019, 3, 10), "300", 77, "DESCONTO INSS");
    const struct {
        const char *desco, *anula;
        bool documento;
    } casos[] = {{"300", "0", true}, {"200", "100", true}, {"200", "0", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.desco) + "/" + c.anula);
        Exec(QStringLiteral("UPDATE DESSUB SET DESCO = %1, ANULA = %2").arg(QLatin1String(c.desco), QLatin1String(c.anula)));
        auto g = Novo2019();
        ASSERT_TRUE(Gera(*g, {"OPS"}));
        const QStringList l = Linhas("OPS0319.txt");
        if (!c.documento) {
            EXPECT_EQ(Tipos(l), QStringList({"10", "99"}));
            continue;
        }
        ASSERT_EQ(Tipos(l), QStringList({"10", "12", "13", "99"}));
        const QString ini = Reg({"0001", "01", "01", "04", "122", "2001", "33903001", Zeros(21), "000100", "000046"});
        const QString conta = Reg({"01", "001", "1234", "000000056789", "0", "01", N(77, 15)});
        EXPECT_EQ(l[1], Reg({"12", ini, conta, "01", "0000000300,00", "10032019", "0000000000,00", Brancos(287),
                             "000002"}));
        EXPECT_EQ(l[2], Reg({"13", ini, conta, "100500", "0000000000,00", Brancos(304), "000003"}));
    }
}

} // namespace

namespace {

// The paying detail is an investment detail (114110901, one of the five exact codes): its document ("12")
// and its source ("13") carry bank 888, branch 8888, its chart code as account, digit 8 and type 04,
// whatever court detail (DETALHE_TCE 987654) it holds.
TEST_F(OrdensPagamento2019Test, OpsNumbersAnInvestmentDetailByItsChartCodeWhateverItsCourtDetail) {
    Exec("UPDATE DESCON_DETALHE SET BALCO_TCE = '114110901', DETALHE_TCE = '987654' WHERE PK_DESCON_DETALHE = 1");
    Empenho(100);
    Ordem(901, 46);
    Parcela(1, 100, 1, "300");
    Rateio(1, 901, 46, 100, 1, QDate(2019, 3, 10), "300", 77, "77");
    Cheque(77, "300");
    auto g = Novo2019();
    ASSERT_TRUE(Gera(*g, {"OPS"}));
    const QStringList l = Linhas("OPS0319.txt");
    ASSERT_EQ(Tipos(l), QStringList({"10", "12", "13", "99"})) << l.join(u'\n').toStdString();
    const QString conta = QStringLiteral("888") + "8888" + "000114110901" + "8" + "04";
    EXPECT_EQ(l[1].mid(62, 22), conta);
    EXPECT_EQ(l[2].mid(62, 22), conta);
}

} // namespace
