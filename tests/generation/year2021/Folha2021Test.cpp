// The payroll ids of 2021 from a Tasmor.FDB fixture: each entity in its own mode, a manual commitment
// found by its company and number whatever its month, an automatic one by its control id.
#include "generation/support/GeracaoFixture.h"
#include "generation/year2021/DmArqs_2021.h"

namespace {

class Folha2021Test : public GeracaoTest {
protected:
    void SetUp() override {
        GeracaoTest::SetUp();
        AbreTasmor();
        auto t = [&](const char *sql) { tasmor->ExecSQL(sql); };
        // Company 1 serves entity 1 (automatic); company 2 serves entities 2 and 3 by hand.
        t("INSERT INTO EMPRESA (CODIGO, QUVA_EMPRESA) VALUES (1, '1')");
        t("INSERT INTO EMPRESA (CODIGO, QUVA_EMPRESA) VALUES (2, '2, 3')");
        t("INSERT INTO TasmorGO_EMPRESA (EMPRESA, BUSCAREMPENHOMANUALQUVA) VALUES (2, 'S')");
        // The February payrolls of both companies, paid on 5 March; company 2's was sent to the court
        // only as a budget execution (no payroll id).
        t("INSERT INTO REFERENCIA (EMPRESA, CODIGO, MES, ANO, DTPAGTO) VALUES (1, 10, 2, 2022, "
          "'2022-03-05')");
        t("INSERT INTO REFERENCIA (EMPRESA, CODIGO, MES, ANO, DTPAGTO) VALUES (2, 20, 2, 2022, "
          "'2022-03-05')");
        t("INSERT INTO REFERENCIA (EMPRESA, CODIGO, MES, ANO, DTPAGTO) VALUES (2, 21, 4, 2021, "
          "'2021-05-05')");
        t("INSERT INTO BASES (EMPRESA, REFERENCIA, ID_TCEGO, RECIBO_TCEGO) VALUES (1, 10, 'FOLHA-1-02', "
          "'R1')");
        t("INSERT INTO BASES (EMPRESA, REFERENCIA, ID_TCEGO, RECIBO_TCEGO) VALUES (2, 20, NULL, NULL)");
        t("INSERT INTO BASES (EMPRESA, REFERENCIA, ID_TCEGO, RECIBO_TCEGO) VALUES (2, 21, 'FOLHA-2-04-21', "
          "'R21')");
        t("INSERT INTO TasmorGO_EXECUCAOORCAMENTARIA (ID_EXECUCAOORCAMENTARIA, EMPRESA, REFERENCIA, MES, "
          "ANO, "
          "ID_TCEGO, RECIBO_TCEGO) VALUES (100, 1, 10, 2, 2022, 'EXEC-1-02', 'RE1')");
        t("INSERT INTO TasmorGO_EXECUCAOORCAMENTARIA (ID_EXECUCAOORCAMENTARIA, EMPRESA, REFERENCIA, MES, "
          "ANO, "
          "ID_TCEGO, RECIBO_TCEGO) VALUES (200, 2, 20, 2, 2022, 'EXEC-2-02', 'RE2')");
        t("INSERT INTO TasmorGO_EXECUCAOORCAMENTARIA (ID_EXECUCAOORCAMENTARIA, EMPRESA, REFERENCIA, MES, "
          "ANO, "
          "ID_TCEGO, RECIBO_TCEGO) VALUES (210, 2, 21, 4, 2021, 'EXEC-2-04-21', 'RE21')");
        t("INSERT INTO TasmorEMPENHOS_CTRL (ID, EMPRESA, REFERENCIA) VALUES (501, 1, 10)");
        // Commitment 777 of company 2's February payroll, first paid on 2 March (then on 20 April);
        // commitment 555 of company 1's February payroll, issued by hand; commitment 778 of April 2021.
        t("INSERT INTO TasmorGO_EMPENHO (ID_EMPENHO, NUMEROEMPENHO, ID_EXECUCAOORCAMENTARIA) VALUES (1, 777, "
          "200)");
        t("INSERT INTO TasmorGO_EMPENHO (ID_EMPENHO, NUMEROEMPENHO, ID_EXECUCAOORCAMENTARIA) VALUES (2, 555, "
          "100)");
        t("INSERT INTO TasmorGO_EMPENHO (ID_EMPENHO, NUMEROEMPENHO, ID_EXECUCAOORCAMENTARIA) VALUES (3, 778, "
          "210)");
        t("INSERT INTO TasmorGO_ORDEMPAGAMENTO (ID_EMPENHO, DATAPAGAMENTO) VALUES (1, '2022-04-20')");
        t("INSERT INTO TasmorGO_ORDEMPAGAMENTO (ID_EMPENHO, DATAPAGAMENTO) VALUES (1, '2022-03-02')");
        Exec("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FOLHA_CTRL_ID) VALUES (1, 1, 1, 501)");
        g = NovoGerador(TDmArqs_2021::Perfil2021());
        g->CarregaIntegracaoFolha();
    }
    QString Busca(const char *ent, const char *nro, const char *id, const char *col, const char *mes = "") {
        return g->BuscaIdsFolha(ent, nro, id, col, mes);
    }
    std::unique_ptr<TDmArqsBase> g;
};

TEST_F(Folha2021Test, TheEntityMapsSplitACompanyServingSeveralEntities) {
    EXPECT_TRUE(g->temIntegracaoTasmor);
    EXPECT_EQ(g->listaEntidade_EmpenhoFolhaManual.value("2"), "S");
    EXPECT_EQ(g->listaEntidade_EmpenhoFolhaManual.value("3"), "S");
    EXPECT_EQ(g->listaEntidadeQUVA_Tasmor.value("3"), "2, 3");
    EXPECT_EQ(g->listaEntidade_EmpenhoFolhaManual.value("1"), "N");
}

TEST_F(Folha2021Test, AManualCommitmentIsFoundByCompanyAndNumberWhateverItsMonth) {
    struct TCaso {
        const char *entidade, *numero, *coluna, *mes, *esperado;
    };
    const TCaso casos[] = {
        {"2", "777", "IDEXECUCAOORCAMENTARIAZUV", "02", "EXEC-2-02"},
        {"3", "777", "IDEXECUCAOORCAMENTARIAZUV", "11", "EXEC-2-02"},
        {"2", "777", "IDEXECUCAOORCAMENTARIAZUV", "", "EXEC-2-02"},
        // a null column is no answer
        {"2", "777", "IDFOLHAPAGAMENTOZUV", "02", ""},
        {"3", "778", "IDFOLHAPAGAMENTOZUV", "01", "FOLHA-2-04-21"},
        {"2", "779", "IDFOLHAPAGAMENTOZUV", "04", ""},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(std::string(c.entidade) + " " + c.numero + " " + c.coluna + " " + c.mes);
        EXPECT_EQ(Busca(c.entidade, c.numero, "", c.coluna, c.mes), QLatin1String(c.esperado));
        EXPECT_EQ(g->cdsTasmor_EmpManual->IndexFieldNames(), "QUVA_EMPRESA;NUMEROEMPENHO");
    }
    EXPECT_EQ(g->CdsLog->RecordCount(), 0);
}

TEST_F(Folha2021Test, ABlankPayrollCompanyReturnsEmptyWithoutALogRow) {
    g->listaEntidade_EmpenhoFolhaManual.insert("4", "S");
    g->listaEntidadeQUVA_Tasmor.insert("4", "  ");
    EXPECT_EQ(Busca("4", "777", "", "IDEXECUCAOORCAMENTARIAZUV"), "");
    EXPECT_EQ(g->CdsLog->RecordCount(), 0);
}

TEST_F(Folha2021Test, AnAutomaticCommitmentIsFoundByItsControlIdAmongFiveThousand) {
    EXPECT_EQ(Busca("1", "555", "501", "IDFOLHAPAGAMENTOZUV"), "FOLHA-1-02");
    tasmor->ExecDirect(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 10000; BEGIN WHILE (I < 15000) DO BEGIN "
        "INSERT INTO TasmorEMPENHOS_CTRL (ID, EMPRESA, REFERENCIA) VALUES (:I, 1, 10); I = I + 1; END END");
    conn->ExecDirect("EXECUTE BLOCK AS DECLARE I INTEGER = 10000; BEGIN WHILE (I < 15000) DO BEGIN "
                     "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FOLHA_CTRL_ID) VALUES (1, :I, :I, :I); I = I "
                     "+ 1; END END");
    // a new generator loads the control ids afresh
    g = NovoGerador(TDmArqs_2021::Perfil2021());
    g->CarregaIntegracaoFolha();
    EXPECT_EQ(Busca("1", "1", "14999", "IDFOLHAPAGAMENTOZUV"), "FOLHA-1-02");
    EXPECT_EQ(Busca("1", "1", "10000", "IDEXECUCAOORCAMENTARIAZUV"), "EXEC-1-02");
    EXPECT_EQ(g->cdsTasmor_EmpAutomatico->RecordCount(), 5001);
    EXPECT_EQ(g->cdsTasmor_EmpAutomatico->IndexFieldNames(), "ID");
    EXPECT_EQ(g->CdsLog->RecordCount(), 0);
}

} // namespace
