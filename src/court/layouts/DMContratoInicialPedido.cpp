/*
 * Prepares the initial-contract record for two kinds of source: contracts of CONTRATOS, and orders
 * of CADPED whose process generates no contract. The list queries unite both kinds. AbrirRegistro
 * then opens one chosen row, and its columns feed the queries for publications, supplier, prices,
 * commitments and responsibles, while certificates and partners start from the supplier's row.
 * Uploading an order's file stores the returned id in DOCUMENTOS_RTF, where the id lookups and the
 * order's commitment row read it, so uploads have to come before those reads.
 */
#include "court/layouts/DMContratoInicialPedido.h"

#include "court/layouts/ContratoInicialSql.h"
#include "foundation/db/SqlText.h"

namespace {

using namespace ContratoInicialSql;

// Expects the contract under the alias C and supplies LA, L, MA and M, which the shared column and
// filter fragments refer to. These are inner joins, so a contract with no bidding, or whose
// bidding has no process, drops out of the query.
QString ProcessoContrato() {
    return QStringLiteral("JOIN CADLICITACAO LA ON LA.PK_CADLICITACAO = C.FK_CADLICITACAO "
                          "JOIN CADLIC L ON L.PK_CADLIC = LA.FK_CADLIC "
                          "JOIN MODLICANO MA ON MA.PK_MODLICANO = L.FK_MODLICANO "
                          "JOIN MODLIC M ON M.PK_MODLIC = MA.FK_MODLIC ");
}

// An order reaches its procurement through its bidding, or else by the process number.
QString ProcessoPedido(const QString &p) {
    // The two arms of the OR exclude each other on LA's key: an order with a bidding never also
    // matches by NUMLIC, which could repeat it under a second process. An order that matches
    // neither way disappears, because CADLIC is an inner join. The argument is the alias that the
    // caller gave to CADPED.
    return QStringLiteral(
               "LEFT JOIN CADLICITACAO LA ON LA.PK_CADLICITACAO = %1.FK_CADLICITACAO "
               "JOIN CADLIC L ON (LA.PK_CADLICITACAO IS NOT NULL AND L.PK_CADLIC = LA.FK_CADLIC) OR "
               "(LA.PK_CADLICITACAO IS NULL AND L.DB = %1.DB AND L.NUMLIC = %1.NUMLIC) "
               "JOIN MODLICANO MA ON MA.PK_MODLICANO = L.FK_MODLICANO "
               "JOIN MODLIC M ON M.PK_MODLIC = MA.FK_MODLIC ")
        .arg(p);
}

// Envio takes records that have no court code yet; the other two take records already sent.
// Reenvio is bounded by period, NaoHomologados by a list of ids that the caller appends.
enum class TLista { Envio, Reenvio, NaoHomologados };

// The contract half of a list. Its columns must agree in number, order and type with those of
// RamoPedidos, because the two are joined by UNION; a value that only orders have is therefore a
// typed NULL here, as NEMPG and PK_CADPED are. The union takes its column names from this half.
QString RamoContratos(TLista lista) {
    const bool enviado = lista != TLista::Envio;
    // CONTRATONUM wins over the code; only when it is null do the first four characters of CODIGO
    // serve as the number, so a code of 0123456 would give 0123.
    QString s =
        QStringLiteral("SELECT ") + Marcas(lista == TLista::NaoHomologados) +
        QStringLiteral("CAST(C.SEQTCE AS VARCHAR(48)) AS CODTCE, C.ENVIOU_TCE, C.DTENVIO_TCE, C.EMPRESA, ") +
        EmpresaNome() +
        QStringLiteral(
            "L.PROCLIC, CAST(C.CODIGO AS VARCHAR(8)) AS CODIGO, "
            "CAST(COALESCE(C.CONTRATONUM, SUBSTRING(C.CODIGO FROM 1 FOR 4)) AS VARCHAR(30)) AS "
            "NUMERO_CONTRATO, CAST(NULL AS INTEGER) AS NEMPG, CAST(EXTRACT(MONTH FROM C.VIGENI) AS SMALLINT) "
            "AS MES, ") +
        AnoContrato() +
        QStringLiteral(
            "C.DTASSI, F.CODIF, CAST(F.NOME AS VARCHAR(50)) AS CONTRATADONOME, CAST(F.INSMF AS VARCHAR(18)) AS CPFCNPJ, CAST(C.OBJETO AS VARCHAR(1024)) AS "
            "OBJETO, L.NUMLIC, CAST(NULL AS BIGINT) AS PK_CADPED FROM CONTRATOS C "
            "JOIN DESFOR F ON F.PK_DESFOR = C.FK_CODIF JOIN TABEMPRESA E ON E.EMPRESA = C.EMPRESA ") +
        ProcessoContrato() + QStringLiteral("WHERE C.DB = :DB ") +
        (enviado ? QStringLiteral("AND C.SEQTCE IS NOT NULL AND UPPER(TRIM(C.ENVIOU_TCE)) = 'I' ")
                 : QStringLiteral("AND C.SEQTCE IS NULL ")) +
        ProcessoEnviado();
    // The send and resend lists take the contract whatever its process says (sending it tells why
    // it is not sent); the homologation's list only while the process generates contracts.
    if (lista == TLista::NaoHomologados)
        s += QStringLiteral("AND ") + TDMContratoInicialComum::GeraContrato(QStringLiteral("L")) +
             QLatin1Char(' ');
    // An unsent contract is chosen by the start of its validity, a sent one by its signing date.
    // The homologation list has no period, since its ids already pick the rows.
    if (lista == TLista::Envio)
        s += PeriodoContratoAte(QStringLiteral("VIGENI"));
    else if (lista == TLista::Reenvio)
        s += PeriodoContratoAte(QStringLiteral("DTASSI"));
    // The text ends inside the WHERE clause with a trailing space, so a caller can append further
    // AND conditions or the UNION directly.
    return s;
}

// The order half of a list, column for column the same as RamoContratos. Orders qualify only if
// they have at least one item with a positive total, are not linked to a contract, and belong to a
// process that generates none. A COD_TCE that is null or only blanks counts as not sent.
QString RamoPedidos(TLista lista) {
    const bool enviado = lista != TLista::Envio;
    const bool naoHomologados = lista == TLista::NaoHomologados;
    // The homologation list shows NUMPED as stored, while the other lists build the number from
    // NUM and the last two digits of ANO, so that 2023 ends in /23. The columns have no aliases
    // because the names come from the contract half.
    QString s =
        QStringLiteral("SELECT ") + Marcas(naoHomologados) +
        QStringLiteral("CAST(P.COD_TCE AS VARCHAR(48)), P.ENVIO_TCE, P.DTENVIO_TCE, P.EMPRESA, ") +
        EmpresaNome() + QStringLiteral("L.PROCLIC, ") +
        (naoHomologados
             ? QStringLiteral("CAST(P.NUMPED AS VARCHAR(8)), ")
             : QStringLiteral("CAST(") + TDMLayoutColare::NumeroPedido(QStringLiteral("P.NUM")) +
                   QStringLiteral(" || '/' || SUBSTRING(P.ANO FROM 3 FOR 2) AS VARCHAR(16)), ")) +
        // The order's number is stored as text: one that is no number has none, and the list opens.
        QStringLiteral("CAST(NULL AS VARCHAR(30)), CAST(") + SqlInteiroDoTexto(QStringLiteral("P.NUM")) +
        QStringLiteral(
            " AS INTEGER), CAST(EXTRACT(MONTH FROM P.DATPED) AS SMALLINT), CAST(EXTRACT(YEAR FROM P.DATPED) AS INTEGER), CAST(NULL AS DATE), F.CODIF, "
            "CAST(F.NOME AS VARCHAR(50)), CAST(F.INSMF AS VARCHAR(18)), CAST(L.DISCR AS VARCHAR(1024)), "
            "L.NUMLIC, P.PK_CADPED FROM CADPED P ") +
        ProcessoPedido(QStringLiteral("P")) +
        QStringLiteral(
            "JOIN DESFOR F ON F.PK_DESFOR = P.FK_DESFOR JOIN TABEMPRESA E ON E.EMPRESA = P.EMPRESA "
            "WHERE P.DB = :DB AND EXISTS (SELECT 1 FROM ICADPED I WHERE "
            "I.FK_CADPED = P.PK_CADPED AND I.PRCTOT > 0) ") +
        (enviado
             ? QStringLiteral("AND TRIM(COALESCE(P.COD_TCE, '')) <> '' AND UPPER(TRIM(P.ENVIO_TCE)) = 'I' ")
             : QStringLiteral("AND TRIM(COALESCE(P.COD_TCE, '')) = '' ")) +
        ProcessoEnviado(!enviado) + QStringLiteral("AND ") +
        TDMContratoInicialComum::NaoGeraContrato(QStringLiteral("L")) +
        QStringLiteral(" AND P.FK_CONTRATOS IS NULL ");
    if (naoHomologados)
        // Once sent, an order stands only while its process has no contract at all.
        return s + QStringLiteral(
                       "AND NOT EXISTS (SELECT 1 FROM CONTRATOS ZC JOIN CADLICITACAO ZL ON ZL.DB = ZC.DB "
                       "AND ZL.NLICITACAO = ZC.NUMLIC WHERE ZC.DB = L.DB AND ZL.NUMLIC = L.NUMLIC) ");
    // Here only a contract with the same supplier rules the order out; one that the process has
    // with another supplier does not. The period compares year * 100 + month, so an order of March
    // 2023 counts as 202303 and is listed when :ANOMES is 202303 or later. Orders dated before
    // 2023 are never listed for sending or resending.
    return s + QStringLiteral("AND NOT EXISTS (SELECT 1 FROM CONTRATOS ZC JOIN CADLICITACAO ZL ON "
                              "ZL.PK_CADLICITACAO = ZC.FK_CADLICITACAO WHERE ZL.FK_CADLIC = L.PK_CADLIC AND "
                              "ZC.FK_CODIF = P.FK_DESFOR) AND EXTRACT(YEAR FROM P.DATPED) >= 2023 AND "
                              "P.ID_CADPEDLICIT IS NULL AND EXTRACT(YEAR FROM P.DATPED) * 100 + "
                              "EXTRACT(MONTH FROM P.DATPED) <= :ANOMES ");
}

// The order's prices, a process not priced by a reference table (`referencia` false: the unit price
// of each item) or priced by one (the item's total as the single unit).
QString PrecosPedido(bool referencia) {
    // Used below as an SQL condition, not as a value: it is pasted into each CASE, so the database
    // decides row by row whether the process is global.
    const QString g = Global();
    // Without a reference table, a global process gives the item's lot (1 when null), item 1 and
    // quantity 1; any other process gives lot 0 with the item's own number and quantity. With a
    // reference table the lot is 0, the quantity 1 and the price the item's total, and the item
    // number is ITEMP for a global process, else 1. Only offers with status C in the process's
    // last session count. The test for first place, with its exceptions, applies only without a
    // reference table.
    return QStringLiteral(
               "SELECT I.PK_ICADPED AS ORIGEM, CAST(NULL AS VARCHAR(7)) AS CODIGO, PE.PK_CADPED, "
               "PE.NUMPED AS PEDIDO, L.NUMLIC, PE.CODIF, F.NOME, PF.STATUS, P.SUBEM, ") +
           (referencia
                ? QStringLiteral(
                      "0 AS NUMEROLOTE, CASE WHEN %1 THEN S.ITEMP ELSE 1 END AS NUMEROITEM, "
                      "CAST(I.PRCTOT AS NUMERIC(18,4)) AS VAUNF, CAST(1 AS NUMERIC(18,4)) AS QUANTIDADE ")
                      .arg(g)
                : QStringLiteral("CASE WHEN %1 THEN COALESCE(S.LOTELIC, 1) ELSE 0 END AS NUMEROLOTE, "
                                 "CASE WHEN %1 THEN 1 ELSE I.ITEM END AS NUMEROITEM, "
                                 "CAST(I.PRCUNT AS NUMERIC(18,4)) AS VAUNF, CASE WHEN %1 THEN "
                                 "CAST(1 AS NUMERIC(18,4)) ELSE I.QTD END AS QUANTIDADE ")
                      .arg(g)) +
           QStringLiteral("FROM ICADPED I JOIN CADPED PE ON PE.PK_CADPED = I.FK_CADPED ") +
           ProcessoPedido(QStringLiteral("PE")) +
           QStringLiteral(
               "JOIN CADLIC_SESSAO SS ON SS.FK_CADLIC = L.PK_CADLIC "
               "JOIN CADPRO_STATUS S ON S.FK_CADLIC_SESSAO = SS.PK_CADLIC_SESSAO "
               "JOIN CADPRO_FINAL PF ON PF.DB = S.DB AND PF.NUMLIC = S.NUMLIC AND PF.ULT_SESSAO = S.SESSAO "
               "AND PF.ITEMP = S.ITEMP "
               "JOIN CADPRO P ON P.FK_CADPRO_FINAL = PF.PK_CADPRO_FINAL AND P.CODIF = PE.CODIF AND ") +
           (referencia ? QStringLiteral("P.CADPRO = I.CADPRO_LICIT ")
                       : QStringLiteral("P.CADPRO = I.CADPRO ")) +
           QStringLiteral(
               "JOIN DESFOR F ON F.CODIF = PE.CODIF "
               "WHERE PE.DB = :DB AND PE.PK_CADPED = :PK_CADPED AND EXTRACT(YEAR FROM PE.DATPED) >= 2023 "
               "AND COALESCE(I.ITEM_LICIT, I.ITEM) = P.ITEM "
               "AND EXISTS (SELECT 1 FROM CADPROLIC PL WHERE PL.FK_ICADPED = I.PK_ICADPED OR "
               "PL.FK_CADLIC = L.PK_CADLIC) "
               "AND SS.SESSAO = (SELECT MAX(X.SESSAO) FROM CADLIC_SESSAO X WHERE X.FK_CADLIC = L.PK_CADLIC) "
               "AND UPPER(PF.STATUS) = 'C' ") +
           // A process without the flag is not priced by a reference table.
           (referencia
                ? QStringLiteral("AND UPPER(L.FLG_TABELA_REF) = 'S' ")
                : QStringLiteral("AND UPPER(COALESCE(L.FLG_TABELA_REF, 'N')) <> 'S' AND ((L.CHAMADAPUB = 'S' "
                                 "AND L.MODLIC IN ('DIS1', 'INE9')) OR L.LEI_12232_10 = 'S' OR ") +
                      TDMLayoutColare::PrimeiroLugar(QStringLiteral("P.SUBEM")) + QStringLiteral(" OR ") +
                      TDMLayoutColare::PrimeiroLugar(QStringLiteral("P.SUBEM_ORIGEM")) + QStringLiteral(") "));
}

// The prices of a record as sent: the rows of `selecao` (the price columns, each row with the identity
// of its source item in ORIGEM, so that two items of one value both count) summed by every other
// column; a global process so gets one unit value per lot.
QString SomaPrecos(const QString &selecao) {
    // Every output column except the summed VAUNF must be in this list. ORIGEM is left out on
    // purpose: grouping by it would keep each item on its own row. For a global process, items
    // priced 10 and 15 in lot 2 become one row with lot 2, item 1, quantity 1 and value 25,
    // provided that the remaining columns agree.
    const QString agrupadas = QStringLiteral(
        "CODIGO, PK_CADPED, PEDIDO, NUMLIC, CODIF, NOME, STATUS, SUBEM, NUMEROLOTE, NUMEROITEM, QUANTIDADE");
    // Positions 9, 10 and 11 are the lot, the item and the summed price. A column added before
    // them shifts the sort.
    return QStringLiteral("SELECT CODIGO, PK_CADPED, PEDIDO, NUMLIC, CODIF, NOME, STATUS, SUBEM, NUMEROLOTE, "
                          "NUMEROITEM, SUM(VAUNF) AS VAUNF, QUANTIDADE FROM (") +
           selecao + QStringLiteral(") R GROUP BY ") + agrupadas + QStringLiteral(" ORDER BY 9, 10, 11");
}

// Serves both the list's rows and an opened record. The contract record has no PK_CADPED column,
// so call this for a record only when it is an order.
qint64 Pk(TClientDataSet &q) {
    return q.FieldByName(QStringLiteral("PK_CADPED")).AsLargeInt();
}

// Identifies contracts only: in a list an order's CODIGO holds its display number, and in its
// opened record it is null. Trimming keeps padding out of the comparisons by code.
QString Codigo(TClientDataSet &q) {
    return q.FieldByName(QStringLiteral("CODIGO")).AsString().trimmed();
}

} // namespace

