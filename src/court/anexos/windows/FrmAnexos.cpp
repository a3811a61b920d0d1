/*
 * Builds the dialogs that tie PDF files to a commitment, an order or a homologation, and the grids
 * that match rows to a list of codes. In the attachment dialogs, leaving the number edit looks the
 * record up: a clear match opens in the window's data module, and a failed or ambiguous one goes
 * through a modal search. MostrarDados then rebuilds the label text from the open dataset. Saving
 * hands the file paths to the module, which answers false when it refuses. The helpers take the
 * open and close steps as callbacks, so the commitment and order variants share one flow.
 */
#include "court/anexos/windows/FrmAnexos.h"

#include "court/anexos/windows/ComponentesAnexos.h"
#include "court/anexos/windows/FrmPesquisas.h"
#include "foundation/core/Dialogs.h"
#include "foundation/ui/DataSetTableModel.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include "platform/ValueText.h"

#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <functional>
#include <optional>

namespace {

// Groups thousands and keeps two decimals, with a 0 in front when the amount is under one.
QString Moeda(const Currency &v) {
    return FormatCurr(QStringLiteral("#,0.00"), v);
}

// "label: value" lines of the current row (blank when the dataset is closed or empty).
QString Dados(TClientDataSet &ds, const QList<QPair<QString, QString>> &campos) {
    // Every caption gets its line even without a row, so the label keeps its layout. If DATAE is a
    // date field holding 5 March 2024, the pair "Data:" and "DATAE" gives "Data: 05/03/2024".
    QStringList linhas;
    const bool tem = ds.Active() && !ds.IsEmpty();
    for (const auto &[rotulo, campo] : campos) {
        QString v;
        // A dataset that lacks the field leaves the value blank, and the caption is still printed.
        if (tem && ds.FindField(campo)) {
            const TField f = ds.FieldByName(campo);
            // The field type picks the text: amounts go through Moeda, dates and timestamps are
            // cut to the day, and the rest is taken as the dataset gives it.
            v = f.DataType() == TFieldType::ftFloat || f.DataType() == TFieldType::ftCurrency
                    ? Moeda(f.AsCurrency())
                : f.DataType() == TFieldType::ftDate || f.DataType() == TFieldType::ftTimeStamp
                    ? f.AsDate().toString(QStringLiteral("dd/MM/yyyy"))
                    : f.AsString();
        }
        linhas << rotulo + QLatin1Char(' ') + v;
    }
    return linhas.join(QLatin1Char('\n'));
}

// Adds a titled group to the layout `l`, with an edit that takes the spare width and a "..."
// button. Both are children of the group, and the group of `pai`, so Qt frees them with the
// window. No signal is connected here; that is left to the caller.
QLineEdit *EditRegistro(QWidget *pai, QVBoxLayout *l, const QString &grupo, const QString &nome,
                        QToolButton **botao, const QString &nomeBotao, const QString &dica) {
    auto *g = new QGroupBox(grupo, pai);
    auto *h = new QHBoxLayout(g);
    auto *e = new QLineEdit(g);
    e->setObjectName(nome);
    auto *b = new QToolButton(g);
    b->setObjectName(nomeBotao);
    b->setText(QStringLiteral("..."));
    b->setToolTip(dica);
    h->addWidget(e, 1);
    h->addWidget(b);
    l->addWidget(g);
    if (botao)
        *botao = b;
    return e;
}

// The caller keeps the returned label and replaces its text through MostrarDados. Word wrap lets a
// long value run over several lines instead of widening the window.
QLabel *GrupoDados(QWidget *pai, QVBoxLayout *l, const QString &titulo, const QString &nome) {
    auto *g = new QGroupBox(titulo, pai);
    auto *h = new QVBoxLayout(g);
    auto *lbl = new QLabel(g);
    lbl->setObjectName(nome);
    lbl->setWordWrap(true);
    h->addWidget(lbl);
    l->addWidget(g);
    return lbl;
}

// The attachment window of a commitment or an order: the record, its data and the two PDF paths.
void MontarAnexo(QWidget *centro, const QString &registro, const QString &grupo, const QString &nomeEdit,
                 const QString &dica, const QString &dados, QLineEdit *&edit, QToolButton *&pesquisa,
                 QLabel *&lblDados, QLineEdit *&caminho, QLineEdit *&caminhoPub) {
    // The reference parameters are the window's own member pointers, which hold nothing usable
    // until this returns. The windows therefore call it before any connect and before
    // MostrarDados.
    auto *l = new QVBoxLayout(centro);
    l->addWidget(new QLabel(QStringLiteral("  ANEXAR OS DOCUMENTOS RELACIONADOS AO ") + registro, centro));
    edit = EditRegistro(centro, l, grupo, nomeEdit, &pesquisa, QStringLiteral("btnPesquisaEmpenho"), dica);
    lblDados = GrupoDados(centro, l, dados, QStringLiteral("lblDados"));
    // CriarCampoArquivo is given the parent but not the layout, so both groups have to be added to
    // `l` below, under the record's data.
    auto contrato = CriarCampoArquivo(centro, QStringLiteral("Caminho do PDF (Layout Contrato Inicial)"),
                                      QStringLiteral("edtCaminhoPdf"), QStringLiteral("btnProcurarPDF"));
    auto pub =
        CriarCampoArquivo(centro, QStringLiteral("Caminho do PDF (Layout Contrato Inicial - Publicação)"),
                          QStringLiteral("edtCaminhoPDFPub"), QStringLiteral("btnProcuraPDFPub"));
    caminho = contrato.Edit;
    caminhoPub = pub.Edit;
    l->addWidget(contrato.Grupo);
    l->addWidget(pub.Grupo);
}

// A record chosen in a search window: its key and its number.
struct TEscolha {
    qint64 Chave = 0;
    QString Numero;
};
using TPesquisaRegistro = std::function<std::optional<TEscolha>(const QString &numero)>;

// Returns a callback instead of running the search, so SairRegistro can skip the window when one
// record matches. The callback holds its own copy of `ctx` but only the pointer `pai`, which must
// still be alive when it is called.
TPesquisaRegistro PesquisaEmpenho(const TContextoAnexos &ctx, QWidget *pai) {
    return [ctx, pai](const QString &numero) -> std::optional<TEscolha> {
        TFrmLocalizaEmpenho dlg(ctx, pai);
        dlg.edemp->setText(numero);
        auto &q = dlg.FDM->QUERY1;
        // OK on a closed or empty result counts as a cancel, so a returned TEscolha comes from an
        // actual row.
        if (dlg.ShowModal() != mrOk || !q.Active() || q.IsEmpty())
            return std::nullopt;
        // `q` is reached through the dialog, so the key and number of its current row are copied
        // out before `dlg` is destroyed on return.
        return TEscolha{q.FieldByName(QStringLiteral("PKEMP")).AsLargeInt(),
                        q.FieldByName(QStringLiteral("NEMPG")).AsString()};
    };
}

// Follows the same rules as PesquisaEmpenho for a cancel and for an empty result, reading the
// current row of cdsPesq.
TPesquisaRegistro PesquisaPedido(const TContextoAnexos &ctx, QWidget *pai) {
    return [ctx, pai](const QString &numero) -> std::optional<TEscolha> {
        TFrmPesqPedido dlg(ctx, pai);
        dlg.EDPEDIDO->setText(numero);
        auto &q = dlg.FDM->cdsPesq;
        if (dlg.ShowModal() != mrOk || !q.Active() || q.IsEmpty())
            return std::nullopt;
        return TEscolha{q.FieldByName(QStringLiteral("PK_CADPED")).AsLargeInt(),
                        q.FieldByName(QStringLiteral("NUMPED")).AsString()};
    };
}

// The search window for `numero` (empty: no criteria): a choice opens its record and shows its
// number; a cancel closes the record and, when the search was preset, clears the edit.
void PesquisarRegistro(QLineEdit *edit, const QString &numero, const TPesquisaRegistro &pesquisar,
                       const std::function<void(qint64)> &abrir, const std::function<void()> &fechar) {
    // The optional is empty on a cancel. The dataset changes only through the callbacks, so the
    // caller must refresh its label afterwards, whichever way the search ended.
    if (const auto escolha = pesquisar(numero)) {
        abrir(escolha->Chave);
        // The chosen record's number may differ from what was typed. setText does not emit
        // editingFinished, so this starts no second lookup.
        edit->setText(escolha->Numero);
        return;
    }
    if (!numero.isEmpty())
        edit->clear();
    fechar();
}

// Leaving the record edit: one record of that number is opened; none opens the search empty,
// several open it preset with the number.
template <class TChave>
void SairRegistro(QLineEdit *edit, const QList<TChave> &chaves, const TPesquisaRegistro &pesquisar,
                  const std::function<void(qint64)> &abrir, const std::function<void()> &fechar) {
    // The callers have already returned on a blank edit, so an empty `chaves` means that nothing
    // matched, not that no number was given.
    const QString numero = edit->text().trimmed();
    // With the single key 7, record 7 opens and no window appears. With no key for "999", the
    // search opens blank and a cancel leaves "999" in the edit. With keys 7 and 9 for "125", the
    // search opens with "125" and a cancel clears the edit.
    if (chaves.size() == 1)
        abrir(chaves.first());
    else
        PesquisarRegistro(edit, chaves.isEmpty() ? QString() : numero, pesquisar, abrir, fechar);
}

// `nome` comes from the module's componenteFocus after a refused save. An empty name, or one that
// matches no child, leaves the focus where it is, so modules have to use the widgets' exact object
// names.
void Focar(QWidget *janela, const QString &nome) {
    if (nome.isEmpty())
        return;
    if (auto *w = janela->findChild<QWidget *>(nome))
        w->setFocus();
}

} // namespace

