#pragma once
// The shared look of the module's windows: the standard grid look, the zebra rows and automatic
// configuration of a window's grids and buttons.
#include <QColor>
#include <QObject>
#include <QStyle>
#include <QStyledItemDelegate>

class QTableView;

enum class TTipoVisualGrid { Padrao, PadraoSelecionaLinha };

// Grid options that a caller may add to or remove from the standard look.
enum TGridOption {
    dgEditing = 0x1,
    dgTitles = 0x2,
    dgIndicator = 0x4,
    dgColLines = 0x8,
    dgRowLines = 0x10,
    dgRowSelect = 0x20,
    dgMultiSelect = 0x40,
    dgAlwaysShowSelection = 0x80
};
using TGridOptions = int;

// Paints every cell in the zebra style; draws the text only with DesenharTexto.
class TZebraDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TZebraDelegate(QTableView *grid, bool desenharTexto = true);
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    bool DesenharTexto() const { return m_texto; }
    void SetDesenharTexto(bool on) { m_texto = on; }

private:
    QTableView *m_grid;
    bool m_texto;
};

class TConfiguraVisual : public QObject {
    Q_OBJECT
public:
    explicit TConfiguraVisual(QObject *parent = nullptr);

    // Zebra colours (the old literals are $BBGGRR).
    static QColor CorLinhaImpar() { return QColor(255, 255, 255); }
    static QColor CorLinhaPar() { return QColor(220, 220, 220); }          // $DCDCDC
    static QColor CorLinhaAtual() { return QColor(166, 200, 200); }        // $C8C8A6
    static QColor CorCelulaSelecionada() { return QColor(102, 160, 160); } // $A0A066
    static QColor CorTitulo() { return QColor(0, 96, 96); }                // $606000
    static QString FonteGrid() { return QStringLiteral("Segoe UI"); }

    // The standard grid look: "Segoe UI", white bold titles on $606000, zebra rows; with
    // PadraoSelecionaLinha read-only with whole-row selection. Then removes and adds options.
    void ConfigurarGrid(QTableView *grid, TTipoVisualGrid tipo = TTipoVisualGrid::Padrao,
                        TGridOptions remOptions = 0, TGridOptions addOptions = 0);
    static TGridOptions OpcoesDoGrid(const QTableView *grid);

    // Background of one data cell in the zebra style. Record numbers are 1-based (row + 1).
    static QColor CorDaCelula(const QTableView *grid, const QModelIndex &index, QStyle::State state);
    // Paints one data cell: background, then (with setDefaultDrawCell) the text in black.
    static void ZebrarGrid(const QTableView *grid, QPainter *painter, const QStyleOptionViewItem &option,
                           const QModelIndex &index, bool setDefaultDrawCell);
    // Paints the cell's background in `fundo` and its text in black, as the zebra cells are drawn.
    static void PintarCelula(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                             const QColor &fundo, bool desenharTexto = true);
    // Writes `texto` in the cell in `fonte` and `cor`, by the column's alignment (else `alinhamento`),
    // three pixels in from each side and cut with an ellipsis where it does not fit.
    static void EscreverTextoCelula(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                                    const QString &texto, const QFont &fonte, const QColor &cor,
                                    int alinhamento = Qt::AlignLeft | Qt::AlignVCenter);

    // The automatic look of a window: its grids get the standard look, its buttons a hand cursor.
    void ConfigurarAutomatico(QWidget *janela);

    // Sorting by clicking a column title, through the dataset's "<FIELD>_ASC"/"<FIELD>_DESC" indexes.
    static void HabilitarOrdenacao(QTableView *grid);
    static void OrdenarPorColuna(QTableView *grid, int coluna);
};
