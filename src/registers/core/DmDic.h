#pragma once
// The consolidated-debt data module: the debts (ZUVGO_DIC, newest first), their monthly movements
// (ZUVGO_DIC_DETALHE) and the fiscal-responsibility complement (ZUVGO_DCL), all on the main
// connection; the yearly carry-over of the debts from the previous exercise; saving and deleting a
// register row; and the printed list of the debts.
//
// Stored forms read by the generators: ZUVGO_DIC keeps VLSALDOATUAL = VLSALDOANT + VLCONTRATO
// - VLAMORTIZACAO - VLCANCELAMENTO + VLENCAMPACAO + VLATUALIZACAO (a blank amount counts as 0);
// new rows reach the database with CODDIC 0 and -1 in DB and in the key, which the insert
// triggers replace.
#include "foundation/core/DM.h"
#include "foundation/db/FDQuery.h"
#include "platform/report/Report.h"
#include "registers/core/CabecalhoRegistros.h"
#include "registers/core/ConsultasRegistro.h"

#include <QObject>
#include <memory>

class TDMDic : public QObject {
    Q_OBJECT
public:
    // Opens the debts and carries them over from the previous exercise when there are none.
    explicit TDMDic(TDM &dm, QObject *parent = nullptr);
    ~TDMDic() override;

    TFDQuery CdsDic;
    TFDQuery CdsDicDetalhe;
    TFDQuery CdsDCL;
    TConsultasRegistro Consultas;

    // The debt's current balance from its amounts, a blank one counting as 0.
    static Currency SaldoAtual(TClientDataSet &cds);

    // Carries the previous exercise's debts over when ZUVGO_DIC is empty, in one transaction; an
    // unreachable previous database skips it silently, any other failure is shown. True when rows
    // were carried.
    bool TransportarDividas();

    void Reabrir(TClientDataSet &cds);
    // "Não há registros para Alterar!!!" on an empty list.
    bool PodeAlterar(TClientDataSet &cds);
    // The confirmation check of the dataset's current row (debt, movement or complement).
    TFalhaValidacao Validar(TClientDataSet &cds);
    // Posts, applies in one transaction and reopens; refusals and failures are shown. True when saved.
    bool Gravar(TClientDataSet &cds);
    // Asks, deletes the current row and applies it in one transaction. True when deleted.
    bool Excluir(TClientDataSet &cds);
    // Drops the row being edited and every change the database refused, then reopens.
    void Cancelar(TClientDataSet &cds);

    // The printed list of the debts (built over cdsImpressao) and its preview.
    TReport &Divida_Impressao();
    void Imprimir();
    TFDQuery cdsImpressao;

    static QString DescricaoLancamento(const QString &codigo);

private:
    TFDConnection &Conexao() { return m_dm.Conexao; }
    int Db();
    void Configurar(TFDQuery &q, const QString &nome, const QString &sql, const QString &tabela);
    void Abrir(TFDQuery &q);
    void CapturarRecusa(TClientDataSet &cds);
    // The dataset's changes written in one transaction: all kept, or none and the first refusal's text.
    QString AplicarTudoOuNada(TClientDataSet &cds);
    // Moves the debt-number generator past the table's highest number and `maiorAnterior`.
    void NumerarDepoisDe(qint64 maiorAnterior);

    TDM &m_dm;
    QString m_primeiraRecusa;
    std::unique_ptr<TReport> m_relatorio;
    TCabecalhoCliente m_cabecalho;
};
