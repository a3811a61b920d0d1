// The initial contract from 2023 on the fixture database and the loopback court: contracts and
// purchase orders, the order's body, foreign suppliers, prices and the resend's uploads.
#include "court/layouts/DMContratoInicialPedido.h"
#include "ContratoFixture.h"

namespace {

const QString kBrPedido = QStringLiteral("\r\n");

class DMContratoInicialPedidoTest : public ContratoTest {
protected:
    void SetUp() override {
        ContratoTest::SetUp();
        TSqlScript::Run(*conn, QString::fromUtf8(kFixturaPedidos), QStringLiteral("pedidos"));
        contexto.Agora = [] { return QDateTime(QDate(2023, 4, 5), QTime(9, 8, 7)); };
        dm = Layout<TDMContratoInicialPedido>();
    }
    void TearDown() override {
        dm.reset();
        ContratoTest::TearDown();
    }
    TJson Corpo(const QString &numero) {
        dm->ListarRegistrosEnvio("03", "2023");
        EXPECT_TRUE(Posicionar(dm->qryVisualizaEnvio, "NEMPG", numero));
        return TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, 2023, {}, {}));
    }
    std::unique_ptr<TDMContratoInicialPedido> dm;
};

TEST_F(DMContratoInicialPedidoTest, AnOrderIsListedOnlyWithoutAContractOfItsSupplierOrALinkedContract) {
    dm->ListarRegistrosEnvio("03", "2023");
    // By year, month and number (0017/21 anywhere among February 2021's). Not listed: order 5
    // (2022), 14 (linked to a contract), 15 (its process has a contract of the same supplier).
    // Contracts 0017/21 and 0019/23 are listed though their processes generate no contracts.
    QStringList linhas = Linhas(dm->qryVisualizaEnvio);
    EXPECT_TRUE(linhas.removeOne("C:0017/21"));
    EXPECT_EQ(linhas, QStringList({"C:15/2019", "C:0016/21", "C:0018/21", "C:0019/23", "P:16", "P:12", "P:13"}));
    ASSERT_TRUE(Posicionar(dm->qryVisualizaEnvio, "NEMPG", "12"));
    EXPECT_EQ(dm->qryVisualizaEnvio.FieldByName("CODIGO").AsString(), "0012/23");
    EXPECT_EQ(dm->qryVisualizaEnvio.FieldByName("PK_CADPED").AsLargeInt(), 9001);
    EXPECT_EQ(dm->qryVisualizaEnvio.FieldByName("OBJETO").AsString(), "Combustível");
    EXPECT_EQ(dm->TipoRegistro(dm->qryVisualizaEnvio), TTipoRegistroContrato::Pedido);

    dm->ListarRegistrosEnvio("02", "2023");
    linhas = Linhas(dm->qryVisualizaEnvio);
    EXPECT_TRUE(linhas.removeOne("C:0017/21"));
    EXPECT_EQ(linhas, QStringList({"C:15/2019", "C:0016/21", "C:0018/21", "C:0019/23", "P:16"}));
}

// The order's code in the send and resend lists is its number as an integer with zeros in front to four
// digits, a longer number kept whole: orders 7 and 12345 of 2023 read "0007/23" and "12345/23".
TEST_F(DMContratoInicialPedidoTest, AnOrdersCodeHasAtLeastFourDigitsAndNeverLosesOne) {
    for (const auto &[numero, codigo] : {std::pair{"7", "0007/23"}, std::pair{"12345", "12345/23"}}) {
        SCOPED_TRACE(numero);
        conn->ExecSQL(
            QStringLiteral("UPDATE CADPED SET NUM = '%1' WHERE PK_CADPED = 9001").arg(QLatin1String(numero)));
        dm->ListarRegistrosEnvio("03", "2023");
        ASSERT_TRUE(Posicionar(dm->qryVisualizaEnvio, "PK_CADPED", "9001"));
        EXPECT_EQ(dm->qryVisualizaEnvio.FieldByName("CODIGO").AsString(), QLatin1String(codigo));
        EXPECT_EQ(dm->qryVisualizaEnvio.FieldByName("NEMPG").AsString(), QLatin1String(numero));
    }
}

// An order stands for a contract only when its process is set not to generate contracts ('N' in any
// case) or not set at all (null); a blank or any other flag lists none.
TEST_F(DMContratoInicialPedidoTest, AnOrderIsListedOnlyWhileItsProcessIsSetNotToGenerateContracts) {
    // Order 12 was sent already, 13 not yet.
    conn->ExecSQL("UPDATE CADPED SET COD_TCE = '5555', ENVIO_TCE = 'I' WHERE PK_CADPED = 9001");
    const std::pair<const char *, bool> casos[] = {{"NULL", true}, {"'n'", true},  {"'N'", true},
                                                   {"''", false},  {"'X'", false}, {"'S'", false}};
    // The orders of process 140 in a list.
    auto pedidos = [](TClientDataSet &ds) {
        QStringList r;
        for (ds.First(); !ds.Eof(); ds.Next())
            if (!ds.FieldByName("PK_CADPED").IsNull() && ds.FieldByName("NUMLIC").AsInteger() == 140)
                r << "P:" + ds.FieldByName("NEMPG").AsString();
        return r;
    };
    for (const auto &[flag, listado] : casos) {
        conn->ExecSQL(QStringLiteral("UPDATE CADLIC SET GERA_CONTRATO_TCE = %1 WHERE NUMLIC = 140").arg(flag));
        dm->ListarRegistrosEnvio("03", "2023");
        EXPECT_EQ(pedidos(dm->qryVisualizaEnvio), listado ? QStringList({"P:13"}) : QStringList()) << flag;
        dm->ListarRegistrosReenvio("03", "2023");
        EXPECT_EQ(pedidos(dm->qryVisualizaReenvio), listado ? QStringList({"P:12"}) : QStringList()) << flag;
        dm->ListarRegistrosNaoHomologados({"5555;03;2023;R-12"});
        EXPECT_EQ(pedidos(dm->qryVisualizaNaoHomologados), listado ? QStringList({"P:12"}) : QStringList())
            << flag;
    }
}

TEST_F(DMContratoInicialPedidoTest, TheOrdersBodyMatchesByteForByte) {
    dm->ListarRegistrosEnvio("03", "2023");
    ASSERT_TRUE(Posicionar(dm->qryVisualizaEnvio, "NEMPG", "12"));
    EXPECT_EQ(dm->MontaJSON(dm->qryVisualizaEnvio, 2023, {}, {}), Esperado("pedido_2023.json"));
    EXPECT_TRUE(erros.empty());
    EXPECT_TRUE(colare->Pedidos().empty());
}

