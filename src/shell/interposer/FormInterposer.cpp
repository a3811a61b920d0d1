/*
 * Watches the whole application for windows being shown, reports each qualifying one as an
 * analytics page view under its class name and limits its link-code edit to four characters. A
 * single filter object installed on qApp receives the events; it lets the window finish its own
 * show handling before TratarExibicao does this work. Installing needs an existing QApplication,
 * and installing again replaces the previous filter.
 */
#include "shell/interposer/FormInterposer.h"

#include "shell/analytics/GoogleAnalytics.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QMetaProperty>
#include <QPointer>
#include <QShowEvent>
#include <QWidget>

namespace {
QPointer<TFormInterposer> g_interposer;
}

TFormInterposer::TFormInterposer(TClientProvider provider, QObject *parent)
    : QObject(parent), m_provider(std::move(provider)) {}

// Matched case-sensitively against the class name. A listed window is left out of the page views
// only; its edit is still limited.
const QStringList &TFormInterposer::ClassesExcluidas() {
    static const QStringList lista = {
        // main window of the suite's main program, which shares this class library
        QStringLiteral("TFrmPrincipalQUVA8"),
        // common utility windows
        QStringLiteral("TfrmAguardeVista"),
        QStringLiteral("TFrmFundo"),
        QStringLiteral("TFrmFundo2"),
        QStringLiteral("TFrmFundo3"),
        QStringLiteral("TFrmFundo4"),
        QStringLiteral("TFrmFundo5"),
        QStringLiteral("TFrmAguarde"),
        QStringLiteral("TFrmPesquisaEmpresa"),
        QStringLiteral("TFrmEspera"),
        QStringLiteral("TFrmSelecionaEntidade"),
        QStringLiteral("TFrmSelEntidade"),
        QStringLiteral("TfrmCarregando"),
        QStringLiteral("TFrmConectando"),
        QStringLiteral("TFrmAtuModulo"),
        QStringLiteral("TFrmDiretorio"),
        QStringLiteral("TFrmSenha"),
        QStringLiteral("TForm1"),
    };
    return lista;
}

const QStringList &TFormInterposer::NomesEditVinculo() {
    static const QStringList lista = {QStringLiteral("EDITVINCCOD"), QStringLiteral("EDTVC"),
                                      QStringLiteral("EDVINCOD"), QStringLiteral("EDVINCODIGO"),
                                      QStringLiteral("EDTVINCODIGO")};
    return lista;
}

// The MDI test comes first because a form inside a QMdiSubWindow is not a top-level window and
// would fail isWindow().
bool TFormInterposer::EhJanelaDoPrograma(const QWidget *w) {
    if (!w)
        return false;
    if (qobject_cast<const QMdiSubWindow *>(w->parentWidget()))
        return true;
    if (!w->isWindow())
        return false;
    // Popups, tool tips and the like are not windows a user opens.
    const Qt::WindowType t = w->windowType();
    return t == Qt::Window || t == Qt::Dialog;
}

QObject *TFormInterposer::LocalizarComponente(QObject *raiz, const QStringList &nomes) {
    if (!raiz)
        return nullptr;
    // The components of this window: its descendants, but not those of another window it holds (a
    // dialog made with it as parent, an MDI child), which are that window's own.
    QList<QObject *> todos;
    std::function<void(QObject *)> juntar = [&](QObject *pai) {
        for (QObject *o : pai->children()) {
            if (o->isWidgetType()) {
                const auto *w = static_cast<QWidget *>(o);
                // Skipping here drops the whole subtree, since the recursion below is never
                // reached. The root itself is not tested, so it may be a window.
                if (w->isWindow() || qobject_cast<const QMdiSubWindow *>(w))
                    continue;
            }
            todos << o;
            juntar(o);
        }
    };
    juntar(raiz);
    // The order of the names outranks the order in the tree: with both EDTVC and EDITVINCCOD
    // present, EDITVINCCOD is returned.
    for (const QString &nome : nomes)
        for (QObject *o : todos)
            if (o->objectName().compare(nome, Qt::CaseInsensitive) == 0)
                return o;
    return nullptr;
}

