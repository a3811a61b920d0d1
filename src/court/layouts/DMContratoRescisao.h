#pragma once
// Contract terminations ("LIC"/"CONTRATO_RESC"): a contract cancelled by termination (TIPOANU "2"
// with DTANULA) and already sent, through its term "00000/00" of CONTRATOSADITAMENTO, which is
// listed, sent and marked with ENVIOU_TCE "R". One builder for every exercise.
#include "court/layouts/LayoutContrato.h"

class TDMContratoRescisao : public TDMLayoutContrato {
    Q_OBJECT
public:
    explicit TDMContratoRescisao(QObject *parent = nullptr, TContextoLayoutColare contexto = {});

    QString getSiglaLayout() const override { return QStringLiteral("CONTRATO_RESC"); }
    QString getDescricaoLayout() const override { return QStringLiteral("Contrato Rescisão"); }

    // The body of the current row of a list, as sent (the same for every exercise).
    QString MontaJSON(TClientDataSet &ds, const QString &TipoEnvio, const QString &Motivo) {
        return MontaJSON2019(ds, TipoEnvio, Motivo);
    }

protected:
    QString SqlVisualizaEnvio() const override;
    QString SqlVisualizaReenvio() const override;
    QString SqlVisualizaNaoHomologados(const QString &listaIds) const override;
    QString MontaJSON2019(TClientDataSet &ds, const QString &TipoEnvio, const QString &Motivo) override;
    QString TabelaTermo(TClientDataSet &) const override { return QStringLiteral("CONTRATOSADITAMENTO"); }
    QString FlagEnvio() const override { return QStringLiteral("R"); }
};
