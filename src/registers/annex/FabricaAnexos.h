#pragma once
// The eleven annexes of the annex screen, by position: number, title and the report module that
// prints each. Annexes whose module is not built yet have none.
#include "registers/annex/RelatorioAnexo.h"

#include <QString>
#include <memory>

struct TAnexoGO {
    QString Numero;
    QString Titulo;
    QString Modulo;
};

class TFabricaAnexosGO {
public:
    static QList<TAnexoGO> Anexos();
    // The module of the annex at that position (0-based), owned by the caller; nullptr when the
    // annex is not available yet.
    static std::unique_ptr<TDMRelatorioAnexoGO> Criar(int posicao, QObject *parent = nullptr,
                                                      TFDConnection *conexao = nullptr);
};