// Ignoring case lets "MaxLength" reach QLineEdit's maxLength. A null object gives false, so a
// failed lookup can be passed straight in.
bool TFormInterposer::DefinirPropriedade(QObject *obj, const QString &propriedade, const QVariant &valor) {
    if (!obj)
        return false;
    const QMetaObject *mo = obj->metaObject();
    for (int i = 0; i < mo->propertyCount(); ++i) {
        QMetaProperty p = mo->property(i);
        if (QString::fromLatin1(p.name()).compare(propriedade, Qt::CaseInsensitive) == 0)
            return p.isWritable() && p.write(obj, valor);
    }
    return false;
}

void TFormInterposer::TratarExibicao(QWidget *janela) {
    // A class without Q_OBJECT gives its nearest base's name here, so such a QDialog subclass
    // counts as Qt's own.
    const QString classe = QString::fromLatin1(janela->metaObject()->className());
    // Qt's own windows (message boxes, file dialogs) are not windows of the program.
    const bool daPlataforma = classe.startsWith(QLatin1Char('Q'));
    if (!daPlataforma && !ClassesExcluidas().contains(classe)) {
        try {
            IGoogleAnalyticsPtr cliente = m_provider ? m_provider() : GetGoogleAnalytics();
            // An installation without a measurement ID reports nothing.
            if (cliente && !cliente->GooglePropertyID().trimmed().isEmpty())
                cliente->PageView(classe, classe);
        } catch (...) {
            // Analytics never gets in the way of opening a window.
        }
    }
    DefinirPropriedade(LocalizarComponente(janela, NomesEditVinculo()), QStringLiteral("MaxLength"), 4);
}

bool TFormInterposer::eventFilter(QObject *watched, QEvent *event) {
    // The re-sent event passes through this filter again; recognising it by address lets it reach
    // the window instead of looping. Spontaneous shows, such as a restore from minimised, are
    // ignored, but hide() followed by show() counts again.
    if (event == m_resending || event->type() != QEvent::Show || event->spontaneous() ||
        !watched->isWidgetType())
        return false;
    auto *w = static_cast<QWidget *>(watched);
    if (!EhJanelaDoPrograma(w))
        return false;
    // The window's own show handling runs first, then ours.
    QPointer<QWidget> guard(w);
    // Showing one window may show another from its handler, so the outer event is kept and put
    // back afterwards.
    QEvent *outer = m_resending;
    m_resending = event;
    QCoreApplication::sendEvent(w, event);
    m_resending = outer;
    // The show handling may have deleted the window.
    if (guard)
        TratarExibicao(guard);
    // The window already received the event above; returning true prevents a second delivery.
    return true;
}

void InstalarInterposerFormularios(TFormInterposer::TClientProvider provider) {
    if (!g_interposer) {
        g_interposer = new TFormInterposer(std::move(provider), qApp);
        qApp->installEventFilter(g_interposer);
        return;
    }
    // Deleting the filter clears the QPointer, so the call below takes the first branch and
    // recurses only once.
    RemoverInterposerFormularios();
    InstalarInterposerFormularios(std::move(provider));
}

// The empty deleter leaves ownership with the caller, who must keep the client alive while this
// filter is installed. A null client reports nothing and does not fall back to
// GetGoogleAnalytics().
void InstalarInterposerFormularios(IGoogleAnalytics *cliente) {
    InstalarInterposerFormularios(
        [cliente]() { return IGoogleAnalyticsPtr(cliente, [](IGoogleAnalytics *) {}); });
}

void RemoverInterposerFormularios() {
    if (g_interposer) {
        qApp->removeEventFilter(g_interposer);
        delete g_interposer;
    }
}

void TratarJanelaExibida(QWidget *janela) {
    if (g_interposer && janela)
        g_interposer->TratarExibicao(janela);
}
