// The order's PDFs as document rows of the order: one row per kind with a key of its own, replaced
// in place on a second save; the order number typed in the search; the search's INI setting.
#include "AnexosFixture.h"
#include "court/anexos/DmAnexaPedido.h"
#include "platform/IniFile.h"

#include <QDir>

namespace {

// Adds one reader to the shared fixture. It queries DOCUMENTOS_RTF directly instead of going
// through the data module, so the assertions check what was stored and not what the module still
// holds in memory.
class AnexaPedidoTest : public AnexosTest {
protected:
    // One stored document row. The row key and ID_DOC are kept apart so that a test can compare
    // them, and semIdTce is true when NOME_ARQDIGITAL_TCE is NULL, meaning the row carries no
    // court id.
    struct Doc {
        qint64 pk, idDoc;
        QString marcador, chave;
        QByteArray bytes;
        bool semIdTce;
    };
    // Returns the rows linked to the order by FK_CADPED, or an empty list when there are none. Use
    // it only for orders whose rows are all PDFs, because it also checks the marks of each row it
    // reads.
    QList<Doc> Documentos(qint64 pedido) {
        TFDQuery q(conn.get());
        // ORDER BY 3 sorts by the third selected column, the RTF_BKP marker. Tests index the
        // result on that basis: DOCUMENTO comes before PDF_PUB_COLARE. A column added before the
        // third one would change the sort without any error.
        q.SetSQL(
            QStringLiteral("SELECT PK_DOCUMENTOS_RTF, ID_DOC, CAST(RTF_BKP AS VARCHAR(50)) AS M, CHAVE, "
                           "ARQDIGITAL, NOME_ARQDIGITAL_TCE, CAST(RTF AS VARCHAR(20)) AS RTF, TPARQDIGITAL "
                           "FROM DOCUMENTOS_RTF WHERE FK_CADPED = :P ORDER BY 3"));
        q.SetParam(QStringLiteral("P"), pedido);
        q.Open();
        QList<Doc> r;
        for (q.First(); !q.Eof(); q.Next()) {
            // These checks run for each row read, so every test that calls the helper also
            // verifies that an order's PDF carries "CADPED" in RTF and "PDF" in TPARQDIGITAL.
            EXPECT_EQ(q.FieldByName("RTF").AsString(), "CADPED");
            EXPECT_EQ(q.FieldByName("TPARQDIGITAL").AsString(), "PDF");
            r << Doc{q.FieldByName("PK_DOCUMENTOS_RTF").AsLargeInt(),
                     q.FieldByName("ID_DOC").AsLargeInt(),
                     q.FieldByName("M").AsString(),
                     q.FieldByName("CHAVE").AsString(),
                     q.FieldByName("ARQDIGITAL").AsBytes(),
                     q.FieldByName("NOME_ARQDIGITAL_TCE").IsNull()};
        }
        return r;
    }
};

// Follows the normal path: load the order, save each kind, then read the rows back.
TEST_F(AnexaPedidoTest, OneSaveWritesOneRowPerKindWithDistinctKeys) {
    TdmAnexaPedido dm(Contexto());
    // Loading comes first because salvar works on the order held in cdsCadPed; the number passed
    // to it does not load one.
    dm.AbrirPedido(501);
    ASSERT_EQ(dm.cdsCadPed.RecordCount(), 1);
    EXPECT_EQ(dm.cdsCadPed.FieldByName("VALOR").AsFloat(), 150.25);
    EXPECT_EQ(dm.cdsCadPed.FieldByName("PROCLIC").AsString(), "000077/21");
    EXPECT_TRUE(dm.salvar("501", "DOCUMENTO", Pdf("doc.pdf", "%PDF-doc")));
    // The second kind is saved without loading the order again, so a successful save must leave
    // the order loaded. The commitment's module behaves differently: it closes its row after a
    // save.
    EXPECT_TRUE(dm.salvar("501", "PDF_PUB_COLARE", Pdf("pub.pdf", "%PDF-pub")));
    EXPECT_EQ(Textos(), (QStringList{"Documento PDF importado com sucesso!",
                                     QString::fromUtf8("Publicação PDF importado com sucesso!")}));
    const auto docs = Documentos(501);
    ASSERT_EQ(docs.size(), 2);
    EXPECT_EQ(docs[0].marcador, "DOCUMENTO");
    EXPECT_EQ(docs[0].bytes, "%PDF-doc");
    EXPECT_EQ(docs[1].marcador, "PDF_PUB_COLARE");
    EXPECT_EQ(docs[1].bytes, "%PDF-pub");
    // With one row per kind, a key shared by both would make the second save collide with the
    // first or overwrite it.
    EXPECT_NE(docs[0].pk, docs[1].pk);
    for (const Doc &d : docs) {
        EXPECT_GT(d.pk, 0);
        // ID_DOC repeats the row's own key, while CHAVE holds the order's number, "00001/21", and
        // not its key, 501.
        EXPECT_EQ(d.idDoc, d.pk);
        EXPECT_EQ(d.chave, "00001/21");
        EXPECT_TRUE(d.semIdTce);
    }
}

// A second save replaces the bytes of the order's row of the kind and clears its court id. The row is
// found by the order's key, whichever client database wrote it: it is replaced, never doubled.
TEST_F(AnexaPedidoTest, ASecondSaveReplacesTheBytesAndClearsTheCourtId) {
    // The passes differ only in the DB value given to the stored row: first 1, then 2.
    for (const int banco : {1, 2}) {
        SCOPED_TRACE(banco);
        // Both passes use the same database, so the row left by the first must go or the second
        // pass would not begin with a fresh insert.
        conn->ExecSQL("DELETE FROM DOCUMENTOS_RTF WHERE FK_CADPED = 501");
        TdmAnexaPedido dm(Contexto());
        dm.AbrirPedido(501);
        ASSERT_TRUE(dm.salvar("501", "DOCUMENTO", Pdf("a.pdf", "%PDF-primeiro")));
        // Makes the row look already sent, with a court id, and written by the client database of
        // this pass. The next save must still find it and set the id back to NULL.
        conn->ExecSQL(QStringLiteral("UPDATE DOCUMENTOS_RTF SET DB = %1, NOME_ARQDIGITAL_TCE = 'id-do-tribunal' "
                                     "WHERE FK_CADPED = 501")
                          .arg(banco));
        const qint64 pk = Documentos(501).value(0).pk;
        ASSERT_TRUE(dm.salvar("501", "DOCUMENTO", Pdf("b.pdf", "%PDF-segundo")));
        const auto docs = Documentos(501);
        ASSERT_EQ(docs.size(), 1);
        // An unchanged key shows that the row was updated in place; deleting and inserting again
        // would also leave one row, but under a new key.
        EXPECT_EQ(docs[0].pk, pk);
        EXPECT_EQ(docs[0].bytes, "%PDF-segundo");
        EXPECT_TRUE(docs[0].semIdTce);
    }
}

// Two desks save the same order's document at once: the one whose save began before the other's was
// stored adds no second row of the kind; it is told why in Portuguese and, tried again, replaces the row.
TEST_F(AnexaPedidoTest, TwoDesksSavingTheSameOrdersDocumentKeepOneRowOfTheKind) {
    // The second desk needs a connection of its own, since two modules on one connection would
    // share a transaction and could not conflict.
    std::unique_ptr<TFDConnection> conn2 = dbs.Connect(TSuiteDatabase::Contabil);
    conn2->Open();
    TContextoAnexos outro = Contexto();
    // Only the connection is swapped, so the two desks differ in nothing else.
    outro.Conexao = conn2.get();
    TdmAnexaPedido mesaB(outro);
    mesaB.AbrirPedido(501);
    ASSERT_EQ(mesaB.cdsCadPed.RecordCount(), 1);
    // desk B's save begins (its view of the database is taken) ...
    conn2->StartTransaction();
    // Desk B reads zero rows inside its open transaction. Without this check the test could pass
    // without B having started from the state before A's save.
    ASSERT_EQ(conn2->ExecSQLScalar("SELECT COUNT(*) FROM DOCUMENTOS_RTF WHERE FK_CADPED = 501").toInt(), 0);
    // ... and desk A's save of the same kind is stored meanwhile
    TdmAnexaPedido mesaA(Contexto());
    mesaA.AbrirPedido(501);
    ASSERT_TRUE(mesaA.salvar("501", "DOCUMENTO", Pdf("a.pdf", "%PDF-mesa-a")));
    ASSERT_EQ(Documentos(501).size(), 1);

    // This runs inside the transaction opened by hand above, which began before A's row existed,
    // so it must fail instead of inserting a second row.
    EXPECT_FALSE(mesaB.salvar("501", "DOCUMENTO", Pdf("b.pdf", "%PDF-mesa-b")));
    // Ends the hand-opened transaction, so that the retry below no longer works from the old view
    // and can see A's row.
    conn2->Rollback();
    auto docs = Documentos(501);
    ASSERT_EQ(docs.size(), 1) << "a second row of the same kind";
    EXPECT_EQ(docs[0].bytes, "%PDF-mesa-a");
    // Message 0 is desk A's success and message 1 is desk B's refusal. value() gives an empty
    // string if the second is absent, so the test fails on the check below instead of on a bad
    // index.
    const QString aviso = Textos().value(1);
    EXPECT_TRUE(aviso.startsWith(QStringLiteral("O Seguinte erro ocorreu: O registro está sendo alterado por outro "
                                                "usuário")))
        << aviso.toStdString();

    // The order is not loaded again: a failed save must leave it in place so that the user can
    // simply retry.
    ASSERT_TRUE(mesaB.salvar("501", "DOCUMENTO", Pdf("b.pdf", "%PDF-mesa-b")));
    docs = Documentos(501);
    ASSERT_EQ(docs.size(), 1);
    EXPECT_EQ(docs[0].bytes, "%PDF-mesa-b");
}

// The marks of an order's PDFs share the RTF and RTF_BKP columns with every other document's RTF text:
// a document with its long RTF text, of the same order or of another record, is no order PDF and does
// not stop the save.
TEST_F(AnexaPedidoTest, ADocumentWithItsRtfTextDoesNotStopTheOrdersPdfBeingSaved) {
    // The text is longer than both the 20 and the 50 characters to which the fixture's query casts
    // RTF and RTF_BKP, so a search for the marks has to cope with values that do not fit a short
    // string.
    const QString rtf = QStringLiteral("{\\rtf1\\ansi\\deff0 {\\fonttbl {\\f0 Times New Roman;}} "
                                       "Pedido de compra com a descrição completa dos itens}");
    conn->ExecSQL("INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, TIPO, RTF, RTF_BKP, FK_CADPED, CHAVE, "
                  "TPARQDIGITAL) VALUES (1, 99001, 1, :R, :R, 501, '00001/21', 'RTF')",
                  {{"R", rtf}});
    // Unlike the row above, this one has no FK_CADPED, so it stands for a document of some other
    // record.
    conn->ExecSQL("INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, TIPO, RTF, RTF_BKP, CHAVE, "
                  "TPARQDIGITAL) VALUES (1, 99002, 1, :R, :R, '77/21', 'RTF')",
                  {{"R", rtf}});
    TdmAnexaPedido dm(Contexto());
    dm.AbrirPedido(501);
    EXPECT_TRUE(dm.salvar("501", "DOCUMENTO", Pdf("doc.pdf", "%PDF-doc")));
    EXPECT_EQ(Textos(), QStringList{"Documento PDF importado com sucesso!"});
    // Counted by ARQDIGITAL because the order now also has a row of type RTF, which would break
    // the checks inside Documentos.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM DOCUMENTOS_RTF WHERE FK_CADPED = 501 AND ARQDIGITAL IS NOT NULL")
                  .toInt(),
              1);
    // Three rows: the two inserted by hand and the one PDF just saved.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM DOCUMENTOS_RTF").toInt(), 3) << "the two others kept as they were";
}

