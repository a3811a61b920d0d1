#include "generation/year2023/DmArqs_2023.h"

#include "generation/year2023/Mensal2023.h"

TPerfilGeracao TDmArqs_2023::Perfil2023() {
    TPerfilGeracao p = Perfil2024();
    p.Exercicio = 2023;
    return p;
}

TDmArqs_2023::TDmArqs_2023(const TContextoGeracao &contexto, QObject *owner)
    : TDmArqs_2023(Perfil2023(), contexto, owner) {
    setObjectName(QStringLiteral("DmArqs_2023"));
}

TDmArqs_2023::TDmArqs_2023(const TPerfilGeracao &perfil, const TContextoGeracao &contexto, QObject *owner)
    : TDmArqs_2024(perfil, contexto, owner) {
    RegistraEscritores2023Mensal(*this);
}
