#pragma once
// Users of the suite (table SENHA): the ordinary system user and the court representative, whose
// login begins with "@".
#include "model/Modelo.h"

#include <memory>

enum class TTipoUsuarioQUVA { Usuario = 0, Representante = 1, Master = 2 };

class IUsuario {
public:
    virtual ~IUsuario() = default;
    virtual QString Codigo() const = 0; // SENHA.CODIGO
    virtual QString Login() const = 0;
    virtual QString Cargo() const = 0;
    virtual QString Nome() const = 0;
    virtual QString Permissao() const = 0; // as stored (enciphered with the user table's cipher)
    virtual TTipoUsuarioQUVA TipoUsuarioQUVA() const = 0;

    // Back to the defaults of a new object (every text empty).
    virtual void Limpar() = 0;
    // Fills the user from a SENHA row.
    virtual void LoadFromDataSet(TClientDataSet &ds) = 0;
};

// Shared state of both kinds of user.
class TUsuarioBase : public IUsuario, public TModel {
public:
    QString Codigo() const override { return m_codigo; }
    QString Login() const override { return m_login; }
    QString Cargo() const override { return m_cargo; }
    QString Nome() const override { return m_nome; }
    QString Permissao() const override { return m_permissao; }
    void Limpar() override;
    void LoadFromDataSet(TClientDataSet &ds) override { TModel::LoadFromDataSet(ds); }

    void SetCodigo(const QString &v) { m_codigo = v; }
    void SetLogin(const QString &v) { m_login = v; }
    void SetCargo(const QString &v) { m_cargo = v; }
    void SetNome(const QString &v) { m_nome = v; }
    void SetPermissao(const QString &v) { m_permissao = v; }

protected:
    void DoLoadFromDataSet(TClientDataSet &ds) override;
    void DoSaveToDataSet(TClientDataSet &ds) const override;

private:
    QString m_codigo, m_login, m_cargo, m_nome, m_permissao;
};

// An ordinary user of the system; a login beginning with "@" makes it a representative, and the
// master kind is given by the caller.
class TUsuarioQUVA : public TUsuarioBase {
public:
    static std::shared_ptr<TUsuarioQUVA> Create() { return std::make_shared<TUsuarioQUVA>(); }
    QString ClassName() const override { return QStringLiteral("TUsuarioQUVA"); }
    TTipoUsuarioQUVA TipoUsuarioQUVA() const override;
    void SetTipoUsuarioQUVA(TTipoUsuarioQUVA tipo) { m_tipo = tipo; }

private:
    TTipoUsuarioQUVA m_tipo = TTipoUsuarioQUVA::Usuario;
};

// A court representative.
class TUsuarioRepresentante : public TUsuarioBase {
public:
    static std::shared_ptr<TUsuarioRepresentante> Create() {
        return std::make_shared<TUsuarioRepresentante>();
    }
    QString ClassName() const override { return QStringLiteral("TUsuarioRepresentante"); }
    TTipoUsuarioQUVA TipoUsuarioQUVA() const override { return TTipoUsuarioQUVA::Representante; }
};

class TUsuarioFactory {
public:
    // A representative for a login beginning with "@" (after trimming), else an ordinary user.
    static std::shared_ptr<IUsuario> NovoPorLogin(const QString &login);
    static bool LoginRepresentante(const QString &login) {
        return login.trimmed().startsWith(QLatin1Char('@'));
    }
};
