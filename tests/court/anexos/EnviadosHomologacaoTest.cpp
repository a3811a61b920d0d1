// The searches of pandemic sends and of rectification requests, and the homologation PDFs stored on
// the record each send came from.
#include "AnexosFixture.h"
#include "court/anexos/DMAnexarPDFHomologacao.h"
#include "court/anexos/PesquisasEnviados.h"

namespace {

// Adds court sends and rectification requests to the seeded municipality. The same fixture serves
// the search tests and, through an alias further down, the tests that store PDFs.
class EnviadosTest : public AnexosTest {
protected:
    // Each send differs from 41 in what the searches must tell apart: 42 is of environment 2 and
    // 43 of exercise 2020. Requests 11 and 12 point to amendments with the two date forms, 13 to a
    // contract, 14 to a bidding key that matches no row, and 15 to a commitment although its
    // layout is CONTRATO_ADT.
    void SetUp() override {
        // Has to run first, because it opens conn and this script writes through it.
        AnexosTest::SetUp();
        // Rows as the send log and the rectification-request layout store them; the amendment's
        // key carries its date as "yyyy-MM-dd" (an older row "dd/mm/yyyy").
        TSqlScript::Run(*conn, QStringLiteral(R"(
INSERT INTO COLARE_DADOSENVIADOS (DB, ID, CODAMBIENTEENVIO, ORIGEM, IDORIGEM, MES, ANO, IDCOLARE, RECIBO_ENVIO)
  VALUES (1, 41, 1, 'ENVIO_RECEITAS_DESPESAS_COVID19', '3', 3, 2021, 9001, 'R1');
INSERT INTO COLARE_DADOSENVIADOS (DB, ID, CODAMBIENTEENVIO, ORIGEM, IDORIGEM, MES, ANO, IDCOLARE)
  VALUES (1, 42, 2, 'ENVIO_RECEITAS_DESPESAS_COVID19', '4', 4, 2021, 9002);
INSERT INTO COLARE_DADOSENVIADOS (DB, ID, CODAMBIENTEENVIO, ORIGEM, IDORIGEM, MES, ANO, IDCOLARE)
  VALUES (1, 43, 1, 'ENVIO_RECEITAS_DESPESAS_COVID19', '5', 5, 2020, 9003);
INSERT INTO CONTRATOS (DB, PK_CONTRATOS, CODIGO, CONTRATONUM, DTASSI) VALUES (1, 631, '0001/21', '15', '2021-01-10');
INSERT INTO CONTRATOSADITAMENTO (DB, PK_CONTRATOSADITAMENTO, CONTRATO, TERMO, DTLAN) VALUES (1, 641, '0001/21', '00000001', '2021-03-05');
INSERT INTO CONTRATOSADITAMENTO (DB, PK_CONTRATOSADITAMENTO, CONTRATO, TERMO, DTLAN) VALUES (1, 642, '0001/21', '00000002', '2021-11-12');
INSERT INTO COLARE_RETIFICACOES (DB, ID, EMPRESA, SIGLA_PRESTACAO, SIGLA_LAYOUT, ID_COLARE, DT_ENVIO, MES_RETIF, ANO_RETIF,
  TIPO_RETIF, MOTIVO_RETIF, ID_COLARE_RETIF, DT_ENVIO_RETIF, RECIBO_ENVIO_RETIF, TABELA_QUVA, CHAVE_QUVA, USUARIO_NOME, USUARIO_LOGIN)
  VALUES (1, 11, 1, 'LIC', 'CONTRATO_ADT', '500', '2021-03-06', 3, 2021, 2, 'valor', '700', '2021-04-01 10:00:00', 'REC7',
  'CONTRATOSADITAMENTO', '0001/21;00000001;2021-03-05', 'Ana', 'ana');
INSERT INTO COLARE_RETIFICACOES (DB, ID, EMPRESA, SIGLA_PRESTACAO, SIGLA_LAYOUT, ID_COLARE, TABELA_QUVA, CHAVE_QUVA)
  VALUES (1, 12, 1, 'LIC', 'CONTRATO_ADT', '501', 'CONTRATOSADITAMENTO', '0001/21;00000002;12/11/2021');
INSERT INTO COLARE_RETIFICACOES (DB, ID, EMPRESA, SIGLA_PRESTACAO, SIGLA_LAYOUT, ID_COLARE, TABELA_QUVA, CHAVE_QUVA)
  VALUES (1, 13, 1, 'LIC', 'CONTRATO_INI', '502', 'CONTRATOS', '0001/21');
INSERT INTO COLARE_RETIFICACOES (DB, ID, EMPRESA, SIGLA_PRESTACAO, SIGLA_LAYOUT, ID_COLARE, TABELA_QUVA, CHAVE_QUVA)
  VALUES (1, 14, 1, 'LIC', 'LICITACAOFASE1', '503', 'CADLIC', '999');
INSERT INTO COLARE_RETIFICACOES (DB, ID, EMPRESA, SIGLA_PRESTACAO, SIGLA_LAYOUT, ID_COLARE, TABELA_QUVA, CHAVE_QUVA)
  VALUES (1, 15, 1, 'LIC', 'CONTRATO_ADT', '504', 'DESPES', '100');
)"),
                        QStringLiteral("enviados"));
    }

