#pragma once
// Registers the windows of the registers with the main window's buttons.
#include "shell/RegistroJanelas.h"

void RegistrarJanelasRegistros(TRegistroJanelas &registro);
