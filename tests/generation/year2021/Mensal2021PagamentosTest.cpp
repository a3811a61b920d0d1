// The 2021 payment files on small fixtures: OPS gives each commitment an order pays its own "10" with its
// own details, in commitment-number order; AOP gives a carried-over annulment the kind "2" and finds
// its documents whichever account paid; every line at its 2022 width (443 and 391).
#include "generation/year2020/PagamentosFixture.h"
#include "generation/year2021/Fixture2021.h"
#include "generation/year2022/DmArqs_2022.h"

#include <QRegularExpression>

namespace {

class Pagamentos2021Test : public Teste2021Base {
protected:
    void SetUp() override {
        Teste2021Base::SetUp();
        Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
             "VALUES (3, 1, '01', '001', '03', '01003', 'SAUDE', 3)");
        // sheet 20 (unit 01, 0001 04.122 2001), sheet 21 (unit 03, 0002 10.301 2002), the extra-budget
        // sheet 30 of the commitments carried over
        Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
             "PROJATIV) VALUES (1, 20, 20, 1, 'N', '01001', '0001', '04', '122', '2001')");
        Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
             "PROJATIV) VALUES (1, 21, 21, 1, 'N', '01003', '0002', '10', '301', '2002')");
        Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, BALCO) "
             "VALUES (1, 30, 30, 1, 'S', '01001', '321110000')");
        Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 1, 1, 'FORNECEDOR A', "
             "'12345678000190', '02')");
        // accounts 0001 and 0002 of unit 01, one detail each
        for (int i : {1, 2}) {
            Insere("DESCON", {{"DB", 1},
                              {"PK_DESCON", i},
                              {"CONTA", QStringLiteral("000%1").arg(i)},
                              {"EMPRESA", 1},
                              {"CODLOCC", "01001"},
                              {"BANCO", "001"},
                              {"AGENCIA_XML", "1234"},
                              {"CONTA_XML", QStringLiteral("5678%1").arg(i)},
                              {"DV_CONTA_XML", "0"}});
            Insere("DESCON_DETALHE", {{"DB", 1},
                                      {"PK_DESCON_DETALHE", i},
                                      {"FK_DESCON", i},
                                      {"CONTA", QStringLiteral("000%1").arg(i)},
                                      {"CONTAD", 1},
                                      {"BALCO_TCE", "111120100"},
                                      {"FONGRUPO", "1"},
                                      {"FONCODIGO", "00"},
                                      {"VINGRUPO", "500"}});
        }
        Exec("INSERT INTO TIPO_DOC_FINANCEIRO (DB, CODIGO, DESCR) VALUES (1, 1, 'CHEQUE')");
    }
    void Empenho(int pkemp, int nempg, int ficha, const char *elemento, const QVariantMap &extra = {}) {
        Insere("DESPES",
               {{"DB", 1},
                {"PK_DESPES", pkemp},
                {"PKEMP", pkemp},
                {"FICHA", ficha},
                {"NEMPG", nempg},
                {"DATAE", QDate(2021, 3, 2)},
                {"TPEM", "OR"},
                {"CATEGORIA", "3"},
                {"GRUPO", "3"},
                {"MODALIDADE", "90"},
                {"ELEMENTO", QLatin1String(elemento)},
                {"DESDOBRO", "01"},
                {"CODIF", 1}},
               extra, {{"VADEM", "10000"}});
    }
    void Ordem(int ordpg, int seq, const QDate &data) {
        Insere("ORDPAG", {{"DB", 1},
                          {"PK_ORDPAG", ordpg},
                          {"ORDPG", ordpg},
                          {"ORDPGSEQ", seq},
                          {"EMPRESA", 1},
                          {"CODIF", 1},
                          {"DTPAG", data},
                          {"PRODU", "PAGAMENTO"}});
    }
    // Order `ordpg` (number `seq`) pays `valor` of installment `numsub` (settlement 1) of commitment
    // `pkemp` (number `nempg`) from account `conta` by cheque `cheque`; a negative value annuls the
    // installment `anulada`.
    void Pagamento(int pk, int ordpg, int seq, int pkemp, int nempg, int numsub, const QDate &data,
                   const char *valor, const char *conta, int cheque, int anulada = 0) {
        const bool anulacao = anulada > 0;
        Insere("DESSUB",
               {{"DB", 1},
                {"PK_DESSUB", pk},
                {"PKEMP", pkemp},
                {"NUMSUB", numsub},
                {"NUMLIQ", 1},
                {"NUMSUBA", anulacao ? QVariant(anulada) : QVariant()}},
               {}, {{"VADEM", QLatin1String(valor)}, {"DESCO", "0"}});
        Exec(QStringLiteral("INSERT INTO SUBORD (DB, ORDPG, PKEMP, NUMSUB) VALUES (1, %1, %2, %3)")
                 .arg(ordpg)
                 .arg(pkemp)
                 .arg(numsub));
        Insere("RATEIO_PAGAMENTO",
               {{"DB", 1},
                {"PK_RATEIO_PAGAMENTO", pk},
                {"ORDPG", ordpg},
                {"ORDPGSEQ", seq},
                {"EMPRESA", 1},
                {"PKEMP", pkemp},
                {"NUMSUB", numsub},
                {"NEMPG", nempg},
                {"DTLAN", data},
                {"CONTA", QLatin1String(conta)},
                {"CONTAD", 1},
                {"CHEQORDR", cheque},
                {"CHEQN", anulacao ? QStringLiteral("ESTORNO") : QString::number(cheque)},
                {"TIPODOCFINAN", 1}},
               {}, {{"VALOR", QLatin1String(valor)}});
        Exec(QStringLiteral("INSERT INTO CHEQORD (DB, CHEQORD, VALOR) VALUES (1, %1, %2)")
                 .arg(cheque)
                 .arg(QLatin1String(valor)));
    }
    void Liquidacao(int pk, int pkemp) {
        Insere("VIEWLIQ", {{"DB", 1}, {"PK_VIEWLIQ", pk}, {"PKEMP", pkemp}, {"NUMSUB", 1}, {"DATAE", QDate(2021, 3, 5)}},
               {}, {{"VADEM", "10000"}});
    }
    // "type commitment order" of every record but the trailer
    QStringList Assinaturas(const QString &arquivo) {
        QStringList out;
        for (const QString &l : Linhas(arquivo))
            if (!l.startsWith(u"99"))
                out << l.left(2) + u' ' + l.mid(48, 6) + u' ' + l.mid(54, 6);
        return out;
    }
};

