/*
 * Sends records to the court for the first time, through the data module FDM. Each record tab
 * lists the rows of the chosen month and year, and its send button passes the ticked ones through
 * the checks to the shared ExecutarOperacao, which lists the tab again afterwards. The pandemic
 * tab follows its own path: two grids, no period and no ticks, and a question before sending that
 * depends on whether anything was loaded.
 */
#include "court/transmissao/windows/FrmTransmitirColare.h"

#include "foundation/core/Dialogs.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
// MontarMesAno takes an array of exactly 12 names and derives the month from the position, so an
// entry more or less does not compile.
const char *const kMeses[] = {"01 - Janeiro ", "02 - Fevereiro", "03 - Março",    "04 - Abril",
                              "05 - Maio",     "06 - Junho",     "07 - Julho",    "08 - Agosto",
                              "09 - Setembro", "10 - Outubro",   "11 - Novembro", "12 - Dezembro"};
// These captions are also the keys by which Botao finds the buttons, so the options and the
// connections must use the same constant. "Fechar" must also match the text that NovaAba looks up.
const QString kListar = QStringLiteral("Listar");
const QString kTransmitir = QStringLiteral("Transmitir");
const QString kFechar = QStringLiteral("Fechar");
const QString kCarregarCovid = QStringLiteral("Carregar dados do Envio");
} // namespace

TFrmTransmitirColare::TFrmTransmitirColare(TContextoLayoutColare contexto, QWidget *parent,
                                           TFabricaLayoutTransmissao fabrica)
    : TFrmOperacaoColare(contexto.Sessao, parent) {
    setWindowTitle(QStringLiteral("Envio Colare"));
    // Made before the tabs and the binding, because ListaDe reaches every list through it.
    FDM = new TDMTransmitirColare(this, contexto, std::move(fabrica));

    QVBoxLayout *envio =
        MontarPaginas(QStringLiteral("Enviar Dados"), pgcPrincipal, tbsEnviarDados, tbsLogErros);
    auto *cab = new QHBoxLayout;
    MontarMesAno(cab, kMeses);
    cab->addStretch();
    envio->addLayout(cab);
    // Creates the tab holder under the month and year row; it must come before the first tab is
    // added.
    MontarAbas(envio);

    // Layouts whose module is not available get no tab.
    TOpcoesAbaLayout o;
    o.BotoesCabecalho = {kListar};
    o.BotoesRodape = {kTransmitir, kFechar};
    for (TAba *a : NovasAbasRegistros(o)) {
        connect(a->Pagina->Botao(kListar), &QPushButton::clicked, this, [this, a] { Listar(*a); });
        connect(a->Pagina->Botao(kTransmitir), &QPushButton::clicked, this, [this, a] { Transmitir(*a); });
    }
    NovaAbaCovid();
    // Comes last, when the tabs and the expenses grid have been set up. Called from this
    // constructor, it runs this class's version.
    VincularDataSources();
}

TFrmTransmitirColare::~TFrmTransmitirColare() = default;

void TFrmTransmitirColare::NovaAbaCovid() {
    TOpcoesAbaLayout o;
    o.Entidade = false;
    o.BotoesCabecalho = {kCarregarCovid};
    o.BotoesRodape = {kTransmitir, kFechar};
    o.Colunas = ColunasReceitasCovid19();
    o.TituloGrade = QStringLiteral("RECEITAS");
    TAba *a = NovaAba(TMembroColare::RecDespCovid19, QStringLiteral("Receitas/Despesas COVID-19"), o);
    if (!a)
        return;
    auto *despesas = new QVBoxLayout;
    // The page knows only its main grid, which shows the revenue. This second one is bound and
    // given its columns by this window.
    grdDespesasCovid19 = GradeComTitulo(despesas, QStringLiteral("DESPESAS"), Qt::AlignCenter);
    a->Pagina->InserirAntesDoRodape(despesas);
    connect(a->Pagina->Botao(kCarregarCovid), &QPushButton::clicked, this, [this] { ListarCovid(); });
    connect(a->Pagina->Botao(kTransmitir), &QPushButton::clicked, this, [this] { TransmitirCovid(); });
}

