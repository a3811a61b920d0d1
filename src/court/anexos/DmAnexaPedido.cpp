/*
 * Stores a PDF for a purchase order as a DOCUMENTOS_RTF row, searches for orders, and remembers
 * one search option in an ini file. For a save, AbrirPedido loads the order into cdsCadPed, salvar
 * checks the input against it, and GravarDocumentoPedido inserts or replaces the row inside a
 * transaction. That function takes the order as a dataset and the kind of document as a mark, so
 * it depends on the columns that SqlPedidoAnexo selects. The search builds its conditions from
 * `filtros` and leaves out the same orders as SqlPedidoAnexo, so what it lists can also be loaded.
 */
#include "court/anexos/DmAnexaPedido.h"

#include "foundation/core/ConfDb.h"
#include "foundation/core/Dialogs.h"
#include "foundation/db/TransacaoEscopo.h"
#include "foundation/utils/Rotinas.h"
#include "platform/Errors.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

// LerPTE and GravarPTE must use the same section, or the saved choice would not be found again.
const QString kSecaoPTE = QStringLiteral("FrmPesqPedido_Contas");

// `pasta` is a folder, not a file path: the file name is appended to it, and likewise to the
// default used when it is empty.
QString ArquivoCompras(const QString &pasta) {
    return QDir(pasta.isEmpty() ? CaminhoArquivoIni(QStringLiteral("Compras.ini")) : pasta)
        .filePath(QStringLiteral("Compras.ini"));
}

} // namespace

// The order reaches its CADLIC row through FK_CADLICITACAO or, failing that, through the bidding
// number within the same DB. The inner join drops an order that has neither link, and one whose
// links lead to different rows comes back more than once; salvar refuses both cases. An order
// whose bidding already has a contract is left out. Without a CADLICITACAO row the comparison
// inside NOT EXISTS is null, so such an order stays in.
QString SqlPedidoAnexo() {
    return QStringLiteral(
        "SELECT P.PK_CADPED, P.NUMPED, P.NUM, P.ANO, P.DATPED, L.PROCLIC, P.DB, L.PK_CADLIC, L.NUMLIC, "
        "(SELECT SUM(I.PRCTOT) FROM ICADPED I WHERE I.FK_CADPED = P.PK_CADPED) AS VALOR, "
        "CAST(SUBSTRING(P.OBS FROM 1 FOR 500) AS VARCHAR(500)) AS PRODU "
        "FROM CADPED P LEFT JOIN CADLICITACAO LA ON LA.PK_CADLICITACAO = P.FK_CADLICITACAO "
        "INNER JOIN CADLIC L ON ((L.PK_CADLIC = LA.FK_CADLIC) OR (L.NUMLIC = P.NUMLIC AND L.DB = P.DB)) "
        "WHERE P.PK_CADPED = :PK_CADPED AND P.DB = :DB AND NOT EXISTS (SELECT 1 FROM CONTRATOS ZC "
        "INNER JOIN CADLICITACAO ZLA ON ZLA.PK_CADLICITACAO = ZC.FK_CADLICITACAO "
        "WHERE ZLA.PK_CADLICITACAO = LA.PK_CADLICITACAO) ORDER BY P.PK_CADPED");
}