// Without the payroll integration a payroll commitment carries its own FOLHA_CTRL_ID in EMP and its
// order's FOLHA_ID_COLARE in OPS; the CODTCE_TASMOR columns are no fallback: without those ids the field
// is zeros and the missing id is logged. 2022 writes them so as well.
TEST_F(Pagamentos2021Test, WithoutThePayrollIntegrationThePayrollIdsAreTheStoredOnes) {
    const struct {
        QVariant controle, colare;
        const char *idEmp, *idOps;
    } casos[] = {{123456, QStringLiteral("654321"), "000000000123456", "000000000654321"},
                 {QVariant(), QVariant(), "000000000000000", "000000000000000"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.idEmp);
        for (const char *t : {"DESPES", "VIEWLIQ", "ORDPAG", "DESSUB", "SUBORD", "RATEIO_PAGAMENTO", "CHEQORD"})
            Exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        Empenho(200, 20, 20, "11", {{"FOLHA_CTRL_ID", c.controle}, {"CODTCE_TASMOR", "999"}});
        Liquidacao(200, 200);
        Ordem(901, 46, QDate(2021, 3, 10));
        Exec("UPDATE ORDPAG SET CODTCE_TASMOR = '888', FOLHA_ID_COLARE = " +
             (c.colare.isNull() ? QStringLiteral("NULL") : u'\'' + c.colare.toString() + u'\'') +
             " WHERE ORDPG = 901");
        Pagamento(1, 901, 46, 200, 20, 1, QDate(2021, 3, 10), "100", "0001", 77);
        auto confere = [&](auto g) {
            SCOPED_TRACE(g->objectName().toStdString());
            ASSERT_FALSE(g->temIntegracaoTasmor);
            QFile::remove(Pasta() + "/EMP0321.txt");
            QFile::remove(Pasta() + "/OPS0321.txt");
            ASSERT_TRUE(GeraMensal(*g, {"EMP", "OPS"}));
            const QStringList emp = Linhas("EMP0321.txt"), ops = Linhas("OPS0321.txt");
            ASSERT_FALSE(emp.isEmpty());
            ASSERT_FALSE(ops.isEmpty());
            EXPECT_EQ(emp[0].mid(979 - 21, 15), QLatin1String(c.idEmp));
            EXPECT_EQ(ops[0].mid(443 - 21, 15), QLatin1String(c.idOps));
            const bool semId = c.controle.isNull();
            EXPECT_EQ(Log(*g).filter(QStringLiteral("M.EMP00009|")).size(), semId ? 1 : 0);
            EXPECT_EQ(Log(*g).filter(QStringLiteral("M.OPS00007|")).size(), semId ? 1 : 0);
        };
        confere(Novo2021());
        confere(std::make_unique<TDmArqs_2022>(Contexto2021()));
    }
}

