#include "DemoComum.h"

#include "foundation/utils/CifraSegredos.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <memory>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace demo {

namespace {

struct TLivre {
    void operator()(EVP_PKEY *p) const { EVP_PKEY_free(p); }
    void operator()(X509 *p) const { X509_free(p); }
    void operator()(BIO *p) const { BIO_free(p); }
    void operator()(PKCS12 *p) const { PKCS12_free(p); }
};
template <class T> using TPtr = std::unique_ptr<T, TLivre>;

QByteArray Conteudo(BIO *b) {
    char *d = nullptr;
    const long n = BIO_get_mem_data(b, &d);
    return QByteArray(d, static_cast<qsizetype>(n));
}

void Extensao(X509 *cert, int nid, const char *valor) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    if (X509_EXTENSION *ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, valor)) {
        X509_add_ext(cert, ext, -1);
        X509_EXTENSION_free(ext);
    }
}

struct TCertificadoDemo {
    QByteArray Pfx, CertPem, ChavePem;
    QString Thumbprint, Serial;
    QDateTime Vencimento;
};

// A self-signed A1 certificate of the demo city hall, valid for a year from today (never a real one).
TCertificadoDemo GerarCertificado(const QString &razao, const QString &cnpj, const QByteArray &senha,
                                  long serie) {
    TCertificadoDemo r;
    TPtr<EVP_PKEY> chave(EVP_EC_gen("P-256"));
    TPtr<X509> cert(X509_new());
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serie);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 365L * 24 * 3600);
    X509_set_pubkey(cert.get(), chave.get());
    const QByteArray cn = (razao + QLatin1Char(':') + cnpj).toUtf8();
    X509_NAME *nome = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(nome, "O", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char *>("Demonstração"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(nome, "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char *>(cn.constData()), -1, -1, 0);
    X509_set_issuer_name(cert.get(), nome);
    Extensao(cert.get(), NID_basic_constraints, "critical,CA:FALSE");
    Extensao(cert.get(), NID_key_usage, "critical,digitalSignature");
    Extensao(cert.get(), NID_ext_key_usage, "clientAuth");
    const QByteArray san = "otherName:2.16.76.1.3.3;OCTETSTRING:" + cnpj.toLatin1();
    Extensao(cert.get(), NID_subject_alt_name, san.constData());
    X509_sign(cert.get(), chave.get(), EVP_sha256());

    TPtr<BIO> bc(BIO_new(BIO_s_mem()));
    PEM_write_bio_X509(bc.get(), cert.get());
    r.CertPem = Conteudo(bc.get());
    TPtr<BIO> bk(BIO_new(BIO_s_mem()));
    PEM_write_bio_PrivateKey(bk.get(), chave.get(), nullptr, nullptr, 0, nullptr, nullptr);
    r.ChavePem = Conteudo(bk.get());
    TPtr<PKCS12> p12(
        PKCS12_create(senha.constData(), "demo", chave.get(), cert.get(), nullptr, 0, 0, 0, 0, 0));
    TPtr<BIO> bp(BIO_new(BIO_s_mem()));
    i2d_PKCS12_bio(bp.get(), p12.get());
    r.Pfx = Conteudo(bp.get());
    unsigned char sha1[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    X509_digest(cert.get(), EVP_sha1(), sha1, &n);
    r.Thumbprint = QString::fromLatin1(QByteArray(reinterpret_cast<char *>(sha1), int(n)).toHex()).toUpper();
    r.Serial = QString::number(serie, 16).toUpper();
    r.Vencimento = QDateTime::currentDateTime().addDays(365);
    return r;
}

} // namespace

// The demo user "demo" with a generated A1 certificate; its password and the texts holding the key
// are enciphered with the key file kept beside the demo databases (named in the demo quva.ini).
void FillContabilColare(TFDConnection &c, int) {
    const QString cnpj = Cnpj(QStringLiteral("123456780001"));
    const QString digitos = QString(cnpj).remove(QRegularExpression(QStringLiteral("\\D")));
    const QByteArray senha = "demo colare";
    const TCertificadoDemo cert =
        GerarCertificado(QStringLiteral("PREFEITURA MUNICIPAL DE VILA SERENA"), digitos, senha, 2026);
    const TCifraSegredos cifra(QFileInfo(c.Params().Database).absolutePath() +
                               QStringLiteral("/colare-certificados.key"));
    Insert(c, "DG_SENHA_ASSINATURA",
           {{"CODUSU", 1},
            {"CERT_TIPO", "A1"},
            {"CERT_ID", cert.Thumbprint},
            {"CERT_VENCIMENTO", cert.Vencimento.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))},
            {"CERT_CERTIFICADORA", QStringLiteral("PREFEITURA MUNICIPAL DE VILA SERENA:%1").arg(digitos)},
            {"CERT_SERIAL", cert.Serial},
            {"CERT_RAZAOSOCIAL", QStringLiteral("PREFEITURA MUNICIPAL DE VILA SERENA")},
            {"CERT_CNPJ", digitos},
            {"CERT_ASSINAR", "N"},
            {"EMPENHO", "N"},
            {"LIQUIDACAO", "N"},
            {"ORDEMPG", "N"},
            {"CANCELADOCS", "N"},
            {"LIBTOTEMPENHO", 0},
            {"LIBTOTLIQUIDA", 0},
            {"LIBTOTORDPAG", 0},
            {"CERT_ARQUIVO", cert.Pfx},
            {"CERT_CERTPEM", cifra.Cifrar(QString::fromLatin1(cert.CertPem + cert.ChavePem)).toLatin1()},
            {"CERT_CERTNOKEYSPEM", cert.CertPem},
            {"CERT_SERVERKEY", cifra.Cifrar(QString::fromLatin1(cert.ChavePem)).toLatin1()},
            {"CERT_SENHA", cifra.Cifrar(QString::fromLatin1(senha))}});
}

} // namespace demo
