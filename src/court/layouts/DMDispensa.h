#pragma once
// The waiver and non-requirement layout ("LIC"/"DISPENSA_INEXIG"): procurements of CADLIC whose
// modality is a waiver or a non-requirement, two body builders (before 2020 and from 2020), the
// documents they upload, and the write-back CODTCE / ENVIOTCE "DI" / DTENVIO_TCE.
#include "court/layouts/LayoutColare.h"

class TDMDispensa : public TDMLayoutColare {
    Q_OBJECT
public:
    explicit TDMDispensa(QObject *parent = nullptr, TContextoLayoutColare contexto = {});

    QString getSiglaPrestacao() const override { return QStringLiteral("LIC"); }
    QString getSiglaLayout() const override { return QStringLiteral("DISPENSA_INEXIG"); }
    QString getDescricaoLayout() const override { return QStringLiteral("Dispensa e Inexigibilidade"); }

    // The body of the current row of the list, as sent (tests and the resend screens read it).
    QString MontaJSON(TClientDataSet &ds, int exercicio, const QString &TipoEnvio, const QString &Motivo) {
        return exercicio < 2020 ? MontaJSON2019(ds, TipoEnvio, Motivo) : MontaJSON2020(ds, TipoEnvio, Motivo);
    }

protected:
    const TTextosLayout &Textos() const override;
    QString SqlVisualizaEnvio() const override;
    QString SqlVisualizaReenvio() const override;
    QString SqlVisualizaNaoHomologados(const QString &listaIds) const override;
    QString MontaJSON2019(TClientDataSet &ds, const QString &TipoEnvio, const QString &Motivo) override;
    QString MontaJSON2020(TClientDataSet &ds, const QString &TipoEnvio, const QString &Motivo) override;
    QString ChaveRegistro(TClientDataSet &ds) const override;
    QString RotuloRegistro(TClientDataSet &ds) const override;
    QString TabelaQUVA(TClientDataSet &) const override { return QStringLiteral("CADLIC"); }
    void SalvarIdColare(const QString &chave, const QString &id) override;
    TArquivoPDFColare PDFHomologacao(const QString &chave) override;

private:
    QString Montar(TClientDataSet &ds, bool de2020, const QString &TipoEnvio, const QString &Motivo);
};
