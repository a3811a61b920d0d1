#include "generation/year2020/DmArqs_2020.h"

#include "generation/writers/LoaComum.h"
#include "generation/year2020/Balanco2020.h"
#include "generation/year2020/Mensal2020.h"
#include "generation/year2020/Mensal2020B.h"

#include <algorithm>

namespace {

// Moves the entries of a list into the order of the given codes (codes not named keep their place
// after the named ones).
QList<TArquivoLeiaute> NaOrdem(const QList<TArquivoLeiaute> &lista, const QStringList &codigos) {
    QList<TArquivoLeiaute> r;
    for (const QString &c : codigos)
        for (const TArquivoLeiaute &a : lista)
            if (a.Codigo == c)
                r << a;
    for (const TArquivoLeiaute &a : lista)
        if (!codigos.contains(a.Codigo))
            r << a;
    return r;
}

} // namespace

TPerfilGeracao TDmArqs_2020::Perfil2020() {
    TPerfilGeracao p = Perfil2022();
    p.Exercicio = 2020;
    // The monthly run of 2020 writes the contracts before the carried-over commitments, and the debt
    // and fiscal complements before the funds detail.
    p.ArquivosMensal =
        NaOrdem(p.ArquivosMensal, {"IDE", "ORGAO", "ISI", "UOC", "REC", "ARE", "AOC", "COB", "EMP", "ANL",
                                   "EOC", "LQD",   "ALQ", "EXT", "AEX", "OPS", "AOP", "CON", "RSP", "CTB",
                                   "TRB", "CVC",   "ECL", "DMR", "TFR", "DCL", "DIC", "PAR", "DFR", "AAL",
                                   "PCT", "LNC",   "ABL", "RPL", "HBL", "JGL", "HML", "PRL", "ARP", "DSI"});
    // The run has no file list: the order above is the one written.
    p.MensalSemListaApos.clear();
    // Every file of the type, always: the screen's list and the flag to leave the accounting movement
    // out are not taken (the journal-sequence stop always applies).
    p.AceitaListaArquivos = false;
    p.AceitaIgnorarMovContabil = false;
    p.MensagemInconsistencias = QStringLiteral("Existem inconsistências a serem corrigidas!!!");
    return p;
}

// The planning files of 2020 are those of 2022 but for: the LDO_META codes of the fiscal targets, and
// LPP's amending laws, those in force before the first day of the exercise (one in force on that day
// is a candidate for the plan law instead); ORGAO and UOC with "00" for an entity of an unmapped type;
// ISI reading the client record before its file; LOC keeping the budget law's digits without a warning.
TOpcoesLoa OpcoesLoa2020() {
    TOpcoesLoa o = OpcoesLoa2022();
    o.CodigosMetas = {1, 3, 5, 6, 8};
    o.AlteracaoDoPrimeiroDia = false;
    o.TipoSemMapaPelaUnidade = false;
    o.ConsultaClienteISI = true;
    o.LeiDoOrcamentoSemAviso = true;
    return o;
}

TDmArqs_2020::TDmArqs_2020(const TContextoGeracao &contexto, QObject *owner)
    : TDmArqs_2020(Perfil2020(), contexto, owner) {
    setObjectName(QStringLiteral("DmArqs_2020"));
}

TDmArqs_2020::TDmArqs_2020(const TPerfilGeracao &perfil, const TContextoGeracao &contexto, QObject *owner)
    : TDmArqs_2022(perfil, contexto, owner) {
    RegistraEscritoresLoa(*this, OpcoesLoa2020());
    RegistraEscritores2020Balanco(*this);
    RegistraEscritores2020Mensal(*this);
    RegistraEscritores2020MensalB(*this);
}
