#pragma once
// A test's copy of a file (a database, the demo's folder): the copies go with the test, so nothing waits
// for the disk (QFile::copy flushes the new file to the disk before it returns, a tenth of a second for a
// database). Like QFile::copy, it refuses to overwrite a file that exists.
#include "support/CopiaArquivo.h"
#include <QFile>
#include <QString>

#include <filesystem>
#include <system_error>

inline bool CopiaArquivo(const QString &origem, const QString &destino) {
    std::error_code erro;
    return std::filesystem::copy_file(QFile::encodeName(origem).toStdString(),
                                      QFile::encodeName(destino).toStdString(), erro);
}
