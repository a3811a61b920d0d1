/*
 * Shows the configuration as eleven tabbed pages, mostly grids, and leaves data and rules to the
 * controller m_ctl. The constructor builds widgets and signals; FormShow then lets the controller
 * prepare its data, binds the grids through LigarGrades and fills the combos. Grid edits pass
 * through the column delegates, while F2 to F4 travel from eventFilter to Tecla and on to the
 * controller. The form of responsible persons is not bound to data: CarregarCampos and
 * GravarCampos copy between its widgets, held in Campos, and the current row of CdsResp. Tab
 * positions double as page numbers, so pages, titles and controller constants share one order.
 */
#include "registers/ui/FrmConfig.h"

#include "foundation/core/ErrosBanco.h"
#include "foundation/core/DM.h"
#include "foundation/core/Dialogs.h"
#include "platform/ValueText.h"
#include "registers/ui/Digitacao.h"
#include "foundation/ui/ConfiguraVisual.h"
#include "foundation/ui/DataSetTableModel.h"
#include "foundation/ui/EdicaoForm.h"
#include "registers/ui/FrmPesqTipos.h"
#include "registers/ui/GridVclUtils.h"
#include "platform/ValueText.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// A column the user may not type in; court-code columns are painted light green.
class TDelegateColuna : public QStyledItemDelegate {
public:
    // The two flags are independent: `editavel` alone decides whether an editor opens and
    // `codigoTce` only paints the cell. "Código ZUV (F2)", for instance, is green and yet closed
    // to typing.
    TDelegateColuna(bool editavel, bool codigoTce, QObject *parent, const QString &mascara = {})
        : QStyledItemDelegate(parent), m_editavel(editavel), m_verde(codigoTce), m_mascara(mascara) {}
    // A null editor keeps the cell read-only. An amount gets a bare line edit, since setEditorData
    // and setModelData do its formatting and checking; other columns start from Qt's default
    // editor and then receive a length limit and a mask where these apply.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override {
        if (!m_editavel)
            return nullptr;
        if (EhValor(index))
            return new QLineEdit(parent);
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        // a text never longer than its column holds
        const auto *m = qobject_cast<const TDataSetTableModel *>(index.model());
        // The model's column number is used as the dataset's field number, here as in EhValor and
        // Colunas. The model therefore has to keep its columns in field order, even when the
        // header shows them in another.
        if (auto *e = qobject_cast<QLineEdit *>(editor); e && m && m->DataSet() &&
                                                         index.column() < m->DataSet()->FieldCount()) {
            const TField f = m->DataSet()->Fields(index.column());
            if ((f.DataType() == TFieldType::ftString || f.DataType() == TFieldType::ftFixedChar) &&
                f.Size() > 0)
                e->setMaxLength(f.Size());
        }
        // Set after the length on purpose or not at all: once a mask is present, the mask decides
        // how long the text can be.
        if (auto *e = qobject_cast<QLineEdit *>(editor); e && !m_mascara.isEmpty())
            e->setInputMask(m_mascara);
        return editor;
    }
    // An amount is edited as it is shown, "1.234,56"; the text typed goes back to the dataset, which
    // reads it with or without the thousands.
    void setEditorData(QWidget *editor, const QModelIndex &index) const override {
        auto *e = qobject_cast<QLineEdit *>(editor);
        if (e && EhValor(index)) {
            const QVariant v = index.data(Qt::EditRole);
            // The edit value may arrive as a Currency or as another numeric variant; both are
            // brought to Currency so that one format serves. A value of 1234.5 opens as
            // "1.234,50", and a NULL one opens as an empty box instead of "0,00".
            const Currency c = v.metaType() == QMetaType::fromType<Currency>() ? v.value<Currency>()
                                                                                : Currency::FromDouble(v.toDouble());
            e->setText(v.isNull() || !v.isValid() ? QString() : FormatCurr(QStringLiteral("#,0.00;-#,0.00"), c));
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override {
        // The amount case has to be tested first, as it has its own check and message. Masked
        // texts come next, and whatever is left goes Qt's usual way.
        auto *e = qobject_cast<QLineEdit *>(editor);
        if (e && EhValor(index)) {
            const QString texto = e->text().trimmed();
            // the screen's amount columns (NUMERIC(14,2)) keep cents and twelve integer digits
            const QString coluna = model->headerData(index.column(), Qt::Horizontal).toString();
            // The message names the column by the header title that Colunas gave it. On a refusal
            // nothing is passed to the model, so the cell keeps the value it had. An empty text
            // passes the check and is handed on as an empty text.
            if (const QString erro = ValorDigitadoRecusado(texto, QStringLiteral("a coluna \"%1\"").arg(coluna),
                                                           kMaiorValorConfiguracao);
                !erro.isEmpty()) {
                TDialogsFactory::Error(erro);
                return;
            }
            model->setData(index, texto, Qt::EditRole);
            return;
        }
        if (e && !m_mascara.isEmpty()) {
            // the mask's points alone are no value
            QString digitos = e->text();
            digitos.remove(QRegularExpression(QStringLiteral("[^0-9]")));
            // The text is stored with its points, not as bare digits: "3.1.90.11.00" goes in
            // unchanged. An untouched box reads "....", leaves no digit and is passed on as an
            // empty variant.
            model->setData(index, digitos.isEmpty() ? QVariant() : QVariant(e->text().trimmed()), Qt::EditRole);
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

protected:
    // Tells whether the column is an amount by its field type, not by its title. A closed dataset
    // or a model of another class, such as a proxy placed in between, gives false, and the cell is
    // then edited as ordinary text.
    static bool EhValor(const QModelIndex &index) {
        auto *m = qobject_cast<const TDataSetTableModel *>(index.model());
        if (!m || !m->DataSet() || !m->DataSet()->Active())
            return false;
        const TFieldType t = m->DataSet()->Fields(index.column()).DataType();
        return t == TFieldType::ftCurrency;
    }

    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override {
        // The base call comes first because it fills backgroundBrush from the model; the green
        // would be overwritten if it were set before.
        QStyledItemDelegate::initStyleOption(option, index);
        if (m_verde)
            option->backgroundBrush = QColor(204, 255, 204);
    }

private:
    bool m_editavel, m_verde;
    QString m_mascara; // digits that may be left out ("0"), the literals stored with them
};

// "Enviado TCE ?": shown and chosen as blank, "Sim" or "Não", stored 'S'/'N'.
class TDelegateEnviado : public TDelegateColuna {
public:
    explicit TDelegateEnviado(QObject *parent) : TDelegateColuna(true, true, parent) {}
    QString displayText(const QVariant &value, const QLocale &) const override {
        return TDMConfig::TextoEnviado(value);
    }
    // Replaces the base version entirely, so neither a length limit nor a mask applies; the three
    // items are the whole choice.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override {
        auto *c = new QComboBox(parent);
        c->addItems({QString(), QStringLiteral("Sim"), QStringLiteral("Não")});
        return c;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override {
        // The combo is not editable, so setCurrentText only selects an item with exactly that
        // text; for any other text the blank first item stays selected. TextoEnviado and the items
        // above therefore have to use the same spelling.
        static_cast<QComboBox *>(editor)->setCurrentText(TDMConfig::TextoEnviado(index.data(Qt::EditRole)));
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override {
        model->setData(index, TDMConfig::ValorEnviado(static_cast<QComboBox *>(editor)->currentText()),
                       Qt::EditRole);
    }
};

// One grid column as LigarGrades lists it. Left at its defaults it is read-only, unpainted and
// without a mask. `campo` is read as Latin-1 and `titulo` as UTF-8, so accents belong in the title
// only.
struct TColuna {
    const char *campo;
    const char *titulo;
    bool editavel = false;
    bool codigoTce = false;
    const char *mascara = nullptr;
};

// Takes the order from the grid's own "ColunasEmOrdem" property, which lets the modelReset handler
// repeat it later without knowing the column list. A grid without a dataset model is left alone.
void OrdenarColunas(QTableView *grid) {
    if (auto *m = TDataSetTableModel::DoGrid(grid))
        m->OrdenarColunas(grid, grid->property("ColunasEmOrdem").toStringList());
}

// Shows only the listed columns, with their titles, editability and colour.
void Colunas(QTableView *grid, TClientDataSet *ds, const QList<TColuna> &colunas) {
    // FormShow leads here on every show, so a model already bound to the same dataset is kept, and
    // a new one is bound only for a grid without one or with another dataset.
    auto *m = TDataSetTableModel::DoGrid(grid);
    if (!m || m->DataSet() != ds)
        m = TDataSetTableModel::Ligar(grid, ds);
    // the same columns and titles after a save, which opens the dataset again
    QStringList visiveis;
    for (const TColuna &k : colunas)
        visiveis << QString::fromLatin1(k.campo);
    m->MostrarSomente(grid, visiveis);
    // left to right in the order listed, also when the dataset is opened again
    const bool ligada = grid->property("ColunasEmOrdem").isValid();
    // Whether the property existed is read before it is written, because its presence also means
    // that the modelReset handler is connected. Written first, it would look set even on the first
    // call and the handler would not be connected at all. OrdenarColunas reads the new value, so
    // it follows the write.
    grid->setProperty("ColunasEmOrdem", visiveis);
    OrdenarColunas(grid);
    if (!ligada)
        QObject::connect(m, &QAbstractItemModel::modelReset, grid, [grid] { OrdenarColunas(grid); });
    for (const TColuna &k : colunas) {
        // A field the dataset does not have is skipped, and the columns after it are still set up.
        const int c = m->ColumnOf(QString::fromLatin1(k.campo));
        if (c < 0)
            continue;
        m->setHeaderData(c, Qt::Horizontal, QString::fromUtf8(k.titulo), Qt::DisplayRole);
        // a message about the field names it as the grid does
        ds->Fields(c).SetDisplayLabel(QString::fromUtf8(k.titulo));
        // A view does not take ownership of its delegates; having `grid` as parent is what frees
        // this one with the grid. A listed column without a mask passes a null pointer, which
        // becomes an empty text and so sets no mask.
        grid->setItemDelegateForColumn(
            c, new TDelegateColuna(k.editavel, k.codigoTce, grid, QString::fromLatin1(k.mascara)));
        // a column is never narrower than its title
        const int titulo = grid->horizontalHeader()->sectionSizeHint(c);
        if (grid->columnWidth(c) < titulo)
            grid->setColumnWidth(c, titulo);
    }
}

QComboBox *ComboEntidade(QWidget *pai) {
    auto *c = new QComboBox(pai);
    c->setProperty("Tag", TagSempreEditavel);
    return c;
}

// Reads the two kinds of text widget alike. A check box, or a null pointer from a name that Campos
// does not hold, gives an empty text.
QString Texto(QWidget *w) {
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    return {};
}

} // namespace

// The reference list shown beside the units grid. Its codes have at most two digits, which is what
// the "00;_" mask on SIGLA_TCE in LigarGrades admits; a longer code would need a wider mask there.
QString TFrmConfig::TextoCodigosUnidade() {
    return QStringLiteral("Código  Descrição            Símbolo  Equivalência\n"
                          "1       unidade              un       -\n"
                          "2       porcentagem          %        0% a 100%\n"
                          "11      metro                m        -\n"
                          "12      quilômetro           km       1.000 m\n"
                          "21      metro quadrado       m²       -\n"
                          "22      quilômetro quadrado  km²      1.000.000 m²\n"
                          "23      hectare              ha       10.000 m²\n"
                          "31      metro cubico         m³       -\n"
                          "32      litro                l, L     -\n"
                          "41      quilograma           kg       -\n"
                          "42      tonelada             t        1.000 kg\n"
                          "51      hora                 h        -\n"
                          "52      dia                  d        -\n"
                          "53      semana               s        7 dias\n"
                          "54      mês                  m        30 dias");
}

TFrmConfig::TFrmConfig(const TDMConfigConexoes &conexoes, std::function<QString()> login, QWidget *parent)
    : TFrmBaseZUVGO(parent), m_ctl(std::make_unique<TConfigControlador>(conexoes, std::move(login))) {
    setObjectName(QStringLiteral("FrmConfig"));
    setWindowTitle(QStringLiteral("   CONFIGURAÇÕES"));
    resize(1000, 640);
    // The controller asks for a choice through callbacks, so the dialogs stay in this window. An
    // empty text tells it that the user cancelled the pick.
    m_ctl->SetEscolherTipo([this](const QString &tabela) {
        TFrmPesqTipos f(this);
        f.tipo = tabela;
        return f.ShowModal() == mrOk ? f.CdsTipocodigo() : QString();
    });
    // Returns code and name together; nullopt marks a cancelled dialog and cannot be mistaken for
    // a chosen row.
    m_ctl->SetEscolherDeducao([this](int exercicio) -> std::optional<std::pair<QString, QString>> {
        TFrmLocRecFundeb f(this);
        f.exercicio = exercicio;
        if (f.ShowModal() != mrOk)
            return std::nullopt;
        return std::make_pair(f.CdsRecCODRE(), f.CdsRecNOMRE());
    });

    auto *lay = new QVBoxLayout(this);
    auto *titulo = new QLabel(QStringLiteral("   CONFIGURAÇÕES"), this);
    titulo->setStyleSheet(QStringLiteral("font-weight: bold;"));
    lay->addWidget(titulo);
    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName(QStringLiteral("RzPageControl1"));
    lay->addWidget(RzPageControl1, 1);
    const QStringList paginas = TConfigControlador::Paginas();
    // The position of a tab is its page number: currentChanged hands it to PaginaAberta, and
    // constants such as PaginaRestos index the same tabs. A page inserted in the middle shifts all
    // later ones, so the titles from Paginas() and those constants have to move with it.
    RzPageControl1->addTab(PaginaGeral(), paginas[0]);
    RzPageControl1->addTab(PaginaGrade(DBGrid3, "DBGrid3"), paginas[1]);
    RzPageControl1->addTab(PaginaExtras(), paginas[2]);
    RzPageControl1->addTab(PaginaResponsaveis(), paginas[3]);
    RzPageControl1->addTab(PaginaGrade(DBGrid6, "DBGrid6", &cbEntResto, TPaginaEntidade::RestosPagar),
                           paginas[4]);
    RzPageControl1->addTab(PaginaGrade(DBGrid7, "DBGrid7", &cbEntLiq, TPaginaEntidade::Liquidacoes),
                           paginas[5]);
    RzPageControl1->addTab(PaginaGrade(DBGrid9, "DBGrid9"), paginas[6]);
    RzPageControl1->addTab(
        PaginaGrade(grdContaDetalhe, "grdContaDetalhe", &cbEntConta, TPaginaEntidade::ContaDetalhe),
        paginas[7]);
    RzPageControl1->addTab(PaginaColare(), paginas[8]);
    RzPageControl1->addTab(PaginaFonte(), paginas[9]);
    RzPageControl1->addTab(PaginaUnidMedida(), paginas[10]);

    // The carry-over buttons sit on their pages.
    auto adicionar = [](QWidget *pagina, QPushButton *b) {
        // The cast relies on the page having a vertical layout, as the pages made by PaginaGrade
        // do. Index 0 puts the button above the entity combo.
        static_cast<QVBoxLayout *>(pagina->layout())->insertWidget(0, b);
    };
    btndespesrp = new QPushButton(QStringLiteral("Atualiza do Exerc. Ant."), this);
    btndespesrp->setObjectName(QStringLiteral("btndespesrp"));
    adicionar(RzPageControl1->widget(TConfigControlador::PaginaRestos), btndespesrp);
    btnviewliqrp = new QPushButton(QStringLiteral("Atualiza do Exerc. Ant."), this);
    btnviewliqrp->setObjectName(QStringLiteral("btnviewliqrp"));
    adicionar(RzPageControl1->widget(TConfigControlador::PaginaLiquidacoes), btnviewliqrp);
    auto rodarBotao = [](QPushButton *b, const std::function<void()> &f) {
        // The button is off while its job runs, so a second click cannot start the same job again
        // while, say, a message box is open.
        b->setEnabled(false);
        f();
        b->setEnabled(true);
    };
    connect(btndespesrp, &QPushButton::clicked, this,
            [this, rodarBotao] { rodarBotao(btndespesrp, [this] { m_ctl->AtualizarRestosPagar(); }); });
    connect(btnviewliqrp, &QPushButton::clicked, this,
            [this, rodarBotao] { rodarBotao(btnviewliqrp, [this] { m_ctl->AtualizarLiquidacoes(); }); });
    // This button already exists because PaginaResponsaveis made it when its tab was added. The
    // fields are loaded again afterwards, since they do not follow the dataset by themselves.
    connect(btn_responsaveis, &QPushButton::clicked, this, [this, rodarBotao] {
        rodarBotao(btn_responsaveis, [this] { m_ctl->AtualizarResponsaveis(); });
        CarregarCampos();
    });

    auto *rodape = new QHBoxLayout;
    rodape->addStretch(1);
    BtnSair = new QPushButton(QStringLiteral("Sair (Esc)"), this);
    BtnSair->setObjectName(QStringLiteral("BtnSair"));
    rodape->addWidget(BtnSair);
    lay->addLayout(rodape);
    connect(BtnSair, &QPushButton::clicked, this, [this] { close(); });
    // Connected after all the tabs are in: adding the first tab already emits currentChanged,
    // which would reach the controller before the window is shown. Errors are caught here because
    // an exception must not leave a slot and run through Qt's event loop.
    connect(RzPageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        try {
            m_ctl->PaginaAberta(i);
            if (i == TConfigControlador::PaginaResponsaveis)
                CarregarCampos();
        } catch (const EZuvError &e) {
            TfrmAppException::AppException(e);
        }
    });
    // These are the four grids for which Tecla has an action; a new key action on another grid
    // needs that grid in this list too.
    for (QTableView *g : {DBGrid2, DBGrid3, DBGrid4, DBGrid9})
        g->installEventFilter(this);
    for (QTableView *g : {DBGrid6, grdColareFolhaEmp, grdColareFolhaOrdpag})
        TGridVclUtils::LigarOrdenacao(g);
    DBGrid7->horizontalHeader()->setSectionsClickable(true);
    // The header reports the logical column, which does not change when sections are moved, so
    // FieldName gets the right field whatever the visible order. The sorting itself is done by the
    // controller.
    connect(DBGrid7->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        if (auto *m = TDataSetTableModel::DoGrid(DBGrid7))
            m_ctl->OrdenarLiquidacoes(m->FieldName(c));
    });
}

TFrmConfig::~TFrmConfig() = default;

QWidget *TFrmConfig::PaginaGeral() {
    auto *p = new QWidget;
    auto *lay = new QVBoxLayout(p);
    auto *mun = new QFormLayout;
    cbMunicipio = ComboEntidade(p);
    cbMunicipio->setObjectName(QStringLiteral("cbMunicipio"));
    mun->addRow(QStringLiteral("Município"), cbMunicipio);
    lay->addLayout(mun);
    // `activated` comes from a choice by the user and not from setCurrentIndex, so showing the
    // stored municipality in FormShow does not count as choosing one.
    connect(cbMunicipio, &QComboBox::activated, this,
            [this] { m_ctl->EscolherMunicipio(cbMunicipio->currentData().toString()); });
    lay->addWidget(new QLabel(QStringLiteral("Classificação de Unidade Gestora"), p));
    DBGrid1 = new QTableView(p);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    lay->addWidget(DBGrid1, 1);
    lay->addWidget(new QLabel(QStringLiteral("Classificação de Unidades Executoras"), p));
    DBGrid2 = new QTableView(p);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    lay->addWidget(DBGrid2, 1);
    return p;
}

// Builds a page with a single grid and, when `combo` is given, an entity selector above it. The
// new widgets are handed back through `grid` and `combo`, which refer to members of the window;
// `pagina` matters only together with a combo.
QWidget *TFrmConfig::PaginaGrade(QTableView *&grid, const char *nome, QComboBox **combo,
                                 TPaginaEntidade pagina) {
    auto *p = new QWidget;
    auto *lay = new QVBoxLayout(p);
    if (combo) {
        *combo = ComboEntidade(p);
        // The lambda captures this copy of the pointer, because it runs long after the call has
        // ended and the parameter `combo` is gone.
        QComboBox *c = *combo;
        auto *linha = new QFormLayout;
        linha->addRow(QStringLiteral("Entidade"), c);
        lay->addLayout(linha);
        // This signal also fires on changes made by code, which is why FormShow blocks it while
        // filling the combos. The test for blank text covers the index -1 that clearing a combo
        // leaves.
        connect(c, &QComboBox::currentIndexChanged, this, [this, c, pagina] {
            if (!c->currentText().trimmed().isEmpty())
                m_ctl->EscolherEntidade(pagina, c->currentData().toInt());
        });
    }
    grid = new QTableView(p);
    grid->setObjectName(QString::fromLatin1(nome));
    lay->addWidget(grid, 1);
    return p;
}

// Starts from the ordinary grid page and then moves the grid into the upper pane of a splitter,
// with the transfers grid in the lower one, so that the single entity combo stands above both.
QWidget *TFrmConfig::PaginaExtras() {
    QTableView *dummy = nullptr;
    QWidget *p = PaginaGrade(dummy, "DBGrid4", &cbEntExtra, TPaginaEntidade::Extras);
    DBGrid4 = dummy;
    auto *lay = static_cast<QVBoxLayout *>(p->layout());
    // Taking the grid out of the layout does not change its parent; it remains a child of the page
    // until setParent moves it into the pane.
    lay->removeWidget(DBGrid4);
    SplitterRepasse = new QSplitter(Qt::Vertical, p);
    SplitterRepasse->setObjectName(QStringLiteral("SplitterRepasse"));
    auto *extras = new QWidget(SplitterRepasse);
    auto *le = new QVBoxLayout(extras);
    le->addWidget(new QLabel(QStringLiteral("   Fichas Extras"), extras));
    BtnAutomatico = new QPushButton(QStringLiteral("&Configurar Automático"), extras);
    BtnAutomatico->setObjectName(QStringLiteral("BtnAutomatico"));
    le->addWidget(BtnAutomatico);
    DBGrid4->setParent(extras);
    le->addWidget(DBGrid4, 1);
    auto *repasse = new QWidget(SplitterRepasse);
    repasse->setObjectName(QStringLiteral("pnlRepasse"));
    auto *lr = new QVBoxLayout(repasse);
    lr->addWidget(new QLabel(QStringLiteral("   Fichas de Repasses Financeiros"), repasse));
    DBGridRepasse = new QTableView(repasse);
    DBGridRepasse->setObjectName(QStringLiteral("DBGridRepasse"));
    lr->addWidget(DBGridRepasse, 1);
    lay->addWidget(SplitterRepasse, 1);
    connect(BtnAutomatico, &QPushButton::clicked, this, [this] { m_ctl->ConfigurarAutomatico(); });
    return p;
}

// Builds the form and the list of responsible persons. Each input is entered in Campos under its
// field name, which CarregarCampos and GravarCampos use to find the column, and in m_ordem, whose
// sequence is the path of the Enter and arrow keys. Adding an input through the helpers below is
// therefore enough to have it loaded, saved and reached by keyboard.
QWidget *TFrmConfig::PaginaResponsaveis() {
    auto *p = new QWidget;
    auto *lay = new QVBoxLayout(p);
    auto *topo = new QHBoxLayout;
    cbEntResp = ComboEntidade(p);
    topo->addWidget(new QLabel(QStringLiteral("Entidade"), p));
    topo->addWidget(cbEntResp, 1);
    btn_responsaveis = new QPushButton(QStringLiteral("Atualiza do Exerc. Ant."), p);
    btn_responsaveis->setObjectName(QStringLiteral("btn_responsaveis"));
    topo->addWidget(btn_responsaveis);
    lay->addLayout(topo);
    connect(cbEntResp, &QComboBox::currentIndexChanged, this, [this] {
        if (cbEntResp->currentText().trimmed().isEmpty())
            return;
        m_ctl->EscolherEntidade(TPaginaEntidade::Responsaveis, cbEntResp->currentData().toInt());
        CarregarCampos();
    });

    RzPageControl2 = new QTabWidget(p);
    RzPageControl2->setObjectName(QStringLiteral("RzPageControl2"));
    auto *cadastro = new QWidget;
    auto *form = new QFormLayout(cadastro);
    // Makes one labelled line edit. A `tamanho` of 0 sets no limit, and with a mask the length
    // counts its punctuation too: "999.999.999-99" takes 14 characters.
    auto edit = [&](const char *campo, const char *rotulo, int tamanho, const QString &mascara = {}) {
        auto *e = new QLineEdit(cadastro);
        e->setObjectName(QStringLiteral("Edt") + QString::fromLatin1(campo));
        if (tamanho > 0)
            e->setMaxLength(tamanho);
        if (!mascara.isEmpty())
            e->setInputMask(mascara);
        form->addRow(QString::fromUtf8(rotulo), e);
        Campos.insert(QString::fromLatin1(campo), e);
        m_ordem << e;
        return e;
    };
    auto combo = [&](const char *campo, const char *rotulo, const QStringList &itens) {
        auto *c = new QComboBox(cadastro);
        c->setObjectName(QStringLiteral("Edt") + QString::fromLatin1(campo));
        // The blank item at index 0 means "nothing chosen". It also shifts the given items to
        // start at 1, and for ESCOLARIDADE that index is the stored number, so the order of that
        // list must not change.
        c->addItem(QString());
        c->addItems(itens);
        form->addRow(QString::fromUtf8(rotulo), c);
        Campos.insert(QString::fromLatin1(campo), c);
        m_ordem << c;
        return c;
    };
    edit("CODIGO", "Código", 0)->setReadOnly(true);
    QComboBox *tipo = combo("TIPO_RESP", "Tipo de Responsável", TConfigControlador::TiposResponsavel());
    edit("CPF", "CPF do Responsável", 14, QStringLiteral("999.999.999-99"));
    edit("NOME", "Nome", 60);
    edit("CARGO", "Cargo", 50);
    edit("DATA_INICIO", "Dt. Inicio Cargo", 10, QStringLiteral("99/99/9999"));
    edit("DATA_FIM", "Dt. Fim Cargo", 10, QStringLiteral("99/99/9999"));
    combo("ESCOLARIDADE", "Escolaridade", TConfigControlador::Escolaridades());
    edit("EMAIL", "Email", 50);
    edit("CRC", "CRC", 20);
    combo("UF_CRC", "UF do CRC", TConfigControlador::Estados());
    QLineEdit *oab = edit("OAB", "OAB", 15);
    // Putting the text back in capitals does not call this again, since textEdited answers to the
    // user's typing and not to setText.
    connect(oab, &QLineEdit::textEdited, oab, [oab](const QString &t) { oab->setText(t.toUpper()); });
    combo("UFOAB", "UF da OAB", TConfigControlador::Estados());
    QComboBox *provimento = combo("PROVIMENTO", "Provimento", TConfigControlador::Provimentos());
    edit("CNPJ_EMPRESA_TERC", "CNPJ Empresa Terceirazada", 18, QStringLiteral("99.999.999/9999-99"));
    edit("RAZAO_EMPRESA_TERC", "Razão Social Empresa Terceirazada", 80);
    edit("ENDERECO", "Logradouro", 50);
    edit("NUMERO", "Número", 4);
    edit("BAIRRO", "Bairro", 30);
    edit("CEP", "CEP", 8, QStringLiteral("99999999"));
    edit("MUNICIPIO", "Cidade", 60);
    combo("ESTADO", "UF", TConfigControlador::Estados());
    edit("DDDFONE", "DDD", 2, QStringLiteral("99"));
    edit("FONE", "Telefone", 8, QStringLiteral("99999999"));
    // The three keys are columns of CdsResp that hold "S" or "N"; CarregarCampos ticks a box for
    // "S" alone.
    for (const auto &[campo, rotulo] :
         {std::pair{"RESP_EMP", "Responsável Empenho"}, std::pair{"RESP_LIQ", "Responsável Liquidação"},
          std::pair{"RESP_PAG", "Responsável Pagamento"}}) {
        auto *ck = new QCheckBox(QString::fromUtf8(rotulo), cadastro);
        ck->setObjectName(QStringLiteral("Ck") + QString::fromLatin1(campo));
        form->addRow(QString(), ck);
        Campos.insert(QString::fromLatin1(campo), ck);
        m_ordem << ck;
    }
    // Sends the keys of every input through eventFilter, which moves the focus along m_ordem.
    for (QWidget *w : m_ordem)
        w->installEventFilter(this);
    connect(tipo, &QComboBox::activated, this, [this, tipo] {
        m_ctl->TipoRespEscolhido(tipo->currentText());
        // GravarCampos saves disabled inputs as well, so a provision that the chosen type does not
        // allow has to be blanked and not merely switched off.
        if (!m_ctl->ProvimentoHabilitado())
            static_cast<QComboBox *>(Campos.value("PROVIMENTO"))->setCurrentIndex(0);
        AtualizarHabilitacao();
    });
    connect(provimento, &QComboBox::activated, this, [this, provimento] {
        m_ctl->ProvimentoEscolhido(provimento->currentText());
        // As with the provision above, the two company fields are emptied when they do not apply,
        // or their old contents would be saved with the row.
        if (!m_ctl->TerceiroHabilitado()) {
            static_cast<QLineEdit *>(Campos.value("CNPJ_EMPRESA_TERC"))->clear();
            static_cast<QLineEdit *>(Campos.value("RAZAO_EMPRESA_TERC"))->clear();
        }
        AtualizarHabilitacao();
    });

    auto *lista = new QWidget;
    auto *ll = new QVBoxLayout(lista);
    DBGridResp = new QTableView(lista);
    DBGridResp->setObjectName(QStringLiteral("DBGridResp"));
    ll->addWidget(DBGridResp);
    // Other methods select these tabs by number: 0 is the form, shown while editing, and 1 is the
    // list, shown after saving or cancelling.
    RzPageControl2->addTab(cadastro, QStringLiteral("Cadastro"));
    RzPageControl2->addTab(lista, QStringLiteral("Listagem de Responsáveis"));
    lay->addWidget(RzPageControl2, 1);

    auto *botoes = new QHBoxLayout;
    BtnIncluir = new QPushButton(QStringLiteral("&Inserir"), p);
    BtnIncluir->setObjectName(QStringLiteral("BtnIncluir"));
    BtnAlterar = new QPushButton(QStringLiteral("&Alterar"), p);
    BtnAlterar->setObjectName(QStringLiteral("BtnAlterar"));
    BtnExcluir = new QPushButton(QStringLiteral("&Excluir"), p);
    BtnExcluir->setObjectName(QStringLiteral("BtnExcluir"));
    BtnOk = new QPushButton(QStringLiteral("&Confirmar"), p);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnCancel = new QPushButton(QStringLiteral("Cancela&r"), p);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    for (QPushButton *b : {BtnIncluir, BtnAlterar, BtnExcluir, BtnOk, BtnCancel})
        botoes->addWidget(b);
    botoes->addStretch(1);
    lay->addLayout(botoes);
    connect(BtnIncluir, &QPushButton::clicked, this, [this] { BtnIncluirClick(); });
    connect(BtnAlterar, &QPushButton::clicked, this, [this] { BtnAlterarClick(); });
    connect(BtnExcluir, &QPushButton::clicked, this, [this] { BtnExcluirClick(); });
    connect(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
    connect(BtnCancel, &QPushButton::clicked, this, [this] { BtnCancelClick(); });
    return p;
}

QWidget *TFrmConfig::PaginaColare() {
    auto *p = new QWidget;
    auto *lay = new QVBoxLayout(p);
    cbEntColare = ComboEntidade(p);
    auto *linha = new QFormLayout;
    linha->addRow(QStringLiteral("Entidade"), cbEntColare);
    lay->addLayout(linha);
    // One choice of entity serves both grids of the page, which are bound only when the controller
    // makes the page visible.
    connect(cbEntColare, &QComboBox::currentIndexChanged, this, [this] {
        if (!cbEntColare->currentText().trimmed().isEmpty())
            m_ctl->EscolherEntidade(TPaginaEntidade::Colare, cbEntColare->currentData().toInt());
    });
    grdColareFolhaEmp = new QTableView(p);
    grdColareFolhaEmp->setObjectName(QStringLiteral("grdColareFolhaEmp"));
    grdColareFolhaOrdpag = new QTableView(p);
    grdColareFolhaOrdpag->setObjectName(QStringLiteral("grdColareFolhaOrdpag"));
    lay->addWidget(grdColareFolhaEmp, 1);
    lay->addWidget(grdColareFolhaOrdpag, 1);
    return p;
}

QWidget *TFrmConfig::PaginaFonte() {
    auto *p = new QWidget;
    auto *lay = new QVBoxLayout(p);
    auto *linha = new QHBoxLayout;
    CodAplic = new QLineEdit(p);
    CodAplic->setObjectName(QStringLiteral("CodAplic"));
    CodAplic->setProperty("Tag", TagSempreEditavel);
    connect(CodAplic, &QLineEdit::textEdited, CodAplic, [this](const QString &t) {
        // setText moves the cursor to the end. Without restoring it, a letter typed in the middle
        // of the text would throw the user out of place.
        const int pos = CodAplic->cursorPosition();
        CodAplic->setText(t.toUpper());
        CodAplic->setCursorPosition(pos);
    });
    rbCod = new QRadioButton(QStringLiteral("Código"), p);
    rbDescr = new QRadioButton(QStringLiteral("Descrição"), p);
    rbEnviado = new QRadioButton(QStringLiteral("Enviado TCE (S ou N)"), p);
    // Checked before the signals are connected, so the initial choice does not run the filter
    // while the window is being built.
    rbDescr->setChecked(true);
    linha->addWidget(CodAplic, 1);
    for (QRadioButton *r : {rbCod, rbDescr, rbEnviado})
        linha->addWidget(r);
    lay->addLayout(linha);
    grdFonte = new QTableView(p);
    grdFonte->setObjectName(QStringLiteral("grdFonte"));
    lay->addWidget(grdFonte, 1);
    // Reads the widgets instead of the signal's argument, so the same lambda can serve
    // textChanged, which carries a text, and toggled, which carries a flag. The option goes out as
    // 0 for the code, 1 for the description and 2 for the sent flag.
    auto filtrar = [this] {
        try {
            m_ctl->FiltrarFonteRecurso(CodAplic->text(), rbCod->isChecked()     ? 0
                                                         : rbDescr->isChecked() ? 1
                                                                                : 2);
        } catch (const EZuvError &e) {
            TfrmAppException::AppException(e);
        }
    };
    connect(CodAplic, &QLineEdit::textChanged, this, filtrar);
    // Changing the option toggles two buttons, the one left and the one chosen, so the filter runs
    // for both.
    for (QRadioButton *r : {rbCod, rbDescr, rbEnviado})
        connect(r, &QRadioButton::toggled, this, filtrar);
    return p;
}

QWidget *TFrmConfig::PaginaUnidMedida() {
    auto *p = new QWidget;
    auto *lay = new QHBoxLayout(p);
    grdUnidMedida = new QTableView(p);
    grdUnidMedida->setObjectName(QStringLiteral("grdUnidMedida"));
    MemoCodZUV = new QPlainTextEdit(TextoCodigosUnidade(), p);
    MemoCodZUV->setObjectName(QStringLiteral("MemoCodZUV"));
    MemoCodZUV->setReadOnly(true);
    MemoCodZUV->setProperty("Tag", TagSempreEditavel);
    lay->addWidget(grdUnidMedida, 2);
    lay->addWidget(MemoCodZUV, 1);
    // Pages and their layouts are vertical where buttons are inserted; this one is not.
    return p;
}

// Binds every grid to its dataset and declares its columns. It runs on each show, after the
// controller's FormShow, because Colunas can only set up fields that the datasets already have. In
// each row the flags after the title are "may be typed in" and "painted green", followed by an
// optional mask.
void TFrmConfig::LigarGrades() {
    TDMConfig &d = m_ctl->Dados();
    Colunas(DBGrid1, &d.CdsUg,
            {{"EMPRESA", "Entidade"},
             {"NOME", "Nome"},
             {"CODAUDESP", "Cod.ZUV", true, true},
             {"COD_UNID", "Unidade Padrão", true, true}});
    Colunas(DBGrid2, &d.CdsUniExec,
            {{"CODLO", "Unidade"},
             {"NOME", "Nome"},
             {"CODAUDESP", "Cod.ZUV", true, true},
             {"CODTCE", "Tipo Unidade (F3)", true, true}});
    // The two green columns take no typing; pressing F2 on this grid reaches DeducaoF2 in the
    // controller by way of Tecla.
    Colunas(DBGrid3, &d.CdsDed,
            {{"CODRE_REF", "Receita QUVA"},
             {"NOMRE", "Descrição"},
             {"VALOR", "Valor"},
             {"FICHA", "Ficha"},
             {"COD_TCE", "Código ZUV (F2)", false, true},
             {"NOMRE_TCE", "Descrição ZUV", false, true}});
    Colunas(DBGrid4, &d.CdsExtra,
            {{"EMPRESA", "Entidade"},
             {"EXTRA", "Ficha Extra"},
             {"BALCO_TCE", "Plano PCASP"},
             {"DESCRICAO", "Descrição"},
             {"TIPOBALANCO_TCE", "Tipo Balanço (F2)", true, true},
             {"TIPO_TCE", "Tipo Lançamento (F3)", false, true},
             {"SUBTIPO_TCE", "SubTipo (F4)", true, true},
             {"SEQ_TCE", "Desd.SubTipo", true, true}});
    Colunas(DBGridRepasse, &d.CdsExtraRepasse,
            {{"EMPRESA", "Entidade", true},
             {"EXTRA", "Ficha Extra", true},
             {"BALCO_TCE", "Plano PCASP", true},
             {"DESCRICAO", "Descrição", true},
             {"SUBTIPO_TCE", "SubTipo", true, true}});
    Colunas(DBGridResp, &d.CdsResp,
            {{"NOME", "Nome"},
             {"TIPO_RESP", "Tipo"},
             {"CARGO", "Cargo"},
             {"RESP_EMP", "Resp. Empenho"},
             {"RESP_LIQ", "Resp. Liquidação"},
             {"RESP_PAG", "Resp. Pagamento"}});
    // In the mask of CATEC_ANT2 each 0 is a digit that may be left out and the part after the
    // semicolon is the character shown for a blank. A full value such as "3.1.90.11.00" is eight
    // digits and four points.
    Colunas(DBGrid6, &d.CdsResto,
            {{"EMPRESA", "Entidade"},
             {"NEMPG", "Empenho"},
             {"ANO_RESTO", "Ano"},
             {"FICHA", "Ficha"},
             {"VADEM", "Valor"},
             {"VAORIGINAL", "Valor Original", true, true},
             {"CATEC_ANT2", "Categoria Original", true, true, "0.0.00.00.00;_"}});
    Colunas(DBGrid7, &d.CdsLiq,
            {{"EMPRESA", "Entidade"},
             {"NEMPG", "Empenho"},
             {"ANO_RESTO", "Ano"},
             {"NUMSUB", "Liquidação"},
             {"DATAE", "Data"},
             {"VADEM", "Valor"},
             {"VAORIGINAL", "Valor Original", true, true},
             {"NUMSUB_TCE", "Nr. Liq ZUV", true, true}});
    Colunas(DBGrid9, &d.cdsBalanco,
            {{"EMPRESA", "Entidade"},
             {"NOME", "Nome"},
             {"TIPORESULTADOPATRIMONIAL_TCE", "Tipo Res. Pat. (F2)", false, true},
             {"VALORRESULTADOPATRIMONIAL_TCE", "Valor Res. Pat.", true, true}});
    Colunas(grdContaDetalhe, &d.cdsContaDetalhe,
            {{"EMPRESA", "Entidade"},
             {"CONTA", "Conta"},
             {"CONTADNUM", "Detalhe"},
             {"BALCO_TCE", "Plano PCASP"},
             {"DETALHE_TCE", "Conta Contábil TCE", true, true}});
    // The same condition decides in FormShow whether the tab is visible, so the grids of a hidden
    // page are left unbound.
    if (m_ctl->PaginaColareVisivel()) {
        Colunas(grdColareFolhaEmp, &d.cdsColareFolhaEmp,
                {{"EMPRESA", "Entidade"},
                 {"NEMPG", "Empenho"},
                 {"VADEM", "Valor"},
                 {"FOLHA_CTRL_ID", "Id Colare Folha", true, true}});
        Colunas(grdColareFolhaOrdpag, &d.cdsColareFolhaOrdpag,
                {{"EMPRESA", "Entidade"},
                 {"ORDPG", "Ordem"},
                 {"VALOR", "Valor"},
                 {"FOLHA_ID_COLARE", "Id Colare Folha", true, true}});
    }
    Colunas(grdFonte, &d.sqlVincodigo,
            {{"VINGRUPO", "Código"},
             {"VINGRUPONOME", "Descrição"},
             {"ENVIADO_TCE", "Enviado TCE ?", true, true}});
    // Has to follow Colunas, which puts a plain TDelegateColuna on every listed column; called
    // earlier, this delegate would be replaced and the column would show the stored letter in
    // place of "Sim" or "Não".
    if (auto *m = TDataSetTableModel::DoGrid(grdFonte); m && m->ColumnOf(QStringLiteral("ENVIADO_TCE")) >= 0)
        grdFonte->setItemDelegateForColumn(m->ColumnOf(QStringLiteral("ENVIADO_TCE")),
                                           new TDelegateEnviado(grdFonte));
    Colunas(grdUnidMedida, &d.QPPA_CADUNIMEDIDA,
            {{"SIGLA", "Sigla"}, {"DESCRICAO", "Descrição"}, {"SIGLA_TCE", "Codigo ZUV", true, true, "00;_"}});
}

// Editing is switched off first, then the controller prepares its data, and only then are grids,
// tabs and combos filled from it. An EZuvError at any step is shown and ends the preparation
// there, leaving the later steps undone.
void TFrmConfig::FormShow() {
    TFrmBaseZUVGO::FormShow();
    try {
        TDM::CaptionForm(this);
        DesabilitaEdicaoForm(this);
        m_ctl->FormShow();
        LigarGrades();
        RzPageControl1->setTabVisible(TConfigControlador::PaginaColare, m_ctl->PaginaColareVisivel());
        // A page the user may not change says why, on its greyed tab.
        for (int i : {TConfigControlador::PaginaGeral, TConfigControlador::PaginaDeducao,
                      TConfigControlador::PaginaContaTCE}) {
            RzPageControl1->setTabEnabled(i, m_ctl->PaginasRestritasHabilitadas());
            RzPageControl1->setTabToolTip(
                i, m_ctl->PaginasRestritasHabilitadas()
                       ? QString()
                       : QStringLiteral("Somente o representante junto ao Tribunal (usuário iniciado por "
                                        "\"@\") pode alterar esta página."));
        }
        // Handle 0 of a QSplitter is never visible; handle 1 is the bar between the two panes.
        SplitterRepasse->handle(1)->setVisible(m_ctl->DivisorRepasseVisivel());
        for (QComboBox *c : {cbEntResp, cbEntExtra, cbEntResto, cbEntLiq, cbEntConta, cbEntColare}) {
            // The first item added to an empty combo becomes current by itself, so without the
            // blocker filling the list would call EscolherEntidade for every page.
            const QSignalBlocker bloqueio(c);
            c->clear();
            for (const TEntidadeItem &e : m_ctl->Entidades())
                c->addItem(e.Nome, e.Empresa);
            // Nothing is selected at the start. Picking the first entity is then a real change of
            // index and fires the signal, which it would not do if that entity were already
            // current.
            c->setCurrentIndex(-1);
        }
        {
            const QSignalBlocker bloqueio(cbEntResp);
            // Shows the entity the controller is already working with, so there is nothing to tell
            // it and the signal stays blocked. An entity missing from the list gives -1, which
            // leaves the combo blank.
            cbEntResp->setCurrentIndex(cbEntResp->findData(m_ctl->EntidadeResponsaveis()));
        }
        {
            const QSignalBlocker bloqueio(cbMunicipio);
            cbMunicipio->clear();
            TClientDataSet &m = m_ctl->Municipios();
            if (m.Active())
                for (m.First(); !m.Eof(); m.Next())
                    cbMunicipio->addItem(m.FieldByName(QStringLiteral("Municipio")).AsString(),
                                         m.FieldByName(QStringLiteral("CodMunicipio")).AsString());
            TFDQuery &cli = m_ctl->Dados().CdsCliente;
            const QString atual = cli.Active() && !cli.IsEmpty()
                                      ? cli.FieldByName(QStringLiteral("COD_MUNIC")).AsString().trimmed()
                                      : QString();
            // A stored code that the list lacks becomes an item of its own, with the code as its
            // text, so the window shows what is stored instead of a blank.
            if (!atual.isEmpty() && cbMunicipio->findData(atual) < 0)
                cbMunicipio->addItem(atual, atual);
            cbMunicipio->setCurrentIndex(cbMunicipio->findData(atual));
        }
        // The window may be shown again after being left on another page, so both tab sets go back
        // to their starting point: the first page and, for the responsible persons, the list.
        RzPageControl1->setCurrentIndex(0);
        RzPageControl2->setCurrentIndex(1);
        CarregarCampos();
    } catch (const EZuvError &e) {
        TfrmAppException::AppException(e);
    }
}

// When the controller returns false the window stays open and the base class is not called. An
// EZuvError is shown instead and the close goes on.
void TFrmConfig::FormClose(TCloseAction &action) {
    try {
        if (!m_ctl->FormClose()) {
            action = TCloseAction::caNone; // a refused change the user keeps to mend
            return;
        }
    } catch (const EZuvError &e) {
        TfrmAppException::AppException(e);
    }
    TFrmBaseZUVGO::FormClose(action);
}

// Maps a grid and a function key to one action of the controller; a pair that is not listed does
// nothing.
void TFrmConfig::Tecla(QTableView *grid, int tecla) {
    try {
        if (grid == DBGrid2 && tecla == Qt::Key_F3)
            m_ctl->UniExecF3();
        else if (grid == DBGrid3 && tecla == Qt::Key_F2)
            m_ctl->DeducaoF2();
        else if (grid == DBGrid4 && tecla == Qt::Key_F2)
            m_ctl->ExtraF2();
        else if (grid == DBGrid4 && tecla == Qt::Key_F3)
            m_ctl->ExtraF3();
        else if (grid == DBGrid4 && tecla == Qt::Key_F4)
            m_ctl->ExtraF4();
        else if (grid == DBGrid9 && tecla == Qt::Key_F2)
            m_ctl->BalancoF2();
    } catch (const EAbort &) {
        // Refused by the data module, which has told the user.
    } catch (const EZuvError &e) {
        TfrmAppException::AppException(e);
    }
}

bool TFrmConfig::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(event)->key();
        // F2, F3 and F4 are consumed on every watched grid, even where Tecla has no action for
        // them. F2 matters most, as item views use it to open the cell editor, which would
        // otherwise compete with the pick list.
        if (auto *g = qobject_cast<QTableView *>(watched);
            g && (k == Qt::Key_F2 || k == Qt::Key_F3 || k == Qt::Key_F4)) {
            Tecla(g, k);
            return true;
        }
        const int i = m_ordem.indexOf(static_cast<QWidget *>(watched));
        if (i >= 0 && (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Down || k == Qt::Key_Up)) {
            // Enter and Down go forward, Up goes back, past disabled and read-only inputs. From
            // TIPO_RESP, at index 1, Up meets the read-only CODIGO at 0 and then the end, so the
            // focus stays where it is.
            const int passo = k == Qt::Key_Up ? -1 : 1;
            for (int j = i + passo; j >= 0 && j < m_ordem.size(); j += passo)
                if (m_ordem[j]->isEnabled() && !(qobject_cast<QLineEdit *>(m_ordem[j]) &&
                                                 static_cast<QLineEdit *>(m_ordem[j])->isReadOnly())) {
                    m_ordem[j]->setFocus();
                    break;
                }
            // The key is consumed even when no other input takes the focus. For a combo this also
            // means that Up and Down move between inputs and do not change its choice.
            return true;
        }
    }
    return TFrmBaseZUVGO::eventFilter(watched, event);
}

