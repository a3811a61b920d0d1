/*
 * Gives demo user 1 a client certificate row in DG_SENHA_ASSINATURA, built from a PKI kept under
 * the folder of the connection's database. RegistrarCertificadoColare obtains that PKI first,
 * reads the certificate's identifying data and uses the thumbprint to decide whether the stored
 * row is current. When it is not, the old rows go and the new one comes in a single transaction,
 * with the key texts and the password enciphered beforehand or on the way in.
 */
#include "DemoComum.h"

#include "colare-simulado/Pem.h"
#include "colare-simulado/PkiDemo.h"
#include "foundation/db/TransacaoEscopo.h"
#include "foundation/utils/CifraSegredos.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <openssl/evp.h>

namespace demo {

namespace {

using namespace pem;

// Goes both into the certificate's client name and into CERT_RAZAOSOCIAL, so the row and the
// certificate name the same holder.
const QString kRazao = QStringLiteral("PREFEITURA MUNICIPAL DE VILA SERENA");
// Closes the PKCS#12 file and is also what CERT_SENHA holds enciphered; if the two uses differed,
// the stored password would not open the stored file.
const QByteArray kSenhaPfx = "demo colare";

// Drops every non-digit, so any punctuation Cnpj returns reaches neither the certificate name nor
// CERT_CNPJ.
QString CnpjDigitos() {
    return Cnpj(QStringLiteral("123456780001")).remove(QRegularExpression(QStringLiteral("\\D")));
}

// The size is passed explicitly because PKCS#12 data is binary: a copy up to the first zero byte
// would cut the file short.
QByteArray Bytes(const std::string &s) {
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

// What the certificate configuration reads from a certificate: thumbprint, serial, end, issuer.
struct TDadosDemo {
    QString Thumbprint, Serial, Certificadora;
    QDateTime Vencimento;
};

TDadosDemo Dados(const std::string &texto) {
    const TPtr<X509> cert = LerCertificado(texto);
    if (!cert)
        throw EZuvError(QStringLiteral("O certificado do Colare da demonstração está danificado."));
    TDadosDemo d;
    // EVP_MAX_MD_SIZE has room for any digest; SHA-1 fills 20 bytes, so n becomes 20 and the
    // thumbprint is 40 uppercase hex characters.
    unsigned char sha1[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    X509_digest(cert.get(), EVP_sha1(), sha1, &n);
    d.Thumbprint = QString::fromLatin1(QByteArray(reinterpret_cast<char *>(sha1), int(n)).toHex()).toUpper();
    // A serial can be longer than a native integer, hence the big number. Both bn and the hex text
    // belong to this function and need their own release calls.
    BIGNUM *bn = ASN1_INTEGER_to_BN(X509_get0_serialNumber(cert.get()), nullptr);
    char *hex = BN_bn2hex(bn);
    d.Serial = QString::fromLatin1(hex).toUpper();
    OPENSSL_free(hex);
    BN_free(bn);
    // Zero-filled so that an issuer without a common name gives an empty Certificadora instead of
    // stray bytes.
    char cn[256] = {};
    X509_NAME_get_text_by_NID(X509_get_issuer_name(cert.get()), NID_commonName, cn, sizeof cn);
    d.Certificadora = QString::fromUtf8(cn);
    tm fim{};
    ASN1_TIME_to_tm(X509_get0_notAfter(cert.get()), &fim);
    // The tm fields are UTC, with years counted from 1900 and months from 0: tm_year 127 and
    // tm_mon 2 mean March 2027. The result is then turned into the local time of the machine,
    // which is what the row shows.
    d.Vencimento = QDateTime(QDate(fim.tm_year + 1900, fim.tm_mon + 1, fim.tm_mday),
                             QTime(fim.tm_hour, fim.tm_min, fim.tm_sec), Qt::UTC)
                       .toLocalTime();
    return d;
}

TPkiDemo GarantirPkiColare(const QString &pastaDemo) {
    TOpcoesPki cliente;
    // The client name is the holder, a colon and the bare CNPJ digits.
    cliente.ClienteNome = (kRazao + QLatin1Char(':') + CnpjDigitos()).toStdString();
    cliente.ClienteOrganizacao = "Demonstração";
    cliente.ClienteCnpj = CnpjDigitos().toStdString();
    try {
        return TPkiDemo::Garantir(TPkiDemo::PastaDaDemo(QDir(pastaDemo).absolutePath().toStdString()),
                                  cliente);
    } catch (const std::exception &e) {
        // Standard exceptions leave as EZuvError with the cause in the text, the same type Dados
        // throws for an unreadable certificate.
        throw EZuvError(
            QStringLiteral("Certificados do Colare da demonstração: %1").arg(QString::fromUtf8(e.what())));
    }
}

} // namespace

// The demo user "demo" (code 1) gets the client certificate of the demo court as an "A1" certificate,
// as the certificate configuration stores it: the file and its password, the texts holding the key
// enciphered with the key file beside the demo databases (named in the demo quva.ini). An "A1" row
// of the user with another certificate is replaced; one with this certificate is left as it is.
bool RegistrarCertificadoColare(TFDConnection &c) {
    const QString pasta = QFileInfo(c.Params().Database).absolutePath();
    const TPkiDemo pki = GarantirPkiColare(pasta);
    const QByteArray certPem = Bytes(pki.Cliente.CertificadoPem);
    const QByteArray chavePem = Bytes(pki.Cliente.ChavePem);
    const QVariantMap usuario{{QStringLiteral("CODUSU"), 1}, {QStringLiteral("DB"), kDb}};
    // Begins at FROM so that the two counts and the DELETE share one condition and cannot drift
    // apart.
    const QString doUsuario = QStringLiteral(" FROM DG_SENHA_ASSINATURA WHERE CODUSU = :CODUSU AND DB = :DB "
                                             "AND CERT_TIPO = 'A1'");
    const TDadosDemo d = Dados(pki.Cliente.CertificadoPem);
    const QVariantMap atual{
        {QStringLiteral("CODUSU"), 1}, {QStringLiteral("DB"), kDb}, {QStringLiteral("ID"), d.Thumbprint}};
    // Both counts are needed. With the current certificate and a stale one stored, the first gives
    // 1 but the second 2, so the rows are rewritten; only a sole, matching row returns false with
    // nothing changed.
    if (c.ExecSQLScalar(QStringLiteral("SELECT COUNT(*)") + doUsuario + QStringLiteral(" AND CERT_ID = :ID"),
                        atual)
                .toInt() > 0 &&
        c.ExecSQLScalar(QStringLiteral("SELECT COUNT(*)") + doUsuario, usuario).toInt() == 1)
        return false;

    // Built before the transaction opens, so a failure here leaves the existing rows alone.
    const TCifraSegredos cifra(QDir(pasta).filePath(QStringLiteral("colare-certificados.key")));
    TTransacaoEscopo tx(c);
    c.ExecSQL(QStringLiteral("DELETE") + doUsuario, usuario);
    // Only the certificate without its key is stored as plain PEM; CERT_CERTPEM holds certificate
    // and key joined in that order, then enciphered as one text.
    Insert(c, "DG_SENHA_ASSINATURA",
           {{"CODUSU", 1},
            {"CERT_TIPO", "A1"},
            {"CERT_ID", d.Thumbprint},
            {"CERT_VENCIMENTO", d.Vencimento.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))},
            {"CERT_CERTIFICADORA", d.Certificadora},
            {"CERT_SERIAL", d.Serial},
            {"CERT_RAZAOSOCIAL", kRazao},
            {"CERT_CNPJ", CnpjDigitos()},
            {"CERT_ASSINAR", "N"},
            {"EMPENHO", "N"},
            {"LIQUIDACAO", "N"},
            {"ORDEMPG", "N"},
            {"CANCELADOCS", "N"},
            {"LIBTOTEMPENHO", 0},
            {"LIBTOTLIQUIDA", 0},
            {"LIBTOTORDPAG", 0},
            {"CERT_ARQUIVO", Bytes(TPkiTeste::Pkcs12(pki.Cliente, kSenhaPfx.toStdString()))},
            {"CERT_CERTPEM", cifra.Cifrar(QString::fromLatin1(certPem + chavePem)).toLatin1()},
            {"CERT_CERTNOKEYSPEM", certPem},
            {"CERT_SERVERKEY", cifra.Cifrar(QString::fromLatin1(chavePem)).toLatin1()},
            {"CERT_SENHA", cifra.Cifrar(QString::fromLatin1(kSenhaPfx))}});
    tx.Commit();
    return true;
}

} // namespace demo
