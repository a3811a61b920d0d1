// assinador-simulado: stand-in of the suite's PDF signing utility for tests and the demo. Reads one
// encoded job from standard input (hex of each code XOR-ed with the shared key, two digits per
// code: jobs of Latin-1 text), opens the PFX with the job's password and writes ArqDestino as a
// copy of ArqOrigem followed by a marker. ASSINADOR_SIMULADO_MODO tells it to misbehave:
// "erro" prints an error and signs nothing, "mudo" prints nothing and signs nothing, "ambiente" prints its environment, "grande" prints 1 MB, "lento" waits 2 s first,
// "eterno" never ends, "eterno-com-filho" also starts a helper process that never ends (its id
// written to the file ASSINADOR_SIMULADO_PID_FILHO names), "eco" prints the job it read (password
// included, as a utility that dumps its input on a failure would) and signs nothing.
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <openssl/pkcs12.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <thread>

namespace {

std::string Decodificar(const std::string &hex, const std::string &chave) {
    std::string r;
    for (size_t i = 0, n = 0; i + 1 < hex.size(); i += 2, ++n) {
        const int c = std::stoi(hex.substr(i, 2), nullptr, 16);
        const int k = chave.empty() ? 0 : static_cast<unsigned char>(chave[n % chave.size()]);
        const unsigned char latin1 = static_cast<unsigned char>(c ^ k);
        if (latin1 < 0x80) {
            r += static_cast<char>(latin1);
        } else { // back to UTF-8 for the JSON reader
            r += static_cast<char>(0xC0 | (latin1 >> 6));
            r += static_cast<char>(0x80 | (latin1 & 0x3F));
        }
    }
    return r;
}

std::string SemBarrasDobradas(std::string s) {
    for (size_t p = 0; (p = s.find("\\\\", p)) != std::string::npos; ++p)
        s.erase(p, 1);
    return s;
}

bool PfxAbre(const std::string &caminho, const std::string &senha) {
    std::ifstream f(caminho, std::ios::binary);
    const std::string dados((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const unsigned char *p = reinterpret_cast<const unsigned char *>(dados.data());
    PKCS12 *p12 = d2i_PKCS12(nullptr, &p, static_cast<long>(dados.size()));
    if (!p12)
        return false;
    const bool ok = PKCS12_verify_mac(p12, senha.c_str(), static_cast<int>(senha.size())) == 1;
    PKCS12_free(p12);
    return ok;
}

} // namespace

int main() {
    const char *m = std::getenv("ASSINADOR_SIMULADO_MODO");
    const std::string modo = m ? m : "";
    const char *k = std::getenv("ASSINADOR_SIMULADO_CHAVE");
    const std::string chave = k ? k : "zuvgo8assinad0";
    std::string linha;
    std::getline(std::cin, linha);
    if (modo == "eterno-com-filho") {
        // A helper process of its own that never ends either; its id goes to the file named.
        const pid_t filho = fork();
        if (filho == 0)
            for (;;)
                pause();
        if (const char *arquivo = std::getenv("ASSINADOR_SIMULADO_PID_FILHO"))
            std::ofstream(arquivo) << filho << std::flush;
    }
    if (modo == "ambiente") { // what it was started with, one variable a line
        for (char **v = environ; *v; ++v)
            std::cout << *v << '\n';
        return 0;
    }
    if (modo == "eterno" || modo == "eterno-com-filho")
        for (;;)
            std::this_thread::sleep_for(std::chrono::seconds(1));
    if (modo == "lento")
        std::this_thread::sleep_for(std::chrono::seconds(2));
    if (modo == "grande") {
        std::cout << std::string(1024 * 1024, 'x') << std::flush;
        return 0;
    }
    if (modo == "mudo")
        return 0;
    if (modo == "erro") {
        std::cout << "Falha simulada na assinatura." << std::flush;
        return 1;
    }
    nlohmann::json job;
    try {
        job = nlohmann::json::parse(Decodificar(linha, chave)).at(0);
    } catch (const std::exception &e) {
        std::cout << "Parâmetros inválidos: " << e.what() << std::flush;
        return 2;
    }
    if (modo == "eco") {
        std::cout << "Falha ao assinar com os parâmetros " << job.dump() << " (senha " << job.value("SenhaPFX", "")
                  << ")." << std::flush;
        return 6;
    }
    const std::string origem = SemBarrasDobradas(job.value("ArqOrigem", ""));
    const std::string destino = SemBarrasDobradas(job.value("ArqDestino", ""));
    if (!PfxAbre(SemBarrasDobradas(job.value("ArqPFX", "")), job.value("SenhaPFX", ""))) {
        std::cout << "Senha do certificado inválida." << std::flush;
        return 3;
    }
    std::ifstream in(origem, std::ios::binary);
    if (!in) {
        std::cout << "Arquivo de origem não encontrado." << std::flush;
        return 4;
    }
    std::ofstream out(destino, std::ios::binary | std::ios::trunc);
    out << in.rdbuf() << "\n%ASSINADO-SIMULADO " << job.value("Protocolo", "") << "\n";
    return out.good() ? 0 : 5;
}
