#pragma once
// Small pieces the attachment and search windows share: the file chooser (a seam for tests), a
// labelled group with an edit and a browse button, a read-only result grid over a dataset.
#include "court/anexos/ContextoAnexos.h"
#include "foundation/ui/ConfiguraVisual.h"

#include <QGroupBox>
#include <QHash>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <functional>

using TSeletorArquivo = std::function<QString(QWidget *parent)>;
// The file-open dialog (no filter); tests install their own chooser.
QString EscolherArquivo(QWidget *parent);
void SetSeletorArquivo(TSeletorArquivo seletor);

struct TCampoArquivo {
    QGroupBox *Grupo;
    QLineEdit *Edit;
    QToolButton *Botao;
};
// A group titled `titulo` with an edit named `nomeEdit` and a button that fills it from the chooser.
TCampoArquivo CriarCampoArquivo(QWidget *parent, const QString &titulo, const QString &nomeEdit,
                                const QString &nomeBotao);

// A read-only whole-row grid over the dataset, columns (field, caption) in order; the others hidden.
// `formatos` gives the display pattern of an amount column by its field ("#,#0.00").
// A click on a title sorts by that column.
QTableView *CriarGridResultado(QWidget *parent, const QString &nome, TClientDataSet *ds,
                               const QList<QPair<QString, QString>> &colunas,
                               const QHash<QString, QString> &formatos = {});
// Shows only the listed columns, in the order listed, with their captions and patterns (after the
// dataset was opened again).
void AjustarColunas(QTableView *grid, const QList<QPair<QString, QString>> &colunas,
                    const QHash<QString, QString> &formatos = {});

// The rows of the order, supplier and code searches' results: black text on alternating
// backgrounds, the selected or focused cell in amber. A cell that `marcada` picks out has its text
// drawn red and underlined on the same background.
class TDelegateLinhasPesquisa : public TZebraDelegate {
public:
    using TMarca = std::function<bool(const QModelIndex &)>;
    explicit TDelegateLinhasPesquisa(QTableView *grid, TMarca marcada = {})
        : TZebraDelegate(grid, true), m_marcada(std::move(marcada)) {}
    // Rows are numbered from 1: odd $E6EFEF, even $EFF7F7, selected or focused $9CDEF7 (BGR).
    static QColor Cor(int numeroLinha, bool selecionada);
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    TMarca m_marcada;
};

// Down in the edit moves to the next control and Up to the previous one, as Tab and Shift+Tab do;
// Enter too when `enterAvanca`. When `aceitos` is given, a typed character not in it is dropped.
void NavegarComSetas(QLineEdit *edit, bool enterAvanca = true, const QString &aceitos = {});
