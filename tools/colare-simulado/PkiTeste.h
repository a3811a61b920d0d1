#pragma once
// Certificates made on the spot for a loopback court: a test authority, a server certificate for
// 127.0.0.1 and localhost, client certificates, and the faulty servers a client must refuse (one
// from another authority, one for another name). Keys are EC P-256, valid from an hour ago for a day
// unless the options say otherwise.
#include <string>

struct TParCertificado {
    std::string CertificadoPem; // the certificate alone
    std::string ChavePem;       // PKCS#8 private key
    std::string Sujeito;        // RFC 2253 subject, e.g. "CN=Usuario Teste,O=Prefeitura Teste"
};

// What may differ from the tests' set: how long the certificates last and whose the client one is.
struct TOpcoesPki {
    long ValidadeSegundos = 24 * 3600;
    std::string ClienteNome = "Usuario Teste A1";
    std::string ClienteOrganizacao = "Prefeitura Teste";
    // With a CNPJ, the client certificate's subject alternative name carries it (see NovoCliente).
    std::string ClienteCnpj;
};

class TPkiTeste {
public:
    explicit TPkiTeste(const TOpcoesPki &opcoes = {});

    std::string CaPem;
    TParCertificado Servidor;          // 127.0.0.1 and localhost, by the test authority
    TParCertificado ServidorOutraCA;   // the same names, by another authority
    TParCertificado ServidorOutroNome; // "outro.example" only, by the test authority
    TParCertificado Cliente;           // client certificate by the test authority
    TParCertificado ClienteOutraCA;    // client certificate by the other authority

    // A further client certificate of the test authority; with a CNPJ, the subject alternative
    // name carries it as the otherName 2.16.76.1.3.3 of the Brazilian public-key infrastructure.
    TParCertificado NovoCliente(const std::string &nomeComum, const std::string &cnpjNoSan = {}) const;
    // The pair as a PKCS#12 file protected by the password.
    static std::string Pkcs12(const TParCertificado &par, const std::string &senha);

    static void Gravar(const std::string &caminho, const std::string &conteudo);

private:
    TOpcoesPki m_opcoes;
    TParCertificado m_ca;
    TParCertificado m_outraCa;
};
