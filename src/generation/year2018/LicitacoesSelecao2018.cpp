/*
 * Assembles, as text, the SQL from which the month's procurement records are read, and wraps the
 * writing of a file around it. A writer passes its body to EscreveArquivoLicitacoes, which opens
 * the file, hands over a selection (conditions plus their bound values) and closes it. The
 * fragments are meant to be concatenated: they share the aliases LA, LI and T for the bidding and
 * its entity, I, S, P, M and LO for the items, and mostly end in a blank. Detail queries are then
 * narrowed in memory to the current bidding through key functions that read the aliases set by the
 * identification columns.
 */
#include "generation/year2018/LicitacoesSelecao2018.h"

#include "foundation/db/FDQuery.h"
#include "foundation/db/SqlText.h"
#include "generation/core/DmArqsBase.h"
#include "generation/writers/LoaComum.h"
#include "generation/writers/MensalComum.h"

// Opens with AND, so it has to follow another condition, and it names LI and T, which the
// surrounding FROM must supply. A bidding with no homologation date is left out, since EXTRACT of
// a null matches no month.
QString TSelecaoLicitacoes2018::Periodo() const {
    return QStringLiteral("AND LI.COMP = '3' "
                          "AND (EXTRACT(MONTH FROM LI.DTHOM) = :MES) "
                          "AND (EXTRACT(YEAR FROM LI.DTHOM) = :ANO) "
                          "AND T.EMPRESA IN (%1) ")
        .arg(Entidades);
}

// A null MODLIC satisfies neither this condition nor that of Dispensas(), because comparing a null
// yields unknown in SQL.
QString TSelecaoLicitacoes2018::Licitacoes() const {
    return QStringLiteral("(LA.MODLIC <> 'DI01' AND LA.MODLIC <> 'DI02' AND LA.MODLIC <> 'IN01') ") +
           Periodo();
}

// Both flags must be 'S'; a null in either reads as 'N' and keeps the process out.
QString TSelecaoLicitacoes2018::Adesoes() const {
    return QStringLiteral("((LA.MODLIC = 'CON4') OR (LA.MODLIC = 'CON7') OR (LA.MODLIC = 'PP01') OR "
                          "(LA.MODLIC = 'PE01')) AND (COALESCE(LI.REGISTROPRECO, 'N') = 'S') "
                          "AND (COALESCE(LI.CARONA, 'N') = 'S') ") +
           Periodo();
}

QString TSelecaoLicitacoes2018::Dispensas() const {
    return QStringLiteral("((LA.MODLIC = 'DI01') OR (LA.MODLIC = 'DI02') OR (LA.MODLIC = 'IN01')) ") +
           Periodo();
}

// The month becomes a number to match EXTRACT: "07" binds 7, while a text that is no number binds
// 0 and selects nothing. Entidades holds placeholders whose values are added to Params, so a query
// using the conditions must bind this same Params.
TSelecaoLicitacoes2018 SelecaoLicitacoes2018(TDmArqsBase &g, const QString &mes) {
    TSelecaoLicitacoes2018 s;
    s.Params.insert(QStringLiteral("MES"), mes.toInt());
    s.Params.insert(QStringLiteral("ANO"), g.Exerc.toInt());
    s.Entidades = g.ListaEntidadesSql(s.Params, QStringLiteral("ENT"));
    return s;
}

void EscreveArquivoLicitacoes(TDmArqsBase &g, const char *codigo, const QString &mes, int filler,
                              const std::function<void(const TSelecaoLicitacoes2018 &)> &corpo) {
    const QString nome = NomeArquivoMensal(g, QLatin1String(codigo), mes);
    // The selection is built inside the guarded block, after the file is opened, so a database
    // failure there is handled like one in the body. An exception from the body skips the closing
    // call, and with it the trailer.
    ExecutaEscritor(g, nome, [&] {
        g.AbreArquivo(nome);
        corpo(SelecaoLicitacoes2018(g, mes));
        g.FechaArquivo(filler);
    });
}

