// Contract terminations on the fixture database and the loopback court: what is listed, the body
// with the balance executed up to the termination, the documents it cannot go without and the
// write-back "R".
#include "court/layouts/DMContratoRescisao.h"
#include "TermoContratoFixture.h"
#include "court/layouts/DMContratoAditivo.h"
#include "court/layouts/DMRetificacao.h"

namespace {

const QString kBrRescisao = QStringLiteral("\r\n");

class DMContratoRescisaoTest : public TermoContratoTest {
protected:
    void SetUp() override {
        TermoContratoTest::SetUp();
        dm = Layout<TDMContratoRescisao>();
    }
    void TearDown() override {
        dm.reset();
        TermoContratoTest::TearDown();
    }
    void Enviar() {
        colare->Programar("POST", "/recepcao/LIC/CONTRATO_RESC/.*", TRespostaColare::Envio("9601", "R-1"));
        dm->ListarRegistrosEnvio("03", "2021");
        MarcarTermo(dm->qryVisualizaEnvio, "0020/21", "00000/00");
        dm->TransmitirJSON("03", "2021");
    }
    std::unique_ptr<TDMContratoRescisao> dm;
};

TEST_F(DMContratoRescisaoTest, OnlyATerminatedSentContractWithItsTermIsListed) {
    // 0021/21 is cancelled otherwise ('1'), 0022/21 has no cancellation date, 0023/21 was never sent.
    dm->ListarRegistrosEnvio("03", "2021");
    EXPECT_EQ(Termos(dm->qryVisualizaEnvio), QStringList({"0020/21 00000/00"}));
    EXPECT_EQ(dm->qryVisualizaEnvio.FieldByName("NUMERO_CONTRATO").AsString(), "00000");
    EXPECT_EQ(dm->qryVisualizaEnvio.FieldByName("ANO").AsInteger(), 2021);
    EXPECT_EQ(dm->qryVisualizaEnvio.FieldByName("MES").AsInteger(), 1);
    EXPECT_EQ(dm->qryVisualizaEnvio.FieldByName("NUMLIC").AsInteger(), 100);
    dm->ListarRegistrosEnvio("12", "2020");
    EXPECT_TRUE(Termos(dm->qryVisualizaEnvio).isEmpty());
    // Without its term "00000/00" a terminated contract lists nothing.
    conn->ExecSQL("UPDATE CONTRATOSADITAMENTO SET TERMO = '00001/21' WHERE PK_CONTRATOSADITAMENTO = 620");
    dm->ListarRegistrosEnvio("03", "2021");
    EXPECT_TRUE(Termos(dm->qryVisualizaEnvio).isEmpty());
}

TEST_F(DMContratoRescisaoTest, TheBodyCarriesTheBalanceExecutedUpToTheTermination) {
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(PosicionarTermo(dm->qryVisualizaEnvio, "0020/21", "00000/00"));
    // 1000 before the exercise + 200 of 10/01; 300 of 01/02 is after the termination and 50 of 2020
    // before the year. No motive type: 0.
    const QString esperado =
        R"({"idContratoOriginal":906,"codMotivoRescisao":3,"codTipoRescisao":0,"data":"2021-01-31",)"
        R"("saldoFinalExecutadoContrato":1200,"idDocumentoPDF":"RES-1","codTipoEnvio":1,)"
        R"("publicacao":[{"idDocumentoPDF":"PUB-RES","dataPublicacao":"2021-02-02","codVeiculoPublicacao":1,)"
        R"("descricao":"Di\u00e1rio da Rescis\u00e3o"}],"empenhoAnulacao":[]})";
    EXPECT_EQ(dm->MontaJSON(dm->qryVisualizaEnvio, {}, {}), esperado);
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0].Detalhe.toStdString());
}

TEST_F(DMContratoRescisaoTest, WithoutItsDocumentAndPublicationATerminationGivesTwoRowsAndIsNotSent) {
    conn->ExecSQL("DELETE FROM DOCUMENTOS_RTF WHERE PK_DOCUMENTOS_RTF = 815");
    conn->ExecSQL("DELETE FROM CONTRATOS_PUBLICACOES WHERE CONTRATO = '0020/21'");
    Enviar();
    EXPECT_TRUE(Envios("POST", "CONTRATO_RESC").empty());
    ASSERT_EQ(erros.size(), 2u);
    EXPECT_EQ(erros[0].Msg, "Não foi encontrado o anexo da rescisão do contrato.");
    EXPECT_EQ(erros[0].Detalhe, "(Contrato - Termo: 0020/21 - 00000/00)");
    EXPECT_EQ(erros[0].Solucao, "Verifique se o modelo do documento está vinculado como tipo 23 do TCE.");
    EXPECT_EQ(erros[1].Msg, "Nenhuma publicação foi encontrado para a rescisão do contrato.");
    EXPECT_EQ(erros[1].Detalhe, "Contrato - Termo: 0020/21 - 00000/00");
    EXPECT_EQ(erros[1].Arquivo, "CONTRATO_RESC");
    EXPECT_TRUE(Valor("SELECT CODTCE FROM CONTRATOSADITAMENTO WHERE PK_CONTRATOSADITAMENTO = 620").isNull());
}

