#pragma once
// The payroll lookups' Tasmor.FDB fixture of the older exercises: company 1 serves entity 1 by its
// generated commitments' control ids, company 2 serves entities 2 and 3 by hand; the February payrolls
// of 2022, an April payroll of 2021, and their commitments and payment orders. The generator under the
// profile the test gives has loaded the payroll integration.
#include "generation/support/GeracaoFixture.h"

class FolhaTasmorTest : public GeracaoTest {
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
        g = NovoGerador(Perfil());
        g->CarregaIntegracaoFolha();
    }
    virtual TPerfilGeracao Perfil() const = 0;
    QString Busca(const char *ent, const char *nro, const char *id, const char *col, const char *mes = "") {
        return g->BuscaIdsFolha(ent, nro, id, col, mes);
    }
    std::unique_ptr<TDmArqsBase> g;
};
