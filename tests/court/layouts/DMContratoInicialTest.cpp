// The initial contract up to 2022 on the fixture database and the loopback court: the two kinds of
// row, their bodies, the write-backs, the court's hints and the mended faults.
#include "court/layouts/DMContratoInicial.h"
#include "court/layouts/DMContratoInicialPedido.h"
#include "ContratoFixture.h"

#include <set>

namespace {

const QString kBrContratoInicial = QStringLiteral("\r\n");

class DMContratoInicialTest : public ContratoTest {
protected:
    void SetUp() override {
        ContratoTest::SetUp();
        dm = Layout<TDMContratoInicial>();
    }
    void TearDown() override {
        dm.reset();
        ContratoTest::TearDown();
    }
    void EnviarMarcados(const QStringList &linhas, const TRespostaColare &resposta) {
        colare->Programar("POST", "/recepcao/LIC/CONTRATO_INI/.*", resposta);
        dm->ListarRegistrosEnvio("03", "2021");
        for (const QString &l : linhas)
            MarcarPor(dm->qryVisualizaEnvio, l.startsWith("E:") ? "NEMPG" : "CODIGO", {l.mid(2)});
        dm->TransmitirJSON("03", "2021");
    }
    std::vector<TPedidoColare> Envios() const {
        std::vector<TPedidoColare> r;
        for (const auto &p : Pedidos("POST"))
            if (p.Alvo.find("/recepcao/LIC/CONTRATO_INI/") == 0)
                r.push_back(p);
        return r;
    }
    std::unique_ptr<TDMContratoInicial> dm;
};

TEST_F(DMContratoInicialTest, TheSendListHoldsContractsAndCommitmentsByTheirProcessFlag) {
    dm->ListarRegistrosEnvio("03", "2021");
    // Contracts first (no commitment number), by month; 0017/21 (February too, its process
    // generates no contracts) anywhere among February's; 0018/21 starts in April; commitment 37
    // belongs to a contract's process, 38 commits nothing.
    QStringList linhas = Linhas(dm->qryVisualizaEnvio);
    EXPECT_TRUE(linhas.removeOne("C:0017/21"));
    EXPECT_EQ(linhas, QStringList({"C:0016/21", "C:15/2019", "E:35", "E:36"}));
    ASSERT_TRUE(Posicionar(dm->qryVisualizaEnvio, "CODIGO", "15/2019"));
    EXPECT_EQ(dm->qryVisualizaEnvio.FieldByName("NUMERO_CONTRATO").AsString(), "15/2019");
    EXPECT_EQ(dm->qryVisualizaEnvio.FieldByName("EMPRESANOME").AsString(), "1 - PREFEITURA DE TESTE");
    EXPECT_EQ(dm->qryVisualizaEnvio.FieldByName("ENVIAR").AsString(), "N");
    ASSERT_TRUE(Posicionar(dm->qryVisualizaEnvio, "NEMPG", "35"));
    EXPECT_EQ(dm->qryVisualizaEnvio.FieldByName("OBJETO").AsString(), "Água mineral");
    EXPECT_EQ(dm->qryVisualizaEnvio.FieldByName("PKEMP").AsInteger(), 501);

    dm->ListarRegistrosEnvio("12", "2020");
    EXPECT_EQ(Linhas(dm->qryVisualizaEnvio), QStringList({"C:15/2019", "E:35"}));
}

// A commitment stands for a contract only when its process is set not to generate contracts ('N' in
// any case) or not set at all (null); a blank or any other flag lists none.
TEST_F(DMContratoInicialTest, ACommitmentIsListedOnlyWhileItsProcessIsSetNotToGenerateContracts) {
    // Commitment 35 was sent already, 36 not yet.
    conn->ExecSQL("UPDATE DESPES SET COD_TCE = '9035', ENVIOU_TCE = 'I' WHERE PKEMP = 501");
    const std::pair<const char *, bool> casos[] = {{"'N'", true},  {"'n'", true},  {"NULL", true},
                                                   {"''", false},  {"' '", false}, {"'X'", false},
                                                   {"'S'", false}, {"'s'", false}};
    auto empenhos = [](TClientDataSet &ds) {
        QStringList r;
        for (const QString &l : Linhas(ds))
            if (l.startsWith("E:"))
                r << l;
        return r;
    };
    for (const auto &[flag, listado] : casos) {
        conn->ExecSQL(QStringLiteral("UPDATE CADLIC SET GERA_CONTRATO_TCE = %1 WHERE NUMLIC = 110").arg(flag));
        dm->ListarRegistrosEnvio("03", "2021");
        EXPECT_EQ(empenhos(dm->qryVisualizaEnvio), listado ? QStringList({"E:36"}) : QStringList()) << flag;
        dm->ListarRegistrosReenvio("03", "2021");
        EXPECT_EQ(empenhos(dm->qryVisualizaReenvio), listado ? QStringList({"E:35"}) : QStringList()) << flag;
        dm->ListarRegistrosNaoHomologados({"9035;03;2021;R-35"});
        EXPECT_EQ(empenhos(dm->qryVisualizaNaoHomologados), listado ? QStringList({"E:35"}) : QStringList())
            << flag;
    }
}

// A commitment stands for the contract only while its process has none: one contract of the process
// in this database, whatever its supplier or state, takes the process's commitments off every list.
TEST_F(DMContratoInicialTest, ACommitmentOfAProcessThatHasAContractIsNotListed) {
    conn->ExecSQL("UPDATE DESPES SET COD_TCE = '9035', ENVIOU_TCE = 'I' WHERE PKEMP = 501");
    auto empenhos = [](TClientDataSet &ds) {
        QStringList r;
        for (const QString &l : Linhas(ds))
            if (l.startsWith("E:"))
                r << l;
        return r;
    };
    const std::pair<int, bool> casos[] = {{0, true}, {2, true}, {1, false}};
    for (const auto &[db, listado] : casos) {
        if (db != 0)
            conn->ExecSQL(QStringLiteral("INSERT INTO CONTRATOS (DB, PK_CONTRATOS, CODIGO, EMPRESA, CODIF, FK_CODIF, "
                                         "NUMLIC, FK_CADLICITACAO, ANO, DTASSI, VIGENI, VIGENF, OBJETO) VALUES "
                                         "(%1, %2, '0040/21', 1, 302, 302, 1110, 1010, '2021', '2021-01-05', "
                                         "'2021-01-05', '2021-12-31', 'Outro fornecedor')")
                              .arg(db)
                              .arg(40 + db));
        dm->ListarRegistrosEnvio("03", "2021");
        EXPECT_EQ(empenhos(dm->qryVisualizaEnvio), listado ? QStringList({"E:36"}) : QStringList()) << db;
        dm->ListarRegistrosReenvio("03", "2021");
        EXPECT_EQ(empenhos(dm->qryVisualizaReenvio), listado ? QStringList({"E:35"}) : QStringList()) << db;
        dm->ListarRegistrosNaoHomologados({"9035;03;2021;R-35"});
        EXPECT_EQ(empenhos(dm->qryVisualizaNaoHomologados), listado ? QStringList({"E:35"}) : QStringList())
            << db;
    }
}

// A contract falls into a period by its year followed by the two digits of the month of its validity
// start (of its signature in the resend list from 2023), read as text against the chosen year and
// month: a year that is blank or not a number stops no list, in either initial-contract layout.
TEST_F(DMContratoInicialTest, TheContractsYearAndMonthAreComparedAsTextWithThePeriod) {
    struct TCaso {
        const char *Ano; // year of contract 0016/21 (signed and valid from February 2021), March 2021
        bool Listado;
    };
    const TCaso casos[] = {
        {"'2021'", true},  // "202102", before the period
        {"'2022'", false}, // "202202", after it
        {"''", true},      // "02", the month alone, before any period of a year
        {"'21'", false},   // "2102", after "202103" as text
        {"'201A'", true},  // "201A02", before it as text, and no number
        {"NULL", false},   // no period at all
    };
    const auto pedido = Layout<TDMContratoInicialPedido>();
    for (const TCaso &c : casos) {
        for (TDMContratoInicialComum *m : {static_cast<TDMContratoInicialComum *>(dm.get()),
                                            static_cast<TDMContratoInicialComum *>(pedido.get())}) {
            const char *modulo = m == dm.get() ? "up to 2022" : "from 2023";
            conn->ExecSQL(QStringLiteral("UPDATE CONTRATOS SET ANO = %1, SEQTCE = NULL, ENVIOU_TCE = NULL "
                                         "WHERE CODIGO = '0016/21'")
                              .arg(QLatin1String(c.Ano)));
            ASSERT_NO_THROW(m->ListarRegistrosEnvio("03", "2021")) << c.Ano << " " << modulo;
            EXPECT_EQ(Linhas(m->qryVisualizaEnvio).contains("C:0016/21"), c.Listado) << c.Ano << " " << modulo;
            EXPECT_TRUE(Linhas(m->qryVisualizaEnvio).contains("C:15/2019")) << c.Ano << " " << modulo;
            conn->ExecSQL("UPDATE CONTRATOS SET SEQTCE = 916, ENVIOU_TCE = 'I' WHERE CODIGO = '0016/21'");
            ASSERT_NO_THROW(m->ListarRegistrosReenvio("03", "2021")) << c.Ano << " " << modulo;
            EXPECT_EQ(Linhas(m->qryVisualizaReenvio).contains("C:0016/21"), c.Listado) << c.Ano << " " << modulo;
        }
    }
}

TEST_F(DMContratoInicialTest, AContractOfAProcessFlaggedLowerCaseIsBuiltAsAContract) {
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(Posicionar(dm->qryVisualizaEnvio, "CODIGO", "0016/21"));
    EXPECT_EQ(dm->TipoRegistro(dm->qryVisualizaEnvio), TTipoRegistroContrato::Contrato);
    const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, 2021, {}, {}));
    EXPECT_EQ(j["codTipoFormalizacaoContrato"], 1);
    EXPECT_EQ(j["numeroContrato"], "0016");
    EXPECT_EQ(j["responsaveis"],
              TJson::parse(R"([{"numeroCpf":"555.666.777-88","codTipoResponsabilidade":2}])"));
    ASSERT_TRUE(Posicionar(dm->qryVisualizaEnvio, "NEMPG", "36"));
    EXPECT_EQ(dm->TipoRegistro(dm->qryVisualizaEnvio), TTipoRegistroContrato::Empenho);
    EXPECT_TRUE(erros.empty());
}

