#pragma once
// Stand-in of the suite's main program on the login-handoff channel: listens under the main
// program's window-class name and answers each request record for the user it was given.
#include "shell/CanalLocal.h"
#include "shell/ConfiguracaoHandoff.h"

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

class TModuloPrincipalSimulado : public QObject {
    Q_OBJECT
public:
    enum class TModo {
        Normal,    // echoes the request key
        EcoErrado, // echoes another key
        Desligar,  // hangs up without a reply
    };

    struct TUsuario {
        QString Login;
        QString Senha;
        QString Nome;
        QString Codigo;
        QString VersaoFB = QStringLiteral("3.0");
        QString Status = QStringLiteral("T"); // "F": nobody logged in
    };

    explicit TModuloPrincipalSimulado(const TConfiguracaoHandoff &config, QObject *parent = nullptr);
    ~TModuloPrincipalSimulado() override;

    // Prepares the user's channel folder and listens. Raises ECanalLocal when it cannot.
    void Iniciar();
    QString CaminhoSocket() const;

    void SetUsuario(const TUsuario &u) { m_usuario = u; }
    void SetModo(TModo m) { m_modo = m; }
    void SetLeitorUidPar(TCanalLocal::TLeitorUidPar leitor) { m_leitorUid = std::move(leitor); }

    int Atendidas() const { return m_atendidas; }
    // The last request as the stand-in deciphered it.
    QString UltimoModulo() const { return m_ultimoModulo; }
    QString UltimaChave() const { return m_ultimaChave; }

private:
    void Atender(QLocalSocket *socket);

    TConfiguracaoHandoff m_config;
    QLocalServer *m_server = nullptr;
    TUsuario m_usuario;
    TModo m_modo = TModo::Normal;
    TCanalLocal::TLeitorUidPar m_leitorUid;
    int m_atendidas = 0;
    QString m_ultimoModulo, m_ultimaChave;
};
