#pragma once
// The one-button dialog base, and the progress window that shows an operation's texts and log
// through its handler while it blocks the window it reports on.
#include "court/client/certificates/ProgressoHandler.h"
#include "foundation/ui/BlockUI.h"
#include "foundation/ui/FrmBaseZUVGO.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QPointer>
#include <QTimer>

// A client panel over a 45-pixel footer with a line at its top and "Confirmar" at the right.
class TFrmBaseConfirmar : public TFrmBaseZUVGO {
    Q_OBJECT
public:
    explicit TFrmBaseConfirmar(QWidget *parent = nullptr);

    QFrame *pnlFrmBaseConfirmarCentro;
    QFrame *pnlFrmBaseConfirmarRodape;
    QFrame *bvlFrmBaseConfirmarRodape;
    QPushButton *btnConfirmar;
};

class TFrmProgressoSimples : public TFrmBaseConfirmar {
    Q_OBJECT
public:
    // A window owner becomes the target of the screen blocker and the window's pop-up parent
    // (the progress stays above it without being owned by it).
    explicit TFrmProgressoSimples(QWidget *AOwner = nullptr);
    ~TFrmProgressoSimples() override;

    std::shared_ptr<IProgressoHandler> FProgressoHandler;
    void SetTarget(QWidget *Comp);
    void SetTarget(int X, int Y, int W, int H);
    void StopGif();
    bool GifAtivo() const { return m_gif.isActive(); }
    IBlockUI *BlockUI() const { return FBlockUI.get(); }

    QLabel *lblTituloCertificadoConfigurado;
    QLabel *imgGif;
    QLabel *lblInfo;
    QLabel *lblStatus;
    QLabel *lblTotal;
    QPlainTextEdit *mmoLog;

protected:
    void FormShow() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void AplicarPopupPai();

    std::shared_ptr<IBlockUI> FBlockUI;
    QWidget *m_alvo = nullptr;
    QPointer<QWidget> m_popupPai;
    QTimer m_gif;
    int m_quadro = 0;
};
