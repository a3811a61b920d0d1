// The bidding phase-2 layout on the fixture database and the loopback court: the lists, the
// bidders' qualification, results of a won, a deserted and a revoked process, the ids by exercise
// and kind of send, the minutes check and the write-back.
#include "court/layouts/DMLicitacaoFase2.h"
#include "LicitacaoFixture.h"

#include <algorithm>

namespace {

// Phase 1 sent for all of them (L1) unless said; pregão, unit prices.
//  70: won by 300 over 305 in session 2 (two items), 71: concluded without homologation date,
//  72: deserted, 73: revoked, 74: deserted without minutes, 75: already sent by phase 2.
const char *kFixtura = R"SQL(
INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, INSCIM, CODTIP, UF, TIPO_EMPRESA) VALUES (1, 305, 305, 'Gráfica Sul', '98.765.432/0001-10', '5566', '01', 'XX', 'ME');
INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP, UF) VALUES (1, 306, 306, 'Sem Proposta', '11.111.111/0001-11', '01', 'GO');
INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, PROCESSO, PROCESSO_ANO, ANO, NUMPRO, DATAE, DTENV, DTADJ, DTHOM, DISCR7, CODMOD, MODLIC, COMP, CODTCE, AUTORIZACAO_TCE, ENVIOTCE)
  VALUES (1, 70, 70, 1, '000070/21', '70', '2021', '2021', 1, '2021-02-01', '2021-02-10', '2021-02-20', '2021-02-22', 'MENOR PRECO UNITARIO', 4, 'PP01', '3', '8100', '8100', 'L1');
INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, ANO, DATAE, DTENV, DTADJ, CODMOD, MODLIC, COMP, CODTCE, AUTORIZACAO_TCE, ENVIOTCE)
  VALUES (1, 71, 71, 1, '000071/21', '2021', '2021-02-01', '2021-02-10', '2021-02-20', 4, 'PP01', '3', '8101', '8101', 'L1');
INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, ANO, DATAE, DTENV, DISCR7, CODMOD, MODLIC, COMP, CODTCE, AUTORIZACAO_TCE, ENVIOTCE)
  VALUES (1, 72, 72, 1, '000072/21', '2021', '2021-02-01', '2021-02-11', 'MENOR PRECO UNITARIO', 4, 'PP01', '5', '8102', '8102', 'L1');
INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, ANO, DATAE, DTENV, CODMOD, MODLIC, COMP, CODTCE, AUTORIZACAO_TCE, ENVIOTCE)
  VALUES (1, 73, 73, 1, '000073/21', '2021', '2021-02-01', '2021-02-12', 4, 'PP01', '7', '8103', '8103', 'L1');
INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, ANO, DATAE, DTENV, CODMOD, MODLIC, COMP, CODTCE, AUTORIZACAO_TCE, ENVIOTCE)
  VALUES (1, 74, 74, 1, '000074/21', '2021', '2021-02-01', '2021-02-13', 4, 'PP01', '5', '8104', '8104', 'L1');
INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, ANO, DATAE, DTENV, DTADJ, DTHOM, CODMOD, MODLIC, COMP, CODTCE, AUTORIZACAO_TCE, ENVIOTCE)
  VALUES (1, 75, 75, 1, '000075/21', '2021', '2021-02-01', '2021-02-14', '2021-02-20', '2021-02-22', 4, 'PP01', '3', '9105', '8105', 'L2');

INSERT INTO CADPROLIC (DB, PK_CADPROLIC, NUMLIC, ITEM, CADPRO, QUAN1, VAMED1, VATOMED1) VALUES (1, 701, 70, 1, 'P1', 10, 2.5, 25);
INSERT INTO CADPROLIC (DB, PK_CADPROLIC, NUMLIC, ITEM, CADPRO, QUAN1, VAMED1, VATOMED1) VALUES (1, 702, 70, 2, 'P2', 3, 20, 60);
INSERT INTO CADPROLIC_DETALHE (DB, PK_CADPROLIC_DETALHE, FK_CADPROLIC, NUMLIC, ITEM_CADPROLIC) VALUES (1, 7011, 701, 70, 1);
INSERT INTO CADPROLIC_DETALHE (DB, PK_CADPROLIC_DETALHE, FK_CADPROLIC, NUMLIC, ITEM_CADPROLIC) VALUES (1, 7021, 702, 70, 2);
INSERT INTO CADLIC_SESSAO (DB, PK_CADLIC_SESSAO, NUMLIC, SESSAO) VALUES (1, 701, 70, 1);
INSERT INTO CADLIC_SESSAO (DB, PK_CADLIC_SESSAO, NUMLIC, SESSAO) VALUES (1, 702, 70, 2);
INSERT INTO PROLICS (DB, NUMLIC, CODIF, SESSAO, STATUS) VALUES (1, 70, 300, 1, 'A');
INSERT INTO PROLICS (DB, NUMLIC, CODIF, SESSAO, STATUS, DTCREDE) VALUES (1, 70, 300, 2, 'A', '2021-02-11');
INSERT INTO PROLICS (DB, NUMLIC, CODIF, SESSAO, STATUS) VALUES (1, 70, 305, 2, 'a');
INSERT INTO PROLICS (DB, NUMLIC, CODIF, SESSAO, STATUS) VALUES (1, 70, 306, 2, 'A');
INSERT INTO RECURSO_INTERPOSICAO_LIC (DB, COD_RECURSO, NUMLIC, SESSAO, CODIF, PRAZO_RESPEITADO) VALUES (1, 1, 70, 2, 300, 'n');
INSERT INTO CADPRO_PROPOSTA (DB, PK_CADPRO_PROPOSTA, NUMLIC, CODIF, SESSAO, STATUS, ITEMP, SUBEM, VAUN1, LC123) VALUES (1, 7001, 70, 300, 2, 'C', 1, '1', 2.4, 'S');
INSERT INTO CADPRO_PROPOSTA (DB, PK_CADPRO_PROPOSTA, NUMLIC, CODIF, SESSAO, STATUS, ITEMP, SUBEM, VAUN1) VALUES (1, 7002, 70, 300, 2, 'C', 2, '1', 19);
INSERT INTO CADPRO_PROPOSTA (DB, PK_CADPRO_PROPOSTA, NUMLIC, CODIF, SESSAO, STATUS, STATUSFOR, MOTIVOFOR, ITEMP, SUBEM, VAUN1) VALUES (1, 7003, 70, 305, 2, 'C', 'D', 'Marca recusada', 1, '2', 2.6);
INSERT INTO CADPRO_FINAL (DB, PK_CADPRO_FINAL, NUMLIC, CODIF, ITEMP, STATUS, SUBEM, ULT_SESSAO, VAUNF) VALUES (1, 701, 70, 300, 1, 'C', '1', 2, 2.4);
INSERT INTO CADPRO_FINAL (DB, PK_CADPRO_FINAL, NUMLIC, CODIF, ITEMP, STATUS, SUBEM, ULT_SESSAO, VAUNF) VALUES (1, 702, 70, 300, 2, 'C', '1', 2, 19);
INSERT INTO CADPRO_FINAL (DB, PK_CADPRO_FINAL, NUMLIC, CODIF, ITEMP, STATUS, SUBEM, ULT_SESSAO, VAUNF) VALUES (1, 703, 70, 305, 1, 'C', '2', 2, 2.6);
INSERT INTO CADPRO (DB, NUMLIC, CODIF, CADPRO, ITEM, ITEMP, STATUS, SUBEM, QUAN1, VAUNADT, VATOADT, ULT_SESSAO, FK_CADPROLIC_DETALHE) VALUES (1, 70, 300, 'P1', 1, 1, 'C', '1', 10, 2.4, 24, 2, 7011);
INSERT INTO CADPRO (DB, NUMLIC, CODIF, CADPRO, ITEM, ITEMP, STATUS, SUBEM, QUAN1, VAUNADT, VATOADT, ULT_SESSAO, FK_CADPROLIC_DETALHE) VALUES (1, 70, 300, 'P2', 2, 2, 'C', '1', 3, 19, 57, 2, 7021);
INSERT INTO CADPRO (DB, NUMLIC, CODIF, CADPRO, ITEM, ITEMP, STATUS, SUBEM, QUAN1, VAUNADT, VATOADT, ULT_SESSAO, FK_CADPROLIC_DETALHE) VALUES (1, 70, 305, 'P1', 1, 1, 'C', '2', 10, 2.6, 26, 2, 7011);
INSERT INTO CADPRO_STATUS (DB, NUMLIC, SESSAO, ITEMP, ITEM, ACEITO) VALUES (1, 70, 2, 1, 1, 'A');
INSERT INTO CADPRO_STATUS (DB, NUMLIC, SESSAO, ITEMP, ITEM, ACEITO) VALUES (1, 70, 2, 2, 2, 'd');
INSERT INTO RESPFASELIC (DB, NUMLIC, CODIF, NOME_FASE) VALUES (1, 70, 302, 'F2 - 1 Adjudicação');
INSERT INTO RESPFASELIC (DB, NUMLIC, CODIF, NOME_FASE) VALUES (1, 70, 303, 'F2 - 2 Homologação');
INSERT INTO RESPFASELIC (DB, NUMLIC, CODIF, NOME_FASE) VALUES (1, 70, 302, 'F1 - 2 Emissão do edital');
INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, TIPO, CHAVE, NUMLIC, TPARQDIGITAL, DATADOC, NOME_ARQDIGITAL_TCE) VALUES (1, 770, 6, '70/2021', 70, 'PDF', '2021-02-18', 'ATA-70');