// The profile's VAUNF is also the name that SomaPrecos gives to the summed price; if one is
// renamed, the other has to follow.
TDMContratoInicialPedido::TDMContratoInicialPedido(QObject *parent, TContextoLayoutColare contexto)
    : TDMContratoInicialComum(
          parent, std::move(contexto),
          TPerfilContratoInicial{TTipoRegistroContrato::Pedido, 4, false, true, true, "VAUNF"}) {}

// Translates the stored VEICPUB into the layout's code. 3 and 7 share one code, and a value
// outside the table, such as 2, 4 or 9, gives nullopt, so the caller can tell an unmapped medium
// from a real code. 6 maps to itself, so the constant that AbrirPublicacoes gives an order has the
// same code before and after the mapping.
std::optional<int> TDMContratoInicialPedido::VeiculoPublicacao(int veicpub) {
    switch (veicpub) {
    case 1:
        return 1;
    case 5:
        return 2;
    case 3:
    case 7:
        return 3;
    case 10:
        return 4;
    case 8:
        return 5;
    case 6:
        return 6;
    case 11:
        return 7;
    case 12:
        return 8;
    case 13:
        return 9;
    case 14:
        return 9999;
    default:
        return std::nullopt;
    }
}

QString TDMContratoInicialPedido::SqlVisualizaEnvio() const {
    // UNION also removes identical rows, and the sort goes by position in the combined columns. A
    // column added to one half must be added to the other at the same place, and these positions
    // checked again.
    return RamoContratos(TLista::Envio) + QStringLiteral("UNION ") + RamoPedidos(TLista::Envio) +
           QStringLiteral("ORDER BY 12, 11, 10");
}

