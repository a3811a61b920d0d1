/*
 * Checks typed amounts before they reach a dataset and asks before an edit is dropped.
 */
#include "registers/ui/Digitacao.h"

#include "foundation/core/Dialogs.h"
#include "platform/ValueText.h"

QString ValorDigitadoRecusado(const QString &texto, const QString &campo, const Currency &maior, Currency *lido) {
    if (texto.isEmpty())
        return {};
    Currency c;
    // An amount that changes when rounded to cents has a third decimal: 10,555 is refused, 10,55
    // passes.
    if (!TextoParaValor(texto, c) || c.Round(2) != c)
        return QStringLiteral("'%1' não é um valor monetário válido para %2. Informe o valor como em 1.234,56.")
            .arg(texto, campo);
    if (c > maior || c < -maior)
        return QStringLiteral("'%1' passa do maior valor que %2 guarda (%3).")
            .arg(texto, campo, FormatCurr(QStringLiteral("#,0.00;-#,0.00"), maior));
    // Written on acceptance alone; an empty or refused text leaves the caller's value as it was.
    if (lido)
        *lido = c;
    return {};
}

bool ConfirmaDescartarEdicao() {
    return MensagemConfirma(
               QStringLiteral("Há alterações que não foram gravadas. Deseja fechar a tela e descartá-las?"),
               TMsgDlgType::mtConfirmation, mbYesNo, mbNo) == mrYes;
}
