/*
 * Runs the common cycle of the operation windows: list a tab, filter it, pick the ticked rows,
 * make the court call, list again. A derived constructor builds the pages, then the tab holder,
 * then the tabs, and supplies the lists through the virtual methods. Every access to a tab's list
 * goes through MembroDe, because the initial contract's tab switches between two members with the
 * chosen year. Grids are therefore bound again before listing and filtering. The filter of a list
 * is shared state: the header's filter, the tick selection and a change of month each replace it.
 */
#include "court/transmissao/windows/FrmOperacaoColare.h"

#include "court/client/session/DMColarePrincipal.h"
#include "court/transmissao/RegrasTransmissao.h"
#include "court/transmissao/windows/FrmAguarde.h"
#include "foundation/core/Dialogs.h"
#include "foundation/ui/DataSetTableModel.h"
#include "model/DMSessao.h"
#include "model/Servicos.h"
#include "model/Usuario.h"

#include <QApplication>
#include <QDate>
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
    // Reads the session at each call, so a later change of environment counts. Without a session
    // the environment is taken as official, the case in which ConfirmarAmbiente may ask.
    Ambiente = [this] { return m_sessao ? m_sessao->Ambiente() : TColareAmbiente::Oficial; };
    AnoAtual = [] { return QDate::currentDate().year(); };
}

TFrmOperacaoColare::~TFrmOperacaoColare() = default;

QVBoxLayout *TFrmOperacaoColare::MontarPaginas(const QString &tituloDados, QTabWidget *&paginas,
                                               QWidget *&dados, QWidget *&log) {
    auto *raiz = new QVBoxLayout(this);
    // The outer pages and the data page are also kept here, as FormShow brings the data page to
    // the front each time.
    m_paginas = paginas = new QTabWidget(this);
    raiz->addWidget(paginas);
    m_dados = dados = new QWidget;
    paginas->addTab(dados, tituloDados);

    log = new QWidget;
    auto *h = new QHBoxLayout(log);
    grdLog = new QTableView;
    grdLog->setEditTriggers(QAbstractItemView::NoEditTriggers);
    h->addWidget(grdLog, 2);
    auto *memos = new QVBoxLayout;
    mmoDetalhe = new QPlainTextEdit;
    mmoSolucao = new QPlainTextEdit;
    mmoDetalhe->setReadOnly(true);
    mmoSolucao->setReadOnly(true);
    memos->addWidget(new QLabel(QStringLiteral("Detalhe do erro")));
    memos->addWidget(mmoDetalhe);
    memos->addWidget(new QLabel(QStringLiteral("Solução")));
    memos->addWidget(mmoSolucao);
    h->addLayout(memos, 1);
    paginas->addTab(log, QStringLiteral("Log de Erros"));
    return new QVBoxLayout(dados);
}

void TFrmOperacaoColare::MontarMesAno(QBoxLayout *cab, const char *const (&meses)[12]) {
    cboMes = new QComboBox;
    // The value comes from the position, not from the caption: index 0 gives "01" and index 11
    // gives "12". The captions must therefore be in calendar order.
    for (int i = 0; i < 12; ++i)
        cboMes->addItem(QString::fromUtf8(meses[i]), QStringLiteral("%1").arg(i + 1, 2, 10, QChar('0')));
    cboAno = new QComboBox;
    cab->addWidget(new QLabel(QStringLiteral("Mês Envio")));
    cab->addWidget(cboMes);
    cab->addWidget(new QLabel(QStringLiteral("Ano Envio")));
    cab->addWidget(cboAno);
    // The activated signal comes only from the user's choice, so filling and preselecting the
    // combos in FormShow starts no listing.
    connect(cboMes, &QComboBox::activated, this, [this] { MesAnoAlterado(); });
    connect(cboAno, &QComboBox::activated, this, [this] { MesAnoAlterado(); });
}

void TFrmOperacaoColare::MontarAbas(QVBoxLayout *dados) {
    pgcLayouts = new QTabWidget;
    dados->addWidget(pgcLayouts, 1);
}

