/*
 * Carries out HTTP exchanges with libcurl: checks the address, sends the request, follows
 * redirects by its own rules and returns the reply as bytes, text and, when asked, JSON. Executar
 * chooses the thread, ExecutarAqui loops over the redirects, Realizar does one exchange and
 * Preparar decodes the final reply. TCertificadoCliente turns a stored certificate into PEM texts,
 * which Aplicar lends to each exchange. Progresso and Acumular can stop a transfer from inside;
 * the flags they leave behind let Realizar and Falha turn a bare libcurl code into the right
 * message. The waiting function and the system store are process-wide settings guarded by g_lock.
 */
#include "court/client/transport/TransporteHttp.h"

#include "court/client/transport/ColareJson.h"
#include "court/client/transport/LeitorPkcs12.h"

#include "foundation/utils/CifraSegredos.h"
#include "foundation/utils/EvCriptografa.h"
#include "model/CertificadoUsuario.h"
#include "platform/Ansi.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>
#include <chrono>
#include <curl/curl.h>
#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>

#include <QCoreApplication>
#include <QThread>
#include <cstring>
#include <exception>
#include <mutex>

namespace {

// OPENSSL_cleanse is used because a plain fill just before the memory is given up may be removed
// by the compiler. It must come before clear(), which sets the size to zero.
void Limpar(std::string &s) {
    if (!s.empty())
        OPENSSL_cleanse(s.data(), s.size());
    s.clear();
}

std::string Bytes(const QByteArray &b) {
    return std::string(b.constData(), static_cast<size_t>(b.size()));
}

// Tells a text stored in clear from an enciphered one; leading blanks are ignored.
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
        // The 11 is the length of "-----BEGIN ", so the search for the closing dashes starts at
        // the label itself.
        const qsizetype fimRotulo = pem.indexOf("-----", pos + 11);
        if (fimRotulo < 0)
            break;
        const QByteArray nome = pem.mid(pos + 11, fimRotulo - pos - 11);
        // The end mark must carry the same label as the beginning; a block without its end stops
        // the reading, and the blocks found before it are still returned.
        const QByteArray marcaFim = "-----END " + nome + "-----";
        const qsizetype fim = pem.indexOf(marcaFim, fimRotulo);
        if (fim < 0)
            break;
        const qsizetype depois = fim + marcaFim.size();
        // A match on part of the label is enough, so "PRIVATE KEY" also takes "RSA PRIVATE KEY"
        // blocks. Each block ends in one line feed, whatever followed it in the source.
        if (nome.contains(rotulo))
            blocos << pem.mid(pos, depois - pos) + '\n';
        pos = depois;
    }
    return blocos;
}

// Stored texts are enciphered at rest; rows written earlier in clear are read as they are.
using TDecifrador = std::function<QString(const QString &)>;

QByteArray Decifrar(const QByteArray &armazenado, const TDecifrador &crip, const QString &oque) {
    // Empty and PEM texts pass through untouched, so the decipher function is called just for
    // enciphered content.
    if (armazenado.isEmpty() || ComecaPem(armazenado))
        return armazenado;
    try {
        // The enciphered form is plain Latin-1 text, while the deciphered one is returned as UTF-8
        // bytes. An EZuvError from the cipher is replaced by a message naming the part that
        // failed, given in `oque`.
        return crip(QString::fromLatin1(armazenado.trimmed())).toUtf8();
    } catch (const EZuvError &) {
        throw ETransporteColare(
            QStringLiteral("Não foi possível decifrar %1 do certificado digital.").arg(oque));
    }
}

// The reply body, cut off past the limit.
struct TRecepcao {
    QByteArray *Destino = nullptr;
    qint64 Limite = 0;
    bool Excedeu = false;
};

// The write callback of libcurl, called once per piece of the body; `destino` is the TRecepcao set
// in Realizar.
size_t Acumular(char *dados, size_t tamanho, size_t n, void *destino) {
    auto *r = static_cast<TRecepcao *>(destino);
    const qint64 bytes = static_cast<qint64>(tamanho * n);
    // The test comes before the append, so the body does not grow past the limit: with a limit of
    // 100 and 90 bytes held, a piece of 16 is refused whole, while one of 10 still fits. A limit
    // of 0 or less means none.
    if (r->Limite > 0 && r->Destino->size() + bytes > r->Limite) {
        // Returning a short count makes libcurl report a general write error, so this flag is what
        // lets Falha name the limit as the cause.
        r->Excedeu = true;
        return 0; // aborts the transfer
    }
    r->Destino->append(dados, bytes);
    return tamanho * n;
}

// The progress callback of libcurl, called again and again during the transfer, also while no data
// moves. It copies the counters for whoever shows the progress, and a return other than 0 aborts
// the transfer.
int Progresso(void *dados, curl_off_t totalRecebido, curl_off_t recebido, curl_off_t totalEnvio,
              curl_off_t enviado) {
    auto *p = static_cast<TProgressoHttp *>(dados);
    p->TotalRecebido = totalRecebido;
    p->Recebido = recebido;
    p->TotalEnvio = totalEnvio;
    p->Enviado = enviado;
    if (p->Cancelado)
        return 1;
    if (p->TempoSemMovimentoMs > 0) {
        // A steady clock, so that a change of the computer's time neither triggers nor postpones
        // the time-out.
        const qint64 agora = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::steady_clock::now().time_since_epoch())
                                 .count();
        // Both directions are added, so a long upload counts as movement although nothing has been
        // received yet.
        const qint64 movidos = qint64(recebido) + qint64(enviado);
        // Any change restarts the wait. With a time-out of 30000 ms and the last change seen at
        // 10000, the transfer stops at the first call from 40000 on. Realizar starts Movidos at
        // -1, so the first call always counts as a change, even with 0 bytes moved.
        if (movidos != p->Movidos) {
            p->Movidos = movidos;
            p->UltimoMovimentoMs = agora;
        } else if (agora - p->UltimoMovimentoMs >= p->TempoSemMovimentoMs) {
            // libcurl reports this abort just like a cancellation; the flag lets Realizar tell the
            // two apart.
            p->TempoEsgotado = true;
            return 1;
        }
    }
    return 0;
}