TEST_F(DMContratoRescisaoTest, APublicationWithoutItsDocumentNamesTheDescription) {
    conn->ExecSQL("DELETE FROM DOCUMENTOS_RTF WHERE PK_DOCUMENTOS_RTF = 816");
    Enviar();
    EXPECT_TRUE(Envios("POST", "CONTRATO_RESC").empty());
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Msg, "Anexo de publicação \"Diário da Rescisão\" não foi encontrado.");
    EXPECT_EQ(erros[0].Solucao, "Verifique se o modelo do documento está vinculado como tipo 19 do TCE.");
}

TEST_F(DMContratoRescisaoTest, TheWriteBackMarksTheTermRAndAResendKeepsIt) {
    Enviar();
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0].Detalhe.toStdString());
    ASSERT_EQ(Envios("POST", "CONTRATO_RESC").size(), 1u);
    EXPECT_EQ(Valor("SELECT CODTCE FROM CONTRATOSADITAMENTO WHERE PK_CONTRATOSADITAMENTO = 620").toString(),
              "9601");
    EXPECT_EQ(
        Valor("SELECT ENVIOU_TCE FROM CONTRATOSADITAMENTO WHERE PK_CONTRATOSADITAMENTO = 620").toString(),
        "R");
    EXPECT_EQ(
        Valor("SELECT LOG FROM LOG_DB WHERE TABELA = 'CONTRATOSADITAMENTO'").toString().split(kBrRescisao),
        QStringList({"Usuário Login: joao", "Usuário Nome: João Souza", "", "Layout: Contrato Rescisão ",
                     "Tipo Envio: Inicial ", "Mês Envio: 03", "Ano Envio: 2021", "Chave Contrato: 0020/21",
                     "Chave Termo: 00000/00", "Data Termo: 31/01/2021", "Data Envio: 05/04/2021 09:08:07",
                     "Chave Colare: 9601"}));
    EXPECT_EQ(dialogos->Last().Text, "Transmissão concluída com sucesso.");

    colare->Programar("PUT", "/recepcao/LIC/CONTRATO_RESC/.*", TRespostaColare::Envio("9602", "R-2"));
    dm->ListarRegistrosReenvio("03", "2021");
    EXPECT_EQ(Termos(dm->qryVisualizaReenvio), QStringList({"0020/21 00000/00"}));
    MarcarTermo(dm->qryVisualizaReenvio, "0020/21", "00000/00");
    dm->RetransmitirJSON("03", "2021", "3", "Motivo");
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0].Detalhe.toStdString());
    EXPECT_EQ(Valor("SELECT CODTCE FROM CONTRATOSADITAMENTO WHERE PK_CONTRATOSADITAMENTO = 620").toString(),
              "9602");
    EXPECT_EQ(
        Valor("SELECT ENVIOU_TCE FROM CONTRATOSADITAMENTO WHERE PK_CONTRATOSADITAMENTO = 620").toString(),
        "R");
    EXPECT_TRUE(Valor("SELECT LOG FROM LOG_DB WHERE ACAO = 'ALTEROU'")
                    .toString()
                    .endsWith("Chave ColareAnterior: 9601" + kBrRescisao + "Chave Colare: 9602"));
    // An amendment's resend list does not take a termination.
    auto aditivo = Layout<TDMContratoAditivo>();
    aditivo->ListarRegistrosReenvio("03", "2021");
    EXPECT_TRUE(Termos(aditivo->qryVisualizaReenvio).isEmpty());
}

TEST_F(DMContratoRescisaoTest, AnAnnulmentIsListedWithOrWithoutItsDocumentId) {
    conn->ExecSQL(
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, PKEMPA, FICHA, NEMPG, DATAE, VADEM, TPEM, CODIF, "
        "CONTRATO, TERMO, DOCUMENTO) VALUES (1, 21, 521, 520, 7, 51, '2021-01-31', -100, 'AN', 300, "
        "'0020/21', '00000/00', x'25504446')");
    colare->Programar("POST", "/recepcao/arquivo/upload", TRespostaColare::Texto(500, "fora do ar"));
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(PosicionarTermo(dm->qryVisualizaEnvio, "0020/21", "00000/00"));
    const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, {}, {}));
    EXPECT_EQ(
        j["empenhoAnulacao"],
        TJson::parse(R"([{"numeroEmpenho":50,"dataEmpenho":"2021-01-05","dataAnulacaoEmpenho":"2021-01-31",)"
                     R"("valorAnulacaoEmpenho":100,"idDocumentoPDF":""}])"));
}