QString TDMContratoInicialPedido::SqlVisualizaReenvio() const {
    return RamoContratos(TLista::Reenvio) + QStringLiteral("UNION ") + RamoPedidos(TLista::Reenvio) +
           QStringLiteral("ORDER BY 12, 11, 10");
}

// listaIds goes into the SQL as it is, once in each half, so it must arrive as a complete
// parenthesised list with at least one id. SEQTCE is cast to text so that the same list can serve
// both SEQTCE and COD_TCE.
QString TDMContratoInicialPedido::SqlVisualizaNaoHomologados(const QString &listaIds) const {
    return RamoContratos(TLista::NaoHomologados) + QStringLiteral("AND CAST(C.SEQTCE AS VARCHAR(48)) IN ") +
           listaIds + QStringLiteral(" UNION ") + RamoPedidos(TLista::NaoHomologados) +
           QStringLiteral("AND P.COD_TCE IN ") + listaIds + QStringLiteral(" ORDER BY 13, 14");
}

// Both kinds return the common fields under the same names, so code reading the record need not
// know its source. They differ in the key: PK_CONTRATOS for a contract, PK_CADPED for an order.
std::unique_ptr<TFDQuery> TDMContratoInicialPedido::AbrirRegistro(TTipoRegistroContrato tipo,
                                                                  TClientDataSet &ds) {
    if (tipo == TTipoRegistroContrato::Contrato)
        return Abrir(
            QStringLiteral("SELECT C.EMPRESA, E.NOME, C.CODIGO, C.PK_CONTRATOS, C.FK_CODIF AS FK_DESFOR, ") +
                ColunasProcesso() +
                QStringLiteral("COALESCE(C.CONTRATONUM, SUBSTRING(C.CODIGO FROM 1 FOR 4)) AS NUMEROCONTRATO, "
                               "C.ANO AS ANOCONTRATO, C.DTASSI AS DATAFIRMATURA, C.VIGENI AS INICIOVIGENCIA, "
                               "C.VIGENF AS FIMVIGENCIA, C.OBJETO FROM CONTRATOS C "
                               "JOIN TABEMPRESA E ON E.EMPRESA = C.EMPRESA ") +
                ProcessoContrato() + QStringLiteral("WHERE C.DB = :DB AND C.CODIGO = :CODIGO"),
            {{QStringLiteral("CODIGO"), Codigo(ds)}});
    // An order has no signing or validity dates, so these are typed NULLs; its year comes from the
    // order date and its object from the process's description. An order dated before 2023 gives
    // an empty result, even when the homologation list shows it.
    return Abrir(
        QStringLiteral("SELECT P.EMPRESA, E.NOME, CAST(NULL AS VARCHAR(7)) AS CODIGO, P.PK_CADPED, "
                       "P.NUMPED AS PEDIDO, P.FK_DESFOR, ") +
            ColunasProcesso() +
            QStringLiteral("P.NUM AS NUMEROCONTRATO, EXTRACT(YEAR FROM P.DATPED) AS ANOCONTRATO, "
                           "CAST(NULL AS DATE) AS DATAFIRMATURA, CAST(NULL AS DATE) AS INICIOVIGENCIA, "
                           "CAST(NULL AS DATE) AS FIMVIGENCIA, L.DISCR AS OBJETO FROM CADPED P "
                           "JOIN TABEMPRESA E ON E.EMPRESA = P.EMPRESA ") +
            ProcessoPedido(QStringLiteral("P")) +
            QStringLiteral("WHERE P.DB = :DB AND P.PK_CADPED = :PK_CADPED AND "
                           "EXTRACT(YEAR FROM P.DATPED) >= 2023"),
        {{QStringLiteral("PK_CADPED"), Pk(ds)}});
}

