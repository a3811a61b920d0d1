/*
 * Builds the search dialogs for commitments, orders, suppliers, coded tables, sent data and
 * rectification requests. Each form creates its widgets in code, hands the typed criteria to its
 * own data object FDM, runs the search there and shows the resulting dataset in a grid. The base
 * form supplies the title, the confirm and cancel buttons and the vertical layout the others fill
 * from top to bottom. A dialog does not return the chosen record: the caller checks for mrOk and
 * reads the current row of the dialog's dataset while the dialog still exists, as the order search
 * does with the supplier and code searches.
 */
#include "court/anexos/windows/FrmPesquisas.h"

#include "court/anexos/windows/ComponentesAnexos.h"
#include "foundation/core/ErrosBanco.h"
#include "foundation/core/DM.h"
#include "foundation/core/Dialogs.h"
#include "foundation/ui/DataSetTableModel.h"
#include "foundation/ui/TextoMascarado.h"
#include "foundation/utils/Rotinas.h"
#include "platform/ValueText.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// Creates one labelled edit and puts it in the form layout as the next row, so the order of the
// calls is the order on screen. Without a mask the edit stays free text, which matters later:
// masked and unmasked edits signal Enter under different conditions, and a masked one never reads
// as an empty string when its mask has separators.
QLineEdit *Edit(QWidget *pai, QFormLayout *f, const QString &nome, const QString &rotulo,
                const QString &mascara = {}) {
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    if (!mascara.isEmpty())
        e->setInputMask(mascara);
    f->addRow(rotulo, e);
    return e;
}

// The edit takes what is typed in capitals.
void EmMaiusculas(QLineEdit *e) {
    // textEdited comes from the user's typing and not from setText(), so rewriting the text inside
    // this handler does not call it again. For the same reason a text set by code is left in the
    // case it has.
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
        if (t == t.toUpper())
            return;
        // setText() sends the cursor to the end, so its place is kept and put back. Typing b
        // between A and C gives "AbC" with the cursor at 2; the text becomes "ABC" and the cursor
        // returns to 2 instead of jumping to 3.
        const int cursor = e->cursorPosition();
        e->setText(t.toUpper());
        e->setCursorPosition(cursor);
    });
}

// Enter or Return in the grid runs `confirmar`, as a double click does (in an edit, as Enter there
// does).
class TEnterConfirma : public QObject {
public:
    // The widget being watched is also passed as the parent, so the filter lives exactly as long
    // as that widget and needs no deleting elsewhere. The callback captures the form, which must
    // therefore outlive the widget; that holds because the widgets are children of the form.
    TEnterConfirma(QObject *pai, std::function<void()> confirmar)
        : QObject(pai), m_confirmar(std::move(confirmar)) {}

protected:
    // Both the main Return key and the keypad Enter count. The key is consumed after the callback,
    // so the widget does not also act on it; other events take the normal route.
    bool eventFilter(QObject *obj, QEvent *e) override {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent *>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                m_confirmar();
                return true;
            }
        }
        return QObject::eventFilter(obj, e);
    }

private:
    std::function<void()> m_confirmar;
};

// The CNPJ/CPF edit: a typed character other than a digit or a letter (the letters of the
// alphanumeric CNPJ) is dropped, control keys (backspace, Enter, copy, paste, cut) pass; entering
// the edit leaves only those characters of its text.
class TEditDocumento : public QObject {
public:
    using QObject::QObject;

protected:
    // Works on what the key would type, not on its key code. Typing "." gives one printable
    // character that is neither letter nor digit and is swallowed; Ctrl+C gives a control
    // character, which is not printable, and passes. Pasted text arrives without a key press per
    // character, so punctuation may enter that way and is left for the formatting done when the
    // edit is left.
    bool eventFilter(QObject *obj, QEvent *e) override {
        auto *edit = qobject_cast<QLineEdit *>(obj);
        if (edit && e->type() == QEvent::KeyPress) {
            const QString t = static_cast<QKeyEvent *>(e)->text();
            if (t.size() == 1 && t[0].isPrint() && !t[0].isLetterOrNumber())
                return true;
        } else if (edit && e->type() == QEvent::FocusIn) {
            // The setText() happens before the edit handles the focus event, since the event is
            // passed on afterwards. If the stripped text differs from the formatted one SairCnpj()
            // remembered, leaving the edit formats and checks it again.
            edit->setText(TPesqFornecedor::SoDocumento(edit->text()));
        }
        return QObject::eventFilter(obj, e);
    }
};

// The hint of a name or description edit searched in parts.
QString DicaPesquisaNome() {
    return QStringLiteral("Para pesquisar a palavra em qualquer lugar do texto \r\ndigite  a tecla \";\" "
                          "(ponto e virgula) antes da palavra a ser pesquisada.");
}

// Creates a check box at the end of the given row; it starts unchecked, so no such filter is on
// until the user clicks it.
QCheckBox *Check(QWidget *pai, QHBoxLayout *l, const QString &nome, const QString &texto) {
    auto *c = new QCheckBox(texto, pai);
    c->setObjectName(nome);
    l->addWidget(c);
    return c;
}

} // namespace

// Installs the vertical layout on pnlCentro that the derived constructors rely on through
// pnlCentro->layout(). It has to exist before they add anything, and it has to remain a
// QVBoxLayout because the order search casts it to that type.
TFrmPesquisaBase::TFrmPesquisaBase(QWidget *parent, const QString &caption, const QString &titulo)
    : TFrmBaseConfirmarCancelar(parent) {
    setWindowTitle(caption);
    btnConfirmar->setText(QStringLiteral("&Confirmar"));
    btnCancelar->setText(QStringLiteral("Cancela&r"));
    auto *l = new QVBoxLayout(pnlCentro);
    pnTitulo = new QLabel(titulo, pnlCentro);
    pnTitulo->setObjectName(QStringLiteral("pnTitulo"));
    l->addWidget(pnTitulo);
}

// Records the grid for later use by the searches, makes a double click confirm the dialog and
// appends the grid to the layout. Its place depends on when it is called: widgets already added
// stand above the grid, those added afterwards, such as totals or navigation buttons, stand below
// it.
void TFrmPesquisaBase::LigarGrid(QTableView *g) {
    grid = g;
    connect(g, &QTableView::doubleClicked, this, [this] { BtnConfirmarClick(); });
    pnlCentro->layout()->addWidget(g);
}

