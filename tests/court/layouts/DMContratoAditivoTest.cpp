// Contract amendments and apostilles on the fixture database and the loopback court: the kind
// table, the lists, the bodies of both builders, the write-back into each kind's table, the
// rectification of an apostille and the mended faults.
#include "court/layouts/DMContratoAditivo.h"
#include "TermoContratoFixture.h"
#include "court/layouts/DMRetificacao.h"
#include <algorithm>

namespace {

const QString kBrAditivo = QStringLiteral("\r\n");

class DMContratoAditivoTest : public TermoContratoTest {
protected:
    void SetUp() override {
        TermoContratoTest::SetUp();
        dm = Layout<TDMContratoAditivo>();
    }
    void TearDown() override {
        dm.reset();
        TermoContratoTest::TearDown();
    }
    TJson Corpo(const QString &contrato, const QString &termo, int exercicio) {
        dm->ListarRegistrosEnvio("03", "2021");
        EXPECT_TRUE(PosicionarTermo(dm->qryVisualizaEnvio, contrato, termo));
        return TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, exercicio, {}, {}));
    }
    std::unique_ptr<TDMContratoAditivo> dm;
};

TEST(CodTipoAditivo, RulesInOrderWithTheHistoryBeforeTheTypeCodeOne) {
    struct TCaso {
        const char *TipoTce, *Historico;
        double Valor;
        bool De2020;
        std::optional<int> Codigo;
    };
    const TCaso casos[] = {
        {"50", "", 0, true, 11},          // every apostille from 2020
        {"50", "ACRÉSCIMO", 0, false, 4}, // before 2020 an apostille goes by its history
        {"50", "REAJUSTE", 0, false, {}}, // ... and none holds
        {"10", "ACRÉSCIMO", 0, true, 1},  // the type codes 7 to 10 come before the history
        {"7", "DIMINUIÇÃO", 0, true, 2},
        {"8", "", 0, false, 2},
        {"9", "PRORROGAÇÃO", 5, true, 3},
        {"1", "ACRÉSCIMO", 0, true, 4},  // history and type code disagree: the history wins
        {"2", "diminuição", 0, true, 5}, // case is ignored
        {"3", "Prorrogação", 0, true, 7},
        {"3", "PRORROGAÇÃO", 100, true, 8},
        {"3", "PRORROGAÇÃO", -100, true, 9},
        {"1", "", 0, true, 12},
        {"1", "", 0, false, {}},         // no rule of type code 1 before 2020
        {"", "ACRESCIMO", 0, true, {}},  // without the accent it is no history of the table
        {"", " ACRÉSCIMO", 0, true, {}}, // nor with a blank: texts are not trimmed
        {"11", "", 0, true, {}},
    };
    for (const TCaso &c : casos)
        EXPECT_EQ(TDMContratoAditivo::CodTipoAditivo(QString::fromUtf8(c.TipoTce),
                                                     QString::fromUtf8(c.Historico),
                                                     Currency::FromDouble(c.Valor), c.De2020),
                  c.Codigo)
            << c.TipoTce << " / " << c.Historico << " / " << c.Valor << " / " << c.De2020;
}

// The termination term "00000/00" is no amendment whatever court type it carries.
TEST_F(DMContratoAditivoTest, ATerminationTermWithACourtTypeIsNoAmendment) {
    conn->ExecSQL("UPDATE CONTRATOSADITAMENTO SET TIPO_TCE = 1 WHERE PK_CONTRATOSADITAMENTO = 620");
    dm->ListarRegistrosEnvio("03", "2021");
    EXPECT_EQ(Termos(dm->qryVisualizaEnvio),
              QStringList({"0016/21 00001/21 ADITIVO", "15/2019 00001/21 APOSTILAMENTO",
                           "15/2019 00002/21 ADITIVO"}));
}

TEST_F(DMContratoAditivoTest, TheSendListHoldsAmendmentsAndApostillesOfSentContractsButNoTermination) {
    dm->ListarRegistrosEnvio("03", "2021");
    // 00003/21 has type 11; 0020/21's "00000/00" is a termination; 0017/21 and 0018/21 were never sent.
    EXPECT_EQ(Termos(dm->qryVisualizaEnvio),
              QStringList({"0016/21 00001/21 ADITIVO", "15/2019 00001/21 APOSTILAMENTO",
                           "15/2019 00002/21 ADITIVO"}));
    ASSERT_TRUE(PosicionarTermo(dm->qryVisualizaEnvio, "0016/21", "00001/21"));
    EXPECT_EQ(dm->qryVisualizaEnvio.FieldByName("NUMERO_CONTRATO").AsString(), "001600001");
    EXPECT_EQ(dm->qryVisualizaEnvio.FieldByName("ANO").AsString(), "2021");
    EXPECT_EQ(dm->qryVisualizaEnvio.FieldByName("MES").AsInteger(), 3);
    EXPECT_EQ(dm->qryVisualizaEnvio.FieldByName("NUMLIC").AsInteger(), 120);
    EXPECT_EQ(dm->qryVisualizaEnvio.FieldByName("EMPRESANOME").AsString(), "1 - PREFEITURA DE TESTE");
    EXPECT_EQ(dm->qryVisualizaEnvio.FieldByName("ENVIAR").AsString(), "N");

    dm->ListarRegistrosEnvio("02", "2021");
    EXPECT_EQ(Termos(dm->qryVisualizaEnvio), QStringList({"15/2019 00001/21 APOSTILAMENTO"}));
    // A contract without its bid: no bid number from 2019 on, -1 for a contract of an earlier year.
    conn->ExecSQL("UPDATE CONTRATOS SET NUMLIC = NULL WHERE CODIGO = '15/2019'");
    dm->ListarRegistrosEnvio("02", "2021");
    EXPECT_TRUE(dm->qryVisualizaEnvio.FieldByName("NUMLIC").IsNull());
    conn->ExecSQL("UPDATE CONTRATOS SET ANO = '2018' WHERE CODIGO = '15/2019'");
    dm->ListarRegistrosEnvio("02", "2021");
    EXPECT_EQ(dm->qryVisualizaEnvio.FieldByName("NUMLIC").AsInteger(), -1);
    conn->ExecSQL("UPDATE CONTRATOS SET SEQTCE = NULL WHERE CODIGO = '15/2019'");
    dm->ListarRegistrosEnvio("02", "2021");
    EXPECT_TRUE(Termos(dm->qryVisualizaEnvio).isEmpty()) << "the contract must be sent first";
}

TEST_F(DMContratoAditivoTest, TheBodyFrom2020MatchesByteForByte) {
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(PosicionarTermo(dm->qryVisualizaEnvio, "0016/21", "00001/21"));
    EXPECT_EQ(dm->MontaJSON(dm->qryVisualizaEnvio, 2021, {}, {}), Esperado("aditivo_2020.json"));
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0].Detalhe.toStdString());
    EXPECT_TRUE(colare->Pedidos().empty()) << "every document already has its court file id";
}

TEST_F(DMContratoAditivoTest, TheBodyBefore2020SendsTheDecreaseAsAPositiveValue) {
    const TJson j = Corpo("0016/21", "00001/21", 2019);
    const TJson &itens = j["contratado"]["itemAditivado"];
    ASSERT_EQ(itens.size(), 2u);
    EXPECT_EQ(itens[0]["quantidadeDecrescida"], 3);
    EXPECT_EQ(itens[0]["quantidadeAcrescida"], 0);
    EXPECT_EQ(itens[1]["valorUnitarioDecrescido"], 0.25);
    EXPECT_FALSE(j.contains("contratoOriginal"));
    EXPECT_FALSE(j.contains("anulacaoEmpenho"));
    ASSERT_EQ(j["empenho"].size(), 1u);
    EXPECT_FALSE(j["empenho"][0].contains("valorEmpenho"));
    EXPECT_EQ(j["codTipoAditivo"], 7);
    EXPECT_TRUE(erros.empty());
}

// A changed item's difference is its amended value less its bid value; where either is not recorded
// there is no difference to send, neither an increase nor a decrease.
TEST_F(DMContratoAditivoTest, AnItemWithoutItsAmendedOrBidValueSendsNoChangeOfIt) {
    struct TCaso {
        const char *Sql; // item 1 of supplier 300: bid 10 x 5.00, amended 7 x 5.50
        const char *Item;
    };
    const TCaso casos[] = {
        {"VAUNADT = NULL",
         R"({"numeroLote":0,"numeroItem":1,"valorUnitarioAcrescido":0,"valorUnitarioDecrescido":0,"quantidadeAcrescida":0,"quantidadeDecrescida":3})"},
        {"VAUN1 = NULL",
         R"({"numeroLote":0,"numeroItem":1,"valorUnitarioAcrescido":0,"valorUnitarioDecrescido":0,"quantidadeAcrescida":0,"quantidadeDecrescida":3})"},
        {"QTDADT = NULL",
         R"({"numeroLote":0,"numeroItem":1,"valorUnitarioAcrescido":0.5,"valorUnitarioDecrescido":0,"quantidadeAcrescida":0,"quantidadeDecrescida":0})"},
        {"QUAN1 = NULL",
         R"({"numeroLote":0,"numeroItem":1,"valorUnitarioAcrescido":0.5,"valorUnitarioDecrescido":0,"quantidadeAcrescida":0,"quantidadeDecrescida":0})"},
    };
    for (const TCaso &c : casos) {
        conn->ExecSQL("UPDATE CADPRO SET QUAN1 = 10, VAUN1 = 5, QTDADT = 7, VAUNADT = 5.5 WHERE NUMLIC = 120 AND "
                      "CODIF = 300 AND ITEM = 1");
        conn->ExecSQL(QStringLiteral("UPDATE CADPRO SET %1 WHERE NUMLIC = 120 AND CODIF = 300 AND ITEM = 1")
                          .arg(QLatin1String(c.Sql)));
        for (const int exercicio : {2019, 2021}) {
            const TJson itens = Corpo("0016/21", "00001/21", exercicio)["contratado"]["itemAditivado"];
            ASSERT_EQ(itens.size(), 2u) << c.Sql;
            EXPECT_EQ(itens[0], TJson::parse(c.Item)) << c.Sql << " " << exercicio;
        }
    }
}

