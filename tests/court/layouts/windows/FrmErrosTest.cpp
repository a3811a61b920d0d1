// The court error window offscreen: both pages, the body indented by 4, its place on the screen, Ctrl+A
// in each memo and the button that closes it.
#include "court/layouts/windows/FrmErros.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Mostrar holds control until its modal window closes, so the window is inspected from a callback
// queued beforehand, which copies what it sees into locals that are checked once Mostrar returns.
TEST(FrmErrosTest, ShowsTheErrorsAndTheBodyIndentedByFour) {
    QString erros, dados, titulo;
    QStringList paginas;
    // A zero timer fires only when an event loop runs, here the one that serves the modal window,
    // so the callback finds the window already open.
    QTimer::singleShot(0, [&] {
        auto *janela = qobject_cast<TFrmErros *>(QApplication::activeModalWidget());
        // ASSERT_NE leaves only the callback, not the test; the locals then stay empty and the
        // comparisons after Mostrar fail.
        ASSERT_NE(janela, nullptr);
        titulo = janela->windowTitle();
        erros = janela->mmoErros->toPlainText();
        dados = janela->mmoDadosEnviados->toPlainText();
        for (int i = 0; i < janela->pgcInformacoes->count(); ++i)
            paginas << janela->pgcInformacoes->tabText(i);
        EXPECT_EQ(janela->pgcInformacoes->currentIndex(), 0);
        EXPECT_TRUE(janela->mmoErros->isReadOnly());
        // The click comes last because closing clears both memos, so their texts must be copied
        // first; it also lets Mostrar return.
        QTest::mouseClick(janela->btnFechar, Qt::LeftButton);
    });
    // The two list entries become two lines joined by a newline, the trailing space of the first
    // kept; the compact JSON is parsed and formatted before it is passed, so the window receives
    // text that is already indented.
    TJanelaErrosQt().Mostrar({"Erros: ", "falhou"},
                             TColareJson::Formatar(TColareJson::Ler(QByteArray(R"({"a":1,"b":{"c":"x"}})"))));
    EXPECT_EQ(titulo, QString::fromUtf8("Ocorreram erros na transmissão dos arquivos - COLARE - QUVA 8.0"));
    EXPECT_EQ(paginas, QStringList({"Erros", "Dados enviados"}));
    EXPECT_EQ(erros, "Erros: \nfalhou");
    EXPECT_EQ(dados, "{\n    \"a\": 1,\n    \"b\": {\n        \"c\": \"x\"\n    }\n}");
}

// The window opens in the middle of the screen, wherever the window that was active when the court
// answered stands.
TEST(FrmErrosTest, OpensCentredOnTheScreenNotOverTheActiveWindow) {
    QWidget principal;
    // The centre of this small window is near (109, 79), so a dialog centred over it would land
    // away from the middle of an ordinary screen.
    principal.setGeometry(10, 20, 200, 120);
    principal.show();
    principal.activateWindow();
    // activateWindow only asks the window system for activation; this call makes Qt treat the
    // window as active at once, before Mostrar looks for an owner.
    QApplication::setActiveWindow(&principal);
    QPoint centro, centroTela;
    // Starting at false makes the ownership check fail if the callback never reaches the window.
    bool sobreOutra = false;
    QTimer::singleShot(0, [&] {
        auto *janela = qobject_cast<TFrmErros *>(QApplication::activeModalWidget());
        ASSERT_NE(janela, nullptr);
        sobreOutra = janela->parentWidget() == &principal;
        centro = janela->frameGeometry().center();
        centroTela = janela->screen()->availableGeometry().center();
        janela->close();
    });
    TJanelaErrosQt().Mostrar({"Erros: ", "falhou"}, QString());
    EXPECT_TRUE(sobreOutra) << "still owned by the active window";
    // The distance is |dx| + |dy|, which leaves room for rounding: one pixel off on both axes
    // gives 2 and passes, two on one and one on the other gives 3 and fails.
    EXPECT_LE((centro - centroTela).manhattanLength(), 2)
        << centro.x() << "," << centro.y() << " vs " << centroTela.x() << "," << centroTela.y();
}

