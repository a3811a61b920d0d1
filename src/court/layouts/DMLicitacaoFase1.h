#pragma once
// The first phase of a bidding process ("LIC"/"LICITACAOFASE1"): CADLIC processes that are neither
// a waiver nor a non-requirement nor an adhesion, two body tables (before 2020 and from 2020) with
// item groups and items, responsible persons, opinions, committees, budget resources and
// publications, the documents they upload, and the write-back of the court id into both CODTCE and
// AUTORIZACAO_TCE (phase 2 replaces CODTCE and keeps reading the phase-1 id from the other) with
// ENVIOTCE "L1".
#include "court/layouts/LayoutLicitacao.h"

class TDMLicitacaoFase1 : public TDMLayoutLicitacao {
    Q_OBJECT
public:
    explicit TDMLicitacaoFase1(QObject *parent = nullptr, TContextoLayoutColare contexto = {});

    QString getSiglaPrestacao() const override { return QStringLiteral("LIC"); }
    QString getSiglaLayout() const override { return QStringLiteral("LICITACAOFASE1"); }
    QString getDescricaoLayout() const override { return QStringLiteral("Licitação Fase 1"); }

protected:
    const TTextosLayout &Textos() const override;
    QString SqlVisualizaEnvio() const override;
    QString SqlVisualizaReenvio() const override;
    QString SqlVisualizaNaoHomologados(const QString &listaIds) const override;
    QString Montar(TClientDataSet &ds, bool de2020, const QString &TipoEnvio, const QString &Motivo) override;
    QString CodigoPDFHomologacao() const override { return QStringLiteral("34"); }
    void SalvarIdColare(const QString &chave, const QString &id) override;
};
