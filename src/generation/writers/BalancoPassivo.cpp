// Balance file PPD: the consolidated debt, one record per row of the debt register.
#include "generation/writers/BalancoComum.h"

#include "platform/ValueText.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace {

// The movements of the debt `div`, by its number or by its key.
QString MovimentosDaDivida(const QString &div, bool peloNumero) {
    // Both conditions name the movement table by the alias M, so a subquery that takes this text
    // must read ZUVGO_DIC_DETALHE under that alias. With `div` = DIV and the number chosen, the
    // text is M.CODDIC = DIV.CODDIC.
    return peloNumero ? QStringLiteral("M.CODDIC = %1.CODDIC").arg(div)
                      : QStringLiteral("M.FK_ZUVGO_DIC = %1.PK_ZUVGO_DIC").arg(div);
}

} // namespace

// Gives the select-list text for the five values of a debt whose table alias is `div`. Both forms
// yield columns of the same five names, so the code that reads the rows does not depend on which
// form was chosen.
QString SqlValoresDivida(const QString &div, const TOpcoesDividaFundada &opcoes, bool peloNumero) {
    if (!opcoes.ValoresDosMovimentos)
        return QStringLiteral("%1.VLAMORTIZACAO, %1.VLCANCELAMENTO, %1.VLENCAMPACAO, %1.VLATUALIZACAO, "
                              "%1.VLSALDOATUAL")
            .arg(div);
    // the movements of one type (a literal of this code, in quotes)
    auto mov = [&](const char *tipoEntreAspas) {
        // A correlated sum, worked out for the debt row at hand. COALESCE turns a debt without
        // movements of the type into 0; a null here would make the whole balance below null, since
        // the terms are added and subtracted. TRIM lets a type padded with blanks match the
        // two-character literal.
        return QStringLiteral("CAST(COALESCE((SELECT SUM(M.VLRDETALHE) FROM ZUVGO_DIC_DETALHE M WHERE "
                              "%1 AND TRIM(M.TPDETALHE) = %2), 0) AS NUMERIC(15,2))")
            .arg(MovimentosDaDivida(div, peloNumero), QLatin1String(tipoEntreAspas));
    };
    // The balance repeats the four subqueries, because a select list cannot refer to its own
    // aliases. Example: previous 1000, contract 200, amortized 150, cancelled 50, taken over 0 and
    // updated 30 give 1000 + 200 - 150 - 50 + 0 + 30 = 1030. The previous balance and the contract
    // are stored columns, hence their own COALESCE.
    return QStringLiteral("%2 AS VLAMORTIZACAO, %3 AS VLCANCELAMENTO, %4 AS VLENCAMPACAO, %5 AS VLATUALIZACAO, "
                          "COALESCE(%1.VLSALDOANT, 0) + COALESCE(%1.VLCONTRATO, 0) - %2 - %3 + %4 + %5 AS "
                          "VLSALDOATUAL")
        .arg(div, mov("'01'"), mov("'02'"), mov("'03'"), mov("'04'"));
}

namespace {

// PPD's contracted amount and the five values of the debt `DIV`: the stored contract, or the sum of
// the movements "05" added to the current balance. A debt's movements are those of its number.
QString ValoresPPD(const TOpcoesDividaFundada &opcoes) {
    const QString div = QStringLiteral("DIV");
    // Summing the contract from movements needs both options: the replacement further down looks
    // for a term that is present only in the computed form of the balance. With
    // ValoresDosMovimentos off, the stored contract is selected together with the stored balance,
    // whatever ContratacaoDosMovimentos says.
    if (!opcoes.ContratacaoDosMovimentos || !opcoes.ValoresDosMovimentos)
        return QStringLiteral("DIV.VLCONTRATO, ") + SqlValoresDivida(div, opcoes, true);
    // This expression is used twice: as the VLCONTRATO column and inside the balance. The second
    // use is a plain text replacement of COALESCE(DIV.VLCONTRATO, 0), so that term must stay spelt
    // here exactly as SqlValoresDivida builds it for the alias DIV; otherwise nothing is replaced
    // and the balance keeps the stored contract while the column shows the movements.
    const QString contratacao =
        QStringLiteral("CAST(COALESCE((SELECT SUM(M.VLRDETALHE) FROM ZUVGO_DIC_DETALHE M WHERE "
                       "%1 AND TRIM(M.TPDETALHE) = '05'), 0) AS NUMERIC(15,2))")
            .arg(MovimentosDaDivida(div, true));
    // the stored contract's place in the current balance taken by the movements "05"
    return contratacao + QStringLiteral(" AS VLCONTRATO, ") +
           SqlValoresDivida(div, opcoes, true).replace(QStringLiteral("COALESCE(DIV.VLCONTRATO, 0)"), contratacao);
}

} // namespace

void GeraBalancoPPD(TDmArqsBase &g) {
    GeraBalancoPPD(g, TOpcoesDividaFundada{});
}

// Opens one statement, walks its rows in the order the SQL gave them and writes one record "10"
// for each. The options change the SQL (source of the values, filter and order) and the debt type
// written; the layout of the record stays the same.
void GeraBalancoPPD(TDmArqsBase &g, const TOpcoesDividaFundada &opcoes) {
    GeraArquivoBalanco(g, NomeArquivoBalanco(g, QStringLiteral("PPD")), [&] {
        QVariantMap p;
        // The returned text goes inside IN (...) and its parameters are put in `p`, so the same
        // map has to be handed over with the statement.
        const QString ents = g.ListaEntidadesSql(p, QStringLiteral("ENT"));
        // ContratacaoDosMovimentos also drops debts with no movement at all, through the EXISTS,
        // and does so even when ValoresDosMovimentos is off. In the order, DividasPeloNumero wins
        // over OrdemDoAgrupamento; its digits 3 to 8 are places in the select list, from EXERCICIO
        // (3) to VLSALDOANT (8). The grouped order sorts by the same '01'/'02' type that the
        // record writes when TipoInternaExterna is on, so changing one mapping means changing the
        // other.
        AbreConsultaParams(
            g,
            QStringLiteral(
                "SELECT UNG.CODAUDESP AS CODORGAO, UNG.COD_UNID AS CODUNIDADE, "
                "(SELECT FIRST 1 MEXER FROM CADCLI ORDER BY DB) AS EXERCICIO, DIV.DESCRICAO, "
                "DIV.TPLANCAMENTO, DIV.LEI, DIV.DTLEI, DIV.VLSALDOANT, %2 "
                "FROM ZUVGO_DIC DIV JOIN TABEMPRESA UNG ON UNG.EMPRESA = DIV.EMPRESA "
                "WHERE DIV.EMPRESA IN (%1)%3 ORDER BY %4")
                .arg(ents, ValoresPPD(opcoes),
                     opcoes.ContratacaoDosMovimentos
                         ? QStringLiteral(" AND EXISTS (SELECT 1 FROM ZUVGO_DIC_DETALHE M WHERE %1)")
                               .arg(MovimentosDaDivida(QStringLiteral("DIV"), true))
                         : QString(),
                     opcoes.DividasPeloNumero
                         ? QStringLiteral("DIV.CODDIC, DIV.EMPRESA, UNG.CODAUDESP, UNG.COD_UNID, 3, 4, 5, 6, 7, 8")
                     : opcoes.OrdemDoAgrupamento
                         ? QStringLiteral("UNG.CODAUDESP, UNG.COD_UNID, DIV.DESCRICAO, %1, DIV.LEI, DIV.DTLEI, "
                                          "DIV.VLSALDOANT, VLCONTRATO, DIV.CODDIC")
                               .arg(opcoes.TipoInternaExterna
                                        ? QStringLiteral("CASE WHEN TRIM(DIV.TPLANCAMENTO) = '04' THEN '02' ELSE "
                                                         "'01' END")
                                        : QStringLiteral("DIV.TPLANCAMENTO"))
                         : QStringLiteral("DIV.DTLEI, DIV.LEI, DIV.VLSALDOANT, DIV.CODDIC")),
            p);
        TFDQuery *q = g.CdsSql;
        // With TipoInternaExterna the stored type is reduced to two: "04" becomes "02" and
        // whatever else, blank included, becomes "01". The sequence number is read from g.Seq anew
        // for each record. No rows means no records "10", yet the file is still closed below.
        for (q->First(); !q->Eof(); q->Next())
            TRegistroFixo(g)
                .Anexa("N", QStringLiteral("10"), 2)
                .Anexa("N", Campo(q, "CODORGAO"), 2, "CODORGAO")
                .Anexa("N", Campo(q, "CODUNIDADE"), 2, "CODUNIDADE")
                .Anexa("N", Campo(q, "EXERCICIO"), 4, "exercicio")
                .Anexa("S", Campo(q, "DESCRICAO"), 200)
                .Anexa("N",
                       !opcoes.TipoInternaExterna                    ? Campo(q, "TPLANCAMENTO")
                       : Campo(q, "TPLANCAMENTO").trimmed() == u"04" ? QStringLiteral("02")
                                                                     : QStringLiteral("01"),
                       2, "tipo")
                .Anexa("N", Campo(q, "LEI"), 10, "nrleiautorizacao")
                .Anexa("DSBARRA", Campo(q, "DTLEI"), 8, "dtleiautorizacao")
                .Anexa("V", Campo(q, "VLSALDOANT"), 16, "saldoanterior")
                .Anexa("V", Campo(q, "VLCONTRATO"), 16, "vlcontratacao")
                .Anexa("V", Campo(q, "VLAMORTIZACAO"), 16, "vlamortizacao")
                .Anexa("V", Campo(q, "VLCANCELAMENTO"), 16, "vlcancelamento")
                .Anexa("V", Campo(q, "VLENCAMPACAO"), 16, "vlencampacao")
                .Anexa("V", Campo(q, "VLATUALIZACAO"), 16, "vlcorrecao")
                .Anexa("V", Campo(q, "VLSALDOATUAL"), 16, "vlsaldoatual")
                .Anexa("N", QString::number(g.Seq), 6, "sequencial")
                .Grava();
        // The widths declared for the record above add up to 348, which is 8 more than the number
        // passed here; the PFR record shows the same difference (317 against 309). A change to a
        // field's width therefore calls for a look at this number too.
        g.FechaArquivo(340);
    });
}