// Needs MontarAbas first, since the page goes into pgcLayouts. It calls the pure virtual
// Disponivel, so it can run from a derived constructor but not from this class's own.
TFrmOperacaoColare::TAba *TFrmOperacaoColare::NovaAba(TMembroColare m, const QString &titulo,
                                                      TOpcoesAbaLayout opcoes) {
    if (!Disponivel(m) &&
        !(m == TMembroColare::ContratoInicial && Disponivel(TMembroColare::ContratoInicialPedido)))
        return nullptr;
    // Must come before the page is built, which receives the options with their columns.
    if (opcoes.Colunas.empty())
        opcoes.Colunas = ColunasMembroColare(m, opcoes.CampoMarca, opcoes.TituloMarca);
    // Held by pointer so that the address stays the same while m_abas grows; the connections below
    // and those of the derived windows capture it. The page widget itself belongs to the tab
    // widget.
    auto aba = std::make_unique<TAba>();
    aba->Membro = m;
    aba->Pagina = new TAbaLayoutColare(opcoes);
    TAba *a = aba.get();
    m_abas.push_back(std::move(aba));
    pgcLayouts->addTab(a->Pagina, titulo);
    if (QPushButton *fechar = a->Pagina->Botao(QStringLiteral("Fechar")))
        connect(fechar, &QPushButton::clicked, this, [this] { close(); });
    connect(a->Pagina, &TAbaLayoutColare::FiltroPedido, this, [this, a] { Filtrar(*a); });
    return a;
}

std::vector<TFrmOperacaoColare::TAba *>
TFrmOperacaoColare::NovasAbasRegistros(const TOpcoesAbaLayout &opcoes) {
    TOpcoesAbaLayout licitacao = opcoes;
    licitacao.Licitacao = true;
    // Copied from the procurement options, so the initial contract has the "Licitação" filter
    // besides its own two. The amendment and termination options start from the caller's and do
    // not have it.
    TOpcoesAbaLayout inicial = licitacao;
    inicial.CampoContrato = QStringLiteral("CODIGO");
    inicial.Empenho = true;
    TOpcoesAbaLayout contrato = opcoes;
    contrato.CampoContrato = QStringLiteral("CONTRATO");
    contrato.Termo = true;
    const struct {
        TMembroColare Membro;
        const char *Titulo;
        // A reference to the locals above, enough because NovaAba takes its own copy.
        const TOpcoesAbaLayout &Opcoes;
    } abas[] = {
        {TMembroColare::LicitacaoFase1, "Licitação Fase 1", licitacao},
        {TMembroColare::LicitacaoFase2, "Licitação Fase 2", licitacao},
        {TMembroColare::Dispensa, "Dispensa e Inexigibilidade", licitacao},
        {TMembroColare::Adesao, "Adesão a Registro de Preço", licitacao},
        {TMembroColare::ContratoInicial, "Contrato Inicial", inicial},
        {TMembroColare::ContratoAditivo, "Contrato Aditivo", contrato},
        {TMembroColare::ContratoRescisao, "Contrato Rescisão", contrato},
    };
    std::vector<TAba *> criadas;
    for (const auto &d : abas)
        if (TAba *a = NovaAba(d.Membro, QString::fromUtf8(d.Titulo), d.Opcoes))
            criadas.push_back(a);
    return criadas;
}

TFrmOperacaoColare::TAba *TFrmOperacaoColare::Aba(TMembroColare m) {
    for (auto &a : m_abas)
        if (a->Membro == m)
            return a.get();
    return nullptr;
}

bool TFrmOperacaoColare::ModoPedidos() const {
    return cboAno && TRegrasTransmissao::ModoPedidos(cboAno->currentData().toString());
}

// Only the initial contract's tab changes member. TAba::Membro stays ContratoInicial in both
// modes, so Aba finds the tab by that value whatever the year.
TMembroColare TFrmOperacaoColare::MembroDe(const TAba &aba) const {
    if (aba.Membro == TMembroColare::ContratoInicial && ModoPedidos())
        return TMembroColare::ContratoInicialPedido;
    return aba.Membro;
}

TClientDataSet *TFrmOperacaoColare::Lista(const TAba &aba) const {
    return ListaDe(MembroDe(aba));
}

void TFrmOperacaoColare::VincularDataSources() {
    TClientDataSet &cdsLog = DMOperacao().cdsLog;
    auto *atual = TDataSetTableModel::DoGrid(grdLog);
    // This method runs at every listing, so the log is bound only when the grid shows another data
    // set. Binding each time would add a new model and new connections.
    if (!atual || atual->DataSet() != &cdsLog) {
        auto *m = TDataSetTableModel::Ligar(grdLog, &cdsLog);
        m->SetReadOnly(true);
        connect(m, &TDataSetTableModel::CurrentRowChanged, this, [this, &cdsLog] {
            // A closed or empty log clears both memos, so no text of an earlier error stays
            // behind.
            const bool ativo = cdsLog.Active() && !cdsLog.IsEmpty();
            mmoDetalhe->setPlainText(ativo ? cdsLog.FieldByName("DETALHE_ERRO").AsString() : QString());
            mmoSolucao->setPlainText(ativo ? cdsLog.FieldByName("SOLUCAO").AsString() : QString());
        });
        // A new log (each operation and listing starts one) shows the same columns.
        connect(m, &QAbstractItemModel::modelReset, this, [this] { MostrarColunasLog(); });
        MostrarColunasLog();
    }
    // Repeated on every call, since the chosen year may have moved the initial contract to its
    // other list.
    for (auto &a : m_abas)
        a->Pagina->Vincular(Lista(*a));
}

