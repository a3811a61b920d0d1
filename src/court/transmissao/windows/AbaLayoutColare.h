#pragma once
// One layout tab of the court's operation screens (first send, resend and rectification,
// homologation): the entity list and key filters of its header, the list grid with its tick column,
// and the footer buttons the screen asks for. The screen decides what the buttons do.
#include "court/layouts/MembrosColare.h"
#include "court/transmissao/RegrasTransmissao.h"
#include "court/transmissao/windows/MarcaEnviar.h"
#include "foundation/data/ClientDataSet.h"

#include <optional>
#include <QBoxLayout>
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
    QString TituloMarca = QStringLiteral("Enviar");
    QStringList BotoesCabecalho; // after the filters
    QStringList BotoesRodape;
    // The grid's columns and captions (the screens' tabs: the layout's when left empty).
    std::vector<TColunaGrade> Colunas;
    QString TituloGrade; // a caption centred above the grid (none when empty)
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
    // Another caption for the grid's column of that field.
    void DefinirTitulo(const QString &campo, const QString &titulo);
    // The grid no longer shows that field.
    void RemoverColuna(const QString &campo);
    // Further grids of the tab go between the list grid and the footer.
    void InserirAntesDoRodape(QLayout *layout);

    QComboBox *cboEntidade = nullptr;
    QStringList ValoresEntidade;
    // Set once the entity list is filled: the entities "all" stands for.
    std::optional<QStringList> EntidadesPermitidas;
    QLineEdit *edtLicitacao = nullptr, *edtContrato = nullptr, *edtTermo = nullptr, *edtEmpenho = nullptr,
              *edtContratado = nullptr, *edtNome = nullptr, *edtDoc = nullptr;
    QLabel *lblEmpenho = nullptr;
    QTableView *grid = nullptr;

signals:
    // Enter in a filter edit, or another entity chosen.
    void FiltroPedido();

private:
    TOpcoesAbaLayout m_opcoes;
    QBoxLayout *m_corpo = nullptr;
    TClientDataSet *m_lista = nullptr;
    QMap<QString, QPushButton *> m_botoes;
};

// The list grid's columns of a layout in the operation screens, the tick column first with the
// screen's own field and caption: the record's columns for the procurement and contract layouts,
// the sends' columns for the pandemic layout and the requests' columns for the rectification.
std::vector<TColunaGrade> ColunasMembroColare(TMembroColare m, const QString &campoMarca,
                                              const QString &tituloMarca);
// The pandemic layout's totals, right-aligned: revenue and expense.
std::vector<TColunaGrade> ColunasReceitasCovid19();
std::vector<TColunaGrade> ColunasDespesasCovid19();

// Binds the grid read-only to the list unless it shows that list already (its column settings kept).
void VincularGrade(QTableView *grid, TClientDataSet *ds);
// A read-only grid with the zebra cells under its caption, added to `destino`.
QTableView *GradeComTitulo(QBoxLayout *destino, const QString &titulo, Qt::Alignment alinhamento = {});
