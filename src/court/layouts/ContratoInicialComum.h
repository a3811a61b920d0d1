#pragma once
// What the two initial-contract layouts ("LIC"/"CONTRATO_INI") share: the kind of a row (a contract
// when its procurement generates contracts, else the commitment or the purchase order that stands
// for one), the texts, keys, tables and write-backs of each kind, the body built from the member's
// queries, the documents' uploads and the hints under the court's validation errors. Each member
// keeps its own queries and the few places where its body differs.
#include "court/layouts/LayoutColare.h"

enum class TTipoRegistroContrato { Contrato, Empenho, Pedido };

// Where the two bodies differ.
struct TPerfilContratoInicial {
    TTipoRegistroContrato SemContrato = TTipoRegistroContrato::Empenho;
    int FormalizacaoSemContrato = 3;       // codTipoFormalizacaoContrato of a commitment (3) or an order (4)
    bool NumeroContratoSemContrato = true; // numeroContrato of a commitment from 2020
    bool ProcedimentoContem = false;       // DISPENSA/INEXIGIBILIDADE contained (case kept) instead of equal
    bool FornecedorEstrangeiro = false;    // the foreign supplier's document and name
    const char *CampoValorUnitario = "VLUNIT";
};

class TDMContratoInicialComum : public TDMLayoutColare {
    Q_OBJECT
public:
    QString getSiglaPrestacao() const override { return QStringLiteral("LIC"); }
    QString getSiglaLayout() const override { return QStringLiteral("CONTRATO_INI"); }
    QString getDescricaoLayout() const override { return QStringLiteral("Contrato inicial"); }

    // True when the procurement generates contracts: its GERA_CONTRATO_TCE is "S" (trimmed, any
    // case), the same test the contract lists make.
    bool LicitacaoGeraContrato(int numlic);
    // The kind of a list row, from its procurement.
    TTipoRegistroContrato TipoRegistro(TClientDataSet &ds);

    // The body of the current row of a list, as sent.
    QString MontaJSON(TClientDataSet &ds, int exercicio, const QString &TipoEnvio, const QString &Motivo) {
        return exercicio < 2020 ? MontaJSON2019(ds, TipoEnvio, Motivo) : MontaJSON2020(ds, TipoEnvio, Motivo);
    }

    // The SQL test of a procurement that generates contracts, over the alias of CADLIC.
    static QString GeraContrato(const QString &alias);
    // The SQL test of a procurement whose commitments or orders stand for its contracts: set not to
    // generate contracts ("N" in any case) or not set at all; a blank or any other flag is neither.
    static QString NaoGeraContrato(const QString &alias);

protected:
    TDMContratoInicialComum(QObject *parent, TContextoLayoutColare contexto, TPerfilContratoInicial perfil);

    const TTextosLayout &Textos() const override { return m_textos; }
    QString MontaJSON2019(TClientDataSet &ds, const QString &TipoEnvio, const QString &Motivo) override {
        return Montar(ds, false, TipoEnvio, Motivo);
    }
    QString MontaJSON2020(TClientDataSet &ds, const QString &TipoEnvio, const QString &Motivo) override {
        return Montar(ds, true, TipoEnvio, Motivo);
    }
    QString ChaveRegistro(TClientDataSet &ds) const override;
    QString RotuloRegistro(TClientDataSet &ds) const override;
    QString TabelaQUVA(TClientDataSet &ds) const override;
    void SalvarIdColare(const QString &chave, const QString &id) override;
    std::optional<QString> IdColareGravado(const QString &chave) override;
    std::optional<QString> SolucaoErro412(const QString &ponteiro, const QString &mensagem) const override {
        return Solucao412(ponteiro, mensagem);
    }

