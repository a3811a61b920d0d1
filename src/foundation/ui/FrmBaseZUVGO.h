#pragma once
// Base of the newer windows: the named-event bus, the text filter over a grid's visible columns,
// the look configurator, parameters, the event-filter registry, the result handler and a modal loop
// with a modal result, as the module's windows expect of their base.
//
// Order of the handlers: the constructor runs FormCreate (a descendant's constructor runs after
// it); showing runs FormShow, closing FormClose, and a descendant's overrides call the base's
// first; the destructor runs FormDestroy last.
#include "foundation/core/EventBus.h"
#include "foundation/core/Parametros.h"
#include "foundation/ui/AguardeGIF.h"
#include "foundation/ui/EdicaoForm.h"
#include "foundation/ui/GridConfig.h"
#include "foundation/ui/ManipulaRespostaMetodo.h"
#include "foundation/ui/WindowProcs.h"

#include <QWidget>
#include <memory>

class QEventLoop;
class QTableView;
class TConfiguraVisual;
class TDMBaseZUVGO;

enum class TCloseAction { caNone, caHide, caFree, caMinimize };

class TFrmBaseZUVGO : public QWidget, public TEventTriggerBase {
    Q_OBJECT
public:
    explicit TFrmBaseZUVGO(QWidget *parent = nullptr, Qt::WindowFlags f = Qt::Window);
    ~TFrmBaseZUVGO() override;

    // Set by the form manager for embedded screens: closing then frees the window.
    bool FFormMDI = false;
    // The automatic look applied on show (switched on by the base creation).
    bool AutoConfigurarVisual() const { return m_autoVisual; }
    void SetAutoConfigurarVisual(bool on) { m_autoVisual = on; }

    // Filters the grid's dataset: with a non-blank `filtro`, the rows in which the upper-cased text of
    // at least one visible column contains the upper-cased filter; `filtroAdicional` is a further
    // condition in the dataset's filter syntax. Both blank switch filtering off. `dm` is the window's
    // data module (may be null). A bad additional filter raises the dataset's error.
    static void FiltrarGrid(QTableView *grid, TDMBaseZUVGO *dm, const QString &filtro,
                            const QString &filtroAdicional = QString());
    // Widens the column to the grid's width minus 35 minus the other visible columns' widths, when
    // that is larger than its width.
    static void AjustarLarguraColuna(QTableView *grid, int coluna);

    TConfiguraVisual *ConfiguradorVisual();
    std::shared_ptr<IParametros> Parametros();
    IWindowProcs &WindowProcs();
    IAtivaDesativa &AtivaDesativa();
    std::shared_ptr<IManipulaRespostaMetodo> GetManipulaRespostaMetodo();
    virtual TAguardeGIFFactory &GetAguardeGIFFactory();
    static TGridConfigFactory GetGridConfigFactory() { return {}; }

    // ---- modal use
    // Shows the window application-modal and returns its modal result (mrCancel when it is
    // closed without one).
    int ShowModal();
    bool IsModal() const { return m_loop != nullptr; }
    int ModalResult() const { return m_modalResult; }
    // A non-zero result closes a modal window.
    void SetModalResult(int resultado);

protected:
    virtual void FormCreate();
    virtual void FormShow();
    virtual void FormClose(TCloseAction &action);
    virtual void FormDestroy();
    // Asked when the system closes the window (Alt+F4) without a result of its own buttons;
    // false keeps it open.
    virtual bool ConfirmarSaida() { return true; }

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    TConfiguraVisual *m_visual = nullptr;
    std::shared_ptr<IParametros> m_parametros;
    TWindowProcs *m_windowProcs = nullptr;
    std::unique_ptr<TAtivaDesativa> m_ativaDesativa;
    bool m_criado = false;
    bool m_autoVisual = false;
    int m_modalResult = 0;
    QEventLoop *m_loop = nullptr;
};

// The small application helpers that need widgets.
class TAppUtilsUi {
public:
    // The application object, owner of windows created at run time.
    static QObject *GetOwner();
    // The first window (top-level or base window) whose object name equals `nome` ignoring case.
    static QWidget *FindFormByName(const QString &nome);
};
