// The send log on a fresh accounting database: the rows each call writes, the reply as UTF-8
// bytes, the empty send date stamped with the clock, and the NULL rules.
#include "court/client/session/ColareLog.h"
#include "foundation/db/FDQuery.h"
#include "foundation/db/SqlScript.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

namespace {

// Every test gets a fresh accounting database holding one client row, and a log whose clock is the
// member agora. Tests write through the log and read the stored row back with Linha, so they check
// what the columns hold and not what the log was given.
class ColareLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        conn = dbs.Connect(TSuiteDatabase::Contabil);
        conn->Open();
        TSqlScript::Run(*conn,
                        QStringLiteral("INSERT INTO CADCLI (DB, EMPRESA, MEXER) VALUES (1, 1, '2026');"),
                        QStringLiteral("fixture"));
        // The log gets the bare connection pointer, so the fixture must keep the connection alive.
        // The clock reads agora at each call and not once at construction.
        log = std::make_unique<TColareLog>(conn.get(), [this] { return agora; });
        usuario->SetNome("João Souza");
        usuario->SetLogin("joao");
        representacao.Codigo = 15;
        representacao.Representacao = "Prefeito";
        representacao.Unidade = "Prefeitura";
    }
    std::unique_ptr<TFDQuery> Linha(const char *tabela, qint64 id) {
        auto q = std::make_unique<TFDQuery>(conn.get());
        // A table name cannot be a bound parameter, so it is put into the text of the SQL; only
        // the id is bound. The names come from literals in these tests.
        q->SetSQL(QStringLiteral("SELECT * FROM %1 WHERE ID = :ID").arg(QLatin1String(tabela)));
        q->SetParam("ID", id);
        q->Open();
        // This check does not stop the test: with no row, the failure is recorded and the query is
        // still returned to the caller, who owns it.
        EXPECT_EQ(q->RecordCount(), 1);
        return q;
    }

    // The order of these members matters, since they are destroyed in reverse: the log goes before
    // the connection it points to, and the connection before the databases it was opened from.
    TTestDatabases dbs;
    std::unique_ptr<TFDConnection> conn;
    QDateTime agora{QDate(2026, 5, 4), QTime(10, 11, 12)};
    std::unique_ptr<TColareLog> log;
    std::shared_ptr<TUsuarioQUVA> usuario = TUsuarioQUVA::Create();
    TRepresentacao representacao;
};

TEST_F(ColareLogTest, DataSendStoresEveryFieldAndTheReplyAsUtf8) {
    // This date differs from agora, so a log that stamped the clock over a given date would be
    // caught below.
    const QDateTime data(QDate(2025, 12, 1), QTime(8, 0, 0));
    const qint64 id =
        log->RegistrarDadosEnviados(2, "CADLIC", "31", 1, 4, 12, 3, 2025, 98765, usuario.get(),
                                    &representacao, "JSON", QString::fromUtf8("ação"), "reenvio", data);
    EXPECT_GT(id, 0);
    // The bytes in the database themselves, whatever a read converts.
    EXPECT_EQ(conn->ExecSQLScalar("SELECT OCTET_LENGTH(RETORNO) FROM COLARE_DADOSENVIADOS WHERE ID = :ID",
                                  {{"ID", id}})
                  .toInt(),
              6);
    auto q = Linha("COLARE_DADOSENVIADOS", id);
    // The expected bytes are spelled out by hand, so this check does not lean on the same
    // conversion from text that it is testing.
    EXPECT_EQ(q->FieldByName("RETORNO").AsBytes(),
              QByteArray("\xC3\xA7\xC3\xA3", 4).prepend('a').append('o'));
    EXPECT_EQ(q->FieldByName("RETORNO").AsBytes().toHex(' '), "61 c3 a7 c3 a3 6f");
    EXPECT_EQ(q->FieldByName("CODAMBIENTEENVIO").AsInteger(), 2);
    EXPECT_EQ(q->FieldByName("ORIGEM").AsString(), "CADLIC");
    EXPECT_EQ(q->FieldByName("IDORIGEM").AsString(), "31");
    EXPECT_EQ(q->FieldByName("CODTIPOENVIO").AsInteger(), 1);
    EXPECT_EQ(q->FieldByName("DATAENVIO").AsDateTime(), data);
    EXPECT_EQ(q->FieldByName("CODSPC").AsInteger(), 4);
    EXPECT_EQ(q->FieldByName("CODSLP").AsInteger(), 12);
    EXPECT_EQ(q->FieldByName("MES").AsInteger(), 3);
    EXPECT_EQ(q->FieldByName("ANO").AsInteger(), 2025);
    EXPECT_EQ(q->FieldByName("MOTIVOREENVIO").AsString(), "reenvio");
    EXPECT_EQ(q->FieldByName("IDCOLARE").AsInteger(), 98765);
    EXPECT_EQ(q->FieldByName("USUARIONOME").AsString(), QString::fromUtf8("João Souza"));
    EXPECT_EQ(q->FieldByName("USUARIOLOGIN").AsString(), "joao");
    EXPECT_EQ(q->FieldByName("REPRESENTACAOID").AsInteger(), 15);
    EXPECT_EQ(q->FieldByName("REPRESENTACAONOME").AsString(), "Prefeito");
    EXPECT_EQ(q->FieldByName("REPRESENTACAOUNIDADE").AsString(), "Prefeitura");
    EXPECT_EQ(q->FieldByName("TIPORETORNO").AsString(), "JSON");
}

