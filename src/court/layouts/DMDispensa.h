#pragma once
// The waiver and non-requirement layout ("LIC"/"DISPENSA_INEXIG"): procurements of CADLIC whose
// modality is a waiver or a non-requirement, two body tables (before 2020 and from 2020), the
// documents they upload, and the write-back CODTCE / ENVIOTCE "DI" / DTENVIO_TCE.
#include "court/layouts/LayoutLicitacao.h"

class TDMDispensa : public TDMLayoutLicitacao {
    Q_OBJECT
public:
    explicit TDMDispensa(QObject *parent = nullptr, TContextoLayoutColare contexto = {});

    QString getSiglaPrestacao() const override { return QStringLiteral("LIC"); }
    QString getSiglaLayout() const override { return QStringLiteral("DISPENSA_INEXIG"); }
    QString getDescricaoLayout() const override { return QStringLiteral("Dispensa e Inexigibilidade"); }

protected:
    const TTextosLayout &Textos() const override;
    QString SqlVisualizaEnvio() const override;
    QString SqlVisualizaReenvio() const override;
    QString SqlVisualizaNaoHomologados(const QString &listaIds) const override;
    QString Montar(TClientDataSet &ds, bool de2020, const QString &TipoEnvio, const QString &Motivo) override;
    QString CodigoPDFHomologacao() const override { return QStringLiteral("34"); }
    void SalvarIdColare(const QString &chave, const QString &id) override;
};
