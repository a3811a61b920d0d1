#pragma once
// What the data modules of the resend and homologation screens share over the operation log: the
// set of layout members they own, the court session they work in, and the court's pages of a
// send opened in the user's browser.
#include "court/client/session/ColareRotas.h"
#include "court/layouts/MembrosColare.h"
#include "court/transmissao/OperacaoColare.h"

#include <functional>
#include <initializer_list>

class TDMColarePrincipal;

// Opens an address in the user's browser (tests replace it).
using TAbrirNavegador = std::function<void(const QString &url)>;
TAbrirNavegador NavegadorPadrao();

class TDMOperacaoMembrosColare : public TDMOperacaoColare {
    Q_OBJECT
public:
    // nullptr when the layout is not in the set or not available in this build.
    TDMLayoutColare *Membro(TMembroColare m) const { return m_membros.Membro(m); }

protected:
    // Empty fabrica: the program's members; empty navegador: the system's browser.
    TDMOperacaoMembrosColare(QObject *parent, const TContextoLayoutColare &contexto,
                             std::initializer_list<TMembroColare> membros, TFabricaMembroColare fabrica,
                             TAbrirNavegador navegador);
    ~TDMOperacaoMembrosColare() override;

    // The member, or "Layout não disponível nesta versão." raised.
    TDMLayoutColare &Exigir(TMembroColare m) const;
    // The context's session, else the program's.
    TDMColarePrincipal *Sessao() const;
    // The court page of the send with that receipt (the resource's path after the sending host);
    // nothing for an empty receipt.
    void AbrirPaginaEnvio(const QString &recibo, QString (*recurso)(const QString &recibo));

private:
    TMembrosColare m_membros;
    TAbrirNavegador m_navegador;
};
