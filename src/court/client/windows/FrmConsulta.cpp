/*
 * Builds a window with two pages: one lists records by kind and send status, the other edits the
 * sending keys of older records. Montar creates the widgets and connects the signals, and FormShow
 * fills the entity boxes and opens the first list on the first showing. Choosing a kind opens a
 * list through FDMConsulta and binds a new model to the grid; the search then only sets a filter
 * on that list. Choosing a maintenance item saves the pending edits first, then binds the item's
 * table and loads it. m_listaMostrada and m_itemMostrado hold what the grids really show, which
 * can differ from what the radio buttons and the year box say.
 */
#include "court/client/windows/FrmConsulta.h"

#include "court/client/consultation/RegrasConsulta.h"
#include "foundation/core/DM.h"
#include "foundation/core/Dialogs.h"
#include "foundation/core/ErrosBanco.h"
#include "foundation/ui/ConfiguraVisual.h"
#include "foundation/ui/DataSetTableModel.h"
#include "foundation/ui/TextoMascarado.h"
#include "foundation/utils/Rotinas.h"
#include "model/DMConexoes.h"
#include "model/DMSessao.h"
#include "model/Repositorios.h"
#include "model/Usuario.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDate>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

// A QPointer turns null by itself when the window is destroyed, so test it before each use.
QPointer<TFrmConsulta> FrmConsulta;

namespace {

// Names are in upper case because the model compares them with FieldName().toUpper(). The list
// decides only colour and bold type; which cells take edits comes from the list given to
// TModeloManutencao.
const QStringList kColunasChave = {QStringLiteral("CODTCE"),        QStringLiteral("ENVIOTCE"),
                                   QStringLiteral("DTENVIO_TCE"),   QStringLiteral("SEQTCE"),
                                   QStringLiteral("ENVIOU_TCE"),    QStringLiteral("COD_TCE"),
                                   QStringLiteral("ENVIO_TCE"),     QStringLiteral("FOLHA_ID_COLARE"),
                                   QStringLiteral("FOLHA_CTRL_ID"), QStringLiteral("CODTCE_TASMOR")};
// Painted in a lighter green than the key columns, so that the previous exercise's values stand
// apart from the current ones.
const QStringList kColunasAnteriores = {
    QStringLiteral("CODTCE_ANT"),       QStringLiteral("ENVIOTCE_ANT"),
    QStringLiteral("DTENVIO_TCE_ANT"),  QStringLiteral("SEQTCE_ANT"),
    QStringLiteral("ENVIOU_TCE_ANT"),   QStringLiteral("COD_TCE_ANT"),
    QStringLiteral("ENVIO_TCE_ANT"),    QStringLiteral("FOLHA_ID_COLARE_ANT"),
    QStringLiteral("FOLHA_CTRL_ID_ANT")};
// Upper-case names again: a column listed here is shown through RegrasConsulta::SimNao instead of
// its stored value.
const QStringList kSimNao = {QStringLiteral("PROCESSOPORLOTE"), QStringLiteral("CRITERIODESEMPATEMEEPP"),
                             QStringLiteral("SUBCONTRATACAOMEEPP"), QStringLiteral("LIMITEPERCOBJETOMEEPP")};

// The consultation grid: the send status in colours, the yes/no columns in words.
class TModeloConsulta : public TDataSetTableModel {
public:
    using TDataSetTableModel::TDataSetTableModel;
    // Changes only what is displayed. The yes/no text is made from the EditRole value, so that
    // role still returns what the dataset holds.
    QVariant data(const QModelIndex &index, int role) const override {
        const QString campo = FieldName(index.column()).toUpper();
        if (role == Qt::DisplayRole && kSimNao.contains(campo))
            return RegrasConsulta::SimNao(TDataSetTableModel::data(index, Qt::EditRole).toString());
        // Colours and font follow the text of the cell, compared without outer blanks or case. A
        // text that is neither of the two statuses falls through to the base model's look.
        if (campo == u"ENVIOU_TCE" &&
            (role == Qt::BackgroundRole || role == Qt::ForegroundRole || role == Qt::FontRole)) {
            const QString s = TDataSetTableModel::data(index, Qt::DisplayRole).toString().trimmed().toUpper();
            const bool enviado = s == RegrasConsulta::Enviado().toUpper();
            const bool naoEnviado = s == RegrasConsulta::NaoEnviado().toUpper();
            if (enviado || naoEnviado) {
                if (role == Qt::BackgroundRole)
                    return enviado ? QColor(0, 175, 105) : QColor(200, 60, 60);
                if (role == Qt::ForegroundRole)
                    return QColor(Qt::white);
                QFont f;
                f.setBold(true);
                return f;
            }
        }
        return TDataSetTableModel::data(index, role);
    }
};

// The maintenance grid: only the key columns take edits; key and previous-exercise columns coloured.
class TModeloManutencao : public TDataSetTableModel {
public:
    // The names in editaveis must be in upper case, since flags() looks up the upper-cased field
    // name; a name in lower case would leave its column read-only.
    TModeloManutencao(TClientDataSet *ds, QStringList editaveis, QObject *parent)
        : TDataSetTableModel(ds, parent), m_editaveis(std::move(editaveis)) {}
    Qt::ItemFlags flags(const QModelIndex &index) const override {
        Qt::ItemFlags f = TDataSetTableModel::flags(index);
        // Only takes the edit flag away, never adds it: a cell the base model holds as read-only
        // stays so even when its column is in the list.
        if (!m_editaveis.contains(FieldName(index.column()).toUpper()))
            f &= ~Qt::ItemIsEditable;
        return f;
    }
    QVariant data(const QModelIndex &index, int role) const override {
        const QString campo = FieldName(index.column()).toUpper();
        if (role == Qt::BackgroundRole) {
            if (kColunasChave.contains(campo))
                return QColor(0, 175, 105);
            if (kColunasAnteriores.contains(campo))
                return QColor(194, 238, 189);
        }
        if (role == Qt::FontRole && kColunasChave.contains(campo)) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return TDataSetTableModel::data(index, role);
    }
    // Repeats the bold type of the key cells in their column titles; vertical headers and other
    // roles go to the base model.
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (role == Qt::FontRole && o == Qt::Horizontal &&
            kColunasChave.contains(FieldName(section).toUpper())) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return TDataSetTableModel::headerData(section, o, role);
    }

private:
    QStringList m_editaveis;
};