// As in 2022: order 60 (10,00 on 5 March) of the extra-budget sheet 40 and order 46 (100,00 on 10 March)
// of the budget sheet 20, both to creditor 1 (CODTIP "02", with a foreign document too); an extra-budget
// sheet and a foreign creditor are told by their flags 'S' as stored: flagged "s" in small letters,
// order 60 is no order of the file and the creditor a natural person.
TEST_F(Pagamentos2021Test, OpsTellsAnExtraBudgetSheetAndAForeignCreditorByTheirFlagsAsStored) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO) "
         "VALUES (1, 40, 40, 1, 'S', 700, '211100')");
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO, SUBTIPO_TCE) "
         "VALUES (1, 700, 1, 700, '01001', 'CAUCAO', 1)");
    Exec("UPDATE DESFOR SET ESTRANGEIRO_DOC = '98765'");
    Empenho(200, 20, 20, "30");
    Liquidacao(200, 200);
    Empenho(600, 60, 40, "00");
    Ordem(901, 46, QDate(2021, 3, 10));
    Ordem(950, 60, QDate(2021, 3, 5));
    Pagamento(1, 901, 46, 200, 20, 1, QDate(2021, 3, 10), "100", "0001", 77);
    Pagamento(2, 950, 60, 600, 60, 1, QDate(2021, 3, 5), "10", "0001", 90);
    const struct {
        const char *flag;
        QStringList ordens; // order number, its type, the creditor's type and document of each "10"
    } casos[] = {
        {"s", {"000046|2|1|12345678000190"}},
        {"S", {"000046|2|3|00000000098765", "000060|9|3|00000000098765"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.flag);
        Exec(QStringLiteral("UPDATE DESDIS SET EXTRA = '%1' WHERE FICHA = 40").arg(QLatin1String(c.flag)));
        Exec(QStringLiteral("UPDATE DESFOR SET ESTRANGEIRO = '%1'").arg(QLatin1String(c.flag)));
        auto g = Novo2021();
        ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
        QStringList ordens;
        for (const QString &r : Linhas("OPS0321.txt"))
            if (r.startsWith(u"10"))
                ordens << r.mid(54, 6) + u'|' + r.mid(60, 1) + u'|' + r.mid(140, 1) + u'|' + r.mid(141, 14);
        ordens.sort();
        EXPECT_EQ(ordens, c.ordens);
    }
}

