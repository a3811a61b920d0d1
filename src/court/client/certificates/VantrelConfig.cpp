#include "court/client/certificates/VantrelConfig.h"

#include "platform/Errors.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

QString DobrarBarras(const QString &s) {
    QString r = s;
    r.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return r;
}

std::string U8(const QString &s) {
    return s.toStdString();
}

} // namespace

TVantrelConfigSingleton &TVantrelConfigSingleton::GetInstance() {
    static TVantrelConfigSingleton instancia;
    return instancia;
}

QString TVantrelConfigSingleton::PastaInstalacao() const {
    if (m_config.Caminho.trimmed().isEmpty())
        return {};
    return QFileInfo(m_config.Caminho.trimmed()).absolutePath() + QLatin1Char('/');
}

QString TVantrelConfigSingleton::SomenteDigitos(const QString &texto) {
    QString r;
    for (const QChar c : texto)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            r += c;
    return r;
}

QString TVantrelConfigSingleton::NomeProgramaVersionado(const QString &versao) {
    QStringList partes;
    for (const QString &n : versao.split(QLatin1Char('.')))
        partes << QString::number(n.toInt() + 100).mid(2, 2);
    return QStringLiteral("Vantrel") + SomenteDigitos(partes.join(QLatin1Char('.'))) + QStringLiteral(".exe");
}

QString TVantrelConfigSingleton::EmbaralharParametros(const QString &texto, const QString &chave) {
    QString r;
    r.reserve(texto.size() * 2);
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const ushort c = texto.at(i).unicode();
        const ushort k = chave.isEmpty() ? 0 : chave.at(i % chave.size()).unicode();
        r += QStringLiteral("%1").arg(c ^ k, 2, 16, QLatin1Char('0')).toUpper();
    }
    return r;
}

QString TVantrelConfigSingleton::Sha256Arquivo(const QString &caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return QString::fromLatin1(h.result().toHex());
}

nlohmann::ordered_json TVantrelConfigSingleton::Job(const QString &ArqOrigem, const QString &ArqDestino,
                                                    const QString &ArqPFX, const QString &SenhaPFX,
                                                    const QString &Protocolo) const {
    nlohmann::ordered_json j;
    j["ArqOrigem"] = U8(DobrarBarras(ArqOrigem));
    j["ArqDestino"] = U8(DobrarBarras(ArqDestino));
    j["Tipo"] = "PDF";
    j["ArqPFX"] = U8(DobrarBarras(ArqPFX));
    j["SenhaPFX"] = U8(SenhaPFX);
    j["Sistema"] = U8(Sistema);
    j["Usuario"] = "";
    j["Protocolo"] = U8(Protocolo);
    j["Nomes"] = "";
    j["QRCODE"] = "";
    j["ArqBrasao"] = "";
    return j;
}

QString TVantrelConfigSingleton::AssinarPDF(const QString &ArqOrigem, const QString &ArqDestino,
                                            const QString &ArqPFX, const QString &SenhaPFX,
                                            const QString &Protocolo) {
    const QString programa = m_config.Caminho.trimmed();
    if (programa.isEmpty() || !QFileInfo(programa).isFile())
        return QStringLiteral(
                   "Utilitário \"%1\" de assinatura das impressões com certificado da entidade não "
                   "encontrado! Atualizar/instalar \"%2\".")
            .arg(programa.isEmpty() ? QStringLiteral("Vantrel.exe") : QFileInfo(programa).fileName(),
                 Instalador);
    nlohmann::ordered_json job = Job(ArqOrigem, ArqDestino, ArqPFX, SenhaPFX, Protocolo);
    QString saida;
    try {
        saida = ExecutarVantrel(job);
    } catch (...) {
        job["SenhaPFX"] = std::string(job["SenhaPFX"].get<std::string>().size(), '\0');
        throw;
    }
    job["SenhaPFX"] = std::string(job["SenhaPFX"].get<std::string>().size(), '\0');
    if (!saida.trimmed().isEmpty())
        return saida;
    if (QFileInfo::exists(ArqDestino))
        return {};
    const QString pasta = QFileInfo(ArqDestino).absolutePath() + QLatin1Char('/');
    return QStringLiteral("<p><b>Falha ao assinar digitalmente o documento!</b></p>") +
           QStringLiteral("<p style=\"border: 1px solid rgb(255, 201, 201); padding: 10px; background-color: "
                          "rgb(255, 201, 201);\">%1</p>")
               .arg(QStringLiteral("Arquivo do PDF assinado não foi criado em <q><em>%1</em></q>!")
                        .arg(pasta) +
                    QStringLiteral(
                        "<br>Verifique se está executando o sistema como administrador e se usuário "
                        "tem permissão na pasta."));
}

QString TVantrelConfigSingleton::ExecutarVantrel(const nlohmann::ordered_json &Parametros) {
    const QString programa = m_config.Caminho.trimmed();
    if (programa.isEmpty() || !QFileInfo(programa).isFile())
        throw EZuvError(QStringLiteral("Utilitário de assinatura não configurado ou não encontrado: \"%1\".")
                            .arg(programa));
    const QString esperado = m_config.Sha256.trimmed().toLower();
    if (esperado.isEmpty() || Sha256Arquivo(programa) != esperado)
        throw EZuvError(
            QStringLiteral("O utilitário de assinatura \"%1\" não confere com o SHA-256 configurado "
                           "(AssinadorSha256). Por segurança ele não foi executado.")
                .arg(programa));

    nlohmann::ordered_json lista = nlohmann::ordered_json::array();
    lista.push_back(Parametros);
    const QString texto = QString::fromStdString(lista.dump());
    QByteArray entrada = EmbaralharParametros(texto, m_config.Chave).toLatin1() + '\n';

    QProcess p;
    p.setProgram(programa);
    p.setWorkingDirectory(PastaInstalacao());
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QIODevice::ReadWrite);
    if (!p.waitForStarted(10000)) {
        entrada.fill('\0');
        return {};
    }
    p.write(entrada);
    entrada.fill('\0');
    p.closeWriteChannel();

    // Read while it runs, so a large output never blocks the utility on a full pipe.
    QByteArray saida;
    const int limite = m_config.TempoLimiteSeg > 0 ? m_config.TempoLimiteSeg : 120;
    const QDeadlineTimer prazo{std::chrono::seconds(limite)};
    while (p.state() != QProcess::NotRunning) {
        if (prazo.hasExpired()) {
            p.kill();
            p.waitForFinished(5000);
            throw EZuvError(QStringLiteral("O utilitário de assinatura não terminou em %1 segundos e foi "
                                           "interrompido. Tente novamente ou aumente o tempo limite "
                                           "(AssinadorTempoLimiteSeg).")
                                .arg(limite));
        }
        p.waitForFinished(100);
        saida += p.readAll();
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    saida += p.readAll();
    return QString::fromLocal8Bit(saida);
}