// Gives each radio button its position in itens as its id, and the rest of the window works with
// those ids. The group is returned through grupo and belongs to the box. inicial must be a valid
// position, because button() returns null for an unknown id.
QGroupBox *GrupoRadios(QWidget *pai, const QString &titulo, const QStringList &itens, int colunas,
                       QButtonGroup *&grupo, int inicial) {
    auto *g = new QGroupBox(titulo, pai);
    auto *lay = new QGridLayout(g);
    grupo = new QButtonGroup(g);
    for (int i = 0; i < itens.size(); ++i) {
        auto *r = new QRadioButton(itens[i], g);
        r->setObjectName(QStringLiteral("%1_%2").arg(g->objectName()).arg(i));
        grupo->addButton(r, i);
        // Fills row by row: with 3 columns, item 4 goes to row 4 / 3 = 1, column 4 % 3 = 1.
        lay->addWidget(r, i / colunas, i % colunas);
    }
    grupo->button(inicial)->setChecked(true);
    return g;
}

// Takes model column c to be dataset field c. Without an open dataset no column is hidden, so call
// it after the list is open and the model is bound to the grid.
void AplicarColunas(QTableView *grid, TDataSetTableModel *m) {
    TClientDataSet *ds = m->DataSet();
    for (int c = 0; c < m->columnCount(); ++c)
        grid->setColumnHidden(c, ds && ds->Active() && !ds->Fields(c).Visible());
}

// Options for the program's normal use, taken from the global data modules. The exercise, the
// login and the configuration database are functions, so they are read at each call and follow a
// later change of session.
TFrmConsultaOpcoes Padrao() {
    TFrmConsultaOpcoes o;
    TDM &dm = DM();
    o.Dados.Conexao = &dm.Conexao;
    // Without DMConexoes, this connection falls back to the main one, while the Tasmor connection
    // falls back to the one DM holds.
    o.Dados.ConexaoQUVA = DMConexoes ? DMConexoes->ConexaoQUVA() : &dm.Conexao;
    o.Dados.ConexaoTasmor = DMConexoes ? DMConexoes->ConexaoTasmor() : &dm.ConexaoTasmor;
    o.Dados.Db = dm.CadCli().DB();
    o.Dados.ConfDb = [] { return DM().ConfDb(); };
    o.Dados.Exercicio = [] { return DMSessao ? DMSessao->Cliente().MEXER() : DM().CadCli().FExercicio; };
    // The user connected to the session comes first; with no session or no user, the login kept by
    // DM is used.
    o.Login = [] {
        if (DMSessao && DMSessao->UsuarioConectado())
            return DMSessao->UsuarioConectado()->Login();
        return DM().getQUVA_Login();
    };
    o.Dados.Usuario = o.Login;
    return o;
}

} // namespace

