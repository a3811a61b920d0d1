#pragma once
// The exercise 2024 and its previous exercise 2023, with the records of the six key groups: rows whose
// keys differ from the previous ones, rows whose keys agree, rows without a previous match, a row of an
// entity the user may not see, and a termination.
#include "court/chaves/DMColareImportaChaves.h"
#include "foundation/core/RecordingDialogService.h"
#include "platform/IniFile.h"
#include "support/TestDatabases.h"

#include <QDir>
#include <gtest/gtest.h>

class ChavesFixture : public ::testing::Test {
protected:
    static constexpr int kDb = 1;
    static inline const QString kSenha = QStringLiteral("Segr3do-Anterior");

    void SetUp() override {
        m_atual = m_dbs.Connect(TSuiteDatabase::Contabil, TDbBackend::Soci, 2024);
        m_atual->Open();
        m_anterior = m_dbs.Connect(TSuiteDatabase::Contabil, TDbBackend::Soci, 2023);
        m_anterior->Open();
        {
            TIniFile ini(Ini());
            ini.WriteString("QUVA", "Ano", "2024");
            ini.WriteString("QUVA", "Dados", m_dbs.Folder());
            ini.WriteString("QUVA", "Usuario", "SYSDBA");
            ini.WriteString("QUVA", "Senha", kSenha);
        }
        Popular();
    }

    TImportaChavesOpcoes Opcoes(const QString &login = QStringLiteral("maria"),
                                const QString &exercicio = "2024") {
        TImportaChavesOpcoes o;
        o.Conexao = m_atual.get();
        o.Db = kDb;
        const QString ini = Ini();
        o.ConfDb = [ini] { return TConfDb::Create(ini); };
        o.Exercicio = [exercicio] { return exercicio; };
        o.Login = [login] { return login; };
        o.PausaMensagemMs = 0;
        return o;
    }

    QString Ini() const { return QDir(m_dbs.Folder()).filePath(QStringLiteral("quva.ini")); }
    QVariant Escalar(const QString &sql, const QVariantMap &p = {}) { return m_atual->ExecSQLScalar(sql, p); }
    QStringList Logs() {
        QStringList r;
        m_atual->ForEachRow(
            QStringLiteral("SELECT USUARIO, ACAO, TABELA, LOG FROM LOG_DB ORDER BY PK_LOG_DB"), {},
            [](const QList<TDbColumn> &) {},
            [&](QVector<QVariant> &l) {
                r << QStringList{l[0].toString(), l[1].toString(), l[2].toString(), l[3].toString()}.join(
                    '|');
            });
        return r;
    }

    static void Inserir(TFDConnection &c, const QString &tabela, const QVariantMap &valores) {
        InserirLinha(c, tabela, valores);
    }
    static QDate D(int a, int m, int d) { return QDate(a, m, d); }

    // A process of both exercises: the current keys, then the previous ones (no previous row when
    // `anterior` is false).
    struct TLic {
        int numlic, empresa;
        const char *proclic;
        int codmod;
        QVariant codtce, envio, data;
        bool anterior;
        QVariant codtceAnt, envioAnt, dataAnt;
        const char *caronaAnt = "N";
        const char *ano = "2023";
        QVariant autorizacao = {}, autorizacaoAnt = {};
    };
    void Lic(const TLic &l) {
        Inserir(*m_atual, "CADLIC",
                {{"DB", kDb},
                 {"PK_CADLIC", 1000 + l.numlic},
                 {"NUMLIC", l.numlic},
                 {"EMPRESA", l.empresa},
                 {"PROCLIC", l.proclic},
                 {"ANO", l.ano},
                 {"CODMOD", l.codmod},
                 {"DISCR", QStringLiteral("Processo %1").arg(l.numlic)},
                 {"CODTCE", l.codtce},
                 {"ENVIOTCE", l.envio},
                 {"DTENVIO_TCE", l.data},
                 {"AUTORIZACAO_TCE", l.autorizacao}});
        if (!l.anterior)
            return;
        // The previous exercise numbers its processes otherwise: only entity, number and modality match.
        Inserir(*m_anterior, "CADLIC",
                {{"DB", kDb},
                 {"PK_CADLIC", 5000 + l.numlic},
                 {"NUMLIC", 500 + l.numlic},
                 {"EMPRESA", l.empresa},
                 {"PROCLIC", l.proclic},
                 {"ANO", "2023"},
                 {"CODMOD", l.codmod},
                 {"CARONA", l.caronaAnt},
                 {"CODTCE", l.codtceAnt},
                 {"ENVIOTCE", l.envioAnt},
                 {"DTENVIO_TCE", l.dataAnt},
                 {"AUTORIZACAO_TCE", l.autorizacaoAnt}});
    }

