// The rectification request on its own: the body, the stored request, the log's key lines, the
// list of requests awaiting homologation and their homologation.
#include "LayoutFixture.h"

namespace {

// Drives TDMRetificacao against the fixture's database and a court whose HTTP replies are
// programmed test by test. Two stored requests, 41 with a homologation PDF and 42 without, are the
// ground for the listing and homologation tests. Some tests call a single step directly: building
// the body, sending it, storing the request or writing its audit row. The rest go through
// qryVisualizaNaoHomologados: ListarRegistrosNaoHomologados fills it, the test marks HOMOLOGAR on
// its rows, and HomologarEnvio works from those marks, so listing has to come first. Errors the
// module reports through its log callback collect in erros, apart from those it throws.
class DMRetificacaoTest : public LayoutTest {
protected:
    void SetUp() override {
        // Must run first: contexto and conn are used right after it and this class does not set
        // them up itself.
        LayoutTest::SetUp();
        rt = std::make_unique<TDMRetificacao>(nullptr, contexto);
        // The tests count the entries of erros as well as reading them, so a failure reported
        // twice shows up as a wrong size.
        rt->SetAddLog(
            [this](const QString &t, const QString &m, const QString &d, const QString &s, const QString &a) {
                erros.push_back({t, m, d, s, a});
            });
        // A stored request with its homologation PDF and one without.
        conn->ExecSQL(
            "INSERT INTO COLARE_RETIFICACOES (ID, DB, EMPRESA, SIGLA_PRESTACAO, SIGLA_LAYOUT, ID_COLARE, "
            "MES_RETIF, ANO_RETIF, TIPO_RETIF, MOTIVO_RETIF, ID_COLARE_RETIF, RECIBO_ENVIO_RETIF, "
            "TABELA_QUVA, CHAVE_QUVA, PDF_HOMOLOG_COLARE) VALUES (41, 1, 1, 'LIC', 'DISPENSA_INEXIG', "
            "'5001', 3, 2021, 1, 'motivo', '8001', 'RR-41', 'CADLIC', '14', :PDF)",
            {{"PDF", QByteArray("%PDF-retif")}});
        // Besides the PDF, this row leaves SIGLA_PRESTACAO, SIGLA_LAYOUT and the reason null. It
        // names a purchase order, so the list has no procurement columns to show for it.
        conn->ExecSQL(
            "INSERT INTO COLARE_RETIFICACOES (ID, DB, EMPRESA, ID_COLARE, MES_RETIF, ANO_RETIF, TIPO_RETIF, "
            "ID_COLARE_RETIF, RECIBO_ENVIO_RETIF, TABELA_QUVA, CHAVE_QUVA) VALUES (42, 1, 1, '5002', 4, "
            "2021, "
            "2, '8002', 'RR-42', 'CADPED', '77')");
    }
    // The query picks no particular row, so a test that writes several audit rows empties LOG_DB
    // before each one to be sure which it reads.
    QString Log() { return Valor("SELECT LOG FROM LOG_DB WHERE TABELA = 'COLARE_RETIFICACOES'").toString(); }

