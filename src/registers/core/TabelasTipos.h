#pragma once
// The court's built-in code tables the configuration screen picks from, by table key, and the
// court's revenue-deduction catalogue of an exercise.
#include "foundation/data/ClientDataSet.h"

#include <QList>
#include <QPair>
#include <QString>

class TTabelasTipos {
public:
    // (code, description) rows of the table in their order; an unknown key gives none.
    static QList<QPair<QString, QString>> Linhas(const QString &tipo);
    // Recreates `cds` with "codigo" (10) and "descr" (120) and fills it with the table of `tipo`.
    static void Preencher(TClientDataSet &cds, const QString &tipo);
};

struct TDeducaoReceita {
    QString Codigo;
    QString Nome;
    QChar Tipo; // 'S' synthetic, 'A' analytic
};

class TCatalogoDeducoes {
public:
    // The catalogue of the exercise: the list up to 2021, the expanded list from 2022.
    static QList<TDeducaoReceita> Lista(int exercicio);
    // Recreates `cds` with CODRE (21), NOMRE (200) and TIPO (1), fills it with the catalogue of the
    // exercise and filters it to the analytic codes.
    static void Preencher(TClientDataSet &cds, int exercicio);
};
