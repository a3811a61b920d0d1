// Monthly files DFR (detail groups of the sources of funds that move) and DIC (consolidated debt).
#include "generation/writers/MensalComum.h"

#include "foundation/utils/Rotinas.h"
#include "generation/core/DmArqsBase.h"

// Passes a default-built TOpcoesDFR on, so the variant of the query that runs here is set by the
// defaults of that type.
void GeraMensalDFR(TDmArqsBase &g, const QString &mes) {
    GeraMensalDFR(g, mes, TOpcoesDFR());
}

// Builds one SQL text out of fragments picked by the options, then writes a fixed-width row for
// each distinct entity code, group and group name. The options only change which movements count
// as this month's and which count as earlier ones; the layout of the record stays the same.
void GeraMensalDFR(TDmArqsBase &g, const QString &mes, const TOpcoesDFR &o) {
    const QString nome = NomeArquivoMensal(g, QStringLiteral("DFR"), mes);
    // The lambda captures the locals by reference, so it has to run before this method returns.
    ExecutaEscritor(g, nome, [&] {
        g.AbreArquivo(nome);
        QVariantMap p;
        // Besides the entity list for the IN clause, this has to leave INI, DEPOIS and MES in p:
        // the SQL below uses them and only INIANO is added here.
        const QString ents = ParametrosMensal(g, mes, p);
        // INIANO is 1 January of the exercise. It bounds the search for earlier movements when
        // AnteriorSoDoExercicio is set, and always in the commitments part of the query.
        p.insert(QStringLiteral("INIANO"), QDate(g.Exerc.toInt(), 1, 1));
        // A group is reported in the first month of the exercise in which it moves, and (where the year
        // asks for it) again in every month in which it moves while the court has not confirmed it.
        const QString naoEnviado =
            !o.ReenviaNaoConfirmado      ? QStringLiteral("1 = 0")
            : o.NaoConfirmadoEmBranco ? QStringLiteral("COALESCE(TRIM(VG.ENVIADO_TCE), '') IN ('N', '')")
                                      : QStringLiteral("COALESCE(NULLIF(VG.ENVIADO_TCE, 'N'), 'N') = 'N'");
        // an earlier movement that counts: of the year's choice of accounts and amounts
        QString anterior;
        // This text lands inside the NOT EXISTS subquery, right after its ON condition, so the
        // optional JOIN must be added before the WHERE and the later conditions must start with
        // AND. With the join, a movement of the same group in another entity no longer counts as
        // an earlier one.
        if (o.AnteriorSoDaEntidade)
            anterior += o.PelosCodigos
                            ? QStringLiteral("JOIN DESCON D2 ON D2.CONTA = DD2.CONTA AND D2.DB = DD2.DB AND "
                                             "D2.EMPRESA = D.EMPRESA ")
                            : QStringLiteral("JOIN DESCON D2 ON D2.PK_DESCON = DD2.FK_DESCON AND D2.DB = DD2.DB AND "
                                             "D2.EMPRESA = D.EMPRESA ");
        // With MovimentoPeloMes only the month number is compared, and AnteriorSoDoExercicio has
        // no effect; for March, movements of months 1 and 2 are earlier, and for January none can
        // be. Otherwise whatever falls before :INI is earlier, back to :INIANO if the option asks
        // for it. The + binds tighter than the ?:, so the :INI limit belongs to the second branch
        // only.
        anterior += QStringLiteral("WHERE O2.DB = DD.DB AND DD2.VINGRUPO = DD.VINGRUPO AND %1 >= 500 ")
                        .arg(SqlGrupoVinculoNumero(QStringLiteral("DD2.VINGRUPO"))) +
                    (o.MovimentoPeloMes ? QStringLiteral("AND EXTRACT(MONTH FROM O2.DTLAN) < :MES")
                     : (o.AnteriorSoDoExercicio ? QStringLiteral("AND O2.DTLAN >= :INIANO ") : QString()) +
                           QStringLiteral("AND O2.DTLAN < :INI"));
        // (a side left empty is no amount on that side: the other side's still counts, as CTB reads it)
        if (o.AnteriorSoComValor)
            anterior += QStringLiteral(
                " AND CAST(COALESCE(O2.DEBIT, 0) + COALESCE(O2.CREDI, 0) AS NUMERIC(14, 2)) <> 0");
        // Narrows "already moved" from the group to the single detail. If detail A moved in
        // January and detail B of the same group first moves in March, the group is listed again
        // in March; without this condition January's movement would keep it out.
        if (o.AnteriorSoDoDetalhe)
            anterior += QStringLiteral(" AND DD2.PK_DESCON_DETALHE = DD.PK_DESCON_DETALHE");
        // the group, the details' movements and their accounts: by the keys, or by the codes (the group's
        // code, the detail's account and sub-account), whatever the keys say
        const QString origem =
            o.PelosCodigos
                ? QStringLiteral("FROM VINGRUPO VG "
                                 "JOIN DESCON_DETALHE DD ON DD.VINGRUPO = VG.VINGRUPO AND DD.DB = VG.DB "
                                 "JOIN ORDCAI O ON O.CONTA = DD.CONTA AND O.CONTAD = DD.CONTAD AND O.DB = DD.DB "
                                 "JOIN DESCON D ON D.CONTA = DD.CONTA AND D.DB = DD.DB ")
                : QStringLiteral("FROM DESCON_DETALHE DD "
                                 "JOIN VINCODIGO VC ON VC.PK_VINCODIGO = DD.FK_VINCODIGO "
                                 "JOIN VINGRUPO VG ON VG.PK_VINGRUPO = VC.FK_VINGRUPO "
                                 "JOIN ORDCAI O ON O.FK_DESCON_DETALHE = DD.PK_DESCON_DETALHE AND O.DB = DD.DB "
                                 "JOIN DESCON D ON D.PK_DESCON = DD.FK_DESCON AND D.DB = DD.DB ");
        // Ties the earlier movement O2 to its detail DD2 in the same way as origem ties O to DD.
        // Both must follow PelosCodigos, or the two halves of the query would match movements to
        // details by different rules.
        const QString detalheAnterior =
            o.PelosCodigos ? QStringLiteral("DD2.CONTA = O2.CONTA AND DD2.CONTAD = O2.CONTAD")
                           : QStringLiteral("DD2.PK_DESCON_DETALHE = O2.FK_DESCON_DETALHE");
        // A group passes if no earlier movement exists or if naoEnviado holds; "1 = 0" switches
        // that second way off. Null and 'N' count as unconfirmed in both other forms, a blank only
        // with NaoConfirmadoEmBranco. DISTINCT folds a group's many movements into one row. The
        // multi-argument arg() fills all the markers in one pass, so the inserted fragments are
        // not searched for markers again.
        QString sql =
            QStringLiteral(
                "SELECT DISTINCT E.CODAUDESP AS CODORGAO, VG.VINGRUPO AS DETALHAMENTO, VG.VINGRUPONOME AS "
                "DESCRICAO %4"
                "JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA "
                "WHERE D.EMPRESA IN (%1) AND %6 >= 500 AND %7 AND "
                "(NOT EXISTS (SELECT 1 FROM ORDCAI O2 JOIN DESCON_DETALHE DD2 ON "
                "%5 AND DD2.DB = O2.DB %3) OR %2)")
                .arg(ents, naoEnviado, anterior, origem, detalheAnterior,
                     SqlGrupoVinculoNumero(o.PelosCodigos ? QStringLiteral("VG.VINGRUPO")
                                                          : QStringLiteral("DD.VINGRUPO")),
                     o.MovimentoPeloMes ? QStringLiteral("EXTRACT(MONTH FROM O.DTLAN) = :MES")
                                        : QStringLiteral("O.DTLAN >= :INI AND O.DTLAN < :DEPOIS"));
        // Adds groups that have commitments (DESPES) in the month. This part joins by the keys and
        // selects by dates whatever PelosCodigos and MovimentoPeloMes say. Its earlier search
        // compares FK_VINCODIGO, not the group, so a commitment under another code of the same
        // group does not count as earlier. UNION, unlike UNION ALL, keeps a group found by both
        // parts from being written twice. The alias VG must exist in both parts because naoEnviado
        // refers to it.
        if (o.ComEmpenhos)
            sql +=
                QStringLiteral(
                    " UNION "
                    "SELECT DISTINCT E.CODAUDESP, VG.VINGRUPO, VG.VINGRUPONOME FROM DESDIS DD "
                    "JOIN VINCODIGO VC ON VC.PK_VINCODIGO = DD.FK_VINCODIGO "
                    "JOIN VINGRUPO VG ON VG.PK_VINGRUPO = VC.FK_VINGRUPO "
                    "JOIN TABEMPRESA E ON E.EMPRESA = DD.EMPRESA "
                    "JOIN DESPES DP ON DP.FK_DESDIS = DD.PK_DESDIS AND DP.DB = DD.DB "
                    "WHERE DD.EMPRESA IN (%1) AND %3 >= 500 AND DP.DATAE >= :INI AND "
                    "DP.DATAE < :DEPOIS AND "
                    "(NOT EXISTS (SELECT 1 FROM DESPES DP2 JOIN DESDIS DD2 ON DD2.PK_DESDIS = DP2.FK_DESDIS "
                    "AND DD2.DB = DP2.DB WHERE DP2.DB = DD.DB AND DD2.FK_VINCODIGO = DD.FK_VINCODIGO AND "
                    "%4 >= 500 AND DP2.DATAE >= :INIANO AND DP2.DATAE < :INI) OR %2)")
                    .arg(ents, naoEnviado, SqlGrupoVinculoNumero(QStringLiteral("DD.VINGRUPO")),
                         SqlGrupoVinculoNumero(QStringLiteral("DD2.VINGRUPO")));
        // the order the distinct rows come in, written out
        sql += QStringLiteral(" ORDER BY 1, 2, 3");
        AbreConsultaParams(g, sql, p);
        // The rows of the query just opened are read through g.CdsSql, the dataset of the module,
        // not through one owned here.
        TFDQuery *q = g.CdsSql;
        for (q->First(); !q->Eof(); q->Next())
            TRegistroFixo(g)
                .Anexa("N", "10", 2)
                .Anexa("N", Campo(q, "CODORGAO"), 2, "CODORGAO")
                .Anexa("N", Campo(q, "DETALHAMENTO"), 3, "DETALHAMENTO")
                .Anexa("S", Campo(q, "DESCRICAO"), 200, "DESCRICAO")
                .Anexa(CampoSequencia(g))
                .Grava();
        g.FechaArquivo(205);
    });
}

