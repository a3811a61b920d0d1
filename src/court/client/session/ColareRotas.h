#pragma once
// The court's environments and the addresses of its services: the send endpoint (base of every
// reception path), the certificate-login endpoint and the plain-HTTP web service of the sends not
// yet homologated. The host names and the certificate authorities that verify the court are
// settings; scheme and paths are fixed.
#include <QString>
#include <QtGlobal>
#include <cstdint>

enum class TColareAmbiente : std::uint8_t { Oficial = 1, Teste = 2 };

class TColareAmbienteHelper {
public:
    TColareAmbienteHelper() = delete;
    static int ToInteger(TColareAmbiente a) { return static_cast<int>(a); }
};

// Settings of the court's addresses, section [COLARE] of the suite's INI file. Hosts accept
// "host[:port]", also written "https://host[:port]"; an "http://" host is refused when used (the
// court's services are reached over HTTPS only), except the web service's below.
struct TColareConfiguracao {
    QString HostEnvioOficial = QStringLiteral("colare.tce.example");
    QString HostEnvioTeste = QStringLiteral("colare-homologacao.tce.example");
    QString HostPassaporteOficial = QStringLiteral("passaporte.tce.example");
    // Empty: the test host on port 8443.
    QString HostPassaporteTeste;
    // "host[:port]" is reached over https; "http://host[:port]" names plain http.
    QString HostWebService = QStringLiteral("ws.tce.example");
    // File of PEM certificate authorities that verify the court; empty: the system's store.
    QString CABundle;
    // Key file of the certificate secrets at rest; empty: TCifraSegredos::ArquivoPadrao().
    QString ArquivoChaveCertificados;
    // The PDF signing utility: the only path it runs from, the SHA-256 (hex) it must have, the
    // time it may take, and the key its job text is encoded with (shared with the utility).
    QString AssinadorCaminho;
    QString AssinadorSha256;
    int AssinadorTempoLimiteSeg = 120;
    QString AssinadorChave = QString::fromLatin1(kChaveAssinadorPadrao);
    // The court's main site (documentation at "/colare-doc/") and the download pages of the two
    // signing utilities.
    QString HostSitePrincipal = QStringLiteral("www.tce.example");
    QString UrlDownloadAssinadorZUV = QStringLiteral("https://www.tce.example/assinador");
    QString UrlDownloadAssinadorSERPRO = QStringLiteral("https://assinador.serpro.example/");
    // The largest reply read from the court's services, and from its PDF downloads, in MiB.
    int LimiteRespostaMB = 64;
    int LimitePdfMB = 256;
    qint64 LimiteResposta() const { return qint64(qMax(1, LimiteRespostaMB)) << 20; }
    qint64 LimitePdf() const { return qint64(qMax(1, LimitePdfMB)) << 20; }
    // A transfer that moves fewer than VelocidadeMinimaBytesSeg bytes a second for
    // TempoVelocidadeMinimaSeg seconds is given up (a value of 0 or less: the default). The
    // default time is that of the read time-out (300 s): no byte moves while the court works on a
    // request, and a court that answers within it is waited for.
    int VelocidadeMinimaBytesSeg = 100;
    int TempoVelocidadeMinimaSeg = 300;
    long VelocidadeMinima() const { return VelocidadeMinimaBytesSeg > 0 ? VelocidadeMinimaBytesSeg : 100; }
    long TempoVelocidadeMinima() const { return TempoVelocidadeMinimaSeg > 0 ? TempoVelocidadeMinimaSeg : 300; }
    // Folder of the maker's shared certificate: no default, offered to support staff only.
    QString PastaCertificadoKestrova;

    static constexpr const char *kChaveAssinadorPadrao = "zuvgo8assinad0";

    // Keys HostEnvioOficial, HostEnvioTeste, HostPassaporteOficial, HostPassaporteTeste,
    // HostWebService, CABundle, ArquivoChaveCertificados, AssinadorCaminho, AssinadorSha256,
    // AssinadorTempoLimiteSeg, AssinadorChave, LimiteRespostaMB, LimitePdfMB,
    // VelocidadeMinimaBytesSeg, TempoVelocidadeMinimaSeg and PastaCertificadoKestrova; missing or empty keys
    // keep the defaults above. An empty path reads the suite's INI file.
    static TColareConfiguracao Carregar(const QString &caminhoIni = {});
};

class TColareRotas {
public:
    TColareRotas() = default;
    explicit TColareRotas(TColareConfiguracao config) : m_config(std::move(config)) {}

    const TColareConfiguracao &Configuracao() const { return m_config; }
    QString CABundle() const { return m_config.CABundle; }

    // Empty for an environment other than official or test, so a request goes to the bare path.
    QString GetBaseURLEnvio(TColareAmbiente ambiente) const;
    QString GetBaseURLEnvio(int ambiente) const;
    QString GetBaseURLPassaporte(TColareAmbiente ambiente) const;
    QString GetBaseURLPassaporte(int ambiente) const;

    // An address the browser may be given: a web page (http or https) naming a host. The settings'
    // pages are checked with it, so a local file or another scheme is never handed to the desktop.
    static bool EnderecoDePagina(const QString &url);
    // The message of an address that is not one.
    static QString MensagemEnderecoRecusado(const QString &url);
    static QString GetRecursoRepresentacoes() { return QStringLiteral("/representacoes"); }
    static QString GetRecursoTokenRepresentacao(int CodigoRepresentacao);
    static QString GetRecursoRecepcao() { return QStringLiteral("/recepcao"); }
    static QString GetRecursoRecepcaoArquivosUpload() { return QStringLiteral("/recepcao/arquivo/upload"); }

    // Each value goes into its path segment percent-encoded. An Id or Recibo holding anything but
    // letters, digits, "-" and "_" is refused with EArgumentException.
    static QString GetRecursoRecepcaoEnviar(const QString &SPC, const QString &SLP, const QString &Mes,
                                            const QString &Ano);
    static QString GetRecursoRecepcaoAlterar(const QString &SPC, const QString &SLP, const QString &Mes,
                                             const QString &Ano, const QString &Id);
    static QString GetRecursoRecepcaoExcluir(const QString &SPC, const QString &SLP, const QString &Mes,
                                             const QString &Ano, const QString &Id) {
        return GetRecursoRecepcaoAlterar(SPC, SLP, Mes, Ano, Id);
    }
    static QString GetRecursoRecepcaoJSONEnviado(const QString &SPC, const QString &SLP, const QString &Mes,
                                                 const QString &Ano, const QString &Id) {
        return GetRecursoRecepcaoAlterar(SPC, SLP, Mes, Ano, Id);
    }
    static QString GetRecursoRecepcaoSchemaVigente(const QString &SPC, const QString &SLP, const QString &Mes,
                                                   const QString &Ano);
    static QString GetRecursoRecepcaoValidarJSON(const QString &SPC, const QString &SLP, const QString &Mes,
                                                 const QString &Ano);
    static QString GetRecursoRecepcaoHomologar(const QString &SPC, const QString &SLP, const QString &Mes,
                                               const QString &Ano, const QString &Id);
    static QString GetRecursoRecepcaoValidarRecibo(const QString &RECIBO);
    static QString GetRecursoPDFParaHomologacao(const QString &RECIBO);
    // The same address in both environments.
    QString GetBaseURLEnviosNaoHomologados(const QString &CODIGO_MUNICIPIO) const;

private:
    TColareConfiguracao m_config;
};
