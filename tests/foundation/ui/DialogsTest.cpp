// The dialog service: titles, kinds, default buttons and answers through the one seam, and the
// real QMessageBox with its Portuguese buttons.
#include "foundation/ui/Dialogs.h"
#include "foundation/core/RecordingDialogService.h"

#include <QApplication>
#include <algorithm>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

// Checks the dialog functions at two levels. The DialogsFactory tests put a recording service
// behind them, which answers from a queue and keeps what each box would have shown. The
// MessageBoxDialogService tests install the real service and let a timer press a button in the
// open box, since the call that opens it blocks until it closes. Each of those installs its
// service itself, so none relies on the test before it.
TEST(DialogsFactory, EachKindShowsItsTitleKindAndOkButton) {
    TRecordingDialogService::TScope rec;
    TDialogsFactory::Error(QStringLiteral("e"));
    TDialogsFactory::Info(QStringLiteral("i"));
    TDialogsFactory::Warning(QStringLiteral("w"));
    const auto r = rec->Registros();
    ASSERT_EQ(r.size(), 3);
    const struct {
        TMsgDlgType kind;
        const char *title;
        const char *text;
    } esperado[] = {
        {TMsgDlgType::mtError, "Erro", "e"},
        {TMsgDlgType::mtInformation, "Informação", "i"},
        {TMsgDlgType::mtWarning, "Aviso", "w"},
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r[i].Kind, esperado[i].kind) << i;
        // The expected titles are UTF-8 literals, so the accents of "Informação" survive only
        // through fromUtf8.
        EXPECT_EQ(r[i].Title, QString::fromUtf8(esperado[i].title)) << i;
        EXPECT_EQ(r[i].Text, QString::fromUtf8(esperado[i].text)) << i;
        EXPECT_EQ(r[i].Buttons, mbOK) << i;
    }
}

TEST(DialogsFactory, ConfirmIsYesNoWithTheRequestedDefaultAndReturnsTheAnswer) {
    TRecordingDialogService::TScope rec;
    // One answer for two questions: the first call takes it, and the second meets an empty queue.
    rec->QueueAnswer(mrNo);
    // The second argument picks the default button: 1 gives No and 0 gives Yes, as the records
    // below show. The returned 7 is the queued mrNo, compared as a bare number because callers may
    // test the value itself.
    EXPECT_EQ(TDialogsFactory::Confirm(QStringLiteral("Continuar?"), 1), 7);
    EXPECT_EQ(TDialogsFactory::Confirm(QStringLiteral("De novo?"), 0), 6); // empty queue: Yes
    const auto r = rec->Registros();
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].Title, QStringLiteral("Confirmação"));
    EXPECT_EQ(r[0].Kind, TMsgDlgType::mtConfirmation);
    EXPECT_EQ(r[0].Buttons, mbYes | mbNo);
    EXPECT_EQ(r[0].DefaultButton, mbNo);
    EXPECT_EQ(r[1].DefaultButton, mbYes);
}

TEST(DialogsFactory, MensagemConfirmaAndExibeMensagemUseTheTypeTitle) {
    TRecordingDialogService::TScope rec;
    // Only the question uses the answer; the two notices after it return nothing that is checked
    // here.
    rec->QueueAnswer(mrCancel);
    EXPECT_EQ(
        MensagemConfirma(QStringLiteral("Gravar?"), TMsgDlgType::mtConfirmation, mbYesNoCancel, mbCancel),
        mrCancel);
    ExibeMensagem(QStringLiteral("Atualizar Definição das Tabelas (TABDEF)"), TMsgDlgType::mtInformation,
                  mbOK);
    MostraMensagem(QStringLiteral("Cuidado"), TMsgDlgType::mtWarning, mbOK);
    const auto r = rec->Registros();
    ASSERT_EQ(r.size(), 3);
    // The platform's own question box: "Confirme", unlike TDialogsFactory::Confirm's "Confirmação".
    EXPECT_EQ(r[0].Title, QStringLiteral("Confirme"));
    EXPECT_EQ(r[0].DefaultButton, mbCancel);
    EXPECT_EQ(r[1].Title, QStringLiteral("Informação"));
    EXPECT_EQ(r[1].Text, QStringLiteral("Atualizar Definição das Tabelas (TABDEF)"));
    EXPECT_EQ(r[2].Title, QStringLiteral("Aviso"));
}