// The contract supplier's place in the bid is read as a number: "01" or " 1" is the first place as
// "1" is, and its item is a changed item; a place that is no number is none.
TEST_F(DMContratoAditivoTest, TheSuppliersPlaceIsReadAsANumberForTheChangedItems) {
    const char *const item1 = R"({"numeroLote":0,"numeroItem":1,"valorUnitarioAcrescido":0.5,)"
                              R"("valorUnitarioDecrescido":0,"quantidadeAcrescida":0,"quantidadeDecrescida":3})";
    const struct {
        const char *Lugar;
        size_t Itens;
    } casos[] = {{"01", 2}, {" 1", 2}, {"X", 1}};
    for (const auto &c : casos) {
        conn->ExecSQL(QStringLiteral("UPDATE CADPRO SET SUBEM = '%1' WHERE NUMLIC = 120 AND CODIF = 300 AND ITEM = 1")
                          .arg(QLatin1String(c.Lugar)));
        const TJson itens = Corpo("0016/21", "00001/21", 2021)["contratado"]["itemAditivado"];
        ASSERT_EQ(itens.size(), c.Itens) << c.Lugar;
        if (c.Itens == 2) {
            EXPECT_EQ(itens[0], TJson::parse(item1)) << c.Lugar;
        }
        EXPECT_EQ(itens[c.Itens - 1]["numeroItem"], 2) << c.Lugar;
    }
}

TEST_F(DMContratoAditivoTest, AnApostilleIsKind11WithItsDaysAndItsOwnDocuments) {
    const TJson j = Corpo("15/2019", "00001/21", 2021);
    EXPECT_EQ(j["codTipoAditivo"], 11);
    EXPECT_EQ(j["prazoAdicional"], 10);
    EXPECT_EQ(j["idDocumentoPDF"], "APO-1");
    EXPECT_EQ(
        j["publicacao"],
        TJson::parse(
            R"([{"dataPublicacao":"2021-02-06","codVeiculoPublicacao":9999,"descricao":"Site","idDocumentoPDF":"PUB-APO"}])"));
    EXPECT_EQ(j["idContratoOriginal"], 901);
    EXPECT_FALSE(j.contains("contratoOriginal"));
    // Before 2020 an apostille goes by its history, and "REAJUSTE" is none of the table.
    erros.clear();
    Corpo("15/2019", "00001/21", 2019);
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Msg, "Tipo do Termo inválido para o Colare.");
    EXPECT_EQ(
        erros[0].Detalhe,
        "O Tipo do Termo \"50\" é inválido para o Colare, apenas os valores  7, 8, 9 e 10 são permitidos.");
    EXPECT_EQ(erros[0].Solucao, "Verifique o que diz a mensagem de erro e se necessário entre entre em contato com "
                                "o representante ou suporte.");
    EXPECT_EQ(erros[0].Arquivo, "CONTRATO_ADT");
}

TEST_F(DMContratoAditivoTest, AnApostilleWritesBackIntoItsTableAndItsRectificationIsFound) {
    colare->Programar("POST", "/recepcao/LIC/CONTRATO_ADT/.*", TRespostaColare::Envio("7001", "R-1"));
    dm->ListarRegistrosEnvio("03", "2021");
    MarcarTermo(dm->qryVisualizaEnvio, "15/2019", "00001/21");
    dm->TransmitirJSON("03", "2021");
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0].Detalhe.toStdString());
    ASSERT_EQ(Envios("POST", "CONTRATO_ADT").size(), 1u);
    EXPECT_EQ(
        Valor("SELECT CODTCE FROM CONTRATOSAPOSTILAMENTO WHERE PK_CONTRATOSAPOSTILAMENTO = 701").toString(),
        "7001");
    EXPECT_EQ(Valor("SELECT ENVIOU_TCE FROM CONTRATOSAPOSTILAMENTO WHERE PK_CONTRATOSAPOSTILAMENTO = 701")
                  .toString(),
              "S");
    EXPECT_EQ(Valor("SELECT DTENVIO_TCE FROM CONTRATOSAPOSTILAMENTO WHERE PK_CONTRATOSAPOSTILAMENTO = 701")
                  .toDateTime(),
              QDateTime(QDate(2021, 4, 5), QTime(9, 8, 7)));
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM CONTRATOSADITAMENTO WHERE CODTCE IS NOT NULL").toInt(), 0);
    const QString log = Valor("SELECT LOG FROM LOG_DB WHERE TABELA = 'CONTRATOSAPOSTILAMENTO'").toString();
    EXPECT_EQ(log.split(kBrAditivo),
              QStringList({"Usuário Login: joao", "Usuário Nome: João Souza", "", "Layout: Contrato Aditivo ",
                           "Tipo Envio: Inicial ", "Mês Envio: 03", "Ano Envio: 2021",
                           "Chave Contrato: 15/2019", "Chave Termo: 00001/21", "Data Termo: 05/02/2021",
                           "Data Envio: 05/04/2021 09:08:07", "Chave Colare: 7001"}));

    // The rectification request names the apostille's own table, and the rectification list finds it.
    colare->Programar("POST", "/recepcao/LIC/RETIFICAHOMOLOG/.*", TRespostaColare::Envio("8001", "RR-8"));
    dm->ListarRegistrosReenvio("03", "2021");
    EXPECT_EQ(Termos(dm->qryVisualizaReenvio), QStringList({"15/2019 00001/21 APOSTILAMENTO"}));
    MarcarTermo(dm->qryVisualizaReenvio, "15/2019", "00001/21");
    dm->TransmitirJSON_SolicitacaoRetificacao("03", "2021", "2", "Data errada");
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0].Detalhe.toStdString());
    EXPECT_EQ(Valor("SELECT TABELA_QUVA FROM COLARE_RETIFICACOES").toString(), "CONTRATOSAPOSTILAMENTO");
    EXPECT_EQ(Valor("SELECT CHAVE_QUVA FROM COLARE_RETIFICACOES").toString(), "15/2019;00001/21;2021-02-05");
    EXPECT_EQ(
        Valor("SELECT CODTCE FROM CONTRATOSAPOSTILAMENTO WHERE PK_CONTRATOSAPOSTILAMENTO = 701").toString(),
        "7001")
        << "the row is not changed";
    TDMRetificacao retificacao(nullptr, contexto);
    retificacao.ListarRegistrosNaoHomologados({"8001;03;2021;RR-8"});
    ASSERT_EQ(retificacao.qryVisualizaNaoHomologados.RecordCount(), 1);
    EXPECT_EQ(retificacao.qryVisualizaNaoHomologados.FieldByName("CONTRATO_ADT").AsString(), "15/2019");
    EXPECT_EQ(retificacao.qryVisualizaNaoHomologados.FieldByName("TERMO").AsString(), "00001/21");
    EXPECT_EQ(retificacao.qryVisualizaNaoHomologados.FieldByName("DATA_TERMO").AsDate(), QDate(2021, 2, 5));
}

TEST_F(DMContratoAditivoTest, AResendOfAnAmendmentReplacesItsIdAndLogsBothIds) {
    conn->ExecSQL("UPDATE CONTRATOSADITAMENTO SET CODTCE = '7100', ENVIOU_TCE = 'S' WHERE "
                  "PK_CONTRATOSADITAMENTO = 601");
    colare->Programar("PUT", "/recepcao/LIC/CONTRATO_ADT/.*", TRespostaColare::Envio("7101", "R-2"));
    dm->ListarRegistrosReenvio("03", "2021");
    MarcarTermo(dm->qryVisualizaReenvio, "0016/21", "00001/21");
    dm->RetransmitirJSON("03", "2021", "2", "  Valor errado ");
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0].Detalhe.toStdString());
    const auto puts = Envios("PUT", "CONTRATO_ADT");
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_NE(puts[0].Alvo.find("7100"), std::string::npos) << puts[0].Alvo;
    const TJson corpo = TColareJson::Ler(QByteArray::fromStdString(puts[0].Corpo));
    EXPECT_EQ(corpo["codTipoEnvio"], 2);
    EXPECT_EQ(corpo["motivoAtualizacaoCorrecao"], "Valor errado");
    EXPECT_EQ(Valor("SELECT CODTCE FROM CONTRATOSADITAMENTO WHERE PK_CONTRATOSADITAMENTO = 601").toString(),
              "7101");
    const QString log = Valor("SELECT LOG FROM LOG_DB WHERE TABELA = 'CONTRATOSADITAMENTO'").toString();
    EXPECT_TRUE(log.contains("Tipo Envio: Reenvio " + kBrAditivo + "Mês Reenvio: 03" + kBrAditivo))
        << log.toStdString();
    EXPECT_TRUE(log.endsWith("Chave ColareAnterior: 7100" + kBrAditivo + "Chave Colare: 7101"))
        << log.toStdString();
    EXPECT_EQ(Valor("SELECT ACAO FROM LOG_DB WHERE TABELA = 'CONTRATOSADITAMENTO'").toString(), "ALTEROU");
}

