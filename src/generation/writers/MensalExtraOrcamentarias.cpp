// Monthly files EXT (the month's extra-budgetary receipts, payments and transfers between entities, by
// bank account and source of funds) and AEX (their annulments); the court subtype and subtype split of
// an extra-budgetary sheet.
#include "generation/writers/MensalComum.h"

#include "foundation/core/DM.h"
#include "foundation/utils/Rotinas.h"

#include <functional>

namespace {

// The result is pasted into larger SQL, so both forms end in a space: no alias gives a single
// space, alias X gives " AS X ". The trim serves the emptiness test alone; the alias itself goes
// in as given.
QString ParteApelido(const QString &apelido) {
    return apelido.trimmed().isEmpty() ? QStringLiteral(" ") : QStringLiteral(" AS ") + apelido + u' ';
}

} // namespace

// Delegates with a default-built TRegrasContasTCE, so the defaults of that type decide whether an
// entity of type 4 must also carry FUNDEB in its name.
QString SqlSubtipoTCE(const QString &TabelaEmpresa, const QString &TabelaExtra, const QString &CampoEntidade,
                      const QString &Apelido) {
    return SqlSubtipoTCE(TabelaEmpresa, TabelaExtra, CampoEntidade, Apelido, TRegrasContasTCE());
}

// The subtype stored on the sheet wins, and the entity type is consulted when it is null. The
// fallback builds a three-character code: types 2, 4 and 12 give fixed ones, and the rest give '9'
// plus the entity number padded to two digits, so entity 7 becomes '907'.
QString SqlSubtipoTCE(const QString &TabelaEmpresa, const QString &TabelaExtra, const QString &CampoEntidade,
                      const QString &Apelido, const TRegrasContasTCE &r) {
    // This extra condition belongs to the type 4 branch alone. When it is on, a type 4 entity
    // whose name lacks FUNDEB drops to the ELSE: entity 5 then gives '905' instead of '002'.
    const QString fundeb = r.SubtipoFundebPeloNome ? QStringLiteral(" AND (UPPER(") + TabelaEmpresa +
                                                         QStringLiteral(".NOME) LIKE '%FUNDEB%')")
                                                   : QString();
    return QStringLiteral("COALESCE(     ") + TabelaExtra + QStringLiteral(".SUBTIPO_TCE, ") +
           QStringLiteral("    CASE ") + QStringLiteral("        WHEN ") + TabelaEmpresa +
           QStringLiteral(".TIPO = 2 THEN '001' ") + QStringLiteral("        WHEN (") + TabelaEmpresa +
           QStringLiteral(".TIPO = 4)") + fundeb + QStringLiteral(" THEN '002' ") +
           QStringLiteral("        WHEN ") + TabelaEmpresa + QStringLiteral(".TIPO = 12 THEN '003' ") +
           QStringLiteral("        ELSE '9'||LPAD(") + CampoEntidade + QStringLiteral(", 2, '0') ") +
           QStringLiteral("    END ") + QStringLiteral(") ") + ParteApelido(Apelido);
}

// Follows the same precedence as SqlSubtipoTCE, stored value first, but the numbering differs:
// type 12 is subtype '003' and split '002', while type 4 has no split of its own and falls to
// '000'.
QString SqlSeqTCE(const QString &TabelaEmpresa, const QString &TabelaExtra, const QString &Apelido) {
    return QStringLiteral("COALESCE(     ") + TabelaExtra + QStringLiteral(".SEQ_TCE, ") +
           QStringLiteral("CASE ") + QStringLiteral("    WHEN ") + TabelaEmpresa +
           QStringLiteral(".TIPO = 2 THEN '001' ") + QStringLiteral("    WHEN ") + TabelaEmpresa +
           QStringLiteral(".TIPO = 12 THEN '002' ") + QStringLiteral("    ELSE '000' ") +
           QStringLiteral("END ") + QStringLiteral(") ") + ParteApelido(Apelido);
}

