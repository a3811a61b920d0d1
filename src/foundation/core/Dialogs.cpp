/*
 * Builds message box requests and runs them on one replaceable, process-wide service. The helper
 * functions fill a TDialogRequest and pass it to Executar, which fetches the service under a mutex
 * and calls Show on the application's thread when there is an application object. A single button
 * table supplies results, captions and display order. If no service is installed, a console one is
 * created on first use.
 */
#include "foundation/core/Dialogs.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QThread>
#include <cstdio>

namespace {

struct TButtonInfo {
    TMsgDlgBtn Button;
    int Result;
    const char *Caption;       // a system message box
    const char *CaptionDialog; // the old platform's own message dialog, with its access keys
};

// Display order follows the old platform's boxes.
const TButtonInfo kButtons[] = {
    {mbYes, mrYes, "Sim", "&Sim"},
    {mbNo, mrNo, "Não", "&Não"},
    {mbOK, mrOk, "OK", "Ok"},
    {mbCancel, mrCancel, "Cancelar", "Cancelar"},
    {mbAbort, mrAbort, "Abortar", "&Abortar"},
    {mbRetry, mrRetry, "Repetir", "&Repetir"},
    {mbIgnore, mrIgnore, "Ignorar", "&Ignorar"},
    {mbAll, mrAll, "Todos", "&Todos"},
    {mbNoToAll, mrNoToAll, "Não para todos", "N&ão para Todos"},
    {mbYesToAll, mrYesToAll, "Sim para todos", "Sim para &Todos"},
    {mbHelp, mrHelp, "Ajuda", "&Ajuda"},
    {mbClose, mrClose, "Fechar", "&Fechar"},
};

// Returns a pointer into the static table, so it stays valid and is not to be freed. Null means
// the value is not exactly one listed button, for example a combination such as 0x3.
const TButtonInfo *InfoBotao(TMsgDlgBtn b) {
    for (const auto &i : kButtons)
        if (i.Button == b)
            return &i;
    return nullptr;
}

// Guards the g_service pointer only; it is not held while a box is open.
QMutex g_mutexDialogos;
std::shared_ptr<IDialogService> g_service;

// Without windows (tools, start-up failures before the window library is there): the text goes to
// the error output and the box answers with its default button.
class TConsoleDialogService : public IDialogService {
public:
    int Show(const TDialogRequest &request) override {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(request.Title), qUtf8Printable(request.Text));
        return ModalResultOf(request.DefaultButton);
    }
};

} // namespace

int ModalResultOf(TMsgDlgBtn button) {
    const auto *i = InfoBotao(button);
    return i ? i->Result : mrNone;
}

QString CaptionOf(TMsgDlgBtn button, bool dialogoDaPlataforma) {
    const auto *i = InfoBotao(button);
    return i ? QString::fromUtf8(dialogoDaPlataforma ? i->CaptionDialog : i->Caption) : QString();
}

// Walks the table rather than the bits, so the table decides the order: 0x300 gives mbNoToAll,
// then mbYesToAll. Bits without a table entry are dropped, and 0 gives an empty list.
QList<TMsgDlgBtn> ButtonsOf(TMsgDlgButtons buttons) {
    QList<TMsgDlgBtn> out;
    for (const auto &i : kButtons)
        if (buttons & i.Button)
            out << i.Button;
    return out;
}

QString TitleOf(TMsgDlgType type) {
    switch (type) {
    case TMsgDlgType::mtWarning:
        return QStringLiteral("Aviso");
    case TMsgDlgType::mtError:
        return QStringLiteral("Erro");
    case TMsgDlgType::mtInformation:
        return QStringLiteral("Informação");
    case TMsgDlgType::mtConfirmation:
        return QStringLiteral("Confirme");
    case TMsgDlgType::mtCustom:
        break;
    }
    return QCoreApplication::applicationName();
}

void TDialogsFactory::SetService(std::shared_ptr<IDialogService> service) {
    QMutexLocker lock(&g_mutexDialogos);
    g_service = std::move(service);
}

// The caller gets its own shared reference, so a service replaced by SetService during Show lives
// until that call ends.
std::shared_ptr<IDialogService> TDialogsFactory::Service() {
    QMutexLocker lock(&g_mutexDialogos);
    if (!g_service)
        g_service = std::make_shared<TConsoleDialogService>();
    return g_service;
}

int TDialogsFactory::Executar(const TDialogRequest &request) {
    auto service = Service();
    auto *app = QCoreApplication::instance();
    // A blocking queued call to the current thread would deadlock, so only other threads take this
    // branch. The worker waits until the application's event loop has run the lambda, which keeps
    // the captured references valid; that thread must therefore not be waiting for this worker.
    if (app && QThread::currentThread() != app->thread()) {
        // Widgets live on the UI thread only.
        int result = mrNone;
        QMetaObject::invokeMethod(
            app, [&] { result = service->Show(request); }, Qt::BlockingQueuedConnection);
        return result;
    }
    return service->Show(request);
}

int TDialogsFactory::Confirm(const QString &mensagem, int focusButton) {
    TDialogRequest r;
    r.Type = TMsgDlgType::mtConfirmation;
    r.Title = QStringLiteral("Confirmação");
    r.Text = mensagem;
    r.Buttons = mbYesNo;
    // Only 1 selects No; every other value leaves Yes as the default.
    r.DefaultButton = focusButton == 1 ? mbNo : mbYes;
    r.SystemModal = true;
    return Executar(r);
}

static void MensagemSimples(TMsgDlgType type, const QString &titulo, const QString &mensagem) {
    TDialogRequest r;
    r.Type = type;
    r.Title = titulo;
    r.Text = mensagem;
    r.Buttons = mbOK;
    r.DefaultButton = mbOK;
    r.SystemModal = true;
    TDialogsFactory::Executar(r);
}

void TDialogsFactory::Error(const QString &mensagem) {
    MensagemSimples(TMsgDlgType::mtError, QStringLiteral("Erro"), mensagem);
}

void TDialogsFactory::Info(const QString &mensagem) {
    MensagemSimples(TMsgDlgType::mtInformation, QStringLiteral("Informação"), mensagem);
}

void TDialogsFactory::Warning(const QString &mensagem) {
    MensagemSimples(TMsgDlgType::mtWarning, QStringLiteral("Aviso"), mensagem);
}

int MensagemConfirma(const QString &msg, TMsgDlgType dlgType, TMsgDlgButtons buttons,
                     TMsgDlgBtn botaoPadrao) {
    TDialogRequest r;
    r.Type = dlgType;
    r.Title = TitleOf(dlgType);
    r.Text = msg;
    // An empty set (0) becomes a lone OK button; the default button is passed on as given.
    r.Buttons = buttons ? buttons : mbOK;
    r.DefaultButton = botaoPadrao;
    r.DialogoDaPlataforma = true;
    return TDialogsFactory::Executar(r);
}

void ExibeMensagem(const QString &msg, TMsgDlgType dlgType, TMsgDlgButtons buttons) {
    // Replacing an empty set by OK gives first() an element to return. The default is the first
    // button in display order, so mbOKCancel defaults to mbOK.
    const auto list = ButtonsOf(buttons ? buttons : mbOK);
    MensagemConfirma(msg, dlgType, buttons, list.first());
}

void MostraMensagem(const QString &msg, TMsgDlgType dlgType, TMsgDlgButtons buttons) {
    ExibeMensagem(msg, dlgType, buttons);
}
