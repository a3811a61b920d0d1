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
#include <string>

#include <functional>

class TCertificadoUsuario;
class TEvCriptografa;
class TCifraSegredos;

// Transport and TLS failures, with a Portuguese message for the user.
class ETransporteColare : public EZuvError {
public:
    using EZuvError::EZuvError;
    QString ClassName() const override { return QStringLiteral("ETransporteColare"); }
};

// A reply outside 2xx: the status and the reply body, both kept.
class EColareHTTPProtocolo : public EZuvError {
public:
    EColareHTTPProtocolo(int status, QString statusText, QString corpo);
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
    bool m_pkcs12 = false;
    std::string m_certificado; // PEM certificates or the PKCS#12 bytes
    std::string m_chave;
    std::string m_senha;
};

struct TArquivoParte {
    QString Campo;
    QString Caminho;
    QString ContentType; // empty: chosen from the file name
};

struct THttpPedido {
    QString Metodo = QStringLiteral("GET"); // GET, POST, PUT, DELETE, PATCH
    QString Url;
    QList<QPair<QString, QString>> Cabecalhos;
    bool ComCorpo = false;
    QByteArray Corpo;
    QList<TArquivoParte> Arquivos; // when given, the body is multipart with these parts only
    long TempoLimiteMs = 300000;
    bool SomenteIPv4 = true;
    bool SomenteTls12 = true; // else TLS 1.2 or later
    QString CABundle;         // empty: the system's store
    std::shared_ptr<const TCertificadoCliente> Certificado;
    // Redirects are followed (up to five) only when asked, and never from https to plain http.
    bool SeguirRedirecionamentos = false;
};

struct THttpResposta {
    int StatusCode = 0;
    QString StatusText;
    QString ContentType;
    QByteArray Conteudo;
};

class TTransporteHttp {
public:
    TTransporteHttp() = delete;
    // Performs the exchange; any status is returned. Raises ETransporteColare when no reply came.
    static THttpResposta Executar(const THttpPedido &pedido);
    // Reply bytes as text: a byte-order mark or the charset of the content type decides; else UTF-8
    // when the bytes are valid UTF-8, else Windows-1252.
    static QString Decodificar(const QByteArray &bytes, const QString &contentType);
};