TFrmConsulta::TFrmConsulta(QWidget *parent) : TFrmConsulta(Padrao(), parent) {}

// Takes the connections, login and exercise from the caller, so the window can run on other
// sources than those of Padrao().
TFrmConsulta::TFrmConsulta(TFrmConsultaOpcoes opcoes, QWidget *parent)
    : TFrmBaseZUVGO(parent), m_op(std::move(opcoes)) {
    setObjectName(QStringLiteral("FrmConsulta"));
    setWindowTitle(QStringLiteral("Consulta Dados Enviados"));
    // The grids keep their own settings (one read-only, one editable).
    SetAutoConfigurarVisual(false);
    // Created before Montar, because the handlers connected there use it without testing for null.
    FDMConsulta = new TDMConsulta(m_op.Dados, this);
    Montar();
}

// Runs before the base destructors, so the data module is gone by the time Qt destroys the child
// widgets.
TFrmConsulta::~TFrmConsulta() {
    delete FDMConsulta;
    FDMConsulta = nullptr;
}

// Connects the signals last: adding tabs and setting first values emits change signals, and no
// handler should run while the window is half built.
void TFrmConsulta::Montar() {
    auto *lay = new QVBoxLayout(this);
    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName(QStringLiteral("RzPageControl1"));
    lay->addWidget(RzPageControl1);

    // `navega`: Enter and the arrows move on to the next or previous control.
    auto edit = [this](QWidget *pai, const char *nome, const QString &mascara, bool navega = true) {
        auto *e = new QLineEdit(pai);
        e->setObjectName(QString::fromLatin1(nome));
        // In these masks each 9 takes a digit and the part after the semicolon sets the blank
        // character. An empty box therefore still carries its slash, which the filter code has to
        // allow for.
        if (!mascara.isEmpty())
            e->setInputMask(mascara);
        if (navega)
            e->installEventFilter(this);
        return e;
    };
    auto spin = [](QWidget *pai, const char *nome, int de, int ate, int valor) {
        auto *s = new QSpinBox(pai);
        s->setObjectName(QString::fromLatin1(nome));
        // The range must come before the value: a new QSpinBox runs from 0 to 99, so 2025 would be
        // cut to 99 and then raised to 2000 by the later range.
        s->setRange(de, ate);
        s->setValue(valor);
        return s;
    };
    auto botao = [](QWidget *pai, const char *nome, const QString &texto) {
        auto *b = new QPushButton(texto, pai);
        b->setObjectName(QString::fromLatin1(nome));
        return b;
    };
    // Puts the label in row 0 and its control in row 1 of the same column; the search buttons are
    // added to row 1 to line up with the controls. The label gets its parent from the layout.
    auto rotulado = [](QGridLayout *g, int col, const QString &rotulo, QWidget *w) {
        g->addWidget(new QLabel(rotulo), 0, col);
        g->addWidget(w, 1, col);
    };

    // ---- consultation page
    tb_consulta = new QWidget;
    tb_consulta->setObjectName(QStringLiteral("tb_consulta"));
    RzPageControl1->addTab(tb_consulta, QStringLiteral("Consulta Dados Enviados"));
    auto *lc = new QVBoxLayout(tb_consulta);
    auto *gf = new QGroupBox(QStringLiteral("Filtrar licitações"), tb_consulta);
    auto *lf = new QGridLayout(gf);
    cbxEmpresa = new QComboBox(gf);
    cbxEmpresa->setObjectName(QStringLiteral("cbxEmpresa"));
    // the bidding box searches when it is left
    edtLicitacao = edit(gf, "edtLicitacao", QStringLiteral("999999/99;_"), false);
    edtCodigo = edit(gf, "edtCodigo", QStringLiteral("9999/99;_"));
    edtermo = edit(gf, "edtermo", QStringLiteral("99999/99;_"));
    edtAno = spin(gf, "edtAno", 2000, 2050, 2025);
    btnBuscar = botao(gf, "btnBuscar", QStringLiteral("Buscar"));
    rotulado(lf, 0, QStringLiteral("Entidade"), cbxEmpresa);
    rotulado(lf, 1, QStringLiteral("Proc. Licitatório"), edtLicitacao);
    rotulado(lf, 2, QStringLiteral("Contr. / Ped."), edtCodigo);
    rotulado(lf, 3, QStringLiteral("Nº Termo Adit."), edtermo);
    rotulado(lf, 4, QStringLiteral("Ano"), edtAno);
    lf->addWidget(btnBuscar, 1, 5);
    lc->addWidget(gf);
    auto *lr = new QHBoxLayout;
    // The order of these texts is a contract: the position is the id that ListaAtual and
    // MontaFiltroLicitacao work with. Inserting an item in the middle shifts every later kind.
    rgpTipos =
        GrupoRadios(tb_consulta, QStringLiteral("Selecione o tipo de dados que será transmitido"),
                    {QStringLiteral("Licitação - Fase 1"), QStringLiteral("Licitação - Fase 2"),
                     QStringLiteral("Adesão de Registro de preços   "),
                     QStringLiteral("Dispensa / Inexigibilidade"), QStringLiteral("Registro de Licitação"),
                     QStringLiteral("Contrato Inicial"), QStringLiteral("Contrato Adtivo"),
                     QStringLiteral("Contrato Rescisão"), QStringLiteral("Situação do Procedimento")},
                    3, grpTipos, 0);
    rgpTipos->setObjectName(QStringLiteral("rgpTipos"));
    // Starts at id 2, both sent and not sent, so the first list isn't narrowed by status.
    rgpFiltro =
        GrupoRadios(tb_consulta, QStringLiteral("Filtrar registros por"),
                    {QStringLiteral("Não enviados"), QStringLiteral("Enviados"), QStringLiteral("Ambos")}, 3,
                    grpFiltro, 2);
    rgpFiltro->setObjectName(QStringLiteral("rgpFiltro"));
    btn_imprimir = botao(tb_consulta, "btn_imprimir", QStringLiteral("Imprimir"));
    lr->addWidget(rgpTipos, 3);
    lr->addWidget(rgpFiltro, 1);
    lr->addWidget(btn_imprimir);
    lc->addLayout(lr);
    grdEnviarDados = new QTableView(tb_consulta);
    grdEnviarDados->setObjectName(QStringLiteral("grdEnviarDados"));
    grdEnviarDados->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdEnviarDados->horizontalHeader()->setFont(QFont(QStringLiteral("Segoe UI")));
    lc->addWidget(grdEnviarDados, 1);

    // ---- maintenance page
    tb_manutencao = new QWidget;
    tb_manutencao->setObjectName(QStringLiteral("tb_manutencao"));
    RzPageControl1->addTab(tb_manutencao, QStringLiteral("Manutenção"));
    auto *lm = new QVBoxLayout(tb_manutencao);
    auto *aviso =
        new QLabel(QStringLiteral("Manutenção para casos de Conversão, inconsistência na implantação ou "
                                  "utilização de outros sistemas no envio ao colare"),
                   tb_manutencao);
    QFont fa = aviso->font();
    fa.setBold(true);
    fa.setItalic(true);
    aviso->setFont(fa);
    lm->addWidget(aviso);
    // The position is the id used by the table array in rgmitemClick and by the switches that load
    // and save, so all of them must change together with this order.
    rgmitem = GrupoRadios(tb_manutencao, QStringLiteral("Escolha o item a ser acertado"),
                          {QStringLiteral("Licitação"), QStringLiteral("Contrato"), QStringLiteral("Aditivo"),
                           QStringLiteral("Pedido"), QStringLiteral("Pagto - OPS"), QStringLiteral("Empenho"),
                           QStringLiteral("Empenho - Folha")},
                          7, grpItem, 0);
    rgmitem->setObjectName(QStringLiteral("rgmitem"));
    lm->addWidget(rgmitem);
    auto *gm = new QGroupBox(QStringLiteral("Filtros"), tb_manutencao);
    auto *lg = new QGridLayout(gm);
    cbmempresa = new QComboBox(gm);
    cbmempresa->setObjectName(QStringLiteral("cbmempresa"));
    edtmlic = edit(gm, "edtmlic", QStringLiteral("999999/99;_"));
    edtmcontrato = edit(gm, "edtmcontrato", QStringLiteral("9999/99;_"));
    edtmaditivo = edit(gm, "edtmaditivo", QStringLiteral("99999/99;_"));
    edtmpedido = edit(gm, "edtmpedido", QStringLiteral("99999/99;_"));
    edtmemp = edit(gm, "edtmemp", {});
    // FormShow sets month and years again; the values given here hold until then.
    edmmes = spin(gm, "edmmes", 1, 12, QDate::currentDate().month());
    edmano = spin(gm, "edmano", 2000, 2050, 2025);
    btnmbuscar = botao(gm, "btnmbuscar", QStringLiteral("Buscar"));
    rotulado(lg, 0, QStringLiteral("Entidade"), cbmempresa);
    rotulado(lg, 1, QStringLiteral("Proc. Licit."), edtmlic);
    rotulado(lg, 2, QStringLiteral("Contrato"), edtmcontrato);
    rotulado(lg, 3, QStringLiteral("Termo Adit."), edtmaditivo);
    rotulado(lg, 4, QStringLiteral("Pedido"), edtmpedido);
    rotulado(lg, 5, QStringLiteral("Empenho"), edtmemp);
    rotulado(lg, 6, QStringLiteral("Mês"), edmmes);
    rotulado(lg, 7, QStringLiteral("Ano"), edmano);
    lg->addWidget(btnmbuscar, 1, 8);
    lm->addWidget(gm);
    dbgridmanutencao = new QTableView(tb_manutencao);
    dbgridmanutencao->setObjectName(QStringLiteral("dbgridmanutencao"));
    lm->addWidget(dbgridmanutencao, 1);
    auto *rodape = new QHBoxLayout;
    btnimport = botao(tb_manutencao, "btnimport", QStringLiteral("Importar do\nExerc. Ant."));
    // Hidden until rgmitemClick finds item 0 chosen, the only item btnimportClick imports for.
    btnimport->setVisible(false);
    btnmsalvar = botao(tb_manutencao, "btnmsalvar", QStringLiteral("Salvar"));
    btnfechar = botao(tb_manutencao, "btnfechar", QStringLiteral("Fechar"));
    rodape->addWidget(btnimport);
    rodape->addStretch(1);
    rodape->addWidget(btnmsalvar);
    rodape->addWidget(btnfechar);
    lm->addLayout(rodape);

    // ---- events
    connect(grpTipos, &QButtonGroup::idClicked, this, [this] { Proteger([this] { rgpTiposClick(); }); });
    connect(grpFiltro, &QButtonGroup::idClicked, this, [this] { Proteger([this] { btnBuscarClick(); }); });
    // Before the first showing there is no list to search; m_mostrado keeps changes of the box
    // quiet until FormShow has filled it.
    connect(cbxEmpresa, &QComboBox::currentIndexChanged, this, [this] {
        if (m_mostrado)
            Proteger([this] { btnBuscarClick(); });
    });
    connect(edtLicitacao, &QLineEdit::editingFinished, this,
            [this] { Proteger([this] { btnBuscarClick(); }); });
    connect(edtCodigo, &QLineEdit::editingFinished, this, [this] { Proteger([this] { edtCodigoExit(); }); });
    connect(edtermo, &QLineEdit::editingFinished, this, [this] { Proteger([this] { edtermoExit(); }); });
    connect(btnBuscar, &QPushButton::clicked, this, [this] { Proteger([this] { btnBuscarClick(); }); });
    connect(btn_imprimir, &QPushButton::clicked, this, [this] { Proteger([this] { btn_imprimirClick(); }); });
    // Index 1 is the maintenance page. Entering it saves pending edits and loads the chosen item
    // again, so its grid stays empty until the first visit.
    connect(RzPageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1)
            Proteger([this] { rgmitemClick(); });
    });
    connect(grpItem, &QButtonGroup::idClicked, this, [this] { Proteger([this] { rgmitemClick(); }); });
    // While the consultation page is in front a change here loads nothing; rgmitemClick reads the
    // box when the maintenance page is entered.
    connect(cbmempresa, &QComboBox::currentIndexChanged, this, [this] {
        if (m_mostrado && RzPageControl1->currentIndex() == 1)
            Proteger([this] { rgmitemClick(); });
    });
    connect(btnmbuscar, &QPushButton::clicked, this, [this] { Proteger([this] { btnmbuscarClick(); }); });
    connect(btnmsalvar, &QPushButton::clicked, this, [this] { Proteger([this] { btnmsalvarClick(); }); });
    connect(btnimport, &QPushButton::clicked, this, [this] { Proteger([this] { btnimportClick(); }); });
    connect(btnfechar, &QPushButton::clicked, this, [this] { close(); });
    // Sorts by the clicked column. The model is looked up at the click because rgmitemClick
    // replaces it with each item, while the header stays the same object.
    connect(dbgridmanutencao->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int col) {
        Proteger([this, col] {
            if (auto *m = TDataSetTableModel::DoGrid(dbgridmanutencao); m && m->DataSet())
                m->DataSet()->SetIndexFieldNames(m->FieldName(col));
        });
    });
}

