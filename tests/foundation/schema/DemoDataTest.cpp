// The demo municipality: its client record, entities and users, and the same rows on every build.
#include "../../../tools/dbtool/DemoData.h"
#include "support/DemoDatabases.h"

#include "foundation/db/FDConnection.h"
#include "foundation/utils/EvCriptografa.h"
#include "platform/Currency.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The file name comes from TDatabaseBuilder::FileName, so a caller gives the kind of database and,
// for the accounting one, its exercise. The caller owns the open connection and ends it by letting
// the pointer go out of scope.
std::unique_ptr<TFDConnection> OpenDemo(const QString &folder, TSuiteDatabase db, int ano = 2026) {
    auto c = std::make_unique<TFDConnection>();
    c->Params().Database = QDir(folder).filePath(TDatabaseBuilder::FileName(db, ano));
    c->Open();
    return c;
}

// Every row of a query as one text, for comparing two builds.
QString Dump(TFDConnection &c, const QString &sql) {
    QStringList out;
    c.ForEachRow(
        sql, {}, [](const QList<TDbColumn> &) {},
        [&](QVector<QVariant> &r) {
            QStringList cells;
            // A Currency cell goes through its own ToString because QVariant::toString gives an
            // empty text for a custom type with no registered converter, and two different sums
            // would then compare equal. A NULL cell also becomes an empty text.
            for (const QVariant &v : r)
                cells << (v.userType() == qMetaTypeId<Currency>() ? v.value<Currency>().ToString()
                                                                  : v.toString());
            // Cells are joined by a bar and rows by a line break, in the order the engine returns
            // them, so a query of several rows needs an ORDER BY to be comparable. A result with
            // no rows gives an empty text.
            out << cells.join('|');
        });
    return out.join('\n');
}

// CNPJ check digits by the modulus-11 rule.
bool CnpjValido(const QString &text) {
    // The mask is dropped first, so "11.222.333/0001-81" is checked as 11222333000181. Anything
    // that does not leave exactly 14 digits is refused before a digit is read by position.
    QString d = text;
    d.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    if (d.size() != 14)
        return false;
    // Computes the check digit that follows the first n digits. The weights start at n - 7, which
    // is 5 for twelve digits and 6 for thirteen, fall to 2 and start again at 9. For 112223330001
    // the sum is 102, the remainder by 11 is 3 and the digit is 11 - 3 = 8.
    auto dv = [&](int n) {
        int sum = 0, w = n - 7;
        for (int i = 0; i < n; ++i) {
            sum += d[i].digitValue() * w;
            w = w == 2 ? 9 : w - 1;
        }
        // Remainders 0 and 1 would give 11 and 10, which do not fit in one digit, so both become
        // 0.
        return sum % 11 < 2 ? 0 : 11 - sum % 11;
    };
    // The second digit is computed over thirteen digits, the first check digit among them. For
    // 1122233300018 the sum is 120, the remainder 10 and the digit 1.
    return dv(12) == d[12].digitValue() && dv(13) == d[13].digitValue();
}

// The folder and its databases are static, made once and shared by the tests of this fixture. What
// one test writes is therefore seen by those that run after it in the same process.
class DemoDataTest : public ::testing::Test {
protected:
    // The test run's build (another process), copied; the tool over a folder that has every database
    // keeps them and names them as a build does.
    static void SetUpTestSuite() {
        // Held by a plain pointer because it has to outlive the single test objects;
        // TearDownTestSuite releases it.
        s_a = new QTemporaryDir;
        demo_testes::CopiaDemo(s_a->path());
        TDatabaseBuilder builder;
        // The returned list is kept as the reference: two tests compare it, by names or as whole
        // paths, and a third compares its length.
        s_files = BuildDemoDatabases(builder, s_a->path());
    }
    // Deleting the QTemporaryDir also removes the folder from disk with the databases in it. The
    // tests hold their connections in local variables, so none is still open here.
    static void TearDownTestSuite() { delete s_a; }
    static QTemporaryDir *s_a;
    static QStringList s_files;
};
QTemporaryDir *DemoDataTest::s_a = nullptr;
QStringList DemoDataTest::s_files;

// The second number differs in the last digit alone: its first check digit, 8, still agrees, and
// it is the second that refuses it.
TEST(CnpjRule, KnownNumbers) {
    EXPECT_TRUE(CnpjValido(QStringLiteral("11.222.333/0001-81")));
    EXPECT_FALSE(CnpjValido(QStringLiteral("11.222.333/0001-82")));
}

