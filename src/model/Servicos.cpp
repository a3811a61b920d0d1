/*
 * Decides whether the connected user passes a named policy. The container holds one authorization
 * service for its whole life; that service keeps a source of users and a map from normalised names
 * to predicates. Each check asks the source again, so a change of user needs no new container.
 */
#include "model/Servicos.h"

namespace {

class TServicos : public IServicos {
public:
    explicit TServicos(TFonteUsuario usuario)
        : m_autorizacao(std::make_shared<TAutorizarServicoAutorizacao>(std::move(usuario))) {}
    std::shared_ptr<IAutorizarServicoAutorizacao> Autorizacao() const override { return m_autorizacao; }

private:
    std::shared_ptr<IAutorizarServicoAutorizacao> m_autorizacao;
};

} // namespace

bool TPoliticasAutorizacao::ProgramadorOuSuporte(const IUsuario &usuario) {
    // "  Programador WEB " becomes "programador web" and matches; the whole position must match,
    // not a part of it.
    const QString cargo = usuario.Cargo().trimmed().toCaseFolded();
    return cargo == QLatin1String("programador") || cargo == QLatin1String("suporte tecnico") ||
           cargo == QLatin1String("programador web");
}

TAutorizarServicoAutorizacao::TAutorizarServicoAutorizacao(TFonteUsuario usuario)
    : m_usuario(std::move(usuario)) {
    RegistrarPolitica(TPoliticasAutorizacao::UsuarioProgramadorOuSuporte(),
                      &TPoliticasAutorizacao::ProgramadorOuSuporte);
}

bool TAutorizarServicoAutorizacao::Autorizar(const QString &politica) const {
    // Holding the pointer here keeps the user alive until the policy has answered.
    const std::shared_ptr<IUsuario> usuario = m_usuario ? m_usuario() : nullptr;
    if (!usuario)
        return false;
    auto it = m_politicas.constFind(Chave(politica));
    // An empty function may be registered: PoliticaRegistrada then says true, but the check is
    // denied rather than calling it.
    if (it == m_politicas.constEnd() || !it.value())
        return false;
    return it.value()(*usuario);
}

void TAutorizarServicoAutorizacao::RegistrarPolitica(const QString &nome, TPoliticaAutorizacao politica) {
    // Inserting under an existing key replaces the earlier policy.
    m_politicas.insert(Chave(nome), std::move(politica));
}

bool TAutorizarServicoAutorizacao::PoliticaRegistrada(const QString &nome) const {
    return m_politicas.contains(Chave(nome));
}

std::shared_ptr<IServicos> TServicosFactory::Novo(TFonteUsuario usuario) {
    return std::make_shared<TServicos>(std::move(usuario));
}
