#include "court/client/transport/TransporteHttp.h"

#include "foundation/utils/CifraSegredos.h"
#include "foundation/utils/EvCriptografa.h"
#include "model/CertificadoUsuario.h"
#include "platform/Ansi.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>
#include <curl/curl.h>
#include <openssl/crypto.h>

namespace {

void Limpar(std::string &s) {
    if (!s.empty())
        OPENSSL_cleanse(s.data(), s.size());
    s.clear();
}

std::string Bytes(const QByteArray &b) {
    return std::string(b.constData(), static_cast<size_t>(b.size()));
}

bool ComecaPem(const QByteArray &b) {
    return b.trimmed().startsWith("-----BEGIN");
}

// The PEM blocks of a text whose label contains `rotulo` ("CERTIFICATE", "PRIVATE KEY"), with LF line
// ends so that the same block from two files compares equal.
QList<QByteArray> Blocos(const QByteArray &texto, const QByteArray &rotulo) {
    QByteArray pem = texto;
    pem.replace("\r\n", "\n");
    QList<QByteArray> blocos;
    qsizetype pos = 0;
    while ((pos = pem.indexOf("-----BEGIN ", pos)) >= 0) {
        const qsizetype fimRotulo = pem.indexOf("-----", pos + 11);
        if (fimRotulo < 0)
            break;
        const QByteArray nome = pem.mid(pos + 11, fimRotulo - pos - 11);
        const QByteArray marcaFim = "-----END " + nome + "-----";
        const qsizetype fim = pem.indexOf(marcaFim, fimRotulo);
        if (fim < 0)
            break;
        const qsizetype depois = fim + marcaFim.size();
        if (nome.contains(rotulo))
            blocos << pem.mid(pos, depois - pos) + '\n';
        pos = depois;
    }
    return blocos;
}

// Stored texts are enciphered at rest; rows written earlier in clear are read as they are.
using TDecifrador = std::function<QString(const QString &)>;

QByteArray Decifrar(const QByteArray &armazenado, const TDecifrador &crip, const QString &oque) {
    if (armazenado.isEmpty() || ComecaPem(armazenado))
        return armazenado;
    try {
        return crip(QString::fromLatin1(armazenado.trimmed())).toUtf8();
    } catch (const EZuvError &) {
        throw ETransporteColare(
            QStringLiteral("Não foi possível decifrar %1 do certificado digital.").arg(oque));
    }
}

size_t Acumular(char *dados, size_t tamanho, size_t n, void *destino) {
    static_cast<QByteArray *>(destino)->append(dados, static_cast<qsizetype>(tamanho * n));
    return tamanho * n;
}

size_t Cabecalho(char *dados, size_t tamanho, size_t n, void *destino) {
    const QByteArray linha(dados, static_cast<qsizetype>(tamanho * n));
    if (linha.startsWith("HTTP/")) {
        // "HTTP/1.1 412 Precondition Failed": keep the text after the code.
        const QList<QByteArray> partes = linha.trimmed().split(' ');
        *static_cast<QString *>(destino) = QString::fromLatin1(partes.mid(2).join(' '));
    }
    return tamanho * n;
}

QString Host(const QString &url) {
    return QUrl(url).host();
}

QString SemProxy() {
    QString lista = qEnvironmentVariable("no_proxy", qEnvironmentVariable("NO_PROXY"));
    if (!lista.isEmpty())
        lista += QLatin1Char(',');
    return lista + QStringLiteral("localhost,127.0.0.1");
}

ETransporteColare Falha(CURLcode codigo, const char *detalhe, const THttpPedido &pedido) {
    const QString det = QString::fromUtf8(detalhe).trimmed();
    const QString sufixo = det.isEmpty() ? QString() : QStringLiteral(" Detalhe: ") + det;
    switch (codigo) {
    case CURLE_PEER_FAILED_VERIFICATION:
        if (det.contains(QStringLiteral("subject name")) || det.contains(QStringLiteral("does not match")))
            return ETransporteColare(
                QStringLiteral(
                    "O certificado do servidor não corresponde ao endereço \"%1\"; a conexão foi recusada.")
                    .arg(Host(pedido.Url)));
        return ETransporteColare(
            QStringLiteral("O certificado do servidor \"%1\" não é confiável: não foi emitido "
                           "por uma autoridade certificadora reconhecida; a conexão foi recusada.")
                .arg(Host(pedido.Url)));
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CIPHER:
        return ETransporteColare(
            QStringLiteral("Não foi possível estabelecer a conexão segura (TLS%1) com o servidor "
                           "\"%2\".%3")
                .arg(pedido.SomenteTls12 ? QStringLiteral(" 1.2") : QString(), Host(pedido.Url), sufixo));
    case CURLE_SSL_CERTPROBLEM:
        return ETransporteColare(
            QStringLiteral("O certificado digital do usuário não pôde ser usado: certificado, "
                           "chave privada ou senha inválidos."));
    case CURLE_SSL_CACERT_BADFILE:
        return ETransporteColare(
            QStringLiteral("O arquivo de autoridades certificadoras \"%1\" não pôde ser lido.")
                .arg(pedido.CABundle));
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        return ETransporteColare(
            QStringLiteral("Não foi possível conectar ao servidor \"%1\".%2").arg(Host(pedido.Url), sufixo));
    case CURLE_OPERATION_TIMEDOUT:
        return ETransporteColare(
            QStringLiteral("O servidor \"%1\" não respondeu no tempo limite.").arg(Host(pedido.Url)));
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
        return ETransporteColare(QStringLiteral("Endereço inválido: \"%1\".").arg(pedido.Url));
    default:
        return ETransporteColare(
            QStringLiteral("Falha na comunicação com o servidor \"%1\": %2.%3")
                .arg(Host(pedido.Url), QString::fromUtf8(curl_easy_strerror(codigo)), sufixo));
    }
}

struct TCurl {
    CURL *h = curl_easy_init();
    curl_slist *cabecalhos = nullptr;
    curl_mime *mime = nullptr;
    ~TCurl() {
        curl_easy_cleanup(h);
        curl_slist_free_all(cabecalhos);
        curl_mime_free(mime);
    }
};

} // namespace

