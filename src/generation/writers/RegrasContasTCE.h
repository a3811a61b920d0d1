#pragma once
// The rules of the court bank-account codes that a year gives the shared builders.
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// Where an exercise names the court bank-account codes otherwise (the defaults are 2026's): which chart
// codes of a detail get the placeholder codes 888 and 777, how such a detail is numbered, how its type
// is read and how an extra-budget transfer's subtype is told.
struct TRegrasContasTCE {
    // the details with 888 / 8888 / 8, by their exact chart code (empty: the lists of the repair)
    QStringList Contas888;
    // the details with 777 / 7777 / 7, by their exact chart code (empty: the lists of the repair) ...
    QStringList Contas777;
    // ... and by a prefix of it, tested after the exact codes
    QStringList Prefixos777;
    // The account number of the 114 group is the detail's court detail (DETALHE_TCE) when filled; else
    // every 888 and 777 detail is numbered by its chart code and any other by the register.
    bool NumeroPeloDetalheTCE = true;
    // Without NumeroPeloDetalheTCE: the 888 and 777 details are numbered by their court detail
    // (DETALHE_TCE) when it is neither null nor empty, else by their chart code.
    bool MarcadoresPeloDetalheTCE = false;
    // The account type by prefixes of the chart code, the first match winning and "01" otherwise
    // (a null code included); empty: the CASE of TOpcoesTipoContaTCE.
    QList<std::pair<QString, QString>> TiposPorPrefixo;
    // That CASE with the longer prefixes of its "02" accounts (114419901 and 1111150,
    // TipoContaTCEPrefixosLongos); else those of the repair.
    bool TipoPelosPrefixosLongos = false;
    // SqlSubtipoTCE: an entity of type 4 gets "002" only when its name holds FUNDEB.
    bool SubtipoFundebPeloNome = true;
};
