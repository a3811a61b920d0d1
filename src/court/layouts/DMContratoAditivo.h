#pragma once
// Contract amendments ("LIC"/"CONTRATO_ADT"): amendment terms of CONTRATOSADITAMENTO (TIPO "ADITIVO")
// and apostilles of CONTRATOSAPOSTILAMENTO (TIPO "APOSTILAMENTO") of contracts already sent. Two
// builders, before 2020 and from 2020; the court id goes back into the term's own table with
// ENVIOU_TCE "S".
#include "court/layouts/LayoutContrato.h"

class TDMContratoAditivo : public TDMLayoutContrato {
    Q_OBJECT
public:
    static inline const QString kAditivo = QStringLiteral("ADITIVO");
    static inline const QString kApostilamento = QStringLiteral("APOSTILAMENTO");

    explicit TDMContratoAditivo(QObject *parent = nullptr, TContextoLayoutColare contexto = {});

    QString getSiglaLayout() const override { return QStringLiteral("CONTRATO_ADT"); }
    QString getDescricaoLayout() const override { return QStringLiteral("Contrato aditivo"); }

    // `codTipoAditivo` of a term from its TIPO_TCE (as text), its history and its value; none when
    // no rule holds. Before 2020 the apostille rule (TIPO_TCE 50) and the rule of TIPO_TCE 1 do not
    // exist.
    static std::optional<int> CodTipoAditivo(const QString &tipoTce, const QString &tipoHist,
                                             const Currency &valor, bool de2020);

    // The body of the current row of a list, as sent.
    QString MontaJSON(TClientDataSet &ds, int exercicio, const QString &TipoEnvio, const QString &Motivo) {
        return exercicio < 2020 ? MontaJSON2019(ds, TipoEnvio, Motivo) : MontaJSON2020(ds, TipoEnvio, Motivo);
    }

protected:
    QString SqlVisualizaEnvio() const override;
    QString SqlVisualizaReenvio() const override;
    QString SqlVisualizaNaoHomologados(const QString &listaIds) const override;
    QString MontaJSON2019(TClientDataSet &ds, const QString &TipoEnvio, const QString &Motivo) override {
        return Montar(ds, false, TipoEnvio, Motivo);
    }
    QString MontaJSON2020(TClientDataSet &ds, const QString &TipoEnvio, const QString &Motivo) override {
        return Montar(ds, true, TipoEnvio, Motivo);
    }
    // "contract - term. KIND." (the write-back of a first send leaves the kind out).
    QString RotuloRegistro(TClientDataSet &ds) const override;
    QString RotuloSalvarId(TClientDataSet &ds, bool reenvio) const override {
        return reenvio ? RotuloRegistro(ds) : TDMLayoutContrato::RotuloRegistro(ds);
    }
    QString TabelaTermo(TClientDataSet &ds) const override;
    QString FlagEnvio() const override { return QStringLiteral("S"); }
    QString TituloDocumentos(bool de2020) const override;
    std::optional<QString> SolucaoErro412(const QString &ponteiro, const QString &mensagem) const override {
        return Solucao412(ponteiro, mensagem);
    }

private:
    QString Montar(TClientDataSet &ds, bool de2020, const QString &TipoEnvio, const QString &Motivo);
    // The documents of the term, its publications, its commitments (and annulments) and, for a
    // contract sent outside this system, the contract's own document, before the body is built.
    void EnviarDocumentosTermo(TFDQuery &termo, bool de2020);
    TJson Contratado(TFDQuery &termo);
    TJson ContratoOriginal(const QString &contrato, const QString &registro);
};