QString SqlLicitacaoEntidade() {
    return QStringLiteral("CADLICITACAO LA JOIN CADLIC LI ON LI.NUMLIC = LA.NUMLIC AND LI.DB = LA.DB "
                          "JOIN TABEMPRESA T ON T.EMPRESA = LA.EMPRESA ");
}

// The joined table needs DB as well as NUMLIC, since a process is matched by the pair. The alias
// passed must differ from LA, LI and T.
QString SqlLicitacaoDe(const QString &alias) {
    return QStringLiteral(
               "JOIN CADLICITACAO LA ON LA.NUMLIC = %1.NUMLIC AND LA.DB = %1.DB JOIN CADLIC LI ON LI.NUMLIC = "
               "LA.NUMLIC AND LI.DB = LA.DB "
               "JOIN TABEMPRESA T ON T.EMPRESA = LA.EMPRESA ")
        .arg(alias);
}

// A scalar subquery tied to the outer LI. Its inner joins pass over items whose cost centre has no
// matching unit, so the "first item" is the first that yields one; a cost centre without UNIDADE
// looks for unit '00'. Ordering by the code as well settles ties when one item reaches several
// units. With no match it is null, which ChaveCodigoTCE reads as "00".
QString SqlUnidadeLicitacao() {
    return QStringLiteral("(SELECT FIRST 1 TU.CODAUDESP FROM CADPROLIC IL "
                          "JOIN CENTROCUSTO CC ON IL.CODCCUSTO = CC.CODCCUSTO AND CC.DB = IL.DB "
                          "JOIN TABUNIDADE TU ON TU.PODER = CC.PODER AND TU.ORGAO = CC.ORGAO "
                          "AND (COALESCE(CC.UNIDADE, '00') = TU.UNIDADE) "
                          "WHERE IL.NUMLIC = LI.NUMLIC AND IL.DB = LI.DB ORDER BY IL.ITEM, TU.CODAUDESP)");
}

// The column aliases are a contract with ChavesLicitacao(), which looks them up by name; rename
// them in both places.
QString SqlIdentificacao(const QString &registro) {
    return QStringLiteral("'%1' AS TIPOREGISTRO, T.CODAUDESP AS CODORGAO, %2 AS CODUNIDADE, "
                          "LI.ANO AS EXERCICIOLICITACAO, LI.NUMERO AS NROPROCESSOLICITATORIO")
        .arg(registro, SqlUnidadeLicitacao());
}

QString SqlColunasDocumento(const QString &f, const QString &prefixo) {
    return QStringLiteral(
               "%1.CODTIP AS %2CODTIP, %1.INSMF AS %2INSMF, %1.ESTRANGEIRO_DOC AS %2ESTRANGEIRO_DOC")
        .arg(f, prefixo);
}

QString SqlResponsaveis(const QString &identificacao, const QString &selecao) {
    // The '0' put ahead of the number found leaves its value alone ('0' and '3' cast to 3) and
    // lets an empty text still cast, to 0. The identification columns follow NUMLIC directly and
    // may use LA, LI and T.
    return QStringLiteral("SELECT LA.NUMLIC, ") + identificacao +
           QStringLiteral(
               ", CAST(('0' || (SELECT TRIM(X.NUMERO) FROM PEGA_NUMERO(SUBSTRING(FL.NOME_FASE FROM 1 FOR "
               "2)) X)) AS INTEGER) AS TIPORESPONSABILIDADE, F.INSMF, F.NOMEFOR, F.CARGO, F.ENDER, "
               "F.BAIRRO, F.CEPCI, F.UF, F.CEP, F.TELEF, F.EMAIL FROM RESPFASELIC FL ") +
           SqlLicitacaoDe(QStringLiteral("FL")) +
           QStringLiteral("JOIN DESFOR F ON F.CODIF = FL.CODIF AND F.CODTIP = '02' WHERE ") + selecao +
           QStringLiteral("ORDER BY LA.NUMLIC, FL.NOME_FASE, FL.CODIF ");
}

