// The 2019 bidding module: the listing by entity and month with the sent status of the send log,
// and the phase-1 sender's document uploads to the loopback court with their inconsistencies.
#include "EnvioFixture.h"

namespace {

class EnvioLicitacoes2019Test : public EnvioTest {
protected:
    void SetUp() override {
        EnvioTest::SetUp();
        dm = std::make_unique<TDMColareEnvioLicitacoes2019>(nullptr, contexto);
        colare->Programar("POST", "/recepcao/arquivo/upload", TRespostaColare::Upload("ARQ-1"));
    }
    void TearDown() override {
        dm.reset();
        EnvioTest::TearDown();
    }
    void Listar() { dm->ListarRegistros(1, TColareLayoutsLicitacoes2019::LICITACAOFASE1, 3); }
    void Marcar(std::initializer_list<int> numlics) {
        for (int n : numlics) {
            ASSERT_TRUE(dm->qryRegistros.Locate("NUMLIC", n)) << n;
            dm->qryRegistros.Edit();
            dm->qryRegistros.FieldByName("ENVIAR").SetAsString("S");
            dm->qryRegistros.Post();
        }
    }
    std::shared_ptr<IRespostaMetodo> Enviar(int ano = 2019) {
        return dm->Enviar(3, ano, 1, TColareLayoutsLicitacoes2019::LICITACAOFASE1, progresso);
    }
    QStringList Codigos() {
        QStringList r;
        if (!dm->mtErros.Active())
            return r;
        for (dm->mtErros.First(); !dm->mtErros.Eof(); dm->mtErros.Next())
            r << dm->mtErros.FieldByName("Codigo").AsString();
        return r;
    }
    QString Situacao(int numlic) {
        EXPECT_TRUE(dm->qryRegistros.Locate("NUMLIC", numlic));
        return dm->qryRegistros.FieldByName("SITUACAO").AsString();
    }
    // A data row of the send log for the procurement.
    void Enviado(int numlic, int ambiente, int slp = 1, const QString &origem = "CADLIC") {
        conn->ExecSQL("INSERT INTO COLARE_DADOSENVIADOS (DB, ID, CODAMBIENTEENVIO, ORIGEM, IDORIGEM, CODSPC, "
                      "CODSLP, IDCOLARE, DATAENVIO) VALUES (1, :ID, :A, :O, :N, 1, :SLP, 900, '2019-03-20')",
                      {{"ID", ++ultimoId},
                       {"A", ambiente},
                       {"O", origem},
                       {"N", QString::number(numlic)},
                       {"SLP", slp}});
    }

