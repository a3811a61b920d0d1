#pragma once
// Every row of every table of an accounting database, as text, by table: what a run's write-backs are
// checked against (the tables it may change, and nothing else).
#include "foundation/db/FDConnection.h"

#include <QStringList>
#include <map>

inline std::map<QString, QStringList> ConteudoBanco(TFDConnection &c) {
    QStringList tabelas;
    c.ForEachRow(
        QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, "
                       "0) = 0 AND RDB$VIEW_BLR IS NULL ORDER BY 1"),
        {}, [](const QList<TDbColumn> &) {}, [&](QVector<QVariant> &r) { tabelas << r[0].toString(); });
    std::map<QString, QStringList> out;
    for (const QString &t : tabelas) {
        QStringList &linhas = out[t];
        QStringList nomes;
        c.ForEachRow(
            QStringLiteral("SELECT * FROM ") + t, {},
            [&](const QList<TDbColumn> &cols) {
                for (const TDbColumn &col : cols)
                    nomes << col.Name;
            },
            [&](QVector<QVariant> &r) {
                QStringList campos;
                for (int i = 0; i < r.size(); ++i)
                    campos << nomes.value(i) + u'=' +
                                  (r[i].isNull() ? QStringLiteral("<null>") : r[i].toString());
                linhas << campos.join(u'|');
            });
        linhas.sort();
    }
    return out;
}
