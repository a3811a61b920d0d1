#pragma once
// OpenSSL objects held by smart pointers, and the PEM and subject texts the loopback court's
// certificates are kept in.
#include <memory>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <string>

namespace pem {

struct TLivre {
    void operator()(EVP_PKEY *p) const { EVP_PKEY_free(p); }
    void operator()(X509 *p) const { X509_free(p); }
    void operator()(BIO *p) const { BIO_free(p); }
    void operator()(PKCS12 *p) const { PKCS12_free(p); }
};
template <class T> using TPtr = std::unique_ptr<T, TLivre>;

inline std::string TextoBio(BIO *bio) {
    char *dados = nullptr;
    const long n = BIO_get_mem_data(bio, &dados);
    return std::string(dados, static_cast<size_t>(n));
}

// Null when the text holds no key or certificate.
inline TPtr<EVP_PKEY> LerChave(const std::string &pem) {
    TPtr<BIO> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    return TPtr<EVP_PKEY>(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
}
inline TPtr<X509> LerCertificado(const std::string &pem) {
    TPtr<BIO> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    return TPtr<X509>(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr));
}

// The certificate's subject in RFC 2253 form, UTF-8 kept as it is.
inline std::string Sujeito(X509 *cert) {
    TPtr<BIO> bio(BIO_new(BIO_s_mem()));
    X509_NAME_print_ex(bio.get(), X509_get_subject_name(cert), 0, XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB);
    return TextoBio(bio.get());
}

} // namespace pem
