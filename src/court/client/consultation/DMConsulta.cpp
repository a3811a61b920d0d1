/*
 * Builds the seven lists of biddings, contracts, orders, amendments and terminations with the
 * state of their transmission to the court. Each list is one SELECT in which values that SQL does
 * not work out are typed NULL columns. The constructor gives each dataset its SQL, connection and
 * DB parameter; AbrirLista opens one, has DerivarColunas fill those columns row by row in memory,
 * then applies titles and puts the earlier filter back. The field names in the SELECTs, the title
 * tables and DerivarColunas must stay equal, since they are matched by text alone.
 */
#include "court/client/consultation/DMConsulta.h"

#include "court/client/consultation/RegrasConsulta.h"
#include "court/layouts/LayoutColare.h"
#include "foundation/core/ConfDb.h"
#include "foundation/db/SqlText.h"

#include <QSet>

namespace {

// Rows that stand for a price-registry adhesion are in none of the bidding lists.
const char *const kNaoCarona = " AND UPPER(COALESCE(L.CARONA, 'N')) <> 'S' ";
// NULL, an empty text and blanks alike count as not filled: all of them end as '' after COALESCE
// and TRIM, so the comparison gives false instead of SQL's unknown.
const char *const kPreenchido = "TRIM(COALESCE(%1, '')) <> ''";

// Preenchido("L.CODTCE") gives TRIM(COALESCE(L.CODTCE, '')) <> ''. The argument goes into the SQL
// as it stands, so it must be a column expression written in the code, not a value.
QString Preenchido(const QString &coluna) {
    return QString::fromLatin1(kPreenchido).arg(coluna);
}

// The first PDF of the bidding whose model the court calls 7 (the notice).
QString DocumentoPdf(bool maiusculas) {
    // A correlated subquery: it refers to L.DB and L.NUMLIC, so the SELECT around it must call
    // CADLIC by the alias L. The ORDER BY makes FIRST 1 take the lowest key; without it the
    // database could return a different document on each run. A bidding with no matching document
    // gets NULL. The flag chooses whether the file type is put in upper case before it is compared
    // with 'PDF'.
    return QStringLiteral("(SELECT FIRST 1 D.NOME_ARQDIGITAL_TCE FROM DOCUMENTOS_RTF D "
                          "JOIN MODELO_RTF MR ON MR.CODIGO = D.TIPO "
                          "WHERE D.DB = L.DB AND D.NUMLIC = L.NUMLIC AND %1 = 'PDF' AND MR.CODIGO_TCE = 7 "
                          "ORDER BY D.PK_DOCUMENTOS_RTF)")
        .arg(maiusculas ? QStringLiteral("UPPER(D.TPARQDIGITAL)") : QStringLiteral("D.TPARQDIGITAL"));
}

// Placeholder that DerivarColunas overwrites on each row. The CAST gives the NULL a text type of
// 20 characters, so the status texts have to fit in that length.
const QString kStatus = QStringLiteral("CAST(NULL AS VARCHAR(20)) AS ENVIOU_TCE");
// Each part has its own COALESCE because joining a text with NULL gives NULL in SQL. A process
// '12' without a year therefore shows as '12/', and one with neither part as '/'.
const QString kProcessoAdm = QStringLiteral(
    "COALESCE(L.PROCESSO, '') || '/' || COALESCE(L.PROCESSO_ANO, '') AS PROCESSOADMINISTRATIVO");

// The three columns cast from NULL to INTEGER are filled later by DerivarColunas out of MODLIC,
// DESCMODLEI, DISCR7 and EXECUCAO_OBRA, which is why those raw columns are selected too. The inner
// join leaves out a bidding whose CODMOD has no row in MODLIC, while the COALESCE in the WHERE
// keeps one whose modality has a NULL description. Yes/no columns are the texts 'TRUE' and
// 'FALSE', not booleans. The number of invited suppliers is counted for 'CONVITE' and is 0 for
// other modalities.
QString SqlLicitacoes() {
    return QStringLiteral(
               "SELECT L.PROCLIC, L.DISCR AS OBJETO, L.NUMPRO AS NUMEROLICITACAO, L.NUMLIC, "
               "") +
           SqlInteiroDoTexto(QStringLiteral("L.ANO")) +
           QStringLiteral(" AS EXERCICIO, EXTRACT(MONTH FROM L.DTENV) AS MES, L.EMPRESA, "
               "CAST(L.DTENV AS DATE) AS DATAPREVISTAABERTURA, CAST(L.DTENV AS DATE) AS DTABERTURA, "
               "CAST(L.DTENV AS DATE) AS DTRECEBIMENTODOC, "
               "CASE WHEN UPPER(M.DESCMODLEI) = 'CONVITE' THEN (SELECT COUNT(P.CODIF) FROM PROLICS P "
               "WHERE P.DB = L.DB AND P.NUMLIC = L.NUMLIC) ELSE 0 END AS NROCONVIDADO, "
               "CASE WHEN L.MICROEMPRESA = 1 THEN 'TRUE' ELSE 'FALSE' END AS DESTINACAOEXCLUSIVA_MEEPP, "
               "CAST(NULL AS INTEGER) AS CODMODALIDADELICITACAO, "
               "CASE WHEN L.REGISTROPRECO = 'S' THEN '2' ELSE '1' END AS CODNATUREZAPROCEDIMENTO, "
               "CAST(NULL AS INTEGER) AS CRITERIOJULGAMENTO, CAST(NULL AS INTEGER) AS CODREGIMEEXECUCAO, ") +
           kProcessoAdm +
           QStringLiteral(
               ", L.ESPECIETCE AS CODNATUREZAOBJETO, L.JUSTIFCONTRATACAOTCE AS DESCRICAONATUREZAOBJETO, "
               "CAST(L.DATAE AS DATE) AS DTEDITALCONVITE, "
               "(SELECT FIRST 1 P.DTPUB FROM PUBLICLIC P WHERE P.DB = L.DB AND P.NUMLIC = L.NUMLIC "
               "AND P.EDITAL = 'S' ORDER BY P.CODPUBL) AS DTPUBLICACAOEDITALDO, "
               "CASE WHEN POSITION('GLOBAL' IN COALESCE(L.DISCR7, '')) > 0 THEN 'TRUE' ELSE 'FALSE' END "
               "AS PROCESSOPORLOTE, "
               "CASE WHEN EXISTS (SELECT 1 FROM PROLICS P JOIN CADPRO_FINAL F ON F.DB = P.DB AND "
               "F.CODIF = P.CODIF AND F.NUMLIC = P.NUMLIC WHERE P.DB = L.DB AND P.NUMLIC = L.NUMLIC AND "
               "P.USA_PREFERENCIA = 'S' AND ") +
           TDMLayoutColare::PrimeiroLugar(QStringLiteral("F.SUBEM")) +
           QStringLiteral(
               ") THEN 'TRUE' ELSE 'FALSE' END AS CRITERIODESEMPATEMEEPP, "
               "CASE WHEN EXISTS (SELECT 1 FROM CADPROLIC I WHERE I.DB = L.DB AND I.NUMLIC = L.NUMLIC AND "
               "TRIM(COALESCE(I.ITEM_LC147, '')) <> '') THEN 'TRUE' ELSE 'FALSE' END AS SUBCONTRATACAOMEEPP, "
               "CASE WHEN EXISTS (SELECT 1 FROM CADPROLIC I WHERE I.DB = L.DB AND I.NUMLIC = L.NUMLIC AND "
               "I.MICROEMPRESA = 'S') THEN 'TRUE' ELSE 'FALSE' END AS LIMITEPERCOBJETOMEEPP, "
               "L.OBRA, ") +
           DocumentoPdf(false) +
           QStringLiteral(" AS IDDOCUMENTOPDF, L.MODLIC, M.DESCMODLEI, L.DISCR7, L.EXECUCAO_OBRA, "
                          "L.CODTCE AS ID_COLARE, CAST(L.DTENVIO_TCE AS DATE) AS DTENVIO_TCE, ") +
           kStatus +
           QStringLiteral(" FROM CADLIC L JOIN MODLIC M ON M.CODMOD = L.CODMOD "
                          "WHERE L.DB = :DB AND UPPER(COALESCE(M.DESCMODLEI, '')) NOT IN "
                          "('DISPENSA', 'INEXIGIBILIDADE')") +
           QString::fromLatin1(kNaoCarona) + QStringLiteral("ORDER BY L.ANO, L.PROCLIC");
}

// Takes in a bidding once both its court key (CODTCE) and its sending state (ENVIOTCE) are filled.
// Direct purchases are kept out twice, by modality code and by description. The COALESCE around
// MODLIC matters: NULL NOT IN (...) is unknown, and a bidding without a code would silently drop
// out of the list.
QString SqlLicitacoes2() {
    return QStringLiteral(
               "SELECT DISTINCT L.NUMLIC, L.PROCLIC, L.NUMERO, ") +
           SqlInteiroDoTexto(QStringLiteral("L.ANO")) +
           QStringLiteral(" AS EXERCICIO, "
               "EXTRACT(MONTH FROM L.DTENV) AS MES, L.DISCR AS OBJETO, "
               "CAST(L.DTHOM AS DATE) AS DATAHOMOLOGACAO, L.EMPRESA, L.CODTCE AS IDLICITACAOFASE1, "
               "L.ENVIOTCE, L.CODTCE AS ID_COLARE, CAST(L.DTENVIO_TCE AS DATE) AS DTENVIO_TCE, ") +
           kStatus +
           QStringLiteral(" FROM CADLIC L JOIN MODLIC M ON M.CODMOD = L.CODMOD "
                          "WHERE L.DB = :DB AND COALESCE(L.MODLIC, '') NOT IN ('DI01', 'DI02', 'IN01') "
                          "AND UPPER(COALESCE(M.DESCMODLEI, '')) NOT IN ('DISPENSA', 'INEXIGIBILIDADE')") +
           QString::fromLatin1(kNaoCarona) + QStringLiteral("AND ") + Preenchido(QStringLiteral("L.CODTCE")) +
           QStringLiteral(" AND ") + Preenchido(QStringLiteral("L.ENVIOTCE")) +
           QStringLiteral(" ORDER BY L.NUMLIC");
}

// Selects direct purchases by modality code or by description. The LEFT JOIN lets a bidding with
// code 'DI01' in even when its CODMOD finds no modality row. The parentheses around the OR are
// needed because AND binds tighter: without them the database and adhesion conditions would each
// apply to one side only. CODTIPOPROCESSO starts as NULL and is worked out by DerivarColunas from
// the last raw columns.
QString SqlDispensa() {
    return QStringLiteral(
               "SELECT L.PROCLIC, L.DISCR AS OBJETO, L.NUMLIC, ") +
           SqlInteiroDoTexto(QStringLiteral("L.ANO")) +
           QStringLiteral(" AS EXERCICIO, "
               "EXTRACT(MONTH FROM L.DTENV) AS MES, L.ANO AS EXERCICIOPROCESSO, L.EMPRESA, ") +
           kProcessoAdm +
           QStringLiteral(", CAST(NULL AS INTEGER) AS CODTIPOPROCESSO, L.ESPECIETCE AS CODNATUREZAOBJETO, "
                          "1 AS CODTIPOENVIO, ") +
           DocumentoPdf(true) +
           QStringLiteral(
               " AS IDDOCUMENTOPDF, L.INCISO_TCE AS IDFASE2DESERTAFRACASSADA, "
               "CAST(L.DTENV AS DATE) AS DATAINICIOPROCESSODISPENSA, "
               "L.JUSTIFCONTRATACAOTCE AS DESCRICAONATUREZAOBJETOOUTROS, "
               "CAST('FALSE' AS VARCHAR(5)) AS SERVICOCONTINUO, "
               "CAST('' AS VARCHAR(1)) AS MOTIVOATUALIZACAOCORRECAO, L.NUMERO AS NUMEROLICITACAO, "
               "CAST(L.DATAE AS DATE) AS DATAPREVISTAABERTURA, "
               "L.ESPECIETCE_NRO AS CODNATUREZAOBJETODETALHADA, L.MODLIC, M.DESCMODLEI, L.CHAMADAPUB, "
               "L.ARTIGO_INCISO, L.CODTCE AS ID_COLARE, CAST(L.DTENVIO_TCE AS DATE) AS DTENVIO_TCE, ") +
           kStatus +
           QStringLiteral(" FROM CADLIC L LEFT JOIN MODLIC M ON M.CODMOD = L.CODMOD "
                          "WHERE L.DB = :DB AND (COALESCE(L.MODLIC, '') IN ('DI01', 'DI02', 'IN01') OR "
                          "UPPER(COALESCE(M.DESCMODLEI, '')) IN ('DISPENSA', 'INEXIGIBILIDADE'))") +
           QString::fromLatin1(kNaoCarona) + QStringLiteral("ORDER BY L.NUMLIC");
}

// Needs TABEMPRESA joined under the alias E. Company 3 without a name shows as '3 - '; a NULL
// company number makes the whole text NULL.
const QString kEmpresaNome = QStringLiteral("CAST(%1 AS VARCHAR(10)) || ' - ' || COALESCE(E.NOME, '')");

// The contract rows of the two initial-contract lists; `pedido` adds the order column.
QString SqlContratos(bool pedido) {
    // First half of a UNION ALL, and the one that gives the result its column names. It has 18
    // columns, and the second half in SqlContrato and SqlPedido must give the same number, in the
    // same order and with matching types. The flag changes the fifth column alone: PEDIDO as text
    // or EMP as integer, NULL here and filled by the other half. A contract without CONTRATONUM
    // shows the first four characters of its code, so '0012/23' gives '0012'. The text ends inside
    // the WHERE, so that callers can append to it.
    return QStringLiteral("SELECT C.EMPRESA, ") + kEmpresaNome.arg(QStringLiteral("C.EMPRESA")) +
           QStringLiteral(" AS EMPRESANOME, C.CODIGO AS CONTRATO, "
                          "CAST(COALESCE(C.CONTRATONUM, SUBSTRING(C.CODIGO FROM 1 FOR 4)) AS VARCHAR(20)) "
                          "AS NUMERO_CONTRATO, ") +
           (pedido ? QStringLiteral("CAST(NULL AS VARCHAR(10)) AS PEDIDO")
                   : QStringLiteral("CAST(NULL AS INTEGER) AS EMP")) +
           QStringLiteral(
               ", L.PROCLIC, EXTRACT(MONTH FROM C.VIGENI) AS MES, ") +
           SqlInteiroDoTexto(QStringLiteral("C.ANO")) +
           QStringLiteral(" AS EXERCICIO, "
               "F.CODIF AS CONTRATADO, F.NOME AS CONTRATADO_NOME, F.INSMF AS CONTRATADO_DOCUMENTO, "
               "C.VIGENF AS DATAFINAL, C.VIGENI AS DATAINICIO, C.DTASSI AS DATAFIRMATURACONTRATO, "
               "CAST(C.OBJETO AS VARCHAR(1024)) AS OBJETO, CAST(C.SEQTCE AS VARCHAR(60)) AS ID_COLARE, "
               "CAST(C.DTENVIO_TCE AS DATE) AS DTENVIO_TCE, ") +
           kStatus +
           QStringLiteral(" FROM CONTRATOS C LEFT JOIN TABEMPRESA E ON E.EMPRESA = C.EMPRESA "
                          "LEFT JOIN DESFOR F ON F.CODIF = C.CODIF "
                          "LEFT JOIN CADLICITACAO CL ON CL.NLICITACAO = C.NUMLIC AND CL.DB = C.DB "
                          "LEFT JOIN CADLIC L ON L.NUMLIC = CL.NUMLIC AND L.DB = CL.DB WHERE C.DB = :DB ");
}

// A bidding that stands for a contract of its own when no contract is linked to it.
const QString kLicitacaoContrato =
    QStringLiteral("AND UPPER(COALESCE(L.GERA_CONTRATO_TCE, 'N')) = 'N' AND (L.COMP = '3' OR "
                   "UPPER(COALESCE(L.CHAMADAPUB, 'N')) = 'S') AND TRIM(COALESCE(L.CODTCE, '')) <> '' ");

// The second half adds the DESPES rows whose bidding has ENVIOTCE 'DI' and serves in place of a
// contract. Contract code, contract number and the three contract dates do not exist there, so
// typed NULLs hold their positions. The NOT EXISTS keeps a bidding already reached by a contract
// from being listed a second time through its expenses. UNION ALL removes no duplicates, so this
// condition has to do it.
QString SqlContrato() {
    return SqlContratos(false) + QStringLiteral("UNION ALL SELECT DD.EMPRESA, ") +
           kEmpresaNome.arg(QStringLiteral("DD.EMPRESA")) +
           QStringLiteral(
               " AS EMPRESANOME, CAST(NULL AS VARCHAR(7)), CAST(NULL AS VARCHAR(20)), D.NEMPG, "
               "L.PROCLIC, EXTRACT(MONTH FROM D.DATAE), EXTRACT(YEAR FROM D.DATAE), F.CODIF, F.NOME, "
               "F.INSMF, CAST(NULL AS DATE), CAST(NULL AS DATE), CAST(NULL AS DATE), "
               "CAST(L.DISCR AS VARCHAR(1024)), CAST(D.COD_TCE AS VARCHAR(60)), "
               "CAST(D.DTENVIO_TCE AS DATE), "
               "CAST(NULL AS VARCHAR(20)) "
               "FROM DESPES D JOIN DESDIS DD ON DD.FICHA = D.FICHA AND DD.DB = D.DB "
               "LEFT JOIN TABEMPRESA E ON E.EMPRESA = DD.EMPRESA "
               "LEFT JOIN DESFOR F ON F.CODIF = D.CODIF "
               "JOIN CADLICITACAO CL ON CL.NLICITACAO = D.NUMLIC AND CL.DB = D.DB "
               "JOIN CADLIC L ON L.NUMLIC = CL.NUMLIC AND L.DB = CL.DB "
               "WHERE D.DB = :DB AND UPPER(L.ENVIOTCE) = 'DI' ") +
           kLicitacaoContrato +
           // A contract reaches its bidding as the contract rows do: its number is the bidding
           // record's NLICITACAO.
           QStringLiteral("AND NOT EXISTS (SELECT 1 FROM CONTRATOS C2 JOIN CADLICITACAO CL2 ON "
                          "CL2.NLICITACAO = C2.NUMLIC AND CL2.DB = C2.DB WHERE CL2.DB = L.DB AND "
                          "CL2.NUMLIC = L.NUMLIC)");
}

// The second half adds orders from 2023 on that have no contract of their own, whose bidding has
// none either, and that have at least one item with a total above zero. The order number is
// followed by the last two digits of its year, so '2024' ends the text in '/24'. The bidding is
// found through the CADLICITACAO key or, failing that, by number and database. The ORDER BY uses
// positions and covers the whole union, so a column inserted before the fourteenth changes the
// sorting without any error.
QString SqlPedido() {
    // Ordered by signature date, year and month: columns 14, 8 and 7 of the result.
    return SqlContratos(true) + QStringLiteral("UNION ALL SELECT P.EMPRESA, ") +
           kEmpresaNome.arg(QStringLiteral("P.EMPRESA")) +
           QStringLiteral(
               " AS EMPRESANOME, CAST(NULL AS VARCHAR(7)), CAST(NULL AS VARCHAR(20)), "
               "CAST(") +
           TDMLayoutColare::NumeroPedido(QStringLiteral("P.NUM")) +
           QStringLiteral(
               " || '/' || SUBSTRING(P.ANO FROM 3 FOR 2) AS VARCHAR(10)), "
               "L.PROCLIC, EXTRACT(MONTH FROM P.DATPED), EXTRACT(YEAR FROM P.DATPED), F.CODIF, F.NOME, "
               "F.INSMF, CAST(NULL AS DATE), CAST(NULL AS DATE), CAST(NULL AS DATE), "
               "CAST(L.DISCR AS VARCHAR(1024)), CAST(P.COD_TCE AS VARCHAR(60)), "
               "CAST(P.DTENVIO_TCE AS DATE), "
               "CAST(NULL AS VARCHAR(20)) "
               "FROM CADPED P LEFT JOIN CADLICITACAO CL ON CL.PK_CADLICITACAO = P.FK_CADLICITACAO "
               "JOIN CADLIC L ON (L.PK_CADLIC = CL.FK_CADLIC OR (L.NUMLIC = P.NUMLIC AND L.DB = P.DB)) "
               "LEFT JOIN MODLICANO MA ON MA.PK_MODLICANO = L.FK_MODLICANO "
               "LEFT JOIN MODLIC M ON M.PK_MODLIC = MA.FK_MODLIC "
               "LEFT JOIN DESFOR F ON F.PK_DESFOR = P.FK_DESFOR "
               "LEFT JOIN TABEMPRESA E ON E.EMPRESA = P.EMPRESA "
               "WHERE P.DB = :DB AND EXISTS (SELECT 1 FROM ICADPED I WHERE I.FK_CADPED = P.PK_CADPED "
               "AND I.PRCTOT > 0) ") +
           kLicitacaoContrato +
           QStringLiteral("AND UPPER(L.ENVIOTCE) IN ('L2', 'DI', 'AD') "
                          "AND NOT EXISTS (SELECT 1 FROM CADLICITACAO CL2 JOIN CONTRATOS C2 ON "
                          "C2.FK_CADLICITACAO = CL2.PK_CADLICITACAO WHERE CL2.FK_CADLIC = L.PK_CADLIC) "
                          "AND P.FK_CONTRATOS IS NULL AND EXTRACT(YEAR FROM P.DATPED) >= 2023 "
                          "ORDER BY 14, 8, 7");
}

// Number and year are cut from fixed positions, so they rely on a term written like '00001/24'.
// With contract '0012/23' that term gives the number '001200001' (four characters of the contract,
// five of the term) and the year '2024' ('20' plus what follows the slash). Term '00000/00' is
// left out here; SqlRescisao reads its rows from it. A NULL term stays in the list, because it is
// compared as ''.
QString SqlAditivo() {
    return QStringLiteral("SELECT C.EMPRESA, ") + kEmpresaNome.arg(QStringLiteral("C.EMPRESA")) +
           QStringLiteral(
               " AS EMPRESANOME, A.CONTRATO, A.TERMO, A.DTLAN AS DATAFIRMATURA, "
               "SUBSTRING(A.CONTRATO FROM 1 FOR 4) || SUBSTRING(A.TERMO FROM 1 FOR 5) "
               "AS NUMEROCONTRATOADITIVO, L.PROCLIC, EXTRACT(MONTH FROM A.DATAABERTURA) AS MES, "
               "'20' || SUBSTRING(A.TERMO FROM 7) AS EXERCICIO, F.CODIF AS CONTRATADO, "
               "F.NOME AS CONTRATADONOME, F.INSMF AS CONTRATADODOCUMENTO, A.DATAABERTURA AS DATAINICIAL, "
               "A.DATAENCERRAMENTO AS DATAFINAL, SUBSTRING(C.OBJETO FROM 1 FOR 60) AS OBJETO, "
               "C.SEQTCE AS CHAVECOLARECONTRATO, A.CODTCE AS ID_COLARE, CAST(A.DTENVIO_TCE AS DATE) AS "
               "DTENVIO_TCE, ") +
           kStatus +
           QStringLiteral(
               " FROM CONTRATOSADITAMENTO A JOIN CONTRATOS C ON C.CODIGO = A.CONTRATO AND C.DB = A.DB "
               "LEFT JOIN TABEMPRESA E ON E.EMPRESA = C.EMPRESA "
               "LEFT JOIN DESFOR F ON F.CODIF = C.CODIF "
               "LEFT JOIN CADLICITACAO CL ON CL.NLICITACAO = C.NUMLIC AND CL.DB = C.DB "
               "LEFT JOIN CADLIC L ON L.NUMLIC = CL.NUMLIC AND L.DB = CL.DB "
               "WHERE A.DB = :DB AND TRIM(COALESCE(A.TERMO, '')) <> '00000/00' "
               "ORDER BY C.ANO DESC, A.CONTRATO, A.TERMO");
}

// A termination is the amendment row with term '00000/00' whose description, trimmed and in upper
// case, is exactly 'ANULADO' within its first 100 characters; a longer text such as 'ANULADO EM
// PARTE' does not match. The contract must also have been annulled in 2019 or later with TIPOANU
// '2'. The year shown comes from the amendment's DTLAN, whereas the limit tests the contract's
// DTANULA, so the two can differ. MOTIVO_RESCISAO and TIPO_RESCISAO are filled later from the two
// code columns. There is no ORDER BY, so the order of rows is not guaranteed.
QString SqlRescisao() {
    return QStringLiteral(
               "SELECT EXTRACT(YEAR FROM A.DTLAN) AS EXERCICIO, C.EMPRESA, C.CODIGO AS CONTRATO, A.TERMO, "
               "A.DTLAN AS DATA_RESCISAO, C.NUMLIC, CAST(NULL AS VARCHAR(60)) AS MOTIVO_RESCISAO, "
               "CAST(NULL AS VARCHAR(60)) AS TIPO_RESCISAO, C.CODMOTIVORESCISAOTCE, C.CODTIPORESCISAOTCE, "
               "A.CODTCE AS ID_COLARE, CAST(A.DTENVIO_TCE AS DATE) AS DTENVIO_TCE, ") +
           kStatus +
           QStringLiteral(
               " FROM CONTRATOS C JOIN CONTRATOSADITAMENTO A ON A.CONTRATO = C.CODIGO AND A.DB = C.DB "
               "AND A.TERMO = '00000/00' AND UPPER(TRIM(CAST(SUBSTRING(A.DESCRICAO FROM 1 FOR 100) AS "
               "VARCHAR(100)))) = 'ANULADO' "
               "WHERE C.DB = :DB AND C.DTANULA IS NOT NULL AND EXTRACT(YEAR FROM C.DTANULA) >= 2019 "
               "AND C.TIPOANU = '2'");
}

// Pairs a field name with its title. The names are read as Latin-1 and the titles as UTF-8, so
// accents belong in the titles alone.
struct TRotulo {
    const char *Campo;
    const char *Titulo; // nullptr: hidden
};

// Titles of the shown fields; a field not listed keeps its name, the raw inputs of the derived
// columns are hidden.
const QList<TRotulo> &Rotulos(TListaConsulta l) {
    // These three columns are in each of the seven SELECTs. The static lists are built on the
    // first call, in the order written, so this one has to stay above those that add to it. They
    // last until the program ends, which makes returning a reference valid.
    static const QList<TRotulo> comuns = {
        {"ENVIOU_TCE", "Situação"}, {"DTENVIO_TCE", "Dt. Transmissão"}, {"ID_COLARE", "Chave COLARE"}};
    // The last four entries are inputs of DerivarColunas. Hiding a field affects its display
    // alone; its value can still be read from the dataset.
    static const QList<TRotulo> lic =
        comuns + QList<TRotulo>{{"PROCLIC", "Proc. Licitatório"},
                                {"OBJETO", "Objeto"},
                                {"NUMEROLICITACAO", "Nº da licitação"},
                                {"NUMLIC", "Chave QUVA"},
                                {"EXERCICIO", "Exercício"},
                                {"MES", "Mês"},
                                {"EMPRESA", "Empresa"},
                                {"DATAPREVISTAABERTURA", "Data Prevista da Abertura"},
                                {"DTABERTURA", "Data Abertura"},
                                {"DTRECEBIMENTODOC", "Data Recebimento DOC"},
                                {"NROCONVIDADO", "Nº de convidados"},
                                {"DESTINACAOEXCLUSIVA_MEEPP", "Exclusiva ME/EPP"},
                                {"CODMODALIDADELICITACAO", "Cód. Modalidade"},
                                {"CODNATUREZAPROCEDIMENTO", "Nat. do Procedimento"},
                                {"CRITERIOJULGAMENTO", "Critério de Julgamento"},
                                {"CODREGIMEEXECUCAO", "Regime de Execução"},
                                {"PROCESSOADMINISTRATIVO", "Proc. Administrativo"},
                                {"CODNATUREZAOBJETO", "Natureza Objeto"},
                                {"DESCRICAONATUREZAOBJETO", "Descrição Nat. Objeto"},
                                {"DTEDITALCONVITE", "Data do Edital (Convite)"},
                                {"DTPUBLICACAOEDITALDO", "Data Publicação Edital"},
                                {"PROCESSOPORLOTE", "Processo por Lote?"},
                                {"CRITERIODESEMPATEMEEPP", "Critério desempate ME/EPP"},
                                {"SUBCONTRATACAOMEEPP", "Subcontratação ME/EPP"},
                                {"LIMITEPERCOBJETOMEEPP", "LIMITEPERCOBJETOMEEPP"},
                                {"OBRA", "Obra"},
                                {"IDDOCUMENTOPDF", "ID Documento PDF"},
                                {"MODLIC", nullptr},
                                {"DESCMODLEI", nullptr},
                                {"DISCR7", nullptr},
                                {"EXECUCAO_OBRA", nullptr}};
    // ENVIOTCE is hidden but must stay in the SELECT, because DerivarColunas takes this list's
    // status from it.
    static const QList<TRotulo> lic2 = comuns + QList<TRotulo>{{"NUMLIC", "Chave QUVA"},
                                                               {"PROCLIC", "Proc. Licitatório"},
                                                               {"NUMERO", "Numero"},
                                                               {"EXERCICIO", "Exercício"},
                                                               {"MES", "Mês"},
                                                               {"OBJETO", "Objeto"},
                                                               {"DATAHOMOLOGACAO", "Data Homologação"},
                                                               {"EMPRESA", nullptr},
                                                               {"IDLICITACAOFASE1", nullptr},
                                                               {"ENVIOTCE", nullptr}};
    // The order of entries has no effect, as each is looked up by name. Among the hidden ones,
    // MODLIC, DESCMODLEI, CHAMADAPUB and ARTIGO_INCISO feed the process type.
    static const QList<TRotulo> disp =
        comuns + QList<TRotulo>{{"PROCLIC", "Proc. Licitatório"},
                                {"OBJETO", "Objeto"},
                                {"NUMLIC", "Chave QUVA"},
                                {"EXERCICIO", "Exercício"},
                                {"MES", "Mês"},
                                {"EXERCICIOPROCESSO", "EXERCICIOPROCESSO"},
                                {"EMPRESA", "Empresa"},
                                {"PROCESSOADMINISTRATIVO", "Processo Adm."},
                                {"CODTIPOPROCESSO", "Cód. Tipo de Processo"},
                                {"CODNATUREZAOBJETO", "Cód. Natureza"},
                                {"CODTIPOENVIO", "Cód. Tipo de Envio"},
                                {"IDDOCUMENTOPDF", "Chave PDF"},
                                {"IDFASE2DESERTAFRACASSADA", "IDFASE2DESERTAFRACASSADA"},
                                {"DATAINICIOPROCESSODISPENSA", nullptr},
                                {"DESCRICAONATUREZAOBJETOOUTROS", nullptr},
                                {"SERVICOCONTINUO", nullptr},
                                {"MOTIVOATUALIZACAOCORRECAO", nullptr},
                                {"NUMEROLICITACAO", nullptr},
                                {"DATAPREVISTAABERTURA", nullptr},
                                {"CODNATUREZAOBJETODETALHADA", nullptr},
                                {"MODLIC", nullptr},
                                {"DESCMODLEI", nullptr},
                                {"CHAMADAPUB", nullptr},
                                {"ARTIGO_INCISO", nullptr}};
    // Serves both the contract and the order list. EMP exists in the first alone and PEDIDO in the
    // second alone; AbrirLista skips the entry whose field is absent.
    static const QList<TRotulo> contrato =
        comuns + QList<TRotulo>{{"EMPRESA", "Empresa"},
                                {"EMPRESANOME", "Empresa Nome"},
                                {"CONTRATO", "Código"},
                                {"NUMERO_CONTRATO", "Num. Contrato"},
                                {"EMP", "Empenho"},
                                {"PEDIDO", "Pedido"},
                                {"PROCLIC", "Licitação"},
                                {"MES", "Mês"},
                                {"EXERCICIO", "Ano"},
                                {"CONTRATADO", "Contratado"},
                                {"CONTRATADO_NOME", "Contratado Nome"},
                                {"CONTRATADO_DOCUMENTO", "Contratado Doc."},
                                {"DATAFINAL", "Dt. Final"},
                                {"DATAINICIO", "Dt. Início"},
                                {"DATAFIRMATURACONTRATO", "Dt. Firmatura"},
                                {"OBJETO", "Objeto"}};
    // DerivarColunas fills nothing but the status in this list, so there is no raw input to hide.
    static const QList<TRotulo> aditivo =
        comuns + QList<TRotulo>{{"EMPRESA", "Empresa"},
                                {"EMPRESANOME", "Empresa Nome"},
                                {"CONTRATO", "Código"},
                                {"TERMO", "Termo"},
                                {"DATAFIRMATURA", "Dt. Firmatura"},
                                {"NUMEROCONTRATOADITIVO", "Num. Contrato Adt."},
                                {"PROCLIC", "Licitação"},
                                {"MES", "Mês"},
                                {"EXERCICIO", "Ano"},
                                {"CONTRATADO", "Contratado"},
                                {"CONTRATADONOME", "Contratado Nome"},
                                {"CONTRATADODOCUMENTO", "Contratado Documento"},
                                {"DATAINICIAL", "Dt. Início"},
                                {"DATAFINAL", "Dt. Final"},
                                {"OBJETO", "Objeto"},
                                {"CHAVECOLARECONTRATO", "Chave Colare Contrato"}};
    // The two codes stay hidden because the columns with the reason and the type show them as
    // text.
    static const QList<TRotulo> rescisao = comuns + QList<TRotulo>{{"EXERCICIO", "Exercício"},
                                                                   {"EMPRESA", "Empresa"},
                                                                   {"CONTRATO", "Contrato"},
                                                                   {"TERMO", "Termo"},
                                                                   {"DATA_RESCISAO", "Data Recisão"},
                                                                   {"NUMLIC", "Chave QUVA"},
                                                                   {"MOTIVO_RESCISAO", "Motivo Recisão"},
                                                                   {"TIPO_RESCISAO", "Tipo Recisão"},
                                                                   {"CODMOTIVORESCISAOTCE", nullptr},
                                                                   {"CODTIPORESCISAOTCE", nullptr}};
    // There is no default case, so a compiler that checks switches over enumerations can point out
    // a new list that has no titles. The last list leaves the switch and is returned below, which
    // gives every path a result.
    switch (l) {
    case TListaConsulta::Licitacoes:
        return lic;
    case TListaConsulta::Licitacoes2:
        return lic2;
    case TListaConsulta::Dispensa:
        return disp;
    case TListaConsulta::Contrato:
    case TListaConsulta::Pedido:
        return contrato;
    case TListaConsulta::Aditivo:
        return aditivo;
    case TListaConsulta::Rescisao:
        break;
    }
    return rescisao;
}

// Trimmed because a fixed-length CHAR column comes padded with blanks, and the rules and
// comparisons that use this value need the bare code. The field must be in the list's SELECT.
QString Texto(TClientDataSet &ds, const char *campo) {
    return ds.FieldByName(QString::fromLatin1(campo)).AsString().trimmed();
}

} // namespace

