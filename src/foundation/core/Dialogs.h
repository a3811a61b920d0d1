#pragma once
// The dialog service. Every message box of the module goes through one process-wide seam,
// IDialogService: the real service shows QMessageBox; tests install TRecordingDialogService so no
// test ever waits on a modal box.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// Kinds of message box (the old platform's dialog types).
enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// Buttons, combined as a set.
enum TMsgDlgBtn {
    mbYes = 0x1,
    mbNo = 0x2,
    mbOK = 0x4,
    mbCancel = 0x8,
    mbAbort = 0x10,
    mbRetry = 0x20,
    mbIgnore = 0x40,
    mbAll = 0x80,
    mbNoToAll = 0x100,
    mbYesToAll = 0x200,
    mbHelp = 0x400,
    mbClose = 0x800
};
using TMsgDlgButtons = int;
constexpr TMsgDlgButtons mbYesNo = mbYes | mbNo;
constexpr TMsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;
constexpr TMsgDlgButtons mbOKCancel = mbOK | mbCancel;

// Answers of a box, with the values the callers compare against (6 for Yes).
enum TModalResult {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrClose = 8,
    mrHelp = 9,
    mrAll = 12,
    mrNoToAll = 13,
    mrYesToAll = 14
};

// The modal result a button gives, and its Portuguese caption: a system message box's ("Sim", "OK"),
// or the old platform's own message dialog's ("&Sim", "Ok").
int ModalResultOf(TMsgDlgBtn button);
QString CaptionOf(TMsgDlgBtn button, bool dialogoDaPlataforma = false);
// Buttons of a set in display order.
QList<TMsgDlgBtn> ButtonsOf(TMsgDlgButtons buttons);
// Title of the old platform's message dialog of a type: "Aviso", "Erro", "Informação", "Confirme";
// custom: the application name. (TDialogsFactory::Confirm titles its system box "Confirmação".)
QString TitleOf(TMsgDlgType type);

struct TDialogRequest {
    TMsgDlgType Type = TMsgDlgType::mtInformation;
    QString Title;
    QString Text;
    TMsgDlgButtons Buttons = mbOK;
    TMsgDlgBtn DefaultButton = mbOK; // only meaningful when it is one of Buttons
    bool SystemModal = false;
    // The old platform's own message dialog (ExibeMensagem, MostraMensagem, MensagemConfirma), whose
    // buttons read "&Sim", "&Não", "Ok"; otherwise a system message box ("Sim", "Não", "OK").
    bool DialogoDaPlataforma = false;
};

class IDialogService {
public:
    virtual ~IDialogService() = default;
    // Shows the box and returns the modal result of the button pressed.
    virtual int Show(const TDialogRequest &request) = 0;
};

class TDialogsFactory {
public:
    // Yes/No box titled "Confirmação"; focusButton 0 makes Yes the default, 1 makes No. Returns 6 for Yes.
    static int Confirm(const QString &mensagem, int focusButton = 0);
    static void Error(const QString &mensagem);
    static void Info(const QString &mensagem);
    static void Warning(const QString &mensagem);

    // Installs the process-wide service; nullptr restores the default one, which writes the text to
    // the error output and answers with the default button (tools without windows). The program
    // installs its message boxes explicitly at start-up.
    static void SetService(std::shared_ptr<IDialogService> service);
    static std::shared_ptr<IDialogService> Service();
    // Runs a request on the current service; from a worker thread the box is shown on the UI thread.
    static int Executar(const TDialogRequest &request);
};

// A message box of that type and buttons; the answer is discarded.
void ExibeMensagem(const QString &msg, TMsgDlgType dlgType, TMsgDlgButtons buttons);
void MostraMensagem(const QString &msg, TMsgDlgType dlgType, TMsgDlgButtons buttons);
// A message box with the given default button; returns the modal result (6 for Yes).
int MensagemConfirma(const QString &msg, TMsgDlgType dlgType, TMsgDlgButtons buttons, TMsgDlgBtn botaoPadrao);
