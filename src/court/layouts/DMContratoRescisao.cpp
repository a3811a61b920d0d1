/*
 * Lists the contract terminations to send or resend to the court and turns one of them into the
 * JSON body of the layout. The three lists share one SQL builder and differ in their sent-state,
 * period and id tests. The body builder takes contract, term and date from the selected row, reads
 * the termination again, uploads its documents and then looks up the ids the body refers to, so
 * that order matters. Problems are recorded as errors while the body is still completed.
 */
#include "court/layouts/DMContratoRescisao.h"

namespace {

using namespace jsoncolare;

// Picks the filters of Lista: Envio takes rows without a court id, the other two take rows that
// have one and carry the mark "R".
enum class TLista { Envio, Reenvio, NaoHomologados };

// `ids` matters to NaoHomologados alone and is pasted in right after IN, so it must bring its own
// parentheses. The contract needs its SEQTCE because the body sends it as idContratoOriginal.
QString Lista(TLista lista, const QString &ids = {}) {
    QString sql =
        QStringLiteral("SELECT ") +
        TDMLayoutContrato::ColunasIniciais(lista == TLista::NaoHomologados, QStringLiteral("T")) +
        QStringLiteral("CAST(SUBSTRING(T.TERMO FROM 1 FOR 5) AS VARCHAR(8)) AS NUMERO_CONTRATO, "
                       "CAST(T.TERMO AS VARCHAR(8)) AS TERMO, CON.CODIF, "
                       "CAST(SUBSTRING(F.NOME FROM 1 FOR 50) AS VARCHAR(50)) AS CONTRATADONOME, "
                       "CAST(SUBSTRING(F.INSMF FROM 1 FOR 18) AS VARCHAR(18)) AS CPFCNPJ, "
                       "CAST(EXTRACT(YEAR FROM T.DTLAN) AS SMALLINT) AS ANO, "
                       "CAST(EXTRACT(MONTH FROM T.DTLAN) AS SMALLINT) AS MES, T.DTLAN, "
                       "CAST(SUBSTRING(CON.OBJETO FROM 1 FOR 60) AS VARCHAR(60)) AS OBJETO, LIC.NUMLIC "
                       "FROM CONTRATOSADITAMENTO T ") +
        TDMLayoutContrato::JuncoesContrato(QStringLiteral("T")) +
        QStringLiteral(
            "WHERE T.DB = :DB AND T.TERMO = '00000/00' AND CON.TIPOANU = '2' AND CON.DTANULA IS NOT NULL "
            "AND CON.SEQTCE IS NOT NULL ");
    if (lista == TLista::Envio)
        sql += QStringLiteral("AND TRIM(COALESCE(T.CODTCE, '')) = '' ");
    else
        sql += QStringLiteral("AND TRIM(COALESCE(T.CODTCE, '')) <> '' AND UPPER(TRIM(T.ENVIOU_TCE)) = 'R' ");
    // The period is compared as one number, year * 100 + month: August 2023 is 202308, so a term
    // of December 2022 (202212) still counts as earlier. The list by ids has no :ANOMES parameter.
    if (lista == TLista::NaoHomologados)
        sql += QStringLiteral("AND T.CODTCE IN ") + ids + QLatin1Char(' ');
    else
        sql +=
            QStringLiteral("AND EXTRACT(YEAR FROM T.DTLAN) * 100 + EXTRACT(MONTH FROM T.DTLAN) <= :ANOMES ");
    return sql + QStringLiteral("ORDER BY EXTRACT(YEAR FROM T.DTLAN) DESC, T.CONTRATO, T.TERMO");
}

TTextosLayout TextosRescisao() {
    return TDMLayoutContrato::TextosTermo(
        {QStringLiteral("Contrato Rescisão"), QStringLiteral("CONTRATO_RESC"), QStringLiteral("a rescisão"),
         QStringLiteral("a rescisão"), QStringLiteral("o Termo de Rescisão"),
         QStringLiteral("O PDF de Homologação não está vinculado ao Termo de Rescisão do Contrato!")});
}

} // namespace

