// A connection in the database's own character set (WIN1252) reads and writes the same texts as one
// in UTF8, accents and the WIN1252 signs alike, on both back ends; a character WIN1252 lacks is refused
// with a message and nothing is stored.
#include "foundation/db/FSQuery.h"
#include "foundation/db/SqlScript.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

namespace {

// Accents, ordinal signs, the dash, quotes, the euro and the ellipsis: the last four are the bytes
// 0x80-0x9F of WIN1252, where it differs from Latin-1.
const QString kTexto = QString::fromUtf8("AÇÃO Nº 1ª – “Educação” € … Œ š ÿ");

class ConjuntoCaracteresTest : public ::testing::TestWithParam<TDbBackend> {
protected:
    void SetUp() override {
        utf8 = dbs.Connect(TSuiteDatabase::Contabil, GetParam());
        utf8->Params().CharSet = QStringLiteral("UTF8");
        utf8->Open();
        TSqlScript::Run(*utf8,
                        QStringLiteral("CREATE TABLE TESTE_CS (PK INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(60), "
                                       "SIGLA CHAR(40), OBS BLOB SUB_TYPE TEXT);"),
                        "fixture");
        win = dbs.Connect(TSuiteDatabase::Contabil, GetParam());
        win->Params().CharSet = QStringLiteral("WIN1252");
        win->Open();
    }
    QStringList Linha(TFDConnection &c, int pk) {
        auto q = TFSQueryFactory::Query(&c);
        q->Reabrir(QStringLiteral("SELECT NOME, SIGLA, OBS FROM TESTE_CS WHERE PK = %1").arg(pk));
        if (q->Eof())
            return {};
        return {q->FieldByName("NOME").AsString(), q->FieldByName("SIGLA").AsString(),
                q->FieldByName("OBS").AsString()};
    }
    TTestDatabases dbs;
    std::unique_ptr<TFDConnection> utf8, win;
};

TEST_P(ConjuntoCaracteresTest, TextsRoundTripBetweenWin1252AndUtf8Connections) {
    const QVariantMap valores{{"T", kTexto}};
    // written in UTF8 (by parameter), read in WIN1252
    utf8->ExecSQL(QStringLiteral("INSERT INTO TESTE_CS VALUES (1, :T, :T, :T)"), valores);
    EXPECT_EQ(Linha(*win, 1), QStringList({kTexto, kTexto, kTexto}));
    // written in WIN1252, by parameter and as a literal of the statement, read in both
    win->ExecSQL(QStringLiteral("INSERT INTO TESTE_CS VALUES (2, :T, :T, :T)"), valores);
    win->ExecSQL(QStringLiteral("INSERT INTO TESTE_CS VALUES (3, '%1', '%1', '%1')").arg(kTexto));
    for (int pk : {2, 3}) {
        SCOPED_TRACE(pk);
        EXPECT_EQ(Linha(*utf8, pk), QStringList({kTexto, kTexto, kTexto}));
        EXPECT_EQ(Linha(*win, pk), QStringList({kTexto, kTexto, kTexto}));
    }
    // a condition with accents finds its row
    EXPECT_EQ(win->ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM TESTE_CS WHERE NOME = :N"), {{"N", kTexto}})
                  .toInt(),
              3);
}

TEST_P(ConjuntoCaracteresTest, ACharacterWin1252LacksIsRefusedAndNothingIsStored) {
    const QString fora = QString::fromUtf8("SETOR → NORTE");
    EXPECT_THROW(win->ExecSQL(QStringLiteral("INSERT INTO TESTE_CS (PK, NOME) VALUES (4, :T)"), {{"T", fora}}),
                 EDbError);
    EXPECT_TRUE(Linha(*utf8, 4).isEmpty());
}

TEST_P(ConjuntoCaracteresTest, AConnectionOfTheDefaultSettingsKeepsTheAccentsOfItsStatementsAndTexts) {
    // the settings of a connection nobody tuned: the program's own statements carry accents in their
    // literals, and those run straight through the client calls too (as the conversion claim's do)
    auto padrao = dbs.Connect(TSuiteDatabase::Contabil, GetParam());
    padrao->Open();
    padrao->ExecDirectNoWait(QStringLiteral("EXECUTE BLOCK AS BEGIN INSERT INTO TESTE_CS (PK, NOME) VALUES "
                                            "(5, LEFT(CURRENT_USER || ' (conexão ' || CURRENT_CONNECTION || ')', "
                                            "60)); END"));
    padrao->ExecSQL(QStringLiteral("INSERT INTO TESTE_CS (PK, NOME, OBS) VALUES (6, 'Ação – nº', :T)"),
                    {{"T", kTexto}});
    EXPECT_TRUE(Linha(*utf8, 5).value(0).contains(QString::fromUtf8(" (conexão ")));
    EXPECT_EQ(Linha(*utf8, 6).value(0), QString::fromUtf8("Ação – nº"));
    EXPECT_EQ(Linha(*padrao, 6).value(2), kTexto);
    EXPECT_EQ(Linha(*win, 5).value(0), Linha(*utf8, 5).value(0));
}

TEST(ConjuntoCaracteresPadrao, TheDefaultBackEndTravelsInTheDatabasesOwnWin1252) {
    TTestDatabases dbs;
    auto c = dbs.Connect(TSuiteDatabase::Contabil, TDbBackend::Soci);
    c->Open();
    EXPECT_EQ(c->ExecSQLScalar(QStringLiteral("SELECT TRIM(C.RDB$CHARACTER_SET_NAME) FROM MON$ATTACHMENTS A "
                                              "JOIN RDB$CHARACTER_SETS C ON C.RDB$CHARACTER_SET_ID = "
                                              "A.MON$CHARACTER_SET_ID WHERE A.MON$ATTACHMENT_ID = "
                                              "CURRENT_CONNECTION"))
                  .toString(),
              QStringLiteral("WIN1252"));
}

INSTANTIATE_TEST_SUITE_P(Backends, ConjuntoCaracteresTest, ::testing::ValuesIn(kBackends),
                         [](const auto &info) { return BackendName(info.param).toStdString(); });

} // namespace
