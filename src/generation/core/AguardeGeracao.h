#pragma once
// The program's wait window during the long steps of a generation run.
#include <QString>

#include <memory>

// The wait window itself belongs to the window layer, which installs it (TAguardeGeracao::SetJanela);
// without one a run waits with nothing on the screen.
class IJanelaAguardeGeracao {
public:
    virtual ~IJanelaAguardeGeracao() = default;
    virtual void Mostrar(const QString &texto) = 0;
    virtual void Fechar() = 0;
};

// Shows the wait window with `texto` and frees it when the scope is left, also by an exception or a
// cancellation, so no run leaves it on the screen.
class TAguardeGeracao {
public:
    explicit TAguardeGeracao(const QString &texto);
    ~TAguardeGeracao();
    TAguardeGeracao(const TAguardeGeracao &) = delete;
    TAguardeGeracao &operator=(const TAguardeGeracao &) = delete;

    static void SetJanela(std::shared_ptr<IJanelaAguardeGeracao> janela);
    static std::shared_ptr<IJanelaAguardeGeracao> Janela();

private:
    std::shared_ptr<IJanelaAguardeGeracao> m_janela;
};
