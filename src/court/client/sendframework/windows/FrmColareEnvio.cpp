/*
 * Lets the user choose an accountability kind, month and year and send the matching records to
 * Colare, then shows the inconsistencies that came back. The outer window passes complete choices
 * to its form manager, which embeds a send window when the kind is bidding and the year 2019. A
 * named event then carries the choices down to that window, and its setters relist the records
 * when the month changes. The send window works on its data module's datasets: it lists, filters,
 * ticks and sends from one of them and shows errors from the other. Event listeners tie the two
 * windows together, so they must be removed before either side is destroyed.
 */
#include "court/client/sendframework/windows/FrmColareEnvio.h"

#include "court/client/session/DMColarePrincipal.h"
#include "court/client/windows/FrmProgressoSimples.h"
#include "court/transmissao/windows/MarcaEnviar.h"
#include "foundation/ui/DataSetTableModel.h"
#include "model/DMSessao.h"
#include "model/DataSetUtils.h"
#include "model/Modelos.h"
#include "model/Servicos.h"

#include <QApplication>
#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The variant carries a bare pointer and owns nothing, so a listener may use it only while the
// object lives.
QVariant Argumento(QObject *o) {
    return QVariant::fromValue(o);
}

// A title bar: white bold text on the grids' title colour.
QLabel *Titulo(const QString &texto) {
    // The label has no parent here; the layout it is added to gives it one, and with it an owner.
    auto *l = new QLabel(texto);
    l->setAutoFillBackground(true);
    l->setStyleSheet(QStringLiteral("background-color: rgb(0, 96, 96); color: white; font-weight: bold; "
                                    "padding: 3px;"));
    return l;
}

// The zebra grid with the tick pictures, and some cells in white bold on a colour of their value.
class TDelegateCores : public TDelegateMarcaEnviar {
public:
    using TCor = std::function<std::optional<QColor>(const QString &campo, const QString &valor)>;
    TDelegateCores(QTableView *grid, TEscolha escolha, TCor cor)
        : TDelegateMarcaEnviar(grid, TPosicao::Meio, std::move(escolha)), m_grid(grid),
          m_cor(std::move(cor)) {}

    // Cells for which m_cor gives no colour keep the base class's painting, tick pictures
    // included.
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override {
        auto *m = TDataSetTableModel::DoGrid(m_grid);
        const QString valor = index.data(Qt::DisplayRole).toString();
        // Field name and value reach m_cor in upper case, and the value trimmed, so colour rules
        // must compare with upper-case literals: "Não Enviado" arrives as "NÃO ENVIADO". A grid
        // with no model yet gives no colour.
        const std::optional<QColor> cor =
            m ? m_cor(m->FieldName(index.column()).toUpper(), valor.trimmed().toUpper()) : std::nullopt;
        if (!cor) {
            TDelegateMarcaEnviar::paint(painter, option, index);
            return;
        }
        // The view uses one painter for many cells, so the bold font and white pen must be undone
        // or they would leak into the cells painted next.
        painter->save();
        painter->fillRect(option.rect, *cor);
        QFont f = option.font;
        f.setBold(true);
        painter->setFont(f);
        painter->setPen(Qt::white);
        painter->drawText(option.rect.adjusted(2, 0, -2, 0), Qt::AlignCenter, valor);
        painter->restore();
    }

private:
    QTableView *m_grid;
    TCor m_cor;
};

} // namespace

// ---- base

TFrmColareEnvioBase::TFrmColareEnvioBase(QWidget *parent) : TFrmBaseZUVGO(parent) {
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    pnlCentro = new QWidget;
    // The centre is left without a layout for the derived class to set; its stretch of 1 gives it
    // the height that the footer does not use.
    raiz->addWidget(pnlCentro, 1);
    pnlRodape = new QWidget;
    auto *rodape = new QVBoxLayout(pnlRodape);
    auto *linha = new QFrame;
    linha->setFrameShape(QFrame::HLine);
    rodape->addWidget(linha);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    btnFechar = new QPushButton(QStringLiteral("Fechar"));
    botoes->addWidget(btnFechar);
    // The button row must stay the second item of this layout, after the line: the standard window
    // finds it by that position to add its own button.
    rodape->addLayout(botoes);
    raiz->addWidget(pnlRodape);
    tmrAfterShow.setSingleShot(true);
    tmrAfterShow.setInterval(1);
    connect(&tmrAfterShow, &QTimer::timeout, this, [this] { tmrAfterShow.stop(); });
    connect(btnFechar, &QPushButton::clicked, this, [this] { Fechar(); });
}

TFrmColareEnvioBase::~TFrmColareEnvioBase() = default;

