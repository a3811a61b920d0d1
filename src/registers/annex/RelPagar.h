#pragma once
// Annexes of what is owed and moved outside the budget: budget commitments still to pay (03), unpaid
// balances of previous years (10) and the extra-budget receipts and payments of the month (11).
#include "registers/annex/RelatorioAnexo.h"

#include <QHash>

// Annex 03 "Despesa a Pagar": every budget commitment made up to the month's end, in creditor order.
class TdmRel_Despesa_Pagar_GO : public TDMRelatorioListagemGO {
    Q_OBJECT
public:
    using TDMRelatorioListagemGO::TDMRelatorioListagemGO;

protected:
    QString Titulo() const override {
        return QStringLiteral("RELAÇÃO DE DESPESAS A PAGAR - PAGAMENTOS E CONTRAPARTIDA");
    }
    QPageLayout::Orientation Orientacao() const override { return QPageLayout::Landscape; }
    QString SqlRelatorio() override;
    void DepoisDeAbrir() override;
    void MontarLayout(TReport &r) override;
};

// Annex 10 "Relação de Restos a Pagar": the inscribed amounts come from the main query; payments and
// cancellations of each commitment from six side queries; the paid columns and the balance are
// worked out per row into cdsDados.
class TdmRel_Restos_Pagar_GO : public TDMRelatorioListagemGO {
    Q_OBJECT
public:
    using TDMRelatorioListagemGO::TDMRelatorioListagemGO;
    void Conf_Relatorio(const QString &Entidade, const QString &FiltroMes) override;

    // Amounts as the database holds them, carried and compared exactly.
    struct TValores {
        Currency Processado, NProcessado;
        Currency Anulado, BaixaP;
        Currency EmpPagoP, EmpPagoNP, SubPagoP, SubPagoNP;
    };
    struct TCalculados {
        Currency PagoP, PagoNP, Saldo, Inscrito;
    };
    // The per-row rules: paid parts, excess payments moved to the other column, balance.
    static TCalculados Calcular(const TValores &v);

    TClientDataSet cdsDados;

protected:
    QString Titulo() const override { return QStringLiteral("RELAÇÃO DE RESTOS A PAGAR"); }
    QString SqlRelatorio() override;
    void MontarLayout(TReport &r) override;

private:
    // PKEMP -> the first and second sums of a side query.
    QHash<int, std::pair<Currency, Currency>> Somas(const QString &sql, const QVariantMap &params);
};

// Annex 11 "Relação Receita e Despesas Extras".
class TDMRelDespRecExtra_GO : public TDMRelatorioListagemGO {
    Q_OBJECT
public:
    using TDMRelatorioListagemGO::TDMRelatorioListagemGO;

protected:
    QString Titulo() const override {
        return QStringLiteral("RELAÇÃO DAS RECEITAS E DESPESAS EXTRA-ORÇAMENTÁRIA");
    }
    QPageLayout::Orientation Orientacao() const override { return QPageLayout::Landscape; }
    QString SqlRelatorio() override;
    void MontarLayout(TReport &r) override;
};
