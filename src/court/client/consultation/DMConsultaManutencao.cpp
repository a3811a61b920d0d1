// The maintenance half of the consultation: six memory tables of court keys, loaded with a filter
// and enriched from the previous exercise and the payroll system, saved row by row where the user
// changed them, and the import of bidding keys from the previous exercise.
#include "court/client/consultation/DMConsulta.h"

#include "court/client/consultation/RegrasConsulta.h"
#include "foundation/core/Dialogs.h"
#include "foundation/core/LogDB.h"
#include "foundation/db/SqlText.h"
#include "foundation/db/TransacaoEscopo.h"

#include <QHash>
#include <QSet>
#include <vector>

using RegrasConsulta::TFiltroManutencao;

// The parts of a table's definition: named outside the file's own namespace, as the definition is the
// data module's own type.
namespace ConsultaManutencao {

// One column of a maintenance table. PrepararTabela turns the list into field definitions, labels
// and visibility, and CopiarLinha fills a column from the query column of the same name, so the
// name here must match the alias in the SQL.
struct TCol {
    const char *Nome;
    TFieldType Tipo;
    // Width of a text column, 0 for the other types. CopiarLinha cuts longer values to it, so a
    // wider database column loses its tail in the list.
    int Tamanho;
    const char *Titulo; // nullptr: hidden
};

// A condition of the load and its bound value.
struct TCondicoes {
    // Starts empty and grows by pieces that each begin with " AND ". It can therefore only be
    // appended to a statement that already ends inside a WHERE clause.
    QString Sql;
    QVariantMap Params;
    // The value is bound and never written into the text. Each parameter name may serve one
    // condition per load, because a second insert under the same name replaces the first value
    // while both conditions stay in the SQL.
    void Igual(const QString &coluna, const QString &param, const QVariant &valor) {
        Sql += QStringLiteral(" AND %1 = :%2").arg(coluna, param);
        Params.insert(param, valor);
    }
    // Case-sensitive "contains", the typed text bound as a pattern with its wildcards escaped.
    void Contem(const QString &coluna, const QString &param, const QString &texto) {
        QString t = texto;
        // The backslash has to be doubled first; done last, it would also double the escapes just
        // added for % and _. The typed text 10%_a becomes 10\%\_a and is bound as %10\%\_a%, which
        // finds those characters literally.
        t.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
            .replace(QLatin1Char('%'), QStringLiteral("\\%"))
            .replace(QLatin1Char('_'), QStringLiteral("\\_"));
        // The pattern is typed wider than the column: a text longer than the column finds nothing
        // instead of failing as a truncation.
        Sql += QStringLiteral(" AND %1 LIKE CAST(:%2 AS VARCHAR(300)) ESCAPE '\\'").arg(coluna, param);
        // At most 200 characters of the escaped text are kept, so with the two outer wildcards the
        // pattern has no more than 202 and fits the VARCHAR(300) of the cast.
        Params.insert(param, QLatin1Char('%') + t.left(200) + QLatin1Char('%'));
    }
};

using TMontaSql = std::function<QString(const TFiltroManutencao &, TCondicoes &, bool folha)>;

} // namespace ConsultaManutencao

namespace {

using ConsultaManutencao::TCol;
using ConsultaManutencao::TCondicoes;
using ConsultaManutencao::TMontaSql;

// Short names that keep each column of the definitions below on a single line.
constexpr TFieldType S = TFieldType::ftString, I = TFieldType::ftInteger, L = TFieldType::ftLargeint,
                     D = TFieldType::ftDate, C = TFieldType::ftCurrency;

} // namespace

// Everything that differs between the six tables. PrepararTabela, Carregar, CopiarAnterior and
// Salvar are written once and read this. The definitions are filled by position, so a member added
// or moved here must be added or moved in all of them.
struct TDMConsulta::TDef {
    const char *Nome;
    // Holds more than the query returns: the columns ending in _ANT are filled by CopiarAnterior,
    // and a few composed ones by Linha.
    std::vector<TCol> Colunas;
    const char *Tabela; // table written by the save
    const char *Chave;  // its primary key
    // Each name must also be in Colunas, since Salvar finds the old and new values by the column's
    // index in the memory table.
    QStringList Salvos; // saved columns, in order
    // Must be a subset of Salvos. Salvar capitalises the new value before comparing it, so an
    // edited row whose status is still a stored "s" is written as "S".
    QStringList Status; // send-status columns, stored in capitals
    bool IgnoraVazio;   // a blank value leaves the stored one (biddings)
    // Columns whose loaded values name a row in the conflict warning of Salvar.
    QStringList Identificacao;
    // Returns the whole load statement, filter conditions and ORDER BY included, and puts the
    // bound values into the TCondicoes it receives.
    TMontaSql Sql;
    // Run on the previous exercise with DB as its only parameter. An empty text means the table
    // has no previous-exercise columns, and CopiarAnterior returns at once.
    QString SqlAnterior;
    // Matched by position, so both lists need the same length and order. The names may differ:
    // commitments match PKEMPR here with PKEMP there.
    QStringList ChaveTabela, ChaveAnterior;
    QList<QPair<QString, QString>> Copias; // table column <- previous-exercise column
    // Optional extra step for each loaded row, called after CopiarLinha and before Post, while the
    // query still stands on the source row.
    std::function<void(TFDQuery &, TClientDataSet &)> Linha;
};

