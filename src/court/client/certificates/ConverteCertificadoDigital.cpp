/*
 * Opens a PKCS#12 file held in memory with its password and derives from it PEM texts and a
 * summary of the certificate. Construction only stores the bytes and the password; the queries and
 * three of the conversions parse the file afresh through Abrir, whose smart pointers free the
 * OpenSSL objects on return. ToServerKey instead decrypts the text left by ToKeyPem, so ToKeyPem
 * must have succeeded first. Each output stays in its member until it is produced again, wiped by
 * ExluirArquivosGerados or destroyed with the object.
 */
#include "court/client/certificates/ConverteCertificadoDigital.h"

#include "court/client/transport/LeitorPkcs12.h"

#include <QFile>
#include <QRegularExpression>
#include <QTimeZone>
#include <memory>
#include <openssl/asn1.h>
#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace {

// One deleter serves all the OpenSSL types: the pointer type picks the overload. The stack
// overload also frees the certificates in it, so none of them may have another owner.
struct TLivre {
    void operator()(BIO *p) const { BIO_free(p); }
    void operator()(PKCS12 *p) const { PKCS12_free(p); }
    void operator()(EVP_PKEY *p) const { EVP_PKEY_free(p); }
    void operator()(X509 *p) const { X509_free(p); }
    void operator()(STACK_OF(X509) * p) const { sk_X509_pop_free(p, X509_free); }
    void operator()(GENERAL_NAMES *p) const { GENERAL_NAMES_free(p); }
    void operator()(ASN1_OBJECT *p) const { ASN1_OBJECT_free(p); }
};
template <class T> using TPtr = std::unique_ptr<T, TLivre>;

// OPENSSL_cleanse is used because a plain memset just before the buffer is released may be
// optimised away. It has to run before clear(), which lets go of the buffer.
void Limpar(QByteArray &b) {
    if (!b.isEmpty())
        OPENSSL_cleanse(b.data(), static_cast<size_t>(b.size()));
    b.clear();
}

// BIO_get_mem_data gives a pointer into the BIO's own buffer, so the bytes are copied out first
// and then wiped in place. Call it last: the text in the BIO is zeroed afterwards.
QByteArray Conteudo(BIO *bio) {
    char *dados = nullptr;
    const long n = BIO_get_mem_data(bio, &dados);
    QByteArray r(dados, static_cast<qsizetype>(n));
    if (n > 0)
        OPENSSL_cleanse(dados, static_cast<size_t>(n));
    return r;
}

// The parsed file; all null for a wrong password or a damaged file.
struct TPkcs12 {
    TLeituraPkcs12 Leitura = TLeituraPkcs12::Danificado;
    TPtr<EVP_PKEY> Chave;
    TPtr<X509> Certificado;
    TPtr<STACK_OF(X509)> Cadeia;
};

// The raw pointers filled in by LerPkcs12 are taken over here, so every caller may return early
// without freeing anything.
TPkcs12 Abrir(const QByteArray &pfx, const QByteArray &senha) {
    TPkcs12 r;
    TConteudoPkcs12 c;
    r.Leitura = LerPkcs12(pfx, senha, c);
    r.Chave.reset(c.Chave);
    r.Certificado.reset(c.Certificado);
    r.Cadeia.reset(c.Cadeia);
    return r;
}

QString Hex(const unsigned char *dados, size_t n) {
    return QString::fromLatin1(
               QByteArray(reinterpret_cast<const char *>(dados), static_cast<qsizetype>(n)).toHex())
        .toUpper();
}

// Gives the first entry of that kind as text, or an empty string when there is none or it cannot
// be converted. ASN1_STRING_to_UTF8 allocates the buffer, hence the OPENSSL_free after the copy.
QString Entrada(X509_NAME *nome, int nid) {
    const int i = X509_NAME_get_index_by_NID(nome, nid, -1);
    if (i < 0)
        return {};
    unsigned char *utf8 = nullptr;
    const int n = ASN1_STRING_to_UTF8(&utf8, X509_NAME_ENTRY_get_data(X509_NAME_get_entry(nome, i)));
    if (n < 0)
        return {};
    const QString s = QString::fromUtf8(reinterpret_cast<const char *>(utf8), n);
    OPENSSL_free(utf8);
    return s;
}

// isDigit also accepts digits of other scripts, so the limit of 128 keeps ASCII ones only:
// "12.345.678/0001-95" becomes "12345678000195".
QString Digitos(const QString &s) {
    QString r;
    for (const QChar c : s)
        if (c.isDigit() && c.unicode() < 128)
            r += c;
    return r;
}

