// The conversion of the older send record: what it writes and clears, its one transaction, the
// marker claimed by one terminal only, and the bounded, cancellable wait of another terminal.
#include "EnvioFixture.h"
#include "court/client/sendframework/ColareConverteLog.h"
#include "support/ServidorFirebird.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>
#include <QTimer>

namespace {

// Each test starts from the three procurements seeded here, runs one or more converters against
// them and reads the tables back through the small query helpers. Converters made by Conversor
// share one recorded progress window, so the log of a test with two terminals holds the messages
// of both. A test steers a conversion from inside, through the AposRegistro hook or the AoLog
// callback, without needing a second thread.
class ConverteLogTest : public EnvioTest {
protected:
    void SetUp() override {
        EnvioTest::SetUp();
        // Converted, these rows give three data rows and four files: F-7 and F-15 for procurement
        // 1, G-7 (phase 1) and G-1 (phase 2) for procurement 2. Document 13 has no court id and
        // yields no file. Document 12 writes its type as 'pdf', which must count as PDF too.
        TSqlScript::Run(*conn, QString::fromUtf8(R"SQL(
-- 1: phase 1 sent in March; 2: phase 2 sent in June; 3: a court key that is not a number
INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, ANO, ENVIOTCE, DTENVIO_TCE, CODTCE) VALUES (1, 1, 1, 1, '1/2019', '2019', 'L1', '2019-03-15 10:00:00', '123');
INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, ANO, ENVIOTCE, DTENVIO_TCE, CODTCE) VALUES (1, 2, 2, 1, '2/2019', '2019', 'L2', '2019-06-01 08:00:00', '456');
INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, ANO, ENVIOTCE, CODTCE) VALUES (1, 3, 3, 1, '3/2019', '2019', 'L1', 'abc');
INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, ID_DOC, TIPO, CHAVE, NUMLIC, TPARQDIGITAL, NOME_ARQDIGITAL_TCE) VALUES (1, 11, 11, 1, '1/2019', 1, 'PDF', 'F-7');
INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, ID_DOC, TIPO, CHAVE, NUMLIC, TPARQDIGITAL, NOME_ARQDIGITAL_TCE) VALUES (1, 12, 12, 2, '1/2019', 1, 'pdf', 'F-15');
INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, ID_DOC, TIPO, CHAVE, NUMLIC, TPARQDIGITAL) VALUES (1, 13, 13, 1, '1/2019', 1, 'PDF');
INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, ID_DOC, TIPO, CHAVE, NUMLIC, TPARQDIGITAL, NOME_ARQDIGITAL_TCE) VALUES (1, 21, 21, 1, '2/2019', 2, 'PDF', 'G-7');
INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, ID_DOC, TIPO, CHAVE, NUMLIC, TPARQDIGITAL, NOME_ARQDIGITAL_TCE) VALUES (1, 22, 22, 3, '2/2019', 2, 'PDF', 'G-1');
)SQL"),
                        QStringLiteral("conversao"));
    }
    // Passing a connection makes the converter act as another terminal. The context is copied at
    // this point, so a test that changes contexto.DB must do so before calling this.
    std::unique_ptr<TColareConverteLog> Conversor(TFDConnection *c = nullptr) {
        TContextoLayoutColare ctx = contexto;
        if (c)
            ctx.Conexao = c;
        // The converter calls this when it opens its progress window, so janelas stays at 0 in a
        // run that has nothing to show.
        auto conv = std::make_unique<TColareConverteLog>(ctx, [this] {
            ++janelas;
            TProgressoConversao p;
            // progresso is a member of the fixture, so the shared pointer gets a deleter that does
            // nothing; the default one would delete an object it does not own.
            p.Handler = std::shared_ptr<IProgressoHandler>(&progresso, [](IProgressoHandler *) {});
            // The converter hands over the function that cancels its wait. Keeping it lets a test
            // act as the user who gives up.
            p.PermitirDesistir = [this](std::function<void()> f) { desistir = std::move(f); };
            return p;
        });
        // A short polling interval and a limit of two seconds keep the waits brief. Tests that
        // depend on the limit set their own value before they call Converter.
        conv->IntervaloVerificacaoMs = 10;
        conv->TempoLimiteEsperaMs = 2000;
        return conv;
    }
    // Empty means unclaimed, 'C' a conversion in progress and 'E' a finished one. NULL and blanks
    // both read as empty here, so this cannot tell them apart.
    QString Marcador() {
        return Valor("SELECT TCEMS_LICITACAO FROM CADCLI WHERE DB = 1").toString().trimmed();
    }
    // Joins sent phase, court key and send date, so "||" means that the three are cleared. The
    // COALESCE calls are needed because one NULL would turn the whole concatenation into NULL.
    QString Marcas(int numlic) {
        return Valor(
                   "SELECT COALESCE(ENVIOTCE, '') || '|' || COALESCE(CODTCE, '') || '|' || "
                   "COALESCE(CAST(DTENVIO_TCE AS VARCHAR(30)), '') FROM CADLIC WHERE DB = 1 AND NUMLIC = :N",
                   {{"N", numlic}})
            .toString();
    }
    // Takes a snapshot that can be compared as one string. Split at " ; ", parts 0 to 2 are the
    // marks of the procurements, 3 the court ids of the documents, 4 and 5 the row counts of the
    // send log and 6 the marker.
    QString Estado() {
        QStringList r;
        for (int n : {1, 2, 3})
            r << Marcas(n);
        // A missing court id becomes '-', because LIST skips NULL and the positions would shift.
        // The inner query sorts by key so that two snapshots list the documents in the same order.
        r << Valor(
                 "SELECT LIST(COALESCE(NOME_ARQDIGITAL_TCE, '-'), ',') FROM (SELECT NOME_ARQDIGITAL_TCE FROM "
                 "DOCUMENTOS_RTF WHERE DB = 1 AND PK_DOCUMENTOS_RTF < 100 ORDER BY PK_DOCUMENTOS_RTF)")
                 .toString();
        r << QString::number(Contar("COLARE_DADOSENVIADOS"))
          << QString::number(Contar("COLARE_ARQUIVOSENVIADOS")) << Marcador();
        return r.join(" ; ");
    }

    // Counts the progress windows opened, over all converters of the test.
    int janelas = 0;
    // Holds the cancel function of the window opened last; it is empty until a converter has
    // handed one over.
    std::function<void()> desistir;
};