TEST_F(Pagamentos2021Test, OpsGivesEachCommitmentOfAnOrderItsOwnRecordsInCommitmentNumberOrder) {
    // order 46 pays commitments 20 (sheet 20) and 10 (sheet 21); order 47 pays commitment 15
    Empenho(200, 20, 20, "30");
    Empenho(300, 10, 21, "39");
    Empenho(400, 15, 20, "30");
    for (int pk : {200, 300, 400})
        Liquidacao(pk, pk);
    Ordem(901, 46, QDate(2021, 3, 10));
    Ordem(902, 47, QDate(2021, 3, 11));
    Pagamento(1, 901, 46, 200, 20, 1, QDate(2021, 3, 10), "100", "0001", 77);
    Pagamento(2, 901, 46, 300, 10, 1, QDate(2021, 3, 10), "50", "0001", 78);
    Pagamento(3, 902, 47, 400, 15, 1, QDate(2021, 3, 11), "70", "0001", 79);
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
    auto registros = [](const char *nempg, const char *nrop) {
        QStringList l;
        for (const char *t : {"10", "11", "12", "13"})
            l << QStringLiteral("%1 %2 %3").arg(QLatin1String(t), QLatin1String(nempg), QLatin1String(nrop));
        return l;
    };
    EXPECT_EQ(Assinaturas("OPS0321.txt"),
              registros("000010", "000046") + registros("000015", "000047") + registros("000020", "000046"));
    for (const QString &l : Linhas("OPS0321.txt"))
        EXPECT_EQ(l.size(), 443) << l.toStdString();
    // the first "10" byte for byte: sheet 21's classification, element 3.3.90.39.01, kind 2
    EXPECT_EQ(Linhas("OPS0321.txt").first(),
              Reg({"10", "0002", "01", "03", "10", "301", "2002", "33903901", Zeros(21), "000010", "000046", "2",
                   "02032021", "10032021", "0000000050,00", S("FORNECEDOR A", 50), "1", "12345678000190",
                   S("PAGAMENTO", 200), Zeros(11), Brancos(50), "999999", Zeros(15), "000001"}));
    // 2022 keeps each order's records together
    auto g2022 = std::make_unique<TDmArqs_2022>(Contexto2021());
    ASSERT_TRUE(GeraMensal(*g2022, {"OPS"}));
    EXPECT_EQ(Assinaturas("OPS0321.txt"),
              registros("000010", "000046") + registros("000020", "000046") + registros("000015", "000047"));
}

// The withholdings of an order that pays two commitments: each "10" is followed by the "14" of its own
// commitment's installment alone (the order and the commitment name them), with its own value, also
// where the withholding's classification and unit are not those of its "10": commitment 10 keeps a
// former classification and unit, which the withholding reads and its budget order does not.
TEST_F(Pagamentos2021Test, OpsGivesEachCommitmentOfAnOrderItsOwnWithholdings) {
    Exec("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (1, 50, 50, 1, 'S', 700)");
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO, SUBTIPO_TCE) "
         "VALUES (1, 700, 1, 700, '01001', 'INSS RETIDO', 1)");
    // order 46 pays commitments 20 (sheet 20) and 10 (sheet 21), withholding 7,00 from the first and
    // 3,00 from the second
    Empenho(200, 20, 20, "30");
    Empenho(300, 10, 21, "39", {{"CATEC_ANT", "3.3.90.36.01"}, {"CODLO_ANT", "01001"}});
    for (int pk : {200, 300})
        Liquidacao(pk, pk);
    Ordem(901, 46, QDate(2021, 3, 10));
    Pagamento(1, 901, 46, 200, 20, 1, QDate(2021, 3, 10), "100", "0001", 77);
    Pagamento(2, 901, 46, 300, 10, 1, QDate(2021, 3, 10), "50", "0001", 78);
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC, PKEMP, NUMSUB) VALUES (1, 81, 50, '2021-03-10', "
         "7, 200, 1)");
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC, PKEMP, NUMSUB) VALUES (1, 82, 50, '2021-03-10', "
         "3, 300, 1)");
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
    QStringList l = Assinaturas("OPS0321.txt");
    EXPECT_EQ(l, QStringList({"10 000010 000046", "11 000010 000046", "12 000010 000046", "13 000010 000046",
                              "14 000010 000046", "10 000020 000046", "11 000020 000046", "12 000020 000046",
                              "13 000020 000046", "14 000020 000046"}));
    // the withholding's entry number, description and value
    const QStringList r14 = Registros("OPS0321.txt", "14");
    ASSERT_EQ(r14.size(), 2);
    EXPECT_EQ(r14[0].mid(62, 69), "000082" + S("INSS RETIDO", 50) + "0000000003,00");
    EXPECT_EQ(r14[1].mid(62, 69), "000081" + S("INSS RETIDO", 50) + "0000000007,00");
    for (const QString &x : Linhas("OPS0321.txt"))
        EXPECT_EQ(x.size(), 443) << x.toStdString();
    // 2022 names a withholding by the classification and unit of its order's "10"
    auto g2022 = std::make_unique<TDmArqs_2022>(Contexto2021());
    ASSERT_TRUE(GeraMensal(*g2022, {"OPS"}));
    EXPECT_TRUE(Assinaturas("OPS0321.txt").filter(QRegularExpression("^14 000010")).isEmpty());
}

