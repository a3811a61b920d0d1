// The court bank-account repair and the bank-related monthly files (REC, ARE, EXT, AEX, CTB, TRB, TFR)
// on small fixtures, byte for byte.
#include "generation/writers/MensalComum.h"
#include "generation/writers/MensalFixture.h"

#include <QFileInfo>

namespace {

class ContasBancariasTest : public MensalTestBase {
protected:
    void SetUp() override {
        MensalTestBase::SetUp();
        // unit 01002 (court code 2) of the city hall, and a second entity
        Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
             "VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2)");
        Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA MUNICIPAL', "
             "2, 2)");
    }
    void Conta(int pk, const QString &conta, const QVariantMap &extra = {}) {
        ContaBancaria(pk, conta, 2026, extra);
    }
    void Detalhe(int pk, int descon, const QString &conta, int contad, const QString &numero,
                 const QVariantMap &extra = {}) {
        DetalheContaBancaria(pk, descon, conta, contad, numero, extra);
    }
    // The court columns of a detail: type|bank|agency|account|digit|body|unit|closing date.
    QString Colunas(int pk) {
        QString s;
        conn->ForEachRow(
            QStringLiteral("SELECT TIPOCONTA_TCE, BANCO_TCE, AGENCIA_TCE, CONTA_TCE, DVCONTA_TCE, "
                           "ORGAO_TCE, UNIDADE_TCE, DATA_ENCERRA FROM DESCON_DETALHE WHERE "
                           "PK_DESCON_DETALHE = :PK"),
            {{"PK", pk}}, [](const QList<TDbColumn> &) {},
            [&](QVector<QVariant> &r) {
                QStringList l;
                for (int i = 0; i < 7; ++i)
                    l << r[i].toString();
                l << (r[7].isNull() ? QString() : r[7].toDate().toString(Qt::ISODate));
                s = l.join(u'|');
            });
        return s;
    }
    QVariant Escalar(const QString &sql) { return conn->ExecSQLScalar(sql); }
    // A detail's court columns all null, as none has repaired them yet.
    static QVariantMap SemColunasTCE() {
        QVariantMap m;
        for (const char *c : {"TIPOCONTA_TCE", "BANCO_TCE", "AGENCIA_TCE", "CONTA_TCE", "DVCONTA_TCE",
                              "ORGAO_TCE", "UNIDADE_TCE"})
            m.insert(QLatin1String(c), QVariant(QMetaType(QMetaType::QString)));
        return m;
    }
};

// ---------------------------------------------------------------- repair

class ReparoContasTest : public ContasBancariasTest {
protected:
    void SetUp() override {
        ContasBancariasTest::SetUp();
        Conta(10, "10",
              {{"AGENCIA_XML", "12"},
               {"CONTA_XML", "777"},
               {"DV_CONTA_XML", "3"},
               {"DATA_ENCERRA", QDate(2026, 12, 31)}});
        auto vazio = [](int pk, const char *balco) {
            return QVariantMap{{"DB", 1},      {"PK_DESCON_DETALHE", pk}, {"FK_DESCON", 10}, {"CONTA", "10"},
                               {"CONTAD", pk}, {"BALCO_TCE", balco}};
        };
        // cash with real codes stored: overwritten by the fixed ones
        Insere("DESCON_DETALHE", vazio(1, "111110101"),
               {{"BANCO_TCE", "104"}, {"AGENCIA_TCE", "55"}, {"CONTA_TCE", "1"}});
        // a listed investment code: fixed codes, the account number left alone (null stays null)
        Insere("DESCON_DETALHE", vazio(2, "114410101"));
        // a bank account whose bank is filled and whose agency is short
        Insere("DESCON_DETALHE", vazio(3, "111120100"),
               {{"BANCO_TCE", "237"}, {"AGENCIA_TCE", "12"}, {"DATA_ENCERRA", QDate(2026, 6, 30)}});
        // a bank account with nothing filled: from the register
        Insere("DESCON_DETALHE", vazio(4, "111120100"));
        // the council's account, repaired in any entity's run
        Conta(20, "20", {{"EMPRESA", 2}, {"AGENCIA_XML", "7"}});
        Insere("DESCON_DETALHE", {{"DB", 1},
                                  {"PK_DESCON_DETALHE", 9},
                                  {"FK_DESCON", 20},
                                  {"CONTA", "20"},
                                  {"CONTAD", 1},
                                  {"BALCO_TCE", "111110101"},
                                  {"AGENCIA_TCE", "7"}});
    }
};

// The repair keeps the court columns of the whole database: a run of the city hall alone also pads the
// council's register and details and completes the council's details, each from its own register, body
// (the council's court code 2) and unit.
TEST_F(ReparoContasTest, FillsTheCourtColumnsOfEveryEntityOfTheDatabase) {
    // the council's bank account: its agency short, then nothing filled at all
    Insere("DESCON_DETALHE", {{"DB", 1},
                              {"PK_DESCON_DETALHE", 10},
                              {"FK_DESCON", 20},
                              {"CONTA", "20"},
                              {"CONTAD", 2},
                              {"BALCO_TCE", "111120100"},
                              {"AGENCIA_TCE", "7"}});
    Insere("DESCON_DETALHE", {{"DB", 1},
                              {"PK_DESCON_DETALHE", 11},
                              {"FK_DESCON", 20},
                              {"CONTA", "20"},
                              {"CONTAD", 3},
                              {"BALCO_TCE", "111120100"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"TRB"}));
    EXPECT_EQ(Escalar("SELECT AGENCIA_XML FROM DESCON WHERE PK_DESCON = 10").toString(), "0012");
    EXPECT_EQ(Colunas(1), "03|999|9999|999999999999|9|1|2|2026-12-31");
    EXPECT_EQ(Colunas(2), "04|888|8888||8|1|2|2026-12-31");
    // its account's closing date in place of its own, its bank kept, its agency padded
    EXPECT_EQ(Colunas(3), "01|237|0012|777|3|1|2|2026-12-31");
    EXPECT_EQ(Colunas(4), "01|001|0012|777|3|1|2|2026-12-31");
    // the council's register padded; its cash detail takes the fixed codes, its bank details the
    // register's bank, agency (padded first), account and digit; body 2, unit 2, no closing date
    EXPECT_EQ(Escalar("SELECT AGENCIA_XML FROM DESCON WHERE PK_DESCON = 20").toString(), "0007");
    EXPECT_EQ(Colunas(9), "03|999|9999|999999999999|9|2|2|");
    EXPECT_EQ(Colunas(10), "01|001|0007|12345|1|2|2|");
    EXPECT_EQ(Colunas(11), "01|001|0007|12345|1|2|2|");
    EXPECT_FALSE(Textos().contains(QStringLiteral("Base desatualizada! Atualizar o TABDEF!")));

    // a second call finds the investment row's null account again and changes nothing
    g.reset();
    QStringList antes;
    for (int pk : {1, 2, 3, 4, 9, 10, 11})
        antes << Colunas(pk);
    auto g2 = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g2, {"TRB"}));
    QStringList depois;
    for (int pk : {1, 2, 3, 4, 9, 10, 11})
        depois << Colunas(pk);
    EXPECT_EQ(depois, antes);
}

// Once one detail lacks its court account number, every detail of the database is typed again by its
// court ledger account, whatever type and codes were typed into it, and every cash, 888 and 777 detail
// takes its fixed codes (the 888 and 777 ones keep their account number); a column already filled is
// never completed from the register, and the body and unit typed in are kept. The fixture's detail 2
// lacks its number; details 51 to 55 (account 10) and 56 (the council's account 20) were given whole.
TEST_F(ReparoContasTest, EveryDetailIsTypedByItsLedgerAccountOnceOneLacksItsNumber) {
    const struct {
        int pk, descon;
        const char *balco, *tipo, *banco, *agencia, *numero, *dv;
        const char *esperado; // type|bank|agency|account|digit|body|unit
    } casos[] = {
        // cash typed as a bank account with real codes: cash with the nines
        {51, 10, "111110101", "01", "104", "0055", "4321", "1", "03|999|9999|999999999999|9|5|6"},
        // the accounts of the two lists typed as bank accounts: 888 and 777, the number kept
        {52, 10, "114410101", "01", "104", "0055", "4321", "1", "04|888|8888|4321|8|5|6"},
        {53, 10, "114410102", "01", "104", "0055", "4321", "1", "05|777|7777|4321|7|5|6"},
        // a bank account typed as cash: a bank account, its filled codes left as they are
        {54, 10, "111120100", "03", "999", "9999", "999999999999", "9", "01|999|9999|999999999999|9|5|6"},
        // an investment typed as a bank account: type 02, its codes kept
        {55, 10, "111115001", "01", "104", "0055", "4321", "1", "02|104|0055|4321|1|5|6"},
        // another entity's detail alike
        {56, 20, "111110101", "01", "104", "0055", "4321", "1", "03|999|9999|999999999999|9|5|6"},
    };
    for (const auto &c : casos)
        Detalhe(c.pk, c.descon, QString::number(c.descon), c.pk, QLatin1String(c.numero),
                {{"BALCO_TCE", QLatin1String(c.balco)},
                 {"TIPOCONTA_TCE", QLatin1String(c.tipo)},
                 {"BANCO_TCE", QLatin1String(c.banco)},
                 {"AGENCIA_TCE", QLatin1String(c.agencia)},
                 {"DVCONTA_TCE", QLatin1String(c.dv)},
                 {"ORGAO_TCE", "5"},
                 {"UNIDADE_TCE", "6"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"TRB"}));
    for (const auto &c : casos)
        EXPECT_EQ(Colunas(c.pk).section(u'|', 0, 6), QLatin1String(c.esperado)) << c.pk;
    // the closed account's date reaches its details given whole too
    EXPECT_EQ(Colunas(51).section(u'|', 7), "2026-12-31");
    // the details lacking a column are completed as ever
    EXPECT_EQ(Colunas(1), "03|999|9999|999999999999|9|1|2|2026-12-31");
    EXPECT_EQ(Colunas(4), "01|001|0012|777|3|1|2|2026-12-31");
}

// A detail being completed takes the type of its ledger account whatever type it held: a cash detail
// stored as a bank account ("01"), its account number missing, becomes cash with the placeholders.
TEST_F(ReparoContasTest, ADetailBeingCompletedTakesTheTypeOfItsLedgerAccountWhateverItHeld) {
    Detalhe(6, 10, "10", 6, QString(), {{"BALCO_TCE", "111110101"}, {"CONTA_TCE", QVariant()}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"TRB"}));
    EXPECT_EQ(Colunas(6), "03|999|9999|999999999999|9|1|2|2026-12-31");
}

// While every detail has its court account number, the repair only pads the short agencies: a cash
// detail without type or bank, and the closing date of a closed account, wait for a detail that lacks
// its number.
TEST_F(ContasBancariasTest, WithEveryAccountNumberGivenOnlyTheAgenciesArePadded) {
    Conta(10, "10", {{"AGENCIA_XML", "12"}, {"DATA_ENCERRA", QDate(2026, 12, 31)}});
    Detalhe(1, 10, "10", 1, "4321",
            {{"BALCO_TCE", "111110101"}, {"TIPOCONTA_TCE", QVariant()}, {"BANCO_TCE", QVariant()},
             {"AGENCIA_TCE", "3"}});
    Detalhe(2, 10, "10", 2, "5555");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"TRB"}));
    EXPECT_EQ(Escalar("SELECT AGENCIA_XML FROM DESCON WHERE PK_DESCON = 10").toString(), "0012");
    EXPECT_EQ(Colunas(1), "||0003|4321|1|1|2|");
    EXPECT_EQ(Colunas(2), "01|1|0012|5555|1|1|2|");

    // one detail without its number: every detail is typed again and its empty columns completed, the closed
    // account's date reaches both
    Detalhe(3, 10, "10", 3, QString(), {{"CONTA_TCE", QVariant()}});
    auto g2 = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g2, {"TRB"}));
    EXPECT_EQ(Colunas(1), "03|999|9999|999999999999|9|1|2|2026-12-31");
    EXPECT_EQ(Colunas(2), "01|1|0012|5555|1|1|2|2026-12-31");
    EXPECT_EQ(Colunas(3), "01|1|0012|12345|1|1|2|2026-12-31");
}

// A closed account closes its details on its own date: every detail of it takes the account's closing
// date, whether it had none, an earlier or a later one. The details of an account still open keep theirs.
TEST_F(ReparoContasTest, EveryDetailOfAClosedAccountTakesItsClosingDate) {
    Conta(30, "30", {{"AGENCIA_XML", "1234"}, {"DATA_ENCERRA", QDate(2026, 6, 30)}});
    Conta(40, "40", {{"AGENCIA_XML", "1234"}});
    const struct {
        int pk, descon;
        QVariant proprio;
        const char *esperado;
    } casos[] = {
        {31, 30, QVariant(), "2026-06-30"},
        {32, 30, QDate(2026, 3, 31), "2026-06-30"},
        {33, 30, QDate(2026, 6, 30), "2026-06-30"},
        {34, 30, QDate(2026, 9, 30), "2026-06-30"},
        {35, 30, QDate(2027, 1, 31), "2026-06-30"},
        {41, 40, QVariant(), ""},
        {42, 40, QDate(2026, 9, 30), "2026-09-30"},
    };
    for (const auto &c : casos)
        Insere("DESCON_DETALHE", {{"DB", 1},
                                  {"PK_DESCON_DETALHE", c.pk},
                                  {"FK_DESCON", c.descon},
                                  {"CONTA", QString::number(c.descon)},
                                  {"CONTAD", c.pk},
                                  {"BALCO_TCE", "111120100"},
                                  {"DATA_ENCERRA", c.proprio.isNull() ? QVariant(QMetaType(QMetaType::QDate))
                                                                      : c.proprio}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"TRB"}));
    for (const auto &c : casos)
        EXPECT_EQ(Colunas(c.pk).section(u'|', 7), QLatin1String(c.esperado)) << c.pk;
}

TEST_F(ReparoContasTest, TheCourtUnitIsTakenFromTheAccountsOwnEntityColumn) {
    // a unit of the same code kept under another entity column, with another court code
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (3, 2, '02', '001', '02', '01002', 'OUTRA BASE', 7)");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"TRB"}));
    EXPECT_FALSE(Textos().contains(QStringLiteral("Base desatualizada! Atualizar o TABDEF!")));
    EXPECT_EQ(Colunas(4), "01|001|0012|777|3|1|2|2026-12-31");
}

// Nothing keys the unit register on its code: two units of one database may share the account's code.
// The repair still runs; the account takes the court code of the first of them by register key.
TEST_F(ReparoContasTest, TwoUnitsOfTheAccountsCodeInItsDatabaseDoNotStopTheRepair) {
    struct Caso {
        const char *nome;
        int pkSegunda;
        int codigoSegunda;
        const char *esperado;
    };
    const Caso casos[] = {
        {"the same court code", 5, 2, "01|001|0012|777|3|1|2|2026-12-31"},
        {"a later unit of another court code", 5, 7, "01|001|0012|777|3|1|2|2026-12-31"},
        {"an earlier unit of another court code", 0, 7, "01|001|0012|777|3|1|7|2026-12-31"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Exec(QStringLiteral("DELETE FROM TABUNIDADE WHERE PK_TABUNIDADE IN (0, 5)"));
        Exec(QStringLiteral("UPDATE DESCON_DETALHE SET UNIDADE_TCE = NULL WHERE PK_DESCON_DETALHE = 4"));
        Exec(QStringLiteral("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, "
                            "CODAUDESP) VALUES (%1, 1, '03', '001', '02', '01002', 'REPETIDA', %2)")
                 .arg(c.pkSegunda)
                 .arg(c.codigoSegunda));
        auto g = NovoMensal();
        ASSERT_TRUE(GeraMensal(*g, {"TRB"}));
        EXPECT_EQ(Colunas(4), c.esperado);
    }
}

// The run's transaction keeps what each writer repaired before a cancellation, as a repair outside
// it would have stayed; nothing is left open.
TEST_F(ReparoContasTest, ARunCancelledAfterTheRepairKeepsItWhole) {
    auto g = NovoMensal();
    progresso.AoChamar = [&](const QString &c) {
        if (c.startsWith("IniciarArquivo(IDE"))
            g->Cancelar();
    };
    EXPECT_FALSE(GeraMensal(*g, {"TRB", "IDE", "ORGAO"}));
    EXPECT_FALSE(conn->InTransaction());
    auto outra = dbs.Connect(TSuiteDatabase::Contabil);
    outra->Open();
    EXPECT_EQ(outra->ExecSQLScalar("SELECT TIPOCONTA_TCE || '|' || BANCO_TCE || '|' || AGENCIA_TCE || '|' || "
                                   "CONTA_TCE FROM DESCON_DETALHE WHERE PK_DESCON_DETALHE = 4")
                  .toString(),
              "01|001|0012|777");
}

TEST_F(ReparoContasTest, SessionContextsAreGivenBackAsTheyWere) {
    Exec("EXECUTE PROCEDURE SET_CONTEXTO('SESSION_LOG', 'X')");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"TRB"}));
    EXPECT_EQ(Escalar("SELECT RDB$GET_CONTEXT('USER_SESSION', 'SESSION_LOG') FROM RDB$DATABASE").toString(),
              "X");
    EXPECT_TRUE(Escalar("SELECT RDB$GET_CONTEXT('USER_SESSION', 'TRAVADIARIO') FROM RDB$DATABASE").isNull());
    // while it wrote, the audit log was off and the journal lock lifted
    EXPECT_EQ(
        Escalar("SELECT COUNT(*) FROM SET_CONTEXTO_LOG WHERE NOME = 'TRAVADIARIO' AND VALOR = 'S'").toInt(),
        1);
}

TEST_F(ReparoContasTest, ADatabaseWithoutARepairColumnWritesEachFileAsItsTrailerWithAnErrorRow) {
    Exec("ALTER TABLE DESCON_DETALHE DROP UNIDADE_TCE");
    auto g = NovoMensal();
    GeraMensal(*g, {"REC", "CTB"});
    EXPECT_EQ(Saida("REC0326.txt"), QByteArray("99") + QByteArray(152, ' ') + "000001\r\n");
    EXPECT_EQ(Saida("CTB0326.txt"), QByteArray("99") + QByteArray(88, ' ') + "000001\r\n");
    EXPECT_EQ(Textos().count(QStringLiteral("Base desatualizada! Atualizar o TABDEF!")), 2)
        << Textos().join("\n").toStdString();
    // the repair is whole or not at all
    EXPECT_EQ(Escalar("SELECT AGENCIA_XML FROM DESCON WHERE PK_DESCON = 10").toString(), "12");
    const QStringList log = Log(*g);
    EXPECT_EQ(log.filter(QStringLiteral("M.REC.TCE|E|REC0326.txt|1|")).size(), 1)
        << log.join("\n").toStdString();
    EXPECT_EQ(log.filter(QStringLiteral("M.CTB.TCE|E|CTB0326.txt|1|")).size(), 1)
        << log.join("\n").toStdString();
    EXPECT_GE(g->GetQuantidadeErros(), 2);
}

TEST_F(ReparoContasTest, AnyOtherFailureOfTheRepairIsTheRunsErrorAndNoFileIsPresented) {
    // the account's unit has a court code of three digits: the unit step cannot store it in two
    Exec("UPDATE TABUNIDADE SET CODAUDESP = 123 WHERE PK_TABUNIDADE = 2");
    auto g = NovoMensal();
    QString erro;
    try {
        GeraMensal(*g, {"REC", "CTB"});
    } catch (const EZuvError &e) {
        erro = e.Message();
    }
    EXPECT_FALSE(Textos().contains(QStringLiteral("Base desatualizada! Atualizar o TABDEF!")))
        << Textos().join("\n").toStdString();
    // the run ends with its own error, naming the file and the engine's reason
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Erro ao gerar o arquivo \"REC0326.txt\""))) << erro.toStdString();
    EXPECT_TRUE(erro.contains(QStringLiteral("conversion error"))) << erro.toStdString();
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "REC0326.txt")) << "a file not written is not presented";
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "CTB0326.txt"));
    EXPECT_EQ(Escalar("SELECT AGENCIA_XML FROM DESCON WHERE PK_DESCON = 10").toString(), "12");
    EXPECT_EQ(Colunas(1), "|104|55|1||||");
    EXPECT_EQ(Colunas(4), "|||||||");
}

// The older rules of the repair: only before the bank files, no agency filled up, a type only for a
// detail without one (read with the longer prefixes), and an account number for the details without a
// real bank account.
TRegrasReparoContas RegrasAntigas() {
    TRegrasReparoContas r;
    r.CompletaAgencias = false;
    r.TipoSoDosSemTipo = true;
    r.PrefixoVinculada = QStringLiteral("114419901");
    r.PrefixoAplicacao = QStringLiteral("1111150");
    r.NumeroDasAplicacoes = true;
    return r;
}

