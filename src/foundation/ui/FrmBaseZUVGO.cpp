/*
 * Runs the life cycle of the base window, its modal loop and the grid helpers. Qt's show and close
 * events are turned into FormShow and FormClose, and the action that FormClose leaves decides
 * whether the window stays, hides, minimises or is freed. ShowModal waits in a local event loop
 * that closeEvent ends, with m_loop and m_modalResult as the state they share. Helper objects such
 * as the look configurator and the parameters are created on first use and then kept for the
 * window's life.
 */
#include "foundation/ui/FrmBaseZUVGO.h"

#include "foundation/data/ClientDataSet.h"
#include "foundation/ui/ConfiguraVisual.h"
#include "foundation/ui/DataSetTableModel.h"
#include "foundation/ui/Dialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QHeaderView>
#include <QPointer>
#include <QTableView>

// A virtual call in a constructor reaches this class's FormCreate, not a descendant's override.
// The destructor's call to FormDestroy is bound the same way.
TFrmBaseZUVGO::TFrmBaseZUVGO(QWidget *parent, Qt::WindowFlags f) : QWidget(parent, f) {
    FormCreate();
}

TFrmBaseZUVGO::~TFrmBaseZUVGO() {
    FormDestroy();
}

void TFrmBaseZUVGO::FormCreate() {
    CriarEventos();
    m_autoVisual = true;
    m_criado = true;
}

void TFrmBaseZUVGO::FormShow() {
    if (m_criado && m_autoVisual)
        ConfiguradorVisual()->ConfigurarAutomatico(this);
}

// The order matters: a refusal by ConfirmarSaida is written last and so overrides caFree. The
// question is skipped once a modal result has been set.
void TFrmBaseZUVGO::FormClose(TCloseAction &action) {
    if (FFormMDI)
        action = TCloseAction::caFree;
    if (m_modalResult == mrNone && !ConfirmarSaida())
        action = TCloseAction::caNone;
}

void TFrmBaseZUVGO::FormDestroy() {
    // Safe when they were never created.
    LiberarEventos();
    delete m_visual;
    m_visual = nullptr;
}

void TFrmBaseZUVGO::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window, and must not run FormShow again.
    if (!event->spontaneous())
        FormShow();
}

void TFrmBaseZUVGO::closeEvent(QCloseEvent *event) {
    TCloseAction action = TCloseAction::caHide;
    FormClose(action);
    switch (action) {
    case TCloseAction::caNone:
        // Returning here leaves the modal loop running, so ShowModal goes on waiting; minimising
        // does the same.
        event->ignore();
        return;
    case TCloseAction::caMinimize:
        event->ignore();
        showMinimized();
        return;
    case TCloseAction::caFree:
        setAttribute(Qt::WA_DeleteOnClose, true);
        break;
    case TCloseAction::caHide:
        break;
    }
    event->accept();
    if (m_loop) {
        // Set before the loop quits, because ShowModal reads the result as soon as the loop
        // returns.
        if (m_modalResult == mrNone)
            m_modalResult = mrCancel;
        m_loop->quit();
    }
}

void TFrmBaseZUVGO::FiltrarGrid(QTableView *grid, TDMBaseZUVGO *dm, const QString &filtro,
                                const QString &filtroAdicional) {
    Q_UNUSED(dm);
    auto *model = TDataSetTableModel::DoGrid(grid);
    if (!model || !model->DataSet())
        return;
    TClientDataSet &ds = *model->DataSet();
    const QString texto = filtro.trimmed().toUpper();
    const QString adicional = filtroAdicional.trimmed();

    std::function<bool(TClientDataSet &)> predicado;
    if (!texto.isEmpty()) {
        // The visible columns are taken once, at the time of the call; after showing or hiding a
        // column the filter must be applied again. A column number serves as the field index too.
        // For example, " sil " becomes "SIL" and matches a field holding "Da Silva".
        QList<int> visiveis;
        for (int c = 0; c < model->columnCount(); ++c)
            if (!grid->isColumnHidden(c))
                visiveis << c;
        predicado = [visiveis, texto](TClientDataSet &d) {
            for (int c : visiveis)
                if (d.Fields(c).AsString().toUpper().contains(texto))
                    return true;
            return false;
        };
    }
    ds.CheckBrowseMode();
    // The text filter is parsed first so that a bad condition leaves the old filter in place.
    ds.SetFilter(adicional);
    // With a blank text the predicate is empty, and it still has to be set so that it replaces the
    // one from an earlier call.
    ds.SetFilterPredicate(std::move(predicado));
    ds.SetFiltered(!texto.isEmpty() || !adicional.isEmpty());
}

