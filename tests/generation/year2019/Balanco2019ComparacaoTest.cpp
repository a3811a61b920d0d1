// The 2019 balance against the 2020 rules on one exercise of two entities, for the city hall alone and
// for the consolidated list: the eighteen files are the same byte for byte but for the files of the
// list below, each with the rule that makes it differ. Any other difference fails, and so does a listed
// rule that this exercise's rows should show and do not.
#include "generation/year2019/Balanco2019Fixture.h"

#include "foundation/core/RecordingDialogService.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

const QStringList kArquivos = {"IDE", "ORGAO", "ISI", "REC", "DES", "AFD", "AFR", "APB", "ROP",
                               "APC", "PFR",   "PFD", "PPD", "REP", "COM", "BLP", "DDA", "BAC"};

// The files whose 2019 rules differ from 2020's; true when the fixture's rows must show it.
const QMap<QString, bool> kDiferencas = {
    {"REP", true}, // the amounts in 13 characters (a record of 59)
    {"BLP", true}, // the amounts in 13 characters (a record of 38), the "1232101" accounts in group "05"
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
        Bem(903, 2, "123110501", "2019-02-01", "700.00", "MESA");
        Exec("INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, DESCRICAO, EMPRESA, TPLANCAMENTO, LEI, DTLEI, "
             "VLSALDOANT, VLCONTRATO) VALUES (1, 1, 1, 'EMPRESTIMO', 1, '01', 123, '2015-05-10', 1000.00, 0)");
        DiarioDasDuasEntidades(2019);
        Conta("237110100", "SUPERAVIT");
        Conta("123210101", "MAQUINAS INDUSTRIAIS");
        for (int e : {1, 2}) {
            Lanc(e, "237110100", 0, "2019-01-01", "0", "700.00");
            Lanc(e, "123210101", 5, "2019-04-01", "250.00", "0");
        }
    }

    struct TSaida {
        QTemporaryDir pasta;
        QStringList log;
    };
    void Gera(TDmArqs_2026 &g, const QString &entidades, TSaida &s) {
        ASSERT_TRUE(s.pasta.isValid());
        TRecordingDialogService::TScope caixas;
        ASSERT_TRUE(Roda(g, kArquivos, entidades, false, s.pasta.path() + u'/'));
        s.log = Log(g, true);
    }
};

TEST_F(Balanco2019ComparacaoTest, TheTwoRulesDifferOnlyInTheListedFiles) {
    for (const char *entidades : {"1", "1, 2"}) {
        SCOPED_TRACE(entidades);
        TSaida s2019, s2020;
        auto g2019 = Novo2019();
        Gera(*g2019, QLatin1String(entidades), s2019);
        auto g2020 = Novo2020Em2019();
        Gera(*g2020, QLatin1String(entidades), s2020);
        const QStringList nomes = QDir(s2019.pasta.path()).entryList(QDir::Files, QDir::Name);
        ASSERT_EQ(nomes.size(), 18) << nomes.join(' ').toStdString();
        ASSERT_EQ(QDir(s2020.pasta.path()).entryList(QDir::Files, QDir::Name), nomes);
        for (const QString &nome : nomes) {
            SCOPED_TRACE(nome.toStdString());
            const QByteArray a = LeArquivo(s2019.pasta.filePath(nome));
            const QByteArray b = LeArquivo(s2020.pasta.filePath(nome));
            const QString codigo = nome.left(nome.indexOf(QRegularExpression(QStringLiteral("[0-9.]"))));
            if (!kDiferencas.contains(codigo)) {
                EXPECT_EQ(a, b);
            } else if (kDiferencas.value(codigo)) {
                EXPECT_NE(a, b);
            }
        }
        EXPECT_EQ(s2019.log, s2020.log);
    }
}

} // namespace
