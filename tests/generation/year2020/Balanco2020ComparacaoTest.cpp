// The 2020 balance against the 2022 rules on one exercise of two entities, for the city hall alone and
// for the consolidated list: the eighteen files are the same byte for byte but for the files of the
// list below, each with the rule that makes it differ. Any other difference fails, and so does a listed
// rule that this exercise's rows should show and do not.
#include "generation/year2020/Balanco2020Fixture.h"

namespace {

// The files whose 2020 rules differ from 2022's; true when the fixture's rows must show it.
const QMap<QString, bool> kArquivosDiferentes = {
    {"ORGAO", true}, // every entity, the extinct one too, and "00" for an unmapped type
    {"REC", true},   // a deduction named by the court's table, not by the name stored with it
    {"AFD", false},  // per budget unit (2022 sums the units)
    {"AFR", true},   // only the entries of extra-budget sheets, the sources opened without kind 2
    {"PFD", true},   // one record per entity and account, the checks naming the account
    {"APC", true},   // the permanent credits from the journal, not from the register's document
    {"PFR", true},   // the payables in one query, a creditor missing from the register kept (2022: left out)
    {"BLP", true},   // the journal alone: no debt register, no credits document, the older grouping
    {"REP", true},   // the net positions from the "237" accounts of the whole journal
    {"PPD", true},   // the type "02" for a debt of kind "04", "01" otherwise
};

class Balanco2020ComparacaoTest : public Balanco2020TestBase {
protected:
    void SetUp() override {
        Balanco2020TestBase::SetUp();
        Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, CODRE_ORIGEM) VALUES (1, '11125001', 'IPTU', "
             "'11125001')");
        ExercicioComparado(2020);
        // a deduction of the court's table with a name of its own
        Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, CODRE_ORIGEM) VALUES (1, '9511', 'DEDUCAO', '9511')");
        Exec("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONGRUPO, FONCODIGO, "
             "VINGRUPO) VALUES (1, 20, 20, '9511', 1, 'N', 0, '1', '00', '100')");
        Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR, COD_TCE, NOMRE_TCE) VALUES (1, 11, "
             "'11125001', '9511', 100.00, '91718.01.2.1', 'NOME GUARDADO')");
        Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, FICHADEDUZ, DTLAN, VAREC) VALUES (1, 3, 20, 11, '2020-02-10', "
             "-80.00)");
        // a bank account of the city hall without check digit
        Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, CODLOCC, BANCO, AGENCIA_XML, CONTA_XML) VALUES "
             "(1, 50, '50', 1, '01001', '001', '0012', '12345')");
        Exec("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, CONTA, CONTAD, BALCO_TCE, FONGRUPO, "
             "FONCODIGO, VINGRUPO, SALDOINICIAL) VALUES (1, 50, 50, '50', 1, '111120100', '1', '00', '100', "
             "100.00)");
        // a payable carried over from 2019 whose creditor is not in the register
        RestoAPagarDoAno(60, 1, "500.00", "200.00", 2020);
        // two deposit accounts of the city hall under one title, on the journal's extra-budget sheet 5
        for (const char *conta : {"218810199", "218820199"}) {
            Conta(conta, "DEPOSITOS", "F");
            Lanc(1, conta, 5, "2020-06-01", "0", "40.00");
            Exec(QStringLiteral("UPDATE CONDIA_TCE SET FICHA_REC = 5 WHERE PK_CONDIA_TCE = %1").arg(m_pk));
        }
    }
};

TEST_F(Balanco2020ComparacaoTest, TheTwoRulesDifferOnlyInTheListedFiles) {
    // the 2022 APC asks for its register's document, which 2020 does not read
    ComparaBalancos([this] { return Novo2020(); }, [this] { return Novo2022Em2020(); }, kArquivosDiferentes,
                    [](const QString &l) { return l.startsWith(QLatin1String("B.APC.")); });
}

} // namespace
