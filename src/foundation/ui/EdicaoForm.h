#pragma once
// Browse and edit modes of the register windows, and switching a panel's inputs between editable
// and read-only.
#include <QWidget>
#include <memory>

// Controls tagged 99 (dynamic property "Tag") stay usable in browse mode.
constexpr int TagSempreEditavel = 99;

// Browse mode: the window's edits, combo boxes, memos, date edits and check boxes whose tag is not
// 99 are disabled and greyed, the navigation buttons (btnIncluir, btnAlterar, btnExcluir,
// btnImprimir, btnPesquisar/btnLocalizar, btnSair) enabled and confirm/cancel (btnOk/btnConfirmar,
// btnCancel/btnCancelar) disabled. Buttons are recognised by object name, ignoring case.
void DesabilitaEdicaoForm(QWidget *form);
// Edit mode, the mirror of browse mode.
void HabilitaEdicaoForm(QWidget *form);

class IAtivaDesativa {
public:
    virtual ~IAtivaDesativa() = default;
    // For a panel: each control whose parent is the panel becomes editable or read-only; edits
    // through their read-only flag, combo boxes and check boxes through their enabled flag.
    virtual void AtivarDesativar(QWidget *componente, bool ativar) = 0;
};

class TAtivaDesativa : public IAtivaDesativa {
public:
    void AtivarDesativar(QWidget *componente, bool ativar) override;
};
