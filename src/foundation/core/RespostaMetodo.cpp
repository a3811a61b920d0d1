/*
 * Gathers the outcome of a method in one object that starts as success; the setters return the
 * object so that calls can be chained. Errors add to the text already there, so several failed
 * checks end in one message.
 */
#include "foundation/core/RespostaMetodo.h"

namespace {

class TRespostaMetodoImpl final : public IRespostaMetodo {
public:
    TTipoResposta GetTipoResposta() const override { return m_tipo; }
    IRespostaMetodo &SetTipoResposta(TTipoResposta tipo) override {
        m_tipo = tipo;
        return *this;
    }
    QString GetMensagem() const override { return m_mensagem; }
    QString GetComponenteFocus() const override { return m_componente; }
    IRespostaMetodo &Erro(const QString &mensagem, const QString &componenteFocus) override {
        m_tipo = TTipoResposta::trErro;
        if (!componenteFocus.isEmpty())
            m_componente = componenteFocus;
        return AdicionarMensagem(mensagem);
    }
    IRespostaMetodo &AdicionarMensagem(const QString &mensagem) override {
        // A message of blanks only counts as none and is replaced.
        if (m_mensagem.trimmed().isEmpty())
            m_mensagem = mensagem;
        else
            m_mensagem += QLatin1Char('\n') + mensagem;
        return *this;
    }

private:
    TTipoResposta m_tipo = TTipoResposta::trSucesso;
    QString m_mensagem;
    QString m_componente;
};

} // namespace

std::shared_ptr<IRespostaMetodo> TRespostaMetodo::New() {
    return std::make_shared<TRespostaMetodoImpl>();
}
