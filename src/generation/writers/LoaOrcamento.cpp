// Planning files REC and DSP: the budget law's revenue forecast and expense dotation, by source of funds.
#include "generation/writers/LoaComum.h"

#include "foundation/db/SqlText.h"
#include "foundation/utils/Rotinas.h"

namespace {

// The court's own deduction codes and the names it gives them.
const std::pair<const char *, const char *> kNomesDeducoes[] = {
    {"91718.01.2.1", "Dedução da Cota-Parte do Fundo de Participação dos Municípios - Cota Mensal"},
    {"91718.01.5.1", "Dedução da Cota-Parte do Imposto Sobre a Propriedade Territorial Rural"},
    {"91718.06.1.1", "Dedução de Receitas de Transferência Financeira do ICMS – Desoneração – L.C. Nº 87/96"},
    {"91728.01.1.1", "Dedução da Cota-Parte do ICMS"},
    {"91728.01.2.1", "Dedução da Cota-Parte do IPVA"},
    {"91728.01.3.1", "Cota-Parte do IPI - Municípios"},
    {"91758.01.1.1",
     "Dedução de Receitas de Transferências de Recursos do Fundo de Manutenção e "
     "Desenvolvimento da Educação Básica e de Valorização dos Profissionais da Educação – FUNDEB"}};

// The court's deduction codes as a SQL list (our own constants).
QString CodigosDeducoesDaTabela() {
    // Gives the inside of an IN list: '91718.01.2.1', '91718.01.5.1' and so on. The codes are
    // quoted but not escaped, so an entry of the table must not contain a quote.
    QStringList l;
    for (const auto &[codigo, nome] : kNomesDeducoes)
        l << QStringLiteral("'%1'").arg(QLatin1String(codigo));
    return l.join(QStringLiteral(", "));
}

// The budget revenue rows with their entity and (optional) unit codes.
QString OrigemReceitas(const QString &colunas, const QString &juncao, const QString &condicao) {
    // The joined tables must offer an alias R with the entity, unit and DB columns used here. A
    // row without its entity is dropped by the inner join; one without its unit stays, with unit
    // code 0. The three texts are put in by a single arg call, so a percent sign inside one of
    // them is not taken for a placeholder.
    return QStringLiteral(
               "SELECT COALESCE(E.CODAUDESP, 0) AS CODORGAO, COALESCE(U.CODAUDESP, 0) AS CODUNIDADE, %1 "
               "FROM %2 "
               "JOIN TABEMPRESA E ON E.EMPRESA = R.EMPRESA AND E.DB = R.DB "
               "LEFT JOIN TABUNIDADE U ON U.PODER = R.PODERREC AND U.ORGAO = R.ORGAOREC "
               "AND U.UNIDADE = R.UNIDADEREC AND U.DB = R.DB WHERE %3")
        .arg(colunas, juncao, condicao);
}

// The three parts of the revenue forecast: revenue lines, deductions coded "9" (not "95"), and the
// deductions of the court's table. `fonte` adds the source of funds to the columns and grouping.
QString SqlReceitas(bool fonte, const TOpcoesLoa &o) {
    // (a group or code stored as no number has none, and the file is still written)
    const QString colFonte = fonte ? QStringLiteral(", ") + SqlInteiroDoTexto(QStringLiteral("R.FONGRUPO")) +
                                         QStringLiteral(" AS FONGRUPO, ") +
                                         SqlInteiroDoTexto(QStringLiteral("R.FONCODIGO")) +
                                         QStringLiteral(" AS FONCODIGO")
                                   : QString();
    // Serves both the select list and the GROUP BY of the parts. It names the columns by the
    // aliases colFonte gives them inside the subquery.
    const QString selFonte = fonte ? QStringLiteral(", X.FONGRUPO, X.FONCODIGO") : QString();
    const QString linhas = QStringLiteral("RECORC R JOIN RECTAB T ON T.CODRE = R.CODRE AND T.DB = R.DB");
    // One record per deduction row: each row is told apart by its key, so that its record "10" is
    // followed by its own sources only (the revenue lines have none).
    const bool porLinha = o.DeducoesPorLinha;
    // Revenue lines and "9" deductions have no row key. The null is cast to the type of the key in
    // the third part, so that the columns of the union line up.
    const QString semDeducao =
        porLinha ? QStringLiteral(", CAST(NULL AS VARCHAR(80)) AS DEDUCAO") : QString();
    // (the records "10" of the court's table alone take its names)
    const QString foraDaTabela = fonte ? QString() : QStringLiteral(", 0 AS DA_TABELA");
    // Marks the rows of the third part with 1 against the 0 of the other two. GeraLoaREC reads it
    // as DA_TABELA to decide whose name a record takes.
    const QString daTabela = fonte ? QString() : QStringLiteral(", 1");

    // The union takes its column names from this first part, which is why the other two give
    // theirs no alias. All three must keep the same number and order of columns; a column added
    // here has to be added there too. Codes starting with 9 are left out, since they are the
    // deductions of the parts below.
    const QString parte1 =
        QStringLiteral(
            "SELECT X.CODORGAO, X.CODUNIDADE, CAST(SUBSTRING(X.ORIGEM FROM 1 FOR 11) AS VARCHAR(25)) "
            "AS RUBRICA%1%2, CAST(SUM(X.TOTOR) AS NUMERIC(18,2)) AS VLPREVISTO%5 FROM (%3) X "
            "GROUP BY X.CODORGAO, X.CODUNIDADE, X.ORIGEM%4")
            .arg(fonte
                     ? QString()
                     : QStringLiteral(", (SELECT FIRST 1 T2.NOMRE FROM RECTAB T2 WHERE T2.CODRE = X.ORIGEM) "
                                      "AS ESPECIFICACAO"),
                 selFonte,
                 OrigemReceitas(QStringLiteral("T.CODRE_ORIGEM AS ORIGEM, R.TOTOR") + colFonte, linhas,
                                QStringLiteral("R.CODRE NOT STARTING WITH '9'")),
                 selFonte, semDeducao + foraDaTabela);
    // The first character of the origin code gives way to "91": 1718.01.2.1 becomes 91718.01.2.1.
    // The amount changes sign, so 500.00 goes out as -500.00. Codes starting with 95 are skipped
    // because the third part brings those deductions from RECORC_DEDUCOES, and they would
    // otherwise count twice. When the name comes from RECTAB itself it is also grouped by, so one
    // origin under two names gives two rows.
    const QString parte2 =
        QStringLiteral("SELECT X.CODORGAO, X.CODUNIDADE, CAST('91' || SUBSTRING(X.ORIGEM FROM 2 FOR 10) AS "
                       "VARCHAR(25))%1%2, CAST(SUM(X.TOTOR) * -1 AS NUMERIC(18,2))%6 FROM (%3) X "
                       "GROUP BY X.CODORGAO, X.CODUNIDADE, X.ORIGEM%4%5")
            .arg(fonte                 ? QString()
                 : o.DeducoesPorOrigem ? QStringLiteral(", (SELECT FIRST 1 T2.NOMRE FROM RECTAB T2 WHERE "
                                                        "T2.CODRE = X.ORIGEM)")
                                       : QStringLiteral(", CAST(X.NOMRE AS VARCHAR(250))"),
                 selFonte,
                 OrigemReceitas(
                     QStringLiteral("T.CODRE_ORIGEM AS ORIGEM, T.NOMRE, R.TOTOR") + colFonte, linhas,
                     QStringLiteral("R.CODRE STARTING WITH '9' AND R.CODRE NOT STARTING WITH '95'")),
                 fonte || o.DeducoesPorOrigem ? QString() : QStringLiteral(", X.NOMRE"), selFonte,
                 semDeducao + foraDaTabela);
    // By sheet for the lines; by revenue code for their sources (by sheet too, row by row).
    const QString juncaoDeducao =
        fonte && !porLinha ? QStringLiteral("RECORC_DEDUCOES D JOIN RECORC R ON R.CODRE = D.CODRE_REF "
                                            "AND R.DB = D.DB")
                           : QStringLiteral("RECORC_DEDUCOES D JOIN RECORC R ON R.FICHA = D.FICHA "
                                            "AND R.DB = D.DB");
    // The options are tried in this order and the first one set wins. The name is part of the
    // grouping in the records "10", so replacing it by one constant also joins rows that differed
    // by name alone. In the FUNDEB form the COALESCE keeps the prefix when the origin has no name,
    // as joining a null would make the whole text null.
    const QString nomeDeducao =
        o.DeducaoFundebPelaOrigem
            ? QStringLiteral("CAST('DEDUÇÃO FUNDEB - ' || COALESCE((SELECT FIRST 1 "
                             "T2.NOMRE FROM RECTAB T2 WHERE T2.CODRE = (SELECT FIRST 1 "
                             "T1.CODRE_ORIGEM FROM RECTAB T1 WHERE T1.CODRE = R.CODRE "
                             "AND T1.DB = R.DB) AND T2.DB = R.DB), '') AS VARCHAR(250))")
        : o.DeducaoSoComNomeDaTabela ? QStringLiteral("CAST('' AS VARCHAR(250))")
        : o.DeducaoDaTabelaPeloCodigo && !fonte
            // the court names its own codes: the names they were registered under do not part them
            ? QStringLiteral("CASE WHEN D.COD_TCE IN (%1) THEN CAST('' AS VARCHAR(250)) ELSE D.NOMRE_TCE END")
                  .arg(CodigosDeducoesDaTabela())
            : QStringLiteral("D.NOMRE_TCE");
    // No grouping here: each deduction row becomes a record of its own. DEDUCAO joins its four key
    // columns with bars, so DB 1, sheet 25, code 95 and reference 17 give "1|25|95|17"; without
    // the bars, 1 and 25 would read the same as 12 and 5. Both queries build the key alike, which
    // lets the sources be matched to their record. A null in any column would make the key null,
    // hence the condition on FICHA.
    if (porLinha) {
        const QString parte3 =
            QStringLiteral("SELECT X.CODORGAO, X.CODUNIDADE, CAST(X.COD_TCE AS VARCHAR(25))%1%2, "
                           "CAST(X.VALOR * -1 AS NUMERIC(18,2)), X.DEDUCAO%4 FROM (%3) X")
                .arg(fonte ? QString() : QStringLiteral(", CAST(X.NOMRE_TCE AS VARCHAR(250))"), selFonte,
                     OrigemReceitas(QStringLiteral("D.COD_TCE, %1 AS NOMRE_TCE, D.VALOR, CAST(D.DB || '|' || "
                                                   "D.FICHA || '|' || D.CODRE || '|' || D.CODRE_REF AS "
                                                   "VARCHAR(80)) AS DEDUCAO")
                                            .arg(nomeDeducao) +
                                        colFonte,
                                    juncaoDeducao, QStringLiteral("D.FICHA IS NOT NULL")),
                     daTabela);
        // UNION ALL and not UNION, which would merge equal rows and lose their amounts.
        return parte1 + QStringLiteral(" UNION ALL ") + parte2 + QStringLiteral(" UNION ALL ") + parte3;
    }
    // The grouped form adds up the deductions of one code, and of one name for the records "10",
    // then changes the sign: 300.00 and 200.00 give -500.00. Unless DeducoesPorOrigem is set, only
    // references starting with 95 are taken, the very ones the second part leaves out.
    const QString parte3 =
        QStringLiteral("SELECT X.CODORGAO, X.CODUNIDADE, CAST(X.COD_TCE AS VARCHAR(25))%1%2, "
                       "CAST(SUM(X.VALOR) * -1 AS NUMERIC(18,2))%6 FROM (%3) X "
                       "GROUP BY X.CODORGAO, X.CODUNIDADE, X.COD_TCE%4%5")
            .arg(fonte ? QString() : QStringLiteral(", CAST(X.NOMRE_TCE AS VARCHAR(250))"), selFonte,
                 OrigemReceitas(QStringLiteral("D.COD_TCE, %1 AS NOMRE_TCE, D.VALOR").arg(nomeDeducao) +
                                    colFonte,
                                juncaoDeducao,
                                o.DeducoesPorOrigem
                                    ? QStringLiteral("D.MODULO = 'O'")
                                    : QStringLiteral("D.MODULO = 'O' AND D.CODRE_REF STARTING WITH '95'")),
                 fonte ? QString() : QStringLiteral(", X.NOMRE_TCE"), selFonte, daTabela);
    return parte1 + QStringLiteral(" UNION ALL ") + parte2 + QStringLiteral(" UNION ALL ") + parte3;
}

// Names the court gives its own deduction codes.
QString EspecificacaoDeducao(const QString &codTce, const QString &nomeTce) {
    // Compares the whole code with its dots, so it must get the code before Rubrica strips it:
    // "91728.01.1.1" is found, "917280111" is not. A code outside the table keeps the name it came
    // with.
    for (const auto &[codigo, nome] : kNomesDeducoes)
        if (codTce == QLatin1String(codigo))
            return QString::fromUtf8(nome);
    return nomeTce;
}

// Detail rows whose key columns equal the master row's, compared as the texts the records carry.
QString Rubrica(const QString &codigo) {
    // the court's revenue code is the first nine digits of the origin code
    return SomenteNumeros(codigo).left(9);
}

} // namespace

