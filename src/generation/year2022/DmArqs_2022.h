#pragma once
// The generator of the 2022 exercise: the 2023 generator under its own profile; the writers whose
// queries or rules differ in 2022 are registered over the 2023 ones (the planning options here, the
// monthly and balance writers in Mensal2022, Mensal2022B and Balanco2022).
#include "generation/year2023/DmArqs_2023.h"

// The planning options of 2022 (the base of the older exercises' options).
TOpcoesLoa OpcoesLoa2022();

class TDmArqs_2022 : public TDmArqs_2023 {
    Q_OBJECT
public:
    explicit TDmArqs_2022(const TContextoGeracao &contexto, QObject *owner = nullptr);

    // The 2023 file lists and run rules with the exercise 2022.
    static TPerfilGeracao Perfil2022();

protected:
    // For an older exercise built on 2022: its own profile, the 2022 writers registered.
    TDmArqs_2022(const TPerfilGeracao &perfil, const TContextoGeracao &contexto, QObject *owner);
};
