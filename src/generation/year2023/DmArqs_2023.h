#pragma once
// The generator of the 2023 exercise: the 2024 generator under its own profile; the writers whose
// queries or rules differ in 2023 are registered over the 2024 ones.
#include "generation/year2024/DmArqs_2024.h"

struct TOpcoesLoa;
// The planning options of 2023 (the base of the older exercises' own).
TOpcoesLoa OpcoesLoa2023();

class TDmArqs_2023 : public TDmArqs_2024 {
    Q_OBJECT
public:
    explicit TDmArqs_2023(const TContextoGeracao &contexto, QObject *owner = nullptr);

    // The 2024 file lists and run rules with the exercise 2023.
    static TPerfilGeracao Perfil2023();

protected:
    // For an older exercise built on 2023: its own profile, the 2023 writers registered.
    TDmArqs_2023(const TPerfilGeracao &perfil, const TContextoGeracao &contexto, QObject *owner);
};
