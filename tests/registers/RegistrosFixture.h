/*
 * Prepares two years of accounting data for register tests and gives them a data module to work
 * on. SetUp seeds both years first and only then asks the environment for the module. Executar and
 * Escalar connect anew on each call to the database of the year asked for, 2026 by default. SetUp
 * does not load the earlier debts, so a test that needs them runs that script itself.
 */
#pragma once
// The exercise 2026 and its previous one (2025) for the fixed-assets, debt and complement registers:
// entity 1 with its unit 02/002/01 and creditor 7 in both; the previous exercise holds two debts
// (codes 5 and 9, balances 1000,00 and 250,50).
#include "foundation/core/CoreFixtures.h"

#include <QProcess>
#include <QRegularExpression>

// The first statement is an UPDATE, which changes only existing rows, so the client has to be
// seeded before this script runs.
inline const char *kCadastrosRegistros = R"SQL(
UPDATE CADCLI SET CLNT1 = 'MUNICIPIO DE TESTE', ENDERE = 'RUA UM', CGC = '01.234.567/0001-89';
INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, COD_UNID) VALUES (1, 1, 'PREFEITURA MUNICIPAL', 12, 3);
INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, NOME) VALUES (1, 1, '02', '002', '01', 'GABINETE');
INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, NOME) VALUES (1, 2, '99', '001', '01', 'RESERVA');
INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME) VALUES (1, 7, 7, 'BANCO CREDOR SA');
)SQL";

// The balances add up: debt 5 has 1200 less 200 amortized, which gives 1000, and debt 9 has no
// movement and stays at 250.50.
inline const char *kDividasAnteriores = R"SQL(
INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, DESCRICAO, EMPRESA, PODER, ORGAO, UNIDADE, TPLANCAMENTO, LEI,
  DTLEI, CODIF, VLCONTRATO, VLSALDOANT, VLAMORTIZACAO, VLCANCELAMENTO, VLENCAMPACAO, VLATUALIZACAO, VLSALDOATUAL)
  VALUES (1, 100, 5, 'FINANCIAMENTO PAVIMENTACAO', 1, '02', '002', '01', '01', 123, '2020-05-04', 7,
  0, 1200, 200, 0, 0, 0, 1000);
INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, DESCRICAO, EMPRESA, PODER, ORGAO, UNIDADE, TPLANCAMENTO, LEI,
  DTLEI, CODIF, VLCONTRATO, VLSALDOANT, VLAMORTIZACAO, VLCANCELAMENTO, VLENCAMPACAO, VLATUALIZACAO, VLSALDOATUAL)
  VALUES (1, 101, 9, 'PARCELAMENTO INSS', 1, '02', '002', '01', '03', 456, '2021-01-10', 7,
  0, 250.50, 0, 0, 0, 0, 250.50);
)SQL";

class RegistrosBase : public ::testing::TestWithParam<TDbBackend> {
protected:
    RegistrosBase() : m_env(GetParam()) {}
    void SetUp() override {
        for (int ano : {2025, 2026}) {
            m_env.SemearCliente(18700, ano);
            auto c = m_env.Conectar(TSuiteDatabase::Contabil, ano);
            TSqlScript::Run(*c, kCadastrosRegistros);
        }
        m_dm = m_env.NovoDM();
    }
    void Executar(const QString &sql, int ano = 2026) {
        auto c = m_env.Conectar(TSuiteDatabase::Contabil, ano);
        TSqlScript::Run(*c, sql);
    }
    QVariant Escalar(const QString &sql, int ano = 2026) {
        auto c = m_env.Conectar(TSuiteDatabase::Contabil, ano);
        return c->ExecSQLScalar(sql);
    }
    // The text pdftotext reads from the PDF.
    static QString TextoPdf(const QString &pdf) {
        QProcess p;
        // The last argument "-" sends the text to standard output, and -layout keeps the cells of
        // a printed row on one line.
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    QString ArquivoPdf(const QString &nome) const { return QDir(m_env.Pasta()).filePath(nome); }

    TRecordingDialogService::TScope m_dialogos;
    TAmbienteQUVA m_env;
    // Declared after m_env, so the module is destroyed before the environment that created it.
    std::unique_ptr<TDM> m_dm;
};