// An order's own PDFs are marked in the document's RTF and RTF_BKP texts, which for every other
// document hold its RTF text: the marks are compared with the whole texts, never with a cut of them
// that a long RTF text would overflow.
std::unique_ptr<TFDQuery> TDMContratoInicialPedido::DocumentoPedido(qint64 pk, const QString &marcador,
                                                                    bool soPdf) {
    // With soPdf a row needs stored content, and the DOCUMENTO mark also needs the type PDF; other
    // marks are accepted on content alone. Sorting by key makes the first row the same one on
    // every call.
    return Abrir(
        QStringLiteral("SELECT D.PK_DOCUMENTOS_RTF, D.CHAVE, P.NUMPED, D.ARQDIGITAL, D.NOME_ARQDIGITAL_TCE "
                       "FROM DOCUMENTOS_RTF D JOIN CADPED P ON P.PK_CADPED = D.FK_CADPED "
                       "WHERE D.RTF = 'CADPED' "
                       "AND D.RTF_BKP = :MARCA AND D.FK_CADPED = :PK ") +
            (soPdf ? QStringLiteral("AND D.ARQDIGITAL IS NOT NULL ") : QString()) +
            (soPdf && marcador == QLatin1String("DOCUMENTO") ? QStringLiteral("AND D.TPARQDIGITAL = 'PDF' ")
                                                             : QString()) +
            QStringLiteral("ORDER BY D.PK_DOCUMENTOS_RTF"),
        {{QStringLiteral("MARCA"), marcador}, {QStringLiteral("PK"), pk}});
}

