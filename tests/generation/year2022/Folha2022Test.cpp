// The payroll ids of 2022 from a Tasmor.FDB fixture: each entity is looked up in its own mode only, a
// manual commitment by company, number and month (the reference's, else its first payment's), and an
// entity without payroll company is not searched by hand.
#include "generation/support/GeracaoFixture.h"
#include "generation/year2022/DmArqs_2022.h"

namespace {

class Folha2022Test : public GeracaoTest {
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
        g = NovoGerador(TDmArqs_2022::Perfil2022());
        g->CarregaIntegracaoFolha();
    }
    QString Busca(const char *ent, const char *nro, const char *id, const char *col, const char *mes) {
        return g->BuscaIdsFolha(ent, nro, id, col, mes);
    }
    std::unique_ptr<TDmArqsBase> g;
};

TEST_F(Folha2022Test, AManualCommitmentIsFoundByItsMonthOrByTheMonthOfItsFirstPayment) {
    struct TCaso {
        const char *entidade, *numero, *coluna, *mes, *esperado;
    };
    const TCaso casos[] = {
        // the reference's month
        {"2", "777", "IDEXECUCAOORCAMENTARIAZUV", "02", "EXEC-2-02"},
        // the month of the first payment order only
        {"3", "777", "IDEXECUCAOORCAMENTARIAZUV", "03", "EXEC-2-02"},
        // April holds a later payment, not the first
        {"2", "777", "IDEXECUCAOORCAMENTARIAZUV", "04", ""},
        // a row whose asked column is empty is not an answer
        {"2", "777", "IDFOLHAPAGAMENTOZUV", "02", ""},
        // the month alone matches: the April payroll of 2021 answers an April lookup of 2022
        {"2", "778", "IDFOLHAPAGAMENTOZUV", "04", "FOLHA-2-04-21"},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(std::string(c.entidade) + " " + c.numero + " " + c.coluna + " " + c.mes);
        EXPECT_EQ(Busca(c.entidade, c.numero, "", c.coluna, c.mes), QLatin1String(c.esperado));
        EXPECT_EQ(g->cdsTasmor_EmpManual->IndexFieldNames(), "QUVA_EMPRESA;NUMEROEMPENHO;MES");
    }
    EXPECT_EQ(g->CdsLog->RecordCount(), 0);
}

TEST_F(Folha2022Test, AnAutomaticEntityIsNeverLookedUpByHand) {
    EXPECT_EQ(Busca("1", "555", "501", "IDFOLHAPAGAMENTOZUV", "02"), "FOLHA-1-02");
    // 555 stands by hand under company text "1": automatic mode does not go on to it
    EXPECT_EQ(Busca("1", "555", "999", "IDEXECUCAOORCAMENTARIAZUV", "02"), "");
    EXPECT_FALSE(g->cdsTasmor_EmpManual->Active());
    // the 2023 lookup does
    auto g23 = NovoGerador(TDmArqs_2023::Perfil2023());
    g23->CarregaIntegracaoFolha();
    EXPECT_EQ(g23->BuscaIdsFolha("1", "555", "999", "IDEXECUCAOORCAMENTARIAZUV", "2022", "02"), "EXEC-1-02");
}

TEST_F(Folha2022Test, AManualEntityWithoutPayrollCompanySearchesNothing) {
    // entity 4 marked for hand-issued commitments with a blank company text; a commitment of a
    // company whose text is "4" is not its own
    tasmor->ExecSQL("INSERT INTO EMPRESA (CODIGO, QUVA_EMPRESA) VALUES (4, '4')");
    tasmor->ExecSQL(
        "INSERT INTO TasmorGO_EXECUCAOORCAMENTARIA (ID_EXECUCAOORCAMENTARIA, EMPRESA, REFERENCIA, "
        "MES, ANO, ID_TCEGO, RECIBO_TCEGO) VALUES (400, 4, 40, 2, 2022, 'EXEC-4-02', 'RE4')");
    tasmor->ExecSQL("INSERT INTO REFERENCIA (EMPRESA, CODIGO, MES, ANO, DTPAGTO) VALUES (4, 40, 2, 2022, "
                    "'2022-03-05')");
    tasmor->ExecSQL("INSERT INTO BASES (EMPRESA, REFERENCIA, ID_TCEGO, RECIBO_TCEGO) VALUES (4, 40, 'F4', "
                    "'R4')");
    tasmor->ExecSQL(
        "INSERT INTO TasmorGO_EMPENHO (ID_EMPENHO, NUMEROEMPENHO, ID_EXECUCAOORCAMENTARIA) VALUES "
        "(4, 444, 400)");
    g->listaEntidade_EmpenhoFolhaManual.insert("4", "S");
    g->listaEntidadeQUVA_Tasmor.insert("4", "  ");
    EXPECT_EQ(Busca("4", "444", "", "IDEXECUCAOORCAMENTARIAZUV", "02"), "");
    EXPECT_EQ(g->CdsLog->RecordCount(), 0);
    g->listaEntidadeQUVA_Tasmor.insert("4", "4");
    EXPECT_EQ(Busca("4", "444", "", "IDEXECUCAOORCAMENTARIAZUV", "02"), "EXEC-4-02");
}

TEST_F(Folha2022Test, FiveThousandControlIdsAreLookedUp) {
    tasmor->ExecDirect(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 10000; BEGIN WHILE (I < 15000) DO BEGIN "
        "INSERT INTO TasmorEMPENHOS_CTRL (ID, EMPRESA, REFERENCIA) VALUES (:I, 1, 10); I = I + 1; END END");
    conn->ExecDirect("EXECUTE BLOCK AS DECLARE I INTEGER = 10000; BEGIN WHILE (I < 15000) DO BEGIN "
                     "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FOLHA_CTRL_ID) VALUES (1, :I, :I, :I); I = I "
                     "+ 1; END END");
    EXPECT_EQ(Busca("1", "1", "14999", "IDFOLHAPAGAMENTOZUV", "02"), "FOLHA-1-02");
    EXPECT_EQ(Busca("1", "1", "10000", "IDEXECUCAOORCAMENTARIAZUV", "02"), "EXEC-1-02");
    EXPECT_EQ(g->cdsTasmor_EmpAutomatico->RecordCount(), 5001);
    EXPECT_EQ(g->CdsLog->RecordCount(), 0);
}

} // namespace
