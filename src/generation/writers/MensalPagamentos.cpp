// Monthly files OPS (the payment orders of the month) and AOP (the annulments of payments): each order
// with the settlements it pays, the bank documents that paid it, their sources and the retentions;
// AOP also stores each annulment's number in SUBORD.ORDPGTCE.
#include "generation/writers/MensalComum.h"

#include "foundation/core/DM.h"
#include "foundation/core/Dialogs.h"
#include "foundation/db/FSQuery.h"
#include "foundation/db/TransacaoEscopo.h"
#include "foundation/utils/Rotinas.h"
#include "platform/ValueText.h"

#include <optional>
#include <tuple>

namespace {

// ---------------------------------------------------------------- query text

// The kinds of payment (or annulment) apportionment rows.
enum class TRamo { Orcamentario, Devolucao, Resto, Extra, Desconto };

struct TColuna {
    QString expr, nome;
};
using TColunas = QList<TColuna>;

// Fields 2 to 9 of every record, as query columns: program, body, unit, function, sub-function,
// project or activity, element and the original dotation (always null).
TColunas Dotacao(TRamo r, const QString &unidade) {
    auto sub = [](int de, int n) {
        return QStringLiteral("SUBSTRING(EMP.CFPRO_ANT FROM %1 FOR %2)").arg(de).arg(n);
    };
    const QString natureza = QStringLiteral("EMP.CATEGORIA || EMP.GRUPO || EMP.MODALIDADE || EMP.ELEMENTO || "
                                            "EMP.DESDOBRO");
    QStringList c;
    switch (r) {
    case TRamo::Orcamentario:
    case TRamo::Devolucao:
        c = QStringList{"FIC.PROGRAMA", "FIC.FUNCAO", "FIC.SUBFUNCAO", "FIC.PROJATIV", natureza};
        break;
    case TRamo::Resto:
        c = QStringList{sub(8, 4), sub(1, 2), sub(4, 3), sub(13, 4),
                        QStringLiteral("REPLACE(COALESCE(EMP.CATEC_ANT2, EMP.CATEC_ANT), '.', '')")};
        break;
    case TRamo::Extra:
        c = QStringList{"'0000'", "'00'", "'000'", "'0000'", "'00000000'"};
        break;
    case TRamo::Desconto:
        c = QStringList{
            "COALESCE(FIC.PROGRAMA, " + sub(8, 4) + u')', "COALESCE(FIC.FUNCAO, " + sub(1, 2) + u')',
            "COALESCE(FIC.SUBFUNCAO, " + sub(4, 3) + u')', "COALESCE(FIC.PROJATIV, " + sub(13, 4) + u')',
            "REPLACE(COALESCE(EMP.CATEC_ANT2, EMP.CATEC_ANT, " + natureza + "), '.', '')"};
        break;
    }
    // each piece its first characters up to the field's width: a former classification stored longer
    // (the column holds twelve) is cut, as a cast would not do without stopping the statement
    const int larguras[] = {4, 2, 3, 4, 8};
    for (int i = 0; i < 5; ++i)
        c[i] = QStringLiteral("CAST(SUBSTRING(%1 FROM 1 FOR %2) AS VARCHAR(%2))").arg(c[i]).arg(larguras[i]);
    return {{c[0], "CODPROGRAMA"},     {"CAST(UNG.CODAUDESP AS VARCHAR(10))", "CODORGAO"},
            {unidade, "CODUNIDADE"},   {c[1], "CODFUNCAO"},
            {c[2], "CODSUBFUNCAO"},    {c[3], "NROPROJATIV"},
            {c[4], "ELEMENTODESPESA"}, {"CAST(NULL AS VARCHAR(21))", "DOTORIGP2001"}};
}

QString Unidade(const QString &codaudesp) {
    return QStringLiteral("CAST(%1 AS VARCHAR(10))").arg(codaudesp);
}

// The clause that leaves a budget allocation on the ledger of carried-over commitments to the carried-over
// kind alone: its payments and annulments are written once, as carried over, never also as budget ones.
const QString kForaDoResto = QStringLiteral(" AND COALESCE(FIC.BALCO, '') NOT LIKE '3211%'");

// Condition of each kind on the allocation (FIC) and the commitment (EMP).
QString Condicao(TRamo r) {
    switch (r) {
    case TRamo::Orcamentario:
        return QStringLiteral("UPPER(FIC.EXTRA) = 'N'") + kForaDoResto;
    case TRamo::Devolucao:
        return QStringLiteral("UPPER(FIC.EXTRA) = 'N' AND UPPER(EMP.TPEM) IN ('DA')");
    case TRamo::Resto:
        return QStringLiteral("FIC.BALCO LIKE '3211%'");
    case TRamo::Extra:
        // (a sheet without ledger account is none of the carried-over ledger: its payments are
        // extra-budget ones, as the extra-budget file reports them)
        return QStringLiteral("COALESCE(FIC.BALCO, '') NOT LIKE '3211%' AND UPPER(FIC.EXTRA) = 'S'");
    case TRamo::Desconto:
        break;
    }
    return QString();
}

const QString kTipoCredor =
    QStringLiteral("CAST(CASE WHEN UPPER(FORN.ESTRANGEIRO) = 'S' THEN '3' WHEN FORN.CODTIP = '01' THEN '2' "
                   "WHEN FORN.CODTIP = '02' THEN '1' END AS VARCHAR(1))");
const QString kCpfCnpj =
    QStringLiteral("CAST(CASE WHEN UPPER(FORN.ESTRANGEIRO) = 'S' THEN FORN.ESTRANGEIRO_DOC "
                   "ELSE FORN.INSMF END AS VARCHAR(30))");
// Court kind of the bank document, from the order's bordereau flag and the financial document kind.
QString TipoDocumento(const QString &ordem, bool comPix) {
    const QString pix = comPix ? QStringLiteral("WHEN UPPER(TDF.DESCR) LIKE '%PIX%' THEN '06' ") : QString();
    return QStringLiteral(
               "CAST(CASE WHEN UPPER(%1.BORDERO) = 'S' THEN '04' WHEN UPPER(TDF.DESCR) LIKE '%CHEQUE%' THEN "
               "'01' "
               "WHEN UPPER(TDF.DESCR) LIKE '%DOC%' THEN '02' WHEN UPPER(TDF.DESCR) LIKE '%TED%' THEN '03' "
               "WHEN UPPER(TDF.DESCR) LIKE '%DINHEIRO%' THEN '05' WHEN UPPER(TDF.DESCR) LIKE "
               "'%TRANSFERÊNCIA%' THEN '03' %2ELSE '99' END AS "
               "VARCHAR(2))")
        .arg(ordem, pix);
}
// Court type of an extra-budget retention, from its account's sub-type.
const QString kTipoLancamento = QStringLiteral(
    "CAST(CASE EXT.SUBTIPO_TCE WHEN 1 THEN '1' WHEN 2 THEN '4' WHEN 3 THEN '2' WHEN 4 THEN '3' "
    "ELSE '99' END AS VARCHAR(2))");

// The bank account of the apportionment (CTADET) with its court columns (or its court codes computed
// under the year's rules), and its unit.
TColunas Conta(const TOpcoesPagamentos &o) {
    if (o.CodigosCalculados) {
        const TRegrasContasTCE &r = *o.CodigosCalculados;
        const QString c = QStringLiteral("CTA"), d = QStringLiteral("CTADET");
        return {{Unidade("UNOCTA.CODAUDESP"), "CODUNIDADEFINANCEIRO"},
                {SqlBancoTCE(c, d, QString(), QString(), r).trimmed(), "BANCO"},
                {SqlAgenciaTCE(c, d, QString(), QString(), r).trimmed(), "AGENCIA"},
                {SqlContaTCE(c, d, QString(), QString(), r).trimmed(), "CONTA"},
                {SqlDvContaTCE(c, d, QString(), QString(), r).trimmed(), "DVCONTA"},
                {SqlTipoContaTCE(d, QString(), r).trimmed(), "TIPOCONTA"}};
    }
    return {{Unidade("UNOCTA.CODAUDESP"), "CODUNIDADEFINANCEIRO"},
            {"CTADET.BANCO_TCE", "BANCO"},
            {"CTADET.AGENCIA_TCE", "AGENCIA"},
            {"CTADET.CONTA_TCE", "CONTA"},
            {"CTADET.DVCONTA_TCE", "DVCONTA"},
            {"CTADET.TIPOCONTA_TCE", "TIPOCONTA"}};
}
TColunas Fontes() {
    return {
        {"CTADET.FONGRUPO", "FONGRUPO"}, {"CTADET.FONCODIGO", "FONCODIGO"}, {"CTADET.VINGRUPO", "VINGRUPO"}};
}
const QString kJuncaoConta =
    QStringLiteral("JOIN DESCON CTA ON CTA.CONTA = CTADET.CONTA AND CTA.DB = CTADET.DB "
                   "LEFT JOIN TABUNIDADE UNOCTA ON UNOCTA.CODLO = CTA.CODLOCC "
                   "LEFT JOIN TIPO_DOC_FINANCEIRO TDF ON TDF.CODIGO = RATPAG.TIPODOCFINAN ");

// One branch of a query: the rows of `de` (FROM ... WHERE ...), their columns, and the value summed per
// group of equal columns; `condicaoSoma` keeps the groups whose sum it accepts (empty: all), `saida`
// is what the value column shows (the sum unless told). `distintos`: equal rows count once.
struct TRamoSql {
    TRamoSql(TColunas c, QString v, QString n, QString d)
        : colunas(std::move(c)), valor(std::move(v)), nomeValor(std::move(n)), de(std::move(d)) {}
    TColunas colunas;
    QString valor, nomeValor, de, condicaoSoma = QStringLiteral("> 0"), saida;
    bool distintos = false;
};

QString Sql(const TRamoSql &r) {
    QStringList dentro, fora;
    for (const TColuna &c : r.colunas) {
        dentro << c.expr + QStringLiteral(" AS ") + c.nome;
        fora << QStringLiteral("X.") + c.nome;
    }
    QString s = QStringLiteral("SELECT ") + fora.join(QStringLiteral(", ")) + QStringLiteral(", ") +
                (r.saida.isEmpty() ? QStringLiteral("SUM(X.VALOR_)") : r.saida) + QStringLiteral(" AS ") +
                r.nomeValor + QStringLiteral(" FROM (SELECT ") +
                (r.distintos ? QStringLiteral("DISTINCT ") : QString()) + dentro.join(QStringLiteral(", ")) +
                QStringLiteral(", ") + r.valor + QStringLiteral(" AS VALOR_ ") + r.de +
                QStringLiteral(") X GROUP BY ") + fora.join(QStringLiteral(", "));
    if (!r.condicaoSoma.isEmpty())
        s += QStringLiteral(" HAVING CAST(SUM(X.VALOR_) AS NUMERIC(14, 2)) ") + r.condicaoSoma;
    return s;
}

// The branches' union; `ordem` (columns of the union) gives the detail rows a fixed order.
QString Uniao(const QList<TRamoSql> &ramos, const QString &ordem = QString()) {
    QStringList s;
    for (const TRamoSql &r : ramos)
        s << Sql(r);
    const QString u = s.join(QStringLiteral(" UNION ALL "));
    return ordem.isEmpty() ? u
                           : QStringLiteral("SELECT * FROM (") + u + QStringLiteral(") U ORDER BY ") + ordem;
}

// The branches' union as the database gives it: each branch in turn, its rows in the order of its grouped
// columns (a constant first column numbers the branches).
QString UniaoPorRamos(const QList<TRamoSql> &ramos) {
    QStringList s;
    for (int i = 0; i < ramos.size(); ++i)
        s << QStringLiteral("SELECT %1 AS RAMO_, B%1.* FROM (%2) B%1").arg(i + 1).arg(Sql(ramos[i]));
    QStringList posicoes;
    for (int i = 1; i <= (ramos.isEmpty() ? 0 : int(ramos.first().colunas.size())) + 1; ++i)
        posicoes << QString::number(i);
    return QStringLiteral("SELECT * FROM (") + s.join(QStringLiteral(" UNION ALL ")) +
           QStringLiteral(") U ORDER BY ") + posicoes.join(QStringLiteral(", "));
}

// A carried-over commitment's element read by position from its dotted CATEC_ANT ("3.3.90.30.01").
const QString kElementoPosicoes =
    QStringLiteral("SUBSTRING(EMP.CATEC_ANT FROM 1 FOR 1) || SUBSTRING(EMP.CATEC_ANT FROM 3 FOR 1) || "
                   "SUBSTRING(EMP.CATEC_ANT FROM 5 FOR 2) || SUBSTRING(EMP.CATEC_ANT FROM 8 FOR 2) || "
                   "SUBSTRING(EMP.CATEC_ANT FROM 11 FOR 2)");

// A statement under the options that change how it reads its columns: the flags as stored, the
// carried-over element by position, the settlement's own number.
QString ComRegras(QString sql, const TOpcoesPagamentos &o) {
    if (o.FlagsComoGravadas)
        for (const char *c : {"FIC.EXTRA", "F.EXTRA", "FICDES.EXTRA", "FORN.ESTRANGEIRO", "PAG.BORDERO",
                              "PAGORIG.BORDERO", "RATPAG.CHEQN", "RATPAGORIG.CHEQN"})
            sql.replace(QStringLiteral("UPPER(%1)").arg(QLatin1String(c)), QLatin1String(c));
    if (o.ElementoPelasPosicoesCatecAnt)
        sql.replace(QStringLiteral("COALESCE(EMP.CATEC_ANT2, EMP.CATEC_ANT)"), kElementoPosicoes);
    if (o.LiquidacaoPeloNUMSUB)
        sql.replace(QStringLiteral("COALESCE(LIQ.NUMSUB_TCE, CAST(LIQ.NUMSUB AS VARCHAR(11)))"),
                    QStringLiteral("CAST(LIQ.NUMSUB AS VARCHAR(11))"));
    return sql;
}

// The extra-budget account of an extra-budget sheet (the unit of its payments).
const QString kJuncaoContaExtra = QStringLiteral(
    "JOIN EXTRA EXT ON EXT.EXTRA = FIC.FICHA_EXTRA AND EXT.EMPRESA = FIC.EMPRESA AND EXT.DB = FIC.DB ");

// The same account required whatever `ExtraSemContaRegistrada` says (its text is not the one replaced).
const QString kJuncaoContaExtraRegistrada = QStringLiteral(
    "JOIN EXTRA EXT ON EXT.EMPRESA = FIC.EMPRESA AND EXT.EXTRA = FIC.FICHA_EXTRA AND EXT.DB = FIC.DB ");

// An OPS or AOP statement under `ExtraSemContaRegistrada`: the extra-budget account of the sheet
// outer-joined.
QString ComContaExtra(QString sql, const TOpcoesPagamentos &o) {
    if (o.ExtraSemContaRegistrada)
        sql.replace(kJuncaoContaExtra, QStringLiteral("LEFT ") + kJuncaoContaExtra);
    return sql;
}

// An OPS or AOP statement under `ExtraEEstrangeiroComoGravados`: the flags 'S' of an extra-budget
// allocation and of a foreign creditor compared as stored (under `EstrangeiroComoGravado` the creditor's
// alone, under `BorderoComoGravado` the order's bank batch); and under `ExtraSemContaRegistrada` (above).
QString ComFlagsDaOrdem(QString sql, const TOpcoesPagamentos &o) {
    if (o.ExtraEEstrangeiroComoGravados)
        for (const char *c : {"FIC.EXTRA", "F.EXTRA", "FICDES.EXTRA", "FORN.ESTRANGEIRO"})
            if (!(o.RetencaoDeExtraEmQualquerCaixa && qstrcmp(c, "FICDES.EXTRA") == 0))
                sql.replace(QStringLiteral("UPPER(%1) = 'S'").arg(QLatin1String(c)),
                            QStringLiteral("%1 = 'S'").arg(QLatin1String(c)));
    if (o.EstrangeiroComoGravado)
        sql.replace(QStringLiteral("UPPER(FORN.ESTRANGEIRO) = 'S'"), QStringLiteral("FORN.ESTRANGEIRO = 'S'"));
    if (o.BorderoComoGravado)
        for (const char *c : {"PAG.BORDERO", "PAGORIG.BORDERO"})
            sql.replace(QStringLiteral("UPPER(%1) = 'S'").arg(QLatin1String(c)),
                        QStringLiteral("%1 = 'S'").arg(QLatin1String(c)));
    return ComContaExtra(sql, o);
}

// A documents or sources statement under `SemTextoNaoEDesconto`: a row without document text passes the
// test that leaves the payments by discount out, in capitals or as written (the extra-budget annulments').
QString ComTextoNuloSemDesconto(QString sql, const TOpcoesPagamentos &o) {
    if (o.SemTextoNaoEDesconto)
        for (const char *c : {"RATPAG.CHEQN", "RATPAGORIG.CHEQN"}) {
            sql.replace(QStringLiteral("UPPER(%1) NOT LIKE '%DESCON%'").arg(QLatin1String(c)),
                        QStringLiteral("UPPER(COALESCE(%1, '')) NOT LIKE '%DESCON%'").arg(QLatin1String(c)));
            sql.replace(QStringLiteral(" %1 NOT LIKE '%DESCON%'").arg(QLatin1String(c)),
                        QStringLiteral(" COALESCE(%1, '') NOT LIKE '%DESCON%'").arg(QLatin1String(c)));
        }
    return sql;
}

// ---- OPS

// The payments of the month of one kind: apportionment RATPAG of commitment EMP on allocation FIC of
// entity UNG, paid by order PAG to creditor FORN; `juncoes` adds the unit and the query's own tables.
QString DePagamentos(TRamo r, const QString &entidades, const QString &juncoes) {
    return QStringLiteral("FROM RATEIO_PAGAMENTO RATPAG "
                          "JOIN DESPES EMP ON EMP.PKEMP = RATPAG.PKEMP AND EMP.DB = RATPAG.DB "
                          "JOIN DESDIS FIC ON FIC.FICHA = EMP.FICHA AND FIC.DB = EMP.DB "
                          "JOIN TABEMPRESA UNG ON UNG.EMPRESA = FIC.EMPRESA "
                          "JOIN ORDPAG PAG ON PAG.ORDPG = RATPAG.ORDPG AND PAG.DB = RATPAG.DB "
                          "JOIN DESFOR FORN ON FORN.CODIF = PAG.CODIF ") +
           juncoes +
           QStringLiteral("WHERE RATPAG.EMPRESA IN (%1) AND EXTRACT(MONTH FROM RATPAG.DTLAN) = :MES ")
               .arg(entidades) +
           (r == TRamo::Desconto ? QString() : QStringLiteral("AND ") + Condicao(r) + u' ');
}

const QString kParcela = QStringLiteral(
    "JOIN DESSUB PARC ON PARC.PKEMP = RATPAG.PKEMP AND PARC.NUMSUB = RATPAG.NUMSUB AND PARC.DB = RATPAG.DB ");

// Unit of each kind in the order and detail queries, and its join; with `anteriorDoResto` a
// carried-over commitment's unit renamed since its exercise is found by its former code.
std::pair<QString, QString> UnidadeDetalhe(TRamo r, bool anteriorDoResto = false) {
    switch (r) {
    case TRamo::Resto:
        // (a looked-up value, not a join: a code listed with several former codes multiplies no payment;
        // without a unit of its own, the first registered former unit by its former code)
        if (anteriorDoResto)
            return {Unidade("COALESCE(UNO.CODAUDESP, (SELECT FIRST 1 TU.CODAUDESP FROM TABUNIDADE_ANT ANT "
                            "JOIN TABUNIDADE TU ON TU.CODLO = ANT.CODLO_ANT WHERE ANT.CODLO_ATUAL = "
                            "EMP.CODLO_ANT AND ANT.DB = EMP.DB ORDER BY ANT.CODLO_ANT, TU.CODAUDESP))"),
                    "LEFT JOIN TABUNIDADE UNO ON UNO.CODLO = EMP.CODLO_ANT "};
        return {Unidade("UNO.CODAUDESP"), "LEFT JOIN TABUNIDADE UNO ON UNO.CODLO = EMP.CODLO_ANT "};
    case TRamo::Extra:
        return {
            Unidade("UNO.CODAUDESP"),
            kJuncaoContaExtra + "LEFT JOIN TABUNIDADE UNO ON UNO.CODLO = EXT.CODLO_EX "};
    case TRamo::Desconto:
        return {"COALESCE(" + Unidade("UNO.CODAUDESP") + ", EMP.UE_AUDESP)",
                "JOIN TABUNIDADE UNO ON UNO.CODLO = COALESCE(EMP.CODLO_ANT, FIC.CODLO) "};
    default:
        return {Unidade("UNO.CODAUDESP"), "JOIN TABUNIDADE UNO ON UNO.CODLO = FIC.CODLO "};
    }
}

QString NroEmpenho(TRamo r) {
    return r == TRamo::Extra ? QStringLiteral("0") : QStringLiteral("RATPAG.NEMPG");
}

// The commitment a payment (or annulment) row belongs to; an extra-budget one has none of its own.
QString PkempPagamento(TRamo r) {
    return r == TRamo::Extra ? QStringLiteral("CAST(-19999 AS INTEGER)") : QStringLiteral("RATPAG.PKEMP");
}

QString SqlOrdens(const QString &ents, const TOpcoesPagamentos &opcoes) {
    QList<TRamoSql> ramos;
    for (TRamo r : {TRamo::Orcamentario, TRamo::Resto, TRamo::Extra}) {
        QString unidade, juncao;
        if (r == TRamo::Extra) {
            unidade = Unidade("COALESCE(UNO.CODAUDESP, 0)");
            juncao = UnidadeDetalhe(r).second;
        } else {
            std::tie(unidade, juncao) = UnidadeDetalhe(r, opcoes.UnidadeAnteriorDoResto);
        }
        const bool extra = r == TRamo::Extra;
        TColunas c{{"RATPAG.ORDPG", "ORDPG"}, {"RATPAG.EMPRESA", "EMPRESA"}};
        if (opcoes.DetalhesPorEmpenho)
            c << TColuna{PkempPagamento(r), "PKEMP"};
        c << Dotacao(r, unidade);
        c << TColunas{
            {NroEmpenho(r), "NROEMPENHO"},
            {"RATPAG.ORDPGSEQ", "NROOP"},
            {r == TRamo::Orcamentario ? "CAST(EMP.ELEMENTO AS VARCHAR(2))"
             : extra                  ? "CAST('00' AS VARCHAR(2))"
                     : "CAST(SUBSTRING(COALESCE(EMP.CATEC_ANT2, EMP.CATEC_ANT) FROM 8 FOR 2) AS VARCHAR(2))",
             "ELEMENTO"},
            {extra ? "CAST(0 AS INTEGER)" : "EMP.FOLHA_CTRL_ID", "FOLHA_CTRL_ID"},
            // the payroll execution id the order carries in the accounting database
            {extra                        ? "CAST('0' AS VARCHAR(100))"
             : opcoes.IdFolhaDoCadastro ? "PAG.FOLHA_ID_COLARE"
                                          : "PAG.CODTCE_TASMOR",
             "IDFOLHAGRAVADO"},
            {r == TRamo::Orcamentario
                 ? "CAST(CASE WHEN EMP.ELEMENTO IN ('21', '22', '71') THEN '8' ELSE '2' END "
                   "AS VARCHAR(1))"
             : extra ? "CAST('9' AS VARCHAR(1))"
                     : "CAST('3' AS VARCHAR(1))",
             "TIPOOP"},
            {extra ? "CAST(RATPAG.DTLAN AS DATE)" : "CAST(EMP.DATAE AS DATE)", "DTINSCRICAO"},
            {"RATPAG.DTLAN", "DTEMISSAO"},
            {"PAG.PRODU", "PRODU"},
            {"FORN.NOME", "NOMECREDOR"},
            {kTipoCredor, "TIPOCREDOR"},
            {kCpfCnpj, "CPFCNPJ"},
            {extra ? "CAST(RATPAG.ORDPGSEQ AS INTEGER)" : "CAST(999999 AS INTEGER)", "NREXTRAORCAMENTARIA"}};
        // an extra-budget order's missing unit, which its unit column writes as 0
        if (opcoes.ExtraSemUnidadeAvisada)
            c << TColuna{extra ? "CAST(CASE WHEN UNO.CODAUDESP IS NULL THEN 1 ELSE 0 END AS INTEGER)"
                               : "CAST(0 AS INTEGER)",
                         "EXTRASEMUNIDADE"};
        ramos << TRamoSql{c, "RATPAG.VALOR", "VLOP", DePagamentos(r, ents, juncao)};
    }
    // by commitment number (the order and its number keep a rerun's file the same), else by order
    return Uniao(ramos) + (opcoes.DetalhesPorEmpenho ? QStringLiteral(" ORDER BY 12, 1, 13")
                                                     : QStringLiteral(" ORDER BY 1, 11, 12"));
}

// The detail queries of OPS share the order, entity, classification, commitment and order number.
TColunas ChaveDetalhe(TRamo r, bool anteriorDoResto, bool porEmpenho) {
    TColunas c{{"RATPAG.ORDPG", "ORDPG"}, {"RATPAG.EMPRESA", "EMPRESA"}};
    if (porEmpenho)
        c << TColuna{PkempPagamento(r), "PKEMP"};
    c << Dotacao(r, UnidadeDetalhe(r, anteriorDoResto).first);
    c << TColunas{{NroEmpenho(r), "NROEMPENHO"}, {"RATPAG.ORDPGSEQ", "NROP"}};
    return c;
}

QString SqlLiquidacoes(const QString &ents, const TOpcoesPagamentos &opcoes) {
    const bool anteriorDoResto = opcoes.UnidadeAnteriorDoResto;
    QList<TRamoSql> ramos;
    for (TRamo r : {TRamo::Orcamentario, TRamo::Resto, TRamo::Extra}) {
        TColunas c = ChaveDetalhe(r, anteriorDoResto, opcoes.DetalhesPorEmpenho);
        c << TColunas{{"COALESCE(LIQ.NUMSUB_TCE, CAST(LIQ.NUMSUB AS VARCHAR(11)))", "NRLIQUIDACAO"},
                      {"LIQ.DATAE", "DTLIQUIDACAO"},
                      {r == TRamo::Resto ? "COALESCE(NULLIF(LIQ.VAORIGINAL, 0), LIQ.VADEM)" : "LIQ.VADEM",
                       "VLLIQUIDACAO"}};
        ramos << TRamoSql{c, "RATPAG.VALOR", "VLVINCULOADOOP",
                          DePagamentos(r, ents,
                                       UnidadeDetalhe(r, anteriorDoResto).second + kParcela +
                                           "JOIN VIEWLIQ LIQ ON LIQ.PKEMP = PARC.PKEMP AND LIQ.NUMSUB = "
                                           "PARC.NUMLIQ AND LIQ.DB = PARC.DB ")};
    }
    return Uniao(ramos, QStringLiteral("U.NRLIQUIDACAO, U.DTLIQUIDACAO"));
}

// The zero-value paying documents CHQ of the orders PAG of the month settled wholly by discount, one
// branch per kind: the order's installments PARC (through SUBORD) of commitment EMP on allocation FIC,
// the document's account CTADET.
TRamoSql Quitacoes(TRamo r, const QString &ents, bool fontes, const TOpcoesPagamentos &opcoes) {
    const bool extra = r == TRamo::Extra;
    auto [unidade, juncaoUnidade] = UnidadeDetalhe(r, opcoes.UnidadeAnteriorDoResto);
    // an extra-budget order's unit from its sheet's registered account alone, even where its payments
    // are reported without one
    juncaoUnidade.replace(kJuncaoContaExtra, kJuncaoContaExtraRegistrada);
    TColunas c{{"CHQ.ORDPG", "ORDPG"}, {extra ? "PAG.EMPRESA" : "FIC.EMPRESA", "EMPRESA"}};
    if (opcoes.DetalhesPorEmpenho)
        c << TColuna{extra ? "CAST(-19999 AS INTEGER)" : "EMP.PKEMP", "PKEMP"};
    c << Dotacao(r, unidade);
    c << TColunas{{extra ? "0" : "EMP.NEMPG", "NROEMPENHO"}, {"PAG.ORDPGSEQ", "NROP"}};
    c << Conta(opcoes);
    c << TColunas{{"CHQ.CHEQN", "NRDOCUMENTO"},
                  {TipoDocumento("PAG", opcoes.ComPix), "TIPODOCUMENTO"},
                  {"CAST(CHQ.DTLAN AS DATE)", "DTEMISSAO"}};
    if (fontes)
        c << Fontes();
    const QString de =
        QStringLiteral(
            "FROM CHEQORD CHQ JOIN ORDPAG PAG ON PAG.ORDPG = CHQ.ORDPG AND PAG.DB = CHQ.DB "
            "JOIN SUBORD SUB ON SUB.ORDPG = PAG.ORDPG AND SUB.DB = PAG.DB "
            "JOIN DESSUB PARC ON PARC.PKEMP = SUB.PKEMP AND PARC.NUMSUB = SUB.NUMSUB AND PARC.DB = SUB.DB "
            "JOIN DESPES EMP ON EMP.PKEMP = PARC.PKEMP AND EMP.DB = PARC.DB "
            "JOIN DESDIS FIC ON FIC.FICHA = EMP.FICHA AND FIC.DB = EMP.DB "
            "JOIN TABEMPRESA UNG ON UNG.EMPRESA = FIC.EMPRESA "
            "JOIN DESFOR FORN ON FORN.CODIF = PAG.CODIF ") +
        juncaoUnidade +
        QStringLiteral(
            "JOIN DESCON_DETALHE CTADET ON CTADET.CONTA = CHQ.CONTA AND CTADET.CONTAD = CHQ.CONTAD AND "
            "CTADET.DB = CHQ.DB JOIN DESCON CTA ON CTA.CONTA = CTADET.CONTA AND CTA.DB = CTADET.DB "
            "JOIN TABUNIDADE UNOCTA ON UNOCTA.CODLO = CTA.CODLOCC "
            "JOIN TIPO_DOC_FINANCEIRO TDF ON TDF.CODIGO = CHQ.TIPODOCFINAN "
            "WHERE COALESCE(CHQ.CHEQN, '0') NOT LIKE '%DESCON%' AND FIC.EMPRESA IN (%1) AND "
            "EXTRACT(MONTH FROM PAG.DTPAG) = :MES AND PAG.COMP = 'S' AND PAG.VALOR = 0 AND PAG.DESCO > 0 "
            "AND CHQ.VALOR = 0 AND PARC.VADEM > 0 AND ")
            .arg(ents) +
        Condicao(r) + u' ';
    TRamoSql s{c, "CHQ.VALOR", "VLASSOCIADO", de};
    s.condicaoSoma.clear();
    return s;
}

// Bank documents (Q3) and, with `fontes`, the sources of each (Q4).
// An extra-budget order's documents carry the unit as the order does, 0 for an account without unit:
// the documents are found under the order's unit, so a missing one would lose them.
void UnidadeDaOrdemExtra(TColunas &c) {
    for (TColuna &col : c)
        if (col.nome == u"CODUNIDADE")
            col.expr = Unidade("COALESCE(UNO.CODAUDESP, 0)");
}

QString SqlDocumentos(const QString &ents, bool fontes, const TOpcoesPagamentos &opcoes) {
    const bool anteriorDoResto = opcoes.UnidadeAnteriorDoResto;
    const bool peloTexto = opcoes.DocumentoPeloTexto;
    QList<TRamoSql> ramos;
    QList<TRamo> tipos{TRamo::Orcamentario, TRamo::Resto, TRamo::Extra};
    if (!opcoes.QuitacoesPorDocumento)
        tipos << TRamo::Desconto;
    for (TRamo r : tipos) {
        TColunas c = ChaveDetalhe(r, anteriorDoResto, opcoes.DetalhesPorEmpenho);
        if (r == TRamo::Extra)
            UnidadeDaOrdemExtra(c);
        c << Conta(opcoes);
        c << TColunas{{peloTexto ? "RATPAG.CHEQN" : "RATPAG.CHEQORDR", "NRDOCUMENTO"},
                      {TipoDocumento("PAG", opcoes.ComPix), "TIPODOCUMENTO"},
                      {"RATPAG.DTLAN", "DTEMISSAO"}};
        if (fontes)
            c << Fontes();
        // a document told by its text takes its value from all the month's payments of that text
        if (!peloTexto)
            c << TColuna{"CHQ.VALOR", "VLDOCUMENTO"};
        const bool desconto = r == TRamo::Desconto;
        QString juncao =
            UnidadeDetalhe(r, anteriorDoResto).second +
            (peloTexto ? QString()
                       : QStringLiteral(
                             "JOIN CHEQORD CHQ ON CHQ.CHEQORD = RATPAG.CHEQORDR AND CHQ.DB = RATPAG.DB ")) +
            QStringLiteral("JOIN DESCON_DETALHE CTADET ON CTADET.CONTA = RATPAG.CONTA AND "
                           "CTADET.CONTAD = RATPAG.CONTAD AND CTADET.DB = RATPAG.DB ") +
            kJuncaoConta + (desconto ? kParcela : QString());
        QString de = DePagamentos(r, ents, juncao);
        if (desconto)
            // installments that the discount settles in full
            de +=
                QStringLiteral("AND (UPPER(FIC.EXTRA) = 'N' OR (UPPER(FIC.EXTRA) = 'S' AND EXTRACT(YEAR FROM "
                               "EMP.DATAE) < :ANO)) AND UPPER(RATPAG.CHEQN) LIKE '%DESCON%' AND "
                               "(PARC.VADEM - PARC.DESCO%1) = 0 ")
                    .arg(opcoes.DescontoTotalComAnulado ? QStringLiteral(" - COALESCE(PARC.ANULA, 0)") : QString());
        else
            // payments made by discount are left out
            de += QStringLiteral("AND UPPER(RATPAG.CHEQN) NOT LIKE '%DESCON%' ");
        TRamoSql s{c, "RATPAG.VALOR", "VLASSOCIADO", de};
        if (desconto)
            s.saida = QStringLiteral("CAST(0 AS NUMERIC(18, 2))");
        ramos << s;
    }
    if (opcoes.QuitacoesPorDocumento)
        for (TRamo r : {TRamo::Orcamentario, TRamo::Resto, TRamo::Extra}) {
            ramos << Quitacoes(r, ents, fontes, opcoes);
            if (r == TRamo::Extra)
                UnidadeDaOrdemExtra(ramos.last().colunas);
        }
    return ComRegras(Uniao(ramos, QStringLiteral("U.NRDOCUMENTO, U.CONTA")), opcoes);
}

// The value of each document text: the sum of the month's non-negative payments that carry it.
QString SqlValoresDocumentos(const QString &ents) {
    return QStringLiteral(
               "SELECT RATPAG.CHEQN, SUM(RATPAG.VALOR) AS VLRDOCUMENTO FROM RATEIO_PAGAMENTO RATPAG "
               "JOIN ORDPAG PAG ON PAG.ORDPG = RATPAG.ORDPG AND PAG.DB = RATPAG.DB "
               "JOIN DESPES EMP ON EMP.PKEMP = RATPAG.PKEMP AND EMP.DB = RATPAG.DB "
               "JOIN DESDIS FIC ON FIC.FICHA = EMP.FICHA AND FIC.DB = EMP.DB "
               "WHERE RATPAG.VALOR >= 0 AND EXTRACT(MONTH FROM RATPAG.DTLAN) = :MES AND "
               "RATPAG.EMPRESA IN (%1) AND RATPAG.CHEQN IS NOT NULL GROUP BY RATPAG.CHEQN")
        .arg(ents);
}

// The commitment's classification of the retention queries: the carried-over texts or the allocation;
// the unit that of the join of `DeRetencoes`, or the one given.
TColunas DotacaoRetencao(const QString &elementoPadrao, const QString &unidade = Unidade("UNO.CODAUDESP")) {
    auto sub = [](int de, int n, const char *campo) {
        return QStringLiteral(
                   "CAST(COALESCE(SUBSTRING(EMP.CFPRO_ANT FROM %1 FOR %2), FICDES.%3) AS VARCHAR(%2))")
            .arg(de)
            .arg(n)
            .arg(QLatin1String(campo));
    };
    return {{sub(8, 4, "PROGRAMA"), "CODPROGRAMA"},
            {"CAST(UNG.CODAUDESP AS VARCHAR(10))", "CODORGAO"},
            {unidade, "CODUNIDADE"},
            {sub(1, 2, "FUNCAO"), "CODFUNCAO"},
            {sub(4, 3, "SUBFUNCAO"), "CODSUBFUNCAO"},
            {sub(13, 4, "PROJATIV"), "NROPROJATIV"},
            // (its first eight characters, as the payments' element)
            {"CAST(SUBSTRING(" + elementoPadrao + " FROM 1 FOR 8) AS VARCHAR(8))", "ELEMENTODESPESA"},
            {"CAST(NULL AS VARCHAR(21))", "DOTORIGP2001"}};
}

// Receipts REC of extra-budget allocation FICREC (account EXT) withheld from installment (PKEMP,
// NUMSUB) of commitment EMP on allocation FICDES.
// `unidadeDaFicha`: the unit is the allocation's, else the one the commitment had in its exercise.
// `unidadeOpcional`: the unit outer-joined, a retention kept without it.
QString DeRetencoes(bool unidadeDaFicha, bool unidadeOpcional = false) {
    return QStringLiteral(
               "FROM RECEIT REC JOIN RECDIS FICREC ON FICREC.FICHA = REC.FICHA AND FICREC.DB = REC.DB "
               "JOIN EXTRA EXT ON EXT.EXTRA = FICREC.FICHA_EXTRA AND EXT.EMPRESA = FICREC.EMPRESA AND "
               "EXT.DB = FICREC.DB "
               "JOIN DESPES EMP ON EMP.PKEMP = REC.PKEMP AND EMP.DB = REC.DB "
               "JOIN DESDIS FICDES ON FICDES.FICHA = EMP.FICHA AND FICDES.DB = EMP.DB "
               "JOIN TABEMPRESA UNG ON UNG.EMPRESA = FICDES.EMPRESA "
               "%2JOIN TABUNIDADE UNO ON UNO.CODLO = %1 ")
        .arg(unidadeDaFicha ? QStringLiteral("FICDES.CODLO")
                            : QStringLiteral("COALESCE(EMP.CODLO_ANT, FICDES.CODLO)"),
             unidadeOpcional ? QStringLiteral("LEFT ") : QString());
}

// With `anteriorDoResto` the unit of a carried-over commitment renamed since its exercise is found by its
// former code, as the order's is: the retention stays under its order.
QString SqlRetencoes(const QString &ents, bool porEmpenho, bool anteriorDoResto) {
    TColunas c{{"PAG.ORDPG", "ORDPG"}, {"FICREC.EMPRESA", "EMPRESA"}};
    if (porEmpenho)
        c << TColuna{"REC.PKEMP", "PKEMP"};
    c << TColuna{"REC.NUMSUB", "NUMSUB"};
    c << DotacaoRetencao(
        "COALESCE(REPLACE(COALESCE(EMP.CATEC_ANT2, EMP.CATEC_ANT), '.', ''), EMP.CATEGORIA || "
        "EMP.GRUPO || EMP.MODALIDADE || EMP.ELEMENTO || EMP.DESDOBRO)",
        anteriorDoResto ? UnidadeDetalhe(TRamo::Resto, true).first : Unidade("UNO.CODAUDESP"));
    c << TColunas{{"EMP.NEMPG", "NROEMPENHO"},
                  {"PAG.ORDPGSEQ", "NROOP"},
                  {kTipoLancamento, "TIPOLANCAMENTO"},
                  {"CASE WHEN UPPER(FICDES.EXTRA) = 'S' AND COALESCE(FICDES.BALCO, '999') NOT LIKE '3211%' "
                   "THEN 0 ELSE REC.NLANC END",
                   "NREXTRAORCAMENTARIA"},
                  {"EXT.DESCRICAO", "DESEXTRAORC"}};
    TRamoSql s{c, "REC.VAREC", "VALOR",
               DeRetencoes(false, anteriorDoResto) +
                   QStringLiteral(
                       "JOIN SUBORD PARCPAG ON PARCPAG.PKEMP = REC.PKEMP AND PARCPAG.NUMSUB = REC.NUMSUB "
                       "AND PARCPAG.DB = REC.DB JOIN ORDPAG PAG ON PAG.ORDPG = PARCPAG.ORDPG AND PAG.DB = "
                       "PARCPAG.DB WHERE REC.VAREC > 0 AND FICREC.EMPRESA IN (%1) AND EXTRACT(MONTH FROM "
                       "REC.DTLAN) = :MES")
                       .arg(ents)};
    s.condicaoSoma.clear();
    return Sql(s);
}

// ---- AOP

// The annulment entries of the month of one kind: the negative apportionment RATPAG of commitment EMP
// on allocation FIC of entity UNG, whose installment PARC annuls the installment paid (SUB) by the
// annulled order PAGORIG. An amendment refund (DA) reaches the order through the first paid
// installment PARCORIG of the refunded commitment, outer-joined with `pagamentoOpcional`.
// `tipos`: the commitment types of the refunds, the other annulments of budget allocations being of
// any other type.
QString DeAnulacoes(TRamo r, const QString &ents, const QString &juncoes, bool pagamentoOpcional = false,
                    const QString &tipos = QStringLiteral("('DA')")) {
    QString s = QStringLiteral("FROM RATEIO_PAGAMENTO RATPAG "
                               "JOIN DESPES EMP ON EMP.PKEMP = RATPAG.PKEMP AND EMP.DB = RATPAG.DB "
                               "JOIN DESDIS FIC ON FIC.FICHA = EMP.FICHA AND FIC.DB = EMP.DB "
                               "JOIN TABEMPRESA UNG ON UNG.EMPRESA = FIC.EMPRESA ") +
                kParcela;
    if (r == TRamo::Devolucao) {
        const QString j = pagamentoOpcional ? QStringLiteral("LEFT JOIN ") : QStringLiteral("JOIN ");
        s +=
            j +
            QStringLiteral("DESSUB PARCORIG ON PARCORIG.PKEMP = EMP.PKEMPA AND PARCORIG.DB = EMP.DB AND "
                           "PARCORIG.NUMSUB = (SELECT MIN(D.NUMSUB) FROM DESSUB D WHERE D.PKEMP = EMP.PKEMPA "
                           "AND D.DB = EMP.DB AND D.VADEM > 0) ") +
            j +
            QStringLiteral("SUBORD SUB ON SUB.PKEMP = PARCORIG.PKEMP AND SUB.NUMSUB = PARCORIG.NUMSUB AND "
                           "SUB.DB = PARCORIG.DB ") +
            j + QStringLiteral("ORDPAG PAGORIG ON PAGORIG.ORDPG = SUB.ORDPG AND PAGORIG.DB = SUB.DB ");
    } else {
        s += QStringLiteral(
            "JOIN SUBORD SUB ON SUB.PKEMP = PARC.PKEMP AND SUB.NUMSUB = PARC.NUMSUBA AND SUB.DB = "
            "PARC.DB JOIN ORDPAG PAGORIG ON PAGORIG.ORDPG = SUB.ORDPG AND PAGORIG.DB = SUB.DB ");
    }
    s +=
        juncoes +
        QStringLiteral("WHERE RATPAG.EMPRESA IN (%1) AND EXTRACT(MONTH FROM RATPAG.DTLAN) = :MES ").arg(ents);
    // (a commitment without a type is of none of the refund types)
    if (r == TRamo::Orcamentario)
        s += QStringLiteral("AND UPPER(FIC.EXTRA) = 'N'%2 AND UPPER(COALESCE(EMP.TPEM, '')) NOT IN %1 ")
                 .arg(tipos, kForaDoResto);
    else if (r == TRamo::Devolucao)
        s +=
            QStringLiteral("AND UPPER(FIC.EXTRA) = 'N'%2 AND UPPER(EMP.TPEM) IN %1 ").arg(tipos, kForaDoResto);
    else if (r != TRamo::Desconto)
        s += QStringLiteral("AND ") + Condicao(r) + u' ';
    return s;
}

// Unit of each kind of annulment (a carried-over commitment's is required in Q1 only) and its join.
std::pair<QString, QString> UnidadeAnulacao(TRamo r, bool obrigatoria = false) {
    if (r == TRamo::Resto && obrigatoria)
        return {Unidade("UNO.CODAUDESP"), "JOIN TABUNIDADE UNO ON UNO.CODLO = EMP.CODLO_ANT "};
    if (r == TRamo::Resto || r == TRamo::Extra)
        return UnidadeDetalhe(r);
    return UnidadeDetalhe(TRamo::Orcamentario);
}

// The classification kind of an annulment (a discount's is its allocation's).
TRamo Classe(TRamo r) {
    return r == TRamo::Desconto || r == TRamo::Devolucao ? TRamo::Orcamentario : r;
}

// Annulment columns every query has: the order, entity and commitment, the classification, the
// annulled order's number, the annulment's date and its order number.
TColunas ChaveAnulacao(TRamo r, const QString &pkemp, bool comParcela = false,
                       bool unidadeObrigatoria = false) {
    const bool da = r == TRamo::Devolucao;
    TColunas c{
        {da ? "PAGORIG.ORDPG" : "RATPAG.ORDPG", "ORDPG"}, {"RATPAG.EMPRESA", "EMPRESA"}, {pkemp, "PKEMP"}};
    if (comParcela)
        c << TColuna{"RATPAG.NUMSUB", "NUMSUB"};
    c << Dotacao(Classe(r), UnidadeAnulacao(r, unidadeObrigatoria).first);
    c << TColunas{{NroEmpenho(r), "NROEMPENHO"},
                  {"PAGORIG.ORDPGSEQ", "NROP"},
                  {"RATPAG.DTLAN", "DTANULACAO"},
                  {da ? "PAGORIG.ORDPGSEQ" : "RATPAG.ORDPGSEQ", "NRANULACAOOP"}};
    return c;
}

QString PkempAnulacao(TRamo r) {
    return PkempPagamento(r);
}

// The annulled order's creditor FORN: of the annulling order PAG, or, for a refund, of the commitment.
QString Credor(TRamo r) {
    return r == TRamo::Devolucao ? QStringLiteral("JOIN DESFOR FORN ON FORN.CODIF = EMP.CODIF ")
                                 : QStringLiteral("JOIN ORDPAG PAG ON PAG.ORDPG = RATPAG.ORDPG AND PAG.DB = "
                                                  "RATPAG.DB JOIN DESFOR FORN ON FORN.CODIF = PAG.CODIF ");
}

const QList<TRamo> kRamosAnulacao{TRamo::Orcamentario, TRamo::Devolucao, TRamo::Resto, TRamo::Extra};

// The annulled order, the row's database, the order's kind, dates, description, creditor and extra-budget
// number of a record "10".
TColunas DadosAnulacao(TRamo r, const TOpcoesPagamentos &opcoes) {
    const bool da = r == TRamo::Devolucao, extra = r == TRamo::Extra;
    return {
        {"PAGORIG.ORDPG", "ORDPG_ANT"},
        {"RATPAG.DB", "DB"},
        {extra ? "CAST('9' AS VARCHAR(1))"
               : QStringLiteral("CAST(CASE WHEN EMP.ELEMENTO IN ('21', '22', '71') THEN '8' ELSE '%1' END AS "
                                "VARCHAR(1))")
                     .arg(r == TRamo::Resto ? opcoes.TipoOPResto : QStringLiteral("2")),
         "TIPOOP"},
        {extra ? "CAST(NULL AS DATE)" : "CAST(EMP.DATAE AS DATE)", "DTINSCRICAO"},
        {"PAGORIG.DTPAG", "DTEMISSAO"},
        {da ? "CAST(SUBSTRING(PARCORIG.PRODU FROM 1 FOR 1000) AS VARCHAR(1000))"
            : "CAST(SUBSTRING(PAG.PRODU FROM 1 FOR 1000) AS VARCHAR(1000))",
         "PRODU"},
        {"FORN.NOME", "NOMECREDOR"},
        {kTipoCredor, "TIPOCREDOR"},
        {kCpfCnpj, "CPFCNPJ"},
        {extra ? "CAST(RATPAG.ORDPGSEQ AS INTEGER)" : "CAST(999999 AS INTEGER)", "NREXTRAORCAMENTARIA"}};
}

QString SqlAnulacoes(const QString &ents, const TOpcoesPagamentos &opcoes) {
    QList<TRamoSql> ramos;
    for (TRamo r : kRamosAnulacao) {
        const bool da = r == TRamo::Devolucao;
        TColunas c = ChaveAnulacao(r, da ? QStringLiteral("EMP.PKEMPA") : PkempAnulacao(r), false, true);
        c << DadosAnulacao(r, opcoes);
        QString de = DeAnulacoes(r, ents, UnidadeAnulacao(r, true).second + Credor(r));
        if (da)
            de += QStringLiteral("AND UPPER(RATPAG.CHEQN) LIKE 'DEVOLVE' ");
        ramos << TRamoSql{c, "RATPAG.VALOR * -1", "VLANULADOOP", de};
    }
    // What the annulled order paid of the same commitment; of an extra-budget order, everything it
    // paid from extra-budget allocations.
    return QStringLiteral(
               "SELECT U.*, COALESCE(CASE WHEN U.TIPOOP = '9' THEN (SELECT SUM(R.VALOR) FROM "
               "RATEIO_PAGAMENTO R "
               "JOIN DESPES E ON E.PKEMP = R.PKEMP AND E.DB = R.DB JOIN DESDIS F ON F.FICHA = E.FICHA AND "
               "F.DB = "
               "E.DB WHERE R.ORDPG = U.ORDPG_ANT AND R.DB = U.DB AND R.VALOR > 0 AND UPPER(F.EXTRA) = 'S' "
               "AND "
               "COALESCE(F.BALCO, '') NOT LIKE '3211%') ELSE (SELECT SUM(R.VALOR) FROM RATEIO_PAGAMENTO R WHERE R.ORDPG = "
               "U.ORDPG_ANT AND R.PKEMP = U.PKEMP AND R.DB = U.DB AND R.VALOR > 0) END, 0) AS VLOP FROM (") +
           Uniao(ramos) +
           QStringLiteral(") U ORDER BY U.NROP, U.NROEMPENHO, U.DOTORIGP2001, U.DTANULACAO, U.NRANULACAOOP");
}

// The installments an extra-budget annulment reverses: the commitments of the apportionment rows with
// the entry's entity, order, cheque, date and value, one row per annulment and commitment.
QString SqlParcelasExtras(const QString &ents, const TOpcoesPagamentos &opcoes) {
    return QStringLiteral(
               "SELECT DISTINCT RATPAG.ORDPG, RATPAG.EMPRESA, PAGORIG.ORDPGSEQ AS NROP, RATPAG.DTLAN "
               "AS DTANULACAO, RATPAG.ORDPGSEQ AS NRANULACAOOP, R2.PKEMP ") +
           DeAnulacoes(
               TRamo::Extra, ents,
               UnidadeAnulacao(TRamo::Extra, true).second + Credor(TRamo::Extra) +
                   QStringLiteral("JOIN RATEIO_PAGAMENTO R2 ON R2.EMPRESA = RATPAG.EMPRESA AND R2.ORDPG = "
                                  "RATPAG.ORDPG AND R2.CHEQN IS NOT DISTINCT FROM RATPAG.CHEQN AND "
                                  "R2.DTLAN = RATPAG.DTLAN AND R2.VALOR = RATPAG.VALOR AND R2.DB = "
                                  "RATPAG.DB JOIN DESPES E2 ON E2.PKEMP = R2.PKEMP AND E2.DB = R2.DB ") +
                   (opcoes.ExtrasDoMesmoTipo ? QStringLiteral("AND E2.TPEM = EMP.TPEM ") : QString())) +
           QStringLiteral("AND RATPAG.VALOR < 0");
}

// The commitment types that annul through the related commitment's first paid installment when the
// annulments are read by their settlements.
const QString kAdiantamentos = QStringLiteral("('AD', 'DA')");

// The settlements of the annulled payments. With `porLiquidacao` they carry every detail record: the
// advances count among the refunds, and a refund's settlement is the one of the first paid installment
// of the related commitment (under that installment's order); else a refund's is its own first.
QString SqlLiquidacoesAnuladas(const QString &ents, bool porLiquidacao = false) {
    QList<TRamoSql> ramos;
    for (TRamo r : kRamosAnulacao) {
        TColunas c = ChaveAnulacao(r, QStringLiteral("RATPAG.PKEMP"), true);
        c << TColunas{{"COALESCE(LIQ.NUMSUB_TCE, CAST(LIQ.NUMSUB AS VARCHAR(11)))", "NRLIQUIDACAO"},
                      {"LIQ.DATAE", "DTLIQUIDACAO"}};
        const QString liq =
            r != TRamo::Devolucao
                ? QStringLiteral("JOIN VIEWLIQ LIQ ON LIQ.PKEMP = PARC.PKEMP AND LIQ.NUMSUB = "
                                 "PARC.NUMLIQ AND LIQ.DB = PARC.DB ")
            : porLiquidacao ? QStringLiteral("JOIN VIEWLIQ LIQ ON LIQ.PKEMP = PARCORIG.PKEMP AND LIQ.NUMSUB = "
                                             "PARCORIG.NUMLIQ AND LIQ.DB = PARCORIG.DB ")
                            : QStringLiteral("JOIN VIEWLIQ LIQ ON LIQ.PKEMP = EMP.PKEMP AND LIQ.NUMSUB = 1 AND "
                                             "LIQ.DB = EMP.DB ");
        ramos << TRamoSql{c, "RATPAG.VALOR * -1", "VLVINCULOADOOP",
                          DeAnulacoes(r, ents, UnidadeAnulacao(r).second + liq, false,
                                      porLiquidacao ? kAdiantamentos : QStringLiteral("('DA')"))};
    }
    if (!porLiquidacao)
        return UniaoPorRamos(ramos);
    // by settlements: in the order of their columns, so an annulling order's installments follow their
    // numbers whatever their settlements' numbers
    return Uniao(ramos, QStringLiteral("U.ORDPG, U.EMPRESA, U.PKEMP, U.NUMSUB, U.CODPROGRAMA, U.CODORGAO, "
                                       "U.CODUNIDADE, U.CODFUNCAO, U.CODSUBFUNCAO, U.NROPROJATIV, "
                                       "U.ELEMENTODESPESA, U.DOTORIGP2001, U.NROEMPENHO, U.NROP, "
                                       "U.DTANULACAO, U.NRANULACAOOP, U.NRLIQUIDACAO, U.DTLIQUIDACAO"));
}

// The bank documents of the annulled payments (Q3) and, with `fontes`, their sources (Q4).
QString SqlDocumentosAnulados(const QString &ents, bool fontes, const TOpcoesPagamentos &opcoes) {
    QList<TRamoSql> ramos;
    for (TRamo r : {TRamo::Orcamentario, TRamo::Devolucao, TRamo::Resto, TRamo::Extra, TRamo::Desconto}) {
        const bool da = r == TRamo::Devolucao, desconto = r == TRamo::Desconto;
        if (desconto && !opcoes.AnulacaoDeDescontoComDocumentos)
            continue;
        TColunas c = ChaveAnulacao(r, PkempAnulacao(r));
        c << Conta(opcoes);
        c << TColunas{{da ? "RATPAG.CHEQORDR" : "RATPAGORIG.CHEQORDR", "NRDOCUMENTO"},
                      {TipoDocumento("PAGORIG", opcoes.ComPix), "TIPODOCUMENTO"},
                      {"CAST(PAGORIG.DTPAG AS DATE)", "DTEMISSAO"}};
        if (fontes)
            c << Fontes();
        c << TColuna{da ? "(RATPAG.VALOR * -1)" : "(CHQ.VALOR * -1)", "VLDOCUMENTO"};
        // the account of the entry, or for a refund of the commitment's credit order
        QString juncao = UnidadeAnulacao(r).second;
        if (da)
            juncao += QStringLiteral(
                          "JOIN ORDCRE ON ORDCRE.ORDCRE = EMP.ORDCRE AND ORDCRE.DB = EMP.DB "
                          "JOIN DESCON_DETALHE CTADET ON CTADET.CONTA = ORDCRE.CONTA AND CTADET.CONTAD = "
                          "ORDCRE.CONTAD AND CTADET.DB = ORDCRE.DB ") +
                      kJuncaoConta;
        else {
            // the positive apportionment of the annulled payment on the same account
            const bool mesmoCheque =
                opcoes.MesmoChequeNosDocumentos && !fontes && (r == TRamo::Orcamentario || r == TRamo::Extra);
            juncao +=
                QStringLiteral("JOIN DESCON_DETALHE CTADET ON CTADET.CONTA = RATPAG.CONTA AND CTADET.CONTAD "
                               "= RATPAG.CONTAD AND CTADET.DB = RATPAG.DB ") +
                kJuncaoConta +
                QStringLiteral(
                    "JOIN RATEIO_PAGAMENTO RATPAGORIG ON RATPAGORIG.PKEMP = SUB.PKEMP AND "
                    "RATPAGORIG.NUMSUB = SUB.NUMSUB AND RATPAGORIG.DB = SUB.DB AND RATPAGORIG.VALOR "
                    "> 0 %3AND UPPER(RATPAGORIG.CHEQN) %1 '%DESCON%' %2"
                    "JOIN CHEQORD CHQ ON CHQ.CHEQORD = RATPAG.CHEQORDR AND CHQ.DB = RATPAG.DB ")
                    .arg(desconto ? QStringLiteral("LIKE") : QStringLiteral("NOT LIKE"),
                         mesmoCheque ? QStringLiteral("AND RATPAGORIG.CHEQN = RATPAG.CHEQN ") : QString(),
                         opcoes.DocumentosDeQualquerConta
                             ? QString()
                             : QStringLiteral("AND RATPAGORIG.CONTA = RATPAG.CONTA AND RATPAGORIG.CONTAD = "
                                              "RATPAG.CONTAD "));
        }
        QString de = DeAnulacoes(r, ents, juncao, da);
        const QString negativo = fontes && !opcoes.FontesSoDasAnulacoesNegativas
                                     ? QString()
                                     : QStringLiteral("AND RATPAG.VALOR < 0 ");
        const QString semDesconto = QStringLiteral("AND UPPER(RATPAG.CHEQN) NOT LIKE '%DESCON%' ");
        TRamoSql s{c, "RATPAG.VALOR * -1", "VLANULADO", QString()};
        switch (r) {
        case TRamo::Orcamentario:
        case TRamo::Devolucao:
            de += semDesconto + negativo;
            break;
        case TRamo::Resto:
            de += semDesconto;
            break;
        case TRamo::Extra:
            de += QStringLiteral("AND RATPAG.CHEQN NOT LIKE '%DESCON%' ");
            break;
        case TRamo::Desconto:
            // annulments of installments that a discount settled in full
            de +=
                QStringLiteral("AND %1 AND UPPER(RATPAG.CHEQN) LIKE '%DESCON%' AND (PARC.VADEM - PARC.DESCO) "
                               "= 0 AND UPPER(COALESCE(EMP.TPEM, '')) NOT IN ('DA') ")
                    .arg(fontes ? QStringLiteral("UPPER(FIC.EXTRA) = 'N'")
                                : QStringLiteral("(UPPER(FIC.EXTRA) = 'N' OR FIC.BALCO LIKE '3211%')")) +
                negativo;
            // (a line without a stored discount annuls its whole value in money)
            s.valor = QStringLiteral("RATPAG.VALOR * -1 + COALESCE(RATPAG.DESCO, 0)");
            s.distintos = true;
            s.condicaoSoma = fontes ? QStringLiteral("= 0") : QString();
            break;
        }
        s.de = de;
        ramos << s;
    }
    return UniaoPorRamos(ramos);
}

// The retentions the annulments reverse, with the entry (RECORIG) the annulled payment's made.
QString SqlRetencoesAnuladas(const QString &ents, const TOpcoesPagamentos &opcoes) {
    TColunas c{{"PAG.ORDPG", "ORDPG"},
               {"FICREC.EMPRESA", "EMPRESA"},
               {"REC.PKEMP", "PKEMP"},
               {"REC.NUMSUB", "NUMSUB"}};
    c << DotacaoRetencao(
        opcoes.ElementoPelasPosicoesCatecAnt
            ? QStringLiteral("COALESCE(%1, EMP.CATEGORIA || EMP.GRUPO || EMP.MODALIDADE || "
                             "EMP.ELEMENTO || EMP.DESDOBRO)")
                  .arg(kElementoPosicoes)
        : opcoes.RetencaoPelaFicha
            ? QStringLiteral("REPLACE(COALESCE(EMP.CATEC_ANT2, EMP.CATEGORIA || EMP.GRUPO || "
                             "EMP.MODALIDADE || EMP.ELEMENTO || EMP.DESDOBRO), '.', '')")
            : QStringLiteral("REPLACE(COALESCE(EMP.CATEC_ANT2, EMP.CATEC_ANT, EMP.CATEC), '.', '')"));
    c << TColunas{{"EMP.NEMPG", "NROEMPENHO"},         {"PAGORIG.ORDPGSEQ", "NROOP"},
                  {"REC.DTLAN", "DTANULACAO"},         {"PAG.ORDPGSEQ", "NRANULACAOOP"},
                  {kTipoLancamento, "TIPOLANCAMENTO"}, {"RECORIG.NLANC", "NREXTRAORCAMENTARIA"},
                  {"REC.VAREC * -1", "VALOR"}};
    QStringList colunas;
    for (const TColuna &x : c)
        colunas << x.expr + QStringLiteral(" AS ") + x.nome;
    return QStringLiteral("SELECT ") + colunas.join(QStringLiteral(", ")) + u' ' +
           DeRetencoes(opcoes.RetencaoPelaFicha) +
           QStringLiteral(
               "JOIN DESSUB PARC ON PARC.PKEMP = REC.PKEMP AND PARC.NUMSUB = REC.NUMSUB AND PARC.DB = REC.DB "
               "JOIN SUBORD PARCPAG ON PARCPAG.PKEMP = PARC.PKEMP AND PARCPAG.NUMSUB = PARC.NUMSUB AND "
               "PARCPAG.DB "
               "= PARC.DB JOIN ORDPAG PAG ON PAG.ORDPG = PARCPAG.ORDPG AND PAG.DB = PARCPAG.DB "
               "LEFT JOIN DESSUB PARCORIG ON PARCORIG.PKEMP = PARC.PKEMP AND PARCORIG.NUMSUB = PARC.NUMSUBA "
               "AND "
               "PARCORIG.DB = PARC.DB LEFT JOIN SUBORD PARCPAGORIG ON PARCPAGORIG.PKEMP = PARCORIG.PKEMP AND "
               "PARCPAGORIG.NUMSUB = PARCORIG.NUMSUB AND PARCPAGORIG.DB = PARCORIG.DB LEFT JOIN ORDPAG "
               "PAGORIG ON "
               "PAGORIG.ORDPG = PARCPAGORIG.ORDPG AND PAGORIG.DB = PARCPAGORIG.DB LEFT JOIN RECEIT RECORIG "
               "ON "
               "RECORIG.PKEMP = PARCPAGORIG.PKEMP AND RECORIG.NUMSUB = PARCPAGORIG.NUMSUB AND RECORIG.FICHA "
               "= "
               "REC.FICHA AND RECORIG.DB = REC.DB "
               "WHERE REC.VAREC < 0 AND FICREC.EMPRESA IN (%1) AND EXTRACT(MONTH FROM REC.DTLAN) = :MES")
               .arg(ents);
}

// ---- AOP by settlements

// The annulments (records "10"): a refund or an advance (B) by the related commitment's first paid
// installment, whatever its document text, with the annulled installment's number (0 in B); an
// extra-budget one under its own commitment. VLOP is what the annulled order paid of the commitment.
QString SqlAnulacoesPorLiquidacao(const QString &ents, const TOpcoesPagamentos &opcoes) {
    QList<TRamoSql> ramos;
    for (TRamo r : kRamosAnulacao) {
        const bool da = r == TRamo::Devolucao;
        TColunas c =
            ChaveAnulacao(r, da ? QStringLiteral("EMP.PKEMPA") : QStringLiteral("RATPAG.PKEMP"), false, true);
        c << DadosAnulacao(r, opcoes);
        c << TColuna{da ? "CAST(0 AS INTEGER)" : "PARC.NUMSUBA", "NUMSUBA"};
        ramos << TRamoSql{
            c, "RATPAG.VALOR * -1", "VLANULADOOP",
            DeAnulacoes(r, ents, UnidadeAnulacao(r, true).second + Credor(r), false, kAdiantamentos)};
    }
    return ComRegras(
        QStringLiteral(
            "SELECT U.*, (SELECT COALESCE(SUM(R.VALOR), 0) FROM RATEIO_PAGAMENTO R WHERE R.PKEMP = "
            "U.PKEMP AND R.ORDPG = U.ORDPG_ANT AND R.DB = U.DB AND R.VALOR > 0) AS VLOP FROM (") +
            Uniao(ramos) +
            QStringLiteral(") U ORDER BY U.NROP, U.NROEMPENHO, U.DOTORIGP2001, U.DTANULACAO, U.NRANULACAOOP, "
                           "U.ORDPG, U.PKEMP"),
        opcoes);
}

// The bank documents of the annulments with their sources (records "12" and "13" from one row), told by
// their texts: the annulment's own apportionment on its account; the zero-value documents of the
// settlement orders (COMP = 'S', value 0, discount below 0) of annulling installments; a refund's
// on the commitment's credit order account.
QString SqlDocumentosPorAnulacao(const QString &ents, const TOpcoesPagamentos &opcoes) {
    QList<TRamoSql> ramos;
    const QString contaDoRateio =
        QStringLiteral("JOIN DESCON_DETALHE CTADET ON CTADET.CONTA = RATPAG.CONTA AND CTADET.CONTAD = "
                       "RATPAG.CONTAD AND CTADET.DB = RATPAG.DB ") +
        kJuncaoConta;
    for (TRamo r : kRamosAnulacao) {
        const bool da = r == TRamo::Devolucao;
        TColunas c = ChaveAnulacao(r, QStringLiteral("RATPAG.PKEMP"), true);
        c << Conta(opcoes);
        c << TColunas{{"RATPAG.CHEQN", "NRDOCUMENTO"},
                      {TipoDocumento("PAGORIG", opcoes.ComPix), "TIPODOCUMENTO"},
                      {"CAST(PAGORIG.DTPAG AS DATE)", "DTEMISSAO"}};
        c << Fontes();
        const QString juncao =
            UnidadeAnulacao(r).second +
            (da ? QStringLiteral(
                      "JOIN ORDCRE ON ORDCRE.ORDCRE = EMP.ORDCRE AND ORDCRE.DB = EMP.DB "
                      "JOIN DESCON_DETALHE CTADET ON CTADET.CONTA = ORDCRE.CONTA AND CTADET.CONTAD = "
                      "ORDCRE.CONTAD AND CTADET.DB = ORDCRE.DB ") +
                      kJuncaoConta
                : contaDoRateio);
        ramos << TRamoSql{c, "RATPAG.VALOR * -1", "VLANULADO",
                          DeAnulacoes(r, ents, juncao, da, kAdiantamentos) +
                              QStringLiteral("AND UPPER(RATPAG.CHEQN) NOT LIKE '%DESCON%' ")};
    }
    // the settlement orders' documents, each under the order it annuls through the installment
    TColunas c{
        {"PAG.ORDPG", "ORDPG"}, {"FIC.EMPRESA", "EMPRESA"}, {"SUB.PKEMP", "PKEMP"}, {"SUB.NUMSUB", "NUMSUB"}};
    c << Dotacao(TRamo::Orcamentario, UnidadeDetalhe(TRamo::Orcamentario).first);
    c << TColunas{{"EMP.NEMPG", "NROEMPENHO"},
                  {"PAGORIG.ORDPGSEQ", "NROP"},
                  {"CAST(CHQ.DTLAN AS DATE)", "DTANULACAO"},
                  {"PAG.ORDPGSEQ", "NRANULACAOOP"}};
    c << Conta(opcoes);
    c << TColunas{{"CHQ.CHEQN", "NRDOCUMENTO"},
                  {TipoDocumento("PAG", opcoes.ComPix), "TIPODOCUMENTO"},
                  {"CAST(CHQ.DTLAN AS DATE)", "DTEMISSAO"}};
    c << Fontes();
    TRamoSql quitacao{
        c, "CHQ.VALOR * -1", "VLANULADO",
        QStringLiteral(
            "FROM CHEQORD CHQ JOIN ORDPAG PAG ON PAG.ORDPG = CHQ.ORDPG AND PAG.DB = CHQ.DB "
            "JOIN SUBORD SUB ON SUB.ORDPG = PAG.ORDPG AND SUB.DB = PAG.DB "
            "JOIN DESSUB PARC ON PARC.PKEMP = SUB.PKEMP AND PARC.NUMSUB = SUB.NUMSUB AND PARC.DB = SUB.DB "
            "JOIN SUBORD SUBA ON SUBA.PKEMP = PARC.PKEMP AND SUBA.NUMSUB = PARC.NUMSUBA AND SUBA.DB = "
            "PARC.DB "
            "JOIN ORDPAG PAGORIG ON PAGORIG.ORDPG = SUBA.ORDPG AND PAGORIG.DB = SUBA.DB "
            "JOIN DESPES EMP ON EMP.PKEMP = PARC.PKEMP AND EMP.DB = PARC.DB "
            "JOIN DESDIS FIC ON FIC.FICHA = EMP.FICHA AND FIC.DB = EMP.DB "
            "JOIN TABEMPRESA UNG ON UNG.EMPRESA = FIC.EMPRESA ") +
            UnidadeDetalhe(TRamo::Orcamentario).second +
            QStringLiteral(
                "JOIN DESCON_DETALHE CTADET ON CTADET.CONTA = CHQ.CONTA AND CTADET.CONTAD = CHQ.CONTAD AND "
                "CTADET.DB = CHQ.DB JOIN DESCON CTA ON CTA.CONTA = CTADET.CONTA AND CTA.DB = CTADET.DB "
                "LEFT JOIN TABUNIDADE UNOCTA ON UNOCTA.CODLO = CTA.CODLOCC "
                "LEFT JOIN TIPO_DOC_FINANCEIRO TDF ON TDF.CODIGO = CHQ.TIPODOCFINAN "
                "WHERE COALESCE(CHQ.CHEQN, '0') NOT LIKE '%DESCON%' AND FIC.EMPRESA IN (%1) AND "
                "EXTRACT(MONTH FROM PAG.DTPAG) = :MES AND PAG.COMP = 'S' AND PAG.VALOR = 0 AND PAG.DESCO < 0 "
                "AND CHQ.VALOR = 0 AND PARC.VADEM < 0 AND UPPER(FIC.EXTRA) = 'N' ")
                .arg(ents)};
    quitacao.condicaoSoma.clear();
    ramos.insert(1, quitacao);
    // the branches in turn, each in the order of its columns (the court codes of organ and units as
    // numbers): an installment's documents by their account's unit and bank codes before their texts
    QStringList ordem{QStringLiteral("U.RAMO")};
    for (const TColuna &coluna : ramos.first().colunas)
        ordem << (coluna.nome.startsWith(QLatin1String("CODORGAO")) ||
                          coluna.nome.startsWith(QLatin1String("CODUNIDADE"))
                      ? QStringLiteral("CAST(U.%1 AS INTEGER)").arg(coluna.nome)
                      : QStringLiteral("U.") + coluna.nome);
    for (int i = 0; i < ramos.size(); ++i)
        ramos[i].colunas << TColuna{QStringLiteral("CAST(%1 AS INTEGER)").arg(i), "RAMO"};
    return ComRegras(Uniao(ramos, ordem.join(QStringLiteral(", "))), opcoes);
}

// The number and value of the annulments' document texts, per commitment: the month's non-positive
// payments of the text, their sign turned; a text the month has no such payment of, the paying documents
// of the earlier months, as they paid (what the annulment takes back, so positive as well).
QString SqlValoresDocumentosAnulados(const QString &ents, bool anteriores) {
    if (!anteriores)
        return QStringLiteral("SELECT RATPAG.CHEQN, RATPAG.PKEMP, SUM(RATPAG.VALOR) * -1 AS VLRDOCUMENTO "
                              "FROM RATEIO_PAGAMENTO RATPAG JOIN ORDPAG PAG ON PAG.ORDPG = RATPAG.ORDPG AND "
                              "PAG.DB = RATPAG.DB "
                              "JOIN DESPES EMP ON EMP.PKEMP = RATPAG.PKEMP AND EMP.DB = RATPAG.DB "
                              "JOIN DESDIS FIC ON FIC.FICHA = EMP.FICHA AND FIC.DB = EMP.DB "
                              "WHERE RATPAG.VALOR <= 0 AND EXTRACT(MONTH FROM RATPAG.DTLAN) = :MES AND "
                              "RATPAG.EMPRESA IN "
                              "(%1) AND RATPAG.CHEQN IS NOT NULL GROUP BY RATPAG.CHEQN, RATPAG.PKEMP")
            .arg(ents);
    return QStringLiteral("SELECT CHQ.CHEQN, EMP.PKEMP, SUM(CHQ.VALOR) AS VLRDOCUMENTO "
                          "FROM CHEQORD CHQ JOIN ORDPAG PAG ON PAG.ORDPG = CHQ.ORDPG AND PAG.DB = CHQ.DB "
                          "JOIN SUBORD SUB ON SUB.ORDPG = PAG.ORDPG AND SUB.DB = PAG.DB "
                          "JOIN DESPES EMP ON EMP.PKEMP = SUB.PKEMP AND EMP.DB = SUB.DB "
                          "JOIN DESDIS FIC ON FIC.FICHA = EMP.FICHA AND FIC.DB = EMP.DB "
                          "WHERE CHQ.VALOR >= 0 AND EXTRACT(MONTH FROM CHQ.DTLAN) < :MES AND FIC.EMPRESA IN "
                          "(%1) AND CHQ.CHEQN IS NOT NULL GROUP BY CHQ.CHEQN, EMP.PKEMP")
        .arg(ents);
}

// ---------------------------------------------------------------- records

QString Texto(IFSQuery &q, const char *campo) {
    return q.FieldByName(QLatin1String(campo)).AsString();
}

QString Seq(TDmArqsBase &g) {
    return g.FormataCampo("N", QString::number(g.Seq), 6, "sequencial");
}

QString Valor(TDmArqsBase &g, IFSQuery &q, const char *campo) {
    return g.FormataCampo("V", Texto(q, campo), 13, QLatin1String(campo));
}

QString Data(TDmArqsBase &g, IFSQuery &q, const char *campo) {
    return g.FormataCampo("DSBARRA", Texto(q, campo), 8, QLatin1String(campo));
}

// Fields 2 to 9: classification and original dotation.
QString CamposDotacao(TDmArqsBase &g, IFSQuery &q) {
    return Junta({g.FormataCampo("N", Texto(q, "CODPROGRAMA"), 4, "CodPrograma"),
                  g.FormataCampo("N", Texto(q, "CODORGAO"), 2, "CodOrgao"),
                  g.FormataCampo("N", Texto(q, "CODUNIDADE"), 2, "CodUnidade"),
                  g.FormataCampo("N", Texto(q, "CODFUNCAO"), 2, "CodFuncao"),
                  g.FormataCampo("N", Texto(q, "CODSUBFUNCAO"), 3, "CodSubFuncao"),
                  g.FormataCampo("N", Texto(q, "NROPROJATIV"), 4, "nroProjativ"),
                  g.FormataCampo("N", Texto(q, "ELEMENTODESPESA"), 8, "ElementoDespesa"),
                  g.FormataCampo("N", Texto(q, "DOTORIGP2001"), 21, "DotOrigP2001")});
}

// The bank account of records "12" and "13": unit, bank, agency, account, digit, type and document.
QString CamposConta(TDmArqsBase &g, IFSQuery &q) {
    return Junta({g.FormataCampo("N", Texto(q, "CODUNIDADEFINANCEIRO"), 2, "codUnidadeFinanceiro"),
                  g.FormataCampo("N", Texto(q, "BANCO"), 3, "banco"),
                  g.FormataCampo("N", Texto(q, "AGENCIA"), 4, "agencia"),
                  g.FormataCampo("N", Texto(q, "CONTA"), 12, "conta"),
                  g.FormataCampo("S", Texto(q, "DVCONTA"), 1),
                  g.FormataCampo("N", Texto(q, "TIPOCONTA"), 2, "tipoconta"),
                  g.FormataCampo("N", Texto(q, "NRDOCUMENTO"), 15, "NrDocumento")});
}

// Source of funds of a bank document: the group read as an integer (empty as 0), "00" for code 869,
// else the code, then the binding group; `comoGravada`: the three as stored, joined.
QString FonteDocumento(IFSQuery &q, bool comoGravada = false) {
    if (comoGravada)
        return Texto(q, "FONGRUPO") + Texto(q, "FONCODIGO") + Texto(q, "VINGRUPO");
    return CodigoFonte(q.FieldByName("FONGRUPO").Value(), q.FieldByName("FONCODIGO").Value(),
                       q.FieldByName("VINGRUPO").Value());
}

// A detail query narrowed to the rows whose columns hold the given texts (never a filter text built
// from the values) and stood on its first such row.
using TTermos = QList<std::pair<QString, QString>>;
void Filtra(IFSQuery &q, const TTermos &termos) {
    QStringList campos, valores;
    for (const auto &[campo, valor] : termos) {
        campos << campo;
        valores << valor;
    }
    q.DataSet().SetFilterKey(campos, valores);
    q.DataSet().SetFilterPredicate({});
    q.SetFiltered(true);
    q.First();
}

// Terms of the detail filters from a master row: the classification (the unit and the dotation only
// when the master has them), then the named columns (detail name, master name).
TTermos Termos(IFSQuery &m, const QStringList &antes, const QList<std::pair<QString, QString>> &depois,
               bool comDotacao = false, bool unidadeOpcional = true) {
    TTermos t;
    for (const QString &c : antes)
        t.append({c, m.FieldByName(c).AsString()});
    for (const char *c : {"CODPROGRAMA", "CODORGAO", "CODUNIDADE", "CODFUNCAO", "CODSUBFUNCAO", "NROPROJATIV",
                          "ELEMENTODESPESA", "DOTORIGP2001"}) {
        const QString v = m.FieldByName(QLatin1String(c)).AsString();
        const bool opcional =
            (unidadeOpcional && qstrcmp(c, "CODUNIDADE") == 0) || qstrcmp(c, "DOTORIGP2001") == 0;
        if (opcional && v.trimmed().isEmpty())
            continue;
        if (qstrcmp(c, "DOTORIGP2001") == 0 && !comDotacao)
            continue;
        t.append({QLatin1String(c), v});
    }
    for (const auto &[detalhe, mestre] : depois)
        t.append({detalhe, m.FieldByName(mestre).AsString()});
    return t;
}

// Terms of the sources of a bank document (record "13"), from its record "12" row: the classification,
// commitment, order (of an annulment also its date and number), account and document; not the order
// key. An annulment's unit is always compared.
TTermos TermosFonte(IFSQuery &documento, bool anulacao) {
    QList<std::pair<QString, QString>> colunas;
    QStringList nomes{"NROEMPENHO", "NROP"};
    if (anulacao)
        nomes << QStringList{"DTANULACAO", "NRANULACAOOP"};
    nomes << QStringList{"CODUNIDADEFINANCEIRO", "BANCO",        "AGENCIA", "CONTA", "DVCONTA", "TIPOCONTA",
                         "NRDOCUMENTO",          "TIPODOCUMENTO"};
    for (const QString &n : nomes)
        colunas.append({n, n});
    return Termos(documento, {}, colunas, true, !anulacao);
}

// The writer's query objects are closed however it ends, with the payroll datasets.
struct TConsultas {
    TDmArqsBase &g;
    QList<std::shared_ptr<IFSQuery>> q;
    TConsultas(TDmArqsBase &gerador, int n) : g(gerador) {
        for (int i = 0; i < n; ++i)
            q << TFSQueryFactory::Query(g.Conexao());
    }
    ~TConsultas() {
        for (auto &c : q) {
            c->DataSet().SetFilterPredicate({});
            c->Close();
        }
        g.FechaConsultasFolha();
    }
    IFSQuery &operator[](int i) { return *q[i]; }
};

// Fields 2 to 13 of an AOP record: the row's classification, commitment and annulled order (`nrop`),
// the annulment's date and number.
QString InicioAnulacao(TDmArqsBase &g, IFSQuery &q, const char *nrop, const QString &numero) {
    return Junta({CamposDotacao(g, q), g.FormataCampo("N", Texto(q, "NROEMPENHO"), 6, "NroEmpenho"),
                  g.FormataCampo("N", Texto(q, nrop), 6, "NrOP"), Data(g, q, "DTANULACAO"),
                  g.FormataCampo("N", numero, 3, "NrAnulacaoOP")});
}

// Writes the record "10" of an annulment.
void GravaAnulacao10(TDmArqsBase &g, IFSQuery &anuls, const QString &numero) {
    const QString tipoCredor = Texto(anuls, "TIPOCREDOR").trimmed();
    TRegistroFixo(g)
        .Anexa("N", "10", 2)
        .Anexa(CamposDotacao(g, anuls))
        .Anexa("N", Texto(anuls, "NROEMPENHO"), 6, "NroEmpenho")
        .Anexa("N", Texto(anuls, "NROP"), 6, "NroOP")
        .Anexa(Data(g, anuls, "DTANULACAO"))
        .Anexa("N", numero, 3, "NrAnulacaoOP")
        .Anexa("N", Texto(anuls, "TIPOOP"), 1, "TipoOP")
        .Anexa(Data(g, anuls, "DTINSCRICAO"))
        .Anexa(Data(g, anuls, "DTEMISSAO"))
        .Anexa(Valor(g, anuls, "VLOP"))
        .Anexa(Valor(g, anuls, "VLANULADOOP"))
        .Anexa("S", Texto(anuls, "NOMECREDOR"), 50)
        .Anexa("N", QString::number(StrToIntDef(tipoCredor, 0)), 1, "TipoCredor")
        .Anexa("N", Texto(anuls, "CPFCNPJ"), 14, "CPFCNPJ")
        .Anexa("S", Texto(anuls, "PRODU"), 200)
        .Anexa("N", Texto(anuls, "NREXTRAORCAMENTARIA"), 6, "NrExtraOrcamentaria")
        .Anexa(Seq(g))
        .Grava();
}

// Writes a record "11": a settlement of the annulled payment.
void GravaAnulacao11(TDmArqsBase &g, IFSQuery &liqs, const QString &numero) {
    TRegistroFixo(g)
        .Anexa("N", "11", 2)
        .Anexa(InicioAnulacao(g, liqs, "NROP", numero))
        .Anexa("N", Texto(liqs, "NRLIQUIDACAO"), 6, "NrLiquidacao")
        .Anexa(Data(g, liqs, "DTLIQUIDACAO"))
        .Anexa(Valor(g, liqs, "VLVINCULOADOOP"))
        .Anexa("S", QString(), 287)
        .Anexa(Seq(g))
        .Grava();
}

// Writes a record "13": the source of an annulled document.
void GravaAnulacao13(TDmArqsBase &g, IFSQuery &fontes, const QString &numero, bool fonteComoGravada) {
    g.codFontRecursos = FonteDocumento(fontes, fonteComoGravada);
    TRegistroFixo(g)
        .Anexa("N", "13", 2)
        .Anexa(InicioAnulacao(g, fontes, "NROP", numero))
        .Anexa(CamposConta(g, fontes))
        .Anexa("N", g.codFontRecursos, 6, "codFontRecursos")
        .Anexa(Valor(g, fontes, "VLANULADO"))
        .Anexa("S", QString(), 256)
        .Anexa(Seq(g))
        .Grava();
}

// Writes a record "14": an annulled retention.
void GravaAnulacao14(TDmArqsBase &g, IFSQuery &rets, const QString &numero) {
    TRegistroFixo(g)
        .Anexa("N", "14", 2)
        .Anexa(InicioAnulacao(g, rets, "NROOP", numero))
        .Anexa("N", Texto(rets, "TIPOLANCAMENTO"), 2, "TipoLancamento")
        .Anexa(Valor(g, rets, "VALOR"))
        .Anexa("N", Texto(rets, "NREXTRAORCAMENTARIA"), 6, "nrExtraOrcamentaria")
        .Anexa("S", QString(), 293)
        .Anexa(Seq(g))
        .Grava();
}

// The annulment numbers: one more than the previous annulment's when it annuls the same order number
// of the same commitment number on the same date, else 1.
class TNumeroAnulacao {
public:
    QString Proximo(IFSQuery &anuls) {
        const QString mesmaOrdem =
            Texto(anuls, "NROP") + u'|' + Texto(anuls, "NROEMPENHO") + u'|' + Texto(anuls, "DTANULACAO");
        m_numero = mesmaOrdem == m_anterior ? m_numero + 1 : 1;
        m_anterior = mesmaOrdem;
        return QString::number(m_numero);
    }

private:
    int m_numero = 0;
    QString m_anterior;
};

// The annulment numbers written into SUBORD, bound, in one transaction that only `Conclui` at the
// file's end commits: a cancelled or failed file leaves them as they were. They are written under the
// session as it stands (the audit log and the journal lock are not switched for them). Nothing is
// opened for a month without annulments.
class TGravacaoAnulacoes {
public:
    TGravacaoAnulacoes(TDmArqsBase &g, bool haAnulacoes) : m_g(g) {
        if (haAnulacoes)
            m_transacao.emplace(*g.Conexao(), TPontoSalvamento::Sim);
    }
    void Grava(const QString &numero, const QVariant &ordpg, const QVariant &pkemp, const QVariant &db) {
        m_g.Conexao()->ExecSQL(
            QStringLiteral("UPDATE SUBORD SET ORDPGTCE = :N WHERE ORDPG = :O AND PKEMP = :P AND DB = :DB"),
            {{"N", numero}, {"O", ordpg}, {"P", pkemp}, {"DB", db}});
    }
    void Conclui() {
        if (m_transacao)
            m_transacao->Commit();
    }

private:
    TDmArqsBase &m_g;
    std::optional<TTransacaoEscopo> m_transacao;
};

// AOP with every detail record under the settlements of the annulment (file already open). The
// numbers go into SUBORD only with the whole file: a cancelled or failed file leaves them as they were.
void AnulacoesPorLiquidacao(TDmArqsBase &g, const QString &mes, const TOpcoesPagamentos &opcoes) {
    QVariantMap p;
    const QString ents = ParametrosMensal(g, mes, p);
    TConsultas c(g, 5);
    IFSQuery &anuls = c[0], &liqs = c[1], &docs = c[2], &rets = c[3];
    AbreConsultaFS(anuls, ComContaExtra(SqlAnulacoesPorLiquidacao(ents, opcoes), opcoes), p);
    AbreConsultaFS(liqs, ComContaExtra(ComRegras(SqlLiquidacoesAnuladas(ents, true), opcoes), opcoes), p);
    AbreConsultaFS(docs, ComContaExtra(SqlDocumentosPorAnulacao(ents, opcoes), opcoes), p);
    // the annulled retentions of one installment in the order of the entries they reverse
    AbreConsultaFS(rets,
                   QStringLiteral("SELECT * FROM (") + ComRegras(SqlRetencoesAnuladas(ents, opcoes), opcoes) +
                       QStringLiteral(") R ORDER BY R.ORDPG, R.NUMSUB, R.NREXTRAORCAMENTARIA, R.VALOR"),
                   p);
    // number and value of each document text per commitment: the month's, else the earlier months'
    using TValores = QHash<QString, QHash<QString, QString>>;
    TValores doMes, anteriores;
    for (auto [valores, antes] : {std::pair<TValores *, bool>{&doMes, false}, {&anteriores, true}}) {
        IFSQuery &v = c[4];
        AbreConsultaFS(v, SqlValoresDocumentosAnulados(ents, antes), p);
        for (v.First(); !v.Eof(); v.Next())
            (*valores)[Texto(v, "CHEQN")].insert(Texto(v, "PKEMP"), Texto(v, "VLRDOCUMENTO"));
        v.Close();
    }

    TGravacaoAnulacoes gravacao(g, !anuls.IsEmpty());
    TNumeroAnulacao numeros;
    for (anuls.First(); !anuls.Eof(); anuls.Next()) {
        const QString nAnulacao = numeros.Proximo(anuls);
        const bool extra = Texto(anuls, "TIPOOP") == u"9";
        // only an annulment of an installment stamps the installments of its order and commitment
        if (StrToIntDef(Texto(anuls, "NUMSUBA"), 0) != 0)
            gravacao.Grava(nAnulacao, anuls.FieldByName("ORDPG").Value(), anuls.FieldByName("PKEMP").Value(),
                           anuls.FieldByName("DB").Value());
        GravaAnulacao10(g, anuls, nAnulacao);
        // the settlements of this annulment only, not of the order's other annulments of the commitment
        // (another annulled order's or another day's)
        const TTermos daAnulacao{{"ORDPG", Texto(anuls, "ORDPG")},
                                 {"PKEMP", Texto(anuls, "PKEMP")},
                                 {"NROP", Texto(anuls, "NROP")},
                                 {"DTANULACAO", Texto(anuls, "DTANULACAO")},
                                 {"NRANULACAOOP", Texto(anuls, "NRANULACAOOP")}};
        for (Filtra(liqs, daAnulacao); !liqs.Eof(); liqs.Next()) {
            if (StrToIntDef(Texto(liqs, "NROEMPENHO"), 0) != 0)
                GravaAnulacao11(g, liqs, nAnulacao);
            const TTermos parcela{{"ORDPG", Texto(liqs, "ORDPG")},
                                  {"PKEMP", Texto(liqs, "PKEMP")},
                                  {"NUMSUB", Texto(liqs, "NUMSUB")}};
            for (Filtra(docs, parcela); !docs.Eof(); docs.Next()) {
                const QString texto = Texto(docs, "NRDOCUMENTO");
                const TValores &valores = doMes.contains(texto) ? doMes : anteriores;
                const auto achado = valores.value(texto);
                const auto valor = achado.constFind(Texto(docs, "PKEMP"));
                const bool tem = valor != achado.cend();
                TRegistroFixo(g)
                    .Anexa("N", "12", 2)
                    .Anexa(InicioAnulacao(g, docs, "NROP", nAnulacao))
                    .Anexa("N", Texto(docs, "CODUNIDADEFINANCEIRO"), 2, "codUnidadeFinanceiro")
                    .Anexa("N", Texto(docs, "BANCO"), 3, "banco")
                    .Anexa("N", Texto(docs, "AGENCIA"), 4, "agencia")
                    .Anexa("N", Texto(docs, "CONTA"), 12, "conta")
                    .Anexa("S", Texto(docs, "DVCONTA"), 1)
                    .Anexa("N", Texto(docs, "TIPOCONTA"), 2, "tipoconta")
                    .Anexa("N", tem ? texto : QString(), 15, "NrDocumento")
                    .Anexa("N", Texto(docs, "TIPODOCUMENTO"), 2, "TipoDocumento")
                    .Anexa("V", tem ? *valor : QString(), 13, "VlrDocumento")
                    .Anexa(Data(g, docs, "DTEMISSAO"))
                    .Anexa(Valor(g, docs, "VLANULADO"))
                    .Anexa("S", QString(), 239)
                    .Anexa(Seq(g))
                    .Grava();
                // one source record per document, from the same row
                GravaAnulacao13(g, docs, nAnulacao, opcoes.FonteComoGravada);
            }
            if (!extra)
                for (Filtra(rets, parcela); !rets.Eof(); rets.Next())
                    GravaAnulacao14(g, rets, nAnulacao);
        }
    }
    g.FechaArquivo(383);
    gravacao.Conclui();
}

} // namespace

