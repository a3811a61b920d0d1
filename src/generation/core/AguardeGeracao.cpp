/*
 * Keeps one window pointer for the whole process, which each guard copies when built to show and
 * later close that window.
 */
#include "generation/core/AguardeGeracao.h"

namespace {

std::shared_ptr<IJanelaAguardeGeracao> &JanelaInstalada() {
    static std::shared_ptr<IJanelaAguardeGeracao> janela;
    return janela;
}

} // namespace

// The copy keeps the window alive until the destructor, even when SetJanela replaces it meanwhile.
TAguardeGeracao::TAguardeGeracao(const QString &texto) : m_janela(JanelaInstalada()) {
    if (m_janela)
        m_janela->Mostrar(texto);
}

TAguardeGeracao::~TAguardeGeracao() {
    if (m_janela)
        m_janela->Fechar();
}

void TAguardeGeracao::SetJanela(std::shared_ptr<IJanelaAguardeGeracao> janela) {
    JanelaInstalada() = std::move(janela);
}

std::shared_ptr<IJanelaAguardeGeracao> TAguardeGeracao::Janela() {
    return JanelaInstalada();
}
