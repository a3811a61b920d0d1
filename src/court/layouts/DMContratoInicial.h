#pragma once
// The initial contract up to the exercise 2022 ("LIC"/"CONTRATO_INI"): contracts of CONTRATOS, and
// commitments of DESPES that stand for the contract of a procurement that generates none (formalised
// by the commitment, code 3). Two builders, before 2020 and from 2020; the write-back goes to
// CONTRATOS.SEQTCE or to DESPES.COD_TCE.
#include "court/layouts/ContratoInicialComum.h"

class TDMContratoInicial : public TDMContratoInicialComum {
    Q_OBJECT
public:
    explicit TDMContratoInicial(QObject *parent = nullptr, TContextoLayoutColare contexto = {});

    // `codVeiculoPublicacao` of a contract's publication (`VEICPUB`), before 2020 and from 2020.
    static std::optional<int> VeiculoPublicacao(int veicpub, bool de2020);

protected:
    QString SqlVisualizaEnvio() const override;
    QString SqlVisualizaReenvio() const override;
    QString SqlVisualizaNaoHomologados(const QString &listaIds) const override;
    TArquivoPDFColare PDFHomologacao(const QString &chave) override;

    std::unique_ptr<TFDQuery> AbrirRegistro(TTipoRegistroContrato tipo, TClientDataSet &ds) override;
    void EnviarDocumentosRegistro(TTipoRegistroContrato tipo, TFDQuery &reg, bool de2020,
                                  const QString &motivo) override;
    QString IdDocumento(TTipoRegistroContrato tipo, TFDQuery &reg) override;
    QString IdDocumentoPublicacao(TTipoRegistroContrato tipo, TFDQuery &reg, bool de2020) override;
    std::unique_ptr<TFDQuery> AbrirPublicacoes(TTipoRegistroContrato tipo, TFDQuery &reg) override;
    std::optional<int> VeiculoContrato(int veicpub, bool de2020) const override {
        return VeiculoPublicacao(veicpub, de2020);
    }
    std::unique_ptr<TFDQuery> AbrirContratado(TTipoRegistroContrato tipo, TFDQuery &reg) override;
    std::unique_ptr<TFDQuery> AbrirCertidoes(TFDQuery &contratado) override;
    std::unique_ptr<TFDQuery> AbrirPrecos(TTipoRegistroContrato tipo, TFDQuery &reg) override;
    std::unique_ptr<TFDQuery> AbrirSocios(TFDQuery &contratado) override;
    std::unique_ptr<TFDQuery> AbrirEmpenhos(TTipoRegistroContrato tipo, TFDQuery &reg, bool de2020) override;
    std::unique_ptr<TFDQuery> AbrirResponsaveis(TTipoRegistroContrato tipo, TFDQuery &reg) override;
};