// Uploads the order's files under one mark. Both callbacks capture the query by reference and read
// its current row, so they are valid only during this call and while the query stands on the
// document being handled.
void TDMContratoInicialPedido::EnviarPDFPedido(qint64 pk, const QString &marcador, const QString &prefixo,
                                               bool forcar) {
    auto q = DocumentoPedido(pk, marcador, true);
    EnviarDocumentos(
        *q, QStringLiteral("NOME_ARQDIGITAL_TCE"), true, forcar,
        [&](int) {
            // Slashes become underscores because the result is a file name: with the prefix
            // PEDIDO_, a NUMPED of 12/23 gives PEDIDO_12_23.PDF.
            return prefixo +
                   q->FieldByName(QStringLiteral("NUMPED"))
                       .AsString()
                       .trimmed()
                       .replace(QLatin1Char('/'), QLatin1Char('_')) +
                   QStringLiteral(".PDF");
        },
        [&](const QString &id) {
            // Stores the id on the row just uploaded, in the same column that is named to
            // EnviarDocumentos above and read by IdPDFPedido and AbrirEmpenhos.
            Conexao()->ExecSQL(
                QStringLiteral("UPDATE DOCUMENTOS_RTF SET NOME_ARQDIGITAL_TCE = :ID "
                               "WHERE PK_DOCUMENTOS_RTF = :PK"),
                {{QStringLiteral("ID"), id},
                 {QStringLiteral("PK"), q->FieldByName(QStringLiteral("PK_DOCUMENTOS_RTF")).AsLargeInt()}});
        });
}