TEST_F(AnexaPedidoTest, TwoOrdersOfOneBiddingBothKeepTheirDocuments) {
    TdmAnexaPedido dm(Contexto());
    dm.AbrirPedido(501);
    ASSERT_TRUE(dm.salvar("501", "DOCUMENTO", Pdf("a.pdf", "%PDF-pedido 1")));
    // The same module moves to another order. The next save must follow the newly loaded order,
    // and since both saves are of the kind DOCUMENTO, matching rows by kind alone would overwrite
    // the first order's file.
    dm.AbrirPedido(502);
    ASSERT_TRUE(dm.salvar("502", "DOCUMENTO", Pdf("b.pdf", "%PDF-pedido 2")));
    ASSERT_EQ(Documentos(501).size(), 1);
    ASSERT_EQ(Documentos(502).size(), 1);
    EXPECT_EQ(Documentos(501)[0].bytes, "%PDF-pedido 1");
    EXPECT_EQ(Documentos(502)[0].bytes, "%PDF-pedido 2");
}

TEST_F(AnexaPedidoTest, NoOrderLoadedIsRefusedAndNothingIsWritten) {
    TdmAnexaPedido dm(Contexto());
    // The number and the file are both good here, so the refusal can come only from no order
    // having been loaded.
    EXPECT_FALSE(dm.salvar("501", "DOCUMENTO", Pdf("a.pdf", "%PDF-x")));
    EXPECT_EQ(dialogos->Last().Text,
              QString::fromUtf8("Não foi possível encontrar o Pedido informado. Por favor "
                                "selecione o Pedido e tente novamente."));
    // An order whose procurement already has a contract is not loaded.
    dm.AbrirPedido(503);
    EXPECT_TRUE(dm.cdsCadPed.IsEmpty());
    EXPECT_FALSE(dm.salvar("503", "DOCUMENTO", Pdf("a.pdf", "%PDF-x")));
    // An empty number is refused too, and componenteFocus then names the order field so that the
    // form can put the cursor there.
    EXPECT_FALSE(dm.salvar("", "DOCUMENTO", Pdf("a.pdf", "%PDF-x")));
    EXPECT_EQ(dm.componenteFocus, "edtPedido");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM DOCUMENTOS_RTF").toInt(), 0);
}

