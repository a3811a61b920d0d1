#pragma once
// Data pipelines: the row sources a report walks. A pipeline is named as the report's designer names it
// ("ppLogo", "ppCliente"...) so traces and errors can say which source failed.
#include "platform/Errors.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>

// Raised for misuse of a report or one of its pipelines.
class EReportError : public EZuvError {
public:
    using EZuvError::EZuvError;
    QString ClassName() const override { return QStringLiteral("EReportError"); }
};

class IReportPipeline {
public:
    virtual ~IReportPipeline() = default;
    virtual QString Name() const = 0;
    virtual void First() = 0;
    virtual void Next() = 0;
    virtual bool Eof() const = 0;
    virtual int RecordCount() const = 0;
    // Value of a field of the current row; an unknown name raises EReportError naming field and pipeline.
    virtual QVariant FieldValue(const QString &fieldName) const = 0;
    virtual QStringList FieldNames() const = 0;
};
using IReportPipelinePtr = std::shared_ptr<IReportPipeline>;

// Rows of values under named fields, held in memory (line tables built by a report module, tests).
class TReportRowsPipeline : public IReportPipeline {
public:
    TReportRowsPipeline(const QString &name, const QStringList &fieldNames);
    void AppendRow(const QVector<QVariant> &values); // one value per field, in field order
    void Clear();

    QString Name() const override { return m_name; }
    void First() override { m_pos = 0; }
    void Next() override;
    bool Eof() const override { return m_pos >= m_rows.size(); }
    int RecordCount() const override { return int(m_rows.size()); }
    QVariant FieldValue(const QString &fieldName) const override;
    QStringList FieldNames() const override { return m_fields; }

private:
    QString m_name;
    QStringList m_fields;
    QVector<QVector<QVariant>> m_rows;
    int m_pos = 0;
};

// One field per line of a text list (the log lines of a run, a declaration...).
class TReportTextPipeline : public TReportRowsPipeline {
public:
    TReportTextPipeline(const QString &name, const QStringList &lines,
                        const QString &fieldName = QStringLiteral("TEXTO"));
};

// Field lookup shared by pipelines: case-insensitive, raising the report error when absent.
int ReportFieldIndex(const QStringList &fields, const QString &fieldName, const QString &pipelineName);
