// The 2021 monthly files from UOC to TRB are those of 2022 (UOC and ANL as 2020 inherits them, LQD as
// 2022 has it, telling a payroll settlement by FOLHA or OUTRO in capitals) but for:
// - AOC reports as a multi-year-plan law ("93") the budget law too;
// - COB writes each work once, when a contract on it was signed in the month or a commitment of the
//   month names it, under the work's own unit;
// - EMP is 2022's (with its payroll id and contract id), and so is ANL (its contract records as 2022's);
// - EMP and OPS take the payroll ids the look-up finds, or without the payroll integration the
//   commitment's FOLHA_CTRL_ID and the order's FOLHA_ID_COLARE;
// - EOC finds a commitment's work by its number;
// - ALQ reads the annulments' documents as stored (nothing is copied into the database);
// - AEX writes one "10" per annulment movement, each but a retention's followed by its own "11" and
//   "12", under the entity's organ and the sheet's unit;
// - CON is the trailer alone;
// - REC and ARE take the organ and unit of the revenue line, name a line by its origin code's name and
//   a deduction by the court's table, count the reversals in the year's collection and check the units
//   only where the account and the line both have one; REC leaves out a deduction whose own code is
//   not in the revenue table;
// - RSP tells carried-over commitments apart by their previous-year key;
// - OPS gives each commitment of an order its own "10" with its own details, in commitment-number
//   order; AOP reports a carried-over annulment of kind "2", matches its documents whichever account
//   paid and classes a retention by its allocation;
// - CTB lists every open account, moved or not, drops one closed by the month's end, logs no account
//   without sources and reads the discount document of the sources as written; TRB also takes a transfer between accounts of different executing units; both
//   find accounts, details and movements by their account codes; TRB writes a missing check digit as
//   read ("-"), as TFR does.
// The bank accounts of REC, ARE, EXT, AEX, OPS, AOP, CTB and TRB are computed in the queries under the
// 2021 court rules (no repair of the stored court columns).
#include "generation/year2021/Mensal2021B.h"

#include "generation/writers/MensalComum.h"
#include "generation/writers/MensalContabil.h"
#include "generation/year2021/ContasTCE2021.h"
#include "generation/year2021/DmArqs_2021.h"
#include "generation/year2022/Mensal2022.h"
#include "generation/year2023/Mensal2023.h"

namespace {

TOpcoesAOC OpcoesAOC2021() {
    TOpcoesAOC o = OpcoesAOC2022();
    o.PpaSemLeiOrcamento = false;
    return o;
}

TOpcoesCOB OpcoesCOB2021() {
    TOpcoesCOB o;
    o.ContratoOuEmpenhoDoMes = true;
    return o;
}

TOpcoesEOC OpcoesEOC2021() {
    TOpcoesEOC o = OpcoesEOC2022();
    o.ObraPeloNumero = true;
    return o;
}

TOpcoesEXT OpcoesEXT2021() {
    TOpcoesEXT o = OpcoesEXT2022();
    o.CodigosCalculados = RegrasContasTCE2021();
    return o;
}

TOpcoesEXT OpcoesAEX2021() {
    TOpcoesEXT o = OpcoesEXT2021();
    o.AnulacoesPorMovimento = true;
    return o;
}

TOpcoesREC OpcoesREC2021() {
    TOpcoesREC o = OpcoesREC2022();
    o.CodigosCalculados = RegrasContasTCE2021();
    o.ContaPeloCodigo = true;
    o.DeducoesPelaTabela = true;
    o.AcumuladoDeTodoSinal = true;
    o.UnidadeSoEntrePreenchidas = true;
    o.NomePelaOrigem = true;
    // ARE, as the later exercises', leaves out a line whose code the revenue table lacks
    o.AnuladasSoComCodigoNaTabela = true;
    return o;
}

TOpcoesRSP OpcoesRSP2021() {
    TOpcoesRSP o = OpcoesRSP2022();
    o.PelaChaveAnterior = true;
    return o;
}

TOpcoesPagamentos OpcoesPagamentos2021() {
    TOpcoesPagamentos o = OpcoesPagamentos2022();
    o.CodigosCalculados = RegrasContasTCE2021();
    o.DetalhesPorEmpenho = true;
    o.TipoOPResto = QStringLiteral("2");
    o.DocumentosDeQualquerConta = true;
    o.RetencaoPelaFicha = true;
    return o;
}

// CTB as 2022's but for the codes computed from the register (no repair first), the accounts open
// after the month by their register account, every movement counted (transfers inside one court
// account too), every open detail listed, an account without sources left without its "11" in
// silence, a discount told by its document in capitals in the accounts alone (as written in their
// sources), the figures summing the details of every entity of the same codes, and January opening with
// the registered balances of the run's details (of the open accounts for "10"), as in 2020.
TOpcoesCTB OpcoesCTB2021() {
    TOpcoesCTB o = OpcoesCTB2023();
    o.FonteComoGravada = true;
    o.CodigosCalculados = RegrasContasTCE2021();
    o.EncerramentoPelaConta = true;
    o.ExcluiTransferenciasInternas = false;
    o.SoContasAbertasAteOMes = false;
    o.IgnoraMovimentoVazioDoSaldo = false;
    o.ContasAparadas = false;
    o.ContasSemMovimento = true;
    o.SemFontesSemAviso = true;
    o.DescontoEmMaiusculasNasContas = true;
    o.DescontoEmMaiusculasNasFontes = false;
    o.PelosCodigos = true;
    o.MovimentosDeQualquerEntidade = true;
    o.InicialSoDasContasAbertas = true;
    o.InicialDeQualquerEntidade = false;
    return o;
}

TOpcoesTransferencias OpcoesTRB2021() {
    TOpcoesTransferencias o;
    o.FonteComoGravada = true;
    o.CodigosCalculados = RegrasContasTCE2021();
    o.OuUnidadesDiferentes = true;
    o.PelosCodigos = true;
    o.DigitoComoLido = true;
    return o;
}

} // namespace