void GeraLoaREC(TDmArqsBase &g) {
    GeraLoaREC(g, TOpcoesLoa());
}

// Writes each row of the first query as a record "10", followed by one record "11" for each of its
// sources. Both queries come from SqlReceitas with the same options and differ only in the flag
// for the source, so their key columns agree.
void GeraLoaREC(TDmArqsBase &g, const TOpcoesLoa &o) {
    const QString nome = NomeArquivoLoa(g, o, QStringLiteral("REC"));
    ExecutaEscritor(g, nome, [&] {
        g.AbreArquivo(nome);
        g.AbreConsulta(SqlReceitas(false, o));
        const TLimpaFiltro limpa(g.CdsSql2);
        AbreDetalhe(g.CdsSql2, SqlReceitas(true, o));
        TFDQuery *q = g.CdsSql;
        TFDQuery *d = g.CdsSql2;
        // These columns must exist under the same names in both queries. DEDUCAO is only in the
        // SQL when DeducoesPorLinha is set, so it joins the keys under that same option.
        QStringList chaves{QStringLiteral("CODORGAO"), QStringLiteral("CODUNIDADE"),
                           QStringLiteral("RUBRICA")};
        if (o.DeducoesPorLinha)
            chaves << QStringLiteral("DEDUCAO");
        for (q->First(); !q->Eof(); q->Next()) {
            // Kept with its dots, because EspecificacaoDeducao looks it up that way; the record
            // itself gets the digits.
            const QString rubrica = Campo(q, "RUBRICA");
            // A name from the court's table replaces the registered one only for rows of the third
            // part, and not when DeducaoFundebPelaOrigem has already composed it in the SQL. The
            // record has 2 + 2 + 2 + 9 + 100 + 15 + 6 = 136 positions.
            TRegistroFixo(g)
                .Anexa("N", "10", 2)
                .Anexa("N", Campo(q, "CODORGAO"), 2, "CodOrgao")
                .Anexa("N", Campo(q, "CODUNIDADE"), 2, "CodUnidade")
                .Anexa("N", Rubrica(rubrica), 9, "Rubrica")
                .Anexa("S",
                       o.DeducaoFundebPelaOrigem || Campo(q, "DA_TABELA") != u"1"
                           ? Campo(q, "ESPECIFICACAO")
                           : EspecificacaoDeducao(rubrica, Campo(q, "ESPECIFICACAO")),
                       100)
                .Anexa("V", Campo(q, "VLPREVISTO"), 15, "VlPrevisto")
                .Anexa("N", QString::number(g.Seq), 6, "sequencial")
                .Grava();
            // Has to come before the loop, which does not call First and so relies on the detail
            // standing at the first row of this key. A row without sources simply gets no record
            // "11".
            FiltraDetalhe(d, q, chaves);
            for (; !d->Eof(); d->Next())
                TRegistroFixo(g)
                    .Anexa("N", "11", 2)
                    .Anexa("N", Campo(d, "CODORGAO"), 2, "CodOrgao")
                    .Anexa("N", Campo(d, "CODUNIDADE"), 2, "CodUnidade")
                    .Anexa("N", Rubrica(Campo(d, "RUBRICA")), 9, "Rubrica")
                    .Anexa("N",
                           CodigoFonte(d->FieldByName("FONGRUPO").Value(),
                                       d->FieldByName("FONCODIGO").Value(), QVariant(),
                                       o.FormaFonteOrcamento),
                           3, "fonte")
                    .Anexa("V", Campo(d, "VLPREVISTO"), 15, "VlPrevisto")
                    .Anexa("S", QString(), 97)
                    .Anexa("N", QString::number(g.Seq), 6, "sequencial")
                    .Grava();
        }
        // 128 is 136 less the record type and the sequence.
        g.FechaArquivo(128);
    });
}

