/*
 * Draws the tick column of a grid and sets which columns a grid shows. The delegate compares a
 * cell's field name with its own campo: other cells go to the zebra painting, matching ones get
 * the background and then a picture. Imagem picks the kind of picture, TImagensMarca::De turns it
 * into a shared pixmap and AreaImagem places it. The delegate and AplicarColunas both reach the
 * list through TDataSetTableModel::DoGrid, so the grid needs its model before either has an
 * effect.
 */
#include "court/transmissao/windows/MarcaEnviar.h"

#include "foundation/ui/DataSetTableModel.h"

#include <QHeaderView>
#include <QPainter>
#include <QTableView>

namespace {
QPixmap Desenhar(bool caixa, bool marca) {
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    // Without a box the pixmap stays fully transparent and marca is ignored.
    if (!caixa)
        return p;
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(90, 90, 90), 1));
    g.setBrush(Qt::white);
    g.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2, 2);
    if (marca) {
        g.setPen(QPen(QColor(0, 140, 70), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        g.drawPolyline(QPolygonF({QPointF(4, 8.5), QPointF(7, 11.5), QPointF(12.5, 4.5)}));
    }
    return p;
}
} // namespace

const QPixmap &TImagensMarca::Marcado() {
    // Built on the first call rather than at program start, because a QPixmap needs the GUI
    // application to exist.
    static const QPixmap p = Desenhar(true, true);
    return p;
}
const QPixmap &TImagensMarca::Desmarcado() {
    static const QPixmap p = Desenhar(true, false);
    return p;
}
const QPixmap &TImagensMarca::Transparente() {
    static const QPixmap p = Desenhar(false, false);
    return p;
}
// The pointers refer to the static pixmaps above, so callers must not delete them; null means
// there is nothing to draw.
const QPixmap *TImagensMarca::De(TImagemMarca m) {
    switch (m) {
    case TImagemMarca::Marcado:
        return &Marcado();
    case TImagemMarca::Desmarcado:
        return &Desmarcado();
    case TImagemMarca::Transparente:
        return &Transparente();
    case TImagemMarca::Nenhuma:
        break;
    }
    return nullptr;
}

TDelegateMarcaEnviar::TDelegateMarcaEnviar(QTableView *grid, TPosicao posicao, TEscolha escolha,
                                           QString campo)
    : TZebraDelegate(grid, true), m_grid(grid), m_posicao(posicao), m_escolha(std::move(escolha)),
      m_campo(std::move(campo)) {}

TImagemMarca TDelegateMarcaEnviar::Imagem(const QModelIndex &index) const {
    auto *m = TDataSetTableModel::DoGrid(m_grid);
    if (!m || m->FieldName(index.column()).compare(m_campo, Qt::CaseInsensitive) != 0)
        return TImagemMarca::Nenhuma;
    // A given choice replaces the S/N reading entirely.
    if (m_escolha)
        return m_escolha(index);
    const QString v = m->data(index, Qt::DisplayRole).toString().trimmed().toUpper();
    if (v == QLatin1String("S"))
        return TImagemMarca::Marcado;
    if (v == QLatin1String("N"))
        return TImagemMarca::Desmarcado;
    return TImagemMarca::Nenhuma;
}

// The size is fixed at 16 x 16 from the cell's top, whatever the row height. For a cell at left
// 100 and 60 wide, Meio gives x = 130 and MeioMaisDez gives 100 + 22 + 10 = 132.
QRect TDelegateMarcaEnviar::AreaImagem(const QRect &c) const {
    int x = c.left() + c.width() / 2;
    if (m_posicao == TPosicao::Transmissao)
        x = c.left() + (c.width() - c.left() - 4) / 2;
    else if (m_posicao == TPosicao::MeioMaisDez)
        x = c.left() + (c.width() - 16) / 2 + 10;
    return QRect(x, c.top(), 16, 16);
}

void TDelegateMarcaEnviar::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const {
    auto *m = TDataSetTableModel::DoGrid(m_grid);
    const bool coluna = m && m->FieldName(index.column()).compare(m_campo, Qt::CaseInsensitive) == 0;
    if (!coluna) {
        TZebraDelegate::paint(painter, option, index);
        return;
    }
    // The cell's own text is covered by its background; the picture stands for it.
    painter->fillRect(option.rect, TConfiguraVisual::CorDaCelula(m_grid, index, option.state));
    if (const QPixmap *p = TImagensMarca::De(Imagem(index)))
        painter->drawPixmap(AreaImagem(option.rect).topLeft(), *p);
}

void AplicarColunas(QTableView *grid, const std::vector<TColunaGrade> &colunas) {
    auto *m = TDataSetTableModel::DoGrid(grid);
    if (!m)
        return;
    QHeaderView *h = grid->horizontalHeader();
    // Hiding everything first leaves the fields not named in colunas hidden.
    for (int c = 0; c < m->columnCount(); ++c)
        grid->setColumnHidden(c, true);
    int visual = 0;
    for (const auto &col : colunas) {
        const int c = m->ColumnOf(col.Campo);
        if (c < 0)
            continue;
        grid->setColumnHidden(c, false);
        m->setHeaderData(c, Qt::Horizontal, col.Titulo, Qt::DisplayRole);
        m->SetTextoCampo(col.Campo, col.Texto);
        if (col.Direita)
            m->setHeaderData(c, Qt::Horizontal, int(Qt::AlignRight | Qt::AlignVCenter),
                             TDataSetTableModel::ColumnAlignmentRole);
        // moveSection takes visual positions, which shift with each move, so the current one is
        // looked up again. With fields at columns 4 and 1, moving 4 to position 0 pushes 1 to
        // position 2, from where it goes to 1. Skipped fields use up no position.
        h->moveSection(h->visualIndex(c), visual++);
    }
}
