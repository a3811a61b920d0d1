// The settlement carry-over of the configuration data module and the audit rows of its payroll sets,
// on fixture copies of the exercise's accounting database and the previous exercise's.
#include "foundation/core/RecordingDialogService.h"
#include "shell/config/DMConfig.h"
#include "support/TestDatabases.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

class DMConfigRotinasTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_atual = m_dbs.Connect(TSuiteDatabase::Contabil, TDbBackend::Soci, 2026);
        m_ant = m_dbs.Connect(TSuiteDatabase::Contabil, TDbBackend::Soci, 2025);
        m_atual->Open();
        m_ant->Open();
        Exec(*m_atual, "INSERT INTO CADCLI (DB, MEXER, EST, EMPRESA) VALUES (1, '2026', 'GO', 1)");
        Exec(*m_ant, "INSERT INTO CADCLI (DB, MEXER, EST, EMPRESA) VALUES (1, '2025', 'GO', 1)");
        m_cfg = std::make_unique<TDMConfig>(TDMConfigConexoes{m_atual.get(), m_ant.get(), nullptr, nullptr});
        m_cfg->SetLoginUsuario([] { return QStringLiteral("teste"); });
    }

    static void Exec(TFDConnection &c, const char *sql) { c.ExecDirect(QString::fromUtf8(sql)); }
    QVariant Scalar(const QString &sql) { return m_atual->ExecSQLScalar(sql); }
    int Count(const QString &sql) { return Scalar(sql).toInt(); }

    TRecordingDialogService::TScope m_dialogos;
    TTestDatabases m_dbs;
    std::unique_ptr<TFDConnection> m_atual, m_ant;
    std::unique_ptr<TDMConfig> m_cfg;
};

// ---- settlements of carried commitments

class DMConfigLiquidacoesTest : public DMConfigRotinasTest {
protected:
    void SetUp() override {
        DMConfigRotinasTest::SetUp();
        // A sheet of unpaid commitments; 100 carries commitment 50 of the previous exercise, 101 has
        // no previous key.
        Exec(*m_atual, "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, BALCO) VALUES (1, 1, 10, "
                       "1, 'S', '321100')");
        Exec(*m_atual, "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, PKEMPR, FICHA, NEMPG, ANO_RESTO, VADEM) "
                       "VALUES (1, 1, 100, 50, 10, 1, '2025', 100)");
        Exec(*m_atual, "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, PKEMPR, FICHA, NEMPG, ANO_RESTO, VADEM) "
                       "VALUES (1, 2, 101, 0, 10, 2, '2025', 40)");
        struct Liq {
            int pk, pkemp, numsub;
            const char *datae, *vadem, *vaoriginal;
        } atuais[] = {
            {1, 100, 1, "2025-03-10", "30", "NULL"}, // previous: 45 -> 45
            {2, 100, 2, "2025-06-01", "20", "NULL"}, // previous: no original, issued 25 -> 25
            {3, 100, 3, "2025-07-01", "12", "12"},   // no previous settlement -> kept
            {4, 100, 4, "2026-01-15", "60", "NULL"}, // settled in the exercise -> not a carried one
            {5, 101, 1, "2025-02-01", "77", "NULL"}, // commitment without previous key -> kept
            {6, 100, 5, "2025-08-01", "9", "9"},     // same value as before -> kept
        };
        for (const Liq &l : atuais)
            m_atual->ExecDirect(
                QStringLiteral(
                    "INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM, VAORIGINAL) "
                    "VALUES (1, %1, %2, %3, '%4', %5, %6)")
                    .arg(l.pk)
                    .arg(l.pkemp)
                    .arg(l.numsub)
                    .arg(QString::fromLatin1(l.datae), QString::fromLatin1(l.vadem),
                         QString::fromLatin1(l.vaoriginal)));
        struct LiqAnt {
            int pk, pkemp, numsub;
            const char *vadem, *vaoriginal;
        } anteriores[] = {
            {1, 50, 1, "30", "45"},     {2, 50, 2, "25", "NULL"}, {3, 50, 4, "60", "61"},
            {4, 50, 5, "9", "9"},       {5, 101, 1, "88", "88"}, // same key as the current commitment 101:
                                                                 // must not be taken
            {6, 50, 3, "NULL", "NULL"},
        };
        for (const LiqAnt &l : anteriores)
            m_ant->ExecDirect(
                QStringLiteral(
                    "INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM, VAORIGINAL) "
                    "VALUES (1, %1, %2, %3, '2025-01-01', %4, %5)")
                    .arg(l.pk)
                    .arg(l.pkemp)
                    .arg(l.numsub)
                    .arg(QString::fromLatin1(l.vadem), QString::fromLatin1(l.vaoriginal)));
    }