TEST_F(DMContratoInicialTest, BodiesOfAContractBefore2020AndACommitmentFrom2020MatchByteForByte) {
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(Posicionar(dm->qryVisualizaEnvio, "CODIGO", "15/2019"));
    EXPECT_EQ(dm->MontaJSON(dm->qryVisualizaEnvio, 2019, {}, {}), Esperado("contrato_2019.json"));
    ASSERT_TRUE(Posicionar(dm->qryVisualizaEnvio, "NEMPG", "35"));
    EXPECT_EQ(dm->MontaJSON(dm->qryVisualizaEnvio, 2020, {}, {}), Esperado("empenho_2020.json"));
    EXPECT_TRUE(erros.empty());
    EXPECT_TRUE(colare->Pedidos().empty()) << "every document already has its court file id";
}

TEST_F(DMContratoInicialTest, ContractPublicationVehiclesFollowTheTableOfTheExercise) {
    struct TCaso {
        int Veiculo;
        std::optional<int> Antes2020, De2020;
    };
    const TCaso casos[] = {{1, 1, 1},
                           {5, 5, 5},
                           {9, 9, 9},
                           {10, std::nullopt, 10},
                           {15, 10, 10},
                           {9999, 9999, 9999},
                           {0, std::nullopt, std::nullopt},
                           {16, std::nullopt, std::nullopt}};
    for (const TCaso &c : casos) {
        EXPECT_EQ(TDMContratoInicial::VeiculoPublicacao(c.Veiculo, false), c.Antes2020) << c.Veiculo;
        EXPECT_EQ(TDMContratoInicial::VeiculoPublicacao(c.Veiculo, true), c.De2020) << c.Veiculo;
    }
}

TEST_F(DMContratoInicialTest, TheWriteBackGoesToTheContractOrToTheCommitment) {
    EnviarMarcados({"C:15/2019", "E:35"}, TRespostaColare::Envio("901", "R-1"));
    ASSERT_EQ(Envios().size(), 2u);
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0].Detalhe.toStdString());
    EXPECT_EQ(Valor("SELECT SEQTCE FROM CONTRATOS WHERE CODIGO = '15/2019'").toInt(), 901);
    EXPECT_EQ(Valor("SELECT ENVIOU_TCE FROM CONTRATOS WHERE CODIGO = '15/2019'").toString(), "I");
    EXPECT_EQ(Valor("SELECT DTENVIO_TCE FROM CONTRATOS WHERE CODIGO = '15/2019'").toDateTime(),
              QDateTime(QDate(2021, 4, 5), QTime(9, 8, 7)));
    EXPECT_EQ(Valor("SELECT COD_TCE FROM DESPES WHERE PKEMP = 501").toString(), "901");
    EXPECT_EQ(Valor("SELECT ENVIOU_TCE FROM DESPES WHERE PKEMP = 501").toString(), "I");
    EXPECT_TRUE(Valor("SELECT COD_TCE FROM DESPES WHERE PKEMP = 502").isNull());
    const QString log = Valor("SELECT LOG FROM LOG_DB WHERE TABELA = 'DESPES'").toString();
    EXPECT_EQ(log.split(kBrContratoInicial),
              QStringList({"Usuário Login: joao", "Usuário Nome: João Souza", "", "Layout: Contrato Inicial ",
                           "Tipo Envio: Inicial ", "Mês Envio: 03", "Ano Envio: 2021", "Chave Empenho: 501",
                           "Data Envio: 05/04/2021 09:08:07", "Chave Colare: 901"}));
    EXPECT_TRUE(Valor("SELECT LOG FROM LOG_DB WHERE TABELA = 'CONTRATOS'")
                    .toString()
                    .contains("Chave Contrato: 15/2019" + kBrContratoInicial));
    EXPECT_EQ(dialogos->Last().Text, "Transmissão concluída com sucesso.");

    // Sent: the rows move to the resend list.
    dm->ListarRegistrosReenvio("03", "2021");
    EXPECT_EQ(Linhas(dm->qryVisualizaReenvio), QStringList({"C:15/2019", "E:35"}));
}

// A second desk listed the contract and the commitment before this desk sent them: its send posts
// neither again and their court ids stay those of the first send, one error row each.
TEST_F(DMContratoInicialTest, ARowAnotherDeskSentAfterThisListWasMadeIsNotSentAgain) {
    std::unique_ptr<TFDConnection> conn2 = dbs.Connect(TSuiteDatabase::Contabil);
    conn2->Open();
    TContextoLayoutColare outro = contexto;
    outro.Conexao = conn2.get();
    TDMContratoInicial dm2(nullptr, outro);
    std::vector<TErroRegistrado> erros2;
    dm2.SetAddLog([&](const QString &t, const QString &m, const QString &d, const QString &s, const QString &a) {
        erros2.push_back({t, m, d, s, a});
    });
    dm2.ListarRegistrosEnvio("03", "2021");
    MarcarPor(dm2.qryVisualizaEnvio, "CODIGO", {"15/2019"});
    MarcarPor(dm2.qryVisualizaEnvio, "NEMPG", {"35"});

    EnviarMarcados({"C:15/2019", "E:35"}, TRespostaColare::Envio("901", "R-1"));
    ASSERT_EQ(Envios().size(), 2u);
    colare->Limpar();
    colare->Programar("POST", "/recepcao/LIC/CONTRATO_INI/.*", TRespostaColare::Envio("902", "R-2"));
    dm2.TransmitirJSON("03", "2021");
    EXPECT_TRUE(Envios().empty());
    EXPECT_EQ(Valor("SELECT SEQTCE FROM CONTRATOS WHERE CODIGO = '15/2019'").toInt(), 901);
    EXPECT_EQ(Valor("SELECT COD_TCE FROM DESPES WHERE PKEMP = 501").toString(), "901");
    ASSERT_EQ(erros2.size(), 2u);
    for (const auto &e : erros2)
        EXPECT_TRUE(e.Detalhe.contains(QStringLiteral("(ID 901 gravado no banco de dados)"))) << e.Detalhe.toStdString();
}

// Process 120 is set to generate contracts in small letters ('s'), which the lists read as yes: its
// contract 0016/21 is built and written back as a contract, not refused as a commitment not found.
TEST_F(DMContratoInicialTest, AProcessSetToGenerateContractsInSmallLettersSendsItsContract) {
    ASSERT_EQ(Valor("SELECT GERA_CONTRATO_TCE FROM CADLIC WHERE NUMLIC = 120").toString(), "s");
    EnviarMarcados({"C:0016/21"}, TRespostaColare::Envio("916", "R-16"));
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0].Msg.toStdString());
    ASSERT_EQ(Envios().size(), 1u);
    EXPECT_EQ(Valor("SELECT SEQTCE FROM CONTRATOS WHERE CODIGO = '0016/21'").toInt(), 916);
    EXPECT_EQ(Valor("SELECT ENVIOU_TCE FROM CONTRATOS WHERE CODIGO = '0016/21'").toString(), "I");
    dm->ListarRegistrosReenvio("03", "2021");
    EXPECT_EQ(Linhas(dm->qryVisualizaReenvio), QStringList({"C:0016/21"}));
}

