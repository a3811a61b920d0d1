#pragma once
// The program's wait window (TfrmAguardeVista) during the long steps of a generation run.
#include <QString>

// Shows the wait window with `texto` and frees it when the scope is left, also by an exception or a
// cancellation, so no run leaves it on the screen.
class TAguardeGeracao {
public:
    explicit TAguardeGeracao(const QString &texto);
    ~TAguardeGeracao();
    TAguardeGeracao(const TAguardeGeracao &) = delete;
    TAguardeGeracao &operator=(const TAguardeGeracao &) = delete;
};