TEST_F(ReparoContasTest, UnderTheOlderRulesOnlyWhatIsMissingIsRepaired) {
    // a type given by hand is kept; 114419902 and 111115100 are not read by the longer prefixes
    Insere("DESCON_DETALHE", {{"DB", 1},
                              {"PK_DESCON_DETALHE", 5},
                              {"FK_DESCON", 10},
                              {"CONTA", "10"},
                              {"CONTAD", 5},
                              {"BALCO_TCE", "111110101"},
                              {"TIPOCONTA_TCE", "01"}});
    for (const auto &[pk, balco] : {std::pair{6, "114419902"}, std::pair{7, "111115100"}})
        Insere("DESCON_DETALHE", {{"DB", 1},
                                  {"PK_DESCON_DETALHE", pk},
                                  {"FK_DESCON", 10},
                                  {"CONTA", "10"},
                                  {"CONTAD", pk},
                                  {"BALCO_TCE", balco}});
    Exec("UPDATE DESCON_DETALHE SET DETALHE_TCE = ' 4455 ' WHERE PK_DESCON_DETALHE = 2");
    {
        auto r = NovoMensal();
        r->ReparoContas = RegrasAntigas();
        // the revenue file completes the columns before it reads them, as the bank files would
        ASSERT_TRUE(GeraMensal(*r, {"REC"}));
        EXPECT_EQ(Colunas(1), "03|999|9999|999999999999|9|1|2|2026-12-31");
        EXPECT_EQ(Colunas(4), "01|001|12|777|3|1|2|2026-12-31");
    }
    auto g = NovoMensal();
    g->ReparoContas = RegrasAntigas();
    ASSERT_TRUE(GeraMensal(*g, {"TFR"}));
    EXPECT_EQ(Escalar("SELECT AGENCIA_XML FROM DESCON WHERE PK_DESCON = 10").toString(), "12");
    EXPECT_EQ(Colunas(1), "03|999|9999|999999999999|9|1|2|2026-12-31");
    // the investment takes its court detail, trimmed, as account number
    EXPECT_EQ(Colunas(2), "04|888|8888|4455|8|1|2|2026-12-31");
    // no agency filled up; the account's closing date in place of the detail's own
    EXPECT_EQ(Colunas(3), "01|237|12|777|3|1|2|2026-12-31");
    EXPECT_EQ(Colunas(4), "01|001|12|777|3|1|2|2026-12-31");
    EXPECT_EQ(Colunas(5), "01|001|12|777|3|1|2|2026-12-31");
    EXPECT_EQ(Colunas(6), "01|001|12|777|3|1|2|2026-12-31");
    EXPECT_EQ(Colunas(7), "01|001|12|777|3|1|2|2026-12-31");
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

TEST_F(ReparoContasTest, UnderTheOlderRulesAnInvestmentWithoutCourtDetailIsNumberedByItsLedgerAccount) {
    Exec("UPDATE DESCON_DETALHE SET DETALHE_TCE = '  ' WHERE PK_DESCON_DETALHE = 2");
    auto g = NovoMensal();
    g->ReparoContas = RegrasAntigas();
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
    EXPECT_EQ(Colunas(2), "04|888|8888|114410101|8|1|2|2026-12-31");
}

TEST_F(ReparoContasTest, UnderTheOlderRulesACompleteTableIsLeftAsItIs) {
    // every detail has its account: nothing runs, the short agencies and a hand-set type stay
    Exec("UPDATE DESCON_DETALHE SET CONTA_TCE = 'X' WHERE CONTA_TCE IS NULL");
    Exec("UPDATE DESCON_DETALHE SET TIPOCONTA_TCE = '05' WHERE PK_DESCON_DETALHE = 1");
    QStringList antes;
    for (int pk : {1, 2, 3, 4, 9})
        antes << Colunas(pk);
    auto g = NovoMensal();
    g->ReparoContas = RegrasAntigas();
    ASSERT_TRUE(GeraMensal(*g, {"CTB", "TRB", "TFR"}));
    QStringList depois;
    for (int pk : {1, 2, 3, 4, 9})
        depois << Colunas(pk);
    EXPECT_EQ(depois, antes);
    EXPECT_EQ(Escalar("SELECT AGENCIA_XML FROM DESCON WHERE PK_DESCON = 10").toString(), "12");
}

TEST_F(ReparoContasTest, UnderTheOlderRulesAFailingStepUndoesTheEarlierOnesAndEachBankFileIsItsTrailer) {
    // the step numbering the investments reads a column the database lacks: the closing dates, types
    // and cash codes written before it are undone
    Exec("ALTER TABLE DESCON_DETALHE DROP DETALHE_TCE");
    auto g = NovoMensal();
    g->ReparoContas = RegrasAntigas();
    GeraMensal(*g, {"REC", "CTB", "TRB", "TFR"});
    EXPECT_EQ(Colunas(1), "|104|55|1||||");
    EXPECT_EQ(Colunas(2), "|||||||");
    EXPECT_EQ(Colunas(4), "|||||||");
    EXPECT_EQ(Saida("CTB0326.txt"), QByteArray("99") + QByteArray(88, ' ') + "000001\r\n");
    EXPECT_EQ(Saida("TRB0326.txt"), QByteArray("99") + QByteArray(69, ' ') + "000001\r\n");
    EXPECT_EQ(Saida("TFR0326.txt"), QByteArray("99") + QByteArray(51, ' ') + "000001\r\n");
    // the message once per file that reads the columns, the revenue file too (it repairs before reading
    // them); each row names the engine's reason
    EXPECT_EQ(Textos().count(QStringLiteral("Base desatualizada! Atualizar o TABDEF!")), 4);
    const QStringList log = Log(*g);
    for (const char *arquivo : {"REC", "CTB", "TRB", "TFR"}) {
        const QStringList l = log.filter(QStringLiteral("M.%1.TCE|E|%1").arg(QLatin1String(arquivo)));
        ASSERT_EQ(l.size(), 1) << log.join("\n").toStdString();
        EXPECT_TRUE(l[0].contains(QStringLiteral("DETALHE_TCE"))) << l[0].toStdString();
    }
}

// The 777 details keep a missing account number, as the 888 ones do; agencies of three characters are
// padded too; a body or unit whose court code is missing, or an account whose unit code no unit has,
// is given 0.
TEST_F(ReparoContasTest, ListedInvestmentsShortAgenciesAndBodiesOrUnitsWithoutCourtCode) {
    auto detalhe = [&](int pk, int descon, const char *balco, const QVariantMap &extra = {}) {
        Insere("DESCON_DETALHE",
               {{"DB", 1}, {"PK_DESCON_DETALHE", pk}, {"FK_DESCON", descon}, {"CONTA", QString::number(descon)},
                {"CONTAD", pk}, {"BALCO_TCE", balco}},
               extra);
    };
    detalhe(5, 10, "114410102");
    detalhe(6, 10, "111120100", {{"AGENCIA_TCE", "456"}});
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 3, 'AUTARQUIA', NULL, 2)");
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (4, 1, '01', '001', '04', '01004', 'SEM CODIGO', NULL)");
    Conta(30, "30", {{"EMPRESA", 3}, {"CODLOCC", "01004"}, {"AGENCIA_XML", "123"}});
    detalhe(12, 30, "111120100");
    Conta(40, "40", {{"CODLOCC", "09999"}});
    detalhe(13, 40, "111120100");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"TRB"}));
    EXPECT_EQ(Colunas(5), "05|777|7777||7|1|2|2026-12-31");
    EXPECT_EQ(Colunas(6), "01|001|0456|777|3|1|2|2026-12-31");
    EXPECT_EQ(Escalar("SELECT AGENCIA_XML FROM DESCON WHERE PK_DESCON = 30").toString(), "0123");
    EXPECT_EQ(Colunas(12), "01|001|0123|12345|1|0|0|");
    EXPECT_EQ(Colunas(13), "01|001|0012|12345|1|1|0|");
}

TEST(TipoContaTCE, TheRulesInTheirOrder) {
    const QString sql = SqlTipoContaTCE(QStringLiteral("B"));
    EXPECT_TRUE(
        sql.startsWith(QStringLiteral("CASE WHEN B STARTING WITH '1111101' THEN '03' WHEN B STARTING WITH "
                                      "'11441990' THEN '02' WHEN B IN ('114110200'")))
        << sql.toStdString();
    EXPECT_TRUE(
        sql.endsWith(QStringLiteral("'114411500') THEN '05' WHEN B STARTING WITH '111115' THEN '02' ELSE "
                                    "'01' END")))
        << sql.toStdString();
    EXPECT_EQ(sql.count(QStringLiteral("'1144")) + sql.count(QStringLiteral("'1141")) +
                  sql.count(QStringLiteral("'1149")),
              1 + 45);
}

// ---------------------------------------------------------------- REC and ARE

class ReceitasTest : public ContasBancariasTest {
protected:
    void SetUp() override {
        ContasBancariasTest::SetUp();
        Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, TIPO, CODRE_ORIGEM) VALUES (1, '11125001', 'IPTU', 'A', "
             "'1112500100')");
        Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, TIPO) VALUES (1, '1112500100', 'IMPOSTO PREDIAL', 'A')");
        Linha(1, "11125001", {{"TOTOR", "100"}});
        Insere("RECALP", {{"DB", 1}, {"FICHA", 1}, {"DTLAN", QDate(2026, 2, 1)}}, {}, {{"VALOR", "-112.50"}});
        // account 10 with two sources, account 20 with one
        Conta(10, "10");
        Detalhe(101, 10, "10", 1, "12345");
        Detalhe(102, 10, "10", 2, "12345", {{"FONGRUPO", "1"}, {"FONCODIGO", "500"}, {"VINGRUPO", "00"}});
        Conta(20, "20");
        Detalhe(201, 20, "20", 1, "999",
                {{"BANCO_TCE", "104"},
                 {"AGENCIA_TCE", "0100"},
                 {"DVCONTA_TCE", "2"},
                 {"FONCODIGO", "501"},
                 {"VINGRUPO", "00"}});
        // an account of the other unit
        Conta(30, "30", {{"CODLOCC", "01001"}});
        Detalhe(301, 30, "30", 1, "555", {{"UNIDADE_TCE", "1"}});
        Coleta(1, QDate(2026, 3, 2), "10", 1, "100");
        Coleta(2, QDate(2026, 3, 3), "10", 2, "50");
        Coleta(3, QDate(2026, 3, 4), "20", 1, "30");
        Coleta(4, QDate(2026, 3, 5), "30", 1, "5");
        Coleta(5, QDate(2026, 2, 10), "10", 1, "20");
        Coleta(6, QDate(2026, 3, 20), "10", 1, "-10");
    }
    // a revenue line of the fixture's entity and unit, on `codre`
    // (`extra` overrides its columns: another entity's line)
    void Linha(int ficha, const QString &codre, const QVariantMap &valores = {},
               const QVariantMap &extra = {}) {
        Insere("RECDIS",
               {{"DB", 1},
                {"PK_RECDIS", ficha},
                {"FICHA", ficha},
                {"CODRE", codre},
                {"EMPRESA", 1},
                {"EXTRA", "N"},
                {"CODLOREC", "01002"}},
               extra, valores);
    }
    // The fixture's deduction row of the IPTU (sheet 50 unless told), with its court code or without.
    void Deducao(bool comCodigoTce, int ficha = 50, const QString &codre = QStringLiteral("11125001"),
                 const QString &valor = QStringLiteral("40")) {
        QVariantMap linha{{"DB", 1},
                          {"FICHA", ficha},
                          {"CODRE", codre},
                          {"CODRE_REF", "9111250010"},
                          {"NOMRE_TCE", "DEDUCAO DO IPTU"}};
        if (comCodigoTce)
            linha.insert(QStringLiteral("COD_TCE"), QStringLiteral("951112500101"));
        Insere("RECORC_DEDUCOES", linha, {}, {{"VALOR", valor}});
    }
    void Coleta(int nlanc, const QDate &data, const QString &conta, int contad, const QString &valor,
                int ficha = 1) {
        Insere("RECEIT",
               {{"DB", 1},
                {"NLANC", nlanc},
                {"FICHA", ficha},
                {"DTLAN", data},
                {"CONTA", conta},
                {"CONTAD", contad}},
               {}, {{"VAREC", valor}});
    }
};

const QString kRub = QStringLiteral("111250010");
const QString kConta10 = QStringLiteral("01") + "02" + kRub + "001" + "0012" + "000000012345" + "1" + "01";
const QString kConta20 = QStringLiteral("01") + "02" + kRub + "104" + "0100" + "000000000999" + "2" + "01";

TEST_F(ReceitasTest, RevenueLineThenEachAccountWithItsSources) {
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"REC"}));
    EXPECT_EQ(Saida("REC0326.txt"),
              Arquivo({
                  Reg({"10", "01", "02", kRub, S("IMPOSTO PREDIAL", 100), "-000000012,50", "0000000185,00",
                       "0000000205,00", "000001"}),
                  Reg({"11", kConta10, "0000000150,00", Brancos(104), "000002"}),
                  Reg({"12", kConta10, "100000", "0000000100,00", Brancos(98), "000003"}),
                  Reg({"12", kConta10, "150000", "0000000050,00", Brancos(98), "000004"}),
                  Reg({"11", kConta20, "0000000030,00", Brancos(104), "000005"}),
                  Reg({"12", kConta20, "150100", "0000000030,00", Brancos(98), "000006"}),
                  Trailer(152, 7),
              }));
    EXPECT_EQ(Log(*g),
              QStringList{"M.REC.0001|E|REC0326.txt|1|Unidade da Receita diferente da Unidade da Conta "
                          "Bancária para Ficha / Lançamento de Receita 1 / 4"});
}

TEST_F(ReceitasTest, ADeductionIsReportedUnderItsCourtCodeWithTheSignsTurned) {
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, TIPO) VALUES (1, '9111250010', 'DEDUCAO', 'A')");
    Linha(2, "9111250010");
    Deducao(true);
    Insere("RECEIT",
           {{"DB", 1},
            {"NLANC", 20},
            {"FICHA", 2},
            {"DTLAN", QDate(2026, 3, 12)},
            {"CONTA", "10"},
            {"CONTAD", 1},
            {"FICHADEDUZ", 50}},
           {}, {{"VAREC", "-8"}});
    // the run's correction gives the deduction the court code 9 and its revenue code (91112.50.0.1); a
    // deduction counts only when its own revenue code is in the revenue table: one of code 11125099
    // gives neither its heading nor its account records, and the file ends after the revenue line's
    const struct {
        const char *codigo, *rubrica;
        bool escrita;
    } casos[] = {{"11125001", "911125001", true}, {"11125099", "911125099", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.codigo);
        Exec(QStringLiteral("UPDATE RECORC_DEDUCOES SET CODRE = '%1'").arg(QLatin1String(c.codigo)));
        const QString conta =
            QStringLiteral("01") + "02" + c.rubrica + "001" + "0012" + "000000012345" + "1" + "01";
        auto g = NovoMensal();
        ASSERT_TRUE(GeraMensal(*g, {"REC"}));
        EXPECT_EQ(Linhas("REC0326.txt").mid(6),
                  c.escrita ? QStringList({Reg({"10", "01", "02", c.rubrica, S("DEDUCAO DO IPTU", 100),
                                                "-000000040,00", "0000000008,00", "0000000008,00", "000007"}),
                                           Reg({"11", conta, "0000000008,00", Brancos(104), "000008"}),
                                           Reg({"12", conta, "100000", "0000000008,00", Brancos(98), "000009"}),
                                           Trailer(152, 10)})
                            : QStringList({Trailer(152, 7)}));
    }
}

// A deduction's account and source records take its negative collections alone, as its heading does: a
// positive entry on the deduction line (ARE's annulment of it) adds nothing to REC's records.
TEST_F(ReceitasTest, ADeductionsAccountsTakeItsNegativeCollectionsAlone) {
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, TIPO) VALUES (1, '9111250010', 'DEDUCAO', 'A')");
    Linha(2, "9111250010");
    Deducao(false);
    for (const auto &[nlanc, valor] : {std::pair{20, "-8"}, std::pair{21, "3"}})
        Insere("RECEIT",
               {{"DB", 1},
                {"NLANC", nlanc},
                {"FICHA", 2},
                {"DTLAN", QDate(2026, 3, 12)},
                {"CONTA", "10"},
                {"CONTAD", 1},
                {"FICHADEDUZ", 50}},
               {}, {{"VAREC", valor}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"REC"}));
    const QString conta = QStringLiteral("01") + "02" + "911125001" + "001" + "0012" + "000000012345" + "1" + "01";
    EXPECT_EQ(Linhas("REC0326.txt").mid(6),
              QStringList({Reg({"10", "01", "02", "911125001", S("DEDUCAO DO IPTU", 100), "-000000040,00",
                                "0000000008,00", "0000000008,00", "000007"}),
                           Reg({"11", conta, "0000000008,00", Brancos(104), "000008"}),
                           Reg({"12", conta, "100000", "0000000008,00", Brancos(98), "000009"}),
                           Trailer(152, 10)}));
}

// A deduction's collection is the deduction row's it names (FICHADEDUZ): two deduction rows of one
// deduction line and revenue code, one collected, give their forecasts and the one collection once, in
// the heading and in its accounts.
TEST_F(ReceitasTest, ADeductionsCollectionCountsForTheDeductionRowItNamesAlone) {
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, TIPO) VALUES (1, '9111250010', 'DEDUCAO', 'A')");
    Linha(2, "9111250010");
    const struct {
        int ficha;
        const char *codre, *valor;
    } deducoes[] = {{50, "11125001", "40"}, {51, "11125001", "10"}};
    for (const auto &d : deducoes)
        Deducao(true, d.ficha, d.codre, d.valor);
    Insere("RECEIT",
           {{"DB", 1},
            {"NLANC", 20},
            {"FICHA", 2},
            {"DTLAN", QDate(2026, 3, 12)},
            {"CONTA", "10"},
            {"CONTAD", 1},
            {"FICHADEDUZ", 50}},
           {}, {{"VAREC", "-8"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"REC"}));
    const QString conta = QStringLiteral("01") + "02" + "911125001" + "001" + "0012" + "000000012345" + "1" + "01";
    EXPECT_EQ(Linhas("REC0326.txt").mid(6),
              QStringList({Reg({"10", "01", "02", "911125001", S("DEDUCAO DO IPTU", 100), "-000000050,00",
                                "0000000008,00", "0000000008,00", "000007"}),
                           Reg({"11", conta, "0000000008,00", Brancos(104), "000008"}),
                           Reg({"12", conta, "100000", "0000000008,00", Brancos(98), "000009"}),
                           Trailer(152, 10)}));
}

// The accounts of a revenue line are found by the entity, unit and heading codes compared as texts: the
// heading's codes come from the entity and unit registers, the account's from its detail's court columns
// as stored, so a detail whose court organ is stored "01" is not found under the heading of organ 1.
TEST_F(ReceitasTest, TheAccountsOfAHeadingAreMatchedByTheirCourtCodesAsStored) {
    Exec("UPDATE DESCON_DETALHE SET ORGAO_TCE = '01' WHERE PK_DESCON_DETALHE = 201");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"REC"}));
    EXPECT_EQ(Saida("REC0326.txt"),
              Arquivo({
                  Reg({"10", "01", "02", kRub, S("IMPOSTO PREDIAL", 100), "-000000012,50", "0000000185,00",
                       "0000000205,00", "000001"}),
                  Reg({"11", kConta10, "0000000150,00", Brancos(104), "000002"}),
                  Reg({"12", kConta10, "100000", "0000000100,00", Brancos(98), "000003"}),
                  Reg({"12", kConta10, "150000", "0000000050,00", Brancos(98), "000004"}),
                  Trailer(152, 5),
              }));
}

// A deduction's forecast changes are those of the deduction row they name (FICHA_DEDUZ): a change of
// the deduction line for another deduction row leaves this one's forecast, -40 - 6, as it is.
TEST_F(ReceitasTest, ADeductionsForecastTakesTheChangesOfTheDeductionRowTheyName) {
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, TIPO) VALUES (1, '9111250010', 'DEDUCAO', 'A')");
    Linha(2, "9111250010");
    Deducao(true);
    Insere("RECALP", {{"DB", 1}, {"FICHA", 2}, {"FICHA_DEDUZ", 50}, {"DTLAN", QDate(2026, 2, 3)}}, {},
           {{"VALOR", "6"}});
    Insere("RECALP", {{"DB", 1}, {"FICHA", 2}, {"FICHA_DEDUZ", 51}, {"DTLAN", QDate(2026, 2, 4)}}, {},
           {{"VALOR", "9"}});
    Insere("RECEIT",
           {{"DB", 1},
            {"NLANC", 20},
            {"FICHA", 2},
            {"DTLAN", QDate(2026, 3, 12)},
            {"CONTA", "10"},
            {"CONTAD", 1},
            {"FICHADEDUZ", 50}},
           {}, {{"VAREC", "-8"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"REC"}));
    EXPECT_EQ(Linhas("REC0326.txt").value(6),
              Reg({"10", "01", "02", "911125001", S("DEDUCAO DO IPTU", 100), "-000000046,00", "0000000008,00",
                   "0000000008,00", "000007"}));
}

// The month's figures stop at its last day: a collection of 31 March counts in the month and up to it; a
// collection and a forecast change of 1 April count in neither, nor in the forecast.
TEST_F(ReceitasTest, AMonthsFiguresStopAtItsLastDay) {
    Coleta(40, QDate(2026, 3, 31), "10", 1, "7");
    Coleta(41, QDate(2026, 4, 1), "10", 1, "11");
    Insere("RECALP", {{"DB", 1}, {"FICHA", 1}, {"DTLAN", QDate(2026, 4, 1)}}, {}, {{"VALOR", "5"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"REC"}));
    // forecast 100 - 112.50; the month 185 + 7; up to the month 205 + 7
    EXPECT_EQ(Linhas("REC0326.txt").mid(0, 3),
              QStringList({Reg({"10", "01", "02", kRub, S("IMPOSTO PREDIAL", 100), "-000000012,50",
                                "0000000192,00", "0000000212,00", "000001"}),
                           Reg({"11", kConta10, "0000000157,00", Brancos(104), "000002"}),
                           Reg({"12", kConta10, "100000", "0000000107,00", Brancos(98), "000003"})}));
}