INSERT INTO CADPROLIC (DB, PK_CADPROLIC, NUMLIC, ITEM, CADPRO, QUAN1) VALUES (1, 721, 72, 1, 'P1', 1);
INSERT INTO CADPROLIC (DB, PK_CADPROLIC, NUMLIC, ITEM, CADPRO, QUAN1) VALUES (1, 722, 72, 2, 'P2', 1);
INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, TIPO, CHAVE, NUMLIC, TPARQDIGITAL, DATADOC, NOME_ARQDIGITAL_TCE) VALUES (1, 772, 6, '72/2021', 72, 'PDF', '2021-02-19', 'ATA-72');
INSERT INTO CADPROLIC (DB, PK_CADPROLIC, NUMLIC, ITEM, CADPRO, QUAN1) VALUES (1, 731, 73, 1, 'P1', 1);
INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, TIPO, CHAVE, NUMLIC, TPARQDIGITAL, DATADOC, NOME_ARQDIGITAL_TCE) VALUES (1, 773, 6, '73/2021', 73, 'PDF', '2021-02-19', 'ATA-73');
INSERT INTO CADPROLIC (DB, PK_CADPROLIC, NUMLIC, ITEM, CADPRO, QUAN1) VALUES (1, 741, 74, 1, 'P1', 1);
INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, TIPO, CHAVE, NUMLIC, TPARQDIGITAL, DATADOC, NOME_ARQDIGITAL_TCE) VALUES (1, 775, 6, '75/2021', 75, 'PDF', '2021-02-19', 'ATA-75');
)SQL";

class DMLicitacaoFase2Test : public LicitacaoTest {
protected:
    void SetUp() override {
        LicitacaoTest::SetUp();
        TSqlScript::Run(*conn, QString::fromUtf8(kFixtura), QStringLiteral("fase2"));
        dm = Layout<TDMLicitacaoFase2>();
    }
    void TearDown() override {
        dm.reset();
        LicitacaoTest::TearDown();
    }
    TJson Corpo(int numlic, int exercicio, const QString &tipo = {}, const QString &motivo = {}) {
        TClientDataSet &ds = tipo.isEmpty() ? dm->qryVisualizaEnvio : dm->qryVisualizaReenvio;
        if (tipo.isEmpty())
            dm->ListarRegistrosEnvio("03", "2021");
        else
            dm->ListarRegistrosReenvio("03", "2021");
        EXPECT_TRUE(ds.Locate("NUMLIC", numlic)) << numlic;
        return TColareJson::Ler(dm->MontaJSON(ds, exercicio, tipo, motivo));
    }

    std::unique_ptr<TDMLicitacaoFase2> dm;
};

TEST_F(DMLicitacaoFase2Test, ListsOfferTheProcessesWhosePhaseOneWasSentAndThatEnded) {
    dm->ListarRegistrosEnvio("03", "2021");
    // Not 71 (concluded without a homologation date) nor 75 (sent by phase 2); 72 and 73 without dates.
    EXPECT_EQ(Numlics(dm->qryVisualizaEnvio), QStringList({"70", "72", "73", "74"}));
    conn->ExecSQL("UPDATE CADLIC SET DTHOM = '2021-02-25' WHERE DB = 1 AND NUMLIC = 71");
    dm->ListarRegistrosEnvio("03", "2021");
    EXPECT_EQ(Numlics(dm->qryVisualizaEnvio), QStringList({"70", "71", "72", "73", "74"}));
    dm->ListarRegistrosEnvio("01", "2021");
    EXPECT_TRUE(dm->qryVisualizaEnvio.IsEmpty()) << "by the month of DTENV";

    conn->ExecSQL("UPDATE CADLIC SET ENVIOTCE = 'L2', CODTCE = '9103' WHERE DB = 1 AND NUMLIC = 73");
    dm->ListarRegistrosReenvio("03", "2021");
    EXPECT_EQ(Numlics(dm->qryVisualizaReenvio), QStringList({"73", "75"}));
    ASSERT_TRUE(dm->qryVisualizaReenvio.Locate("NUMLIC", 75));
    EXPECT_EQ(dm->qryVisualizaReenvio.FieldByName("AUTORIZACAO_TCE").AsString(), "8105");
    dm->ListarRegistrosNaoHomologados({"9105;02;2021;R75", "9103;02;2021;R73"});
    EXPECT_EQ(Numlics(dm->qryVisualizaNaoHomologados), QStringList({"75"}))
        << "a revoked one is never homologated";
}

