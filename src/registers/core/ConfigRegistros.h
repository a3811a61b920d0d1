#pragma once
// Settings of the registers kept in the accounting database (CONFIG_QUVA, module "ZUVGO").
#include "foundation/db/FDConnection.h"

#include <QString>

class TConfigRegistros {
public:
    static QString Modulo() { return QStringLiteral("ZUVGO"); }
    // The value of the client's entity, or `padrao` when the row is missing or blank.
    static QString Ler(TFDConnection &c, const QString &parametro, const QString &padrao = {});

    // The company number whose extras show the splitter between the repasse and extra panels
    // (formatted 99.999.999/9999-99); empty by default.
    static QString CNPJDivisorRepasse(TFDConnection &c) {
        return Ler(c, QStringLiteral("CNPJDivisorRepasse"));
    }
    // Name of the suite's accounting program in the windows' texts.
    static QString NomeProgramaContabil(TFDConnection &c) {
        return Ler(c, QStringLiteral("NomeProgramaContabil"), QStringLiteral("QUVA"));
    }
    // The entity of the client record (-1 without one).
    static int EntidadeCliente(TFDConnection &c);
};
