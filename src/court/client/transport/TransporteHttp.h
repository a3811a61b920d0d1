#pragma once
// One HTTP exchange over libcurl, shared by the court's two request profiles: the client
// certificate held in memory, TLS verified against the configured certificate authorities (host
// name included), the reply kept whole. Nothing here writes to a log: headers carry the token and
// the certificate material is secret.
#include "platform/Errors.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include <atomic>
#include <functional>

class TCertificadoUsuario;
class TEvCriptografa;
class TCifraSegredos;

// Transport and TLS failures, with a Portuguese message for the user.
class ETransporteColare : public EZuvError {
public:
    explicit ETransporteColare(const QString &mensagem, bool podeTerChegado = false)
        : EZuvError(mensagem), m_podeTerChegado(podeTerChegado) {}
    QString ClassName() const override { return QStringLiteral("ETransporteColare"); }
    // The request may have reached the server (the failure came after it began to go out).
    bool PodeTerChegado() const { return m_podeTerChegado; }

private:
    bool m_podeTerChegado;
};

// The user cancelled the exchange from the waiting window: not a fault of the court or of the
// network. A run of several sends ends at it.
class ETransporteCancelado : public ETransporteColare {
public:
    using ETransporteColare::ETransporteColare;
    QString ClassName() const override { return QStringLiteral("ETransporteCancelado"); }
};

// A reply outside 2xx: the status and the reply body, both kept.
class EColareHTTPProtocolo : public EZuvError {
public:
    // `local`: where a redirect reply pointed (it was not followed), named in the message.
    EColareHTTPProtocolo(int status, QString statusText, QString corpo, const QString &local = {});
    QString ClassName() const override { return QStringLiteral("EIdHTTPProtocolException"); }
    int ErrorCode() const { return m_status; }
    QString StatusText() const { return m_statusText; }
    QString ErrorMessage() const { return m_corpo; } // the reply body

private:
    int m_status;
    QString m_statusText;
    QString m_corpo;
};

// The user's client certificate for one request, held in memory only and wiped when released.
class TCertificadoCliente {
public:
    // Certificates (leaf first, then the chain) and the private key, as PEM texts.
    static std::shared_ptr<TCertificadoCliente> Pem(const QByteArray &certificados, const QByteArray &chave);
    // A PKCS#12 file's bytes and its password.
    static std::shared_ptr<TCertificadoCliente> Pkcs12(const QByteArray &pfx, const QString &senha);
    // From a user's "A1" record: its PEM texts (deciphered with `crip` when stored enciphered),
    // else the PFX bytes with the enciphered password. Raises ETransporteColare when the record
    // holds neither or its secrets cannot be deciphered.
    static std::shared_ptr<TCertificadoCliente> DoRegistro(const TCertificadoUsuario &registro,
                                                           const TEvCriptografa &crip);
    // The same with the stored secrets read through the installation's cipher.
    static std::shared_ptr<TCertificadoCliente> DoRegistro(const TCertificadoUsuario &registro,
                                                           const TCifraSegredos &segredos);
    ~TCertificadoCliente();
    TCertificadoCliente(const TCertificadoCliente &) = delete;
    TCertificadoCliente &operator=(const TCertificadoCliente &) = delete;

    bool IsPkcs12() const { return m_pkcs12; }
    // Gives the material to a curl handle without copying it; valid while this object lives.
    void Aplicar(void *curl) const;

private:
    TCertificadoCliente() = default;
    static std::shared_ptr<TCertificadoCliente>
    DoRegistro(const TCertificadoUsuario &registro, const std::function<QString(const QString &)> &crip);
    bool m_pkcs12 = false; // read from a PKCS#12 file
    std::string m_certificado; // PEM certificates, leaf first
    std::string m_chave;
};

struct TArquivoParte {
    QString Campo;
    QString Caminho;
    QString ContentType; // empty: chosen from the file name
};

struct THttpPedido {
    static constexpr qint64 kLimiteRespostaPadrao = qint64(64) << 20;

