// Two desks on the configuration screen's own datasets: the second write of a row the first desk
// changed since it was read is refused as a conflict, the first value stays and the second desk keeps
// its change to try again; on both back ends.
#include "foundation/core/RecordingDialogService.h"
#include "shell/config/DMConfig.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

namespace {

class DMConfigConflitosTest : public ::testing::TestWithParam<TDbBackend> {
protected:
    void SetUp() override {
        for (auto *c : {&m_a, &m_b}) {
            *c = m_dbs.Connect(TSuiteDatabase::Contabil, GetParam(), 2026);
            (*c)->Open();
        }
        m_a->ExecDirect("INSERT INTO CADCLI (DB, MEXER, EST, EMPRESA) VALUES (1, '2026', 'GO', 1)");
        m_a->ExecDirect("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 1, 'PREFEITURA', 10, 1)");
        m_a->ExecDirect("INSERT INTO RESPONSAVEIS (DB, EMPRESA, CODIGO, NOME, CPF, CARGO, TIPO_RESP) "
                        "VALUES (1, 1, 1, 'Ana', '111.111.111-11', 'PREFEITO', '1')");
        // a moment to the ten-thousandth of a second, as the engine keeps it
        m_a->ExecDirect("ALTER TABLE CADCLI ADD CONFERIDO_EM TIMESTAMP");
        m_a->ExecDirect("UPDATE CADCLI SET CONFERIDO_EM = '2026-03-15 10:20:30.4567'");
        for (auto *cfg : {&m_cfgA, &m_cfgB}) {
            *cfg = std::make_unique<TDMConfig>(
                TDMConfigConexoes{cfg == &m_cfgA ? m_a.get() : m_b.get(), nullptr, nullptr, nullptr});
            (*cfg)->SetLoginUsuario([] { return QStringLiteral("teste"); });
        }
    }
    QString Lido(const char *sql) { return m_a->ExecSQLScalar(QString::fromUtf8(sql)).toString(); }
    bool Conflito() const {
        for (const auto &r : m_dialogos->Registros())
            if (r.Text.contains(QStringLiteral("foi alterado ou excluído por outro usuário")))
                return true;
        return false;
    }

