// The price-registry adhesion layout on the fixture database and the loopback court: the lists, the
// body, its six messages and the write-back.
#include "court/layouts/DMAdesaoRegistroPreco.h"
#include "LayoutFixture.h"

#include <QDir>

#include <set>

namespace {

const QString kBr = QStringLiteral("\r\n");

// Adhesion 200 to the registry of the state (supplier 420) with two items of supplier 300 and the
// entity's quotations; adhesion 210 with none of its data.
const char *const kFixturaAdesao = R"SQL(
INSERT INTO MODLIC (DB, PK_MODLIC, CODMOD, DESCMODLEI) VALUES (1, 4, 4, 'PREGÃO PRESENCIAL');
INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP, CODCIDADE) VALUES (1, 420, 420, 'Estado de Goiás', '01.409.580/0001-38', '01', '5208707');
INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, PROCESSO, PROCESSO_ANO, ANO, NUMPRO, DATAE, DTENV, CODMOD, MODLIC, COMP, CARONA, ESPECIETCE, DISCR, DISCR7, PRAZOEXTP, PRAZOEX, FORMAPARTICIPACAO, DTAUDIENCIAPUBLIC_TCE, CODIF_ORGAO_CARONA, ESPECIETCE_ORGAO_CARONA, ANO_ORGAO_CARONA, PROCLIC_ORGAO_CARONA, DT_ATA_ORGAO_CARONA, JULGAMENTOP_DTDOC_TCE)
  VALUES (1, 200, 200, 1, '000200/21', '200', '2021', '2021', 45, '2021-02-01', '2021-02-15', 4, 'PP01', '3', 's', 4, 'Adesão de medicamentos', 'MENOR PRECO UNITARIO', 'M', 12, 'órgão não-participante', '2021-01-20', 420, 2, '2020', '77/2020', '2020-11-30', '2021-11-30');
INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, ANO, DTENV, CODMOD, MODLIC, COMP, CARONA, ESPECIETCE)
  VALUES (1, 210, 210, 1, '000210/21', '2021', '2021-03-01', 4, 'PP01', '3', 'S', 0);
INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, ANO, DTENV, CODMOD, MODLIC, COMP, CARONA, ESPECIETCE)
  VALUES (1, 220, 220, 1, '000220/21', '2021', '2021-04-01', 4, 'PP01', '3', 'S', 1);
INSERT INTO CADLIC_SESSAO (DB, PK_CADLIC_SESSAO, NUMLIC, SESSAO) VALUES (1, 200, 200, 1);
INSERT INTO CADLIC_SESSAO (DB, PK_CADLIC_SESSAO, NUMLIC, SESSAO) VALUES (1, 210, 210, 1);
INSERT INTO CADLIC_SESSAO (DB, PK_CADLIC_SESSAO, NUMLIC, SESSAO) VALUES (1, 220, 220, 1);
INSERT INTO CADORC (DB, ID_CADORC, NUMORC, DTORC) VALUES (1, 950, '5/2021', '2021-01-05');
INSERT INTO CADPROLIC (DB, PK_CADPROLIC, NUMLIC, ITEM, CADPRO, QUAN1, VATOMED1, FICHA, ID_CADORC, ITEMORC) VALUES (1, 2001, 200, 1, 'P1', 50, 125, 7, 950, 1);
INSERT INTO CADPROLIC (DB, PK_CADPROLIC, NUMLIC, ITEM, CADPRO, QUAN1, VATOMED1, FICHA, ID_CADORC, ITEMORC) VALUES (1, 2002, 200, 2, 'P2', 4, 80, 7, 950, 2);
INSERT INTO CADPROLIC (DB, PK_CADPROLIC, NUMLIC, ITEM, CADPRO, QUAN1) VALUES (1, 2101, 210, 1, 'P1', 1);
INSERT INTO CADPROLIC (DB, PK_CADPROLIC, NUMLIC, ITEM, CADPRO, QUAN1) VALUES (1, 2201, 220, 1, 'P1', 1);
INSERT INTO CADPRO_STATUS (DB, NUMLIC, SESSAO, ITEMP, ITEM, TELAFINAL) VALUES (1, 200, 1, 1, 1, 'F');
INSERT INTO CADPRO_STATUS (DB, NUMLIC, SESSAO, ITEMP, ITEM, TELAFINAL) VALUES (1, 200, 1, 2, 2, 'F');
INSERT INTO CADPRO_STATUS (DB, NUMLIC, SESSAO, ITEMP, ITEM, TELAFINAL) VALUES (1, 210, 1, 1, 1, 'F');
INSERT INTO CADPRO_STATUS (DB, NUMLIC, SESSAO, ITEMP, ITEM, TELAFINAL) VALUES (1, 220, 1, 1, 1, 'F');
INSERT INTO CADPRO_FINAL (DB, PK_CADPRO_FINAL, NUMLIC, CODIF, ITEMP, STATUS, SUBEM, ULT_SESSAO, VAUNF) VALUES (1, 2001, 200, 300, 1, 'C', '1', 1, 2.4);
INSERT INTO CADPRO_FINAL (DB, PK_CADPRO_FINAL, NUMLIC, CODIF, ITEMP, STATUS, SUBEM, ULT_SESSAO, VAUNF) VALUES (1, 2002, 200, 300, 2, 'c', '1', 1, 19.9);
INSERT INTO CADPRO_FINAL (DB, PK_CADPRO_FINAL, NUMLIC, CODIF, ITEMP, STATUS, SUBEM, ULT_SESSAO, VAUNF) VALUES (1, 2003, 200, 301, 2, 'C', '2', 1, 21);
INSERT INTO ICADORC (DB, ID_CADORC, ITEM, QTD) VALUES (1, 950, 1, 50);
INSERT INTO ICADORC (DB, ID_CADORC, ITEM, QTD) VALUES (1, 950, 2, 4);
INSERT INTO VCADORC (DB, ID_CADORC, ITEM, CODIF, VLRUNI, VLRTOT) VALUES (1, 950, 1, 300, 2.5, 125);
INSERT INTO VCADORC (DB, ID_CADORC, ITEM, CODIF, VLRUNI, VLRTOT) VALUES (1, 950, 1, 301, 2.7, 135);
INSERT INTO VCADORC (DB, ID_CADORC, ITEM, CODIF, VLRUNI, VLRTOT) VALUES (1, 950, 2, 300, 0, 0);
INSERT INTO VCADORC (DB, ID_CADORC, ITEM, CODIF, VLRUNI, VLRTOT) VALUES (1, 950, 2, 301, 21, 84);
INSERT INTO MODELO_RTF (DB, CODIGO, TITULO, CODIGO_TCE) VALUES (1, 20, 'Termo de adesão', 24);
INSERT INTO MODELO_RTF (DB, CODIGO, TITULO, CODIGO_TCE) VALUES (1, 21, 'Publicação da adesão', 28);
INSERT INTO MODELO_RTF (DB, CODIGO, TITULO, CODIGO_TCE) VALUES (1, 22, 'Pesquisa de preços', 26);
INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, TIPO, CHAVE, NUMLIC, TPARQDIGITAL, ARQDIGITAL) VALUES (1, 960, 20, '200/2021', 200, 'PDF', x'255044462D61646573616F');
INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, TIPO, CHAVE, NUMLIC, TPARQDIGITAL, NOME_ARQDIGITAL_TCE) VALUES (1, 961, 22, '200/2021', 200, 'pdf', 'PESQ-7');
INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, TIPO, CHAVE, NUMLIC, TPARQDIGITAL, NOME_ARQDIGITAL_TCE, ARQDIGITAL) VALUES (1, 962, 21, '200/2021', 200, 'PDF', 'PUBAD-1', x'25504446');
INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, TIPO, CHAVE, NUMLIC, TPARQDIGITAL, ARQDIGITAL) VALUES (1, 963, 20, '210/2021', 210, 'PDF', x'255044462D323130');
INSERT INTO PUBLICLIC (DB, PK_PUBLICLIC, NUMLIC, DTPUB, TIPOPUBL, NOMPUBL) VALUES (1, 20, 200, '2021-01-22', 'DOE - Diário Oficial do Estado', 'DOE');
INSERT INTO PUBLICLIC (DB, PK_PUBLICLIC, NUMLIC, DTPUB, TIPOPUBL, NOMPUBL) VALUES (1, 21, 200, '2021-01-23', 'Rádio', 'Rádio Cultura');
INSERT INTO RESPFASELIC (DB, NUMLIC, CODIF, NOME_FASE) VALUES (1, 200, 302, 'AD - 1 Pesquisa de preços');
INSERT INTO RESPFASELIC (DB, NUMLIC, CODIF, NOME_FASE) VALUES (1, 200, 301, 'ad - 5 adesão a registro de preços');
INSERT INTO RESPFASELIC (DB, NUMLIC, CODIF, NOME_FASE) VALUES (1, 200, 303, 'AD - 9 outra fase');
INSERT INTO RESPFASELIC (DB, NUMLIC, CODIF, NOME_FASE) VALUES (1, 200, 302, '02- COTAÇÃO DE PREÇOS');
INSERT INTO PARECERLIC (DB, CODPARECER, NUMLIC, PARECERDT, PARECER, PARECERRESP, PARECERRESPDOC, PARECERRESPTPDOC) VALUES (1, 20, 200, '2021-01-18', 'T', 'Ana Jurista', 'OAB-GO 1234', 'O');
INSERT INTO RECURSOLIC (DB, NUMLIC, TRANSFCONV_EST, TRANSFCONV_FED) VALUES (1, 200, 'S', 'N');
)SQL";

class DMAdesaoRegistroPrecoTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        TSqlScript::Run(*conn, QString::fromUtf8(kFixturaAdesao), QStringLiteral("adesao"));
        temporaria = tmp.filePath("temp");
        QDir().mkpath(temporaria);
        qputenv("TMPDIR", temporaria.toLocal8Bit());
        dm = std::make_unique<TDMAdesaoRegistroPreco>(nullptr, contexto);
        dm->SetAddLog(
            [this](const QString &t, const QString &m, const QString &d, const QString &s, const QString &a) {
                erros.push_back({t, m, d, s, a});
            });
    }
    void TearDown() override {
        dm.reset();
        qunsetenv("TMPDIR");
        LayoutTest::TearDown();
    }
    QStringList Numlics(TClientDataSet &ds) {
        QStringList r;
        for (ds.First(); !ds.Eof(); ds.Next())
            r << ds.FieldByName("NUMLIC").AsString();
        return r;
    }
    std::unique_ptr<TDMAdesaoRegistroPreco> dm;
    QString temporaria;
};

TEST_F(DMAdesaoRegistroPrecoTest, TheListsHoldTheAdhesionsByTheirCourtIdAndMonth) {
    dm->ListarRegistrosEnvio("03", "2021");
    // Not 15 (a waiver with CARONA) nor 220 (April).
    EXPECT_EQ(Numlics(dm->qryVisualizaEnvio), QStringList({"200", "210"}));
    ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 200));
    EXPECT_EQ(dm->qryVisualizaEnvio.FieldByName("PROCESSO_ADMINISTRATIVO").AsString(), "200/2021");
    EXPECT_EQ(dm->qryVisualizaEnvio.FieldByName("MES").AsInteger(), 2);
    dm->ListarRegistrosEnvio("02", "2021");
    EXPECT_EQ(Numlics(dm->qryVisualizaEnvio), QStringList({"200"}));
    dm->ListarRegistrosReenvio("03", "2021");
    EXPECT_TRUE(dm->qryVisualizaReenvio.IsEmpty());
}

// An adhesion falls into a period by its year followed by the two digits of the month of its DTENV,
// read as text against the chosen year and month: a year that is not a number stops neither list.
TEST_F(DMAdesaoRegistroPrecoTest, TheAdhesionsYearAndMonthAreComparedAsTextWithThePeriod) {
    struct TCaso {
        const char *Ano; // year of adhesion 210 (DTENV in March 2021), listed for March 2021
        bool Listada;
    };
    const TCaso casos[] = {
        {"'2021'", true},  // "202103", the period itself
        {"'2022'", false}, // "202203", after it
        {"''", true},      // "03", the month alone, before any period of a year
        {"'21'", false},   // "2103", after "202103" as text
        {"NULL", false},   // no period at all
    };
    for (const TCaso &c : casos) {
        conn->ExecSQL(QStringLiteral("UPDATE CADLIC SET ANO = %1, CODTCE = NULL, ENVIOTCE = NULL "
                                     "WHERE NUMLIC = 210")
                          .arg(QLatin1String(c.Ano)));
        ASSERT_NO_THROW(dm->ListarRegistrosEnvio("03", "2021")) << c.Ano;
        EXPECT_EQ(Numlics(dm->qryVisualizaEnvio).contains("210"), c.Listada) << c.Ano;
        EXPECT_TRUE(Numlics(dm->qryVisualizaEnvio).contains("200")) << c.Ano;
        conn->ExecSQL("UPDATE CADLIC SET CODTCE = '8810', ENVIOTCE = 'AD' WHERE NUMLIC = 210");
        ASSERT_NO_THROW(dm->ListarRegistrosReenvio("03", "2021")) << c.Ano;
        EXPECT_EQ(Numlics(dm->qryVisualizaReenvio), c.Listada ? QStringList({"210"}) : QStringList())
            << c.Ano;
    }
}

