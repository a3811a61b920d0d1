/*
 * Independent helpers for text, dates, rounding, line counting, SQL filters and code checks. They
 * share no changing state, so they can be called in any order. Reading a file is the only outside
 * access, and its failure is raised as EInOutError.
 */
#include "foundation/utils/Rotinas.h"

#include "platform/ValueText.h"

#include <QFile>

#include <charconv>
#include <cmath>
#include <string>

#ifndef ZUVGO_VERSION
#define ZUVGO_VERSION "0.0.0.0"
#endif

namespace {
// The old Trim: drops characters up to and including the blank at both ends.
QString trimOld(const QString &s) {
    int b = 0, e = s.size();
    while (b < e && s[b].unicode() <= ' ')
        ++b;
    while (e > b && s[e - 1].unicode() <= ' ')
        --e;
    return s.mid(b, e - b);
}

// Ignores case and surrounding blanks, so " mt " matches "MT".
bool sameState(const QString &estado, const char *uf) {
    return estado.trimmed().compare(QLatin1String(uf), Qt::CaseInsensitive) == 0;
}
} // namespace

QString SomenteNumeros(const QString &Texto) {
    QString out;
    out.reserve(Texto.size());
    for (QChar c : Texto)
        if (c >= '0' && c <= '9')
            out += c;
    return out;
}

// Pads or cuts on the left: "12-3" at size 5 gives "00123", and "123456" at size 4 gives "3456".
QString ZerosEsquerda(const QString &Texto, int Tamanho) {
    if (Tamanho <= 0)
        return QString();
    QString digits = SomenteNumeros(Texto);
    if (digits.size() < Tamanho)
        digits.prepend(QString(Tamanho - digits.size(), '0'));
    return digits.right(Tamanho);
}

// Empty text counts as blank, but a tab or line break does not.
bool TextoEmBranco(const QString &Texto) {
    for (QChar c : Texto)
        if (c != ' ')
            return false;
    return true;
}

// Expects month and four-digit year with no separator, as the year is read from positions 4 and 5:
// "022024" yields 24, which divides by 4 and gives "29". A month that is neither listed nor "02"
// gets "30".
QString UltimoDiaMes(const QString &MesAno) {
    const QString mes = MesAno.left(2);
    static const QStringList trintaEUm = {"01", "03", "05", "07", "08", "10", "12"};
    if (trintaEUm.contains(mes))
        return QStringLiteral("31");
    if (mes == QLatin1String("02"))
        return StrToInt(MesAno.mid(4, 2)) % 4 == 0 ? QStringLiteral("29") : QStringLiteral("28");
    return QStringLiteral("30");
}

double Arredonda(double Valor, int Casas) {
    // NaN, infinities and zero have no digits to round and go back unchanged, including the sign
    // of a zero.
    if (!std::isfinite(Valor) || Valor == 0)
        return Valor;
    if (Casas < 0)
        Casas = 0;
    if (Casas > 18)
        Casas = 18;
    if (std::fabs(Valor) >= 1e18)
        return Valor; // the fixed form cannot hold it: the old routine kept the value
    // The value's fixed-point text of 15 significant digits (2.675, stored as 2.67499999999999982, reads
    // 2.67500000000000), then the decimal rounding of that text, halves away from zero.
    char buf[64];
    // Precision 14 means one digit before the point and 14 after, 15 in all. The sign is left out
    // and put back at the end, which makes halves round away from zero on both sides.
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(Valor), std::chars_format::scientific, 14);
    std::string text(buf, res.ptr);
    auto e = text.find('e');
    int exp10 = std::stoi(text.substr(e + 1));
    std::string digits;
    for (char c : text.substr(0, e))
        if (c != '.')
            digits += c;
    // Value = 0.digits x 10^(exp10+1); keep exp10+1+Casas digits.
    int keep = exp10 + 1 + Casas;
    int point = exp10 + 1;
    // The value is below a tenth of the last place kept, too small to round up: 0.0004 with 2
    // places gives keep = -1.
    if (keep < 0)
        return Valor < 0 ? -0.0 : 0.0;
    // With as many places as there are digits, or more, nothing is cut.
    if (keep < int(digits.size())) {
        bool up = digits[size_t(keep)] >= '5';
        digits.resize(size_t(keep));
        if (up) {
            // Carries through trailing nines. With 9.996 and 2 places, "999" turns into "000", a 1
            // goes in front and the point moves by one: 0.1000e2 is 10. With no digits kept, as
            // for 0.6 and 0 places, the same branch produces the 1.
            int i = keep - 1;
            for (; i >= 0 && digits[size_t(i)] == '9'; --i)
                digits[size_t(i)] = '0';
            if (i >= 0)
                ++digits[size_t(i)];
            else {
                digits.insert(digits.begin(), '1');
                ++point;
            }
        }
    }
    // No digit was kept and the first one dropped was below 5, as for 0.4 with 0 places.
    if (digits.empty())
        return Valor < 0 ? -0.0 : 0.0;
    std::string back = "0." + digits + "e" + std::to_string(point);
    double v = 0;
    std::from_chars(back.data(), back.data() + back.size(), v);
    return Valor < 0 ? -v : v;
}