// Slots run their work through here because exceptions must not travel through Qt's signal
// delivery. A direct call such as SetTipo isn't wrapped, so its errors reach the caller.
void TFrmConsulta::Proteger(const std::function<void()> &fn) {
    // the application's error handler: a database failure is told in Portuguese; the window stays open
    TfrmAppException::Executar(fn);
}

// Serves the boxes made with navega. Returning true keeps the key from the box, so Enter there
// only moves the focus, and the leave handlers depend on the box losing it. edtLicitacao has no
// filter and receives its own Enter.
bool TFrmConsulta::eventFilter(QObject *obj, QEvent *event) {
    if (event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(event)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Down) {
            focusNextChild();
            return true;
        }
        if (k == Qt::Key_Up) {
            focusPreviousChild();
            return true;
        }
    }
    return TFrmBaseZUVGO::eventFilter(obj, event);
}

// The base handler runs at each showing, the set-up below only at the first, so reopening keeps
// the user's choices.
void TFrmConsulta::FormShow() {
    TFrmBaseZUVGO::FormShow();
    if (m_mostrado)
        return;
    Proteger([this] {
        PreencheComboEmpresa();
        // Set after the boxes are filled and before the first list opens; from here on, a change
        // of entity searches.
        m_mostrado = true;
        SetTipo(0);
        const QString mexer = m_op.Dados.Exercicio ? m_op.Dados.Exercicio().trimmed() : QString();
        bool ok = false;
        const int ano = mexer.toInt(&ok);
        // A missing exercise source gives an empty text, which fails here too. The error goes to
        // Proteger, and both years keep the values from Montar.
        if (!ok)
            throw EZuvError(QStringLiteral("'%1' não é um valor inteiro válido.").arg(mexer));
        // both years start at the exercise in use: a record sent a moment ago is of that exercise
        edtAno->setValue(ano);
        edmano->setValue(ano);
        edmmes->setValue(QDate::currentDate().month());
        // SetTipo has already searched with the year from Montar; this second search applies the
        // year of the exercise.
        btnBuscarClick();
    });
}

