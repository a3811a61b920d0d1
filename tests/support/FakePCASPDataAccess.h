#pragma once
// A data access of the chart-of-accounts rules with its rows in memory. Each statement is answered by
// the first registered answer whose fragment the SQL contains (case-insensitive) and whose expected
// parameters it carries; anything else gets an empty one-column result. Every statement, its
// parameters and every disconnection are recorded.
#include "chart_of_accounts/PCASPDataAccess.h"

#include <QList>
#include <QStringList>

class TFakePCASPDataAccess : public IPCASPDataAccess {
public:
    enum class TBase { PCASP, Principal };
    struct TChamada {
        TBase Base;
        QString Sql;
        QVariantMap Params;
    };

    // Answer for statements on `base` containing `trecho` and carrying `quando` among their parameters.
    // Columns are texts unless a value of another type is given in the first row.
    void Responder(TBase base, const QString &trecho, const QStringList &colunas,
                   const QList<QVariantList> &linhas, const QVariantMap &quando = {});
    // Makes statements containing `trecho` raise.
    void Falhar(const QString &trecho);

    std::unique_ptr<TClientDataSet> ConsultarPCASP(const QString &sql,
                                                   const QVariantMap &params = {}) override;
    std::unique_ptr<TClientDataSet> ConsultarPrincipal(const QString &sql,
                                                       const QVariantMap &params = {}) override;
    void Desconectar() override { ++Desconexoes; }

    QList<TChamada> Chamadas;
    int Desconexoes = 0;
    // Statements of one base, in order.
    QStringList Sqls(TBase base) const;

private:
    struct TResposta {
        TBase Base;
        QString Trecho;
        QStringList Colunas;
        QList<QVariantList> Linhas;
        QVariantMap Quando;
    };
    std::unique_ptr<TClientDataSet> Consultar(TBase base, const QString &sql, const QVariantMap &params);
    QList<TResposta> m_respostas;
    QStringList m_falhas;
};
