// The commitment's two PDFs: stored together with both court keys cleared, refused as a whole when
// anything is missing; the lookup and the search limited to the entities the user may see.
#include "AnexosFixture.h"
#include "court/anexos/DmAnexaEmpenho.h"

namespace {

class AnexaEmpenhoTest : public AnexosTest {
protected:
    QByteArray Blob(const char *coluna, int pkemp) {
        TFDQuery q(conn.get());
        q.SetSQL(QStringLiteral("SELECT %1 FROM DESPES WHERE PKEMP = :P").arg(QLatin1String(coluna)));
        q.SetParam(QStringLiteral("P"), pkemp);
        q.Open();
        return q.FieldByName(QLatin1String(coluna)).IsNull() ? QByteArray()
                                                             : q.FieldByName(QLatin1String(coluna)).AsBytes();
    }
};

TEST_F(AnexaEmpenhoTest, SavingBothFilesStoresBothBlobsAndClearsBothCourtKeys) {
    TdmAnexaEmpenho dm(Contexto());
    dm.AbrirEmpenho(100);
    ASSERT_EQ(dm.cdsDespes.RecordCount(), 1);
    const QString contrato = Pdf("contrato.pdf", QByteArray("%PDF-1.4 contrato\x00\xff", 19));
    const QString pub = Pdf("pub.pdf", "%PDF-1.4 publicacao");
    EXPECT_TRUE(dm.salvar("55", contrato, pub));
    EXPECT_EQ(Blob("DOCUMENTO", 100), QByteArray("%PDF-1.4 contrato\x00\xff", 19));
    EXPECT_EQ(Blob("PDF_PUB_COLARE", 100), QByteArray("%PDF-1.4 publicacao"));
    EXPECT_TRUE(Valor("SELECT CHAVE_DOCUMENTO_PDF FROM DESPES WHERE PKEMP = 100").isNull());
    EXPECT_TRUE(Valor("SELECT CHAVE_PDF_PUB_COLARE FROM DESPES WHERE PKEMP = 100").isNull());
    EXPECT_EQ(Textos(), QStringList{"Documento PDF importado com sucesso!"});
    EXPECT_EQ(dialogos->Last().Kind, TMsgDlgType::mtInformation);
    // The row is let go: a second save must choose the commitment again.
    EXPECT_FALSE(dm.cdsDespes.Active());
    EXPECT_FALSE(dm.salvar("55", contrato, pub));
    EXPECT_EQ(dialogos->Last().Text,
              QString::fromUtf8("Não foi possível encontrar o empenho informado. Por favor "
                                "selecione o empenho e tente novamente."));
    // Chosen again, the files replace the stored ones.
    conn->ExecSQL("UPDATE DESPES SET CHAVE_DOCUMENTO_PDF = 'enviado' WHERE PKEMP = 100");
    dm.AbrirEmpenho(100);
    EXPECT_TRUE(dm.salvar("55", Pdf("c2.pdf", "%PDF-novo contrato"), Pdf("p2.pdf", "%PDF-nova pub")));
    EXPECT_EQ(Blob("DOCUMENTO", 100), QByteArray("%PDF-novo contrato"));
    EXPECT_EQ(Blob("PDF_PUB_COLARE", 100), QByteArray("%PDF-nova pub"));
    EXPECT_TRUE(Valor("SELECT CHAVE_DOCUMENTO_PDF FROM DESPES WHERE PKEMP = 100").isNull());
}

TEST_F(AnexaEmpenhoTest, RefusedSavesWriteNothingAndNameTheControlToFocus) {
    const QString contrato = Pdf("contrato.pdf", "%PDF-contrato");
    const QString pub = Pdf("pub.pdf", "%PDF-pub");
    const QString ausente = tmp.filePath("nao-existe.pdf");
    // Named .pdf, but none opens with the PDF signature.
    const QString texto = Pdf("texto.pdf", "apenas um texto");
    const QString semTraco = Pdf("sem-traco.pdf", "%PDF 1.4");
    const QString vazio = Pdf("vazio.pdf", "");
    const QString espaco = Pdf("espaco.pdf", " %PDF-1.4");
    const QString naoPdf =
        QString::fromUtf8("O arquivo selecionado (Layout Contrato Inicial) não é um PDF.\r\n\r\n"
                          "Selecione um arquivo PDF.");
    const QString naoPdfPub =
        QString::fromUtf8("O arquivo selecionado (Layout Contrato Inicial - Publicação) não é um PDF.\r\n\r\n"
                          "Selecione um arquivo PDF.");
    const QString verifique =
        QString::fromUtf8("\r\n\r\nVerifique se o arquivo existe e as permissão de acesso ao arquivo.");
    struct Caso {
        QString empenho, caminho, caminhoPub, mensagem, foco;
        bool aberto;
    };
    const QList<Caso> casos{
        {"", contrato, pub, QString::fromUtf8("Empenho não pode ser vazio."), "edtEmpenho", true},
        {"55", contrato, "  ",
         QString::fromUtf8("Caminho do PDF (Layout Contrato Inicial - Publicação) não pode ser vazio."),
         "edtCaminhoPDFPub", true},
        {"55", "", pub, QString::fromUtf8("Caminho do PDF (Layout Contrato Inicial) não pode ser vazio."),
         "edtCaminhoPdf", true},
        {"55", ausente, pub,
         QString::fromUtf8(
             "Não foi possível localizar ou acessar o PDF selecionado (Layout Contrato Inicial).") +
             verifique,
         "edtCaminhoPdf", true},
        {"55", contrato, ausente,
         QString::fromUtf8("Não foi possível localizar ou acessar o PDF selecionado (Layout Contrato Inicial "
                           "- Publicação).") +
             verifique,
         "edtCaminhoPDFPub", true},
        {"55", texto, pub, naoPdf, "edtCaminhoPdf", true},
        {"55", semTraco, pub, naoPdf, "edtCaminhoPdf", true},
        {"55", espaco, pub, naoPdf, "edtCaminhoPdf", true},
        {"55", contrato, vazio, naoPdfPub, "edtCaminhoPDFPub", true},
        {"55", contrato, texto, naoPdfPub, "edtCaminhoPDFPub", true},
        {"55", contrato, pub,
         QString::fromUtf8("Não foi possível encontrar o empenho informado. Por favor selecione o empenho e "
                           "tente novamente."),
         "", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString());
        dialogos->Clear();
        TdmAnexaEmpenho dm(Contexto());
        if (c.aberto)
            dm.AbrirEmpenho(100);
        EXPECT_FALSE(dm.salvar(c.empenho, c.caminho, c.caminhoPub));
        EXPECT_EQ(Textos(), QStringList{c.mensagem});
        EXPECT_EQ(dialogos->Last().Kind, TMsgDlgType::mtWarning);
        EXPECT_EQ(dm.componenteFocus, c.foco);
        EXPECT_TRUE(Blob("DOCUMENTO", 100).isEmpty());
        EXPECT_TRUE(Blob("PDF_PUB_COLARE", 100).isEmpty());
        EXPECT_EQ(Valor("SELECT CHAVE_DOCUMENTO_PDF FROM DESPES WHERE PKEMP = 100").toString(),
                  "chave-antiga");
    }
}

TEST_F(AnexaEmpenhoTest, LookupAndSearchSeeOnlyThePermittedEntities) {
    EXPECT_EQ(TdmAnexaEmpenho(Contexto()).LocalizarPorNumero("55"), (QList<int>{100, 101}));
    EXPECT_EQ(TdmAnexaEmpenho(Contexto("ana")).LocalizarPorNumero("55"), (QList<int>{100}));
    EXPECT_TRUE(TdmAnexaEmpenho(Contexto()).LocalizarPorNumero("56").isEmpty());

    TdmLocalizaEmpenho todos(Contexto());
    todos.filtros.empenho = "55";
    todos.procurar();
    EXPECT_EQ(todos.QUERY1.RecordCount(), 2);
    EXPECT_EQ(todos.Query2.FieldByName("QUANT").AsInteger(), 2);

    TdmLocalizaEmpenho ana(Contexto("ana"));
    ana.filtros.empenho = "55";
    ana.procurar();
    ASSERT_EQ(ana.QUERY1.RecordCount(), 1);
    EXPECT_EQ(ana.QUERY1.FieldByName("PKEMP").AsInteger(), 100);
    QStringList itens, valores;
    int atual = -1;
    ana.preencheComboEntidade(itens, valores, atual);
    EXPECT_EQ(itens, QStringList{"0001 - PREFEITURA"});
    EXPECT_EQ(atual, 0);
}

TEST_F(AnexaEmpenhoTest, SearchBySupplierPartsAndByOnePaymentState) {
    TdmLocalizaEmpenho dm(Contexto());
    // The first part begins the name, the later ones occur anywhere.
    dm.filtros.nomeFornecedor = "AZUL;CASA";
    dm.procurar();
    ASSERT_EQ(dm.QUERY1.RecordCount(), 1);
    EXPECT_EQ(dm.QUERY1.FieldByName("PKEMP").AsInteger(), 101);
    dm.filtros = {};
    dm.filtros.nomeFornecedor = "CASA";
    dm.procurar();
    EXPECT_EQ(dm.QUERY1.RecordCount(), 1);
    // Both "paid" and "to pay" ticked: no payment condition.
    dm.filtros = {};
    dm.filtros.pagos = dm.filtros.aPagar = true;
    dm.procurar();
    EXPECT_EQ(dm.QUERY1.RecordCount(), 2);
    dm.filtros.pagos = true;
    dm.filtros.aPagar = false;
    dm.procurar();
    EXPECT_EQ(dm.QUERY1.RecordCount(), 0);
    // An empty masked edit adds nothing.
    dm.filtros = {};
    dm.filtros.numLicit = "      /  ";
    dm.procurar();
    EXPECT_EQ(dm.QUERY1.RecordCount(), 2);
}

// "To pay" alone finds a commitment whose value is above what was paid and annulled, and "to liquidate"
// alone one whose value is above what was annulled: a payment or an annulment never stored is none, so
// such a commitment is still to pay and to liquidate.
TEST_F(AnexaEmpenhoTest, ToPayAndToLiquidateTakeAPaymentOrAnnulmentNeverStoredAsNone) {
    // commitment 100 (1000,00): paid, annulled; found to pay, found to liquidate
    const struct {
        const char *vapag, *anula;
        bool aPagar, aLiquidar;
    } casos[] = {
        {"NULL", "NULL", true, true},   // nothing stored
        {"NULL", "200", true, true},    // annulled in part, nothing paid
        {"300", "NULL", true, true},    // paid in part, never annulled
        {"1000", "NULL", false, true},  // paid in full
        {"NULL", "1000", false, false}, // annulled in full
        {"400", "600", false, true},    // paid and annulled up to its value
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.vapag) + " / " + c.anula);
        conn->ExecSQL(QStringLiteral("UPDATE DESPES SET VAPAG = %1, ANULA = %2 WHERE PKEMP = 100")
                          .arg(QLatin1String(c.vapag), QLatin1String(c.anula)));
        for (const bool pagamento : {true, false}) {
            TdmLocalizaEmpenho dm(Contexto());
            dm.filtros.empenho = "55";
            (pagamento ? dm.filtros.aPagar : dm.filtros.aLiquidar) = true;
            dm.procurar();
            QList<int> achados;
            for (dm.QUERY1.First(); !dm.QUERY1.Eof(); dm.QUERY1.Next())
                achados << dm.QUERY1.FieldByName("PKEMP").AsInteger();
            EXPECT_EQ(achados.contains(100), pagamento ? c.aPagar : c.aLiquidar) << pagamento;
        }
    }
}

