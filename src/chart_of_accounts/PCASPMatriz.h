#pragma once
// The balance matrix's complementary-information fragments: select items, joins and group-by items
// of a breakdown kind, assembled from the pieces of the rules' data file (InformacoesComplementares.txt).
#include "foundation/core/PCASP.h"

#include <QHash>
#include <QMap>

namespace pcasp {

// What the fragments over the separate source columns depend on besides the kind and the piece.
struct TContextoMatriz {
    QString Exercicio;    // compared as text: "2018", "2019", "2020"/"2021", anything else is the later band
    QString Estado;       // the client's state
    QString UFReceita;    // the state whose revenue tables apply
    int NivelReceita = 0; // the revenue level of detail; read by kind 6 only
};

// Modo "S" (select items), "L" (joins) or "G" (group-by items); kind 0 gives "" and anything the band
// does not know is unassigned.
TFragmentoPCASP InformacoesComplementares(const TContextoMatriz &contexto, int tipo, const QString &modo);
// The same over the combined source column FONRO, with the piece "A" (the identifying columns).
// The exercise is read as a whole number (junk raises the conversion error); before 2022 unassigned.
TFragmentoPCASP InformacoesComplementaresFONRO(const QString &exercicio, int tipo, const QString &modo);

// The data file's pieces, as read.
struct TDadosMatriz {
    struct TExpressao {
        QString Selecao;     // "expression alias"
        QString Agrupamento; // the group-by form
    };
    struct TEscolha {
        QStringList Bandas;
        int Nivel = 0;
        QString Campo, Estado, Caso;
    };
    QHash<QString, QHash<QString, TExpressao>> Expressoes; // band -> name
    QHash<QString, QMap<int, QStringList>> Itens;          // band -> kind -> names
    QHash<QString, QMap<int, QStringList>> Juncoes;        // band -> kind -> join names
    QMap<int, QStringList> Colunas;                        // kind -> identifying columns
    QHash<QString, QString> Juncao;                        // name -> text
    QMap<int, QPair<QString, QStringList>> Niveis;         // level -> alias looked up, joins after it
    QHash<QString, QStringList> Filtros;                   // band -> conditions after the lookup code
    QHash<QString, QString> Ramos;                         // name -> condition
    QHash<QString, QList<QPair<QString, QString>>> Casos;  // name -> (branch, code) in order
    QList<TEscolha> Escolhas;

    static const TDadosMatriz &Padrao();
    // Parses the data file's text; raises on a line it does not know or a name it cannot resolve.
    static TDadosMatriz Ler(const QString &texto);
};

} // namespace pcasp
