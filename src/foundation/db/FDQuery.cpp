#include "foundation/db/FDQuery.h"

#include "foundation/db/TransacaoEscopo.h"

#include <QRegularExpression>
#include <QSet>

namespace {
QString upper(const QString &s) {
    return s.trimmed().toUpper();
}

bool sameValue(const QVariant &a, const QVariant &b) {
    if (a.isNull() != b.isNull())
        return false;
    if (a.isNull())
        return true;
    if (a.userType() == qMetaTypeId<Currency>() && b.userType() == qMetaTypeId<Currency>())
        return a.value<Currency>() == b.value<Currency>();
    return a == b;
}
} // namespace

TFDConnection *TConnectionProvider::Conn() const {
    if (!m_conn)
        throw EDatabaseError(QStringLiteral("Conexão não definida para a consulta"));
    return m_conn.data();
}

void TConnectionProvider::Fetch(TClientDataSet &ds) {
    TFDConnection *c = Conn();
    if (ds.CommandText().trimmed().isEmpty())
        throw EDatabaseError(QStringLiteral("Comando SQL não informado para %1").arg(ds.Name()));
    bool loading = false;
    try {
        c->ForEachRowInto(
            ds.CommandText(), ds.Params(),
            [&](const QList<TDbColumn> &cols) {
                QList<TFieldDef> defs;
                QSet<QString> seen;
                for (const TDbColumn &col : cols) {
                    TFieldDef d = col.Def;
                    QString name = col.Name.isEmpty() ? QStringLiteral("COLUMN") : col.Name;
                    // Repeated column names of a join become NAME_1, NAME_2 (old rule).
                    QString unique = name;
                    for (int k = 1; seen.contains(unique.toUpper()); ++k)
                        unique = QStringLiteral("%1_%2").arg(name).arg(k);
                    seen.insert(unique.toUpper());
                    d.Name = unique;
                    // The database checks its own constraints; keys named PK_ come from triggers.
                    d.Required = false;
                    defs << d;
                }
                if (loading)
                    ds.EndLoad(); // reconnect retried the statement: start over
                ds.BeginLoad(defs);
                loading = true;
            },
            [&] { return ds.AppendLoadedCells(); });
    } catch (...) {
        if (loading) {
            ds.EndLoad();
            ds.Close();
        }
        throw;
    }
    ds.EndLoad();
}

void TConnectionProvider::WhenApplied(std::function<void()> accept) {
    Conn()->WhenCommitted(std::move(accept));
}

void TConnectionProvider::Execute(TClientDataSet &ds) {
    Conn()->ExecSQL(ds.CommandText(), ds.Params());
}

QString TConnectionProvider::TableOf(const TClientDataSet &ds) {
    if (!ds.UpdateTableName().trimmed().isEmpty())
        return upper(ds.UpdateTableName());
    static const QRegularExpression from(QStringLiteral(R"(\bFROM\s+([A-Za-z_][A-Za-z0-9_$]*))"),
                                         QRegularExpression::CaseInsensitiveOption);
    auto m = from.match(ds.CommandText());
    return m.hasMatch() ? upper(m.captured(1)) : QString();
}

QSet<QString> TConnectionProvider::TableColumns(const QString &table) {
    auto it = m_tableColumns.find(table);
    if (it != m_tableColumns.end())
        return it.value();
    QSet<QString> cols;
    Conn()->ForEachRow(
        QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :T"),
        {{QStringLiteral("T"), table}}, [](const QList<TDbColumn> &) {},
        [&](QVector<QVariant> &r) { cols.insert(r[0].toString().trimmed().toUpper()); });
    m_tableColumns.insert(table, cols);
    return cols;
}

