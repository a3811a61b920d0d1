/*
 * Takes the default 2026 profile, overrides a few of its fields and passes it to the shared
 * writers' base; only the public constructor sets the object name, so a derived year sets its own.
 */
#include "generation/year2026/DmArqs_2026.h"

TPerfilGeracao TDmArqs_2026::Perfil2026() {
    TPerfilGeracao p = TPerfilGeracao::Padrao2026();
    p.Exercicio = 2026;
    p.Formatador = TVarianteFormatador::Corrigido;
    p.DocumentosLOA = true;
    p.OfereceCompactarComErros = true;
    p.PerguntaPFREmDepuracao = true;
    return p;
}

TDmArqs_2026::TDmArqs_2026(const TContextoGeracao &contexto, QObject *owner)
    : TDmArqs_2026(Perfil2026(), contexto, owner) {
    setObjectName(QStringLiteral("DmArqs_2026"));
}

TDmArqs_2026::TDmArqs_2026(const TPerfilGeracao &perfil, const TContextoGeracao &contexto, QObject *owner)
    : TDmArqsEscritores(perfil, contexto, owner) {}