// ---- commitment

TFrmAnexaEmpenho::TFrmAnexaEmpenho(const TContextoAnexos &ctx, QWidget *parent)
    : TFrmBaseSalvarFechar(parent), FDM(std::make_unique<TdmAnexaEmpenho>(ctx)), m_ctx(ctx) {
    setObjectName(QStringLiteral("FrmAnexaEmpenho"));
    setWindowTitle(QStringLiteral("QUVA 8.0 - Anexar PDF do Empenho - COLARE - ZUVGO"));
    MontarAnexo(pnlCentro, QStringLiteral("EMPENHO"), QStringLiteral("Informe o empenho"),
                QStringLiteral("edtEmpenho"), QStringLiteral("Consulta lista de Empenhos"),
                QStringLiteral("Dados do empenho"), edtEmpenho, btnPesquisaEmpenho, lblDados, edtCaminhoPdf,
                edtCaminhoPDFPub);
    // editingFinished fires on Enter and when the edit loses focus, so typing a number and moving
    // on is enough to start the lookup.
    connect(edtEmpenho, &QLineEdit::editingFinished, this, [this] { SairEmpenho(); });
    connect(btnPesquisaEmpenho, &QToolButton::clicked, this, [this] { Pesquisar(); });
    MostrarDados();
}

// The label is a snapshot of cdsDespes and does not follow it, so any step that opens or closes a
// record has to call this afterwards.
void TFrmAnexaEmpenho::MostrarDados() {
    lblDados->setText(Dados(FDM->cdsDespes, {{"Valor empenhado:", "VADEM"},
                                             {"Data:", "DATAE"},
                                             {"Histórico:", "PRODU"},
                                             {"Nº Licitação:", "PROCLIC"}}));
}

