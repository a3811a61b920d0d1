#pragma once
// The certificate in use of a court session and whom it belongs to. A certificate without a user
// is the maker's shared certificate, which addresses the court's test environment.
#include "model/CertificadoUsuario.h"
#include "model/Usuario.h"

#include <memory>

class TCertificadoDigitalManager {
public:
    // `usuario` null: the maker's shared certificate.
    TCertificadoDigitalManager(std::unique_ptr<TCertificadoUsuario> certificado,
                               std::shared_ptr<IUsuario> usuario)
        : m_certificado(std::move(certificado)), m_usuario(std::move(usuario)) {}
    virtual ~TCertificadoDigitalManager() = default;

    // Owned by the manager; null when none was given.
    virtual const TCertificadoUsuario *GetCertificadoUsuario() const { return m_certificado.get(); }
    virtual bool IsCertificadoKestrova() const { return !m_usuario; }
    std::shared_ptr<IUsuario> Usuario() const { return m_usuario; }

private:
    std::unique_ptr<TCertificadoUsuario> m_certificado;
    std::shared_ptr<IUsuario> m_usuario;
};
