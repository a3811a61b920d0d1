/*
 * Runs no SQL: both query methods lead to Consultar, which logs the call, looks for a simulated
 * failure and then builds a dataset from the registered answers. Responder and Falhar must come
 * before the queries they are meant to affect, and what they register holds for the object's life.
 */
#include "support/FakePCASPDataAccess.h"

#include <QDate>

namespace {
// An invalid QVariant, from a null first value or an answer without rows, falls to the default and
// makes a text column.
TFieldType TipoDe(const QVariant &v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::Short:
        return TFieldType::ftInteger;
    case QMetaType::LongLong:
        return TFieldType::ftLargeint;
    case QMetaType::Double:
        return TFieldType::ftFloat;
    case QMetaType::QDate:
        return TFieldType::ftDate;
    case QMetaType::QByteArray:
        return TFieldType::ftBlob;
    default:
        return TFieldType::ftString;
    }
}
} // namespace

void TFakePCASPDataAccess::Responder(TBase base, const QString &trecho, const QStringList &colunas,
                                     const QList<QVariantList> &linhas, const QVariantMap &quando) {
    m_respostas << TResposta{base, trecho, colunas, linhas, quando};
}

void TFakePCASPDataAccess::Falhar(const QString &trecho) {
    m_falhas << trecho;
}

std::unique_ptr<TClientDataSet> TFakePCASPDataAccess::ConsultarPCASP(const QString &sql,
                                                                     const QVariantMap &params) {
    return Consultar(TBase::PCASP, sql, params);
}

std::unique_ptr<TClientDataSet> TFakePCASPDataAccess::ConsultarPrincipal(const QString &sql,
                                                                         const QVariantMap &params) {
    return Consultar(TBase::Principal, sql, params);
}

QStringList TFakePCASPDataAccess::Sqls(TBase base) const {
    QStringList r;
    for (const TChamada &c : Chamadas)
        if (c.Base == base)
            r << c.Sql;
    return r;
}

std::unique_ptr<TClientDataSet> TFakePCASPDataAccess::Consultar(TBase base, const QString &sql,
                                                                const QVariantMap &params) {
    // Logged before the failure check, so a statement that raises is still found in Chamadas and
    // Sqls.
    Chamadas << TChamada{base, sql, params};
    // Failures win over answers and, having no base of their own, apply to both.
    for (const QString &f : m_falhas)
        if (sql.contains(f, Qt::CaseInsensitive))
            throw EDatabaseError(QStringLiteral("Falha simulada em: ") + sql);
    auto ds = std::make_unique<TClientDataSet>();
    ds->SetInterposerRules(false);
    for (const TResposta &r : m_respostas) {
        if (r.Base != base || !sql.contains(r.Trecho, Qt::CaseInsensitive))
            continue;
        bool casa = true;
        // Extra parameters in the call don't matter, and an empty Quando accepts any call.
        for (auto it = r.Quando.begin(); it != r.Quando.end(); ++it)
            if (params.value(it.key()) != it.value())
                casa = false;
        if (!casa)
            continue;
        for (int i = 0; i < r.Colunas.size(); ++i) {
            // Only the first row decides the column's type; later rows are not looked at.
            const QVariant exemplo = r.Linhas.isEmpty() ? QVariant() : r.Linhas.first().value(i);
            const TFieldType tipo = TipoDe(exemplo);
            ds->AddFieldDef(r.Colunas[i], tipo, tipo == TFieldType::ftString ? 250 : 0);
        }
        ds->CreateDataSet();
        for (const QVariantList &linha : r.Linhas) {
            ds->Append();
            // value(i) gives an invalid QVariant past the end, so a row may be shorter than the
            // column list.
            for (int i = 0; i < r.Colunas.size(); ++i)
                ds->Fields(i).SetValue(linha.value(i));
            ds->Post();
        }
        ds->MergeChangeLog();
        ds->First();
        return ds;
    }
    // An unmatched statement looks like a query that found no rows, so a mistyped fragment shows
    // up as missing data, not as an error.
    ds->AddFieldDef(QStringLiteral("COLUNA"), TFieldType::ftString, 10);
    ds->CreateDataSet();
    return ds;
}
