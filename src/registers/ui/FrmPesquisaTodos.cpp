/*
 * Offers two search windows over live queries. In TFrmPesquisaTodos the caller supplies and opens
 * the query, and the text box narrows the rows already there. TFrmPesqFornecedor builds its own
 * SQL from the radio buttons and the typed text, runs it on each search and binds the grid after
 * the first one that succeeds. Both catch Enter in their text box through an event filter, and
 * both show database errors instead of passing them on.
 */
#include "registers/ui/FrmPesquisaTodos.h"

#include "foundation/core/ErrosBanco.h"
#include "foundation/core/DM.h"
#include "foundation/core/Dialogs.h"
#include "foundation/ui/DataSetTableModel.h"
#include "foundation/utils/Rotinas.h"
#include "registers/core/ConfigRegistros.h"
#include "registers/core/PesquisasRegistros.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace {

TFDConnection *ConexaoOuPrincipal(TFDConnection *c) {
    return c ? c : &DM().Conexao;
}

// Key_Return is the main key and Key_Enter the one on the keypad, so both have to be accepted. The
// type is tested first because the cast is valid only for key events.
bool Enter(QEvent *event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int k = static_cast<QKeyEvent *>(event)->key();
    return k == Qt::Key_Return || k == Qt::Key_Enter;
}

} // namespace

TFrmPesquisaTodos::TFrmPesquisaTodos(QWidget *parent, TFDConnection *conexao)
    : TFrmListaEscolha(QStringLiteral("   PESQUISA"), parent), CDS(ConexaoOuPrincipal(conexao)) {
    setObjectName(QStringLiteral("FrmPesquisaTodos"));
    CDS.SetName(QStringLiteral("CDS"));
    DBGrid5 = gridpesquisa;
    DBGrid5->setObjectName(QStringLiteral("DBGrid5"));
    auto *linha = new QHBoxLayout;
    auto *rotulo = new QLabel(QStringLiteral("Descrição"), pnlCentro);
    EdtDescr = new QLineEdit(pnlCentro);
    EdtDescr->setObjectName(QStringLiteral("EdtDescr"));
    rotulo->setBuddy(EdtDescr);
    SpeedButton4 = new QToolButton(pnlCentro);
    SpeedButton4->setObjectName(QStringLiteral("SpeedButton4"));
    SpeedButton4->setText(QStringLiteral("Filtrar"));
    linha->addWidget(rotulo);
    linha->addWidget(EdtDescr, 1);
    linha->addWidget(SpeedButton4);
    // Position 1 puts the search row after the first item of the inherited centre layout.
    LayoutCentro()->insertLayout(1, linha);
    // The binding is made while CDS still has no command text; the caller sets the text and opens
    // it later.
    LigarGrid(&CDS);
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { Filtrar(); });
    EdtDescr->installEventFilter(this);
}

void TFrmPesquisaTodos::FormShow() {
    TDM::CaptionForm(this);
    TFrmListaEscolha::FormShow();
}

// Does nothing until the caller has opened CDS, as there are no rows to filter before that.
void TFrmPesquisaTodos::Filtrar() {
    if (!CDS.Active())
        return;
    try {
        TPesquisasRegistros::FiltrarDescricao(CDS, EdtDescr->text());
    } catch (const EZuvError &e) {
        TfrmAppException::AppException(e);
    }
}

// Enter runs the filter and is consumed, so the base window does not also take it as its own key.
// Focus moves to the grid only if rows remain; otherwise it stays in the box, where the text can
// be corrected.
bool TFrmPesquisaTodos::eventFilter(QObject *watched, QEvent *event) {
    if (watched == EdtDescr && Enter(event)) {
        Filtrar();
        if (CDS.Active() && !CDS.IsEmpty())
            DBGrid5->setFocus();
        return true;
    }
    return TFrmListaEscolha::eventFilter(watched, event);
}

