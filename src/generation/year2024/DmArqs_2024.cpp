#include "generation/year2024/DmArqs_2024.h"

#include "generation/year2024/Escritores2024.h"
#include "generation/writers/MensalComum.h"

TPerfilGeracao TDmArqs_2024::Perfil2024() {
    TPerfilGeracao p = Perfil2025();
    p.Exercicio = 2024;
    // Every line reaches the file as it is written, so a run that fails leaves each file as far as
    // it got.
    p.GravaCadaLinha = true;
    return p;
}

QString TDmArqs_2024::TextoFundamentoLegal(const QString &Codigo) {
    return ::TextoFundamentoLegal(Codigo, false);
}

TDmArqs_2024::TDmArqs_2024(const TContextoGeracao &contexto, QObject *owner)
    : TDmArqs_2025(Perfil2024(), contexto, owner) {
    setObjectName(QStringLiteral("DmArqs_2024"));
    RegistraEscritores2024(*this);
    RegistraEscritores2024B(*this);
    RegistraEscritores2024C(*this);
}