// `pedido` must be open and on the order's row, with PK_CADPED, DB, NUMPED, DATPED, NUMLIC and
// PK_CADLIC among its columns. An order has one row per `marcador`, so a second save with the same
// mark replaces the bytes, while another mark gets a row of its own.
void GravarDocumentoPedido(TFDConnection &conexao, TClientDataSet &pedido, const QString &marcador,
                           const QByteArray &bytes) {
    const QVariant pk = pedido.FieldByName(QStringLiteral("PK_CADPED")).Value();
    const QVariant db = pedido.FieldByName(QStringLiteral("DB")).Value();
    // One row per kind: nothing in the table keys it, so two desks saving the same order's document
    // at once would each find none and insert its own. The order's row is held for the look-up and
    // the write: the second desk waits for the first, and one whose look-up began before the first
    // one's save was stored is refused (the engine's update conflict) instead of adding a second row.
    TTransacaoEscopo transacao(conexao);
    conexao.ExecSQLScalar(
        QStringLiteral("SELECT PK_CADPED FROM CADPED WHERE PK_CADPED = :PK AND DB = :DB WITH LOCK"),
        {{QStringLiteral("PK"), pk}, {QStringLiteral("DB"), db}});
    TFDQuery q(&conexao);
    // The row is only collected here; ApplyUpdates below sends it, still inside the transaction
    // that holds the lock.
    q.SetCachedUpdates(true);
    // Both values bound. The marks are compared with the whole RTF and RTF_BKP texts, which for every
    // other document hold its RTF text: a cut of them would overflow on a long one.
    q.SetSQL(QStringLiteral(
        "SELECT PK_DOCUMENTOS_RTF, ID_DOC, NUMERO, TIPO, RTF, RTF_BKP, CHAVE, FK_CADPED, DATADOC, NUMLIC, "
        "ARQDIGITAL, TPARQDIGITAL, NOME_ARQDIGITAL_TCE, DB, FK_CADLIC FROM DOCUMENTOS_RTF "
        "WHERE RTF = 'CADPED' AND FK_CADPED = :FK_CADPED AND RTF_BKP = :TIPO"));
    q.SetParam(QStringLiteral("FK_CADPED"), pk);
    q.SetParam(QStringLiteral("TIPO"), marcador);
    q.Open();
    auto campo = [&q](const char *n) { return q.FieldByName(QLatin1String(n)); };
    // The key and the descriptive columns are filled only for a new row; a replaced document keeps
    // those it was first stored with.
    if (q.IsEmpty()) {
        q.Append();
        // A key of its own from the generator: documents of one order or of one bidding never collide.
        const QVariant chave = conexao.ExecSQLScalar(QStringLiteral("EXECUTE PROCEDURE GEN_PK"));
        campo("PK_DOCUMENTOS_RTF").SetValue(chave);
        campo("ID_DOC").SetValue(chave);
        campo("NUMERO").SetAsInteger(0);
        campo("TIPO").SetAsInteger(0);
        // This constant, the mark in RTF_BKP and FK_CADPED are what the look-up above filters on.
        // If one of them were written differently, the next save would miss this row and insert
        // another.
        campo("RTF").SetAsString(QStringLiteral("CADPED"));
        campo("CHAVE").SetValue(pedido.FieldByName(QStringLiteral("NUMPED")).Value());
        campo("RTF_BKP").SetAsString(marcador);
        campo("DB").SetValue(pedido.FieldByName(QStringLiteral("DB")).Value());
        campo("FK_CADLIC").SetValue(pedido.FieldByName(QStringLiteral("PK_CADLIC")).Value());
        campo("DATADOC").SetValue(pedido.FieldByName(QStringLiteral("DATPED")).Value());
        campo("NUMLIC").SetValue(pedido.FieldByName(QStringLiteral("NUMLIC")).Value());
        campo("TPARQDIGITAL").SetAsString(QStringLiteral("PDF"));
        campo("FK_CADPED").SetValue(pk);
    } else {
        q.Edit();
    }
    campo("ARQDIGITAL").SetAsBytes(bytes);
    // Cleared for replaced rows as well, so a name kept for the previous file does not stay beside
    // the new bytes.
    campo("NOME_ARQDIGITAL_TCE").Clear();
    q.Post();
    // Names the target table of the update explicitly; it has to be set before ApplyUpdates.
    q.SetUpdateTableName(QStringLiteral("DOCUMENTOS_RTF"));
    QString recusa;
    // The callback only keeps the database's message and skips the record; the error is raised
    // after ApplyUpdates has returned. `recusa` is captured by reference and must outlive that
    // call.
    q.SetOnReconcileError([&recusa](TClientDataSet &, const QString &m, TUpdateStatus, TReconcileAction &a) {
        recusa = m;
        a = TReconcileAction::raSkip;
    });
    // Any refused record throws before Commit is reached, so the caller's success message can't
    // follow a refused write.
    if (q.ApplyUpdates(0) > 0)
        throw EZuvError(recusa.isEmpty() ? QStringLiteral("Registro recusado pelo banco de dados.") : recusa);
    q.Close();
    // Comes last because ending the transaction also releases the order's row to a waiting desk.
    transacao.Commit();
}

