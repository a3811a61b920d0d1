#include "foundation/db/TransacaoEscopo.h"

#include "foundation/db/FDConnection.h"

TTransacaoEscopo::TTransacaoEscopo(TFDConnection &conexao) : m_conexao(conexao) {
    if (!conexao.InTransaction()) {
        conexao.StartTransaction();
        m_propria = true;
    } else {
        // joining a transaction whose work is already gone would write outside it
        conexao.FailIfTransactionLost();
    }
    m_aberta = true;
}

TTransacaoEscopo::~TTransacaoEscopo() {
    if (!m_aberta || !m_propria)
        return;
    try {
        m_conexao.Rollback();
    } catch (...) {
        // the connection is gone: the engine drops the work with it
    }
}

void TTransacaoEscopo::Commit() {
    if (!m_aberta)
        return;
    m_aberta = false;
    if (m_propria)
        m_conexao.Commit();
}

void TTransacaoEscopo::Rollback() {
    if (!m_aberta)
        return;
    m_aberta = false;
    if (m_propria)
        m_conexao.Rollback();
}
