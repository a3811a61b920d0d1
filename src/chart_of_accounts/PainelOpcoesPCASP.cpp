/*
 * Turns the options of a filter into tick boxes and the ticked boxes back into one SQL condition.
 * The driver at the end picks one of three paths by tipo: fill the component, read its ticks, or
 * build a single kind's condition. It reaches components through adapters, the registered ones
 * first and the built-in web panel adapter last. The web controls keep two separate relations,
 * placement in a parent and QObject ownership, and their destructor keeps the placement links
 * consistent.
 */
#include "chart_of_accounts/PainelOpcoesPCASP.h"

#include "chart_of_accounts/CondicoesSQL.h"
#include "platform/Errors.h"

#include <QRegularExpression>

namespace {
// Being a local static, the list is built on first use, so an adapter may register during static
// initialization of another unit.
std::vector<std::shared_ptr<IAdaptadorOpcoesPCASP>> &Adaptadores() {
    static std::vector<std::shared_ptr<IAdaptadorOpcoesPCASP>> lista;
    return lista;
}

// Lays out one check box in a web panel as the web interface expects the panel to be built.
void AdicionarCaixa(TPainelWeb &painel, const QString &legenda, int &contador) {
    painel.Align = TAlinhamentoWeb::alCustom;
    if (TControleWeb *pai = painel.Parent()) {
        painel.Left = 0;
        painel.Top = 0;
        painel.Width = pai->Width;
        auto *painelPai = qobject_cast<TPainelWeb *>(pai);
        if (painelPai && painelPai->FTitleVisible) {
            painel.Height = pai->Height - 20;
        } else if (pai->ControlCount() < 2) {
            // The count includes this panel once it is placed, so less than two means it is alone
            // and may take the full height. Otherwise the space at the top is left to the parent's
            // other content.
            painel.Height = pai->Height;
        } else {
            painel.Height = pai->Height - 18;
            painel.Top = 19;
        }
    }
    auto *caixa = new TCaixaMarcacaoWeb(&painel);
    caixa->SetParent(&painel);
    caixa->Caption = legenda;
    // The counter is passed by reference, so successive calls number the boxes 0, 1, 2 within one
    // fill.
    caixa->Tag = contador++;
    caixa->Align = TAlinhamentoWeb::alTop;
    auto *espaco = new TPainelWeb(&painel);
    espaco->SetParent(&painel);
    espaco->Height = 0;
    espaco->Align = TAlinhamentoWeb::alTop;
    int topo = 0;
    bool primeiro = true;
    // Each added box lays out the whole panel again. Boxes and spacers alternate 8 apart, so the
    // boxes land at 0, 16, 32 and the spacers at 8, 24, 40.
    for (TControleWeb *c : painel.Componentes()) {
        c->Align = TAlinhamentoWeb::alCustom;
        c->Width = 600;
        if (!primeiro)
            topo += 8;
        c->Top = topo;
        primeiro = false;
    }
}

class TAdaptadorPainelWeb : public IAdaptadorOpcoesPCASP {
public:
    bool Aceita(QObject *c) const override { return qobject_cast<TPainelWeb *>(c) != nullptr; }
    void Preencher(QObject *c, const QStringList &legendas) override {
        auto *painel = qobject_cast<TPainelWeb *>(c);
        // Old boxes must go first, or a second fill would leave two sets with the same tags.
        painel->LiberarComponentes();
        int contador = 0;
        for (const QString &l : legendas)
            AdicionarCaixa(*painel, l, contador);
    }
    QList<int> Marcados(QObject *c) const override {
        QList<int> r;
        for (TControleWeb *comp : qobject_cast<TPainelWeb *>(c)->Componentes())
            if (auto *caixa = qobject_cast<TCaixaMarcacaoWeb *>(comp); caixa && caixa->Checked)
                r << caixa->Tag;
        return r;
    }
};

std::vector<std::shared_ptr<IAdaptadorOpcoesPCASP>> AdaptadoresAplicaveis(QObject *c) {
    static const auto web = std::make_shared<TAdaptadorPainelWeb>();
    std::vector<std::shared_ptr<IAdaptadorOpcoesPCASP>> r;
    // A null component matches no adapter, so filling does nothing and reading finds no ticks.
    if (!c)
        return r;
    for (const auto &a : Adaptadores())
        if (a->Aceita(c))
            r.push_back(a);
    if (web->Aceita(c))
        r.push_back(web);
    return r;
}
} // namespace

