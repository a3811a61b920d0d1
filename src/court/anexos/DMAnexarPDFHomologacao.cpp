/*
 * Attaches PDFs to records of four kinds, each with its own query: empenho, pedido, rectification
 * request and Covid-19 revenue and expense sending. An Abrir method must load the record first;
 * the matching Salvar method then reads the file, stores it and shows a message, and does nothing
 * when no record is loaded. salvarTodos checks the chosen files and runs the four saves in turn.
 * Each save stands alone: an error in one is raised as EZuvError, skips those after it and leaves
 * the earlier ones stored.
 */
#include "court/anexos/DMAnexarPDFHomologacao.h"

#include "court/anexos/DmAnexaPedido.h"
#include "court/anexos/PesquisasEnviados.h"
#include "foundation/core/Dialogs.h"
#include "platform/Errors.h"
#include <QFileInfo>
#include <QPair>

namespace {

// Exactly one row is required: a query that is closed, empty or holding several rows gives no
// record to attach to.
bool Carregado(TFDQuery &q) {
    return q.Active() && q.RecordCount() == 1;
}

// Runs one store; a failure is raised again with the record's prefix.
template <class F> void Guardar(const QString &prefixo, F &&f) {
    try {
        f();
    } catch (const EZuvError &e) {
        // EZuvError has its text in Message(); other standard exceptions give theirs through
        // what(), read as UTF-8. Either way the caller gets an EZuvError that starts with the
        // prefix.
        throw EZuvError(prefixo + QStringLiteral("\r\n") + e.Message());
    } catch (const std::exception &e) {
        throw EZuvError(prefixo + QStringLiteral("\r\n") + QString::fromUtf8(e.what()));
    }
}

} // namespace

TDMAnexarPDFHomologacao::TDMAnexarPDFHomologacao(TContextoAnexos ctx)
    : TBaseAnexos(std::move(ctx)), qryEmpenho(&Conn()), qryPedido(&Conn()), qryRetificacao(&Conn()),
      qryRecDesCovid19(&Conn()) {
    qryEmpenho.SetSQL(QStringLiteral("SELECT * FROM DESPES WHERE PKEMP = :PKEMP AND DB = :DB"));
    qryPedido.SetSQL(SqlPedidoAnexo());
    qryRetificacao.SetSQL(QStringLiteral("SELECT ") + ColunasRetificacao() +
                          QStringLiteral(" FROM COLARE_RETIFICACOES RET") + JuncoesRetificacao() +
                          QStringLiteral(" WHERE RET.ID = :ID AND RET.DB = :DB"));
    // Only sendings with IDCOLARE filled, of the session's exercise and environment, can be found;
    // an ID outside these gives no row.
    qryRecDesCovid19.SetSQL(QStringLiteral(
        "SELECT A.*, A.MES || '/' || A.ANO AS MES_ANO FROM COLARE_DADOSENVIADOS A WHERE UPPER(A.ORIGEM) = "
        "'ENVIO_RECEITAS_DESPESAS_COVID19' AND A.IDCOLARE IS NOT NULL AND A.ANO = :ANO AND "
        "A.CODAMBIENTEENVIO = "
        ":AMBIENTE AND A.ID = :ID AND A.DB = :DB"));
}

// No result is returned: an empenho that is not found leaves the query open and empty, which
// Carregado later refuses.
void TDMAnexarPDFHomologacao::AbrirEmpenho(int pkemp) {
    qryEmpenho.Close();
    qryEmpenho.SetParam(QStringLiteral("PKEMP"), pkemp);
    qryEmpenho.SetParam(QStringLiteral("DB"), m_ctx.Db);
    qryEmpenho.Open();
}

void TDMAnexarPDFHomologacao::AbrirPedido(qint64 pkCadped) {
    qryPedido.Close();
    qryPedido.SetParam(QStringLiteral("PK_CADPED"), pkCadped);
    qryPedido.SetParam(QStringLiteral("DB"), m_ctx.Db);
    qryPedido.Open();
}

bool TDMAnexarPDFHomologacao::AbrirRetificacao(qint64 id) {
    qryRetificacao.Close();
    qryRetificacao.SetParam(QStringLiteral("ID"), id);
    qryRetificacao.SetParam(QStringLiteral("DB"), m_ctx.Db);
    qryRetificacao.Open();
    if (!qryRetificacao.IsEmpty())
        return true;
    qryRetificacao.Close();
    return false;
}

