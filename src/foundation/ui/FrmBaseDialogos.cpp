/*
 * Builds the two dialog bases, each a client panel that takes the spare height over a fixed footer
 * with two buttons. Clicks go through lambdas to virtual handlers, so a descendant's override is
 * what runs. Confirm and cancel leave a modal result in the base window, while the close button of
 * the other dialog only asks the window to close.
 */
#include "foundation/ui/FrmBaseDialogos.h"

#include "foundation/ui/Dialogs.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The parent must not be null, since its style supplies the icon. The object name matters beyond
// lookup: btnConfirmar and btnCancelar are among the names that browse mode disables and edit mode
// enables.
QPushButton *Botao(QWidget *pai, const QString &nome, const QString &texto, QStyle::StandardPixmap figura) {
    auto *b = new QPushButton(pai->style()->standardIcon(figura), texto, pai);
    b->setObjectName(nome);
    b->setFixedSize(90, 30);
    return b;
}

} // namespace

TFrmBaseConfirmarCancelar::TFrmBaseConfirmarCancelar(QWidget *parent) : TFrmBaseZUVGO(parent) {
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    pnlCentro = new QFrame(this);
    pnlCentro->setObjectName(QStringLiteral("pnlCentro"));
    pnlRodape = new QFrame(this);
    pnlRodape->setObjectName(QStringLiteral("pnlRodape"));
    pnlRodape->setFixedHeight(44);
    auto *rod = new QHBoxLayout(pnlRodape);
    // The margins leave 44 - 12 = 32 pixels of height for the 30-pixel buttons; taller buttons
    // need a taller footer.
    rod->setContentsMargins(6, 6, 6, 6);
    btnCancelar = Botao(pnlRodape, QStringLiteral("btnCancelar"), QStringLiteral("Cancelar"),
                        QStyle::SP_DialogCancelButton);
    btnConfirmar = Botao(pnlRodape, QStringLiteral("btnConfirmar"), QStringLiteral("Confirmar"),
                         QStyle::SP_DialogApplyButton);
    // The stretch comes first and takes the free width, which pushes both buttons to the right.
    rod->addStretch(1);
    rod->addWidget(btnCancelar);
    rod->addWidget(btnConfirmar);
    lay->addWidget(pnlCentro, 1);
    lay->addWidget(pnlRodape);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { BtnConfirmarClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { BtnCancelarClick(); });
}

// The result is set before the window closes, so FormClose does not ask ConfirmarSaida.
// SetModalResult already closes a modal window, and IsModal stays true until ShowModal has left
// its loop, so close is called here only for a modeless one.
void TFrmBaseConfirmarCancelar::BtnConfirmarClick() {
    SetModalResult(mrOk);
    if (!IsModal())
        close();
}

void TFrmBaseConfirmarCancelar::BtnCancelarClick() {
    SetModalResult(mrCancel);
    if (!IsModal())
        close();
}

TFrmBaseSalvarFechar::TFrmBaseSalvarFechar(QWidget *parent) : TFrmBaseZUVGO(parent) {
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    pnlCentro = new QFrame(this);
    pnlCentro->setObjectName(QStringLiteral("pnlCentro"));
    linRodape = new QFrame(this);
    linRodape->setObjectName(QStringLiteral("linRodape"));
    linRodape->setFrameShape(QFrame::HLine);
    linRodape->setFrameShadow(QFrame::Sunken);
    pnlRodape = new QFrame(this);
    pnlRodape->setObjectName(QStringLiteral("pnlRodape"));
    pnlRodape->setFixedHeight(44);
    auto *rod = new QHBoxLayout(pnlRodape);
    rod->setContentsMargins(6, 6, 6, 6);
    btnSalvar =
        Botao(pnlRodape, QStringLiteral("btnSalvar"), QStringLiteral("Salvar"), QStyle::SP_DialogSaveButton);
    btnFechar =
        Botao(pnlRodape, QStringLiteral("btnFechar"), QStringLiteral("Fechar"), QStyle::SP_DialogCloseButton);
    rod->addStretch(1);
    rod->addWidget(btnSalvar);
    rod->addWidget(btnFechar);
    lay->addWidget(pnlCentro, 1);
    // The line is a row of its own, so the footer keeps its full 44 pixels.
    lay->addWidget(linRodape);
    lay->addWidget(pnlRodape);
    connect(btnSalvar, &QPushButton::clicked, this, [this] { BtnSalvarClick(); });
    connect(btnFechar, &QPushButton::clicked, this, [this] { BtnFecharClick(); });
}

// No result is set, so ConfirmarSaida can still keep the window open; a modal window closed this
// way returns mrCancel.
void TFrmBaseSalvarFechar::BtnFecharClick() {
    close();
}
