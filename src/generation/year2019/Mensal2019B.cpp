// The 2019 monthly writers of contracts, fuel stock, transfers and debt that differ from 2020:
// - CON takes the contracts whose legal basis reads "OUTRO NÃO APLICÁVEL" too, writes a contract
//   without year (M.CON.0008 is the works check), sums a value change's new value by the term alone,
//   and writes a cancellation with a zero date and value of commitments and the cancelled value, in the
//   month of its opening date; it reads an auction and a trading session only from their words;
// - ECL chains the stock from January month by month, its unit that of the first cost centre whose
//   plate is not null (a blank plate too); without such a centre every quantity is zero;
// - TRB checks the sources of a transfer by group and code alone (M.TRB.0001, no M.TRB.0002), and TFR
//   logs a move between sources that may not pass into each other (M.TFR.0001);
// - DIC writes the debts of the module's own register (ZUVGO_DIC) with their monthly details;
// - DFR counts an earlier movement of a group only from the first day of the exercise (2020: of any date).
// - OPS gives each commitment of an order its own "10" with the details of that order and commitment,
//   in the order of the commitment numbers (2020: by order, the details by their classification), and
//   the order's description as stored, as 2020 writes it, and the person responsible for payments by
//   the flag RESP_PAG 'S' in any letter case (2020 as stored);
// - AOP gives an annulled document's sources ("13") every apportionment of the annulling installment
//   (2020: the negative ones alone, as the document "12" does).
// - OPS and AOP report an extra-budget payment or annulment also when its sheet's extra-budget account is
//   not registered, under an empty unit (2020: not at all).
// - REC and ARE take only the "95" deductions by their court code, the other "9" ones by their origin
//   code with the signs turned (the unit check is 2020's, between the filled units of every line, and
//   so are REC's sums over every entity of the court organ); an account detail finds its account by the
//   account code; ARE
//   reads an annulled line under the origin of its code whatever that code's type; both write the
//   revenues' headings first, then the deductions' by their origin, then those by their court code, each
//   part apart (2020: every heading in the order of its codes, the parts summed together).
// - CTB opens January's court account with the details of the accounts open after the month of every
//   entity whose codes are the same (2020 the run's entities'); as in 2020, an account whose details
//   form no source row is written without its "11" and is no finding.
// The other bank files (EXT, AEX, LNC) keep the 2020 registrations: the court bank-account codes of 2019 are
// those of 2020 (RegrasContasTCE2019).
#include "generation/year2019/Mensal2019B.h"

#include "generation/writers/MensalComum.h"
#include "generation/year2019/DmArqs_2019.h"
#include "generation/year2020/ContasTCE2020.h"
#include "generation/year2020/Mensal2020.h"
#include "generation/year2020/Mensal2020B.h"
#include "generation/year2022/Mensal2022B.h"
#include "generation/year2023/Mensal2023.h"

TOpcoesCTB OpcoesCTB2019() {
    TOpcoesCTB o = OpcoesCTB2020();
    o.InicialDeQualquerEntidade = true;
    // (as in 2020) an account whose details form no source row, a detail of binding group 500 or more
    // that never moved, is written without its "11" and is no finding
    return o;
}

TOpcoesCON OpcoesCON2019() {
    TOpcoesCON o;
    o.SemFundamentoNaoAplicavel = false;
    o.AnoObrigatorio = false;
    o.ValorNovoAteAData = false;
    o.CancelamentoComEmpenhos = false;
    return o;
}

TOpcoesECL OpcoesECL2019() {
    TOpcoesECL o = OpcoesECL2022();
    o.EstoqueEncadeado = true;
    o.CentroDePlacaNaoNula = true;
    return o;
}

TOpcoesTransferencias OpcoesTransferencias2019() {
    TOpcoesTransferencias o = OpcoesTransferencias2020();
    o.CodigosCalculados = RegrasContasTCE2019();
    o.ConfereFonteInteira = false;
    o.ConfereFontesTFR = true;
    return o;
}

TRegrasContasTCE RegrasContasTCE2019() {
    return RegrasContasTCE2020();
}

