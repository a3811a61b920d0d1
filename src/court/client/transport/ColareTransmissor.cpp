/*
 * Turns each operation of the court's reception service into one web request and extracts the keys
 * from its replies. Every transmitter call resolves the session, lets Pedido build the address and
 * connection settings, adds the headers and body it needs, and executes. The TColareUtils senders
 * run such a call and pass the reply to LerChave, which either returns a key as text or raises.
 * ConfigurarRequest prepares the separate REST client objects with the same session limits and
 * certificates.
 */
#include "court/client/transport/ColareTransmissor.h"

#include "court/client/session/DMColarePrincipal.h"

namespace {

const QString kAuthorization = QStringLiteral("Authorization");
const QString kContentType = QStringLiteral("Content-Type");
const QString kJson = QStringLiteral("application/json");

// The court's key at `caminho` of a 200 reply; another status raises with the reply.
QString LerChave(const IWebRequestResponse &resposta, const QString &caminho) {
    // The reply may carry no parsed JSON, in which case its content is parsed here.
    std::shared_ptr<const TJson> lida = resposta.Json();
    bool ehJson = true;
    try {
        if (!lida)
            lida = std::make_shared<const TJson>(TColareJson::Ler(resposta.Content()));
    } catch (const EColareJson &e) {
        // The status says the send was accepted even though the key cannot be read, so the message
        // warns against blindly repeating it, which could register the same data twice. With any
        // other status the unreadable body is kept for the error below.
        if (resposta.StatusCode() == 200)
            throw EColareJson(e.Message() + QStringLiteral(" O Colare aceitou o envio e pode já ter recebido o "
                                                           "registro: confira no Colare antes de enviá-lo de novo."));
        ehJson = false;
    }
    // Stands in only when parsing failed on a status other than 200, so that `json` always has
    // something to refer to. It is static because the reference must stay valid after this
    // statement.
    static const TJson nada;
    const TJson &json = lida ? *lida : nada;
    if (ehJson && !json.is_object())
        throw EColareJson(QStringLiteral("A resposta do Colare não é um objeto JSON."));
    // Only 200 goes on to yield a key; a 201, for example, raises with the reply as the message,
    // escaped JSON if it parsed and the raw content if not.
    if (resposta.StatusCode() != 200)
        throw EZuvError(ehJson ? TColareJson::Escrever(json) : resposta.Content());
    // A key is a text or a whole number; a list, an object, a truth value or null is none.
    const TJson &chave = TColareJson::Caminho(json, caminho);
    // The path can exist and still hold something unusable, such as null or 12.5. The offending
    // value is cut to 60 characters to keep the message short.
    if (!TColareJson::EhChave(chave))
        throw EColareJson(QStringLiteral("O Colare respondeu com %1 em \"%2\", que não é uma chave; o valor não "
                                         "foi usado.")
                              .arg(TColareJson::Escrever(chave).left(60), caminho));
    // A numeric key becomes its digits, so 123 is returned as "123".
    return TColareJson::Texto(chave);
}

} // namespace

TColareTransmissor::TColareTransmissor(TDMColarePrincipal *sessao) : m_sessao(sessao) {}

// The session given at construction wins; otherwise the global is looked up at each call, so a
// transmitter created before the session opens works once it is open. The pointer is not owned,
// and a given session must outlive the transmitter.
TDMColarePrincipal &TColareTransmissor::Sessao() const {
    TDMColarePrincipal *s = m_sessao ? m_sessao : DMColarePrincipal;
    if (!s)
        throw EZuvError(QStringLiteral("A sessão do Colare não foi iniciada."));
    return *s;
}

// Read while the request is being built, so a login or a change of representation takes effect
// from the next call.
QString TColareTransmissor::Token() const {
    return Sessao().TokenRepresentacaoSelecionada().Valor;
}