    // Returns the ids in the order the query gives them, so comparing the list also checks the
    // order. The cursor is left past the last row; a test that reads fields afterwards has to
    // Locate a row first.
    static QList<qint64> Ids(TFDQuery &q) {
        QList<qint64> r;
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName("ID").AsLargeInt();
        return r;
    }

    // Reads the first column of the first row. No row and a NULL column both give an empty array,
    // so an isEmpty check means that no content is stored, not that the record is absent.
    QByteArray Blob(const QString &sql) {
        TFDQuery q(conn.get());
        q.SetSQL(sql);
        q.Open();
        return q.IsEmpty() || q.Fields(0).IsNull() ? QByteArray() : q.Fields(0).AsBytes();
    }
};

TEST_F(EnviadosTest, TheRectificationSearchFiltersByTheLayoutOfTheRadioIndex) {
    TDMPesquisarSolicRetificacao dm(Contexto());
    dm.listarSolicRetificacao();
    // An index of -1 stands for no choice and keeps all five requests.
    dm.filtrarSolicRetificacao(-1);
    EXPECT_EQ(Ids(dm.qryPesquisarSolicRetificacao), (QList<qint64>{11, 12, 13, 14, 15}));
    struct Caso {
        int indice;
        QList<qint64> ids;
    };
    // Index 5 also returns request 15, whose table is DESPES, so the filter goes by SIGLA_LAYOUT
    // and not by the kind of record. Index 1 is a layout without requests and gives an empty list,
    // while 8 shows everything again. The cases share one object, so each filter must replace the
    // one before it.
    for (const Caso &c :
         {Caso{5, {11, 12, 15}}, Caso{4, {13}}, Caso{0, {14}}, Caso{1, {}}, Caso{8, {11, 12, 13, 14, 15}}}) {
        SCOPED_TRACE(c.indice);
        dm.filtrarSolicRetificacao(c.indice);
        EXPECT_EQ(Ids(dm.qryPesquisarSolicRetificacao), c.ids);
    }
    // Ties the list position to the index used above: entry 5 is the layout whose filter gave 11,
    // 12 and 15.
    EXPECT_EQ(QString::fromUtf8(LayoutsRetificaveis()[5].Item), "Contrato Aditivo");
}

TEST_F(EnviadosTest, AnAmendmentRectificationIsFoundWithItsRecord) {
    TDMPesquisarSolicRetificacao dm(Contexto());
    dm.listarSolicRetificacao();
    auto &q = dm.qryPesquisarSolicRetificacao;
    // The key "0001/21;00000001;2021-03-05" holds contract, term and date, and all three must lead
    // to amendment 641.
    ASSERT_TRUE(q.Locate("ID", 11));
    EXPECT_EQ(q.FieldByName("CONTRATO_ADT").AsString(), "0001/21");
    EXPECT_EQ(q.FieldByName("TERMO").AsString(), "00000001");
    EXPECT_EQ(q.FieldByName("DATA_TERMO").AsDate(), QDate(2021, 3, 5));
    // The entity is shown as its number and name joined, here EMPRESA 1 with the NOME from
    // TABEMPRESA.
    EXPECT_EQ(q.FieldByName("EMPRESANOME").AsString(), "1 - PREFEITURA");
    EXPECT_EQ(q.FieldByName("RECIBO").AsString(), "REC7");
    // An older key with "dd/mm/yyyy" still finds its amendment.
    ASSERT_TRUE(q.Locate("ID", 12));
    // The older key ends in 12/11/2021, read day first as 12 November, the DTLAN of amendment 642.
    // Read month first it would be 11 December and match nothing.
    EXPECT_EQ(q.FieldByName("TERMO").AsString(), "00000002");
    // The other kinds of record; a request whose record is gone still shows, without it.
    ASSERT_TRUE(q.Locate("ID", 13));
    // The contract's own CONTRATONUM is shown when it has one, so 15 appears and not a part of the
    // code 0001/21.
    EXPECT_EQ(q.FieldByName("NUMERO_CONTRATO").AsString(), "15");
    EXPECT_TRUE(q.FieldByName("TERMO").IsNull());
    ASSERT_TRUE(q.Locate("ID", 14));
    // Key 999 matches neither seeded bidding, yet Locate found the request: the record's columns
    // are NULL and the row is kept.
    EXPECT_TRUE(q.FieldByName("NUMLIC").IsNull());
    ASSERT_TRUE(q.Locate("ID", 15));
    // For a DESPES request the key is the commitment's PKEMP: 100 leads to the row whose NEMPG is
    // 55.
    EXPECT_EQ(q.FieldByName("NEMPG").AsInteger(), 55);
    // The key builder must give the very text stored in request 11, with the date as yyyy-MM-dd,
    // or new requests would not be matched to their amendments.
    EXPECT_EQ(ChaveAditamento("0001/21", "00000001", QDate(2021, 3, 5)), "0001/21;00000001;2021-03-05");
}

TEST_F(EnviadosTest, AnApostilleRectificationIsFoundInTheApostillesTableOnly) {
    // An apostille with the same contract, term and date as an amendment of another day.
    conn->ExecSQL(
        "INSERT INTO CONTRATOSAPOSTILAMENTO (DB, PK_CONTRATOSAPOSTILAMENTO, CONTRATO, TERMO, DTLAN) "
        "VALUES (1, 651, '0001/21', '00000001', '2021-04-07')");
    // Request 16 carries the apostille's own date, 7 April, and so must find row 651.
    conn->ExecSQL(
        "INSERT INTO COLARE_RETIFICACOES (DB, ID, EMPRESA, SIGLA_PRESTACAO, SIGLA_LAYOUT, ID_COLARE, "
        "TABELA_QUVA, CHAVE_QUVA) VALUES (1, 16, 1, 'LIC', 'CONTRATO_ADT', '505', "
        "'CONTRATOSAPOSTILAMENTO', '0001/21;00000001;2021-04-07')");
    // Request 17 names the apostilles table but carries the date of amendment 641. A lookup that
    // ignored TABELA_QUVA would wrongly fill it with that amendment.
    conn->ExecSQL(
        "INSERT INTO COLARE_RETIFICACOES (DB, ID, EMPRESA, SIGLA_PRESTACAO, SIGLA_LAYOUT, ID_COLARE, "
        "TABELA_QUVA, CHAVE_QUVA) VALUES (1, 17, 1, 'LIC', 'CONTRATO_ADT', '506', "
        "'CONTRATOSAPOSTILAMENTO', '0001/21;00000001;2021-03-05')");
    TDMPesquisarSolicRetificacao dm(Contexto());
    dm.listarSolicRetificacao();
    auto &q = dm.qryPesquisarSolicRetificacao;
    // Each request appears once, so looking in several record tables does not multiply the rows.
    EXPECT_EQ(Ids(q), (QList<qint64>{11, 12, 13, 14, 15, 16, 17}));
    ASSERT_TRUE(q.Locate("ID", 16));
    EXPECT_EQ(q.FieldByName("CONTRATO_ADT").AsString(), "0001/21");
    EXPECT_EQ(q.FieldByName("DATA_TERMO").AsDate(), QDate(2021, 4, 7));
    // The amendment of 05/03 is no apostille.
    ASSERT_TRUE(q.Locate("ID", 17));
    EXPECT_TRUE(q.FieldByName("TERMO").IsNull());
    ASSERT_TRUE(q.Locate("ID", 11));
    // Request 11 keeps the amendment's date although an apostille now has the same contract and
    // term.
    EXPECT_EQ(q.FieldByName("DATA_TERMO").AsDate(), QDate(2021, 3, 5));
}

TEST_F(EnviadosTest, APandemicSendOfTheOtherEnvironmentOrExerciseIsNotFound) {
    TDMPesquisarDadosEnviados oficial(Contexto());
    oficial.listarRecDesCovid19();
    oficial.filtrarRecDesCovid19();
    // Send 42 is left out for its environment and 43 for its year, 2020 against the context's
    // exercise 2021.
    EXPECT_EQ(Ids(oficial.qryPesquisarRecDesCovid19), QList<qint64>{41});
    auto ctx = Contexto();
    ctx.Ambiente = 2;
    TDMPesquisarDadosEnviados teste(ctx);
    teste.listarRecDesCovid19();
    // The same search under environment 2 finds only 42, this time straight from the listing, with
    // no filter call after it.
    EXPECT_EQ(Ids(teste.qryPesquisarRecDesCovid19), QList<qint64>{42});

    TDMAnexarPDFHomologacao dm(Contexto());
    // Loading by id applies the same two conditions as the search, and the result tells whether a
    // row was found. Knowing the id of a send of another environment or exercise is not enough to
    // open it.
    EXPECT_TRUE(dm.AbrirRecDesCovid19(41));
    // The month is joined without a leading zero: MES 3 and ANO 2021 give 3/2021.
    EXPECT_EQ(dm.qryRecDesCovid19.FieldByName("MES_ANO").AsString(), "3/2021");
    EXPECT_FALSE(dm.AbrirRecDesCovid19(42));
    EXPECT_FALSE(dm.AbrirRecDesCovid19(43));
}

TEST_F(EnviadosTest, OnlyPandemicSendsTheCourtKeyedAreSearchedAndLoaded) {
    // The origin compared in capitals; a send without the court's key, or of another origin, is none.
    TSqlScript::Run(*conn, QStringLiteral(R"(
INSERT INTO COLARE_DADOSENVIADOS (DB, ID, CODAMBIENTEENVIO, ORIGEM, IDORIGEM, MES, ANO, IDCOLARE)
  VALUES (1, 44, 1, 'envio_receitas_despesas_covid19', '6', 6, 2021, 9004);
INSERT INTO COLARE_DADOSENVIADOS (DB, ID, CODAMBIENTEENVIO, ORIGEM, IDORIGEM, MES, ANO)
  VALUES (1, 45, 1, 'ENVIO_RECEITAS_DESPESAS_COVID19', '7', 7, 2021);
INSERT INTO COLARE_DADOSENVIADOS (DB, ID, CODAMBIENTEENVIO, ORIGEM, IDORIGEM, MES, ANO, IDCOLARE)
  VALUES (1, 46, 1, 'ENVIO_LICITACAO', '8', 8, 2021, 9006);
)"),
                    QStringLiteral("envios"));
    TDMPesquisarDadosEnviados pesquisa(Contexto());
    pesquisa.listarRecDesCovid19();
    pesquisa.filtrarRecDesCovid19();
    QList<qint64> achados = Ids(pesquisa.qryPesquisarRecDesCovid19);
    // Sorted here so that this test depends on which sends are found and not on the order of the
    // listing.
    std::sort(achados.begin(), achados.end());
    EXPECT_EQ(achados, (QList<qint64>{41, 44}));

    TDMAnexarPDFHomologacao dm(Contexto());
    // One object opens all four in turn, so a miss after a hit must return false and not the
    // earlier outcome. Only the first element spells out std::pair; it fixes the list's type, and
    // the bare braces convert to it.
    for (const auto &[id, achado] : {std::pair{41, true}, {44, true}, {45, false}, {46, false}}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(dm.AbrirRecDesCovid19(id), achado);
    }
}

TEST_F(EnviadosTest, ARequestShowsOnlyTheRecordOfItsOwnTableAndAContractNumberFromItsCode) {
    // A contract without its own number shows the first four characters of its code; a bidding's
    // request whose key reads like a contract code is no contract's request.
    TSqlScript::Run(*conn, QStringLiteral(R"(
INSERT INTO CONTRATOS (DB, PK_CONTRATOS, CODIGO, DTASSI) VALUES (1, 632, '0002/21', '2021-02-10');
INSERT INTO COLARE_RETIFICACOES (DB, ID, EMPRESA, SIGLA_PRESTACAO, SIGLA_LAYOUT, ID_COLARE, TABELA_QUVA, CHAVE_QUVA)
  VALUES (1, 18, 1, 'LIC', 'CONTRATO_INI', '507', 'CONTRATOS', '0002/21');
INSERT INTO COLARE_RETIFICACOES (DB, ID, EMPRESA, SIGLA_PRESTACAO, SIGLA_LAYOUT, ID_COLARE, TABELA_QUVA, CHAVE_QUVA)
  VALUES (1, 19, 1, 'LIC', 'LICITACAOFASE1', '508', 'CADLIC', '0002/21');
)"),
                    QStringLiteral("pedidos"));
    TDMPesquisarSolicRetificacao pesquisa(Contexto());
    pesquisa.listarSolicRetificacao();
    auto &q = pesquisa.qryPesquisarSolicRetificacao;
    ASSERT_TRUE(q.Locate("ID", 18));
    EXPECT_EQ(q.FieldByName("CONTRATO").AsString(), "0002/21");
    // Contract 632 has no CONTRATONUM, so the number is cut from its code: 0002/21 gives 0002.
    EXPECT_EQ(q.FieldByName("NUMERO_CONTRATO").AsString(), "0002");
    EXPECT_EQ(q.FieldByName("DATA_CONTRATO").AsDate(), QDate(2021, 2, 10));
    ASSERT_TRUE(q.Locate("ID", 19));
    // Request 19 has the key 0002/21 but names CADLIC, so contract 632 must not be shown. No
    // bidding has that key either, hence the empty NUMLIC.
    EXPECT_TRUE(q.FieldByName("CONTRATO").IsNull());
    EXPECT_TRUE(q.FieldByName("NUMERO_CONTRATO").IsNull());
    EXPECT_TRUE(q.FieldByName("NUMLIC").IsNull());

    // The attachment window reads the request with the same columns.
    TDMAnexarPDFHomologacao dm(Contexto());
    ASSERT_TRUE(dm.AbrirRetificacao(18));
    EXPECT_EQ(dm.qryRetificacao.FieldByName("NUMERO_CONTRATO").AsString(), "0002");
}

using HomologacaoTest = EnviadosTest;

TEST_F(HomologacaoTest, SavingFourPathsShowsTheFourMessagesInOrder) {
    // The records are opened first, each by its own key: PKEMP for the commitment, PK_CADPED for
    // the order, and ID for the request and the send. The save then writes to whatever records are
    // open.
    TDMAnexarPDFHomologacao dm(Contexto());
    dm.AbrirEmpenho(100);
    dm.AbrirPedido(501);
    ASSERT_TRUE(dm.AbrirRetificacao(11));
    ASSERT_TRUE(dm.AbrirRecDesCovid19(41));
    // The arguments go in the order commitment, order, request, send, and the messages follow that
    // same order.
    dm.salvarTodos(Pdf("e.pdf", "%PDF-empenho"), Pdf("p.pdf", "%PDF-pedido"),
                   Pdf("r.pdf", "%PDF-retificacao"), Pdf("c.pdf", "%PDF-covid"));
    EXPECT_EQ(
        Textos(),
        (QStringList{"Documento anexado ao Empenho com sucesso!", "Documento anexado ao Pedido com sucesso!",
                     QString::fromUtf8("Documento anexado à Solicitação de Retificação com sucesso!"),
                     "Documento anexado ao envio de Receitas/Despesas Covid-19 com sucesso!"}));
    EXPECT_EQ(Blob("SELECT PDF_HOMOLOG_COLARE FROM DESPES WHERE PKEMP = 100"), "%PDF-empenho");
    // The order has no PDF column of its own here: the file is a row of DOCUMENTOS_RTF, recognised
    // by the marker text in RTF_BKP. The other three kinds keep it in PDF_HOMOLOG_COLARE of their
    // own table.
    EXPECT_EQ(Blob("SELECT ARQDIGITAL FROM DOCUMENTOS_RTF WHERE FK_CADPED = 501 AND "
                   "CAST(RTF_BKP AS VARCHAR(50)) = 'PDF_HOMOLOG_COLARE'"),
              "%PDF-pedido");
    EXPECT_EQ(Blob("SELECT PDF_HOMOLOG_COLARE FROM COLARE_RETIFICACOES WHERE ID = 11"), "%PDF-retificacao");
    EXPECT_EQ(Blob("SELECT PDF_HOMOLOG_COLARE FROM COLARE_DADOSENVIADOS WHERE ID = 41"), "%PDF-covid");
    // The commitment's contract documents are not touched.
    EXPECT_EQ(Valor("SELECT CHAVE_DOCUMENTO_PDF FROM DESPES WHERE PKEMP = 100").toString(), "chave-antiga");

    // A second order PDF replaces the file of the same row.
    dialogos->Clear();
    // The records opened before the first save are still open, but only the order has a path now,
    // so it alone is stored and announced.
    dm.salvarTodos({}, Pdf("p2.pdf", "%PDF-pedido 2"), {}, {});
    // Counted without the marker, so a second row of any kind for this order would show up.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM DOCUMENTOS_RTF WHERE FK_CADPED = 501").toInt(), 1);
    EXPECT_EQ(Blob("SELECT ARQDIGITAL FROM DOCUMENTOS_RTF WHERE FK_CADPED = 501"), "%PDF-pedido 2");
    EXPECT_EQ(Textos(), QStringList{"Documento anexado ao Pedido com sucesso!"});
}

// The order's homologation PDF is a document row of the order; a second PDF replaces its file and
// clears the court's id of the file uploaded before.
TEST_F(HomologacaoTest, TheOrderDocumentRowCarriesTheOrderAndASecondPdfClearsItsCourtFileId) {
    TDMAnexarPDFHomologacao dm(Contexto());
    dm.AbrirPedido(501);
    dm.salvarTodos({}, Pdf("p.pdf", "%PDF-pedido"), {}, {});
    // Joins the row's columns into one text so that a single comparison covers them. COALESCE is
    // needed for the court's file id, because joining a NULL would make the whole text NULL.
    const QString linha = QStringLiteral(
        "SELECT NUMERO || '|' || TIPO || '|' || CAST(RTF AS VARCHAR(20)) || '|' || CHAVE || '|' || DB || "
        "'|' || FK_CADLIC || '|' || CAST(DATADOC AS DATE) || '|' || NUMLIC || '|' || TPARQDIGITAL || '|' || "
        "COALESCE(NOME_ARQDIGITAL_TCE, '-') FROM DOCUMENTOS_RTF WHERE FK_CADPED = 501 AND "
        "CAST(RTF_BKP AS VARCHAR(50)) = 'PDF_HOMOLOG_COLARE'");
    // CHAVE is the order's NUMPED and the date is its DATPED. FK_CADLIC 601 is reached from the
    // order through CADLICITACAO 611. The closing dash means that no court file id is set.
    EXPECT_EQ(Valor(linha).toString(), "0|0|CADPED|00001/21|1|601|2021-04-01|77|PDF|-");

    // Plays the part of an upload by giving the stored file a court id, which the next save has to
    // clear.
    conn->ExecSQL("UPDATE DOCUMENTOS_RTF SET NOME_ARQDIGITAL_TCE = 'ARQ-9' WHERE FK_CADPED = 501");
    dm.salvarTodos({}, Pdf("p2.pdf", "%PDF-pedido 2"), {}, {});
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM DOCUMENTOS_RTF WHERE FK_CADPED = 501").toInt(), 1);
    EXPECT_TRUE(Valor(linha).toString().endsWith("|-")) << Valor(linha).toString().toStdString();
    EXPECT_EQ(Blob("SELECT ARQDIGITAL FROM DOCUMENTOS_RTF WHERE FK_CADPED = 501"), "%PDF-pedido 2");
}

TEST_F(HomologacaoTest, AnExceptionStopsTheRestWithItsMessage) {
    TDMAnexarPDFHomologacao dm(Contexto());
    dm.AbrirEmpenho(100);
    dm.AbrirPedido(501);
    ASSERT_TRUE(dm.AbrirRetificacao(11));
    try {
        // The second path names a file that was never created. It does not trip the check that
        // refuses non-PDF files before anything is stored; it fails when the order's turn comes.
        dm.salvarTodos(Pdf("e.pdf", "%PDF-empenho"), tmp.filePath("sumiu.pdf"),
                       Pdf("r.pdf", "%PDF-retificacao"), {});
        FAIL() << "no exception";
    } catch (const EZuvError &e) {
        EXPECT_TRUE(e.Message().startsWith("Erro ao salvar PDF no pedido! \r\n"))
            << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains("sumiu.pdf"));
    }
    // The commitment was stored before the failure and stays stored: the four saves are not undone
    // together. The request comes after the order, so it is never reached.
    EXPECT_EQ(Textos(), QStringList{"Documento anexado ao Empenho com sucesso!"});
    EXPECT_EQ(Blob("SELECT PDF_HOMOLOG_COLARE FROM DESPES WHERE PKEMP = 100"), "%PDF-empenho");
    EXPECT_TRUE(Blob("SELECT PDF_HOMOLOG_COLARE FROM COLARE_RETIFICACOES WHERE ID = 11").isEmpty());
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM DOCUMENTOS_RTF").toInt(), 0);
}

