#pragma once
// The members of the layout family by layout, for the screens that own a set of them (first send,
// resend and rectification, homologation). A layout whose member this build does not have yet is
// made as nullptr and its tab stays hidden.
#include "court/layouts/LayoutColare.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>

enum class TMembroColare {
    LicitacaoFase1,
    LicitacaoFase2,
    Dispensa,
    Adesao,
    ContratoInicial,
    ContratoInicialPedido,
    ContratoAditivo,
    ContratoRescisao,
    Retificacao,
    RecDespCovid19
};
inline constexpr int kQtdMembrosColare = 10;

using TFabricaMembroColare =
    std::function<std::unique_ptr<TDMLayoutColare>(TMembroColare, const TContextoLayoutColare &)>;

// The member of a layout as this program builds it; nullptr when it has none.
std::unique_ptr<TDMLayoutColare> CriarMembroColare(TMembroColare m, const TContextoLayoutColare &contexto);

// A set of members owned together, created in the order given and destroyed in the same order.
class TMembrosColare {
public:
    // Empty fabrica: CriarMembroColare.
    TMembrosColare(std::initializer_list<TMembroColare> quais, const TContextoLayoutColare &contexto,
                   TFabricaMembroColare fabrica = {});
    ~TMembrosColare();
    TMembrosColare(const TMembrosColare &) = delete;
    TMembrosColare &operator=(const TMembrosColare &) = delete;

    // nullptr when the layout is not in the set or not available.
    TDMLayoutColare *Membro(TMembroColare m) const { return m_membros[static_cast<int>(m)].get(); }

private:
    std::array<std::unique_ptr<TDMLayoutColare>, kQtdMembrosColare> m_membros;
    std::vector<TMembroColare> m_ordem;
};
