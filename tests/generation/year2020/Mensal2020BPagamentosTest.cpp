// The 2020 payment files: OPS 428 wide without the payroll field, PIX or checks, its bank accounts by the
// 2020 court codes; AOP numbering the annulments and storing their numbers in one transaction.
#include "generation/year2020/Fixture2020.h"
#include "generation/year2020/PagamentosFixture.h"

namespace {

using Pagamentos2020Test = PagamentosSobre<Teste2020Base, 2020>;
using AnulacoesPagamento2020Test = AnulacoesPagamentoSobre<Teste2020Base, 2020>;

TEST_F(Pagamentos2020Test, AnExtraBudgetOrderIsTipoNineWithoutInscriptionOrCommitmentAndEveryLineIs428) {
    Empenho(500, {{"FICHA", 40}});
    Ordem(902, 47);
    // paid by PIX, which 2020 does not know
    Rateio(1, 902, 47, 500, 1, QDate(2020, 3, 10), "300", 78, "78", 2);
    Cheque(78, "300");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"OPS"}));
    const QStringList l = Linhas("OPS0320.txt");
    const QString ini = Reg({"0000", "01", "01", "00", "000", "0000", "00000000", Zeros(21), "000000", "000047"});
    const QString conta = Reg({"01", "001", "1234", "000000056789", "0", "01", N(78, 15)});
    EXPECT_EQ(l, QStringList({Reg({"10", ini, "9", "00000000", "10032020", "0000000300,00", S("FORNECEDOR A", 50),
                                   "1", "12345678000190", S("PAGAMENTO", 200), Zeros(11), Brancos(50), "000047",
                                   "000001"}),
                              Reg({"12", ini, conta, "99", "0000000300,00", "10032020", "0000000300,00",
                                   Brancos(287), "000002"}),
                              Reg({"13", ini, conta, "100500", "0000000300,00", Brancos(304), "000003"}),
                              Trailer(420, 4)}));
    for (const QString &r : l)
        EXPECT_EQ(r.size(), 428);
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// The source of a payment document ("13") is the detail's group, code and binding group joined as
// stored, then zero-filled to six: group 1, code 869 and binding group 500 give "1869500", whose first
// six digits are written (no "00" in place of 869).
TEST_F(Pagamentos2020Test, ADocumentsSourceIsTheDetailsGroupCodeAndBindingGroupJoinedAsStored) {
    Exec("UPDATE DESCON_DETALHE SET FONCODIGO = '869' WHERE PK_DESCON_DETALHE = 1");
    Empenho(500, {{"FICHA", 40}});
    Ordem(902, 47);
    Rateio(1, 902, 47, 500, 1, QDate(2020, 3, 10), "300", 78, "78");
    Cheque(78, "300");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"OPS"}));
    QStringList fontes;
    for (const QString &r : Linhas("OPS0320.txt"))
        if (r.startsWith(u"13"))
            fontes << r.mid(99, 6);
    EXPECT_EQ(fontes, QStringList({"186950"}));
}

// The court kind of a payment document: a bank batch (BORDERO 'S' as stored) is "04" whatever the
// document; otherwise the first word the financial document kind's description holds, in any letter
// case, else "99" (PIX included, and a payment without document kind). A batch flag in small letters is
// no batch.
TEST_F(Pagamentos2020Test, TheDocumentKindIsTheBatchOrTheFirstWordOfItsDescription) {
    Empenho(500, {{"FICHA", 40}});
    Ordem(902, 47);
    Rateio(1, 902, 47, 500, 1, QDate(2020, 3, 10), "300", 78, "78");
    Cheque(78, "300");
    const struct {
        const char *descricao, *bordero, *tipo;
    } casos[] = {{"CHEQUE", "N", "01"},          {"cheque avulso", nullptr, "01"},
                 {"DOC", "N", "02"},             {"TED", "N", "03"},
                 {"DINHEIRO", "N", "05"},        {"Transferência bancária", "N", "03"},
                 {"BOLETO", "N", "99"},          {"PIX", "N", "99"},
                 {"CHEQUE", "S", "04"},          {"CHEQUE", "s", "01"},
                 {nullptr, "N", "99"},           {nullptr, "S", "04"}};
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
        auto g = Novo2020();
        ASSERT_TRUE(Gera(*g, {"OPS"}));
        const QStringList l = Linhas("OPS0320.txt");
        ASSERT_GE(l.size(), 2);
        ASSERT_TRUE(l[1].startsWith(QLatin1String("12"))) << l[1].toStdString();
        EXPECT_EQ(l[1].mid(99, 2), QLatin1String(c.tipo));
    }
}

// A payment from a detail of the court's investment accounts takes the placeholder bank, branch and
// digit and is numbered by its chart code, whatever court detail (DETALHE_TCE) the detail holds: 888 for
// one of the five exact codes, 777 for the rest of the 114 group, typed by its prefix.
TEST_F(Pagamentos2020Test, AnInvestmentDetailIsNumberedByItsChartCodeWhateverItsCourtDetail) {
    Empenho(500, {{"FICHA", 40}});
    Ordem(902, 47);
    Rateio(1, 902, 47, 500, 1, QDate(2020, 3, 10), "300", 78, "78");
    Cheque(78, "300");
    const struct {
        const char *balco, *conta;
    } casos[] = {{"114110901", "888" "8888" "000114110901" "8" "04"},
                 {"114110999", "777" "7777" "000114110999" "7" "02"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.balco);
        Exec(QStringLiteral("UPDATE DESCON_DETALHE SET BALCO_TCE = '%1', DETALHE_TCE = '987654' WHERE "
                            "PK_DESCON_DETALHE = 1")
                 .arg(QLatin1String(c.balco)));
        auto g = Novo2020();
        ASSERT_TRUE(Gera(*g, {"OPS"}));
        QStringList contas; // bank to account type of each "12" and "13"
        for (const QString &r : Linhas("OPS0320.txt"))
            if (r.startsWith(u"12") || r.startsWith(u"13"))
                contas << r.mid(62, 22);
        EXPECT_EQ(contas, QStringList({QLatin1String(c.conta), QLatin1String(c.conta)}));
    }
}