    TRecordingDialogService::TScope m_dialogos;
    TTestDatabases m_dbs;
    std::unique_ptr<TFDConnection> m_a, m_b;
    std::unique_ptr<TDMConfig> m_cfgA, m_cfgB;
};

TEST_P(DMConfigConflitosTest, TheSecondDeskEditingTheSameEntityFieldIsRefused) {
    TFDQuery &a = m_cfgA->CdsUg, &b = m_cfgB->CdsUg;
    a.Open();
    b.Open(); // both read 10
    a.Edit();
    a.FieldByName("CODAUDESP").SetAsInteger(50);
    a.Post(); // written at once
    ASSERT_EQ(Lido("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 1"), "50");
    b.Edit();
    b.FieldByName("CODAUDESP").SetAsInteger(60);
    b.Post();
    EXPECT_TRUE(Conflito()) << m_dialogos->Last().Text.toStdString();
    EXPECT_EQ(Lido("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 1"), "50");
    EXPECT_EQ(b.ChangeCount(), 1) << "the refused change stays to be tried again";
}

TEST_P(DMConfigConflitosTest, TheSecondDeskEditingTheSameMomentIsRefused) {
    TFDQuery &a = m_cfgA->CdsCliente, &b = m_cfgB->CdsCliente;
    a.Open();
    b.Open();
    const QDateTime lido = a.FieldByName("CONFERIDO_EM").AsDateTime();
    ASSERT_EQ(lido.toString("yyyy-MM-dd HH:mm:ss.zzz"), "2026-03-15 10:20:30.456");
    a.Edit();
    a.FieldByName("CONFERIDO_EM").SetValue(lido.addSecs(60));
    a.Post();
    ASSERT_FALSE(Conflito()) << "a moment read to the millisecond finds its row again";
    ASSERT_TRUE(Lido("SELECT CAST(CONFERIDO_EM AS VARCHAR(30)) FROM CADCLI").startsWith("2026-03-15 10:21:30"));
    b.Edit();
    b.FieldByName("CONFERIDO_EM").SetValue(lido.addSecs(120));
    b.Post();
    EXPECT_TRUE(Conflito());
    EXPECT_TRUE(Lido("SELECT CAST(CONFERIDO_EM AS VARCHAR(30)) FROM CADCLI").startsWith("2026-03-15 10:21:30"));
    EXPECT_EQ(b.ChangeCount(), 1);
}

TEST_P(DMConfigConflitosTest, DeletingARowAnotherDeskChangedIsRefused) {
    TFDQuery &a = m_cfgA->CdsResp, &b = m_cfgB->CdsResp;
    for (TFDQuery *q : {&a, &b}) {
        q->SetParam("EMPRESA", 1);
        q->Open();
    }
    a.Edit();
    a.FieldByName("NOME").SetAsString("Ana Maria");
    a.Post();
    ASSERT_EQ(a.ApplyUpdates(-1), 0);
    b.Delete();
    EXPECT_THROW(b.ApplyUpdates(-1), EChaveAtualizacao);
    EXPECT_EQ(Lido("SELECT NOME FROM RESPONSAVEIS WHERE EMPRESA = 1 AND CODIGO = 1"), "Ana Maria");
    EXPECT_EQ(b.ChangeCount(), 1);
    // once read again, the delete goes through
    b.Close();
    b.Open();
    b.Delete();
    EXPECT_EQ(b.ApplyUpdates(-1), 0);
    EXPECT_EQ(Lido("SELECT COUNT(*) FROM RESPONSAVEIS"), "0");
}

// The screen saves a row and then the same desk edits it again (and deletes a responsible person it
// just edited): no false conflict on any of the screen's tables, the database's own handling of the
// row included (the client record's audit trigger, the commitment trigger, amounts rounded to the
// column's two decimals). A desk that read the row before those saves is still refused.
TEST_P(DMConfigConflitosTest, ARowJustSavedByTheScreenIsEditedAgainWithoutAFalseConflict) {
    m_a->ExecDirect("UPDATE TABEMPRESA SET VALORRESULTADOPATRIMONIAL_TCE = 10 WHERE EMPRESA = 1");
    m_a->ExecDirect("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, BALCO, DESCRICAO, SALDO_INICIAL) "
                    "VALUES (1, 1, 1, 501, '211100', 'INSS RETIDO', 100)");
    m_a->ExecDirect("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR) "
                    "VALUES (1, 7, '9111', '1111', 100)");
    m_a->ExecDirect("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, BALCO) VALUES (1, 1, 1, 1, 'S', '321100')");
    m_a->ExecDirect("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, VAORIGINAL) "
                    "VALUES (1, 1, 1, 1, 1, '2025-06-01', 500, 500)");
    struct TCaso {
        const char *nome;
        TFDQuery &(*conjunto)(TDMConfig &);
        const char *campo, *primeiro, *segundo, *lido;
        const char *sqlLido;
    };
    const TCaso casos[] = {
        {"TABEMPRESA", [](TDMConfig &c) -> TFDQuery & { return c.CdsUg; }, "CODAUDESP", "20", "30", "30",
         "SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 1"},
        // three decimals typed: the column keeps two, and the next save still finds the row
        {"TABEMPRESA (balanço)", [](TDMConfig &c) -> TFDQuery & { return c.cdsBalanco; },
         "VALORRESULTADOPATRIMONIAL_TCE", "1234,565", "99,994", "99.99",
         "SELECT CAST(VALORRESULTADOPATRIMONIAL_TCE AS VARCHAR(20)) FROM TABEMPRESA WHERE EMPRESA = 1"},
        {"CADCLI", [](TDMConfig &c) -> TFDQuery & { return c.CdsCliente; }, "CLNT1", "MUNICIPIO A",
         "MUNICIPIO B", "MUNICIPIO B", "SELECT CLNT1 FROM CADCLI"},
        {"EXTRA", [](TDMConfig &c) -> TFDQuery & { return c.CdsExtra; }, "SALDO_INICIAL", "10,005", "20,5",
         "20.50", "SELECT CAST(SALDO_INICIAL AS VARCHAR(20)) FROM EXTRA WHERE PK_EXTRA = 1"},
        {"RECORC_DEDUCOES", [](TDMConfig &c) -> TFDQuery & { return c.CdsDed; }, "VALOR", "5,555", "6",
         "6.00", "SELECT CAST(VALOR AS VARCHAR(20)) FROM RECORC_DEDUCOES"},
        {"DESPES", [](TDMConfig &c) -> TFDQuery & { return c.CdsResto; }, "VAORIGINAL", "450,125", "400",
         "400.00", "SELECT CAST(VAORIGINAL AS VARCHAR(20)) FROM DESPES WHERE PKEMP = 1"},
    };
    const auto gravar = [](TFDQuery &q, const char *campo, const char *valor) {
        q.Edit();
        q.FieldByName(QString::fromLatin1(campo)).SetAsString(QString::fromLatin1(valor));
        q.Post();
        if (q.ChangeCount() > 0)
            q.ApplyUpdates(-1);
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.nome);
        TFDQuery &a = c.conjunto(*m_cfgA), &b = c.conjunto(*m_cfgB);
        a.Open();
        b.Open();
        ASSERT_FALSE(a.IsEmpty());
        m_dialogos->Clear();
        EXPECT_NO_THROW(gravar(a, c.campo, c.primeiro));
        EXPECT_NO_THROW(gravar(a, c.campo, c.segundo));
        EXPECT_FALSE(Conflito()) << m_dialogos->Last().Text.toStdString();
        EXPECT_EQ(a.ChangeCount(), 0);
        EXPECT_EQ(Lido(c.sqlLido), QString::fromLatin1(c.lido));
        // the other desk read the row before both saves
        bool recusado = false;
        try {
            gravar(b, c.campo, "7");
        } catch (const EChaveAtualizacao &) {
            recusado = true;
        }
        EXPECT_TRUE(recusado || Conflito());
        EXPECT_EQ(Lido(c.sqlLido), QString::fromLatin1(c.lido));
        b.CancelUpdates();
        a.Close();
        b.Close();
    }

