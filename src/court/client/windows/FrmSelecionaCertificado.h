#pragma once
// The choice, by a court representative, of whose certificate the court session uses: one of the
// suite's users with the kind of certificate each registered, or, for support staff only, the
// maker's shared certificate from a folder that is a setting (no default) or chosen by hand.
#include "foundation/core/DMBaseZUVGO.h"
#include "foundation/data/ClientDataSet.h"
#include "foundation/ui/FrmBaseDialogos.h"
#include "model/Repositorios.h"

#include <QLabel>
#include <QTableView>
#include <functional>

class TDMSelecionaCertificado : public TDMBaseZUVGO {
    Q_OBJECT
public:
    // `conexao` null: DMConexoes.ConexaoQUVA.
    explicit TDMSelecionaCertificado(QObject *parent = nullptr, TFDConnection *conexao = nullptr);
    void ListarUsuarios();
    // Success when "cert.pem", "cert_nokeys.pem" and "server.key" are all in the folder.
    std::shared_ptr<IRespostaMetodo> ExisteArquivosCertificadoKestrova(const QString &Caminho) const;

    TClientDataSet qryUsuarios;

private:
    std::shared_ptr<ICertificadoUsuarioRepositorio> FCertificadoUsuarioRepositorio;
};

class TFrmSelecionaCertificado : public TFrmBaseConfirmarCancelar {
    Q_OBJECT
public:
    // `pastaKestrova`: the configured folder of the shared certificate (may be empty).
    explicit TFrmSelecionaCertificado(QWidget *parent = nullptr, TFDConnection *conexao = nullptr,
                                      QString pastaKestrova = {});

    bool UsarCertificadoKestrova = false;
    QString GetCaminhoCertificadoKestrova() const { return CaminhoCertificadoKestrova; }
    // The chosen user's LOGIN and NOME (empty without rows).
    QString LoginSelecionado() const;
    QString NomeSelecionado() const;

    // Seam of the folder picker (default: the system's folder dialog); empty means cancelled.
    std::function<QString(const QString &inicial)> EscolherPasta;

    TDMSelecionaCertificado *FDM;
    QTableView *grdUsuarios;
    QPushButton *btnCertificadoKestrova;

protected:
    // With the flag of its parameters, the user confirms that leaving ends the court module.
    bool ConfirmarSaida() override;
    void FormShow() override;
    void BtnCancelarClick() override;
    void BtnCertificadoKestrovaClick();

private:
    QString CaminhoCertificadoKestrova;
};
