#pragma once
// "Configuração certificado digital": what is configured for the user and the entry of a new
// certificate ("A1" file with its password, PEM texts made in memory or imported by hand; or "A3").
// Thin over TDMConfiguracaoCertificadoDigital; closes with OK only after a successful save.
#include "court/client/certificates/DMConfiguracaoCertificadoDigital.h"
#include "foundation/ui/FrmBaseDialogos.h"
#include "model/ColareSessao.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

class TFrmConfiguraCertificadoDigital : public TFrmBaseSalvarFechar {
    Q_OBJECT
public:
    explicit TFrmConfiguraCertificadoDigital(QWidget *parent = nullptr, TFDConnection *conexao = nullptr);
    ~TFrmConfiguraCertificadoDigital() override;

    TDMConfiguracaoCertificadoDigital *FDM;

    QLabel *lblTipoCertificadoValue, *lblCertPfxValue, *lblCertPemValue, *lblCertNoKeysPemValue,
        *lblServerKeyValue;
    QLabel *lblNovaConfiguracao;
    QButtonGroup *rgpTipoCertificado, *rgpGeracaoArquivos, *rgpInstalacaoOpenSSL;
    QGroupBox *gpbCertificadoA1, *gpbInstalacaoOpenSSL, *gpbImportacaoManual;
    QLineEdit *edtCertificadoPfx, *edtSenhaCertificado, *edtInstalacaoOpenSSL;
    QLineEdit *edtArquivoCertPem, *edtArquivoCertNoKeysPem, *edtArquivoServerKey;
    QToolButton *btnCertificadoPfx, *btnVisualizarSenha, *btnInstalacaoOpenSSL;
    QToolButton *btnArquivoCertPem, *btnArquivoCertNoKeysPem, *btnArquivoServerKey;

protected:
    // With the flag of its parameters, the user confirms that leaving ends the court module.
    bool ConfirmarSaida() override;
    void FormShow() override;
    void BtnSalvarClick() override;
    void BtnFecharClick() override;

private:
    void ExibirCertificadoConfigurado(bool NovaConfiguracao);
    void rgpTipoCertificadoClick();
    void rgpGeracaoArquivosClick();
    void rgpInstalacaoOpenSSLClick();
    void btnVisualizarSenhaClick();

    bool FChamadoNoOnShow = false;
    std::unique_ptr<TConfiguracaoUsuarioColare> FConfigUsuario;
};