// The search button uses the default empty `numero`, so a cancel there closes the record but keeps
// the typed text.
void TFrmAnexaEmpenho::Pesquisar(const QString &numero) {
    PesquisarRegistro(
        edtEmpenho, numero, PesquisaEmpenho(m_ctx, this), [this](qint64 k) { FDM->AbrirEmpenho(int(k)); },
        [this] { FDM->FecharEmpenho(); });
    MostrarDados();
}

// A blank edit starts no search and leaves any open record and its label as they are.
void TFrmAnexaEmpenho::SairEmpenho() {
    if (edtEmpenho->text().trimmed().isEmpty())
        return;
    SairRegistro(
        edtEmpenho, FDM->LocalizarPorNumero(edtEmpenho->text()), PesquisaEmpenho(m_ctx, this),
        [this](qint64 k) { FDM->AbrirEmpenho(int(k)); }, [this] { FDM->FecharEmpenho(); });
    MostrarDados();
}

void TFrmAnexaEmpenho::BtnSalvarClick() {
    // The module gets the text of the number edit with both paths, and names in componenteFocus
    // the widget to return to when it refuses. The label is refreshed in either case.
    if (!FDM->salvar(edtEmpenho->text(), edtCaminhoPdf->text(), edtCaminhoPDFPub->text()))
        Focar(this, FDM->componenteFocus);
    MostrarDados();
}

// ---- order

TFrmAnexaPedido::TFrmAnexaPedido(const TContextoAnexos &ctx, QWidget *parent)
    : TFrmBaseSalvarFechar(parent), FDM(std::make_unique<TdmAnexaPedido>(ctx)), m_ctx(ctx) {
    setObjectName(QStringLiteral("FrmAnexaPedido"));
    setWindowTitle(QStringLiteral("QUVA 8.0 - Anexar PDF do Pedido - COLARE - ZUVGO"));
    MontarAnexo(pnlCentro, QStringLiteral("PEDIDO"), QStringLiteral("Informe o pedido"),
                QStringLiteral("edtPedido"), QStringLiteral("Consulta lista de Pedidos"),
                QStringLiteral("Dados do pedido"), edtPedido, btnPesquisaEmpenho, lblDados, edtCaminhoPdf,
                edtCaminhoPDFPub);
    // Down and Enter move on from the edit and Up moves back; losing the focus is what starts
    // SairPedido.
    NavegarComSetas(edtPedido);
    connect(edtPedido, &QLineEdit::editingFinished, this, [this] { SairPedido(); });
    connect(btnPesquisaEmpenho, &QToolButton::clicked, this, [this] { Pesquisar(); });
    MostrarDados();
}

// Called after a lookup or a search, the steps that open or close an order here; saving leaves the
// label as it was.
void TFrmAnexaPedido::MostrarDados() {
    lblDados->setText(Dados(FDM->cdsCadPed, {{"Valor Pedido:", "VALOR"},
                                             {"Data:", "DATPED"},
                                             {"Histórico:", "PRODU"},
                                             {"Nº Licitação:", "PROCLIC"}}));
}

void TFrmAnexaPedido::Pesquisar(const QString &numero) {
    PesquisarRegistro(
        edtPedido, numero, PesquisaPedido(m_ctx, this), [this](qint64 k) { FDM->AbrirPedido(k); },
        [this] { FDM->FecharPedido(); });
    MostrarDados();
}