TEST(DialogsFactory, ABoxFromAWorkerThreadIsShownThroughTheServiceOnTheUiThread) {
    TRecordingDialogService::TScope rec;
    std::unique_ptr<QThread> t(
        QThread::create([] { TDialogsFactory::Warning(QStringLiteral("da thread")); }));
    // The worker waits on the UI thread: run the event loop until it ends.
    QEventLoop loop;
    // The queued connection makes quit run on this thread from inside the loop. If the worker
    // ended before exec was entered, a direct quit would be lost and the loop would never return;
    // the queued one waits until the loop picks it up.
    QObject::connect(t.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    t->start();
    loop.exec();
    ASSERT_EQ(rec->Count(), 1);
    EXPECT_EQ(rec->Last().Text, QStringLiteral("da thread"));
}

// Presses a button of the modal box as soon as it is open and reports what the box showed.
struct TBoxSeen {
    // Captions are appended, so each box needs a fresh TBoxSeen. Default stays empty when the box
    // has no default button.
    QStringList Buttons;
    QString Default;
    QString Title;
};

// Call this before the statement that opens the box: that statement blocks, and the zero timer
// fires inside the box's own event loop. The caption is copied into the lambda, but seen is a bare
// pointer and must outlive the timer.
static void PressWhenOpen(const QString &caption, TBoxSeen *seen) {
    QTimer::singleShot(0, [caption, seen] {
        // The cast gives null when no modal window is open or it is not a QMessageBox; seen then
        // stays empty and the caller's checks fail.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen->Title = box->windowTitle();
        // Everything is recorded before any click, while the box is still open.
        for (QAbstractButton *b : box->buttons())
            seen->Buttons << b->text();
        if (box->defaultButton())
            seen->Default = box->defaultButton()->text();
        for (QAbstractButton *b : box->buttons())
            if (b->text() == caption) {
                // The caption must match exactly, accelerator included: "Sim" does not find a
                // button that reads "&Sim". The return keeps the box from also being rejected.
                b->click();
                return;
            }
        box->reject(); // no such button: the box closes, so the test fails instead of waiting
    });
}

TEST(MessageBoxDialogService, ConfirmShowsSimNaoWithNoAsDefaultAndMapsTheClick) {
    TDialogsFactory::SetService(std::make_shared<TMessageBoxDialogService>()); // the real boxes
    TBoxSeen seen;
    PressWhenOpen(QStringLiteral("Não"), &seen);
    // Here the pressed button is also the default, so the default is checked separately through
    // what the box showed.
    EXPECT_EQ(TDialogsFactory::Confirm(QStringLiteral("Excluir?"), 1), mrNo);
    EXPECT_EQ(seen.Title, QStringLiteral("Confirmação"));
    EXPECT_TRUE(seen.Buttons.contains(QStringLiteral("Sim")));
    EXPECT_TRUE(seen.Buttons.contains(QStringLiteral("Não")));
    EXPECT_EQ(seen.Default, QStringLiteral("Não"));

    TBoxSeen seen2;
    PressWhenOpen(QStringLiteral("Sim"), &seen2);
    // Same question with 0: Yes is now both the default and the answer.
    EXPECT_EQ(TDialogsFactory::Confirm(QStringLiteral("Excluir?"), 0), mrYes);
    EXPECT_EQ(seen2.Default, QStringLiteral("Sim"));
}

// The system boxes of TDialogsFactory keep the system's "OK"; the platform's dialogs read "Ok".
TEST(MessageBoxDialogService, ASystemBoxReadsOkInCapitals) {
    TDialogsFactory::SetService(std::make_shared<TMessageBoxDialogService>());
    TBoxSeen seen;
    PressWhenOpen(QStringLiteral("OK"), &seen);
    TDialogsFactory::Info(QStringLiteral("Registro gravado com sucesso."));
    EXPECT_EQ(seen.Title, QStringLiteral("Informação"));
    // Comparing the whole list proves there is a single button and that its caption is in
    // capitals.
    EXPECT_EQ(seen.Buttons, QStringList({QStringLiteral("OK")}));
}

TEST(MessageBoxDialogService, OkAndCancelCarryPortugueseCaptions) {
    TDialogsFactory::SetService(std::make_shared<TMessageBoxDialogService>());
    TBoxSeen seen;
    PressWhenOpen(QStringLiteral("Cancelar"), &seen);
    // Cancel is pressed while Ok is the default, so the result must come from the click. The title
    // follows the warning type even though the box asks a question.
    EXPECT_EQ(MensagemConfirma(QStringLiteral("Gerar?"), TMsgDlgType::mtWarning, mbOKCancel, mbOK), mrCancel);
    EXPECT_EQ(seen.Title, QStringLiteral("Aviso"));
    EXPECT_TRUE(seen.Buttons.contains(QStringLiteral("Ok")));
    EXPECT_TRUE(seen.Buttons.contains(QStringLiteral("Cancelar")));
    EXPECT_EQ(seen.Default, QStringLiteral("Ok"));
}

// A question of the platform's own kind: titled "Confirme", its buttons "&Sim" and "&Não".
TEST(MessageBoxDialogService, APlatformQuestionIsTitledConfirmeWithSimAndNao) {
    TDialogsFactory::SetService(std::make_shared<TMessageBoxDialogService>());
    TBoxSeen seen;
    PressWhenOpen(QStringLiteral("&Sim"), &seen);
    // Default No, pressed Yes: mrYes can only come from the click.
    EXPECT_EQ(MensagemConfirma(QStringLiteral("Deseja gerar o PFR?"), TMsgDlgType::mtConfirmation, mbYesNo, mbNo),
              mrYes);
    EXPECT_EQ(seen.Title, QStringLiteral("Confirme"));
    // The list is compared unsorted, so the order Sim, Não is part of the check.
    EXPECT_EQ(seen.Buttons, QStringList({QStringLiteral("&Sim"), QStringLiteral("&Não")}));
    EXPECT_EQ(seen.Default, QStringLiteral("&Não"));
}

// Every button of a message box shows the box's own caption.
TEST(MessageBoxDialogService, EveryButtonShowsTheMessageBoxCaption) {
    TDialogsFactory::SetService(std::make_shared<TMessageBoxDialogService>());
    TBoxSeen seen;
    PressWhenOpen(QStringLiteral("&Fechar"), &seen);
    // Twelve flags, matched by the twelve captions below. A button added to the set needs its
    // caption added there too.
    const TMsgDlgButtons todos = mbYes | mbNo | mbOK | mbCancel | mbAbort | mbRetry | mbIgnore | mbAll |
                                 mbNoToAll | mbYesToAll | mbHelp | mbClose;
    // The box is closed by its last caption, "&Fechar", which must map to mrClose.
    EXPECT_EQ(MensagemConfirma(QStringLiteral("Todos"), TMsgDlgType::mtInformation, todos, mbOK), mrClose);
    const char *esperado[] = {"&Sim",     "&Não",    "Ok",     "Cancelar",        "&Abortar",        "&Repetir",
                              "&Ignorar", "&Todos",  "N&ão para Todos", "Sim para &Todos", "&Ajuda", "&Fechar"};
    QStringList legendas;
    for (const char *e : esperado)
        legendas << QString::fromUtf8(e);
    QStringList vistos = seen.Buttons;
    // Both lists are sorted because only the captions matter here, not the order in which the box
    // arranges them.
    std::sort(vistos.begin(), vistos.end());
    std::sort(legendas.begin(), legendas.end());
    EXPECT_EQ(vistos, legendas);
    EXPECT_EQ(seen.Title, QStringLiteral("Informação"));
}
