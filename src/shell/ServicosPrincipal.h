#pragma once
// What the main window asks of the data modules and the session, behind one interface so that the
// window can be built over the program's single instances or over a test's own.
#include <QString>
#include <memory>

class QWidget;

struct TDadosUsuarioCarregado {
    QString Codigo;
    QString Login;
    QString Cargo;
    QString Nome;
    QString Permissao;
};

struct TDadosCliente {
    QString Exercicio; // CADCLI.MEXER
    QString Estado;    // CADCLI.EST
};

class IServicosPrincipal {
public:
    virtual ~IServicosPrincipal() = default;
    // Creates the session data module.
    virtual void CriarSessao() = 0;
    // Loads the connection definitions of the suite's INI file into the session.
    virtual void CarregarConexoes() = 0;
    // Keeps the login as the module's current login.
    virtual void DefinirLoginModulo(const QString &login) = 0;
    // Creates the session's connected user for the login ("@..." a court representative) and loads
    // it through the users repository (opens the first connection).
    virtual TDadosUsuarioCarregado CarregarUsuario(const QString &login) = 0;
    // Connects the main database connection; raises with the database's reason.
    virtual void ConectarBase() = 0;
    // Re-opens the client record.
    virtual TDadosCliente LerCliente() = 0;
    // Creates the chart-of-accounts rules object for the state and exercise and keeps it with the
    // main data module.
    virtual void CriarRegrasPCASP(const TDadosCliente &cliente) = 0;
    // The module's caption on the window.
    virtual void CaptionForm(QWidget *form) = 0;
    // The suite's INI file (for the development login).
    virtual QString ArquivoQuvaIni() const = 0;
};