// Takes the same path as SairEmpenho: a blank edit returns early, one match opens directly, and
// otherwise the order search decides.
void TFrmAnexaPedido::SairPedido() {
    if (edtPedido->text().trimmed().isEmpty())
        return;
    SairRegistro(
        edtPedido, FDM->LocalizarPorNumero(edtPedido->text()), PesquisaPedido(m_ctx, this),
        [this](qint64 k) { FDM->AbrirPedido(k); }, [this] { FDM->FecharPedido(); });
    MostrarDados();
}

void TFrmAnexaPedido::BtnSalvarClick() {
    // The save is keyed on the order that is open, not on the text of the edit. With no order
    // open, `chave` is empty and is still passed on, leaving the answer to salvar.
    const QString chave = FDM->cdsCadPed.Active() && !FDM->cdsCadPed.IsEmpty()
                              ? FDM->cdsCadPed.FieldByName(QStringLiteral("PK_CADPED")).AsString()
                              : QString();
    // Each filled path is saved by its own call, and the second argument tells the two documents
    // apart. If both are filled and the first is refused, the second is not tried. If only the
    // publication path is filled, this block is skipped.
    if (!edtCaminhoPdf->text().trimmed().isEmpty() &&
        !FDM->salvar(chave, QStringLiteral("DOCUMENTO"), edtCaminhoPdf->text())) {
        Focar(this, FDM->componenteFocus);
        return;
    }
    // The first document, if there was one, has been accepted by now, and a refusal here does not
    // take it back.
    if (!edtCaminhoPDFPub->text().trimmed().isEmpty() &&
        !FDM->salvar(chave, QStringLiteral("PDF_PUB_COLARE"), edtCaminhoPDFPub->text()))
        Focar(this, FDM->componenteFocus);
}

// ---- correlations

TFrmCorrelacaoBase::TFrmCorrelacaoBase(std::unique_ptr<TdmCorrelacaoBase> dono, const QStringList &codigos,
                                       const QString &nomeLista, const QString &titulo,
                                       const QString &grupo, QWidget *parent)
    : TFrmBaseSalvarFechar(parent), m_dono(std::move(dono)), m_dm(m_dono.get()) {
    TdmCorrelacaoBase *dm = m_dm;
    auto *l = new QVBoxLayout(pnlCentro);
    lblTitulo = new QLabel(titulo, pnlCentro);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    QFont negrito = lblTitulo->font();
    negrito.setBold(true);
    lblTitulo->setFont(negrito);
    l->addWidget(lblTitulo);
    // The grid's parent and its layout have to change together: both stay on the centre panel
    // without a group title, and both switch to the group box with one.
    QWidget *moldura = pnlCentro;
    QVBoxLayout *lg = l;
    if (!grupo.isEmpty()) {
        auto *g = new QGroupBox(grupo, pnlCentro);
        g->setObjectName(QStringLiteral("gbGrade"));
        lg = new QVBoxLayout(g);
        l->addWidget(g);
        moldura = g;
    }
    grid = new QTableView(moldura);
    grid->setObjectName(QStringLiteral("grid"));
    TDataSetTableModel::Ligar(grid, &dm->Dados);
    // Lets eventFilter see the grid's keys before the grid does, which F2 needs.
    grid->installEventFilter(this);
    lg->addWidget(grid);
    pnUnidadesZUV = new QWidget(pnlCentro);
    pnUnidadesZUV->setObjectName(QStringLiteral("pnUnidadesZUV"));
    auto *p = new QVBoxLayout(pnUnidadesZUV);
    lista = new QListWidget(pnUnidadesZUV);
    lista->setObjectName(nomeLista);
    // The items must stay in the order of `codigos`, because Selecionar passes the module a row
    // number and not the text.
    lista->addItems(codigos);
    p->addWidget(lista);
    auto *botoes = new QHBoxLayout;
    auto *sel = new QPushButton(QStringLiteral("Selecionar"), pnUnidadesZUV);
    sel->setObjectName(QStringLiteral("btnSelecionarZUV"));
    auto *canc = new QPushButton(QStringLiteral("Cancelar"), pnUnidadesZUV);
    canc->setObjectName(QStringLiteral("btnCancelarZUV"));
    botoes->addWidget(sel);
    botoes->addWidget(canc);
    p->addLayout(botoes);
    pnUnidadesZUV->hide();
    l->addWidget(pnUnidadesZUV);
    // The button and a double click both apply the current code; Cancelar only hides the panel and
    // does not call the module.
    connect(sel, &QPushButton::clicked, this, [this] { Selecionar(); });
    connect(lista, &QListWidget::itemDoubleClicked, this, [this] { Selecionar(); });
    connect(canc, &QPushButton::clicked, pnUnidadesZUV, &QWidget::hide);
}

// The module's formShow runs after the base one. A derived window that works on the grid's columns
// calls this first, as TFrmCorrelacionaUniMedida does.
void TFrmCorrelacaoBase::FormShow() {
    TFrmBaseSalvarFechar::FormShow();
    m_dm->formShow();
}

