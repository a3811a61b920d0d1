#include "foundation/ui/Dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QMessageBox>
#include <QMutex>
#include <QPushButton>
#include <QThread>

namespace {

struct TButtonInfo {
    TMsgDlgBtn Button;
    int Result;
    const char *Caption;
    QMessageBox::ButtonRole Role;
};

// Display order follows the old platform's boxes.
const TButtonInfo kButtons[] = {
    {mbYes, mrYes, "Sim", QMessageBox::YesRole},
    {mbNo, mrNo, "Não", QMessageBox::NoRole},
    {mbOK, mrOk, "OK", QMessageBox::AcceptRole},
    {mbCancel, mrCancel, "Cancelar", QMessageBox::RejectRole},
    {mbAbort, mrAbort, "Abortar", QMessageBox::RejectRole},
    {mbRetry, mrRetry, "Repetir", QMessageBox::AcceptRole},
    {mbIgnore, mrIgnore, "Ignorar", QMessageBox::AcceptRole},
    {mbAll, mrAll, "Todos", QMessageBox::YesRole},
    {mbNoToAll, mrNoToAll, "Não para todos", QMessageBox::NoRole},
    {mbYesToAll, mrYesToAll, "Sim para todos", QMessageBox::YesRole},
    {mbHelp, mrHelp, "Ajuda", QMessageBox::HelpRole},
    {mbClose, mrClose, "Fechar", QMessageBox::RejectRole},
};

const TButtonInfo *Info(TMsgDlgBtn b)
{
    for (const auto &i : kButtons)
        if (i.Button == b)
            return &i;
    return nullptr;
}

// Registered at load so the default service shows real boxes wherever windows are linked.
const bool g_registered = [] {
    TDialogsFactory::SetDefaultServiceFactory([] { return std::make_shared<TMessageBoxDialogService>(); });
    return true;
}();

} // namespace

int TMessageBoxDialogService::Show(const TDialogRequest &request)
{
    QMessageBox box(QApplication::activeWindow());
    switch (request.Type) {
    case TMsgDlgType::mtWarning: box.setIcon(QMessageBox::Warning); break;
    case TMsgDlgType::mtError: box.setIcon(QMessageBox::Critical); break;
    case TMsgDlgType::mtInformation: box.setIcon(QMessageBox::Information); break;
    case TMsgDlgType::mtConfirmation: box.setIcon(QMessageBox::Question); break;
    case TMsgDlgType::mtCustom: box.setIcon(QMessageBox::NoIcon); break;
    }
    box.setWindowTitle(request.Title);
    box.setText(request.Text);
    box.setWindowModality(Qt::ApplicationModal);
    if (request.SystemModal)
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);

    QHash<QAbstractButton *, int> results;
    const auto buttons = ButtonsOf(request.Buttons ? request.Buttons : mbOK);
    for (TMsgDlgBtn b : buttons) {
        const auto *i = Info(b);
        QPushButton *pb = box.addButton(QString::fromUtf8(i->Caption), i->Role);
        results.insert(pb, i->Result);
        if (b == request.DefaultButton)
            box.setDefaultButton(pb);
    }
    box.exec();
    // Closing the box without a button counts as its escape button, else as Cancel.
    QAbstractButton *clicked = box.clickedButton();
    if (!clicked)
        clicked = box.escapeButton();
    return results.value(clicked, mrCancel);
}

