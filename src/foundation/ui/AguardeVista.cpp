/*
 * Draws the wait window and its ring of dots, and keeps one optional global instance. The
 * animation's timer runs only while the widget is visible; each tick advances a step and repaints.
 * The window also watches the whole application's events, so that it can hide when a dialog
 * appears. Other windows of the class can be created directly and do not touch the global one.
 */
#include "foundation/ui/AguardeVista.h"

#include <QApplication>
#include <QDialog>

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QtMath>

namespace {
// A guarded pointer: if the window is destroyed elsewhere it reads as null, and Instance() creates
// a new one.
QPointer<TfrmAguardeVista> g_instancia;
constexpr int kPontos = 8;
} // namespace

TAnimacaoAguarde::TAnimacaoAguarde(QWidget *parent) : QWidget(parent), m_timer(new QTimer(this)) {
    setObjectName(QStringLiteral("Img"));
    setFixedSize(48, 48);
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, &TAnimacaoAguarde::Avancar);
}

void TAnimacaoAguarde::Avancar() {
    m_passo = (m_passo + 1) % kPontos;
    update();
}

// Tied to visibility, so a hidden window causes no ticks or repaints.
void TAnimacaoAguarde::showEvent(QShowEvent *) {
    m_timer->start();
}

void TAnimacaoAguarde::hideEvent(QHideEvent *) {
    m_timer->stop();
}

void TAnimacaoAguarde::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centro = QRectF(rect()).center();
    // At 48 by 48 the radius is 18; with dots of 4.5 the ring reaches 22.5 from the centre, inside
    // the 24 available.
    const qreal raio = qMin(width(), height()) / 2.0 - 6;
    for (int i = 0; i < kPontos; ++i) {
        const qreal ang = 2 * M_PI * i / kPontos;
        // The dot at the current step is the darkest; the trail fades behind it.
        const int atraso = (m_passo - i + kPontos) % kPontos;
        QColor c(0, 96, 96);
        // With step 2, dot 7 lags by (2 - 7 + 8) % 8 = 3 and gets alpha 171. The longest lag, 7,
        // still gives 59, so no dot vanishes.
        c.setAlpha(255 - atraso * 28);
        p.setBrush(c);
        p.setPen(Qt::NoPen);
        p.drawEllipse(centro + QPointF(raio * qCos(ang), raio * qSin(ang)), 4.5, 4.5);
    }
}

TfrmAguardeVista::TfrmAguardeVista(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmAguardeVista"));
    // Showing the window must not take the focus from the one the user is in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    auto *lay = new QHBoxLayout(this);
    Img = new TAnimacaoAguarde(this);
    lblCaption = new QLabel(this);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    lblCaption->setText(QStringLiteral("Aguarde..."));
    lblCaption->setMinimumWidth(220);
    lblCaption->setWordWrap(true);
    lay->addWidget(Img);
    lay->addWidget(lblCaption, 1);
    resize(320, 90);
    // Installed on the application, the filter sees events of every widget on the UI thread; Qt
    // drops it when this window is destroyed.
    qApp->installEventFilter(this);
}

bool TfrmAguardeVista::eventFilter(QObject *o, QEvent *e) {
    if (e->type() == QEvent::Show && o != this && o->isWidgetType() && isVisible()) {
        auto *w = static_cast<QWidget *>(o);
        // Child widgets and plain non-modal windows leave the wait window in place. Once hidden,
        // it returns only when someone shows it again.
        if (w->isWindow() && (w->isModal() || qobject_cast<QDialog *>(w)))
            hide();
    }
    return QWidget::eventFilter(o, e);
}

TfrmAguardeVista::~TfrmAguardeVista() = default;

void TfrmAguardeVista::SetMensagem(const QString &texto) {
    // The old captions separate lines with a lone carriage return.
    QString t = texto;
    // The pairs go first; otherwise each \r\n would turn into two line breaks.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lblCaption->setText(t);
    Img->update();
}

void TfrmAguardeVista::CentralizarSobre(QWidget *alvo) {
    // The area is in screen coordinates, as a top-level window's move() needs. For a 400 by 300
    // target at (100,100) the centre is (299,249), and a 320 by 90 window goes to (139,204). An
    // empty area leaves the window where it is.
    QRect area;
    if (alvo)
        area = QRect(alvo->mapToGlobal(QPoint(0, 0)), alvo->size());
    else if (auto *s = QGuiApplication::primaryScreen())
        area = s->availableGeometry();
    if (!area.isEmpty())
        move(area.center() - QPoint(width() / 2, height() / 2));
}

TfrmAguardeVista *TfrmAguardeVista::Instance() {
    if (!g_instancia)
        g_instancia = new TfrmAguardeVista();
    return g_instancia;
}

TfrmAguardeVista *TfrmAguardeVista::Atual() {
    return g_instancia;
}

void TfrmAguardeVista::Liberar() {
    // Deleting a null pointer does nothing, so this may be called without an instance or twice.
    delete g_instancia.data();
    g_instancia = nullptr;
}