// An adhesion is listed once some item of its process has a status row of the latest session whose
// final screen is filled and is not the item screen "A_ITEM" (which the one-character column never
// holds): a row without it does not count.
TEST_F(DMAdesaoRegistroPrecoTest, AnAdhesionIsListedOnlyWithAnItemStatusWhoseFinalScreenIsFilled) {
    struct TCaso {
        const char *Item1, *Item2; // TELAFINAL of the status rows of process 200's items
        bool Listada;
    };
    const TCaso casos[] = {
        {"'F'", "'F'", true}, {"NULL", "NULL", false}, {"NULL", "'F'", true}, {"'a'", "NULL", true}};
    for (const TCaso &c : casos) {
        conn->ExecSQL(QStringLiteral("UPDATE CADPRO_STATUS SET TELAFINAL = %1 WHERE NUMLIC = 200 AND ITEM = 1")
                          .arg(QLatin1String(c.Item1)));
        conn->ExecSQL(QStringLiteral("UPDATE CADPRO_STATUS SET TELAFINAL = %1 WHERE NUMLIC = 200 AND ITEM = 2")
                          .arg(QLatin1String(c.Item2)));
        dm->ListarRegistrosEnvio("03", "2021");
        EXPECT_EQ(Numlics(dm->qryVisualizaEnvio).contains("200"), c.Listada) << c.Item1 << " " << c.Item2;
        // Sent, it stays in the resend list and in the homologation's only on the same condition.
        conn->ExecSQL("UPDATE CADLIC SET CODTCE = '8800', ENVIOTCE = 'AD' WHERE NUMLIC = 200");
        dm->ListarRegistrosReenvio("03", "2021");
        EXPECT_EQ(Numlics(dm->qryVisualizaReenvio).contains("200"), c.Listada) << c.Item1 << " " << c.Item2;
        dm->ListarRegistrosNaoHomologados({"8800;03;2021;R-8"});
        EXPECT_EQ(Numlics(dm->qryVisualizaNaoHomologados).contains("200"), c.Listada)
            << c.Item1 << " " << c.Item2;
        conn->ExecSQL("UPDATE CADLIC SET CODTCE = NULL, ENVIOTCE = NULL WHERE NUMLIC = 200");
    }
}

TEST_F(DMAdesaoRegistroPrecoTest, TheBodyMatchesByteForByteAfterTheUploadOfItsDocuments) {
    colare->Programar("POST", "/recepcao/arquivo/upload", TRespostaColare::Upload("DOC-ADS"));
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 200));
    EXPECT_EQ(dm->MontaJSON(dm->qryVisualizaEnvio, {}, {}), Esperado("adesao.json"));
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0].Msg.toStdString());
    const auto uploads = Pedidos("POST");
    ASSERT_EQ(uploads.size(), 1u) << "the publication already has its id";
    EXPECT_EQ(uploads[0].Partes[0].filename, "DOCUMENTO_n1_200_2021.PDF");
    EXPECT_EQ(
        Valor("SELECT NOME_ARQDIGITAL_TCE FROM DOCUMENTOS_RTF WHERE PK_DOCUMENTOS_RTF = 960").toString(),
        "DOC-ADS");
}

// The court names an uploaded file by a text (or a number); a list, an object or a truth value in
// its place is not kept as the document's court name, so the next run uploads the file again
// instead of sending a record that points at no file.
TEST_F(DMAdesaoRegistroPrecoTest, AnUploadAnsweredWithoutATextNameKeepsNoNameAndEndsTheRun) {
    const auto nome = [&] {
        return Valor("SELECT NOME_ARQDIGITAL_TCE FROM DOCUMENTOS_RTF WHERE PK_DOCUMENTOS_RTF = 960");
    };
    ASSERT_TRUE(nome().isNull());
    for (const std::string arquivo : {R"(["DOC-ADS"])", R"({"nome":"DOC-ADS"})", "true"}) {
        SCOPED_TRACE(arquivo);
        colare->Limpar();
        colare->Programar("POST", "/recepcao/arquivo/upload",
                          TRespostaColare::Json(200, R"({"arquivo":)" + arquivo + "}"));
        dm->ListarRegistrosEnvio("03", "2021");
        ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 200));
        try {
            dm->MontaJSON(dm->qryVisualizaEnvio, {}, {});
            ADD_FAILURE() << "the body was built over an upload without a file name";
        } catch (const EZuvError &e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Erro geral na transmissão do PDF: ")))
                << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(QStringLiteral("DOCUMENTO_n1_200_2021.PDF"))) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(QStringLiteral("O Colare pode já ter recebido o arquivo")))
                << e.Message().toStdString();
        }
        EXPECT_EQ(Pedidos("POST").size(), 1u);
        EXPECT_TRUE(nome().isNull()) << nome().toString().toStdString();
    }
}

TEST_F(DMAdesaoRegistroPrecoTest, AnAdhesionWithoutItsDataGetsTheSixMessagesAndIsNotSentButItsDocumentsAre) {
    colare->Programar("POST", "/recepcao/arquivo/upload", TRespostaColare::Upload("DOC-210"));
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 210));
    dm->qryVisualizaEnvio.Edit();
    dm->qryVisualizaEnvio.FieldByName("ENVIAR").SetAsString("S");
    dm->qryVisualizaEnvio.Post();
    dm->TransmitirJSON("03", "2021");
    QStringList mensagens;
    for (const auto &e : erros) {
        EXPECT_EQ(e.Tipo, "E");
        EXPECT_EQ(e.Arquivo, "ADESAO_REG_PREC");
        mensagens << e.Msg;
    }
    EXPECT_EQ(mensagens,
              QStringList({"Código da natrueza do Objeto da Licitação não informado ou inválido",
                           "Prazo de execução não informado", "Orgão gerenciador não foi informado",
                           "Não foi informada publicação de edital para este processo.",
                           "Nenhum responsável encontrado para o processo licitatório.",
                           "Não foi informado nenhum parecer para este processo."}));
    ASSERT_EQ(erros.size(), 6u);
    EXPECT_TRUE(erros[0].Detalhe.startsWith(
        "O código (0) informado no processo 000210/21 é inválido para o COLARE."));
    EXPECT_EQ(erros[1].Detalhe, "O prazo de execução não informado no processo 000210/21");
    EXPECT_EQ(erros[2].Detalhe, "Processo licitatório: 000210/21");
    EXPECT_EQ(erros[3].Detalhe, "Proc. Licitatório 000210/21");
    EXPECT_EQ(erros[4].Detalhe, "Nenhum responsável encontrado para o processo licitatório: 000210/21");
    EXPECT_EQ(erros[5].Detalhe, "Processo licitatório 000210/21");
    const auto posts = Pedidos("POST");
    ASSERT_EQ(posts.size(), 1u) << "only the document's upload";
    EXPECT_EQ(posts[0].Alvo, "/recepcao/arquivo/upload");
    EXPECT_EQ(
        Valor("SELECT NOME_ARQDIGITAL_TCE FROM DOCUMENTOS_RTF WHERE PK_DOCUMENTOS_RTF = 963").toString(),
        "DOC-210");
    EXPECT_TRUE(Valor("SELECT CODTCE FROM CADLIC WHERE DB = 1 AND NUMLIC = 210").isNull());
}