// The kind of an order: 8 for a commitment of economic element 21, 22 or 71, else 2; 3 for one on a
// ledger record of earlier exercises whatever its element. An order whose payments of a commitment on one
// day net to nothing (paid and annulled) is no order of the file.
TEST_F(Pagamentos2020Test, TheKindOfAnOrderByItsElementOrItsCarriedOverRecordAndANetZeroOrderIsLeftOut) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, BALCO) VALUES (1, 60, 60, 1, 'S', "
         "'321110000')");
    const struct {
        int pkemp;
        const char *elemento;
        int ficha;
        const char *tipo;
    } casos[] = {{21, "21", 20, "8"}, {22, "22", 20, "8"}, {71, "71", 20, "8"}, {30, "30", 20, "2"},
                 {61, "21", 60, "3"}};
    int pk = 0;
    for (const auto &c : casos) {
        Empenho(c.pkemp, {{"ELEMENTO", c.elemento},
                          {"FICHA", c.ficha},
                          {"CFPRO_ANT", "04.122.0002.2001"},
                          {"CATEC_ANT", "3.3.90.30.01"},
                          {"CODLO_ANT", "01001"}});
        Ordem(900 + c.pkemp, c.pkemp);
        Rateio(++pk, 900 + c.pkemp, c.pkemp, c.pkemp, 1, QDate(2020, 3, 10), "100", 700 + c.pkemp, "CH");
        Cheque(700 + c.pkemp, "100");
    }
    // commitment 40: paid 100 and annulled 100 on the same day; commitment 41: paid 100 on the 10th and
    // annulled on the 12th, an order of its day (the annulment is AOP's)
    Empenho(40);
    Ordem(940, 40);
    Rateio(++pk, 940, 40, 40, 1, QDate(2020, 3, 10), "100", 740, "CH");
    Rateio(++pk, 940, 40, 40, 1, QDate(2020, 3, 10), "-100", 740, "CH");
    Empenho(41);
    Ordem(941, 41);
    Rateio(++pk, 941, 41, 41, 1, QDate(2020, 3, 10), "100", 741, "CH");
    Rateio(++pk, 941, 41, 41, 1, QDate(2020, 3, 12), "-100", 741, "CH");
    Cheque(741, "100");
    Cheque(740, "100");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"OPS"}));
    QStringList tipos;
    for (const QString &r : Linhas("OPS0320.txt"))
        if (r.startsWith(QStringLiteral("10")))
            tipos << r.mid(48, 6) + u' ' + r.mid(60, 1);
    EXPECT_EQ(tipos, QStringList({"000021 8", "000022 8", "000030 2", "000041 2", "000061 3", "000071 8"}));
}

TEST_F(Pagamentos2020Test, AnInstallmentSettledByWithholdingsNetOfItsAnnulledPartHasItsDocument) {
    // instalment 1 of 100.00: 60.00 withheld, 40.00 annulled; the order pays it by the withholding
    Empenho(123);
    Ordem(901, 46);
    Parcela(1, 123, 1, "100", {{"ANULA", 40}});
    Exec("UPDATE DESSUB SET DESCO = 60 WHERE PK_DESSUB = 1");
    Subord(901, 123, 1);
    Rateio(1, 901, 46, 123, 1, QDate(2020, 3, 10), "60", 77, "DESCONTO INSS");
    Cheque(77, "60");
    auto documentos = [&]() {
        QStringList l;
        for (const QString &r : Linhas("OPS0320.txt"))
            if (r.startsWith(QStringLiteral("12")))
                l << r.mid(122, 13);
        return l;
    };
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"OPS"}));
    // the withholding's document, with nothing associated
    EXPECT_EQ(documentos(), QStringList({"0000000000,00"}));
    // 2022 counts the annulled part too: the same document
    auto g2022 = Novo2022Em2020();
    ASSERT_TRUE(Gera(*g2022, {"OPS"}));
    EXPECT_EQ(documentos(), QStringList({"0000000000,00"}));
}

// Which payments have a document record: one made by withholdings (its text says DESCON) only when they
// settle its whole instalment, an instalment never annulled (no annulled value stored) included; one
// without document text none at all (only a text that does not say DESCON makes a document), its order
// written all the same.
TEST_F(Pagamentos2020Test, AWithholdingSettlingANeverAnnulledInstalmentHasItsDocumentAPaymentWithoutTextNone) {
    // commitment 123: instalment 1 of 100.00 withheld whole, its annulled value null
    Empenho(123);
    Ordem(901, 46);
    Parcela(1, 123, 1, "100", {{"ANULA", QVariant()}});
    Exec("UPDATE DESSUB SET DESCO = 100 WHERE PK_DESSUB = 1");
    Subord(901, 123, 1);
    Rateio(1, 901, 46, 123, 1, QDate(2020, 3, 10), "100", 77, "DESCONTO INSS");
    Cheque(77, "100");
    // commitment 124: instalment 1 of 50.00 withheld in part (30.00): its withholding is no document
    Empenho(124);
    Ordem(902, 47);
    Parcela(2, 124, 1, "50", {{"ANULA", QVariant()}});
    Exec("UPDATE DESSUB SET DESCO = 30 WHERE PK_DESSUB = 2");
    Subord(902, 124, 1);
    Rateio(2, 902, 47, 124, 1, QDate(2020, 3, 10), "30", 78, "DESCONTO ISS");
    Cheque(78, "30");
    // commitment 125: paid 70.00 by a payment without document text
    Empenho(125);
    Ordem(903, 48);
    Parcela(3, 125, 1, "70");
    Subord(903, 125, 1);
    Rateio(3, 903, 48, 125, 1, QDate(2020, 3, 10), "70", 79, QString());
    Exec("UPDATE RATEIO_PAGAMENTO SET CHEQN = NULL WHERE PK_RATEIO_PAGAMENTO = 3");
    Cheque(79, "70");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"OPS"}));
    // record type, commitment and order of every record but the trailer; a document's associated value
    QStringList registros;
    for (const QString &r : Linhas("OPS0320.txt"))
        if (!r.startsWith(QLatin1String("99")))
            registros << r.left(2) + u' ' + r.mid(48, 12) +
                             (r.startsWith(QLatin1String("12")) ? u' ' + r.mid(122, 13) : QString());
    EXPECT_EQ(registros, QStringList({"10 000123000046", "12 000123000046 0000000000,00", "13 000123000046",
                                      "10 000124000047", "10 000125000048"}));
}