TEST_F(ConverteLogTest, MovesBothPhasesIntoTheSendLogAndClearsTheOlderMarks) {
    auto conv = Conversor();
    EXPECT_TRUE(conv->PrecisaConverter());
    // True means that the caller may go on into the system, whether or not anything was converted;
    // false is the answer when the user gives up waiting.
    EXPECT_TRUE(conv->Converter());
    // Phase 1 of 1 and 2, phase 2 of 2; 3 keeps its marks.
    EXPECT_EQ(Contar("COLARE_DADOSENVIADOS"), 3);
    // Month and year come from the send date: 2019-03-15 gives MES 3 and ANO 2019. The court key,
    // text in CADLIC, is compared as the number 123.
    EXPECT_EQ(Contar("COLARE_DADOSENVIADOS",
                     "IDORIGEM = '1' AND ORIGEM = 'CADLIC' AND IDCOLARE = 123 AND MES = 3 "
                     "AND ANO = 2019 AND CODSLP = 1 AND CODSPC = 1 AND CODAMBIENTEENVIO = 1 "
                     "AND CODTIPOENVIO = 1 AND USUARIOLOGIN = 'Conversor' AND "
                     "REPRESENTACAOID = -1 AND TIPORETORNO = 'JSON'"),
              1);
    // 'L2' stands for both phases, so procurement 2 yields one row for phase 1 and one for phase
    // 2, with the same court key and the month of its single send date, June.
    EXPECT_EQ(Contar("COLARE_DADOSENVIADOS", "IDORIGEM = '2' AND IDCOLARE = 456 AND MES = 6"), 2);
    EXPECT_EQ(Valor("SELECT DATAENVIO FROM COLARE_DADOSENVIADOS WHERE IDORIGEM = '1'").toDateTime(),
              QDateTime(QDate(2019, 3, 15), QTime(10, 0)));
    // Files: each under the data row of its phase.
    const qint64 dados1 = Valor("SELECT ID FROM COLARE_DADOSENVIADOS WHERE IDORIGEM = '1'").toLongLong();
    // Both files of procurement 1 belong to phase 1 and hang on the same data row, linked by its
    // generated ID.
    EXPECT_EQ(Contar("COLARE_ARQUIVOSENVIADOS",
                     QStringLiteral("IDDADOSENVIADOS = %1 AND TIPOARQ = '1'").arg(dados1)),
              2);
    // The name is built from the kind of document and the process number, with the slash replaced:
    // '1/2019' becomes 1_2019.
    EXPECT_EQ(Valor("SELECT NOMEARQ FROM COLARE_ARQUIVOSENVIADOS WHERE IDCOLARE = 'F-15'").toString(),
              "ComprovantePublicacaoEdital_1_2019");
    EXPECT_EQ(Valor("SELECT EXTENSAOARQ FROM COLARE_ARQUIVOSENVIADOS WHERE IDCOLARE = 'F-15'").toString(),
              "pdf");
    // Procurement 2 has two data rows, so the join is what proves that the minute G-1 went under
    // phase 2 and not under phase 1.
    EXPECT_EQ(Valor("SELECT D.CODSLP FROM COLARE_ARQUIVOSENVIADOS A JOIN COLARE_DADOSENVIADOS D ON "
                    "D.ID = A.IDDADOSENVIADOS WHERE A.IDCOLARE = 'G-1'")
                  .toInt(),
              2);
    EXPECT_EQ(Valor("SELECT NOMEARQ FROM COLARE_ARQUIVOSENVIADOS WHERE IDCOLARE = 'G-1'").toString(),
              "AtaUnica_2_2019");
    EXPECT_EQ(Contar("COLARE_ARQUIVOSENVIADOS"), 4);
    EXPECT_EQ(Marcas(1), "||");
    EXPECT_EQ(Marcas(2), "||");
    // A key that is not a number cannot be stored as IDCOLARE. The procurement is passed over with
    // a log line and keeps its marks, and the conversion as a whole still succeeds.
    EXPECT_EQ(Marcas(3), "L1|abc|");
    // The document without a court id is left as it was; the others are cleared.
    EXPECT_EQ(Estado().section(" ; ", 3, 3), "-,-,-,-,-");
    EXPECT_EQ(Marcador(), "E");
    EXPECT_TRUE(progresso.Log.contains("Processo de conversão para nova estrutura finalizado"));
    EXPECT_TRUE(std::any_of(progresso.Log.begin(), progresso.Log.end(),
                            [](const QString &l) { return l.contains("\"abc\" não é numérica"); }));
    EXPECT_EQ(progresso.Confirmar, (QList<bool>{false, true}));

    // A second press finds the marker done: nothing shown, nothing written.
    EXPECT_FALSE(conv->PrecisaConverter());
    // Returns true without opening a window, which is why janelas is still 1 below.
    EXPECT_TRUE(conv->Converter());
    EXPECT_EQ(janelas, 1);
    EXPECT_EQ(Contar("COLARE_DADOSENVIADOS"), 3);
}

