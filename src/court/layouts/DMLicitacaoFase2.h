#pragma once
// The second phase of a bidding process ("LIC"/"LICITACAOFASE2"): the processes whose phase 1 was
// sent ("L1") and that were concluded (status 3 with adjudication and homologation dates), deserted
// (5), failed (6) or revoked (7); two body tables with the bidders (partners, price map,
// qualification), the results and final prices or the deserted and failed items, the responsible
// persons, opinions and minutes. The write-back puts the phase-2 id into CODTCE with ENVIOTCE "L2"
// and keeps the phase-1 id in AUTORIZACAO_TCE.
#include "court/layouts/LayoutLicitacao.h"

class TDMLicitacaoFase2 : public TDMLayoutLicitacao {
    Q_OBJECT
public:
    explicit TDMLicitacaoFase2(QObject *parent = nullptr, TContextoLayoutColare contexto = {});

    QString getSiglaPrestacao() const override { return QStringLiteral("LIC"); }
    QString getSiglaLayout() const override { return QStringLiteral("LICITACAOFASE2"); }
    QString getDescricaoLayout() const override { return QStringLiteral("Licitação Fase 2"); }

protected:
    const TTextosLayout &Textos() const override;
    QString SqlVisualizaEnvio() const override;
    QString SqlVisualizaReenvio() const override;
    QString SqlVisualizaNaoHomologados(const QString &listaIds) const override;
    QString Montar(TClientDataSet &ds, bool de2020, const QString &TipoEnvio, const QString &Motivo) override;
    QString CodigoPDFHomologacao() const override { return QStringLiteral("35"); }
    void SalvarIdColare(const QString &chave, const QString &id) override;

private:
    TJson Licitantes(int numlic, bool de2020);
    TJson Resultados(int numlic, const QString &comp, bool de2020, const QString &registro);
    // Whether the winner used the small-business tie-break in the last bidding session.
    bool UsouDesempate(int numlic, int codif);
};
