#pragma once
// The common shape of the registers' modal pick lists: a title panel, a read-only grid over a
// dataset, "&Confirmar" (OK) and "Cancela&r". A double click or Enter on the grid confirms; Escape
// cancels.
#include "foundation/ui/FrmBaseDialogos.h"

#include <QLabel>
#include <QTableView>

class TClientDataSet;
class QKeyEvent;
class QVBoxLayout;

class TFrmListaEscolha : public TFrmBaseConfirmarCancelar {
    Q_OBJECT
public:
    explicit TFrmListaEscolha(const QString &titulo, QWidget *parent = nullptr);

    QLabel *PnTitulo;
    QTableView *gridpesquisa;

    // Shows `ds` in the grid with the given column titles (field name -> title; others keep theirs).
    void LigarGrid(TClientDataSet *ds, const QList<QPair<QString, QString>> &titulos = {});

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    QVBoxLayout *LayoutCentro() const { return m_layCentro; }

private:
    QVBoxLayout *m_layCentro;
};