// The header callback of libcurl, called for one header line at a time. An exchange may bring more
// than one status line, such as an interim reply, and the last one wins. A line such as "HTTP/2
// 200" has no text after the code and gives an empty StatusText. Returning less than the full size
// would abort the transfer.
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

// The host (or address) the server's certificate must name, checked by the chain verification
// itself: a server of a trusted authority with another name fails the handshake before the
// client's certificate goes out. libcurl checks the name again after the handshake.
CURLcode ExigirNomeNoHandshake(CURL *, void *sslctx, void *dados) {
    // Points to hostTls in Realizar, which has to stay alive until the transfer ends.
    const QByteArray &host = *static_cast<const QByteArray *>(dados);
    X509_VERIFY_PARAM *p = SSL_CTX_get0_param(static_cast<SSL_CTX *>(sslctx));
    // Anything but CURLE_OK makes libcurl give up the connection, so without a name to check there
    // is no handshake.
    if (!p || host.isEmpty())
        return CURLE_SSL_CERTPROBLEM;
    // An address is matched against the certificate's IP entries, a name against its DNS ones.
    if (X509_VERIFY_PARAM_set1_ip_asc(p, host.constData()) == 1)
        return CURLE_OK;
    // A wildcard has to stand for a whole label: "*.example" style names are accepted,
    // "w*.example" ones are not.
    X509_VERIFY_PARAM_set_hostflags(p, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
    return X509_VERIFY_PARAM_set1_host(p, host.constData(), 0) == 1 ? CURLE_OK : CURLE_SSL_CERTPROBLEM;
}

QString SemProxy() {
    QString lista = qEnvironmentVariable("no_proxy", qEnvironmentVariable("NO_PROXY"));
    if (!lista.isEmpty())
        lista += QLatin1Char(',');
    return lista + QStringLiteral("localhost,127.0.0.1");
}

QString Megabytes(qint64 bytes) {
    // Rounds up, so a small limit does not show as 0: 1 byte gives 1, 1048576 gives 1 and 1048577
    // gives 2.
    return QString::number((bytes + (1 << 20) - 1) >> 20);
}

// What went wrong, for the user. `chegou`: the request had begun to go out.
struct TContextoFalha {
    long Verificacao = 0; // the certificate check's result (X509_V_*)
    bool Excedeu = false;
    bool Cancelado = false;
    bool Chegou = false;
};

ETransporteColare Falha(CURLcode codigo, const char *detalhe, const THttpPedido &pedido,
                        const TContextoFalha &ctx) {
    // libcurl's own text for the failure; it is shown as a detail and also searched below, where
    // one code covers several causes.
    const QString det = QString::fromUtf8(detalhe).trimmed();
    const QString sufixo = det.isEmpty() ? QString() : QStringLiteral(" Detalhe: ") + det;
    const QString host = Host(pedido.Url);
    auto erro = [&](const QString &m) { return ETransporteColare(m, ctx.Chegou); };
    // The server may hold what was sent although no reply came.
    const QString talvez = ctx.Chegou && (pedido.ComCorpo || !pedido.Arquivos.isEmpty())
                               ? QStringLiteral(" O servidor pode já ter recebido o pedido.")
                               : QString();
    // Cancellation and the size limit come before the switch because they end the transfer from
    // inside a callback, and libcurl's code alone would then hide the cause.
    if (ctx.Cancelado || codigo == CURLE_ABORTED_BY_CALLBACK)
        return erro(QStringLiteral("A comunicação com o servidor \"%1\" foi cancelada.%2").arg(host, talvez));
    if (ctx.Excedeu || codigo == CURLE_FILESIZE_EXCEEDED)
        return erro(QStringLiteral("A resposta do servidor \"%1\" passou do limite de %2 MB; a "
                                   "transferência foi interrompida.%3")
                        .arg(host, Megabytes(pedido.LimiteResposta), talvez));
    // The cases that return give a specific message; those that break out reach the general text
    // at the end, built from libcurl's description of the code.
    switch (codigo) {
    case CURLE_PEER_FAILED_VERIFICATION:
        if (ctx.Verificacao == X509_V_ERR_CERT_HAS_EXPIRED)
            return erro(QStringLiteral("O certificado do servidor \"%1\" está vencido; a conexão foi recusada.")
                            .arg(host));
        if (ctx.Verificacao == X509_V_ERR_CERT_NOT_YET_VALID)
            return erro(
                QStringLiteral("O certificado do servidor \"%1\" ainda não é válido; a conexão foi recusada.")
                    .arg(host));
        // A wrong name can be caught in two places: by the check set in ExigirNomeNoHandshake,
        // which leaves a verification result, or by libcurl's later one, which shows just in the
        // detail text.
        if (ctx.Verificacao == X509_V_ERR_HOSTNAME_MISMATCH || ctx.Verificacao == X509_V_ERR_IP_ADDRESS_MISMATCH ||
            det.contains(QStringLiteral("subject name")) ||
            det.contains(QStringLiteral("does not match")))
            return erro(
                QStringLiteral(
                    "O certificado do servidor não corresponde ao endereço \"%1\"; a conexão foi recusada.")
                    .arg(host));
        return erro(QStringLiteral("O certificado do servidor \"%1\" não é confiável: não foi emitido "
                                   "por uma autoridade certificadora reconhecida; a conexão foi recusada.")
                        .arg(host));
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CIPHER:
    case CURLE_RECV_ERROR:
        // An https address whose server speaks plain http.
        if (det.contains(QStringLiteral("wrong version number")) || det.contains(QStringLiteral("http request")) ||
            det.contains(QStringLiteral("packet length too long")))
            return erro(QStringLiteral("O servidor \"%1\" respondeu sem conexão segura: o endereço precisa ser "
                                       "HTTPS e o servidor não atende HTTPS nele.")
                            .arg(host));
        // A broken receive is no proof of a TLS problem, so without one of the texts above it gets
        // the general message.
        if (codigo == CURLE_RECV_ERROR)
            break;
        return erro(QStringLiteral("Não foi possível estabelecer a conexão segura (TLS%1) com o servidor "
                                   "\"%2\".%3")
                        .arg(pedido.SomenteTls12 ? QStringLiteral(" 1.2") : QString(), host, sufixo));
    case CURLE_SSL_CERTPROBLEM:
        return erro(QStringLiteral("O certificado digital do usuário não pôde ser usado: certificado, "
                                   "chave privada ou senha inválidos."));
    case CURLE_SSL_CACERT_BADFILE:
        return erro(QStringLiteral("O arquivo de autoridades certificadoras \"%1\" não pôde ser lido.")
                        .arg(pedido.CABundle));
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        return erro(QStringLiteral("Não foi possível conectar ao servidor \"%1\".%2").arg(host, sufixo));
    // Arrives here for the connection time-out, the low-speed rule and the wait without data that
    // Progresso detects; the words "too slow" in libcurl's detail mark the second.
    case CURLE_OPERATION_TIMEDOUT:
        if (det.contains(QStringLiteral("too slow"), Qt::CaseInsensitive))
            return erro(QStringLiteral("A transferência com o servidor \"%1\" ficou abaixo de %2 bytes por segundo "
                                       "durante %3 segundos e foi interrompida.%4")
                            .arg(host)
                            .arg(qMax(1L, pedido.VelocidadeMinima))
                            .arg(pedido.TempoSemDadosSeg)
                            .arg(talvez));
        return erro(QStringLiteral("O servidor \"%1\" não respondeu no tempo limite.%2").arg(host, talvez));
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
        return erro(QStringLiteral("Endereço inválido: \"%1\".").arg(pedido.Url));
    case CURLE_OUT_OF_MEMORY:
        // libcurl refuses a reply header past its limit so; the reply is the server's fault.
        if (ctx.Chegou)
            return erro(QStringLiteral("A resposta do servidor \"%1\" foi recusada por estar malformada (um "
                                       "cabeçalho grande demais).%2")
                            .arg(host, talvez));
        break;
    default:
        break;
    }
    return erro(QStringLiteral("Falha na comunicação com o servidor \"%1\": %2.%3%4")
                    .arg(host, QString::fromUtf8(curl_easy_strerror(codigo)), sufixo, talvez));
}

// Guards the four settings below. Readers copy them under the lock and work on the copies, so a
// change takes effect from the next exchange or call that reads them.
std::mutex g_lock;
TTransporteHttp::TEspera g_espera;
// Whether the two store paths are in force; when false they are ignored and libcurl's built-in
// locations apply.
bool g_temLoja = false;
QByteArray g_lojaArquivo, g_lojaPasta;

bool EhHttps(const QUrl &u) {
    return u.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}
bool EhHttp(const QUrl &u) {
    return u.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0;
}

// Other 3xx codes, such as 304, do not point to a new address and are returned as ordinary
// replies.
bool EhRedirecionamento(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Another server: another host or another port (the scheme's own when none is written).
bool OutroServidor(const QUrl &a, const QUrl &b) {
    // An address without a port equals the same one with its scheme's default written out, as with
    // https and 443, while the same host on http and on https counts as two servers.
    const int portaA = a.port(EhHttps(a) ? 443 : 80), portaB = b.port(EhHttps(b) ? 443 : 80);
    return a.host().compare(b.host(), Qt::CaseInsensitive) != 0 || portaA != portaB;
}

// Owns the libcurl objects of one exchange, so that each return or raise in Realizar releases
// them.
struct TCurl {
    CURL *h = curl_easy_init();
    curl_slist *cabecalhos = nullptr;
    curl_mime *mime = nullptr;
    QList<QByteArray> linhas; // the header lines (the token among them)
    ~TCurl() {
        // The handle goes first because it still refers to the header list and the multipart body
        // released after it.
        curl_easy_cleanup(h);
        // The headers carry the token: wiped, in libcurl's copies as in ours.
        for (curl_slist *c = cabecalhos; c; c = c->next)
            if (c->data)
                OPENSSL_cleanse(c->data, std::strlen(c->data));
        curl_slist_free_all(cabecalhos);
        curl_mime_free(mime);
        for (QByteArray &l : linhas)
            if (!l.isEmpty())
                OPENSSL_cleanse(l.data(), static_cast<size_t>(l.size()));
    }
};

} // namespace

// A status of 412 with the text "Precondition Failed" gives "HTTP 412 (Precondition Failed)". The
// base class is initialised first, so the message is composed before statusText and corpo are
// moved into the members.
EColareHTTPProtocolo::EColareHTTPProtocolo(int status, QString statusText, QString corpo, const QString &local)
    : EZuvError(
          QStringLiteral("O servidor respondeu com o código HTTP %1%2%3.")
              .arg(status)
              .arg(statusText.isEmpty() ? QString() : QStringLiteral(" (") + statusText + QLatin1Char(')'))
              .arg(local.isEmpty() ? QString() : QStringLiteral(": ") + TTransporteHttp::TextoRedirecionamento(local))),
      m_status(status), m_statusText(std::move(statusText)), m_corpo(std::move(corpo)) {}

QString TTransporteHttp::TextoRedirecionamento(const QString &local) {
    return QStringLiteral("um redirecionamento para \"%1\", que não foi seguido").arg(local);
}

// Takes the texts as they come, without checking that the key belongs to the certificate.
std::shared_ptr<TCertificadoCliente> TCertificadoCliente::Pem(const QByteArray &certificados,
                                                              const QByteArray &chave) {
    std::shared_ptr<TCertificadoCliente> c(new TCertificadoCliente);
    c->m_certificado = Bytes(certificados);
    c->m_chave = Bytes(chave);
    return c;
}

std::shared_ptr<TCertificadoCliente> TCertificadoCliente::Pkcs12(const QByteArray &pfx,
                                                                 const QString &senha) {
    // Read here (older encryptions too) and given to TLS as PEM texts held in memory.
    QByteArray s = senha.toUtf8();
    TConteudoPkcs12 conteudo;
    const TLeituraPkcs12 leitura = LerPkcs12(pfx, s, conteudo);
    // The password's UTF-8 bytes are wiped before the result is looked at, so a failed reading
    // does not skip it.
    OPENSSL_cleanse(s.data(), static_cast<size_t>(s.size()));
    if (leitura != TLeituraPkcs12::Ok)
        throw ETransporteColare(MensagemPkcs12(leitura));
    std::shared_ptr<TCertificadoCliente> c(new TCertificadoCliente);
    c->m_pkcs12 = true;
    BIO *certs = BIO_new(BIO_s_mem());
    BIO *chave = BIO_new(BIO_s_mem());
    // The user's own certificate is written first and the chain after it, the order in which a PEM
    // chain is loaded. The key is written without a cipher, so Aplicar has no password to pass on.
    bool ok = certs && chave && PEM_write_bio_X509(certs, conteudo.Certificado) == 1 &&
              PEM_write_bio_PrivateKey(chave, conteudo.Chave, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    // A missing chain is no error; the first certificate that cannot be written stops the loop and
    // leaves ok false.
    for (int i = 0; ok && conteudo.Cadeia && i < sk_X509_num(conteudo.Cadeia); ++i)
        ok = PEM_write_bio_X509(certs, sk_X509_value(conteudo.Cadeia, i)) == 1;
    // Moves a memory BIO's content into a string, wipes the BIO's own buffer and frees it. A null
    // BIO gives an empty string.
    auto tirar = [](BIO *bio, std::string &destino) {
        char *dados = nullptr;
        const long n = bio ? BIO_get_mem_data(bio, &dados) : 0;
        destino.assign(dados ? dados : "", static_cast<size_t>(n > 0 ? n : 0));
        if (n > 0)
            OPENSSL_cleanse(dados, static_cast<size_t>(n));
        BIO_free(bio);
    };
    // Both calls run even when ok is false, because they are also what frees the two BIOs.
    tirar(certs, c->m_certificado);
    tirar(chave, c->m_chave);
    // The three objects belong to this method after a successful LerPkcs12, so they are freed
    // before the check below can raise.
    EVP_PKEY_free(conteudo.Chave);
    X509_free(conteudo.Certificado);
    sk_X509_pop_free(conteudo.Cadeia, X509_free);
    if (!ok || c->m_certificado.empty() || c->m_chave.empty())
        throw ETransporteColare(MensagemPkcs12(TLeituraPkcs12::Danificado));
    return c;
}

std::shared_ptr<TCertificadoCliente> TCertificadoCliente::DoRegistro(const TCertificadoUsuario &registro,
                                                                     const TEvCriptografa &cifra) {
    // The lambda holds the cipher by reference; that is enough because the overload it is passed
    // to uses it before returning and does not keep it.
    return DoRegistro(registro, [&cifra](const QString &s) { return cifra.CriptoBinToText(s); });
}

std::shared_ptr<TCertificadoCliente> TCertificadoCliente::DoRegistro(const TCertificadoUsuario &registro,
                                                                     const TCifraSegredos &segredos) {
    return DoRegistro(registro, [&segredos](const QString &s) { return segredos.Decifrar(s); });
}

std::shared_ptr<TCertificadoCliente>
TCertificadoCliente::DoRegistro(const TCertificadoUsuario &registro,
                                const std::function<QString(const QString &)> &crip) {
    // PEM fields are preferred: the PKCS#12 file further down is read just when both certificate
    // texts are empty.
    QByteArray certPem = Decifrar(registro.FCert_CertPem, crip, QStringLiteral("o certificado"));
    QByteArray chavePem = Decifrar(registro.FCert_ServerKey, crip, QStringLiteral("a chave privada"));
    const QByteArray semChaves = registro.FCert_CertNoKeysPem;
    if (!certPem.isEmpty() || !semChaves.isEmpty()) {
        // The leaf with the chain, each certificate once; the key alone, or the one held with the
        // certificate when no separate key was stored.
        QList<QByteArray> certificados = Blocos(certPem, "CERTIFICATE");
        // A certificate present in both fields is sent once. The comparison works because Blocos
        // gives the same line ends to both.
        for (const QByteArray &b : Blocos(semChaves, "CERTIFICATE"))
            if (!certificados.contains(b))
                certificados << b;
        QByteArray chave = chavePem;
        // A separate key wins. If that field holds no key block, the first key found next to the
        // certificate is used, and with none there either the check below raises.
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
            // An empty stored password is used as it is, without going through the cipher.
            senha = registro.FCert_Senha.isEmpty() ? QString() : crip(registro.FCert_Senha);
        } catch (const EZuvError &) {
            throw ETransporteColare(
                QStringLiteral("Não foi possível decifrar a senha do certificado digital."));
        }
        // FCert_Arquivo holds the file's bytes, not a path, and is read anew at each call.
        auto c = Pkcs12(registro.FCert_Arquivo, senha);
        senha.fill(QChar(0));
        return c;
    }
    throw ETransporteColare(
        QStringLiteral("O certificado digital A1 não foi importado. Configure o certificado do usuário."));
}

TCertificadoCliente::~TCertificadoCliente() {
    // Both texts are wiped when the last owner lets go, so the object has to outlive any transfer
    // that uses it.
    Limpar(m_certificado);
    Limpar(m_chave);
}

void TCertificadoCliente::Aplicar(void *curl) const {
    CURL *h = static_cast<CURL *>(curl);
    // A PKCS#12 file was turned into PEM texts when it was read.
    curl_blob cert{const_cast<char *>(m_certificado.data()), m_certificado.size(), CURL_BLOB_NOCOPY};
    curl_easy_setopt(h, CURLOPT_SSLCERT_BLOB, &cert);
    curl_easy_setopt(h, CURLOPT_SSLCERTTYPE, "PEM");
    curl_blob chave{const_cast<char *>(m_chave.data()), m_chave.size(), CURL_BLOB_NOCOPY};
    curl_easy_setopt(h, CURLOPT_SSLKEY_BLOB, &chave);
    curl_easy_setopt(h, CURLOPT_SSLKEYTYPE, "PEM");
}

namespace {

// One exchange without following redirects; `destino` gets the address of a redirect reply.
THttpResposta Realizar(const THttpPedido &pedido, QString &destino, TProgressoHttp &progresso) {
    // Declared before anything that may raise, so its destructor releases the handle and wipes the
    // headers on each way out.
    TCurl c;
    if (!c.h)
        throw ETransporteColare(QStringLiteral("Não foi possível iniciar a comunicação HTTP."));
    CURL *h = c.h;
    const QByteArray url = pedido.Url.toUtf8();
    curl_easy_setopt(h, CURLOPT_URL, url.constData());
    // Keeps libcurl from using signals for its time-outs, which is not suitable in a program with
    // several threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    // Limits the schemes libcurl itself accepts, so an address of another kind, such as a file
    // one, fails as an unsupported protocol.
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, pedido.PermiteHttp ? "http,https" : "https");
    // Redirects are left to ExecutarAqui, which checks the new address before anything is sent to
    // it.
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    // The time-out is a wait without data (checked by the progress callback), not a limit on
    // the whole exchange.
    progresso.TempoSemMovimentoMs = pedido.TempoLimiteMs;
    // No byte count equals -1, so the first call of Progresso sets the clock. These fields are
    // reset for each exchange because the same object serves all the redirects of a request.
    progresso.Movidos = -1;
    progresso.UltimoMovimentoMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                      std::chrono::steady_clock::now().time_since_epoch())
                                      .count();
    progresso.TempoEsgotado = false;
    if (pedido.TempoConexaoMs > 0)
        curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, pedido.TempoConexaoMs);
    if (pedido.TempoSemDadosSeg > 0) {
        // At least 1, because libcurl takes 0 as "no low-speed rule" and the time below would then
        // have no effect.
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, qMax(1L, pedido.VelocidadeMinima));
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, pedido.TempoSemDadosSeg);
    }
    // Refuses a reply by its announced length before the body is read; Acumular counts the bytes
    // as they arrive, which also covers replies that announce none.
    if (pedido.LimiteResposta > 0)
        curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(pedido.LimiteResposta));
    const QByteArray semProxy = SemProxy().toUtf8();
    curl_easy_setopt(h, CURLOPT_NOPROXY, semProxy.constData());
    if (pedido.SomenteIPv4)
        curl_easy_setopt(h, CURLOPT_IPRESOLVE, static_cast<long>(CURL_IPRESOLVE_V4));
    // The first constant by itself sets the lowest version, so TLS 1.3 remains possible. Combined
    // with the second one it is also the highest, which leaves exactly 1.2.
    curl_easy_setopt(h, CURLOPT_SSLVERSION,
                     pedido.SomenteTls12 ? static_cast<long>(CURL_SSLVERSION_TLSv1_2) |
                                               static_cast<long>(CURL_SSLVERSION_MAX_TLSv1_2)
                                         : static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    // The encoded form of the host, with accented names in their ASCII spelling, because that is
    // how certificates write them. libcurl keeps just the pointer to this variable.
    const QByteArray hostTls = QUrl(pedido.Url).host(QUrl::FullyEncoded).toUtf8();
    // These options depend on the TLS library libcurl was built with. If they are refused, the
    // exchange stops here, since the name could not be checked before the client's certificate is
    // sent.
    if (curl_easy_setopt(h, CURLOPT_SSL_CTX_FUNCTION, &ExigirNomeNoHandshake) != CURLE_OK ||
        curl_easy_setopt(h, CURLOPT_SSL_CTX_DATA, &hostTls) != CURLE_OK)
        throw ETransporteColare(QStringLiteral("A biblioteca de comunicação desta instalação não permite conferir o "
                                               "servidor antes de apresentar o certificado; a conexão não foi feita."));
    // A bundle of the settings is the whole trust: libcurl's default folder would add the machine's.
    const QByteArray ca = pedido.CABundle.toLocal8Bit();
    QByteArray lojaArquivo, lojaPasta;
    bool temLoja = false;
    {
        // The paths are copied inside this short block so that the lock is not held during the
        // transfer.
        std::lock_guard g(g_lock);
        temLoja = g_temLoja;
        lojaArquivo = g_lojaArquivo;
        lojaPasta = g_lojaPasta;
    }
    if (!ca.isEmpty()) {
        curl_easy_setopt(h, CURLOPT_CAINFO, ca.constData());
        curl_easy_setopt(h, CURLOPT_CAPATH, nullptr);
    } else if (temLoja) {
        // An empty path is passed as null, which switches that source off instead of naming a file
        // or folder with no name.
        curl_easy_setopt(h, CURLOPT_CAINFO, lojaArquivo.isEmpty() ? nullptr : lojaArquivo.constData());
        curl_easy_setopt(h, CURLOPT_CAPATH, lojaPasta.isEmpty() ? nullptr : lojaPasta.constData());
    }
    if (pedido.Certificado)
        pedido.Certificado->Aplicar(h);

    // The lines live in TCurl, not in a local list, so that its destructor can wipe them.
    QList<QByteArray> &linhas = c.linhas;
    for (const auto &[nome, valor] : pedido.Cabecalhos)
        linhas << nome.toUtf8() + ": " + valor.toUtf8();
    // A name with no value removes the header libcurl would add itself: with "Expect:
    // 100-continue" a larger body waits for an interim reply that some servers do not send.
    linhas << QByteArray("Expect:");
    for (const QByteArray &l : linhas)
        c.cabecalhos = curl_slist_append(c.cabecalhos, l.constData());
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, c.cabecalhos);

    const QString metodo = pedido.Metodo.toUpper();
    const QByteArray metodoBytes = metodo.toLatin1();
    QList<QByteArray> caminhos;
    // Files take precedence: when there are any, Corpo is not sent.
    if (!pedido.Arquivos.isEmpty()) {
        c.mime = curl_mime_init(h);
        for (const TArquivoParte &a : pedido.Arquivos) {
            // Checked before the transfer so that the message can name the missing file.
            if (!QFileInfo(a.Caminho).isFile())
                throw ETransporteColare(QStringLiteral("Arquivo \"%1\" não encontrado.").arg(a.Caminho));
            curl_mimepart *parte = curl_mime_addpart(c.mime);
            curl_mime_name(parte, a.Campo.toUtf8().constData());
            // Made absolute, so the file is found regardless of a later change of the working
            // folder.
            caminhos << QFileInfo(a.Caminho).absoluteFilePath().toLocal8Bit();
            curl_mime_filedata(parte, caminhos.last().constData());
            if (!a.ContentType.isEmpty())
                curl_mime_type(parte, a.ContentType.toUtf8().constData());
        }
        curl_easy_setopt(h, CURLOPT_MIMEPOST, c.mime);
        // A multipart body makes libcurl use POST; for another method, such as PUT, this changes
        // just the verb and keeps the body.
        if (metodo != QLatin1String("POST"))
            curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, metodoBytes.constData());
    } else if (pedido.ComCorpo) {
        // The size is given explicitly because otherwise libcurl would measure the body up to its
        // first zero byte. The bytes are not copied, so pedido must stay unchanged during the
        // transfer.
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(pedido.Corpo.size()));
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, pedido.Corpo.constData());
        if (metodo != QLatin1String("POST"))
            curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, metodoBytes.constData());
    } else if (metodo == QLatin1String("GET")) {
        curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    } else {
        // Any other method without a body, including a POST with nothing to send, goes out as a
        // bare verb.
        curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, metodoBytes.constData());
    }

    THttpResposta r;
    TRecepcao recepcao{&r.Conteudo, pedido.LimiteResposta};
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &Acumular);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &recepcao);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &Cabecalho);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &r.StatusText);
    // Set again at each exchange, since a redirect may have changed the host or dropped the body.
    progresso.Host = Host(pedido.Url);
    progresso.ComCorpo = pedido.ComCorpo || !pedido.Arquivos.isEmpty();
    // libcurl skips the progress callback unless this is 0, and without the callback neither
    // cancelling nor the wait without data would work.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &Progresso);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &progresso);
    char erro[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, erro);

    const CURLcode codigo = curl_easy_perform(h);
    if (codigo != CURLE_OK) {
        TContextoFalha ctx;
        curl_easy_getinfo(h, CURLINFO_SSL_VERIFYRESULT, &ctx.Verificacao);
        curl_off_t antes = 0;
        // This time stays at 0 until the connection, TLS included, is ready for the request; a
        // value above 0 therefore means the request may have reached the server.
        curl_easy_getinfo(h, CURLINFO_PRETRANSFER_TIME_T, &antes);
        ctx.Chegou = antes > 0;
        ctx.Excedeu = recepcao.Excedeu;
        ctx.Cancelado = progresso.Cancelado;
        // Must come before the next test, because Progresso's time-out arrives with the same code
        // as a cancellation. A user who cancelled is still told so, even if the time ran out as
        // well.
        if (progresso.TempoEsgotado && !ctx.Cancelado)
            throw Falha(CURLE_OPERATION_TIMEDOUT, "", pedido, ctx);
        // A cancellation gets its own exception type, with the text from Falha, so that callers
        // can tell it from a failure.
        if (ctx.Cancelado || codigo == CURLE_ABORTED_BY_CALLBACK)
            throw ETransporteCancelado(Falha(codigo, erro, pedido, ctx).Message(), ctx.Chegou);
        throw Falha(codigo, erro, pedido, ctx);
    }
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    r.StatusCode = static_cast<int>(status);
    char *tipo = nullptr;
    curl_easy_getinfo(h, CURLINFO_CONTENT_TYPE, &tipo);
    r.ContentType = tipo ? QString::fromLatin1(tipo) : QString();
    char *local = nullptr;
    // libcurl gives the full address it would have gone to, with a relative Location already
    // resolved, so ExecutarAqui can use it as it is.
    curl_easy_getinfo(h, CURLINFO_REDIRECT_URL, &local);
    destino = local ? QString::fromUtf8(local) : QString();
    if (EhRedirecionamento(r.StatusCode))
        r.Local = destino;
    return r;
}