// Gives every dataset its text and connection; the lists are not opened here but by AbrirLista.
// The options are moved into m_op first, and everything below reads them from there.
TDMConsulta::TDMConsulta(TConsultaOpcoes opcoes, QObject *parent) : QObject(parent), m_op(std::move(opcoes)) {
    setObjectName(QStringLiteral("DMConsulta"));
    struct Q {
        TFDQuery &q;
        const char *nome;
        QString sql;
    };
    // The SQL texts are built once for each object. The last two entries are plain table reads,
    // not lists: Lista never returns them, so they get no derived columns and no titles.
    const Q listas[] = {
        {cdsLicitacoes, "cdsLicitacoes", SqlLicitacoes()},
        {cdsLicitacoes2, "cdsLicitacoes2", SqlLicitacoes2()},
        {cdsDispensa, "cdsDispensa", SqlDispensa()},
        {cdsContrato, "cdsContrato", SqlContrato()},
        {cdsPedido, "cdsPedido", SqlPedido()},
        {cdsAditivo, "cdsAditivo", SqlAditivo()},
        {cdsVisualizaRescisao, "cdsVisualizaRescisao", SqlRescisao()},
        {CdsCliente, "CdsCliente", QStringLiteral("SELECT * FROM CADCLI WHERE DB = :DB")},
        {qrLogo, "qrLogo", QStringLiteral("SELECT * FROM LOGO WHERE DB = :DB")},
    };
    // The DB value is copied into each query here, so a later change of m_op.Db would not reach
    // them.
    for (const Q &q : listas) {
        q.q.SetName(QString::fromLatin1(q.nome));
        q.q.SetConnection(m_op.Conexao);
        q.q.SetSQL(q.sql);
        q.q.SetParam(QStringLiteral("DB"), m_op.Db);
        // The derived columns are filled in memory; nothing of a list is ever written back.
        q.q.SetCachedUpdates(true);
    }

    // Only the backend is copied now, and only when a main connection was given. The remaining
    // settings depend on the year in use and wait for the callback below.
    ConexaoAnteriorQUVA.SetName(QStringLiteral("ConexaoAnteriorQUVA"));
    if (m_op.ConexaoQUVA)
        ConexaoAnteriorQUVA.Params().Backend = m_op.ConexaoQUVA->Params().Backend;
    // Runs before each connection, not once, so a changed year takes effect the next time this
    // connection opens. It captures this, which is valid because the connection is a member of the
    // same object.
    ConexaoAnteriorQUVA.AddBeforeConnect([this](TFDConnection &c) {
        const auto conf = m_op.ConfDb ? m_op.ConfDb() : TConfDb::Create(TConfDb::GetCaminhoQUVAIni());
        bool ok = false;
        // A missing callback, an empty text or one that is no number makes toInt fail, and the
        // current year is used instead.
        int ano = (m_op.Exercicio ? m_op.Exercicio() : QString()).trimmed().toInt(&ok);
        if (!ok)
            ano = QDate::currentDate().year();
        // Takes the settings of the year before: '2024' connects to 2023, and with no usable year
        // the connection goes to last year's data.
        conf->GetConexaoQUVAAno(ano - 1)->AplicarEm(c.Params());
    });

    // The values are written out one by one, so a new TManutencao value has to be added here to be
    // prepared.
    for (TManutencao m : {TManutencao::Licitacao, TManutencao::Contrato, TManutencao::Aditivo,
                          TManutencao::Pedido, TManutencao::Pagto, TManutencao::Empenho})
        PrepararTabela(m);
}

