/*
 * Lets the user pick a row of a dataset by typing part of it, then hands that row's code and name
 * to a callback. The factory makes a search object holding the dataset and field names, and each
 * search opens a modal window over them. Typing refilters the dataset, and confirming leaves its
 * current record as the answer. The dataset is shared with the caller, so the window keeps the
 * earlier filter on opening and puts it back when destroyed.
 */
#include "foundation/ui/Pesquisa.h"

#include "foundation/data/ClientDataSet.h"
#include "foundation/ui/ConfiguraVisual.h"
#include "foundation/ui/DataSetTableModel.h"
#include "foundation/ui/Dialogs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

TFrmPesquisaSimples::TFrmPesquisaSimples(TClientDataSet *dataSet, const QString &campoCodigo,
                                         const QString &campoNome, QWidget *parent)
    : TFrmBaseConfirmarCancelar(parent), m_ds(dataSet), m_campoCodigo(campoCodigo), m_campoNome(campoNome) {
    setObjectName(QStringLiteral("FrmPesquisaSimples"));
    setWindowTitle(QStringLiteral("Pesquisa"));
    resize(560, 420);
    auto *lay = new QVBoxLayout(pnlCentro);
    auto *lbl = new QLabel(QStringLiteral("Pesquisar:"), pnlCentro);
    edtPesquisa = new QLineEdit(pnlCentro);
    edtPesquisa->setObjectName(QStringLiteral("edtPesquisa"));
    lbl->setBuddy(edtPesquisa);
    grdPesquisa = new QTableView(pnlCentro);
    grdPesquisa->setObjectName(QStringLiteral("grdPesquisa"));
    lay->addWidget(lbl);
    lay->addWidget(edtPesquisa);
    lay->addWidget(grdPesquisa, 1);

    if (m_ds) {
        // Must be read before the first keystroke, since typing changes the dataset's filter and
        // the destructor restores from these two values.
        m_filtroAnterior = m_ds->Filter();
        m_filtradoAnterior = m_ds->Filtered();
        TDataSetTableModel::Ligar(grdPesquisa, m_ds);
        if (m_ds->Active())
            m_ds->First();
    }
    ConfiguradorVisual()->ConfigurarGrid(grdPesquisa, TTipoVisualGrid::PadraoSelecionaLinha);
    // A filter text that was kept but switched off is passed as an empty one, so only a filter in
    // force goes along with the typed text. Errors are shown here because an exception must not
    // leave a slot and cross Qt's event loop.
    connect(edtPesquisa, &QLineEdit::textChanged, this, [this](const QString &t) {
        try {
            FiltrarGrid(grdPesquisa, nullptr, t, m_filtradoAnterior ? m_filtroAnterior : QString());
        } catch (const EZuvError &e) {
            TDialogsFactory::Error(e.Message());
        }
    });
    connect(grdPesquisa, &QTableView::doubleClicked, this, [this] { BtnConfirmarClick(); });
    edtPesquisa->installEventFilter(this);
    grdPesquisa->installEventFilter(this);
}

TFrmPesquisaSimples::~TFrmPesquisaSimples() {
    // The pointer is null if the dataset was destroyed first. An exception leaving a destructor
    // ends the program, hence the catch-all below.
    if (m_ds && m_ds->Active()) {
        try {
            m_ds->SetFilterPredicate(nullptr);
            m_ds->SetFilter(m_filtroAnterior);
            m_ds->SetFiltered(m_filtradoAnterior);
        } catch (...) {
            // The dataset's own filter was valid before; nothing to report while closing.
        }
    }
}

// Reads the dataset's current record, not the grid's selection, so it also holds when the row was
// reached with the arrows from the filter box.
QString TFrmPesquisaSimples::CodigoAtual() const {
    if (!m_ds || !m_ds->Active() || m_ds->IsEmpty())
        return {};
    return m_ds->FieldByName(m_campoCodigo).AsString();
}

QString TFrmPesquisaSimples::NomeAtual() const {
    if (!m_ds || !m_ds->Active() || m_ds->IsEmpty())
        return {};
    return m_ds->FieldByName(m_campoNome).AsString();
}

void TFrmPesquisaSimples::BtnConfirmarClick() {
    // A filter that matches nothing leaves no current record; the base class is then not called
    // and the user can change the text.
    if (!m_ds || !m_ds->Active() || m_ds->IsEmpty()) {
        TDialogsFactory::Warning(QStringLiteral("Nenhum registro selecionado."));
        return;
    }
    TFrmBaseConfirmarCancelar::BtnConfirmarClick();
}

bool TFrmPesquisaSimples::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            BtnConfirmarClick();
            return true;
        }
        // Arrows in the filter move through the grid.
        if (watched == edtPesquisa && (k->key() == Qt::Key_Down || k->key() == Qt::Key_Up) && m_ds &&
            m_ds->Active()) {
            // Moves the dataset's cursor while the keyboard focus stays in the edit, so typing can
            // go on.
            if (k->key() == Qt::Key_Down)
                m_ds->Next();
            else
                m_ds->Prior();
            return true;
        }
    }
    return TFrmBaseConfirmarCancelar::eventFilter(watched, event);
}

namespace {

class TPesquisaSimples final : public IPesquisa {
public:
    TPesquisaSimples(TClientDataSet *ds, QString codigo, QString nome, QString titulo)
        : m_ds(ds), m_codigo(std::move(codigo)), m_nome(std::move(nome)), m_titulo(std::move(titulo)) {}
    bool Pesquisar(const TPesquisaCallback &callback) override {
        if (!m_ds)
            throw EZuvError(QStringLiteral("Pesquisa sem dados para exibir."));
        TFrmPesquisaSimples janela(m_ds, m_codigo, m_nome, QApplication::activeWindow());
        janela.setWindowTitle(m_titulo);
        if (janela.ShowModal() != mrOk)
            return false;
        // Read while the window still exists: its destructor restores the old filter, after which
        // another row may be current. The callback also runs before that, with the search filter
        // still on.
        const QString codigo = janela.CodigoAtual();
        const QString nome = janela.NomeAtual();
        if (callback)
            callback(codigo, nome);
        return true;
    }

private:
    QPointer<TClientDataSet> m_ds;
    QString m_codigo, m_nome, m_titulo;
};

class TJanelasPesquisa final : public IJanelasPesquisa {
public:
    std::shared_ptr<IPesquisa> Simples(TClientDataSet *dataSet, const QString &campoCodigo,
                                       const QString &campoNome, const QString &titulo) override {
        return std::make_shared<TPesquisaSimples>(dataSet, campoCodigo, campoNome, titulo);
    }
};

} // namespace

void InstalarJanelasPesquisa() {
    TPesquisaFactory::SetJanelas(std::make_shared<TJanelasPesquisa>());
}
