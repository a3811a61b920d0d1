#pragma once
// What the two layouts of a contract's terms share ("LIC"/"CONTRATO_ADT" amendments and apostilles,
// "LIC"/"CONTRATO_RESC" terminations): a row is a term of a contract, keyed by CONTRATO, TERMO and
// DTLAN (CHAVE_QUVA "contract;term;yyyy-MM-dd"), written back into its table with the member's send
// flag, logged with its three key lines, and its documents are the contract's DOCUMENTOS_RTF of the
// term. The term "00000/00" is a contract's termination.
#include "court/layouts/LayoutColare.h"

#include <QDate>

class TDMLayoutContrato : public TDMLayoutColare {
    Q_OBJECT
public:
    QString getSiglaPrestacao() const override { return QStringLiteral("LIC"); }

    // The parts of a row's key.
    struct TChaveTermo {
        QString Contrato, Termo;
        QDate Dtlan;
    };
    static TChaveTermo LerChave(const QString &chave);

    // `codVeiculoPublicacao` of a term's publication (`VEICPUB`); none leaves the key out.
    static std::optional<int> VeiculoPublicacao(int veicpub);

    // ---- pieces of the lists (aliases CON contract, F supplier, E entity, LICAVU and LIC the bid)
    // The tick columns and CODTCE, ENVIOU_TCE, DTENVIO_TCE, EMPRESA, EMPRESANOME, CONTRATO of the term
    // of alias `termo`.
    static QString ColunasIniciais(bool naoHomologados, const QString &termo);
    // The joins of a term of alias `termo` to its contract, supplier, entity and bid.
    static QString JuncoesContrato(const QString &termo);

    // The texts of a term layout: its caption in the messages ("Contrato Aditivo"), its sigla, what the
    // write-back, audit and rectification errors call the row ("o aditivo", "o contrato", "o
    // Aditivo") and the text of a missing homologation PDF.
    struct TNomesTermo {
        QString Layout, Sigla, AlvoSalvar, AlvoLog, AlvoRetificacao, PDFAusente;
    };
    static TTextosLayout TextosTermo(const TNomesTermo &n);

protected:
    TDMLayoutContrato(QObject *parent, TContextoLayoutColare contexto, TTextosLayout textos);

    const TTextosLayout &Textos() const override { return m_textos; }
    QString ChaveRegistro(TClientDataSet &ds) const override;
    // "contract - term. "; a rectification's errors name "contract - term".
    QString RotuloRegistro(TClientDataSet &ds) const override;
    QString RotuloRetificacao(TClientDataSet &ds) const override;
    QString TabelaQUVA(TClientDataSet &ds) const override { return TabelaTermo(ds); }
    void SalvarIdColare(const QString &chave, const QString &id) override;
    std::optional<QString> IdColareGravado(const QString &chave) override;
    TArquivoPDFColare PDFHomologacao(const QString &chave) override;

    // ---- hooks of a member
    // The table that holds the term of a list row (CONTRATOSADITAMENTO or CONTRATOSAPOSTILAMENTO).
    virtual QString TabelaTermo(TClientDataSet &ds) const = 0;
    // ENVIOU_TCE of a sent term.
    virtual QString FlagEnvio() const = 0;
    // The part of a model's title that tells a document of the row's kind; empty for any.
    virtual QString TituloDocumentos(bool de2020) const {
        (void)de2020;
        return {};
    }

    // The commitment annulments recorded under a term (`anulacaoEmpenho`, `empenhoAnulacao`): the
    // annulled commitment's number and date, the annulment's date, value (positive) and document id.
    // `soAnuladas`: only annulments of kind "AN"; `comDocumento`: only those with a document id.
    TJson AnulacoesTermo(const QString &contrato, const QString &termo, const QString &registro,
                         bool soAnuladas, bool comDocumento);

    // The TIPO column of the row whose key was read last (empty when the list has none).
    const QString &TipoAtual() const { return m_tipo; }

private:
    TTextosLayout m_textos;
    mutable QString m_tabela;
    mutable QString m_tipo;
};
