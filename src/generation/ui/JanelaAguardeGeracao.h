#pragma once
// The program's wait window (TfrmAguardeVista) as the generation run's wait window.
#include "generation/core/AguardeGeracao.h"

class TJanelaAguardeGeracao final : public IJanelaAguardeGeracao {
public:
    void Mostrar(const QString &texto) override;
    void Fechar() override;
    // Installs it for the runs unless a wait window is already installed.
    static void Instalar();
};
