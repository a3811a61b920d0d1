#include "court/reenvio/windows/FrmRetransmitirColare.h"

#include "court/client/session/DMColarePrincipal.h"
#include "court/layouts/DMRecDespCOVID.h"
#include "court/transmissao/RegrasTransmissao.h"
#include "foundation/core/Dialogs.h"
#include "foundation/ui/DataSetTableModel.h"
#include "model/DMSessao.h"
#include "model/Servicos.h"
#include "model/Usuario.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {
const char *const kMeses[] = {"01 - Janeiro ", "02 - Fevereiro", "03 - Março",    "04 - Abri",
                              "05 - Maio",     "06 - Junho",     "07 - Julho",    "08 - Agosto",
                              "09 - Setembro", "10 - Outubro",   "11 - Novembro", "12 - Dezembro"};
const QString kBotaoRetificar = QStringLiteral("Solicitar Retificação");
const QString kBotaoTransmitir = QStringLiteral("Transmitir");
const QString kBotaoFechar = QStringLiteral("Fechar");

QTableView *GradeSomenteLeitura() {
    auto *g = new QTableView;
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return g;
}
} // namespace

TFrmRetransmitirColare::TFrmRetransmitirColare(TContextoLayoutColare contexto, QWidget *parent,
                                               TFabricaMembroColare fabrica, TAbrirNavegador navegador)
    : TFrmOperacaoColare(contexto.Sessao, parent) {
    setWindowTitle(QStringLiteral("Reenvio Colare"));
    resize(1028, 616);
    FDM = new TDMRetransmitirColare(this, contexto, std::move(fabrica), std::move(navegador));
    AnoAtual = [] { return QDate::currentDate().year(); };

    auto *raiz = new QVBoxLayout(this);
    pgcEnvio = new QTabWidget(this);
    raiz->addWidget(pgcEnvio);
    tbsEnviarDados = new QWidget;
    tbsLogErros = MontarAbaLog();
    pgcEnvio->addTab(tbsEnviarDados, QStringLiteral("Enviar Dados"));
    pgcEnvio->addTab(tbsLogErros, QStringLiteral("Log de Erros"));

    auto *envio = new QVBoxLayout(tbsEnviarDados);
    auto *cab = new QHBoxLayout;
    cboMes = new QComboBox;
    for (int i = 0; i < 12; ++i)
        cboMes->addItem(QString::fromUtf8(kMeses[i]), QStringLiteral("%1").arg(i + 1, 2, 10, QChar('0')));
    cboAno = new QComboBox;
    cab->addWidget(new QLabel(QStringLiteral("Mês Envio")));
    cab->addWidget(cboMes);
    cab->addWidget(new QLabel(QStringLiteral("Ano Envio")));
    cab->addWidget(cboAno);

    pgcTipoEnvio = new QTabWidget;
    tabReenvio = new QWidget;
    tabRetificacao = new QWidget;
    auto tipo = [](QWidget *pagina, QComboBox *&combo, QPlainTextEdit *&memo, const QString &rotuloTipo,
                   const QString &rotuloMotivo) {
        auto *h = new QHBoxLayout(pagina);
        combo = new QComboBox;
        memo = new QPlainTextEdit;
        h->addWidget(new QLabel(rotuloTipo));
        h->addWidget(combo);
        h->addWidget(new QLabel(rotuloMotivo));
        h->addWidget(memo, 1);
    };
    tipo(tabReenvio, cboTipoReenvio, mmoReenvio, QStringLiteral("Tipo de Reenvio"),
         QStringLiteral("Motivo Reenvio"));
    tipo(tabRetificacao, cboTipoRetificacao, mmoRetificacao, QStringLiteral("Tipo de Retificação"),
         QStringLiteral("Motivo Retificação"));
    cboTipoReenvio->addItem(QStringLiteral("2 - Atualização (por fato superveniente)"), QStringLiteral("2"));
    cboTipoReenvio->addItem(QStringLiteral("3 - Correção (de erro material)"), QStringLiteral("3"));
    cboTipoRetificacao->addItem(
        QStringLiteral(
            "1 - Atualização dos dados (O envio anterior estava correto, mas seus dados foram atualizados)"),
        QStringLiteral("1"));
    cboTipoRetificacao->addItem(
        QStringLiteral(
            "2 - Correção dos dados (O envio anterior estava errado. Seus dados estão sendo corrigidos)"),
        QStringLiteral("2"));
    cboTipoReenvio->setCurrentIndex(-1);
    cboTipoRetificacao->setCurrentIndex(-1);
    pgcTipoEnvio->addTab(tabReenvio, QStringLiteral("Reenvio"));
    pgcTipoEnvio->addTab(tabRetificacao, QStringLiteral("Solicitação de Retificação"));
    cab->addWidget(pgcTipoEnvio, 1);
    envio->addLayout(cab);
    pgcLayouts = new QTabWidget;
    envio->addWidget(pgcLayouts, 1);

    TOpcoesAbaLayout licitacao;
    licitacao.Licitacao = true;
    licitacao.BotoesCabecalho = {QStringLiteral("Listar")};
    licitacao.BotoesRodape = {kBotaoRetificar, kBotaoTransmitir, kBotaoFechar};
    NovaAba(TMembroColare::LicitacaoFase1, QStringLiteral("Licitação Fase 1"), licitacao);
    NovaAba(TMembroColare::LicitacaoFase2, QStringLiteral("Licitação Fase 2"), licitacao);
    NovaAba(TMembroColare::Dispensa, QStringLiteral("Dispensa e Inexigibilidade"), licitacao);
    NovaAba(TMembroColare::Adesao, QStringLiteral("Adesão a Registro de Preço"), licitacao);
    TOpcoesAbaLayout inicial = licitacao;
    inicial.CampoContrato = QStringLiteral("CODIGO");
    inicial.Empenho = true;
    NovaAba(TMembroColare::ContratoInicial, QStringLiteral("Contrato Inicial"), inicial);
    TOpcoesAbaLayout contrato = licitacao;
    contrato.Licitacao = false;
    contrato.CampoContrato = QStringLiteral("CONTRATO");
    contrato.Termo = true;
    NovaAba(TMembroColare::ContratoAditivo, QStringLiteral("Contrato Aditivo"), contrato);
    NovaAba(TMembroColare::ContratoRescisao, QStringLiteral("Contrato Rescisão"), contrato);
    NovaAbaCovid();

    connect(cboMes, &QComboBox::activated, this, [this] { MesAnoAlterado(); });
    connect(cboAno, &QComboBox::activated, this, [this] { MesAnoAlterado(); });
    VincularDataSources();
}