    // The data set the tests take by reference is a member of this object, so such a reference
    // must not outlive it.
    std::unique_ptr<TDMRetificacao> rt;
};

TEST_F(DMRetificacaoTest, TheBodyHasTheTypeAndTheIdAsNumbersAndTheTrimmedReason) {
    EXPECT_EQ(
        rt->MontaJSON2019("1234", "2", "  motivo da retificação  "),
        R"({"codTipoRetificacao":2,"idProcedimentoOuContrato":1234,"motivoRetificacao":"motivo da retifica\u00e7\u00e3o"})");
    // Text that is not a whole number raises; it is not sent as 0 or cut to its leading digits,
    // which would turn "12a" into 12.
    EXPECT_THROW(rt->MontaJSON2019("12a", "2", "x"), EZuvError);
    EXPECT_THROW(rt->MontaJSON2019("12", "", "x"), EZuvError);
}

TEST_F(DMRetificacaoTest, AReplyWithoutAnIdRaisesAndACourtErrorIsReportedOnce) {
    const QString url = sessao->Rotas().GetBaseURLEnvio(1) +
                        TColareRotas::GetRecursoRecepcaoEnviar("LIC", "RETIFICAHOMOLOG", "03", "2021");
    // HTTP 200 is not enough for success: the reply must also carry the id, and here its object is
    // empty.
    colare->Programar("POST", "/recepcao/LIC/RETIFICAHOMOLOG/.*",
                      TRespostaColare::Json(200, R"({"arquivo":{}})"));
    // A try block instead of EXPECT_THROW, because the message is checked too; ADD_FAILURE covers
    // the path where nothing is thrown.
    try {
        rt->EnviarJSON(url, TRESTRequestMethod::rmPOST, "{}");
        ADD_FAILURE() << "no exception";
    } catch (const EZuvError &e) {
        EXPECT_TRUE(e.Message().startsWith("Erro geral ao enviar JsonLIC/RETIFICAHOMOLOG.\r\n"));
    }
    // A gateway error leaves the outcome unknown: an exception with the code, not the reader.
    colare->Programar("POST", "/recepcao/LIC/RETIFICAHOMOLOG/.*", TRespostaColare::Texto(503, "fora do ar"));
    try {
        rt->EnviarJSON(url, TRESTRequestMethod::rmPOST, R"({"a":1})");
        ADD_FAILURE() << "no exception";
    } catch (const EZuvError &e) {
        EXPECT_TRUE(e.Message().contains("O Colare respondeu com o código HTTP 503")) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains("O Colare pode já ter recebido este registro")) << e.Message().toStdString();
    }
    // Covers both calls above: an exception is the whole report, so neither the log callback nor
    // the error window has been used yet.
    EXPECT_TRUE(erros.empty());
    EXPECT_TRUE(janela->Vezes.empty());
    colare->Programar("POST", "/recepcao/LIC/RETIFICAHOMOLOG/.*", TRespostaColare::Texto(400, "recusado"));
    // A refusal with 400 takes the other path: nothing is thrown, the result is null, and the
    // error goes once to the callback and once to the window. A caller has to check for null as
    // well as catch.
    EXPECT_EQ(rt->EnviarJSON(url, TRESTRequestMethod::rmPOST, R"({"a":1})"), nullptr);
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Msg, "Erros nas transmissão dos dados da Solicitação de Retificação.");
    EXPECT_EQ(erros[0].Arquivo, "RETIFICAHOMOLOG");
    ASSERT_EQ(janela->Vezes.size(), 1u);
    // The compact {"a":1} comes back indented by four spaces, so the window gets a reformatted
    // copy of the body that was sent.
    EXPECT_EQ(janela->Vezes[0].Dados, "{\n    \"a\": 1\n}") << "the body kept for the call";
}

TEST_F(DMRetificacaoTest, AMissingSendDateIsStoredAsNone) {
    rt->SalvarRetificacao("1", "LIC", "DISPENSA_INEXIG", "5001", QDateTime(), "03", "2021", "1", " m ",
                          "9001", "R", "CADLIC", "14");
    // An invalid QDateTime has to reach the column as NULL, not as an empty string or a
    // placeholder date.
    EXPECT_TRUE(Valor("SELECT DT_ENVIO FROM COLARE_RETIFICACOES WHERE ID_COLARE_RETIF = '9001'").isNull());
    EXPECT_EQ(Valor("SELECT MOTIVO_RETIF FROM COLARE_RETIFICACOES WHERE ID_COLARE_RETIF = '9001'").toString(),
              "m");
    // The first argument must be numeric; "x" raises.
    EXPECT_THROW(rt->SalvarRetificacao("x", "LIC", "DISPENSA_INEXIG", "5001", QDateTime(), "03", "2021", "1",
                                       "m", "9002", "R", "CADLIC", "14"),
                 EZuvError);
}

