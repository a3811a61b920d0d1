#pragma once
// "Assinatura relatórios": per entity, the left, centre and right signers of the annex reports, edited
// over the signature module and saved as the stored document.
#include "registers/annex/AssinaturaRelatorios.h"
#include "registers/ui/FrmBaseConfigura.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTableView;

class TFrmAssinaturaRelatorios : public TFrmBaseConfigura {
    Q_OBJECT
public:
    explicit TFrmAssinaturaRelatorios(QWidget *parent = nullptr, TFDConnection *conexao = nullptr);
    ~TFrmAssinaturaRelatorios() override;

    TDMAssinaturaRelatorios &DM() { return *m_dm; }

    struct TPainel {
        QGroupBox *Grupo = nullptr;
        QCheckBox *Mostrar = nullptr;
        QComboBox *Redefinir = nullptr;
        QLineEdit *Nome = nullptr, *Cargo = nullptr, *Documento = nullptr;
    };
    TPainel Paineis[3]; // left, centre, right
    QTableView *grdEntidades = nullptr;
    QLabel *lblEntidade = nullptr;
    QPushButton *btnCopiar = nullptr;
    TDataSource *dsEntidades = nullptr;

    void btnAlterarClick();
    void btnConfirmarClick();
    void btnCancelarClick();
    void btnCopiarClick();
    // "Redefinir para:" of a position: the office's signer of the current entity.
    void cboRedefinirAssinaturaChange(int posicao);

protected:
    void FormShow() override;
    void dsConfiguracaoStateChange() override;

private:
    void CarregarCargos();
    void Mostrar();                                                     // the current row into the panels
    void Gravar(int posicao, const char *campo, const QVariant &valor); // a panel's change into the row
    void SomenteLeitura(bool leitura);

    std::unique_ptr<TDMAssinaturaRelatorios> m_dm;
    bool m_mostrando = false;
};