namespace {

// How deep a query of the extra-budgetary files goes: the movement, by bank account, by source.
enum class TNivel { Movimento, Conta, Fonte };

// These six columns take positions 10 to 15 of the EXT statements. Their aliases are also the
// names that ContaExt reads and kChaveContaExt matches on, so a change of name, number or order
// has to be made in those places too.
const QString kContaExtra = QStringLiteral(
    "UC.CODAUDESP AS CODUNIDADEFINANCEIRO, D.BANCO_TCE AS BANCO, D.AGENCIA_TCE AS AGENCIA, D.CONTA_TCE AS "
    "CONTA, D.DVCONTA_TCE AS DVCONTA, D.TIPOCONTA_TCE AS TIPOCONTA");

// The bank account of detail D (account C, unit UC): the repaired court columns, or the court codes
// computed under the year's rules (no fallback).
QString ContaExtra(const TOpcoesEXT &o) {
    if (!o.CodigosCalculados)
        return kContaExtra;
    // The computed columns stand in for the five bank columns of kContaExtra, so they have to
    // arrive under the same aliases and in the same number; SqlExt counts 15 columns whichever
    // form is used.
    return QStringLiteral("UC.CODAUDESP AS CODUNIDADEFINANCEIRO, ") +
           SqlColunasContaTCE(QStringLiteral("C"), QStringLiteral("D"), *o.CodigosCalculados);
}
// Positions 16 to 18 of the source-level EXT statement, which puts its value in position 19. The
// AEX statements name the same three columns when they group by source.
const QString kFonteExtra = QStringLiteral("D.FONGRUPO, D.FONCODIGO, D.VINGRUPO");

// One branch of EXT: the entries of `fonte` (receipts R or payments P) on sheet X of entity E, unit U,
// bank-account detail D of account C (unit UC), with the classification `classe` and the value `valor`.
struct TClasseExt {
    // Three SQL expressions, not values: they are pasted into the select list, so literals must
    // bring their own quotes and no alias may be attached.
    QString tipo, subtipo, desdobra;
};
// The fields are SQL fragments that SqlExt assembles into one SELECT. `fonte` starts at FROM and
// must end in a space because more joins are appended to it; `condicao` is the whole WHERE body,
// including the month and entity filter.
struct TRamoExt {
    QString fonte, desconto, categoria;
    TClasseExt classe;
    QString numero, valor, condicao;
    // Matters at source level alone: the coarser levels sum in every branch, whatever this flag
    // says.
    bool agrupaFonte;
};

// A transfer's subtype and its split by the type of the destination entity ED alone (TE the transfer).
const QString kSubtipoPeloDestino =
    QStringLiteral("CASE ED.TIPO WHEN 2 THEN '001' WHEN 4 THEN '002' WHEN 12 THEN '003' "
                   "ELSE '9' || RIGHT('00' || TE.ENTIDADEDESTINO, 2) END");
// Unlike SqlSeqTCE, this ignores a split stored on the sheet. Destination type 4 falls to '000',
// as there.
const QString kDesdobraPeloDestino =
    QStringLiteral("CASE ED.TIPO WHEN 2 THEN '001' WHEN 12 THEN '002' ELSE '000' END");

// The kinds of line S whose extra-budgetary flag may be read by rules of their own.
enum class TLinhaExtra { Receita, TransferenciaRecebida, Despesa };

// The extra-budgetary line S of that kind by its flag: as stored, or in any letter case.
QString LinhaExtra(const TOpcoesEXT &o, TLinhaExtra linha = TLinhaExtra::Receita) {
    // ExtraComoGravado settles it for the three kinds. Without it, an expense line is still read
    // as stored unless ExtraDaDespesaEmQualquerCaixa asks otherwise, and a received transfer has
    // its own switch; an ordinary receipt is then read in any case. A flag stored as 's' passes
    // through the UPPER form.
    const bool gravado = o.ExtraComoGravado ||
                         (linha == TLinhaExtra::Despesa && !o.ExtraDaDespesaEmQualquerCaixa) ||
                         (linha == TLinhaExtra::TransferenciaRecebida && o.TransferenciaRecebidaComoGravada);
    return gravado ? QStringLiteral("S.EXTRA = 'S'") : QStringLiteral("UPPER(S.EXTRA) = 'S'");
}

// The account register C of the detail D.
QString JuncaoRegistro(const TOpcoesEXT &o) {
    // Both forms stay within the database of the detail. They differ in what ties register to
    // detail: the account code, or the foreign key held by the detail. The register supplies
    // C.CODLOCC, from which the financial unit UC is found.
    return o.RegistroPelaConta ? QStringLiteral("JOIN DESCON C ON C.CONTA = D.CONTA AND C.DB = D.DB ")
                               : QStringLiteral("JOIN DESCON C ON C.PK_DESCON = D.FK_DESCON AND C.DB = D.DB ");
}

// Assembles four SELECTs (ordinary receipts, ordinary payments, transfers seen from receipts,
// transfers seen from payments) and joins them with UNION ALL. Union, grouping and ordering go by
// column position, so the branches must keep the same columns in the same order at each level.
QString SqlExt(const QString &ents, TNivel nivel, const TOpcoesEXT &opcoes) {
    // The entry reaches its sheet X through the budget line S, and its bank detail D through
    // account plus detail code. JuncaoRegistro comes last because it refers to D. Each join
    // repeats the DB match, since the same numbers can occur in more than one database.
    const QString receitas =
        QStringLiteral("FROM RECEIT R JOIN RECDIS S ON S.FICHA = R.FICHA AND S.DB = R.DB "
                       "JOIN EXTRA X ON X.EXTRA = S.FICHA_EXTRA AND X.EMPRESA = S.EMPRESA AND X.DB = S.DB "
                       "JOIN DESCON_DETALHE D ON D.CONTA = R.CONTA AND D.CONTAD = R.CONTAD AND D.DB = R.DB ") +
        JuncaoRegistro(opcoes);
    // A payment share has no sheet number of its own: it goes through the expense DP to find the
    // line S. DP stays visible in the statement, and the transfer branch uses it to reach the
    // transfer.
    const QString pagamentos =
        QStringLiteral("FROM RATEIO_PAGAMENTO R JOIN DESPES DP ON DP.PKEMP = R.PKEMP AND DP.DB = R.DB "
                       "JOIN DESDIS S ON S.FICHA = DP.FICHA AND S.DB = DP.DB "
                       "JOIN EXTRA X ON X.EXTRA = S.FICHA_EXTRA AND X.EMPRESA = S.EMPRESA AND X.DB = S.DB "
                       "JOIN DESCON_DETALHE D ON D.CONTA = R.CONTA AND D.CONTAD = R.CONTAD AND D.DB = R.DB ") +
        JuncaoRegistro(opcoes);
    // %1 is the alias that holds the transfer's key: R for receipts, DP for payments. The joins to
    // TE and ED are inner, so an entry with no transfer or no destination entity yields no row in
    // the transfer branches.
    const QString transf = QStringLiteral(
        "JOIN TRANSFENTIDADE TE ON TE.TRANSFENTIDADE = %1.TRANSFENTIDADE AND TE.DB = %1.DB "
        "JOIN TABEMPRESA ED ON ED.EMPRESA = TE.ENTIDADEDESTINO LEFT JOIN TABEMPRESA EO ON EO.EMPRESA = "
        "TE.ENTIDADEORIGEM ");
    const TClasseExt classeFicha = {QStringLiteral("X.TIPO_TCE"), QStringLiteral("X.SUBTIPO_TCE"),
                                    QStringLiteral("X.SEQ_TCE")};
    // With SubtipoPeloTipoDestino the destination entity decides subtype and split; otherwise
    // values stored on the sheet come first and the entity type is the fallback. The alias is
    // passed empty because these expressions end up inside a CAST, where an AS of their own would
    // break the SQL.
    const TClasseExt classeTransf =
        opcoes.SubtipoPeloTipoDestino
            ? TClasseExt{QStringLiteral("'04'"), kSubtipoPeloDestino, kDesdobraPeloDestino}
            : TClasseExt{QStringLiteral("'4'"),
                         SqlSubtipoTCE(QStringLiteral("ED"), QStringLiteral("X"),
                                       QStringLiteral("TE.ENTIDADEDESTINO"), QString(),
                                       opcoes.CodigosCalculados.value_or(TRegrasContasTCE())),
                         SqlSeqTCE(QStringLiteral("ED"), QStringLiteral("X"), QString())};
    // an entry is of the month by the month of its date alone
    const QString doMes = QStringLiteral(" AND S.EMPRESA IN (%1) AND EXTRACT(MONTH FROM R.DTLAN) = :MES AND ")
                              .arg(ents);
    // The three prefixes differ in how the flag is read and end in an open AND, so each branch
    // must add at least one condition of its own.
    const QString mesReceita = LinhaExtra(opcoes) + doMes;
    const QString mesTransferencia = LinhaExtra(opcoes, TLinhaExtra::TransferenciaRecebida) + doMes;
    const QString mesPagamento = LinhaExtra(opcoes, TLinhaExtra::Despesa) + doMes;
    // The sources of a receipt also need the register of the receipt's own account code; where the
    // detail's register is the one of its account code, that is the same register.
    const QString receitasDoRamo =
        nivel == TNivel::Fonte && !opcoes.RegistroPelaConta
            ? receitas + QStringLiteral("JOIN DESCON CR ON CR.CONTA = R.CONTA AND CR.DB = R.DB ")
            : receitas;
    // The prefix 3237 in S.BALCO separates transfers from ordinary entries, and COALESCE makes a
    // null count as ordinary instead of losing the row. Ordinary branches take positive values,
    // leaving negative ones to AEX. Transfers take either sign and turn it into the category: a
    // receipt of -50 comes out as category '1' with value 50, a payment of -50 as category '0'
    // with value 50.
    const TRamoExt ramos[] = {
        {receitasDoRamo, QStringLiteral("CASE WHEN R.PKEMP IS NULL THEN 'N' ELSE 'S' END"), QStringLiteral("'0'"),
         classeFicha, QStringLiteral("R.NLANC"), QStringLiteral("R.VAREC"),
         mesReceita + QStringLiteral("COALESCE(S.BALCO, '') NOT STARTING WITH '3237' AND R.VAREC > 0"),
         false},
        {pagamentos, QStringLiteral("'N'"), QStringLiteral("'1'"), classeFicha, QStringLiteral("R.ORDPGSEQ"),
         QStringLiteral("R.VALOR"),
         mesPagamento +
             QStringLiteral("COALESCE(S.BALCO, '') NOT STARTING WITH '3237' AND COALESCE(S.BALCO, '') NOT "
                            "STARTING WITH '3211' AND R.VALOR > 0"),
         true},
        {receitas + transf.arg(QStringLiteral("R")), QStringLiteral("'N'"),
         QStringLiteral("CASE WHEN R.VAREC > 0 THEN '0' ELSE '1' END"), classeTransf,
         QStringLiteral("R.NLANC"), QStringLiteral("ABS(R.VAREC)"),
         mesTransferencia + QStringLiteral("S.BALCO STARTING WITH '3237'"), false},
        {pagamentos + transf.arg(QStringLiteral("DP")), QStringLiteral("'N'"),
         QStringLiteral("CASE WHEN R.VALOR > 0 THEN '1' ELSE '0' END"), classeTransf,
         QStringLiteral("R.ORDPGSEQ"), QStringLiteral("ABS(R.VALOR)"),
         mesPagamento + QStringLiteral("S.BALCO STARTING WITH '3237'"), false},
    };
    QStringList partes;
    for (const TRamoExt &r : ramos) {
        // Ordinary branches take these three from sheet columns and transfer branches from text
        // expressions, so the cast gives the union one type per position. It also makes the
        // ordering textual: type '10' sorts before '2'.
        auto texto = [](const QString &e) { return QStringLiteral("CAST(%1 AS VARCHAR(10))").arg(e); };
        // Eight columns are laid down here, and the description added below is the ninth. The
        // order is fixed by the positions in GROUP BY and ORDER BY: 3 is the unit, 7 the subtype
        // split and 8 the entry number.
        QString cols = r.desconto +
                       QStringLiteral(" AS DESCONTO, E.CODAUDESP AS CODORGAO, U.CODAUDESP AS CODUNIDADE, ") +
                       r.categoria + QStringLiteral(" AS CATEGORIA, ") + texto(r.classe.tipo) +
                       QStringLiteral(" AS TIPOLANCAMENTO, ") + texto(r.classe.subtipo) +
                       QStringLiteral(" AS SUBTIPO, ") + texto(r.classe.desdobra) +
                       QStringLiteral(" AS DESDOBRASUBTIPO, ") + r.numero +
                       QStringLiteral(" AS NREXTRAORCAMENTARIA, ");
        // The number of columns before VALOR, and so the last position in GROUP BY: 9 for a
        // movement, 9 + 6 = 15 with the account, 15 + 3 = 18 with the source. A column added to
        // `cols` without raising this would be neither grouped nor summed, and the statement would
        // be rejected.
        int chaves = 9;
        // The description is part of the grouping here, so in its shortened form two descriptions
        // that agree in their first 50 characters count as one. The detail queries keep it whole,
        // which does no harm because kChaveExt does not match on it.
        if (nivel == TNivel::Movimento)
            cols += opcoes.DescricaoInteiraNosMovimentos
                        ? QStringLiteral("X.DESCRICAO AS DESEXTRAORC")
                        : QStringLiteral("SUBSTRING(X.DESCRICAO FROM 1 FOR 50) AS DESEXTRAORC");
        else {
            cols += QStringLiteral("X.DESCRICAO AS DESEXTRAORC, ") + ContaExtra(opcoes);
            chaves = 15;
            if (nivel == TNivel::Fonte) {
                cols += QStringLiteral(", ") + kFonteExtra;
                chaves = 18;
            }
        }
        // the one statement sums the payments alone
        const bool agrupa = nivel != TNivel::Fonte || r.agrupaFonte;
        // The joins to U and UC are outer: a sheet or account with no unit keeps its row and shows
        // a null code instead of vanishing from the file. The join to the entity E is inner.
        QString sql =
            QStringLiteral("SELECT ") + cols + QStringLiteral(", ") +
            (agrupa ? QStringLiteral("SUM(%1)") : QStringLiteral("%1")).arg(r.valor) +
            QStringLiteral(" AS VALOR ") + r.fonte +
            QStringLiteral("JOIN TABEMPRESA E ON E.EMPRESA = S.EMPRESA LEFT JOIN TABUNIDADE U ON U.CODLO = "
                           "X.CODLO_EX LEFT JOIN TABUNIDADE UC ON UC.CODLO = C.CODLOCC WHERE ") +
            r.condicao;
        if (agrupa) {
            QStringList g;
            for (int i = 1; i <= chaves; ++i)
                g << QString::number(i);
            sql += QStringLiteral(" GROUP BY ") + g.join(QStringLiteral(", "));
        }
        partes << sql;
    }
    // by unit and subtype split; the one statement also by every other column, so a run repeats its file
    return partes.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY 3, 7, 4, 5, 6, 8") +
           (nivel == TNivel::Fonte && opcoes.ConsultaUnica
                ? QStringLiteral(", 1, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19")
                : QString());
}

// The declared widths 2+2+1+2+3+3+6 add up to 19. The records "10", "11" and "12" of both EXT and
// AEX repeat this block, which is what ties an account or source line to its movement, so each
// query written through here must expose these seven names.
QString ClasseExt(TDmArqsBase &g, TClientDataSet *d) {
    return Junta({g.FormataCampo("N", Campo(d, "CODORGAO"), 2, "CodOrgao"),
                  g.FormataCampo("N", Campo(d, "CODUNIDADE"), 2, "CodUnidade"),
                  g.FormataCampo("N", Campo(d, "CATEGORIA"), 1, "Categoria"),
                  g.FormataCampo("N", Campo(d, "TIPOLANCAMENTO"), 2, "TipoLancamento"),
                  g.FormataCampo("N", Campo(d, "SUBTIPO"), 3, "SubTipo"),
                  g.FormataCampo("N", Campo(d, "DESDOBRASUBTIPO"), 3, "DesdobraSubTipo"),
                  g.FormataCampo("N", Campo(d, "NREXTRAORCAMENTARIA"), 6, "nrExtraOrcamentaria")});
}

// The declared widths 2+3+4+12+1+2 add up to 24, a figure the fillers of the other records depend
// on. The check digit is formatted as text, unlike its numeric neighbours.
QString ContaExt(TDmArqsBase &g, TClientDataSet *d) {
    return Junta({g.FormataCampo("N", Campo(d, "CODUNIDADEFINANCEIRO"), 2, "codUnidadeFinanceiro"),
                  g.FormataCampo("N", Campo(d, "BANCO"), 3, "banco"),
                  g.FormataCampo("N", Campo(d, "AGENCIA"), 4, "agencia"),
                  g.FormataCampo("N", Campo(d, "CONTA"), 12, "conta"),
                  g.FormataCampo("S", Campo(d, "DVCONTA"), 1),
                  g.FormataCampo("N", Campo(d, "TIPOCONTA"), 2, "tipoconta")});
}

using TRegistroExt = std::function<void(TClientDataSet *)>;

// Each row of `q` one movement by account and source: its "10", then, but for a retention (tied to a
// commitment, it has no account breakdown), its "11" and "12".
void EscreveMovimentos(TClientDataSet *q, const TRegistroExt &registro10, const TRegistroExt &registro11,
                       const TRegistroExt &registro12) {
    // The three records come from the same row, so they carry the same value. DESCONTO must
    // therefore be a column of whatever query is passed in.
    for (q->First(); !q->Eof(); q->Next()) {
        registro10(q);
        if (Campo(q, "DESCONTO") == u"S")
            continue;
        registro11(q);
        registro12(q);
    }
}

// The same by three statements: each row of `q` a movement, narrowed by `chaveContas` to its rows of
// `contas` (a "11" each), each of those by `chaveFontes` to its rows of `fontes` (a "12" each).
void EscreveMovimentos(TFDQuery *q, TFDQuery *contas, const QStringList &chaveContas, TFDQuery *fontes,
                       const QStringList &chaveFontes, const TRegistroExt &registro10,
                       const TRegistroExt &registro11, const TRegistroExt &registro12) {
    // Each writer receives a different dataset (movement, account, source), so the three queries
    // must all supply the classification columns, and the last two the account columns as well. A
    // movement with no matching account row gets its "10" alone.
    for (q->First(); !q->Eof(); q->Next()) {
        registro10(q);
        if (Campo(q, "DESCONTO") == u"S")
            continue;
        // The filter is set once per movement and the inner one once per account row. The inner
        // one takes its key values from the current row of `contas`, so `chaveFontes` has to
        // include the movement key too; with the account columns alone it would pick up sources of
        // other movements.
        for (FiltraDetalhe(contas, q, chaveContas); !contas->Eof(); contas->Next()) {
            registro11(contas);
            for (FiltraDetalhe(fontes, contas, chaveFontes); !fontes->Eof(); fontes->Next())
                registro12(fontes);
        }
    }
}

// The seven columns written by ClasseExt. The description stays out because the movement query may
// hold a shortened one, which would not match the full text in the detail queries.
const QStringList kChaveExt = {"CODORGAO", "CODUNIDADE",      "CATEGORIA",          "TIPOLANCAMENTO",
                               "SUBTIPO",  "DESDOBRASUBTIPO", "NREXTRAORCAMENTARIA"};
// Serves two ends: in EXT it is added to the key that ties sources to accounts, and in SqlAex it
// extends the select and grouping list.
const QStringList kChaveContaExt = {
    "CODUNIDADEFINANCEIRO", "BANCO", "AGENCIA", "CONTA", "DVCONTA", "TIPOCONTA"};

} // namespace