// FDM is created in the initialiser list because the grid made in the body takes the address of
// its QUERY1. Nothing is loaded here; the entity list and a possible first search wait for
// FormShow().
TFrmLocalizaEmpenho::TFrmLocalizaEmpenho(const TContextoAnexos &ctx, QWidget *parent)
    : TFrmPesquisaBase(parent, QStringLiteral("QUVA 8.0 - Pesquisa de empenhos - COLARE - ZUVGO"),
                       QStringLiteral("   PESQUISA EMPENHO")),
      FDM(std::make_unique<TdmLocalizaEmpenho>(ctx)) {
    setObjectName(QStringLiteral("FrmLocalizaEmpenho"));
    auto *criterios = new QWidget(pnlCentro);
    auto *f = new QFormLayout(criterios);
    edemp = Edit(criterios, f, QStringLiteral("edemp"), QStringLiteral("N.º Emp."));
    // In these masks 9 stands for a digit and the part after the semicolon is the character shown
    // for a blank. text() drops the blanks but keeps the separators, so an untouched edit with
    // this mask reads "/" and an untouched date reads "//", not an empty string.
    edtnumlic = Edit(criterios, f, QStringLiteral("edtnumlic"), QStringLiteral("Num.Licit."),
                     QStringLiteral("999999/99;_"));
    edtContrato = Edit(criterios, f, QStringLiteral("edtContrato"), QStringLiteral("Nº Contrato"),
                       QStringLiteral("9999/99;_"));
    edprodu = Edit(criterios, f, QStringLiteral("edprodu"), QStringLiteral("Histórico do Emp. Contendo"));
    edData = Edit(criterios, f, QStringLiteral("edData"), QStringLiteral("Data Empenho De"),
                  QStringLiteral("99/99/9999;_"));
    eddatafim = Edit(criterios, f, QStringLiteral("eddatafim"), QStringLiteral("Até"),
                     QStringLiteral("99/99/9999;_"));
    cbEmpresa = new QComboBox(criterios);
    cbEmpresa->setObjectName(QStringLiteral("cbEmpresa"));
    f->addRow(QStringLiteral("Entidade"), cbEmpresa);
    EdFuncional = Edit(criterios, f, QStringLiteral("EdFuncional"), QStringLiteral("Funcional"),
                       QStringLiteral("99.999.9999.9999.9999;_"));
    EdCategoria = Edit(criterios, f, QStringLiteral("EdCategoria"), QStringLiteral("Categ.Econômica"),
                       QStringLiteral("9.9.99.99.99;_"));
    EdNome = Edit(criterios, f, QStringLiteral("EdNome"), QStringLiteral("Fornecedor (Nome)"));
    edINSMF = Edit(criterios, f, QStringLiteral("edINSMF"), QStringLiteral("CNPJ/CPF (com formatação)"));
    for (QLineEdit *e : {edprodu, EdNome, edINSMF})
        EmMaiusculas(e);
    auto *checks = new QHBoxLayout;
    CheckORC = Check(criterios, checks, QStringLiteral("CheckORC"), QStringLiteral("Orçamentária"));
    ChecKEXTRA = Check(criterios, checks, QStringLiteral("ChecKEXTRA"), QStringLiteral("Extras"));
    CHECKRESTOS = Check(criterios, checks, QStringLiteral("CHECKRESTOS"), QStringLiteral("Restos à Pagar"));
    chpago = Check(criterios, checks, QStringLiteral("chpago"), QStringLiteral("Pagos"));
    chApagar = Check(criterios, checks, QStringLiteral("chApagar"), QStringLiteral("A Pagar"));
    chliq = Check(criterios, checks, QStringLiteral("chliq"), QStringLiteral("Liq"));
    chAliq = Check(criterios, checks, QStringLiteral("chAliq"), QStringLiteral("A Liq"));
    auto *procura = new QPushButton(QStringLiteral("&Pesquisar"), criterios);
    procura->setObjectName(QStringLiteral("BtnProcura"));
    checks->addWidget(procura);
    f->addRow(checks);
    pnlCentro->layout()->addWidget(
        new QLabel(QStringLiteral("PREENCHA O CAMPO DESEJADO E PRESSIONE <ENTER> PARA "
                                  "LOCALIZAR OU CLIQUE NO BOTÃO <PESQUISAR>"),
                   pnlCentro));
    pnlCentro->layout()->addWidget(criterios);
    // The fourth-phase adjustment (AJUSTE_AUDESP) stays hidden; amounts as money.
    const QString dinheiro = QStringLiteral("#,#0.00");
    // The first list pairs a dataset field with its column caption, in display order; the second
    // gives a display format by field name. A field named in the second list has to match the name
    // used in the first for the format to reach its column.
    LigarGrid(CriarGridResultado(pnlCentro, QStringLiteral("gridpesquisa"), &FDM->QUERY1,
                                 {{"NEMPG", "Empenho"},
                                  {"TPEM", "Tipo"},
                                  {"EMPRESA", "Entidade"},
                                  {"PROC", "Processo"},
                                  {"NUMPED", "Pedido"},
                                  {"FICHA", "Ficha"},
                                  {"DATAE", "Data"},
                                  {"NOME", "Nome"},
                                  {"VADEM", "Valor"},
                                  {"VAPAG", "Pago"},
                                  {"ANULA", "Anulado"},
                                  {"VALIQ", "Liquidado"},
                                  {"DTPAG", "Data Pagto"},
                                  {"DESCO", "Desconto"},
                                  {"CODLO", "Local"},
                                  {"CFPRO", "Funcional"},
                                  {"CATEC", "Categ. Econômica"},
                                  {"ORDCRE", "Ordem de Crédito"},
                                  {"PKEMP", "PKEMP"},
                                  {"BALCO", "Plano"},
                                  {"CODIF", "Fornecedor"},
                                  {"VINGRUPO", "Vinculo Grupo"},
                                  {"VINCODIGO", "Vinculo Codigo"},
                                  {"FONINDUSO", "Fonte Iduso"},
                                  {"FONGRUPO", "Fonte Grupo"},
                                  {"FONCODIGO", "Fonte Código"},
                                  {"FONTE_DETALHE", "FONTE_DETALHE"},
                                  {"FONTE_STN", "FONTE_STN"},
                                  {"CONVENIO", "CONVENIO"},
                                  {"CONTRATO", "CONTRATO"},
                                  {"HISTORICO", "Histórico"},
                                  {"BALCO_DEBITO", "PLANO DEBITO"},
                                  {"BALCO_CREDITO", "PLANO CREDITO"},
                                  {"LICMOD", "Licitação"},
                                  {"OBS_DIVERSAS", "Observações Diversas"}},
                                 {{"VADEM", dinheiro},
                                  {"VAPAG", dinheiro},
                                  {"ANULA", dinheiro},
                                  {"DESCO", dinheiro}}));
    lblTotais = new QLabel(pnlCentro);
    lblTotais->setObjectName(QStringLiteral("lblTotais"));
    pnlCentro->layout()->addWidget(lblTotais);
    // The lambda drops the checked flag that clicked carries, which Procurar() does not take.
    connect(procura, &QPushButton::clicked, this, [this] { Procurar(); });
    for (QLineEdit *e : {edemp, edtnumlic, edtContrato, edprodu, edData, eddatafim, EdFuncional, EdCategoria,
                         EdNome, edINSMF}) {
        // A masked edit tells Enter only once its mask is filled: there Enter searches as it stands, a
        // part typed or the edit left blank.
        if (!e->inputMask().isEmpty())
            e->installEventFilter(new TEnterConfirma(e, [this] { Procurar(); }));
        else
            connect(e, &QLineEdit::returnPressed, this, [this] { Procurar(); });
    }
    // clicked is emitted for a user's click and not for setChecked(), so code may set these boxes
    // without starting a search. Each click searches at once with the criteria as they then stand.
    for (QCheckBox *c : {CheckORC, ChecKEXTRA, CHECKRESTOS, chpago, chApagar, chliq, chAliq})
        connect(c, &QCheckBox::clicked, this, [this] { Procurar(); });
}

