/*
 * Gives a test a known database, a filled session and a recording progress handler, so that a send
 * can be run and then judged by what it left behind. SetUp opens the connection, loads the rows,
 * fills session and user, and ties them together in the context that a derived test hands to its
 * data module. Afterwards Valor and Contar query the tables, while Uploads picks the file uploads
 * out of the requests the loopback court received. The context borrows the connection by raw
 * pointer, so a derived test must destroy its module before calling this TearDown.
 */
#pragma once
// The send framework on a fresh 2019 accounting database and the loopback court: procurements of
// entity 1 opened in March 2019 with their documents, the session's representation and token, and
// a progress handler that keeps every text.
#include "../ColareFixture.h"
#include "court/client/sendframework/DMColareEnvio.h"
#include "foundation/core/RecordingDialogService.h"
#include "foundation/db/SqlScript.h"
#include "model/Usuario.h"
#include "support/TestDatabases.h"

// Keeps the texts a long operation reports.
class TProgressoGravado : public IProgressoHandler {
public:
    void SetInfo(const QString &t) override { Info << t; }
    void SetStatus(const QString &t) override { Status << t; }
    void SetTotal(const QString &t) override { Total << t; }
    // The text is stored before the callback runs, so AoLog already finds it as the last entry of
    // Log. An unset AoLog is skipped, since calling an empty std::function throws.
    void SetLog(const QString &t) override {
        Log << t;
        if (AoLog)
            AoLog(t);
    }
    // Goes through the three setters, so one call adds one entry to each list; separate calls can
    // leave the lists with different lengths.
    void SetInfoStatusTotal(const QString &i, const QString &s, const QString &t) override {
        SetInfo(i);
        SetStatus(s);
        SetTotal(t);
    }
    void AtivarConfirmar(bool a) override { Confirmar << a; }
    QStringList Info, Status, Total, Log;
    QList<bool> Confirmar;
    std::function<void(const QString &)> AoLog;
};

class EnvioTest : public ColareLoopbackTest {
protected:
    void SetUp() override {
        ColareLoopbackTest::SetUp();
        conn = dbs.Connect(TSuiteDatabase::Contabil);
        conn->Open();
        TSqlScript::Run(*conn, Fixture(), QStringLiteral("fixture"));
        TRepresentacao r;
        // Tests expect this code as REPRESENTACAOID in the file log, and the token below as an
        // upload's Authorization header.
        r.Codigo = 5;
        r.Representacao = QStringLiteral("Prefeitura");
        sessao->SetRepresentacaoSelecionada(&r);
        sessao->TokenRepresentacaoSelecionada().Valor = QStringLiteral("token-abc");
        usuario->SetLogin(QStringLiteral("joao"));
        usuario->SetNome(QStringLiteral("João Souza"));
        contexto.Conexao = conn.get();
        // Matches the DB column of the fixture rows; a test acting as another client copies the
        // context and changes this value.
        contexto.DB = 1;
        contexto.Sessao = sessao.get();
        contexto.Usuario = usuario;
        // A fixed clock keeps results independent of the day the tests run.
        contexto.Agora = [] { return QDateTime(QDate(2019, 4, 5), QTime(9, 8, 7)); };
    }
    void TearDown() override {
        conn.reset();
        ColareLoopbackTest::TearDown();
    }
    QVariant Valor(const QString &sql, const QVariantMap &params = {}) {
        return conn->ExecSQLScalar(sql, params);
    }
    // Both arguments are pasted into the SQL, not bound, so text values need their own quotes, as
    // in IDORIGEM = '12'. The default condition counts the whole table.
    int Contar(const QString &tabela, const QString &condicao = QStringLiteral("1 = 1")) {
        return Valor(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(tabela, condicao)).toInt();
    }
    // Returns copies in the order of Pedidos, so a result outlives a later Limpar. Refused uploads
    // count too: an edital answered with an error still gives one entry.
    std::vector<TPedidoColare> Uploads() const {
        std::vector<TPedidoColare> r;
        for (const auto &p : colare->Pedidos())
            if (p.Caminho == "/recepcao/arquivo/upload")
                r.push_back(p);
        return r;
    }