// A court id that the term's table cannot hold (CODTCE of 48 characters) or that the rectification
// requests cannot (100): the detail names the termination, and the error follows "O seguinte erro
// ocorreu:" on the next line.
TEST_F(DMContratoRescisaoTest, AFailedWriteBackOrRectificationNamesTheTerminationBeforeTheError) {
    const QString salvar =
        "Ocorreu um erro inesperado ao tentar salvar o ID gerado pelo Colare no Contrato Rescisão para a "
        "rescisão:  0020/21 - 00000/00. O seguinte erro ocorreu:" +
        kBrRescisao;
    const QString retificacao = "Ocorreu um erro inesperado ao tentar salvar o ID gerado pelo Colare na "
                                "Solicitação de Retificação para "
                                "o Termo de Rescisão: 0020/21 - 00000/00O seguinte erro ocorreu:" +
                                kBrRescisao;
    for (const bool retificar : {false, true}) {
        erros.clear();
        colare->Limpar();
        conn->ExecSQL("DELETE FROM LOG_DB");
        conn->ExecSQL(retificar ? "UPDATE CONTRATOSADITAMENTO SET CODTCE = '9601', ENVIOU_TCE = 'R' WHERE "
                                  "PK_CONTRATOSADITAMENTO = 620"
                                : "UPDATE CONTRATOSADITAMENTO SET CODTCE = NULL, ENVIOU_TCE = NULL WHERE "
                                  "PK_CONTRATOSADITAMENTO = 620");
        colare->Programar("POST", "/recepcao/LIC/.*",
                          TRespostaColare::Envio(std::string(retificar ? 120 : 60, 'A'), "R-1"));
        if (retificar) {
            dm->ListarRegistrosReenvio("03", "2021");
            MarcarTermo(dm->qryVisualizaReenvio, "0020/21", "00000/00");
            dm->TransmitirJSON_SolicitacaoRetificacao("03", "2021", "2", "Data errada");
        } else {
            dm->ListarRegistrosEnvio("03", "2021");
            MarcarTermo(dm->qryVisualizaEnvio, "0020/21", "00000/00");
            dm->TransmitirJSON("03", "2021");
        }
        ASSERT_EQ(erros.size(), 1u) << retificar;
        EXPECT_EQ(erros[0].Msg.toStdString(),
                  retificar ? "Erro inesperado ao salvar o ID gerado pelo Colare na Solicitação de Retificação."
                            : "Erro inesperado ao salvar o ID gerado pelo Colare no Contrato Rescisão.");
        EXPECT_TRUE(erros[0].Detalhe.startsWith(retificar ? retificacao : salvar))
            << erros[0].Detalhe.toStdString();
    }
}

TEST_F(DMContratoRescisaoTest, ARectificationNamesTheTermAndAMissingHomologationPdfNamesItToo) {
    conn->ExecSQL("UPDATE CONTRATOSADITAMENTO SET CODTCE = '9601', ENVIOU_TCE = 'R' WHERE "
                  "PK_CONTRATOSADITAMENTO = 620");
    colare->Programar("POST", "/recepcao/LIC/RETIFICAHOMOLOG/.*", TRespostaColare::Envio("8101", "RR-1"));
    dm->ListarRegistrosReenvio("03", "2021");
    MarcarTermo(dm->qryVisualizaReenvio, "0020/21", "00000/00");
    dm->TransmitirJSON_SolicitacaoRetificacao("03", "2021", "2", "Data errada");
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0].Detalhe.toStdString());
    EXPECT_EQ(Valor("SELECT SIGLA_LAYOUT FROM COLARE_RETIFICACOES").toString(), "CONTRATO_RESC");
    EXPECT_EQ(Valor("SELECT TABELA_QUVA FROM COLARE_RETIFICACOES").toString(), "CONTRATOSADITAMENTO");
    EXPECT_EQ(Valor("SELECT CHAVE_QUVA FROM COLARE_RETIFICACOES").toString(), "0020/21;00000/00;2021-01-31");
    TDMRetificacao retificacao(nullptr, contexto);
    retificacao.ListarRegistrosNaoHomologados({"8101;03;2021;RR-1"});
    ASSERT_EQ(retificacao.qryVisualizaNaoHomologados.RecordCount(), 1);
    EXPECT_EQ(retificacao.qryVisualizaNaoHomologados.FieldByName("TERMO").AsString(), "00000/00");

    dm->ListarRegistrosNaoHomologados({"9601;03;2021;REC-1"});
    MarcarTermo(dm->qryVisualizaNaoHomologados, "0020/21", "00000/00", "HOMOLOGAR");
    dm->HomologarEnvio();
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Msg, "Erro inesperado na homologação dos envios do Contrato Rescisão.");
    EXPECT_EQ(erros[0].Detalhe,
              "Ocorreu um erro inesperado ao tentar homologar os envios do Contrato Rescisão. O "
              "seguinte erro ocorreu:" +
                  kBrRescisao +
                  "O PDF de Homologação não está vinculado ao Termo de Rescisão do Contrato!\r"
                  "Contrato: 0020/21, Termo: 00000/00");
    EXPECT_EQ(dialogos->Last().Text,
              "Alguns registros não foram homologados devido inconsistências.Verifique a aba "
              "\"Log de erros\" para mais detalhes.");
}

