/*
 * Blocks part of a window by laying a child widget over it that takes the focus and swallows mouse
 * and key input. The blocker computes the area in the parent's coordinates, and the overlay asks
 * for it again whenever the parent or the target moves or resizes. Two process-wide hooks, guarded
 * by a mutex, run after blocking and unblocking.
 */
#include "foundation/ui/BlockUI.h"

#include <QEvent>
#include <QMutex>
#include <QPainter>

namespace {
QMutex g_hooksMutex;
TBlockUI::THook g_onAfterBloquear;
TBlockUI::THook g_onAfterDesbloquear;

// Copies the hook under the lock and lets the caller run it unlocked, so a hook may itself replace
// the hooks without deadlock.
TBlockUI::THook Hook(const TBlockUI::THook &h) {
    QMutexLocker lock(&g_hooksMutex);
    return h;
}
} // namespace

// The overlay follows the target's geometry and paints a translucent black veil.
class TBlockUIOverlay : public QWidget {
public:
    TBlockUIOverlay(QWidget *parent, std::function<QRect()> area) : QWidget(parent), m_area(std::move(area)) {
        setObjectName(QString::fromLatin1(TBlockUI::OverlayName));
        setAttribute(Qt::WA_NoSystemBackground);
        // Able to take the focus, the overlay receives the keys that would otherwise go to the
        // covered controls.
        setFocusPolicy(Qt::StrongFocus);
        parent->installEventFilter(this);
        Reposicionar();
    }
    void Reposicionar() { setGeometry(m_area()); }
    void Vigiar(QObject *o) { o->installEventFilter(this); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(0, 0, 0, 128));
    }
    bool eventFilter(QObject *, QEvent *e) override {
        switch (e->type()) {
        case QEvent::Resize:
        case QEvent::Move:
            Reposicionar();
            raise();
            break;
        // A child added later would be stacked above the overlay and stay clickable.
        case QEvent::ChildAdded:
            raise();
            break;
        default:
            break;
        }
        // The filter only watches: the parent and target still handle their own events.
        return false;
    }
    // Input reaching the overlay stops here.
    void keyPressEvent(QKeyEvent *) override {}
    void mousePressEvent(QMouseEvent *) override {}
    void mouseReleaseEvent(QMouseEvent *) override {}
    void mouseDoubleClickEvent(QMouseEvent *) override {}
    void wheelEvent(QWheelEvent *) override {}

private:
    std::function<QRect()> m_area;
};

TBlockUI::TBlockUI(QWidget *parent, QWidget *alvo, const QRect &rect)
    : m_parent(parent ? parent : alvo), m_alvo(alvo), m_rect(rect) {}

TBlockUI::~TBlockUI() {
    // The overlay holds a function that uses this object, so it must not outlive it. The
    // unblocking hook is not run on this path.
    delete m_overlay.data();
}

std::shared_ptr<IBlockUI> TBlockUI::Create(QWidget *parent, QWidget *alvo) {
    // Without a target the whole parent is covered.
    return std::shared_ptr<IBlockUI>(new TBlockUI(parent, alvo ? alvo : parent, QRect()));
}

std::shared_ptr<IBlockUI> TBlockUI::Create(QWidget *parent, int x, int y, int w, int h) {
    return std::shared_ptr<IBlockUI>(new TBlockUI(parent, nullptr, QRect(x, y, w, h)));
}

void TBlockUI::SetOnAfterBloquear(THook hook) {
    QMutexLocker lock(&g_hooksMutex);
    g_onAfterBloquear = std::move(hook);
}

void TBlockUI::SetOnAfterDesbloquear(THook hook) {
    QMutexLocker lock(&g_hooksMutex);
    g_onAfterDesbloquear = std::move(hook);
}

QRect TBlockUI::AreaNoParent() const {
    if (!m_parent)
        return {};
    if (!m_alvo)
        return m_rect;
    // The parent's own rectangle starts at (0,0), which is what a child's geometry needs.
    if (m_alvo == m_parent)
        return m_parent->rect();
    // The target may be nested deeper, but must be a descendant of the parent. At (10,20) inside a
    // box at (100,50), it maps to (110,70).
    return QRect(m_alvo->mapTo(m_parent, QPoint(0, 0)), m_alvo->size());
}

void TBlockUI::Bloquear() {
    // Calls are not counted: a second one while blocked does nothing, and a single Desbloquear()
    // lifts the block.
    if (!m_parent || m_overlay)
        return;
    auto *ov = new TBlockUIOverlay(m_parent, [this] { return AreaNoParent(); });
    // The parent is already watched by the overlay's constructor; a separate target can move
    // without the parent noticing.
    if (m_alvo && m_alvo != m_parent)
        ov->Vigiar(m_alvo);
    m_overlay = ov;
    ov->show();
    ov->raise();
    ov->setFocus();
    if (auto h = Hook(g_onAfterBloquear))
        h(m_alvo);
}

void TBlockUI::Desbloquear() {
    if (!m_overlay)
        return;
    // Deleted at once rather than later, so the area is already free when the hook runs.
    delete m_overlay.data();
    m_overlay = nullptr;
    if (auto h = Hook(g_onAfterDesbloquear))
        h(m_alvo);
}