// The new value is stored before the hook runs, so a hook reads it through the getter and gets the
// former one as an argument. Setting an equal value runs nothing.
void TFrmColareEnvioBase::SetLayoutPrestacao(TColareLayouts v) {
    const TColareLayouts anterior = FLayoutPrestacao;
    FLayoutPrestacao = v;
    if (anterior != v)
        AposAlterarLayout(anterior, v);
}

void TFrmColareEnvioBase::SetMesPrestacao(int v) {
    const int anterior = FMesPrestacao;
    FMesPrestacao = v;
    if (anterior != v)
        AposAlterarMes(anterior, v);
}

void TFrmColareEnvioBase::SetAnoPrestacao(int v) {
    const int anterior = FAnoPrestacao;
    FAnoPrestacao = v;
    if (anterior != v)
        AposAlterarAno(anterior, v);
}

// The exception leaves through the setter, so whoever changed the value has to handle it.
void TFrmColareEnvioBase::AposAlterarLayout(TColareLayouts, TColareLayouts) {
    if (FEnviandoPrestacao)
        throw EZuvError(
            QStringLiteral("O tipo da prestação de contas não pode ser alterado durante o envio."));
}

void TFrmColareEnvioBase::AposAlterarMes(int, int) {
    if (FEnviandoPrestacao)
        throw EZuvError(
            QStringLiteral("O mês da prestação de contas não pode ser alterado durante o envio."));
}

void TFrmColareEnvioBase::AposAlterarAno(int, int) {
    if (FEnviandoPrestacao)
        throw EZuvError(
            QStringLiteral("O ano da prestação de contas não pode ser alterado durante o envio."));
}

// kEventoAntesFechar is raised here and not in FormClose, so a close that does not come through
// this method raises kEventoFechar alone.
void TFrmColareEnvioBase::Fechar() {
    DispararEvento(kEventoAntesFechar, Argumento(this));
    close();
}

// The outer window answers this event by closing itself, which is why the form manager removes
// that listener before it replaces an embedded window.
void TFrmColareEnvioBase::FormClose(TCloseAction &action) {
    TFrmBaseZUVGO::FormClose(action);
    DispararEvento(kEventoFechar, Argumento(this));
}

// ---- standard send window