TEST_F(DMContratoAditivoTest, AnAmendmentOfTheApostillesTypeIsAnErrorRowNotASilentSkip) {
    colare->Programar("POST", "/recepcao/LIC/CONTRATO_ADT/.*", TRespostaColare::Envio("7001", "R-1"));
    dm->ListarRegistrosEnvio("03", "2021");
    MarcarTermo(dm->qryVisualizaEnvio, "15/2019", "00002/21");
    dm->TransmitirJSON("03", "2021");
    EXPECT_TRUE(Envios("POST", "CONTRATO_ADT").empty());
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Tipo, "E");
    EXPECT_EQ(erros[0].Msg, "Termo aditivo com o tipo de apostilamento.");
    EXPECT_TRUE(erros[0].Detalhe.contains("15/2019 - 00002/21")) << erros[0].Detalhe.toStdString();
    EXPECT_EQ(dialogos->Last().Text,
              "Alguns registros não foram enviados devido inconsistências.Verifique a aba "
              "\"Log de erros\" para mais detalhes.");
}

TEST_F(DMContratoAditivoTest, ACourtErrorWithASemicolonReachesTheErrorRowWhole) {
    colare->Programar("POST", "/recepcao/LIC/CONTRATO_ADT/.*",
                      TRespostaColare::Erro400("Prazo invalido; informe a data de encerramento"));
    dm->ListarRegistrosEnvio("03", "2021");
    MarcarTermo(dm->qryVisualizaEnvio, "0016/21", "00001/21");
    dm->TransmitirJSON("03", "2021");
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Msg, "Erros nas transmissão dos dados da Contrato Aditivo.");
    EXPECT_EQ(erros[0].Detalhe,
              "Erros: " + kBrAditivo + "\"Prazo invalido; informe a data de encerramento\"");
    EXPECT_EQ(erros[0].Solucao,
              "Verifique o que diz a mensagem de erro e se necessário entre entre em contato "
              "com o representante ou suporte.");
    EXPECT_TRUE(Valor("SELECT CODTCE FROM CONTRATOSADITAMENTO WHERE PK_CONTRATOSADITAMENTO = 601").isNull());
}

// A first send that fails: its error text up to the first ";" ends the detail, the rest is the
// guidance; a text without ";", and every resend error, keeps the support's guidance.
TEST_F(DMContratoAditivoTest, AFirstSendErrorIsSplitAtItsFirstSemicolonIntoDetailAndGuidance) {
    const QString suporte = "Verifique o que diz a mensagem de erro e se necessário entre entre em contato com o "
                            "suporte.";
    const QString envio =
        "Ocorreu um erro inesperado ao tentar enviar os dados do Contrato Aditivo. O seguinte "
        "erro ocorreu:" +
        kBrAditivo + "Erro geral ao enviar JsonLIC/CONTRATO_ADT." + kBrAditivo +
        "O seguinte erro ocorreu: " + kBrAditivo;
    const QString idFracionado = "O Colare devolveu em \"arquivo.id\" o identificador 1.5, que não é um número "
                                 "inteiro de até 64 bits";
    const QString talvez = kBrAditivo +
                           "O Colare pode já ter recebido este registro: na próxima transmissão ele será "
                           "conferido com o Colare antes de ser enviado de novo.";
    struct TCaso {
        const char *Nome;
        bool Reenvio;
        std::string Resposta;
        QString Detalhe, Solucao;
    };
    const TCaso casos[] = {
        {"first send, a text with \";\"", false, R"({"arquivo":{"id":1.5,"recibo":"R-1"}})",
         envio + idFracionado, " ele não foi gravado." + talvez},
        {"first send, a text without \";\"", false, R"({"arquivo":{"recibo":"R-1"}})",
         envio + "O Colare respondeu com o status 200 sem a chave \"arquivo.id\" do envio." + talvez,
         suporte},
        {"resend, a text with \";\"", true, R"({"arquivo":{"id":1.5,"recibo":"R-1"}})",
         "Ocorreu um erro inesperado ao tentar reenviar os dados do Contrato Aditivo. O seguinte erro "
         "ocorreu:" +
             kBrAditivo + "Erro geral ao enviar JsonLIC/CONTRATO_ADT." + kBrAditivo +
             "O seguinte erro ocorreu: " + kBrAditivo + idFracionado + "; ele não foi gravado.",
         suporte},
    };
    for (const TCaso &c : casos) {
        erros.clear();
        colare->Limpar();
        conn->ExecSQL("DELETE FROM LOG_DB");
        conn->ExecSQL(c.Reenvio ? "UPDATE CONTRATOSADITAMENTO SET CODTCE = '7100', ENVIOU_TCE = 'S' WHERE "
                                  "PK_CONTRATOSADITAMENTO = 601"
                                : "UPDATE CONTRATOSADITAMENTO SET CODTCE = NULL, ENVIOU_TCE = NULL WHERE "
                                  "PK_CONTRATOSADITAMENTO = 601");
        colare->Programar(c.Reenvio ? "PUT" : "POST", "/recepcao/LIC/CONTRATO_ADT/.*",
                          TRespostaColare::Json(200, c.Resposta));
        TClientDataSet &lista = c.Reenvio ? dm->qryVisualizaReenvio : dm->qryVisualizaEnvio;
        if (c.Reenvio)
            dm->ListarRegistrosReenvio("03", "2021");
        else
            dm->ListarRegistrosEnvio("03", "2021");
        MarcarTermo(lista, "0016/21", "00001/21");
        if (c.Reenvio)
            dm->RetransmitirJSON("03", "2021", "2", "Valor errado");
        else
            dm->TransmitirJSON("03", "2021");
        ASSERT_EQ(erros.size(), 1u) << c.Nome;
        EXPECT_EQ(erros[0].Msg, c.Reenvio ? "Erro inesperado no reenvio dos dados do Contrato Aditivo."
                                          : "Erro inesperado no envio dos dados do Contrato Aditivo.")
            << c.Nome;
        EXPECT_EQ(erros[0].Detalhe.toStdString(), c.Detalhe.toStdString()) << c.Nome;
        EXPECT_EQ(erros[0].Solucao.toStdString(), c.Solucao.toStdString()) << c.Nome;
    }
}

// A court id that the term's table cannot hold (CODTCE of 48 characters) or that the rectification
// requests cannot (100): the detail names the term, in each operation's own form, and the error
// follows "O seguinte erro ocorreu:" on the next line.
TEST_F(DMContratoAditivoTest, AFailedWriteBackOrRectificationNamesTheTermBeforeTheError) {
    enum TOperacao { Envio, Reenvio, Retificacao };
    struct TCaso {
        const char *Nome;
        TOperacao Operacao;
        QString Msg, Inicio;
    };
    const QString salvar = "Erro inesperado ao salvar o ID gerado pelo Colare no Contrato Aditivo.";
    const QString detalheSalvar =
        "Ocorreu um erro inesperado ao tentar salvar o ID gerado pelo Colare no Contrato Aditivo para o aditivo:  ";
    const TCaso casos[] = {
        {"first send", Envio, salvar,
         detalheSalvar + "0016/21 - 00001/21. O seguinte erro ocorreu:" + kBrAditivo},
        {"resend", Reenvio, salvar,
         detalheSalvar + "0016/21 - 00001/21. ADITIVO.O seguinte erro ocorreu:" + kBrAditivo},
        {"rectification", Retificacao,
         "Erro inesperado ao salvar o ID gerado pelo Colare na Solicitação de Retificação.",
         "Ocorreu um erro inesperado ao tentar salvar o ID gerado pelo Colare na Solicitação de Retificação "
         "para "
         "o Aditivo: 0016/21 - 00001/21O seguinte erro ocorreu:" +
             kBrAditivo},
    };
    for (const TCaso &c : casos) {
        erros.clear();
        colare->Limpar();
        conn->ExecSQL("DELETE FROM LOG_DB");
        conn->ExecSQL(c.Operacao == Envio ? "UPDATE CONTRATOSADITAMENTO SET CODTCE = NULL, ENVIOU_TCE = NULL "
                                            "WHERE PK_CONTRATOSADITAMENTO = 601"
                                          : "UPDATE CONTRATOSADITAMENTO SET CODTCE = '7100', ENVIOU_TCE = 'S' "
                                            "WHERE PK_CONTRATOSADITAMENTO = 601");
        colare->Programar(c.Operacao == Reenvio ? "PUT" : "POST", "/recepcao/LIC/.*",
                          TRespostaColare::Envio(std::string(c.Operacao == Retificacao ? 120 : 60, 'A'), "R-1"));
        TClientDataSet &lista = c.Operacao == Envio ? dm->qryVisualizaEnvio : dm->qryVisualizaReenvio;
        if (c.Operacao == Envio)
            dm->ListarRegistrosEnvio("03", "2021");
        else
            dm->ListarRegistrosReenvio("03", "2021");
        MarcarTermo(lista, "0016/21", "00001/21");
        if (c.Operacao == Envio)
            dm->TransmitirJSON("03", "2021");
        else if (c.Operacao == Reenvio)
            dm->RetransmitirJSON("03", "2021", "2", "Valor errado");
        else
            dm->TransmitirJSON_SolicitacaoRetificacao("03", "2021", "2", "Data errada");
        ASSERT_EQ(erros.size(), 1u) << c.Nome;
        EXPECT_EQ(erros[0].Msg.toStdString(), c.Msg.toStdString()) << c.Nome;
        EXPECT_TRUE(erros[0].Detalhe.startsWith(c.Inicio)) << c.Nome << ": " << erros[0].Detalhe.toStdString();
    }
}

