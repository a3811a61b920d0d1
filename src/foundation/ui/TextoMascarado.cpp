#include "foundation/ui/TextoMascarado.h"

QString TextoMascarado(const QLineEdit &edit) {
    const QString mascara = edit.inputMask();
    if (mascara.isEmpty())
        return edit.text();
    // The shown text holds the mask's blank character in the unfilled positions.
    QString texto = edit.displayText();
    const qsizetype separador = mascara.lastIndexOf(QLatin1Char(';'));
    const QChar branco =
        separador >= 0 && separador + 1 < mascara.size() ? mascara.at(separador + 1) : QLatin1Char(' ');
    if (branco != QLatin1Char(' '))
        texto.replace(branco, QLatin1Char(' '));
    return texto;
}