EColareHTTPProtocolo::EColareHTTPProtocolo(int status, QString statusText, QString corpo)
    : EZuvError(
          QStringLiteral("O servidor respondeu com o código HTTP %1%2.")
              .arg(status)
              .arg(statusText.isEmpty() ? QString() : QStringLiteral(" (") + statusText + QLatin1Char(')'))),
      m_status(status), m_statusText(std::move(statusText)), m_corpo(std::move(corpo)) {}

std::shared_ptr<TCertificadoCliente> TCertificadoCliente::Pem(const QByteArray &certificados,
                                                              const QByteArray &chave) {
    std::shared_ptr<TCertificadoCliente> c(new TCertificadoCliente);
    c->m_certificado = Bytes(certificados);
    c->m_chave = Bytes(chave);
    return c;
}

std::shared_ptr<TCertificadoCliente> TCertificadoCliente::Pkcs12(const QByteArray &pfx,
                                                                 const QString &senha) {
    std::shared_ptr<TCertificadoCliente> c(new TCertificadoCliente);
    c->m_pkcs12 = true;
    c->m_certificado = Bytes(pfx);
    c->m_senha = senha.toStdString();
    return c;
}

std::shared_ptr<TCertificadoCliente> TCertificadoCliente::DoRegistro(const TCertificadoUsuario &registro,
                                                                     const TEvCriptografa &cifra) {
    return DoRegistro(registro, [&cifra](const QString &s) { return cifra.CriptoBinToText(s); });
}

std::shared_ptr<TCertificadoCliente> TCertificadoCliente::DoRegistro(const TCertificadoUsuario &registro,
                                                                     const TCifraSegredos &segredos) {
    return DoRegistro(registro, [&segredos](const QString &s) { return segredos.Decifrar(s); });
}