    // VAORIGINAL of the current settlement as text ("" when null).
    QString Original(int pkViewliq) {
        const QVariant v =
            Scalar(QStringLiteral("SELECT CAST(VAORIGINAL AS VARCHAR(20)) FROM VIEWLIQ WHERE PK_VIEWLIQ = %1")
                       .arg(pkViewliq));
        return v.isNull() ? QString() : v.toString();
    }

    struct Esperado {
        int pk;
        const char *vaoriginal;
    };
    void Confere(const std::vector<Esperado> &esperados) {
        for (const Esperado &e : esperados)
            EXPECT_EQ(Original(e.pk), QString::fromLatin1(e.vaoriginal)) << "PK_VIEWLIQ " << e.pk;
    }
    const std::vector<Esperado> m_aposCopia = {{1, "45.00"}, {2, "25.00"}, {3, "12.00"},
                                               {4, ""},      {5, ""},      {6, "9.00"}};
};

TEST_F(DMConfigLiquidacoesTest, SettlementsTakeThePreviousIssuedValueAndASecondRunWritesNothing) {
    m_cfg->Atualiza_VIEWLIQ_RP();
    Confere(m_aposCopia);
    // Only the original value is carried: the issued value stays.
    EXPECT_EQ(Scalar("SELECT CAST(VADEM AS VARCHAR(20)) FROM VIEWLIQ WHERE PK_VIEWLIQ = 1").toString(),
              "30.00");
    EXPECT_EQ(m_dialogos->Count(), 0);

    // The reopened set shows the written values.
    TFDQuery &liq = m_cfg->CdsLiq;
    ASSERT_TRUE(liq.Active());
    EXPECT_EQ(liq.RecordCount(), 5); // the settlement of the exercise is not a carried one
    ASSERT_TRUE(liq.Locate("PKEMP;NUMSUB", QVariantList{100, 1}));
    EXPECT_DOUBLE_EQ(liq.FieldByName("VAORIGINAL").AsFloat(), 45.0);

    // Nothing differs now: any write would be refused by this trigger and raise.
    Exec(*m_atual, "CREATE EXCEPTION E_TESTE_SEM_ESCRITA 'escrita inesperada'");
    Exec(*m_atual, "CREATE TRIGGER TESTE_SEM_ESCRITA FOR VIEWLIQ ACTIVE BEFORE UPDATE POSITION 5 AS "
                   "BEGIN EXCEPTION E_TESTE_SEM_ESCRITA; END");
    EXPECT_NO_THROW(m_cfg->Atualiza_VIEWLIQ_RP());
    Confere(m_aposCopia);
    EXPECT_EQ(m_dialogos->Count(), 0);
}

TEST_F(DMConfigLiquidacoesTest, UnreachablePreviousDatabaseFailsBeforeWritingAnything) {
    TFDConnection semBase;
    semBase.Params().Database = QDir(m_dbs.Folder()).filePath(QStringLiteral("nao_existe/QUVA2025.FDB"));
    TDMConfig cfg(TDMConfigConexoes{m_atual.get(), &semBase, nullptr, nullptr});
    EXPECT_THROW(cfg.Atualiza_VIEWLIQ_RP(), std::exception);
    Confere({{1, ""}, {2, ""}, {3, "12.00"}, {4, ""}, {5, ""}, {6, "9.00"}});
}

