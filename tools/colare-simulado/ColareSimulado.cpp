#include "colare-simulado/ColareSimulado.h"

#include <nlohmann/json.hpp>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>

namespace {

// Gives the subject of the client certificate, or empty text for plain HTTP (null ssl) or a
// connection without one.
std::string Sujeito(const SSL *ssl) {
    if (!ssl)
        return {};
    // The "get1" call hands over a reference of its own, which the X509_free below gives back.
    X509 *cert = SSL_get1_peer_certificate(ssl);
    if (!cert)
        return {};
    BIO *bio = BIO_new(BIO_s_mem());
    // Leaving out ESC_MSB keeps accented letters as they are; with it each byte above 127 would
    // come out as a backslash and two hex digits.
    X509_NAME_print_ex(bio, X509_get_subject_name(cert), 0, XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB);
    char *dados = nullptr;
    const long n = BIO_get_mem_data(bio, &dados);
    // The memory belongs to the BIO and has no closing zero, so it is copied by length before
    // BIO_free.
    std::string s(dados, static_cast<size_t>(n));
    BIO_free(bio);
    X509_free(cert);
    return s;
}

// Reads the first certificate of the PEM text; null if it cannot be read. The caller owns the
// result and frees it with X509_free.
X509 *Certificado(const std::string &pem) {
    BIO *bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    X509 *c = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    return c;
}

// Null if the key cannot be read; the caller frees it with EVP_PKEY_free. No password callback is
// given.
EVP_PKEY *Chave(const std::string &pem) {
    BIO *bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    EVP_PKEY *k = PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    return k;
}

// Counts each client certificate that arrives in a handshake (accepted or not), then verifies it as
// OpenSSL would.
int ContarCertificado(X509_STORE_CTX *ctx, void *contador) {
    if (X509_STORE_CTX_get0_cert(ctx))
        ++*static_cast<std::atomic<int> *>(contador);
    // This callback replaces OpenSSL's own check of the chain, so without this call no chain would
    // be verified.
    return X509_verify_cert(ctx);
}

// Four path segments after /recepcao, none of which can contain a slash. /recepcao/a/b/c/d fits
// and /recepcao/a/b/c/d/e does not, which keeps the longer routes apart.
const std::string kPeriodo = "/recepcao/[^/]+/[^/]+/[^/]+/[^/]+";

} // namespace

// ordered_json keeps the keys in the order they are set: Envio("1", "REC-1") gives
// {"arquivo":{"id":"1","recibo":"REC-1"}}.
TRespostaColare TRespostaColare::Envio(const std::string &id, const std::string &recibo, int status) {
    nlohmann::ordered_json j;
    j["arquivo"]["id"] = id;
    j["arquivo"]["recibo"] = recibo;
    return {status, j.dump(), "application/json"};
}

// Here "arquivo" is the id itself as text, not an object as in Envio.
TRespostaColare TRespostaColare::Upload(const std::string &id) {
    nlohmann::ordered_json j;
    j["arquivo"] = id;
    return {200, j.dump(), "application/json"};
}

// A pair holds a message and a pointer, and becomes one object of the array. An empty pointer
// leaves "schema" out altogether; an empty list still answers 412, with [].
TRespostaColare TRespostaColare::Erro412(const std::vector<std::pair<std::string, std::string>> &erros) {
    nlohmann::ordered_json a = nlohmann::ordered_json::array();
    for (const auto &[mensagem, ponteiro] : erros) {
        nlohmann::ordered_json e;
        e["message"] = mensagem;
        if (!ponteiro.empty())
            e["schema"]["pointer"] = ponteiro;
        a.push_back(e);
    }
    return {412, a.dump(), "application/json"};
}

TRespostaColare TRespostaColare::Erro400(const std::string &mensagem) {
    nlohmann::ordered_json j;
    j["message"] = mensagem;
    return {400, j.dump(), "application/json"};
}

// The text is sent as given and not parsed, so a script can also answer with broken JSON.
TRespostaColare TRespostaColare::Json(int status, const std::string &json) {
    return {status, json, "application/json"};
}

TRespostaColare TRespostaColare::Texto(int status, const std::string &texto) {
    return {status, texto, "text/plain; charset=utf-8"};
}

// The handler turns Local into the Location header; the body stays empty.
TRespostaColare TRespostaColare::Redirecionar(const std::string &local, int status) {
    TRespostaColare r{status, std::string(), "text/plain; charset=utf-8"};
    r.Local = local;
    return r;
}

namespace {
const TParCertificado &ServidorEscolhido(const TPkiTeste &pki, TServidorSimulado s) {
    return s == TServidorSimulado::OutraCA     ? pki.ServidorOutraCA
           : s == TServidorSimulado::OutroNome ? pki.ServidorOutroNome
                                               : pki.Servidor;
}
} // namespace

