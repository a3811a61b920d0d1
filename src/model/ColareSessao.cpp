#include "model/ColareSessao.h"

#include "platform/Errors.h"
#include "platform/IniFile.h"

#include <QDir>

namespace {

const QString kSecao = QStringLiteral("OpenSSL");
const QString kDetectar = QStringLiteral("DetectarAutomaticamente");
const QString kCaminho = QStringLiteral("CaminhoInstalacao");

QString comDelimitador(const QString &pasta) {
    QString p = QDir::cleanPath(pasta);
    return p.endsWith(QLatin1Char('/')) ? p : p + QLatin1Char('/');
}

// The user's folder name: a login is one folder directly under "Colare". A path separator, a
// percent sign, and a name of dots alone, are written as their percent codes, so that no login
// names a folder elsewhere or another login's; every other login keeps its name as it is.
QString nomePasta(const QString &login) {
    QString n = login;
    n.replace(QLatin1Char('%'), QLatin1String("%25"));
    n.replace(QLatin1Char('/'), QLatin1String("%2F"));
    n.replace(QLatin1Char('\\'), QLatin1String("%5C"));
    if (!n.isEmpty() && n.count(QLatin1Char('.')) == n.size())
        n.replace(QLatin1Char('.'), QLatin1String("%2E"));
    return n;
}

void criarPasta(const QString &pasta) {
    if (QDir(pasta).exists())
        return;
    if (!QDir().mkpath(pasta))
        throw EZuvError(
            QStringLiteral("Não foi possível criar a pasta \"%1\".").arg(QDir::toNativeSeparators(pasta)));
}

} // namespace

TConfiguracaoUsuarioColare::TConfiguracaoUsuarioColare(const QString &LoginUsuario) {
    m_pastaColare = comDelimitador(QDir(QDir::currentPath()).filePath(QStringLiteral("Colare")));
    FCaminhoUsuario = comDelimitador(m_pastaColare + nomePasta(LoginUsuario));
    criarPasta(m_pastaColare);
    criarPasta(FCaminhoUsuario);
}

QString TConfiguracaoUsuarioColare::CaminhoArquivo() const {
    return FCaminhoUsuario + QStringLiteral("colare.ini");
}

void TConfiguracaoUsuarioColare::Carregar() {
    TIniFile ini(CaminhoArquivo());
    OpenSSLDetectarAutomaticamente =
        ini.ReadString(kSecao, kDetectar, QStringLiteral("S")).trimmed().toUpper() == QLatin1String("S");
    OpenSSLCaminhoInstalacao = ini.ReadString(kSecao, kCaminho, QString());
}

void TConfiguracaoUsuarioColare::Salvar() const {
    TIniFile ini(CaminhoArquivo());
    ini.WriteValues({{kSecao, kDetectar, OpenSSLDetectarAutomaticamente ? QStringLiteral("S") : QStringLiteral("N")},
                     {kSecao, kCaminho, OpenSSLCaminhoInstalacao}});
}

TRepresentacao::TRepresentacao(const TRepresentacao *outra) {
    if (outra)
        *this = *outra;
}