TFrmRetransmitirColare::~TFrmRetransmitirColare() = default;

TFrmRetransmitirColare::TAba *TFrmRetransmitirColare::NovaAba(TMembroColare m, const QString &titulo,
                                                              TOpcoesAbaLayout opcoes) {
    const bool inicial = m == TMembroColare::ContratoInicial;
    if (!FDM->Membro(m) && !(inicial && FDM->Membro(TMembroColare::ContratoInicialPedido)))
        return nullptr;
    auto aba = std::make_unique<TAba>();
    aba->Membro = m;
    opcoes.Colunas = ColunasMembroColare(m, QStringLiteral("ENVIAR"), QStringLiteral("Enviar"));
    aba->Pagina = new TAbaLayoutColare(opcoes);
    TAba *a = aba.get();
    m_abas.push_back(std::move(aba));
    pgcLayouts->addTab(a->Pagina, titulo);
    connect(a->Pagina->Botao(QStringLiteral("Listar")), &QPushButton::clicked, this,
            [this, a] { Listar(*a); });
    connect(a->Pagina->Botao(kBotaoTransmitir), &QPushButton::clicked, this,
            [this, a] { Enviar(*a, false); });
    connect(a->Pagina->Botao(kBotaoRetificar), &QPushButton::clicked, this, [this, a] { Enviar(*a, true); });
    connect(a->Pagina->Botao(kBotaoFechar), &QPushButton::clicked, this, [this] { close(); });
    connect(a->Pagina, &TAbaLayoutColare::FiltroPedido, this, [this, a] { Filtrar(*a); });
    return a;
}

