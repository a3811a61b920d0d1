#pragma once
// Reading of PKCS#12 files (".pfx", ".p12"), the older ones included: many A1 certificates still
// come with RC2-40 or 3DES encryption, which OpenSSL 3 keeps in its legacy provider. That provider
// is loaded into a library context of its own, used by this reading only.
#include <QByteArray>
#include <QString>
#include <openssl/evp.h>
#include <openssl/x509.h>

enum class TLeituraPkcs12 { Ok, Danificado, SenhaInvalida, FormatoAntigo };

// What a file held; the caller owns and frees the three (null unless Ok).
struct TConteudoPkcs12 {
    EVP_PKEY *Chave = nullptr;
    X509 *Certificado = nullptr;
    STACK_OF(X509) *Cadeia = nullptr;
};

// FormatoAntigo: the file uses an encryption this installation cannot read (no legacy provider).
TLeituraPkcs12 LerPkcs12(const QByteArray &pfx, const QByteArray &senha, TConteudoPkcs12 &conteudo);

// The user's message for a reading that failed.
QString MensagemPkcs12(TLeituraPkcs12 resultado);

// Tests: whether the legacy provider could be loaded here.
bool Pkcs12LegadoDisponivel();
