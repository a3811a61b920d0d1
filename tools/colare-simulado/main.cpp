// colare-simulado: a loopback court for manual runs. Writes the test authority and a client
// certificate (PEM and PKCS#12, password "teste") into the folder given and serves until stdin closes.
#include "colare-simulado/ColareSimulado.h"

#include <iostream>

int main(int argc, char **argv) {
    const std::string pasta = argc > 1 ? argv[1] : ".";
    TPkiTeste pki;
    TPkiTeste::Gravar(pasta + "/ca.pem", pki.CaPem);
    TPkiTeste::Gravar(pasta + "/cliente.pem", pki.Cliente.CertificadoPem);
    TPkiTeste::Gravar(pasta + "/cliente.key", pki.Cliente.ChavePem);
    TPkiTeste::Gravar(pasta + "/cliente.p12", TPkiTeste::Pkcs12(pki.Cliente, "teste"));
    TColareSimulado colare(pki);
    std::cout << "HTTPS " << colare.HostHttps() << "\nHTTP " << colare.HostHttp() << "\nCA " << pasta
              << "/ca.pem" << std::endl;
    std::string linha;
    while (std::getline(std::cin, linha)) {
    }
    return 0;
}