TEST_F(DMContratoInicialTest, AWriteBackThatFailsKeepsTheCourtIdInTheErrorAndTheLog) {
    // SEQTCE holds a number: an id that is not one cannot be written.
    EnviarMarcados({"C:15/2019"}, TRespostaColare::Envio("X-77", "R-1"));
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Msg, "Erro inesperado ao salvar o ID gerado pelo Colare no Contrato Inicial.");
    EXPECT_TRUE(
        erros[0].Detalhe.startsWith("Ocorreu um erro inesperado ao tentar salvar o ID gerado pelo Colare no "
                                    "Contrato Inicial para o contrato:  15/2019O seguinte erro ocorreu:" +
                                    kBrContratoInicial));
    EXPECT_TRUE(erros[0].Detalhe.contains("O Colare já guarda este registro com o ID X-77"));
    EXPECT_TRUE(Valor("SELECT SEQTCE FROM CONTRATOS WHERE CODIGO = '15/2019'").isNull());
    EXPECT_TRUE(Valor("SELECT LOG FROM LOG_DB WHERE TABELA = 'CONTRATOS' AND ACAO = 'INCLUIU'")
                    .toString()
                    .endsWith("Chave Colare: X-77"));
    // The send stays unsettled, so the next try finds the id at the court instead of sending again.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM LOG_DB WHERE TABELA = 'CONTRATOS' AND ACAO = 'ENVIO INCERTO'").toInt(), 1);
}

TEST_F(DMContratoInicialTest, A412ReplyGetsTheSolutionLinesOfItsPointers) {
    EnviarMarcados({"E:35"}, TRespostaColare::Erro412({{"array é muito curto", "/contratado/precoContratado"},
                                                       {"elementos duplicados", "/publicacao/1"},
                                                       {"array é muito curto", "/itemAditivado/0"},
                                                       {"outro erro", ""}}));
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Msg, "Erros nas transmissão dos dados da Contrato Inicial.");
    QStringList solucoes;
    const QStringList linhas = erros[0].Detalhe.split(kBrContratoInicial);
    for (int i = 0; i < linhas.size(); ++i)
        if (linhas[i].startsWith("Solução: ")) {
            EXPECT_TRUE(linhas[i - 1].startsWith("Mensagem: ")) << i;
            solucoes << linhas[i];
        }
    EXPECT_EQ(
        solucoes,
        QStringList(
            {"Solução: Importe os itens da licitação para o cadastro do contrato. Na Aba “itens de "
             "licitação”",
             "Solução: Termo com mais de uma publicação com as mesmas informações, Aba Termo/Aditamento",
             "Solução: Informe os itens do aditivo no Contrato, Aba Aditamentos/Ajustes, Itens Adit.",
             "Solução: "}));
    EXPECT_TRUE(Valor("SELECT COD_TCE FROM DESPES WHERE PKEMP = 501").isNull());
}

TEST_F(DMContratoInicialTest, ACommitmentWithoutResponsiblePersonsGivesTheEntityMessage) {
    conn->ExecSQL("DELETE FROM RESPONSAVEIS");
    EnviarMarcados({"E:35"}, TRespostaColare::Envio("901", "R-1"));
    EXPECT_TRUE(Envios().empty());
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Tipo, "E");
    EXPECT_EQ(erros[0].Msg, "Responsável pelos empenhos não definido.");
    EXPECT_EQ(erros[0].Detalhe,
              "Não foi configurado nenhum responsável pelos empenhos para entidade 1 - PREFEITURA DE TESTE.");
    EXPECT_EQ(erros[0].Solucao,
              "Configure pelo menos um responsável pelos empenhos para a entidade 1 - PREFEITURA "
              "DE TESTE, no menu lateral \"Configurações\" do Módulo ZUV-GO.");
    EXPECT_EQ(erros[0].Arquivo, "CONTRATO_INI");
}

TEST_F(DMContratoInicialTest, TwoINSSCertificatesOfTheSupplierSendTheMostRecent) {
    conn->ExecSQL("INSERT INTO DESFORCRC (DB, CODCRC, CODIF, FK_DESFOR, DESCCERTIDAO, DOCNUMCRC, DATAEMICRC) "
                  "VALUES (1, 4, 300, 300, 'Certidão INSS renovada', 'INSS-4', '2021-01-10')");
    EnviarMarcados({"C:15/2019"}, TRespostaColare::Envio("901", "R-1"));
    const auto envios = Envios();
    ASSERT_EQ(envios.size(), 1u);
    const TJson corpo = TColareJson::Ler(QByteArray::fromStdString(envios[0].Corpo));
    EXPECT_EQ(corpo["contratado"]["numeroCertidaoRegularidadeINSS"], "INSS-4");
    EXPECT_EQ(Valor("SELECT SEQTCE FROM CONTRATOS WHERE CODIGO = '15/2019'").toInt(), 901);
}

TEST_F(DMContratoInicialTest, AContractItemWithoutItsBiddingItemIsAnErrorRowAndTheOtherRowsAreSent) {
    conn->ExecSQL("DELETE FROM CONTRATOSITEMLICIT WHERE ITEM = 2");
    EnviarMarcados({"C:15/2019", "E:35"}, TRespostaColare::Envio("901", "R-1"));
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Msg, "Item do contrato sem o item da licitação.");
    EXPECT_EQ(erros[0].Detalhe,
              "Contrato nº 15/2019: o item 2 (produto P2) da licitação 000100/19 não está nos itens "
              "de licitação do contrato.");
    EXPECT_EQ(erros[0].Solucao,
              "Importe os itens da licitação para o cadastro do contrato. Na Aba “itens de licitação”");
    ASSERT_EQ(Envios().size(), 1u);
    EXPECT_TRUE(Valor("SELECT SEQTCE FROM CONTRATOS WHERE CODIGO = '15/2019'").isNull());
    EXPECT_EQ(Valor("SELECT COD_TCE FROM DESPES WHERE PKEMP = 501").toString(), "901");
}

TEST_F(DMContratoInicialTest, HomologationUploadsTheContractPDFEvenWhenItHasACourtId) {
    conn->ExecSQL(
        "INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, TIPO, CHAVE, TPARQDIGITAL, NOME_ARQDIGITAL_TCE, "
        "ARQDIGITAL) VALUES (1, 850, 3, '15/2019', 'PDF', 'JA-ENVIADO', :B)",
        {{"B", QByteArray("%PDF-homolog")}});
    conn->ExecSQL("UPDATE CONTRATOS SET SEQTCE = 901, ENVIOU_TCE = 'I' WHERE CODIGO = '15/2019'");
    dm->ListarRegistrosNaoHomologados({"901;03;2021;REC-9"});
    MarcarPor(dm->qryVisualizaNaoHomologados, "CODIGO", {"15/2019"}, "HOMOLOGAR");
    dm->HomologarEnvio();
    const auto puts = Pedidos("PUT");
    ASSERT_EQ(puts.size(), 1u);
    ASSERT_EQ(puts[0].Partes.size(), 1u);
    EXPECT_EQ(puts[0].Partes[0].filename, "HOMOLOG_DE_ENVIO_CONTRATO_INI_15_2019.PDF");
    EXPECT_EQ(puts[0].Partes[0].content, "%PDF-homolog");
    EXPECT_TRUE(erros.empty());
    EXPECT_EQ(dialogos->Last().Text, "Homologação concluída com sucesso.");
}

