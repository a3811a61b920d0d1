// Every fragment of the balance matrix's complementary information, for every band or year, kind, revenue
// level and the states with rules of their own, runs on Firebird inside a whole statement over the
// journal rows of a database built from db/.
#include "chart_of_accounts/PCASPMatriz.h"
#include "support/TestDatabases.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {
// The caller's joins that give X (the account's chart row) and B (the row with its matrix code).
const char *const kJuncoesChamador = " LEFT JOIN CONPLA_TCE X ON X.DB = A.DB AND X.BALCO = A.BALCO"
                                     " LEFT JOIN (SELECT P.DB, P.BALCO, P.IDENTIFICADOR_SUP_FINAN, P.BALCO "
                                     "AS CONTA_MATRIZ FROM CONPLA_TCE P) B"
                                     " ON B.DB = A.DB AND B.BALCO = A.BALCO";

QString Montar(const TFragmentoPCASP &s, const TFragmentoPCASP &l, const TFragmentoPCASP &g) {
    // The later band's debt flag is a function of the account, which a balance query groups by; a
    // statement grouped by the entity alone cannot carry it.
    const QString porConta =
        s.Texto().contains(QStringLiteral("stn_sql")) ? QStringLiteral(", A.BALCO") : QString();
    return QStringLiteral("SELECT ") + s.Texto() + QStringLiteral("A.UG FROM CONDIA_TCE A") +
           QLatin1String(kJuncoesChamador) + l.Texto() + QStringLiteral(" GROUP BY A.UG") + porConta +
           g.Texto();
}

class MatrizFirebird : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dbs = new TTestDatabases;
        c = dbs->Connect(TSuiteDatabase::Contabil).release();
        c->Open();
        const char *const linhas[] = {
            "INSERT INTO TABEMPRESA (DB, EMPRESA, TIPO, CONTA_MATRIZ) VALUES (1, 1, 8, '10131')",
            "INSERT INTO CONPLA_TCE (DB, BALCO, IDENTIFICADOR_SUP_FINAN) VALUES (1, '211110100', 'F')",
            "INSERT INTO CONPLA_TCE (DB, BALCO, IDENTIFICADOR_SUP_FINAN) VALUES (1, '111110100', 'P')",
            "INSERT INTO RECTAB (DB, CODRE, CODRE_ORIGEM, CODRENUMERO, VALIDO, CONTA_MATRIZ) VALUES "
            "(1, '1.1.1.2.50.0.1', '1.1.1.2.50.0.1', '1112500100', 'S', '11125001')",
            "INSERT INTO RECTAB (DB, CODRE, CODRE_ORIGEM, CODRENUMERO, VALIDO, CONTA_MATRIZ) VALUES "
            "(1, '9.9.9.1.00.0.1', '1.1.1.2.50.0.1', '9991001', 'S', NULL)",
            "INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, COD_TCE) VALUES "
            "(1, 1, '1.1.1.2.50.0.1', '1', '91112500100')",
            "INSERT INTO TABFUNCAOSUBFUNCAO (DB, FUNCAO, SUBFUNCAO, CONTA_MATRIZ) VALUES (1, '12', '361', "
            "'12361')",
            "INSERT INTO TABCATEC (DB, CATEC, CONTA_MATRIZ) VALUES (1, '3.3.90.30', '33903000')",
            "INSERT INTO STN_SQL (DB, ANEXO, ITEM, BALCO, EXERCICIO) VALUES (1, 'RGF02', '5', '211110100', "
            "'2026')",
        };
        for (const char *l : linhas)
            c->ExecSQL(QString::fromLatin1(l));
        // Revenue, deduction and expense rows; sources with and without a complement.
        const char *const diario[] = {
            "(1, 1, 1, '211110100', NULL, '11125001', '12', '361', '3.3.90.30', '33903000', '2025', "
            "15001001, "
            "'1.500.1001', '1001', 'ED')",
            "(1, 2, 1, '111110100', 'F', '91112500100', '12', '361', '3.3.90.30', '33903000', '2025', "
            "15000000, "
            "'1.500.0000', '0000', 'SD')",
            "(1, 3, 1, '622130100', 'P', '9991001', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)",
            "(1, 4, 1, '111110100', NULL, '9711125001', '10', '301', '3.3.90.39', '33903900', '2024', "
            "17220000, "
            "'1.722.0000', '0', NULL)",
        };
        for (const char *d : diario)
            c->ExecSQL(
                QStringLiteral("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, BALCO, ISF, CODRE, CDFUNCAO, "
                               "CDSUBFUNCAO, CDCATEC, CDCATEC_STN, ANO_DOC, FONRO, FONTE_STN, COMPFR_STN, "
                               "TIPO_MSC) VALUES ") +
                QString::fromLatin1(d));
    }
    static void TearDownTestSuite() {
        delete c;
        delete dbs;
    }

    // The rows of a statement, each as its values in text.
    static QList<QStringList> Linhas(const QString &sql) {
        QList<QStringList> r;
        c->ForEachRow(
            sql, {}, [](const QList<TDbColumn> &) {},
            [&](QVector<QVariant> &v) {
                QStringList l;
                for (const QVariant &x : v)
                    l << (x.isNull() ? QStringLiteral("<null>") : x.toString().trimmed());
                r << l;
            });
        return r;
    }

    // One row per journal row, in its order, for the three pieces of a kind.
    static QList<QStringList> PorLinha(const TFragmentoPCASP &s, const TFragmentoPCASP &l,
                                       const TFragmentoPCASP &g) {
        QString sql = Montar(s, l, g);
        sql.replace(QStringLiteral("A.UG FROM"), QStringLiteral("A.PK_CONDIA_TCE FROM"));
        sql.replace(QStringLiteral("GROUP BY A.UG"), QStringLiteral("GROUP BY A.PK_CONDIA_TCE"));
        return Linhas(sql + QStringLiteral(" ORDER BY A.PK_CONDIA_TCE"));
    }

    static TTestDatabases *dbs;
    static TFDConnection *c;
};
TTestDatabases *MatrizFirebird::dbs = nullptr;
TFDConnection *MatrizFirebird::c = nullptr;