namespace {

// The sixteen values of a PFR record, in the record's order.
const char *const kValoresPFR[] = {"VLORIGINAL",
                                   "VLSALDOANTPROCESSADO",
                                   "VLSALDOANTNAOPROCESSADO",
                                   "VLINSCRICAOPROCESSADO",
                                   "VLINSCRICAONAOPROCESSADO",
                                   "VLBAIXAPGTOPROCESSADO",
                                   "VLBAIXAPGTONAOPROCESSADO",
                                   "VLBAIXACANCELPROCESSADO",
                                   "VLBAIXACANCELNAOPROCESSADO",
                                   "VLATRIBUICAOPROCESSADO",
                                   "VLATRIBUICAONAOPROCESSADO",
                                   "VLENCAMPACAOPROCESSADO",
                                   "VLENCAMPACAONAOPROCESSADO",
                                   "VLSALDOATUALPROCESSADO",
                                   "VLSALDOATUALNAOPROCESSADO"};

// One select of the PFR union: the shared columns, then VADEM and the values given (others 0).
QString SelectPFR(const char *restos, const QString &colunas, const QString &vadem,
                  const QHash<QString, QString> &valores, const QString &corpo) {
    // Builds the value columns by walking kValoresPFR, so both halves of the union get the same
    // columns in the same order and of the same type, as UNION ALL needs. A value the caller did
    // not give becomes a literal 0: the carried-in half gives three values and leaves the other
    // twelve at 0, to be filled later from the detail reads.
    QStringList v;
    v << QStringLiteral("CAST(%1 AS NUMERIC(14,2)) AS VADEM").arg(vadem);
    for (const char *c : kValoresPFR) {
        const QString n = QLatin1String(c);
        v << QStringLiteral("CAST(%1 AS NUMERIC(14,2)) AS %2").arg(valores.value(n, QStringLiteral("0")), n);
    }
    // The tag in RESTOS is what the writer tests later: 'S' rows receive the year's payments,
    // cancellations and closing balances, 'N' rows keep what the union gave them. With the ten
    // shared columns it forms places 1 to 11 of the select, which the GROUP BY lists refer to by
    // number.
    return QStringLiteral("SELECT CAST('%1' AS CHAR(1)) AS RESTOS, %2, %3 %4")
        .arg(QLatin1String(restos), colunas, v.join(QStringLiteral(", ")), corpo);
}

// The remainder year of a commitment (alias `despesa`) as the records and their values are told apart
// by: its ANO_RESTO, or none when the year tells no commitment apart (RestosSemAno).
QString AnoRestoPFR(const QString &despesa, const TOpcoesBalancoPFR &opcoes) {
    // The null is cast to a text type so that the column keeps a type in the union and can be
    // grouped. The union and the detail reads both take the year from here, so the two sides of a
    // key either both carry it or both leave it out.
    return opcoes.RestosSemAno ? QStringLiteral("CAST(NULL AS VARCHAR(4))") : despesa + QStringLiteral(".ANO_RESTO");
}

QString ColunasPFR(const QString &unidade, const QString &cfpro, const QString &catec,
                   const TOpcoesBalancoPFR &opcoes) {
    // The type is tested on the code while it still has its dots, and the dots are removed just
    // for the CATEC column: '3.2.90' gives CATEC '3290' and TIPO '02', while '3.3.90' gives '3390'
    // and '01'. The caller passes whole column names, because the carried-in half reads the _ANT
    // columns of the commitment and the other half the current ones.
    return QStringLiteral("C.CODAUDESP AS CODORGAO, %1.CODAUDESP AS UNID_TCE, "
                          "CAST(REPLACE(%2, '.', '') AS VARCHAR(21)) AS CFPRO, "
                          "CAST(REPLACE(%3, '.', '') AS VARCHAR(12)) AS CATEC, A.NEMPG AS NROEMPENHO, "
                          "A.DATAE AS DTEMPENHO, %4 AS ANO_RESTO, A.CODIF, E.NOME AS NOMECREDOR, "
                          "CAST(CASE WHEN %3 STARTING WITH '3.2' THEN '02' ELSE '01' END AS CHAR(2)) AS TIPO")
        .arg(unidade, cfpro, catec, AnoRestoPFR(QStringLiteral("A"), opcoes));
}

// Joins two selects: commitments carried into the year, as they stood at :DINI, and those of the
// year itself, as they stand at :DFIM. The join options are worked out once and used in both
// halves, so a commitment is matched to its sheet and creditor by the same rule in each.
QString SqlPFR(const QString &ents, const TOpcoesBalancoPFR &opcoes) {
    // With the outer join, a commitment without a matching creditor stays in the file with a null
    // name; with the inner join it drops out. The same choice is made for the unit on the next
    // line, where a missing unit ends up written as "00".
    const QString credor = opcoes.CredorOpcional ? QStringLiteral("LEFT JOIN") : QStringLiteral("JOIN");
    const QString unidade = opcoes.UnidadeOpcional ? QStringLiteral("LEFT JOIN") : QStringLiteral("JOIN");
    // Matching by FICHA needs the database as well, whereas the key form compares a single column.
    // SqlDetalhePFR makes the same choice from the same option, and the two should stay in step,
    // or a value could be found for a commitment that the union left out.
    const QString folha = opcoes.PelosCodigos ? QStringLiteral("B.FICHA = A.FICHA AND B.DB = A.DB")
                                              : QStringLiteral("B.PK_DESDIS = A.FK_DESDIS");
    const QString doCredor =
        opcoes.PelosCodigos ? QStringLiteral("E.CODIF = A.CODIF") : QStringLiteral("E.PK_DESFOR = A.FK_DESFOR");
    // The opening balances are the carried-in values. The GROUP BY numbers cover the tag and the
    // ten shared columns, so rows alike in those are summed into one record;
    // AgrupaPorValorOriginal adds the original value to the grouping and keeps rows that differ in
    // it apart. Commitments need a positive VADEM, and a remainder year unless RestosSemAno is on.
    const QString carregados = SelectPFR(
        "S", ColunasPFR(QStringLiteral("D"), QStringLiteral("A.CFPRO_ANT"), QStringLiteral("A.CATEC_ANT"), opcoes),
        QStringLiteral("SUM(P.PROCESSADO + P.NPROCESSADO)"),
        {{QStringLiteral("VLORIGINAL"), QStringLiteral("SUM(A.VAORIGINAL)")},
         {QStringLiteral("VLSALDOANTPROCESSADO"), QStringLiteral("SUM(P.PROCESSADO)")},
         {QStringLiteral("VLSALDOANTNAOPROCESSADO"), QStringLiteral("SUM(P.NPROCESSADO)")}},
        QStringLiteral("FROM CALCULA_APAGAR(:DINI) P JOIN DESPES A ON A.PKEMP = P.PKEMP AND A.DB = P.DB "
                       "%5 JOIN DESDIS B ON %6 "
                       "AND B.BALCO STARTING WITH '3211' JOIN TABEMPRESA C ON C.EMPRESA = B.EMPRESA "
                       "%4 TABUNIDADE D ON %8%9 "
                       "%2 DESFOR E ON %7 "
                       "WHERE CAST(A.VADEM AS NUMERIC(14,2)) > 0 AND B.EMPRESA IN (%1) "
                       "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11%3")
            .arg(ents, credor, opcoes.AgrupaPorValorOriginal ? QStringLiteral(", A.VAORIGINAL") : QString(),
                 unidade, opcoes.RestosSemAno ? QString() : QStringLiteral("AND A.ANO_RESTO IS NOT NULL"), folha,
                 doCredor,
                 opcoes.UnidadePelosDigitos ? QStringLiteral("D.PODER || D.ORGAO || D.UNIDADE = A.CODLO_ANT")
                                            : QStringLiteral("D.CODLO = A.CODLO_ANT"),
                 opcoes.UnidadeDeQualquerBase ? QString() : QStringLiteral(" AND D.DB = A.DB")));
    // Nothing was carried in for these commitments, so what is left to pay at the year's end is
    // both the amount entered and the closing balance. Example: 1000 committed, 100 annulled, 600
    // processed and 300 not processed give an original value of 900, entries of 600 and 300 and
    // the same two closing balances. VADEM and ANULA are in the GROUP BY because they are selected
    // without a sum.
    const QString doExercicio =
        SelectPFR("N", ColunasPFR(QStringLiteral("D"), QStringLiteral("B.CFPRO"), QStringLiteral("A.CATEC"), opcoes),
                  QStringLiteral("A.VADEM - COALESCE(A.ANULA, 0)"),
                  {{QStringLiteral("VLORIGINAL"), QStringLiteral("A.VADEM - COALESCE(A.ANULA, 0)")},
                   {QStringLiteral("VLINSCRICAOPROCESSADO"), QStringLiteral("SUM(P.PROCESSADO)")},
                   {QStringLiteral("VLINSCRICAONAOPROCESSADO"), QStringLiteral("SUM(P.NPROCESSADO)")},
                   {QStringLiteral("VLSALDOATUALPROCESSADO"), QStringLiteral("SUM(P.PROCESSADO)")},
                   {QStringLiteral("VLSALDOATUALNAOPROCESSADO"), QStringLiteral("SUM(P.NPROCESSADO)")}},
                  QStringLiteral(
                      "FROM CALCULA_APAGAR(:DFIM) P JOIN DESPES A ON A.PKEMP = P.PKEMP AND A.DB = P.DB "
                      "JOIN DESDIS B ON %4 JOIN TABEMPRESA C ON C.EMPRESA = B.EMPRESA "
                      "%3 TABUNIDADE D ON %6%7 "
                      "%2 DESFOR E ON %5 "
                      "WHERE CAST(A.VADEM AS NUMERIC(14,2)) > 0 AND B.EMPRESA IN (%1) AND B.EXTRA = 'N' "
                      "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, A.VADEM, A.ANULA")
                      .arg(ents, credor, unidade, folha, doCredor,
                           opcoes.UnidadePelosDigitos
                               ? QStringLiteral("D.PODER = B.PODER AND D.ORGAO = B.ORGAO AND D.UNIDADE = B.UNIDADE")
                               : QStringLiteral("D.CODLO = B.CODLO"),
                           opcoes.UnidadeDeQualquerBase ? QString() : QStringLiteral(" AND D.DB = B.DB")));
    // The numbers are places in the shared select list: 7 is the commitment's date, 6 its number
    // and 10 the creditor's name. A column inserted before them in ColunasPFR would shift the
    // order without an error. UNION ALL keeps equal rows of the two halves as separate records.
    return carregados + QStringLiteral(" UNION ALL ") + doExercicio + QStringLiteral(" ORDER BY 7, 6") +
           (opcoes.OrdemPeloCredor ? QStringLiteral(", 10") : QString());
}

// A carried-in commitment's value of the year (payments, cancellations, closing balances), by the
// commitment's seven keys, over the run's entities only (entities that share a court code would
// otherwise add their own commitments of the same keys to an entity's record) or, with
// `DetalhesDoOrgao`, over every entity of the court organs of the run's entities.
// `empenho` is the DESPES alias whose number and remainder year key the value (DP, or the commitment
// that DP cancels); with `porData` the commitment's date keys it too (column DATAE).
// Both sides of a value (processed and not processed) come from one read: the rows of either side's
// condition, each side's sum (`valor` with the summed term for %1) and its count of rows, a side having
// a commitment's key where its count is not zero.
// The unit is matched on `DP.DB + 0`: on the bare column the engine would walk the commitments of the
// database once for every unit through the (DB, PKEMP) key, instead of reading them once and hashing
// the few units.
QString SqlDetalhePFR(const QString &valor, const QString &termo1, const QString &lado1, const QString &termo2,
                      const QString &lado2, const QString &juncao, const QString &condicao, const QString &ents,
                      const TOpcoesBalancoPFR &opcoes, const QString &empenho, bool porData) {
    // `valor` is a template whose %1 takes the conditional term. For a cancellation's processed
    // side it becomes COALESCE(SUM(CASE WHEN DD.RPROC = 'S' THEN DP.VADEM END) * -1, 0), named
    // VALOR1, with its count in N1. The count is needed because COALESCE makes a side without rows
    // look the same as one whose sum is really 0.
    auto lado = [&](const QString &termo, const QString &cond, int n) {
        return QStringLiteral("CAST(%1 AS NUMERIC(14,2)) AS VALOR%2, COUNT(CASE WHEN %3 THEN 1 END) AS N%2")
            .arg(valor.arg(QStringLiteral("CASE WHEN %1 THEN %2 END").arg(cond, termo)), QString::number(n), cond);
    };
    // The text is filled in two passes: the first takes %1 to %10, the second the remaining %11 to
    // %13, so a text inserted by the first pass must not contain a place marker of its own. The
    // number and remainder year come from `empenho`, but the creditor and the codes come from DP,
    // even when another commitment keys the value. The date is column 8, hence the extra ", 8" in
    // the grouping.
    return QStringLiteral(
               "SELECT T.CODAUDESP AS CODORGAO, TU.CODAUDESP, CAST(REPLACE(DP.CFPRO_ANT, '.', '') AS "
               "VARCHAR(21)) AS CFPRO, CAST(REPLACE(DP.CATEC_ANT, '.', '') AS VARCHAR(12)) AS CATEC, "
               "%7.NEMPG, %12 AS ANO_RESTO, DP.CODIF%8, %1 "
               "FROM DESPES DP JOIN DESDIS DD ON %9 "
               "JOIN TABEMPRESA T ON T.EMPRESA = DD.EMPRESA "
               "%5 TABUNIDADE TU ON %11 = DP.CODLO_ANT%13 %2 "
               "WHERE %6%4 AND %3 GROUP BY 1, 2, 3, 4, 5, 6, 7%10")
        .arg(lado(termo1, lado1, 1) + QStringLiteral(", ") + lado(termo2, lado2, 2), juncao,
             QStringLiteral("%1((%2) OR (%3))")
                 .arg(condicao.isEmpty() ? QString() : condicao + QStringLiteral(" AND "), lado1, lado2),
             opcoes.DetalhesDoOrgao
                 ? QStringLiteral("T.CODAUDESP IN (SELECT O.CODAUDESP FROM TABEMPRESA O WHERE O.EMPRESA IN (%1))")
                       .arg(ents)
                 : QStringLiteral("DD.EMPRESA IN (%1)").arg(ents),
             opcoes.UnidadeOpcional ? QStringLiteral("LEFT JOIN") : QStringLiteral("JOIN"),
             opcoes.RestosSemAno ? QString() : QStringLiteral("%1.ANO_RESTO IS NOT NULL AND ").arg(empenho), empenho,
             porData ? QStringLiteral(", DP.DATAE") : QString(),
             opcoes.PelosCodigos ? QStringLiteral("DD.FICHA = DP.FICHA AND DD.DB = DP.DB")
                                 : QStringLiteral("DD.PK_DESDIS = DP.FK_DESDIS"),
             porData ? QStringLiteral(", 8") : QString())
        .arg(opcoes.UnidadePelosDigitos ? QStringLiteral("TU.PODER || TU.ORGAO || TU.UNIDADE")
                                        : QStringLiteral("TU.CODLO"),
             AnoRestoPFR(empenho, opcoes),
             opcoes.UnidadeDeQualquerBase ? QString() : QStringLiteral(" AND TU.DB = DP.DB + 0"));
}

// Parts are trimmed so that a blank-padded column matches one without padding. Empty parts keep
// their place: "1", "2 ", "" and "33" give "1|2||33", so a missing value cannot slide the later
// ones into its position.
QString ChavePFR(const QStringList &valores) {
    QStringList t;
    for (const QString &v : valores)
        t << v.trimmed();
    return t.join(u'|');
}

} // namespace