void TFrmBaseZUVGO::AjustarLarguraColuna(QTableView *grid, int coluna) {
    if (!grid || !grid->model() || coluna < 0 || coluna >= grid->model()->columnCount())
        return;
    int outras = 0;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        if (c != coluna && !grid->isColumnHidden(c))
            outras += grid->columnWidth(c);
    // With a grid of 800 pixels and other visible columns of 300 and 200, this gives 800 - 35 -
    // 500 = 265. A column of 120 grows to 265, and one of 280 stays as it is.
    const int largura = grid->width() - 35 - outras;
    if (largura > grid->columnWidth(coluna))
        grid->setColumnWidth(coluna, largura);
}

// The window owns the configurator and deletes it in FormDestroy, so callers must not delete it.
TConfiguraVisual *TFrmBaseZUVGO::ConfiguradorVisual() {
    if (!m_visual)
        m_visual = new TConfiguraVisual();
    return m_visual;
}

std::shared_ptr<IParametros> TFrmBaseZUVGO::Parametros() {
    if (!m_parametros)
        m_parametros = TParametros::New();
    return m_parametros;
}

IWindowProcs &TFrmBaseZUVGO::WindowProcs() {
    if (!m_windowProcs)
        m_windowProcs = new TWindowProcs(this);
    return *m_windowProcs;
}

IAtivaDesativa &TFrmBaseZUVGO::AtivaDesativa() {
    if (!m_ativaDesativa)
        m_ativaDesativa = std::make_unique<TAtivaDesativa>();
    return *m_ativaDesativa;
}

std::shared_ptr<IManipulaRespostaMetodo> TFrmBaseZUVGO::GetManipulaRespostaMetodo() {
    return std::make_shared<TManipulaRespostaMetodo>(this);
}

TAguardeGIFFactory &TFrmBaseZUVGO::GetAguardeGIFFactory() {
    return TAguardeGIFFactory::Padrao();
}

int TFrmBaseZUVGO::ShowModal() {
    // A second call during the loop would overwrite m_loop and the pending result, so it is
    // refused with an error.
    if (m_loop)
        throw EZuvError(QStringLiteral("A janela \"%1\" já está aberta como modal.").arg(windowTitle()));
    m_modalResult = mrNone;
    const Qt::WindowModality anterior = windowModality();
    setWindowModality(Qt::ApplicationModal);
    // The window may be destroyed while the loop runs, so its members are touched afterwards only
    // if this pointer is still set. If it is not, the result stays mrCancel.
    QPointer<TFrmBaseZUVGO> vivo(this);
    int resultado = mrCancel;
    {
        QEventLoop loop;
        m_loop = &loop;
        // The loop is forgotten however its scope ends, also by an error thrown through it: a later
        // close must not quit a loop that is gone.
        struct TEsquecer {
            QPointer<TFrmBaseZUVGO> &janela;
            ~TEsquecer() {
                if (janela)
                    janela->m_loop = nullptr;
            }
        } esquecer{vivo};
        // The result is copied before a window that frees itself on close goes away.
        connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
        show();
        loop.exec(QEventLoop::DialogExec);
        if (vivo)
            resultado = m_modalResult;
    }
    if (vivo) {
        // Qt ignores a change of modality while the window is visible, so it is hidden before the
        // earlier value is put back.
        hide();
        setWindowModality(anterior);
    }
    return resultado;
}

// Stored before close so that FormClose sees it. mrNone only clears the result, and outside a
// modal loop the value is just recorded.
void TFrmBaseZUVGO::SetModalResult(int resultado) {
    m_modalResult = resultado;
    if (resultado != mrNone && m_loop)
        close();
}

QObject *TAppUtilsUi::GetOwner() {
    return QCoreApplication::instance();
}

QWidget *TAppUtilsUi::FindFormByName(const QString &nome) {
    const QString n = nome.trimmed();
    if (n.isEmpty())
        return nullptr;
    // Top-level windows are searched first, so one of them wins over an embedded window of the
    // same name.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName().compare(n, Qt::CaseInsensitive) == 0)
            return w;
    // Embedded base windows are not top-level.
    for (QWidget *w : QApplication::allWidgets())
        if (qobject_cast<TFrmBaseZUVGO *>(w) && w->objectName().compare(n, Qt::CaseInsensitive) == 0)
            return w;
    return nullptr;
}
