// The bidding phase-1 layout on the fixture database and the loopback court: lists, bodies, the
// item groups, the validations, the send and resend write-back and the homologation PDF.
#include "court/layouts/DMLicitacaoFase1.h"
#include "LicitacaoFixture.h"

namespace {

const QString kBrFase1 = QStringLiteral("\r\n");

class DMLicitacaoFase1Test : public LicitacaoTest {
protected:
    void SetUp() override {
        LicitacaoTest::SetUp();
        dm = Layout<TDMLicitacaoFase1>();
    }
    void TearDown() override {
        dm.reset();
        LicitacaoTest::TearDown();
    }
    TJson Corpo(int numlic, int exercicio) {
        dm->ListarRegistrosEnvio("03", "2021");
        EXPECT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", numlic)) << numlic;
        return TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, exercicio, {}, {}));
    }

    std::unique_ptr<TDMLicitacaoFase1> dm;
};

TEST_F(DMLicitacaoFase1Test, ListsOfferTheOrdinaryProcessesDueAndThoseSentByPhaseOne) {
    dm->ListarRegistrosEnvio("03", "2021");
    // The invitation 16 of the waivers' fixture too; not the waiver 63, the adhesion 64, 65 (not
    // ready), 66 (April), 62 and 67 (sent), entity 2's row, nor the waivers.
    EXPECT_EQ(Numlics(dm->qryVisualizaEnvio), QStringList({"16", "61", "68", "60"}));
    ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 60));
    EXPECT_EQ(dm->qryVisualizaEnvio.FieldByName("PROCESSO_ADMINISTRATIVO").AsString(), "60/2019");
    EXPECT_EQ(dm->qryVisualizaEnvio.FieldByName("EMPRESANOME").AsString(), "1 - PREFEITURA DE TESTE");
    EXPECT_EQ(dm->qryVisualizaEnvio.FieldByName("ENVIAR").AsString(), "N");

    // 62 opens in May but was sent in February: the resend list takes either month.
    dm->ListarRegistrosReenvio("03", "2021");
    EXPECT_EQ(Numlics(dm->qryVisualizaReenvio), QStringList({"62"}));
    dm->ListarRegistrosReenvio("01", "2021");
    EXPECT_TRUE(dm->qryVisualizaReenvio.IsEmpty());

    dm->ListarRegistrosNaoHomologados({"8001;05;2021;REC-62", "9002;01;2021;REC-67"});
    TClientDataSet &nh = dm->qryVisualizaNaoHomologados;
    EXPECT_EQ(Numlics(nh), QStringList({"62"})) << "67 belongs to phase 2 now";
    ASSERT_TRUE(nh.Locate("NUMLIC", 62));
    EXPECT_EQ(nh.FieldByName("RECIBO").AsString(), "REC-62");
}

TEST_F(DMLicitacaoFase1Test, BodiesOfTheFixtureProcessMatchTheCourtsLayoutByteForByte) {
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 60));
    EXPECT_EQ(dm->MontaJSON(dm->qryVisualizaEnvio, 2019, {}, {}), Esperado("licitacaofase1_2019.json"));
    EXPECT_EQ(dm->MontaJSON(dm->qryVisualizaEnvio, 2020, {}, {}), Esperado("licitacaofase1_2020.json"));
    EXPECT_TRUE(erros.empty());
    EXPECT_TRUE(colare->Pedidos().empty()) << "every document already has its court file id";
}

TEST_F(DMLicitacaoFase1Test, AnInvitationCountsItsGuestsAndTheRegimeFollowsTheNatureFrom2020) {
    const TJson j = Corpo(61, 2021);
    EXPECT_EQ(j["numeroDeConvidados"], 2);
    EXPECT_EQ(j["codModalidadeLicitacao"], 1);
    EXPECT_EQ(j["codTipoLicitacaoCriterioJulgamento"], 9);
    EXPECT_EQ(j["codRegimeExecucao"], 4) << "nature 1000, \"tarefa\" in any case";
    EXPECT_EQ(j["processoPorLote"], false);
    EXPECT_EQ(j["idDocumentoPDF"], "") << "no notice document";
    EXPECT_EQ(j["recursoOrcamentario"], TJson::array()) << "no resource check from 2020";
    EXPECT_EQ(j["naturezaDoObjetoDetalhada"],
              TJson::parse(
                  R"([{"codNaturezaObjetoDetalhada":999999,"descricaoNaturezaObjetoOutros":"Impressos"}])"));
    EXPECT_FALSE(j.contains("editalEAnexos"));
    // Without "GLOBAL": one group 0, blank, holding every item.
    EXPECT_EQ(j["lote"], TJson::parse(R"([{"numeroLote":0,"descricaoLote":"","item":[{"numeroItem":1,)"
                                      R"("quantidade":5,"descricao":"Papel A4","codUnidadeMedida":16,)"
                                      R"("valorDeReferencia":20,"precoMaximo":false,)"
                                      R"("codOrigemValorReferencia":7,"quantidadeDesdobraUnidade":5}]}])"));
    EXPECT_TRUE(erros.empty());
}