TEST_F(Pagamentos2020Test, OrdersComeInTheOrderOfTheCommitmentsTheyPayEachWithItsOwnDetails) {
    // order 901 (number 46) pays commitment 20, the later order 902 (number 47) commitment 10
    Empenho(20);
    Empenho(10);
    Ordem(901, 46);
    Ordem(902, 47);
    Paga(1, 901, 46, 20, 1, QDate(2020, 3, 10), "200", 77, "77");
    Paga(2, 902, 47, 10, 1, QDate(2020, 3, 11), "100", 78, "78");
    Liquidacao(20, "200");
    Liquidacao(10, "100");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"OPS"}));
    // record type, commitment and order number of every line but the trailer
    QStringList l;
    for (const QString &r : Linhas("OPS0320.txt"))
        if (!r.startsWith(QStringLiteral("99")))
            l << r.left(2) + u' ' + r.mid(48, 6) + u' ' + r.mid(54, 6);
    EXPECT_EQ(l, QStringList({"10 000010 000047", "11 000010 000047", "12 000010 000047", "13 000010 000047",
                              "10 000020 000046", "11 000020 000046", "12 000020 000046", "13 000020 000046"}));
}

TEST_F(Pagamentos2020Test, TheOrdersDescriptionIsWrittenAsStoredWithItsAccents) {
    Empenho(10);
    Ordem(901, 46);
    Exec(QString::fromUtf8("UPDATE ORDPAG SET PRODU = 'PAGAMENTO DE SERVIÇOS DE MANUTENÇÃO' WHERE ORDPG = 901"));
    Paga(1, 901, 46, 10, 1, QDate(2020, 3, 10), "200", 77, "77");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"OPS"}));
    const QStringList l = Linhas("OPS0320.txt");
    ASSERT_FALSE(l.isEmpty());
    ASSERT_TRUE(l[0].startsWith(QStringLiteral("10")));
    // the description field of record "10" (from position 156, 200 wide)
    EXPECT_EQ(l[0].mid(155, 200), S(QString::fromUtf8("PAGAMENTO DE SERVIÇOS DE MANUTENÇÃO"), 200));
}

// The person responsible for payments is flagged by RESP_PAG 'S' as stored: the city hall's treasurer in
// office all year is named on the order of 10 March (fields 20 and 21 of record "10", CPF and name) when
// flagged "S", and nobody is when the flag is stored "s".
TEST_F(Pagamentos2020Test, ThePersonResponsibleForPaymentsIsFlaggedAsStored) {
    Responsavel(1, QStringLiteral("2 - Tesoureiro"), "2020-01-01", "2020-12-31", {{"RESP_PAG", "S"}});
    Empenho(10);
    Ordem(901, 46);
    Paga(1, 901, 46, 10, 1, QDate(2020, 3, 10), "200", 77, "77");
    const struct {
        const char *marca;
        QString responsavel;
    } casos[] = {{"S", QStringLiteral("00000000001") + S("PESSOA 1", 50)}, {"s", Zeros(11) + Brancos(50)}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.marca);
        Exec(QStringLiteral("UPDATE RESPONSAVEIS SET RESP_PAG = '%1'").arg(QLatin1String(c.marca)));
        auto g = Novo2020();
        ASSERT_TRUE(Gera(*g, {"OPS"}));
        const QStringList l = Linhas("OPS0320.txt");
        ASSERT_FALSE(l.isEmpty());
        ASSERT_TRUE(l[0].startsWith(QStringLiteral("10")));
        EXPECT_EQ(l[0].mid(355, 61), c.responsavel);
    }
}

