// The corrections of the 2023 run: the court columns of the bank-account details and the documents of
// settlement annulments are written back as in every year, each in one transaction, but 2023 leaves
// the session contexts alone (2024 sets them around each write-back and gives them back after).
#include "generation/year2023/Fixture2023.h"

namespace {

class Correcoes2023Test : public Teste2023Base {
protected:
    void SetUp() override {
        Teste2023Base::SetUp();
        Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
             "VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2)");
        // a bank account with one detail lacking its court columns, and one whose court columns were all
        // given as a bank account's (its chart code makes it cash, type 03)
        ContaBancaria(10, "10", 2023, {{"AGENCIA_XML", "0012"}, {"CONTA_XML", "777"}, {"DV_CONTA_XML", "3"}});
        Insere("DESCON_DETALHE", {{"DB", 1},
                                  {"PK_DESCON_DETALHE", 1},
                                  {"FK_DESCON", 10},
                                  {"CONTA", "10"},
                                  {"CONTAD", 1},
                                  {"BALCO_TCE", "111120100"}});
        DetalheContaBancaria(2, 10, "10", 2, "4321", {{"BALCO_TCE", "111110101"}});
        // a settlement of March 2023 with two invoices, and its annulment without any
        Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO) VALUES (1, 20, 20, 1, 'N', "
             "'01001')");
        Exec("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, TPEM, VADEM) VALUES (1, 124, "
             "124, 20, 124, '2023-03-02', 'OR', 1000)");
        Exec("INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 1, 124, 5, "
             "'2023-03-10', 1000)");
        Exec("INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, LOGIN) VALUES (1, "
             "2, 124, 8, 5, '2023-03-20', -300, 'MARIA')");
        Exec("INSERT INTO NOTA (DB, PK_NOTA, PKNOTA, PKEMP, NUMSUB, NOTA, VALOR) VALUES (1, 1, 1, 124, 5, "
             "'001234', 600)");
        Exec("INSERT INTO NOTA (DB, PK_NOTA, PKNOTA, PKEMP, NUMSUB, NOTA, VALOR) VALUES (1, 2, 2, 124, 5, "
             "'AB987', 400)");
        Exec("EXECUTE PROCEDURE SET_CONTEXTO('SESSION_LOG', 'X')");
        Exec("EXECUTE PROCEDURE SET_CONTEXTO('TRAVADIARIO', 'Y')");
        Exec("DELETE FROM SET_CONTEXTO_LOG");
    }
    QString Contexto(const char *nome) {
        return conn
            ->ExecSQLScalar(QStringLiteral("SELECT RDB$GET_CONTEXT('USER_SESSION', '%1') FROM RDB$DATABASE")
                                .arg(QLatin1String(nome)))
            .toString();
    }
    QStringList Chamadas() {
        QStringList out;
        conn->ForEachRow(
            QStringLiteral("SELECT NOME, VALOR FROM SET_CONTEXTO_LOG ORDER BY PK_SET_CONTEXTO_LOG"), {},
            [](const QList<TDbColumn> &) {},
            [&](QVector<QVariant> &r) { out << r[0].toString() + u'=' + r[1].toString(); });
        return out;
    }
    // type|bank|agency|account|digit|body|unit of a detail
    QString Colunas(int pk) {
        return conn
            ->ExecSQLScalar(
                QStringLiteral("SELECT TIPOCONTA_TCE || '|' || BANCO_TCE || '|' || AGENCIA_TCE || "
                               "'|' || CONTA_TCE || '|' || DVCONTA_TCE || '|' || ORGAO_TCE || '|' "
                               "|| UNIDADE_TCE FROM DESCON_DETALHE WHERE PK_DESCON_DETALHE = :P"),
                {{"P", pk}})
            .toString();
    }
    // key|entity column|value|text of each invoice of the annulment
    QStringList Copias() {
        QStringList out;
        conn->ForEachRow(
            QStringLiteral("SELECT PK_NOTA, PKNOTA, DB, CAST(VALOR AS VARCHAR(20)), OBJETO_NOTA FROM NOTA "
                           "WHERE PKEMP = 124 AND NUMSUB = 8 ORDER BY VALOR"),
            {}, [](const QList<TDbColumn> &) {},
            [&](QVector<QVariant> &r) {
                out << QStringLiteral("%1|%2|%3|%4")
                           .arg(r[0].toLongLong() > 2 && r[0] == r[1] ? "chave nova" : "chave errada")
                           .arg(r[2].toInt())
                           .arg(r[3].toString(), r[4].toString());
            });
        return out;
    }
};

