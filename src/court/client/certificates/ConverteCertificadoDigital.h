#pragma once
// An "A1" certificate file (PKCS#12) read with its password and turned, in memory, into the texts
// the certificate login needs: the certificates with the private key ("cert.pem"), the key
// encrypted with the file's password ("key.pem"), the client certificate alone
// ("cert_nokeys.pem") and the key in clear ("server.key"). No key is written to disk; the texts
// are wiped by ExluirArquivosGerados and when the object goes.
#include "platform/Errors.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

// What the certificate says about itself.
struct TDadosCertificado {
    QString Thumbprint;    // SHA-1 of the DER certificate, upper-case hex
    QString Certificadora; // the issuer's common name (else the whole issuer)
    QDateTime Vencimento;  // notAfter, local time
    QString Serial;        // upper-case hex
    QString RazaoSocial;   // the holder's name (the CN before ":CNPJ")
    QString CNPJ;          // 14 digits, from the SAN otherName 2.16.76.1.3.3, else the CN "NAME:CNPJ"
};

class TConverteCertificadoDigital {
public:
    // `ArquivoPfx`: the file path; the bytes are read at once (an unreadable file gives no outputs).
    TConverteCertificadoDigital(const QString &ArquivoPfx, const QString &SenhaPfx);
    // From the bytes already read.
    static TConverteCertificadoDigital DosBytes(const QByteArray &pfx, const QString &SenhaPfx);
    ~TConverteCertificadoDigital();
    TConverteCertificadoDigital(TConverteCertificadoDigital &&) noexcept;
    TConverteCertificadoDigital(const TConverteCertificadoDigital &) = delete;
    TConverteCertificadoDigital &operator=(const TConverteCertificadoDigital &) = delete;

    // Each answers whether its output was produced (false for a wrong password or damaged file).
    bool ToCertPem();
    bool ToKeyPem();
    bool ToCertNoKeysPem();
    bool ToServerKey();
    // Wipes the four outputs.
    void ExluirArquivosGerados();

    QByteArray CertPem() const { return m_certPem; }
    QByteArray KeyPem() const { return m_keyPem; }
    QByteArray CertNoKeysPem() const { return m_certNoKeysPem; }
    QByteArray ServerKey() const { return m_serverKey; }

    // Whether the file opens with the password (older encryptions such as RC2-40 included).
    bool Valido() const;
    // Why it does not: a file of an encryption this installation cannot read ("formato antigo"),
    // else "senha incorreta ou arquivo danificado".
    QString MensagemErro() const;
    // Raises EZuvError "Não foi possível ler o certificado digital: senha incorreta ou arquivo
    // danificado." when it does not.
    TDadosCertificado LerDados() const;

private:
    TConverteCertificadoDigital() = default;

    QByteArray m_pfx;
    QByteArray m_senha;
    QByteArray m_certPem;
    QByteArray m_keyPem;
    QByteArray m_certNoKeysPem;
    QByteArray m_serverKey;
};
