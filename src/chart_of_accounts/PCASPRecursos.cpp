/*
 * Loads one compiled-in data file whole as UTF-8 text, with the caller supplying the error
 * message.
 */
#include "chart_of_accounts/PCASPRecursos.h"

#include "platform/Errors.h"

#include <QFile>

QString TextoTabelaPCASP(const QString &arquivo, const QString &ausente) {
    QFile f(QStringLiteral(":/chart_of_accounts/") + arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw EZuvError(ausente);
    return QString::fromUtf8(f.readAll());
}