// Each page scrolls only up and down: a line longer than the page (a court reply in one line) wraps
// instead of hiding its end behind a sideways scroll.
TEST(FrmErrosTest, ALongLineWrapsWithinTheVerticallyScrolledPage) {
    TFrmErros janela;
    // The 600 letters hold no space, so wrapping at words alone would still leave a row wider than
    // the page; the line has to break inside the run.
    const QString longa = QStringLiteral("Erros: ") + QString(600, QLatin1Char('x'));
    janela.mmoErros->setPlainText(longa);
    janela.mmoDadosEnviados->setPlainText(longa);
    janela.show();
    int pagina = 0;
    for (QPlainTextEdit *memo : {janela.mmoErros, janela.mmoDadosEnviados}) {
        SCOPED_TRACE(memo->objectName().toStdString());
        // The tab order matches the memo order, 0 for the errors and 1 for the body; each page is
        // made current and its events processed so that its memo is laid out before it is
        // measured.
        janela.pgcInformacoes->setCurrentIndex(pagina++);
        QApplication::processEvents();
        EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_EQ(memo->horizontalScrollBar()->maximum(), 0) << "nothing to scroll sideways";
        EXPECT_FALSE(memo->horizontalScrollBar()->isVisible());
        // A plain text edit's layout gives its document height in rows, not pixels, so anything
        // above 1.0 means the line was wrapped.
        EXPECT_GT(memo->document()->documentLayout()->documentSize().height(), 1.0)
            << "the one line takes several rows";
        // Wrapping is only visual: no line break enters the text.
        EXPECT_EQ(memo->toPlainText(), longa);
    }
}

TEST(FrmErrosTest, CtrlASelectsTheWholeMemoAndClosingClearsBoth) {
    TFrmErros janela;
    janela.mmoErros->setPlainText("linha 1\nlinha 2");
    janela.mmoDadosEnviados->setPlainText("{}");
    janela.show();
    QTest::keyClick(janela.mmoErros, Qt::Key_A, Qt::ControlModifier);
    // Qt's selectedText separates paragraphs with U+2029 instead of a newline, hence the odd
    // character in the expected text.
    EXPECT_EQ(janela.mmoErros->textCursor().selectedText(), QString("linha 1") + QChar(0x2029) + "linha 2");
    EXPECT_FALSE(janela.mmoDadosEnviados->textCursor().hasSelection());
    QTest::keyClick(janela.mmoDadosEnviados, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(janela.mmoDadosEnviados->textCursor().selectedText(), "{}");
    EXPECT_EQ(janela.mmoErros->toPlainText(), "linha 1\nlinha 2") << "the key changes nothing else";
    janela.close();
    // The window is a local object, so its memos can still be read after close.
    EXPECT_TRUE(janela.mmoErros->toPlainText().isEmpty());
    EXPECT_TRUE(janela.mmoDadosEnviados->toPlainText().isEmpty());
}

// Only Ctrl+A with Ctrl alone selects a memo's whole text; with Shift or Alt as well the key keeps
// the read-only memo's ordinary behaviour, which selects nothing.
TEST(FrmErrosTest, OnlyCtrlAloneWithASelectsTheWholeMemo) {
    TFrmErros janela;
    janela.mmoErros->setPlainText("linha 1\nlinha 2");
    janela.mmoDadosEnviados->setPlainText("{}");
    janela.show();
    const struct {
        QPlainTextEdit *memo;
        Qt::KeyboardModifiers teclas;
        bool tudo;
    } casos[] = {{janela.mmoErros, Qt::ControlModifier, true},
                 {janela.mmoErros, Qt::ControlModifier | Qt::ShiftModifier, false},
                 {janela.mmoErros, Qt::ControlModifier | Qt::AltModifier, false},
                 {janela.mmoDadosEnviados, Qt::ControlModifier, true},
                 {janela.mmoDadosEnviados, Qt::ControlModifier | Qt::ShiftModifier, false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.memo->objectName().toStdString() << " " << int(c.teclas));
        // The memos are shared between cases, so the selection left by a Ctrl+A case would make
        // the next one see a selection. textCursor returns a copy, which is why the cleared cursor
        // has to be set back.
        QTextCursor cursor = c.memo->textCursor();
        cursor.clearSelection();
        c.memo->setTextCursor(cursor);
        QTest::keyClick(c.memo, Qt::Key_A, c.teclas);
        EXPECT_EQ(c.memo->textCursor().hasSelection(), c.tudo);
        if (c.tudo) {
            // The replacement works on the copy toPlainText returns, turning its newlines into the
            // separators selectedText uses.
            EXPECT_EQ(c.memo->textCursor().selectedText(), c.memo->toPlainText().replace('\n', QChar(0x2029)));
        }
    }
}

} // namespace
