// The 2018 procurement files with records: the decree, the opening, the responsible persons, the
// habilitation and the judgement of the biddings homologated in the month (the homologation, opinion,
// adhesion and waiver files are in Homologacoes2018.cpp and Dispensas2018.cpp). Each detail query is
// read once per file and narrowed for each bidding in memory, its organ and unit compared the same way
// on both sides (a blank court code reads "00"); the commission members of RPL and the partners of HBL
// are read on, unnarrowed, after the file's first record "10".
#include "generation/year2018/Licitacoes2018.h"

#include <QRegularExpression>

#include "foundation/utils/Rotinas.h"
#include "platform/ValueText.h"
#include "generation/core/DmArqsBase.h"
#include "generation/writers/LoaComum.h"
#include "generation/writers/MensalComum.h"
#include "generation/year2018/DmArqs_2018.h"
#include "generation/year2018/LicitacoesSelecao2018.h"

// ---- the court's codes

namespace {
// Compares without regard to case and to blanks around the stored text. Accents still count: b is
// read as UTF-8 and must be spelt exactly as the database stores it.
bool Igual(const QString &a, const char *b) {
    return a.trimmed().compare(QString::fromUtf8(b), Qt::CaseInsensitive) == 0;
}
// Tells whether the text equals one of the values by the rule of Igual, stopping at the first
// match; with no match the answer is false.
bool Algum(const QString &a, std::initializer_list<const char *> valores) {
    for (const char *v : valores)
        if (Igual(a, v))
            return true;
    return false;
}
} // namespace

// The stored code must match exactly after trimming, capitals included, unlike the texts compared
// by Igual. Two stored codes can share one result: CCO2 and CCO5 both give "1". An unlisted code
// gives "0", which is also what the waiver codes such as DI01 get here.
QString CodigoModalidadeLicitacao2018(const QString &modlic) {
    const std::pair<const char *, const char *> codigos[] = {
        {"CCO2", "1"}, {"TOM3", "2"}, {"CON4", "3"}, {"CCO5", "1"}, {"TOM6", "2"},
        {"CON7", "3"}, {"PP01", "5"}, {"PE01", "6"}, {"LEIL", "7"}, {"CS01", "4"}};
    for (const auto &[m, c] : codigos)
        if (modlic.trimmed() == QLatin1String(m))
            return QLatin1String(c);
    return QStringLiteral("0");
}

// Maps the criterion text to the type of bidding, so " menor preco global" gives "1". The listed
// texts have no accents and Igual removes none, so a stored text with accents matches nothing and
// gives "0", like a blank one.
QString TipoLicitacao2018(const QString &criterio) {
    if (Algum(criterio, {"Menor Preco Unitario", "Menor Preco Global"}))
        return QStringLiteral("1");
    if (Algum(criterio, {"Melhor Tecnica", "Melhor Tecnica Global"}))
        return QStringLiteral("2");
    if (Algum(criterio, {"Tecnica e Preco", "Tecnica e Preco Global"}))
        return QStringLiteral("3");
    // Three kinds of criterion share type 4: largest discount, smallest increase and highest
    // price. A criterion added to this list changes only the code; record 10 of ABL also writes
    // the original text in its own field.
    if (Algum(criterio, {"Maior Desconto", "Maior Desconto Global", "Menor Acrescimo",
                         "Menor Acrescimo Global", "Maior Preco Unitario", "Maior Preco Global"}))
        return QStringLiteral("4");
    return QStringLiteral("0");
}

// The texts carry accents, which Igual compares as UTF-8, so this file has to stay saved in that
// encoding. "Empreitada por Preço Global" gives "1"; a blank or unknown text, as for a purchase
// with no execution regime, gives "0".
QString RegimeExecucaoObras2018(const QString &tipoExecucao) {
    const std::pair<const char *, const char *> codigos[] = {{"Execução Direta", "5"},
                                                             {"Empreitada por Preço Global", "1"},
                                                             {"Empreitada por Preço Unitário", "2"},
                                                             {"Tarefa", "4"},
                                                             {"Empreitada Integral", "3"}};
    for (const auto &[t, c] : codigos)
        if (Igual(tipoExecucao, t))
            return QLatin1String(c);
    return QStringLiteral("0");
}

// Returns the document type and the number that belongs to it. The codes cross over: stored 01
// becomes type 2 and stored 02 becomes type 1, both with insmf. Any other code, a blank one
// included, becomes type 3 with the foreign document, so the number in insmf is then not used.
std::pair<QString, QString> DocumentoParticipante2018(const QString &codtip, const QString &insmf,
                                                      const QString &documentoEstrangeiro) {
    const QString t = codtip.trimmed();
    if (t == u"01")
        return {QStringLiteral("2"), insmf};
    if (t == u"02")
        return {QStringLiteral("1"), insmf};
    return {QStringLiteral("3"), documentoEstrangeiro};
}

// Translates the member's post for record 20 of RPL. An unknown or blank post falls back to "2",
// the code of a plain member, so the field is filled in every case.
QString CodigoAtribuicao2018(const QString &cargo) {
    const std::pair<const char *, const char *> codigos[] = {{"Leiloeiro", "1"},          {"Membro", "2"},
                                                             {"Presidente", "3"},         {"Secretario", "4"},
                                                             {"Servidor Designado", "5"}, {"Pregoeiro", "6"}};
    for (const auto &[c, v] : codigos)
        if (Igual(cargo, c))
            return QLatin1String(v);
    return QStringLiteral("2");
}

// The result runs 1, 2, 3, 5 for the listed texts, with no entry for 4. Anything else, a blank
// text included, gives "6".
QString NaturezaCargo2018(const QString &cargoTipo) {
    const std::pair<const char *, const char *> codigos[] = {{"Servidor Efetivo", "1"},
                                                             {"Emprego Temporário", "2"},
                                                             {"Cargo Comissão", "3"},
                                                             {"Agente Político", "5"}};
    for (const auto &[c, v] : codigos)
        if (Igual(cargoTipo, c))
            return QLatin1String(v);
    return QStringLiteral("6");
}

QString TipoParticipacaoSocio2018(const QString &cargoSocio) {
    // The post compared as a number, as the database compares a text with 1: leading zeros and a zero
    // fraction ("01", " 1", "1.00") are the number one, read from the text itself.
    static const QRegularExpression um(QStringLiteral("^\\+?0*1(\\.0*)?$"));
    // The pattern accepts an optional plus sign, leading zeros, the digit one and a fraction of
    // zeros, anchored at both ends. So "10", "1.5" and a blank post do not match and give "2".
    return um.match(cargoSocio.trimmed()).hasMatch() ? QStringLiteral("1") : QStringLiteral("2");
}

// Only the exact capital letters E, J and O have their own code. Any other value, a blank one
// included, is written as type 1.
QString TipoParecer2018(const QString &parecer) {
    const QString p = parecer.trimmed();
    if (p == u"E")
        return QStringLiteral("2");
    if (p == u"J")
        return QStringLiteral("3");
    if (p == u"O")
        return QStringLiteral("4");
    return QStringLiteral("1");
}

// Adhesions number the modalities differently from CodigoModalidadeLicitacao2018: CON4 and CON7
// give "1" here and "3" there, PP01 gives "2" here and "5" there. The two functions must not be
// interchanged. A modality outside the four gives "0".
QString ModalidadeAdesao2018(const QString &modlic) {
    const QString m = modlic.trimmed();
    if (m == u"CON4" || m == u"CON7")
        return QStringLiteral("1");
    if (m == u"PP01" || m == u"PE01")
        return QStringLiteral("2");
    return QStringLiteral("0");
}