// Two lines of one heading: each adds its own forecast and changes once, and its collections go to
// the heading and to its accounts.
TEST_F(ReceitasTest, TwoLinesOfOneHeadingAddTheirForecastsAndCollectionsOnce) {
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, TIPO, CODRE_ORIGEM) VALUES (1, '11125003', 'IPTU ATRASADO', "
         "'A', '1112500100')");
    Linha(3, "11125003", {{"TOTOR", "50"}});
    Insere("RECALP", {{"DB", 1}, {"FICHA", 3}, {"DTLAN", QDate(2026, 2, 3)}}, {}, {{"VALOR", "10"}});
    Coleta(30, QDate(2026, 3, 21), "20", 1, "7", 3);
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"REC"}));
    // forecast 100 - 112.50 + 50 + 10; the month 185 + 7; up to the month 205 + 7
    EXPECT_EQ(Linhas("REC0326.txt"),
              QStringList({Reg({"10", "01", "02", kRub, S("IMPOSTO PREDIAL", 100), "0000000047,50",
                                "0000000192,00", "0000000212,00", "000001"}),
                           Reg({"11", kConta10, "0000000150,00", Brancos(104), "000002"}),
                           Reg({"12", kConta10, "100000", "0000000100,00", Brancos(98), "000003"}),
                           Reg({"12", kConta10, "150000", "0000000050,00", Brancos(98), "000004"}),
                           Reg({"11", kConta20, "0000000037,00", Brancos(104), "000005"}),
                           Reg({"12", kConta20, "150100", "0000000037,00", Brancos(98), "000006"}),
                           Trailer(152, 7)}));
}

// The heading's changes and collections are summed over every entity of the chosen entity's court organ
// on the same court unit and heading; its initial forecast and its accounts are the chosen entity's. The
// fund (41) shares the city hall's organ 1: forecast 500 (not counted), changed by 25 in February,
// collecting 30 in March and 20 in February; the council (2, organ 2) counts nowhere. Forecast
// 100 - 112.50 + 25; the month 185 + 30; up to the month 205 + 30 + 20; the accounts as before.
TEST_F(ReceitasTest, AHeadingSumsTheChangesAndCollectionsOfEveryEntityOfTheCourtOrgan) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 41, 'FUNDO MUNICIPAL', 1, 5)");
    const struct {
        int ficha, empresa;
    } linhas[] = {{7, 41}, {8, 2}};
    for (const auto &l : linhas) {
        Linha(l.ficha, "11125001", {{"TOTOR", "500"}}, {{"EMPRESA", l.empresa}});
        Insere("RECALP", {{"DB", 1}, {"FICHA", l.ficha}, {"DTLAN", QDate(2026, 2, 3)}}, {}, {{"VALOR", "25"}});
        Coleta(l.ficha * 10, QDate(2026, 3, 21), "20", 1, "30", l.ficha);
        Coleta(l.ficha * 10 + 1, QDate(2026, 2, 21), "10", 1, "20", l.ficha);
    }
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"REC"}));
    EXPECT_EQ(Linhas("REC0326.txt"),
              QStringList({Reg({"10", "01", "02", kRub, S("IMPOSTO PREDIAL", 100), "0000000012,50",
                                "0000000215,00", "0000000255,00", "000001"}),
                           Reg({"11", kConta10, "0000000150,00", Brancos(104), "000002"}),
                           Reg({"12", kConta10, "100000", "0000000100,00", Brancos(98), "000003"}),
                           Reg({"12", kConta10, "150000", "0000000050,00", Brancos(98), "000004"}),
                           Reg({"11", kConta20, "0000000030,00", Brancos(104), "000005"}),
                           Reg({"12", kConta20, "150100", "0000000030,00", Brancos(98), "000006"}),
                           Trailer(152, 7)}));
}

// A heading that only another entity of the court organ has (the fund's line on its own code, collecting
// in March) is none of the chosen entity's: the file keeps the city hall's heading alone.
TEST_F(ReceitasTest, AHeadingOfAnotherEntityOfTheOrganAloneIsNotReported) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 41, 'FUNDO MUNICIPAL', 1, 5)");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, TIPO) VALUES (1, '11125009', 'TAXA DE COLETA', 'A')");
    Linha(7, "11125009", {{"TOTOR", "500"}}, {{"EMPRESA", 41}});
    Coleta(70, QDate(2026, 3, 21), "20", 1, "30", 7);
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"REC"}));
    EXPECT_EQ(PartesDosRegistros("REC0326.txt", "10", {{6, 9}}), QStringList({kRub}));
}

// A line whose code has no origin is reported under its own code, with its collections and accounts.
TEST_F(ReceitasTest, ALineWithoutAnOriginCodeIsReportedUnderItsOwnCode) {
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, TIPO) VALUES (1, '11125009', 'TAXA DE COLETA', 'A')");
    Linha(4, "11125009");
    Coleta(40, QDate(2026, 3, 22), "20", 1, "9", 4);
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"REC"}));
    const QString conta = QStringLiteral("01") + "02" + "011125009" + "104" + "0100" + "000000000999" + "2" + "01";
    EXPECT_EQ(Linhas("REC0326.txt").mid(6),
              QStringList({Reg({"10", "01", "02", "011125009", S("TAXA DE COLETA", 100), "0000000000,00",
                                "0000000009,00", "0000000009,00", "000007"}),
                           Reg({"11", conta, "0000000009,00", Brancos(104), "000008"}),
                           Reg({"12", conta, "150100", "0000000009,00", Brancos(98), "000009"}),
                           Trailer(152, 10)}));
}

// The origin that heads a line is a row of type 'A': a code whose origin row is of another type heads its
// line and its accounts under the code itself, the accounts found under that heading.
TEST_F(ReceitasTest, AnOriginRowNotOfTypeAHeadsNeitherTheLineNorItsAccounts) {
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, TIPO, CODRE_ORIGEM) VALUES (1, '11125005', 'TAXA DE LIXO', 'A', "
         "'1112600100')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, TIPO) VALUES (1, '1112600100', 'TAXAS SINTETICAS', 'S')");
    Linha(5, "11125005");
    Coleta(50, QDate(2026, 3, 22), "20", 1, "9", 5);
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"REC"}));
    const QString conta = QStringLiteral("01") + "02" + "011125005" + "104" + "0100" + "000000000999" + "2" + "01";
    EXPECT_EQ(Linhas("REC0326.txt").mid(6),
              QStringList({Reg({"10", "01", "02", "011125005", S("TAXA DE LIXO", 100), "0000000000,00",
                                "0000000009,00", "0000000009,00", "000007"}),
                           Reg({"11", conta, "0000000009,00", Brancos(104), "000008"}),
                           Reg({"12", conta, "150100", "0000000009,00", Brancos(98), "000009"}),
                           Trailer(152, 10)}));
}

// A revenue line is headed through its own code of type 'A': a line on a synthetic code (type 'S', its
// origin of type 'A') and a line on a code the revenue table lacks have no heading, so their collections
// of the month (4 and 6 on account 20) are in no record; the file is the IPTU heading's alone.
TEST_F(ReceitasTest, ALineWithoutItsOwnCodeOfTypeAIsNotReported) {
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, TIPO, CODRE_ORIGEM) VALUES (1, '11125002', 'ITBI', 'S', "
         "'1112530100')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, TIPO) VALUES (1, '1112530100', 'ITBI ORIGEM', 'A')");
    Linha(3, "11125002");
    Linha(4, "11129999");
    Coleta(30, QDate(2026, 3, 21), "20", 1, "4", 3);
    Coleta(31, QDate(2026, 3, 22), "20", 1, "6", 4);
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"REC"}));
    EXPECT_EQ(Linhas("REC0326.txt"),
              QStringList({Reg({"10", "01", "02", kRub, S("IMPOSTO PREDIAL", 100), "-000000012,50",
                                "0000000185,00", "0000000205,00", "000001"}),
                           Reg({"11", kConta10, "0000000150,00", Brancos(104), "000002"}),
                           Reg({"12", kConta10, "100000", "0000000100,00", Brancos(98), "000003"}),
                           Reg({"12", kConta10, "150000", "0000000050,00", Brancos(98), "000004"}),
                           Reg({"11", kConta20, "0000000030,00", Brancos(104), "000005"}),
                           Reg({"12", kConta20, "150100", "0000000030,00", Brancos(98), "000006"}),
                           Trailer(152, 7)}));
}

TEST_F(ReceitasTest, AnnulmentsOfTheMonth) {
    // under the origin of the annulled line's heading, of type 'A' or of any other type
    for (const char *tipo : {"A", "S"}) {
        SCOPED_TRACE(tipo);
        Exec(QStringLiteral("UPDATE RECTAB SET TIPO = '%1' WHERE CODRE = '11125001'").arg(QLatin1String(tipo)));
        auto g = NovoMensal();
        ASSERT_TRUE(GeraMensal(*g, {"ARE"}));
        EXPECT_EQ(Saida("ARE0326.txt"),
                  Arquivo({
                      Reg({"10", "01", "02", kRub, "0000000010,00",
                           S(QStringLiteral("ANULAÇÃO DE RECEITA"), 255), "000001"}),
                      Reg({"11", kConta10, "0000000010,00", Brancos(233), "000002"}),
                      Reg({"12", kConta10, "100000", "0000000010,00", Brancos(227), "000003"}),
                      Trailer(281, 4),
                  }));
    }
}

// ARE writes an account's check digit as text in the source records as in the account records: a
// letter stays a letter.
TEST_F(ReceitasTest, AnAnnulmentsSourceRecordKeepsTheAccountsCheckLetter) {
    Exec("UPDATE DESCON SET DV_CONTA_XML = 'X' WHERE CONTA = '10'");
    Exec("UPDATE DESCON_DETALHE SET DVCONTA_TCE = 'X' WHERE CONTA = '10'");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"ARE"}));
    const QString conta = QStringLiteral("01") + "02" + kRub + "001" + "0012" + "000000012345" + "X" + "01";
    EXPECT_EQ(PartesDosRegistros("ARE0326.txt", "11", {{2, conta.size()}}), QStringList({conta}));
    EXPECT_EQ(PartesDosRegistros("ARE0326.txt", "12", {{2, conta.size()}}), QStringList({conta}));
}

TEST_F(ReceitasTest, AnAnnulledLineIsReadUnderTheOriginOfItsCodeOfAnyType) {
    // line 3 on a code that is not of type 'A': its annulment keeps the origin's heading in every record
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, TIPO, CODRE_ORIGEM) VALUES (1, '11125002', 'ITBI', 'S', "
         "'1112530100')");
    Linha(3, "11125002");
    Coleta(30, QDate(2026, 3, 21), "20", 1, "-4", 3);
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"ARE"}));
    const QString conta = QStringLiteral("01") + "02" + "111253010" + "104" + "0100" + "000000000999" + "2" + "01";
    EXPECT_EQ(Linhas("ARE0326.txt").mid(3),
              QStringList({Reg({"10", "01", "02", "111253010", "0000000004,00",
                                S(QStringLiteral("ANULAÇÃO DE RECEITA"), 255), "000004"}),
                           Reg({"11", conta, "0000000004,00", Brancos(233), "000005"}),
                           Reg({"12", conta, "150100", "0000000004,00", Brancos(227), "000006"}),
                           Trailer(281, 7)}));
}

// The headings of revenue lines and deductions come together in the order of their organ, unit and code:
// a deduction of unit 01 comes before the revenue line of unit 02.
TEST_F(ReceitasTest, RevenueLinesAndDeductionsComeTogetherByOrganUnitAndCode) {
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, TIPO) VALUES (1, '9111250010', 'DEDUCAO', 'A')");
    Insere("RECDIS", {{"DB", 1},
                      {"PK_RECDIS", 2},
                      {"FICHA", 2},
                      {"CODRE", "9111250010"},
                      {"EMPRESA", 1},
                      {"EXTRA", "N"},
                      {"CODLOREC", "01001"}});
    Deducao(false);
    Insere("RECEIT",
           {{"DB", 1},
            {"NLANC", 20},
            {"FICHA", 2},
            {"DTLAN", QDate(2026, 3, 12)},
            {"CONTA", "30"},
            {"CONTAD", 1},
            {"FICHADEDUZ", 50}},
           {}, {{"VAREC", "-8"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"REC"}));
    EXPECT_EQ(PartesDosRegistros("REC0326.txt", "10", {{2, 2 + 2 + 9}}),
              QStringList({QStringLiteral("0101911125001"), QStringLiteral("0102") + kRub}));
}

// An annulled deduction is headed by its whole court code: two deductions of one deduction line whose
// court codes differ only in their last character are two headings, each with its own amount.
TEST_F(ReceitasTest, AnAnnulledDeductionIsHeadedByItsWholeCourtCode) {
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, TIPO) VALUES (1, '9111250010', 'DEDUCAO', 'A')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, TIPO) VALUES (1, '11125002', 'IPTU ATRASADO', 'A')");
    Linha(2, "9111250010");
    // the run's correction gives them the court codes 91112.50.0.1 and 91112.50.0.2
    const struct {
        int ficha;
        const char *codigo, *valor;
    } deducoes[] = {{50, "11125001", "3"}, {51, "11125002", "5"}};
    for (const auto &d : deducoes) {
        Deducao(false, d.ficha, d.codigo);
        Insere("RECEIT",
               {{"DB", 1},
                {"NLANC", 20 + d.ficha},
                {"FICHA", 2},
                {"DTLAN", QDate(2026, 3, 12)},
                {"CONTA", "10"},
                {"CONTAD", 1},
                {"FICHADEDUZ", d.ficha}},
               {}, {{"VAREC", d.valor}});
    }
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"ARE"}));
    QStringList cabecalhos;
    for (const QString &l : Linhas("ARE0326.txt"))
        if (l.startsWith(u"10"))
            cabecalhos << l.left(28);
    cabecalhos.sort();
    EXPECT_EQ(cabecalhos, QStringList({QStringLiteral("10") + "01" + "02" + kRub + "0000000010,00",
                                       QStringLiteral("10") + "01" + "02" + "911125001" + "0000000003,00",
                                       QStringLiteral("10") + "01" + "02" + "911125002" + "0000000005,00"}));
}

// A zero collection is no collection of an account: a detail whose only collection of the month is 0
// gives the heading no account or source record.
TEST_F(ReceitasTest, AZeroCollectionGivesItsAccountNoRecord) {
    Detalhe(202, 20, "20", 2, "777");
    Coleta(7, QDate(2026, 3, 6), "20", 2, "0");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"REC"}));
    QStringList contas; // the bank account number of each "11" and "12"
    for (const QString &l : Linhas("REC0326.txt"))
        if (l.startsWith(u"11") || l.startsWith(u"12"))
            contas << l.left(2) + u':' + l.mid(2 + 2 + 2 + 9 + 3 + 4, 12);
    EXPECT_EQ(contas, QStringList({"11:000000012345", "12:000000012345", "12:000000012345", "11:000000000999",
                                   "12:000000000999"}));
}

// ARE gives the annulled revenue lines first and the annulled deductions after them: a deduction's
// reversal on an account of unit 01 follows the revenue line's annulment on an account of unit 02.
TEST_F(ReceitasTest, AnnulledRevenueLinesComeBeforeAnnulledDeductions) {
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, TIPO) VALUES (1, '9111250010', 'DEDUCAO', 'A')");
    Linha(2, "9111250010");
    Deducao(false);
    Insere("RECEIT",
           {{"DB", 1},
            {"NLANC", 20},
            {"FICHA", 2},
            {"DTLAN", QDate(2026, 3, 12)},
            {"CONTA", "30"},
            {"CONTAD", 1},
            {"FICHADEDUZ", 50}},
           {}, {{"VAREC", "8"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"ARE"}));
    EXPECT_EQ(PartesDosRegistros("ARE0326.txt", "10", {{2, 2 + 2 + 9 + 13}}),
              QStringList({QStringLiteral("0102") + kRub + "0000000010,00",
                           QStringLiteral("0101") + "911125001" + "0000000008,00"}));
}

// An annulled line whose code names no origin, the origin null or empty, is headed by its own code in
// its "10" and in its account and source records.
TEST_F(ReceitasTest, AnAnnulledLineWithoutAnOriginIsHeadedByItsOwnCode) {
    for (const char *origem : {"NULL", "''"}) {
        SCOPED_TRACE(origem);
        Exec("DELETE FROM RECEIT WHERE FICHA = 4");
        Exec("DELETE FROM RECDIS WHERE FICHA = 4");
        Exec("DELETE FROM RECTAB WHERE CODRE = '11125009'");
        Exec(QStringLiteral("INSERT INTO RECTAB (DB, CODRE, NOMREC, TIPO, CODRE_ORIGEM) VALUES (1, '11125009', "
                            "'TAXA DE COLETA', 'A', %1)")
                 .arg(QLatin1String(origem)));
        Linha(4, "11125009");
        Coleta(40, QDate(2026, 3, 22), "20", 1, "-9", 4);
        auto g = NovoMensal();
        ASSERT_TRUE(GeraMensal(*g, {"ARE"}));
        const QString conta =
            QStringLiteral("01") + "02" + "011125009" + "104" + "0100" + "000000000999" + "2" + "01";
        EXPECT_EQ(Linhas("ARE0326.txt").mid(3),
                  QStringList({Reg({"10", "01", "02", "011125009", "0000000009,00",
                                    S(QStringLiteral("ANULAÇÃO DE RECEITA"), 255), "000004"}),
                               Reg({"11", conta, "0000000009,00", Brancos(233), "000005"}),
                               Reg({"12", conta, "150100", "0000000009,00", Brancos(227), "000006"}),
                               Trailer(281, 7)}));
    }
}

// An annulment of a line whose revenue code the revenue table lacks is still annulled revenue of the
// month: it is headed by the origin it lacks (an empty heading), not left out.
TEST_F(ReceitasTest, AnAnnulledLineWhoseCodeTheRevenueTableLacksIsKeptUnderAnEmptyHeading) {
    Linha(3, "11129999");
    Coleta(30, QDate(2026, 3, 21), "20", 1, "-4", 3);
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"ARE"}));
    QStringList cabecalhos;
    for (const QString &l : Linhas("ARE0326.txt"))
        if (l.startsWith(u"10"))
            cabecalhos << l.left(28);
    cabecalhos.sort();
    EXPECT_EQ(cabecalhos, QStringList({QStringLiteral("10") + "01" + "02" + "000000000" + "0000000004,00",
                                       QStringLiteral("10") + "01" + "02" + kRub + "0000000010,00"}));
}

// An extra-budget line (EXTRA 'S') of the same code collecting on the same accounts, one a collection
// and one a reversal, is in no record of REC or ARE: the heading's accounts and sources keep the
// budget line's amounts alone.
TEST_F(ReceitasTest, AnExtraBudgetLinesCollectionsAreInNoAccountRecord) {
    Insere("RECDIS",
           {{"DB", 1},
            {"PK_RECDIS", 9},
            {"FICHA", 9},
            {"CODRE", "11125001"},
            {"EMPRESA", 1},
            {"EXTRA", "S"},
            {"CODLOREC", "01002"}},
           {}, {{"TOTOR", "0"}});
    Coleta(90, QDate(2026, 3, 6), "10", 1, "9", 9);
    Coleta(91, QDate(2026, 3, 7), "20", 1, "13", 9);
    Coleta(92, QDate(2026, 3, 8), "10", 2, "-3", 9);
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"REC", "ARE"}));
    EXPECT_EQ(Linhas("REC0326.txt"),
              QStringList({Reg({"10", "01", "02", kRub, S("IMPOSTO PREDIAL", 100), "-000000012,50",
                                "0000000185,00", "0000000205,00", "000001"}),
                           Reg({"11", kConta10, "0000000150,00", Brancos(104), "000002"}),
                           Reg({"12", kConta10, "100000", "0000000100,00", Brancos(98), "000003"}),
                           Reg({"12", kConta10, "150000", "0000000050,00", Brancos(98), "000004"}),
                           Reg({"11", kConta20, "0000000030,00", Brancos(104), "000005"}),
                           Reg({"12", kConta20, "150100", "0000000030,00", Brancos(98), "000006"}),
                           Trailer(152, 7)}));
    EXPECT_EQ(Linhas("ARE0326.txt"),
              QStringList({Reg({"10", "01", "02", kRub, "0000000010,00",
                                S(QStringLiteral("ANULAÇÃO DE RECEITA"), 255), "000001"}),
                           Reg({"11", kConta10, "0000000010,00", Brancos(233), "000002"}),
                           Reg({"12", kConta10, "100000", "0000000010,00", Brancos(227), "000003"}),
                           Trailer(281, 4)}));
}

// A source code 869 is written with "00" in its place, between the group and the binding group, in REC
// and in ARE (account 20's only source, group 2, code 869, binding group 100: 200100). A line with a
// forecast and a collection of an earlier month but none in the month is not reported in REC.
TEST_F(ReceitasTest, TheSourceCode869IsWrittenAs00AndALineWithoutTheMonthsCollectionIsLeftOut) {
    Exec("UPDATE DESCON_DETALHE SET FONGRUPO = '2', FONCODIGO = '869', VINGRUPO = '100' "
         "WHERE PK_DESCON_DETALHE = 201");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, TIPO) VALUES (1, '11125009', 'TAXA DE COLETA', 'A')");
    Linha(4, "11125009", {{"TOTOR", "500"}});
    Coleta(40, QDate(2026, 2, 22), "20", 1, "9", 4);
    Coleta(41, QDate(2026, 3, 23), "20", 1, "-4");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"REC", "ARE"}));
    // REC as before but for account 20's source; the annulment of 4 in ARE only
    EXPECT_EQ(Saida("REC0326.txt"),
              Arquivo({
                  Reg({"10", "01", "02", kRub, S("IMPOSTO PREDIAL", 100), "-000000012,50", "0000000185,00",
                       "0000000205,00", "000001"}),
                  Reg({"11", kConta10, "0000000150,00", Brancos(104), "000002"}),
                  Reg({"12", kConta10, "100000", "0000000100,00", Brancos(98), "000003"}),
                  Reg({"12", kConta10, "150000", "0000000050,00", Brancos(98), "000004"}),
                  Reg({"11", kConta20, "0000000030,00", Brancos(104), "000005"}),
                  Reg({"12", kConta20, "200100", "0000000030,00", Brancos(98), "000006"}),
                  Trailer(152, 7),
              }));
    EXPECT_EQ(Saida("ARE0326.txt"),
              Arquivo({
                  Reg({"10", "01", "02", kRub, "0000000014,00", S(QStringLiteral("ANULAÇÃO DE RECEITA"), 255),
                       "000001"}),
                  Reg({"11", kConta10, "0000000010,00", Brancos(233), "000002"}),
                  Reg({"12", kConta10, "100000", "0000000010,00", Brancos(227), "000003"}),
                  Reg({"11", kConta20, "0000000004,00", Brancos(233), "000004"}),
                  Reg({"12", kConta20, "200100", "0000000004,00", Brancos(227), "000005"}),
                  Trailer(281, 6),
              }));
}