// Every publication of the term carries the one publication document's id, and a vehicle outside
// the table (3) has no vehicle code; without that document each publication is its own error row.
TEST_F(DMContratoRescisaoTest, EveryPublicationCarriesTheTermsDocumentOrIsItsOwnErrorRow) {
    conn->ExecSQL("INSERT INTO CONTRATOS_PUBLICACOES (DB, FK_CONTRATOS, CONTRATO, TERMO, TIPO, DTPUB, VEICPUB, "
                  "DESCR) VALUES (1, 6, '0020/21', '00000/00', 'a', '2021-02-03', 3, 'Mural')");
    conn->ExecSQL("UPDATE CONTRATOS SET CODMOTIVORESCISAOTCE = NULL WHERE CODIGO = '0020/21'");
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(PosicionarTermo(dm->qryVisualizaEnvio, "0020/21", "00000/00"));
    const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, {}, {}));
    EXPECT_EQ(j["codMotivoRescisao"], 0);
    EXPECT_EQ(j["publicacao"],
              TJson::parse(R"([{"idDocumentoPDF":"PUB-RES","dataPublicacao":"2021-02-02","codVeiculoPublicacao":1,)"
                           R"("descricao":"Di\u00e1rio da Rescis\u00e3o"},)"
                           R"({"idDocumentoPDF":"PUB-RES","dataPublicacao":"2021-02-03","descricao":"Mural"}])"));
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0].Detalhe.toStdString());

    conn->ExecSQL("DELETE FROM DOCUMENTOS_RTF WHERE PK_DOCUMENTOS_RTF = 816");
    Enviar();
    EXPECT_TRUE(Envios("POST", "CONTRATO_RESC").empty());
    ASSERT_EQ(erros.size(), 2u);
    EXPECT_EQ(erros[0].Msg, "Anexo de publicação \"Diário da Rescisão\" não foi encontrado.");
    EXPECT_EQ(erros[1].Msg, "Anexo de publicação \"Mural\" não foi encontrado.");
    EXPECT_EQ(erros[1].Detalhe, "(Contrato - Termo: 0020/21 - 00000/00)");
}

// A negative commitment under the term that is no annulment ("ES") has its document uploaded but is
// not listed among the annulments.
TEST_F(DMContratoRescisaoTest, ANegativeCommitmentThatIsNoAnnulmentIsUploadedButNotListed) {
    conn->ExecSQL(
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, PKEMPA, FICHA, NEMPG, DATAE, VADEM, TPEM, CODIF, "
        "CONTRATO, TERMO, DOCUMENTO) VALUES (1, 22, 522, 520, 7, 52, '2021-01-30', -40, 'ES', 300, "
        "'0020/21', '00000/00', x'25504446')");
    colare->Programar("POST", "/recepcao/arquivo/upload", TRespostaColare::Upload("EMP-ES"));
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(PosicionarTermo(dm->qryVisualizaEnvio, "0020/21", "00000/00"));
    const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, {}, {}));
    EXPECT_EQ(j["empenhoAnulacao"], TJson::array());
    const auto uploads = Pedidos("POST");
    ASSERT_EQ(uploads.size(), 1u);
    ASSERT_EQ(uploads[0].Partes.size(), 1u);
    EXPECT_EQ(uploads[0].Partes[0].filename, "EMPENHO_52_ES.PDF");
    EXPECT_EQ(Valor("SELECT CHAVE_DOCUMENTO_PDF FROM DESPES WHERE PKEMP = 522").toString(), "EMP-ES");
}

// Only the term's negative commitments have their PDFs uploaded with the termination.
TEST_F(DMContratoRescisaoTest, APositiveCommitmentUnderTheTerminationIsNotUploaded) {
    conn->ExecSQL(
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, CODIF, "
        "CONTRATO, TERMO, DOCUMENTO) VALUES (1, 23, 523, 7, 53, '2021-01-30', 40, 'OR', 300, "
        "'0020/21', '00000/00', x'25504446')");
    colare->Programar("POST", "/recepcao/arquivo/upload", TRespostaColare::Upload("EMP-OR"));
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(PosicionarTermo(dm->qryVisualizaEnvio, "0020/21", "00000/00"));
    EXPECT_NE(dm->MontaJSON(dm->qryVisualizaEnvio, {}, {}), "");
    EXPECT_TRUE(Pedidos("POST").empty());
    EXPECT_TRUE(Valor("SELECT CHAVE_DOCUMENTO_PDF FROM DESPES WHERE PKEMP = 523").isNull());
}

// The termination has one body whatever the exercise of the send: a term of 2019 sent in 2019 and
// sent again in 2021 posts the same body.
TEST_F(DMContratoRescisaoTest, AnExerciseBefore2020BuildsTheSameBody) {
    conn->ExecSQL("UPDATE CONTRATOSADITAMENTO SET DTLAN = '2019-01-31' WHERE PK_CONTRATOSADITAMENTO = 620");
    std::vector<std::string> corpos;
    for (const char *ano : {"2019", "2021"}) {
        conn->ExecSQL("UPDATE CONTRATOSADITAMENTO SET CODTCE = NULL, ENVIOU_TCE = NULL WHERE "
                      "PK_CONTRATOSADITAMENTO = 620");
        colare->Limpar();
        colare->Programar("POST", "/recepcao/LIC/CONTRATO_RESC/.*", TRespostaColare::Envio("9601", "R-1"));
        dm->ListarRegistrosEnvio("03", ano);
        MarcarTermo(dm->qryVisualizaEnvio, "0020/21", "00000/00");
        dm->TransmitirJSON("03", ano);
        const auto posts = Envios("POST", "CONTRATO_RESC");
        ASSERT_EQ(posts.size(), 1u) << ano;
        corpos.push_back(posts[0].Corpo);
    }
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0].Detalhe.toStdString());
    EXPECT_EQ(corpos[0], corpos[1]);
    EXPECT_EQ(TColareJson::Ler(QString::fromStdString(corpos[0]))["data"], "2019-01-31");
}

