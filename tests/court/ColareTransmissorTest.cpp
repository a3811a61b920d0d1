// The transmitter and the web request end to end against the loopback court: methods, paths,
// headers, bodies, multipart, the status handling and the court's key.
#include "court/client/transport/ColareTransmissor.h"
#include "ColareFixture.h"

#include <QFile>

namespace {

class ColareTransmissorTest : public ColareLoopbackTest {
protected:
    void SetUp() override {
        ColareLoopbackTest::SetUp();
        sessao->TokenRepresentacaoSelecionada().Valor = "tok-123.abc";
    }
    QString Arquivo(const QString &nome, const QByteArray &conteudo) {
        const QString caminho = tmp.filePath(nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        return caminho;
    }
    TColareTransmissor transmissor{nullptr}; // reads DMColarePrincipal, the fixture's session
};

TEST_F(ColareTransmissorTest, EnviarPostsTheJsonWithTheBareTokenAndTheClientCertificate) {
    ASSERT_EQ(DMColarePrincipal, sessao.get());
    const QString json = QString::fromUtf8(R"({"descrição":"Aquisição","valor":1})");
    const auto r = transmissor.Enviar("LIC", "DISPENSA_INEXIG", "03", "2024", json);
    EXPECT_EQ(r->StatusCode(), 200);
    EXPECT_EQ(r->Content(), R"({"arquivo":{"id":"1","recibo":"REC-1"}})");
    const TPedidoColare p = Unico();
    EXPECT_EQ(p.Metodo, "POST");
    EXPECT_EQ(p.Alvo, "/recepcao/LIC/DISPENSA_INEXIG/03/2024");
    EXPECT_EQ(p.Cabecalho("Authorization"), "tok-123.abc");
    EXPECT_EQ(p.Cabecalho("Content-Type"), "application/json");
    EXPECT_EQ(p.Corpo, json.toUtf8().toStdString() + "\r\n");
    EXPECT_EQ(p.Cabecalho("Accept"), "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    EXPECT_EQ(p.Cabecalho("User-Agent"), "Mozilla/3.0 (compatible; Indy Library)");
    EXPECT_EQ(p.Cabecalho("Cache-Control"), "no-cache");
    EXPECT_EQ(p.SujeitoCertificado, Pki().Cliente.Sujeito);
    EXPECT_EQ(p.SujeitoCertificado, "CN=Usuario Teste A1,O=Prefeitura Teste");
}

// The environment and the token are the session's at each call, not at the transmitter's creation.
TEST_F(ColareTransmissorTest, EachCallTakesTheSessionsEnvironmentAndTokenOfThatMoment) {
    TColareConfiguracao c = Configuracao(colare->HostHttps());
    c.HostEnvioOficial = "127.0.0.1:1"; // nothing listens there
    auto s = NovaSessao(c);
    TColareTransmissor doSessao(s.get());
    s->TokenRepresentacaoSelecionada().Valor = "tok-oficial";
    EXPECT_THROW(doSessao.Enviar("LIC", "X", "1", "2024", "{}"), ETransporteColare);
    EXPECT_TRUE(colare->Pedidos().empty());

    // The maker's shared certificate: the test environment, whose host is the loopback court.
    s->SetCertificadoManager(std::make_unique<TCertificadoDigitalManager>(
        std::make_unique<TCertificadoUsuario>(RegistroA1()), nullptr));
    ASSERT_EQ(s->Ambiente(), TColareAmbiente::Teste);
    s->TokenRepresentacaoSelecionada().Valor = "tok-teste";
    doSessao.Enviar("LIC", "X", "1", "2024", "{}");
    s->TokenRepresentacaoSelecionada().Valor = "tok-novo";
    doSessao.Excluir("LIC", "X", "1", "2024", "5");
    const auto pedidos = colare->Pedidos();
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_EQ(pedidos[0].Cabecalho("Authorization"), "tok-teste");
    EXPECT_EQ(pedidos[1].Cabecalho("Authorization"), "tok-novo");
}

TEST_F(ColareTransmissorTest, EachOperationUsesItsMethodPathHeadersAndBody) {
    const QString upload = Arquivo("edital.pdf", "%PDF-1.4 conteúdo");
    transmissor.Alterar("LIC", "CONTRATO_INI", "1", "2025", "77", "{}");
    transmissor.Excluir("LIC", "CONTRATO_INI", "1", "2025", "77");
    transmissor.ConsultarJSONEnviado("LIC", "CONTRATO_INI", "1", "2025", "77");
    transmissor.ConsultarSchemaVigente("LIC", "CONTRATO_INI", "1", "2025");
    transmissor.ValidarJSON("LIC", "CONTRATO_INI", "1", "2025", "{\"a\":1}");
    transmissor.EnviarArquivo(upload);
    const auto pedidos = colare->Pedidos();
    ASSERT_EQ(pedidos.size(), 6u);
    const struct {
        const char *metodo, *alvo;
        bool autorizacao;
        const char *contentType, *corpo;
    } esperado[] = {
        {"PUT", "/recepcao/LIC/CONTRATO_INI/1/2025/77", true, "application/json", "{}\r\n"},
        {"DELETE", "/recepcao/LIC/CONTRATO_INI/1/2025/77", true, nullptr, ""},
        {"GET", "/recepcao/LIC/CONTRATO_INI/1/2025/77", true, nullptr, ""},
        {"GET", "/recepcao/LIC/CONTRATO_INI/1/2025/schema", false, nullptr, ""},
        {"POST", "/recepcao/LIC/CONTRATO_INI/1/2025/validar-schema", false, "application/json",
         "{\"a\":1}\r\n"},
        {"POST", "/recepcao/arquivo/upload", true, nullptr, ""},
    };
    for (size_t i = 0; i < pedidos.size(); ++i) {
        SCOPED_TRACE(esperado[i].alvo);
        const TPedidoColare &p = pedidos[i];
        EXPECT_EQ(p.Metodo, esperado[i].metodo);
        EXPECT_EQ(p.Alvo, esperado[i].alvo);
        EXPECT_EQ(p.TemCabecalho("Authorization"), esperado[i].autorizacao);
        if (esperado[i].autorizacao) {
            EXPECT_EQ(p.Cabecalho("Authorization"), "tok-123.abc");
        }
        if (esperado[i].contentType) {
            EXPECT_EQ(p.Cabecalho("Content-Type"), esperado[i].contentType);
        }
        EXPECT_EQ(p.Corpo, esperado[i].corpo);
    }
    ASSERT_EQ(pedidos[5].Partes.size(), 1u);
    EXPECT_EQ(pedidos[5].Partes[0].name, "arquivo");
    EXPECT_EQ(pedidos[5].Partes[0].filename, "edital.pdf");
    EXPECT_EQ(pedidos[5].Partes[0].content, "%PDF-1.4 conteúdo");
}

TEST_F(ColareTransmissorTest, APostWithLinesAndAFileSendsOnlyTheFileAsMultipart) {
    const QString arquivo = Arquivo("dados.bin", QByteArray("\x00\x01\xff bytes", 9));
    auto pedido = TWebRequest::New();
    pedido->URL(QString::fromStdString("https://" + colare->HostHttps() + "/recepcao/arquivo/upload"))
        .Method(TRESTRequestMethod::rmPOST)
        .CABundle(CaminhoCA())
        .Certificado(sessao->CertificadoCliente());
    pedido->Body().Add("linha que não vai").AddFile("arquivo", arquivo);
    pedido->Execute();
    const TPedidoColare p = Unico();
    EXPECT_NE(p.Cabecalho("Content-Type").find("multipart/form-data"), std::string::npos);
    ASSERT_EQ(p.Partes.size(), 1u);
    EXPECT_EQ(p.Partes[0].name, "arquivo");
    EXPECT_EQ(p.Partes[0].content, std::string("\x00\x01\xff bytes", 9));
    EXPECT_EQ(p.Corpo.find("linha que"), std::string::npos);
}

TEST_F(ColareTransmissorTest, ADeleteSendsNoBodyEvenWithLines) {
    auto pedido = TWebRequest::New();
    pedido->URL(QString::fromStdString("https://" + colare->HostHttps() + "/recepcao/LIC/X/1/2024/5"))
        .Method(TRESTRequestMethod::rmDELETE)
        .CABundle(CaminhoCA())
        .Certificado(sessao->CertificadoCliente());
    pedido->Body().Add("{\"nao\":1}");
    pedido->Execute();
    const TPedidoColare p = Unico();
    EXPECT_EQ(p.Metodo, "DELETE");
    EXPECT_EQ(p.Corpo, "");
    EXPECT_FALSE(p.TemCabecalho("Content-Length") && p.Cabecalho("Content-Length") != "0");
}

// Only a POST sends the files; PUT and PATCH send the lines (a file held or not), a GET nothing.
TEST_F(ColareTransmissorTest, PutAndPatchSendTheLinesEvenWithAFileAndAGetSendsNoBody) {
    const QString arquivo = Arquivo("ignorado.pdf", "%PDF-1.4 x");
    const struct {
        TRESTRequestMethod metodo;
        const char *nome, *corpo;
    } casos[] = {
        {TRESTRequestMethod::rmPUT, "PUT", "{\"a\":1}\r\nsegunda\r\n"},
        {TRESTRequestMethod::rmPATCH, "PATCH", "{\"a\":1}\r\nsegunda\r\n"},
        {TRESTRequestMethod::rmGET, "GET", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        colare->Limpar();
        auto pedido = TWebRequest::New();
        pedido->URL(QString::fromStdString("https://" + colare->HostHttps() + "/recepcao/LIC/X/1/2024/5"))
            .Method(c.metodo)
            .CABundle(CaminhoCA())
            .Certificado(sessao->CertificadoCliente());
        pedido->Body().Add("{\"a\":1}").Add("segunda").AddFile("arquivo", arquivo);
        EXPECT_EQ(pedido->Execute()->StatusCode(), 200);
        const TPedidoColare p = Unico();
        EXPECT_EQ(p.Metodo, c.nome);
        EXPECT_EQ(p.Corpo, c.corpo);
        EXPECT_TRUE(p.Partes.empty());
    }
}

// A second execution sends the same request again and its response replaces the first.
TEST_F(ColareTransmissorTest, ExecutingTwiceSendsAgainAndReplacesTheResponse) {
    auto pedido = TWebRequest::New();
    pedido->URL(QString::fromStdString("https://" + colare->HostHttps() + "/recepcao/LIC/X/1/2024/5"))
        .Method(TRESTRequestMethod::rmPUT)
        .CABundle(CaminhoCA())
        .Certificado(sessao->CertificadoCliente());
    pedido->Headers().Add("Authorization", "tok-123.abc");
    pedido->Body().Add("{}");
    EXPECT_EQ(pedido->Execute()->StatusCode(), 200);
    colare->Programar("PUT", "/recepcao/.*", TRespostaColare::Erro400("repetido"));
    EXPECT_THROW(pedido->Execute(), EColareHTTPProtocolo);
    ASSERT_TRUE(pedido->Response());
    EXPECT_EQ(pedido->Response()->StatusCode(), 400);
    const auto pedidos = colare->Pedidos();
    ASSERT_EQ(pedidos.size(), 2u);
    for (const TPedidoColare &p : pedidos) {
        EXPECT_EQ(p.Metodo, "PUT");
        EXPECT_EQ(p.Alvo, "/recepcao/LIC/X/1/2024/5");
        EXPECT_EQ(p.Cabecalho("Authorization"), "tok-123.abc");
        EXPECT_EQ(p.Corpo, "{}\r\n");
    }
}

TEST_F(ColareTransmissorTest, AReplyOutside2xxRaisesWithStatusAndBodyKept) {
    colare->Programar("POST", "/recepcao/.*",
                      TRespostaColare::Erro412({{"campo obrigatório", "/dados/0/numero"}, {"geral", ""}}));
    auto pedido = TWebRequest::New();
    pedido->URL(QString::fromStdString("https://" + colare->HostHttps() + "/recepcao/LIC/X/1/2024"))
        .Method(TRESTRequestMethod::rmPOST)
        .CABundle(CaminhoCA())
        .Certificado(sessao->CertificadoCliente());
    pedido->Headers().Add("Authorization", "segredo-do-token");
    pedido->Body().Add("{}");
    try {
        pedido->Execute();
        FAIL() << "a 412 must raise";
    } catch (const EColareHTTPProtocolo &e) {
        EXPECT_EQ(e.ErrorCode(), 412);
        EXPECT_EQ(
            e.ErrorMessage().toStdString(),
            R"([{"message":"campo obrigatório","schema":{"pointer":"/dados/0/numero"}},{"message":"geral"}])");
        EXPECT_FALSE(e.Message().contains("segredo-do-token"));
    }
    ASSERT_TRUE(pedido->Response());
    EXPECT_EQ(pedido->Response()->StatusCode(), 412);
    EXPECT_TRUE(pedido->Response()->Content().contains(QStringLiteral("campo obrigatório")));

    // Every status outside 2xx, plain text bodies included.
    for (const auto &r : {TRespostaColare::Erro400("JSON malformado"),
                          TRespostaColare::Texto(500, "Erro interno"), TRespostaColare::Texto(302, "")}) {
        colare->Programar("POST", "/recepcao/.*", r);
        try {
            transmissor.Enviar("LIC", "X", "1", "2024", "{}");
            FAIL() << r.Status;
        } catch (const EColareHTTPProtocolo &e) {
            EXPECT_EQ(e.ErrorCode(), r.Status);
            EXPECT_EQ(e.ErrorMessage().toStdString(), r.Corpo);
        }
    }
}

TEST_F(ColareTransmissorTest, EnviarJSONReadsTheKeyOfA200AndRefusesAnyOtherStatus) {
    colare->Programar("POST", "/recepcao/.*", TRespostaColare::Json(200, R"({"arquivo":{"id":"123"}})"));
    EXPECT_EQ(TColareUtils::EnviarJSON("LIC", "DISPENSA_INEXIG", "03", "2024", "{}"), "123");

    colare->Programar("POST", "/recepcao/.*",
                      TRespostaColare::Json(201, R"({"arquivo":{"id":"9"},"msg":"não"})"));
    try {
        TColareUtils::EnviarJSON("LIC", "DISPENSA_INEXIG", "03", "2024", "{}");
        FAIL() << "201 is not a success";
    } catch (const EColareHTTPProtocolo &) {
        FAIL() << "a 2xx reply is no protocol error";
    } catch (const EZuvError &e) {
        EXPECT_EQ(e.Message().toStdString(), R"({"arquivo":{"id":"9"},"msg":"n\u00e3o"})");
    }

    colare->Programar("POST", "/recepcao/.*", TRespostaColare::Json(200, R"({"arquivo":{"recibo":"R"}})"));
    EXPECT_THROW(TColareUtils::EnviarJSON("LIC", "X", "1", "2024", "{}"), EColareJson);
    colare->Programar("POST", "/recepcao/.*", TRespostaColare::Json(200, R"([1])"));
    EXPECT_THROW(TColareUtils::EnviarJSON("LIC", "X", "1", "2024", "{}"), EColareJson);

    // The court's protocol error goes on unchanged.
    colare->Programar("POST", "/recepcao/.*", TRespostaColare::Erro400("inválido"));
    EXPECT_THROW(TColareUtils::EnviarJSON("LIC", "X", "1", "2024", "{}"), EColareHTTPProtocolo);
}

// Another 2xx: a reply that is not JSON is named as received; JSON that is not an object fails as
// such before the status is looked at; the upload reads its reply the same way.
TEST_F(ColareTransmissorTest, AnotherSuccessStatusIsNamedByItsReplyTextOrRefusedWhenNotAnObject) {
    colare->Programar("POST", "/recepcao/.*", TRespostaColare::Texto(202, "aceito para análise"));
    try {
        TColareUtils::EnviarJSON("LIC", "X", "1", "2024", "{}");
        FAIL() << "202 is not a success";
    } catch (const EColareJson &) {
        FAIL() << "a reply that is not JSON is named as received";
    } catch (const EZuvError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("aceito para análise"));
    }
    colare->Programar("POST", "/recepcao/.*", TRespostaColare::Json(201, R"(["não"])"));
    EXPECT_THROW(TColareUtils::EnviarJSON("LIC", "X", "1", "2024", "{}"), EColareJson);

    const QString arquivo = Arquivo("c.pdf", "%PDF");
    colare->Programar("POST", "/recepcao/arquivo/upload", TRespostaColare::Json(201, "{\"arquivo\":\"F\\n1\"}"));
    try {
        TColareUtils::EnviarArquivo(arquivo);
        FAIL() << "201 is not a success";
    } catch (const EColareJson &) {
        FAIL() << "an object reply of another status is named by its JSON";
    } catch (const EZuvError &e) {
        EXPECT_EQ(e.Message().toStdString(), R"({"arquivo":"F\u000a1"})");
    }
}

TEST_F(ColareTransmissorTest, EnviarArquivoGivesTheFileId) {
    const QString arquivo = Arquivo("a.pdf", "%PDF");
    colare->Programar("POST", "/recepcao/arquivo/upload", TRespostaColare::Upload("F-77"));
    EXPECT_EQ(TColareUtils::EnviarArquivo(arquivo), "F-77");
    EXPECT_THROW(TColareUtils::EnviarArquivo(tmp.filePath("nao-existe.pdf")), ETransporteColare);
}

// The key of a send or of a file is a text or a number: a list, an object, a truth value or null in
// its place is no key, and is not handed back as if it were one.
TEST_F(ColareTransmissorTest, AKeyThatIsAListAnObjectATruthValueOrNullIsNoKey) {
    const QString arquivo = Arquivo("b.pdf", "%PDF");
    for (const std::string valor : {"[123]", R"({"n":123})", "true", "null"}) {
        SCOPED_TRACE(valor);
        colare->Programar("POST", "/recepcao/LIC/.*",
                          TRespostaColare::Json(200, R"({"arquivo":{"id":)" + valor + "}}"));
        EXPECT_THROW(TColareUtils::EnviarJSON("LIC", "DISPENSA_INEXIG", "03", "2024", "{}"), EColareJson);
        colare->Programar("POST", "/recepcao/arquivo/upload", TRespostaColare::Json(200, R"({"arquivo":)" + valor + "}"));
        EXPECT_THROW(TColareUtils::EnviarArquivo(arquivo), EColareJson);
    }
    colare->Programar("POST", "/recepcao/LIC/.*", TRespostaColare::Json(200, R"({"arquivo":{"id":123}})"));
    EXPECT_EQ(TColareUtils::EnviarJSON("LIC", "DISPENSA_INEXIG", "03", "2024", "{}"), "123");
}

TEST_F(ColareTransmissorTest, AnIdThatIsNotAPlainKeySendsNothing) {
    EXPECT_THROW(transmissor.Excluir("LIC", "X", "1", "2024", "5/../../passaporte"), EArgumentException);
    EXPECT_THROW(transmissor.Alterar("LIC", "X", "1", "2024", "5?x=1", "{}"), EArgumentException);
    EXPECT_TRUE(colare->Pedidos().empty());
}

TEST(WebRequestPartsTest, HeadersAndBodyLists) {
    TWebRequestHeaders h;
    h.Add("X-Um", "1").Add("x-um", "2").Add("X-Dois", "d");
    EXPECT_EQ(h.Custom(), (QList<QPair<QString, QString>>{{"X-Um", "2"}, {"X-Dois", "d"}}));
    h.Remove("Nunca-Adicionado");
    EXPECT_EQ(h.Custom().size(), 2);
    h.Remove("X-UM");
    EXPECT_EQ(h.Custom(), (QList<QPair<QString, QString>>{{"X-Dois", "d"}}));
    h.Reset();
    EXPECT_TRUE(h.Custom().isEmpty());

    TWebRequestBody b;
    b.Add("{\"a\":1}");
    EXPECT_EQ(b.Text(), "{\"a\":1}\r\n");
    b.Add("LINHA").Add("outra linha x").Add("linha");
    b.Remove("linha"); // the first equal line ignoring case, then each remaining occurrence
    EXPECT_EQ(b.Text(), "{\"a\":1}\r\noutra  x\r\n\r\n");
    b.AddFile("arquivo", "/a").AddFile("arquivo", "/b").AddFile("outro", "/c");
    EXPECT_EQ(b.Files(), (QMap<QString, QString>{{"arquivo", "/b"}, {"outro", "/c"}}));
    b.RemoveFile("outro");
    EXPECT_EQ(b.Files().size(), 1);
    b.Clear();
    EXPECT_EQ(b.Text(), "");
    EXPECT_TRUE(b.Files().isEmpty());
}

} // namespace
