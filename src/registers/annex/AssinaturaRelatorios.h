#pragma once
// The signature blocks of the annex reports: one row per entity with a left, centre and right signer,
// kept in the database's file store as "ASSINATURA_RELATORIO.XML"; the data module that loads, edits,
// copies and saves them, and the binding of a report's three signature blocks to one entity's row.
#include "foundation/core/DMBaseZUVGO.h"
#include "foundation/core/Pesquisa.h"
#include "foundation/data/ClientDataSet.h"
#include "foundation/reporting/DataSetPipeline.h"
#include "model/Repositorios.h"

#include <QStringList>
#include <memory>

class TReportBand;
class TReportElementGroup;

// One signer.
class TAssinaturaRelatorio {
public:
    int CodigoEntidade = 0;
    bool MostrarNoRelatorio = false;
    QString Nome;
    QString Cargo;
    QString Documento;
    int TipoCargo = 0;
};

// Office types offered by "Redefinir para:" and stored in TIPO_ESQUERDA/CENTRO/DIREITA.
enum TTipoCargoAssinatura {
    tcNenhum = 0,
    tcAutoridade = 1,
    tcContador = 2,
    tcTesoureiro = 3,
    tcAutorizadorDespesa = 4,
    tcSecretarioFinancas = 5
};

class TDMAssinaturaRelatorios : public TDMBaseZUVGO {
    Q_OBJECT
public:
    // `conexao`: where the entities and the stored document are read (default: the connections
    // module's accounting connection, at each call).
    explicit TDMAssinaturaRelatorios(QObject *parent = nullptr, TFDConnection *conexao = nullptr);
    ~TDMAssinaturaRelatorios() override;

    static QString NomeArquivo() { return QStringLiteral("ASSINATURA_RELATORIO.XML"); }

    TClientDataSet cdsAssinaturas; // one row per entity, the sixteen fields
    TClientDataSet qryEntidades;   // EMPRESA, NOME, Entidade ("code - name"); "CONSOLIDADO" first
    // Pipeline of the signature rows for the reports.
    std::shared_ptr<TReportDataSetPipeline> DBPAssinatura;

    // Loads the stored document, the non-incorporated entities with "CONSOLIDADO" ahead, and adds
    // a row shown in every position for each entity without one.
    void GetAssinaturasEntidades();
    void IncluirAssinaturasParaTodasEntidades();
    bool IncluiuAssinaturasParaTodasEntidades() const { return FIncluiuAssinaturasParaTodasEntidades; }

    std::shared_ptr<IRespostaMetodo> Alterar();
    std::shared_ptr<IRespostaMetodo> Cancelar();
    std::shared_ptr<IRespostaMetodo> Salvar();
    std::shared_ptr<IRespostaMetodo> CopiarAssinatura(const QString &CodigoEntidadeCopia);
    // Raises "Entidade não encontrada para efetuar a copia das assinaturas." when the code has no row.
    void CarregarAssinaturasEntidade(const QString &CodigoEntidade, TAssinaturaRelatorio &Esquerda,
                                     TAssinaturaRelatorio &Centro, TAssinaturaRelatorio &Direita);
    // The signer of an office of the entity (code 0: empty texts); the entity repository raises when
    // the code names no entity.
    void GetAssinaturaCargoEntidade(int CodigoEntidade, int Cargo,
                                    std::unique_ptr<TAssinaturaRelatorio> &Assinatura);
    static QStringList GetCargos();
    static QStringList GetCargosValues();
    // The entity search of the product family (every entity, incorporated ones included).
    void PesquisarEntidade(const TPesquisaCallback &CallBack);

    // Keeps only the row of that entity (a typed predicate on COD_EMPRESA).
    void FiltrarEntidade(const QString &codigo);
    // The three signature blocks as one element group: line, name, document and office per position,
    // each position shown when there is a current row whose flag is on. `larguraMm`: the page width;
    // `sufixo` ends the element names of a report with several blocks ("AteAbril").
    std::shared_ptr<TReportElementGroup> ConfigurarAssinaturas(const QPointF &origemMm, double larguraMm,
                                                               const QString &sufixo = {});

private:
    void CriarCdsAssinaturas();
    void qryEntidadesAfterScroll();
    bool Editando() const;
    int CodigoEntidadeAtual();

    TFDConnection *m_conexao;
    std::shared_ptr<IArquivosXMLRepositorio> FArquivosXMLRepositorio;
    std::shared_ptr<IEntidadeRepositorio> FEntidadeRepositorio;
    bool FIncluiuAssinaturasParaTodasEntidades = false;
    std::unique_ptr<TClientDataSet> m_todasEntidades; // behind the fallback search
};