    // ---- the member's queries, each open on the record (empty result: nothing of the kind)
    // The record with the columns EMPRESA, NOME, CODIGO, NUMLIC, PROCLIC, DESCMODLEI, REGISTROPRECO,
    // CARONA, LICCODTCE, NUMEROCONTRATO, ANOCONTRATO, DATAFIRMATURA, INICIOVIGENCIA, FIMVIGENCIA,
    // ESPECIETCE, ESPECIETCE_NRO, OBJETO, DISCR9, PRAZOEXTP, PRAZOEX, JUSTIFCONTRATACAOTCE and its key.
    virtual std::unique_ptr<TFDQuery> AbrirRegistro(TTipoRegistroContrato tipo, TClientDataSet &ds) = 0;
    // Its documents go to the court before the body; `motivo` is the resend's reason.
    virtual void EnviarDocumentosRegistro(TTipoRegistroContrato tipo, TFDQuery &reg, bool de2020,
                                          const QString &motivo) = 0;
    virtual QString IdDocumento(TTipoRegistroContrato tipo, TFDQuery &reg) = 0;
    virtual QString IdDocumentoPublicacao(TTipoRegistroContrato tipo, TFDQuery &reg, bool de2020) = 0;
    // DATAPUBLICACAO, CODVEICULOPUBLICACAO, DESCRICAO.
    virtual std::unique_ptr<TFDQuery> AbrirPublicacoes(TTipoRegistroContrato tipo, TFDQuery &reg) = 0;
    // The court's vehicle code of a contract's publication; none leaves the key out.
    virtual std::optional<int> VeiculoContrato(int veicpub, bool de2020) const = 0;
    // CODIF, PK_DESFOR, CODTIP, INSMF, INEST, UF (and ESTRANGEIRO, NOMEFOR for foreign suppliers).
    virtual std::unique_ptr<TFDQuery> AbrirContratado(TTipoRegistroContrato tipo, TFDQuery &reg) = 0;
    // DESCCERTIDAO, DOCNUMCRC of the supplier, the most recent first.
    virtual std::unique_ptr<TFDQuery> AbrirCertidoes(TFDQuery &contratado) = 0;
    // NUMEROLOTE, NUMEROITEM, the unit value, QUANTIDADE; with SEM_ITEM 1 and ITEM, CADPRO where the
    // contract lacks the procurement's item.
    virtual std::unique_ptr<TFDQuery> AbrirPrecos(TTipoRegistroContrato tipo, TFDQuery &reg) = 0;
    // CODTIP, INSMF, CARGOSOCIO of the supplier's partners.
    virtual std::unique_ptr<TFDQuery> AbrirSocios(TFDQuery &contratado) = 0;
    // NEMPG, DATAE, CHAVE_DOCUMENTO_PDF, VADEM; none when the kind sends no commitments.
    virtual std::unique_ptr<TFDQuery> AbrirEmpenhos(TTipoRegistroContrato tipo, TFDQuery &reg,
                                                    bool de2020) = 0;
    // NUMEROCPF, CODTIPORESPONSABILIDADE.
    virtual std::unique_ptr<TFDQuery> AbrirResponsaveis(TTipoRegistroContrato tipo, TFDQuery &reg) = 0;

    // ---- shared uploads
    // The contract's publications (14).
    void EnviarPDFsPublicacoesContrato(const QString &codigo);
    // The contract's homologation PDF (document of code 34).
    TArquivoPDFColare PDFHomologacaoContrato(const QString &codigo);

    TTipoRegistroContrato TipoAtual() const { return m_tipo; }
    // Sets the texts of the kind in hand (the error rows name a contract or a commitment).
    void DefinirTipo(TTipoRegistroContrato tipo, bool reenvio) const;

private:
    QString Montar(TClientDataSet &ds, bool de2020, const QString &TipoEnvio, const QString &Motivo);

    TPerfilContratoInicial m_perfil;
    mutable TTextosLayout m_textos;
    mutable TTipoRegistroContrato m_tipo = TTipoRegistroContrato::Contrato;
    mutable bool m_reenvio = false;
};