std::shared_ptr<TCertificadoCliente>
TCertificadoCliente::DoRegistro(const TCertificadoUsuario &registro,
                                const std::function<QString(const QString &)> &crip) {
    QByteArray certPem = Decifrar(registro.FCert_CertPem, crip, QStringLiteral("o certificado"));
    QByteArray chavePem = Decifrar(registro.FCert_ServerKey, crip, QStringLiteral("a chave privada"));
    const QByteArray semChaves = registro.FCert_CertNoKeysPem;
    if (!certPem.isEmpty() || !semChaves.isEmpty()) {
        // The leaf with the chain, each certificate once; the key alone, or the one held with the
        // certificate when no separate key was stored.
        QList<QByteArray> certificados = Blocos(certPem, "CERTIFICATE");
        for (const QByteArray &b : Blocos(semChaves, "CERTIFICATE"))
            if (!certificados.contains(b))
                certificados << b;
        QByteArray chave = chavePem;
        if (Blocos(chave, "PRIVATE KEY").isEmpty()) {
            const QList<QByteArray> daCert = Blocos(certPem, "PRIVATE KEY");
            chave = daCert.isEmpty() ? QByteArray() : daCert.first();
        }
        certPem.fill('\0');
        chavePem.fill('\0');
        if (certificados.isEmpty() || chave.isEmpty())
            throw ETransporteColare(
                QStringLiteral("O certificado digital A1 está incompleto: faltam o certificado ou "
                               "a chave privada. Configure o certificado novamente."));
        auto c = Pem(certificados.join(), chave);
        chave.fill('\0');
        return c;
    }
    if (!registro.FCert_Arquivo.isEmpty()) {
        QString senha;
        try {
            senha = registro.FCert_Senha.isEmpty() ? QString() : crip(registro.FCert_Senha);
        } catch (const EZuvError &) {
            throw ETransporteColare(
                QStringLiteral("Não foi possível decifrar a senha do certificado digital."));
        }
        auto c = Pkcs12(registro.FCert_Arquivo, senha);
        senha.fill(QChar(0));
        return c;
    }
    throw ETransporteColare(
        QStringLiteral("O certificado digital A1 não foi importado. Configure o certificado do usuário."));
}

TCertificadoCliente::~TCertificadoCliente() {
    Limpar(m_certificado);
    Limpar(m_chave);
    Limpar(m_senha);
}

void TCertificadoCliente::Aplicar(void *curl) const {
    CURL *h = static_cast<CURL *>(curl);
    curl_blob cert{const_cast<char *>(m_certificado.data()), m_certificado.size(), CURL_BLOB_NOCOPY};
    curl_easy_setopt(h, CURLOPT_SSLCERT_BLOB, &cert);
    if (m_pkcs12) {
        curl_easy_setopt(h, CURLOPT_SSLCERTTYPE, "P12");
        curl_easy_setopt(h, CURLOPT_KEYPASSWD, m_senha.c_str());
    } else {
        curl_easy_setopt(h, CURLOPT_SSLCERTTYPE, "PEM");
        curl_blob chave{const_cast<char *>(m_chave.data()), m_chave.size(), CURL_BLOB_NOCOPY};
        curl_easy_setopt(h, CURLOPT_SSLKEY_BLOB, &chave);
        curl_easy_setopt(h, CURLOPT_SSLKEYTYPE, "PEM");
    }
}

