#pragma once
// Values of the layouts' JSON bodies read from the fields of the accounting database, shared by
// every member of the family. Dates: a null date (or the old zero date 30/12/1899) is never sent;
// an optional key is then left out, a mandatory one records an error row naming the key and the
// column, so the row is not sent.
#include "court/client/transport/ColareJson.h"
#include "foundation/data/ClientDataSet.h"
#include "platform/Currency.h"

#include <functional>
#include <optional>
#include <string>

namespace jsoncolare {

// The error sink of the mandatory values: Msg, Detalhe, Solucao of one error row.
using TErroCampo = std::function<void(const QString &Msg, const QString &Detalhe, const QString &Solucao)>;

// Text of the body (the writer escapes what is outside printable ASCII).
std::string Utf8(const QString &s);
// The field's text; empty for null.
QString Texto(TClientDataSet &q, const char *campo);
// A whole number of the field (0 for null); a text that is not one raises naming the field.
qint64 Inteiro(TClientDataSet &q, const char *campo);
// The integer value of a text, 0 when it is not one.
qint64 InteiroOuZero(const QString &texto);
// A decimal as the court reads it: whole values without a fraction.
TJson Numero(const Currency &c);
TJson Numero(TClientDataSet &q, const char *campo);

// "yyyy-MM-dd" of a date field; nothing for null or the zero date.
std::optional<std::string> Data(const TField &f);
// Sets the key only when the field holds a date.
void DataOpcional(TJson &o, const char *chave, TClientDataSet &q, const char *campo);
// Sets the key when the field holds a date; otherwise records the error row naming the key, the
// column and the row (`registro`, e.g. "Proc. Licit. 12/2021"), and returns false.
bool DataObrigatoria(TJson &o, const char *chave, TClientDataSet &q, const char *campo,
                     const QString &registro, const TErroCampo &erro);

// A Boolean column: true when its text begins with "T", "t", "Y" or "y".
bool Booleano(TClientDataSet &q, const char *campo);
// `codTipoEnvio`: 1 for a first send (type and reason both blank), else the type as an integer;
// raises for a type that is not one.
int CodTipoEnvio(const QString &TipoEnvio, const QString &Motivo);
// Sets `codTipoEnvio` and, for a resend or a correction, the trimmed reason `motivoAtualizacaoCorrecao`.
void TipoEnvioEMotivo(TJson &o, const QString &TipoEnvio, const QString &Motivo);
// The execution term of a process or contract row: `codUnidadeMedidaPrazoExecucao` from PRAZOEXTP ("D" days
// 1, "M" months 2) and `prazoExecucao` from PRAZOEX; false when PRAZOEX is blank.
bool PrazoExecucao(TJson &o, TClientDataSet &q);
// Texts equal without regard to letter case.
bool Igual(const QString &a, const char *b);

// `codTipoDocumento` of a register's kind: "02" a person (1), "01" a company (2), nothing otherwise.
std::optional<int> TipoDocumento(const QString &codtip);
// The "quadroSocietario" list of a contracted supplier: each partner of `s` (CODTIP, INSMF, CARGOSOCIO)
// with its kind of document, its number and its kind of participation.
TJson QuadroSocietarioContratado(TClientDataSet &s);
// The court's unit-of-measure code of a unit (`TCEMT_COD`): a whole number above zero. Blank, "-1"
// (a unit not correlated) and any other text give nothing.
std::optional<int> CodUnidadeMedida(const QString &tcemtCod);

// The supplier's certificate numbers the court asks for, each from the first row (of DESCCERTIDAO,
// DOCNUMCRC) whose description, ignoring case, matches "certidão…inss", "certidão…fgts" or "cndt";
// empty when none does.
struct TCertidoesFornecedor {
    QString Inss, Fgts, Cndt;
};
TCertidoesFornecedor Certidoes(TClientDataSet &crc);

} // namespace jsoncolare
