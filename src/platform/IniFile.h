#pragma once
// INI file as the old platform's INI class handled it: Windows-1252 text (a file that opens with a
// UTF-8 or UTF-16 byte-order mark keeps its encoding), section and key
// names compared without regard to case, values trimmed (and unquoted when the whole value
// is in quotes). Every call reads the file again and every write rewrites it at once, keeping
// the other sections, keys, their order, blank lines and comment lines (';' or '#').
// A missing file reads as empty; a write creates it. Lines end in CR LF when written.
#include "platform/Errors.h"

#include <QString>
#include <QStringList>

class EIniFileException : public EZuvError {
public:
    using EZuvError::EZuvError;
    QString ClassName() const override { return QStringLiteral("EIniFileException"); }
};

// One key's value, for a write of several keys at once.
struct TIniValor {
    QString Secao, Chave, Valor;
};

class TIniFile {
public:
    explicit TIniFile(const QString &fileName);

    QString FileName() const { return m_fileName; }

    QString ReadString(const QString &section, const QString &ident, const QString &def) const;
    // The value as an integer ("$1F" and "0x1F" too); empty or bad text gives the default.
    int ReadInteger(const QString &section, const QString &ident, int def) const;
    // Any integer other than 0 is true; empty or bad text gives the default.
    bool ReadBool(const QString &section, const QString &ident, bool def) const;
    // pt-BR decimal comma; empty or bad text gives the default.
    double ReadFloat(const QString &section, const QString &ident, double def) const;

    // Raises EIniFileException "Não foi possível gravar em <file>" when the file cannot be written, and
    // before writing anything when the section, key or value holds a line break or a character that
    // the file's encoding (Windows-1252 unless the file opens with a UTF-8 or UTF-16 mark) cannot hold.
    void WriteString(const QString &section, const QString &ident, const QString &value);
    // Several keys in one rewrite of the file: all of them are written or, on any refusal, none.
    void WriteValues(const QList<TIniValor> &valores);
    void WriteInteger(const QString &section, const QString &ident, int value);
    void WriteBool(const QString &section, const QString &ident, bool value); // "1" / "0"
    void WriteFloat(const QString &section, const QString &ident, double value);

    bool SectionExists(const QString &section) const;
    bool ValueExists(const QString &section, const QString &ident) const;
    // Keys of the section, in file order.
    QStringList ReadSection(const QString &section) const;
    QStringList ReadSections() const;
    // "key=value" lines of the section, in file order.
    QStringList ReadSectionValues(const QString &section) const;

    void EraseSection(const QString &section);
    void DeleteKey(const QString &section, const QString &ident);
    // Writes are immediate; kept for callers that flush explicitly.
    void UpdateFile();

private:
    QString m_fileName;
};
