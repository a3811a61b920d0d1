/*
 * Builds and runs a modal dialog with two read-only text pages, one for the errors of a reply and
 * one for the data sent. The caller fills both pages and then blocks in exec() until the user
 * closes the window. Both memos send their events through the dialog's filter, which handles
 * Ctrl+A, and every way of closing empties them. An adapter class puts the dialog behind the
 * interface the layouts use, so they need no knowledge of it.
 */
#include "court/layouts/windows/FrmErros.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Fills the given page with one memo and returns it; the page owns both the layout and the memo,
// so nobody has to delete them.
QPlainTextEdit *Memo(QWidget *pagina) {
    auto *m = new QPlainTextEdit(pagina);
    m->setReadOnly(true);
    // Must follow setReadOnly, which sets interaction flags of its own. The keyboard flag lets the
    // user move and select with the keys in a text that cannot be edited.
    m->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Up and down only: a long line wraps within the page.
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    auto *l = new QVBoxLayout(pagina);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(m);
    return m;
}

} // namespace

TFrmErros::TFrmErros(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmErros"));
    setWindowTitle(QStringLiteral("Ocorreram erros na transmissão dos arquivos - COLARE - QUVA 8.0"));
    // Replaces the whole set of flags, so the title bar offers closing but no minimise or maximise
    // button.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(895, 454);
    QFont fonte(QStringLiteral("Tahoma"));
    fonte.setPixelSize(11);
    setFont(fonte);

    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);

    pnlCabecalho =
        new QLabel(QStringLiteral("Ocorreram erros na transmissão dos arquivos. Verifique abaixo:"), this);
    pnlCabecalho->setFixedHeight(33);
    pnlCabecalho->setAlignment(Qt::AlignCenter);
    pnlCabecalho->setAutoFillBackground(true);
    pnlCabecalho->setStyleSheet(QStringLiteral("background-color: rgb(64, 128, 128); color: white; "
                                               "font-family: Tahoma; font-size: 13px; font-weight: bold;"));
    raiz->addWidget(pnlCabecalho);

    pgcInformacoes = new QTabWidget(this);
    pgcInformacoes->setObjectName(QStringLiteral("pgcInformacoes"));
    // Created without a parent because addTab below hands the page to the tab widget, which owns
    // it from then on.
    tbsErros = new QWidget;
    tbsErros->setObjectName(QStringLiteral("tbsErros"));
    mmoErros = Memo(tbsErros);
    mmoErros->setObjectName(QStringLiteral("mmoErros"));
    tbsDadosEnviados = new QWidget;
    tbsDadosEnviados->setObjectName(QStringLiteral("tbsDadosEnviados"));
    mmoDadosEnviados = Memo(tbsDadosEnviados);
    mmoDadosEnviados->setObjectName(QStringLiteral("mmoDadosEnviados"));
    pgcInformacoes->addTab(tbsErros, QStringLiteral("Erros"));
    pgcInformacoes->addTab(tbsDadosEnviados, QStringLiteral("Dados enviados"));
    pgcInformacoes->setCurrentIndex(0);
    raiz->addWidget(pgcInformacoes, 1);

    auto *rodape = new QWidget(this);
    rodape->setFixedHeight(46);
    auto *lr = new QHBoxLayout(rodape);
    lr->setContentsMargins(4, 4, 8, 3);
    lr->addStretch(1);
    btnFechar = new QPushButton(QStringLiteral("Fechar"), rodape);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    btnFechar->setFixedSize(87, 39);
    btnFechar->setCursor(Qt::PointingHandCursor);
    btnFechar->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    lr->addWidget(btnFechar, 0, Qt::AlignTop);
    raiz->addWidget(rodape);

    connect(btnFechar, &QPushButton::clicked, this, &QDialog::close);
    // Key events go to the memo that has the focus, not to the dialog, so the filter has to sit on
    // each memo.
    mmoErros->installEventFilter(this);
    mmoDadosEnviados->installEventFilter(this);
}

// Qt first sends ShortcutOverride to ask whether the focused widget wants the key, and KeyPress
// follows if it accepts. Accepting the first keeps a Ctrl+A shortcut elsewhere in the program from
// taking the key; the selection is made on the second only, so it happens once.
bool TFrmErros::eventFilter(QObject *alvo, QEvent *evento) {
    if (evento->type() == QEvent::KeyPress || evento->type() == QEvent::ShortcutOverride) {
        auto *tecla = static_cast<QKeyEvent *>(evento);
        // Ctrl alone: with Shift or Alt as well the key keeps the memo's ordinary behaviour.
        if (tecla->key() == Qt::Key_A && tecla->modifiers() == Qt::ControlModifier) {
            if (auto *memo = qobject_cast<QPlainTextEdit *>(alvo)) {
                if (evento->type() == QEvent::KeyPress)
                    memo->selectAll();
                evento->accept();
                // Returning true ends the handling here, so the memo does not process the same key
                // again.
                return true;
            }
        }
    }
    return QDialog::eventFilter(alvo, evento);
}

void TFrmErros::showEvent(QShowEvent *evento) {
    // A spontaneous event comes from the window system, for instance when a minimised window is
    // restored. Skipping it leaves the window where the user moved it.
    if (!evento->spontaneous())
        if (const QScreen *tela = screen()) {
            // Centres on the area free of task bars. With an area of 1920 by 1040 at the origin
            // and a frame of 895 by 454, the top left corner lands at 512, 293.
            QRect r = frameGeometry();
            r.moveCenter(tela->availableGeometry().center());
            move(r.topLeft());
        }
    QDialog::showEvent(evento);
}

void TFrmErros::FormClose() {
    mmoErros->clear();
    mmoDadosEnviados->clear();
}

// QDialog::closeEvent rejects a visible dialog, which leads to done() and clears the memos a
// second time; clearing an empty memo does nothing.
void TFrmErros::closeEvent(QCloseEvent *evento) {
    FormClose();
    QDialog::closeEvent(evento);
}

// Escape ends the dialog through reject() and done() rather than starting with a close event, so
// the clearing is needed here too.
void TFrmErros::done(int resultado) {
    FormClose();
    QDialog::done(resultado);
}

// The window lives on the stack and exec() returns only after it is closed, so both texts must be
// set before that call. Each error starts a line of its own. With no active window the parent is
// null and the dialog stands alone.
void TJanelaErrosQt::Mostrar(const QStringList &erros, const QString &dadosEnviados) {
    TFrmErros janela(QApplication::activeWindow());
    janela.mmoErros->setPlainText(erros.join(QLatin1Char('\n')));
    janela.mmoDadosEnviados->setPlainText(dadosEnviados);
    janela.exec();
}

void TJanelaErrosQt::Registrar() {
    // Registers a factory rather than an object; TJanelaErrosQt holds no state, so a fresh one
    // serves as well as a shared one.
    TJanelaErrosColarePadrao::Registrar([] { return std::make_shared<TJanelaErrosQt>(); });
}