TdmAnexaPedido::TdmAnexaPedido(TContextoAnexos ctx) : TBaseAnexos(std::move(ctx)), cdsCadPed(&Conn()) {
    cdsCadPed.SetSQL(SqlPedidoAnexo());
    // The SELECT joins several tables, so the one to update is named explicitly.
    cdsCadPed.SetUpdateTableName(dspCadPedGetTableName());
}

void TdmAnexaPedido::AbrirPedido(qint64 pkCadped) {
    cdsCadPed.Close();
    cdsCadPed.SetParam(QStringLiteral("PK_CADPED"), pkCadped);
    cdsCadPed.SetParam(QStringLiteral("DB"), m_ctx.Db);
    cdsCadPed.Open();
}

// The number is compared as text, so "12/24" does not find an order stored as "00012/24";
// NormalizaPedido builds the padded form.
QList<qint64> TdmAnexaPedido::LocalizarPorNumero(const QString &numped) const {
    QList<qint64> r;
    if (numped.trimmed().isEmpty())
        return r;
    QVariantMap p{{QStringLiteral("NUMPED"), numped.trimmed()}, {QStringLiteral("DB"), m_ctx.Db}};
    // As the fragment is joined to "AND" and "ORDER BY" without blanks, it must carry its own; its
    // values go into `p`, which Abrir receives afterwards.
    const QString ent = CondicaoEntidades(QStringLiteral("EMPRESA"), QStringLiteral("ENT"), p);
    auto q = Abrir(QStringLiteral("SELECT PK_CADPED FROM CADPED WHERE NUMPED = :NUMPED AND DB = :DB AND") +
                       ent + QStringLiteral("ORDER BY PK_CADPED"),
                   p);
    for (q->First(); !q->Eof(); q->Next())
        r << q->FieldByName(QStringLiteral("PK_CADPED")).AsLargeInt();
    return r;
}

// `Pedido` is the order's key (PK_CADPED) as text, not its number. `tipo` is stored unchanged as
// the mark of the document, so the caller must pass the same spelling each time for a later save
// to replace the earlier file.
bool TdmAnexaPedido::salvar(const QString &Pedido, const QString &tipo, const QString &caminhoPDF) {
    componenteFocus.clear();
    auto aviso = [this](const QString &msg, const QString &foco) {
        return RecusarGravacao(msg, componenteFocus, foco);
    };
    try {
        if (Pedido.trimmed().isEmpty())
            return aviso(QStringLiteral("Pedido não pode ser vazio."), QStringLiteral("edtPedido"));
        // Any mark containing "PUB", in upper or lower case, counts as the publication. This
        // affects only the success message and which edit gets the focus.
        const bool pub = tipo.toUpper().contains(QLatin1String("PUB"));
        const QString rotulo = pub ? QStringLiteral("Publicação") : QStringLiteral("Documento");
        const QString foco = pub ? QStringLiteral("edtCaminhoPDFPub") : QStringLiteral("edtCaminhoPdf");
        if (caminhoPDF.trimmed().isEmpty())
            return aviso(QStringLiteral("Caminho do PDF (Layout Contrato Inicial) não pode ser vazio."),
                         foco);
        if (!QFileInfo(caminhoPDF).isFile())
            return aviso(
                QStringLiteral("Não foi possível localizar ou acessar o PDF selecionado (Layout Contrato "
                               "Inicial).\r\n\r\nVerifique se o arquivo existe e as permissão de acesso ao "
                               "arquivo."),
                foco);
        if (!EhArquivoPDF(caminhoPDF))
            return aviso(AvisoNaoPdf(QStringLiteral("Layout Contrato Inicial")), foco);
        // Nothing stored: the caller must not go on as if it were.
        if (!cdsCadPed.Active() || cdsCadPed.RecordCount() != 1)
            return aviso(
                QStringLiteral("Não foi possível encontrar o Pedido informado. Por favor selecione o Pedido "
                               "e tente novamente."),
                QString());
        // Guards against a dataset still open on another order: without it the PDF would be stored
        // on that order. The comparison is textual, so "0123" does not match key 123.
        if (cdsCadPed.FieldByName(QStringLiteral("PK_CADPED")).AsString() != Pedido.trimmed())
            return aviso(
                QStringLiteral("Não foi possível encontrar o Pedido informado. Por favor selecione o Pedido "
                               "e tente novamente."),
                QString());
        // The file is read while the arguments are evaluated, so a read error arises before the
        // transaction starts and the row is locked. cdsCadPed stays open afterwards, so a document
        // and a publication can be saved one after the other.
        GravarDocumentoPedido(Conn(), cdsCadPed, tipo, LerArquivoPDF(caminhoPDF));
        ExibeMensagem(rotulo + QStringLiteral(" PDF importado com sucesso!"), TMsgDlgType::mtInformation,
                      mbOK);
        return true;
    } catch (const std::exception &e) {
        MostrarErroGravacao(e);
    }
    return false;
}

