#include "generation/year2022/DmArqs_2022.h"

#include "generation/writers/LoaComum.h"
#include "generation/year2022/Balanco2022.h"
#include "generation/year2022/Mensal2022.h"
#include "generation/year2022/Mensal2022B.h"

// The planning files of 2022 are those of 2023 but for: LPP with a pair of records for every amending
// law in force on 1 January; the LDO_META codes of the fiscal targets; REC and DSP with the source code's
// second part written with at least two digits; DSP with the impositive amount of the sources 80, 81 and 82;
// REC's deductions outside the court's table of names, without a name; ISI without a query of its own;
// LOC's budget-law number the digits of the law and of its year, with no warning of its own.
TOpcoesLoa OpcoesLoa2022() {
    TOpcoesLoa o = OpcoesLoa2023();
    o.TodasAsLeisDeAlteracao = true;
    o.CodigosMetas = {1, 9, 16, 19, 21};
    o.FormaFonteOrcamento = TFormaCodigoFonte::Inteiro;
    o.ImpositivaPelaFonte = true;
    o.DeducaoSoComNomeDaTabela = true;
    o.ConsultaClienteISI = false;
    o.LeiDoOrcamentoSemAviso = true;
    return o;
}

TPerfilGeracao TDmArqs_2022::Perfil2022() {
    TPerfilGeracao p = Perfil2023();
    p.Exercicio = 2022;
    // The fields are formatted from the values as they come (no trimming).
    p.Formatador = TVarianteFormatador::SemAparar;
    // The revenue deductions are checked (I.0004), not completed, at the start of a run.
    p.CorrigeDeducoesFundeb = false;
    p.VerificaDeducoesFundeb = true;
    // The payroll ids are looked up in the entity's own mode, a manual commitment by its month.
    p.FolhaSoNoModoDaEntidade = true;
    // A run with errors asks about packing whether or not packing was asked for (a Yes packs only
    // when it was).
    p.PerguntaCompactarSoComPedido = false;
    return p;
}

TDmArqs_2022::TDmArqs_2022(const TContextoGeracao &contexto, QObject *owner)
    : TDmArqs_2022(Perfil2022(), contexto, owner) {
    setObjectName(QStringLiteral("DmArqs_2022"));
}

TDmArqs_2022::TDmArqs_2022(const TPerfilGeracao &perfil, const TContextoGeracao &contexto, QObject *owner)
    : TDmArqs_2023(perfil, contexto, owner) {
    RegistraEscritoresLoa(*this, OpcoesLoa2022());
    RegistraEscritores2022Mensal(*this);
    RegistraEscritores2022MensalB(*this);
    RegistraEscritores2022Balanco(*this);
}