TEST_F(AnexaPedidoTest, AFileWithoutThePdfSignatureIsRefusedWhateverItsName) {
    TdmAnexaPedido dm(Contexto());
    // A valid order is loaded so that each refusal below is due to the file's content alone.
    dm.AbrirPedido(501);
    struct Caso {
        const char *tipo, *conteudo, *foco;
    };
    // The cases are another format's opening bytes, "%PDF" without the dash that ends the
    // signature, and an empty file. All are named .pdf, so the name cannot decide.
    for (const Caso &c :
         {Caso{"DOCUMENTO", "PK\x03\x04 planilha", "edtCaminhoPdf"},
          Caso{"PDF_PUB_COLARE", "%PDF", "edtCaminhoPDFPub"}, Caso{"DOCUMENTO", "", "edtCaminhoPdf"}}) {
        SCOPED_TRACE(c.conteudo);
        // Without this, Textos() would still hold the messages of earlier cases and the comparison
        // with a single message would fail.
        dialogos->Clear();
        EXPECT_FALSE(dm.salvar("501", c.tipo, Pdf("falso.pdf", c.conteudo)));
        EXPECT_EQ(Textos(),
                  QStringList{QString::fromUtf8("O arquivo selecionado (Layout Contrato Inicial) não é "
                                                "um PDF.\r\n\r\nSelecione um arquivo PDF.")});
        EXPECT_EQ(dialogos->Last().Kind, TMsgDlgType::mtWarning);
        // The field to focus follows the kind being saved: edtCaminhoPdf for DOCUMENTO and
        // edtCaminhoPDFPub for PDF_PUB_COLARE.
        EXPECT_EQ(dm.componenteFocus, c.foco);
    }
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM DOCUMENTOS_RTF").toInt(), 0);
    // The same order takes a true PDF afterwards.
    EXPECT_TRUE(dm.salvar("501", "DOCUMENTO", Pdf("certo.pdf", "%PDF-1.7 certo")));
    EXPECT_EQ(Documentos(501).size(), 1);
}

