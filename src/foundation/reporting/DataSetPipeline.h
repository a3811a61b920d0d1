#pragma once
// Report pipeline over the in-memory dataset: walks the dataset's view as it stands (its filter and
// index apply), under the name the report designer gave it ("ppLogo", "ppCliente"...).
#include "foundation/data/ClientDataSet.h"
#include "platform/report/ReportPipeline.h"

#include <QPointer>

class TReportDataSetPipeline : public IReportPipeline {
public:
    TReportDataSetPipeline(const QString &name, TClientDataSet *dataSet);

    static std::shared_ptr<TReportDataSetPipeline> New(const QString &name, TClientDataSet *dataSet) {
        return std::make_shared<TReportDataSetPipeline>(name, dataSet);
    }

    TClientDataSet *DataSet() const { return m_ds; }
    QString Name() const override { return m_name; }
    void First() override;
    void Next() override;
    bool Eof() const override;
    int RecordCount() const override;
    // Blob fields come back as their bytes (images), money as Currency, dates as QDate/QDateTime.
    QVariant FieldValue(const QString &fieldName) const override;
    QStringList FieldNames() const override;

private:
    TClientDataSet &Checked() const;

    QString m_name;
    QPointer<TClientDataSet> m_ds;
};
