#pragma once
// The windows the main window's buttons open, by button name. Feature subsystems register their
// window here when they are linked in; a button without a registered window tells the user the
// feature is not available yet.
#include <QHash>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

enum class TModoAbertura {
    MDI,      // a maximized MDI child, the only one
    Modal,    // shown modally and freed when closed
    Modeless, // created once, owned by the main window, shown without a modal loop
};

struct TJanelaRegistrada {
    TModoAbertura Modo = TModoAbertura::Modal;
    // Creates the window; `owner` is the main window (the modeless window's owner), may be ignored
    // by MDI and modal windows.
    std::function<QWidget *(QWidget *owner)> Criar;
};

class TRegistroJanelas {
public:
    // The program's registry, filled by app/main.cpp.
    static TRegistroJanelas &Padrao();

    void Registrar(const QString &botao, TModoAbertura modo, std::function<QWidget *(QWidget *)> criar);
    void Remover(const QString &botao);
    std::optional<TJanelaRegistrada> Buscar(const QString &botao) const;

private:
    QHash<QString, TJanelaRegistrada> m_janelas;
};
