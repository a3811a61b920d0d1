#pragma once
// The form interposer: every window of the program reports each showing to the usage analytics as a
// page view named by its class, unless the class is one of the suite's utility windows, and gets the
// 4-character limit on its link-code edit. Done once for the whole application by an event filter.
#include "shell/analytics/GAInterfaces.h"

#include <QObject>
#include <QStringList>
#include <functional>

class QWidget;

class TFormInterposer : public QObject {
    Q_OBJECT
public:
    using TClientProvider = std::function<IGoogleAnalyticsPtr()>;
    explicit TFormInterposer(TClientProvider provider, QObject *parent = nullptr);

    // Window classes never reported (exact, case-sensitive names).
    static const QStringList &ClassesExcluidas();
    // Names of the link-code edits, in the order searched.
    static const QStringList &NomesEditVinculo();

    // The show handling of one window: the page view, then the edit limit.
    void TratarExibicao(QWidget *janela);
    // First component of the window (a descendant that is not inside another window it holds) whose
    // object name is in `nomes` (searched in list order, names without case).
    static QObject *LocalizarComponente(QObject *raiz, const QStringList &nomes);
    // Sets a property when the object exists and has it writable (name compared without case).
    static bool DefinirPropriedade(QObject *obj, const QString &propriedade, const QVariant &valor);
    // True for a top-level window or the widget of an MDI sub-window.
    static bool EhJanelaDoPrograma(const QWidget *w);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TClientProvider m_provider;
    QEvent *m_resending = nullptr; // the show event being delivered to its window
};

// Installs the interposer on the application once; a later call replaces the client source.
// Without a source the program's client (GetGoogleAnalytics) is used.
void InstalarInterposerFormularios(TFormInterposer::TClientProvider provider = {});
// The same with a client the caller keeps alive.
void InstalarInterposerFormularios(IGoogleAnalytics *cliente);
void RemoverInterposerFormularios();
// The show handling of the installed interposer for a window that was already on the screen when it
// was installed (the main window, whose start-up ends after its first showing); nothing without one.
void TratarJanelaExibida(QWidget *janela);
