/*
 * Provides the base of the register windows: a title, a row of action buttons, a read-only grid
 * and a panel of fields built through the Adicionar methods. LigarDados binds a dataset to the
 * grid; moving in it calls MostrarRegistro, which copies the current row into the widgets, and
 * GravarCampos copies them back while the dataset is being edited or inserted. Registrar ties each
 * field name to its widget in m_campos, the map that showing, saving and leaving a field share.
 * ModoNavegacao and ModoEdicao switch the controls between browsing and typing.
 */
#include "registers/ui/FrmRegistro.h"

#include "foundation/core/DM.h"
#include "foundation/ui/DataSetTableModel.h"
#include "foundation/ui/EdicaoForm.h"
#include "foundation/core/Dialogs.h"
#include "foundation/core/ErrosBanco.h"
#include "platform/ValueText.h"
#include "registers/ui/Digitacao.h"
#include "platform/report/ReportFormat.h"

#include <QFormLayout>
#include <QGroupBox>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// An amount as the grid and the balances show it, and as the user may type it back.
const QString kFormatoValor = QStringLiteral("#,0.00;-#,0.00");

} // namespace

// Runs acao and turns anything derived from std::exception into a message. The caller gets no sign
// of the failure, so whoever needs a result must keep it in a variable of its own, as eventFilter
// does with ok.
void TFrmRegistro::Protegido(const std::function<void()> &acao) {
    // A button's or a key's work never lets an error out of the event loop: it is told, and the
    // window stays as it was, usable.
    // A silent abort shows nothing; a database text is shown in Portuguese.
    try {
        acao();
    } catch (const std::exception &e) {
        if (const QString texto = TfrmAppException::TextoErro(e); !texto.isEmpty())
            ExibeMensagem(texto, TMsgDlgType::mtError, mbOK);
    }
}

