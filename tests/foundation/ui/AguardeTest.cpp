// The wait animation on a worker thread, the screen blocker and the global wait window.
#include "foundation/core/RecordingDialogService.h"
#include "foundation/ui/AguardeGIF.h"
#include "foundation/ui/AguardeVista.h"
#include "foundation/ui/BlockUI.h"
#include "platform/Errors.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Runs work on a second thread behind a covering overlay and checks what the caller sees, then
// tries the overlay and the wait window on their own. The tests that start a thread share locals
// by reference with the work, so each one waits for the run to end before it leaves its scope. The
// overlay is looked up among the descendants of the covered widget by its object name, and a null
// result stands for "not covered".
QWidget *Overlay(QWidget *w) {
    return w->findChild<QWidget *>(QString::fromLatin1(TBlockUI::OverlayName));
}

// Removes the class-level hooks a test installed.
struct THooksGuard {
    // The hooks hold lambdas that capture a test's locals by reference. Clearing them in a
    // destructor also covers the early return of a failed ASSERT, so no later test calls into a
    // dead stack frame.
    ~THooksGuard() {
        TBlockUI::SetOnAfterBloquear(nullptr);
        TBlockUI::SetOnAfterDesbloquear(nullptr);
    }
};

} // namespace

TEST(AguardeGIF, AnExceptionOnTheWorkerReachesTheCallbackOnTheUiThreadWhileTheTargetIsBlocked) {
    TRecordingDialogService::TScope rec;
    THooksGuard guard;
    QStringList hooks;
    TBlockUI::SetOnAfterBloquear([&](QWidget *w) { hooks << QStringLiteral("bloqueou:") + w->objectName(); });
    TBlockUI::SetOnAfterDesbloquear(
        [&](QWidget *w) { hooks << QStringLiteral("desbloqueou:") + w->objectName(); });

    QWidget alvo;
    alvo.setObjectName(QStringLiteral("FrmColare"));
    alvo.resize(400, 300);
    alvo.show();

    // Both semaphores start at zero. The first tells the test that the work is running and has
    // sent its text; the second holds the work there, so the blocked state can be checked without
    // a race.
    QSemaphore comecou, liberar;
    QThread *threadDoProc = nullptr;
    QThread *threadDoCallback = nullptr;
    QString mensagem;
    bool cobertoNoCallback = true;
    auto aguarde = TAguardeGIFFactory::ShowAguarde(
        &alvo, QStringLiteral("Aguarde..."),
        [&](const TSetMensagem &set) {
            threadDoProc = QThread::currentThread();
            set(QStringLiteral("Enviando lote 2"));
            comecou.release();
            liberar.acquire();
            // Thrown only after the test releases the worker, so the checks on the visible overlay
            // come before the failure.
            throw EZuvError(QStringLiteral("Falha no envio do lote"));
        },
        [&](std::exception_ptr e) {
            threadDoCallback = QThread::currentThread();
            mensagem = MensagemDaExcecao(e);
            // Samples the overlay from inside the callback: the target must be uncovered before
            // the callback runs, not just by the time the wait returns.
            cobertoNoCallback = Overlay(&alvo) != nullptr;
        });

    comecou.acquire();
    QCoreApplication::processEvents(); // the text update was posted before the release
    QWidget *ov = Overlay(&alvo);
    ASSERT_NE(ov, nullptr);
    EXPECT_TRUE(ov->isVisible());
    EXPECT_EQ(ov->geometry(), alvo.rect());
    ASSERT_NE(aguarde->Janela(), nullptr);
    EXPECT_TRUE(aguarde->Janela()->isVisible());
    // The cast relies on the window being a TfrmAguardeVista. Its caption must be the text sent by
    // the worker, no longer the initial "Aguarde...".
    EXPECT_EQ(static_cast<TfrmAguardeVista *>(aguarde->Janela())->lblCaption->text(),
              QStringLiteral("Enviando lote 2"));
    EXPECT_TRUE(aguarde->Executando());

    liberar.release();
    // Waits for the whole run, callback included; the values written by the worker and the
    // callback are compared only after this.
    aguarde->Aguardar();

    EXPECT_FALSE(aguarde->Executando());
    EXPECT_NE(threadDoProc, nullptr);
    EXPECT_NE(threadDoProc, QCoreApplication::instance()->thread());
    EXPECT_EQ(threadDoCallback, QCoreApplication::instance()->thread());
    EXPECT_EQ(mensagem, QStringLiteral("Falha no envio do lote"));
    EXPECT_FALSE(cobertoNoCallback);
    EXPECT_EQ(Overlay(&alvo), nullptr);
    EXPECT_EQ(aguarde->Janela(), nullptr);
    EXPECT_EQ(hooks, (QStringList{"bloqueou:FrmColare", "desbloqueou:FrmColare"}));
    EXPECT_EQ(rec->Count(), 0); // the callback handled it
}

