/*
 * Stores two PDFs on one DESPES row and searches DESPES for the row to store them on. Saving goes
 * in steps: a typed number is turned into PKEMP keys, AbrirEmpenho loads one of them into
 * cdsDespes, and salvar checks the input, writes both files to the loaded row and closes it. Since
 * salvar does not load the row itself, it refuses when nothing was opened first. The search class
 * turns `filtros` into one WHERE text with bound values and runs it twice, once for the rows and
 * once for their totals.
 */
#include "court/anexos/DmAnexaEmpenho.h"

#include "foundation/core/Dialogs.h"
#include "foundation/utils/Rotinas.h"
#include "platform/Errors.h"

#include <QDate>
#include <QFileInfo>

namespace {

const QString kVerifique =
    QStringLiteral("\r\n\r\nVerifique se o arquivo existe e as permissão de acesso ao arquivo.");

// Decides whether a filter counts as filled: text made only of separators and blanks, such as " /
// ", adds no condition, while a single digit is enough.
bool TemDigito(const QString &s) {
    for (QChar c : s)
        if (c.isDigit())
            return true;
    return false;
}

} // namespace

// The base takes the context by move before the dataset is built, so code added here has to use
// m_ctx or Conn(), not the moved-from `ctx`.
TdmAnexaEmpenho::TdmAnexaEmpenho(TContextoAnexos ctx) : TBaseAnexos(std::move(ctx)), cdsDespes(&Conn()) {
    // With cached updates, Post changes only the local copy and Aplicar sends it, which is why a
    // failed save can be dropped with CancelUpdates.
    cdsDespes.SetCachedUpdates(true);
    cdsDespes.SetSQL(QStringLiteral(
        "SELECT PK_DESPES, DB, NEMPG, VADEM, DATAE, PRODU, PROCLIC, DOCUMENTO, CHAVE_DOCUMENTO_PDF, "
        "PDF_HOMOLOG_COLARE, PDF_PUB_COLARE, CHAVE_PDF_PUB_COLARE FROM DESPES WHERE PKEMP = :PKEMP AND DB = "
        ":DB"));
}

// An unknown key leaves the dataset open and empty; salvar catches that later through its
// RecordCount test.
void TdmAnexaEmpenho::AbrirEmpenho(int pkemp) {
    cdsDespes.Close();
    cdsDespes.SetParam(QStringLiteral("PKEMP"), pkemp);
    cdsDespes.SetParam(QStringLiteral("DB"), m_ctx.Db);
    cdsDespes.Open();
}

// Returns a list because one number can belong to several commitments; the caller has to settle on
// one key before AbrirEmpenho.
QList<int> TdmAnexaEmpenho::LocalizarPorNumero(const QString &nempg) const {
    QList<int> r;
    bool ok = false;
    // Text that is not a whole number, such as "12/24" or "", gives an empty list without a query,
    // the same answer as a number not in use.
    const int numero = nempg.trimmed().toInt(&ok);
    if (!ok)
        return r;
    QVariantMap p{{QStringLiteral("NEMPG"), numero}, {QStringLiteral("DB"), m_ctx.Db}};
    // The fragment is joined between "AND" and "ORDER BY" with no blank added, so it must bring
    // its own separators. It also receives `p`, so it has to be built before `p` goes to Abrir.
    const QString ent = CondicaoEntidades(QStringLiteral("DESDIS.EMPRESA"), QStringLiteral("ENT"), p);
    auto q = Abrir(
        QStringLiteral("SELECT DESPES.PKEMP FROM DESPES INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA "
                       "AND DESDIS.DB = DESPES.DB WHERE DESPES.NEMPG = :NEMPG AND DESPES.DB = :DB AND") +
            ent + QStringLiteral("ORDER BY DESPES.PKEMP"),
        p);
    for (q->First(); !q->Eof(); q->Next())
        r << q->FieldByName(QStringLiteral("PKEMP")).AsInteger();
    return r;
}