// A homologation PDF registered without its file homologates nothing: the row is an error row naming
// the record, never a success.
TEST_F(DMContratoInicialTest, AHomologationPdfWithoutItsFileIsAnErrorRowNotASuccess) {
    conn->ExecSQL("INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, TIPO, CHAVE, TPARQDIGITAL) "
                  "VALUES (1, 850, 3, '15/2019', 'PDF')");
    conn->ExecSQL("UPDATE CONTRATOS SET SEQTCE = 901, ENVIOU_TCE = 'I' WHERE CODIGO = '15/2019'");
    conn->ExecSQL("UPDATE DESPES SET COD_TCE = '902', ENVIOU_TCE = 'I', PDF_HOMOLOG_COLARE = NULL WHERE PKEMP = 501");
    const std::pair<const char *, const char *> casos[] = {
        {"901", "O PDF de Homologação não está vinculado ao Contrato!\rChave QUVA: 15/2019"},
        {"902", "O PDF de Homologação não está vinculado ao Empenho!\rChave QUVA: 501"}};
    for (const auto &[id, fim] : casos) {
        erros.clear();
        dm->ListarRegistrosNaoHomologados({QString::fromLatin1(id) + ";03;2021;REC-9"});
        ASSERT_EQ(dm->qryVisualizaNaoHomologados.RecordCount(), 1) << id;
        dm->qryVisualizaNaoHomologados.Edit();
        dm->qryVisualizaNaoHomologados.FieldByName("HOMOLOGAR").SetAsString("S");
        dm->qryVisualizaNaoHomologados.Post();
        dm->HomologarEnvio();
        EXPECT_TRUE(Pedidos("PUT").empty()) << id;
        ASSERT_EQ(erros.size(), 1u) << id;
        EXPECT_EQ(erros[0].Msg, "Erro inesperado na homologação dos envios do Contrato Inicial.");
        EXPECT_TRUE(erros[0].Detalhe.endsWith(QString::fromUtf8(fim))) << erros[0].Detalhe.toStdString();
        EXPECT_EQ(dialogos->Last().Text, "Alguns registros não foram homologados devido inconsistências.Verifique "
                                         "a aba \"Log de erros\" para mais detalhes.");
    }
}

TEST_F(DMContratoInicialTest, ARectificationIsStoredWithTheTableAndKeyOfTheRowsKind) {
    conn->ExecSQL("UPDATE CONTRATOS SET SEQTCE = 901, ENVIOU_TCE = 'I' WHERE CODIGO = '15/2019'");
    conn->ExecSQL("UPDATE DESPES SET COD_TCE = '902', ENVIOU_TCE = 'I' WHERE PKEMP = 501");
    colare->Programar("POST", "/recepcao/LIC/RETIFICAHOMOLOG/.*", TRespostaColare::Envio("7001", "RR-1"));
    dm->ListarRegistrosReenvio("03", "2021");
    MarcarPor(dm->qryVisualizaReenvio, "CODIGO", {"15/2019"});
    MarcarPor(dm->qryVisualizaReenvio, "NEMPG", {"35"});
    dm->TransmitirJSON_SolicitacaoRetificacao("03", "2021", "2", "Valor errado");
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0].Detalhe.toStdString());
    auto q = std::make_unique<TFDQuery>(conn.get());
    q->SetSQL("SELECT SIGLA_LAYOUT, ID_COLARE, TABELA_QUVA, CHAVE_QUVA FROM COLARE_RETIFICACOES ORDER BY "
              "ID_COLARE");
    q->Open();
    ASSERT_EQ(q->RecordCount(), 2);
    EXPECT_EQ(q->FieldByName("SIGLA_LAYOUT").AsString(), "CONTRATO_INI");
    EXPECT_EQ(q->FieldByName("TABELA_QUVA").AsString(), "CONTRATOS");
    EXPECT_EQ(q->FieldByName("CHAVE_QUVA").AsString(), "15/2019");
    q->Next();
    EXPECT_EQ(q->FieldByName("TABELA_QUVA").AsString(), "DESPES");
    EXPECT_EQ(q->FieldByName("CHAVE_QUVA").AsString(), "501");
    EXPECT_EQ(Valor("SELECT SEQTCE FROM CONTRATOS WHERE CODIGO = '15/2019'").toInt(), 901)
        << "the row is not changed";
}

TEST_F(DMContratoInicialTest, ARecordNotFoundFrom2020IsAnInformationRowAndBefore2020IsSkipped) {
    dm->ListarRegistrosEnvio("03", "2021");
    // The process stops generating contracts after the list was opened: built as a commitment.
    conn->ExecSQL("UPDATE CADLIC SET GERA_CONTRATO_TCE = 'N' WHERE NUMLIC = 120");
    ASSERT_TRUE(Posicionar(dm->qryVisualizaEnvio, "CODIGO", "0016/21"));
    EXPECT_EQ(dm->MontaJSON(dm->qryVisualizaEnvio, 2019, {}, {}), "");
    EXPECT_TRUE(erros.empty());
    EXPECT_EQ(dm->MontaJSON(dm->qryVisualizaEnvio, 2021, {}, {}), "");
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Tipo, "I");
    EXPECT_EQ(erros[0].Msg, "Contrato Inicial 0016/21 não será enviado!");
    EXPECT_EQ(erros[0].Detalhe,
              " Contrato 0016/21 não será enviado! \rPois não tem empenho e parametrizado na "
              "licitação 000120/21 para não gerar contrato inicial. ");
}

TEST_F(DMContratoInicialTest, AContractWithoutItsSignatureDateIsNotSent) {
    conn->ExecSQL("UPDATE CONTRATOS SET DTASSI = NULL WHERE CODIGO = '15/2019'");
    EnviarMarcados({"C:15/2019"}, TRespostaColare::Envio("901", "R-1"));
    EXPECT_TRUE(Envios().empty());
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Msg, "Data obrigatória não informada: dataFirmatura.");
    EXPECT_TRUE(erros[0].Detalhe.startsWith("Contrato nº 15/2019: o campo DATAFIRMATURA"))
        << erros[0].Detalhe.toStdString();
}

TEST_F(DMContratoInicialTest, AContractOfAProcessThatGeneratesNoContractsIsListedAndItsSendSaysWhy) {
    EnviarMarcados({"C:0017/21"}, TRespostaColare::Envio("905", "R-5"));
    EXPECT_TRUE(Envios().empty());
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Tipo, "I");
    EXPECT_EQ(erros[0].Msg, "Contrato Inicial 0017/21 não será enviado!");
    EXPECT_TRUE(Valor("SELECT SEQTCE FROM CONTRATOS WHERE CODIGO = '0017/21'").isNull());

    // Once sent, such a contract is no longer offered for a resend.
    conn->ExecSQL("UPDATE CONTRATOS SET SEQTCE = 905, ENVIOU_TCE = 'I' WHERE CODIGO = '0017/21'");
    dm->ListarRegistrosEnvio("03", "2021");
    EXPECT_FALSE(Linhas(dm->qryVisualizaEnvio).contains("C:0017/21"));
    dm->ListarRegistrosReenvio("03", "2021");
    EXPECT_FALSE(Linhas(dm->qryVisualizaReenvio).contains("C:0017/21"));
    conn->ExecSQL("UPDATE CADLIC SET GERA_CONTRATO_TCE = 'S' WHERE NUMLIC = 130");
    dm->ListarRegistrosReenvio("03", "2021");
    EXPECT_TRUE(Linhas(dm->qryVisualizaReenvio).contains("C:0017/21")) << "the same list sees it";
}

// A winner's place is read as a number: "01" or " 1" is the first place as "1" is, for the quote's
// place as for its place of origin; a final row whose place is blank or no number holds none, and
// the body is still built, without that price.
TEST_F(DMContratoInicialTest, AWinnersPlaceIsReadAsANumberInTheContractedPrices) {
    const char *const contrato =
        R"([{"numeroLote":0,"numeroItem":1,"valorUnitario":2.5,"quantidade":100},)"
        R"({"numeroLote":0,"numeroItem":2,"valorUnitario":20.75,"quantidade":3}])";
    const char *const soItem2 = R"([{"numeroLote":0,"numeroItem":2,"valorUnitario":20.75,"quantidade":3}])";
    const char *const empenho = R"([{"numeroLote":0,"numeroItem":1,"valorUnitario":3,"quantidade":500}])";
    struct TCaso {
        const char *Sql, *Linha, *Precos;
    };
    const TCaso casos[] = {
        {"UPDATE CADPRO SET SUBEM = '01' WHERE NUMLIC = 100 AND ITEM = 1", "C:15/2019", contrato},
        {"UPDATE CADPRO SET SUBEM = ' 1' WHERE NUMLIC = 100 AND ITEM = 1", "C:15/2019", contrato},
        {"UPDATE CADPRO SET SUBEM = '2', SUBEM_ORIGEM = '01' WHERE NUMLIC = 100 AND ITEM = 1", "C:15/2019",
         contrato},
        {"UPDATE CADPRO_FINAL SET SUBEM = '' WHERE PK_CADPRO_FINAL = 1001", "C:15/2019", soItem2},
        {"UPDATE CADPRO_FINAL SET SUBEM = 'X' WHERE PK_CADPRO_FINAL = 1001", "C:15/2019", soItem2},
        {"UPDATE CADPRO SET SUBEM = '01' WHERE NUMLIC = 110", "E:35", empenho},
    };
    for (const TCaso &c : casos) {
        conn->ExecSQL("UPDATE CADPRO SET SUBEM = '1', SUBEM_ORIGEM = NULL WHERE NUMLIC IN (100, 110)");
        conn->ExecSQL("UPDATE CADPRO_FINAL SET SUBEM = '1' WHERE NUMLIC IN (100, 110)");
        conn->ExecSQL(QString::fromLatin1(c.Sql));
        dm->ListarRegistrosEnvio("03", "2021");
        const QString linha = QString::fromLatin1(c.Linha);
        ASSERT_TRUE(Posicionar(dm->qryVisualizaEnvio, linha.startsWith("E:") ? "NEMPG" : "CODIGO", linha.mid(2)));
        TJson j;
        ASSERT_NO_THROW(j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, 2021, {}, {}))) << c.Sql;
        EXPECT_EQ(j["contratado"]["precoContratado"], TJson::parse(c.Precos)) << c.Sql;
        EXPECT_TRUE(erros.empty()) << c.Sql;
    }
}