// Turns origin, nature, group and type into the two-digit launch type. The tests are nested, so
// group counts only for origin 1 with nature 2, and type only within groups 4 and 99. For example
// 1, 2, 4, 7 gives "09", and 1, 2, 99, 23 gives "02". Combinations without a code of their own
// fall to "10", except for the unlisted groups of origin 1 and nature 2, which give an empty
// string.
QString TipoLancamentoDivida(const QVariant &origem, const QVariant &natureza, const QVariant &grupo,
                             const QVariant &tipo) {
    // A null becomes -1, a value no case tests for, so it takes the fallback branches. A plain
    // toInt() would make it 0 and hide the difference between null and zero.
    const int o = origem.isNull() ? -1 : origem.toInt();
    const int n = natureza.isNull() ? -1 : natureza.toInt();
    const int gr = grupo.isNull() ? -1 : grupo.toInt();
    const int t = tipo.isNull() ? -1 : tipo.toInt();
    switch (o) {
    case 1:
        if (n == 1)
            return QStringLiteral("01");
        if (n != 2)
            return QStringLiteral("10");
        if (gr == 1 || gr == 2)
            return QStringLiteral("03");
        // Only group 4 looks at the type in detail: 8 and 26 share "08", and a null type, being
        // -1, ends in the default.
        if (gr == 4) {
            switch (t) {
            case 6:
                return QStringLiteral("07");
            case 7:
                return QStringLiteral("09");
            case 8:
            case 26:
                return QStringLiteral("08");
            case 19:
                return QStringLiteral("06");
            default:
                return QStringLiteral("10");
            }
        }
        if (gr == 99)
            return t == 23 ? QStringLiteral("02") : QStringLiteral("10");
        // The one way out without a code: the caller receives an empty string, not "10", for a
        // group other than 1, 2, 4 and 99, a null group included.
        return QString();
    case 2:
        return QStringLiteral("04");
    case 3:
        // Origin 3 has its own code only with nature 3; a null nature gives "10".
        return n == 3 ? QStringLiteral("05") : QStringLiteral("10");
    default:
        return QStringLiteral("10");
    }
}

