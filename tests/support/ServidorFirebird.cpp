#include "support/ServidorFirebird.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QThread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <climits>
#include <dirent.h>

int PortaLivreLoopback() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        return 0;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    int porta = 0;
    if (::bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr *>(&a), &n) == 0)
        porta = ntohs(a.sin_port);
    ::close(s);
    return porta;
}

namespace {

// The folder of the installed engine that holds its message file and plugin list.
QString RaizInstalada() {
    QStringList candidatas = {qEnvironmentVariable("ZUVGO_FIREBIRD_RAIZ")};
    for (const QString &lib : QDir(QStringLiteral("/usr/lib")).entryList({"*-linux-gnu*"}, QDir::Dirs))
        candidatas << QStringLiteral("/usr/lib/%1/firebird/3.0").arg(lib);
    candidatas << QStringLiteral("/usr/lib/firebird/3.0") << QStringLiteral("/opt/firebird");
    for (const QString &c : candidatas)
        if (!c.isEmpty() && QFileInfo::exists(c + QStringLiteral("/firebird.msg")))
            return c;
    return {};
}

enum class TDonoEscuta { Processo, Outro, Ninguem, Desconhecido };

bool AceitaConexao(int porta) {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(quint16(porta));
    const bool ok = s >= 0 && ::connect(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0;
    if (s >= 0)
        ::close(s);
    return ok;
}

// Who listens on the loopback port, read from the kernel's socket table and the process's descriptors.
TDonoEscuta DonoDaEscuta(qint64 pid, int porta) {
    QFile tcp(QStringLiteral("/proc/net/tcp"));
    if (!tcp.open(QIODevice::ReadOnly))
        return TDonoEscuta::Desconhecido;
    const QByteArray sufixo = QStringLiteral(":%1").arg(porta, 4, 16, QLatin1Char('0')).toUpper().toLatin1();
    QByteArray inode;
    tcp.readLine(); // the titles
    while (!tcp.atEnd()) {
        const QList<QByteArray> campos = tcp.readLine().simplified().split(' ');
        // sl local_address rem_address st tx:rx tr:when retrnsmt uid timeout inode; 0A is LISTEN, and a
        // listener on every address holds the loopback port as well
        if (campos.size() > 9 && campos[3] == "0A" &&
            (campos[1] == "0100007F" + sufixo || campos[1] == "00000000" + sufixo)) {
            inode = campos[9];
            break;
        }
    }
    if (inode.isEmpty())
        return TDonoEscuta::Ninguem;
    const QByteArray alvo = "socket:[" + inode + ']';
    const QByteArray fds = QStringLiteral("/proc/%1/fd").arg(pid).toLatin1();
    DIR *d = ::opendir(fds.constData());
    if (!d)
        return TDonoEscuta::Desconhecido;
    TDonoEscuta dono = TDonoEscuta::Outro;
    while (const dirent *e = ::readdir(d)) {
        char destino[PATH_MAX];
        const ssize_t t = ::readlink((fds + '/' + e->d_name).constData(), destino, sizeof destino - 1);
        if (t > 0 && QByteArray(destino, int(t)) == alvo) {
            dono = TDonoEscuta::Processo;
            break;
        }
    }
    ::closedir(d);
    return dono;
}

QProcessEnvironment Ambiente(const QString &pasta) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FIREBIRD"), pasta);
    env.insert(QStringLiteral("FIREBIRD_LOCK"), pasta + QStringLiteral("/lock"));
    env.insert(QStringLiteral("FIREBIRD_TMP"), pasta + QStringLiteral("/tmp"));
    return env;
}

} // namespace

TServidorFirebird::TServidorFirebird(int porta)
    : m_pasta(QDir::tempPath() + QStringLiteral("/zuvgo-servidor-XXXXXX")) {
    if (!Prepara(porta))
        return;
    // the port chosen may have been taken by another test in between: a few more, each a new one
    for (int tentativa = 0; tentativa < 3 && !m_disponivel; ++tentativa) {
        if (tentativa > 0 && !((m_porta = PortaLivreLoopback()) != 0 && EscreveConfiguracao()))
            break;
        m_disponivel = Inicia(true);
    }
}

bool TServidorFirebird::EscreveConfiguracao() {
    const QString pasta = m_pasta.path();
    QFile conf(pasta + QStringLiteral("/firebird.conf"));
    if (!conf.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_motivo = QStringLiteral("não foi possível escrever a configuração em %1").arg(pasta);
        return false;
    }
    conf.write(QStringLiteral("RemoteServicePort = %1\nRemoteBindAddress = 127.0.0.1\n"
                              "SecurityDatabase = %2/security3.fdb\nAuthServer = Srp\nUserManager = Srp\n"
                              "ServerMode = Super\n")
                   .arg(m_porta)
                   .arg(pasta)
                   .toUtf8());
    return true;
}

TServidorFirebird::~TServidorFirebird() {
    // At the end of a test nothing of the server is kept: its folder (security database, lock files) and
    // the test's copies of the databases it served go with the test. The package's server took five
    // seconds or more to end on SIGTERM, which every test with a server spent doing nothing; it is ended
    // at once instead.
    Mata();
}

