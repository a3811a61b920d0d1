#include "generation/year2019/DmArqs_2019.h"

#include "generation/year2019/Balanco2019.h"
#include "generation/year2019/Mensal2019.h"
#include "generation/year2019/Mensal2019B.h"

TPerfilGeracao TDmArqs_2019::Perfil2019() {
    TPerfilGeracao p = Perfil2020();
    p.Exercicio = 2019;
    // Every line break goes from the values, a lone LF too.
    p.Formatador = TVarianteFormatador::SemQuebras;
    // A balance needs the standard unit of every chosen entity.
    p.VerificaUnidadePadraoBalanco = true;
    // A run with errors says so and packs nothing, with no question.
    p.OfereceCompactarComErros = false;
    p.PerguntaCompactarSoComPedido = false;
    return p;
}

// DSP of 2019 has no impositive amount: records of 49 characters, trailer filler 41; ORGAO lists the
// entities with a budget only; a plan or guidelines law whose number is not a whole number ends the run;
// ISI runs no query of its own.
TOpcoesLoa OpcoesLoa2019() {
    TOpcoesLoa o = OpcoesLoa2020();
    o.ConsultaClienteISI = false;
    o.ValorImpositivoDSP = false;
    o.OrgaosSoDoOrcamento = true;
    o.LeiNaoInteiraInterrompe = true;
    return o;
}

TDmArqs_2019::TDmArqs_2019(const TContextoGeracao &contexto, QObject *owner)
    : TDmArqs_2019(Perfil2019(), contexto, owner) {
    setObjectName(QStringLiteral("DmArqs_2019"));
}

TDmArqs_2019::TDmArqs_2019(const TPerfilGeracao &perfil, const TContextoGeracao &contexto, QObject *owner)
    : TDmArqs_2020(perfil, contexto, owner) {
    RegistraEscritores2019Mensal(*this);
    RegistraEscritores2019MensalB(*this);
    RegistraEscritoresLoa(*this, OpcoesLoa2019());
    RegistraEscritores2019Balanco(*this);
}
