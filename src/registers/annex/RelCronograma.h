#pragma once
// Annex 04, the monthly disbursement schedule: budgeted and realised amounts of every month, revenue by
// two-digit revenue title and expenditure by category and group, in three sections of four months,
// each with its own page header, totals and signature block. Realised amounts stop at the chosen month.
#include "registers/annex/RelatorioAnexo.h"

class TdmRel_Cronograma_GO : public TDMRelatorioAnexoGO {
    Q_OBJECT
public:
    using TDMRelatorioAnexoGO::TDMRelatorioAnexoGO;
    void Conf_Relatorio(const QString &Entidade, const QString &FiltroMes) override;

    // JAN .. DEZ.
    static QStringList SufixosMes();

    // From the source's current row to its end: one row per source row (TP, NOMESUBGRUPO as
    // NOMEGRUPO cut to the target's size, the 24 amounts).
    static void CopiarLinhasCronograma(TClientDataSet &destino, TClientDataSet &origem);

    TClientDataSet CdsTempRec, CdsTempDesp;
    TFDQuery cdsReceita, cdsFundeb, cdsDespesa;

private:
    void CriarTabela(TClientDataSet &t, const QString &nome, int tamanhoNome);
    static void IncluirCabecalho(TClientDataSet &t, int tp, const QString &nome);
    QString SqlReceita(bool deducoes);
    QString SqlDespesa();
    std::shared_ptr<TReport> Secao(int secao, const QString &Entidade, const QString &FiltroMes);
    // The three blocks: names end in AteAbril, AteAgosto and AteDezembro.
    std::shared_ptr<TReportElementGroup> ConfigurarAssinaturasCronograma(int secao, double largura);

    std::shared_ptr<TReportDataSetPipeline> m_ppRec[3], m_ppDesp[3];
    std::vector<std::shared_ptr<TReport>> m_secoes;
};