TEST_F(DMLicitacaoFase2Test, TheWonProcessSendsItsBiddersResultsPeopleAndMinutes) {
    const TJson j = Corpo(70, 2019);
    EXPECT_EQ(j["idLicitacaoFase1"], 8100);
    EXPECT_FALSE(j.contains("idUnidadeGestora"));
    // 306 has no classified proposal; 305's qualification falls on the supplier's refusal.
    EXPECT_EQ(j["licitantes"], TJson::parse(R"([
        {"codTipoDocumento":2,"numeroDocumento":"12.345.678/0001-90","numeroInscricaoEstadual":"10.123.456-7",
         "codIbgeInscricaoEstadual":"52","empresaDeCapitalAbertoCVM":false,
         "quadroSocietario":[{"codTipoDocumento":1,"numeroDocumento":"111.222.333-44","codTipoParticipacao":2}],
         "mapaDePrecos":[{"numeroLote":0,"numeroItem":1,"valorUnitario":2.4},{"numeroLote":0,"numeroItem":2,"valorUnitario":19}],
         "habilitacao":{"registrouEmAtaPresencaPrepostoDoLicitante":true,"renunciaPrazoRecursal":true,"statusHabilitacao":1},
         "julgamento":{"registrouEmAtaPresencaPrepostoDoLicitante":true,"renunciaPrazoRecursal":true}},
        {"codTipoDocumento":2,"numeroDocumento":"98.765.432/0001-10","numeroInscricaoMunicipal":"5566",
         "empresaDeCapitalAbertoCVM":false,"quadroSocietario":[],
         "mapaDePrecos":[{"numeroLote":0,"numeroItem":1,"valorUnitario":2.6}],
         "habilitacao":{"registrouEmAtaPresencaPrepostoDoLicitante":false,"renunciaPrazoRecursal":false,
                        "statusHabilitacao":2,"motivoDaInabilitacao":"Marca recusada"},
         "julgamento":{"registrouEmAtaPresencaPrepostoDoLicitante":false,"renunciaPrazoRecursal":false}}])"));
    // Item 2 was accepted as "d": deserted in any case, and before 2020 still priced.
    EXPECT_EQ(j["resultado"], TJson::parse(R"([{"dataAdjudicacao":"2021-02-20","dataHomologacao":"2021-02-22",
        "codTipoDocumento":2,"numeroDocumento":"12.345.678/0001-90","precoFinal":[
        {"numeroLote":0,"numeroItem":1,"valorUnitario":2.4,"itemDeserto":false,"itemFracassado":false},
        {"numeroLote":0,"numeroItem":2,"valorUnitario":19,"itemDeserto":true,"itemFracassado":false}]}])"));
    EXPECT_EQ(j["responsaveisPelaLicitacao"],
              TJson::parse(R"([{"codTipoResponsabilidade":1,"numeroCpf":"555.666.777-88"},
                               {"codTipoResponsabilidade":2,"numeroCpf":"999.888.777-66"}])"));
    EXPECT_EQ(j["parecer"], TJson::array()) << "no opinion is no error";
    EXPECT_EQ(j["atasLicitacao"],
              TJson::parse(R"([{"codTipoAta":3,"data":"2021-02-18","idDocumentoPDF":"ATA-70"}])"));
    EXPECT_TRUE(erros.empty());

    // From 2020: the small-business flag, the tie-break (a proposal marked LC123) and the price of a
    // deserted item only when its letter is the capital one.
    const TJson k = Corpo(70, 2021);
    ASSERT_GE(k["licitantes"].size(), 2u);
    ASSERT_FALSE(k["resultado"].empty());
    ASSERT_GE(k["resultado"][0]["precoFinal"].size(), 2u);
    EXPECT_EQ(k["licitantes"][0]["licitanteMEEPP"], false);
    EXPECT_EQ(k["licitantes"][1]["licitanteMEEPP"], true);
    EXPECT_EQ(k["resultado"][0]["utilizouCriterioDesempateMEEPP"], true);
    EXPECT_TRUE(k["resultado"][0]["precoFinal"][1].contains("valorUnitario"));
    conn->ExecSQL("UPDATE CADPRO_STATUS SET ACEITO = 'D' WHERE DB = 1 AND NUMLIC = 70 AND ITEMP = 2");
    conn->ExecSQL("UPDATE CADPRO_PROPOSTA SET LC123 = NULL WHERE DB = 1 AND NUMLIC = 70");
    const TJson m = Corpo(70, 2021);
    ASSERT_FALSE(m["resultado"].empty());
    ASSERT_GE(m["resultado"][0]["precoFinal"].size(), 2u);
    EXPECT_EQ(m["resultado"][0]["precoFinal"][1],
              TJson::parse(R"({"numeroLote":0,"numeroItem":2,"itemDeserto":true,"itemFracassado":false})"));
    EXPECT_EQ(m["resultado"][0]["utilizouCriterioDesempateMEEPP"], false);
}

// The winners are the final rows whose place reads as the number 1: "01" is first, and a place
// left blank or not a number (305's final row here) is simply not first.
TEST_F(DMLicitacaoFase2Test, TheWinnersAreTheFinalRowsWhosePlaceReadsAsTheFirst) {
    const struct {
        const char *lugar300, *lugar305;
        std::vector<std::string> vencedores;
    } casos[] = {
        {"1", "", {"12.345.678/0001-90"}},
        {"01", "X", {"12.345.678/0001-90"}},
        {"2", "1", {"98.765.432/0001-10"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string("300: '") + c.lugar300 + "', 305: '" + c.lugar305 + "'");
        erros.clear();
        conn->ExecSQL("UPDATE CADPRO_FINAL SET SUBEM = :S WHERE DB = 1 AND NUMLIC = 70 AND CODIF = 300",
                      {{"S", QString::fromLatin1(c.lugar300)}});
        conn->ExecSQL("UPDATE CADPRO_FINAL SET SUBEM = :S WHERE DB = 1 AND NUMLIC = 70 AND CODIF = 305",
                      {{"S", QString::fromLatin1(c.lugar305)}});
        dm->ListarRegistrosEnvio("03", "2021");
        ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 70));
        const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, 2021, {}, {}));
        std::vector<std::string> vencedores;
        for (const TJson &r : j["resultado"])
            vencedores.push_back(r["numeroDocumento"].get<std::string>());
        EXPECT_EQ(vencedores, c.vencedores);
        EXPECT_TRUE(erros.empty());
    }
}

