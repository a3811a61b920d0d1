#pragma once
// The small borderless wait window: a message label and a running animation.
// One global instance is created on demand; the caller shows it without a modal loop and frees it.
#include <QLabel>
#include <QPointer>
#include <QWidget>

class QTimer;

// The animation of the wait windows: a ring of dots turning while a timer runs.
class TAnimacaoAguarde : public QWidget {
    Q_OBJECT
public:
    explicit TAnimacaoAguarde(QWidget *parent = nullptr);
    QSize sizeHint() const override { return {48, 48}; }
    int Passo() const { return m_passo; }

public slots:
    void Avancar();

protected:
    void paintEvent(QPaintEvent *) override;
    void showEvent(QShowEvent *) override;
    void hideEvent(QHideEvent *) override;

private:
    QTimer *m_timer;
    int m_passo = 0;
};

class TfrmAguardeVista : public QWidget {
    Q_OBJECT
public:
    explicit TfrmAguardeVista(QWidget *parent = nullptr);
    ~TfrmAguardeVista() override;

    QLabel *lblCaption;
    TAnimacaoAguarde *Img;

    void SetMensagem(const QString &texto);
    QString Mensagem() const { return lblCaption->text(); }
    // Places the window over the middle of `alvo` (or of the screen without one).
    void CentralizarSobre(QWidget *alvo);

    // The global instance, created when none exists.
    static TfrmAguardeVista *Instance();
    // The global instance or nullptr.
    static TfrmAguardeVista *Atual();
    // Frees the global instance (nothing when there is none).
    static void Liberar();

protected:
    // A dialog of the program shown meanwhile (a report's preview, a file dialog, a box) means the
    // work waited for is over or waits for the user: the window steps aside instead of covering it.
    bool eventFilter(QObject *o, QEvent *e) override;
};