TEST_F(ColareLogTest, EmptyDatesAreStampedWithNowAndBlankTextsStoredAsNull) {
    // Three values count as no date: an invalid QDateTime, 30 December 1899 (the zero of Delphi
    // dates) and the first day of year 1. The last two are valid for Qt, so testing isValid()
    // alone would store them as they are.
    for (const QDateTime &vazia :
         {QDateTime(), QDateTime(QDate(1899, 12, 30), QTime(0, 0)), QDateTime(QDate(1, 1, 1), QTime(0, 0))}) {
        // This form of the call takes the user and the representation as separate values instead
        // of objects. The name is one space and the role two, so blanks must be treated like an
        // empty text.
        const qint64 id = log->RegistrarDadosEnviados(1, "CADLIC", "1", 0, 0, 0, 1, 2026, 5, " ", "", 0, "  ",
                                                      "", "JSON", "", "", vazia);
        auto q = Linha("COLARE_DADOSENVIADOS", id);
        EXPECT_EQ(q->FieldByName("DATAENVIO").AsDateTime(), agora);
        EXPECT_TRUE(q->FieldByName("USUARIONOME").IsNull());
        EXPECT_TRUE(q->FieldByName("USUARIOLOGIN").IsNull());
        EXPECT_TRUE(q->FieldByName("REPRESENTACAONOME").IsNull());
        EXPECT_TRUE(q->FieldByName("MOTIVOREENVIO").IsNull());
        // Only emptiness is checked for the reply, so this holds for a NULL as well as for a reply
        // of zero length.
        EXPECT_TRUE(q->FieldByName("RETORNO").AsBytes().isEmpty());
    }
}

TEST_F(ColareLogTest, FileSendAppliesTheLowerCaseAndRelatedRowRules) {
    // The data row is written first because its id is what the file row below refers to.
    const qint64 dados = log->RegistrarDadosEnviados(1, "CADLIC", "9", 1, 1, 2, 3, 2026, 77, usuario.get(),
                                                     &representacao, "JSON", "{}", "", agora);
    // The extension is given in capitals and the date is invalid: the first must be stored in
    // lower case, the second replaced by the clock.
    const qint64 a = log->RegistrarArquivoEnviado(
        1, "CADLIC", "9", 3, 1, 2, 3, 2026, 4, "edital.PDF", "PDF", "F-1", usuario.get(), &representacao,
        "JSON", QString::fromUtf8("{\"arquivo\":\"F-1\",\"m\":\"ção\"}"), QDateTime(), dados);
    // A related id of 0 means that there is no related row, and the empty court id must become
    // NULL rather than an empty text.
    const qint64 semVinculo = log->RegistrarArquivoEnviado(
        1, "CADLIC", "9", 3, 1, 2, 3, 2026, 4, "b.pdf", "Pdf", "", "", "", 0, "", "", "", "", QDateTime(), 0);
    // A negative related id is treated like 0. The user and the representation are null pointers
    // here, which the log accepts: the row is written with the login NULL.
    const qint64 negativo =
        log->RegistrarArquivoEnviado(1, "CADLIC", "9", 3, 1, 2, 3, 2026, 4, "c.pdf", "pdf", "F-3", nullptr,
                                     nullptr, "JSON", "x", QDateTime(), -4);
    auto q = Linha("COLARE_ARQUIVOSENVIADOS", a);
    EXPECT_EQ(q->FieldByName("EXTENSAOARQ").AsString(), "pdf");
    // Only the extension column is put in lower case; the file name keeps the capitals it was sent
    // with.
    EXPECT_EQ(q->FieldByName("NOMEARQ").AsString(), "edital.PDF");
    EXPECT_EQ(q->FieldByName("TIPOARQ").AsInteger(), 3);
    EXPECT_EQ(q->FieldByName("TIPODOC").AsInteger(), 4);
    EXPECT_EQ(q->FieldByName("IDDADOSENVIADOS").AsInteger(), dados);
    // The court's id of a file is a text such as "F-1", while the id of a data send is read as an
    // integer.
    EXPECT_EQ(q->FieldByName("IDCOLARE").AsString(), "F-1");
    EXPECT_EQ(q->FieldByName("DATAENVIO").AsDateTime(), agora);
    EXPECT_EQ(q->FieldByName("REPRESENTACAOUNIDADE").AsString(), "Prefeitura");
    EXPECT_EQ(q->FieldByName("RETORNO").AsBytes(),
              QString::fromUtf8("{\"arquivo\":\"F-1\",\"m\":\"ção\"}").toUtf8());
    EXPECT_EQ(Linha("COLARE_ARQUIVOSENVIADOS", semVinculo)->FieldByName("EXTENSAOARQ").AsString(), "pdf");
    EXPECT_TRUE(Linha("COLARE_ARQUIVOSENVIADOS", semVinculo)->FieldByName("IDDADOSENVIADOS").IsNull());
    EXPECT_TRUE(Linha("COLARE_ARQUIVOSENVIADOS", semVinculo)->FieldByName("IDCOLARE").IsNull());
    EXPECT_TRUE(Linha("COLARE_ARQUIVOSENVIADOS", negativo)->FieldByName("IDDADOSENVIADOS").IsNull());
    EXPECT_TRUE(Linha("COLARE_ARQUIVOSENVIADOS", negativo)->FieldByName("USUARIOLOGIN").IsNull());
}

