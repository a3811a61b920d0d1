/*
 * Asks the rules object through its own shared pointer, which keeps the object alive meanwhile.
 */
#include "foundation/core/PCASP.h"

#include "foundation/core/DM.h"

bool UsaEstruturaPCASP2018() {
    const std::shared_ptr<IPCASP> regras = DM().PCASP_OBJ;
    if (!regras)
        throw EZuvError(QStringLiteral("As regras do PCASP ainda não foram criadas."));
    return regras->UsaEstruturaPCASP2018();
}
