#pragma once
// The court's reception service in calls: send, resend, deletion, reading an earlier send, the
// current schema, validation against it and file upload, each one web request built from the
// session's environment, routes and token at the moment of the call. Protocol errors are not
// caught: a reply outside 2xx raises EColareHTTPProtocolo with the response kept.
#include "court/client/transport/RestCliente.h"
#include "court/client/transport/WebRequest.h"

#include <QDate>
#include <QDateTime>
#include <memory>

class TDMColarePrincipal;

class IColareTransmissor {
public:
    virtual ~IColareTransmissor() = default;
    virtual std::shared_ptr<IWebRequestResponse> Enviar(const QString &SPC, const QString &SLP,
                                                        const QString &Mes, const QString &Ano,
                                                        const QString &JSON) = 0;
    virtual std::shared_ptr<IWebRequestResponse> Alterar(const QString &SPC, const QString &SLP,
                                                         const QString &Mes, const QString &Ano,
                                                         const QString &Id, const QString &JSON) = 0;
    virtual std::shared_ptr<IWebRequestResponse> Excluir(const QString &SPC, const QString &SLP,
                                                         const QString &Mes, const QString &Ano,
                                                         const QString &Id) = 0;
    virtual std::shared_ptr<IWebRequestResponse> ConsultarJSONEnviado(const QString &SPC, const QString &SLP,
                                                                      const QString &Mes, const QString &Ano,
                                                                      const QString &Id) = 0;
    virtual std::shared_ptr<IWebRequestResponse> ConsultarSchemaVigente(const QString &SPC,
                                                                        const QString &SLP,
                                                                        const QString &Mes,
                                                                        const QString &Ano) = 0;
    virtual std::shared_ptr<IWebRequestResponse> ValidarJSON(const QString &SPC, const QString &SLP,
                                                             const QString &Mes, const QString &Ano,
                                                             const QString &JSON) = 0;
    virtual std::shared_ptr<IWebRequestResponse> EnviarArquivo(const QString &CaminhoArquivo) = 0;
};

class TColareTransmissor : public IColareTransmissor {
public:
    // The session read at each call (default: DMColarePrincipal).
    explicit TColareTransmissor(TDMColarePrincipal *sessao = nullptr);
    static std::shared_ptr<IColareTransmissor> New(TDMColarePrincipal *sessao = nullptr) {
        return std::make_shared<TColareTransmissor>(sessao);
    }

    std::shared_ptr<IWebRequestResponse> Enviar(const QString &SPC, const QString &SLP, const QString &Mes,
                                                const QString &Ano, const QString &JSON) override;
    std::shared_ptr<IWebRequestResponse> Alterar(const QString &SPC, const QString &SLP, const QString &Mes,
                                                 const QString &Ano, const QString &Id,
                                                 const QString &JSON) override;
    std::shared_ptr<IWebRequestResponse> Excluir(const QString &SPC, const QString &SLP, const QString &Mes,
                                                 const QString &Ano, const QString &Id) override;
    std::shared_ptr<IWebRequestResponse> ConsultarJSONEnviado(const QString &SPC, const QString &SLP,
                                                              const QString &Mes, const QString &Ano,
                                                              const QString &Id) override;
    std::shared_ptr<IWebRequestResponse> ConsultarSchemaVigente(const QString &SPC, const QString &SLP,
                                                                const QString &Mes,
                                                                const QString &Ano) override;
    std::shared_ptr<IWebRequestResponse> ValidarJSON(const QString &SPC, const QString &SLP,
                                                     const QString &Mes, const QString &Ano,
                                                     const QString &JSON) override;
    std::shared_ptr<IWebRequestResponse> EnviarArquivo(const QString &CaminhoArquivo) override;

private:
    TDMColarePrincipal &Sessao() const;
    // A request to the send base plus the path, with the session's TLS settings.
    std::shared_ptr<TWebRequest> Pedido(const QString &recurso, TRESTRequestMethod metodo) const;
    QString Token() const;

    TDMColarePrincipal *m_sessao;
};

class TColareUtils {
public:
    TColareUtils() = delete;

    static constexpr const char *kAccept =
        "application/pdf, application/json, text/plain; q=0.9, text/html;q=0.8,";
    static constexpr const char *kAcceptCharset = "UTF-8, *;q=0.8";
    static constexpr long kTempoLimiteMs = 300000;

    // Resets the three and links them: the court's Accept and Accept-Charset on client and request,
    // no base address, JSON as the content type, no exception on server errors, the client's default
    // user agent, GET and 300 s; the response's content type and encoding emptied. With a court
    // session open, its certificate authorities and client certificate go to the client. The
    // request's protocol-error hook is kept.
    static void ConfigurarRequest(TRESTClient &RESTClient, TRESTRequest &RESTRequest,
                                  TRESTResponse &RESTResponse);

    // Sends through the transmitter and returns "arquivo.id" of a 200 reply; any other status raises
    // with the reply's JSON (escaped) as the message.
    static QString EnviarJSON(const QString &SPC, const QString &SLP, const QString &Mes, const QString &Ano,
                              const QString &JSON, TDMColarePrincipal *sessao = nullptr);
    // The same with the upload and the reply's "arquivo".
    static QString EnviarArquivo(const QString &CaminhoArquivo, TDMColarePrincipal *sessao = nullptr);

    static QString ToDataColare(const QDate &Date);
    static QString ToDataColare(const QDateTime &Date) { return ToDataColare(Date.date()); }
    // "yyyy-mm-dd" rearranged to "dd/mm/yyyy" whenever the text has 10 characters; else empty.
    static QString DataColareToString(const QString &DataColare);
};
