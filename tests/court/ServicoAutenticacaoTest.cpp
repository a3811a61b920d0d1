// Certificate login against the loopback court: the representations and the token, their decoding
// rules, and the kinds of certificate.
#include "ColareFixture.h"
#include "court/client/transport/ColareJson.h"
#include "court/client/transport/ServicoAutenticacaoColare.h"

namespace {

// The accented names check that the bytes are decoded as UTF-8. The second entry ends in a JSON
// null date, for the null case of the mapping.
const char *kRepresentacoes = R"({"nome":"MARIA DA SILVA","representacoes":[
 {"codigo":15,"representacao":"Prefeito","unidadeId":301,"unidade":"Prefeitura de Água Boa","tipo":"TITULAR",
  "poder":"EXECUTIVO","municipioId":5200100,"municipio":"Água Boa","dataInicioRepresentacao":"2025-01-01",
  "dataFimRepresentacao":"2028-12-31"},
 {"codigo":16,"representacao":"Gestor","unidadeId":302,"unidade":"Fundo","tipo":"DELEGADO","poder":"EXECUTIVO",
  "municipioId":5200100,"municipio":"Água Boa","dataInicioRepresentacao":"2025-02-01","dataFimRepresentacao":null}]})";

// GoogleTest builds a new fixture object for each test, so a token value set in one test cannot
// reach the next. Within a test the object is shared, and calls made one after the other see what
// the last one left.
class ServicoAutenticacaoTest : public ColareLoopbackTest {
protected:
    IServicoAutenticacaoColare &Servico() { return *sessao->ServicoAutenticacaoColare(); }
    // The route is programmed without a query, yet it also answers requests that carry
    // "representacao=15"; the query is checked apart from the path.
    void Token(const std::string &resposta) {
        colare->Programar("GET", "/passaporte/api/auth/certificado", TRespostaColare::Json(200, resposta));
    }
    // Several tests put an old value in here before a call, so that an empty result proves the
    // call cleared it and did not merely leave it alone.
    TColareToken token;
};

TEST_F(ServicoAutenticacaoTest, RepresentationsReplyMapsItsTenFields) {
    colare->Programar("GET", "/passaporte/api/auth/representacoes",
                      TRespostaColare::Json(200, kRepresentacoes));
    std::unique_ptr<TRepresentacoesUsuario> lista = std::make_unique<TRepresentacoesUsuario>();
    QString resposta;
    Servico().GetRepresentacoesUsuario(RegistroA1(), lista, resposta);
    // The third argument hands back the whole body as text, beside the mapped list.
    EXPECT_EQ(resposta, QString::fromUtf8(kRepresentacoes));
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->Nome, "MARIA DA SILVA");
    ASSERT_EQ(lista->Representacoes.size(), 2u);
    const TRepresentacao &r = *lista->Representacoes[0];
    EXPECT_EQ(r.Codigo, 15);
    EXPECT_EQ(r.Representacao, "Prefeito");
    EXPECT_EQ(r.UnidadeId, 301);
    EXPECT_EQ(r.Unidade, QString::fromUtf8("Prefeitura de Água Boa"));
    EXPECT_EQ(r.Tipo, "TITULAR");
    EXPECT_EQ(r.Poder, "EXECUTIVO");
    EXPECT_EQ(r.MunicipioId, 5200100);
    EXPECT_EQ(r.Municipio, QString::fromUtf8("Água Boa"));
    EXPECT_EQ(r.DataInicioRepresentacao, "2025-01-01");
    EXPECT_EQ(r.DataFimRepresentacao, "2028-12-31");
    // A null end date arrives as an empty string, not as an error.
    EXPECT_EQ(lista->Representacoes[1]->DataFimRepresentacao, "");

    const TPedidoColare p = Unico();
    EXPECT_EQ(p.Metodo, "GET");
    EXPECT_EQ(p.Alvo, "/passaporte/api/auth/representacoes");
    // The login call sends no bearer token: what identifies the user is the client certificate of
    // the TLS connection, compared on the next line.
    EXPECT_FALSE(p.TemCabecalho("Authorization"));
    EXPECT_EQ(p.SujeitoCertificado, Pki().Cliente.Sujeito);
}

