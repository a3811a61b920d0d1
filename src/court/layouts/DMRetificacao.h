#pragma once
// The rectification request of a homologated send ("LIC"/"RETIFICAHOMOLOG"). The sending layouts
// use it for the length of a rectification run; the homologation lists and homologates the requests
// stored in COLARE_RETIFICACOES.
#include "court/layouts/LayoutColare.h"

class TDMRetificacao : public TDMLayoutColare {
    Q_OBJECT
public:
    explicit TDMRetificacao(QObject *parent = nullptr, TContextoLayoutColare contexto = {});

    QString getSiglaPrestacao() const override { return QStringLiteral("LIC"); }
    QString getSiglaLayout() const override { return QStringLiteral("RETIFICAHOMOLOG"); }
    QString getDescricaoLayout() const override {
        return QStringLiteral("Solicitação de Retificação de Envio Homologado");
    }

    // {"codTipoRetificacao":n,"idProcedimentoOuContrato":n,"motivoRetificacao":"..."}; a court id or
    // a type that is not an integer raises.
    QString MontaJSON2019(const QString &ColareIdEnvio, const QString &TipoRetificacao,
                          const QString &MotivoRetificacao);
    // The parsed reply of a 200 holding "arquivo.id"; none after a court error reply (reported).
    std::shared_ptr<const TJson> EnviarJSON(const QString &URL, TRESTRequestMethod Metodo, const QString &JSON);
    // One COLARE_RETIFICACOES row; an invalid send date is stored as none, a reason longer than its
    // column cut to the column.
    void SalvarRetificacao(const QString &Entidade, const QString &SPC_Envio, const QString &SLP_Envio,
                           const QString &ColareIdEnvio, const QDateTime &DataEnvio, const QString &Mes,
                           const QString &Ano, const QString &TipoRetificacao,
                           const QString &MotivoRetificacao, const QString &ColareIdRetif,
                           const QString &ReciboEnvioRetif, const QString &TabelaQUVA,
                           const QString &ChaveQUVA);
    void InserirRetificacaoLogDB(const QString &ColareIdEnvio, const QString &Mes, const QString &Ano,
                                 const QString &TipoRetificacao, const QString &MotivoRetificacao,
                                 const QString &ColareIdRetif, const QString &ReciboEnvioRetif,
                                 const QString &descricaoLayout, const QString &TabelaQUVA,
                                 const QString &ChaveQUVA);

    // "1 - Atualização", "2 - Correção", else empty.
    static QString DescricaoTipoRetificacao(int tipo);

protected:
    const TTextosLayout &Textos() const override;
    QString SqlVisualizaEnvio() const override { return {}; }
    QString SqlVisualizaReenvio() const override { return {}; }
    QString SqlVisualizaNaoHomologados(const QString &listaIds) const override;
    QString CampoIdColare() const override { return QStringLiteral("ID_COLARE_RETIF"); }
    QString CampoMesHomologacao() const override { return QStringLiteral("MES_RETIF"); }
    QString CampoAnoHomologacao() const override { return QStringLiteral("ANO_RETIF"); }
    QString MontaJSON2019(TClientDataSet &, const QString &, const QString &) override { return {}; }
    QString ChaveRegistro(TClientDataSet &ds) const override;
    QString RotuloRegistro(TClientDataSet &ds) const override { return ChaveRegistro(ds); }
    QString TabelaQUVA(TClientDataSet &) const override { return QStringLiteral("COLARE_RETIFICACOES"); }
    void SalvarIdColare(const QString &, const QString &) override {}
    TArquivoPDFColare PDFHomologacao(const QString &chave) override;
};