// The tie-break flag: a bidder that asked for the small-business preference placed first, the
// position read as a number, so "01" is first place as well.
TEST_F(DMLicitacaoFase1Test, TheTieBreakFlagTakesAPreferringBidderPlacedFirstReadAsANumber) {
    const struct {
        const char *subem, *preferencia;
        bool criterio;
    } casos[] = {
        {"1", "S", true}, {"01", "S", true}, {" 1", "S", true}, {"2", "S", false}, {"1", "N", false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string("SUBEM '") + c.subem + "', USA_PREFERENCIA " + c.preferencia);
        conn->ExecSQL(QStringLiteral("UPDATE CADPRO_FINAL SET SUBEM = '%1' WHERE DB = 1 AND NUMLIC = 60")
                          .arg(QString::fromLatin1(c.subem)));
        conn->ExecSQL(QStringLiteral("UPDATE PROLICS SET USA_PREFERENCIA = '%1' WHERE DB = 1 AND NUMLIC = 60")
                          .arg(QString::fromLatin1(c.preferencia)));
        EXPECT_EQ(Corpo(60, 2019)["criterioDesempateMEEPP"], c.criterio);
    }
}

TEST_F(DMLicitacaoFase1Test, GlobalWithoutItemGroupsIsOneProposalForAllItems) {
    conn->ExecSQL("UPDATE CADPROLIC SET LOTELIC = NULL WHERE DB = 1 AND NUMLIC = 60");
    const TJson j = Corpo(60, 2019);
    // One item per product and unit: P1 (items 1 and 3: 25 + 10) and P2 (60), each numbered 1. With
    // the same number, description and quantity they come in the order of the product's court code
    // as text: P2's missing code "-1" before P1's "123456".
    EXPECT_EQ(j["lote"],
              TJson::parse(R"([{"numeroLote":1,"descricaoLote":"PROPOSTA PARA TODOS OS ITENS","item":[)"
                           R"({"numeroItem":1,"quantidade":1,"descricao":"PROPOSTA PARA TODOS OS ITENS",)"
                           R"("codUnidadeMedida":16,"valorDeReferencia":60,"precoMaximo":false,)"
                           R"("codOrigemValorReferencia":7,"quantidadeDesdobraUnidade":1},)"
                           R"({"numeroItem":1,"quantidade":1,"descricao":"PROPOSTA PARA TODOS OS ITENS",)"
                           R"("codigoUnicoMercadoriaOuServico":123456,"codUnidadeMedida":1,)"
                           R"("valorDeReferencia":35,"precoMaximo":false,"codOrigemValorReferencia":7}]}])"));
    EXPECT_EQ(j["codTipoLicitacaoCriterioJulgamento"], 1) << "no item group before 2020";
}

TEST_F(DMLicitacaoFase1Test, AProcessWithoutItsRecordsGivesEachMissingPartAsAnErrorRow) {
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 68));
    dm->MontaJSON(dm->qryVisualizaEnvio, 2019, {}, {});
    EXPECT_EQ(Mensagens(), QStringList({"Nenhum responsável encontrado para o processo licitatório.",
                                        "Não foi informado nenhum parecer para este processo.",
                                        "Nenhuma comissão cadastrada para o processo licitatório",
                                        "A Declaração de Existência de Recursos não foi informada.",
                                        "Não foi informada publicação de edital para este processo."}));
    EXPECT_EQ(erros[0].Detalhe, "Processo 000068/21");
    EXPECT_EQ(erros[2].Detalhe, "Nenhuma comissão cadastrada para licitação: 000068/21");
    EXPECT_EQ(erros[4].Detalhe, "Proc. Licitatório 000068/21");
    EXPECT_EQ(erros[0].Arquivo, "LICITACAOFASE1");

    erros.clear();
    conn->ExecSQL("UPDATE DESFOR SET UF = 'XX' WHERE CODIF = 303");
    dm->MontaJSON(dm->qryVisualizaEnvio, 2020, {}, {});
    EXPECT_EQ(erros.size(), 4u) << "no resource check from 2020";
    ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 61));
    erros.clear();
    const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, 2020, {}, {}));
    ASSERT_FALSE(j["parecer"].empty());
    EXPECT_EQ(j["parecer"][0]["codUfRegistroOrgaoDeClasse"], 0) << "the element is still sent";
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Msg, "UF do fornecedor não informado!");
    EXPECT_EQ(erros[0].Detalhe, "Processo licitatório: 000061/21, Cód. Fornecedor: 303");
}

