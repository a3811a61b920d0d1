#include "generation/core/CampoFixo.h"

#include "foundation/utils/Rotinas.h"
#include "platform/Currency.h"
#include "platform/ValueText.h"

#include <QDate>

#include <algorithm>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

inline bool EhBranco(QChar c) {
    return c.unicode() <= 32;
}

// Amount with two decimals, comma separator, no thousands separator: "-1234,50".
QString TextoValor(const Currency &v) {
    const qint64 centavos = v.Round(2).Raw() / 100;
    const qint64 abs = centavos < 0 ? -centavos : centavos;
    QString s;
    s.reserve(24);
    if (centavos < 0)
        s.append(u'-');
    s.append(QString::number(abs / 100));
    s.append(u',');
    s.append(QChar(u'0' + int(abs % 100 / 10)));
    s.append(QChar(u'0' + int(abs % 10)));
    return s;
}

// Dataset texts of timestamps carry the time; only the date part matters here.
QDate LeData(const QString &texto) {
    return StrToDateTimeDate(texto);
}

enum class TTipoRapido { Nenhum, Texto, Numero, Valor, Data, DataSemBarra };

TTipoRapido TipoRapido(const QString &tipo) {
    if (tipo.size() == 1) {
        switch (tipo.front().unicode()) {
        case u'S':
            return TTipoRapido::Texto;
        case u'N':
            return TTipoRapido::Numero;
        case u'V':
            return TTipoRapido::Valor;
        case u'D':
            return TTipoRapido::Data;
        default:
            return TTipoRapido::Nenhum;
        }
    }
    if (tipo.size() == 7 && tipo.compare(QLatin1String("DSBARRA"), Qt::CaseInsensitive) == 0)
        return TTipoRapido::DataSemBarra;
    return TTipoRapido::Nenhum;
}

inline bool Digito(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// n copies of c at o: the padding of a field, eight characters at a time.
void Preenche(char16_t *o, qsizetype n, char16_t c) {
    qsizetype k = 0;
#ifdef __SSE2__
    const __m128i x = _mm_set1_epi16(short(c));
    for (; k + 8 <= n; k += 8)
        _mm_storeu_si128(reinterpret_cast<__m128i *>(o + k), x);
#endif
    for (; k < n; ++k)
        o[k] = c;
}

// Where the first CR or LF of v[i..j) is (j when there is none), eight characters at a time.
qsizetype PrimeiraQuebra(const char16_t *v, qsizetype i, qsizetype j) {
#ifdef __SSE2__
    const __m128i cr = _mm_set1_epi16('\r'), lf = _mm_set1_epi16('\n');
    for (; i + 8 <= j; i += 8) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(v + i));
        if (_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(a, cr), _mm_cmpeq_epi16(a, lf))) != 0)
            break;
    }
#endif
    while (i < j && v[i] != u'\r' && v[i] != u'\n')
        ++i;
    return i;
}

// A "dd/mm/yyyy" date of a valid day, as the value texts read it; anything else takes the full routine.
bool DataComBarras(const char16_t *p, qsizetype n) {
    if (n != 10 || p[2] != u'/' || p[5] != u'/')
        return false;
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (!Digito(p[i]))
            return false;
    auto v = [&](int i, int k) {
        int r = 0;
        for (int j = i; j < i + k; ++j)
            r = r * 10 + (p[j] - u'0');
        return r;
    };
    const int ano = v(6, 4);
    return ano >= 1 && QDate::isValid(ano, v(3, 2), v(0, 2));
}

// Room for `tamanho` more characters at the end of the line; where they go.
inline char16_t *Abre(QString &linha, qsizetype tamanho) {
    const qsizetype base = linha.size();
    linha.resize(base + tamanho);
    return reinterpret_cast<char16_t *>(linha.data()) + base;
}

} // namespace

