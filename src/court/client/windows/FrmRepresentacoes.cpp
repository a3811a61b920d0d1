/*
 * Loads a user's representations into a memory table and shows them in two windows, one to choose
 * a row and one to look at them. The list passes through Refs as pointers, TDMRepresentacoes
 * rebuilds its table from them by way of RepresentacaoToDataSet, and the window then binds its
 * grid again and hides the secondary columns. The objects are not copied, so the caller's list
 * must stay alive and unchanged while the window uses it. The choice is read back by matching the
 * current row's code against the same pointers.
 */
#include "court/client/windows/FrmRepresentacoes.h"
#include "court/client/windows/DuploCliqueGrade.h"

#include "foundation/core/Dialogs.h"
#include "foundation/ui/ConfiguraVisual.h"
#include "foundation/ui/DataSetTableModel.h"
#include "foundation/ui/FrmBaseDialogos.h"
#include "foundation/utils/StringUtils.h"
#include "model/DMSessao.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace {

QLabel *TituloRepresentacoes(QWidget *pai, const QString &texto) {
    auto *l = new QLabel(texto, pai);
    l->setFixedHeight(20);
    l->setStyleSheet(
        QStringLiteral("background:#006060;color:white;font-family:'Segoe UI';font-weight:bold;"));
    return l;
}

// Called from the constructors, before the table has any fields; the windows bind the grid again
// once SetRepresentacoesRef has built them.
QTableView *GradeRepresentacoes(QWidget *pai, TClientDataSet *ds) {
    auto *g = new QTableView(pai);
    g->setObjectName(QStringLiteral("grdRepresentacoes"));
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    TDataSetTableModel::Ligar(g, ds);
    return g;
}

// Index 0 puts the label before the row's stretch, at the left, while the button stays at the
// right.
QLabel *RotuloUsuario(TFrmBaseConfirmar *f) {
    auto *l = new QLabel(f->pnlFrmBaseConfirmarRodape);
    l->setObjectName(QStringLiteral("lblUsuario"));
    l->setStyleSheet(QStringLiteral("font-weight:bold;"));
    if (auto *linha = f->pnlFrmBaseConfirmarRodape->findChild<QHBoxLayout *>())
        linha->insertWidget(0, l);
    return l;
}

// Takes the pointers in list order without taking ownership, so a position in the result is also a
// position in the caller's list.
std::vector<const TRepresentacao *> Refs(const TRepresentacoesUsuario &lista) {
    std::vector<const TRepresentacao *> r;
    for (const auto &p : lista.Representacoes)
        r.push_back(p.get());
    return r;
}

// Goes by field name and ignores case, so reordering the fields does not change what is shown. It
// needs a bound model and returns without effect otherwise. With the four names that the windows
// pass, tipo, poder and the two dates are hidden out of the eight columns.
void MostrarColunas(QTableView *g, const QStringList &visiveis) {
    const TDataSetTableModel *m = TDataSetTableModel::DoGrid(g);
    if (!m)
        return;
    for (int c = 0; c < m->columnCount(); ++c)
        g->setColumnHidden(c, !visiveis.contains(m->FieldName(c), Qt::CaseInsensitive));
}

} // namespace

// Only fills fields: the caller opens the row with Append before and stores it with Post after.
// When a field fails, the exception leaves before that Post.
void RepresentacaoToDataSet(const TRepresentacao &r, TClientDataSet &ds) {
    try {
        ds.FieldByName(QStringLiteral("Codigo")).SetAsInteger(r.Codigo);
        ds.FieldByName(QStringLiteral("Representacao")).SetAsString(r.Representacao);
        ds.FieldByName(QStringLiteral("Unidade")).SetAsString(r.Unidade);
        ds.FieldByName(QStringLiteral("Tipo")).SetAsString(r.Tipo);
        ds.FieldByName(QStringLiteral("Poder")).SetAsString(r.Poder);
        ds.FieldByName(QStringLiteral("Municipio")).SetAsString(r.Municipio);
        ds.FieldByName(QStringLiteral("DataInicioRepresentacao"))
            .SetAsDateTime(TStringUtils::DateJSONToDateTime(r.DataInicioRepresentacao));
        ds.FieldByName(QStringLiteral("DataFimRepresentacao"))
            .SetAsDateTime(TStringUtils::DateJSONToDateTime(r.DataFimRepresentacao));
    } catch (const EZuvError &e) {
        // Keeps the original message after the general one. Exceptions that are not EZuvError pass
        // through unwrapped.
        throw EZuvError(
            QStringLiteral("Falha ao carregar os dados a partir de um DataSet no model TRepresentacao.") +
            QLatin1Char('\n') + QStringLiteral("Erro: ") + e.Message());
    }
}

