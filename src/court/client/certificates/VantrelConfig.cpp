#include "court/client/certificates/VantrelConfig.h"

#include "foundation/utils/Utils.h"
#include "platform/Errors.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <vector>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString DobrarBarras(const QString &s) {
    QString r = s;
    r.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return r;
}

std::string U8(const QString &s) {
    return s.toStdString();
}

// The utility's file, opened once: its digest is taken from this descriptor and the child runs
// this very file, so a file swapped after the check is never run.
class TArquivoAberto {
public:
    explicit TArquivoAberto(const QString &caminho)
        : m_fd(::open(QFile::encodeName(caminho).constData(), O_RDONLY | O_CLOEXEC)) {}
    ~TArquivoAberto() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    TArquivoAberto(const TArquivoAberto &) = delete;
    TArquivoAberto &operator=(const TArquivoAberto &) = delete;
    int Fd() const { return m_fd; }
    // The SHA-256 (hex) of the whole file as read through the descriptor; empty when unreadable.
    QString Sha256() const {
        if (m_fd < 0 || ::lseek(m_fd, 0, SEEK_SET) != 0)
            return {};
        QCryptographicHash h(QCryptographicHash::Sha256);
        char bloco[65536];
        ssize_t n;
        while ((n = ::read(m_fd, bloco, sizeof bloco)) > 0)
            h.addData(QByteArrayView(bloco, n));
        return n < 0 ? QString() : QString::fromLatin1(h.result().toHex());
    }

private:
    int m_fd;
};

// The start time of a process (field 22 of /proc/<pid>/stat, clock ticks since boot): with the pid
// it names one process, never a later one that got the same number. Empty when there is none.
QByteArray Inicio(qint64 pid) {
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray linha = f.readAll();
    const qsizetype fim = linha.lastIndexOf(')');
    if (fim < 0)
        return {};
    // after ") " come the fields from the third on: the start time is the 20th of them
    const QList<QByteArray> campos = linha.mid(fim + 2).split(' ');
    return campos.size() > 19 ? campos[19] : QByteArray();
}

// Names the running utility's process group in the file while it runs.
class TRegistroProcesso {
public:
    TRegistroProcesso(QString arquivo, qint64 pid) : m_arquivo(std::move(arquivo)) {
        if (m_arquivo.isEmpty() || pid <= 0)
            return;
        QFile f(m_arquivo);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            f.write(QByteArray::number(pid) + ' ' + Inicio(pid) + '\n');
        }
    }
    ~TRegistroProcesso() {
        if (!m_arquivo.isEmpty())
            QFile::remove(m_arquivo);
    }
    TRegistroProcesso(const TRegistroProcesso &) = delete;
    TRegistroProcesso &operator=(const TRegistroProcesso &) = delete;

private:
    QString m_arquivo;
};

} // namespace

void TVantrelConfigSingleton::EncerrarDeixado(const QString &arquivoProcesso) {
    if (arquivoProcesso.isEmpty())
        return;
    QFile f(arquivoProcesso);
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QList<QByteArray> campos = f.readAll().trimmed().split(' ');
    f.close();
    QFile::remove(arquivoProcesso);
    bool ok = false;
    const qint64 grupo = campos.value(0).toLongLong(&ok);
    if (!ok || grupo <= 1)
        return;
    // The group's leader still runs and is the one started then: its group goes. A leader that is
    // gone leaves its group's number taken while any member lives, so what has it is still ours.
    const QByteArray inicio = Inicio(grupo);
    if (inicio.isEmpty() || inicio == campos.value(1))
        ::kill(-static_cast<pid_t>(grupo), SIGKILL);
}

QStringList TVantrelConfigSingleton::AmbienteDoUtilitario() {
    static const QStringList nomes = {QStringLiteral("PATH"), QStringLiteral("HOME"), QStringLiteral("USER"),
                                      QStringLiteral("LOGNAME"), QStringLiteral("LANG"), QStringLiteral("LANGUAGE"),
                                      QStringLiteral("TZ"), QStringLiteral("TMPDIR")};
    QStringList r;
    for (const QString &v : QProcessEnvironment::systemEnvironment().toStringList()) {
        const QString nome = v.section(QLatin1Char('='), 0, 0);
        if (nomes.contains(nome) || nome.startsWith(QLatin1String("LC_")) ||
            nome.startsWith(QLatin1String("ASSINADOR_")))
            r << v;
    }
    return r;
}

TVantrelConfigSingleton &TVantrelConfigSingleton::GetInstance() {
    static TVantrelConfigSingleton instancia;
    return instancia;
}

QString TVantrelConfigSingleton::PastaInstalacao() const {
    if (m_config.Caminho.trimmed().isEmpty())
        return {};
    return QFileInfo(m_config.Caminho.trimmed()).absolutePath() + QLatin1Char('/');
}