TEST_F(Pagamentos2021Test, AopGivesACarriedOverAnnulmentKind2AndTheDocumentOfAnotherAccount) {
    // commitment 500 of 2020 (element 30) paid by order 60 from account 0001 and annulled by order 61
    // on account 0002
    Empenho(500, 5, 30, "30",
            {{"DATAE", QDate(2020, 6, 1)},
             {"CODLO_ANT", "01001"},
             {"CFPRO_ANT", "04.122.0001.2001"},
             {"CATEC_ANT", "3.3.90.30.01"}});
    Liquidacao(1, 500);
    Ordem(910, 60, QDate(2021, 3, 5));
    Ordem(911, 61, QDate(2021, 3, 20));
    Pagamento(1, 910, 60, 500, 5, 1, QDate(2021, 3, 5), "1000", "0001", 80);
    Pagamento(2, 911, 61, 500, 5, 2, QDate(2021, 3, 20), "-100", "0002", 81, 1);
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"AOP"}));
    const QStringList l = Linhas("AOP0321.txt");
    for (const QString &r : l)
        EXPECT_EQ(r.size(), 391) << r.toStdString();
    QStringList tipos;
    for (const QString &r : l)
        tipos << r.left(2);
    EXPECT_EQ(tipos, QStringList({"10", "11", "12", "13", "99"}));
    // kind after program to order, the annulment date and its number
    EXPECT_EQ(l[0].mid(71, 1), "2");
    // the document of account 0002
    EXPECT_EQ(l[2].mid(2 + 46 + 6 + 6 + 8 + 3, 2 + 3 + 4 + 12 + 1 + 2),
              QStringLiteral("01") + "001" + "1234" + "000000056782" + "0" + "01");
    // 2022: kind 3, and no document paid from another account than the annulment's
    auto g2022 = std::make_unique<TDmArqs_2022>(Contexto2021());
    ASSERT_TRUE(GeraMensal(*g2022, {"AOP"}));
    const QStringList de2022 = Linhas("AOP0321.txt");
    ASSERT_FALSE(de2022.isEmpty());
    EXPECT_EQ(de2022[0].mid(71, 1), "3");
    EXPECT_TRUE(Registros("AOP0321.txt", "12").isEmpty());
}

