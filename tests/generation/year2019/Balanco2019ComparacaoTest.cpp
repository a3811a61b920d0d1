// The 2019 balance against the 2020 rules on one exercise of two entities, for the city hall alone and
// for the consolidated list: the eighteen files are the same byte for byte but for the files of the
// list below, each with the rule that makes it differ. Any other difference fails, and so does a listed
// rule that this exercise's rows should show and do not.
#include "generation/year2019/Balanco2019Fixture.h"

namespace {

// The files whose 2019 rules differ from 2020's; true when the fixture's rows must show it.
const QMap<QString, bool> kDiferencas = {
    {"REP", true}, // the amounts in 13 characters (a record of 59)
    {"BLP", true}, // the amounts in 13 characters (a record of 38), the "1232101" accounts in group "05"
    {"REC", true}, // the "9" codes outside "95" summed as revenues with their signs inverted
    {"DES", true}, // a negative change of kind 8 or above is a transposition, not a reduction; a
                   // source's authorised budget with every change
    {"AFD", false}, // a bank account whose unit is not registered left out (2020: under unit 0)
    {"APB", true}, // each asset on its own account, "03" on "1232101", sales at book value, unsigned
                   // revaluations
};

class Balanco2019ComparacaoTest : public Balanco2019TestBase {
protected:
    void SetUp() override {
        Balanco2019TestBase::SetUp();
        Exec("UPDATE TABEMPRESA SET ENDERECO = 'RUA A, 1', BAIRRO = 'CENTRO', CEP = '75000-000', CGC = "
             "'01234567000189'");
        Exec("UPDATE TABEMPRESA SET TIPORESULTADOPATRIMONIAL_TCE = 1, VALORRESULTADOPATRIMONIAL_TCE = 120.50 "
             "WHERE EMPRESA = 1");
        DuasAcoes();
        Exec("INSERT INTO DESALD (DB, NLANC, FICHA, FK_DESDIS, DTLAN, VALOR, IE) VALUES (1, 1, 2, 2, "
             "'2019-04-01', -30.00, 8)");
        Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, CODRE_ORIGEM) VALUES (1, '91118011', 'RESTITUICAO', "
             "'91118011')");
        Exec("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONGRUPO, FONCODIGO, "
             "VINGRUPO) VALUES (1, 30, 30, '91118011', 1, 'N', 40.00, '1', '00', '100')");
        Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, 3, 30, '2019-05-10', 25.00)");
        Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, CODLOCC, BANCO, AGENCIA_XML, CONTA_XML) VALUES "
             "(1, 1, '1', 1, '01001', '001', '0012', '12345')");
        Exec("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, CONTA, CONTAD, BALCO_TCE, FONGRUPO, "
             "FONCODIGO, VINGRUPO, SALDOINICIAL) VALUES (1, 1, 1, '1', 1, '111120100', '1', '5', '100', 100.00)");
        // a payable carried over from 2018, a work of the exercise and a permanent credit
        RestoAPagar(60, 1, "500.00", "200.00");
        Exec("UPDATE DESPES SET DATAE = '2018-05-01', ANO_RESTO = '2018' WHERE PK_DESPES = 60");
        Exec("UPDATE VIEWLIQ SET DATAE = '2019-06-01' WHERE PK_VIEWLIQ = 60");
        Exec("UPDATE DESSUB SET DTPAG = '2019-06-10' WHERE PK_DESSUB = 60");
        Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO, VALOR) "
             "VALUES (1, 40, 40, '2019', 1, '01001', 'AMPLIACAO DO POSTO', 64000.00)");
        Conta("112510199", "DIVIDA ATIVA", "P");
        // a receivable of the city hall on an allocation of the extra-budget sheet 5
        Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (1, 70, 70, 1, 'S', 5)");
        Exec("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI, FICHA_DES) VALUES "
             "(1, 9002, 1, 4, '2019-04-15', '113110101', 45.00, 0, 70)");
        Bem(903, 2, "123110501", "2019-02-01", "700.00", "MESA");
        Bem(904, 1, "123210101", "2019-03-01", "900.00", "TORNO");
        Mov(904, "123210101", "R", "-50.00", "2019-06-01");
        Exec("INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, DESCRICAO, EMPRESA, TPLANCAMENTO, LEI, DTLEI, "
             "VLSALDOANT, VLCONTRATO) VALUES (1, 1, 1, 'EMPRESTIMO', 1, '01', 123, '2015-05-10', 1000.00, 0)");
        DiarioDasDuasEntidades(2019);
        Conta("237110100", "SUPERAVIT");
        Conta("123210101", "MAQUINAS INDUSTRIAIS");
        for (int e : {1, 2}) {
            Lanc(e, "112510199", 0, "2019-01-01", "400.00", "0");
            Lanc(e, "237110100", 0, "2019-01-01", "0", "700.00");
            Lanc(e, "123210101", 5, "2019-04-01", "250.00", "0");
        }
    }
};

// The comparison means something only where the files have records: every file but DDA has some.
TEST_F(Balanco2019ComparacaoTest, TheFixtureGivesEveryFileButDdaRecords) {
    const QStringList arquivos = {"IDE", "ORGAO", "ISI", "REC", "DES", "AFD", "AFR", "APB", "ROP",
                                  "APC", "PFR",   "PFD", "PPD", "REP", "COM", "BLP", "DDA", "BAC"};
    auto g = Novo2019();
    TRecordingDialogService::TScope caixas;
    ASSERT_TRUE(Roda(*g, arquivos, QStringLiteral("1, 2")));
    QStringList vazios;
    for (const QString &a : arquivos) {
        const QString nome = a == u"IDE" || a == u"ORGAO" ? a + QStringLiteral(".txt") : a + QStringLiteral("2019.txt");
        if (Linhas(nome).size() < (a == u"IDE" ? 1 : 2))
            vazios << a;
    }
    EXPECT_EQ(vazios, QStringList({"DDA"}));
}

TEST_F(Balanco2019ComparacaoTest, TheTwoRulesDifferOnlyInTheListedFiles) {
    ComparaBalancos([this] { return Novo2019(); }, [this] { return Novo2020Em2019(); }, kDiferencas);
}

} // namespace
