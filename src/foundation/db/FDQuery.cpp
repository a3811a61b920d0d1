#include "foundation/db/FDQuery.h"

#include "foundation/db/PoliticaChaves.h"
#include "foundation/db/SqlText.h"
#include "foundation/db/TransacaoEscopo.h"

#include <QRegularExpression>
#include <optional>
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
    // Rows a save can write back (those of a known table) keep their moments whole, for the save to
    // compare them so.
    const bool writeBack = !TableOf(ds).isEmpty();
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
            [&] { return ds.AppendLoadedCells(); }, writeBack);
    } catch (...) {
        if (loading) {
            ds.EndLoad();
            ds.Close();
        }
        throw;
    }
    ds.EndLoad();
}

void TConnectionProvider::WhenApplied(std::function<void()> accept, std::function<void()> restore) {
    TFDConnection *c = Conn();
    c->WhenRolledBack(std::move(restore));
    c->WhenCommitted(std::move(accept));
}

void TConnectionProvider::Execute(TClientDataSet &ds) {
    Conn()->ExecSQL(ds.CommandText(), ds.Params());
}

QString TConnectionProvider::TableOf(const TClientDataSet &ds) {
    if (!ds.UpdateTableNameSet().isEmpty())
        return upper(ds.UpdateTableNameSet());
    // Only a statement of one FROM names its table; with sub-selects the caller names it.
    static const QRegularExpression from(QStringLiteral(R"(\bFROM\s+([A-Za-z_][A-Za-z0-9_$]*))"),
                                         QRegularExpression::CaseInsensitiveOption);
    auto it = from.globalMatch(SqlCodeOnly(ds.CommandText()));
    QString table;
    int count = 0;
    while (it.hasNext()) {
        auto m = it.next();
        if (++count == 1)
            table = upper(m.captured(1));
    }
    return count == 1 ? table : QString();
}

const TConnectionProvider::TTableInfo &TConnectionProvider::TableInfo(const QString &table) {
    auto it = m_tables.find(table);
    if (it != m_tables.end())
        return it.value();
    TTableInfo info;
    Conn()->ForEachRow(
        QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :T"),
        {{QStringLiteral("T"), table}}, [](const QList<TDbColumn> &) {},
        [&](QVector<QVariant> &r) { info.Columns.insert(r[0].toString().trimmed().toUpper()); });
    Conn()->ForEachRow(
        QStringLiteral("SELECT TRIM(S.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS C "
                       "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME "
                       "WHERE C.RDB$RELATION_NAME = :T AND C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' "
                       "ORDER BY S.RDB$FIELD_POSITION"),
        {{QStringLiteral("T"), table}}, [](const QList<TDbColumn> &) {},
        [&](QVector<QVariant> &r) { info.PrimaryKey << r[0].toString().trimmed().toUpper(); });
    return m_tables.insert(table, info).value();
}

QStringList TConnectionProvider::PrimaryKey(const QString &table) {
    return TableInfo(upper(table)).PrimaryKey;
}

QList<int> TConnectionProvider::KeyFields(TClientDataSet &ds, const QString &table, const TTableInfo &info) {
    // The table's own primary key, when the query holds all of it.
    QList<int> keys;
    for (const QString &k : info.PrimaryKey) {
        const int i = ds.FieldIndex(k);
        if (i < 0) {
            keys.clear();
            break;
        }
        keys << i;
    }
    if (!keys.isEmpty())
        return keys;
    // Else the fields the caller marked, and failing those every comparable field; the entity
    // column alone never identifies a row.
    QList<int> marked, all;
    for (int i = 0; i < ds.FieldCount(); ++i) {
        TField f = ds.Fields(i);
        const QString name = f.FieldName().toUpper();
        if (!info.Columns.contains(name) || name == QLatin1String("DB"))
            continue;
        if (f.ProviderFlags() & pfInKey)
            marked << i;
        if ((f.ProviderFlags() & pfInWhere) && f.DataType() != TFieldType::ftBlob &&
            f.DataType() != TFieldType::ftMemo)
            all << i;
    }
    if (!marked.isEmpty())
        return marked;
    if (!all.isEmpty())
        return all;
    throw EChaveAtualizacao(QStringLiteral("Não há campos chave para atualizar a tabela %1").arg(table));
}

