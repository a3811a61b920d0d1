// The 2021 monthly writers that differ from 2020:
// - CVC takes the latest readings of the previous month and of the month;
// - DIC also sums the movements of kind 8 as the month's update;
// - TFR under the 2021 court codes, only between accounts of one executing unit;
// - LNC under the 2021 court codes, the accounts of 2371 with financial indicator 0 in the exercise 2021.
// PCT and LNC hold their trailer alone when the run leaves the accounting movement out, as the shared
// writers do.
#include "generation/year2021/Mensal2021.h"

#include "generation/writers/MensalComum.h"
#include "generation/writers/MensalContabil.h"
#include "generation/year2020/Mensal2020.h"
#include "generation/year2020/Mensal2020B.h"
#include "generation/year2021/ContasTCE2021.h"
#include "generation/year2021/DmArqs_2021.h"

namespace {

TOpcoesCVC OpcoesCVC2021() {
    TOpcoesCVC o = OpcoesCVC2020();
    o.LeituraMaisAlta = false;
    o.LeituraMaisRecenteDoMesAnterior = true;
    return o;
}

TOpcoesDIC OpcoesDIC2021() {
    TOpcoesDIC o = OpcoesDIC2020();
    o.TiposAtualizacao = {2, 8, 11, 12};
    return o;
}

TOpcoesTransferencias OpcoesTFR2021() {
    TOpcoesTransferencias o = OpcoesTransferencias2020();
    o.CodigosCalculados = RegrasContasTCE2021();
    o.MesmaUnidadeExecutora = true;
    return o;
}

} // namespace

TOpcoesLNC OpcoesLNC2021() {
    TOpcoesLNC o = OpcoesLNC2020();
    o.RegrasContas = RegrasContasTCE2021();
    o.ContasSemIndicadorFinanceiro = {QStringLiteral("2371")};
    o.ExercicioSemIndicadorFinanceiro = QStringLiteral("2021");
    return o;
}

void RegistraEscritores2021Mensal(TDmArqs_2021 &g) {
    TDmArqs_2021 *p = &g;
    const QString mensal = TiposGeracao::Mensal;
    g.RegistraEscritor(mensal, QStringLiteral("CVC"),
                       [p](const QString &mes) { GeraMensalCVC(*p, mes, OpcoesCVC2021()); });
    g.RegistraEscritor(mensal, QStringLiteral("DIC"),
                       [p](const QString &mes) { GeraMensalDIC(*p, mes, OpcoesDIC2021()); });
    g.RegistraEscritor(mensal, QStringLiteral("TFR"),
                       [p](const QString &mes) { GeraMensalTFR(*p, mes, OpcoesTFR2021()); });
    g.RegistraEscritor(mensal, QStringLiteral("LNC"),
                       [p](const QString &mes) { GeraMensalLNC(*p, mes, OpcoesLNC2021()); });
}