TEST_F(AnexaPedidoTest, TheTypedOrderNumberIsNormalised) {
    struct Caso {
        const char *texto;
        int exercicio;
        const char *esperado;
    };
    // The number is trimmed, padded to five digits and given the exercise's last two: " 7 " in
    // 2024 becomes "00007/24". An unfinished year is completed, so "00045/2" becomes "00045/21".
    // Text longer than eight characters is left alone, and text without digits gives an empty
    // string.
    for (const Caso &c : {Caso{"123", 2021, "00123/21"}, Caso{" 7 ", 2024, "00007/24"},
                          Caso{"00045/2", 2021, "00045/21"}, Caso{"00123/21x", 2021, "00123/21x"},
                          Caso{"/", 2021, ""}, Caso{"", 2021, ""}, Caso{"ab", 2021, ""}}) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(TPesqPedido::NormalizaPedido(QString::fromLatin1(c.texto), c.exercicio), c.esperado);
    }
}

// An order number written out in full (eight characters) stays as typed, whatever the exercise.
TEST_F(AnexaPedidoTest, AFullOrderNumberOfAnotherYearStaysAsTyped) {
    EXPECT_EQ(TPesqPedido::NormalizaPedido("00001/20", 2021), "00001/20");
    // Ten characters as typed but eight once trimmed, so the blanks must go before the length is
    // judged.
    EXPECT_EQ(TPesqPedido::NormalizaPedido(" 00001/20 ", 2021), "00001/20");
}

