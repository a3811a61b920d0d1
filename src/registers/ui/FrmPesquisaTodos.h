#pragma once
// The registers' generic pick list: the caller sets the title and CDS's command text (one column named
// "Descrição"), opens it, shows the window modally and reads the picked row from CDS; and the search of
// the suite's creditors.
#include "registers/ui/ListaEscolha.h"

#include "foundation/db/FDQuery.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

class TFrmPesquisaTodos : public TFrmListaEscolha {
    Q_OBJECT
public:
    // `conexao`: the main connection when null.
    explicit TFrmPesquisaTodos(QWidget *parent = nullptr, TFDConnection *conexao = nullptr);

    TFDQuery CDS;
    QTableView *DBGrid5;
    QLineEdit *EdtDescr;
    QToolButton *SpeedButton4;

    // The text filter of "Descrição"; errors are shown, never raised.
    void Filtrar();

protected:
    void FormShow() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

class TFrmPesqFornecedor : public TFrmListaEscolha {
    Q_OBJECT
public:
    explicit TFrmPesqFornecedor(QWidget *parent = nullptr, TFDConnection *conexao = nullptr);

    TFDQuery Query1;
    QLineEdit *MaskEdit1;
    QGroupBox *RadioGroup1;
    QRadioButton *rbCodigo, *rbRazao, *rbFantasia;
    QGroupBox *RadioGroup2;
    QRadioButton *rbComeca, *rbContem;
    QPushButton *btnPesquisar;

    void Pesquisar();
    // The picked creditor's code (0 when none).
    int Codigo();

protected:
    void FormShow() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void AtualizarFiltro();
    TFDConnection *m_conexao;
};
