#include "generation/core/AguardeGeracao.h"

#include "foundation/ui/AguardeVista.h"

TAguardeGeracao::TAguardeGeracao(const QString &texto) {
    TfrmAguardeVista *w = TfrmAguardeVista::Instance();
    w->SetMensagem(texto);
    w->show();
    // The run keeps the event loop busy: paint the text now.
    w->repaint();
}

TAguardeGeracao::~TAguardeGeracao() {
    TfrmAguardeVista::Liberar();
}