TEST_F(HomologacaoTest, EachRecordsFailureIsToldWithItsOwnPrefix) {
    const QString sumiu = tmp.filePath("sumiu.pdf");
    const struct {
        int registro;
        const char *prefixo;
    } casos[] = {
        {0, "Erro ao salvar PDF no empenho! \r\n"},
        {1, "Erro ao salvar PDF no pedido! \r\n"},
        {2, "Erro ao salvar PDF no solicitação de retificação! \r\n"},
        {3, "Erro ao salvar PDF ao envio de Receitas/Despesas Covid-19! \r\n"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.registro);
        // A new object with all four records open on each pass, so that only the chosen path
        // decides which save runs and fails.
        TDMAnexarPDFHomologacao dm(Contexto());
        dm.AbrirEmpenho(100);
        dm.AbrirPedido(501);
        ASSERT_TRUE(dm.AbrirRetificacao(11));
        ASSERT_TRUE(dm.AbrirRecDesCovid19(41));
        // The other three strings stay empty and count as no path.
        QString caminhos[4];
        caminhos[c.registro] = sumiu;
        try {
            dm.salvarTodos(caminhos[0], caminhos[1], caminhos[2], caminhos[3]);
            // Records the failure without leaving the function, so the remaining cases still run;
            // FAIL would return at once.
            ADD_FAILURE() << "no exception";
        } catch (const EZuvError &e) {
            EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8(c.prefixo))) << e.Message().toStdString();
        }
    }
}

