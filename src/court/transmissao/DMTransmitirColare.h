#pragma once
// The data module of the first-send screen: it owns one module per court layout, forwards the
// screen's listings, runs one transmission at a time into the error log cdsLog and fills the
// screen's entity lists. The court work (bodies, sends, write-back, send log) is the layouts'.
#include "court/layouts/LayoutColare.h"
#include "court/layouts/MembrosColare.h"
#include "court/transmissao/OperacaoColare.h"
#include "foundation/data/ClientDataSet.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

// The layouts of the screen are the family's members but the rectification request, in the order
// of creation and of the tabs.
using TLayoutTransmissao = TMembroColare;
inline constexpr TLayoutTransmissao kLayoutsTransmissao[] = {
    TMembroColare::LicitacaoFase1,  TMembroColare::LicitacaoFase2,   TMembroColare::Dispensa,
    TMembroColare::Adesao,          TMembroColare::ContratoInicial,  TMembroColare::ContratoInicialPedido,
    TMembroColare::ContratoAditivo, TMembroColare::ContratoRescisao, TMembroColare::RecDespCovid19};

// What the screen needs of a layout module.
class ILayoutTransmissao {
public:
    virtual ~ILayoutTransmissao() = default;
    virtual void ListarRegistrosEnvio(const QString &Mes, const QString &Ano) = 0;
    virtual void SetAddLog(TProcGenerica Proc) = 0;
    virtual void TransmitirJSON(const QString &Mes, const QString &Ano) = 0;
    // The send list (ENVIAR, EMPRESA, PROCLIC, ...); the pandemic layout's revenue list.
    virtual TClientDataSet &VisualizaEnvio() = 0;
    // The pandemic layout's expense list; none for the others.
    virtual TClientDataSet *VisualizaEnvioDespesa() { return nullptr; }
};

// A family member seen as a layout of the screen.
class TLayoutTransmissaoColare : public ILayoutTransmissao {
public:
    explicit TLayoutTransmissaoColare(std::unique_ptr<TDMLayoutColare> dm) : m_dm(std::move(dm)) {}
    void ListarRegistrosEnvio(const QString &Mes, const QString &Ano) override {
        m_dm->ListarRegistrosEnvio(Mes, Ano);
    }
    void SetAddLog(TProcGenerica Proc) override { m_dm->SetAddLog(std::move(Proc)); }
    void TransmitirJSON(const QString &Mes, const QString &Ano) override { m_dm->TransmitirJSON(Mes, Ano); }
    TClientDataSet &VisualizaEnvio() override { return m_dm->qryVisualizaEnvio; }
    TDMLayoutColare *Modulo() const { return m_dm.get(); }

private:
    std::unique_ptr<TDMLayoutColare> m_dm;
};

class TDMRecDespCOVID;

// The pandemic member: its lists and its send take no month or year.
class TLayoutTransmissaoCovid : public ILayoutTransmissao {
public:
    explicit TLayoutTransmissaoCovid(std::unique_ptr<TDMRecDespCOVID> dm);
    ~TLayoutTransmissaoCovid() override;
    void ListarRegistrosEnvio(const QString &, const QString &) override;
    void SetAddLog(TProcGenerica Proc) override;
    void TransmitirJSON(const QString &, const QString &) override;
    TClientDataSet &VisualizaEnvio() override;
    TClientDataSet *VisualizaEnvioDespesa() override;
    TDMRecDespCOVID *Modulo() const { return m_dm.get(); }

private:
    std::unique_ptr<TDMRecDespCOVID> m_dm;
};

// Makes the module of a layout; nullptr for a layout that is not available (its tab is hidden).
using TFabricaLayoutTransmissao =
    std::function<std::unique_ptr<ILayoutTransmissao>(TLayoutTransmissao, const TContextoLayoutColare &)>;

class TDMTransmitirColare : public TDMOperacaoColare {
    Q_OBJECT
public:
    // Empty fabrica: the layouts built in this program.
    explicit TDMTransmitirColare(QObject *parent = nullptr, TContextoLayoutColare contexto = {},
                                 TFabricaLayoutTransmissao fabrica = {});
    ~TDMTransmitirColare() override;

    static TFabricaLayoutTransmissao FabricaPadrao();

    // nullptr when the layout is not available.
    ILayoutTransmissao *Layout(TLayoutTransmissao l) const;
    bool Disponivel(TLayoutTransmissao l) const { return Layout(l) != nullptr; }

    void ListarRegistrosEnvio(TLayoutTransmissao l, const QString &Mes, const QString &Ano);
    // Empties the log, hands the log callback to the layout and runs its transmission.
    void Transmitir(TLayoutTransmissao l, const QString &Mes, const QString &Ano);
    // The pandemic layout: the exercise's lists and send, no month or year.
    void ListarRegistrosEnvioRecDesCovid19() {
        ListarRegistrosEnvio(TLayoutTransmissao::RecDespCovid19, {}, {});
    }
    void TransmitirRecDesCovid19() { Transmitir(TLayoutTransmissao::RecDespCovid19, {}, {}); }

private:
    std::array<std::unique_ptr<ILayoutTransmissao>, kQtdMembrosColare> m_layouts;
};
