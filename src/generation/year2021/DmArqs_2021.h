#pragma once
// The generator of the 2021 exercise: the 2020 generator under its own profile; the writers whose
// queries or rules differ in 2021 are registered over the 2020 ones.
#include "generation/year2020/DmArqs_2020.h"

// The planning options of 2021.
TOpcoesLoa OpcoesLoa2021();

class TDmArqs_2021 : public TDmArqs_2020 {
    Q_OBJECT
public:
    explicit TDmArqs_2021(const TContextoGeracao &contexto, QObject *owner = nullptr);

    // The 2020 run rules with the exercise 2021, the user's file list and the flag to leave the
    // accounting movement out.
    static TPerfilGeracao Perfil2021();

protected:
    // For an exercise built on 2021: its own profile, the 2021 writers registered.
    TDmArqs_2021(const TPerfilGeracao &perfil, const TContextoGeracao &contexto, QObject *owner);
};