TEST_F(DMContratoInicialPedidoTest, OrderPricesAreTheItemsUnitPricesWhetherTheFlagIsNullOrN) {
    const TJson esperado =
        TJson::parse(R"([{"numeroLote":0,"numeroItem":1,"valorUnitario":4.5,"quantidade":10},)"
                     R"({"numeroLote":0,"numeroItem":2,"valorUnitario":30,"quantidade":2}])");
    EXPECT_EQ(Corpo("12")["contratado"]["precoContratado"], esperado);
    conn->ExecSQL("UPDATE CADLIC SET FLG_TABELA_REF = 'N' WHERE NUMLIC = 140");
    EXPECT_EQ(Corpo("12")["contratado"]["precoContratado"], esperado);
    // An item that names its bidding product is still priced by unit while the flag is not 'S'.
    conn->ExecSQL("UPDATE ICADPED SET CADPRO_LICIT = CADPRO WHERE FK_CADPED = 9001");
    EXPECT_EQ(Corpo("12")["contratado"]["precoContratado"], esperado);
    // Priced by a reference table: each item's total as one unit of item 1.
    conn->ExecSQL("UPDATE CADLIC SET FLG_TABELA_REF = 'S' WHERE NUMLIC = 140");
    conn->ExecSQL("UPDATE ICADPED SET CADPRO_LICIT = CADPRO WHERE FK_CADPED = 9001");
    EXPECT_EQ(Corpo("12")["contratado"]["precoContratado"],
              TJson::parse(R"([{"numeroLote":0,"numeroItem":1,"valorUnitario":45,"quantidade":1},)"
                           R"({"numeroLote":0,"numeroItem":1,"valorUnitario":60,"quantidade":1}])"));
}

// The prices of a record are summed over the rows that agree in every other column (lot, item,
// quantity, status, subitem, supplier...): a global process sends one unit value per lot. Each item
// counts once, also when two items carry the same value.
TEST_F(DMContratoInicialPedidoTest, PriceRowsThatAgreeInEveryOtherColumnAreOneElementWithTheirSum) {
    // Every case starts from processes 100 and 140 judged by unit price, not priced by a reference
    // table, with one status for all their winning prices, and order 12's items 1 (10 x 4.50 =
    // 45.00) and 2 (2 x 30.00 = 60.00).
    const QStringList inicio = {
        "UPDATE CADLIC SET DISCR7 = 'MENOR PRECO UNITARIO', FLG_TABELA_REF = NULL WHERE NUMLIC IN (100, 140)",
        "UPDATE CADPRO_FINAL SET STATUS = 'C' WHERE NUMLIC = 140",
        "UPDATE CADPRO SET STATUS = 'C' WHERE NUMLIC = 100",
        "UPDATE ICADPED SET PRCUNT = 4.5, PRCTOT = 45, CADPRO_LICIT = NULL WHERE PK_ICADPED = 1",
        "UPDATE ICADPED SET PRCUNT = 30, PRCTOT = 60, CADPRO_LICIT = NULL WHERE PK_ICADPED = 2"};
    const QString global140 = "UPDATE CADLIC SET DISCR7 = 'MENOR PRECO GLOBAL' WHERE NUMLIC = 140";
    const QString tabela140 = "UPDATE CADLIC SET FLG_TABELA_REF = 'S' WHERE NUMLIC = 140";
    const QString licit9001 = "UPDATE ICADPED SET CADPRO_LICIT = CADPRO WHERE FK_CADPED = 9001";
    struct TCaso {
        const char *Nome;
        QStringList Sql;
        const char *Campo, *Valor; // the list row to build
        const char *Precos;
    };
    const TCaso casos[] = {
        {"global order: the unit prices of its lot", {global140}, "NEMPG", "12",
         R"([{"numeroLote":1,"numeroItem":1,"valorUnitario":34.5,"quantidade":1}])"},
        {"global order, both items at 30.00", {global140, "UPDATE ICADPED SET PRCUNT = 30 WHERE PK_ICADPED = 1"},
         "NEMPG", "12", R"([{"numeroLote":1,"numeroItem":1,"valorUnitario":60,"quantidade":1}])"},
        {"order of a reference table: the items' totals as one unit of item 1", {tabela140, licit9001}, "NEMPG",
         "12", R"([{"numeroLote":0,"numeroItem":1,"valorUnitario":105,"quantidade":1}])"},
        {"order of a reference table, both totals 60.00",
         {tabela140, licit9001, "UPDATE ICADPED SET PRCTOT = 60 WHERE PK_ICADPED = 1"}, "NEMPG", "12",
         R"([{"numeroLote":0,"numeroItem":1,"valorUnitario":120,"quantidade":1}])"},
        {"order judged by unit price: one element per item", {}, "NEMPG", "12",
         R"([{"numeroLote":0,"numeroItem":1,"valorUnitario":4.5,"quantidade":10},)"
         R"({"numeroLote":0,"numeroItem":2,"valorUnitario":30,"quantidade":2}])"},
        // contract 15/2019: its items at 2.50 and 20.75
        {"global contract", {"UPDATE CADLIC SET DISCR7 = 'MENOR PRECO GLOBAL' WHERE NUMLIC = 100"}, "CODIGO",
         "15/2019", R"([{"numeroLote":1,"numeroItem":1,"valorUnitario":23.25,"quantidade":1}])"},
    };
    for (const TCaso &c : casos) {
        for (const QString &s : inicio + c.Sql)
            conn->ExecSQL(s);
        dm->ListarRegistrosEnvio("03", "2023");
        ASSERT_TRUE(Posicionar(dm->qryVisualizaEnvio, c.Campo, c.Valor)) << c.Nome;
        const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, 2023, {}, {}));
        EXPECT_EQ(j["contratado"]["precoContratado"], TJson::parse(c.Precos)) << c.Nome;
    }
}

TEST_F(DMContratoInicialPedidoTest, AForeignSupplierSendsItsForeignDocumentAndName) {
    const TJson c = Corpo("13")["contratado"];
    EXPECT_EQ(c["codTipoDocumento"], 3);
    EXPECT_FALSE(c.contains("numeroDocumento"));
    EXPECT_EQ(c["numeroDocumentoEstrangeiro"], "P-998877");
    EXPECT_EQ(c["nomeFornecedorEstrangeiro"], "Foreign Supplies");
    conn->ExecSQL("UPDATE DESFOR SET ESTRANGEIRO = 'N' WHERE CODIF = 410");
    const TJson n = Corpo("13")["contratado"];
    EXPECT_FALSE(n.contains("codTipoDocumento"));
    EXPECT_FALSE(n.contains("numeroDocumento"));
    EXPECT_FALSE(n.contains("numeroDocumentoEstrangeiro"));
}

// The supplier's document number goes with a kind of register found in "01, 02"; the document kind
// only with "02" (1), "01" (2), or "03" of a foreign supplier (3).
TEST_F(DMContratoInicialPedidoTest, TheSuppliersDocumentNumberGoesWithAKindFoundInTheNationalKinds) {
    conn->ExecSQL("UPDATE DESFOR SET INSMF = '11.222.333/0001-44', ESTRANGEIRO = 'N' WHERE CODIF = 410");
    struct TCaso {
        const char *Codtip;
        std::optional<int> Tipo;
        bool Documento;
    };
    const TCaso casos[] = {{"01", 2, true}, {"02", 1, true}, {"1", {}, true}, {"2", {}, true},
                           {"03", {}, false}, {"04", {}, false}, {"", {}, false}};
    for (const TCaso &c : casos) {
        conn->ExecSQL("UPDATE DESFOR SET CODTIP = :T WHERE CODIF = 410", {{"T", QString::fromLatin1(c.Codtip)}});
        const TJson f = Corpo("13")["contratado"];
        EXPECT_EQ(f.contains("codTipoDocumento") ? std::optional<int>(f["codTipoDocumento"].get<int>())
                                                 : std::nullopt,
                  c.Tipo)
            << c.Codtip;
        EXPECT_EQ(f.contains("numeroDocumento"), c.Documento) << c.Codtip;
        if (c.Documento && f.contains("numeroDocumento")) {
            EXPECT_EQ(f["numeroDocumento"], "11.222.333/0001-44") << c.Codtip;
        }
        EXPECT_FALSE(f.contains("numeroDocumentoEstrangeiro")) << c.Codtip;
    }
}