TEST_F(DMLicitacaoFase1Test, AfterASendBothKeysHoldTheIdAndAfterAResendBothHoldTheNewOne) {
    colare->Programar("POST", "/recepcao/LIC/LICITACAOFASE1/.*", TRespostaColare::Envio("4100", "R1"));
    dm->ListarRegistrosEnvio("03", "2021");
    Marcar(dm->qryVisualizaEnvio, "ENVIAR", {60});
    dm->TransmitirJSON("03", "2021");
    ASSERT_EQ(Pedidos("POST").size(), 1u);
    EXPECT_EQ(Pedidos("POST")[0].Alvo, "/recepcao/LIC/LICITACAOFASE1/03/2021");
    EXPECT_TRUE(erros.empty());
    EXPECT_EQ(Campo(60, "CODTCE"), "4100");
    EXPECT_EQ(Campo(60, "AUTORIZACAO_TCE"), "4100");
    EXPECT_EQ(Campo(60, "ENVIOTCE"), "L1");
    EXPECT_EQ(Valor("SELECT DTENVIO_TCE FROM CADLIC WHERE DB = 1 AND NUMLIC = 60").toDateTime(),
              QDateTime(QDate(2021, 4, 5), QTime(9, 8, 7)));
    EXPECT_EQ(Valor("SELECT CODTCE FROM CADLIC WHERE DB = 2 AND NUMLIC = 60").toString(), "")
        << "entity 2's process of the same number";
    EXPECT_EQ(dialogos->Last().Text, "Transmissão concluída com sucesso.");

    colare->Programar("PUT", "/recepcao/LIC/LICITACAOFASE1/.*", TRespostaColare::Envio("4200", "R2"));
    dm->ListarRegistrosReenvio("03", "2021");
    Marcar(dm->qryVisualizaReenvio, "ENVIAR", {60});
    dm->RetransmitirJSON("03", "2021", "2", "Correção");
    const auto puts = Pedidos("PUT");
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0].Alvo, "/recepcao/LIC/LICITACAOFASE1/03/2021/4100");
    const TJson corpo = TColareJson::Ler(QByteArray::fromStdString(puts[0].Corpo));
    EXPECT_EQ(corpo["codTipoEnvio"], 2);
    EXPECT_EQ(corpo["motivoAtualizacaoCorrecao"], "Correção");
    EXPECT_EQ(Campo(60, "CODTCE"), "4200");
    EXPECT_EQ(Campo(60, "AUTORIZACAO_TCE"), "4200");
    const QString log =
        Valor("SELECT LOG FROM LOG_DB WHERE TABELA = 'CADLIC' AND ACAO = 'ALTEROU'").toString();
    EXPECT_EQ(log.split(kBrFase1),
              QStringList({"Usuário Login: joao", "Usuário Nome: João Souza", "", "Layout: Licitação Fase 1 ",
                           "Tipo Envio: Reenvio ", "Mês Reenvio: 03", "Ano Reenvio: 2021",
                           "Chave Licitação: 60", "Data Reenvio: 05/04/2021 09:08:07",
                           "Chave ColareAnterior: 4100", "Chave Colare: 4200"}));
}

TEST_F(DMLicitacaoFase1Test, ANullMandatoryDateOrAUnitWithoutCourtCodeStopsOnlyItsProcess) {
    const struct {
        const char *caso;
        const char *sql;
        const char *msg, *detalhe;
    } casos[] = {
        {"null opening date", "UPDATE CADLIC SET DTENV = NULL WHERE DB = 1 AND NUMLIC = 60",
         "Data obrigatória não informada: dataPrevistaAberturaSessao.",
         "Proc. Licit. 000060/19: o campo DTENV (dataPrevistaAberturaSessao) está vazio; o registro não foi "
         "enviado."},
        {"unit without court code", "UPDATE CADUNIMEDIDA SET TCEMT_COD = NULL WHERE SIGLA = 'UN'",
         "Código de Medida do ZUV é inválido ou não foi informado.",
         "Cadastro de Unidade de medida - Sigla UN do QUVA"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        erros.clear();
        colare->Limpar();
        conn->ExecSQL("UPDATE CADLIC SET CODTCE = NULL, AUTORIZACAO_TCE = NULL, ENVIOTCE = NULL, DTENV = "
                      "'2019-06-20' WHERE DB = 1 AND NUMLIC IN (60, 61)");
        conn->ExecSQL("UPDATE CADUNIMEDIDA SET TCEMT_COD = '1' WHERE SIGLA = 'UN'");
        conn->ExecSQL(QString::fromLatin1(c.sql));
        colare->Programar("POST", "/recepcao/LIC/LICITACAOFASE1/.*", TRespostaColare::Envio("4300", "R"));
        dm->ListarRegistrosEnvio("03", "2021");
        Marcar(dm->qryVisualizaEnvio, "ENVIAR", {60, 61});
        dm->TransmitirJSON("03", "2021");
        ASSERT_FALSE(erros.empty());
        EXPECT_EQ(erros[0].Msg, QString::fromUtf8(c.msg));
        EXPECT_EQ(erros[0].Detalhe, QString::fromUtf8(c.detalhe));
        const auto posts = Pedidos("POST");
        ASSERT_EQ(posts.size(), 1u) << "only 61";
        EXPECT_EQ(posts[0].Corpo.find("1899"), std::string::npos);
        EXPECT_EQ(posts[0].Corpo.find("\"codUnidadeMedida\":-1"), std::string::npos);
        EXPECT_EQ(Campo(60, "CODTCE"), "");
        EXPECT_EQ(Campo(61, "CODTCE"), "4300");
    }
}

TEST_F(DMLicitacaoFase1Test, AFailedResendSaysReenviadosAndTheGeneralSendErrorHasItsBlank) {
    conn->ExecSQL("UPDATE CADLIC SET CODTCE = '8003', AUTORIZACAO_TCE = '8003', ENVIOTCE = 'L1' WHERE DB = 1 "
                  "AND NUMLIC = 61");
    colare->Programar("PUT", "/recepcao/LIC/LICITACAOFASE1/.*",
                      TRespostaColare::Json(200, R"({"arquivo":{"recibo":"R"}})"));
    dm->ListarRegistrosReenvio("03", "2021");
    Marcar(dm->qryVisualizaReenvio, "ENVIAR", {61});
    dm->RetransmitirJSON("03", "2021", "2", "motivo");
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Msg, "Erro inesperado no reenvio dos dados da Licitação Fase 1.");
    const QStringList linhas = erros[0].Detalhe.split(kBrFase1);
    EXPECT_EQ(linhas.value(0),
              "Ocorreu um erro inesperado ao tentar reenviar os dados da Licitação Fase 1. O "
              "seguinte erro ocorreu:");
    EXPECT_EQ(linhas.value(1), "Erro geral ao enviar Json LIC/LICITACAOFASE1.");
    EXPECT_EQ(dialogos->Last().Text,
              "Alguns registros não foram reenviados devido inconsistências.Verifique a "
              "aba \"Log de erros\" para mais detalhes.");
    EXPECT_EQ(Campo(61, "CODTCE"), "8003");
}

