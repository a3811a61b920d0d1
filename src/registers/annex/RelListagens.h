#pragma once
// The four listing annexes of one month of one entity: local revenue, payments, payroll commitments
// and commitments with their settled and unsettled parts.
#include "registers/annex/RelatorioAnexo.h"

// Annex 01 "Rendas Locais".
class TdmRel_Renda_GO : public TDMRelatorioListagemGO {
    Q_OBJECT
public:
    using TDMRelatorioListagemGO::TDMRelatorioListagemGO;
    // Revenue-code prefixes listed, by the structure of the codes.
    static QStringList Prefixos(bool usaEstruturaPCASP2018);

protected:
    QString Titulo() const override { return QStringLiteral("QUADRO RENDAS LOCAIS "); }
    QString SqlRelatorio() override;
    void MontarLayout(TReport &r) override;
};

// Annex 02 "Listagem de Pagamentos".
class TdmRel_Listagem_Pag_GO : public TDMRelatorioListagemGO {
    Q_OBJECT
public:
    using TDMRelatorioListagemGO::TDMRelatorioListagemGO;

protected:
    QString Titulo() const override { return QStringLiteral("LISTAGEM ANALÍTICA DE PAGAMENTOS"); }
    QString SqlRelatorio() override;
    void MontarLayout(TReport &r) override;
};

// Annex 05 "Analítico de Pagamento (Pessoal)".
class TdmRel_Analitico_Pag_GO : public TDMRelatorioListagemGO {
    Q_OBJECT
public:
    using TDMRelatorioListagemGO::TDMRelatorioListagemGO;
    static QString Declaracao() {
        return QStringLiteral(
            "DECLARAMOS PARA OS DEVIDOS FINS QUE AS FOLHAS DE PAGAMENTO SUPRA RELACIONADAS FORAM "
            "EMPENHADAS NESTE MÊS. ");
    }

protected:
    QString Titulo() const override { return QStringLiteral("LISTAGEM ANALÍTICA DE PESSOAL"); }
    QString SqlRelatorio() override;
    void MontarLayout(TReport &r) override;
};

// Annex 09 "Relação de Empenhos": the print date and time stand where the page number would.
class TdmRel_Listagem_Emp_GO : public TDMRelatorioListagemGO {
    Q_OBJECT
public:
    using TDMRelatorioListagemGO::TDMRelatorioListagemGO;
    static QStringList Declaracao() {
        return {QStringLiteral(
                    "CERTIFICAMOS PARA OS DEVIDOS FINS QUE OS EMPENHOS SUPRA DESCRITOS, FORAM DEVIDAMENTE "
                    "EMITIDOS"),
                QStringLiteral(
                    "E OS COMPROVANTES ENCONTRAM-SE ARQUIVADOS SOB A GUARDA DESTE CONTROLE INTERNO. ")};
    }

protected:
    QString Titulo() const override { return QStringLiteral("RELAÇÃO ANALÍTICA DE EMPENHOS "); }
    bool DataHoraNoLugarDaPagina() const override { return true; }
    QString SqlRelatorio() override;
    void DepoisDeAbrir() override;
    void MontarLayout(TReport &r) override;
};