// Every column of the rows the conversion writes for procurement 1 and its edital.
TEST_F(ConverteLogTest, TheConvertedRowsCarryTheConverterAsUserAndRepresentation) {
    auto conv = Conversor();
    EXPECT_TRUE(conv->Converter());
    // The columns are joined without COALESCE except for the last two, so a NULL in any of the
    // others would make the whole value NULL and fail the comparison. The ending "||0" stands for
    // an empty resend reason and a return text of length 0.
    EXPECT_EQ(
        Valor("SELECT CODAMBIENTEENVIO || '|' || ORIGEM || '|' || IDORIGEM || '|' || CODTIPOENVIO || '|' || "
              "CODSPC || '|' || CODSLP || '|' || MES || '|' || ANO || '|' || IDCOLARE || '|' || "
              "USUARIONOME || '|' || USUARIOLOGIN || '|' || REPRESENTACAOID || '|' || REPRESENTACAONOME || "
              "'|' || REPRESENTACAOUNIDADE || '|' || TIPORETORNO || '|' || COALESCE(MOTIVOREENVIO, '') || "
              "'|' || COALESCE(OCTET_LENGTH(RETORNO), 0) FROM COLARE_DADOSENVIADOS WHERE IDORIGEM = '1'")
            .toString(),
        "1|CADLIC|1|1|1|1|3|2019|123|Conversor|Conversor|-1|Conversor|Conversor|JSON||0");
    // The two filters leave one file and one data row, so the missing join condition does no harm.
    // It is tested in the last column instead: 'S' means that the file carries the send date and
    // the ID of that data row. The extension is stored as "pdf" although the document has 'PDF'.
    EXPECT_EQ(
        Valor("SELECT A.CODAMBIENTEENVIO || '|' || A.ORIGEM || '|' || A.IDORIGEM || '|' || A.TIPOARQ || "
              "'|' || A.TIPODOC || '|' || A.NOMEARQ || '|' || A.EXTENSAOARQ || '|' || A.CODSPC || '|' || "
              "A.CODSLP || '|' || A.MES || '|' || A.ANO || '|' || A.USUARIONOME || '|' || A.USUARIOLOGIN || "
              "'|' || A.REPRESENTACAOID || '|' || A.REPRESENTACAONOME || '|' || A.REPRESENTACAOUNIDADE || "
              "'|' || A.TIPORETORNO || '|' || COALESCE(OCTET_LENGTH(A.RETORNO), 0) || '|' || "
              "IIF(A.DATAENVIO = D.DATAENVIO AND A.IDDADOSENVIADOS = D.ID, 'S', 'N') "
              "FROM COLARE_ARQUIVOSENVIADOS A, COLARE_DADOSENVIADOS D "
              "WHERE A.IDCOLARE = 'F-7' AND D.IDORIGEM = '1'")
            .toString(),
        "1|CADLIC|1|1|7|Edital_1_2019|pdf|1|1|3|2019|Conversor|Conversor|-1|Conversor|Conversor|JSON|0|S");
}

// Procurement 1 (phase 1) has, besides its two uploaded PDFs, documents that are not converted: the
// edital also kept as a DOC under the same document number and key, a phase-2 minute, a document of a
// model without court type and an edital whose court id is blank. Each keeps its older mark; only the
// converted documents' own rows are cleared.
TEST_F(ConverteLogTest, OnlyThePhasesUploadedPdfsAreConvertedAndEachClearsItsOwnRowOnly) {
    // Document 14 repeats number 11 and key '1/2019' of the edital and differs in its own key and
    // type. Clearing by document number or by process key would therefore wipe its mark as well.
    TSqlScript::Run(*conn, QString::fromUtf8(R"SQL(
INSERT INTO MODELO_RTF (DB, CODIGO, TITULO, CODIGO_TCE) VALUES (1, 4, 'Sem tipo', NULL);
INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, ID_DOC, TIPO, CHAVE, NUMLIC, TPARQDIGITAL, NOME_ARQDIGITAL_TCE) VALUES (1, 14, 11, 1, '1/2019', 1, 'DOC', 'F-DOC');
INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, ID_DOC, TIPO, CHAVE, NUMLIC, TPARQDIGITAL, NOME_ARQDIGITAL_TCE) VALUES (1, 15, 15, 3, '1/2019', 1, 'PDF', 'F-1');
INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, ID_DOC, TIPO, CHAVE, NUMLIC, TPARQDIGITAL, NOME_ARQDIGITAL_TCE) VALUES (1, 16, 16, 4, '1/2019', 1, 'PDF', 'F-N');
INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, ID_DOC, TIPO, CHAVE, NUMLIC, TPARQDIGITAL, NOME_ARQDIGITAL_TCE) VALUES (1, 17, 17, 1, '1/2019', 1, 'PDF', '  ');
)SQL"),
                    QStringLiteral("documentos"));
    auto conv = Conversor();
    EXPECT_TRUE(conv->Converter());
    // Procurement 1 yields the same two files as without the added documents.
    EXPECT_EQ(Valor("SELECT LIST(IDCOLARE, ',') FROM (SELECT IDCOLARE FROM COLARE_ARQUIVOSENVIADOS "
                    "WHERE IDORIGEM = '1' ORDER BY TIPODOC)")
                  .toString(),
              "F-15,F-7");
    EXPECT_EQ(Contar("COLARE_ARQUIVOSENVIADOS"), 4);
    // A '-' is an empty mark: 11 and 12 were cleared, 13 had none from the start. Document 17
    // still shows its two blanks, so a blank id is neither converted nor turned into NULL.
    EXPECT_EQ(Valor("SELECT LIST(PK_DOCUMENTOS_RTF || '=' || COALESCE(NOME_ARQDIGITAL_TCE, '-'), ',') FROM "
                    "(SELECT PK_DOCUMENTOS_RTF, NOME_ARQDIGITAL_TCE FROM DOCUMENTOS_RTF WHERE NUMLIC = 1 "
                    "ORDER BY PK_DOCUMENTOS_RTF)")
                  .toString(),
              "11=-,12=-,13=-,14=F-DOC,15=F-1,16=F-N,17=  ");
}

