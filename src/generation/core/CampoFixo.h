#pragma once
// Formatting of one fixed-width field of a court record, by its kind ("S", "N", "ND", "V", "D",
// "DSBARRA", "CPFSemPontos", or any other text), as every yearly generator writes them.
#include <QString>

// How a value that does not fit its field is treated.
enum class TVarianteFormatador {
    // Every field keeps its width: a longer number, code, amount or date is cut to the width and
    // reported as overflow; a longer text ("S" and unknown kinds) is cut to the width without a report,
    // as the layouts expect of names and descriptions. A blank date and an unknown kind are padded with
    // spaces. Default of every year.
    Corrigido,
    // The formatter of 2022 and the exercises before it: the value is not trimmed; only its carriage
    // returns are removed (CR LF, CR CR, then CR), a lone LF stays. "S" keeps the value's leading
    // blanks, "N" and "ND" take the digits of the whole value, "V" reads an empty value as zero and any
    // other through the program's number format (a value of blanks is not a number), "CPFSemPontos" is
    // filled on the text without its surrounding blanks. Dates, unknown kinds and widths as Corrigido:
    // every field keeps its width and a longer number, code or amount is cut and reported.
    SemAparar,
    // As SemAparar, but no line break stays: CR LF, CR CR, then every CR and every LF are removed with
    // nothing in their place (the formatter of 2019).
    SemQuebras,
    // The formatter of 2018: the texts ("S", "CPFSemPontos" and unknown kinds) lose their CR LF pairs,
    // then every CR, are trimmed of blanks and control characters, then lose every LF with nothing in
    // its place (so "S" drops leading blanks and "a" LF "b" gives "ab"). Numbers and amounts as
    // SemAparar (a value of blanks is no amount), dates and widths as Corrigido: every field keeps its
    // width, a blank date too, and a longer number, code or amount is cut and reported.
    AparadoSemQuebras
};

// The variants that format the value as it comes, untrimmed.
inline bool FormataSemAparar(TVarianteFormatador v) {
    return v == TVarianteFormatador::SemAparar || v == TVarianteFormatador::SemQuebras;
}
// The variants whose values are read untrimmed by some kind (the numbers and amounts of
// AparadoSemQuebras: a value of blanks is no amount), so the common cases' routine, which trims, serves
// them only for a value without blanks or control characters at its ends.
inline bool LeValorSemAparar(TVarianteFormatador v) {
    return FormataSemAparar(v) || v == TVarianteFormatador::AparadoSemQuebras;
}
// The value takes the common cases' routine under the variant: always under Corrigido; under SemAparar
// and SemQuebras when trimming it would change nothing (the common cases trim).
inline bool CaminhoRapidoServe(TVarianteFormatador v, const QString &valor) {
    if (v == TVarianteFormatador::Corrigido)
        return true;
    return LeValorSemAparar(v) &&
           (valor.isEmpty() || (valor.front().unicode() > 32 && valor.back().unicode() > 32));
}

struct TCampoFormatado {
    QString Texto; // what goes into the record
    bool Excedeu =
        false;        // the value did not fit the width (it was cut to the width)
    QString SemCorte; // the formatted value before any cut, for the report of an overflow
};

// Blanks and control characters (code <= 32) removed at both ends, as the old platform's Trim.
QString TrimCampo(const QString &s);
// The trimmed value with CR LF, CR CR and CR removed, trimmed again, and each run of LF (with the
// blanks before it) turned into one space.
QString LimpaTextoCampo(const QString &valor);
// The value with CR LF, CR CR and CR removed, nothing trimmed, a lone LF kept.
QString SemRetornosCampo(const QString &valor);
// The value with CR LF, CR CR, then every CR and LF removed, nothing trimmed.
QString SemQuebrasCampo(const QString &valor);
// The value with CR LF then every CR removed, trimmed, then every LF removed.
QString AparadoSemQuebrasCampo(const QString &valor);

// The common cases of the Corrigido variant written straight at the end of `linha` (a record being built,
// or an empty text): a text without line breaks, digits, an amount of at most two decimals, a
// "dd/mm/yyyy" date, each within its width. False, with `linha` untouched, when the value needs the full
// routine below.
bool AnexaCampoRapido(const QString &tipo, const QString &valor, int tamanho, QString &linha);
// An "S" field of the Corrigido variant whose text has line breaks, written at the end of `linha` as
// FormataCampoFixo writes it (the text cleaned by LimpaTextoCampo, cut or padded to the width).
bool AnexaTextoComQuebras(const QString &valor, int tamanho, QString &linha);

// Raises EConvertError (pt-BR message) for a "V" value that is not a number or a date kind that is not a
// date.
TCampoFormatado FormataCampoFixo(const QString &tipo, const QString &valor, int tamanho,
                                 TVarianteFormatador variante = TVarianteFormatador::Corrigido);
