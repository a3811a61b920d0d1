// The DDL scripts of db/: the tables and columns the foundation relies on, the key procedure, the
// session context, the audit log and the key-assignment triggers.
#include "foundation/db/DatabaseBuilder.h"
#include "support/CopiaArquivo.h"
#include "foundation/db/FDConnection.h"
#include "platform/Currency.h"
#include "support/TestDatabases.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Takes the full path, unlike Copy, which works from the kind of database. The caller owns the
// open connection, and several may be opened on one file, as the tests of keys and session context
// do.
std::unique_ptr<TFDConnection> OpenDb(const QString &path) {
    auto c = std::make_unique<TFDConnection>();
    c->Params().Database = path;
    c->Open();
    return c;
}

// A column's type in the short notation of the schema list ("" when the column does not exist).
QString TypeOf(TFDConnection &c, const QString &table, const QString &column) {
    // Stays empty when the catalogue has no row for the column, which the test of the foundation's
    // tables uses as its sign of a missing one.
    QString out;
    c.ForEachRow(
        QStringLiteral(
            "SELECT F.RDB$FIELD_TYPE, F.RDB$FIELD_SUB_TYPE, F.RDB$FIELD_PRECISION, "
            "F.RDB$FIELD_SCALE, F.RDB$CHARACTER_LENGTH "
            "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
            "WHERE RF.RDB$RELATION_NAME = :T AND RF.RDB$FIELD_NAME = :C"),
        {{"T", table}, {"C", column}}, [](const QList<TDbColumn> &) {},
        [&](QVector<QVariant> &r) {
            // The catalogue keeps the scale as a negative power of ten, so the sign is turned: a
            // precision of 14 and a scale of -2 come out as NUMERIC(14,2).
            const int type = r[0].toInt(), sub = r[1].toInt(), prec = r[2].toInt(), scale = -r[3].toInt();
            const int len = r[4].toInt();
            // This has to come before the plain integer types. A NUMERIC is stored as SMALLINT,
            // INTEGER or BIGINT with a sub-type above 0, so a type 16 column is a BIGINT only when
            // its sub-type is 0. The types are named in the condition because a text BLOB also has
            // a sub-type above 0.
            if (sub > 0 && (type == 7 || type == 8 || type == 16))
                out = QStringLiteral("NUMERIC(%1,%2)").arg(prec).arg(scale);
            else if (type == 7)
                out = "SMALLINT";
            else if (type == 8)
                out = "INTEGER";
            else if (type == 16)
                out = "BIGINT";
            else if (type == 14)
                out = QStringLiteral("CHAR(%1)").arg(len);
            else if (type == 37)
                out = QStringLiteral("VARCHAR(%1)").arg(len);
            else if (type == 12)
                out = "DATE";
            else if (type == 35)
                out = "TIMESTAMP";
            else if (type == 27)
                out = "DOUBLE PRECISION";
            else if (type == 261)
                out = sub == 1 ? "BLOB TEXT" : "BLOB BINARY";
            else
                out = QStringLiteral("type %1").arg(type);
        });
    return out;
}

// Gives the key's columns by their position in the index, so a composite key compares in its
// declared order. A table without a primary key gives an empty list. The names are trimmed because
// the catalogue pads them with blanks.
QStringList PrimaryKey(TFDConnection &c, const QString &table) {
    QStringList cols;
    c.ForEachRow(
        QStringLiteral("SELECT TRIM(S.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS RC "
                       "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = RC.RDB$INDEX_NAME "
                       "WHERE RC.RDB$RELATION_NAME = :T AND RC.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' "
                       "ORDER BY S.RDB$FIELD_POSITION"),
        {{"T", table}}, [](const QList<TDbColumn> &) {},
        [&](QVector<QVariant> &r) { cols << r[0].toString(); });
    return cols;
}

// Serves any query whose first value is a whole number, such as a generated key or a MIN, and not
// just counts. A NULL reads as 0.
qint64 Count(TFDConnection &c, const QString &sql, const QVariantMap &p = {}) {
    return c.ExecSQLScalar(sql, p).toLongLong();
}