TEST_F(DMContratoInicialPedidoTest, ContractPublicationVehiclesFollowTableF) {
    const std::pair<int, std::optional<int>> casos[] = {{1, 1},
                                                        {5, 2},
                                                        {3, 3},
                                                        {7, 3},
                                                        {10, 4},
                                                        {8, 5},
                                                        {6, 6},
                                                        {11, 7},
                                                        {12, 8},
                                                        {13, 9},
                                                        {14, 9999},
                                                        {2, std::nullopt},
                                                        {9999, std::nullopt}};
    for (const auto &[veiculo, codigo] : casos)
        EXPECT_EQ(TDMContratoInicialPedido::VeiculoPublicacao(veiculo), codigo) << veiculo;
}

TEST_F(DMContratoInicialPedidoTest, TheFirstSendWritesBackIntoTheOrderAndQuotesItsKeyInTheLog) {
    colare->Programar("POST", "/recepcao/LIC/CONTRATO_INI/.*", TRespostaColare::Envio("5555", "R-1"));
    dm->ListarRegistrosEnvio("03", "2023");
    MarcarPor(dm->qryVisualizaEnvio, "NEMPG", {"12"});
    dm->TransmitirJSON("03", "2023");
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0].Detalhe.toStdString());
    EXPECT_EQ(Valor("SELECT COD_TCE FROM CADPED WHERE PK_CADPED = 9001").toString(), "5555");
    EXPECT_EQ(Valor("SELECT ENVIO_TCE FROM CADPED WHERE PK_CADPED = 9001").toString(), "I");
    const QString log = Valor("SELECT LOG FROM LOG_DB WHERE TABELA = 'CADPED'").toString();
    EXPECT_TRUE(log.contains(kBrPedido + "Chave Pedido: '9001' " + kBrPedido)) << log.toStdString();
}

TEST_F(DMContratoInicialPedidoTest, AResendWithAReasonUploadsTheOrdersPDFsAgainAndStoresTheNewIds) {
    conn->ExecSQL("UPDATE CADPED SET COD_TCE = '5555', ENVIO_TCE = 'I' WHERE PK_CADPED = 9001");
    colare->Programar("POST", "/recepcao/arquivo/upload", TRespostaColare::Upload("NOVO-1"));
    colare->Programar("PUT", "/recepcao/LIC/CONTRATO_INI/.*", TRespostaColare::Envio("5556", "R-2"));
    dm->ListarRegistrosReenvio("03", "2023");
    EXPECT_EQ(Linhas(dm->qryVisualizaReenvio), QStringList({"P:12"}));
    MarcarPor(dm->qryVisualizaReenvio, "NEMPG", {"12"});
    dm->RetransmitirJSON("03", "2023", "2", "Valor corrigido");
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0].Detalhe.toStdString());
    const auto uploads = Pedidos("POST");
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(uploads[0].Partes[0].filename, "PEDIDO_0012_23.PDF");
    EXPECT_EQ(uploads[0].Partes[0].content, "%PDF-ped");
    EXPECT_EQ(uploads[1].Partes[0].filename, "PEDIDO_PUB_0012_23.PDF");
    EXPECT_EQ(
        Valor("SELECT COUNT(*) FROM DOCUMENTOS_RTF WHERE FK_CADPED = 9001 AND NOME_ARQDIGITAL_TCE = 'NOVO-1'")
            .toInt(),
        2);
    const auto puts = Pedidos("PUT");
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0].Alvo, "/recepcao/LIC/CONTRATO_INI/03/2023/5555");
    const TJson corpo = TColareJson::Ler(QByteArray::fromStdString(puts[0].Corpo));
    EXPECT_EQ(corpo["idDocumentoPDF"], "NOVO-1");
    ASSERT_FALSE(corpo["publicacao"].empty());
    EXPECT_EQ(corpo["publicacao"][0]["idDocumentoPDF"], "NOVO-1");
    EXPECT_EQ(corpo["codTipoEnvio"], 2);
    EXPECT_EQ(Valor("SELECT COD_TCE FROM CADPED WHERE PK_CADPED = 9001").toString(), "5556");
    const QString log = Valor("SELECT LOG FROM LOG_DB WHERE TABELA = 'CADPED'").toString();
    EXPECT_TRUE(log.contains(kBrPedido + "Chave Pedido: 9001" + kBrPedido + "Data Reenvio: "))
        << log.toStdString();
    EXPECT_TRUE(log.contains("Chave ColareAnterior: 5555" + kBrPedido + "Chave Colare: 5556"));
}

// An order's items and documents are its rows by the order's key, whichever client database wrote them.
TEST_F(DMContratoInicialPedidoTest, AnOrdersItemsAndDocumentsWrittenUnderAnotherClientDatabaseAreItsOwn) {
    conn->ExecSQL("UPDATE ICADPED SET DB = 2 WHERE FK_CADPED = 9001");
    conn->ExecSQL("UPDATE DOCUMENTOS_RTF SET DB = 2 WHERE FK_CADPED = 9001");
    const TJson corpo = Corpo("12");
    EXPECT_EQ(corpo["idDocumentoPDF"], "PED-DOC-1");
    ASSERT_FALSE(corpo["publicacao"].empty());
    EXPECT_EQ(corpo["publicacao"][0]["idDocumentoPDF"], "PED-PUB-1");
    ASSERT_EQ(corpo["empenho"].size(), 1u);
    EXPECT_EQ(corpo["empenho"][0]["idDocumentoPDF"], "PED-DOC-1");
    EXPECT_EQ(corpo["empenho"][0]["valorEmpenho"], 105.0); // 45 + 60

    // A resend uploads both files again and stores the new ids in those rows.
    conn->ExecSQL("UPDATE CADPED SET COD_TCE = '5555', ENVIO_TCE = 'I' WHERE PK_CADPED = 9001");
    colare->Programar("POST", "/recepcao/arquivo/upload", TRespostaColare::Upload("NOVO-1"));
    colare->Programar("PUT", "/recepcao/LIC/CONTRATO_INI/.*", TRespostaColare::Envio("5556", "R-2"));
    dm->ListarRegistrosReenvio("03", "2023");
    MarcarPor(dm->qryVisualizaReenvio, "NEMPG", {"12"});
    dm->RetransmitirJSON("03", "2023", "2", "Valor corrigido");
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0].Detalhe.toStdString());
    EXPECT_EQ(Pedidos("POST").size(), 2u);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM DOCUMENTOS_RTF WHERE DB = 2 AND FK_CADPED = 9001 AND "
                    "NOME_ARQDIGITAL_TCE = 'NOVO-1'")
                  .toInt(),
              2);

    // Its homologation PDF is read from such rows too.
    conn->ExecSQL(
        "INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, RTF, RTF_BKP, FK_CADPED, CHAVE, TPARQDIGITAL, "
        "ARQDIGITAL) VALUES (2, 902, 'CADPED', 'PDF_HOMOLOG_COLARE', 9001, '0012/23', 'PDF', :B)",
        {{"B", QByteArray("%PDF-homolog-ped")}});
    conn->ExecSQL("UPDATE CADPED SET COD_TCE = '5555' WHERE PK_CADPED = 9001");
    dm->ListarRegistrosNaoHomologados({"5555;03;2023;REC-5"});
    MarcarPor(dm->qryVisualizaNaoHomologados, "NEMPG", {"12"}, "HOMOLOGAR");
    dm->HomologarEnvio();
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0].Detalhe.toStdString());
    const auto puts = Pedidos("PUT");
    ASSERT_FALSE(puts.empty());
    ASSERT_EQ(puts.back().Partes.size(), 1u);
    EXPECT_EQ(puts.back().Partes[0].content, "%PDF-homolog-ped");
}