// The court has taken the request when it is stored: a reason longer than the table keeps is
// stored cut to its 1,024 characters rather than losing the request's row.
TEST_F(DMRetificacaoTest, ARequestWithAReasonLongerThanTheTableKeepsIsStoredWithItsReasonCut) {
    const QString motivo = QString(1100, QLatin1Char('x'));
    rt->SalvarRetificacao("1", "LIC", "DISPENSA_INEXIG", "5001", QDateTime(QDate(2021, 3, 5), QTime()), "03",
                          "2021", "2", "  " + motivo + "  ", "9003", "R", "CADLIC", "14");
    // Trimming comes before cutting. The argument is 1,104 characters, two spaces on each side of
    // 1,100; cutting first would spend two of the 1,024 places on spaces and leave 1,022 letters.
    EXPECT_EQ(Valor("SELECT MOTIVO_RETIF FROM COLARE_RETIFICACOES WHERE ID_COLARE_RETIF = '9003'").toString(),
              motivo.left(1024));
}

// The reason was sent to the court as typed; a character the database's code page has not is kept as
// '?' in the stored request and in its audit row, so neither is lost.
TEST_F(DMRetificacaoTest, AReasonWithCharactersTheDatabaseHasNotIsStoredWithQuestionMarks) {
    // Two characters here are missing from the code page, U+2260 and U+1F4C4; the dash and the
    // ordinal sign are in it and must survive. U+1F4C4 takes two UTF-16 units in a QString but
    // must become one '?', so replacing unit by unit would give one too many.
    const QString motivo = QString::fromUtf8("valor \u2260 contrato \u2013 n\u00ba 5 \U0001F4C4");
    rt->SalvarRetificacao("1", "LIC", "DISPENSA_INEXIG", "5001", QDateTime(QDate(2021, 3, 5), QTime()), "03",
                          "2021", "2", motivo, "9004", "R", "CADLIC", "14");
    EXPECT_EQ(Valor("SELECT MOTIVO_RETIF FROM COLARE_RETIFICACOES WHERE ID_COLARE_RETIF = '9004'").toString(),
              QString::fromUtf8("valor ? contrato \u2013 n\u00ba 5 ?"));
    // The audit row is written by a separate call that receives the original reason again, so the
    // replacement has to happen on this path as well.
    rt->InserirRetificacaoLogDB("5001", "03", "2021", "2", motivo, "9004", "R", "Dispensa", "CADLIC", "14");
    EXPECT_TRUE(
        Log().contains(QString::fromUtf8("Motivo de Retificação: valor ? contrato \u2013 n\u00ba 5 ?")))
        << Log().toStdString();
}

