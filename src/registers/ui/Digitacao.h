#pragma once
// What the register and configuration windows share about typed data: the check of a typed amount and
// the question before a close drops an edit.
#include "platform/Currency.h"

#include <QString>

// The largest amounts the registers' columns keep: NUMERIC(15,2) and the configuration's NUMERIC(14,2).
inline const Currency kMaiorValorRegistro = Currency::FromRaw(Q_INT64_C(99999999999999900));
inline const Currency kMaiorValorConfiguracao = Currency::FromRaw(Q_INT64_C(9999999999999900));

// Why the amount `texto`, typed for `campo` (the place as the message names it: "o campo 'X'", "a coluna
// \"X\""), cannot be kept; empty when it can (an empty text too). A third decimal would be rounded away
// without a word, and a larger number refused by the engine in its own words. `lido` receives the amount.
QString ValorDigitadoRecusado(const QString &texto, const QString &campo, const Currency &maior,
                              Currency *lido = nullptr);

// "Há alterações que não foram gravadas...": true when the user chose to close and drop the edit.
bool ConfirmaDescartarEdicao();
