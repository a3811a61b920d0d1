#include "generation/year2021/DmArqs_2021.h"

#include "generation/year2021/Balanco2021.h"

TPerfilGeracao TDmArqs_2021::Perfil2021() {
    TPerfilGeracao p = Perfil2020();
    p.Exercicio = 2021;
    return p;
}

TDmArqs_2021::TDmArqs_2021(const TContextoGeracao &contexto, QObject *owner)
    : TDmArqs_2021(Perfil2021(), contexto, owner) {
    setObjectName(QStringLiteral("DmArqs_2021"));
}

TDmArqs_2021::TDmArqs_2021(const TPerfilGeracao &perfil, const TContextoGeracao &contexto, QObject *owner)
    : TDmArqs_2020(perfil, contexto, owner) {
    RegistraEscritores2021Balanco(*this);
}
