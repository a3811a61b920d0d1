#pragma once
// A loopback court: the reception, certificate-login, manual-send and upload routes over HTTPS with
// mutual TLS (a client certificate of the test authority is demanded, any other refused), and the
// plain-HTTP web service of the sends not yet homologated. Replies are scripted per test; every
// request that gets through TLS is recorded.
#include "colare-simulado/PkiTeste.h"

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

struct TPedidoColare {
    bool Https = true;
    std::string Metodo;
    std::string Caminho; // decoded path
    std::string Alvo;    // path and query as sent
    std::string Consulta;
    httplib::Headers Cabecalhos;
    std::string Corpo;
    std::vector<httplib::MultipartFormData> Partes;
    std::string SujeitoCertificado; // RFC 2253; empty without a client certificate

    bool TemCabecalho(const std::string &nome) const { return Cabecalhos.find(nome) != Cabecalhos.end(); }
    std::string Cabecalho(const std::string &nome) const {
        auto it = Cabecalhos.find(nome);
        return it == Cabecalhos.end() ? std::string("<ausente>") : it->second;
    }
};

struct TRespostaColare {
    int Status = 200;
    std::string Corpo;
    std::string ContentType = "application/json";
    std::string Local = {}; // the Location header of a redirect
    // Faults of a reply: a wait before it (cut short when the stand-in stops), the connection
    // dropped after the request was read (headers go out, the body never), and a body of that many
    // bytes streamed in place of Corpo.
    int AtrasoMs = 0;
    bool Derrubar = false;
    std::uint64_t BytesGerados = 0;
    // The generated body as a send's reply of about BytesGerados bytes: {"arquivo":{"id":"1",
    // "recibo":"REC-1"},"itens":[{"id":"0000001","texto":"..."}, ...]}.
    bool JsonGerado = false;
    // The body trickled: one byte, then a wait of this long, and so on (cut short when the stand-in
    // stops).
    int GotejoMs = 0;
    // A header of that many bytes in the reply (past what a client takes).
    std::size_t CabecalhoBytes = 0;

    // {"arquivo":{"id":..,"recibo":..}}
    static TRespostaColare Envio(const std::string &id, const std::string &recibo, int status = 200);
    // {"arquivo": id}
    static TRespostaColare Upload(const std::string &id);
    // 412: [{"message":..,"schema":{"pointer":..}}, ...]; an empty pointer leaves "schema" out.
    static TRespostaColare Erro412(const std::vector<std::pair<std::string, std::string>> &erros);
    // 400: {"message":..}
    static TRespostaColare Erro400(const std::string &mensagem);
    static TRespostaColare Json(int status, const std::string &json);
    static TRespostaColare Texto(int status, const std::string &texto);
    static TRespostaColare Redirecionar(const std::string &local, int status = 302);
};

enum class TServidorSimulado { Valido, OutraCA, OutroNome };
struct TOpcoesSimulado {
    TServidorSimulado Servidor = TServidorSimulado::Valido;
    bool SomenteTls11 = false;
    // The default reply of a first send gives each send an id of its own ("1", "2", ...) and receipt
    // ("REC-1", ...), and a resend keeps the id of its path, as the court does; otherwise every send
    // gets id "1" and receipt "REC-1".
    bool NumerarEnvios = false;
    // Speaks TLS 1.3 alone (a client that offers no more than TLS 1.2 finds no version in common).
    bool SomenteTls13 = false;
};

class TColareSimulado {
public:
    explicit TColareSimulado(const TPkiTeste &pki, TOpcoesSimulado opcoes = {});
    // Served with the server pair given; client certificates of the authority `caPem` are let in.
    TColareSimulado(const TParCertificado &servidor, const std::string &caPem, TOpcoesSimulado opcoes = {});
    ~TColareSimulado();
    TColareSimulado(const TColareSimulado &) = delete;
    TColareSimulado &operator=(const TColareSimulado &) = delete;

    // "127.0.0.1:<port>"
    std::string HostHttps() const { return "127.0.0.1:" + std::to_string(m_portaHttps); }
    std::string HostHttp() const { return "127.0.0.1:" + std::to_string(m_portaHttp); }
    int PortaHttps() const { return m_portaHttps; }

    // Replies to requests of that method whose decoded path matches the pattern, until replaced;
    // the latest matching script wins, else the route's default reply.
    void Programar(const std::string &metodo, const std::string &padraoCaminho, TRespostaColare resposta);
    std::vector<TPedidoColare> Pedidos() const;
    void Limpar();
    // Client certificates that reached the server in a handshake, whether or not it went on.
    int CertificadosRecebidos() const { return m_certificadosRecebidos; }
    // Bytes of generated bodies written so far.
    std::uint64_t BytesServidos() const { return m_servidos; }

private:
    struct TRoteiro {
        std::string Metodo;
        std::regex Padrao;
        TRespostaColare Resposta;
    };
    void Rotas(httplib::Server &s, bool https);
    using TRespostaPadrao = std::function<TRespostaColare(const httplib::Request &)>;
    void Rota(httplib::Server &s, bool https, const std::string &metodo, const std::string &padrao,
              TRespostaColare padraoResposta);
    void Rota(httplib::Server &s, bool https, const std::string &metodo, const std::string &padrao,
              TRespostaPadrao padraoResposta);

    std::unique_ptr<httplib::SSLServer> m_https;
    httplib::Server m_http;
    std::thread m_threadHttps, m_threadHttp;
    int m_portaHttps = 0, m_portaHttp = 0;
    TOpcoesSimulado m_opcoes;
    int m_envios = 0; // under m_lock
    std::atomic<std::uint64_t> m_servidos{0};
    std::atomic<int> m_certificadosRecebidos{0};
    bool m_parando = false; // under m_lock
    std::condition_variable m_parar;
    mutable std::mutex m_lock;
    std::vector<TPedidoColare> m_pedidos;
    std::vector<TRoteiro> m_roteiro;
};
