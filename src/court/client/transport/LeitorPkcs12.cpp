/*
 * Opens a PKCS#12 file held in memory and hands back its key, certificate and chain, or a result
 * that tells a wrong password from a damaged file and from a cipher the loaded providers lack.
 * LerPkcs12 makes the shared context current for the calling thread, decodes the file, checks its
 * MAC and then parses it. When a step fails, the OpenSSL error queue helps choose the result, so
 * the queue is emptied before the work starts and again at the end.
 */
#include "court/client/transport/LeitorPkcs12.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>

namespace {

// The default and legacy providers together; null when the legacy one cannot be loaded.
OSSL_LIB_CTX *ContextoLegado() {
    // Built once, on the first call, and kept for the life of the process; a failed load is
    // remembered as null and not tried again.
    static OSSL_LIB_CTX *const ctx = [] {
        OSSL_LIB_CTX *c = OSSL_LIB_CTX_new();
        if (!c)
            return c;
        // The default provider is named too, because a context with an explicitly loaded provider
        // no longer falls back to it by itself.
        if (!OSSL_PROVIDER_load(c, "default") || !OSSL_PROVIDER_load(c, "legacy")) {
            OSSL_LIB_CTX_free(c);
            ERR_clear_error();
            return static_cast<OSSL_LIB_CTX *>(nullptr);
        }
        return c;
    }();
    return ctx;
}

// The legacy context as this thread's default while the reading lasts.
class TComContextoLegado {
public:
    TComContextoLegado() {
        if (OSSL_LIB_CTX *ctx = ContextoLegado()) {
            m_anterior = OSSL_LIB_CTX_set0_default(ctx);
            m_trocou = true;
        }
    }
    // Restores the thread's earlier context on every way out of LerPkcs12, its early return
    // included.
    ~TComContextoLegado() {
        if (m_trocou)
            OSSL_LIB_CTX_set0_default(m_anterior);
    }
    TComContextoLegado(const TComContextoLegado &) = delete;
    TComContextoLegado &operator=(const TComContextoLegado &) = delete;

private:
    OSSL_LIB_CTX *m_anterior = nullptr;
    bool m_trocou = false;
};

// An algorithm the providers in use do not have.
bool AlgoritmoAusente() {
    unsigned long e;
    bool ausente = false;
    // Reads the queue to its end even after a match, so a second call would find nothing and
    // answer false.
    while ((e = ERR_get_error()) != 0) {
        const int motivo = ERR_GET_REASON(e);
        if (motivo == ERR_R_UNSUPPORTED || motivo == ERR_R_FETCH_FAILED ||
            (ERR_GET_LIB(e) == ERR_LIB_EVP && motivo == EVP_R_UNSUPPORTED_ALGORITHM) ||
            (ERR_GET_LIB(e) == ERR_LIB_EVP && motivo == EVP_R_UNSUPPORTED_CIPHER))
            ausente = true;
    }
    return ausente;
}

} // namespace

bool Pkcs12LegadoDisponivel() {
    return ContextoLegado() != nullptr;
}

TLeituraPkcs12 LerPkcs12(const QByteArray &pfx, const QByteArray &senha, TConteudoPkcs12 &conteudo) {
    // Pointers already in conteudo are overwritten, not freed, so the caller must release an
    // earlier result first.
    conteudo = {};
    if (pfx.isEmpty())
        return TLeituraPkcs12::Danificado;
    ERR_clear_error();
    TComContextoLegado legado;
    BIO *bio = BIO_new_mem_buf(pfx.constData(), static_cast<int>(pfx.size()));
    PKCS12 *p12 = bio ? d2i_PKCS12_bio(bio, nullptr) : nullptr;
    BIO_free(bio);
    if (!p12) {
        ERR_clear_error();
        return TLeituraPkcs12::Danificado;
    }
    const char *s = senha.constData();
    TLeituraPkcs12 r = TLeituraPkcs12::Ok;
    // A file without a MAC skips this check; a wrong password then shows up in the parsing below.
    if (PKCS12_mac_present(p12) && PKCS12_verify_mac(p12, s, -1) != 1) {
        r = AlgoritmoAusente() ? TLeituraPkcs12::FormatoAntigo : TLeituraPkcs12::SenhaInvalida;
    } else if (PKCS12_parse(p12, s, &conteudo.Chave, &conteudo.Certificado, &conteudo.Cadeia) != 1 ||
               !conteudo.Chave || !conteudo.Certificado) {
        // Once the MAC has matched, the password was right and what fails afterwards is damage;
        // without a MAC the password is taken as the cause.
        r = AlgoritmoAusente() ? TLeituraPkcs12::FormatoAntigo
            : PKCS12_mac_present(p12) ? TLeituraPkcs12::Danificado
                                      : TLeituraPkcs12::SenhaInvalida;
        EVP_PKEY_free(conteudo.Chave);
        X509_free(conteudo.Certificado);
        sk_X509_pop_free(conteudo.Cadeia, X509_free);
        conteudo = {};
    }
    PKCS12_free(p12);
    ERR_clear_error();
    return r;
}

QString MensagemPkcs12(TLeituraPkcs12 resultado) {
    switch (resultado) {
    case TLeituraPkcs12::FormatoAntigo:
        return QStringLiteral("O arquivo do certificado digital está em formato antigo (cifra RC2 ou 3DES), "
                              "que esta instalação não consegue ler. Exporte o certificado de novo com "
                              "cifra AES.");
    case TLeituraPkcs12::SenhaInvalida:
    case TLeituraPkcs12::Danificado:
    case TLeituraPkcs12::Ok:
        break;
    }
    return QStringLiteral("O certificado digital do usuário não pôde ser usado: certificado, chave privada "
                          "ou senha inválidos.");
}
