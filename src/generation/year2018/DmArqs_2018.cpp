#include "generation/year2018/DmArqs_2018.h"

#include "generation/year2018/Balanco2018.h"
#include "generation/year2018/Licitacoes2018.h"
#include "generation/year2018/Mensal2018.h"

TPerfilGeracao TDMArqs_2018::Perfil2018() {
    TPerfilGeracao p = Perfil2019();
    p.Exercicio = 2018;
    return p;
}

TOpcoesLoa OpcoesLoa2018() {
    return OpcoesLoa2019();
}

TDMArqs_2018::TDMArqs_2018(const TContextoGeracao &contexto, QObject *owner)
    : TDmArqs_2019(Perfil2018(), contexto, owner) {
    setObjectName(QStringLiteral("DMArqs_2018"));
    RegistraEscritores2018Mensal(*this);
    RegistraEscritores2018Licitacoes(*this);
    RegistraEscritoresLoa(*this, OpcoesLoa2018());
    RegistraEscritores2018Balanco(*this);
}