namespace {

// Balance of each debt (by PKDIV) at the end of `data`, from the database's debt summary.
QHash<int, Currency> SaldosDivida(TDmArqsBase &g, const QDate &data) {
    // Debts that the summary does not return get no entry, so callers must read with value(),
    // which gives a zero Currency for a missing key.
    QHash<int, Currency> saldo;
    // GROUP BY leaves one row for each PKDIV, so insert() never overwrites a balance. The columns
    // are read by position: r[0] is the debt and r[1] the sum of its parcels.
    g.Conexao()->ForEachRow(
        QStringLiteral(
            "SELECT R.PKDIV, SUM(R.SALDO_ATUAL) FROM DIVIDA_PARCELA_RESUMO(:DATA) R GROUP BY R.PKDIV"),
        {{QStringLiteral("DATA"), data}}, [](const QList<TDbColumn> &) {},
        [&](QVector<QVariant> &r) {
            // exact decimals come as a Currency; anything else through its floating value
            saldo.insert(r[0].toInt(), r[1].userType() == qMetaTypeId<Currency>()
                                           ? r[1].value<Currency>()
                                           : Currency::FromDouble(r[1].toDouble()));
        });
    return saldo;
}

} // namespace

// Uses a default-built TOpcoesDIC, whose defaults decide between the register and the debt tables.
void GeraMensalDIC(TDmArqsBase &g, const QString &mes) {
    GeraMensalDIC(g, mes, TOpcoesDIC());
}

