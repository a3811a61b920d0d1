// The payroll ids of 2022 from a Tasmor.FDB fixture: each entity is looked up in its own mode only, a
// manual commitment by company, number and month (the reference's, else its first payment's), and an
// entity without payroll company is not searched by hand.
#include "generation/support/FolhaTasmorFixture.h"
#include "generation/year2022/DmArqs_2022.h"

namespace {

class Folha2022Test : public FolhaTasmorTest {
protected:
    TPerfilGeracao Perfil() const override { return TDmArqs_2022::Perfil2022(); }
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
