#include "foundation/db/QUVACommit.h"

#include "foundation/db/TransacaoEscopo.h"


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
        // Inside the caller's transaction the work joins it (the caller commits or rolls back) under a
        // savepoint of its own: a failure undoes this save and leaves the caller's work.
        TTransacaoEscopo tx(*conn, TPontoSalvamento::Sim);
        for (int i = 0; i < queries.size(); ++i) {
            TFDQuery *q = queries[i];
            if (!q || !q->Active() || !q->UpdatesPending())
                continue;
            QList<QPair<int, QString>> errors;
            // applied rows are merged by the commit that makes them permanent
            if (q->ApplyChanges(-1, errors) > 0)
                throw EDatabaseError(QStringLiteral("%1(%2) - ApplyUpdates: Erro: %3")
                                         .arg(q->Name())
                                         .arg(i)
                                         .arg(errors.first().second));
        }
        tx.Commit();
        return true;
    } catch (const std::exception &e) {
        // A row the database refused discards the cached changes; a save that failed for the
        // connection's sake (lost attachment, refused commit) keeps them, to be saved again.
        const auto *db = dynamic_cast<const EDbError *>(&e);
        const bool falhaDeConexao = db && (db->IsConnectionLost() || db->AtCommit());
        if (!falhaDeConexao)
            for (TFDQuery *q : queries)
                if (q && q->Active())
                    q->CancelUpdates();
        if (silencioso)
            return false;
        throw;
    }
}