QString NomeRamo(TRamoItens r) {
    switch (r) {
    case TRamoItens::Global:
        return QStringLiteral("GLOBAL");
    case TRamoItens::Lote:
        return QStringLiteral("LOTE");
    case TRamoItens::Item:
        break;
    }
    return QStringLiteral("ITEM");
}

// The three conditions exclude one another, so a status row falls in at most one branch. With a
// criterion containing GLOBAL and S.ITEM = -1, a null S.LOTELIC goes to Global and a LOTELIC of 5
// to Lote. The COALESCE in the item branch matters: without it a null criterion would make NOT
// LIKE unknown and the bidding would drop out of all three. A null S.ITEM is likewise dropped by
// the item branch.
QString SqlCondicaoRamo(TRamoItens r) {
    // the criterion is read as a case-insensitive collation reads it
    switch (r) {
    case TRamoItens::Global:
        return QStringLiteral("(UPPER(LI.DISCR7) LIKE '%GLOBAL%') AND (S.ITEM IS NULL OR S.ITEM = -1) "
                              "AND (S.LOTELIC IS NULL) ");
    case TRamoItens::Lote:
        return QStringLiteral("(UPPER(LI.DISCR7) LIKE '%GLOBAL%') AND (S.ITEM IS NULL OR S.ITEM = -1) "
                              "AND (S.LOTELIC IS NOT NULL) ");
    case TRamoItens::Item:
        break;
    }
    return QStringLiteral("(UPPER(COALESCE(LI.DISCR7, '')) NOT LIKE '%GLOBAL%') AND (S.ITEM <> -1) ");
}

// Meant to be paired with SqlCondicaoRamo(r), which filters the status rows joined here. The left
// joins keep items that have no unit of measure or item group, whereas an item without its product
// in CADEST disappears.
QString SqlItensDoRamo(TRamoItens r) {
    QString status = QStringLiteral("JOIN CADPRO_STATUS S ON S.NUMLIC = SS.NUMLIC AND S.DB = SS.DB AND S.SESSAO = SS.SESSAO ");
    // The global branch adds no link between item and status row, so each item of the bidding
    // meets each status row of the session; the repeated rows merge in SqlUniaoRamos when their
    // columns are equal.
    if (r == TRamoItens::Lote)
        status += QStringLiteral("AND S.LOTELIC = I.LOTELIC ");
    else if (r == TRamoItens::Item)
        status += QStringLiteral("AND S.ITEM = I.ITEM ");
    return QStringLiteral("FROM CADPROLIC I JOIN CADLIC LI ON LI.NUMLIC = I.NUMLIC AND LI.DB = I.DB "
                          "JOIN CADLICITACAO LA ON LA.NUMLIC = I.NUMLIC AND LA.DB = I.DB "
                          "JOIN CADLIC_SESSAO SS ON SS.NUMLIC = I.NUMLIC AND SS.DB = I.DB AND SS.SESSAO = "
                          "(SELECT MAX(A.SESSAO) FROM CADLIC_SESSAO A WHERE A.NUMLIC = I.NUMLIC AND A.DB = I.DB) ") +
           status +
           QStringLiteral("JOIN CADEST P ON P.CADPRO = I.CADPRO JOIN TABEMPRESA T ON T.EMPRESA = LA.EMPRESA "
                          "LEFT JOIN CADUNIMEDIDA M ON M.SIGLA = P.UNID1 "
                          "LEFT JOIN CADLOTELIC LO ON LO.NUMLIC = I.NUMLIC AND LO.DB = I.DB AND LO.LOTELIC = I.LOTELIC ");
}