TEST_F(DMLicitacaoFase1Test, HomologationUploadsTheProcessPdfOrNamesTheMissingOne) {
    conn->ExecSQL("INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, TIPO, CHAVE, NUMLIC, TPARQDIGITAL, "
                  "ARQDIGITAL) VALUES (1, 765, 3, '62/2021', 62, 'PDF', :B)",
                  {{"B", QByteArray("%PDF-h62")}});
    conn->ExecSQL("UPDATE CADLIC SET CODTCE = '8003', AUTORIZACAO_TCE = '8003', ENVIOTCE = 'L1' WHERE DB = 1 "
                  "AND NUMLIC = 61");
    dm->ListarRegistrosNaoHomologados({"8001;05;2021;REC-62", "8003;02;2021;REC-61"});
    Marcar(dm->qryVisualizaNaoHomologados, "HOMOLOGAR", {62, 61});
    dm->HomologarEnvio();
    const auto puts = Pedidos("PUT");
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0].Alvo, "/recepcao/LIC/LICITACAOFASE1/05/2021/8001/homologar");
    ASSERT_EQ(puts[0].Partes.size(), 1u);
    EXPECT_EQ(puts[0].Partes[0].filename, "HOMOLOG_DE_ENVIO_LICITACAOFASE1_62_2021.PDF");
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Msg, "Erro inesperado na homologação dos envios da Licitação Fase 1.");
    EXPECT_TRUE(
        erros[0].Detalhe.endsWith("O PDF de Homologação não está vinculado à Licitação!\rChave QUVA: 61"))
        << erros[0].Detalhe.toStdString();
}

TEST_F(DMLicitacaoFase1Test, PublicationDocumentsAreUploadedNumberedAfterTheirPrefixAndTheFirstIdServesAll) {
    for (int pk : {771, 772})
        conn->ExecSQL("INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, ID_DOC, TIPO, CHAVE, NUMLIC, "
                      "TPARQDIGITAL, ARQDIGITAL) VALUES (1, :PK, :PK, 1, '61/2021', 61, 'PDF', :B)",
                      {{"PK", pk}, {"B", QByteArray("%PDF-pub")}});
    colare->Programar("POST", "/recepcao/arquivo/upload", TRespostaColare::Upload("PUB-61"));
    const TJson j = Corpo(61, 2021);
    const auto posts = Pedidos("POST");
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0].Partes[0].filename, "PUBLICACAO_n1_61_2021.PDF");
    EXPECT_EQ(posts[1].Partes[0].filename, "PUBLICACAO_n2_61_2021.PDF");
    ASSERT_EQ(j["publicacao"].size(), 1u);
    EXPECT_EQ(j["publicacao"][0]["idDocumentoPDF"], "PUB-61");
}

TEST_F(DMLicitacaoFase1Test, AnOpinionTakesItsAuthorsDocumentOnlyWhenItsKindIsGivenAndIsNotC) {
    conn->ExecSQL("INSERT INTO DESFORCRC (DB, CODCRC, CODIF, DESCCERTIDAO, DOCNUMCRC) "
                  "VALUES (1, 9, 303, 'oab', 'OAB-303')");
    const struct {
        const char *Tipo;
        const char *Registro;
    } casos[] = {{"'O'", "OAB-GO 1234"}, {"'C'", "OAB-303"}, {"NULL", "OAB-303"}};
    for (const auto &c : casos) {
        conn->ExecSQL(QStringLiteral("UPDATE PARECERLIC SET PARECERRESPTPDOC = %1 WHERE CODPARECER = 3")
                          .arg(QLatin1String(c.Tipo)));
        const TJson j = Corpo(61, 2021);
        ASSERT_EQ(j["parecer"].size(), 1u) << c.Tipo;
        EXPECT_EQ(j["parecer"][0]["numeroRegistroOrgaoDeClasse"], c.Registro) << c.Tipo;
    }
}

