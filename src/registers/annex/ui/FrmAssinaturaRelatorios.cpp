/*
 * Shows and edits three report signers per entity: a grid of entities beside three panels filled
 * by hand from one row of cdsAssinaturas. Dataset signals run Mostrar, which copies the current
 * row into the panels; user edits go the other way through Gravar, one field at a time. Both raise
 * m_mostrando, so a write does not come back as a refresh. Alterar opens the panels, and a
 * successful Confirmar or Cancelar closes them again.
 */
#include "registers/annex/ui/FrmAssinaturaRelatorios.h"

#include "foundation/core/ErrosBanco.h"
#include "foundation/ui/ConfiguraVisual.h"
#include "foundation/ui/DataSetTableModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const char *const kPosicoes[] = {"ESQUERDA", "CENTRO", "DIREITA"};
const char *const kTitulos[] = {"Assinatura da esquerda", "Assinatura do centro", "Assinatura da direita"};

// Builds the column name for a panel: Campo("FAZ", 0) gives FAZ_ESQUERDA, Campo("CPF", 2) gives
// CPF_DIREITA. The position must be 0 to 2, the same index used for Paineis and kTitulos.
QString Campo(const char *prefixo, int posicao) {
    return QString::fromLatin1(prefixo) + QLatin1Char('_') + QString::fromLatin1(kPosicoes[posicao]);
}

} // namespace

