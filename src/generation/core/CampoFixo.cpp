#include "generation/core/CampoFixo.h"

#include "foundation/utils/Rotinas.h"
#include "platform/Currency.h"
#include "platform/ValueText.h"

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

} // namespace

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

TCampoFormatado FormataCampoFixo(const QString &tipo, const QString &valor, int tamanho,
                                 TVarianteFormatador variante) {
    const bool corrigido = variante == TVarianteFormatador::Corrigido;
    TCampoFormatado r;
    // Cuts a value longer than the width when the variant keeps widths, noting the overflow.
    auto ajusta = [&](const QString &s) {
        r.SemCorte = s;
        if (s.size() > tamanho) {
            r.Excedeu = true;
            r.Texto = corrigido ? s.left(tamanho) : s;
        } else {
            r.Texto = s;
        }
    };

    if (tipo == u"S") {
        r.Texto = LimpaTextoCampo(valor).leftJustified(tamanho, u' ', true);
        r.SemCorte = r.Texto;
        return r;
    }
    const QString aparado = TrimCampo(valor);
    if (tipo == u"N") {
        const QString d = SomenteNumeros(aparado).rightJustified(tamanho, u'0');
        r.SemCorte = d;
        r.Excedeu = d.size() > tamanho;
        if (r.Excedeu && variante == TVarianteFormatador::NumeroInteiro)
            r.Texto = d;
        else
            r.Texto = d.left(tamanho);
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
        const Currency v = StrToCurr(aparado);
        QString abs = TextoValor(v);
        const bool negativo = abs.startsWith(u'-');
        if (negativo)
            abs.remove(0, 1);
        if (!negativo) {
            ajusta(abs.rightJustified(tamanho, u'0'));
        } else if (corrigido && abs.size() >= tamanho) {
            // The sign needs one more place than the width has: an overflow, never a lost digit.
            ajusta(u'-' + abs);
        } else {
            QString s = abs.rightJustified(tamanho, u'0');
            s[0] = u'-';
            ajusta(s);
        }
        return r;
    }
    if (tipo == u"D") {
        if (aparado.isEmpty()) {
            r.Texto = corrigido ? QString(tamanho, u' ') : QString();
            r.SemCorte = r.Texto;
            return r;
        }
        QString s = DateToStr(LeData(aparado));
        ajusta(corrigido ? s.leftJustified(tamanho, u' ') : s);
        return r;
    }
    if (tipo.compare(QLatin1String("DSBARRA"), Qt::CaseInsensitive) == 0) {
        const QString s = aparado.isEmpty() ? QStringLiteral("00000000")
                                            : LeData(aparado).toString(QStringLiteral("ddMMyyyy"));
        ajusta(corrigido ? s.leftJustified(tamanho, u' ') : s);
        return r;
    }
    if (tipo == u"CPFSemPontos") {
        // a line break inside the value would split the record
        QString s = LimpaTextoCampo(valor);
        s.remove(u'.');
        s.remove(u'-');
        s.remove(u'/');
        s.remove(u',');
        ajusta(s.rightJustified(tamanho, u'0'));
        return r;
    }
    // Any other kind: the cleaned text cut to the width.
    const QString limpo = LimpaTextoCampo(valor).left(tamanho);
    r.Texto = corrigido ? limpo.leftJustified(tamanho, u' ') : limpo;
    r.SemCorte = r.Texto;
    return r;
}