// The CNPJ the Brazilian public-key infrastructure writes in the SAN otherName 2.16.76.1.3.3.
QString CnpjDoSan(X509 *cert) {
    TPtr<GENERAL_NAMES> nomes(
        static_cast<GENERAL_NAMES *>(X509_get_ext_d2i(cert, NID_subject_alt_name, nullptr, nullptr)));
    if (!nomes)
        return {};
    // The 1 makes OpenSSL accept the numeric form only, without looking up names.
    TPtr<ASN1_OBJECT> alvo(OBJ_txt2obj("2.16.76.1.3.3", 1));
    for (int i = 0; i < sk_GENERAL_NAME_num(nomes.get()); ++i) {
        const GENERAL_NAME *g = sk_GENERAL_NAME_value(nomes.get(), i);
        // The type is tested first because g->d is a union: otherName may be read only when the
        // entry is a GEN_OTHERNAME.
        if (g->type != GEN_OTHERNAME || OBJ_cmp(g->d.otherName->type_id, alvo.get()) != 0)
            continue;
        // asn1_string is the valid member of this second union only for string types, so other
        // kinds of value are skipped.
        const ASN1_TYPE *v = g->d.otherName->value;
        if (!v || (v->type != V_ASN1_OCTET_STRING && v->type != V_ASN1_UTF8STRING &&
                   v->type != V_ASN1_PRINTABLESTRING && v->type != V_ASN1_IA5STRING))
            continue;
        const ASN1_STRING *s = v->value.asn1_string;
        const QString d = Digitos(QString::fromLatin1(
            reinterpret_cast<const char *>(ASN1_STRING_get0_data(s)), ASN1_STRING_length(s)));
        // Fewer than 14 digits do not count and the search goes on with the next entry; digits
        // after the fourteenth are cut off.
        if (d.size() >= 14)
            return d.left(14);
    }
    return {};
}

} // namespace

// A file that cannot be opened raises nothing here: m_pfx stays empty and the failure shows when
// the content is used.
TConverteCertificadoDigital::TConverteCertificadoDigital(const QString &ArquivoPfx, const QString &SenhaPfx)
    : m_senha(SenhaPfx.toUtf8()) {
    QFile f(ArquivoPfx);
    if (f.open(QIODevice::ReadOnly))
        m_pfx = f.readAll();
}

TConverteCertificadoDigital TConverteCertificadoDigital::DosBytes(const QByteArray &pfx,
                                                                  const QString &SenhaPfx) {
    TConverteCertificadoDigital c;
    c.m_pfx = pfx;
    c.m_senha = SenhaPfx.toUtf8();
    return c;
}

// The source's buffers are taken over, so its destructor finds nothing left to wipe.
TConverteCertificadoDigital::TConverteCertificadoDigital(TConverteCertificadoDigital &&o) noexcept
    : m_pfx(std::move(o.m_pfx)), m_senha(std::move(o.m_senha)), m_certPem(std::move(o.m_certPem)),
      m_keyPem(std::move(o.m_keyPem)), m_certNoKeysPem(std::move(o.m_certNoKeysPem)),
      m_serverKey(std::move(o.m_serverKey)) {}

TConverteCertificadoDigital::~TConverteCertificadoDigital() {
    ExluirArquivosGerados();
    Limpar(m_senha);
}

bool TConverteCertificadoDigital::Valido() const {
    return Abrir(m_pfx, m_senha).Chave != nullptr;
}

// Opens the file again to learn the reason. It does not test for success, so it makes sense only
// after a failed opening.
QString TConverteCertificadoDigital::MensagemErro() const {
    if (Abrir(m_pfx, m_senha).Leitura == TLeituraPkcs12::FormatoAntigo)
        return MensagemPkcs12(TLeituraPkcs12::FormatoAntigo);
    return QStringLiteral("Não foi possível ler o certificado digital: senha incorreta ou arquivo danificado.");
}

bool TConverteCertificadoDigital::ToCertPem() {
    Limpar(m_certPem);
    const TPkcs12 p = Abrir(m_pfx, m_senha);
    if (!p.Chave)
        return false;
    TPtr<BIO> bio(BIO_new(BIO_s_mem()));
    // The holder's certificate goes first and the chain after it, the order TLS libraries expect
    // in a chain file. The key follows without encryption, as no cipher is passed.
    PEM_write_bio_X509(bio.get(), p.Certificado.get());
    for (int i = 0; p.Cadeia && i < sk_X509_num(p.Cadeia.get()); ++i)
        PEM_write_bio_X509(bio.get(), sk_X509_value(p.Cadeia.get(), i));
    PEM_write_bio_PrivateKey(bio.get(), p.Chave.get(), nullptr, nullptr, 0, nullptr, nullptr);
    m_certPem = Conteudo(bio.get());
    return !m_certPem.isEmpty();
}

