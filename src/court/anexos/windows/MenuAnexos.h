#pragma once
// The court client's menu items of the attachment and correlation windows.
#include "court/anexos/ContextoAnexos.h"

#include <QMenu>
#include <QMenuBar>
#include <functional>

// "Anexar documentos" ("Empenhos / Pedidos", "PDF De Homologação") placed before `configuracoes`,
// and "Correlacionar unidades de medida", "Tipos de documento" added to it. `contexto` is read at
// each choice.
void MontarMenuAnexos(QMenuBar *barra, QMenu *configuracoes, QWidget *janela,
                      std::function<TContextoAnexos()> contexto);