// Fills both boxes with the entities listed for the login and selects the main one. The shown text
// serves the maintenance filter and the attached value serves the consultation filter, so both
// must stay in step.
void TFrmConsulta::PreencheComboEmpresa() {
    auto repo = TQUVARepositorioFactory::EntidadeRepositorio(m_op.Dados.Conexao);
    const QString login = m_op.Login ? m_op.Login() : QString();
    std::unique_ptr<TEntidade> principal;
    repo->CarregarEntidadePrincipal(principal);
    for (QComboBox *cb : {cbxEmpresa, cbmempresa}) {
        // Clearing and filling would emit currentIndexChanged for intermediate states; the blocker
        // lasts for one pass of the loop.
        const QSignalBlocker bloqueio(cb);
        cb->clear();
        QStringList itens, valores;
        repo->ListarEntidades(&itens, &valores, false, false, {}, true, login);
        for (int i = 0; i < itens.size(); ++i)
            cb->addItem(itens[i], valores.value(i));
        // The values are stored as text, hence the number turned into a string. If the main entity
        // isn't in the list, findData gives -1 and the box is left with nothing selected.
        if (principal)
            cb->setCurrentIndex(cb->findData(QString::number(principal->EMPRESA())));
    }
}

int TFrmConsulta::Tipo() const {
    return grpTipos->checkedId();
}
int TFrmConsulta::Item() const {
    return grpItem->checkedId();
}
// indice must be an existing id, 0 to 8, as button() gives null for others. It does the work of a
// click, opening the list and searching.
void TFrmConsulta::SetTipo(int indice) {
    grpTipos->button(indice)->setChecked(true);
    rgpTiposClick();
}
void TFrmConsulta::SetFiltro(int indice) {
    grpFiltro->button(indice)->setChecked(true);
    btnBuscarClick();
}
void TFrmConsulta::SetItem(int indice) {
    grpItem->button(indice)->setChecked(true);
    rgmitemClick();
}

