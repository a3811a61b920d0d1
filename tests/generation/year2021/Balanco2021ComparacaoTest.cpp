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
        // the revenue's description of 2021 (NOMRE) differs from 2022's (NOMREC)
        Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, NOMRE, CODRE_ORIGEM) VALUES (1, '11125001', 'IPTU', "
             "'IMPOSTO PREDIAL', '11125001')");
        ExercicioComparado(2021);
        // a realizable account of both and the city hall's transfer to the council
        Conta("113510101", "CREDITOS A RECEBER", "F");
        Conta("351200000", "REPASSE CONCEDIDO", "F");
        for (int e : {1, 2})
            Lanc(e, "113510101", 5, "2021-03-01", "70.00", "0");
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
