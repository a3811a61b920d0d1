/*
 * Shows a method's response to the user and tells the caller whether to go on: true for a missing
 * or successful response, false for any other, after an error message and an attempt to focus the
 * control it names.
 */
#include "foundation/ui/ManipulaRespostaMetodo.h"

#include "foundation/ui/Dialogs.h"

bool TManipulaRespostaMetodo::Manipular(const std::shared_ptr<IRespostaMetodo> &resposta) {
    if (!resposta)
        return true;
    const QString msg = resposta->GetMensagem();
    if (resposta->GetTipoResposta() == TTipoResposta::trSucesso) {
        if (!msg.trimmed().isEmpty())
            TDialogsFactory::Info(msg);
        return true;
    }
    if (!msg.trimmed().isEmpty())
        TDialogsFactory::Error(msg);
    const QString nome = resposta->GetComponenteFocus().trimmed();
    if (m_janela && !nome.isEmpty()) {
        QWidget *alvo = nullptr;
        for (QWidget *w : m_janela->findChildren<QWidget *>())
            if (w->objectName().compare(nome, Qt::CaseInsensitive) == 0) {
                // The first match ends the search, even if it turns out unable to take focus.
                alvo = w;
                break;
            }
        // Only a visible, enabled control that accepts focus can take it.
        if (alvo && alvo->isEnabled() && alvo->isVisible() && alvo->focusPolicy() != Qt::NoFocus)
            alvo->setFocus(Qt::OtherFocusReason);
    }
    return false;
}