QString RemoveAcentos(const QString &Texto) {
    // Parallel lists, one replacement per source character (same position).
    static const QString fonte = QString::fromUtf8("*?!@#´`¨^~\"><§¢¬£³²¹'\f,"
                                                   "‡&"
                                                   "âãáàä"
                                                   "êéèë"
                                                   "îíìï"
                                                   "ôõóòö"
                                                   "ûúùü"
                                                   "ÀÂÃÁÄ"
                                                   "ÊÉÈË"
                                                   "ÍÌÏ"
                                                   "ÔÕÓÒÖ"
                                                   "ÛÚÙÜ"
                                                   "çÇ"
                                                   "º°ª");
    static const QString troca = QString::fromUtf8("                       "
                                                   "cE"
                                                   "aaaaa"
                                                   "eeee"
                                                   "iiii"
                                                   "ooooo"
                                                   "uuuu"
                                                   "AAAAA"
                                                   "EEEE"
                                                   "III"
                                                   "OOOOO"
                                                   "UUUU"
                                                   "cC"
                                                   "ooa");
    // A character added to one list alone would shift the replacements after it. The assertion is
    // absent from release builds, so both lists must be edited together.
    Q_ASSERT(fonte.size() == troca.size());
    QString out = Texto;
    for (int i = 0; i < out.size(); ++i) {
        int k = fonte.indexOf(out[i]);
        // Characters are swapped one for one, so the length stays the same; listed punctuation
        // becomes a blank and is not removed.
        if (k >= 0)
            out[i] = troca[k];
    }
    return out;
}

QString TrocaQuebraLinha(const QString &Texto, const QString &Separador) {
    QString out;
    for (QChar c : Texto) {
        // Trims everything gathered so far, not just the last line, and text after the final break
        // stays untrimmed. CR and LF each count: "a \r\nb" with ";" gives "a;;b", while a blank
        // separator is trimmed away at the LF and appears once.
        if (c == '\r' || c == '\n')
            out = trimOld(out) + Separador;
        else
            out += c;
    }
    return out;
}

QString TrocaEspacoSublinhado(const QString &Texto) {
    QString out = Texto;
    out.replace(' ', '_');
    return out;
}

