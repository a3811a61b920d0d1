#pragma once
// Small dataset helpers the court windows and layouts share.
#include "foundation/data/ClientDataSet.h"

class TDataSetUtils {
public:
    TDataSetUtils() = delete;
    // On a non-empty dataset: the current row in edit, the field to "N" unless its upper-cased text
    // is "N" (then "S"), and posted. Nothing on an empty dataset.
    static void MarcarDesmarcar(TClientDataSet &DataSet, TField Field);
    // The SQL text of a query, or the command text of a client dataset.
    static void SetSQL(TClientDataSet &DataSet, const QString &SQL);
    static void DisableControls(TClientDataSet &DataSet) { DataSet.DisableControls(); }
    static void EnableControls(TClientDataSet &DataSet) { DataSet.EnableControls(); }
};