bool TServidorFirebird::Prepara(int porta) {
    m_binario = qEnvironmentVariable("ZUVGO_FIREBIRD_SERVIDOR", QStringLiteral("/usr/sbin/firebird"));
    if (!QFileInfo(m_binario).isExecutable()) {
        m_motivo = QStringLiteral("o programa do servidor %1 não está instalado (pacote firebird3.0-server)")
                       .arg(m_binario);
        return false;
    }
    const QString raiz = RaizInstalada();
    QString isql = QStandardPaths::findExecutable(QStringLiteral("isql-fb"));
    if (isql.isEmpty())
        isql = QStandardPaths::findExecutable(QStringLiteral("isql"));
    if (raiz.isEmpty() || isql.isEmpty()) {
        m_motivo = QStringLiteral("faltam os arquivos do Firebird instalado (firebird.msg) ou o isql");
        return false;
    }
    m_porta = porta > 0 ? porta : PortaLivreLoopback();
    if (!m_pasta.isValid() || m_porta == 0) {
        m_motivo = QStringLiteral("sem pasta temporária ou porta livre");
        return false;
    }
    const QString pasta = m_pasta.path();
    QDir(pasta).mkpath(QStringLiteral("lock"));
    QDir(pasta).mkpath(QStringLiteral("tmp"));
    for (const char *arquivo : {"firebird.msg", "plugins.conf"})
        QFile::copy(raiz + u'/' + QLatin1String(arquivo), pasta + u'/' + QLatin1String(arquivo));
    // the character sets of the installed engine, looked for under the folder it is given (copies: a
    // link to the folder is not followed)
    QDir(pasta).mkpath(QStringLiteral("intl"));
    for (const QString &n : QDir(raiz + QStringLiteral("/intl")).entryList(QDir::Files))
        QFile::copy(QFileInfo(raiz + QStringLiteral("/intl/") + n).canonicalFilePath(),
                    pasta + QStringLiteral("/intl/") + n);
    if (!EscreveConfiguracao())
        return false;
    // the security database and its SYSDBA, made by the engine itself with this configuration
    m_senha = QString::number(QRandomGenerator::system()->generate64(), 36).left(12);
    QProcess cria;
    cria.setProcessEnvironment(Ambiente(pasta));
    cria.start(isql, {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA")});
    if (!cria.waitForStarted(10000)) {
        m_motivo = QStringLiteral("o isql não pôde ser iniciado");
        return false;
    }
    cria.write(QStringLiteral("CREATE DATABASE '%1/security3.fdb';\nCREATE USER SYSDBA PASSWORD '%2';\n"
                              "COMMIT;\nQUIT;\n")
                   .arg(pasta, m_senha)
                   .toUtf8());
    cria.closeWriteChannel();
    if (!cria.waitForFinished(30000) || cria.exitCode() != 0 ||
        !QFileInfo::exists(pasta + QStringLiteral("/security3.fdb"))) {
        cria.kill();
        m_motivo = QStringLiteral("a base de segurança não pôde ser criada: %1")
                       .arg(QString::fromLocal8Bit(cria.readAllStandardError()).trimmed());
        return false;
    }
    return true;
}

bool TServidorFirebird::Inicia(bool cedeOcupada) {
    auto p = std::make_unique<QProcess>();
    p->setProcessEnvironment(Ambiente(m_pasta.path()));
    p->setWorkingDirectory(m_pasta.path());
    p->setStandardOutputFile(m_pasta.path() + QStringLiteral("/servidor.log"), QIODevice::Append);
    p->setStandardErrorFile(m_pasta.path() + QStringLiteral("/servidor.log"), QIODevice::Append);
    p->start(m_binario, {});
    if (!p->waitForStarted(10000)) {
        m_motivo = QStringLiteral("o servidor %1 não pôde ser iniciado").arg(m_binario);
        return false;
    }
    m_processo = std::move(p);
    if (!EsperaPorta(15000, cedeOcupada)) {
        Mata();
        m_motivo = QStringLiteral("o servidor não atendeu na porta %1").arg(m_porta);
        return false;
    }
    return true;
}

bool TServidorFirebird::EsperaPorta(int ms, bool cedeOcupada) const {
    // Another test may have taken the port between its choice and the server's start: the server then
    // keeps trying to bind it, and a connection would reach the other program. Only our own listener
    // counts; a port held by another for long is given up (the caller tries a new one).
    int alheia = 0;
    for (int passado = 0; passado < ms; passado += 50) {
        if (m_processo->state() != QProcess::Running)
            return false;
        switch (DonoDaEscuta(m_processo->processId(), m_porta)) {
        case TDonoEscuta::Processo:
            return true;
        case TDonoEscuta::Outro:
            if (cedeOcupada && (alheia += 50) >= 3000)
                return false;
            break;
        case TDonoEscuta::Ninguem:
            break;
        case TDonoEscuta::Desconhecido: // no way to tell who listens: any listener will do
            if (AceitaConexao(m_porta))
                return true;
            break;
        }
        QThread::msleep(50);
    }
    return false;
}

TConnectionParams TServidorFirebird::Parametros(const QString &caminho, TDbBackend backend) const {
    TConnectionParams p;
    p.Server = QStringLiteral("127.0.0.1");
    p.Port = m_porta;
    p.Database = caminho;
    p.User = QStringLiteral("SYSDBA");
    p.Password = m_senha;
    p.Backend = backend;
    return p;
}

void TServidorFirebird::Mata() {
    if (!m_processo)
        return;
    m_processo->kill();
    m_processo->waitForFinished(10000);
    m_processo.reset();
}

void TServidorFirebird::Para() {
    if (!m_processo)
        return;
    m_processo->terminate();
    if (!m_processo->waitForFinished(5000)) {
        m_processo->kill();
        m_processo->waitForFinished(5000);
    }
    m_processo.reset();
}

bool TServidorFirebird::Reinicia() {
    Mata();
    // the connections made know this port: wait for it, should another program hold it a while
    return Inicia(false);
}

bool TServidorFirebird::Rodando() const {
    return m_processo && m_processo->state() == QProcess::Running;
}