namespace {

// SQL text that yields the first expression unless it is null or blank, and the second one
// otherwise. With D.CATEC_ANT holding only spaces, TRIM gives '', NULLIF turns that into null and
// COALESCE falls through to D.CATEC.
QString Preferir(const QString &a, const QString &b) {
    return QStringLiteral("COALESCE(NULLIF(TRIM(%1), ''), %2)").arg(a, b);
}

// Adds the entity, year and month conditions shared by the tables; a filter part left empty adds
// nothing. With anoTexto the year is compared as text with the column in ano, otherwise it is
// taken from the date in data. For amendments, year 2024 and month 3 add EXTRACT(YEAR FROM
// A.DTLAN) = :ANO and EXTRACT(MONTH FROM A.DTLAN) = :MES.
void Comuns(const TFiltroManutencao &f, TCondicoes &c, const QString &empresa, const QString &ano,
            const QString &data, bool anoTexto) {
    if (!f.Empresa.isEmpty())
        c.Igual(empresa, QStringLiteral("EMPRESA"), f.Empresa.toInt());
    if (!f.Ano.isEmpty()) {
        if (anoTexto)
            c.Igual(ano, QStringLiteral("ANO"), f.Ano);
        else
            c.Igual(QStringLiteral("EXTRACT(YEAR FROM %1)").arg(data), QStringLiteral("ANO"), f.Ano.toInt());
    }
    // The month comes from the date whichever way the year is compared; zero or less means no
    // month was chosen.
    if (f.Mes > 0)
        c.Igual(QStringLiteral("EXTRACT(MONTH FROM %1)").arg(data), QStringLiteral("MES"), f.Mes);
}

// The year column of the table is a number: a year stored with other characters is read as none.
const QString kSqlLic =
    QStringLiteral(
        "SELECT L.PK_CADLIC, L.DB, L.NUMLIC, L.EMPRESA, L.PROCLIC, L.LICIT, CAST(L.DATAE AS DATE) AS DATAE, "
        "EXTRACT(MONTH FROM L.DATAE) AS MES, ") +
    SqlInteiroDoTexto(QStringLiteral("L.ANO")) +
    QStringLiteral(
        " AS ANO, L.AUTORIZACAO_TCE, L.CODTCE, L.ENVIOTCE, "
        "CAST(L.DTENVIO_TCE AS DATE) AS DTENVIO_TCE, CAST(SUBSTRING(L.DISCR FROM 1 FOR 256) AS VARCHAR(256)) "
        "AS DESCRICAO FROM CADLIC L WHERE L.DB = :DB AND L.DATAE IS NOT NULL");

// Serves both the load and the read of the previous exercise, so it must run with DB alone and end
// inside the WHERE clause, where the filter conditions are appended.
const QString kSqlContrato = QStringLiteral(
    "SELECT C.PK_CONTRATOS, C.DB, C.CODIGO, C.EMPRESA, C.PROCLIC, C.MODALI, C.DTASSI, C.ANO, C.SEQTCE, "
    "C.ENVIOU_TCE, CAST(C.DTENVIO_TCE AS DATE) AS DTENVIO_TCE, EXTRACT(MONTH FROM C.DTASSI) AS MES, "
    "CAST(SUBSTRING(C.OBJETO_COMPLETO FROM 1 FOR 256) AS VARCHAR(256)) AS DESCRICAO "
    "FROM CONTRATOS C WHERE C.DB = :DB AND C.DTASSI IS NOT NULL");

// An amendment reaches its contract by the foreign key, or by contract code within the same DB.
// The text comes out as DESCRICAO_ADITIVO rather than DESCRICAO, so CopiarLinha finds no match for
// DESCRICAO and descricaoAditivo composes it from two columns.
const QString kSqlAditivo =
    QStringLiteral("SELECT A.PK_CONTRATOSADITAMENTO, A.DB, A.TERMO, A.DTLAN, A.CODTCE, A.ENVIOU_TCE, "
                   "CAST(A.DTENVIO_TCE AS DATE) AS DTENVIO_TCE, C.EMPRESA, C.CODIGO, C.PROCLIC, C.MODALI, "
                   "EXTRACT(MONTH FROM A.DTLAN) AS MES, EXTRACT(YEAR FROM A.DTLAN) AS ANO, A.TIPOHIST, "
                   "CAST(SUBSTRING(A.DESCRICAO FROM 1 FOR 256) AS VARCHAR(256)) AS DESCRICAO_ADITIVO "
                   "FROM CONTRATOSADITAMENTO A JOIN CONTRATOS C ON (C.PK_CONTRATOS = A.FK_CONTRATOS OR "
                   "(C.CODIGO = A.CONTRATO AND C.DB = A.DB)) WHERE A.DB = :DB AND A.CONTRATO IS NOT NULL");

// The bidding is reached through CADLICITACAO, and by NUMLIC only when the order has no such row.
// The left joins keep orders without bidding or contract in the list, and the order's own PROCLIC
// goes before the one of the bidding.
const QString kSqlPedido = QStringLiteral(
    "SELECT P.PK_CADPED, P.DB, P.NUMPED, P.EMPRESA, P.DATPED AS DTLAN, P.ANO, EXTRACT(MONTH FROM P.DATPED) "
    "AS MES, "
    "COALESCE(P.PROCLIC, L.PROCLIC) AS PROCLIC, M.DESCMODLEI AS MODALIDADE, C.CODIGO AS CONTRATO, P.COD_TCE, "
    "P.ENVIO_TCE, CAST(P.DTENVIO_TCE AS DATE) AS DTENVIO_TCE, "
    "CAST(SUBSTRING(P.OBS FROM 1 FOR 256) AS VARCHAR(256)) AS DESCRICAO "
    "FROM CADPED P LEFT JOIN CADLICITACAO CL ON CL.PK_CADLICITACAO = P.FK_CADLICITACAO "
    "LEFT JOIN CADLIC L ON (L.PK_CADLIC = CL.FK_CADLIC OR (CL.PK_CADLICITACAO IS NULL AND L.NUMLIC = "
    "P.NUMLIC "
    "AND L.DB = P.DB)) LEFT JOIN MODLICANO MA ON MA.PK_MODLICANO = L.FK_MODLICANO "
    "LEFT JOIN MODLIC M ON M.PK_MODLIC = MA.FK_MODLIC LEFT JOIN CONTRATOS C ON C.PK_CONTRATOS = "
    "P.FK_CONTRATOS "
    "WHERE P.DB = :DB AND P.NUMPED IS NOT NULL");

// Commitments the payment pays whose expense element is one of the payroll ones.
const QString kSqlPagto = QStringLiteral(
    "SELECT O.PK_ORDPAG, O.DB, O.EMPRESA, O.ORDPGSEQ, O.DATAE AS DTLAN, O.CODIF, F.NOME, "
    "COALESCE(O.VALOR, 0) AS VALOR, COALESCE(O.DESCO, 0) AS DESCO, O.FOLHA_ID_COLARE, O.CODTCE_TASMOR, "
    "(SELECT FIRST 1 D.FOLHA_CTRL_ID FROM SUBORD S JOIN DESPES D ON D.PKEMP = S.PKEMP AND D.DB = S.DB "
    "WHERE S.FK_ORDPAG = O.PK_ORDPAG ORDER BY S.NUMSUB, D.PKEMP) AS FOLHA_CTRL_ID, "
    "EXTRACT(MONTH FROM O.DATAE) AS MES, EXTRACT(YEAR FROM O.DATAE) AS ANO, "
    "CAST(SUBSTRING(O.PRODU FROM 1 FOR 256) AS VARCHAR(256)) AS DESCRICAO "
    "FROM ORDPAG O LEFT JOIN DESFOR F ON F.PK_DESFOR = O.FK_DESFOR WHERE O.DB = :DB AND EXISTS (SELECT 1 "
    "FROM SUBORD S JOIN DESPES D ON D.PKEMP = S.PKEMP AND D.DB = S.DB WHERE S.FK_ORDPAG = O.PK_ORDPAG AND "
    "SUBSTRING(COALESCE(NULLIF(TRIM(D.CATEC_ANT), ''), D.CATEC) FROM 8 FOR 2) IN "
    "('01', '03', '04', '05', '08', '11'))");

// The three place marks are filled by the definition's Sql with Preferir expressions. The third is
// used twice, as DESPESA_CE and in the final condition, so a row is selected by the same category
// it shows. CATEC must be bound in addition to DB.
const QString kSqlEmpenho = QStringLiteral(
    "SELECT D.PK_DESPES, D.DB, D.PKEMPR, DD.EMPRESA, D.NEMPG, COALESCE(NULLIF(TRIM(D.TPEM_RESTO), ''), "
    "D.TPEM) "
    "AS TPEM, %1 AS DESPESA_LO, %2 AS DESPESA_FP, %3 AS DESPESA_CE, D.DATAE AS DTLAN, "
    "EXTRACT(MONTH FROM D.DATAE) AS MES, EXTRACT(YEAR FROM D.DATAE) AS ANO, F.NOME, D.PROCLIC, "
    "D.LICIT AS MODALIDADE, D.CONTRATO, D.NUMPED, D.COD_TCE, D.ENVIOU_TCE, CAST(D.DTENVIO_TCE AS DATE) "
    "AS DTENVIO_TCE, D.FOLHA_CTRL_ID, CAST(SUBSTRING(D.PRODU FROM 1 FOR 256) AS VARCHAR(256)) AS DESCRICAO, "
    "D.EMPRESAFOLHA, D.CODTCE_TASMOR FROM DESPES D JOIN DESDIS DD ON DD.PK_DESDIS = D.FK_DESDIS "
    "LEFT JOIN DESFOR F ON F.PK_DESFOR = D.FK_DESFOR WHERE D.DB = :DB AND (DD.BALCO STARTING WITH '3211' OR "
    "DD.EXTRA = 'N') AND %3 STARTING WITH :CATEC");

// Trimmed, so that despesa can treat a part holding only spaces as missing.
QString Texto(TFDQuery &q, const char *campo) {
    return q.FieldByName(QString::fromLatin1(campo)).AsString().trimmed();
}

} // namespace