// Payments of three entities with the same commitment and order numbers: the council (entity 2, court
// organ 2) on its own sheet 21, and a fund (entity 3, its order kept under the city hall) outside every run. A run takes the payments of the
// entities of its list by the payment's entity, each written under its sheet's entity's court organ and
// with its own entity's person responsible for payments.
TEST_F(Pagamentos2020Test, ARunTakesItsEntitiesPaymentsEachUnderItsOwnOrganAndResponsible) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA MUNICIPAL', 2, 2)");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 3, 'FUNDO MUNICIPAL', 3, 5)");
    for (int e : {2, 3})
        Exec(QStringLiteral("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, "
                            "SUBFUNCAO, PROJATIV) VALUES (1, %1, %1, %2, 'N', '01001', '0001', '04', '122', "
                            "'2001')")
                 .arg(19 + e)
                 .arg(e));
    Responsavel(1, QStringLiteral("1 - Gestor/Ordenador Despesa"), "2020-01-01", "2020-12-31",
                {{"RESP_PAG", "S"}});
    Responsavel(2, QStringLiteral("1 - Gestor/Ordenador Despesa"), "2020-01-01", "2020-12-31",
                {{"EMPRESA", 2}, {"RESP_PAG", "S"}});
    Responsavel(3, QStringLiteral("1 - Gestor/Ordenador Despesa"), "2020-01-01", "2020-12-31",
                {{"EMPRESA", 3}, {"RESP_PAG", "S"}});
    // commitment 10 of each entity (keys 10, 11, 12) paid by its order number 46 (keys 901, 902, 903)
    for (int e : {1, 2, 3}) {
        const int pkemp = 9 + e, ordpg = 900 + e;
        Empenho(pkemp, {{"FICHA", e == 1 ? 20 : 19 + e}, {"NEMPG", 10}});
        Ordem(ordpg, 46);
        // the fund's order is kept under the city hall: the payment's own entity decides
        if (e == 2)
            Exec(QStringLiteral("UPDATE ORDPAG SET EMPRESA = 2 WHERE ORDPG = %1").arg(ordpg));
        Paga(e, ordpg, 46, pkemp, 1, QDate(2020, 3, 10), QStringLiteral("%1").arg(100 * e), 76 + e,
             QStringLiteral("%1").arg(76 + e));
        Exec(QStringLiteral("UPDATE RATEIO_PAGAMENTO SET EMPRESA = %1, NEMPG = 10 WHERE PK_RATEIO_PAGAMENTO = %2")
                 .arg(e)
                 .arg(e));
        Liquidacao(pkemp, QStringLiteral("%1").arg(100 * e));
    }
    // organ, commitment number, order number, value and responsible CPF of each record "10"
    auto ordens = [this](const QString &entidades) {
        auto g = Novo2020();
        EXPECT_TRUE(g->Gera_arquivos("MENSAL", entidades, Pasta(), QStringLiteral("03 - MARÇO"), false, false,
                                     QStringList{QStringLiteral("OPS - ARQUIVO")}));
        QStringList l = PartesDosRegistros("OPS0320.txt", "10", {{6, 2}, {48, 6}, {54, 6}, {77, 13}, {355, 11}});
        l.sort();
        return l;
    };
    EXPECT_EQ(ordens("1"), QStringList({"01/000010/000046/0000000100,00/00000000001"}));
    EXPECT_EQ(ordens("1,2"), QStringList({"01/000010/000046/0000000100,00/00000000001",
                                          "02/000010/000046/0000000200,00/00000000002"}));
}

// The amounts withheld from a budget order's parcel, each a record "14" under the order's commitment: the
// court type of its extra-budget account by its subtype (1 gives 01, 2 gives 04, 3 gives 02, 4 gives 03,
// any other 99), the withholding's entry number, the account's description and the amount.
TEST_F(Pagamentos2020Test, EachWithholdingOfAnOrderIsARecordFourteenTypedByItsAccountsSubtype) {
    Empenho(123);
    Ordem(901, 46);
    Paga(1, 901, 46, 123, 1, QDate(2020, 3, 10), "100", 77, "77");
    const struct {
        int extra;
        const char *subtipo, *tipo;
    } contas[] = {{701, "1", "01"}, {702, "2", "04"}, {703, "3", "02"}, {704, "4", "03"}, {705, "7", "99"}};
    for (const auto &c : contas) {
        Exec(QStringLiteral("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO, SUBTIPO_TCE) "
                            "VALUES (1, %1, 1, %1, '01001', 'RETENCAO %1', '%2')")
                 .arg(c.extra)
                 .arg(QLatin1String(c.subtipo)));
        Insere("RECDIS", {{"DB", 1}, {"PK_RECDIS", c.extra}, {"FICHA", c.extra}, {"EMPRESA", 1}, {"EXTRA", "S"},
                          {"FICHA_EXTRA", c.extra}, {"BALCO", "211100"}});
        Insere("RECEIT", {{"DB", 1}, {"NLANC", c.extra - 600}, {"FICHA", c.extra}, {"DTLAN", QDate(2020, 3, 10)},
                          {"PKEMP", 123}, {"NUMSUB", 1}},
               {}, {{"VAREC", QString::number(c.extra - 700)}});
    }
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"OPS"}));
    const QStringList l = Linhas("OPS0320.txt");
    QStringList retencoes, esperadas;
    for (const QString &r : l) {
        EXPECT_EQ(r.size(), 428) << r.toStdString();
        if (r.startsWith(u"14")) {
            EXPECT_EQ(r.mid(131, 291), Brancos(291));
            retencoes << r.mid(48, 83);
        }
    }
    for (const auto &c : contas)
        esperadas << QStringLiteral("000123") + "000046" + QLatin1String(c.tipo) + N(c.extra - 600, 6) +
                         S(QStringLiteral("RETENCAO %1").arg(c.extra), 50) +
                         N(c.extra - 700, 10) + ",00";
    retencoes.sort();
    esperadas.sort();
    EXPECT_EQ(retencoes, esperadas);
    EXPECT_EQ(Tipos(l).mid(0, 3), QStringList({"10", "12", "13"}));
}

TEST_F(AnulacoesPagamento2020Test, EqualConsecutiveAnnulmentsAreNumberedOneAndTwoAndStampTheirParcels) {
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"AOP"}));
    const QStringList l = Linhas("AOP0320.txt");
    ASSERT_GE(l.size(), 3);
    QStringList numeros;
    for (const QString &r : l) {
        EXPECT_EQ(r.size(), 391);
        if (r.startsWith("10"))
            // the annulment number after program to order and the annulment date
            numeros << r.mid(2 + 46 + 12 + 8, 3);
    }
    EXPECT_EQ(numeros, QStringList({"001", "002"}));
    // each annulling order's parcel gets its annulment's number; the paid order's are left alone
    EXPECT_EQ(Ordpgtce(), QStringList({"901/123/1=null", "901/999/1=null", "903/123/2=1", "904/123/3=2"}));
    EXPECT_EQ(Contexto("SESSION_LOG"), "");
}

