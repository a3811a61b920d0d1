#pragma once
// Current-account breakdowns ("conta corrente"): for a breakdown kind of a state's court and a mode,
// the columns of CONDIA_TCE that detail an account's balance ("A" and the other list modes) and the
// SQL fragments that select ("S", "TCES") and group ("G", "TCEG") them. The per-state tables are data
// files under breakdowns/ (compiled in as resources; breakdowns/README.md gives their format), read
// once on first use.
#include "foundation/core/PCASP.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <climits>
#include <optional>

// What a breakdown reads of the rules object.
struct TContextoContaCorrente {
    QString UfPlano;     // the state whose chart applies; chooses the member
    QString Exercicio;   // the exercise as text, converted only where a table compares years
    QString FiltroFonte; // the source-of-funds expression (MG's court-file fragments)
};

// The breakdown of the member that the state chooses, or the default one for a state without a
// member. Raises the conversion error where the member compares a non-integer exercise with a year.
TFragmentoPCASP CamposContaCorrentePorEstado(const TContextoContaCorrente &contexto, int tipo,
                                             const QString &modo);
// The member that serves a state (exact, case-sensitive code; GO is served by SP); "" for the default.
QString MembroContaCorrente(const QString &ufPlano);
// The default breakdown: UG, BALCO and the financial-surplus indicator, whatever the kind.
TFragmentoPCASP CamposContaCorrentePadrao(const QString &modo);

// Recurring expressions of the tables.
QString ExprISF();     // the entry's surplus indicator, else the account's default from the chart
QString ExprFONRO();   // the entry's source complement code, 0 when it has none
QString ExprCDCATEC(); // the expense nature, a point and its sub-item ("00" when it has none)

namespace contacorrente {

enum class TForma { Lista, Selecao, Agrupamento };

// Text of one of the recurring expressions (ExprISF, ExprFONRO, ExprCDCATEC); null for another name.
QString ExpressaoComum(const QString &nome);
// The bare names with a meaning of their own: ISF, FONRO, CODTCE, FONTERECURSO.
bool NomeEspecial(const QString &nome);

// An exercise band: every exercise, a text compared as it stands, or whole years (converted).
struct TFaixa {
    enum class TTipo { Todos, Texto, Anos };
    TTipo Tipo = TTipo::Todos;
    QString Texto;
    int De = INT_MIN;
    int Ate = INT_MAX;
    // Converts the exercise (raising on junk) only for a band of years.
    bool Aceita(const QString &exercicio) const;
};

// One element of a cell: a column of CONDIA_TCE by its bare name (or one of the names with a meaning
// of their own: ISF, FONRO, CODTCE, FONTERECURSO), a qualified column, a named expression or a
// literal fragment; in the fragments, with its alias when it has one.
struct TItem {
    enum class TTipo { Nome, Qualificado, Expressao, Literal };
    TTipo Tipo = TTipo::Nome;
    QString Texto;
    QString Alias;
    bool AliasSemAs = false; // the alias follows the item without the word AS
};

// One form of a cell, for the exercises of its band.
struct TAlternativa {
    enum class TTipo { Nada, Regra, Igual, Itens };
    TFaixa Faixa;
    TTipo Tipo = TTipo::Itens;
    int Igual = -1; // column whose items this one repeats
    QList<TItem> Itens;
};

struct TLinha {
    QList<QPair<int, int>> Tipos; // ranges of kinds
    TFaixa Faixa;
    QList<QList<TAlternativa>> Celulas; // by column, the first alternative whose band matches
    int Linha = 0;
    bool TemTipo(int tipo) const;
};

// A member's own rule: a run of bare names of "A" (or of a cell) selected as other items.
struct TRegra {
    QStringList Nomes;
    QList<TItem> Itens;
};

struct TTabela {
    TFaixa Faixa;
    QStringList Colunas; // modes, in the header's order
    QList<TLinha> Linhas;
    QList<TRegra> Regras;                // the table's own, before the member's; longest run first
    std::optional<QString> Desconhecido; // the answer for a kind or mode it lacks, unassigned when empty
};

struct TMembro {
    QString Nome;
    QString Arquivo;
    QList<QPair<QString, TForma>> Modos;
    QStringList TabelasConsulta;
    bool ExercicioSempre = false;
    bool ModoAntesDaFaixa = false; // a mode without a column answers before any row's band is tested
    QHash<QString, QString> Expressoes;
    QList<TRegra> Regras; // longest run first
    QList<TTabela> Tabelas;
    const TForma *Forma(const QString &modo) const;
};

} // namespace contacorrente

// The members' tables, with the catalogue of the columns they may name.
class TTabelasContaCorrente {
public:
    struct TArquivo {
        QString Nome;
        QString Texto;
    };
    // Parses the catalogue and the member files; a malformed line raises EZuvError naming the file
    // and the line.
    static TTabelasContaCorrente Ler(const TArquivo &catalogo, const QList<TArquivo> &arquivos);
    // The files compiled into the program, read on first use.
    static const TTabelasContaCorrente &Padrao();
    // Text of one compiled-in file ("MG.txt", "Colunas.txt"); "" when there is none.
    static QString ArquivoPadrao(const QString &nome);

    bool PossuiMembro(const QString &membro) const { return m_membros.contains(membro); }
    // Unassigned for a member without tables.
    TFragmentoPCASP Campos(const QString &membro, const TContextoContaCorrente &contexto, int tipo,
                           const QString &modo) const;

    QStringList Membros() const { return m_membros.keys(); }
    const contacorrente::TMembro *Membro(const QString &membro) const;
    // Columns by table that the files may name.
    const QMap<QString, QStringList> &Catalogo() const { return m_catalogo; }

private:
    QMap<QString, contacorrente::TMembro> m_membros;
    QMap<QString, QStringList> m_catalogo;
};
