#pragma once
// One row of the tables that judge a part of a source-of-funds code (use indicator, group, code,
// detail) by state and exercise, and how a row is applied. Internal to the rules.
#include "validation/Faixas.h"
#include "validation/RegrasCadastro.h"

#include <QStringList>
#include <functional>

enum class TTipoParte {
    Lista,   // the value must be in Lista
    Textos,  // the text must be one of Textos
    Aceita,  // true once the emptiness and length tests pass
    Rejeita, // false for every code, without looking at it
    Composta // Regra decides
};

// How an empty code answers before the list is asked; SemTeste lets it reach the conversion.
enum class TVazio { Falso, Verdadeiro, SemTeste };

struct TRegraParte {
    const char *UF;
    int De;
    int Ate;
    TTipoParte Tipo = TTipoParte::Lista;
    TFaixas Lista = {};
    TVazio Vazio = TVazio::Falso;
    bool VazioAparado = false; // empty means empty after trimming blanks
    bool ValorAparado = false; // the value of the trimmed code (else the code as passed)
    bool Especial = false;     // the special entity is accepted (after the emptiness test)
    bool PlanoPadrao = false;  // an entity on the standard chart is accepted (after the emptiness test)
    int CompMin = 0;           // a code whose length is outside CompMin..CompMax
    int CompMax = 1 << 30;     //   answers ForaComp
    bool ForaComp = false;
    bool CompAparado = false; // the length of the trimmed code
    bool Valor64 = false;     // converted as a 64-bit integer
    QStringList Textos = {};
    std::function<bool(const TRegrasCadastro &, const QString &)> Regra = {};
};

// true for every code, empty included, without looking at it
inline TRegraParte Sempre(const char *uf, int de, int ate) {
    return {.UF = uf, .De = de, .Ate = ate, .Tipo = TTipoParte::Aceita, .Vazio = TVazio::Verdadeiro};
}
// false for every code, empty included
inline TRegraParte Nunca(const char *uf, int de, int ate) {
    return {.UF = uf, .De = de, .Ate = ate, .Tipo = TTipoParte::Rejeita};
}

// The answer of the first row of the client's state that holds the exercise; a state without rows,
// or an exercise that no row of the state holds, answers true.
bool AvaliarParte(const QVector<TRegraParte> &tabela, const TRegrasCadastro &regras, const QString &x);
