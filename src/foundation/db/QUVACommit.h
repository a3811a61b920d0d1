#pragma once
// The process-wide commit service: applies the cached changes of several queries in one transaction.
#include "foundation/db/FDQuery.h"

#include <QList>
#include <memory>

class IQUVACommit {
public:
    virtual ~IQUVACommit() = default;
    // Applies every open query with pending changes in one transaction on the first query's connection.
    // A refused row raises "<query>(<index>) - ApplyUpdates: Erro: <message>"; on any failure the
    // transaction is rolled back, the cached changes of every open query are discarded and the error
    // is raised again, unless `silencioso`, which returns false instead.
    virtual bool SalvarQuery(const QList<TFDQuery *> &queries, bool silencioso) = 0;
};

class TQUVACommit : public IQUVACommit {
public:
    static std::shared_ptr<IQUVACommit> New();
    // Direct construction is refused: the single instance comes from New().
    TQUVACommit();
    bool SalvarQuery(const QList<TFDQuery *> &queries, bool silencioso) override;

private:
    struct Token {};
    explicit TQUVACommit(Token) {}
};
