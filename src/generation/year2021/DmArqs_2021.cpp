#include "generation/year2021/DmArqs_2021.h"

#include "generation/writers/LoaComum.h"
#include "generation/year2021/Mensal2021.h"
#include "generation/year2021/Mensal2021B.h"
#include "generation/year2021/Balanco2021.h"

TPerfilGeracao TDmArqs_2021::Perfil2021() {
    TPerfilGeracao p = Perfil2020();
    p.Exercicio = 2021;
    // The run takes the screen's file list and the flag to leave the accounting movement out, and
    // stops on its entry checks with the message that points to the log.
    const TPerfilGeracao comum;
    p.AceitaListaArquivos = comum.AceitaListaArquivos;
    p.AceitaIgnorarMovContabil = comum.AceitaIgnorarMovContabil;
    p.MensagemInconsistencias = comum.MensagemInconsistencias;
    // The screen offers the monthly files in its fixed list, and a run with the list writes them in its
    // order; without a list the run keeps the order of 2020.
    p.MensalSemListaOrdem = p.OrdemSemLista(TiposGeracao::Mensal);
    p.ArquivosMensal = TPerfilGeracao::Padrao2026().ArquivosMensal;
    // A manual payroll commitment is found by its company and number, whatever its month.
    p.FolhaManualSemMes = true;
    return p;
}

// The planning files of 2021 are those of 2020 but for the LDO_META codes of the fiscal targets and
// LPP's amending laws, which count when in force by the first day of the exercise; the law numbers of
// LPP and LDO are read as whole numbers; an entity of an unmapped type takes a unit's type in ORGAO and UOC.
TOpcoesLoa OpcoesLoa2021() {
    TOpcoesLoa o = OpcoesLoa2020();
    o.TipoSemMapaPelaUnidade = true;
    o.LeiComoInteiro = true;
    o.CodigosMetas = {1, 9, 16, 19, 21};
    o.AlteracaoDoPrimeiroDia = true;
    return o;
}

TDmArqs_2021::TDmArqs_2021(const TContextoGeracao &contexto, QObject *owner)
    : TDmArqs_2021(Perfil2021(), contexto, owner) {
    setObjectName(QStringLiteral("DmArqs_2021"));
}

TDmArqs_2021::TDmArqs_2021(const TPerfilGeracao &perfil, const TContextoGeracao &contexto, QObject *owner)
    : TDmArqs_2020(perfil, contexto, owner) {
    RegistraEscritoresLoa(*this, OpcoesLoa2021());
    RegistraEscritores2021Mensal(*this);
    RegistraEscritores2021MensalB(*this);
    RegistraEscritores2021Balanco(*this);
}
