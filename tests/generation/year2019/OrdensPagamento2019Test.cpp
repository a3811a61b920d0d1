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