// The definitions are function-local statics: built on the first call, then shared by reference
// for the life of the program. Their lambdas capture nothing, so they hold no state of a
// particular data module.
const TDMConsulta::TDef &TDMConsulta::Def(TManutencao m) {
    // AUTORIZACAO_TCE is among the saved columns although ColunasEditaveis withholds it from the
    // user. This is the one definition with IgnoraVazio set, so clearing a key in the list does
    // not clear it in the database.
    static const TDef lic{"MtLic",
                          {{"DB", L, 0, nullptr},
                           {"numlic", I, 0, nullptr},
                           {"empresa", I, 0, "Entidade"},
                           {"proclic", S, 9, "Licitação"},
                           {"licit", S, 30, "Modalidade"},
                           {"datae", D, 0, "Data"},
                           {"MES", I, 0, "Mês"},
                           {"ano", I, 0, "Ano"},
                           {"enviotce_ant", S, 2, "ENVIOTCE Ex. Ant."},
                           {"enviotce", S, 2, "ENVIOTCE Ex. Atual"},
                           {"codtce_ant", S, 60, "CODTCE Ex. Ant."},
                           {"codtce", S, 60, "CODTCE Ex. Atual"},
                           {"dtenvio_tce_ant", D, 0, "DTENVIO_TCE Ex. Ant."},
                           {"dtenvio_tce", D, 0, "DTENVIO_TCE Ex. Atual"},
                           {"descricao", S, 256, "Descrição"},
                           {"PK_CADLIC", L, 0, nullptr},
                           {"autorizacao_tce", S, 200, "autorizacao_tce"},
                           {"autorizacao_tce_ant", S, 200, "autorizacao_tce_ant"}},
                          "CADLIC",
                          "PK_CADLIC",
                          {"AUTORIZACAO_TCE", "CODTCE", "ENVIOTCE", "DTENVIO_TCE"},
                          {"ENVIOTCE"},
                          true,
                          {"PROCLIC"},
                          [](const TFiltroManutencao &f, TCondicoes &c, bool) {
                              // The year is the one stored in the bidding and the month that of
                              // its date, and the two may disagree: a bidding with ANO 2023 dated
                              // January 2024 is found by year 2023 with month 1.
                              Comuns(f, c, QStringLiteral("L.EMPRESA"), QStringLiteral("L.ANO"),
                                     QStringLiteral("L.DATAE"), true);
                              // The typed part may stand anywhere in the number: "12" finds
                              // 012/2024 as well as 112/2023.
                              if (!f.Licitacao.isEmpty())
                                  c.Contem(QStringLiteral("L.PROCLIC"), QStringLiteral("PROCLIC"),
                                           f.Licitacao);
                              return kSqlLic + c.Sql + QStringLiteral(" ORDER BY L.DATAE");
                          },
                          kSqlLic,
                          {"DB", "EMPRESA", "PROCLIC"},
                          {"DB", "EMPRESA", "PROCLIC"},
                          {{"AUTORIZACAO_TCE_ANT", "AUTORIZACAO_TCE"},
                           {"CODTCE_ANT", "CODTCE"},
                           {"ENVIOTCE_ANT", "ENVIOTCE"},
                           {"DTENVIO_TCE_ANT", "DTENVIO_TCE"}},
                          {}};
    // SEQTCE is an integer here, while the other tables keep their key as text, so its blank state
    // is tested with a plain IS NULL in Inalterado. MES and ANO are text columns, and CopiarLinha
    // turns the extracted month 3 into "3".
    static const TDef contrato{
        "MtContrato",
        {{"DB", L, 0, nullptr},
         {"PK_CONTRATOS", L, 0, nullptr},
         {"CODIGO", S, 7, "Contrato"},
         {"EMPRESA", I, 0, "Entidade"},
         {"PROCLIC", S, 9, "Licitação"},
         {"MODALI", S, 60, "Modalidade"},
         {"DTASSI", D, 0, "Data"},
         {"MES", S, 2, "Mês"},
         {"ANO", S, 4, "Ano"},
         {"ENVIOU_TCE_ANT", S, 1, "ENVIOTCE Ex. Ant."},
         {"ENVIOU_TCE", S, 1, "ENVIOTCE Ex. Atual"},
         {"SEQTCE_ANT", I, 0, "CODTCE Ex. Ant."},
         {"SEQTCE", I, 0, "CODTCE Ex. Atual"},
         {"DTENVIO_TCE_ANT", D, 0, "DTENVIO_TCE Ex. Ant."},
         {"DTENVIO_TCE", D, 0, "DTENVIO_TCE Ex. Atual"},
         {"DESCRICAO", S, 256, "Descrição"}},
        "CONTRATOS",
        "PK_CONTRATOS",
        {"SEQTCE", "ENVIOU_TCE", "DTENVIO_TCE"},
        {"ENVIOU_TCE"},
        false,
        {"CODIGO"},
        [](const TFiltroManutencao &f, TCondicoes &c, bool) {
            Comuns(f, c, QStringLiteral("C.EMPRESA"), QStringLiteral("C.ANO"), QStringLiteral("C.DTASSI"),
                   true);
            if (!f.Licitacao.isEmpty())
                c.Contem(QStringLiteral("C.PROCLIC"), QStringLiteral("PROCLIC"), f.Licitacao);
            if (!f.Contrato.isEmpty())
                c.Contem(QStringLiteral("C.CODIGO"), QStringLiteral("CODIGO"), f.Contrato);
            // The year is stored as text, so it is converted to a number for sorting; the newest
            // year comes first and, inside it, the earliest DTASSI.
            return kSqlContrato + c.Sql + QStringLiteral(" ORDER BY ") + SqlInteiroDoTexto(QStringLiteral("C.ANO")) + QStringLiteral(" DESC, C.DTASSI");
        },
        kSqlContrato,
        {"DB", "EMPRESA", "CODIGO"},
        {"DB", "EMPRESA", "CODIGO"},
        {{"SEQTCE_ANT", "SEQTCE"}, {"ENVIOU_TCE_ANT", "ENVIOU_TCE"}, {"DTENVIO_TCE_ANT", "DTENVIO_TCE"}},
        {}};
    // The amendment's description: its history kind, " - " and its text, each left out when missing.
    static const auto descricaoAditivo = [](TFDQuery &q, TClientDataSet &mt) {
        // The kind "Prazo" with the text "Mais 12 meses" gives "Prazo - Mais 12 meses". With
        // either one null, the other stands alone without the dash. The result is cut to the 256
        // characters of the column.
        QStringList partes;
        for (const char *c : {"TIPOHIST", "DESCRICAO_ADITIVO"})
            if (!q.FieldByName(QString::fromLatin1(c)).IsNull())
                partes << q.FieldByName(QString::fromLatin1(c)).AsString();
        mt.FieldByName(QStringLiteral("DESCRICAO")).SetAsString(partes.join(QStringLiteral(" - ")).left(256));
    };
    // The entity, bidding and modality shown belong to the contract, not to the amendment. Several
    // amendments can share a contract code, so TERMO is part of both the previous-exercise key and
    // the name given in a conflict warning.
    static const TDef aditivo{
        "MtAditivo",
        {{"DB", L, 0, nullptr},
         {"PK_CONTRATOSADITAMENTO", L, 0, nullptr},
         {"CODIGO", S, 7, "Contrato"},
         {"TERMO", S, 8, "Termo"},
         {"EMPRESA", I, 0, "Entidade"},
         {"PROCLIC", S, 9, "Licitação"},
         {"MODALI", S, 60, "Modalidade"},
         {"DTLAN", D, 0, "Data"},
         {"MES", I, 0, "Mês"},
         {"ANO", I, 0, "Ano"},
         {"ENVIOU_TCE_ANT", S, 1, "ENVIOTCE Ex. Ant."},
         {"ENVIOU_TCE", S, 1, "ENVIOTCE Ex. Atual"},
         {"CODTCE_ANT", S, 48, "CODTCE Ex. Ant."},
         {"CODTCE", S, 48, "CODTCE Ex. Atual"},
         {"DTENVIO_TCE_ANT", D, 0, "DTENVIO_TCE Ex. Ant."},
         {"DTENVIO_TCE", D, 0, "DTENVIO_TCE Ex. Atual"},
         {"DESCRICAO", S, 256, "Descrição"}},
        "CONTRATOSADITAMENTO",
        "PK_CONTRATOSADITAMENTO",
        {"CODTCE", "ENVIOU_TCE", "DTENVIO_TCE"},
        {"ENVIOU_TCE"},
        false,
        {"CODIGO", "TERMO"},
        [](const TFiltroManutencao &f, TCondicoes &c, bool) {
            // The year column is left empty because, with anoTexto false, Comuns takes the year
            // from DTLAN and does not read that argument.
            Comuns(f, c, QStringLiteral("C.EMPRESA"), {}, QStringLiteral("A.DTLAN"), false);
            if (!f.Licitacao.isEmpty())
                c.Contem(QStringLiteral("C.PROCLIC"), QStringLiteral("PROCLIC"), f.Licitacao);
            if (!f.Contrato.isEmpty())
                c.Contem(QStringLiteral("C.CODIGO"), QStringLiteral("CODIGO"), f.Contrato);
            if (!f.Termo.isEmpty())
                c.Contem(QStringLiteral("A.TERMO"), QStringLiteral("TERMO"), f.Termo);
            // The primary key comes last so that amendments of one contract with the same date
            // keep the same order from one load to the next.
            return kSqlAditivo + c.Sql +
                   QStringLiteral(" ORDER BY ") + SqlInteiroDoTexto(QStringLiteral("C.ANO")) +
                   QStringLiteral(" DESC, C.CODIGO, A.DTLAN, A.PK_CONTRATOSADITAMENTO");
        },
        kSqlAditivo,
        {"DB", "EMPRESA", "CODIGO", "TERMO"},
        {"DB", "EMPRESA", "CODIGO", "TERMO"},
        {{"CODTCE_ANT", "CODTCE"}, {"ENVIOU_TCE_ANT", "ENVIOU_TCE"}, {"DTENVIO_TCE_ANT", "DTENVIO_TCE"}},
        descricaoAditivo};
    // ANO is part of the previous-exercise key, so an order only takes the values of one with the
    // same number and the same year.
    static const TDef pedido{
        "MtPedido",
        {{"DB", L, 0, nullptr},
         {"PK_CADPED", L, 0, nullptr},
         {"EMPRESA", I, 0, "Entidade"},
         {"NUMPED", S, 8, "Pedido"},
         {"DTLAN", D, 0, "Data"},
         {"PROCLIC", S, 9, "Licitação"},
         {"MODALIDADE", S, 100, "Modalidade"},
         {"CONTRATO", S, 7, "Contrato"},
         {"MES", I, 0, "Mês"},
         {"ANO", S, 4, "Ano"},
         {"ENVIO_TCE_ANT", S, 1, "ENVIOTCE Ex. Ant."},
         {"ENVIO_TCE", S, 1, "ENVIOTCE Ex. Atual"},
         {"COD_TCE_ANT", S, 48, "CODTCE Ex. Ant."},
         {"COD_TCE", S, 48, "CODTCE Ex. Atual"},
         {"DTENVIO_TCE_ANT", D, 0, "DTENVIO_TCE Ex. Ant."},
         {"DTENVIO_TCE", D, 0, "DTENVIO_TCE Ex. Atual"},
         {"DESCRICAO", S, 256, "Descrição"}},
        "CADPED",
        "PK_CADPED",
        {"COD_TCE", "ENVIO_TCE", "DTENVIO_TCE"},
        {"ENVIO_TCE"},
        false,
        {"NUMPED"},
        [](const TFiltroManutencao &f, TCondicoes &c, bool) {
            Comuns(f, c, QStringLiteral("P.EMPRESA"), QStringLiteral("P.ANO"), QStringLiteral("P.DATPED"),
                   true);
            // Repeats the expression of the PROCLIC column in the select. Filtering on P.PROCLIC
            // alone would miss the orders whose number is shown from their bidding.
            if (!f.Licitacao.isEmpty())
                c.Contem(QStringLiteral("COALESCE(P.PROCLIC, L.PROCLIC)"), QStringLiteral("PROCLIC"),
                         f.Licitacao);
            if (!f.Contrato.isEmpty())
                c.Contem(QStringLiteral("C.CODIGO"), QStringLiteral("CODIGO"), f.Contrato);
            if (!f.Pedido.isEmpty())
                c.Contem(QStringLiteral("P.NUMPED"), QStringLiteral("NUMPED"), f.Pedido);
            return kSqlPedido + c.Sql + QStringLiteral(" ORDER BY P.DATPED, P.NUMPED");
        },
        kSqlPedido,
        {"DB", "EMPRESA", "NUMPED", "ANO"},
        {"DB", "EMPRESA", "NUMPED", "ANO"},
        {{"COD_TCE_ANT", "COD_TCE"}, {"ENVIO_TCE_ANT", "ENVIO_TCE"}, {"DTENVIO_TCE_ANT", "DTENVIO_TCE"}},
        {}};
    // Payments have no status column and no previous-exercise query, so no capitals are applied
    // and CopiarAnterior does nothing for them. The hidden FOLHA_CTRL_ID is what ConsultarFolha
    // searches the payroll system with.
    static const TDef pagto{"MtPagto",
                            {{"DB", L, 0, nullptr},
                             {"PK_ORDPAG", L, 0, nullptr},
                             {"EMPRESA", I, 0, "Entidade"},
                             {"ORDPGSEQ", S, 8, "nº OP"},
                             {"DTLAN", D, 0, "Data"},
                             {"NOME", S, 50, "Fornecedor"},
                             {"MES", I, 0, "Mês"},
                             {"ANO", I, 0, "Ano"},
                             {"VALOR", C, 0, "Valor"},
                             {"DESCO", C, 0, "Desconto"},
                             {"FOLHA_ID_COLARE", S, 100, "CODTCE "},
                             {"CODTCE_TASMOR", S, 25, "Id. Colare Tasmor"},
                             {"DESCRICAO", S, 256, "Descrição"},
                             {"CODIF", I, 0, nullptr},
                             {"FOLHA_CTRL_ID", I, 0, nullptr}},
                            "ORDPAG",
                            "PK_ORDPAG",
                            {"FOLHA_ID_COLARE", "CODTCE_TASMOR"},
                            {},
                            false,
                            {"ORDPGSEQ"},
                            [](const TFiltroManutencao &f, TCondicoes &c, bool) {
                                Comuns(f, c, QStringLiteral("O.EMPRESA"), {}, QStringLiteral("O.DATAE"),
                                       false);
                                return kSqlPagto + c.Sql + QStringLiteral(" ORDER BY O.DATAE, O.ORDPGSEQ");
                            },
                            {},
                            {},
                            {},
                            {},
                            {}};
    // The expense as "local - functional programme - category", the commitment's own parts first.
    static const auto despesa = [](TFDQuery &q, TClientDataSet &mt) {
        // Blank parts leave no dangling dash: a local part "01", an empty programme and the
        // category "3.1" give "01 - 3.1". The text is cut to the 50 characters of the column.
        QStringList partes;
        for (const char *c : {"DESPESA_LO", "DESPESA_FP", "DESPESA_CE"})
            if (!Texto(q, c).isEmpty())
                partes << Texto(q, c);
        mt.FieldByName(QStringLiteral("DESPESA")).SetAsString(partes.join(QStringLiteral(" - ")).left(50));
    };
    // One table for two views, payroll commitments and the others. It holds the columns of both,
    // and CarregaEmpenho shows or hides them after each load. EMPRESAFOLHA stays hidden and only
    // narrows the search of ConsultarFolha.
    static const TDef empenho{
        "MtEmpenho",
        {{"DB", L, 0, nullptr},
         {"PK_DESPES", L, 0, nullptr},
         {"PKEMPR", I, 0, nullptr},
         {"EMPRESA", I, 0, "Entidade"},
         {"NEMPG", I, 0, "Empenho"},
         {"TPEM", S, 2, "Tipo"},
         {"DESPESA", S, 50, "Local - Funcional Program. - Cat. Despesa"},
         {"NOME", S, 50, "Fornecedor"},
         {"CONTRATO", S, 7, "Contrato"},
         {"NUMPED", S, 8, "Pedido"},
         {"PROCLIC", S, 9, "Licitação"},
         {"MODALIDADE", S, 30, "Modalidade"},
         {"DTLAN", D, 0, "Data"},
         {"MES", I, 0, "Mês"},
         {"ANO", I, 0, "Ano"},
         {"COD_TCE_ANT", S, 48, "CODTCE Ex. Ant."},
         {"COD_TCE", S, 48, "CODTCE Ex. Atual"},
         {"ENVIOU_TCE_ANT", S, 1, "ENVIOTCE Ex. Ant."},
         {"ENVIOU_TCE", S, 1, "ENVIOTCE Ex. Atual"},
         {"DTENVIO_TCE_ANT", D, 0, "DTENVIO_TCE Ex. Ant."},
         {"DTENVIO_TCE", D, 0, "DTENVIO_TCE Ex. Atual"},
         {"FOLHA_CTRL_ID_ANT", I, 0, "Id Folha Ex. Ant."},
         {"FOLHA_CTRL_ID", I, 0, "Id Folha Ex. Atual"},
         {"CODTCE_TASMOR", S, 25, "Id. Colare - Tasmor"},
         {"DESCRICAO", S, 256, "Descrição"},
         {"EMPRESAFOLHA", S, 3, nullptr}},
        "DESPES",
        "PK_DESPES",
        {"COD_TCE", "ENVIOU_TCE", "DTENVIO_TCE", "FOLHA_CTRL_ID", "CODTCE_TASMOR"},
        {"ENVIOU_TCE"},
        false,
        {"NEMPG"},
        [](const TFiltroManutencao &f, TCondicoes &c, bool folha) {
            c.Params.insert(QStringLiteral("CATEC"), folha ? QStringLiteral("3.1") : QStringLiteral("3.3"));
            Comuns(f, c, QStringLiteral("DD.EMPRESA"), {}, QStringLiteral("D.DATAE"), false);
            if (!f.Licitacao.isEmpty())
                c.Contem(QStringLiteral("D.PROCLIC"), QStringLiteral("PROCLIC"), f.Licitacao);
            if (!f.Contrato.isEmpty())
                c.Contem(QStringLiteral("D.CONTRATO"), QStringLiteral("CONTRATO"), f.Contrato);
            if (!f.Pedido.isEmpty())
                c.Contem(QStringLiteral("D.NUMPED"), QStringLiteral("NUMPED"), f.Pedido);
            // The commitment number is compared whole, not as a fragment: 15 does not find 150.
            // Text that is not a number converts to 0.
            if (!f.Empenho.isEmpty())
                c.Igual(QStringLiteral("D.NEMPG"), QStringLiteral("NEMPG"), f.Empenho.toLongLong());
            // The arguments follow the place marks in order: local part, programme, category. In
            // each, the commitment's own _ANT value wins when it is filled.
            return kSqlEmpenho.arg(Preferir(QStringLiteral("D.CODLO_ANT"), QStringLiteral("DD.CODLO")),
                                   Preferir(QStringLiteral("D.CFPRO_ANT"), QStringLiteral("DD.CFPRO")),
                                   Preferir(QStringLiteral("D.CATEC_ANT"), QStringLiteral("D.CATEC"))) +
                   c.Sql + QStringLiteral(" ORDER BY D.DATAE, D.NEMPG");
        },
        QStringLiteral("SELECT DB, PKEMP, COD_TCE, ENVIOU_TCE, CAST(DTENVIO_TCE AS DATE) AS DTENVIO_TCE, "
                       "FOLHA_CTRL_ID FROM DESPES WHERE DB = :DB"),
        {"DB", "PKEMPR"},
        {"DB", "PKEMP"},
        {{"COD_TCE_ANT", "COD_TCE"},
         {"ENVIOU_TCE_ANT", "ENVIOU_TCE"},
         {"DTENVIO_TCE_ANT", "DTENVIO_TCE"},
         {"FOLHA_CTRL_ID_ANT", "FOLHA_CTRL_ID"}},
        despesa};
    // No default branch, so a compiler can warn when a new enumerator has no definition. Empenho
    // leaves through the break to give the function its final return.
    switch (m) {
    case TManutencao::Licitacao:
        return lic;
    case TManutencao::Contrato:
        return contrato;
    case TManutencao::Aditivo:
        return aditivo;
    case TManutencao::Pedido:
        return pedido;
    case TManutencao::Pagto:
        return pagto;
    case TManutencao::Empenho:
        break;
    }
    return empenho;
}