// A path of blanks is no path; an order that meets two biddings (its procurement's and another of its
// bidding number) is no single record: both are left without a message while the others are stored.
TEST_F(HomologacaoTest, APathOfBlanksAndAnOrderOfTwoBiddingsAreLeftWithoutAMessage) {
    // Order 504 belongs to procurement 613, whose bidding 603 has number 80, but the order itself
    // carries number 79, which is bidding 604. Order 501 meets bidding 601 both ways and so gives
    // one record.
    TSqlScript::Run(*conn, QStringLiteral(R"(
INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, PROCLIC) VALUES (1, 603, 80, '000080/21');
INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, PROCLIC) VALUES (1, 604, 79, '000079/21');
INSERT INTO CADLICITACAO (DB, PK_CADLICITACAO, FK_CADLIC, NUMLIC) VALUES (1, 613, 603, 80);
INSERT INTO CADPED (DB, PK_CADPED, NUMPED, NUM, ANO, DATPED, EMPRESA, NUMLIC, FK_CADLICITACAO)
  VALUES (1, 504, '00004/21', '00004', '2021', '2021-04-04', 1, 79, 613);
)"),
                    QStringLiteral("pedido"));
    TDMAnexarPDFHomologacao dm(Contexto());
    dm.AbrirPedido(504);
    ASSERT_EQ(dm.qryPedido.RecordCount(), 2);
    ASSERT_TRUE(dm.AbrirRetificacao(11));
    ASSERT_TRUE(dm.AbrirRecDesCovid19(41));
    // The commitment has no path, the order has a valid PDF but two rows, the request is in order,
    // and the send has only blanks. One message and one stored file must come out.
    dm.salvarTodos({}, Pdf("p.pdf", "%PDF-pedido"), Pdf("r.pdf", "%PDF-retificacao"), "   ");
    EXPECT_EQ(Textos(),
              QStringList{QString::fromUtf8("Documento anexado à Solicitação de Retificação com sucesso!")});
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM DOCUMENTOS_RTF").toInt(), 0);
    EXPECT_TRUE(Blob("SELECT PDF_HOMOLOG_COLARE FROM COLARE_DADOSENVIADOS WHERE ID = 41").isEmpty());
}