    std::unique_ptr<TDMColareEnvioLicitacoes2019> dm;
    int ultimoId = 0;
};

TEST_F(EnvioLicitacoes2019Test, ListsTheMonthsProcurementsOfTheEntityWithTheirGridLayout) {
    Listar();
    QStringList numlics;
    for (dm->qryRegistros.First(); !dm->qryRegistros.Eof(); dm->qryRegistros.Next())
        numlics << dm->qryRegistros.FieldByName("NUMLIC").AsString();
    EXPECT_EQ(numlics, (QStringList{"12", "15"}));
    EXPECT_EQ(Situacao(12), "NÃO ENVIADO");
    EXPECT_EQ(dm->qryRegistros.FieldByName("ENVIAR").AsString(), "N");
    auto grade = dm->GetGridConfig("ListagemRegistros");
    ASSERT_TRUE(grade);
    ASSERT_EQ(grade->Colunas().size(), 14);
    EXPECT_EQ(*grade->Coluna("SITUACAO")->Titulo, "Situação");
    EXPECT_EQ(*grade->Coluna("DISCR")->Largura, 2000);
    // Another layout leaves the list as it was.
    dm->ListarRegistros(1, TColareLayoutsLicitacoes2019::LICITACAOFASE2, 4);
    EXPECT_EQ(dm->qryRegistros.RecordCount(), 2);
}

TEST_F(EnvioLicitacoes2019Test, SentStatusComesFromTheLatestPhase1RowOfThisEnvironmentAndOriginOnly) {
    // 12: a test-environment send and another table's row; 15: a phase-2 row and an official one twice.
    Enviado(12, 2);
    Enviado(12, 1, 1, "CONTRATOS");
    Enviado(15, 1, 2);
    Enviado(15, 1);
    Enviado(15, 1);
    Listar();
    EXPECT_EQ(dm->qryRegistros.RecordCount(), 2); // no row doubled
    EXPECT_EQ(Situacao(12), "NÃO ENVIADO");
    EXPECT_EQ(Situacao(15), "ENVIADO");
}

TEST_F(EnvioLicitacoes2019Test, AProcurementIsSentWhenAnyOfItsPhase1RowsHasACourtId) {
    // 12: sent with a court id, then a later row of the same layout without one; 15: only a row
    // without a court id.
    Enviado(12, 1);
    conn->ExecSQL("INSERT INTO COLARE_DADOSENVIADOS (DB, ID, CODAMBIENTEENVIO, ORIGEM, IDORIGEM, CODSPC, "
                  "CODSLP, DATAENVIO) VALUES (1, 50, 1, 'CADLIC', '12', 1, 1, '2019-03-25')");
    conn->ExecSQL("INSERT INTO COLARE_DADOSENVIADOS (DB, ID, CODAMBIENTEENVIO, ORIGEM, IDORIGEM, CODSPC, "
                  "CODSLP, DATAENVIO) VALUES (1, 51, 1, 'CADLIC', '15', 1, 1, '2019-03-26')");
    Listar();
    EXPECT_EQ(dm->qryRegistros.RecordCount(), 2); // each procurement once
    EXPECT_EQ(Situacao(12), "ENVIADO");
    // the date shown is the send's that carries the court id
    EXPECT_EQ(dm->qryRegistros.FieldByName("DATAENVIO").AsDateTime().date(), QDate(2019, 3, 20));
    EXPECT_EQ(Situacao(15), "NÃO ENVIADO");
    EXPECT_EQ(dm->qryRegistros.FieldByName("DATAENVIO").AsDateTime().date(), QDate(2019, 3, 26));
}

TEST_F(EnvioLicitacoes2019Test, AProcurementWithoutAKnownModalityIsNotListed) {
    // 20: a modality without legal description; 21: a modality code with no modality; 22: neither
    // modality code nor modality text; 23: no modality code and a blank text; 24: a lower-case waiver
    // text. All of March, of entity 1, with items.
    TSqlScript::Run(*conn, QString::fromUtf8(R"SQL(
INSERT INTO MODLIC (DB, PK_MODLIC, CODMOD, DESCMODLEI) VALUES (1, 5, 5, NULL);
INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, ANO, DTENV, CODMOD, COMP) VALUES (1, 20, 20, 1, '20/2019', '2019', '2019-03-20', 5, '3');
INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, ANO, DTENV, CODMOD, COMP) VALUES (1, 21, 21, 1, '21/2019', '2019', '2019-03-21', 9, '3');
INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, ANO, DTENV, COMP) VALUES (1, 22, 22, 1, '22/2019', '2019', '2019-03-22', '3');
INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, ANO, DTENV, MODLIC, COMP) VALUES (1, 23, 23, 1, '23/2019', '2019', '2019-03-23', '', '3');
INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, ANO, DTENV, MODLIC, COMP) VALUES (1, 24, 24, 1, '24/2019', '2019', '2019-03-24', 'di02', '3');
)SQL"),
                    QStringLiteral("modalidades"));
    Listar();
    QStringList numlics;
    for (dm->qryRegistros.First(); !dm->qryRegistros.Eof(); dm->qryRegistros.Next())
        numlics << dm->qryRegistros.FieldByName("NUMLIC").AsString();
    // A blank modality text is no waiver's; an unknown modality is not taken for one.
    EXPECT_EQ(numlics, (QStringList{"12", "15", "23"}));
}

// The modalities are one register for the whole file, keyed by their code: a modality row written
// under another client database (DB 2) is still the modality of this client's procurement.
TEST_F(EnvioLicitacoes2019Test, AModalityIsFoundByItsCodeWhicheverDatabaseWroteIt) {
    TSqlScript::Run(*conn, QString::fromUtf8(R"SQL(
INSERT INTO MODLIC (DB, PK_MODLIC, CODMOD, DESCMODLEI) VALUES (2, 30, 30, 'CONCORRENCIA');
INSERT INTO MODLIC (DB, PK_MODLIC, CODMOD, DESCMODLEI) VALUES (2, 31, 31, 'INEXIGIBILIDADE');
INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, ANO, DTENV, CODMOD, COMP) VALUES (1, 30, 30, 1, '30/2019', '2019', '2019-03-25', 30, '3');
INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, ANO, DTENV, CODMOD, COMP) VALUES (1, 31, 31, 1, '31/2019', '2019', '2019-03-26', 31, '3');
)SQL"),
                    QStringLiteral("modalidades de outro banco"));
    Listar();
    QStringList numlics;
    for (dm->qryRegistros.First(); !dm->qryRegistros.Eof(); dm->qryRegistros.Next())
        numlics << dm->qryRegistros.FieldByName("NUMLIC").AsString();
    // 30 is a "concorrência"; 31 is a waiver and stays out.
    EXPECT_EQ(numlics, (QStringList{"12", "15", "30"}));
}

