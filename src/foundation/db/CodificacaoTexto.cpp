/*
 * Converts texts between the bytes a connection carries and QString, by the connection's character
 * set. UTF-8 is left to Qt; the two single-byte sets map one byte to one UTF-16 unit, so both
 * directions size their result beforehand. Reading tries SaoLatin1 first and goes through the
 * WIN1252 table only when a code from 0x80 to 0x9F turns up. Writing stops at the first character
 * the set lacks, so no partly converted text is returned.
 */
#include "foundation/db/CodificacaoTexto.h"

#include "foundation/db/DbDriver.h"

namespace {

// WIN1252's characters of the codes 0x80 to 0x9F; the five codes it leaves undefined stand for
// themselves, so that whatever the engine keeps there comes back as it went.
constexpr char16_t kWin1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int CodigoWin1252(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    // The position in the table gives the code: U+20AC is at 0, so it becomes 0x80, and U+017E at
    // 30, so 0x9E. U+0080 is not in the table and gives -1.
    for (int i = 0; i < 32; ++i)
        if (kWin1252[i] == c)
            return 0x80 + i;
    return -1;
}

[[noreturn]] void Recusa(const QString &texto, qsizetype i, const char *conjunto) {
    // A character beyond U+FFFF takes two units; they are joined so that the message names the
    // character and not half of it.
    const char32_t c = QChar::isHighSurrogate(texto.at(i).unicode()) && i + 1 < texto.size()
                           ? QChar::surrogateToUcs4(texto.at(i), texto.at(i + 1))
                           : texto.at(i).unicode();
    throw EDbError(QStringLiteral("O texto \"%1\" tem o caractere \"%2\" (U+%3), que o conjunto de caracteres "
                                  "%4 da conexão não tem; nada foi gravado.")
                       .arg(texto.left(60), QString::fromUcs4(&c, 1),
                            QStringLiteral("%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper(),
                            QLatin1String(conjunto)));
}

} // namespace

TCodificacaoTexto TCodificacaoTexto::DoConjunto(const QString &nome) {
    const QString n = nome.trimmed().toUpper();
    if (n == QLatin1String("WIN1252"))
        return TCodificacaoTexto(TConjunto::Win1252);
    if (n == QLatin1String("ISO8859_1"))
        return TCodificacaoTexto(TConjunto::Latin1);
    return TCodificacaoTexto(TConjunto::Utf8);
}

bool TCodificacaoTexto::SaoLatin1(const char *bytes, qsizetype n) const {
    const auto *p = reinterpret_cast<const unsigned char *>(bytes);
    switch (m_conjunto) {
    case TConjunto::Latin1:
        return true;
    case TConjunto::Win1252:
        // The mask keeps the top three bits, which are 100 just for 0x80 to 0x9F: 0x93 gives 0x80
        // and is caught, 0xE7 gives 0xE0 and passes.
        for (qsizetype i = 0; i < n; ++i)
            if ((p[i] & 0xE0) == 0x80)
                return false;
        return true;
    case TConjunto::Utf8:
        break;
    }
    // In UTF-8 a byte from 0x80 up is part of a longer sequence, so only plain ASCII equals its
    // Latin-1 codes.
    for (qsizetype i = 0; i < n; ++i)
        if (p[i] >= 0x80)
            return false;
    return true;
}

QString TCodificacaoTexto::Decodifica(const char *bytes, qsizetype n) const {
    if (m_conjunto == TConjunto::Utf8)
        return QString::fromUtf8(bytes, n);
    if (SaoLatin1(bytes, n))
        return QString::fromLatin1(bytes, n);
    QString s(n, Qt::Uninitialized);
    char16_t *d = reinterpret_cast<char16_t *>(s.data());
    const auto *p = reinterpret_cast<const unsigned char *>(bytes);
    for (qsizetype i = 0; i < n; ++i)
        d[i] = (p[i] & 0xE0) == 0x80 ? kWin1252[p[i] - 0x80] : char16_t(p[i]);
    return s;
}

QByteArray TCodificacaoTexto::Codifica(const QString &texto) const {
    if (m_conjunto == TConjunto::Utf8)
        return texto.toUtf8();
    QByteArray out(texto.size(), Qt::Uninitialized);
    const char16_t *s = reinterpret_cast<const char16_t *>(texto.utf16());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        // Either half of a surrogate pair is above 0xFF and absent from the table, so such a
        // character is refused at its first half, where Recusa can still join the two.
        const int c = m_conjunto == TConjunto::Latin1 ? (s[i] <= 0xFF ? s[i] : -1) : CodigoWin1252(s[i]);
        if (c < 0)
            Recusa(texto, i, m_conjunto == TConjunto::Latin1 ? "ISO8859_1" : "WIN1252");
        out[i] = char(c);
    }
    return out;
}