// Counterpart of Def: the same enumerator must lead to the definition and to the dataset that was
// built from it.
TClientDataSet &TDMConsulta::Tabela(TManutencao m) {
    switch (m) {
    case TManutencao::Licitacao:
        return MtLic;
    case TManutencao::Contrato:
        return MtContrato;
    case TManutencao::Aditivo:
        return MtAditivo;
    case TManutencao::Pedido:
        return MtPedido;
    case TManutencao::Pagto:
        return MtPagto;
    case TManutencao::Empenho:
        break;
    }
    return MtEmpenho;
}

QStringList TDMConsulta::ColunasEditaveis(TManutencao m) {
    // The authorisation is written by the import only.
    QStringList r = Def(m).Salvos;
    // Removes it from a copy. The shared definition must keep the column, because Salvar and its
    // re-read after a conflict go by the full list.
    r.removeAll(QStringLiteral("AUTORIZACAO_TCE"));
    return r;
}

// Builds the empty memory table of one definition. It has to run before the first Carregar, which
// empties and fills the dataset and looks its fields up by name.
void TDMConsulta::PrepararTabela(TManutencao m) {
    const TDef &d = Def(m);
    TClientDataSet &mt = Tabela(m);
    mt.SetName(QString::fromLatin1(d.Nome));
    // Rows come with their own keys and entity: nothing is to be filled in for them.
    mt.SetInterposerRules(false);
    for (const TCol &c : d.Colunas)
        mt.AddFieldDef(QString::fromLatin1(c.Nome), c.Tipo, c.Tamanho);
    // The dataset is created from the definitions added above, so columns go in before this call,
    // while labels and visibility are set afterwards on the resulting fields.
    mt.CreateDataSet();
    for (const TCol &c : d.Colunas) {
        TField f = mt.FieldByName(QString::fromLatin1(c.Nome));
        // Titles carry accents and are read as UTF-8; column names are plain ASCII, for which
        // Latin-1 is enough.
        if (c.Titulo)
            f.SetDisplayLabel(QString::fromUtf8(c.Titulo));
        else
            f.SetVisible(false);
    }
}