void GeraMensalEXT(TDmArqsBase &g, const QString &mes) {
    GeraMensalEXT(g, mes, TOpcoesEXT());
}

// Opens the file, logs sheets with no unit, then writes the movements from one statement or from
// three nested ones. The log entries do not stop the run: records with missing data are still
// written.
void GeraMensalEXT(TDmArqsBase &g, const QString &mes, const TOpcoesEXT &opcoes) {
    const QString nome = NomeArquivoMensal(g, QStringLiteral("EXT"), mes);
    ExecutaEscritor(g, nome, [&] {
        g.AbreArquivo(nome);
        // codes computed in the queries need no repair of the stored ones
        if (!opcoes.CodigosCalculados && !ContasBancariasProntas(g, 82))
            return;
        // `ents` is pasted as text into the IN lists, while `p` carries the bound parameters such
        // as :MES. Both have to be ready before the first query below.
        QVariantMap p;
        const QString ents = ParametrosMensal(g, mes, p);
        const QString solucao = QStringLiteral(
            "Entre no Devuve Vezudiv ARO > Menu Configurações > Aba \"Tipo Extra Orçamentário\" e informe");
        // Checks the sheets of the chosen entities whether or not they moved this month, with one
        // log entry per sheet. Those whose BALCO starts with 3211 are exempt; COALESCE keeps
        // sheets with a null BALCO in the check.
        g.Conexao()->ForEachRow(
            QStringLiteral(
                "SELECT EXTRA FROM EXTRA WHERE EMPRESA IN (%1) AND CODLO_EX IS NULL AND COALESCE(BALCO, '') NOT LIKE "
                "'3211%' ORDER BY EXTRA")
                .arg(ents),
            p, [](const QList<TDbColumn> &) {},
            [&](QVector<QVariant> &r) {
                g.GravaLog(QStringLiteral("M.EXT.0001"), QStringLiteral("Campo Código da Unidade Inválido"),
                           QStringLiteral("E"), g.Arq,
                           QStringLiteral("Campo \"Código da Unidade\" não pode ser vazio"),
                           QStringLiteral(
                               "Entre no Vazadu Zorodi > Menu Despesa > 5 - Fichas da Despesa > 3 - Ficha "
                               "Extra e informe para a Ficha Extra ") +
                               r[0].toString(),
                           g.Seq);
            });
        // `campo` must match an alias of SqlExt, because it is looked up in the row by name. The
        // texts hold accented letters and are decoded as UTF-8; the codes are plain ASCII.
        const struct {
            const char *campo, *codigo, *descricao, *problema;
        } vazios[] = {
            {"TIPOLANCAMENTO", "M.EXT.0002", "Campo Tipo de Lançamento Inválido",
             "Campo \"Tipo de Lançamento\" não pode ser vazio"},
            {"SUBTIPO", "M.EXT.0003", "Campo SubTipo Inválido", "Campo \"SubTipo\" não pode ser vazio"},
            {"DESDOBRASUBTIPO", "M.EXT.0004", "Campo Desdobro do SubTipo Inválido",
             "Campo \"Desdobro do SubTipo\" não pode ser vazio"}};
        // One row can produce up to three entries. For transfers the type is a literal and both
        // CASE expressions have an ELSE, so a blank here comes from the sheet's own court columns,
        // which is where `solucao` sends the user.
        auto confere = [&](TClientDataSet *d) {
            for (const auto &v : vazios)
                if (TextoEmBranco(Campo(d, v.campo)))
                    g.GravaLog(QLatin1String(v.codigo), QString::fromUtf8(v.descricao), QStringLiteral("E"),
                               g.Arq, QString::fromUtf8(v.problema), solucao, g.Seq);
        };
        auto registro10 = [&](TClientDataSet *d) {
            TRegistroFixo(g)
                .Anexa("N", "10", 2)
                .Anexa(ClasseExt(g, d))
                // the record core takes the line breaks out before it keeps the first 50 characters
                .Anexa("S", Campo(d, "DESEXTRAORC"), 50)
                .Anexa(CampoValor(g, d, "VALOR"))
                .Anexa(CampoSequencia(g))
                .Grava();
        };
        // The filler evens out the line lengths: the "10" spends 50 positions on the description,
        // and here the account block takes 24 and the filler 26, again 50.
        auto registro11 = [&](TClientDataSet *d) {
            TRegistroFixo(g)
                .Anexa("N", "11", 2)
                .Anexa(ClasseExt(g, d))
                .Anexa(ContaExt(g, d))
                .Anexa(CampoValor(g, d, "VALOR"))
                .Anexa("S", QString(), 26)
                .Anexa(CampoSequencia(g))
                .Grava();
        };
        // The source takes 6 positions, so the filler shrinks from 26 to 20: 24 + 6 + 20 = 50, as
        // in the other two records. Widening a field means shortening the filler by as much.
        auto registro12 = [&](TClientDataSet *d) {
            TRegistroFixo(g)
                .Anexa("N", "12", 2)
                .Anexa(ClasseExt(g, d))
                .Anexa(ContaExt(g, d))
                .Anexa("N", FonteDaLinha(d, opcoes.FonteComoGravada), 6, "fonte")
                .Anexa(CampoValor(g, d, "VALOR"))
                .Anexa("S", QString(), 20)
                .Anexa(CampoSequencia(g))
                .Grava();
        };
        TFDQuery *q = g.CdsSql;
        // The two modes write different lines for the same data. A payment of 100 from one
        // account, split 60 and 40 between two sources, gives here two complete sets "10", "11",
        // "12", of 60 and of 40. The three statements give one "10" and one "11" of 100, followed
        // by two "12" of 60 and 40.
        if (opcoes.ConsultaUnica) {
            // every row a movement by account and source, checked once per row
            AbreConsultaParams(g, SqlExt(ents, TNivel::Fonte, opcoes), p);
            EscreveMovimentos(
                q,
                [&](TClientDataSet *d) {
                    confere(d);
                    registro10(d);
                },
                registro11, registro12);
            g.FechaArquivo(82);
            return;
        }
        // Movements, accounts and sources use three separate queries of `g` because they are open
        // at the same time, each loop advancing inside the previous one.
        AbreConsultaParams(g, SqlExt(ents, TNivel::Movimento, opcoes), p);
        TFDQuery *contas = g.CdsSql2;
        // Held until the lambda ends: FiltraDetalhe narrows a query that belongs to `g` and
        // outlives this run, so a filter left behind would reach its next user.
        const TLimpaFiltro l2(contas);
        AbreDetalhe(contas, SqlExt(ents, TNivel::Conta, opcoes), p);
        TFDQuery *fontes = g.CdsSql3;
        const TLimpaFiltro l3(fontes);
        AbreDetalhe(fontes, SqlExt(ents, TNivel::Fonte, opcoes), p);

        // The blank checks hang on the "10" alone, so a movement with several accounts or sources
        // is logged once per blank field and not again for each detail line.
        EscreveMovimentos(
            q, contas, kChaveExt, fontes, kChaveExt + kChaveContaExt,
            [&](TClientDataSet *d) {
                confere(d);
                registro10(d);
            },
            registro11, registro12);
        g.FechaArquivo(82);
    });
}

