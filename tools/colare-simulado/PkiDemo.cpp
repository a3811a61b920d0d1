/*
 * Reuses a folder's certificate set while it passes every check, and otherwise builds and writes a
 * new one. Garantir tries Carregar first, and what comes back empty sends it to a fresh TPkiTeste,
 * whose authority certificate and two pairs go out through Gravar. Carregar takes the public key
 * from the stored authority and hands it to Par, which checks each pair against it.
 */
#include "colare-simulado/PkiDemo.h"
#include "colare-simulado/Pem.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

using namespace pem;

std::optional<std::string> Ler(const fs::path &p) {
    std::ifstream f(p, std::ios::binary);
    if (!f)
        return std::nullopt;
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Still valid `margem` seconds from now.
bool EmVigor(X509 *c, long margem) {
    // X509_cmp_time gives 0 for a time it can't parse, so such a certificate fails both strict
    // comparisons. With a margin of 86400, one ending in 23 hours is refused and one ending in 25
    // passes.
    time_t limite = time(nullptr) + margem;
    return X509_cmp_time(X509_get0_notAfter(c), &limite) > 0 &&
           X509_cmp_current_time(X509_get0_notBefore(c)) < 0;
}

// The pair's certificate, signed by the authority, matching its key and in force.
std::optional<TParCertificado> Par(const fs::path &pasta, const char *nome, EVP_PKEY *chaveCa) {
    const auto cert = Ler(pasta / (std::string(nome) + ".pem"));
    const auto chave = Ler(pasta / (std::string(nome) + ".key"));
    if (!cert || !chave)
        return std::nullopt;
    TPtr<X509> c = LerCertificado(*cert);
    TPtr<EVP_PKEY> k = LerChave(*chave);
    // The null tests must come first, as the OpenSSL calls after them use both objects.
    // X509_verify checks the signature alone, not names or dates.
    if (!c || !k || X509_check_private_key(c.get(), k.get()) != 1 || X509_verify(c.get(), chaveCa) != 1 ||
        !EmVigor(c.get(), TPkiDemo::kMargemSegundos))
        return std::nullopt;
    return TParCertificado{*cert, *chave, Sujeito(c.get())};
}

void Gravar(const fs::path &p, const std::string &conteudo, bool secreto) {
    // A key file is made private before its content goes in.
    {
        std::ofstream f(p, std::ios::binary | std::ios::trunc);
        if (!f)
            throw std::runtime_error("não foi possível gravar " + p.string());
    }
    if (secreto)
        fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << conteudo;
    // Closing flushes the buffer, so a write that fails late, as on a full disk, still shows in
    // the test below.
    f.close();
    if (!f)
        throw std::runtime_error("não foi possível gravar " + p.string());
}

} // namespace

std::optional<TPkiDemo> TPkiDemo::Carregar(const std::string &pasta) {
    const fs::path dir(pasta);
    const auto ca = Ler(dir / "ca.pem");
    if (!ca)
        return std::nullopt;
    TPtr<X509> raiz = LerCertificado(*ca);
    if (!raiz || !EmVigor(raiz.get(), kMargemSegundos))
        return std::nullopt;
    // Borrowed from `raiz`, which must outlive both calls to Par; it is not to be freed here.
    EVP_PKEY *chaveCa = X509_get0_pubkey(raiz.get());
    if (!chaveCa)
        return std::nullopt;
    auto servidor = Par(dir, "servidor", chaveCa);
    auto cliente = Par(dir, "cliente", chaveCa);
    if (!servidor || !cliente)
        return std::nullopt;
    return TPkiDemo{*ca, std::move(*servidor), std::move(*cliente)};
}

TPkiDemo TPkiDemo::Garantir(const std::string &pasta, const TOpcoesPki &cliente, bool *criada) {
    if (criada)
        *criada = false;
    // `cliente` is not compared with the stored certificate: it counts only when a new set is
    // made.
    if (auto atual = Carregar(pasta))
        return std::move(*atual);
    TOpcoesPki opcoes = cliente;
    opcoes.ValidadeSegundos = kValidadeSegundos;
    const TPkiTeste pki(opcoes);
    TPkiDemo r{pki.CaPem, pki.Servidor, pki.Cliente};
    const fs::path dir(pasta);
    std::error_code erro;
    fs::create_directories(dir, erro);
    if (erro)
        throw std::runtime_error("não foi possível criar a pasta " + pasta);
    // The authority goes first: if writing stops midway, older pairs no longer verify against it
    // and the next run makes the set anew.
    Gravar(dir / "ca.pem", r.CaPem, false);
    Gravar(dir / "servidor.pem", r.Servidor.CertificadoPem, false);
    Gravar(dir / "servidor.key", r.Servidor.ChavePem, true);
    Gravar(dir / "cliente.pem", r.Cliente.CertificadoPem, false);
    Gravar(dir / "cliente.key", r.Cliente.ChavePem, true);
    if (criada)
        *criada = true;
    return r;
}
