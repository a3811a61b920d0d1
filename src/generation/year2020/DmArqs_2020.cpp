#include "generation/year2020/DmArqs_2020.h"

#include "generation/year2020/Mensal2020.h"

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
    p.ArquivosMensal = NaOrdem(p.ArquivosMensal,
                               {"IDE", "ORGAO", "ISI", "UOC", "REC", "ARE", "AOC", "COB", "EMP", "ANL", "EOC",
                                "LQD", "ALQ", "EXT", "AEX", "OPS", "AOP", "CON", "RSP", "CTB", "TRB", "CVC",
                                "ECL", "DMR", "TFR", "DCL", "DIC", "PAR", "DFR", "AAL", "PCT", "LNC", "ABL",
                                "RPL", "HBL", "JGL", "HML", "PRL", "ARP", "DSI"});
    // The run has no file list: the order above is the one written.
    p.MensalSemListaApos.clear();
    return p;
}

TDmArqs_2020::TDmArqs_2020(const TContextoGeracao &contexto, QObject *owner)
    : TDmArqs_2020(Perfil2020(), contexto, owner) {
    setObjectName(QStringLiteral("DmArqs_2020"));
}

TDmArqs_2020::TDmArqs_2020(const TPerfilGeracao &perfil, const TContextoGeracao &contexto, QObject *owner)
    : TDmArqs_2022(perfil, contexto, owner) {
    RegistraEscritores2020Mensal(*this);
}