void GeraMensalOPS(TDmArqsBase &g, const QString &mes) {
    GeraMensalOPS(g, mes, TOpcoesPagamentos());
}

void GeraMensalOPS(TDmArqsBase &g, const QString &mes, const TOpcoesPagamentos &opcoes) {
    const QString nome = NomeArquivoMensal(g, QStringLiteral("OPS"), mes);
    ExecutaEscritor(g, nome, [&] {
        // payments are read with columns of a later table definition
        if (opcoes.ExigeVersaoTabelas &&
            g.Conexao()
                ->ExecSQLScalar(
                    QStringLiteral("SELECT FIRST 1 NROSCRIPT FROM VERSAO WHERE NROSCRIPT > 18647"))
                .isNull()) {
            ::ExibeMensagem(QStringLiteral("Atualizar Definição das Tabelas (TABDEF)"),
                            TMsgDlgType::mtInformation, mbOK);
            return;
        }
        g.AbreArquivo(nome);
        QVariantMap p;
        const QString ents = ParametrosMensal(g, mes, p);
        TConsultas c(g, 5);
        IFSQuery &ordens = c[0], &liqs = c[1], &docs = c[2], &fontes = c[3], &rets = c[4];
        AbreConsultaFS(ordens, ComFlagsDaOrdem(ComRegras(SqlOrdens(ents, opcoes), opcoes), opcoes), p);
        AbreConsultaFS(liqs, ComFlagsDaOrdem(ComRegras(SqlLiquidacoes(ents, opcoes), opcoes), opcoes), p);
        AbreConsultaFS(
            docs,
            ComTextoNuloSemDesconto(ComFlagsDaOrdem(SqlDocumentos(ents, false, opcoes), opcoes), opcoes), p);
        AbreConsultaFS(
            fontes,
            ComTextoNuloSemDesconto(ComFlagsDaOrdem(SqlDocumentos(ents, true, opcoes), opcoes), opcoes), p);
        AbreConsultaFS(rets,
                       ComFlagsDaOrdem(ComRegras(SqlRetencoes(ents, opcoes.DetalhesPorEmpenho,
                                                              opcoes.UnidadeAnteriorDoResto),
                                                 opcoes),
                                       opcoes),
                       p);
        // the value of each document text, when the documents are told by their texts
        QHash<QString, QString> valorDocumento;
        if (opcoes.DocumentoPeloTexto) {
            auto v = TFSQueryFactory::Query(g.Conexao());
            AbreConsultaFS(*v, SqlValoresDocumentos(ents), p);
            for (v->First(); !v->Eof(); v->Next())
                valorDocumento.insert(Texto(*v, "CHEQN"), Texto(*v, "VLRDOCUMENTO"));
            v->Close();
        }
        // the person responsible for payments whose mandate reaches into the month
        const auto responsavel =
            ResponsaveisDoMes(g, QStringLiteral("RESP_PAG"), ents, p, !opcoes.ResponsavelPagamentoComoGravado);
        const QStringList elementosFolha = ElementosFolha();

        for (ordens.First(); !ordens.Eof(); ordens.Next()) {
            const bool extra = Texto(ordens, "TIPOOP") == u"9";
            const QString nroOP = Texto(ordens, "NROOP"), nroEmpenho = Texto(ordens, "NROEMPENHO");
            const QString tipoCredor = Texto(ordens, "TIPOCREDOR").trimmed();
            const bool semUnidade = Texto(ordens, "CODUNIDADE").trimmed().isEmpty() ||
                                    (opcoes.ExtraSemUnidadeAvisada && Texto(ordens, "EXTRASEMUNIDADE") == u"1");
            if (opcoes.CampoFolha && semUnidade)
                g.GravaLog(QStringLiteral("M.OPS.0001"), QStringLiteral("Campo \"Unidade\" Inválido"),
                           QStringLiteral("E"), g.Arq,
                           QStringLiteral("Código da Unidade não informado. Ordem de pagamento número ") +
                               nroOP,
                           QStringLiteral("Entre no Vazadu Zorodi > Conta Corrente > Ordem de Pagamento > "
                                          "Manutenção > Localize a Ordem de pagamento número ") +
                               nroOP +
                               QStringLiteral(" e verifique se foi informada a unidade para a ficha do "
                                              "empenho pago"),
                           g.Seq);
            QString idFolha;
            const QString elemento = Texto(ordens, "ELEMENTO");
            if (opcoes.CampoFolha && elementosFolha.contains(elemento)) {
                if (g.temIntegracaoTasmor)
                    idFolha =
                        g.BuscaIdsFolha(Texto(ordens, "EMPRESA"), nroEmpenho, Texto(ordens, "FOLHA_CTRL_ID"),
                                        QStringLiteral("IDEXECUCAOORCAMENTARIAZUV"), g.Exerc, mes);
                if (opcoes.IdFolhaDoCadastro ? !g.temIntegracaoTasmor : idFolha.trimmed().isEmpty())
                    idFolha = Texto(ordens, "IDFOLHAGRAVADO");
                if (idFolha.trimmed().isEmpty())
                    g.GravaLog(
                        QStringLiteral("M.OPS00007"),
                        QStringLiteral("Campo \"idColare da Execução Orçamentária da Folha de Pagamento\" "
                                       "inválido"),
                        QStringLiteral("E"), g.Arq,
                        QStringLiteral("O ID COLARE ") + idFolha +
                            QStringLiteral(
                                " informado não é válido por algum dos seguintes motivos: não existe OU "
                                "pertence a outro município OU não se refere a um envio de Execução "
                                "Orçamentária da Folha de Pagamento do Sistema COLARE. Para o elemento "
                                "de despesa ") +
                            elemento +
                            QStringLiteral(
                                " é obrigatório informar um ID válido de Execução Orçamentária da Folha "
                                "de Pagamento enviada no Sistema COLARE."),
                        QStringLiteral(
                            "Verifique se as informações de Liquidação e/ou Pagamento do Empenho ") +
                            nroEmpenho + QStringLiteral(" foram enviadas ao COLARE no sistema Tasmor!"),
                        g.Seq);
            }
            const auto resp = responsavel.value(Texto(ordens, "EMPRESA"));
            TRegistroFixo(g)
                .Anexa("N", "10", 2)
                .Anexa(CamposDotacao(g, ordens))
                .Anexa("N", nroEmpenho, 6, "NroEmpenho")
                .Anexa("N", nroOP, 6, "NroOP")
                .Anexa("N", Texto(ordens, "TIPOOP"), 1, "TipoOP")
                .Anexa(extra ? g.FormataCampo("S", QStringLiteral("00000000"), 8)
                             : Data(g, ordens, "DTINSCRICAO"))
                .Anexa(Data(g, ordens, "DTEMISSAO"))
                .Anexa(Valor(g, ordens, "VLOP"))
                .Anexa("S", Texto(ordens, "NOMECREDOR"), 50)
                .Anexa("N",
                       tipoCredor.isEmpty() ? QStringLiteral("0")
                                            : QString::number(StrToIntDef(tipoCredor, 0)),
                       1, "TipoCredor")
                .Anexa("N", Texto(ordens, "CPFCNPJ"), 14, "CPFCNPJ")
                .Anexa("S",
                       opcoes.DescricaoSemAcentos ? RemoveAcentos(Texto(ordens, "PRODU"))
                                                  : Texto(ordens, "PRODU"),
                       200)
                .Anexa("N", resp.first, 11, "CPFRESPPAG")
                .Anexa("S", resp.second, 50)
                .Anexa("N", Texto(ordens, "NREXTRAORCAMENTARIA"), 6, "NrExtraOrcamentaria")
                .Anexa(opcoes.CampoFolha ? g.FormataCampo("N", idFolha, 15, "idFolha") : QString())
                .Anexa(Seq(g))
                .Grava();
            // without the payroll field every record is that much shorter
            const int menos = opcoes.CampoFolha ? 0 : 15;

            const bool unidadeOpcional = opcoes.UnidadeOpcionalNosFiltros;
            // the details of the order and commitment, or of the order's classification
            const TTermos porEmpenho =
                opcoes.DetalhesPorEmpenho
                    ? TTermos{{"ORDPG", Texto(ordens, "ORDPG")}, {"PKEMP", Texto(ordens, "PKEMP")}}
                    : TTermos{};
            const TTermos chave =
                opcoes.DetalhesPorEmpenho
                    ? porEmpenho
                    : Termos(ordens, {"ORDPG"}, {{"NROEMPENHO", "NROEMPENHO"}, {"NROP", "NROOP"}}, false,
                             unidadeOpcional);
            if (!extra)
                for (Filtra(liqs, chave); !liqs.Eof(); liqs.Next())
                    TRegistroFixo(g)
                        .Anexa("N", "11", 2)
                        .Anexa(CamposDotacao(g, liqs))
                        .Anexa("N", Texto(liqs, "NROEMPENHO"), 6, "NroEmpenho")
                        .Anexa("N", Texto(liqs, "NROP"), 6, "NrOP")
                        .Anexa("N", Texto(liqs, "NRLIQUIDACAO"), 6, "NrLiquidacao")
                        .Anexa(Data(g, liqs, "DTLIQUIDACAO"))
                        .Anexa(Valor(g, liqs, "VLLIQUIDACAO"))
                        .Anexa(Valor(g, liqs, "VLVINCULOADOOP"))
                        .Anexa("S", QString(), 337 - menos)
                        .Anexa(Seq(g))
                        .Grava();
            for (Filtra(docs, chave); !docs.Eof(); docs.Next()) {
                const QString inicio = Junta({CamposDotacao(g, docs),
                                              g.FormataCampo("N", Texto(docs, "NROEMPENHO"), 6, "NroEmpenho"),
                                              g.FormataCampo("N", Texto(docs, "NROP"), 6, "NrOP")});
                const QString valorDoc =
                    opcoes.DocumentoPeloTexto
                        ? g.FormataCampo("V", valorDocumento.value(Texto(docs, "NRDOCUMENTO")), 13,
                                         "VlrDocumento")
                        : Valor(g, docs, "VLDOCUMENTO");
                TRegistroFixo(g)
                    .Anexa("N", "12", 2)
                    .Anexa(inicio)
                    .Anexa(CamposConta(g, docs))
                    .Anexa("N", Texto(docs, "TIPODOCUMENTO"), 2, "TipoDocumento")
                    .Anexa(valorDoc)
                    .Anexa(Data(g, docs, "DTEMISSAO"))
                    .Anexa(Valor(g, docs, "VLASSOCIADO"))
                    .Anexa("S", QString(), 302 - menos)
                    .Anexa(Seq(g))
                    .Grava();
                TTermos termosFonte;
                if (opcoes.DocumentoPeloTexto)
                    for (const char *campo : {"ORDPG", "PKEMP", "BANCO", "AGENCIA", "CONTA", "DVCONTA",
                                              "TIPOCONTA", "NRDOCUMENTO"})
                        termosFonte.append({QLatin1String(campo), Texto(docs, campo)});
                else
                    termosFonte = TermosFonte(docs, false);
                Filtra(fontes, termosFonte);
                for (; !fontes.Eof(); fontes.Next()) {
                    g.codFontRecursos = FonteDocumento(fontes, opcoes.FonteComoGravada);
                    TRegistroFixo(g)
                        .Anexa("N", "13", 2)
                        .Anexa(CamposDotacao(g, fontes))
                        .Anexa("N", Texto(fontes, "NROEMPENHO"), 6, "NroEmpenho")
                        .Anexa("N", Texto(fontes, "NROP"), 6, "NrOP")
                        .Anexa(CamposConta(g, fontes))
                        .Anexa("N", g.codFontRecursos, 6, "codFontRecursos")
                        .Anexa(Valor(g, fontes, "VLASSOCIADO"))
                        .Anexa("S", QString(), 319 - menos)
                        .Anexa(Seq(g))
                        .Grava();
                }
            }
            if (!extra || opcoes.RetencoesEmTodaOrdem)
                for (Filtra(rets, opcoes.DetalhesPorEmpenho
                                      ? porEmpenho
                                      : Termos(ordens, {"ORDPG"}, {{"NROEMPENHO", "NROEMPENHO"}, {"NROOP", "NROOP"}},
                                               false, unidadeOpcional));
                     !rets.Eof(); rets.Next())
                    TRegistroFixo(g)
                        .Anexa("N", "14", 2)
                        .Anexa(CamposDotacao(g, rets))
                        .Anexa("N", extra ? QStringLiteral("0") : Texto(rets, "NROEMPENHO"), 6, "NroEmpenho")
                        .Anexa("N", Texto(rets, "NROOP"), 6, "NroOP")
                        .Anexa("N", Texto(rets, "TIPOLANCAMENTO"), 2, "TipoLancamento")
                        .Anexa("N", Texto(rets, "NREXTRAORCAMENTARIA"), 6, "nrExtraOrcamentaria")
                        .Anexa("S", Texto(rets, "DESEXTRAORC"), 50)
                        .Anexa(Valor(g, rets, "VALOR"))
                        .Anexa("S", QString(), 306 - menos)
                        .Anexa(Seq(g))
                        .Grava();
        }
        g.FechaArquivo(opcoes.CampoFolha ? 435 : 420);
    });
}