// The supplier's federative unit is compared in any case and sent as the text of its IBGE code; a
// text that is no unit, or none, sends an empty text. From 2020 a contract lists no commitment,
// even one whose document was uploaded; before 2020 it does.
TEST_F(DMContratoInicialTest, TheSuppliersUnitIsItsCodeAsTextAndA2020ContractListsNoCommitment) {
    const std::pair<const char *, const char *> casos[] = {
        {"'sp'", "35"}, {"'Go'", "52"}, {"'XX'", ""}, {"''", ""}, {"NULL", ""}};
    for (const auto &[uf, codigo] : casos) {
        conn->ExecSQL(QStringLiteral("UPDATE DESFOR SET UF = %1 WHERE CODIF = 300").arg(QLatin1String(uf)));
        dm->ListarRegistrosEnvio("03", "2021");
        ASSERT_TRUE(Posicionar(dm->qryVisualizaEnvio, "CODIGO", "15/2019"));
        const TJson antes = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, 2019, {}, {}));
        EXPECT_EQ(antes["contratado"]["codIbgeInscricaoEstadual"], codigo) << uf;
        EXPECT_EQ(antes["empenho"].size(), 1u) << uf;
        const TJson de2020 = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, 2020, {}, {}));
        EXPECT_EQ(de2020["contratado"]["codIbgeInscricaoEstadual"], codigo) << uf;
        EXPECT_EQ(de2020["empenho"], TJson::array()) << uf;
    }
}

// A contract's kind of procedure 2 takes the modality DISPENSA or INEXIGIBILIDADE as the whole text,
// in any case; the word among others is the ordinary procedure.
TEST_F(DMContratoInicialTest, OnlyTheWholeWaiverModalityInAnyCaseIsKindTwo) {
    const std::pair<const char *, int> casos[] = {
        {"dispensa", 2}, {"Inexigibilidade", 2}, {"COMPRA DIRETA POR DISPENSA", 1}};
    for (const auto &[modalidade, codigo] : casos) {
        conn->ExecSQL(QStringLiteral("UPDATE MODLIC SET DESCMODLEI = '%1' WHERE CODMOD = (SELECT CODMOD FROM "
                                     "CADLIC WHERE NUMLIC = 100)")
                          .arg(QLatin1String(modalidade)));
        dm->ListarRegistrosEnvio("03", "2021");
        ASSERT_TRUE(Posicionar(dm->qryVisualizaEnvio, "CODIGO", "15/2019"));
        for (const int ano : {2019, 2020}) {
            const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, ano, {}, {}));
            EXPECT_EQ(j["codTipoProcedimento"], codigo) << modalidade << " " << ano;
        }
    }
}

// Two publication documents of a contract are both uploaded, numbered after "PUBLICACAO_n" by their
// place, and every publication carries the one id of the first document.
TEST_F(DMContratoInicialTest, TwoPublicationDocumentsAreUploadedNumberedAndTheFirstIdServesAll) {
    conn->ExecSQL("UPDATE DOCUMENTOS_RTF SET NOME_ARQDIGITAL_TCE = NULL, ARQDIGITAL = x'25504446' WHERE "
                  "PK_DOCUMENTOS_RTF = 801");
    conn->ExecSQL("INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, TIPO, CHAVE, TPARQDIGITAL, ARQDIGITAL) "
                  "VALUES (1, 803, 11, '15/2019', 'PDF', x'255044462D32')");
    colare->Programar("POST", "/recepcao/arquivo/upload", TRespostaColare::Upload("PUB-NOVO"));
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(Posicionar(dm->qryVisualizaEnvio, "CODIGO", "15/2019"));
    const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, 2019, {}, {}));
    std::set<std::string> nomes;
    for (const auto &p : Pedidos("POST"))
        nomes.insert(p.Partes.at(0).filename);
    EXPECT_EQ(nomes, (std::set<std::string>{"PUBLICACAO_n1_15_2019.PDF", "PUBLICACAO_n2_15_2019.PDF"}));
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM DOCUMENTOS_RTF WHERE TIPO = 11 AND NOME_ARQDIGITAL_TCE = 'PUB-NOVO'").toInt(),
              2);
    ASSERT_EQ(j["publicacao"].size(), 2u);
    for (const TJson &p : j["publicacao"])
        EXPECT_EQ(p["idDocumentoPDF"], "PUB-NOVO");
}

// A sent contract or commitment is offered again (resend, homologation) only while its send flag,
// in any case, is "I".
TEST_F(DMContratoInicialTest, ASentRowIsResentOnlyWhileItsSendFlagIsI) {
    const std::pair<const char *, bool> casos[] = {
        {"'I'", true}, {"'i'", true}, {"'S'", false}, {"'R'", false}, {"''", false}, {"NULL", false}};
    for (const auto &[flag, listado] : casos) {
        conn->ExecSQL(QStringLiteral("UPDATE CONTRATOS SET SEQTCE = 901, ENVIOU_TCE = %1 WHERE CODIGO = '15/2019'")
                          .arg(QLatin1String(flag)));
        conn->ExecSQL(QStringLiteral("UPDATE DESPES SET COD_TCE = '9035', ENVIOU_TCE = %1 WHERE PKEMP = 501")
                          .arg(QLatin1String(flag)));
        const QStringList esperado = listado ? QStringList({"C:15/2019", "E:35"}) : QStringList();
        dm->ListarRegistrosReenvio("03", "2021");
        EXPECT_EQ(Linhas(dm->qryVisualizaReenvio), esperado) << flag;
        dm->ListarRegistrosNaoHomologados({"901;03;2021;R-1", "9035;03;2021;R-35"});
        EXPECT_EQ(Linhas(dm->qryVisualizaNaoHomologados), esperado) << flag;
        dm->ListarRegistrosEnvio("03", "2021");
        EXPECT_FALSE(Linhas(dm->qryVisualizaEnvio).contains("C:15/2019")) << flag;
        EXPECT_FALSE(Linhas(dm->qryVisualizaEnvio).contains("E:35")) << flag;
    }
}

// A row is due from the month of its date on: a commitment by the year and month of its date, a
// contract by its year and the month of its validity start; the month itself is included.
TEST_F(DMContratoInicialTest, ARowIsDueFromTheMonthOfItsDateOn) {
    struct TCaso {
        const char *Mes, *Ano;
        bool Contrato, Empenho; // 0016/21 (2021, valid from February), commitment 36 (11/02/2021)
    };
    const TCaso casos[] = {{"01", "2021", false, false},
                           {"02", "2021", true, true},
                           {"12", "2020", false, false},
                           {"01", "2022", true, true}};
    for (const TCaso &c : casos) {
        dm->ListarRegistrosEnvio(c.Mes, c.Ano);
        const QStringList linhas = Linhas(dm->qryVisualizaEnvio);
        EXPECT_EQ(linhas.contains("C:0016/21"), c.Contrato) << c.Mes << "/" << c.Ano;
        EXPECT_EQ(linhas.contains("E:36"), c.Empenho) << c.Mes << "/" << c.Ano;
        conn->ExecSQL("UPDATE CONTRATOS SET SEQTCE = 916, ENVIOU_TCE = 'I' WHERE CODIGO = '0016/21'");
        conn->ExecSQL("UPDATE DESPES SET COD_TCE = '936', ENVIOU_TCE = 'I' WHERE PKEMP = 502");
        dm->ListarRegistrosReenvio(c.Mes, c.Ano);
        const QStringList reenvio = Linhas(dm->qryVisualizaReenvio);
        EXPECT_EQ(reenvio.contains("C:0016/21"), c.Contrato) << c.Mes << "/" << c.Ano;
        EXPECT_EQ(reenvio.contains("E:36"), c.Empenho) << c.Mes << "/" << c.Ano;
        conn->ExecSQL("UPDATE CONTRATOS SET SEQTCE = NULL, ENVIOU_TCE = NULL WHERE CODIGO = '0016/21'");
        conn->ExecSQL("UPDATE DESPES SET COD_TCE = NULL, ENVIOU_TCE = NULL WHERE PKEMP = 502");
    }
}