void TFrmCorrelacaoBase::MostrarCodigos() {
    // isHidden reads the widget's own hide flag, so the answer does not depend on whether the
    // window is on screen. F2 with the panel already open changes nothing.
    if (pnUnidadesZUV->isHidden())
        pnUnidadesZUV->show();
}

void TFrmCorrelacaoBase::Selecionar() {
    // currentRow is -1 when no item is current, and it is passed on as it is, so selecionarCodZUV
    // must cope with that value.
    m_dm->selecionarCodZUV(lista->currentRow());
    pnUnidadesZUV->hide();
}

bool TFrmCorrelacaoBase::eventFilter(QObject *obj, QEvent *ev) {
    // The event type is tested first, which is what makes the cast to QKeyEvent valid. Returning
    // true keeps F2 from the table view, where Qt commonly uses it to start editing a cell.
    if (obj == grid && ev->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(ev)->key() == Qt::Key_F2) {
        MostrarCodigos();
        return true;
    }
    return TFrmBaseSalvarFechar::eventFilter(obj, ev);
}

// The module is created in the call to the base constructor, which takes ownership. FDM is the
// same object under its own type, so the static_cast holds only while the type made here and the
// type cast to are the same.
TFrmCorrelacionaUniMedida::TFrmCorrelacionaUniMedida(const TContextoAnexos &ctx, QWidget *parent)
    : TFrmCorrelacaoBase(std::make_unique<TdmCorrelacionaUniMedida>(ctx),
                         TdmCorrelacionaUniMedida::Unidades(), QStringLiteral("lbUnidades"),
                         QStringLiteral("CORRELACIONAR UNIDADES DE MEDIDA DE ACORDO COM A TABELA DO ZUV"),
                         QStringLiteral("Selecione o código na tabela do Tribunal que corresponda à unidade "
                                        "de Medida do QUVA"),
                         parent),
      FDM(static_cast<TdmCorrelacionaUniMedida *>(Modulo())) {
    setObjectName(QStringLiteral("FrmCorrelacionaUniMedida"));
    setWindowTitle(QStringLiteral("QUVA 8.0 - Correlacionamento das unidades de medida - COLARE - ZUVGO"));
    // Replaces the name "grid" set by the base constructor, so a lookup by object name in this
    // window has to use the new one.
    grid->setObjectName(QStringLiteral("RzDBGrid1"));
}

TFrmCorrelacionaUniMedida::~TFrmCorrelacionaUniMedida() = default;

void TFrmCorrelacionaUniMedida::FormShow() {
    TFrmCorrelacaoBase::FormShow();
    // the columns that are only shown, on the information colour
    TDataSetTableModel *m = TDataSetTableModel::DoGrid(grid);
    const QColor info = palette().color(QPalette::ToolTipBase);
    for (const char *campo : {"SIGLA", "DESCRICAO"}) {
        // A negative column means the model does not have the field, and it is skipped.
        const int c = m->ColumnOf(QString::fromLatin1(campo));
        if (c >= 0)
            m->setHeaderData(c, Qt::Horizontal, info, TDataSetTableModel::ColumnBackgroundRole);
    }
}

void TFrmCorrelacionaUniMedida::BtnFecharClick() {
    // Set before close so that a modal caller gets mrOk when the user leaves through this button.
    SetModalResult(mrOk);
    close();
}

// The empty group title puts the grid directly on the panel, without the gbGrade box.
TFrmTiposDocumento::TFrmTiposDocumento(const TContextoAnexos &ctx, QWidget *parent)
    : TFrmCorrelacaoBase(std::make_unique<TdmTiposDocumento>(ctx), TdmTiposDocumento::TiposDocumento(),
                         QStringLiteral("lbTipoDocumento"),
                         QStringLiteral("   CONFIGURAÇÃO DE TIPOS DE DOCUMENTO"), QString(), parent),
      FDM(static_cast<TdmTiposDocumento *>(Modulo())) {
    setObjectName(QStringLiteral("FrmTiposDocumento"));
    setWindowTitle(QStringLiteral("QUVA 8.0 -Tipos de documento - COLARE - ZUVGO"));
    grid->setObjectName(QStringLiteral("gridModelos"));
}

TFrmTiposDocumento::~TFrmTiposDocumento() = default;

void TFrmTiposDocumento::FormClose(TCloseAction &action) {
    // The module's closing step runs before the base class handles `action`.
    FDM->formClose();
    TFrmCorrelacaoBase::FormClose(action);
}

// ---- homologation PDF