TEST_F(ServicoAutenticacaoTest, EmptyOrNullRepresentationsGiveNoListAndNoError) {
    for (const char *vazio : {"", "   \r\n", "null"}) {
        SCOPED_TRACE(vazio);
        colare->Programar("GET", "/passaporte/api/auth/representacoes", TRespostaColare::Texto(200, vazio));
        // The list starts out filled, so a null pointer afterwards shows that the call itself
        // reset it.
        auto lista = std::make_unique<TRepresentacoesUsuario>();
        Servico().GetRepresentacoesUsuario(RegistroA1(), lista);
        EXPECT_FALSE(lista);
    }
    // In order: an array, a bare string, an object whose "representacoes" is an object instead of
    // an array, and text that is no JSON. Unlike the blank replies above, these must raise an
    // error.
    for (const char *ruim : {"[]", "\"texto\"", "{\"representacoes\":{}}", "<html>"}) {
        SCOPED_TRACE(ruim);
        colare->Programar("GET", "/passaporte/api/auth/representacoes", TRespostaColare::Texto(200, ruim));
        std::unique_ptr<TRepresentacoesUsuario> lista;
        EXPECT_THROW(Servico().GetRepresentacoesUsuario(RegistroA1(), lista), EColareJson);
        EXPECT_FALSE(lista);
    }
}

// A representations reply that is neither blank, nor JSON null, nor a JSON object fails with the
// object mapping's own error, text that is no JSON at all included.
TEST_F(ServicoAutenticacaoTest, ARepresentationsReplyThatIsNoObjectFailsWithTheMappingError) {
    for (const char *ruim : {"[]", "[{\"codigo\":1}]", "\"texto\"", "12", "true", "<html>", "{\"nome\":"}) {
        SCOPED_TRACE(ruim);
        colare->Programar("GET", "/passaporte/api/auth/representacoes", TRespostaColare::Texto(200, ruim));
        // Filled beforehand, so the check after the catch proves that the old list is dropped even
        // when the call throws.
        auto lista = std::make_unique<TRepresentacoesUsuario>();
        QString resposta;
        try {
            Servico().GetRepresentacoesUsuario(RegistroA1(), lista, resposta);
            // FAIL records the failure and returns from the test; it throws nothing by default, so
            // the catch below does not swallow it.
            FAIL();
        } catch (const EZuvError &e) {
            EXPECT_EQ(e.Message().toStdString(), "The input value is not a valid Object");
        }
        EXPECT_FALSE(lista);
        // The raw text is handed out although the mapping failed, so a caller can still show or
        // log what came in.
        EXPECT_EQ(resposta, QString::fromLatin1(ruim));
    }
}

TEST_F(ServicoAutenticacaoTest, CodesBeyond32BitsAreRefusedNotCut) {
    // 8589934593 is 2^33 + 1: cut to 32 bits it would be 1, another representation.
    const struct {
        const char *item;
        const char *campo; // null: accepted
        // The number as the error message must quote it: a code sent as a JSON string appears
        // without its own quotes.
        const char *valor;
    } casos[] = {
        {R"({"codigo":8589934593})", "codigo", "8589934593"},
        {R"({"codigo":"4294967297"})", "codigo", "4294967297"},
        {R"({"codigo":2147483648})", "codigo", "2147483648"},
        {R"({"codigo":-2147483649})", "codigo", "-2147483649"},
        {R"({"codigo":1,"unidadeId":4294967296})", "unidadeId", "4294967296"},
        {R"({"codigo":1,"municipioId":9999999999})", "municipioId", "9999999999"},
        {R"({"codigo":2147483647,"unidadeId":-2147483648})", nullptr, nullptr},
    };
    // Each item is wrapped as the only element of a valid reply, so the code under test is the
    // only possible cause of a refusal. Cut to 32 bits, 4294967297 (2^32 + 1) would become 1 and
    // 4294967296 would become 0, both plausible codes. The last row holds the two extremes that
    // still fit, 2147483647 and -2147483648.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.item);
        colare->Programar("GET", "/passaporte/api/auth/representacoes",
                          TRespostaColare::Json(200, std::string(R"({"nome":"X","representacoes":[)") + c.item + "]}"));
        std::unique_ptr<TRepresentacoesUsuario> lista;
        if (!c.campo) {
            Servico().GetRepresentacoesUsuario(RegistroA1(), lista);
            ASSERT_TRUE(lista);
            ASSERT_EQ(lista->Representacoes.size(), 1u);
            EXPECT_EQ(lista->Representacoes[0]->Codigo, 2147483647);
            // The LL suffix makes 2147483648, which does not fit a 32-bit int, a signed 64-bit
            // literal before the minus is applied.
            EXPECT_EQ(lista->Representacoes[0]->UnidadeId, -2147483648LL);
            // The accepted row must skip the block below, which counts a normal return as a
            // failure.
            continue;
        }
        try {
            Servico().GetRepresentacoesUsuario(RegistroA1(), lista);
            // Unlike FAIL, this does not leave the test, so the remaining rows still run.
            ADD_FAILURE() << "the reply must be refused";
        } catch (const EColareJson &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("O valor de \"%1\" recebido do Colare (%2) é grande demais para "
                                                  "um código (o maior aceito é 2147483647); a resposta não foi usada.")
                                       .arg(QString::fromLatin1(c.campo), QString::fromLatin1(c.valor)));
        }
        EXPECT_FALSE(lista);
    }
    // The managing unit of a token likewise: the token stays empty.
    Token(R"({"token":{"valor":"abc"},"usuario":{"representacoes":[{"unidadeGestoraRepresentada":{"id":8589934593}}]}})");
    token.Valor = "antigo";
    EXPECT_THROW(Servico().GetTokenRepresentacao(RegistroA1(), 15, token), EColareJson);
    // The reply did carry "abc", but the refused unit id spoils the whole answer: neither the new
    // value nor the old "antigo" is left in the token.
    EXPECT_EQ(token.Valor, "");
    EXPECT_EQ(token.IdUnidadeGestora, -1);
}

