// The 2020 bank-account files that differ from 2022, each reading the court codes of its bank accounts
// computed in its queries by the rules of ContasTCE2020.h, with no repair of the stored court columns,
// CTB, TRB and TFR finding accounts, details and movements by their account codes:
// - CTB takes the accounts open after the month by their register account, also those without entries
//   (but for a source of binding group 500 or more that never moved), counts every movement (transfers
//   inside one court account included), tells a discount in "10" by its document in capitals and
//   classes the "90"/"91" balances by chart code; the figures of an account and the balances of a body
//   and unit sum the details of every entity of the same codes, and January opens an account of "10"
//   with the balances of its open details alone; an account without source rows is no finding;
// - TRB also takes a transfer inside one account between details of one source and other chart codes,
//   and checks the sources of each transfer (FontesCompativeis); TRB and TFR write a missing check digit
//   as read ("-"), and each origin, its check digit too, lists its own destinations;
// - REC and ARE: a revenue line under its code's origin of any type, named by it (else by its own
//   code), one without origin under its own code, as the reversals; a deduction named by the
//   court's table of deduction codes, by its whole court code, the unit check naming the entry alone
//   and comparing the filled units of every line,
//   the year's collection with its reversals, and the organ and unit of the bank rows those of the
//   revenue record; REC leaves out a deduction whose own code is not in the revenue table, and a
//   heading sums the changes and collections of every entity of its court organ and unit (its
//   accounts the chosen entity's);
// - AEX writes each annulment movement on its own (no sums by entry), with the organ of the entity and
//   the unit of the extra-budget sheet;
// - EXT, AEX, OPS and AOP: OPS without the payroll field, PIX or checks (428 wide), an installment
//   settled by withholdings net of its annulled part; AOP's sources of a document from its negative
//   apportionments alone, as the document;
// - LNC ends the references of types "05" and "11" with "001" and logs an incomplete transfer under
//   its own code.
#include "generation/year2020/Mensal2020B.h"

#include "generation/writers/MensalComum.h"
#include "generation/writers/MensalContabil.h"
#include "generation/year2020/ContasTCE2020.h"
#include "generation/year2020/DmArqs_2020.h"
#include "generation/year2023/Mensal2023.h"
#include "generation/year2024/Escritores2024.h"

TOpcoesCTB OpcoesCTB2020() {
    TOpcoesCTB o = OpcoesCTB2023();
    o.CodigosCalculados = RegrasContasTCE2020();
    o.EncerramentoPelaConta = true;
    o.ExcluiTransferenciasInternas = false;
    o.SoContasAbertasAteOMes = false;
    o.IgnoraMovimentoVazioDoSaldo = false;
    o.ContasAparadas = false;
    o.FonteComoGravada = true;
    o.ContasSemMovimento = true;
    o.DescontoEmMaiusculasNasContas = true;
    o.DescontoEmMaiusculasNasFontes = false;
    o.PelosCodigos = true;
    o.MovimentosDeQualquerEntidade = true;
    o.InicialSoDasContasAbertas = true;
    o.InicialDeQualquerEntidade = false;
    // an account whose details form no source row (a detail of binding group 500 or more that never
    // moved) is written without its "11" and is no finding
    o.SemFontesSemAviso = true;
    return o;
}

// OPS without the payroll field and its checks and without PIX, one order per commitment in the order of
// the commitment numbers; AOP types an annulment of a carried-over commitment as a budget one, takes the
// annulled payment's documents on any account and classes an annulled retention by its allocation; both
// files with the bank accounts of their documents computed by the 2020 rules; the person responsible for
// payments, a foreign creditor and a bank batch by their flags 'S' as stored; the order's description
// written as stored, with its accents
TOpcoesPagamentos OpcoesPagamentos2020() {
    TOpcoesPagamentos o = OpcoesPagamentos2024();
    o.ExigeVersaoTabelas = false;
    o.CodigosCalculados = RegrasContasTCE2020();
    o.ComPix = false;
    o.CampoFolha = false;
    o.DescontoTotalComAnulado = true;
    o.DetalhesPorEmpenho = true;
    o.TipoOPResto = QStringLiteral("2");
    o.DocumentosDeQualquerConta = true;
    o.RetencaoPelaFicha = true;
    o.ResponsavelPagamentoComoGravado = true;
    // a foreign creditor and a bank batch by their flags 'S' as stored (the allocations' flags in any
    // letter case)
    o.EstrangeiroComoGravado = true;
    o.BorderoComoGravado = true;
    o.DescricaoSemAcentos = false;
    // the document's source (record "13") with the detail's group, code and binding group as stored
    o.FonteComoGravada = true;
    return o;
}

// AOP: the annulment of an installment that withholdings settled has no documents, and a document's
// sources are those of its negative apportionments, as the document
TOpcoesPagamentos OpcoesAOP2020() {
    TOpcoesPagamentos o = OpcoesPagamentos2020();
    o.AnulacaoDeDescontoComDocumentos = false;
    o.FontesSoDasAnulacoesNegativas = true;
    return o;
}