TEST_F(ReceitasTest, AMonthWithoutCollectionsIsTheTrailerAlone) {
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"REC", "ARE"}, QStringLiteral("01 - JANEIRO")));
    EXPECT_EQ(Linhas("REC0126.txt"), QStringList{Trailer(152, 1)});
    EXPECT_EQ(Linhas("ARE0126.txt"), QStringList{Trailer(281, 1)});
}

// The unit check takes the collections of some amount: a zero entry on the other unit's account is not
// told, the collection of 5 there still is.
TEST_F(ReceitasTest, TheUnitCheckLeavesOutAZeroCollection) {
    Coleta(7, QDate(2026, 3, 6), "30", 1, "0");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"REC"}));
    EXPECT_EQ(Log(*g).filter(QStringLiteral("M.REC.0001")),
              QStringList{"M.REC.0001|E|REC0326.txt|1|Unidade da Receita diferente da Unidade da Conta "
                          "Bancária para Ficha / Lançamento de Receita 1 / 4"});
}

// The unit check leaves out the extra-budget sheets alone (EXTRA 'S'): a sheet whose flag is unset is
// not marked extra-budget, so its collection on an account of another unit is reported.
TEST_F(ReceitasTest, TheUnitCheckLeavesOutOnlyTheSheetsMarkedExtraBudget) {
    const QString problema = QStringLiteral("M.REC.0001|E|REC0326.txt|1|Unidade da Receita diferente da "
                                            "Unidade da Conta Bancária para Ficha / Lançamento de Receita 1 / 4");
    const struct {
        const char *extra; // null: the flag unset
        bool avisa;
    } casos[] = {{"N", true}, {nullptr, true}, {"S", false}};
    for (const auto &c : casos) {
        Exec(c.extra ? QStringLiteral("UPDATE RECDIS SET EXTRA = '%1' WHERE FICHA = 1").arg(QLatin1String(c.extra))
                     : QStringLiteral("UPDATE RECDIS SET EXTRA = NULL WHERE FICHA = 1"));
        auto g = NovoMensal();
        ASSERT_TRUE(GeraMensal(*g, {"REC"}));
        EXPECT_EQ(Log(*g).filter(QStringLiteral("M.REC.0001")),
                  c.avisa ? QStringList{problema} : QStringList{})
            << (c.extra ? c.extra : "null");
    }
}

// ---------------------------------------------------------------- CTB

class SaldosTest : public ContasBancariasTest {
protected:
    void Movimento(int reg, int detalhe, const QDate &data, const QString &credi, const QString &debit,
                   const QVariantMap &extra = {}) {
        Insere("ORDCAI", {{"DB", 1}, {"REG", reg}, {"FK_DESCON_DETALHE", detalhe}, {"DTLAN", data}}, extra,
               {{"CREDI", credi}, {"DEBIT", debit}});
    }
    // Account 10 with details 101 and 102 (closed on 15 March) of one court account and source, 500,00
    // in on detail 101 on the 1st and a transfer of 80,00 on the 10th from detail `origem` to detail
    // `destino`: the first two records of its CTB (the account's "10" and its source's "11").
    QStringList TransferenciaInternaComDetalheEncerrado(int origem, int destino) {
        Conta(10, "10");
        Detalhe(101, 10, "10", 1, "12345", {{"DVCONTA_TCE", "-1"}});
        Detalhe(102, 10, "10", 2, "12345", {{"DVCONTA_TCE", "-1"}, {"DATA_ENCERRA", QDate(2026, 3, 15)}});
        Exec(QStringLiteral("INSERT INTO TRANSFERENCIA (DB, PK_TRANSFERENCIA, NTRANSF, DTLAN, VALOR, "
                            "FK_FK_TRANSFERENCIA_CONTADORIG, FK_FK_TRANSFERENCIA_CONTADDEST) VALUES (1, 1, 1, "
                            "'2026-03-10', 80, %1, %2)")
                 .arg(origem)
                 .arg(destino));
        Movimento(1, 101, QDate(2026, 3, 1), "500", "0");
        Movimento(2, origem, QDate(2026, 3, 10), "0", "80", {{"FK_TRANSFERENCIA", 1}});
        Movimento(3, destino, QDate(2026, 3, 10), "80", "0", {{"FK_TRANSFERENCIA", 1}});
        auto g = NovoMensal();
        EXPECT_TRUE(GeraMensal(*g, {"CTB"}));
        return Linhas("CTB0326.txt").mid(0, 2);
    }
};

TEST_F(SaldosTest, AccountBySourceAndBodyAndUnitBalances) {
    Conta(10, "10");
    Detalhe(101, 10, "10", 1, "12345", {{"DVCONTA_TCE", "-1"}});
    Movimento(1, 101, QDate(2026, 1, 1), "600", "0");
    Movimento(2, 101, QDate(2026, 2, 10), "400", "0");
    Movimento(3, 101, QDate(2026, 3, 10), "300.50", "0");
    Movimento(4, 101, QDate(2026, 3, 11), "0", "50");
    Movimento(5, 101, QDate(2026, 4, 1), "999", "0"); // a later month
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
    const QString conta = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + " " + "01";
    EXPECT_EQ(Saida("CTB0326.txt"),
              Arquivo({
                  Reg({"10", conta, "0000001000,00", "0000000300,50", "0000000050,00", "0000001250,50",
                       Brancos(10), "000001"}),
                  Reg({"11", conta, "100000", "0000001000,00", "0000000300,50", "0000000050,00",
                       "00000000001250,50", "000002"}),
                  // bank: 600 carried over, 1250,50 at the month's end
                  Reg({"90", "01", "02", "0000000000,00", "0000000600,00", "0000000000,00", "0000000000,00",
                       "0000001250,50", "0000000000,00", Brancos(6), "000003"}),
                  Reg({"91", "01", "02", "100000", "0000000000,00", "0000000600,00", "0000000000,00",
                       "0000000000,00", "0000001250,50", "0000000000,00", "000004"}),
                  Trailer(88, 5),
              }));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// The body-and-unit balances ("90", "91") sum the movements of every detail of the body and unit, of any
// entity: the run's entity moves 300 in March, another entity's account of the same body and unit 100 on
// the exercise's first day and 200 in March: 100 carried over, 600 at the month's end.
TEST_F(SaldosTest, TheBodyAndUnitBalancesTakeEveryEntitysDetailsOfThem) {
    Conta(10, "10");
    Detalhe(101, 10, "10", 1, "12345");
    Conta(30, "30", {{"EMPRESA", 2}});
    Detalhe(301, 30, "30", 1, "67890");
    Movimento(1, 101, QDate(2026, 3, 10), "300", "0");
    Movimento(2, 301, QDate(2026, 1, 1), "100", "0");
    Movimento(3, 301, QDate(2026, 3, 12), "200", "0");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
    const QStringList l = Linhas("CTB0326.txt");
    const QStringList noventa = l.filter(QRegularExpression(QStringLiteral("^9[01]")));
    ASSERT_EQ(noventa.size(), 2) << l.join("\n").toStdString();
    EXPECT_EQ(noventa[0].chopped(6), Reg({"90", "01", "02", "0000000000,00", "0000000100,00", "0000000000,00",
                                          "0000000000,00", "0000000600,00", "0000000000,00", Brancos(6)}));
    EXPECT_EQ(noventa[1].chopped(6), Reg({"91", "01", "02", "100000", "0000000000,00", "0000000100,00",
                                          "0000000000,00", "0000000000,00", "0000000600,00", "0000000000,00"}));
}

// The same when the other entity's detail has no court column yet: the repair before the file gives it
// the body of its own entity (a fund of the city hall's court body 1), the unit of its place (court unit
// 2) and the type of its ledger code (a bank account), so its movements count in body 1, unit 2's bank
// balances: 100 carried over, 600 at the month's end.
TEST_F(SaldosTest, AnotherEntitysDetailNotYetRepairedCountsInTheBodyAndUnitItIsRepairedTo) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 3, 'FUNDO MUNICIPAL', 1, "
         "3)");
    Conta(10, "10");
    Detalhe(101, 10, "10", 1, "12345");
    Conta(30, "30", {{"EMPRESA", 3}, {"CONTA_XML", "67890"}});
    Detalhe(301, 30, "30", 1, QString(), SemColunasTCE());
    Movimento(1, 101, QDate(2026, 3, 10), "300", "0");
    Movimento(2, 301, QDate(2026, 1, 1), "100", "0");
    Movimento(3, 301, QDate(2026, 3, 12), "200", "0");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
    const QStringList l = Linhas("CTB0326.txt");
    const QStringList noventa = l.filter(QRegularExpression(QStringLiteral("^9[01]")));
    ASSERT_EQ(noventa.size(), 2) << l.join("\n").toStdString();
    EXPECT_EQ(noventa[0].chopped(6), Reg({"90", "01", "02", "0000000000,00", "0000000100,00", "0000000000,00",
                                          "0000000000,00", "0000000600,00", "0000000000,00", Brancos(6)}));
    EXPECT_EQ(noventa[1].chopped(6), Reg({"91", "01", "02", "100000", "0000000000,00", "0000000100,00",
                                          "0000000000,00", "0000000000,00", "0000000600,00", "0000000000,00"}));
}

// A negative debit is an entry of its amount and a negative credit an exit of its amount; the closing
// balance takes both as stored: entries 100 + 20, exits 30 + 15, balance 100 - 15 - (30 - 20) = 75.
TEST_F(SaldosTest, ANegativeDebitIsAnEntryAndANegativeCreditAnExit) {
    Conta(10, "10");
    Detalhe(101, 10, "10", 1, "12345");
    Movimento(1, 101, QDate(2026, 3, 10), "100", "0");
    Movimento(2, 101, QDate(2026, 3, 11), "0", "30");
    Movimento(3, 101, QDate(2026, 3, 12), "0", "-20");
    Movimento(4, 101, QDate(2026, 3, 13), "-15", "0");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
    EXPECT_EQ(PartesDosRegistros("CTB0326.txt", "10", {{28, 13}, {41, 13}, {54, 13}, {67, 13}}),
              QStringList({"0000000000,00/0000000120,00/0000000045,00/0000000075,00"}));
}

// A movement named as a revenue deduction ("RECEITA DESC...") is not counted: neither an entry of the
// month nor in the closing balance.
TEST_F(SaldosTest, AMovementNamedAsARevenueDeductionIsNotCounted) {
    Conta(10, "10");
    Detalhe(101, 10, "10", 1, "12345");
    Movimento(1, 101, QDate(2026, 3, 10), "100", "0");
    Movimento(2, 101, QDate(2026, 3, 11), "50", "0", {{"NOME", "RECEITA DESCONTADA"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
    EXPECT_EQ(PartesDosRegistros("CTB0326.txt", "10", {{41, 13}, {67, 13}}),
              QStringList({"0000000100,00/0000000100,00"}));
}

// A detail of binding group 501 that moved in February and not in March still has its source records in
// March: only a group that never moved up to the month leaves them out.
TEST_F(SaldosTest, ADetailGroupMovedInAnEarlierMonthKeepsItsSourceRecords) {
    Conta(10, "10");
    Detalhe(101, 10, "10", 1, "12345", {{"VINGRUPO", "501"}});
    Movimento(1, 101, QDate(2026, 2, 10), "40", "0");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
    EXPECT_EQ(PartesDosRegistros("CTB0326.txt", "11", {{28, 6}}), QStringList({"100501"}));
    EXPECT_EQ(PartesDosRegistros("CTB0326.txt", "91", {{6, 6}}), QStringList({"100501"}));
}

// A detail closed on the month's last day is still open in the month; one closed the day before is not
// listed.
TEST_F(SaldosTest, ADetailClosedOnTheMonthsLastDayIsStillListed) {
    Conta(10, "10");
    Detalhe(101, 10, "10", 1, "12345", {{"DATA_ENCERRA", QDate(2026, 3, 31)}});
    Detalhe(102, 10, "10", 2, "54321", {{"DATA_ENCERRA", QDate(2026, 3, 30)}});
    Movimento(1, 101, QDate(2026, 3, 10), "100", "0");
    Movimento(2, 102, QDate(2026, 3, 11), "200", "0");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
    EXPECT_EQ(PartesDosRegistros("CTB0326.txt", "10", {{13, 12}, {41, 13}}),
              QStringList({"000000012345/0000000100,00"}));
    EXPECT_EQ(PartesDosRegistros("CTB0326.txt", "11", {{13, 12}}), QStringList({"000000012345"}));
}

TEST_F(SaldosTest, TheDoneWhenRecordAndBalancesWithoutMovements) {
    Conta(10, "10");
    Detalhe(101, 10, "10", 1, "12345", {{"DVCONTA_TCE", "-1"}});
    Movimento(1, 101, QDate(2026, 2, 10), "1000", "0");
    Movimento(2, 101, QDate(2026, 3, 10), "250.50", "0");
    // an account of another body and unit without any movement: only its "90" and "91"
    Conta(20, "20");
    Detalhe(201, 20, "20", 1, "777", {{"ORGAO_TCE", "1"}, {"UNIDADE_TCE", "3"}, {"TIPOCONTA_TCE", "03"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
    const QStringList l = Linhas("CTB0326.txt");
    ASSERT_GE(l.size(), 1);
    EXPECT_EQ(l[0], Reg({"10", "01", "02", "001", "0012", "000000012345", " ", "01", "0000001000,00",
                         "0000000250,50", "0000000000,00", "0000001250,50", Brancos(10), "000001"}));
    EXPECT_EQ(l[0].size(), 96);
    const QString zero = QStringLiteral("0000000000,00");
    EXPECT_EQ(l.mid(4),
              QStringList({Reg({"90", "01", "03", zero, zero, zero, zero, zero, zero, Brancos(6), "000005"}),
                           Reg({"91", "01", "03", "100000", zero, zero, zero, zero, zero, zero, "000006"}),
                           Trailer(88, 7)}));
    for (const QString &linha : l)
        EXPECT_EQ(linha.size(), 96);
}

// Only a link group of 500 or more that never moved leaves its detail out of the sources' balances; a
// link group stored as a text that is no number is below it (kept like a blank one), and the file is
// written all the same.
TEST_F(SaldosTest, ADetailWhoseLinkGroupIsNoNumberKeepsItsSourceBalances) {
    Conta(10, "10");
    Detalhe(101, 10, "10", 1, "12345", {{"VINGRUPO", "X9"}});
    Movimento(1, 101, QDate(2026, 2, 10), "200", "0");
    Detalhe(102, 10, "10", 2, "12345", {{"VINGRUPO", "501"}}); // never moved: left out of "91"
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
    QStringList saldos;
    for (const QString &l : Linhas("CTB0326.txt"))
        if (l.startsWith(u"90"))
            saldos << l.left(6) + u'|' + l.mid(58, 13);
        else if (l.startsWith(u"91"))
            saldos << l.left(6) + u'|' + l.mid(6, 6) + u'|' + l.mid(64, 13);
    // the source is 1, 00 and X9: its digits 1009, zero-filled on the left
    EXPECT_EQ(saldos, QStringList({"900102|0000000200,00", "910102|001009|0000000200,00"}));
}

// The bodies and units come in ascending order whatever order their details were registered in, and
// the sources of each in the order of group, code and binding group, the code 869 read as "00" and so
// before the code 50.
TEST_F(SaldosTest, BodiesAndUnitsInAscendingOrderEachWithItsSourcesInCodeOrder) {
    Conta(20, "20");
    Detalhe(201, 20, "20", 1, "777", {{"UNIDADE_TCE", "3"}});
    Conta(10, "10");
    Detalhe(102, 10, "10", 2, "12345", {{"FONCODIGO", "50"}});
    Detalhe(101, 10, "10", 1, "12345");
    Movimento(1, 102, QDate(2026, 2, 10), "40", "0");
    Movimento(2, 101, QDate(2026, 2, 11), "60", "0");
    Movimento(3, 201, QDate(2026, 2, 12), "70", "0");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
    QStringList saldos;
    for (const QString &l : Linhas("CTB0326.txt"))
        if (l.startsWith(u"90"))
            saldos << l.left(6) + u'|' + l.mid(58, 13);
        else if (l.startsWith(u"91"))
            saldos << l.left(12) + u'|' + l.mid(64, 13);
    EXPECT_EQ(saldos, QStringList({"900102|0000000100,00", "910102100000|0000000060,00",
                                   "910102150000|0000000040,00", "900103|0000000070,00",
                                   "910103100000|0000000070,00"}));
}

TEST_F(SaldosTest, JanuaryOpeningBalancesOfEveryEntityAndInternalTransfersLeftOut) {
    Conta(10, "10");
    Detalhe(101, 10, "10", 1, "12345", {{"SALDOINICIAL", 700}});
    // a second detail of the same court account and source, and a transfer between the two
    Detalhe(102, 10, "10", 2, "12345", {{"SALDOINICIAL", 300}});
    // another entity's detail of the same court account and source is summed too, whatever the entities
    // of the run
    Conta(30, "30", {{"EMPRESA", 2}});
    Detalhe(301, 30, "30", 1, "12345", {{"SALDOINICIAL", 5000}});
    Exec("INSERT INTO TRANSFERENCIA (DB, PK_TRANSFERENCIA, NTRANSF, DTLAN, VALOR, "
         "FK_FK_TRANSFERENCIA_CONTADORIG, "
         "FK_FK_TRANSFERENCIA_CONTADDEST) VALUES (1, 1, 1, '2026-01-15', 80, 101, 102)");
    Movimento(1, 101, QDate(2026, 1, 15), "0", "80", {{"FK_TRANSFERENCIA", 1}});
    Movimento(2, 102, QDate(2026, 1, 15), "80", "0", {{"FK_TRANSFERENCIA", 1}});
    Movimento(3, 101, QDate(2026, 1, 20), "10", "0");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}, QStringLiteral("01 - JANEIRO")));
    const QString conta = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01";
    const QStringList l = Linhas("CTB0126.txt");
    ASSERT_GE(l.size(), 2);
    // 700 + 300 + 5000
    EXPECT_EQ(l[0], Reg({"10", conta, "0000006000,00", "0000000010,00", "0000000000,00", "0000000010,00",
                         Brancos(10), "000001"}));
    EXPECT_EQ(l[1], Reg({"11", conta, "100000", "0000006000,00", "0000000010,00", "0000000000,00",
                         "00000000000010,00", "000002"}));
    // an opening balance of a source other than group 2 in January
    EXPECT_EQ(Log(*g).filter("M.CTB.0007").size(), 1) << Log(*g).join("\n").toStdString();
}

// January: the balance carried over is booked on the exercise's first day; it is no entry of the month,
// but it is in the month's closing balance and in the bodies' and units' balances carried from the
// previous exercise. February's movement is in none of January's figures.
TEST_F(SaldosTest, JanuarysEntriesLeaveOutTheBalanceBookedOnTheFirstDay) {
    Conta(10, "10");
    Detalhe(101, 10, "10", 1, "12345", {{"SALDOINICIAL", 600}, {"FONGRUPO", "2"}});
    Movimento(1, 101, QDate(2026, 1, 1), "600", "0", {{"NOME", "Saldo de Balanco"}});
    Movimento(2, 101, QDate(2026, 1, 15), "100", "0");
    Movimento(3, 101, QDate(2026, 1, 31), "0", "30");
    Movimento(4, 101, QDate(2026, 2, 1), "999", "0");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}, QStringLiteral("01 - JANEIRO")));
    const QString conta = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01";
    EXPECT_EQ(Linhas("CTB0126.txt"),
              QStringList({Reg({"10", conta, "0000000600,00", "0000000100,00", "0000000030,00",
                                "0000000670,00", Brancos(10), "000001"}),
                           Reg({"11", conta, "200000", "0000000600,00", "0000000100,00", "0000000030,00",
                                "00000000000670,00", "000002"}),
                           Reg({"90", "01", "02", "0000000000,00", "0000000600,00", "0000000000,00",
                                "0000000000,00", "0000000670,00", "0000000000,00", Brancos(6), "000003"}),
                           Reg({"91", "01", "02", "200000", "0000000000,00", "0000000600,00", "0000000000,00",
                                "0000000000,00", "0000000670,00", "0000000000,00", "000004"}),
                           Trailer(88, 5)}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// January: an account whose stored court number ends in a blank is not found among the registered opening
// balances by its trimmed number, so it opens with its details' own: each detail's balance once (100),
// however many movements it has in the month; its sources, kept untrimmed, are not found either, which is
// told for each account with a figure, be it only its closing balance (account 20: the 600 brought
// forward on the first day is no entry of the month).
TEST_F(SaldosTest, JanuarysOpeningBalanceOfAnAccountTheLookupMissesIsEachDetailsOnce) {
    Conta(10, "10");
    Detalhe(101, 10, "10", 1, "12345 ", {{"SALDOINICIAL", 100}});
    Movimento(1, 101, QDate(2026, 1, 15), "10", "0");
    Movimento(2, 101, QDate(2026, 1, 20), "5", "0");
    Conta(20, "20");
    Detalhe(201, 20, "20", 1, "777 ");
    Movimento(3, 201, QDate(2026, 1, 1), "600", "0");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}, QStringLiteral("01 - JANEIRO")));
    const QString conta = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01";
    const QString conta20 = QStringLiteral("01") + "02" + "001" + "0012" + "000000000777" + "1" + "01";
    const QString zero = QStringLiteral("0000000000,00");
    const QStringList l = Linhas("CTB0126.txt");
    ASSERT_GE(l.size(), 3);
    EXPECT_EQ(l[0], Reg({"10", conta, "0000000100,00", "0000000015,00", zero, "0000000015,00", Brancos(10),
                         "000001"}));
    EXPECT_EQ(l[1], Reg({"10", conta20, zero, zero, zero, "0000000600,00", Brancos(10), "000002"}));
    EXPECT_TRUE(l[2].startsWith(u"90")) << l.join("\n").toStdString();
    QStringList codigos;
    for (const QString &r : Log(*g))
        codigos << r.section(u'|', 0, 0) + u'|' + r.section(u'|', 3, 3);
    EXPECT_EQ(codigos, QStringList({"M.CTB.00XX|2", "M.CTB.00XX|3"})); // after each record "10"
}