TEST_F(HomologacaoTest, AChosenFileThatIsNotAPdfStopsTheSaveBeforeAnyDocumentIsStored) {
    TDMAnexarPDFHomologacao dm(Contexto());
    dm.AbrirEmpenho(100);
    dm.AbrirPedido(501);
    ASSERT_TRUE(dm.AbrirRetificacao(11));
    // The third path is a text file named .pdf; the first two are PDFs.
    dm.salvarTodos(Pdf("e.pdf", "%PDF-empenho"), Pdf("p.pdf", "%PDF-pedido"), Pdf("r.pdf", "texto qualquer"),
                   {});
    // A refused file is reported in a dialog and not by an exception. The message names the record
    // it was meant for, and the file's content decides, not its .pdf name.
    EXPECT_EQ(Textos(), QStringList{QString::fromUtf8(
                            "O arquivo selecionado (Solicitação de Retificação) não é um PDF.\r\n\r\n"
                            "Selecione um arquivo PDF.\r\n\r\nNenhum documento foi salvo.")});
    EXPECT_EQ(dialogos->Last().Kind, TMsgDlgType::mtWarning);
    // The commitment's PDF was good and comes first, yet it is not stored: every chosen file is
    // checked before the first write.
    EXPECT_TRUE(Blob("SELECT PDF_HOMOLOG_COLARE FROM DESPES WHERE PKEMP = 100").isEmpty());
    EXPECT_TRUE(Blob("SELECT PDF_HOMOLOG_COLARE FROM COLARE_RETIFICACOES WHERE ID = 11").isEmpty());
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM DOCUMENTOS_RTF").toInt(), 0);
}