bool AnexaCampoRapido(const QString &tipo, const QString &valor, int tamanho, QString &linha) {
    const TTipoRapido k = TipoRapido(tipo);
    if (k == TTipoRapido::Nenhum || tamanho < 0)
        return false;
    const char16_t *v = reinterpret_cast<const char16_t *>(valor.constData());
    qsizetype i = 0, j = valor.size();
    auto aparaTudo = [&] {
        while (i < j && v[i] <= 32)
            ++i;
        while (j > i && v[j - 1] <= 32)
            --j;
    };
    if (k == TTipoRapido::Numero) {
        // digits only; blanks are no digits, so trimming changes nothing
        qsizetype digitos = 0;
        for (qsizetype p = 0; p < j; ++p)
            digitos += Digito(v[p]);
        if (digitos > tamanho)
            return false;
        char16_t *o = Abre(linha, tamanho);
        Preenche(o, tamanho - digitos, u'0');
        o += tamanho - digitos;
        for (qsizetype p = 0; p < j; ++p)
            if (Digito(v[p]))
                *o++ = v[p];
        return true;
    }
    aparaTudo();
    const qsizetype n = j - i;
    if (k == TTipoRapido::Texto) {
        if (PrimeiraQuebra(v, i, j) < j)
            return false;
        const qsizetype m = std::min<qsizetype>(n, tamanho);
        char16_t *o = Abre(linha, tamanho);
        std::copy(v + i, v + i + m, o);
        Preenche(o + m, tamanho - m, u' ');
        return true;
    }
    if (k == TTipoRapido::Valor) {
        qint64 centavos = 0;
        bool negativo = false;
        if (n == 0) {
            if (tamanho < 4)
                return false;
        } else {
            qsizetype p = i;
            if (v[p] == u'-') {
                negativo = true;
                ++p;
            }
            const qsizetype inicio = p;
            // at most 16 integer digits are read, so the cents stay far within 64 bits; a longer
            // number goes to the full routine
            while (p < j && Digito(v[p]) && p - inicio <= 15)
                centavos = centavos * 10 + (v[p++] - u'0');
            if (p == inicio || p - inicio > 15 || (p < j && Digito(v[p])))
                return false;
            int casas = 0;
            if (p < j && v[p] == u',') {
                ++p;
                while (p < j && Digito(v[p]) && casas < 3) {
                    centavos = centavos * 10 + (v[p++] - u'0');
                    ++casas;
                }
                if (casas == 0 || casas > 2)
                    return false; // more places are rounded by the full routine
            }
            if (p != j)
                return false;
            for (; casas < 2; ++casas)
                centavos *= 10;
        }
        // "<integer part>,<two places>", the integer part without leading zeros
        char16_t texto[24];
        int t = 24;
        quint64 resto = quint64(centavos); // never negative: the sign is kept apart
        texto[--t] = char16_t(u'0' + resto % 10);
        resto /= 10;
        texto[--t] = char16_t(u'0' + resto % 10);
        resto /= 10;
        texto[--t] = u',';
        do {
            texto[--t] = char16_t(u'0' + resto % 10);
            resto /= 10;
        } while (resto);
        const int largura = 24 - t;
        negativo = negativo && centavos != 0;
        // a negative amount takes the first place for its sign, so it needs one place more
        if (largura + (negativo ? 1 : 0) > tamanho)
            return false;
        char16_t *o = Abre(linha, tamanho);
        Preenche(o, tamanho - largura, u'0');
        std::copy(texto + t, texto + 24, o + (tamanho - largura));
        if (negativo)
            o[0] = u'-';
        return true;
    }
    // dates
    const bool semBarra = k == TTipoRapido::DataSemBarra;
    const qsizetype largura = n == 0 ? (semBarra ? 8 : 0) : (semBarra ? 8 : 10);
    if (largura > tamanho || (n != 0 && !DataComBarras(v + i, n)))
        return false;
    char16_t *o = Abre(linha, tamanho);
    if (n == 0) {
        Preenche(o, largura, u'0');
    } else if (semBarra) {
        const char16_t *d = v + i;
        const char16_t ddmmyyyy[8] = {d[0], d[1], d[3], d[4], d[6], d[7], d[8], d[9]};
        std::copy(ddmmyyyy, ddmmyyyy + 8, o);
    } else {
        std::copy(v + i, v + i + 10, o);
    }
    Preenche(o + largura, tamanho - largura, u' ');
    return true;
}