TFrmAssinaturaRelatorios::TFrmAssinaturaRelatorios(QWidget *parent, TFDConnection *conexao)
    : TFrmBaseConfigura(parent) {
    setObjectName(QStringLiteral("FrmAssinaturaRelatorios"));
    setWindowTitle(QStringLiteral("Assinatura relatórios"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(1000, 440);
    m_dm = std::make_unique<TDMAssinaturaRelatorios>(nullptr, conexao);
    dsConfiguracao->SetDataSet(&m_dm->cdsAssinaturas);
    dsEntidades = new TDataSource(this);
    dsEntidades->SetDataSet(&m_dm->qryEntidades);

    // Header: the entity shown and the copy button next to "Alterar".
    auto *cab = qobject_cast<QHBoxLayout *>(pnlFrmBaseConfiguraCabecalho->layout());
    cab->insertWidget(0,
                      new QLabel(QStringLiteral("Assinaturas da entidade:"), pnlFrmBaseConfiguraCabecalho));
    lblEntidade = new QLabel(pnlFrmBaseConfiguraCabecalho);
    lblEntidade->setObjectName(QStringLiteral("lblEntidade"));
    cab->insertWidget(1, lblEntidade, 1);
    btnCopiar = new QPushButton(QStringLiteral("Copiar de outra entidade"), pnlFrmBaseConfiguraCabecalho);
    btnCopiar->setObjectName(QStringLiteral("btnCopiar"));
    cab->addWidget(btnCopiar);

    auto *centro = new QHBoxLayout(pnlFrmBaseConfiguraCentro);
    auto *entidades = new QGroupBox(QStringLiteral("Entidades"), pnlFrmBaseConfiguraCentro);
    auto *le = new QVBoxLayout(entidades);
    grdEntidades = new QTableView(entidades);
    grdEntidades->setObjectName(QStringLiteral("grdEntidades"));
    grdEntidades->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdEntidades->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdEntidades->verticalHeader()->hide();
    grdEntidades->setItemDelegate(new TZebraDelegate(grdEntidades, true));
    le->addWidget(grdEntidades);
    centro->addWidget(entidades, 1);
    for (int p = 0; p < 3; ++p) {
        TPainel &pn = Paineis[p];
        pn.Grupo = new QGroupBox(QString::fromUtf8(kTitulos[p]), pnlFrmBaseConfiguraCentro);
        pn.Grupo->setObjectName(QStringLiteral("pnlAssinatura") + QString::fromLatin1(kPosicoes[p]));
        auto *f = new QFormLayout(pn.Grupo);
        pn.Mostrar = new QCheckBox(QStringLiteral("Mostrar assinatura no relatório"), pn.Grupo);
        f->addRow(pn.Mostrar);
        pn.Redefinir = new QComboBox(pn.Grupo);
        f->addRow(QStringLiteral("Redefinir para:"), pn.Redefinir);
        pn.Nome = new QLineEdit(pn.Grupo);
        pn.Cargo = new QLineEdit(pn.Grupo);
        pn.Documento = new QLineEdit(pn.Grupo);
        f->addRow(QStringLiteral("Nome"), pn.Nome);
        f->addRow(QStringLiteral("Cargo"), pn.Cargo);
        f->addRow(QStringLiteral("Documento"), pn.Documento);
        centro->addWidget(pn.Grupo, 1);

        // toggled also fires on setChecked, which is why Mostrar blocks this signal while it loads
        // a row.
        connect(pn.Mostrar, &QCheckBox::toggled, this, [this, p](bool on) { Gravar(p, "FAZ", on); });
        const struct {
            QLineEdit *edit;
            const char *campo;
        } edits[] = {{pn.Nome, "NOME"}, {pn.Cargo, "CARGO"}, {pn.Documento, "CPF"}};
        // textEdited comes from the user's typing and not from setText, so replacing the text in
        // the handler does not call it again. e is captured by copy because the array ends with
        // this pass of the loop.
        for (const auto &e : edits)
            connect(e.edit, &QLineEdit::textEdited, this, [this, p, e](const QString &t) {
                // setText moves the cursor to the end: typing o inside "JO" gives "JOO" with the
                // cursor at 3, so it is put back to 2.
                const int cursor = e.edit->cursorPosition();
                e.edit->setText(t.toUpper()); // upper-case edits
                e.edit->setCursorPosition(cursor);
                Gravar(p, e.campo, t.toUpper());
            });
        connect(pn.Redefinir, &QComboBox::activated, this,
                [this, p] { TfrmAppException::Executar([this, p] { cboRedefinirAssinaturaChange(p); }); });
    }

    connect(btnAlterar, &QPushButton::clicked, this, [this] { btnAlterarClick(); });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { btnConfirmarClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
    connect(btnFechar, &QPushButton::clicked, this, [this] { close(); });
    connect(btnCopiar, &QPushButton::clicked, this,
            [this] { TfrmAppException::Executar([this] { btnCopiarClick(); }); });
    for (TClientDataSet *ds : {&m_dm->cdsAssinaturas, &m_dm->qryEntidades}) {
        connect(ds, &TClientDataSet::Scrolled, this, [this] { Mostrar(); });
        connect(ds, &TClientDataSet::DataChanged, this, [this] { Mostrar(); });
        connect(ds, &TClientDataSet::StateChanged, this, [this] { Mostrar(); });
    }
    dsConfiguracaoStateChange();
}

// dsEntidades is a child QObject, deleted only after this class's members are gone, and
// dsConfiguracao belongs to the base. Both outlive m_dm, so they are detached from its datasets
// first.
TFrmAssinaturaRelatorios::~TFrmAssinaturaRelatorios() {
    dsConfiguracao->SetDataSet(nullptr);
    dsEntidades->SetDataSet(nullptr);
}

// Pairs each office text with its code as item data. Mostrar finds the item by that code and
// cboRedefinirAssinaturaChange reads it back, so the combos must be filled before a row can be
// shown correctly. If the list of codes is shorter, value(i) gives an empty text.
void TFrmAssinaturaRelatorios::CarregarCargos() {
    const QStringList itens = TDMAssinaturaRelatorios::GetCargos(),
                      valores = TDMAssinaturaRelatorios::GetCargosValues();
    for (TPainel &pn : Paineis) {
        pn.Redefinir->clear();
        for (int i = 0; i < itens.size(); ++i)
            pn.Redefinir->addItem(itens[i], valores.value(i));
    }
}

void TFrmAssinaturaRelatorios::FormShow() {
    TFrmBaseConfigura::FormShow();
    CarregarCargos();
    SomenteLeitura(true);
    TfrmAppException::Executar([this] {
        m_dm->GetAssinaturasEntidades();
        TDataSetTableModel::Ligar(grdEntidades, &m_dm->qryEntidades);
        // Hides the columns other than Entidade in the view only; the dataset keeps its fields.
        if (auto *modelo = TDataSetTableModel::DoGrid(grdEntidades))
            for (int c = 0; c < modelo->columnCount(); ++c)
                grdEntidades->setColumnHidden(c, modelo->FieldName(c) != QStringLiteral("Entidade"));
        grdEntidades->horizontalHeader()->setStretchLastSection(true);
        m_dm->qryEntidades.First();
    });
    Mostrar();
    dsConfiguracaoStateChange();
}

// Enables or disables each panel through its group box. This is separate from the dataset state
// that Gravar tests, so the button handlers have to keep the two in step.
void TFrmAssinaturaRelatorios::SomenteLeitura(bool leitura) {
    for (TPainel &pn : Paineis)
        AtivaDesativa().AtivarDesativar(pn.Grupo, !leitura);
}

// Copies the current row into the panels, or clears them when the dataset is closed or empty. It
// returns at once while m_mostrando is set; otherwise a DataChanged raised by Gravar would reload
// the panels in the middle of the user's typing.
void TFrmAssinaturaRelatorios::Mostrar() {
    if (m_mostrando)
        return;
    m_mostrando = true;
    TClientDataSet &cds = m_dm->cdsAssinaturas;
    const bool temLinha = cds.Active() && !cds.IsEmpty();
    lblEntidade->setText(m_dm->qryEntidades.Active() && !m_dm->qryEntidades.IsEmpty()
                             ? m_dm->qryEntidades.FieldByName(QStringLiteral("Entidade")).AsString()
                             : QString());
    for (int p = 0; p < 3; ++p) {
        TPainel &pn = Paineis[p];
        const QSignalBlocker b1(pn.Mostrar), b2(pn.Redefinir);
        pn.Mostrar->setChecked(temLinha && cds.FieldByName(Campo("FAZ", p)).AsBoolean());
        pn.Nome->setText(temLinha ? cds.FieldByName(Campo("NOME", p)).AsString() : QString());
        pn.Cargo->setText(temLinha ? cds.FieldByName(Campo("CARGO", p)).AsString() : QString());
        pn.Documento->setText(temLinha ? cds.FieldByName(Campo("CPF", p)).AsString() : QString());
        // A TIPO that matches no item gives -1, which leaves the combo without a choice.
        const int tipo = temLinha ? pn.Redefinir->findData(cds.FieldByName(Campo("TIPO", p)).AsString()) : -1;
        pn.Redefinir->setCurrentIndex(tipo);
    }
    m_mostrando = false;
    dsConfiguracaoStateChange();
}

// Writes one panel field into the current row. Outside edit or insert state the change is dropped,
// and it is also dropped while Mostrar is loading, so loaded values are not written back.
void TFrmAssinaturaRelatorios::Gravar(int posicao, const char *campo, const QVariant &valor) {
    TClientDataSet &cds = m_dm->cdsAssinaturas;
    if (m_mostrando || (cds.State() != TDataSetState::dsEdit && cds.State() != TDataSetState::dsInsert))
        return;
    m_mostrando = true;
    cds.FieldByName(Campo(campo, posicao)).SetValue(valor);
    m_mostrando = false;
}

void TFrmAssinaturaRelatorios::btnAlterarClick() {
    if (GetManipulaRespostaMetodo()->Manipular(m_dm->Alterar()))
        SomenteLeitura(false);
    dsConfiguracaoStateChange();
}

// A refused save leaves the panels open for another try. Mostrar runs either way and, through its
// last call, also updates the buttons.
void TFrmAssinaturaRelatorios::btnConfirmarClick() {
    if (GetManipulaRespostaMetodo()->Manipular(m_dm->Salvar()))
        SomenteLeitura(true);
    Mostrar();
}

void TFrmAssinaturaRelatorios::btnCancelarClick() {
    if (GetManipulaRespostaMetodo()->Manipular(m_dm->Cancelar()))
        SomenteLeitura(true);
    Mostrar();
}

// The search passes the chosen code to the callback; a blank one changes nothing.
void TFrmAssinaturaRelatorios::btnCopiarClick() {
    m_dm->PesquisarEntidade([this](const QString &codigo, const QString &) {
        if (codigo.trimmed().isEmpty())
            return;
        GetManipulaRespostaMetodo()->Manipular(m_dm->CopiarAssinatura(codigo.trimmed()));
        Mostrar();
    });
}

// Stores the chosen office, then copies name, office and document from the signer found for the
// entity. TIPO is written first and stays even when no signer is found; the three texts are then
// left as they were. Outside edit state each Gravar does nothing, and Mostrar puts the combo back
// to the stored TIPO.
void TFrmAssinaturaRelatorios::cboRedefinirAssinaturaChange(int posicao) {
    TClientDataSet &cds = m_dm->cdsAssinaturas;
    if (!cds.Active() || cds.IsEmpty())
        return;
    const int cargo = Paineis[posicao].Redefinir->currentData().toString().toInt();
    const int entidade = cds.FieldByName(QStringLiteral("COD_EMPRESA")).AsString().trimmed().toInt();
    Gravar(posicao, "TIPO", cargo);
    std::unique_ptr<TAssinaturaRelatorio> a;
    m_dm->GetAssinaturaCargoEntidade(entidade, cargo, a);
    if (a && a->CodigoEntidade == entidade) {
        Gravar(posicao, "NOME", a->Nome);
        Gravar(posicao, "CARGO", a->Cargo);
        Gravar(posicao, "CPF", a->Documento);
    }
    Mostrar();
}

// The base runs first, so btnAlterar is read after any change made there. While that button is
// disabled the grid is too, which keeps the user on the same entity. The null test covers calls
// that come before the constructor has created the two widgets.
void TFrmAssinaturaRelatorios::dsConfiguracaoStateChange() {
    TFrmBaseConfigura::dsConfiguracaoStateChange();
    if (!btnCopiar || !grdEntidades)
        return;
    btnCopiar->setEnabled(btnAlterar->isEnabled());
    grdEntidades->setEnabled(btnAlterar->isEnabled());
}