// A final price without a winner's place still counts for a public call of a waiver or a
// non-requirement (DIS1, INE9), or under the advertising-services law; any other process needs it.
TEST_F(DMContratoInicialTest, AFinalPriceWithoutPlaceCountsForAPublicCallWaiverOrTheAdvertisingLaw) {
    const char *const ambos =
        R"([{"numeroLote":0,"numeroItem":1,"valorUnitario":2.5,"quantidade":100},)"
        R"({"numeroLote":0,"numeroItem":2,"valorUnitario":20.75,"quantidade":3}])";
    const char *const soItem2 = R"([{"numeroLote":0,"numeroItem":2,"valorUnitario":20.75,"quantidade":3}])";
    struct TCaso {
        const char *Modlic, *Chamada, *Lei;
        const char *Precos;
    };
    const TCaso casos[] = {
        {"'DIS1'", "'S'", "NULL", ambos},    {"'INE9'", "'S'", "NULL", ambos},
        {"'DIS1'", "'N'", "NULL", soItem2},  {"'PP01'", "'S'", "NULL", soItem2},
        {"'PP01'", "NULL", "'S'", ambos},    {"'PP01'", "NULL", "'N'", soItem2},
    };
    conn->ExecSQL("UPDATE CADPRO_FINAL SET SUBEM = '' WHERE PK_CADPRO_FINAL = 1001");
    for (const TCaso &c : casos) {
        conn->ExecSQL(QStringLiteral("UPDATE CADLIC SET MODLIC = %1, CHAMADAPUB = %2, LEI_12232_10 = %3 "
                                     "WHERE NUMLIC = 100")
                          .arg(QLatin1String(c.Modlic), QLatin1String(c.Chamada), QLatin1String(c.Lei)));
        dm->ListarRegistrosEnvio("03", "2021");
        ASSERT_TRUE(Posicionar(dm->qryVisualizaEnvio, "CODIGO", "15/2019")) << c.Modlic << c.Chamada;
        const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, 2021, {}, {}));
        EXPECT_EQ(j["contratado"]["precoContratado"], TJson::parse(c.Precos))
            << c.Modlic << " " << c.Chamada << " " << c.Lei;
    }
}

// Only a quote whose status is "C" (in any case) is a contracted price.
TEST_F(DMContratoInicialTest, OnlyAQuoteOfStatusCIsAContractedPrice) {
    const char *const ambos =
        R"([{"numeroLote":0,"numeroItem":1,"valorUnitario":2.5,"quantidade":100},)"
        R"({"numeroLote":0,"numeroItem":2,"valorUnitario":20.75,"quantidade":3}])";
    const char *const soItem2 = R"([{"numeroLote":0,"numeroItem":2,"valorUnitario":20.75,"quantidade":3}])";
    const std::pair<const char *, const char *> casos[] = {
        {"'c'", ambos}, {"'C'", ambos}, {"'D'", soItem2}, {"NULL", soItem2}};
    for (const auto &[status, precos] : casos) {
        conn->ExecSQL(QStringLiteral("UPDATE CADPRO SET STATUS = %1 WHERE NUMLIC = 100 AND ITEM = 1")
                          .arg(QLatin1String(status)));
        dm->ListarRegistrosEnvio("03", "2021");
        ASSERT_TRUE(Posicionar(dm->qryVisualizaEnvio, "CODIGO", "15/2019"));
        const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, 2021, {}, {}));
        EXPECT_EQ(j["contratado"]["precoContratado"], TJson::parse(precos)) << status;
    }
}

// A commitment counts in the body's commitments only with its document: a court id left on a commitment
// whose document was removed sends nothing, for a contract before 2020 as for the commitment itself.
TEST_F(DMContratoInicialTest, ACommitmentWithoutItsDocumentIsNoCommitmentOfTheBody) {
    conn->ExecSQL("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, NUMLIC, CODIF, "
                  "CONTRATO, CHAVE_DOCUMENTO_PDF) VALUES (1, 5, 505, 7, 39, '2019-03-06', 90, 'OR', 1100, 300, "
                  "'15/2019', 'EMP-39')");
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(Posicionar(dm->qryVisualizaEnvio, "CODIGO", "15/2019"));
    const TJson contrato = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, 2019, {}, {}));
    ASSERT_EQ(contrato["empenho"].size(), 1u);
    EXPECT_EQ(contrato["empenho"][0]["numeroEmpenho"], 37);

    conn->ExecSQL("UPDATE DESPES SET DOCUMENTO = NULL WHERE PKEMP = 501");
    ASSERT_TRUE(Posicionar(dm->qryVisualizaEnvio, "NEMPG", "35"));
    const TJson empenho = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, 2020, {}, {}));
    EXPECT_EQ(empenho["empenho"], TJson::array());
}

// A contract's item matches the bid's price by item, product, amended quantity and amended unit value;
// a commitment's item by item, product and unit value, whatever its quantity.
TEST_F(DMContratoInicialTest, AnItemMatchesTheBidsPriceByItsQuantityAndUnitValue) {
    const char *const soItem2 = R"([{"numeroLote":0,"numeroItem":2,"valorUnitario":20.75,"quantidade":3}])";
    struct TCaso {
        const char *Sql, *Linha;
        const char *Precos;
        bool SemItem; // the contract's item 1 is not among its bid items
    };
    const TCaso casos[] = {
        {"UPDATE CONTRATOSITEMLICIT SET QTD = 99 WHERE ITEM = 1", "C:15/2019", soItem2, true},
        {"UPDATE CONTRATOSITEMLICIT SET VLUNIT = 2.4 WHERE ITEM = 1", "C:15/2019", soItem2, true},
        {"UPDATE DESPESITEM SET VLUNIT = 3.5 WHERE PKEMP = 501", "E:35", "[]", false},
        {"UPDATE DESPESITEM SET QTD = 400 WHERE PKEMP = 501", "E:35",
         R"([{"numeroLote":0,"numeroItem":1,"valorUnitario":3,"quantidade":400}])", false},
    };
    for (const TCaso &c : casos) {
        conn->ExecSQL("UPDATE CONTRATOSITEMLICIT SET QTD = 100, VLUNIT = 2.5 WHERE ITEM = 1");
        conn->ExecSQL("UPDATE DESPESITEM SET QTD = 500, VLUNIT = 3 WHERE PKEMP = 501");
        conn->ExecSQL(QString::fromLatin1(c.Sql));
        erros.clear();
        dm->ListarRegistrosEnvio("03", "2021");
        const QString linha = QString::fromLatin1(c.Linha);
        ASSERT_TRUE(Posicionar(dm->qryVisualizaEnvio, linha.startsWith("E:") ? "NEMPG" : "CODIGO", linha.mid(2)));
        const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, 2021, {}, {}));
        EXPECT_EQ(j["contratado"]["precoContratado"], TJson::parse(c.Precos)) << c.Sql;
        ASSERT_EQ(erros.size(), c.SemItem ? 1u : 0u) << c.Sql;
        if (c.SemItem) {
            EXPECT_EQ(erros[0].Msg, "Item do contrato sem o item da licitação.") << c.Sql;
        }
    }
}

// Another winner's price of the same item is not the commitment's: only its own supplier's counts.
TEST_F(DMContratoInicialTest, OnlyTheCommitmentsOwnSupplierGivesItsContractedPrice) {
    conn->ExecSQL("INSERT INTO CADPRO_FINAL (DB, PK_CADPRO_FINAL, NUMLIC, CODIF, ITEMP, STATUS, SUBEM, ULT_SESSAO, "
                  "VAUNF) VALUES (1, 1102, 110, 301, 1, 'C', '1', 1, 3)");
    conn->ExecSQL("INSERT INTO CADPRO (DB, NUMLIC, CODIF, CADPRO, ITEM, ITEMP, STATUS, SUBEM, QTDADT, VAUNADT, "
                  "ULT_SESSAO, FK_CADPRO_FINAL) VALUES (1, 110, 301, 'P1', 1, 1, 'C', '1', 500, 3, 1, 1102)");
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(Posicionar(dm->qryVisualizaEnvio, "NEMPG", "35"));
    const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, 2021, {}, {}));
    EXPECT_EQ(j["contratado"]["precoContratado"],
              TJson::parse(R"([{"numeroLote":0,"numeroItem":1,"valorUnitario":3,"quantidade":500}])"));
}