TPesqPedido::TPesqPedido(TContextoAnexos ctx) : TBaseAnexos(std::move(ctx)), cdsPesq(&Conn()) {}

// Text longer than 7 characters is taken as already complete, as "00123/24" has 8. Otherwise the
// first five characters must form a number: "123" in 2024 gives "00123/24", and so does "00123/".
// Something like "12/24" gives an empty string, because its first five characters include the
// slash.
QString TPesqPedido::NormalizaPedido(const QString &texto, int exercicio) {
    const QString t = texto.trimmed();
    if (t.size() > 7)
        return t;
    bool ok = false;
    const int n = t.left(5).trimmed().toInt(&ok);
    if (t.isEmpty() || !ok)
        return QString();
    return QStringLiteral("%1/%2")
        .arg(n, 5, 10, QLatin1Char('0'))
        .arg(exercicio % 100, 2, 10, QLatin1Char('0'));
}

// A code that is not a number is reported as not existing, without a query.
bool TPesqPedido::FornecedorExiste(const QString &codigo) const {
    bool ok = false;
    const int c = codigo.trimmed().toInt(&ok);
    if (!ok)
        return false;
    return !Abrir(QStringLiteral("SELECT CODIF FROM DESFOR WHERE CODIF = :CODIF AND DB = :DB"),
                  {{QStringLiteral("CODIF"), c}, {QStringLiteral("DB"), m_ctx.Db}})
                ->IsEmpty();
}

