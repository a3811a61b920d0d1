#pragma once
// The court session (single instance `DMColarePrincipal`), created with the court main window and
// freed with it: the environment (decided only by the kind of certificate in use), the routes, the
// certificate-login service, the certificate manager, the representations the court returned, the
// chosen one and its access token, the per-user settings and the send log. All in memory; the token
// is never refreshed. The wait worker of the main window only reads the environment (locked),
// the fixed routes and the cipher; the results are stored here on the user-interface thread.
#include "court/client/certificates/CertificadoDigitalManager.h"
#include "court/client/session/ColareLog.h"
#include "court/client/session/ColareRotas.h"
#include "court/client/transport/TransporteHttp.h"
#include "foundation/core/DMBaseZUVGO.h"
#include "foundation/utils/CifraSegredos.h"
#include "foundation/utils/EvCriptografa.h"
#include "model/ColareSessao.h"

#include <QMutex>
#include <memory>

class IServicoAutenticacaoColare;

class TDMColarePrincipal : public TDMBaseZUVGO {
    Q_OBJECT
public:
    // The per-user folders are those of the connected user of DMSessao. `conexaoLog`: where the send
    // log writes (default: DMConexoes.ConexaoQUVA).
    explicit TDMColarePrincipal(QObject *parent = nullptr,
                                TColareConfiguracao configuracao = TColareConfiguracao::Carregar(),
                                TFDConnection *conexaoLog = nullptr);
    ~TDMColarePrincipal() override;

    // Keyed with the cipher's default key: reads the stored certificate passwords and keys.
    TEvCriptografa &Crip() { return m_crip; }
    const TEvCriptografa &Crip() const { return m_crip; }
    // The cipher of the stored certificate secrets (installation key, older rows still read).
    const TCifraSegredos &Segredos() const { return m_segredos; }
    const TColareConfiguracao &Configuracao() const { return m_configuracao; }
    TConfiguracaoUsuarioColare *ConfiguracaoUsuario() const { return m_configuracaoUsuario.get(); }
    std::shared_ptr<IServicoAutenticacaoColare> ServicoAutenticacaoColare() const {
        return m_servicoAutenticacao;
    }
    // Locked: the certificate login reads it from the wait worker.
    TColareAmbiente Ambiente() const {
        QMutexLocker trava(&m_trava);
        return FAmbiente;
    }
    const TColareRotas &Rotas() const { return *m_rotas; }

    TCertificadoDigitalManager *CertificadoManager() const { return m_certificadoManager.get(); }
    // Frees the manager held; the environment becomes test for the maker's shared certificate,
    // official for any other.
    void SetCertificadoManager(std::unique_ptr<TCertificadoDigitalManager> manager);

    TRepresentacoesUsuario *RepresentacoesUsuario() const { return m_representacoes.get(); }
    // Keeps the new list (may be null), then empties the choice and the token.
    void SetRepresentacoesUsuario(std::unique_ptr<TRepresentacoesUsuario> lista);

    // An owned copy, never an element of the list; null when none is chosen.
    const TRepresentacao *RepresentacaoSelecionada() const { return m_representacaoSelecionada.get(); }
    // Keeps a copy of the given one (null empties the choice) and replaces the token by an empty one.
    void SetRepresentacaoSelecionada(const TRepresentacao *representacao);

    // Always present; filled in place by the certificate login.
    TColareToken &TokenRepresentacaoSelecionada() { return *m_token; }
    const TColareToken &TokenRepresentacaoSelecionada() const { return *m_token; }

    // Created on first reading; the same object afterwards.
    std::shared_ptr<IColareLog> Log();

    // The client certificate of the "A1" certificate in use, for one request; null without one.
    std::shared_ptr<const TCertificadoCliente> CertificadoCliente() const;

private:
    void CreateAllObjects();
    void FreeAllObjects();

    mutable QMutex m_trava;
    TEvCriptografa m_crip;
    TCifraSegredos m_segredos;
    std::unique_ptr<TConfiguracaoUsuarioColare> m_configuracaoUsuario;
    std::shared_ptr<IServicoAutenticacaoColare> m_servicoAutenticacao;
    TColareAmbiente FAmbiente = TColareAmbiente::Oficial;
    std::unique_ptr<TCertificadoDigitalManager> m_certificadoManager;
    std::unique_ptr<TRepresentacoesUsuario> m_representacoes;
    std::unique_ptr<TRepresentacao> m_representacaoSelecionada;
    std::unique_ptr<TColareToken> m_token;
    std::shared_ptr<IColareLog> m_log;
    std::unique_ptr<TColareRotas> m_rotas;
    TColareConfiguracao m_configuracao;
    TFDConnection *m_conexaoLog;
};

// The single instance (null while no court main window is open).
extern TDMColarePrincipal *DMColarePrincipal;