namespace {
// The kinds of process without bidding by modality and public call ('N' also for none); any other
// combination is "0".
const struct {
    // Both the C++ function and the SQL expression below are built from this table, so a new row
    // reaches both and they cannot drift apart. The pairs of modality and call are distinct, so
    // the order of the rows does not matter.
    const char *modlic, *chamada, *tipo;
} kTiposProcessoDispensa[] = {{"DI01", "N", "1"}, {"DI02", "N", "1"}, {"IN01", "N", "2"},
                              {"IN01", "S", "3"}, {"DI01", "S", "4"}, {"DI02", "S", "4"}};
} // namespace

// Returns the kind for one pair of values, with a blank call read as N first. DI01 with a blank
// call gives "1", DI01 with S gives "4", and a modality not in the table gives "0".
QString TipoProcessoDispensa2018(const QString &modlic, const QString &chamadaPublica) {
    const QString m = modlic.trimmed();
    const QString c = chamadaPublica.trimmed().isEmpty() ? QStringLiteral("N") : chamadaPublica.trimmed();
    for (const auto &t : kTiposProcessoDispensa)
        if (m == QLatin1String(t.modlic) && c == QLatin1String(t.chamada))
            return QLatin1String(t.tipo);
    return QStringLiteral("0");
}

// Builds the same rule as a CASE expression with one WHEN for each table row. The first one reads:
// WHEN the trimmed modality is 'DI01' and the call is 'N' THEN '1'. NULLIF turns a blank call into
// null and COALESCE turns that into N, which mirrors the blank test of the C++ function. The
// arguments go into the text as SQL, so callers pass column names and not values.
QString SqlTipoProcessoDispensa2018(const QString &modlic, const QString &chamadaPublica) {
    QString s = QStringLiteral("CASE");
    for (const auto &t : kTiposProcessoDispensa)
        s += QStringLiteral(" WHEN TRIM(%1) = '%3' AND COALESCE(NULLIF(TRIM(%2), ''), 'N') = '%4' THEN '%5'")
                 .arg(modlic, chamadaPublica, QLatin1String(t.modlic), QLatin1String(t.chamada),
                      QLatin1String(t.tipo));
    return s + QStringLiteral(" ELSE '0' END");
}

// ---- fields the files share

QString SemAcentos(const QString &texto) {
    return RemoveAcentos(texto);
}

// Takes 2 + 2 + 4 + 12 = 20 characters. The record type is not included: the caller writes it
// before this block, so the records start with 22 characters in common. In DSI, CampoProcesso has
// the type inside and puts the number before the year.
QString CampoIdentificacao(TDmArqsBase &g, TClientDataSet *q) {
    return Junta({g.FormataCampo("N", Campo(q, "CODORGAO"), 2, "codOrgao"),
                  g.FormataCampo("N", Campo(q, "CODUNIDADE"), 2, "codUnidade"),
                  g.FormataCampo("N", Campo(q, "EXERCICIOLICITACAO"), 4, "exercicioLicitacao"),
                  g.FormataCampo("N", Campo(q, "NROPROCESSOLICITATORIO"), 12, "nroProcessoLicitatorio")});
}

// Reads the three document columns under a prefix and translates them. An empty prefix reads
// CODTIP, INSMF and ESTRANGEIRO_DOC; the prefix SOCIO reads SOCIOCODTIP and so on. The query must
// have been given the same prefix in SqlColunasDocumento.
std::pair<QString, QString> DocumentoDaLinha(TClientDataSet *q, const QString &prefixo) {
    return DocumentoParticipante2018(q->FieldByName(prefixo + QStringLiteral("CODTIP")).AsString(),
                                     q->FieldByName(prefixo + QStringLiteral("INSMF")).AsString(),
                                     q->FieldByName(prefixo + QStringLiteral("ESTRANGEIRO_DOC")).AsString());
}

// One digit for the type and fourteen for the number, 15 characters in all. Both come from the
// same call, so a foreign document is never written under the type of another.
QString CampoDocumento(TDmArqsBase &g, TClientDataSet *q, const QString &prefixo) {
    const auto [tipo, numero] = DocumentoDaLinha(q, prefixo);
    return Junta(
        {g.FormataCampo("N", tipo, 1, "tipoDocumento"), g.FormataCampo("N", numero, 14, "nroDocumento")});
}

// The key is made of the translated type and number, not of the stored columns, so two rows match
// when their document would be written alike. Stored code 02 with number 123 gives "1|123"; the
// bar keeps type and number from running together. The main row and the detail row both need the
// unprefixed document columns.
TChaveDetalhe ChaveDocumento() {
    return [](TClientDataSet &d) {
        const auto [tipo, numero] = DocumentoDaLinha(&d, QString());
        return tipo + u'|' + numero;
    };
}

// The lot is filled with zeros to four characters before it is formatted, so lot 3 is passed as
// 0003.
QString CampoLote(TDmArqsBase &g, TClientDataSet *q) {
    return g.FormataCampo("N", ZerosEsquerda(Campo(q, "NROLOTE"), 4), 4, "nroLote");
}

// Writes number, issue date and expiry date for INSS, FGTS and CNDT in that order: 36 + 46 + 31 =
// 113 characters. The column names are built from the prefixes NRO, EMI and VAL plus the
// certificate's name, as in NROINSS, so the query has to supply those nine aliases. The caller
// chooses whether the number is written as text or as a number.
QString CampoCertidoes(TDmArqsBase &g, TClientDataSet *q, const QString &tipoNumero) {
    QString s;
    const std::pair<const char *, int> tipos[] = {{"INSS", 20}, {"FGTS", 30}, {"CNDT", 15}};
    // The list fixes both the order of the certificates and the width of their numbers; a new
    // entry would lengthen the records of DSI and HBL that call this function and would need their
    // fillers reduced.
    for (const auto &[tipo, largura] : tipos) {
        const QString t = QLatin1String(tipo);
        s += g.FormataCampo(tipoNumero, Campo(q, ("NRO" + t).toLatin1().constData()), largura, "nro" + t);
        s += g.FormataCampo("DSBarra", Campo(q, ("EMI" + t).toLatin1().constData()), 8, "dtEmissao" + t);
        s += g.FormataCampo("DSBarra", Campo(q, ("VAL" + t).toLatin1().constData()), 8, "dtValidade" + t);
    }
    return s;
}

QString CampoDescontoSemSinal(TDmArqsBase &g, TClientDataSet *q) {
    // the discount without its sign, with its cents: read as a whole number a percentage of 12,5 would
    // be written 12,00 (the field is an amount of two decimals)
    const Currency desconto = q->FieldByName(QStringLiteral("PERCDESCONTO")).AsCurrency();
    // Negates only a value below zero, so -12,5 and 12,5 are both written as 12,5. The field takes
    // 13 characters, which the filler of record 20 counts on.
    return g.FormataCampo("V", CurrToStr(desconto < Currency() ? -desconto : desconto), 13, "percDesconto");
}

// Writes a record 20 for each row from the current position of the query to its end. It neither
// rewinds nor filters, so the caller narrows the query first. JGL and HML share it because both
// have records of 323 characters: 2 + 20 + 15 + 4 + 4 + 13 leaves the 265 blanks.
void GravaDescontosFinais(TDmArqsBase &g, TFDQuery *d) {
    for (; !d->Eof(); d->Next())
        TRegistroFixo(g)
            .Anexa("N", "20", 2)
            .Anexa(CampoIdentificacao(g, d))
            .Anexa(CampoDocumento(g, d, {}))
            .Anexa(CampoLote(g, d))
            .Anexa("N", Campo(d, "NROITEM"), 4, "nroItem")
            .Anexa(CampoDescontoSemSinal(g, d))
            .Anexa("S", QString(), 265)
            .Anexa(CampoSequencia(g))
            .Grava();
}