// ---------------------------------------------------------------- annulments (AEX)

namespace {

// The number an annulment of a receipt (R) reports: its annulled entry's, else that of the first
// receipt of the installment it annuls, else its own; every row matched within the entry's database.
QString NumeroReceitaAnulada() {
    // For example, take annulment 90 with no NLANC_ANULA. If receipts 40 and 55 on the same sheet
    // belong to the annulled installment, it reports 40; if there are none, 90. Without the ORDER
    // BY, FIRST 1 could return either of the two. An entry with a null PKEMP finds nothing in the
    // subselect and also ends at its own number.
    return QStringLiteral("COALESCE(R.NLANC_ANULA, (SELECT FIRST 1 R2.NLANC FROM DESSUB DS JOIN RECEIT R2 ON "
                          "R2.PKEMP = DS.PKEMP AND R2.NUMSUB = DS.NUMSUB AND R2.FICHA = R.FICHA AND R2.DB = DS.DB "
                          "WHERE DS.PKEMP = R.PKEMP AND DS.NUMSUBA = R.NUMSUB AND DS.DB = R.DB ORDER BY R2.NLANC), "
                          "R.NLANC)");
}

// The number an annulment of a payment (R) reports: the first order that paid the installment it
// annuls, else its own; every row matched within the entry's database.
QString NumeroPagamentoAnulado() {
    auto junta = [](const char *a, const char *b) {
        return QStringLiteral("AND %1.DB = %2.DB ").arg(QLatin1String(a), QLatin1String(b));
    };
    // A1 is the annulment's own installment and A2 the one whose NUMSUBA points to it; SO and OP
    // then lead to the orders that paid A2. With orders 31 and 44 the result is 31, and an
    // installment without orders leaves R.ORDPGSEQ.
    return QStringLiteral("COALESCE((SELECT FIRST 1 OP.ORDPGSEQ FROM DESSUB A1 JOIN DESSUB A2 ON A2.PKEMP = "
                          "A1.PKEMP AND A2.NUMSUBA = A1.NUMSUB ") +
           junta("A2", "A1") +
           QStringLiteral("JOIN SUBORD SO ON SO.PKEMP = A2.PKEMP AND SO.NUMSUB = A2.NUMSUB ") + junta("SO", "A2") +
           QStringLiteral("JOIN ORDPAG OP ON OP.ORDPG = SO.ORDPG ") + junta("OP", "SO") +
           QStringLiteral("WHERE A1.PKEMP = R.PKEMP AND A1.NUMSUB = R.NUMSUB ") + junta("A1", "R") +
           QStringLiteral("ORDER BY OP.ORDPGSEQ), R.ORDPGSEQ)");
}

// The month's annulments on extra-budgetary sheets, one row per entry and detail with every column. The
// sheet's court type and subtype keep their own type (small integers), so the annulments grouped by them
// come in their numeric order: type 2 before type 10.
QString SqlAnulacoesExt(const QString &ents, const TOpcoesEXT &opcoes) {
    // The placeholders are category (%1), number (%2), value (%3) and account columns (%4), filled
    // by a single arg call, so their order in the text is free. Organ and unit come from the bank
    // detail here, with '0' for null, and not from the entity and the sheet as in EXT.
    const QString comum = QStringLiteral(
        "COALESCE(D.ORGAO_TCE, '0') AS CODORGAO, COALESCE(D.UNIDADE_TCE, '0') AS CODUNIDADE, %1 AS "
        "CATEGORIA, "
        "X.TIPO_TCE AS TIPOLANCAMENTO, X.SUBTIPO_TCE AS SUBTIPO, "
        "CAST(X.SEQ_TCE AS VARCHAR(10)) AS DESDOBRASUBTIPO, %2 AS NREXTRAORCAMENTARIA, X.DESCRICAO AS "
        "DESEXTRAORC, "
        "R.DTLAN AS DTANULA, %4, D.FONGRUPO, D.FONCODIGO, D.VINGRUPO, %3 AS VALOR ");
    // Shared tail of both halves, ending in an open AND that each half completes. The register C
    // must be joined before UC, whose condition reads C.CODLOCC.
    auto fim = [&](bool despesa) {
        return QStringLiteral(
                   "JOIN EXTRA X ON X.EXTRA = S.FICHA_EXTRA AND X.EMPRESA = S.EMPRESA AND X.DB = S.DB %3"
                   "LEFT JOIN TABUNIDADE UC ON UC.CODLO = C.CODLOCC "
                   "WHERE %2 AND S.EMPRESA IN (%1) AND EXTRACT(MONTH FROM R.DTLAN) = :MES AND "
                   "COALESCE(S.BALCO, '') NOT STARTING WITH '3237' AND ")
            .arg(ents, LinhaExtra(opcoes, despesa ? TLinhaExtra::Despesa : TLinhaExtra::Receita), JuncaoRegistro(opcoes));
    };
    const QString numeroReceita = NumeroReceitaAnulada();
    const QString numeroPagamento = NumeroPagamentoAnulado();
    // Annulments are the negative entries, and multiplying by -1 reports them as positive: -30
    // becomes 30. Here the detail is found by its key on the receipt. Nothing is selected from the
    // optional C0, so that join affects which rows appear, not what they contain.
    const QString receitas =
        QStringLiteral("SELECT CASE WHEN R.PKEMP IS NULL THEN 'N' ELSE 'S' END AS DESCONTO, ") +
        comum.arg(QStringLiteral("'0'"), numeroReceita, QStringLiteral("R.VAREC * -1"), ContaExtra(opcoes)) +
        QStringLiteral("FROM RECEIT R JOIN RECDIS S ON S.FICHA = R.FICHA AND S.DB = R.DB "
                       "%1JOIN DESCON_DETALHE D ON D.PK_DESCON_DETALHE = R.FK_DESCON_DETALHE ")
            .arg(opcoes.RegistroDaContaDoLancamento
                     ? QStringLiteral("JOIN DESCON C0 ON C0.CONTA = R.CONTA AND C0.DB = R.DB ")
                     : QString()) +
        fim(false) + QStringLiteral("R.VAREC < 0");
    // A payment finds its detail by account and detail code, unlike the receipt above. The
    // exclusion of 3211 applies to this half alone, matching the ordinary payments of EXT.
    const QString pagamentos =
        QStringLiteral("SELECT 'N' AS DESCONTO, ") +
        comum.arg(QStringLiteral("'1'"), numeroPagamento, QStringLiteral("R.VALOR * -1"), ContaExtra(opcoes)) +
        QStringLiteral(
            "FROM RATEIO_PAGAMENTO R JOIN DESPES DP ON DP.PKEMP = R.PKEMP AND DP.DB = R.DB "
            "JOIN DESDIS S ON S.FICHA = DP.FICHA AND S.DB = DP.DB "
            "JOIN DESCON_DETALHE D ON D.CONTA = R.CONTA AND D.CONTAD = R.CONTAD AND D.DB = R.DB ") +
        fim(true) + QStringLiteral("COALESCE(S.BALCO, '') NOT STARTING WITH '3211' AND R.VALOR < 0");
    return receitas + QStringLiteral(" UNION ALL ") + pagamentos;
}

// The month's annulment movements on extra-budgetary sheets, one row each: organ and unit of the
// entity (E) and of the sheet (U), the receipts' detail by account code.
QString SqlAnulacoesPorMovimento(const QString &ents, const TOpcoesEXT &opcoes) {
    // The same placeholders as in SqlAnulacoesExt, but the classification is cast to text, and a
    // sheet with no unit leaves CODUNIDADE null instead of '0'.
    const QString comum = QStringLiteral(
        "E.CODAUDESP AS CODORGAO, U.CODAUDESP AS CODUNIDADE, %1 AS CATEGORIA, "
        "CAST(X.TIPO_TCE AS VARCHAR(10)) AS TIPOLANCAMENTO, CAST(X.SUBTIPO_TCE AS VARCHAR(10)) AS SUBTIPO, "
        "CAST(X.SEQ_TCE AS VARCHAR(10)) AS DESDOBRASUBTIPO, %2 AS NREXTRAORCAMENTARIA, X.DESCRICAO AS "
        "DESEXTRAORC, R.DTLAN AS DTANULA, %4, D.FONGRUPO, D.FONCODIGO, D.VINGRUPO, %3 AS VALOR ");
    // The register is joined by account code in every case: RegistroPelaConta and
    // RegistroDaContaDoLancamento have no effect on this statement.
    auto fim = [&](bool despesa) {
        return QStringLiteral("JOIN EXTRA X ON X.EXTRA = S.FICHA_EXTRA AND X.EMPRESA = S.EMPRESA AND "
                              "X.DB = S.DB JOIN TABEMPRESA E ON E.EMPRESA = S.EMPRESA "
                              "LEFT JOIN TABUNIDADE U ON U.CODLO = X.CODLO_EX "
                              "JOIN DESCON C ON C.CONTA = D.CONTA AND C.DB = D.DB "
                              "LEFT JOIN TABUNIDADE UC ON UC.CODLO = C.CODLOCC "
                              "WHERE %2 AND S.EMPRESA IN (%1) AND EXTRACT(MONTH FROM R.DTLAN) = :MES "
                              "AND COALESCE(S.BALCO, '') NOT STARTING WITH '3237' AND ")
            .arg(ents, LinhaExtra(opcoes, despesa ? TLinhaExtra::Despesa : TLinhaExtra::Receita));
    };
    // every row of the movement's own database: another database's lines, sheets, accounts and
    // parcels of the same numbers neither repeat it nor lend it their own
    const QString numeroReceita = NumeroReceitaAnulada();
    const QString numeroPagamento = NumeroPagamentoAnulado();
    const QString receitas =
        QStringLiteral("SELECT CASE WHEN R.PKEMP IS NULL THEN 'N' ELSE 'S' END AS DESCONTO, ") +
        comum.arg(QStringLiteral("'0'"), numeroReceita, QStringLiteral("R.VAREC * -1"), ContaExtra(opcoes)) +
        QStringLiteral("FROM RECEIT R JOIN RECDIS S ON S.FICHA = R.FICHA AND S.DB = R.DB "
                       "JOIN DESCON_DETALHE D ON D.CONTA = R.CONTA AND D.CONTAD = R.CONTAD AND "
                       "D.DB = R.DB ") +
        fim(false) + QStringLiteral("R.VAREC < 0");
    // With DESCONTO in position 1, the columns of the union run to VALOR in position 20. The final
    // ordering 4, 10, 8, 1, 20 is therefore category, date, number, retention flag and value; a
    // column inserted earlier would shift these positions.
    const QString pagamentos =
        QStringLiteral("SELECT 'N' AS DESCONTO, ") +
        comum.arg(QStringLiteral("'1'"), numeroPagamento, QStringLiteral("R.VALOR * -1"), ContaExtra(opcoes)) +
        QStringLiteral("FROM RATEIO_PAGAMENTO R JOIN DESPES DP ON DP.PKEMP = R.PKEMP AND DP.DB = R.DB "
                       "JOIN DESDIS S ON S.FICHA = DP.FICHA AND S.DB = DP.DB JOIN DESCON_DETALHE D "
                       "ON D.CONTA = R.CONTA AND D.CONTAD = R.CONTAD AND D.DB = R.DB ") +
        fim(true) + QStringLiteral("COALESCE(S.BALCO, '') NOT STARTING WITH '3211' AND R.VALOR < 0");
    // the annulled receipts (category "0") before the annulled payments ("1"), as the union gives them,
    // each in the order of their dates, numbers and values, so a run repeats its file
    return receitas + QStringLiteral(" UNION ALL ") + pagamentos + QStringLiteral(" ORDER BY 4, 10, 8, 1, 20");
}

// Select list, grouping, ordering and detail key at once. As the date is included, annulments of
// -30 and -20 for the same number on one day become a single movement of 50, and on two days they
// become two movements.
const QStringList kChaveAex = {"DESCONTO",       "CODORGAO", "CODUNIDADE",      "CATEGORIA",
                               "TIPOLANCAMENTO", "SUBTIPO",  "DESDOBRASUBTIPO", "NREXTRAORCAMENTARIA",
                               "DESEXTRAORC",    "DTANULA"};

// The three levels group the same rows by 10, 16 or 19 columns, so their totals agree with each
// other. VALOR is already positive inside the derived table, and the inner statement needs no
// ordering because the outer one sets it.
QString SqlAex(const QString &ents, TNivel nivel, const TOpcoesEXT &opcoes) {
    QStringList cols = kChaveAex;
    if (nivel != TNivel::Movimento)
        cols += kChaveContaExt;
    if (nivel == TNivel::Fonte)
        cols << QStringLiteral("FONGRUPO") << QStringLiteral("FONCODIGO") << QStringLiteral("VINGRUPO");
    const QString lista = cols.join(QStringLiteral(", "));
    return QStringLiteral("SELECT %1, SUM(VALOR) AS VALOR FROM (%2) GROUP BY %1 ORDER BY %1")
        .arg(lista, SqlAnulacoesExt(ents, opcoes));
}

} // namespace