// Checks run from cheap to costly: blank fields, files on disk, PDF content, then the loaded row.
// The first one that fails ends the call, so the user sees one message at a time. `empenho` is
// only tested for being blank; the row written is the one in cdsDespes, so the caller must keep
// the two in step.
bool TdmAnexaEmpenho::salvar(const QString &empenho, const QString &caminhoPDF,
                             const QString &caminhoPDFPub) {
    componenteFocus.clear();
    auto aviso = [this](const QString &msg, const QString &foco) {
        return RecusarGravacao(msg, componenteFocus, foco);
    };
    try {
        if (empenho.trimmed().isEmpty())
            return aviso(QStringLiteral("Empenho não pode ser vazio."), QStringLiteral("edtEmpenho"));
        if (caminhoPDF.trimmed().isEmpty())
            return aviso(QStringLiteral("Caminho do PDF (Layout Contrato Inicial) não pode ser vazio."),
                         QStringLiteral("edtCaminhoPdf"));
        if (caminhoPDFPub.trimmed().isEmpty())
            return aviso(
                QStringLiteral("Caminho do PDF (Layout Contrato Inicial - Publicação) não pode ser vazio."),
                QStringLiteral("edtCaminhoPDFPub"));
        if (!QFileInfo(caminhoPDF).isFile())
            return aviso(
                QStringLiteral("Não foi possível localizar ou acessar o PDF selecionado (Layout Contrato "
                               "Inicial).") +
                    kVerifique,
                QStringLiteral("edtCaminhoPdf"));
        if (!QFileInfo(caminhoPDFPub).isFile())
            return aviso(
                QStringLiteral("Não foi possível localizar ou acessar o PDF selecionado (Layout Contrato "
                               "Inicial - Publicação).") +
                    kVerifique,
                QStringLiteral("edtCaminhoPDFPub"));
        if (!EhArquivoPDF(caminhoPDF))
            return aviso(AvisoNaoPdf(QStringLiteral("Layout Contrato Inicial")),
                         QStringLiteral("edtCaminhoPdf"));
        if (!EhArquivoPDF(caminhoPDFPub))
            return aviso(AvisoNaoPdf(QStringLiteral("Layout Contrato Inicial - Publicação")),
                         QStringLiteral("edtCaminhoPDFPub"));
        // Zero rows, several rows or a closed dataset are all refused, as Edit would otherwise act
        // on no row or on an arbitrary one. The focus is left empty because no single edit box is
        // to blame.
        if (!cdsDespes.Active() || cdsDespes.RecordCount() != 1)
            return aviso(
                QStringLiteral("Não foi possível encontrar o empenho informado. Por favor selecione o "
                               "empenho e tente novamente."),
                QString());
        // Both files are read before the row is touched.
        const QByteArray contrato = LerArquivoPDF(caminhoPDF);
        const QByteArray publicacao = LerArquivoPDF(caminhoPDFPub);
        try {
            cdsDespes.Edit();
            // Each file is written together with the clearing of its own key, all in one Post, so
            // a new PDF is not stored beside the key of the previous one.
            cdsDespes.FieldByName(QStringLiteral("DOCUMENTO")).SetAsBytes(contrato);
            cdsDespes.FieldByName(QStringLiteral("CHAVE_DOCUMENTO_PDF")).Clear();
            cdsDespes.FieldByName(QStringLiteral("PDF_PUB_COLARE")).SetAsBytes(publicacao);
            cdsDespes.FieldByName(QStringLiteral("CHAVE_PDF_PUB_COLARE")).Clear();
            cdsDespes.Post();
            Aplicar(cdsDespes);
        } catch (...) {
            // If the failure came before Post finished, the row is still being edited and that
            // edit has to be cancelled before the cached changes are dropped.
            if (cdsDespes.State() != TDataSetState::dsBrowse)
                cdsDespes.Cancel();
            // Drops a change that was posted but not applied; left in the cache, it would be sent
            // along with the next save.
            cdsDespes.CancelUpdates();
            throw;
        }
        // Closing makes the next salvar fail its row test until AbrirEmpenho runs again, so one
        // selection serves one save.
        cdsDespes.Close();
        ExibeMensagem(QStringLiteral("Documento PDF importado com sucesso!"), TMsgDlgType::mtInformation,
                      mbOK);
        return true;
    } catch (const std::exception &e) {
        MostrarErroGravacao(e);
    }
    return false;
}

