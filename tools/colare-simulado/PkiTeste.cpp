/*
 * Issues throwaway X.509 certificates in memory with OpenSSL and hands them out as PEM text. Every
 * certificate goes through Emitir, which signs with the issuer's pair or, without one, with its
 * own key. The constructor therefore makes both authorities before the certificates they sign, and
 * keeps their pairs so that NovoCliente can issue more later. Failed checks raise
 * std::runtime_error through Exigir.
 */
#include "colare-simulado/PkiTeste.h"
#include "colare-simulado/Pem.h"

#include <fstream>
#include <memory>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <stdexcept>

namespace {

using namespace pem;

void Exigir(bool ok, const char *oque) {
    if (!ok)
        throw std::runtime_error(std::string("falha ao gerar certificado de teste: ") + oque);
}

// Issuer and subject both go into the context because some values are computed from them: "hash"
// reads the subject's public key and "keyid" the issuer's key identifier. X509_add_ext stores a
// copy, so the extension made here is freed.
void Extensao(X509 *cert, X509 *emissor, int nid, const char *valor) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, emissor, cert, nullptr, nullptr, 0);
    X509_EXTENSION *ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, valor);
    Exigir(ext != nullptr, "extensão");
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

enum class TUso { Autoridade, Servidor, Cliente };

// `emissor` null: self-signed.
TParCertificado Emitir(const std::string &cn, const std::string &org, TUso uso, const char *nomes,
                       const TParCertificado *emissor, long validade) {
    TPtr<EVP_PKEY> chave(EVP_EC_gen("P-256"));
    Exigir(chave != nullptr, "chave");
    TPtr<X509> cert(X509_new());
    // The field counts from zero: 2 means X.509 v3, which extensions require.
    X509_set_version(cert.get(), 2);
    unsigned char serie[12];
    RAND_bytes(serie, sizeof serie);
    // With the top bit clear the serial needs no leading zero byte in DER, so it takes at most 12
    // bytes; a first byte of 0xFF becomes 0x7F.
    serie[0] &= 0x7F;
    BIGNUM *bn = BN_bin2bn(serie, sizeof serie, nullptr);
    BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert.get()));
    BN_free(bn);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    // Counted from now, not from the start: a validity of 86400 gives a window of 25 hours, one of
    // them already past.
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), validade);
    X509_set_pubkey(cert.get(), chave.get());
    X509_NAME *nome = X509_get_subject_name(cert.get());
    // O goes in before CN because RFC 2253 prints the parts in reverse, giving "CN=...,O=...".
    X509_NAME_add_entry_by_txt(nome, "O", MBSTRING_UTF8, reinterpret_cast<const unsigned char *>(org.c_str()),
                               -1, -1, 0);
    X509_NAME_add_entry_by_txt(nome, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char *>(cn.c_str()),
                               -1, -1, 0);
    TPtr<X509> certEmissor = emissor ? LerCertificado(emissor->CertificadoPem) : nullptr;
    TPtr<EVP_PKEY> chaveEmissor = emissor ? LerChave(emissor->ChavePem) : nullptr;
    // A raw pointer into `certEmissor` or `cert`, both of which live until the function returns.
    X509 *quemEmite = emissor ? certEmissor.get() : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(quemEmite));
    // Needs the public key set above. Authorities get this identifier too, and the authority key
    // identifier of what they issue is copied from it.
    Extensao(cert.get(), quemEmite, NID_subject_key_identifier, "hash");
    if (emissor)
        Extensao(cert.get(), quemEmite, NID_authority_key_identifier, "keyid:always");
    switch (uso) {
    case TUso::Autoridade:
        Extensao(cert.get(), quemEmite, NID_basic_constraints, "critical,CA:TRUE");
        Extensao(cert.get(), quemEmite, NID_key_usage, "critical,keyCertSign,cRLSign");
        break;
    case TUso::Servidor:
        Extensao(cert.get(), quemEmite, NID_basic_constraints, "critical,CA:FALSE");
        Extensao(cert.get(), quemEmite, NID_key_usage, "critical,digitalSignature");
        Extensao(cert.get(), quemEmite, NID_ext_key_usage, "serverAuth");
        Extensao(cert.get(), quemEmite, NID_subject_alt_name, nomes);
        break;
    case TUso::Cliente:
        Extensao(cert.get(), quemEmite, NID_basic_constraints, "critical,CA:FALSE");
        Extensao(cert.get(), quemEmite, NID_key_usage, "critical,digitalSignature");
        Extensao(cert.get(), quemEmite, NID_ext_key_usage, "clientAuth");
        if (nomes)
            Extensao(cert.get(), quemEmite, NID_subject_alt_name, nomes);
        break;
    }
    // Signing comes last, since the signature covers the names, dates and extensions; a change
    // after it would invalidate the certificate. X509_sign returns the signature's length, hence
    // the test for more than 0.
    Exigir(X509_sign(cert.get(), emissor ? chaveEmissor.get() : chave.get(), EVP_sha256()) > 0, "assinatura");

    TParCertificado par;
    TPtr<BIO> bc(BIO_new(BIO_s_mem()));
    PEM_write_bio_X509(bc.get(), cert.get());
    par.CertificadoPem = TextoBio(bc.get());
    TPtr<BIO> bk(BIO_new(BIO_s_mem()));
    // No cipher and no password: the key is written unencrypted, so LerChave can read it back
    // without a prompt.
    PEM_write_bio_PrivateKey(bk.get(), chave.get(), nullptr, nullptr, 0, nullptr, nullptr);
    par.ChavePem = TextoBio(bk.get());
    par.Sujeito = Sujeito(cert.get());
    return par;
}