QString TVantrelConfigSingleton::PastaTemporaria() const {
    if (!m_config.PastaTemporaria.trimmed().isEmpty())
        return QDir::cleanPath(m_config.PastaTemporaria.trimmed());
    const QString programa = QCoreApplication::instance()
                                 ? QCoreApplication::applicationDirPath()
                                 : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    return QDir(programa).filePath(QStringLiteral("cache"));
}

namespace {

// What the utility was asked, for whoever looks into a failed signing: the job without its
// password. A copy that cannot be written is no reason to stop the signing.
void DeixarCopiaDiagnostico(const QString &pasta, const nlohmann::ordered_json &Parametros) {
    QDir().mkdir(pasta);
    if (!TAppUtils::IsDebugging() && !QFileInfo::exists(QDir(pasta).filePath(QStringLiteral("debug.enabled"))))
        return;
    nlohmann::ordered_json copia = Parametros;
    if (copia.is_object() && copia.contains("SenhaPFX"))
        copia["SenhaPFX"] = "";
    QFile f(QDir(pasta).filePath(QStringLiteral("vantrel-params.json")));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(QByteArray::fromStdString(copia.dump()));
}

} // namespace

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
    // The answer is shown and kept in the error rows: the certificate's password never goes with it,
    // as typed or as the job's JSON wrote it.
    if (!SenhaPFX.isEmpty()) {
        std::string escrita = nlohmann::json(SenhaPFX.toStdString()).dump();
        const QString comoJson = QString::fromStdString(escrita.substr(1, escrita.size() - 2));
        std::fill(escrita.begin(), escrita.end(), '\0');
        saida.replace(comoJson, QStringLiteral("***"));
        saida.replace(SenhaPFX, QStringLiteral("***"));
    }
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
    DeixarCopiaDiagnostico(PastaTemporaria(), Parametros);
    const QString programa = m_config.Caminho.trimmed();
    if (programa.isEmpty() || !QFileInfo(programa).isFile())
        throw EZuvError(QStringLiteral("Utilitário de assinatura não configurado ou não encontrado: \"%1\".")
                            .arg(programa));
    const QString esperado = m_config.Sha256.trimmed().toLower();
    const TArquivoAberto arquivo(programa);
    if (esperado.isEmpty() || arquivo.Sha256() != esperado)
        throw EZuvError(
            QStringLiteral("O utilitário de assinatura \"%1\" não confere com o SHA-256 configurado "
                           "(AssinadorSha256). Por segurança ele não foi executado.")
                .arg(programa));

    nlohmann::ordered_json lista = nlohmann::ordered_json::array();
    lista.push_back(Parametros);
    std::string json = lista.dump();
    // The job's copies of the password go once encoded.
    if (lista[0].contains("SenhaPFX") && lista[0]["SenhaPFX"].is_string()) {
        std::string &s = lista[0]["SenhaPFX"].get_ref<std::string &>();
        std::fill(s.begin(), s.end(), '\0');
    }
    QString texto = QString::fromStdString(json);
    std::fill(json.begin(), json.end(), '\0');
    QByteArray entrada = EmbaralharParametros(texto, m_config.Chave).toLatin1() + '\n';
    texto.fill(QChar(0));

    QProcess p;
    p.setProgram(programa);
    p.setWorkingDirectory(PastaInstalacao());
    p.setProcessChannelMode(QProcess::MergedChannels);
    // In the child: a process group of its own (so the time limit stops whatever it starts), the
    // end of the program ending it too, only the variables it needs, then the checked file itself;
    // if that cannot run, nothing else does.
    const QByteArray argv0 = QFile::encodeName(programa);
    const int fd = arquivo.Fd();
    std::vector<QByteArray> variaveis;
    for (const QString &v : AmbienteDoUtilitario())
        variaveis.push_back(v.toLocal8Bit());
    std::vector<char *> ambiente;
    for (QByteArray &v : variaveis)
        ambiente.push_back(v.data());
    ambiente.push_back(nullptr);
    const pid_t pai = ::getpid();
    p.setChildProcessModifier([fd, &argv0, &ambiente, pai] {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != pai) // the program ended before the line above
            ::_exit(127);
        char *const argv[] = {const_cast<char *>(argv0.constData()), nullptr};
        ::fexecve(fd, argv, ambiente.data());
        ::_exit(127);
    });
    p.start(QIODevice::ReadWrite);
    if (!p.waitForStarted(10000)) {
        entrada.fill('\0');
        return {};
    }
    const TRegistroProcesso registro(m_config.ArquivoProcesso, p.processId());
    p.write(entrada);
    entrada.fill('\0');
    p.closeWriteChannel();

    // Read while it runs, so a large output never blocks the utility on a full pipe.
    QByteArray saida;
    const int limite = m_config.TempoLimiteSeg > 0 ? m_config.TempoLimiteSeg : 120;
    const QDeadlineTimer prazo{std::chrono::seconds(limite)};
    while (p.state() != QProcess::NotRunning) {
        if (prazo.hasExpired()) {
            if (p.processId() > 0)
                ::kill(-static_cast<pid_t>(p.processId()), SIGKILL);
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