// Fills the entity list each time the form is shown and then searches at once if a commitment
// number is already in the edit, as when a caller set it beforehand. The search comes last because
// it reads the entity selected here.
void TFrmLocalizaEmpenho::FormShow() {
    TFrmPesquisaBase::FormShow();
    QStringList itens;
    int atual = -1;
    // Fills three things together: the texts shown, the values behind them in m_valores, and the
    // index to select. Procurar() looks up m_valores with the combo's index, so both lists must
    // keep the same order.
    FDM->preencheComboEntidade(itens, m_valores, atual);
    // The old items go first, or a second showing of the form would append the list again and the
    // indexes would no longer match m_valores.
    cbEmpresa->clear();
    cbEmpresa->addItems(itens);
    cbEmpresa->setCurrentIndex(atual);
    FDM->formActivate();
    if (!edemp->text().trimmed().isEmpty())
        Procurar();
}

namespace {

// A date typed that is no day would drop out of a search's criteria and the search would run as if it
// had been left blank: the first such date is told by its caption, with the focus on it.
bool DataRecusada(const QList<QPair<QLineEdit *, QString>> &datas) {
    for (const auto &[edit, rotulo] : datas) {
        // Blank and invalid are kept apart: an untouched mask still holds its slashes and would
        // not parse as a date, yet it only means no filter. A typed 31/02/2024 is not blank and is
        // no day, so it is refused.
        if (!DataVazia(edit->text()) && !LerDataDigitada(edit->text()).isValid()) {
            ExibeMensagem(QStringLiteral("'%1' não é uma data válida para o campo '%2'.")
                              .arg(edit->text().trimmed(), rotulo),
                          TMsgDlgType::mtWarning, mbOK);
            edit->setFocus();
            return true;
        }
    }
    return false;
}

// A whole number typed that is none (the edit left blank is no filter): told naming the field, with the
// focus on it, and true, so nothing is searched (a search for it would find nothing and say nothing).
// `oQue` names what the field holds: "número", "código".
bool InteiroRecusado(QLineEdit *edit, const QString &oQue, const QString &rotulo) {
    const QString texto = edit->text().trimmed();
    // Blank counts as accepted from the start, and only a non-blank text lets toInt() overwrite
    // the flag. So "" and "12" pass, while "12a" is refused, and so is "3000000000", which does
    // not fit a 32-bit int.
    bool ok = texto.isEmpty();
    if (!ok)
        texto.toInt(&ok);
    if (ok)
        return false;
    ExibeMensagem(QStringLiteral("'%1' não é um %2 válido para o campo '%3'.").arg(texto, oQue, rotulo),
                  TMsgDlgType::mtWarning, mbOK);
    edit->setFocus();
    return true;
}

} // namespace

// Checks the typed values first and leaves the filters and the current result untouched if one is
// refused. Then it copies every criterion into FDM->filtros, runs the search and rebuilds the
// totals line. A criterion added to the form has to be copied here too, or the search will not see
// it.
void TFrmLocalizaEmpenho::Procurar() {
    if (InteiroRecusado(edemp, QStringLiteral("número"), QStringLiteral("N.º Emp.")))
        return;
    if (DataRecusada({{edData, QStringLiteral("Data Empenho De")}, {eddatafim, QStringLiteral("Até")}}))
        return;
    TFiltros &f = FDM->filtros;
    f.empenho = edemp->text();
    f.numLicit = edtnumlic->text();
    f.contrato = edtContrato->text();
    f.historicoEmp = edprodu->text();
    f.dtEmpDe = edData->text();
    f.dtEmpAte = eddatafim->text();
    f.cbEmpresaIndex = cbEmpresa->currentIndex();
    // With nothing selected the index is -1, and value() then gives a default value instead of
    // reading outside the list. The index is passed on as well, in cbEmpresaIndex.
    f.empresa = m_valores.value(cbEmpresa->currentIndex());
    // their blanks are the search's one-character wildcards
    f.funcional = TextoMascarado(*EdFuncional);
    f.catec = TextoMascarado(*EdCategoria);
    f.nomeFornecedor = EdNome->text();
    f.cpfCnpj = edINSMF->text();
    f.orcamentarios = CheckORC->isChecked();
    f.extras = ChecKEXTRA->isChecked();
    f.restos = CHECKRESTOS->isChecked();
    f.pagos = chpago->isChecked();
    f.aPagar = chApagar->isChecked();
    f.liquidados = chliq->isChecked();
    f.aLiquidar = chAliq->isChecked();
    FDM->procurar();
    // Query2 carries the totals of the search, while QUERY1 feeds the grid. It has to be read
    // after procurar(), otherwise the label would describe the previous search.
    auto &t = FDM->Query2;
    lblTotais->setText(QStringLiteral("Encontrados: %1   Valor Empenhado: %2   Valor Pago: %3")
                           .arg(t.FieldByName(QStringLiteral("QUANT")).AsString(),
                                FormatCurr(QStringLiteral("#,0.00"),
                                           t.FieldByName(QStringLiteral("VADEM")).AsCurrency()),
                                FormatCurr(QStringLiteral("#,0.00"),
                                           t.FieldByName(QStringLiteral("VAPAG")).AsCurrency())));
    grid->setFocus();
}