// "Liq" and "A Liq" both ticked, or neither, add no condition: every commitment is found, whatever
// its liquidation mark.
TEST_F(AnexaEmpenhoTest, LiquidatedAndToLiquidateTogetherOrNeitherAddNoCondition) {
    conn->ExecSQL("UPDATE DESPES SET SUBEMPENHADO = 'S' WHERE PKEMP = 100");
    conn->ExecSQL("UPDATE DESPES SET SUBEMPENHADO = '0', ANULA = 500 WHERE PKEMP = 101");
    for (const bool marcados : {true, false}) {
        TdmLocalizaEmpenho dm(Contexto());
        dm.filtros.liquidados = dm.filtros.aLiquidar = marcados;
        dm.procurar();
        QList<int> achados;
        for (dm.QUERY1.First(); !dm.QUERY1.Eof(); dm.QUERY1.Next())
            achados << dm.QUERY1.FieldByName("PKEMP").AsInteger();
        EXPECT_EQ(achados, (QList<int>{101, 100})) << marcados;
        EXPECT_EQ(dm.Query2.FieldByName("QUANT").AsInteger(), 2) << marcados;
    }
}

// The three kinds of sheet are one choice of any of them: budget (not extra), remainders to pay
// (extra on an account of "3211") and the other extras; the contract criterion looks in the
// commitment's contract, the mask's slash included.
TEST_F(AnexaEmpenhoTest, TheKindsOfSheetAreOneChoiceAndTheContractIsLookedForInTheCommitmentsContract) {
    TSqlScript::Run(*conn, QStringLiteral(R"(
UPDATE DESDIS SET EXTRA = 'S', BALCO = '321100101' WHERE FICHA = 20;
INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, BALCO) VALUES (1, 903, 30, 1, 'S', '113810101');
INSERT INTO DESPES (DB, PK_DESPES, PKEMP, NEMPG, FICHA, CODIF, VADEM, VAPAG, ANULA, DATAE, CONTRATO)
  VALUES (1, 705, 104, 58, 30, 3, 10, 0, 0, '2021-05-01', '0003/21');
UPDATE DESPES SET CONTRATO = '0001/21' WHERE PKEMP = 100;
)"),
                    QStringLiteral("fichas"));
    struct Caso {
        const char *nome;
        bool orcamentarios, restos, extras;
        const char *contrato;
        QList<int> pkemps;
    };
    const Caso casos[] = {
        {"nenhum tipo", false, false, false, "", {104, 101, 100}},
        {"orçamentárias", true, false, false, "", {100}},
        {"restos", false, true, false, "", {101}},
        {"extras", false, false, true, "", {104}},
        {"orçamentárias ou extras", true, false, true, "", {104, 100}},
        {"os três", true, true, true, "", {104, 101, 100}},
        {"contrato inteiro", false, false, false, "0001/21", {100}},
        {"parte do contrato com a barra", false, false, false, "01/21", {100}},
        {"máscara vazia", false, false, false, "    /  ", {104, 101, 100}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TdmLocalizaEmpenho dm(Contexto());
        dm.filtros.orcamentarios = c.orcamentarios;
        dm.filtros.restos = c.restos;
        dm.filtros.extras = c.extras;
        dm.filtros.contrato = QString::fromUtf8(c.contrato);
        dm.procurar();
        QList<int> achados;
        for (dm.QUERY1.First(); !dm.QUERY1.Eof(); dm.QUERY1.Next())
            achados << dm.QUERY1.FieldByName("PKEMP").AsInteger();
        EXPECT_EQ(achados, c.pkemps);
        EXPECT_EQ(dm.Query2.FieldByName("QUANT").AsInteger(), c.pkemps.size());
    }
}