TEST_F(DMRetificacaoTest, TheLogsKeyLinesFollowTheTable) {
    // linhas holds what must stand between the reason and the send date. A composite key is split
    // at its semicolons into one line per part, and a purchase order adds no line.
    const struct {
        const char *tabela, *chave;
        QStringList linhas;
    } casos[] = {
        {"CONTRATOSADITAMENTO",
         "C0001;0002;05/03/2021",
         {"Contrato: C0001", "Termo: 0002", "Data Termo: 05/03/2021"}},
        {"CONTRATOS", "C0001", {"Chave Contrato: C0001"}},
        {"DESPES", "123", {"Chave Empenho: 123"}},
        {"CADPED", "77", {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tabela);
        // Leaves this case's row as the one Log() can find.
        conn->ExecSQL("DELETE FROM LOG_DB");
        rt->InserirRetificacaoLogDB("5001", "03", "2021", "1", "m", "9001", "R", "Contrato inicial", c.tabela,
                                    c.chave);
        const QStringList log = Log().split("\r\n");
        const int i = log.indexOf("Motivo de Retificação: m");
        // indexOf gives -1 when no line equals the text exactly; going on from there would compare
        // lines from the top of the log.
        ASSERT_GE(i, 0);
        EXPECT_EQ(log.mid(i + 1, c.linhas.size()), c.linhas);
        // Checking the line that follows catches extra key lines, which the comparison above would
        // miss. For the amendment the keys are at i+1 to i+3 and the date at i+4; for CADPED the
        // date is at i+1. value() yields an empty string past the end, so a short log fails here
        // without an out-of-range access.
        EXPECT_TRUE(log.value(i + 1 + c.linhas.size()).startsWith("Data Envio: "));
    }
    conn->ExecSQL("DELETE FROM LOG_DB");
    // A single space counts as no id, and the call returns without raising.
    rt->InserirRetificacaoLogDB("5001", "03", "2021", "1", "m", " ", "R", "x", "CADLIC", "1");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM LOG_DB").toInt(), 0) << "no request id, no row";
}

TEST_F(DMRetificacaoTest, TheRequestsAwaitingHomologationAreListedByTheirOwnId) {
    // The first field is matched with ID_COLARE_RETIF, not with ID_COLARE (5001). The repeated
    // entry must not give a second row. The last field, R, differs from the stored receipt RR-41
    // and the row is still found, with the stored receipt shown.
    rt->ListarRegistrosNaoHomologados({"8001;03;2021;R", "8002;04;2021;R", "8001;03;2021;R"});
    TClientDataSet &ds = rt->qryVisualizaNaoHomologados;
    ASSERT_EQ(ds.RecordCount(), 2);
    ds.First();
    // Rows start unmarked, so nothing is homologated until someone chooses it.
    EXPECT_EQ(ds.FieldByName("HOMOLOGAR").AsString(), "N");
    EXPECT_EQ(ds.FieldByName("ID").AsInteger(), 41);
    EXPECT_EQ(ds.FieldByName("RECIBO").AsString(), "RR-41");
    EXPECT_EQ(ds.FieldByName("PROCLIC").AsString(), "000014/21") << "the rectified procurement's columns";
    EXPECT_EQ(ds.FieldByName("EMPRESANOME").AsString(), "1 - PREFEITURA DE TESTE");
    ds.Next();
    EXPECT_TRUE(ds.FieldByName("PROCLIC").IsNull()) << "a purchase order shows only its own columns";
    // An empty list clears the rows of the previous call; it neither keeps them nor means "no
    // filter".
    rt->ListarRegistrosNaoHomologados({});
    EXPECT_TRUE(ds.IsEmpty());
}

// A request shows the record of the table it names, in its own database, and the list keeps to the
// requests of that database: another database's request with the same court id, a procurement of the
// same number in another database and a contract whose code equals a procurement's key stay out.
TEST_F(DMRetificacaoTest, TheListKeepsToItsDatabaseAndToTheTableEachRequestNames) {
    // Shares NUMLIC 14 and company 1 with the procurement of request 41; a join that left out DB
    // would also bring 000099/21.
    conn->ExecSQL("INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, EMPRESA, PROCLIC) VALUES (2, 9914, 14, 1, "
                  "'000099/21')");
    // Its code equals the key of request 41, so a join on CHAVE_QUVA that ignored TABELA_QUVA
    // would fill CONTRATO.
    conn->ExecSQL("INSERT INTO CONTRATOS (DB, PK_CONTRATOS, CODIGO) VALUES (1, 9914, '14')");
    // Same court ids as request 41 but in database 2; without the database filter the count would
    // be 2.
    conn->ExecSQL(
        "INSERT INTO COLARE_RETIFICACOES (ID, DB, EMPRESA, ID_COLARE, MES_RETIF, ANO_RETIF, TIPO_RETIF, "
        "ID_COLARE_RETIF, TABELA_QUVA, CHAVE_QUVA) VALUES (46, 2, 1, '5001', 3, 2021, 1, '8001', 'CADLIC', "
        "'14')");
    rt->ListarRegistrosNaoHomologados({"8001;03;2021;R"});
    TClientDataSet &ds = rt->qryVisualizaNaoHomologados;
    ASSERT_EQ(ds.RecordCount(), 1);
    ds.First();
    EXPECT_EQ(ds.FieldByName("ID").AsInteger(), 41);
    EXPECT_EQ(ds.FieldByName("PROCLIC").AsString(), "000014/21");
    EXPECT_TRUE(ds.FieldByName("CONTRATO").IsNull()) << "a procurement's request shows no contract";
}

// The procurement's administrative process ("number/year") is a column of the procurement: a request
// for a contract, a commitment or a purchase order shows none, not a lone "/".
TEST_F(DMRetificacaoTest, OnlyAProcurementsRequestShowsItsAdministrativeProcess) {
    conn->ExecSQL("INSERT INTO CONTRATOS (DB, PK_CONTRATOS, CODIGO) VALUES (1, 9915, '0015/21')");
    // PKEMP is a number while the request keeps its key as the text '916', so the join has to
    // match across the two types.
    conn->ExecSQL("INSERT INTO DESPES (DB, PK_DESPES, PKEMP) VALUES (1, 9916, 916)");
    conn->ExecSQL(
        "INSERT INTO COLARE_RETIFICACOES (ID, DB, EMPRESA, ID_COLARE, MES_RETIF, ANO_RETIF, TIPO_RETIF, "
        "ID_COLARE_RETIF, TABELA_QUVA, CHAVE_QUVA) VALUES (47, 1, 1, '5007', 3, 2021, 1, '8007', "
        "'CONTRATOS', '0015/21')");
    conn->ExecSQL(
        "INSERT INTO COLARE_RETIFICACOES (ID, DB, EMPRESA, ID_COLARE, MES_RETIF, ANO_RETIF, TIPO_RETIF, "
        "ID_COLARE_RETIF, TABELA_QUVA, CHAVE_QUVA) VALUES (48, 1, 1, '5008', 3, 2021, 1, '8008', 'DESPES', "
        "'916')");
    rt->ListarRegistrosNaoHomologados(
        {"8001;03;2021;R", "8002;04;2021;R", "8007;03;2021;R", "8008;03;2021;R"});
    TClientDataSet &ds = rt->qryVisualizaNaoHomologados;
    ASSERT_EQ(ds.RecordCount(), 4);
    const struct {
        int id;
        const char *coluna;   // the rectified record's own column, to show the join held
        const char *processo; // nullptr: no process
    } casos[] = {
        {41, "NUMLIC", "14/2021"}, {42, nullptr, nullptr}, {47, "CONTRATO", nullptr}, {48, "PKEMP", nullptr}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.id);
        // Locate moves the cursor to the row; if it failed, the checks below would read some other
        // request's fields.
        ASSERT_TRUE(ds.Locate("ID", c.id));
        // Request 42 has no column to check, so for it the test shows just that the process is
        // null.
        if (c.coluna) {
            EXPECT_FALSE(ds.FieldByName(c.coluna).IsNull());
        }
        if (c.processo)
            EXPECT_EQ(ds.FieldByName("PROCESSOADMINISTRATIVO").AsString(), c.processo);
        else
            EXPECT_TRUE(ds.FieldByName("PROCESSOADMINISTRATIVO").IsNull())
                << ds.FieldByName("PROCESSOADMINISTRATIVO").AsString().toStdString();
    }
}

