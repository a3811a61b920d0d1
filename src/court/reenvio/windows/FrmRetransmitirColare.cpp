/*
 * Builds the resend screen and checks the user's input before handing it to TDMRetransmitirColare,
 * which the form owns. A layout tab lists its member's qryVisualizaReenvio for the chosen month
 * and year; sending validates the header fields, selects the ticked rows, runs the request and
 * lists again. The pandemic tab follows its own path, with no month or year, and adds two grids of
 * totals that are loaded separately before sending. Both paths share the resend type and reason in
 * the header, while rectification has its own pair.
 */
#include "court/reenvio/windows/FrmRetransmitirColare.h"

#include "court/layouts/DMRecDespCOVID.h"
#include "court/transmissao/RegrasTransmissao.h"
#include "foundation/core/Dialogs.h"
#include "foundation/ui/DataSetTableModel.h"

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
} // namespace

TFrmRetransmitirColare::TFrmRetransmitirColare(TContextoLayoutColare contexto, QWidget *parent,
                                               TFabricaMembroColare fabrica, TAbrirNavegador navegador)
    : TFrmOperacaoColare(contexto.Sessao, parent) {
    setWindowTitle(QStringLiteral("Reenvio Colare"));
    resize(1028, 616);
    // Must exist before the tabs are built: Disponivel and ListaDe dereference it.
    FDM = new TDMRetransmitirColare(this, contexto, std::move(fabrica), std::move(navegador));

    QVBoxLayout *envio = MontarPaginas(QStringLiteral("Enviar Dados"), pgcEnvio, tbsEnviarDados, tbsLogErros);
    auto *cab = new QHBoxLayout;
    MontarMesAno(cab, kMeses);

    pgcTipoEnvio = new QTabWidget;
    tabReenvio = new QWidget;
    tabRetificacao = new QWidget;
    // Fills one page with a type combo and a reason memo. The widgets come back through references
    // to pointers, so each call sets the form's own members.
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
    // The item's data is the code that is sent, the text only its label. The position is not the
    // code: the first resend item has index 0 and code 2, while the first rectification item has
    // index 0 and code 1.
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
    // Done after the items are added, because a combo box selects its first item by itself. With
    // -1 the validation refuses to send until the user has chosen a type.
    cboTipoReenvio->setCurrentIndex(-1);
    cboTipoRetificacao->setCurrentIndex(-1);
    pgcTipoEnvio->addTab(tabReenvio, QStringLiteral("Reenvio"));
    pgcTipoEnvio->addTab(tabRetificacao, QStringLiteral("Solicitação de Retificação"));
    cab->addWidget(pgcTipoEnvio, 1);
    envio->addLayout(cab);
    MontarAbas(envio);

    TOpcoesAbaLayout o;
    o.BotoesCabecalho = {QStringLiteral("Listar")};
    o.BotoesRodape = {kBotaoRetificar, kBotaoTransmitir, kBotaoFechar};
    for (TAba *a : NovasAbasRegistros(o)) {
        // One handler serves both sending buttons, and its flag tells a resend (false) from a
        // rectification request (true).
        connect(a->Pagina->Botao(QStringLiteral("Listar")), &QPushButton::clicked, this,
                [this, a] { Listar(*a); });
        connect(a->Pagina->Botao(kBotaoTransmitir), &QPushButton::clicked, this,
                [this, a] { Enviar(*a, false); });
        connect(a->Pagina->Botao(kBotaoRetificar), &QPushButton::clicked, this,
                [this, a] { Enviar(*a, true); });
    }
    // The initial contract's key column is the order's, whatever the list: a list of contracts
    // and commitments has none.
    if (TAba *inicial = Aba(TMembroColare::ContratoInicial)) {
        inicial->Pagina->RemoverColuna(QStringLiteral("PKEMP"));
        inicial->Pagina->DefinirTitulo(QStringLiteral("PK_CADPED"), QStringLiteral("ChavePedido"));
    }
    NovaAbaCovid();
    // Needs the pandemic grids, so it follows NovaAbaCovid. Called in this constructor, it reaches
    // this class's override but not one of a further derived class.
    VincularDataSources();
}

TFrmRetransmitirColare::~TFrmRetransmitirColare() = default;