void GeraBalancoPFR(TDmArqsBase &g) {
    GeraBalancoPFR(g, TOpcoesBalancoPFR{});
}

// Runs in stages: open the union in g.CdsSql, read three detail statements through g.CdsSql2 into
// maps, build one line in memory per row of the union, sort the lines if asked, then write them.
// The union has to stay open to the end, because writing goes back to its rows.
void GeraBalancoPFR(TDmArqsBase &g, const TOpcoesBalancoPFR &opcoes) {
    GeraArquivoBalanco(g, NomeArquivoBalanco(g, QStringLiteral("PFR")), [&] {
        // Here the file is closed without a record and without opening a statement. The number
        // passed must match the one at the normal end of this function.
        if (opcoes.SoTrailerAoIgnorarMovContabil && g.ignorarMovContabil) {
            g.FechaArquivo(309);
            return;
        }
        QVariantMap p;
        const QString ents = g.ListaEntidadesSql(p, QStringLiteral("ENT"));
        // g.Exerc must hold a year in digits: toInt gives 0 for other text, and QDate has no year
        // 0, so both dates would be invalid. For 2023 the parameters are 1 January 2023 for the
        // opening balances and 31 December 2023 for the closing ones.
        const int ano = g.Exerc.toInt();
        p.insert(QStringLiteral("DINI"), QDate(ano, 1, 1));
        p.insert(QStringLiteral("DFIM"), QDate(ano, 12, 31));
        AbreConsultaParams(g, SqlPFR(ents, opcoes), p);

        const QString pagos = QStringLiteral("JOIN VIEWVAPAG V ON V.PKEMP = DP.PKEMP AND V.DB = DP.DB");
        const QString apagar =
            QStringLiteral("JOIN CALCULA_APAGAR(:DFIM) P ON P.PKEMP = DP.PKEMP AND P.DB = DP.DB");
        // Cancellations are the DESPES rows with a negative VADEM; their sum is multiplied by -1
        // in the table below, so rows of -50 and -30 are reported as 80.
        const QString anulados =
            QStringLiteral("CAST(DP.VADEM AS NUMERIC(14,2)) < 0") +
            (opcoes.CancelamentosDoEmpenhoCancelado ? QStringLiteral(" AND DD.BALCO STARTING WITH '3211'")
                                                    : QString());
        // the commitment that keys a cancellation: the one it cancels, or the cancelling row itself
        const QString cancelado = opcoes.CancelamentosDoEmpenhoCancelado
                                      ? QStringLiteral("JOIN DESPES DC ON DC.PKEMP = DP.PKEMPA AND DC.DB = DP.DB")
                                      : QString();
        // With the option on, a cancelling row takes its number and remainder year from the
        // commitment it points to through PKEMPA, so it lands on that commitment's record;
        // otherwise it is keyed by its own number. The alias DC exists just when the join above is
        // present, so both choices hang on the same option.
        const QString empenhoCancelado =
            opcoes.CancelamentosDoEmpenhoCancelado ? QStringLiteral("DC") : QStringLiteral("DP");
        // SaldosFinaisPorParcela has precedence: with it on, the mode by date is off even if its
        // option is set. That leaves three ways to read the closing balances: by portion, by date,
        // and the default by the sheet's RPROC.
        const bool apagarPorData = opcoes.SaldosFinaisAPagarPorData && !opcoes.SaldosFinaisPorParcela;
        const QString restos3211 = apagarPorData ? QStringLiteral(" AND DD.BALCO STARTING WITH '3211'") : QString();
        const QString dp = QStringLiteral("DP");
        const QString soma = QStringLiteral("COALESCE(SUM(%1), 0)");
        // By portion, "1 = 1" puts each row on both sides, the processed side summing PROCESSADO
        // and the other NPROCESSADO, so one commitment can have both balances. In the other modes
        // RPROC decides the single side a row belongs to, 'S' or 'N'.
        const QString saldoProcessado = opcoes.SaldosFinaisPorParcela ? QStringLiteral("1 = 1")
                                                                      : QStringLiteral("DD.RPROC = 'S'") + restos3211;
        const QString saldoNaoProcessado = opcoes.SaldosFinaisPorParcela
                                               ? QStringLiteral("1 = 1")
                                               : QStringLiteral("DD.RPROC = 'N'") + restos3211;
        // each value's two sides (the field, the term summed and the condition of its processed side, then
        // of the other), the sum of a side's term, the join and the condition of both sides' rows
        const struct {
            const char *campo1;
            QString termo1, lado1;
            const char *campo2;
            QString termo2, lado2;
            QString valor, juncao, condicao, empenho;
            // Tells SqlDetalhePFR to add the date column and the reading loop to put it in the
            // key. The same flag is stored by field name, so the lookup made for each row of the
            // union builds its key in the same form.
            bool porData;
        } detalhes[] = {
            {"VLBAIXAPGTOPROCESSADO", QStringLiteral("V.VAPAG"), QStringLiteral("DD.RPROC = 'S'"),
             "VLBAIXAPGTONAOPROCESSADO", QStringLiteral("V.VAPAG"), QStringLiteral("DD.RPROC = 'N'"), soma, pagos,
             QStringLiteral("V.VAPAG <> 0"), dp, false},
            {"VLBAIXACANCELPROCESSADO", QStringLiteral("DP.VADEM"), QStringLiteral("DD.RPROC = 'S'"),
             "VLBAIXACANCELNAOPROCESSADO", QStringLiteral("DP.VADEM"), QStringLiteral("DD.RPROC = 'N'"),
             QStringLiteral("COALESCE(SUM(%1) * -1, 0)"), cancelado, anulados, empenhoCancelado, false},
            {"VLSALDOATUALPROCESSADO", apagarPorData ? QStringLiteral("P.APAGAR") : QStringLiteral("P.PROCESSADO"),
             saldoProcessado, "VLSALDOATUALNAOPROCESSADO",
             opcoes.SaldosFinaisPorParcela ? QStringLiteral("P.NPROCESSADO") : QStringLiteral("P.APAGAR"),
             saldoNaoProcessado, soma, apagar, QString(), dp, apagarPorData},
        };
        QHash<QString, bool> porData; // field -> keyed by the commitment's date too
        QHash<QString, QHash<QString, Currency>> doAno; // field -> commitment key -> value
        TFDQuery *d = g.CdsSql2;
        const TLimpaFiltro limpa(d);
        for (const auto &x : detalhes) {
            // Each statement is given just the parameters it names: those of the entities, and
            // DFIM if the join calls CALCULA_APAGAR. DINI belongs to the union and is left out.
            QVariantMap pd;
            for (auto it = p.cbegin(); it != p.cend(); ++it)
                if (it.key().startsWith(QLatin1String("ENT")))
                    pd.insert(it.key(), it.value());
            if (!x.juncao.isEmpty() && x.juncao.contains(QLatin1String(":DFIM")))
                pd.insert(QStringLiteral("DFIM"), p.value(QStringLiteral("DFIM")));
            AbreDetalhe(d,
                        SqlDetalhePFR(x.valor, x.termo1, x.lado1, x.termo2, x.lado2, x.juncao, x.condicao, ents,
                                      opcoes, x.empenho, x.porData),
                        pd);
            QHash<QString, Currency> &h1 = doAno[QLatin1String(x.campo1)];
            QHash<QString, Currency> &h2 = doAno[QLatin1String(x.campo2)];
            porData.insert(QLatin1String(x.campo1), x.porData);
            porData.insert(QLatin1String(x.campo2), x.porData);
            for (d->First(); !d->Eof(); d->Next()) {
                // The parts and their order must be the same as in the key built from the union's
                // rows further down; only there do the two meet. Without the date the eighth part
                // is empty, not absent, so a key has eight parts in either case.
                const QString chave = ChavePFR({Campo(d, "CODORGAO"), Campo(d, "CODAUDESP"), Campo(d, "CFPRO"),
                                                Campo(d, "CATEC"), Campo(d, "NEMPG"), Campo(d, "ANO_RESTO"),
                                                Campo(d, "CODIF"), x.porData ? Campo(d, "DATAE") : QString()});
                // A side without rows gets no entry, and the union's own value then stays. insert
                // replaces and does not add, so the statement has to deliver one row per key,
                // which its GROUP BY over the key columns is there to do.
                if (d->FieldByName(QStringLiteral("N1")).AsInteger() != 0)
                    h1.insert(chave, Valor(d, "VALOR1"));
                if (d->FieldByName(QStringLiteral("N2")).AsInteger() != 0)
                    h2.insert(chave, Valor(d, "VALOR2"));
            }
        }
        d->Close();

        // Each row's record, worked out before any is written (the union's order needs its allocation
        // code and values).
        struct TLinhaPFR {
            // The row's position in the union. Sorting moves only the lines in memory, and this
            // number is the way back to the row whose texts are written.
            int recNo;
            qint64 orgao, numero, credor;
            // Nulls are noted apart from the numbers, since a null is kept as 0 and would
            // otherwise sort like a real 0.
            bool orgaoNulo, numeroNulo, credorNulo, nomeNulo;
            QDate data;
            QString classificacao, nome, tipo;
            bool unidadeSemCodigo;
            QHash<QString, Currency> valores;
            // Set when VLORIGINAL was null and VADEM took its place in `valores`; the sort still
            // needs to know about the null.
            bool originalNulo;
        };
        std::vector<TLinhaPFR> linhas;
        TFDQuery *q = g.CdsSql;
        for (q->First(); !q->Eof(); q->Next()) {
            const QString cfpro = Campo(q, "CFPRO").trimmed();
            const QString unidadeTexto = Campo(q, "UNID_TCE").trimmed();
            bool ok = false;
            const int unidade = unidadeTexto.toInt(&ok);
            // A unit code that is empty or not a whole number becomes "00" and is reported later.
            // Otherwise the two forms differ in what they pad: "5" gives "05" in both, but "012"
            // gives "01" in the text form, which cuts after two characters, and "12" in the
            // numeric form, which drops the leading zero first.
            const QString unidadeLinha =
                !ok ? QStringLiteral("00")
                : opcoes.UnidadeEmDoisCaracteres
                    ? unidadeTexto.rightJustified(2, u'0', true)
                    : QString::number(unidade).rightJustified(2, u'0');
            TLinhaPFR l;
            l.recNo = q->RecNo();
            l.unidadeSemCodigo = !ok;
            // Rearranges the functional code around the unit. With CFPRO 0412200012001, unit 02
            // and CATEC 33903900 the parts are 0001, 02, 04122, 2001 and 33903900, giving
            // 00010204122200133903900, the 23 characters the record reserves. A shorter code
            // yields shorter parts, as mid and left return what there is.
            l.classificacao =
                cfpro.mid(5, 4) + unidadeLinha + cfpro.left(5) + cfpro.mid(9, 4) + Campo(q, "CATEC").trimmed();
            const TField orgao = q->FieldByName(QStringLiteral("CODORGAO")),
                         numero = q->FieldByName(QStringLiteral("NROEMPENHO")),
                         credor = q->FieldByName(QStringLiteral("CODIF")),
                         nome = q->FieldByName(QStringLiteral("NOMECREDOR"));
            l.orgaoNulo = orgao.IsNull();
            l.orgao = l.orgaoNulo ? 0 : orgao.AsLargeInt();
            l.numeroNulo = numero.IsNull();
            l.numero = l.numeroNulo ? 0 : numero.AsLargeInt();
            l.credorNulo = credor.IsNull();
            l.credor = l.credorNulo ? 0 : credor.AsLargeInt();
            l.nomeNulo = nome.IsNull();
            l.nome = nome.AsString();
            l.data = q->FieldByName(QStringLiteral("DTEMPENHO")).AsDateTime().date();
            l.tipo = Campo(q, "TIPO");
            for (const char *c : kValoresPFR)
                l.valores.insert(QLatin1String(c), Valor(q, c));
            l.originalNulo = q->FieldByName(QStringLiteral("VLORIGINAL")).IsNull();
            // The fallback has to be noted in originalNulo first and stored second: after the
            // insert, the map no longer shows that the column was null.
            if (l.originalNulo)
                l.valores.insert(QStringLiteral("VLORIGINAL"), Valor(q, "VADEM"));
            // VADEM is not among the values the record writes; it is kept here because the sort
            // compares it right after the original value.
            l.valores.insert(QStringLiteral("VADEM"), Valor(q, "VADEM"));
            // Only carried-in commitments look up the detail maps. The rows of the year already
            // have their closing balances from the union, and a detail value found under the same
            // key would overwrite them.
            if (Campo(q, "RESTOS") == u"S") {
                const QStringList chave{Campo(q, "CODORGAO"), unidadeTexto,          cfpro,
                                        Campo(q, "CATEC"),    Campo(q, "NROEMPENHO"), Campo(q, "ANO_RESTO"),
                                        Campo(q, "CODIF")};
                // Two spellings of the key are prepared because a field may or may not be keyed by
                // the date. Commitment 123 of 2022 for creditor 77 ends in "|123|2022|77|" without
                // it and in "|123|2022|77|" followed by the date with it; porData tells which one
                // a field's map uses.
                const QString semData = ChavePFR(chave + QStringList{QString()});
                const QString comData = ChavePFR(chave + QStringList{Campo(q, "DTEMPENHO")});
                for (auto it = doAno.cbegin(); it != doAno.cend(); ++it) {
                    const auto v = it.value().constFind(porData.value(it.key()) ? comData : semData);
                    // A value found replaces the 0 from the union; one not found leaves it. So a
                    // carried-in commitment with no payment in the year shows 0 as paid.
                    if (v != it.value().constEnd())
                        l.valores.insert(it.key(), v.value());
                }
            }
            linhas.push_back(std::move(l));
        }
        // Without this option the lines keep the order of the SQL: date, then number, then the
        // creditor's name if OrdemPeloCredor asks for it.
        if (opcoes.OrdemDaUniao) {
            // as the engine sorts the union's rows: column by column, a null first
            auto numero = [](bool nuloA, qint64 a, bool nuloB, qint64 b) {
                // Returns -1, 0 or 1. When just one side is null, that side comes first; when both
                // are, the numbers were both set to 0 and compare as equal, so the next column
                // decides.
                return nuloA != nuloB ? (nuloA ? -1 : 1) : a < b ? -1 : a > b ? 1 : 0;
            };
            // texts without their trailing blanks, character by character
            auto semBrancos = [](QString t) {
                while (t.endsWith(u' '))
                    t.chop(1);
                return t;
            };
            auto texto = [&](const QString &a, const QString &b) {
                // This comparison goes by character code and respects case; it does not follow the
                // rules of a language, so "Z" comes before "a" and an accented capital after both.
                // A locale-aware compare would give another order.
                const int c = QString::compare(semBrancos(a), semBrancos(b));
                return c < 0 ? -1 : c > 0 ? 1 : 0;
            };
            // The original value and VADEM lead, followed by the rest in the order of the record.
            // VLORIGINAL is skipped in the loop because it is already first in the list.
            QStringList valoresNaOrdem{QStringLiteral("VLORIGINAL"), QStringLiteral("VADEM")};
            for (const char *v : kValoresPFR)
                if (qstrcmp(v, "VLORIGINAL") != 0)
                    valoresNaOrdem << QLatin1String(v);
            // Columns are compared one after the other, each looked at only while the earlier ones
            // are equal: organ, classification, number, date, creditor, name, type, then the
            // values. The sort is stable, so lines equal in all of these keep the order of the
            // SQL.
            std::stable_sort(linhas.begin(), linhas.end(), [&](const TLinhaPFR &a, const TLinhaPFR &b) {
                int c = numero(a.orgaoNulo, a.orgao, b.orgaoNulo, b.orgao);
                if (!c)
                    c = texto(a.classificacao, b.classificacao);
                if (!c)
                    c = numero(a.numeroNulo, a.numero, b.numeroNulo, b.numero);
                if (!c)
                    c = numero(!a.data.isValid(), a.data.toJulianDay(), !b.data.isValid(), b.data.toJulianDay());
                if (!c)
                    c = numero(a.credorNulo, a.credor, b.credorNulo, b.credor);
                if (!c)
                    c = a.nomeNulo != b.nomeNulo ? (a.nomeNulo ? -1 : 1) : texto(a.nome, b.nome);
                if (!c)
                    c = texto(a.tipo, b.tipo);
                // A null original value sorts before one that is present, even if the VADEM put in
                // its place is larger. Only when both are null or both present do the amounts
                // below come into play.
                if (!c && a.originalNulo != b.originalNulo)
                    c = a.originalNulo ? -1 : 1;
                for (const QString &v : valoresNaOrdem) {
                    if (c)
                        break;
                    const Currency x = a.valores.value(v), y = b.valores.value(v);
                    c = x < y ? -1 : y < x ? 1 : 0;
                }
                return c < 0;
            });
        }
        for (const TLinhaPFR &l : linhas) {
            // Moves the union back to the row this line came from. The Campo calls below, for the
            // log and for the record, read the current row, so without this step a sorted file
            // would mix the values of one commitment with the texts of another.
            q->SetRecNo(l.recNo);
            if (l.unidadeSemCodigo && !opcoes.UnidadeSemCodigoSemAviso)
                // A unit without its court code is reported and written as 00; the file goes on.
                g.GravaLog(
                    QStringLiteral("B.PFR.00001"), QStringLiteral("Unidade orçamentária sem código do TCE!"),
                    QStringLiteral("E"), g.Arq,
                    QStringLiteral("A unidade orçamentária do empenho não tem o código do TCE "
                                   "preenchido.\rVerifique: \rEmpenho: %1\rData: %2\rCredor: %3")
                        .arg(Campo(q, "NROEMPENHO"), Campo(q, "DTEMPENHO"), Campo(q, "NOMECREDOR").trimmed()),
                    QStringLiteral("Informe o código do TCE da unidade orçamentária do empenho."), g.Seq);
            const QString &classificacao = l.classificacao;
            const QHash<QString, Currency> &valores = l.valores;
            // Amounts come from the line's map and not from the query, since the map holds the
            // values of the detail reads and the substituted original value.
            auto valor = [&](const char *c) {
                return g.FormataCampo("V", CurrToStr(valores.value(QLatin1String(c))), 13, QLatin1String(c));
            };
            // Texts are read from the union's row, amounts from the map. Neither half of the union
            // nor the detail reads supply the VLATRIBUICAO and VLENCAMPACAO values, so these go
            // out as 0. The fixed "02" stands before the two closing balances, not with the type
            // field further up.
            TRegistroFixo(g)
                .Anexa("N", QStringLiteral("10"), 2)
                .Anexa("N", Campo(q, "CODORGAO"), 2, "CODORGAO")
                .Anexa("N", QString(21, u'0'), 21)
                .Anexa("N", classificacao, 23, "classificacao")
                .Anexa("N", Campo(q, "NROEMPENHO"), 6, "NROEMPENHO")
                .Anexa("DSBARRA", Campo(q, "DTEMPENHO"), 8, "DTEMPENHO")
                .Anexa("S", Campo(q, "NOMECREDOR"), 50)
                .Anexa("N", Campo(q, "TIPO"), 2, "TIPO")
                .Anexa(valor("VLORIGINAL"))
                .Anexa(valor("VLSALDOANTPROCESSADO"))
                .Anexa(valor("VLSALDOANTNAOPROCESSADO"))
                .Anexa(valor("VLINSCRICAOPROCESSADO"))
                .Anexa(valor("VLINSCRICAONAOPROCESSADO"))
                .Anexa(valor("VLBAIXAPGTOPROCESSADO"))
                .Anexa(valor("VLBAIXAPGTONAOPROCESSADO"))
                .Anexa(valor("VLBAIXACANCELPROCESSADO"))
                .Anexa(valor("VLBAIXACANCELNAOPROCESSADO"))
                .Anexa(valor("VLATRIBUICAOPROCESSADO"))
                .Anexa(valor("VLATRIBUICAONAOPROCESSADO"))
                .Anexa(valor("VLENCAMPACAOPROCESSADO"))
                .Anexa(valor("VLENCAMPACAONAOPROCESSADO"))
                .Anexa("N", QStringLiteral("02"), 2)
                .Anexa(valor("VLSALDOATUALPROCESSADO"))
                .Anexa(valor("VLSALDOATUALNAOPROCESSADO"))
                .Anexa("N", QString::number(g.Seq), 6, "sequencial")
                .Grava();
        }
        g.FechaArquivo(309);
    });
}