// A file may hold several clients: a log made for one writes its rows under that client's DB, both
// kinds; a log made for none leaves them to the file's first client.
TEST_F(ColareLogTest, RowsBelongToTheClientDatabaseTheLogWasMadeFor) {
    TSqlScript::Run(*conn, QStringLiteral("INSERT INTO CADCLI (DB, EMPRESA, MEXER) VALUES (2, 1, '2026');"),
                    QStringLiteral("segundo cliente"));
    // The third argument is the client's DB. This log shares the connection with the fixture's
    // log, so the two differ only in the client they write for.
    TColareLog doSegundo(conn.get(), [this] { return agora; }, 2);
    const qint64 dados = doSegundo.RegistrarDadosEnviados(1, "CADLIC", "9", 1, 1, 1, 3, 2026, 77, usuario.get(),
                                                          &representacao, "JSON", "{}", "", agora);
    const qint64 arquivo =
        doSegundo.RegistrarArquivoEnviado(1, "CADLIC", "9", 1, 1, 1, 3, 2026, 7, "e.pdf", ".pdf", "F-1",
                                          usuario.get(), &representacao, "JSON", "{}", QDateTime(), dados);
    EXPECT_EQ(Linha("COLARE_DADOSENVIADOS", dados)->FieldByName("DB").AsInteger(), 2);
    EXPECT_EQ(Linha("COLARE_ARQUIVOSENVIADOS", arquivo)->FieldByName("DB").AsInteger(), 2);
    // The fixture's log was made without a client. With two clients now in the file its row must
    // still go to DB 1, not to the one added last.
    const qint64 semCliente = log->RegistrarDadosEnviados(1, "CADLIC", "9", 1, 1, 1, 3, 2026, 78, usuario.get(),
                                                          &representacao, "JSON", "{}", "", agora);
    EXPECT_EQ(Linha("COLARE_DADOSENVIADOS", semCliente)->FieldByName("DB").AsInteger(), 1);
}

TEST_F(ColareLogTest, ADatabaseErrorReachesTheCallerAndLeavesNoRow) {
    // The origin of 200 characters makes the insert fail. The log must let the exception through,
    // since a caller that saw no error would take the send as recorded.
    EXPECT_THROW(log->RegistrarDadosEnviados(1, QString(200, 'X'), "1", 0, 0, 0, 1, 2026, 5, usuario.get(),
                                             &representacao, "JSON", "", "", agora),
                 EZuvError);
    EXPECT_EQ(conn->ExecSQLScalar("SELECT COUNT(*) FROM COLARE_DADOSENVIADOS").toInt(), 0);
}

