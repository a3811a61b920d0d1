#pragma once
// The demo municipality's databases for tests. Building them takes seconds, and CTest runs every test
// in a process of its own, so they are built once per test run (CTest fixture build_test_demo, folder
// in $ZUVGO_TEST_DEMO) or, for a test program run by hand, once per process; every test then takes a
// copy of the whole folder, so it sees what a fresh build of its own would give.
// Header only: the build it falls back on is zuv_demodata's, which only its users link.
#include "support/CopiaArquivo.h"
#include "foundation/db/DatabaseBuilder.h"
#include "tools/dbtool/DemoData.h"
#include "tools/dbtool/DemoPasta.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QTemporaryDir>
#include <stdexcept>

namespace demo_testes {

// The pristine demo folder; tests copy it and never write into it.
inline QString PastaModelo() {
    static QMutex mutex;
    static QString pasta;
    QMutexLocker lock(&mutex);
    if (!pasta.isEmpty())
        return pasta;
    // the run's folder, when its build finished and is of the scripts' schema
    const QString daExecucao = qEnvironmentVariable("ZUVGO_TEST_DEMO");
    if (!daExecucao.isEmpty() && QFileInfo::exists(QDir(daExecucao).filePath(QStringLiteral("completa")))) {
        const QString bancos = QDir(daExecucao).filePath(QStringLiteral("bancos"));
        if (VersaoDaPasta(bancos) == VersaoEsquema(TDatabaseBuilder().ScriptDir())) {
            pasta = bancos;
            return pasta;
        }
    }
    static QTemporaryDir construida(QDir::tempPath() + QStringLiteral("/zuvgo-demo-XXXXXX"));
    if (!construida.isValid())
        throw std::runtime_error("cannot create the demo's folder");
    for (const QString &f : BuildDemoDatabases(TDatabaseBuilder(), construida.path()))
        TDatabaseBuilder::SetForcedWrites(f, false);
    pasta = construida.path();
    return pasta;
}

namespace detalhe {
inline void CopiaPasta(const QString &origem, const QString &destino) {
    if (!QDir().mkpath(destino))
        throw std::runtime_error(("cannot create " + destino).toStdString());
    const QDir o(origem), d(destino);
    for (const QFileInfo &i : o.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                              QDir::NoDotAndDotDot)) {
        const QString alvo = d.filePath(i.fileName());
        if (i.isDir())
            CopiaPasta(i.absoluteFilePath(), alvo);
        else if (!CopiaArquivo(i.absoluteFilePath(), alvo))
            throw std::runtime_error(("cannot copy the demo's " + i.absoluteFilePath()).toStdString());
        // the same modes as the build gives (the court's keys are the owner's alone)
        QFile::setPermissions(alvo, i.permissions());
    }
}
} // namespace detalhe

// A fresh demo in `destino` (created when missing): every file and folder of the pristine one.
inline void CopiaDemo(const QString &destino) {
    detalhe::CopiaPasta(PastaModelo(), destino);
}

} // namespace demo_testes