void RegistraEscritores2021MensalB(TDmArqs_2021 &g) {
    TDmArqs_2021 *p = &g;
    const QString mensal = TiposGeracao::Mensal;
    g.RegistraEscritor(mensal, QStringLiteral("AOC"),
                       [p](const QString &mes) { GeraMensalAOC(*p, mes, OpcoesAOC2021()); });
    g.RegistraEscritor(mensal, QStringLiteral("COB"),
                       [p](const QString &mes) { GeraMensalCOB(*p, mes, OpcoesCOB2021()); });
    g.RegistraEscritor(mensal, QStringLiteral("EMP"), [p](const QString &mes) {
        GeraMensalEMP(*p, mes, VerificadorGrupoVinculo(*p), OpcoesEmpenhos2022());
    });
    g.RegistraEscritor(mensal, QStringLiteral("ANL"),
                       [p](const QString &mes) { GeraMensalANL(*p, mes, OpcoesEmpenhos2022()); });
    g.RegistraEscritor(mensal, QStringLiteral("EOC"),
                       [p](const QString &mes) { GeraMensalEOC(*p, mes, OpcoesEOC2021()); });
    g.RegistraEscritor(mensal, QStringLiteral("AEX"),
                       [p](const QString &mes) { GeraMensalAEX(*p, mes, OpcoesAEX2021()); });
    g.RegistraEscritor(mensal, QStringLiteral("CON"), [p](const QString &mes) { GeraMensalCON(*p, mes); });
    g.RegistraEscritor(mensal, QStringLiteral("REC"),
                       [p](const QString &mes) { GeraMensalREC(*p, mes, OpcoesREC2021()); });
    g.RegistraEscritor(mensal, QStringLiteral("ARE"),
                       [p](const QString &mes) { GeraMensalARE(*p, mes, OpcoesREC2021()); });
    g.RegistraEscritor(mensal, QStringLiteral("EXT"),
                       [p](const QString &mes) { GeraMensalEXT(*p, mes, OpcoesEXT2021()); });
    g.RegistraEscritor(mensal, QStringLiteral("RSP"),
                       [p](const QString &mes) { GeraMensalRSP(*p, mes, OpcoesRSP2021()); });
    g.RegistraEscritor(mensal, QStringLiteral("OPS"),
                       [p](const QString &mes) { GeraMensalOPS(*p, mes, OpcoesPagamentos2021()); });
    g.RegistraEscritor(mensal, QStringLiteral("AOP"),
                       [p](const QString &mes) { GeraMensalAOP(*p, mes, OpcoesPagamentos2021()); });
    g.RegistraEscritor(mensal, QStringLiteral("CTB"),
                       [p](const QString &mes) { GeraMensalCTB(*p, mes, OpcoesCTB2021()); });
    g.RegistraEscritor(mensal, QStringLiteral("TRB"),
                       [p](const QString &mes) { GeraMensalTRB(*p, mes, OpcoesTRB2021()); });
}
