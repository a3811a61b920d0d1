#pragma once
// The members whose source row is a procurement process (CADLIC by NUMLIC, named by PROCLIC in
// messages): one builder for both exercise tables, the homologation PDF among the process's
// documents, and the pieces of body they share.
#include "court/layouts/LayoutColare.h"

#include <QSet>

class TDMLayoutLicitacao : public TDMLayoutColare {
    Q_OBJECT
public:
    using TDMLayoutColare::TDMLayoutColare;

    // The body of the current row of the list, as sent (tests and the resend screens read it).
    QString MontaJSON(TClientDataSet &ds, int exercicio, const QString &TipoEnvio, const QString &Motivo) {
        return exercicio < 2020 ? MontaJSON2019(ds, TipoEnvio, Motivo) : MontaJSON2020(ds, TipoEnvio, Motivo);
    }

protected:
    // The body of the process of the list row by the table before 2020 or from 2020; empty when the
    // process is gone.
    virtual QString Montar(TClientDataSet &ds, bool de2020, const QString &TipoEnvio,
                           const QString &Motivo) = 0;
    // The court code of the homologation PDF among the process's documents.
    virtual QString CodigoPDFHomologacao() const = 0;

    QString MontaJSON2019(TClientDataSet &ds, const QString &TipoEnvio, const QString &Motivo) override {
        return Montar(ds, false, TipoEnvio, Motivo);
    }
    QString MontaJSON2020(TClientDataSet &ds, const QString &TipoEnvio, const QString &Motivo) override {
        return Montar(ds, true, TipoEnvio, Motivo);
    }
    QString ChaveRegistro(TClientDataSet &ds) const override;
    QString RotuloRegistro(TClientDataSet &ds) const override;
    QString TabelaQUVA(TClientDataSet &) const override { return QStringLiteral("CADLIC"); }
    TArquivoPDFColare PDFHomologacao(const QString &chave) override;
    std::optional<QString> IdColareGravado(const QString &chave) override;

    // The write-back: CODTCE (and, with `autorizacao`, AUTORIZACAO_TCE) = the court id, ENVIOTCE
    // = `envio`, DTENVIO_TCE = now.
    void GravarIdProcesso(const QString &chave, const QString &id, const QString &envio, bool autorizacao);

public:
    // The family's texts with those that name a process (rectification rows, the log's key line).
    static TTextosLayout TextosLicitacao();
    // Those of a bidding phase ("Licitação Fase 1" or "2").
    static TTextosLayout TextosFase(int fase);

    // ---- the lists
    // The tick column (with the unhomologated list's month, year and receipt).
    static QString ColunasMarcacao(bool naoHomologados);
    // The process's period is due: its year followed by the two digits of the month of `campoData`,
    // as text, not after the chosen year and month (:ANOMES), so a year that is not a number is
    // read as it stands instead of stopping the list.
    static QString PeriodoAte(const QString &campoData);
    // Not a waiver nor a non-requirement: by part of the modality's name, or (the unhomologated list)
    // by the whole name.
    static QString CondicaoNaoDispensa(bool naoHomologados);

    // ---- shared queries of the bodies (:DB, :NUMLIC)
    // PUBLICLIC rows: TIPOPUBL, NOMPUBL, DTPUB.
    static QString SqlPublicacoes();
    // The opinions: PARECERDT, PARECER, the author's INSMF, CODIF and UF, REGISTROORGAODECLASSE.
    static QString SqlPareceres();
    // The items' allocations grouped by card, `valor` the summed amount of an item; `joins` are
    // added after the process.
    static QString SqlDotacoes(const QString &valor, const QString &joins = QString());
    // The notice (32) and annex (33) documents; `qualquerCaixa`: the file type in any case.
    static QString SqlEditalAnexos(bool qualquerCaixa);
    // The persons (CODTIP 2) responsible for the phases whose lower-cased name is LIKE :FASE
    // ("f1%", "f2%"): NOME_FASE, INSMF.
    static QString SqlResponsaveis();
    // From an item (P) to its card's allocation (D), entity (TE) and unit (TU).
    static QString JoinsDotacao();

protected:
    // ---- shared pieces of the bodies
    // Uploads the notice (code 7, the first only), the publications of the codes given and, with
    // `editalAnexos`, the notice and annexes (32, 33) that have no court file id yet.
    void EnviarDocumentosEdital(int numlic, const QString &codigosPublicacao, bool editalAnexos);
    // The court unit code of an item row (columns TCEMT_COD and SIGLA); a blank, zero or
    // uncorrelated (-1) code is an error row and gives nothing.
    std::optional<int> UnidadeMedida(TClientDataSet &item);
    // One `dotacao` element of an allocation row, its balance taken at `dataSaldo`.
    TJson Dotacao(TClientDataSet &d, const QDateTime &dataSaldo);
    // `editalEAnexos` of rows TITULO, NOME_ARQDIGITAL_TCE, CODIGO_TCE (32 the notice).
    static TJson EditalEAnexos(TClientDataSet &ea);
    // `quadroSocietario` of a supplier: its partners, each without a role of at least 1 an error row.
    TJson QuadroSocietario(int codif);
    // A `parecer` element of an opinion row: date (mandatory), kind (when known), CPF, registration
    // and the registration's state code (0 when unknown).
    TJson Parecer(TClientDataSet &pa, const QString &registro);
    // Whether an opinion row repeats one of `lidos` by its date, kind, author's document, registration
    // and the registration's state code (the row is added to `lidos` otherwise). The waiver's and
    // phase 2's opinions are distinct by these alone: an author registered twice as a supplier is one
    // opinion there (phase 1 keeps one per register entry).
    static bool ParecerRepetido(TClientDataSet &pa, QSet<QString> &lidos);
    // `recursoOrcamentario`: one element per row (CODORIGEMRECURSO), each with the same allocations.
    static TJson Recursos(TClientDataSet &rec, const TJson &dotacoes);
    // The error callback's `Detalhe` naming the process, and the rows' `registro` of the dates.
    static QString Registro(const QString &proclic) { return QStringLiteral("Proc. Licit. ") + proclic; }
};