// A termination is due from the month of its term on, that month included, and once sent it is
// offered again (resend, homologation) only while its send flag, in any case, is "R".
TEST_F(DMContratoRescisaoTest, ATerminationIsDueFromItsMonthAndOfferedAgainWhileItsFlagIsR) {
    dm->ListarRegistrosEnvio("01", "2021");
    EXPECT_EQ(Termos(dm->qryVisualizaEnvio), QStringList({"0020/21 00000/00"}));
    const std::pair<const char *, bool> casos[] = {
        {"'R'", true}, {"'r'", true}, {"'S'", false}, {"'I'", false}, {"NULL", false}};
    for (const auto &[flag, listado] : casos) {
        conn->ExecSQL(QStringLiteral("UPDATE CONTRATOSADITAMENTO SET CODTCE = '9601', ENVIOU_TCE = %1 "
                                     "WHERE PK_CONTRATOSADITAMENTO = 620")
                          .arg(QLatin1String(flag)));
        const QStringList esperado = listado ? QStringList({"0020/21 00000/00"}) : QStringList();
        dm->ListarRegistrosReenvio("01", "2021");
        EXPECT_EQ(Termos(dm->qryVisualizaReenvio), esperado) << flag;
        dm->ListarRegistrosNaoHomologados({"9601;01;2021;R-1"});
        EXPECT_EQ(Termos(dm->qryVisualizaNaoHomologados), esperado) << flag;
        dm->ListarRegistrosEnvio("01", "2021");
        EXPECT_TRUE(Termos(dm->qryVisualizaEnvio).isEmpty()) << flag;
    }
}

// The termination sends the publications of its term of kind "A" only, and as annulments only the
// rows of kind "AN" below zero.
TEST_F(DMContratoRescisaoTest, OnlyTheTermsPublicationsOfKindAAndAnnulmentsBelowZeroAreSent) {
    conn->ExecSQL("INSERT INTO CONTRATOS_PUBLICACOES (DB, FK_CONTRATOS, CONTRATO, TERMO, TIPO, DTPUB, VEICPUB, "
                  "DESCR) VALUES (1, 6, '0020/21', '00000/00', 'P', '2021-02-03', 1, 'Outra')");
    conn->ExecSQL("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, PKEMPA, FICHA, NEMPG, DATAE, VADEM, TPEM, CODIF, "
                  "CONTRATO, TERMO, DOCUMENTO, CHAVE_DOCUMENTO_PDF) VALUES (1, 21, 521, 520, 7, 51, '2021-01-20', "
                  "5, 'AN', 300, '0020/21', '00000/00', x'25504446', 'ANU-51')");
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(PosicionarTermo(dm->qryVisualizaEnvio, "0020/21", "00000/00"));
    const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, {}, {}));
    ASSERT_EQ(j["publicacao"].size(), 1u);
    EXPECT_EQ(j["publicacao"][0]["dataPublicacao"], "2021-02-02");
    EXPECT_EQ(j["empenhoAnulacao"], TJson::array());
}

// The balance executed is what the contract had liquidated before the exercise (none when it is not
// recorded) plus its own liquidations of the termination's year up to the term's date (none when
// there are none): the cancellation date of the contract bounds nothing, and a liquidation of
// another contract's commitment, or of another database's, is no liquidation of this contract.
TEST_F(DMContratoRescisaoTest, TheBalanceExecutedIsTheContractsOwnLiquidationsUpToTheTermsDate) {
    const struct {
        const char *Nome;
        QStringList Sql;
        const char *Saldo; // 1000 before the exercise + 200 of 10/01 in the fixture
    } casos[] = {
        {"no earlier liquidations", {"UPDATE CONTRATOS SET LIQUIDADOANT = NULL WHERE PK_CONTRATOS = 6"}, "200"},
        {"none in the year", {"UPDATE VIEWLIQ SET DATAE = '2021-02-10' WHERE PK_VIEWLIQ = 1"}, "1000"},
        {"neither",
         {"UPDATE CONTRATOS SET LIQUIDADOANT = NULL WHERE PK_CONTRATOS = 6",
          "UPDATE VIEWLIQ SET DATAE = '2021-02-10' WHERE PK_VIEWLIQ = 1"},
         "0"},
        {"cancelled the year before", {"UPDATE CONTRATOS SET DTANULA = '2020-12-31' WHERE PK_CONTRATOS = 6"}, "1200"},
        {"cancelled after the term", {"UPDATE CONTRATOS SET DTANULA = '2021-02-15' WHERE PK_CONTRATOS = 6"}, "1200"},
        {"another contract's commitment",
         {"INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, CODIF, CONTRATO) "
          "VALUES (1, 30, 530, 7, 60, '2021-01-05', 90, 'OR', 300, '0021/21')",
          "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, CODIF) "
          "VALUES (1, 31, 531, 7, 61, '2021-01-05', 90, 'OR', 300)",
          "INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 10, 530, 1, '2021-01-15', 40)",
          "INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 11, 531, 1, '2021-01-15', 30)"},
         "1200"},
        {"another database's",
         {"INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, CODIF, CONTRATO) "
          "VALUES (2, 32, 520, 7, 50, '2021-01-05', 600, 'OR', 300, '0020/21')",
          "INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM) VALUES (2, 12, 520, 1, '2021-01-15', 7)"},
         "1200"},
    };
    for (const auto &c : casos) {
        conn->ExecSQL("UPDATE CONTRATOS SET LIQUIDADOANT = 1000, DTANULA = '2021-01-31' WHERE PK_CONTRATOS = 6");
        conn->ExecSQL("UPDATE VIEWLIQ SET DATAE = '2021-01-10' WHERE PK_VIEWLIQ = 1");
        conn->ExecSQL("DELETE FROM VIEWLIQ WHERE PK_VIEWLIQ >= 10");
        conn->ExecSQL("DELETE FROM DESPES WHERE PK_DESPES >= 30");
        for (const QString &s : c.Sql)
            conn->ExecSQL(s);
        dm->ListarRegistrosEnvio("03", "2021");
        ASSERT_TRUE(PosicionarTermo(dm->qryVisualizaEnvio, "0020/21", "00000/00")) << c.Nome;
        const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, {}, {}));
        EXPECT_EQ(TColareJson::Escrever(j["saldoFinalExecutadoContrato"]), c.Saldo) << c.Nome;
    }
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0].Detalhe.toStdString());
}

