/*
 * Builds the homologation screen and turns its buttons into calls on TDMHomologarColare, which the
 * form owns. Each tab shows the qryVisualizaNaoHomologados dataset of its layout member; listing
 * fills it, ticking marks its HOMOLOGAR field, and homologating works on the ticked rows and then
 * lists again. Opening a receipt or PDF uses the dataset's current row instead of the ticks. The
 * exercise and the certificate are read through replaceable functions at each use, so a change of
 * either takes effect without rebuilding the form.
 */
#include "court/reenvio/windows/FrmHomologarColare.h"

#include "court/client/certificates/CertificadoDigitalManager.h"
#include "court/client/session/DMColarePrincipal.h"
#include "foundation/core/Dialogs.h"
#include "model/CertificadoUsuario.h"
#include "model/DMSessao.h"

#include <QGridLayout>
#include <QGroupBox>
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
    // Created before any tab, because Disponivel, ListaDe and ModoPedidos all dereference FDM.
    FDM = new TDMHomologarColare(this, contexto, std::move(fabrica), std::move(navegador));
    // Gives 0 without a session and also for a text that is not a number; ModoPedidos then keeps
    // to the contract-based list.
    Exercicio = [] { return DMSessao ? DMSessao->Cliente().MEXER().trimmed().toInt() : 0; };
    // Without a session or manager the result keeps its default fields; with a manager but no user
    // certificate, only Kestrova is filled.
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

    MontarAbas(
        MontarPaginas(QStringLiteral("Homologar Envios"), pgcHomologacao, tbsHomologarEnvios, tbsLogErros));

    TOpcoesAbaLayout licitacao;
    // Must stay the same field name that Homologar passes to SelecionarMarcados, or the ticks
    // would not be found.
    licitacao.CampoMarca = QStringLiteral("HOMOLOGAR");
    licitacao.TituloMarca = QStringLiteral("Homologar?");
    licitacao.TituloGrade = QStringLiteral("ENVIOS NÃO HOMOLOGADOS");
    licitacao.BotoesCabecalho = {kListar, kRecibo, kPDF};
    licitacao.BotoesRodape = {kHomologar, kFechar};
    for (TAba *a : NovasAbasRegistros(licitacao))
        Conectar(*a);
    // The homologation grid keys an initial contract by its commitment; an order's list leaves that
    // column empty and has no column of its own key.
    if (TAba *inicial = Aba(TMembroColare::ContratoInicial))
        inicial->Pagina->RemoverColuna(QStringLiteral("PK_CADPED"));
    // Copied from the options above so that these tabs carry the same four buttons; Conectar looks
    // each one up by its caption.
    TOpcoesAbaLayout semFiltros = licitacao;
    semFiltros.Entidade = false;
    if (TAba *retif =
            NovaAba(TMembroColare::Retificacao, QStringLiteral("Solicitação de Retificação"), semFiltros)) {
        Conectar(*retif);
        auto *grupo = new QGroupBox(QStringLiteral("Tipo de Layout"));
        auto *g = new QGridLayout(grupo);
        rgpTipoLayoutRetificacao = new QButtonGroup(grupo);
        int i = 0;
        for (const auto &item : kItensRetificacao) {
            auto *r = new QRadioButton(QString::fromUtf8(item.Texto));
            // The id is the item's position in kItensRetificacao, and FiltroExtra uses it as an
            // index into that table. The grid has four columns: "Contrato Aditivo", at position 5,
            // goes to row 1, column 1.
            rgpTipoLayoutRetificacao->addButton(r, i);
            g->addWidget(r, i / 4, i % 4);
            ++i;
        }
        static_cast<QVBoxLayout *>(retif->Pagina->layout())->insertWidget(0, grupo);
        // idClicked answers the user's clicks only; code that checks a radio button must call
        // Filtrar itself.
        connect(rgpTipoLayoutRetificacao, &QButtonGroup::idClicked, this, [this, retif] { Filtrar(*retif); });
    }
    if (TAba *covid =
            NovaAba(TMembroColare::RecDespCovid19, QStringLiteral("Receitas/Despesas Covid-19"), semFiltros))
        Conectar(*covid);

    // Comes last, when all the tabs whose grids it binds exist.
    VincularDataSources();
}

TFrmHomologarColare::~TFrmHomologarColare() = default;