QString SqlPrecosFinaisDoRamo(TRamoItens r) {
    // In the lot branch S.ITEM is null or -1, so the item ILIC, joined by S.ITEM, can't be relied
    // on to give the group; it is taken from the status row instead. The text completes the ON
    // that ends the FROM below, so it must come last.
    const QString lote = r == TRamoItens::Lote
                             ? QStringLiteral("LO.NUMLIC = S.NUMLIC AND LO.DB = S.DB AND LO.LOTELIC = S.LOTELIC ")
                             : QStringLiteral("LO.NUMLIC = ILIC.NUMLIC AND LO.DB = ILIC.DB AND LO.LOTELIC = ILIC.LOTELIC ");
    return QStringLiteral(
               "FROM CADPRO_FINAL I "
               "JOIN CADPRO_PROPOSTA CP ON CP.NUMLIC = I.NUMLIC AND CP.DB = I.DB AND CP.SESSAO = I.ULT_SESSAO "
               "AND CP.CODIF = I.CODIF AND CP.ITEMP = I.ITEMP "
               "JOIN CADPRO_STATUS S ON S.NUMLIC = CP.NUMLIC AND S.DB = CP.DB AND S.SESSAO = CP.SESSAO "
               "AND S.ITEMP = CP.ITEMP "
               "JOIN CADLIC LI ON LI.NUMLIC = I.NUMLIC AND LI.DB = I.DB JOIN CADLICITACAO LA ON "
               "LA.NUMLIC = I.NUMLIC AND LA.DB = I.DB "
               "JOIN PROLICS FL ON FL.NUMLIC = CP.NUMLIC AND FL.DB = CP.DB AND FL.SESSAO = CP.SESSAO "
               "AND FL.CODIF = CP.CODIF "
               "JOIN DESFOR F ON F.CODIF = FL.CODIF JOIN TABEMPRESA T ON T.EMPRESA = LA.EMPRESA "
               "LEFT JOIN CADPROLIC ILIC ON ILIC.NUMLIC = S.NUMLIC AND ILIC.DB = S.DB AND ILIC.ITEM = S.ITEM "
               "LEFT JOIN CADEST P ON P.CADPRO = ILIC.CADPRO "
               "LEFT JOIN CADUNIMEDIDA M ON M.SIGLA = P.UNID1 LEFT JOIN CADLOTELIC LO ON ") +
           lote;
}

namespace {
// The item group of a branch: the item's (`item` alias), else '1' for a global proposal; the branch's own
// column for a lot; the item's, else the proposal's number, for an item. A text in every branch, as the
// global proposal's '1' makes the union's column: the records sort by it as texts ("10" before "2").
QString SqlLoteDoRamo(TRamoItens r, const QString &item, const QString &doLote) {
    // There is no fallback: a branch added to the enum without a case here would leave this empty
    // and produce an invalid CAST.
    QString lote;
    switch (r) {
    case TRamoItens::Global:
        lote = QStringLiteral("COALESCE(%1.LOTELIC, '1')").arg(item);
        break;
    case TRamoItens::Lote:
        lote = doLote;
        break;
    case TRamoItens::Item:
        lote = QStringLiteral("COALESCE(%1.LOTELIC, S.ITEMP)").arg(item);
        break;
    }
    return QStringLiteral("CAST(%1 AS VARCHAR(11))").arg(lote);
}
} // namespace

QString SqlLoteItem(TRamoItens r) {
    return SqlLoteDoRamo(r, QStringLiteral("I"), QStringLiteral("I.LOTELIC"));
}

// For an item the group's description wins; otherwise name and unit are joined, 'CANETA' and 'UN'
// giving 'CANETA UN', and the TRIM removes the stray blank when either is missing. The common CAST
// keeps the column's type equal across the union.
QString SqlDescricaoItem(TRamoItens r) {
    switch (r) {
    case TRamoItens::Global:
        return QStringLiteral("CAST(COALESCE(LO.DESCR, 'Proposta para todos os itens') AS VARCHAR(260))");
    case TRamoItens::Lote:
        return QStringLiteral("CAST(LO.DESCR AS VARCHAR(260))");
    case TRamoItens::Item:
        break;
    }
    return QStringLiteral(
        "CAST(COALESCE(LO.DESCR, TRIM(COALESCE(P.DISC1, '') || ' ' || COALESCE(P.UNID1, ''))) "
        "AS VARCHAR(260))");
}