// The terminations are listed by the year of their term, the latest first, then by contract.
TEST_F(DMContratoRescisaoTest, TerminationsAreListedByTheTermsYearLatestFirstThenByContract) {
    conn->ExecSQL("UPDATE CONTRATOS SET TIPOANU = '2' WHERE CODIGO = '0021/21'");
    conn->ExecSQL("UPDATE CONTRATOS SET DTANULA = '2020-06-30' WHERE CODIGO = '0022/21'");
    conn->ExecSQL("UPDATE CONTRATOSADITAMENTO SET DTLAN = '2020-06-30' WHERE PK_CONTRATOSADITAMENTO = 622");
    dm->ListarRegistrosEnvio("03", "2021");
    EXPECT_EQ(Termos(dm->qryVisualizaEnvio), QStringList({"0020/21 00000/00", "0021/21 00000/00", "0022/21 00000/00"}));
    // The contracts' codes against their years: the older term still comes last.
    conn->ExecSQL("UPDATE CONTRATOSADITAMENTO SET DTLAN = '2021-01-31' WHERE PK_CONTRATOSADITAMENTO = 622");
    conn->ExecSQL("UPDATE CONTRATOSADITAMENTO SET DTLAN = '2020-06-30' WHERE PK_CONTRATOSADITAMENTO = 620");
    dm->ListarRegistrosEnvio("03", "2021");
    EXPECT_EQ(Termos(dm->qryVisualizaEnvio), QStringList({"0021/21 00000/00", "0022/21 00000/00", "0020/21 00000/00"}));
}

// Two termination terms of one contract are told apart by their date: each body carries its own
// term's date and the balance executed up to it.
TEST_F(DMContratoRescisaoTest, TwoTerminationTermsOfOneContractAreToldApartByTheirDate) {
    conn->ExecSQL("INSERT INTO CONTRATOSADITAMENTO (DB, PK_CONTRATOSADITAMENTO, FK_CONTRATOS, CONTRATO, TERMO, DTLAN) "
                  "VALUES (1, 624, 6, '0020/21', '00000/00', '2021-02-20')");
    const struct {
        const char *Data, *Saldo;
    } casos[] = {{"2021-01-31", "1200"}, {"2021-02-20", "1500"}};
    for (const auto &c : casos) {
        dm->ListarRegistrosEnvio("03", "2021");
        TClientDataSet &ds = dm->qryVisualizaEnvio;
        bool achou = false;
        for (ds.First(); !ds.Eof(); ds.Next())
            if (ds.FieldByName("DTLAN").AsDate() == QDate::fromString(c.Data, Qt::ISODate)) {
                achou = true;
                break;
            }
        ASSERT_TRUE(achou) << c.Data;
        ASSERT_EQ(ds.FieldByName("DTLAN").AsDate(), QDate::fromString(c.Data, Qt::ISODate));
        const TJson j = TColareJson::Ler(dm->MontaJSON(ds, {}, {}));
        EXPECT_EQ(j["data"], c.Data);
        // 1000 before the exercise + 200 of 10/01, + 300 of 01/02 for the later term
        EXPECT_EQ(TColareJson::Escrever(j["saldoFinalExecutadoContrato"]), c.Saldo) << c.Data;
    }
}

// A publication's vehicle goes to the court by the vehicle table; a vehicle outside it goes without
// a vehicle code.
TEST_F(DMContratoRescisaoTest, APublicationsVehicleGoesByTheVehicleTable) {
    const std::pair<int, std::optional<int>> casos[] = {
        {1, 1},  {5, 2},  {7, 3},  {10, 4},       {8, 5},           {6, 6},           {11, 7},
        {12, 8}, {13, 9}, {14, 9999}, {2, std::nullopt}, {3, std::nullopt}, {9, std::nullopt}, {0, std::nullopt}};
    for (const auto &[veiculo, codigo] : casos) {
        conn->ExecSQL(
            QStringLiteral("UPDATE CONTRATOS_PUBLICACOES SET VEICPUB = %1 WHERE CONTRATO = '0020/21'").arg(veiculo));
        dm->ListarRegistrosEnvio("03", "2021");
        ASSERT_TRUE(PosicionarTermo(dm->qryVisualizaEnvio, "0020/21", "00000/00"));
        const TJson publicacoes = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, {}, {}))["publicacao"];
        ASSERT_EQ(publicacoes.size(), 1u) << veiculo;
        const TJson &p = publicacoes[0];
        EXPECT_EQ(p.contains("codVeiculoPublicacao"), codigo.has_value()) << veiculo;
        if (codigo) {
            EXPECT_EQ(p["codVeiculoPublicacao"], *codigo) << veiculo;
        }
    }
}

