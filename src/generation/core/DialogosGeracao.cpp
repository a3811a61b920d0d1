/*
 * Carries the messages, questions and wait window of a generation run to the program's own
 * dialogs, turning the run's icon into the dialog service's kind on the way. The adapter has no
 * fields: the wait window is fetched from its class on showing and released through it on closing.
 */
#include "generation/core/DialogosGeracao.h"

#if __has_include("foundation/core/Dialogs.h")
#include "foundation/core/Dialogs.h"
#else
#include "foundation/ui/Dialogs.h"
#endif
#include "foundation/ui/AguardeVista.h"

#include <QApplication>

namespace {

TMsgDlgType TipoDe(TIconeMensagem icone)
{
    switch (icone) {
    case TIconeMensagem::Aviso: return TMsgDlgType::mtWarning;
    case TIconeMensagem::Erro: return TMsgDlgType::mtError;
    case TIconeMensagem::Informacao: return TMsgDlgType::mtInformation;
    case TIconeMensagem::Confirmacao: return TMsgDlgType::mtConfirmation;
    }
    // Reached only by a value outside the four cases, which is then shown as information.
    return TMsgDlgType::mtInformation;
}

class TDialogosPrograma : public IDialogosGeracao {
public:
    void ExibeMensagem(const QString &texto, TIconeMensagem icone) override
    {
        ::ExibeMensagem(texto, TipoDe(icone), mbOK);
    }
    void MostraMensagem(const QString &texto, TIconeMensagem icone) override
    {
        ::MostraMensagem(texto, TipoDe(icone), mbOK);
    }
    bool Confirma(const QString &texto, TIconeMensagem icone, bool simPadrao) override
    {
        // `simPadrao` only picks the default button; an answer other than mrYes counts as no.
        return MensagemConfirma(texto, TipoDe(icone), mbYesNo, simPadrao ? mbYes : mbNo) == mrYes;
    }
    void MostraAguarde(const QString &texto) override
    {
        TfrmAguardeVista *w = TfrmAguardeVista::Instance();
        w->SetMensagem(texto);
        w->show();
        // Paints at once: show() alone leaves the painting to the event loop, which waits while
        // this thread is busy.
        w->repaint();
    }
    void FechaAguarde() override { TfrmAguardeVista::Liberar(); }
};

} // namespace

std::shared_ptr<IDialogosGeracao> DialogosGeracaoPadrao()
{
    return std::make_shared<TDialogosPrograma>();
}