    QString Metodo = QStringLiteral("GET"); // GET, POST, PUT, DELETE, PATCH
    QString Url;
    QList<QPair<QString, QString>> Cabecalhos;
    bool ComCorpo = false;
    QByteArray Corpo;
    QList<TArquivoParte> Arquivos; // when given, the body is multipart with these parts only
    // The longest wait for data: a transfer in which no byte moves either way for this long is
    // given up (the read time-out; a long exchange that keeps moving is not cut).
    long TempoLimiteMs = 300000;
    long TempoConexaoMs = 15000;   // name resolution, TCP and the TLS handshake
    // A transfer that moves fewer than VelocidadeMinima bytes a second for TempoSemDadosSeg
    // seconds is given up (a peer that trickles); 0 seconds: no such rule. Not shorter than the
    // read time-out: a court that works a while on a request before it answers is waited for.
    long VelocidadeMinima = 100;
    long TempoSemDadosSeg = 300;
    // Replies larger than this are cut off and refused.
    qint64 LimiteResposta = kLimiteRespostaPadrao;
    bool SomenteIPv4 = true;
    bool SomenteTls12 = true; // else TLS 1.2 or later
    // Plain http is refused unless allowed here (the web service when the settings name it so).
    bool PermiteHttp = false;
    // File of PEM authorities; when given, the only ones trusted. Empty: the system's store.
    QString CABundle;
    std::shared_ptr<const TCertificadoCliente> Certificado;
    // Redirects are followed (up to five) only when asked, never from https to plain http and,
    // while a client certificate is held, never to another server.
    bool SeguirRedirecionamentos = false;
    // The reply is also read as JSON (when its type or first character says so), with the text,
    // where the transfer runs.
    bool LerJson = false;
};

// A transfer in hand as a waiting window sees it from its own thread.
struct TProgressoHttp {
    QString Host;
    bool ComCorpo = false; // something is sent: a cancelled transfer may have reached the server
    std::atomic<qint64> Enviado{0}, TotalEnvio{0}, Recebido{0}, TotalRecebido{0};
    std::atomic<bool> Cancelado{false};
    // The read time-out of the exchange under way (0: none), when a byte last moved, and whether
    // the wait ran out.
    long TempoSemMovimentoMs = 0;
    qint64 UltimoMovimentoMs = 0;
    qint64 Movidos = -1;
    std::atomic<bool> TempoEsgotado{false};
};

struct THttpResposta {
    int StatusCode = 0;
    QString StatusText;
    QString ContentType;
    QByteArray Conteudo;
    QString Local; // where a redirect reply pointed, when it was not followed
    // Read where the transfer ran: the text (Decodificar), and the JSON when asked for and the
    // reply looks like JSON (else null), or why it could not be read.
    QString Texto;
    bool TemTexto = false;
    std::shared_ptr<const nlohmann::ordered_json> Json;
    QString ErroJson;
};

class TTransporteHttp {
public:
    TTransporteHttp() = delete;
    // Performs the exchange; any status is returned. Raises ETransporteColare when no reply came.
    static THttpResposta Executar(const THttpPedido &pedido);
    // Reply bytes as text: a byte-order mark or the charset of the content type decides; else UTF-8
    // when the bytes are valid UTF-8, else Windows-1252.
    static QString Decodificar(const QByteArray &bytes, const QString &contentType);
    // "um redirecionamento para "<local>", que não foi seguido", for the messages of such a reply.
    static QString TextoRedirecionamento(const QString &local);

    // How a transfer started on the program's main thread is waited for: the function must run
    // `transferencia` on another thread, keep its own thread's events going meanwhile and may set
    // `Cancelado`. Set by the windows; without one (and off the main thread) the transfer runs where
    // it is called.
    using TEspera = std::function<void(TProgressoHttp &progresso, const std::function<void()> &transferencia)>;
    static void DefinirEspera(TEspera espera);

    // Where "the system's store" is (default: libcurl's own bundle and folder); tests point it at a
    // store of their own, and back with `ativa` false.
    static void DefinirLojaSistema(const QString &arquivo, const QString &pasta, bool ativa = true);
};