TdmLocalizaEmpenho::TdmLocalizaEmpenho(TContextoAnexos ctx)
    : TBaseAnexos(std::move(ctx)), QUERY1(&Conn()), Query2(&Conn()) {}

// Prepares the column list and the joined tables that procurar puts into its SQL; nothing is
// queried here.
void TdmLocalizaEmpenho::formActivate() {
    // In the COALESCE pairs with DESDIS the commitment's own value wins, and the DESDIS one fills
    // in only where it is null. PRESTOU_CONTA holds the key when TOTALPRESTACAO is above zero and
    // is null otherwise.
    campos_parametros = QStringLiteral(
        "DESPES.LICIT, DESPES.NEMPG, DESPES.TPEM, DESPES.PROC, DESPES.FICHA, "
        "COALESCE(DESPES.FRI, DESDIS.FONINDUSO) AS FONINDUSO, COALESCE(DESPES.FRG, DESDIS.FONGRUPO) AS "
        "FONGRUPO, "
        "COALESCE(DESPES.FONTE_STN, DESDIS.FONTE_STN) AS FONTE_STN, COALESCE(DESPES.FONRO, DESDIS.FONRO) AS "
        "FONTE_DETALHE, COALESCE(DESPES.FRC, DESDIS.FONCODIGO) AS FONCODIGO, DESPES.AJUSTE_AUDESP, "
        "DESPES.DATAE, "
        "DESFOR.NOME, DESPES.VADEM, DESPES.SUBEMPENHADO AS VALIQ, DESPES.ANULA, DESPES.DTPAG, DESPES.VAPAG, "
        "COALESCE(DESPES.CODLO_ANT, DESDIS.CODLO) AS CODLO, COALESCE(DESPES.CFPRO_ANT, DESDIS.CFPRO) AS "
        "CFPRO, "
        "COALESCE(DESPES.CATEC_ANT, DESPES.CATEC) AS CATEC, DESPES.ORDCRE, DESPES.DESCO, DESPES.PKEMP, "
        "DESDIS.BALCO, "
        "DESDIS.EXTRA, DESPES.SUBEM, DESPES.CODIF, DESPES.NUMPED, DESPES.REFORCO, DESPES.ELEMENTO, "
        "CASE WHEN DESPESAD.TOTALPRESTACAO > 0 THEN DESPESAD.PKEMP END AS PRESTOU_CONTA, DESDIS.EMPRESA, "
        "DESPES.VINGRUPO, DESPES.VINCODIGO, CAST(SUBSTRING(DESPES.PRODU FROM 1 FOR 255) AS VARCHAR(255)) AS "
        "HISTORICO, DESPES.CONVENIO, DESPES.CONTRATO, DESPES.BALCO_CREDITO, DESPES.BALCO_DEBITO, "
        "MODLIC.DESCMOD || '   ' || COALESCE(DESPES.NUMLICMOD, '') AS LICMOD, DESPES.OBS_DIVERSAS, "
        "CADLICITACAO.CODMOD, CADLICITACAO.ANOMOD, MODLIC.MASCMOD, MODLIC.DESCMODLEI, MODLIC.DESCMOD, "
        "MODLIC.SIGLAMOD, MODLIC.MASCMOD AS MASCMODLIC");
    // A supplier (CODIF) and a modality (CODMOD) are one row of the whole file: joined by their code.
    tabela_parametro = QStringLiteral(
        "DESPES INNER JOIN DESFOR ON DESFOR.CODIF = DESPES.CODIF "
        "INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA AND DESDIS.DB = DESPES.DB "
        "LEFT JOIN DESPESAD ON DESPESAD.PKEMP = DESPES.PKEMP AND DESPESAD.DB = DESPES.DB "
        "LEFT JOIN CONTRATOS ON CONTRATOS.CODIGO = DESPES.CONTRATO AND CONTRATOS.DB = DESPES.DB "
        "LEFT JOIN CADLICITACAO ON CADLICITACAO.NLICITACAO = DESPES.NUMLIC AND CADLICITACAO.DB = DESPES.DB "
        "LEFT JOIN MODLICANO ON MODLICANO.CODMOD = CADLICITACAO.CODMOD AND MODLICANO.EMPRESA = "
        "CADLICITACAO.EMPRESA AND MODLICANO.ANOMOD = CADLICITACAO.ANOMOD AND MODLICANO.DB = DESPES.DB "
        "LEFT JOIN MODLIC ON MODLIC.CODMOD = MODLICANO.CODMOD");
}

