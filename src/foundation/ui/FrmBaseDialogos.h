#pragma once
// Dialog bases: a client panel over a footer of two right-aligned buttons.
#include "foundation/ui/FrmBaseZUVGO.h"

#include <QFrame>
#include <QPushButton>

// A dialog border with a title and no border icons: the window is left through its own buttons.
inline Qt::WindowFlags DialogoSemIconesDeBorda() {
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}

// "Cancelar" and "Confirmar", 90 pixels wide. "Confirmar" gives the OK modal result,
// "Cancelar" closes the dialog (Cancel).
class TFrmBaseConfirmarCancelar : public TFrmBaseZUVGO {
    Q_OBJECT
public:
    explicit TFrmBaseConfirmarCancelar(QWidget *parent = nullptr);

    QFrame *pnlCentro;
    QFrame *pnlRodape;
    QPushButton *btnCancelar;
    QPushButton *btnConfirmar;

protected:
    // Overrides may validate first and call the base to close with OK.
    virtual void BtnConfirmarClick();
    virtual void BtnCancelarClick();
};

// "Salvar" and "Fechar", 90 by 30 pixels, right-aligned, under a line at the footer's top.
// The derived window supplies what "Salvar" does; "Fechar" closes the window.
class TFrmBaseSalvarFechar : public TFrmBaseZUVGO {
    Q_OBJECT
public:
    explicit TFrmBaseSalvarFechar(QWidget *parent = nullptr);

    QFrame *pnlCentro;
    QFrame *pnlRodape;
    QFrame *linRodape;
    QPushButton *btnSalvar;
    QPushButton *btnFechar;

protected:
    virtual void BtnSalvarClick() {}
    virtual void BtnFecharClick();
};