TEST_F(HomologacaoTest, PathsWithoutARecordAreIgnoredAndNoPathIsWarned) {
    TDMAnexarPDFHomologacao dm(Contexto());
    // No record is open either, so the warning depends on the paths alone, and a blank counts as
    // empty.
    dm.salvarTodos(" ", "", "", "");
    EXPECT_EQ(Textos(), QStringList{"Nenhum documento informado para salvar!"});
    dialogos->Clear();
    // An order whose bidding has a contract loads nothing; its path is ignored.
    dm.AbrirPedido(503);
    // Order 503 goes through 612, the procurement of contract 621. A path was given, so the
    // warning about no document does not appear, and with no record loaded there is no success
    // message.
    dm.salvarTodos({}, Pdf("p.pdf", "%PDF-x"), {}, {});
    EXPECT_EQ(dialogos->Count(), 0);
    EXPECT_FALSE(dm.AbrirRetificacao(99));
    EXPECT_EQ(TDMAnexarPDFHomologacao::TextoSiglaLayout("CONTRATO_ADT"), "Contrato aditivo");
    // An unknown layout code gives an empty text, not the code itself.
    EXPECT_EQ(TDMAnexarPDFHomologacao::TextoSiglaLayout("OUTRO"), "");
    EXPECT_EQ(TDMAnexarPDFHomologacao::TextoTipoRetif(2), QString::fromUtf8("Correção"));
}

// Needs no database, since visibility is a plain rule on the year with its limit between 2022 and
// 2023. It governs only whether the tab shows: the tests above open and save an order under
// exercise 2021.
TEST(HomologacaoVisibilidade, TheOrderTabShowsFrom2023) {
    EXPECT_FALSE(TDMAnexarPDFHomologacao::PedidoVisivel(2022));
    EXPECT_TRUE(TDMAnexarPDFHomologacao::PedidoVisivel(2023));
    EXPECT_TRUE(TDMAnexarPDFHomologacao::PedidoVisivel(2024));
}

} // namespace