TFrmAnexarPDFHomologacao::TFrmAnexarPDFHomologacao(const TContextoAnexos &ctx, QWidget *parent)
    : TFrmBaseSalvarFechar(parent), FDM(std::make_unique<TDMAnexarPDFHomologacao>(ctx)), m_ctx(ctx) {
    setObjectName(QStringLiteral("FrmAnexarPDFHomologacao"));
    setWindowTitle(QStringLiteral("Anexar PDF de Homologação"));
    resize(595, 544);
    auto *l = new QVBoxLayout(pnlCentro);
    l->addWidget(new QLabel(QStringLiteral("   ANEXAR PDF DE HOMOLOGAÇÃO DE ENVIO"), pnlCentro));
    pgCadastro = new QTabWidget(pnlCentro);
    pgCadastro->setObjectName(QStringLiteral("pgCadastro"));
    l->addWidget(pgCadastro);
    // One row per tab: the addresses of the member pointers to fill, plus captions and object
    // names. A new tab needs a new row and also its own connects, which are written out one by one
    // below.
    struct Aba {
        QWidget **aba;
        const char *nome, *titulo, *grupo, *edit, *botao, *dados, *caminho, *botaoPdf;
        QLineEdit **registro, **arquivo;
        QLabel **lbl;
    };
    // The row order is also the tab order and the order of `pesquisas`: 0 commitment, 1 order, 2
    // rectification, 3 Covid-19. Moving a row means changing the indices in the connects below.
    const Aba abas[] = {
        {&tabEmpenho, "tabEmpenho", "Empenho", "Informe o empenho", "edtEmpenho", "btnPesquisaEmpenho",
         "Dados do empenho", "edtCaminhoPdfEmpenho", "btnProcurarPDFEmpenho", &edtEmpenho,
         &edtCaminhoPdfEmpenho, &lblEmpenho},
        {&Tabpedido, "Tabpedido", "Pedido", "Informe o Pedido", "edtpedido", "pesqpedido", "Dados do Pedido",
         "edtCaminhoPdfpedido", "btnProcurarPDFpedido", &edtpedido, &edtCaminhoPdfpedido, &lblPedido},
        {&tabRetificacao, "tabRetificacao", "Solicitação de Retificação",
         "Informe a Solicitação de Retificação", "edtSolicRetificacao", "btnPesquisarSolicRetificacao",
         "Informações da Solicitação de Retificação", "edtCaminhoPDFRetificacao", "btnProcuraPDFRetificacao",
         &edtSolicRetificacao, &edtCaminhoPDFRetificacao, &lblRetificacao},
        {&tabRecDesCovid19, "tabRecDesCovid19", "Receitas/Despesas Covid-19",
         "Informe o envio de Receitas/Despesas Covid-19 a ser homologado", "edtEnvioRecDesCovid19",
         "btnPesquisaRecDesCovid19", "Dados do envio de Receitas/Despesas Covid-19",
         "edtCaminhoPDFRecDesCovid19", "btnProcuraPDFRecDesCovid19", &edtEnvioRecDesCovid19,
         &edtCaminhoPDFRecDesCovid19, &lblRecDesCovid19},
    };
    QList<QToolButton *> pesquisas;
    for (const Aba &a : abas) {
        auto *w = new QWidget(pgCadastro);
        w->setObjectName(QLatin1String(a.nome));
        auto *v = new QVBoxLayout(w);
        // Filled by EditRegistro through its address, then kept in `pesquisas`, as the search
        // buttons have no member pointers in this window.
        QToolButton *b = nullptr;
        *a.registro = EditRegistro(w, v, QString::fromUtf8(a.grupo), QLatin1String(a.edit), &b,
                                   QLatin1String(a.botao), QString());
        *a.lbl =
            GrupoDados(w, v, QString::fromUtf8(a.dados), QLatin1String(a.edit) + QStringLiteral("Dados"));
        auto arq = CriarCampoArquivo(w, QStringLiteral("Caminho do PDF de Homologação"),
                                     QLatin1String(a.caminho), QLatin1String(a.botaoPdf));
        *a.arquivo = arq.Edit;
        v->addWidget(arq.Grupo);
        pgCadastro->addTab(w, QString::fromUtf8(a.titulo));
        *a.aba = w;
        pesquisas << b;
    }
    // The commitment number and the two keys take digits only; an order number carries its year.
    for (QLineEdit *e : {edtEmpenho, edtSolicRetificacao, edtEnvioRecDesCovid19})
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    for (QLineEdit *e : {edtEmpenho, edtpedido, edtSolicRetificacao, edtEnvioRecDesCovid19})
        NavegarComSetas(e);
    // With a validator set, editingFinished is emitted only for acceptable input. "[0-9]*" accepts
    // an empty text too, so the handlers also run on a blank edit and have to return by
    // themselves.
    connect(edtEmpenho, &QLineEdit::editingFinished, this, [this] { SairEmpenho(); });
    connect(edtpedido, &QLineEdit::editingFinished, this, [this] { SairPedido(); });
    connect(edtSolicRetificacao, &QLineEdit::editingFinished, this, [this] { SairRetificacao(); });
    connect(edtEnvioRecDesCovid19, &QLineEdit::editingFinished, this, [this] { SairRecDesCovid19(); });
    connect(pesquisas[0], &QToolButton::clicked, this, [this] {
        // The plain search button keeps the edit as it is when cancelled.
        PesquisarRegistro(
            edtEmpenho, {}, PesquisaEmpenho(m_ctx, this), [this](qint64 k) { FDM->AbrirEmpenho(int(k)); },
            [this] { FDM->qryEmpenho.Close(); });
        MostrarDados();
    });
    connect(pesquisas[1], &QToolButton::clicked, this, [this] {
        PesquisarRegistro(
            edtpedido, {}, PesquisaPedido(m_ctx, this), [this](qint64 k) { FDM->AbrirPedido(k); },
            [this] { FDM->qryPedido.Close(); });
        MostrarDados();
    });
    // This search only writes the ID into the edit and puts the focus back there; SairRetificacao
    // opens the record when the edit is left. A cancel leaves the text unchanged.
    connect(pesquisas[2], &QToolButton::clicked, this, [this] {
        TFrmPesquisarSolicRetificacao dlg(m_ctx, this);
        auto &q = dlg.FDM->qryPesquisarSolicRetificacao;
        if (dlg.ShowModal() == mrOk && q.Active() && !q.IsEmpty())
            edtSolicRetificacao->setText(q.FieldByName(QStringLiteral("ID")).AsString());
        edtSolicRetificacao->setFocus();
    });
    // Works like the rectification search: the ID goes into the edit, and SairRecDesCovid19 opens
    // the record later.
    connect(pesquisas[3], &QToolButton::clicked, this, [this] {
        TFrmPesquisarDadosEnviados dlg(m_ctx, this);
        auto &q = dlg.FDM->qryPesquisarRecDesCovid19;
        if (dlg.ShowModal() == mrOk && q.Active() && !q.IsEmpty())
            edtEnvioRecDesCovid19->setText(q.FieldByName(QStringLiteral("ID")).AsString());
        edtEnvioRecDesCovid19->setFocus();
    });
    MostrarDados();
}

