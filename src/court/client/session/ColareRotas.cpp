/*
 * Reads the court's settings from an INI file and builds the addresses of its services. The base
 * addresses come from the configured hosts, picked by environment, while the resource paths are
 * static functions that depend on their arguments alone and are written to follow a base. Small
 * helpers shape the parts: they encode path segments, refuse ids that are not plain keys, give a
 * host its scheme and take its port away. Nothing here opens a connection.
 */
#include "court/client/session/ColareRotas.h"

#include "foundation/core/ConfDb.h"
#include "platform/Errors.h"
#include "platform/IniFile.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

// Built at start-up, so Carregar must not be called while static objects of other source files are
// being initialised: this name might still be empty then.
const QString kSecao = QStringLiteral("COLARE");

// Keeps a value inside one path segment: "a/b" becomes "a%2Fb" and a space "%20". Other characters
// are encoded from their UTF-8 bytes, so the result is plain ASCII and fromLatin1 loses nothing.
QString Segmento(const QString &valor) {
    return QString::fromLatin1(QUrl::toPercentEncoding(valor));
}

// Ids and receipts come from the court's replies and from the database: only plain keys go into
// an address.
QString Chave(const QString &valor, const QString &nome) {
    // Compiled at the first call and reused. The "+" also refuses an empty value, which would
    // leave the path without its last segment.
    static const QRegularExpression valida(QStringLiteral("^[A-Za-z0-9_-]+$"));
    if (!valida.match(valor).hasMatch())
        throw EArgumentException(
            QStringLiteral("%1 \"%2\" inválido: use apenas letras, dígitos, \"-\" e \"_\".")
                .arg(nome, valor));
    // Needs no encoding: percent-encoding leaves the characters of a plain key as they are.
    return valor;
}

QString Periodo(const QString &SPC, const QString &SLP, const QString &Mes, const QString &Ano) {
    // The four values go into a single arg() because they may hold escapes such as "%20", which a
    // chain of arg() calls would take for place markers. They stay text, so the months "1" and
    // "01" give different addresses.
    return QStringLiteral("/recepcao/%1/%2/%3/%4")
        .arg(Segmento(SPC), Segmento(SLP), Segmento(Mes), Segmento(Ano));
}

// A host setting as an address base: "host[:port]" and "https://host[:port]" are reached over
// https; an "http://" the setting names stays so, and the transport refuses it ("o endereço
// precisa ser HTTPS"), as it refuses any plain address of these services.
QString Base(const QString &host) {
    QString h = host.trimmed();
    // The paths added later begin with a slash, so one left here would be doubled.
    while (h.endsWith(QLatin1Char('/')))
        h.chop(1);
    if (h.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return QStringLiteral("https://") + h.mid(8);
    if (h.startsWith(QLatin1String("http://"), Qt::CaseInsensitive))
        return QStringLiteral("http://") + h.mid(7);
    return QStringLiteral("https://") + h;
}

QString SemPorta(const QString &host) {
    // after the scheme, if any
    const qsizetype inicio = host.contains(QLatin1String("://")) ? host.indexOf(QLatin1String("://")) + 3 : 0;
    if (host.mid(inicio).startsWith(QLatin1Char('['))) // [IPv6]:port
        return host.left(host.indexOf(QLatin1Char(']'), inicio) + 1);
    const qsizetype dois = host.lastIndexOf(QLatin1Char(':'));
    return dois < inicio ? host : host.left(dois);
}

} // namespace