// Tells which list the chosen kind calls for; ids 2, 4 and 8 have none. It describes the controls
// and not the grid, so code acting on the shown rows must use m_listaMostrada.
std::optional<TListaConsulta> TFrmConsulta::ListaAtual() const {
    switch (Tipo()) {
    case 0:
        return TListaConsulta::Licitacoes;
    case 1:
        return TListaConsulta::Licitacoes2;
    case 3:
        return TListaConsulta::Dispensa;
    case 5:
        // The year picks the source: 2022 gives Contrato, 2023 gives Pedido. Changing the year
        // alone doesn't swap the list; the kind has to be chosen again.
        return edtAno->value() < 2023 ? TListaConsulta::Contrato : TListaConsulta::Pedido;
    case 6:
        return TListaConsulta::Aditivo;
    case 7:
        return TListaConsulta::Rescisao;
    default:
        return std::nullopt;
    }
}

// Opens the list first and touches the grid only afterwards, so that an exception from AbrirLista
// leaves model and m_listaMostrada in agreement.
void TFrmConsulta::rgpTiposClick() {
    const auto lista = ListaAtual();
    // A list the database refuses leaves the grid with the list it shows.
    if (lista)
        FDMConsulta->AbrirLista(*lista);
    // deleteLater waits for the event loop, so the old model still exists while the grid is being
    // moved to the new one.
    if (auto *antigo = grdEnviarDados->model())
        antigo->deleteLater();
    m_listaMostrada = lista;
    // A kind without a list gets a model without a dataset, which clears the old rows from the
    // grid; btnBuscarClick then returns at once.
    if (!lista) {
        m_modeloConsulta =
            TDataSetTableModel::Ligar(grdEnviarDados, new TModeloConsulta(nullptr, grdEnviarDados));
        return;
    }
    m_modeloConsulta = TDataSetTableModel::Ligar(
        grdEnviarDados, new TModeloConsulta(&FDMConsulta->Lista(*lista), grdEnviarDados));
    AplicarColunas(grdEnviarDados, m_modeloConsulta);
    btnBuscarClick();
}