TFrmRegistro::TFrmRegistro(const QString &titulo, QWidget *parent) : TFrmBaseZUVGO(parent) {
    resize(900, 600);
    auto *lay = new QVBoxLayout(this);
    lblTitulo = new QLabel(titulo, this);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    QFont f = lblTitulo->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    lblTitulo->setFont(f);
    lay->addWidget(lblTitulo);

    auto *botoes = new QHBoxLayout;
    // Creates a button and appends it to the row at once, so the order of the calls below is the
    // order on screen. The object name lets other code find the button.
    auto botao = [&](const char *nome, const QString &texto) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nome));
        botoes->addWidget(b);
        return b;
    };
    btnIncluir = botao("btnIncluir", QStringLiteral("&Inserir"));
    btnAlterar = botao("btnAlterar", QStringLiteral("&Alterar"));
    btnExcluir = botao("btnExcluir", QStringLiteral("&Excluir"));
    btnImprimir = botao("btnImprimir", QStringLiteral("Im&primir"));
    btnConfirmar = botao("btnConfirmar", QStringLiteral("&Confirmar"));
    btnCancelar = botao("btnCancelar", QStringLiteral("Cancela&r"));
    btnSair = botao("btnSair", QStringLiteral("Sair (Esc)"));
    botoes->addStretch(1);
    lay->addLayout(botoes);

    grdRegistros = new QTableView(this);
    grdRegistros->setObjectName(QStringLiteral("grdRegistros"));
    grdRegistros->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdRegistros->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdRegistros->setTextElideMode(Qt::ElideRight);
    lay->addWidget(grdRegistros, 1);

    pnlCampos = new QWidget(this);
    pnlCampos->setObjectName(QStringLiteral("pnlCampos"));
    m_grade = new QGridLayout(pnlCampos);
    lay->addWidget(pnlCampos);

    // The actions go through Protegido because they run straight from the event loop, where an
    // escaping exception could not be handled.
    connect(btnIncluir, &QPushButton::clicked, this, [this] { Protegido([this] { Inserir(); }); });
    connect(btnAlterar, &QPushButton::clicked, this, [this] { Protegido([this] { Alterar(); }); });
    connect(btnExcluir, &QPushButton::clicked, this, [this] { Protegido([this] { Excluir(); }); });
    connect(btnImprimir, &QPushButton::clicked, this, [this] { Protegido([this] { Imprimir(); }); });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { Protegido([this] { Confirmar(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { Protegido([this] { Cancelar(); }); });
    connect(btnSair, &QPushButton::clicked, this, [this] { close(); });
    // A double click is a shortcut for the change button and obeys its enabled state, so it does
    // nothing while that button is disabled.
    connect(grdRegistros, &QTableView::doubleClicked, this, [this] {
        if (btnAlterar->isEnabled())
            Protegido([this] { Alterar(); });
    });
    TDM::CaptionForm(this);
}

// Makes a widget take part in showing, saving and key handling; one placed in the panel without
// this call is ignored by all three. Names are stored in upper case, so lookups must use upper
// case too. The caption loses its spaces and final colon for use in messages: " Valor: " becomes
// "Valor".
void TFrmRegistro::Registrar(const QString &campo, const QString &rotulo, QWidget *w) {
    w->setObjectName(QStringLiteral("edt") + campo);
    w->installEventFilter(this);
    QString nome = rotulo.trimmed();
    if (nome.endsWith(u':'))
        nome.chop(1);
    m_rotulos.insert(campo.toUpper(), nome.trimmed());
    m_campos.insert(campo.toUpper(), w);
    m_ordem << w;
}

// Lays cells out three to a row, each taking a label column and a content column. The fifth cell
// has n = 4 and lands in row 1, with its label in column 2 and its content in column 3. Columns 0
// to 5 are thus taken, and AdicionarSaldos uses column 6.
void TFrmRegistro::Celula(const QString &rotulo, QWidget *conteudo, QWidget *nomeada) {
    const int n = m_celulas++;
    auto *l = new QLabel(rotulo, pnlCampos);
    l->setBuddy(nomeada);
    m_grade->addWidget(l, n / 3, (n % 3) * 2);
    m_grade->addWidget(conteudo, n / 3, (n % 3) * 2 + 1);
}

void TFrmRegistro::Adicionar(const QString &campo, const QString &rotulo, QWidget *w) {
    Celula(rotulo, w, w);
    Registrar(campo, rotulo, w);
}

// A largura of zero or less sets no limit, which leaves Qt's default maximum length.
QLineEdit *TFrmRegistro::NovoEdit(int largura) {
    auto *e = new QLineEdit(pnlCampos);
    if (largura > 0)
        e->setMaxLength(largura);
    return e;
}

QLineEdit *TFrmRegistro::AdicionarEdit(const QString &campo, const QString &rotulo, int largura) {
    QLineEdit *e = NovoEdit(largura);
    Adicionar(campo, rotulo, e);
    return e;
}

// Puts several edits side by side under one label, in a single cell. Each is registered under its
// own field but with the same caption, so an error message names the group. The label's shortcut
// goes to the first edit; value(0) gives null for an empty list instead of failing.
QList<QLineEdit *> TFrmRegistro::AdicionarEdits(const QString &rotulo, const QList<QPair<QString, int>> &campos) {
    QList<QLineEdit *> edits;
    auto *linha = new QWidget(pnlCampos);
    auto *lay = new QHBoxLayout(linha);
    lay->setContentsMargins(0, 0, 0, 0);
    for (const auto &[campo, largura] : campos) {
        QLineEdit *e = NovoEdit(largura);
        e->setParent(linha);
        lay->addWidget(e);
        Registrar(campo, rotulo, e);
        edits << e;
    }
    Celula(rotulo, linha, edits.value(0));
    return edits;
}

// Membership in m_valores is what makes a field an amount: MostrarRegistro then formats it and
// GravarCampos checks it as currency instead of plain text.
QLineEdit *TFrmRegistro::AdicionarValor(const QString &campo, const QString &rotulo) {
    QLineEdit *e = AdicionarEdit(campo, rotulo);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_valores.insert(campo.toUpper());
    return e;
}

// The blank item at index 0 means no value. Each item must begin with its two-character code,
// because only those two characters are saved and compared.
QComboBox *TFrmRegistro::AdicionarCombo(const QString &campo, const QString &rotulo,
                                        const QStringList &itens) {
    auto *c = new QComboBox(pnlCampos);
    c->addItem(QString());
    c->addItems(itens);
    Adicionar(campo, rotulo, c);
    return c;
}

// The leading two digits are the stored value: picking "03 - MARÇO" in a combo saves "03".
QStringList TFrmRegistro::Meses() {
    return {
        QStringLiteral("01 - JANEIRO"), QStringLiteral("02 - FEVEREIRO"), QStringLiteral("03 - MARÇO"),
        QStringLiteral("04 - ABRIL"),   QStringLiteral("05 - MAIO"),      QStringLiteral("06 - JUNHO"),
        QStringLiteral("07 - JULHO"),   QStringLiteral("08 - AGOSTO"),    QStringLiteral("09 - SETEMBRO"),
        QStringLiteral("10 - OUTUBRO"), QStringLiteral("11 - NOVEMBRO"),  QStringLiteral("12 - DEZEMBRO")};
}

// Binds the grid to ds and shows only the listed columns, in the listed order. A null ds removes
// the model and blanks the fields. The registered fields need not be among the columns, since
// MostrarRegistro looks them up in the dataset by name.
void TFrmRegistro::LigarDados(TClientDataSet *ds, const QList<QPair<QString, QString>> &colunas) {
    m_ds = ds;
    if (!ds) {
        grdRegistros->setModel(nullptr);
        MostrarRegistro();
        return;
    }
    auto *m = TDataSetTableModel::Ligar(grdRegistros, ds);
    m->SetReadOnly(true);
    QStringList visiveis;
    for (const auto &[campo, titulo] : colunas)
        visiveis << campo;
    // the same columns and titles after a save, which opens the dataset again
    m->MostrarSomente(grdRegistros, visiveis);
    for (const auto &[campo, titulo] : colunas) {
        const int c = m->ColumnOf(campo);
        // A listed column that the dataset does not have is passed over, so one list can serve
        // datasets that differ slightly.
        if (c < 0)
            continue;
        m->setHeaderData(c, Qt::Horizontal, titulo, Qt::DisplayRole);
        // Amounts read as the balances panel and the printed totals show them.
        const TFieldType tipo = ds->Fields(c).DataType();
        if (tipo == TFieldType::ftCurrency || tipo == TFieldType::ftFloat) {
            m->setHeaderData(c, Qt::Horizontal, kFormatoValor, TDataSetTableModel::ColumnFormatRole);
            m->setHeaderData(c, Qt::Horizontal, int(Qt::AlignRight), TDataSetTableModel::ColumnAlignmentRole);
        }
    }
    m_colunas = colunas;
    OrdenarColunas();
    AjustarColunas();
    connect(m, &QAbstractItemModel::rowsInserted, this, [this] { AjustarColunas(); });
    // A reset happens when the dataset is opened again and can undo the header's arrangement, so
    // order and widths are both applied anew.
    connect(m, &QAbstractItemModel::modelReset, this, [this] {
        OrdenarColunas();
        AjustarColunas();
    });
    connect(m, &QAbstractItemModel::dataChanged, this, [this] { AjustarColunas(); });
    // During an edit the widgets hold text not yet saved to the dataset. Refreshing them then
    // would overwrite what the user is typing, so both dataset signals are ignored until the edit
    // ends.
    connect(ds, &TClientDataSet::Scrolled, this, [this] {
        if (!EmEdicao())
            MostrarRegistro();
    });
    connect(ds, &TClientDataSet::DataChanged, this, [this] {
        if (!EmEdicao())
            MostrarRegistro();
    });
    MostrarRegistro();
}

// Without a dataset model on the grid there is nothing to arrange, and the call has no effect.
void TFrmRegistro::OrdenarColunas() {
    // The columns in the order of their titles' list, also after the dataset is opened again.
    auto *m = TDataSetTableModel::DoGrid(grdRegistros);
    if (!m)
        return;
    QStringList campos;
    for (const auto &[campo, titulo] : m_colunas)
        campos << campo;
    m->OrdenarColunas(grdRegistros, campos);
}

// With a viewport 900 wide the limit is 300: a column whose contents need 420 gets 300, and one
// with contents of 50 and a title of 80 gets 80. A viewport of 300 would give 100, so the floor of
// 160 applies.
void TFrmRegistro::AjustarColunas() {
    // Wide enough for the title and the values; a long text stops at a third of the grid and is
    // elided, its whole value in the cell's tooltip.
    const int maximo = std::max(160, grdRegistros->viewport()->width() / 3);
    QHeaderView *h = grdRegistros->horizontalHeader();
    for (int c = 0; c < h->count(); ++c) {
        if (grdRegistros->isColumnHidden(c))
            continue;
        // Must come before sectionSize is read below, as it is what sets the section to the width
        // of the contents.
        grdRegistros->resizeColumnToContents(c);
        const int titulo = h->sectionSizeHint(c);
        h->resizeSection(c, std::min(maximo, std::max(titulo, h->sectionSize(c))));
    }
}

bool TFrmRegistro::EmEdicao() const {
    return m_ds && (m_ds->State() == TDataSetState::dsEdit || m_ds->State() == TDataSetState::dsInsert);
}

// Fills every registered widget from the current row and clears those whose field is null or
// absent. A new record in an empty dataset may not count as a row, so the edit state is accepted
// too; otherwise the values already set in that record would not appear.
void TFrmRegistro::MostrarRegistro() {
    const bool temLinha = m_ds && m_ds->Active() && !m_ds->IsEmpty();
    for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it) {
        QString valor;
        if (m_ds && m_ds->Active() && (temLinha || EmEdicao())) {
            if (auto f = m_ds->FindField(it.key()))
                valor = f->IsNull()                   ? QString()
                        : m_valores.contains(it.key()) ? FormatCurr(kFormatoValor, f->AsCurrency())
                                                       : f->AsString().trimmed();
        }
        if (auto *e = qobject_cast<QLineEdit *>(it.value())) {
            e->setText(valor);
        } else if (auto *c = qobject_cast<QComboBox *>(it.value())) {
            // Falls back to the blank item when nothing matches. The comparison is textual on two
            // characters, so a stored "3" does not select "03 - MARÇO".
            int achado = 0;
            for (int i = 1; i < c->count(); ++i)
                if (!valor.isEmpty() && c->itemText(i).left(2) == valor)
                    achado = i;
            c->setCurrentIndex(achado);
        }
    }
    MostrarSaldos();
}

// Balances are labels only: they are refreshed with the record and are not touched by
// GravarCampos. A missing or null field shows as blank, not as zero.
void TFrmRegistro::MostrarSaldos() {
    const bool temLinha = m_ds && m_ds->Active() && (!m_ds->IsEmpty() || EmEdicao());
    for (const auto &[campo, l] : m_saldos) {
        auto f = temLinha ? m_ds->FindField(campo) : std::nullopt;
        l->setText(f && !f->IsNull() ? TReportFormat::Money(f->AsCurrency()) : QString());
    }
}

// Copies the widgets into the dataset's current record and does not post it. It answers false at
// the first refused value, and the fields already copied keep their new contents in the record.
// Outside an edit there is nothing to copy and the answer is true, so true does not mean that
// something was written.
bool TFrmRegistro::GravarCampos() {
    if (!EmEdicao())
        return true;
    for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it) {
        // A disabled widget is not the user's to change, so its field keeps the value it has in
        // the dataset.
        if (!it.value()->isEnabled())
            continue;
        auto f = m_ds->FindField(it.key());
        if (!f)
            continue;
        QString valor;
        if (auto *e = qobject_cast<QLineEdit *>(it.value()))
            valor = e->text().trimmed();
        else if (auto *c = qobject_cast<QComboBox *>(it.value()))
            valor = c->currentIndex() > 0 ? c->currentText().left(2) : QString();
        // Blank text is stored as null, not as an empty string or zero. It therefore skips the
        // checks below, and a required field has to be enforced elsewhere.
        if (valor.isEmpty()) {
            f->Clear();
            continue;
        }
        // A value the field cannot take is told under the caption the user sees, and the
        // focus goes back to it.
        const QString rotulo = m_rotulos.value(it.key());
        // ValorDigitadoRecusado returns an error text or an empty string, and c is used only in
        // the second case.
        if (m_valores.contains(it.key())) {
            // The registers keep amounts in cents, up to the 15 digits of their columns.
            Currency c;
            if (const QString erro = ValorDigitadoRecusado(valor, QStringLiteral("o campo '%1'").arg(rotulo),
                                                           kMaiorValorRegistro, &c);
                !erro.isEmpty()) {
                ExibeMensagem(erro, TMsgDlgType::mtError, mbOK);
                it.value()->setFocus();
                return false;
            }
            f->SetAsCurrency(c);
            continue;
        }
        // Here the field itself judges the text while converting it. Only EZuvError is answered
        // with a message at the field; any other exception goes up to the caller.
        try {
            f->SetAsString(valor);
        } catch (const EZuvError &) {
            ExibeMensagem(QStringLiteral("'%1' não é um valor válido para o campo '%2'.").arg(valor, rotulo),
                          TMsgDlgType::mtError, mbOK);
            it.value()->setFocus();
            return false;
        }
    }
    return true;
}