// ---- DMR

void GeraMensalDMR(TDmArqsBase &g, const QString &mes) {
    // The layout is handed over as pairs of format and width, 2 + 1 + 8 + 8 + 8 = 27 characters,
    // and the shared routine does the rest; no selection of biddings is made here.
    GeraMensalDoExercicioMenosUm(g, QStringLiteral("DMR"), mes,
                                 {{"N", 2}, {"N", 1}, {"N", 8}, {"DSBarra", 8}, {"DSBarra", 8}}, 27);
}

// ---- ABL

namespace {

QString SqlItensAbl(const TSelecaoLicitacoes2018 &s, const QString &registro, bool comCotacao) {
    // Builds the item query for records 11 and 12 of ABL from the same columns and the same
    // selection. This keeps lot and item identical on both sides, which the narrowing of record 12
    // under its item depends on.
    return SqlUniaoRamos(
        [&](TRamoItens r) {
            QString colunas =
                QStringLiteral("SELECT '%1' AS TIPO, S.NUMLIC, S.SESSAO, LI.EMPRESA, LI.PROCLIC, ")
                    .arg(NomeRamo(r)) +
                SqlIdentificacao(registro) +
                QStringLiteral(", %1 AS NROLOTE, S.ITEMP AS NROITEM, %2 AS DTCOTACAO, %3 AS DSCITEM, "
                               "%4 AS VALOR")
                    .arg(SqlLoteItem(r), SqlDataCotacao(), SqlDescricaoItem(r), SqlValorCotado(r));
            // Record 11 alone needs unit, quantity and the minimum sale value, and the last is a
            // constant zero cast to an amount. Because the flag is the same for the whole call,
            // the branches of the union still have equal columns.
            if (comCotacao)
                colunas += QStringLiteral(", %1 AS UNIDADE, %2 AS QUANTIDADE, CAST(0 AS NUMERIC(18,4)) AS "
                                          "VLMINALIENBENS ")
                               .arg(SqlUnidadeItem(r), SqlQuantidadeItem(r));
            // The blank added here matters when comCotacao is false: the column text then ends at
            // VALOR with nothing to separate it from the FROM part.
            return colunas + u' ' + SqlItensDoRamo(r) + QStringLiteral("WHERE ") + SqlCondicaoRamo(r) +
                   QStringLiteral("AND ") + s.Licitacoes();
        },
        QStringLiteral("X.NUMLIC, X.SESSAO, X.NROLOTE, X.NROITEM, X.DTCOTACAO"));
}

} // namespace

namespace {
// The six-digit source of a budget line, as every record writes it: the source group read as a number
// (one stored "01" is group 1; a group that is no number reads 0), the code with 869 written "00", and
// the line's own link group, else the allocation's. A part that is missing leaves the source empty.
QString SqlCodigoFonteDotacao() {
    // Group "01", code 869 and link group 110 give "1" + "00" + "110" = "100110". The link group
    // falls back to the allocation's only when the line's own is null. The cast through BIGINT is
    // what drops the leading zero of the group.
    return QStringLiteral(
        "(CASE WHEN F.FONGRUPO IS NULL THEN NULL WHEN TRIM(F.FONGRUPO) SIMILAR TO '[0-9]+' THEN "
        "CAST(CAST(TRIM(F.FONGRUPO) AS BIGINT) AS VARCHAR(20)) ELSE '0' END || "
        "CASE WHEN TRIM(F.FONCODIGO) = '869' THEN '00' ELSE TRIM(F.FONCODIGO) END || "
        "TRIM(COALESCE(SIF.VINGRUPO, F.VINGRUPO)))");
}
} // namespace

// Sums the budget lines of the selected biddings by identification and allocation. The result has
// no NUMLIC, so callers can tie a row to its bidding only through the identification columns. For
// that reason colunasIdentificacao must list the aliases that identificacao creates, and nomeValor
// gives the sum the name the caller will read.
QString SqlDotacoes(const QString &identificacao, const QString &colunasIdentificacao, const QString &selecao,
                    const QString &nomeValor) {
    QStringList grupo;
    // Each name is trimmed and prefixed, so "TIPOREGISTRO, CODORGAO" becomes W.TIPOREGISTRO and
    // W.CODORGAO, followed by the eight allocation columns. The split at the commas means that
    // plain column names are expected here, not expressions.
    for (const QString &c :
         colunasIdentificacao.split(u',') + QStringList{"CODFUNCAO", "CODSUBFUNCAO", "CODPROGRAMA",
                                                        "NATUREZAACAO", "NROPROJATIV", "ELEMENTODESPESA",
                                                        "SUBELEMENTO", "CODFONTERECURSO"})
        grupo << QStringLiteral("W.") + c.trimmed();
    // One text serves as column list, GROUP BY and ORDER BY. That keeps the query valid, since a
    // selected column that is not summed has to be grouped.
    const QString g = grupo.join(QStringLiteral(", "));
    // The inner query gives one row for each allocation of a budget item, reached from the
    // bidding's items through the quotation. PROJATIV is split in two: "2045" gives nature "2" and
    // number "045". The expense element is joined from category, group, modality and the line's
    // own element, so a null part leaves it null.
    return QStringLiteral("SELECT ") + g + QStringLiteral(", SUM(W.VALOR) AS ") + nomeValor +
           QStringLiteral(" FROM (SELECT ") + identificacao +
           QStringLiteral(
               ", F.FUNCAO AS CODFUNCAO, F.SUBFUNCAO AS CODSUBFUNCAO, F.PROGRAMA AS CODPROGRAMA, "
               "SUBSTRING(F.PROJATIV FROM 1 FOR 1) AS NATUREZAACAO, SUBSTRING(F.PROJATIV FROM 2 FOR 3) AS "
               "NROPROJATIV, (F.CATEGORIA || F.GRUPO || F.MODALIDADE || SIF.ELEMENTO) AS ELEMENTODESPESA, "
               "SIF.DESDOBRO AS SUBELEMENTO, ") +
           SqlCodigoFonteDotacao() +
           QStringLiteral(
               " AS CODFONTERECURSO, SIF.VALOR FROM CADPROLIC_DETALHE LID "
               "JOIN CADLIC LI ON LI.NUMLIC = LID.NUMLIC AND LI.DB = LID.DB JOIN CADLICITACAO LA ON "
               "LA.NUMLIC = LID.NUMLIC AND LA.DB = LID.DB "
               "JOIN ICADORC SI ON SI.ID_CADORC = LID.ID_CADORC AND SI.ITEM = LID.ITEMORC "
               "JOIN ICADORC_FIC SIF ON SIF.ID_CADORC = SI.ID_CADORC AND SIF.ITEM = SI.ITEM "
               "JOIN DESDIS F ON F.FICHA = SIF.FICHA AND F.DB = SIF.DB JOIN TABEMPRESA T ON T.EMPRESA = LA.EMPRESA "
               "WHERE ") +
           selecao + QStringLiteral(") W GROUP BY ") + g + QStringLiteral(" ORDER BY ") + g;
}