namespace {

// Deposits, treasury debts and sundry financial liabilities ("2188", and the asset "113510800") of the
// chosen entities' journal, per entity, title, balance type and detail type; with `fonte`, also per
// source of funds, each value then taken from the rows of that source only.
QString SqlPFD(const QString &ents, bool fonte, const TOpcoesBalancoPFD &opcoes) {
    // The extra columns must end up named FONGRUPO, FONCODIGO and VINGRUPO, the names the keys and
    // partitions below use. A blank or null VINGRUPO becomes '000', so such entries form one
    // source group and match each other.
    const QString colFonte =
        fonte ? QStringLiteral(
                    ", %1, CAST(COALESCE(NULLIF(TRIM(A.VINGRUPO), ''), '000') AS VARCHAR(3)) AS VINGRUPO")
                    .arg(SqlFonte(SqlGrupoComPadrao(QStringLiteral("A")), SqlCodigoComPadrao(QStringLiteral("A"))))
              : QString();
    // Starts with a comma and is empty without `fonte`, so it can be appended to a list of columns
    // or to a partition and the same SQL text serves both statements.
    const QString chaveFonte = fonte ? QStringLiteral(", FONGRUPO, FONCODIGO, VINGRUPO") : QString();
    // The sources as the entries spell them (869 read as "00" where the year's grouping reads it so),
    // carried to the records "11" to order them (the lowest spelling of a source spelt two ways).
    const bool ordemGravada = fonte && opcoes.FontesNaOrdemGravada;
    const QString gravadaR =
        ordemGravada ? QStringLiteral(", ") + SqlFonteGravadaComPadroes(QStringLiteral("A"), opcoes.Fonte869NaOrdemComo00)
                     : QString();
    // a value of one side of the account (asset or liability), under `cond` or one condition per side
    auto ladoDe = [](const QString &doAtivo, const QString &condAtivo, const QString &condPassivo,
                     const char *seAtivo, const char *sePassivo) {
        // Picks the formula by the side of the account, so that a balance comes out positive in
        // its natural direction. With "D - C" and "C - D", an asset with debits 500 and credits
        // 200 gives 300, and so does a liability with debits 200 and credits 500. A line outside
        // its side's condition adds 0.
        return QStringLiteral(
                   "CASE WHEN %1 THEN (CASE WHEN %2 THEN %4 ELSE 0 END) ELSE (CASE WHEN %3 THEN %5 ELSE "
                   "0 END) END")
            .arg(doAtivo, condAtivo, condPassivo, QLatin1String(seAtivo), QLatin1String(sePassivo));
    };
    // These are the columns that tell one record from another. PorConta wins over
    // EntidadesDoGrupoSomadas: by account, the entity stays in the key. When entities are summed
    // UG is not a key, and the filter that finds a record's sources has to leave it out as well.
    const QString chaves = (opcoes.PorConta                  ? QStringLiteral("UG, BALCO, ")
                            : opcoes.EntidadesDoGrupoSomadas ? QString()
                                                             : QStringLiteral("UG, ")) +
                           QStringLiteral("CODORGAO, EXERCICIO, ESPECIFICACAO, CODUNIDADE, TIPO, DESDOBRATIPO") +
                           chaveFonte;
    // The finer grouping used inside the statement keeps entity and account apart whatever the
    // options say; records are put together from it at the end.
    const QString colunasGrupo =
        QStringLiteral("UG, BALCO, CODORGAO, CODUNIDADE, EXERCICIO, ESPECIFICACAO") + chaveFonte;
    if (opcoes.TipoPelaConta) {
        // No sheet: the type from the account, every value over the entity's financial lines of the
        // account (of the same source with `fonte`), whatever their year and title. One read of the
        // accounts' journal lines, summed by the narrow columns the rest reads (the year for the date);
        // each value is a window over its account's sums, and each entity, account, title and year of
        // lines of kinds up to 34 is a record.
        auto conta = [&](const QString &cond, const char *seAtivo, const char *sePassivo) {
            return ladoDe(QStringLiteral("BALCO STARTING WITH '1'"), cond, cond, seAtivo, sePassivo);
        };
        const QString outrosJ = QStringLiteral("IE NOT IN (0, 1, 2, 4, 33, 34)");
        // Paid and cancelled swap conditions between the sides: on a liability, kind 4 is what was
        // paid and the other kinds are cancellations; on an asset, kind 4 is the cancellation.
        // Example for a liability with credits of 1000 in kind 0 and 300 in kind 5 and a debit of
        // 400 in kind 4: previous 1000, entered 300, paid 400, cancelled 0, current 1000 + 300 -
        // 400 = 900.
        const struct {
            const char *nome;
            QString linha;
        } valoresConta[] = {
            {"SALDOANTERIOR", conta(QStringLiteral("IE IN (0, 1)"), "D - C", "C - D")},
            {"VLINSCRICAO", conta(QStringLiteral("IE NOT IN (0, 1)"), "D", "C")},
            {"VLPAGO", ladoDe(QStringLiteral("BALCO STARTING WITH '1'"), outrosJ, QStringLiteral("IE = 4"), "C", "D")},
            {"VLCANCELAMENTO",
             ladoDe(QStringLiteral("BALCO STARTING WITH '1'"), QStringLiteral("IE = 4"), outrosJ, "C", "D")},
            {"VLSALDOATUAL", conta(QStringLiteral("IE < 34"), "D - C", "C - D")}};
        QStringList janelas, valores;
        for (const auto &v : valoresConta) {
            janelas << QStringLiteral("SUM(CASE WHEN ISF = 'F' THEN %1 ELSE 0 END) OVER (PARTITION BY UG, "
                                      "BALCO%2) AS %3")
                           .arg(v.linha, chaveFonte, QLatin1String(v.nome));
            valores << QStringLiteral("CAST(%1 AS NUMERIC(14,2)) AS %1").arg(QLatin1String(v.nome));
            // This form has no formula for VLENCAMPACAO, but the writer reads the column by name
            // from either form, so it is supplied as 0.
            if (QLatin1String(v.nome) == QLatin1String("VLCANCELAMENTO"))
                valores << QStringLiteral("CAST(0 AS NUMERIC(14,2)) AS VLENCAMPACAO");
        }
        const QString colunas = QStringLiteral("UG, BALCO, CODORGAO, EXERCICIO, ESPECIFICACAO, CODUNIDADE, TIPO, "
                                               "DESDOBRATIPO") +
                                chaveFonte;
        const QString linhasSomadas =
            QStringLiteral("SELECT Z.UG, Z.BALCO, Z.DB, Z.IE, Z.ISF%1, EXTRACT(YEAR FROM Z.DATAE) AS EXERCICIO, "
                           "SUM(COALESCE(Z.DEBIT, 0)) AS D, SUM(COALESCE(Z.CREDI, 0)) AS C FROM CONDIA_TCE Z "
                           "WHERE Z.UG IN (%2) AND (Z.BALCO STARTING WITH '2188' OR Z.BALCO = '113510800') "
                           "GROUP BY Z.UG, Z.BALCO, Z.DB, Z.IE, Z.ISF%1, EXTRACT(YEAR FROM Z.DATAE)")
                .arg(fonte ? QStringLiteral(", Z.FONGRUPO, Z.FONCODIGO, Z.VINGRUPO") : QString(), ents);
        // J adds title, organ and the financial flag, W the window totals, and G reduces the lines
        // to distinct records. The limit IE <= 34 stands in G, after the windows: it decides which
        // lines make a record, while lines of higher kinds still count in values such as
        // VLINSCRICAO, so moving it into J would change amounts. An account such as 218830199, not
        // among the four named ones, gets the breakdown '199', its characters from the seventh on.
        return QStringLiteral(
                   "WITH J AS (SELECT A.UG, A.BALCO, COALESCE(U.CODAUDESP, 0) AS CODORGAO, "
                   "U.COD_UNID AS CODUNIDADE, A.EXERCICIO, CAST(P.TITCO AS VARCHAR(250)) AS ESPECIFICACAO, "
                   "A.IE, A.D, A.C, COALESCE(A.ISF, P.IDENTIFICADOR_SUP_FINAN) AS ISF%1%9 "
                   "FROM (%2) A JOIN CONPLA_TCE P ON P.BALCO = A.BALCO AND P.DB = A.DB "
                   "JOIN TABEMPRESA U ON U.EMPRESA = A.UG), "
                   "W AS (SELECT J.*, %3%10 FROM J), "
                   "G AS (SELECT DISTINCT %4%11, CAST(CASE WHEN BALCO STARTING WITH '2188' THEN '01' ELSE '03' END "
                   "AS VARCHAR(2)) AS TIPO, CAST(CASE WHEN BALCO STARTING WITH '2188' THEN CASE BALCO "
                   "WHEN '218810102' THEN '001' WHEN '218810101' THEN '002' WHEN '218810104' THEN '003' "
                   "WHEN '218810108' THEN '004' ELSE SUBSTRING(BALCO FROM 7 FOR 9) END ELSE '000' END "
                   "AS VARCHAR(30)) AS DESDOBRATIPO, %5 FROM W WHERE IE <= 34) "
                   "SELECT %6, %7 FROM G ORDER BY %8")
            .arg(colFonte, linhasSomadas, janelas.join(QStringLiteral(", ")), colunasGrupo,
                 QStringList{QStringLiteral("SALDOANTERIOR"), QStringLiteral("VLINSCRICAO"), QStringLiteral("VLPAGO"),
                             QStringLiteral("VLCANCELAMENTO"), QStringLiteral("VLSALDOATUAL")}
                     .join(QStringLiteral(", ")),
                 colunas, valores.join(QStringLiteral(", ")),
                 // the groups in the order of their columns: organ, title, entity, unit, year, type,
                 // breakdown, account (and source: as spelt, where the year orders the sources so)
                 QStringLiteral("CODORGAO, ESPECIFICACAO, UG, CODUNIDADE, EXERCICIO, TIPO, DESDOBRATIPO, BALCO") +
                     (ordemGravada ? QStringLiteral(", GRUPOMIN, CODIGOMIN") : QString()) + chaveFonte)
            .arg(gravadaR,
                 // (the lowest spelling of each source of the account, so that one spelt two ways stays one row)
                 ordemGravada ? QStringLiteral(", MIN(GRUPOGRAVADO) OVER (PARTITION BY UG, BALCO, FONGRUPO, "
                                               "FONCODIGO, VINGRUPO) AS GRUPOMIN, MIN(CODIGOGRAVADO) OVER (PARTITION "
                                               "BY UG, BALCO, FONGRUPO, FONCODIGO, VINGRUPO) AS CODIGOMIN")
                              : QString(),
                 ordemGravada ? QStringLiteral(", GRUPOMIN, CODIGOMIN") : QString());
    }
    // The breakdown of an entry from its account and its sheet.
    const QString outros2188 =
        opcoes.DesdobramentoPelaFicha
            ? QStringLiteral("COALESCE(NULLIF(SUBSTRING(A.BALCO FROM 7 FOR 3), '000'), "
                             "CAST(F.SUBTIPO_TCE AS VARCHAR(30)))")
        : opcoes.DesdobramentoDoSetimoAoDecimoQuinto ? QStringLiteral("SUBSTRING(A.BALCO FROM 7 FOR 9)")
                                                     : QStringLiteral("SUBSTRING(A.BALCO FROM 7)");
    // Balance types 2 and 3 have no breakdown and get '000' before the account is looked at. For
    // the rest, four accounts have fixed codes, other '2188' accounts take theirs from the seventh
    // character on, and the asset gets '000'. With DesdobramentoPelaFicha, 218830199 gives '199',
    // while an account with '000' there falls back on the sheet's SUBTIPO_TCE, which may be null.
    const QString desdobra =
        QStringLiteral("CAST(CASE WHEN COALESCE(F.TIPOBALANCO_TCE, 0) IN (2, 3) THEN '000' "
                       "WHEN A.BALCO STARTING WITH '2188' THEN CASE A.BALCO WHEN '218810102' THEN '001' "
                       "WHEN '218810101' THEN '002' WHEN '218810104' THEN '003' WHEN '218810108' THEN '004' "
                       "ELSE %1 END ELSE '000' END AS VARCHAR(30))")
            .arg(outros2188);
    // One read of the accounts' journal lines (those off the court chart or off the entities too, which
    // only tell whether an account has entries other than openings), summed by everything a record or a
    // value tells apart. Over those sums, each value of a record is the sum over its account's financial
    // lines (of its source, with `fonte`) the record's own kind of lines gives, taken as a window over
    // the account: a record of the entries with a sheet (branch 1) takes, for the values of the balance
    // type, the lines with a sheet of its type (and, with ValoresPelaFichaDoLancamento, of its
    // breakdown); a record of openings without a sheet (branch 2) is of type 3. A record both branches
    // give is of branch 1.
    const QString ativoF = QStringLiteral("BALCO STARTING WITH '1'");
    auto ladoF = [&](const QString &cond, const char *seAtivo, const char *sePassivo) {
        return ladoDe(ativoF, cond, cond, seAtivo, sePassivo);
    };
    // For the values where the two sides count different kinds of entries; ladoF above serves
    // those where both sides share one condition.
    auto ladoDuploF = [&](const QString &condAtivo, const QString &condPassivo, const char *seAtivo,
                          const char *sePassivo) { return ladoDe(ativoF, condAtivo, condPassivo, seAtivo, sePassivo); };
    const QString outrosF = QStringLiteral("IE NOT IN (0, 1, 2, 4, 33, 34)");
    struct TValorPFD {
        const char *nome;
        QString linha;
        // True when the value counts only lines whose sheet has the record's own balance type;
        // false when it covers the account's financial lines whatever their type.
        bool mesmoTipo;
    };
    // Kinds 10 and 32 are taken out of VLINSCRICAO and counted in VLENCAMPACAO, so an entry is not
    // reported in both. The previous and current balances follow the whole account unless
    // SoLancamentosDaFichaDoTipo ties them to the type; both must use the same setting, or they
    // would cover different sets of lines.
    const TValorPFD valoresF[] = {
        {"SALDOANTERIOR", ladoF(QStringLiteral("IE IN (0, 1)"), "D - C", "C - D"), opcoes.SoLancamentosDaFichaDoTipo},
        {"VLINSCRICAO", ladoF(QStringLiteral("IE NOT IN (0, 1, 10, 32)"), "D", "C"), true},
        {"VLPAGO", ladoDuploF(outrosF, QStringLiteral("IE = 4"), "C", "D"), true},
        {"VLCANCELAMENTO", ladoDuploF(QStringLiteral("IE = 4"), outrosF, "C", "D"), true},
        {"VLENCAMPACAO", ladoF(QStringLiteral("IE IN (10, 32)"), "D", "C"), true},
        {"VLSALDOATUAL", ladoF(QStringLiteral("IE < 34"), "D - C", "C - D"), opcoes.SoLancamentosDaFichaDoTipo}};
    const QString conta = QStringLiteral("UG, BALCO") + chaveFonte;
    // JF is 1 when the line's account is on the court chart and its entity was found. Other lines
    // stay in the read but add nothing to a value.
    const QString financeira = QStringLiteral("JF = 1 AND ISF = 'F'");
    const bool doDesdobramento = opcoes.ValoresPelaFichaDoLancamento;
    QStringList janelas, escolhas;
    for (const TValorPFD &v : valoresF) {
        auto janela = [&](const QString &cond, const QString &particao) {
            return QStringLiteral("SUM(CASE WHEN %1 THEN %2 ELSE 0 END) OVER (PARTITION BY %3)")
                .arg(cond, v.linha, particao);
        };
        // FX marks a line with a sheet. When values go by breakdown, a line without one is left
        // out of the sums.
        const QString daFicha = financeira + QStringLiteral(" AND FX = 1") +
                                (doDesdobramento ? QStringLiteral(" AND DESDOBRA IS NOT NULL") : QString());
        // The partition must agree with what a branch 1 record is: its type is COALESCE(TB, 0), so
        // the window uses the same expression and lines with a null type and with type 0 fall
        // together. With type and breakdown both in the partition, an account with 300 under type
        // 1 and 200 under type 3 gives each record its own amount, not 500.
        const QString doRamo1 =
            v.mesmoTipo ? janela(daFicha, conta + QStringLiteral(", COALESCE(TB, 0)") +
                                              (doDesdobramento ? QStringLiteral(", DESDOBRA") : QString()))
            : doDesdobramento ? janela(daFicha, conta + QStringLiteral(", DESDOBRA"))
                              : janela(financeira, conta);
        // Records of this branch have type 3, so the values by type take the account's type 3
        // lines; the rest take the account as a whole.
        const QString doRamo2 =
            v.mesmoTipo ? janela(financeira + QStringLiteral(" AND FX = 1 AND COALESCE(TB, 0) = 3"), conta)
                        : janela(financeira, conta);
        janelas << doRamo1 + QStringLiteral(" AS R1_") + QLatin1String(v.nome)
                << doRamo2 + QStringLiteral(" AS R2_") + QLatin1String(v.nome);
        // Rows of one group and branch carry the same window total, so MAX merely picks it; a SUM
        // would count it once per row. If the group has rows of both branches, MIN(RAMO) is 1 and
        // the R2 values are ignored.
        escolhas << QStringLiteral("CASE WHEN MIN(RAMO) = 1 THEN MAX(CASE WHEN RAMO = 1 THEN R1_%1 END) ELSE "
                                   "MAX(R2_%1) END AS %1")
                        .arg(QLatin1String(v.nome));
    }
    // Serves as both the select list and the GROUP BY of the first step, so whatever the windows
    // or the branches test later has to be listed here.
    const QString colunasLinha =
        QStringLiteral("UG, BALCO, CODORGAO, CODUNIDADE, EXERCICIO, ESPECIFICACAO, IE, ISF, FX, TB, DESDOBRA, JF") +
        chaveFonte;
    // The accounts' journal lines first summed by the narrow columns the rest reads (the year for the
    // date), so that the titles, sheets and grouping that follow work on those sums, not on every line:
    // the same sums, and a sort the engine keeps in memory.
    const QString colunasDiario = QStringLiteral("Z.UG, Z.BALCO, Z.DB, Z.IE, Z.ISF, Z.FICHA_REC, Z.FICHA_DES") +
                                  (fonte ? QStringLiteral(", Z.FONGRUPO, Z.FONCODIGO, Z.VINGRUPO") : QString());
    // DEBIT and CREDI may still be null after this sum; the step that reads these rows turns them
    // into 0 before subtracting one from the other. The same column list fills the select and the
    // GROUP BY.
    const QString linhasSomadas =
        QStringLiteral("SELECT %1, EXTRACT(YEAR FROM Z.DATAE) AS EXERCICIO, SUM(Z.DEBIT) AS DEBIT, "
                       "SUM(Z.CREDI) AS CREDI FROM CONDIA_TCE Z WHERE Z.UG IN (%2) AND (Z.BALCO STARTING WITH "
                       "'2188' OR Z.BALCO = '113510800') GROUP BY %1, EXTRACT(YEAR FROM Z.DATAE)")
            .arg(colunasDiario, ents);
    QStringList deRamo;
    for (const TValorPFD &v : valoresF)
        deRamo << QStringLiteral("R1_") + QLatin1String(v.nome) << QStringLiteral("R2_") + QLatin1String(v.nome);
    // Taking the lowest spelling, and not grouping by it, keeps a source spelt in two ways as one
    // row. It is applied at each step that groups; the step between them passes the columns on
    // unchanged.
    const QString gravadaMin =
        ordemGravada ? QStringLiteral(", MIN(GRUPOGRAVADO) AS GRUPOGRAVADO, MIN(CODIGOGRAVADO) AS CODIGOGRAVADO")
                     : QString();
    const QString gravadaC = ordemGravada ? QStringLiteral(", GRUPOGRAVADO, CODIGOGRAVADO") : QString();
    QString ordem = chaves;
    if (ordemGravada) {
        // (by their places in the select list: after the keys and the six values)
        const int n = int(chaves.count(u',')) + 1;
        ordem.replace(QStringLiteral("FONGRUPO, FONCODIGO"),
                      QStringLiteral("%1, %2, FONGRUPO, FONCODIGO").arg(n + 7).arg(n + 8));
    }
    // L sums the lines, W adds the windows, C keeps the lines that make a record and marks their
    // branch, V settles one set of values per account, and the last select adds accounts up by the
    // record's keys: two accounts of one title with 300 and 200 become 500. The outer joins keep
    // lines off the chart so that K sees them; K is 1 when the account has an entry other than
    // openings, in whatever source. JF = 1 then keeps such lines from making records.
    return QStringLiteral(
               "WITH L AS (SELECT %1, SUM(D) AS D, SUM(C) AS C%12 FROM (SELECT A.UG, A.BALCO, "
               "COALESCE(U.CODAUDESP, 0) AS CODORGAO, U.COD_UNID AS CODUNIDADE, A.EXERCICIO, "
               "CAST(P.TITCO AS VARCHAR(250)) AS ESPECIFICACAO, A.IE, COALESCE(A.DEBIT, 0) AS D, "
               "COALESCE(A.CREDI, 0) AS C, COALESCE(A.ISF, P.IDENTIFICADOR_SUP_FINAN) AS ISF, CASE WHEN F.EXTRA "
               "IS NOT NULL THEN 1 ELSE 0 END AS FX, F.TIPOBALANCO_TCE AS TB, %2 AS DESDOBRA, CASE WHEN P.BALCO "
               "IS NOT NULL AND U.EMPRESA IS NOT NULL THEN 1 ELSE 0 END AS JF%3%13 "
               "FROM (%4) A LEFT JOIN CONPLA_TCE P ON P.BALCO = A.BALCO AND P.DB = A.DB "
               "LEFT JOIN TABEMPRESA U ON U.EMPRESA = A.UG "
               "LEFT JOIN EXTRA F ON F.EMPRESA = A.UG AND F.DB = A.DB AND F.EXTRA = COALESCE(A.FICHA_REC, "
               "A.FICHA_DES)) R GROUP BY %1), "
               "W AS (SELECT L.*, %5, MAX(CASE WHEN IE IS NOT NULL AND IE NOT IN (0, 1) THEN 1 ELSE 0 END) OVER "
               "(PARTITION BY UG, BALCO) AS K FROM L), "
               "C AS (SELECT %6, CASE WHEN FX = 1 THEN COALESCE(TB, 0) ELSE 3 END AS TIPO, CASE WHEN FX = 1 THEN "
               "DESDOBRA ELSE CAST('000' AS VARCHAR(30)) END AS DESDOBRATIPO, CASE WHEN FX = 1 THEN 1 ELSE 2 END "
               "AS RAMO, %11%14 FROM W WHERE JF = 1 AND ((FX = 1 AND IE <= 34)%7)), "
               "V AS (SELECT %6, TIPO, DESDOBRATIPO, %8%12 FROM C GROUP BY %6, TIPO, DESDOBRATIPO) "
               "SELECT %9, CAST(SUM(SALDOANTERIOR) AS NUMERIC(14,2)) AS SALDOANTERIOR, "
               "CAST(SUM(VLINSCRICAO) AS NUMERIC(14,2)) AS VLINSCRICAO, CAST(SUM(VLPAGO) AS NUMERIC(14,2)) "
               "AS VLPAGO, CAST(SUM(VLCANCELAMENTO) AS NUMERIC(14,2)) AS VLCANCELAMENTO, "
               "CAST(SUM(VLENCAMPACAO) AS NUMERIC(14,2)) AS VLENCAMPACAO, "
               "CAST(SUM(VLSALDOATUAL) AS NUMERIC(14,2)) AS VLSALDOATUAL%10%12 FROM V GROUP BY %9 ORDER BY %15")
        .arg(colunasLinha, desdobra, colFonte, linhasSomadas, janelas.join(QStringLiteral(", ")), colunasGrupo,
             opcoes.SoLancamentosDaFichaDoTipo
                 ? QString()
                 // openings without a sheet of an account with no entry other than openings
                 : QStringLiteral(" OR (FX = 0 AND IE IN (0, 1) AND K = 0)"),
             escolhas.join(QStringLiteral(", ")), chaves,
             // the ledger accounts of the record, which the checks name, and its entities when it sums them
             (opcoes.ChecksNomeiamAsContas && !fonte
                  ? QStringLiteral(", CAST(LIST(DISTINCT TRIM(BALCO), ', ') AS VARCHAR(2000)) AS CONTAS")
                  : QString()) +
                 (opcoes.EntidadesDoGrupoSomadas && !opcoes.PorConta && !fonte
                      ? QStringLiteral(", CAST(LIST(DISTINCT CAST(UG AS VARCHAR(12)), ', ') AS VARCHAR(2000)) AS UG")
                      : QString()),
             deRamo.join(QStringLiteral(", ")))
        .arg(gravadaMin, gravadaR, gravadaC, ordem);
}

} // namespace