TEST_F(DMContratoInicialPedidoTest, AnOrderIsHomologatedWithItsStoredPDF) {
    conn->ExecSQL("UPDATE CADPED SET COD_TCE = '5555', ENVIO_TCE = 'I' WHERE PK_CADPED = 9001");
    conn->ExecSQL(
        "INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, RTF, RTF_BKP, FK_CADPED, CHAVE, TPARQDIGITAL, "
        "ARQDIGITAL) VALUES (1, 902, 'CADPED', 'PDF_HOMOLOG_COLARE', 9001, '0012/23', 'PDF', :B)",
        {{"B", QByteArray("%PDF-homolog-ped")}});
    dm->ListarRegistrosNaoHomologados({"5555;03;2023;REC-5"});
    EXPECT_EQ(Linhas(dm->qryVisualizaNaoHomologados), QStringList({"P:12"}));
    EXPECT_EQ(dm->qryVisualizaNaoHomologados.FieldByName("CODIGO").AsString(), "0012/23");
    MarcarPor(dm->qryVisualizaNaoHomologados, "NEMPG", {"12"}, "HOMOLOGAR");
    dm->HomologarEnvio();
    const auto puts = Pedidos("PUT");
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0].Alvo, "/recepcao/LIC/CONTRATO_INI/03/2023/5555/homologar");
    ASSERT_EQ(puts[0].Partes.size(), 1u);
    EXPECT_EQ(puts[0].Partes[0].filename, "HOMOLOG_DE_ENVIO_CONTRATO_INI_9001.PDF");
    EXPECT_EQ(puts[0].Partes[0].content, "%PDF-homolog-ped");
    EXPECT_TRUE(erros.empty());

    // Without its stored PDF: the error row names the order.
    conn->ExecSQL("DELETE FROM DOCUMENTOS_RTF WHERE PK_DOCUMENTOS_RTF = 902");
    dm->ListarRegistrosNaoHomologados({"5555;03;2023;REC-5"});
    MarcarPor(dm->qryVisualizaNaoHomologados, "NEMPG", {"12"}, "HOMOLOGAR");
    dm->HomologarEnvio();
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Msg, "Erro inesperado na homologação dos envios do Contrato Inicial.");
    EXPECT_TRUE(
        erros[0].Detalhe.endsWith("O PDF de Homologação não está vinculado ao Pedido!\rChave QUVA: 9001"))
        << erros[0].Detalhe.toStdString();
}

TEST_F(DMContratoInicialPedidoTest, AContractOfAProcessThatGeneratesNoContractsIsListedAndItsSendSaysWhy) {
    colare->Programar("POST", "/recepcao/LIC/CONTRATO_INI/.*", TRespostaColare::Envio("906", "R-6"));
    dm->ListarRegistrosEnvio("03", "2023");
    MarcarPor(dm->qryVisualizaEnvio, "CODIGO", {"0019/23"});
    dm->TransmitirJSON("03", "2023");
    EXPECT_TRUE(Pedidos("POST").empty());
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Tipo, "I");
    EXPECT_EQ(erros[0].Msg, "Contrato Inicial 0019/23 não será enviado!");
    EXPECT_EQ(erros[0].Detalhe, " Contrato 0019/23 não será enviado! \rPois não tem pedido e parametrizado na "
                                "licitação 000150/23 para não gerar contrato inicial. ");

    // Sent before, it is offered for a resend too, but not for the homologation.
    conn->ExecSQL("UPDATE CONTRATOS SET SEQTCE = 906, ENVIOU_TCE = 'I' WHERE CODIGO = '0019/23'");
    dm->ListarRegistrosReenvio("03", "2023");
    EXPECT_EQ(Linhas(dm->qryVisualizaReenvio), QStringList({"C:0019/23"}));
    dm->ListarRegistrosNaoHomologados({"906;03;2023;REC-6"});
    EXPECT_TRUE(dm->qryVisualizaNaoHomologados.IsEmpty());
}

// An order stands for a contract while no contract of its process has its supplier; once sent it is
// awaiting homologation only while its process has no contract at all. Order 16 (supplier 410) of
// process 150, whose contract 0019/23 has supplier 300.
TEST_F(DMContratoInicialPedidoTest, AnOrderBesideAContractOfAnotherSupplierIsSentAndResentButNotHomologated) {
    dm->ListarRegistrosEnvio("03", "2023");
    EXPECT_TRUE(Linhas(dm->qryVisualizaEnvio).contains("P:16"));
    conn->ExecSQL("UPDATE CADPED SET COD_TCE = '7016', ENVIO_TCE = 'I' WHERE PK_CADPED = 9006");
    dm->ListarRegistrosReenvio("03", "2023");
    EXPECT_EQ(Linhas(dm->qryVisualizaReenvio), QStringList({"P:16"}));
    dm->ListarRegistrosNaoHomologados({"7016;02;2023;REC-16"});
    EXPECT_TRUE(dm->qryVisualizaNaoHomologados.IsEmpty());
    // Its process without the contract (moved to process 140), it is awaiting homologation.
    conn->ExecSQL("UPDATE CONTRATOS SET NUMLIC = 1140, FK_CADLICITACAO = 1040 WHERE CODIGO = '0019/23'");
    dm->ListarRegistrosNaoHomologados({"7016;02;2023;REC-16"});
    EXPECT_EQ(Linhas(dm->qryVisualizaNaoHomologados), QStringList({"P:16"}));
}

