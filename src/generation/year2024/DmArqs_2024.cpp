#include "generation/year2024/DmArqs_2024.h"

#include "generation/year2024/Escritores2024.h"
#include "generation/writers/MensalComum.h"

TPerfilGeracao TDmArqs_2024::Perfil2024() {
    TPerfilGeracao p = Perfil2025();
    p.Exercicio = 2024;
    // A run with errors asks about packing only when packing was asked for.
    p.PerguntaCompactarSoComPedido = true;
    // The units without court code are listed once per code, name and type of the entities using them.
    p.UnidadesSemCodigoPorTipoDaEntidade = true;
    return p;
}

QString TDmArqs_2024::TextoFundamentoLegal(const QString &Codigo) {
    return ::TextoFundamentoLegal(Codigo, false);
}

TDmArqs_2024::TDmArqs_2024(const TContextoGeracao &contexto, QObject *owner)
    : TDmArqs_2024(Perfil2024(), contexto, owner) {
    setObjectName(QStringLiteral("DmArqs_2024"));
}

TDmArqs_2024::TDmArqs_2024(const TPerfilGeracao &perfil, const TContextoGeracao &contexto, QObject *owner)
    : TDmArqs_2025(perfil, contexto, owner) {
    RegistraEscritores2024(*this);
    RegistraEscritores2024B(*this);
    RegistraEscritores2024C(*this);
}
