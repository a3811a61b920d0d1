#pragma once
// The court client's own small HTTP request: a URL, a method, custom headers, a body of text lines
// or of files, one execution and its response. It speaks the fixed profile of the court's reception
// service: the browser-like Accept, the "Indy Library" user agent, no-cache, a 300 s time-out, IPv4
// and TLS 1.2 only with the server's certificate verified, host name included. A reply outside 2xx
// is kept as the response and raised as EColareHTTPProtocolo.
#include "court/client/transport/TransporteHttp.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <memory>

enum class TRESTRequestMethod { rmPOST = 0, rmPUT = 1, rmGET = 2, rmDELETE = 3, rmPATCH = 4 };
QString NomeMetodo(TRESTRequestMethod m);

class IWebRequestResponse {
public:
    virtual ~IWebRequestResponse() = default;
    virtual QString Content() const = 0;
    virtual int StatusCode() const = 0;
    virtual QString ContentType() const = 0;
    // The reply read as JSON where the transfer ran, when it looked like JSON and could be read;
    // else null (read the content).
    virtual std::shared_ptr<const nlohmann::ordered_json> Json() const { return nullptr; }
};

class IWebRequestHeaders {
public:
    virtual ~IWebRequestHeaders() = default;
    // Records the header and sets it among the custom headers (replacing one of the same name).
    virtual IWebRequestHeaders &Add(const QString &Nome, const QString &Valor) = 0;
    // Drops it from the custom headers; the record keeps it.
    virtual IWebRequestHeaders &Remove(const QString &Nome) = 0;
    // Custom headers back to those held at creation (none).
    virtual IWebRequestHeaders &Reset() = 0;
    // The custom headers sent, in order.
    virtual QList<QPair<QString, QString>> Custom() const = 0;
};

class IWebRequestBody {
public:
    virtual ~IWebRequestBody() = default;
    virtual IWebRequestBody &Add(const QString &Texto) = 0;
    virtual IWebRequestBody &AddFile(const QString &Campo, const QString &Caminho) = 0;
    // Deletes the first line equal to the text (case ignored), then every remaining occurrence of
    // the text (case respected) from the body text.
    virtual IWebRequestBody &Remove(const QString &Texto) = 0;
    virtual IWebRequestBody &RemoveFile(const QString &Campo) = 0;
    virtual IWebRequestBody &Clear() = 0;
    // Every line followed by CR LF.
    virtual QString Text() const = 0;
    virtual QMap<QString, QString> Files() const = 0;
};

class IWebRequest {
public:
    virtual ~IWebRequest() = default;
    virtual IWebRequestHeaders &Headers() = 0;
    virtual IWebRequestBody &Body() = 0;
    // The response of the last execution; null before.
    virtual std::shared_ptr<IWebRequestResponse> Response() const = 0;
    virtual IWebRequest &URL(const QString &Url) = 0;
    virtual IWebRequest &Method(TRESTRequestMethod Metodo) = 0;
    // The client certificate presented when the server asks for one (none by default).
    virtual IWebRequest &Certificado(std::shared_ptr<const TCertificadoCliente> Certificado) = 0;
    // Certificate authorities that verify the server; empty: the system's store.
    virtual IWebRequest &CABundle(const QString &Caminho) = 0;
    // POST with files sends them alone as multipart; PUT and PATCH send the lines; GET and DELETE
    // send no body. Raises EColareHTTPProtocolo outside 2xx and ETransporteColare when no reply
    // came; the response is kept in every case.
    virtual std::shared_ptr<IWebRequestResponse> Execute() = 0;
};

class TWebRequestResponse : public IWebRequestResponse {
public:
    TWebRequestResponse(QString content, QString contentType, int statusCode,
                        std::shared_ptr<const nlohmann::ordered_json> json = nullptr)
        : m_json(std::move(json)), FContent(std::move(content)), FContentType(std::move(contentType)),
          FStatusCode(statusCode) {}
    QString Content() const override { return FContent; }
    int StatusCode() const override { return FStatusCode; }
    QString ContentType() const override { return FContentType; }
    std::shared_ptr<const nlohmann::ordered_json> Json() const override { return m_json; }

private:
    std::shared_ptr<const nlohmann::ordered_json> m_json;
    QString FContent;
    QString FContentType;
    int FStatusCode;
};

class TWebRequestHeaders : public IWebRequestHeaders {
public:
    TWebRequestHeaders();
    TWebRequestHeaders &Add(const QString &Nome, const QString &Valor) override;
    TWebRequestHeaders &Remove(const QString &Nome) override;
    TWebRequestHeaders &Reset() override;
    QList<QPair<QString, QString>> Custom() const override { return m_custom; }

private:
    QMap<QString, QString> FHeaders;
    QList<QPair<QString, QString>> m_custom;
    QList<QPair<QString, QString>> FDefaultHeaders;
};

class TWebRequestBody : public IWebRequestBody {
public:
    TWebRequestBody &Add(const QString &Texto) override;
    TWebRequestBody &AddFile(const QString &Campo, const QString &Caminho) override;
    TWebRequestBody &Remove(const QString &Texto) override;
    TWebRequestBody &RemoveFile(const QString &Campo) override;
    TWebRequestBody &Clear() override;
    QString Text() const override;
    QMap<QString, QString> Files() const override { return FFiles; }

private:
    QStringList FBody;
    QMap<QString, QString> FFiles;
};

class TWebRequest : public IWebRequest {
public:
    static std::shared_ptr<TWebRequest> New() { return std::make_shared<TWebRequest>(); }

    static constexpr const char *kAccept = "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8";
    static constexpr const char *kUserAgent = "Mozilla/3.0 (compatible; Indy Library)";
    static constexpr long kTempoLimiteMs = 300000;

    TWebRequestHeaders &Headers() override { return FHeaders; }
    TWebRequestBody &Body() override { return FBody; }
    std::shared_ptr<IWebRequestResponse> Response() const override { return FResponse; }
    TWebRequest &URL(const QString &Url) override;
    TWebRequest &Method(TRESTRequestMethod Metodo) override;
    TWebRequest &Certificado(std::shared_ptr<const TCertificadoCliente> Certificado) override;
    TWebRequest &CABundle(const QString &Caminho) override;
    std::shared_ptr<IWebRequestResponse> Execute() override;

    QString Url() const { return FURL; }
    TRESTRequestMethod Metodo() const { return FMethod; }
    // Tests shorten it.
    void SetTempoLimiteMs(long ms) { m_tempoLimiteMs = ms; }
    // The low-speed rule of the exchange (see THttpPedido).
    TWebRequest &VelocidadeMinima(long bytesPorSegundo, long segundos) {
        m_velocidadeMinima = bytesPorSegundo;
        m_tempoVelocidadeMinima = segundos;
        return *this;
    }
    TWebRequest &LimiteResposta(qint64 bytes) {
        m_limiteResposta = bytes;
        return *this;
    }

private:
    TWebRequestHeaders FHeaders;
    TWebRequestBody FBody;
    std::shared_ptr<IWebRequestResponse> FResponse;
    QString FURL;
    TRESTRequestMethod FMethod = TRESTRequestMethod::rmGET;
    std::shared_ptr<const TCertificadoCliente> m_certificado;
    QString m_caBundle;
    long m_tempoLimiteMs = kTempoLimiteMs;
    qint64 m_limiteResposta = THttpPedido::kLimiteRespostaPadrao;
    long m_velocidadeMinima = THttpPedido().VelocidadeMinima;
    long m_tempoVelocidadeMinima = THttpPedido().TempoSemDadosSeg;
};
