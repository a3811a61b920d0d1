#pragma once
// The main window's services over the program's main data module and session.
#include "shell/ServicosPrincipal.h"

#include <functional>
#include <memory>

class TDM;
class TFDConnection;
class TSessaoPrincipal;
class IPCASP;

class TServicosPrincipalQUVA : public IServicosPrincipal {
public:
    // `conexaoUsuarios`: where the users table is read (null: the four connections' main one).
    explicit TServicosPrincipalQUVA(TDM &dm, TFDConnection *conexaoUsuarios = nullptr);
    ~TServicosPrincipalQUVA() override;

    void CriarSessao() override;
    void CarregarConexoes() override;
    void DefinirLoginModulo(const QString &login) override;
    TDadosUsuarioCarregado CarregarUsuario(const QString &login) override;
    void ConectarBase() override;
    TDadosCliente LerCliente() override;
    void CriarRegrasPCASP(const TDadosCliente &cliente) override;
    void CaptionForm(QWidget *form) override;
    QString ArquivoQuvaIni() const override;

    // The chart-of-accounts rules arrive with their own subsystem, which registers its creator here.
    // Until one is registered, the start-up opens the chart-of-accounts database, so that a missing
    // one still ends the program as it would when the rules object opens it.
    using TFabricaPCASP = std::function<std::shared_ptr<IPCASP>(const QString &estado, int exercicio)>;
    static void SetFabricaPCASP(TFabricaPCASP fabrica);

private:
    TDM &m_dm;
    TFDConnection *m_conexaoUsuarios;
    std::unique_ptr<TSessaoPrincipal> m_sessao;
};