TEST_F(SaldosTest, RegisterChecksAndNegativeBalances) {
    Conta(10, "10",
          {{"AGENCIA_XML", QVariant(QMetaType(QMetaType::QString))},
           {"CODLOCC", QVariant(QMetaType(QMetaType::QString))}});
    Detalhe(101, 10, "10", 1, "12345");
    Movimento(1, 101, QDate(2026, 3, 10), "0", "40");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
    QStringList codigos;
    for (const QString &r : Log(*g))
        codigos << r.section(u'|', 0, 0);
    EXPECT_EQ(codigos, QStringList({"M.CTB.0001", "M.CTB.0004", "M.CTB.0006", "M.CTB.0009"}));
    EXPECT_EQ(Log(*g)[2],
              "M.CTB.0006|E|CTB0326.txt|1|Campo \"Saldo Final\" não pode ser negativo/vazio para a "
              "Conta Bancária 12345-1");
    EXPECT_EQ(Log(*g)[3],
              "M.CTB.0009|E|CTB0326.txt|2|Saldo Final não pode ser negativo - Conta Bancária 12345-1 "
              "fonte: 1.00.000");
}


// The source code 869 is reported as code 00: a detail of code 869 and one of code 00 of one body and
// unit are one source of its balances, their movements summed.
TEST_F(SaldosTest, TheSourceCodes869And00OfOneBodyAndUnitAreOneSourceBalance) {
    Conta(10, "10");
    Detalhe(101, 10, "10", 1, "12345");
    Detalhe(102, 10, "10", 2, "12345", {{"FONCODIGO", "00"}});
    Movimento(1, 101, QDate(2026, 2, 10), "40", "0");
    Movimento(2, 102, QDate(2026, 3, 11), "60.25", "0");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
    const QString zero = QStringLiteral("0000000000,00");
    const QStringList l = Linhas("CTB0326.txt");
    EXPECT_EQ(l.filter(QRegularExpression(QStringLiteral("^9[01]"))),
              QStringList({Reg({"90", "01", "02", zero, zero, zero, zero, "0000000100,25", zero, Brancos(6),
                                l.value(l.size() - 3).right(6)}),
                           Reg({"91", "01", "02", "100000", zero, zero, zero, zero, "0000000100,25", zero,
                                l.value(l.size() - 2).right(6)})}))
        << l.join("\n").toStdString();
}

// The source of an account's record "11" is built as the body and unit's "91" builds it, and as the
// transfer files build theirs: the group read as a number, the code (869 as "00") and the binding group,
// so a group stored "01" is the six digits of group 1 and not the first six of "01" joined to the rest.
TEST_F(SaldosTest, AnAccountsSourceReadsItsGroupAsANumberAsTheBodyAndUnitsDoes) {
    struct Caso {
        const char *grupo, *codigo, *vinculo, *fonte;
    };
    const Caso casos[] = {{"01", "05", "100", "105100"}, {" 2", "869", "100", "200100"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.grupo);
        Exec("DELETE FROM ORDCAI");
        Exec("DELETE FROM DESCON_DETALHE");
        Exec("DELETE FROM DESCON");
        Conta(10, "10");
        Detalhe(101, 10, "10", 1, "12345",
                {{"FONGRUPO", c.grupo}, {"FONCODIGO", c.codigo}, {"VINGRUPO", c.vinculo}});
        Movimento(1, 101, QDate(2026, 3, 10), "40", "0");
        auto g = NovoMensal();
        ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
        const QStringList l = Linhas("CTB0326.txt");
        ASSERT_EQ(l.size(), 5) << l.join("\n").toStdString();
        EXPECT_EQ(l[1].left(2) + u'|' + l[1].mid(28, 6), QStringLiteral("11|") + QLatin1String(c.fonte));
        EXPECT_EQ(l[3].left(2) + u'|' + l[3].mid(6, 6), QStringLiteral("91|") + QLatin1String(c.fonte));
        EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
    }
}

// Outside January an opening balance of a source other than group 2 is no fault; a negative one is, told
// by its source as well as by its account.
TEST_F(SaldosTest, ANegativeOpeningBalanceOfASourceOutsideJanuaryIsToldOnlyAsNegative) {
    Conta(10, "10");
    Detalhe(101, 10, "10", 1, "12345");
    Movimento(1, 101, QDate(2026, 1, 10), "0", "50.004");
    Movimento(2, 101, QDate(2026, 2, 10), "80", "0");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}, QStringLiteral("02 - FEVEREIRO")));
    EXPECT_EQ(Log(*g),
              QStringList({"M.CTB.0005|E|CTB0226.txt|1|Campo \"Saldo Inicial\" não pode ser negativo/vazio para "
                           "a Conta Bancária 12345-1",
                           "M.CTB.0008|E|CTB0226.txt|2|Saldo Inicial não pode ser negativo - Conta Bancária "
                           "12345-1 fonte: 1.00.000"}));
    const QString conta = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01";
    EXPECT_EQ(Linhas("CTB0226.txt").value(0), Reg({"10", conta, "-000000050,00", "0000000080,00",
                                                   "0000000000,00", "0000000030,00", Brancos(10), "000001"}));
}
// The register checks read the account after the repair and trim what they test: an account number of
// blanks, an empty check digit and a unit of blanks are told in this order, once each, before any
// record; an empty agency has become "0000" in the repair and is not told.
TEST_F(SaldosTest, RegisterChecksTellBlankAccountDigitAndUnitButNotAnAgencyThatTheRepairFilled) {
    Conta(10, "10", {{"AGENCIA_XML", ""}, {"CONTA_XML", "   "}, {"DV_CONTA_XML", ""}, {"CODLOCC", " "}});
    Detalhe(101, 10, "10", 1, "12345");
    Movimento(1, 101, QDate(2026, 3, 10), "40", "0");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
    const QString solucao = QStringLiteral("Entre no Vazadu Zorodi > Menu Conta Corrente > 1 - Manutenção e informe");
    EXPECT_EQ(Log(*g, true),
              QStringList({"M.CTB.0002|E|CTB0326.txt|1|Campo \"Conta Corrente\" do ZUV não pode ser vazio para a "
                           "Conta Bancária 10|" + solucao,
                           "M.CTB.0003|E|CTB0326.txt|1|Campo \"Digito da Conta Corrente\" do ZUV não pode ser "
                           "vazio para a Conta Bancária 10|" + solucao,
                           "M.CTB.0004|E|CTB0326.txt|1|Campo \"Unidade Executora\" da Conta Bancária 10 não pode "
                           "ser vazio|" + solucao}));
    EXPECT_EQ(Escalar("SELECT AGENCIA_XML FROM DESCON WHERE PK_DESCON = 10").toString(), "0000");
    // the records are written all the same
    EXPECT_TRUE(Linhas("CTB0326.txt").value(0).startsWith(QStringLiteral("10010200100120000000123451")));
}

// The accounts and their sources leave out a discount by its document ("DESCON") and a revenue deduction by
// its name ("RECEITA DESC") as they are written; the balances of the bodies and units test the document as
// written and the name in capitals. So a document "desconto" counts everywhere, and a name "receita
// descontada" counts in the accounts and their sources but not in the body's and unit's balances.
TEST_F(SaldosTest, DiscountsAndDeductionsInSmallLettersAreToldAsWrittenBarTheNameInTheBodyBalances) {
    Conta(10, "10");
    Detalhe(101, 10, "10", 1, "12345", {{"DVCONTA_TCE", "-1"}});
    Movimento(1, 101, QDate(2026, 3, 10), "300", "0");
    Movimento(2, 101, QDate(2026, 3, 11), "50", "0", {{"CHEQN", "desconto 7"}});
    Movimento(3, 101, QDate(2026, 3, 12), "20", "0", {{"NOME", "receita descontada de ISS"}});
    // in capitals both stay out of every record
    Movimento(4, 101, QDate(2026, 3, 13), "4", "0", {{"CHEQN", "DESCONTO 8"}});
    Movimento(5, 101, QDate(2026, 3, 14), "1", "0", {{"NOME", "RECEITA DESCONTADA"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
    const QString conta = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + " " + "01";
    const QString zero = QStringLiteral("0000000000,00");
    // 300 + 50 + 20 in the account and its source; 300 + 50 in the bank balance of body 01, unit 02
    EXPECT_EQ(Saida("CTB0326.txt"),
              Arquivo({
                  Reg({"10", conta, zero, "0000000370,00", zero, "0000000370,00", Brancos(10), "000001"}),
                  Reg({"11", conta, "100000", zero, "0000000370,00", zero, "00000000000370,00", "000002"}),
                  Reg({"90", "01", "02", zero, zero, zero, zero, "0000000350,00", zero, Brancos(6), "000003"}),
                  Reg({"91", "01", "02", "100000", zero, zero, zero, zero, "0000000350,00", zero, "000004"}),
                  Trailer(88, 5),
              }));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// An account registered after the month's last day is in none of the month's records, its movements of
// the month notwithstanding; one registered on that day is.
TEST_F(SaldosTest, AnAccountRegisteredAfterTheMonthIsInNoneOfItsRecords) {
    Conta(10, "10", {{"DTLAN", QDate(2026, 4, 1)}});
    Detalhe(101, 10, "10", 1, "12345");
    Movimento(1, 101, QDate(2026, 3, 10), "40", "0");
    Conta(20, "20", {{"DTLAN", QDate(2026, 3, 31)}});
    Detalhe(201, 20, "20", 1, "777", {{"UNIDADE_TCE", "3"}});
    Movimento(2, 201, QDate(2026, 3, 11), "25", "0");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
    QStringList registros; // record type, body and unit
    for (const QString &l : Linhas("CTB0326.txt"))
        registros << l.left(6);
    EXPECT_EQ(registros, QStringList({"100103", "110103", "900103", "910103", Trailer(88, 5).left(6)}));
}

// The sources of an account leave out a movement of no amount whose account and sub-account codes carry the
// balance brought forward ("Saldo de Balanco") up to the month: a detail whose only movement it is has its
// account record, of zeros, and no source record.
TEST_F(SaldosTest, AnEmptyMovementBesideTheBalanceBroughtForwardIsNoSourceMovement) {
    Conta(10, "10");
    Detalhe(101, 10, "10", 1, "12345");
    Movimento(1, 101, QDate(2026, 3, 10), "0", "0", {{"CONTA", "10"}, {"CONTAD", 1}});
    Conta(20, "20");
    Detalhe(201, 20, "20", 1, "777");
    Movimento(2, 201, QDate(2026, 1, 1), "500", "0",
              {{"CONTA", "10"}, {"CONTAD", 1}, {"NOME", "Saldo de Balanco"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
    QStringList contas; // record type and court account number of "10" and "11"
    for (const QString &l : Linhas("CTB0326.txt"))
        if (l.startsWith(u"10") || l.startsWith(u"11"))
            contas << l.left(2) + u'|' + l.mid(13, 12);
    contas.sort();
    EXPECT_EQ(contas, QStringList({"10|000000000777", "10|000000012345", "11|000000000777"}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// Only a balance brought forward of the same account and sub-account drops an empty movement: beside one
// of another sub-account the empty movement keeps its detail's source record.
TEST_F(SaldosTest, AnEmptyMovementBesideAnotherSubaccountsBalanceBroughtForwardIsASourceMovement) {
    Conta(10, "10");
    Detalhe(101, 10, "10", 1, "12345");
    Movimento(1, 101, QDate(2026, 3, 10), "0", "0", {{"CONTA", "10"}, {"CONTAD", 1}});
    Conta(20, "20");
    Detalhe(201, 20, "20", 1, "777");
    Movimento(2, 201, QDate(2026, 1, 1), "500", "0",
              {{"CONTA", "10"}, {"CONTAD", 2}, {"NOME", "Saldo de Balanco"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
    QStringList contas; // record type and court account number of "10" and "11"
    for (const QString &l : Linhas("CTB0326.txt"))
        if (l.startsWith(u"10") || l.startsWith(u"11"))
            contas << l.left(2) + u'|' + l.mid(13, 12);
    contas.sort();
    EXPECT_EQ(contas,
              QStringList({"10|000000000777", "10|000000012345", "11|000000000777", "11|000000012345"}));
}

// A transfer between two details of one court account and source stays out of the account's figures; out
// of its source's only while both details are open at the month's last day: with the destination closed
// on the 15th the source counts the transfer out of the detail that is still open.
TEST_F(SaldosTest, AnInternalTransferToADetailClosedInTheMonthCountsInTheSource) {
    const QStringList l = TransferenciaInternaComDetalheEncerrado(101, 102);
    const QString conta = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + " " + "01";
    const QString zero = QStringLiteral("0000000000,00");
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0], Reg({"10", conta, zero, "0000000500,00", zero, "0000000500,00", Brancos(10), "000001"}));
    EXPECT_EQ(l[1], Reg({"11", conta, "100000", zero, "0000000500,00", "0000000080,00", "00000000000420,00",
                         "000002"}));
}

// The same with the origin closed on the 15th: the source counts the transfer into the detail still open.
TEST_F(SaldosTest, AnInternalTransferFromADetailClosedInTheMonthCountsInTheSource) {
    const QStringList l = TransferenciaInternaComDetalheEncerrado(102, 101);
    const QString conta = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + " " + "01";
    const QString zero = QStringLiteral("0000000000,00");
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0], Reg({"10", conta, zero, "0000000500,00", zero, "0000000500,00", Brancos(10), "000001"}));
    EXPECT_EQ(l[1], Reg({"11", conta, "100000", zero, "0000000580,00", zero, "00000000000580,00", "000002"}));
}

TEST_F(SaldosTest, AnAccountWhoseSourceRowsDoNotMatchIsLoggedWithoutSourceRecords) {
    // the trailing blank stays in the source rows and not in the account's
    Conta(10, "10");
    Detalhe(101, 10, "10", 1, "12345 ");
    Movimento(1, 101, QDate(2026, 3, 10), "10", "0");
    Conta(20, "20");
    Detalhe(201, 20, "20", 1, "777 ");
    Movimento(2, 201, QDate(2026, 3, 10), "0", "0");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
    const QStringList l = Linhas("CTB0326.txt");
    ASSERT_GE(l.size(), 3);
    EXPECT_TRUE(l[0].startsWith(QStringLiteral("10010200100120000000123451")));
    EXPECT_TRUE(l[1].startsWith(QStringLiteral("10010200100120000000007771")));
    EXPECT_TRUE(l[2].startsWith(QStringLiteral("90")));
    // logged only for the account that moved
    EXPECT_EQ(Log(*g),
              QStringList{"M.CTB.00XX|E|CTB0326.txt|2|Campos TCE inconsistente - Detalhamento da Conta "
                          "Bancária  - ORGAO: 1, UNIDADE: 2, BANCO: 1, AGENCIA: 0012, CONTA: 12345, "
                          "DVCONTA: 1,TIPOCONTA: 01"});
}

// ---------------------------------------------------------------- TRB and TFR

// A 777 investment detail (type "05") is an investment in the body and unit balances: 200 carried over
// from the exercise's first day, 250 at the month's end.
TEST_F(SaldosTest, AListedInvestmentsBalancesAreTheBodyAndUnitsInvestments) {
    Conta(10, "10");
    Detalhe(101, 10, "10", 1, "114410102",
            {{"BALCO_TCE", "114410102"},
             {"TIPOCONTA_TCE", "05"},
             {"BANCO_TCE", "777"},
             {"AGENCIA_TCE", "7777"},
             {"DVCONTA_TCE", "7"}});
    Movimento(1, 101, QDate(2026, 1, 1), "200", "0");
    Movimento(2, 101, QDate(2026, 3, 10), "50", "0");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
    const QString conta = QStringLiteral("01") + "02" + "777" + "7777" + "000114410102" + "7" + "05";
    EXPECT_EQ(Saida("CTB0326.txt"),
              Arquivo({
                  Reg({"10", conta, "0000000200,00", "0000000050,00", "0000000000,00", "0000000250,00",
                       Brancos(10), "000001"}),
                  Reg({"11", conta, "100000", "0000000200,00", "0000000050,00", "0000000000,00",
                       "00000000000250,00", "000002"}),
                  Reg({"90", "01", "02", "0000000000,00", "0000000000,00", "0000000200,00", "0000000000,00",
                       "0000000000,00", "0000000250,00", Brancos(6), "000003"}),
                  Reg({"91", "01", "02", "100000", "0000000000,00", "0000000000,00", "0000000200,00",
                       "0000000000,00", "0000000000,00", "0000000250,00", "000004"}),
                  Trailer(88, 5),
              }));
}

// A listed investment (type "04") keeps the null account number the repair leaves it: its account
// records still carry the detail's own figures, 200 carried over and 50 in March, as its body and unit's
// investment balances do (an account column left empty does not empty the account's money).
TEST_F(SaldosTest, AListedInvestmentWithoutAccountNumberCarriesItsFiguresInItsAccountRecords) {
    Conta(10, "10");
    Detalhe(101, 10, "10", 1, QString(),
            {{"BALCO_TCE", "114410101"}, {"CONTA_TCE", QVariant(QMetaType(QMetaType::QString))}});
    Movimento(1, 101, QDate(2026, 1, 1), "200", "0");
    Movimento(2, 101, QDate(2026, 3, 10), "50", "0");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
    EXPECT_EQ(Colunas(101), QStringLiteral("04|888|8888||8|1|2|"));
    const QString conta = QStringLiteral("01") + "02" + "888" + "8888" + "000000000000" + "8" + "04";
    const QString zero = QStringLiteral("0000000000,00");
    EXPECT_EQ(Saida("CTB0326.txt"),
              Arquivo({
                  Reg({"10", conta, "0000000200,00", "0000000050,00", zero, "0000000250,00", Brancos(10),
                       "000001"}),
                  Reg({"11", conta, "100000", "0000000200,00", "0000000050,00", zero, "00000000000250,00",
                       "000002"}),
                  Reg({"90", "01", "02", zero, zero, "0000000200,00", zero, zero, "0000000250,00", Brancos(6),
                       "000003"}),
                  Reg({"91", "01", "02", "100000", zero, zero, "0000000200,00", zero, zero, "0000000250,00",
                       "000004"}),
                  Trailer(88, 5),
              }));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// A link group of 500 is the first one left out of the sources' balances when its detail never moved:
// the detail of group 499 keeps its "91" (of zeros), that of group 500 has none.
TEST_F(SaldosTest, ALinkGroupOf500IsTheFirstLeftOutOfTheSourcesWhenItNeverMoved) {
    Conta(10, "10");
    Detalhe(101, 10, "10", 1, "12345", {{"VINGRUPO", "499"}});
    Detalhe(102, 10, "10", 2, "12345", {{"VINGRUPO", "500"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
    EXPECT_EQ(PartesDosRegistros("CTB0326.txt", "91", {{6, 6}}), QStringList({"100499"}));
}

// The register checks leave out the accounts of ledger group 3111: of two accounts whose check digit is
// blank only the one outside it, its ledger code missing, is told.
TEST_F(SaldosTest, TheRegisterChecksLeaveOutTheAccountsOfLedgerGroup3111) {
    Conta(10, "10", {{"DV_CONTA_XML", ""}, {"BALCO", "311110100"}});
    Conta(20, "20", {{"DV_CONTA_XML", ""}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
    EXPECT_EQ(Log(*g), QStringList({"M.CTB.0003|E|CTB0326.txt|1|Campo \"Digito da Conta Corrente\" do ZUV "
                                    "não pode ser vazio para a Conta Bancária 20"}));
}

class TransferenciasTest : public ContasBancariasTest {
protected:
    void SetUp() override {
        ContasBancariasTest::SetUp();
        Conta(10, "10");
        Detalhe(101, 10, "10", 1, "12345");
        Detalhe(102, 10, "10", 2, "12345", {{"FONCODIGO", "500"}, {"VINGRUPO", "00"}});
        Conta(20, "20");
        Detalhe(201, 20, "20", 1, "999");
    }
    void Transf(int pk, int origem, int destino, const QDate &data, const QString &valor) {
        Insere("TRANSFERENCIA",
               {{"DB", 1},
                {"PK_TRANSFERENCIA", pk},
                {"NTRANSF", pk},
                {"DTLAN", data},
                {"FK_FK_TRANSFERENCIA_CONTADORIG", origem},
                {"FK_FK_TRANSFERENCIA_CONTADDEST", destino}},
               {}, {{"VALOR", valor}});
    }
};

const QString kOrigem = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01";

TEST_F(TransferenciasTest, BetweenAccountsInTrbBetweenSourcesInTfr) {
    Transf(1, 101, 201, QDate(2026, 3, 2), "100");
    Transf(2, 101, 201, QDate(2026, 3, 3), "20.25");
    Transf(3, 101, 201, QDate(2026, 3, 4), "5");
    Transf(4, 101, 102, QDate(2026, 3, 5), "70");
    Transf(5, 101, 101, QDate(2026, 3, 6), "9");   // same account and source: neither file
    Transf(6, 101, 201, QDate(2026, 2, 6), "900"); // another month
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"TRB", "TFR"}));
    EXPECT_EQ(Saida("TRB0326.txt"),
              Arquivo({Reg({"10", kOrigem, "100000", "0000000125,25", Brancos(24), "000001"}),
                       Reg({"11", kOrigem, "100000", "02", "001", "0012", "000000000999", "1", "01",
                            "0000000125,25", "000002"}),
                       Trailer(69, 3)}));
    EXPECT_EQ(Saida("TFR0326.txt"),
              Arquivo({Reg({"10", kOrigem, "100000", "0000000070,00", Brancos(6), "000001"}),
                       Reg({"11", kOrigem, "100000", "150000", "0000000070,00", "000002"}), Trailer(51, 3)}));
}

// A transfer between two detail rows of one bank account and one source (the account's third detail of
// the first one's source) moves no money between accounts or sources: it is in neither file.
TEST_F(TransferenciasTest, ATransferBetweenTwoDetailsOfOneAccountAndSourceIsInNeitherFile) {
    Detalhe(103, 10, "10", 3, "12345");
    Transf(1, 101, 103, QDate(2026, 3, 2), "40");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"TRB", "TFR"}));
    EXPECT_EQ(Linhas("TRB0326.txt"), QStringList{Trailer(69, 1)});
    EXPECT_EQ(Linhas("TFR0326.txt"), QStringList{Trailer(51, 1)});
}

// TRB and TFR add no log rows: a transfer between sources of other codes (1.869 to 1.500) and one between
// accounts of other sources are written and nothing is logged.
TEST_F(TransferenciasTest, TheTransferFilesLogNothingWhateverTheSources) {
    Transf(1, 102, 201, QDate(2026, 3, 2), "10");
    Transf(2, 101, 102, QDate(2026, 3, 5), "70");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"TRB", "TFR"}));
    EXPECT_EQ(Linhas("TRB0326.txt").size(), 3);
    EXPECT_EQ(Linhas("TFR0326.txt").size(), 3);
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// A transfer is of the month by the month of its date alone: March of the previous year is in the files,
// between accounts (TRB) and between sources (TFR); the first day of April is in neither.
TEST_F(TransferenciasTest, ATransferOfMarchOfAnotherYearIsInTheFilesAndOneOfTheNextMonthInNeither) {
    Transf(1, 101, 201, QDate(2025, 3, 2), "100");
    Transf(2, 101, 102, QDate(2025, 3, 5), "70");
    Transf(3, 101, 201, QDate(2026, 4, 1), "8");
    Transf(4, 101, 102, QDate(2026, 4, 1), "6");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"TRB", "TFR"}));
    EXPECT_EQ(Saida("TRB0326.txt"),
              Arquivo({Reg({"10", kOrigem, "100000", "0000000100,00", Brancos(24), "000001"}),
                       Reg({"11", kOrigem, "100000", "02", "001", "0012", "000000000999", "1", "01",
                            "0000000100,00", "000002"}),
                       Trailer(69, 3)}));
    EXPECT_EQ(Saida("TFR0326.txt"),
              Arquivo({Reg({"10", kOrigem, "100000", "0000000070,00", Brancos(6), "000001"}),
                       Reg({"11", kOrigem, "100000", "150000", "0000000070,00", "000002"}), Trailer(51, 3)}));
}

// A transfer belongs to the entity of its origin's account: from the city hall to the council's account
// (court organ 2) it is in the city hall's file alone, from the council to the city hall in the council's
// alone, each under its origin's court codes.
TEST_F(TransferenciasTest, ATransferIsInTheFileOfItsOriginsEntityAlone) {
    Conta(30, "30", {{"EMPRESA", 2}});
    Detalhe(301, 30, "30", 1, "555", {{"ORGAO_TCE", "2"}});
    Transf(1, 101, 301, QDate(2026, 3, 2), "40");
    Transf(2, 301, 101, QDate(2026, 3, 3), "15");
    const QString conselho = QStringLiteral("02") + "02" + "001" + "0012" + "000000000555" + "1" + "01";
    const struct {
        const char *entidade;
        QString origem, destino;
        const char *valor;
    } casos[] = {{"1", kOrigem, Reg({"02", "001", "0012", "000000000555", "1", "01"}), "0000000040,00"},
                 {"2", conselho, Reg({"02", "001", "0012", "000000012345", "1", "01"}), "0000000015,00"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.entidade);
        auto g = NovoMensal();
        ASSERT_TRUE(GeraMensal(*g, {"TRB"}, QStringLiteral("03 - MARÇO"), QLatin1String(c.entidade)));
        EXPECT_EQ(Linhas("TRB0326.txt"),
                  QStringList({Reg({"10", c.origem, "100000", QLatin1String(c.valor), Brancos(24), "000001"}),
                               Reg({"11", c.origem, "100000", c.destino, QLatin1String(c.valor), "000002"}),
                               Trailer(69, 3)}));
    }
}

// A transfer belongs to the entity of its origin account: the council's transfer into the city hall's
// account is left out of the city hall's run and listed in the consolidated run, under the council's
// account; the city hall's transfer into the council's account is the city hall's in both runs.
TEST_F(TransferenciasTest, ATransferIsTheOriginAccountsEntitysWhateverEntityReceivesIt) {
    Conta(30, "30", {{"EMPRESA", 2}});
    Detalhe(301, 30, "30", 1, "555", {{"ORGAO_TCE", "2"}});
    Transf(1, 101, 201, QDate(2026, 3, 2), "100");
    Transf(2, 301, 201, QDate(2026, 3, 3), "20");
    Transf(3, 101, 301, QDate(2026, 3, 4), "5");
    const QString camara = QStringLiteral("02") + "02" + "001" + "0012" + "000000000555" + "1" + "01";
    auto conta = [](const QString &origem, const char *valor) {
        return Reg({"10", origem, "100000", valor, Brancos(24)});
    };
    const struct {
        const char *entidades;
        QStringList contas;
        int linhas;
    } casos[] = {
        {"1", {conta(kOrigem, "0000000105,00")}, 4},
        {"1,2", {conta(kOrigem, "0000000105,00"), conta(camara, "0000000020,00")}, 6},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.entidades);
        auto g = NovoMensal();
        ASSERT_TRUE(GeraMensal(*g, {"TRB"}, QStringLiteral("03 - MARÇO"), QLatin1String(c.entidades)));
        const QStringList l = Linhas("TRB0326.txt");
        EXPECT_EQ(l.size(), c.linhas) << l.join(u'\n').toStdString();
        QStringList contas;
        for (const QString &r : l)
            if (r.startsWith(QStringLiteral("10")))
                contas << r.chopped(6);
        contas.sort();
        EXPECT_EQ(contas, c.contas);
    }
}

// The repair before the file completes every entity's details: a transfer from the city hall's account
// to a council account whose detail has no court column yet goes to that account as its register gives
// it (unit 2 of its place 01002, bank 001, agency 34 padded to four digits, account 555, digit 5, a bank
// account by its ledger code).
TEST_F(TransferenciasTest, ATransferToAnotherEntitysDetailNotYetRepairedGoesToItsRepairedAccount) {
    Conta(30, "30", {{"EMPRESA", 2}, {"AGENCIA_XML", "34"}, {"CONTA_XML", "555"}, {"DV_CONTA_XML", "5"}});
    Detalhe(301, 30, "30", 1, QString(), SemColunasTCE());
    Transf(1, 101, 301, QDate(2026, 3, 2), "40");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"TRB"}));
    EXPECT_EQ(Linhas("TRB0326.txt"),
              QStringList({Reg({"10", kOrigem, "100000", "0000000040,00", Brancos(24), "000001"}),
                           Reg({"11", kOrigem, "100000", "02", "001", "0034", "000000000555", "5", "01",
                                "0000000040,00", "000002"}),
                           Trailer(69, 3)}));
}