// The history is looked for anywhere in the text, in capitals; the supplier's document by its digits.
TEST_F(AnexaEmpenhoTest, TheHistoryIsFoundAnywhereAndTheDocumentByItsDigits) {
    conn->ExecSQL("UPDATE DESPES SET PRODU = 'Compra de material de limpeza' WHERE PKEMP = 100");
    conn->ExecSQL("UPDATE DESPES SET PRODU = 'Material escolar' WHERE PKEMP = 101");
    conn->ExecSQL("UPDATE DESFOR SET AUDESP_NUMERO = '12345678000190' WHERE CODIF = 1");
    const struct {
        const char *historico, *documento;
        QList<int> pkemps;
    } casos[] = {
        {"LIMPEZA", "", {100}},
        {"MATERIAL", "", {101, 100}},
        {"", "12.345.678/0001-90", {100}},
        {"", "98.765.432/0001-10", {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.historico) + c.documento);
        TdmLocalizaEmpenho dm(Contexto());
        dm.filtros.historicoEmp = QString::fromUtf8(c.historico);
        dm.filtros.cpfCnpj = QString::fromUtf8(c.documento);
        dm.procurar();
        QList<int> achados;
        for (dm.QUERY1.First(); !dm.QUERY1.Eof(); dm.QUERY1.Next())
            achados << dm.QUERY1.FieldByName("PKEMP").AsInteger();
        EXPECT_EQ(achados, c.pkemps);
    }
}

