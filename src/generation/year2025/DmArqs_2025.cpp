#include "generation/year2025/DmArqs_2025.h"

#include "generation/year2025/Escritores2025.h"

TPerfilGeracao TDmArqs_2025::Perfil2025() {
    TPerfilGeracao p = Perfil2026();
    p.Exercicio = 2025;
    // The answer Yes after errors packs only what was asked to be packed.
    p.CompactaComErrosSemPedido = false;
    // The plan of 2025 lives in the tables before 2026.
    p.AcoesPlanoAnteriores = true;
    // The payroll lookups serve every file of the run once read.
    p.FolhaRelidaPorArquivo = false;
    return p;
}

TDmArqs_2025::TDmArqs_2025(const TContextoGeracao &contexto, QObject *owner)
    : TDmArqs_2025(Perfil2025(), contexto, owner) {
    setObjectName(QStringLiteral("DmArqs_2025"));
}

TDmArqs_2025::TDmArqs_2025(const TPerfilGeracao &perfil, const TContextoGeracao &contexto, QObject *owner)
    : TDmArqs_2026(perfil, contexto, owner) {
    RegistraEscritores2025Loa(*this);
    RegistraEscritores2025Mensal(*this);
    RegistraEscritores2025MensalB(*this);
    RegistraEscritores2025Balanco(*this);
}
