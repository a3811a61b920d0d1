// The 2021 balance against the 2022 rules on one exercise of two entities, for the city hall alone and
// for the consolidated list: the eighteen files are the same byte for byte but for the files of the
// list below, each with the rule that makes it differ. Any other difference fails, and so does a listed
// rule that this exercise's rows should show and do not.
#include "generation/year2021/Balanco2021Fixture.h"

namespace {

// The files whose 2021 rules differ from 2022's; true when the fixture's rows must show it.
const QMap<QString, bool> kDiferencas = {
    {"REC", true},  // the revenue's other name, revenues with a receipt, deductions by the court's table
    {"AFD", false}, // an account without unit left out, the 2021 placeholder codes (the fixture has no
                    // bank account)
    {"AFR", true},  // the transfers written again under their receiving organ
    {"PFD", true},  // one record per entity and account, the values of each sheet's own entries
    {"PPD", true},  // the type "02" for a debt of kind "04", "01" otherwise
    {"REP", true},  // the net positions from the "237" accounts of the whole journal
    {"BLP", true},  // the journal alone: no debt register, no credits document, the 2021 groups
};

class Balanco2021ComparacaoTest : public Balanco2021TestBase {
protected:
    void SetUp() override {
        Balanco2021TestBase::SetUp();
        Exec("UPDATE TABEMPRESA SET ENDERECO = 'RUA A, 1', BAIRRO = 'CENTRO', CEP = '75000-000', CGC = "
             "'01234567000189'");
        Exec("UPDATE TABEMPRESA SET TIPORESULTADOPATRIMONIAL_TCE = 1, VALORRESULTADOPATRIMONIAL_TCE = 120.50 "
             "WHERE EMPRESA = 1");
        // an entity extinct before the exercise: 2020 lists it, 2021 and 2022 do not
        Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO, COD_UNID, DATA_EXT) VALUES (1, 3, "
             "'CONSORCIO', 3, 99, 1, '2015-01-31')");
        Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, NOMRE, CODRE_ORIGEM) VALUES (1, '11125001', 'IPTU', "
             "'IMPOSTO PREDIAL', '11125001')");
        for (int e : {1, 2}) {
            Exec(QStringLiteral("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, TOTOR, "
                                "FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, %1, %1, '11125001', %2, 'N', "
                                "%3, '1', '00', '100')")
                     .arg(10 + e)
                     .arg(e)
                     .arg(1000 * e));
            Exec(QStringLiteral("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, %1, %2, "
                                "'2021-03-10', %3)")
                     .arg(e)
                     .arg(10 + e)
                     .arg(300 * e));
        }
        DuasAcoes();
        Bem(903, 2, "123110501", "2021-02-01", "700.00", "MESA");
        Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO, VALOR) "
             "VALUES (1, 40, 40, '2021', 1, '01001', 'AMPLIACAO DO POSTO', 64000.00)");
        // an external debt of the city hall, with its movement of the year
        Exec("INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, DESCRICAO, EMPRESA, TPLANCAMENTO, LEI, DTLEI, "
             "VLSALDOANT, VLCONTRATO) VALUES (1, 1, 1, 'EMPRESTIMO EXTERNO', 1, '04', 123, '2015-05-10', "
             "1000.00, 0)");
        Exec("INSERT INTO ZUVGO_DIC_DETALHE (DB, PK_ZUVGO_DIC_DETALHE, CODDIC, FK_ZUVGO_DIC, MESREF, TPDETALHE, "
             "VLRDETALHE) VALUES (1, 1, 1, 1, '06', '01', 150.00)");
        // the journal of both, a permanent credit, the net-worth account, a realizable account and the
        // city hall's transfer to the council
        DiarioDasDuasEntidades(2021);
        Conta("112510199", "DIVIDA ATIVA", "P");
        Conta("237110100", "SUPERAVIT");
        Conta("113510101", "CREDITOS A RECEBER", "F");
        Conta("351200000", "REPASSE CONCEDIDO", "F");
        for (int e : {1, 2}) {
            Lanc(e, "112510199", 0, "2021-01-01", "400.00", "0");
            Lanc(e, "237110100", 0, "2021-01-01", "0", "700.00");
            Lanc(e, "113510101", 5, "2021-03-01", "70.00", "0");
        }
        Lanc(1, "351200000", 5, "2021-06-15", "250.00", "0");
        Exec(QStringLiteral("UPDATE CONDIA_TCE SET EVENTO = '3.R.056', ORGAORECEBEDOR = '2' WHERE "
                            "PK_CONDIA_TCE = %1")
                 .arg(m_pk));
        // two deposit accounts of the city hall under one title, on one extra-budget sheet
        Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, TIPOBALANCO_TCE) VALUES (1, 11, 1, 11, 1)");
        for (const char *conta : {"218810199", "218820199"}) {
            Conta(conta, "CONSIGNACOES", "F");
            Lanc(1, conta, 5, "2021-06-01", "0", "40.00");
            Exec(QStringLiteral("UPDATE CONDIA_TCE SET FICHA_DES = 11 WHERE PK_CONDIA_TCE = %1").arg(m_pk));
        }
    }
};

TEST_F(Balanco2021ComparacaoTest, TheTwoRulesDifferOnlyInTheListedFiles) {
    ComparaBalancos([this] { return Novo2021(); }, [this] { return Novo2022Em2021(); }, kDiferencas);
}

} // namespace