// Does everything the calls have in common except the Authorization header, which each caller adds
// itself because the schema query and the validation go without it.
std::shared_ptr<TWebRequest> TColareTransmissor::Pedido(const QString &recurso,
                                                        TRESTRequestMethod metodo) const {
    TDMColarePrincipal &s = Sessao();
    auto p = TWebRequest::New();
    // Base and path are joined as they stand, with no separator added. The client certificate is
    // null unless an A1 certificate is in use.
    p->URL(s.Rotas().GetBaseURLEnvio(s.Ambiente()) + recurso)
        .Method(metodo)
        .CABundle(s.Rotas().CABundle())
        .Certificado(s.CertificadoCliente())
        .LimiteResposta(s.Rotas().Configuracao().LimiteResposta())
        .VelocidadeMinima(s.Rotas().Configuracao().VelocidadeMinima(), s.Rotas().Configuracao().TempoVelocidadeMinima());
    return p;
}

// The JSON text goes into the body as given; nothing here checks it against the schema, which is
// what ValidarJSON asks the service to do.
std::shared_ptr<IWebRequestResponse> TColareTransmissor::Enviar(const QString &SPC, const QString &SLP,
                                                                const QString &Mes, const QString &Ano,
                                                                const QString &JSON) {
    auto p = Pedido(TColareRotas::GetRecursoRecepcaoEnviar(SPC, SLP, Mes, Ano), TRESTRequestMethod::rmPOST);
    p->Headers().Add(kAuthorization, Token()).Add(kContentType, kJson);
    p->Body().Add(JSON);
    return p->Execute();
}

// Differs from Enviar in using PUT and in carrying the Id of the existing send in the path.
std::shared_ptr<IWebRequestResponse> TColareTransmissor::Alterar(const QString &SPC, const QString &SLP,
                                                                 const QString &Mes, const QString &Ano,
                                                                 const QString &Id, const QString &JSON) {
    auto p =
        Pedido(TColareRotas::GetRecursoRecepcaoAlterar(SPC, SLP, Mes, Ano, Id), TRESTRequestMethod::rmPUT);
    p->Headers().Add(kAuthorization, Token()).Add(kContentType, kJson);
    p->Body().Add(JSON);
    return p->Execute();
}

std::shared_ptr<IWebRequestResponse> TColareTransmissor::Excluir(const QString &SPC, const QString &SLP,
                                                                 const QString &Mes, const QString &Ano,
                                                                 const QString &Id) {
    auto p =
        Pedido(TColareRotas::GetRecursoRecepcaoExcluir(SPC, SLP, Mes, Ano, Id), TRESTRequestMethod::rmDELETE);
    // No body is sent, so no content type is declared.
    p->Headers().Add(kAuthorization, Token());
    return p->Execute();
}

// Asks by the same period and Id that Alterar and Excluir take, but with GET.
std::shared_ptr<IWebRequestResponse>
TColareTransmissor::ConsultarJSONEnviado(const QString &SPC, const QString &SLP, const QString &Mes,
                                         const QString &Ano, const QString &Id) {
    auto p = Pedido(TColareRotas::GetRecursoRecepcaoJSONEnviado(SPC, SLP, Mes, Ano, Id),
                    TRESTRequestMethod::rmGET);
    p->Headers().Add(kAuthorization, Token());
    return p->Execute();
}

std::shared_ptr<IWebRequestResponse> TColareTransmissor::ConsultarSchemaVigente(const QString &SPC,
                                                                                const QString &SLP,
                                                                                const QString &Mes,
                                                                                const QString &Ano) {
    // Carries no token, so it needs an open session for the address and settings but no chosen
    // representation.
    return Pedido(TColareRotas::GetRecursoRecepcaoSchemaVigente(SPC, SLP, Mes, Ano),
                  TRESTRequestMethod::rmGET)
        ->Execute();
}

std::shared_ptr<IWebRequestResponse> TColareTransmissor::ValidarJSON(const QString &SPC, const QString &SLP,
                                                                     const QString &Mes, const QString &Ano,
                                                                     const QString &JSON) {
    auto p =
        Pedido(TColareRotas::GetRecursoRecepcaoValidarJSON(SPC, SLP, Mes, Ano), TRESTRequestMethod::rmPOST);
    // Posts the same kind of body as Enviar, but without a token and to the validation path.
    p->Headers().Add(kContentType, kJson);
    p->Body().Add(JSON);
    return p->Execute();
}