void TFrmRetransmitirColare::NovaAbaCovid() {
    TDMRecDespCOVID *covid = FDM->RecDespCovid19();
    if (!covid)
        return;
    TOpcoesAbaLayout o;
    o.Entidade = false;
    o.BotoesCabecalho = {QStringLiteral("Listar Envios"), QStringLiteral("Carregar dados para Reenvio"),
                         QStringLiteral("Visualizar Dados Enviados")};
    o.BotoesRodape = {kBotaoTransmitir, kBotaoFechar};
    o.Colunas = ColunasMembroColare(TMembroColare::RecDespCovid19, QStringLiteral("ENVIAR"),
                                    QStringLiteral("Enviar"));
    tbsRecDesCovid19 = new TAbaLayoutColare(o);
    auto *totais = new QHBoxLayout;
    auto banda = [&](const QString &titulo, QTableView *&grade) {
        auto *v = new QVBoxLayout;
        v->addWidget(new QLabel(titulo));
        grade = GradeSomenteLeitura();
        v->addWidget(grade);
        totais->addLayout(v);
    };
    banda(QStringLiteral("RECEITAS PARA REENVIO"), grdReceitasCovid19);
    banda(QStringLiteral("DESPESAS PARA REENVIO"), grdDespesasCovid19);
    static_cast<QVBoxLayout *>(tbsRecDesCovid19->layout())->insertLayout(2, totais);
    pgcLayouts->addTab(tbsRecDesCovid19, QStringLiteral("Receitas/Despesas COVID-19"));
    connect(tbsRecDesCovid19->Botao(QStringLiteral("Listar Envios")), &QPushButton::clicked, this,
            [this] { ListarCovid(); });
    connect(tbsRecDesCovid19->Botao(QStringLiteral("Carregar dados para Reenvio")), &QPushButton::clicked,
            this, [this] { CarregarCovid(); });
    connect(tbsRecDesCovid19->Botao(QStringLiteral("Visualizar Dados Enviados")), &QPushButton::clicked, this,
            [this] { VisualizarCovid(); });
    connect(tbsRecDesCovid19->Botao(kBotaoTransmitir), &QPushButton::clicked, this,
            [this] { TransmitirCovid(); });
    connect(tbsRecDesCovid19->Botao(kBotaoFechar), &QPushButton::clicked, this, [this] { close(); });
}

TFrmRetransmitirColare::TAba *TFrmRetransmitirColare::Aba(TMembroColare m) {
    for (auto &a : m_abas)
        if (a->Membro == m)
            return a.get();
    return nullptr;
}

TMembroColare TFrmRetransmitirColare::MembroDe(const TAba &aba) const {
    if (aba.Membro == TMembroColare::ContratoInicial &&
        TRegrasTransmissao::ModoPedidos(cboAno->currentData().toString()))
        return TMembroColare::ContratoInicialPedido;
    return aba.Membro;
}

TClientDataSet *TFrmRetransmitirColare::Lista(const TAba &aba) const {
    TDMLayoutColare *m = FDM->Membro(MembroDe(aba));
    return m ? &m->qryVisualizaReenvio : nullptr;
}

void TFrmRetransmitirColare::VincularDataSources() {
    VincularLog(FDM->cdsLog);
    for (auto &a : m_abas)
        a->Pagina->Vincular(Lista(*a));
    if (TDMRecDespCOVID *covid = FDM->RecDespCovid19()) {
        tbsRecDesCovid19->Vincular(&covid->qryVisualizaReenvio);
        TDataSetTableModel::Ligar(grdReceitasCovid19, &covid->qryVisualizaReenvioReceita)->SetReadOnly(true);
        TDataSetTableModel::Ligar(grdDespesasCovid19, &covid->qryVisualizaReenvioDespesa)->SetReadOnly(true);
    }
}

