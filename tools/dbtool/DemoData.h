#pragma once
#include "foundation/db/DatabaseBuilder.h"

// Builds the demo databases in `folder` (when they are not there yet) and fills them with a synthetic
// municipality from a seeded generator, so every run gives the same data. Returns the files.
QStringList BuildDemoDatabases(const TDatabaseBuilder &builder, const QString &folder);