TEST_F(DMAdesaoRegistroPrecoTest, TheSendWritesBackADAndTheResendListsIt) {
    colare->Programar("POST", "/recepcao/arquivo/upload", TRespostaColare::Upload("DOC-ADS"));
    colare->Programar("POST", "/recepcao/LIC/ADESAO_REG_PREC/.*", TRespostaColare::Envio("8800", "R-8"));
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 200));
    dm->qryVisualizaEnvio.Edit();
    dm->qryVisualizaEnvio.FieldByName("ENVIAR").SetAsString("S");
    dm->qryVisualizaEnvio.Post();
    dm->TransmitirJSON("03", "2021");
    EXPECT_TRUE(erros.empty());
    EXPECT_EQ(Valor("SELECT CODTCE FROM CADLIC WHERE DB = 1 AND NUMLIC = 200").toString(), "8800");
    EXPECT_EQ(Valor("SELECT ENVIOTCE FROM CADLIC WHERE DB = 1 AND NUMLIC = 200").toString(), "AD");
    const QString log = Valor("SELECT LOG FROM LOG_DB WHERE TABELA = 'CADLIC'").toString();
    EXPECT_EQ(log.split(kBr), QStringList({"Usuário Login: joao", "Usuário Nome: João Souza", "",
                                           "Layout: Adesão a Registro de preço ", "Tipo Envio: Inicial ",
                                           "Mês Envio: 03", "Ano Envio: 2021", "Chave Licitação: 200",
                                           "Data Envio: 05/04/2021 09:08:07", "Chave Colare: 8800"}));
    dm->ListarRegistrosReenvio("03", "2021");
    EXPECT_EQ(Numlics(dm->qryVisualizaReenvio), QStringList({"200"}));
    dm->ListarRegistrosNaoHomologados({"8800;03;2021;R-8"});
    ASSERT_EQ(Numlics(dm->qryVisualizaNaoHomologados), QStringList({"200"}));
    EXPECT_EQ(dm->qryVisualizaNaoHomologados.FieldByName("RECIBO").AsString(), "R-8");
}

TEST_F(DMAdesaoRegistroPrecoTest, HomologationUploadsTheAdhesionsPDFEvenWhenItHasACourtId) {
    conn->ExecSQL("UPDATE CADLIC SET CODTCE = '8800', ENVIOTCE = 'AD' WHERE DB = 1 AND NUMLIC = 200");
    conn->ExecSQL("INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, TIPO, CHAVE, NUMLIC, TPARQDIGITAL, "
                  "NOME_ARQDIGITAL_TCE, ARQDIGITAL) VALUES (1, 970, 3, '200/2021', 200, 'PDF', 'JA', :B)",
                  {{"B", QByteArray("%PDF-homolog-ad")}});
    dm->ListarRegistrosNaoHomologados({"8800;02;2021;R-8"});
    ASSERT_TRUE(dm->qryVisualizaNaoHomologados.Locate("NUMLIC", 200));
    dm->qryVisualizaNaoHomologados.Edit();
    dm->qryVisualizaNaoHomologados.FieldByName("HOMOLOGAR").SetAsString("S");
    dm->qryVisualizaNaoHomologados.Post();
    dm->HomologarEnvio();
    const auto puts = Pedidos("PUT");
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0].Alvo, "/recepcao/LIC/ADESAO_REG_PREC/02/2021/8800/homologar");
    ASSERT_EQ(puts[0].Partes.size(), 1u);
    EXPECT_EQ(puts[0].Partes[0].filename, "HOMOLOG_DE_ENVIO_ADESAO_REG_PREC_200_2021.PDF");
    EXPECT_TRUE(erros.empty());
    EXPECT_EQ(dialogos->Last().Text, "Homologação concluída com sucesso.");
}

// The winner of an adhered item is the final row whose place reads as the number 1: "01" and " 1"
// are the first place as "1" is; a place that is no number is none, and the item is not adhered.
TEST_F(DMAdesaoRegistroPrecoTest, TheAdheredItemsWinnerIsTheFinalRowWhosePlaceReadsAsTheFirst) {
    conn->ExecSQL("UPDATE DOCUMENTOS_RTF SET NOME_ARQDIGITAL_TCE = 'DOC-ADS' WHERE PK_DOCUMENTOS_RTF = 960");
    const struct {
        const char *Lugar;
        std::vector<int> Itens;
    } casos[] = {{"01", {1, 2}}, {" 1", {1, 2}}, {"X", {2}}};
    for (const auto &c : casos) {
        conn->ExecSQL(
            QStringLiteral("UPDATE CADPRO_FINAL SET SUBEM = '%1' WHERE PK_CADPRO_FINAL = 2001").arg(QLatin1String(c.Lugar)));
        dm->ListarRegistrosEnvio("03", "2021");
        ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 200));
        const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, {}, {}));
        std::vector<int> itens;
        ASSERT_FALSE(j["orgaoGerenciadorDaAdesao"]["lote"].empty()) << c.Lugar;
        for (const TJson &i : j["orgaoGerenciadorDaAdesao"]["lote"][0]["item"])
            itens.push_back(i["numeroItem"].get<int>());
        EXPECT_EQ(itens, c.Itens) << c.Lugar;
        if (c.Itens.size() == 2) {
            ASSERT_FALSE(j["orgaoGerenciadorDaAdesao"]["lote"][0]["item"].empty()) << c.Lugar;
            EXPECT_EQ(j["orgaoGerenciadorDaAdesao"]["lote"][0]["item"][0]["valorUnitario"], 2.4) << c.Lugar;
        }
    }
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0].Msg.toStdString());
}

// A process of the registry of another body is listed only when its modality is no waiver (in any
// case) and its purchase kind is '3'.
TEST_F(DMAdesaoRegistroPrecoTest, AWaiverInAnyCaseOrAnotherPurchaseKindIsNeverAnAdhesion) {
    conn->ExecSQL("INSERT INTO MODLIC (DB, PK_MODLIC, CODMOD, DESCMODLEI) VALUES (1, 5, 5, 'dispensa')");
    conn->ExecSQL("INSERT INTO MODLIC (DB, PK_MODLIC, CODMOD, DESCMODLEI) VALUES (1, 6, 6, 'Inexigibilidade')");
    conn->ExecSQL("INSERT INTO MODLIC (DB, PK_MODLIC, CODMOD, DESCMODLEI) VALUES (1, 7, 7, 'LEILÃO')");
    const struct {
        int Modalidade;
        const char *Comp;
        bool Listada;
    } casos[] = {{5, "3", false}, {6, "3", false}, {7, "3", true}, {4, "1", false}, {4, "3", true}};
    for (const auto &c : casos) {
        conn->ExecSQL(QStringLiteral("UPDATE CADLIC SET CODMOD = %1, COMP = '%2' WHERE NUMLIC = 210")
                          .arg(c.Modalidade)
                          .arg(QLatin1String(c.Comp)));
        dm->ListarRegistrosEnvio("03", "2021");
        EXPECT_EQ(Numlics(dm->qryVisualizaEnvio).contains("210"), c.Listada) << c.Modalidade << " " << c.Comp;
    }
}

