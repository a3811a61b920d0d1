#pragma once
// The settings files of the demo: the suite's quva.ini for the demo databases and the software
// supplier's identity of the demo installation.
#include <QString>

struct TArquivosDemo {
    QString QuvaIni;
    QString FornecedorIni;
};

// Writes both files into `pasta` (where the demo databases are). Raises EZuvError when it cannot.
TArquivosDemo EscreverArquivosDemo(const QString &pasta);