TEST(AguardeGIF, WithoutACallbackTheErrorIsShownWithItsLeadText) {
    TRecordingDialogService::TScope rec;
    QWidget alvo;
    alvo.show();
    auto aguarde =
        TAguardeGIFFactory::ShowAguarde(&alvo, QStringLiteral("Aguarde..."), [](const TSetMensagem &) {
            // A standard exception, not an EZuvError: its what() text becomes the second line of
            // the message.
            throw std::runtime_error("disco cheio");
        });
    aguarde->Aguardar();
    ASSERT_EQ(rec->Count(), 1);
    EXPECT_EQ(rec->Last().Title, QStringLiteral("Erro"));
    EXPECT_EQ(
        rec->Last().Text,
        QStringLiteral("Erro na procedure executada pela thread. O seguinte erro ocorreu:\ndisco cheio"));
}

TEST(AguardeGIF, ASuccessfulRunGivesTheCallbackNoException) {
    TRecordingDialogService::TScope rec;
    QWidget alvo;
    alvo.show();
    bool chamado = false;
    bool semExcecao = false;
    int resultado = 0;
    auto aguarde = TAguardeGIFFactory::ShowAguarde(
        &alvo, QStringLiteral("Calculando"), [&](const TSetMensagem &) { resultado = 6 * 7; },
        [&](std::exception_ptr e) {
            chamado = true;
            semExcecao = !e;
        });
    // Dropping the only reference held here must not cancel the run.
    aguarde.reset(); // the work goes on without the caller's reference
    // WaitForMoreEvents sleeps until something arrives instead of spinning. A plain bool is
    // enough, since the callback sets it on this same thread.
    while (!chamado)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_TRUE(semExcecao);
    EXPECT_EQ(resultado, 42);
    EXPECT_EQ(Overlay(&alvo), nullptr);
    EXPECT_EQ(rec->Count(), 0);
}

TEST(BlockUI, ARectangleOfTheParentIsCoveredAndTheHookGetsNoControl) {
    THooksGuard guard;
    QList<QWidget *> recebidos;
    TBlockUI::SetOnAfterBloquear([&](QWidget *w) { recebidos << w; });
    QWidget pai;
    pai.resize(300, 200);
    pai.show();
    // The numbers are left, top, width and height in the parent's coordinates.
    auto b = TBlockUI::Create(&pai, 10, 20, 100, 50);
    b->Bloquear();
    ASSERT_TRUE(b->Bloqueado());
    EXPECT_EQ(b->Overlay()->geometry(), QRect(10, 20, 100, 50));
    // Exactly one call, with null, because a rectangle has no control to pass on.
    EXPECT_EQ(recebidos, QList<QWidget *>{nullptr});
    b->Desbloquear();
    EXPECT_FALSE(b->Bloqueado());
    EXPECT_EQ(Overlay(&pai), nullptr);
}

TEST(BlockUI, AChildTargetIsCoveredWhereItIsAndFollowedWhenItMoves) {
    QWidget pai;
    pai.resize(400, 300);
    auto *filho = new QWidget(&pai);
    filho->setGeometry(30, 40, 120, 80);
    pai.show();
    auto b = TBlockUI::Create(&pai, filho);
    b->Bloquear();
    EXPECT_EQ(b->Overlay()->geometry(), QRect(30, 40, 120, 80));
    // No event loop runs between this move and the next check, so the overlay has to follow during
    // the call itself.
    filho->setGeometry(50, 60, 200, 100);
    EXPECT_EQ(b->Overlay()->geometry(), QRect(50, 60, 200, 100));
    // The veil is black and semi-transparent over the target.
    const QImage img = pai.grab(QRect(60, 70, 10, 10)).toImage();
    // Pixel (5, 5) of the grab is (65, 75) in the parent, inside the target's new area of 50..249
    // by 60..159.
    const QColor c = img.pixelColor(5, 5);
    // Red must lie in 21..159: an opaque black cover gives 0, and a light background with no cover
    // stays above the range.
    EXPECT_LT(c.red(), 160);
    EXPECT_GT(c.red(), 20);
    b.reset(); // freeing the blocker removes the veil
    EXPECT_EQ(Overlay(&pai), nullptr);
}

TEST(AguardeVista, OneGlobalInstanceIsCreatedOnDemandAndFreed) {
    // Atual only reports the instance, while Instance creates it. This line needs every earlier
    // user of the window to have freed it.
    EXPECT_EQ(TfrmAguardeVista::Atual(), nullptr);
    TfrmAguardeVista *a = TfrmAguardeVista::Instance();
    EXPECT_EQ(TfrmAguardeVista::Instance(), a);
    EXPECT_TRUE(a->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(a->lblCaption->objectName(), QStringLiteral("lblCaption"));
    EXPECT_EQ(a->Img->objectName(), QStringLiteral("Img"));
    // The carriage return must come out as a line feed, so the label shows two lines.
    a->SetMensagem(QStringLiteral("Aguarde...\rGerando Relatório..."));
    EXPECT_EQ(a->lblCaption->text(), QStringLiteral("Aguarde...\nGerando Relatório..."));
    a->show();
    a->Img->repaint();
    TfrmAguardeVista::Liberar();
    EXPECT_EQ(TfrmAguardeVista::Atual(), nullptr);
    TfrmAguardeVista::Liberar(); // nothing to free
}
