#include "court/transmissao/DMTransmitirColare.h"

#include "court/layouts/DMAdesaoRegistroPreco.h"
#include "court/layouts/DMContratoInicial.h"
#include "court/layouts/DMContratoInicialPedido.h"
#include "court/layouts/DMDispensa.h"
#include "model/Repositorios.h"
#include "platform/Errors.h"

namespace {
struct TCampoLog {
    const char *Nome;
    int Tamanho;
};
constexpr TCampoLog kCamposLog[] = {
    {"TIPO", 1}, {"MSG_ERRO", 255}, {"SOLUCAO", 1000}, {"ARQUIVO", 100}, {"DETALHE_ERRO", 5000}};
} // namespace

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
    : QObject(parent), m_contexto(std::move(contexto)) {
    for (const auto &c : kCamposLog)
        cdsLog.FieldDefs().push_back({QString::fromLatin1(c.Nome), TFieldType::ftString, c.Tamanho});
    if (!fabrica)
        fabrica = FabricaPadrao();
    for (int i = 0; i < kQtdLayoutsTransmissao; ++i)
        m_layouts[i] = fabrica(static_cast<TLayoutTransmissao>(i), m_contexto);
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

void TDMTransmitirColare::IniciarLog() {
    if (cdsLog.Active())
        cdsLog.Close();
    cdsLog.CreateDataSet();
    cdsLog.EmptyDataSet();
}

void TDMTransmitirColare::Transmitir(TLayoutTransmissao l, const QString &Mes, const QString &Ano) {
    ILayoutTransmissao *layout = Layout(l);
    if (!layout)
        throw EZuvError(QStringLiteral("Layout não disponível nesta versão."));
    // The layout keeps the callback past this call: it holds a guarded pointer, never a dangling one.
    QPointer<TDMTransmitirColare> self(this);
    TProcGenerica proc = [self](const QString &Tipo, const QString &Msg, const QString &Detalhe,
                                const QString &Solucao, const QString &Arquivo) {
        if (self)
            self->Log(Tipo, Msg, Detalhe, Solucao, Arquivo);
    };
    IniciarLog();
    layout->SetAddLog(std::move(proc));
    layout->TransmitirJSON(Mes, Ano);
}

void TDMTransmitirColare::Log(const QString &Tipo, const QString &Msg, const QString &Detalhe,
                              const QString &Solucao, const QString &Arquivo) {
    if (!cdsLog.Active())
        IniciarLog();
    const QString valores[] = {Tipo, Msg, Solucao, Arquivo, Detalhe};
    cdsLog.Append();
    for (int i = 0; i < 5; ++i)
        cdsLog.FieldByName(QString::fromLatin1(kCamposLog[i].Nome))
            .SetAsString(valores[i].left(kCamposLog[i].Tamanho));
    cdsLog.Post();
}

void TDMTransmitirColare::PreencherComboEntidadesComValues(QStringList &Items, QStringList &Values,
                                                           const QString &CodigoUsuario,
                                                           bool ApenasEntidadesPermitidas) {
    Items.clear();
    Values.clear();
    auto repo = TQUVARepositorioFactory::EntidadeRepositorio(m_contexto.Conexao);
    repo->ListarEntidades(&Items, &Values, false, true, {}, ApenasEntidadesPermitidas, CodigoUsuario);
}