ETransporteColare RedirecionamentoRecusado(const THttpPedido &pedido, const QString &destino,
                                           const QString &motivo) {
    return ETransporteColare(
        QStringLiteral("O servidor \"%1\" redirecionou o pedido para \"%2\"; o redirecionamento foi "
                       "recusado (%3).")
            .arg(Host(pedido.Url), destino, motivo));
}

} // namespace

// An empty function is allowed and makes Executar run the exchange directly on the calling thread.
void TTransporteHttp::DefinirEspera(TEspera espera) {
    std::lock_guard g(g_lock);
    g_espera = std::move(espera);
}

// With `ativa` false the paths are stored but not used. A CA bundle named in the request takes
// precedence over this store.
void TTransporteHttp::DefinirLojaSistema(const QString &arquivo, const QString &pasta, bool ativa) {
    std::lock_guard g(g_lock);
    g_temLoja = ativa;
    g_lojaArquivo = arquivo.toLocal8Bit();
    g_lojaPasta = pasta.toLocal8Bit();
}

namespace {

// The reply as text and, when asked, as JSON: done where the transfer ran, so that a large reply
// is read off the window's thread. The JSON is read from the UTF-8 bytes once, with no copy kept.
void Preparar(const THttpPedido &pedido, THttpResposta &r) {
    r.Texto = TTransporteHttp::Decodificar(r.Conteudo, r.ContentType);
    r.TemTexto = true;
    if (!pedido.LerJson)
        return;
    // A body that begins with a brace or bracket is tried even when its type does not say JSON.
    // Just the first 64 characters are looked at, so that a large text is not scanned.
    const QStringView inicio = QStringView(r.Texto).left(64).trimmed();
    if (!r.ContentType.contains(QLatin1String("json"), Qt::CaseInsensitive) && !inicio.startsWith(u'{') &&
        !inicio.startsWith(u'['))
        return;
    // Replies without a charset or in UTF-8 are read from their bytes; others (and bytes that
    // are not UTF-8 after all) from their text.
    static const QRegularExpression outroCharset(QStringLiteral("charset\\s*=\\s*(?!\"?utf-?8)"),
                                                 QRegularExpression::CaseInsensitiveOption);
    // A type with "charset=iso-8859-1" matches the expression and skips the bytes; "charset=utf-8"
    // or no charset at all does not. The two marks compared here are those of UTF-16.
    if (!outroCharset.match(r.ContentType).hasMatch() && !r.Conteudo.startsWith("\xFF\xFE") &&
        !r.Conteudo.startsWith("\xFE\xFF")) {
        // A failure here is not final: Decodificar may have read the same bytes in another
        // encoding, so the text gets its turn below.
        try {
            r.Json = std::make_shared<const TJson>(TColareJson::Ler(r.Conteudo));
            return;
        } catch (const EColareJson &) {
        }
    }
    try {
        r.Json = std::make_shared<const TJson>(TColareJson::Ler(r.Texto.toUtf8()));
    } catch (const EColareJson &e) {
        // Kept instead of raised, because the reply itself did arrive and its status and text are
        // still of use; the error comes up when someone asks for the JSON.
        r.ErroJson = e.Message();
    }
}

THttpResposta ExecutarAqui(const THttpPedido &pedido, TProgressoHttp &progresso) {
    const QUrl inicial(pedido.Url);
    // A copy that changes from hop to hop, while `pedido` keeps the caller's settings for the
    // tests below.
    THttpPedido atual = pedido;
    for (int saltos = 0;; ++saltos) {
        QString destino;
        THttpResposta r = Realizar(atual, destino, progresso);
        // A redirect that is not to be followed, or that names no address, is returned like any
        // other reply, with its text prepared.
        if (!EhRedirecionamento(r.StatusCode) || !pedido.SeguirRedirecionamentos || destino.isEmpty()) {
            Preparar(pedido, r);
            return r;
        }
        const QUrl alvo(destino);
        // The count starts at 0, so five redirects are followed and a sixth is refused, after at
        // most six exchanges.
        if (saltos >= 5)
            throw RedirecionamentoRecusado(atual, destino, QStringLiteral("redirecionamentos demais"));
        // Holds even when the request permits plain http: once an exchange ran over https, the
        // next one must too.
        if (EhHttps(QUrl(atual.Url)) && !EhHttps(alvo))
            throw RedirecionamentoRecusado(atual, destino, QStringLiteral("de HTTPS para um endereço sem HTTPS"));
        // For an exchange that began on plain http: the target may be https, or http where the
        // request permits it, and any other scheme is refused.
        if (!EhHttps(alvo) && !(EhHttp(alvo) && pedido.PermiteHttp))
            throw RedirecionamentoRecusado(atual, destino, QStringLiteral("o endereço precisa ser HTTPS"));
        // The comparison is with the first address, not with the previous hop, so a chain of
        // redirects cannot lead the certificate away step by step.
        if (pedido.Certificado && OutroServidor(alvo, inicial))
            throw RedirecionamentoRecusado(
                atual, destino, QStringLiteral("o certificado digital não é apresentado a outro servidor"));
        // As browsers do: 303, and 301/302 of a POST, become a GET without body.
        if (r.StatusCode == 303 || ((r.StatusCode == 301 || r.StatusCode == 302) &&
                                    atual.Metodo.compare(QLatin1String("POST"), Qt::CaseInsensitive) == 0)) {
            // The body and the files must go together with the method, since Realizar would
            // otherwise still send them. Codes 307 and 308 do not come through here and repeat the
            // method and body unchanged.
            atual.Metodo = QStringLiteral("GET");
            atual.ComCorpo = false;
            atual.Corpo.clear();
            atual.Arquivos.clear();
        }
        atual.Url = destino;
    }
}

} // namespace