// Whichever server certificate is chosen, client certificates are checked against pki.CaPem.
TColareSimulado::TColareSimulado(const TPkiTeste &pki, TOpcoesSimulado opcoes)
    : TColareSimulado(ServidorEscolhido(pki, opcoes.Servidor), pki.CaPem, opcoes) {}

// The order matters: routes are registered before the threads start, and both ports are bound
// before anyone can ask for them.
TColareSimulado::TColareSimulado(const TParCertificado &servidor, const std::string &ca,
                                 TOpcoesSimulado opcoes)
    : m_opcoes(opcoes) {
    const bool tls11 = opcoes.SomenteTls11;
    const bool tls13 = opcoes.SomenteTls13;
    std::atomic<int> *contador = &m_certificadosRecebidos;
    m_https = std::make_unique<httplib::SSLServer>([servidor, ca, tls11, tls13, contador](SSL_CTX &ctx) {
        X509 *cert = Certificado(servidor.CertificadoPem);
        EVP_PKEY *chave = Chave(servidor.ChavePem);
        // The context takes its own references to certificate and key, so both can be freed right
        // after.
        const bool ok = SSL_CTX_use_certificate(&ctx, cert) == 1 && SSL_CTX_use_PrivateKey(&ctx, chave) == 1;
        X509_free(cert);
        EVP_PKEY_free(chave);
        X509 *raiz = Certificado(ca);
        X509_STORE *loja = X509_STORE_new();
        X509_STORE_add_cert(loja, raiz);
        // The context now owns the store, which is why it is not freed here. The store holds its
        // own reference to the root, which is freed below.
        SSL_CTX_set_cert_store(&ctx, loja);
        // Sends the name of this CA in the certificate request, so that a client can choose a
        // fitting certificate.
        SSL_CTX_add_client_CA(&ctx, raiz);
        X509_free(raiz);
        // With both flags a client that shows no certificate fails in the handshake and never
        // reaches a route.
        SSL_CTX_set_verify(&ctx, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
        SSL_CTX_set_cert_verify_callback(&ctx, &ContarCertificado, contador);
        if (tls11) {
            // At its higher default levels OpenSSL 3 refuses TLS 1.1, even if the version range
            // allows it.
            SSL_CTX_set_security_level(&ctx, 0);
            SSL_CTX_set_min_proto_version(&ctx, TLS1_1_VERSION);
            SSL_CTX_set_max_proto_version(&ctx, TLS1_1_VERSION);
        }
        if (tls13) {
            SSL_CTX_set_min_proto_version(&ctx, TLS1_3_VERSION);
            SSL_CTX_set_max_proto_version(&ctx, TLS1_3_VERSION);
        }
        return ok;
    });
    Rotas(*m_https, true);
    Rotas(m_http, false);
    // Replies go out at once (no wait for the client's delayed acknowledgement).
    m_https->set_tcp_nodelay(true);
    m_http.set_tcp_nodelay(true);
    // The system picks a free port, so several simulators can run side by side.
    m_portaHttps = m_https->bind_to_any_port("127.0.0.1");
    m_portaHttp = m_http.bind_to_any_port("127.0.0.1");
    m_threadHttps = std::thread([this] { m_https->listen_after_bind(); });
    m_threadHttp = std::thread([this] { m_http.listen_after_bind(); });
    // httplib ignores a stop() that comes before the listening loop runs. Without this wait, a
    // simulator destroyed at once could hang in join().
    while (!m_https->is_running() || !m_http.is_running())
        std::this_thread::yield();
}

TColareSimulado::~TColareSimulado() {
    {
        // The flag changes under the lock so that a handler cannot test it, miss the notification
        // and then sleep out its full delay.
        std::lock_guard g(m_lock);
        m_parando = true;
    }
    m_parar.notify_all();
    m_https->stop();
    m_http.stop();
    m_threadHttps.join();
    m_threadHttp.join();
}

// Replies are not used up: one stays in force until a newer one fits the same request or Limpar
// removes it. The pattern must cover the whole path, without the query. An invalid pattern throws
// std::regex_error.
void TColareSimulado::Programar(const std::string &metodo, const std::string &padraoCaminho,
                                TRespostaColare resposta) {
    std::lock_guard g(m_lock);
    m_roteiro.push_back({metodo, std::regex(padraoCaminho), std::move(resposta)});
}

// Returns a copy, so the test can walk through it while server threads add further requests.
std::vector<TPedidoColare> TColareSimulado::Pedidos() const {
    std::lock_guard g(m_lock);
    return m_pedidos;
}

// The numbering of submissions is not reset: after REC-3 the next receipt is still REC-4.
void TColareSimulado::Limpar() {
    std::lock_guard g(m_lock);
    m_pedidos.clear();
    m_roteiro.clear();
}

void TColareSimulado::Rota(httplib::Server &s, bool https, const std::string &metodo,
                           const std::string &padrao, TRespostaColare padraoResposta) {
    Rota(s, https, metodo, padrao, [padraoResposta](const httplib::Request &) { return padraoResposta; });
}

// Registers one handler that serves both scripted and default replies. It captures its data by
// value because it outlives this call.
void TColareSimulado::Rota(httplib::Server &s, bool https, const std::string &metodo,
                           const std::string &padrao, TRespostaPadrao padraoResposta) {
    auto tratar = [this, https, metodo, padraoResposta](const httplib::Request &req, httplib::Response &res) {
        TPedidoColare p;
        p.Https = https;
        p.Metodo = req.method;
        p.Caminho = req.path;
        p.Alvo = req.target;
        // Takes the part after the first question mark: /a?x=1 gives x=1, and a target without one
        // gives empty text.
        const auto q = req.target.find('?');
        p.Consulta = q == std::string::npos ? std::string() : req.target.substr(q + 1);
        p.Cabecalhos = req.headers;
        p.Corpo = req.body;
        for (const auto &[nome, parte] : req.files)
            p.Partes.push_back(parte);
        p.SujeitoCertificado = Sujeito(req.ssl);
        std::unique_lock g(m_lock);
        m_pedidos.push_back(p);
        std::optional<TRespostaColare> roteiro;
        // Goes from the newest entry back, so a later Programar overrides an earlier one for the
        // same path.
        for (auto it = m_roteiro.rbegin(); it != m_roteiro.rend() && !roteiro; ++it)
            if (it->Metodo == metodo && std::regex_match(req.path, it->Padrao))
                roteiro = it->Resposta;
        // The default reply is computed only if the script has none, so a scripted reply does not
        // advance m_envios. It runs with m_lock held and must not take the lock again.
        const TRespostaColare r = roteiro ? *roteiro : padraoResposta(req);
        // The wait releases m_lock, so other requests and Pedidos() go on meanwhile, and it ends
        // early on shutdown. The request was recorded before, so a test can see it while the reply
        // is pending.
        if (r.AtrasoMs > 0)
            m_parar.wait_for(g, std::chrono::milliseconds(r.AtrasoMs), [this] { return m_parando; });
        g.unlock();
        res.status = r.Status;
        if (!r.Local.empty())
            res.set_header("Location", r.Local);
        if (r.CabecalhoBytes > 0)
            res.set_header("X-Enorme", std::string(r.CabecalhoBytes, 'a'));
        if (r.Derrubar) {
            // Announces 100 bytes more than the body and then sends none: a body of 20 bytes
            // promises 120, and the client sees the connection break off.
            res.set_content_provider(r.Corpo.size() + 100, r.ContentType,
                                     [](size_t, size_t, httplib::DataSink &) { return false; });
        } else if (r.GotejoMs > 0) {
            const std::string corpo = r.Corpo;
            const int intervalo = r.GotejoMs;
            // httplib calls the provider again and again; the position lives in a shared_ptr
            // because it must last between calls and the lambda has to be copyable.
            auto enviados = std::make_shared<size_t>(0);
            res.set_chunked_content_provider(r.ContentType, [this, corpo, intervalo, enviados](size_t, httplib::DataSink &sink) {
                if (*enviados >= corpo.size()) {
                    sink.done();
                    return true;
                }
                if (!sink.write(corpo.data() + *enviados, 1))
                    return false;
                ++*enviados;
                std::unique_lock espera(m_lock);
                // Pauses after each byte, so 3 bytes at 100 ms take about 300 ms. On shutdown the
                // result is false, which aborts the response.
                return !m_parar.wait_for(espera, std::chrono::milliseconds(intervalo), [this] { return m_parando; });
            });
        } else if (r.BytesGerados > 0 && r.JsonGerado) {
            // Builds one valid JSON document in blocks of about 64 KB, without holding it whole in
            // memory. The total is a lower limit, since items are not cut: 300 sends the 48 bytes
            // of the opening, items of 227 and 228 bytes and the closing pair, 505 in all.
            const std::uint64_t total = r.BytesGerados;
            auto enviados = std::make_shared<std::uint64_t>(0);
            auto item = std::make_shared<std::uint64_t>(0);
            res.set_chunked_content_provider(r.ContentType, [this, total, enviados, item](size_t, httplib::DataSink &sink) {
                std::string bloco;
                if (*enviados == 0)
                    bloco = R"({"arquivo":{"id":"1","recibo":"REC-1"},"itens":[)";
                else if (*enviados >= total) {
                    sink.done();
                    return true;
                }
                static const std::string texto(200, 't');
                while (bloco.size() < 64 * 1024 && *enviados + bloco.size() < total) {
                    char id[16];
                    std::snprintf(id, sizeof id, "%07llu", static_cast<unsigned long long>(++*item));
                    bloco += (*item > 1 ? "," : "") + std::string(R"({"id":")") + id + R"(","texto":")" + texto + "\"}";
                }
                // The closing goes in with the block that reaches the total; the next call then
                // finds enviados past it and ends the stream.
                if (*enviados + bloco.size() >= total)
                    bloco += "]}";
                if (!sink.write(bloco.data(), bloco.size()))
                    return false;
                *enviados += bloco.size();
                // Counts only what the sink took, so a test can tell how far a client read before
                // giving up.
                m_servidos += bloco.size();
                return true;
            });
        } else if (r.BytesGerados > 0) {
            const std::uint64_t total = r.BytesGerados;
            auto enviados = std::make_shared<std::uint64_t>(0);
            res.set_chunked_content_provider(r.ContentType, [this, total, enviados](size_t, httplib::DataSink &sink) {
                static const std::string bloco(64 * 1024, '[');
                if (*enviados >= total) {
                    sink.done();
                    return true;
                }
                // Trims the last block so that this variant sends the exact total: 100000 goes out
                // as 65536 and 34464 bytes.
                const size_t n = static_cast<size_t>(std::min<std::uint64_t>(bloco.size(), total - *enviados));
                if (!sink.write(bloco.data(), n))
                    return false;
                *enviados += n;
                m_servidos += n;
                return true;
            });
        } else {
            res.set_content(r.Corpo, r.ContentType.c_str());
        }
    };
    if (metodo == "GET")
        s.Get(padrao, tratar);
    else if (metodo == "POST")
        s.Post(padrao, tratar);
    else if (metodo == "PUT")
        s.Put(padrao, tratar);
    else if (metodo == "DELETE")
        s.Delete(padrao, tratar);
    else if (metodo == "PATCH")
        s.Patch(padrao, tratar);
}

// httplib tries the patterns of a method in the order they were registered, so a narrow route must
// come before a wider one that also fits. Plain HTTP knows a single route.
void TColareSimulado::Rotas(httplib::Server &s, bool https) {
    if (!https) {
        Rota(s, false, "GET", "/api/rest/colareService/([^/]+)/enviosNaoHomologados",
             TRespostaColare::Json(200, "[]"));
        return;
    }
    Rota(s, true, "GET", "/passaporte/api/auth/representacoes",
         TRespostaColare::Json(200, R"({"nome":"USUARIO TESTE","representacoes":[]})"));
    Rota(
        s, true, "GET", "/passaporte/api/auth/certificado",
        TRespostaColare::Json(
            200,
            R"({"token":{"valor":"token-teste"},"usuario":{"representacoes":[{"unidadeGestoraRepresentada":{"id":1}}]}})"));
    Rota(s, true, "POST", "/recepcao/arquivo/upload", TRespostaColare::Upload("ARQ-1"));
    Rota(s, true, "GET", "/envio-manual/api/envio/pdf/homologacao/([^/]+)",
         TRespostaColare{200, "%PDF-1.4\n%simulado\n", "application/pdf"});
    // Must stay ahead of the general GET with one more segment further down, which would also
    // match "schema" and answer {}.
    Rota(s, true, "GET", kPeriodo + "/schema", TRespostaColare::Json(200, R"({"type":"object"})"));
    Rota(s, true, "POST", kPeriodo + "/validar-schema", TRespostaColare::Json(200, R"({"valido":true})"));
    Rota(s, true, "PUT", kPeriodo + "/[^/]+/homologar", TRespostaColare::Texto(200, ""));
    // Called under m_lock.
    Rota(s, true, "POST", kPeriodo, [this](const httplib::Request &) {
        if (!m_opcoes.NumerarEnvios)
            return TRespostaColare::Envio("1", "REC-1");
        // The first submission gets id 1 and REC-1, the second 2 and REC-2.
        const std::string n = std::to_string(++m_envios);
        return TRespostaColare::Envio(n, "REC-" + n);
    });
    // A replacement keeps the id from the path and gets a fresh receipt from the same counter:
    // after a first POST, PUT on 1 gives id 1 with REC-2. matches[1] is that id because kPeriodo
    // has no capture group of its own.
    Rota(s, true, "PUT", kPeriodo + "/([^/]+)", [this](const httplib::Request &req) {
        if (!m_opcoes.NumerarEnvios)
            return TRespostaColare::Envio("1", "REC-1");
        return TRespostaColare::Envio(req.matches[1].str(), "REC-" + std::to_string(++m_envios));
    });
    Rota(s, true, "GET", kPeriodo + "/[^/]+", TRespostaColare::Json(200, "{}"));
    Rota(s, true, "DELETE", kPeriodo + "/[^/]+", TRespostaColare::Texto(200, ""));
    Rota(s, true, "PATCH", kPeriodo + "/[^/]+", TRespostaColare::Texto(200, ""));
}