void TFrmRetransmitirColare::FormShow() {
    TFrmBaseZUVGO::FormShow();
    pgcEnvio->setCurrentWidget(tbsEnviarDados);
    pgcLayouts->setCurrentIndex(0);
    cboMes->setCurrentIndex(QDate::currentDate().month() - 1);
    cboAno->clear();
    // From the current exercise down to 2015, so that a later year still lists.
    for (const QString &a : TRegrasTransmissao::Anos(AnoAtual()))
        cboAno->addItem(a, a);
    cboAno->setCurrentIndex(cboAno->findData(QString::number(AnoAtual())));
    std::vector<TAbaLayoutColare *> paginas;
    for (auto &a : m_abas)
        paginas.push_back(a->Pagina);
    PreencherEntidades(*FDM, paginas);
    if (TAba *ini = Aba(TMembroColare::ContratoInicial);
        ini && ini->Pagina->lblEmpenho && TRegrasTransmissao::ModoPedidos(cboAno->currentData().toString()))
        ini->Pagina->lblEmpenho->setText(QStringLiteral("nº Pedido"));
    VincularDataSources();
}

bool TFrmRetransmitirColare::ValidarMesAno() {
    const bool ok = cboMes->currentIndex() >= 0 && cboAno->currentIndex() >= 0;
    if (!ok)
        TDialogsFactory::Error(QStringLiteral("Mês e Ano não podem ser vazios."));
    VincularDataSources();
    return ok;
}

void TFrmRetransmitirColare::Listar(TAba &aba) {
    if (!ValidarMesAno())
        return;
    FDM->ListarRegistrosReenvio(MembroDe(aba), cboMes->currentData().toString(),
                                cboAno->currentData().toString());
    Filtrar(aba);
}

void TFrmRetransmitirColare::Filtrar(TAba &aba) {
    aba.Pagina->Vincular(Lista(aba));
    aba.Pagina->AplicarFiltro();
}

bool TFrmRetransmitirColare::ValidarEnvio(bool retificacao) {
    // Every check runs, so that the user sees all that is missing at once.
    bool ok = ConfirmarAmbiente();
    if (cboMes->currentIndex() < 0 || cboAno->currentIndex() < 0) {
        TDialogsFactory::Warning(QStringLiteral("Mes e Ano não podem ser vazios."));
        ok = false;
    }
    if (retificacao) {
        if (cboTipoRetificacao->currentIndex() < 0 || mmoRetificacao->toPlainText().trimmed().isEmpty()) {
            TDialogsFactory::Warning(
                QStringLiteral("Tipo de Retificação e Motivo da Retificação não podem ser vazios."));
            ok = false;
        }
    } else if (cboTipoReenvio->currentIndex() < 0 || mmoReenvio->toPlainText().trimmed().isEmpty()) {
        TDialogsFactory::Warning(QStringLiteral("Tipo do Reenvio e Motivo do Reenvio não podem ser vazios."));
        ok = false;
    }
    return ok;
}

void TFrmRetransmitirColare::Enviar(TAba &aba, bool retificacao) {
    if (!ValidarEnvio(retificacao))
        return;
    Filtrar(aba);
    TClientDataSet *ds = Lista(aba);
    // Only the ticked rows the user sees: a tick hidden by the tab's filter does not count.
    if (!ds || !TRegrasTransmissao::FiltrarMarcadosVisiveis(*ds, QStringLiteral("ENVIAR"))) {
        TDialogsFactory::Warning(
            retificacao ? QStringLiteral("Nenhum registro selecionado para solicitar retificação.")
                        : QStringLiteral("Nenhum registro selecionado para transmissão."));
        Listar(aba);
        return;
    }
    const QString mes = cboMes->currentData().toString();
    const QString ano = cboAno->currentData().toString();
    const TMembroColare membro = MembroDe(aba);
    ExecutarComAguardeColare(
        this, m_sessao, true, QStringLiteral("Transmitindo dados..."),
        [&] {
            if (retificacao)
                FDM->SolicitarRetificacao(membro, mes, ano, cboTipoRetificacao->currentData().toString(),
                                          mmoRetificacao->toPlainText().trimmed());
            else
                FDM->Retransmitir(membro, mes, ano, cboTipoReenvio->currentData().toString(),
                                  mmoReenvio->toPlainText().trimmed());
        },
        [&] { Listar(aba); });
}

