/*
 * Gives a test its database files, seeds them through an administrator connection and builds the
 * validator on the same files. SetUp empties the client register, so a test calls Cliente first
 * and then Novo, whose entity number must fit the row seeded. Both sides use the back end of the
 * test parameter, and results are read back through the administrator.
 */
#pragma once
// The validator on fresh copies of the accounting and chart-of-accounts databases, on one back end:
// an administrator connection to each for seeding and reading back, one client row per test.
#include "foundation/core/CoreFixtures.h"
#include "platform/ValueText.h"
#include "support/TestDatabases.h"
#include "validation/VerificacoesCadastro.h"

#include <gtest/gtest.h>

class TValidadorFixture : public ::testing::TestWithParam<TDbBackend> {
protected:
    void SetUp() override {
        m_arquivo = m_dbs.Path(TSuiteDatabase::Contabil, 2026);
        m_arquivoPCASP = m_dbs.Path(TSuiteDatabase::PCASP);
        m_admin = Administrar(m_arquivo);
        m_admin->ExecSQL("DELETE FROM CADCLI");
        m_pcasp = m_dbs.Connect(TSuiteDatabase::PCASP, GetParam());
        m_pcasp->Open();
    }
    // The session log is switched off for this connection after it opens, as the setting belongs
    // to the session.
    std::unique_ptr<TFDConnection> Administrar(const QString &arquivo) {
        auto c = std::make_unique<TFDConnection>();
        c->Params().Database = arquivo;
        c->Params().Backend = GetParam();
        c->Open();
        c->ExecDirect("EXECUTE PROCEDURE SET_CONTEXTO('SESSION_LOG', 'N')");
        return c;
    }
    // Without corrExtra the column is stored as NULL, not as 'N'.
    void Cliente(int db, const QString &mexer, const QString &est, const QString &pcasp = "S",
                 const QVariant &corrExtra = QVariant()) {
        m_admin->ExecSQL(
            "INSERT INTO CADCLI (DB, MEXER, EST, PCASP, CORR_EXTRA) VALUES (:DB, :M, :E, :P, :C)",
            {{"DB", db}, {"M", mexer}, {"E", est}, {"P", pcasp}, {"C", corrExtra}});
    }
    TConfigVerificacoesCadastro Config() const {
        TConfigVerificacoesCadastro c;
        c.Backend = GetParam();
        return c;
    }
    std::unique_ptr<TVerificacoesCadastro> Novo(int db, bool planoPadrao = false,
                                                const QString &empresa = "1") {
        return std::make_unique<TVerificacoesCadastro>(empresa, m_arquivo, m_arquivoPCASP, planoPadrao, db,
                                                       Config());
    }
    QString Texto(const QString &sql, const QVariantMap &params = {}) {
        return m_admin->ExecSQLScalar(sql, params).toString();
    }

    // Declared before the connections and so destroyed after them: they close while the databases
    // still exist.
    TTestDatabases m_dbs;
    QString m_arquivo, m_arquivoPCASP;
    std::unique_ptr<TFDConnection> m_admin, m_pcasp;
};
