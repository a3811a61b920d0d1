/*
 * Gives the court attachment tests a seeded database, a scratch folder and a recorder for dialogs.
 * GoogleTest builds a new fixture object per test and calls SetUp, which opens the connection and
 * runs the seed script before the test body. A test passes Contexto() to the object under test,
 * feeds it files made by Pdf, then reads the outcome back with Valor and the messages with Textos.
 * The context borrows the fixture's connection, so nothing built from it may be used before SetUp
 * or outlive the fixture.
 */
#pragma once
// A fresh accounting database with a small municipality: two entities, suppliers, commitments,
// a bidding with its orders, units, document models and court sends; and temporary PDF files.
#include "court/anexos/ContextoAnexos.h"
#include "foundation/core/RecordingDialogService.h"
#include "foundation/db/SqlScript.h"
#include "support/TestDatabases.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The expected values in the tests are the keys and numbers seeded here, so changing a row can
// break tests in more than one file. A derived fixture that overrides SetUp has to call this one
// first.
class AnexosTest : public ::testing::Test {
protected:
    void SetUp() override {
        conn = dbs.Connect(TSuiteDatabase::Contabil);
        conn->Open();
        // Orders 501 and 502 hang on bidding 601 through 611, while order 503 hangs on 602, the
        // bidding that has contract 621. Commitments 100 and 101 share number 55 in different
        // entities, so only PKEMP tells them apart.
        TSqlScript::Run(*conn, QStringLiteral(R"(
INSERT INTO CADCLI (DB, EMPRESA, MEXER, EST) VALUES (1, 1, '2021', 'GO');
INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (1, 1, 'PREFEITURA');
INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (1, 2, 'CAMARA');
INSERT INTO SENHA_EMPRESA (DB, LOGIN, EMPRESA) VALUES (1, 'ana', 1);
INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, BALCO) VALUES (1, 901, 10, 1, 'N', '333');
INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, BALCO) VALUES (1, 902, 20, 2, 'N', '333');
INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, NOMEFOR) VALUES (1, 801, 1, 'CASA AZUL', 'CASA AZUL LTDA');
INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, NOMEFOR) VALUES (1, 802, 2, 'AZUL E CASA', 'AZUL E CASA ME');
INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, NOMEFOR) VALUES (1, 803, 3, 'CASA VERDE', 'CASA VERDE SA');
INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, NOMEFOR, OCULTAR_FORNECEDOR) VALUES (1, 804, 4, 'CASA AZUL OCULTA', 'AZUL CASA OCULTA', 'S');
INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, NOMEFOR) VALUES (2, 805, 5, 'AZUL CASA OUTRA', 'AZUL CASA OUTRA');
INSERT INTO DESPES (DB, PK_DESPES, PKEMP, NEMPG, FICHA, CODIF, VADEM, VAPAG, ANULA, DATAE, CHAVE_DOCUMENTO_PDF, CHAVE_PDF_PUB_COLARE)
  VALUES (1, 701, 100, 55, 10, 1, 1000, 0, 0, '2021-03-01', 'chave-antiga', 'pub-antiga');
INSERT INTO DESPES (DB, PK_DESPES, PKEMP, NEMPG, FICHA, CODIF, VADEM, VAPAG, ANULA, DATAE)
  VALUES (1, 702, 101, 55, 20, 2, 500, 0, 0, '2021-03-02');
INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, PROCLIC, PROCESSO, PROCESSO_ANO) VALUES (1, 601, 77, '000077/21', '12', '2021');
INSERT INTO CADLICITACAO (DB, PK_CADLICITACAO, FK_CADLIC, NUMLIC) VALUES (1, 611, 601, 77);
INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, PROCLIC) VALUES (1, 602, 78, '000078/21');
INSERT INTO CADLICITACAO (DB, PK_CADLICITACAO, FK_CADLIC, NUMLIC) VALUES (1, 612, 602, 78);
INSERT INTO CONTRATOS (DB, PK_CONTRATOS, CODIGO, FK_CADLICITACAO) VALUES (1, 621, '0009/21', 612);
INSERT INTO CADPED (DB, PK_CADPED, NUMPED, NUM, ANO, DATPED, EMPRESA, NUMLIC, FK_CADLICITACAO, FK_DESFOR)
  VALUES (1, 501, '00001/21', '00001', '2021', '2021-04-01', 1, 77, 611, 801);
INSERT INTO CADPED (DB, PK_CADPED, NUMPED, NUM, ANO, DATPED, EMPRESA, NUMLIC, FK_CADLICITACAO, FK_DESFOR)
  VALUES (1, 502, '00002/21', '00002', '2021', '2021-04-02', 2, 77, 611, 802);
INSERT INTO CADPED (DB, PK_CADPED, NUMPED, NUM, ANO, DATPED, EMPRESA, NUMLIC, FK_CADLICITACAO)
  VALUES (1, 503, '00003/21', '00003', '2021', '2021-04-03', 1, 78, 612);
INSERT INTO ICADPED (DB, PK_ICADPED, FK_CADPED, ITEM, PRCTOT) VALUES (1, 511, 501, 1, 150.25);
INSERT INTO CADUNIMEDIDA (DB, SIGLA, DESCRICAO) VALUES (1, 'UN', 'UNIDADE');
INSERT INTO CADUNIMEDIDA (DB, SIGLA, DESCRICAO) VALUES (1, 'KM', 'QUILOMETRO');
INSERT INTO MODELO_RTF (DB, CODIGO, TITULO) VALUES (1, 1, 'CONTRATO');
INSERT INTO MODELO_RTF (DB, CODIGO, TITULO) VALUES (1, 2, 'HOMOLOGACAO');
)"),
                        QStringLiteral("fixture"));
        ASSERT_TRUE(tmp.isValid());
    }

    // Returned by value, so a test may alter its copy, for example to set another Ambiente,
    // without touching other contexts.
    TContextoAnexos Contexto(const QString &login = {}) const {
        TContextoAnexos c;
        c.Conexao = conn.get();
        c.Db = 1;
        c.Exercicio = 2021;
        c.Estado = QStringLiteral("GO");
        c.EmpresaCli = QStringLiteral("1");
        c.Empresa = QStringLiteral("1");
        c.Login = login;
        c.Ambiente = 1;
        return c;
    }

    // Writing the same name twice replaces the file, since WriteOnly truncates. The QFile closes
    // as the function returns, so the content is on disk before the caller uses the path.
    QString Pdf(const QString &nome, const QByteArray &conteudo) const {
        const QString caminho = tmp.filePath(nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        return caminho;
    }

    QVariant Valor(const QString &sql, const QVariantMap &params = {}) const {
        return conn->ExecSQLScalar(sql, params);
    }

    QStringList Textos() const {
        QStringList r;
        for (const auto &reg : dialogos->Registros())
            r << reg.Text;
        return r;
    }

    // Members are destroyed in reverse order, so conn goes before the dbs it was obtained from;
    // keep dbs declared first.
    TTestDatabases dbs;
    std::unique_ptr<TFDConnection> conn;
    QTemporaryDir tmp;
    TRecordingDialogService::TScope dialogos;
};