TEST_F(DemoDataTest, BuildsTheFourDatabasesWithFourExercises) {
    QStringList names;
    for (const QString &f : s_files)
        names << QFileInfo(f).fileName();
    // Names and order both count: nine accounting files from 2026 down to 2018, then the three
    // databases that have no exercise in their names.
    EXPECT_EQ(names, (QStringList{"QUVA2026.FDB", "QUVA2025.FDB", "QUVA2024.FDB", "QUVA2023.FDB",
                                  "QUVA2022.FDB", "QUVA2021.FDB", "QUVA2020.FDB", "QUVA2019.FDB", "QUVA2018.FDB", "TCE_PCASP.FDB",
                                  "TABDEF.FDB", "Tasmor.FDB"}));
}

TEST_F(DemoDataTest, ClientRecordOfEachExercise) {
    for (int ano : {2026, 2025, 2024, 2023, 2022, 2021, 2020, 2019, 2018}) {
        auto c = OpenDemo(s_a->path(), TSuiteDatabase::Contabil, ano);
        // The expectations sit inside the row callback and would not run at all on an empty table,
        // so the rows are counted and checked after the query. The LEFT JOIN keeps the client row
        // even when its EMPRESA matches no entity; TIPO is then NULL, reads as 0 and fails the
        // check for 1.
        int rows = 0;
        c->ForEachRow(
            QStringLiteral(
                "SELECT C.MEXER, C.EST, C.CGC, C.COD_MUNIC, C.CIDADE_IBGE, C.EMPRESA, E.TIPO, C.CID "
                "FROM CADCLI C LEFT JOIN TABEMPRESA E ON E.EMPRESA = C.EMPRESA"),
            {}, [](const QList<TDbColumn> &) {},
            [&](QVector<QVariant> &r) {
                ++rows;
                EXPECT_EQ(r[0].toString(), QString::number(ano));
                EXPECT_EQ(r[1].toString(), QStringLiteral("GO"));
                EXPECT_TRUE(CnpjValido(r[2].toString())) << r[2].toString().toStdString();
                // the court's municipality code fills a four-digit field; the IBGE code is 52xxxxx
                EXPECT_TRUE(
                    QRegularExpression(QStringLiteral("^[0-9]{4}$")).match(r[3].toString()).hasMatch());
                EXPECT_TRUE(
                    QRegularExpression(QStringLiteral("^52[0-9]{5}$")).match(r[4].toString()).hasMatch());
                EXPECT_EQ(r[6].toInt(), 1) << "the main entity is the city hall";
                EXPECT_FALSE(r[7].toString().isEmpty());
            });
        EXPECT_EQ(rows, 1) << ano;
    }
}

TEST_F(DemoDataTest, NationalSourceCatalogueOfEachExercise) {
    // from 2025 the court's list holds 95 tails under each of the leading digits 1, 2 and 9
    for (int ano : {2026, 2025}) {
        auto c = OpenDemo(s_a->path(), TSuiteDatabase::Contabil, ano);
        // Three leading digits with 95 tails each make 3 x 95 = 285 rows.
        EXPECT_EQ(c->ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM FONTE_STN WHERE DB = 1")).toInt(),
                  285);
        // One code is looked up under each leading digit, so a list with the right total but a
        // digit missing is still caught.
        EXPECT_EQ(c->ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM FONTE_STN WHERE FONTE_STN IN "
                                                  "('1.500', '2.722', '9.899')"))
                      .toInt(),
                  3);
    }
}

