#pragma once
// The generator of the 2024 exercise: the 2025 generator under its own profile; the writers whose
// queries or rules differ in 2024 are replaced by the year's own (Escritores2024.h).
#include "generation/year2025/DmArqs_2025.h"

class TDmArqs_2024 : public TDmArqs_2025 {
    Q_OBJECT
public:
    explicit TDmArqs_2024(const TContextoGeracao &contexto, QObject *owner = nullptr);

    // The 2025 file lists and run rules with the exercise 2024.
    static TPerfilGeracao Perfil2024();
    // Legal text of a direct-procurement legal-basis code of 2024: the older law's codes only.
    static QString TextoFundamentoLegal(const QString &Codigo);

protected:
    // For an older exercise built on 2024: its own profile, the 2024 writers registered.
    TDmArqs_2024(const TPerfilGeracao &perfil, const TContextoGeracao &contexto, QObject *owner);
};
