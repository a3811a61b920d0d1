#include "platform/Ansi.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace {
constexpr char kSubstitute = 0x1A; // what the converter writes for an unencodable character

QByteArray encode(QStringView text) {
    QStringEncoder enc("windows-1252");
    return enc.encode(text);
}
} // namespace

QByteArray ToAnsi(const QString &text) {
    QByteArray out = encode(text);
    if (!text.contains(QChar(kSubstitute))) {
        out.replace(kSubstitute, '?');
        return out;
    }
    // The text holds a real U+001A: tell it apart from the substitutes one character at a time.
    out.clear();
    for (int i = 0; i < text.size();) {
        int len = (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2 : 1;
        QStringView ch = QStringView(text).mid(i, len);
        if (len == 1 && ch[0] == QChar(kSubstitute)) {
            out += kSubstitute;
        } else {
            QByteArray b = encode(ch);
            out += (b.size() == 1 && b[0] != kSubstitute) ? b : QByteArray("?");
        }
        i += len;
    }
    return out;
}

QString NoWindows1252(const QString &text) {
    // Latin-1 beyond the C1 controls is its own Windows-1252 byte: nothing to convert
    const bool latin1 = std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return u < 0x80 || (u >= 0xA0 && u <= 0xFF);
    });
    return latin1 ? text : FromAnsi(ToAnsi(text));
}

QString FromAnsi(const QByteArray &bytes) {
    QStringDecoder dec("windows-1252");
    return dec.decode(bytes);
}