namespace {

// DIC over the module's register: the opening balance VLSALDOANT moved by the details of the earlier
// months (before) and of the months up to this one (after), '01' and '02' down, '03' and '04' up.
void GeraMensalDICDoRegistro(TDmArqsBase &g, const QString &mes) {
    // All the amounts are worked out in the SQL, with no call to SaldosDivida. For March, with
    // VLSALDOANT 1000, an '01' of 100 in January and, in March, an '01' of 50 and an '04' of 30,
    // the previous balance is 1000 - 100 = 900 and the current one 1000 - 150 + 30 = 880.
    const QString nome = NomeArquivoMensal(g, QStringLiteral("DIC"), mes);
    ExecutaEscritor(g, nome, [&] {
        g.AbreArquivo(nome);
        QVariantMap p;
        const QString ents = ParametrosMensal(g, mes, p);
        // The details are matched against the mes argument itself, while the January test in the
        // query uses :MES.
        p.insert(QStringLiteral("MESREF"), mes);
        // Builds a correlated sum over the details of one debt. The COALESCE matters because SUM
        // over no rows is NULL, and one NULL term would turn the whole balance into NULL.
        const auto soma = [](const QString &tipos, const QString &meses) {
            return QStringLiteral("COALESCE((SELECT SUM(X.VLRDETALHE) FROM ZUVGO_DIC_DETALHE X WHERE X.CODDIC = "
                                  "A.CODDIC AND X.DB = A.DB AND X.TPDETALHE IN (%1) AND X.MESREF %2), 0)")
                .arg(tipos, meses);
        };
        // antes serves the opening balance, ate the closing one and noMes the four movement
        // columns. For the three to agree, ate has to cover exactly antes plus noMes.
        const QString antes = QStringLiteral("< :MESREF"), ate = QStringLiteral("<= :MESREF"),
                      noMes = QStringLiteral("= :MESREF");
        const QString baixas = QStringLiteral("'01', '02'"), altas = QStringLiteral("'03', '04'");
        // In January the previous balance is VLSALDOANT alone. The LEFT JOINs keep a debt whose
        // entity, unit or creditor is not found. For a creditor with ESTRANGEIRO = 'S' the
        // document comes from ESTRANGEIRO_DOC instead of INSMF.
        AbreConsultaParams(
            g,
            QStringLiteral(
                "SELECT E.CODAUDESP AS CODORGAO, U.CODAUDESP AS CODUNIDADE, A.TPLANCAMENTO, A.LEI, "
                "EXTRACT(YEAR FROM A.DTLEI) AS ANOLEI, A.DTLEI, F.NOME AS NOMECREDOR, F.ESTRANGEIRO, F.CODTIP, "
                "CASE WHEN F.ESTRANGEIRO = 'S' THEN F.ESTRANGEIRO_DOC ELSE F.INSMF END AS DOCCREDOR, "
                "A.VLCONTRATO, "
                "IIF(:MES = 1, COALESCE(A.VLSALDOANT, 0), COALESCE(A.VLSALDOANT, 0) - %2 + %3) AS SALDOANTERIOR, "
                "%4 AS VLAMORTIZACAO, %5 AS VLCANCELAMENTO, %6 AS VLENCAMPACAO, %7 AS VLATUALIZACAO, "
                "COALESCE(A.VLSALDOANT, 0) - %8 + %9 AS SALDOATUAL "
                "FROM ZUVGO_DIC A LEFT JOIN TABEMPRESA E ON E.EMPRESA = A.EMPRESA "
                "LEFT JOIN TABUNIDADE U ON U.PODER = A.PODER AND U.ORGAO = A.ORGAO AND U.UNIDADE = A.UNIDADE "
                "AND U.DB = A.DB LEFT JOIN DESFOR F ON F.CODIF = A.CODIF "
                "WHERE A.EMPRESA IN (%1) ORDER BY A.CODDIC")
                .arg(ents, soma(baixas, antes), soma(altas, antes), soma(QStringLiteral("'01'"), noMes),
                     soma(QStringLiteral("'02'"), noMes), soma(QStringLiteral("'03'"), noMes),
                     soma(QStringLiteral("'04'"), noMes), soma(baixas, ate), soma(altas, ate)),
            p);
        TFDQuery *q = g.CdsSql;
        // The same name picks the column and labels the field, so the aliases in the SELECT must
        // match the names passed here. The amount is rounded to two decimals before it is
        // formatted.
        auto valor = [&](const char *campo) {
            return g.FormataCampo("V", g.Arredonda_ret_String(q->FieldByName(QLatin1String(campo)).AsCurrency(), 2),
                                  13, QLatin1String(campo));
        };
        // The law is its trimmed number followed directly by the year, with no padding at this
        // point: law 45 of 2019 is passed on as "452019".
        for (q->First(); !q->Eof(); q->Next())
            TRegistroFixo(g)
                .Anexa("N", "10", 2)
                .Anexa("N", Campo(q, "CODORGAO"), 2, "CodOrgao")
                .Anexa("N", Campo(q, "CODUNIDADE"), 2, "CodUnidade")
                .Anexa("N", Campo(q, "TPLANCAMENTO"), 2, "tpLancamento")
                .Anexa("N", Campo(q, "LEI").trimmed() + Campo(q, "ANOLEI").trimmed(), 8, "lei")
                .Anexa("DSBARRA", Campo(q, "DTLEI"), 8, "dtleiAutorizacao")
                .Anexa("S", Campo(q, "NOMECREDOR"), 80, "NomeCredor")
                .Anexa("N", TipoCredor(Campo(q, "ESTRANGEIRO"), Campo(q, "CODTIP")), 1, "TipoPessoa")
                .Anexa("N", Campo(q, "DOCCREDOR"), 14, "docCredor")
                .Anexa(valor("SALDOANTERIOR"))
                .Anexa(valor("VLCONTRATO"))
                .Anexa(valor("VLAMORTIZACAO"))
                .Anexa(valor("VLCANCELAMENTO"))
                .Anexa(valor("VLENCAMPACAO"))
                .Anexa(valor("VLATUALIZACAO"))
                .Anexa(valor("SALDOATUAL"))
                .Anexa(CampoSequencia(g))
                .Grava();
        // 208 is the sum of the widths before the sequence: 2 + 2 + 2 + 8 + 8 + 80 + 1 + 14 = 117,
        // plus seven amounts of 13, which make 91.
        g.FechaArquivo(208);
    });
}

} // namespace

