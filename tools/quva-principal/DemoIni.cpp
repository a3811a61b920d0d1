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
    // The exercise opened: 2026, or the one ZUVGO_DEMO_ANO names when the folder holds its database.
    const QString ano = qEnvironmentVariable("ZUVGO_DEMO_ANO").trimmed();
    bool numero = ano.isEmpty();
    const int exercicio = ano.isEmpty() ? 2026 : ano.toInt(&numero);
    if (!ano.isEmpty() &&
        (!numero || !QFileInfo::exists(dir.filePath(QStringLiteral("QUVA%1.FDB").arg(exercicio))))) {
        // the exercises whose database the folder holds
        QStringList anos;
        for (const QString &f : dir.entryList({QStringLiteral("QUVA????.FDB")}, QDir::Files, QDir::Name)) {
            bool ok = false;
            f.mid(4, 4).toInt(&ok);
            if (ok)
                anos << f.mid(4, 4);
        }
        const QString lista = anos.size() > 1 ? anos.mid(0, anos.size() - 1).join(QStringLiteral(", ")) +
                                                    QStringLiteral(" ou ") + anos.last()
                                              : anos.join(QString());
        throw EZuvError(QStringLiteral("A demonstração em %1 não tem o banco do exercício \"%2\" "
                                       "(ZUVGO_DEMO_ANO): informe %3.")
                            .arg(QDir::toNativeSeparators(dir.absolutePath()), ano, lista));
    }
    TIniFile quva(r.QuvaIni);
    const QString q = QStringLiteral("QUVA");
    quva.WriteString(q, QStringLiteral("Ano"), QString::number(exercicio));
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
