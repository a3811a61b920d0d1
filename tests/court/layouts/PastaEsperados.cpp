// The folder of the expected texts, in this clone's source tree.
#include "foundation/db/PastasDoProjeto.h"

#include <QString>

QString PastaDosEsperados() {
    return QString::fromUtf8(PastaFonteDoProjeto()) + QStringLiteral("/tests/court/layouts/esperado");
}
