#include "shell/GerenciaForm.h"

#include <QLayout>
#include <QVBoxLayout>

TGerenciaForm::TGerenciaForm(QObject *owner, QWidget *parentForms)
    : QObject(owner), FParentForms(parentForms) {
    if (!owner && !parentForms)
        throw EArgumentNilException(kMsgOwnerParentNil);
}

TGerenciaForm::~TGerenciaForm() {
    // Forgets the docked screen; its owner frees it.
    if (FUltimoFormAberto)
        disconnect(FUltimoFormAberto, nullptr, this, nullptr);
    FUltimoFormAberto = nullptr;
}

void TGerenciaForm::Notification(QObject *obj) {
    // QPointer already cleared itself when the screen went; compare for an early notification.
    if (!FUltimoFormAberto || obj == FUltimoFormAberto.data())
        FUltimoFormAberto = nullptr;
}

void TGerenciaForm::AbrirFormMDI(TFrmBaseZUVGO *form) {
    if (form && form == FUltimoFormAberto.data()) {
        form->raise();
        return;
    }
    if (TFrmBaseZUVGO *anterior = FUltimoFormAberto.data()) {
        disconnect(anterior, nullptr, this, nullptr);
        FUltimoFormAberto = nullptr;
        anterior->close();
        delete anterior;
    }
    if (!form)
        return;

    // Docked: no border, filling the host.
    form->setParent(FParentForms, Qt::Widget);
    if (FParentForms) {
        QLayout *layout = FParentForms->layout();
        if (!layout) {
            layout = new QVBoxLayout(FParentForms);
            layout->setContentsMargins(0, 0, 0, 0);
        }
        layout->addWidget(form);
    }
    FUltimoFormAberto = form;
    connect(form, &QObject::destroyed, this, [this](QObject *obj) { Notification(obj); });

    form->FFormMDI = true;
    form->show();
    // Narrowing by one pixel makes the docked layout recompute.
    form->resize(form->width() - 1, form->height());
}

int TGerenciaForm::AbrirFormModal(TFrmBaseZUVGO *form) {
    if (form && form == FUltimoFormAberto.data())
        throw EZuvError(kMsgJaAbertoMDI);
    if (!form)
        return 0;
    return form->ShowModal();
}