// A destination is told apart by its body and source too, which its record does not show: three
// destinations of one account that differ in them alone are three records "11" alike but for their values.
TEST_F(TransferenciasTest, DestinationsDifferingInBodyOrSourceAloneAreRecordsOfTheirOwn) {
    Detalhe(202, 20, "20", 2, "999", {{"ORGAO_TCE", "3"}});
    Detalhe(203, 20, "20", 3, "999", {{"FONCODIGO", "500"}});
    Transf(1, 101, 201, QDate(2026, 3, 2), "10");
    Transf(2, 101, 202, QDate(2026, 3, 3), "20");
    Transf(3, 101, 203, QDate(2026, 3, 4), "30");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"TRB"}));
    QStringList l = Linhas("TRB0326.txt");
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(l[0], Reg({"10", kOrigem, "100000", "0000000060,00", Brancos(24), "000001"}));
    QStringList destinos;
    for (const QString &r : l.mid(1, 3))
        destinos << r.chopped(6);
    destinos.sort();
    const QString destino = Reg({"11", kOrigem, "100000", "02", "001", "0012", "000000000999", "1", "01"});
    EXPECT_EQ(destinos,
              QStringList({destino + "0000000010,00", destino + "0000000020,00", destino + "0000000030,00"}));
}

// Two origins that differ in their check digit alone are two accounts: each lists its own destinations
// (looked up by the nine other columns, each would list the other's too, and both twice over).
TEST_F(TransferenciasTest, OriginsDifferingInTheirCheckDigitAloneListTheirOwnDestinations) {
    Detalhe(106, 10, "10", 6, "12345", {{"DVCONTA_TCE", "2"}});
    Transf(1, 101, 201, QDate(2026, 3, 2), "50");
    Transf(2, 106, 201, QDate(2026, 3, 3), "30");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"TRB"}));
    const QString origem2 = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "2" + "01";
    auto destino = [](const char *valor, const char *seq) {
        return QStringList{"02", "001", "0012", "000000000999", "1", "01", valor, seq}.join(QString());
    };
    EXPECT_EQ(
        Linhas("TRB0326.txt"),
        QStringList({Reg({"10", kOrigem, "100000", "0000000050,00", Brancos(24), "000001"}),
                     Reg({"11", kOrigem, "100000", destino("0000000050,00", "000002")}),
                     Reg({"10", origem2, "100000", "0000000030,00", Brancos(24), "000003"}),
                     Reg({"11", origem2, "100000", destino("0000000030,00", "000004")}), Trailer(69, 5)}));
}

// Two origins of one court account whose sources differ in the binding group alone are two "10" records
// of TRB, each followed by its own destination alone (the two in either order: their account is one).
TEST_F(TransferenciasTest, OriginsDifferingInTheirBindingGroupAloneListTheirOwnDestinations) {
    Detalhe(103, 10, "10", 3, "12345", {{"VINGRUPO", "001"}});
    Transf(1, 101, 201, QDate(2026, 3, 2), "50");
    Transf(2, 103, 201, QDate(2026, 3, 3), "30");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"TRB"}));
    const QStringList l = Linhas("TRB0326.txt");
    ASSERT_EQ(l.size(), 5) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[4], Trailer(69, 5));
    const QString destino = QStringLiteral("02") + "001" + "0012" + "000000000999" + "1" + "01";
    QStringList pares;
    for (int i : {0, 2}) {
        EXPECT_EQ(l[i].left(2), QStringLiteral("10"));
        EXPECT_EQ(l[i + 1].left(2), QStringLiteral("11"));
        EXPECT_EQ(l[i + 1].mid(2, 32), l[i].mid(2, 32)) << "the destination of another origin";
        EXPECT_EQ(l[i + 1].mid(34, 24), destino);
        pares << l[i].mid(2, 32) + u'|' + l[i].mid(34, 13) + u'|' + l[i + 1].mid(58, 13);
    }
    pares.sort();
    EXPECT_EQ(pares, QStringList({kOrigem + "100000|0000000050,00|0000000050,00",
                                  kOrigem + "100001|0000000030,00|0000000030,00"}));
}

// A court column or source null on either side neither differs nor agrees.
TEST_F(TransferenciasTest, ANullCourtColumnIsNeitherADifferenceNorAnAgreement) {
    const QVariant nulo(QMetaType(QMetaType::QString));
    // the destination's agency null, the rest of its account the origin's: in neither file
    Detalhe(103, 10, "10", 3, "12345", {{"AGENCIA_TCE", nulo}});
    Transf(1, 101, 103, QDate(2026, 3, 2), "15");
    // the destination's agency null and its account another: a transfer between accounts
    Detalhe(202, 20, "20", 2, "999", {{"AGENCIA_TCE", nulo}});
    Transf(2, 101, 202, QDate(2026, 3, 3), "25");
    // the same account, the destination's source code null and its binding group another: between
    // sources
    Detalhe(104, 10, "10", 4, "12345", {{"FONCODIGO", nulo}, {"VINGRUPO", "200"}});
    Transf(3, 101, 104, QDate(2026, 3, 4), "35");
    // the same account, the destination's source code null and the rest of its source the origin's:
    // in neither file
    Detalhe(105, 10, "10", 5, "12345", {{"FONCODIGO", nulo}});
    Transf(4, 101, 105, QDate(2026, 3, 5), "45");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"TRB", "TFR"}));
    EXPECT_EQ(Linhas("TRB0326.txt"),
              QStringList({Reg({"10", kOrigem, "100000", "0000000025,00", Brancos(24), "000001"}),
                           Reg({"11", kOrigem, "100000", "02", "001", "0000", "000000000999", "1", "01",
                                "0000000025,00", "000002"}),
                           Trailer(69, 3)}));
    // the null code is written as nothing: 1 + "" + 200, zero-filled on the left
    EXPECT_EQ(
        Linhas("TFR0326.txt"),
        QStringList({Reg({"10", kOrigem, "100000", "0000000035,00", Brancos(6), "000001"}),
                     Reg({"11", kOrigem, "100000", "001200", "0000000035,00", "000002"}), Trailer(51, 3)}));
}

// The source code 869 is read as 00 by the queries: transfers from an account's 869 source and from its
// 00 source to one destination are one origin and one destination, their values summed.
TEST_F(TransferenciasTest, TheSourceCodes869And00OfOneAccountAreOneOrigin) {
    Detalhe(103, 10, "10", 3, "12345", {{"FONCODIGO", "00"}});
    Transf(1, 101, 201, QDate(2026, 3, 2), "100");
    Transf(2, 103, 201, QDate(2026, 3, 3), "50");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"TRB"}));
    EXPECT_EQ(Linhas("TRB0326.txt"),
              QStringList({Reg({"10", kOrigem, "100000", "0000000150,00", Brancos(24), "000001"}),
                           Reg({"11", kOrigem, "100000", "02", "001", "0012", "000000000999", "1", "01",
                                "0000000150,00", "000002"}),
                           Trailer(69, 3)}));
}

// ---------------------------------------------------------------- EXT and AEX

TEST(SubtipoTCE, TheExpressionsBlankForBlank) {
    EXPECT_EQ(
        SqlSubtipoTCE("ED", "X", "TE.ENTIDADEDESTINO", "SUBTIPO"),
        "COALESCE(     X.SUBTIPO_TCE,     CASE         WHEN ED.TIPO = 2 THEN '001'         WHEN (ED.TIPO = "
        "4) AND (UPPER(ED.NOME) LIKE '%FUNDEB%') THEN '002'         WHEN ED.TIPO = 12 THEN '003'         "
        "ELSE '9'||LPAD(TE.ENTIDADEDESTINO, 2, '0')     END )  AS SUBTIPO ");
    EXPECT_EQ(
        SqlSeqTCE("ED", "X", "  "),
        "COALESCE(     X.SEQ_TCE, CASE     WHEN ED.TIPO = 2 THEN '001'     WHEN ED.TIPO = 12 THEN '002'     "
        "ELSE '000' END )  ");
    EXPECT_EQ(SqlSeqTCE("E", "T", " X"),
              "COALESCE(     T.SEQ_TCE, CASE     WHEN E.TIPO = 2 THEN '001'     WHEN "
              "E.TIPO = 12 THEN '002'     ELSE '000' END )  AS  X ");
}

class ExtraTest : public ContasBancariasTest {
protected:
    void SetUp() override {
        ContasBancariasTest::SetUp();
        Conta(10, "10");
        Detalhe(101, 10, "10", 1, "12345");
        // sheet 5 of transfers, without a stored subtype or split
        Insere("EXTRA", {{"DB", 1},
                         {"PK_EXTRA", 5},
                         {"EMPRESA", 1},
                         {"EXTRA", 5},
                         {"CODLO_EX", "01002"},
                         {"BALCO", "323710"},
                         {"DESCRICAO", "REPASSES"}});
        Insere("RECDIS", {{"DB", 1},
                          {"PK_RECDIS", 5},
                          {"FICHA", 5},
                          {"EMPRESA", 1},
                          {"EXTRA", "S"},
                          {"FICHA_EXTRA", 5},
                          {"BALCO", "323710000"}});
        // sheet 6 of deposits with its court classification, and its expense twin
        Deposito(6, "01002", "CAUCOES");
        Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 7, 'INSTITUTO', 7, 5)");
        Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 12, 'CONSORCIO', 12, "
             "12)");
        Exec("INSERT INTO TRANSFENTIDADE (DB, TRANSFENTIDADE, ENTIDADEORIGEM, ENTIDADEDESTINO) VALUES (1, 1, "
             "1, 12)");
        Exec("INSERT INTO TRANSFENTIDADE (DB, TRANSFENTIDADE, ENTIDADEORIGEM, ENTIDADEDESTINO) VALUES (1, 2, "
             "1, 7)");
    }
    void Receita(int nlanc, int ficha, const QDate &data, const QString &valor,
                 const QVariantMap &extra = {}) {
        Insere("RECEIT",
               {{"DB", 1},
                {"NLANC", nlanc},
                {"FICHA", ficha},
                {"DTLAN", data},
                {"CONTA", "10"},
                {"CONTAD", 1},
                {"FK_DESCON_DETALHE", 101}},
               extra, {{"VAREC", valor}});
    }
    // Extra-budgetary sheet `ficha` of deposits (type 1, subtype 2, split 3) of the unit `codlo`, and its
    // revenue sheet of the same number.
    void Deposito(int ficha, const QString &codlo, const QString &descricao) {
        Insere("EXTRA", {{"DB", 1},
                         {"PK_EXTRA", ficha},
                         {"EMPRESA", 1},
                         {"EXTRA", ficha},
                         {"CODLO_EX", codlo},
                         {"BALCO", "218810"},
                         {"DESCRICAO", descricao},
                         {"TIPO_TCE", 1},
                         {"SUBTIPO_TCE", 2},
                         {"SEQ_TCE", "3"}});
        Insere("RECDIS", {{"DB", 1},
                          {"PK_RECDIS", ficha},
                          {"FICHA", ficha},
                          {"EMPRESA", 1},
                          {"EXTRA", "S"},
                          {"FICHA_EXTRA", ficha},
                          {"BALCO", "218810000"}});
    }
};

// A movement's bank account is the register its detail belongs to (the detail's key), whatever account
// code the detail carries: the account's unit is that register's.
TEST_F(ExtraTest, TheAccountsUnitIsThatOfTheRegisterTheDetailBelongsTo) {
    Conta(30, "30", {{"CODLOCC", "01001"}});
    Exec("UPDATE DESCON_DETALHE SET FK_DESCON = 30 WHERE PK_DESCON_DETALHE = 101");
    Receita(1, 6, QDate(2026, 3, 2), "80");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"EXT"}));
    QStringList unidades; // the record and its account's unit
    for (const QString &l : Linhas("EXT0326.txt"))
        if (l.startsWith(u"11") || l.startsWith(u"12"))
            unidades << l.left(2) + u':' + l.mid(21, 2);
    EXPECT_EQ(unidades, QStringList({"11:01", "12:01"}));
}

// A movement's description is the sheet's first 50 characters as stored: a line break among them counts
// in the 50 and then drops out of the record, which is padded with blanks.
TEST_F(ExtraTest, AMovementsDescriptionIsTheFirstFiftyStoredCharactersWithoutTheirLineBreak) {
    Deposito(7, "01002", QStringLiteral("AB\r\n") + QString(60, u'C'));
    Receita(1, 7, QDate(2026, 3, 2), "80");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"EXT"}));
    EXPECT_EQ(PartesDosRegistros("EXT0326.txt", "10", {{21, 50}}),
              QStringList({S(QStringLiteral("AB") + QString(46, u'C'), 50)}));
}

// A transfer received is on an extra-budget revenue line by its flag in any letter case, as the other
// receipts are.
TEST_F(ExtraTest, ATransferReceivedOnALineFlaggedInSmallLettersIsReported) {
    Exec("UPDATE RECDIS SET EXTRA = 's' WHERE FICHA = 5");
    Receita(1, 5, QDate(2026, 3, 2), "40", {{"TRANSFENTIDADE", 1}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"EXT"}));
    QStringList registros;
    for (const QString &l : Linhas("EXT0326.txt"))
        registros << l.left(2);
    EXPECT_EQ(registros, QStringList({"10", "11", "12", "99"}));
    EXPECT_EQ(Linhas("EXT0326.txt").value(0).left(15), QStringLiteral("10") + "01" + "02" + "0" + "04" + "003" + "002");
}

// A transfer's subtype and split are those its sheet stores, before those the destination entity's type
// gives.
TEST_F(ExtraTest, ATransferTakesTheSubtypeAndSplitItsSheetStores) {
    Exec("UPDATE EXTRA SET SUBTIPO_TCE = '005', SEQ_TCE = '006' WHERE EXTRA = 5");
    Receita(1, 5, QDate(2026, 3, 2), "40", {{"TRANSFENTIDADE", 1}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"EXT"}));
    EXPECT_EQ(PartesDosRegistros("EXT0326.txt", "10", {{2, 2 + 2 + 1 + 2 + 3 + 3}}),
              QStringList({QStringLiteral("01") + "02" + "0" + "04" + "005" + "006"}));
}

