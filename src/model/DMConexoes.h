#pragma once
// The data module of the four database connections, created at start-up and alive for the whole
// run (single instance `DMConexoes`): the accounting database of the exercise, the chart of accounts
// (TCE_PCASP.FDB), the table definitions (TABDEF.FDB) and the payroll system (Tasmor.FDB).
// Nothing connects at creation: each connection takes its parameters from the session just before
// it connects. When the Firebird client library is
// missing, creation tells the user and ends the program.
#include "foundation/db/FDConnection.h"
#include "model/DefinicoesConexoes.h"

#include <QObject>
#include <QPointer>
#include <functional>

class TDMConexoes : public QObject {
    Q_OBJECT
public:
    // Before each connects it takes, from DMSessao, the full parameters of ParametrosConexoes() when
    // they name a database, else server, port and database of Conexao() (the INI definitions: main,
    // table definitions, chart of accounts). `parametros` replaces DMSessao as the source (tests).
    // A connection with nothing defined keeps the parameters it has.
    explicit TDMConexoes(QObject *parent = nullptr,
                         std::function<const TParametrosConexoesSessao *()> parametros = {});
    ~TDMConexoes() override;

    // Read committed, each statement committed by itself.
    TFDConnection *ConexaoQUVA() { return &m_quva; }
    TFDConnection *ConexaoPCASP() { return &m_pcasp; }
    TFDConnection *ConexaoTABDEF() { return &m_tabdef; }
    TFDConnection *ConexaoTasmor() { return &m_tasmor; }

    // The single instance (the last one created and still alive), or null.
    static TDMConexoes *Instancia();

    // The message shown when the client library is missing.
    static QString MensagemBibliotecaAusente();
    // True when the Firebird client library can be loaded.
    static bool BibliotecaClienteDisponivel();
    // Seams for tests: the library check and the end of the program (default: show the error
    // through the dialog service, then QCoreApplication::exit(1) and std::exit(1)).
    static void SetVerificadorBiblioteca(std::function<bool()> verificador);
    static void SetFinalizarPrograma(std::function<void(const QString &mensagem)> finalizar);

private:
    void Configurar(TFDConnection &c, const QString &nome, TTipoConexaoSuite tipo);

    std::function<const TParametrosConexoesSessao *()> m_parametros;
    TFDConnection m_quva, m_pcasp, m_tabdef, m_tasmor;
};

// The single instance, as the callers name it (null before start-up creates it).
extern TDMConexoes *DMConexoes;