// The phase-2 minutes other than the single one keep the names they were uploaded under: the opening
// and price-registry minutes without a separator before the process number.
TEST_F(ConverteLogTest, EachPhaseTwoMinuteIsNamedByItsCourtType) {
    // Models 5 to 8 carry court types 2 to 5, and the digit in each court id repeats the type: G-2
    // belongs to type 2. Type 1, the single minute, comes from the common seed.
    TSqlScript::Run(*conn, QString::fromUtf8(R"SQL(
INSERT INTO MODELO_RTF (DB, CODIGO, TITULO, CODIGO_TCE) VALUES (1, 5, 'Ata de abertura', 2);
INSERT INTO MODELO_RTF (DB, CODIGO, TITULO, CODIGO_TCE) VALUES (1, 6, 'Ata de habilitação', 3);
INSERT INTO MODELO_RTF (DB, CODIGO, TITULO, CODIGO_TCE) VALUES (1, 7, 'Ata de julgamento', 4);
INSERT INTO MODELO_RTF (DB, CODIGO, TITULO, CODIGO_TCE) VALUES (1, 8, 'Ata de registro de preços', 5);
INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, ID_DOC, TIPO, CHAVE, NUMLIC, TPARQDIGITAL, NOME_ARQDIGITAL_TCE) VALUES (1, 25, 25, 5, '2/2019', 2, 'PDF', 'G-2');
INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, ID_DOC, TIPO, CHAVE, NUMLIC, TPARQDIGITAL, NOME_ARQDIGITAL_TCE) VALUES (1, 26, 26, 6, '2/2019', 2, 'PDF', 'G-3');
INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, ID_DOC, TIPO, CHAVE, NUMLIC, TPARQDIGITAL, NOME_ARQDIGITAL_TCE) VALUES (1, 27, 27, 7, '2/2019', 2, 'PDF', 'G-4');
INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, ID_DOC, TIPO, CHAVE, NUMLIC, TPARQDIGITAL, NOME_ARQDIGITAL_TCE) VALUES (1, 28, 28, 8, '2/2019', 2, 'PDF', 'G-5');
)SQL"),
                    QStringLiteral("atas"));
    auto conv = Conversor();
    EXPECT_TRUE(conv->Converter());
    // Restricting to phase 2 leaves out the edital G-7, which belongs to the same procurement but
    // hangs on its phase 1 row.
    EXPECT_EQ(Valor("SELECT LIST(A.TIPODOC || '=' || A.NOMEARQ, ',') FROM (SELECT A.TIPODOC, A.NOMEARQ FROM "
                    "COLARE_ARQUIVOSENVIADOS A JOIN COLARE_DADOSENVIADOS D ON D.ID = A.IDDADOSENVIADOS "
                    "WHERE A.IDORIGEM = '2' AND D.CODSLP = 2 ORDER BY A.TIPODOC) A")
                  .toString(),
              "1=AtaUnica_2_2019,2=AtaSessaoAbertura2_2019,3=AtaSessaoHabilitacao_2_2019,"
              "4=AtaSessaoJulgamento_2_2019,5=AtaRegistroPrecos2_2019");
}

TEST_F(ConverteLogTest, AProcurementSentWithoutADateIsLoggedAtTheTimeOfTheConversion) {
    // Phase 1 sent with a court key but no send date; its edital uploaded.
    TSqlScript::Run(*conn, QString::fromUtf8(R"SQL(
INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, ANO, ENVIOTCE, CODTCE) VALUES (1, 4, 4, 1, '4/2019', '2019', 'L1', '789');
INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, ID_DOC, TIPO, CHAVE, NUMLIC, TPARQDIGITAL, NOME_ARQDIGITAL_TCE) VALUES (1, 41, 41, 1, '4/2019', 4, 'PDF', 'H-7');
)SQL"),
                    QStringLiteral("sem data"));
    auto conv = Conversor();
    EXPECT_TRUE(conv->Converter());
    // The expected time is a constant, so the conversion must take its current time from a source
    // the tests hold at this moment, not from the machine's clock.
    const QDateTime agora(QDate(2019, 4, 5), QTime(9, 8, 7));
    EXPECT_EQ(Contar("COLARE_DADOSENVIADOS", "IDORIGEM = '4' AND IDCOLARE = 789 AND MES = 4 AND ANO = 2019 "
                                             "AND CODSLP = 1"),
              1);
    // The data row and its file must carry the same moment, and MES and ANO must agree with it:
    // April 2019.
    EXPECT_EQ(Valor("SELECT DATAENVIO FROM COLARE_DADOSENVIADOS WHERE IDORIGEM = '4'").toDateTime(), agora);
    EXPECT_EQ(Valor("SELECT DATAENVIO FROM COLARE_ARQUIVOSENVIADOS WHERE IDCOLARE = 'H-7'").toDateTime(),
              agora);
    // The 2019 in the file name comes from the process number '4/2019', while MES and ANO come
    // from the conversion's time.
    EXPECT_EQ(Valor("SELECT MES || '/' || ANO || ' ' || NOMEARQ FROM COLARE_ARQUIVOSENVIADOS WHERE "
                    "IDCOLARE = 'H-7'")
                  .toString(),
              "4/2019 Edital_4_2019");
    EXPECT_EQ(Marcas(4), "||");
}

// The older program wrote its empty date as 30/12/1899: that is no send date either, and the rows
// take the conversion's time for date, month and year alike.
TEST_F(ConverteLogTest, AProcurementWithTheEmptyDateIsLoggedAtTheTimeOfTheConversion) {
    // The date column is filled here, so a test for NULL alone would let it through and log the
    // procurement under month 12 of 1899.
    TSqlScript::Run(*conn, QString::fromUtf8(R"SQL(
INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, ANO, ENVIOTCE, DTENVIO_TCE, CODTCE) VALUES (1, 5, 5, 1, '5/2019', '2019', 'L1', '1899-12-30 00:00:00', '790');
INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, ID_DOC, TIPO, CHAVE, NUMLIC, TPARQDIGITAL, NOME_ARQDIGITAL_TCE) VALUES (1, 51, 51, 1, '5/2019', 5, 'PDF', 'I-7');
)SQL"),
                    QStringLiteral("data vazia"));
    auto conv = Conversor();
    EXPECT_TRUE(conv->Converter());
    // Month, year and full timestamp are read together, so a row that mixed the old date with the
    // new one would not match.
    EXPECT_EQ(Valor("SELECT MES || '/' || ANO || ' ' || CAST(DATAENVIO AS VARCHAR(30)) FROM "
                    "COLARE_DADOSENVIADOS WHERE IDORIGEM = '5'")
                  .toString(),
              "4/2019 2019-04-05 09:08:07.0000");
    EXPECT_EQ(Valor("SELECT MES || '/' || ANO || ' ' || CAST(DATAENVIO AS VARCHAR(30)) FROM "
                    "COLARE_ARQUIVOSENVIADOS WHERE IDCOLARE = 'I-7'")
                  .toString(),
              "4/2019 2019-04-05 09:08:07.0000");
    EXPECT_EQ(Marcas(5), "||");
}

// The error is raised at the first record of phase 2, when the phase 1 rows have been written
// already, so there is real work to undo.
TEST_F(ConverteLogTest, AFailureHalfWayLeavesTheDatabaseAsItWasWithTheMarkerBack) {
    const QString antes = Estado();
    auto conv = Conversor();
    conv->AposRegistro = [](int fase, int) {
        if (fase == 2)
            throw EZuvError("falha forçada");
    };
    EXPECT_THROW(conv->Converter(), EZuvError);
    // The snapshot covers the marks, the court ids, both send log tables and the marker, so a
    // partial undo in any of them shows up as a difference.
    EXPECT_EQ(Estado(), antes);
    EXPECT_EQ(Marcador(), "");
    // Nothing was left half-done: the next press converts everything.
    conv->AposRegistro = nullptr;
    // The hook was removed first; left in place, it would stop this run at phase 2 again. The same
    // converter object can be used after a failure.
    EXPECT_TRUE(conv->Converter());
    EXPECT_EQ(Contar("COLARE_DADOSENVIADOS"), 3);
}