// A winner's place is read as a number: "01" is the first place as "1" is, for an order's quote as
// for its place of origin; a contract's quote whose place is blank or no number holds none, and the
// body is still built, without that price.
TEST_F(DMContratoInicialPedidoTest, AWinnersPlaceIsReadAsANumberInTheContractedPrices) {
    const char *const pedido = R"([{"numeroLote":0,"numeroItem":1,"valorUnitario":4.5,"quantidade":10},)"
                               R"({"numeroLote":0,"numeroItem":2,"valorUnitario":30,"quantidade":2}])";
    const char *const contrato = R"([{"numeroLote":0,"numeroItem":2,"valorUnitario":20.75,"quantidade":3}])";
    struct TCaso {
        const char *Sql, *Campo, *Valor, *Precos;
    };
    const TCaso casos[] = {
        {"UPDATE CADPRO SET SUBEM = '01' WHERE NUMLIC = 140 AND CODIF = 300 AND ITEM = 1", "NEMPG", "12",
         pedido},
        {"UPDATE CADPRO SET SUBEM = '3', SUBEM_ORIGEM = ' 1' WHERE NUMLIC = 140 AND CODIF = 300 AND ITEM = 1",
         "NEMPG", "12", pedido},
        {"UPDATE CADPRO SET SUBEM = '' WHERE NUMLIC = 100 AND ITEM = 1", "CODIGO", "15/2019", contrato},
        {"UPDATE CADPRO SET SUBEM = 'X' WHERE NUMLIC = 100 AND ITEM = 1", "CODIGO", "15/2019", contrato},
    };
    for (const TCaso &c : casos) {
        conn->ExecSQL("UPDATE CADPRO SET SUBEM = '1', SUBEM_ORIGEM = NULL WHERE NUMLIC IN (100, 140)");
        conn->ExecSQL(QString::fromLatin1(c.Sql));
        dm->ListarRegistrosEnvio("03", "2023");
        ASSERT_TRUE(Posicionar(dm->qryVisualizaEnvio, c.Campo, c.Valor)) << c.Sql;
        TJson j;
        ASSERT_NO_THROW(j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, 2023, {}, {}))) << c.Sql;
        EXPECT_EQ(j["contratado"]["precoContratado"], TJson::parse(c.Precos)) << c.Sql;
    }
}

// Here the kind of procedure 2 takes a modality that holds DISPENSA or INEXIGIBILIDADE among other
// words, written in capitals; the word in small letters is none of them, and the price registry
// joined by another body (3) or the ordinary procedure (1) follows.
TEST_F(DMContratoInicialPedidoTest, AWaiverWordInsideTheModalityInCapitalsIsKindTwo) {
    const struct {
        const char *Modalidade, *Registro;
        int Codigo;
    } casos[] = {{"COMPRA DIRETA POR DISPENSA", "s", 2},
                 {"INEXIGIBILIDADE", "s", 2},
                 {"dispensa", "s", 3},
                 {"Dispensa", "N", 1},
                 {"PREGÃO PRESENCIAL", "S", 3}};
    for (const auto &c : casos) {
        conn->ExecSQL(QStringLiteral("UPDATE MODLIC SET DESCMODLEI = '%1' WHERE CODMOD = 4")
                          .arg(QString::fromUtf8(c.Modalidade)));
        conn->ExecSQL(QStringLiteral("UPDATE CADLIC SET REGISTROPRECO = '%1' WHERE NUMLIC = 140")
                          .arg(QLatin1String(c.Registro)));
        dm->ListarRegistrosEnvio("03", "2023");
        ASSERT_TRUE(Posicionar(dm->qryVisualizaEnvio, "NEMPG", "12")) << c.Modalidade;
        const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, 2023, {}, {}));
        EXPECT_EQ(j["codTipoProcedimento"], c.Codigo) << c.Modalidade;
    }
}

// A sent order is offered again (resend, homologation) only while its send flag, in any case, is "I".
TEST_F(DMContratoInicialPedidoTest, ASentOrderIsResentOnlyWhileItsSendFlagIsI) {
    const std::pair<const char *, bool> casos[] = {
        {"'I'", true}, {"'i'", true}, {"'S'", false}, {"''", false}, {"NULL", false}};
    for (const auto &[flag, listado] : casos) {
        conn->ExecSQL(QStringLiteral("UPDATE CADPED SET COD_TCE = '5555', ENVIO_TCE = %1 WHERE PK_CADPED = 9001")
                          .arg(QLatin1String(flag)));
        dm->ListarRegistrosReenvio("03", "2023");
        EXPECT_EQ(Linhas(dm->qryVisualizaReenvio).contains("P:12"), listado) << flag;
        dm->ListarRegistrosNaoHomologados({"5555;03;2023;R-12"});
        EXPECT_EQ(Linhas(dm->qryVisualizaNaoHomologados).contains("P:12"), listado) << flag;
        dm->ListarRegistrosEnvio("03", "2023");
        EXPECT_FALSE(Linhas(dm->qryVisualizaEnvio).contains("P:12")) << flag;
    }
}

// An order is listed only with some item of positive total and only when it derives from no other
// order, in the send list and in the resend list.
TEST_F(DMContratoInicialPedidoTest, AnOrderIsListedOnlyWithAPositiveItemAndDerivedFromNoOtherOrder) {
    struct TCaso {
        const char *Sql; // on order 13 (9002), whose single item totals 22.5
        bool Listado;
    };
    const TCaso casos[] = {
        {"UPDATE ICADPED SET PRCTOT = 0.01 WHERE FK_CADPED = 9002", true},
        {"UPDATE ICADPED SET PRCTOT = 0 WHERE FK_CADPED = 9002", false},
        {"UPDATE ICADPED SET PRCTOT = -5 WHERE FK_CADPED = 9002", false},
        {"UPDATE ICADPED SET PRCTOT = NULL WHERE FK_CADPED = 9002", false},
        {"UPDATE CADPED SET ID_CADPEDLICIT = 9001 WHERE PK_CADPED = 9002", false},
    };
    for (const TCaso &c : casos) {
        conn->ExecSQL("UPDATE ICADPED SET PRCTOT = 22.5 WHERE FK_CADPED = 9002");
        conn->ExecSQL("UPDATE CADPED SET ID_CADPEDLICIT = NULL, COD_TCE = NULL, ENVIO_TCE = NULL "
                      "WHERE PK_CADPED = 9002");
        conn->ExecSQL(QString::fromLatin1(c.Sql));
        dm->ListarRegistrosEnvio("03", "2023");
        EXPECT_EQ(Linhas(dm->qryVisualizaEnvio).contains("P:13"), c.Listado) << c.Sql;
        conn->ExecSQL("UPDATE CADPED SET COD_TCE = '7013', ENVIO_TCE = 'I' WHERE PK_CADPED = 9002");
        dm->ListarRegistrosReenvio("03", "2023");
        EXPECT_EQ(Linhas(dm->qryVisualizaReenvio).contains("P:13"), c.Listado) << c.Sql;
    }
}

// An order dated before 2023 is not built even when it was listed: the send says it is not sent.
TEST_F(DMContratoInicialPedidoTest, AnOrderDatedBefore2023IsNotBuilt) {
    dm->ListarRegistrosEnvio("03", "2023");
    ASSERT_TRUE(Posicionar(dm->qryVisualizaEnvio, "NEMPG", "12"));
    conn->ExecSQL("UPDATE CADPED SET DATPED = '2022-12-30' WHERE PK_CADPED = 9001");
    EXPECT_EQ(dm->MontaJSON(dm->qryVisualizaEnvio, 2023, {}, {}), "");
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Tipo, "I");
    conn->ExecSQL("UPDATE CADPED SET DATPED = '2023-01-01' WHERE PK_CADPED = 9001");
    erros.clear();
    EXPECT_NE(dm->MontaJSON(dm->qryVisualizaEnvio, 2023, {}, {}), "");
    EXPECT_TRUE(erros.empty());
}

