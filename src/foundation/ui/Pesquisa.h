#pragma once
// Searches: a pick window over a dataset that answers with the chosen row's code and name.
// The entity search of the product family is supplied by the repositories layer through
// TQUVAPesquisaFactory::SetEntidadeFactory.
#include "foundation/ui/FrmBaseDialogos.h"

#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <functional>
#include <memory>

#include "foundation/data/ClientDataSet.h"

using TPesquisaCallback = std::function<void(const QString &codigo, const QString &nome)>;

class IPesquisa {
public:
    virtual ~IPesquisa() = default;
    // Opens the search; on confirmation calls `callback` and returns true; nothing when cancelled.
    virtual bool Pesquisar(const TPesquisaCallback &callback) = 0;
};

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

class TQUVAPesquisaFactory {
public:
    using TFabrica = std::function<std::shared_ptr<IPesquisa>()>;
    // The search over the entities; raises EZuvError while the repositories have not supplied it.
    static std::shared_ptr<IPesquisa> Entidade();
    static void SetEntidadeFactory(TFabrica fabrica);
};

class TPesquisaFactory {
public:
    static TQUVAPesquisaFactory QUVA() { return {}; }
    // A search over a dataset the caller owns; the window filters it while open and restores its
    // text filter after.
    static std::shared_ptr<IPesquisa> Simples(TClientDataSet *dataSet, const QString &campoCodigo,
                                              const QString &campoNome,
                                              const QString &titulo = QStringLiteral("Pesquisa"));
};
