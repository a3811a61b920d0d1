#pragma once
// Annex 08, the financial trial balance: revenues on the left, expenditures on the right, each in
// budget and extra-budget items, then the cash balances brought forward and carried to the next month.
// Two in-memory line tables printed as two sub-reports side by side on Letter paper.
#include "registers/annex/RelatorioAnexo.h"

#include <QDate>

class TdmRel_Balancete_GO : public TDMRelatorioAnexoGO {
    Q_OBJECT
public:
    explicit TdmRel_Balancete_GO(QObject *parent = nullptr, TFDConnection *conexao = nullptr);

    void Conf_Relatorio(const QString &Entidade, const QString &FiltroMes) override;
    // Everything Conf_Relatorio does before printing: signatures, header texts, the title check and
    // both line tables.
    void MontarLinhas(const QString &Entidade, const QString &FiltroMes);

    TClientDataSet cdsImp;    // revenue side
    TClientDataSet cdsImpDes; // expense side

    void Incluir_Linha(const QString &Grupo, const QString &Grupo2, const QString &Grupo3,
                       const QString &Codigo, const QString &Nome, Currency Anterior, Currency Atual,
                       TClientDataSet &DataSet);
    void Incluir_Receita(const QDate &Data1, const QDate &Data2, const QString &CodigoEntidade);
    void Incluir_Despesa(const QDate &Data1, const QDate &Data2, const QString &CodigoEntidade);
    void Incluir_Receita_Extra(const QDate &Data1, const QDate &Data2, const QString &CodigoEntidade,
                               const QString &FiltroMes);
    void Incluir_Despesa_Extra(const QDate &Data1, const QDate &Data2, const QString &CodigoEntidade,
                               const QString &FiltroMes);
    enum class TSinal { Menor, MenorOuIgual };
    void Incluir_Saldo(TClientDataSet &DataSet, const QDate &Data1, const QString &Nome, TSinal Sinal,
                       const QString &CodigoEntidade);
    void Incluir_Saldo_Conta(const QString &Titulo, const QString &Nome, const QString &CodigoEntidade,
                             TClientDataSet &DataSet, const QDate &Data, TSinal Sinal,
                             const QString &Prefixo);
    // A signer of the entity by office ("TESOUREIRO", "AUTORIDADE", "CONTADOR", "FINANCAS",
    // "ADMIN1".."ADMIN3"): the column "NOME", "CARGO" or "CPF".
    QString Retorna_Cargo(const QString &Cargo, const QString &Campo, int Entidade);

    // Revenue prefixes used by budget revenue records whose title is missing from the revenue table.
    QStringList TitulosReceitaAusentes();
    static QString MensagemTitulosAusentes(const QStringList &codigos);
    // Budget or extra-budget filler: lines appended so that the expense side has k more lines.
    void IncluirLinhasComplementares(const QString &Grupo2, int k);

    QString ano;
    QDate DataIni, DataFim;

private:
    void CriarTabela(TClientDataSet &t, const QString &nome);
    void MontarLayout();
    std::shared_ptr<TReport> Lado(const QString &nome, TClientDataSet &tabela, const QString &titulo,
                                  double offset);
    QStringList ContasSemMovimento(const QString &codigo, const QString &balcoTce);
    // Lines of an extra-budget group from a query of FICHA_EXTRA, NOME, ANTERIOR, ATUAL.
    // What a row whose two sums are null gives.
    enum class TNulos { Zeros, LinhaVazia, Nada };
    void LinhasExtra(const QString &grupo3, const QString &sql, const QVariantMap &params,
                     const QStringList &excluidas, TClientDataSet &destino, TNulos nulos);

    // Deposits ('2%' accounts), the financial-investments line and realisable assets ('1%' accounts)
    // from a query of the accounts of either side (its :BALCO_TCE chooses the kind).
    void DepositosERealizavel(const QString &sql, const QVariantMap &params, const QString &codigo,
                              TClientDataSet &destino);

    std::shared_ptr<TReportDataSetPipeline> m_ppCliente, m_ppImp, m_ppImpDes;
    TFDQuery qrCliente;
    TReportStaticText *PPCli = nullptr;
};