void TdmLocalizaEmpenho::preencheComboEntidade(QStringList &itens, QStringList &valores, int &atual) const {
    // The two lists must run in parallel, since the position found in `valores` is used to select
    // the entry in `itens`.
    ListarEntidades(itens, valores);
    atual = valores.indexOf(m_ctx.EmpresaCli);
}

// Each condition is added together with its bound value, and `p` must end up with exactly the
// names used in the text. A filter that is blank or can't be read as a date is left out silently,
// so it widens the result instead of raising an error.
QString TdmLocalizaEmpenho::Condicoes(QVariantMap &p) const {
    const TFiltros &f = filtros;
    QStringList c;
    auto add = [&](const QString &cond, const QString &nome, const QVariant &v) {
        c << cond;
        p.insert(nome, v);
    };
    // These two conditions don't depend on the filters, so the text is never empty and procurar
    // can put " WHERE " before it unconditionally.
    add(QStringLiteral("DESPES.DB = :DB"), QStringLiteral("DB"), m_ctx.Db);
    c << CondicaoEntidades(QStringLiteral("DESDIS.EMPRESA"), QStringLiteral("ENT"), p);
    if (!f.empenho.trimmed().isEmpty())
        add(QStringLiteral("DESPES.NEMPG = :NEMPG"), QStringLiteral("NEMPG"), f.empenho.trimmed().toInt());
    if (TemDigito(f.numLicit))
        add(QStringLiteral("DESPES.PROCLIC CONTAINING :PROCLIC"), QStringLiteral("PROCLIC"),
            f.numLicit.trimmed());
    if (TemDigito(f.contrato))
        add(QStringLiteral("DESPES.CONTRATO CONTAINING :CONTRATO"), QStringLiteral("CONTRATO"),
            f.contrato.trimmed());
    // A match anywhere in the text: "obra" becomes "%OBRA%". The input is not trimmed, so typed
    // blanks at either end take part in the match.
    if (!f.historicoEmp.trimmed().isEmpty())
        add(QStringLiteral("UPPER(DESPES.PRODU) LIKE :PRODU"), QStringLiteral("PRODU"),
            QLatin1Char('%') + f.historicoEmp.toUpper() + QLatin1Char('%'));
    // Each end of the period works alone: with only the first date given, the search has no upper
    // limit.
    if (!DataVazia(f.dtEmpDe) && LerDataDigitada(f.dtEmpDe).isValid())
        add(QStringLiteral("DESPES.DATAE >= :DTDE"), QStringLiteral("DTDE"), LerDataDigitada(f.dtEmpDe));
    if (!DataVazia(f.dtEmpAte) && LerDataDigitada(f.dtEmpAte).isValid())
        add(QStringLiteral("DESPES.DATAE <= :DTATE"), QStringLiteral("DTATE"), LerDataDigitada(f.dtEmpAte));
    if (f.cbEmpresaIndex != -1 && !f.empresa.trimmed().isEmpty())
        add(QStringLiteral("DESDIS.EMPRESA = :EMPRESA"), QStringLiteral("EMPRESA"),
            f.empresa.trimmed().toInt());
    if (TemDigito(f.funcional))
        // (the pattern is the column's width and its "%": not held to the column's size)
        add(QStringLiteral("COALESCE(DESPES.CFPRO_ANT, DESDIS.CFPRO) LIKE CAST(:CFPRO AS VARCHAR(60))"),
            QStringLiteral("CFPRO"),
            TrocaEspacoSublinhado(f.funcional) + QLatin1Char('%'));
    if (TemDigito(f.catec))
        add(QStringLiteral("COALESCE(DESPES.CATEC_ANT, DESPES.CATEC) LIKE CAST(:CATEC AS VARCHAR(60))"),
            QStringLiteral("CATEC"),
            TrocaEspacoSublinhado(f.catec) + QLatin1Char('%'));
    if (!f.nomeFornecedor.trimmed().isEmpty())
        c << QLatin1Char('(') +
                 FiltroLikeParametros(QStringLiteral("DESFOR.NOME"), f.nomeFornecedor, QStringLiteral("NOME"),
                                      p) +
                 QLatin1Char(')');
    // Only the digits are compared, so "12.345" is looked up as "12345".
    if (!SomenteNumeros(f.cpfCnpj).isEmpty())
        add(QStringLiteral("DESFOR.AUDESP_NUMERO = :DOC"), QStringLiteral("DOC"), SomenteNumeros(f.cpfCnpj));
    // Both boxes ticked, or neither, means no restriction. For the unpaid side, a commitment of
    // 100.00 with 60.00 paid and 30.00 annulled leaves 10.00 and is listed; with 40.00 annulled it
    // leaves 0.00 and is not.
    if (f.pagos != f.aPagar)
        c << (f.pagos
                  ? QStringLiteral("DESPES.VAPAG <> 0")
                  // (a payment or an annulment never stored is none)
                  : QStringLiteral("CAST(DESPES.VADEM AS NUMERIC(14,2))-(CAST(COALESCE(DESPES.VAPAG, 0) AS "
                                   "NUMERIC(14,2))+CAST(COALESCE(DESPES.ANULA, 0) AS NUMERIC(14,2)))>0.00"));
    if (f.liquidados != f.aLiquidar)
        c << (f.liquidados ? QStringLiteral("DESPES.SUBEMPENHADO <> '0'")
                           : QStringLiteral("CAST(DESPES.VADEM AS NUMERIC(14,2))-CAST(COALESCE(DESPES.ANULA, 0) "
                                            "AS NUMERIC(14,2))>0.00"));
    // The ticked kinds are alternatives, so they are joined by OR inside parentheses; without
    // these, the AND of the other conditions would bind to just one of them. No box ticked means
    // no restriction.
    QStringList grupo;
    if (f.orcamentarios)
        grupo << QStringLiteral("DESDIS.EXTRA='N' ");
    if (f.restos)
        grupo << QStringLiteral("(DESDIS.BALCO LIKE '3211%' AND DESDIS.EXTRA='S' )");
    if (f.extras)
        grupo << QStringLiteral("(DESDIS.BALCO NOT LIKE '3211%' AND DESDIS.EXTRA='S' )");
    if (!grupo.isEmpty())
        c << QLatin1Char('(') + grupo.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    return c.join(QStringLiteral(" AND "));
}