TEST_F(DMContratoAditivoTest, DocumentsWithoutACourtIdAreUploadedBeforeTheBody) {
    conn->ExecSQL("UPDATE DOCUMENTOS_RTF SET NOME_ARQDIGITAL_TCE = NULL WHERE PK_DOCUMENTOS_RTF = 810");
    conn->ExecSQL("UPDATE DESPES SET CHAVE_DOCUMENTO_PDF = NULL WHERE PKEMP = 511");
    colare->Programar("POST", "/recepcao/arquivo/upload", TRespostaColare::Upload("ARQ-9"));
    const TJson j = Corpo("0016/21", "00001/21", 2021);
    QStringList nomes;
    for (const auto &p : Pedidos("POST"))
        for (const auto &parte : p.Partes)
            nomes << QString::fromStdString(parte.filename);
    EXPECT_EQ(nomes, QStringList({"ADITIVO_0016_21_00001_21.PDF", "EMPENHO_41_AN.PDF"}));
    EXPECT_EQ(j["idDocumentoPDF"], "ARQ-9");
    EXPECT_EQ(
        Valor("SELECT NOME_ARQDIGITAL_TCE FROM DOCUMENTOS_RTF WHERE PK_DOCUMENTOS_RTF = 810").toString(),
        "ARQ-9");
    ASSERT_EQ(j["anulacaoEmpenho"].size(), 1u);
    EXPECT_EQ(j["anulacaoEmpenho"][0]["idDocumentoPDF"], "ARQ-9");
}

TEST_F(DMContratoAditivoTest, HomologationUploadsTheTermsPdfOrNamesTheTermWhenThereIsNone) {
    conn->ExecSQL("UPDATE CONTRATOSADITAMENTO SET CODTCE = '7100', ENVIOU_TCE = 'S' WHERE "
                  "PK_CONTRATOSADITAMENTO = 601");
    dm->ListarRegistrosNaoHomologados({"7100;03;2021;REC-1"});
    MarcarTermo(dm->qryVisualizaNaoHomologados, "0016/21", "00001/21", "HOMOLOGAR");
    dm->HomologarEnvio();
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Msg, "Erro inesperado na homologação dos envios do Contrato Aditivo.");
    EXPECT_TRUE(
        erros[0].Detalhe.endsWith("O PDF de Homologação não está vinculado ao Termo Aditivo do Contrato!\r"
                                  "Contrato: 0016/21, Termo: 00001/21"))
        << erros[0].Detalhe.toStdString();

    erros.clear();
    conn->ExecSQL(
        "INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, TIPO, CHAVE, TERMO, TPARQDIGITAL, ARQDIGITAL) "
        "VALUES (1, 820, 26, '0016/21', '00001/21', 'PDF', :B)",
        {{"B", QByteArray("%PDF-homolog")}});
    dm->ListarRegistrosNaoHomologados({"7100;03;2021;REC-1"});
    EXPECT_EQ(dm->qryVisualizaNaoHomologados.FieldByName("RECIBO").AsString(), "REC-1");
    MarcarTermo(dm->qryVisualizaNaoHomologados, "0016/21", "00001/21", "HOMOLOGAR");
    dm->HomologarEnvio();
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0].Detalhe.toStdString());
    const auto puts = Pedidos("PUT");
    ASSERT_EQ(puts.size(), 1u);
    ASSERT_EQ(puts[0].Partes.size(), 1u);
    EXPECT_EQ(puts[0].Partes[0].filename, "HOMOLOG_DE_ENVIO_CONTRATO_ADT_0016_21.PDF");
    EXPECT_NE(puts[0].Alvo.find("7100"), std::string::npos);
}

TEST_F(DMContratoAditivoTest, MissingSupplierLinkAndMissingBidLeaveEmptyPartsOfTheBody) {
    // Without the term's link to its contract there is no supplier row: empty certificates and partners.
    conn->ExecSQL("UPDATE CONTRATOSADITAMENTO SET FK_CONTRATOS = NULL WHERE PK_CONTRATOSADITAMENTO = 601");
    TJson j = Corpo("0016/21", "00001/21", 2021);
    EXPECT_EQ(j["contratado"]["numeroCertidaoRegularidadeINSS"], "");
    EXPECT_EQ(j["contratado"]["numeroCNDT"], "");
    EXPECT_EQ(j["contratado"]["quadroSocietario"], TJson::array());
    EXPECT_EQ(j["contratado"]["itemAditivado"].size(), 2u) << "the items come from the contract's bid";
    // A contract sent outside this system without a bid: contratoOriginal is an empty object.
    conn->ExecSQL("UPDATE CONTRATOS SET NUMLIC = NULL WHERE CODIGO = '0016/21'");
    j = Corpo("0016/21", "00001/21", 2021);
    EXPECT_EQ(j["contratoOriginal"], TJson::object());
    EXPECT_EQ(j["contratado"]["itemAditivado"], TJson::array());
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0].Detalhe.toStdString());
}

TEST_F(DMContratoAditivoTest, AnEmptyListOfTheCourtListsNothingForHomologation) {
    conn->ExecSQL("UPDATE CONTRATOSADITAMENTO SET CODTCE = '7100', ENVIOU_TCE = 'S' WHERE "
                  "PK_CONTRATOSADITAMENTO = 601");
    dm->ListarRegistrosNaoHomologados({});
    EXPECT_TRUE(dm->qryVisualizaNaoHomologados.IsEmpty());
    dm->ListarRegistrosNaoHomologados({"7100;03;2021;REC-1", "9999;03;2021;REC-2"});
    EXPECT_EQ(Termos(dm->qryVisualizaNaoHomologados), QStringList({"0016/21 00001/21 ADITIVO"}));
    EXPECT_EQ(dm->qryVisualizaNaoHomologados.FieldByName("MESREF").AsString(), "03");
}

// A partner registered neither as a legal ("01") nor as a natural person ("02") has no document kind;
// its number and share are still sent.
TEST_F(DMContratoAditivoTest, APartnerOfAnotherKindHasNoDocumentKind) {
    const std::pair<const char *, std::optional<int>> casos[] = {{"'03'", std::nullopt}, {"NULL", std::nullopt},
                                                                  {"'01'", 2}, {"'02'", 1}};
    for (const auto &[codtip, tipo] : casos) {
        conn->ExecSQL(QStringLiteral("UPDATE DESFOR SET CODTIP = %1 WHERE CODIF = 301").arg(QLatin1String(codtip)));
        const TJson socios = Corpo("0016/21", "00001/21", 2021)["contratado"]["quadroSocietario"];
        ASSERT_EQ(socios.size(), 1u) << codtip;
        EXPECT_EQ(socios[0].contains("codTipoDocumento"), tipo.has_value()) << codtip;
        if (tipo) {
            EXPECT_EQ(socios[0]["codTipoDocumento"], *tipo) << codtip;
        }
        EXPECT_EQ(socios[0]["numeroDocumento"], "111.222.333-44") << codtip;
        EXPECT_EQ(socios[0]["codTipoParticipacao"], 2) << codtip;
    }
}

// A sent amendment is offered again (resend, homologation) only while its send flag, in any case, is
// "S".
TEST_F(DMContratoAditivoTest, ASentAmendmentIsOfferedAgainOnlyWhileItsFlagIsS) {
    const std::pair<const char *, bool> casos[] = {
        {"'S'", true}, {"'s'", true}, {"'R'", false}, {"'I'", false}, {"NULL", false}};
    for (const auto &[flag, listado] : casos) {
        conn->ExecSQL(QStringLiteral("UPDATE CONTRATOSADITAMENTO SET CODTCE = '7100', ENVIOU_TCE = %1 "
                                     "WHERE PK_CONTRATOSADITAMENTO = 601")
                          .arg(QLatin1String(flag)));
        const QStringList esperado = listado ? QStringList({"0016/21 00001/21 ADITIVO"}) : QStringList();
        dm->ListarRegistrosReenvio("03", "2021");
        EXPECT_EQ(Termos(dm->qryVisualizaReenvio), esperado) << flag;
        dm->ListarRegistrosNaoHomologados({"7100;03;2021;R-1"});
        EXPECT_EQ(Termos(dm->qryVisualizaNaoHomologados), esperado) << flag;
    }
}

// From 2020 the body lists only the term's annulments that have their document id: an apostille
// uploads no commitment's document, so an annulment without its id is left out.
TEST_F(DMContratoAditivoTest, AnAnnulmentWithoutItsDocumentIdIsLeftOutOfTheTermsAnnulments) {
    conn->ExecSQL("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, PKEMPA, FICHA, NEMPG, DATAE, VADEM, TPEM, NUMLIC, "
                  "CODIF, CONTRATO, TERMO, DOCUMENTO) VALUES (1, 13, 513, 503, 7, 43, '2021-02-10', -20, 'AN', "
                  "1100, 300, '15/2019', '00001/21', x'25504446')");
    EXPECT_EQ(Corpo("15/2019", "00001/21", 2021)["anulacaoEmpenho"], TJson::array());
    conn->ExecSQL("UPDATE DESPES SET CHAVE_DOCUMENTO_PDF = 'ANU-43' WHERE PKEMP = 513");
    EXPECT_EQ(Corpo("15/2019", "00001/21", 2021)["anulacaoEmpenho"],
              TJson::parse(R"([{"numeroEmpenho":37,"dataEmpenho":"2019-03-05","dataAnulacaoEmpenho":"2021-02-10",)"
                           R"("valorAnulacaoEmpenho":20,"idDocumentoPDF":"ANU-43"}])"));
}

