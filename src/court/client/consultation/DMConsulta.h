#pragma once
// "Consulta Dados Enviados": the lists of what was sent to the court with which key, their printed
// reports, and the maintenance of the stored court keys (load with a filter, enrich from the
// previous exercise and the payroll system, save the edited key columns, import bidding keys).
//
// The maintenance saves write only the rows and columns the user changed, each row's update
// conditioned on the values it was loaded with: a row another user changed meanwhile is reported and
// left as that user wrote it. A save is one transaction, with one audit row per row written.
#include "foundation/core/ConfDb.h"
#include "foundation/db/FDQuery.h"
#include "foundation/reporting/DataSetPipeline.h"
#include "platform/report/Report.h"

#include <QObject>
#include <functional>
#include <memory>

class QWidget;

// The consultation lists, by the window's kind items they serve.
enum class TListaConsulta { Licitacoes, Licitacoes2, Dispensa, Contrato, Pedido, Aditivo, Rescisao };

// The maintenance tables.
enum class TManutencao { Licitacao, Contrato, Aditivo, Pedido, Pagto, Empenho };

struct TConsultaOpcoes {
    TFDConnection *Conexao = nullptr;       // consultation lists, report header, import read
    TFDConnection *ConexaoQUVA = nullptr;   // maintenance loads and writes
    TFDConnection *ConexaoTasmor = nullptr; // payroll system (may be absent)
    int Db = -1;                            // entity number of the client record (-1: none)
    // Settings of the suite (default: the INI file) and the exercise (MEXER of the client record).
    std::function<std::shared_ptr<IConfDb>()> ConfDb;
    std::function<QString()> Exercicio;
    // Login written to the audit rows.
    std::function<QString()> Usuario;
};

class TDMConsulta : public QObject {
    Q_OBJECT
public:
    explicit TDMConsulta(TConsultaOpcoes opcoes, QObject *parent = nullptr);
    ~TDMConsulta() override;

    // ---- consultation
    TFDQuery cdsLicitacoes, cdsLicitacoes2, cdsDispensa, cdsContrato, cdsPedido, cdsAditivo,
        cdsVisualizaRescisao;
    TFDQuery CdsCliente, qrLogo;
    TFDQuery &Lista(TListaConsulta lista);
    // Closes and reopens the list (the query runs again) and fills its derived columns.
    void AbrirLista(TListaConsulta lista);
    // The list's report, over the list as it stands (filter included).
    std::unique_ptr<TReport> Relatorio(TListaConsulta lista);
    void Imprimir(TListaConsulta lista, QWidget *parent = nullptr);
    static QString NomeRelatorio(TListaConsulta lista);
    static QString TituloRelatorio(TListaConsulta lista);

    // ---- maintenance
    TClientDataSet MtLic, MtContrato, MtAditivo, MtPedido, MtPagto, MtEmpenho;
    TClientDataSet &Tabela(TManutencao m);
    // Key columns the user may edit (upper case).
    static QStringList ColunasEditaveis(TManutencao m);

    void CarregaLicitacao(const QString &lista_filtro);
    void CarregaContrato(const QString &lista_filtro);
    void CarregaAditivo(const QString &lista_filtro);
    void CarregaPedido(const QString &lista_filtro);
    void CarregaPagto(const QString &lista_filtro);
    void CarregaEmpenho(const QString &lista_filtro, bool FolhaPagamento);

    bool SalvaLicitacao();
    bool SalvaContrato();
    bool SalvaAditivo();
    bool SalvaPedido();
    bool SalvaPagto();
    bool SalvaEmpenho();
    void SalvaManutencao();
    // Copies bidding keys of earlier years from the previous exercise where the current ones are blank.
    void ImportaLicitacao();

    TFDConnection ConexaoAnteriorQUVA;

private:
    struct TDef;
    static const TDef &Def(TManutencao m);
    void Carregar(TManutencao m, const QString &lista_filtro, bool folha = false);
    bool Salvar(TManutencao m);
    void CopiarAnterior(TManutencao m, TClientDataSet &mt);
    bool ConectarAnterior();
    void ConsultarFolha(TManutencao m, TClientDataSet &mt);
    void PrepararTabela(TManutencao m);
    void DerivarColunas(TListaConsulta lista);
    void MontarCabecalho(TReport &r, const QString &titulo);
    QString Usuario() const;

    TConsultaOpcoes m_op;
    bool m_folha = false;
};