// The order matters: the year is chosen before the captions and the binding, as both depend on
// ModoPedidos.
void TFrmOperacaoColare::FormShow() {
    TFrmBaseZUVGO::FormShow();
    m_paginas->setCurrentWidget(m_dados);
    pgcLayouts->setCurrentIndex(0);
    if (cboMes) {
        // Months count from 1 and combo entries from 0: March is 3 and selects index 2.
        cboMes->setCurrentIndex(QDate::currentDate().month() - 1);
        // The window can be shown more than once; without this the years would pile up.
        cboAno->clear();
        for (const QString &a : TRegrasTransmissao::Anos())
            cboAno->addItem(a, a);
        // The current year when the list has it; a later one leaves the year to the user.
        cboAno->setCurrentIndex(cboAno->findData(QString::number(AnoAtual())));
    }
    const QString login =
        DMSessao && DMSessao->UsuarioConectado() ? DMSessao->UsuarioConectado()->Login() : QString();
    // Looked up for the first tab that has an entity list and then shared by the others, so a
    // window without such lists makes no query.
    std::optional<QStringList> permitidas;
    for (auto &a : m_abas) {
        if (!a->Pagina->cboEntidade)
            continue;
        QStringList itens, valores;
        DMOperacao().PreencherComboEntidadesComValues(itens, valores, login, true);
        a->Pagina->PreencherEntidades(itens, valores);
        if (!permitidas)
            permitidas = DMOperacao().EntidadesPermitidas(login);
        a->Pagina->EntidadesPermitidas = permitidas;
    }
    // The captions follow the year chosen when the window opens.
    if (TAba *ini = Aba(TMembroColare::ContratoInicial); ini && cboAno && ModoPedidos()) {
        if (ini->Pagina->lblEmpenho)
            ini->Pagina->lblEmpenho->setText(QStringLiteral("nº Pedido"));
        ini->Pagina->DefinirTitulo(QStringLiteral("CODIGO"), QStringLiteral("Pedido"));
        ini->Pagina->DefinirTitulo(QStringLiteral("NEMPG"), QStringLiteral("nº Pedido"));
        ini->Pagina->DefinirTitulo(QStringLiteral("PKEMP"), QStringLiteral("ChavePedido"));
        ini->Pagina->DefinirTitulo(QStringLiteral("PK_CADPED"), QStringLiteral("ChavePedido"));
    }
    VincularDataSources();
}

// A window without the combos passes here, since its lists need no period. ExigirMesAno refuses
// that same window.
bool TFrmOperacaoColare::ValidarMesAno() {
    const bool ok = !cboMes || (cboMes->currentIndex() >= 0 && cboAno->currentIndex() >= 0);
    if (!ok)
        TDialogsFactory::Error(QStringLiteral("Mês e Ano não podem ser vazios."));
    // Done on the refused path too, so the grids match the current choice even when nothing is
    // listed.
    VincularDataSources();
    return ok;
}

bool TFrmOperacaoColare::ExigirMesAno() {
    if (cboMes && cboMes->currentIndex() >= 0 && cboAno->currentIndex() >= 0)
        return true;
    TDialogsFactory::Warning(QStringLiteral("Mes e Ano não podem ser vazios."));
    return false;
}

QString TFrmOperacaoColare::Mes() const {
    return cboMes ? cboMes->currentData().toString() : QString();
}

QString TFrmOperacaoColare::Ano() const {
    return cboAno ? cboAno->currentData().toString() : QString();
}

void TFrmOperacaoColare::Listar(TAba &aba) {
    if (!ValidarMesAno())
        return;
    // Loads before filtering, because the header's filter works on the loaded rows.
    ListarMembro(MembroDe(aba));
    Filtrar(aba);
}

void TFrmOperacaoColare::Filtrar(TAba &aba) {
    // The page must hold the right list first: AplicarFiltro is given only the extra condition and
    // no data set.
    aba.Pagina->Vincular(Lista(aba));
    aba.Pagina->AplicarFiltro(FiltroExtra(aba));
}

