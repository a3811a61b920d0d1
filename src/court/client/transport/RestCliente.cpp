/*
 * Merges a client's defaults with a request's own settings into one THttpPedido, runs it through
 * TTransporteHttp::Executar and stores the reply. Headers and body texts are laid in order, client
 * before request, so the request has the last word on a header. The reply is put in Response
 * before the error hook runs and before a status of 500 or more may raise, so both can still look
 * at it. Client and Response are plain pointers that are not freed here, and either may be null.
 */
#include "court/client/transport/RestCliente.h"

#include <QUrl>

void TRESTResponse::ResetToDefaults() {
    *this = TRESTResponse();
}

QString TRESTResponse::Content() const {
    return m_temTexto ? m_texto : TTransporteHttp::Decodificar(RawBytes, ContentType);
}

std::shared_ptr<const TJson> TRESTResponse::JSONCompartilhado() const {
    // A reading that failed in the transport is kept as text and raised at each call, instead of
    // being tried again.
    if (!m_erroJson.isEmpty())
        throw EColareJson(m_erroJson);
    if (!m_json)
        m_json = std::make_shared<const TJson>(TColareJson::Ler(Content()));
    return m_json;
}

void TRESTResponse::Lida(const THttpResposta &r) {
    StatusCode = r.StatusCode;
    StatusText = r.StatusText;
    ContentType = r.ContentType;
    RawBytes = r.Conteudo;
    Local = r.Local;
    m_texto = r.Texto;
    m_temTexto = r.TemTexto;
    m_json = r.Json;
    m_erroJson = r.ErroJson;
}

void TRESTClient::ResetToDefaults() {
    *this = TRESTClient();
}

void TRESTRequest::ResetToDefaults() {
    // The assignment below replaces every field, so the hook is moved out first and put back after
    // it.
    auto gancho = std::move(OnHTTPProtocolError);
    *this = TRESTRequest();
    OnHTTPProtocolError = std::move(gancho);
}

void TRESTRequest::AddHeader(const QString &Nome, const QString &Valor) {
    // Adding "accept" after "Accept" replaces the first value, since names are compared without
    // case.
    Params.removeIf([&](const TRESTParam &p) {
        return p.Kind == TRESTParamKind::Header && p.Nome.compare(Nome, Qt::CaseInsensitive) == 0;
    });
    Params.append({TRESTParamKind::Header, Nome, Valor});
}

void TRESTRequest::AddBody(const QString &Texto, const QString &ContentType) {
    // Repeated calls join their texts with no separator, while the content type is the one of the
    // last call.
    m_corpo += Texto;
    m_corpoContentType = ContentType;
    m_temCorpo = true;
}

void TRESTRequest::AddFile(const QString &Campo, const QString &Caminho, const QString &ContentType) {
    m_arquivos.append({Campo, Caminho, ContentType});
}

void TRESTRequest::ClearBody() {
    m_corpo.clear();
    m_corpoContentType.clear();
    m_temCorpo = false;
    m_arquivos.clear();
}

QString TRESTRequest::FullURL() const {
    // With the Resource "/b?x=1" and a query parameter n of "a b", the address ends in
    // "/b?x=1&n=a%20b"; the client's parameters come before the request's.
    QString url = (Client ? Client->BaseURL : QString()) + Resource;
    QStringList consulta;
    auto juntar = [&](const QList<TRESTParam> &params) {
        for (const TRESTParam &p : params)
            if (p.Kind == TRESTParamKind::Query)
                consulta << QString::fromLatin1(QUrl::toPercentEncoding(p.Nome)) + QLatin1Char('=') +
                                QString::fromLatin1(QUrl::toPercentEncoding(p.Valor));
    };
    if (Client)
        juntar(Client->Params);
    juntar(Params);
    if (!consulta.isEmpty())
        url += (url.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?')) +
               consulta.join(QLatin1Char('&'));
    return url;
}

void TRESTRequest::Execute() {
    THttpPedido p;
    p.Metodo = NomeMetodo(Method);
    p.Url = FullURL();
    p.TempoLimiteMs = Timeout;
    p.SomenteIPv4 = false;
    p.SomenteTls12 = false;
    if (Client) {
        p.CABundle = Client->CABundle;
        p.Certificado = Client->CertificadoCliente;
        p.SeguirRedirecionamentos = Client->HandleRedirects;
        p.PermiteHttp = Client->PermiteHttp;
        p.LimiteResposta = Client->LimiteResposta;
        p.VelocidadeMinima = Client->VelocidadeMinima;
        p.TempoSemDadosSeg = Client->TempoVelocidadeMinimaSeg;
    }
    auto cabecalho = [&](const QString &nome, const QString &valor) {
        // An empty value leaves an earlier header in place; a filled one replaces it.
        if (valor.isEmpty())
            return;
        p.Cabecalhos.removeIf([&](const auto &h) { return h.first.compare(nome, Qt::CaseInsensitive) == 0; });
        p.Cabecalhos.append({nome, valor});
    };
    cabecalho(QStringLiteral("Accept"), !Accept.isEmpty() ? Accept : (Client ? Client->Accept : QString()));
    cabecalho(QStringLiteral("Accept-Charset"),
              !AcceptCharset.isEmpty() ? AcceptCharset : (Client ? Client->AcceptCharset : QString()));
    if (Client)
        cabecalho(QStringLiteral("User-Agent"), Client->UserAgent);
    QString corpo = m_corpo;
    bool temCorpo = m_temCorpo;
    auto params = [&](const QList<TRESTParam> &lista) {
        for (const TRESTParam &prm : lista) {
            if (prm.Kind == TRESTParamKind::Header)
                cabecalho(prm.Nome, prm.Valor);
            else if (prm.Kind == TRESTParamKind::Body) {
                // Body parameters are appended to the AddBody text, the client's first.
                corpo += prm.Valor;
                temCorpo = true;
            }
        }
    };
    if (Client)
        params(Client->Params);
    params(Params);
    // GET and DELETE go out without body or files, even when some were added.
    const bool enviaCorpo = Method != TRESTRequestMethod::rmGET && Method != TRESTRequestMethod::rmDELETE;
    if (enviaCorpo && !m_arquivos.isEmpty()) {
        p.Arquivos = m_arquivos;
    } else if (enviaCorpo && temCorpo) {
        p.ComCorpo = true;
        p.Corpo = corpo.toUtf8();
        const QString tipo =
            !m_corpoContentType.isEmpty() ? m_corpoContentType : (Client ? Client->ContentType : QString());
        // Set after the header parameters, so a type given here replaces a Content-Type found
        // among them.
        cabecalho(QStringLiteral("Content-Type"), tipo);
    }

    p.LerJson = true;
    const THttpResposta r = TTransporteHttp::Executar(p);
    if (Response)
        Response->Lida(r);
    if (r.StatusCode >= 300 && OnHTTPProtocolError)
        OnHTTPProtocolError(*this);
    if (r.StatusCode >= 500 && Client && Client->RaiseExceptionOn500)
        throw EColareHTTPProtocolo(r.StatusCode, r.StatusText, r.Texto, r.Local);
}
