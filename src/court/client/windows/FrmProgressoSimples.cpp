/*
 * Builds a dialog base with a confirm footer and, on top of it, the window that reports a running
 * operation. The operation talks only to the handler, whose callbacks write to the labels, the log
 * and the button and repaint at once, so progress shows even while the GUI thread is busy.
 * SetTarget creates the blocker over the target; it is raised when the window shows, or at once if
 * it is already visible, and lifted when the target changes or the window is destroyed.
 */
#include "court/client/windows/FrmProgressoSimples.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

// The centre panel gets no layout and the button no action here: the derived form supplies both.
// The stretch of 1 gives the centre the height that the fixed footer leaves.
TFrmBaseConfirmar::TFrmBaseConfirmar(QWidget *parent) : TFrmBaseZUVGO(parent) {
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    pnlFrmBaseConfirmarCentro = new QFrame(this);
    pnlFrmBaseConfirmarCentro->setObjectName(QStringLiteral("pnlFrmBaseConfirmarCentro"));
    pnlFrmBaseConfirmarRodape = new QFrame(this);
    pnlFrmBaseConfirmarRodape->setObjectName(QStringLiteral("pnlFrmBaseConfirmarRodape"));
    pnlFrmBaseConfirmarRodape->setFixedHeight(45);
    auto *rod = new QVBoxLayout(pnlFrmBaseConfirmarRodape);
    rod->setContentsMargins(0, 0, 6, 6);
    bvlFrmBaseConfirmarRodape = new QFrame(pnlFrmBaseConfirmarRodape);
    bvlFrmBaseConfirmarRodape->setObjectName(QStringLiteral("bvlFrmBaseConfirmarRodape"));
    bvlFrmBaseConfirmarRodape->setFrameShape(QFrame::HLine);
    rod->addWidget(bvlFrmBaseConfirmarRodape);
    // RotuloUsuario, in the representation windows, finds this row as the first QHBoxLayout under
    // the footer and inserts its label before the stretch. Another horizontal layout placed ahead
    // of it would receive the label instead.
    auto *linha = new QHBoxLayout;
    linha->addStretch(1);
    btnConfirmar = new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton),
                                   QStringLiteral("Confirmar"), pnlFrmBaseConfirmarRodape);
    btnConfirmar->setObjectName(QStringLiteral("btnConfirmar"));
    btnConfirmar->setFixedSize(90, 30);
    linha->addWidget(btnConfirmar);
    rod->addLayout(linha);
    lay->addWidget(pnlFrmBaseConfirmarCentro, 1);
    lay->addWidget(pnlFrmBaseConfirmarRodape);
}

