#pragma once
// The option panels of the filter operations: the components the user ticks kinds on, and the driver
// that fills them, reads them or builds one kind's condition.
#include "foundation/core/PCASP.h"

#include <functional>
#include <vector>

// A kind of option component the driver can fill and read. The check-list box of the desktop windows
// registers its adapter at start-up (the rules themselves do not link the window library); the web
// panel below is known here.
class IAdaptadorOpcoesPCASP {
public:
    virtual ~IAdaptadorOpcoesPCASP() = default;
    virtual bool Aceita(QObject *componente) const = 0;
    // Replaces the component's options by one per caption, in kind order.
    virtual void Preencher(QObject *componente, const QStringList &legendas) = 0;
    // Kind numbers of the ticked options, in order.
    virtual QList<int> Marcados(QObject *componente) const = 0;
};
// Adapters are tried in the order registered, before the web panel's.
void RegistrarAdaptadorOpcoesPCASP(std::shared_ptr<IAdaptadorOpcoesPCASP> adaptador);

// Web interface stand-ins: controls placed in a parent (placement) and owned by a component (freeing).
enum class TAlinhamentoWeb { alNone, alTop, alCustom };

class TControleWeb : public QObject {
    Q_OBJECT
public:
    explicit TControleWeb(QObject *owner = nullptr);
    ~TControleWeb() override;

    TControleWeb *Parent() const { return m_parent; }
    void SetParent(TControleWeb *parent);
    // Controls placed in this one, in order.
    const std::vector<TControleWeb *> &Controles() const { return m_controles; }
    int ControlCount() const { return int(m_controles.size()); }
    // Components owned by this one, in creation order.
    QList<TControleWeb *> Componentes() const;

    int Left = 0, Top = 0, Width = 0, Height = 0;
    TAlinhamentoWeb Align = TAlinhamentoWeb::alNone;

private:
    TControleWeb *m_parent = nullptr;
    std::vector<TControleWeb *> m_controles;
};

class TPainelWeb : public TControleWeb {
    Q_OBJECT
public:
    using TControleWeb::TControleWeb;
    bool FTitleVisible = false;
    // Frees every component the panel owns.
    void LiberarComponentes();
};

class TCaixaMarcacaoWeb : public TControleWeb {
    Q_OBJECT
public:
    using TControleWeb::TControleWeb;
    QString Caption;
    int Tag = 0;
    bool Checked = false;
};

namespace pcasp {
struct TFiltroOpcoes;
// Fill (tipo == TipoPreencher) answers ""; read (TipoLer) joins the ticked kinds' conditions by OR;
// any other tipo is that kind's condition. A non-empty answer is wrapped in parentheses.
QString ExecutarFiltroOpcoes(const TFiltroOpcoes &opcoes, quint8 tipo, const TComponentePCASP &componente,
                             const std::function<QString(int)> &condicao);
} // namespace pcasp
