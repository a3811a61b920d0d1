#pragma once
// The generator of the 2020 exercise: the 2022 generator under its own profile; the writers whose
// queries or rules differ in 2020 are registered over the 2022 ones.
#include "generation/year2022/DmArqs_2022.h"

// The planning options of 2020 (the base of the exercises built on 2020).
TOpcoesLoa OpcoesLoa2020();

class TDmArqs_2020 : public TDmArqs_2022 {
    Q_OBJECT
public:
    explicit TDmArqs_2020(const TContextoGeracao &contexto, QObject *owner = nullptr);

    // The 2022 run rules with the exercise 2020, its file orders and its run switches.
    static TPerfilGeracao Perfil2020();

protected:
    // For an exercise built on 2020: its own profile, the 2020 writers registered.
    TDmArqs_2020(const TPerfilGeracao &perfil, const TContextoGeracao &contexto, QObject *owner);
};