// Starts from the defaults of the struct and overwrites those for which the file has a value.
// Hosts are not checked or completed here; that happens when an address is built.
TColareConfiguracao TColareConfiguracao::Carregar(const QString &caminhoIni) {
    TColareConfiguracao c;
    const TIniFile ini(caminhoIni.isEmpty() ? TConfDb::GetCaminhoQUVAIni() : caminhoIni);
    // A key left empty (or only blanks) keeps its default, as a missing one: never an empty court host or
    // an empty key for the signing utility.
    auto ler = [&](const char *chave, QString &valor) {
        // With an empty default, a missing key reads just like a blank one, so a single test
        // handles both.
        const QString lido = ini.ReadString(kSecao, QString::fromLatin1(chave), QString()).trimmed();
        if (!lido.isEmpty())
            valor = lido;
    };
    ler("HostEnvioOficial", c.HostEnvioOficial);
    ler("HostEnvioTeste", c.HostEnvioTeste);
    ler("HostPassaporteOficial", c.HostPassaporteOficial);
    // Its default is empty, so a blank key has a meaning here: GetBaseURLPassaporte then derives
    // the address from HostEnvioTeste.
    ler("HostPassaporteTeste", c.HostPassaporteTeste);
    ler("HostWebService", c.HostWebService);
    ler("CABundle", c.CABundle);
    ler("ArquivoChaveCertificados", c.ArquivoChaveCertificados);
    ler("AssinadorCaminho", c.AssinadorCaminho);
    ler("AssinadorSha256", c.AssinadorSha256);
    ler("AssinadorChave", c.AssinadorChave);
    ler("PastaCertificadoKestrova", c.PastaCertificadoKestrova);
    ler("HostSitePrincipal", c.HostSitePrincipal);
    ler("UrlDownloadAssinadorZUV", c.UrlDownloadAssinadorZUV);
    ler("UrlDownloadAssinadorSERPRO", c.UrlDownloadAssinadorSERPRO);
    // The field's own value serves as the fallback, so the default number is written in one place,
    // the struct.
    c.AssinadorTempoLimiteSeg =
        ini.ReadInteger(kSecao, QStringLiteral("AssinadorTempoLimiteSeg"), c.AssinadorTempoLimiteSeg);
    // Stored in MiB as read, even at 0 or below. LimiteResposta() and LimitePdf() raise the value
    // to at least 1 and turn it into bytes: 64 gives 67108864.
    c.LimiteRespostaMB = ini.ReadInteger(kSecao, QStringLiteral("LimiteRespostaMB"), c.LimiteRespostaMB);
    c.LimitePdfMB = ini.ReadInteger(kSecao, QStringLiteral("LimitePdfMB"), c.LimitePdfMB);
    // This and the next setting may also be stored as 0 or below; VelocidadeMinima() and
    // TempoVelocidadeMinima() then answer with 100 and 300.
    c.VelocidadeMinimaBytesSeg =
        ini.ReadInteger(kSecao, QStringLiteral("VelocidadeMinimaBytesSeg"), c.VelocidadeMinimaBytesSeg);
    c.TempoVelocidadeMinimaSeg =
        ini.ReadInteger(kSecao, QStringLiteral("TempoVelocidadeMinimaSeg"), c.TempoVelocidadeMinimaSeg);
    return c;
}

QString TColareRotas::GetBaseURLEnvio(TColareAmbiente ambiente) const {
    // Without a default branch, the compiler can warn when a new environment is added to the
    // enumeration and not handled here.
    switch (ambiente) {
    case TColareAmbiente::Oficial:
        return Base(m_config.HostEnvioOficial);
    case TColareAmbiente::Teste:
        return Base(m_config.HostEnvioTeste);
    }
    return {};
}

QString TColareRotas::GetBaseURLEnvio(int ambiente) const {
    // The range is tested on the int, before the cast. The enumeration is one byte wide, so 257
    // cast first would become 1 and pass for the official environment.
    return ambiente == 1 || ambiente == 2 ? GetBaseURLEnvio(static_cast<TColareAmbiente>(ambiente))
                                          : QString();
}

QString TColareRotas::GetBaseURLPassaporte(TColareAmbiente ambiente) const {
    const QString caminho = QStringLiteral("/passaporte/api/auth");
    switch (ambiente) {
    case TColareAmbiente::Oficial:
        return Base(m_config.HostPassaporteOficial) + caminho;
    case TColareAmbiente::Teste:
        // The scheme of the test host, if it names one, goes with it.
        return (m_config.HostPassaporteTeste.trimmed().isEmpty()
                    ? SemPorta(Base(m_config.HostEnvioTeste)) + QStringLiteral(":8443")
                    : Base(m_config.HostPassaporteTeste)) +
               caminho;
    }
    return {};
}