// Gathers the controls into the structure RegrasConsulta turns into a filter expression. The field
// names of the shown list go along, because the lists don't all have to share the same columns.
QString TFrmConsulta::MontaFiltroLicitacao() const {
    RegrasConsulta::TFiltroConsulta f;
    f.Tipo = Tipo();
    f.Situacao = grpFiltro->checkedId();
    // The boxes read as their masks show them, each unfilled position a blank.
    f.Codigo = TextoMascarado(*edtCodigo);
    f.Termo = TextoMascarado(*edtermo);
    f.Licitacao = TextoMascarado(*edtLicitacao);
    f.Ano = edtAno->text();
    f.Empresa = cbxEmpresa->currentData().toString();
    const auto lista = m_listaMostrada;
    return RegrasConsulta::MontaFiltro(f, lista ? FDMConsulta->Lista(*lista).FieldNames() : QStringList());
}

// Filters the list already open and doesn't call AbrirLista again. The year box has no signal of
// its own, so a new year counts from the next search on.
void TFrmConsulta::btnBuscarClick() {
    const auto lista = m_listaMostrada;
    if (!lista || !m_modeloConsulta || !m_modeloConsulta->DataSet())
        return;
    TClientDataSet &ds = FDMConsulta->Lista(*lista);
    // The filter is off while its text changes and is switched on again at the end, so the new
    // expression is applied once and whole.
    ds.SetFiltered(false);
    ds.SetFilter(MontaFiltroLicitacao());
    ds.SetFiltered(true);
}

// digitos is the count of positions before the slash in the box's mask: 4 for 9999/99, 5 for
// 99999/99. Writing the text back doesn't emit editingFinished, so the handler isn't called again
// by its own change.
void TFrmConsulta::Normalizar(QLineEdit *edit, int digitos) {
    // The positions of the mask, blanks included, tell the number from the year.
    const QString texto = TextoMascarado(*edit);
    edit->setText(RegrasConsulta::NormalizaNumero(texto, digitos));
    btnBuscarClick();
}

void TFrmConsulta::edtCodigoExit() {
    Normalizar(edtCodigo, 4);
}

void TFrmConsulta::edtermoExit() {
    Normalizar(edtermo, 5);
}

void TFrmConsulta::btn_imprimirClick() {
    // the list the grid shows, also when the year was changed after the kind was chosen
    if (const auto lista = m_listaMostrada)
        FDMConsulta->Imprimir(*lista, this);
}

// Runs for a chosen item, for a change of entity and on entering the page. The order matters: save
// what is pending, swap the model, then load, since loading first could act on a table with
// unsaved edits.
void TFrmConsulta::rgmitemClick() {
    try {
        FDMConsulta->SalvaManutencao();
    } catch (...) {
        // the edits the database refused stay pending on the item the grid shows, chosen again
        if (m_itemMostrado >= 0 && m_itemMostrado != Item())
            grpItem->button(m_itemMostrado)->setChecked(true);
        // Thrown on so that the error is shown and the swap below doesn't happen. Checking the old
        // button above emits no idClicked, so this handler isn't entered again.
        throw;
    }
    btnimport->setVisible(false);
    const int i = Item();
    if (i == 0)
        btnimport->setVisible(true);
    // Indexed by the radio id. Items 5 and 6 share the Empenho table and differ only in the flag
    // btnmbuscarClick passes when loading.
    static const TManutencao tabelas[] = {TManutencao::Licitacao, TManutencao::Contrato, TManutencao::Aditivo,
                                          TManutencao::Pedido,    TManutencao::Pagto,    TManutencao::Empenho,
                                          TManutencao::Empenho};
    const TManutencao m = tabelas[qBound(0, i, 6)];
    if (auto *antigo = dbgridmanutencao->model())
        antigo->deleteLater();
    m_modeloManutencao = TDataSetTableModel::Ligar(
        dbgridmanutencao,
        new TModeloManutencao(&FDMConsulta->Tabela(m), TDMConsulta::ColunasEditaveis(m), dbgridmanutencao));
    // Recorded once the grid is bound and before the load, so it stays true to the grid even if
    // the load throws.
    m_itemMostrado = i;
    btnmbuscarClick();
}

