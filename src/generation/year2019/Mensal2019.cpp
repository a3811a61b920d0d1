// The 2019 monthly writers that differ from 2020:
// - EMP and ANL link a commitment to its own contract only, also one whose legal basis reads "not
//   applicable", with the contract's own unit and year;
// - EMP takes the modality and the direct-procurement tests from the commitment's procurement text,
//   and logs a dispensation or non-competitive procurement without legal basis;
// - RSP takes the initial value from the commitment of origin alone: a record without origin key has
//   none (2020 falls back on the record's own rows).
// The other monthly writers are 2020's.
#include "generation/year2019/Mensal2019.h"

#include "generation/writers/MensalComum.h"
#include "generation/year2019/DmArqs_2019.h"
#include "generation/year2020/Mensal2020.h"
#include "generation/year2024/Escritores2024.h"

TOpcoesEmpenhos OpcoesEmpenhos2019() {
    TOpcoesEmpenhos o = OpcoesEmpenhos2020();
    o.SoContratoDoEmpenho = true;
    o.ModalidadeDoEmpenho = true;
    o.ExigeFundamentoLegal = true;
    return o;
}

TOpcoesRSP OpcoesRSP2019() {
    TOpcoesRSP o = OpcoesRSP2020();
    o.OriginalSoDaOrigem = true;
    return o;
}

void RegistraEscritores2019Mensal(TDmArqs_2019 &g) {
    TDmArqs_2019 *p = &g;
    const QString mensal = TiposGeracao::Mensal;
    g.RegistraEscritor(mensal, QStringLiteral("EMP"), [p](const QString &mes) {
        GeraMensalEMP(*p, mes, VerificadorGrupoVinculo(*p), OpcoesEmpenhos2019());
    });
    // the annulments keep the 2020 rules but for their contracts
    g.RegistraEscritor(mensal, QStringLiteral("ANL"), [p](const QString &mes) {
        TOpcoesEmpenhos o = OpcoesEmpenhos2024();
        o.SoContratoDoEmpenho = true;
        GeraMensalANL(*p, mes, o);
    });
    g.RegistraEscritor(mensal, QStringLiteral("RSP"),
                       [p](const QString &mes) { GeraMensalRSP(*p, mes, OpcoesRSP2019()); });
}