// The four databases are built once per test run from db/ (the suite's pristine ones); every test works
// on its own copies.
class SchemaTest : public ::testing::Test {
protected:
    // A fresh copy of one pristine database for this test.
    QString Copy(TSuiteDatabase db) {
        // The year counts for the accounting database's name; the pristine folder is searched for
        // the file of 2026.
        const QString name = TDatabaseBuilder::FileName(db, 2026);
        const QString to = QDir(m_work.path()).filePath(name);
        // Later calls in the same test return the file made by the first one, with whatever the
        // test has written to it since. That is how two connections can share one database.
        if (!QFile::exists(to)) {
            EXPECT_TRUE(CopiaArquivo(QDir(TTestDatabases::PristineFolder()).filePath(name), to));
            // Gives the owner read and write access to the copy, whatever permissions the pristine
            // file had.
            QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
        }
        return to;
    }
    // Each call opens another connection, but on the same copy within a test.
    std::unique_ptr<TFDConnection> Contabil() { return OpenDb(Copy(TSuiteDatabase::Contabil)); }

    // The framework makes a new fixture object for each test, so each has its own folder, removed
    // with its databases when the object is destroyed.
    QTemporaryDir m_work;
};

// One table and the columns it must have at least; further columns in the database are not an
// error.
struct TColunas {
    TSuiteDatabase db;
    const char *table;
    QStringList columns;
};

TEST_F(SchemaTest, TablesOfTheFoundationExistWithTheirColumns) {
    const TColunas cases[] = {
        {TSuiteDatabase::Contabil,
         "CADCLI",
         {"DB", "MEXER", "EST", "CGC", "COD_MUNIC", "CIDADE_IBGE", "EMPRESA", "LOGO", "PCASP"}},
        {TSuiteDatabase::Contabil,
         "TABEMPRESA",
         {"DB", "EMPRESA", "NOME", "TIPO", "CODAUDESP", "TRAVA", "TRAVADIARIO"}},
        {TSuiteDatabase::Contabil,
         "XMLFORFILES",
         {"DB", "PK_XMLFORFILES", "NOMEARQUIVO", "ARQUIVO", "DATAHORA"}},
        {TSuiteDatabase::Contabil,
         "LOG_DB",
         {"DB", "PK_LOG_DB", "USUARIO", "ACAO", "TABELA", "LOG", "CHAVE", "DATAHORA"}},
        {TSuiteDatabase::Contabil, "CONFIG_QUVA", {"DB", "MODULO", "PARAMETRO", "VALOR"}},
        {TSuiteDatabase::Contabil, "VERSAO", {"DB", "NROSCRIPT"}},
        {TSuiteDatabase::Contabil, "LOGO", {"DB", "LOGO", "MOSTRA"}},
        {TSuiteDatabase::Contabil,
         "SENHA",
         {"DB", "CODIGO", "LOGIN", "NOME", "CARGO", "BLOQUEADO", "PERMISSAO"}},
        {TSuiteDatabase::Contabil, "SENHA_EMPRESA", {"DB", "LOGIN", "EMPRESA"}},
        {TSuiteDatabase::Contabil, "SET_CONTEXTO_LOG", {"NOME", "VALOR"}},
        {TSuiteDatabase::Contabil, "VIEWLIQ", {"PK_VIEWLIQ", "VAORIGINAL", "NUMSUB_TCE"}},
        {TSuiteDatabase::Contabil, "VIEWVAPAG", {"FICHA", "PKEMP", "NEMPG", "DTPAG", "VAPAG", "RPROC", "DB"}},
        {TSuiteDatabase::PCASP, "ESTADOS_PCASP", {"UF", "UTILIZA_PLANO_PADRAO", "EXERC_INICIAL"}},
        {TSuiteDatabase::PCASP, "VERSAO", {"NROVERSAO", "NROVERSAOEVENTO"}},
        {TSuiteDatabase::PCASP, "TABCATEC", {"UF", "ANO", "CATEC", "EMPENHO_DEBITO"}},
        {TSuiteDatabase::Tasmor, "EMPRESA", {"CODIGO", "QUVA_EMPRESA"}},
        {TSuiteDatabase::Tasmor,
         "TASMORGO_EMPENHO",
         {"ID_EMPENHO", "NUMEROEMPENHO", "ID_EXECUCAOORCAMENTARIA"}},
    };
    for (const auto &t : cases) {
        auto c = OpenDb(Copy(t.db));
        // The expectation does not stop the loop, so one run reports all the missing columns.
        // RDB$RELATION_FIELDS lists the columns of tables and views alike, so the check holds for
        // either.
        for (const QString &col : t.columns)
            EXPECT_FALSE(TypeOf(*c, t.table, col).isEmpty()) << t.table << "." << col.toStdString();
    }
}