// An annulment of a payment on a ledger record of earlier exercises is kinded as a budget one, by the
// commitment's economic element: 8 for 21, 22 or 71, else 2.
TEST_F(AnulacoesPagamento2020Test, AnAnnulmentOnACarriedOverRecordIsKindedByTheElementAsTheBudget) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, BALCO) VALUES (1, 60, 60, 1, 'S', "
         "'321110000')");
    Exec("UPDATE DESPES SET FICHA = 60, CFPRO_ANT = '04.122.0002.2001', CATEC_ANT = '3.3.90.30.01', "
         "CODLO_ANT = '01001' WHERE PKEMP = 123");
    for (const auto &[elemento, tipo] : {std::pair{"21", "8"}, std::pair{"71", "8"}, std::pair{"30", "2"}}) {
        SCOPED_TRACE(elemento);
        Exec(QStringLiteral("UPDATE DESPES SET ELEMENTO = '%1' WHERE PKEMP = 123").arg(QLatin1String(elemento)));
        auto g = Novo2020();
        ASSERT_TRUE(Gera(*g, {"AOP"}));
        QStringList tipos;
        for (const QString &r : Linhas("AOP0320.txt"))
            if (r.startsWith("10"))
                tipos << r.mid(71, 1);
        EXPECT_EQ(tipos, QStringList({QLatin1String(tipo), QLatin1String(tipo)}));
    }
}

// A source of an annulled document ("13") is that document ("12") with its source: both take the
// negative apportionments of the annulment alone. Order 903's annulling installment also holds a positive
// apportionment of 30.00 on the same account and document: the annulment nets to 70.00 in its "10", while
// its document and the document's source both annul the 100.00 of the negative one.
TEST_F(AnulacoesPagamento2020Test, TheSourceOfAnAnnulledDocumentTakesTheNegativeApportionmentsAsTheDocument) {
    Rateio(4, 903, 51, 123, 2, QDate(2020, 3, 20), "30", 88, "ESTORNO");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"AOP"}));
    // record type, annulment number and the annulled value of each record
    QStringList valores;
    for (const QString &r : Linhas("AOP0320.txt")) {
        const int pos = r.startsWith(u"10") ? 101 : r.startsWith(u"12") ? 133 : r.startsWith(u"13") ? 116 : -1;
        if (pos >= 0)
            valores << r.left(2) + u' ' + r.mid(68, 3) + u' ' + r.mid(pos, 13);
    }
    EXPECT_EQ(valores, QStringList({"10 001 0000000070,00", "12 001 0000000100,00", "13 001 0000000100,00",
                                    "10 002 0000000100,00", "12 002 0000000100,00", "13 002 0000000100,00"}));
}

// An annulment's document is the annulled instalment's payment whichever account paid it: order 903
// annuls on account 0002 the instalment that order 901 paid with cheque 77 from account 0001. Its "12"
// is cheque 77 in the annulment's own account (bank 104, branch 4321, account 98765-3, type 01) and its
// "13" that account's source 1/01/100; order 904, annulling on 0001, keeps that account and its source.
TEST_F(AnulacoesPagamento2020Test, AnAnnulmentOnAnotherAccountKeepsTheAnnulledPaymentsDocument) {
    Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, CODLOCC, BANCO, AGENCIA_XML, CONTA_XML, "
         "DV_CONTA_XML) VALUES (1, 2, '0002', 1, '01001', '104', '4321', '98765', '3')");
    Exec("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, CONTA, CONTAD, BALCO_TCE, FONGRUPO, "
         "FONCODIGO, VINGRUPO) VALUES (1, 2, 2, '0002', 1, '111120100', '1', '01', '100')");
    Exec("UPDATE RATEIO_PAGAMENTO SET CONTA = '0002' WHERE PK_RATEIO_PAGAMENTO = 2");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"AOP"}));
    // bank to document of each "12"; bank to account type and the source of each "13"
    QStringList documentos, fontes;
    for (const QString &r : Linhas("AOP0320.txt")) {
        if (r.startsWith(u"12"))
            documentos << r.mid(73, 37);
        else if (r.startsWith(u"13"))
            fontes << r.mid(73, 22) + u' ' + r.mid(110, 6);
    }
    documentos.sort();
    fontes.sort();
    const QString cheque77 = QStringLiteral("000000000000077");
    EXPECT_EQ(documentos, QStringList({QStringLiteral("001") + "1234" + "000000056789" + "0" + "01" + cheque77,
                                       QStringLiteral("104") + "4321" + "000000098765" + "3" + "01" + cheque77}));
    EXPECT_EQ(fontes, QStringList({QStringLiteral("001") + "1234" + "000000056789" + "0" + "01" + " 100500",
                                   QStringLiteral("104") + "4321" + "000000098765" + "3" + "01" + " 101100"}));
}

// The allocation's budget flag stored in small letters ('n') still makes both annulments budget ones:
// read as stored it would be neither budget nor extra-budget, and the annulments would be lost.
TEST_F(AnulacoesPagamento2020Test, AnAllocationFlaggedInSmallLettersKeepsItsAnnulments) {
    Exec("UPDATE DESDIS SET EXTRA = 'n' WHERE FICHA = 20");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"AOP"}));
    QStringList anulacoes;
    for (const QString &r : Linhas("AOP0320.txt"))
        if (r.startsWith(u"10"))
            // annulment number, kind of order and annulled value
            anulacoes << r.mid(68, 4) + u' ' + r.mid(101, 13);
    EXPECT_EQ(anulacoes, QStringList({"0012 0000000100,00", "0022 0000000100,00"}));
}

// A creditor is foreign by its flag 'S' as stored, in the order ("10" of OPS, fields 17 and 18) as in its
// annulments ("10" of AOP, positions 165 to 179): type 3 with its foreign document. A flag in small
// letters, as none, is no foreign creditor: the type comes from the register's kind ("02" gives 1) and
// the document is the tax number's digits.
TEST_F(AnulacoesPagamento2020Test, ACreditorIsForeignByItsFlagSAsStoredInOrdersAndAnnulments) {
    Exec("UPDATE DESFOR SET ESTRANGEIRO_DOC = '98765'");
    const QString nacional = QStringLiteral("1") + "12345678000190";
    const struct {
        const char *marca;
        QString credor;
    } casos[] = {{"S", QStringLiteral("3") + "00000000098765"}, {"s", nacional}, {nullptr, nacional}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.marca ? c.marca : "(null)");
        conn->ExecSQL(QStringLiteral("UPDATE DESFOR SET ESTRANGEIRO = :E"),
                      {{QStringLiteral("E"), c.marca ? QVariant(QLatin1String(c.marca)) : QVariant()}});
        auto g = Novo2020();
        ASSERT_TRUE(Gera(*g, {"OPS", "AOP"}));
        QStringList ordens, anulacoes;
        for (const QString &r : Linhas("OPS0320.txt"))
            if (r.startsWith(u"10"))
                ordens << r.mid(140, 15);
        for (const QString &r : Linhas("AOP0320.txt"))
            if (r.startsWith(u"10"))
                anulacoes << r.mid(164, 15);
        EXPECT_EQ(ordens, QStringList({c.credor}));
        EXPECT_EQ(anulacoes, QStringList({c.credor, c.credor}));
    }
}

