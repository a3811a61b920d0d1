#pragma once
// The demo's court certificates, kept in a folder from one run to the next so that the loopback
// court of the demo and the certificate registered for the demo user agree: the authority the
// client trusts ("ca.pem"), the court's server pair ("servidor.pem", "servidor.key") and the demo
// user's client pair ("cliente.pem", "cliente.key"). Keys are readable by the owner only. The
// authority's own key is never kept: a set that no longer serves is made anew as a whole.
#include "colare-simulado/PkiTeste.h"

#include <optional>
#include <string>

struct TPkiDemo {
    std::string CaPem;
    TParCertificado Servidor;
    TParCertificado Cliente;

    // A new set lasts this long; a set with less than `kMargemSegundos` left is made anew.
    static constexpr long kValidadeSegundos = 365L * 24 * 3600;
    static constexpr long kMargemSegundos = 24L * 3600;

    // The set in `pasta`, or none when a file is missing or unreadable, a key is not its certificate's,
    // a certificate is not of the authority, or one is near its end.
    static std::optional<TPkiDemo> Carregar(const std::string &pasta);
    // The set in `pasta`; when there is none that serves, a new one for the client given is written
    // there (the folder is created) and `criada` says so. Raises std::runtime_error when it cannot write.
    static TPkiDemo Garantir(const std::string &pasta, const TOpcoesPki &cliente, bool *criada = nullptr);

    static std::string CaminhoCA(const std::string &pasta) { return pasta + "/ca.pem"; }
    // Where a demo folder keeps its set.
    static std::string PastaDaDemo(const std::string &demo) { return demo + "/colare"; }
};
