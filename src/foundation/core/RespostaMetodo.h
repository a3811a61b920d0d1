#pragma once
// The result of a window or data-module method: success or error, a message for the user and the
// name of the control that should take the focus when the result is shown.
#include <QString>
#include <memory>

enum class TTipoResposta { trSucesso = 0, trErro = 1 };

class IRespostaMetodo {
public:
    virtual ~IRespostaMetodo() = default;
    virtual TTipoResposta GetTipoResposta() const = 0;
    virtual IRespostaMetodo &SetTipoResposta(TTipoResposta tipo) = 0;
    virtual QString GetMensagem() const = 0;
    virtual QString GetComponenteFocus() const = 0;
    // Marks the result as an error and appends the message; the control name replaces an earlier one
    // only when given.
    virtual IRespostaMetodo &Erro(const QString &mensagem, const QString &componenteFocus = QString()) = 0;
    // Sets the message when blank, else appends a line break and the text.
    virtual IRespostaMetodo &AdicionarMensagem(const QString &mensagem) = 0;
    bool Sucesso() const { return GetTipoResposta() == TTipoResposta::trSucesso; }
};

class TRespostaMetodo {
public:
    // A new result: success with an empty message.
    static std::shared_ptr<IRespostaMetodo> New();
};