// An annulment's document (record "12", position 111) is of a bank batch ("04") when the annulled order's
// BORDERO is 'S' as stored; a flag in small letters is no batch, and the document is kinded by its
// description ("CHEQUE": "01").
TEST_F(AnulacoesPagamento2020Test, AnAnnulmentsDocumentIsOfABatchByTheAnnulledOrdersFlagAsStored) {
    const struct {
        const char *marca, *tipo;
    } casos[] = {{"S", "04"}, {"s", "01"}, {"N", "01"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.marca);
        Exec(QStringLiteral("UPDATE ORDPAG SET BORDERO = '%1' WHERE ORDPG = 901").arg(QLatin1String(c.marca)));
        auto g = Novo2020();
        ASSERT_TRUE(Gera(*g, {"AOP"}));
        QStringList tipos;
        for (const QString &r : Linhas("AOP0320.txt"))
            if (r.startsWith(u"12"))
                tipos << r.mid(110, 2);
        EXPECT_EQ(tipos, QStringList({QLatin1String(c.tipo), QLatin1String(c.tipo)}));
    }
}

// A document's source of funds is the detail's group, code and binding group joined as stored, then
// zero-filled to six: group 1, code 869 and binding group 500 give "1869500", whose first six digits
// are written (no "00" in place of 869).
TEST_F(AnulacoesPagamento2020Test, ASourceIsTheDetailsGroupCodeAndBindingGroupJoinedAsStored) {
    Exec("UPDATE DESCON_DETALHE SET FONCODIGO = '869' WHERE PK_DESCON_DETALHE = 1");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"AOP"}));
    QStringList fontes;
    for (const QString &r : Linhas("AOP0320.txt"))
        if (r.startsWith(u"13"))
            fontes << r.mid(110, 6);
    EXPECT_EQ(fontes, QStringList({"186950", "186950"}));
}

TEST_F(AnulacoesPagamento2020Test, ARefusedStampLeavesEveryParcelAsItWasAndTheFileInError) {
    conn->ExecDirect("CREATE EXCEPTION E_SUBORD_RECUSADA 'gravacao recusada'");
    conn->ExecDirect("CREATE TRIGGER SUBORD_RECUSA FOR SUBORD ACTIVE BEFORE UPDATE POSITION 10 AS BEGIN "
                     "IF (NEW.NUMSUB = 3) THEN EXCEPTION E_SUBORD_RECUSADA; END");
    const QStringList antes = Ordpgtce();
    auto g = Novo2020();
    // the run ends with the database's refusal
    EXPECT_THROW(Gera(*g, {"AOP"}), EDbError);
    EXPECT_EQ(Ordpgtce(), antes);
    EXPECT_EQ(Contexto("SESSION_LOG"), "");
    EXPECT_EQ(Contexto("TRAVADIARIO"), "");
}

// An annulment whose apportionments net to nothing (order 904's -100.00 and +100.00 of one day) is no
// annulment: only order 903's is written, numbered 1, and only its parcel is stamped.
TEST_F(AnulacoesPagamento2020Test, AnAnnulmentNettingToNothingIsLeftOut) {
    Rateio(4, 904, 52, 123, 3, QDate(2020, 3, 20), "100", 89, "ESTORNO");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"AOP"}));
    QStringList anulacoes;
    for (const QString &r : Linhas("AOP0320.txt"))
        if (r.startsWith(u"10"))
            anulacoes << r.mid(54, 6) + u' ' + r.mid(68, 3) + u' ' + r.mid(101, 13);
    EXPECT_EQ(anulacoes, QStringList({"000046 001 0000000100,00"}));
    EXPECT_EQ(Ordpgtce(), QStringList({"901/123/1=null", "901/999/1=null", "903/123/2=1", "904/123/3=null"}));
}

// The annulment of an instalment that withholdings settled in full (the payment's and the annulments'
// texts say DESCON, the parcels' discount is their whole value) has its annulment records but no
// document or source: every document branch leaves an annulment whose text holds DESCON out.
TEST_F(AnulacoesPagamento2020Test, TheAnnulmentOfAnInstalmentSettledByWithholdingsHasNoDocument) {
    Exec("UPDATE DESSUB SET DESCO = VADEM");
    Exec("UPDATE RATEIO_PAGAMENTO SET CHEQN = 'DESCONTO INSS'");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"AOP"}));
    EXPECT_EQ(Tipos(Linhas("AOP0320.txt")), QStringList({"10", "10", "99"}));
}

// Annulments of one order and commitment on two days are each the first of their day: both numbered 1,
// and each stamps its own parcel with 1.
TEST_F(AnulacoesPagamento2020Test, AnnulmentsOfAnotherDayStartAgainAtOne) {
    Exec("UPDATE RATEIO_PAGAMENTO SET DTLAN = '2020-03-21' WHERE PK_RATEIO_PAGAMENTO = 3");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"AOP"}));
    QStringList anulacoes;
    for (const QString &r : Linhas("AOP0320.txt"))
        if (r.startsWith(u"10"))
            anulacoes << r.mid(60, 8) + u' ' + r.mid(68, 3);
    anulacoes.sort();
    EXPECT_EQ(anulacoes, QStringList({"20032020 001", "21032020 001"}));
    EXPECT_EQ(Ordpgtce(), QStringList({"901/123/1=null", "901/999/1=null", "903/123/2=1", "904/123/3=1"}));
}