// A changed item is a quote of status "C" (in any case); a quote without the supplier's first place
// still counts in a public call of a waiver or non-requirement (DIS1, INE9, IE01) or under the
// advertising-services law.
TEST_F(DMContratoAditivoTest, AChangedItemIsAWinningQuoteOrOneOfAPublicCallOrTheAdvertisingLaw) {
    struct TCaso {
        const char *Status, *Lugar, *Modlic, *Chamada, *Lei;
        QList<int> Itens; // numeroItem of the changed items
    };
    const TCaso casos[] = {
        {"'c'", "'1'", "'PP01'", "NULL", "NULL", {1, 2}},  {"'D'", "'1'", "'PP01'", "NULL", "NULL", {1}},
        {"NULL", "'1'", "'PP01'", "NULL", "NULL", {1}},    {"'c'", "'2'", "'PP01'", "NULL", "NULL", {1}},
        {"'c'", "'2'", "'IE01'", "'S'", "NULL", {1, 2}},   {"'c'", "'2'", "'DIS1'", "'S'", "NULL", {1, 2}},
        {"'c'", "'2'", "'INE9'", "'N'", "NULL", {1}},      {"'c'", "'2'", "'PP01'", "NULL", "'S'", {1, 2}},
    };
    for (const TCaso &c : casos) {
        conn->ExecSQL(QStringLiteral("UPDATE CADPRO SET STATUS = %1, SUBEM = %2 WHERE NUMLIC = 120 AND CODIF = 300 "
                                     "AND ITEM = 2")
                          .arg(QLatin1String(c.Status), QLatin1String(c.Lugar)));
        conn->ExecSQL(QStringLiteral("UPDATE CADLIC SET MODLIC = %1, CHAMADAPUB = %2, LEI_12232_10 = %3 WHERE "
                                     "NUMLIC = 120")
                          .arg(QLatin1String(c.Modlic), QLatin1String(c.Chamada), QLatin1String(c.Lei)));
        const TJson itens = Corpo("0016/21", "00001/21", 2021)["contratado"]["itemAditivado"];
        QList<int> numeros;
        for (const TJson &i : itens)
            numeros << i["numeroItem"].get<int>();
        std::sort(numeros.begin(), numeros.end());
        EXPECT_EQ(numeros, c.Itens) << c.Status << " " << c.Lugar << " " << c.Modlic << " " << c.Chamada;
    }
}

// Two terms of one contract under one number are told apart by their date: each body is its own
// term's, its supplier found through that term's own link to its contract (none for the term
// without one).
TEST_F(DMContratoAditivoTest, TwoTermsOfOneNumberAreToldApartByTheirDate) {
    conn->ExecSQL("INSERT INTO CONTRATOSADITAMENTO (DB, PK_CONTRATOSADITAMENTO, CONTRATO, TERMO, DTLAN, TIPO_TCE, "
                  "TIPOHIST, VALOR) VALUES (1, 604, '0016/21', '00001/21', '2021-03-01', 1, 'ACRÉSCIMO', 10)");
    const struct {
        const char *Dtlan;
        int Codigo;
        const char *Inss;
    } casos[] = {{"2021-03-10", 7, "INSS-1"}, {"2021-03-01", 4, ""}};
    for (const auto &c : casos) {
        dm->ListarRegistrosEnvio("03", "2021");
        TClientDataSet &ds = dm->qryVisualizaEnvio;
        bool achou = false;
        for (ds.First(); !ds.Eof(); ds.Next())
            if (ds.FieldByName("CONTRATO").AsString().trimmed() == "0016/21" &&
                ds.FieldByName("DTLAN").AsDate() == QDate::fromString(c.Dtlan, Qt::ISODate)) {
                achou = true;
                break;
            }
        ASSERT_TRUE(achou) << c.Dtlan;
        ASSERT_EQ(ds.FieldByName("DTLAN").AsDate(), QDate::fromString(c.Dtlan, Qt::ISODate));
        const TJson j = TColareJson::Ler(dm->MontaJSON(ds, 2021, {}, {}));
        EXPECT_EQ(j["dataFirmatura"], c.Dtlan);
        EXPECT_EQ(j["codTipoAditivo"], c.Codigo) << c.Dtlan;
        EXPECT_EQ(j.contains("prazoAdicional"), c.Codigo == 7) << c.Dtlan;
        EXPECT_EQ(j["contratado"]["numeroCertidaoRegularidadeINSS"], c.Inss) << c.Dtlan;
    }
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0].Detalhe.toStdString());
}

// A changed item is the supplier's quote whose last session is the bid's latest, numbered by its
// status row of that session; in a bid judged by its global price every item is item 1 of its lot,
// lot 1 when the status row names none.
TEST_F(DMContratoAditivoTest, AChangedItemIsNumberedByItsStatusRowOfTheLatestSession) {
    const struct {
        const char *Nome;
        QStringList Sql;
        QStringList Itens; // "lot:item", sorted
    } casos[] = {
        {"a later session",
         {"INSERT INTO CADLIC_SESSAO (DB, PK_CADLIC_SESSAO, FK_CADLIC, NUMLIC, SESSAO) VALUES (1, 121, 120, 120, 2)",
          "UPDATE CADPRO SET ULT_SESSAO = 2 WHERE NUMLIC = 120 AND ITEMP = 1",
          "INSERT INTO CADPRO_STATUS (DB, NUMLIC, SESSAO, ITEMP, ITEM, FK_CADLIC_SESSAO) VALUES (1, 120, 2, 1, 5, 121)"},
         {"0:5"}},
        {"a global price",
         {"UPDATE CADLIC SET DISCR7 = 'Menor Preço Global' WHERE NUMLIC = 120",
          "UPDATE CADPRO_STATUS SET LOTELIC = 3 WHERE NUMLIC = 120 AND ITEMP = 1"},
         {"1:1", "3:1"}},
    };
    for (const auto &c : casos) {
        conn->ExecSQL("DELETE FROM CADLIC_SESSAO WHERE PK_CADLIC_SESSAO = 121");
        conn->ExecSQL("DELETE FROM CADPRO_STATUS WHERE NUMLIC = 120 AND SESSAO = 2");
        conn->ExecSQL("UPDATE CADPRO SET ULT_SESSAO = 1 WHERE NUMLIC = 120");
        conn->ExecSQL("UPDATE CADPRO_STATUS SET LOTELIC = NULL WHERE NUMLIC = 120");
        conn->ExecSQL("UPDATE CADLIC SET DISCR7 = NULL WHERE NUMLIC = 120");
        for (const QString &s : c.Sql)
            conn->ExecSQL(s);
        QStringList itens;
        const TJson corpo = Corpo("0016/21", "00001/21", 2021);
        for (const TJson &i : corpo["contratado"]["itemAditivado"])
            itens << QStringLiteral("%1:%2").arg(i["numeroLote"].get<int>()).arg(i["numeroItem"].get<int>());
        itens.sort();
        EXPECT_EQ(itens, c.Itens) << c.Nome;
    }
}

// The commitments of the body are those with their document and a court id for it: an id left over
// on a commitment whose document was taken away sends nothing.
TEST_F(DMContratoAditivoTest, ACommitmentWithoutItsDocumentIsNoCommitmentOfTheTerm) {
    ASSERT_EQ(Corpo("0016/21", "00001/21", 2021)["empenho"].size(), 1u);
    conn->ExecSQL("UPDATE DESPES SET DOCUMENTO = NULL WHERE PKEMP = 510");
    EXPECT_EQ(Corpo("0016/21", "00001/21", 2021)["empenho"], TJson::array());
}

// The supplier of the term is the contract's through its link to the supplier's register: without
// that link there are no certificates and no partners, though the contract names a supplier code.
TEST_F(DMContratoAditivoTest, TheTermsSupplierIsFoundThroughTheContractsLinkToTheRegister) {
    conn->ExecSQL("UPDATE CONTRATOS SET FK_CODIF = NULL WHERE CODIGO = '0016/21'");
    const TJson c = Corpo("0016/21", "00001/21", 2021)["contratado"];
    EXPECT_EQ(c["numeroCertidaoRegularidadeINSS"], "");
    EXPECT_EQ(c["numeroCertidaoRegularidadeFGTS"], "");
    EXPECT_EQ(c["numeroCNDT"], "");
    EXPECT_EQ(c["quadroSocietario"], TJson::array());
}

