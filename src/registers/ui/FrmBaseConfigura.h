#pragma once
// Base of the configuration windows that edit one dataset: a header with "Alterar", a central
// panel for the derived window's edit controls and a footer with "Confirmar", "Cancelar" and
// "Fechar". The derived window binds dsConfiguracao to its dataset and connects the buttons; the
// base only keeps them enabled by the dataset's state and leaves the central panel read-only on show.
#include "foundation/ui/FrmBaseZUVGO.h"
#include "registers/core/DataSource.h"

#include <QFrame>
#include <QPushButton>

class TFrmBaseConfigura : public TFrmBaseZUVGO {
    Q_OBJECT
public:
    explicit TFrmBaseConfigura(QWidget *parent = nullptr);

    TDataSource *dsConfiguracao;
    QFrame *pnlFrmBaseConfiguraCabecalho;
    QPushButton *btnAlterar;
    QFrame *pnlFrmBaseConfiguraCentro;
    QFrame *pnlFrmBaseConfiguraRodape;
    QPushButton *btnConfirmar;
    QPushButton *btnCancelar;
    QPushButton *btnFechar;

protected:
    void FormShow() override;
    // "Alterar" (and "Fechar") while a bound dataset is not being edited; "Confirmar" (and
    // "Cancelar") while it is.
    virtual void dsConfiguracaoStateChange();
    // "Fechar" is off while editing; a close by other means asks before the edit is dropped.
    bool ConfirmarSaida() override;
};
