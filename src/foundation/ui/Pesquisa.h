#pragma once
// The search windows: the pick window over a dataset that the logic's searches
// (foundation/core/Pesquisa.h) show once the start-up has installed them.
#include "foundation/core/Pesquisa.h"
#include "foundation/ui/FrmBaseDialogos.h"

#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <functional>
#include <memory>

#include "foundation/data/ClientDataSet.h"

// The simple search window titled "Pesquisa": a text filter over the visible columns, the grid and
// "Cancelar"/"Confirmar". Enter or a double click on the grid confirms.
class TFrmPesquisaSimples : public TFrmBaseConfirmarCancelar {
    Q_OBJECT
public:
    TFrmPesquisaSimples(TClientDataSet *dataSet, const QString &campoCodigo, const QString &campoNome,
                        QWidget *parent = nullptr);
    ~TFrmPesquisaSimples() override;

    QLineEdit *edtPesquisa;
    QTableView *grdPesquisa;

    // The code and name of the current row ("" when there is none).
    QString CodigoAtual() const;
    QString NomeAtual() const;

protected:
    void BtnConfirmarClick() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<TClientDataSet> m_ds;
    QString m_campoCodigo;
    QString m_campoNome;
    QString m_filtroAnterior;
    bool m_filtradoAnterior = false;
};

// Installs the search windows into TPesquisaFactory (the start-up calls it).
void InstalarJanelasPesquisa();