// The second terminal runs inside the hook of the first, on the same thread. The first cannot
// finish while the second waits, so that wait has to end at its own limit of 60 ms.
TEST_F(ConverteLogTest, OfTwoTerminalsOnlyOneConvertsAndTheOtherWaitsBounded) {
    auto conn2 = dbs.Connect(TSuiteDatabase::Contabil);
    conn2->Open();
    auto outro = Conversor(conn2.get());
    outro->TempoLimiteEsperaMs = 60;
    bool outroEsgotou = false;
    auto conv = Conversor();
    conv->AposRegistro = [&](int fase, int linha) {
        // The hook runs after each record. Acting on the first one alone gives the second terminal
        // a single attempt.
        if (fase != 1 || linha != 1)
            return;
        // The other terminal presses while this one converts.
        EXPECT_TRUE(outro->ConversaoEmAndamento());
        // The error is caught here because one leaving the hook would count as a failure of the
        // first terminal's conversion and undo it.
        try {
            outro->Converter();
        } catch (const EZuvError &e) {
            outroEsgotou = e.Message().contains("não terminou");
        }
    };
    EXPECT_TRUE(conv->Converter());
    EXPECT_TRUE(outroEsgotou);
    // This line was written by the second terminal; both report to the same progress object.
    EXPECT_TRUE(progresso.Log.contains(
        "Um processo de conversão para nova estrutura foi iniciado por outro terminal."));
    EXPECT_EQ(Contar("COLARE_DADOSENVIADOS"), 3);
    EXPECT_EQ(Marcador(), "E");
}

TEST_F(ConverteLogTest, AWaitingTerminalGoesOnWhenTheOtherEndsOrWhenTheUserGivesUp) {
    // The claim is written by hand, with no converter behind it, so the test decides when and how
    // it ends.
    conn->ExecSQL("UPDATE CADCLI SET TCEMS_LICITACAO = 'C' WHERE DB = 1");
    auto conv = Conversor();
    // Runs while the converter reports that it is waiting. Setting 'E' at that point plays the
    // other terminal finishing, and a later look at the marker finds it.
    progresso.AoLog = [this](const QString &l) {
        if (l.startsWith("Processo de conversão em andamento"))
            conn->ExecSQL("UPDATE CADCLI SET TCEMS_LICITACAO = 'E' WHERE DB = 1");
    };
    EXPECT_TRUE(conv->Converter());
    EXPECT_EQ(progresso.Log.last(), "Processo de conversão finalizado. Acessando o sistema.");
    // The send log is empty, so the terminal only waited and did not convert after the other one
    // had ended.
    EXPECT_EQ(Contar("COLARE_DADOSENVIADOS"), 0);

    // Second part: the claim is set again, the callback that would end it is removed and the limit
    // is raised to a minute, so giving up is what ends this wait.
    conn->ExecSQL("UPDATE CADCLI SET TCEMS_LICITACAO = 'C' WHERE DB = 1");
    progresso.AoLog = nullptr;
    conv->TempoLimiteEsperaMs = 60000;
    // The timer fires only if the waiting loop lets Qt process events. The lambda reads desistir
    // when it runs, so it gets the cancel function of the window open at that time.
    QTimer::singleShot(30, [this] { desistir(); });
    EXPECT_FALSE(conv->Converter());
    // Giving up leaves the claim alone, since it belongs to the other terminal.
    EXPECT_EQ(Marcador(), "C");
}

// The other terminal's conversion fails and gives its claim back: nothing was converted, so the
// waiting terminal does not go on as if it had been; it converts, and only then opens the window.
TEST_F(ConverteLogTest, AWaitEndedByTheOtherTerminalsFailureConvertsHereInsteadOfGoingOn) {
    conn->ExecSQL("UPDATE CADCLI SET TCEMS_LICITACAO = 'C' WHERE DB = 1");
    auto conv = Conversor();
    // Makes the release happen once, however many waiting messages are logged; a second release
    // could clear the claim this terminal has made for itself by then.
    bool devolvida = false;
    progresso.AoLog = [&](const QString &l) {
        if (!devolvida && l.startsWith("Processo de conversão em andamento")) {
            devolvida = true;
            conn->ExecSQL("UPDATE CADCLI SET TCEMS_LICITACAO = NULL WHERE DB = 1");
        }
    };
    EXPECT_TRUE(conv->Converter());
    EXPECT_TRUE(devolvida);
    // The full three rows show that an emptied marker is treated as work still to do, unlike the
    // 'E' of a finished conversion.
    EXPECT_EQ(Contar("COLARE_DADOSENVIADOS"), 3);
    EXPECT_EQ(Marcas(1), "||");
    EXPECT_EQ(Marcador(), "E");
    EXPECT_FALSE(progresso.Log.contains("Processo de conversão finalizado. Acessando o sistema."));
    // The converter's closing message is followed by two more lines, hence the third from the end.
    // value() returns an empty string when the log is too short, so the test fails instead of
    // reading outside the list.
    EXPECT_EQ(progresso.Log.value(progresso.Log.size() - 3),
              "Processo de conversão para nova estrutura finalizado");
}