// The termination's documents without a court id go to the court before the body, under their own
// file names, and the ids they get are written back and sent.
TEST_F(DMContratoRescisaoTest, TheTerminationsDocumentsAreUploadedUnderTheirOwnNames) {
    conn->ExecSQL("UPDATE DOCUMENTOS_RTF SET NOME_ARQDIGITAL_TCE = NULL, ARQDIGITAL = x'25504446' WHERE "
                  "PK_DOCUMENTOS_RTF IN (815, 816)");
    colare->Programar("POST", "/recepcao/arquivo/upload", TRespostaColare::Upload("ARQ-7"));
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(PosicionarTermo(dm->qryVisualizaEnvio, "0020/21", "00000/00"));
    const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, {}, {}));
    QStringList nomes;
    for (const auto &p : Pedidos("POST"))
        for (const auto &parte : p.Partes)
            nomes << QString::fromStdString(parte.filename);
    EXPECT_EQ(nomes, QStringList({"RESCISAO0020_21_00000_00.PDF", "PUBLICACAO_n1_0020_21_00000_00.PDF"}));
    EXPECT_EQ(j["idDocumentoPDF"], "ARQ-7");
    ASSERT_EQ(j["publicacao"].size(), 1u);
    EXPECT_EQ(j["publicacao"][0]["idDocumentoPDF"], "ARQ-7");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM DOCUMENTOS_RTF WHERE PK_DOCUMENTOS_RTF IN (815, 816) AND "
                    "NOME_ARQDIGITAL_TCE = 'ARQ-7'")
                  .toInt(),
              2);
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0].Detalhe.toStdString());
}

// Of two termination documents without a court id only one goes to the court, and the body sends
// the id of the one that went.
TEST_F(DMContratoRescisaoTest, OfTwoTerminationDocumentsOnlyOneIsUploadedAndItsIdSent) {
    conn->ExecSQL("UPDATE DOCUMENTOS_RTF SET NOME_ARQDIGITAL_TCE = NULL, ARQDIGITAL = x'25504446' WHERE "
                  "PK_DOCUMENTOS_RTF = 815");
    conn->ExecSQL("INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, TIPO, CHAVE, TERMO, TPARQDIGITAL, ARQDIGITAL) "
                  "VALUES (1, 817, 24, '0020/21', '00000/00', 'PDF', x'25504446')");
    colare->Programar("POST", "/recepcao/arquivo/upload", TRespostaColare::Upload("ARQ-7"));
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(PosicionarTermo(dm->qryVisualizaEnvio, "0020/21", "00000/00"));
    const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, {}, {}));
    EXPECT_EQ(Pedidos("POST").size(), 1u);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM DOCUMENTOS_RTF WHERE NOME_ARQDIGITAL_TCE = 'ARQ-7'").toInt(), 1);
    EXPECT_EQ(j["idDocumentoPDF"], "ARQ-7");
}

// The body is the termination term's alone: a row naming another term of the terminated contract
// (here its amendment of the same day) builds nothing and sends no document to the court.
TEST_F(DMContratoRescisaoTest, ARowOfAnotherTermOfTheContractBuildsNoTerminationBody) {
    conn->ExecSQL("INSERT INTO CONTRATOSADITAMENTO (DB, PK_CONTRATOSADITAMENTO, FK_CONTRATOS, CONTRATO, TERMO, DTLAN) "
                  "VALUES (1, 625, 6, '0020/21', '00001/21', '2021-01-31')");
    conn->ExecSQL("UPDATE DOCUMENTOS_RTF SET NOME_ARQDIGITAL_TCE = NULL, ARQDIGITAL = x'25504446' WHERE "
                  "PK_DOCUMENTOS_RTF IN (815, 816)");
    colare->Programar("POST", "/recepcao/arquivo/upload", TRespostaColare::Upload("ARQ-7"));
    dm->ListarRegistrosEnvio("03", "2021");
    TClientDataSet &ds = dm->qryVisualizaEnvio;
    ASSERT_TRUE(PosicionarTermo(ds, "0020/21", "00000/00"));
    ds.Edit();
    ds.FieldByName("TERMO").SetAsString(QStringLiteral("00001/21"));
    ds.Post();
    EXPECT_EQ(dm->MontaJSON(ds, {}, {}), QString());
    EXPECT_TRUE(Pedidos("POST").empty());
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0].Detalhe.toStdString());
}

