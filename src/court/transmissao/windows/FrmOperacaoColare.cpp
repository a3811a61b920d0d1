#include "court/transmissao/windows/FrmOperacaoColare.h"

#include "court/client/session/DMColarePrincipal.h"
#include "court/transmissao/RegrasTransmissao.h"
#include "foundation/core/Dialogs.h"
#include "foundation/ui/DataSetTableModel.h"
#include "model/DMSessao.h"
#include "model/Servicos.h"
#include "model/Usuario.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TFrmOperacaoColare::TFrmOperacaoColare(TDMColarePrincipal *sessao, QWidget *parent)
    : TFrmBaseZUVGO(parent), m_sessao(sessao ? sessao : DMColarePrincipal) {
    UsuarioProgramadorOuSuporte = [] {
        return DMSessao && DMSessao->Servicos() &&
               DMSessao->Servicos()->Autorizacao()->Autorizar(
                   TPoliticasAutorizacao::UsuarioProgramadorOuSuporte());
    };
    Ambiente = [this] { return m_sessao ? m_sessao->Ambiente() : TColareAmbiente::Oficial; };
}

QWidget *TFrmOperacaoColare::MontarAbaLog() {
    auto *pagina = new QWidget;
    auto *log = new QHBoxLayout(pagina);
    grdLog = new QTableView;
    grdLog->setEditTriggers(QAbstractItemView::NoEditTriggers);
    log->addWidget(grdLog, 2);
    auto *memos = new QVBoxLayout;
    mmoDetalhe = new QPlainTextEdit;
    mmoSolucao = new QPlainTextEdit;
    mmoDetalhe->setReadOnly(true);
    mmoSolucao->setReadOnly(true);
    memos->addWidget(new QLabel(QStringLiteral("Detalhe do erro")));
    memos->addWidget(mmoDetalhe);
    memos->addWidget(new QLabel(QStringLiteral("Solução")));
    memos->addWidget(mmoSolucao);
    log->addLayout(memos, 1);
    return pagina;
}

void TFrmOperacaoColare::VincularLog(TClientDataSet &cdsLog) {
    auto *atual = TDataSetTableModel::DoGrid(grdLog);
    if (atual && atual->DataSet() == &cdsLog)
        return;
    auto *m = TDataSetTableModel::Ligar(grdLog, &cdsLog);
    m->SetReadOnly(true);
    connect(m, &TDataSetTableModel::CurrentRowChanged, this, [this, &cdsLog] {
        const bool ativo = cdsLog.Active() && !cdsLog.IsEmpty();
        mmoDetalhe->setPlainText(ativo ? cdsLog.FieldByName("DETALHE_ERRO").AsString() : QString());
        mmoSolucao->setPlainText(ativo ? cdsLog.FieldByName("SOLUCAO").AsString() : QString());
    });
}

bool TFrmOperacaoColare::ConfirmarAmbiente() {
    return TRegrasTransmissao::ConfirmarAmbiente(
        UsuarioProgramadorOuSuporte && UsuarioProgramadorOuSuporte(), Ambiente(),
        [](const QString &msg) { return TDialogsFactory::Confirm(msg, 1) == 6; });
}

void TFrmOperacaoColare::PreencherEntidades(TDMOperacaoColare &dm,
                                            const std::vector<TAbaLayoutColare *> &abas) {
    const QString login =
        DMSessao && DMSessao->UsuarioConectado() ? DMSessao->UsuarioConectado()->Login() : QString();
    for (TAbaLayoutColare *a : abas) {
        if (!a->cboEntidade)
            continue;
        QStringList itens, valores;
        dm.PreencherComboEntidadesComValues(itens, valores, login, true);
        a->PreencherEntidades(itens, valores);
    }
}