TDMConsulta::~TDMConsulta() = default;

// Returns a reference to a member, so it is valid as long as this object lives. As in Rotulos, the
// last list is returned after the switch.
TFDQuery &TDMConsulta::Lista(TListaConsulta lista) {
    switch (lista) {
    case TListaConsulta::Licitacoes:
        return cdsLicitacoes;
    case TListaConsulta::Licitacoes2:
        return cdsLicitacoes2;
    case TListaConsulta::Dispensa:
        return cdsDispensa;
    case TListaConsulta::Contrato:
        return cdsContrato;
    case TListaConsulta::Pedido:
        return cdsPedido;
    case TListaConsulta::Aditivo:
        return cdsAditivo;
    case TListaConsulta::Rescisao:
        break;
    }
    return cdsVisualizaRescisao;
}

// Opens the list or, when it is already open, reads it again from the database. The steps depend
// on their order: filter off, open, derive, set titles, filter back on.
void TDMConsulta::AbrirLista(TListaConsulta lista) {
    TFDQuery &q = Lista(lista);
    // The filter is kept and switched off because it may name a derived column. With it active on
    // opening, ENVIOU_TCE would still be NULL in each row, the rows would be hidden, and the loop
    // in DerivarColunas would never reach them.
    const QString filtro = q.Filter();
    const bool filtrado = q.Filtered();
    q.Close();
    q.SetFiltered(false);
    q.Open();
    DerivarColunas(lista);
    for (const TRotulo &r : Rotulos(lista)) {
        // The title tables may name fields that this list does not have, such as EMP in the order
        // list, so an absent field is passed over.
        if (auto f = q.FindField(QString::fromLatin1(r.Campo))) {
            if (r.Titulo)
                f->SetDisplayLabel(QString::fromUtf8(r.Titulo));
            else
                f->SetVisible(false);
        }
    }
    // Put back once the derived values exist. The text returns even if the filter was switched off
    // before, and then it stays off; with no text there is nothing to switch on.
    if (!filtro.isEmpty()) {
        q.SetFilter(filtro);
        q.SetFiltered(filtrado);
    }
    // DerivarColunas leaves the cursor after the last row, so the list is brought back to its
    // start.
    q.First();
}

