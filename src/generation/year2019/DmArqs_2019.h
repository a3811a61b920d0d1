#pragma once
// The generator of the 2019 exercise: the 2020 generator under its own profile; the writers whose
// queries or rules differ in 2019 are registered over the 2020 ones.
#include "generation/writers/LoaComum.h"
#include "generation/year2020/DmArqs_2020.h"

// The planning options of 2019: those of 2020 with the expense file DSP of 49 characters and the organs
// of the budget alone.
TOpcoesLoa OpcoesLoa2019();

class TDmArqs_2019 : public TDmArqs_2020 {
    Q_OBJECT
public:
    explicit TDmArqs_2019(const TContextoGeracao &contexto, QObject *owner = nullptr);

    // The 2020 run rules with the exercise 2019.
    static TPerfilGeracao Perfil2019();

protected:
    // For an exercise built on 2019: its own profile, the 2019 writers registered.
    TDmArqs_2019(const TPerfilGeracao &perfil, const TContextoGeracao &contexto, QObject *owner);
};
