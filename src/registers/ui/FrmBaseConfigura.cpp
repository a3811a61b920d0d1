/*
 * Builds the header, centre and footer of a configuration window and switches its four buttons
 * with the state of the bound dataset. Each StateChange of dsConfiguracao leads to
 * dsConfiguracaoStateChange, which works everything out again from the data source, so no flag of
 * its own can go stale. Closing during an edit passes through ConfirmarSaida.
 */
#include "registers/ui/FrmBaseConfigura.h"

#include "registers/ui/Digitacao.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

TFrmBaseConfigura::TFrmBaseConfigura(QWidget *parent) : TFrmBaseZUVGO(parent) {
    setObjectName(QStringLiteral("FrmBaseConfigura"));
    resize(640, 420);
    dsConfiguracao = new TDataSource(this);
    dsConfiguracao->setObjectName(QStringLiteral("dsConfiguracao"));
    // Typing in a bound control does not start an edit by itself; the dataset has to be put into
    // edit explicitly.
    dsConfiguracao->SetAutoEdit(false);

    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);

    pnlFrmBaseConfiguraCabecalho = new QFrame(this);
    pnlFrmBaseConfiguraCabecalho->setObjectName(QStringLiteral("pnlFrmBaseConfiguraCabecalho"));
    auto *cab = new QHBoxLayout(pnlFrmBaseConfiguraCabecalho);
    btnAlterar = new QPushButton(QStringLiteral("Alterar"), pnlFrmBaseConfiguraCabecalho);
    btnAlterar->setObjectName(QStringLiteral("btnAlterar"));
    cab->addWidget(btnAlterar);
    cab->addStretch(1);

    pnlFrmBaseConfiguraCentro = new QFrame(this);
    pnlFrmBaseConfiguraCentro->setObjectName(QStringLiteral("pnlFrmBaseConfiguraCentro"));

    pnlFrmBaseConfiguraRodape = new QFrame(this);
    pnlFrmBaseConfiguraRodape->setObjectName(QStringLiteral("pnlFrmBaseConfiguraRodape"));
    auto *rod = new QHBoxLayout(pnlFrmBaseConfiguraRodape);
    rod->addStretch(1);
    btnConfirmar = new QPushButton(QStringLiteral("Confirmar"), pnlFrmBaseConfiguraRodape);
    btnConfirmar->setObjectName(QStringLiteral("btnConfirmar"));
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), pnlFrmBaseConfiguraRodape);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnFechar = new QPushButton(QStringLiteral("Fechar"), pnlFrmBaseConfiguraRodape);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    for (QPushButton *b : {btnConfirmar, btnCancelar, btnFechar}) {
        b->setMinimumWidth(90);
        rod->addWidget(b);
    }

    lay->addWidget(pnlFrmBaseConfiguraCabecalho);
    lay->addWidget(pnlFrmBaseConfiguraCentro, 1);
    lay->addWidget(pnlFrmBaseConfiguraRodape);

    connect(dsConfiguracao, &TDataSource::StateChange, this, [this] { dsConfiguracaoStateChange(); });
    // Sets the buttons before any signal has come. Inside a constructor this reaches the base
    // version, whereas the connected lambda later reaches a derived override.
    dsConfiguracaoStateChange();
}

void TFrmBaseConfigura::FormShow() {
    TFrmBaseZUVGO::FormShow();
    AtivaDesativa().AtivarDesativar(pnlFrmBaseConfiguraCentro, false);
    dsConfiguracaoStateChange();
}

void TFrmBaseConfigura::dsConfiguracaoStateChange() {
    // Without a dataset all four buttons are off, "Fechar" too, since it copies the state of
    // "Alterar". With one bound, exactly one of the two pairs is on.
    const bool ligado = dsConfiguracao->DataSet() != nullptr;
    const bool editando = dsConfiguracao->EmEdicao();
    btnAlterar->setEnabled(ligado && !editando);
    btnFechar->setEnabled(btnAlterar->isEnabled());
    btnConfirmar->setEnabled(ligado && editando);
    btnCancelar->setEnabled(btnConfirmar->isEnabled());
}

bool TFrmBaseConfigura::ConfirmarSaida() {
    if (!dsConfiguracao->EmEdicao())
        return TFrmBaseZUVGO::ConfirmarSaida();
    if (!ConfirmaDescartarEdicao())
        return false;
    // The edit is cancelled before the close is allowed, so the dataset is not left in edit behind
    // a closed window.
    dsConfiguracao->DataSet()->Cancel();
    return true;
}
