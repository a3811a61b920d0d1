// The 2020 bank-account files that differ from 2022: CTB, TRB and TFR compute the court codes of every
// detail in their queries (the rules of ContasTCE2020.h) and repair no stored court column; CTB takes
// the accounts open after the month by their register account, counts every movement (transfers
// inside one court account included) and classes the "90"/"91" balances by the chart code; TRB also
// takes a transfer inside one account between details of one source and other chart codes, and checks
// the sources of each transfer (FontesCompativeis).
#include "generation/year2020/Mensal2020B.h"

#include "generation/writers/MensalComum.h"
#include "generation/year2020/ContasTCE2020.h"
#include "generation/year2020/DmArqs_2020.h"
#include "generation/year2023/Mensal2023.h"

namespace {

TOpcoesCTB OpcoesCTB2020() {
    TOpcoesCTB o = OpcoesCTB2023();
    o.CodigosCalculados = RegrasContasTCE2020();
    o.EncerramentoPelaConta = true;
    o.ExcluiTransferenciasInternas = false;
    o.SoContasAbertasAteOMes = false;
    o.IgnoraMovimentoVazioDoSaldo = false;
    o.ContasAparadas = false;
    o.FonteComoGravada = true;
    return o;
}

TOpcoesTransferencias OpcoesTransferencias2020() {
    TOpcoesTransferencias o;
    o.FonteComoGravada = true;
    o.CodigosCalculados = RegrasContasTCE2020();
    o.ConfereFontes = true;
    return o;
}

} // namespace

void RegistraEscritores2020MensalB(TDmArqs_2020 &g) {
    TDmArqs_2020 *p = &g;
    const QString mensal = TiposGeracao::Mensal;
    g.RegistraEscritor(mensal, QStringLiteral("CTB"),
                       [p](const QString &mes) { GeraMensalCTB(*p, mes, OpcoesCTB2020()); });
    g.RegistraEscritor(mensal, QStringLiteral("TRB"),
                       [p](const QString &mes) { GeraMensalTRB(*p, mes, OpcoesTransferencias2020()); });
    g.RegistraEscritor(mensal, QStringLiteral("TFR"),
                       [p](const QString &mes) { GeraMensalTFR(*p, mes, OpcoesTransferencias2020()); });
}