// An annulled withholding ("14") of 2021 is classed by its commitment's allocation: the element of the
// commitment's five parts (CATEC_ANT2 alone would come first) and the unit of the allocation's CODLO,
// where 2022 takes the former classification CATEC_ANT and the former unit CODLO_ANT.
TEST_F(Pagamentos2021Test, AopClassesAnAnnulledWithholdingByItsCommitmentsAllocation) {
    Exec("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (1, 50, 50, 1, 'S', 700)");
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO, SUBTIPO_TCE) "
         "VALUES (1, 700, 1, 700, '01001', 'INSS RETIDO', 1)");
    // commitment 10 of sheet 21 (unit 03, 0002 10.301 2002, 3.3.90.39.01) with a former classification
    // and unit; paid by order 60 withholding 7,00, and the payment annulled by order 61
    Empenho(300, 10, 21, "39", {{"CATEC_ANT", "3.3.90.36.01"}, {"CODLO_ANT", "01001"}});
    Liquidacao(1, 300);
    Ordem(910, 60, QDate(2021, 3, 5));
    Ordem(911, 61, QDate(2021, 3, 20));
    Pagamento(1, 910, 60, 300, 10, 1, QDate(2021, 3, 5), "1000", "0001", 80);
    Pagamento(2, 911, 61, 300, 10, 2, QDate(2021, 3, 20), "-100", "0001", 81, 1);
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC, PKEMP, NUMSUB) VALUES (1, 81, 50, '2021-03-05', "
         "7, 300, 1)");
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC, PKEMP, NUMSUB) VALUES (1, 82, 50, '2021-03-20', "
         "-7, 300, 2)");
    // the prefix of a record "14", its commitment and annulled order, the kind, value and annulled entry
    auto retencoes = [this] {
        QStringList r;
        for (const QString &l : Registros("AOP0321.txt", "14"))
            r << l.mid(2, 46).left(25) + u'|' + l.mid(48, 12) + u'|' + l.mid(71, 21);
        return r;
    };
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"AOP"}));
    EXPECT_EQ(retencoes(), QStringList({"0002010310301200233903901|000010000060|010000000007,00000081"}));
    for (const QString &x : Linhas("AOP0321.txt"))
        EXPECT_EQ(x.size(), 391) << x.toStdString();
    auto g2022 = std::make_unique<TDmArqs_2022>(Contexto2021());
    ASSERT_TRUE(GeraMensal(*g2022, {"AOP"}));
    const QStringList de2022 = retencoes();
    ASSERT_EQ(de2022.size(), 1);
    EXPECT_EQ(de2022[0].mid(17, 8), "33903601");
}

// An order paid from a deposit detail (chart code 114110901, court detail 4455): its document ("12") and
// its source ("13") name the account by the detail's own court number, with the deposit's bank, agency
// and check digit, not by the chart code.
TEST_F(Pagamentos2021Test, OpsNamesADepositDetailByItsOwnCourtNumber) {
    Exec("UPDATE DESCON_DETALHE SET BALCO_TCE = '114110901', DETALHE_TCE = '4455' WHERE PK_DESCON_DETALHE = 2");
    Empenho(200, 20, 20, "30");
    Liquidacao(200, 200);
    Ordem(901, 46, QDate(2021, 3, 10));
    Pagamento(1, 901, 46, 200, 20, 1, QDate(2021, 3, 10), "100", "0002", 77);
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
    const QString deposito = QStringLiteral("888") + "8888" + "000000004455" + "8";
    const QStringList linhas = Linhas("OPS0321.txt");
    const QStringList documentos = linhas.filter(QRegularExpression("^1[23]"));
    ASSERT_EQ(documentos.size(), 2) << linhas.join(u'\n').toStdString();
    for (const QString &l : documentos) {
        EXPECT_TRUE(l.contains(deposito)) << l.toStdString();
        EXPECT_FALSE(l.contains(QStringLiteral("000114110901"))) << l.toStdString();
    }
}

