#pragma once
// Fixtures of the main data module's tests: a suite INI file in a temporary folder pointing at
// fresh copies of the databases, and a small client record.
#include "foundation/core/DM.h"
#include "foundation/core/RecordingDialogService.h"
#include "foundation/db/SqlScript.h"
#include "platform/IniFile.h"
#include "support/TestDatabases.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Makes the tables this module writes when the schema script does not have them yet.
inline void GarantirEsquema(TFDConnection &c) {
    auto existe = [&](const QString &kind, const QString &name) {
        const QString sql = kind == "R" ? "SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :N"
                                        : "SELECT COUNT(*) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = :N";
        return c.ExecSQLScalar(sql, {{"N", name}}).toInt() > 0;
    };
    if (!existe("R", "LOG_DB"))
        TSqlScript::Run(c, R"(
CREATE SEQUENCE GEN_LOG_DB_TESTE;
CREATE TABLE LOG_DB (DB INTEGER DEFAULT 0 NOT NULL, PK_LOG_DB BIGINT NOT NULL PRIMARY KEY, USUARIO VARCHAR(30),
  ACAO VARCHAR(20), TABELA VARCHAR(60), LOG BLOB SUB_TYPE TEXT, CHAVE VARCHAR(100),
  DATAHORA TIMESTAMP DEFAULT CURRENT_TIMESTAMP);
SET TERM ^ ;
CREATE TRIGGER LOG_DB_BI_TESTE FOR LOG_DB ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN IF (NEW.PK_LOG_DB IS NULL) THEN NEW.PK_LOG_DB = NEXT VALUE FOR GEN_LOG_DB_TESTE; END^
SET TERM ; ^
)");
}

// A suite INI file and copies of the four databases in one temporary folder.
class TAmbienteQUVA {
public:
    explicit TAmbienteQUVA(TDbBackend backend = TDbBackend::Soci) : m_backend(backend) {
        m_dbs.Path(TSuiteDatabase::Contabil, 2026);
        m_dbs.Path(TSuiteDatabase::Contabil, 2025);
        m_dbs.Path(TSuiteDatabase::PCASP);
        m_dbs.Path(TSuiteDatabase::Tasmor);
        EscreverIni({});
    }
    // [QUVA] of the folder; extra lines are appended to the file as they stand.
    void EscreverIni(const QStringList &extra) {
        QFile::remove(CaminhoIni());
        TIniFile ini(CaminhoIni());
        ini.WriteString("QUVA", "Ano", "2026");
        ini.WriteString("QUVA", "Dados", Pasta());
        ini.WriteString("QUVA", "TabDef", Pasta());
        ini.WriteString("QUVA", "Usuario", "SYSDBA");
        for (const QString &l : extra) {
            const QStringList p = l.split('|'); // section|key|value
            ini.WriteString(p.value(0), p.value(1), p.value(2));
        }
    }
    QString Pasta() const { return m_dbs.Folder(); }
    QString CaminhoIni() const { return QDir(m_tmp.path()).filePath("quva.ini"); }
    QString Arquivo(TSuiteDatabase db, int ano = 2026) { return m_dbs.Path(db, ano); }
    TTestDatabases &Bancos() { return m_dbs; }
    TDbBackend Backend() const { return m_backend; }

    // A separate connection to a database of the folder.
    std::unique_ptr<TFDConnection> Conectar(TSuiteDatabase db = TSuiteDatabase::Contabil, int ano = 2026) {
        auto c = m_dbs.Connect(db, m_backend, ano);
        c->Open();
        return c;
    }
    // A main data module on this folder (connections closed).
    std::unique_ptr<TDM> NovoDM() {
        auto dm = std::make_unique<TDM>();
        dm->SetCaminhoIni(CaminhoIni());
        for (TFDConnection *c : {&dm->Conexao, &dm->ConexaoAnt, &dm->ConexaoPCASP, &dm->ConexaoTasmor})
            c->Params().Backend = m_backend;
        return dm;
    }
    // Client record of entity 1 with the entity structure (VERSAO above 15343).
    void SemearCliente(int script = 18700, int ano = 2026) {
        auto c = Conectar(TSuiteDatabase::Contabil, ano);
        GarantirEsquema(*c);
        c->ExecDirect("EXECUTE PROCEDURE SET_CONTEXTO('SESSION_LOG', 'N')");
        c->ExecSQL("DELETE FROM CADCLI");
        c->ExecSQL("INSERT INTO CADCLI (DB, MEXER, EST, CID, EMPRESA) VALUES (1, :ANO, 'GO', :CID, 1)",
                   {{"ANO", QString::number(ano)}, {"CID", QString::fromUtf8("GOIÂNIA")}});
        c->ExecSQL("DELETE FROM VERSAO");
        c->ExecSQL("INSERT INTO VERSAO (DB, NROSCRIPT) VALUES (1, :S)", {{"S", script}});
    }

private:
    TDbBackend m_backend;
    QTemporaryDir m_tmp;
    TTestDatabases m_dbs;
};

inline std::string NomeBackend(const ::testing::TestParamInfo<TDbBackend> &info) {
    return BackendName(info.param).toStdString();
}
