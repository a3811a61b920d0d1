#pragma once
// The price-registry adhesion layout ("LIC"/"ADESAO_REG_PREC"): procurements of CADLIC in which the
// entity adheres to another body's price registry (CARONA 'S'). One builder for every exercise: the
// managing body, the adhered item groups and items with the entity's own quotations, the adhesion
// documents and publications, people, opinions and budget; the write-back CODTCE / ENVIOTCE "AD".
#include "court/layouts/LayoutColare.h"

class TDMAdesaoRegistroPreco : public TDMLayoutColare {
    Q_OBJECT
public:
    explicit TDMAdesaoRegistroPreco(QObject *parent = nullptr, TContextoLayoutColare contexto = {});

    QString getSiglaPrestacao() const override { return QStringLiteral("LIC"); }
    QString getSiglaLayout() const override { return QStringLiteral("ADESAO_REG_PREC"); }
    QString getDescricaoLayout() const override { return QStringLiteral("Adesão a Registro de Preços"); }

    // The body of the current row of a list, as sent (the same for every exercise).
    QString MontaJSON(TClientDataSet &ds, const QString &TipoEnvio, const QString &Motivo) {
        return MontaJSON2020(ds, TipoEnvio, Motivo);
    }

protected:
    const TTextosLayout &Textos() const override;
    QString SqlVisualizaEnvio() const override;
    QString SqlVisualizaReenvio() const override;
    QString SqlVisualizaNaoHomologados(const QString &listaIds) const override;
    QString MontaJSON2019(TClientDataSet &ds, const QString &TipoEnvio, const QString &Motivo) override {
        return MontaJSON2020(ds, TipoEnvio, Motivo);
    }
    QString MontaJSON2020(TClientDataSet &ds, const QString &TipoEnvio, const QString &Motivo) override;
    QString ChaveRegistro(TClientDataSet &ds) const override;
    QString RotuloRegistro(TClientDataSet &ds) const override;
    QString TabelaQUVA(TClientDataSet &) const override { return QStringLiteral("CADLIC"); }
    void SalvarIdColare(const QString &chave, const QString &id) override;
    std::optional<QString> IdColareGravado(const QString &chave) override;
    TArquivoPDFColare PDFHomologacao(const QString &chave) override;
};