// The managing body's modality and judging criterion by their tables, whatever the case; a
// modality outside the table leaves its key out.
TEST_F(DMAdesaoRegistroPrecoTest, TheManagingBodysModalityAndCriterionFollowTheirTablesInAnyCase) {
    conn->ExecSQL("UPDATE DOCUMENTOS_RTF SET NOME_ARQDIGITAL_TCE = 'DOC-ADS' WHERE PK_DOCUMENTOS_RTF = 960");
    conn->ExecSQL("INSERT INTO MODLIC (DB, PK_MODLIC, CODMOD, DESCMODLEI) VALUES (1, 7, 7, 'leilão')");
    conn->ExecSQL("INSERT INTO MODLIC (DB, PK_MODLIC, CODMOD, DESCMODLEI) VALUES (1, 8, 8, 'PREGÃO')");
    const struct {
        int Modalidade;
        const char *Criterio;
        bool ComLote;
        std::optional<int> CodModalidade, CodCriterio;
    } casos[] = {
        {7, "MENOR PRECO UNITARIO", false, 7, 3},  {8, "MENOR PRECO UNITARIO", false, std::nullopt, 3},
        {4, "menor preco global", false, 5, 1},    {4, "Menor Preco Global", true, 5, 2},
        {4, "maior desconto", false, 5, 4},        {4, "MENOR PRECO", false, 5, std::nullopt},
    };
    for (const auto &c : casos) {
        conn->ExecSQL(QStringLiteral("UPDATE CADLIC SET CODMOD = %1, DISCR7 = '%2' WHERE NUMLIC = 200")
                          .arg(c.Modalidade)
                          .arg(QLatin1String(c.Criterio)));
        conn->ExecSQL(QStringLiteral("UPDATE CADPROLIC SET LOTELIC = %1 WHERE PK_CADPROLIC = 2002")
                          .arg(c.ComLote ? QStringLiteral("1") : QStringLiteral("NULL")));
        dm->ListarRegistrosEnvio("03", "2021");
        ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 200));
        const TJson o = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, {}, {}))["orgaoGerenciadorDaAdesao"];
        EXPECT_EQ(o.contains("codModalidadeLicitacao"), c.CodModalidade.has_value()) << c.Modalidade;
        if (c.CodModalidade) {
            EXPECT_EQ(o["codModalidadeLicitacao"], *c.CodModalidade) << c.Modalidade;
        }
        EXPECT_EQ(o.contains("codTipoLicitacaoCriterioJulgamento"), c.CodCriterio.has_value()) << c.Criterio;
        if (c.CodCriterio) {
            EXPECT_EQ(o["codTipoLicitacaoCriterioJulgamento"], *c.CodCriterio) << c.Criterio;
        }
    }
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0].Msg.toStdString());
}

// A global process without item groups adheres to one proposal: item group 1 "PROPOSTA PARA TODOS
// OS ITENS" holding item 1 of quantity 1 and unit code 1, priced by the winner's final price, and the
// entity's quotations of the whole proposal, each supplier's totals summed.
TEST_F(DMAdesaoRegistroPrecoTest, AGlobalProcessWithoutItemGroupsAdheresToOneProposal) {
    conn->ExecSQL("UPDATE DOCUMENTOS_RTF SET NOME_ARQDIGITAL_TCE = 'DOC-ADS' WHERE PK_DOCUMENTOS_RTF = 960");
    conn->ExecSQL("UPDATE CADLIC SET DISCR7 = 'menor preco global' WHERE NUMLIC = 200");
    conn->ExecSQL("DELETE FROM CADPRO_FINAL WHERE PK_CADPRO_FINAL IN (2002, 2003)");
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 200));
    const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, {}, {}));
    EXPECT_EQ(j["processoPorLote"], true);
    EXPECT_EQ(j["orgaoGerenciadorDaAdesao"]["processoPorLote"], true);
    EXPECT_EQ(
        j["orgaoGerenciadorDaAdesao"]["lote"],
        TJson::parse(
            R"([{"numeroLote":1,"descricaoLote":"PROPOSTA PARA TODOS OS ITENS","item":[{"numeroItem":1,)"
            R"("descricao":"PROPOSTA PARA TODOS OS ITENS","codigoUnicoMercadoriaOuServico":123456,)"
            R"("codUnidadeMedida":1,"quantidadeLicitada":1,"valorUnitario":2.4,"quantidadeAderida":1,)"
            R"("codTipoDocumento":2,"numeroDocumento":"12.345.678/0001-90","cotacaoPropria":[)"
            R"({"codTipoDocumento":2,"numeroDocumento":"12.345.678/0001-90","dataCotacao":"2021-01-05",)"
            R"("valorUnitario":125,"quantidade":1,"codOrigemValorReferencia":7},)"
            R"({"codTipoDocumento":1,"numeroDocumento":"111.222.333-44","dataCotacao":"2021-01-05",)"
            R"("valorUnitario":219,"quantidade":1,"codOrigemValorReferencia":7}]}]}])"));
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0].Msg.toStdString());
}

// A unit without a court code is sent as -1; every origin of resources carries all the process's
// allocations, and a process without origins sends an empty list without a message.
TEST_F(DMAdesaoRegistroPrecoTest, AUnitWithoutCodeIsMinusOneAndEveryOriginCarriesEveryAllocation) {
    conn->ExecSQL("UPDATE DOCUMENTOS_RTF SET NOME_ARQDIGITAL_TCE = 'DOC-ADS' WHERE PK_DOCUMENTOS_RTF = 960");
    conn->ExecSQL("UPDATE CADUNIMEDIDA SET TCEMT_COD = NULL WHERE SIGLA = 'UN'");
    conn->ExecSQL("INSERT INTO RECURSOLIC (DB, NUMLIC, TRANSFCONV_EST, TRANSFCONV_FED) VALUES (1, 200, 'n', 's')");
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 200));
    TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, {}, {}));
    EXPECT_EQ(j["orgaoGerenciadorDaAdesao"]["lote"][0]["item"][0]["codUnidadeMedida"], -1);
    EXPECT_FALSE(j["orgaoGerenciadorDaAdesao"]["lote"][0]["item"][0].contains("quantidadeDesdobraUnidade"));
    const TJson &recursos = j["recursoOrcamentario"];
    ASSERT_EQ(recursos.size(), 2u);
    std::set<int> origens{recursos[0]["codOrigemRecurso"].get<int>(), recursos[1]["codOrigemRecurso"].get<int>()};
    EXPECT_EQ(origens, (std::set<int>{2, 3}));
    EXPECT_EQ(recursos[0]["dotacao"].size(), 1u);
    EXPECT_EQ(recursos[0]["dotacao"], recursos[1]["dotacao"]);

    conn->ExecSQL("DELETE FROM RECURSOLIC WHERE NUMLIC = 200");
    j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, {}, {}));
    EXPECT_EQ(j["recursoOrcamentario"], TJson::array());
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0].Msg.toStdString());
}