bool AnexaTextoComQuebras(const QString &valor, int tamanho, QString &linha) {
    if (tamanho < 0)
        return false;
    const char16_t *v = reinterpret_cast<const char16_t *>(valor.constData());
    qsizetype i = 0, j = valor.size();
    while (i < j && v[i] <= 32)
        ++i;
    while (j > i && v[j - 1] <= 32)
        --j;
    const qsizetype n = j - i;
    // Cleaned as LimpaTextoCampo does: every CR goes, so does an LF right after a CR, and any other LF
    // (with the blanks before it) becomes one space. The trimmed value starts and ends with neither, so
    // the cleaned text needs no second trim; it is never longer than the value.
    const qsizetype base = linha.size();
    char16_t *o = Abre(linha, std::max<qsizetype>(tamanho, n));
    qsizetype p = PrimeiraQuebra(v, i, j);
    std::copy(v + i, v + p, o);
    qsizetype q = p - i;
    for (; p < j; ++p) {
        const char16_t c = v[p];
        if (c == u'\r' || (c == u'\n' && v[p - 1] == u'\r'))
            continue;
        if (c == u'\n') {
            while (q > 0 && o[q - 1] <= 32)
                --q;
            o[q++] = u' ';
        } else {
            o[q++] = c;
        }
    }
    if (q < tamanho)
        Preenche(o + q, tamanho - q, u' ');
    linha.resize(base + tamanho);
    return true;
}

QString TrimCampo(const QString &s) {
    int i = 0, j = int(s.size()) - 1;
    while (i <= j && EhBranco(s[i]))
        ++i;
    while (j >= i && EhBranco(s[j]))
        --j;
    if (i == 0 && j == s.size() - 1)
        return s;
    return s.mid(i, j - i + 1);
}

QString LimpaTextoCampo(const QString &valor) {
    QString s = TrimCampo(valor);
    if (!s.contains(u'\r') && !s.contains(u'\n'))
        return s;
    s.remove(QStringLiteral("\r\n"));
    s.remove(QStringLiteral("\r\r"));
    s.remove(u'\r');
    s = TrimCampo(s);
    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        if (c == u'\n')
            out = TrimCampo(out) + u' ';
        else
            out.append(c);
    }
    return out;
}

QString SemRetornosCampo(const QString &valor) {
    if (!valor.contains(u'\r'))
        return valor;
    QString s = valor;
    s.remove(QStringLiteral("\r\n"));
    s.remove(QStringLiteral("\r\r"));
    s.remove(u'\r');
    return s;
}

QString SemQuebrasCampo(const QString &valor) {
    QString s = SemRetornosCampo(valor);
    if (s.contains(u'\n'))
        s.remove(u'\n');
    return s;
}

QString AparadoSemQuebrasCampo(const QString &valor) {
    QString s = valor;
    if (s.contains(u'\r')) {
        s.remove(QStringLiteral("\r\n"));
        s.remove(u'\r');
    }
    s = TrimCampo(s);
    if (s.contains(u'\n'))
        s.remove(u'\n');
    return s;
}