void TdmLocalizaEmpenho::procurar() {
    // The column and table texts are built on the first search and then kept.
    if (campos_parametros.isEmpty())
        formActivate();
    QVariantMap p;
    // Condicoes runs once, and both queries share its text and values, so the totals describe the
    // same rows as the list.
    const QString onde = QStringLiteral(" WHERE ") + Condicoes(p);
    for (TFDQuery *q : {&QUERY1, &Query2}) {
        q->Close();
        for (auto it = p.cbegin(); it != p.cend(); ++it)
            q->SetParam(it.key(), it.value());
    }
    QUERY1.SetSQL(QStringLiteral("SELECT ") + campos_parametros + QStringLiteral(" FROM ") +
                  tabela_parametro + onde + QStringLiteral(" ORDER BY DESPES.PKEMP DESC, DESPES.NEMPG"));
    QUERY1.Open();
    // With no match QUANT is 0, but both sums are null. The joins are the list's own, so one that
    // matched several rows per commitment would inflate these totals too.
    Query2.SetSQL(
        QStringLiteral("SELECT CAST(COALESCE(COUNT(DESPES.NEMPG),0) AS INTEGER) AS QUANT, SUM(DESPES.VADEM) "
                       "AS VADEM, SUM(DESPES.VAPAG) AS VAPAG FROM ") +
        tabela_parametro + onde);
    Query2.Open();
}
