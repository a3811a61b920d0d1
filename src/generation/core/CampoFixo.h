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
    // The old core: "N" keeps its leftmost digits silently, "ND", "V", "CPFSemPontos" and dates run
    // past the width, a blank "D" gives no characters, unknown kinds are not padded.
    Original,
    // As Original, but an "N" value longer than its width is left whole (the older years' formatter).
    NumeroInteiro
};

struct TCampoFormatado {
    QString Texto; // what goes into the record
    bool Excedeu =
        false;        // the value did not fit the width (Corrigido cut it; the others did not, or "N" cut it)
    QString SemCorte; // the formatted value before any cut, for the report of an overflow
};

// Blanks and control characters (code <= 32) removed at both ends, as the old platform's Trim.
QString TrimCampo(const QString &s);
// The trimmed value with CR LF, CR CR and CR removed, trimmed again, and each run of LF (with the
// blanks before it) turned into one space.
QString LimpaTextoCampo(const QString &valor);

// The common cases of the Corrigido variant written straight into `saida`, whose block is reused when it is
// not shared: a text without line breaks, digits, an amount of at most two decimals, a "dd/mm/yyyy" date,
// each within its width. False (`saida` then undefined) when the value needs the full routine below.
bool FormataCampoRapido(const QString &tipo, const QString &valor, int tamanho, QString &saida);
// An "S" field of the Corrigido variant whose text has line breaks, written straight into `saida` as
// FormataCampoFixo writes it (the text cleaned by LimpaTextoCampo, cut or padded to the width).
bool FormataTextoComQuebras(const QString &valor, int tamanho, QString &saida);

// Raises EConvertError (pt-BR message) for a "V" value that is not a number or a date kind that is not a
// date.
TCampoFormatado FormataCampoFixo(const QString &tipo, const QString &valor, int tamanho,
                                 TVarianteFormatador variante = TVarianteFormatador::Corrigido);
