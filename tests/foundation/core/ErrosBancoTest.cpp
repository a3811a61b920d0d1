// Database errors in Portuguese, the model exceptions and the application-wide handler.
#include "foundation/core/ErrosBanco.h"
#include "CoreFixtures.h"
#include "foundation/core/LogDB.h"

#include <gtest/gtest.h>

namespace {

// Checks the way from an engine error to the Portuguese text a user reads. TraduzErroBanco
// recognises a message or gives nothing, TrataErroBanco shows what was recognised, and
// TfrmAppException::Executar runs a call and turns what it throws into a dialog. The tests start
// from literal texts, go on to errors forced in an accounting database on each back end, and end
// with the main connection being lost and opened again. The constants and helpers here hold
// expected texts shared by several tests.
const QString kDuplicado =
    QString::fromUtf8("Registro duplicado. Já existe um registro com os mesmos dados de chave.");
const QString kTravado = QString::fromUtf8(
    "O registro está sendo alterado por outro usuário. Aguarde alguns instantes e tente novamente.");
// The foreign key seen from the parent's side: the row cannot go while others refer to it. The
// next constant is the child's side, where the row referred to is missing. The engine names the
// same constraint in both, so its second line has to tell them apart.
const QString kEmUso = QString::fromUtf8(
    "O registro não pode ser excluído ou alterado, pois está sendo utilizado em outro cadastro.");
const QString kSemPai = QString::fromUtf8(
    "O registro relacionado informado não existe no cadastro. Verifique o código informado.");
// One text for three reports of the engine: a corrupt file, a failed consistency check and a
// database that was shut down.
const QString kDanificada = QString::fromUtf8(
    "A base de dados está bloqueada ou danificada. Feche o sistema e entre em contato com o suporte.");
// Takes the bare column name: from \"PESSOA\".\"NOME\" in the engine's text, just NOME is
// expected.
QString Obrigatorio(const QString &c) {
    return QString::fromUtf8("O campo %1 é obrigatório e não foi informado.").arg(c);
}
// Here too the qualifier is dropped, so \"A.VALOR_Y\" is told as VALOR_Y. The name must be found
// both when the engine's parts come on separate lines and when they are joined in one line by
// dashes.
QString SemColuna(const QString &c) {
    return QString::fromUtf8("O campo %1 não existe na tabela. A base de dados pode estar desatualizada.")
        .arg(c);
}

TEST(TraduzErroBancoTest, EngineTextsOfEachKind) {
    // Pairs of engine text and expected translation. For a duplicate, the key is copied with the
    // quotes around column names removed and those around values kept: (\"DB\" = 1, \"MESREF\" =
    // '03') becomes (DB = 1, MESREF = '03'). Without a key line the text ends after \"chave\".
    const struct {
        const char *mensagem;
        QString esperado;
    } casos[] = {
        // the value already taken is named, one column or several
        {"violation of PRIMARY or UNIQUE KEY constraint \"PK_X\" on table \"X\"\n-Problematic key value is "
         "(\"ID\" = 1)",
         QString::fromUtf8("Registro duplicado. Já existe um registro com os mesmos dados de chave (ID = 1).")},
        {"violation of PRIMARY or UNIQUE KEY constraint \"INTEG_291\" on table \"ZUVGO_DIC\"\n-Problematic "
         "key value is (\"CODDIC\" = 1)",
         QString::fromUtf8(
             "Registro duplicado. Já existe um registro com os mesmos dados de chave (CODDIC = 1).")},
        {"attempt to store duplicate value (visible to active transactions) in unique index \"UQ_DCL\"\n"
         "-Problematic key value is (\"DB\" = 1, \"MESREF\" = '03')",
         QString::fromUtf8("Registro duplicado. Já existe um registro com os mesmos dados de chave "
                           "(DB = 1, MESREF = '03').")},
        {"attempt to store duplicate value (visible to active transactions) in unique index \"IX\"",
         kDuplicado},
        {"deadlock\n-update conflicts with concurrent update\n-concurrent transaction number is 77",
         kTravado},
        {"lock conflict on no wait transaction", kTravado},
        {"violation of FOREIGN KEY constraint \"FK_F\" on table \"FILHO\"\n-Foreign key references are "
         "present for the record",
         kEmUso},
        {"violation of FOREIGN KEY constraint \"FK_F\" on table \"FILHO\"\n-Foreign key reference target "
         "does not exist",
         kSemPai},
        {"validation error for column \"PESSOA\".\"NOME\", value \"*** null ***\"", Obrigatorio("NOME")},
        {"validation error for column NOME_CURTO, value \"*** null ***\"", Obrigatorio("NOME_CURTO")},
        {"Dynamic SQL Error\n-SQL error code = -206\n-Column unknown\n-NOMEX\n-At line 1, column 8",
         SemColuna("NOMEX")},
        {"Dynamic SQL Error\n-Column unknown\n-A.VALOR_Y", SemColuna("VALOR_Y")},
        {"Could not prepare statement: Dynamic SQL Error - SQL error code = -206 - Column unknown - NOMEX - "
         "At line 1",
         SemColuna("NOMEX")},
        {"database file appears corrupt (/dados/QUVA2026.FDB)\n-wrong page type", kDanificada},
        {"internal Firebird consistency check (decompression overran buffer (179))", kDanificada},
        {"database /dados/QUVA2026.FDB shutdown", kDanificada},
    };
    for (const auto &c : casos) {
        const auto t = TraduzErroBanco(QString::fromUtf8(c.mensagem));
        // ASSERT and not EXPECT, because the next line reads the optional's value and must not do
        // so when it is empty.
        ASSERT_TRUE(t.has_value()) << c.mensagem;
        EXPECT_EQ(*t, c.esperado) << c.mensagem;
    }
    // Texts outside the known kinds give no value instead of a guess. \"Table unknown\" is among
    // them, although it closely resembles the \"Column unknown\" that is translated.
    for (const char *outro : {"", "Arquivo não encontrado", "Table unknown\n-XPTO", "arithmetic exception"})
        EXPECT_FALSE(TraduzErroBanco(QString::fromUtf8(outro)).has_value()) << outro;
}

TEST(TrataErroBancoTest, ShowsTheRecognisedTextOnlyAndTellsWhetherItDid) {
    TRecordingDialogService::TScope dlg;
    EXPECT_TRUE(TrataErroBanco("lock conflict on no wait transaction"));
    ASSERT_EQ(dlg->Count(), 1);
    EXPECT_EQ(dlg->Last().Kind, TMsgDlgType::mtError);
    EXPECT_EQ(dlg->Last().Text, kTravado);
    // An unknown text returns false and shows nothing, so the caller knows that the error has
    // still to be told.
    EXPECT_FALSE(TrataErroBanco("qualquer outra coisa"));
    EXPECT_EQ(dlg->Count(), 1);
}

// Errors forced for real in the accounting database, on both back ends.
class ErroRealTest : public ::testing::TestWithParam<TDbBackend> {
protected:
    // A small schema in which each kind of error can be provoked: a primary key, a mandatory NOME
    // and a foreign key from T_FILHO to T_PAI, with row 10 already pointing at parent 1.
    void SetUp() override {
        conn = dbs.Connect(TSuiteDatabase::Contabil, GetParam());
        conn->Open();
        TSqlScript::Run(*conn, R"(
CREATE TABLE T_PAI (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20) NOT NULL);
CREATE TABLE T_FILHO (ID INTEGER NOT NULL PRIMARY KEY, PAI INTEGER REFERENCES T_PAI (ID));
INSERT INTO T_PAI VALUES (1, 'UM');
INSERT INTO T_FILHO VALUES (10, 1);
)");
    }
    // Runs the statement, which must fail, and gives the translation of its message.
    QString Traduzir(const QString &sql) {
        try {
            conn->ExecSQL(sql);
        } catch (const EDbError &e) {
            const auto t = TraduzErroBanco(e.Message());
            // The marker in front makes an unrecognised error fail the comparison with the
            // engine's text in view. A statement that does not fail gets a marker of its own
            // below, so it cannot pass for a translation either.
            return t ? *t : "(não reconhecida) " + e.Message();
        }
        return "(não falhou)";
    }
    // Declared before conn and therefore destroyed after it, so the connection goes away while the
    // object that made it still exists.
    TTestDatabases dbs;
    std::unique_ptr<TFDConnection> conn;
};

