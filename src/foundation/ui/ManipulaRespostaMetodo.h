#pragma once
// Shows a method's result to the user: success messages as information, errors as error boxes,
// and moves the focus to the control the result names.
#include "foundation/core/RespostaMetodo.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class IManipulaRespostaMetodo {
public:
    virtual ~IManipulaRespostaMetodo() = default;
    // True for success (its message, when not blank, shown as "Informação"); false for an error
    // (its message shown as "Erro", the named control focused when it can take the focus).
    virtual bool Manipular(const std::shared_ptr<IRespostaMetodo> &resposta) = 0;
};

class TManipulaRespostaMetodo : public IManipulaRespostaMetodo {
public:
    // `janela` is where the named controls are looked for (may be null).
    explicit TManipulaRespostaMetodo(QWidget *janela) : m_janela(janela) {}
    bool Manipular(const std::shared_ptr<IRespostaMetodo> &resposta) override;

private:
    QPointer<QWidget> m_janela;
};
