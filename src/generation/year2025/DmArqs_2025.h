#pragma once
// The generator of the 2025 exercise. Its files, record widths and layouts are those of 2026, so it is
// the 2026 generator with its own profile; the writers whose queries or rules differ in 2025 are
// replaced by the year's own (Escritores2025.h).
#include "generation/year2026/DmArqs_2026.h"

class TDmArqs_2025 : public TDmArqs_2026 {
    Q_OBJECT
public:
    explicit TDmArqs_2025(const TContextoGeracao &contexto, QObject *owner = nullptr);

    // The 2026 file lists and run rules with the exercise 2025.
    static TPerfilGeracao Perfil2025();

protected:
    // For an exercise that keeps the 2025 writers: its own profile, the 2025 writers registered; the
    // year's class then replaces the writers that differ.
    TDmArqs_2025(const TPerfilGeracao &perfil, const TContextoGeracao &contexto, QObject *owner);
};
