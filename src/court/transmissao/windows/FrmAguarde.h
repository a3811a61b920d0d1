#pragma once
// The court screens' wait window: small, borderless, slightly transparent, in the middle of the
// screen, with a turning animation, the message of the step under way and "Aguarde...". One global
// instance, made by the screen that waits and freed by it after the court call; it has no behaviour
// of its own.
#include "foundation/ui/AguardeVista.h"

#include <QLabel>
#include <QWidget>

class TFrmAguarde : public QWidget {
    Q_OBJECT
public:
    TAnimacaoAguarde *ActivityIndicator1;
    QLabel *lblMensagem;
    QLabel *lblAguarde;

    // Frees the instance held, if any, and makes a new one above `popupPai` (not shown yet).
    static TFrmAguarde *Novo(QWidget *popupPai);
    // The global instance or nullptr.
    static TFrmAguarde *Atual();
    // Frees the global instance (nothing when there is none).
    static void Liberar();

private:
    explicit TFrmAguarde(QWidget *popupPai);
};
