#pragma once
// A registry of replaced event handling per control, in place of swapped window procedures:
// Substituir installs a procedure that sees the control's events first; the procedure kept as
// "original" is what handled them before (the control itself, or an earlier replacement), and the
// replacement calls it for every event it does not swallow.
#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class QEvent;
class QWidget;

// Returns true when the event is swallowed.
using TWindowProc = std::function<bool(QObject *control, QEvent *event)>;

class IWindowProcs {
public:
    virtual ~IWindowProcs() = default;
    virtual IWindowProcs &Substituir(QWidget *control, TWindowProc procAlterada) = 0;
    // The procedure kept by Substituir; false (and an empty procedure) for a control never substituted.
    virtual bool GetProcOriginal(QWidget *control, TWindowProc &proc) const = 0;
    // Puts the original handling back.
    virtual void Restaurar(QWidget *control) = 0;
};

class TWindowProcs : public QObject, public IWindowProcs {
    Q_OBJECT
public:
    explicit TWindowProcs(QObject *parent = nullptr);
    ~TWindowProcs() override;
    IWindowProcs &Substituir(QWidget *control, TWindowProc procAlterada) override;
    bool GetProcOriginal(QWidget *control, TWindowProc &proc) const override;
    void Restaurar(QWidget *control) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct TEntrada {
        QPointer<QWidget> Control;
        TWindowProc Original;
        TWindowProc Atual;
    };
    QHash<QObject *, TEntrada> m_entradas;
};