TEST_F(SchemaTest, EveryBuiltDatabaseWritesSynchronously) {
    // built here: the run's pristine copies are left without synchronous writes for the tests
    const QStringList built = TDatabaseBuilder().BuildAll(m_work.path(), {2026});
    ASSERT_EQ(built.size(), 4);
    for (const QString &f : built) {
        auto c = OpenDb(f);
        EXPECT_EQ(Count(*c, QStringLiteral("SELECT MON$FORCED_WRITES FROM MON$DATABASE")), 1) << f.toStdString();
    }
}

TEST_F(SchemaTest, AScriptThatFailsLeavesNoDatabaseFile) {
    // One folder holds the script and the other receives the database, so the check at the end
    // concerns the build's output alone.
    QTemporaryDir scripts, pasta;
    ASSERT_TRUE(scripts.isValid() && pasta.isValid());
    QFile script(QDir(scripts.path()).filePath(QStringLiteral("tasmor.sql")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The first statement is valid and the second is not, so the failure comes when the build has
    // already begun running the script.
    script.write("CREATE TABLE T_UM (ID INTEGER NOT NULL);\nCREATE TABELA QUEBRADA;\n");
    // Closing flushes the text to disk before the builder reads it.
    script.close();
    // The path is worked out beforehand because a Build that throws returns none.
    const QString arquivo = QDir(pasta.path()).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Tasmor));
    EXPECT_ANY_THROW(TDatabaseBuilder(scripts.path()).Build(TSuiteDatabase::Tasmor, pasta.path()));
    EXPECT_FALSE(QFile::exists(arquivo));
}