TClientDataSet *TFrmTransmitirColare::ListaDe(TMembroColare m) const {
    ILayoutTransmissao *l = FDM->Layout(m);
    // A layout that the data module does not have gives no list, and the page is then unbound.
    return l ? &l->VisualizaEnvio() : nullptr;
}

void TFrmTransmitirColare::ListarMembro(TMembroColare m) {
    FDM->ListarRegistrosEnvio(m, Mes(), Ano());
}

void TFrmTransmitirColare::VincularDataSources() {
    TFrmOperacaoColare::VincularDataSources();
    ILayoutTransmissao *covid = FDM->Layout(TMembroColare::RecDespCovid19);
    VincularGrade(grdDespesasCovid19, covid ? covid->VisualizaEnvioDespesa() : nullptr);
}

void TFrmTransmitirColare::ListarCovid() {
    // Needs the pandemic tab to exist; that tab's own buttons lead here.
    TAba *aba = Aba(TMembroColare::RecDespCovid19);
    VincularDataSources();
    FDM->ListarRegistrosEnvioRecDesCovid19();
    // Both lists shown whole.
    Filtrar(*aba);
    AplicarColunas(grdDespesasCovid19, ColunasDespesasCovid19());
    if (TClientDataSet *despesas = FDM->Layout(aba->Membro)->VisualizaEnvioDespesa()) {
        // The header's filter reaches only the revenue list, so the expenses list is cleared by
        // hand.
        despesas->SetFiltered(false);
        despesas->SetFilter(QString());
    }
}

void TFrmTransmitirColare::Transmitir(TAba &aba) {
    // The questions come before the selection, so a refusal leaves the list's filter as it was.
    if (!ConfirmarAmbiente() || !ExigirMesAno())
        return;
    // The ticked rows, whatever the header's filter shows.
    if (!SelecionarMarcados(aba, QStringLiteral("ENVIAR"),
                            QStringLiteral("Nenhum registro selecionado para transmissão.")))
        return;
    // Member, month and year are read before ExecutarOperacao, which processes pending events: a
    // combo changed meanwhile does not alter what is sent.
    const TMembroColare layout = MembroDe(aba);
    const QString mes = Mes(), ano = Ano();
    ExecutarOperacao(
        true, QStringLiteral("Transmitindo dados..."), [&] { FDM->Transmitir(layout, mes, ano); },
        [&] { Listar(aba); });
}

void TFrmTransmitirColare::TransmitirCovid() {
    if (!ConfirmarAmbiente())
        return;
    ILayoutTransmissao *l = FDM->Layout(TMembroColare::RecDespCovid19);
    auto vazia = [](TClientDataSet *ds) { return !ds || !ds->Active() || ds->IsEmpty(); };
    // Both lists must be without rows: a closed revenue list beside three expense rows still gets
    // the ordinary question. Sending with nothing loaded remains possible once confirmed.
    const bool nada = vazia(&l->VisualizaEnvio()) && vazia(l->VisualizaEnvioDespesa());
    const QString pergunta =
        nada ? QStringLiteral(
                   "Não foram carregados dados sobre Receitas ou Despesas referentes à Covid-19.\r\n\r\n"
                   "Deseja transmitir mesmo assim?")
             : QStringLiteral("Deseja transmitir os dados carregados sobre Receitas e Despesas referentes à "
                              "Covid-19?");
    if (TDialogsFactory::Confirm(pergunta, 1) != 6)
        return;
    ExecutarOperacao(
        true, QStringLiteral("Transmitindo dados..."), [this] { FDM->TransmitirRecDesCovid19(); },
        [this] { ListarCovid(); });
}
