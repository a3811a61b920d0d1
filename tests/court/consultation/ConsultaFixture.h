/*
 * Gives each consultation test its own seeded databases and the options that point a data module
 * at them. SetUp connects the current exercise and the payroll system, writes the ini file and
 * then calls Popular, so a test body starts with the rows in place. Opcoes hands out raw pointers
 * to connections the fixture owns, so it has to be called after SetUp and its result used within
 * the test. Escalar and LogsDe read back through m_atual what the code under test wrote, while
 * Outra and Anterior open separate connections for a second user and for last year's rows.
 */
#pragma once
// Databases of the consultation tests: the current exercise (2026), the previous one (2025) and the
// payroll system, with a small set of biddings, contracts, orders and commitments.
#include "court/client/consultation/DMConsulta.h"
#include "foundation/core/RecordingDialogService.h"
#include "platform/IniFile.h"
#include "support/TestDatabases.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

class ConsultaFixture : public ::testing::Test {
protected:
    // The DB value of the accounting rows seeded here and of TConsultaOpcoes::Db. The two must
    // agree for the module to find the rows; the payroll rows carry no such column.
    static constexpr int kDb = 1;

    // A derived fixture overrides this to run on another back end. SetUp, Anterior and Outra all
    // ask it, so a test's connections share one back end.
    virtual TDbBackend Backend() const { return TDbBackend::Soci; }

    void SetUp() override {
        m_atual = m_dbs.Connect(TSuiteDatabase::Contabil, Backend(), 2026);
        m_atual->Open();
        m_dbs.Path(TSuiteDatabase::Contabil, 2025);
        // Connected but not yet opened: Popular opens it just before its first payroll insert.
        m_tasmor = m_dbs.Connect(TSuiteDatabase::Tasmor, Backend());
        {
            // The inner block destroys the TIniFile before Popular and the test body run, so the
            // file is finished with by the time TConfDb reads it.
            TIniFile ini(Ini());
            ini.WriteString("QUVA", "Ano", "2026");
            ini.WriteString("QUVA", "Dados", m_dbs.Folder());
            ini.WriteString("QUVA", "Usuario", "SYSDBA");
        }
        Popular();
    }

    TConsultaOpcoes Opcoes() {
        TConsultaOpcoes o;
        o.Conexao = m_atual.get();
        // The same connection serves both roles, so what the module writes is read back by Escalar
        // on m_atual.
        o.ConexaoQUVA = m_atual.get();
        o.ConexaoTasmor = m_tasmor.get();
        o.Db = kDb;
        // The lambda captures a copy of the path and not the fixture, so it does not depend on
        // this object.
        const QString ini = Ini();
        o.ConfDb = [ini] { return TConfDb::Create(ini); };
        o.Exercicio = [] { return QStringLiteral("2026"); };
        // This name is what the audit rows must hold in LOG_DB.USUARIO.
        o.Usuario = [] { return QStringLiteral("TESTE"); };
        return o;
    }

    QString Ini() const { return QDir(m_dbs.Folder()).filePath(QStringLiteral("quva.ini")); }

    // The caller owns the connection. Tests that add rows to 2025 keep it in a block, so it is
    // gone before the module opens that database itself.
    std::unique_ptr<TFDConnection> Anterior() {
        auto c = m_dbs.Connect(TSuiteDatabase::Contabil, Backend(), 2025);
        c->Open();
        return c;
    }
    // A second connection to the database of m_atual, for changes made behind the module's back by
    // another user.
    std::unique_ptr<TFDConnection> Outra() {
        auto c = m_dbs.Connect(TSuiteDatabase::Contabil, Backend(), 2026);
        c->Open();
        return c;
    }
    QVariant Escalar(const QString &sql, const QVariantMap &p = {}) { return m_atual->ExecSQLScalar(sql, p); }
    int LogsDe(const QString &tabela) {
        return Escalar(QStringLiteral("SELECT COUNT(*) FROM LOG_DB WHERE TABELA = :T"),
                       {{QStringLiteral("T"), tabela}})
            .toInt();
    }

