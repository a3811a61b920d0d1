#pragma once
// The payment files' fixture of 2020 on, for an exercise `Ano` over the tests' base `Base`: sheet 20 (a
// budget allocation) and 40 (extra-budget account 700), supplier 1, bank account 0001 with its register
// bank data, two kinds of financial document, and builders of commitments, orders, apportionments,
// cheques and parcels; then the annulments of one order's instalment by two orders.
#include <QDate>
#include <QStringList>
#include <QVariantMap>

template <class Base, int Ano> class PagamentosSobre : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        // sheet 20: a budget allocation; sheet 40: extra-budget account 700
        this->Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
             "PROJATIV) VALUES (1, 20, 20, 1, 'N', '01001', '0001', '04', '122', '2001')");
        this->Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO) "
             "VALUES (1, 40, 40, 1, 'S', 700, '211100')");
        this->Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO, SUBTIPO_TCE) "
             "VALUES (1, 700, 1, 700, '01001', 'INSS RETIDO', 1)");
        this->Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 1, 1, 'FORNECEDOR A', "
             "'12.345.678/0001-90', '02')");
        // the register's bank data; the detail's stored court columns are not 2020's
        this->Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, CODLOCC, BANCO, AGENCIA_XML, CONTA_XML, "
             "DV_CONTA_XML) VALUES (1, 1, '0001', 1, '01001', '001', '1234', '56789', '0')");
        this->Exec("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, CONTA, CONTAD, BALCO_TCE, BANCO_TCE, "
             "AGENCIA_TCE, CONTA_TCE, DVCONTA_TCE, TIPOCONTA_TCE, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, 1, 1, "
             "'0001', 1, '111120100', '555', '5555', '55555', '5', '05', '1', '00', '500')");
        this->Exec("INSERT INTO TIPO_DOC_FINANCEIRO (DB, CODIGO, DESCR) VALUES (1, 1, 'CHEQUE')");
        this->Exec("INSERT INTO TIPO_DOC_FINANCEIRO (DB, CODIGO, DESCR) VALUES (1, 2, 'PIX')");
    }
    void Empenho(int pkemp, const QVariantMap &extra = {}) {
        this->Insere(QStringLiteral("DESPES"),
               {{"DB", 1},
                {"PK_DESPES", pkemp},
                {"PKEMP", pkemp},
                {"FICHA", 20},
                {"NEMPG", pkemp},
                {"DATAE", QDate(Ano, 3, 2)},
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
        this->Insere(QStringLiteral("ORDPAG"), {{"DB", 1},
                                          {"PK_ORDPAG", ordpg},
                                          {"ORDPG", ordpg},
                                          {"ORDPGSEQ", seq},
                                          {"EMPRESA", 1},
                                          {"CODIF", 1},
                                          {"DTPAG", QDate(Ano, 3, 10)},
                                          {"PRODU", "PAGAMENTO"}});
    }
    void Rateio(int pk, int ordpg, int seq, int pkemp, int numsub, const QDate &data, const QString &valor,
                int cheque, const QString &cheqn, int tipoDoc = 1) {
        this->Insere(QStringLiteral("RATEIO_PAGAMENTO"),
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
        this->Exec(QStringLiteral("INSERT INTO CHEQORD (DB, CHEQORD, VALOR) VALUES (1, %1, %2)").arg(numero).arg(valor));
    }
    void Parcela(int pk, int pkemp, int numsub, const QString &valor, const QVariantMap &extra = {}) {
        this->Insere(QStringLiteral("DESSUB"),
               {{"DB", 1}, {"PK_DESSUB", pk}, {"PKEMP", pkemp}, {"NUMSUB", numsub}, {"NUMLIQ", 4}}, extra,
               {{"VADEM", valor}, {"DESCO", "0"}});
    }
    void Subord(int ordpg, int pkemp, int numsub) {
        this->Exec(QStringLiteral("INSERT INTO SUBORD (DB, ORDPG, PKEMP, NUMSUB) VALUES (1, %1, %2, %3)")
                 .arg(ordpg)
                 .arg(pkemp)
                 .arg(numsub));
    }
    // Parcel `numsub` of `valor` of commitment `pkemp` paid (annulled, when negative) by order `ordpg` of
    // number `seq` on `data` with cheque `cheque` of text `cheqn`: the parcel (key `pk`), its link to the
    // order, the apportionment (key `pk`) and the cheque.
    void Paga(int pk, int ordpg, int seq, int pkemp, int numsub, const QDate &data, const QString &valor, int cheque,
              const QString &cheqn, const QVariantMap &parcela = {}) {
        Parcela(pk, pkemp, numsub, valor, parcela);
        Subord(ordpg, pkemp, numsub);
        Rateio(pk, ordpg, seq, pkemp, numsub, data, valor, cheque, cheqn);
        Cheque(cheque, valor);
    }
    // Settlement 4 (the one of every parcel Parcela makes) of commitment `pkemp`, of 5 March, of `valor`,
    // with the court number `numsubTce` when one is given.
    void Liquidacao(int pkemp, const QString &valor, const QString &numsubTce = QString()) {
        QVariantMap v{{"DB", 1}, {"PK_VIEWLIQ", pkemp}, {"PKEMP", pkemp}, {"NUMSUB", 4}, {"DATAE", QDate(Ano, 3, 5)}};
        if (!numsubTce.isEmpty())
            v.insert(QStringLiteral("NUMSUB_TCE"), numsubTce);
        this->Insere(QStringLiteral("VIEWLIQ"), v, {}, {{"VADEM", valor}});
    }
    // "ordpg/pkemp/numsub=ORDPGTCE" of every parcel in payment orders
    QStringList Ordpgtce() {
        QStringList out;
        this->conn->ForEachRow(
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
        return this->conn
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

// Order 901 paid instalment 1 of commitment 123; orders 903 and 904 annul 100.00 of it each on 20 March.
template <class Base, int Ano> class AnulacoesPagamentoSobre : public PagamentosSobre<Base, Ano> {
protected:
    void SetUp() override {
        PagamentosSobre<Base, Ano>::SetUp();
        this->Empenho(123);
        this->Ordem(901, 46);
        this->Ordem(903, 51);
        this->Ordem(904, 52);
        this->Parcela(1, 123, 1, "1000");
        this->Subord(901, 123, 1);
        this->Subord(901, 999, 1);
        this->Rateio(1, 901, 46, 123, 1, QDate(Ano, 3, 10), "1000", 77, "77");
        this->Cheque(77, "1000");
        this->Parcela(2, 123, 2, "-100", {{"NUMSUBA", 1}});
        this->Parcela(3, 123, 3, "-100", {{"NUMSUBA", 1}});
        this->Subord(903, 123, 2);
        this->Subord(904, 123, 3);
        this->Rateio(2, 903, 51, 123, 2, QDate(Ano, 3, 20), "-100", 88, "ESTORNO");
        this->Rateio(3, 904, 52, 123, 3, QDate(Ano, 3, 20), "-100", 89, "ESTORNO");
        this->Cheque(88, "-100");
        this->Cheque(89, "-100");
    }
};
