// The REST profile the court layouts send with: what ConfigurarRequest sets, that a reply of any
// status returns, and that the protocol-error hook runs once for 300 or more.
#include "ColareFixture.h"
#include "court/client/transport/ColareTransmissor.h"

#include <QFile>

namespace {

class RestClienteTest : public ColareLoopbackTest {
protected:
    void SetUp() override {
        ColareLoopbackTest::SetUp();
        pedido.OnHTTPProtocolError = [this](TRESTRequest &r) {
            ++erros;
            statusNoGancho = r.Response->StatusCode;
        };
        TColareUtils::ConfigurarRequest(cliente, pedido, resposta);
    }
    QString Envio() const {
        return sessao->Rotas().GetBaseURLEnvio(sessao->Ambiente()) +
               TColareRotas::GetRecursoRecepcaoEnviar("LIC", "CONTRATO_INI", "01", "2025");
    }

    TRESTClient cliente;
    TRESTRequest pedido;
    TRESTResponse resposta;
    int erros = 0;
    int statusNoGancho = 0;
};

TEST_F(RestClienteTest, ConfigurarRequestSetsTheCourtProfile) {
    cliente.BaseURL = "https://antes";
    cliente.Params.append({TRESTParamKind::Header, "X", "1"});
    pedido.Method = TRESTRequestMethod::rmPOST;
    pedido.AddHeader("Authorization", "velho");
    resposta.ContentType = "text/html";
    TColareUtils::ConfigurarRequest(cliente, pedido, resposta);
    EXPECT_EQ(pedido.Client, &cliente);
    EXPECT_EQ(pedido.Response, &resposta);
    EXPECT_EQ(cliente.Accept, "application/pdf, application/json, text/plain; q=0.9, text/html;q=0.8,");
    EXPECT_EQ(cliente.AcceptCharset, "UTF-8, *;q=0.8");
    EXPECT_EQ(pedido.Accept, cliente.Accept);
    EXPECT_EQ(pedido.AcceptCharset, cliente.AcceptCharset);
    EXPECT_EQ(cliente.BaseURL, "");
    EXPECT_EQ(cliente.ContentType, "application/json");
    EXPECT_TRUE(cliente.Params.isEmpty());
    EXPECT_FALSE(cliente.RaiseExceptionOn500);
    EXPECT_EQ(cliente.UserAgent, TRESTClient::kUserAgentPadrao);
    EXPECT_EQ(pedido.Method, TRESTRequestMethod::rmGET);
    EXPECT_TRUE(pedido.Params.isEmpty());
    EXPECT_EQ(pedido.Timeout, 300000);
    EXPECT_EQ(resposta.ContentType, "");
    EXPECT_EQ(resposta.ContentEncoding, "");
    EXPECT_EQ(cliente.CABundle, CaminhoCA()) << "the session's trusted authorities";
    EXPECT_TRUE(cliente.CertificadoCliente);
    EXPECT_TRUE(pedido.OnHTTPProtocolError) << "the caller's hook stays";
}

TEST_F(RestClienteTest, ALayoutSendCarriesTheTokenAndTheJson) {
    pedido.Method = TRESTRequestMethod::rmPOST;
    pedido.Resource = Envio();
    pedido.AddHeader("Authorization", "tok");
    pedido.AddBody(QString::fromUtf8(R"({"nome":"Água"})"));
    pedido.Execute();
    EXPECT_EQ(resposta.StatusCode, 200);
    EXPECT_EQ(TColareJson::TextoCaminho(resposta.JSONValue(), "arquivo.recibo"), "REC-1");
    EXPECT_EQ(erros, 0);
    const TPedidoColare p = Unico();
    EXPECT_EQ(p.Metodo, "POST");
    EXPECT_EQ(p.Alvo, "/recepcao/LIC/CONTRATO_INI/01/2025");
    EXPECT_EQ(p.Cabecalho("Authorization"), "tok");
    EXPECT_EQ(p.Cabecalho("Content-Type"), "application/json");
    EXPECT_EQ(p.Cabecalho("Accept"),
              "application/pdf, application/json, text/plain; q=0.9, text/html;q=0.8,");
    EXPECT_EQ(p.Cabecalho("Accept-Charset"), "UTF-8, *;q=0.8");
    EXPECT_EQ(p.Cabecalho("User-Agent"), TRESTClient::kUserAgentPadrao);
    EXPECT_EQ(p.Corpo, "{\"nome\":\"\xC3\x81gua\"}");
    EXPECT_EQ(p.SujeitoCertificado, Pki().Cliente.Sujeito);
}

TEST_F(RestClienteTest, AStatusOf300OrMoreCallsTheHookOnceAndReturns) {
    const struct {
        TRespostaColare resposta;
        int erros;
    } casos[] = {
        {TRespostaColare::Erro412({{"obrigatório", "/numero"}}), 1},
        {TRespostaColare::Erro400("inválido"), 1},
        {TRespostaColare::Texto(500, "falhou"), 1},
        {TRespostaColare::Texto(302, ""), 1},
        {TRespostaColare::Envio("5", "R5", 201), 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.resposta.Status);
        colare->Programar("POST", "/recepcao/.*", c.resposta);
        erros = 0;
        statusNoGancho = 0;
        pedido.Method = TRESTRequestMethod::rmPOST;
        pedido.Resource = Envio();
        pedido.ClearBody();
        pedido.AddBody("{}");
        EXPECT_NO_THROW(pedido.Execute());
        EXPECT_EQ(erros, c.erros);
        EXPECT_EQ(resposta.StatusCode, c.resposta.Status);
        EXPECT_EQ(resposta.Content().toStdString(), c.resposta.Corpo);
        if (c.erros) {
            EXPECT_EQ(statusNoGancho, c.resposta.Status) << "the response is filled before the hook runs";
        }
    }
    // A client that asks for it raises on server errors, after the hook.
    cliente.RaiseExceptionOn500 = true;
    colare->Programar("POST", "/recepcao/.*", TRespostaColare::Texto(503, "fora"));
    erros = 0;
    EXPECT_THROW(pedido.Execute(), EColareHTTPProtocolo);
    EXPECT_EQ(erros, 1);
}

TEST_F(RestClienteTest, AHomologationPutsTheFileAsTheOnlyPart) {
    const QString pdf = tmp.filePath("assinado.pdf");
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-assinado");
    f.close();
    pedido.Method = TRESTRequestMethod::rmPUT;
    pedido.Resource = sessao->Rotas().GetBaseURLEnvio(1) +
                      TColareRotas::GetRecursoRecepcaoHomologar("LIC", "CONTRATO_INI", "01", "2025", "88");
    pedido.AddFile("arquivo", pdf, "multipart/form-data");
    pedido.Execute();
    EXPECT_EQ(resposta.StatusCode, 200);
    const TPedidoColare p = Unico();
    EXPECT_EQ(p.Metodo, "PUT");
    EXPECT_EQ(p.Alvo, "/recepcao/LIC/CONTRATO_INI/01/2025/88/homologar");
    EXPECT_FALSE(p.TemCabecalho("Authorization"));
    ASSERT_EQ(p.Partes.size(), 1u);
    EXPECT_EQ(p.Partes[0].name, "arquivo");
    EXPECT_EQ(p.Partes[0].content, "%PDF-assinado");
}

TEST_F(RestClienteTest, SendsNotYetHomologatedOverThePlainWebService) {
    colare->Programar(
        "GET", "/api/rest/colareService/.*",
        TRespostaColare::Json(200, R"([{"siglaPrestacaoDeContas":"LIC","id":"9","recibo":"R9"}])"));
    pedido.Resource = sessao->Rotas().GetBaseURLEnviosNaoHomologados("5208707");
    // Plain http only for a client that allows it, as the web service's caller does.
    EXPECT_THROW(pedido.Execute(), ETransporteColare);
    cliente.PermiteHttp = true;
    pedido.Execute();
    EXPECT_EQ(resposta.StatusCode, 200);
    EXPECT_EQ(TColareJson::TextoCaminho(resposta.JSONValue()[0], "recibo"), "R9");
    const TPedidoColare p = Unico();
    EXPECT_FALSE(p.Https);
    EXPECT_EQ(p.Alvo, "/api/rest/colareService/5208707/enviosNaoHomologados");
}

TEST_F(RestClienteTest, TheHomologationPdfIsFetchedByReceipt) {
    pedido.Resource =
        sessao->Rotas().GetBaseURLEnvio(1) + TColareRotas::GetRecursoPDFParaHomologacao("REC-9");
    pedido.Execute();
    EXPECT_EQ(resposta.StatusCode, 200);
    EXPECT_TRUE(resposta.RawBytes.startsWith("%PDF-"));
    EXPECT_EQ(Unico().Alvo, "/envio-manual/api/envio/pdf/homologacao/REC-9");
}

TEST(RespostaTextoTest, ReplyBytesAreDecodedByMarkCharsetOrUtf8) {
    const struct {
        QByteArray bytes;
        const char *contentType;
        QString esperado;
    } casos[] = {
        {"\xC3\xA7", "application/json", QString::fromUtf8("ç")},
        {"\xE7", "application/json", QString::fromUtf8("ç")}, // not UTF-8: Windows-1252
        {"\x80", "text/plain", QString::fromUtf8("€")},
        {"\xE7", "text/plain; charset=ISO-8859-1", QString::fromUtf8("ç")},
        {"\xEF\xBB\xBF\xC3\xA3", "text/plain; charset=windows-1252", QString::fromUtf8("ã")}, // the mark wins
        {QByteArray("\xFF\xFE\xE7\x00", 4), "", QString::fromUtf8("ç")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.contentType);
        EXPECT_EQ(TTransporteHttp::Decodificar(c.bytes, c.contentType), c.esperado);
    }
}

} // namespace
