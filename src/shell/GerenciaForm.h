#pragma once
// The window manager of a host window: one screen docked into a host control at a time, or screens
// opened modally. Docking another screen closes and frees the one docked before.
#include "foundation/ui/FrmBaseZUVGO.h"
#include "platform/Errors.h"

#include <QObject>
#include <QPointer>

class EArgumentNilException : public EZuvError {
public:
    using EZuvError::EZuvError;
    QString ClassName() const override { return QStringLiteral("EArgumentNilException"); }
};

class TGerenciaForm : public QObject {
    Q_OBJECT
public:
    static inline const QString kMsgOwnerParentNil =
        QStringLiteral("Owner e Parent dos Forms não podem ser nil.");
    static inline const QString kMsgJaAbertoMDI =
        QStringLiteral("Não é possível abrir o formulário como Modal, porque já está aberto como MDI.");

    // Raises EArgumentNilException when both are null.
    TGerenciaForm(QObject *owner, QWidget *parentForms);
    ~TGerenciaForm() override;

    // Creates a screen of class T into the variable (unless it holds the screen docked now) and docks it.
    template <class T> void AbrirFormMDI(QPointer<T> &formVar) {
        if (!FUltimoFormAberto || FUltimoFormAberto.data() != formVar.data())
            formVar = new T();
        AbrirFormMDI(static_cast<TFrmBaseZUVGO *>(formVar.data()));
    }
    // Docks an existing screen (null: only closes the docked one).
    void AbrirFormMDI(TFrmBaseZUVGO *form);

    // Creates a screen of class T into the variable and shows it modally; the caller frees it.
    template <class T> int AbrirFormModal(QPointer<T> &formVar) {
        if (FUltimoFormAberto && FUltimoFormAberto.data() == formVar.data())
            throw EZuvError(kMsgJaAbertoMDI);
        formVar = new T();
        return AbrirFormModal(static_cast<TFrmBaseZUVGO *>(formVar.data()));
    }
    // Shows an existing screen modally and returns its modal result (0 for no screen).
    int AbrirFormModal(TFrmBaseZUVGO *form);

    TFrmBaseZUVGO *UltimoFormAberto() const { return FUltimoFormAberto; }
    QWidget *ParentForms() const { return FParentForms; }

private:
    void Notification(QObject *obj);

    QPointer<QWidget> FParentForms;
    QPointer<TFrmBaseZUVGO> FUltimoFormAberto;
};