    static QString Fixture() {
        // COMP decides whether items matter: 14 and 15 both have '1', and only 15, which has a
        // CADPROLIC row, is listed; 12 has '3' and is listed without one. 15 also has no CODMOD,
        // so its modality comes from the MODLIC text.
        return QString::fromUtf8(R"SQL(
INSERT INTO CADCLI (DB, MEXER, EST, EMPRESA) VALUES (1, '2019', 'GO', 1);
INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP) VALUES (1, 1, 'PREFEITURA DE TESTE', 11);
INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP) VALUES (1, 2, 'CAMARA', 12);
INSERT INTO MODLIC (DB, PK_MODLIC, CODMOD, DESCMODLEI) VALUES (1, 1, 1, 'DISPENSA');
INSERT INTO MODLIC (DB, PK_MODLIC, CODMOD, DESCMODLEI) VALUES (1, 3, 3, 'CONVITE');
-- listed in March: 12 (both documents) and 15 (the proof only); 13 is a waiver, 14 has no items,
-- 16 is of April, 17 of another entity, 18 of 2018
INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, PROCESSO, PROCESSO_ANO, ANO, DATAE, DTENV, CODMOD, COMP)
  VALUES (1, 12, 12, 1, '12/2019', '77', '2019', '2019', '2019-03-01', '2019-03-10', 3, '3');
INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, ANO, DTENV, CODMOD, COMP) VALUES (1, 13, 13, 1, '13/2019', '2019', '2019-03-11', 1, '3');
INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, ANO, DTENV, CODMOD, COMP) VALUES (1, 14, 14, 1, '14/2019', '2019', '2019-03-12', 3, '1');
INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, ANO, DTENV, MODLIC, COMP) VALUES (1, 15, 15, 1, '15/2019', '2019', '2019-03-13', 'CV01', '1');
INSERT INTO CADPROLIC (DB, PK_CADPROLIC, NUMLIC, ITEM, CADPRO) VALUES (1, 151, 15, 1, 'P1');
INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, ANO, DTENV, CODMOD, COMP) VALUES (1, 16, 16, 1, '16/2019', '2019', '2019-04-01', 3, '3');
INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, ANO, DTENV, CODMOD, COMP) VALUES (1, 17, 17, 2, '17/2019', '2019', '2019-03-01', 3, '3');
INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, ANO, DTENV, CODMOD, COMP) VALUES (1, 18, 18, 1, '18/2018', '2018', '2018-03-01', 3, '3');
INSERT INTO MODELO_RTF (DB, CODIGO, TITULO, CODIGO_TCE) VALUES (1, 1, 'Edital', 7);
INSERT INTO MODELO_RTF (DB, CODIGO, TITULO, CODIGO_TCE) VALUES (1, 2, 'Publicação do edital', 15);
INSERT INTO MODELO_RTF (DB, CODIGO, TITULO, CODIGO_TCE) VALUES (1, 3, 'Ata única', 1);
INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, ID_DOC, TIPO, CHAVE, NUMLIC, TPARQDIGITAL, ARQDIGITAL) VALUES (1, 121, 121, 1, '12/2019', 12, 'PDF', x'255044462D65646974616C');
INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, ID_DOC, TIPO, CHAVE, NUMLIC, TPARQDIGITAL, ARQDIGITAL) VALUES (1, 122, 122, 2, '12/2019', 12, 'PDF', x'255044462D7075626C');
INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, ID_DOC, TIPO, CHAVE, NUMLIC, TPARQDIGITAL, ARQDIGITAL) VALUES (1, 152, 152, 2, '15/2019', 15, 'PDF', x'255044462D7075626C');
)SQL");
    }

    TTestDatabases dbs;
    // Declared after dbs, so it is destroyed before it even if TearDown has not reset it.
    std::unique_ptr<TFDConnection> conn;
    std::shared_ptr<TUsuarioQUVA> usuario = TUsuarioQUVA::Create();
    TContextoLayoutColare contexto;
    TRecordingDialogService::TScope dialogos;
    TProgressoGravado progresso;
};