void GeraMensalDIC(TDmArqsBase &g, const QString &mes, const TOpcoesDIC &o) {
    // The register variant takes none of the other options, so TiposAtualizacao plays no part
    // there.
    if (o.RegistroDoModulo)
        return GeraMensalDICDoRegistro(g, mes);
    // The types are integers turned into text, since a list cannot be bound as one parameter: 2
    // and 5 become "2, 5" inside the IN.
    QStringList tiposAtualizacao;
    for (int t : o.TiposAtualizacao)
        tiposAtualizacao << QString::number(t);
    const QString nome = NomeArquivoMensal(g, QStringLiteral("DIC"), mes);
    ExecutaEscritor(g, nome, [&] {
        g.AbreArquivo(nome);
        QVariantMap p;
        const QString ents = ParametrosMensal(g, mes, p);
        // the previous month's end: the last day of December of the previous exercise in January
        const QDate inicio = PrimeiroDia(g, mes);
        const QDate anterior = inicio.addDays(-1);
        // Both balances come from the database summary at two dates, not from adding the month's
        // movements to the opening one. The closing balance in the file is therefore independent
        // of the movement columns.
        const QHash<int, Currency> saldoAnterior = SaldosDivida(g, anterior);
        const QHash<int, Currency> saldoAtual = SaldosDivida(g, UltimoDia(g, mes));
        // The dates of the movements stand in the ON clause on purpose: in the WHERE they would
        // drop each debt with no movement in the month. Such a debt keeps one row, and its IIFs
        // add up to 0. ORIGEM <> 4 also leaves out a null origin, as the comparison is then not
        // true. An empty list of update types becomes IN (NULL), which matches nothing, where IN
        // () would be a syntax error.
        AbreConsultaParams(
            g,
            QStringLiteral(
                "SELECT DIV.PKDIV, DIV.NDIV, ENT.CODAUDESP AS CODORGAO, UNO.CODAUDESP AS CODUNIDADE, "
                "DIV.ORIGEM, DIV.NATUREZA, DIV.GRUPO, DIV.TIPO, DIV.LEI, DIV.LEI_DATA, DIV.DATA_INSCR, "
                "FORN.NOME AS NOMECREDOR, FORN.ESTRANGEIRO, FORN.CODTIP, FORN.INSMF, "
                "SUM(IIF(M.TIPO_LAN = 1, M.VALOR, 0)) AS VLCONTRATACAO, "
                "SUM(IIF(M.TIPO_LAN IN (4, 7, 10, 17, 18, 19), M.VALOR, 0)) AS VLAMORTIZACAO, "
                "SUM(IIF(M.TIPO_LAN IN (3, 6, 9, 14, 16), M.VALOR, 0)) AS VLCANCELAMENTO, "
                "SUM(IIF(M.TIPO_LAN = 13, M.VALOR, 0)) AS VLENCAMPACAO, "
                "SUM(IIF(M.TIPO_LAN IN (%2), M.VALOR, 0)) AS VLATUALIZACAO "
                "FROM DIVIDA DIV "
                "JOIN TABEMPRESA ENT ON ENT.EMPRESA = DIV.EMPRESA "
                "LEFT JOIN TABUNIDADE UNO ON UNO.PODER = DIV.PODER AND UNO.ORGAO = DIV.ORGAO AND "
                "UNO.UNIDADE = DIV.UNIDADE AND UNO.DB = DIV.DB "
                "LEFT JOIN DESFOR FORN ON FORN.CODIF = DIV.CODIF "
                "LEFT JOIN DIVIDA_PARCELA DIVPAR ON DIVPAR.PKDIV = DIV.PKDIV AND DIVPAR.DB = DIV.DB "
                "LEFT JOIN DIVIDA_PARCELA_MOV M ON M.PKDIVPARC = DIVPAR.PKDIVPARC AND M.DB = DIVPAR.DB AND "
                "M.DTLAN >= :INI AND M.DTLAN < :DEPOIS "
                "WHERE DIV.EMPRESA IN (%1) AND DIV.ORIGEM <> 4 "
                "GROUP BY DIV.PKDIV, DIV.NDIV, ENT.CODAUDESP, UNO.CODAUDESP, DIV.ORIGEM, DIV.NATUREZA, "
                "DIV.GRUPO, DIV.TIPO, DIV.LEI, DIV.LEI_DATA, DIV.DATA_INSCR, FORN.NOME, FORN.ESTRANGEIRO, "
                "FORN.CODTIP, FORN.INSMF")
                .arg(ents, tiposAtualizacao.isEmpty() ? QStringLiteral("NULL") : tiposAtualizacao.join(", ")),
            p);
        TFDQuery *q = g.CdsSql;
        // Takes the amount and not a column name, because the balances come from the two hashes
        // and the amortization is negated first.
        auto valor = [&](const Currency &v, const char *campo) {
            return g.FormataCampo("V", g.Arredonda_ret_String(v, 2), 13, QLatin1String(campo));
        };
        // Reads the row q stands on at the time of the call, so it is of use only inside the loop.
        auto soma = [&](const char *campo) { return q->FieldByName(QLatin1String(campo)).AsCurrency(); };
        for (q->First(); !q->Eof(); q->Next()) {
            const int pkdiv = q->FieldByName("PKDIV").AsInteger();
            const QDate inscricao = q->FieldByName("DATA_INSCR").AsDateTime().date();
            // Zero when the summary had no entry. The test below needs a balance above zero or an
            // inscription date within the month: a debt of 500 paid off this month is still listed
            // with its closing balance, and one inscribed this month is listed even with nothing
            // before.
            const Currency antes = saldoAnterior.value(pkdiv);
            // a debt registered earlier and settled before the month is not listed
            if (!(inscricao >= inicio && inscricao <= UltimoDia(g, mes)) && !(antes > Currency()))
                continue;
            // The law's number padded to four digits and its year; without its number or its date a
            // debt has no law (zeros), and a longer number is kept whole (the field reports it too long).
            const QDate dataLei = q->FieldByName("LEI_DATA").AsDateTime().date();
            // Law 45 of 2019 gives "00452019", which fills the eight positions; 12345 of 2019
            // gives "123452019", one too many. A number that is blank but not null still counts as
            // present and gives "0000" and the year.
            const QString lei = q->FieldByName("LEI").IsNull() || !dataLei.isValid()
                                    ? QString()
                                    : Campo(q, "LEI").trimmed().rightJustified(4, u'0') +
                                          QString::number(dataLei.year());
            const QString tc = TipoCredor(Campo(q, "ESTRANGEIRO"), Campo(q, "CODTIP"));
            // Only the amortization changes sign: a sum of -250.00 is written as 250.00, while the
            // other movements go out with the sign they have in the table. The launch type is
            // given the raw values, not text, so that TipoLancamentoDivida can tell a null from a
            // zero.
            TRegistroFixo(g)
                .Anexa("N", "10", 2)
                .Anexa("N", Campo(q, "CODORGAO"), 2, "CODORGAO")
                .Anexa("N", Campo(q, "CODUNIDADE"), 2, "CODUNIDADE")
                .Anexa("N",
                       TipoLancamentoDivida(q->FieldByName("ORIGEM").Value(),
                                            q->FieldByName("NATUREZA").Value(),
                                            q->FieldByName("GRUPO").Value(), q->FieldByName("TIPO").Value()),
                       2, "TPLANCAMENTO")
                .Anexa("N", lei, 8, "NROLEIAUTORIZACAO")
                .Anexa("DSBARRA", Campo(q, "LEI_DATA"), 8, "DTLEIAUTORIZACAO")
                .Anexa("S", Campo(q, "NOMECREDOR").left(80), 80, "NOMECREDOR")
                .Anexa("N", tc, 1, "TIPOPESSOA")
                .Anexa("N", Campo(q, "INSMF"), 14, "CPFCNPJCREDOR")
                .Anexa(valor(antes, "VLSALDOANTERIOR"))
                .Anexa(valor(soma("VLCONTRATACAO"), "VLCONTRATACAO"))
                .Anexa(valor(-soma("VLAMORTIZACAO"), "VLAMORTIZACAO"))
                .Anexa(valor(soma("VLCANCELAMENTO"), "VLCANCELAMENTO"))
                .Anexa(valor(soma("VLENCAMPACAO"), "VLENCAMPACAO"))
                .Anexa(valor(soma("VLATUALIZACAO"), "VLATUALIZACAO"))
                .Anexa(valor(saldoAtual.value(pkdiv), "VLSALDOATUAL"))
                .Anexa(CampoSequencia(g))
                .Grava();
        }
        // The same total of 208 as in the register variant: both write fields of the same widths
        // in the same order, so a change to the layout has to be made in both.
        g.FechaArquivo(208);
    });
}
