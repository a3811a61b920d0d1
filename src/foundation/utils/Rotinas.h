#pragma once
// General routines that the generators, reports and windows call.
#include "platform/Errors.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

// Raised when a file cannot be read.
class EInOutError : public EZuvError {
public:
    using EZuvError::EZuvError;
    QString ClassName() const override { return QStringLiteral("EInOutError"); }
};

// The characters '0'..'9' of the text, in order.
QString SomenteNumeros(const QString &Texto);
// The digits of the text padded on the left with '0' and cut to the rightmost Tamanho
// characters (a longer number loses its leftmost digits); Tamanho <= 0 gives "".
QString ZerosEsquerda(const QString &Texto, int Tamanho);
// Empty, or blanks (character 32) only, whatever the length.
bool TextoEmBranco(const QString &Texto);
// MesAno: two-digit month then four-digit year ("022024"). February looks only at characters
// 5-6 (divisible by 4 -> "29"); non-digits there raise EConvertError.
QString UltimoDiaMes(const QString &MesAno);
// Valor written in fixed notation with 18 significant digits and Casas decimals (halves away
// from zero) and read back: the stored binary value decides, so 2.675 (stored as 2.67499...)
// gives 2.67 and 2.345 (stored as 2.34500...02) gives 2.35.
double Arredonda(double Valor, int Casas);
// Replaces accented letters and special signs (a fixed list) by plain letters or blanks;
// the length never changes. The text should already be in the ANSI range (see ToAnsi).
QString RemoveAcentos(const QString &Texto);
// At each CR or LF the text built so far is trimmed and Separador appended.
QString TrocaQuebraLinha(const QString &Texto, const QString &Separador);
// Every blank becomes '_' (the one-character wildcard of LIKE).
QString TrocaEspacoSublinhado(const QString &Texto);
// Number of lines after the first one (callers add 1); CR LF, LF or CR end a line.
// Raises EInOutError naming the file when it cannot be read.
int ContaLinhasArquivo(const QString &NomeArquivo);
// The program version from the build ("1.0.0.1"); with a non-blank prefix "Prefixo (1.0.0.1)".
QString VersaoExecutavel(const QString &Prefixo = QString());
// True for a trimmed empty text and for the texts the date edits show when empty.
bool DataVazia(const QString &Data);
// "yyyy-MM-dd"; a null date gives the zero date "1899-12-30".
QString FormataDataISO(const QDateTime &Data);
QString FormataDataISO(const QDate &Data);
// Parts split at ';' (trimmed, except the last), upper-cased: the first must begin the upper-cased
// field, the later ones occur anywhere; "UPPER(Campo) LIKE 'A%' AND UPPER(Campo) LIKE '%B%'".
// Apostrophes are doubled so a part always stays one literal.
QString MontarFiltroLike(const QString &Campo, const QString &Texto);
// "01".."12" -> "Janeiro".."Dezembro"; anything else "".
QString NomeMes(const QString &Mes);
// One carriage return.
QString QuebraLinha();
QVariant IIf(bool Condicao, const QVariant &ValorVerdadeiro, const QVariant &ValorFalso);
// Application groups accepted in the commitment records.
bool GrupoAplicacaoValido(int Grupo);
// Which state court system applies, from the client record's state code (CADCLI.EST).
bool UsaTCE_MT(const QString &Estado);
bool UsaTCE_MA(const QString &Estado);
bool UsaTCE_RR(const QString &Estado);
bool UsaTCE_PB(const QString &Estado);