void GeraMensalAOP(TDmArqsBase &g, const QString &mes) {
    GeraMensalAOP(g, mes, TOpcoesPagamentos());
}

void GeraMensalAOP(TDmArqsBase &g, const QString &mes, const TOpcoesPagamentos &opcoes) {
    const QString nome = NomeArquivoMensal(g, QStringLiteral("AOP"), mes);
    ExecutaEscritor(g, nome, [&] {
        g.AbreArquivo(nome);
        if (opcoes.AnulacoesPorLiquidacao) {
            AnulacoesPorLiquidacao(g, mes, opcoes);
            return;
        }
        QVariantMap p;
        const QString ents = ParametrosMensal(g, mes, p);
        TConsultas c(g, 7);
        IFSQuery &anuls = c[0], &liqs = c[1], &docs = c[2], &fontes = c[3], &rets = c[4], &extras = c[5],
                 &empenho = c[6];
        AbreConsultaFS(anuls, ComFlagsDaOrdem(SqlAnulacoes(ents, opcoes), opcoes), p);
        AbreConsultaFS(
            liqs, ComFlagsDaOrdem(SqlLiquidacoesAnuladas(ents), opcoes), p);
        AbreConsultaFS(docs,
                       ComTextoNuloSemDesconto(
                           ComFlagsDaOrdem(SqlDocumentosAnulados(ents, false, opcoes), opcoes), opcoes),
                       p);
        AbreConsultaFS(fontes,
                       ComTextoNuloSemDesconto(
                           ComFlagsDaOrdem(SqlDocumentosAnulados(ents, true, opcoes), opcoes), opcoes),
                       p);
        AbreConsultaFS(rets, ComFlagsDaOrdem(SqlRetencoesAnuladas(ents, opcoes), opcoes), p);
        AbreConsultaFS(extras, ComFlagsDaOrdem(SqlParcelasExtras(ents, opcoes), opcoes), p);
        // the installments of each extra-budget annulment, by the annulment's identity
        auto identidade = [](IFSQuery &q) {
            QStringList k;
            for (const char *campo : {"ORDPG", "EMPRESA", "NROP", "DTANULACAO", "NRANULACAOOP"})
                k << Texto(q, campo);
            return k.join(u'|');
        };
        QHash<QString, QList<QVariant>> parcelasExtras;
        for (extras.First(); !extras.Eof(); extras.Next())
            parcelasExtras[identidade(extras)].append(extras.FieldByName("PKEMP").Value());
        extras.Close();

        TGravacaoAnulacoes gravacao(g, !anuls.IsEmpty());
        TNumeroAnulacao numeros;
        for (anuls.First(); !anuls.Eof(); anuls.Next()) {
            const QString nAnulacao = numeros.Proximo(anuls);
            const bool extra = Texto(anuls, "TIPOOP") == u"9";
            const QVariant ordpg = anuls.FieldByName("ORDPG").Value(), db = anuls.FieldByName("DB").Value();
            QString pkemp = Texto(anuls, "PKEMP");
            QString tipoEmpenho;
            QVariant pkempa;
            if (!extra) {
                AbreConsultaFS(
                    empenho, QStringLiteral("SELECT TPEM, PKEMPA FROM DESPES WHERE PKEMP = :P AND DB = :DB"),
                    {{"P", anuls.FieldByName("PKEMP").Value()}, {"DB", db}});
                if (!empenho.Eof()) {
                    tipoEmpenho = Texto(empenho, "TPEM").trimmed().toUpper();
                    pkempa = empenho.FieldByName("PKEMPA").Value();
                }
                empenho.Close();
                // an advance or a refund keeps the payment's own number
                if (tipoEmpenho != u"AD" && tipoEmpenho != u"DA")
                    gravacao.Grava(nAnulacao, ordpg, anuls.FieldByName("PKEMP").Value(), db);
            } else {
                for (const QVariant &id : parcelasExtras.value(identidade(anuls)))
                    gravacao.Grava(nAnulacao, ordpg, id, db);
            }
            GravaAnulacao10(g, anuls, nAnulacao);

            // settlements and documents of an advance or a refund are those of its related commitment;
            // without one it has none
            const QString id =
                tipoEmpenho == u"AD" || tipoEmpenho == u"DA" ? (pkempa.isNull() ? QString() : pkempa.toString())
                                                             : pkemp;
            // the details of this annulment only, not of the order's other annulments of the commitment
            // (another day's, or another annulled order's, as its sources are told)
            const TTermos porEmpenho{{"ORDPG", ordpg.toString()},
                                     {"PKEMP", id},
                                     {"NROP", Texto(anuls, "NROP")},
                                     {"DTANULACAO", Texto(anuls, "DTANULACAO")},
                                     {"NRANULACAOOP", Texto(anuls, "NRANULACAOOP")}};
            if (!extra)
                for (Filtra(liqs, porEmpenho); !liqs.Eof(); liqs.Next())
                    GravaAnulacao11(g, liqs, nAnulacao);
            for (Filtra(docs, porEmpenho); !docs.Eof(); docs.Next()) {
                TRegistroFixo(g)
                    .Anexa("N", "12", 2)
                    .Anexa(InicioAnulacao(g, docs, "NROP", nAnulacao))
                    .Anexa(CamposConta(g, docs))
                    .Anexa("N", Texto(docs, "TIPODOCUMENTO"), 2, "TipoDocumento")
                    .Anexa(Valor(g, docs, "VLDOCUMENTO"))
                    .Anexa(Data(g, docs, "DTEMISSAO"))
                    .Anexa(Valor(g, docs, "VLANULADO"))
                    .Anexa("S", QString(), 239)
                    .Anexa(Seq(g))
                    .Grava();
                Filtra(fontes, TermosFonte(docs, true));
                for (; !fontes.Eof(); fontes.Next())
                    GravaAnulacao13(g, fontes, nAnulacao, opcoes.FonteComoGravada);
            }
            // the retentions given back with this annulment's own annulled order (their date is the
            // entry's, so not compared)
            if (!extra)
                for (Filtra(rets, {{"ORDPG", ordpg.toString()}, {"PKEMP", pkemp}, {"NROOP", Texto(anuls, "NROP")}});
                     !rets.Eof(); rets.Next())
                    GravaAnulacao14(g, rets, nAnulacao);
        }
        g.FechaArquivo(383);
        gravacao.Conclui();
    });
}