// Each title gets a label tied to its field in m_saldos, which MostrarSaldos walks through. The
// box stands to the right of the three cell pairs and spans eight rows.
void TFrmRegistro::AdicionarSaldos(const QList<QPair<QString, QString>> &valores) {
    auto *g = new QGroupBox(QStringLiteral("Saldos"), pnlCampos);
    g->setObjectName(QStringLiteral("gbSaldos"));
    auto *f = new QFormLayout(g);
    for (const auto &[campo, titulo] : valores) {
        auto *l = new QLabel(g);
        l->setObjectName(QStringLiteral("lblSaldo") + campo);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        f->addRow(titulo, l);
        m_saldos.append({campo, l});
    }
    m_grade->addWidget(g, 0, 6, 8, 1);
}

QToolButton *TFrmRegistro::AdicionarPesquisa(const QString &nome, const QString &dica,
                                             std::function<void()> acao) {
    // The row of lookup buttons is created with the first one, so windows without lookups have
    // none. Grid row 100 keeps it below the fields, however many are added later; Qt gives the
    // unused rows between no height.
    if (!m_layPesquisas) {
        m_layPesquisas = new QHBoxLayout;
        m_layPesquisas->addStretch(1);
        m_grade->addLayout(m_layPesquisas, 100, 0, 1, 6);
    }
    auto *b = new QToolButton(pnlCampos);
    b->setObjectName(nome);
    b->setText(dica);
    b->setToolTip(dica);
    b->setEnabled(false);
    // The stretch must remain last to keep the buttons on the left. The first button finds a count
    // of 1 and goes to index 0, the second finds 2 and goes to index 1.
    m_layPesquisas->insertWidget(m_layPesquisas->count() - 1, b);
    // The state is tested again at the click, because an enabled button alone does not prove that
    // the dataset is in an edit.
    connect(b, &QToolButton::clicked, this, [this, acao] {
        if (EmEdicao())
            acao();
    });
    m_pesquisas << b;
    return b;
}