// Without the pandemic member there is no tab, and tbsRecDesCovid19 and both grids stay null.
void TFrmRetransmitirColare::NovaAbaCovid() {
    if (!FDM->RecDespCovid19())
        return;
    TOpcoesAbaLayout o;
    o.Entidade = false;
    o.BotoesCabecalho = {QStringLiteral("Listar Envios"), QStringLiteral("Carregar dados para Reenvio"),
                         QStringLiteral("Visualizar Dados Enviados")};
    // No rectification button here: the data module offers only a resend for this layout.
    o.BotoesRodape = {kBotaoTransmitir, kBotaoFechar};
    TAba *a = NovaAba(TMembroColare::RecDespCovid19, QStringLiteral("Receitas/Despesas COVID-19"), o);
    tbsRecDesCovid19 = a->Pagina;
    auto *totais = new QHBoxLayout;
    // Each call adds one column to the horizontal row, so the two grids stand side by side.
    auto banda = [&](const QString &titulo) {
        auto *v = new QVBoxLayout;
        totais->addLayout(v);
        return GradeComTitulo(v, titulo);
    };
    grdReceitasCovid19 = banda(QStringLiteral("RECEITAS PARA REENVIO"));
    grdDespesasCovid19 = banda(QStringLiteral("DESPESAS PARA REENVIO"));
    tbsRecDesCovid19->InserirAntesDoRodape(totais);
    connect(tbsRecDesCovid19->Botao(QStringLiteral("Listar Envios")), &QPushButton::clicked, this,
            [this] { ListarCovid(); });
    connect(tbsRecDesCovid19->Botao(QStringLiteral("Carregar dados para Reenvio")), &QPushButton::clicked,
            this, [this] { CarregarCovid(); });
    connect(tbsRecDesCovid19->Botao(QStringLiteral("Visualizar Dados Enviados")), &QPushButton::clicked, this,
            [this] { VisualizarCovid(); });
    connect(tbsRecDesCovid19->Botao(kBotaoTransmitir), &QPushButton::clicked, this,
            [this] { TransmitirCovid(); });
}

// The dataset belongs to the member; null when the layout has none.
TClientDataSet *TFrmRetransmitirColare::ListaDe(TMembroColare m) const {
    TDMLayoutColare *l = FDM->Membro(m);
    return l ? &l->qryVisualizaReenvio : nullptr;
}

void TFrmRetransmitirColare::ListarMembro(TMembroColare m) {
    FDM->ListarRegistrosReenvio(m, Mes(), Ano());
}

// The grids were created under the same condition as the one tested here, a present pandemic
// member, so they are not null inside the branch.
void TFrmRetransmitirColare::VincularDataSources() {
    TFrmOperacaoColare::VincularDataSources();
    if (TDMRecDespCOVID *covid = FDM->RecDespCovid19()) {
        VincularGrade(grdReceitasCovid19, &covid->qryVisualizaReenvioReceita);
        VincularGrade(grdDespesasCovid19, &covid->qryVisualizaReenvioDespesa);
    }
}

// Shared by layout resends and the pandemic tab. A reason made only of spaces counts as empty.
bool TFrmRetransmitirColare::ExigirTipoMotivoReenvio() {
    if (cboTipoReenvio->currentIndex() >= 0 && !mmoReenvio->toPlainText().trimmed().isEmpty())
        return true;
    TDialogsFactory::Warning(QStringLiteral("Tipo do Reenvio e Motivo do Reenvio não podem ser vazios."));
    return false;
}

bool TFrmRetransmitirColare::ValidarEnvio(bool retificacao) {
    // Every check runs, so that the user sees all that is missing at once.
    bool ok = ConfirmarAmbiente();
    // The call stands to the left of && on purpose: with "ok && ExigirMesAno()" a failed
    // environment check would skip it and hide its warning. The resend check below keeps the same
    // order.
    ok = ExigirMesAno() && ok;
    if (!retificacao) {
        ok = ExigirTipoMotivoReenvio() && ok;
    } else if (cboTipoRetificacao->currentIndex() < 0 || mmoRetificacao->toPlainText().trimmed().isEmpty()) {
        TDialogsFactory::Warning(
            QStringLiteral("Tipo de Retificação e Motivo da Retificação não podem ser vazios."));
        ok = false;
    }
    return ok;
}

