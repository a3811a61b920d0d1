#pragma once
// The session data module (single instance `DMSessao`), created by the main window: the connection
// definitions loaded at start-up, the connected user, the service container, the client record
// (reloaded when it is ten minutes old) and the main entity.
#include "foundation/core/ConfDb.h"
#include "model/DefinicoesConexoes.h"
#include "model/Modelos.h"
#include "model/Repositorios.h"
#include "model/Servicos.h"
#include "model/Usuario.h"

#include <QDateTime>
#include <QObject>
#include <functional>
#include <memory>

class TDMSessao : public QObject {
    Q_OBJECT
public:
    // `conexao`: where the client record and the main entity are read (default: DMConexoes.ConexaoQUVA).
    explicit TDMSessao(QObject *parent = nullptr, TFDConnection *conexao = nullptr);
    ~TDMSessao() override;

    static TDMSessao *Instancia();

    // The connection definitions the start-up loads from the suite's INI file.
    TDefinicoesConexoes &Conexao() { return m_conexao; }
    const TDefinicoesConexoes &Conexao() const { return m_conexao; }
    // Full parameters; where one names a database it takes precedence over Conexao().
    TParametrosConexoesSessao &ParametrosConexoes() { return m_parametros; }
    const TParametrosConexoesSessao &ParametrosConexoes() const { return m_parametros; }

    std::shared_ptr<IUsuario> UsuarioConectado() const { return FUsuarioConectado; }
    void SetUsuarioConectado(std::shared_ptr<IUsuario> usuario) { FUsuarioConectado = std::move(usuario); }

    std::shared_ptr<IServicos> Servicos() const { return m_servicos; }

    // The client record; read on first use and again when ten minutes or more have passed since the
    // last read. An empty CADCLI gives an empty record.
    const TCliente &Cliente();
    const TCliente &GetCliente() { return Cliente(); }
    // Forgets the record so that the next read goes to the database.
    void InvalidarCliente() { m_clienteLidoEm = QDateTime(); }

    // The main entity, loaded on first use (raises "Entidade principal não foi definida.").
    const TEntidade &EntidadePrincipal();

    // Clock of the client-record age (tests give their own).
    void SetRelogio(std::function<QDateTime()> relogio) { m_relogio = std::move(relogio); }
    static constexpr int kValidadeClienteSegundos = 10 * 60;

    // The connected user; public as the configuration module reads it by this name.
    std::shared_ptr<IUsuario> FUsuarioConectado;

private:
    TFDConnection *ConexaoDados() const;
    QDateTime Agora() const { return m_relogio ? m_relogio() : QDateTime::currentDateTime(); }

    TFDConnection *m_conexaoDados;
    TDefinicoesConexoes m_conexao;
    TParametrosConexoesSessao m_parametros;
    std::shared_ptr<IServicos> m_servicos;
    TCliente m_cliente;
    QDateTime m_clienteLidoEm;
    std::unique_ptr<TEntidade> m_entidadePrincipal;
    std::function<QDateTime()> m_relogio;
};

// The single instance, as the callers name it (null before the main window creates it).
extern TDMSessao *DMSessao;
