#pragma once
// What the court's operation windows (first send, resend and rectification, homologation) share:
// the policy and environment seams with the official-environment question; the page of layout tabs
// with their lists, filters and ticks, the initial contract's order member, the entity lists; the
// month and year of the windows that have them; the "Log de Erros" page over the data module's log;
// and the court call inside the wait window, after which the tab is listed again.
#include "court/client/session/ColareRotas.h"
#include "court/transmissao/OperacaoColare.h"
#include "court/transmissao/windows/AbaLayoutColare.h"
#include "foundation/ui/FrmBaseZUVGO.h"

#include <QComboBox>
#include <QTabWidget>
#include <QTableView>
#include <functional>
#include <memory>
#include <vector>

class TDMColarePrincipal;
class QPlainTextEdit;
class QVBoxLayout;

class TFrmOperacaoColare : public TFrmBaseZUVGO {
    Q_OBJECT
public:
    struct TAba {
        TMembroColare Membro;
        TAbaLayoutColare *Pagina = nullptr;
    };

    ~TFrmOperacaoColare() override;

    // The tab of a layout; nullptr when the layout is not available (no tab).
    TAba *Aba(TMembroColare m);

    // Seams of the programmer-or-support policy (default: the session's authorization service) and
    // of the court environment (default: the session's).
    std::function<bool()> UsuarioProgramadorOuSuporte;
    std::function<TColareAmbiente()> Ambiente;
    // Seam of the current year (default: the clock).
    std::function<int()> AnoAtual;

    QTabWidget *pgcLayouts = nullptr;
    // The month and year of the send ("Mês Envio", "Ano Envio"); none in a window without them.
    QComboBox *cboMes = nullptr, *cboAno = nullptr;
    QTableView *grdLog = nullptr;
    QPlainTextEdit *mmoDetalhe = nullptr, *mmoSolucao = nullptr;

    // The tab's list through the data module, then its filter.
    void Listar(TAba &aba);
    // The header's filter on the tab's loaded list.
    void Filtrar(TAba &aba);

protected:
    TFrmOperacaoColare(TDMColarePrincipal *sessao, QWidget *parent);

    // The outer pages: the data page of that caption and "Log de Erros". Returns the data page's
    // layout, which holds the page of layout tabs at its end once `MontarAbas` has run.
    QVBoxLayout *MontarPaginas(const QString &tituloDados, QTabWidget *&paginas, QWidget *&dados,
                               QWidget *&log);
    // The month and year combos (with the window's month names) and their labels, into `cab`; a
    // change of either lists the tab in front again.
    void MontarMesAno(QBoxLayout *cab, const char *const (&meses)[12]);
    void MontarAbas(QVBoxLayout *dados);
    // A layout tab when its member (for the initial contract, either member) is available, with
    // the layout's columns unless `opcoes` names others; its "Fechar" closes the window and its
    // header filters the list.
    TAba *NovaAba(TMembroColare m, const QString &titulo, TOpcoesAbaLayout opcoes);
    // The tabs of the seven record layouts, in order (procurement phases 1 and 2, waiver, adhesion,
    // initial contract, amendment, termination), each with the filters of its kind and the buttons
    // and tick field of `opcoes`; those available.
    std::vector<TAba *> NovasAbasRegistros(const TOpcoesAbaLayout &opcoes);

    // What the window's data module offers.
    virtual bool Disponivel(TMembroColare m) const = 0;
    virtual TClientDataSet *ListaDe(TMembroColare m) const = 0;
    virtual void ListarMembro(TMembroColare m) = 0;
    // The log and entity lists.
    virtual TDMOperacaoColare &DMOperacao() const = 0;
    // The initial contract from purchase orders (the year combo's year above 2022).
    virtual bool ModoPedidos() const;
    // A condition of the window joined to the header's filter.
    virtual QString FiltroExtra(const TAba &) const { return {}; }
    // The grids bound to the lists of the members the window works with now.
    virtual void VincularDataSources();

    TMembroColare MembroDe(const TAba &aba) const;
    TClientDataSet *Lista(const TAba &aba) const;

    // The opening: the data page and the first layout tab in front, the month and year of today,
    // the entity lists, the order captions of the initial contract.
    void FormShow() override;
    // Listing needs a month and a year ("Mês e Ano não podem ser vazios."); the grids are bound anew.
    bool ValidarMesAno();
    // The month and year of an operation: the warning "Mes e Ano não podem ser vazios." without them.
    bool ExigirMesAno();
    QString Mes() const;
    QString Ano() const;
    // False when a programmer or support user in the official environment does not confirm.
    bool ConfirmarAmbiente();
    // The rows ticked in `campo`, all of them: the user's filter is replaced, so a ticked row it hides
    // is acted on too. Without any, the warning and a new listing, and false.
    bool SelecionarMarcados(TAba &aba, const QString &campo, const QString &aviso);
    // The court call inside the wait window: "Validando a representação e chave de acesso...", the
    // representation (and with `exigeToken` its token) checked, an error box without them, then
    // `mensagem` and the call. The wait window goes and `listar` runs on every path, an exception
    // included (which then goes on to the caller).
    void ExecutarOperacao(bool exigeToken, const QString &mensagem, const std::function<void()> &chamada,
                          const std::function<void()> &listar);

    TDMColarePrincipal *m_sessao;
    std::vector<std::unique_ptr<TAba>> m_abas;

private:
    void MesAnoAlterado();
    void MostrarColunasLog();

    QTabWidget *m_paginas = nullptr;
    QWidget *m_dados = nullptr;
};
