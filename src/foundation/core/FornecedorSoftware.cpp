/*
 * Loads the supplier's identity from one INI section into a plain struct, where the file named by
 * the caller wins over the environment variable, which in turn wins over the default in the
 * program's folder.
 */
#include "foundation/core/FornecedorSoftware.h"

#include "platform/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString TFornecedorSoftware::ArquivoPadrao() {
    const QString env = qEnvironmentVariable("ZUVGO_FORNECEDOR_INI");
    // An unset variable and one set to nothing both read as empty, so either falls through to the
    // default path.
    if (!env.isEmpty())
        return env;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("fornecedor.ini"));
}

TFornecedorSoftware TFornecedorSoftware::Carregar(const QString &arquivo) {
    // The resolved name is kept because the logo step below needs the same file's folder, for
    // example "logo.png" beside "/etc/x/fornecedor.ini" becomes "/etc/x/logo.png".
    const QString nome = arquivo.isEmpty() ? ArquivoPadrao() : arquivo;
    const TIniFile ini(nome);
    const QString s = QStringLiteral("FORNECEDOR");
    auto ler = [&](const char *chave) { return ini.ReadString(s, QString::fromLatin1(chave), QString()); };
    TFornecedorSoftware f;
    f.CNPJ = ler("CNPJ");
    f.RazaoSocial = ler("RazaoSocial");
    // The planning files' own company name; missing or left empty, the supplier's (never a blank name).
    f.RazaoSocialPlanejamento = ini.ReadString(s, QStringLiteral("RazaoSocialPlanejamento"), QString());
    if (f.RazaoSocialPlanejamento.trimmed().isEmpty())
        f.RazaoSocialPlanejamento = f.RazaoSocial;
    f.Endereco = ler("Endereco");
    f.Bairro = ler("Bairro");
    f.Cidade = ler("Cidade");
    f.UF = ler("UF");
    f.CEP = ler("CEP");
    f.Telefone = ler("Telefone");
    f.Email = ler("Email");
    f.ContatoCPF = ler("ContatoCPF");
    f.ContatoNome = ler("ContatoNome");
    f.ContatoEmail = ler("ContatoEmail");
    f.NomeSistema = ler("NomeSistema");
    f.Site = ler("Site");
    f.Logo = ler("Logo");
    // A relative logo path is taken from the settings file's folder.
    if (!f.Logo.isEmpty() && QFileInfo(f.Logo).isRelative())
        f.Logo = QFileInfo(nome).absoluteDir().filePath(f.Logo);
    return f;
}
