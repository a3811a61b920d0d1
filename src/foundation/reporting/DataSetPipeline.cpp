/*
 * Lets a report read rows from a client dataset it does not own. Each access goes through one
 * check that the dataset still exists; after that, a closed or empty dataset counts as having no
 * rows, while an unknown field name is an error.
 */
#include "foundation/reporting/DataSetPipeline.h"

TReportDataSetPipeline::TReportDataSetPipeline(const QString &name, TClientDataSet *dataSet)
    : m_name(name), m_ds(dataSet) {}

TClientDataSet &TReportDataSetPipeline::Checked() const {
    // The guarded pointer turns null when the dataset is destroyed, so a late call raises here
    // instead of reaching freed memory.
    if (!m_ds)
        throw EReportError(QStringLiteral("O pipeline '%1' não tem conjunto de dados.").arg(m_name));
    return *m_ds;
}

void TReportDataSetPipeline::First() {
    TClientDataSet &ds = Checked();
    // A closed dataset prints as an empty one rather than failing the whole report.
    if (ds.Active())
        ds.First();
}

void TReportDataSetPipeline::Next() {
    TClientDataSet &ds = Checked();
    if (ds.Active())
        ds.Next();
}

bool TReportDataSetPipeline::Eof() const {
    TClientDataSet &ds = Checked();
    return !ds.Active() || ds.IsEmpty() || ds.Eof();
}

int TReportDataSetPipeline::RecordCount() const {
    TClientDataSet &ds = Checked();
    return ds.Active() ? ds.RecordCount() : 0;
}

QVariant TReportDataSetPipeline::FieldValue(const QString &fieldName) const {
    TClientDataSet &ds = Checked();
    // Checked before the row state, so a wrong name in a report raises even when there is nothing
    // to print.
    if (ds.FieldIndex(fieldName) < 0)
        throw EReportError(
            QStringLiteral("Campo '%1' não encontrado no pipeline '%2'.").arg(fieldName, m_name));
    if (!ds.Active() || ds.IsEmpty())
        return {};
    TField f = ds.FieldByName(fieldName);
    if (f.IsNull())
        return {};
    switch (f.DataType()) {
    case TFieldType::ftBlob:
        return f.AsBytes();
    case TFieldType::ftCurrency:
        return QVariant::fromValue(f.AsCurrency());
    default:
        return f.Value();
    }
}

QStringList TReportDataSetPipeline::FieldNames() const {
    return Checked().FieldNames();
}