// A global process sends each price as one unit of its item 1 in the lot of its status row of the
// price's session, the first lot when that row names none; an earlier session's row is not read.
TEST_F(DMContratoInicialTest, AGlobalProcessSendsEachPriceInItsLotTheFirstWhenNoneIsNamed) {
    conn->ExecSQL("UPDATE CADLIC SET DISCR7 = 'MENOR PRECO GLOBAL' WHERE NUMLIC = 100");
    conn->ExecSQL("UPDATE CADPRO_STATUS SET LOTELIC = 2 WHERE NUMLIC = 100 AND ITEMP = 1");
    conn->ExecSQL("UPDATE CADPRO_STATUS SET LOTELIC = NULL WHERE NUMLIC = 100 AND ITEMP = 2");
    conn->ExecSQL("INSERT INTO CADPRO_STATUS (DB, NUMLIC, SESSAO, ITEMP, ITEM, LOTELIC, FK_CADLIC_SESSAO) "
                  "VALUES (1, 100, 0, 1, 1, 7, 100)");
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(Posicionar(dm->qryVisualizaEnvio, "CODIGO", "15/2019"));
    const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, 2021, {}, {}));
    EXPECT_EQ(j["contratado"]["precoContratado"],
              TJson::parse(R"([{"numeroLote":1,"numeroItem":1,"valorUnitario":20.75,"quantidade":1},)"
                           R"({"numeroLote":2,"numeroItem":1,"valorUnitario":2.5,"quantidade":1}])"));
}

// The contracted prices are distinct rows: in a global process two items of one lot and one unit value
// are both one unit of item 1 at that value, so they are one price, as for a commitment; an item
// the contract lacks is still told by its own error row.
TEST_F(DMContratoInicialTest, TwoPricesThatAgreeInEverySentValueAreOnePrice) {
    conn->ExecSQL("UPDATE CADLIC SET DISCR7 = 'MENOR PRECO GLOBAL' WHERE NUMLIC IN (100, 110)");
    conn->ExecSQL("UPDATE CADPRO SET STATUS = 'C', VAUNADT = 2.5 WHERE NUMLIC = 100");
    conn->ExecSQL("UPDATE CONTRATOSITEMLICIT SET VLUNIT = 2.5 WHERE CONTRATO = '15/2019'");
    conn->ExecSQL("INSERT INTO CADPRO_FINAL (DB, PK_CADPRO_FINAL, NUMLIC, CODIF, ITEMP, STATUS, SUBEM, ULT_SESSAO, "
                  "VAUNF) VALUES (1, 1102, 110, 300, 2, 'C', '1', 1, 3)");
    conn->ExecSQL("INSERT INTO CADPRO (DB, NUMLIC, CODIF, CADPRO, ITEM, ITEMP, STATUS, SUBEM, QTDADT, VAUNADT, "
                  "ULT_SESSAO, FK_CADPRO_FINAL) VALUES (1, 110, 300, 'P2', 2, 2, 'C', '1', 9, 3, 1, 1102)");
    conn->ExecSQL("INSERT INTO CADPRO_STATUS (DB, NUMLIC, SESSAO, ITEMP, ITEM, FK_CADLIC_SESSAO) "
                  "VALUES (1, 110, 1, 2, 2, 110)");
    conn->ExecSQL("INSERT INTO DESPESITEM (DB, PKEMP, ITEM, CADPRO, QTD, VLUNIT) VALUES (1, 501, 2, 'P2', 9, 3)");
    const char *const umPreco = R"([{"numeroLote":1,"numeroItem":1,"valorUnitario":%1,"quantidade":1}])";
    for (const auto &[linha, valor] : {std::pair{"C:15/2019", "2.5"}, std::pair{"E:35", "3"}}) {
        erros.clear();
        dm->ListarRegistrosEnvio("03", "2021");
        const QString l = QString::fromLatin1(linha);
        ASSERT_TRUE(Posicionar(dm->qryVisualizaEnvio, l.startsWith("E:") ? "NEMPG" : "CODIGO", l.mid(2)));
        const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, 2021, {}, {}));
        EXPECT_EQ(j["contratado"]["precoContratado"],
                  TJson::parse(QString::fromLatin1(umPreco).arg(QLatin1String(valor)).toStdString()))
            << linha;
        EXPECT_TRUE(erros.empty()) << linha;
    }
    conn->ExecSQL("DELETE FROM CONTRATOSITEMLICIT WHERE ITEM = 2");
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(Posicionar(dm->qryVisualizaEnvio, "CODIGO", "15/2019"));
    const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, 2021, {}, {}));
    EXPECT_EQ(j["contratado"]["precoContratado"],
              TJson::parse(R"([{"numeroLote":1,"numeroItem":1,"valorUnitario":2.5,"quantidade":1}])"));
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Detalhe, "Contrato nº 15/2019: o item 2 (produto P2) da licitação 000100/19 não está nos "
                                "itens de licitação do contrato.");
}

// The kind of procedure is 3 (adhesion to a price registry) only when the process is a price registry
// and an adhesion both, in any case.
TEST_F(DMContratoInicialTest, AnAdhesionToAPriceRegistryNeedsBothFlags) {
    struct TCaso {
        const char *Registro, *Carona;
        int Codigo;
    };
    const TCaso casos[] = {{"'S'", "'S'", 3}, {"'s'", "'S'", 3}, {"'S'", "'N'", 1},
                           {"'N'", "'S'", 1}, {"'S'", "NULL", 1}, {"NULL", "'s'", 1}};
    for (const TCaso &c : casos) {
        conn->ExecSQL(QStringLiteral("UPDATE CADLIC SET REGISTROPRECO = %1, CARONA = %2 WHERE NUMLIC = 100")
                          .arg(QLatin1String(c.Registro), QLatin1String(c.Carona)));
        dm->ListarRegistrosEnvio("03", "2021");
        ASSERT_TRUE(Posicionar(dm->qryVisualizaEnvio, "CODIGO", "15/2019"));
        for (const int ano : {2019, 2020}) {
            const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, ano, {}, {}));
            EXPECT_EQ(j["codTipoProcedimento"], c.Codigo) << c.Registro << " " << c.Carona << " " << ano;
        }
    }
}

// The description of an "other" nature goes at the root before 2020 (nature 9999) and from 2020 only
// inside the detailed nature (999999).
TEST_F(DMContratoInicialTest, TheOtherNaturesDescriptionGoesWhereItsExerciseSendsIt) {
    struct TCaso {
        int Natureza, Detalhada, Ano;
        bool NaRaiz, NoDetalhe;
    };
    const TCaso casos[] = {{9999, 301, 2019, true, false},   {9999, 301, 2020, false, false},
                           {9999, 999999, 2020, false, true}, {1, 999999, 2020, false, true},
                           {1, 999999, 2019, false, false},   {1, 301, 2019, false, false}};
    for (const TCaso &c : casos) {
        conn->ExecSQL(QStringLiteral("UPDATE CADLIC SET ESPECIETCE = %1, ESPECIETCE_NRO = %2 WHERE NUMLIC = 100")
                          .arg(c.Natureza)
                          .arg(c.Detalhada));
        dm->ListarRegistrosEnvio("03", "2021");
        ASSERT_TRUE(Posicionar(dm->qryVisualizaEnvio, "CODIGO", "15/2019"));
        const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, c.Ano, {}, {}));
        const std::string caso = std::to_string(c.Natureza) + " " + std::to_string(c.Detalhada) + " " +
                                 std::to_string(c.Ano);
        EXPECT_EQ(j.contains("descricaoNaturezaObjetoOutros"), c.NaRaiz) << caso;
        if (c.NaRaiz) {
            EXPECT_EQ(j["descricaoNaturezaObjetoOutros"], "Papelaria em geral") << caso;
        }
        EXPECT_EQ(j.contains("naturezaDoObjetoDetalhada"), c.Ano >= 2020) << caso;
        if (c.Ano >= 2020) {
            const TJson &d = j["naturezaDoObjetoDetalhada"].at(0);
            EXPECT_EQ(d["codNaturezaObjetoDetalhada"], c.Detalhada) << caso;
            EXPECT_EQ(d.contains("descricaoNaturezaObjetoOutros"), c.NoDetalhe) << caso;
            if (c.NoDetalhe) {
                EXPECT_EQ(d["descricaoNaturezaObjetoOutros"], "Papelaria em geral") << caso;
            }
        }
    }
}

// A commitment sends its number as the contract's number from 2020 only.
TEST_F(DMContratoInicialTest, ACommitmentSendsItsNumberAsTheContractsFrom2020Only) {
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(Posicionar(dm->qryVisualizaEnvio, "NEMPG", "35"));
    EXPECT_FALSE(TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, 2019, {}, {})).contains("numeroContrato"));
    EXPECT_EQ(TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, 2020, {}, {}))["numeroContrato"], "35");
}

