#pragma once
// The certificate in use of a court session and whom it belongs to: the maker's shared certificate
// (three PEM files in a folder; the court's test environment) or a user's registered certificate
// (DG_SENHA_ASSINATURA: the first valid "A1", else an "A3"). It also opens the certificate
// configuration and homologates a send made with an "A1" certificate.
#include "model/CertificadoUsuario.h"
#include "model/Repositorios.h"
#include "model/Usuario.h"

#include <QDateTime>
#include <functional>
#include <memory>

class TFDConnection;

class TCertificadoDigitalManager {
public:
    // Name prefix of the certificate file written for a homologation.
    static constexpr const char *kPrefixoPfxHomologacao = "certificado-homologacao-";
    // Removes such files left in the user's homologation folder (a crash leaves them behind).
    static void RemoverArquivosHomologacao(const QString &pastaUsuario);

    // Opens the configuration window for (user code, login, warn on close); true when a certificate
    // was saved. Supplied by the windows.
    using TConfigurador =
        std::function<bool(const QString &codigo, const QString &login, bool avisoNoFechar)>;

    // A record given as it is; `usuario` null: the maker's shared certificate.
    TCertificadoDigitalManager(std::unique_ptr<TCertificadoUsuario> certificado,
                               std::shared_ptr<IUsuario> usuario);
    // The shared certificate's folder; raises EArgumentException for a blank folder.
    explicit TCertificadoDigitalManager(const QString &DiretorioArquivosCertificadoKestrova);
    // The user's registered certificate; raises EArgumentException for a null user. `repositorio`
    // null: the factory's on DMConexoes; `agora` empty: the clock.
    explicit TCertificadoDigitalManager(std::shared_ptr<IUsuario> UsuarioAssociado,
                                        std::shared_ptr<ICertificadoUsuarioRepositorio> repositorio = {},
                                        std::function<QDateTime()> agora = {});
    virtual ~TCertificadoDigitalManager() = default;

    // Loaded on first call; owned by the manager; null when the user has no usable certificate.
    virtual const TCertificadoUsuario *GetCertificadoUsuario() const;
    virtual bool IsCertificadoKestrova() const { return !m_usuario; }
    std::shared_ptr<IUsuario> Usuario() const { return m_usuario; }
    QString DiretorioCertificadoKestrova() const { return m_diretorio; }

    // With the shared certificate true; else whether an A3 or a valid A1 with its PFX bytes and its
    // three PEM texts exists.
    bool UsuarioPossuiCertificadoCadastrado() const;

    void SetConfigurador(TConfigurador configurador) { m_configurador = std::move(configurador); }
    // False (after an error box) with the shared certificate or without a configurator; true when a
    // certificate was saved, which empties the record so that the next request reads it again.
    bool ConfigurarCertificadoDigital(bool MostrarAvisoNoFechar);

    // GETs the court's PDF of the receipt, signs it with the "A1" certificate through the signing
    // utility and PUTs it to the homologation route. Raises on any failure (no PDF, no PFX, no
    // signed PDF, a reply other than 200); the working files are removed on every path.
    void AssinarPDFEHomologarEnvio(const QString &SPC, const QString &SLP, const QString &reciboEnvio,
                                   const QString &mesRef, const QString &anoRef, const QString &colareID);

    // "dd/mm/yyyy hh:nn:ss" valid when not earlier than the moment (counted to the second);
    // "dd/mm/yyyy" through that whole day; anything else (blank included) not valid.
    static bool VencimentoValido(const QString &vencimento, const QDateTime &referencia);
    // Index of the certificate to use in the repository's order: the first A3 or valid one; -1.
    static int Escolher(const TListaCertificadosUsuario &lista, const QDateTime &referencia);
    static QString Referencia(const QDateTime &momento) {
        return momento.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }

    // A representative working with another user's certificate: one ADDLOG row naming both.
    static void RegistrarUsoPorRepresentante(TFDConnection *conexao, const IUsuario &representante,
                                             const IUsuario &dono);

protected:
    virtual void CarregarCertificadoKestrova() const;
    virtual void CarregarCertificadoCadastrado() const;

private:
    std::unique_ptr<TListaCertificadosUsuario> Listar(const QDateTime &referencia) const;
    QDateTime Agora() const { return m_agora ? m_agora() : QDateTime::currentDateTime(); }

    QString m_diretorio;
    std::shared_ptr<IUsuario> m_usuario;
    mutable std::unique_ptr<TCertificadoUsuario> m_certificado;
    std::shared_ptr<ICertificadoUsuarioRepositorio> m_repositorio;
    std::function<QDateTime()> m_agora;
    TConfigurador m_configurador;
};