// The connections keep the tab's address, so a TAba must not move or be destroyed while its
// buttons can still be clicked.
void TFrmHomologarColare::Conectar(TAba &aba) {
    TAba *a = &aba;
    connect(a->Pagina->Botao(kListar), &QPushButton::clicked, this, [this, a] { Listar(*a); });
    connect(a->Pagina->Botao(kRecibo), &QPushButton::clicked, this, [this, a] { Visualizar(*a, false); });
    connect(a->Pagina->Botao(kPDF), &QPushButton::clicked, this, [this, a] { Visualizar(*a, true); });
    connect(a->Pagina->Botao(kHomologar), &QPushButton::clicked, this, [this, a] { Homologar(*a); });
}

// Both conditions are needed: 2022 gives false, and so does 2023 when the order-based member is
// absent.
bool TFrmHomologarColare::ModoPedidos() const {
    return Exercicio() >= 2023 && FDM->Membro(TMembroColare::ContratoInicialPedido);
}

// Points into the member, which keeps ownership of the dataset; null when the layout has no
// member.
TClientDataSet *TFrmHomologarColare::ListaDe(TMembroColare m) const {
    TDMLayoutColare *l = FDM->Membro(m);
    return l ? &l->qryVisualizaNaoHomologados : nullptr;
}

// An empty text adds no condition. That is the result for the other tabs, and for the
// rectification tab until a layout is chosen, since checkedId is then -1 and must not index the
// table.
QString TFrmHomologarColare::FiltroExtra(const TAba &aba) const {
    if (aba.Membro != TMembroColare::Retificacao || !rgpTipoLayoutRetificacao ||
        rgpTipoLayoutRetificacao->checkedId() < 0)
        return {};
    const TMembroColare alvo = kItensRetificacao[rgpTipoLayoutRetificacao->checkedId()].Membro;
    QString spc, slp;
    // The member's own siglas win and the table serves only in its absence: "Adesão a Reg. Preço"
    // without a member yields LIC and ADESAO_REG_PREC.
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
    return TRegrasTransmissao::FiltroRetificacao(spc, slp).trimmed();
}

// The rules decide what to warn about or ask; this method supplies the certificate, the user's
// role, the environment and the two dialogs. An unset UsuarioProgramadorOuSuporte counts as false.
// Only a result of 6 from Confirm is agreement, so any other way of leaving the dialog refuses.
bool TFrmHomologarColare::ConfirmarHomologacao() {
    return TRegrasTransmissao::ConfirmarHomologacao(
        Certificado(), UsuarioProgramadorOuSuporte && UsuarioProgramadorOuSuporte(), Ambiente(),
        [](const QString &m) { TDialogsFactory::Warning(m); },
        [](const QString &m, bool simPadrao) { return TDialogsFactory::Confirm(m, simPadrao ? 0 : 1) == 6; });
}

// Confirmation comes first, and a refusal stops there without touching the selection.
void TFrmHomologarColare::Homologar(TAba &aba) {
    // Every ticked row, also one the tab's filter hides now.
    if (!ConfirmarHomologacao() ||
        !SelecionarMarcados(aba, QStringLiteral("HOMOLOGAR"),
                            QStringLiteral("Nenhum registro selecionado para homologação.")))
        return;
    // Taken through MembroDe and not from aba.Membro, and fixed before the operation starts.
    const TMembroColare membro = MembroDe(aba);
    // The lambdas capture locals by reference, so both must have run by the time ExecutarOperacao
    // returns.
    ExecutarOperacao(
        false, QStringLiteral("Homologando envios..."), [&] { FDM->Homologar(membro); },
        [&] { Listar(aba); });
}

// With nothing listed it warns, fills the list and stops: the user then picks a row and clicks
// again.
void TFrmHomologarColare::Visualizar(TAba &aba, bool pdf) {
    TClientDataSet *ds = Lista(aba);
    if (!ds || !ds->Active() || ds->IsEmpty()) {
        TDialogsFactory::Warning(QStringLiteral("Nenhum registro selecionado!"));
        Listar(aba);
        return;
    }
    // The pandemic dataset keeps its receipt under another field name.
    const QString campo = aba.Membro == TMembroColare::RecDespCovid19 ? QStringLiteral("RECIBO_ENVIO")
                                                                      : QStringLiteral("RECIBO");
    const QString recibo = ds->FieldByName(campo).AsString();
    if (pdf)
        FDM->visualizaPDFHomologacao(recibo);
    else
        FDM->visualizaReciboDeEnvio(recibo);
}
