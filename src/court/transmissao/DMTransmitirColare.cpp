/*
 * Puts the court layout modules behind one interface and drives them for the first-send screen.
 * The constructor asks a factory for the layouts in kLayoutsTransmissao and keeps the results in
 * an array indexed by enum value, where a null entry means an unavailable layout. Listing and
 * sending look the layout up there and throw on null. A send first resets the shared log and
 * installs its callback through the base class.
 */
#include "court/transmissao/DMTransmitirColare.h"

#include "court/layouts/DMRecDespCOVID.h"
#include "court/layouts/MembrosColare.h"
#include "platform/Errors.h"

// Constructor and destructor are defined here because the header only forward-declares
// TDMRecDespCOVID, and unique_ptr needs the complete type to delete it.
TLayoutTransmissaoCovid::TLayoutTransmissaoCovid(std::unique_ptr<TDMRecDespCOVID> dm) : m_dm(std::move(dm)) {}
TLayoutTransmissaoCovid::~TLayoutTransmissaoCovid() = default;
void TLayoutTransmissaoCovid::ListarRegistrosEnvio(const QString &, const QString &) {
    m_dm->ListarRegistrosEnvio();
}
void TLayoutTransmissaoCovid::SetAddLog(TProcGenerica Proc) {
    m_dm->SetAddLog(std::move(Proc));
}
void TLayoutTransmissaoCovid::TransmitirJSON(const QString &, const QString &) {
    m_dm->TransmitirJSON();
}
TClientDataSet &TLayoutTransmissaoCovid::VisualizaEnvio() {
    return m_dm->qryVisualizaEnvioReceita;
}
TClientDataSet *TLayoutTransmissaoCovid::VisualizaEnvioDespesa() {
    return &m_dm->qryVisualizaEnvioDespesa;
}

// The members come from the family's one factory (CriarMembroColare): a member that lands there gets
// its tab here by itself.
TFabricaLayoutTransmissao TDMTransmitirColare::FabricaPadrao() {
    return [](TLayoutTransmissao l, const TContextoLayoutColare &c) -> std::unique_ptr<ILayoutTransmissao> {
        std::unique_ptr<TDMLayoutColare> membro = CriarMembroColare(l, c);
        if (!membro)
            return nullptr;
        if (l == TLayoutTransmissao::RecDespCovid19) {
            // The cast comes before release(), so on a mismatch membro still owns the module and
            // frees it. On success the same object passes to a pointer of its concrete type.
            auto *covid = dynamic_cast<TDMRecDespCOVID *>(membro.get());
            if (!covid)
                return nullptr;
            membro.release();
            return std::make_unique<TLayoutTransmissaoCovid>(std::unique_ptr<TDMRecDespCOVID>(covid));
        }
        return std::make_unique<TLayoutTransmissaoColare>(std::move(membro));
    };
}

TDMTransmitirColare::TDMTransmitirColare(QObject *parent, TContextoLayoutColare contexto,
                                         TFabricaLayoutTransmissao fabrica)
    : TDMOperacaoColare(parent, std::move(contexto)) {
    if (!fabrica)
        fabrica = FabricaPadrao();
    // Contexto() is read because the contexto parameter was already moved into the base. A member
    // outside the list, such as Retificacao, keeps a null entry.
    for (TLayoutTransmissao l : kLayoutsTransmissao)
        m_layouts[static_cast<int>(l)] = fabrica(l, Contexto());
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
    // This runs after the null check, so asking for an unavailable layout leaves the previous log
    // untouched.
    PrepararOperacao(*layout);
    layout->TransmitirJSON(Mes, Ano);
}
