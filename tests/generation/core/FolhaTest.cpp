// Court ids of payroll commitments from a Tasmor.FDB fixture: automatic and manual lookups.
#include "generation/support/GeracaoFixture.h"

namespace {

class FolhaTest : public GeracaoTest {
protected:
    void SetUp() override {
        GeracaoTest::SetUp();
        AbreTasmor();
        auto t = [&](const char *sql) { tasmor->ExecSQL(sql); };
        // Company 1 serves entity 1 (automatic); company 2 serves entities 2 and 3 by hand.
        t("INSERT INTO EMPRESA (CODIGO, QUVA_EMPRESA) VALUES (1, '1')");
        t("INSERT INTO EMPRESA (CODIGO, QUVA_EMPRESA) VALUES (2, '2, 3')");
        t("INSERT INTO TasmorGO_EMPRESA (EMPRESA, BUSCAREMPENHOMANUALQUVA) VALUES (2, 'S')");
        t("INSERT INTO REFERENCIA (EMPRESA, CODIGO, MES, ANO, DTPAGTO) VALUES (1, 10, 3, 2026, "
          "'2026-04-05')");
        t("INSERT INTO REFERENCIA (EMPRESA, CODIGO, MES, ANO, DTPAGTO) VALUES (1, 11, 4, 2026, "
          "'2026-05-05')");
        t("INSERT INTO REFERENCIA (EMPRESA, CODIGO, MES, ANO, DTPAGTO) VALUES (2, 20, 3, 2026, "
          "'2026-04-05')");
        t("INSERT INTO BASES (EMPRESA, REFERENCIA, ID_TCEGO, RECIBO_TCEGO) VALUES (1, 10, 'FOLHA-1-03', "
          "'R1')");
        t("INSERT INTO BASES (EMPRESA, REFERENCIA, ID_TCEGO, RECIBO_TCEGO) VALUES (1, 11, 'FOLHA-1-04', "
          "'R1B')");
        t("INSERT INTO BASES (EMPRESA, REFERENCIA, ID_TCEGO, RECIBO_TCEGO) VALUES (2, 20, 'FOLHA-2-03', "
          "'R2')");
        t("INSERT INTO TasmorGO_EXECUCAOORCAMENTARIA (ID_EXECUCAOORCAMENTARIA, EMPRESA, REFERENCIA, MES, "
          "ANO, "
          "ID_TCEGO, RECIBO_TCEGO) VALUES (100, 1, 10, 3, 2026, 'EXEC-1-03', 'RE1')");
        t("INSERT INTO TasmorGO_EXECUCAOORCAMENTARIA (ID_EXECUCAOORCAMENTARIA, EMPRESA, REFERENCIA, MES, "
          "ANO, "
          "ID_TCEGO, RECIBO_TCEGO) VALUES (200, 2, 20, 3, 2026, 'EXEC-2-03', 'RE2')");
        // Control ids of generated commitments; 503's reference has no budget-execution send.
        t("INSERT INTO TasmorEMPENHOS_CTRL (ID, EMPRESA, REFERENCIA) VALUES (501, 1, 10)");
        t("INSERT INTO TasmorEMPENHOS_CTRL (ID, EMPRESA, REFERENCIA) VALUES (503, 1, 11)");
        // Commitments issued by hand, with their payment orders (first payment in April).
        t("INSERT INTO TasmorGO_EMPENHO (ID_EMPENHO, NUMEROEMPENHO, ID_EXECUCAOORCAMENTARIA) VALUES (1, 777, "
          "200)");
        t("INSERT INTO TasmorGO_EMPENHO (ID_EMPENHO, NUMEROEMPENHO, ID_EXECUCAOORCAMENTARIA) VALUES (2, 555, "
          "100)");
        t("INSERT INTO TasmorGO_ORDEMPAGAMENTO (ID_EMPENHO, DATAPAGAMENTO) VALUES (1, '2026-05-02')");
        t("INSERT INTO TasmorGO_ORDEMPAGAMENTO (ID_EMPENHO, DATAPAGAMENTO) VALUES (1, '2026-04-20')");
        Exec("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FOLHA_CTRL_ID) VALUES (1, 1, 1, 501)");
        Exec("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FOLHA_CTRL_ID) VALUES (1, 2, 2, 503)");
        Exec("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FOLHA_CTRL_ID) VALUES (1, 3, 3, NULL)");
        g = NovoGerador();
        g->CarregaIntegracaoFolha();
    }
    QString Busca(const char *ent, const char *nro, const char *id, const char *col, const char *mes = "03") {
        return g->BuscaIdsFolha(ent, nro, id, col, "2026", mes);
    }
    std::unique_ptr<TDmArqsBase> g;
};

TEST_F(FolhaTest, TheCompaniesGiveEachEntityItsModeAndCompanyCode) {
    EXPECT_TRUE(g->temIntegracaoTasmor);
    EXPECT_EQ(g->listaEntidade_EmpenhoFolhaManual.value("1"), "N");
    EXPECT_EQ(g->listaEntidadeQUVA_Tasmor.value("1"), "1");
    // "2, 3": one entry per code, without the blank, each mapped to the whole text.
    EXPECT_EQ(g->listaEntidade_EmpenhoFolhaManual.value("2"), "S");
    EXPECT_EQ(g->listaEntidade_EmpenhoFolhaManual.value("3"), "S");
    EXPECT_EQ(g->listaEntidadeQUVA_Tasmor.value("3"), "2, 3");
    EXPECT_FALSE(g->listaEntidadeQUVA_Tasmor.contains(" 3"));
    EXPECT_EQ(g->CdsLog->RecordCount(), 0);
}

TEST_F(FolhaTest, AutomaticEntitiesAreFoundByTheirControlId) {
    EXPECT_EQ(Busca("1", "10", "501", "IDFOLHAPAGAMENTOZUV"), "FOLHA-1-03");
    EXPECT_EQ(Busca("1", "10", "501", "IDEXECUCAOORCAMENTARIAZUV"), "EXEC-1-03");
    EXPECT_EQ(Busca("1", "10", "501", "RECIBOFOLHAPAGAMENTOZUV"), "R1");
    // An entity no payroll company names is automatic too.
    EXPECT_EQ(Busca("9", "10", "503", "IDFOLHAPAGAMENTOZUV"), "FOLHA-1-04");
    EXPECT_EQ(g->CdsLog->RecordCount(), 0);
}

TEST_F(FolhaTest, ANullColumnInTheAutomaticDataFallsBackToTheManualLookup) {
    // 503 has no budget-execution send: the automatic row is filtered out; commitment 555 by hand has one.
    EXPECT_EQ(Busca("1", "555", "503", "IDEXECUCAOORCAMENTARIAZUV"), "EXEC-1-03");
    EXPECT_EQ(Busca("1", "556", "503", "IDEXECUCAOORCAMENTARIAZUV"), "");
}

TEST_F(FolhaTest, ManualEntitiesSearchByCompanyNumberYearAndMonthOrPaymentMonth) {
    EXPECT_EQ(Busca("2", "777", "", "IDFOLHAPAGAMENTOZUV", "03"), "FOLHA-2-03");
    EXPECT_EQ(Busca("3", "777", "", "IDEXECUCAOORCAMENTARIAZUV", "03"), "EXEC-2-03");
    // The run's month differs from the reference but is the month of the first payment order.
    EXPECT_EQ(Busca("2", "777", "", "IDFOLHAPAGAMENTOZUV", "04"), "FOLHA-2-03");
    EXPECT_EQ(Busca("2", "777", "", "IDFOLHAPAGAMENTOZUV", "05"), "");
    // A manual entity never takes the automatic answer, even for a known control id.
    EXPECT_EQ(Busca("2", "1234", "501", "IDFOLHAPAGAMENTOZUV"), "");
    EXPECT_EQ(g->CdsLog->RecordCount(), 0);
}

// A commitment number comes back every exercise: a manual commitment is the one of the run's year, by the
// month of its payroll reference or of its first payment, never the same number and month of another year.
TEST_F(FolhaTest, AManualCommitmentIsTheOneOfTheRunsYear) {
    // commitment 888 of company 2 in March 2025 (paid in April 2025) and in March 2026 (not paid)
    auto t = [&](const char *sql) { tasmor->ExecSQL(sql); };
    t("INSERT INTO REFERENCIA (EMPRESA, CODIGO, MES, ANO, DTPAGTO) VALUES (2, 21, 3, 2025, '2025-04-05')");
    t("INSERT INTO BASES (EMPRESA, REFERENCIA, ID_TCEGO, RECIBO_TCEGO) VALUES (2, 21, 'FOLHA-2-03-25', 'R25')");
    t("INSERT INTO TasmorGO_EXECUCAOORCAMENTARIA (ID_EXECUCAOORCAMENTARIA, EMPRESA, REFERENCIA, MES, ANO, "
      "ID_TCEGO, RECIBO_TCEGO) VALUES (210, 2, 21, 3, 2025, 'EXEC-2-03-25', 'RE25')");
    t("INSERT INTO TasmorGO_EMPENHO (ID_EMPENHO, NUMEROEMPENHO, ID_EXECUCAOORCAMENTARIA) VALUES (3, 888, 210)");
    t("INSERT INTO TasmorGO_ORDEMPAGAMENTO (ID_EMPENHO, DATAPAGAMENTO) VALUES (3, '2025-04-10')");
    t("INSERT INTO TasmorGO_EMPENHO (ID_EMPENHO, NUMEROEMPENHO, ID_EXECUCAOORCAMENTARIA) VALUES (4, 888, 200)");
    const struct {
        const char *ano, *mes, *esperado;
    } casos[] = {
        {"2026", "03", "FOLHA-2-03"}, {"2025", "03", "FOLHA-2-03-25"}, {"2025", "04", "FOLHA-2-03-25"},
        {"2026", "04", ""},           {"2024", "03", ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(g->BuscaIdsFolha("2", "888", "", "IDFOLHAPAGAMENTOZUV", c.ano, c.mes), c.esperado)
            << c.ano << '/' << c.mes;
    EXPECT_EQ(g->CdsLog->RecordCount(), 0);
}

// The commitments of an entity looked up by hand never load the automatic data, though they carry a
// control id; the first automatic entity's look-up loads it.
TEST_F(FolhaTest, AManualEntitysLookupsNeverLoadTheAutomaticData) {
    EXPECT_EQ(Busca("2", "777", "501", "IDFOLHAPAGAMENTOZUV"), "FOLHA-2-03");
    EXPECT_EQ(Busca("3", "1234", "503", "IDFOLHAPAGAMENTOZUV"), "");
    EXPECT_FALSE(g->cdsTasmor_EmpAutomatico->Active());
    EXPECT_EQ(Busca("1", "10", "501", "IDFOLHAPAGAMENTOZUV"), "FOLHA-1-03");
    EXPECT_TRUE(g->cdsTasmor_EmpAutomatico->Active());
}

TEST_F(FolhaTest, WithoutControlIdsTheAutomaticDatasetNeverOpens) {
    Exec("UPDATE DESPES SET FOLHA_CTRL_ID = NULL");
    EXPECT_EQ(Busca("1", "555", "501", "IDEXECUCAOORCAMENTARIAZUV"), "EXEC-1-03");
    EXPECT_FALSE(g->cdsTasmor_EmpAutomatico->Active());
}

TEST_F(FolhaTest, ThousandsOfControlIdsNeedNoListLimit) {
    tasmor->ExecDirect(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 10000; BEGIN WHILE (I < 15000) DO BEGIN "
        "INSERT INTO TasmorEMPENHOS_CTRL (ID, EMPRESA, REFERENCIA) VALUES (:I, 1, 10); I = I + 1; END END");
    conn->ExecDirect("EXECUTE BLOCK AS DECLARE I INTEGER = 10000; BEGIN WHILE (I < 15000) DO BEGIN "
                     "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FOLHA_CTRL_ID) VALUES (1, :I, :I, :I); I = I "
                     "+ 1; END END");
    EXPECT_EQ(Busca("1", "1", "14999", "IDFOLHAPAGAMENTOZUV"), "FOLHA-1-03");
    EXPECT_EQ(Busca("1", "1", "10000", "IDFOLHAPAGAMENTOZUV"), "FOLHA-1-03");
    EXPECT_EQ(Busca("1", "1", "501", "IDFOLHAPAGAMENTOZUV"), "FOLHA-1-03");
    EXPECT_EQ(g->cdsTasmor_EmpAutomatico->RecordCount(), 5002);
    EXPECT_EQ(g->CdsLog->RecordCount(), 0);
    // Closing the payroll datasets makes the next lookup read again, unfiltered.
    g->FechaConsultasFolha();
    EXPECT_FALSE(g->cdsTasmor_EmpAutomatico->Active());
    EXPECT_EQ(Busca("1", "1", "12345", "IDEXECUCAOORCAMENTARIAZUV"), "EXEC-1-03");
}

// The payroll sent between two runs of one generator (a new control id the accounting database now
// references, a commitment issued by hand, a company switched to issuing by hand) is what the second run
// finds: each run reads the payroll database afresh.
TEST_F(FolhaTest, WhatThePayrollSentBetweenTwoRunsIsFoundByTheSecondRun) {
    const struct {
        const char *entidade, *numero, *controle, *antes, *depois;
    } casos[] = {{"1", "10", "504", "", "FOLHA-1-04"},
                 {"2", "999", "", "", "FOLHA-2-03"},
                 {"4", "666", "", "", "FOLHA-2-03"}};
    for (const auto &c : casos)
        EXPECT_EQ(Busca(c.entidade, c.numero, c.controle, "IDFOLHAPAGAMENTOZUV"), c.antes) << c.entidade;

    auto t = [&](const char *sql) { tasmor->ExecSQL(sql); };
    t("INSERT INTO TasmorEMPENHOS_CTRL (ID, EMPRESA, REFERENCIA) VALUES (504, 1, 11)");
    Exec("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FOLHA_CTRL_ID) VALUES (1, 4, 4, 504)");
    t("INSERT INTO TasmorGO_EMPENHO (ID_EMPENHO, NUMEROEMPENHO, ID_EXECUCAOORCAMENTARIA) VALUES (5, 999, 200)");
    // entity 4 joins company 2, which issues by hand
    t("UPDATE EMPRESA SET QUVA_EMPRESA = '2, 3, 4' WHERE CODIGO = 2");
    t("INSERT INTO TasmorGO_EMPENHO (ID_EMPENHO, NUMEROEMPENHO, ID_EXECUCAOORCAMENTARIA) VALUES (6, 666, 200)");

    g->CarregaIntegracaoFolha(); // as the next run starts
    for (const auto &c : casos)
        EXPECT_EQ(Busca(c.entidade, c.numero, c.controle, "IDFOLHAPAGAMENTOZUV"), c.depois) << c.entidade;
    EXPECT_EQ(g->CdsLog->RecordCount(), 0);
}

TEST_F(FolhaTest, AFailedLookupIsLoggedAndAnswersEmpty) {
    g->Arq = "EMP0326.txt";
    g->Seq = 7;
    EXPECT_EQ(Busca("1", "10", "501", "COLUNA_QUE_NAO_EXISTE"), "");
    ASSERT_EQ(g->CdsLog->RecordCount(), 1);
    g->CdsLog->First();
    EXPECT_EQ(g->CdsLog->FieldByName("erro").AsString(), "Conexão Tasmor");
    EXPECT_EQ(g->CdsLog->FieldByName("descricao").AsString(),
              "Erro ao tentar conectar com a base de dados do Tasmor");
    EXPECT_EQ(g->CdsLog->FieldByName("Arquivo").AsString(), "EMP0326.txt");
    EXPECT_EQ(g->CdsLog->FieldByName("linha").AsInteger(), 7);
    EXPECT_TRUE(g->CdsLog->FieldByName("problema")
                    .AsString()
                    .startsWith("Ocorreu algum erro ao tentar conectar com a base de dados do Tasmor para "
                                "obter dados dos envios de Folha de "
                                "Pagamento ao COLARE.\r\n\r\nErro: "));
    EXPECT_EQ(g->GetQuantidadeErros(), 1);
}

class SemFolhaTest : public GeracaoTest {};

TEST_F(SemFolhaTest, AnAbsentPayrollDatabaseIsSilent) {
    usaTasmor = true;
    tasmor = std::make_unique<TFDConnection>();
    tasmor->Params().Database = Pasta() + "nao-existe/Tasmor.FDB";
    auto g = NovoGerador();
    RegistraEscritorTeste(*g, "FOLHA", "EFP", "SELECT EMPRESA, NOME FROM TABEMPRESA");
    EXPECT_TRUE(g->Gera_arquivos("FOLHA", "1", Pasta(), "03 - MARÇO", false, false, std::nullopt));
    EXPECT_FALSE(g->temIntegracaoTasmor);
    EXPECT_EQ(g->CdsLog->RecordCount(), 0);
    EXPECT_EQ(Textos(), QStringList({"Arquivos gerados com Sucesso!!!"}));
    // No payroll connection configured at all.
    usaTasmor = false;
    auto g2 = NovoGerador();
    g2->CarregaIntegracaoFolha();
    EXPECT_FALSE(g2->temIntegracaoTasmor);
}

} // namespace