void TConnectionProvider::ApplyOne(TClientDataSet &ds, const QString &table, const QSet<QString> &cols,
                                   const TDeltaRecord &r) {
    const int n = ds.FieldCount();
    QList<int> keys, wheres;
    for (int i = 0; i < n; ++i) {
        TField f = ds.Fields(i);
        const QString name = f.FieldName().toUpper();
        if (!cols.contains(name))
            continue;
        if (f.ProviderFlags() & pfInKey)
            keys << i;
        if ((f.ProviderFlags() & pfInWhere) && f.DataType() != TFieldType::ftBlob &&
            f.DataType() != TFieldType::ftMemo)
            wheres << i;
    }
    const QList<int> &whereFields = keys.isEmpty() ? wheres : keys;
    auto whereClause = [&](QVariantList &args) {
        QStringList parts;
        for (int i : whereFields) {
            const QVariant &v = r.OldValues.value(i);
            const QString name = ds.Fields(i).FieldName().toUpper();
            if (v.isNull()) {
                parts << name + QStringLiteral(" IS NULL");
            } else {
                parts << name + QStringLiteral(" = ?");
                args << v;
            }
        }
        if (parts.isEmpty())
            throw EDatabaseError(QStringLiteral("Não há campos chave para atualizar a tabela %1").arg(table));
        return parts.join(QStringLiteral(" AND "));
    };

    QVariantList args;
    QString sql;
    if (r.Status == TUpdateStatus::usInserted) {
        QStringList names, marks;
        for (int i = 0; i < n; ++i) {
            TField f = ds.Fields(i);
            const QString name = f.FieldName().toUpper();
            if (!cols.contains(name) || !(f.ProviderFlags() & pfInUpdate) || r.NewValues.value(i).isNull())
                continue;
            names << name;
            marks << QStringLiteral("?");
            args << r.NewValues.value(i);
        }
        if (names.isEmpty())
            return;
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(','), marks.join(','));
        Conn()->ExecSQLPositional(sql, args);
        return;
    }
    if (r.Status == TUpdateStatus::usModified) {
        QStringList sets;
        for (int i = 0; i < n; ++i) {
            TField f = ds.Fields(i);
            const QString name = f.FieldName().toUpper();
            if (!cols.contains(name) || !(f.ProviderFlags() & pfInUpdate))
                continue;
            if (sameValue(r.OldValues.value(i), r.NewValues.value(i)))
                continue;
            sets << name + QStringLiteral(" = ?");
            args << r.NewValues.value(i);
        }
        if (sets.isEmpty())
            return;
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE ").arg(table, sets.join(QStringLiteral(", ")));
        sql += whereClause(args);
    } else if (r.Status == TUpdateStatus::usDeleted) {
        sql = QStringLiteral("DELETE FROM %1 WHERE ").arg(table);
        sql += whereClause(args);
    } else {
        return;
    }
    long long affected = Conn()->ExecSQLPositional(sql, args);
    if (affected == 0)
        throw EDatabaseError(
            QStringLiteral("Registro não encontrado ou alterado por outro usuário na tabela %1").arg(table));
}

int TConnectionProvider::ApplyUpdates(TClientDataSet &ds, int maxErrors, QList<QPair<int, QString>> &errors) {
    errors.clear();
    const QList<TDeltaRecord> delta = ds.Delta();
    if (delta.isEmpty())
        return 0;
    const QString table = TableOf(ds);
    if (table.isEmpty())
        throw EDatabaseError(
            QStringLiteral("Não foi possível identificar a tabela a atualizar de %1").arg(ds.Name()));
    TFDConnection *c = Conn();
    const QSet<QString> cols = TableColumns(table);
    if (cols.isEmpty())
        throw EDatabaseError(QStringLiteral("Tabela %1 não encontrada no banco de dados").arg(table));
    TTransacaoEscopo tx(*c);
    for (const TDeltaRecord &r : delta) {
        try {
            ApplyOne(ds, table, cols, r);
        } catch (const EDbError &e) {
            // a lost connection ends the whole apply: nothing of it was kept
            if (e.IsConnectionLost() || c->TransactionFailed())
                throw;
            errors << qMakePair(r.RowId, e.Message());
        } catch (const EZuvError &e) {
            errors << qMakePair(r.RowId, e.Message());
        }
        if (maxErrors != -1 && errors.size() > maxErrors)
            break;
    }
    if (maxErrors == -1 || errors.size() <= maxErrors)
        tx.Commit();
    else
        tx.Rollback();
    return errors.size();
}

TFDQuery::TFDQuery(QObject *parent) : TFDQuery(nullptr, parent) {}

TFDQuery::TFDQuery(TFDConnection *conn, QObject *parent)
    : TClientDataSet(parent), m_provider(std::make_shared<TConnectionProvider>(conn)) {
    SetProvider(m_provider);
    AddHandler(TDataSetEvent::AfterPost, [this](TClientDataSet &) { WriteThrough(); });
    AddHandler(TDataSetEvent::AfterDelete, [this](TClientDataSet &) { WriteThrough(); });
}

void TFDQuery::SetConnection(TFDConnection *conn) {
    m_provider->SetConnection(conn);
}
TFDConnection *TFDQuery::Connection() const {
    return m_provider->Connection();
}

void TFDQuery::SetSQL(const QString &sql) {
    if (Active())
        Close();
    SetCommandText(sql);
}

void TFDQuery::ExecSQL() {
    if (!Connection())
        throw EDatabaseError(QStringLiteral("Conexão não definida para a consulta %1").arg(Name()));
    m_rowsAffected = Connection()->ExecSQL(CommandText(), Params());
}

void TFDQuery::ExecSQL(const QString &sql) {
    SetSQL(sql);
    ExecSQL();
}

void TFDQuery::WriteThrough() {
    if (m_cached || m_writing || !LogChanges())
        return;
    m_writing = true;
    struct Reset {
        bool &b;
        ~Reset() { b = false; }
    } reset{m_writing};
    QList<QPair<int, QString>> errors;
    // A refused row stays in the change log; the caller sees the database's message.
    const QList<TDeltaRecord> delta = Delta();
    int n = m_provider->ApplyUpdates(*this, 0, errors);
    if (n > 0)
        throw EDatabaseError(errors.first().second);
    QList<int> ids;
    for (const auto &r : delta)
        ids << r.RowId;
    QPointer<TFDQuery> self(this);
    m_provider->WhenApplied([self, ids] {
        if (self)
            self->AcceptRows(ids);
    });
}