TFrmColareEnvioBasePadrao::TFrmColareEnvioBasePadrao(QWidget *parent) : TFrmColareEnvioBase(parent) {
    // The grids get no model here. A derived constructor has to call SetDMEnvioBase; until then
    // the filter and the ticks do nothing, because their methods test for a missing module.
    auto *centro = new QVBoxLayout(pnlCentro);
    pgcEnvio = new QTabWidget;
    centro->addWidget(pgcEnvio);
    tbsEnviaDados = new QWidget;
    tbsLogErros = new QWidget;
    pgcEnvio->addTab(tbsEnviaDados, QStringLiteral("Enviar dados"));
    pgcEnvio->addTab(tbsLogErros, QStringLiteral("Log de erros"));

    auto *dados = new QVBoxLayout(tbsEnviaDados);
    // Kept as a member so that a derived window can add its own choices under the entity; the 2019
    // window puts its type group there.
    m_cabecalho = new QVBoxLayout;
    auto *entidade = new QHBoxLayout;
    entidade->addWidget(new QLabel(QStringLiteral("Entidade")));
    cboEntidade = new QComboBox;
    cboEntidade->setMinimumWidth(300);
    entidade->addWidget(cboEntidade);
    entidade->addStretch();
    m_cabecalho->addLayout(entidade);
    dados->addLayout(m_cabecalho);
    rgpFiltro = new QGroupBox(QStringLiteral("Filtrar registros por"));
    grpFiltro = new QButtonGroup(this);
    auto *filtros = new QHBoxLayout(rgpFiltro);
    const QString textos[] = {QStringLiteral("Não enviados"), QStringLiteral("Enviados"),
                              QStringLiteral("Ambos")};
    for (int i = 0; i < 3; ++i) {
        auto *r = new QRadioButton(textos[i]);
        // The ids 0, 1 and 2 are what AplicarFiltro tests, so the order of the texts must match
        // it.
        grpFiltro->addButton(r, i);
        filtros->addWidget(r);
    }
    dados->addWidget(rgpFiltro);
    auto *busca = new QHBoxLayout;
    busca->addWidget(new QLabel(QStringLiteral("Filtrar registros")));
    edtFiltro = new QLineEdit;
    edtFiltro->setToolTip(QStringLiteral("Será feito um filtro em todos os registros exibidos abaixo..."));
    busca->addWidget(edtFiltro, 1);
    btnFiltro = new QPushButton(QStringLiteral("Filtrar"));
    busca->addWidget(btnFiltro);
    dados->addLayout(busca);
    splRegistros = new QSplitter(Qt::Horizontal);
    grdRegistros = new QTableView;
    grdRegistros->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdAnexos = new QTableView;
    grdAnexos->setFixedWidth(320);
    splRegistros->addWidget(grdRegistros);
    splRegistros->addWidget(grdAnexos);
    dados->addWidget(splRegistros, 1);

    auto *erros = new QVBoxLayout(tbsLogErros);
    auto *lado = new QHBoxLayout;
    auto *lista = new QVBoxLayout;
    lista->addWidget(Titulo(QStringLiteral("Lista de inconsistências")));
    grdErros = new QTableView;
    grdErros->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdErros->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista->addWidget(grdErros);
    lado->addLayout(lista, 2);
    auto *memos = new QVBoxLayout;
    memos->addWidget(Titulo(QStringLiteral("Mensagem")));
    mmoMensagem = new QPlainTextEdit;
    mmoMensagem->setReadOnly(true);
    memos->addWidget(mmoMensagem);
    memos->addWidget(Titulo(QStringLiteral("Solução")));
    mmoSolucao = new QPlainTextEdit;
    mmoSolucao->setReadOnly(true);
    memos->addWidget(mmoSolucao);
    lado->addLayout(memos, 1);
    erros->addLayout(lado, 1);
    lblTotalErros = new QLabel(QStringLiteral("Total de incosistências: 0"));
    QFont negrito = lblTotalErros->font();
    negrito.setBold(true);
    lblTotalErros->setFont(negrito);
    erros->addWidget(lblTotalErros);

    btnEnviar = new QPushButton(QStringLiteral("Enviar"));
    // Item 0 of the footer is the line and item 1 the button row, which the cast relies on. Within
    // that row, position 1 lies between the stretch and "Fechar".
    static_cast<QHBoxLayout *>(pnlRodape->layout()->itemAt(1)->layout())->insertWidget(1, btnEnviar);

    // Decides the tick picture from the row's situation. A row "Não Enviado" shows a ticked box
    // for "S" and an empty one for other values; a row "Enviado", or a grid without that column,
    // shows none. This is the same condition under which Marcar lets a tick change.
    auto enviado = [this](const QModelIndex &index) {
        auto *m = TDataSetTableModel::DoGrid(grdRegistros);
        const int cs = m ? m->ColumnOf(QStringLiteral("SITUACAO")) : -1;
        const QString situacao =
            cs >= 0 ? m->index(index.row(), cs).data().toString().trimmed().toUpper() : QString();
        if (situacao != QStringLiteral("NÃO ENVIADO"))
            return TImagemMarca::Transparente;
        return index.data().toString().trimmed().toUpper() == QLatin1String("S") ? TImagemMarca::Marcado
                                                                                 : TImagemMarca::Desmarcado;
    };
    grdRegistros->setItemDelegate(new TDelegateCores(
        grdRegistros, enviado, [](const QString &campo, const QString &valor) -> std::optional<QColor> {
            if (campo != QLatin1String("SITUACAO"))
                return std::nullopt;
            if (valor == QLatin1String("ENVIADO"))
                return QColor(0, 175, 105);
            if (valor == QStringLiteral("NÃO ENVIADO"))
                return QColor(200, 60, 60);
            return std::nullopt;
        }));
    // Both columns have a fallback colour, so an empty or unknown value is coloured too: dark blue
    // for a TIPO other than QUVA, red for a NIVEL other than AVISO.
    grdErros->setItemDelegate(new TDelegateCores(
        grdErros, {}, [](const QString &campo, const QString &valor) -> std::optional<QColor> {
            if (campo == QLatin1String("TIPO"))
                return valor == QLatin1String("QUVA") ? std::optional<QColor>(QColor(246, 187, 66))
                                                      : std::optional<QColor>(QColor(52, 67, 91));
            if (campo == QLatin1String("NIVEL"))
                return valor == QLatin1String("AVISO") ? QColor(230, 170, 50) : QColor(200, 60, 60);
            return std::nullopt;
        }));

    // Each keystroke restarts the 700 ms wait, so the filter runs once after a pause in typing and
    // not for every letter. With keys at 0, 300 and 600 ms it runs at about 1300 ms.
    tmrFiltro.setSingleShot(true);
    tmrFiltro.setInterval(700);
    connect(&tmrFiltro, &QTimer::timeout, this, [this] { AplicarFiltro(); });
    connect(edtFiltro, &QLineEdit::textEdited, this, [this] { tmrFiltro.start(); });
    connect(edtFiltro, &QLineEdit::returnPressed, this, [this] {
        // Without the stop, a wait still pending from the last keystroke would run the same filter
        // a second time.
        tmrFiltro.stop();
        AplicarFiltro();
    });
    connect(btnFiltro, &QPushButton::clicked, this, [this] { AplicarFiltro(); });
    // idClicked comes from the user's clicks and not from setChecked, so a derived constructor can
    // preselect a button without starting a filter.
    connect(grpFiltro, &QButtonGroup::idClicked, this, [this] { AplicarFiltro(); });
    connect(grdRegistros, &QTableView::clicked, this, [this](const QModelIndex &i) { Marcar(i); });
    connect(btnEnviar, &QPushButton::clicked, this, [this] { Enviar(); });
    grdErros->installEventFilter(this);
}