// Besides building the widgets, this constructor holds the rules that keep the two ranges, dates
// and supplier codes, in order as the user leaves each edit. FDM comes before the body because the
// grid is bound to its cdsPesq; m_ctx is kept for the year and for opening the other search
// dialogs.
TFrmPesqPedido::TFrmPesqPedido(const TContextoAnexos &ctx, QWidget *parent)
    : TFrmPesquisaBase(parent, QStringLiteral("Pesquisa de Pedidos"),
                       QStringLiteral("   PESQUISA DE PEDIDOS")),
      FDM(std::make_unique<TPesqPedido>(ctx)), m_ctx(ctx) {
    setObjectName(QStringLiteral("FrmPesqPedido"));
    auto *criterios = new QWidget(pnlCentro);
    auto *f = new QFormLayout(criterios);
    EDPEDIDO = Edit(criterios, f, QStringLiteral("EDPEDIDO"), QStringLiteral("Pedido"));
    // The limit also cuts text set by code, so the number NormalizaPedido() writes back has to fit
    // in eight characters to stay whole.
    EDPEDIDO->setMaxLength(8);
    DtIni =
        Edit(criterios, f, QStringLiteral("DtIni"), QStringLiteral("De:"), QStringLiteral("99/99/9999;_"));
    DtFim =
        Edit(criterios, f, QStringLiteral("DtFim"), QStringLiteral("Até:"), QStringLiteral("99/99/9999;_"));
    Defor = Edit(criterios, f, QStringLiteral("Defor"), QStringLiteral("Fornecedor Do"));
    AteFor = Edit(criterios, f, QStringLiteral("AteFor"), QStringLiteral("Até "));
    // Captures by reference, which is sound because the lambda is called only within this
    // constructor and is not stored in a connection.
    auto botaoFornecedor = [&](const char *nome) {
        auto *b = new QPushButton(QStringLiteral("Fornecedores..."), criterios);
        b->setObjectName(QLatin1String(nome));
        b->setToolTip(QStringLiteral("Consulta tabela de fornecedores"));
        return b;
    };
    auto *btnFor = botaoFornecedor("BtnForDo");
    auto *btnForAte = botaoFornecedor("BtnForAte");
    auto *linhaFor = new QHBoxLayout;
    linhaFor->addWidget(btnFor);
    linhaFor->addWidget(btnForAte);
    f->addRow(linhaFor);
    // The pattern accepts an empty text, so a blank supplier edit still emits editingFinished when
    // it is left. The validator restrains typing, not setText(), so a code brought from the
    // supplier search is not filtered by it.
    for (QLineEdit *e : {Defor, AteFor})
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    EdCentroCusto = Edit(criterios, f, QStringLiteral("EdCentroCusto"), QStringLiteral("Centro de Custo"));
    auto *btnCC = new QPushButton(QStringLiteral("Centro de Custo..."), criterios);
    btnCC->setObjectName(QStringLiteral("BtnCentroCusto"));
    f->addRow(btnCC);
    EdDestino =
        Edit(criterios, f, QStringLiteral("EdDestino"), QStringLiteral("Unidade / Setor (descrição)"));
    auto *btnDest = new QPushButton(QStringLiteral("Destino..."), criterios);
    btnDest->setObjectName(QStringLiteral("BtnLocDestino"));
    f->addRow(btnDest);
    chTodasEntidade = new QCheckBox(QStringLiteral("Mostrar pedidos de todas Entidades"), criterios);
    chTodasEntidade->setObjectName(QStringLiteral("chTodasEntidade"));
    chTodasEntidade->setChecked(true);
    CkBoxFiltraExercVigente = new QCheckBox(QStringLiteral("Filttra o Exercício do Ano Vigente "), criterios);
    CkBoxFiltraExercVigente->setObjectName(QStringLiteral("CkBoxFiltraExercVigente"));
    f->addRow(chTodasEntidade);
    f->addRow(CkBoxFiltraExercVigente);
    auto *procura = new QPushButton(QStringLiteral("&Pesquisar"), criterios);
    procura->setObjectName(QStringLiteral("BTNPROCURA"));
    f->addRow(procura);
    pnlCentro->layout()->addWidget(criterios);
    LigarGrid(CriarGridResultado(pnlCentro, QStringLiteral("DBGrid1"), &FDM->cdsPesq,
                                 {{"EMPRESA", "Entidade"},
                                  {"NUMPED", "Número"},
                                  {"DATPED", "Data"},
                                  {"NOME", "Fornecedor"},
                                  {"CONDPGTO", "Condição de Pgto"},
                                  {"NCCUSTO", "Centro de Custo"},
                                  {"DESTI", "Unidade / Setor"},
                                  {"USUARIO", "Usuário"},
                                  {"TOTPED", "Total do Pedido"},
                                  {"PEDIDO_EMPENHAR", "Saldo à Empenhar"}},
                                 {{"PEDIDO_EMPENHAR", QStringLiteral("#,#0.00;-#,#0.00")}}));
    // A view does not take ownership of its delegate, so the grid is given as the parent to have
    // it deleted with the grid.
    grid->setItemDelegate(new TDelegateLinhasPesquisa(grid));
    // Enter confirms the order as a double click does.
    grid->installEventFilter(new TEnterConfirma(grid, [this] { BtnConfirmarClick(); }));
    auto *navegacao = new QHBoxLayout;
    // One row per navigation button: object name, text, hint and the dataset method it calls.
    // Another button needs only another row here.
    const struct {
        const char *nome, *texto, *dica;
        void (TClientDataSet::*mover)();
    } botoes[] = {{"BtnPrimeiro", "|<", "Primeiro Registro", &TClientDataSet::First},
                  {"BtnAnterior", "<", "Registro Anterior", &TClientDataSet::Prior},
                  {"BtnProximo", ">", "Próximo Registro", &TClientDataSet::Next},
                  {"BtnUltimo", ">|", "Último Registro", &TClientDataSet::Last}};
    for (const auto &b : botoes) {
        auto *btn = new QPushButton(QLatin1String(b.texto), pnlCentro);
        btn->setObjectName(QLatin1String(b.nome));
        btn->setToolTip(QString::fromUtf8(b.dica));
        navegacao->addWidget(btn);
        // The method pointer is copied into the lambda, since botoes is local and gone by the time
        // a button is clicked.
        connect(btn, &QPushButton::clicked, this, [this, mover = b.mover] {
            // Before the first search the dataset may be closed, and the buttons then do nothing.
            if (FDM->cdsPesq.Active())
                (FDM->cdsPesq.*mover)();
        });
    }
    stbRegistro = new QLabel(QStringLiteral(" Registro 0 de 0"), pnlCentro);
    stbRegistro->setObjectName(QStringLiteral("stbRegistro"));
    navegacao->addStretch(1);
    navegacao->addWidget(stbRegistro);
    // addLayout() belongs to the box layout and not to the general QLayout that layout() returns,
    // hence the cast to the type the base constructor installed.
    static_cast<QVBoxLayout *>(pnlCentro->layout())->addLayout(navegacao);
    // Follows the grid's current row so the "Registro x de y" text changes with it. If the grid
    // has no such model the connection is skipped and the text is refreshed only by Procurar().
    if (auto *m = TDataSetTableModel::DoGrid(grid))
        connect(m, &TDataSetTableModel::CurrentRowChanged, this, [this] { MostrarPosicao(); });
    connect(procura, &QPushButton::clicked, this, [this] { Procurar(); });
    connect(EDPEDIDO, &QLineEdit::editingFinished, this,
            [this] { EDPEDIDO->setText(TPesqPedido::NormalizaPedido(EDPEDIDO->text(), m_ctx.Exercicio)); });
    // Digits and the year's slash only; the arrows move between the controls; Enter writes the number
    // out in full, then searches.
    NavegarComSetas(EDPEDIDO, false, QStringLiteral("0123456789/"));
    connect(EDPEDIDO, &QLineEdit::returnPressed, this, [this] {
        // returnPressed comes before the editingFinished of the same key press, so without this
        // line the search would read the number as typed. The normalising then runs again on its
        // own result and has to leave a complete number unchanged.
        EDPEDIDO->setText(TPesqPedido::NormalizaPedido(EDPEDIDO->text(), m_ctx.Exercicio));
        Procurar();
    });
    // The period's end is never before its start.
    auto fimAntes = [this] {
        // True only when both dates are valid and the end is earlier: 10/03/2024 to 05/03/2024
        // gives true, the same day twice gives false. A blank or invalid date gives false, so no
        // correction is based on it.
        const QDate ini = LerDataDigitada(DtIni->text()), fim = LerDataDigitada(DtFim->text());
        return ini.isValid() && fim.isValid() && fim < ini;
    };
    // Leaving the start fills a blank end and silently pulls forward an earlier one. With a start
    // of 10/03/2024, an end that is blank or 05/03/2024 becomes 10/03/2024, while 15/03/2024
    // stays. A date only partly typed does not satisfy its mask and emits no editingFinished, so
    // Procurar() checks the dates once more.
    connect(DtIni, &QLineEdit::editingFinished, this, [this, fimAntes] {
        if (DataVazia(DtFim->text()) || fimAntes())
            DtFim->setText(DtIni->text());
    });
    // Here the user typed the end itself, so a correction is announced before the end is set to
    // the start and the focus is put back on it. Leaving the start makes the same correction
    // without a message.
    connect(DtFim, &QLineEdit::editingFinished, this, [this, fimAntes] {
        if (!fimAntes())
            return;
        TDialogRequest r;
        r.Type = TMsgDlgType::mtWarning;
        r.Title = QStringLiteral("Atenção");
        r.Text = QStringLiteral("Data Final deverá ser maior ou igual a Data Inicial! Verifique!");
        TDialogsFactory::Executar(r);
        DtFim->setText(DtIni->text());
        DtFim->setFocus();
    });
    // A code that names no supplier opens the supplier search; the range's end is never below its start.
    auto ajustarAte = [this] {
        // Compares as numbers, because as text "10" would sort before "9". If either code is blank
        // or too large for an int its flag is false and the range is left alone; 50 to 20 becomes
        // 50 to 50.
        bool okDe = false, okAte = false;
        const int de = Defor->text().toInt(&okDe), ate = AteFor->text().toInt(&okAte);
        if (okDe && okAte && ate < de)
            AteFor->setText(Defor->text());
    };
    // The order matters: the supplier search may replace the code, so the end is filled and
    // compared only afterwards. If 50 exists and the end is blank, the end becomes 50. If the
    // search is cancelled, the typed code stays in the edit.
    connect(Defor, &QLineEdit::editingFinished, this, [this, ajustarAte] {
        if (!Defor->text().trimmed().isEmpty() && !FDM->FornecedorExiste(Defor->text()))
            EscolherFornecedor(Defor);
        if (AteFor->text().trimmed().isEmpty())
            AteFor->setText(Defor->text());
        ajustarAte();
    });
    connect(AteFor, &QLineEdit::editingFinished, this, [this, ajustarAte] {
        if (!AteFor->text().trimmed().isEmpty() && !FDM->FornecedorExiste(AteFor->text()))
            EscolherFornecedor(AteFor);
        ajustarAte();
    });
    connect(btnFor, &QPushButton::clicked, this, [this] { EscolherFornecedor(Defor); });
    connect(btnForAte, &QPushButton::clicked, this, [this] { EscolherFornecedor(AteFor); });
    // The last argument is where the focus goes after a choice, leading from the cost centre to
    // the destination and from there to the search button.
    connect(btnCC, &QPushButton::clicked, this,
            [this] { EscolherCodigo(TTipoPesquisaCodigo::CentroCusto, EdCentroCusto, EdDestino); });
    connect(btnDest, &QPushButton::clicked, this,
            [this, procura] { EscolherCodigo(TTipoPesquisaCodigo::Destino, EdDestino, procura); });
}

