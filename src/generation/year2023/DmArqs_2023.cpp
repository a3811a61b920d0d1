#include "generation/year2023/DmArqs_2023.h"

#include "generation/writers/LoaComum.h"
#include "generation/year2023/Balanco2023.h"
#include "generation/year2023/Mensal2023.h"
#include "generation/year2024/Escritores2024.h"

// The planning files of 2023 are those of 2024 but for: AMP without the "00" before its sequence;
// ORGAO with every entity's manager, else the entity register's CPF; an amending law in force from
// 1 January as a candidate for the plan law; the plan and guidelines laws numbered by their text read
// as a whole number; the LDO_META codes of the fiscal targets; REC and DSP with the source code's
// second part written without leading zeros; LOC with the budget law's digits and no warning of its
// own.
TOpcoesLoa OpcoesLoa2023() {
    TOpcoesLoa o = OpcoesLoa2024();
    o.ZerosAntesDaSequenciaAMP = false;
    o.CpfDoChefeDeGoverno = false;
    o.LeiDoPlanoPelaVigencia = true;
    o.LeiComoInteiro = true;
    o.CodigosMetas = {1, 8, 15, 18, 17};
    o.FormaFonteOrcamento = TFormaCodigoFonte::SemZeros;
    o.LeiDoOrcamentoSemAviso = true;
    return o;
}

TPerfilGeracao TDmArqs_2023::Perfil2023() {
    TPerfilGeracao p = Perfil2024();
    p.Exercicio = 2023;
    // The bank-account and annulment repairs leave the session contexts alone.
    p.ContextoNasCorrecoes = false;
    return p;
}

TDmArqs_2023::TDmArqs_2023(const TContextoGeracao &contexto, QObject *owner)
    : TDmArqs_2023(Perfil2023(), contexto, owner) {
    setObjectName(QStringLiteral("DmArqs_2023"));
}

TDmArqs_2023::TDmArqs_2023(const TPerfilGeracao &perfil, const TContextoGeracao &contexto, QObject *owner)
    : TDmArqs_2024(perfil, contexto, owner) {
    RegistraEscritoresLoa(*this, OpcoesLoa2023());
    RegistraEscritores2023Mensal(*this);
    RegistraEscritores2023Balanco(*this);
}
