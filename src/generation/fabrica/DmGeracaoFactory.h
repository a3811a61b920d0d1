#pragma once
// Picks the generator of the exercise of the open database.
#include "generation/core/ContextoGeracao.h"
#include "generation/core/IDmGeracao.h"

#include <QObject>
#include <memory>

class TDmGeracaoFactory {
public:
    TDmGeracaoFactory() = delete;
    // A new generator of `Exercicio`. With an `Owner` the generator lives until the owner is freed
    // (the returned reference does not free it); without one the reference owns it.
    // Raises EZuvError (never returns null) for an exercise outside 2018-2026 and for an exercise
    // whose generator this version does not have yet.
    static std::shared_ptr<IDmGeracao> GetInstanciaDmGeracao(int Exercicio, QObject *Owner,
                                                             const TContextoGeracao &Contexto);
    // True when this version has the generator of the exercise.
    static bool TemGerador(int Exercicio);
};