TDMRepresentacoes::TDMRepresentacoes(QObject *parent) : TDMBaseZUVGO(parent) {
    mtRepresentacoes.setObjectName(QStringLiteral("mtRepresentacoes"));
}

// Closes the table and clears its definitions first, so that a second call replaces fields and
// rows instead of adding to them.
void TDMRepresentacoes::SetRepresentacoesRef(const std::vector<const TRepresentacao *> &RepresentacoesRef) {
    FRepresentacoesRef = RepresentacoesRef;
    mtRepresentacoes.Close();
    mtRepresentacoes.FieldDefs().clear();
    mtRepresentacoes.AddFieldDef(QStringLiteral("codigo"), TFieldType::ftInteger);
    for (const char *n : {"representacao", "unidade", "tipo", "poder", "municipio"})
        mtRepresentacoes.AddFieldDef(QString::fromLatin1(n), TFieldType::ftString, 255);
    mtRepresentacoes.AddFieldDef(QStringLiteral("dataInicioRepresentacao"), TFieldType::ftDate);
    mtRepresentacoes.AddFieldDef(QStringLiteral("dataFimRepresentacao"), TFieldType::ftDate);
    // Creates the fields from the definitions above; the labels and rows below need them to exist.
    mtRepresentacoes.CreateDataSet();
    const struct {
        const char *campo, *rotulo;
    } rotulos[] = {{"codigo", "Código"},
                   {"representacao", "Representação"},
                   {"unidade", "Unidade"},
                   {"tipo", "Tipo"},
                   {"poder", "Poder"},
                   {"municipio", "Município"},
                   {"dataInicioRepresentacao", "Início Representação"},
                   {"dataFimRepresentacao", "Fim Representação"}};
    // The labels hold accented letters and are decoded as UTF-8, while the field names are plain
    // ASCII, for which Latin-1 is enough.
    for (const auto &r : rotulos)
        mtRepresentacoes.FieldByName(QString::fromLatin1(r.campo))
            .SetDisplayLabel(QString::fromUtf8(r.rotulo));
    // Each pointer is dereferenced, so the list must hold no nulls.
    for (const TRepresentacao *r : FRepresentacoesRef) {
        mtRepresentacoes.Append();
        RepresentacaoToDataSet(*r, mtRepresentacoes);
        mtRepresentacoes.Post();
    }
    // Appending leaves the last row current. Going back to the first makes it the default choice,
    // since the selection is read from the current row.
    mtRepresentacoes.First();
}

TFrmSelecionaRepresentacao::TFrmSelecionaRepresentacao(QWidget *parent) : TFrmBaseConfirmar(parent) {
    setObjectName(QStringLiteral("FrmSelecionaRepresentacao"));
    setWindowTitle(QStringLiteral("Selecionar Representação"));
    setWindowFlags(DialogoSemIconesDeBorda()); // no cancel: left through "Confirmar"
    resize(794, 371);
    // Must exist before the grid, which binds to its table. As a child of the window it is freed
    // with it.
    FDM = new TDMSelecionaRepresentacao(this);
    auto *lay = new QVBoxLayout(pnlFrmBaseConfirmarCentro);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(TituloRepresentacoes(pnlFrmBaseConfirmarCentro,
                                        QStringLiteral("Selecione a representação que será usada")));
    grdRepresentacoes = GradeRepresentacoes(pnlFrmBaseConfirmarCentro, &FDM->mtRepresentacoes);
    lay->addWidget(grdRepresentacoes, 1);
    lblUsuario = RotuloUsuario(this);
    // Shared by the button and the double-click, so both leave mrOk. close() is called only when
    // the window was not shown modally.
    auto confirmar = [this] {
        SetModalResult(mrOk);
        if (!IsModal())
            close();
    };
    connect(btnConfirmar, &QPushButton::clicked, this, confirmar);
    new TDuploCliqueGrade(grdRepresentacoes, confirmar);
}

