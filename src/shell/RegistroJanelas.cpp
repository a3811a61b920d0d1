/*
 * Keeps the windows known by button name in a hash; the one shared registry is built on the first
 * call of Padrao.
 */
#include "shell/RegistroJanelas.h"

TRegistroJanelas &TRegistroJanelas::Padrao() {
    static TRegistroJanelas registro;
    return registro;
}

void TRegistroJanelas::Registrar(const QString &botao, TModoAbertura modo,
                                 std::function<QWidget *(QWidget *)> criar) {
    m_janelas.insert(botao, TJanelaRegistrada{modo, std::move(criar)});
}

void TRegistroJanelas::Remover(const QString &botao) {
    m_janelas.remove(botao);
}

std::optional<TJanelaRegistrada> TRegistroJanelas::Buscar(const QString &botao) const {
    const auto it = m_janelas.constFind(botao);
    // An entry registered with an empty creator counts as missing, so a caller can invoke Criar on
    // any result.
    if (it == m_janelas.constEnd() || !it->Criar)
        return std::nullopt;
    return *it;
}