// Opens two statements with the same options, one per record and one split by source, and writes
// each record "10" followed by its sources as records "11". Both stay open during the loop, which
// is why they use separate queries.
void GeraBalancoPFD(TDmArqsBase &g, const TOpcoesBalancoPFD &opcoes) {
    GeraArquivoBalanco(g, NomeArquivoBalanco(g, QStringLiteral("PFD")), [&] {
        QVariantMap p;
        const QString ents = g.ListaEntidadesSql(p, QStringLiteral("ENT"));
        AbreConsultaParams(g, SqlPFD(ents, false, opcoes), p);
        TFDQuery *q = g.CdsSql, *fontes = g.CdsSql2;
        const TLimpaFiltro limpa(fontes);
        AbreDetalhe(fontes, SqlPFD(ents, true, opcoes), p);
        // Shared by the "10" and "11" records, so a source line repeats the identifying fields of
        // its parent in the same places; only the leading code and the data set differ.
        auto conta = [&](const char *tipo, TClientDataSet *ds) {
            return Junta({g.FormataCampo("N", QLatin1String(tipo), 2),
                          g.FormataCampo("N", Campo(ds, "CODORGAO"), 2, "codorgao"),
                          g.FormataCampo("N", Campo(ds, "CODUNIDADE"), 2, "codunidade"),
                          g.FormataCampo("N", Campo(ds, "EXERCICIO"), 4, "exercicio"),
                          g.FormataCampo("S", Campo(ds, "ESPECIFICACAO"), 200),
                          g.FormataCampo("N", Campo(ds, "TIPO"), 2, "tipo"),
                          g.FormataCampo("N", Campo(ds, "DESDOBRATIPO"), 3, "desdobratipo")});
        };
        auto valores = [&](TClientDataSet *ds) {
            return Junta({g.FormataCampo("V", Campo(ds, "SALDOANTERIOR"), 13, "saldoanterior"),
                          g.FormataCampo("V", Campo(ds, "VLINSCRICAO"), 13, "vlinscricao"),
                          g.FormataCampo("V", Campo(ds, "VLPAGO"), 13, "vlpago"),
                          g.FormataCampo("V", Campo(ds, "VLCANCELAMENTO"), 13, "vlcancelamento"),
                          g.FormataCampo("V", Campo(ds, "VLENCAMPACAO"), 13, "vlencampacao"),
                          g.FormataCampo("V", Campo(ds, "VLSALDOATUAL"), 13, "vlsaldoatual")});
        };
        for (q->First(); !q->Eof(); q->Next()) {
            const QString especificacao = Campo(q, "ESPECIFICACAO").trimmed();
            const bool nomeiaContas = opcoes.PorConta || opcoes.ChecksNomeiamAsContas;
            // By account there is a single one to name. Otherwise CONTAS is the comma-separated
            // list that SqlPFD adds to the statement without sources, which is the one `q` reads.
            const QString balco = opcoes.PorConta                ? Campo(q, "BALCO").trimmed()
                                  : opcoes.ChecksNomeiamAsContas ? Campo(q, "CONTAS").trimmed()
                                                                 : QString();
            // A negative balance is logged as an error, but the record is still written with it.
            // Currency() is zero, so a balance of exactly 0 is not reported.
            if (Valor(q, "VLSALDOATUAL") < Currency())
                g.GravaLog(
                    QStringLiteral("B.PFD.00001"), QStringLiteral("Conta contábil com saldo negativo!"),
                    QStringLiteral("E"), g.Arq,
                    QStringLiteral("Existem contas contábeis no diário com saldo negativo!\rVerifique: \r") +
                        (nomeiaContas ? QStringLiteral("Conta contábil: ") + balco
                                         : QStringLiteral("Especificação: ") + especificacao),
                    QString(), g.Seq);
            const QString tipo = Campo(q, "TIPO").trimmed();
            // Type 0 comes from the COALESCE over a sheet that has no balance type. With
            // TipoPelaConta the check is skipped, since the type is then derived from the account
            // as '01' or '03'.
            if (!opcoes.TipoPelaConta && (tipo.isEmpty() || tipo == u"0"))
                g.GravaLog(
                    QStringLiteral("B.PFD.00002"),
                    QStringLiteral("Tipo de balanço da ficha extra não definido."), QStringLiteral("E"),
                    g.Arq,
                    QStringLiteral("Existem fichas extras com o \"Tipo de balanço\" não definido.\rEnre nas "
                                   "configurações do módulo e verifique: \rEntidade: ") +
                        Campo(q, "UG") +
                        (nomeiaContas ? QStringLiteral(" - Conta contábil: ") + balco : QString()) +
                        QStringLiteral(" - ") + especificacao,
                    QString(), g.Seq);
            // The six blanks hold the place that the source of funds takes in the records "11", so
            // the two kinds of record keep the same length.
            TRegistroFixo(g)
                .Anexa(conta("10", q))
                .Anexa(valores(q))
                .Anexa("S", QString(), 6)
                .Anexa(CampoSequencia(g))
                .Grava();
            // A typed match, so a title with an apostrophe finds its sources.
            const bool dasIguais = opcoes.FontesDasEntidadesIguais || opcoes.EntidadesDoGrupoSomadas;
            // Limits `fontes` to the rows that agree with the current record in the listed
            // columns, then writes them in the order of their SQL. Without UG in the list, a
            // record takes the sources of whichever chosen entities share its organ, unit, year,
            // title, type and breakdown; by account, BALCO is added so that two accounts of one
            // title do not mix. The columns should follow the keys SqlPFD groups by.
            for (FiltraDetalhe(fontes, q,
                               (dasIguais         ? QStringList{}
                                : opcoes.PorConta ? QStringList{"UG", "BALCO"}
                                                  : QStringList{"UG"}) +
                                   QStringList{"CODORGAO", "CODUNIDADE", "EXERCICIO", "ESPECIFICACAO", "TIPO",
                                               "DESDOBRATIPO"});
                 !fontes->Eof(); fontes->Next())
                TRegistroFixo(g)
                    .Anexa(conta("11", fontes))
                    .Anexa("N", FonteBalancoDaLinha(fontes), 6, "FonteRecurso")
                    .Anexa(valores(fontes))
                    .Anexa(CampoSequencia(g))
                    .Grava();
        }
        // Reached after the last record, and also when the statement gave no rows, so an empty
        // result still produces a closed file.
        g.FechaArquivo(297);
    });
}