TEST_F(DMConfigLiquidacoesTest, ARefusedSettlementIsReportedAndNoneIsWritten) {
    // Original values must be unique here, and 25 is taken by a settlement outside the set: the
    // copy into settlement 2 is refused by the database.
    Exec(*m_atual, "INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM, VAORIGINAL) "
                   "VALUES (1, 7, 999, 1, '2025-01-01', 25, 25)");
    Exec(*m_atual, "CREATE UNIQUE INDEX TESTE_VIEWLIQ_ORIGINAL ON VIEWLIQ (VAORIGINAL)");
    // Whether the routine raises afterwards is the caller's concern; the rows are what matters.
    try {
        m_cfg->Atualiza_VIEWLIQ_RP();
    } catch (const std::exception &) {
    }
    // the carry-over is whole or not at all: settlement 1 is not taken without settlement 2
    EXPECT_EQ(Original(1), "");
    EXPECT_EQ(Original(2), "");
    EXPECT_EQ(Original(3), "12.00");
    bool informado = false;
    for (const auto &r : m_dialogos->Registros())
        informado = informado ||
                    r.Text == QStringLiteral("Registro duplicado. Já existe um registro com os mesmos dados de "
                                             "chave (VAORIGINAL = 25.00).");
    QStringList vistos;
    for (const auto &r : m_dialogos->Registros())
        vistos << r.Text;
    EXPECT_TRUE(informado) << "the refused row is reported with the translated database message, and the value "
                              "already taken\n"
                           << vistos.join(u'\n').toStdString();
}

// ---- audit rows of the payroll sets

class DMConfigFolhaTest : public DMConfigRotinasTest {
protected:
    void SetUp() override {
        DMConfigRotinasTest::SetUp();
        // A budget sheet and a payroll commitment (element 11) with one payment order.
        Exec(*m_atual, "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, BALCO) VALUES (1, 1, 20, "
                       "1, 'N', '331900')");
        Exec(*m_atual, "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, TPEM, DATAE, CATEC, VADEM) "
                       "VALUES (1, 1, 200, 20, 7, 'OR', '2026-01-10', '3.1.90.11.00', 1500)");
        Exec(*m_atual, "INSERT INTO ORDPAG (DB, PK_ORDPAG, ORDPG, ORDPGSEQ, EMPRESA, DATAE, DTPAG, VALOR) "
                       "VALUES (1, 1, 300, 1, 1, '2026-01-20', '2026-01-21', 1500)");
        Exec(*m_atual,
             "INSERT INTO RATEIO_PAGAMENTO (DB, PK_RATEIO_PAGAMENTO, ORDPG, ORDPGSEQ, EMPRESA, PKEMP, VALOR) "
             "VALUES (1, 1, 300, 1, 1, 200, 1500)");
    }

    int Logs() { return Count("SELECT COUNT(*) FROM LOG_DB"); }
};

struct CasoFolha {
    const char *conjunto;
    const char *tabela;
    const char *campo;
    QVariant valor;
    const char *leitura; // the stored value after the write
    const char *chave;   // part of the key text of the audit row
};

TEST_F(DMConfigFolhaTest, EachPayrollEditWritesOneAuditRowWithTheUserAndTheChange) {
    const CasoFolha casos[] = {
        {"cdsColareFolhaEmp", "DESPES", "FOLHA_CTRL_ID", 4321,
         "SELECT CAST(FOLHA_CTRL_ID AS VARCHAR(20)) FROM DESPES WHERE PKEMP = 200", "PKEMP=200"},
        {"cdsColareFolhaOrdpag", "ORDPAG", "FOLHA_ID_COLARE", QStringLiteral("COLARE-77"),
         "SELECT FOLHA_ID_COLARE FROM ORDPAG WHERE ORDPG = 300", "ORDPG=300"},
    };
    for (const CasoFolha &c : casos) {
        SCOPED_TRACE(c.conjunto);
        TFDQuery &q = QString::fromLatin1(c.conjunto) == QLatin1String("cdsColareFolhaEmp")
                          ? m_cfg->cdsColareFolhaEmp
                          : m_cfg->cdsColareFolhaOrdpag;
        const int antes = Logs();
        q.Open();
        ASSERT_EQ(q.RecordCount(), 1);
        q.Edit();
        q.FieldByName(QString::fromLatin1(c.campo)).SetValue(c.valor);
        q.Post();
        EXPECT_EQ(m_dialogos->Count(), 0);
        EXPECT_EQ(Scalar(QString::fromLatin1(c.leitura)).toString(), c.valor.toString());
        ASSERT_EQ(Logs(), antes + 1);
        const QString onde =
            QStringLiteral(" FROM LOG_DB WHERE TABELA = '%1'").arg(QString::fromLatin1(c.tabela));
        EXPECT_EQ(Scalar("SELECT USUARIO" + onde).toString(), "teste");
        EXPECT_EQ(Scalar("SELECT ACAO" + onde).toString(), "ALTEROU");
        const QString log = Scalar("SELECT LOG" + onde).toString();
        EXPECT_TRUE(log.contains(QString::fromLatin1(c.campo)) && log.contains(c.valor.toString()))
            << log.toStdString();
        EXPECT_TRUE(Scalar("SELECT CHAVE" + onde).toString().contains(QString::fromLatin1(c.chave)));

        // Posting the row again without a change writes no further audit row.
        q.Edit();
        q.Post();
        EXPECT_EQ(Logs(), antes + 1);
        q.Close();
    }
}

