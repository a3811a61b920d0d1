#include "court/reenvio/windows/FrmHomologarColare.h"

#include "court/client/certificates/CertificadoDigitalManager.h"
#include "court/client/session/DMColarePrincipal.h"
#include "foundation/core/Dialogs.h"
#include "foundation/ui/DataSetTableModel.h"
#include "model/CertificadoUsuario.h"
#include "model/DMSessao.h"
#include "model/Servicos.h"
#include "model/Usuario.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
const QString kListar = QStringLiteral("Listar Envios Não Homologados");
const QString kRecibo = QStringLiteral("Visualizar Recibo de Envio");
const QString kPDF = QStringLiteral("Visualizar PDF de Conferência para Homologação");
const QString kHomologar = QStringLiteral("Homologar");
const QString kFechar = QStringLiteral("Fechar");

// The rectification tab's layout items, in order.
const struct {
    const char *Texto;
    TMembroColare Membro;
} kItensRetificacao[] = {
    {"Licitação Fase 1", TMembroColare::LicitacaoFase1},
    {"Licitação Fase 2", TMembroColare::LicitacaoFase2},
    {"Dispensa e Inexig.", TMembroColare::Dispensa},
    {"Adesão a Reg. Preço", TMembroColare::Adesao},
    {"Contrato Inicial", TMembroColare::ContratoInicial},
    {"Contrato Aditivo", TMembroColare::ContratoAditivo},
    {"Contrato Rescisão", TMembroColare::ContratoRescisao},
    {"Solic. de Retificação", TMembroColare::Retificacao},
};

// The siglas of the layouts whose member this build lacks.
const struct {
    TMembroColare Membro;
    const char *Prestacao, *Layout;
} kSiglasConhecidas[] = {
    {TMembroColare::LicitacaoFase1, "LIC", "LICITACAOFASE1"},
    {TMembroColare::LicitacaoFase2, "LIC", "LICITACAOFASE2"},
    {TMembroColare::Dispensa, "LIC", "DISPENSA_INEXIG"},
    {TMembroColare::Adesao, "LIC", "ADESAO_REG_PREC"},
    {TMembroColare::ContratoInicial, "LIC", "CONTRATO_INI"},
    {TMembroColare::ContratoAditivo, "LIC", "CONTRATO_ADT"},
    {TMembroColare::ContratoRescisao, "LIC", "CONTRATO_RESC"},
    {TMembroColare::Retificacao, "LIC", "RETIFICAHOMOLOG"},
};
} // namespace

