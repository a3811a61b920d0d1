/*
 * Toggles an S/N field on the current row, where blank text becomes "N", and sets a dataset's
 * statement, choosing by run-time type because queries and client datasets keep it in different
 * places.
 */
#include "model/DataSetUtils.h"

#include "foundation/db/FDQuery.h"

void TDataSetUtils::MarcarDesmarcar(TClientDataSet &DataSet, TField Field) {
    if (!DataSet.Active() || DataSet.IsEmpty())
        return;
    DataSet.Edit();
    Field.SetAsString(Field.AsString().toUpper() != QLatin1String("N") ? QStringLiteral("N")
                                                                       : QStringLiteral("S"));
    DataSet.Post();
}

void TDataSetUtils::SetSQL(TClientDataSet &DataSet, const QString &SQL) {
    if (auto q = qobject_cast<TFDQuery *>(&DataSet))
        q->SetSQL(SQL);
    else
        DataSet.SetCommandText(SQL);
}