void GeraMensalAEX(TDmArqsBase &g, const QString &mes) {
    GeraMensalAEX(g, mes, TOpcoesEXT());
}

// Follows the same route as EXT, with one statement or three nested ones feeding the same record
// writers, but each line also carries the annulment date.
void GeraMensalAEX(TDmArqsBase &g, const QString &mes, const TOpcoesEXT &opcoes) {
    const QString nome = NomeArquivoMensal(g, QStringLiteral("AEX"), mes);
    ExecutaEscritor(g, nome, [&] {
        g.AbreArquivo(nome);
        // codes computed in the queries need no repair of the stored ones
        if (!opcoes.CodigosCalculados && !ContasBancariasProntas(g, 70))
            return;
        QVariantMap p;
        const QString ents = ParametrosMensal(g, mes, p);
        // Adds the 8-position date to the 19 of the classification. The three records start with
        // this block, so the date helps to tie the details to their movement.
        auto inicio = [&](TClientDataSet *d) {
            return ClasseExt(g, d) + g.FormataCampo("DSBARRA", Campo(d, "DTANULA"), 8, "dtAnula");
        };
        // The 30 blanks match what the details use: account 24 plus filler 6 in the "11", account
        // 24 plus source 6 in the "12", which therefore needs no filler.
        auto registro10 = [&](TClientDataSet *d) {
            TRegistroFixo(g)
                .Anexa("N", "10", 2)
                .Anexa(inicio(d))
                .Anexa(CampoValor(g, d, "VALOR"))
                .Anexa("S", QString(), 30)
                .Anexa(CampoSequencia(g))
                .Grava();
        };
        auto registro11 = [&](TClientDataSet *d) {
            TRegistroFixo(g)
                .Anexa("N", "11", 2)
                .Anexa(inicio(d))
                .Anexa(ContaExt(g, d))
                .Anexa(CampoValor(g, d, "VALOR"))
                .Anexa("S", QString(), 6)
                .Anexa(CampoSequencia(g))
                .Grava();
        };
        auto registro12 = [&](TClientDataSet *d) {
            TRegistroFixo(g)
                .Anexa("N", "12", 2)
                .Anexa(inicio(d))
                .Anexa(ContaExt(g, d))
                .Anexa("N", FonteDaLinha(d, opcoes.FonteComoGravada), 6, "fonte")
                .Anexa(CampoValor(g, d, "VALOR"))
                .Anexa(CampoSequencia(g))
                .Grava();
        };
        TFDQuery *q = g.CdsSql;
        // Here each annulment entry is written as its own set of records, ungrouped; the route
        // below sums entries that share the columns of kChaveAex.
        if (opcoes.AnulacoesPorMovimento) {
            AbreConsultaParams(g, SqlAnulacoesPorMovimento(ents, opcoes), p);
            EscreveMovimentos(q, registro10, registro11, registro12);
            g.FechaArquivo(70);
            return;
        }
        AbreConsultaParams(g, SqlAex(ents, TNivel::Movimento, opcoes), p);
        TFDQuery *contas = g.CdsSql2;
        const TLimpaFiltro l2(contas);
        AbreDetalhe(contas, SqlAex(ents, TNivel::Conta, opcoes), p);
        TFDQuery *fontes = g.CdsSql3;
        const TLimpaFiltro l3(fontes);
        AbreDetalhe(fontes, SqlAex(ents, TNivel::Fonte, opcoes), p);
        EscreveMovimentos(q, contas, kChaveAex, fontes,
                          kChaveAex + QStringList{"BANCO", "AGENCIA", "CONTA", "DVCONTA", "TIPOCONTA"},
                          registro10, registro11, registro12);
        g.FechaArquivo(70);
    });
}