    // A responsible person edited and then deleted by the same desk.
    TFDQuery &resp = m_cfgA->CdsResp;
    resp.SetParam("EMPRESA", 1);
    resp.Open();
    resp.Edit();
    resp.FieldByName("NOME").SetAsString("Ana Maria");
    resp.Post();
    ASSERT_EQ(resp.ApplyUpdates(-1), 0);
    resp.Delete();
    EXPECT_EQ(resp.ApplyUpdates(-1), 0);
    EXPECT_EQ(Lido("SELECT COUNT(*) FROM RESPONSAVEIS"), "0");
}

// The court's settlement number shows the settlement's own number until one is typed: the first
// number typed for it is saved (the stored column is still empty), and so is the next one; a field
// the grid reads as stored is still compared.
TEST_P(DMConfigConflitosTest, TheFirstSettlementNumberTypedIsSaved) {
    m_a->ExecDirect("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, BALCO) VALUES (1, 1, 1, 1, 's', '321100')");
    m_a->ExecDirect("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, ANO_RESTO, VADEM) "
                    "VALUES (1, 1, 1, 1, 1, '2025', 500)");
    m_a->ExecDirect("INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM) "
                    "VALUES (1, 1, 1, 3, '2025-06-01', 500)");
    TFDQuery &a = m_cfgA->CdsLiq, &b = m_cfgB->CdsLiq;
    a.Open();
    b.Open();
    ASSERT_EQ(a.RecordCount(), 1);
    EXPECT_EQ(a.FieldByName("NUMSUB_TCE").AsString(), "3") << "the settlement's own number until one is given";
    for (const char *numero : {"900146", "900147"}) {
        SCOPED_TRACE(numero);
        m_dialogos->Clear();
        a.Edit();
        a.FieldByName("NUMSUB_TCE").SetAsString(QString::fromLatin1(numero));
        a.Post();
        EXPECT_FALSE(Conflito()) << m_dialogos->Last().Text.toStdString();
        EXPECT_EQ(a.ChangeCount(), 0);
        EXPECT_EQ(Lido("SELECT NUMSUB_TCE FROM VIEWLIQ WHERE PK_VIEWLIQ = 1"), QString::fromLatin1(numero));
    }
    // an amount another desk changed since it was read is still a conflict
    m_a->ExecDirect("UPDATE VIEWLIQ SET VADEM = 400 WHERE PK_VIEWLIQ = 1");
    m_dialogos->Clear();
    b.Edit();
    b.FieldByName("VADEM").SetAsString("450");
    b.Post();
    EXPECT_TRUE(Conflito());
    EXPECT_EQ(Lido("SELECT CAST(VADEM AS VARCHAR(20)) FROM VIEWLIQ WHERE PK_VIEWLIQ = 1"), "400.00");
}

