/*
 * Turns text into authenticated cipher bytes and back, as hexadecimal or Base64 over the same
 * private pair of routines. The text key is hashed, and one key for the tag and another for the
 * cipher are derived from it. Only SetText and SetKey change the object; the conversion methods
 * leave it as it was.
 */
#include "foundation/utils/EvCriptografa.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include <memory>

namespace {
// The tag is also the start of the 16-byte IV, with 4 zero bytes filling the rest. Another size
// would make texts already stored undecipherable.
constexpr int kTagSize = 12;

QByteArray sha256(const QByteArray &data) {
    QByteArray out(SHA256_DIGEST_LENGTH, Qt::Uninitialized);
    SHA256(reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size()),
           reinterpret_cast<unsigned char *>(out.data()));
    return out;
}

QByteArray hmac(const QByteArray &key, const QByteArray &data) {
    // Sized for the largest digest, then cut to the length HMAC reports, 32 bytes for SHA-256.
    QByteArray out(EVP_MAX_MD_SIZE, Qt::Uninitialized);
    unsigned int len = 0;
    HMAC(EVP_sha256(), key.constData(), int(key.size()),
         reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size()),
         reinterpret_cast<unsigned char *>(out.data()), &len);
    out.resize(int(len));
    return out;
}

// AES-256-CTR is its own inverse.
QByteArray aesCtr(const QByteArray &key, const QByteArray &iv, const QByteArray &in) {
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        EVP_CIPHER_CTX_free);
    // Counter mode adds no padding, so the final length equals the input's; the 16 extra bytes are
    // only room to spare.
    QByteArray out(in.size() + 16, Qt::Uninitialized);
    int len = 0, fin = 0;
    if (!ctx ||
        EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_ctr(), nullptr,
                           reinterpret_cast<const unsigned char *>(key.constData()),
                           reinterpret_cast<const unsigned char *>(iv.constData())) != 1 ||
        EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char *>(out.data()), &len,
                          reinterpret_cast<const unsigned char *>(in.constData()), int(in.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char *>(out.data()) + len, &fin) != 1)
        throw ECriptografiaError(QStringLiteral("Falha na biblioteca de criptografia."));
    out.resize(len + fin);
    return out;
}

QString invalid() {
    return QStringLiteral("Texto cifrado inválido.");
}
} // namespace

// A variable set to nothing counts as not set. It is read at each call, but an object already
// built keeps its key.
QString TEvCriptografa::DefaultKey() {
    const QString env = qEnvironmentVariable("ZUVGO_CIPHER_KEY");
    return env.isEmpty() ? QString::fromLatin1(kChaveCifraPadrao) : env;
}

TEvCriptografa::TEvCriptografa() : m_key(DefaultKey()) {}

TEvCriptografa::TEvCriptografa(const QString &key) : m_key(key) {}

void TEvCriptografa::SetKey(const QString &key) {
    m_key = key;
    // The old result was made with the old key and would no longer match Key.
    m_text.clear();
    m_criptoBin.clear();
}

QByteArray TEvCriptografa::encrypt(const QByteArray &plain) const {
    if (plain.isEmpty())
        return QByteArray();
    const QByteArray k = sha256(m_key.toUtf8());
    // The tag is taken from the plain text before enciphering because it supplies the IV. A 3-byte
    // text gives 12 + 3 = 15 bytes: 30 hexadecimal digits or 20 Base64 characters.
    const QByteArray tag = hmac(hmac(k, "zuvgo-cifra-mac"), plain).left(kTagSize);
    const QByteArray iv = tag + QByteArray(16 - kTagSize, '\0');
    return tag + aesCtr(hmac(k, "zuvgo-cifra-enc"), iv, plain);
}

QByteArray TEvCriptografa::decrypt(const QByteArray &data) const {
    if (data.isEmpty())
        return QByteArray();
    // Empty text enciphers to nothing, so a valid result has the 12 tag bytes and at least one
    // more.
    if (data.size() <= kTagSize)
        throw ECriptografiaError(invalid());
    const QByteArray k = sha256(m_key.toUtf8());
    const QByteArray tag = data.left(kTagSize);
    const QByteArray iv = tag + QByteArray(16 - kTagSize, '\0');
    // The tag covers the plain text, so deciphering must come first; the result is not returned
    // until the tag matches.
    const QByteArray plain = aesCtr(hmac(k, "zuvgo-cifra-enc"), iv, data.mid(kTagSize));
    const QByteArray check = hmac(hmac(k, "zuvgo-cifra-mac"), plain).left(kTagSize);
    // Compares in a time that does not depend on where the bytes differ.
    if (CRYPTO_memcmp(check.constData(), tag.constData(), kTagSize) != 0)
        throw ECriptografiaError(invalid());
    return plain;
}

QString TEvCriptografa::TextToCriptoHex(const QString &Text) const {
    return QString::fromLatin1(encrypt(Text.toUtf8()).toHex().toUpper());
}

QString TEvCriptografa::CriptoHexToText(const QString &Hex) const {
    const QString h = Hex.trimmed();
    if (h.size() % 2 != 0)
        throw ECriptografiaError(invalid());
    // QByteArray::fromHex skips invalid characters silently, so they have to be refused
    // beforehand.
    for (QChar c : h)
        if (!((c >= '0' && c <= '9') || (c.toUpper() >= 'A' && c.toUpper() <= 'F')))
            throw ECriptografiaError(invalid());
    return QString::fromUtf8(decrypt(QByteArray::fromHex(h.toLatin1())));
}

void TEvCriptografa::SetText(const QString &text) {
    m_text = text;
    m_criptoBin = QString::fromLatin1(encrypt(text.toUtf8()).toBase64());
}

QString TEvCriptografa::CriptoBinToText(const QString &SText) const {
    auto r =
        QByteArray::fromBase64Encoding(SText.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!r)
        throw ECriptografiaError(invalid());
    return QString::fromUtf8(decrypt(r.decoded));
}
