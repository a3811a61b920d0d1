#pragma once
// The generator of the 2026 exercise: the shared writers under the 2026 profile.
#include "generation/writers/DmArqsEscritores.h"

class TDmArqs_2026 : public TDmArqsEscritores {
    Q_OBJECT
public:
    explicit TDmArqs_2026(const TContextoGeracao &contexto, QObject *owner = nullptr);

    // File lists of the 2026 layouts; every field keeps its width; planning placeholders; packing
    // offered even with errors.
    static TPerfilGeracao Perfil2026();

protected:
    // For an exercise that keeps the 2026 layouts: its own profile, the 2026 writers registered; the
    // year's class then replaces the writers that differ.
    TDmArqs_2026(const TPerfilGeracao &perfil, const TContextoGeracao &contexto, QObject *owner);
};