THttpResposta TTransporteHttp::Executar(const THttpPedido &pedido) {
    // Refused before any connection is made, with a clearer message than libcurl's own for a
    // protocol that is not permitted.
    if (EhHttp(QUrl(pedido.Url)) && !pedido.PermiteHttp)
        throw ETransporteColare(
            QStringLiteral("Endereço recusado: \"%1\": o endereço precisa ser HTTPS.").arg(pedido.Url));
    TProgressoHttp progresso;
    // Filled in before the waiting function starts, so that it has a host to show before Realizar
    // sets it again.
    progresso.Host = Host(pedido.Url);
    progresso.ComCorpo = pedido.ComCorpo || !pedido.Arquivos.isEmpty();
    TEspera espera;
    {
        std::lock_guard g(g_lock);
        // The function is copied and called with the lock released: Realizar takes the same lock
        // on another thread, and holding it here would leave both waiting for each other.
        espera = g_espera;
    }
    const QCoreApplication *app = QCoreApplication::instance();
    // Runs directly when there is no waiting function, no application object, or the caller is
    // already off the application's thread and so blocks no window.
    if (!espera || !app || QThread::currentThread() != app->thread())
        return ExecutarAqui(pedido, progresso);
    // On the window's thread: the exchange, its redirects and the reading of the reply run on
    // the waiting function's thread.
    THttpResposta r;
    std::exception_ptr falha;
    // The lambda works on this method's local variables by reference, so the waiting function must
    // not return before the lambda has finished.
    espera(progresso, [&] {
        try {
            r = ExecutarAqui(pedido, progresso);
        } catch (...) {
            // An exception cannot leave the other thread by itself; it is kept here and raised
            // again, with its original type, on the caller's thread.
            falha = std::current_exception();
        }
    });
    if (falha)
        std::rethrow_exception(falha);
    return r;
}

