/*
 * Builds the rules object from the client record, either as one shared instance made on demand or
 * as a fresh object for start-up.
 */
#include "chart_of_accounts/PcaspObj.h"

#include "chart_of_accounts/PCASPDataQUVA.h"
#include "chart_of_accounts/TPCASP.h"
#include "foundation/core/DM.h"

namespace {
std::shared_ptr<IPCASP> &Instancia() {
    static std::shared_ptr<IPCASP> instancia;
    return instancia;
}

// Without a data module the answer is -1, which TPCASP takes as no entity.
int EntidadeCliente() {
    TDM *dm = TDM::Instance();
    return dm ? dm->CadCli().DB() : -1;
}
} // namespace

std::shared_ptr<IPCASP> PcaspObj::getInstance() {
    std::shared_ptr<IPCASP> &instancia = Instancia();
    if (!instancia) {
        TDM &dm = DM();
        if (!dm.qrCliente.Active())
            dm.qrCliente.Open();
        const QString exercicio = dm.qrCliente.FieldByName(QStringLiteral("MEXER")).AsString().trimmed();
        const QString estado = dm.qrCliente.FieldByName(QStringLiteral("EST")).AsString().trimmed();
        // The assignment happens after the constructor has returned, so an exception leaves the
        // pointer empty for the next attempt.
        instancia = std::make_shared<TPCASP>(estado, exercicio, std::make_shared<TPCASPDataQUVA>(),
                                             EntidadeCliente());
    }
    return instancia;
}

// Callers already holding the pointer keep the old object alive; later getInstance calls build
// another.
void PcaspObj::Liberar() {
    Instancia().reset();
}

std::shared_ptr<IPCASP> CriarRegrasPCASPInicio(const QString &estado, int exercicio) {
    return std::make_shared<TPCASP>(estado, QString::number(exercicio), std::make_shared<TPCASPDataQUVA>(),
                                    EntidadeCliente());
}
