#pragma once
// The program's key rule for its datasets: the first field whose upper-cased name starts with "PK_"
// (other than "PK_AD_REQ" and "PK_ORIGEM", which are references) is the surrogate key, and DB the
// entity column; both are key fields. Writes back find rows by the table's own primary key
// (TConnectionProvider); this rule marks the fields the program's screens and audit rows use.
#include "foundation/data/ClientDataSet.h"

void MarcaChavesQUVA(QList<TFieldDef> &defs, int &keyField, int &entityField);

// Installs the rule for every dataset (once; the queries and the main data module call it).
void InstalarPoliticaChaves();
