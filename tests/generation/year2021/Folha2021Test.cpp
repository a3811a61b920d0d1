// The payroll ids of 2021 from a Tasmor.FDB fixture: each entity in its own mode, a manual commitment
// found by its company and number whatever its month, an automatic one by its control id.
#include "generation/support/FolhaTasmorFixture.h"
#include "generation/year2021/DmArqs_2021.h"

namespace {

class Folha2021Test : public FolhaTasmorTest {
protected:
    TPerfilGeracao Perfil() const override { return TDmArqs_2021::Perfil2021(); }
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

// An entity the payroll database does not know has no manual flag: its commitment is found by its
// control id, as an automatic one, and a control id the payroll database lacks is no answer.
TEST_F(Folha2021Test, AnEntityAbsentFromThePayrollDatabaseIsLookedUpByItsControlId) {
    ASSERT_FALSE(g->listaEntidade_EmpenhoFolhaManual.contains("9"));
    EXPECT_EQ(Busca("9", "555", "501", "IDFOLHAPAGAMENTOZUV"), "FOLHA-1-02");
    EXPECT_EQ(Busca("9", "777", "", "IDEXECUCAOORCAMENTARIAZUV"), "");
    EXPECT_EQ(g->CdsLog->RecordCount(), 0);
}

TEST_F(Folha2021Test, AFailedLookupGivesTheTasmorConnectionRowAndAnswersEmpty) {
    // a manual and an automatic lookup of a column the payroll database lacks
    const struct {
        const char *entidade, *numero, *id;
    } casos[] = {{"2", "777", ""}, {"1", "555", "501"}};
    int linhas = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.entidade);
        g->Arq = "OPS0321.txt";
        g->Seq = 4;
        EXPECT_EQ(Busca(c.entidade, c.numero, c.id, "COLUNA_QUE_NAO_EXISTE"), "");
        ASSERT_EQ(g->CdsLog->RecordCount(), ++linhas);
        g->CdsLog->Last();
        EXPECT_EQ(g->CdsLog->FieldByName("erro").AsString(), "Conexão Tasmor");
        EXPECT_EQ(g->CdsLog->FieldByName("descricao").AsString(),
                  "Erro ao tentar conectar com a base de dados do Tasmor");
        EXPECT_EQ(g->CdsLog->FieldByName("tipo").AsString(), "E");
        EXPECT_EQ(g->CdsLog->FieldByName("Arquivo").AsString(), "OPS0321.txt");
        EXPECT_EQ(g->CdsLog->FieldByName("linha").AsInteger(), 4);
        EXPECT_TRUE(g->CdsLog->FieldByName("problema")
                        .AsString()
                        .startsWith("Ocorreu algum erro ao tentar conectar com a base de dados do Tasmor para "
                                    "obter dados dos envios de Folha de Pagamento ao COLARE.\r\n\r\nErro: "));
        EXPECT_EQ(g->CdsLog->FieldByName("solucao").AsString(),
                  "Verifique se a integração com o Tasmor está configurada corretamente e, se estiver, contate o "
                  "suporte.");
    }
}

} // namespace