TEST_F(DemoDataTest, EntitiesUsersAndGrants) {
    auto c = OpenDemo(s_a->path(), TSuiteDatabase::Contabil);
    // city hall, pension fund and FUNDEB fund among several entities, each with a valid CNPJ
    EXPECT_GE(c->ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA")).toInt(), 5);
    for (int tipo : {1, 8, 4})
        EXPECT_EQ(
            c->ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA WHERE TIPO = :T"), {{"T", tipo}})
                .toInt(),
            1)
            << tipo;
    c->ForEachRow(
        QStringLiteral("SELECT CGC FROM TABEMPRESA"), {}, [](const QList<TDbColumn> &) {},
        [](QVector<QVariant> &r) {
            EXPECT_TRUE(CnpjValido(r[0].toString())) << r[0].toString().toStdString();
        });
    // Under SQL's rules a unit whose PODER is NULL is not counted either, since the comparison
    // with '99' is then unknown.
    EXPECT_GE(c->ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM TABUNIDADE WHERE PODER <> '99'")).toInt(),
              10);

    // NOME > '' and CARGO > '' each refuse an empty text and a NULL at once, so a count of 1 means
    // the login exists once, is not blocked and has both filled in.
    for (const char *login : {"demo", "programador", "@representante"})
        EXPECT_EQ(
            c->ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM SENHA WHERE LOGIN = :L AND BLOQUEADO = 'F' "
                                            "AND NOME > '' AND CARGO > ''"),
                             {{"L", login}})
                .toInt(),
            1)
            << login;
    // the demo user may use every entity
    EXPECT_EQ(c
                  ->ExecSQLScalar(QStringLiteral(
                      "SELECT COUNT(*) FROM TABEMPRESA E WHERE NOT EXISTS "
                      "(SELECT 1 FROM SENHA_EMPRESA S WHERE S.LOGIN = 'demo' AND S.EMPRESA = E.EMPRESA)"))
                  .toInt(),
              0);
    EXPECT_EQ(
        c
            ->ExecSQLScalar(QStringLiteral(
                "SELECT VALOR FROM CONFIG_QUVA WHERE MODULO = 'CONTAS' AND PARAMETRO = 'CONTROLE_EXTRA'"))
            .toString(),
        QStringLiteral("N"));
    EXPECT_GT(c->ExecSQLScalar(QStringLiteral("SELECT NROSCRIPT FROM VERSAO")).toInt(), 18647);
    EXPECT_EQ(
        c->ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM LOGO WHERE MOSTRA = 'S' AND LOGO IS NOT NULL"))
            .toInt(),
        1);

    auto t = OpenDemo(s_a->path(), TSuiteDatabase::Tasmor);
    EXPECT_EQ(t->ExecSQLScalar(QStringLiteral("SELECT QUVA_EMPRESA FROM EMPRESA")).toString(),
              QStringLiteral("1, 2"));
}

TEST_F(DemoDataTest, SameRowsOnEveryBuild) {
    // The big tables are compared by counts, sums and date limits, the small ones row by row.
    // Those listed row by row are ordered by their code because Dump keeps the order of arrival;
    // CADCLI needs no order, as it holds a single row.
    const char *const queries[] = {
        "SELECT COUNT(*) FROM TABEMPRESA",
        "SELECT COUNT(*) FROM TABUNIDADE",
        "SELECT COUNT(*) FROM SENHA_EMPRESA",
        "SELECT COUNT(*) FROM RESPONSAVEIS",
        "SELECT COUNT(*) FROM DESFOR",
        "SELECT COUNT(*) FROM DESPES",
        "SELECT SUM(VADEM), MIN(DATAE), MAX(DATAE) FROM DESPES",
        "SELECT SUM(VAPAG) FROM DESSUB",
        "SELECT SUM(TOTOR) FROM RECDIS",
        "SELECT SUM(DOTAC) FROM DESDIS",
        "SELECT CODIGO, LOGIN, NOME, PERMISSAO FROM SENHA ORDER BY CODIGO",
        "SELECT EMPRESA, NOME, CGC, NOME_AUTORID, CPF_AUTORID FROM TABEMPRESA ORDER BY EMPRESA",
        "SELECT CODIF, NOMEFOR, INSMF FROM DESFOR ORDER BY CODIF",
        "SELECT * FROM CADCLI",
    };
    // a build of this process against the run's
    QTemporaryDir nova;
    ASSERT_TRUE(nova.isValid());
    TDatabaseBuilder builder;
    const QStringList novos = BuildDemoDatabases(builder, nova.path());
    // The two lists hold paths in different folders, so their lengths are compared and not their
    // contents.
    EXPECT_EQ(novos.size(), s_files.size());
    // built without synchronous writes, each file is left writing synchronously, as the engine creates it
    for (const QString &f : novos) {
        // The connection lives for one turn of the loop, so a file is closed before the next one
        // is opened.
        TFDConnection c;
        c.Params().Database = f;
        c.Open();
        EXPECT_EQ(c.ExecSQLScalar(QStringLiteral("SELECT MON$FORCED_WRITES FROM MON$DATABASE")).toInt(), 1)
            << f.toStdString();
    }
    for (int ano : {2026, 2025}) {
        auto a = OpenDemo(s_a->path(), TSuiteDatabase::Contabil, ano);
        auto b = OpenDemo(nova.path(), TSuiteDatabase::Contabil, ano);
        for (const char *q : queries) {
            const QString da = Dump(*a, QString::fromLatin1(q));
            // Two builds that both left a table empty would compare equal, so an empty dump fails
            // by itself. A COUNT of zero still gives the text "0"; a lone SUM over no rows is NULL
            // and gives an empty text.
            EXPECT_FALSE(da.isEmpty()) << q;
            EXPECT_EQ(da, Dump(*b, QString::fromLatin1(q))) << ano << ": " << q;
        }
    }
}