TEST_F(DMRetificacaoTest, AnAmendmentIsFoundByItsIsoKeyAndByTheOlderDayFirstKey) {
    conn->ExecSQL("INSERT INTO CONTRATOSADITAMENTO (DB, PK_CONTRATOSADITAMENTO, CONTRATO, TERMO, DTLAN) "
                  "VALUES (1, 901, '0007/21', '01', '2021-03-05')");
    // Day 20 cannot be a month, so the key 20/11/2021 of request 44 has one possible reading.
    // Request 43 has the ISO form, and both forms must be found in the same listing.
    conn->ExecSQL("INSERT INTO CONTRATOSADITAMENTO (DB, PK_CONTRATOSADITAMENTO, CONTRATO, TERMO, DTLAN) "
                  "VALUES (1, 902, '0008/21', '02', '2021-11-20')");
    conn->ExecSQL(
        "INSERT INTO COLARE_RETIFICACOES (ID, DB, EMPRESA, ID_COLARE, MES_RETIF, ANO_RETIF, "
        "TIPO_RETIF, ID_COLARE_RETIF, TABELA_QUVA, CHAVE_QUVA) VALUES (43, 1, 1, '5003', 3, 2021, 1, "
        "'8003', 'CONTRATOSADITAMENTO', '0007/21;01;2021-03-05')");
    conn->ExecSQL(
        "INSERT INTO COLARE_RETIFICACOES (ID, DB, EMPRESA, ID_COLARE, MES_RETIF, ANO_RETIF, "
        "TIPO_RETIF, ID_COLARE_RETIF, TABELA_QUVA, CHAVE_QUVA) VALUES (44, 1, 1, '5004', 11, 2021, 1, "
        "'8004', 'CONTRATOSADITAMENTO', '0008/21;02;20/11/2021')");
    rt->ListarRegistrosNaoHomologados({"8003;03;2021;R", "8004;11;2021;R"});
    TClientDataSet &ds = rt->qryVisualizaNaoHomologados;
    ASSERT_EQ(ds.RecordCount(), 2);
    ds.First();
    EXPECT_EQ(ds.FieldByName("CONTRATO_ADT").AsString(), "0007/21");
    EXPECT_EQ(ds.FieldByName("TERMO").AsString(), "01");
    ds.Next();
    EXPECT_EQ(ds.FieldByName("CONTRATO_ADT").AsString(), "0008/21");
    EXPECT_EQ(ds.FieldByName("TERMO").AsString(), "02");
}

