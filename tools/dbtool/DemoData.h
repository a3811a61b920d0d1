#pragma once
#include "foundation/db/DatabaseBuilder.h"

// Builds the demo databases in `folder` (when they are not there yet) and fills them with a synthetic
// municipality from a seeded generator, so every run gives the same data. Returns the files. Databases
// of an older schema are rebuilt (`aviso` then says so); a folder of databases the tool did not make
// is refused.
QStringList BuildDemoDatabases(const TDatabaseBuilder &builder, const QString &folder,
                               QString *aviso = nullptr);