// Takes 2 + 3 + 4 + 1 + 3 + 6 + 2 + 6 = 27 characters. DSI and ABL both write it in their record
// 13 and count these 27 in their fillers.
QString CampoDotacao(TDmArqsBase &g, TClientDataSet *q) {
    return Junta({g.FormataCampo("N", Campo(q, "CODFUNCAO"), 2, "codFuncao"),
                  g.FormataCampo("N", Campo(q, "CODSUBFUNCAO"), 3, "codSubfuncao"),
                  g.FormataCampo("N", Campo(q, "CODPROGRAMA"), 4, "codPrograma"),
                  g.FormataCampo("N", Campo(q, "NATUREZAACAO"), 1, "naturezaAcao"),
                  g.FormataCampo("N", Campo(q, "NROPROJATIV"), 3, "nroProjAtiv"),
                  g.FormataCampo("N", Campo(q, "ELEMENTODESPESA"), 6, "elementoDespesa"),
                  g.FormataCampo("N", Campo(q, "SUBELEMENTO"), 2, "subElemento"),
                  g.FormataCampo("N", Campo(q, "CODFONTERECURSO"), 6, "codFonteRecurso")});
}

// For each bidding it writes record 10, then each quoted item as record 11 directly followed by
// its records 12, and the budget lines as records 13. The queries are opened before the loop and
// narrowed inside it.
void GeraMensalABL(TDmArqsBase &g, const QString &mes) {
    // The fields of record 10 add up to 1028 characters before the sequence, two more than the
    // 1026 passed here.
    EscreveArquivoLicitacoes(g, "ABL", mes, 1026, [&](const TSelecaoLicitacoes2018 &s) {
        // Subqueries bring the single values, so a bidding stays one row however many
        // publications, items or participants it has. The publication is the first one marked as
        // notice (EDITAL equal to S); other publications do not count, and without a marked one
        // the date is null and the loop reports it. The execution regime is taken from the item
        // with the lowest number.
        AbreConsultaParams(
            g,
            QStringLiteral("SELECT LA.NUMLIC, ") + SqlIdentificacao(QStringLiteral("10")) +
                QStringLiteral(
                    ", LA.MODLIC, LA.LICITACAO AS NROMODALIDADE, LI.REGISTROPRECO, LI.CHAMADAPUB, "
                    "LI.DTENV AS DTABERTURA, LI.DATAE AS DTEDITALCONVITE, "
                    "(SELECT FIRST 1 P.DTPUB FROM PUBLICLIC P WHERE P.NUMLIC = LI.NUMLIC AND P.DB = LI.DB AND P.EDITAL = 'S' "
                    "ORDER BY P.CODPUBL) AS DTPUBLICACAOEDITALDO, LI.DISCR7 AS CRITERIO, LI.OBRA, "
                    "LI.DISCR AS OBJETO, (SELECT FIRST 1 IL.TIPOEXECUCAO FROM CADPROLIC IL "
                    "WHERE IL.NUMLIC = LI.NUMLIC AND IL.DB = LI.DB ORDER BY IL.ITEM) AS TIPOEXECUCAO, "
                    "(SELECT COUNT(*) FROM PROLICS PS WHERE PS.NUMLIC = LI.NUMLIC AND PS.DB = LI.DB) AS PARTICIPANTES, "
                    "LI.PRAZOEXTP, LI.PRAZOEX, LI.DISCR9 AS FORMAPAGAMENTO FROM ") +
                SqlLicitacaoEntidade() + QStringLiteral("WHERE ") + s.Licitacoes() +
                QStringLiteral("ORDER BY LA.NUMLIC "),
            s.Params);
        // One guard for each of the three narrowed queries, alive until the lambda ends and so
        // beyond the last narrowing.
        TLimpaFiltro f2(g.CdsSql2), f3(g.CdsSql3), f4(g.CdsSql4);
        // The same item query is opened twice, with other record types. Records 11 and 12 are
        // walked at the same time, one inside the other, and so need two independent cursors.
        AbreDetalhe(g.CdsSql2, SqlItensAbl(s, QStringLiteral("11"), true), s.Params);
        AbreDetalhe(g.CdsSql3, SqlItensAbl(s, QStringLiteral("12"), false), s.Params);
        AbreDetalhe(g.CdsSql4,
                    SqlDotacoes(SqlIdentificacao(QStringLiteral("13")),
                                QStringLiteral("TIPOREGISTRO, CODORGAO, CODUNIDADE, EXERCICIOLICITACAO, "
                                               "NROPROCESSOLICITATORIO"),
                                s.Licitacoes(), QStringLiteral("VLRECURSO")),
                    s.Params);
        TFDQuery *q = g.CdsSql;
        const QList<TChaveDetalhe> chaves = ChavesLicitacao();
        // The item keys extend a copy, which leaves chaves at the level of the bidding for records
        // 11 and 13.
        QList<TChaveDetalhe> chavesItem = chaves;
        chavesItem << ChaveColuna(QStringLiteral("NROLOTE")) << ChaveColuna(QStringLiteral("NROITEM"));
        for (q->First(); !q->Eof(); q->Next()) {
            // The finding does not stop the record: it is written below with an empty publication
            // date. The text names the bidding by number and two-digit year, so number 12 of 2018
            // reads 12/18.
            if (TextoEmBranco(Campo(q, "DTPUBLICACAOEDITALDO")))
                g.GravaLog(
                    QStringLiteral("M.ABL.0010"),
                    QStringLiteral("Data de publicação do edital no Diário Oficial inválida"),
                    QStringLiteral("E"), g.Arq, QStringLiteral("Campo \"Edital\" não foi selecionado!"),
                    QStringLiteral("Entre no Módulo Compras, no menu clique em Licitação > Fase da "
                                   "Licitação > Cadastro da Licitação e Localize a licitação de nº ") +
                        Campo(q, "NROPROCESSOLICITATORIO") + u'/' + Campo(q, "EXERCICIOLICITACAO").mid(2, 2) +
                        QStringLiteral(" depois de localizada, clique no botão Fases > Publicações > "
                                       "Listagem, Seleciona a publicação e marque a opção Edital."),
                    g.Seq);
            const QString modlic = Campo(q, "MODLIC").trimmed();
            // The price registry is tested first, so a bidding marked both as price registry and
            // as public call is written as "2". With neither mark, or with nulls, the nature is
            // "1".
            const QString natureza = Campo(q, "REGISTROPRECO") == u"S" ? QStringLiteral("2")
                                     : Campo(q, "CHAMADAPUB") == u"S"  ? QStringLiteral("3")
                                                                       : QStringLiteral("1");
            // The number of invited parties is given for CCO2 and CCO5, the two codes that
            // CodigoModalidadeLicitacao2018 turns into "1". Other modalities write 0, even when
            // they have participants.
            const QString convidados =
                (modlic == u"CCO2" || modlic == u"CCO5") ? Campo(q, "PARTICIPANTES") : QStringLiteral("0");
            // Some fields share a source: the opening date is also the date the documents are
            // received, and the criterion is written once as a code and once as text. The
            // extension clause and the table discount are fixed. The term is counted in unit "2"
            // when PRAZOEXTP is M and in unit "1" otherwise, a blank one included.
            TRegistroFixo(g)
                .Anexa("N", "10", 2)
                .Anexa(CampoIdentificacao(g, q))
                .Anexa("N", CodigoModalidadeLicitacao2018(modlic), 1, "codModalidadeLicita")
                .Anexa("N", Campo(q, "NROMODALIDADE"), 10, "nroModalidade")
                .Anexa("N", natureza, 1, "naturezaProcedimento")
                .Anexa("DSBarra", Campo(q, "DTABERTURA"), 8, "dtAbertura")
                .Anexa("DSBarra", Campo(q, "DTEDITALCONVITE"), 8, "dtEditalConvite")
                .Anexa("DSBarra", Campo(q, "DTPUBLICACAOEDITALDO"), 8, "dtPublicacaoEditalDO")
                .Anexa("DSBarra", Campo(q, "DTABERTURA"), 8, "dtRecebimentoDoc")
                .Anexa("N", TipoLicitacao2018(Campo(q, "CRITERIO")), 1, "tipoLicitacao")
                .Anexa("N", Campo(q, "OBRA") == u"S" ? "1" : "2", 1, "naturezaObjeto")
                .Anexa("S", SemAcentos(Campo(q, "OBJETO")), 500, "Objeto")
                .Anexa("N", RegimeExecucaoObras2018(Campo(q, "TIPOEXECUCAO")), 1, "regimeExecucaoObras")
                .Anexa("N", convidados, 3, "nroConvidado")
                .Anexa("S", SemAcentos(QStringLiteral("Não")), 250, "clausulaProrrogacao")
                .Anexa("N", Campo(q, "PRAZOEXTP") == u"M" ? "2" : "1", 1, "unidadeMedidaPrazo")
                .Anexa("N", Campo(q, "PRAZOEX"), 4, "prazoExecucao")
                .Anexa("S", Campo(q, "FORMAPAGAMENTO"), 100, "formaPagamento")
                .Anexa("S", Campo(q, "CRITERIO"), 100, "criterioAceitabilidade")
                .Anexa("N", "1", 1, "descontoTabela")
                .Anexa(CampoSequencia(g))
                .Grava();
            // Restricts the items to this bidding; the loop below starts without First() and so
            // relies on the cursor left by the narrowing.
            FiltraDetalheLicitacao(g.CdsSql2, q, chaves);
            for (; !g.CdsSql2->Eof(); g.CdsSql2->Next()) {
                TFDQuery *i = g.CdsSql2;
                // The fields before the filler take 22 + 4 + 4 + 8 + 250 + 13 + 13 + 2 + 13 = 329
                // characters, so 1028 - 329 = 699.
                TRegistroFixo(g)
                    .Anexa("N", "11", 2)
                    .Anexa(CampoIdentificacao(g, i))
                    .Anexa(CampoLote(g, i))
                    .Anexa("N", Campo(i, "NROITEM"), 4, "nroItem")
                    .Anexa("DSBarra", Campo(i, "DTCOTACAO"), 8, "dtCotacao")
                    .Anexa("S", SemAcentos(Campo(i, "DSCITEM")), 250, "dscItem")
                    .Anexa(CampoValor(g, i, "VALOR"))
                    .Anexa(CampoValor(g, i, "QUANTIDADE"))
                    .Anexa("N", Campo(i, "UNIDADE"), 2, "unidade")
                    .Anexa(CampoValor(g, i, "VLMINALIENBENS"))
                    .Anexa("S", QString(), 699)
                    .Anexa(CampoSequencia(g))
                    .Grava();
                // Narrowed by the item row i, because the main row has no lot or item. This query
                // is filtered anew for each record 11, and no other loop may use it meanwhile. The
                // filler of record 12 is 1028 - 22 - 8 - 250 - 13 = 735.
                FiltraDetalheLicitacao(g.CdsSql3, i, chavesItem);
                for (TFDQuery *v = g.CdsSql3; !v->Eof(); v->Next())
                    TRegistroFixo(g)
                        .Anexa("N", "12", 2)
                        .Anexa(CampoIdentificacao(g, v))
                        .Anexa(CampoLote(g, v))
                        .Anexa("N", Campo(v, "NROITEM"), 4, "nroItem")
                        .Anexa("S", SemAcentos(Campo(v, "DSCITEM")), 250, "dscItem")
                        .Anexa(CampoValor(g, v, "VALOR"))
                        .Anexa("S", QString(), 735)
                        .Anexa(CampoSequencia(g))
                        .Grava();
            }
            // The budget lines belong to the bidding and not to an item, so they follow after the
            // last item. Their filler is 1028 - 22 - 27 - 13 = 966.
            FiltraDetalheLicitacao(g.CdsSql4, q, chaves);
            for (TFDQuery *d = g.CdsSql4; !d->Eof(); d->Next())
                TRegistroFixo(g)
                    .Anexa("N", "13", 2)
                    .Anexa(CampoIdentificacao(g, d))
                    .Anexa(CampoDotacao(g, d))
                    .Anexa(CampoValor(g, d, "VLRECURSO"))
                    .Anexa("S", QString(), 966)
                    .Anexa(CampoSequencia(g))
                    .Grava();
        }
    });
}

