#pragma once
// A transaction on a connection for one scope: started only when none is active (the caller's own
// transaction is then left to the caller), committed explicitly, rolled back when the scope is left
// without a commit, by an exception too.
#include "foundation/db/FDConnection.h"

class TTransacaoEscopo {
public:
    explicit TTransacaoEscopo(TFDConnection &conexao);
    ~TTransacaoEscopo();
    TTransacaoEscopo(const TTransacaoEscopo &) = delete;
    TTransacaoEscopo &operator=(const TTransacaoEscopo &) = delete;

    // True when this scope started the transaction.
    bool Propria() const { return m_propria; }
    void Commit();
    void Rollback();

private:
    TFDConnection &m_c;
    bool m_propria = false;
    bool m_fim = false;
};
