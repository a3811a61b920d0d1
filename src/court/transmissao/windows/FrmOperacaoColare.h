#pragma once
// What the court's operation windows share: the policy and environment seams with the
// official-environment question, the "Log de Erros" page over the data module's log, and the
// entity lists of their layout tabs.
#include "court/client/session/ColareRotas.h"
#include "court/transmissao/OperacaoColare.h"
#include "court/transmissao/windows/AbaLayoutColare.h"
#include "foundation/ui/FrmBaseZUVGO.h"

#include <QTableView>
#include <functional>

class TDMColarePrincipal;
class QPlainTextEdit;

class TFrmOperacaoColare : public TFrmBaseZUVGO {
    Q_OBJECT
public:
    // Seams of the programmer-or-support policy (default: the session's authorization service) and
    // of the court environment (default: the session's).
    std::function<bool()> UsuarioProgramadorOuSuporte;
    std::function<TColareAmbiente()> Ambiente;

    QTableView *grdLog = nullptr;
    QPlainTextEdit *mmoDetalhe = nullptr, *mmoSolucao = nullptr;

protected:
    TFrmOperacaoColare(TDMColarePrincipal *sessao, QWidget *parent);

    // The log page: the grid of the log with the detail and guidance of its current row.
    QWidget *MontarAbaLog();
    void VincularLog(TClientDataSet &cdsLog);
    // False when a programmer or support user in the official environment does not confirm.
    bool ConfirmarAmbiente();
    // The entity lists of the tabs, for the connected user's permitted entities.
    void PreencherEntidades(TDMOperacaoColare &dm, const std::vector<TAbaLayoutColare *> &abas);

    TDMColarePrincipal *m_sessao;
};
