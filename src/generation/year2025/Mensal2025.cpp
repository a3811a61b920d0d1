// The monthly writers of 2025 that differ from 2026: the entity file ORGAO tells a unit in use by the
// plan actions of the older plan tables; ORGAO and UOC write no telephone of a person whose area code
// or number is empty, no street and number of one whose street is empty and the number 0 of one whose
// house number is empty, as where they are null;
// REC finds the bank accounts of a heading by their court organ and unit read as numbers, takes the
// changes and collections of every entity of the chosen entity's court organ and a deduction only with its
// own code in the revenue table; AOC writes its
// laws once per authorised value and reads the credit kinds of its laws, decrees and new sources as stored;
// EMP takes a commitment's own legal basis only when it is filled.
#include "generation/year2025/DmArqs_2025.h"
#include "generation/year2025/Escritores2025.h"
#include "generation/writers/MensalComum.h"

void RegistraEscritores2025Mensal(TDmArqs_2025 &g) {
    TDmArqs_2025 *p = &g;
    g.RegistraEscritor(TiposGeracao::Mensal, QStringLiteral("ORGAO"), [p](const QString &mes) {
        TOpcoesMensalORGAO opcoes;
        opcoes.AcoesPlano = TAcoesPlano::PpaAcoes;
        opcoes.VaziosComoNulos = true;
        GeraMensalORGAO(*p, mes, opcoes);
    });
    g.RegistraEscritor(TiposGeracao::Mensal, QStringLiteral("UOC"), [p](const QString &mes) {
        TOpcoesUOC opcoes;
        opcoes.VaziosComoNulos = true;
        GeraMensalUOC(*p, mes, opcoes);
    });
    // a detail stored "01" is organ 1, as the heading's court codes read; the unit check compares the
    // extra-budgetary flag with 'S', which leaves out a line without flag; a heading takes the forecast
    // changes and collections of every entity of the chosen entity's court organ on the same court unit
    // and heading (the initial forecast and the bank accounts the chosen entity's alone); a deduction
    // counts only when its own revenue code is in the revenue table
    g.RegistraEscritor(TiposGeracao::Mensal, QStringLiteral("REC"),
                       [p](const QString &mes) { GeraMensalREC(*p, mes, OpcoesREC2025()); });
    // ARE reads an annulled line with its revenue code's row: a line whose code the revenue table lacks
    // is left out
    g.RegistraEscritor(TiposGeracao::Mensal, QStringLiteral("ARE"), [p](const QString &mes) {
        TOpcoesREC opcoes;
        opcoes.AnuladasSoComCodigoNaTabela = true;
        GeraMensalARE(*p, mes, opcoes);
    });
    g.RegistraEscritor(TiposGeracao::Mensal, QStringLiteral("AOC"),
                       [p](const QString &mes) { GeraMensalAOC(*p, mes, OpcoesAOC2025()); });
    g.RegistraEscritor(TiposGeracao::Mensal, QStringLiteral("EMP"), [p](const QString &mes) {
        GeraMensalEMP(*p, mes, VerificadorGrupoVinculo(*p), OpcoesEmpenhos2025());
    });
}

TOpcoesREC OpcoesREC2025() {
    TOpcoesREC o;
    o.ContaDoDetalheComoNumero = true;
    o.UnidadeDeLinhaSemMarca = false;
    o.MovimentosDoOrgao = true;
    o.ContasSoDasEscolhidas = true;
    o.DeducaoComCodigoNaTabela = true;
    return o;
}

TOpcoesEmpenhos OpcoesEmpenhos2025() {
    TOpcoesEmpenhos o;
    o.FundamentoDoEmpenhoSoPreenchido = true;
    return o;
}

TOpcoesAOC OpcoesAOC2025() {
    TOpcoesAOC o;
    // a line of no dotation whose credit kind is blank is ordinary for an alteration's type, as one
    // whose kind is null
    o.TipoBrancoSemCredito = true;
    o.SuplementarPorValor = true;
    o.RemanejamentoPorValor = true;
    o.LeisDeCreditoComoGravadas = true;
    o.TipoDeCreditoComoGravado = true;
    o.NovaFonteComCreditoComoGravado = true;
    return o;
}