// A document without its file is not uploaded and goes with a blank id; a process gone between the
// listing and the send is skipped without a message.
TEST_F(DMAdesaoRegistroPrecoTest, ADocumentWithoutItsFileGoesBlankAndAGoneProcessIsSkipped) {
    conn->ExecSQL("UPDATE DOCUMENTOS_RTF SET NOME_ARQDIGITAL_TCE = 'DOC-ADS' WHERE PK_DOCUMENTOS_RTF = 960");
    conn->ExecSQL("INSERT INTO MODELO_RTF (DB, CODIGO, TITULO, CODIGO_TCE) VALUES (1, 23, 'Termo de referência', 25)");
    conn->ExecSQL("INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, TIPO, CHAVE, NUMLIC, TPARQDIGITAL) VALUES "
                  "(1, 964, 23, '200/2021', 200, 'PDF')");
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 200));
    const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, {}, {}));
    EXPECT_TRUE(colare->Pedidos().empty());
    bool achou = false;
    for (const TJson &d : j["documentos"])
        if (d["codTipoDocumentoAnexadoAdesao"] == 2) {
            achou = true;
            EXPECT_EQ(d["idDocumentoPDF"], "");
        }
    EXPECT_TRUE(achou);

    dm->qryVisualizaEnvio.Edit();
    dm->qryVisualizaEnvio.FieldByName("ENVIAR").SetAsString("S");
    dm->qryVisualizaEnvio.Post();
    conn->ExecSQL("DELETE FROM CADLIC WHERE NUMLIC = 200");
    dm->TransmitirJSON("03", "2021");
    EXPECT_TRUE(colare->Pedidos().empty());
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0].Msg.toStdString());
    EXPECT_EQ(dialogos->Last().Text, "Transmissão concluída com sucesso.");
}

// The kind of an opinion is a letter kept in a text column that takes any text. A longer text is none
// of the letters: the opinion goes without its kind, and the adhesion's body is built as for any other.
TEST_F(DMAdesaoRegistroPrecoTest, AnOpinionWhoseKindIsALongTextGoesWithoutItsKind) {
    conn->ExecSQL("UPDATE DOCUMENTOS_RTF SET NOME_ARQDIGITAL_TCE = 'DOC-ADS' WHERE PK_DOCUMENTOS_RTF = 960");
    conn->ExecSQL("UPDATE PARECERLIC SET PARECER = :P WHERE CODPARECER = 20",
                  {{"P", QString::fromUtf8("Parecer técnico sobre a adesão à ata")}});
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 200));
    const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, {}, {}));
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0].Msg.toStdString());
    ASSERT_EQ(j["parecer"].size(), 1u);
    EXPECT_FALSE(j["parecer"][0].contains("codTipoParecer"));
    EXPECT_EQ(j["parecer"][0]["dataParecer"], "2021-01-18");
    EXPECT_EQ(j["parecer"][0]["numeroRegistroOrgaoDeClasse"], "OAB-GO 1234");
}

// The adhered items are classified final rows ("C", in any case): a final row turned down is no
// adhered item.
TEST_F(DMAdesaoRegistroPrecoTest, AFinalRowTurnedDownIsNoAdheredItem) {
    conn->ExecSQL("UPDATE DOCUMENTOS_RTF SET NOME_ARQDIGITAL_TCE = 'DOC-ADS' WHERE PK_DOCUMENTOS_RTF = 960");
    conn->ExecSQL("UPDATE CADPRO_FINAL SET STATUS = 'D' WHERE PK_CADPRO_FINAL = 2002");
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 200));
    const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, {}, {}));
    std::vector<int> itens;
    ASSERT_FALSE(j["orgaoGerenciadorDaAdesao"]["lote"].empty());
    for (const TJson &i : j["orgaoGerenciadorDaAdesao"]["lote"][0]["item"])
        itens.push_back(i["numeroItem"].get<int>());
    EXPECT_EQ(itens, std::vector<int>({1}));
}

// The resend list takes the adhesions this layout sent (ENVIOTCE "AD" in any case), not a court id
// another layout wrote.
TEST_F(DMAdesaoRegistroPrecoTest, TheResendListTakesOnlyTheAdhesionsThisLayoutSent) {
    const struct {
        const char *envio;
        bool listada;
    } casos[] = {{"AD", true}, {"ad", true}, {"DI", false}, {"L1", false}};
    for (const auto &c : casos) {
        conn->ExecSQL("UPDATE CADLIC SET CODTCE = '8800', ENVIOTCE = :E WHERE DB = 1 AND NUMLIC = 200",
                      {{"E", QString::fromLatin1(c.envio)}});
        dm->ListarRegistrosReenvio("03", "2021");
        EXPECT_EQ(Numlics(dm->qryVisualizaReenvio).contains("200"), c.listada) << c.envio;
    }
}

// An adhered item is the process item of its status row (CADPRO_STATUS.ITEM), whatever the final
// row's own item position: its product and quantity come from that item.
TEST_F(DMAdesaoRegistroPrecoTest, AnAdheredItemIsTheProcessItemOfItsStatusRow) {
    conn->ExecSQL("UPDATE DOCUMENTOS_RTF SET NOME_ARQDIGITAL_TCE = 'DOC-ADS' WHERE PK_DOCUMENTOS_RTF = 960");
    conn->ExecSQL("UPDATE CADPRO_FINAL SET ITEMP = 5 WHERE PK_CADPRO_FINAL = 2001");
    conn->ExecSQL("UPDATE CADPRO_STATUS SET ITEMP = 5 WHERE DB = 1 AND NUMLIC = 200 AND ITEM = 1");
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 200));
    const TJson itens = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, {}, {}))["orgaoGerenciadorDaAdesao"]["lote"][0]["item"];
    ASSERT_EQ(itens.size(), 2u);
    EXPECT_EQ(itens[0]["numeroItem"], 1);
    EXPECT_EQ(itens[0]["quantidadeLicitada"], 50);
    EXPECT_EQ(itens[0]["codigoUnicoMercadoriaOuServico"], 123456);
}

// The responsible persons are people: a company named for an adhesion step is none.
TEST_F(DMAdesaoRegistroPrecoTest, ACompanyIsNoResponsiblePerson) {
    conn->ExecSQL("UPDATE DOCUMENTOS_RTF SET NOME_ARQDIGITAL_TCE = 'DOC-ADS' WHERE PK_DOCUMENTOS_RTF = 960");
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 200));
    const size_t antes = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, {}, {}))["responsaveis"].size();
    conn->ExecSQL("INSERT INTO RESPFASELIC (DB, NUMLIC, CODIF, NOME_FASE) VALUES (1, 200, 300, 'AD - 1 Pesquisa de preços')");
    const TJson responsaveis = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, {}, {}))["responsaveis"];
    EXPECT_EQ(responsaveis.size(), antes);
    for (const TJson &r : responsaveis)
        EXPECT_NE(r["numeroCpf"], "12.345.678/0001-90");
}