void TFrmAnexarPDFHomologacao::FormShow() {
    TFrmBaseSalvarFechar::FormShow();
    // m_ctx.Exercicio decides which one of the order and commitment tabs is shown; the other two
    // tabs are not touched. A hidden tab keeps its widgets, so the rest of the code can go on
    // using them.
    const bool pedido = TDMAnexarPDFHomologacao::PedidoVisivel(m_ctx.Exercicio);
    pgCadastro->setTabVisible(pgCadastro->indexOf(Tabpedido), pedido);
    pgCadastro->setTabVisible(pgCadastro->indexOf(tabEmpenho), !pedido);
}

void TFrmAnexarPDFHomologacao::MostrarDados() {
    // All four labels are rebuilt on each call, so a handler need not know which tab changed.
    lblEmpenho->setText(Dados(FDM->qryEmpenho, {{"Valor empenhado:", "VADEM"},
                                                {"Data:", "DATAE"},
                                                {"Histórico:", "PRODU"},
                                                {"Nº Licitação:", "PROCLIC"}}));
    lblPedido->setText(Dados(FDM->qryPedido, {{"Valor pedido:", "VALOR"},
                                              {"Data:", "DATPED"},
                                              {"Histórico:", "PRODU"},
                                              {"Nº Licitação:", "PROCLIC"}}));
    // The request, then the record it rectifies in groups, then the kind and reason.
    auto &r = FDM->qryRetificacao;
    // `texto` returns an empty string without a row, which keeps FieldByName from being called on
    // a closed or empty dataset. It serves the fields whose stored value is turned into a
    // description; the others go through Dados.
    const bool temRet = r.Active() && !r.IsEmpty();
    auto texto = [&r, temRet](const char *campo) {
        return temRet ? r.FieldByName(campo).AsString() : QString();
    };
    QString ret = Dados(r, {{"ID Colare:", "ID_COLARE_RETIF"}, {"Entidade:", "EMPRESANOME"}});
    ret += QStringLiteral("\nTipo de Prestação de Contas: ") +
           TDMAnexarPDFHomologacao::TextoSiglaPrestacao(texto("SIGLA_PRESTACAO")) +
           QStringLiteral("\nTipo de Layout: ") +
           TDMAnexarPDFHomologacao::TextoSiglaLayout(texto("SIGLA_LAYOUT"));
    ret += QStringLiteral("\n\nProcesso Licitatório\n") +
           Dados(r, {{"Chave QUVA:", "NUMLIC"},
                     {"Processo Licitatório:", "PROCLIC"},
                     {"Processo Administrativo:", "PROCESSOADMINISTRATIVO"}});
    ret += QStringLiteral("\n\nContrato (Inicial)\n") +
           Dados(r, {{"Chave QUVA:", "CONTRATO"}, {"Nro. Contrato:", "NUMERO_CONTRATO"}});
    ret +=
        QStringLiteral("\n\nEmpenho\n") +
        Dados(r, {{"Chave QUVA:", "PKEMP"}, {"Nro. Empenho:", "NEMPG"}, {"Data Empenho:", "DATA_EMPENHO"}});
    ret += QStringLiteral("\n\nContrato (Aditivo/Rescisão)\n") +
           Dados(r, {{"Contrato:", "CONTRATO_ADT"},
                     {"Termo Aditivo:", "TERMO"},
                     {"Data Termo Aditivo:", "DATA_TERMO"}});
    // toInt gives 0 for an empty or non-numeric text, so TextoTipoRetif receives 0 when no request
    // is open.
    ret += QStringLiteral("\n\nTipo da Retificação: ") +
           TDMAnexarPDFHomologacao::TextoTipoRetif(texto("TIPO_RETIF").toInt()) + QLatin1Char('\n') +
           Dados(r, {{"Motivo da Retificação:", "MOTIVO_RETIF"}});
    lblRetificacao->setText(ret);
    lblRecDesCovid19->setText(Dados(FDM->qryRecDesCovid19, {{"Chave QUVA:", "ID"},
                                                            {"Data de Envio:", "DATAENVIO"},
                                                            {"Mês/Ano:", "MES_ANO"},
                                                            {"Chave COLARE:", "IDCOLARE"},
                                                            {"Recibo de Envio:", "RECIBO_ENVIO"}}));
}

