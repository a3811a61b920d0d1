#pragma once
// The tick column of the court send grids: the zebra cell, then, over the ENVIAR cell, the picture of
// its tick (ticked, not ticked, or none), and the column captions a grid shows over its list.
#include "foundation/ui/ConfiguraVisual.h"

#include <QPixmap>
#include <QVariant>
#include <functional>
#include <vector>

class QTableView;

enum class TImagemMarca { Nenhuma, Marcado, Desmarcado, Transparente };

class TImagensMarca {
public:
    // 16 x 16 pictures drawn once.
    static const QPixmap &Marcado();
    static const QPixmap &Desmarcado();
    static const QPixmap &Transparente();
    static const QPixmap *De(TImagemMarca m);
};

class TDelegateMarcaEnviar : public TZebraDelegate {
    Q_OBJECT
public:
    // Where the picture's left edge goes: the first-send screen's rule, the middle of the cell, or
    // half of the cell's width beyond the picture's plus 10 pixels (the key import's grids).
    enum class TPosicao { Transmissao, Meio, MeioMaisDez };
    using TEscolha = std::function<TImagemMarca(const QModelIndex &)>;

    // Without `escolha`: "S" (any case) ticked, "N" not ticked, anything else none. `campo` is the
    // tick column's field.
    TDelegateMarcaEnviar(QTableView *grid, TPosicao posicao = TPosicao::Transmissao, TEscolha escolha = {},
                         QString campo = QStringLiteral("ENVIAR"));
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

    // The picture the cell of that index gets (Nenhuma outside the tick column).
    TImagemMarca Imagem(const QModelIndex &index) const;
    // The rectangle the picture of a cell occupies.
    QRect AreaImagem(const QRect &celula) const;

private:
    QTableView *m_grid;
    TPosicao m_posicao;
    TEscolha m_escolha;
    QString m_campo;
};

// A column a grid shows: the list's field and its caption (fields the list lacks are skipped), and
// the text shown for each of its values when the value itself is a code (none: the value).
struct TColunaGrade {
    QString Campo;
    QString Titulo;
    bool Direita = false;
    std::function<QString(const QVariant &valor)> Texto = {};
};

// Shows only the named fields of the grid's list, in that order, with their captions and texts.
void AplicarColunas(QTableView *grid, const std::vector<TColunaGrade> &colunas);
