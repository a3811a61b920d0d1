/*
 * Turns a dialog request into an application-modal QMessageBox and returns the modal result of the
 * button that ended it. Show builds the buttons one by one from the request's set, with caption
 * and result from the dialog layer and the box role from RoleOf. A local table maps each button
 * back to its result, so callers see the dialog layer's codes and not Qt's.
 */
#include "foundation/ui/Dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QMessageBox>
#include <QMutex>
#include <QPushButton>
#include <QThread>

namespace {

// The box role of each button; its caption and result come from the dialog layer.
QMessageBox::ButtonRole RoleOf(TMsgDlgBtn b) {
    switch (b) {
    case mbYes:
    case mbAll:
    case mbYesToAll:
        return QMessageBox::YesRole;
    case mbNo:
    case mbNoToAll:
        return QMessageBox::NoRole;
    case mbOK:
    case mbRetry:
    case mbIgnore:
        return QMessageBox::AcceptRole;
    case mbCancel:
    case mbAbort:
    case mbClose:
        return QMessageBox::RejectRole;
    case mbHelp:
        return QMessageBox::HelpRole;
    }
    // A value outside the listed ones drops out of the switch and counts as an accepting button.
    return QMessageBox::AcceptRole;
}

} // namespace

int TMessageBoxDialogService::Show(const TDialogRequest &request) {
    QMessageBox box(QApplication::activeWindow());
    switch (request.Type) {
    case TMsgDlgType::mtWarning:
        box.setIcon(QMessageBox::Warning);
        break;
    case TMsgDlgType::mtError:
        box.setIcon(QMessageBox::Critical);
        break;
    case TMsgDlgType::mtInformation:
        box.setIcon(QMessageBox::Information);
        break;
    case TMsgDlgType::mtConfirmation:
        box.setIcon(QMessageBox::Question);
        break;
    case TMsgDlgType::mtCustom:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    box.setWindowTitle(request.Title);
    box.setText(request.Text);
    box.setWindowModality(Qt::ApplicationModal);
    if (request.SystemModal)
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);

    QHash<QAbstractButton *, int> results;
    // An empty set becomes OK alone. Otherwise Qt would add an OK button of its own, which the
    // table does not hold, and pressing it would return mrCancel.
    const auto buttons = ButtonsOf(request.Buttons ? request.Buttons : mbOK);
    for (TMsgDlgBtn b : buttons) {
        QPushButton *pb = box.addButton(CaptionOf(b, request.DialogoDaPlataforma), RoleOf(b));
        results.insert(pb, ModalResultOf(b));
        if (b == request.DefaultButton)
            box.setDefaultButton(pb);
    }
    box.exec();
    // Closing the box without a button counts as its escape button, else as Cancel.
    QAbstractButton *clicked = box.clickedButton();
    if (!clicked)
        clicked = box.escapeButton();
    // A null pointer or a button not in the table gives mrCancel.
    return results.value(clicked, mrCancel);
}