TEST_F(ServicoAutenticacaoTest, TokenReplyGivesTheValueAndTheManagingUnit) {
    // The id is sent as the string "7" and must come out as the number 7.
    Token(
        R"({"token":{"valor":"abc"},"usuario":{"representacoes":[{"unidadeGestoraRepresentada":{"id":"7"}}]}})");
    Servico().GetTokenRepresentacao(RegistroA1(), 15, token);
    EXPECT_EQ(token.Valor, "abc");
    EXPECT_EQ(token.IdUnidadeGestora, 7);
    const TPedidoColare p = Unico();
    EXPECT_EQ(p.Caminho, "/passaporte/api/auth/certificado");
    EXPECT_EQ(p.Consulta, "representacao=15");
    EXPECT_EQ(p.SujeitoCertificado, Pki().Cliente.Sujeito);
}

// Each row gives a reply, the expected value and the expected unit, where -1 means no unit. A
// value of blanks only counts as empty, yet its unit 12 is still read; a blank id gives -1. An
// object without "token" or "usuario" and an empty body are both accepted and give an empty token.
TEST_F(ServicoAutenticacaoTest, TokenDecodingRules) {
    const struct {
        const char *resposta;
        const char *valor;
        int unidade;
    } casos[] = {
        {R"({"token":{"valor":"  tk  "}})", "  tk  ", -1}, // kept as received
        {R"({"token":{"valor":"   "},"usuario":{"representacoes":[{"unidadeGestoraRepresentada":{"id":12}}]}})",
         "", 12},
        {R"({"token":{"valor":"x"},"usuario":{"representacoes":[{"unidadeGestoraRepresentada":{"id":" "}}]}})",
         "x", -1},
        {R"({"outra":1})", "", -1},
        {"", "", -1},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.resposta);
        Token(c.resposta);
        token.Valor = "antigo";
        // 99 appears in no expected result, so a unit left over from before the call would show
        // up.
        token.IdUnidadeGestora = 99;
        Servico().GetTokenRepresentacao(RegistroA1(), 1, token);
        EXPECT_EQ(token.Valor, c.valor);
        EXPECT_EQ(token.IdUnidadeGestora, c.unidade);
    }
}