// ---- RPL

void GeraMensalRPL(TDmArqsBase &g, const QString &mes) {
    // Both record types of RPL fill 391 characters before the sequence, two more than the 389
    // passed. Record 20 reaches that width with its own fields, record 10 needs 15 blanks.
    EscreveArquivoLicitacoes(g, "RPL", mes, 389, [&](const TSelecaoLicitacoes2018 &s) {
        AbreConsultaParams(g, SqlResponsaveis(SqlIdentificacao(QStringLiteral("10")), s.Licitacoes()),
                           s.Params);
        TLimpaFiltro f2(g.CdsSql2);
        // One row for each member of each commission tied to a selected bidding, so a commission
        // that served two biddings appears under both. Address and contact data come from the
        // entity and its DESFOR row, not from the member. They are left joins, so a member is kept
        // when the entity has no such data.
        AbreDetalhe(
            g.CdsSql2,
            QStringLiteral("SELECT LA.NUMLIC, ") + SqlIdentificacao(QStringLiteral("20")) +
                QStringLiteral(", C.TIPO AS TIPOCOMISSAO, M.CARGO, M.CPF, C.PORTARIA, C.DATA, C.DT_INI_PI, "
                               "C.DT_FIM_PI, M.NOME, M.CARGO_ENTIDADE, M.CARGOTP, E.ENDERECO, E.BAIRRO, "
                               "F.CEPCI, F.UF, E.CEP, E.FONE, F.EMAIL FROM LICITCOMISS LC ") +
                SqlLicitacaoDe(QStringLiteral("LC")) +
                QStringLiteral("JOIN COMISSAO C ON C.CODCOMISS = LC.CODCOMISS "
                               "JOIN MEMBROS M ON M.CODCOMISS = C.CODCOMISS "
                               "LEFT JOIN TABEMPRESA E ON E.EMPRESA = LA.EMPRESA "
                               "LEFT JOIN DESFOR F ON F.CODIF = E.CODIF WHERE ") +
                s.Licitacoes() + QStringLiteral("ORDER BY LA.NUMLIC, LC.CODCOMISS, LC.CODIGO, M.CODIGO "),
            s.Params);
        // The commission members are read on from where the last record left them, never rewound: the
        // first responsible person of the month is followed by every member of the month (each record
        // names its own bidding), the further responsible persons by none.
        TFDQuery *q = g.CdsSql;
        TFDQuery *m = g.CdsSql2;
        for (q->First(); !q->Eof(); q->Next()) {
            // The schooling is the fixed "04", here and in the members' record. The postal code is
            // formatted as a number in this record and as text in record 20, so the two chains are
            // not interchangeable.
            TRegistroFixo(g)
                .Anexa("N", "10", 2)
                .Anexa(CampoIdentificacao(g, q))
                .Anexa("N", Campo(q, "TIPORESPONSABILIDADE"), 1, "tipoResponsabilidade")
                .Anexa("N", Campo(q, "INSMF"), 11, "cpfResponsavel")
                .Anexa("S", Campo(q, "NOMEFOR"), 100, "nomeResponsavel")
                .Anexa("S", Campo(q, "CARGO"), 50, "cargoResponsavel")
                .Anexa("S", Campo(q, "ENDER"), 50, "lograResResponsavel")
                .Anexa("S", Campo(q, "BAIRRO"), 20, "setorLograResponsavel")
                .Anexa("S", Campo(q, "CEPCI"), 20, "cidadeLograResponsavel")
                .Anexa("S", Campo(q, "UF"), 2, "ufCidadeLograResponsavel")
                .Anexa("N", Campo(q, "CEP"), 8, "cepLograResponsavel")
                .Anexa("N", Campo(q, "TELEF"), 10, "foneResponsavel")
                .Anexa("S", Campo(q, "EMAIL"), 80, "email")
                .Anexa("N", "04", 2, "escolaridade")
                .Anexa("S", QString(), 15)
                .Anexa(CampoSequencia(g))
                .Grava();
            // The loop stands inside the outer one, so a month without a responsible person writes
            // no members either. A commission of type P is written as "2" and any other as "1";
            // the type of the nominating act is the fixed "1".
            for (; !m->Eof(); m->Next())
                TRegistroFixo(g)
                    .Anexa("N", "20", 2)
                    .Anexa(CampoIdentificacao(g, m))
                    .Anexa("N", Campo(m, "TIPOCOMISSAO").trimmed() == u"P" ? "2" : "1", 1, "tipoComissao")
                    .Anexa("N", CodigoAtribuicao2018(Campo(m, "CARGO")), 1, "codAtribuicao")
                    .Anexa("N", Campo(m, "CPF"), 11, "cpfMembroComissao")
                    .Anexa("N", "1", 1, "tipoAtoNomeacao")
                    .Anexa("N", Campo(m, "PORTARIA"), 8, "nroAtoNomeacao")
                    .Anexa("DSBarra", Campo(m, "DATA"), 8, "dataAtoNomeacao")
                    .Anexa("DSBarra", Campo(m, "DT_INI_PI"), 8, "inicioVigencia")
                    .Anexa("DSBarra", Campo(m, "DT_FIM_PI"), 8, "finalVigencia")
                    .Anexa("S", Campo(m, "NOME"), 80, "nomMembroComLic")
                    .Anexa("S", Campo(m, "CARGO_ENTIDADE"), 50, "cargo")
                    .Anexa("N", NaturezaCargo2018(Campo(m, "CARGOTP")), 1, "naturezaCargo")
                    .Anexa("S", Campo(m, "ENDERECO"), 50, "lograResMembro")
                    .Anexa("S", Campo(m, "BAIRRO"), 20, "setorLograMembro")
                    .Anexa("S", Campo(m, "CEPCI"), 20, "cidadeLograMembro")
                    .Anexa("S", Campo(m, "UF"), 2, "ufCidadeLograMembro")
                    .Anexa("S", Campo(m, "CEP"), 8, "cepLograMembro")
                    .Anexa("N", Campo(m, "FONE"), 10, "foneMembro")
                    .Anexa("S", Campo(m, "EMAIL"), 80, "email")
                    .Anexa("N", "04", 2, "escolaridade")
                    .Anexa(CampoSequencia(g))
                    .Grava();
        }
    });
}

