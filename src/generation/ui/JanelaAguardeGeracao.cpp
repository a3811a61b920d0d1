#include "generation/ui/JanelaAguardeGeracao.h"

#include "foundation/ui/AguardeVista.h"

void TJanelaAguardeGeracao::Mostrar(const QString &texto) {
    TfrmAguardeVista *w = TfrmAguardeVista::Instance();
    w->SetMensagem(texto);
    w->show();
    // The run keeps the event loop busy: paint the text now.
    w->repaint();
}

void TJanelaAguardeGeracao::Fechar() {
    TfrmAguardeVista::Liberar();
}

void TJanelaAguardeGeracao::Instalar() {
    if (!TAguardeGeracao::Janela())
        TAguardeGeracao::SetJanela(std::make_shared<TJanelaAguardeGeracao>());
}