// Uses the same selection as the upload and takes its first row. The result is empty both when
// there is no such file and when the file has no id yet, so the caller cannot tell the two apart.
QString TDMContratoInicialPedido::IdPDFPedido(qint64 pk, const QString &marcador) {
    // the row the send uploads: an earlier row without a file was never sent to the court
    auto q = DocumentoPedido(pk, marcador, true);
    return q->IsEmpty() ? QString()
                        : q->FieldByName(QStringLiteral("NOME_ARQDIGITAL_TCE")).AsString().trimmed();
}

// Has to run before the ids are read for the record. The reason for a resend affects only orders;
// the contract branch does not use it.
void TDMContratoInicialPedido::EnviarDocumentosRegistro(TTipoRegistroContrato tipo, TFDQuery &reg, bool,
                                                        const QString &motivo) {
    if (tipo == TTipoRegistroContrato::Contrato) {
        const QString codigo = Codigo(reg);
        EnviarPDFContrato(codigo);
        EnviarPDFsPublicacoesContrato(codigo);
        EnviarPDFsEmpenhosContrato(QStringLiteral("D.CONTRATO = :CODIGO"),
                                   {{QStringLiteral("CODIGO"), codigo}});
        // The order's uploads below need PK_CADPED, which a contract's record does not have.
        return;
    }
    // A resend with a reason sends the order's files again: they may have been replaced.
    const bool forcar = !motivo.trimmed().isEmpty();
    // The different prefixes keep the names of the two files apart, since both are built from the
    // same NUMPED.
    EnviarPDFPedido(Pk(reg), QStringLiteral("DOCUMENTO"), QStringLiteral("PEDIDO_"), forcar);
    EnviarPDFPedido(Pk(reg), QStringLiteral("PDF_PUB_COLARE"), QStringLiteral("PEDIDO_PUB_"), forcar);
}

// The id of the main document. A contract's is looked up by its code, an order's by the DOCUMENTO
// mark that EnviarDocumentosRegistro uploads under.
QString TDMContratoInicialPedido::IdDocumento(TTipoRegistroContrato tipo, TFDQuery &reg) {
    return tipo == TTipoRegistroContrato::Contrato ? IdDocumentoContrato(Codigo(reg), 21)
                                                   : IdPDFPedido(Pk(reg), QStringLiteral("DOCUMENTO"));
}

// Works like IdDocumento but for the proof of publication, hence the other document number and,
// for an order, the PDF_PUB_COLARE mark.
QString TDMContratoInicialPedido::IdDocumentoPublicacao(TTipoRegistroContrato tipo, TFDQuery &reg, bool) {
    return tipo == TTipoRegistroContrato::Contrato ? IdDocumentoContrato(Codigo(reg), 14)
                                                   : IdPDFPedido(Pk(reg), QStringLiteral("PDF_PUB_COLARE"));
}

std::unique_ptr<TFDQuery> TDMContratoInicialPedido::AbrirPublicacoes(TTipoRegistroContrato tipo,
                                                                     TFDQuery &reg) {
    // Only publications of type C belong to the contract itself; rows of any other type in the
    // same table are left out.
    if (tipo == TTipoRegistroContrato::Contrato)
        return Abrir(
            QStringLiteral(
                "SELECT DTPUB AS DATAPUBLICACAO, VEICPUB AS CODVEICULOPUBLICACAO, DESCR AS DESCRICAO "
                "FROM CONTRATOS_PUBLICACOES WHERE FK_CONTRATOS = :PK AND "
                "UPPER(TIPO) = 'C' ORDER BY DTPUB"),
            {{QStringLiteral("PK"), reg.FieldByName(QStringLiteral("PK_CONTRATOS")).AsLargeInt()}});
    // No publication rows are read for an order: its own row is presented as a single publication,
    // dated with the order date and with the fixed medium 6 and no description.
    return Abrir(QStringLiteral("SELECT DATPED AS DATAPUBLICACAO, 6 AS CODVEICULOPUBLICACAO, "
                                "CAST(NULL AS VARCHAR(250)) AS DESCRICAO FROM CADPED WHERE DB = :DB AND "
                                "PK_CADPED = :PK"),
                 {{QStringLiteral("PK"), Pk(reg)}});
}

// The kind is not needed, because AbrirRegistro names the supplier's key FK_DESFOR for both. The
// foreign document replaces INSMF only when CODTIP is 03 and the foreign flag is S; a supplier
// with the flag but another CODTIP keeps INSMF. NOME stands in only when NOMEFOR is null.
std::unique_ptr<TFDQuery> TDMContratoInicialPedido::AbrirContratado(TTipoRegistroContrato, TFDQuery &reg) {
    // A foreign supplier is known by its foreign document.
    return Abrir(QStringLiteral(
                     "SELECT CODIF, PK_DESFOR, CODTIP, CASE WHEN CODTIP = '03' AND UPPER(ESTRANGEIRO) = 'S' "
                     "THEN ESTRANGEIRO_DOC ELSE INSMF END AS INSMF, INEST, UF, ESTRANGEIRO, "
                     "COALESCE(NOMEFOR, NOME) AS NOMEFOR FROM DESFOR WHERE PK_DESFOR = :PK"),
                 {{QStringLiteral("PK"), reg.FieldByName(QStringLiteral("FK_DESFOR")).AsLargeInt()}});
}

