#pragma once
// The generator of the 2018 exercise: the 2019 generator under its own profile; the writers whose
// queries or rules differ in 2018 are registered over the 2019 ones.
#include "generation/writers/LoaComum.h"
#include "generation/year2019/DmArqs_2019.h"

// The planning options of 2018, from those of 2019.
TOpcoesLoa OpcoesLoa2018();

class TDMArqs_2018 : public TDmArqs_2019 {
    Q_OBJECT
public:
    explicit TDMArqs_2018(const TContextoGeracao &contexto, QObject *owner = nullptr);

    // The 2019 run rules with the exercise 2018.
    static TPerfilGeracao Perfil2018();
};
