#pragma once
// The pandemic revenue and expense layout ("CONTASGOVCOVID"/"REC_DES_COVID"): one body per exercise
// with the year's revenue and expense tied to funding links marked 'COVID19', totalled by nature and
// source over every entity of the database. No source row holds the court key: each send is a row
// of the send log COLARE_DADOSENVIADOS, which the resend and the homologation work from.
//
// Unlike the other members its lists and sends take no month or year: the exercise is the entity's
// MEXER and the month is always 12.
#include "court/layouts/LayoutColare.h"

class TDMRecDespCOVID : public TDMLayoutColare {
    Q_OBJECT
public:
    static inline const QString kOrigem = QStringLiteral("ENVIO_RECEITAS_DESPESAS_COVID19");

    explicit TDMRecDespCOVID(QObject *parent = nullptr, TContextoLayoutColare contexto = {});

    QString getSiglaPrestacao() const override { return QStringLiteral("CONTASGOVCOVID"); }
    QString getSiglaLayout() const override { return QStringLiteral("REC_DES_COVID"); }
    QString getDescricaoLayout() const override { return QStringLiteral("Receitas e Despesas COVID-19"); }

    // The first send's totals; the resend list of the send log; the resend's totals.
    void ListarRegistrosEnvio();
    void ListarRegistrosReenvio();
    void CarregarDadosReenvioRecDesCovid19();

    void TransmitirJSON();
    // Resends the ticked send-log rows, once the resend totals are loaded.
    void RetransmitirJSON(const QString &TipoReenvio, const QString &MotivoReenvio);

    // The body of the exercise from a revenue and an expense query.
    QString MontaJSON2020(TClientDataSet &receitas, TClientDataSet &despesas, const QString &TipoEnvio,
                          const QString &Motivo, const QString &exercicio);

    TFDQuery qryVisualizaEnvioReceita;
    TFDQuery qryVisualizaEnvioDespesa;
    TFDQuery qryVisualizaReenvioReceita;
    TFDQuery qryVisualizaReenvioDespesa;

protected:
    using TDMLayoutColare::MontaJSON2020;
    const TTextosLayout &Textos() const override;
    QString SqlVisualizaEnvio() const override { return {}; }
    QString SqlVisualizaReenvio() const override { return {}; }
    QString SqlVisualizaNaoHomologados(const QString &condicaoIds) const override;
    QString CampoIdColare() const override { return QStringLiteral("IDCOLARE"); }
    // A stored PDF homologates the send of the log's own month and exercise.
    QString CampoMesPDFHomologacao() const override { return QStringLiteral("MES"); }
    QString CampoAnoPDFHomologacao() const override { return QStringLiteral("ANO"); }
    QString MontaJSON2019(TClientDataSet &, const QString &, const QString &) override { return {}; }
    QString ChaveRegistro(TClientDataSet &ds) const override;
    QString RotuloRegistro(TClientDataSet &ds) const override;
    QString TabelaQUVA(TClientDataSet &) const override { return QStringLiteral("COLARE_DADOSENVIADOS"); }
    void SalvarIdColare(const QString &chave, const QString &id) override;
    TArquivoPDFColare PDFHomologacao(const QString &chave) override;

private:
    QString Exercicio();
    // The exercise of a send; raises before 2020.
    QString ExercicioDoEnvio();
    // The court id and receipt of a sent body (both empty after a protocol error).
    void EnviarExercicio(const QString &URL, TRESTRequestMethod Metodo, const QString &JSON, QString &Id,
                         QString &Recibo);
    // Writes the send-log row of the key (a new one when empty) after a send or resend.
    void SalvarEnvio(const QString &chave, const QString &exercicio, const QString &id, const QString &recibo,
                     const QString &TipoReenvio, const QString &Motivo);
    // The audit line of a first send (no previous row) or a resend.
    void GravarLogEnvio(const QString &exercicio, const QString &id, const QString &recibo,
                        const QString &chave, const QString &idAnterior, const QString &reciboAnterior,
                        bool reenvio);
    void AbrirTotais(TFDQuery &q, const QString &sql);
    int CodigoAmbiente() const;
    void Finalizar(bool reenvio, bool cancelado = false);
};