void TFrmPesqPedido::FormShow() {
    TFrmPesquisaBase::FormShow();
    CkBoxFiltraExercVigente->setText(
        QStringLiteral("Filttra o Exercício do Ano Vigente [%1]").arg(m_ctx.Exercicio));
    EDPEDIDO->setFocus();
}

// Stores the all-entities choice when the form closes. A failure reported as EZuvError is shown
// but does not stop the closing: the base FormClose() still runs and can set the action.
void TFrmPesqPedido::FormClose(TCloseAction &action) {
    try {
        TPesqPedido::GravarPTE(chTodasEntidade->isChecked());
    } catch (const EZuvError &e) {
        ExibeMensagem(TfrmAppException::TextoErro(e), TMsgDlgType::mtWarning, mbOK);
    }
    TFrmPesquisaBase::FormClose(action);
}

// Opens the supplier search and copies the code of its current row. The dialog can be confirmed
// before any search or with no rows, so the dataset must be open and not empty before the field is
// read; otherwise the edit keeps its text. The focus returns to the edit in either case.
void TFrmPesqPedido::EscolherFornecedor(QLineEdit *e) {
    TFrmpesqFor dlg(m_ctx, this);
    if (dlg.ShowModal() == mrOk && dlg.FDM->QueryFor.Active() && !dlg.FDM->QueryFor.IsEmpty())
        e->setText(dlg.FDM->QueryFor.FieldByName(QStringLiteral("CODIF")).AsString());
    e->setFocus();
}

// Has three outcomes: cancelled, nothing changes; confirmed on a row, its code goes into the edit
// and the focus to proximo; confirmed without a row, the edit is cleared and focused. proximo is
// used unchecked, so callers must pass a widget.
void TFrmPesqPedido::EscolherCodigo(TTipoPesquisaCodigo tipo, QLineEdit *e, QWidget *proximo) {
    Tfrmpesquisa dlg(m_ctx, tipo, this);
    if (dlg.ShowModal() != mrOk)
        return;
    // Refers to a dataset owned by the dialog, so it is valid only until this method returns and
    // the dialog is destroyed.
    auto &q = dlg.FDM->query1;
    if (q.Active() && !q.IsEmpty()) {
        // The field holding the code depends on the kind of search, so its name is asked of the
        // data object instead of being fixed here.
        e->setText(q.FieldByName(dlg.FDM->CampoResultado()).AsString());
        proximo->setFocus();
    } else {
        e->clear();
        e->setFocus();
    }
}

