/*
 * Copies the user's fields to and from a dataset row, and tells a representative from an ordinary
 * user by the login.
 */
#include "model/Usuario.h"

void TUsuarioBase::Limpar() {
    m_codigo.clear();
    m_login.clear();
    m_cargo.clear();
    m_nome.clear();
    m_permissao.clear();
}

// Overwrites all five fields; the column names must match those in DoSaveToDataSet.
void TUsuarioBase::DoLoadFromDataSet(TClientDataSet &ds) {
    m_codigo = LerTexto(ds, QStringLiteral("CODIGO"));
    m_login = LerTexto(ds, QStringLiteral("LOGIN"));
    m_cargo = LerTexto(ds, QStringLiteral("CARGO"));
    m_nome = LerTexto(ds, QStringLiteral("NOME"));
    m_permissao = LerTexto(ds, QStringLiteral("PERMISSAO"));
}

void TUsuarioBase::DoSaveToDataSet(TClientDataSet &ds) const {
    GravarTexto(ds, QStringLiteral("CODIGO"), m_codigo);
    GravarTexto(ds, QStringLiteral("LOGIN"), m_login);
    GravarTexto(ds, QStringLiteral("CARGO"), m_cargo);
    GravarTexto(ds, QStringLiteral("NOME"), m_nome);
    GravarTexto(ds, QStringLiteral("PERMISSAO"), m_permissao);
}

TTipoUsuarioQUVA TUsuarioQUVA::TipoUsuarioQUVA() const {
    // The login is tested on every call and goes before m_tipo, so "@ana" stays a representative
    // even after Master was set.
    if (TUsuarioFactory::LoginRepresentante(Login()))
        return TTipoUsuarioQUVA::Representante;
    return m_tipo;
}

// The login only picks the class: the object returned is still empty, and the caller fills it.
std::shared_ptr<IUsuario> TUsuarioFactory::NovoPorLogin(const QString &login) {
    if (LoginRepresentante(login))
        return TUsuarioRepresentante::Create();
    return TUsuarioQUVA::Create();
}