TEST_F(EnvioLicitacoes2019Test, SendUploadsBothDocumentsLogsThemAndWarnsTheDataIsNotSent) {
    Listar();
    Marcar({12});
    auto r = Enviar();
    EXPECT_TRUE(r->Sucesso()) << r->GetMensagem().toStdString();
    const auto up = Uploads();
    ASSERT_EQ(up.size(), 2u);
    ASSERT_EQ(up[0].Partes.size(), 1u);
    EXPECT_EQ(up[0].Partes[0].filename, "Edital_12_2019.pdf");
    EXPECT_EQ(up[0].Partes[0].content, "%PDF-edital");
    EXPECT_EQ(up[1].Partes[0].filename, "ComprovantePublicacaoEdital_12_2019.pdf");
    EXPECT_EQ(up[0].Cabecalho("Authorization"), "token-abc");
    EXPECT_EQ(Contar("COLARE_ARQUIVOSENVIADOS",
                     "DB = 1 AND ORIGEM = 'CADLIC' AND IDORIGEM = '12' AND "
                     "CODAMBIENTEENVIO = 1 AND IDCOLARE = 'ARQ-1' AND TIPOARQ = '1' AND "
                     "CODSPC = 1 AND CODSLP = 1 AND MES = 3 AND ANO = 2019"),
              2);
    EXPECT_EQ(Valor("SELECT NOMEARQ FROM COLARE_ARQUIVOSENVIADOS WHERE TIPODOC = '15'").toString(),
              "ComprovantePublicacaoEdital_12_2019.pdf");
    EXPECT_EQ(Valor("SELECT EXTENSAOARQ FROM COLARE_ARQUIVOSENVIADOS WHERE TIPODOC = '7'").toString(),
              ".pdf");
    EXPECT_EQ(Valor("SELECT REPRESENTACAOID FROM COLARE_ARQUIVOSENVIADOS WHERE TIPODOC = '7'").toInt(), 5);
    // No data row: the data stage is a warning, not a silent success.
    EXPECT_EQ(Contar("COLARE_DADOSENVIADOS"), 0);
    EXPECT_EQ(Codigos(), QStringList{"LF1-T-000.005"});
    EXPECT_EQ(dm->mtErros.FieldByName("Nivel").AsString(), "Aviso");
    EXPECT_TRUE(progresso.Log.contains("Iniciando conversão dos dados...."));
    EXPECT_EQ(progresso.Log.last(), "");
    EXPECT_TRUE(progresso.Log.contains("Fim do envio dos dados da Licitação Fase 1..."));
    EXPECT_EQ(progresso.Total.last(), "1 de 1");
    // The list is back, unticked.
    EXPECT_EQ(dm->qryRegistros.RecordCount(), 2);
    EXPECT_EQ(dm->qryRegistros.FieldByName("ENVIAR").AsString(), "N");

    // Again: both documents are in the file log, nothing goes up.
    colare->Limpar();
    progresso.Log.clear();
    Marcar({12});
    Enviar();
    EXPECT_TRUE(Uploads().empty());
    EXPECT_TRUE(
        progresso.Log.contains("Edital já enviado anteriormente, não será feito um novo envio do Edital."));
    EXPECT_TRUE(progresso.Log.contains(
        "Comprovante já enviado anteriormente, não será feito um novo envio do Comprovante."));
    EXPECT_TRUE(progresso.Log.contains("Iniciando conversão dos dados...."));
    EXPECT_EQ(Contar("COLARE_ARQUIVOSENVIADOS"), 2);
}