// One builder makes several exercises' accounting databases from one run of the script: each is a
// file of its own with the whole schema, writing synchronously, and a file already there is refused
// and left as it was.
TEST_F(SchemaTest, EachExerciseOfOneBuilderGetsAWholeDatabaseOfItsOwn) {
    QTemporaryDir scripts, pasta;
    ASSERT_TRUE(scripts.isValid() && pasta.isValid());
    QFile script(QDir(scripts.path()).filePath(QStringLiteral("contabil.sql")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script makes a table, a generator and a row, so the test can tell whether structure,
    // counters and data all reach both files.
    script.write("CREATE TABLE T_UM (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(10));\n"
                 "CREATE GENERATOR G_UM;\n"
                 "INSERT INTO T_UM (ID, NOME) VALUES (1, 'SCRIPT');\n");
    script.close();
    // The same builder makes both files, since the point is that a second exercise taken from the
    // same run of the script is still whole and separate.
    const TDatabaseBuilder builder(scripts.path());
    const QString a = builder.Build(TSuiteDatabase::Contabil, pasta.path(), 2026);
    const QString b = builder.Build(TSuiteDatabase::Contabil, pasta.path(), 2025);
    EXPECT_EQ(QFileInfo(a).fileName(), QStringLiteral("QUVA2026.FDB"));
    EXPECT_EQ(QFileInfo(b).fileName(), QStringLiteral("QUVA2025.FDB"));
    {
        // The block ends this connection before the files are opened again below.
        auto ca = OpenDb(a);
        // These two changes mark the file of 2026 after both files exist: it now has a second row,
        // and its generator stands at 5.
        ca->ExecSQL(QStringLiteral("INSERT INTO T_UM (ID, NOME) VALUES (2, 'SO 2026')"));
        EXPECT_EQ(ca->ExecSQLScalar(QStringLiteral("SELECT GEN_ID(G_UM, 5) FROM RDB$DATABASE")).toInt(), 5);
    }
    for (const QString &f : {a, b}) {
        auto c = OpenDb(f);
        EXPECT_EQ(Count(*c, QStringLiteral("SELECT MON$FORCED_WRITES FROM MON$DATABASE")), 1) << f.toStdString();
        EXPECT_EQ(Count(*c, QStringLiteral("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = 'G_UM'")),
                  1);
    }
    auto cb = OpenDb(b);
    // The one row is the script's own; the row added to 2026 would make it two.
    EXPECT_EQ(Count(*cb, QStringLiteral("SELECT COUNT(*) FROM T_UM")), 1) << "a row of 2026 is not in 2025";
    // The generator of 2025 starts from 0 and gives 1. If the two files shared their state, the
    // step of 5 taken in 2026 would make this 6.
    EXPECT_EQ(cb->ExecSQLScalar(QStringLiteral("SELECT GEN_ID(G_UM, 1) FROM RDB$DATABASE")).toInt(), 1);
    cb->Close();
    // Size and rows are noted around the refused build. The file must still hold two rows, the
    // script's and the one added above, so it was neither emptied nor made anew.
    const qint64 tamanho = QFileInfo(a).size();
    EXPECT_ANY_THROW(builder.Build(TSuiteDatabase::Contabil, pasta.path(), 2026));
    auto ca = OpenDb(a);
    EXPECT_EQ(Count(*ca, QStringLiteral("SELECT COUNT(*) FROM T_UM")), 2);
    EXPECT_EQ(QFileInfo(a).size(), tamanho);
}

TEST_F(SchemaTest, ColumnTypesFollowTheConventions) {
    // The expected types are compared as text and must be spelled as TypeOf writes them, for
    // instance with no blank after the comma in NUMERIC(14,2).
    const struct {
        const char *table, *column, *type;
    } cases[] = {
        {"CADCLI", "MEXER", "VARCHAR(4)"}, // digits compared as text and as a number
        {"CADCLI", "CGC", "VARCHAR(18)"},
        {"TABEMPRESA", "TIPO", "SMALLINT"},
        {"TABEMPRESA", "CODAUDESP", "SMALLINT"},
        {"DESPES", "PK_DESPES", "BIGINT"},
        {"DESPES", "VADEM", "NUMERIC(14,2)"}, // money of the suite's tables
        {"DESPES", "FONRO", "BIGINT"},        // codes above 2^31
        {"DESPES", "COD_TCE", "VARCHAR(48)"},
        {"DESPES", "DATAE", "DATE"},
        {"DESPES", "DTENVIO_TCE", "TIMESTAMP"},
        {"ZUVGO_DIC", "VLCONTRATO", "NUMERIC(15,2)"}, // the module's own registers
        {"CADPROLIC", "QUAN1", "NUMERIC(18,4)"},
        {"SENHA", "BLOQUEADO", "CHAR(1)"},
        {"TABUNIDADE", "PODER", "VARCHAR(2)"}, // fixed-width codes are VARCHAR
        {"CADLIC", "CODTCE", "VARCHAR(60)"},
        {"CONDIA_TCE", "IE", "SMALLINT"},
        {"EXTRA", "BALCO", "VARCHAR(6)"},
        {"COLARE_ARQUIVOSENVIADOS", "IDCOLARE", "VARCHAR(100)"},
        {"COLARE_DADOSENVIADOS", "IDCOLARE", "INTEGER"},
        {"COLARE_RETIFICACOES", "DT_ENVIO_RETIF", "TIMESTAMP"},
        {"LOG_DB", "LOG", "BLOB TEXT"},
        {"LOGO", "LOGO", "BLOB BINARY"},
        {"RECTAB", "NOMREC", "VARCHAR(60)"},
        {"RESPONSAVEIS", "CODIGO_TCE", "INTEGER"},
    };
    auto c = Contabil();
    for (const auto &t : cases)
        EXPECT_EQ(TypeOf(*c, t.table, t.column), QString(t.type)) << t.table << "." << t.column;
}

TEST_F(SchemaTest, EveryAccountingTableCarriesTheEntityColumn) {
    auto c = Contabil();
    // Collects the names of the offending tables rather than a count, so a failure says which ones
    // to correct. System tables and views are left out, and a DB column that accepts NULL counts
    // as missing.
    QStringList semDb;
    c->ForEachRow(
        QStringLiteral("SELECT TRIM(R.RDB$RELATION_NAME) FROM RDB$RELATIONS R "
                       "WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 AND R.RDB$VIEW_BLR IS NULL "
                       "AND NOT EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS F "
                       "  WHERE F.RDB$RELATION_NAME = R.RDB$RELATION_NAME AND F.RDB$FIELD_NAME = 'DB' "
                       "  AND F.RDB$NULL_FLAG = 1) ORDER BY 1"),
        {}, [](const QList<TDbColumn> &) {}, [&](QVector<QVariant> &r) { semDb << r[0].toString(); });
    EXPECT_TRUE(semDb.isEmpty()) << semDb.join(", ").toStdString();
}

TEST_F(SchemaTest, PrimaryKeysAsListed) {
    const struct {
        TSuiteDatabase db;
        const char *table;
        QStringList key;
    } cases[] = {
        {TSuiteDatabase::Contabil, "CADCLI", {"DB"}},
        {TSuiteDatabase::Contabil, "TABEMPRESA", {"EMPRESA"}},
        {TSuiteDatabase::Contabil, "CONFIG_QUVA", {"DB", "MODULO", "PARAMETRO"}},
        {TSuiteDatabase::Contabil, "RESPONSAVEIS", {"EMPRESA", "CODIGO"}},
        {TSuiteDatabase::Contabil, "RECTAB", {"DB", "CODRE"}},
        {TSuiteDatabase::Contabil, "RECEIT", {"DB", "NLANC"}},
        {TSuiteDatabase::Contabil, "LOG_DB", {"PK_LOG_DB"}},
        {TSuiteDatabase::Contabil, "DG_SENHA_ASSINATURA", {"CODUSU", "CERT_TIPO", "CERT_ID"}},
        {TSuiteDatabase::PCASP, "ESTADOS_PCASP", {"UF"}},
        {TSuiteDatabase::PCASP, "TABRECEITA", {"UF", "ANO", "CODRE"}},
        {TSuiteDatabase::Tasmor, "REFERENCIA", {"EMPRESA", "CODIGO"}},
    };
    // The lists are compared in order, so a key with the right columns in another sequence fails.
    // Copy gives the same file again for a database already used, and the cases only read.
    for (const auto &t : cases) {
        auto c = OpenDb(Copy(t.db));
        EXPECT_EQ(PrimaryKey(*c, t.table), t.key) << t.table;
    }
}

TEST_F(SchemaTest, GenPkGivesDistinctIncreasingKeysOnEveryConnection) {
    const QString path = Copy(TSuiteDatabase::Contabil);
    auto a = OpenDb(path);
    auto b = OpenDb(path);
    QList<qint64> keys;
    // The two connections take turns, so the eight keys come out as a, b, a, b and so on. Counters
    // kept for each connection would repeat values and fail the comparison below.
    for (int i = 0; i < 4; ++i) {
        keys << a->ExecSQLScalar(QStringLiteral("EXECUTE PROCEDURE GEN_PK")).toLongLong();
        keys << b->ExecSQLScalar(QStringLiteral("EXECUTE PROCEDURE GEN_PK")).toLongLong();
    }
    // Each key must exceed the one before, which also makes them all distinct. With the first
    // above 0, the rest are positive too and cannot meet the negative placeholders used elsewhere.
    for (int i = 1; i < keys.size(); ++i)
        EXPECT_GT(keys[i], keys[i - 1]) << "key " << i;
    EXPECT_GT(keys.first(), 0);
}

TEST_F(SchemaTest, SetContextoHoldsForItsOwnConnectionOnly) {
    const QString path = Copy(TSuiteDatabase::Contabil);
    auto a = OpenDb(path);
    auto b = OpenDb(path);
    const QString read =
        QStringLiteral("SELECT RDB$GET_CONTEXT('USER_SESSION', 'SESSION_LOG') FROM RDB$DATABASE");
    a->ExecSQL(QStringLiteral("EXECUTE PROCEDURE SET_CONTEXTO('SESSION_LOG', 'N')"));
    EXPECT_EQ(a->ExecSQLScalar(read).toString(), QStringLiteral("N"));
    // The context belongs to the connection that set it, so the other one must read NULL and not
    // an empty text or an 'N'.
    EXPECT_TRUE(b->ExecSQLScalar(read).isNull());

    // the call is noted for the tests that need to see which settings a feature made
    EXPECT_EQ(
        Count(*b, QStringLiteral(
                      "SELECT COUNT(*) FROM SET_CONTEXTO_LOG WHERE NOME = 'SESSION_LOG' AND VALOR = 'N'")),
        1);
    // The second half goes the other way round, from b to a, and passes the name and value as
    // parameters where the first half wrote them into the statement.
    b->ExecSQL(QStringLiteral("EXECUTE PROCEDURE SET_CONTEXTO(:N, :V)"), {{"N", "TRAVADIARIO"}, {"V", "S"}});
    EXPECT_EQ(b->ExecSQLScalar(
                   QStringLiteral("SELECT RDB$GET_CONTEXT('USER_SESSION', 'TRAVADIARIO') FROM RDB$DATABASE"))
                  .toString(),
              QStringLiteral("S"));
    EXPECT_TRUE(
        a->ExecSQLScalar(
             QStringLiteral("SELECT RDB$GET_CONTEXT('USER_SESSION', 'TRAVADIARIO') FROM RDB$DATABASE"))
            .isNull());
}

TEST_F(SchemaTest, AddLogWritesOneRowWithTheSessionEntity) {
    auto c = Contabil();
    // The entity is not an argument of ADDLOG: it is taken from the session's '_DB', and the row
    // is expected to carry this 7.
    c->ExecSQL(QStringLiteral("EXECUTE PROCEDURE SET_CONTEXTO('_DB', '7')"));
    // The user's name has blanks around it and is too long for the log. It must come out trimmed
    // first and then cut to 30 characters, ending at "maior."; cutting first would keep the two
    // leading blanks.
    c->ExecSQL(QStringLiteral("EXECUTE PROCEDURE ADDLOG(:U, :T, :A, :L)"),
               {{"U", "  usuario.com.um.nome.bem.maior.que.trinta  "},
                {"T", "CADCLI"},
                {"A", "ALTEROU"},
                {"L", QStringLiteral("EST: 'SP' -> 'GO'")}});
    // Counting the rows makes sure that the checks in the callback ran, and that one call wrote
    // one row.
    int rows = 0;
    c->ForEachRow(
        QStringLiteral("SELECT DB, PK_LOG_DB, USUARIO, TABELA, ACAO, LOG, DATAHORA FROM LOG_DB"), {},
        [](const QList<TDbColumn> &) {},
        [&](QVector<QVariant> &r) {
            ++rows;
            EXPECT_EQ(r[0].toInt(), 7);
            EXPECT_GT(r[1].toLongLong(), 0);
            EXPECT_EQ(r[2].toString(), QStringLiteral("usuario.com.um.nome.bem.maior."));
            EXPECT_EQ(r[3].toString(), QStringLiteral("CADCLI"));
            EXPECT_EQ(r[4].toString(), QStringLiteral("ALTEROU"));
            EXPECT_EQ(r[5].toString(), QStringLiteral("EST: 'SP' -> 'GO'"));
            EXPECT_FALSE(r[6].isNull());
        });
    EXPECT_EQ(rows, 1);
}

TEST_F(SchemaTest, KeyTriggersReplacePlaceholders) {
    auto c = Contabil();
    // Gives the triggers an entity to put in place of the -1 that the inserts below send in DB.
    c->ExecSQL(QStringLiteral("EXECUTE PROCEDURE SET_CONTEXTO('_DB', '3')"));
    // two invoices copied with the same placeholder key no longer collide
    for (int i = 0; i < 2; ++i)
        c->ExecSQL(QStringLiteral("INSERT INTO NOTA (DB, PK_NOTA, PKEMP) VALUES (-1, :K, 15)"), {{"K", -15}});
    // A result of 2 needs several things at once: both rows moved from entity -1 to 3, their keys
    // are positive and differ from each other, and PKNOTA repeats the key.
    EXPECT_EQ(Count(*c, QStringLiteral("SELECT COUNT(DISTINCT PK_NOTA) FROM NOTA WHERE DB = 3 AND PK_NOTA > "
                                       "0 AND PKNOTA = PK_NOTA")),
              2);

    // Entity, key and code are all placeholders here, so the trigger has three values to fill in.
    c->ExecSQL(QStringLiteral(
        "INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, DESCRICAO) VALUES (-1, -1, 0, 'Dívida A')"));
    c->ExecSQL(QStringLiteral(
        "INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, DESCRICAO) VALUES (-1, -1, 0, 'Dívida B')"));
    const qint64 pkB =
        Count(*c, QStringLiteral("SELECT PK_ZUVGO_DIC FROM ZUVGO_DIC WHERE DESCRICAO = 'Dívida B'"));
    const qint64 codB =
        Count(*c, QStringLiteral("SELECT CODDIC FROM ZUVGO_DIC WHERE DESCRICAO = 'Dívida B'"));
    EXPECT_GT(pkB, 0);
    // The codes are numbered one after the other: the second debt's is the first one's plus 1.
    EXPECT_EQ(codB,
              Count(*c, QStringLiteral("SELECT CODDIC FROM ZUVGO_DIC WHERE DESCRICAO = 'Dívida A'")) + 1);
    // a movement names its debt either way; the other link is filled in
    c->ExecSQL(QStringLiteral("INSERT INTO ZUVGO_DIC_DETALHE (DB, PK_ZUVGO_DIC_DETALHE, CODDIC, MESREF) "
                              "VALUES (-1, -1, :C, '01')"),
               {{"C", codB}});
    c->ExecSQL(QStringLiteral(
                   "INSERT INTO ZUVGO_DIC_DETALHE (DB, PK_ZUVGO_DIC_DETALHE, CODDIC, FK_ZUVGO_DIC, MESREF) "
                   "VALUES (-1, -1, 0, :F, '02')"),
               {{"F", pkB}});
    // Both rows must carry the same code and the same key, so 2 is reached only if the absent link
    // was filled in each of them.
    EXPECT_EQ(
        Count(
            *c,
            QStringLiteral(
                "SELECT COUNT(*) FROM ZUVGO_DIC_DETALHE WHERE CODDIC = :C AND FK_ZUVGO_DIC = :F AND DB = 3"),
            {{"C", codB}, {"F", pkB}}),
        2);

    // An ID of 0 is a placeholder as well: the first record must receive 1.
    c->ExecSQL(QStringLiteral("INSERT INTO COLARE_DADOSENVIADOS (DB, ID, CODAMBIENTEENVIO, ORIGEM, IDORIGEM) "
                              "VALUES (3, 0, 2, 'CADLIC', '12')"));
    // Here the 0 in IDDADOSENVIADOS names no record, so it must be stored as NULL and not as a
    // link to a row 0.
    c->ExecSQL(QStringLiteral(
        "INSERT INTO COLARE_ARQUIVOSENVIADOS (DB, ID, CODAMBIENTEENVIO, ORIGEM, IDORIGEM, IDDADOSENVIADOS) "
        "VALUES (3, 0, 2, 'CADLIC', '12', 0)"));
    EXPECT_EQ(Count(*c, QStringLiteral("SELECT MIN(ID) FROM COLARE_DADOSENVIADOS")), 1);
    EXPECT_TRUE(
        c->ExecSQLScalar(QStringLiteral("SELECT IDDADOSENVIADOS FROM COLARE_ARQUIVOSENVIADOS")).isNull());

    // without the session's entity the placeholder stays, nothing is refused
    auto d = OpenDb(c->Params().Database);
    d->ExecSQL(
        QStringLiteral("INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, NUMLIC) VALUES (-1, -44, 44)"));
    // The entity stays at -1, yet the key is still replaced by a positive one, so the numbering
    // does not depend on the session's entity.
    EXPECT_EQ(Count(*d, QStringLiteral(
                            "SELECT COUNT(*) FROM DOCUMENTOS_RTF WHERE DB = -1 AND PK_DOCUMENTOS_RTF > 0")),
              1);
}

TEST_F(SchemaTest, ClientRecordAuditIsOffWhenTheSessionSaysSo) {
    auto c = Contabil();
    // Counts the log rows of one action, so the insert, the update and the delete can be checked
    // apart from one another.
    const QString logs = QStringLiteral("SELECT COUNT(*) FROM LOG_DB WHERE TABELA = 'CADCLI' AND ACAO = :A");
    // SESSION_LOG has not been set on this connection yet, and the insert must be logged: the
    // audit is on unless it is told otherwise.
    c->ExecSQL(QStringLiteral("INSERT INTO CADCLI (DB, MEXER, EST) VALUES (1, '2026', 'GO')"));
    EXPECT_EQ(Count(*c, logs, {{"A", "INCLUIU"}}), 1);
    c->ExecSQL(QStringLiteral("EXECUTE PROCEDURE SET_CONTEXTO('SESSION_LOG', 'N')"));
    c->ExecSQL(QStringLiteral("UPDATE CADCLI SET CID = 'X' WHERE DB = 1"));
    EXPECT_EQ(Count(*c, logs, {{"A", "ALTEROU"}}), 0);
    // Setting 'S' turns the audit on again in the same session, which the logged delete shows.
    c->ExecSQL(QStringLiteral("EXECUTE PROCEDURE SET_CONTEXTO('SESSION_LOG', 'S')"));
    c->ExecSQL(QStringLiteral("DELETE FROM CADCLI WHERE DB = 1"));
    EXPECT_EQ(Count(*c, logs, {{"A", "EXCLUIU"}}), 1);
}

TEST_F(SchemaTest, PegaNumeroKeepsTheDigits) {
    auto c = Contabil();
    // The last case is a NULL of text type. It must give NULL, while a text without digits gives
    // an empty text, so the two are kept apart. Separators vanish: "12/2026-A" becomes "122026".
    const struct {
        QVariant in;
        QVariant out;
    } cases[] = {
        {QStringLiteral("12/2026-A"), QStringLiteral("122026")},
        {QStringLiteral("Lei nº 1.234"), QStringLiteral("1234")},
        {QStringLiteral("sem número"), QStringLiteral("")},
        {QVariant(QMetaType(QMetaType::QString)), QVariant()},
    };
    for (const auto &t : cases) {
        const QVariant got =
            c->ExecSQLScalar(QStringLiteral("SELECT NUMERO FROM PEGA_NUMERO(:T)"), {{"T", t.in}});
        // Whether the value is NULL is compared first, because toString turns both a NULL and an
        // empty text into the same empty text.
        EXPECT_EQ(got.isNull(), t.out.isNull()) << t.in.toString().toStdString();
        if (!t.out.isNull()) {
            EXPECT_EQ(got.toString(), t.out.toString()) << t.in.toString().toStdString();
        }
    }
}

// A commitment of 500.00 with an annulment of 100.00, 300.00 settled and 200.00 paid; a second one of
// 80.00 fully settled and paid is not due.
TEST_F(SchemaTest, CalculaApagarFollowsCommittedSettledAndPaid) {
    auto c = Contabil();
    // The annulment is a commitment row of its own with a negative value, tied to the first one by
    // PKEMPA = 1. The dates run from the 5th to the 8th of January, so the cut-off date passed to
    // the procedure decides which rows count.
    const char *const rows[] = {
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM) VALUES (1, 1, 1, 10, 1, "
        "'2026-01-05', 500)",
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, PKEMPA, FICHA, NEMPG, DATAE, VADEM) VALUES (1, 2, 2, 1, "
        "10, 1, '2026-01-06', -100)",
        "INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, DATAE, VADEM) VALUES (1, 3, 1, '2026-01-07', 300)",
        "INSERT INTO DESSUB (DB, PK_DESSUB, PKEMP, VAPAG, DTPAG) VALUES (1, 4, 1, 200, '2026-01-08')",
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM) VALUES (1, 5, 3, 10, 2, "
        "'2026-01-05', 80)",
        "INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, DATAE, VADEM) VALUES (1, 6, 3, '2026-01-07', 80)",
        "INSERT INTO DESSUB (DB, PK_DESSUB, PKEMP, VAPAG, DTPAG) VALUES (1, 7, 3, 80, '2026-01-08')",
    };
    for (const char *sql : rows)
        c->ExecSQL(QString::fromLatin1(sql));
    // The second commitment, 80 settled and 80 paid, owes nothing and must give no row, so one row
    // is expected in all.
    int n = 0;
    c->ForEachRow(
        QStringLiteral("SELECT PKEMP, PROCESSADO, NPROCESSADO, APAGAR FROM CALCULA_APAGAR(:D)"),
        {{"D", QDate(2026, 12, 31)}}, [](const QList<TDbColumn> &) {},
        [&](QVector<QVariant> &r) {
            ++n;
            EXPECT_EQ(r[0].toInt(), 1);
            // Settled but not yet paid: 300 - 200 = 100.
            EXPECT_EQ(r[1].value<Currency>(), Currency::FromInt(100));
            // Committed but not yet settled: 500 - 100 - 300 = 100.
            EXPECT_EQ(r[2].value<Currency>(), Currency::FromInt(100));
            // The total due is the sum of the two parts, which is also the net commitment less
            // what was paid: 400 - 200 = 200.
            EXPECT_EQ(r[3].value<Currency>(), Currency::FromInt(200));
        });
    EXPECT_EQ(n, 1);
    // before the payment the whole net commitment is due
    EXPECT_EQ(c->ExecSQLScalar(QStringLiteral("SELECT APAGAR FROM CALCULA_APAGAR(:D) WHERE PKEMP = 1"),
                               {{"D", QDate(2026, 1, 7)}})
                  .value<Currency>(),
              Currency::FromInt(400));
}

} // namespace
