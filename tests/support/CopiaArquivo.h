#pragma once
// A test's copy of a file (a database, the demo's folder): the copies go with the test, so nothing waits
// for the disk. Like QFile::copy, it refuses to overwrite a file that exists.
#include "foundation/db/DatabaseBuilder.h"

#include <QString>

inline bool CopiaArquivo(const QString &origem, const QString &destino) {
    return TDatabaseBuilder::CopyFile(origem, destino);
}