TFrmHomologarColare::TFrmHomologarColare(TContextoLayoutColare contexto, QWidget *parent,
                                         TFabricaMembroColare fabrica, TAbrirNavegador navegador)
    : TFrmOperacaoColare(contexto.Sessao, parent) {
    setWindowTitle(QStringLiteral("Homologação de Envios"));
    resize(1028, 616);
    FDM = new TDMHomologarColare(this, contexto, std::move(fabrica), std::move(navegador));
    Exercicio = [] { return DMSessao ? DMSessao->Cliente().MEXER().trimmed().toInt() : 0; };
    Certificado = [this] {
        TCertificadoHomologacao c;
        TCertificadoDigitalManager *m = m_sessao ? m_sessao->CertificadoManager() : nullptr;
        if (!m)
            return c;
        c.Kestrova = m->IsCertificadoKestrova();
        if (const TCertificadoUsuario *u = m->GetCertificadoUsuario()) {
            c.Tipo = u->FCert_Tipo;
            c.Senha = u->FCert_Senha;
        }
        return c;
    };

    auto *raiz = new QVBoxLayout(this);
    pgcHomologacao = new QTabWidget(this);
    raiz->addWidget(pgcHomologacao);
    tbsHomologarEnvios = new QWidget;
    tbsLogErros = MontarAbaLog();
    pgcHomologacao->addTab(tbsHomologarEnvios, QStringLiteral("Homologar Envios"));
    pgcHomologacao->addTab(tbsLogErros, QStringLiteral("Log de Erros"));
    auto *envios = new QVBoxLayout(tbsHomologarEnvios);
    pgcLayouts = new QTabWidget;
    envios->addWidget(pgcLayouts);

    TOpcoesAbaLayout licitacao;
    licitacao.Licitacao = true;
    licitacao.CampoMarca = QStringLiteral("HOMOLOGAR");
    licitacao.BotoesCabecalho = {kListar, kRecibo, kPDF};
    licitacao.BotoesRodape = {kHomologar, kFechar};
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
    TOpcoesAbaLayout semFiltros = licitacao;
    semFiltros.Licitacao = false;
    semFiltros.Entidade = false;
    if (TAba *retif =
            NovaAba(TMembroColare::Retificacao, QStringLiteral("Solicitação de Retificação"), semFiltros)) {
        auto *grupo = new QGroupBox(QStringLiteral("Tipo de Layout"));
        auto *g = new QGridLayout(grupo);
        rgpTipoLayoutRetificacao = new QButtonGroup(grupo);
        int i = 0;
        for (const auto &item : kItensRetificacao) {
            auto *r = new QRadioButton(QString::fromUtf8(item.Texto));
            rgpTipoLayoutRetificacao->addButton(r, i);
            g->addWidget(r, i / 4, i % 4);
            ++i;
        }
        static_cast<QVBoxLayout *>(retif->Pagina->layout())->insertWidget(0, grupo);
        connect(rgpTipoLayoutRetificacao, &QButtonGroup::idClicked, this, [this, retif] { Filtrar(*retif); });
    }
    NovaAba(TMembroColare::RecDespCovid19, QStringLiteral("Receitas/Despesas Covid-19"), semFiltros);

    VincularDataSources();
}

TFrmHomologarColare::~TFrmHomologarColare() = default;

TFrmHomologarColare::TAba *TFrmHomologarColare::NovaAba(TMembroColare m, const QString &titulo,
                                                        TOpcoesAbaLayout opcoes) {
    const bool inicial = m == TMembroColare::ContratoInicial;
    if (!FDM->Membro(m) && !(inicial && FDM->Membro(TMembroColare::ContratoInicialPedido)))
        return nullptr;
    auto aba = std::make_unique<TAba>();
    aba->Membro = m;
    opcoes.Colunas = ColunasMembroColare(m, QStringLiteral("HOMOLOGAR"), QStringLiteral("Homologar?"));
    aba->Pagina = new TAbaLayoutColare(opcoes);
    TAba *a = aba.get();
    m_abas.push_back(std::move(aba));
    pgcLayouts->addTab(a->Pagina, titulo);
    connect(a->Pagina->Botao(kListar), &QPushButton::clicked, this, [this, a] { Listar(*a); });
    connect(a->Pagina->Botao(kRecibo), &QPushButton::clicked, this, [this, a] { Visualizar(*a, false); });
    connect(a->Pagina->Botao(kPDF), &QPushButton::clicked, this, [this, a] { Visualizar(*a, true); });
    connect(a->Pagina->Botao(kHomologar), &QPushButton::clicked, this, [this, a] { Homologar(*a); });
    connect(a->Pagina->Botao(kFechar), &QPushButton::clicked, this, [this] { close(); });
    connect(a->Pagina, &TAbaLayoutColare::FiltroPedido, this, [this, a] { Filtrar(*a); });
    return a;
}

TFrmHomologarColare::TAba *TFrmHomologarColare::Aba(TMembroColare m) {
    for (auto &a : m_abas)
        if (a->Membro == m)
            return a.get();
    return nullptr;
}

TMembroColare TFrmHomologarColare::MembroDe(const TAba &aba) const {
    // The exercise of the client record chooses the order-based initial contract from 2023.
    if (aba.Membro == TMembroColare::ContratoInicial && Exercicio() >= 2023 &&
        FDM->Membro(TMembroColare::ContratoInicialPedido))
        return TMembroColare::ContratoInicialPedido;
    return aba.Membro;
}

TClientDataSet *TFrmHomologarColare::Lista(const TAba &aba) const {
    TDMLayoutColare *m = FDM->Membro(MembroDe(aba));
    return m ? &m->qryVisualizaNaoHomologados : nullptr;
}