TEST_F(DMLicitacaoFase2Test, AQualificationRefusedGivesStatusThreeWithTheSessionsNote) {
    // 305 is accepted in a later session of the bidders' table but refused in the last bidding session.
    conn->ExecSQL(
        "UPDATE PROLICS SET STATUS = 'N', OBS = 'Certidão vencida' WHERE DB = 1 AND NUMLIC = 70 AND "
        "CODIF = 305");
    conn->ExecSQL("INSERT INTO PROLICS (DB, NUMLIC, CODIF, SESSAO, STATUS) VALUES (1, 70, 305, 3, 'A')");
    TJson j = Corpo(70, 2021);
    ASSERT_EQ(j["licitantes"].size(), 1u);
    EXPECT_EQ(j["licitantes"][0]["habilitacao"]["statusHabilitacao"], 3);
    EXPECT_EQ(j["licitantes"][0]["habilitacao"]["motivoDaInabilitacao"], "Certid\u00e3o vencida");
    // The note is a text of any length, sent whole.
    const QString longa = QStringLiteral("Certidão de regularidade fiscal vencida. ").repeated(40);
    conn->ExecSQL("UPDATE PROLICS SET OBS = :O WHERE DB = 1 AND NUMLIC = 70 AND CODIF = 305 AND SESSAO = 2",
                  {{"O", longa}});
    j = Corpo(70, 2021);
    EXPECT_EQ(j["licitantes"][0]["habilitacao"]["motivoDaInabilitacao"].get<std::string>(),
              longa.toStdString());
    conn->ExecSQL("UPDATE PROLICS SET OBS = NULL WHERE DB = 1 AND NUMLIC = 70 AND CODIF = 305");
    j = Corpo(70, 2021);
    EXPECT_EQ(j["licitantes"][0]["habilitacao"]["motivoDaInabilitacao"], "Desclassificado");
    // No row in the last bidding session: empty objects.
    conn->ExecSQL("DELETE FROM PROLICS WHERE DB = 1 AND NUMLIC = 70 AND CODIF = 305 AND SESSAO = 2");
    j = Corpo(70, 2021);
    EXPECT_EQ(j["licitantes"][0]["habilitacao"], TJson::object());
    EXPECT_EQ(j["licitantes"][0]["julgamento"], TJson::object());
}

TEST_F(DMLicitacaoFase2Test, ADesertedProcessListsItsItemsAndARevokedOneSendsNoResult) {
    const TJson deserta = Corpo(72, 2021);
    EXPECT_EQ(deserta["resultado"], TJson::parse(R"([{"precoFinal":[
        {"numeroLote":0,"numeroItem":1,"itemDeserto":true,"itemFracassado":false},
        {"numeroLote":0,"numeroItem":2,"itemDeserto":true,"itemFracassado":false}]}])"));
    EXPECT_EQ(deserta["licitantes"], TJson::array());
    conn->ExecSQL("UPDATE CADLIC SET COMP = '6' WHERE DB = 1 AND NUMLIC = 72");
    const TJson fracassada = Corpo(72, 2021);
    ASSERT_FALSE(fracassada["resultado"].empty());
    ASSERT_FALSE(fracassada["resultado"][0]["precoFinal"].empty());
    EXPECT_EQ(fracassada["resultado"][0]["precoFinal"][0]["itemFracassado"], true);
    EXPECT_EQ(fracassada["resultado"][0]["precoFinal"][0]["itemDeserto"], false);
    EXPECT_EQ(Corpo(73, 2021)["resultado"], TJson::array());
    EXPECT_TRUE(erros.empty());
}

TEST_F(DMLicitacaoFase2Test, TheIdsFollowTheExerciseAndTheKindOfSend) {
    conn->ExecSQL("UPDATE CADLIC SET ENVIOTCE = 'L2', CODTCE = '9100' WHERE DB = 1 AND NUMLIC = 70");
    const TJson reenvio = Corpo(70, 2021, "2", "Correção");
    EXPECT_EQ(reenvio["idLicitacaoFase1"], 8100);
    EXPECT_EQ(reenvio["idLicitacaoFase2"], 9100);
    EXPECT_EQ(reenvio["motivoAtualizacaoCorrecao"], "Corre\u00e7\u00e3o");
    EXPECT_EQ(Corpo(70, 2019, "2", "x")["idLicitacaoFase1"], 8100);
    EXPECT_FALSE(Corpo(70, 2019, "2", "x").contains("idLicitacaoFase2"));

    conn->ExecSQL(
        "UPDATE CADLIC SET ENVIOTCE = 'L1', CODTCE = '8100', AUTORIZACAO_TCE = NULL WHERE DB = 1 AND "
        "NUMLIC = 70");
    const TJson primeiro = Corpo(70, 2021);
    EXPECT_EQ(primeiro["idLicitacaoFase1"], 8100);
    EXPECT_FALSE(primeiro.contains("idLicitacaoFase2"));
    EXPECT_EQ(Corpo(70, 2019)["idLicitacaoFase1"], 8100) << "a blank phase-1 key falls back on CODTCE";
}

TEST_F(DMLicitacaoFase2Test, AResendOfTypeOneWithAReasonIsStillAResendForItsIds) {
    // Only a send without type and reason is the first one: a resend whose type reads 1 refers to
    // phase 1 by its kept key and to itself by the phase-2 id.
    conn->ExecSQL("UPDATE CADLIC SET ENVIOTCE = 'L2', CODTCE = '9100' WHERE DB = 1 AND NUMLIC = 70");
    const TJson j = Corpo(70, 2021, "1", "Atualização");
    EXPECT_EQ(j["idLicitacaoFase1"], 8100);
    EXPECT_EQ(j["idLicitacaoFase2"], 9100);
    EXPECT_EQ(j["codTipoEnvio"], 1);
    EXPECT_FALSE(j.contains("motivoAtualizacaoCorrecao"));
}

TEST_F(DMLicitacaoFase2Test, AFirstSendWritesThePhaseTwoIdAndKeepsThePhaseOneKey) {
    colare->Programar("POST", "/recepcao/LIC/LICITACAOFASE2/.*", TRespostaColare::Envio("9200", "R9"));
    dm->ListarRegistrosEnvio("03", "2021");
    Marcar(dm->qryVisualizaEnvio, "ENVIAR", {70, 74});
    dm->TransmitirJSON("03", "2021");
    const auto posts = Pedidos("POST");
    ASSERT_EQ(posts.size(), 1u) << "74 has no minutes";
    EXPECT_EQ(posts[0].Alvo, "/recepcao/LIC/LICITACAOFASE2/03/2021");
    const TJson corpo = TColareJson::Ler(QByteArray::fromStdString(posts[0].Corpo));
    EXPECT_EQ(corpo["idLicitacaoFase1"], 8100);
    EXPECT_FALSE(corpo.contains("idLicitacaoFase2"));
    EXPECT_EQ(Campo(70, "CODTCE"), "9200");
    EXPECT_EQ(Campo(70, "AUTORIZACAO_TCE"), "8100");
    EXPECT_EQ(Campo(70, "ENVIOTCE"), "L2");
    EXPECT_EQ(Campo(74, "CODTCE"), "8104");
    EXPECT_EQ(Campo(74, "ENVIOTCE"), "L1");
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Msg, "Ata da licitação não foi gerada ou está inválida.");
    EXPECT_EQ(erros[0].Detalhe, "Proc. Licitatório: 000074/21");
    EXPECT_TRUE(erros[0].Solucao.contains("\rSolução 2: "));
    EXPECT_EQ(erros[0].Arquivo, "LICITACAOFASE2");
    const QString log =
        Valor("SELECT LOG FROM LOG_DB WHERE TABELA = 'CADLIC' AND ACAO = 'INCLUIU'").toString();
    EXPECT_TRUE(log.contains("Layout: Licitação Fase 2 \r\n")) << log.toStdString();
    EXPECT_TRUE(log.contains("Chave Licitação: 70\r\n"));

    dm->ListarRegistrosReenvio("03", "2021");
    EXPECT_EQ(Numlics(dm->qryVisualizaReenvio), QStringList({"70", "75"}));
}