// Refuses an invalid date before touching the filters, then copies the criteria, searches and
// moves the focus to the grid, where Enter confirms the current order.
void TFrmPesqPedido::Procurar() {
    if (DataRecusada({{DtIni, QStringLiteral("De")}, {DtFim, QStringLiteral("Até")}}))
        return;
    TFiltrosPedido &f = FDM->filtros;
    f.Pedido = EDPEDIDO->text();
    f.DtIni = DtIni->text();
    f.DtFim = DtFim->text();
    f.Defor = Defor->text();
    f.AteFor = AteFor->text();
    f.CentroCusto = EdCentroCusto->text();
    f.Destino = EdDestino->text();
    f.TodasEntidades = chTodasEntidade->isChecked();
    f.FiltraExercicio = CkBoxFiltraExercVigente->isChecked();
    FDM->Pesquisar();
    // Called directly so that the position text is right even when the search does not lead to a
    // change of current row.
    MostrarPosicao();
    grid->setFocus();
}

// A closed dataset is shown as 0 of 0, without asking it for a record number or count.
void TFrmPesqPedido::MostrarPosicao() {
    auto &q = FDM->cdsPesq;
    stbRegistro->setText(q.Active() ? QStringLiteral(" Registro %1 de %2").arg(q.RecNo()).arg(q.RecordCount())
                                    : QStringLiteral(" Registro 0 de 0"));
}

// Beyond the search itself, this form shows the activities of the supplier on the current row and
// formats and checks the typed document. The title given to the base is the product name, and
// TDM::CaptionForm() is then applied to the form.
TFrmpesqFor::TFrmpesqFor(const TContextoAnexos &ctx, QWidget *parent)
    : TFrmPesquisaBase(parent, TDM::NomeProduto(), QStringLiteral("   PESQUISA FORNECEDOR")),
      FDM(std::make_unique<TPesqFornecedor>(ctx)) {
    setObjectName(QStringLiteral("FrmpesqFor"));
    TDM::CaptionForm(this);
    auto *criterios = new QWidget(pnlCentro);
    auto *f = new QFormLayout(criterios);
    ednome = Edit(criterios, f, QStringLiteral("ednome"),
                  QStringLiteral("NOME - Digite o nome e pressione <ENTER>"));
    ednome->setToolTip(DicaPesquisaNome());
    EDTCNPJ = Edit(criterios, f, QStringLiteral("EDTCNPJ"), QStringLiteral("CNPJ/CPF e pressione <ENTER>"));
    EmMaiusculas(ednome);
    EmMaiusculas(EDTCNPJ);
    EDTCNPJ->installEventFilter(new TEditDocumento(EDTCNPJ));
    EDCODIGO = Edit(criterios, f, QStringLiteral("EDCODIGO"), QStringLiteral("CÓDIGO"));
    EDFANT = Edit(criterios, f, QStringLiteral("EDFANT"), QStringLiteral("NOME FANTASIA"));
    edtBanco = Edit(criterios, f, QStringLiteral("edtBanco"), QStringLiteral("BANCO"));
    edtBanco->setMaxLength(3);
    edtAgencia = Edit(criterios, f, QStringLiteral("edtAgencia"), QStringLiteral("AGÊNCIA"));
    edtAgencia->setMaxLength(6);
    edtConta = Edit(criterios, f, QStringLiteral("edtConta"), QStringLiteral("CONTA"));
    edtConta->setMaxLength(15);
    CheckTipo = new QComboBox(criterios);
    CheckTipo->setObjectName(QStringLiteral("CheckTipo"));
    // Procurar() sends the position of the chosen item, not its text: 0 for all, 1 for contract, 2
    // for agreement, 3 for CRC. Reordering the items or inserting one changes what the search
    // receives.
    CheckTipo->addItems({QStringLiteral("Todos"), QStringLiteral("Apenas com Contrato"),
                         QStringLiteral("Apenas com Convênio"), QStringLiteral("Apenas com CRC")});
    f->addRow(QStringLiteral(" Tipos: "), CheckTipo);
    rgBloq = new QComboBox(criterios);
    rgBloq->setObjectName(QStringLiteral("rgBloq"));
    // Also passed by position, from 0 for all to 3 for blocked with warning only, so the order is
    // part of the contract with the search.
    rgBloq->addItems({QStringLiteral("Todos"), QStringLiteral("Não Bloqueados"), QStringLiteral("Bloqueados"),
                      QStringLiteral("Bloqueado só Aviso")});
    f->addRow(QStringLiteral(" Filtro Bloqueio: "), rgBloq);
    auto *procura = new QPushButton(QStringLiteral("&Pesquisar"), criterios);
    procura->setObjectName(QStringLiteral("BTNPROCURA"));
    f->addRow(procura);
    f->addRow(new QLabel(
        QStringLiteral("Digitando <PONTO E VIRGULA> e a palavra a ser pesquisada a pesquisa será em "
                       "qualquer parte do nome. \nExemplo: ;CASA;AZUL"),
        criterios));
    pnlCentro->layout()->addWidget(criterios);
    LigarGrid(CriarGridResultado(pnlCentro, QStringLiteral("gridpesquisa"), &FDM->QueryFor,
                                 {{"CODIF", "Código"},
                                  {"NOMEFOR", "Nome Fornecedor"},
                                  {"NOMFOR_FANT", "Nome Fantasia"},
                                  {"INSMF", "CNPJ/CPF"},
                                  {"CEPCI", "Cidade"},
                                  {"ENDER", "Endereço"},
                                  {"TELEF", "Telefone"},
                                  {"OBSER", "OBSER"},
                                  {"BANCO", "Banco"},
                                  {"AGENC", "Agência"},
                                  {"CONTA", "Conta"}}));
    // The order search's row colours; a CNPJ or CPF whose check digits fail is marked in red.
    grid->setItemDelegate(new TDelegateLinhasPesquisa(grid, [g = grid](const QModelIndex &i) {
        auto *m = TDataSetTableModel::DoGrid(g);
        return m && i.column() == m->ColumnOf(QStringLiteral("INSMF")) &&
               TPesqFornecedor::DocumentoMarcado(i.data(Qt::DisplayRole).toString());
    }));
    connect(procura, &QPushButton::clicked, this, [this] { Procurar(); });
    // Enter leaves the edit for "&Pesquisar" and searches: the document is formatted and checked
    // first, so the search finds it as it is stored.
    for (QLineEdit *e : {ednome, EDTCNPJ, EDCODIGO, EDFANT})
        connect(e, &QLineEdit::returnPressed, this, [this] {
            // An invalid document is announced but does not stop the search, as SairCnpj() reports
            // nothing back. When the focus then leaves the edit, SairCnpj() runs again, finds the
            // text it has just remembered and returns, so the message does not appear twice.
            SairCnpj();
            Procurar();
        });
    auto *atividades = new QGroupBox(QStringLiteral("Atividades do Fornecedor"), pnlCentro);
    auto *la = new QVBoxLayout(atividades);
    auto *gridAtividades = CriarGridResultado(atividades, QStringLiteral("gridAtividades"),
                                              &FDM->CdsDesfor_Atividades, {{"CODATIV", "Descrição"}});
    // A double click or Enter on an activity confirms the supplier, as on the supplier grid.
    connect(gridAtividades, &QTableView::doubleClicked, this, [this] { BtnConfirmarClick(); });
    for (QTableView *g : {grid, gridAtividades})
        g->installEventFilter(new TEnterConfirma(g, [this] { BtnConfirmarClick(); }));
    la->addWidget(gridAtividades);
    pnlCentro->layout()->addWidget(atividades);
    // Reopens the activities for each newly current supplier, which keeps the lower grid in step
    // with the upper one.
    if (auto *m = TDataSetTableModel::DoGrid(grid))
        connect(m, &TDataSetTableModel::CurrentRowChanged, this, [this] { FDM->AbrirAtividades(); });
    connect(EDTCNPJ, &QLineEdit::editingFinished, this, [this] { SairCnpj(); });
    // activated is emitted when the user picks an item, not when code sets the index, so only a
    // choice made by hand starts a search.
    connect(CheckTipo, &QComboBox::activated, this, [this] { Procurar(); });
}