void TFrmConfig::keyPressEvent(QKeyEvent *event) {
    // "Sair (Esc)"
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    TFrmBaseZUVGO::keyPressEvent(event);
}

// Copies the current row of CdsResp into the form. It has to be called after anything that changes
// the row, as the widgets are not bound to it. With the dataset closed or empty, every input is
// blanked and every box unticked.
void TFrmConfig::CarregarCampos() {
    TFDQuery &r = m_ctl->Dados().CdsResp;
    const bool linha = r.Active() && !r.IsEmpty();
    for (auto it = Campos.cbegin(); it != Campos.cend(); ++it) {
        const QString v = linha ? r.FieldByName(it.key()).AsString() : QString();
        if (auto *e = qobject_cast<QLineEdit *>(it.value()))
            e->setText(v);
        else if (auto *ck = qobject_cast<QCheckBox *>(it.value()))
            ck->setChecked(v == QLatin1String("S"));
        else if (auto *c = qobject_cast<QComboBox *>(it.value())) {
            // The stored number is the index itself: "3" selects item 3, while an empty,
            // non-numeric or out-of-range value such as "13" selects the blank item. The other
            // combos are matched by text, and the -1 of a failed search is raised to 0, the blank
            // item.
            if (it.key() == QLatin1String("ESCOLARIDADE"))
                c->setCurrentIndex(v.toInt() >= 1 && v.toInt() <= 12 ? v.toInt() : 0);
            else
                c->setCurrentIndex(std::max(0, c->findText(v.trimmed())));
        }
    }
}