TEST_F(DMLicitacaoFase2Test, APhaseTwoAnotherDeskSentAfterThisListWasMadeIsNotSentAgain) {
    // The list of a second desk, on its own attachment, still shows 70 with its phase-1 id.
    std::unique_ptr<TFDConnection> conn2 = dbs.Connect(TSuiteDatabase::Contabil);
    conn2->Open();
    TContextoLayoutColare outro = contexto;
    outro.Conexao = conn2.get();
    TDMLicitacaoFase2 dm2(nullptr, outro);
    std::vector<TErroRegistrado> erros2;
    dm2.SetAddLog([&](const QString &t, const QString &m, const QString &d, const QString &s, const QString &a) {
        erros2.push_back({t, m, d, s, a});
    });
    dm2.ListarRegistrosEnvio("03", "2021");
    Marcar(dm2.qryVisualizaEnvio, "ENVIAR", {70});

    colare->Programar("POST", "/recepcao/LIC/LICITACAOFASE2/.*", TRespostaColare::Envio("9200", "R9"));
    dm->ListarRegistrosEnvio("03", "2021");
    Marcar(dm->qryVisualizaEnvio, "ENVIAR", {70});
    dm->TransmitirJSON("03", "2021");
    ASSERT_EQ(Campo(70, "CODTCE"), "9200");

    // Sent again it would be a second phase 2 at the court, and 70 would lose the id 9200.
    colare->Limpar();
    colare->Programar("POST", "/recepcao/LIC/LICITACAOFASE2/.*", TRespostaColare::Envio("9300", "R10"));
    dm2.TransmitirJSON("03", "2021");
    EXPECT_TRUE(Pedidos("POST").empty());
    EXPECT_EQ(Campo(70, "CODTCE"), "9200");
    EXPECT_EQ(Campo(70, "AUTORIZACAO_TCE"), "8100");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM LOG_DB WHERE TABELA = 'CADLIC' AND ACAO = 'INCLUIU'").toInt(), 1);
    ASSERT_EQ(erros2.size(), 1u);
    EXPECT_TRUE(erros2[0].Detalhe.contains(QStringLiteral("ID 9200"))) << erros2[0].Detalhe.toStdString();
}

TEST_F(DMLicitacaoFase2Test, MinutesWithoutACourtIdAreUploadedFirstAndAMissingDateStopsTheProcess) {
    conn->ExecSQL(
        "INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, TIPO, CHAVE, NUMLIC, TPARQDIGITAL, DATADOC, "
        "ARQDIGITAL) VALUES (1, 774, 6, '74/2021', 74, 'pdf', '2021-02-20', :B)",
        {{"B", QByteArray("%PDF-ata74")}});
    colare->Programar("POST", "/recepcao/arquivo/upload", TRespostaColare::Upload("ATA-74"));
    colare->Programar("POST", "/recepcao/LIC/LICITACAOFASE2/.*", TRespostaColare::Envio("9300", "R"));
    conn->ExecSQL("UPDATE DOCUMENTOS_RTF SET DATADOC = NULL WHERE PK_DOCUMENTOS_RTF = 772");
    dm->ListarRegistrosEnvio("03", "2021");
    Marcar(dm->qryVisualizaEnvio, "ENVIAR", {72, 74});
    dm->TransmitirJSON("03", "2021");
    const auto posts = Pedidos("POST");
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0].Alvo, "/recepcao/arquivo/upload");
    EXPECT_EQ(posts[0].Partes[0].filename, "ATA_n1_74_2021.PDF");
    const TJson corpo = TColareJson::Ler(QByteArray::fromStdString(posts[1].Corpo));
    EXPECT_EQ(corpo["atasLicitacao"],
              TJson::parse(R"([{"codTipoAta":3,"data":"2021-02-20","idDocumentoPDF":"ATA-74"}])"));
    EXPECT_EQ(Campo(74, "CODTCE"), "9300");
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Msg, "Data obrigatória não informada: data.");
    EXPECT_EQ(erros[0].Detalhe,
              "Proc. Licit. 000072/21: o campo DATADOC (data) está vazio; o registro não foi enviado.");
    EXPECT_EQ(Campo(72, "CODTCE"), "8102");
}

TEST_F(DMLicitacaoFase2Test, HomologationLooksForTheProcessesPhaseTwoPdf) {
    conn->ExecSQL("INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, TIPO, CHAVE, NUMLIC, TPARQDIGITAL, "
                  "ARQDIGITAL) VALUES (1, 776, 7, '75/2021', 75, 'PDF', :B)",
                  {{"B", QByteArray("%PDF-h75")}});
    dm->ListarRegistrosNaoHomologados({"9105;02;2021;R75"});
    Marcar(dm->qryVisualizaNaoHomologados, "HOMOLOGAR", {75});
    dm->HomologarEnvio();
    const auto puts = Pedidos("PUT");
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0].Alvo, "/recepcao/LIC/LICITACAOFASE2/02/2021/9105/homologar");
    EXPECT_EQ(puts[0].Partes[0].filename, "HOMOLOG_DE_ENVIO_LICITACAOFASE2_75_2021.PDF");
    EXPECT_TRUE(erros.empty());
}

// The second bidder (305) by its company kind, its registration with the securities board and its
// federative unit: a listed company only with its registration; ME and EPP only in capitals; the IBGE
// code of a unit in any case, as text, and none for a text that is no unit.
TEST_F(DMLicitacaoFase2Test, ABiddersCompanyKindRegistrationAndUnitFollowTheirRules) {
    const struct {
        const char *Tipo, *Cvm, *Uf;
        bool Cvm_, MeEpp;
        const char *Ibge; // nullptr: no key
    } casos[] = {
        {"'SA - C.A.'", "'123'", "'sp'", true, false, "35"},
        {"'SA - C.A.'", "'  '", "'SP'", false, false, "35"},
        {"'SA - C.A.'", "NULL", "'XX'", false, false, nullptr},
        {"'me'", "NULL", "''", false, false, nullptr},
        {"'EPP'", "NULL", "'df'", false, true, "53"},
        {"'ME'", "NULL", "NULL", false, true, nullptr},
    };
    for (const auto &c : casos) {
        conn->ExecSQL(QStringLiteral("UPDATE DESFOR SET TIPO_EMPRESA = %1, NUMREGISTRO_CVM = %2, UF = %3 "
                                     "WHERE CODIF = 305")
                          .arg(QLatin1String(c.Tipo), QLatin1String(c.Cvm), QLatin1String(c.Uf)));
        const TJson l = Corpo(70, 2021)["licitantes"][1];
        const std::string caso = std::string(c.Tipo) + " " + c.Cvm + " " + c.Uf;
        EXPECT_EQ(l["numeroDocumento"], "98.765.432/0001-10") << caso;
        EXPECT_EQ(l["empresaDeCapitalAbertoCVM"], c.Cvm_) << caso;
        EXPECT_EQ(l["licitanteMEEPP"], c.MeEpp) << caso;
        EXPECT_EQ(l.contains("codIbgeInscricaoEstadual"), c.Ibge != nullptr) << caso;
        if (c.Ibge) {
            EXPECT_EQ(l["codIbgeInscricaoEstadual"], c.Ibge) << caso;
        }
    }
}

