#include "generation/year2025/DmArqs_2025.h"
#include "generation/year2025/Escritores2025.h"

#include "generation/writers/LoaComum.h"
#include "generation/writers/MensalContabil.h"

// The planning files of 2025 read the plan from its tables before 2026 and keep the year's rules; the
// law numbers of LPP and LDO are read as whole numbers; ISI reads the client record before it opens its
// file (the screen's bar of its records is sized by that one row); DSP writes the sources of codes 869 and
// 00 of one group each as a record of its own; LOC keeps the digits of the budget law and its year's two
// digits with no warning of its own (the file logs only its six parameter checks).
TOpcoesLoa OpcoesLoa2025() {
    TOpcoesLoa o;
    o.PlanoAnterior = true;
    o.LeiComoInteiro = true;
    o.RazaoSocialDoFornecedor = true;
    o.DeducoesPorOrigem = true;
    o.DotacoesSemValor = true;
    o.ConsultaClienteISI = true;
    o.Fonte869ComoZeroDSP = false;
    o.LeiDoOrcamentoSemAviso = true;
    return o;
}

void RegistraEscritores2025Loa(TDmArqs_2025 &g) {
    RegistraEscritoresLoa(g, OpcoesLoa2025());
    // The chart of accounts goes with a manager of the kind "1 - Gestor/Ordenador Despesa" only.
    TDmArqs_2025 *p = &g;
    g.RegistraEscritor(TiposGeracao::Mensal, QStringLiteral("PCT"), [p](const QString &mes) {
        TOpcoesPCT o;
        o.SoOrdenadorDespesa = true;
        GeraMensalPCT(*p, mes, o);
    });
}