// Phase 1's opinions are distinct with the author's supplier code: an author registered twice as a
// supplier gives the opinion once per register entry, here twice with the same content.
TEST_F(DMLicitacaoFase1Test, AnOpinionWhoseAuthorIsRegisteredTwiceGoesOncePerRegisterEntry) {
    conn->ExecSQL("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP, UF) "
                  "VALUES (1, 304, 304, 'Ana Jurista', '999.888.777-66', '2', 'go')");
    const TJson j = Corpo(61, 2021);
    const TJson parecer = TJson::parse(R"({"dataParecer":"2021-02-01","codTipoParecer":1,)"
                                       R"("numeroCpf":"999.888.777-66","numeroRegistroOrgaoDeClasse":"OAB-GO 1234",)"
                                       R"("codUfRegistroOrgaoDeClasse":52})");
    EXPECT_EQ(j["parecer"], TJson::array({parecer, parecer}));
}

// The nature of the expense and the source of an allocation are the concatenations of the budget
// sheet's parts: with one part missing the whole code is missing, and it is sent as 0.
TEST_F(DMLicitacaoFase1Test, AnAllocationWithAPartOfItsCodeMissingSendsThatCodeAsZero) {
    ConfereDotacaoComParteFaltando(95, [&] {
        std::vector<TJson> listas;
        for (const int exercicio : {2019, 2020})
            listas.push_back(Corpo(60, exercicio)["recursoOrcamentario"][0]["dotacao"]);
        return listas;
    });
}

// A contest ("CONCURSO") sends its prize as the object's text and neither judging criterion nor
// nature of the object, in both bodies.
TEST_F(DMLicitacaoFase1Test, AContestSendsItsPrizeAndNeitherCriterionNorNature) {
    conn->ExecSQL("INSERT INTO MODLIC (DB, PK_MODLIC, CODMOD, DESCMODLEI) VALUES (1, 90, 90, 'CONCURSO')");
    conn->ExecSQL("UPDATE CADLIC SET CODMOD = 90 WHERE NUMLIC = 60");
    const QString objeto = Valor("SELECT DISCR FROM CADLIC WHERE NUMLIC = 60").toString();
    for (const int exercicio : {2019, 2020}) {
        const TJson j = Corpo(60, exercicio);
        EXPECT_FALSE(j.contains("codTipoLicitacaoCriterioJulgamento")) << exercicio;
        EXPECT_FALSE(j.contains("codNaturezaObjeto")) << exercicio;
        EXPECT_EQ(j["descricaoPremioOuRemuneracaoConcurso"], objeto.toStdString()) << exercicio;
        EXPECT_EQ(j["codModalidadeLicitacao"], 4) << exercicio;
    }
}

// Every resource row is one element carrying the whole list of the process's allocations.
TEST_F(DMLicitacaoFase1Test, TwoResourceRowsCarryTheSameAllocations) {
    const TJson antes = Corpo(60, 2019);
    ASSERT_EQ(antes["recursoOrcamentario"].size(), 1u);
    conn->ExecSQL("INSERT INTO RECURSOLIC (DB, NUMLIC, TRANSFCONV_EST, TRANSFCONV_FED) VALUES (1, 60, 'N', 's')");
    for (const int exercicio : {2019, 2020}) {
        const TJson recursos = Corpo(60, exercicio)["recursoOrcamentario"];
        ASSERT_EQ(recursos.size(), 2u) << exercicio;
        EXPECT_EQ(recursos[0]["dotacao"], antes["recursoOrcamentario"][0]["dotacao"]) << exercicio;
        EXPECT_EQ(recursos[1]["dotacao"], recursos[0]["dotacao"]) << exercicio;
        EXPECT_EQ(recursos[0]["codOrigemRecurso"].get<int>() + recursos[1]["codOrigemRecurso"].get<int>(),
                  antes["recursoOrcamentario"][0]["codOrigemRecurso"].get<int>() + 3)
            << exercicio;
    }
}

// A process removed between the listing and the send is skipped: nothing is sent, no error row, and
// the run closes with its success message.
TEST_F(DMLicitacaoFase1Test, AProcessGoneBeforeTheSendIsSkippedSilently) {
    dm->ListarRegistrosEnvio("03", "2021");
    Marcar(dm->qryVisualizaEnvio, "ENVIAR", {60});
    conn->ExecSQL("DELETE FROM CADLIC WHERE NUMLIC = 60");
    dm->TransmitirJSON("03", "2021");
    EXPECT_TRUE(Pedidos("POST").empty());
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0].Msg.toStdString());
    EXPECT_EQ(dialogos->Last().Text, "Transmissão concluída com sucesso.");
}