void TFrmHomologarColare::VincularDataSources() {
    VincularLog(FDM->cdsLog);
    for (auto &a : m_abas)
        a->Pagina->Vincular(Lista(*a));
}

void TFrmHomologarColare::FormShow() {
    TFrmBaseZUVGO::FormShow();
    pgcHomologacao->setCurrentWidget(tbsHomologarEnvios);
    pgcLayouts->setCurrentIndex(0);
    std::vector<TAbaLayoutColare *> paginas;
    for (auto &a : m_abas)
        paginas.push_back(a->Pagina);
    PreencherEntidades(*FDM, paginas);
    VincularDataSources();
}

void TFrmHomologarColare::Listar(TAba &aba) {
    VincularDataSources();
    FDM->ListarRegistrosNaoHomologados(MembroDe(aba));
    Filtrar(aba);
}

void TFrmHomologarColare::Filtrar(TAba &aba) {
    aba.Pagina->Vincular(Lista(aba));
    if (aba.Membro == TMembroColare::RecDespCovid19) {
        aba.Pagina->AplicarFiltro();
        return;
    }
    QString extra;
    if (aba.Membro == TMembroColare::Retificacao && rgpTipoLayoutRetificacao &&
        rgpTipoLayoutRetificacao->checkedId() >= 0) {
        const TMembroColare alvo = kItensRetificacao[rgpTipoLayoutRetificacao->checkedId()].Membro;
        QString spc, slp;
        if (TDMLayoutColare *m = FDM->Membro(alvo)) {
            spc = m->getSiglaPrestacao();
            slp = m->getSiglaLayout();
        } else {
            for (const auto &s : kSiglasConhecidas)
                if (s.Membro == alvo) {
                    spc = QString::fromLatin1(s.Prestacao);
                    slp = QString::fromLatin1(s.Layout);
                }
        }
        extra = TRegrasTransmissao::FiltroRetificacao(spc, slp).trimmed();
    }
    aba.Pagina->AplicarFiltro(extra);
}

bool TFrmHomologarColare::ConfirmarHomologacao() {
    return TRegrasTransmissao::ConfirmarHomologacao(
        Certificado(), UsuarioProgramadorOuSuporte && UsuarioProgramadorOuSuporte(), Ambiente(),
        [](const QString &m) { TDialogsFactory::Warning(m); },
        [](const QString &m, bool simPadrao) { return TDialogsFactory::Confirm(m, simPadrao ? 0 : 1) == 6; });
}

void TFrmHomologarColare::Homologar(TAba &aba) {
    if (!ConfirmarHomologacao())
        return;
    Filtrar(aba);
    TClientDataSet *ds = Lista(aba);
    // Only the ticked rows the user sees.
    if (!ds || !TRegrasTransmissao::FiltrarMarcadosVisiveis(*ds, QStringLiteral("HOMOLOGAR"))) {
        TDialogsFactory::Warning(QStringLiteral("Nenhum registro selecionado para homologação."));
        Listar(aba);
        return;
    }
    const TMembroColare membro = MembroDe(aba);
    ExecutarComAguardeColare(
        this, m_sessao, false, QStringLiteral("Homologando envios..."), [&] { FDM->Homologar(membro); },
        [&] { Listar(aba); });
}

void TFrmHomologarColare::Visualizar(TAba &aba, bool pdf) {
    TClientDataSet *ds = Lista(aba);
    if (!ds || !ds->Active() || ds->IsEmpty()) {
        TDialogsFactory::Warning(QStringLiteral("Nenhum registro selecionado!"));
        Listar(aba);
        return;
    }
    const QString campo = aba.Membro == TMembroColare::RecDespCovid19 ? QStringLiteral("RECIBO_ENVIO")
                                                                      : QStringLiteral("RECIBO");
    const QString recibo = ds->FieldByName(campo).AsString();
    if (pdf)
        FDM->visualizaPDFHomologacao(recibo);
    else
        FDM->visualizaReciboDeEnvio(recibo);
}