QString SqlValorCotado(TRamoItens r) {
    switch (r) {
    case TRamoItens::Global:
        return QStringLiteral("CAST((SELECT SUM(X.VAMED1) FROM CADPROLIC X WHERE X.NUMLIC = I.NUMLIC AND X.DB = I.DB) "
                              "AS NUMERIC(18,4))");
    case TRamoItens::Lote:
        return QStringLiteral("CAST((SELECT SUM(X.VAMED1) FROM CADPROLIC X WHERE X.NUMLIC = I.NUMLIC AND X.DB = I.DB "
                              "AND X.LOTELIC = I.LOTELIC) AS NUMERIC(18,4))");
    case TRamoItens::Item:
        break;
    }
    return QStringLiteral("CAST(I.VAMED1 AS NUMERIC(18,4))");
}

// A global or lot proposal counts as one unit, to go with the summed value of SqlValorCotado.
QString SqlQuantidadeItem(TRamoItens r) {
    return r == TRamoItens::Item ? QStringLiteral("CAST(I.QUAN1 AS NUMERIC(18,4))")
                                 : QStringLiteral("CAST(1 AS NUMERIC(18,4))");
}

// The '01' also covers an item whose unit isn't found in CADUNIMEDIDA, as M is then null.
QString SqlUnidadeItem(TRamoItens r) {
    return r == TRamoItens::Item ? QStringLiteral("CAST(COALESCE(M.TCEMT_COD, '01') AS VARCHAR(4))")
                                 : QStringLiteral("CAST('01' AS VARCHAR(4))");
}

QString SqlDataCotacao() {
    // the first quotation by its quotation item, so every run reads the same one
    return QStringLiteral("(SELECT FIRST 1 SOL.DTORC FROM CADORC SOL JOIN CADPROLIC_DETALHE LID "
                          "ON LID.ID_CADORC = SOL.ID_CADORC WHERE LID.NUMLIC = I.NUMLIC AND LID.DB = I.DB "
                          "AND LID.ITEM_CADPROLIC = I.ITEM ORDER BY LID.ITEMORC, SOL.ID_CADORC)");
}

// Same rule as SqlLoteItem with the aliases of SqlPrecosFinaisDoRamo: for an item with no LOTELIC
// and proposal number 7 the group is '7'.
QString SqlLoteFinal(TRamoItens r) {
    return SqlLoteDoRamo(r, QStringLiteral("ILIC"), QStringLiteral("S.LOTELIC"));
}

QString SqlDescricaoFinal(TRamoItens r) {
    // the item group's description as the quoted items have it; an item by its product's name
    return r == TRamoItens::Item ? QStringLiteral("CAST(P.DISC1 AS VARCHAR(260))") : SqlDescricaoItem(r);
}

// The quantity comes from the participant's proposal CP, not from the item of the bidding.
QString SqlQuantidadeFinal(TRamoItens r) {
    return r == TRamoItens::Item ? QStringLiteral("CAST(CP.QUAN1 AS NUMERIC(18,4))")
                                 : QStringLiteral("CAST(1 AS NUMERIC(18,4))");
}

// Can be shared because both FROMs join the unit of measure under the alias M.
QString SqlUnidadeFinal(TRamoItens r) {
    return SqlUnidadeItem(r);
}

QString SqlVencedores() {
    return QStringLiteral("AND ") + SqlInteiroDoTexto(QStringLiteral("I.SUBEM")) + QStringLiteral(" = 1 ");
}