// From 2020 an annex stored as "pdf" in small letters is uploaded (the upload compares in capitals)
// but is not listed among the notice and annexes (the list compares exactly).
TEST_F(DMLicitacaoFase1Test, AnAnnexInSmallLettersIsUploadedButNotListed) {
    conn->ExecSQL("UPDATE DOCUMENTOS_RTF SET NOME_ARQDIGITAL_TCE = NULL, ARQDIGITAL = x'25504446' WHERE "
                  "PK_DOCUMENTOS_RTF = 764");
    colare->Programar("POST", "/recepcao/arquivo/upload", TRespostaColare::Upload("ANX-NOVO"));
    const TJson j = Corpo(60, 2020);
    const auto uploads = Pedidos("POST");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].Partes.at(0).filename, "ANEXO_60_2019.PDF");
    EXPECT_EQ(Valor("SELECT NOME_ARQDIGITAL_TCE FROM DOCUMENTOS_RTF WHERE PK_DOCUMENTOS_RTF = 764").toString(),
              "ANX-NOVO");
    EXPECT_EQ(j["editalEAnexos"],
              TJson::parse(R"([{"codTipoEditalAnexos":1,"descricao":"Edital completo","idDocumentoPDF":"ANX-60"}])"));
}

// The first-send list takes an ordinary process that is ready (status 3) or that already has items,
// whatever its status: 65 (status 1) joins the list once it has an item.
TEST_F(DMLicitacaoFase1Test, TheSendListTakesAProcessWithItemsWhateverItsStatus) {
    conn->ExecSQL("INSERT INTO CADPROLIC (DB, PK_CADPROLIC, NUMLIC, ITEM, CADPRO, QUAN1, VAMED1, VATOMED1, FICHA) "
                  "VALUES (1, 651, 65, 1, 'P2', 1, 20, 20, 7)");
    dm->ListarRegistrosEnvio("03", "2021");
    EXPECT_TRUE(Numlics(dm->qryVisualizaEnvio).contains("65")) << Numlics(dm->qryVisualizaEnvio).join(',').toStdString();
    // An item of entity 2 under the same number does not make entity 1's process ready.
    conn->ExecSQL("UPDATE CADPROLIC SET DB = 2 WHERE PK_CADPROLIC = 651");
    dm->ListarRegistrosEnvio("03", "2021");
    EXPECT_FALSE(Numlics(dm->qryVisualizaEnvio).contains("65"));
}

// The small-business flags: the exclusive destination from the process (MICROEMPRESA 1), the
// subcontracting from an item with ITEM_LC147 filled, the object-share limit from an item marked 'S';
// and the guests of an invitation are the process's own bidders, not another entity's.
TEST_F(DMLicitacaoFase1Test, TheSmallBusinessFlagsAndTheGuestsComeFromTheProcessAndItsOwnItems) {
    const struct {
        const char *caso, *sql;
        bool destinacao, subcontratacao, limite;
    } casos[] = {
        {"nothing marked", "UPDATE CADLIC SET MICROEMPRESA = NULL WHERE DB = 1 AND NUMLIC = 61", false, false,
         false},
        {"process marked 0", "UPDATE CADLIC SET MICROEMPRESA = 0 WHERE DB = 1 AND NUMLIC = 61", false, false, false},
        {"process marked 1", "UPDATE CADLIC SET MICROEMPRESA = 1 WHERE DB = 1 AND NUMLIC = 61", true, false, false},
        {"item of LC 147", "UPDATE CADPROLIC SET ITEM_LC147 = 'N' WHERE PK_CADPROLIC = 611", false, true, false},
        {"item marked N", "UPDATE CADPROLIC SET MICROEMPRESA = 'N' WHERE PK_CADPROLIC = 611", false, false, false},
        {"item marked S", "UPDATE CADPROLIC SET MICROEMPRESA = 'S' WHERE PK_CADPROLIC = 611", false, false, true},
    };
    conn->ExecSQL("INSERT INTO PROLICS (DB, NUMLIC, CODIF, SESSAO, STATUS) VALUES (2, 61, 302, 1, 'A')");
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        conn->ExecSQL("UPDATE CADLIC SET MICROEMPRESA = NULL WHERE DB = 1 AND NUMLIC = 61");
        conn->ExecSQL("UPDATE CADPROLIC SET ITEM_LC147 = NULL, MICROEMPRESA = NULL WHERE PK_CADPROLIC = 611");
        conn->ExecSQL(QString::fromLatin1(c.sql));
        const TJson j = Corpo(61, 2021);
        EXPECT_EQ(j["destinacaoExclusivaMEEPP"], c.destinacao);
        EXPECT_EQ(j["subcontratacaoMEEPP"], c.subcontratacao);
        EXPECT_EQ(j["limitePercObjetoContratacaoMEEPP"], c.limite);
        EXPECT_EQ(j["numeroDeConvidados"], 2) << "entity 2's bidder is not a guest";
    }
}

