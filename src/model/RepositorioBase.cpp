/*
 * Runs the repositories' SQL and writes their changes back. Every helper obtains its connection
 * through Conexao at the time of the call, so nothing is cached between calls. Reading goes
 * through Abrir or AbrirDataSet; editing goes through NovaQueryEdicao, a Post by the caller and
 * then AplicarEmTransacao.
 */
#include "model/RepositorioBase.h"

#include "model/DMConexoes.h"

#include "foundation/db/TransacaoEscopo.h"

#include <QSet>

// m_propria remembers that a connection was given. If that one has since been destroyed, the
// QPointer is null and this raises, instead of moving silently to the shared connection.
TFDConnection &TRepositorioBase::Conexao() const {
    TFDConnection *c = m_propria ? m_conexao.data() : (DMConexoes ? DMConexoes->ConexaoQUVA() : nullptr);
    if (!c)
        throw EZuvError(QStringLiteral("Conexão com o banco de dados não foi definida."));
    return *c;
}

std::unique_ptr<TFDQuery> TRepositorioBase::Abrir(const QString &sql, const QVariantMap &params) const {
    auto q = std::make_unique<TFDQuery>(&Conexao());
    q->SetSQL(sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q->SetParam(it.key(), it.value());
    q->Open();
    return q;
}

std::unique_ptr<TFDQuery> TRepositorioBase::NovaQueryEdicao(const QString &sql,
                                                            const QVariantMap &params) const {
    auto q = std::make_unique<TFDQuery>(&Conexao());
    q->SetCachedUpdates(true);
    q->SetSQL(sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q->SetParam(it.key(), it.value());
    return q;
}

void TRepositorioBase::AbrirDataSet(TClientDataSet &ds, const QString &sql, const QVariantMap &params) const {
    ds.Close();
    // A TFDQuery takes the connection and SQL directly, while other datasets get them through a
    // provider and command text. A connection or provider the caller already set is kept.
    if (auto q = qobject_cast<TFDQuery *>(&ds)) {
        if (!q->Connection())
            q->SetConnection(&Conexao());
        q->SetSQL(sql);
    } else {
        if (!ds.Provider())
            ds.SetProvider(std::make_shared<TConnectionProvider>(&Conexao()));
        ds.SetCommandText(sql);
    }
    // Drops parameters left from an earlier statement before binding the new ones.
    ds.Params().clear();
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        ds.SetParam(it.key(), it.value());
    ds.Open();
}

void TRepositorioBase::MarcarTextosObrigatorios(TClientDataSet &ds, const QString &tabela) const {
    QSet<QString> obrigatorios;
    // The catalog stores unquoted names in upper case and padded with blanks, hence the trimming
    // and upper-casing on both sides.
    Conexao().ForEachRow(
        QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS "
                       "WHERE RDB$RELATION_NAME = :TABELA AND RDB$NULL_FLAG = 1"),
        {{QStringLiteral("TABELA"), tabela.trimmed().toUpper()}}, [](const QList<TDbColumn> &) {},
        [&](QVector<QVariant> &r) { obrigatorios.insert(r[0].toString().trimmed().toUpper()); });
    for (int i = 0; i < ds.FieldCount(); ++i) {
        TField f = ds.Fields(i);
        const TFieldType t = f.DataType();
        const bool texto =
            t == TFieldType::ftString || t == TFieldType::ftFixedChar || t == TFieldType::ftMemo;
        // Sets the flag both ways, so a text field outside the set loses a required mark it had.
        if (texto)
            f.SetRequired(obrigatorios.contains(f.FieldName().toUpper()));
    }
}

QString TRepositorioBase::AplicarEmTransacao(TFDQuery &q) const {
    TFDConnection &c = Conexao();
    QString recusa;
    // Keeps the first refusal's message and skips the row, so that ApplyUpdates returns a count.
    q.SetOnReconcileError(
        [&recusa](TClientDataSet &, const QString &mensagem, TUpdateStatus, TReconcileAction &acao) {
            if (recusa.isEmpty())
                recusa = mensagem;
            acao = TReconcileAction::raSkip;
        });
    // The handler refers to the local `recusa`, so it must be removed on every exit, exceptions
    // included.
    struct LimpaConciliacao {
        TFDQuery &q;
        ~LimpaConciliacao() { q.SetOnReconcileError({}); }
    } limpa{q};
    // The change log is merged only once the commit went through.
    TTransacaoEscopo tx(c);
    const int recusados = q.ApplyUpdates(0);
    // Leaving without Commit makes the scope roll back.
    if (recusados > 0)
        return recusa.isEmpty() ? QStringLiteral("Registro recusado pelo banco de dados.") : recusa;
    tx.Commit();
    return {};
}

void TRepositorioBase::PreencherDB(TClientDataSet &ds) const {
    auto f = ds.FindField(QStringLiteral("DB"));
    if (!f || !f->IsNull())
        return;
    // With CADCLI rows of DB 2 and 5, the new row gets 2; with none, the field stays NULL.
    const QVariant db = Conexao().ExecSQLScalar(QStringLiteral("SELECT FIRST 1 DB FROM CADCLI ORDER BY DB"));
    if (!db.isNull())
        f->SetValue(db);
}