TEST_F(ConverteLogTest, AClaimLeftByATerminalThatIsGoneIsTakenOverWithALogRow) {
    // desde is an SQL expression placed in the UPDATE as it stands, so that the database's clock
    // sets the age of the claim.
    struct {
        const char *nome;
        const char *desde;
    } const casos[] = {
        {"older than the limit", "DATEADD(-1 HOUR TO CURRENT_TIMESTAMP)"},
        {"of an older version, without its time: timed from when first seen", "NULL"},
        {"fresh: taken over once the wait reaches the limit", "CURRENT_TIMESTAMP"},
    };
    // LOG_DB is not emptied between the cases, so the expected number of takeovers grows by one in
    // each.
    int assumidas = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // A send log with rows in it would stop the next case from converting. The first case
        // clears the older marks and they are not put back, so the later cases have no rows to
        // move and check the marker and the log row.
        conn->ExecSQL("DELETE FROM COLARE_ARQUIVOSENVIADOS");
        conn->ExecSQL("DELETE FROM COLARE_DADOSENVIADOS");
        // the attachment 999999 is no more: its program died mid-conversion
        conn->ExecSQL(QStringLiteral("UPDATE CADCLI SET TCEMS_LICITACAO = 'C', TCEMS_CONVERSAO_POR = "
                                     "'MARIA (conexão 999999)', TCEMS_CONVERSAO_CONEXAO = 999999, "
                                     "TCEMS_CONVERSAO_EM = %1 WHERE DB = 1")
                          .arg(QString::fromLatin1(c.desde)));
        auto conv = Conversor();
        // A claim one hour old is past 300 ms at once, while a fresh one has to be waited for
        // until it reaches that age.
        conv->TempoLimiteEsperaMs = 300;
        EXPECT_TRUE(conv->Converter());
        EXPECT_EQ(Marcador(), "E");
        // The log row must name the former holder, taken from TCEMS_CONVERSAO_POR.
        EXPECT_EQ(Valor("SELECT COUNT(*) FROM LOG_DB WHERE ACAO = 'ASSUMIU' AND LOG CONTAINING 'MARIA'").toInt(),
                  ++assumidas);
        conn->ExecSQL("UPDATE CADCLI SET TCEMS_LICITACAO = NULL WHERE DB = 1");
    }
    // a claim as old whose terminal is still attached is waited for, not taken
    auto conn2 = dbs.Connect(TSuiteDatabase::Contabil);
    conn2->Open();
    // This attachment number belongs to a connection that stays open to the end of the test, which
    // is what makes the claim a live one.
    const QVariant viva = conn2->ExecSQLScalar("SELECT CURRENT_CONNECTION FROM RDB$DATABASE");
    conn->ExecSQL("DELETE FROM COLARE_ARQUIVOSENVIADOS");
    conn->ExecSQL("DELETE FROM COLARE_DADOSENVIADOS");
    conn->ExecSQL("UPDATE CADCLI SET TCEMS_LICITACAO = 'C', TCEMS_CONVERSAO_CONEXAO = :C, "
                  "TCEMS_CONVERSAO_EM = DATEADD(-1 HOUR TO CURRENT_TIMESTAMP) WHERE DB = 1",
                  {{"C", viva}});
    auto conv = Conversor();
    conv->TempoLimiteEsperaMs = 60;
    // The claim is far older than the limit, so age alone would allow a takeover. The attached
    // owner prevents it, and the wait ends in an error with the marker and the log as they were.
    EXPECT_THROW(conv->Converter(), EZuvError);
    EXPECT_EQ(Marcador(), "C");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM LOG_DB WHERE ACAO = 'ASSUMIU'").toInt(), assumidas);
}

// Two reasons not to convert are tried: a client whose year is not 2019 and a send log already in
// use. In both, Converter answers true without a window, so the caller goes on.
TEST_F(ConverteLogTest, OtherExercisesAndUsedSendLogsNeverConvert) {
    conn->ExecSQL("UPDATE CADCLI SET MEXER = '2020' WHERE DB = 1");
    auto conv = Conversor();
    EXPECT_TRUE(conv->Converter());
    EXPECT_EQ(janelas, 0);
    EXPECT_EQ(Marcador(), "");
    EXPECT_EQ(Marcas(1), "L1|123|2019-03-15 10:00:00.0000");

    conn->ExecSQL("UPDATE CADCLI SET MEXER = '2019' WHERE DB = 1");
    // The row is for origin '50', which is none of the seeded procurements: one row of the client
    // is enough to count the send log as used.
    conn->ExecSQL("INSERT INTO COLARE_DADOSENVIADOS (DB, ID, CODAMBIENTEENVIO, ORIGEM, IDORIGEM) "
                  "VALUES (1, 1, 1, 'CADLIC', '50')");
    EXPECT_FALSE(conv->PrecisaConverter());
    EXPECT_TRUE(conv->Converter());
    EXPECT_EQ(janelas, 0);
    EXPECT_EQ(Contar("COLARE_DADOSENVIADOS"), 1);
}

// A file holding two clients of 2019: the second's conversion writes its rows under its own DB, so
// they stand for its procurements only, and the first client, whose send log is still empty, is
// still to be converted (and then converts its own).
TEST_F(ConverteLogTest, EachClientsConversionWritesItsOwnRowsAndLeavesTheOtherToConvert) {
    // Client 2 repeats procurement number 1 and process '1/2019' of client 1, so the DB column is
    // what separates the two.
    TSqlScript::Run(*conn, QString::fromUtf8(R"SQL(
INSERT INTO CADCLI (DB, MEXER, EST, EMPRESA) VALUES (2, '2019', 'GO', 1);
INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, ANO, ENVIOTCE, DTENVIO_TCE, CODTCE) VALUES (2, 201, 1, 1, '1/2019', '2019', 'L1', '2019-05-02 10:00:00', '777');
INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, ID_DOC, TIPO, CHAVE, NUMLIC, TPARQDIGITAL, NOME_ARQDIGITAL_TCE) VALUES (2, 211, 211, 1, '1/2019', 1, 'PDF', 'H-7');
)SQL"),
                    QStringLiteral("segundo cliente"));
    contexto.DB = 2;
    EXPECT_TRUE(Conversor()->Converter());
    // Client 1 also has a procurement 1, with key 123. Finding 777 under DB 2 shows that the marks
    // were read from the right client as well.
    EXPECT_EQ(Contar("COLARE_DADOSENVIADOS", "DB = 2 AND IDORIGEM = '1' AND IDCOLARE = 777"), 1);
    EXPECT_EQ(Contar("COLARE_ARQUIVOSENVIADOS", "DB = 2 AND IDORIGEM = '1' AND IDCOLARE = 'H-7'"), 1);
    EXPECT_EQ(Contar("COLARE_DADOSENVIADOS", "DB = 1"), 0);
    EXPECT_EQ(Contar("COLARE_ARQUIVOSENVIADOS", "DB = 1"), 0);

    contexto.DB = 1;
    auto primeiro = Conversor();
    EXPECT_TRUE(primeiro->PrecisaConverter());
    EXPECT_TRUE(primeiro->Converter());
    // Client 1 gets its usual three rows although the table already held one of client 2, whose
    // count stays at 1.
    EXPECT_EQ(Contar("COLARE_DADOSENVIADOS", "DB = 1"), 3);
    EXPECT_EQ(Contar("COLARE_DADOSENVIADOS", "DB = 2"), 1);
}