// Connects the grids to the module's datasets. The pointer is kept without taking ownership, so
// the module must live as long as this window uses it. Both models are read-only: ticks are
// changed through Marcar and not by editing cells.
void TFrmColareEnvioBasePadrao::SetDMEnvioBase(TDMColareEnvioBase *dm) {
    FDMEnvioBase = dm;
    TDataSetTableModel::Ligar(grdRegistros, &dm->qryRegistros)->SetReadOnly(true);
    auto *erros = TDataSetTableModel::Ligar(grdErros, &dm->mtErros);
    erros->SetReadOnly(true);
    connect(erros, &TDataSetTableModel::CurrentRowChanged, this, [this] {
        TClientDataSet &ds = FDMEnvioBase->mtErros;
        // With no error row the two texts are emptied; otherwise the message of a row from an
        // earlier send would stay beside an empty list.
        const bool ativo = ds.Active() && !ds.IsEmpty();
        mmoMensagem->setPlainText(ativo ? ds.FieldByName(QStringLiteral("Mensagem")).AsString() : QString());
        mmoSolucao->setPlainText(ativo ? ds.FieldByName(QStringLiteral("Solucao")).AsString() : QString());
    });
}

bool TFrmColareEnvioBasePadrao::eventFilter(QObject *o, QEvent *e) {
    // The description column takes what the grid has left.
    if (o == grdErros && e->type() == QEvent::Resize)
        if (auto *m = TDataSetTableModel::DoGrid(grdErros);
            m && m->ColumnOf(QStringLiteral("Descricao")) >= 0)
            AjustarLarguraColuna(grdErros, m->ColumnOf(QStringLiteral("Descricao")));
    // The resize is passed on and not swallowed, so the grid still does its own layout.
    return TFrmColareEnvioBase::eventFilter(o, e);
}

// Joins the situation choice and the search text in one filter. With "Ambos", or no button
// checked, the condition stays empty and the text alone decides.
void TFrmColareEnvioBasePadrao::AplicarFiltro() {
    QString situacao;
    if (grpFiltro->checkedId() == 0)
        situacao = QStringLiteral("UPPER(SITUACAO) = 'NÃO ENVIADO'");
    else if (grpFiltro->checkedId() == 1)
        situacao = QStringLiteral("UPPER(SITUACAO) = 'ENVIADO'");
    // Before the first listing there is nothing to filter. The choice is not lost, because Listar
    // calls this method again once the records are open.
    if (!FDMEnvioBase || !FDMEnvioBase->qryRegistros.Active())
        return;
    FiltrarGrid(grdRegistros, FDMEnvioBase, edtFiltro->text(), situacao);
}

// The index serves only to tell which column was clicked. The row changed is the dataset's current
// record, so this relies on the dataset following the grid's current row.
void TFrmColareEnvioBasePadrao::Marcar(const QModelIndex &index) {
    auto *m = TDataSetTableModel::DoGrid(grdRegistros);
    if (!m || !FDMEnvioBase)
        return;
    TClientDataSet &ds = FDMEnvioBase->qryRegistros;
    if (!ds.Active() || ds.IsEmpty() ||
        m->FieldName(index.column()).compare(QLatin1String("ENVIAR"), Qt::CaseInsensitive) != 0)
        return;
    // A row already sent must not be ticked again; the comparison ignores case, as the tick
    // picture does by upper-casing.
    if (ds.FieldByName(QStringLiteral("SITUACAO"))
            .AsString()
            .trimmed()
            .compare(QStringLiteral("Não Enviado"), Qt::CaseInsensitive) != 0)
        return;
    TDataSetUtils::MarcarDesmarcar(ds, ds.FieldByName(QStringLiteral("ENVIAR")));
}

void TFrmColareEnvioBasePadrao::Enviar() {
    lblTotalErros->clear();
    // repaint() draws at once. A plain update would wait for the event loop, and the old total
    // could stay visible while the send runs.
    lblTotalErros->repaint();
}

