// The wait window while a dialog of the program appears: it steps aside for a report's preview, a
// file dialog or a box, and stays over an ordinary window.
#include "foundation/ui/AguardeVista.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

TEST(AguardeVista, StepsAsideForADialogShownWhileItWaitsAndStaysOverOtherWindows) {
    struct TCaso {
        const char *nome;
        std::function<QWidget *()> cria;
        bool aguardeVisivel;
    };
    const TCaso casos[] = {
        {"modal dialog (a preview)",
         [] {
             auto *d = new QDialog;
             d->setModal(true);
             return d;
         },
         false},
        {"file dialog",
         [] {
             auto *d = new QFileDialog;
             d->setOption(QFileDialog::DontUseNativeDialog);
             return d;
         },
         false},
        {"message box", [] { return new QMessageBox(QMessageBox::Information, "Título", "Texto"); }, false},
        {"ordinary window", [] { return new QWidget; }, true},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.nome);
        TfrmAguardeVista *aguarde = TfrmAguardeVista::Instance();
        aguarde->show();
        ASSERT_TRUE(aguarde->isVisible());
        std::unique_ptr<QWidget> janela(c.cria());
        janela->show();
        EXPECT_EQ(aguarde->isVisible(), c.aguardeVisivel);
        janela->hide();
        TfrmAguardeVista::Liberar();
    }
}