    void Contrato(TFDConnection &c, int pk, const char *codigo, int numlic, const QVariantMap &extra) {
        QVariantMap v{{"DB", kDb},
                      {"PK_CONTRATOS", pk},
                      {"CODIGO", codigo},
                      {"EMPRESA", 12},
                      {"ANO", "2023"},
                      {"NUMLIC", numlic},
                      {"OBJETO", QStringLiteral("Objeto %1").arg(codigo)}};
        v.insert(extra);
        Inserir(c, "CONTRATOS", v);
    }
    void Aditivo(TFDConnection &c, int pk, const char *contrato, const char *termo, const QDate &dtlan,
                 const QVariantMap &extra) {
        QVariantMap v{{"DB", kDb},
                      {"PK_CONTRATOSADITAMENTO", pk},
                      {"CONTRATO", contrato},
                      {"TERMO", termo},
                      {"DTLAN", dtlan}};
        v.insert(extra);
        Inserir(c, "CONTRATOSADITAMENTO", v);
    }

    void Popular() {
        for (TFDConnection *c : {m_atual.get(), m_anterior.get()}) {
            Inserir(*c, "CADCLI",
                    {{"DB", kDb}, {"MEXER", c == m_atual.get() ? "2024" : "2023"}, {"EMPRESA", 12}});
            Inserir(*c, "TABEMPRESA", {{"DB", kDb}, {"EMPRESA", 12}, {"NOME", "PREFEITURA"}});
            Inserir(*c, "TABEMPRESA", {{"DB", kDb}, {"EMPRESA", 13}, {"NOME", "FUNDO DE SAUDE"}});
            Inserir(*c, "MODLIC", {{"DB", kDb}, {"PK_MODLIC", 1}, {"CODMOD", 1}, {"DESCMODLEI", "PREGAO"}});
            Inserir(*c, "MODLIC", {{"DB", kDb}, {"PK_MODLIC", 2}, {"CODMOD", 2}, {"DESCMODLEI", "Dispensa"}});
            Inserir(*c, "MODLIC",
                    {{"DB", kDb}, {"PK_MODLIC", 3}, {"CODMOD", 3}, {"DESCMODLEI", "INEXIGIBILIDADE"}});
        }
        // "maria" sees entity 12 only.
        Inserir(*m_atual, "SENHA_EMPRESA", {{"DB", kDb}, {"LOGIN", "maria"}, {"EMPRESA", 12}});

        // Phase 1: keys missing here, keys agreeing, no previous match, the other entity, a previous
        // process of a price-registry adhesion (not in the previous list).
        Lic({1, 12, "000001/23", 1, {}, {}, {}, true, "L1-AAA", "L1", D(2023, 5, 10)});
        Lic({2, 12, "000002/23", 1, "L1-BBB", "L1", D(2023, 6, 1), true, "L1-BBB", "L1", D(2023, 6, 1)});
        Lic({3, 12, "000003/23", 1, {}, {}, {}, false, {}, {}, {}});
        Lic({4, 13, "000004/23", 1, {}, {}, {}, true, "L1-DDD", "L1", D(2023, 5, 11)});
        Lic({5, 12, "000005/23", 1, {}, {}, {}, true, "L1-EEE", "L1", D(2023, 5, 12), "S"});
        // Phase 2: a newer key there, sent without a date.
        Lic({6, 12, "000006/23", 1, "L2-OLD", "L2", D(2024, 1, 5), true, "L2-NEW", "C", {}});
        // Waiver and non-requirement: a waiver with its key there, a non-requirement with none.
        Lic({7, 12, "000007/23", 2, {}, {}, {}, true, "DI-GGG", "DI", D(2023, 7, 7)});
        Lic({8, 12, "000008/23", 3, {}, {}, {}, false, {}, {}, {}});

        // Contracts of processes 1 and 2 (through the process link of each exercise).
        Inserir(*m_atual, "CADLICITACAO",
                {{"DB", kDb}, {"PK_CADLICITACAO", 1}, {"NLICITACAO", 100}, {"NUMLIC", 1}});
        Inserir(*m_atual, "CADLICITACAO",
                {{"DB", kDb}, {"PK_CADLICITACAO", 2}, {"NLICITACAO", 200}, {"NUMLIC", 2}});
        Inserir(*m_anterior, "CADLICITACAO",
                {{"DB", kDb}, {"PK_CADLICITACAO", 1}, {"NLICITACAO", 100}, {"NUMLIC", 501}});
        Inserir(*m_anterior, "CADLICITACAO",
                {{"DB", kDb}, {"PK_CADLICITACAO", 2}, {"NLICITACAO", 200}, {"NUMLIC", 502}});
        Contrato(*m_atual, 1, "0001/23", 100, {});
        Contrato(*m_anterior, 1, "0001/23", 100,
                 {{"SEQTCE", 555}, {"ENVIOU_TCE", "I"}, {"DTENVIO_TCE", D(2023, 8, 1)}});
        Contrato(*m_atual, 2, "0002/23", 200,
                 {{"SEQTCE", 777}, {"ENVIOU_TCE", "I"}, {"DTENVIO_TCE", D(2023, 8, 2)}});
        Contrato(*m_anterior, 2, "0002/23", 200,
                 {{"SEQTCE", 777}, {"ENVIOU_TCE", "I"}, {"DTENVIO_TCE", D(2023, 8, 2)}});
        // A contract ended by termination, sent in the previous exercise.
        const QVariantMap anulado{
            {"TIPOANU", "2"}, {"DTANULA", D(2023, 11, 20)}, {"SEQTCE", 888}, {"ENVIOU_TCE", "I"}};
        Contrato(*m_atual, 3, "0003/23", 300, anulado);
        Contrato(*m_anterior, 3, "0003/23", 300, anulado);

        // Amendments: key missing here (written with leading zeros there), keys agreeing as numbers,
        // a term of 2018 closed before 2019 (never listed), and the termination row.
        Aditivo(*m_atual, 1, "0001/23", "00001/23", D(2023, 9, 1), {});
        Aditivo(*m_anterior, 1, "0001/23", "00001/23", D(2023, 9, 1),
                {{"CODTCE", "00042"}, {"ENVIOU_TCE", "S"}, {"DTENVIO_TCE", D(2023, 9, 10)}});
        Aditivo(*m_atual, 2, "0001/23", "00002/23", D(2023, 10, 1),
                {{"CODTCE", "43"}, {"ENVIOU_TCE", "S"}, {"DTENVIO_TCE", D(2023, 10, 5)}});
        Aditivo(*m_anterior, 2, "0001/23", "00002/23", D(2023, 10, 1),
                {{"CODTCE", "0043"}, {"ENVIOU_TCE", "S"}, {"DTENVIO_TCE", D(2023, 10, 5)}});
        Aditivo(*m_atual, 3, "0001/23", "00003/18", D(2018, 3, 1), {{"DATAENCERRAMENTO", D(2018, 12, 31)}});
        Aditivo(*m_anterior, 3, "0001/23", "00003/18", D(2018, 3, 1),
                {{"CODTCE", "50"}, {"ENVIOU_TCE", "S"}});
        Aditivo(*m_atual, 4, "0003/23", "00000/00", D(2023, 11, 20), {{"DESCRICAO", " anulado "}});
        Aditivo(*m_anterior, 4, "0003/23", "00000/00", D(2023, 11, 20),
                {{"DESCRICAO", "ANULADO"},
                 {"CODTCE", "91"},
                 {"ENVIOU_TCE", "R"},
                 {"DTENVIO_TCE", D(2023, 11, 25)}});
        // The database's own audit of the client record is not the import's.
        m_atual->ExecSQL("DELETE FROM LOG_DB");
    }

    // A trigger of the current exercise that refuses the updates of one table whose condition holds.
    void Recusar(const QString &tabela, const QString &condicao) {
        m_atual->ExecDirect(QStringLiteral("CREATE EXCEPTION E_RECUSADO 'Atualização recusada pelo teste'"));
        m_atual->ExecDirect(
            QStringLiteral("CREATE TRIGGER T_RECUSA FOR %1 ACTIVE BEFORE UPDATE POSITION 99 AS "
                           "BEGIN IF (%2) THEN EXCEPTION E_RECUSADO; END")
                .arg(tabela, condicao));
    }

    TTestDatabases m_dbs;
    std::unique_ptr<TFDConnection> m_atual, m_anterior;
};