TEST_F(ExtraTest, TransfersTakeTheirSubtypeFromTheDestinationEntity) {
    Receita(1, 5, QDate(2026, 3, 2), "40", {{"TRANSFENTIDADE", 1}});
    Receita(2, 5, QDate(2026, 3, 3), "-15", {{"TRANSFENTIDADE", 2}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"EXT"}));
    const QString conta = QStringLiteral("02") + "001" + "0012" + "000000012345" + "1" + "01";
    EXPECT_EQ(Saida("EXT0326.txt"), Arquivo({
                                        Reg({"10", "01", "02", "1", "04", "907", "000", "000002",
                                             S("REPASSES", 50), "0000000015,00", "000001"}),
                                        Reg({"11", "01", "02", "1", "04", "907", "000", "000002", conta,
                                             "0000000015,00", Brancos(26), "000002"}),
                                        Reg({"12", "01", "02", "1", "04", "907", "000", "000002", conta,
                                             "100000", "0000000015,00", Brancos(20), "000003"}),
                                        Reg({"10", "01", "02", "0", "04", "003", "002", "000001",
                                             S("REPASSES", 50), "0000000040,00", "000004"}),
                                        Reg({"11", "01", "02", "0", "04", "003", "002", "000001", conta,
                                             "0000000040,00", Brancos(26), "000005"}),
                                        Reg({"12", "01", "02", "0", "04", "003", "002", "000001", conta,
                                             "100000", "0000000040,00", Brancos(20), "000006"}),
                                        Trailer(82, 7),
                                    }));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// A transfer is reported whether or not its origin entity is registered: nothing of the origin is
// written, and the money moved all the same.
TEST_F(ExtraTest, ATransferFromAnUnregisteredEntityIsStillReported) {
    Exec("INSERT INTO TRANSFENTIDADE (DB, TRANSFENTIDADE, ENTIDADEORIGEM, ENTIDADEDESTINO) VALUES (1, 3, "
         "99, 12)");
    Receita(4, 5, QDate(2026, 3, 4), "25", {{"TRANSFENTIDADE", 3}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"EXT"}));
    EXPECT_EQ(Linhas("EXT0326.txt").value(0),
              Reg({"10", "01", "02", "0", "04", "003", "002", "000004", S("REPASSES", 50), "0000000025,00",
                   "000001"}));
}

// The movements come by the sheet's unit as a number, then by their subtype split: receipt 1 of a sheet
// of unit 10 after receipt 2 of unit 2, whatever their numbers.
TEST_F(ExtraTest, MovementsComeByTheSheetsUnitAsANumber) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (10, 1, '01', '001', '10', '01010', 'OBRAS', 10)");
    Deposito(7, "01010", "CAUCOES DE OBRAS");
    Receita(1, 7, QDate(2026, 3, 9), "12");
    Receita(2, 6, QDate(2026, 3, 9), "8");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"EXT"}));
    EXPECT_EQ(PartesDosRegistros("EXT0326.txt", "10", {{4, 2}, {15, 6}}), QStringList({"02/000002", "10/000001"}));
}

// A negative receipt on the transfers' sheet (ledger 3237) is a transfer of EXT, no annulment of AEX; a
// negative receipt on the deposits' sheet is one.
TEST_F(ExtraTest, ANegativeReceiptOfTheTransfersSheetIsNoAnnulment) {
    Receita(1, 5, QDate(2026, 3, 3), "-15", {{"TRANSFENTIDADE", 2}});
    Receita(2, 6, QDate(2026, 3, 4), "-7");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AEX"}));
    EXPECT_EQ(PartesDosRegistros("AEX0326.txt", "10", {{6, 1}, {15, 6}}), QStringList({"0/000002"}));
}

// A sheet's description longer than its field is written with its first 50 characters.
TEST_F(ExtraTest, ALongSheetDescriptionIsItsFirstFiftyCharacters) {
    const QString descricao = QStringLiteral("RETENCOES DE CAUCAO DE CONTRATOS DE OBRAS E SERVICOS DE ENGENHARIA");
    Deposito(9, "01002", descricao);
    Receita(3, 9, QDate(2026, 3, 9), "12");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"EXT"}));
    EXPECT_EQ(PartesDosRegistros("EXT0326.txt", "10", {{21, 50}}), QStringList({descricao.left(50)}));
}

// A receipt's extra-budget sheet is its own entity's: another entity's sheet of the same number, with
// another description and classification, gives it nothing.
TEST_F(ExtraTest, AReceiptTakesTheSheetOfItsOwnEntityAlone) {
    Insere("EXTRA", {{"DB", 1},
                     {"PK_EXTRA", 76},
                     {"EMPRESA", 7},
                     {"EXTRA", 6},
                     {"CODLO_EX", "01002"},
                     {"BALCO", "218810"},
                     {"DESCRICAO", "FIANCAS DO INSTITUTO"},
                     {"TIPO_TCE", 2},
                     {"SUBTIPO_TCE", 5},
                     {"SEQ_TCE", "4"}});
    Receita(3, 6, QDate(2026, 3, 9), "12");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"EXT"}));
    EXPECT_EQ(PartesDosRegistros("EXT0326.txt", "10", {{7, 8}, {21, 20}}),
              QStringList({"01002003/" + S("CAUCOES", 20)}));
    EXPECT_EQ(PartesDosRegistros("EXT0326.txt", "11", {{7, 8}}), QStringList({"01002003"}));
}

// A receipt reaches its bank account through its account code and its detail number both: a second
// detail of the same account, of another bank account number, takes no share of it.
TEST_F(ExtraTest, AReceiptIsOnTheDetailOfItsOwnDetailNumberAlone) {
    Detalhe(102, 10, "10", 2, "67890");
    Receita(3, 6, QDate(2026, 3, 9), "12");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"EXT"}));
    const QString classe = QStringLiteral("01") + "02" + "0" + "01" + "002" + "003" + "000003";
    const QString conta = QStringLiteral("02") + "001" + "0012" + "000000012345" + "1" + "01";
    EXPECT_EQ(Saida("EXT0326.txt"),
              Arquivo({Reg({"10", classe, S("CAUCOES", 50), "0000000012,00", "000001"}),
                       Reg({"11", classe, conta, "0000000012,00", Brancos(26), "000002"}),
                       Reg({"12", classe, conta, "100000", "0000000012,00", Brancos(20), "000003"}),
                       Trailer(82, 4)}));
}

TEST_F(ExtraTest, AReceiptTiedToACommitmentHasNoAccountRecords) {
    Receita(3, 6, QDate(2026, 3, 9), "12", {{"PKEMP", 44}});
    Receita(4, 6, QDate(2026, 3, 9), "8");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"EXT"}));
    const QStringList l = Linhas("EXT0326.txt");
    ASSERT_EQ(l.size(), 5) << l.join("\n").toStdString();
    EXPECT_EQ(l[0].left(21), QStringLiteral("10010200100200300000") + "3");
    EXPECT_EQ(l[1].left(21), QStringLiteral("10010200100200300000") + "4");
    EXPECT_TRUE(l[2].startsWith("11")) << l[2].toStdString();
    EXPECT_TRUE(l[3].startsWith("12")) << l[3].toStdString();
}

// A payment of an expense sheet on the ledger 3211 is no extra-budget movement of EXT; one of a sheet of
// another ledger, or of none, is.
TEST_F(ExtraTest, APaymentOrItsAnnulmentOfASheetOnTheLedger3211IsNoMovement) {
    Insere("EXTRA", {{"DB", 1},
                     {"PK_EXTRA", 8},
                     {"EMPRESA", 1},
                     {"EXTRA", 8},
                     {"CODLO_EX", "01002"},
                     {"BALCO", "321100"},
                     {"DESCRICAO", "RESTOS"},
                     {"TIPO_TCE", 1},
                     {"SUBTIPO_TCE", 2},
                     {"SEQ_TCE", "3"}});
    const struct {
        int ficha, extra;
        const char *balco;
        int ordem;
    } pagamentos[] = {{56, 6, "218810000", 71}, {58, 8, "321100000", 72}, {59, 6, nullptr, 73}};
    for (const auto &c : pagamentos) {
        Insere("DESDIS", {{"DB", 1},
                          {"PK_DESDIS", c.ficha},
                          {"FICHA", c.ficha},
                          {"EMPRESA", 1},
                          {"EXTRA", "S"},
                          {"FICHA_EXTRA", c.extra},
                          {"BALCO", c.balco ? QVariant(c.balco) : QVariant()}});
        Insere("DESPES", {{"DB", 1},
                          {"PK_DESPES", c.ficha},
                          {"PKEMP", c.ficha},
                          {"FICHA", c.ficha},
                          {"NEMPG", c.ficha},
                          {"DATAE", QDate(2026, 3, 9)},
                          {"TPEM", "OR"}},
               {}, {{"VADEM", "6"}});
        // the payment, and its annulment of the same day
        for (const auto &[pk, valor] : {std::pair{c.ficha, "6"}, std::pair{c.ficha * 10, "-6"}})
            Insere("RATEIO_PAGAMENTO",
                   {{"DB", 1},
                    {"PK_RATEIO_PAGAMENTO", pk},
                    {"ORDPG", 900 + c.ordem},
                    {"ORDPGSEQ", c.ordem},
                    {"EMPRESA", 1},
                    {"PKEMP", c.ficha},
                    {"NUMSUB", 1},
                    {"DTLAN", QDate(2026, 3, 9)},
                    {"CONTA", "10"},
                    {"CONTAD", 1}},
                   {}, {{"VALOR", QLatin1String(valor)}});
    }
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"EXT", "AEX"}));
    EXPECT_EQ(PartesDosRegistros("EXT0326.txt", "10", {{6, 1}, {15, 6}}), QStringList({"1/000071", "1/000073"}));
    EXPECT_EQ(PartesDosRegistros("AEX0326.txt", "10", {{6, 1}, {15, 6}}), QStringList({"1/000071", "1/000073"}));
}

TEST_F(ExtraTest, TwoPaymentsOfOneTransferOrderAccountAndSourceAreEachASourceRecordOfTheirOwn) {
    // order 960 (number 70) pays two commitments of the transfer to the consortium from account 10
    Insere("DESDIS", {{"DB", 1},
                      {"PK_DESDIS", 55},
                      {"FICHA", 55},
                      {"EMPRESA", 1},
                      {"EXTRA", "S"},
                      {"FICHA_EXTRA", 5},
                      {"BALCO", "323710000"}});
    for (const auto &[pkemp, valor] : {std::pair{501, "8"}, std::pair{502, "5"}}) {
        Insere("DESPES", {{"DB", 1},
                          {"PK_DESPES", pkemp},
                          {"PKEMP", pkemp},
                          {"FICHA", 55},
                          {"NEMPG", pkemp},
                          {"DATAE", QDate(2026, 3, 9)},
                          {"TPEM", "OR"},
                          {"TRANSFENTIDADE", 1}},
               {}, {{"VADEM", QLatin1String(valor)}});
        Insere("RATEIO_PAGAMENTO",
               {{"DB", 1},
                {"PK_RATEIO_PAGAMENTO", pkemp},
                {"ORDPG", 960},
                {"ORDPGSEQ", 70},
                {"EMPRESA", 1},
                {"PKEMP", pkemp},
                {"NUMSUB", 1},
                {"DTLAN", QDate(2026, 3, 9)},
                {"CONTA", "10"},
                {"CONTAD", 1}},
               {}, {{"VALOR", QLatin1String(valor)}});
    }
    auto fontes = [&] {
        auto g = NovoMensal();
        EXPECT_TRUE(GeraMensal(*g, {"EXT"}));
        QStringList l;
        for (const QString &r : Linhas("EXT0326.txt"))
            l << r.left(2) + u'|' +
                     (r.startsWith(u"12") ? r.mid(51, 13) : r.startsWith(u"11") ? r.mid(45, 13) : r.mid(71, 13));
        return l;
    };
    // each payment its own "12", in no particular order
    QStringList cada = fontes();
    ASSERT_EQ(cada.size(), 5) << cada.join("\n").toStdString();
    QStringList doze = cada.mid(2, 2);
    doze.sort();
    EXPECT_EQ(doze, QStringList({"12|0000000005,00", "12|0000000008,00"}));
}



// Two receipts of one number on one sheet and one court account, each in its own database (the number is
// a database's own), are one movement of their summed value, told once by account; but each receipt is a
// source record of its own.
TEST_F(ExtraTest, TwoReceiptsOfOneNumberSheetAndAccountAreOneMovementWithASourceRecordEach) {
    Receita(5, 6, QDate(2026, 3, 10), "10");
    // the second database holds the same sheet, account and detail
    const char *copias[] = {
        "INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, BALCO, DESCRICAO, TIPO_TCE, SUBTIPO_TCE, "
        "SEQ_TCE) SELECT 2, 1006, EMPRESA, EXTRA, CODLO_EX, BALCO, DESCRICAO, TIPO_TCE, SUBTIPO_TCE, SEQ_TCE "
        "FROM EXTRA WHERE PK_EXTRA = 6",
        "INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO) SELECT 2, 1006, FICHA, "
        "EMPRESA, EXTRA, FICHA_EXTRA, BALCO FROM RECDIS WHERE PK_RECDIS = 6",
        "INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, CODLOCC, FK_TABUNIDADE, BANCO, AGENCIA, AGENCIA_XML, "
        "CONTA_XML, DV_CONTA_XML, BALCO, DTLAN) SELECT 2, 1010, CONTA, EMPRESA, CODLOCC, FK_TABUNIDADE, BANCO, "
        "AGENCIA, AGENCIA_XML, CONTA_XML, DV_CONTA_XML, BALCO, DTLAN FROM DESCON WHERE PK_DESCON = 10",
        "INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, CONTA, CONTAD, BALCO_TCE, TIPOCONTA_TCE, "
        "BANCO_TCE, AGENCIA_TCE, CONTA_TCE, DVCONTA_TCE, ORGAO_TCE, UNIDADE_TCE, FONGRUPO, FONCODIGO, VINGRUPO) "
        "SELECT 2, 1101, 1010, CONTA, CONTAD, BALCO_TCE, TIPOCONTA_TCE, BANCO_TCE, AGENCIA_TCE, CONTA_TCE, "
        "DVCONTA_TCE, ORGAO_TCE, UNIDADE_TCE, FONGRUPO, FONCODIGO, VINGRUPO FROM DESCON_DETALHE WHERE "
        "PK_DESCON_DETALHE = 101",
    };
    for (const char *sql : copias)
        Exec(QLatin1String(sql));
    Insere("RECEIT",
           {{"DB", 2},
            {"NLANC", 5},
            {"FICHA", 6},
            {"DTLAN", QDate(2026, 3, 11)},
            {"CONTA", "10"},
            {"CONTAD", 1},
            {"FK_DESCON_DETALHE", 1101}},
           {}, {{"VAREC", "2.5"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"EXT"}));
    const QString classe = QStringLiteral("01") + "02" + "0" + "01" + "002" + "003" + "000005";
    const QString conta = QStringLiteral("02") + "001" + "0012" + "000000012345" + "1" + "01";
    QStringList l = Linhas("EXT0326.txt");
    ASSERT_EQ(l.size(), 5) << l.join("\n").toStdString();
    EXPECT_EQ(l[0], Reg({"10", classe, S("CAUCOES", 50), "0000000012,50", "000001"}));
    EXPECT_EQ(l[1], Reg({"11", classe, conta, "0000000012,50", Brancos(26), "000002"}));
    QStringList fontes = {l[2].chopped(6), l[3].chopped(6)};
    fontes.sort();
    EXPECT_EQ(fontes, QStringList({Reg({"12", classe, conta, "100000", "0000000002,50", Brancos(20)}),
                                   Reg({"12", classe, conta, "100000", "0000000010,00", Brancos(20)})}));
    EXPECT_EQ(l[4], Trailer(82, 5));
}
// A transfer paid back (a payment of negative value on the transfers' sheet) is money received: category
// 0, with its value without sign, in the movement, the account and the source record alike.
TEST_F(ExtraTest, ATransferPaidWithANegativeValueIsAReceiptOfItsAbsoluteValue) {
    Insere("DESDIS", {{"DB", 1},
                      {"PK_DESDIS", 55},
                      {"FICHA", 55},
                      {"EMPRESA", 1},
                      {"EXTRA", "S"},
                      {"FICHA_EXTRA", 5},
                      {"BALCO", "323710000"}});
    Insere("DESPES", {{"DB", 1},
                      {"PK_DESPES", 503},
                      {"PKEMP", 503},
                      {"FICHA", 55},
                      {"NEMPG", 503},
                      {"DATAE", QDate(2026, 3, 9)},
                      {"TPEM", "OR"},
                      {"TRANSFENTIDADE", 2}},
           {}, {{"VADEM", QLatin1String("6")}});
    Insere("RATEIO_PAGAMENTO",
           {{"DB", 1},
            {"PK_RATEIO_PAGAMENTO", 503},
            {"ORDPG", 961},
            {"ORDPGSEQ", 71},
            {"EMPRESA", 1},
            {"PKEMP", 503},
            {"NUMSUB", 1},
            {"DTLAN", QDate(2026, 3, 9)},
            {"CONTA", "10"},
            {"CONTAD", 1}},
           {}, {{"VALOR", QLatin1String("-6.40")}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"EXT"}));
    const QString classe = QStringLiteral("01") + "02" + "0" + "04" + "907" + "000" + "000071";
    const QString conta = QStringLiteral("02") + "001" + "0012" + "000000012345" + "1" + "01";
    EXPECT_EQ(Saida("EXT0326.txt"),
              Arquivo({Reg({"10", classe, S("REPASSES", 50), "0000000006,40", "000001"}),
                       Reg({"11", classe, conta, "0000000006,40", Brancos(26), "000002"}),
                       Reg({"12", classe, conta, "100000", "0000000006,40", Brancos(20), "000003"}),
                       Trailer(82, 4)}));
}
TEST_F(ExtraTest, AnnulmentsWithTheirDate) {
    Receita(7, 6, QDate(2026, 3, 5), "-25.10", {{"NLANC_ANULA", 3}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AEX"}));
    const QString classe = QStringLiteral("01") + "02" + "0" + "01" + "002" + "003" + "000003" + "05032026";
    const QString conta = QStringLiteral("02") + "001" + "0012" + "000000012345" + "1" + "01";
    EXPECT_EQ(Saida("AEX0326.txt"),
              Arquivo({Reg({"10", classe, "0000000025,10", Brancos(30), "000001"}),
                       Reg({"11", classe, conta, "0000000025,10", Brancos(6), "000002"}),
                       Reg({"12", classe, conta, "100000", "0000000025,10", "000003"}), Trailer(70, 4)}));
}

// An annulled receipt is reported through its own account detail and that detail's account, and needs
// besides an account register of the entry's own account code: one whose code has no register is not.
TEST_F(ExtraTest, AnAnnulledReceiptNeedsARegisterOfItsOwnAccountCode) {
    Receita(7, 6, QDate(2026, 3, 5), "-25.10", {{"NLANC_ANULA", 3}});
    Receita(8, 6, QDate(2026, 3, 6), "-4.95", {{"NLANC_ANULA", 4}, {"CONTA", "77"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AEX"}));
    const QString classe = QStringLiteral("01") + "02" + "0" + "01" + "002" + "003" + "000003" + "05032026";
    const QString conta = QStringLiteral("02") + "001" + "0012" + "000000012345" + "1" + "01";
    EXPECT_EQ(Saida("AEX0326.txt"),
              Arquivo({Reg({"10", classe, "0000000025,10", Brancos(30), "000001"}),
                       Reg({"11", classe, conta, "0000000025,10", Brancos(6), "000002"}),
                       Reg({"12", classe, conta, "100000", "0000000025,10", "000003"}), Trailer(70, 4)}));
}

// Two annulments of one entry on one sheet, day and account are one annulment of their summed value.
TEST_F(ExtraTest, TwoAnnulmentsOfOneEntryOnOneDayAndAccountAreSummed) {
    Receita(7, 6, QDate(2026, 3, 5), "-25.10", {{"NLANC_ANULA", 3}});
    Receita(8, 6, QDate(2026, 3, 5), "-4.95", {{"NLANC_ANULA", 3}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AEX"}));
    const QString classe = QStringLiteral("01") + "02" + "0" + "01" + "002" + "003" + "000003" + "05032026";
    const QString conta = QStringLiteral("02") + "001" + "0012" + "000000012345" + "1" + "01";
    EXPECT_EQ(Saida("AEX0326.txt"),
              Arquivo({Reg({"10", classe, "0000000030,05", Brancos(30), "000001"}),
                       Reg({"11", classe, conta, "0000000030,05", Brancos(6), "000002"}),
                       Reg({"12", classe, conta, "100000", "0000000030,05", "000003"}), Trailer(70, 4)}));
}

// Every extra-budgetary sheet of the entity without a unit but those of carried-over commitments (ledger
// 3211) is told once, before any record, naming the sheet; its movements are written under unit 00.
TEST_F(ExtraTest, ASheetWithoutUnitIsToldBeforeTheRecordsAndWrittenUnderUnit00) {
    Exec("UPDATE EXTRA SET CODLO_EX = NULL WHERE EXTRA = 6");
    Insere("EXTRA", {{"DB", 1}, {"PK_EXTRA", 8}, {"EMPRESA", 1}, {"EXTRA", 8}, {"BALCO", "321100"}});
    Receita(3, 6, QDate(2026, 3, 9), "12");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"EXT"}));
    EXPECT_EQ(Log(*g, true),
              QStringList{"M.EXT.0001|E|EXT0326.txt|1|Campo \"Código da Unidade\" não pode ser vazio|Entre no "
                          "Vazadu Zorodi > Menu Despesa > 5 - Fichas da Despesa > 3 - Ficha Extra e informe "
                          "para a Ficha Extra 6"});
    const QStringList l = Linhas("EXT0326.txt");
    ASSERT_EQ(l.size(), 4);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(l[i].mid(2, 5), QStringLiteral("01000")) << l[i].toStdString();
}

// A sheet without its court type and subtype and with a split of blanks: each of the three is told, in
// this order, on the line of the movement's record, which is written all the same with zeros there.
TEST_F(ExtraTest, AMovementWithoutItsCourtClassificationIsToldFieldByFieldAndWrittenWithZeros) {
    Exec("UPDATE EXTRA SET TIPO_TCE = NULL, SUBTIPO_TCE = NULL, SEQ_TCE = '   ' WHERE EXTRA = 6");
    Receita(3, 6, QDate(2026, 3, 9), "12");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"EXT"}));
    const QString solucao = QStringLiteral(
        "Entre no Devuve Vezudiv ARO > Menu Configurações > Aba \"Tipo Extra Orçamentário\" e informe");
    EXPECT_EQ(Log(*g, true),
              QStringList({"M.EXT.0002|E|EXT0326.txt|1|Campo \"Tipo de Lançamento\" não pode ser vazio|" + solucao,
                           "M.EXT.0003|E|EXT0326.txt|1|Campo \"SubTipo\" não pode ser vazio|" + solucao,
                           "M.EXT.0004|E|EXT0326.txt|1|Campo \"Desdobro do SubTipo\" não pode ser vazio|" +
                               solucao}));
    const QStringList l = Linhas("EXT0326.txt");
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[0], Reg({"10", "01", "02", "0", "00", "000", "000", "000003", S("CAUCOES", 50), "0000000012,00",
                         "000001"}));
}