// EXT and AEX with the 2020 codes and the account register of the detail's account code; EXT writes
// each receipt and each transfer payment between entities as a source record of its own (a payment order
// outside the transfers sums its payments by account and source); its movements take the sheet's whole
// description
TOpcoesEXT OpcoesEXT2020() {
    TOpcoesEXT o;
    o.CodigosCalculados = RegrasContasTCE2020();
    o.RegistroPelaConta = true;
    o.ExtraDaDespesaEmQualquerCaixa = true;
    o.DescricaoInteiraNosMovimentos = true;
    // the source records "12" with the detail's group, code and binding group as stored
    o.FonteComoGravada = true;
    return o;
}

namespace {

// AEX: one record per annulment movement, under the entity's organ and the extra-budget sheet's unit
TOpcoesEXT OpcoesAEX2020() {
    TOpcoesEXT o = OpcoesEXT2020();
    o.AnulacoesPorMovimento = true;
    return o;
}

} // namespace

TOpcoesREC OpcoesREC2020() {
    TOpcoesREC o;
    // an annulled line is headed by the origin of its own code whatever that code's type, in its
    // heading, its accounts and its sources alike
    o.AnuladasDeTodoTipo = true;
    o.DeducaoPeloCodigoInteiro = true;
    o.UnidadePeloLancamento = true;
    o.CodigosCalculados = RegrasContasTCE2020();
    // an account detail finds its account by the account code
    o.ContaPeloCodigo = true;
    o.DeducoesPelaTabela = true;
    o.AcumuladoDeTodoSinal = true;
    o.OrigemDeTodoTipo = true;
    o.DeducaoComCodigoNaTabela = true;
    // the unit check compares the unit of the entry's account with the unit of its revenue line where
    // both have one, whatever the line's flag: an extra-budgetary line without unit is no error
    o.UnidadeSoEntrePreenchidas = true;
    // the revenues' headings, then the deductions', each part in the order of its codes
    o.RubricasPorParte = true;
    // a heading takes the forecast changes and the collections of every entity on the same court organ,
    // unit and heading, the initial forecast the chosen entity's alone; its bank accounts and sources
    // the chosen entity's collections alone
    o.MovimentosDoOrgao = true;
    // the sources of the "12" records as stored: group, code and binding group one after the other
    o.FonteComoGravada = true;
    o.ContasSoDasEscolhidas = true;
    // ARE leaves out an annulled line whose code the revenue table lacks
    o.AnuladasSoComCodigoNaTabela = true;
    return o;
}

TOpcoesTransferencias OpcoesTransferencias2020() {
    TOpcoesTransferencias o;
    o.FonteComoGravada = true;
    o.CodigosCalculados = RegrasContasTCE2020();
    o.ConfereFontes = true;
    o.DigitoComoLido = true;
    o.PelosCodigos = true;
    return o;
}

TOpcoesLNC OpcoesLNC2020() {
    TOpcoesLNC o = OpcoesLNC2023();
    o.ConfereBancosETransferencias = true;
    o.FonteComoGravada = true;
    o.SomasPorGrupo = true;
    o.RegrasContas = RegrasContasTCE2020();
    o.TransferenciaComCodigoProprio = true;
    return o;
}

void RegistraEscritores2020MensalB(TDmArqs_2020 &g) {
    TDmArqs_2020 *p = &g;
    const QString mensal = TiposGeracao::Mensal;
    g.RegistraEscritor(mensal, QStringLiteral("REC"),
                       [p](const QString &mes) { GeraMensalREC(*p, mes, OpcoesREC2020()); });
    g.RegistraEscritor(mensal, QStringLiteral("ARE"),
                       [p](const QString &mes) { GeraMensalARE(*p, mes, OpcoesREC2020()); });
    g.RegistraEscritor(mensal, QStringLiteral("CTB"),
                       [p](const QString &mes) { GeraMensalCTB(*p, mes, OpcoesCTB2020()); });
    g.RegistraEscritor(mensal, QStringLiteral("TRB"),
                       [p](const QString &mes) { GeraMensalTRB(*p, mes, OpcoesTransferencias2020()); });
    g.RegistraEscritor(mensal, QStringLiteral("TFR"),
                       [p](const QString &mes) { GeraMensalTFR(*p, mes, OpcoesTransferencias2020()); });
    g.RegistraEscritor(mensal, QStringLiteral("EXT"),
                       [p](const QString &mes) { GeraMensalEXT(*p, mes, OpcoesEXT2020()); });
    g.RegistraEscritor(mensal, QStringLiteral("AEX"),
                       [p](const QString &mes) { GeraMensalAEX(*p, mes, OpcoesAEX2020()); });
    g.RegistraEscritor(mensal, QStringLiteral("OPS"),
                       [p](const QString &mes) { GeraMensalOPS(*p, mes, OpcoesPagamentos2020()); });
    g.RegistraEscritor(mensal, QStringLiteral("AOP"),
                       [p](const QString &mes) { GeraMensalAOP(*p, mes, OpcoesAOP2020()); });
    g.RegistraEscritor(mensal, QStringLiteral("LNC"),
                       [p](const QString &mes) { GeraMensalLNC(*p, mes, OpcoesLNC2020()); });
}
