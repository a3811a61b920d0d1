#pragma once
// The REST client components the court layouts send with: a client (defaults shared by its
// requests), a request (address, method, parameters, body, files) and the response. Unlike the
// court's fixed web request, a reply of any status returns normally; a status of 300 or more is
// first reported to the request's protocol-error hook, and only a client asked to raise on server
// errors raises for 500 or more.
#include "court/client/transport/ColareJson.h"
#include "court/client/transport/TransporteHttp.h"
#include "court/client/transport/WebRequest.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

enum class TRESTParamKind { Header, Query, Body };

struct TRESTParam {
    TRESTParamKind Kind = TRESTParamKind::Header;
    QString Nome;
    QString Valor;
};

class TRESTResponse {
public:
    void ResetToDefaults();

    QString ContentType;
    QString ContentEncoding;
    int StatusCode = 0;
    QString StatusText;
    QByteArray RawBytes;
    QString Local; // where a redirect reply pointed (not followed)
    QString Content() const; // decoded by a byte-order mark, the charset, else UTF-8
    // Raises EColareJson when the content is not JSON. Read once (by the transport where the
    // transfer ran, or on the first call) and shared, never copied.
    const TJson &JSONValue() const { return *JSONCompartilhado(); }
    std::shared_ptr<const TJson> JSONCompartilhado() const;
    // What the transport read of the reply (see THttpResposta).
    void Lida(const THttpResposta &r);

private:
    QString m_texto;
    bool m_temTexto = false;
    mutable std::shared_ptr<const TJson> m_json;
    QString m_erroJson;
};

class TRESTClient {
public:
    static constexpr const char *kUserAgentPadrao = "ZUVGO RESTClient/1.0";
    void ResetToDefaults();

    QString Accept;
    QString AcceptCharset;
    QString BaseURL;
    QString ContentType;
    QString UserAgent = QString::fromLatin1(kUserAgentPadrao);
    bool RaiseExceptionOn500 = true;
    // Follows the server's redirects (never from https to plain http).
    bool HandleRedirects = false;
    QList<TRESTParam> Params;
    // Certificate authorities of the server (empty: the system's store) and the client certificate
    // presented when the server asks for one.
    QString CABundle;
    std::shared_ptr<const TCertificadoCliente> CertificadoCliente;
    // Plain http only where the settings name an address so (the web service).
    bool PermiteHttp = false;
    qint64 LimiteResposta = THttpPedido::kLimiteRespostaPadrao;
    // The low-speed rule of its requests (see THttpPedido).
    long VelocidadeMinima = THttpPedido().VelocidadeMinima;
    long TempoVelocidadeMinimaSeg = THttpPedido().TempoSemDadosSeg;
};

class TRESTRequest {
public:
    void ResetToDefaults(); // the protocol-error hook stays

    TRESTClient *Client = nullptr;
    TRESTResponse *Response = nullptr;
    QString Accept;
    QString AcceptCharset;
    TRESTRequestMethod Method = TRESTRequestMethod::rmGET;
    QString Resource; // appended to the client's base address (a full address when that is empty)
    QList<TRESTParam> Params;
    long Timeout = 30000;
    // Called once, before Execute returns, for a status of 300 or more.
    std::function<void(TRESTRequest &)> OnHTTPProtocolError;

    void AddHeader(const QString &Nome, const QString &Valor);
    void AddBody(const QString &Texto, const QString &ContentType = {});
    // One multipart part per file; with files the body is multipart only.
    void AddFile(const QString &Campo, const QString &Caminho, const QString &ContentType = {});
    void ClearBody();

    QString FullURL() const;
    // Raises ETransporteColare when no reply came, EColareHTTPProtocolo for 500 or more only when
    // the client asks for it.
    void Execute();

private:
    QString m_corpo;
    QString m_corpoContentType;
    bool m_temCorpo = false;
    QList<TArquivoParte> m_arquivos;
};
