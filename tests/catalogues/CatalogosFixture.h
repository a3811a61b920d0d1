#pragma once
// The validator on a fresh copy of the accounting database, with an administrator connection for
// the fixture rows and for reading back; dialogs recorded.
#include "foundation/core/RecordingDialogService.h"
#include "support/TestDatabases.h"
#include "validation/VerificacoesCadastro.h"

#include <gtest/gtest.h>
#include <ostream>

// Texts read back are shown as text when a comparison fails.
inline void PrintTo(const QString &s, std::ostream *os) {
    *os << '"' << s.toStdString() << '"';
}

class TCatalogosBase {
protected:
    void Preparar(TDbBackend backend) {
        m_backend = backend;
        m_arquivo = m_dbs.Path(TSuiteDatabase::Contabil, 2026);
        m_admin = std::make_unique<TFDConnection>();
        m_admin->Params().Database = m_arquivo;
        m_admin->Params().Backend = backend;
        m_admin->Open();
        m_admin->ExecDirect("EXECUTE PROCEDURE SET_CONTEXTO('SESSION_LOG', 'N')");
        m_admin->ExecSQL("DELETE FROM CADCLI");
    }
    void Cliente(int db, const QString &mexer, const QString &est) {
        m_admin->ExecSQL(
            "INSERT INTO CADCLI (DB, MEXER, EST, PCASP, CORR_EXTRA) VALUES (:DB, :M, :E, 'S', 'N')",
            {{"DB", db}, {"M", mexer}, {"E", est}});
    }
    std::unique_ptr<TVerificacoesCadastro> Novo(int db) {
        TConfigVerificacoesCadastro c;
        c.Backend = m_backend;
        return std::make_unique<TVerificacoesCadastro>("1", m_arquivo, QString(), false, db, c);
    }
    // One client of the state and exercise, entity 1, and its seeding run once.
    int Semear(const QString &uf, const QString &mexer, int db = 1) {
        if (m_admin->ExecSQLScalar("SELECT COUNT(*) FROM CADCLI WHERE DB = :DB", {{"DB", db}}).toInt() == 0)
            Cliente(db, mexer, uf);
        auto v = Novo(db);
        const int falhas = v->ATUALIZA_FONTES();
        m_ultimosErros = v->Erros();
        m_ultimasFalhas = v->FalhasCatalogos();
        return falhas;
    }
    long long Contar(const QString &tabela, int db = 1, const QString &condicao = {}) {
        return m_admin
            ->ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE DB = :DB %2").arg(tabela, condicao),
                            {{"DB", db}})
            .toLongLong();
    }
    QVariant Valor(const QString &sql, const QVariantMap &p = {}) { return m_admin->ExecSQLScalar(sql, p); }
    QString Texto(const QString &sql, const QVariantMap &p = {}) { return Valor(sql, p).toString(); }
    // A trigger of the fixture that refuses one code of a catalogue with a message of its own.
    void Recusar(const QString &tabela, const QString &condicao) {
        m_admin->ExecDirect("CREATE EXCEPTION E_RECUSA_TESTE 'Codigo recusado pelo teste'");
        m_admin->ExecDirect(
            QStringLiteral("CREATE TRIGGER T_RECUSA_TESTE FOR %1 ACTIVE BEFORE INSERT OR UPDATE "
                           "POSITION 10 AS BEGIN IF (%2) THEN EXCEPTION E_RECUSA_TESTE; END")
                .arg(tabela, condicao));
        m_admin->ExecDirect("GRANT USAGE ON EXCEPTION E_RECUSA_TESTE TO BHOWJXT7");
    }

    TRecordingDialogService::TScope m_dialogos;
    TTestDatabases m_dbs;
    TDbBackend m_backend = TDbBackend::Soci;
    QString m_arquivo;
    std::unique_ptr<TFDConnection> m_admin;
    QString m_ultimosErros;
    QList<TFalhaCatalogo> m_ultimasFalhas;
};

class TCatalogosFixture : public TCatalogosBase, public ::testing::Test {
protected:
    void SetUp() override { Preparar(TDbBackend::Soci); }
};

class TCatalogosBackendFixture : public TCatalogosBase, public ::testing::TestWithParam<TDbBackend> {
protected:
    void SetUp() override { Preparar(GetParam()); }
};
