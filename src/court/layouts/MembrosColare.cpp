/*
 * Maps each layout to its member object and keeps the set of members a screen works with. The
 * set's constructor calls a factory once per requested layout, stores each result in an array slot
 * indexed by the enum value and records the request order. That record serves the destructor,
 * which releases the members in the order they were made.
 */
#include "court/layouts/MembrosColare.h"

#include "court/layouts/DMAdesaoRegistroPreco.h"
#include "court/layouts/DMContratoAditivo.h"
#include "court/layouts/DMContratoInicial.h"
#include "court/layouts/DMContratoInicialPedido.h"
#include "court/layouts/DMContratoRescisao.h"
#include "court/layouts/DMDispensa.h"
#include "court/layouts/DMLicitacaoFase1.h"
#include "court/layouts/DMLicitacaoFase2.h"
#include "court/layouts/DMRecDespCOVID.h"
#include "court/layouts/DMRetificacao.h"

// The default branch makes a layout added to the enum without a case here come out as nullptr,
// which callers must be ready to get.
std::unique_ptr<TDMLayoutColare> CriarMembroColare(TMembroColare m, const TContextoLayoutColare &contexto) {
    switch (m) {
    case TMembroColare::LicitacaoFase1:
        return std::make_unique<TDMLicitacaoFase1>(nullptr, contexto);
    case TMembroColare::LicitacaoFase2:
        return std::make_unique<TDMLicitacaoFase2>(nullptr, contexto);
    case TMembroColare::Dispensa:
        return std::make_unique<TDMDispensa>(nullptr, contexto);
    case TMembroColare::Adesao:
        return std::make_unique<TDMAdesaoRegistroPreco>(nullptr, contexto);
    case TMembroColare::ContratoInicial:
        return std::make_unique<TDMContratoInicial>(nullptr, contexto);
    case TMembroColare::ContratoInicialPedido:
        return std::make_unique<TDMContratoInicialPedido>(nullptr, contexto);
    case TMembroColare::ContratoAditivo:
        return std::make_unique<TDMContratoAditivo>(nullptr, contexto);
    case TMembroColare::ContratoRescisao:
        return std::make_unique<TDMContratoRescisao>(nullptr, contexto);
    case TMembroColare::Retificacao:
        return std::make_unique<TDMRetificacao>(nullptr, contexto);
    case TMembroColare::RecDespCovid19:
        return std::make_unique<TDMRecDespCOVID>(nullptr, contexto);
    default:
        return nullptr;
    }
}

TMembrosColare::TMembrosColare(std::initializer_list<TMembroColare> quais,
                               const TContextoLayoutColare &contexto, TFabricaMembroColare fabrica) {
    // Tested before the loop because calling an empty std::function would throw
    // std::bad_function_call.
    if (!fabrica)
        fabrica = CriarMembroColare;
    for (TMembroColare m : quais) {
        // The enum value is the index: ContratoInicial is 4, so its member sits in slot 4. A new
        // enumerator therefore needs kQtdMembrosColare raised with it. A nullptr from the factory
        // is stored as it is.
        m_membros[static_cast<int>(m)] = fabrica(m, contexto);
        m_ordem.push_back(m);
    }
}

// Left to itself, the array would destroy its slots from last to first by enum value, whatever the
// creation order; the explicit resets prevent that.
TMembrosColare::~TMembrosColare() {
    for (TMembroColare m : m_ordem)
        m_membros[static_cast<int>(m)].reset();
}