// A text longer than its column, on a grid written at once and on one written with its audit rows:
// refused with the field and the column's size named, the change kept for the user to mend, and the
// next edit of another row saved (the refused one does not hold it back).
TEST_P(DMConfigConflitosTest, ATooLongTextIsRefusedNamedAndKeptWhileOtherRowsSave) {
    for (int k : {1, 2}) {
        m_a->ExecDirect(QStringLiteral("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, BALCO, SALDO_INICIAL) "
                                       "VALUES (1, %1, 1, %2, '211100', 100)")
                            .arg(k)
                            .arg(500 + k));
        m_a->ExecDirect(QStringLiteral("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, BALCO) "
                                       "VALUES (1, %1, %1, 1, 'S', '321100')")
                            .arg(k));
        m_a->ExecDirect(QStringLiteral("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, VADEM) "
                                       "VALUES (1, %1, %1, %1, %1, 500)")
                            .arg(k));
    }
    struct TCaso {
        TFDQuery &(*conjunto)(TDMConfig &);
        const char *campo, *chave, *longo, *sql;
        int tamanho;
    };
    const TCaso casos[] = {
        {[](TDMConfig &c) -> TFDQuery & { return c.CdsExtra; }, "SEQ_TCE", "PK_EXTRA", "12345678901234",
         "SELECT SEQ_TCE FROM EXTRA WHERE PK_EXTRA = %1", 10},
        {[](TDMConfig &c) -> TFDQuery & { return c.CdsResto; }, "CATEC_ANT2", "PKEMP", "331900390000001",
         "SELECT CATEC_ANT2 FROM DESPES WHERE PKEMP = %1", 12},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.campo);
        TFDQuery &q = c.conjunto(*m_cfgA);
        q.Open();
        ASSERT_EQ(q.RecordCount(), 2);
        const auto lido = [&](int k) { return Lido(QString::fromLatin1(c.sql).arg(k).toUtf8().constData()); };
        const auto gravar = [&](int k, const QString &valor) {
            ASSERT_TRUE(q.Locate(QString::fromLatin1(c.chave), k));
            q.Edit();
            q.FieldByName(QString::fromLatin1(c.campo)).SetAsString(valor);
            q.Post();
        };
        m_dialogos->Clear();
        gravar(1, QString::fromLatin1(c.longo));
        ASSERT_EQ(m_dialogos->Count(), 1);
        EXPECT_EQ(m_dialogos->Last().Text,
                  QStringLiteral("Erro ao Gravar: o campo \"%1\" aceita no máximo %2 caracteres e o valor "
                                 "informado tem %3. Corrija o valor; a alteração continua pendente.")
                      .arg(QString::fromLatin1(c.campo))
                      .arg(c.tamanho)
                      .arg(qstrlen(c.longo)));
        EXPECT_EQ(lido(1), QString());
        EXPECT_EQ(q.ChangeCount(), 1);
        EXPECT_EQ(q.FieldByName(QString::fromLatin1(c.campo)).AsString(), QString::fromLatin1(c.longo));
        m_dialogos->Clear();
        gravar(2, QStringLiteral("002"));
        EXPECT_EQ(m_dialogos->Count(), 0) << m_dialogos->Last().Text.toStdString();
        EXPECT_EQ(lido(2), QStringLiteral("002"));
        EXPECT_EQ(q.ChangeCount(), 1) << "the refused change is still there to mend";
        gravar(1, QStringLiteral("001"));
        EXPECT_EQ(lido(1), QStringLiteral("001"));
        EXPECT_EQ(q.ChangeCount(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, DMConfigConflitosTest, ::testing::ValuesIn(kBackends),
                         [](const auto &info) { return BackendName(info.param).toStdString(); });

} // namespace
