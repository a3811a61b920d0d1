#pragma once
// The program as the suite starts it, for the tests that run the built binaries: the demo databases
// made by zuv_dbtool in a temporary folder, and the stand-in main program started over them on the
// offscreen platform.
#include "support/CopiaArquivo.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

// Readable QString in failure messages.
inline void PrintTo(const QString &s, std::ostream *os) {
    *os << '"' << s.toStdString() << '"';
}

// Copies a folder with its sub-folders and the files' modes.
inline bool CopiaPasta(const QString &origem, const QString &destino) {
    if (!QDir().mkpath(destino))
        return false;
    const QDir o(origem), d(destino);
    for (const QFileInfo &i :
         o.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QString alvo = d.filePath(i.fileName());
        if (i.isDir() ? !CopiaPasta(i.absoluteFilePath(), alvo) : !CopiaArquivo(i.absoluteFilePath(), alvo))
            return false;
        QFile::setPermissions(alvo, i.permissions());
    }
    return true;
}

// The build's folder: this test program is built into its tests/shell folder. Found at run time, so
// the test objects are the same in every clone and the compiler cache serves them all.
inline QString PastaDaCompilacao() {
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../.."));
}

// The lines of a script's report that begin with `inicio`.
inline QStringList Linhas(const QStringList &relato, const QString &inicio) {
    QStringList out;
    for (const QString &l : relato)
        if (l.startsWith(inicio))
            out << l;
    return out;
}

struct TDemoProcesso {
    QTemporaryDir dir;
    QString bin = PastaDaCompilacao();
    QString principal = QDir(bin).filePath(QStringLiteral("tools/quva-principal"));
    QString demo = dir.filePath(QStringLiteral("demo"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();

    bool Compilados() const {
        return QFileInfo(QDir(bin).filePath(QStringLiteral("tools/zuv_dbtool"))).isExecutable() &&
               QFileInfo(principal).isExecutable();
    }

    // Creates the demo databases (gtest assertions report a failure). Under CTest the folder starts as a
    // copy of the run's demo, built by the same tool from nothing; the tool then keeps its databases, as
    // a second `./run.sh demo` does.
    void CriaDemo() {
        const QString daExecucao = qEnvironmentVariable("ZUVGO_TEST_DEMO");
        if (!daExecucao.isEmpty() &&
            QFileInfo::exists(QDir(daExecucao).filePath(QStringLiteral("completa")))) {
            ASSERT_TRUE(CopiaPasta(QDir(daExecucao).filePath(QStringLiteral("bancos")), demo));
        }
        QProcess criar;
        criar.start(QDir(bin).filePath(QStringLiteral("tools/zuv_dbtool")), {QStringLiteral("demo"), demo});
        ASSERT_TRUE(criar.waitForFinished(300000));
        ASSERT_EQ(criar.exitCode(), 0) << criar.readAllStandardError().toStdString();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("ZUVGO_CANAL_DIR"), dir.filePath(QStringLiteral("canal")));
        env.remove(QStringLiteral("ZUVGO_QUVA_INI"));
    }

    // Starts the stand-in as `./run.sh demo` does, logged in as the demo user, with more arguments.
    void Inicia(QProcess &p, const QStringList &mais = {}) {
        p.setProcessEnvironment(env);
        p.start(principal, QStringList{QStringLiteral("--demo"), demo, QStringLiteral("--login"),
                                       QStringLiteral("demo")} +
                               mais);
    }
};