// A run of several entities checks the sheets of each of them (the list is never compared as one value,
// which the database would refuse to read as an entity number).
TEST_F(ExtraTest, ARunOfSeveralEntitiesChecksTheSheetsOfEach) {
    Exec("UPDATE EXTRA SET CODLO_EX = NULL WHERE EXTRA = 6");
    Insere("EXTRA", {{"DB", 1}, {"PK_EXTRA", 9}, {"EMPRESA", 2}, {"EXTRA", 9}, {"BALCO", "218810"}});
    Insere("EXTRA", {{"DB", 1}, {"PK_EXTRA", 10}, {"EMPRESA", 3}, {"EXTRA", 10}, {"BALCO", "218810"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"EXT"}, QStringLiteral("03 - MARÇO"), QStringLiteral("1, 2")));
    QStringList fichas;
    for (const QString &r : Log(*g, true))
        fichas << r.section(u'|', 0, 0) + u' ' + r.section(u' ', -1);
    EXPECT_EQ(fichas, QStringList({"M.EXT.0001 6", "M.EXT.0001 9"}));
    EXPECT_EQ(Linhas("EXT0326.txt"), QStringList{Trailer(82, 1)});
}

// The annulments come by the court type and subtype of their sheet as numbers (types and subtypes are
// small integers): type 2 before type 10, and within type 2 subtype 9 before subtype 10.
TEST_F(ExtraTest, AnnulmentsComeByTheSheetsCourtTypeAndSubtypeAsNumbers) {
    const struct {
        int ficha, tipo, subtipo, nlanc;
    } fichas[] = {{8, 10, 2, 31}, {9, 2, 10, 32}, {11, 2, 9, 33}};
    for (const auto &f : fichas) {
        Deposito(f.ficha, "01002", QStringLiteral("DEPOSITOS %1").arg(f.ficha));
        Exec(QStringLiteral("UPDATE EXTRA SET TIPO_TCE = %1, SUBTIPO_TCE = %2 WHERE EXTRA = %3")
                 .arg(f.tipo)
                 .arg(f.subtipo)
                 .arg(f.ficha));
        Receita(f.nlanc, f.ficha, QDate(2026, 3, 5), "-2");
    }
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AEX"}));
    EXPECT_EQ(PartesDosRegistros("AEX0326.txt", "10", {{7, 2}, {9, 3}, {15, 6}}),
              QStringList({"02/009/000033", "02/010/000032", "10/002/000031"}));
    EXPECT_EQ(PartesDosRegistros("AEX0326.txt", "12", {{7, 2}, {9, 3}}),
              QStringList({"02/009", "02/010", "10/002"}));
}

// AEX takes the annulments on the run's entities' sheets, each with the extra-budgetary account of its own
// entity: the chamber's account 6 (type 3, subtype 4) is another than the city hall's account 6. The city
// hall's run leaves the chamber's annulment out; the run of both writes each under its own account's
// classification, once.
TEST_F(ExtraTest, AnnulmentsTakeTheRunsEntitiesSheetsEachWithItsOwnEntitysAccount) {
    Insere("EXTRA", {{"DB", 1},
                     {"PK_EXTRA", 60},
                     {"EMPRESA", 2},
                     {"EXTRA", 6},
                     {"CODLO_EX", "01002"},
                     {"BALCO", "218810"},
                     {"DESCRICAO", "CONSIGNACOES"},
                     {"TIPO_TCE", 3},
                     {"SUBTIPO_TCE", 4},
                     {"SEQ_TCE", "5"}});
    Insere("RECDIS", {{"DB", 1},
                      {"PK_RECDIS", 60},
                      {"FICHA", 60},
                      {"EMPRESA", 2},
                      {"EXTRA", "S"},
                      {"FICHA_EXTRA", 6},
                      {"BALCO", "218810000"}});
    Receita(7, 6, QDate(2026, 3, 5), "-25.10");
    Receita(9, 60, QDate(2026, 3, 6), "-3");
    const struct {
        const char *entidades;
        QStringList anulacoes;
    } casos[] = {
        {"1", {"01/002/003/000007/0000000025,10"}},
        {"1,2", {"01/002/003/000007/0000000025,10", "03/004/005/000009/0000000003,00"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.entidades);
        auto g = NovoMensal();
        ASSERT_TRUE(GeraMensal(*g, {"AEX"}, QStringLiteral("03 - MARÇO"), QLatin1String(c.entidades)));
        EXPECT_EQ(PartesDosRegistros("AEX0326.txt", "10", {{7, 2}, {9, 3}, {12, 3}, {15, 6}, {29, 13}}),
                  c.anulacoes);
        EXPECT_EQ(PartesDosRegistros("AEX0326.txt", "12", {{7, 2}, {9, 3}, {12, 3}, {15, 6}}).size(),
                  c.anulacoes.size());
    }
}

// The entry an annulled receipt names: its NLANC_ANULA, else the receipt on the same sheet of the parcel
// that annuls the receipt's parcel, else its own number. An annulment tied to a commitment has no
// account records.
TEST_F(ExtraTest, AnAnnulledReceiptNamesItsAnnulledEntry) {
    auto parcela = [&](int pk, int pkemp, int numsub, int numsuba) {
        Insere("DESSUB", {{"DB", 1}, {"PK_DESSUB", pk}, {"PKEMP", pkemp}, {"NUMSUB", numsub}, {"NUMSUBA", numsuba}});
    };
    // commitment 44: parcel 2 annuls parcel 1, and February's receipt 21 is on parcel 2 of the same sheet
    parcela(1, 44, 2, 1);
    Receita(21, 6, QDate(2026, 2, 9), "5", {{"PKEMP", 44}, {"NUMSUB", 2}});
    // commitment 46: the receipt on the annulling parcel is on another sheet
    parcela(2, 46, 2, 1);
    Receita(22, 5, QDate(2026, 2, 9), "7", {{"PKEMP", 46}, {"NUMSUB", 2}});
    const struct {
        int nlanc;
        const char *valor;
        QVariantMap extra;
        const char *numero;
    } casos[] = {
        {30, "-4", {{"NLANC_ANULA", 3}}, "000003"},
        {31, "-5", {{"PKEMP", 44}, {"NUMSUB", 1}}, "000021"},
        {32, "-6", {{"PKEMP", 45}, {"NUMSUB", 1}}, "000032"},
        {33, "-7", {{"PKEMP", 46}, {"NUMSUB", 1}}, "000033"},
    };
    for (const auto &c : casos)
        Receita(c.nlanc, 6, QDate(2026, 3, 5), QLatin1String(c.valor), c.extra);
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AEX"}));
    // record type, number and value of each record (a "12" also its source)
    QStringList l;
    for (const QString &r : Linhas("AEX0326.txt"))
        if (!r.startsWith(u"99"))
            l << r.left(2) + u'|' + r.mid(15, 6) + u'|' +
                     (r.startsWith(u"10")   ? r.mid(29, 13)
                      : r.startsWith(u"11") ? r.mid(53, 13)
                                            : r.mid(53, 6) + u'|' + r.mid(59, 13));
    QStringList esperado;
    for (const auto &c : casos) {
        const QString valor = QStringLiteral("000000000%1,00").arg(QLatin1String(c.valor).mid(1));
        esperado << QStringLiteral("10|%1|").arg(QLatin1String(c.numero)) + valor;
        // the one without commitment, first in the order of the records, with its account and source
        if (!c.extra.contains(QStringLiteral("PKEMP")))
            esperado << QStringLiteral("11|%1|").arg(QLatin1String(c.numero)) + valor
                     << QStringLiteral("12|%1|100000|").arg(QLatin1String(c.numero)) + valor;
    }
    EXPECT_EQ(l, esperado);
}

// The entry an annulled extra-budgetary payment names: the sequence of the order paying the parcel that
// annuls the payment's parcel, else the payment's own sequence.
TEST_F(ExtraTest, AnAnnulledPaymentNamesTheOrderReachedThroughItsParcels) {
    Insere("DESDIS", {{"DB", 1},
                      {"PK_DESDIS", 67},
                      {"FICHA", 67},
                      {"EMPRESA", 1},
                      {"EXTRA", "S"},
                      {"FICHA_EXTRA", 6},
                      {"BALCO", "218810000"}});
    for (int pkemp : {611, 612})
        Insere("DESPES", {{"DB", 1},
                          {"PK_DESPES", pkemp},
                          {"PKEMP", pkemp},
                          {"FICHA", 67},
                          {"NEMPG", pkemp},
                          {"DATAE", QDate(2026, 2, 2)},
                          {"TPEM", "OR"}},
               {}, {{"VADEM", "9"}});
    // commitment 611: parcel 2 annuls parcel 1 and is in order 990 (sequence 77)
    Insere("DESSUB", {{"DB", 1}, {"PK_DESSUB", 1}, {"PKEMP", 611}, {"NUMSUB", 1}});
    Insere("DESSUB", {{"DB", 1}, {"PK_DESSUB", 2}, {"PKEMP", 611}, {"NUMSUB", 2}, {"NUMSUBA", 1}});
    Exec("INSERT INTO SUBORD (DB, ORDPG, PKEMP, NUMSUB) VALUES (1, 990, 611, 2)");
    Insere("ORDPAG", {{"DB", 1}, {"PK_ORDPAG", 990}, {"ORDPG", 990}, {"ORDPGSEQ", 77}, {"EMPRESA", 1}});
    // commitment 612: no parcel annuls its parcel
    Insere("DESSUB", {{"DB", 1}, {"PK_DESSUB", 3}, {"PKEMP", 612}, {"NUMSUB", 1}});
    for (const auto &[pk, pkemp, seq, valor] : {std::tuple{81, 611, 82, "-4"}, std::tuple{82, 612, 83, "-3"}})
        Insere("RATEIO_PAGAMENTO",
               {{"DB", 1},
                {"PK_RATEIO_PAGAMENTO", pk},
                {"ORDPG", 900 + pk},
                {"ORDPGSEQ", seq},
                {"EMPRESA", 1},
                {"PKEMP", pkemp},
                {"NUMSUB", 1},
                {"DTLAN", QDate(2026, 3, 12)},
                {"CONTA", "10"},
                {"CONTAD", 1}},
               {}, {{"VALOR", QLatin1String(valor)}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AEX"}));
    QStringList l;
    for (const QString &r : Linhas("AEX0326.txt"))
        if (r.startsWith(u"10"))
            l << r.mid(6, 1) + u'|' + r.mid(15, 6) + u'|' + r.mid(29, 13);
    l.sort();
    EXPECT_EQ(l, QStringList({"1|000077|0000000004,00", "1|000083|0000000003,00"}));
}

// A revenue line is extra-budgetary by its flag in any letter case, an expense line by 'S' as stored
// (the older years read both in any letter case).
TEST_F(ExtraTest, AnExpenseLineFlaggedInSmallLettersIsNoExtraBudgetLineButARevenueLineIs) {
    Exec("UPDATE RECDIS SET EXTRA = 's' WHERE FICHA = 6");
    Receita(8, 6, QDate(2026, 3, 10), "7");
    Insere("DESDIS", {{"DB", 1},
                      {"PK_DESDIS", 66},
                      {"FICHA", 66},
                      {"EMPRESA", 1},
                      {"EXTRA", "s"},
                      {"FICHA_EXTRA", 6},
                      {"BALCO", "218810000"}});
    Insere("DESPES", {{"DB", 1},
                      {"PK_DESPES", 601},
                      {"PKEMP", 601},
                      {"FICHA", 66},
                      {"NEMPG", 601},
                      {"DATAE", QDate(2026, 3, 2)},
                      {"TPEM", "OR"}},
           {}, {{"VADEM", "9"}});
    for (const auto &[pk, seq, valor] : {std::tuple{71, 81, "9"}, std::tuple{72, 82, "-4"}})
        Insere("RATEIO_PAGAMENTO",
               {{"DB", 1},
                {"PK_RATEIO_PAGAMENTO", pk},
                {"ORDPG", 970 + pk},
                {"ORDPGSEQ", seq},
                {"EMPRESA", 1},
                {"PKEMP", 601},
                {"NUMSUB", 1},
                {"DTLAN", QDate(2026, 3, 12)},
                {"CONTA", "10"},
                {"CONTAD", 1}},
               {}, {{"VALOR", QLatin1String(valor)}});
    // the category and number of each record "10"
    auto movimentos = [&](const TOpcoesEXT &o, const char *arquivo) {
        auto g = NovoMensal();
        g->RegistraEscritor(TiposGeracao::Mensal, QStringLiteral("EXT"),
                            [p = g.get(), o](const QString &mes) { GeraMensalEXT(*p, mes, o); });
        g->RegistraEscritor(TiposGeracao::Mensal, QStringLiteral("AEX"),
                            [p = g.get(), o](const QString &mes) { GeraMensalAEX(*p, mes, o); });
        EXPECT_TRUE(GeraMensal(*g, {"EXT", "AEX"}));
        QStringList l;
        for (const QString &r : Linhas(QLatin1String(arquivo)))
            if (r.startsWith(u"10"))
                l << r.mid(6, 1) + u'/' + r.mid(15, 6);
        l.sort();
        return l;
    };
    TOpcoesEXT antigas;
    antigas.ExtraDaDespesaEmQualquerCaixa = true;
    const struct {
        const char *arquivo;
        TOpcoesEXT opcoes;
        QStringList esperado;
    } casos[] = {
        {"EXT0326.txt", TOpcoesEXT(), {"0/000008"}},
        {"EXT0326.txt", antigas, {"0/000008", "1/000081"}},
        {"AEX0326.txt", TOpcoesEXT(), {}},
        {"AEX0326.txt", antigas, {"1/000082"}},
    };
    for (const auto &c : casos)
        EXPECT_EQ(movimentos(c.opcoes, c.arquivo), c.esperado)
            << c.arquivo << (c.opcoes.ExtraDaDespesaEmQualquerCaixa ? " any case" : "");
}

// ---------------------------------------------------------------- older rules of CTB, TRB and TFR

// January's opening from the details with movement only, sources as stored, an account without
// sources told as "erro no ctb - reg 11".
TOpcoesCTB OpcoesCTBAntigas() {
    TOpcoesCTB o;
    o.SoContasAbertasAteOMes = false;
    o.IgnoraMovimentoVazioDoSaldo = false;
    o.InconsistenciaSoComValores = false;
    o.ContasAparadas = false;
    o.InternaSoEntreAbertos = false;
    o.InicialDoCadastroPorConta = false;
    o.FonteComoGravada = true;
    o.SemFontesComoReg11 = true;
    o.SaldosDeQualquerEntidade = false;
    return o;
}

TEST_F(SaldosTest, UnderTheOlderRulesJanuaryOpensWithTheDetailsThatMovedAndSourcesAreAsStored) {
    Conta(10, "10");
    const QVariantMap fonte{{"FONGRUPO", "01"}, {"FONCODIGO", "05"}, {"VINGRUPO", "10"}};
    Detalhe(101, 10, "10", 1, "12345", fonte);
    Exec("UPDATE DESCON_DETALHE SET SALDOINICIAL = 700 WHERE PK_DESCON_DETALHE = 101");
    // a detail of the same court account and source that did not move: its opening balance stays out
    Detalhe(102, 10, "10", 2, "12345", fonte);
    Exec("UPDATE DESCON_DETALHE SET SALDOINICIAL = 300 WHERE PK_DESCON_DETALHE = 102");
    Movimento(1, 101, QDate(2026, 1, 20), "10", "0");
    auto g = NovoMensal();
    g->RegistraEscritor(TiposGeracao::Mensal, "CTB",
                        [&](const QString &mes) { GeraMensalCTB(*g, mes, OpcoesCTBAntigas()); });
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}, QStringLiteral("01 - JANEIRO")));
    const QString conta = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01";
    const QString zero = QStringLiteral("0000000000,00");
    EXPECT_EQ(Linhas("CTB0126.txt"),
              QStringList({Reg({"10", conta, "0000000700,00", "0000000010,00", zero, "0000000010,00",
                                Brancos(10), "000001"}),
                           Reg({"11", conta, "010510", "0000000700,00", "0000000010,00", zero,
                                "00000000000010,00", "000002"}),
                           Reg({"90", "01", "02", zero, zero, zero, zero, "0000000010,00", zero, Brancos(6),
                                "000003"}),
                           Reg({"91", "01", "02", "010510", zero, zero, zero, zero, "0000000010,00", zero,
                                "000004"}),
                           Trailer(88, 5)}));
}

TEST_F(SaldosTest, UnderTheOlderRulesTheCode869IsWrittenAsStored) {
    Conta(10, "10");
    Detalhe(101, 10, "10", 1, "12345");
    Movimento(1, 101, QDate(2026, 3, 10), "10", "0");
    auto g = NovoMensal();
    g->RegistraEscritor(TiposGeracao::Mensal, "CTB",
                        [&](const QString &mes) { GeraMensalCTB(*g, mes, OpcoesCTBAntigas()); });
    ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
    const QStringList l = Linhas("CTB0326.txt");
    ASSERT_EQ(l.size(), 5);
    // "1869000" does not fit the six digits: its first six, and the core's row
    EXPECT_EQ(l[1].mid(28, 6), "186900");
    EXPECT_EQ(l[3].mid(6, 6), "186900");
    EXPECT_EQ(Log(*g).filter(QStringLiteral("TAM.CTB")).size(), 2) << Log(*g).join("\n").toStdString();
}

TEST_F(SaldosTest, UnderTheOlderRulesAnAccountWithoutSourcesIsAnErrorRowAndTheRunGoesOn) {
    Conta(10, "10");
    Detalhe(101, 10, "10", 1, "12345 ", {{"FONCODIGO", "00"}});
    Movimento(1, 101, QDate(2026, 3, 10), "10", "0");
    auto opcoes = OpcoesCTBAntigas();
    opcoes.ContasAparadas = true; // the account's columns trimmed, its sources' not: no match
    auto g = NovoMensal();
    g->RegistraEscritor(TiposGeracao::Mensal, "CTB",
                        [&](const QString &mes) { GeraMensalCTB(*g, mes, opcoes); });
    ASSERT_TRUE(GeraMensal(*g, {"CTB", "TRB"}));
    const QStringList l = Linhas("CTB0326.txt");
    EXPECT_TRUE(l.value(0).startsWith(QStringLiteral("10")));
    EXPECT_TRUE(l.value(1).startsWith(QStringLiteral("90")));
    EXPECT_EQ(Log(*g),
              QStringList{"M.CTB.REG11|E|CTB0326.txt|2|erro no ctb - reg 11: a Conta Bancária 12345-1 "
                          "(ORGAO: 1, UNIDADE: 2, BANCO: 1, AGENCIA: 0012, TIPOCONTA: 01) não tem registro 11 "
                          "das fontes de recurso"});
    EXPECT_TRUE(Textos().filter(QStringLiteral("erro no ctb")).isEmpty()) << "no dialog";
    EXPECT_EQ(Linhas("TRB0326.txt"), QStringList{Trailer(69, 1)});
}

TEST_F(TransferenciasTest, UnderTheOlderRulesTheSourcesAreWrittenAsStored) {
    Exec("UPDATE DESCON_DETALHE SET FONGRUPO = '01', FONCODIGO = '05', VINGRUPO = '10' WHERE "
         "PK_DESCON_DETALHE = 101");
    Exec("UPDATE DESCON_DETALHE SET FONCODIGO = '869' WHERE PK_DESCON_DETALHE = 102");
    Transf(1, 101, 201, QDate(2026, 3, 2), "100");
    Transf(2, 101, 102, QDate(2026, 3, 5), "70");
    TOpcoesTransferencias o;
    o.FonteComoGravada = true;
    auto g = NovoMensal();
    g->RegistraEscritor(TiposGeracao::Mensal, "TRB", [&](const QString &mes) { GeraMensalTRB(*g, mes, o); });
    g->RegistraEscritor(TiposGeracao::Mensal, "TFR", [&](const QString &mes) { GeraMensalTFR(*g, mes, o); });
    ASSERT_TRUE(GeraMensal(*g, {"TRB", "TFR"}));
    EXPECT_EQ(Linhas("TRB0326.txt").value(0),
              Reg({"10", kOrigem, "010510", "0000000100,00", Brancos(24), "000001"}));
    // the destination's 1 / 869 / 00 as stored (the newer rule writes "010000")
    EXPECT_EQ(Linhas("TFR0326.txt"),
              QStringList({Reg({"10", kOrigem, "010510", "0000000070,00", Brancos(6), "000001"}),
                           Reg({"11", kOrigem, "010510", "186900", "0000000070,00", "000002"}),
                           Trailer(51, 3)}));
}

} // namespace
