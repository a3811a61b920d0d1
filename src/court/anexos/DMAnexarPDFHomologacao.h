#pragma once
// The homologation PDFs that the court's homologation uploads for users without a file certificate,
// stored on the record the send came from: a commitment, a purchase order (a DOCUMENTOS_RTF row of
// the order marked "PDF_HOMOLOG_COLARE"), a rectification request or a pandemic send.
#include "court/anexos/ContextoAnexos.h"

class TDMAnexarPDFHomologacao : public TBaseAnexos {
public:
    explicit TDMAnexarPDFHomologacao(TContextoAnexos ctx);

    TFDQuery qryEmpenho;
    TFDQuery qryPedido;
    TFDQuery qryRetificacao;
    TFDQuery qryRecDesCovid19;

    // The order tab from the exercise 2023 on, the commitment tab before it.
    static bool PedidoVisivel(int exercicio) { return exercicio >= 2023; }

    void AbrirEmpenho(int pkemp);
    void AbrirPedido(qint64 pkCadped);
    // False when no request has that key (the caller then opens the search).
    bool AbrirRetificacao(qint64 id);
    // False when no pandemic send of the exercise and of the chosen environment has that key.
    bool AbrirRecDesCovid19(qint64 id);
    void Fechar();

    // Stores the given files in the order commitment, order, rectification, pandemic; each only on
    // a record loaded with exactly one row. The first failure stops the rest (raised; what was
    // stored before it stays). All four blank: a warning, nothing stored. False when a chosen file
    // is not a PDF: the warning, nothing stored, and the caller keeps what the user gave.
    bool salvarTodos(const QString &caminhoPDFEmpenho, const QString &caminhoPDFPedido,
                     const QString &caminhoPDFRetificacao, const QString &caminhoPDFRecDesCovid19);

    // Display texts of the request.
    static QString TextoSiglaLayout(const QString &sigla);
    static QString TextoSiglaPrestacao(const QString &sigla);
    static QString TextoTipoRetif(int tipo);

private:
    void SalvarPDFEmpenho(const QString &FileName);
    void SalvarPDFPedido(const QString &FileName);
    void SalvarPDFRetificacao(const QString &FileName);
    void SalvarPDFRecDesCovid19(const QString &FileName);
    // PDF_HOMOLOG_COLARE of the row of `tabela` whose `coluna` is `chave` (and of the entity database).
    void GravarPDF(const QString &tabela, const QString &coluna, const QVariant &chave,
                   const QByteArray &bytes);
};
