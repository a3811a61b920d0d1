// The 2020 payment files: OPS 428 wide without the payroll field, PIX or checks, its bank accounts by the
// 2020 court codes; AOP numbering the annulments and storing their numbers in one transaction.
#include "generation/year2020/Fixture2020.h"

namespace {

class Pagamentos2020Test : public Teste2020Base {
protected:
    void SetUp() override {
        Teste2020Base::SetUp();
        // sheet 20: a budget allocation; sheet 40: extra-budget account 700
        Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
             "PROJATIV) VALUES (1, 20, 20, 1, 'N', '01001', '0001', '04', '122', '2001')");
        Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO) "
             "VALUES (1, 40, 40, 1, 'S', 700, '211100')");
        Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO, SUBTIPO_TCE) "
             "VALUES (1, 700, 1, 700, '01001', 'INSS RETIDO', 1)");
        Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 1, 1, 'FORNECEDOR A', "
             "'12.345.678/0001-90', '02')");
        // the register's bank data; the detail's stored court columns are not 2020's
        Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, CODLOCC, BANCO, AGENCIA_XML, CONTA_XML, "
             "DV_CONTA_XML) VALUES (1, 1, '0001', 1, '01001', '001', '1234', '56789', '0')");
        Exec("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, CONTA, CONTAD, BALCO_TCE, BANCO_TCE, "
             "AGENCIA_TCE, CONTA_TCE, DVCONTA_TCE, TIPOCONTA_TCE, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, 1, 1, "
             "'0001', 1, '111120100', '555', '5555', '55555', '5', '05', '1', '00', '500')");
        Exec("INSERT INTO TIPO_DOC_FINANCEIRO (DB, CODIGO, DESCR) VALUES (1, 1, 'CHEQUE')");
        Exec("INSERT INTO TIPO_DOC_FINANCEIRO (DB, CODIGO, DESCR) VALUES (1, 2, 'PIX')");
    }
    void Empenho(int pkemp, const QVariantMap &extra = {}) {
        Insere(QStringLiteral("DESPES"),
               {{"DB", 1},
                {"PK_DESPES", pkemp},
                {"PKEMP", pkemp},
                {"FICHA", 20},
                {"NEMPG", pkemp},
                {"DATAE", QDate(2020, 3, 2)},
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
                                          {"DTPAG", QDate(2020, 3, 10)},
                                          {"PRODU", "PAGAMENTO"}});
    }
    void Rateio(int pk, int ordpg, int seq, int pkemp, int numsub, const QDate &data, const QString &valor,
                int cheque, const QString &cheqn, int tipoDoc = 1) {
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
                {"TIPODOCFINAN", tipoDoc}},
               {}, {{"VALOR", valor}});
    }
    void Cheque(int numero, const QString &valor) {
        Exec(QStringLiteral("INSERT INTO CHEQORD (DB, CHEQORD, VALOR) VALUES (1, %1, %2)").arg(numero).arg(valor));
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
    // "ordpg/pkemp/numsub=ORDPGTCE" of every parcel in payment orders
    QStringList Ordpgtce() {
        QStringList out;
        conn->ForEachRow(
            "SELECT ORDPG, PKEMP, NUMSUB, ORDPGTCE FROM SUBORD ORDER BY ORDPG, PKEMP, NUMSUB", {},
            [](const QList<TDbColumn> &) {},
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
};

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
    // 2022: 100 - 60 is no full settlement
    auto g2022 = Novo2022Em2020();
    ASSERT_TRUE(Gera(*g2022, {"OPS"}));
    EXPECT_TRUE(documentos().isEmpty()) << documentos().join(u' ').toStdString();
}

// Order 901 paid instalment 1 of commitment 123; orders 903 and 904 annul 100.00 of it each on 20 March.
class AnulacoesPagamento2020Test : public Pagamentos2020Test {
protected:
    void SetUp() override {
        Pagamentos2020Test::SetUp();
        Empenho(123);
        Ordem(901, 46);
        Ordem(903, 51);
        Ordem(904, 52);
        Parcela(1, 123, 1, "1000");
        Subord(901, 123, 1);
        Subord(901, 999, 1);
        Rateio(1, 901, 46, 123, 1, QDate(2020, 3, 10), "1000", 77, "77");
        Cheque(77, "1000");
        Parcela(2, 123, 2, "-100", {{"NUMSUBA", 1}});
        Parcela(3, 123, 3, "-100", {{"NUMSUBA", 1}});
        Subord(903, 123, 2);
        Subord(904, 123, 3);
        Rateio(2, 903, 51, 123, 2, QDate(2020, 3, 20), "-100", 88, "ESTORNO");
        Rateio(3, 904, 52, 123, 3, QDate(2020, 3, 20), "-100", 89, "ESTORNO");
        Cheque(88, "-100");
        Cheque(89, "-100");
    }
};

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

} // namespace