// The guests of an invitation are its bidders' rows that name a supplier, one per row (a supplier
// in two sessions counts twice); a row without a supplier is no guest.
TEST_F(DMLicitacaoFase1Test, TheGuestsAreTheInvitationsRowsThatNameASupplier) {
    const struct {
        const char *caso, *sql;
        int convidados;
    } casos[] = {
        {"a row without supplier", "INSERT INTO PROLICS (DB, NUMLIC, SESSAO, STATUS) VALUES (1, 61, 1, 'A')", 2},
        {"a supplier again in a second session",
         "INSERT INTO PROLICS (DB, NUMLIC, CODIF, SESSAO, STATUS) VALUES (1, 61, 301, 2, 'A')", 3},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        conn->ExecSQL("DELETE FROM PROLICS WHERE DB = 1 AND NUMLIC = 61 AND (CODIF IS NULL OR SESSAO = 2)");
        conn->ExecSQL(QString::fromLatin1(c.sql));
        EXPECT_EQ(Corpo(61, 2021)["numeroDeConvidados"], c.convidados);
    }
}

// Under "GLOBAL" each item group carries its own description and only its own items; an item
// without a group stands in group 1 for the whole proposal.
TEST_F(DMLicitacaoFase1Test, UnderGlobalEachItemGroupHasItsOwnDescriptionAndItems) {
    conn->ExecSQL("INSERT INTO CADLOTELIC (DB, NUMLIC, LOTELIC, DESCR) VALUES (1, 60, 3, 'Lote de limpeza')");
    conn->ExecSQL("UPDATE CADPROLIC SET LOTELIC = 3 WHERE PK_CADPROLIC = 602");
    const TJson lotes = Corpo(60, 2019)["lote"];
    const struct {
        int numero;
        const char *descricao;
        std::vector<int> itens;
    } esperados[] = {{1, "PROPOSTA PARA TODOS OS ITENS", {1}}, {2, "Lote de papelaria", {1}}, {3, "Lote de limpeza", {2}}};
    ASSERT_EQ(lotes.size(), std::size(esperados)) << lotes.dump();
    for (size_t k = 0; k < std::size(esperados); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(lotes[k]["numeroLote"], esperados[k].numero);
        EXPECT_EQ(lotes[k]["descricaoLote"], esperados[k].descricao);
        std::vector<int> itens;
        for (const auto &i : lotes[k]["item"])
            itens.push_back(i["numeroItem"].get<int>());
        EXPECT_EQ(itens, esperados[k].itens);
    }
    EXPECT_EQ(lotes[0]["item"][0]["valorDeReferencia"], 10) << "the whole proposal is valued by its total";
    EXPECT_EQ(lotes[2]["item"][0]["valorDeReferencia"], 20) << "an item of a group by its unit price";
}

// The committees and their members are those the entity's own process links: entity 2's links under
// the same process number add neither a committee nor a member.
TEST_F(DMLicitacaoFase1Test, TheCommitteesAndMembersAreThoseOfTheEntitysOwnProcess) {
    conn->ExecSQL("INSERT INTO COMISSAO (DB, CODCOMISS, TIPO, PORTARIADECRETO, PORTARIA, DATA, DT_INI_VIGE) "
                  "VALUES (2, 11, 'ESPECIAL', 'DECRETO', '3/2021', '2021-01-02', '2021-01-05')");
    conn->ExecSQL("INSERT INTO LICITCOMISS (DB, NUMLIC, CODCOMISS, CODIGO) VALUES (2, 61, 11, 1)");
    conn->ExecSQL("INSERT INTO LICITCOMISS (DB, NUMLIC, CODCOMISS, CODIGO) VALUES (2, 61, 10, 2)");
    // A special committee named by decree: kind 1, act 2.
    conn->ExecSQL("INSERT INTO COMISSAO (DB, CODCOMISS, TIPO, PORTARIADECRETO, PORTARIA, DATA, DT_INI_VIGE) "
                  "VALUES (1, 12, 'especial', 'decreto', '5/2021', '2021-01-03', '2021-01-06')");
    conn->ExecSQL("INSERT INTO LICITCOMISS (DB, NUMLIC, CODCOMISS, CODIGO) VALUES (1, 61, 12, 3)");
    conn->ExecSQL("INSERT INTO MEMBROS (DB, CODCOMISS, CODIGO, CPF, NOME, CARGO, CARGOTP) "
                  "VALUES (1, 12, 3, '444.444.444-44', 'Elisa', 'PRESIDENTE', 'AGENTE POLÍTICO')");
    const TJson comissoes = Corpo(61, 2021)["comissao"];
    ASSERT_EQ(comissoes.size(), 2u) << comissoes.dump();
    EXPECT_EQ(comissoes[0]["numeroAtoNomeacao"], "12/2019");
    EXPECT_EQ(comissoes[0]["codTipoComissao"], 2);
    EXPECT_EQ(comissoes[0]["codTipoAtoNomeacao"], 1);
    EXPECT_EQ(comissoes[0]["membro"],
              TJson::parse(R"([{"numeroCpf":"111.111.111-11","codAtribuicao":6,"codNaturezaCargo":1}])"));
    EXPECT_EQ(comissoes[1]["numeroAtoNomeacao"], "5/2021");
    EXPECT_EQ(comissoes[1]["codTipoComissao"], 1);
    EXPECT_EQ(comissoes[1]["codTipoAtoNomeacao"], 2);
    EXPECT_EQ(comissoes[1]["membro"],
              TJson::parse(R"([{"numeroCpf":"444.444.444-44","codAtribuicao":3,"codNaturezaCargo":5}])"));
}