bool TDMAnexarPDFHomologacao::AbrirRecDesCovid19(qint64 id) {
    qryRecDesCovid19.Close();
    qryRecDesCovid19.SetParam(QStringLiteral("ID"), id);
    qryRecDesCovid19.SetParam(QStringLiteral("ANO"), m_ctx.Exercicio);
    qryRecDesCovid19.SetParam(QStringLiteral("AMBIENTE"), m_ctx.Ambiente);
    qryRecDesCovid19.SetParam(QStringLiteral("DB"), m_ctx.Db);
    qryRecDesCovid19.Open();
    if (!qryRecDesCovid19.IsEmpty())
        return true;
    qryRecDesCovid19.Close();
    return false;
}

// After this the Salvar methods do nothing until a record is opened again.
void TDMAnexarPDFHomologacao::Fechar() {
    for (TFDQuery *q : {&qryEmpenho, &qryPedido, &qryRetificacao, &qryRecDesCovid19})
        q->Close();
}

void TDMAnexarPDFHomologacao::GravarPDF(const QString &tabela, const QString &coluna, const QVariant &chave,
                                        const QByteArray &bytes) {
    // Only the file column is read and written: the row's other columns stay as they are.
    const QString chavePrimaria =
        tabela == QLatin1String("DESPES") ? QStringLiteral("PK_DESPES") : QStringLiteral("ID");
    // For a rectification the text is SELECT ID, DB, PDF_HOMOLOG_COLARE FROM COLARE_RETIFICACOES
    // WHERE ID = :CHAVE AND DB = :DB. Table and column names cannot be bound, so they go into the
    // text; the key and Db are bound.
    auto q = NovaQueryEdicao(
        QStringLiteral("SELECT %1, DB, PDF_HOMOLOG_COLARE FROM %2 WHERE %3 = :CHAVE AND DB = :DB")
            .arg(chavePrimaria, tabela, coluna),
        {{QStringLiteral("CHAVE"), chave}, {QStringLiteral("DB"), m_ctx.Db}});
    q->Open();
    // The row may have gone since it was loaded; no row, or more than one, stops the save before
    // any edit.
    if (q->RecordCount() != 1)
        throw EZuvError(QStringLiteral("Registro não encontrado."));
    q->Edit();
    q->FieldByName(QStringLiteral("PDF_HOMOLOG_COLARE")).SetAsBytes(bytes);
    q->Post();
    // The posted change is applied here in one transaction, and a refused row raises EZuvError.
    // The query loaded by the Abrir method is not reopened, so it still shows the row as it was.
    Aplicar(*q);
}

void TDMAnexarPDFHomologacao::SalvarPDFEmpenho(const QString &FileName) {
    if (!Carregado(qryEmpenho) || FileName.trimmed().isEmpty())
        return;
    // The file is read inside the guarded block, so a file that cannot be read or is not a PDF is
    // reported with the same prefix as a database refusal.
    Guardar(QStringLiteral("Erro ao salvar PDF no empenho! "), [&] {
        GravarPDF(QStringLiteral("DESPES"), QStringLiteral("PKEMP"),
                  qryEmpenho.FieldByName(QStringLiteral("PKEMP")).Value(), LerArquivoPDF(FileName));
    });
    ExibeMensagem(QStringLiteral("Documento anexado ao Empenho com sucesso!"), TMsgDlgType::mtInformation,
                  mbOK);
}

void TDMAnexarPDFHomologacao::SalvarPDFPedido(const QString &FileName) {
    if (!Carregado(qryPedido) || FileName.trimmed().isEmpty())
        return;
    // The pedido is stored by GravarDocumentoPedido, which takes the loaded query itself, not by
    // GravarPDF as in the other three saves.
    Guardar(QStringLiteral("Erro ao salvar PDF no pedido! "), [&] {
        GravarDocumentoPedido(Conn(), qryPedido, QStringLiteral("PDF_HOMOLOG_COLARE"),
                              LerArquivoPDF(FileName));
    });
    ExibeMensagem(QStringLiteral("Documento anexado ao Pedido com sucesso!"), TMsgDlgType::mtInformation,
                  mbOK);
}

