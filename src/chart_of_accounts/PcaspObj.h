#pragma once
// The process-wide rules object, for code that has no reference to the start-up's one. It carries the
// client record's entity and is made on the first call; a failed creation is tried again next time.
#include "foundation/core/PCASP.h"

class PcaspObj {
public:
    static std::shared_ptr<IPCASP> getInstance();
    // Drops the object (tests, or a program that changes its client record).
    static void Liberar();
};

// The start-up's rules object: state and exercise of the client record, the entity of TDM::CadCli(),
// the main data module's connections. Registered with the main window's services by the program body.
std::shared_ptr<IPCASP> CriarRegrasPCASPInicio(const QString &estado, int exercicio);
