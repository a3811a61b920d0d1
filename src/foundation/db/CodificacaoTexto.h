#pragma once
// The bytes a connection's texts travel in: its character set. The suite's databases are WIN1252, and
// a connection in WIN1252 spares the engine a transliteration of every text; the client then turns
// the bytes into characters itself (a table for the 32 codes where WIN1252 is not Latin-1).
#include <QByteArray>
#include <QString>

class TCodificacaoTexto {
public:
    enum class TConjunto { Utf8, Win1252, Latin1 };

    TCodificacaoTexto() = default;
    explicit TCodificacaoTexto(TConjunto c) : m_conjunto(c) {}
    // By the connection's character set name (as Firebird spells it); any other set is read as UTF-8.
    static TCodificacaoTexto DoConjunto(const QString &nome);

    TConjunto Conjunto() const { return m_conjunto; }
    bool Utf8() const { return m_conjunto == TConjunto::Utf8; }

    QString Decodifica(const char *bytes, qsizetype n) const;
    QString Decodifica(const QByteArray &bytes) const { return Decodifica(bytes.constData(), bytes.size()); }
    // Raises EDbError naming the first character the set lacks.
    QByteArray Codifica(const QString &texto) const;
    // True when the bytes are the Latin-1 codes of their characters (no WIN1252 sign among them), so
    // that they can be kept as they stand.
    bool SaoLatin1(const char *bytes, qsizetype n) const;

private:
    TConjunto m_conjunto = TConjunto::Utf8;
};