// Each branch must return the same columns in the same order with compatible types, which is why
// the column helpers cast their results. The outer SELECT lets `ordem` use column names, taken
// from the first branch.
QString SqlUniaoRamos(const std::function<QString(TRamoItens)> &ramo, const QString &ordem) {
    QStringList partes;
    for (TRamoItens r : kRamosItens)
        partes << ramo(r);
    return QStringLiteral("SELECT DISTINCT X.* FROM (") + partes.join(QStringLiteral(" UNION ")) +
           QStringLiteral(") X ORDER BY ") + ordem;
}

QString SqlCertidoes() {
    const std::pair<const char *, const char *> tipos[] = {
        {"INSS", "INSS"}, {"FGTS", "FGTS"}, {"CNDT", "NEGATIVA"}};
    const std::pair<const char *, const char *> colunas[] = {
        {"NRO", "W.DOCNUMCRC"}, {"EMI", "W.DATAEMICRC"}, {"VAL", "W.DATAFIM"}};
    QStringList s;
    // Three kinds by three columns; CNDT with NRO gives W.DOCNUMCRC AS NROCNDT, filtered by LIKE
    // '%NEGATIVA%'. The subqueries of one kind share filter and order, so number, issue date and
    // validity come from the same certificate. All the markers are filled in one call, leaving the
    // other percent signs as LIKE wildcards.
    for (const auto &[tipo, padrao] : tipos)
        for (const auto &[prefixo, coluna] : colunas)
            s << QStringLiteral(
                     "(SELECT FIRST 1 %1 FROM DESFORCRC W JOIN DESFORCRC_LIC X ON X.CODCRC = W.CODCRC "
                     "AND X.DB = W.DB "
                     "WHERE X.NUMLIC = FL.NUMLIC AND X.DB = FL.DB AND X.SESSAO = FL.SESSAO AND X.CODIF = FL.CODIF "
                     "AND (W.DESCCERTIDAO LIKE '%%3%') ORDER BY W.CODCRC) AS %2%4")
                     .arg(QLatin1String(coluna), QLatin1String(prefixo), QLatin1String(padrao),
                          QLatin1String(tipo));
    return s.join(QStringLiteral(", "));
}

// The column name is captured by copy because the returned function outlives this call.
TChaveDetalhe ChaveColuna(const QString &coluna) {
    return [coluna](TClientDataSet &d) { return d.FieldByName(coluna).AsString(); };
}

// Only a blank value is replaced; any other is returned untrimmed, so "01" and "01 " count as
// different keys.
TChaveDetalhe ChaveCodigoTCE(const QString &coluna) {
    return [coluna](TClientDataSet &d) {
        const QString v = d.FieldByName(coluna).AsString();
        return v.trimmed().isEmpty() ? QStringLiteral("00") : v;
    };
}

QList<TChaveDetalhe> ChavesLicitacao() {
    return {ChaveCodigoTCE(QStringLiteral("CODORGAO")), ChaveCodigoTCE(QStringLiteral("CODUNIDADE")),
            ChaveColuna(QStringLiteral("EXERCICIOLICITACAO")),
            ChaveColuna(QStringLiteral("NROPROCESSOLICITATORIO"))};
}

// The master's key values are read once, now, and copied into the predicate. The filter doesn't
// follow the master, so call this again after each move of `mestre`. An empty key list lets all
// rows through.
void FiltraDetalheLicitacao(TFDQuery *detalhe, TClientDataSet *mestre, const QList<TChaveDetalhe> &chaves) {
    QStringList valores;
    for (const TChaveDetalhe &c : chaves)
        valores << c(*mestre);
    // Clears the key filter of an earlier use before the predicate is set, so that it doesn't
    // narrow the rows as well.
    detalhe->SetFilterKey({}, {});
    detalhe->SetFilterPredicate([chaves, valores](TClientDataSet &d) {
        for (qsizetype i = 0; i < chaves.size(); ++i)
            if (chaves[i](d) != valores[i])
                return false;
        return true;
    });
    detalhe->SetFiltered(true);
    detalhe->First();
}