// Builds a text of eight values in fixed order: entity, year, month, bidding, contract, addendum,
// order and commitment, each followed by a semicolon. Empty values keep their place: entity X in
// March 2025 with no numbers gives "X;2025;3;;;;;;". Adding or moving a value changes what the
// loading methods receive at each position.
QString TFrmConsulta::MontaFiltroManutencao() const {
    // An unfilled masked box reads as blanks around a slash; trimmed, that is "/", and it must
    // count as empty instead of as a number to look for.
    auto campo = [](const QString &t) {
        const QString s = t.trimmed();
        return s == u"/" ? QString() : s;
    };
    QStringList p;
    p << (cbmempresa->currentIndex() >= 0 ? cbmempresa->currentText() : QString()) << edmano->text().trimmed()
      << edmmes->text().trimmed() << campo(TextoMascarado(*edtmlic)) << campo(TextoMascarado(*edtmcontrato))
      << campo(TextoMascarado(*edtmaditivo)) << campo(TextoMascarado(*edtmpedido))
      << (edtmemp->text().trimmed() == u"/" ? QString() : SomenteNumeros(edtmemp->text()));
    return p.join(QLatin1Char(';')) + QLatin1Char(';');
}

// Loads the table of the chosen item with the current filter. It binds no model itself, so the
// item must already have gone through rgmitemClick for the grid to show its rows.
void TFrmConsulta::btnmbuscarClick() {
    // The chosen entity stays this window's: the program-wide one is left as it is.
    const QString filtro = MontaFiltroManutencao();
    switch (Item()) {
    case 0:
        FDMConsulta->CarregaLicitacao(filtro);
        break;
    case 1:
        FDMConsulta->CarregaContrato(filtro);
        break;
    case 2:
        FDMConsulta->CarregaAditivo(filtro);
        break;
    case 3:
        FDMConsulta->CarregaPedido(filtro);
        break;
    case 4:
        FDMConsulta->CarregaPagto(filtro);
        break;
    default:
        // Serves items 5 and 6; the flag is true only for 6, the payroll commitments.
        FDMConsulta->CarregaEmpenho(filtro, Item() == 6);
        break;
    }
    // Done after the load because AplicarColunas hides columns only in an open dataset. The test
    // covers a search made before any item was bound.
    if (m_modeloManutencao)
        AplicarColunas(dbgridmanutencao, m_modeloManutencao);
}

// Saves through the method of the chosen item and confirms only when it returns true; a false
// result gives no message here. Items 5 and 6 share SalvaEmpenho, as they share the table.
void TFrmConsulta::btnmsalvarClick() {
    bool salvou = false;
    switch (Item()) {
    case 0:
        salvou = FDMConsulta->SalvaLicitacao();
        break;
    case 1:
        salvou = FDMConsulta->SalvaContrato();
        break;
    case 2:
        salvou = FDMConsulta->SalvaAditivo();
        break;
    case 3:
        salvou = FDMConsulta->SalvaPedido();
        break;
    case 4:
        salvou = FDMConsulta->SalvaPagto();
        break;
    default:
        salvou = FDMConsulta->SalvaEmpenho();
        break;
    }
    if (salvou)
        ExibeMensagem(QStringLiteral("Registro(s) salvo(s)!"), TMsgDlgType::mtInformation, mbOK);
}

// The button is disabled during the import so that a second click can't start another one.
void TFrmConsulta::btnimportClick() {
    btnimport->setEnabled(false);
    // Enables the button again when the function ends, also when ImportaLicitacao throws; a plain
    // call at the end would be skipped by the exception.
    struct TReabilitar {
        QPushButton *b;
        ~TReabilitar() { b->setEnabled(true); }
    } reabilitar{btnimport};
    if (Item() == 0)
        FDMConsulta->ImportaLicitacao();
}
