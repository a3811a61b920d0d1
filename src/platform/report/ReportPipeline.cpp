/*
 * Holds report rows in memory and walks them with a cursor. AppendRow fills the table, Next moves
 * the cursor until Eof, and FieldValue reads one cell of the current row, finding its column
 * through ReportFieldIndex. The text pipeline is the same table with a single field and one row
 * per line.
 */
#include "platform/report/ReportPipeline.h"

int ReportFieldIndex(const QStringList &fields, const QString &fieldName, const QString &pipelineName) {
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].compare(fieldName, Qt::CaseInsensitive) == 0)
            return i;
    throw EReportError(
        QStringLiteral("Campo '%1' não encontrado no pipeline '%2'.").arg(fieldName, pipelineName));
}

TReportRowsPipeline::TReportRowsPipeline(const QString &name, const QStringList &fieldNames)
    : m_name(name), m_fields(fieldNames) {}

void TReportRowsPipeline::AppendRow(const QVector<QVariant> &values) {
    // Checked on entry so that FieldValue can index a row by field position without testing its
    // length.
    if (values.size() != m_fields.size())
        throw EReportError(QStringLiteral("Linha com %1 valores para %2 campos no pipeline '%3'.")
                               .arg(values.size())
                               .arg(m_fields.size())
                               .arg(m_name));
    m_rows.append(values);
}

void TReportRowsPipeline::Clear() {
    m_rows.clear();
    m_pos = 0;
}

void TReportRowsPipeline::Next() {
    // Stops one past the last row: with 3 rows the cursor ends at 3 and further calls leave it
    // there.
    if (m_pos < m_rows.size())
        ++m_pos;
}

QVariant TReportRowsPipeline::FieldValue(const QString &fieldName) const {
    // The name is resolved before the end test, so a misspelt field raises even on an empty
    // pipeline, while a known one past the end gives an invalid variant.
    const int i = ReportFieldIndex(m_fields, fieldName, m_name);
    if (Eof())
        return {};
    return m_rows[m_pos][i];
}

TReportTextPipeline::TReportTextPipeline(const QString &name, const QStringList &lines,
                                         const QString &fieldName)
    : TReportRowsPipeline(name, {fieldName}) {
    for (const QString &l : lines)
        AppendRow({l});
}
