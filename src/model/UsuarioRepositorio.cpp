// Users (SENHA).
#include "foundation/utils/EvCriptografa.h"
#include "model/RepositorioBase.h"
#include "model/Repositorios.h"

namespace {

class TUsuarioRepositorio : public IUsuarioRepositorio, private TRepositorioBase {
public:
    using TRepositorioBase::TRepositorioBase;

    void CarregarPorLogin(const QString &Login, IUsuario *Usuario) override {
        if (!Usuario)
            throw EZuvError(QStringLiteral("Usuário não foi inicializado."));
        // Cleared before the search, so an unknown login leaves an empty user instead of the data
        // of the one loaded before.
        Usuario->Limpar();
        // Both sides are trimmed and lowercased: " Ana " finds "ANA". This query only gives the
        // code; the next one loads the row by it.
        auto cod = Abrir(QStringLiteral("SELECT CODIGO FROM SENHA WHERE LOWER(TRIM(LOGIN)) = :LOGIN"),
                         {{QStringLiteral("LOGIN"), Login.trimmed().toLower()}});
        if (cod->IsEmpty())
            return;
        auto q = Abrir(QStringLiteral("SELECT * FROM SENHA WHERE CODIGO = :CODIGO"),
                       {{QStringLiteral("CODIGO"), cod->FieldByName(QStringLiteral("CODIGO")).Value()}});
        if (!q->IsEmpty())
            Usuario->LoadFromDataSet(*q);
    }
};

} // namespace

QString IUsuarioRepositorio::DecifrarPermissao(const QString &permissao) {
    if (permissao.trimmed().isEmpty())
        return {};
    // Text that fails to decipher with EZuvError gives the same empty result as a blank one; other
    // exceptions pass through to the caller.
    try {
        return TEvCriptografa(TEvCriptografa::DefaultKey()).CriptoBinToText(permissao.trimmed());
    } catch (const EZuvError &) {
        return {};
    }
}

std::shared_ptr<IUsuarioRepositorio> TQUVARepositorioFactory::UsuarioRepositorio(TFDConnection *conexao) {
    return std::make_shared<TUsuarioRepositorio>(conexao);
}