// An ordinary process ("3") is offered only with both its adjudication and homologation dates; a
// process that ended deserted, failed or revoked without them; any other status not at all.
TEST_F(DMLicitacaoFase2Test, AProcessIsOfferedByItsStatusAndDates) {
    const struct {
        const char *Comp, *Adj, *Hom;
        bool Oferecido;
    } casos[] = {{"3", "'2021-02-20'", "'2021-02-25'", true}, {"3", "NULL", "'2021-02-25'", false},
                 {"3", "'2021-02-20'", "NULL", false},         {"5", "NULL", "NULL", true},
                 {"6", "NULL", "NULL", true},                  {"7", "NULL", "NULL", true},
                 {"4", "'2021-02-20'", "'2021-02-25'", false}};
    for (const auto &c : casos) {
        conn->ExecSQL(QStringLiteral("UPDATE CADLIC SET COMP = '%1', DTADJ = %2, DTHOM = %3 WHERE NUMLIC = 71")
                          .arg(QLatin1String(c.Comp), QLatin1String(c.Adj), QLatin1String(c.Hom)));
        dm->ListarRegistrosEnvio("03", "2021");
        EXPECT_EQ(Numlics(dm->qryVisualizaEnvio).contains("71"), c.Oferecido) << c.Comp << " " << c.Adj << " " << c.Hom;
    }
}

// A first send whose phase-1 keys differ: before 2020 the stored phase-1 key wins over the court id,
// from 2020 the court id is sent.
TEST_F(DMLicitacaoFase2Test, AFirstSendBefore2020PrefersThePhaseOneKeyAndFrom2020TheCourtId) {
    conn->ExecSQL("UPDATE CADLIC SET AUTORIZACAO_TCE = ' 8200 ' WHERE DB = 1 AND NUMLIC = 70");
    EXPECT_EQ(Corpo(70, 2019)["idLicitacaoFase1"], 8200);
    const TJson de2020 = Corpo(70, 2021);
    EXPECT_EQ(de2020["idLicitacaoFase1"], 8100);
    EXPECT_FALSE(de2020.contains("idLicitacaoFase2"));
    conn->ExecSQL("UPDATE CADLIC SET AUTORIZACAO_TCE = '  ' WHERE DB = 1 AND NUMLIC = 70");
    EXPECT_EQ(Corpo(70, 2019)["idLicitacaoFase1"], 8100);
}

