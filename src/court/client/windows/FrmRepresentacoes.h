#pragma once
// The representation windows: the choice of one representation when the court returned two or
// more, and the view of all of them (with the court's raw reply for support staff). Each fills a
// memory table through RepresentacaoToDataSet.
#include "court/client/windows/FrmProgressoSimples.h"
#include "foundation/core/DMBaseZUVGO.h"
#include "foundation/data/ClientDataSet.h"
#include "model/ColareSessao.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <vector>

// Writes one representation into the current row (insert or edit state). Raises EZuvError
// "Falha ao carregar os dados a partir de um DataSet no model TRepresentacao.\nErro: ..." on failure.
void RepresentacaoToDataSet(const TRepresentacao &Representacao, TClientDataSet &DataSet);

// The memory table of the representations (shared by the choice and the view).
class TDMRepresentacoes : public TDMBaseZUVGO {
    Q_OBJECT
public:
    explicit TDMRepresentacoes(QObject *parent = nullptr);
    // References into the caller's list, which must outlive the module.
    void SetRepresentacoesRef(const std::vector<const TRepresentacao *> &RepresentacoesRef);
    const std::vector<const TRepresentacao *> &RepresentacoesRef() const { return FRepresentacoesRef; }

    TClientDataSet mtRepresentacoes;

private:
    std::vector<const TRepresentacao *> FRepresentacoesRef;
};
using TDMSelecionaRepresentacao = TDMRepresentacoes;
using TDMVisualizaRepresentacoes = TDMRepresentacoes;

class TFrmSelecionaRepresentacao : public TFrmBaseConfirmar {
    Q_OBJECT
public:
    explicit TFrmSelecionaRepresentacao(QWidget *parent = nullptr);
    void SetRepresentacoesRef(const TRepresentacoesUsuario &RepresentacoesRef);
    // The index, in the list given, of the current row's representation; -1 when none.
    int GetRepresentacaoSelecionadaIndex() const;

    TDMSelecionaRepresentacao *FDM;
    QTableView *grdRepresentacoes;
    QLabel *lblUsuario;

protected:
    // Left only through "Confirmar": a close by the system keeps the choice open, so the court window
    // never goes on without a representation.
    bool ConfirmarSaida() override { return false; }
    void FormShow() override;
    void resizeEvent(QResizeEvent *e) override;
};

class TFrmVisualizaRepresentacoes : public TFrmBaseConfirmar {
    Q_OBJECT
public:
    explicit TFrmVisualizaRepresentacoes(QWidget *parent = nullptr);
    void SetRepresentacoesRefAndDataResponse(const TRepresentacoesUsuario &RepresentacoesRef,
                                             const QString &DataResponse);

    TDMVisualizaRepresentacoes *FDM;
    QTabWidget *pgcRepresentacoes;
    QWidget *tbsRepresentacoes;
    QWidget *tbsResponse;
    QTableView *grdRepresentacoes;
    QPlainTextEdit *mmoResponse;
    QLabel *lblUsuario;

protected:
    void FormShow() override;
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
};
