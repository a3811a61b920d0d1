// The 2022 monthly writers of the second group that differ from 2023:
// - the bank-account repair fills no agency with zeros, gives a type only to a detail without one (the
//   linked deposits and investments read by their longer prefixes) and numbers the details without a
//   real bank account by their court detail or ledger account; it runs before the revenue and
//   extra-budget files too, which read the details' court columns: a month's first REC, ARE and AEX
//   are what the same month gives when generated again, never without an account that CTB repairs
//   later in the run;
// - CTB opens January with the opening balances of the details that moved, writes the sources as
//   stored and tells an account without sources as "erro no ctb - reg 11" (as 2023, a discount is told
//   by its document in capitals in the accounts and their sources, and the body and unit balances sum
//   every detail of that body and unit, of any entity); TRB and TFR write the sources as stored;
// - CVC spells the mileage "Kilometragem" and knows no hand compactor of its own (it is a compactor);
// - ECL rebuilds the stock month by month from the purchasing module's balance (the reported month of
//   a kind the month's balance does not list opening with the previous month's computed stock) and
//   names no cost centre in its solution text;
// - LNC checks the bank and transfer details, writes a transfer's source as stored, ends no reference
//   with "001" after its date, keeps the sums of each group of lines apart and takes a transfer's
//   source from the destination detail it reaches.
// DFR, DIC, DCL, PAR, AAL, PCT, the nine trailer-only files and EFP are 2023's.
#include "generation/year2022/Mensal2022B.h"

#include "generation/writers/MensalComum.h"
#include "generation/writers/MensalContabil.h"
#include "generation/year2022/DmArqs_2022.h"
#include "generation/year2023/Mensal2023.h"

namespace {

TRegrasReparoContas ReparoContas2022() {
    TRegrasReparoContas r;
    r.CompletaAgencias = false;
    r.TipoSoDosSemTipo = true;
    r.PrefixoVinculada = QStringLiteral("114419901");
    r.PrefixoAplicacao = QStringLiteral("1111150");
    r.NumeroDasAplicacoes = true;
    return r;
}

TOpcoesCTB OpcoesCTB2022() {
    TOpcoesCTB o = OpcoesCTB2023();
    o.InicialDoCadastroPorConta = false;
    o.FonteComoGravada = true;
    o.SemFontesComoReg11 = true;
    return o;
}

TOpcoesTransferencias OpcoesTransferencias2022() {
    TOpcoesTransferencias o;
    o.FonteComoGravada = true;
    o.NulosNaoComparam = false;
    return o;
}

TOpcoesLNC OpcoesLNC2022() {
    TOpcoesLNC o = OpcoesLNC2023();
    o.ConfereBancosETransferencias = true;
    o.FonteComoGravada = true;
    o.SequenciaAposData = false;
    o.SomasPorGrupo = true;
    o.FonteDoDetalheDeDestino = true;
    return o;
}

} // namespace

TOpcoesECL OpcoesECL2022() {
    TOpcoesECL o;
    o.EstoqueMesAMes = true;
    o.CentroNaSolucao = false;
    // the reported month of a kind its balance does not list opens with the previous month's stock
    o.MesSemLinhaPeloAnterior = true;
    return o;
}

TOpcoesCVC OpcoesCVC2022() {
    TOpcoesCVC o;
    o.NomeQuilometragem = QStringLiteral("Kilometragem");
    return o;
}

void RegistraEscritores2022MensalB(TDmArqs_2022 &g) {
    g.ReparoContas = ReparoContas2022();
    TDmArqs_2022 *p = &g;
    const QString mensal = TiposGeracao::Mensal;
    g.RegistraEscritor(mensal, QStringLiteral("CTB"),
                       [p](const QString &mes) { GeraMensalCTB(*p, mes, OpcoesCTB2022()); });
    g.RegistraEscritor(mensal, QStringLiteral("TRB"),
                       [p](const QString &mes) { GeraMensalTRB(*p, mes, OpcoesTransferencias2022()); });
    g.RegistraEscritor(mensal, QStringLiteral("TFR"),
                       [p](const QString &mes) { GeraMensalTFR(*p, mes, OpcoesTransferencias2022()); });
    g.RegistraEscritor(mensal, QStringLiteral("CVC"),
                       [p](const QString &mes) { GeraMensalCVC(*p, mes, OpcoesCVC2022()); });
    g.RegistraEscritor(mensal, QStringLiteral("ECL"),
                       [p](const QString &mes) { GeraMensalECL(*p, mes, OpcoesECL2022()); });
    g.RegistraEscritor(mensal, QStringLiteral("LNC"),
                       [p](const QString &mes) { GeraMensalLNC(*p, mes, OpcoesLNC2022()); });
}