TEST_F(MatrizFirebird, EveryAssignedFragmentRunsInsideAStatement) {
    QSet<QString> sqls;
    for (const char *ano : {"2017", "2018", "2019", "2020", "2021", "2030"})
        for (const char *uf : {"PB", "PA", "MS", "GO"})
            for (int nivel = 8; nivel <= 11; ++nivel)
                for (int tipo = 0; tipo <= 9; ++tipo) {
                    const pcasp::TContextoMatriz ctx{QString::fromLatin1(ano), QString::fromLatin1(uf),
                                                     QString::fromLatin1(uf), nivel};
                    const auto s = pcasp::InformacoesComplementares(ctx, tipo, QStringLiteral("S"));
                    const auto l = pcasp::InformacoesComplementares(ctx, tipo, QStringLiteral("L"));
                    const auto g = pcasp::InformacoesComplementares(ctx, tipo, QStringLiteral("G"));
                    // The three pieces are assigned together or not at all.
                    ASSERT_EQ(s.NaoAtribuido(), l.NaoAtribuido()) << ano << uf << nivel << tipo;
                    ASSERT_EQ(s.NaoAtribuido(), g.NaoAtribuido()) << ano << uf << nivel << tipo;
                    if (!s.NaoAtribuido())
                        sqls << Montar(s, l, g);
                }
    for (const char *ano : {"2022", "2023", "2024", "2025", "2026"})
        for (int tipo = 0; tipo <= 9; ++tipo) {
            const QString e = QString::fromLatin1(ano);
            sqls << Montar(pcasp::InformacoesComplementaresFONRO(e, tipo, QStringLiteral("S")),
                           pcasp::InformacoesComplementaresFONRO(e, tipo, QStringLiteral("L")),
                           pcasp::InformacoesComplementaresFONRO(e, tipo, QStringLiteral("G")));
        }
    for (const QString &sql : sqls)
        EXPECT_NO_THROW(Linhas(sql)) << sql.toStdString();
    EXPECT_GT(sqls.size(), 45); // distinct statements: the bands share many texts
}

TEST_F(MatrizFirebird, CombinedSourceComplementIsNullWhenAbsentOrZero) {
    auto fonro = [](const char *modo) {
        return pcasp::InformacoesComplementaresFONRO(QStringLiteral("2024"), 5, QString::fromLatin1(modo));
    };
    // PO of entity type 8, FR, CO, the row.
    const QList<QStringList> esperado = {{"10132", "1500", "1001", "1"},
                                         {"10132", "1500", "<null>", "2"},
                                         {"10132", "<null>", "<null>", "3"},
                                         {"10132", "1722", "<null>", "4"}};
    EXPECT_EQ(PorLinha(fonro("S"), fonro("L"), fonro("G")), esperado);
}

TEST_F(MatrizFirebird, RevenueLookupFindsTheRowOfTheCodeAndOfItsDeduction) {
    // Level 8 from 2019: the revenue and its deduction (9 + the code) reach the same row.
    const pcasp::TContextoMatriz ctx{QStringLiteral("2019"), QStringLiteral("GO"), QStringLiteral("GO"), 8};
    const QList<QStringList> esperado = {{"10131", "1.500.1001", "11125001", "1"},
                                         {"10131", "1.500.0000", "11125001", "2"},
                                         {"10131", "<null>", "<null>", "3"},
                                         {"10131", "1.722.0000", "<null>", "4"}};
    EXPECT_EQ(PorLinha(pcasp::InformacoesComplementares(ctx, 6, QStringLiteral("S")),
                       pcasp::InformacoesComplementares(ctx, 6, QStringLiteral("L")),
                       pcasp::InformacoesComplementares(ctx, 6, QStringLiteral("G"))),
              esperado);
}
} // namespace
