#include "foundation/db/TransacaoEscopo.h"

#include "foundation/db/FDConnection.h"

#include <atomic>

TTransacaoEscopo::TTransacaoEscopo(TFDConnection &conexao, TPontoSalvamento ponto) : m_conexao(conexao) {
    if (!conexao.InTransaction()) {
        conexao.StartTransaction();
        m_propria = true;
    } else {
        // joining a transaction whose work is already gone would write outside it
        conexao.FailIfTransactionLost();
        if (ponto == TPontoSalvamento::Sim) {
            // a name of our own making, unique among the nested scopes
            static std::atomic<unsigned> contador{0};
            const QString nome = QStringLiteral("ZUV_ESCOPO_%1").arg(++contador);
            conexao.ExecSQL(QStringLiteral("SAVEPOINT ") + nome);
            m_ponto = nome;
            m_marca = conexao.HooksMark();
        }
    }
    m_aberta = true;
}

TTransacaoEscopo::~TTransacaoEscopo() {
    if (!m_aberta || !Desfazivel())
        return;
    try {
        Rollback();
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
    else if (!m_ponto.isEmpty())
        m_conexao.ExecSQL(QStringLiteral("RELEASE SAVEPOINT ") + m_ponto + QStringLiteral(" ONLY"));
}

void TTransacaoEscopo::Rollback() {
    if (!m_aberta)
        return;
    m_aberta = false;
    if (m_propria)
        m_conexao.Rollback();
    else if (!m_ponto.isEmpty()) {
        m_conexao.ExecSQL(QStringLiteral("ROLLBACK TO SAVEPOINT ") + m_ponto);
        // the change logs applied since the mark are pending again
        m_conexao.UndoHooksTo(m_marca);
    }
}
