/*
 * Ties a transaction to a C++ scope: the constructor starts one if needed, Commit or Rollback ends
 * it, and the destructor undoes one it started that was left open.
 */
#include "registers/core/TransacaoEscopo.h"

TTransacaoEscopo::TTransacaoEscopo(TFDConnection &conexao) : m_c(conexao) {
    if (!m_c.InTransaction()) {
        m_c.StartTransaction();
        m_propria = true;
    }
}

TTransacaoEscopo::~TTransacaoEscopo() {
    if (m_fim || !m_propria)
        return;
    try {
        if (m_c.InTransaction())
            m_c.Rollback();
    } catch (...) {
        // A lost connection has dropped the transaction already.
    }
}

void TTransacaoEscopo::Commit() {
    m_fim = true;
    if (m_propria && m_c.InTransaction())
        m_c.Commit();
}

void TTransacaoEscopo::Rollback() {
    m_fim = true;
    // Unlike Commit, this does not ask who started the transaction: a caller's own one is rolled
    // back too.
    if (m_c.InTransaction())
        m_c.Rollback();
}
