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

INSTANTIATE_TEST_SUITE_P(Backends, DMConfigConflitosTest, ::testing::ValuesIn(kBackends),
                         [](const auto &info) { return BackendName(info.param).toStdString(); });

} // namespace
