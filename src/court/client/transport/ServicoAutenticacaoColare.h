#pragma once
// The court's certificate login: the representations of the certificate holder and the access token
// of one representation, asked over TLS authenticated by the user's certificate. An "A1" certificate
// is given to TLS from memory; "A3" certificates (Windows store, smart card) are not available here
// and are refused before anything is sent; any other kind gives an empty answer without a request.
#include "court/client/transport/ColareJson.h"
#include "court/client/transport/WebRequest.h"
#include "model/CertificadoUsuario.h"
#include "model/ColareSessao.h"

#include <QString>
#include <memory>

class TDMColarePrincipal;

class IServicoAutenticacaoColare {
public:
    virtual ~IServicoAutenticacaoColare() = default;
    // Replaces the object passed in by the court's answer, or null for an empty reply.
    virtual void GetRepresentacoesUsuario(const TCertificadoUsuario &Certificado,
                                          std::unique_ptr<TRepresentacoesUsuario> &Representacoes) = 0;
    // Also gives the reply text as received.
    virtual void GetRepresentacoesUsuario(const TCertificadoUsuario &Certificado,
                                          std::unique_ptr<TRepresentacoesUsuario> &Representacoes,
                                          QString &DataResponse) = 0;
    // Fills the token in place; an empty reply leaves it empty.
    virtual void GetTokenRepresentacao(const TCertificadoUsuario &Certificado, int CodigoRepresentacao,
                                       TColareToken &Token) = 0;
};

class TServicoAutenticacaoColare : public IServicoAutenticacaoColare {
public:
    // Reads the environment, the routes and the cipher of the session at each request.
    explicit TServicoAutenticacaoColare(const TDMColarePrincipal &sessao) : m_sessao(sessao) {}

    void GetRepresentacoesUsuario(const TCertificadoUsuario &Certificado,
                                  std::unique_ptr<TRepresentacoesUsuario> &Representacoes) override;
    void GetRepresentacoesUsuario(const TCertificadoUsuario &Certificado,
                                  std::unique_ptr<TRepresentacoesUsuario> &Representacoes,
                                  QString &DataResponse) override;
    void GetTokenRepresentacao(const TCertificadoUsuario &Certificado, int CodigoRepresentacao,
                               TColareToken &Token) override;

    // The reply mappings: a blank text gives null (no list); JSON null gives null; anything but an
    // object raises (for the representations, kMsgObjetoInvalido).
    static std::unique_ptr<TRepresentacoesUsuario> LerRepresentacoes(const QString &Texto);
    static void LerToken(const QString &Texto, TColareToken &Token);

    // The object mapping's error for a representations reply that is not a JSON object.
    static constexpr const char *kMsgObjetoInvalido = "The input value is not a valid Object";
    static constexpr const char *kMsgMaisDeUmaRepresentacao =
        "JSON dos detalhes da representação retornou mais de uma representação. Por favor entre em contato "
        "com o suporte";

private:
    // The reply text; empty without a request for a kind that is neither A1 nor A3.
    std::shared_ptr<IWebRequestResponse> Consultar(const TCertificadoUsuario &Certificado, const QString &Recurso);
    // The representations of a reply already read as JSON.
    static std::unique_ptr<TRepresentacoesUsuario> Representacoes_(const TJson &json);

    const TDMColarePrincipal &m_sessao;
};