// A supplier and a bidding modality are each one row of the whole file, keyed by their own code: a
// commitment is found with its supplier's name and its modality's description whatever database
// column those rows carry.
TEST_F(AnexaEmpenhoTest, TheSearchFindsACommitmentWithItsSupplierAndModalityOfAnyDatabaseColumn) {
    TSqlScript::Run(*conn, QStringLiteral(R"(
INSERT INTO DESPES (DB, PK_DESPES, PKEMP, NEMPG, FICHA, CODIF, VADEM, VAPAG, ANULA, DATAE, NUMLIC, NUMLICMOD)
  VALUES (1, 703, 102, 57, 10, 5, 300, 0, 0, '2021-03-03', 9, '5/2021');
INSERT INTO CADLICITACAO (DB, PK_CADLICITACAO, NLICITACAO, NUMLIC, CODMOD, ANOMOD, EMPRESA) VALUES (1, 613, 9, 9, 3, '2021', 1);
INSERT INTO MODLICANO (DB, PK_MODLICANO, CODMOD, EMPRESA, ANOMOD) VALUES (1, 631, 3, 1, '2021');
INSERT INTO MODLIC (DB, PK_MODLIC, CODMOD, DESCMOD, SIGLAMOD) VALUES (2, 641, 3, 'PREGAO', 'PR');
)"),
                    QStringLiteral("outra coluna DB"));
    TdmLocalizaEmpenho dm(Contexto());
    dm.filtros.empenho = "57";
    dm.procurar();
    ASSERT_EQ(dm.QUERY1.RecordCount(), 1);
    EXPECT_EQ(dm.QUERY1.FieldByName("PKEMP").AsInteger(), 102);
    EXPECT_EQ(dm.QUERY1.FieldByName("NOME").AsString(), "AZUL CASA OUTRA");
    EXPECT_EQ(dm.QUERY1.FieldByName("SIGLAMOD").AsString(), "PR");
    EXPECT_EQ(dm.QUERY1.FieldByName("LICMOD").AsString(), "PREGAO   5/2021");
    EXPECT_EQ(dm.Query2.FieldByName("QUANT").AsInteger(), 1);
    // The supplier's name parts find it too.
    dm.filtros = {};
    dm.filtros.nomeFornecedor = "AZUL;OUTRA";
    dm.procurar();
    ASSERT_EQ(dm.QUERY1.RecordCount(), 1);
    EXPECT_EQ(dm.QUERY1.FieldByName("PKEMP").AsInteger(), 102);
}

