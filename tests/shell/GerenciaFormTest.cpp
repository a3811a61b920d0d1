// The window manager: one docked screen per host, modal openings, and the refusal between them.
#include "shell/GerenciaForm.h"
#include "foundation/core/Dialogs.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
class TTelaA : public TFrmBaseZUVGO {
public:
    // Counts constructions and never goes down, so a test that reads it resets it first.
    static inline int Criadas = 0;
    TTelaA() { ++Criadas; }
};
class TTelaB : public TFrmBaseZUVGO {};

// processEvents does not carry out deleteLater when no event loop is running, so the pending
// deletions are sent by hand.
void ProcessarExclusoes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The manager is declared last and destroyed first, while both widgets it was given still exist.
// The panel goes before its parent and leaves the parent's child list, so it is not deleted twice.
struct Hospedeiro {
    QWidget janela;
    QWidget painel{&janela};
    TGerenciaForm gerencia{&janela, &painel};
};
} // namespace

TEST(GerenciaForm, NeedsAnOwnerOrAHost) {
    try {
        TGerenciaForm g(nullptr, nullptr);
        // FAIL leaves the test by returning, not by throwing, so the catch below cannot hide it.
        FAIL() << "sem exceção";
    } catch (const EArgumentNilException &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Owner e Parent dos Forms não podem ser nil."));
    }
    QWidget host;
    EXPECT_NO_THROW(TGerenciaForm(nullptr, &host));
    QObject dono;
    EXPECT_NO_THROW(TGerenciaForm(&dono, nullptr));
}

TEST(GerenciaForm, DockingTheDockedScreenCreatesNothing) {
    Hospedeiro h;
    QPointer<TTelaA> a;
    TTelaA::Criadas = 0;
    h.gerencia.AbrirFormMDI(a);
    ASSERT_TRUE(a);
    // A raw copy of the address shows that the second call kept the same object.
    TTelaA *primeira = a;
    h.gerencia.AbrirFormMDI(a);
    EXPECT_EQ(TTelaA::Criadas, 1);
    EXPECT_EQ(a.data(), primeira);
    EXPECT_EQ(h.gerencia.UltimoFormAberto(), primeira);

    // Docked: inside the host, no border of its own, frees itself when closed.
    EXPECT_EQ(a->parentWidget(), &h.painel);
    EXPECT_FALSE(a->isWindow());
    EXPECT_TRUE(a->FFormMDI);
}

TEST(GerenciaForm, DockingAnotherClosesAndFreesThePrevious) {
    Hospedeiro h;
    QPointer<TTelaA> a;
    QPointer<TTelaB> b;
    h.gerencia.AbrirFormMDI(a);
    ASSERT_TRUE(a);
    h.gerencia.AbrirFormMDI(b);
    EXPECT_FALSE(a); // freed at once
    ASSERT_TRUE(b);
    EXPECT_EQ(h.gerencia.UltimoFormAberto(), b.data());
}

TEST(GerenciaForm, ScreenClosingItselfIsForgottenAndReopensNew) {
    Hospedeiro h;
    QPointer<TTelaA> a;
    TTelaA::Criadas = 0;
    h.gerencia.AbrirFormMDI(a);
    a->close();
    // The closed screen is freed through a deferred deletion, so the pointer can be checked only
    // after this.
    ProcessarExclusoes();
    EXPECT_FALSE(a);
    EXPECT_EQ(h.gerencia.UltimoFormAberto(), nullptr);
    h.gerencia.AbrirFormMDI(a);
    EXPECT_TRUE(a);
    EXPECT_EQ(TTelaA::Criadas, 2);
}

TEST(GerenciaForm, ModalOfTheDockedScreenIsRefused) {
    Hospedeiro h;
    QPointer<TTelaA> a;
    h.gerencia.AbrirFormMDI(a);
    const QString esperado =
        QStringLiteral("Não é possível abrir o formulário como Modal, porque já está aberto como MDI.");
    // The two rounds cover both overloads, the one taking the QPointer and the one taking the bare
    // form; both must refuse with the same text.
    for (int forma = 0; forma < 2; ++forma) {
        SCOPED_TRACE(forma);
        try {
            if (forma == 0)
                h.gerencia.AbrirFormModal(a);
            else
                h.gerencia.AbrirFormModal(static_cast<TFrmBaseZUVGO *>(a.data()));
            FAIL() << "sem exceção";
        } catch (const EZuvError &e) {
            EXPECT_EQ(e.Message(), esperado);
        }
        EXPECT_TRUE(a); // still docked
        EXPECT_EQ(h.gerencia.UltimoFormAberto(), a.data());
    }
}

TEST(GerenciaForm, ModalShowsAndReturnsTheResult) {
    Hospedeiro h;
    // A null form is not an error: nothing opens and the result is 0.
    EXPECT_EQ(h.gerencia.AbrirFormModal(static_cast<TFrmBaseZUVGO *>(nullptr)), 0);

    QPointer<TTelaB> b;
    // Queued before the blocking call, the timer fires inside the modal loop, when b has already
    // been filled in, and ends it by setting the result.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(b);
        EXPECT_TRUE(b->IsModal());
        b->SetModalResult(mrOk);
    });
    EXPECT_EQ(h.gerencia.AbrirFormModal(b), static_cast<int>(mrOk));
    ASSERT_TRUE(b); // the caller frees it
    // A modal opening is not recorded as the docked screen.
    EXPECT_EQ(h.gerencia.UltimoFormAberto(), nullptr);
    delete b.data();
}