bool TConverteCertificadoDigital::ToKeyPem() {
    Limpar(m_keyPem);
    const TPkcs12 p = Abrir(m_pfx, m_senha);
    if (!p.Chave)
        return false;
    TPtr<BIO> bio(BIO_new(BIO_s_mem()));
    // An empty password cannot encrypt: the key stays in the PKCS#8 form without encryption.
    const EVP_CIPHER *cifra = m_senha.isEmpty() ? nullptr : EVP_aes_256_cbc();
    PEM_write_bio_PKCS8PrivateKey(bio.get(), p.Chave.get(), cifra,
                                  m_senha.isEmpty() ? nullptr : m_senha.data(),
                                  static_cast<int>(m_senha.size()), nullptr, nullptr);
    m_keyPem = Conteudo(bio.get());
    return !m_keyPem.isEmpty();
}

bool TConverteCertificadoDigital::ToCertNoKeysPem() {
    Limpar(m_certNoKeysPem);
    const TPkcs12 p = Abrir(m_pfx, m_senha);
    if (!p.Certificado)
        return false;
    TPtr<BIO> bio(BIO_new(BIO_s_mem()));
    PEM_write_bio_X509(bio.get(), p.Certificado.get());
    m_certNoKeysPem = Conteudo(bio.get());
    return !m_certNoKeysPem.isEmpty();
}

bool TConverteCertificadoDigital::ToServerKey() {
    Limpar(m_serverKey);
    // Without the output of ToKeyPem there is nothing to decrypt.
    if (m_keyPem.isEmpty())
        return false;
    TPtr<BIO> entrada(BIO_new_mem_buf(m_keyPem.constData(), static_cast<int>(m_keyPem.size())));
    // With no callback given, OpenSSL takes the last argument as a NUL-terminated password, which
    // QByteArray's data provides.
    TPtr<EVP_PKEY> chave(PEM_read_bio_PrivateKey(entrada.get(), nullptr, nullptr, m_senha.data()));
    if (!chave)
        return false;
    TPtr<BIO> bio(BIO_new(BIO_s_mem()));
    PEM_write_bio_PrivateKey(bio.get(), chave.get(), nullptr, nullptr, 0, nullptr, nullptr);
    m_serverKey = Conteudo(bio.get());
    return !m_serverKey.isEmpty();
}

void TConverteCertificadoDigital::ExluirArquivosGerados() {
    Limpar(m_certPem);
    Limpar(m_keyPem);
    Limpar(m_certNoKeysPem);
    Limpar(m_serverKey);
}

TDadosCertificado TConverteCertificadoDigital::LerDados() const {
    const TPkcs12 p = Abrir(m_pfx, m_senha);
    if (!p.Certificado)
        throw EZuvError(MensagemErro());
    X509 *cert = p.Certificado.get();
    TDadosCertificado d;
    unsigned char sha1[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    X509_digest(cert, EVP_sha1(), sha1, &n);
    // SHA-1 gives 20 bytes, so the thumbprint has 40 hex characters.
    d.Thumbprint = Hex(sha1, n);
    d.Certificadora = Entrada(X509_get_issuer_name(cert), NID_commonName);
    if (d.Certificadora.isEmpty()) {
        // Given no buffer, X509_NAME_oneline allocates one, which must be released with
        // OPENSSL_free.
        char *linha = X509_NAME_oneline(X509_get_issuer_name(cert), nullptr, 0);
        d.Certificadora = QString::fromUtf8(linha);
        OPENSSL_free(linha);
    }
    struct tm fim {};
    // The time comes in UTC, with years counted from 1900 and months from 0: tm_year 125 and
    // tm_mon 0 mean January 2025. If it cannot be read, Vencimento stays invalid.
    if (ASN1_TIME_to_tm(X509_get0_notAfter(cert), &fim) == 1)
        d.Vencimento = QDateTime(QDate(fim.tm_year + 1900, fim.tm_mon + 1, fim.tm_mday),
                                 QTime(fim.tm_hour, fim.tm_min, fim.tm_sec), Qt::UTC)
                           .toLocalTime();
    const ASN1_INTEGER *serie = X509_get0_serialNumber(cert);
    d.Serial = Hex(serie->data, static_cast<size_t>(serie->length));
    const QString cn = Entrada(X509_get_subject_name(cert), NID_commonName);
    // "EMPRESA X:12345678000195" splits into the name "EMPRESA X" and the 14 digits. A common name
    // of another shape is kept whole as RazaoSocial.
    static const QRegularExpression nomeCnpj(QStringLiteral("^(.*):(\\d{14})$"));
    const QRegularExpressionMatch m = nomeCnpj.match(cn.trimmed());
    d.RazaoSocial = m.hasMatch() ? m.captured(1).trimmed() : cn.trimmed();
    d.CNPJ = CnpjDoSan(cert);
    // The number in the common name is used only when the SAN gave none.
    if (d.CNPJ.isEmpty() && m.hasMatch())
        d.CNPJ = m.captured(2);
    return d;
}