void TFrmRetransmitirColare::MesAnoAlterado() {
    TAba *ativa = nullptr;
    for (auto &a : m_abas) {
        if (pgcLayouts->currentWidget() == a->Pagina) {
            ativa = a.get();
            continue;
        }
        for (TMembroColare m : {a->Membro, TMembroColare::ContratoInicialPedido}) {
            if (m == TMembroColare::ContratoInicialPedido && a->Membro != TMembroColare::ContratoInicial)
                continue;
            if (TDMLayoutColare *l = FDM->Membro(m)) {
                l->qryVisualizaReenvio.Close();
                l->qryVisualizaReenvio.SetFiltered(false);
                l->qryVisualizaReenvio.SetFilter(QString());
            }
        }
    }
    if (ativa)
        Listar(*ativa);
}

// ---------------------------------------------------------------- pandemic tab

void TFrmRetransmitirColare::ListarCovid() {
    FDM->ListarRegistrosReenvioRecDesCovid19();
    tbsRecDesCovid19->AplicarFiltro();
}

void TFrmRetransmitirColare::CarregarCovid() {
    FDM->CarregarDadosReenvioRecDesCovid19();
}

void TFrmRetransmitirColare::VisualizarCovid() {
    TClientDataSet &ds = FDM->RecDespCovid19()->qryVisualizaReenvio;
    if (!ds.Active() || ds.IsEmpty()) {
        TDialogsFactory::Warning(QStringLiteral("Nenhum registro selecionado!"));
        ListarCovid();
        return;
    }
    FDM->VisualizarDadosEnviados(ds.FieldByName(QStringLiteral("RECIBO_ENVIO")).AsString());
}

void TFrmRetransmitirColare::TransmitirCovid() {
    if (!ConfirmarAmbiente())
        return;
    if (cboTipoReenvio->currentIndex() < 0 || mmoReenvio->toPlainText().trimmed().isEmpty()) {
        TDialogsFactory::Warning(QStringLiteral("Tipo do Reenvio e Motivo do Reenvio não podem ser vazios."));
        return;
    }
    TDMRecDespCOVID *covid = FDM->RecDespCovid19();
    if (!TRegrasTransmissao::FiltrarMarcadosVisiveis(covid->qryVisualizaReenvio, QStringLiteral("ENVIAR"))) {
        TDialogsFactory::Warning(QStringLiteral("Nenhum registro selecionado para transmissão."));
        ListarCovid();
        return;
    }
    auto vazio = [](TClientDataSet &d) { return !d.Active() || d.IsEmpty(); };
    const bool semTotais =
        vazio(covid->qryVisualizaReenvioReceita) && vazio(covid->qryVisualizaReenvioDespesa);
    const QString pergunta =
        semTotais
            ? QStringLiteral("Não foram carregados dados para reenvio das Receitas ou Despesas referentes à "
                             "Covid-19.\r\n\r\nDeseja transmitir mesmo assim?")
            : QStringLiteral("Deseja transmitir os dados carregados para reenvio das Receitas e Despesas "
                             "referentes à Covid-19?");
    if (TDialogsFactory::Confirm(pergunta, 1) != 6)
        return;
    ExecutarComAguardeColare(
        this, m_sessao, true, QStringLiteral("Transmitindo dados..."),
        [&] {
            FDM->RetransmitirRecDesCovid19(cboTipoReenvio->currentData().toString(),
                                           mmoReenvio->toPlainText().trimmed());
        },
        [&] { ListarCovid(); });
}
