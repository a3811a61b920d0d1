// The 2023 balance against the 2024 rules on one exercise of two entities, for the city hall alone and
// for the consolidated list: the eighteen files are the same byte for byte but for the listed
// differences (APB: the lines on an account starting "123210198" are type "03", and with their type
// their place in the file's order; both years write DES's source records "12" as the rows spell the
// code, "015" for the code "5" of group 1). Any other difference fails.
#include "generation/year2023/Balanco2023Fixture.h"

#include "foundation/core/RecordingDialogService.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

const QStringList kArquivos = {"IDE", "ORGAO", "ISI", "REC", "DES", "AFD", "AFR", "APB", "ROP",
                               "APC", "PFR",   "PFD", "PPD", "REP", "COM", "BLP", "DDA", "BAC"};

class Balanco2023ComparacaoTest : public Balanco2023TestBase {
protected:
    void SetUp() override {
        Balanco2023TestBase::SetUp();
        Exec("UPDATE TABEMPRESA SET ENDERECO = 'RUA A, 1', BAIRRO = 'CENTRO', CEP = '75000-000', CGC = "
             "'01234567000189'");
        Exec("UPDATE TABEMPRESA SET TIPORESULTADOPATRIMONIAL_TCE = 1, VALORRESULTADOPATRIMONIAL_TCE = 120.50 "
             "WHERE EMPRESA = 1");
        // Revenue: the IPTU of both entities.
        Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, CODRE_ORIGEM) VALUES (1, '11125001', 'IPTU', "
             "'11125001')");
        for (int e : {1, 2}) {
            Exec(QStringLiteral("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, TOTOR, "
                                "FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, %1, %1, '11125001', %2, 'N', "
                                "%3, '1', '869', '100')")
                     .arg(10 + e)
                     .arg(e)
                     .arg(1000 * e));
            Exec(QStringLiteral("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, %1, %2, "
                                "'2023-03-10', %3)")
                     .arg(e)
                     .arg(10 + e)
                     .arg(300 * e));
        }
        // Expense: two actions of the city hall that differ in nature alone.
        DuasAcoes();
        // A bank account of each entity with a year of movements.
        for (int e : {1, 2}) {
            Exec(QStringLiteral("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA) VALUES (1, %1, '%1', %1)")
                     .arg(e));
            Exec(QStringLiteral("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, ORGAO_TCE, "
                                "UNIDADE_TCE, BANCO_TCE, AGENCIA_TCE, CONTA_TCE, DVCONTA_TCE, TIPOCONTA_TCE, "
                                "SALDOINICIAL, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, %1, %1, '%1', '01', "
                                "'001', '1234', '9876%1', 'X', '01', 100.00, '1', '869', '100')")
                     .arg(e));
            Exec(QStringLiteral("INSERT INTO ORDCAI (DB, REG, FK_DESCON_DETALHE, DTLAN, CREDI, DEBIT) VALUES "
                                "(1, %1, %1, '2023-03-05', 200.00, 5%1.00)")
                     .arg(e));
        }
        // Assets: type 03 (123210198), real estate (123220101, with the work of the exercise), a
        // vehicle moved to 123210198, a movable of the council and a council asset moved from the
        // movable to the real-estate group.
        Bem(901, 1, "123210198", "2023-03-15", "5000.00", "TERRENO DA OBRA");
        Bem(902, 1, "123220101", "2023-04-20", "8000.00", "PREDIO DA SAUDE");
        Bem(301, 1, "123110505", "2022-05-10", "1000.00", "VEICULO");
        Mov(301, "123110505", "C", "-1000.00", "2023-06-01");
        Mov(301, "123210198", "C", "1000.00", "2023-06-01");
        Bem(903, 2, "123110501", "2023-02-01", "700.00", "MESA");
        Mov(903, "123810101", "R", "-70.00", "2023-10-31");
        Bem(904, 2, "123110501", "2021-02-01", "300.00", "BALCAO");
        Mov(904, "123110501", "C", "-300.00", "2023-07-01");
        Mov(904, "123210101", "C", "300.00", "2023-07-01");
        Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO, VALOR, CODBEM) "
             "VALUES (1, 40, 40, '2023', 1, '01001', 'AMPLIACAO DO POSTO', 64000.00, 902)");
        // Permanent credits, carried-over commitments of both, the debt register.
        GuardaAPC("APC2023.XML",
                  DocumentoAPC(2023, {{"1", "01", "100", "120", "IPTU"}, {"2", "03", "5", "7", "ACOES"}}));
        Credor();
        RestoAPagar(20, 1, "500.00", "200.00");
        RestoAPagar(21, 2, "100.00", "50.00");
        Exec(
            "INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, DESCRICAO, EMPRESA, TPLANCAMENTO, LEI, DTLEI, "
            "VLSALDOANT, VLCONTRATO, VLAMORTIZACAO, VLCANCELAMENTO, VLENCAMPACAO, VLATUALIZACAO, "
            "VLSALDOATUAL) VALUES (1, 1, 1, 'EMPRESTIMO BB', 1, '01', 123, '2020-05-10', 1000.00, 0, 100.00, "
            "0, 0, 0, 900.00)");
        DiarioDasDuasEntidades(2023);
    }

    struct TSaida {
        QTemporaryDir pasta;
        QStringList log;
    };
    void Roda(TDmArqs_2026 &g, const QString &entidades, TSaida &s) {
        ASSERT_TRUE(s.pasta.isValid());
        QStringList lista;
        for (const QString &a : kArquivos)
            lista << a + QStringLiteral(" - ARQUIVO");
        TRecordingDialogService::TScope caixas;
        ASSERT_TRUE(g.Gera_arquivos(QStringLiteral("BALANÇO"), entidades, s.pasta.path() + u'/', QString(),
                                    false, false, lista));
        s.log = Log(g, true);
    }
    // The APB lines under the 2024 rules as the 2023 rules give them, sequence numbers left out, in one
    // order: the lines of the assets on 123210198 become type "03".
    static QStringList ComoEm2023(const QStringList &linhas, bool de2024) {
        QStringList out;
        for (QString l : linhas) {
            const QString bem = l.mid(216, 10).trimmed();
            if (de2024 && l.startsWith(u"10") && l.mid(10, 2) == u"02" && (bem == u"901" || bem == u"301"))
                l.replace(10, 2, QStringLiteral("03"));
            out << l.left(l.size() - 10);
        }
        out.sort();
        return out;
    }
};

