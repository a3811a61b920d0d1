#include "generation/year2019/DmArqs_2019.h"

#include "generation/year2019/Balanco2019.h"

TPerfilGeracao TDmArqs_2019::Perfil2019() {
    TPerfilGeracao p = Perfil2020();
    p.Exercicio = 2019;
    return p;
}

TDmArqs_2019::TDmArqs_2019(const TContextoGeracao &contexto, QObject *owner)
    : TDmArqs_2019(Perfil2019(), contexto, owner) {
    setObjectName(QStringLiteral("DmArqs_2019"));
}

TDmArqs_2019::TDmArqs_2019(const TPerfilGeracao &perfil, const TContextoGeracao &contexto, QObject *owner)
    : TDmArqs_2020(perfil, contexto, owner) {
    RegistraEscritores2019Balanco(*this);
}