std::shared_ptr<IWebRequestResponse> TColareTransmissor::EnviarArquivo(const QString &CaminhoArquivo) {
    auto p = Pedido(TColareRotas::GetRecursoRecepcaoArquivosUpload(), TRESTRequestMethod::rmPOST);
    p->Headers().Add(kAuthorization, Token());
    // The file goes under the field name "arquivo". Unlike the JSON calls, no JSON content type is
    // set, since the body is a file.
    p->Body().AddFile(QStringLiteral("arquivo"), CaminhoArquivo);
    return p->Execute();
}

void TColareUtils::ConfigurarRequest(TRESTClient &RESTClient, TRESTRequest &RESTRequest,
                                     TRESTResponse &RESTResponse) {
    // The resets come first; run later they would undo the settings made below.
    RESTClient.ResetToDefaults();
    RESTRequest.ResetToDefaults();
    RESTResponse.ResetToDefaults();
    // The request keeps plain pointers to the other two objects, so both must live as long as it
    // is used.
    RESTRequest.Client = &RESTClient;
    RESTRequest.Response = &RESTResponse;

    RESTClient.Accept = QString::fromLatin1(kAccept);
    RESTClient.AcceptCharset = QString::fromLatin1(kAcceptCharset);
    RESTClient.BaseURL.clear();
    RESTClient.ContentType = kJson;
    RESTClient.Params.clear();
    RESTClient.RaiseExceptionOn500 = false;
    RESTClient.UserAgent = QString::fromLatin1(TRESTClient::kUserAgentPadrao);
    // Only the global session is consulted here, as there is no session parameter. Without one,
    // the certificate and limit fields keep what ResetToDefaults left in them.
    if (DMColarePrincipal) {
        RESTClient.CABundle = DMColarePrincipal->Rotas().CABundle();
        RESTClient.CertificadoCliente = DMColarePrincipal->CertificadoCliente();
        const TColareConfiguracao &c = DMColarePrincipal->Rotas().Configuracao();
        RESTClient.LimiteResposta = c.LimiteResposta();
        RESTClient.VelocidadeMinima = c.VelocidadeMinima();
        RESTClient.TempoVelocidadeMinimaSeg = c.TempoVelocidadeMinima();
    }

    RESTRequest.Accept = QString::fromLatin1(kAccept);
    RESTRequest.AcceptCharset = QString::fromLatin1(kAcceptCharset);
    RESTRequest.Method = TRESTRequestMethod::rmGET;
    RESTRequest.Params.clear();
    RESTRequest.Timeout = kTempoLimiteMs;

    RESTResponse.ContentEncoding.clear();
    RESTResponse.ContentType.clear();
}

// A reply of {"arquivo":{"id":123}} returns "123". Errors raised by the transmitter pass straight
// through to the caller.
QString TColareUtils::EnviarJSON(const QString &SPC, const QString &SLP, const QString &Mes,
                                 const QString &Ano, const QString &JSON, TDMColarePrincipal *sessao) {
    const auto resposta = TColareTransmissor(sessao).Enviar(SPC, SLP, Mes, Ano, JSON);
    return LerChave(*resposta, QStringLiteral("arquivo.id"));
}

QString TColareUtils::EnviarArquivo(const QString &CaminhoArquivo, TDMColarePrincipal *sessao) {
    const auto resposta = TColareTransmissor(sessao).EnviarArquivo(CaminhoArquivo);
    // Here the key is the member itself: {"arquivo":"abc"} returns "abc", while an object in that
    // place, as in the reply to EnviarJSON, is refused.
    return LerChave(*resposta, QStringLiteral("arquivo"));
}

// An invalid date gives an empty text.
QString TColareUtils::ToDataColare(const QDate &Date) {
    return Date.toString(QStringLiteral("yyyy-MM-dd"));
}

QString TColareUtils::DataColareToString(const QString &DataColare) {
    // Only the length is tested, which keeps the fixed positions below within the text.
    // "2024-03-05" takes "05" from position 8, "03" from position 5 and "2024" from the start,
    // giving "05/03/2024"; a longer text with a time part gives an empty result.
    if (DataColare.size() != 10)
        return {};
    return DataColare.mid(8, 2) + QLatin1Char('/') + DataColare.mid(5, 2) + QLatin1Char('/') +
           DataColare.left(4);
}