TEST_F(Balanco2023ComparacaoTest, TheTwoRulesDifferOnlyInTheAssetTypeOf123210198) {
    for (const char *entidades : {"1", "1, 2"}) {
        SCOPED_TRACE(entidades);
        TSaida s2023, s2024;
        auto g2023 = Novo2023();
        Roda(*g2023, QLatin1String(entidades), s2023);
        auto g2024 = Novo2024();
        Roda(*g2024, QLatin1String(entidades), s2024);
        const QStringList nomes = QDir(s2023.pasta.path()).entryList(QDir::Files, QDir::Name);
        ASSERT_EQ(nomes.size(), 18) << nomes.join(' ').toStdString();
        ASSERT_EQ(QDir(s2024.pasta.path()).entryList(QDir::Files, QDir::Name), nomes);
        for (const QString &nome : nomes) {
            SCOPED_TRACE(nome.toStdString());
            const QByteArray a = LeArquivo(s2023.pasta.filePath(nome));
            const QByteArray b = LeArquivo(s2024.pasta.filePath(nome));
            // every file but DDA has records besides its trailer (IDE has no trailer)
            if (nome != u"DDA2023.txt") {
                EXPECT_GE(a.count("\r\n"), nome == u"IDE.txt" ? 1 : 2);
            }
            if (nome != u"APB2023.txt") {
                EXPECT_EQ(a, b);
                continue;
            }
            const QStringList l2023 = FromAnsi(a).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
            const QStringList l2024 = FromAnsi(b).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
            EXPECT_NE(a, b) << "the type-03 lines";
            EXPECT_EQ(ComoEm2023(l2023, false), ComoEm2023(l2024, true));
            // the difference itself: two lines of type 03 (901, and 301's 123210198 line) in 2023
            int tipo03 = 0;
            for (const QString &l : l2023)
                tipo03 += l.startsWith(u"10") && l.mid(10, 2) == u"03";
            EXPECT_EQ(tipo03, 2);
        }
        EXPECT_EQ(s2023.log, s2024.log);
    }
}

} // namespace