TEST_F(ServicoAutenticacaoTest, TokenFailures) {
    // The list must have exactly one entry: an empty one and one of two entries fail with the same
    // message.
    for (const char *resposta :
         {R"({"usuario":{"representacoes":[]}})", R"({"usuario":{"representacoes":[{"a":1},{"b":2}]}})"}) {
        SCOPED_TRACE(resposta);
        Token(resposta);
        try {
            Servico().GetTokenRepresentacao(RegistroA1(), 1, token);
            FAIL();
        } catch (const EZuvError &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(TServicoAutenticacaoColare::kMsgMaisDeUmaRepresentacao));
        }
    }
    // Missing paths, a list that is not one, and a text that is not an object.
    for (const char *resposta : {R"({"token":{}})", R"({"usuario":{}})",
                                 R"({"usuario":{"representacoes":[{"unidadeGestoraRepresentada":{}}]}})",
                                 R"({"usuario":{"representacoes":{}}})", "[1]", "nada"}) {
        SCOPED_TRACE(resposta);
        Token(resposta);
        // What counts is where the path breaks off. A reply with no "token" at all is accepted in
        // TokenDecodingRules, but a "token" that is there without its "valor" is an error, and so
        // it is for "usuario" and its members.
        EXPECT_THROW(Servico().GetTokenRepresentacao(RegistroA1(), 1, token), EColareJson);
    }
    // The status is judged before the body: "negado" is no JSON, yet the error is the HTTP one,
    // with the code and the body text, and not EColareJson.
    colare->Programar("GET", "/passaporte/api/auth/certificado", TRespostaColare::Texto(401, "negado"));
    try {
        Servico().GetTokenRepresentacao(RegistroA1(), 1, token);
        FAIL();
    } catch (const EColareHTTPProtocolo &e) {
        EXPECT_EQ(e.ErrorCode(), 401);
        EXPECT_EQ(e.ErrorMessage(), "negado");
    }
    // The token was not touched by the test itself, so this shows that none of the failed calls
    // above left a partial result in it.
    EXPECT_EQ(token.Valor, "");
    EXPECT_EQ(token.IdUnidadeGestora, -1);
}

TEST_F(ServicoAutenticacaoTest, KindsOfCertificate) {
    Token(R"({"token":{"valor":"abc"}})");
    TCertificadoUsuario minusculo = RegistroA1();
    // Lower case and surrounding blanks must still be recognised as kind A1.
    minusculo.FCert_Tipo = " a1 ";
    Servico().GetTokenRepresentacao(minusculo, 1, token);
    EXPECT_EQ(token.Valor, "abc");
    // Forgets the request just made; without this the check for no requests at the end of the test
    // would fail.
    colare->Limpar();

    TCertificadoUsuario a3 = RegistroA1();
    a3.FCert_Tipo = "A3";
    try {
        Servico().GetTokenRepresentacao(a3, 1, token);
        FAIL();
    } catch (const EZuvError &e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Certificados do tipo A3")))
            << e.Message().toStdString();
    }
    std::unique_ptr<TRepresentacoesUsuario> lista;
    EXPECT_THROW(Servico().GetRepresentacoesUsuario(a3, lista), EZuvError);

    // Any other kind: no request and an empty answer.
    TCertificadoUsuario outro = RegistroA1();
    outro.FCert_Tipo = "X9";
    token.Valor = "velho";
    Servico().GetTokenRepresentacao(outro, 1, token);
    EXPECT_EQ(token.Valor, "");
    // List and text are filled first, so that the empty answer is seen to overwrite both.
    lista = std::make_unique<TRepresentacoesUsuario>();
    QString resposta = "antes";
    Servico().GetRepresentacoesUsuario(outro, lista, resposta);
    EXPECT_FALSE(lista);
    EXPECT_EQ(resposta, "");
    // This covers the A3 calls as well, since the requests were last cleared before them: that
    // kind is refused without contacting the court.
    EXPECT_TRUE(colare->Pedidos().empty());
}

TEST_F(ServicoAutenticacaoTest, TheTestEnvironmentAsksTheTestLoginHost) {
    // The maker's shared certificate switches the session to the test environment.
    TColareSimulado teste(Pki());
    // Only the test login host points at the second server; the rest of the settings keep the
    // fixture's court. Which server receives the request therefore tells which host was chosen.
    TColareConfiguracao c = Configuracao(colare->HostHttps());
    c.HostPassaporteTeste = QString::fromStdString(teste.HostHttps());
    TDMColarePrincipal s(nullptr, c);
    s.SetCertificadoManager(std::make_unique<TCertificadoDigitalManager>(
        std::make_unique<TCertificadoUsuario>(RegistroA1()), nullptr));
    // The settings above do not name the environment; it follows from the certificate handed to
    // the session. The test stops here if that fails, as the checks below would mean nothing.
    ASSERT_EQ(s.Ambiente(), TColareAmbiente::Teste);
    s.ServicoAutenticacaoColare()->GetTokenRepresentacao(RegistroA1(), 3, token);
    // Nothing was programmed on this second server, so the value is the simulator's own default
    // reply.
    EXPECT_EQ(token.Valor, "token-teste");
    EXPECT_EQ(teste.Pedidos().size(), 1u);
    EXPECT_TRUE(colare->Pedidos().empty());
}

} // namespace