// The kind of an order's document ("12") by its kind's description, read in capitals: a cheque "01", a
// description with PIX "06", any other "99".
TEST_F(Pagamentos2021Test, OpsTypesADocumentByItsKindsDescriptionPixIncluded) {
    Exec("INSERT INTO TIPO_DOC_FINANCEIRO (DB, CODIGO, DESCR) VALUES (1, 2, 'Pagamento por Pix')");
    Exec("INSERT INTO TIPO_DOC_FINANCEIRO (DB, CODIGO, DESCR) VALUES (1, 3, 'BOLETO')");
    Empenho(200, 20, 20, "30");
    Liquidacao(200, 200);
    const struct {
        int tipo;
        const char *esperado;
    } casos[] = {{1, "01"}, {2, "06"}, {3, "99"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipo);
        for (const char *t : {"ORDPAG", "DESSUB", "SUBORD", "RATEIO_PAGAMENTO", "CHEQORD"})
            Exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        Ordem(901, 46, QDate(2021, 3, 10));
        Pagamento(1, 901, 46, 200, 20, 1, QDate(2021, 3, 10), "100", "0001", 77);
        Exec(QStringLiteral("UPDATE RATEIO_PAGAMENTO SET TIPODOCFINAN = %1").arg(c.tipo));
        auto g = Novo2021();
        ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
        QStringList tipos;
        for (const QString &l : Linhas("OPS0321.txt"))
            if (l.startsWith(u"12"))
                tipos << l.mid(99, 2);
        EXPECT_EQ(tipos, QStringList({QLatin1String(c.esperado)}));
    }
}

using Ordens2021Test = PagamentosSobre<Teste2021Base, 2021>;

// An order paying a commitment whose sheet's unit has no court code: 2021 tells it, as 2022 does, before
// the order's record "10" (written with the unit "00"), naming the order by its number; the 2020 rules
// check nothing in OPS.
TEST_F(Ordens2021Test, AnOrderWithoutUnitIsToldIn2021AndNotUnderThe2020Rules) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (9, 1, '01', '001', '09', '01009', 'SEM CODIGO', NULL)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV) "
         "VALUES (1, 21, 21, 1, 'N', '01009', '0001', '04', '122', '2001')");
    Empenho(501, {{"FICHA", 21}});
    Ordem(901, 47);
    Paga(1, 901, 47, 501, 1, QDate(2021, 3, 10), "300", 78, "78");
    Liquidacao(501, "300");
    const QString semUnidade = QStringLiteral(
        "M.OPS.0001|E|OPS0321.txt|1|Campo \"Unidade\" Inválido|Código da Unidade não informado. "
        "Ordem de pagamento número 47|Entre no Vazadu Zorodi > Conta Corrente > Ordem de Pagamento > "
        "Manutenção > Localize a Ordem de pagamento número 47 e verifique se foi informada a "
        "unidade para a ficha do empenho pago");
    for (const bool de2021 : {true, false}) {
        SCOPED_TRACE(de2021 ? "2021" : "2020");
        std::unique_ptr<TDmArqs_2020> g;
        if (de2021)
            g = Novo2021();
        else
            g = Novo2020Em2021();
        ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
        const QStringList l = Linhas("OPS0321.txt");
        ASSERT_GE(l.size(), 2) << l.join(u'\n').toStdString();
        EXPECT_TRUE(l[0].startsWith(u"10")) << l[0].toStdString();
        QStringList log;
        TClientDataSet *d = g->GetDataSourceLog();
        for (d->First(); !d->Eof(); d->Next())
            if (d->FieldByName("Arquivo").AsString() == u"OPS0321.txt")
                log << QStringList({d->FieldByName("erro").AsString(), d->FieldByName("tipo").AsString(),
                                    d->FieldByName("Arquivo").AsString(), d->FieldByName("linha").AsString(),
                                    d->FieldByName("descricao").AsString(),
                                    d->FieldByName("problema").AsString(),
                                    d->FieldByName("solucao").AsString()})
                           .join(u'|');
        EXPECT_EQ(log, de2021 ? QStringList({semUnidade}) : QStringList());
    }
}

} // namespace