// Priced by a reference table, an order's item meets the bid's price by the bid's product it names,
// not by its own product.
TEST_F(DMContratoInicialPedidoTest, AReferenceTableOrderItemMeetsTheBidByTheBidsProduct) {
    conn->ExecSQL("UPDATE CADLIC SET FLG_TABELA_REF = 'S' WHERE NUMLIC = 140");
    conn->ExecSQL("UPDATE ICADPED SET CADPRO = 'X1', CADPRO_LICIT = 'P1' WHERE PK_ICADPED = 1");
    conn->ExecSQL("UPDATE ICADPED SET CADPRO_LICIT = NULL WHERE PK_ICADPED = 2");
    EXPECT_EQ(Corpo("12")["contratado"]["precoContratado"],
              TJson::parse(R"([{"numeroLote":0,"numeroItem":1,"valorUnitario":45,"quantidade":1}])"));
}

// An order's item meets the bid's item it names (its bid item, or its own number when it names none)
// and is sent under its own number.
TEST_F(DMContratoInicialPedidoTest, AnOrderItemMeetsTheBidItemItNames) {
    const std::pair<const char *, const char *> casos[] = {
        {"UPDATE ICADPED SET ITEM = 5, ITEM_LICIT = 2 WHERE PK_ICADPED = 2",
         R"([{"numeroLote":0,"numeroItem":1,"valorUnitario":4.5,"quantidade":10},)"
         R"({"numeroLote":0,"numeroItem":5,"valorUnitario":30,"quantidade":2}])"},
        {"UPDATE ICADPED SET ITEM = 2, ITEM_LICIT = NULL WHERE PK_ICADPED = 2",
         R"([{"numeroLote":0,"numeroItem":1,"valorUnitario":4.5,"quantidade":10},)"
         R"({"numeroLote":0,"numeroItem":2,"valorUnitario":30,"quantidade":2}])"},
        {"UPDATE ICADPED SET ITEM = 2, ITEM_LICIT = 1 WHERE PK_ICADPED = 2",
         R"([{"numeroLote":0,"numeroItem":1,"valorUnitario":4.5,"quantidade":10}])"},
    };
    for (const auto &[sql, precos] : casos) {
        conn->ExecSQL(QString::fromLatin1(sql));
        EXPECT_EQ(Corpo("12")["contratado"]["precoContratado"], TJson::parse(precos)) << sql;
    }
}

// An order's item is priced only by a final price the bid classified (status "C" in any case).
TEST_F(DMContratoInicialPedidoTest, AnOrderItemIsPricedOnlyByAClassifiedFinalPrice) {
    conn->ExecSQL("UPDATE CADPRO_FINAL SET STATUS = 'D' WHERE PK_CADPRO_FINAL = 1402");
    EXPECT_EQ(Corpo("12")["contratado"]["precoContratado"],
              TJson::parse(R"([{"numeroLote":0,"numeroItem":1,"valorUnitario":4.5,"quantidade":10}])"));
}

// An order sends itself as its commitment by the first of its document rows that holds a file; without
// such a row it sends none.
TEST_F(DMContratoInicialPedidoTest, AnOrderIsItsCommitmentByItsFirstDocumentRowWithAFile) {
    conn->ExecSQL("INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, RTF, RTF_BKP, FK_CADPED, CHAVE, "
                  "TPARQDIGITAL, NOME_ARQDIGITAL_TCE) VALUES (1, 899, 'CADPED', 'DOCUMENTO', 9001, '0012/23', "
                  "'PDF', 'PED-DOC-0')");
    conn->ExecSQL("INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, RTF, RTF_BKP, FK_CADPED, CHAVE, "
                  "TPARQDIGITAL, NOME_ARQDIGITAL_TCE, ARQDIGITAL) VALUES (1, 903, 'CADPED', 'DOCUMENTO', 9001, "
                  "'0012/23', 'PDF', 'PED-DOC-3', x'255044462D33')");
    TJson empenho = Corpo("12")["empenho"];
    ASSERT_EQ(empenho.size(), 1u);
    EXPECT_EQ(empenho[0]["idDocumentoPDF"], "PED-DOC-1");
    conn->ExecSQL("UPDATE DOCUMENTOS_RTF SET ARQDIGITAL = NULL WHERE PK_DOCUMENTOS_RTF = 900");
    empenho = Corpo("12")["empenho"];
    ASSERT_EQ(empenho.size(), 1u);
    EXPECT_EQ(empenho[0]["idDocumentoPDF"], "PED-DOC-3");
    conn->ExecSQL("UPDATE DOCUMENTOS_RTF SET ARQDIGITAL = NULL WHERE PK_DOCUMENTOS_RTF = 903");
    EXPECT_EQ(Corpo("12")["empenho"], TJson::array());
}

// The order's body names the documents its send uploads: the first document and publication rows with a
// file, never an earlier row of the order that holds no file (and so was never uploaded).
TEST_F(DMContratoInicialPedidoTest, TheBodyNamesTheDocumentRowsTheSendUploads) {
    conn->ExecSQL("INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, RTF, RTF_BKP, FK_CADPED, CHAVE, "
                  "TPARQDIGITAL) VALUES (1, 898, 'CADPED', 'DOCUMENTO', 9001, '0012/23', 'PDF')");
    conn->ExecSQL("INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, RTF, RTF_BKP, FK_CADPED, CHAVE, "
                  "TPARQDIGITAL) VALUES (1, 899, 'CADPED', 'PDF_PUB_COLARE', 9001, '0012/23', 'PDF')");
    const TJson corpo = Corpo("12");
    EXPECT_EQ(corpo["idDocumentoPDF"], "PED-DOC-1");
    ASSERT_FALSE(corpo["publicacao"].empty());
    EXPECT_EQ(corpo["publicacao"][0]["idDocumentoPDF"], "PED-PUB-1");
}

// The order's document is uploaded only as a file of type "PDF", written so; its publication whatever
// its type.
TEST_F(DMContratoInicialPedidoTest, OnlyTheOrdersDocumentIsUploadedByItsTypePDF) {
    conn->ExecSQL("UPDATE CADPED SET COD_TCE = '5555', ENVIO_TCE = 'I' WHERE PK_CADPED = 9001");
    conn->ExecSQL("UPDATE DOCUMENTOS_RTF SET TPARQDIGITAL = 'pdf' WHERE PK_DOCUMENTOS_RTF = 900");
    conn->ExecSQL("UPDATE DOCUMENTOS_RTF SET TPARQDIGITAL = 'RTF' WHERE PK_DOCUMENTOS_RTF = 901");
    colare->Programar("POST", "/recepcao/arquivo/upload", TRespostaColare::Upload("NOVO-1"));
    colare->Programar("PUT", "/recepcao/LIC/CONTRATO_INI/.*", TRespostaColare::Envio("5556", "R-2"));
    dm->ListarRegistrosReenvio("03", "2023");
    MarcarPor(dm->qryVisualizaReenvio, "NEMPG", {"12"});
    dm->RetransmitirJSON("03", "2023", "2", "Valor corrigido");
    const auto uploads = Pedidos("POST");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].Partes[0].filename, "PEDIDO_PUB_0012_23.PDF");
    EXPECT_EQ(Valor("SELECT NOME_ARQDIGITAL_TCE FROM DOCUMENTOS_RTF WHERE PK_DOCUMENTOS_RTF = 900").toString(),
              "PED-DOC-1");
}