namespace {

// The common form in which values are compared, matched and stored. Null and blank text both
// become null, text is trimmed, a date with time loses its time, and other types pass unchanged. "
// AB " becomes "AB", and 2024-03-05 14:30 becomes 2024-03-05.
QVariant Normal(const QVariant &v) {
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QString) {
        const QString t = v.toString().trimmed();
        return t.isEmpty() ? QVariant() : QVariant(t);
    }
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    return v;
}

// Equality after Normal, so null equals blank text but differs from any real value. The rest is
// compared as text, which makes the integer 12 equal to "12". Upper and lower case differ, and
// Salvar relies on that to store a status in capitals.
bool Igual(const QVariant &a, const QVariant &b) {
    const QVariant x = Normal(a), y = Normal(b);
    if (x.isNull() || y.isNull())
        return x.isNull() == y.isNull();
    // One date is enough to compare both sides as dates, so a date and its text form are not told
    // apart by formatting.
    if (x.typeId() == QMetaType::QDate || y.typeId() == QMetaType::QDate)
        return x.toDate() == y.toDate();
    return x.toString() == y.toString();
}

// Copies the query's current row into the table's columns of the same name.
void CopiarLinha(TFDQuery &q, TClientDataSet &mt) {
    // Driven by the table's columns, not the query's: columns the query lacks, such as the _ANT
    // ones, are skipped and keep the state of the appended row. The caller must have the table in
    // insert or edit state and does the Post itself.
    for (int i = 0; i < mt.FieldCount(); ++i) {
        TField f = mt.Fields(i);
        const auto origem = q.FindField(f.FieldName());
        if (!origem)
            continue;
        QVariant v = origem->Value();
        if (v.typeId() == QMetaType::QString)
            v = v.toString().trimmed();
        // Also turns numbers into text when the table column is text. The value is cut to the
        // declared width; a text column declared without one gets a limit of 1048576 characters.
        if (!v.isNull() && f.DataType() == TFieldType::ftString)
            v = v.toString().trimmed().left(f.Size() > 0 ? f.Size() : 1 << 20);
        f.SetValue(v);
    }
}

// Builds one hash key from several values. The separator 0x1F keeps neighbours apart, so 1 and 23
// do not collide with 12 and 3. Going through Normal lets padded text, or a number typed
// differently in the two databases, still match.
QString ChaveTexto(const QVector<QVariant> &valores) {
    QStringList partes;
    for (const QVariant &v : valores)
        partes << Normal(v).toString();
    return partes.join(QChar(0x1f));
}

} // namespace

void TDMConsulta::CarregaLicitacao(const QString &lista_filtro) {
    Carregar(TManutencao::Licitacao, lista_filtro);
}
void TDMConsulta::CarregaContrato(const QString &lista_filtro) {
    Carregar(TManutencao::Contrato, lista_filtro);
}
void TDMConsulta::CarregaAditivo(const QString &lista_filtro) {
    Carregar(TManutencao::Aditivo, lista_filtro);
}
void TDMConsulta::CarregaPedido(const QString &lista_filtro) {
    Carregar(TManutencao::Pedido, lista_filtro);
}
void TDMConsulta::CarregaPagto(const QString &lista_filtro) {
    Carregar(TManutencao::Pagto, lista_filtro);
}

// Requires a VERSAO row of this DB with NROSCRIPT above 18647. Otherwise the user is told to
// update the table definitions, and the table keeps its previous rows and column visibility.
void TDMConsulta::CarregaEmpenho(const QString &lista_filtro, bool FolhaPagamento) {
    const QVariant n = m_op.ConexaoQUVA->ExecSQLScalar(
        QStringLiteral("SELECT COUNT(*) FROM VERSAO WHERE DB = :DB AND NROSCRIPT > :NRO"),
        {{QStringLiteral("DB"), m_op.Db}, {QStringLiteral("NRO"), 18647}});
    if (n.toInt() < 1) {
        ExibeMensagem(QStringLiteral("Atualizar Definição das Tabelas (TABDEF)"), TMsgDlgType::mtInformation,
                      mbOK);
        return;
    }
    Carregar(TManutencao::Empenho, lista_filtro, FolhaPagamento);
    // Columns that only make sense outside the payroll view. They are switched after every load
    // because the same dataset serves both views and may still be arranged for the other one.
    static const QStringList envio = {
        QStringLiteral("COD_TCE"),        QStringLiteral("COD_TCE_ANT"), QStringLiteral("ENVIOU_TCE"),
        QStringLiteral("ENVIOU_TCE_ANT"), QStringLiteral("DTENVIO_TCE"), QStringLiteral("DTENVIO_TCE_ANT"),
        QStringLiteral("PROCLIC"),        QStringLiteral("CONTRATO"),    QStringLiteral("NUMPED")};
    static const QStringList folha = {QStringLiteral("FOLHA_CTRL_ID"), QStringLiteral("FOLHA_CTRL_ID_ANT"),
                                      QStringLiteral("CODTCE_TASMOR")};
    for (const QString &c : envio)
        MtEmpenho.FieldByName(c).SetVisible(!FolhaPagamento);
    for (const QString &c : folha)
        MtEmpenho.FieldByName(c).SetVisible(FolhaPagamento);
}

// Replaces the content of one table, unsaved edits included. The order is query, rows,
// previous-exercise columns, merge of the change log, and payroll ids last. What comes before the
// merge counts as loaded, what comes after it as edited.
void TDMConsulta::Carregar(TManutencao m, const QString &lista_filtro, bool folha) {
    const TDef &d = Def(m);
    TClientDataSet &mt = Tabela(m);
    const TFiltroManutencao f = TFiltroManutencao::Ler(lista_filtro);
    TCondicoes c;
    c.Params.insert(QStringLiteral("DB"), m_op.Db);
    // Must run before the parameters are bound below, since it is this call that adds the filter
    // values to c.
    const QString sql = d.Sql(f, c, folha);

    TFDQuery q(m_op.ConexaoQUVA);
    q.SetSQL(sql);
    for (auto it = c.Params.cbegin(); it != c.Params.cend(); ++it)
        q.SetParam(it.key(), it.value());
    // Opened before the table is emptied, so an error in the query leaves the rows of the earlier
    // load in place.
    q.Open();

    mt.DisableControls();
    // Drops the key index that CopiarAnterior set during an earlier load, so the new rows are
    // appended in the order of the query.
    mt.SetIndexFieldNames({});
    mt.EmptyDataSet();
    for (q.First(); !q.Eof(); q.Next()) {
        mt.Append();
        CopiarLinha(q, mt);
        // Comes after the copy because it writes the composed column that CopiarLinha could not
        // fill by name.
        if (d.Linha)
            d.Linha(q, mt);
        mt.Post();
    }
    if (m == TManutencao::Empenho)
        m_folha = folha;
    CopiarAnterior(m, mt);
    // What the load itself put in is no change of the user's.
    mt.MergeChangeLog();
    // Has to follow MergeChangeLog: the ids found then stay in the change log as pending edits,
    // and Salvar writes them. Before the merge they would be shown but not saved.
    if (m == TManutencao::Pagto || (m == TManutencao::Empenho && folha))
        ConsultarFolha(m, mt);
    mt.First();
    mt.EnableControls();
}