TCampoFormatado FormataCampoFixo(const QString &tipo, const QString &valor, int tamanho,
                                 TVarianteFormatador variante) {
    const bool semAparar = FormataSemAparar(variante);
    const bool semQuebras = variante == TVarianteFormatador::SemQuebras;
    const bool aparadoSemQuebras = variante == TVarianteFormatador::AparadoSemQuebras;
    TCampoFormatado r;
    if (CaminhoRapidoServe(variante, valor) && AnexaCampoRapido(tipo, valor, tamanho, r.Texto)) {
        r.SemCorte = r.Texto;
        return r;
    }
    // Cuts a value longer than the width, noting the overflow: every field keeps its width.
    auto ajusta = [&](const QString &s) {
        r.SemCorte = s;
        if (s.size() > tamanho) {
            r.Excedeu = true;
            r.Texto = s.left(tamanho);
        } else {
            r.Texto = s;
        }
    };
    // The value as the kinds of text read it: cleaned of line breaks and trimmed, or under SemAparar
    // only cleaned of its carriage returns (of every line break under SemQuebras).
    auto semRetornos = [&] { return semQuebras ? SemQuebrasCampo(valor) : SemRetornosCampo(valor); };
    auto texto = [&] {
        if (aparadoSemQuebras)
            return AparadoSemQuebrasCampo(valor);
        return semAparar ? semRetornos() : LimpaTextoCampo(valor);
    };

    if (tipo == u"S") {
        r.Texto = texto().leftJustified(tamanho, u' ', true);
        r.SemCorte = r.Texto;
        return r;
    }
    // What numbers and amounts are read from: the trimmed value, or under SemAparar the whole value
    // without its carriage returns.
    // AparadoSemQuebras reads an amount trimmed, but a value of blanks is no amount.
    const QString aparado = semAparar ? semRetornos()
                            : aparadoSemQuebras && !valor.isEmpty() && TrimCampo(valor).isEmpty()
                                ? valor
                                : TrimCampo(valor);
    if (tipo == u"N") {
        ajusta(SomenteNumeros(aparado).rightJustified(tamanho, u'0'));
        return r;
    }
    if (tipo == u"ND") {
        ajusta(SomenteNumeros(aparado).leftJustified(tamanho, u'0'));
        return r;
    }
    if (tipo == u"V") {
        if (aparado.isEmpty()) {
            ajusta(QString(qMax(0, tamanho - 4), u'0') + QStringLiteral("0,00"));
            return r;
        }
        // rounded once to the cents from the text itself (not to four places first)
        const Currency v = StrToCurr(aparado, 2);
        QString abs = TextoValor(v);
        const bool negativo = abs.startsWith(u'-');
        if (negativo)
            abs.remove(0, 1);
        if (!negativo) {
            ajusta(abs.rightJustified(tamanho, u'0'));
        } else if (abs.size() >= tamanho) {
            // The sign needs one more place than the width has: an overflow, never a lost digit.
            ajusta(u'-' + abs);
        } else {
            QString s = abs.rightJustified(tamanho, u'0');
            s[0] = u'-';
            ajusta(s);
        }
        return r;
    }
    // Dates are read from the trimmed value under every variant.
    const QString data = TrimCampo(aparado);
    if (tipo == u"D") {
        if (data.isEmpty()) {
            r.Texto = QString(tamanho, u' ');
            r.SemCorte = r.Texto;
            return r;
        }
        QString s = DateToStr(LeData(data));
        ajusta(s.leftJustified(tamanho, u' '));
        return r;
    }
    if (tipo.compare(QLatin1String("DSBARRA"), Qt::CaseInsensitive) == 0) {
        const QString s =
            data.isEmpty() ? QStringLiteral("00000000") : LeData(data).toString(QStringLiteral("ddMMyyyy"));
        ajusta(s.leftJustified(tamanho, u' '));
        return r;
    }
    if (tipo == u"CPFSemPontos") {
        // a line break inside the value would split the record
        QString s = texto();
        s.remove(u'.');
        s.remove(u'-');
        s.remove(u'/');
        s.remove(u',');
        // SemAparar fills the number without the blanks around it
        ajusta((semAparar ? TrimCampo(s) : s).rightJustified(tamanho, u'0'));
        return r;
    }
    // Any other kind: the cleaned text cut to the width.
    const QString limpo = texto().left(tamanho);
    r.Texto = limpo.leftJustified(tamanho, u' ');
    r.SemCorte = r.Texto;
    return r;
}