// The base receives a null parent, so Qt does not delete this window along with AOwner.
TFrmProgressoSimples::TFrmProgressoSimples(QWidget *AOwner) : TFrmBaseConfirmar(nullptr) {
    setObjectName(QStringLiteral("FrmProgressoSimples"));
    setWindowTitle(QStringLiteral("Andamento"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    resize(651, 375);
    auto *lay = new QVBoxLayout(pnlFrmBaseConfirmarCentro);
    lay->setContentsMargins(0, 0, 0, 0);
    lblTituloCertificadoConfigurado =
        new QLabel(QStringLiteral("Progresso da operação"), pnlFrmBaseConfirmarCentro);
    lblTituloCertificadoConfigurado->setObjectName(QStringLiteral("lblTituloCertificadoConfigurado"));
    lblTituloCertificadoConfigurado->setFixedHeight(20);
    lblTituloCertificadoConfigurado->setStyleSheet(
        QStringLiteral("background:#006060;color:white;font-family:'Segoe UI';font-weight:bold;"));
    lay->addWidget(lblTituloCertificadoConfigurado);
    auto *progresso = new QHBoxLayout;
    imgGif = new QLabel(pnlFrmBaseConfirmarCentro);
    imgGif->setObjectName(QStringLiteral("imgGif"));
    imgGif->setFixedSize(48, 48);
    progresso->addWidget(imgGif);
    auto *textos = new QVBoxLayout;
    lblInfo = new QLabel(pnlFrmBaseConfirmarCentro);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblStatus = new QLabel(pnlFrmBaseConfirmarCentro);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblTotal = new QLabel(pnlFrmBaseConfirmarCentro);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    textos->addWidget(lblInfo);
    textos->addWidget(lblStatus);
    textos->addWidget(lblTotal);
    progresso->addLayout(textos, 1);
    lay->addLayout(progresso);
    mmoLog = new QPlainTextEdit(pnlFrmBaseConfirmarCentro);
    mmoLog->setObjectName(QStringLiteral("mmoLog"));
    mmoLog->setReadOnly(true);
    mmoLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    mmoLog->installEventFilter(this);
    lay->addWidget(mmoLog, 1);

    // repaint() draws immediately, where setText() alone would wait for the event loop.
    auto rotulo = [](QLabel *l) {
        return [l](const QString &t) {
            l->setText(t);
            l->repaint();
        };
    };
    // The callbacks keep raw pointers to this window and its labels, so the handler must not be
    // used after the window is gone.
    FProgressoHandler = std::make_shared<TProgressoHandler>(
        rotulo(lblInfo), rotulo(lblStatus), rotulo(lblTotal),
        [this](const QString &t) {
            mmoLog->appendPlainText(t);
            mmoLog->repaint();
            // Lets paints and the animation timer run between log lines, while clicks and keys
            // stay queued and cannot re-enter the operation.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        },
        [this](bool a) { btnConfirmar->setEnabled(a); });
    connect(btnConfirmar, &QPushButton::clicked, this, &QWidget::close);

    m_gif.setInterval(100);
    // The counter runs 0 to 7 and shows 1 to 8 dots: after 7, (7 + 1) % 8 is 0, one dot again, a
    // cycle of 800 ms.
    connect(&m_gif, &QTimer::timeout, this, [this] {
        m_quadro = (m_quadro + 1) % 8;
        imgGif->setText(QString(m_quadro + 1, QLatin1Char('.')));
    });
    m_gif.start();
    if (AOwner)
        SetTarget(AOwner);
}

// Unblocks explicitly, because releasing a shared pointer would not free the target if another
// holder kept the blocker alive.
TFrmProgressoSimples::~TFrmProgressoSimples() {
    if (FBlockUI)
        FBlockUI->Desbloquear();
    FBlockUI.reset();
    FProgressoHandler.reset();
}

// The old blocker is lifted before it is replaced, or the previous target would stay blocked. A
// null Comp leaves no blocker.
void TFrmProgressoSimples::SetTarget(QWidget *Comp) {
    if (FBlockUI)
        FBlockUI->Desbloquear();
    FBlockUI = Comp ? TBlockUI::Create(Comp->window() == Comp ? Comp : Comp->window(), Comp) : nullptr;
    m_alvo = Comp;
    // A child widget can be blocked but not serve as pop-up parent, so the earlier parent is then
    // kept.
    if (Comp && Comp->isWindow()) {
        m_popupPai = Comp;
        AplicarPopupPai();
    }
    if (FBlockUI && isVisible())
        FBlockUI->Bloquear();
}

// Does nothing until the parent has a native window, which is why FormShow tries again.
void TFrmProgressoSimples::AplicarPopupPai() {
    if (!m_popupPai || !m_popupPai->windowHandle())
        return;
    winId(); // the window's own handle, so that it can name its pop-up parent
    if (QWindow *w = windowHandle())
        w->setTransientParent(m_popupPai->windowHandle());
}

// Blocks a rectangle of the last widget given to the other overload, which must therefore run
// first; with no such widget the blocker becomes null.
void TFrmProgressoSimples::SetTarget(int X, int Y, int W, int H) {
    if (FBlockUI)
        FBlockUI->Desbloquear();
    FBlockUI = m_alvo ? TBlockUI::Create(m_alvo, X, Y, W, H) : nullptr;
    if (FBlockUI && isVisible())
        FBlockUI->Bloquear();
}

void TFrmProgressoSimples::StopGif() {
    m_gif.stop();
    m_quadro = 0;
    imgGif->setText(QStringLiteral("."));
}

void TFrmProgressoSimples::FormShow() {
    TFrmBaseConfirmar::FormShow();
    AplicarPopupPai();
    if (FBlockUI)
        FBlockUI->Bloquear();
}

// The modifiers must be exactly Ctrl, so Ctrl+Shift+A goes on to the base; the handled key is
// consumed.
bool TFrmProgressoSimples::eventFilter(QObject *o, QEvent *e) {
    if (o == mmoLog && e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_A && k->modifiers() == Qt::ControlModifier) {
            mmoLog->selectAll();
            return true;
        }
    }
    return TFrmBaseConfirmar::eventFilter(o, e);
}