// Opens the connection on first need and leaves it open for later loads and for the import.
// Opening may throw, so both callers call it inside a try block.
bool TDMConsulta::ConectarAnterior() {
    if (!ConexaoAnteriorQUVA.Connected())
        ConexaoAnteriorQUVA.Open();
    return ConexaoAnteriorQUVA.Connected();
}

// Fills the _ANT columns. The previous exercise is read once for the whole DB into a hash and then
// matched in a single pass over the table, instead of running one query per row.
void TDMConsulta::CopiarAnterior(TManutencao m, TClientDataSet &mt) {
    const TDef &d = Def(m);
    if (d.SqlAnterior.isEmpty())
        return;
    // The previous exercise is optional: without it the previous-exercise columns stay empty.
    QHash<QString, QVector<QVariant>> anteriores;
    try {
        if (!ConectarAnterior())
            return;
        TFDQuery q(&ConexaoAnteriorQUVA);
        q.SetSQL(d.SqlAnterior);
        q.SetParam(QStringLiteral("DB"), m_op.Db);
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            QVector<QVariant> chave, valores;
            for (const QString &k : d.ChaveAnterior)
                chave << q.FieldByName(k).Value();
            for (const auto &[destino, origem] : d.Copias)
                valores << q.FieldByName(origem).Value();
            // When two rows of the previous exercise share a key, the one read last replaces the
            // other.
            anteriores.insert(ChaveTexto(chave), valores);
        }
    } catch (const std::exception &) {
        // An error while reading discards what was gathered so far. The table has not been touched
        // at this point, so it never ends up partly filled from an interrupted read.
        return;
    }
    // The loop below edits only the _ANT columns, and none of them is in this index. Editing an
    // indexed column would move the row while the loop is walking over it.
    mt.SetIndexFieldNames(d.ChaveTabela.join(QLatin1Char(';')));
    for (mt.First(); !mt.Eof(); mt.Next()) {
        QVector<QVariant> chave;
        for (const QString &k : d.ChaveTabela)
            chave << mt.FieldByName(k).Value();
        const auto it = anteriores.constFind(ChaveTexto(chave));
        if (it == anteriores.cend())
            continue;
        mt.Edit();
        // The values were gathered in the order of Copias, so the same position links a value to
        // its destination column.
        for (int i = 0; i < d.Copias.size(); ++i)
            mt.FieldByName(d.Copias[i].first).SetValue(Normal(it->value(i)));
        mt.Post();
    }
}

// Looks up, for each row with a payroll control id, the identifier the payroll system holds, and
// puts it in CODTCE_TASMOR. Rows without a control id or without a match are left as they were.
void TDMConsulta::ConsultarFolha(TManutencao m, TClientDataSet &mt) {
    TFDConnection *tasmor = m_op.ConexaoTasmor;
    // No payroll integration configured: nothing to look up.
    if (!tasmor || (tasmor->Params().Database.trimmed().isEmpty() && !tasmor->Connected()))
        return;
    const bool pagto = m == TManutencao::Pagto;
    QString atual;
    try {
        // Acts as a probe before the loop: a payroll database with no row in EMPRESA ends the
        // lookup without a warning.
        if (tasmor->ExecSQLScalar(QStringLiteral("SELECT FIRST 1 CODIGO FROM EMPRESA")).isNull())
            return;
        // The execution row may match the month and year of the reference or those of its payment
        // date. A December 2023 reference paid in January 2024 therefore finds a row of either
        // month. The statement ends at WHERE, so each branch below must start with a condition.
        const QString base = QStringLiteral(
            "SELECT FIRST 1 EX.EMPRESA, EM.QUVA_EMPRESA, EX.ANO, EX.MES, E.NUMEROEMPENHO, C.ID, "
            "B.ID_TCEGO AS IDFOLHAPAGAMENTOZUV, EX.ID_TCEGO AS IDEXECUCAOORCAMENTARIAZUV "
            "FROM TASMOREMPENHOS_CTRL C JOIN REFERENCIA R ON R.EMPRESA = C.EMPRESA AND R.CODIGO = "
            "C.REFERENCIA "
            "JOIN BASES B ON B.EMPRESA = C.EMPRESA AND B.REFERENCIA = R.CODIGO "
            "JOIN TASMORGO_EXECUCAOORCAMENTARIA EX ON EX.EMPRESA = C.EMPRESA AND ((EX.MES = R.MES AND "
            "EX.ANO = R.ANO) OR (EX.MES = EXTRACT(MONTH FROM R.DTPAGTO) AND EX.ANO = EXTRACT(YEAR FROM "
            "R.DTPAGTO))) "
            "JOIN TASMORGO_EMPENHO E ON E.ID_EXECUCAOORCAMENTARIA = EX.ID_EXECUCAOORCAMENTARIA "
            "JOIN EMPRESA EM ON EM.CODIGO = EX.EMPRESA WHERE ");
        for (mt.First(); !mt.Eof(); mt.Next()) {
            const QString id = mt.FieldByName(QStringLiteral("FOLHA_CTRL_ID")).AsString().trimmed();
            if (id.isEmpty())
                continue;
            // Kept outside the try block so that the warning can name the control id being
            // searched when the error came.
            atual = id;
            QString sql = base;
            QVariantMap p;
            // A payment is searched by the control id alone and needs the identifier of the
            // execution row. A commitment needs the identifier of the BASES row and is narrowed
            // further by its own fields.
            if (pagto) {
                sql += QStringLiteral("TRIM(COALESCE(EX.ID_TCEGO, '')) <> '' AND C.ID = :ID");
                p.insert(QStringLiteral("ID"), id.toLongLong());
            } else {
                sql += QStringLiteral("TRIM(COALESCE(B.ID_TCEGO, '')) <> ''");
                // A blank field adds no condition instead of being compared with zero. With
                // EMPRESAFOLHA blank, year 2024, commitment 15 and control 7, the search goes by
                // EX.ANO, E.NUMEROEMPENHO and C.ID only.
                auto condicao = [&](const char *campo, const char *coluna, const char *param) {
                    const QString v = mt.FieldByName(QString::fromLatin1(campo)).AsString().trimmed();
                    if (v.isEmpty())
                        return;
                    sql += QStringLiteral(" AND %1 = :%2")
                               .arg(QString::fromLatin1(coluna), QString::fromLatin1(param));
                    p.insert(QString::fromLatin1(param), v.toLongLong());
                };
                condicao("EMPRESAFOLHA", "EX.EMPRESA", "EMPRESA");
                condicao("ANO", "EX.ANO", "ANO");
                condicao("NEMPG", "E.NUMEROEMPENHO", "NEMPG");
                condicao("FOLHA_CTRL_ID", "C.ID", "ID");
            }
            // The statement takes only the first row, so this order decides which one when several
            // match, and makes repeated loads pick the same.
            sql += QStringLiteral(" ORDER BY C.ID, EX.ID_EXECUCAOORCAMENTARIA, E.ID_EMPENHO");
            QString achado;
            bool encontrou = false;
            tasmor->ForEachRow(
                sql, p, [](const QList<TDbColumn> &) {},
                [&](QVector<QVariant> &row) {
                    // Positions count from 0 in the select list: 6 is B.ID_TCEGO and 7 is
                    // EX.ID_TCEGO, the same column each branch required to be filled.
                    achado = row.value(pagto ? 7 : 6).toString().trimmed();
                    encontrou = true;
                });
            if (!encontrou)
                continue;
            // Shown as the user's own edits: stored only by "Salvar".
            QVector<QPair<QString, QString>> novos = {{QStringLiteral("CODTCE_TASMOR"), achado}};
            // A payment also receives its control id in FOLHA_ID_COLARE, one of the two columns
            // its save writes.
            if (pagto)
                novos << qMakePair(QStringLiteral("FOLHA_ID_COLARE"), id);
            // A row that already holds these values is not edited. Otherwise every load would
            // leave pending changes behind, though nothing differs from the database.
            bool muda = false;
            for (const auto &[campo, valor] : novos)
                muda = muda || !Igual(mt.FieldByName(campo).Value(), valor);
            if (!muda)
                continue;
            mt.Edit();
            for (const auto &[campo, valor] : novos)
                mt.FieldByName(campo).SetAsString(valor);
            mt.Post();
        }
    } catch (const std::exception &e) {
        // An error between Edit and Post would leave the row in edit state. It is cancelled so
        // that Carregar can go on to First and EnableControls with the table browsing.
        if (mt.State() != TDataSetState::dsBrowse)
            mt.Cancel();
        TDialogsFactory::Warning(
            QStringLiteral("Não foi possível consultar os ids da folha de pagamento%1. Os ids não foram "
                           "preenchidos.\n%2")
                .arg(atual.isEmpty() ? QString() : QStringLiteral(" (controle %1)").arg(atual),
                     QString::fromUtf8(e.what())));
    }
}