// Takes the row opened by AbrirContratado, not the contract or order, because PK_DESFOR is a
// column of the supplier's query.
std::unique_ptr<TFDQuery> TDMContratoInicialPedido::AbrirCertidoes(TFDQuery &contratado) {
    return Abrir(Certidoes(QStringLiteral("FK_DESFOR = :PK")),
                 {{QStringLiteral("PK"), contratado.FieldByName(QStringLiteral("PK_DESFOR")).AsLargeInt()}});
}

std::unique_ptr<TFDQuery> TDMContratoInicialPedido::AbrirPrecos(TTipoRegistroContrato tipo, TFDQuery &reg) {
    // The two halves test the reference-table flag in opposite ways, so for one process only one
    // of them can return rows. The UNION drops repeats of one item caused by the joins, while
    // ORIGEM keeps two different items of equal price apart until they are summed.
    if (tipo != TTipoRegistroContrato::Contrato)
        return Abrir(SomaPrecos(PrecosPedido(false) + QStringLiteral("UNION ") + PrecosPedido(true)),
                     {{QStringLiteral("PK_CADPED"), Pk(reg)}});
    const QString g = Global();
    // ORIGEM joins item and product, so DISTINCT removes only the repeats that the joins create,
    // and two items at the same price still both count. The offer must be from the last session
    // with status C and, outside the listed exceptions, have a place of at least 1; unlike for an
    // order, first place is not required. The lot, item and quantity rules for a global process
    // are those of an order without a reference table.
    return Abrir(
        SomaPrecos(QStringLiteral(
            "SELECT DISTINCT CAST(CI.ITEM AS VARCHAR(12)) || '/' || CI.CADPRO AS ORIGEM, C.CODIGO, "
            "CAST(NULL AS BIGINT) AS PK_CADPED, CAST(NULL AS VARCHAR(8)) AS "
            "PEDIDO, L.NUMLIC, F.CODIF, F.NOME, P.STATUS, COALESCE(P.SUBEM_ORIGEM, P.SUBEM) AS SUBEM, "
            "CASE WHEN %1 THEN COALESCE(S.LOTELIC, 1) ELSE 0 END AS NUMEROLOTE, "
            "CASE WHEN %1 THEN 1 ELSE CI.ITEM END AS NUMEROITEM, CI.VLUNIT AS VAUNF, "
            "CASE WHEN %1 THEN CAST(1 AS NUMERIC(18,4)) ELSE CI.QTD END AS QUANTIDADE "
            "FROM CADPRO P JOIN CADPROLIC_DETALHE PD ON PD.PK_CADPROLIC_DETALHE = P.FK_CADPROLIC_DETALHE "
            "JOIN CADPROLIC PL ON PL.PK_CADPROLIC = PD.FK_CADPROLIC "
            "JOIN CADPRO_STATUS S ON S.DB = P.DB AND S.NUMLIC = P.NUMLIC AND S.SESSAO = P.ULT_SESSAO AND "
            "S.ITEMP = P.ITEMP "
            "JOIN CADLIC L ON L.DB = P.DB AND L.NUMLIC = P.NUMLIC JOIN DESFOR F ON F.CODIF = P.CODIF "
            "JOIN CADLICITACAO LA ON LA.FK_CADLIC = L.PK_CADLIC "
            "JOIN CONTRATOS C ON C.DB = P.DB AND C.CODIGO = :CODIGO AND C.NUMLIC = LA.NLICITACAO AND "
            "C.CODIF = P.CODIF AND C.FK_CADLICITACAO = LA.PK_CADLICITACAO "
            "JOIN CONTRATOSITEMLICIT CI ON CI.DB = C.DB AND CI.CONTRATO = C.CODIGO AND CI.ITEM = PL.ITEM "
            "AND CI.CADPRO = P.CADPRO "
            "WHERE P.DB = :DB AND P.ULT_SESSAO = (SELECT MAX(X.SESSAO) FROM CADLIC_SESSAO X WHERE "
            "X.DB = L.DB AND X.NUMLIC = L.NUMLIC) AND UPPER(P.STATUS) = 'C' AND ((L.CHAMADAPUB = 'S' AND "
            "L.MODLIC IN ('DIS1', 'INE9')) OR L.LEI_12232_10 = 'S' OR %2 >= 1)")
                       .arg(g, Lugar(QStringLiteral("P.SUBEM")))),
        {{QStringLiteral("CODIGO"), Codigo(reg)}});
}

// S.CODIF is the supplier and F is the partner's own DESFOR row, so CODTIP and INSMF describe the
// partner. A partner with no such row is dropped by the inner join.
std::unique_ptr<TFDQuery> TDMContratoInicialPedido::AbrirSocios(TFDQuery &contratado) {
    return Abrir(QStringLiteral(
                     "SELECT S.CODIF, S.CODIF_SOCIO, F.CODTIP, F.INSMF, S.CARGOSOCIO FROM DESFOR_SOCIOS S "
                     "JOIN DESFOR F ON F.PK_DESFOR = S.FK_CODIF_SOCIO WHERE S.DB = :DB AND S.CODIF = :CODIF "
                     "ORDER BY F.CODIF"),
                 {{QStringLiteral("CODIF"), contratado.FieldByName(QStringLiteral("CODIF")).AsInteger()}});
}

