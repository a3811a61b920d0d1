#pragma once
// The certificate configuration of one user: loads what is configured, validates the entries,
// reads an "A1" file (PKCS#12) in memory or imports its three PEM files, and writes one
// DG_SENHA_ASSINATURA row (the password and the texts holding the private key enciphered with the
// installation's key). Inputs come through the parameter bag under "Param..." names.
#include "court/client/certificates/ProgressoHandler.h"
#include "foundation/core/DMBaseZUVGO.h"
#include "foundation/utils/CifraSegredos.h"
#include "model/Repositorios.h"

#include <QDateTime>
#include <functional>

class TDMConfiguracaoCertificadoDigital : public TDMBaseZUVGO {
    Q_OBJECT
public:
    // `repositorio` null: the factory's on DMConexoes; `agora` empty: the clock; `segredos` null:
    // the court session's, else the default key file.
    explicit TDMConfiguracaoCertificadoDigital(
        QObject *parent = nullptr, std::shared_ptr<ICertificadoUsuarioRepositorio> repositorio = {},
        std::function<QDateTime()> agora = {}, const TCifraSegredos *segredos = nullptr);

    // Fills "ParamTipoCertificadoValue" and the four presence parameters ("OK"/"NE").
    std::shared_ptr<IRespostaMetodo> CarregarCertificadoUsuario(const QString &LoginUsuario);
    // Reports through the handler given by SetProgresso.
    std::shared_ptr<IRespostaMetodo> SalvarConfiguracao();
    // Only for A1 (kind 0); every failure numbered "n - ".
    std::shared_ptr<IRespostaMetodo> ValidarCampos(int TipoCertificado, int TipoGeracao,
                                                   bool DetectarOpenSSL);
    // The first installed program whose name begins with "openssl" and whose folder exists.
    static QString GetInstalacaoOpenSSL();

    void SetProgresso(std::shared_ptr<IProgressoHandler> progresso) { FProgresso = std::move(progresso); }
    int RecNoCertificado() const { return FRecNoCertificado; }
    const TListaCertificadosUsuario *CertificadosUsuario() const { return m_certificados.get(); }

private:
    IProgressoHandler &Progresso();
    std::shared_ptr<ICertificadoUsuarioRepositorio> Repositorio() const;
    QDateTime Agora() const { return m_agora ? m_agora() : QDateTime::currentDateTime(); }

    std::shared_ptr<ICertificadoUsuarioRepositorio> m_repositorio;
    std::function<QDateTime()> m_agora;
    TCifraSegredos m_segredos;
    std::unique_ptr<TListaCertificadosUsuario> m_certificados;
    int FRecNoCertificado = -1;
    std::shared_ptr<IProgressoHandler> FProgresso;
};