TOpcoesPagamentos OpcoesPagamentos2019() {
    TOpcoesPagamentos o = OpcoesPagamentos2020();
    o.ExtraSemContaRegistrada = true;
    // the person responsible for payments by the flag RESP_PAG 'S', a foreign creditor and a bank batch
    // by their flags 'S', in any letter case
    o.ResponsavelPagamentoComoGravado = false;
    o.EstrangeiroComoGravado = false;
    o.BorderoComoGravado = false;
    return o;
}

TOpcoesPagamentos OpcoesAOP2019() {
    TOpcoesPagamentos o = OpcoesAOP2020();
    o.ExtraSemContaRegistrada = true;
    // a foreign creditor and a bank batch by their flags 'S' in any letter case
    o.EstrangeiroComoGravado = false;
    o.BorderoComoGravado = false;
    // a document's sources take every apportionment of the annulling installment
    o.FontesSoDasAnulacoesNegativas = false;
    return o;
}

TOpcoesREC OpcoesREC2019() {
    TOpcoesREC o = OpcoesREC2020();
    o.DeducoesForaDe95PelaOrigem = true;
    o.AnuladasDeTodoTipo = true;
    // (as in 2020, RubricasPorParte) the revenues' headings, then the deductions' by their origin, then
    // those by their court code
    // (as in 2020) a heading takes the forecast changes and the collections of every entity on the same
    // court organ, unit and heading, the initial forecast and the bank accounts the chosen entity's
    return o;
}

TOpcoesDIC OpcoesDIC2019() {
    TOpcoesDIC o = OpcoesDIC2020();
    o.RegistroDoModulo = true;
    return o;
}

void RegistraEscritores2019MensalB(TDmArqs_2019 &g) {
    TDmArqs_2019 *p = &g;
    const QString mensal = TiposGeracao::Mensal;
    g.RegistraEscritor(mensal, QStringLiteral("REC"),
                       [p](const QString &mes) { GeraMensalREC(*p, mes, OpcoesREC2019()); });
    g.RegistraEscritor(mensal, QStringLiteral("ARE"),
                       [p](const QString &mes) { GeraMensalARE(*p, mes, OpcoesREC2019()); });
    g.RegistraEscritor(mensal, QStringLiteral("CON"),
                       [p](const QString &mes) { GeraMensalCON2020(*p, mes, OpcoesCON2019()); });
    g.RegistraEscritor(mensal, QStringLiteral("ECL"),
                       [p](const QString &mes) { GeraMensalECL(*p, mes, OpcoesECL2019()); });
    g.RegistraEscritor(mensal, QStringLiteral("DIC"),
                       [p](const QString &mes) { GeraMensalDIC(*p, mes, OpcoesDIC2019()); });
    // DFR: a movement of the month and an earlier one of the exercise, by their dates, as it always did in
    // 2019
    g.RegistraEscritor(mensal, QStringLiteral("DFR"), [p](const QString &mes) {
        TOpcoesDFR o = OpcoesDFR2023();
        o.MovimentoPeloMes = false;
        GeraMensalDFR(*p, mes, o);
    });
    g.RegistraEscritor(mensal, QStringLiteral("CTB"),
                       [p](const QString &mes) { GeraMensalCTB(*p, mes, OpcoesCTB2019()); });
    g.RegistraEscritor(mensal, QStringLiteral("TRB"),
                       [p](const QString &mes) { GeraMensalTRB(*p, mes, OpcoesTransferencias2019()); });
    g.RegistraEscritor(mensal, QStringLiteral("TFR"),
                       [p](const QString &mes) { GeraMensalTFR(*p, mes, OpcoesTransferencias2019()); });
    g.RegistraEscritor(mensal, QStringLiteral("OPS"),
                       [p](const QString &mes) { GeraMensalOPS(*p, mes, OpcoesPagamentos2019()); });
    g.RegistraEscritor(mensal, QStringLiteral("AOP"),
                       [p](const QString &mes) { GeraMensalAOP(*p, mes, OpcoesAOP2019()); });
}