// A database of another exercise carrying the claim (its client record copied from the 2019 one
// while a conversion ran) has nothing to convert: nothing waits for that claim.
TEST_F(ConverteLogTest, AnotherExercisesDatabaseWithAClaimNeverWaits) {
    // The year has to be checked before the marker; in the other order this claim, which nobody
    // will end, would hold the terminal until its limit.
    conn->ExecSQL("UPDATE CADCLI SET MEXER = '2020', TCEMS_LICITACAO = 'C' WHERE DB = 1");
    auto conv = Conversor();
    EXPECT_NO_THROW(EXPECT_TRUE(conv->Converter()));
    EXPECT_EQ(janelas, 0);
    // The claim is left as found, neither taken over nor marked as done.
    EXPECT_EQ(Marcador(), "C");
    EXPECT_EQ(Contar("COLARE_DADOSENVIADOS"), 0);
}

// Desks logged in as different database users through a real server, where the monitoring tables
// show a user only his own attachments: the claim's liveness must be told otherwise.
class ConverteLogUsuariosTest : public ConverteLogTest, public ::testing::WithParamInterface<TDbBackend> {
protected:
    // The base prepares the database first, and the connection is then reopened through the
    // server. The file path is read before the parameters are replaced, because the desks need it
    // too.
    void SetUp() override {
        ConverteLogTest::SetUp();
        ZUV_REQUER_SERVIDOR(servidor);
        caminho = conn->Params().Database;
        conn->Close();
        conn->SetParams(servidor.Parametros(caminho));
        conn->Open();
        // Base 36 gives digits and lower-case letters, so the value can stand between quotes in
        // the SQL without escaping.
        senha = QString::number(QRandomGenerator::global()->generate64(), 36).left(10);
        for (const char *u : {"ZUV_MESA_A", "ZUV_MESA_B"})
            conn->ExecDirect(QStringLiteral("CREATE USER %1 PASSWORD '%2'").arg(QLatin1String(u), senha));
        // New users have no rights on the existing objects, so tables, generators and procedures
        // are granted one by one from the system tables. GRANT is not allowed directly in a block,
        // hence EXECUTE STATEMENT. The filter on RDB$SYSTEM_FLAG leaves out the engine's own
        // objects.
        conn->ExecDirect(QStringLiteral(R"SQL(EXECUTE BLOCK AS
DECLARE N VARCHAR(63);
BEGIN
  FOR SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 INTO :N DO
    EXECUTE STATEMENT 'GRANT ALL ON "' || N || '" TO USER ZUV_MESA_A, USER ZUV_MESA_B';
  FOR SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 INTO :N DO
    EXECUTE STATEMENT 'GRANT USAGE ON GENERATOR "' || N || '" TO USER ZUV_MESA_A, USER ZUV_MESA_B';
  FOR SELECT TRIM(RDB$PROCEDURE_NAME) FROM RDB$PROCEDURES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 INTO :N DO
    EXECUTE STATEMENT 'GRANT EXECUTE ON PROCEDURE "' || N || '" TO USER ZUV_MESA_A, USER ZUV_MESA_B';
END)SQL"));
        // The desks connect once their users and rights exist. idA is kept because a test later
        // ends desk A's attachment by that number.
        mesaA = Mesa("ZUV_MESA_A");
        mesaB = Mesa("ZUV_MESA_B");
        idA = mesaA->ExecSQLScalar("SELECT CURRENT_CONNECTION FROM RDB$DATABASE");
        // what the fault stood on: desk B does not see desk A's attachment
        ASSERT_EQ(mesaB->ExecSQLScalar("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = :A",
                                       {{"A", idA}})
                      .toInt(),
                  0);
    }
    // A SetUp that stopped early leaves the desks empty, hence the check. The desks and the main
    // connection are closed while the server object still exists, before the base cleans up.
    void TearDown() override {
        for (auto *m : {&mesaA, &mesaB})
            if (*m)
                (*m)->Close();
        if (conn)
            conn->Close();
        ConverteLogTest::TearDown();
    }
    // Opens a connection as one of the two users, through the back end under test; the main
    // connection keeps the default one.
    std::unique_ptr<TFDConnection> Mesa(const char *usuario) {
        auto c = std::make_unique<TFDConnection>();
        c->SetName(QLatin1String(usuario));
        TConnectionParams p = servidor.Parametros(caminho, GetParam());
        p.User = QLatin1String(usuario);
        p.Password = senha;
        c->SetParams(p);
        c->Open();
        return c;
    }
    // Counts the takeovers logged by any desk, read through the main connection.
    int Assumidas() {
        return Valor("SELECT COUNT(*) FROM LOG_DB WHERE ACAO = 'ASSUMIU'").toInt();
    }
    // Desk B's conversion, should it start, stops before it writes (it would wait for desk A's rows).
    void BNaoConverte(bool &converteu) {
        // The callback sits on the shared progress object, so desk A's messages would reach it
        // too. It is installed while A is held in its hook and has to be removed before A goes on.
        // The flag is held by reference and must outlive it.
        progresso.AoLog = [&converteu](const QString &l) {
            if (l.startsWith("Processo de conversão para nova estrutura iniciado")) {
                converteu = true;
                throw EZuvError("segunda conversão");
            }
        };
    }

    // Members are destroyed in reverse order, so the desks declared below go before the server
    // they are connected to.
    TServidorFirebird servidor;
    QString caminho, senha;
    std::unique_ptr<TFDConnection> mesaA, mesaB;
    QVariant idA;
};

TEST_P(ConverteLogUsuariosTest, AClaimHeldByAnotherUsersRunningConversionIsNotTakenOver) {
    auto convA = Conversor(mesaA.get());
    auto convB = Conversor(mesaB.get());
    // With a limit of 60 ms, the pause of 100 ms in the hook makes desk A's claim too old by age,
    // which leaves the check that A is alive as its one protection.
    convB->TempoLimiteEsperaMs = 60;
    bool bConverteu = false;
    QString erroB;
    qint64 esperaB = -1;
    // Desk B runs inside desk A's hook, so A's transaction is open, with rows written, during the
    // whole attempt.
    convA->AposRegistro = [&](int fase, int linha) {
        if (fase != 1 || linha != 1)
            return;
        // desk A's claim is now older than desk B's limit, and A still converts
        QThread::msleep(100);
        BNaoConverte(bConverteu);
        QElapsedTimer t;
        t.start();
        // The error is kept for the checks below instead of passing through the hook, where it
        // would make desk A's conversion fail.
        try {
            convB->Converter();
        } catch (const EZuvError &e) {
            erroB = e.Message();
        }
        esperaB = t.elapsed();
        progresso.AoLog = nullptr;
        // Desk B's failed attempt must not leave a transaction open on its connection.
        EXPECT_FALSE(mesaB->InTransaction());
    };
    bool aConverteu = false;
    EXPECT_NO_THROW(aConverteu = convA->Converter());
    EXPECT_TRUE(aConverteu);
    EXPECT_FALSE(bConverteu);
    EXPECT_TRUE(erroB.contains("não terminou")) << erroB.toStdString();
    // desk B gave up at its limit: the held row was not waited for
    EXPECT_GE(esperaB, 60);
    // Desk A stands still until this call returns, so waiting for a row locked by A would have no
    // end. A time well under five seconds shows that B gave up by its own limit.
    EXPECT_LT(esperaB, 5000);
    EXPECT_EQ(Assumidas(), 0);
    EXPECT_EQ(Contar("COLARE_DADOSENVIADOS"), 3);
    EXPECT_EQ(Contar("COLARE_ARQUIVOSENVIADOS"), 4);
    EXPECT_EQ(Marcador(), "E");
    // The name of the claimant stays recorded after the conversion ends, and it is still desk A's.
    EXPECT_TRUE(Valor("SELECT TCEMS_CONVERSAO_POR FROM CADCLI WHERE DB = 1").toString().startsWith("ZUV_MESA_A"));
}

TEST_P(ConverteLogUsuariosTest, AClaimWhoseOwnerDiedIsTakenOverAndOnlyItsOwnerGivesItBack) {
    // A conversion that fails gives its claim back at once: the other user's desk converts without a wait.
    {
        // This converter fails after phase 1 and leaves the marker empty, without a takeover being
        // logged.
        auto convA = Conversor(mesaA.get());
        convA->AposRegistro = [](int fase, int) {
            if (fase == 2)
                throw EZuvError("falha forçada");
        };
        EXPECT_THROW(convA->Converter(), EZuvError);
        EXPECT_EQ(Marcador(), "");
        // Clears what may remain of the first claim, so that the second part sees just the claim
        // made there.
        conn->ExecSQL("UPDATE CADCLI SET TCEMS_CONVERSAO_POR = NULL, TCEMS_CONVERSAO_CONEXAO = NULL, "
                      "TCEMS_CONVERSAO_EM = NULL WHERE DB = 1");
    }
    // Desk A's program dies mid-conversion: the engine ends its attachment and undoes its work; desk B
    // waits its limit and takes the claim over; desk A, back, gives back nothing that is no longer its.
    auto convA = Conversor(mesaA.get());
    auto convB = Conversor(mesaB.get());
    // Long enough for desk B to find the renewed claim younger than its limit, so that B has to
    // wait before it takes over.
    convB->TempoLimiteEsperaMs = 2000;
    bool bConverteu = false;
    convA->AposRegistro = [&](int fase, int linha) {
        if (fase != 1 || linha != 1)
            return;
        // Deleting a row of MON$ATTACHMENTS is Firebird's way to end that attachment; its open
        // transaction is rolled back.
        conn->ExecSQL("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = :A", {{"A", idA}});
        QElapsedTimer t;
        t.start();
        // The engine may end the attachment some time after the DELETE returns, so its row is
        // polled every 20 ms, for ten seconds at most. Desk B must not start while A still counts
        // as alive.
        while (t.elapsed() < 10000 &&
               Valor("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = :A", {{"A", idA}}).toInt())
            QThread::msleep(20);
        // the dead desk's claim as if just made, however long the engine took to end its attachment:
        // desk B first finds it younger than its limit and waits, then takes it over
        conn->ExecSQL("UPDATE CADCLI SET TCEMS_CONVERSAO_EM = CURRENT_TIMESTAMP WHERE DB = 1");
        // Desk B converts completely before the hook returns, so desk A resumes on a dead
        // connection with the claim already in other hands.
        EXPECT_TRUE(convB->Converter());
        bConverteu = true;
    };
    // Any error will do: desk A fails at its next use of the lost connection, and the type may
    // differ between the two back ends.
    EXPECT_ANY_THROW(convA->Converter());
    // The flag is set after desk B's conversion has returned, so it tells desk A's expected
    // failure from an error raised earlier in the hook.
    EXPECT_TRUE(bConverteu);
    EXPECT_TRUE(progresso.Log.contains(
        "Um processo de conversão para nova estrutura foi iniciado por outro terminal."));
    // The row is written under the user who takes over and names the one who lost the claim.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM LOG_DB WHERE ACAO = 'ASSUMIU' AND USUARIO = 'ZUV_MESA_B' "
                    "AND LOG CONTAINING 'ZUV_MESA_A'")
                  .toInt(),
              1);
    EXPECT_EQ(Assumidas(), 1);
    // Desk A's rows were undone with its attachment and desk B wrote the full set, so three rows
    // and four files mean nothing is missing or doubled.
    EXPECT_EQ(Contar("COLARE_DADOSENVIADOS"), 3);
    EXPECT_EQ(Contar("COLARE_ARQUIVOSENVIADOS"), 4);
    EXPECT_EQ(Marcas(1), "||");
    EXPECT_EQ(Marcas(3), "L1|abc|");
    // Desk A's failure came after desk B had finished. Had A given the claim back without checking
    // that it was still its own, the marker would be empty here.
    EXPECT_EQ(Marcador(), "E");
}

// Each test of the class runs once per back end, and the lambda puts the back end's name into the
// test name in place of an index.
INSTANTIATE_TEST_SUITE_P(BackEnds, ConverteLogUsuariosTest,
                         ::testing::Values(TDbBackend::Soci, TDbBackend::QtSql), [](const auto &i) { return i.param == TDbBackend::Soci ? "Soci" : "QtSql"; });

} // namespace