// The lists leave out a waiver or non-requirement by its modality code, an adhesion (CARONA "S" in any
// case) and a process without the phase-1 court id, whatever else it holds.
TEST_F(DMLicitacaoFase2Test, TheListsLeaveOutWaiversByCodeAdhesionsAndProcessesWithoutCourtId) {
    const struct {
        const char *caso, *sql;
    } casos[] = {
        {"waiver code DI01", "MODLIC = 'DI01'"}, {"waiver code DI02", "MODLIC = 'DI02'"},
        {"non-requirement code IN01", "MODLIC = 'IN01'"}, {"adhesion", "CARONA = 's'"},
        {"no court id", "CODTCE = NULL"}, {"blank court id", "CODTCE = '  '"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        conn->ExecSQL("UPDATE CADLIC SET MODLIC = 'PP01', CARONA = NULL, CODTCE = '8100' WHERE DB = 1 AND NUMLIC = 70");
        dm->ListarRegistrosEnvio("03", "2021");
        ASSERT_TRUE(Numlics(dm->qryVisualizaEnvio).contains("70"));
        conn->ExecSQL(QStringLiteral("UPDATE CADLIC SET %1 WHERE DB = 1 AND NUMLIC = 70").arg(QLatin1String(c.sql)));
        dm->ListarRegistrosEnvio("03", "2021");
        EXPECT_EQ(Numlics(dm->qryVisualizaEnvio), QStringList({"72", "73", "74"}));
        conn->ExecSQL("UPDATE CADLIC SET ENVIOTCE = 'L2' WHERE DB = 1 AND NUMLIC = 70");
        dm->ListarRegistrosReenvio("03", "2021");
        EXPECT_EQ(Numlics(dm->qryVisualizaReenvio), QStringList({"75"}));
        conn->ExecSQL("UPDATE CADLIC SET ENVIOTCE = 'L1' WHERE DB = 1 AND NUMLIC = 70");
    }
}

// A bidder is one accepted ("A", in any case) in the last session of the bidders' table with a
// classified proposal: one refused or left inactive there, or whose only proposal was not classified,
// is no bidder.
TEST_F(DMLicitacaoFase2Test, ABidderRefusedInTheLastSessionOrWithoutAClassifiedProposalIsNoBidder) {
    const struct {
        const char *caso, *sql;
    } casos[] = {
        {"refused", "UPDATE PROLICS SET STATUS = 'N' WHERE DB = 1 AND NUMLIC = 70 AND CODIF = 305 AND SESSAO = 2"},
        {"inactive", "UPDATE PROLICS SET STATUS = 'I' WHERE DB = 1 AND NUMLIC = 70 AND CODIF = 305 AND SESSAO = 2"},
        {"proposal not classified",
         "UPDATE CADPRO_PROPOSTA SET STATUS = 'D' WHERE DB = 1 AND NUMLIC = 70 AND CODIF = 305"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        conn->ExecSQL("UPDATE PROLICS SET STATUS = 'a' WHERE DB = 1 AND NUMLIC = 70 AND CODIF = 305 AND SESSAO = 2");
        conn->ExecSQL("UPDATE CADPRO_PROPOSTA SET STATUS = 'C' WHERE DB = 1 AND NUMLIC = 70 AND CODIF = 305");
        ASSERT_EQ(Corpo(70, 2021)["licitantes"].size(), 2u);
        conn->ExecSQL(QString::fromLatin1(c.sql));
        const TJson licitantes = Corpo(70, 2021)["licitantes"];
        ASSERT_EQ(licitantes.size(), 1u);
        EXPECT_EQ(licitantes[0]["numeroDocumento"], "12.345.678/0001-90");
    }
}

// The price map carries the bidder's classified proposals only: a proposal turned down leaves its
// item out of the map.
TEST_F(DMLicitacaoFase2Test, ThePriceMapLeavesOutAProposalNotClassified) {
    conn->ExecSQL("UPDATE CADPRO_PROPOSTA SET STATUS = 'd' WHERE PK_CADPRO_PROPOSTA = 7002");
    const TJson licitantes = Corpo(70, 2021)["licitantes"];
    ASSERT_EQ(licitantes.size(), 2u);
    EXPECT_EQ(licitantes[0]["mapaDePrecos"],
              TJson::parse(R"([{"numeroLote":0,"numeroItem":1,"valorUnitario":2.4}])"));
}

// The price map follows the item positions first, whatever the bidder's place on each: second place
// on item 1 comes before first place on item 2.
TEST_F(DMLicitacaoFase2Test, ThePriceMapFollowsTheItemPositionsBeforeThePlace) {
    conn->ExecSQL("UPDATE CADPRO_PROPOSTA SET SUBEM = '2' WHERE PK_CADPRO_PROPOSTA = 7001");
    const TJson licitantes = Corpo(70, 2021)["licitantes"];
    ASSERT_EQ(licitantes.size(), 2u);
    EXPECT_EQ(licitantes[0]["mapaDePrecos"],
              TJson::parse(R"([{"numeroLote":0,"numeroItem":1,"valorUnitario":2.4},)"
                           R"({"numeroLote":0,"numeroItem":2,"valorUnitario":19}])"));
}

// The price details are reached by their own keys, whichever client database wrote them.
TEST_F(DMLicitacaoFase2Test, ThePriceMapAndTheFinalPricesTakeDetailsWrittenUnderAnotherClientDatabase) {
    conn->ExecSQL("UPDATE CADPROLIC_DETALHE SET DB = 2 WHERE NUMLIC = 70");
    const TJson corpo = Corpo(70, 2021);
    ASSERT_EQ(corpo["licitantes"].size(), 2u);
    EXPECT_EQ(corpo["licitantes"][0]["mapaDePrecos"],
              TJson::parse(R"([{"numeroLote":0,"numeroItem":1,"valorUnitario":2.4},)"
                           R"({"numeroLote":0,"numeroItem":2,"valorUnitario":19}])"));
    ASSERT_EQ(corpo["resultado"].size(), 1u);
    ASSERT_EQ(corpo["resultado"][0]["precoFinal"].size(), 2u) << corpo["resultado"].dump();
    EXPECT_EQ(corpo["resultado"][0]["precoFinal"][0]["numeroItem"], 1);
    EXPECT_EQ(corpo["resultado"][0]["precoFinal"][1]["numeroItem"], 2);
}

// Under a global criterion an item group's proposal marked by the bidder's own proposal item (no process
// on it) takes the bid item's group for its item number, whichever client database wrote that mark.
TEST_F(DMLicitacaoFase2Test, UnderGlobalAProposalItemMarkWrittenUnderAnotherClientDatabaseCounts) {
    conn->ExecSQL("UPDATE CADLIC SET DISCR7 = 'MENOR PRECO GLOBAL' WHERE DB = 1 AND NUMLIC = 70");
    conn->ExecSQL("UPDATE CADPRO_PROPOSTA SET LOTELIC = 5 WHERE PK_CADPRO_PROPOSTA = 7001");
    conn->ExecSQL("UPDATE CADPROLIC SET LOTELIC = 9 WHERE PK_CADPROLIC = 701");
    conn->ExecSQL("INSERT INTO CADPRO_PROPOSTA_ITEM (DB, FK_CADPRO_PROPOSTA, NUMLIC, CODIF) VALUES (2, 7001, NULL, 300)");
    const TJson licitantes = Corpo(70, 2021)["licitantes"];
    ASSERT_EQ(licitantes.size(), 2u);
    ASSERT_FALSE(licitantes[0]["mapaDePrecos"].empty());
    EXPECT_EQ(licitantes[0]["mapaDePrecos"][0],
              TJson::parse(R"({"numeroLote":5,"numeroItem":9,"valorUnitario":2.4})"));
}

// A winner's final prices are its classified first-placed rows: a final row not classified is no
// price of the result, and a bidder without any is no winner.
TEST_F(DMLicitacaoFase2Test, AFinalRowNotClassifiedIsNoPriceOfTheResult) {
    conn->ExecSQL("UPDATE CADPRO_FINAL SET STATUS = 'N' WHERE PK_CADPRO_FINAL = 702");
    const TJson resultado = Corpo(70, 2021)["resultado"];
    ASSERT_EQ(resultado.size(), 1u);
    ASSERT_EQ(resultado[0]["precoFinal"].size(), 1u) << resultado.dump();
    EXPECT_EQ(resultado[0]["precoFinal"][0]["numeroItem"], 1);
    conn->ExecSQL("UPDATE CADPRO_FINAL SET STATUS = 'N' WHERE PK_CADPRO_FINAL = 701");
    EXPECT_EQ(Corpo(70, 2021)["resultado"], TJson::array());
}

// From 2020 the winner used the small-business tie-break when it has a bid marked "E" (any case) in
// the last session, or a proposal marked LC123 there; another bid mark, or a bid of an earlier
// session, is no tie-break.
TEST_F(DMLicitacaoFase2Test, TheTieBreakIsABidMarkedEInTheLastSession) {
    conn->ExecSQL("UPDATE CADPRO_PROPOSTA SET LC123 = NULL WHERE DB = 1 AND NUMLIC = 70");
    const struct {
        const char *status;
        int sessao;
        bool desempate;
    } casos[] = {{"E", 2, true}, {"e", 2, true}, {"V", 2, false}, {"E", 1, false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.status) + " in session " + std::to_string(c.sessao));
        conn->ExecSQL("DELETE FROM CADPRO_LANCE");
        conn->ExecSQL("INSERT INTO CADPRO_LANCE (DB, NUMLIC, SESSAO, CODIF, STATUS) VALUES (1, 70, :S, 300, :T)",
                      {{"S", c.sessao}, {"T", QString::fromLatin1(c.status)}});
        EXPECT_EQ(Corpo(70, 2021)["resultado"][0]["utilizouCriterioDesempateMEEPP"], c.desempate);
    }
}

// The minutes are the process's PDF documents (the type read in any case) of the minutes' codes.
TEST_F(DMLicitacaoFase2Test, TheMinutesArePdfDocumentsOnly) {
    conn->ExecSQL("INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, TIPO, CHAVE, NUMLIC, TPARQDIGITAL, DATADOC, "
                  "NOME_ARQDIGITAL_TCE) VALUES (1, 776, 6, '70/2021', 70, 'DOC', '2021-02-19', 'ATA-DOC')");
    conn->ExecSQL("INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, TIPO, CHAVE, NUMLIC, TPARQDIGITAL, DATADOC, "
                  "NOME_ARQDIGITAL_TCE) VALUES (1, 777, 6, '70/2021', 70, 'pdf', '2021-02-21', 'ATA-PDF')");
    EXPECT_EQ(Corpo(70, 2021)["atasLicitacao"],
              TJson::parse(R"([{"codTipoAta":3,"data":"2021-02-18","idDocumentoPDF":"ATA-70"},
                               {"codTipoAta":3,"data":"2021-02-21","idDocumentoPDF":"ATA-PDF"}])"));
}

// A process that ended deserted (5) or failed (6) but has a winner marks each of the winner's items so,
// and from 2020 sends them without a price; the item accepted "F" is failed whatever the process.
TEST_F(DMLicitacaoFase2Test, AWinnersItemsFollowTheEndOfTheProcessAndTheirOwnMark) {
    const struct {
        const char *comp, *aceito1;
        bool deserto, fracassado, precoItem1;
    } casos[] = {
        {"5", "A", true, false, false}, {"6", "A", false, true, false},
        {"3", "F", false, true, false}, {"3", "A", false, false, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string("COMP ") + c.comp + ", item 1 accepted " + c.aceito1);
        conn->ExecSQL(QStringLiteral("UPDATE CADLIC SET COMP = '%1' WHERE DB = 1 AND NUMLIC = 70").arg(QLatin1String(c.comp)));
        conn->ExecSQL(QStringLiteral("UPDATE CADPRO_STATUS SET ACEITO = '%1' WHERE DB = 1 AND NUMLIC = 70 AND ITEMP = 1")
                          .arg(QLatin1String(c.aceito1)));
        const TJson item = Corpo(70, 2021)["resultado"][0]["precoFinal"][0];
        EXPECT_EQ(item["numeroItem"], 1);
        EXPECT_EQ(item["itemDeserto"], c.deserto);
        EXPECT_EQ(item["itemFracassado"], c.fracassado);
        EXPECT_EQ(item.contains("valorUnitario"), c.precoItem1);
    }
}

// The agent's presence is registered when the bidder was accredited after the session: the session's
// real date when it has one, else the send date, else the opening; without an accreditation date the
// bidder takes the session's own date and registers nothing.
TEST_F(DMLicitacaoFase2Test, TheAgentsPresenceComparesTheAccreditationWithTheSessionsRealDate) {
    const struct {
        const char *real;
        bool acreditado, semData;
    } casos[] = {{"NULL", true, false}, {"'2021-02-12 09:00:00'", false, false}, {"'2021-02-05 09:00:00'", true, false}};
    for (const auto &c : casos) {
        conn->ExecSQL(QStringLiteral("UPDATE CADLIC SET DTREAL = %1 WHERE DB = 1 AND NUMLIC = 70").arg(QLatin1String(c.real)));
        const TJson licitantes = Corpo(70, 2021)["licitantes"];
        ASSERT_EQ(licitantes.size(), 2u) << c.real;
        EXPECT_EQ(licitantes[0]["habilitacao"]["registrouEmAtaPresencaPrepostoDoLicitante"], c.acreditado) << c.real;
        EXPECT_EQ(licitantes[0]["julgamento"]["registrouEmAtaPresencaPrepostoDoLicitante"], c.acreditado) << c.real;
        EXPECT_EQ(licitantes[1]["habilitacao"]["registrouEmAtaPresencaPrepostoDoLicitante"], c.semData) << c.real;
    }
}

// Under a "GLOBAL" criterion a proposal without item group is the whole proposal: group 1, item 1,
// and the winner's final price is the item's total (24 and 57), not its unit price.
TEST_F(DMLicitacaoFase2Test, UnderGlobalAProposalWithoutItemGroupIsItemOneOfGroupOneAtItsTotal) {
    conn->ExecSQL("UPDATE CADLIC SET DISCR7 = 'MENOR PRECO GLOBAL' WHERE DB = 1 AND NUMLIC = 70");
    const TJson j = Corpo(70, 2021);
    ASSERT_EQ(j["licitantes"].size(), 2u);
    EXPECT_EQ(j["licitantes"][0]["mapaDePrecos"],
              TJson::parse(R"([{"numeroLote":1,"numeroItem":1,"valorUnitario":2.4},)"
                           R"({"numeroLote":1,"numeroItem":1,"valorUnitario":19}])"));
    ASSERT_EQ(j["resultado"].size(), 1u);
    EXPECT_EQ(j["resultado"][0]["precoFinal"],
              TJson::parse(R"([{"numeroLote":1,"numeroItem":1,"valorUnitario":24,"itemDeserto":false,)"
                           R"("itemFracassado":false},{"numeroLote":1,"numeroItem":1,"valorUnitario":57,)"
                           R"("itemDeserto":true,"itemFracassado":false}])"));
}

// A bidder declared ineligible ("I") in the last bidding session has status 4 with the session's note;
// one accepted whose proposal the supplier's side marked "I" in any case has status 2 with that reason.
TEST_F(DMLicitacaoFase2Test, AnIneligibleBidderIsStatusFourAndAProposalMarkedIByTheSupplierTwo) {
    conn->ExecSQL("UPDATE CADPRO_PROPOSTA SET STATUSFOR = 'i' WHERE PK_CADPRO_PROPOSTA = 7003");
    TJson habilitacao = Corpo(70, 2021)["licitantes"][1]["habilitacao"];
    EXPECT_EQ(habilitacao["statusHabilitacao"], 2);
    EXPECT_EQ(habilitacao["motivoDaInabilitacao"], "Marca recusada");

    conn->ExecSQL("UPDATE PROLICS SET STATUS = 'i', OBS = 'Declarada inidônea' WHERE DB = 1 AND NUMLIC = 70 AND "
                  "CODIF = 305");
    conn->ExecSQL("INSERT INTO PROLICS (DB, NUMLIC, CODIF, SESSAO, STATUS) VALUES (1, 70, 305, 3, 'A')");
    const TJson licitantes = Corpo(70, 2021)["licitantes"];
    ASSERT_EQ(licitantes.size(), 1u);
    EXPECT_EQ(licitantes[0]["habilitacao"]["statusHabilitacao"], 4);
    EXPECT_EQ(licitantes[0]["habilitacao"]["motivoDaInabilitacao"], "Declarada inid\u00f4nea");
}

// The minutes are the documents of court codes 1 to 5: an annex (33) or the phase's homologation PDF
// (35) of the process is none.
TEST_F(DMLicitacaoFase2Test, AnAnnexOrTheHomologationPdfIsNoMinute) {
    conn->ExecSQL("INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, TIPO, CHAVE, NUMLIC, TPARQDIGITAL, DATADOC, "
                  "NOME_ARQDIGITAL_TCE) VALUES (1, 778, 5, '70/2021', 70, 'PDF', '2021-02-19', 'ANX-70')");
    conn->ExecSQL("INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, TIPO, CHAVE, NUMLIC, TPARQDIGITAL, DATADOC, "
                  "NOME_ARQDIGITAL_TCE) VALUES (1, 779, 7, '70/2021', 70, 'PDF', '2021-02-23', 'HOM-70')");
    EXPECT_EQ(Corpo(70, 2021)["atasLicitacao"],
              TJson::parse(R"([{"codTipoAta":3,"data":"2021-02-18","idDocumentoPDF":"ATA-70"}])"));
}

// The opinions of phase 2 are the distinct rows of date, kind, author's document, registration and
// its state's code, without the author's supplier code: an author registered twice as a supplier
// gives one opinion, unless the second register entry names another state.
TEST_F(DMLicitacaoFase2Test, AnOpinionWhoseAuthorIsRegisteredTwiceIsSentOnce) {
    conn->ExecSQL("INSERT INTO PARECERLIC (DB, CODPARECER, NUMLIC, PARECERDT, PARECER, PARECERRESP, "
                  "PARECERRESPDOC, PARECERRESPTPDOC) VALUES (1, 70, 70, '2021-02-15', 'J', 'Ana Jurista', "
                  "'OAB-GO 1234', 'O')");
    ConferePareceresDoAutorRegistradoDuasVezes("2021-02-15", [&] {
        std::vector<TJson> listas;
        for (const int exercicio : {2019, 2021})
            listas.push_back(Corpo(70, exercicio)["parecer"]);
        return listas;
    });
}

} // namespace
