/*
 * Gives the derived data modules their layout members and court session, and opens the court's
 * pages through a replaceable browser function. A page address is put together at the moment of
 * the call, from the session's routes and current environment plus the path that the caller's
 * route function builds from the receipt.
 */
#include "court/reenvio/OperacaoMembrosColare.h"

#include "court/client/session/DMColarePrincipal.h"
#include "platform/Errors.h"

#include <QDesktopServices>
#include <QUrl>

TAbrirNavegador NavegadorPadrao() {
    return [](const QString &url) {
        if (!TColareRotas::EnderecoDePagina(url))
            throw EZuvError(TColareRotas::MensagemEnderecoRecusado(url));
        QDesktopServices::openUrl(QUrl(url.trimmed()));
    };
}

TDMOperacaoMembrosColare::TDMOperacaoMembrosColare(QObject *parent, const TContextoLayoutColare &contexto,
                                                   std::initializer_list<TMembroColare> membros,
                                                   TFabricaMembroColare fabrica, TAbrirNavegador navegador)
    : TDMOperacaoColare(parent, contexto), m_membros(membros, contexto, std::move(fabrica)),
      m_navegador(navegador ? std::move(navegador) : NavegadorPadrao()) {}

TDMOperacaoMembrosColare::~TDMOperacaoMembrosColare() = default;

TDMLayoutColare &TDMOperacaoMembrosColare::Exigir(TMembroColare m) const {
    TDMLayoutColare *l = m_membros.Membro(m);
    if (!l)
        throw EZuvError(QStringLiteral("Layout não disponível nesta versão."));
    return *l;
}

// May still be null when neither the context nor the program has a session, so callers test the
// result.
TDMColarePrincipal *TDMOperacaoMembrosColare::Sessao() const {
    return Contexto().Sessao ? Contexto().Sessao : DMColarePrincipal;
}

void TDMOperacaoMembrosColare::AbrirPaginaEnvio(const QString &recibo,
                                                QString (*recurso)(const QString &recibo)) {
    // Tested before the session, so an empty receipt stays silent even when no session is open.
    if (recibo.isEmpty())
        return;
    TDMColarePrincipal *s = Sessao();
    if (!s)
        throw EZuvError(QStringLiteral("A sessão do Colare não está aberta."));
    m_navegador(s->Rotas().GetBaseURLEnvio(s->Ambiente()) + recurso(recibo));
}