// ---- HBL

void GeraMensalHBL(TDmArqsBase &g, const QString &mes) {
    // HBL writes one record 10 for each qualified participant, then partners and accredited items.
    // Record 10 adds up to 923 characters before the sequence, two more than the 921 passed.
    EscreveArquivoLicitacoes(g, "HBL", mes, 921, [&](const TSelecaoLicitacoes2018 &s) {
        // The tail of a subquery over the appeals of one participant in one session. It is
        // inserted twice below, once to sum and once to read the first appeal, so that both look
        // at the same rows.
        const QString recursos =
            QStringLiteral("FROM RECURSO_INTERPOSICAO_LIC RL WHERE RL.NUMLIC = FL.NUMLIC AND RL.DB = FL.DB "
                           "AND RL.SESSAO = FL.SESSAO AND RL.CODIF = FL.CODIF");
        // Takes the participants of the latest session that have at least one certificate whose
        // description contains INSS, FGTS or NEGATIVA. Without an appeal the sum is read as 0,
        // which gives "2" for the attendance field, and the missing deadline mark is read as S,
        // which gives "2" for the waiver. An appeal whose first row has N gives "1" for the
        // waiver. The call of arg belongs to the literal just before it, so the LIKE patterns
        // added later are outside its reach.
        AbreConsultaParams(
            g,
            QStringLiteral("SELECT LA.NUMLIC, FL.CODIF, FL.SESSAO, ") +
                SqlIdentificacao(QStringLiteral("10")) + u',' + SqlColunasDocumento(QStringLiteral("F")) +
                QStringLiteral(", F.NOMEFOR, F.NOMFOR_FANT, F.INEST, F.UF, ") + SqlCertidoes() +
                QStringLiteral(
                    ", LI.DTENV AS DTHABILITACAO, CASE WHEN COALESCE((SELECT SUM(RL.COD_RECURSO) %1), 0) "
                    "> 0 THEN '1' ELSE '2' END AS ATAPRESENCALICITANTES, CASE WHEN COALESCE((SELECT "
                    "FIRST 1 RL.PRAZO_RESPEITADO %1 ORDER BY RL.COD_RECURSO), 'S') = 'N' THEN '1' "
                    "ELSE '2' END AS RENUNCIARECURSO FROM PROLICS FL ")
                    .arg(recursos) +
                SqlLicitacaoDe(QStringLiteral("FL")) +
                QStringLiteral(
                    "JOIN DESFOR F ON F.CODIF = FL.CODIF "
                    "WHERE FL.SESSAO = (SELECT MAX(S.SESSAO) FROM CADLIC_SESSAO S WHERE S.NUMLIC = "
                    "FL.NUMLIC AND S.DB = FL.DB) AND EXISTS (SELECT 1 FROM DESFORCRC_LIC X JOIN DESFORCRC W ON "
                    "W.CODCRC = X.CODCRC AND W.DB = X.DB WHERE X.NUMLIC = FL.NUMLIC AND X.DB = FL.DB "
                    "AND X.SESSAO = FL.SESSAO AND "
                    "X.CODIF = FL.CODIF AND ((W.DESCCERTIDAO LIKE '%INSS%') OR (W.DESCCERTIDAO LIKE "
                    "'%FGTS%') OR (W.DESCCERTIDAO LIKE '%NEGATIVA%'))) AND ") +
                s.Licitacoes() + QStringLiteral("ORDER BY LA.NUMLIC, FL.CODIF "),
            s.Params);
        TLimpaFiltro f2(g.CdsSql2), f3(g.CdsSql3);
        // Two documents travel in a row: the participant's number as NROCNPJ and the partner's
        // columns under the prefix SOCIO, which keeps them apart when DocumentoDaLinha reads them.
        // The joins are inner ones, so a participant with no registered partner gives no row.
        AbreDetalhe(
            g.CdsSql2,
            QStringLiteral("SELECT LA.NUMLIC, FL.CODIF, FL.SESSAO, ") +
                SqlIdentificacao(QStringLiteral("11")) + QStringLiteral(", F.INSMF AS NROCNPJ, ") +
                SqlColunasDocumento(QStringLiteral("S"), QStringLiteral("SOCIO")) +
                QStringLiteral(", FS.CARGOSOCIO, S.NOMEFOR AS NOMESOCIO FROM PROLICS FL ") +
                SqlLicitacaoDe(QStringLiteral("FL")) +
                QStringLiteral("JOIN DESFOR F ON F.CODIF = FL.CODIF JOIN DESFOR_SOCIOS FS ON FS.CODIF = "
                               "FL.CODIF JOIN DESFOR S ON S.CODIF = FS.CODIF_SOCIO WHERE ") +
                s.Licitacoes() + QStringLiteral("ORDER BY LA.NUMLIC, FL.CODIF, FL.SESSAO, FS.CODIF_SOCIO "),
            s.Params);
        AbreDetalhe(
            g.CdsSql3,
            SqlUniaoRamos(
                [&](TRamoItens r) {
                    // Joins the participants to the items by bidding, database and session alone,
                    // so each participant is paired with each item of its session. FL.CODIF is
                    // selected so that the outer order can sort by participant.
                    return QStringLiteral("SELECT '%1' AS TIPO, S.NUMLIC, S.SESSAO, LI.EMPRESA, LI.PROCLIC, "
                                          "FL.CODIF, ")
                               .arg(NomeRamo(r)) +
                           SqlIdentificacao(QStringLiteral("20")) + u',' +
                           SqlColunasDocumento(QStringLiteral("F")) +
                           QStringLiteral(
                               ", LI.DTENV AS DATACREDENCIAMENTO, %1 AS NROLOTE, S.ITEMP AS NROITEM, "
                               "F.NOMEFOR, F.INEST, F.UF, ")
                               .arg(SqlLoteItem(r)) +
                           SqlCertidoes() + u' ' + SqlItensDoRamo(r) +
                           QStringLiteral("JOIN PROLICS FL ON FL.NUMLIC = S.NUMLIC AND FL.DB = S.DB AND FL.SESSAO = S.SESSAO "
                                          "JOIN DESFOR F ON F.CODIF = FL.CODIF WHERE ") +
                           SqlCondicaoRamo(r) + QStringLiteral("AND ") + s.Licitacoes();
                },
                QStringLiteral("X.NUMLIC, X.SESSAO, X.CODIF, X.NROLOTE, X.NROITEM")),
            s.Params);
        const QList<TChaveDetalhe> licitacao = ChavesLicitacao();
        // Adds the document to a copy of the bidding's keys, so that record 20 follows the
        // participant it belongs to and not just the bidding.
        QList<TChaveDetalhe> participante = licitacao;
        participante << ChaveDocumento();
        TFDQuery *q = g.CdsSql;
        for (q->First(); !q->Eof(); q->Next()) {
            // The registry body and the two registry numbers are the fixed "0" and the two
            // registry dates are blank. The certificate numbers are formatted as numbers here, as
            // in record 20 below, and not as text as in DSI.
            TRegistroFixo(g)
                .Anexa("N", "10", 2)
                .Anexa(CampoIdentificacao(g, q))
                .Anexa(CampoDocumento(g, q, {}))
                .Anexa("S", Campo(q, "NOMEFOR"), 100, "nomeRazaoSocial")
                .Anexa("S", Campo(q, "NOMFOR_FANT"), 500, "objetoSocial")
                .Anexa("S", "0", 100, "orgaoRespRegistro")
                .Anexa("DSBarra", QString(), 8, "dataRegistro")
                .Anexa("N", "0", 15, "nroRegistro")
                .Anexa("DSBarra", QString(), 8, "dataRegistroCVM")
                .Anexa("N", "0", 15, "nroRegistroCVM")
                .Anexa("N", Campo(q, "INEST"), 15, "nroInscricaoEstadual")
                .Anexa("S", Campo(q, "UF"), 2, "ufInscricaoEstadual")
                .Anexa(CampoCertidoes(g, q, QStringLiteral("N")))
                .Anexa("DSBarra", Campo(q, "DTHABILITACAO"), 8, "dtHabilitacao")
                .Anexa("N", Campo(q, "ATAPRESENCALICITANTES"), 1, "AtaPresencaLicitantes")
                .Anexa("N", Campo(q, "RENUNCIARECURSO"), 1, "renunciaRecurso")
                .Anexa(CampoSequencia(g))
                .Grava();
            // The partners are read on from where the last record left them, never rewound: the first
            // participant of the month is followed by the partners of every participant of the month,
            // once for each session it took part in (each record names its bidding and participant), the
            // further participants by none. Each is as wide as the file's other records.
            for (TFDQuery *p = g.CdsSql2; !p->Eof(); p->Next()) {
                // The partner's type and number are taken apart because this record names its
                // fields differently from CampoDocumento. The layout is 22 + 14 + 1 + 14 + 1 + 100
                // = 152 characters, and 923 - 152 gives the 771 blanks.
                const auto [tipo, numero] = DocumentoDaLinha(p, QStringLiteral("SOCIO"));
                TRegistroFixo(g)
                    .Anexa("N", "11", 2)
                    .Anexa(CampoIdentificacao(g, p))
                    .Anexa("N", Campo(p, "NROCNPJ"), 14, "nroCNPJ")
                    .Anexa("N", tipo, 1, "tipoDocumentoSocio")
                    .Anexa("N", numero, 14, "nroDocumentoSocio")
                    .Anexa("N", TipoParticipacaoSocio2018(Campo(p, "CARGOSOCIO")), 1, "tipoParticipacao")
                    .Anexa("S", Campo(p, "NOMESOCIO"), 100, "nomeSocio")
                    .Anexa("S", QString(), 771)
                    .Anexa(CampoSequencia(g))
                    .Grava();
            }
            // Unlike the partners, these rows are narrowed for each participant. The filler
            // follows from 22 + 15 + 8 + 4 + 4 + 100 + 15 + 2 + 113 = 283: 923 - 283 = 640.
            FiltraDetalheLicitacao(g.CdsSql3, q, participante);
            for (TFDQuery *c = g.CdsSql3; !c->Eof(); c->Next())
                TRegistroFixo(g)
                    .Anexa("N", "20", 2)
                    .Anexa(CampoIdentificacao(g, c))
                    .Anexa(CampoDocumento(g, c, {}))
                    .Anexa("DSBarra", Campo(c, "DATACREDENCIAMENTO"), 8, "dataCredenciamento")
                    .Anexa(CampoLote(g, c))
                    .Anexa("N", Campo(c, "NROITEM"), 4, "nroItem")
                    .Anexa("S", Campo(c, "NOMEFOR"), 100, "nomeRazaoSocial")
                    .Anexa("N", Campo(c, "INEST"), 15, "nroInscricaoEstadual")
                    .Anexa("S", Campo(c, "UF"), 2, "ufInscricaoEstadual")
                    .Anexa(CampoCertidoes(g, c, QStringLiteral("N")))
                    .Anexa("S", QString(), 640)
                    .Anexa(CampoSequencia(g))
                    .Grava();
        }
    });
}