// A supplier's name typed in full, as long as the column, is a search like any other: it finds the
// commitments of that supplier (and nothing when no name begins with it).
TEST_F(AnexaEmpenhoTest, ASupplierNameAsLongAsItsColumnIsSearchedLikeAnyOther) {
    const QString nome = QStringLiteral("COMERCIAL DE MATERIAIS DE CONSTRUCAO SANTA CLARA L"); // 50
    ASSERT_EQ(nome.size(), 50);
    conn->ExecSQL(QStringLiteral("UPDATE DESFOR SET NOME = '%1' WHERE CODIF = 1").arg(nome));
    TdmLocalizaEmpenho dm(Contexto());
    dm.filtros.nomeFornecedor = nome;
    dm.procurar();
    ASSERT_EQ(dm.QUERY1.RecordCount(), 1);
    EXPECT_EQ(dm.QUERY1.FieldByName("PKEMP").AsInteger(), 100);
    dm.filtros.nomeFornecedor = nome + QStringLiteral(" LTDA");
    dm.procurar();
    EXPECT_EQ(dm.QUERY1.RecordCount(), 0);
    dm.filtros.nomeFornecedor = QStringLiteral("COMERCIAL;") + nome.mid(10);
    dm.procurar();
    EXPECT_EQ(dm.QUERY1.RecordCount(), 1);
}

} // namespace