// The original contract's kind of procedure comes from the bid's modality and flags, and only a
// bidding (kind 1) carries the bid: its modality code where the modality is one of the table, the
// bid's own exercise and number. A bid whose modality is not registered gives no original contract.
TEST_F(DMContratoAditivoTest, TheOriginalContractsProcedureComesFromTheBidsModality) {
    const struct {
        const char *Modalidade, *Registro, *Carona;
        int Procedimento;
        const char *Licitacao; // JSON, or empty for none
    } casos[] = {
        {"DISPENSA", "N", "N", 2, ""},
        {"INEXIGIBILIDADE", "S", "S", 2, ""},
        {"PREGÃO PRESENCIAL", "S", "S", 3, ""},
        {"PREGÃO PRESENCIAL", "S", "N", 1,
         R"({"codModalidadeLicitacao":5,"exercicioLicitacao":2020,"numeroLicitacao":120})"},
        {"CONVITE", "N", "S", 1, R"({"codModalidadeLicitacao":1,"exercicioLicitacao":2020,"numeroLicitacao":120})"},
        {"LEILÃO", "N", "N", 1, R"({"codModalidadeLicitacao":7,"exercicioLicitacao":2020,"numeroLicitacao":120})"},
        {"CHAMAMENTO", "N", "N", 1, R"({"exercicioLicitacao":2020,"numeroLicitacao":120})"},
    };
    // The bid of an exercise before the contract's own.
    conn->ExecSQL("UPDATE CADLIC SET ANO = '2020' WHERE NUMLIC = 120");
    for (const auto &c : casos) {
        conn->ExecSQL(QStringLiteral("UPDATE MODLIC SET DESCMODLEI = '%1' WHERE CODMOD = 4")
                          .arg(QString::fromUtf8(c.Modalidade)));
        conn->ExecSQL(QStringLiteral("UPDATE CADLIC SET REGISTROPRECO = '%1', CARONA = '%2' WHERE NUMLIC = 120")
                          .arg(QLatin1String(c.Registro), QLatin1String(c.Carona)));
        const TJson o = Corpo("0016/21", "00001/21", 2021)["contratoOriginal"];
        EXPECT_EQ(o["codTipoProcedimento"], c.Procedimento) << c.Modalidade << " " << c.Registro << c.Carona;
        EXPECT_EQ(o.contains("licitacao"), *c.Licitacao != 0) << c.Modalidade;
        if (*c.Licitacao) {
            EXPECT_EQ(o["licitacao"], TJson::parse(c.Licitacao)) << c.Modalidade;
        }
        EXPECT_EQ(o["anoContrato"], 2021) << c.Modalidade;
    }
    conn->ExecSQL("UPDATE CADLIC SET CODMOD = 99 WHERE NUMLIC = 120");
    EXPECT_EQ(Corpo("0016/21", "00001/21", 2021)["contratoOriginal"], TJson::object());
}

// The bid number of a listed term whose contract has no bid is none when both the term and the
// contract are of 2019 or later, and -1 when either is older.
TEST_F(DMContratoAditivoTest, ABidlessContractsTermListsMinusOneWhenTheTermOrTheContractIsOlder) {
    conn->ExecSQL("UPDATE CONTRATOS SET NUMLIC = NULL WHERE CODIGO = '15/2019'");
    const struct {
        const char *Dtlan, *Ano;
        std::optional<int> Numlic;
    } casos[] = {{"2021-02-05", "2019", std::nullopt}, {"2018-12-05", "2019", -1}, {"2021-02-05", "2018", -1}};
    for (const auto &c : casos) {
        conn->ExecSQL(QStringLiteral("UPDATE CONTRATOSAPOSTILAMENTO SET DTLAN = '%1' WHERE PK_CONTRATOSAPOSTILAMENTO = 701")
                          .arg(QLatin1String(c.Dtlan)));
        conn->ExecSQL(QStringLiteral("UPDATE CONTRATOS SET ANO = '%1' WHERE CODIGO = '15/2019'").arg(QLatin1String(c.Ano)));
        dm->ListarRegistrosEnvio("02", "2021");
        ASSERT_TRUE(PosicionarTermo(dm->qryVisualizaEnvio, "15/2019", "00001/21")) << c.Dtlan << " " << c.Ano;
        const TField &numlic = dm->qryVisualizaEnvio.FieldByName("NUMLIC");
        EXPECT_EQ(numlic.IsNull(), !c.Numlic.has_value()) << c.Dtlan << " " << c.Ano;
        if (c.Numlic) {
            EXPECT_EQ(numlic.AsInteger(), *c.Numlic) << c.Dtlan << " " << c.Ano;
        }
    }
}

// An extension without its opening or its closing date has no additional term to count: the term
// gets its error row and is not sent.
TEST_F(DMContratoAditivoTest, AnExtensionWithoutOneOfItsDatesIsAnErrorRowAndIsNotSent) {
    for (const char *coluna : {"DATAABERTURA", "DATAENCERRAMENTO"}) {
        erros.clear();
        colare->Limpar();
        conn->ExecSQL("UPDATE CONTRATOSADITAMENTO SET DATAABERTURA = '2021-03-10', DATAENCERRAMENTO = '2021-06-08' "
                      "WHERE PK_CONTRATOSADITAMENTO = 601");
        conn->ExecSQL(QStringLiteral("UPDATE CONTRATOSADITAMENTO SET %1 = NULL WHERE PK_CONTRATOSADITAMENTO = 601")
                          .arg(QLatin1String(coluna)));
        colare->Programar("POST", "/recepcao/LIC/CONTRATO_ADT/.*", TRespostaColare::Envio("7001", "R-1"));
        dm->ListarRegistrosEnvio("03", "2021");
        MarcarTermo(dm->qryVisualizaEnvio, "0016/21", "00001/21");
        dm->TransmitirJSON("03", "2021");
        EXPECT_TRUE(Envios("POST", "CONTRATO_ADT").empty()) << coluna;
        ASSERT_EQ(erros.size(), 1u) << coluna;
        EXPECT_EQ(erros[0].Msg, "Prazo adicional do termo sem datas.") << coluna;
        EXPECT_TRUE(erros[0].Detalhe.startsWith("Contrato - Termo: 0016/21 - 00001/21")) << coluna;
        EXPECT_TRUE(Valor("SELECT CODTCE FROM CONTRATOSADITAMENTO WHERE PK_CONTRATOSADITAMENTO = 601").isNull())
            << coluna;
    }
}

// The send list runs by the year of the term, the latest first, then by contract, term and kind.
TEST_F(DMContratoAditivoTest, TheSendListRunsByTheTermsYearLatestFirstThenContractTermAndKind) {
    conn->ExecSQL("UPDATE CONTRATOSAPOSTILAMENTO SET DTLAN = '2020-12-05' WHERE PK_CONTRATOSAPOSTILAMENTO = 701");
    dm->ListarRegistrosEnvio("03", "2021");
    EXPECT_EQ(Termos(dm->qryVisualizaEnvio),
              QStringList({"0016/21 00001/21 ADITIVO", "15/2019 00002/21 ADITIVO", "15/2019 00001/21 APOSTILAMENTO"}));
    // Within the year the contract comes before the term, and of one number the amendment before the
    // apostille.
    conn->ExecSQL("UPDATE CONTRATOSAPOSTILAMENTO SET DTLAN = '2021-02-05' WHERE PK_CONTRATOSAPOSTILAMENTO = 701");
    conn->ExecSQL("INSERT INTO CONTRATOSADITAMENTO (DB, PK_CONTRATOSADITAMENTO, FK_CONTRATOS, CONTRATO, TERMO, DTLAN, "
                  "TIPO_TCE, TIPOHIST, VALOR) VALUES (1, 605, 1, '15/2019', '00001/21', '2021-02-20', 1, 'ACRÉSCIMO', 5)");
    conn->ExecSQL("INSERT INTO CONTRATOSADITAMENTO (DB, PK_CONTRATOSADITAMENTO, FK_CONTRATOS, CONTRATO, TERMO, DTLAN, "
                  "TIPO_TCE, TIPOHIST, VALOR) VALUES (1, 606, 2, '0016/21', '00003/21', '2021-03-05', 1, 'ACRÉSCIMO', 5)");
    dm->ListarRegistrosEnvio("03", "2021");
    EXPECT_EQ(Termos(dm->qryVisualizaEnvio),
              QStringList({"0016/21 00001/21 ADITIVO", "0016/21 00003/21 ADITIVO", "15/2019 00001/21 ADITIVO",
                           "15/2019 00001/21 APOSTILAMENTO", "15/2019 00002/21 ADITIVO"}));
}

// From 2020 a term's documents are those of its own kind, told by the model's title: an amendment
// under the number of an apostille of its contract takes neither the apostille's document nor its
// publication document. Before 2020 the documents are looked up without the kind.
TEST_F(DMContratoAditivoTest, FromTwentyTwentyATermTakesOnlyTheDocumentsOfItsOwnKind) {
    conn->ExecSQL("INSERT INTO CONTRATOSADITAMENTO (DB, PK_CONTRATOSADITAMENTO, FK_CONTRATOS, CONTRATO, TERMO, DTLAN, "
                  "TIPO_TCE, TIPOHIST, VALOR) VALUES (1, 605, 1, '15/2019', '00001/21', '2021-02-20', 1, 'ACRÉSCIMO', 5)");
    conn->ExecSQL("INSERT INTO CONTRATOS_PUBLICACOES (DB, FK_CONTRATOS, CONTRATO, TERMO, TIPO, DTPUB, VEICPUB, DESCR) "
                  "VALUES (1, 1, '15/2019', '00001/21', 'A', '2021-02-21', 1, 'Jornal')");
    const struct {
        int Exercicio;
        const char *Termo, *Publicacao;
    } casos[] = {{2021, "", ""}, {2019, "APO-1", "PUB-APO"}};
    for (const auto &c : casos) {
        dm->ListarRegistrosEnvio("03", "2021");
        TClientDataSet &ds = dm->qryVisualizaEnvio;
        bool achou = false;
        for (ds.First(); !ds.Eof(); ds.Next())
            if (ds.FieldByName("CONTRATO").AsString().trimmed() == "15/2019" &&
                ds.FieldByName("TERMO").AsString().trimmed() == "00001/21" &&
                ds.FieldByName("TIPO").AsString().trimmed() == "ADITIVO") {
                achou = true;
                break;
            }
        ASSERT_TRUE(achou);
        const TJson j = TColareJson::Ler(dm->MontaJSON(ds, c.Exercicio, {}, {}));
        EXPECT_EQ(j["idDocumentoPDF"], c.Termo) << c.Exercicio;
        ASSERT_EQ(j["publicacao"].size(), 1u) << c.Exercicio;
        EXPECT_EQ(j["publicacao"][0]["idDocumentoPDF"], c.Publicacao) << c.Exercicio;
    }
}

