/*
 * The constructor tries the machine's own locale first and falls back on PastaCompilada, with
 * LOCPATH pointing at its folder; the destructor undoes both changes. Locale and environment
 * belong to the whole process, so scopes must end in reverse order of their start. Whenever the
 * scope stays inactive, m_motivo holds the reason.
 */
#include "support/LocaleBrasileiro.h"

#include "foundation/db/PastasDoProjeto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <clocale>
#include <cstdlib>
#include <cstring>

namespace {
constexpr const char *kNome = "pt_BR.UTF-8";

// The folder holding pt_BR.UTF-8 compiled from the system's locale sources, or empty with the reason.
QString PastaCompilada(QString &motivo) {
    // Holds back only threads of this process; test processes running side by side are covered by
    // the rename at the end.
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    const QString pasta = QString::fromUtf8(PastaBuildDoProjeto()) + QStringLiteral("/locales");
    const QString alvo = pasta + QLatin1Char('/') + QLatin1String(kNome);
    if (QFileInfo::exists(alvo + QStringLiteral("/LC_NUMERIC")))
        return pasta;
    const QString localedef = QStandardPaths::findExecutable(QStringLiteral("localedef"));
    if (localedef.isEmpty()) {
        motivo = QStringLiteral("o locale pt_BR.UTF-8 não está instalado e não há localedef para compilá-lo");
        return {};
    }
    if (!QFileInfo::exists(QStringLiteral("/usr/share/i18n/locales/pt_BR"))) {
        motivo = QStringLiteral("o locale pt_BR.UTF-8 não está instalado e faltam as fontes de locale do sistema "
                                "(pacote locales)");
        return {};
    }
    QDir().mkpath(pasta);
    // compiled beside and renamed into place, so that tests running at once never read half a locale
    QTemporaryDir temp(pasta + QStringLiteral("/.compilando-XXXXXX"));
    // Because the name contains a slash, localedef writes a folder there and leaves the system's
    // locale archive alone.
    const QString saida = temp.path() + QLatin1Char('/') + QLatin1String(kNome);
    QProcess p;
    p.start(localedef, {QStringLiteral("-i"), QStringLiteral("pt_BR"), QStringLiteral("-f"), QStringLiteral("UTF-8"),
                        saida});
    p.waitForFinished(120000);
    // localedef ends with status 1 on mere warnings: what counts is the compiled locale
    if (!QFileInfo::exists(saida + QStringLiteral("/LC_NUMERIC"))) {
        motivo = QStringLiteral("localedef não compilou pt_BR.UTF-8: ") +
                 QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
        return {};
    }
    // The rename fails if another process put its locale there first; that one serves just as
    // well.
    if (!QDir().rename(saida, alvo) && !QFileInfo::exists(alvo + QStringLiteral("/LC_NUMERIC"))) {
        motivo = QStringLiteral("não foi possível pôr o locale compilado em ") + alvo;
        return {};
    }
    return pasta;
}
} // namespace

TLocaleBrasileiro::TLocaleBrasileiro() {
    // With nullptr setlocale only asks. The text is copied because later setlocale calls may
    // overwrite it.
    m_anterior = QByteArray(std::setlocale(LC_ALL, nullptr));
    if (!std::setlocale(LC_ALL, kNome)) {
        const QString pasta = PastaCompilada(m_motivo);
        if (pasta.isEmpty())
            return;
        if (const char *v = std::getenv("LOCPATH")) {
            m_tinhaLocpath = true;
            m_locpath = QByteArray(v);
        }
        // Set before the second setlocale, so that LOCPATH is restored even when that call fails
        // and the scope stays inactive.
        m_trocouLocpath = true;
        setenv("LOCPATH", QFile::encodeName(pasta).constData(), 1);
        if (!std::setlocale(LC_ALL, kNome)) {
            m_motivo = QStringLiteral("o locale compilado em %1 não pôde ser usado").arg(pasta);
            return;
        }
    }
    // Having the name is not enough: a pt_BR.UTF-8 that writes 1.5 instead of 1,5 would let locale
    // mistakes pass unnoticed.
    if (std::strcmp(std::localeconv()->decimal_point, ",") != 0) {
        m_motivo = QStringLiteral("o locale pt_BR.UTF-8 desta máquina não separa os decimais com vírgula");
        return;
    }
    m_ativo = true;
}

TLocaleBrasileiro::~TLocaleBrasileiro() {
    // LOCPATH goes back first, so that the earlier locale is looked up where it was found before.
    if (m_trocouLocpath) {
        if (m_tinhaLocpath)
            setenv("LOCPATH", m_locpath.constData(), 1);
        else
            unsetenv("LOCPATH");
    }
    std::setlocale(LC_ALL, m_anterior.constData());
}