TEST_P(ErroRealTest, EachKindFromTheEngine) {
    // Parent 1 was inserted in SetUp. The statements below then use parent 99, which does not
    // exist, delete parent 1 while child 10 refers to it, leave out the mandatory NOME and name a
    // column that T_PAI lacks.
    EXPECT_EQ(Traduzir("INSERT INTO T_PAI VALUES (1, 'DE NOVO')"),
              QString::fromUtf8("Registro duplicado. Já existe um registro com os mesmos dados de chave (ID = 1)."));
    EXPECT_EQ(Traduzir("INSERT INTO T_FILHO VALUES (11, 99)"), kSemPai);
    EXPECT_EQ(Traduzir("DELETE FROM T_PAI WHERE ID = 1"), kEmUso);
    EXPECT_EQ(Traduzir("INSERT INTO T_PAI (ID) VALUES (2)"), Obrigatorio("NOME"));
    EXPECT_EQ(Traduzir("UPDATE T_PAI SET NOMEX = 'A'"), SemColuna("NOMEX"));
}

// An engine error without a translation of its own reaches the user in Portuguese, its kind told
// where the engine's text says it, the engine's text kept after it as the detail only.
TEST_P(ErroRealTest, AnEngineTextWithoutTranslationIsToldInPortugueseWithTheEngineTextAsDetail) {
    // Each statement fails for a different reason: '12A' is not a number, the text has 31
    // characters for a column of 20, the subquery returns the two rows 1 and 10, and the table
    // does not exist. Just the beginning of the message is compared.
    const struct {
        const char *sql;
        const char *inicio;
    } casos[] = {
        {"SELECT CAST('12A' AS INTEGER) FROM RDB$DATABASE", "Um valor guardado no banco de dados não pôde ser "
                                                            "convertido"},
        {"UPDATE T_PAI SET NOME = 'UM TEXTO BEM MAIOR DO QUE VINTE'", "Um texto é maior do que o campo"},
        {"SELECT (SELECT ID FROM T_PAI UNION ALL SELECT ID FROM T_FILHO) FROM RDB$DATABASE",
         "O banco de dados encontrou mais de um registro onde se espera apenas um."},
        {"SELECT 1 FROM T_NAO_EXISTE", "Uma tabela usada pelo sistema não existe no banco de dados."},
    };
    for (const auto &c : casos) {
        // The queries go through ExecSQLScalar because it fetches a value: the failed conversion
        // and the subquery with two rows show up when the row is evaluated.
        const auto roda = [&] {
            const QString sql = QString::fromUtf8(c.sql);
            if (sql.startsWith(QLatin1String("SELECT")))
                conn->ExecSQLScalar(sql);
            else
                conn->ExecSQL(sql);
        };
        // The statement first runs outside the handler to capture the engine's own text, then
        // again inside it. Running it twice does no harm, since a failed statement leaves the data
        // as it was.
        QString doMotor;
        try {
            roda();
        } catch (const EDbError &e) {
            doMotor = e.Message().trimmed();
        }
        // An empty text would mean that the statement did not fail, and the comparison of the
        // detail below would have nothing to look for.
        ASSERT_FALSE(doMotor.isEmpty()) << c.sql;
        TRecordingDialogService::TScope dlg;
        // TraduzErroBanco has no text for these errors, so this checks the handler's own wording,
        // followed by a line break and the engine's text as detail.
        EXPECT_FALSE(TfrmAppException::Executar(roda));
        ASSERT_EQ(dlg->Count(), 1) << c.sql;
        EXPECT_EQ(dlg->Last().Kind, TMsgDlgType::mtError);
        const QString texto = dlg->Last().Text;
        EXPECT_TRUE(texto.startsWith(QString::fromUtf8(c.inicio))) << texto.toStdString();
        EXPECT_TRUE(texto.endsWith(QStringLiteral("\r\nDetalhe: ") + doMotor)) << texto.toStdString();
    }
    // a text of no known kind still opens in Portuguese
    TRecordingDialogService::TScope dlg;
    TfrmAppException::Executar([] { throw EDbError("Implementation limit exceeded"); });
    ASSERT_EQ(dlg->Count(), 1);
    EXPECT_EQ(dlg->Last().Text, QString::fromUtf8("Ocorreu um erro no banco de dados. Repita a operação; se o "
                                                  "erro continuar, entre em contato com o suporte.\r\n"
                                                  "Detalhe: Implementation limit exceeded"));
}