void RegistrarAdaptadorOpcoesPCASP(std::shared_ptr<IAdaptadorOpcoesPCASP> adaptador) {
    for (const auto &a : Adaptadores())
        if (typeid(*a) == typeid(*adaptador))
            return; // registered once, also when the start-up runs again
    Adaptadores().push_back(std::move(adaptador));
}

TControleWeb::TControleWeb(QObject *owner) : QObject(owner) {}

TControleWeb::~TControleWeb() {
    SetParent(nullptr);
    // The QObject base deletes owned children after m_controles is gone, so their links back are
    // cleared here. SetParent is not used for this because it would erase from the vector being
    // walked.
    for (TControleWeb *c : m_controles)
        c->m_parent = nullptr;
}

void TControleWeb::SetParent(TControleWeb *parent) {
    if (m_parent == parent)
        return;
    if (m_parent)
        std::erase(m_parent->m_controles, this);
    m_parent = parent;
    if (m_parent)
        m_parent->m_controles.push_back(this);
}

QList<TControleWeb *> TControleWeb::Componentes() const {
    QList<TControleWeb *> r;
    for (QObject *o : children())
        if (auto *c = qobject_cast<TControleWeb *>(o))
            r << c;
    return r;
}

void TPainelWeb::LiberarComponentes() {
    // Componentes returns a separate list, so each delete can change children() without disturbing
    // the loop.
    for (TControleWeb *c : Componentes())
        delete c;
}

namespace pcasp {

QString ExecutarFiltroOpcoes(const TFiltroOpcoes &opcoes, quint8 tipo, const TComponentePCASP &componente,
                             const std::function<QString(int)> &condicao) {
    // A kind exists when its number is in range and its caption is not empty. Gaps in the
    // numbering are thus left out of filling, reading and single conditions alike.
    auto existe = [&](int k) {
        return k >= 0 && k < opcoes.Legendas.size() && !opcoes.Legendas[k].isEmpty();
    };
    QObject *objeto =
        std::holds_alternative<QObject *>(componente) ? std::get<QObject *>(componente) : nullptr;
    if (tipo == opcoes.TipoPreencher) {
        QStringList legendas;
        for (int k = 0; k < opcoes.Legendas.size(); ++k)
            if (existe(k))
                legendas << opcoes.Legendas[k];
        for (const auto &a : AdaptadoresAplicaveis(objeto))
            a->Preencher(objeto, legendas);
        return {};
    }
    QString t;
    // Adds one kind's condition, skipping empty ones so that no dangling OR appears. Kinds giving
    // "x = 1" and "y = 2" end as "(x = 1 OR y = 2)".
    auto juntar = [&](int k) {
        if (!existe(k))
            return;
        const QString c = condicao(k);
        if (c.isEmpty())
            return;
        if (!t.isEmpty())
            t += QStringLiteral(" OR ");
        t += c;
    };
    if (tipo == opcoes.TipoLer) {
        for (const auto &a : AdaptadoresAplicaveis(objeto))
            for (int k : a->Marcados(objeto))
                juntar(k);
        // A plain list of kind numbers can replace a component, but just for filters that declare
        // AceitaLista; otherwise the list is ignored and the answer is "".
        if (opcoes.AceitaLista && std::holds_alternative<QList<int>>(componente))
            for (int k : std::get<QList<int>>(componente))
                juntar(k);
    } else {
        t = existe(tipo) ? condicao(tipo) : QString();
    }
    // The parentheses keep the ORs together when the caller puts an AND beside the answer. Blank
    // text stays empty, since "()" is not valid SQL.
    return t.trimmed().isEmpty() ? QString() : QStringLiteral("(") + t + QStringLiteral(")");
}

} // namespace pcasp
