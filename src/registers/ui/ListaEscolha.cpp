/*
 * Builds a pick list over a dataset that the caller supplies. The constructor sets up the title
 * and the grid, and LigarGrid then puts a model on that grid. The choice ends in the inherited
 * BtnConfirmarClick or BtnCancelarClick, whichever widget or key started it.
 */
#include "registers/ui/ListaEscolha.h"

#include "foundation/ui/ConfiguraVisual.h"
#include "foundation/ui/DataSetTableModel.h"

#include <QKeyEvent>
#include <QVBoxLayout>

TFrmListaEscolha::TFrmListaEscolha(const QString &titulo, QWidget *parent)
    : TFrmBaseConfirmarCancelar(parent) {
    resize(620, 440);
    btnConfirmar->setText(QStringLiteral("&Confirmar"));
    btnCancelar->setText(QStringLiteral("Cancela&r"));
    m_layCentro = new QVBoxLayout(pnlCentro);
    PnTitulo = new QLabel(titulo, pnlCentro);
    PnTitulo->setObjectName(QStringLiteral("PnTitulo"));
    PnTitulo->setStyleSheet(QStringLiteral("font-weight: bold;"));
    gridpesquisa = new QTableView(pnlCentro);
    gridpesquisa->setObjectName(QStringLiteral("gridpesquisa"));
    gridpesquisa->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridpesquisa->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_layCentro->addWidget(PnTitulo);
    m_layCentro->addWidget(gridpesquisa, 1);
    connect(gridpesquisa, &QTableView::doubleClicked, this, [this] { BtnConfirmarClick(); });
    // Return pressed in the grid reaches the grid first, so the filter catches it there, ahead of
    // the grid's own key handling.
    gridpesquisa->installEventFilter(this);
}

void TFrmListaEscolha::LigarGrid(TClientDataSet *ds, const QList<QPair<QString, QString>> &titulos) {
    auto *m = TDataSetTableModel::Ligar(gridpesquisa, ds);
    m->SetReadOnly(true);
    for (const auto &[campo, titulo] : titulos) {
        const int c = m->ColumnOf(campo);
        // A negative column means there is nothing to label, so that title is skipped.
        if (c >= 0)
            m->setHeaderData(c, Qt::Horizontal, titulo, Qt::DisplayRole);
    }
    ConfiguradorVisual()->ConfigurarGrid(gridpesquisa, TTipoVisualGrid::PadraoSelecionaLinha);
}

bool TFrmListaEscolha::eventFilter(QObject *watched, QEvent *event) {
    if (watched == gridpesquisa && event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(event)->key();
        // Key_Enter is the keypad's key, Key_Return the main one; returning true keeps the grid
        // from acting on it too.
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            BtnConfirmarClick();
            return true;
        }
    }
    return TFrmBaseConfirmarCancelar::eventFilter(watched, event);
}

void TFrmListaEscolha::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        BtnCancelarClick();
        return;
    }
    TFrmBaseConfirmarCancelar::keyPressEvent(event);
}
