#pragma once
// The session side of the main window's services: the session data module, its connection
// definitions and its connected user.
#include "foundation/db/DbDriver.h"
#include "shell/ServicosPrincipal.h"

#include <QObject>

class TFDConnection;
#include <functional>
#include <optional>

class TSessaoPrincipal {
public:
    TSessaoPrincipal();
    ~TSessaoPrincipal();
    TSessaoPrincipal(const TSessaoPrincipal &) = delete;
    TSessaoPrincipal &operator=(const TSessaoPrincipal &) = delete;

    // Creates the session data module (TDMSessao), owned by this object.
    void Criar();
    // Puts the connection definitions into the session and into the four connections' module.
    void DefinirConexoes(const QString &caminhoIni, const TConnectionParams &quva,
                         const TConnectionParams &pcasp, const TConnectionParams &tabdef,
                         const std::optional<TConnectionParams> &tasmor);
    // The session's connected user for the login, loaded through the users repository on `conexao`
    // (null: the repository's default, the main connection of the four).
    TDadosUsuarioCarregado CarregarUsuario(const QString &login, TFDConnection *conexao);

    // The data module of the four connections, and the end of the program when it cannot work.
    static QObject *CriarDMConexoes();
    static void SetFinalizarConexoes(std::function<void(const QString &mensagem)> finalizar);

private:
    QObject *m_sessao = nullptr;
};