std::unique_ptr<TFDQuery> TDMContratoInicialPedido::AbrirEmpenhos(TTipoRegistroContrato tipo, TFDQuery &reg,
                                                                  bool) {
    // A contract sends no commitments; an order sends itself, by its document.
    if (tipo == TTipoRegistroContrato::Contrato)
        return nullptr;
    // Presents the order as its own commitment, valued at the sum of its items. The document join
    // is an inner one, so an order without a stored DOCUMENTO file returns no row, and ROWS 1
    // keeps several documents from repeating the commitment. The key column is filled by the
    // upload, which therefore has to come first.
    return Abrir(QStringLiteral(
                     "SELECT P.PK_CADPED AS PKEMP, P.NUM AS NEMPG, P.DATPED AS DATAE, "
                     "D.NOME_ARQDIGITAL_TCE AS CHAVE_DOCUMENTO_PDF, (SELECT SUM(I.PRCTOT) FROM ICADPED I "
                     "WHERE I.FK_CADPED = P.PK_CADPED) AS VADEM FROM CADPED P "
                     "JOIN DOCUMENTOS_RTF D ON D.FK_CADPED = P.PK_CADPED AND "
                     "D.RTF = 'CADPED' AND D.RTF_BKP = 'DOCUMENTO' "
                     "AND D.ARQDIGITAL IS NOT NULL WHERE P.DB = :DB AND P.PK_CADPED = :PK "
                     "ORDER BY D.PK_DOCUMENTOS_RTF ROWS 1"),
                 {{QStringLiteral("PK"), Pk(reg)}});
}

std::unique_ptr<TFDQuery> TDMContratoInicialPedido::AbrirResponsaveis(TTipoRegistroContrato tipo,
                                                                      TFDQuery &reg) {
    // A contract has its own responsibles, limited to those whose CODTIP is 02. F becomes 1 and G
    // becomes 2; any other type, null included, becomes 3.
    if (tipo == TTipoRegistroContrato::Contrato)
        return Abrir(
            QStringLiteral("SELECT F.INSMF AS NUMEROCPF, CASE UPPER(R.TIPO) WHEN 'F' THEN 1 WHEN 'G' THEN 2 "
                           "ELSE 3 END AS CODTIPORESPONSABILIDADE FROM CONTRATOS_RESPONSAVEL R "
                           "JOIN DESFOR F ON F.PK_DESFOR = R.FK_DESFOR WHERE "
                           "R.FK_CONTRATOS = :PK AND UPPER(F.CODTIP) = '02' ORDER BY F.CODIF"),
            {{QStringLiteral("PK"), reg.FieldByName(QStringLiteral("PK_CONTRATOS")).AsLargeInt()}});
    // No responsibles are read from the order itself; those of its entity are used, found through
    // EMPRESA.
    return Abrir(ResponsaveisEntidade(),
                 {{QStringLiteral("EMPRESA"), reg.FieldByName(QStringLiteral("EMPRESA")).AsInteger()}});
}

// Depends on the current record kind, so TipoAtual must already match the key passed in. For an
// order the key is PK_CADPED written as text.
TArquivoPDFColare TDMContratoInicialPedido::PDFHomologacao(const QString &chave) {
    if (TipoAtual() == TTipoRegistroContrato::Contrato)
        return PDFHomologacaoContrato(chave);
    TArquivoPDFColare r;
    // The homologation file is returned only if the order also has a stored DOCUMENTO file; either
    // one alone gives no result.
    auto q =
        Abrir(QStringLiteral("SELECT D.ARQDIGITAL FROM DOCUMENTOS_RTF D WHERE "
                             "D.RTF = 'CADPED' AND "
                             "D.RTF_BKP = 'PDF_HOMOLOG_COLARE' AND D.FK_CADPED = :PK "
                             "AND EXISTS (SELECT 1 FROM DOCUMENTOS_RTF X WHERE "
                             "X.FK_CADPED = D.FK_CADPED AND X.RTF = 'CADPED' AND "
                             "X.RTF_BKP = 'DOCUMENTO' AND X.ARQDIGITAL IS NOT NULL) "
                             "ORDER BY D.PK_DOCUMENTOS_RTF"),
              {{QStringLiteral("PK"), chave.toLongLong()}});
    // With no row or no content, the result goes back exactly as constructed.
    if (q->IsEmpty() || q->FieldByName(QStringLiteral("ARQDIGITAL")).IsNull())
        return r;
    r.Chave = chave;
    r.Conteudo = q->FieldByName(QStringLiteral("ARQDIGITAL")).AsBytes();
    // Cleared only once the key and content are filled in, so a caller can rely on this flag to
    // know that a file was loaded.
    r.Nulo = false;
    return r;
}