namespace {

// The budget expense rows with their keys; `fonte` adds the source of funds and the impositive part.
QString SqlDespesas(bool fonte, const TOpcoesLoa &o) {
    const bool semValor = o.DotacoesSemValor;
    const bool elementoQuatro = o.ElementoQuatroDigitosDSP;
    // Used in the select, the GROUP BY and the ORDER BY, and repeated as the list of keys in
    // GeraLoaDSP; the two must stay the same.
    const QString chaves =
        QStringLiteral("X.CODPROGRAMA, X.CODORGAO, X.CODUNIDADE, X.CODFUNCAO, X.CODSUBFUNCAO, "
                       "X.NROPROJATIV, X.ELEMENTODESPESA");
    const QString chavesFonte = fonte ? QStringLiteral(", X.FONGRUPO, X.FONCODIGO") : QString();
    // the four-digit element is grouped also by the element itself, in key order
    const QString elemento = elementoQuatro ? QStringLiteral(", X.ELEMENTO") : QString();
    // the source's group and code as the numbers they hold (one stored as no number has none, and the
    // file is still written)
    const QString codigo = SqlInteiroDoTexto(QStringLiteral("O.FONCODIGO"));
    // Category 3, group 3, modality 90 and element 30 give "339030", or "3390" when the element is
    // left out. Unlike in the revenue, the unit is joined by an inner join, so a row without one
    // drops out. The HAVING applies to each group of its own query: with sources of 100 and 0 the
    // total is written, but only the first source gets a record. %10 is the tenth argument, so the
    // order of the arguments matters up to the last.
    return QStringLiteral(
               "SELECT %1%2, CAST(SUM(X.DOTAC) AS NUMERIC(18,2)) AS RECURSO%3 FROM ("
               "SELECT O.PROGRAMA AS CODPROGRAMA, COALESCE(E.CODAUDESP, 0) AS CODORGAO, "
               "COALESCE(U.CODAUDESP, 0) AS CODUNIDADE, O.FUNCAO AS CODFUNCAO, O.SUBFUNCAO AS CODSUBFUNCAO, "
               "O.PROJATIV AS NROPROJATIV, CAST(COALESCE(O.CATEGORIA, '') || COALESCE(O.GRUPO, '') || "
               "COALESCE(O.MODALIDADE, '') %5 AS VARCHAR(6)) AS ELEMENTODESPESA, O.ELEMENTO, "
               "%10 AS FONGRUPO, %9 AS FONCODIGO, O.DOTAC, "
               "CASE WHEN %8 THEN O.DOTAC ELSE 0 END AS IMPOSITIVA "
               "FROM DESORC O JOIN TABEMPRESA E ON E.EMPRESA = O.EMPRESA "
               "JOIN TABUNIDADE U ON U.PODER = O.PODER AND U.ORGAO = O.ORGAO AND U.UNIDADE = O.UNIDADE) X "
               "GROUP BY %1%2%6%4%7")
        .arg(chaves, chavesFonte,
             fonte ? QStringLiteral(", CAST(SUM(X.IMPOSITIVA) AS NUMERIC(18,2)) AS VALORFONTEIMPOSITIVA")
                   : QString(),
             semValor ? QString() : QStringLiteral(" HAVING SUM(X.DOTAC) > 0"),
             elementoQuatro ? QString() : QStringLiteral("|| COALESCE(O.ELEMENTO, '')"), elemento,
             elementoQuatro ? QStringLiteral(" ORDER BY ") + chaves + elemento + chavesFonte : QString(),
             o.ImpositivaPelaFonte ? QStringLiteral("O.FONCODIGO IN ('80', '81', '82')")
                                   : QStringLiteral("EXISTS (SELECT 1 FROM VINCODIGO V WHERE V.VINGRUPO = "
                                                    "O.VINGRUPO AND V.VINCODIGO = O.VINCODIGO AND V.DB = O.DB "
                                                    "AND V.FILTROPADRAO = 'IMPOSITVER')"),
             o.Fonte869ComoZeroDSP ? QStringLiteral("CASE WHEN %1 = 869 THEN 0 ELSE %1 END").arg(codigo) : codigo,
             SqlInteiroDoTexto(QStringLiteral("O.FONGRUPO")));
}

} // namespace