// Called after a send, whatever its outcome. A missing module or a closed error dataset counts as
// zero, and then the current tab stays in front.
void TFrmColareEnvioBasePadrao::MostrarTotalErros() {
    const int total =
        FDMEnvioBase && FDMEnvioBase->mtErros.Active() ? FDMEnvioBase->mtErros.RecordCount() : 0;
    // The list shows code, source, level and description; message and solution are beside it.
    AplicarColunas(grdErros, {{QStringLiteral("Codigo"), QStringLiteral("Codigo")},
                              {QStringLiteral("Tipo"), QStringLiteral("Tipo")},
                              {QStringLiteral("Nivel"), QStringLiteral("Nivel")},
                              {QStringLiteral("Descricao"), QStringLiteral("Descricao")}});
    // Widths are set after AplicarColunas, when the columns are in place; a field without a column
    // gives a negative position and is skipped. The 125 for the description is a starting width,
    // which eventFilter replaces when the grid is resized.
    if (auto *m = TDataSetTableModel::DoGrid(grdErros))
        for (auto [campo, largura] :
             {std::pair{"Codigo", 100}, {"Tipo", 100}, {"Nivel", 100}, {"Descricao", 125}})
            if (const int c = m->ColumnOf(QString::fromLatin1(campo)); c >= 0)
                grdErros->setColumnWidth(c, largura);
    lblTotalErros->setText(QStringLiteral("Total de inconsistências: %1").arg(total));
    lblTotalErros->repaint();
    if (total > 0)
        pgcEnvio->setCurrentWidget(tbsLogErros);
}

// ---- the 2019 bidding window

TFrmColareEnvioLicitacoes2019::TFrmColareEnvioLicitacoes2019(TContextoLayoutColare contexto, QWidget *parent)
    : TFrmColareEnvioBasePadrao(parent) {
    setWindowTitle(QStringLiteral("Envio de Licitações, Dispensas e Adesão a Registro de Preços"));
    FDM = new TDMColareEnvioLicitacoes2019(this, std::move(contexto));
    // The module must be connected before the entity and type signals are, since Listar and
    // AplicarFiltro work on its records.
    SetDMEnvioBase(FDM);
    rgpTipoPrestacao = new QGroupBox(QStringLiteral("Tipo de prestação de contas"));
    grpTipoPrestacao = new QButtonGroup(this);
    auto *tipos = new QGridLayout(rgpTipoPrestacao);
    QStringList nomes;
    FDM->CarregarLayoutsPrestacaoConta(&nomes);
    for (int i = 0; i < nomes.size(); ++i) {
        auto *r = new QRadioButton(nomes[i]);
        // The id is the position in the loaded list, and Listar and Enviar turn it into the enum
        // by adding 1: the second button has id 1 and stands for value 2. The list must therefore
        // keep the enum's order.
        grpTipoPrestacao->addButton(r, i);
        // Three buttons to a row: the fifth, i = 4, goes to row 1, column 1.
        tipos->addWidget(r, i / 3, i % 3);
    }
    m_cabecalho->addWidget(rgpTipoPrestacao);

    pgcEnvio->setCurrentWidget(tbsEnviaDados);
    grpFiltro->button(0)->setChecked(true);
    QStringList itens;
    // The two lists run in parallel: the entry shown at a combo position has its entity code at
    // the same position in ValoresEntidade. Sorting or filtering one alone would list and send for
    // the wrong entity.
    FDM->CarregarEntidades(&itens, &ValoresEntidade);
    cboEntidade->addItems(itens);
    cboEntidade->setCurrentIndex(-1);
    if (DMSessao && DMSessao->Servicos()) {
        try {
            // An entity absent from the list gives -1, which leaves the combo without a selection.
            const int i = ValoresEntidade.indexOf(QString::number(DMSessao->EntidadePrincipal().EMPRESA()));
            cboEntidade->setCurrentIndex(i);
        } catch (const EZuvError &) {
            // No main entity: the user chooses one.
        }
    }
    grdAnexos->hide();

    // activated fires on the user's choice and not on setCurrentIndex, so the entity preselected
    // above lists nothing by itself.
    connect(cboEntidade, &QComboBox::activated, this, [this] { Listar(); });
    connect(grpTipoPrestacao, &QButtonGroup::idClicked, this, [this] { Listar(); });
}

void TFrmColareEnvioLicitacoes2019::SetMesPrestacao(int v) {
    // Compared before the base call, which overwrites the stored month. The listing comes after it
    // because Listar reads the new month from the getter, and it is skipped if the base hook
    // throws.
    const bool mudou = v != MesPrestacao();
    TFrmColareEnvioBasePadrao::SetMesPrestacao(v);
    if (mudou)
        Listar();
}

