#pragma once
// Annexes 07 and 06: the budget compared with its execution up to the month, as listings of group
// headers and group totals (the detail band prints nothing; a header can show its group's total).
#include "registers/annex/RelatorioAnexo.h"

// The shape both comparisons share: one query into cdsRelatorio, Letter landscape, nested groups.
class TDMRelatorioComparativoGO : public TDMRelatorioListagemGO {
    Q_OBJECT
public:
    using TDMRelatorioListagemGO::TDMRelatorioListagemGO;

protected:
    QPageSize::PageSizeId Papel() const override { return QPageSize::Letter; }
    QPageLayout::Orientation Orientacao() const override { return QPageLayout::Landscape; }

    struct TTexto {
        QString Campo;
        double X, Largura;
        QString Formato;
    };
    struct TGrupo {
        QString Campo;
        QList<TTexto> Cabecalho; // empty: the header is hidden
        bool SomasNoCabecalho = false;
        QString RotuloRodape = {}; // empty: no footer
        QString NomeRodape = {};
    };
    // Column captions, the groups outermost first, the summary caption; amounts start at xValores.
    void MontarGrupos(TReport &r, const QList<std::pair<QString, QString>> &captionsTexto,
                      const QList<double> &xTexto, const QStringList &valores,
                      const QStringList &captionsValores, double xValores, const QList<TGrupo> &grupos,
                      const QString &rotuloGeral);
};

// Annex 07 "Comparativo Receita".
class TdmRel_Comp_Rec_GO : public TDMRelatorioComparativoGO {
    Q_OBJECT
public:
    using TDMRelatorioComparativoGO::TDMRelatorioComparativoGO;

protected:
    QString Titulo() const override {
        return QStringLiteral("COMPARATIVO DA RECEITA PREVISTA COM A REALIZADA");
    }
    QString SqlRelatorio() override;
    void MontarLayout(TReport &r) override;
};

// Annex 06 "Comparativo Despesa".
class TdmRel_Comp_Desp_GO : public TDMRelatorioComparativoGO {
    Q_OBJECT
public:
    using TDMRelatorioComparativoGO::TDMRelatorioComparativoGO;

protected:
    QString Titulo() const override { return QStringLiteral("COMPARATIVO DA DESPESA ORÇADA COM REALIZADA"); }
    QString SqlRelatorio() override;
    void MontarLayout(TReport &r) override;
};