// The file holds a second client (DB 2) whose procurement has the same key 12. Each client's uploads
// are its own: the file log rows carry the sender's DB, and an edital sent for the first client's 12
// does not stand for the second's, whose documents go up as well.
TEST_F(EnvioLicitacoes2019Test, AnotherDatabasesProcurementOfTheSameKeyHasItsOwnUploads) {
    TSqlScript::Run(*conn, QString::fromUtf8(R"SQL(
INSERT INTO CADCLI (DB, MEXER, EST, EMPRESA) VALUES (2, '2019', 'GO', 1);
INSERT INTO MODLIC (DB, PK_MODLIC, CODMOD, DESCMODLEI) VALUES (2, 23, 23, 'CONVITE');
INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, ANO, DTENV, CODMOD, COMP) VALUES (2, 212, 12, 1, '12/2019', '2019', '2019-03-05', 23, '3');
INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, ID_DOC, TIPO, CHAVE, NUMLIC, TPARQDIGITAL, ARQDIGITAL) VALUES (2, 221, 221, 1, '12/2019', 12, 'PDF', x'255044462D6462322D65');
INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, ID_DOC, TIPO, CHAVE, NUMLIC, TPARQDIGITAL, ARQDIGITAL) VALUES (2, 222, 222, 2, '12/2019', 12, 'PDF', x'255044462D6462322D70');
)SQL"),
                    QStringLiteral("segundo cliente"));
    Listar();
    Marcar({12});
    Enviar();
    ASSERT_EQ(Uploads().size(), 2u);
    EXPECT_EQ(Contar("COLARE_ARQUIVOSENVIADOS", "DB = 1 AND IDORIGEM = '12'"), 2);

    colare->Limpar();
    colare->Programar("POST", "/recepcao/arquivo/upload", TRespostaColare::Upload("ARQ-2"));
    TContextoLayoutColare outro = contexto;
    outro.DB = 2;
    TDMColareEnvioLicitacoes2019 dm2(nullptr, outro);
    dm2.ListarRegistros(1, TColareLayoutsLicitacoes2019::LICITACAOFASE1, 3);
    ASSERT_EQ(dm2.qryRegistros.RecordCount(), 1);
    dm2.qryRegistros.Edit();
    dm2.qryRegistros.FieldByName("ENVIAR").SetAsString("S");
    dm2.qryRegistros.Post();
    dm2.Enviar(3, 2019, 1, TColareLayoutsLicitacoes2019::LICITACAOFASE1, progresso);
    const auto up = Uploads();
    ASSERT_EQ(up.size(), 2u);
    EXPECT_EQ(up[0].Partes[0].content, "%PDF-db2-e");
    EXPECT_EQ(up[1].Partes[0].content, "%PDF-db2-p");
    EXPECT_EQ(Contar("COLARE_ARQUIVOSENVIADOS", "DB = 2 AND IDORIGEM = '12' AND IDCOLARE = 'ARQ-2'"), 2);
    EXPECT_EQ(Contar("COLARE_ARQUIVOSENVIADOS", "DB = 1"), 2);
}

TEST_F(EnvioLicitacoes2019Test, AnUploadOfTheTestEnvironmentDoesNotCountForTheOfficialOne) {
    for (int tipo : {7, 15})
        conn->ExecSQL(
            "INSERT INTO COLARE_ARQUIVOSENVIADOS (DB, ID, CODAMBIENTEENVIO, ORIGEM, IDORIGEM, TIPOARQ, "
            "TIPODOC) VALUES (1, :ID, 2, 'CADLIC', '12', '1', :T)",
            {{"ID", tipo}, {"T", QString::number(tipo)}});
    Listar();
    Marcar({12});
    Enviar();
    EXPECT_EQ(Uploads().size(), 2u);
    EXPECT_EQ(Contar("COLARE_ARQUIVOSENVIADOS", "CODAMBIENTEENVIO = 1"), 2);
}

TEST_F(EnvioLicitacoes2019Test, InconsistenciesStopOnlyTheirProcurement) {
    struct TCaso {
        const char *nome;
        std::function<void()> preparar;
        int ano;
        QStringList codigos;
        std::size_t uploads;
    } casos[] = {
        {"missing edital", [] {}, 2019, {"LF1-T-000.005", "LF1-V-000.002"}, 2u},
        {"before 2019", [] {}, 2018, {"LF1-V-000.001", "LF1-V-000.001"}, 0u},
        {"court refuses the edital",
         [this] {
             colare->Programar("POST", "/recepcao/arquivo/upload",
                               TRespostaColare::Erro400("arquivo inválido"));
         },
         2019,
         {"LF1-T-000.003", "LF1-V-000.002"},
         1u},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        colare->Limpar();
        colare->Programar("POST", "/recepcao/arquivo/upload", TRespostaColare::Upload("ARQ-1"));
        conn->ExecSQL("DELETE FROM COLARE_ARQUIVOSENVIADOS");
        c.preparar();
        Listar();
        Marcar({12, 15});
        Enviar(c.ano);
        QStringList codigos = Codigos();
        // 12 first; 15 has no edital.
        EXPECT_EQ(codigos, c.codigos);
        EXPECT_EQ(Uploads().size(), c.uploads);
    }
    // The refused upload's technical data is the court's reply.
    ASSERT_TRUE(dm->mtErros.Locate("Codigo", "LF1-T-000.003"));
    EXPECT_TRUE(dm->mtErros.FieldByName("Mensagem")
                    .AsString()
                    .contains("Dados técnicos: \r\n{\"message\":\"arquivo inv"))
        << dm->mtErros.FieldByName("Mensagem").AsString().toStdString();
    EXPECT_EQ(Contar("COLARE_ARQUIVOSENVIADOS"), 0);
}