// ---- JGL

QString SqlPrecosFinais(const QString &identificacao, const QString &selecao, const QString &condicao,
                        const std::function<QString(TRamoItens)> &colunas, const QString &ordem,
                        bool comColocacao) {
    // The common query of final prices and discounts for JGL, HML, ARP and DSI. The callers vary
    // the identification, the selection, an extra condition and the value columns; the branches,
    // joins and document columns stay the same. The columns in ordem must carry the prefix X and
    // be among those selected here or by colunas.
    return SqlUniaoRamos(
        [&](TRamoItens r) {
            // The parts are joined with fixed separators. A comma is set before colunas, so it
            // must not begin with one, and condicao must be empty or start with AND and end with a
            // blank. With comColocacao the row also carries I.SUBEM, which DSI leaves out by
            // passing false.
            return QStringLiteral("SELECT '%1' AS TIPO, S.NUMLIC, S.SESSAO, LI.EMPRESA, LI.PROCLIC, I.CODIF, ")
                       .arg(NomeRamo(r)) +
                   (comColocacao ? QStringLiteral("I.SUBEM, ") : QString()) +
                   identificacao + u',' + SqlColunasDocumento(QStringLiteral("F")) + u',' + colunas(r) +
                   u' ' + SqlPrecosFinaisDoRamo(r) + QStringLiteral("WHERE ") + SqlCondicaoRamo(r) +
                   condicao + QStringLiteral("AND ") + selecao;
        },
        ordem);
}