TDMContratoRescisao::TDMContratoRescisao(QObject *parent, TContextoLayoutColare contexto)
    : TDMLayoutContrato(parent, std::move(contexto), TextosRescisao()) {}

QString TDMContratoRescisao::SqlVisualizaEnvio() const {
    return Lista(TLista::Envio);
}

QString TDMContratoRescisao::SqlVisualizaReenvio() const {
    return Lista(TLista::Reenvio);
}

QString TDMContratoRescisao::SqlVisualizaNaoHomologados(const QString &listaIds) const {
    return Lista(TLista::NaoHomologados, listaIds);
}

// Gives an empty string, before any upload, when the row's contract, term and date no longer match
// a termination. Errors added later do not stop the method, so a returned body may still have
// errors recorded against it.
QString TDMContratoRescisao::MontaJSON2019(TClientDataSet &ds, const QString &TipoEnvio,
                                           const QString &Motivo) {
    ChaveRegistro(ds);
    const QString contrato = Texto(ds, "CONTRATO").trimmed();
    const QString termo = Texto(ds, "TERMO").trimmed();
    const QString registro = QStringLiteral("Contrato - Termo: ") + contrato + QStringLiteral(" - ") + termo;
    const QString entreParenteses = QLatin1Char('(') + registro + QLatin1Char(')');
    // The executed balance is LIQUIDADOANT plus the VADEM dated from 1 January of the term's year
    // up to the term's date, both included. For a term of 15/08/2023 with LIQUIDADOANT 1000, 250
    // in March and 50 in September, it is 1250. Null on either side counts as zero.
    auto r = Abrir(
        QStringLiteral(
            "SELECT T.CONTRATO, T.TERMO, T.DTLAN, CON.SEQTCE, CON.CODMOTIVORESCISAOTCE, "
            "CON.CODTIPORESCISAOTCE, "
            "COALESCE(CON.LIQUIDADOANT, 0) + COALESCE((SELECT SUM(LIQ.VADEM) FROM VIEWLIQ LIQ "
            "JOIN DESPES EMP ON EMP.DB = LIQ.DB AND EMP.PKEMP = LIQ.PKEMP WHERE LIQ.DB = CON.DB AND "
            "EMP.CONTRATO = CON.CODIGO AND LIQ.DATAE BETWEEN "
            "CAST(EXTRACT(YEAR FROM T.DTLAN) || '-01-01' AS DATE) AND T.DTLAN), 0) "
            "AS SALDOFINALEXECUTADOCONTRATO "
            "FROM CONTRATOS CON JOIN CONTRATOSADITAMENTO T ON T.DB = CON.DB AND T.CONTRATO = CON.CODIGO "
            "WHERE CON.DB = :DB AND T.TERMO = '00000/00' AND T.CONTRATO = :CONTRATO AND T.TERMO = :TERMO AND "
            "T.DTLAN = :DTLAN"),
        {{QStringLiteral("CONTRATO"), contrato},
         {QStringLiteral("TERMO"), termo},
         {QStringLiteral("DTLAN"), ds.FieldByName(QStringLiteral("DTLAN")).AsDate()}});
    if (r->IsEmpty())
        return {};

    // The documents go to the court first: the termination, its publications, its annulments.
    auto doc = DocumentosContrato(contrato, 23, termo);
    // The callback reads CHAVE and TERMO from the row `doc` stands on when it is called, so `doc`
    // is captured by reference and must outlive the call.
    EnviarDocumentosContrato(*doc, true, [&](int) {
        return QStringLiteral("RESCISAO") + SemBarra(Texto(*doc, "CHAVE")) + QLatin1Char('_') +
               SemBarra(Texto(*doc, "TERMO")) + QStringLiteral(".PDF");
    });
    auto pubs = DocumentosContrato(contrato, 19, termo);
    // A term can have several publication files, so the row number goes into the name: row 2
    // starts with PUBLICACAO_n2_.
    EnviarDocumentosContrato(*pubs, false, [&](int linha) {
        return QStringLiteral("PUBLICACAO_n%1_").arg(linha) + SemBarra(Texto(*pubs, "CHAVE")) +
               QLatin1Char('_') + SemBarra(Texto(*pubs, "TERMO")) + QStringLiteral(".PDF");
    });
    const QVariantMap chave{{QStringLiteral("CONTRATO"), contrato}, {QStringLiteral("TERMO"), termo}};
    // The negative VADEM picks the annulments; `chave` fills both parameters and serves the
    // publications query below too.
    EnviarPDFsEmpenhosContrato(QStringLiteral("D.VADEM < 0 AND D.CONTRATO = :CONTRATO AND D.TERMO = :TERMO"),
                               chave);

    TJson j = TJson::object();
    j["idContratoOriginal"] = Inteiro(*r, "SEQTCE");
    j["codMotivoRescisao"] = Inteiro(*r, "CODMOTIVORESCISAOTCE");
    j["codTipoRescisao"] = Inteiro(*r, "CODTIPORESCISAOTCE");
    DataObrigatoria(j, "data", *r, "DTLAN", registro);
    j["saldoFinalExecutadoContrato"] = Numero(*r, "SALDOFINALEXECUTADOCONTRATO");
    // Looked up after the upload of the same kind and term. A blank id adds an error, and the
    // field still goes out blank.
    const QString idDocumento = IdDocumentoContrato(contrato, 23, termo);
    if (idDocumento.trimmed().isEmpty())
        AdicionarErro(
            QStringLiteral("E"), QStringLiteral("Não foi encontrado o anexo da rescisão do contrato."),
            entreParenteses,
            QStringLiteral("Verifique se o modelo do documento está vinculado como tipo 23 do TCE."));
    j["idDocumentoPDF"] = Utf8(idDocumento);
    TipoEnvioEMotivo(j, TipoEnvio, Motivo);

    const QString idPublicacao = IdDocumentoContrato(contrato, 19, termo);
    TJson publicacoes = TJson::array();
    auto pub =
        Abrir(QStringLiteral("SELECT DTPUB, VEICPUB, DESCR FROM CONTRATOS_PUBLICACOES WHERE DB = :DB AND "
                             "CONTRATO = :CONTRATO AND TERMO = :TERMO AND UPPER(TIPO) = 'A' ORDER BY DTPUB"),
              chave);
    for (pub->First(); !pub->Eof(); pub->Next()) {
        TJson p = TJson::object();
        // Tested inside the loop so that the error can name the publication: two rows without a
        // file give two errors. The rows share the one id found for kind 19.
        if (idPublicacao.trimmed().isEmpty())
            AdicionarErro(
                QStringLiteral("E"),
                QStringLiteral("Anexo de publicação \"") + Texto(*pub, "DESCR") +
                    QStringLiteral("\" não foi encontrado."),
                entreParenteses,
                QStringLiteral("Verifique se o modelo do documento está vinculado como tipo 19 do TCE."));
        p["idDocumentoPDF"] = Utf8(idPublicacao);
        DataObrigatoria(p, "dataPublicacao", *pub, "DTPUB", registro);
        if (auto v = VeiculoPublicacao(static_cast<int>(Inteiro(*pub, "VEICPUB"))))
            p["codVeiculoPublicacao"] = *v;
        p["descricao"] = Utf8(Texto(*pub, "DESCR"));
        publicacoes.push_back(p);
    }
    // With no publication of TIPO "A" an error is added and the array goes out empty.
    if (pub->IsEmpty())
        AdicionarErro(
            QStringLiteral("E"),
            QStringLiteral("Nenhuma publicação foi encontrado para a rescisão do contrato."), registro,
            QStringLiteral("Verifique se foi cadastrada a publicação do termo de rescisão no cadastro "
                           "de aditamentos."));
    j["publicacao"] = publicacoes;

    // Every annulment of kind "AN" under the term, whether or not it has its document id.
    j["empenhoAnulacao"] = AnulacoesTermo(contrato, termo, registro, true, false);
    return TColareJson::Escrever(j);
}
