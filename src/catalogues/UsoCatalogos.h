#pragma once
// Where the accounting database holds catalogue codes, and the steps that delete, rewrite or realign
// them. A code some row still uses is never deleted or rewritten: it is kept and reported (table,
// code and the tables using it) through the writers' failure sink, and the step goes on. Everything
// runs within the entity (when one is set) and inside the caller's transaction.
#include "catalogues/GravadoresCatalogo.h"

#include <QSet>
#include <QStringList>

struct TUsoCatalogo {
    const char *Tabela; // the table holding the code
    const char *Coluna; // its column; the link codes: VINGRUPO and VINCODIGO together
};

class TManutencaoCatalogo {
public:
    explicit TManutencaoCatalogo(TGravadoresCatalogo &g) : m_g(g) {}

    // Every column of the accounting database that holds a code of the catalogue (each table has DB).
    static QList<TUsoCatalogo> Usos(const QString &catalogo);

    // Deletes the catalogue's rows (only the default link codes, PADRAO = 'S', when soPadrao) whose
    // code nothing uses (only codes beginning with `inicio`, when given); link groups: those left
    // without link codes. Returns the rows deleted.
    int Expurgar(const QString &catalogo, bool soPadrao = false, const QString &inicio = {});
    // Rewrites each code as its integer value with at least `digitos` digits (1: no leading zeros);
    // FONGRUPO with tipoVazio given also fills an empty FONTIPO. A code that is not a number raises.
    int Recodificar(const QString &catalogo, int digitos, const QString &tipoVazio = {});
    // Keeps the link groups' and codes' names in NOME_ANT where none is kept yet.
    void GuardarNomesAnteriores();
    // Puts into each source column of an account (DESCON: group, code, detail) whose value is not
    // among the values its detail rows hold in that column the value of those rows, when they all
    // hold one and the same; a column left empty by the account or by one of its details stays, and
    // accounts whose details disagree on a column to be taken are reported and left as they are.
    int RealinharContas();

private:
    // The tables that use the code (text codes trimmed; FONRO by value; link codes "group|code").
    QStringList TabelasQueUsam(const QString &catalogo, const QString &codigo);
    void CarregarUsos(const QString &catalogo);

    TGravadoresCatalogo &m_g;
    QString m_carregado;
    QList<QPair<QString, QSet<QString>>> m_usos; // table, codes it holds
};
