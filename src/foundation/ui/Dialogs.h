#pragma once
// The message boxes behind the dialog service (foundation/core/Dialogs.h).
#include "foundation/core/Dialogs.h"

// The real service: a QMessageBox with Portuguese button texts. The program installs it at start-up
// (TDialogsFactory::SetService); nothing registers it behind the program's back.
class TMessageBoxDialogService : public IDialogService {
public:
    int Show(const TDialogRequest &request) override;
};
