#include "generation/year2018/DmArqs_2018.h"

#include "generation/year2018/Balanco2018.h"
#include "generation/year2018/Licitacoes2018.h"
#include "generation/year2018/Mensal2018.h"

TPerfilGeracao TDMArqs_2018::Perfil2018() {
    TPerfilGeracao p = Perfil2019();
    p.Exercicio = 2018;
    // Texts trimmed, every line break removed; every field at its width (a blank date too).
    p.Formatador = TVarianteFormatador::AparadoSemQuebras;
    // The balance does not look at the entities' standard unit.
    p.VerificaUnidadePadraoBalanco = false;
    // The chosen entities' court codes: the first one missing stops the run, named alone.
    p.ParaNaPrimeiraEntidadeSemCodigo = true;
    // A consolidated run's archive is ZUVGO_<type>_CONSOLIDADO_<month>.zip.
    p.EntidadeConsolidada = true;
    // The planning run writes its eleven files only; the balance always writes PFR.
    p.DocumentosLOA = false;
    p.PerguntaPFREmDepuracao = false;
    // A run with errors packs (before its error message) only on the development team's desk.
    p.CompactaComErrosEmDesign = true;
    // The entry check of the units without court code: once per unit.
    p.UnidadesSemCodigoPorTipoDaEntidade = false;
    return p;
}

// The planning files of 2018: names with the exercise's two digits; ORGAO every entity with expense
// distribution, with the entity register's CPF; the plan law only the one registered as such; ISI reads
// the client record first; AMP one record per action row (an action in two spheres gives two) with its
// sphere check; the bimonthly schedule from the forecast's P columns; the court's deductions named after
// their origin, one record per deduction row with its own sheet's sources; DSP's element of four digits;
// LOC's budget law the digits of its text and its year's, with no finding of its own.
TOpcoesLoa OpcoesLoa2018() {
    TOpcoesLoa o = OpcoesLoa2019();
    o.OrgaosPeloCadastro = true;
    o.LeiDoPlanoPelaVigencia = false;
    o.DeducoesPorLinha = true;
    o.NomeComAnoDoisDigitos = true;
    o.ConsultaClienteISI = true;
    o.AcoesSemAgregarAMP = true;
    o.CronogramaDasColunasP = true;
    o.DeducaoFundebPelaOrigem = true;
    o.ElementoQuatroDigitosDSP = true;
    o.LeiDoOrcamentoSemAviso = true;
    return o;
}

TDMArqs_2018::TDMArqs_2018(const TContextoGeracao &contexto, QObject *owner)
    : TDmArqs_2019(Perfil2018(), contexto, owner) {
    setObjectName(QStringLiteral("DMArqs_2018"));
    RegistraEscritores2018Mensal(*this);
    RegistraEscritores2018Licitacoes(*this);
    RegistraEscritoresLoa(*this, OpcoesLoa2018());
    RegistraEscritores2018Balanco(*this);
}