// The reverse of CarregarCampos: writes the inputs into the row without posting it. Outside an
// edit or an insert it returns without a word, so the controller must have opened the row first.
void TFrmConfig::GravarCampos() {
    TFDQuery &r = m_ctl->Dados().CdsResp;
    if (r.State() != TDataSetState::dsEdit && r.State() != TDataSetState::dsInsert)
        return;
    for (auto it = Campos.cbegin(); it != Campos.cend(); ++it) {
        // The code is only displayed in this form, so it is not written back.
        if (it.key() == QLatin1String("CODIGO"))
            continue;
        TField f = r.FieldByName(it.key());
        if (auto *ck = qobject_cast<QCheckBox *>(it.value())) {
            f.SetAsString(ck->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
        } else if (it.key() == QLatin1String("ESCOLARIDADE")) {
            // Index 0 is the blank item and is stored as NULL; from 1 on the index is the value,
            // matching what CarregarCampos reads.
            const int i = static_cast<QComboBox *>(it.value())->currentIndex();
            i > 0 ? f.SetAsInteger(i) : f.Clear();
        } else if (f.DataType() == TFieldType::ftDate || f.DataType() == TFieldType::ftTimeStamp) {
            // An untouched mask reads "//", which is no date and clears the field. BtnOkClick has
            // already turned away typed dates that do not exist, so an invalid date here means one
            // left blank.
            const QDate d = QDate::fromString(Texto(it.value()), QStringLiteral("dd/MM/yyyy"));
            // The form shows the day only: a moment whose day was left as shown keeps its time, so
            // saving another field neither changes it nor holds it against another desk's save.
            if (d.isValid() && !f.IsNull() && f.AsDateTime().date() == d)
                continue;
            d.isValid() ? f.SetAsDateTime(MomentoLocal(d, QTime(0, 0))) : f.Clear();
        } else {
            const QString t = Texto(it.value());
            // a mask's punctuation alone is no value
            const auto *e = qobject_cast<QLineEdit *>(it.value());
            // An untouched CNPJ mask still yields "../-", which is not empty as a text, so a
            // masked input counts as filled only when it holds a digit or a letter.
            const bool vazio = e && !e->inputMask().isEmpty()
                                   ? !t.contains(QRegularExpression(QStringLiteral("[0-9A-Za-z]")))
                                   : t.trimmed().isEmpty();
            // Blank inputs become NULL, except CPF, whose text is written as it stands.
            vazio && it.key() != QLatin1String("CPF") ? f.Clear() : f.SetAsString(t);
        }
    }
}

// Switches the three inputs that depend on the type and the provision. The controller's answers
// follow the last TipoRespEscolhido and ProvimentoEscolhido, so those calls come first. The keys
// must exist in Campos, as the pointers are used without a test.
void TFrmConfig::AtualizarHabilitacao() {
    const bool edicao = m_ctl->EmEdicao();
    Campos.value("PROVIMENTO")->setEnabled(edicao && m_ctl->ProvimentoHabilitado());
    Campos.value("CNPJ_EMPRESA_TERC")->setEnabled(edicao && m_ctl->TerceiroHabilitado());
    Campos.value("RAZAO_EMPRESA_TERC")->setEnabled(edicao && m_ctl->TerceiroHabilitado());
}

// HabilitaEdicaoForm works on the whole window, so the code input is switched off again right
// after it. The controller opens the new row before the fields are loaded, and the focus is set
// last, when the form tab is already in front.
void TFrmConfig::BtnIncluirClick() {
    HabilitaEdicaoForm(this);
    Campos.value("CODIGO")->setEnabled(false);
    RzPageControl2->setCurrentIndex(0);
    m_ctl->Incluir();
    CarregarCampos();
    Campos.value("TIPO_RESP")->setFocus();
}

void TFrmConfig::BtnAlterarClick() {
    HabilitaEdicaoForm(this);
    Campos.value("CODIGO")->setEnabled(false);
    RzPageControl2->setCurrentIndex(0);
    m_ctl->Alterar();
    CarregarCampos();
    // Loading a combo by code does not emit `activated`, so the controller is told the row's type
    // here; without that AtualizarHabilitacao would work from an earlier choice.
    m_ctl->TipoRespEscolhido(Texto(Campos.value("TIPO_RESP")));
    AtualizarHabilitacao();
    Campos.value("TIPO_RESP")->setFocus();
}

// Checks the dates, copies the form into the row and lets the controller confirm it, in that
// order. Every early return leaves the window in edit with the typed values still there; only a
// confirmed row switches editing off and goes back to the list.
void TFrmConfig::BtnOkClick() {
    // A date typed that is no day of the calendar is told by its caption, with the focus on it: it is
    // never taken as a date left blank (the row keeps its stored date until one is typed that is a day).
    for (const auto &[campo, rotulo] :
         {std::pair{"DATA_INICIO", "Dt. Inicio Cargo"}, std::pair{"DATA_FIM", "Dt. Fim Cargo"}}) {
        QWidget *w = Campos.value(QString::fromLatin1(campo));
        const QString t = Texto(w).trimmed();
        // "31/02/2024" has digits but is no date, so it is reported before anything is written to
        // the row. A mask without digits, "//", passes as a blank date.
        if (!t.contains(QRegularExpression(QStringLiteral("[0-9]"))) ||
            QDate::fromString(t, QStringLiteral("dd/MM/yyyy")).isValid())
            continue;
        ExibeMensagem(
            QStringLiteral("'%1' não é uma data válida para o campo '%2'.").arg(t, QString::fromUtf8(rotulo)),
            TMsgDlgType::mtError, mbOK);
        w->setFocus();
        return;
    }
    try {
        GravarCampos();
    } catch (const EZuvError &e) {
        TfrmAppException::AppException(e);
        return;
    }
    TVerificacaoResponsavel falha;
    // The controller names the offending field in `falha`, and that name is looked up in Campos. A
    // name without an input gives a null pointer, and a disabled input could not take the focus,
    // hence both tests.
    if (!m_ctl->Confirmar(&falha)) {
        if (QWidget *w = Campos.value(falha.Campo))
            if (w->isEnabled())
                w->setFocus();
        return;
    }
    DesabilitaEdicaoForm(this);
    RzPageControl2->setCurrentIndex(1);
    CarregarCampos();
}

// The row is cancelled before the fields are loaded, so what was typed gives way to the values of
// the row that is current afterwards.
void TFrmConfig::BtnCancelClick() {
    m_ctl->Cancelar();
    DesabilitaEdicaoForm(this);
    RzPageControl2->setCurrentIndex(1);
    CarregarCampos();
}

void TFrmConfig::BtnExcluirClick() {
    m_ctl->Excluir();
    // After the controller returns, another row may be current or none at all; loading again shows
    // that row or blanks the form.
    CarregarCampos();
}