// Who may use the court's sends is told by the user's permission read through the user table's
// cipher (its 19th flag): the demo's users are stored so, and a kept demo database whose users were
// stored in clear has them enciphered, their flags unchanged.
TEST_F(DemoDataTest, UsersPermissionsAreReadThroughTheUserTablesCipher) {
    // Reads the stored permission of one login and returns it deciphered with the default key.
    const auto permissao = [](TFDConnection &c, const char *login) {
        const QString guardada =
            c.ExecSQLScalar(QStringLiteral("SELECT PERMISSAO FROM SENHA WHERE LOGIN = :L"), {{"L", login}})
                .toString()
                .trimmed();
        // A value the cipher refuses comes back as a marker text instead of an exception, so the
        // failing expectation shows what was stored. A clear value of 40 characters would come
        // back as 55, which the length check catches.
        try {
            return TEvCriptografa(TEvCriptografa::DefaultKey()).CriptoBinToText(guardada);
        } catch (const std::exception &) {
            return QStringLiteral("<não decifra: %1>").arg(guardada);
        }
    };
    {
        // This connection belongs to a block of its own, so it is gone before the build below
        // works on the same file.
        auto c = OpenDemo(s_a->path(), TSuiteDatabase::Contabil);
        for (const char *login : {"demo", "programador", "@representante"}) {
            const QString p = permissao(*c, login);
            // An ASSERT, because position 18, the 19th flag, can be read only from a text that is
            // long enough.
            ASSERT_EQ(p.size(), 40) << login << ": " << p.toStdString();
            EXPECT_EQ(p.at(18), QLatin1Char('S')) << login;
        }
        // The lone N in the fourth place makes the text recognisable: flags that were reset,
        // shifted or reordered would not match the expectation at the end.
        QString clara(40, QLatin1Char('S'));
        clara[3] = QLatin1Char('N');
        // This changes the shared folder for the tests that follow. SameRowsOnEveryBuild dumps
        // SENHA with PERMISSAO from that same folder, so it has to keep its place before this
        // test.
        c->ExecSQL(QStringLiteral("UPDATE SENHA SET PERMISSAO = :P WHERE LOGIN = 'programador'"), {{"P", clara}});
    }
    TDatabaseBuilder builder;
    // Running the build over the folder that already has its databases is what enciphers the clear
    // value.
    BuildDemoDatabases(builder, s_a->path());
    auto c = OpenDemo(s_a->path(), TSuiteDatabase::Contabil);
    EXPECT_EQ(permissao(*c, "programador"), QStringLiteral("SSSNSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS"));
}

// A second build over the full folder must return the same paths in the same order. An unchanged
// count in DESPES shows that no data was loaded again, and a single CADCLI row that the client was
// not inserted twice.
TEST_F(DemoDataTest, ExistingDatabasesAreKept) {
    const QString count = QStringLiteral("SELECT COUNT(*) FROM DESPES");
    qint64 before;
    {
        auto c = OpenDemo(s_a->path(), TSuiteDatabase::Contabil);
        before = c->ExecSQLScalar(count).toLongLong();
    }
    TDatabaseBuilder builder;
    EXPECT_EQ(BuildDemoDatabases(builder, s_a->path()), s_files);
    auto c = OpenDemo(s_a->path(), TSuiteDatabase::Contabil);
    EXPECT_EQ(c->ExecSQLScalar(count).toLongLong(), before);
    EXPECT_EQ(c->ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM CADCLI")).toLongLong(), 1);
}

} // namespace