    // Needs the pdftotext program on the path. If it cannot start, the text comes back empty and
    // the caller's searches in it fail.
    static QString TextoPdf(const QString &pdf) {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // One row: the values bound by name.
    static void Inserir(TFDConnection &c, const QString &tabela, const QVariantMap &valores) {
        InserirLinha(c, tabela, valores);
    }

    static QDate D(int a, int m, int d) { return QDate(a, m, d); }

    void Popular() {
        TFDConnection &c = *m_atual;
        Inserir(c, "CADCLI",
                {{"DB", kDb},
                 {"MEXER", "2026"},
                 {"CLNT1", "PREFEITURA MUNICIPAL DE VILA NOVA"},
                 {"ENDERE", "RUA DAS FLORES, 10"},
                 {"CGC", "01.234.567/0001-89"},
                 {"CID", "VILA NOVA"},
                 {"EMPRESA", 12}});
        Inserir(c, "TABEMPRESA", {{"DB", kDb}, {"EMPRESA", 12}, {"NOME", "PREFEITURA"}});
        Inserir(c, "TABEMPRESA", {{"DB", kDb}, {"EMPRESA", 13}, {"NOME", "FUNDO DE SAUDE"}});
        Inserir(c, "MODLIC", {{"DB", kDb}, {"PK_MODLIC", 1}, {"CODMOD", 1}, {"DESCMODLEI", "PREGAO"}});
        Inserir(c, "MODLIC", {{"DB", kDb}, {"PK_MODLIC", 2}, {"CODMOD", 2}, {"DESCMODLEI", "DISPENSA"}});
        Inserir(c, "MODLIC", {{"DB", kDb}, {"PK_MODLIC", 3}, {"CODMOD", 3}, {"DESCMODLEI", "CONVITE"}});
        // Keys are modality times 100 plus entity, such as 1 * 100 + 12 = 112, which tests use as
        // FK_MODLICANO. Modality 2, the dispensation, gets no row.
        for (int cod : {1, 3})
            for (int empresa : {12, 13})
                Inserir(c, "MODLICANO",
                        {{"DB", kDb},
                         {"PK_MODLICANO", cod * 100 + empresa},
                         {"FK_MODLIC", cod},
                         {"CODMOD", cod},
                         {"EMPRESA", empresa},
                         {"ANOMOD", "2025"}});
        // Phase-1 biddings of entity 12: one sent, one with a key but no send date; a price-registry
        // adhesion that no list shows.
        Lic(101, 1, 12, "000001/25", 1, "PP01", D(2025, 3, 1),
            {{"DISCR7", "MENOR PRECO GLOBAL"},
             {"DISCR", "AQUISICAO DE MEDICAMENTOS"},
             {"CODTCE", "ABC-1"},
             {"ENVIOTCE", "L2"},
             {"DTENVIO_TCE", D(2025, 3, 15)},
             {"DTENV", D(2025, 3, 10)}});
        Lic(102, 2, 12, "000002/25", 3, "CCO2", D(2025, 3, 20),
            {{"DISCR", "MATERIAL DE LIMPEZA"}, {"CODTCE", "K2"}, {"DTENV", D(2025, 3, 21)}});
        Lic(103, 3, 12, "000003/25", 1, "PP01", D(2025, 3, 22), {{"CARONA", "s"}});
        // Dispensations.
        Lic(104, 4, 12, "000004/25", 2, "DI01", D(2025, 6, 1),
            {{"ARTIGO_INCISO", "Art. 24, inciso xxvi"}, {"CHAMADAPUB", "N"}});
        // Inciso VI yields no process type (-1), while the xxvi of 104, written in small letters,
        // yields 30.
        Lic(105, 5, 12, "000005/25", 2, "DI02", D(2025, 6, 2), {{"ARTIGO_INCISO", "ART. 24, INCISO VI"}});
        // Other entity, other month.
        Lic(106, 6, 13, "000006/25", 1, "PP01", D(2025, 3, 5), {});
        // Entity 12 but April: a filter on entity 12 and March drops it by month, and 106 by
        // entity.
        Lic(107, 7, 12, "000007/25", 1, "PP01", D(2025, 4, 2), {});

        // Contracts: one rescinded (reason 4), two for the maintenance.
        Inserir(c, "CONTRATOS",
                {{"DB", kDb},
                 {"PK_CONTRATOS", 201},
                 {"CODIGO", "0001/25"},
                 {"EMPRESA", 12},
                 {"ANO", "2025"},
                 {"DTASSI", D(2025, 3, 3)},
                 {"DTANULA", D(2025, 5, 1)},
                 {"TIPOANU", "2"},
                 {"CODMOTIVORESCISAOTCE", 4},
                 {"CODTIPORESCISAOTCE", 2},
                 {"SEQTCE", 555},
                 {"ENVIOU_TCE", "S"}});
        Inserir(c, "CONTRATOS",
                {{"DB", kDb},
                 {"PK_CONTRATOS", 202},
                 {"CODIGO", "0002/25"},
                 {"EMPRESA", 12},
                 {"ANO", "2025"},
                 {"DTASSI", D(2025, 3, 4)},
                 {"SEQTCE", 600}});
        // The description has blanks around it and small letters, and must still be recognised as
        // a cancellation.
        Inserir(c, "CONTRATOSADITAMENTO",
                {{"DB", kDb},
                 {"PK_CONTRATOSADITAMENTO", 301},
                 {"FK_CONTRATOS", 201},
                 {"CONTRATO", "0001/25"},
                 {"TERMO", "00000/00"},
                 {"DTLAN", D(2025, 5, 1)},
                 {"DESCRICAO", " anulado "},
                 {"CODTCE", "R1"}});

        // A payment of a payroll commitment (element 11) whose payroll control id is 77.
        Inserir(c, "DESDIS",
                {{"DB", kDb},
                 {"PK_DESDIS", 401},
                 {"FICHA", 1},
                 {"EMPRESA", 12},
                 {"EXTRA", "N"},
                 {"CODLO", "020100"},
                 {"CFPRO", "04.122.0001.2001"}});
        // PKEMP 9001 is what SUBORD points at; PKEMPR 8001 is the PKEMP of last year's commitment,
        // from which the former key is read.
        Inserir(c, "DESPES",
                {{"DB", kDb},
                 {"PK_DESPES", 501},
                 {"PKEMP", 9001},
                 {"PKEMPR", 8001},
                 {"FK_DESDIS", 401},
                 {"FICHA", 1},
                 {"NEMPG", 10},
                 {"DATAE", D(2025, 3, 31)},
                 {"TPEM", "OR"},
                 {"CATEC", "3.1.90.11.00"},
                 {"FOLHA_CTRL_ID", 77},
                 {"EMPRESAFOLHA", "1"}});
        Inserir(c, "ORDPAG",
                {{"DB", kDb},
                 {"PK_ORDPAG", 601},
                 {"ORDPG", 1},
                 {"ORDPGSEQ", 1},
                 {"EMPRESA", 12},
                 {"DATAE", D(2025, 3, 31)},
                 {"VALOR", 1000}});
        Inserir(c, "SUBORD", {{"DB", kDb}, {"ORDPG", 1}, {"FK_ORDPAG", 601}, {"PKEMP", 9001}, {"NUMSUB", 1}});

        // The previous exercise: bidding 000001/25 of entity 12 (matches) and of entity 13 (does not).
        auto ant = Anterior();
        // ANO becomes 2024 here against 2025 in the current row, so the match must rest on entity
        // and process, not on the year.
        Lic(*ant, 901, 50, 12, "000001/25", 1, "PP01", D(2024, 12, 1),
            {{"CODTCE", "OLD-1"},
             {"ENVIOTCE", "l1"},
             {"DTENVIO_TCE", D(2024, 12, 2)},
             {"AUTORIZACAO_TCE", "AUT"}});
        Lic(*ant, 902, 51, 13, "000001/25", 1, "PP01", D(2024, 12, 1), {{"CODTCE", "OUTRA"}});
        Lic(*ant, 903, 52, 12, "000002/25", 1, "PP01", D(2024, 11, 1),
            {{"CODTCE", "P2"}, {"DTENVIO_TCE", D(2024, 11, 5)}});
        Inserir(*ant, "DESPES",
                {{"DB", kDb},
                 {"PK_DESPES", 951},
                 {"PKEMP", 8001},
                 {"COD_TCE", "E-ANT"},
                 {"ENVIOU_TCE", "S"},
                 {"FOLHA_CTRL_ID", 66}});

        // The payroll system: control 77 of company 1, reference 5 of March 2025.
        m_tasmor->Open();
        // The links run from DESPES.FOLHA_CTRL_ID 77 to the control row, then to reference 5 of
        // company 1, and from there to the two identifiers below.
        Inserir(*m_tasmor, "EMPRESA", {{"CODIGO", 1}, {"QUVA_EMPRESA", "12"}});
        Inserir(*m_tasmor, "TASMOREMPENHOS_CTRL", {{"ID", 77}, {"EMPRESA", 1}, {"REFERENCIA", 5}});
        Inserir(*m_tasmor, "REFERENCIA", {{"EMPRESA", 1}, {"CODIGO", 5}, {"MES", 3}, {"ANO", 2025}});
        // FOLHA-ID is what a commitment must show; a payment order must show the EXEC-ID of the
        // next row.
        Inserir(*m_tasmor, "BASES", {{"EMPRESA", 1}, {"REFERENCIA", 5}, {"ID_TCEGO", "FOLHA-ID"}});
        Inserir(*m_tasmor, "TASMORGO_EXECUCAOORCAMENTARIA",
                {{"ID_EXECUCAOORCAMENTARIA", 1},
                 {"EMPRESA", 1},
                 {"REFERENCIA", 5},
                 {"MES", 3},
                 {"ANO", 2025},
                 {"ID_TCEGO", "EXEC-ID"}});
        Inserir(*m_tasmor, "TASMORGO_EMPENHO",
                {{"ID_EMPENHO", 1}, {"NUMEROEMPENHO", 10}, {"ID_EXECUCAOORCAMENTARIA", 1}});
    }

    void Lic(int pk, int numlic, int empresa, const char *proclic, int codmod, const char *modlic,
             const QDate &datae, const QVariantMap &extra) {
        Lic(*m_atual, pk, numlic, empresa, proclic, codmod, modlic, datae, extra);
    }
    // The year comes from the date, and ANOMOD defaults to 2025 to match the seeded MODLICANO
    // rows.
    static void Lic(TFDConnection &c, int pk, int numlic, int empresa, const char *proclic, int codmod,
                    const char *modlic, const QDate &datae, const QVariantMap &extra) {
        QVariantMap v{{"DB", kDb},          {"PK_CADLIC", pk},    {"NUMLIC", numlic},
                      {"EMPRESA", empresa}, {"PROCLIC", proclic}, {"ANO", QString::number(datae.year())},
                      {"CODMOD", codmod},   {"ANOMOD", "2025"},   {"MODLIC", modlic},
                      {"DATAE", datae}};
        // Inserting a map replaces values under equal keys, so extra can override a default, as in
        // {"ANO", "20A5"} or a null ANOMOD.
        v.insert(extra);
        Inserir(c, "CADLIC", v);
    }

    // A purchase order of bidding 8 of entity 12 with one item of 10.
    void Pedido(int pk, const char *num, const char *ano, const QDate &data, const QVariant &contrato = {}) {
        // The test has to add bidding 8 itself. The court key follows from pk: 701 gives P-701,
        // and its item gets key 711.
        Inserir(*m_atual, "CADPED",
                {{"DB", kDb},
                 {"PK_CADPED", pk},
                 {"NUM", num},
                 {"ANO", ano},
                 {"DATPED", data},
                 {"NUMLIC", 8},
                 {"EMPRESA", 12},
                 {"FK_CONTRATOS", contrato},
                 {"COD_TCE", "P-" + QString::number(pk)}});
        Inserir(*m_atual, "ICADPED", {{"DB", kDb}, {"PK_ICADPED", pk + 10}, {"FK_CADPED", pk}, {"PRCTOT", 10}});
    }

    // Declared first, so it is destroyed last and dialogs are still recorded while the members
    // below go away.
    TRecordingDialogService::TScope m_dialogos;
    TTestDatabases m_dbs;
    // Declared after m_dbs, so the connections are destroyed before the object that made them.
    std::unique_ptr<TFDConnection> m_atual, m_tasmor;
};