// Reads the records, sets up the columns for them, then puts the situation and text filters back,
// in that order, since the filter needs an open dataset. Without an entity or a type it returns
// and leaves the present list as it is.
void TFrmColareEnvioLicitacoes2019::Listar() {
    const int e = cboEntidade->currentIndex();
    const int tipo = grpTipoPrestacao->checkedId();
    if (e < 0 || e >= ValoresEntidade.size() || tipo < 0)
        return;
    FDM->ListarRegistros(ValoresEntidade[e].toInt(), static_cast<TColareLayoutsLicitacoes2019>(tipo + 1),
                         MesPrestacao());
    TGridConfigFactory::ConfiguradorVclDBGrid()->Configurar(
        grdRegistros, FDM->GetGridConfig(TDMColareEnvioLicitacoes2019::kGridListagem));
    AplicarFiltro();
}

void TFrmColareEnvioLicitacoes2019::Enviar() {
    TFrmColareEnvioBasePadrao::Enviar();
    // The send runs under the court main window, whose progress window blocks it: without that
    // window nothing is sent.
    QWidget *principal = TAppUtilsUi::FindFormByName(QStringLiteral("FrmColarePrincipal"));
    if (!principal)
        return;
    auto progresso = std::make_unique<TFrmProgressoSimples>(principal);
    // Cleans up on each way out, exceptions included. It is declared after progresso and so
    // destroyed first, while the reference to that pointer is still valid. It closes the progress
    // window before refreshing the list and showing the errors.
    struct TFim {
        TFrmColareEnvioLicitacoes2019 *f;
        std::unique_ptr<TFrmProgressoSimples> &p;
        ~TFim() {
            p.reset();
            // The list comes back under the search the user had typed.
            try {
                // Caught here because an exception that leaves a destructor ends the program.
                f->AplicarFiltro();
            } catch (...) {
                // the send's own outcome is what the user must see
            }
            f->MostrarTotalErros();
        }
    } fim{this, progresso};
    progresso->FProgressoHandler->SetInfo(QStringLiteral("Enviando dados para o Colare..."));
    progresso->FProgressoHandler->SetLog(QStringLiteral("Enviando dados para o Colare..."));
    progresso->FProgressoHandler->SetLog(QString());
    progresso->FProgressoHandler->SetLog(QString());
    progresso->show();
    // The send follows in this same call, so the progress window gets its chance to appear now.
    QApplication::processEvents();
    const int e = cboEntidade->currentIndex();
    // The bounds check gives 0 when no entity is selected, so the list is not read at -1.
    const int entidade = e >= 0 && e < ValoresEntidade.size() ? ValoresEntidade[e].toInt() : 0;
    // The send takes every ticked row, also those the search text hides now.
    FDM->qryRegistros.SetFilterPredicate({});
    const auto resposta =
        FDM->Enviar(MesPrestacao(), AnoPrestacao(), entidade,
                    static_cast<TColareLayoutsLicitacoes2019>(grpTipoPrestacao->checkedId() + 1),
                    *progresso->FProgressoHandler);
    if (GetManipulaRespostaMetodo()->Manipular(resposta))
        progresso->close();
    else
        progresso->StopGif();
    TGridConfigFactory::ConfiguradorVclDBGrid()->Configurar(
        grdRegistros, FDM->GetGridConfig(TDMColareEnvioLicitacoes2019::kGridListagem));
}

// ---- form manager

TColareGerenciaFormEnvio::TColareGerenciaFormEnvio(QObject *Owner, QWidget *ParentForms,
                                                   TAddEventos ProcAddEventos, TContextoLayoutColare contexto)
    : TGerenciaForm(Owner, ParentForms), FOwner(qobject_cast<TFrmBaseZUVGO *>(Owner)),
      FAddEventosForm(std::move(ProcAddEventos)), m_contexto(std::move(contexto)) {
    // The cast gives null for a missing owner or one of another class. Refusing it here lets the
    // other methods use FOwner without a test.
    if (!FOwner)
        throw EZuvError(QStringLiteral("Owner deve ser um form base."));
}

// Opens a window when the kind or year changes. A month change, such as March to April 2019, keeps
// the open window, which hears of it through the change event. The month is therefore unused here.
void TColareGerenciaFormEnvio::AbrirFormPrestacaoContas(TColareLayouts Layout, int Mes, int Ano) {
    Q_UNUSED(Mes);
    if (Layout == FUltimoLayoutSelecionado && Ano == FUltimoAnoSelecionado && UltimoFormAberto())
        return;
    // The base window class need not be a listener, so the owner is asked at run time; null means
    // it has no listener to remove.
    auto *dono = dynamic_cast<IEventListener *>(FOwner);
    auto *anterior = qobject_cast<TFrmColareEnvioBase *>(UltimoFormAberto());
    // Its closing here must not close the owner.
    if (anterior && dono)
        anterior->RemoveEventListener(TFrmColareEnvioBase::kEventoFechar, dono);
    FUltimoLayoutSelecionado = Layout;
    FUltimoAnoSelecionado = Ano;
    if (Layout != TColareLayouts::Licitacoes || Ano != 2019)
        return;
    auto *novo = new TFrmColareEnvioLicitacoes2019(m_contexto);
    // The former window stops hearing the choices here, so the next change event does not make it
    // list again beside the new one.
    if (anterior)
        FOwner->RemoveEventListener(static_cast<IEventListener *>(anterior));
    AbrirFormMDI(novo);
    if (FAddEventosForm)
        FAddEventosForm(novo);
}