// A lost connection is told as one whichever way the engine reports it: by its error code alone (a
// network read failure, an attachment shut down by the administrator) as well as by its words.
TEST(TextoErroTest, ALostConnectionIsToldAsOneByItsCodeOrItsWords) {
    const QString perdida = QString::fromUtf8("A conexão com o banco de dados foi perdida.");
    // The first three texts do not say that the connection was lost, so their error code has to
    // decide. The last has code 0, which leaves the words \"connection shutdown\" to decide.
    const struct {
        const char *texto;
        long gds;
    } casos[] = {
        {"Unable to complete network request to host \"srv\".", 335544721},
        {"Error while reading from the wire", 335544726},
        {"Your attachment has been shut down by the administrator", 335545106},
        {"connection shutdown", 0},
    };
    for (const auto &c : casos) {
        // TextoErro builds the message without showing it, so no dialog has to be recorded here.
        const QString texto = TfrmAppException::TextoErro(EDbError(QString::fromUtf8(c.texto), c.gds));
        EXPECT_TRUE(texto.startsWith(perdida)) << c.texto << " -> " << texto.toStdString();
        EXPECT_TRUE(texto.endsWith(QStringLiteral("\r\nDetalhe: ") + QString::fromUtf8(c.texto))) << texto.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, ErroRealTest, ::testing::ValuesIn(kBackends),
                         [](const auto &i) { return BackendName(i.param).toStdString(); });

TEST(ExcecoesModelTest, ExactMessages) {
    // The arguments are the original message, the model and the class of the original exception.
    // The second exception below is made without a class, and its text then goes straight from
    // \"Erro: \" to the message with no dash.
    ESaveToDataSet s("Campo 'X' não encontrado", "TColareErroValidacao", "EDatabaseError");
    EXPECT_EQ(s.Message(),
              QString::fromUtf8("Falha ao passar os dados para o DataSet no model TColareErroValidacao.\r\n"
                                "Erro: EDatabaseError - Campo 'X' não encontrado"));
    ELoadFromDataSet l(QString::fromUtf8("Data JSON não pode ser vazia."), "TRepresentacao");
    EXPECT_EQ(
        l.Message(),
        QString::fromUtf8("Falha ao carregar os dados a partir de um DataSet no model TRepresentacao.\r\n"
                          "Erro: Data JSON não pode ser vazia."));
    // Being an EZuvError, it is caught by code that handles the project's general exception.
    EXPECT_NE(dynamic_cast<EZuvError *>(&s), nullptr);
}

TEST(AppExceptionTest, AbortShowsNothingDatabaseTextsTranslatedOthersAsTheyAre) {
    TRecordingDialogService::TScope dlg;
    // An abort gives false like any other exception, but silently: it means that the work stopped,
    // not that there is something to tell.
    EXPECT_FALSE(TfrmAppException::Executar([] { throw EAbort(); }));
    EXPECT_EQ(dlg->Count(), 0);

    // This text has no line with the key values, so the translation without the parentheses is
    // expected.
    EXPECT_FALSE(TfrmAppException::Executar(
        [] { throw EDbError("violation of PRIMARY or UNIQUE KEY constraint \"X\""); }));
    ASSERT_EQ(dlg->Count(), 1);
    EXPECT_EQ(dlg->Last().Text, kDuplicado);
    EXPECT_EQ(dlg->Last().Kind, TMsgDlgType::mtError);

    // A standard exception that is not one of the project's own is caught as well, and its text is
    // shown unchanged.
    TfrmAppException::Executar([] { throw std::runtime_error("List index out of bounds (5)"); });
    EXPECT_EQ(dlg->Last().Text, "List index out of bounds (5)");

    // Platform texts go through the shell's translation when there is one.
    TfrmAppException::SetTradutorPlataforma([](const QString &s) {
        // The translator gets the whole text and returns it unchanged when it has no translation
        // for it.
        return s == "Invalid input value" ? QString::fromUtf8("Valor de entrada inválido") : s;
    });
    TfrmAppException::Executar([] { throw EZuvError("Invalid input value"); });
    EXPECT_EQ(dlg->Last().Text, QString::fromUtf8("Valor de entrada inválido"));
    // The translator is static, so it is removed here to keep it from altering the texts of later
    // tests.
    TfrmAppException::SetTradutorPlataforma({});

    EXPECT_TRUE(TfrmAppException::Executar([] {}));
    // The three dialogs are the duplicate, the list index and the translated platform text. The
    // abort and the call that succeeded added none.
    EXPECT_EQ(dlg->Count(), 3);
}

// A lost attachment of the main connection is re-established by the handler.
class ConexaoPerdidaTest : public ::testing::TestWithParam<TDbBackend> {};

TEST_P(ConexaoPerdidaTest, HandlerReconnectsTheMainConnection) {
    TAmbienteQUVA amb(GetParam());
    amb.SemearCliente();
    auto dm = amb.NovoDM();
    dm->Conexao.Open();
    // The attachment's number is kept for two uses: to end this very attachment from outside, and
    // to show later that the connection is a new one.
    const qint64 antes =
        dm->Conexao.ExecSQLScalar("SELECT CURRENT_CONNECTION FROM RDB$DATABASE").toLongLong();

    dm->Conexao.StartTransaction(); // the loss inside a transaction reaches the caller
    auto outra = amb.Conectar();
    // Deleting its row from MON$ATTACHMENTS makes Firebird end that attachment. It is done from
    // another connection, so the module learns of it at its next statement.
    outra->ExecSQL("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = :ID", {{"ID", antes}});

    TRecordingDialogService::TScope dlg;
    const bool ok =
        TfrmAppException::Executar([&] { dm->Conexao.ExecSQLScalar("SELECT 1 FROM RDB$DATABASE"); });
    // The connection is back, but the result is still false: the statement that met the loss
    // failed, and the caller has to repeat it.
    EXPECT_FALSE(ok);
    ASSERT_EQ(dlg->Count(), 1);
    EXPECT_EQ(dlg->Last().Text, TfrmAppException::MensagemConexaoPerdida());
    // ASSERT, because the queries that follow need the connection the handler has just opened
    // again.
    ASSERT_TRUE(dm->Conexao.Connected());
    const qint64 depois =
        dm->Conexao.ExecSQLScalar("SELECT CURRENT_CONNECTION FROM RDB$DATABASE").toLongLong();
    // A different number proves that a new attachment was made and that the old one was not merely
    // reported as connected.
    EXPECT_NE(depois, antes);
    // The connect handlers ran again: the audit session of the new attachment is on.
    EXPECT_EQ(
        dm->Conexao.ExecSQLScalar("SELECT RDB$GET_CONTEXT('USER_SESSION', 'SESSION_LOG') FROM RDB$DATABASE")
            .toString(),
        "S");
}

INSTANTIATE_TEST_SUITE_P(Backends, ConexaoPerdidaTest, ::testing::ValuesIn(kBackends),
                         [](const auto &i) { return BackendName(i.param).toStdString(); });

} // namespace
