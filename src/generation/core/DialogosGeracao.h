#pragma once
// The messages, questions and wait window of a generation run, behind one seam so the run can be
// driven without modal boxes (tests record them; the screen uses the program's dialog service).
#include <QString>
#include <memory>

enum class TIconeMensagem { Aviso, Erro, Informacao, Confirmacao };

class IDialogosGeracao {
public:
    virtual ~IDialogosGeracao() = default;
    // Box with an OK button; the answer is discarded.
    virtual void ExibeMensagem(const QString &texto, TIconeMensagem icone) = 0;
    virtual void MostraMensagem(const QString &texto, TIconeMensagem icone) = 0;
    // Yes/No question; true for Yes.
    virtual bool Confirma(const QString &texto, TIconeMensagem icone, bool simPadrao) = 0;
    virtual void MostraAguarde(const QString &texto) = 0;
    virtual void FechaAguarde() = 0;
};

// The program's own boxes (TDialogsFactory's service) and wait window (TfrmAguardeVista).
std::shared_ptr<IDialogosGeracao> DialogosGeracaoPadrao();

// Closes the wait window when the scope is left, also by an exception or a cancellation.
class TAguardeGeracao {
public:
    TAguardeGeracao(IDialogosGeracao *d, const QString &texto) : m_d(d)
    {
        if (m_d)
            m_d->MostraAguarde(texto);
    }
    ~TAguardeGeracao()
    {
        if (m_d)
            m_d->FechaAguarde();
    }
    TAguardeGeracao(const TAguardeGeracao &) = delete;
    TAguardeGeracao &operator=(const TAguardeGeracao &) = delete;

private:
    IDialogosGeracao *m_d;
};