// Goes through all rows of an open list and writes the computed columns into the dataset's memory.
// It relies on AbrirLista having switched the filter off. It moves the cursor and does not bring
// it back.
void TDMConsulta::DerivarColunas(TListaConsulta lista) {
    TFDQuery &q = Lista(lista);
    // Keeps bound controls from redrawing at each step and each Post of the loop; the matching
    // EnableControls comes after the last row.
    q.DisableControls();
    for (q.First(); !q.Eof(); q.Next()) {
        q.Edit();
        // The starting status for every list: a row with a court key counts as sent and one with
        // NULL as not sent. Some cases below replace or change it.
        const bool comChave = !q.FieldByName(QStringLiteral("ID_COLARE")).IsNull();
        QString status = comChave ? RegrasConsulta::Enviado() : RegrasConsulta::NaoEnviado();
        switch (lista) {
        case TListaConsulta::Licitacoes:
            // The inputs are columns of the same row, so the codes follow the data each time the
            // list is opened.
            q.FieldByName(QStringLiteral("CODMODALIDADELICITACAO"))
                .SetAsInteger(RegrasConsulta::CodModalidade(Texto(q, "MODLIC"), Texto(q, "DESCMODLEI")));
            q.FieldByName(QStringLiteral("CRITERIOJULGAMENTO"))
                .SetAsInteger(RegrasConsulta::CriterioJulgamento(Texto(q, "DISCR7")));
            q.FieldByName(QStringLiteral("CODREGIMEEXECUCAO"))
                .SetAsInteger(RegrasConsulta::RegimeExecucao(Texto(q, "EXECUCAO_OBRA")));
            break;
        // The key cannot decide here: SqlLicitacoes2 lets in only rows with CODTCE filled, so each
        // would count as sent. The sending state decides instead, by exact match including case:
        // 'L2' gives sent, while 'L1' gives not sent.
        case TListaConsulta::Licitacoes2: {
            static const QStringList enviados = {QStringLiteral("L2"), QStringLiteral("C"),
                                                 QStringLiteral("CI"), QStringLiteral("I"),
                                                 QStringLiteral("A")};
            status = enviados.contains(Texto(q, "ENVIOTCE")) ? RegrasConsulta::Enviado()
                                                             : RegrasConsulta::NaoEnviado();
            break;
        }
        case TListaConsulta::Dispensa:
            q.FieldByName(QStringLiteral("CODTIPOPROCESSO"))
                .SetAsInteger(RegrasConsulta::TipoProcesso(Texto(q, "MODLIC"), Texto(q, "DESCMODLEI"),
                                                           Texto(q, "CHAMADAPUB"),
                                                           Texto(q, "ARTIGO_INCISO")));
            break;
        // This list alone shows the status in capitals, which code comparing it with the texts of
        // RegrasConsulta has to allow for.
        case TListaConsulta::Aditivo:
            status = status.toUpper();
            break;
        case TListaConsulta::Rescisao: {
            // Turns an empty text into a null value, so a code for which the rules give no text
            // leaves the column NULL, as the SELECT did, instead of storing an empty string.
            auto texto = [](const QString &s) { return s.isEmpty() ? QVariant() : QVariant(s); };
            q.FieldByName(QStringLiteral("MOTIVO_RESCISAO"))
                .SetValue(texto(RegrasConsulta::MotivoRescisao(
                    q.FieldByName(QStringLiteral("CODMOTIVORESCISAOTCE")).AsInteger())));
            q.FieldByName(QStringLiteral("TIPO_RESCISAO"))
                .SetValue(texto(RegrasConsulta::TipoRescisao(
                    q.FieldByName(QStringLiteral("CODTIPORESCISAOTCE")).AsInteger())));
            break;
        }
        // Nothing more to work out: these two lists keep the status taken from the key.
        case TListaConsulta::Contrato:
        case TListaConsulta::Pedido:
            break;
        }
        // Written after the switch because the cases above may still change it. Edit at the top of
        // the loop and Post here enclose each row's changes.
        q.FieldByName(QStringLiteral("ENVIOU_TCE")).SetAsString(status);
        q.Post();
    }
    // Takes the posted values in as the rows' own data and empties the change log, so the derived
    // columns do not remain as pending updates.
    q.MergeChangeLog();
    q.EnableControls();
}
