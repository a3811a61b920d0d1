/*
 * Builds one HTTP request through chained setters and runs it through TTransporteHttp. The header
 * and body objects only collect data; Execute copies it into a THttpPedido, lays the custom
 * headers over the fixed ones, picks files or text by method, and turns the reply into a
 * TWebRequestResponse. What was collected stays in place after a run, so the next Execute sends it
 * again unless the caller clears or replaces it.
 */
#include "court/client/transport/WebRequest.h"

QString NomeMetodo(TRESTRequestMethod m) {
    switch (m) {
    case TRESTRequestMethod::rmPOST:
        return QStringLiteral("POST");
    case TRESTRequestMethod::rmPUT:
        return QStringLiteral("PUT");
    case TRESTRequestMethod::rmGET:
        return QStringLiteral("GET");
    case TRESTRequestMethod::rmDELETE:
        return QStringLiteral("DELETE");
    case TRESTRequestMethod::rmPATCH:
        return QStringLiteral("PATCH");
    }
    // Reached only by a value outside the enumeration, since its five cases return above; such a
    // value is sent as GET, and Execute gives it no body.
    return QStringLiteral("GET");
}

// m_custom is declared before FDefaultHeaders, so it is already built when it is copied here;
// swapping the two declarations would read a list not yet constructed.
TWebRequestHeaders::TWebRequestHeaders() : FDefaultHeaders(m_custom) {}

TWebRequestHeaders &TWebRequestHeaders::Add(const QString &Nome, const QString &Valor) {
    FHeaders.insert(Nome, Valor);
    // A match ignores case and keeps the entry's place and first spelling: after "X-Id" = 1,
    // adding "x-id" = 2 sends "X-Id" = 2.
    for (auto &h : m_custom)
        if (h.first.compare(Nome, Qt::CaseInsensitive) == 0) {
            h.second = Valor;
            return *this;
        }
    m_custom.append({Nome, Valor});
    return *this;
}

TWebRequestHeaders &TWebRequestHeaders::Remove(const QString &Nome) {
    m_custom.removeIf([&](const auto &h) { return h.first.compare(Nome, Qt::CaseInsensitive) == 0; });
    return *this;
}

TWebRequestHeaders &TWebRequestHeaders::Reset() {
    m_custom = FDefaultHeaders;
    return *this;
}

TWebRequestBody &TWebRequestBody::Add(const QString &Texto) {
    FBody.append(Texto);
    return *this;
}

TWebRequestBody &TWebRequestBody::AddFile(const QString &Campo, const QString &Caminho) {
    FFiles.insert(Campo, Caminho);
    return *this;
}

TWebRequestBody &TWebRequestBody::Remove(const QString &Texto) {
    for (qsizetype i = 0; i < FBody.size(); ++i)
        if (FBody[i].compare(Texto, Qt::CaseInsensitive) == 0) {
            FBody.removeAt(i);
            break;
        }
    if (Texto.isEmpty())
        return *this;
    // The second pass works on the joined text, so it also cuts inside lines. With lines "ABC" and
    // "xabcy", Remove("abc") drops the first line above, turns "xabcy" CR LF into "xy" CR LF, and
    // the split gives "xy" and an empty piece, which is dropped because it only comes from the
    // final CR LF.
    QString resto = Text();
    if (!resto.contains(Texto))
        return *this;
    resto.remove(Texto, Qt::CaseSensitive);
    FBody = resto.split(QStringLiteral("\r\n"));
    if (!FBody.isEmpty() && FBody.last().isEmpty())
        FBody.removeLast();
    return *this;
}

TWebRequestBody &TWebRequestBody::RemoveFile(const QString &Campo) {
    FFiles.remove(Campo);
    return *this;
}

TWebRequestBody &TWebRequestBody::Clear() {
    FBody.clear();
    FFiles.clear();
    return *this;
}

QString TWebRequestBody::Text() const {
    QString t;
    for (const QString &l : FBody)
        t += l + QStringLiteral("\r\n");
    return t;
}

TWebRequest &TWebRequest::URL(const QString &Url) {
    FURL = Url;
    return *this;
}

TWebRequest &TWebRequest::Method(TRESTRequestMethod Metodo) {
    FMethod = Metodo;
    return *this;
}

TWebRequest &TWebRequest::Certificado(std::shared_ptr<const TCertificadoCliente> Certificado) {
    m_certificado = std::move(Certificado);
    return *this;
}

TWebRequest &TWebRequest::CABundle(const QString &Caminho) {
    m_caBundle = Caminho;
    return *this;
}

std::shared_ptr<IWebRequestResponse> TWebRequest::Execute() {
    FResponse.reset();
    THttpPedido p;
    p.Metodo = NomeMetodo(FMethod);
    p.Url = FURL;
    p.TempoLimiteMs = m_tempoLimiteMs;
    p.LimiteResposta = m_limiteResposta;
    p.VelocidadeMinima = m_velocidadeMinima;
    p.TempoSemDadosSeg = m_tempoVelocidadeMinima;
    p.CABundle = m_caBundle;
    p.Certificado = m_certificado;
    p.Cabecalhos = {{QStringLiteral("Accept"), QString::fromLatin1(kAccept)},
                    {QStringLiteral("User-Agent"), QString::fromLatin1(kUserAgent)},
                    {QStringLiteral("Cache-Control"), QStringLiteral("no-cache")}};
    for (const auto &h : FHeaders.Custom()) {
        bool substituiu = false;
        for (auto &fixo : p.Cabecalhos)
            if (fixo.first.compare(h.first, Qt::CaseInsensitive) == 0) {
                fixo.second = h.second;
                substituiu = true;
            }
        if (!substituiu)
            p.Cabecalhos.append(h);
    }
    switch (FMethod) {
    case TRESTRequestMethod::rmPOST:
        if (!FBody.Files().isEmpty()) {
            // Files() returns a new map at each call, so one copy is held to make both iterators
            // belong to the same map. Files go out in the order of their field names.
            const auto arquivos = FBody.Files();
            for (auto it = arquivos.cbegin(); it != arquivos.cend(); ++it)
                p.Arquivos.append({it.key(), it.value(), {}});
            break;
        }
        [[fallthrough]];
    case TRESTRequestMethod::rmPUT:
    case TRESTRequestMethod::rmPATCH:
        p.ComCorpo = true;
        p.Corpo = FBody.Text().toUtf8();
        break;
    case TRESTRequestMethod::rmGET:
    case TRESTRequestMethod::rmDELETE:
        break;
    }
    p.LerJson = true;
    THttpResposta r;
    try {
        r = TTransporteHttp::Executar(p);
    } catch (const ETransporteColare &) {
        // Status 0 marks an exchange that brought no reply, so Response() is not null for a caller
        // that catches the exception.
        FResponse = std::make_shared<TWebRequestResponse>(QString(), QString(), 0);
        throw;
    }
    const QString &conteudo = r.Texto;
    FResponse = std::make_shared<TWebRequestResponse>(conteudo, r.ContentType, r.StatusCode, r.Json);
    if (r.StatusCode < 200 || r.StatusCode > 299)
        throw EColareHTTPProtocolo(r.StatusCode, r.StatusText, conteudo, r.Local);
    return FResponse;
}
