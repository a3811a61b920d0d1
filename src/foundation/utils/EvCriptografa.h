#pragma once
// Text cipher keyed by a text key.
//
// Algorithm (deterministic authenticated encryption, in the manner of SIV):
//   k       = SHA-256(UTF-8 of Key)
//   encKey  = HMAC-SHA256(k, "zuvgo-cifra-enc"), macKey = HMAC-SHA256(k, "zuvgo-cifra-mac")
//   tag     = first 12 bytes of HMAC-SHA256(macKey, UTF-8 of the text)
//   cipher  = AES-256-CTR(encKey, IV = tag || 00 00 00 00) over the UTF-8 of the text
//   result  = tag || cipher   (12 bytes more than the text; the empty text stays empty)
// Deciphering recomputes the tag, so a wrong key or a damaged text is refused with
// ECriptografiaError instead of giving garbage. The same text and key always give the same
// result, which is what the stored passwords and the login handoff compare.
//
// Forms: TextToCriptoHex / CriptoHexToText use two upper-case hexadecimal digits per byte;
// Text / CriptoBin / CriptoBinToText use Base64, safe to keep in a text column.
//
// The default key is a setting: environment variable ZUVGO_CIPHER_KEY; when it is not set,
// the fallback constant kChaveCifraPadrao (the setting's default value) is used.
#include "platform/Errors.h"

#include <QByteArray>
#include <QString>

class ECriptografiaError : public EZuvError {
public:
    using EZuvError::EZuvError;
    QString ClassName() const override { return QStringLiteral("ECriptografiaError"); }
};

class TEvCriptografa {
public:
    // Default of the ZUVGO_CIPHER_KEY setting.
    static constexpr const char *kChaveCifraPadrao = "#$%&";
    // ZUVGO_CIPHER_KEY when set, else kChaveCifraPadrao.
    static QString DefaultKey();

    TEvCriptografa();
    explicit TEvCriptografa(const QString &key);

    QString Key() const { return m_key; }
    // A new key clears Text and CriptoBin.
    void SetKey(const QString &key);

    QString TextToCriptoHex(const QString &Text) const;
    // Raises ECriptografiaError "Texto cifrado inválido." for bad hex, a wrong key or damage.
    QString CriptoHexToText(const QString &Hex) const;

    // Writing Text computes CriptoBin.
    void SetText(const QString &text);
    QString Text() const { return m_text; }
    QString CriptoBin() const { return m_criptoBin; }
    // Raises like CriptoHexToText.
    QString CriptoBinToText(const QString &SText) const;

private:
    QByteArray encrypt(const QByteArray &plain) const;
    QByteArray decrypt(const QByteArray &data) const;

    QString m_key;
    QString m_text;
    QString m_criptoBin;
};