void GeraLoaDSP(TDmArqsBase &g) {
    GeraLoaDSP(g, TOpcoesLoa());
}

// Follows the same path as GeraLoaREC: a total for each key as record "10", then its sources as
// records "11", both built by SqlDespesas under the same options.
void GeraLoaDSP(TDmArqsBase &g, const TOpcoesLoa &o) {
    const QString nome = NomeArquivoLoa(g, o, QStringLiteral("DSP"));
    ExecutaEscritor(g, nome, [&] {
        g.AbreArquivo(nome);
        g.AbreConsulta(SqlDespesas(false, o));
        const TLimpaFiltro limpa(g.CdsSql2);
        AbreDetalhe(g.CdsSql2, SqlDespesas(true, o));
        TFDQuery *q = g.CdsSql;
        TFDQuery *d = g.CdsSql2;
        const QStringList chaves{QStringLiteral("CODPROGRAMA"),    QStringLiteral("CODORGAO"),
                                 QStringLiteral("CODUNIDADE"),     QStringLiteral("CODFUNCAO"),
                                 QStringLiteral("CODSUBFUNCAO"),   QStringLiteral("NROPROJATIV"),
                                 QStringLiteral("ELEMENTODESPESA")};
        // What the element does not use of its 6 positions is filled with blanks in both records:
        // 2 with four digits, none with six.
        const int larguraElemento = o.ElementoQuatroDigitosDSP ? 4 : 6;
        // Both record types start with this same key, so it is formatted in one place. It takes 17
        // positions plus the element, 23 with the blanks that follow it.
        auto chaveRegistro = [&g, larguraElemento](TFDQuery *ds) {
            return Junta({g.FormataCampo("N", Campo(ds, "CODPROGRAMA"), 4, "CodPrograma"),
                          g.FormataCampo("N", Campo(ds, "CODORGAO"), 2, "codorgao"),
                          g.FormataCampo("N", Campo(ds, "CODUNIDADE"), 2, "codunidade"),
                          g.FormataCampo("N", Campo(ds, "CODFUNCAO"), 2, "codfuncao"),
                          g.FormataCampo("N", Campo(ds, "CODSUBFUNCAO"), 3, "codsubfuncao"),
                          g.FormataCampo("N", Campo(ds, "NROPROJATIV"), 4, "nroprojativ"),
                          g.FormataCampo("N", Campo(ds, "ELEMENTODESPESA"), larguraElemento, "elementodespesa")});
        };
        for (q->First(); !q->Eof(); q->Next()) {
            // The blanks stand where record "11" has the source, 3 positions, and the impositive
            // value, 15 more when it is asked for. That gives 2 + 23 + 15 + 3 + 6 = 49 positions,
            // or 64 with the option.
            TRegistroFixo(g)
                .Anexa("N", "10", 2)
                .Anexa(chaveRegistro(q))
                .Anexa("S", QString(), 6 - larguraElemento)
                .Anexa("V", Campo(q, "RECURSO"), 15, "Recurso")
                .Anexa("S", QString(), o.ValorImpositivoDSP ? 18 : 3)
                .Anexa("N", QString::number(g.Seq), 6, "sequencial")
                .Grava();
            // The filter comes before the loop here too, as the loop starts from wherever it
            // leaves the detail.
            FiltraDetalhe(d, q, chaves);
            for (; !d->Eof(); d->Next()) {
                // Held in a variable, not in one chain, because the impositive value is optional
                // and has to go in between the amount and the sequence.
                TRegistroFixo campos(g);
                campos.Anexa("N", "11", 2)
                    .Anexa(chaveRegistro(d))
                    .Anexa("S", QString(), 6 - larguraElemento)
                    .Anexa("N",
                           CodigoFonte(d->FieldByName("FONGRUPO").Value(),
                                       d->FieldByName("FONCODIGO").Value(), QVariant(),
                                       o.FormaFonteOrcamento),
                           3, "fonte")
                    .Anexa("V", Campo(d, "RECURSO"), 15, "Recurso");
                if (o.ValorImpositivoDSP)
                    campos.Anexa("V", Campo(d, "VALORFONTEIMPOSITIVA"), 15, "VALORFONTEIMPOSITIVA");
                campos.Anexa("N", QString::number(g.Seq), 6, "sequencial");
                campos.Grava();
            }
        }
        // The record length less the 8 positions of type and sequence: 64 gives 56 and 49 gives
        // 41. It must follow the same option as the records.
        g.FechaArquivo(o.ValorImpositivoDSP ? 56 : 41);
    });
}