// Validates, narrows the member's rows to the ticked ones, then sends. Either of the first two
// steps can end it before any request is made.
void TFrmRetransmitirColare::Enviar(TAba &aba, bool retificacao) {
    if (!ValidarEnvio(retificacao))
        return;
    // Every ticked row, also one the tab's filter hides now: the ticks are the user's choice.
    if (!SelecionarMarcados(aba, QStringLiteral("ENVIAR"),
                            retificacao
                                ? QStringLiteral("Nenhum registro selecionado para solicitar retificação.")
                                : QStringLiteral("Nenhum registro selecionado para transmissão.")))
        return;
    // Month, year and member are fixed here, so the request uses the values as they stood after
    // validation.
    const QString mes = Mes(), ano = Ano();
    const TMembroColare membro = MembroDe(aba);
    // The lambdas refer to these locals and must finish before ExecutarOperacao returns. The
    // second one lists the tab again.
    ExecutarOperacao(
        true, QStringLiteral("Transmitindo dados..."),
        [&] {
            // currentData gives the code, such as 2 for the first resend type. ValidarEnvio has
            // already ensured that a type is selected and that the trimmed reason is not empty.
            if (retificacao)
                FDM->SolicitarRetificacao(membro, mes, ano, cboTipoRetificacao->currentData().toString(),
                                          mmoRetificacao->toPlainText().trimmed());
            else
                FDM->Retransmitir(membro, mes, ano, cboTipoReenvio->currentData().toString(),
                                  mmoReenvio->toPlainText().trimmed());
        },
        [&] { Listar(aba); });
}

// ---------------------------------------------------------------- pandemic tab

void TFrmRetransmitirColare::ListarCovid() {
    FDM->ListarRegistrosReenvioRecDesCovid19();
    Filtrar(*Aba(TMembroColare::RecDespCovid19));
}

// Run by its own button and not by listing. TransmitirCovid later looks at the two datasets behind
// these grids to choose its question.
void TFrmRetransmitirColare::CarregarCovid() {
    FDM->CarregarDadosReenvioRecDesCovid19();
    AplicarColunas(grdReceitasCovid19, ColunasReceitasCovid19());
    AplicarColunas(grdDespesasCovid19, ColunasDespesasCovid19());
}

void TFrmRetransmitirColare::VisualizarCovid() {
    // Dereferenced without a test because the button exists only when NovaAbaCovid found the
    // member.
    TClientDataSet &ds = FDM->RecDespCovid19()->qryVisualizaReenvio;
    // Active is tested first, since a list not yet opened is handled like an empty one: warn, list
    // and let the user choose again.
    if (!ds.Active() || ds.IsEmpty()) {
        TDialogsFactory::Warning(QStringLiteral("Nenhum registro selecionado!"));
        ListarCovid();
        return;
    }
    FDM->VisualizarDadosEnviados(ds.FieldByName(QStringLiteral("RECIBO_ENVIO")).AsString());
}

// Asks for no month or year, as this layout has none. Unlike ValidarEnvio it stops at the first
// failed check, so the user sees one warning at a time.
void TFrmRetransmitirColare::TransmitirCovid() {
    if (!ConfirmarAmbiente() || !ExigirTipoMotivoReenvio())
        return;
    TDMRecDespCOVID *covid = FDM->RecDespCovid19();
    // Selects rows in the member's dataset before the question below, so answering no leaves that
    // selection in place.
    if (!TRegrasTransmissao::FiltrarMarcadosVisiveis(covid->qryVisualizaReenvio, QStringLiteral("ENVIAR"))) {
        TDialogsFactory::Warning(QStringLiteral("Nenhum registro selecionado para transmissão."));
        ListarCovid();
        return;
    }
    auto vazio = [](TClientDataSet &d) { return !d.Active() || d.IsEmpty(); };
    // True only when both totals are missing. Revenues loaded without expenses, for example, still
    // lead to the ordinary question.
    const bool semTotais =
        vazio(covid->qryVisualizaReenvioReceita) && vazio(covid->qryVisualizaReenvioDespesa);
    const QString pergunta =
        semTotais
            ? QStringLiteral("Não foram carregados dados para reenvio das Receitas ou Despesas referentes à "
                             "Covid-19.\r\n\r\nDeseja transmitir mesmo assim?")
            : QStringLiteral("Deseja transmitir os dados carregados para reenvio das Receitas e Despesas "
                             "referentes à Covid-19?");
    // Missing totals do not block the send; they only change the question. Any answer other than 6
    // cancels.
    if (TDialogsFactory::Confirm(pergunta, 1) != 6)
        return;
    // Type and reason are read when the request runs, and the list is then refreshed through
    // ListarCovid, not the Listar of the layout tabs.
    ExecutarOperacao(
        true, QStringLiteral("Transmitindo dados..."),
        [&] {
            FDM->RetransmitirRecDesCovid19(cboTipoReenvio->currentData().toString(),
                                           mmoReenvio->toPlainText().trimmed());
        },
        [&] { ListarCovid(); });
}