void TDMAnexarPDFHomologacao::SalvarPDFRetificacao(const QString &FileName) {
    if (!Carregado(qryRetificacao) || FileName.trimmed().isEmpty())
        return;
    Guardar(QStringLiteral("Erro ao salvar PDF no solicitação de retificação! "), [&] {
        GravarPDF(QStringLiteral("COLARE_RETIFICACOES"), QStringLiteral("ID"),
                  qryRetificacao.FieldByName(QStringLiteral("ID")).Value(), LerArquivoPDF(FileName));
    });
    ExibeMensagem(QStringLiteral("Documento anexado à Solicitação de Retificação com sucesso!"),
                  TMsgDlgType::mtInformation, mbOK);
}

void TDMAnexarPDFHomologacao::SalvarPDFRecDesCovid19(const QString &FileName) {
    if (!Carregado(qryRecDesCovid19) || FileName.trimmed().isEmpty())
        return;
    Guardar(QStringLiteral("Erro ao salvar PDF ao envio de Receitas/Despesas Covid-19! "), [&] {
        GravarPDF(QStringLiteral("COLARE_DADOSENVIADOS"), QStringLiteral("ID"),
                  qryRecDesCovid19.FieldByName(QStringLiteral("ID")).Value(), LerArquivoPDF(FileName));
    });
    ExibeMensagem(QStringLiteral("Documento anexado ao envio de Receitas/Despesas Covid-19 com sucesso!"),
                  TMsgDlgType::mtInformation, mbOK);
}

bool TDMAnexarPDFHomologacao::salvarTodos(const QString &caminhoPDFEmpenho, const QString &caminhoPDFPedido,
                                          const QString &caminhoPDFRetificacao,
                                          const QString &caminhoPDFRecDesCovid19) {
    // With no path at all the warning is shown, yet the result is true; false is kept for a chosen
    // file that is not a PDF.
    if (caminhoPDFEmpenho.trimmed().isEmpty() && caminhoPDFPedido.trimmed().isEmpty() &&
        caminhoPDFRetificacao.trimmed().isEmpty() && caminhoPDFRecDesCovid19.trimmed().isEmpty()) {
        ExibeMensagem(QStringLiteral("Nenhum documento informado para salvar!"), TMsgDlgType::mtWarning,
                      mbOK);
        return true;
    }
    // A chosen file that is not a PDF stops the save before any document is stored.
    const QList<QPair<QString, QString>> escolhidos{
        {caminhoPDFEmpenho, QStringLiteral("Empenho")},
        {caminhoPDFPedido, QStringLiteral("Pedido")},
        {caminhoPDFRetificacao, QStringLiteral("Solicitação de Retificação")},
        {caminhoPDFRecDesCovid19, QStringLiteral("Receitas/Despesas Covid-19")}};
    // A path that is no existing file passes this check; LerArquivoPDF raises the error for it
    // once its own save runs.
    for (const auto &e : escolhidos)
        if (!e.first.trimmed().isEmpty() && QFileInfo(e.first).isFile() && !EhArquivoPDF(e.first)) {
            ExibeMensagem(AvisoNaoPdf(e.second) + QStringLiteral("\r\n\r\nNenhum documento foi salvo."),
                          TMsgDlgType::mtWarning, mbOK);
            return false;
        }
    SalvarPDFEmpenho(caminhoPDFEmpenho);
    SalvarPDFPedido(caminhoPDFPedido);
    SalvarPDFRetificacao(caminhoPDFRetificacao);
    SalvarPDFRecDesCovid19(caminhoPDFRecDesCovid19);
    return true;
}

QString TDMAnexarPDFHomologacao::TextoSiglaLayout(const QString &sigla) {
    // The comparison is exact, case included, and the first layout that matches gives the text; an
    // unknown sigla gives an empty one.
    for (const auto &l : LayoutsRetificaveis())
        if (sigla == QLatin1String(l.SiglaLayout))
            return QString::fromUtf8(l.Descricao);
    return QString();
}

QString TDMAnexarPDFHomologacao::TextoSiglaPrestacao(const QString &sigla) {
    return sigla == QLatin1String("LIC")
               ? QStringLiteral("Licitações, Dispensas e Adesão a Registro de Preços")
               : QString();
}

QString TDMAnexarPDFHomologacao::TextoTipoRetif(int tipo) {
    return tipo == 1 ? QStringLiteral("Atualização") : tipo == 2 ? QStringLiteral("Correção") : QString();
}