void TConnectionProvider::ApplyOne(TClientDataSet &ds, const QString &table, const TTableInfo &info,
                                   const TDeltaRecord &r) {
    const int n = ds.FieldCount();
    const QSet<QString> &cols = info.Columns;
    auto fieldName = [&](int i) { return ds.Fields(i).FieldName().toUpper(); };

    QVariantList args;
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
        const QString sql =
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(','), marks.join(','));
        Conn()->ExecSQLPositional(sql, args);
        return;
    }
    if (r.Status != TUpdateStatus::usModified && r.Status != TUpdateStatus::usDeleted)
        return;

    const QList<int> keys = KeyFields(ds, table, info);
    QList<int> wheres = keys;
    const int db = ds.FieldIndex(QStringLiteral("DB"));
    if (db >= 0 && cols.contains(QStringLiteral("DB")) && !wheres.contains(db))
        wheres << db; // the entity's rows only

    // A field another desk changed since the row was read is a conflict, not overwritten: an UPDATE
    // matches the read values of the fields it changes, a DELETE those of the whole row. Binary blobs
    // are left out: this engine has no digest to match them by, and sending each file back as a
    // condition would double every write.
    auto compared = [&](int i) {
        TField f = ds.Fields(i);
        return cols.contains(f.FieldName().toUpper()) && (f.ProviderFlags() & pfInWhere) &&
               f.DataType() != TFieldType::ftBlob;
    };
    QString sql;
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
            if (!wheres.contains(i) && compared(i))
                wheres << i;
        }
        if (sets.isEmpty())
            return;
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE ").arg(table, sets.join(QStringLiteral(", ")));
    } else {
        for (int i = 0; i < n; ++i)
            if (!wheres.contains(i) && compared(i))
                wheres << i;
        sql = QStringLiteral("DELETE FROM %1 WHERE ");
        sql = sql.arg(table);
    }
    QStringList parts, keyText;
    for (int i : wheres) {
        const QVariant &v = r.OldValues.value(i);
        const TFieldType t = ds.Fields(i).DataType();
        if (v.isNull()) {
            parts << fieldName(i) + QStringLiteral(" IS NULL");
        } else if (t == TFieldType::ftTimeStamp || t == TFieldType::ftTime) {
            // The engine's own text of the value is compared: whole, to the tenth of a millisecond it
            // keeps, where the value was read so (another desk's change below the millisecond is then
            // seen); cut to the millisecond where the value is known to the millisecond only.
            const bool ts = t == TFieldType::ftTimeStamp;
            const QString texto = ts ? v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))
                                     : v.toTime().toString(QStringLiteral("HH:mm:ss.zzz"));
            const int decimo = r.OldTenths.value(i, -1);
            if (decimo >= 0) {
                parts << QStringLiteral("CAST(%1 AS VARCHAR(30)) = ?").arg(fieldName(i));
                args << texto + QString::number(decimo);
            } else {
                parts << QStringLiteral("SUBSTRING(CAST(%1 AS VARCHAR(30)) FROM 1 FOR %2) = ?")
                             .arg(fieldName(i))
                             .arg(ts ? 23 : 12);
                args << texto;
            }
        } else {
            parts << fieldName(i) + QStringLiteral(" = ?");
            args << v;
        }
    }
    for (int i : keys)
        keyText << QStringLiteral("%1 = %2").arg(fieldName(i), r.OldValues.value(i).toString());
    sql += parts.join(QStringLiteral(" AND "));

    const long long affected = Conn()->ExecSQLPositional(sql, args);
    if (affected == 1)
        return;
    if (affected == 0)
        throw EChaveAtualizacao(
            QStringLiteral("O registro da tabela %1 (%2) foi alterado ou excluído por outro "
                           "usuário depois de lido. Recarregue os dados e grave de novo.")
                .arg(table, keyText.join(QStringLiteral(", "))));
    throw EChaveAtualizacao(
        QStringLiteral("A gravação na tabela %1 (%2) atingiria %3 registros em vez de um; "
                       "nada foi gravado.")
            .arg(table, keyText.join(QStringLiteral(", ")))
            .arg(affected));
}

