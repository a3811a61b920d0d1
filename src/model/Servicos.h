#pragma once
// The session's service container and its authorization service: named access policies judged
// on the connected user.
#include "model/Usuario.h"

#include <QMap>
#include <functional>
#include <memory>

// A named access policy: its verdict on a user.
using TPoliticaAutorizacao = std::function<bool(const IUsuario &)>;

class IAutorizarServicoAutorizacao {
public:
    virtual ~IAutorizarServicoAutorizacao() = default;
    // False with no user attached or a policy name (trimmed, case-folded) that is not registered;
    // otherwise the policy's verdict on the user.
    virtual bool Autorizar(const QString &politica) const = 0;
    virtual void RegistrarPolitica(const QString &nome, TPoliticaAutorizacao politica) = 0;
    virtual bool PoliticaRegistrada(const QString &nome) const = 0;
};

class IServicos {
public:
    virtual ~IServicos() = default;
    virtual std::shared_ptr<IAutorizarServicoAutorizacao> Autorizacao() const = 0;
};

// Policies every container registers.
class TPoliticasAutorizacao {
public:
    static QString UsuarioProgramadorOuSuporte() { return QStringLiteral("UsuarioProgramadorOuSuporte"); }
    // The maker's programmers and support staff, by position ("programador", "suporte tecnico",
    // "programador web"), compared without case.
    static bool ProgramadorOuSuporte(const IUsuario &usuario);
};

// Source of the user the policies judge (the session's connected user); may give none.
using TFonteUsuario = std::function<std::shared_ptr<IUsuario>()>;

class TAutorizarServicoAutorizacao : public IAutorizarServicoAutorizacao {
public:
    explicit TAutorizarServicoAutorizacao(TFonteUsuario usuario);
    bool Autorizar(const QString &politica) const override;
    void RegistrarPolitica(const QString &nome, TPoliticaAutorizacao politica) override;
    bool PoliticaRegistrada(const QString &nome) const override;

private:
    static QString Chave(const QString &nome) { return nome.trimmed().toCaseFolded(); }
    TFonteUsuario m_usuario;
    QMap<QString, TPoliticaAutorizacao> m_politicas;
};

class TServicosFactory {
public:
    // A container whose policies judge the user given by the source.
    static std::shared_ptr<IServicos> Novo(TFonteUsuario usuario);
};