TEST_F(DMConfigFolhaTest, OtherSetsWriteNoAuditRows) {
    Exec(*m_atual, "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, BALCO) VALUES (1, 2, 10, 1, "
                   "'S', '321100')");
    Exec(*m_atual, "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, PKEMPR, FICHA, NEMPG, ANO_RESTO, VADEM) "
                   "VALUES (1, 2, 100, 50, 10, 1, '2025', 100)");
    const int antes = Logs();
    TFDQuery &resto = m_cfg->CdsResto;
    resto.Open();
    ASSERT_EQ(resto.RecordCount(), 1);
    resto.Edit();
    resto.FieldByName("CATEC_ANT2").SetAsString("3.3.90.39.00");
    resto.Post();
    EXPECT_EQ(Scalar("SELECT CATEC_ANT2 FROM DESPES WHERE PKEMP = 100").toString(), "3.3.90.39.00");
    EXPECT_EQ(Logs(), antes);
}

TEST_F(DMConfigFolhaTest, ARefusedPayrollEditIsShownAndLeavesNoAuditRow) {
    // Payroll links must be unique here, and 4321 is taken by a commitment outside the set.
    Exec(*m_atual, "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, VADEM, FOLHA_CTRL_ID) "
                   "VALUES (1, 9, 900, 99, 9, 10, 4321)");
    Exec(*m_atual, "CREATE UNIQUE INDEX TESTE_DESPES_FOLHA ON DESPES (FOLHA_CTRL_ID)");
    const int antes = Logs();
    TFDQuery &q = m_cfg->cdsColareFolhaEmp;
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    q.Edit();
    q.FieldByName("FOLHA_CTRL_ID").SetAsInteger(4321);
    EXPECT_NO_THROW(q.Post()) << "the write error is shown, not raised";
    EXPECT_TRUE(Scalar("SELECT FOLHA_CTRL_ID FROM DESPES WHERE PKEMP = 200").isNull());
    ASSERT_GE(m_dialogos->Count(), 1);
    EXPECT_EQ(m_dialogos->Last().Kind, TMsgDlgType::mtError);
    EXPECT_TRUE(m_dialogos->Last().Text.contains(QStringLiteral("Registro duplicado")))
        << m_dialogos->Last().Text.toStdString();
    EXPECT_EQ(Logs(), antes) << "no audit row for a row that was not written";
}

// The audit log refusing its row is an error of the whole write: it is told as "Erro ao Gravar: " and the
// database's reason in an error box, not raised, and neither the edit nor an audit row is written.
TEST_F(DMConfigFolhaTest, AnAuditLogThatFailsIsToldAndLeavesThePayrollEditUnwritten) {
    Exec(*m_atual, "CREATE EXCEPTION TESTE_LOG_FORA 'auditoria fora do ar'");
    Exec(*m_atual, "CREATE TRIGGER TESTE_LOG_DB FOR LOG_DB BEFORE INSERT AS BEGIN EXCEPTION TESTE_LOG_FORA; END");
    const int antes = Logs();
    TFDQuery &q = m_cfg->cdsColareFolhaEmp;
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    q.Edit();
    q.FieldByName("FOLHA_CTRL_ID").SetAsInteger(4321);
    EXPECT_NO_THROW(q.Post()) << "the write error is shown, not raised";
    ASSERT_EQ(m_dialogos->Count(), 1);
    EXPECT_EQ(m_dialogos->Last().Kind, TMsgDlgType::mtError);
    EXPECT_TRUE(m_dialogos->Last().Text.startsWith(QStringLiteral("Erro ao Gravar: ")))
        << m_dialogos->Last().Text.toStdString();
    EXPECT_TRUE(m_dialogos->Last().Text.contains(QStringLiteral("auditoria fora do ar")))
        << m_dialogos->Last().Text.toStdString();
    EXPECT_TRUE(Scalar("SELECT FOLHA_CTRL_ID FROM DESPES WHERE PKEMP = 200").isNull());
    EXPECT_EQ(Logs(), antes);
}

} // namespace
