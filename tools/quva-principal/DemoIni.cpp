#include "tools/quva-principal/DemoIni.h"

#include "platform/IniFile.h"

#include <QDir>
#include <QFileInfo>

TArquivosDemo EscreverArquivosDemo(const QString &pasta) {
    const QDir dir(pasta);
    if (!dir.exists())
        throw EZuvError(QStringLiteral("Pasta da demonstração não encontrada: %1").arg(pasta));
    TArquivosDemo r;
    r.QuvaIni = dir.filePath(QStringLiteral("quva.ini"));
    r.FornecedorIni = dir.filePath(QStringLiteral("fornecedor.ini"));

    // The demo databases are files of the embedded engine: no server, all in one folder.
    TIniFile quva(r.QuvaIni);
    const QString q = QStringLiteral("QUVA");
    quva.WriteString(q, QStringLiteral("Ano"), QStringLiteral("2026"));
    quva.WriteString(q, QStringLiteral("Servidor"), QString());
    quva.WriteString(q, QStringLiteral("Dados"), dir.absolutePath());
    quva.WriteString(q, QStringLiteral("DadosAnterior"), dir.absolutePath());
    quva.WriteString(q, QStringLiteral("TabDef"), dir.absolutePath());
    // The demo certificate's secrets are enciphered with the key file the demo builder left here.
    quva.WriteString(QStringLiteral("COLARE"), QStringLiteral("ArquivoChaveCertificados"),
                     dir.filePath(QStringLiteral("colare-certificados.key")));

    // The demo installation's supplier: a fictitious company.
    TIniFile forn(r.FornecedorIni);
    const QString f = QStringLiteral("FORNECEDOR");
    if (!forn.SectionExists(f)) {
        forn.WriteString(f, QStringLiteral("RazaoSocial"), QStringLiteral("Fornecedor de Demonstração Ltda"));
        forn.WriteString(f, QStringLiteral("NomeSistema"), QStringLiteral("ZUV-GO"));
        forn.WriteString(f, QStringLiteral("Site"), QStringLiteral("www.exemplo.com.br"));
        forn.WriteString(f, QStringLiteral("Cidade"), QStringLiteral("Goiânia"));
        forn.WriteString(f, QStringLiteral("UF"), QStringLiteral("GO"));
    }
    return r;
}