// ---- outer window

TFrmColareEnvio::TFrmColareEnvio(TContextoLayoutColare contexto, QWidget *parent,
                                 std::function<bool()> programadorOuSuporte,
                                 std::function<TColareAmbiente()> ambiente)
    : TFrmBaseZUVGO(parent) {
    setWindowTitle(QStringLiteral("Envio"));
    FDM = new TDMColareEnvio(this, contexto);
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    pnlAviso = new QLabel(kAviso);
    pnlAviso->setWordWrap(true);
    pnlAviso->setAlignment(Qt::AlignCenter);
    pnlAviso->setStyleSheet(
        QStringLiteral("background-color: rgb(200, 60, 60); color: white; font-weight: bold; "
                       "font-family: 'Segoe UI'; font-size: 13px; padding: 6px;"));
    raiz->addWidget(pnlAviso);
    raiz->addWidget(Titulo(QStringLiteral("Prestação de Contas")));
    auto *escolhas = new QHBoxLayout;
    cboPrestacaoContas = new QComboBox;
    cboPrestacaoContas->setFixedWidth(350);
    cboMes = new QComboBox;
    cboMes->setFixedWidth(200);
    cboMes->setMaxVisibleItems(12);
    cboAno = new QComboBox;
    cboAno->setFixedWidth(100);
    escolhas->addWidget(new QLabel(QStringLiteral("Prestação de contas")));
    escolhas->addWidget(cboPrestacaoContas);
    escolhas->addWidget(new QLabel(QStringLiteral("Mês")));
    escolhas->addWidget(cboMes);
    escolhas->addWidget(new QLabel(QStringLiteral("Ano")));
    escolhas->addWidget(cboAno);
    escolhas->addStretch();
    raiz->addLayout(escolhas);
    pnlContent = new QWidget;
    raiz->addWidget(pnlContent, 1);

    // A session given in the context goes before the global one. With neither, the default below
    // answers Oficial, so that the warning is not left out.
    TDMColarePrincipal *sessao = contexto.Sessao ? contexto.Sessao : DMColarePrincipal;
    if (!programadorOuSuporte)
        programadorOuSuporte = [] {
            return DMSessao && DMSessao->Servicos() &&
                   DMSessao->Servicos()->Autorizacao()->Autorizar(
                       TPoliticasAutorizacao::UsuarioProgramadorOuSuporte());
        };
    if (!ambiente)
        ambiente = [sessao] { return sessao ? sessao->Ambiente() : TColareAmbiente::Oficial; };
    // Evaluated once, while the window is built; a later change of environment does not alter the
    // notice. The environment is not asked for when the user fails the policy.
    pnlAviso->setVisible(programadorOuSuporte() && ambiente() == TColareAmbiente::Oficial);

    // contexto is moved from here, so the lines above that read or copy it must stay before this
    // one.
    FGerenciadorForm = new TColareGerenciaFormEnvio(
        this, pnlContent, [this](TFrmColareEnvioBase *f) { AddEventosForm(f); }, std::move(contexto));

    tmrAfterShow.setSingleShot(true);
    tmrAfterShow.setInterval(1);
    connect(&tmrAfterShow, &QTimer::timeout, this, [this] { AfterShow(); });
    // Filling the combos or selecting by code does not fire activated; AfterShow therefore calls
    // AlteracaoCampos itself when it selects the kind.
    for (QComboBox *c : {cboPrestacaoContas, cboMes, cboAno})
        connect(c, &QComboBox::activated, this, [this] { AlteracaoCampos(); });
}

// The embedded window is fetched first, because the manager that knows it is deleted here.
// Deleting it explicitly, after its listeners are gone, keeps it from outliving this object's
// members: left as a child, it would be destroyed later by the QWidget base, when they no longer
// exist.
TFrmColareEnvio::~TFrmColareEnvio() {
    // The embedded window goes with this one: it hears nothing more from it.
    auto *f = qobject_cast<TFrmColareEnvioBase *>(FGerenciadorForm->UltimoFormAberto());
    if (f) {
        disconnect(f, nullptr, this, nullptr);
        f->RemoveEventListener(static_cast<IEventListener *>(this));
        RemoveEventListener(static_cast<IEventListener *>(f));
    }
    delete FGerenciadorForm;
    FGerenciadorForm = nullptr;
    delete f;
}