// The procedure is a price registry (2) when REGISTROPRECO says "S" in any case, else ordinary (1).
TEST_F(DMLicitacaoFase1Test, ThePriceRegistryMarkInAnyCaseGivesProcedureTwo) {
    const struct {
        const char *registro;
        int natureza;
    } casos[] = {{"'S'", 2}, {"'s'", 2}, {"'N'", 1}, {"NULL", 1}};
    for (const auto &c : casos) {
        conn->ExecSQL(QStringLiteral("UPDATE CADLIC SET REGISTROPRECO = %1 WHERE DB = 1 AND NUMLIC = 61")
                          .arg(QLatin1String(c.registro)));
        EXPECT_EQ(Corpo(61, 2021)["codNaturezaProcedimento"], c.natureza) << c.registro;
    }
}

// The origin of a resource: a state transfer (2) before a federal one (3), else own funds (1), the
// marks read in any case.
TEST_F(DMLicitacaoFase1Test, TheResourceOriginIsStateBeforeFederalElseOwn) {
    const struct {
        const char *estadual, *federal;
        int origem;
    } casos[] = {{"N", "N", 1}, {"s", "N", 2}, {"S", "S", 2}, {"N", "s", 3}, {"NULL", "S", 3}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.estadual) + "/" + c.federal);
        const auto marca = [](const char *m) {
            return QString::fromLatin1(m) == "NULL" ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(QLatin1String(m));
        };
        conn->ExecSQL(QStringLiteral("UPDATE RECURSOLIC SET TRANSFCONV_EST = %1, TRANSFCONV_FED = %2 "
                                     "WHERE DB = 1 AND NUMLIC = 60")
                          .arg(marca(c.estadual), marca(c.federal)));
        const TJson recursos = Corpo(60, 2019)["recursoOrcamentario"];
        ASSERT_EQ(recursos.size(), 1u);
        EXPECT_EQ(recursos[0]["codOrigemRecurso"], c.origem);
    }
}

// A resource row counts only when an item of the process has an allocation of the register: items
// whose sheet is unknown leave the declaration missing (an error before 2020, an empty list after).
TEST_F(DMLicitacaoFase1Test, AResourceRowCountsOnlyWhenAnItemHasARegisteredAllocation) {
    conn->ExecSQL("UPDATE CADPROLIC SET FICHA = 999 WHERE DB = 1 AND NUMLIC = 60");
    EXPECT_EQ(Corpo(60, 2019)["recursoOrcamentario"], TJson::array());
    EXPECT_TRUE(Mensagens().contains("A Declaração de Existência de Recursos não foi informada."))
        << Mensagens().join('|').toStdString();
    erros.clear();
    EXPECT_EQ(Corpo(60, 2020)["recursoOrcamentario"], TJson::array());
    EXPECT_TRUE(erros.empty());
}

// The nature "others" (9999) sends its description at the top of the body before 2020 only; from
// 2020 it goes with the detailed nature.
TEST_F(DMLicitacaoFase1Test, TheOtherNaturesDescriptionIsATopLevelKeyBefore2020Only) {
    conn->ExecSQL("UPDATE CADLIC SET ESPECIETCE = 9999 WHERE DB = 1 AND NUMLIC = 61");
    EXPECT_EQ(Corpo(61, 2019)["descricaoNaturezaObjetoOutros"], "Impressos");
    EXPECT_FALSE(Corpo(61, 2021).contains("descricaoNaturezaObjetoOutros"));
    conn->ExecSQL("UPDATE CADLIC SET ESPECIETCE = 1 WHERE DB = 1 AND NUMLIC = 61");
    EXPECT_FALSE(Corpo(61, 2019).contains("descricaoNaturezaObjetoOutros"));
}

// A process without court id but already marked as sent is not offered for the first send.
TEST_F(DMLicitacaoFase1Test, TheSendListLeavesOutAProcessMarkedAsSentEvenWithoutCourtId) {
    conn->ExecSQL("UPDATE CADLIC SET ENVIOTCE = 'L1' WHERE DB = 1 AND NUMLIC = 61");
    dm->ListarRegistrosEnvio("03", "2021");
    EXPECT_EQ(Numlics(dm->qryVisualizaEnvio), QStringList({"16", "68", "60"}));
}

// The bid's exercise is the process's year (ANO), not the year of its administrative process, which
// goes only into the administrative number.
TEST_F(DMLicitacaoFase1Test, TheBidsExerciseIsTheProcessYearNotTheAdministrativeProcessYear) {
    conn->ExecSQL("UPDATE CADLIC SET PROCESSO_ANO = '2020' WHERE DB = 1 AND NUMLIC = 61");
    const TJson j = Corpo(61, 2021);
    EXPECT_EQ(j["exercicioLicitacao"], 2021);
    EXPECT_EQ(j["numeroProcessoAdministrativo"], "61/2020");
}

} // namespace