namespace {

// The row of that id made current; false when the view does not hold it.
bool IrParaLinha(TClientDataSet &ds, int rowId) {
    // Searches the current view from the top. View positions count from 0 and record numbers from
    // 1, hence the + 1.
    for (int i = 0; i < ds.RecordCount(); ++i)
        if (ds.ViewRowId(i) == rowId) {
            ds.SetRecNo(i + 1);
            return true;
        }
    return false;
}

// The condition that the column still holds the value the row was loaded with.
QString Inalterado(const QString &coluna, TFieldType tipo, const QVariant &antigo, const QString &param,
                   QVariantMap &p) {
    // Expects the old value already passed through Normal, where blank text is null. An old CODTCE
    // of A1 gives TRIM(CODTCE) = :O0; an empty one gives a test that accepts both NULL and blanks,
    // since the load showed them alike.
    const bool texto = tipo == TFieldType::ftString;
    const bool data = tipo == TFieldType::ftDate;
    if (antigo.isNull())
        return texto ? QStringLiteral("(%1 IS NULL OR TRIM(%1) = '')").arg(coluna)
                     : QStringLiteral("%1 IS NULL").arg(coluna);
    // Bound only past the null case, whose condition does not mention the parameter.
    p.insert(param, antigo);
    if (texto)
        return QStringLiteral("TRIM(%1) = :%2").arg(coluna, param);
    // The load cut the column to its date, so a stored time of day must be cut here too, or the
    // row would look changed by someone else.
    if (data)
        return QStringLiteral("CAST(%1 AS DATE) = :%2").arg(coluna, param);
    return QStringLiteral("%1 = :%2").arg(coluna, param);
}

// Reads the columns as the load did, dates without their time, so that refreshed values compare
// like loaded ones. Both lists run in parallel.
QString Selecao(const QStringList &colunas, const QList<TFieldType> &tipos) {
    QStringList s;
    for (int i = 0; i < colunas.size(); ++i)
        s << (tipos.value(i) == TFieldType::ftDate ? QStringLiteral("CAST(%1 AS DATE)").arg(colunas[i])
                                                   : colunas[i]);
    return s.join(QStringLiteral(", "));
}

} // namespace

QString TDMConsulta::Usuario() const {
    return m_op.Usuario ? m_op.Usuario() : QString();
}

// Collects the real differences from the change log, writes them in one transaction, then brings
// the memory table in line with the outcome. False means a closed table, nothing to save or a
// conflict; true means the save was committed.
bool TDMConsulta::Salvar(TManutencao m) {
    const TDef &d = Def(m);
    TClientDataSet &mt = Tabela(m);
    if (!mt.Active())
        return false;
    // Ends an edit still open on the current row first, so that the last typed value is in the
    // change log when it is counted.
    mt.CheckBrowseMode();
    if (mt.ChangeCount() < 1)
        return false;

    // One row to be written. Campos, Tipos, Antigos and Novos run in parallel, one entry for each
    // changed column.
    struct TEscrita {
        int RowId;
        QVariant Pk, Db;
        QString Identificacao;
        QStringList Campos;
        QList<TFieldType> Tipos;
        QVector<QVariant> Antigos, Novos;
    };
    std::vector<TEscrita> escritas;
    QList<int> aceitas;
    const int iPk = mt.FieldIndex(QString::fromLatin1(d.Chave));
    const int iDb = mt.FieldIndex(QStringLiteral("DB"));
    for (const TDeltaRecord &r : mt.Delta()) {
        // Only modified rows lead to an UPDATE. Other entries of the change log are merely marked
        // as accepted, so nothing is inserted or deleted in the database.
        if (r.Status != TUpdateStatus::usModified) {
            aceitas << r.RowId;
            continue;
        }
        // The key comes from the values the row was loaded with, which are those the database row
        // is found by.
        TEscrita e{r.RowId, r.OldValues.value(iPk), r.OldValues.value(iDb), {}, {}, {}, {}, {}};
        QStringList ident;
        for (const QString &c : d.Identificacao)
            ident << Normal(r.OldValues.value(mt.FieldIndex(c))).toString();
        // Only amendments have two identifying columns, giving for example "123 termo 2"; for the
        // other tables the separator does not appear.
        e.Identificacao = ident.join(QStringLiteral(" termo "));
        for (const QString &c : d.Salvos) {
            const int i = mt.FieldIndex(c);
            QVariant novo = Normal(r.NewValues.value(i));
            if (d.Status.contains(c) && !novo.isNull())
                novo = novo.toString().toUpper();
            // For biddings a cleared key is no change at all: a row where only CODTCE was emptied
            // produces no update, and the stored CODTCE remains.
            if (d.IgnoraVazio && novo.isNull())
                continue;
            if (Igual(r.OldValues.value(i), novo))
                continue;
            e.Campos << c;
            e.Tipos << mt.Fields(i).DataType();
            e.Antigos << Normal(r.OldValues.value(i));
            e.Novos << novo;
        }
        // A row edited and then typed back to its loaded values has nothing to write, but it must
        // still leave the pending list.
        if (e.Campos.isEmpty())
            aceitas << r.RowId;
        else
            escritas.push_back(std::move(e));
    }

    const QString tabela = QString::fromLatin1(d.Tabela), chave = QString::fromLatin1(d.Chave);
    // Points into escritas, which is complete by now. Adding to that vector after this point could
    // move its elements and leave these pointers dangling.
    QList<const TEscrita *> conflitos;
    {
        TTransacaoEscopo t(*m_op.ConexaoQUVA);
        // Uses the same connection as the updates, so the audit rows belong to the same
        // transaction and are undone with them.
        TdmNewLog log(m_op.ConexaoQUVA);
        for (const TEscrita &e : escritas) {
            QVariantMap p{{QStringLiteral("PK"), e.Pk}, {QStringLiteral("DB"), e.Db}};
            QStringList sets, conds;
            for (int i = 0; i < e.Campos.size(); ++i) {
                // N numbers the new values and O the loaded ones. A contract with SEQTCE changed
                // from null to 45 and ENVIOU_TCE from N to S sets SEQTCE = :N0, ENVIOU_TCE = :N1
                // under the conditions SEQTCE IS NULL and TRIM(ENVIOU_TCE) = :O1.
                const QString n = QStringLiteral("N%1").arg(i);
                sets << QStringLiteral("%1 = :%2").arg(e.Campos[i], n);
                p.insert(n, e.Novos[i]);
                conds << Inalterado(e.Campos[i], e.Tipos[i], e.Antigos[i], QStringLiteral("O%1").arg(i), p);
            }
            // Only the columns being written are checked. Another user's change to a different
            // column of the same row is no conflict, and it survives because that column is not in
            // the SET list.
            const QString sql =
                QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :PK AND DB = :DB AND %4")
                    .arg(tabela, sets.join(QStringLiteral(", ")), chave, conds.join(QStringLiteral(" AND ")));
            // The count tells the outcome: one row means the loaded values still stood, none means
            // they had changed or the row is gone.
            if (m_op.ConexaoQUVA->ExecSQL(sql, p) == 1) {
                log.LogAlteracao(Usuario(), tabela, chave + QLatin1Char('=') + e.Pk.toString(), e.Campos,
                                 e.Antigos, e.Novos);
                aceitas << e.RowId;
            } else {
                // The loop goes on after a conflict although nothing will be committed, so that
                // the warning can name all the conflicting rows at once.
                conflitos << &e;
            }
        }
        // All or nothing: a row another user changed meanwhile undoes the whole save (and its log rows).
        if (conflitos.isEmpty())
            t.Commit();
    }

    mt.DisableControls();
    // The refresh below moves the current record from one conflicting row to the next; the
    // bookmark brings the user back afterwards.
    const auto marca = mt.GetBookmark();
    // Saved, the rows are no longer pending; refused, every edit but the conflicting rows' stays pending
    // to be saved again.
    if (conflitos.isEmpty())
        mt.AcceptRows(aceitas);
    // A row another user changed meanwhile shows what that user wrote.
    QStringList nomes;
    for (const TEscrita *e : conflitos) {
        nomes << e->Identificacao;
        // A row that the view does not hold is still named in the warning, but it is neither
        // refreshed nor accepted.
        if (!IrParaLinha(mt, e->RowId))
            continue;
        // All saved columns are read again, not only those in conflict, so every edit the user
        // made to these columns in this row gives way to the stored values.
        const QStringList &colunas = d.Salvos;
        QList<TFieldType> tipos;
        for (const QString &c : colunas)
            tipos << mt.FieldByName(c).DataType();
        QVector<QVariant> atuais;
        m_op.ConexaoQUVA->ForEachRow(
            QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :PK AND DB = :DB")
                .arg(Selecao(colunas, tipos), tabela, chave),
            {{QStringLiteral("PK"), e->Pk}, {QStringLiteral("DB"), e->Db}}, [](const QList<TDbColumn> &) {},
            [&](QVector<QVariant> &row) { atuais = row; });
        // No row comes back when the record no longer exists; the list then keeps the values it
        // was showing.
        if (!atuais.isEmpty()) {
            mt.Edit();
            for (int i = 0; i < colunas.size(); ++i)
                mt.FieldByName(colunas[i]).SetValue(Normal(atuais.value(i)));
            mt.Post();
        }
        // The refresh itself was an Edit and a Post, which count as a pending change. Accepting
        // the row makes the values just read the base that the next save compares with.
        mt.AcceptRows({e->RowId});
    }
    if (mt.BookmarkValid(marca))
        mt.GotoBookmark(marca);
    mt.EnableControls();
    if (!conflitos.isEmpty()) {
        TDialogsFactory::Warning(
            QStringLiteral(
                "O(s) registro(s) abaixo foi(ram) alterado(s) por outro usuário depois de carregado(s); a "
                "lista mostra agora o que está gravado. Nada foi gravado: as demais alterações continuam "
                "na lista para serem salvas de novo.\n") +
            nomes.join(QLatin1Char('\n')));
        return false;
    }
    return true;
}

