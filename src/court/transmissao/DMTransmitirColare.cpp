#include "court/transmissao/DMTransmitirColare.h"

#include "court/layouts/DMAdesaoRegistroPreco.h"
#include "court/layouts/DMContratoInicial.h"
#include "court/layouts/DMContratoInicialPedido.h"
#include "court/layouts/DMDispensa.h"
#include "platform/Errors.h"

TFabricaLayoutTransmissao TDMTransmitirColare::FabricaPadrao() {
    return [](TLayoutTransmissao l, const TContextoLayoutColare &c) -> std::unique_ptr<ILayoutTransmissao> {
        switch (l) {
        case TLayoutTransmissao::Dispensa:
            return std::make_unique<TLayoutTransmissaoColare>(std::make_unique<TDMDispensa>(nullptr, c));
        case TLayoutTransmissao::Adesao:
            return std::make_unique<TLayoutTransmissaoColare>(
                std::make_unique<TDMAdesaoRegistroPreco>(nullptr, c));
        case TLayoutTransmissao::ContratoInicial:
            return std::make_unique<TLayoutTransmissaoColare>(
                std::make_unique<TDMContratoInicial>(nullptr, c));
        case TLayoutTransmissao::ContratoInicialPedido:
            return std::make_unique<TLayoutTransmissaoColare>(
                std::make_unique<TDMContratoInicialPedido>(nullptr, c));
        default:
            return nullptr;
        }
    };
}

TDMTransmitirColare::TDMTransmitirColare(QObject *parent, TContextoLayoutColare contexto,
                                         TFabricaLayoutTransmissao fabrica)
    : TDMOperacaoColare(parent, std::move(contexto)) {
    if (!fabrica)
        fabrica = FabricaPadrao();
    for (int i = 0; i < kQtdLayoutsTransmissao; ++i)
        m_layouts[i] = fabrica(static_cast<TLayoutTransmissao>(i), Contexto());
}

TDMTransmitirColare::~TDMTransmitirColare() {
    for (auto &l : m_layouts)
        l.reset();
}

ILayoutTransmissao *TDMTransmitirColare::Layout(TLayoutTransmissao l) const {
    return m_layouts[static_cast<int>(l)].get();
}

void TDMTransmitirColare::ListarRegistrosEnvio(TLayoutTransmissao l, const QString &Mes, const QString &Ano) {
    ILayoutTransmissao *layout = Layout(l);
    if (!layout)
        throw EZuvError(QStringLiteral("Layout não disponível nesta versão."));
    layout->ListarRegistrosEnvio(Mes, Ano);
}

void TDMTransmitirColare::Transmitir(TLayoutTransmissao l, const QString &Mes, const QString &Ano) {
    ILayoutTransmissao *layout = Layout(l);
    if (!layout)
        throw EZuvError(QStringLiteral("Layout não disponível nesta versão."));
    IniciarLog();
    layout->SetAddLog(NovoCallback());
    layout->TransmitirJSON(Mes, Ano);
}
