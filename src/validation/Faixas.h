#pragma once
// A set of whole numbers written as the court's tables write them: closed ranges and single values,
// "0, 2-17, 19-21, 99". The code lists of the validator are kept as such texts, one table per rule.
#include <QString>
#include <QVector>
#include <initializer_list>

class TFaixas {
public:
    TFaixas() = default;
    // Parses "a-b, c, ..."; a malformed list is a programming error and aborts in debug builds.
    explicit TFaixas(const char *lista);

    bool Contem(qint64 valor) const;
    // Count of values in the set.
    qint64 Tamanho() const;
    bool Vazia() const { return m_faixas.isEmpty(); }

    TFaixas Com(const TFaixas &outras) const;
    TFaixas Com(const char *lista) const { return Com(TFaixas(lista)); }
    TFaixas Sem(const TFaixas &outras) const;
    TFaixas Sem(const char *lista) const { return Sem(TFaixas(lista)); }

    // Every value plus parcela (a list of tails under a leading digit).
    TFaixas Mais(qint64 parcela) const;

    // The values n * fator for every n of the list (lists written as multiples).
    static TFaixas Multiplos(const char *lista, qint64 fator);

    // Every value in ascending order (for lists that are shown or counted item by item).
    QVector<qint64> Valores() const;

private:
    struct TFaixa {
        qint64 De, Ate;
    };
    void Normalizar();
    QVector<TFaixa> m_faixas; // sorted, disjoint, not adjacent
};

// One row of a table chosen by exercise: the list of the exercises De to Ate (both included).
struct TFaixasAno {
    int De;
    int Ate;
    TFaixas Lista;
};
inline constexpr int kAnoMin = -2147483647 - 1;
inline constexpr int kAnoMax = 2147483647;

// The list of the row that holds the exercise, or nullptr when no row does.
const TFaixas *ListaDoAno(const QVector<TFaixasAno> &tabela, int exercicio);
