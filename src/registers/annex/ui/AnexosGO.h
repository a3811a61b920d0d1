#pragma once
// The annex screen "Anexos": the user picks a reference month and an entity, then clicks one of the
// eleven annexes; each request creates that annex's report module, which prints to the preview, and
// frees it when the preview closes (also after an error).
#include "model/Repositorios.h"
#include "registers/annex/FabricaAnexos.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class TfrmAnxGO : public QWidget {
    Q_OBJECT
public:
    using TCriarModulo = std::function<std::unique_ptr<TDMRelatorioAnexoGO>(int posicao, QObject *parent)>;
    // `conexao`: the main accounting connection (default: the main data module's); `criar` replaces
    // the annex factory (tests).
    explicit TfrmAnxGO(QWidget *parent = nullptr, TFDConnection *conexao = nullptr, TCriarModulo criar = {});
    ~TfrmAnxGO() override;

    QComboBox *cboFiltroMes;
    QComboBox *filtroEntidade;
    QPushButton *BtnAss;
    QTreeWidget *ListView1;

    // The report request for the selected item; errors reach the caller.
    void ListView1Click();
    void BtnAssClick();
    // The two-digit month of the month list ("" when none is chosen).
    QString FiltroMes() const;

    // Replaces what the "Assinatura" button opens (default: the signature window, modal).
    static void SetAbrirAssinaturas(std::function<void(QWidget *owner, TFDConnection *conexao)> fn);

protected:
    void showEvent(QShowEvent *event) override;
    // A click on the list where no annex is also is a request (it leaves no annex selected).
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();

    TFDConnection *m_conexao;
    TCriarModulo m_criar;
    std::shared_ptr<IEntidadeRepositorio> FEntidadeRepositorio;
    bool m_mostrado = false;
};