// A request's key finds its term in the ISO form and in both older day-first forms (with and without
// the leading zeros), and only in the table the request names.
TEST_F(DMRetificacaoTest, ATermsKeyIsFoundInEachOfItsStoredFormsAndOnlyInItsOwnTable) {
    conn->ExecSQL("INSERT INTO CONTRATOSADITAMENTO (DB, PK_CONTRATOSADITAMENTO, CONTRATO, TERMO, DTLAN) "
                  "VALUES (1, 901, '0007/21', '01', '2021-03-05')");
    // An apostille of the same contract, number and date.
    conn->ExecSQL("INSERT INTO CONTRATOSAPOSTILAMENTO (DB, PK_CONTRATOSAPOSTILAMENTO, CONTRATO, TERMO, DTLAN) "
                  "VALUES (1, 951, '0007/21', '01', '2021-03-05')");
    // 05/03/2021 would also be a valid date read month first, 3 May, and would then miss the term
    // of 5 March; finding it shows the day is read first.
    for (const char *chave : {"0007/21;01;2021-03-05", "0007/21;01;05/03/2021", "0007/21;01;5/3/2021"}) {
        // The three rounds reuse ID 45 and court id 8005. A row left from the round before would
        // clash with the new one or be listed beside it, hiding which key form was found.
        conn->ExecSQL("DELETE FROM COLARE_RETIFICACOES WHERE ID = 45");
        conn->ExecSQL(QStringLiteral("INSERT INTO COLARE_RETIFICACOES (ID, DB, EMPRESA, ID_COLARE, MES_RETIF, "
                                     "ANO_RETIF, TIPO_RETIF, ID_COLARE_RETIF, TABELA_QUVA, CHAVE_QUVA) VALUES "
                                     "(45, 1, 1, '5005', 3, 2021, 1, '8005', 'CONTRATOSADITAMENTO', '%1')")
                          .arg(QLatin1String(chave)));
        rt->ListarRegistrosNaoHomologados({"8005;03;2021;R"});
        TClientDataSet &ds = rt->qryVisualizaNaoHomologados;
        // One row, although the apostille matches the key in every part: the table name alone
        // keeps it out.
        ASSERT_EQ(ds.RecordCount(), 1) << chave;
        ds.First();
        EXPECT_EQ(ds.FieldByName("CONTRATO_ADT").AsString(), "0007/21") << chave;
        EXPECT_EQ(ds.FieldByName("TERMO").AsString(), "01") << chave;
    }
}

