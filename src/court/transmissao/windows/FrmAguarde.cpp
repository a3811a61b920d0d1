/*
 * Builds the wait window and holds the single global instance behind the static calls. Novo frees
 * whatever instance is held before it makes another, so two never stand side by side. The caller
 * sets the message and shows the window itself, then ends the wait with Liberar.
 */
#include "court/transmissao/windows/FrmAguarde.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// A QPointer goes null when Qt destroys the window along with its parent, so Atual and Liberar
// never meet a dangling pointer.
QPointer<TFrmAguarde> g_aguarde;
} // namespace

TFrmAguarde::TFrmAguarde(QWidget *popupPai)
    : QWidget(popupPai ? popupPai->window() : nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FrmAguarde"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowOpacity(0.9);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    auto *lay = new QHBoxLayout(this);
    ActivityIndicator1 = new TAnimacaoAguarde(this);
    ActivityIndicator1->setObjectName(QStringLiteral("ActivityIndicator1"));
    lay->addWidget(ActivityIndicator1);
    auto *textos = new QVBoxLayout;
    lblMensagem = new QLabel(QStringLiteral("Validando o certificado digital"), this);
    lblMensagem->setObjectName(QStringLiteral("lblMensagem"));
    lblMensagem->setMinimumWidth(260);
    lblMensagem->setWordWrap(true);
    lblAguarde = new QLabel(QStringLiteral("Aguarde..."), this);
    lblAguarde->setObjectName(QStringLiteral("lblAguarde"));
    textos->addWidget(lblMensagem);
    textos->addWidget(lblAguarde);
    lay->addLayout(textos, 1);
    resize(360, 90);
    QScreen *tela = popupPai && popupPai->screen() ? popupPai->screen() : QGuiApplication::primaryScreen();
    if (tela)
        move(tela->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

TFrmAguarde *TFrmAguarde::Novo(QWidget *popupPai) {
    Liberar();
    g_aguarde = new TFrmAguarde(popupPai);
    return g_aguarde;
}

TFrmAguarde *TFrmAguarde::Atual() {
    return g_aguarde;
}

void TFrmAguarde::Liberar() {
    // Deleting a null pointer does nothing, so a call without an instance is harmless.
    delete g_aguarde.data();
    g_aguarde = nullptr;
}