// The adhesion's people are those named for a step whose name begins with "ad": a step of another
// layout that only begins with an "a" names none.
TEST_F(DMAdesaoRegistroPrecoTest, APhaseThatOnlyBeginsWithAnANamesNoResponsiblePerson) {
    conn->ExecSQL("UPDATE DOCUMENTOS_RTF SET NOME_ARQDIGITAL_TCE = 'DOC-ADS' WHERE PK_DOCUMENTOS_RTF = 960");
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 200));
    const size_t antes = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, {}, {}))["responsaveis"].size();
    conn->ExecSQL("INSERT INTO RESPFASELIC (DB, NUMLIC, CODIF, NOME_FASE) VALUES (1, 200, 301, 'A - 1 Autorização')");
    EXPECT_EQ(TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, {}, {}))["responsaveis"].size(), antes);
}

// An opinion whose author's document is a council registration ("C") takes the registration from the
// author's first certificate named "OAB" or "CRC" in any case, the other certificates passed over.
TEST_F(DMAdesaoRegistroPrecoTest, ACouncilRegistrationComesFromTheFirstOABOrCRCCertificate) {
    conn->ExecSQL("UPDATE DOCUMENTOS_RTF SET NOME_ARQDIGITAL_TCE = 'DOC-ADS' WHERE PK_DOCUMENTOS_RTF = 960");
    conn->ExecSQL("UPDATE PARECERLIC SET PARECERRESPTPDOC = 'C' WHERE CODPARECER = 20");
    conn->ExecSQL("INSERT INTO DESFORCRC (DB, CODCRC, CODIF, DESCCERTIDAO, DOCNUMCRC) VALUES (1, 11, 303, 'CND', 'CND-9')");
    conn->ExecSQL("INSERT INTO DESFORCRC (DB, CODCRC, CODIF, DESCCERTIDAO, DOCNUMCRC) VALUES (1, 12, 303, 'crc', 'CRC-GO 77')");
    const struct {
        const char *sql, *registro;
    } casos[] = {
        {"DELETE FROM DESFORCRC WHERE CODCRC = 13", "CRC-GO 77"},
        {"INSERT INTO DESFORCRC (DB, CODCRC, CODIF, DESCCERTIDAO, DOCNUMCRC) VALUES (1, 13, 303, 'Oab', 'OAB-GO 55')",
         "CRC-GO 77"},
        {"UPDATE DESFORCRC SET CODCRC = 10 WHERE CODCRC = 13", "OAB-GO 55"},
    };
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 200));
    for (const auto &c : casos) {
        conn->ExecSQL(QString::fromLatin1(c.sql));
        const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, {}, {}));
        ASSERT_EQ(j["parecer"].size(), 1u) << c.sql;
        EXPECT_EQ(j["parecer"][0]["numeroRegistroOrgaoDeClasse"], c.registro) << c.sql;
    }
}

// The adhered items are the final rows of the process's latest registered session: a final row that
// names a later session the process never registered is none, even with a status row of its own.
TEST_F(DMAdesaoRegistroPrecoTest, AFinalRowOfASessionTheProcessNeverRegisteredIsNoAdheredItem) {
    conn->ExecSQL("UPDATE DOCUMENTOS_RTF SET NOME_ARQDIGITAL_TCE = 'DOC-ADS' WHERE PK_DOCUMENTOS_RTF = 960");
    conn->ExecSQL("UPDATE CADPRO_FINAL SET ULT_SESSAO = 2 WHERE PK_CADPRO_FINAL = 2002");
    conn->ExecSQL("INSERT INTO CADPRO_STATUS (DB, NUMLIC, SESSAO, ITEMP, ITEM, TELAFINAL) VALUES (1, 200, 2, 2, 2, 'F')");
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 200));
    const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, {}, {}));
    std::vector<int> itens;
    ASSERT_FALSE(j["orgaoGerenciadorDaAdesao"]["lote"].empty());
    for (const TJson &i : j["orgaoGerenciadorDaAdesao"]["lote"][0]["item"])
        itens.push_back(i["numeroItem"].get<int>());
    EXPECT_EQ(itens, std::vector<int>({1}));
}

// The item test of the lists reads the status rows of the process's latest session only: a filled
// final screen of an earlier session does not list the adhesion.
TEST_F(DMAdesaoRegistroPrecoTest, OnlyTheLatestSessionsStatusRowsListAnAdhesion) {
    conn->ExecSQL("INSERT INTO CADLIC_SESSAO (DB, PK_CADLIC_SESSAO, NUMLIC, SESSAO) VALUES (1, 211, 210, 2)");
    dm->ListarRegistrosEnvio("03", "2021");
    EXPECT_FALSE(Numlics(dm->qryVisualizaEnvio).contains("210"));
    conn->ExecSQL("INSERT INTO CADPRO_STATUS (DB, NUMLIC, SESSAO, ITEMP, ITEM, TELAFINAL) VALUES (1, 210, 2, 1, 1, 'F')");
    dm->ListarRegistrosEnvio("03", "2021");
    EXPECT_TRUE(Numlics(dm->qryVisualizaEnvio).contains("210"));
}

// The homologation list wants the status row of one of the process's own items; the resend list
// takes any status row of the latest session.
TEST_F(DMAdesaoRegistroPrecoTest, TheHomologationListWantsTheStatusRowOfAProcessItem) {
    conn->ExecSQL("UPDATE CADLIC SET CODTCE = '8810', ENVIOTCE = 'AD' WHERE NUMLIC = 210");
    conn->ExecSQL("UPDATE CADPRO_STATUS SET ITEM = 9 WHERE NUMLIC = 210");
    dm->ListarRegistrosReenvio("03", "2021");
    EXPECT_TRUE(Numlics(dm->qryVisualizaReenvio).contains("210"));
    dm->ListarRegistrosNaoHomologados({"8810;03;2021;R-9"});
    EXPECT_FALSE(Numlics(dm->qryVisualizaNaoHomologados).contains("210"));
    conn->ExecSQL("UPDATE CADPRO_STATUS SET ITEM = 1 WHERE NUMLIC = 210");
    dm->ListarRegistrosNaoHomologados({"8810;03;2021;R-9"});
    EXPECT_TRUE(Numlics(dm->qryVisualizaNaoHomologados).contains("210"));
}