TEST_F(Correcoes2023Test, WriteBacksLeaveTheSessionContextsAloneIn2023AndSetThemIn2024) {
    const QString texto =
        QStringLiteral("Nota da Liq. inserida pelo gerador TORVIM, não informado por MARIA");
    const QStringList pares = {"SESSION_LOG=N", "TRAVADIARIO=S", "SESSION_LOG=X", "TRAVADIARIO=Y"};
    struct TCaso {
        const char *ano;
        QStringList chamadas;
    };
    const TCaso casos[] = {{"2023", {}}, {"2024", pares + pares}};
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.ano);
        Exec("DELETE FROM NOTA WHERE NUMSUB = 8");
        Exec("UPDATE DESCON_DETALHE SET TIPOCONTA_TCE = NULL, BANCO_TCE = NULL, AGENCIA_TCE = NULL, "
             "CONTA_TCE = NULL, DVCONTA_TCE = NULL, ORGAO_TCE = NULL, UNIDADE_TCE = NULL "
             "WHERE PK_DESCON_DETALHE = 1");
        Exec("DELETE FROM SET_CONTEXTO_LOG");
        std::unique_ptr<TDmArqs_2026> g;
        if (QLatin1String(c.ano) == QLatin1String("2023"))
            g = Novo2023();
        else
            g = Novo2024();
        ASSERT_TRUE(GeraMensal(*g, {"CTB", "ALQ"}));
        EXPECT_EQ(Chamadas(), c.chamadas);
        EXPECT_EQ(Contexto("SESSION_LOG"), "X");
        EXPECT_EQ(Contexto("TRAVADIARIO"), "Y");
        // the write-backs themselves are those of every year; the detail given whole is typed again by
        // its chart code, cash with the nines
        EXPECT_EQ(Colunas(1), "01|001|0012|777|3|1|2");
        EXPECT_EQ(Colunas(2), "03|999|9999|999999999999|9|1|2");
        // each copy has a key of its own and the annulment's entity column
        EXPECT_EQ(Copias(), QStringList({"chave nova|1|-600.00|" + texto, "chave nova|1|-400.00|" + texto}));
        EXPECT_FALSE(conn->InTransaction());
    }
}

TEST_F(Correcoes2023Test, AFailedWriteBackKeepsNothingAndTellsTheDatabasesReason) {
    // the account's unit has a court code of three digits: the unit step cannot store it in two; a
    // trigger refuses the copies
    Exec("UPDATE TABUNIDADE SET CODAUDESP = 123 WHERE CODLO = '01002'");
    conn->ExecDirect("CREATE EXCEPTION E_COPIA_RECUSADA 'copia recusada'");
    conn->ExecDirect("CREATE TRIGGER NOTA_RECUSA FOR NOTA ACTIVE BEFORE INSERT POSITION 10 AS BEGIN "
                     "IF (NEW.VALOR < 0 AND NEW.VALOR > -500) THEN EXCEPTION E_COPIA_RECUSADA; END");
    auto g = Novo2023();
    // a refused copy of a settlement's documents is a row of the log; the file goes on
    GeraMensal(*g, {"ALQ"});
    EXPECT_EQ(conn->ExecSQLScalar("SELECT COUNT(*) FROM NOTA WHERE NUMSUB = 8").toInt(), 0);
    const QStringList log = Log(*g);
    const QStringList alq = log.filter("M.ALQ.0001|E|ALQ0323.txt|1|Anulação da liquidação 124/8: ");
    ASSERT_EQ(alq.size(), 1) << log.join('\n').toStdString();
    EXPECT_TRUE(alq[0].contains("copia recusada")) << alq[0].toStdString();
    // a bank-account repair that the database refuses (not a missing column) ends the run with its reason,
    // undone whole, and its file is not presented
    auto g2 = Novo2023();
    QString erro;
    try {
        GeraMensal(*g2, {"CTB"});
    } catch (const EZuvError &e) {
        erro = e.Message();
    }
    EXPECT_TRUE(erro.contains("conversion error")) << erro.toStdString();
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "CTB0323.txt"));
    EXPECT_EQ(Colunas(1), "");
    EXPECT_TRUE(Chamadas().isEmpty());
    EXPECT_EQ(Contexto("SESSION_LOG"), "X");
}