// The order matters: the table is rebuilt, the grid is bound to the new fields, and only then can
// columns be hidden by name through the model.
void TFrmSelecionaRepresentacao::SetRepresentacoesRef(const TRepresentacoesUsuario &RepresentacoesRef) {
    FDM->SetRepresentacoesRef(Refs(RepresentacoesRef));
    TDataSetTableModel::Ligar(grdRepresentacoes, &FDM->mtRepresentacoes);
    MostrarColunas(grdRepresentacoes, {"codigo", "representacao", "unidade", "municipio"});
    lblUsuario->setText(QStringLiteral("Usuário: ") + RepresentacoesRef.Nome);
}

// Matches by code and not by row number, so the answer does not depend on the order of the rows.
// With codes 10, 20 and 30 in the list and the row of 20 current, it returns 1. If two entries
// share a code, the first one is returned. A closed or empty table gives -1, which callers must
// check before indexing their list.
int TFrmSelecionaRepresentacao::GetRepresentacaoSelecionadaIndex() const {
    TClientDataSet &ds = FDM->mtRepresentacoes;
    if (!ds.Active() || ds.RecordCount() == 0)
        return -1;
    const int codigo = ds.FieldByName(QStringLiteral("codigo")).AsInteger();
    const auto &refs = FDM->RepresentacoesRef();
    for (size_t i = 0; i < refs.size(); ++i)
        if (refs[i]->Codigo == codigo)
            return static_cast<int>(i);
    return -1;
}

// Each show starts on the first row, so a row made current before showing is not kept.
void TFrmSelecionaRepresentacao::FormShow() {
    TFrmBaseConfirmar::FormShow();
    ConfiguradorVisual()->ConfigurarGrid(grdRepresentacoes, TTipoVisualGrid::PadraoSelecionaLinha);
    FDM->mtRepresentacoes.First();
}

// Column 1, counting from zero, is representacao in the order in which SetRepresentacoesRef adds
// the fields. Its width is worked out again at each resize.
void TFrmSelecionaRepresentacao::resizeEvent(QResizeEvent *e) {
    TFrmBaseConfirmar::resizeEvent(e);
    AjustarLarguraColuna(grdRepresentacoes, 1);
}