// The price columns of record 10 in JGL and HML. A null price is read as 0, so an item without a
// final price is still written. The lot, description, quantity and unit are chosen by branch,
// which is why the function takes r.
QString ColunasPrecoFinal(TRamoItens r) {
    return QStringLiteral(" %1 AS NROLOTE, S.ITEMP AS NROITEM, %2 AS DSCITEM, CAST(COALESCE(I.VAUNF, 0) AS "
                          "NUMERIC(18,4)) AS VLUNITARIO, %3 AS QUANTIDADE, %4 AS UNIDADE")
        .arg(SqlLoteFinal(r), SqlDescricaoFinal(r), SqlQuantidadeFinal(r), SqlUnidadeFinal(r));
}

// The discount columns of record 20. The percentage keeps its sign and four decimals in the query;
// the sign is dropped when CampoDescontoSemSinal writes it.
QString ColunasDescontoFinal(TRamoItens r) {
    return QStringLiteral(
               " %1 AS NROLOTE, S.ITEMP AS NROITEM, CAST(COALESCE(I.PERCF, 0) AS NUMERIC(18,4)) AS "
               "PERCDESCONTO")
        .arg(SqlLoteFinal(r));
}

void GeraMensalJGL(TDmArqsBase &g, const QString &mes) {
    // The condition passed is empty, so the final prices of the bidders are written whether they
    // won or not, while HML passes SqlVencedores. The records have the same 323 characters as
    // those of HML, which lets both use GravaDescontosFinais.
    EscreveArquivoLicitacoes(g, "JGL", mes, 321, [&](const TSelecaoLicitacoes2018 &s) {
        const QString ordem = QStringLiteral("X.NUMLIC, X.SESSAO, X.CODIF, X.NROLOTE, X.NROITEM");
        AbreConsultaParams(g,
                           SqlPrecosFinais(SqlIdentificacao(QStringLiteral("10")), s.Licitacoes(), QString(),
                                           ColunasPrecoFinal, ordem),
                           s.Params);
        TLimpaFiltro f2(g.CdsSql2), f3(g.CdsSql3);
        AbreDetalhe(g.CdsSql2,
                    SqlPrecosFinais(SqlIdentificacao(QStringLiteral("20")), s.Licitacoes(), QString(),
                                    ColunasDescontoFinal, ordem),
                    s.Params);
        // One row for each bidding, unlike the two queries above, which have one row for each
        // supplier and item. The judgement date is LI.DTREAL.
        AbreDetalhe(g.CdsSql3,
                    QStringLiteral("SELECT LA.NUMLIC, ") + SqlIdentificacao(QStringLiteral("30")) +
                        QStringLiteral(", LI.DTREAL AS DTJULGAMENTO, 'S' AS ATAPRESENCALICITANTES, "
                                       "'N' AS RENUNCIARECURSO FROM ") +
                        SqlLicitacaoEntidade() + QStringLiteral("WHERE ") + s.Licitacoes() +
                        QStringLiteral("ORDER BY LA.NUMLIC "),
                    s.Params);
        // The key goes down to the item, so a price record is followed by the discount of the same
        // bidder, lot and item. The query of record 20 selects all of these columns, as the key
        // requires.
        QList<TChaveDetalhe> chaves = ChavesLicitacao();
        chaves << ChaveDocumento() << ChaveColuna(QStringLiteral("NROLOTE"))
               << ChaveColuna(QStringLiteral("NROITEM"));
        TFDQuery *q = g.CdsSql;
        for (q->First(); !q->Eof(); q->Next()) {
            // The unit price comes before the quantity and the unit here. The order of the calls
            // is the order in the file, so it cannot follow that of HML.
            TRegistroFixo(g)
                .Anexa("N", "10", 2)
                .Anexa(CampoIdentificacao(g, q))
                .Anexa(CampoDocumento(g, q, {}))
                .Anexa(CampoLote(g, q))
                .Anexa("N", Campo(q, "NROITEM"), 4, "nroItem")
                .Anexa("S", Campo(q, "DSCITEM"), 250, "dscProdutoServico")
                .Anexa(CampoValor(g, q, "VLUNITARIO"))
                .Anexa(CampoValor(g, q, "QUANTIDADE"))
                .Anexa("N", Campo(q, "UNIDADE"), 2, "unidade")
                .Anexa(CampoSequencia(g))
                .Grava();
            FiltraDetalheLicitacao(g.CdsSql2, q, chaves);
            GravaDescontosFinais(g, g.CdsSql2);
        }
        // The judgement records follow after the last price record and are not narrowed, since
        // each row identifies its own bidding. The filler is 323 - 2 - 20 - 8 - 1 - 1 = 291.
        for (TFDQuery *j = g.CdsSql3; !j->Eof(); j->Next())
            TRegistroFixo(g)
                .Anexa("N", "30", 2)
                .Anexa(CampoIdentificacao(g, j))
                .Anexa("DSBarra", Campo(j, "DTJULGAMENTO"), 8, "dtJulgamento")
                .Anexa("N", Campo(j, "ATAPRESENCALICITANTES"), 1, "AtaPresencaLicitantes")
                .Anexa("N", Campo(j, "RENUNCIARECURSO"), 1, "renunciaRecurso")
                .Anexa("S", QString(), 291)
                .Anexa(CampoSequencia(g))
                .Grava();
    });
}

// ---- registration

void RegistraEscritores2018Licitacoes(TDMArqs_2018 &g) {
    // The writers take the base type, so the pointer is converted once here. The lambdas below
    // keep this pointer and not a copy, so they may be called only while the generator exists; the
    // generator is also where they are registered.
    TDmArqsBase *p = &g;
    // The table pairs each file code with its writer. A new writer needs the common signature,
    // generator and month, and one row here.
    const std::pair<const char *, void (*)(TDmArqsBase &, const QString &)> escritores[] = {
        {"DMR", GeraMensalDMR}, {"ABL", GeraMensalABL}, {"RPL", GeraMensalRPL},
        {"HBL", GeraMensalHBL}, {"JGL", GeraMensalJGL}, {"HML", GeraMensalHML},
        {"PRL", GeraMensalPRL}, {"ARP", GeraMensalARP}, {"DSI", GeraMensalDSI}};
    for (const auto &[codigo, fn] : escritores) {
        // The copy into a named variable is needed because a lambda cannot capture a structured
        // binding before C++20. It holds a function pointer, so the captured value stays valid
        // after the table goes out of scope.
        auto escritor = fn;
        // Registration writes nothing: it stores a function under the monthly type and the code,
        // to be run later with the month. The constructor of TDMArqs_2018 calls this after the
        // base class constructor has run, which is what lets these writers take the place of the
        // 2019 ones.
        g.RegistraEscritor(TiposGeracao::Mensal, QLatin1String(codigo),
                           [p, escritor](const QString &mes) { escritor(*p, mes); });
    }
}
