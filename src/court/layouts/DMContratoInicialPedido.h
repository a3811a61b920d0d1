#pragma once
// The initial contract from the exercise 2023 ("LIC"/"CONTRATO_INI"): contracts, and purchase orders
// of CADPED that stand for the contract of a procurement that generates none (formalised by the
// order, code 4), read through the newer keys. One builder; a resend with a reason uploads the
// order's documents again. The write-back goes to CONTRATOS.SEQTCE or to CADPED.COD_TCE.
#include "court/layouts/ContratoInicialComum.h"

class TDMContratoInicialPedido : public TDMContratoInicialComum {
    Q_OBJECT
public:
    explicit TDMContratoInicialPedido(QObject *parent = nullptr, TContextoLayoutColare contexto = {});

    // `codVeiculoPublicacao` of a contract's publication (`VEICPUB`).
    static std::optional<int> VeiculoPublicacao(int veicpub);

protected:
    QString SqlVisualizaEnvio() const override;
    QString SqlVisualizaReenvio() const override;
    QString SqlVisualizaNaoHomologados(const QString &listaIds) const override;
    // Only the body from 2020: the layout serves no earlier exercise.
    QString MontaJSON2019(TClientDataSet &ds, const QString &TipoEnvio, const QString &Motivo) override {
        return TDMContratoInicialComum::MontaJSON2020(ds, TipoEnvio, Motivo);
    }
    TArquivoPDFColare PDFHomologacao(const QString &chave) override;

    std::unique_ptr<TFDQuery> AbrirRegistro(TTipoRegistroContrato tipo, TClientDataSet &ds) override;
    void EnviarDocumentosRegistro(TTipoRegistroContrato tipo, TFDQuery &reg, bool de2020,
                                  const QString &motivo) override;
    QString IdDocumento(TTipoRegistroContrato tipo, TFDQuery &reg) override;
    QString IdDocumentoPublicacao(TTipoRegistroContrato tipo, TFDQuery &reg, bool de2020) override;
    std::unique_ptr<TFDQuery> AbrirPublicacoes(TTipoRegistroContrato tipo, TFDQuery &reg) override;
    std::optional<int> VeiculoContrato(int veicpub, bool) const override {
        return VeiculoPublicacao(veicpub);
    }
    std::unique_ptr<TFDQuery> AbrirContratado(TTipoRegistroContrato tipo, TFDQuery &reg) override;
    std::unique_ptr<TFDQuery> AbrirCertidoes(TFDQuery &contratado) override;
    std::unique_ptr<TFDQuery> AbrirPrecos(TTipoRegistroContrato tipo, TFDQuery &reg) override;
    std::unique_ptr<TFDQuery> AbrirSocios(TFDQuery &contratado) override;
    std::unique_ptr<TFDQuery> AbrirEmpenhos(TTipoRegistroContrato tipo, TFDQuery &reg, bool de2020) override;
    std::unique_ptr<TFDQuery> AbrirResponsaveis(TTipoRegistroContrato tipo, TFDQuery &reg) override;

private:
    // The order's document of a kind ("DOCUMENTO", "PDF_PUB_COLARE", "PDF_HOMOLOG_COLARE").
    std::unique_ptr<TFDQuery> DocumentoPedido(qint64 pk, const QString &marcador, bool soPdf);
    void EnviarPDFPedido(qint64 pk, const QString &marcador, const QString &prefixo, bool forcar);
    QString IdPDFPedido(qint64 pk, const QString &marcador);
};