// Query1 is declared before m_conexao and is therefore initialized first, whatever the order
// written here. That is why it resolves the connection itself instead of using m_conexao.
TFrmPesqFornecedor::TFrmPesqFornecedor(QWidget *parent, TFDConnection *conexao)
    : TFrmListaEscolha(QStringLiteral("   PESQUISA FORNECEDOR"), parent), Query1(ConexaoOuPrincipal(conexao)),
      m_conexao(ConexaoOuPrincipal(conexao)) {
    setObjectName(QStringLiteral("FrmPesqFornecedor"));
    Query1.SetName(QStringLiteral("Query1"));

    auto *linha = new QHBoxLayout;
    MaskEdit1 = new QLineEdit(pnlCentro);
    MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
    // textEdited fires for the user's edits but not for setText, so the upper-casing does not call
    // itself. setText moves the cursor to the end, hence the saved position: typing x after AB in
    // ABCD leaves the cursor at 3, not at 5.
    connect(MaskEdit1, &QLineEdit::textEdited, this, [this](const QString &t) {
        const int pos = MaskEdit1->cursorPosition();
        MaskEdit1->setText(t.toUpper());
        MaskEdit1->setCursorPosition(pos);
    });
    btnPesquisar = new QPushButton(QStringLiteral("&Pesquisar"), pnlCentro);
    btnPesquisar->setObjectName(QStringLiteral("btnPesquisar"));
    linha->addWidget(MaskEdit1, 1);
    linha->addWidget(btnPesquisar);

    auto *opcoes = new QHBoxLayout;
    RadioGroup1 = new QGroupBox(QStringLiteral("Opções de Pesquisa"), pnlCentro);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto *l1 = new QHBoxLayout(RadioGroup1);
    rbCodigo = new QRadioButton(QStringLiteral("&1- Código"), RadioGroup1);
    rbRazao = new QRadioButton(QStringLiteral("&2- Razão Social"), RadioGroup1);
    rbFantasia = new QRadioButton(QStringLiteral("&3- Nome Fantasia"), RadioGroup1);
    for (QRadioButton *r : {rbCodigo, rbRazao, rbFantasia})
        l1->addWidget(r);
    // Checked before the toggled signals are connected, so nothing reacts to it; the
    // AtualizarFiltro call further down sets the matching state.
    rbCodigo->setChecked(true);
    RadioGroup2 = new QGroupBox(QStringLiteral("Filtro"), pnlCentro);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    auto *l2 = new QHBoxLayout(RadioGroup2);
    rbComeca = new QRadioButton(QStringLiteral("&4- Começa com"), RadioGroup2);
    rbContem = new QRadioButton(QStringLiteral("&5- Contém"), RadioGroup2);
    l2->addWidget(rbComeca);
    l2->addWidget(rbContem);
    rbComeca->setChecked(true);
    opcoes->addWidget(RadioGroup1, 3);
    opcoes->addWidget(RadioGroup2, 2);
    LayoutCentro()->insertLayout(1, linha);
    LayoutCentro()->insertLayout(2, opcoes);

    // A change of option toggles two buttons, the one left and the one taken, so AtualizarFiltro
    // may run twice. It only reads rbCodigo, so the repeat is harmless.
    for (QRadioButton *r : {rbCodigo, rbRazao, rbFantasia})
        connect(r, &QRadioButton::toggled, this, [this] { AtualizarFiltro(); });
    AtualizarFiltro();
    connect(btnPesquisar, &QPushButton::clicked, this, [this] { Pesquisar(); });
    MaskEdit1->installEventFilter(this);

    gridpesquisa->horizontalHeader()->setSectionsClickable(true);
    // Sorts by the clicked column. Before the first successful search the grid has no dataset
    // model, and after a failed one the query may be closed, so both are checked. The model turns
    // the column number into a field name, and First() takes the user to the top of the new order.
    connect(gridpesquisa->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        QApplication::processEvents();
        auto *m = TDataSetTableModel::DoGrid(gridpesquisa);
        if (!m || !Query1.Active())
            return;
        Query1.SetIndexFieldNames(m->FieldName(coluna));
        Query1.First();
    });
}

// The title is made of the program name read through the connection and the executable's version
// in brackets.
void TFrmPesqFornecedor::FormShow() {
    setWindowTitle(TConfigRegistros::NomeProgramaContabil(*m_conexao) + QStringLiteral(" (") +
                   VersaoExecutavel(QString()) + QStringLiteral(")"));
    TFrmListaEscolha::FormShow();
}

// The "starts with" or "contains" choice applies to text searches only, so its group is greyed out
// for a search by code.
void TFrmPesqFornecedor::AtualizarFiltro() {
    RadioGroup2->setEnabled(!rbCodigo->isChecked());
}

// Builds the SQL and its parameters first, then closes the query, replaces the text, sets the
// parameters and opens it. A failure while building leaves the former result on screen; one after
// Close() may leave no open result, and Codigo() then answers 0.
void TFrmPesqFornecedor::Pesquisar() {
    try {
        // The third option needs no test of its own: the radio group is exclusive and starts with
        // one button checked.
        const TOpcaoFornecedor opcao = rbCodigo->isChecked()  ? TOpcaoFornecedor::Codigo
                                       : rbRazao->isChecked() ? TOpcaoFornecedor::RazaoSocial
                                                              : TOpcaoFornecedor::NomeFantasia;
        QVariantMap params;
        // rbContem is read even when its group is disabled; the option passed along tells Sql
        // which kind of search it is.
        const QString sql = TPesquisaFornecedor::Sql(opcao, rbContem->isChecked(), MaskEdit1->text(),
                                                     TConfigRegistros::EntidadeCliente(*m_conexao), params);
        Query1.Close();
        Query1.SetSQL(sql);
        // The parameters are set after the SQL that names them and before Open(), which needs
        // their values.
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            Query1.SetParam(it.key(), it.value());
        Query1.Open();
        // The titles belong to the fields, which every search recreates.
        for (const auto &[campo, titulo] :
             {std::pair{"CODIGO", "Código"}, std::pair{"NOME", "Nome"},
              std::pair{"NOME_FANTASIA", "Nome Fantasia"}, std::pair{"CIDADE", "Cidade"}})
            Query1.FieldByName(QString::fromLatin1(campo)).SetDisplayLabel(QString::fromUtf8(titulo));
        // Only the first successful search finds the grid without a model. Later ones keep the
        // binding to the same Query1 object.
        if (!TDataSetTableModel::DoGrid(gridpesquisa))
            LigarGrid(&Query1);
        gridpesquisa->setFocus();
    } catch (const EZuvError &e) {
        TfrmAppException::AppException(e);
    }
}

// Zero stands for no choice, so a caller can test the result without looking at the query.
int TFrmPesqFornecedor::Codigo() {
    if (!Query1.Active() || Query1.IsEmpty())
        return 0;
    return Query1.FieldByName(QStringLiteral("CODIGO")).AsInteger();
}

// Enter in the text box works like the search button. It is consumed here so that it does not go
// on to the base window as well.
bool TFrmPesqFornecedor::eventFilter(QObject *watched, QEvent *event) {
    if (watched == MaskEdit1 && Enter(event)) {
        Pesquisar();
        return true;
    }
    return TFrmListaEscolha::eventFilter(watched, event);
}