// Each document goes up under its own name: the contract's first code-21 document as "CONTRATO_" and
// its key, each commitment as "EMPENHO_" with its number and kind, and from 2020 a commitment's
// publication as "EMPENHO_PUB_"; "/" in a key becomes "_".
TEST_F(DMContratoInicialTest, EachDocumentIsUploadedUnderTheNameOfItsKind) {
    // A second contract document: only the first one is the contract's.
    conn->ExecSQL("INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, TIPO, CHAVE, TPARQDIGITAL, ARQDIGITAL) "
                  "VALUES (1, 804, 10, '15/2019', 'PDF', x'255044462D32')");
    conn->ExecSQL("UPDATE DESPES SET PDF_PUB_COLARE = x'25504446' WHERE PKEMP IN (501, 503)");
    struct TCaso {
        const char *Campo, *Chave;
        int Exercicio;
        QStringList Nomes;
    };
    const TCaso casos[] = {
        {"CODIGO", "15/2019", 2019, {"CONTRATO_15_2019.PDF", "EMPENHO_37_ES.PDF"}},
        {"NEMPG", "35", 2019, {"EMPENHO_35_OR.PDF"}},
        {"NEMPG", "35", 2021, {"EMPENHO_35_OR.PDF", "EMPENHO_PUB_35_OR.PDF"}},
    };
    for (const TCaso &c : casos) {
        conn->ExecSQL("UPDATE DOCUMENTOS_RTF SET NOME_ARQDIGITAL_TCE = NULL WHERE PK_DOCUMENTOS_RTF = 800");
        conn->ExecSQL("UPDATE DESPES SET CHAVE_DOCUMENTO_PDF = NULL, CHAVE_PDF_PUB_COLARE = NULL "
                      "WHERE PKEMP IN (501, 503)");
        colare->Limpar();
        colare->Programar("POST", "/recepcao/arquivo/upload", TRespostaColare::Upload("ARQ-1"));
        dm->ListarRegistrosEnvio("03", "2021");
        ASSERT_TRUE(Posicionar(dm->qryVisualizaEnvio, c.Campo, c.Chave)) << c.Chave;
        dm->MontaJSON(dm->qryVisualizaEnvio, c.Exercicio, {}, {});
        QStringList nomes;
        for (const auto &p : Pedidos("POST"))
            for (const auto &parte : p.Partes)
                nomes << QString::fromStdString(parte.filename);
        EXPECT_EQ(nomes, c.Nomes) << c.Chave << " " << c.Exercicio;
        if (QLatin1String(c.Campo) == QLatin1String("CODIGO")) {
            EXPECT_EQ(
                Valor("SELECT NOME_ARQDIGITAL_TCE FROM DOCUMENTOS_RTF WHERE PK_DOCUMENTOS_RTF = 800").toString(),
                "ARQ-1");
            EXPECT_TRUE(
                Valor("SELECT NOME_ARQDIGITAL_TCE FROM DOCUMENTOS_RTF WHERE PK_DOCUMENTOS_RTF = 804").isNull());
        }
    }
    EXPECT_EQ(Valor("SELECT CHAVE_PDF_PUB_COLARE FROM DESPES WHERE PKEMP = 501").toString(), "ARQ-1");
}

// The error rows of a commitment name it as one, by its number (not by its key).
TEST_F(DMContratoInicialTest, ACommitmentsErrorRowsNameItAsACommitmentByItsNumber) {
    // The database refuses the commitment's court id.
    conn->ExecSQL("CREATE EXCEPTION E_ID_RECUSADO 'id recusado'");
    conn->ExecSQL("CREATE TRIGGER T_ID_RECUSADO FOR DESPES BEFORE UPDATE AS BEGIN "
                  "IF (NEW.COD_TCE IS DISTINCT FROM OLD.COD_TCE) THEN EXCEPTION E_ID_RECUSADO; END");
    EnviarMarcados({"E:35"}, TRespostaColare::Envio("935", "R-35"));
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Msg, "Erro inesperado ao salvar o ID gerado pelo Colare no Contrato Inicial.");
    EXPECT_TRUE(erros[0].Detalhe.startsWith("Ocorreu um erro inesperado ao tentar salvar o ID gerado pelo Colare no "
                                            "Contrato Inicial para o empenho:  35O seguinte erro ocorreu:" +
                                            kBrContratoInicial))
        << erros[0].Detalhe.toStdString();

    // A commitment whose date went missing after the list was made.
    erros.clear();
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(Posicionar(dm->qryVisualizaEnvio, "NEMPG", "36"));
    conn->ExecSQL("UPDATE DESPES SET DATAE = NULL WHERE PKEMP = 502");
    dm->MontaJSON(dm->qryVisualizaEnvio, 2021, {}, {});
    ASSERT_FALSE(erros.empty());
    for (const auto &e : erros)
        EXPECT_TRUE(e.Detalhe.startsWith("Empenho nº 36: ")) << e.Detalhe.toStdString();
}

// A commitment's homologation PDF counts only while the commitment has its document; with it, the PDF
// goes up named by the commitment's key.
TEST_F(DMContratoInicialTest, ACommitmentsHomologationPdfNeedsTheCommitmentsDocument) {
    conn->ExecSQL("UPDATE DESPES SET COD_TCE = '902', ENVIOU_TCE = 'I', DOCUMENTO = NULL, "
                  "PDF_HOMOLOG_COLARE = x'2550444648' WHERE PKEMP = 501");
    for (const bool comDocumento : {false, true}) {
        erros.clear();
        colare->Limpar();
        if (comDocumento)
            conn->ExecSQL("UPDATE DESPES SET DOCUMENTO = x'25504446' WHERE PKEMP = 501");
        dm->ListarRegistrosNaoHomologados({"902;03;2021;REC-9"});
        MarcarPor(dm->qryVisualizaNaoHomologados, "NEMPG", {"35"}, "HOMOLOGAR");
        dm->HomologarEnvio();
        const auto puts = Pedidos("PUT");
        if (!comDocumento) {
            EXPECT_TRUE(puts.empty());
            ASSERT_EQ(erros.size(), 1u);
            EXPECT_TRUE(erros[0].Detalhe.endsWith(
                QString::fromUtf8("O PDF de Homologação não está vinculado ao Empenho!\rChave QUVA: 501")))
                << erros[0].Detalhe.toStdString();
        } else {
            EXPECT_TRUE(erros.empty());
            ASSERT_EQ(puts.size(), 1u);
            ASSERT_EQ(puts[0].Partes.size(), 1u);
            EXPECT_EQ(puts[0].Partes[0].filename, "HOMOLOG_DE_ENVIO_CONTRATO_INI_501.PDF");
            EXPECT_EQ(puts[0].Partes[0].content, "%PDFH");
        }
    }
}

// A contract without its own number sends the first four characters of its code, each "/" removed:
// "15/2019" gives "152".
TEST_F(DMContratoInicialTest, AContractWithoutItsNumberSendsTheFirstFourCharactersOfItsCode) {
    const struct {
        const char *numero, *enviado;
    } casos[] = {{"'15/2019'", "152019"}, {"NULL", "152"}};
    for (const auto &c : casos) {
        conn->ExecSQL(QStringLiteral("UPDATE CONTRATOS SET CONTRATONUM = %1 WHERE CODIGO = '15/2019'")
                          .arg(QLatin1String(c.numero)));
        dm->ListarRegistrosEnvio("03", "2021");
        ASSERT_TRUE(Posicionar(dm->qryVisualizaEnvio, "CODIGO", "15/2019"));
        EXPECT_EQ(TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, 2019, {}, {}))["numeroContrato"], c.enviado)
            << c.numero;
    }
}

// A contract without responsible persons is named by its code in the message, not by its number:
// contract "15/2019", numbered "99/2019".
TEST_F(DMContratoInicialTest, AContractWithoutResponsiblePersonsIsNamedByItsCode) {
    conn->ExecSQL("UPDATE CONTRATOS SET CONTRATONUM = '99/2019' WHERE CODIGO = '15/2019'");
    conn->ExecSQL("DELETE FROM CONTRATOS_RESPONSAVEL WHERE NUMERO = '15/2019'");
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(Posicionar(dm->qryVisualizaEnvio, "CODIGO", "15/2019"));
    dm->MontaJSON(dm->qryVisualizaEnvio, 2019, {}, {});
    QStringList detalhes;
    for (const auto &e : erros)
        if (e.Msg == QStringLiteral("Não foi informado responsável para o contrato."))
            detalhes << e.Detalhe;
    EXPECT_EQ(detalhes, QStringList({"Contrato nº 15/2019"}));
}

} // namespace