bool TDMConsulta::SalvaLicitacao() {
    return Salvar(TManutencao::Licitacao);
}
bool TDMConsulta::SalvaContrato() {
    return Salvar(TManutencao::Contrato);
}
bool TDMConsulta::SalvaAditivo() {
    return Salvar(TManutencao::Aditivo);
}
bool TDMConsulta::SalvaPedido() {
    return Salvar(TManutencao::Pedido);
}
bool TDMConsulta::SalvaPagto() {
    return Salvar(TManutencao::Pagto);
}
bool TDMConsulta::SalvaEmpenho() {
    return Salvar(TManutencao::Empenho);
}

// Six independent saves, each with its own transaction: a conflict in one table neither stops the
// next ones nor undoes those before it. The results are not combined, because false also stands
// for a table without changes.
void TDMConsulta::SalvaManutencao() {
    SalvaLicitacao();
    SalvaContrato();
    SalvaAditivo();
    SalvaPedido();
    SalvaPagto();
    SalvaEmpenho();
}

// Works directly on CADLIC without going through MtLic, so a list already loaded shows the
// imported keys only after it is loaded again. Biddings and previous values are gathered in memory
// first and written in one transaction.
void TDMConsulta::ImportaLicitacao() {
    static const QStringList chaves = {QStringLiteral("AUTORIZACAO_TCE"), QStringLiteral("CODTCE"),
                                       QStringLiteral("ENVIOTCE"), QStringLiteral("DTENVIO_TCE")};
    // Must keep the order of chaves, since both reads below are matched with that list by
    // position. The cast gives the date without its time.
    const QString colunas = QStringLiteral("AUTORIZACAO_TCE, CODTCE, ENVIOTCE, CAST(DTENVIO_TCE AS DATE)");
    // One bidding of an earlier year. Atuais and Anteriores each hold four values in the order of
    // chaves.
    struct TLic {
        QVariant Pk, Db;
        QString Chave;
        QVector<QVariant> Atuais, Anteriores;
    };
    std::vector<TLic> lics;
    QHash<QString, int> porChave;
    const QVariantMap pDb{{QStringLiteral("DB"), m_op.Db}};
    m_op.Conexao->ForEachRow(
        QStringLiteral("SELECT PK_CADLIC, DB, EMPRESA, PROCLIC, %1 FROM CADLIC WHERE DB = :DB AND "
                       "ANO < (SELECT FIRST 1 MEXER FROM CADCLI WHERE DB = :DB)")
            .arg(colunas),
        pDb, [](const QList<TDbColumn> &) {},
        [&](QVector<QVariant> &row) {
            // Columns 0 and 1 are the primary key and DB, 1 to 3 form the matching key and 4 to 7
            // are the current values. Anteriores starts as four nulls, so a bidding without a
            // match has nothing to copy.
            TLic l{row.value(0),
                   row.value(1),
                   ChaveTexto({row.value(1), row.value(2), row.value(3)}),
                   {row.value(4), row.value(5), row.value(6), row.value(7)},
                   QVector<QVariant>(4)};
            // Stores the position the record is about to take, not a pointer, as the vector may
            // move its elements while it grows. It must come before the push_back, when the size
            // is still that position and l has not been moved from.
            porChave.insert(l.Chave, int(lics.size()));
            lics.push_back(std::move(l));
        });
    if (lics.empty())
        return;
    try {
        if (ConectarAnterior())
            ConexaoAnteriorQUVA.ForEachRow(
                QStringLiteral("SELECT DB, EMPRESA, PROCLIC, %1 FROM CADLIC WHERE DB = :DB").arg(colunas),
                pDb, [](const QList<TDbColumn> &) {},
                [&](QVector<QVariant> &row) {
                    // Biddings found only in the previous exercise are passed over; the import
                    // fills existing rows and creates none.
                    const auto it =
                        porChave.constFind(ChaveTexto({row.value(0), row.value(1), row.value(2)}));
                    if (it != porChave.cend())
                        lics[*it].Anteriores = {row.value(3), row.value(4), row.value(5), row.value(6)};
                });
    } catch (const std::exception &) {
        // Without the previous exercise there is nothing to import.
    }

    int atualizados = 0;
    {
        TTransacaoEscopo t(*m_op.ConexaoQUVA);
        TdmNewLog log(m_op.ConexaoQUVA);
        for (const TLic &l : lics) {
            QStringList sets, conds, campos;
            QVector<QVariant> antigos, novos;
            QVariantMap p{{QStringLiteral("PK"), l.Pk}, {QStringLiteral("DB"), l.Db}};
            for (int i = 0; i < chaves.size(); ++i) {
                QVariant anterior = Normal(l.Anteriores.value(i));
                // A value is copied only when the previous exercise has one and the current one is
                // blank. With CODTCE blank here and 77 there, and ENVIOTCE already S, only CODTCE
                // is set.
                if (anterior.isNull() || !Normal(l.Atuais.value(i)).isNull())
                    continue;
                // Follows the rule the save applies to this column, whose status is stored in
                // capitals.
                if (chaves[i] == u"ENVIOTCE")
                    anterior = anterior.toString().toUpper();
                const QString n = QStringLiteral("N%1").arg(i);
                sets << QStringLiteral("%1 = :%2").arg(chaves[i], n);
                // Tests again in the database that the column is blank, so a key filled in after
                // the read is not overwritten. The date gets a plain IS NULL, since an empty text
                // is not a date to compare with.
                conds << (chaves[i] == u"DTENVIO_TCE"
                              ? QStringLiteral("%1 IS NULL").arg(chaves[i])
                              : QStringLiteral("(%1 IS NULL OR TRIM(%1) = '')").arg(chaves[i]));
                p.insert(n, anterior);
                campos << chaves[i];
                // The value replaced is blank by the condition above, so the audit row records it
                // as null.
                antigos << QVariant();
                novos << anterior;
            }
            if (sets.isEmpty())
                continue;
            const QString sql =
                QStringLiteral("UPDATE CADLIC SET %1 WHERE PK_CADLIC = :PK AND DB = :DB AND %2")
                    .arg(sets.join(QStringLiteral(", ")), conds.join(QStringLiteral(" AND ")));
            // A bidding whose condition no longer holds is passed over without a log row and is
            // not counted. Unlike in Salvar, it does not undo the other rows.
            if (m_op.ConexaoQUVA->ExecSQL(sql, p) == 1) {
                log.LogAlteracao(Usuario(), QStringLiteral("CADLIC"),
                                 QStringLiteral("PK_CADLIC=") + l.Pk.toString(), campos, antigos, novos);
                ++atualizados;
            }
        }
        t.Commit();
    }
    ExibeMensagem(atualizados == 0
                      ? QStringLiteral(" Nenhum Registro atualizado!")
                      : QString::number(atualizados) + QStringLiteral(" Registro(s) atualizado(s)!"),
                  TMsgDlgType::mtInformation, mbOK);
}
