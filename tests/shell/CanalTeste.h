#pragma once
// A private handoff channel for one test: its own folder and settings, and the stand-in main program.
#include "shell/ConfiguracaoHandoff.h"
#include "tools/quva-principal/ModuloPrincipalSimulado.h"

#include <QDir>
#include <QTemporaryDir>
#include <memory>

struct TCanalTeste {
    QTemporaryDir dir;
    TConfiguracaoHandoff config;
    std::unique_ptr<TModuloPrincipalSimulado> principal;

    TCanalTeste() {
        config.PastaCanal = QDir(dir.path()).filePath(QStringLiteral("canal"));
        config.TempoRespostaMs = 5000;
    }

    // Starts the stand-in, answering for `login`.
    TModuloPrincipalSimulado &Iniciar(const QString &login = QStringLiteral("demo"),
                                      const QString &status = QStringLiteral("T")) {
        principal = std::make_unique<TModuloPrincipalSimulado>(config);
        TModuloPrincipalSimulado::TUsuario u;
        u.Login = login;
        u.Senha = QStringLiteral("s3nh@");
        u.Nome = QStringLiteral("Usuário Demonstração");
        u.Codigo = QStringLiteral("7");
        u.VersaoFB = QStringLiteral("3.0.11");
        u.Status = status;
        principal->SetUsuario(u);
        principal->Iniciar();
        return *principal;
    }
};
