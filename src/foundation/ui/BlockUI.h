#pragma once
// The screen blocker: a semi-transparent black overlay that covers a control (or a rectangle of a
// parent) and swallows its mouse and keyboard input while a long operation runs.
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>
#include <memory>

class IBlockUI {
public:
    virtual ~IBlockUI() = default;
    virtual void Bloquear() = 0;
    virtual void Desbloquear() = 0;
    virtual bool Bloqueado() const = 0;
    // The overlay while blocked, else nullptr.
    virtual QWidget *Overlay() const = 0;
};

class TBlockUI : public IBlockUI {
public:
    using THook = std::function<void(QWidget *)>;

    // Over a control: the overlay is placed in `parent` over `alvo` (`alvo` itself when parent is null).
    static std::shared_ptr<IBlockUI> Create(QWidget *parent, QWidget *alvo);
    // Over a rectangle of `parent`, in its coordinates.
    static std::shared_ptr<IBlockUI> Create(QWidget *parent, int x, int y, int w, int h);

    // Class-level hooks called after blocking/unblocking with the blocked control
    // (nullptr for a rectangle). An empty function removes the hook.
    static void SetOnAfterBloquear(THook hook);
    static void SetOnAfterDesbloquear(THook hook);

    ~TBlockUI() override;
    void Bloquear() override;
    void Desbloquear() override;
    bool Bloqueado() const override { return !m_overlay.isNull(); }
    QWidget *Overlay() const override { return m_overlay; }

    static constexpr const char *OverlayName = "BlockUIOverlay";

private:
    TBlockUI(QWidget *parent, QWidget *alvo, const QRect &rect);
    QRect AreaNoParent() const;
    friend class TBlockUIOverlay;

    QPointer<QWidget> m_parent;
    QPointer<QWidget> m_alvo;
    QRect m_rect;
    QPointer<QWidget> m_overlay;
};