// The lookup by number is a method of TdmAnexaEmpenho, so a temporary one is built just for that
// call. The record opens in this window's FDM, and a cancelled search closes qryEmpenho alone.
void TFrmAnexarPDFHomologacao::SairEmpenho() {
    if (edtEmpenho->text().trimmed().isEmpty())
        return;
    SairRegistro(
        edtEmpenho, TdmAnexaEmpenho(m_ctx).LocalizarPorNumero(edtEmpenho->text()),
        PesquisaEmpenho(m_ctx, this), [this](qint64 k) { FDM->AbrirEmpenho(int(k)); },
        [this] { FDM->qryEmpenho.Close(); });
    MostrarDados();
}

// This edit has no digits-only validator, so a text such as "12/2024" reaches the lookup as typed.
void TFrmAnexarPDFHomologacao::SairPedido() {
    if (edtpedido->text().trimmed().isEmpty())
        return;
    SairRegistro(
        edtpedido, TdmAnexaPedido(m_ctx).LocalizarPorNumero(edtpedido->text()), PesquisaPedido(m_ctx, this),
        [this](qint64 k) { FDM->AbrirPedido(k); }, [this] { FDM->qryPedido.Close(); });
    MostrarDados();
}

void TFrmAnexarPDFHomologacao::SairRetificacao() {
    // `ok` ends up false when the text does not fit a qint64. Twenty nines pass the validator but
    // exceed 9223372036854775807, so they lead to the search just as an unknown ID does.
    bool ok = false;
    const qint64 id = edtSolicRetificacao->text().trimmed().toLongLong(&ok);
    if (edtSolicRetificacao->text().trimmed().isEmpty())
        return;
    // The button is found by the object name given in the tab table, so the two names have to
    // match. click runs the modal search before it returns, so MostrarDados comes after the user's
    // choice.
    if (!ok || !FDM->AbrirRetificacao(id))
        findChild<QToolButton *>(QStringLiteral("btnPesquisarSolicRetificacao"))->click();
    MostrarDados();
}

// Takes the same steps as SairRetificacao. After a choice in the search the edit has the focus
// again, and leaving it opens the chosen record.
void TFrmAnexarPDFHomologacao::SairRecDesCovid19() {
    bool ok = false;
    const qint64 id = edtEnvioRecDesCovid19->text().trimmed().toLongLong(&ok);
    if (edtEnvioRecDesCovid19->text().trimmed().isEmpty())
        return;
    if (!ok || !FDM->AbrirRecDesCovid19(id))
        findChild<QToolButton *>(QStringLiteral("btnPesquisaRecDesCovid19"))->click();
    MostrarDados();
}

void TFrmAnexarPDFHomologacao::LimparCampos() {
    // Fechar comes first and MostrarDados last, so the labels show the datasets as Fechar leaves
    // them. clear does not emit editingFinished, so emptying the edits starts no lookup.
    FDM->Fechar();
    for (QLineEdit *e :
         {edtEmpenho, edtpedido, edtSolicRetificacao, edtEnvioRecDesCovid19, edtCaminhoPdfEmpenho,
          edtCaminhoPdfpedido, edtCaminhoPDFRetificacao, edtCaminhoPDFRecDesCovid19})
        e->clear();
    MostrarDados();
}

// Only the four paths are handed over; the number edits are not read. An exception other than
// EZuvError passes on to the caller.
void TFrmAnexarPDFHomologacao::BtnSalvarClick() {
    try {
        // A chosen file that is not a PDF was refused: the records and paths stay to be put right.
        if (!FDM->salvarTodos(edtCaminhoPdfEmpenho->text(), edtCaminhoPdfpedido->text(),
                              edtCaminhoPDFRetificacao->text(), edtCaminhoPDFRecDesCovid19->text()))
            return;
    } catch (const EZuvError &e) {
        // The fields stay as they were so the user can try again.
        ExibeMensagem(QStringLiteral("Erro ao salvar os Documentos! \r\nO Seguinte erro ocorreu: \r\n") +
                          e.Message(),
                      TMsgDlgType::mtError, mbOK);
        return;
    }
    // Reached only when salvarTodos returned true without throwing, so a failed save does not
    // clear what the user entered.
    LimparCampos();
}
