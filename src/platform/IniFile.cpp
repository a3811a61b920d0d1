/*
 * Reads and edits an INI file as a list of lines, so comments, blank lines and the spelling of
 * untouched entries survive a write. Each operation loads the file afresh, and those that change
 * it save it whole, so edits made by others between calls are seen. Lookups go through the line
 * range of a section and then the key inside it. Writers of single values all end in WriteValues;
 * callers with several values should pass them together, for one load and one save.
 */
#include "platform/IniFile.h"
#include "platform/ArquivoInteiro.h"

#include "platform/Ansi.h"
#include "platform/ValueText.h"

#include <QFile>

namespace {

// Only raw is written back; the other fields serve lookups. To change an entry, parse a new line
// from its full text: altering value alone would be lost on save.
struct Line {
    QString raw;     // the line as it stands in the file
    QString section; // for a section header: its name
    QString key;     // for a key line: its name (trimmed)
    QString value;   // for a key line: its value (trimmed, unquoted)
    bool isSection = false;
    bool isKey = false;
};

QString unquote(const QString &v) {
    // Removes one matching pair only. The size test keeps a lone quote as it is, since its first
    // and last characters are the same one.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.mid(1, v.size() - 2);
    return v;
}

Line parseLine(const QString &raw) {
    Line l;
    l.raw = raw;
    const QString t = raw.trimmed();
    // Blank lines and comments keep only their raw text, with both flags false, so lookups pass
    // over them.
    if (t.isEmpty() || t.startsWith(';') || t.startsWith('#'))
        return l;
    if (t.startsWith('[')) {
        // Text after the bracket does not enter the name but stays in raw. A "[" with no "]" falls
        // through and may still be read as a key.
        int close = t.indexOf(']');
        if (close > 0) {
            l.isSection = true;
            l.section = t.mid(1, close - 1).trimmed();
            return l;
        }
    }
    int eq = t.indexOf('=');
    // Split at the first "=", so "a=b=c" is key "a" with value "b=c". A line that starts with "="
    // has no name and is merely kept.
    if (eq > 0) {
        l.isKey = true;
        l.key = t.left(eq).trimmed();
        l.value = unquote(t.mid(eq + 1).trimmed());
    }
    return l;
}

bool same(const QString &a, const QString &b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The parsed file; keys before any section belong to no section and are only kept.
struct Document {
    QList<Line> lines;

    // How the file is written: the suite writes Windows-1252; a file saved by an editor with a UTF-8 or
    // UTF-16 byte-order mark is read and written back in its own encoding.
    enum class Codificacao { Ansi, Utf8, Utf16LE };
    // Also what a file that does not exist yet is created with.
    Codificacao codificacao = Codificacao::Ansi;

    static Document load(const QString &fileName) {
        Document d;
        QFile f(fileName);
        if (!f.open(QIODevice::ReadOnly))
            return d; // a missing or unreadable file reads as empty
        const QByteArray bytes = f.readAll();
        QString text;
        if (bytes.startsWith("\xEF\xBB\xBF")) {
            d.codificacao = Codificacao::Utf8;
            // The mark is taken off here and put back by save; left in the text, it would stick to
            // the first line and hide a section header there.
            text = QString::fromUtf8(bytes.mid(3));
        } else if (bytes.startsWith("\xFF\xFE")) {
            d.codificacao = Codificacao::Utf16LE;
            const QByteArray corpo = bytes.mid(2);
            text = QString::fromUtf16(reinterpret_cast<const char16_t *>(corpo.constData()), corpo.size() / 2);
        } else {
            text = FromAnsi(bytes);
        }
        if (text.isEmpty())
            return d;
        QStringList raw = text.split('\n');
        // Text that ends in a line break splits into one extra empty piece; kept, it would add a
        // blank line at each save.
        if (raw.last().isEmpty())
            raw.removeLast();
        for (QString r : raw) {
            // Lines ending in LF alone are accepted as well, but save ends every line with CR LF.
            if (r.endsWith('\r'))
                r.chop(1);
            d.lines << parseLine(r);
        }
        return d;
    }

    // The characters of the text that the file's encoding cannot hold (none for UTF-8 or UTF-16).
    QString semLugar(const QString &text) const {
        if (codificacao != Codificacao::Ansi)
            return {};
        QString fora;
        for (int i = 0; i < text.size();) {
            const int len =
                (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2 : 1;
            const QString ch = text.mid(i, len);
            // Tested by a round trip: a character the code page lacks comes back as "?" and
            // differs, while a real "?" comes back equal. Each one is listed once.
            if (FromAnsi(ToAnsi(ch)) != ch && !fora.contains(ch))
                fora += ch;
            i += len;
        }
        return fora;
    }

    void save(const QString &fileName) const {
        QString text;
        for (const Line &l : lines) {
            text += l.raw;
            text += QStringLiteral("\r\n");
        }
        QByteArray out;
        switch (codificacao) {
        case Codificacao::Ansi:
            out = ToAnsi(text);
            break;
        case Codificacao::Utf8:
            out = "\xEF\xBB\xBF" + text.toUtf8();
            break;
        case Codificacao::Utf16LE:
            out = "\xFF\xFE";
            // Low byte first, to agree with the mark above.
            for (QChar c : text) {
                out += char(c.unicode() & 0xFF);
                out += char(c.unicode() >> 8);
            }
            break;
        }
        if (!GravaArquivoInteiro(fileName, out))
            throw EIniFileException(QStringLiteral("Não foi possível gravar em %1").arg(fileName));
    }

    // [begin, end) line range of the first section of that name; begin == -1 when absent.
    std::pair<int, int> section(const QString &name) const {
        int begin = -1;
        for (int i = 0; i < lines.size(); ++i) {
            if (!lines[i].isSection)
                continue;
            // Tested before the name, so any following header closes the range, even one that
            // repeats the same name. Lookups therefore see only the first of two equal sections.
            if (begin >= 0)
                return {begin, i};
            if (same(lines[i].section, name))
                begin = i;
        }
        // The last section runs to the end of the file. An absent one gives -1 with the line count
        // as end, so callers must test begin before looping.
        return {begin, int(lines.size())};
    }

    int keyLine(const QString &sec, const QString &key) const {
        auto [b, e] = section(sec);
        if (b < 0)
            return -1;
        // The first of repeated keys wins.
        for (int i = b + 1; i < e; ++i)
            if (lines[i].isKey && same(lines[i].key, key))
                return i;
        return -1;
    }
};

} // namespace

TIniFile::TIniFile(const QString &fileName) : m_fileName(fileName) {}

QString TIniFile::ReadString(const QString &section, const QString &ident, const QString &def) const {
    Document d = Document::load(m_fileName);
    int i = d.keyLine(section, ident);
    // A key that is present with nothing after "=" gives an empty text, not the default; the
    // numeric readers treat that case as absent.
    return i < 0 ? def : d.lines[i].value;
}

int TIniFile::ReadInteger(const QString &section, const QString &ident, int def) const {
    QString v = ReadString(section, ident, QString());
    if (v.isEmpty())
        return def;
    return StrToIntDef(v, def);
}

bool TIniFile::ReadBool(const QString &section, const QString &ident, bool def) const {
    // The default travels as 1 or 0, and any number other than 0 reads as true.
    return ReadInteger(section, ident, def ? 1 : 0) != 0;
}

double TIniFile::ReadFloat(const QString &section, const QString &ident, double def) const {
    QString v = ReadString(section, ident, QString());
    if (v.isEmpty())
        return def;
    return StrToFloatDef(v, def);
}

void TIniFile::WriteString(const QString &section, const QString &ident, const QString &value) {
    WriteValues({{section, ident, value}});
}

void TIniFile::WriteValues(const QList<TIniValor> &valores) {
    // A line break would end the line early: the rest would be read as other keys or sections.
    for (const TIniValor &v : valores)
        for (const QString *t : {&v.Secao, &v.Chave, &v.Valor})
            if (t->contains(u'\n') || t->contains(u'\r'))
                throw EIniFileException(
                    QStringLiteral("O valor de %1 em [%2] contém quebra de linha, que o arquivo %3 não guarda.")
                        .arg(v.Chave.simplified(), v.Secao.simplified(), m_fileName));
    Document d = Document::load(m_fileName);
    // A character the file's encoding cannot hold would come back as '?': the write is refused whole.
    for (const TIniValor &v : valores) {
        // Section and key are tested along with the value, since all three are written to the
        // file.
        const QString fora = d.semLugar(v.Secao + v.Chave + v.Valor);
        if (!fora.isEmpty())
            throw EIniFileException(QStringLiteral("O valor de %1 em [%2] contém caracteres que o arquivo %3 não "
                                                   "guarda (%4); nada foi gravado.")
                                        .arg(v.Chave.simplified(), v.Secao.simplified(), m_fileName, fora));
    }
    // Each entry is looked up in the document as the earlier ones left it: two new keys of one new
    // section share its header, and a key given twice keeps the last value.
    for (const TIniValor &v : valores) {
        const QString text = v.Chave.trimmed() + '=' + v.Valor;
        // A replaced line loses its old spacing and quotes: "Porta = '1'" set to 2 becomes
        // "Porta=2".
        int i = d.keyLine(v.Secao, v.Chave);
        if (i >= 0) {
            // Keep the key as the file spells it.
            d.lines[i] = parseLine(d.lines[i].key + '=' + v.Valor);
        } else {
            auto [b, e] = d.section(v.Secao);
            if (b < 0) {
                d.lines << parseLine('[' + v.Secao.trimmed() + ']');
                d.lines << parseLine(text);
            } else {
                // After the section's last key, so blank lines and the comments that open the
                // next section stay where they are.
                int at = b + 1;
                for (int k = b + 1; k < e; ++k)
                    if (d.lines[k].isKey)
                        at = k + 1;
                d.lines.insert(at, parseLine(text));
            }
        }
    }
    // Saved once, after all entries are in place, so the batch reaches the file together.
    d.save(m_fileName);
}

void TIniFile::WriteInteger(const QString &section, const QString &ident, int value) {
    WriteString(section, ident, QString::number(value));
}

void TIniFile::WriteBool(const QString &section, const QString &ident, bool value) {
    // Written as digits because ReadBool goes through ReadInteger.
    WriteString(section, ident, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TIniFile::WriteFloat(const QString &section, const QString &ident, double value) {
    WriteString(section, ident, FloatToStr(value));
}

bool TIniFile::SectionExists(const QString &section) const {
    // A header with no keys under it counts as existing.
    return Document::load(m_fileName).section(section).first >= 0;
}

bool TIniFile::ValueExists(const QString &section, const QString &ident) const {
    return Document::load(m_fileName).keyLine(section, ident) >= 0;
}

QStringList TIniFile::ReadSection(const QString &section) const {
    Document d = Document::load(m_fileName);
    QStringList keys;
    auto [b, e] = d.section(section);
    for (int i = b + 1; b >= 0 && i < e; ++i)
        if (d.lines[i].isKey)
            keys << d.lines[i].key;
    return keys;
}

QStringList TIniFile::ReadSections() const {
    Document d = Document::load(m_fileName);
    QStringList names;
    // A header that appears twice is listed twice.
    for (const Line &l : d.lines)
        if (l.isSection)
            names << l.section;
    return names;
}

QStringList TIniFile::ReadSectionValues(const QString &section) const {
    Document d = Document::load(m_fileName);
    QStringList values;
    auto [b, e] = d.section(section);
    for (int i = b + 1; b >= 0 && i < e; ++i)
        if (d.lines[i].isKey)
            values << d.lines[i].key + '=' + d.lines[i].value;
    // Rebuilt from the parsed parts, so the spacing and quotes of the file are gone: "a = 'b'"
    // gives "a=b".
    return values;
}

void TIniFile::EraseSection(const QString &section) {
    Document d = Document::load(m_fileName);
    bool changed = false;
    // Repeats until no section of that name is left, finding the range anew because the removal
    // shifts the lines. Everything up to the next header goes, comments placed just above that
    // header included.
    for (auto [b, e] = d.section(section); b >= 0; std::tie(b, e) = d.section(section)) {
        d.lines.remove(b, e - b);
        changed = true;
    }
    // When nothing matched, the file is not rewritten.
    if (changed)
        d.save(m_fileName);
}

void TIniFile::DeleteKey(const QString &section, const QString &ident) {
    Document d = Document::load(m_fileName);
    int i = d.keyLine(section, ident);
    if (i < 0)
        return;
    // Removes the first match only; if the section repeats the key, the next one is what later
    // reads find.
    d.lines.removeAt(i);
    d.save(m_fileName);
}

void TIniFile::UpdateFile() {
    Document d = Document::load(m_fileName);
    // A missing file loads as an empty document, so without this test saving would create one. For
    // an existing file the rewrite turns lone LF endings into CR LF.
    if (QFile::exists(m_fileName))
        d.save(m_fileName);
}