// The kind is found from the text shown, so the combo must hold the descriptions that
// LayoutDeDescricao knows.
TColareLayouts TFrmColareEnvio::LayoutPrestacao() const {
    if (cboPrestacaoContas->currentIndex() < 0)
        return TColareLayouts::Nenhum;
    return TColareLayoutsUtils::LayoutDeDescricao(cboPrestacaoContas->currentText());
}

int TFrmColareEnvio::MesPrestacao() const {
    // The months must be listed in calendar order: March at position 2 gives 3. No selection, -1,
    // gives 0.
    return cboMes->currentIndex() + 1;
}

int TFrmColareEnvio::AnoPrestacao() const {
    bool ok = false;
    // An empty or non-numeric text gives 0, which matches no year that opens a window.
    const int a = cboAno->currentText().trimmed().toInt(&ok);
    return ok ? a : 0;
}

void TFrmColareEnvio::FormShow() {
    TFrmBaseZUVGO::FormShow();
    QStringList l;
    FDM->CarregarLayoutsPrestacaoContas(&l);
    cboPrestacaoContas->clear();
    cboPrestacaoContas->addItems(l);
    // A combo selects its first item when filled from empty. Clearing that here, and below for
    // month and year, lets AfterShow see that nothing is chosen and put in its defaults.
    cboPrestacaoContas->setCurrentIndex(-1);
    FDM->CarregarMesesPrestacaoContas(&l);
    cboMes->clear();
    cboMes->addItems(l);
    cboMes->setCurrentIndex(-1);
    FDM->CarregarAnoPrestacaoContas(&l);
    cboAno->clear();
    cboAno->addItems(l);
    cboAno->setCurrentIndex(-1);
    tmrAfterShow.start();
}

// Fills in what is still unchosen: the current month, then the year of Exercicio(). That year is
// locked if the list has it; otherwise the box stays empty and open to choice. The kind comes
// last, since AlteracaoCampos needs all three to open a window.
void TFrmColareEnvio::AfterShow() {
    tmrAfterShow.stop();
    if (cboMes->currentIndex() < 0)
        cboMes->setCurrentIndex(QDate::currentDate().month() - 1);
    if (cboAno->currentIndex() < 0) {
        const int i = cboAno->findText(FDM->Recursos().Exercicio());
        cboAno->setCurrentIndex(i);
        if (i >= 0)
            cboAno->setEnabled(false);
    }
    if (cboPrestacaoContas->count() == 1) {
        cboPrestacaoContas->setCurrentIndex(0);
        AlteracaoCampos();
    }
}

void TFrmColareEnvio::AlteracaoCampos() {
    if (cboPrestacaoContas->currentIndex() >= 0 && cboMes->currentIndex() >= 0 && cboAno->currentIndex() >= 0)
        FGerenciadorForm->AbrirFormPrestacaoContas(LayoutPrestacao(), MesPrestacao(), AnoPrestacao());
    // Fired after the opening, so a window just created, already registered by AddEventosForm,
    // receives its first kind, month and year from this event.
    DispararEvento(TFrmColareEnvioBase::kEventoAlteracao, Argumento(FGerenciadorForm->UltimoFormAberto()));
}

void TFrmColareEnvio::AddEventosForm(TFrmColareEnvioBase *Form) {
    // Lets the send window lock the choices, with false, and release kind and month, with true.
    // The year box ends up disabled in both cases.
    Form->BloquearCamposPrestacaoContas = [this](bool ativar) {
        cboPrestacaoContas->setEnabled(ativar);
        cboMes->setEnabled(ativar);
        cboAno->setEnabled(false);
    };
    // The listener address is taken while Form is whole. When destroyed fires, the derived parts
    // of Form are already gone, so the lambdas use this saved pointer merely as a key for removal.
    IEventListener *ouvinte = Form;
    Form->AddEventListener(TFrmColareEnvioBase::kEventoAntesFechar, this,
                           [this, ouvinte](const QVariant &) { RemoveEventListener(ouvinte); });
    Form->AddEventListener(TFrmColareEnvioBase::kEventoFechar, this, [this](const QVariant &) { close(); });
    // Setters given an unchanged value do nothing, so repeating the event is harmless. A new month
    // makes the 2019 window list again.
    AddEventListener(TFrmColareEnvioBase::kEventoAlteracao, Form, [this, Form](const QVariant &) {
        Form->SetLayoutPrestacao(LayoutPrestacao());
        Form->SetMesPrestacao(MesPrestacao());
        Form->SetAnoPrestacao(AnoPrestacao());
    });
    // A window that goes some other way is forgotten too.
    connect(Form, &QObject::destroyed, this, [this, ouvinte] { RemoveEventListener(ouvinte); });
}
