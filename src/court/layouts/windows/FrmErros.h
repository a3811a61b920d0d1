#pragma once
// The court error window: the errors of one reply ("Erros") next to the body that was sent
// ("Dados enviados"), modal, one window per reply.
#include "court/layouts/LayoutColare.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;

class TFrmErros : public QDialog {
    Q_OBJECT
public:
    explicit TFrmErros(QWidget *parent = nullptr);

    QTabWidget *pgcInformacoes = nullptr;
    QWidget *tbsErros = nullptr;
    QWidget *tbsDadosEnviados = nullptr;
    QPlainTextEdit *mmoErros = nullptr;
    QPlainTextEdit *mmoDadosEnviados = nullptr;
    QPushButton *btnFechar = nullptr;
    QLabel *pnlCabecalho = nullptr;

protected:
    bool eventFilter(QObject *alvo, QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    // Opens in the middle of its screen, not over the window it belongs to.
    void showEvent(QShowEvent *evento) override;
    void done(int resultado) override;

private:
    void FormClose();
};

// The layouts' error window on screen: TFrmErros shown modally for each reply.
class TJanelaErrosQt : public IJanelaErrosColare {
public:
    void Mostrar(const QStringList &erros, const QString &dadosEnviados) override;
    // Makes it the window the layouts use (the program's wiring calls it once).
    static void Registrar();
};