// Writes to the widget only; the dataset receives the text when GravarCampos runs. Combos and
// unknown fields are silently ignored.
void TFrmRegistro::DefinirTexto(const QString &campo, const QString &texto) {
    if (auto *e = qobject_cast<QLineEdit *>(Campo(campo)))
        e->setText(texto);
}

// The exit button is enabled after the general switch-off, so the user can always leave while
// browsing; the Escape key depends on it as well. The final refresh replaces any text left in the
// widgets with the dataset's values.
void TFrmRegistro::ModoNavegacao() {
    DesabilitaEdicaoForm(this);
    btnSair->setEnabled(true);
    for (QToolButton *b : m_pesquisas)
        b->setEnabled(false);
    MostrarRegistro();
}

// The dataset should already be in edit or insert state when this is called: the refresh at the
// end shows the values of a new record in an empty dataset only in that state.
void TFrmRegistro::ModoEdicao() {
    HabilitaEdicaoForm(this);
    for (QToolButton *b : m_pesquisas)
        b->setEnabled(true);
    MostrarRegistro();
}

void TFrmRegistro::Focar(const QString &campo) {
    if (QWidget *w = Campo(campo))
        w->setFocus();
}

// Handles keys and focus for registered widgets only. Enter and Down go to the next control and Up
// to the previous one, but a combo keeps its arrows, which change its selection. Leaving a field
// during an edit calls SaidaCampo, and a false answer brings the focus back.
bool TFrmRegistro::eventFilter(QObject *watched, QEvent *event) {
    auto *w = qobject_cast<QWidget *>(watched);
    if (w && m_ordem.contains(w)) {
        if (event->type() == QEvent::KeyPress) {
            auto *k = static_cast<QKeyEvent *>(event);
            const bool combo = qobject_cast<QComboBox *>(w) != nullptr;
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter ||
                (k->key() == Qt::Key_Down && !combo)) {
                focusNextChild();
                return true;
            }
            if (k->key() == Qt::Key_Up && !combo) {
                focusPreviousChild();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut && EmEdicao() && !m_saindo) {
            // SaidaCampo may show a message or move the focus, which raises another FocusOut. The
            // flag keeps that one from starting a second check inside the first.
            m_saindo = true;
            const QString campo = m_campos.key(w);
            bool ok = true;
            // If SaidaCampo throws, Protegido shows the error and ok stays true, so the user is
            // not held in the field. The flag is also cleared, since the standard exceptions end
            // there.
            Protegido([&] { ok = SaidaCampo(campo); });
            m_saindo = false;
            if (!ok)
                w->setFocus();
        }
    }
    return TFrmBaseZUVGO::eventFilter(watched, event);
}

// Escape closes the window only while the exit button is enabled. Otherwise the key goes to the
// base class like any other.
void TFrmRegistro::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape && btnSair->isEnabled()) {
        close();
        return;
    }
    TFrmBaseZUVGO::keyPressEvent(event);
}