void TPesqPedido::Pesquisar() {
    const TFiltrosPedido &f = filtros;
    QVariantMap p{{QStringLiteral("DB"), m_ctx.Db}};
    QStringList c{QStringLiteral("CADPED.DB = :DB"),
                  CondicaoEntidades(QStringLiteral("CADPED.EMPRESA"), QStringLiteral("ENT"), p),
                  QStringLiteral("(CADPED.ID_CADPEDLICIT IS NULL)")};
    // The entity chosen in the context wins; the client record's entity stands in when that one is
    // blank.
    const QString empresa = m_ctx.Empresa.trimmed().isEmpty() ? m_ctx.EmpresaCli : m_ctx.Empresa;
    // Choosing all entities removes only this narrowing; the condition from CondicaoEntidades
    // above still applies.
    if (!f.TodasEntidades) {
        c << QStringLiteral("CADPED.EMPRESA = :EMPRESA");
        p.insert(QStringLiteral("EMPRESA"), empresa.toInt());
    }
    const QString ped = f.Pedido.trimmed();
    // An untouched mask holds just the slash and blanks and must not be searched for as a number.
    if (!ped.isEmpty() && ped != QLatin1String("/") && f.Pedido != QLatin1String("     /  ")) {
        c << QStringLiteral("CADPED.NUMPED = :NUMPED");
        p.insert(QStringLiteral("NUMPED"), ped);
    }
    // The period applies only when both dates are valid; a single one is ignored. The column is
    // cast to DATE so that an order with a time on the last day still falls inside.
    if (!DataVazia(f.DtIni) && !DataVazia(f.DtFim) && LerDataDigitada(f.DtIni).isValid() &&
        LerDataDigitada(f.DtFim).isValid()) {
        c << QStringLiteral("CAST(CADPED.DATPED AS DATE) BETWEEN :DTINI AND :DTFIM");
        p.insert(QStringLiteral("DTINI"), LerDataDigitada(f.DtIni));
        p.insert(QStringLiteral("DTFIM"), LerDataDigitada(f.DtFim));
    }
    // Needs both ends as well. Text that is not a number becomes 0, and a range typed backwards,
    // such as 10 to 5, matches nothing.
    if (!f.Defor.trimmed().isEmpty() && !f.AteFor.trimmed().isEmpty()) {
        c << QStringLiteral("DESFOR.CODIF BETWEEN :FORDE AND :FORATE");
        p.insert(QStringLiteral("FORDE"), f.Defor.trimmed().toInt());
        p.insert(QStringLiteral("FORATE"), f.AteFor.trimmed().toInt());
    }
    if (!f.CentroCusto.trimmed().isEmpty()) {
        c << QStringLiteral("CENTROCUSTO.DESCR STARTING WITH :CCUSTO");
        p.insert(QStringLiteral("CCUSTO"), f.CentroCusto.trimmed());
    }
    if (!f.Destino.trimmed().isEmpty()) {
        c << QStringLiteral("DESTINO.DESTI STARTING WITH :DESTI");
        p.insert(QStringLiteral("DESTI"), f.Destino.trimmed());
    }
    if (f.FiltraExercicio) {
        c << QStringLiteral("CADPED.ANO = :ANO");
        p.insert(QStringLiteral("ANO"), QString::number(m_ctx.Exercicio));
    }
    // Same exclusion as in SqlPedidoAnexo; the two have to change together, or the search would
    // offer orders that AbrirPedido then loads as empty.
    c << QStringLiteral("NOT EXISTS (SELECT 1 FROM CONTRATOS ZC INNER JOIN CADLICITACAO ZLA ON "
                        "ZLA.PK_CADLICITACAO = ZC.FK_CADLICITACAO WHERE ZLA.PK_CADLICITACAO = "
                        "CADLICITACAO.PK_CADLICITACAO)");
    // Ends in WHERE, which relies on `c` never being empty; the DB condition is always there.
    // PEDIDO_EMPENHAR is what is left to commit: items of 1000.00 with commitments of 400.00 give
    // 600.00. Missing sums count as 0 there, whereas TOTPED stays null for an order without items.
    const QString sql = QStringLiteral(
        "SELECT CADPED.NUMPED, CADPED.NUM, CADPED.ANO, CADPED.DATPED, CADPED.DATENT, CADPED.CODIF, "
        "CADPED.DESTINO, "
        "CADPED.INTERE, CADPED.TOTAL, CADPED.ENTROU, CADPED.IPE, CADPED.NUMORC, CADPED.FICHA, CADPED.CCUSTO, "
        "CADPED.CONDPGTO, CADPED.PODER, CADPED.ORGAO, CADPED.LOCALENTG, CADPED.USUARIO, CADPED.DTAINSERE, "
        "CADPED.USUALT, CADPED.DTAALT, CADPED.TIPOEMP, CADPED.NPEDLICIT, CADPED.CODCCUSTO, "
        "CADPED.PROZOENTREGA, "
        "CADPED.NUMPEDANT, CADPED.CHAMADAPUB, CADPED.CONTRATO, CADPED.EMPANOANT, CADPED.NUMORC_SOL, "
        "CADPED.ADITAMENTO, CADPED.NLICITACAO, CADPED.PROCLIC, CADPED.NUMLIC, CADPED.DT_ANULACAO, "
        "CADPED.ID_CADORC, "
        "CADPED.ID_CADPED, CADPED.ID_CADPEDLICIT, CADPED.EMPRESA, CADPED.ID_CADORC_SOL, CADPED.DATPREVPAG, "
        "CADPED.PROCESSO, CADPED.PROCESSO_ANO, CADPED.CODATUALIZACAO_RP, CADPED.PKEMP, CADPED.PKEMP_ANO, "
        "CADPED.ID_ANEXOS, CADPED.ID_FX_PASTA, CADPED.DATENT_PRORROGADA, CADPED.ID_FX_ARQUIVO, "
        "CADPED.PK_CADPED, "
        "CADPED.DB, CADPED.FK_CADLICITACAO, CADPED.FK_CADPED, CADPED.FK_CENTROCUSTO, CADPED.FK_DESFOR, "
        "CADPED.FK_CONTRATOS, CAST(SUBSTRING(CADPED.OBS FROM 1 FOR 500) AS VARCHAR(500)) AS OBS, "
        "DESFOR.NOME, "
        "DESTINO.DESTI, CADLICITACAO.PROCLIC AS PROCLIC_AVULSA, (SELECT FIRST 1 CL.NLICITACAO FROM "
        "CADLICITACAO CL "
        "WHERE CL.NUMLIC = CADPED.NUMLIC AND CL.DB = CADPED.DB) AS NLICITACAO_AVULSA, CENTROCUSTO.DESCR AS "
        "NCCUSTO, "
        "CAST((SELECT SUM(I.PRCTOT) FROM ICADPED I WHERE I.FK_CADPED = CADPED.PK_CADPED) AS NUMERIC(18,2)) "
        "AS "
        "TOTPED, CAST(COALESCE((SELECT SUM(I.PRCTOT) FROM ICADPED I WHERE I.FK_CADPED = CADPED.PK_CADPED), "
        "0) - "
        "COALESCE((SELECT SUM(E.VADEM) FROM DESPES E WHERE E.ID_CADPED = CADPED.ID_CADPED AND E.DB = "
        "CADPED.DB), 0) "
        "AS NUMERIC(18,2)) AS PEDIDO_EMPENHAR "
        "FROM CADPED LEFT JOIN DESDIS ON DESDIS.DB = CADPED.DB AND DESDIS.FICHA = CADPED.FICHA "
        "LEFT JOIN DESFOR ON DESFOR.PK_DESFOR = CADPED.FK_DESFOR "
        "LEFT JOIN CENTROCUSTO ON CENTROCUSTO.PK_CENTROCUSTO = CADPED.FK_CENTROCUSTO "
        "LEFT JOIN DESTINO ON DESTINO.PK_DESTINO = CENTROCUSTO.FK_DESTINO "
        "LEFT JOIN CADLICITACAO ON CADLICITACAO.PK_CADLICITACAO = CADPED.FK_CADLICITACAO "
        "INNER JOIN CADLIC LIC ON ((LIC.PK_CADLIC = CADLICITACAO.FK_CADLIC) OR (LIC.NUMLIC = CADPED.NUMLIC "
        "AND "
        "LIC.DB = CADPED.DB)) WHERE ");
    cdsPesq.Close();
    // The set of conditions changes between searches, so parameters of the previous one are
    // removed before the new text and its values are set.
    cdsPesq.Params().clear();
    cdsPesq.SetSQL(sql + c.join(QStringLiteral(" AND ")) + QStringLiteral(" ORDER BY CADPED.NUMPED"));
    for (auto it = p.cbegin(); it != p.cend(); ++it)
        cdsPesq.SetParam(it.key(), it.value());
    cdsPesq.Open();
}

// Only "FALSE", in any case, turns the option off; a missing file, a missing entry or any other
// text counts as true.
bool TPesqPedido::LerPTE(const QString &pasta) {
    const QString v =
        TIniFile(ArquivoCompras(pasta)).ReadString(kSecaoPTE, QStringLiteral("PTE"), QStringLiteral("TRUE"));
    return v.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) != 0;
}

// Writes exactly the two words that LerPTE tells apart, to the same file when given the same
// `pasta`.
void TPesqPedido::GravarPTE(bool todasEntidades, const QString &pasta) {
    TIniFile(ArquivoCompras(pasta))
        .WriteString(kSecaoPTE, QStringLiteral("PTE"),
                     todasEntidades ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
}