// An annulled withholding is a record "14" of the annulment that annuls its parcel: the annulled order's
// number, the annulment's date and number, the account's court type, the amount made positive and the
// entry number of the withholding it annuls.
TEST_F(AnulacoesPagamento2020Test, AnAnnulledWithholdingIsARecordFourteenOfItsAnnulment) {
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO, SUBTIPO_TCE) VALUES (1, 701, 1, "
         "701, '01001', 'ISS RETIDO', '2')");
    Insere("RECDIS", {{"DB", 1}, {"PK_RECDIS", 701}, {"FICHA", 701}, {"EMPRESA", 1}, {"EXTRA", "S"},
                      {"FICHA_EXTRA", 701}, {"BALCO", "211100"}});
    Insere("RECEIT", {{"DB", 1}, {"NLANC", 81}, {"FICHA", 701}, {"DTLAN", QDate(2020, 3, 10)}, {"PKEMP", 123},
                      {"NUMSUB", 1}},
           {}, {{"VAREC", "20"}});
    Insere("RECEIT", {{"DB", 1}, {"NLANC", 82}, {"FICHA", 701}, {"DTLAN", QDate(2020, 3, 20)}, {"PKEMP", 123},
                      {"NUMSUB", 2}},
           {}, {{"VAREC", "-20"}});
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"AOP"}));
    const QStringList l = Linhas("AOP0320.txt");
    QStringList retencoes;
    QString anulacao;
    for (const QString &r : l) {
        if (r.startsWith(u"10"))
            anulacao = r.mid(68, 3);
        if (r.startsWith(u"14")) {
            EXPECT_EQ(r.size(), 391);
            retencoes << anulacao + u'|' + r.mid(48, 44) + u'|' + r.mid(92, 293).trimmed();
        }
    }
    ASSERT_EQ(retencoes.size(), 1) << l.join(u'\n').toStdString();
    EXPECT_EQ(retencoes[0].section(u'|', 1, 1),
              QStringLiteral("000123") + "000046" + "20032020" + retencoes[0].left(3) + "04" + "0000000020,00" +
                  "000081");
    EXPECT_EQ(retencoes[0].section(u'|', 2), QString());
    // under the annulment of order 903, whose parcel 2 it annuls: the number that parcel was stamped with
    EXPECT_TRUE(Ordpgtce().contains(QStringLiteral("903/123/2=%1").arg(retencoes[0].left(3).toInt())))
        << Ordpgtce().join(u' ').toStdString();
}

// An annulled withholding is classed by the commitment's CATEC_ANT2, else by its own economic
// classification, and takes the unit of its allocation: a budget commitment that also holds a CATEC_ANT
// and a CODLO_ANT of another unit writes its own element 33903001 under the allocation's unit 01.
TEST_F(AnulacoesPagamento2020Test, AnAnnulledWithholdingTakesTheCommitmentsOwnElementAndTheAllocationsUnit) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (52, 1, '01', '001', '02', '01002', 'FAZENDA', 2)");
    Exec("UPDATE DESPES SET CATEC_ANT = '3.3.90.39.01', CODLO_ANT = '01002' WHERE PKEMP = 123");
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO, SUBTIPO_TCE) VALUES (1, 701, 1, "
         "701, '01001', 'ISS RETIDO', '2')");
    Insere("RECDIS", {{"DB", 1}, {"PK_RECDIS", 701}, {"FICHA", 701}, {"EMPRESA", 1}, {"EXTRA", "S"},
                      {"FICHA_EXTRA", 701}, {"BALCO", "211100"}});
    Insere("RECEIT", {{"DB", 1}, {"NLANC", 81}, {"FICHA", 701}, {"DTLAN", QDate(2020, 3, 10)}, {"PKEMP", 123},
                      {"NUMSUB", 1}},
           {}, {{"VAREC", "20"}});
    Insere("RECEIT", {{"DB", 1}, {"NLANC", 82}, {"FICHA", 701}, {"DTLAN", QDate(2020, 3, 20)}, {"PKEMP", 123},
                      {"NUMSUB", 2}},
           {}, {{"VAREC", "-20"}});
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"AOP"}));
    QStringList retencoes; // organ, unit and element of each "14"
    for (const QString &r : Linhas("AOP0320.txt"))
        if (r.startsWith(u"14"))
            retencoes << r.mid(6, 4) + u' ' + r.mid(19, 8);
    EXPECT_EQ(retencoes, QStringList({"0101 33903001"}));
}

