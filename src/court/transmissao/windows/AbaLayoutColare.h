#pragma once
// One layout tab of the court's operation screens (resend and rectification, homologation): the
// entity list and key filters of its header, the list grid with its tick column, and the footer
// buttons the screen asks for. The screen decides what the buttons do.
#include "court/layouts/MembrosColare.h"
#include "court/transmissao/RegrasTransmissao.h"
#include "court/transmissao/windows/MarcaEnviar.h"
#include "foundation/data/ClientDataSet.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTableView>
#include <QWidget>
#include <functional>

struct TOpcoesAbaLayout {
    bool Licitacao = false; // the "Licitação" filter
    QString CampoContrato;  // "CODIGO" or "CONTRATO": the "Contrato" filter and the contractor's
    bool Termo = false;     // the "Termo" filter
    bool Empenho = false;   // the "Empenho" filter (initial contract)
    bool Entidade = true;   // the entity list
    QString CampoMarca = QStringLiteral("ENVIAR");
    QStringList BotoesCabecalho; // after the filters
    QStringList BotoesRodape;
    // The grid's columns and captions (empty: every field of the list).
    std::vector<TColunaGrade> Colunas;
};

class TAbaLayoutColare : public QWidget {
    Q_OBJECT
public:
    explicit TAbaLayoutColare(const TOpcoesAbaLayout &opcoes, QWidget *parent = nullptr);

    // The header's filter values; the entity code of the chosen entry (none for the blank one).
    TFiltrosTransmissao Filtros() const;
    void PreencherEntidades(const QStringList &itens, const QStringList &valores);
    // The grid's list; nullptr unbinds it.
    void Vincular(TClientDataSet *ds);
    TClientDataSet *Lista() const { return m_lista; }
    // The filter of the header on the loaded rows (the extra condition joined with AND).
    void AplicarFiltro(const QString &extra = {});
    // A click on the tick column toggles the row's mark.
    void Clicado(const QModelIndex &index);
    QPushButton *Botao(const QString &texto) const { return m_botoes.value(texto); }

    QComboBox *cboEntidade = nullptr;
    QStringList ValoresEntidade;
    QLineEdit *edtLicitacao = nullptr, *edtContrato = nullptr, *edtTermo = nullptr, *edtEmpenho = nullptr,
              *edtContratado = nullptr, *edtNome = nullptr, *edtDoc = nullptr;
    QLabel *lblEmpenho = nullptr;
    QTableView *grid = nullptr;

signals:
    // Enter in a filter edit, or another entity chosen.
    void FiltroPedido();

private:
    TOpcoesAbaLayout m_opcoes;
    TClientDataSet *m_lista = nullptr;
    QMap<QString, QPushButton *> m_botoes;
};

class TDMColarePrincipal;

// The court call of an operation screen inside the wait window: "Validando a representação e
// chave de acesso...", the representation and token checked (an error box without them), then
// `mensagem` and the call. The wait window goes and `depois` runs on every path, an exception
// included (which then goes on to the caller).
void ExecutarComAguardeColare(QWidget *pai, TDMColarePrincipal *sessao, bool exigeToken,
                              const QString &mensagem, const std::function<void()> &chamada,
                              const std::function<void()> &depois);

// The list grid's columns of a layout in the operation screens: those of the first-send screen
// with the tick column's own field and caption; the pandemic send log's own columns; none (every
// field) for the rectification requests.
std::vector<TColunaGrade> ColunasMembroColare(TMembroColare m, const QString &campoMarca,
                                              const QString &tituloMarca);