void TFrmpesqFor::FormShow() {
    TFrmPesquisaBase::FormShow();
    ednome->setFocus();
}

// Formats the document and shows an error if it is invalid. It is called both on leaving the edit
// and on Enter in the name, document, code or trade name edit, so it must cope with being run
// twice in a row; an empty edit needs no check.
void TFrmpesqFor::SairCnpj() {
    // A text already checked as it stands is not checked again.
    if (EDTCNPJ->text().isEmpty() || EDTCNPJ->text() == m_documentoVerificado)
        return;
    const auto d = TPesqFornecedor::FormataDocumento(EDTCNPJ->text());
    if (!d.Valido) {
        TDialogRequest r;
        r.Type = TMsgDlgType::mtError;
        r.Title = QStringLiteral("Atenção");
        r.Text = d.Cnpj ? QStringLiteral("CNPJ Inválido !!!") : QStringLiteral("CPF Inválido !!!");
        TDialogsFactory::Executar(r);
    }
    // The formatted text is written back and remembered even when the document is invalid. The
    // warning is therefore given once for that text, and the user can still search with it.
    EDTCNPJ->setText(d.Texto);
    m_documentoVerificado = d.Texto;
}

// The code must be a whole number or blank; the other criteria go to FDM as typed. The two combos
// are passed as indexes, matching the order in which their items were added.
void TFrmpesqFor::Procurar() {
    if (InteiroRecusado(EDCODIGO, QStringLiteral("código"), QStringLiteral("CÓDIGO")))
        return;
    TCriteriosFornecedor &c = FDM->criterios;
    c.Nome = ednome->text();
    c.CnpjCpf = EDTCNPJ->text();
    c.Codigo = EDCODIGO->text();
    c.Fantasia = EDFANT->text();
    c.Banco = edtBanco->text();
    c.Agencia = edtAgencia->text();
    c.Conta = edtConta->text();
    c.Tipo = CheckTipo->currentIndex();
    c.Bloqueio = rgBloq->currentIndex();
    FDM->Pesquisar();
    grid->setFocus();
}

// One form serves several coded tables: tipo is handed to the data object, which decides the title
// and, through CampoResultado(), the field a caller reads.
Tfrmpesquisa::Tfrmpesquisa(const TContextoAnexos &ctx, TTipoPesquisaCodigo tipo, QWidget *parent)
    : TFrmPesquisaBase(parent, QStringLiteral("Pesquisa..."), QStringLiteral("   PESQUISA...")),
      FDM(std::make_unique<TPesquisaCodigo>(ctx, tipo)) {
    setObjectName(QStringLiteral("frmpesquisa"));
    // Replaces the provisional title given to the base, because FDM does not exist yet while the
    // base constructor runs.
    pnTitulo->setText(FDM->Titulo());
    auto *criterios = new QWidget(pnlCentro);
    auto *f = new QFormLayout(criterios);
    editNome =
        Edit(criterios, f, QStringLiteral("editNome"),
             QStringLiteral("Descrição (Pesquisa avançada digite ponto e virgula antes da palavra \";\")"));
    editNome->setToolTip(DicaPesquisaNome());
    editCodigo = Edit(criterios, f, QStringLiteral("editCodigo"), QStringLiteral("Código"));
    CkValidos = new QCheckBox(QStringLiteral("Somente Válidos"), criterios);
    CkValidos->setObjectName(QStringLiteral("CkValidos"));
    CkValidos->setChecked(true);
    // Hiding the box does not uncheck it. Outside the states covered by these four tests it stays
    // checked and out of reach, so Procurar() keeps asking for valid records only.
    CkValidos->setVisible(UsaTCE_MT(ctx.Estado) || UsaTCE_MA(ctx.Estado) || UsaTCE_RR(ctx.Estado) ||
                          UsaTCE_PB(ctx.Estado));
    f->addRow(CkValidos);
    auto *procura = new QPushButton(QStringLiteral("&Pesquisar"), criterios);
    procura->setObjectName(QStringLiteral("btnProcura"));
    f->addRow(procura);
    pnlCentro->layout()->addWidget(criterios);
    // No columns are listed here, unlike in the other searches, since the fields vary with the
    // kind of table being searched.
    grid = CriarGridResultado(pnlCentro, QStringLiteral("grid"), &FDM->query1, {});
    grid->setItemDelegate(new TDelegateLinhasPesquisa(grid));
    pnlCentro->layout()->addWidget(grid);
    connect(procura, &QPushButton::clicked, this, [this] { Procurar(); });
    connect(editNome, &QLineEdit::returnPressed, this, [this] { Procurar(); });
    // Leaving the code searches, empty or not.
    connect(editCodigo, &QLineEdit::editingFinished, this, [this] { Procurar(); });
}

// Passes the criteria as arguments, where the other searches with typed criteria fill a structure
// in FDM first.
void Tfrmpesquisa::Procurar() {
    FDM->Pesquisar(editNome->text(), editCodigo->text(), CkValidos->isChecked());
    // Makes every column visible after a search, as a column hidden earlier would otherwise stay
    // hidden. The model is tested before its column count is read, so a grid without a model skips
    // the loop.
    for (int c = 0; grid->model() && c < grid->model()->columnCount(); ++c)
        grid->setColumnHidden(c, false);
    grid->setFocus();
}

