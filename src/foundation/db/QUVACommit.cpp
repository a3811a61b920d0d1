#include "foundation/db/QUVACommit.h"

TQUVACommit::TQUVACommit() {
    throw EZuvError(
        QStringLiteral("Não use o constructor da classe diretamente, recupere a instância ativa com %1.New")
            .arg(QStringLiteral("TQUVACommit")));
}

std::shared_ptr<IQUVACommit> TQUVACommit::New() {
    static std::shared_ptr<IQUVACommit> instance(new TQUVACommit(Token{}));
    return instance;
}

bool TQUVACommit::SalvarQuery(const QList<TFDQuery *> &queries, bool silencioso) {
    if (queries.isEmpty() || !queries.first() || !queries.first()->Connection())
        return true;
    TFDConnection *conn = queries.first()->Connection();
    try {
        conn->StartTransaction();
        for (int i = 0; i < queries.size(); ++i) {
            TFDQuery *q = queries[i];
            if (!q || !q->Active() || !q->UpdatesPending())
                continue;
            q->CheckBrowseMode();
            auto provider = q->Provider();
            QList<QPair<int, QString>> errors;
            int refused = provider->ApplyUpdates(*q, -1, errors);
            if (refused > 0)
                throw EDatabaseError(QStringLiteral("%1(%2) - ApplyUpdates: Erro: %3")
                                         .arg(q->Name())
                                         .arg(i)
                                         .arg(errors.first().second));
        }
        conn->Commit();
        for (TFDQuery *q : queries)
            if (q && q->Active())
                q->MergeChangeLog();
        return true;
    } catch (...) {
        try {
            conn->Rollback();
        } catch (...) {
        }
        for (TFDQuery *q : queries)
            if (q && q->Active())
                q->CancelUpdates();
        if (silencioso)
            return false;
        throw;
    }
}