// A publication document of the amendment without its court id is uploaded under its numbered name
// before the body, which sends the id it gets.
TEST_F(DMContratoAditivoTest, AnAmendmentsPublicationDocumentIsUploadedUnderItsNumberedName) {
    conn->ExecSQL("UPDATE DOCUMENTOS_RTF SET NOME_ARQDIGITAL_TCE = NULL, ARQDIGITAL = x'25504446' WHERE "
                  "PK_DOCUMENTOS_RTF = 811");
    colare->Programar("POST", "/recepcao/arquivo/upload", TRespostaColare::Upload("ARQ-8"));
    const TJson j = Corpo("0016/21", "00001/21", 2021);
    QStringList nomes;
    for (const auto &p : Pedidos("POST"))
        for (const auto &parte : p.Partes)
            nomes << QString::fromStdString(parte.filename);
    EXPECT_EQ(nomes, QStringList({"PUBLICACAO_n1_0016_21_00001_21.PDF"}));
    ASSERT_EQ(j["publicacao"].size(), 2u);
    EXPECT_EQ(j["publicacao"][0]["idDocumentoPDF"], "ARQ-8");
    EXPECT_EQ(j["publicacao"][1]["idDocumentoPDF"], "ARQ-8");
}

// An annulment of the term names the commitment it annuls in this database only: a commitment of
// another database under the same key is no second annulled commitment.
TEST_F(DMContratoAditivoTest, AnAnnulmentNamesTheAnnulledCommitmentOfItsOwnDatabase) {
    conn->ExecSQL("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, CODIF, CONTRATO, TERMO) "
                  "VALUES (2, 90, 510, 7, 99, '2021-03-01', 300, 'OR', 300, '0016/21', '00001/21')");
    EXPECT_EQ(Corpo("0016/21", "00001/21", 2021)["anulacaoEmpenho"],
              TJson::parse(R"([{"numeroEmpenho":40,"dataEmpenho":"2021-03-15","dataAnulacaoEmpenho":"2021-03-20",)"
                           R"("valorAnulacaoEmpenho":50,"idDocumentoPDF":"ANU-41"}])"));
}

// Of two documents of the amendment without a court id only one goes to the court, and the body
// sends the id of the one that went.
TEST_F(DMContratoAditivoTest, OfTwoAmendmentDocumentsOnlyOneIsUploadedAndItsIdSent) {
    conn->ExecSQL("UPDATE DOCUMENTOS_RTF SET NOME_ARQDIGITAL_TCE = NULL WHERE PK_DOCUMENTOS_RTF = 810");
    conn->ExecSQL("INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, TIPO, CHAVE, TERMO, TPARQDIGITAL, ARQDIGITAL) "
                  "VALUES (1, 818, 20, '0016/21', '00001/21', 'PDF', x'25504446')");
    colare->Programar("POST", "/recepcao/arquivo/upload", TRespostaColare::Upload("ARQ-9"));
    const TJson j = Corpo("0016/21", "00001/21", 2021);
    EXPECT_EQ(Pedidos("POST").size(), 1u);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM DOCUMENTOS_RTF WHERE NOME_ARQDIGITAL_TCE = 'ARQ-9'").toInt(), 1);
    EXPECT_EQ(j["idDocumentoPDF"], "ARQ-9");
}

// A term gone after the list was made is an error row that names its contract and term.
TEST_F(DMContratoAditivoTest, ATermGoneSinceTheListWasMadeIsAnErrorRowNamingItsContractAndTerm) {
    colare->Programar("POST", "/recepcao/LIC/CONTRATO_ADT/.*", TRespostaColare::Envio("7001", "R-1"));
    dm->ListarRegistrosEnvio("03", "2021");
    MarcarTermo(dm->qryVisualizaEnvio, "0016/21", "00001/21");
    conn->ExecSQL("DELETE FROM CONTRATOSADITAMENTO WHERE PK_CONTRATOSADITAMENTO = 601");
    dm->TransmitirJSON("03", "2021");
    EXPECT_TRUE(Envios("POST", "CONTRATO_ADT").empty());
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Msg, QString::fromUtf8("Termo do contrato não encontrado."));
    EXPECT_EQ(erros[0].Detalhe, QString::fromUtf8("O termo 0016/21 - 00001/21 não foi encontrado; ele não foi enviado."));
}

// A failed audit row names the contract's term and its kind; the court id written back stays.
TEST_F(DMContratoAditivoTest, AFailedAuditRowNamesTheContractsTermAndItsKind) {
    conn->ExecSQL("CREATE EXCEPTION E_LOG_RECUSADO 'registro de auditoria recusado'");
    conn->ExecSQL("CREATE TRIGGER T_LOG_RECUSADO FOR LOG_DB BEFORE INSERT AS BEGIN "
                  "IF (NEW.ACAO = 'INCLUIU') THEN EXCEPTION E_LOG_RECUSADO; END");
    colare->Programar("POST", "/recepcao/LIC/CONTRATO_ADT/.*", TRespostaColare::Envio("7001", "R-1"));
    dm->ListarRegistrosEnvio("03", "2021");
    MarcarTermo(dm->qryVisualizaEnvio, "0016/21", "00001/21");
    dm->TransmitirJSON("03", "2021");
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Msg, "Erro inesperado ao salvar o log gerado pelo envio do Contrato Aditivo.");
    EXPECT_TRUE(erros[0].Detalhe.startsWith("Ocorreu um erro inesperado ao tentar salvar o log gerado pelo envio "
                                            "do Contrato Aditivo para o contrato:  0016/21 - 00001/21. "
                                            "ADITIVO.O seguinte erro ocorreu:" +
                                            kBrAditivo))
        << erros[0].Detalhe.toStdString();
    EXPECT_EQ(Valor("SELECT CODTCE FROM CONTRATOSADITAMENTO WHERE PK_CONTRATOSADITAMENTO = 601").toString(), "7001");
}

// The court id goes back into the term of the date that was sent: another term of the same number and
// contract, of another date, keeps none.
TEST_F(DMContratoAditivoTest, TheWriteBackReachesOnlyTheTermOfTheSentDate) {
    conn->ExecSQL("INSERT INTO CONTRATOSADITAMENTO (DB, PK_CONTRATOSADITAMENTO, CONTRATO, TERMO, DTLAN, TIPO_TCE, "
                  "TIPOHIST, VALOR) VALUES (1, 604, '0016/21', '00001/21', '2021-03-01', 1, 'ACRÉSCIMO', 10)");
    colare->Programar("POST", "/recepcao/LIC/CONTRATO_ADT/.*", TRespostaColare::Envio("7001", "R-1"));
    dm->ListarRegistrosEnvio("03", "2021");
    TClientDataSet &ds = dm->qryVisualizaEnvio;
    bool achou = false;
    for (ds.First(); !ds.Eof() && !achou; ds.Next())
        if (ds.FieldByName("CONTRATO").AsString().trimmed() == "0016/21" &&
            ds.FieldByName("DTLAN").AsDate() == QDate(2021, 3, 10)) {
            ds.Edit();
            ds.FieldByName("ENVIAR").SetAsString(QStringLiteral("S"));
            ds.Post();
            achou = true;
        }
    ASSERT_TRUE(achou);
    dm->TransmitirJSON("03", "2021");
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0].Detalhe.toStdString());
    EXPECT_EQ(Valor("SELECT CODTCE FROM CONTRATOSADITAMENTO WHERE PK_CONTRATOSADITAMENTO = 601").toString(), "7001");
    EXPECT_TRUE(Valor("SELECT CODTCE FROM CONTRATOSADITAMENTO WHERE PK_CONTRATOSADITAMENTO = 604").isNull());
}

// The term's supplier never comes from a row of the apostilles' type: a second row under the
// amendment's key (contract, term, date) entered with type 50 lends the amendment, whose own row has
// lost its link to the contract, no supplier: no certificates and no partners.
TEST_F(DMContratoAditivoTest, ARowOfTheApostillesTypeUnderTheTermsKeyLendsItNoSupplier) {
    conn->ExecSQL("UPDATE CONTRATOSADITAMENTO SET FK_CONTRATOS = NULL WHERE PK_CONTRATOSADITAMENTO = 601");
    conn->ExecSQL("INSERT INTO CONTRATOSADITAMENTO (DB, PK_CONTRATOSADITAMENTO, FK_CONTRATOS, CONTRATO, TERMO, DTLAN, "
                  "TIPO_TCE, TIPOHIST, VALOR) VALUES (1, 604, 2, '0016/21', '00001/21', '2021-03-10', 50, "
                  "'REAJUSTE', 0)");
    const TJson j = Corpo("0016/21", "00001/21", 2021);
    EXPECT_EQ(j["codTipoAditivo"], 7) << "the amendment's own row is the term";
    EXPECT_EQ(j["contratado"]["numeroCertidaoRegularidadeINSS"], "");
    EXPECT_EQ(j["contratado"]["numeroCertidaoRegularidadeFGTS"], "");
    EXPECT_EQ(j["contratado"]["numeroCNDT"], "");
    EXPECT_EQ(j["contratado"]["quadroSocietario"], TJson::array());
}