// Who sent is told, not a key: a user's name as long as the users' register allows (60) and the
// court's representation texts longer than the log keeps are stored cut to the log's columns (40 for
// the name, 150 for the representation's role and unit), so the row of a send the court took is
// never lost to them.
TEST_F(ColareLogTest, LongNamesOfWhoSentAreStoredCutToTheLogsColumns) {
    // The first part has 29 characters and the filler 31, which makes the 60 checked on the next
    // line. Cut to 40, the stored name keeps the 29 and 11 of the filler.
    const QString nome = QString::fromUtf8("Maria Aparecida da Conceição ") + QString(31, QLatin1Char('x'));
    ASSERT_EQ(nome.size(), 60);
    usuario->SetNome(nome);
    representacao.Representacao = QString(160, QLatin1Char('R'));
    // These are 25 characters plus 150, so 175 in all; the stored unit ends after 125 of the
    // filler. The "ú" counts as one character, since the cut goes by characters and not by UTF-8
    // bytes.
    representacao.Unidade = QString::fromUtf8("Fundo Municipal de Saúde ") + QString(150, QLatin1Char('u'));
    const qint64 dados = log->RegistrarDadosEnviados(1, "CADLIC", "9", 1, 1, 1, 3, 2019, 77, usuario.get(),
                                                     &representacao, "JSON", "", "", agora);
    const qint64 arquivo =
        log->RegistrarArquivoEnviado(1, "CADLIC", "9", 1, 1, 1, 3, 2019, 7, "Edital_9.pdf", ".pdf", "F-9",
                                     usuario.get(), &representacao, "JSON", "{}", QDateTime(), 0);
    // Both kinds of row carry the same columns about who sent, so one loop holds them to the same
    // limits.
    for (const auto &[tabela, id] :
         {std::pair{"COLARE_DADOSENVIADOS", dados}, std::pair{"COLARE_ARQUIVOSENVIADOS", arquivo}}) {
        SCOPED_TRACE(tabela);
        auto q = Linha(tabela, id);
        EXPECT_EQ(q->FieldByName("USUARIONOME").AsString(), nome.left(40));
        // A text that fits its column is left whole.
        EXPECT_EQ(q->FieldByName("USUARIOLOGIN").AsString(), "joao");
        EXPECT_EQ(q->FieldByName("REPRESENTACAONOME").AsString(), QString(150, QLatin1Char('R')));
        EXPECT_EQ(q->FieldByName("REPRESENTACAOUNIDADE").AsString(), representacao.Unidade.left(150));
    }
}

// The court names its representations in any character, and the reason typed and the file's name on
// disk were sent as they are; the database keeps Windows-1252. A character the log's columns cannot hold
// is kept as '?', one per character, so the row of a send the court took is written all the same; the
// characters of the code page (the typographic ones among them) stay.
TEST_F(ColareLogTest, CharactersTheDatabaseCannotHoldAreKeptAsQuestionMarksInWhoSent) {
    // The hyphen U+2010 is not in Windows-1252, but the en dash U+2013 and the curly quotes are,
    // so only the first of these look-alikes may turn into '?'.
    representacao.Representacao =
        QString::fromUtf8("Secret\u00e1rio \u2010 Educa\u00e7\u00e3o \u2013 \u201cSEDUC\u201d");
    representacao.Unidade = QString::fromUtf8("Fundo \u0150rs\u00e9g \U0001F600 \u20ac");
    const qint64 dados =
        log->RegistrarDadosEnviados(1, "CADLIC", "9", 1, 1, 1, 3, 2026, 77, usuario.get(), &representacao,
                                    "JSON", "", QString::fromUtf8("erro \u2264 5"), agora);
    const qint64 arquivo = log->RegistrarArquivoEnviado(
        1, "CADLIC", "9", 1, 1, 1, 3, 2026, 7, QString::fromUtf8("Edital \u2713 n\u00ba 9.pdf"), ".pdf",
        "F-9", usuario.get(), &representacao, "JSON", "{}", QDateTime(), dados);
    // The check mark is replaced, but the ordinal sign U+00BA belongs to the code page and stays.
    EXPECT_EQ(Linha("COLARE_ARQUIVOSENVIADOS", arquivo)->FieldByName("NOMEARQ").AsString(),
              QString::fromUtf8("Edital ? n\u00ba 9.pdf"));
    for (const auto &[tabela, id] :
         {std::pair{"COLARE_DADOSENVIADOS", dados}, std::pair{"COLARE_ARQUIVOSENVIADOS", arquivo}}) {
        SCOPED_TRACE(tabela);
        auto q = Linha(tabela, id);
        EXPECT_EQ(q->FieldByName("REPRESENTACAONOME").AsString(),
                  QString::fromUtf8("Secret\u00e1rio ? Educa\u00e7\u00e3o \u2013 \u201cSEDUC\u201d"));
        EXPECT_EQ(q->FieldByName("REPRESENTACAOUNIDADE").AsString(),
                  QString::fromUtf8("Fundo ?rs\u00e9g ? \u20ac"));
    }
    // The reason for sending again exists only in the data table, so it is checked outside the
    // loop.
    EXPECT_EQ(Linha("COLARE_DADOSENVIADOS", dados)->FieldByName("MOTIVOREENVIO").AsString(), "erro ? 5");
}

} // namespace