TEST_F(DMRetificacaoTest, HomologationUploadsTheRequestsPdfOrReportsItMissing) {
    rt->ListarRegistrosNaoHomologados({"8001;03;2021;R", "8002;04;2021;R"});
    // Marks by the table's own ID, not by the court's id.
    Marcar(rt->qryVisualizaNaoHomologados, "HOMOLOGAR", {41, 42}, "ID");
    rt->HomologarEnvio();
    const auto puts = Pedidos("PUT");
    // Both requests were marked but one PUT went out: 42 has no PDF to upload, and its failure
    // does not hold back 41.
    ASSERT_EQ(puts.size(), 1u);
    // The path ends with the court's request id, 8001, while the file name below carries the
    // table's ID, 41. The month is a plain 3, though the list entry gave it as 03.
    EXPECT_EQ(puts[0].Alvo, "/recepcao/LIC/RETIFICAHOMOLOG/3/2021/8001/homologar");
    EXPECT_FALSE(puts[0].TemCabecalho("Authorization"));
    ASSERT_EQ(puts[0].Partes.size(), 1u);
    EXPECT_EQ(puts[0].Partes[0].filename, "HOMOLOG_DE_ENVIO_RETIFICAHOMOLOG_41.PDF");
    EXPECT_EQ(puts[0].Partes[0].content, "%PDF-retif");
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Msg, "Erro inesperado na homologação dos envios da Solicitação de Retificação.");
    EXPECT_TRUE(erros[0].Detalhe.endsWith(
        "O PDF de Homologação não está vinculado à Solicitação de Retificação!\rChave Retificação: 42"));
    EXPECT_EQ(erros[0].Arquivo, "RETIFICAHOMOLOG");
    // One failure among the marked requests is enough for the closing dialog to be an error, even
    // though 41 was uploaded.
    EXPECT_EQ(dialogos->Last().Kind, TMsgDlgType::mtError);

    // With this type the homologation goes through homologador and needs no stored PDF, so request
    // 42, which failed above, now succeeds.
    homologador->Tipo = "A1";
    // Drops the report of the first run, which would otherwise fail the empty check below.
    erros.clear();
    rt->ListarRegistrosNaoHomologados({"8002;04;2021;R"});
    Marcar(rt->qryVisualizaNaoHomologados, "HOMOLOGAR", {42}, "ID");
    rt->HomologarEnvio();
    // Chamadas was not cleared in between, so a size of 1 also shows that the upload run above
    // never called the homologador.
    ASSERT_EQ(homologador->Chamadas.size(), 1u);
    // The receipt, month, year and court id are those stored for request 42. Its two SIGLA columns
    // are null, so LIC and RETIFICAHOMOLOG do not depend on them.
    EXPECT_EQ(homologador->Chamadas[0],
              QStringList({"LIC", "RETIFICAHOMOLOG", "RR-42", "4", "2021", "8002"}));
    EXPECT_TRUE(erros.empty());
    EXPECT_EQ(dialogos->Last().Text, "Homologação concluída com sucesso.");
    EXPECT_EQ(TDMRetificacao::DescricaoTipoRetificacao(2), QString::fromUtf8("2 - Correção"));
}

} // namespace