// Once a detail lacks its account number, the repair types every detail by its court ledger account (cash
// 1111101 "03", linked deposits 11441990 "02", the two lists of accounts without a bank account "04" and
// "05", the investments 111115 "02", else "01"), gives the first three their placeholders (the lists keep
// their empty account number) and the others' empty columns the register's bank, agency, account and
// digit; a bank account given whole only has its short agency padded to four digits, while the cash
// detail 2 given whole as a bank account becomes cash with the nines.
// When every detail has its court account number the repair goes no further than the agencies: an agency
// of fewer than four characters is padded with zeros on the left, in the register and in the details,
// one of four or more is left alone; a stored type that its ledger account would give otherwise, an
// empty bank or a missing body or unit stay as they are.
TEST_F(Correcoes2023Test, DetailsThatAllHaveTheirAccountNumberOnlyGetTheirAgenciesPadded) {
    Exec("UPDATE DESCON_DETALHE SET CONTA_TCE = '555', TIPOCONTA_TCE = '04', BANCO_TCE = NULL, "
         "ORGAO_TCE = NULL, UNIDADE_TCE = NULL WHERE PK_DESCON_DETALHE = 1");
    ContaBancaria(11, "11", 2023, {{"AGENCIA_XML", "7"}});
    ContaBancaria(12, "12", 2023, {{"AGENCIA_XML", "12345"}});
    const struct {
        int pk;
        const char *agencia, *esperada;
    } casos[] = {{30, "12", "0012"}, {31, "1234", "1234"}, {32, "12345", "12345"}, {33, "1", "0001"}};
    for (const auto &c : casos)
        DetalheContaBancaria(c.pk, 10, "10", c.pk, "4321", {{"AGENCIA_TCE", c.agencia}});
    auto g = Novo2023();
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
    for (const auto &c : casos)
        EXPECT_EQ(Colunas(c.pk), QStringLiteral("01|1|%1|4321|1|1|2").arg(QLatin1String(c.esperada))) << c.pk;
    // the cash account keeps its stored type 01 and its own columns
    EXPECT_EQ(Colunas(2), "01|1|0012|4321|1|1|2");
    EXPECT_EQ(conn->ExecSQLScalar("SELECT COALESCE(TIPOCONTA_TCE, '-') || '|' || COALESCE(BANCO_TCE, '-') || "
                                  "'|' || COALESCE(ORGAO_TCE, '-') || '|' || COALESCE(UNIDADE_TCE, '-') FROM "
                                  "DESCON_DETALHE WHERE PK_DESCON_DETALHE = 1")
                  .toString(),
              "04|-|-|-");
    EXPECT_EQ(conn->ExecSQLScalar("SELECT LIST(AGENCIA_XML, '|') FROM (SELECT AGENCIA_XML FROM DESCON "
                                  "ORDER BY PK_DESCON)")
                  .toString(),
              "0012|0007|12345");
}

TEST_F(Correcoes2023Test, TheRepairTypesEveryDetailByItsLedgerAccount) {
    const struct {
        const char *balco;
        const char *colunas; // type|bank|agency|account|digit|body|unit
    } casos[] = {
        {"111110199", "03|999|9999|999999999999|9|1|2"},
        {"114419905", "02|001|0012|777|3|1|2"},
        {"114110200", "04|888|8888|-|8|1|2"},
        {"114410102", "05|777|7777|-|7|1|2"},
        {"111115200", "02|001|0012|777|3|1|2"},
        {"114419801", "01|001|0012|777|3|1|2"},
    };
    int pk = 10;
    for (const auto &c : casos)
        Insere("DESCON_DETALHE", {{"DB", 1},
                                  {"PK_DESCON_DETALHE", ++pk},
                                  {"FK_DESCON", 10},
                                  {"CONTA", "10"},
                                  {"CONTAD", pk},
                                  {"BALCO_TCE", QLatin1String(c.balco)}});
    DetalheContaBancaria(30, 10, "10", 30, "4321", {{"AGENCIA_TCE", "12"}});
    DetalheContaBancaria(31, 10, "10", 31, "4321", {{"AGENCIA_TCE", "12345"}});
    auto g = Novo2023();
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
    auto colunas = [&](int chave) {
        return conn
            ->ExecSQLScalar(
                QStringLiteral("SELECT COALESCE(TIPOCONTA_TCE, '-') || '|' || COALESCE(BANCO_TCE, '-') || '|' "
                               "|| COALESCE(AGENCIA_TCE, '-') || '|' || COALESCE(CONTA_TCE, '-') || '|' || "
                               "COALESCE(DVCONTA_TCE, '-') || '|' || COALESCE(ORGAO_TCE, '-') || '|' || "
                               "COALESCE(UNIDADE_TCE, '-') FROM DESCON_DETALHE WHERE PK_DESCON_DETALHE = :P"),
                {{"P", chave}})
            .toString();
    };
    pk = 10;
    for (const auto &c : casos)
        EXPECT_EQ(colunas(++pk), QLatin1String(c.colunas)) << c.balco;
    EXPECT_EQ(colunas(30), "01|1|0012|4321|1|1|2");
    EXPECT_EQ(colunas(31), "01|1|12345|4321|1|1|2");
    EXPECT_EQ(colunas(2), "03|999|9999|999999999999|9|1|2");
}

} // namespace