// A contract's body: its publications of kind "C" by date, its natural-person responsible persons by
// register code ("F" 1, "G" 2, any other 3), and the prices of its items the bid classified.
TEST_F(DMContratoInicialPedidoTest, AContractSendsItsPublicationsResponsiblePersonsAndClassifiedPrices) {
    conn->ExecSQL("UPDATE CADLIC SET DISCR7 = 'MENOR PRECO UNITARIO' WHERE NUMLIC = 100");
    const auto corpo = [&] {
        dm->ListarRegistrosEnvio("03", "2023");
        EXPECT_TRUE(Posicionar(dm->qryVisualizaEnvio, "CODIGO", "15/2019"));
        return TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, 2023, {}, {}));
    };
    const auto tipos = [](const TJson &j) {
        std::vector<int> t;
        for (const auto &r : j["responsaveis"])
            t.push_back(r["codTipoResponsabilidade"].get<int>());
        return t;
    };
    TJson j = corpo();
    ASSERT_EQ(j["publicacao"].size(), 2u);
    EXPECT_EQ(j["publicacao"][0]["dataPublicacao"], "2019-02-25");
    EXPECT_EQ(j["publicacao"][1]["dataPublicacao"], "2019-02-26");
    EXPECT_EQ(tipos(j), std::vector<int>({3, 1}));
    conn->ExecSQL("UPDATE CONTRATOS_RESPONSAVEL SET TIPO = 'g' WHERE FK_CONTRATOS = 1 AND FK_DESFOR = 301");
    conn->ExecSQL("UPDATE CADPRO SET STATUS = 'D' WHERE NUMLIC = 100 AND CADPRO = 'P2'");
    j = corpo();
    EXPECT_EQ(tipos(j), std::vector<int>({2, 1}));
    EXPECT_EQ(j["contratado"]["precoContratado"],
              TJson::parse(R"([{"numeroLote":0,"numeroItem":1,"valorUnitario":2.5,"quantidade":100}])"));
}

// A contract's publications and responsible persons are its rows by the contract's key, whichever client
// database wrote them.
TEST_F(DMContratoInicialPedidoTest, AContractsPublicationsAndResponsiblePersonsWrittenUnderAnotherClientDatabase) {
    conn->ExecSQL("UPDATE CONTRATOS_PUBLICACOES SET DB = 2 WHERE FK_CONTRATOS = 1");
    conn->ExecSQL("UPDATE CONTRATOS_RESPONSAVEL SET DB = 2 WHERE FK_CONTRATOS = 1");
    dm->ListarRegistrosEnvio("03", "2023");
    ASSERT_TRUE(Posicionar(dm->qryVisualizaEnvio, "CODIGO", "15/2019"));
    const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, 2023, {}, {}));
    ASSERT_EQ(j["publicacao"].size(), 2u);
    EXPECT_EQ(j["publicacao"][0]["dataPublicacao"], "2019-02-25");
    EXPECT_EQ(j["publicacao"][1]["dataPublicacao"], "2019-02-26");
    EXPECT_EQ(j["responsaveis"].size(), 2u);
}

// Only a supplier of kind "03" marked foreign sends a foreign document and name: a legal person
// (kind "01") marked foreign sends its national document.
TEST_F(DMContratoInicialPedidoTest, OnlyAForeignKindSupplierMarkedForeignSendsTheForeignDocument) {
    conn->ExecSQL("UPDATE DESFOR SET ESTRANGEIRO = 'S', ESTRANGEIRO_DOC = 'P-1', NOMEFOR = 'Outro nome' "
                  "WHERE CODIF = 300");
    const TJson c = Corpo("12")["contratado"];
    EXPECT_EQ(c["codTipoDocumento"], 2);
    EXPECT_EQ(c["numeroDocumento"], "12.345.678/0001-90");
    EXPECT_FALSE(c.contains("numeroDocumentoEstrangeiro"));
    EXPECT_FALSE(c.contains("nomeFornecedorEstrangeiro"));
}

// A contract's commitments go up with its documents, found by the commitments' own contract column.
TEST_F(DMContratoInicialPedidoTest, AContractsCommitmentsAreUploadedWithItsDocuments) {
    conn->ExecSQL("UPDATE DESPES SET CHAVE_DOCUMENTO_PDF = NULL WHERE PKEMP = 503");
    colare->Programar("POST", "/recepcao/arquivo/upload", TRespostaColare::Upload("EMP-NOVO"));
    dm->ListarRegistrosEnvio("03", "2023");
    ASSERT_TRUE(Posicionar(dm->qryVisualizaEnvio, "CODIGO", "15/2019"));
    dm->MontaJSON(dm->qryVisualizaEnvio, 2023, {}, {});
    QStringList nomes;
    for (const auto &p : Pedidos("POST"))
        for (const auto &parte : p.Partes)
            nomes << QString::fromStdString(parte.filename);
    EXPECT_EQ(nomes, QStringList({"EMPENHO_37_ES.PDF"}));
    EXPECT_EQ(Valor("SELECT CHAVE_DOCUMENTO_PDF FROM DESPES WHERE PKEMP = 503").toString(), "EMP-NOVO");
}

// An order's homologation PDF counts only while the order's document row holds its file.
TEST_F(DMContratoInicialPedidoTest, AnOrderWhoseDocumentHasNoFileHasNoHomologationPdf) {
    conn->ExecSQL("UPDATE CADPED SET COD_TCE = '5555', ENVIO_TCE = 'I' WHERE PK_CADPED = 9001");
    conn->ExecSQL(
        "INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, RTF, RTF_BKP, FK_CADPED, CHAVE, TPARQDIGITAL, "
        "ARQDIGITAL) VALUES (1, 902, 'CADPED', 'PDF_HOMOLOG_COLARE', 9001, '0012/23', 'PDF', :B)",
        {{"B", QByteArray("%PDF-homolog-ped")}});
    conn->ExecSQL("UPDATE DOCUMENTOS_RTF SET ARQDIGITAL = NULL WHERE PK_DOCUMENTOS_RTF = 900");
    dm->ListarRegistrosNaoHomologados({"5555;03;2023;REC-5"});
    MarcarPor(dm->qryVisualizaNaoHomologados, "NEMPG", {"12"}, "HOMOLOGAR");
    dm->HomologarEnvio();
    EXPECT_TRUE(Pedidos("PUT").empty());
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_TRUE(erros[0].Detalhe.endsWith("O PDF de Homologação não está vinculado ao Pedido!\rChave QUVA: 9001"))
        << erros[0].Detalhe.toStdString();
}