// Has no criteria to type: the button only repeats the filtering that FormShow() does on opening.
TFrmPesquisarDadosEnviados::TFrmPesquisarDadosEnviados(const TContextoAnexos &ctx, QWidget *parent)
    : TFrmPesquisaBase(parent, QStringLiteral("Pesquisar Receitas/Despesas Covid-19 (Envio COLARE)"),
                       QStringLiteral("   PESQUISAR RECEITAS/DESPESAS COVID-19 ENVIADAS AO COLARE")),
      FDM(std::make_unique<TDMPesquisarDadosEnviados>(ctx)) {
    setObjectName(QStringLiteral("FrmPesquisarDadosEnviados"));
    resize(778, 413);
    auto *btn = new QPushButton(QStringLiteral("Pesquisar"), pnlCentro);
    btn->setObjectName(QStringLiteral("btnFiltrarRecDesCovid19"));
    pnlCentro->layout()->addWidget(btn);
    LigarGrid(CriarGridResultado(pnlCentro, QStringLiteral("grdRecDesCovid19"),
                                 &FDM->qryPesquisarRecDesCovid19,
                                 {{"ID", "Chave Quva"},
                                  {"DATAENVIO", "Data de Envio"},
                                  {"MES", "Mês Ref. Envio"},
                                  {"ANO", "Ano Ref. Envio"},
                                  {"IDCOLARE", "Chave Colare"},
                                  {"RECIBO_ENVIO", "Recibo do Envio"}}));
    connect(btn, &QPushButton::clicked, this, [this] { FDM->filtrarRecDesCovid19(); });
}

// Runs the listing and then the filtering, so the form opens with its data already requested. The
// button repeats just the second step.
void TFrmPesquisarDadosEnviados::FormShow() {
    TFrmPesquisaBase::FormShow();
    FDM->listarRecDesCovid19();
    FDM->filtrarRecDesCovid19();
}

// The radio buttons are generated from LayoutsRetificaveis(), so a layout added there appears here
// without further change. None is checked at first, which IndiceLayout() reports as -1.
TFrmPesquisarSolicRetificacao::TFrmPesquisarSolicRetificacao(const TContextoAnexos &ctx, QWidget *parent)
    : TFrmPesquisaBase(parent, QStringLiteral("Pesquisar Solicitações de Retificação"),
                       QStringLiteral("   PESQUISAR SOLICITAÇÕES DE RETIFICAÇÃO")),
      FDM(std::make_unique<TDMPesquisarSolicRetificacao>(ctx)) {
    setObjectName(QStringLiteral("FrmPesquisarSolicRetificacao"));
    resize(1188, 514);
    auto *grupo = new QGroupBox(QStringLiteral("Tipo de Layout"), pnlCentro);
    grupo->setObjectName(QStringLiteral("rgpTipoLayout"));
    auto *g = new QGridLayout(grupo);
    int i = 0;
    for (const auto &l : LayoutsRetificaveis()) {
        // Radio buttons with the same parent exclude one another by default, so at most one layout
        // is checked without a button group.
        auto *r = new QRadioButton(QString::fromUtf8(l.Item), grupo);
        // Fills four columns row by row: item 3 goes to row 0, column 3, item 4 to row 1, column
        // 0, and item 5 to row 1, column 1.
        g->addWidget(r, i / 4, i % 4);
        connect(r, &QRadioButton::clicked, this, [this] { Filtrar(); });
        // Kept in the order of LayoutsRetificaveis(), so a position in this list is also the
        // position of the layout there. IndiceLayout() depends on that.
        rgpTipoLayout << r;
        ++i;
    }
    pnlCentro->layout()->addWidget(grupo);
    auto *btn = new QPushButton(QStringLiteral("Pesquisar"), pnlCentro);
    btn->setObjectName(QStringLiteral("btnFiltrarRetificacao"));
    pnlCentro->layout()->addWidget(btn);
    LigarGrid(CriarGridResultado(pnlCentro, QStringLiteral("grdRetificacao"),
                                 &FDM->qryPesquisarSolicRetificacao,
                                 {{"ID", "Chave Retificação"},
                                  {"ID_COLARE", "Chave Colare Envio"},
                                  {"MES_RETIF", "Mês Ref. Retificação"},
                                  {"ANO_RETIF", "Ano Ref. Retificação"},
                                  {"TIPO_RETIF", "Tipo Retificação"},
                                  {"MOTIVO_RETIF", "Motivo Retificação"},
                                  {"ID_COLARE_RETIF", "Chave Colare Retificação"},
                                  {"DT_ENVIO_RETIF", "Data Envio Retificação"},
                                  {"EMPRESA", "Entidade"},
                                  {"EMPRESANOME", "Nome Entidade"},
                                  {"NUMLIC", "Chave Licitação"},
                                  {"PROCLIC", "Processo Licitatório"},
                                  {"PROCESSOADMINISTRATIVO", "Processo Administrativo"},
                                  {"CONTRATO", "Chave Contrato (Inicial)"},
                                  {"NUMERO_CONTRATO", "Nro. Contrato (Inicial)"},
                                  {"DATA_CONTRATO", "Dt. Assi. Contrato (Inicial)"},
                                  {"PKEMP", "Chave Empenho"},
                                  {"NEMPG", "Nro. Empenho"},
                                  {"DATA_EMPENHO", "Dt. Empenho"},
                                  {"CONTRATO_ADT", "Chave Contrato (Aditivo)"},
                                  {"TERMO", "Termo Aditivo"},
                                  {"DATA_TERMO", "Dt. Termo Aditivo"}}));
    connect(btn, &QPushButton::clicked, this, [this] { Filtrar(); });
}

// Gives the position of the checked button, or -1 when none is checked, as when the form opens.
// Filtrar() passes -1 on unchanged, so filtrarSolicRetificacao() has to accept it.
int TFrmPesquisarSolicRetificacao::IndiceLayout() const {
    for (int i = 0; i < rgpTipoLayout.size(); ++i)
        if (rgpTipoLayout[i]->isChecked())
            return i;
    return -1;
}

void TFrmPesquisarSolicRetificacao::Filtrar() {
    FDM->filtrarSolicRetificacao(IndiceLayout());
}

// Lists first and filters afterwards, with the layout still checked if the form is shown again.
// Later clicks on a layout or on the button go through Filtrar() alone.
void TFrmPesquisarSolicRetificacao::FormShow() {
    TFrmPesquisaBase::FormShow();
    FDM->listarSolicRetificacao();
    Filtrar();
}