QString TColareRotas::GetBaseURLPassaporte(int ambiente) const {
    // Tested before the cast for the same reason as in GetBaseURLEnvio.
    return ambiente == 1 || ambiente == 2 ? GetBaseURLPassaporte(static_cast<TColareAmbiente>(ambiente))
                                          : QString();
}

QString TColareRotas::GetRecursoTokenRepresentacao(int CodigoRepresentacao) {
    return QStringLiteral("/certificado?representacao=%1").arg(CodigoRepresentacao);
}

QString TColareRotas::GetRecursoRecepcaoEnviar(const QString &SPC, const QString &SLP, const QString &Mes,
                                               const QString &Ano) {
    return Periodo(SPC, SLP, Mes, Ano);
}

// The paths to delete a send and to read its JSON are this same one, so the HTTP method of the
// request has to tell them apart. A refused Id throws, and no address is returned.
QString TColareRotas::GetRecursoRecepcaoAlterar(const QString &SPC, const QString &SLP, const QString &Mes,
                                                const QString &Ano, const QString &Id) {
    return Periodo(SPC, SLP, Mes, Ano) + QLatin1Char('/') +
           Chave(Id, QStringLiteral("Identificador do envio"));
}

QString TColareRotas::GetRecursoRecepcaoSchemaVigente(const QString &SPC, const QString &SLP,
                                                      const QString &Mes, const QString &Ano) {
    // The fixed word stands where GetRecursoRecepcaoAlterar puts the Id, as in
    // "/recepcao/A/B/1/2024/schema".
    return Periodo(SPC, SLP, Mes, Ano) + QStringLiteral("/schema");
}

QString TColareRotas::GetRecursoRecepcaoValidarJSON(const QString &SPC, const QString &SLP,
                                                    const QString &Mes, const QString &Ano) {
    return Periodo(SPC, SLP, Mes, Ano) + QStringLiteral("/validar-schema");
}

QString TColareRotas::GetRecursoRecepcaoHomologar(const QString &SPC, const QString &SLP, const QString &Mes,
                                                  const QString &Ano, const QString &Id) {
    // Built on the address of the send, so the check of the Id applies here too.
    return GetRecursoRecepcaoAlterar(SPC, SLP, Mes, Ano, Id) + QStringLiteral("/homologar");
}

QString TColareRotas::GetRecursoRecepcaoValidarRecibo(const QString &RECIBO) {
    return QStringLiteral("/recepcao/validar-recibo/") + Chave(RECIBO, QStringLiteral("Recibo do envio"));
}

// Lies outside "/recepcao", unlike the other receipt path, but refuses the same receipts.
QString TColareRotas::GetRecursoPDFParaHomologacao(const QString &RECIBO) {
    return QStringLiteral("/envio-manual/api/envio/pdf/homologacao/") +
           Chave(RECIBO, QStringLiteral("Recibo do envio"));
}

QString TColareRotas::GetBaseURLEnviosNaoHomologados(const QString &CODIGO_MUNICIPIO) const {
    // The service needs no login, so its replies are only trusted over https; plain http only when
    // the setting names it.
    QString base = m_config.HostWebService.trimmed();
    if (!base.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) &&
        !base.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        base.prepend(QStringLiteral("https://"));
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    // The code is encoded rather than checked as a key, so an unexpected character does not throw
    // here.
    return base + QStringLiteral("/api/rest/colareService/") + Segmento(CODIGO_MUNICIPIO) +
           QStringLiteral("/enviosNaoHomologados");
}

bool TColareRotas::EnderecoDePagina(const QString &url) {
    // Strict mode makes a malformed address invalid, where the default tolerant mode would try to
    // correct it.
    const QUrl u(url.trimmed(), QUrl::StrictMode);
    const QString esquema = u.scheme().toLower();
    return u.isValid() && !u.host().isEmpty() &&
           (esquema == QLatin1String("https") || esquema == QLatin1String("http"));
}

// Shows the address as it was given, blanks included, although EnderecoDePagina trims it before
// testing.
QString TColareRotas::MensagemEnderecoRecusado(const QString &url) {
    return QStringLiteral("O endereço \"%1\" não é de uma página da internet (http ou https) e não foi aberto. "
                          "Verifique as configurações do Colare.")
        .arg(url);
}