TFrmVisualizaRepresentacoes::TFrmVisualizaRepresentacoes(QWidget *parent) : TFrmBaseConfirmar(parent) {
    setObjectName(QStringLiteral("FrmVisualizaRepresentacoes"));
    setWindowTitle(QStringLiteral("Visualizar representações"));
    resize(794, 371);
    FDM = new TDMVisualizaRepresentacoes(this);
    auto *lay = new QVBoxLayout(pnlFrmBaseConfirmarCentro);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(
        TituloRepresentacoes(pnlFrmBaseConfirmarCentro, QStringLiteral("Representações disponíveis")));
    pgcRepresentacoes = new QTabWidget(pnlFrmBaseConfirmarCentro);
    pgcRepresentacoes->setObjectName(QStringLiteral("pgcRepresentacoes"));
    // Both pages are created without a parent; addTab hands them to the tab widget, which then
    // owns them.
    tbsRepresentacoes = new QWidget;
    tbsRepresentacoes->setObjectName(QStringLiteral("tbsRepresentacoes"));
    auto *l1 = new QVBoxLayout(tbsRepresentacoes);
    grdRepresentacoes = GradeRepresentacoes(tbsRepresentacoes, &FDM->mtRepresentacoes);
    l1->addWidget(grdRepresentacoes);
    tbsResponse = new QWidget;
    tbsResponse->setObjectName(QStringLiteral("tbsResponse"));
    auto *l2 = new QVBoxLayout(tbsResponse);
    mmoResponse = new QPlainTextEdit(tbsResponse);
    mmoResponse->setObjectName(QStringLiteral("mmoResponse"));
    mmoResponse->setReadOnly(true);
    mmoResponse->setLineWrapMode(QPlainTextEdit::NoWrap); // both scroll bars, lines kept whole
    mmoResponse->installEventFilter(this);
    l2->addWidget(mmoResponse);
    pgcRepresentacoes->addTab(tbsRepresentacoes, QStringLiteral("Representações"));
    pgcRepresentacoes->addTab(tbsResponse, QStringLiteral("Response"));
    lay->addWidget(pgcRepresentacoes, 1);
    lblUsuario = RotuloUsuario(this);
    auto confirmar = [this] {
        SetModalResult(mrOk);
        if (!IsModal())
            close();
    };
    connect(btnConfirmar, &QPushButton::clicked, this, confirmar);
    new TDuploCliqueGrade(grdRepresentacoes, confirmar);
}

// The table is replaced at each call but the reply is appended, so a second call leaves both
// replies in the memo.
void TFrmVisualizaRepresentacoes::SetRepresentacoesRefAndDataResponse(
    const TRepresentacoesUsuario &RepresentacoesRef, const QString &DataResponse) {
    FDM->SetRepresentacoesRef(Refs(RepresentacoesRef));
    TDataSetTableModel::Ligar(grdRepresentacoes, &FDM->mtRepresentacoes);
    MostrarColunas(grdRepresentacoes, {"codigo", "representacao", "unidade", "municipio"});
    lblUsuario->setText(QStringLiteral("Usuário: ") + RepresentacoesRef.Nome);
    mmoResponse->appendPlainText(DataResponse);
}

void TFrmVisualizaRepresentacoes::FormShow() {
    TFrmBaseConfirmar::FormShow();
    ConfiguradorVisual()->ConfigurarGrid(grdRepresentacoes, TTipoVisualGrid::PadraoSelecionaLinha);
    // With no session or no services the user counts as not being support staff, so the raw reply
    // stays hidden.
    const bool suporte =
        DMSessao && DMSessao->Servicos() &&
        DMSessao->Servicos()->Autorizacao()->Autorizar(QStringLiteral("UsuarioProgramadorOuSuporte"));
    // With one page left the tab bar has no use. removeTab does not delete the page, so
    // mmoResponse stays valid and can still receive text. On a later show indexOf gives -1 and
    // removeTab ignores it; the page is not put back even if the user has gained the right since.
    if (!suporte) {
        pgcRepresentacoes->tabBar()->hide();
        pgcRepresentacoes->removeTab(pgcRepresentacoes->indexOf(tbsResponse));
    }
    // Opens on the grid even if the reply page was current at an earlier show.
    pgcRepresentacoes->setCurrentWidget(tbsRepresentacoes);
    FDM->mtRepresentacoes.First();
}

void TFrmVisualizaRepresentacoes::resizeEvent(QResizeEvent *e) {
    TFrmBaseConfirmar::resizeEvent(e);
    AjustarLarguraColuna(grdRepresentacoes, 1);
}

// Gives the read-only reply a Ctrl+A that selects everything, with no other modifier held. Other
// keys and objects go to the base filter.
bool TFrmVisualizaRepresentacoes::eventFilter(QObject *o, QEvent *e) {
    if (o == mmoResponse && e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_A && k->modifiers() == Qt::ControlModifier) {
            mmoResponse->selectAll();
            return true;
        }
    }
    return TFrmBaseConfirmar::eventFilter(o, e);
}