QString TConnectionProvider::DescribeRow(TClientDataSet &ds, const QString &table, const TTableInfo &info,
                                        const TDeltaRecord &r) {
    const QVector<QVariant> &values = r.Status == TUpdateStatus::usInserted ? r.NewValues : r.OldValues;
    QStringList parts;
    try {
        for (int i : KeyFields(ds, table, info))
            parts << QStringLiteral("%1 = %2").arg(ds.Fields(i).FieldName().toUpper(),
                                                   values.value(i).isNull() ? QStringLiteral("nulo")
                                                                            : values.value(i).toString());
    } catch (const EZuvError &) {
    }
    const QString kind = r.Status == TUpdateStatus::usInserted   ? QStringLiteral("inclusão")
                         : r.Status == TUpdateStatus::usDeleted ? QStringLiteral("exclusão")
                                                                 : QStringLiteral("alteração");
    return parts.isEmpty() ? QStringLiteral("%1 na tabela %2").arg(kind, table)
                           : QStringLiteral("%1 na tabela %2 (%3)").arg(kind, table, parts.join(QStringLiteral(", ")));
}

int TConnectionProvider::ApplyUpdates(TClientDataSet &ds, int maxErrors, QList<QPair<int, QString>> &errors) {
    errors.clear();
    const QList<TDeltaRecord> delta = ds.Delta();
    if (delta.isEmpty())
        return 0;
    const QString table = TableOf(ds);
    if (table.isEmpty())
        throw EDatabaseError(
            QStringLiteral(
                "Não foi possível identificar a tabela a atualizar de %1: informe-a em UpdateTableName")
                .arg(ds.Name()));
    TFDConnection *c = Conn();
    const TTableInfo &info = TableInfo(table);
    if (info.Columns.isEmpty())
        throw EDatabaseError(QStringLiteral("Tabela %1 não encontrada no banco de dados").arg(table));
    // One apply is one unit: inside a caller's transaction a savepoint, so that a refused row undoes
    // this apply and nothing else.
    TTransacaoEscopo tx(*c, TPontoSalvamento::Sim);
    // The rows of one apply mostly share their statement's text (the same columns changed): compiled
    // once and run for each of them, unless the connection already keeps what it compiles.
    std::optional<TComandosPreparados> preparados;
    if (c->StatementCache() == 0)
        preparados.emplace(c, 8);
    for (const TDeltaRecord &r : delta) {
        try {
            ApplyOne(ds, table, info, r);
        } catch (const EChaveAtualizacao &) {
            throw; // a row not found again, or more than one, ends the whole apply
        } catch (const EDbError &e) {
            // a lost connection ends the whole apply: nothing of it was kept
            if (e.IsConnectionLost() || c->TransactionFailed())
                throw;
            errors << qMakePair(r.RowId, QStringLiteral("Registro recusado (%1): %2")
                                             .arg(DescribeRow(ds, table, info, r), e.Message()));
        } catch (const EZuvError &e) {
            errors << qMakePair(r.RowId, QStringLiteral("Registro recusado (%1): %2")
                                             .arg(DescribeRow(ds, table, info, r), e.Message()));
        }
        if (maxErrors != -1 && errors.size() > maxErrors)
            break;
    }
    // Any refused row undoes the whole apply: the rows before it are not kept either.
    if (errors.isEmpty())
        tx.Commit();
    else
        tx.Rollback();
    return errors.size();
}

TFDQuery::TFDQuery(QObject *parent) : TFDQuery(nullptr, parent) {}

TFDQuery::TFDQuery(TFDConnection *conn, QObject *parent)
    : TClientDataSet(parent), m_provider(std::make_shared<TConnectionProvider>(conn)) {
    InstalarPoliticaChaves();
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
    // A refused row stays in the change log; the caller sees the database's message. Rows written
    // before inside the caller's transaction are not sent again.
    QList<QPair<int, QString>> errors;
    if (ApplyChanges(0, errors) > 0)
        throw EDatabaseError(errors.first().second);
}
