#pragma once
// A transaction over a block of code: Commit() makes the work permanent; leaving the block without it
// (an early return, an exception) rolls the work back. Where the connection is already in a transaction
// the scope joins it instead: the work belongs to that transaction, whose owner commits or rolls back,
// so the joined scope's Commit() and its end leave the transaction alone. A joined scope made with
// TPontoSalvamento::Sim marks a savepoint instead: its Rollback() (or its end without Commit()) undoes
// only its own work and the outer transaction goes on.
#include "foundation/db/FDConnection.h"

enum class TPontoSalvamento { Nao, Sim };

class TTransacaoEscopo {
public:
    explicit TTransacaoEscopo(TFDConnection &conexao, TPontoSalvamento ponto = TPontoSalvamento::Nao);
    ~TTransacaoEscopo();
    TTransacaoEscopo(const TTransacaoEscopo &) = delete;
    TTransacaoEscopo &operator=(const TTransacaoEscopo &) = delete;

    // Commits a transaction this scope began (a refused commit is rolled back and raised).
    void Commit();
    // Rolls back a transaction this scope began, or back to its savepoint; a joined one without a
    // savepoint is left to its owner.
    void Rollback();
    // The scope began the transaction (false: it joined an outer one).
    bool Propria() const { return m_propria; }
    // Rollback() undoes exactly the scope's own work (it began the transaction or holds a savepoint).
    bool Desfazivel() const { return m_propria || !m_ponto.isEmpty(); }
    // The scope's work is still open: neither committed nor rolled back.
    bool Aberta() const { return m_aberta; }
    TFDConnection &Conexao() const { return m_conexao; }

private:
    TFDConnection &m_conexao;
    bool m_propria = false;
    bool m_aberta = false;
    QString m_ponto; // the savepoint's name, when it holds one
    TFDConnection::THooksMark m_marca; // the connection's hooks when the savepoint was marked
};