// The devolution of an amendment (commitment 141 of kind DA amending 140) reaches AOP only with a
// document text of exactly DEVOLVE, in any letter case. It is reported against the amended commitment's
// order 910 (its number 70 and its payment date), with the devolution's own commitment number, the
// amended commitment's positive payment as the order's value and the annulled parcel's text; the
// parcels of the amended commitment in order 910 take its number, the devolution's own order is left.
TEST_F(Pagamentos2020Test, ADevolutionOfAnAmendmentIsReportedAgainstTheAmendedOrderOnlyWhenItsTextIsDevolve) {
    const struct {
        const char *cheqn;
        bool escrita;
    } casos[] = {{"DEVOLVE", true}, {"devolve", true}, {"DEVOLVE 1", false}, {"ESTORNO", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.cheqn);
        for (const char *t : {"RATEIO_PAGAMENTO", "SUBORD", "DESSUB", "ORDPAG", "DESPES", "ORDCRE"})
            Exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        Empenho(140);
        Parcela(1, 140, 1, "500", {{"PRODU", "PAGAMENTO ORIGINAL"}});
        Subord(910, 140, 1);
        Ordem(910, 70);
        Rateio(1, 910, 70, 140, 1, QDate(2020, 3, 10), "500", 77, "77");
        Exec("INSERT INTO ORDCRE (DB, ORDCRE, CONTA, CONTAD) VALUES (1, 5, '0001', 1)");
        Empenho(141, {{"TPEM", "DA"}, {"PKEMPA", 140}, {"ORDCRE", 5}});
        Parcela(2, 141, 1, "-100");
        Subord(911, 141, 1);
        Rateio(2, 911, 71, 141, 1, QDate(2020, 3, 22), "-100", 95, QLatin1String(c.cheqn));
        auto g = Novo2020();
        ASSERT_TRUE(Gera(*g, {"AOP"}));
        const QStringList l = Linhas("AOP0320.txt");
        if (!c.escrita) {
            EXPECT_EQ(Tipos(l), QStringList({"99"}));
            EXPECT_EQ(Ordpgtce(), QStringList({"910/140/1=null", "911/141/1=null"}));
            continue;
        }
        ASSERT_EQ(Tipos(l), QStringList({"10", "99"})) << l.join(u'\n').toStdString();
        EXPECT_EQ(l[0].mid(48), Reg({"000141", "000070", "22032020", "001", "2", "02032020", "10032020",
                                     "0000000500,00", "0000000100,00", S("FORNECEDOR A", 50), "1", "12345678000190",
                                     S("PAGAMENTO ORIGINAL", 200), "999999", "000001"}));
        EXPECT_EQ(Ordpgtce(), QStringList({"910/140/1=1", "911/141/1=null"}));
    }
}

// An extra-budget annulment (kind 9): order 950 paid one parcel of each of the extra-budget commitments
// 3001 to 3003 by one cheque, and order 950's second entries annul those of 3001 and 3002 on the 25th by
// another. One record "10" of kind 9 numbered by the annulling entries' order, its document and source, no
// settlement or withholding records; the parcels of every listed commitment in order 950 take its number,
// the one not annulled and another order's are left.
TEST_F(Pagamentos2020Test, AnExtraBudgetAnnulmentHasNoSettlementsAndStampsEveryListedCommitment) {
    Ordem(950, 60);
    Cheque(90, "30");
    Cheque(91, "-20");
    for (int pkemp = 3001; pkemp <= 3003; ++pkemp) {
        Empenho(pkemp, {{"FICHA", 40}});
        Paga(pkemp, 950, 60, pkemp, 1, QDate(2020, 3, 5), "10", 90, "CH90");
        if (pkemp <= 3002) {
            Parcela(pkemp + 3000, pkemp, 2, "-10", {{"NUMSUBA", 1}});
            Rateio(pkemp + 3000, 950, 61, pkemp, 2, QDate(2020, 3, 25), "-10", 91, "CH90");
        }
    }
    Subord(951, 3001, 1);
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"AOP"}));
    const QStringList l = Linhas("AOP0320.txt");
    ASSERT_EQ(Tipos(l), QStringList({"10", "12", "13", "99"})) << l.join(u'\n').toStdString();
    // commitment 0, annulled order 60, the 25th, number 1, kind 9 without inscription date
    EXPECT_EQ(l[0].mid(48, 32), "000000" "000060" "25032020" "001" "9" "00000000");
    // the order's extra-budget payments 30,00, 20,00 annulled; the annulling entries' number
    EXPECT_EQ(l[0].mid(88, 26), "0000000030,00" "0000000020,00");
    EXPECT_EQ(l[0].mid(379, 6), "000061");
    EXPECT_EQ(Ordpgtce(), QStringList({"950/3001/1=1", "950/3002/1=1", "950/3003/1=null", "951/3001/1=null"}));
}

// An extra-budget line without ledger account is no line of earlier exercises: its payment order is one
// of kind 9 in OPS and the order's annulment one of kind 9 in AOP, as with its ledger account stored (and
// as EXT reports the payment and a withholding on such a line is numbered).
TEST_F(Pagamentos2020Test, AnExtraBudgetLineWithoutLedgerAccountHasItsOrdersAndAnnulmentsOfKindNine) {
    Ordem(950, 60);
    Cheque(90, "30");
    Cheque(91, "-10");
    Empenho(3001, {{"FICHA", 40}});
    Paga(3001, 950, 60, 3001, 1, QDate(2020, 3, 5), "30", 90, "CH90");
    Parcela(6001, 3001, 2, "-10", {{"NUMSUBA", 1}});
    Rateio(6001, 950, 61, 3001, 2, QDate(2020, 3, 25), "-10", 91, "CH90");
    for (const QVariant &balco : {QVariant(QStringLiteral("211100")), QVariant()}) {
        SCOPED_TRACE(balco.isNull() ? "without ledger account" : "211100");
        conn->ExecSQL(QStringLiteral("UPDATE DESDIS SET BALCO = :B WHERE FICHA = 40"), {{QStringLiteral("B"), balco}});
        auto g = Novo2020();
        ASSERT_TRUE(Gera(*g, {"OPS", "AOP"}));
        const QStringList ops = Linhas("OPS0320.txt");
        ASSERT_EQ(Tipos(ops), QStringList({"10", "12", "13", "99"})) << ops.join(u'\n').toStdString();
        // commitment 0, order 60, kind 9 without inscription date, paid 30,00 on the 5th
        EXPECT_EQ(ops[0].mid(48, 42), "000000" "000060" "9" "00000000" "05032020" "0000000030,00");
        const QStringList aop = Linhas("AOP0320.txt");
        ASSERT_EQ(Tipos(aop), QStringList({"10", "12", "13", "99"})) << aop.join(u'\n').toStdString();
        // commitment 0, annulled order 60, the 25th, number 1, kind 9; the order paid 30,00, 10,00 annulled
        EXPECT_EQ(aop[0].mid(48, 32), "000000" "000060" "25032020" "001" "9" "00000000");
        EXPECT_EQ(aop[0].mid(88, 26), "0000000030,00" "0000000010,00");
    }
}

} // namespace