// Lists only the tab in front again. The lists of the other tabs are closed, so they show no rows
// of the former period, and wait for their own listing.
void TFrmOperacaoColare::MesAnoAlterado() {
    TAba *ativa = nullptr;
    for (auto &a : m_abas) {
        if (pgcLayouts->currentWidget() == a->Pagina) {
            ativa = a.get();
            continue;
        }
        // The pandemic lists are of the exercise: a month or year takes no part.
        if (a->Membro == TMembroColare::RecDespCovid19)
            continue;
        // The initial contract closes both of its lists, since a new year can switch the member.
        // For LicitacaoFase1 the first pass closes its list and the second is skipped.
        for (TMembroColare m : {a->Membro, TMembroColare::ContratoInicialPedido}) {
            if (m == TMembroColare::ContratoInicialPedido && a->Membro != TMembroColare::ContratoInicial)
                continue;
            if (TClientDataSet *ds = ListaDe(m)) {
                ds->Close();
                ds->SetFiltered(false);
                ds->SetFilter(QString());
            }
        }
    }
    // With the pandemic tab in front nothing is listed, though the other tabs have been closed
    // above.
    if (ativa && ativa->Membro != TMembroColare::RecDespCovid19)
        Listar(*ativa);
}

bool TFrmOperacaoColare::ConfirmarAmbiente() {
    // An unset policy seam counts as an ordinary user; calling an empty std::function would throw.
    return TRegrasTransmissao::ConfirmarAmbiente(
        UsuarioProgramadorOuSuporte && UsuarioProgramadorOuSuporte(), Ambiente(),
        [](const QString &msg) { return TDialogsFactory::Confirm(msg, 1) == 6; });
}

// On true the tick filter stays on, leaving just the ticked rows visible in the list until a later
// listing or filtering puts the header's filter back.
bool TFrmOperacaoColare::SelecionarMarcados(TAba &aba, const QString &campo, const QString &aviso) {
    TClientDataSet *ds = Lista(aba);
    bool algum = false;
    if (ds) {
        ds->SetFiltered(false);
        if (ds->Active()) {
            // With the field ENVIAR the condition reads ENVIAR = 'S'.
            ds->SetFilter(campo + QStringLiteral(" = 'S' "));
            ds->SetFiltered(true);
        }
        // A closed list counts as having nothing ticked, the same as an open one without marks.
        algum = ds->Active() && !ds->IsEmpty();
    }
    if (!algum) {
        TDialogsFactory::Warning(aviso);
        // The tick filter matched no row and would leave the grid empty; listing again restores
        // the rows and the header's filter.
        Listar(aba);
    }
    return algum;
}

void TFrmOperacaoColare::ExecutarOperacao(bool exigeToken, const QString &mensagem,
                                          const std::function<void()> &chamada,
                                          const std::function<void()> &listar) {
    // The court's wait window, above this one; a window left from before goes first.
    TFrmAguarde *aguarde = TFrmAguarde::Novo(this);
    aguarde->lblMensagem->setText(QStringLiteral("Validando a representação e chave de acesso..."));
    aguarde->repaint();
    QApplication::processEvents();
    aguarde->show();
    // The wait window goes and the list comes back whatever the call does.
    auto depois = [&] {
        // Freed before listing, because listar may open a message box of its own, which the wait
        // window would otherwise cover.
        TFrmAguarde::Liberar();
        listar();
    };
    try {
        QString erro;
        // The representation is checked first, since the token is read from the selected one. An
        // empty text means that the call may go ahead.
        if (!m_sessao || !m_sessao->RepresentacaoSelecionada())
            erro = TRegrasTransmissao::kMsgSemRepresentacao;
        else if (exigeToken)
            erro = TRegrasTransmissao::ErroCredencial(true, m_sessao->TokenRepresentacaoSelecionada().Valor);
        if (!erro.isEmpty()) {
            // No early return here: the refused path also ends in the cleanup below.
            TDialogsFactory::Error(erro);
        } else {
            QApplication::processEvents();
            aguarde->lblMensagem->setText(mensagem);
            // Drawn at once, since the call that follows holds this thread.
            aguarde->repaint();
            chamada();
        }
    } catch (...) {
        depois();
        throw;
    }
    // Stands outside the try, so an exception thrown by listar here does not run the cleanup a
    // second time.
    depois();
}

void TFrmOperacaoColare::MostrarColunasLog() {
    // Detail and solution stand in the memos beside the list.
    AplicarColunas(grdLog, {{QStringLiteral("TIPO"), QStringLiteral("TIPO")},
                            {QStringLiteral("MSG_ERRO"), QStringLiteral("MENSAGEM")},
                            {QStringLiteral("ARQUIVO"), QStringLiteral("ARQUIVO")}});
}
