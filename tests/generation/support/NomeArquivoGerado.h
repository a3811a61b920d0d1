#pragma once
// The file a run of March (monthly and payroll) or of the exercise writes for a code of its list, by
// the run's naming: the two identification files by their code, the monthly and payroll ones with the
// month and the year, the others with the exercise.
#include <QString>

inline QString NomeArquivoGerado(const QString &codigo, const QString &tipo, int ano) {
    if (codigo == u"IDE" || codigo == u"ORGAO")
        return codigo + (tipo == u"BALANÇO" ? QStringLiteral(".txt") : QStringLiteral(".TXT"));
    if (tipo == u"MENSAL" || tipo == u"FOLHA")
        return codigo + QStringLiteral("03") + QString::number(ano).right(2) + QStringLiteral(".txt");
    return codigo + QString::number(ano) + QStringLiteral(".txt");
}