// The original contract of an apostille, sent outside this system, is numbered by its own number or,
// without one (null), by the first four characters of its code, "/" removed: "15/2019" gives "152". A
// number recorded blank is its number, as the initial contract sends it.
TEST_F(DMContratoAditivoTest, AnOriginalContractWithoutItsNumberSendsTheFirstFourCharactersOfItsCode) {
    conn->ExecSQL("UPDATE CONTRATOS SET SEQTCE = -1 WHERE CODIGO = '15/2019'");
    const struct {
        const char *numero, *enviado;
    } casos[] = {{"'15/2019'", "152019"}, {"NULL", "152"}, {"''", ""}};
    for (const auto &c : casos) {
        conn->ExecSQL(QStringLiteral("UPDATE CONTRATOS SET CONTRATONUM = %1 WHERE CODIGO = '15/2019'")
                          .arg(QLatin1String(c.numero)));
        EXPECT_EQ(Corpo("15/2019", "00001/21", 2021)["contratoOriginal"]["numeroContrato"], c.enviado) << c.numero;
    }
}

// The body's commitments are the term's own of positive value in this database: one of value 0, one
// of another term of the contract, one of the contract under no term and one of another database
// under the term's key, each with its document and its court id, are none of them.
TEST_F(DMContratoAditivoTest, TheBodysCommitmentsAreTheTermsOwnOfPositiveValueInItsDatabase) {
    const struct {
        const char *Nome, *Db, *Valor, *Termo;
    } casos[] = {{"value 0", "1", "0", "'00001/21'"},
                 {"another term", "1", "90", "'00002/21'"},
                 {"no term", "1", "90", "NULL"},
                 {"another database", "2", "90", "'00001/21'"}};
    const TJson esperado = TJson::parse(
        R"([{"numeroEmpenho":40,"dataEmpenho":"2021-03-15","idDocumentoPDF":"EMP-40","valorEmpenho":300}])");
    for (const auto &c : casos) {
        conn->ExecSQL("DELETE FROM DESPES WHERE PK_DESPES = 30");
        conn->ExecSQL(QStringLiteral("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, "
                                     "CODIF, CONTRATO, TERMO, DOCUMENTO, CHAVE_DOCUMENTO_PDF) VALUES (%1, 30, 530, "
                                     "7, 60, '2021-03-18', %2, 'OR', 300, '0016/21', %3, x'25504446', 'EMP-60')")
                          .arg(QLatin1String(c.Db), QLatin1String(c.Valor), QLatin1String(c.Termo)));
        EXPECT_EQ(Corpo("0016/21", "00001/21", 2021)["empenho"], esperado) << c.Nome;
    }
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0].Detalhe.toStdString());
}

// Before the body, in every exercise, the amendment's commitments of positive value without a court
// id have their documents uploaded and the body sends the id they get; a commitment of value 0, one
// of another term of the contract and one whose allocation is not registered are not uploaded (and,
// without an id, are not sent).
TEST_F(DMContratoAditivoTest, TheAmendmentsPositiveCommitmentsAreUploadedBeforeTheBodyInEveryExercise) {
    conn->ExecSQL("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, CODIF, CONTRATO, "
                  "TERMO, DOCUMENTO) VALUES (1, 30, 530, 7, 60, '2021-03-18', 0, 'OR', 300, '0016/21', "
                  "'00001/21', x'25504446')");
    conn->ExecSQL("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, CODIF, CONTRATO, "
                  "TERMO, DOCUMENTO) VALUES (1, 31, 531, 7, 61, '2021-03-18', 90, 'OR', 300, '0016/21', "
                  "'00002/21', x'25504446')");
    conn->ExecSQL("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, CODIF, CONTRATO, "
                  "TERMO, DOCUMENTO) VALUES (1, 32, 532, 99, 62, '2021-03-18', 90, 'OR', 300, '0016/21', "
                  "'00001/21', x'25504446')");
    for (const int exercicio : {2019, 2021}) {
        SCOPED_TRACE(exercicio);
        conn->ExecSQL("UPDATE DESPES SET CHAVE_DOCUMENTO_PDF = NULL WHERE PKEMP IN (510, 530, 531, 532)");
        colare->Limpar();
        colare->Programar("POST", "/recepcao/arquivo/upload", TRespostaColare::Upload("ARQ-E"));
        const TJson j = Corpo("0016/21", "00001/21", exercicio);
        QStringList nomes;
        for (const auto &p : Pedidos("POST"))
            for (const auto &parte : p.Partes)
                nomes << QString::fromStdString(parte.filename);
        EXPECT_EQ(nomes, QStringList({"EMPENHO_40_OR.PDF"}));
        TJson empenho = TJson::parse(R"({"numeroEmpenho":40,"dataEmpenho":"2021-03-15","idDocumentoPDF":"ARQ-E"})");
        if (exercicio >= 2020)
            empenho["valorEmpenho"] = 300;
        EXPECT_EQ(j["empenho"], TJson::array({empenho}));
        EXPECT_EQ(Valor("SELECT COUNT(*) FROM DESPES WHERE CHAVE_DOCUMENTO_PDF IS NOT NULL AND PKEMP IN "
                        "(530, 531, 532)")
                      .toInt(),
                  0);
    }
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0].Detalhe.toStdString());
}

// A court id of blanks is no court id: an apostille, which uploads no commitment's document from
// 2020, leaves out of its body the commitment and the annulment whose id is only blanks.
TEST_F(DMContratoAditivoTest, ACommitmentOrAnnulmentWhoseIdIsBlanksIsLeftOutOfTheBody) {
    conn->ExecSQL("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, CODIF, CONTRATO, "
                  "TERMO, DOCUMENTO, CHAVE_DOCUMENTO_PDF) VALUES (1, 30, 530, 7, 60, '2021-02-08', 70, 'OR', 300, "
                  "'15/2019', '00001/21', x'25504446', '   ')");
    conn->ExecSQL("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, PKEMPA, FICHA, NEMPG, DATAE, VADEM, TPEM, CODIF, "
                  "CONTRATO, TERMO, DOCUMENTO, CHAVE_DOCUMENTO_PDF) VALUES (1, 31, 531, 503, 7, 61, '2021-02-10', "
                  "-20, 'AN', 300, '15/2019', '00001/21', x'25504446', '  ')");
    const TJson j = Corpo("15/2019", "00001/21", 2021);
    EXPECT_EQ(j["codTipoAditivo"], 11);
    EXPECT_EQ(j["empenho"], TJson::array());
    EXPECT_EQ(j["anulacaoEmpenho"], TJson::array());
    EXPECT_TRUE(Pedidos("POST").empty());
}

// The amendment's annulments are its negative commitments of any kind, not only those of kind "AN":
// an estimate's reduction ("ES") with its court id is sent after the annulment 41.
TEST_F(DMContratoAditivoTest, TheAmendmentsAnnulmentsAreItsNegativeCommitmentsOfAnyKind) {
    conn->ExecSQL("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, PKEMPA, FICHA, NEMPG, DATAE, VADEM, TPEM, CODIF, "
                  "CONTRATO, TERMO, DOCUMENTO, CHAVE_DOCUMENTO_PDF) VALUES (1, 30, 530, 510, 7, 44, '2021-03-25', "
                  "-30.5, 'ES', 300, '0016/21', '00001/21', x'25504446', 'EST-44')");
    EXPECT_EQ(Corpo("0016/21", "00001/21", 2021)["anulacaoEmpenho"],
              TJson::parse(R"([{"numeroEmpenho":40,"dataEmpenho":"2021-03-15","dataAnulacaoEmpenho":"2021-03-20",)"
                           R"("valorAnulacaoEmpenho":50,"idDocumentoPDF":"ANU-41"},)"
                           R"({"numeroEmpenho":40,"dataEmpenho":"2021-03-15","dataAnulacaoEmpenho":"2021-03-25",)"
                           R"("valorAnulacaoEmpenho":30.5,"idDocumentoPDF":"EST-44"}])"));
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0].Detalhe.toStdString());
}

// The additional term of an extension is the count of whole days between its opening and its
// closing: across February of a leap year, of a common year and across the turn of the year; a
// closing entered before the opening counts the same days between them, never a negative term.
TEST_F(DMContratoAditivoTest, TheAdditionalTermCountsTheWholeDaysBetweenOpeningAndClosing) {
    const struct {
        const char *Abertura, *Encerramento;
        int Dias;
    } casos[] = {{"2020-02-01", "2020-03-01", 29},
                 {"2021-02-01", "2021-03-01", 28},
                 {"2021-12-31", "2022-01-01", 1},
                 {"2021-03-10", "2021-03-10", 0},
                 {"2021-06-08", "2021-03-10", 90}};
    for (const auto &c : casos) {
        conn->ExecSQL(QStringLiteral("UPDATE CONTRATOSADITAMENTO SET DATAABERTURA = '%1', DATAENCERRAMENTO = "
                                     "'%2' WHERE PK_CONTRATOSADITAMENTO = 601")
                          .arg(QLatin1String(c.Abertura), QLatin1String(c.Encerramento)));
        for (const int exercicio : {2019, 2021}) {
            const TJson j = Corpo("0016/21", "00001/21", exercicio);
            EXPECT_EQ(j["codTipoAditivo"], 7);
            EXPECT_EQ(j["prazoAdicional"], c.Dias) << c.Abertura << " " << c.Encerramento << " " << exercicio;
            EXPECT_EQ(j["codUnidadeMedidaPrazoExecucao"], 1);
        }
    }
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0].Detalhe.toStdString());
}

} // namespace
