#pragma once
// Pick list of one of the court's code tables, chosen by `tipo` before showing.
#include "registers/ui/ListaEscolha.h"

#include "foundation/data/ClientDataSet.h"

class TFrmPesqTipos : public TFrmListaEscolha {
    Q_OBJECT
public:
    explicit TFrmPesqTipos(QWidget *parent = nullptr);

    QString tipo;
    TClientDataSet CdsTipo;
    // The current row's code ("" when the list is empty).
    QString CdsTipocodigo();

protected:
    void FormShow() override;
};

// Pick list of the court's revenue-deduction codes of `exercicio` (analytic codes only).
class TFrmLocRecFundeb : public TFrmListaEscolha {
    Q_OBJECT
public:
    explicit TFrmLocRecFundeb(QWidget *parent = nullptr);

    int exercicio = 0;
    TClientDataSet CdsRec;
    QString CdsRecCODRE();
    QString CdsRecNOMRE();

protected:
    void FormShow() override;
};
