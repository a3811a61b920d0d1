// The chart-of-accounts update probe on the accounting connection.
#include "validation/VerificacoesCadastro.h"

#include <QRegularExpression>
#include <QScopeGuard>

// The rule itself lives in m_regras; this method lends it a way to run a query, and the guard
// calls FechaConexoes on every way out, exceptions included.
bool TVerificacoesCadastro::VERIFICA_SE_ATUALIZA_PLANO() {
    const auto fecha = qScopeGuard([this] { FechaConexoes(); });
    // The probes read the entity's own chart: the table is narrowed to its rows.
    static const QRegularExpression tabela(QStringLiteral("\\bFROM\\s+CONPLA_TCE(\\s+A\\b)?"),
                                           QRegularExpression::CaseInsensitiveOption);
    return m_regras.VERIFICA_SE_ATUALIZA_PLANO(
        [this](const QString &sql) -> std::optional<QVector<QVariant>> {
            QString texto = sql;
            // "FROM CONPLA_TCE A" becomes "FROM (SELECT ... WHERE DB = :DB) A"; without the alias
            // A the subquery is named CONPLA_TCE, so qualified columns still resolve. A negative
            // m_fdb leaves the text untouched.
            if (m_fdb >= 0)
                texto.replace(tabela, QStringLiteral("FROM (SELECT * FROM CONPLA_TCE WHERE DB = :DB) ") +
                                          (sql.contains(tabela) && tabela.match(sql).captured(1).isEmpty()
                                               ? QStringLiteral("CONPLA_TCE")
                                               : QStringLiteral("A")));
            // Stays empty when the query gives no row, which the rule can tell apart from a row of
            // nulls.
            std::optional<QVector<QVariant>> primeira;
            m_conexao->ForEachRow(
                texto, ParamsDB(), [](const QList<TDbColumn> &) {},
                [&](QVector<QVariant> &linha) {
                    if (!primeira)
                        primeira = linha;
                });
            return primeira;
        });
}