// Each item group of a global adhesion carries its own description.
TEST_F(DMAdesaoRegistroPrecoTest, EachItemGroupOfAGlobalAdhesionHasItsOwnDescription) {
    conn->ExecSQL("UPDATE DOCUMENTOS_RTF SET NOME_ARQDIGITAL_TCE = 'DOC-ADS' WHERE PK_DOCUMENTOS_RTF = 960");
    conn->ExecSQL("UPDATE CADLIC SET DISCR7 = 'MENOR PRECO GLOBAL' WHERE NUMLIC = 200");
    conn->ExecSQL("INSERT INTO CADLOTELIC (DB, NUMLIC, LOTELIC, DESCR) VALUES (1, 200, 1, 'Lote de soros')");
    conn->ExecSQL("INSERT INTO CADLOTELIC (DB, NUMLIC, LOTELIC, DESCR) VALUES (1, 200, 2, 'Lote de seringas')");
    conn->ExecSQL("UPDATE CADPROLIC SET LOTELIC = 1 WHERE PK_CADPROLIC = 2001");
    conn->ExecSQL("UPDATE CADPROLIC SET LOTELIC = 2 WHERE PK_CADPROLIC = 2002");
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 200));
    const TJson lotes = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, {}, {}))["orgaoGerenciadorDaAdesao"]["lote"];
    std::vector<std::pair<int, std::string>> grupos;
    for (const TJson &l : lotes)
        grupos.emplace_back(l["numeroLote"].get<int>(), l["descricaoLote"].get<std::string>());
    EXPECT_EQ(grupos, (std::vector<std::pair<int, std::string>>{{1, "Lote de soros"}, {2, "Lote de seringas"}}));
}

// A quotation is dated by the opening of its request when it has one, else by the request's date.
TEST_F(DMAdesaoRegistroPrecoTest, AQuotationIsDatedByItsRequestsOpeningElseByTheRequestsDate) {
    conn->ExecSQL("UPDATE DOCUMENTOS_RTF SET NOME_ARQDIGITAL_TCE = 'DOC-ADS' WHERE PK_DOCUMENTOS_RTF = 960");
    const struct {
        const char *abertura, *data;
    } casos[] = {{"'2021-01-03'", "2021-01-03"}, {"NULL", "2021-01-05"}};
    for (const auto &c : casos) {
        conn->ExecSQL(QStringLiteral("UPDATE CADORC SET DTABERTA = %1 WHERE ID_CADORC = 950").arg(QLatin1String(c.abertura)));
        dm->ListarRegistrosEnvio("03", "2021");
        ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 200));
        const TJson itens = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, {}, {}))["orgaoGerenciadorDaAdesao"]["lote"][0]["item"];
        ASSERT_FALSE(itens.empty());
        ASSERT_FALSE(itens[0]["cotacaoPropria"].empty()) << c.abertura;
        for (const TJson &q : itens[0]["cotacaoPropria"])
            EXPECT_EQ(q["dataCotacao"], c.data) << c.abertura;
    }
}

// An allocation's unit is the one of its power, organ and unit: a unit of another organ with the
// same unit number is not a second allocation.
TEST_F(DMAdesaoRegistroPrecoTest, AnAllocationsUnitIsTheOneOfItsOwnOrgan) {
    conn->ExecSQL("UPDATE DOCUMENTOS_RTF SET NOME_ARQDIGITAL_TCE = 'DOC-ADS' WHERE PK_DOCUMENTOS_RTF = 960");
    conn->ExecSQL("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, NOME, CODAUDESP) "
                  "VALUES (1, 2, '01', '009', '03', 'OUTRO ÓRGÃO', 29)");
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 200));
    const TJson recursos = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, {}, {}))["recursoOrcamentario"];
    ASSERT_EQ(recursos.size(), 1u);
    ASSERT_EQ(recursos[0]["dotacao"].size(), 1u);
    EXPECT_EQ(recursos[0]["dotacao"][0]["codUnidadeOrcamentaria"], 21);
}

// Under a global adhesion every adhered item is the proposal's unit: code 1, never a box of the
// product's own unit (16) with its split quantity.
TEST_F(DMAdesaoRegistroPrecoTest, UnderAGlobalAdhesionEveryItemIsOfUnitOne) {
    conn->ExecSQL("UPDATE DOCUMENTOS_RTF SET NOME_ARQDIGITAL_TCE = 'DOC-ADS' WHERE PK_DOCUMENTOS_RTF = 960");
    conn->ExecSQL("UPDATE CADLIC SET DISCR7 = 'MENOR PRECO GLOBAL' WHERE NUMLIC = 200");
    conn->ExecSQL("DELETE FROM CADPRO_FINAL WHERE PK_CADPRO_FINAL = 2003");
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 200));
    const TJson itens = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, {}, {}))["orgaoGerenciadorDaAdesao"]["lote"][0]["item"];
    ASSERT_EQ(itens.size(), 2u) << itens.dump();
    for (const TJson &i : itens) {
        EXPECT_EQ(i["codUnidadeMedida"], 1) << i.dump();
        EXPECT_FALSE(i.contains("quantidadeDesdobraUnidade")) << i.dump();
    }
}

// The allocations come in the order of their grouped columns: by the entity's and the unit's court
// codes before the budget sheet, so sheet 8 of unit 20 comes before sheet 7 of unit 21.
TEST_F(DMAdesaoRegistroPrecoTest, TheAllocationsComeInTheOrderOfTheirCodesNotOfTheirSheets) {
    conn->ExecSQL("UPDATE DOCUMENTOS_RTF SET NOME_ARQDIGITAL_TCE = 'DOC-ADS' WHERE PK_DOCUMENTOS_RTF = 960");
    conn->ExecSQL("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, NOME, CODAUDESP) "
                  "VALUES (1, 3, '01', '002', '01', 'GABINETE', 20)");
    conn->ExecSQL("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, "
                  "PROGRAMA, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, FONGRUPO, FONCODIGO, "
                  "VINGRUPO, DOTAC) VALUES (1, 8, 8, 1, '01', '002', '01', '04', '122', '0004', '2005', '3', "
                  "'3', '90', '30', '00', '1', '500', '100', 500)");
    conn->ExecSQL("UPDATE CADPROLIC SET FICHA = 8 WHERE PK_CADPROLIC = 2002");
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 200));
    const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, {}, {}));
    std::vector<int> unidades;
    ASSERT_FALSE(j["recursoOrcamentario"].empty());
    for (const TJson &d : j["recursoOrcamentario"][0]["dotacao"])
        unidades.push_back(d["codUnidadeOrcamentaria"].get<int>());
    EXPECT_EQ(unidades, std::vector<int>({20, 21}));
}

// The nature of the expense and the source are the budget sheet's parts joined as they stand: a part
// missing leaves that code missing, and it goes as 0 (not as the shorter code of the other parts).
TEST_F(DMAdesaoRegistroPrecoTest, AnAllocationWithAPartOfItsCodeMissingSendsThatCodeAsZero) {
    conn->ExecSQL("UPDATE DOCUMENTOS_RTF SET NOME_ARQDIGITAL_TCE = 'DOC-ADS' WHERE PK_DOCUMENTOS_RTF = 960");
    ConfereDotacaoComParteFaltando(205, [&] {
        std::vector<TJson> listas;
        dm->ListarRegistrosEnvio("03", "2021");
        if (!dm->qryVisualizaEnvio.Locate("NUMLIC", 200))
            return listas;
        const TJson recursos =
            TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, {}, {}))["recursoOrcamentario"];
        EXPECT_EQ(recursos.size(), 1u);
        if (!recursos.empty())
            listas.push_back(recursos[0]["dotacao"]);
        return listas;
    });
}

} // namespace