// The company number as the Brazilian public-key infrastructure puts it in the alternative name.
std::string SanCnpj(const std::string &cnpj) {
    return "otherName:2.16.76.1.3.3;OCTETSTRING:" + cnpj;
}

} // namespace

TPkiTeste::TPkiTeste(const TOpcoesPki &opcoes) : m_opcoes(opcoes) {
    const long v = opcoes.ValidadeSegundos;
    m_ca = Emitir("ZUVGO Autoridade de Teste", "ZUVGO Testes", TUso::Autoridade, nullptr, nullptr, v);
    m_outraCa = Emitir("Outra Autoridade", "Desconhecida", TUso::Autoridade, nullptr, nullptr, v);
    CaPem = m_ca.CertificadoPem;
    Servidor = Emitir("127.0.0.1", "Colare Simulado", TUso::Servidor, "IP:127.0.0.1,DNS:localhost", &m_ca, v);
    // Same names as `Servidor`, so only the authority differs; the next one keeps the authority
    // and changes only the name. Each gives a client a single reason to refuse it.
    ServidorOutraCA =
        Emitir("127.0.0.1", "Colare Simulado", TUso::Servidor, "IP:127.0.0.1,DNS:localhost", &m_outraCa, v);
    ServidorOutroNome =
        Emitir("outro.example", "Colare Simulado", TUso::Servidor, "DNS:outro.example", &m_ca, v);
    // Kept in a local because Emitir receives a pointer into it. An empty CNPJ passes null
    // instead, and the extension is left out.
    const std::string san = SanCnpj(opcoes.ClienteCnpj);
    Cliente = Emitir(opcoes.ClienteNome, opcoes.ClienteOrganizacao, TUso::Cliente,
                     opcoes.ClienteCnpj.empty() ? nullptr : san.c_str(), &m_ca, v);
    ClienteOutraCA = Emitir("Usuario Estranho", "Desconhecida", TUso::Cliente, nullptr, &m_outraCa, v);
}

// Makes a new key on each call, and the validity runs from the call, not from when the authority
// was made.
TParCertificado TPkiTeste::NovoCliente(const std::string &nomeComum, const std::string &cnpjNoSan) const {
    const std::string san = SanCnpj(cnpjNoSan);
    return Emitir(nomeComum, "Prefeitura Teste", TUso::Cliente, cnpjNoSan.empty() ? nullptr : san.c_str(),
                  &m_ca, m_opcoes.ValidadeSegundos);
}

std::string TPkiTeste::Pkcs12(const TParCertificado &par, const std::string &senha) {
    TPtr<X509> cert = LerCertificado(par.CertificadoPem);
    TPtr<EVP_PKEY> chave = LerChave(par.ChavePem);
    // The null is the list of extra certificates, so the file does not carry the authority. The
    // zeros leave the algorithms and iteration counts at the library's defaults.
    TPtr<PKCS12> p12(
        PKCS12_create(senha.c_str(), "cliente", chave.get(), cert.get(), nullptr, 0, 0, 0, 0, 0));
    Exigir(p12 != nullptr, "PKCS#12");
    TPtr<BIO> bio(BIO_new(BIO_s_mem()));
    // The output is binary DER and may hold zero bytes, so the string's size counts, not a
    // terminator.
    i2d_PKCS12_bio(bio.get(), p12.get());
    return TextoBio(bio.get());
}

// Replaces an existing file but does not create the folder; a path that cannot be opened raises
// the error.
void TPkiTeste::Gravar(const std::string &caminho, const std::string &conteudo) {
    std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
    f << conteudo;
    Exigir(f.good(), "gravação do arquivo");
}