QString TTransporteHttp::Decodificar(const QByteArray &bytes, const QString &contentType) {
    // A byte-order mark goes before the declared charset, because it is part of the content
    // itself. It is cut off so that it does not appear in the text.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        // The bytes FF FE mark the little-endian form and FE FF the big-endian one; both marks are
        // 2 bytes long.
        QStringDecoder d(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE
                                                      : QStringConverter::Utf16BE);
        return d.decode(bytes.mid(2));
    }
    // Captures the name up to a semicolon, quote or blank: from text/html; charset="ISO-8859-1" it
    // takes ISO-8859-1.
    static const QRegularExpression charset(QStringLiteral("charset\\s*=\\s*\"?([^;\"\\s]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const auto m = charset.match(contentType);
    if (m.hasMatch()) {
        const QString nome = m.captured(1).toLower();
        // Handled by FromAnsi, without asking Qt for a decoder, whose set of charsets may differ
        // between installations.
        if (nome == QLatin1String("windows-1252") || nome == QLatin1String("cp1252"))
            return FromAnsi(bytes);
        QStringDecoder d(nome.toLatin1().constData());
        // A charset unknown to Qt is not an error; the bytes are then tried as UTF-8 like those of
        // a reply that declares none.
        if (d.isValid())
            return d.decode(bytes);
    }
    // Stateless, so a sequence cut off at the end counts as an error.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString texto = utf8.decode(bytes);
    // For example, a lone byte E9, an "é" in windows-1252, is not valid UTF-8, so the whole
    // content is then read by FromAnsi instead of showing replacement characters.
    return utf8.hasError() ? FromAnsi(bytes) : texto;
}