// What goes up as "Edital_12_2019.pdf" is the edital's stored PDF. A document row that was only
// generated (no file attached), holds an empty file or holds a file of another kind does not make the
// edital available; a PDF stored beside a later file of another kind is the one sent.
TEST_F(EnvioLicitacoes2019Test, OnlyTheStoredPdfOfADocumentIsAvailableAndSent) {
    struct TCaso {
        const char *nome;
        const char *sql;
        QStringList codigos;
        QByteArray enviado; // the edital's bytes uploaded; empty: nothing uploaded
    } casos[] = {
        {"generated, not attached",
         "UPDATE DOCUMENTOS_RTF SET ARQDIGITAL = NULL, TPARQDIGITAL = NULL WHERE PK_DOCUMENTOS_RTF = 121",
         {"LF1-V-000.002"},
         {}},
        {"an empty file",
         "UPDATE DOCUMENTOS_RTF SET ARQDIGITAL = x'' WHERE PK_DOCUMENTOS_RTF = 121",
         {"LF1-V-000.002"},
         {}},
        {"a file of another kind",
         "UPDATE DOCUMENTOS_RTF SET TPARQDIGITAL = 'DOC' WHERE PK_DOCUMENTOS_RTF = 121",
         {"LF1-V-000.002"},
         {}},
        {"the PDF and a later file of another kind",
         "INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, ID_DOC, TIPO, CHAVE, NUMLIC, TPARQDIGITAL, "
         "ARQDIGITAL) VALUES (1, 123, 123, 1, '12/2019', 12, 'DOC', x'444F432D65646974616C')",
         {"LF1-T-000.005"},
         "%PDF-edital"},
        {"the kind written in small letters",
         "UPDATE DOCUMENTOS_RTF SET TPARQDIGITAL = 'pdf' WHERE PK_DOCUMENTOS_RTF = 121",
         {"LF1-T-000.005"},
         "%PDF-edital"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // procurement 12 back to its two stored PDFs, nothing uploaded yet
        conn->ExecSQL("DELETE FROM COLARE_ARQUIVOSENVIADOS");
        conn->ExecSQL("DELETE FROM DOCUMENTOS_RTF WHERE PK_DOCUMENTOS_RTF = 123");
        conn->ExecSQL(
            "UPDATE DOCUMENTOS_RTF SET TPARQDIGITAL = 'PDF', ARQDIGITAL = x'255044462D65646974616C' "
            "WHERE PK_DOCUMENTOS_RTF = 121");
        colare->Limpar();
        colare->Programar("POST", "/recepcao/arquivo/upload", TRespostaColare::Upload("ARQ-1"));
        conn->ExecSQL(QString::fromLatin1(c.sql));
        Listar();
        Marcar({12});
        Enviar();
        EXPECT_EQ(Codigos(), c.codigos);
        const auto up = Uploads();
        if (c.enviado.isEmpty()) {
            EXPECT_TRUE(up.empty());
            EXPECT_EQ(Contar("COLARE_ARQUIVOSENVIADOS"), 0);
            continue;
        }
        ASSERT_EQ(up.size(), 2u);
        ASSERT_EQ(up[0].Partes.size(), 1u);
        EXPECT_EQ(up[0].Partes[0].filename, "Edital_12_2019.pdf");
        EXPECT_EQ(QByteArray::fromStdString(up[0].Partes[0].content), c.enviado);
    }
}

// A user whose name fills the users' register (60 characters, the file log keeps 40): the two files
// the court took are in the file log, not reported as failed uploads to be sent again.
TEST_F(EnvioLicitacoes2019Test, AUserWithALongNameHasHisUploadsLogged) {
    usuario->SetNome(QString::fromUtf8("José Carlos de Albuquerque Magalhães ") +
                     QString(23, QLatin1Char('x')));
    Listar();
    Marcar({12});
    Enviar();
    EXPECT_EQ(Codigos(), QStringList{"LF1-T-000.005"});
    EXPECT_EQ(Contar("COLARE_ARQUIVOSENVIADOS", "IDCOLARE = 'ARQ-1'"), 2);
}

TEST_F(EnvioLicitacoes2019Test, AnUploadAnsweredWithoutTheFilesIdIsAFailureAndNotLogged) {
    for (const char *corpo : {R"({"mensagem":"recebido"})", R"({"arquivo":"  "})"}) {
        SCOPED_TRACE(corpo);
        colare->Limpar();
        colare->Programar("POST", "/recepcao/arquivo/upload", TRespostaColare::Json(200, corpo));
        Listar();
        Marcar({12});
        Enviar();
        // The edital failed: the proof is not tried, nothing is in the file log.
        EXPECT_EQ(Uploads().size(), 1u);
        EXPECT_EQ(Codigos(), QStringList{"LF1-T-000.003"});
        EXPECT_EQ(Contar("COLARE_ARQUIVOSENVIADOS"), 0);
    }
    // So the next send uploads the edital again.
    colare->Limpar();
    colare->Programar("POST", "/recepcao/arquivo/upload", TRespostaColare::Upload("ARQ-2"));
    Listar();
    Marcar({12});
    Enviar();
    EXPECT_EQ(Uploads().size(), 2u);
    EXPECT_EQ(Contar("COLARE_ARQUIVOSENVIADOS", "IDCOLARE = 'ARQ-2'"), 2);
}

// A list, an object or a truth value where the court puts the file's id is no id: logging it would
// mark the document as sent under a name no record can use, and stop every later upload of it.
TEST_F(EnvioLicitacoes2019Test, AnUploadAnsweredWithAListOrObjectForTheFilesIdIsAFailureAndNotLogged) {
    for (const char *corpo : {R"({"arquivo":["ARQ-1"]})", R"({"arquivo":{"id":"ARQ-1"}})", R"({"arquivo":true})"}) {
        SCOPED_TRACE(corpo);
        colare->Limpar();
        colare->Programar("POST", "/recepcao/arquivo/upload", TRespostaColare::Json(200, corpo));
        Listar();
        Marcar({12});
        Enviar();
        EXPECT_EQ(Uploads().size(), 1u);
        EXPECT_EQ(Codigos(), QStringList{"LF1-T-000.003"});
        EXPECT_EQ(Contar("COLARE_ARQUIVOSENVIADOS"), 0);
    }
}

TEST_F(EnvioLicitacoes2019Test, NothingTickedOrAlreadySentIsRefused) {
    Listar();
    auto r = Enviar();
    EXPECT_FALSE(r->Sucesso());
    EXPECT_EQ(r->GetMensagem(), "Não existem registros para serem enviados.");
    Enviado(12, 1);
    Listar();
    Marcar({12});
    r = Enviar();
    EXPECT_EQ(r->GetMensagem(), "Não existem registros para serem enviados.");
    EXPECT_TRUE(Uploads().empty());
    EXPECT_TRUE(progresso.Log.isEmpty());
}

TEST_F(EnvioLicitacoes2019Test, AnotherLayoutSendsNothingAndChangesNothing) {
    Listar();
    Marcar({12});
    for (auto layout : {TColareLayoutsLicitacoes2019::LICITACAOFASE2, TColareLayoutsLicitacoes2019::Nenhum}) {
        progresso.Log.clear();
        auto r = dm->Enviar(3, 2019, 1, layout, progresso);
        EXPECT_TRUE(r->Sucesso()) << r->GetMensagem().toStdString();
        EXPECT_TRUE(r->GetMensagem().isEmpty()) << r->GetMensagem().toStdString();
        EXPECT_TRUE(progresso.Log.isEmpty());
    }
    EXPECT_TRUE(Uploads().empty());
    EXPECT_EQ(Contar("COLARE_ARQUIVOSENVIADOS"), 0);
    EXPECT_EQ(Contar("COLARE_DADOSENVIADOS"), 0);
    EXPECT_FALSE(dm->mtErros.Active() && !dm->mtErros.IsEmpty());
}

} // namespace