TEST_F(AnexaPedidoTest, ThePteSettingIsWrittenAndTheOtherSectionsKept) {
    const QString pasta = tmp.path();
    {
        // The inner block destroys the QFile at its end, which flushes and closes it before
        // GravarPTE opens the same file.
        QFile f(QDir(pasta).filePath("Compras.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // PTE starts as TRUE so that writing false makes a visible change, and the unrelated
        // section is there to prove that it survives the rewrite.
        f.write("[Outra]\r\nChave=Valor\r\n[FrmPesqPedido_Contas]\r\nPTE=TRUE\r\n");
    }
    TPesqPedido::GravarPTE(false, pasta);
    TIniFile ini(QDir(pasta).filePath("Compras.ini"));
    // Read as raw text because the stored form matters: the flag is kept as the capital words TRUE
    // and FALSE.
    EXPECT_EQ(ini.ReadString("FrmPesqPedido_Contas", "PTE", ""), "FALSE");
    EXPECT_EQ(ini.ReadString("Outra", "Chave", ""), "Valor");
    EXPECT_FALSE(TPesqPedido::LerPTE(pasta));
    TPesqPedido::GravarPTE(true, pasta);
    EXPECT_TRUE(TPesqPedido::LerPTE(pasta));
}

TEST_F(AnexaPedidoTest, TheOrderSearchListsOrdersWithoutContractOfThePermittedEntities) {
    TPesqPedido todos(Contexto());
    todos.Pesquisar();
    // Order 503 already has a contract, so only 501 and 502 are listed.
    ASSERT_EQ(todos.cdsPesq.RecordCount(), 2);
    EXPECT_EQ(todos.cdsPesq.FieldByName("NUMPED").AsString(), "00001/21");
    EXPECT_EQ(todos.cdsPesq.FieldByName("NOME").AsString(), "CASA AZUL");
    EXPECT_EQ(todos.cdsPesq.FieldByName("TOTPED").AsFloat(), 150.25);
    TPesqPedido ana(Contexto("ana"));
    ana.Pesquisar();
    EXPECT_EQ(ana.cdsPesq.RecordCount(), 1);
    // Asking by number for an order of an entity that "ana" may not see must find nothing: a
    // filter narrows the permitted set and never widens it.
    ana.filtros.Pedido = "00002/21";
    ana.Pesquisar();
    EXPECT_EQ(ana.cdsPesq.RecordCount(), 0);
    EXPECT_EQ(TdmAnexaPedido(Contexto("ana")).LocalizarPorNumero("00002/21").size(), 0);
    EXPECT_EQ(TdmAnexaPedido(Contexto()).LocalizarPorNumero("00002/21"), (QList<qint64>{502}));
}

TEST_F(AnexaPedidoTest, TheOrderSearchNarrowsByCostCentreDestinationAndExerciseAndShowsWhatIsLeftToCommit) {
    // Order 1: cost centre "SAUDE CENTRAL" of the destination "POSTO NORTE", 100.00 of its 150.25
    // committed in this database (a commitment of another database with the same order key is not
    // its own). Order 2: "EDUCACAO" at "ESCOLA", of the exercise 2020, nothing committed.
    TSqlScript::Run(*conn, QStringLiteral(R"(
INSERT INTO DESTINO (DB, PK_DESTINO, COD, DESTI) VALUES (1, 921, 1, 'POSTO NORTE');
INSERT INTO DESTINO (DB, PK_DESTINO, COD, DESTI) VALUES (1, 922, 2, 'ESCOLA');
INSERT INTO CENTROCUSTO (DB, PK_CENTROCUSTO, CODCCUSTO, DESCR, FK_DESTINO) VALUES (1, 931, 1, 'SAUDE CENTRAL', 921);
INSERT INTO CENTROCUSTO (DB, PK_CENTROCUSTO, CODCCUSTO, DESCR, FK_DESTINO) VALUES (1, 932, 2, 'EDUCACAO', 922);
UPDATE CADPED SET FK_CENTROCUSTO = 931, ID_CADPED = 9501 WHERE PK_CADPED = 501;
UPDATE CADPED SET FK_CENTROCUSTO = 932, ID_CADPED = 9502, ANO = '2020' WHERE PK_CADPED = 502;
INSERT INTO DESPES (DB, PK_DESPES, PKEMP, NEMPG, FICHA, CODIF, VADEM, ID_CADPED) VALUES (1, 703, 102, 56, 10, 1, 100, 9501);
INSERT INTO DESPES (DB, PK_DESPES, PKEMP, NEMPG, FICHA, CODIF, VADEM, ID_CADPED) VALUES (2, 704, 103, 57, 10, 1, 30, 9501);
)"),
                    QStringLiteral("centros"));
    struct Caso {
        const char *nome;
        TFiltrosPedido filtros;
        QStringList pedidos;
    };
    // Builds a filter from the defaults and changes only the fields a case is about, so each case
    // tests one criterion.
    auto com = [](auto ajustar) {
        TFiltrosPedido f;
        ajustar(f);
        return f;
    };
    // Cost centre and destination match from the start of the text: "SAUDE" finds "SAUDE CENTRAL",
    // but "CENTRAL" does not. The exercise is taken from ANO and not from the number, so order 2
    // drops out although its number still ends in /21.
    const Caso casos[] = {
        {"sem filtro", {}, {"00001/21", "00002/21"}},
        {"centro de custo pelo início", com([](TFiltrosPedido &f) { f.CentroCusto = "SAUDE"; }), {"00001/21"}},
        {"centro de custo no meio", com([](TFiltrosPedido &f) { f.CentroCusto = "CENTRAL"; }), {}},
        {"destino pelo início", com([](TFiltrosPedido &f) { f.Destino = "ESC"; }), {"00002/21"}},
        {"destino no meio", com([](TFiltrosPedido &f) { f.Destino = "NORTE"; }), {}},
        {"exercício vigente", com([](TFiltrosPedido &f) { f.FiltraExercicio = true; }), {"00001/21"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // A new search object for each case keeps the filters and rows of one from leaking into
        // the next.
        TPesqPedido pesquisa(Contexto());
        pesquisa.filtros = c.filtros;
        pesquisa.Pesquisar();
        QStringList achados;
        for (pesquisa.cdsPesq.First(); !pesquisa.cdsPesq.Eof(); pesquisa.cdsPesq.Next())
            achados << pesquisa.cdsPesq.FieldByName("NUMPED").AsString();
        // Comparing whole lists also fixes the order of the rows, with "00001/21" ahead of
        // "00002/21".
        EXPECT_EQ(achados, c.pedidos);
    }
    TPesqPedido pesquisa(Contexto());
    pesquisa.Pesquisar();
    auto &q = pesquisa.cdsPesq;
    ASSERT_TRUE(q.Locate("NUMPED", "00001/21"));
    // 150.25 less the 100.00 committed in database 1 leaves 50.25. Counting the 30.00 of database
    // 2 as well would give 20.25.
    EXPECT_EQ(q.FieldByName("PEDIDO_EMPENHAR").AsCurrency(), Currency::FromScaled(5025, 2));
    EXPECT_EQ(q.FieldByName("NCCUSTO").AsString(), "SAUDE CENTRAL");
    EXPECT_EQ(q.FieldByName("DESTI").AsString(), "POSTO NORTE");
    ASSERT_TRUE(q.Locate("NUMPED", "00002/21"));
    EXPECT_EQ(q.FieldByName("PEDIDO_EMPENHAR").AsCurrency(), Currency::FromScaled(0, 2));
}

TEST_F(AnexaPedidoTest, TheOrderSearchTakesTheNumberPeriodSupplierRangeAndEntityAsTheyAreTyped) {
    // Order 1 of entity 1 on 01/04/2021 from supplier 1; order 2 of entity 2 on 02/04/2021 from supplier 2.
    struct Caso {
        const char *nome;
        TFiltrosPedido filtros;
        QStringList pedidos;
    };
    auto com = [](auto ajustar) {
        TFiltrosPedido f;
        ajustar(f);
        return f;
    };
    // A mask with no digits adds no condition. The date period and the supplier range include both
    // ends, so the same value at each end still finds its order. TodasEntidades must be on by
    // default, since the cases that leave it alone find orders of both entities.
    const Caso casos[] = {
        {"número só com a barra", com([](TFiltrosPedido &f) { f.Pedido = "/"; }), {"00001/21", "00002/21"}},
        {"máscara do número vazia", com([](TFiltrosPedido &f) { f.Pedido = "     /  "; }),
         {"00001/21", "00002/21"}},
        {"período de um dia, o primeiro",
         com([](TFiltrosPedido &f) { f.DtIni = f.DtFim = "01/04/2021"; }),
         {"00001/21"}},
        {"período de um dia, o segundo",
         com([](TFiltrosPedido &f) { f.DtIni = f.DtFim = "02/04/2021"; }),
         {"00002/21"}},
        {"fornecedor 1 a 1", com([](TFiltrosPedido &f) { f.Defor = f.AteFor = "1"; }), {"00001/21"}},
        {"fornecedor 1 a 2", com([](TFiltrosPedido &f) { f.Defor = "1"; f.AteFor = "2"; }),
         {"00001/21", "00002/21"}},
        {"só a entidade do usuário", com([](TFiltrosPedido &f) { f.TodasEntidades = false; }), {"00001/21"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TPesqPedido pesquisa(Contexto());
        pesquisa.filtros = c.filtros;
        pesquisa.Pesquisar();
        QStringList achados;
        for (pesquisa.cdsPesq.First(); !pesquisa.cdsPesq.Eof(); pesquisa.cdsPesq.Next())
            achados << pesquisa.cdsPesq.FieldByName("NUMPED").AsString();
        EXPECT_EQ(achados, c.pedidos);
    }
}

} // namespace