THttpResposta TTransporteHttp::Executar(const THttpPedido &pedido) {
    TCurl c;
    if (!c.h)
        throw ETransporteColare(QStringLiteral("Não foi possível iniciar a comunicação HTTP."));
    CURL *h = c.h;
    const QByteArray url = pedido.Url.toUtf8();
    curl_easy_setopt(h, CURLOPT_URL, url.constData());
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, pedido.TempoLimiteMs);
    if (pedido.SeguirRedirecionamentos) {
        curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR,
                         pedido.Url.startsWith(QLatin1String("https:"), Qt::CaseInsensitive) ? "https"
                                                                                             : "http,https");
    }
    const QByteArray semProxy = SemProxy().toUtf8();
    curl_easy_setopt(h, CURLOPT_NOPROXY, semProxy.constData());
    if (pedido.SomenteIPv4)
        curl_easy_setopt(h, CURLOPT_IPRESOLVE, static_cast<long>(CURL_IPRESOLVE_V4));
    curl_easy_setopt(h, CURLOPT_SSLVERSION,
                     pedido.SomenteTls12 ? static_cast<long>(CURL_SSLVERSION_TLSv1_2) |
                                               static_cast<long>(CURL_SSLVERSION_MAX_TLSv1_2)
                                         : static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray ca = pedido.CABundle.toLocal8Bit();
    if (!ca.isEmpty())
        curl_easy_setopt(h, CURLOPT_CAINFO, ca.constData());
    if (pedido.Certificado)
        pedido.Certificado->Aplicar(h);

    QList<QByteArray> linhas;
    for (const auto &[nome, valor] : pedido.Cabecalhos)
        linhas << nome.toUtf8() + ": " + valor.toUtf8();
    linhas << QByteArray("Expect:");
    for (const QByteArray &l : linhas)
        c.cabecalhos = curl_slist_append(c.cabecalhos, l.constData());
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, c.cabecalhos);

    const QString metodo = pedido.Metodo.toUpper();
    const QByteArray metodoBytes = metodo.toLatin1();
    QList<QByteArray> caminhos;
    if (!pedido.Arquivos.isEmpty()) {
        c.mime = curl_mime_init(h);
        for (const TArquivoParte &a : pedido.Arquivos) {
            if (!QFileInfo(a.Caminho).isFile())
                throw ETransporteColare(QStringLiteral("Arquivo \"%1\" não encontrado.").arg(a.Caminho));
            curl_mimepart *parte = curl_mime_addpart(c.mime);
            curl_mime_name(parte, a.Campo.toUtf8().constData());
            caminhos << QFileInfo(a.Caminho).absoluteFilePath().toLocal8Bit();
            curl_mime_filedata(parte, caminhos.last().constData());
            if (!a.ContentType.isEmpty())
                curl_mime_type(parte, a.ContentType.toUtf8().constData());
        }
        curl_easy_setopt(h, CURLOPT_MIMEPOST, c.mime);
        if (metodo != QLatin1String("POST"))
            curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, metodoBytes.constData());
    } else if (pedido.ComCorpo) {
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(pedido.Corpo.size()));
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, pedido.Corpo.constData());
        if (metodo != QLatin1String("POST"))
            curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, metodoBytes.constData());
    } else if (metodo == QLatin1String("GET")) {
        curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    } else {
        curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, metodoBytes.constData());
    }

    THttpResposta r;
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &Acumular);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &r.Conteudo);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &Cabecalho);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &r.StatusText);
    char erro[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, erro);

    const CURLcode codigo = curl_easy_perform(h);
    if (codigo != CURLE_OK)
        throw Falha(codigo, erro, pedido);
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    r.StatusCode = static_cast<int>(status);
    char *tipo = nullptr;
    curl_easy_getinfo(h, CURLINFO_CONTENT_TYPE, &tipo);
    r.ContentType = tipo ? QString::fromLatin1(tipo) : QString();
    return r;
}

QString TTransporteHttp::Decodificar(const QByteArray &bytes, const QString &contentType) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder d(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE
                                                      : QStringConverter::Utf16BE);
        return d.decode(bytes.mid(2));
    }
    static const QRegularExpression charset(QStringLiteral("charset\\s*=\\s*\"?([^;\"\\s]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const auto m = charset.match(contentType);
    if (m.hasMatch()) {
        const QString nome = m.captured(1).toLower();
        if (nome == QLatin1String("windows-1252") || nome == QLatin1String("cp1252"))
            return FromAnsi(bytes);
        QStringDecoder d(nome.toLatin1().constData());
        if (d.isValid())
            return d.decode(bytes);
    }
    // Stateless, so a sequence cut off at the end counts as an error.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString texto = utf8.decode(bytes);
    return utf8.hasError() ? FromAnsi(bytes) : texto;
}