// Returns the number of lines less one: "a\nb" and "a\nb\n" both give 1, and an empty file or a
// single line gives 0. LF, CR and CR LF all end a line.
int ContaLinhasArquivo(const QString &NomeArquivo) {
    QFile f(NomeArquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw EInOutError(
            QStringLiteral("Não foi possível ler o arquivo \"%1\": %2").arg(NomeArquivo, f.errorString()));
    qint64 lines = 0;
    bool pending = false; // characters after the last line end
    // Kept across reads, so a CR LF pair split between two blocks still counts as one line end.
    bool lastCR = false;
    char buf[65536];
    for (;;) {
        qint64 n = f.read(buf, sizeof buf);
        if (n < 0)
            throw EInOutError(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2")
                                  .arg(NomeArquivo, f.errorString()));
        if (n == 0)
            break;
        for (qint64 i = 0; i < n; ++i) {
            char c = buf[i];
            if (c == '\n') {
                if (!lastCR)
                    ++lines;
                lastCR = false;
                pending = false;
            } else if (c == '\r') {
                ++lines;
                lastCR = true;
                pending = false;
            } else {
                lastCR = false;
                pending = true;
            }
        }
    }
    // Text after the last line end is a line too.
    if (pending)
        ++lines;
    return lines > 0 ? int(lines - 1) : 0;
}

QString VersaoExecutavel(const QString &Prefixo) {
    QStringList parts = QString::fromLatin1(ZUVGO_VERSION).split('.');
    while (parts.size() < 4)
        parts << QStringLiteral("0");
    const QString versao = parts.mid(0, 4).join('.');
    if (Prefixo.trimmed().isEmpty())
        return versao;
    return Prefixo + QStringLiteral(" (") + versao + ')';
}

bool DataVazia(const QString &Data) {
    // Compared after trimming, so an unfilled "  /  /    " mask arrives as "/  /". The 1899
    // entries are day zero, the same date FormataDataISO writes for an invalid one.
    static const QStringList vazias = {"/  /",       "30.12.1899", "12.30.1899", "30/12/1899",
                                       "12/30/1899", "30121899",   "12301899",   "00/00/0000",
                                       "00.00.0000", "00000000",   "//"};
    const QString t = Data.trimmed();
    return t.isEmpty() || vazias.contains(t);
}

QString FormataDataISO(const QDateTime &Data) {
    return FormataDataISO(Data.isValid() ? Data.date() : QDate());
}

QString FormataDataISO(const QDate &Data) {
    const QDate d = Data.isValid() ? Data : QDate(1899, 12, 30);
    return QStringLiteral("%1-%2-%3")
        .arg(d.year(), 4, 10, QChar('0'))
        .arg(d.month(), 2, 10, QChar('0'))
        .arg(d.day(), 2, 10, QChar('0'));
}

// Splits the text at semicolons, and every piece must match: "ana;silva" on NOME gives UPPER(NOME)
// LIKE 'ANA%' AND UPPER(NOME) LIKE '%SILVA%'. Only the first piece is tied to the start of the
// field. Empty text gives LIKE '%'.
QString MontarFiltroLike(const QString &Campo, const QString &Texto) {
    QStringList partes = Texto.split(';');
    QStringList condicoes;
    for (int i = 0; i < partes.size(); ++i) {
        // The last piece keeps its blanks, so a typed trailing blank takes part in the match;
        // earlier pieces lose theirs.
        QString p = i + 1 < partes.size() ? partes[i].trimmed() : partes[i];
        // A single quote is doubled so that it stays inside the SQL literal. Typed % and _ still
        // act as wildcards.
        p = p.toUpper().replace('\'', QStringLiteral("''"));
        const QString padrao = i == 0 ? p + '%' : '%' + p + '%';
        // Both values go in one arg call, which substitutes in a single pass; with chained calls,
        // a "%1" or "%2" in the first value could be taken for a placeholder.
        condicoes << QStringLiteral("UPPER(%1) LIKE '%2'").arg(Campo, padrao);
    }
    return condicoes.join(QStringLiteral(" AND "));
}

QString NomeMes(const QString &Mes) {
    static const char *const nomes[] = {"Janeiro",  "Fevereiro", "Março",    "Abril",
                                        "Maio",     "Junho",     "Julho",    "Agosto",
                                        "Setembro", "Outubro",   "Novembro", "Dezembro"};
    // Needs exactly two digits: "03" gives "Março", while "3" and "13" give an empty string.
    if (Mes.size() != 2 || !Mes[0].isDigit() || !Mes[1].isDigit())
        return QString();
    int m = Mes.toInt();
    if (m < 1 || m > 12)
        return QString();
    return QString::fromUtf8(nomes[m - 1]);
}

QString QuebraLinha() {
    // A lone CR, which TrocaQuebraLinha replaces with a single separator.
    return QStringLiteral("\r");
}

// Being a function, it has both values evaluated before the call, so neither argument may depend
// on the condition to be valid.
QVariant IIf(bool Condicao, const QVariant &ValorVerdadeiro, const QVariant &ValorFalso) {
    return Condicao ? ValorVerdadeiro : ValorFalso;
}

bool GrupoAplicacaoValido(int Grupo) {
    if (Grupo >= 500)
        return true;
    struct Faixa {
        int de, ate;
    };
    // Both ends are included and gaps are refused: 17 and 19 pass, 18 does not. Negative groups
    // match no range.
    static const Faixa validas[] = {{0, 0},   {2, 17},  {19, 21}, {23, 25}, {27, 29}, {31, 32},
                                    {36, 37}, {49, 53}, {56, 59}, {61, 61}, {71, 74}};
    for (const Faixa &f : validas)
        if (Grupo >= f.de && Grupo <= f.ate)
            return true;
    return false;
}

bool UsaTCE_MT(const QString &Estado) {
    return sameState(Estado, "MT");
}
bool UsaTCE_MA(const QString &Estado) {
    return sameState(Estado, "MA");
}
bool UsaTCE_RR(const QString &Estado) {
    return sameState(Estado, "RR");
}
bool UsaTCE_PB(const QString &Estado) {
    return sameState(Estado, "PB");
}