// A contract's dates are its signature (DTASSI) and its term of validity (VIGENI to VIGENF): contract
// 15/2019 was signed on 20 February, before the term began on 1 March.
TEST_F(DMContratoInicialPedidoTest, AContractIsSignedOnItsSignatureDateAndValidOverItsTerm) {
    dm->ListarRegistrosEnvio("03", "2023");
    ASSERT_TRUE(Posicionar(dm->qryVisualizaEnvio, "CODIGO", "15/2019"));
    const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, 2023, {}, {}));
    EXPECT_EQ(j["dataFirmatura"], "2019-02-20");
    EXPECT_EQ(j["inicioVigencia"], "2019-03-01");
    EXPECT_EQ(j["fimVigencia"], "2019-12-31");
}

// A foreign supplier is named by its foreign name when it has one, else by its register name.
TEST_F(DMContratoInicialPedidoTest, AForeignSupplierIsNamedByItsForeignNameBeforeItsRegisterName) {
    conn->ExecSQL("UPDATE DESFOR SET NOMEFOR = 'Foreign Supplies Limited' WHERE CODIF = 410");
    EXPECT_EQ(Corpo("13")["contratado"]["nomeFornecedorEstrangeiro"], "Foreign Supplies Limited");
}

// An order's number is stored as text. One that holds letters is no number for the list's NEMPG, and
// the lists still open: the entity's other contracts and orders stay ready to send.
TEST_F(DMContratoInicialPedidoTest, AnOrderNumberWithLettersKeepsEveryListOpen) {
    conn->ExecSQL("UPDATE CADPED SET NUM = '12A' WHERE PK_CADPED = 9001");
    dm->ListarRegistrosEnvio("03", "2023");
    QStringList linhas = Linhas(dm->qryVisualizaEnvio);
    EXPECT_TRUE(linhas.removeOne("C:0017/21"));
    EXPECT_TRUE(linhas.removeOne("P:")) << "the order with letters, without a number";
    EXPECT_EQ(linhas, QStringList({"C:15/2019", "C:0016/21", "C:0018/21", "C:0019/23", "P:16", "P:13"}));
    ASSERT_TRUE(Posicionar(dm->qryVisualizaEnvio, "PK_CADPED", "9001"));
    EXPECT_TRUE(dm->qryVisualizaEnvio.FieldByName("NEMPG").IsNull());
    EXPECT_EQ(dm->qryVisualizaEnvio.FieldByName("CODIGO").AsString(), "12A/23");

    // Sent beside order 13, it is held back with its own error row and order 13 goes.
    colare->Programar("POST", "/recepcao/LIC/CONTRATO_INI/.*", TRespostaColare::Envio("5556", "R-2"));
    MarcarPor(dm->qryVisualizaEnvio, "PK_CADPED", {"9001"});
    MarcarPor(dm->qryVisualizaEnvio, "NEMPG", {"13"});
    dm->TransmitirJSON("03", "2023");
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_TRUE(erros[0].Detalhe.contains("\"12A\"")) << erros[0].Detalhe.toStdString();
    EXPECT_TRUE(Valor("SELECT COD_TCE FROM CADPED WHERE PK_CADPED = 9001").isNull());
    EXPECT_EQ(Valor("SELECT COD_TCE FROM CADPED WHERE PK_CADPED = 9002").toString(), "5556");

    conn->ExecSQL("UPDATE CADPED SET COD_TCE = '5555', ENVIO_TCE = 'I' WHERE PK_CADPED = 9001");
    dm->ListarRegistrosReenvio("03", "2023");
    ASSERT_TRUE(Posicionar(dm->qryVisualizaReenvio, "PK_CADPED", "9001"));
    EXPECT_TRUE(dm->qryVisualizaReenvio.FieldByName("NEMPG").IsNull());
    dm->ListarRegistrosNaoHomologados({"5555;03;2023;R-12"});
    ASSERT_TRUE(Posicionar(dm->qryVisualizaNaoHomologados, "PK_CADPED", "9001"));
    EXPECT_EQ(dm->qryVisualizaNaoHomologados.FieldByName("RECIBO").AsString(), "R-12");
}

// The suite keeps a document's RTF text, and its backup, in the columns that mark an order's own PDFs.
// An ordinary document of the database, with its long RTF text, is simply not one of them: the
// order's body, its send and its homologation go as without it.
TEST_F(DMContratoInicialPedidoTest, OtherDocumentsWithTheirRtfTextLeaveTheOrdersPDFsToBeFound) {
    const QString rtf = QStringLiteral("{\\rtf1\\ansi\\deff0 {\\fonttbl {\\f0 Times New Roman;}} "
                                       "Edital do processo licitatório, com todas as suas cláusulas}");
    conn->ExecSQL("INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, TIPO, RTF, RTF_BKP, CHAVE, NUMLIC, "
                  "TPARQDIGITAL) VALUES (1, 99001, 1, :R, :R, '140/2023', 140, 'RTF')",
                  {{"R", rtf}});
    conn->ExecSQL("INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, TIPO, RTF, RTF_BKP, FK_CADPED, CHAVE, "
                  "TPARQDIGITAL) VALUES (1, 99002, 1, :R, :R, 9001, '0012/23', 'RTF')",
                  {{"R", rtf}});

    colare->Programar("POST", "/recepcao/LIC/CONTRATO_INI/.*", TRespostaColare::Envio("5555", "R-1"));
    dm->ListarRegistrosEnvio("03", "2023");
    MarcarPor(dm->qryVisualizaEnvio, "NEMPG", {"12"});
    dm->TransmitirJSON("03", "2023");
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0].Detalhe.toStdString());
    const auto posts = Pedidos("POST");
    ASSERT_EQ(posts.size(), 1u);
    const TJson corpo = TColareJson::Ler(QByteArray::fromStdString(posts[0].Corpo));
    EXPECT_EQ(corpo["idDocumentoPDF"], "PED-DOC-1");
    ASSERT_FALSE(corpo["publicacao"].empty());
    EXPECT_EQ(corpo["publicacao"][0]["idDocumentoPDF"], "PED-PUB-1");
    ASSERT_EQ(corpo["empenho"].size(), 1u);
    EXPECT_EQ(corpo["empenho"][0]["idDocumentoPDF"], "PED-DOC-1");
    EXPECT_EQ(Valor("SELECT COD_TCE FROM CADPED WHERE PK_CADPED = 9001").toString(), "5555");

    conn->ExecSQL(
        "INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, RTF, RTF_BKP, FK_CADPED, CHAVE, TPARQDIGITAL, "
        "ARQDIGITAL) VALUES (1, 902, 'CADPED', 'PDF_HOMOLOG_COLARE', 9001, '0012/23', 'PDF', :B)",
        {{"B", QByteArray("%PDF-homolog-ped")}});
    dm->ListarRegistrosNaoHomologados({"5555;03;2023;REC-5"});
    MarcarPor(dm->qryVisualizaNaoHomologados, "NEMPG", {"12"}, "HOMOLOGAR");
    dm->HomologarEnvio();
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0].Detalhe.toStdString());
    const auto puts = Pedidos("PUT");
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0].Partes[0].content, "%PDF-homolog-ped");
}

} // namespace