// The termination's annulments are the rows under its own term with their document, of kind "AN" in
// any case, below zero and annulling a commitment that is recorded: one of kind "an" is listed; one
// without its document, one of value 0, one annulling no recorded commitment and one under another
// term of the contract are not.
TEST_F(DMContratoRescisaoTest, TheAnnulmentsAreTheTermsOwnOfKindANBelowZeroOfARecordedCommitment) {
    const TJson anulacao = TJson::parse(R"([{"numeroEmpenho":50,"dataEmpenho":"2021-01-05",)"
                                        R"("dataAnulacaoEmpenho":"2021-01-31","valorAnulacaoEmpenho":100,)"
                                        R"("idDocumentoPDF":"ANU-51"}])");
    const struct {
        const char *Nome, *Tipo, *Valor, *Anulado, *Termo, *Documento;
        bool Listada;
    } casos[] = {{"kind in lower case", "an", "-100", "520", "00000/00", "x'25504446'", true},
                 {"no document", "AN", "-100", "520", "00000/00", "NULL", false},
                 {"value 0", "AN", "0", "520", "00000/00", "x'25504446'", false},
                 {"no recorded commitment", "AN", "-100", "599", "00000/00", "x'25504446'", false},
                 {"another term", "AN", "-100", "520", "00001/21", "x'25504446'", false}};
    for (const auto &c : casos) {
        conn->ExecSQL("DELETE FROM DESPES WHERE PK_DESPES = 21");
        conn->ExecSQL(QStringLiteral("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, PKEMPA, FICHA, NEMPG, DATAE, VADEM, "
                                     "TPEM, CODIF, CONTRATO, TERMO, DOCUMENTO, CHAVE_DOCUMENTO_PDF) VALUES (1, 21, "
                                     "521, %1, 7, 51, '2021-01-31', %2, '%3', 300, '0020/21', '%4', %5, 'ANU-51')")
                          .arg(QLatin1String(c.Anulado), QLatin1String(c.Valor), QLatin1String(c.Tipo),
                               QLatin1String(c.Termo), QLatin1String(c.Documento)));
        dm->ListarRegistrosEnvio("03", "2021");
        ASSERT_TRUE(PosicionarTermo(dm->qryVisualizaEnvio, "0020/21", "00000/00"));
        const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, {}, {}));
        EXPECT_EQ(j["empenhoAnulacao"], c.Listada ? anulacao : TJson::array()) << c.Nome;
    }
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0].Detalhe.toStdString());
}

// The termination uploads the documents of its own term's negative commitments only: those of the
// contract under another term or under none stay as they were.
TEST_F(DMContratoRescisaoTest, NegativeCommitmentsOfTheContractOutsideTheTermAreNotUploaded) {
    conn->ExecSQL("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, PKEMPA, FICHA, NEMPG, DATAE, VADEM, TPEM, CODIF, "
                  "CONTRATO, TERMO, DOCUMENTO) VALUES (1, 21, 521, 520, 7, 51, '2021-01-20', -40, 'AN', 300, "
                  "'0020/21', '00001/21', x'25504446')");
    conn->ExecSQL("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, PKEMPA, FICHA, NEMPG, DATAE, VADEM, TPEM, CODIF, "
                  "CONTRATO, DOCUMENTO) VALUES (1, 22, 522, 520, 7, 52, '2021-01-21', -30, 'AN', 300, "
                  "'0020/21', x'25504446')");
    colare->Programar("POST", "/recepcao/arquivo/upload", TRespostaColare::Upload("EMP-X"));
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(PosicionarTermo(dm->qryVisualizaEnvio, "0020/21", "00000/00"));
    const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, {}, {}));
    EXPECT_EQ(j["empenhoAnulacao"], TJson::array());
    EXPECT_TRUE(Pedidos("POST").empty());
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM DESPES WHERE PKEMP IN (521, 522) AND CHAVE_DOCUMENTO_PDF IS NULL").toInt(),
              2);
}

// The termination's publications are those of its own database: a publication of another database
// under the same contract and term is not sent.
TEST_F(DMContratoRescisaoTest, APublicationOfAnotherDatabaseUnderTheTermsKeyIsNotSent) {
    conn->ExecSQL("INSERT INTO CONTRATOS_PUBLICACOES (DB, FK_CONTRATOS, CONTRATO, TERMO, TIPO, DTPUB, VEICPUB, "
                  "DESCR) VALUES (2, 6, '0020/21', '00000/00', 'A', '2021-02-03', 1, 'Outra base')");
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(PosicionarTermo(dm->qryVisualizaEnvio, "0020/21", "00000/00"));
    const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, {}, {}));
    EXPECT_EQ(j["publicacao"],
              TJson::parse(R"([{"idDocumentoPDF":"PUB-RES","dataPublicacao":"2021-02-02","codVeiculoPublicacao":1,)"
                           R"("descricao":"Di\u00e1rio da Rescis\u00e3o"}])"));
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0].Detalhe.toStdString());
}

// The balance executed runs from 1 January of the termination's year to the termination day, both
// days included: the liquidations of 1 January and of the termination day count, those of the last
// day of the year before and of the next day do not; the cents are kept.
TEST_F(DMContratoRescisaoTest, TheBalanceExecutedTakesBothEndsOfTheTerminationsYearToDate) {
    conn->ExecSQL("INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM) VALUES "
                  "(1, 4, 520, 4, '2021-01-01', 75.25)");
    conn->ExecSQL("INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM) VALUES "
                  "(1, 5, 520, 5, '2021-01-31', 24.5)");
    conn->ExecSQL("INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM) VALUES "
                  "(1, 6, 520, 6, '2020-12-31', 10)");
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(PosicionarTermo(dm->qryVisualizaEnvio, "0020/21", "00000/00"));
    const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, {}, {}));
    // 1000 before the exercise + 75.25 (01/01) + 200 (10/01) + 24.50 (31/01)
    EXPECT_EQ(TColareJson::Escrever(j["saldoFinalExecutadoContrato"]), "1299.75");
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0].Detalhe.toStdString());
}

} // namespace
