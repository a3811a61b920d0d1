// Monthly file LQD: the month's settlements of commitments of the exercise and of commitments carried
// from earlier exercises, with their source of funds and fiscal documents.
#include "foundation/db/TransacaoEscopo.h"
#include "generation/writers/MensalComum.h"

#include "foundation/core/DM.h"
#include "foundation/utils/Rotinas.h"

#include <optional>

namespace {

// The two kinds of settlement: of a commitment of the exercise (classification from its allocation C)
// and of one carried from earlier exercises (classification from the commitment's earlier texts).
struct TRamoLiquidacao {
    // Selects the branch as well as the reported type: LQD writes it as it stands, while ALQ uses
    // it to decide whether the type is fixed at '1' or worked out from the year of the annulled
    // settlement.
    QString tipo;          // TipoLiquidacao
    // Select list with the aliases Chave reads. The branches are joined by UNION ALL, so both must
    // give the same columns in the same order.
    QString classificacao; // program, body, unit, function, sub-function, project, element
    // The second branch has other column names here (FRG, FRC). In a union the names of the first
    // select hold, so its values are read as FONGRUPO and FONCODIGO.
    QString fonte;         // FONGRUPO, FONCODIGO, VINGRUPO
    // An inner join in the first branch, so a settlement whose unit is not found gives no row; a
    // LEFT JOIN in the second, which keeps the row with a null unit.
    QString unidade;       // join of the unit E
    // Needs :ANO among the parameters, and joined allocation C, in both branches.
    QString condicao;      // beyond the month, the entity list and the value
    // An SQL expression, not a value: it is put into the LIKE '3.1%' tests of SelecoesDocumentos,
    // so it must yield the nature with its dots.
    QString naturezaFolha; // the nature tested for payroll
};

QString Sub(const QString &t, int de, int n) {
    return QStringLiteral("SUBSTRING(%1 FROM %2 FOR %3)").arg(t).arg(de).arg(n);
}

// `soCatecAnt`: the element of a carried-over commitment from its CATEC_ANT alone (else its CATEC_ANT2
// when it has one).
QList<TRamoLiquidacao> Ramos(bool soCatecAnt = false) {
    // The nature is text with one-character separators, which the cuts at 1, 3, 5, 8 and 11 step
    // over: "3.1.90.11.01" becomes 3, 1, 90, 11, 01 and is joined to "31901101", the eight digits
    // of ElementoDespesa.
    const QString nat = soCatecAnt ? QStringLiteral("B.CATEC_ANT") : QStringLiteral("COALESCE(B.CATEC_ANT2, B.CATEC_ANT)");
    // Function, sub-function, program and project in one text, again with a separator between
    // them: in "12.361.0005.2010" positions 1-2 give 12, 4-6 give 361, 8-11 give 0005 and 13-16
    // give 2010.
    const QString cf = QStringLiteral("B.CFPRO_ANT");
    // The two conditions exclude each other: an allocation whose BALCO starts with 3211, with a
    // settlement dated in :ANO, goes to the second branch only. The COALESCE on BALCO is needed
    // because a null would make the NOT unknown and the row would fall out of both branches. The
    // order counts too, as the first branch names the columns of the union.
    return {
        {QStringLiteral("1"),
         QStringLiteral("C.PROGRAMA AS CODPROGRAMA, D.CODAUDESP AS CODORGAO, E.CODAUDESP AS CODUNIDADE, "
                        "C.FUNCAO AS CODFUNCAO, C.SUBFUNCAO AS CODSUBFUNCAO, C.PROJATIV AS NROPROJATIV, "
                        "B.CATEGORIA || B.GRUPO || B.MODALIDADE || B.ELEMENTO || B.DESDOBRO AS "
                        "ELEMENTODESPESA"),
         QStringLiteral("C.FONGRUPO, C.FONCODIGO, B.VINGRUPO"),
         QStringLiteral("JOIN TABUNIDADE E ON E.CODLO = C.CODLO "),
         // a budget allocation that carries commitments over is the other branch's (never both)
         QStringLiteral("C.EXTRA = 'N' AND NOT (COALESCE(C.BALCO, '') LIKE '3211%' AND "
                        "EXTRACT(YEAR FROM A.DATAE) = :ANO)"),
         QStringLiteral("B.CATEC")},
        {QStringLiteral("2"),
         Sub(cf, 8, 4) +
             QStringLiteral(" AS CODPROGRAMA, D.CODAUDESP AS CODORGAO, E.CODAUDESP AS CODUNIDADE, ") +
             Sub(cf, 1, 2) + QStringLiteral(" AS CODFUNCAO, ") + Sub(cf, 4, 3) +
             QStringLiteral(" AS CODSUBFUNCAO, ") + Sub(cf, 13, 4) + QStringLiteral(" AS NROPROJATIV, ") +
             QStringList{Sub(nat, 1, 1), Sub(nat, 3, 1), Sub(nat, 5, 2), Sub(nat, 8, 2), Sub(nat, 11, 2)}
                 .join(QStringLiteral(" || ")) +
             QStringLiteral(" AS ELEMENTODESPESA"),
         QStringLiteral("B.FRG, B.FRC, B.VINGRUPO"),
         QStringLiteral("LEFT JOIN TABUNIDADE E ON E.CODLO = B.CODLO_ANT "),
         QStringLiteral("EXTRACT(YEAR FROM A.DATAE) = :ANO AND C.BALCO LIKE '3211%'"), nat},
    };
}

// Settlement (or annulment) A of commitment B on allocation C of entity D, creditor F; an annulment
// also names the settlement G it annuls.
QString Juncao(const TRamoLiquidacao &r, bool anulacao = false, bool anuladaObrigatoria = false,
               bool credorOpcional = false) {
    // A settlement is tied to its commitment by PKEMP and DB together, and the commitment to its
    // allocation by FICHA and DB. With credorOpcional the creditor join becomes a LEFT JOIN, so a
    // commitment without a DESFOR row still gives its settlement, with null creditor columns; only
    // the main queries ask for it. Each piece ends in a space because the callers append the next
    // clause directly.
    QString j = QStringLiteral("FROM VIEWLIQ A JOIN DESPES B ON B.PKEMP = A.PKEMP AND B.DB = A.DB "
                               "JOIN DESDIS C ON C.FICHA = B.FICHA AND C.DB = B.DB "
                               "JOIN TABEMPRESA D ON D.EMPRESA = C.EMPRESA ") +
                r.unidade + (credorOpcional ? QStringLiteral("LEFT ") : QString()) +
                QStringLiteral("JOIN DESFOR F ON F.CODIF = B.CODIF ");
    // The optional form keeps VADEM > 0 in the ON clause: in the WHERE it would drop the
    // annulments for which no settlement is found, which must stay with a null G. The mandatory
    // form leaves such annulments out, so the document selects can take G's date without testing
    // for null.
    if (anulacao)
        j += (anuladaObrigatoria
                  ? QStringLiteral("JOIN VIEWLIQ G ON G.PKEMP = A.PKEMP AND G.NUMSUB = A.NUMSUBA "
                                   "AND G.DB = A.DB ")
                  : QStringLiteral("LEFT JOIN VIEWLIQ G ON G.PKEMP = A.PKEMP AND G.NUMSUB = "
                                   "A.NUMSUBA AND G.VADEM > 0 AND G.DB = A.DB "));
    return j;
}

// The sign of VADEM tells the two kinds of row apart: above zero is a settlement, below zero an
// annulment, and a zero value is in neither file. The trailing space lets callers add further AND
// conditions.
QString Filtro(const TRamoLiquidacao &r, const QString &ents, bool anulacao = false) {
    // The entity list goes in as SQL text, not as a parameter, so it must be a non-empty
    // comma-separated list. Passing both values to one arg call replaces them in a single pass, so
    // the list is not searched for markers.
    return QStringLiteral("WHERE EXTRACT(MONTH FROM A.DATAE) = :MES AND C.EMPRESA IN (%1) AND A.VADEM %2 0 "
                          "AND ")
               .arg(ents, anulacao ? QStringLiteral("<") : QStringLiteral(">")) +
           r.condicao + u' ';
}

// Closes the select list of all three document selects, which keeps their creditor columns aligned
// in the union; the last column therefore has no comma and is followed by the FROM of Juncao. A
// foreign creditor is identified by its foreign document instead of INSMF, and missing
// registrations become '0'.
const QString kCredor =
    QStringLiteral("CASE WHEN F.ESTRANGEIRO = 'S' THEN F.ESTRANGEIRO_DOC ELSE F.INSMF END AS CNPJCPFCREDOR, "
                   "F.ESTRANGEIRO, F.CODTIP, COALESCE(F.INEST, '0') AS NRINSCRESTADUAL, "
                   "COALESCE(F.INSCIM, '0') AS NRINSCRMUNICIPAL, F.CEP AS CEPMUNICIPIO, F.UF AS UFCREDOR, "
                   "F.NOME AS NOMECREDOR ");
// Null, empty and all-blank series become 'A'; any other series is passed on untrimmed.
const QString kSerie =
    QStringLiteral("CASE WHEN N.SERIE IS NULL OR TRIM(N.SERIE) = '' THEN 'A' ELSE N.SERIE END");
// "A" for a null series only: an empty one stays empty.
const QString kSerieSoNula = QStringLiteral("COALESCE(N.SERIE, 'A')");

// The fiscal documents of the settlements of one kind: invoices, other documents, and the payroll
// settlement standing for its own document when it has none. An annulment reports its own documents
// with their values turned positive, and its payroll document after the settlement it annuls (G).
struct TRegrasDocumentos {
    // a payroll settlement (nature "3.1", or FOLHA in its document text, of a settlement OUTRO too)
    // reports no invoice or other document and always its own payroll document
    bool folhaSemDocumentos = false;
    // a fiscal document of type "09" is of type "4" (else "5")
    bool tipo09ComoOutros = false;
    // the payroll document of a carried-over commitment's annulment is dated on the annulment
    bool folhaDeRestoNaAnulacao = false;
    // an empty series stays empty but in the other documents of a carried-over commitment's settlement
    bool serieVaziaMantida = false;
};

// Returns three selects that the caller joins with UNION ALL. Their columns must agree in number,
// order and type, which is what the CASTs are for. PKEMP and NUMSUB come first in each, as the
// writers use them to pick the documents of the current settlement or annulment.
QStringList SelecoesDocumentos(const TRamoLiquidacao &r, const QString &ents, bool anulacao,
                               const TRegrasDocumentos &regras) {
    const bool folhaSemDocumentos = regras.folhaSemDocumentos;
    const QString serieNota = regras.serieVaziaMantida ? kSerieSoNula : kSerie;
    // The other documents of a carried-over commitment are the one case where an empty series
    // still becomes 'A' under serieVaziaMantida.
    const QString serieOutro = regras.serieVaziaMantida && r.tipo != u"2" ? kSerieSoNula : kSerie;
    const QString base = QStringLiteral("SELECT A.PKEMP, A.NUMSUB, ");
    // G is joined only for annulments, so the selects below may name it only when anulacao is
    // true.
    const QString de = Juncao(r, anulacao, true);
    const QString onde = Filtro(r, ents, anulacao);
    // a payroll document text names FOLHA (a settlement's also OUTRO) as written, in capitals
    const QString folhaNoDocumento = QStringLiteral("LIKE '%FOLHA%'");
    const QString ondeDocumentos =
        folhaSemDocumentos ? onde + QStringLiteral("AND COALESCE(%1, '') NOT LIKE '3.1%' AND COALESCE(A.DOC, '') NOT "
                                                   "%2 ")
                                        .arg(r.naturezaFolha, folhaNoDocumento)
                           : onde;
    // Annulments hold their amounts below zero, and the file reports them positive: -150.00 * -1
    // is written as 150.00. For settlements the text is empty and the value goes through
    // unchanged.
    const QString sinal = anulacao ? QStringLiteral(" * -1") : QString();
    // First select of the list, so its aliases are the names the writers read. The type is the
    // first character of TIPO_PB and the number starts at the third character of NOTA: "1-000123"
    // gives "000123". The access key is given for type 3 only and is null otherwise. A null gross
    // value counts as 0.
    const QString nota =
        base +
        QStringLiteral("CAST(SUBSTRING(N.TIPO_PB FROM 1 FOR 1) AS VARCHAR(2)) AS TIPO_NOTA, "
                       "CAST(SUBSTRING(N.NOTA FROM 3 FOR 12) AS VARCHAR(20)) AS NOTA, ") +
        serieNota +
        QStringLiteral(
            " AS SERIEDOCFISCAL, CAST(N.DTLAN AS DATE) AS DTDOCFISCAL, "
            "CAST(CASE WHEN SUBSTRING(N.TIPO_PB FROM 1 FOR 1) = '3' THEN N.NFE_CHAVE_ACESSO END AS "
            "VARCHAR(44)) AS CHAVEACESSO, CAST(COALESCE(N.VLR_BRUTO%1, 0) AS NUMERIC(14, 2)) AS "
            "VLDOCTOTAL, CAST(N.VALOR%1 AS NUMERIC(14, 2)) AS VLDOCASSOCIADO, ")
            .arg(sinal) +
        kCredor + de +
        QStringLiteral("JOIN NOTA N ON N.PKEMP = A.PKEMP AND N.NUMSUB = A.NUMSUB AND N.DB = A.DB ") +
        ondeDocumentos;
    // Maps TIPODOC by its first character: 1 to 4 give '4', 5 gives '2', 6 gives '6'. "09" and "9"
    // match none of these, and the LPAD brings both to '09', hence '5', or '4' by the ELSE when
    // tipo09ComoOutros drops that line. A null type also ends in '4'. These documents have one
    // value, so it serves as both total and associated value.
    const QString outro =
        base +
        QStringLiteral("CAST(CASE WHEN SUBSTRING(N.TIPODOC FROM 1 FOR 1) IN ('1', '2', '3', '4') THEN '4' "
                       "WHEN SUBSTRING(N.TIPODOC FROM 1 FOR 1) = '5' THEN '2' "
                       "WHEN SUBSTRING(N.TIPODOC FROM 1 FOR 1) = '6' THEN '6' ") +
        (regras.tipo09ComoOutros ? QString()
                                 : QStringLiteral("WHEN LPAD(N.TIPODOC, 2, '0') = '09' THEN '5' ")) +
        QStringLiteral("ELSE '4' END AS VARCHAR(2)), CAST(N.NUMDOC AS VARCHAR(20)), ") + serieOutro +
        QStringLiteral(", N.DATADOC, CAST(NULL AS VARCHAR(44)), N.VALORDOC%1, N.VALORDOC%1, ").arg(sinal) +
        kCredor + de +
        QStringLiteral(
            "JOIN VIEWLIQ_DOCFISCAL N ON N.PKEMP = A.PKEMP AND N.NUMSUB = A.NUMSUB AND N.DB = A.DB ") +
        ondeDocumentos;
    // The number is made from the commitment and the settlement: NEMPG 123 and NUMSUB 2 give
    // "000123" and "002", so "000123002"; only the last three digits of the settlement count. An
    // annulment uses NUMSUBA, which gives it the same number as the payroll document of the
    // settlement it annuls. A null DOC never matches, so then the nature alone decides. Unless
    // folhaSemDocumentos is set, the two NOT EXISTS keep this document from standing beside a real
    // one.
    const QString folha =
        base +
        QStringLiteral("CAST('5' AS VARCHAR(2)), CAST(RIGHT('000000' || B.NEMPG, 6) || RIGHT('0000' || "
                       "%1, 3) AS VARCHAR(20)), 'A', %2, CAST(NULL AS VARCHAR(44)), A.VADEM%3, "
                       "A.VADEM%3, ")
            .arg(anulacao ? QStringLiteral("A.NUMSUBA") : QStringLiteral("A.NUMSUB"),
                 anulacao && !(regras.folhaDeRestoNaAnulacao && r.tipo == u"2") ? QStringLiteral("G.DATAE")
                                                                                : QStringLiteral("A.DATAE"),
                 sinal) +
        kCredor + de + onde +
        QStringLiteral("AND (%1 LIKE '3.1%' OR A.DOC %3%2) ")
            .arg(r.naturezaFolha,
                 anulacao ? QString()
                          : QStringLiteral(" OR A.DOC LIKE '%OUTRO%'"),
                 folhaNoDocumento) +
        (folhaSemDocumentos
             ? QString()
             : QStringLiteral("AND NOT EXISTS (SELECT 1 FROM NOTA X WHERE X.PKEMP = A.PKEMP AND X.NUMSUB = "
                              "A.NUMSUB AND X.DB = A.DB) AND NOT EXISTS (SELECT 1 FROM VIEWLIQ_DOCFISCAL Y "
                              "WHERE Y.PKEMP = A.PKEMP AND Y.NUMSUB = A.NUMSUB AND Y.DB = A.DB) "));
    // The invoices must stay first: the other two selects leave columns without aliases, and the
    // union takes its names from its first select.
    return {nota, outro, folha};
}

// Only reads g.Seq and does not advance it, so the number is the one in force when the record is
// being built.
QString Sequencia(TDmArqsBase &g) {
    return g.FormataCampo("N", QString::number(g.Seq), 6, "sequencial");
}

// The name serves twice, as the column to read and as the label handed to FormataCampo. The amount
// is rounded to two places before it is formatted to width 13.
QString Valor(TDmArqsBase &g, TClientDataSet *d, const char *campo) {
    return g.FormataCampo("V", g.Arredonda_ret_String(d->FieldByName(QLatin1String(campo)).AsCurrency(), 2), 13,
                          campo);
}

// Fields 2 to 13 of the settlement records: classification, commitment and settlement.
QString Chave(TDmArqsBase &g, TClientDataSet *q) {
    // Reads columns by alias, so the main queries of LQD and ALQ must both supply these names. In
    // ALQ the number and date are those of the annulled settlement. The declared widths add up to
    // 74, which counts towards the fixed record length of both files.
    return Junta({g.FormataCampo("N", Campo(q, "CODPROGRAMA"), 4, "CodPrograma"),
                  g.FormataCampo("N", Campo(q, "CODORGAO"), 2, "CodOrgao"),
                  g.FormataCampo("N", Campo(q, "CODUNIDADE"), 2, "CodUnidade"),
                  g.FormataCampo("N", Campo(q, "CODFUNCAO"), 2, "CodFuncao"),
                  g.FormataCampo("N", Campo(q, "CODSUBFUNCAO"), 3, "CodSubFuncao"),
                  g.FormataCampo("N", Campo(q, "NROPROJATIV"), 4, "NroProjativ"),
                  g.FormataCampo("N", Campo(q, "ELEMENTODESPESA"), 8, "ElementoDespesa"),
                  g.FormataCampo("N", Campo(q, "DOTORIGP2001"), 21, "dotOrigP2001"),
                  g.FormataCampo("N", Campo(q, "NROEMPENHO"), 6, "nroEmpenho"),
                  g.FormataCampo("DSBARRA", Campo(q, "DTEMPENHO"), 8, "dtEmpenho"),
                  g.FormataCampo("N", Campo(q, "NRLIQUIDACAO"), 6, "nrLiquidacao"),
                  g.FormataCampo("DSBARRA", Campo(q, "DTLIQUIDACAO"), 8, "dtLiquidacao")});
}

// The widths add up to 105. The document and the postal code are cut down to their digits first.
// The format type of the postal code is left to the caller because the files differ: LQD passes
// "S" and ALQ passes "N".
QString Credor(TDmArqsBase &g, TClientDataSet *d, const char *tipoCep) {
    return Junta(
        {g.FormataCampo("N", SomenteNumeros(Campo(d, "CNPJCPFCREDOR")), 14, "CNPJCPFCredor"),
         g.FormataCampo("N", TipoCredor(Campo(d, "ESTRANGEIRO"), Campo(d, "CODTIP")), 1, "TipoCredor"),
         g.FormataCampo("N", Campo(d, "NRINSCRESTADUAL"), 15, "nrInscrEstadual"),
         g.FormataCampo("N", Campo(d, "NRINSCRMUNICIPAL"), 15, "nrInscrMunicipal"),
         g.FormataCampo(QLatin1String(tipoCep), SomenteNumeros(Campo(d, "CEPMUNICIPIO")), 8, "CepMunicipio"),
         g.FormataCampo("S", Campo(d, "UFCREDOR"), 2), g.FormataCampo("S", Campo(d, "NOMECREDOR"), 50)});
}

} // namespace

void GeraMensalLQD(TDmArqsBase &g, const QString &mes) {
    GeraMensalLQD(g, mes, TOpcoesLQD());
}

// Runs one query for the month's settlements and one for all their documents, then walks the
// settlements and narrows the documents to each in turn. Each settlement gives a record 10, a
// record 11 and one record 12 per document, all opening with the same key.
void GeraMensalLQD(TDmArqsBase &g, const QString &mes, const TOpcoesLQD &opcoes) {
    const QString nome = NomeArquivoMensal(g, QStringLiteral("LQD"), mes);
    ExecutaEscritor(g, nome, [&] {
        g.AbreArquivo(nome);
        QVariantMap p;
        // Fills p with the parameters the texts name, such as :MES and :ANO, and returns the
        // entity list. The same p serves both queries.
        const QString ents = ParametrosMensal(g, mes, p);
        QStringList principal, documentos;
        // The number in NUMSUB_TCE wins when there is one: NUMSUB 3 with NUMSUB_TCE 15 is reported
        // as 15, and with a null as 3. The option reports 3 in both cases. The same choice must be
        // made in ALQ, or an annulment would name its settlement by another number.
        const QString numero = opcoes.NumeroPeloNUMSUB
                                   ? QStringLiteral("CAST(A.NUMSUB AS VARCHAR(11))")
                                   : QStringLiteral("COALESCE(A.NUMSUB_TCE, CAST(A.NUMSUB AS VARCHAR(11)))");
        // Each branch adds one select to the main query and three to the documents.
        for (const TRamoLiquidacao &r : Ramos(opcoes.NaturezaSoCatecAnt)) {
            // PKEMP and NUMSUB are not written to the file; they link each row to its documents.
            principal << QStringLiteral("SELECT A.PKEMP, A.NUMSUB, ") + r.classificacao +
                             QStringLiteral(
                                 ", 0 AS DOTORIGP2001, B.NEMPG AS NROEMPENHO, B.DATAE AS DTEMPENHO, ") +
                             numero +
                             QStringLiteral(" AS NRLIQUIDACAO, A.DATAE AS DTLIQUIDACAO, '") +
                             r.tipo +
                             QStringLiteral("' AS TIPOLIQUIDACAO, A.VADEM AS VLLIQUIDADO, "
                                            "A.PRODU AS ESPECIFICACAO, C.EMPRESA, ") +
                             r.fonte + u' ' + Juncao(r, false, false, opcoes.LiquidacaoSemCredor) +
                             Filtro(r, ents);
            // The third rule concerns annulments only, hence the fixed false.
            documentos << SelecoesDocumentos(r, ents, false,
                                             {opcoes.FolhaSemDocumentos, opcoes.DocumentoFiscal09ComoOutros,
                                              false, opcoes.SerieVaziaMantida});
        }
        // UNION ALL keeps every row, and since the branches exclude each other no settlement comes
        // twice.
        AbreConsultaParams(g, principal.join(QStringLiteral(" UNION ALL ")), p);
        TFDQuery *docs = g.CdsSql3;
        // Not mentioned again, but it must stay a named variable: it lives until the lambda ends,
        // whereas a temporary would be destroyed on this very line.
        const TLimpaFiltro l3(docs);
        AbreDetalhe(docs, documentos.join(QStringLiteral(" UNION ALL ")), p);
        // The person responsible for settlements whose mandate reaches into the month.
        const auto responsavel = ResponsaveisDoMes(g, QStringLiteral("RESP_LIQ"), ents, p);

        TFDQuery *q = g.CdsSql;
        for (q->First(); !q->Eof(); q->Next()) {
            const QString chave = Chave(g, q);
            // A pair: first is the CPF and second the name. An entity with no person in the month
            // gives an empty pair, and the record is still written.
            const auto resp = responsavel.value(Campo(q, "EMPRESA"));
            TRegistroFixo(g)
                .Anexa("N", "10", 2)
                .Anexa(chave)
                .Anexa("N", Campo(q, "TIPOLIQUIDACAO"), 1, "TipoLiquidacao")
                .Anexa(Valor(g, q, "VLLIQUIDADO"))
                .Anexa("S", resp.second, 50)
                .Anexa("N", resp.first, 11, "CPFRESPLiq")
                .Anexa("S", Campo(q, "ESPECIFICACAO"), 200)
                .Anexa(Sequencia(g))
                .Grava();
            // Kept in g, not in a local, and set anew for each settlement before record 11 reads
            // it.
            g.codFontRecursos = FonteDaLinha(q, opcoes.FonteComoGravada);
            // A settlement has a single source of funds, so this record repeats the full value of
            // record 10.
            TRegistroFixo(g)
                .Anexa("N", "11", 2)
                .Anexa(chave)
                .Anexa("N", g.codFontRecursos, 6, "codFontRecursos")
                .Anexa(Valor(g, q, "VLLIQUIDADO"))
                .Anexa("S", QString(), 256)
                .Anexa(Sequencia(g))
                .Grava();
            // Must come before the Eof test and the loop below, which start from the current row
            // without calling First.
            FiltraDetalhe(docs, q, {"PKEMP", "NUMSUB"});
            // Records 10 and 11 are already written at this point. The missing document is logged
            // with the commitment and settlement numbers, and the loop below then has nothing to
            // write.
            if (docs->Eof())
                g.GravaLog(QStringLiteral("M.LQD.0001"), QStringLiteral("Documento Fiscal Inválido"),
                           QStringLiteral("E"), g.Arq, QStringLiteral("Documento Fiscal não Informado"),
                           QStringLiteral("Altere a Liquidação ") + Campo(q, "NROEMPENHO") + u'/' +
                               Campo(q, "NRLIQUIDACAO") + QStringLiteral(" e informe o documento fiscal"),
                           g.Seq);
            // A settlement with several documents repeats its key on each record 12. The series is
            // cut to the 8 characters of its field.
            for (; !docs->Eof(); docs->Next()) {
                TRegistroFixo(g)
                    .Anexa("N", "12", 2)
                    .Anexa(chave)
                    .Anexa("N", Campo(docs, "TIPO_NOTA"), 2, "Tipo_Nota")
                    .Anexa("N", Campo(docs, "NOTA"), 10, "nota")
                    .Anexa("S", Campo(docs, "SERIEDOCFISCAL").left(8), 8)
                    .Anexa("DSBARRA", Campo(docs, "DTDOCFISCAL"), 8, "dtDocFiscal")
                    .Anexa("N", Campo(docs, "CHAVEACESSO"), 44, "ChaveAcesso")
                    .Anexa(Valor(g, docs, "VLDOCTOTAL"))
                    .Anexa(Valor(g, docs, "VLDOCASSOCIADO"))
                    .Anexa(Credor(g, docs, "S"))
                    .Anexa("N", "0", 72)
                    .Anexa(Sequencia(g))
                    .Grava();
            }
        }
        // The declared widths of records 10, 11 and 12 each add up to 357, for record 11 as 2 + 74
        // + 6 + 13 + 256 + 6. A change to one field must be balanced in the filler or the records
        // stop matching in length. The number passed here is 8 below that sum, as in ALQ.
        g.FechaArquivo(349);
    });
}

namespace {

// Copies of the settlement's invoices and other documents onto one annulment (PK_VIEWLIQ :PK) that has
// none of its own: new keys from the insert triggers, the annulment's entity, values negated.
const QString kCopiaNotas = QStringLiteral(
    "INSERT INTO NOTA (DB, NUMSUB, VALOR, OBJETO_NOTA, PKNOTA_ANT, FK_DESPES, PKEMP, NOTA, DTLAN, "
    "CHAVE_NOTA, "
    "AUTORIZANF, NFE_CHAVE_ACESSO, NFE_AUTORIZACAO, VLR_BRUTO, SERIE, TIPO_PB, REQUI, ICMS_DESTACADO, "
    "ICMS_RETIDO, SERIE_SELO, NUMERO_SELO, CODIGO_CFOP, ISS_DESTACADO, INSS_DESTACADO, VALIDADE_NOTA, "
    "VLR_DESCONTO, DTVENC, EDOCSEQ_ORDCRONOL, TIPOSERIE, NUMERO_COMPROV, MODELO_NF, COD_VERIF_ISS, "
    "NOTAFISCAL_PDF, CONTROLE, ID_REQUI, NUMERODOC_TCE, SERIEDOC_TCE, UF_ORIGEM, ENVIOU_TCE, DTENVIO_TCE, "
    "ELETRONICA, NFE_CHAVE_ACESSO_MUN, LOTEENVIO_TCE, LINK_NF, ID_ANEXOS, PKEMLIQ, FK_DESPES_EMLIQ, "
    "COD_SERVICO, COD_AQUISICAO, CNO_PRESTADOR, VLR_BASECALC, VLR_ADIC_RET, PERC_RET_ADIC) "
    "SELECT VLA.DB, VLA.NUMSUB, N.VALOR * -1, SUBSTRING(COALESCE(N.OBJETO_NOTA, '') || "
    "'Nota da Liq. inserida pelo gerador TORVIM, não informado por ' || COALESCE(VLA.LOGIN, VL.LOGIN, '') "
    "FROM 1 FOR 100), N.PKNOTA_ANT, N.FK_DESPES, N.PKEMP, N.NOTA, N.DTLAN, N.CHAVE_NOTA, N.AUTORIZANF, "
    "N.NFE_CHAVE_ACESSO, N.NFE_AUTORIZACAO, N.VLR_BRUTO, N.SERIE, N.TIPO_PB, N.REQUI, N.ICMS_DESTACADO, "
    "N.ICMS_RETIDO, N.SERIE_SELO, N.NUMERO_SELO, N.CODIGO_CFOP, N.ISS_DESTACADO, N.INSS_DESTACADO, "
    "N.VALIDADE_NOTA, N.VLR_DESCONTO, N.DTVENC, N.EDOCSEQ_ORDCRONOL, N.TIPOSERIE, N.NUMERO_COMPROV, "
    "N.MODELO_NF, N.COD_VERIF_ISS, N.NOTAFISCAL_PDF, N.CONTROLE, N.ID_REQUI, N.NUMERODOC_TCE, "
    "N.SERIEDOC_TCE, N.UF_ORIGEM, N.ENVIOU_TCE, N.DTENVIO_TCE, N.ELETRONICA, N.NFE_CHAVE_ACESSO_MUN, "
    "N.LOTEENVIO_TCE, N.LINK_NF, N.ID_ANEXOS, N.PKEMLIQ, N.FK_DESPES_EMLIQ, N.COD_SERVICO, N.COD_AQUISICAO, "
    "N.CNO_PRESTADOR, N.VLR_BASECALC, N.VLR_ADIC_RET, N.PERC_RET_ADIC "
    "FROM VIEWLIQ VLA JOIN VIEWLIQ VL ON VL.PKEMP = VLA.PKEMP AND VL.DB = VLA.DB AND VL.NUMSUB = VLA.NUMSUBA "
    "AND VL.VADEM > 0 JOIN NOTA N ON N.PKEMP = VL.PKEMP AND N.NUMSUB = VL.NUMSUB AND N.DB = VL.DB "
    "WHERE VLA.PK_VIEWLIQ = :PK AND NOT EXISTS (SELECT 1 FROM NOTA X WHERE X.PKEMP = VLA.PKEMP AND "
    "X.NUMSUB = VLA.NUMSUB AND X.DB = VLA.DB)");
// The column list and the select list match by position, so a column must be added to both at the
// same place. VALORDOC 500.00 is stored as -500.00, which SelecoesDocumentos later turns back to
// 500.00. The added note is cut with the description to 100 characters. An annulment whose
// settlement is not found with VADEM > 0 receives nothing.
const QString kCopiaOutros = QStringLiteral(
    "INSERT INTO VIEWLIQ_DOCFISCAL (DB, NUMSUB, VALORDOC, DESCR, FK_VIEWLIQ, PKEMP, TIPODOC, NUMDOC, "
    "DATADOC, "
    "SERIE, TIPOSERIE, EDOCSEQ_ORDCRONOL, ENVIOU_TCE, DTENVIO_TCE, UF_ORIGEM, LOTEENVIO_TCE, ID_ANEXOS, "
    "PKEMLIQ, FK_DESPES_EMLIQ) "
    "SELECT VLA.DB, VLA.NUMSUB, DF.VALORDOC * -1, SUBSTRING(COALESCE(DF.DESCR, '') || "
    "'Doc. Fiscal inserida pelo gerador TORVIM, não informado por ' || COALESCE(VLA.LOGIN, VL.LOGIN, '') "
    "FROM 1 FOR 100), DF.FK_VIEWLIQ, DF.PKEMP, DF.TIPODOC, DF.NUMDOC, DF.DATADOC, DF.SERIE, DF.TIPOSERIE, "
    "DF.EDOCSEQ_ORDCRONOL, DF.ENVIOU_TCE, DF.DTENVIO_TCE, DF.UF_ORIGEM, DF.LOTEENVIO_TCE, DF.ID_ANEXOS, "
    "DF.PKEMLIQ, DF.FK_DESPES_EMLIQ "
    "FROM VIEWLIQ VLA JOIN VIEWLIQ VL ON VL.PKEMP = VLA.PKEMP AND VL.DB = VLA.DB AND VL.NUMSUB = VLA.NUMSUBA "
    "AND VL.VADEM > 0 JOIN VIEWLIQ_DOCFISCAL DF ON DF.PKEMP = VL.PKEMP AND DF.NUMSUB = VL.NUMSUB AND DF.DB = "
    "VL.DB WHERE VLA.PK_VIEWLIQ = :PK AND NOT EXISTS (SELECT 1 FROM VIEWLIQ_DOCFISCAL X WHERE X.PKEMP = "
    "VLA.PKEMP AND X.NUMSUB = VLA.NUMSUB AND X.DB = VLA.DB)");

// Whether the annulment (PK_VIEWLIQ) has invoices or other documents of its own as the database holds
// them now, committed by any desk: the run reads in its snapshot, where a document another desk gave
// the annulment after the run began is not seen, and a copy would stand beside it. An autonomous
// transaction takes a view of its own when it starts.
struct TDocumentosProprios {
    // Kept apart because the two copies are independent: an annulment with an invoice of its own
    // may still receive the settlement's other documents.
    bool Notas = false, Outros = false;
};
// Its answer covers committed rows only, so it does not see what the run itself has inserted and
// not yet committed; the NOT EXISTS in the two copy statements covers that side. Both tests are
// needed to keep a document from being doubled.
TDocumentosProprios DocumentosProprios(TFDConnection &c, const QVariant &pk) {
    // The key becomes part of the block's text, and passing it through a number ensures that
    // nothing but digits gets there.
    const QString chave = QString::number(pk.toLongLong());
    const QString sql =
        QStringLiteral(
            "EXECUTE BLOCK RETURNS (NOTAS INTEGER, OUTROS INTEGER) AS\n"
            "BEGIN\n"
            "  IN AUTONOMOUS TRANSACTION DO\n"
            "  BEGIN\n"
            "    SELECT COUNT(*) FROM NOTA X JOIN VIEWLIQ VLA ON X.PKEMP = VLA.PKEMP AND X.NUMSUB = VLA.NUMSUB "
            "AND X.DB = VLA.DB WHERE VLA.PK_VIEWLIQ = %1 INTO NOTAS;\n"
            "    SELECT COUNT(*) FROM VIEWLIQ_DOCFISCAL X JOIN VIEWLIQ VLA ON X.PKEMP = VLA.PKEMP AND "
            "X.NUMSUB = VLA.NUMSUB AND X.DB = VLA.DB WHERE VLA.PK_VIEWLIQ = %1 INTO OUTROS;\n"
            "  END\n"
            "  SUSPEND;\n"
            "END")
            .arg(chave);
    TDocumentosProprios r;
    // The block returns a single row, as both counts give 0 when nothing matches. The first
    // callback receives the column descriptions, which are not needed.
    c.ForEachRow(sql, {}, [](const QList<TDbColumn> &) {}, [&](QVector<QVariant> &row) {
        r.Notas = row.value(0).toLongLong() > 0;
        r.Outros = row.value(1).toLongLong() > 0;
    });
    return r;
}

} // namespace

// Returns an empty text when all copies were made or there was nothing to copy, and the reason
// when they were undone, so the caller can log it and carry on. It throws when the work cannot be
// undone here, and errors raised before the transaction scope, such as in reading the annulments,
// also pass through.
QString CopiaDocumentosLiquidacao(TDmArqsBase &g, const QString &mes) {
    TFDConnection &c = *g.Conexao();
    QVariantMap p;
    const QString ents = ParametrosMensal(g, mes, p);
    // the month's annulments (of the run's entities) of settlements, with their commitment number
    struct TAnulacao {
        QVariant pk;
        // Commitment and settlement number for the error message, such as "123/4".
        QString nome;
    };
    QList<TAnulacao> anulacoes;
    // The annulments are read into a list before anything is written, so no inserts run while this
    // query is still being read. The ordering by key makes the copies run in the same order each
    // time.
    c.ForEachRow(
        QStringLiteral("SELECT VLA.PK_VIEWLIQ, B.NEMPG, VLA.NUMSUB FROM VIEWLIQ VLA "
                       "JOIN DESPES B ON B.PKEMP = VLA.PKEMP AND B.DB = VLA.DB "
                       "JOIN DESDIS C ON C.FICHA = B.FICHA AND C.DB = B.DB "
                       "WHERE VLA.VADEM < 0 AND C.EMPRESA IN (%1) AND EXTRACT(YEAR FROM VLA.DATAE) = :ANO "
                       "AND EXTRACT(MONTH FROM VLA.DATAE) = :MES ORDER BY VLA.PK_VIEWLIQ")
            .arg(ents),
        p, [](const QList<TDbColumn> &) {},
        [&](QVector<QVariant> &r) {
            anulacoes.append({r[0], r[1].toString() + u'/' + r[2].toString()});
        });
    // Leaves before any session context or savepoint is set up.
    if (anulacoes.isEmpty())
        return {};
    // The session contexts go around the write-back where the year's rules set them.
    std::optional<TContextoGravacao> contexto;
    // The optional is declared outside this block so that the context lasts until the function
    // returns. Being declared before the transaction scope, it is also destroyed after it.
    if (g.Perfil().ContextoNasCorrecoes) {
        try {
            contexto.emplace(c);
        } catch (const std::exception &e) {
            // no copy is made, as when one of its statements fails
            return QStringLiteral("Contexto da sessão: ") + QString::fromUtf8(e.what());
        }
    }
    // inside the run's transaction a savepoint undoes this part alone
    TTransacaoEscopo transacao(c, TPontoSalvamento::Sim);
    // Declared outside the try so that the handler can name the annulment being worked on.
    QString atual;
    try {
        // All or nothing: if the third annulment fails, the copies made for the first two are
        // undone as well.
        for (const TAnulacao &a : anulacoes) {
            atual = a.nome;
            // Asked again for each annulment just before its copies, to leave as little time as
            // possible for another desk to add a document in between.
            const TDocumentosProprios proprios = DocumentosProprios(c, a.pk);
            if (!proprios.Notas)
                c.ExecSQL(kCopiaNotas, {{QStringLiteral("PK"), a.pk}});
            if (!proprios.Outros)
                c.ExecSQL(kCopiaOutros, {{QStringLiteral("PK"), a.pk}});
        }
        transacao.Commit();
        return {};
    } catch (const std::exception &e) {
        // If the work cannot be undone, returning a text would let the caller continue on
        // half-made copies, so the exception goes on up.
        if (!transacao.Desfazivel())
            throw;
        // An error in the rollback is swallowed so that the first one, which explains the failure,
        // is the one reported.
        try {
            transacao.Rollback();
        } catch (...) {
            // a lost connection has dropped the transaction already
        }
        return QStringLiteral("Anulação da liquidação ") + atual + QStringLiteral(": ") +
               QString::fromUtf8(e.what());
    }
}

void GeraMensalALQ(TDmArqsBase &g, const QString &mes) {
    GeraMensalALQ(g, mes, TOpcoesALQ());
}

// Follows the same path as LQD, but each row is an annulment A reported together with the
// settlement G it annuls. Documents are optional here: an annulment without any gives only records
// 10 and 11, and nothing is logged.
void GeraMensalALQ(TDmArqsBase &g, const QString &mes, const TOpcoesALQ &opcoes) {
    const QString nome = NomeArquivoMensal(g, QStringLiteral("ALQ"), mes);
    ExecutaEscritor(g, nome, [&] {
        // Runs before the queries so that the copied documents are found by them. A failure is
        // only kept here, because the log entry uses g.Arq and g.Seq and so waits until the file
        // is open.
        const QString falhaCopia = opcoes.CopiaDocumentos ? CopiaDocumentosLiquidacao(g, mes) : QString();
        g.AbreArquivo(nome);
        // The file is still written after a failed copy, with the documents the annulments already
        // have.
        if (!falhaCopia.isEmpty())
            g.GravaLog(QStringLiteral("M.ALQ.0001"),
                       QStringLiteral("Documento Fiscal da Anulação não Copiado"), QStringLiteral("E"), g.Arq,
                       falhaCopia, QStringLiteral("Informe os documentos fiscais da anulação da liquidação"),
                       g.Seq);
        QVariantMap p;
        const QString ents = ParametrosMensal(g, mes, p);
        QStringList principal, documentos;
        // The number of the annulled settlement, not of the annulment. When G is not found its
        // NUMSUB_TCE is null and NUMSUBA, taken from the annulment itself, steps in.
        const QString numero = opcoes.NumeroPeloNUMSUB
                                   ? QStringLiteral("CAST(A.NUMSUBA AS VARCHAR(11))")
                                   : QStringLiteral("COALESCE(G.NUMSUB_TCE, CAST(A.NUMSUBA AS VARCHAR(11)))");
        for (const TRamoLiquidacao &r : Ramos(opcoes.NaturezaSoCatecAnt)) {
            // A carried-over commitment's type depends on when the annulled settlement was made:
            // with ANO_RESTO 2023, one of 2024 gives '2' and one of 2023 gives '1'. The operators
            // differ on nulls: if only one of the years is missing, <> is unknown and gives '1',
            // while IS DISTINCT FROM gives '2'; with both missing the result is '1' either way.
            const QString tipo = r.tipo == u"1" ? QStringLiteral("'1'")
                                                : QStringLiteral("CASE WHEN CAST(EXTRACT(YEAR FROM G.DATAE) "
                                                                 "AS VARCHAR(4)) %1 B.ANO_RESTO "
                                                                 "THEN '2' ELSE '1' END")
                                                      .arg(opcoes.TipoRestoSoComAnosConhecidos
                                                               ? QStringLiteral("<>")
                                                               : QStringLiteral("IS DISTINCT FROM"));
            // The aliases NRLIQUIDACAO and DTLIQUIDACAO carry the annulled settlement so that
            // Chave serves both files; the annulment's own number and date have separate names.
            // The settled value is VAORIGINAL when present, else VADEM. The annulled value is
            // negated to come out positive.
            principal << QStringLiteral("SELECT A.PKEMP, A.NUMSUB, ") + r.classificacao +
                             QStringLiteral(
                                 ", 0 AS DOTORIGP2001, B.NEMPG AS NROEMPENHO, B.DATAE AS DTEMPENHO, ") +
                             numero +
                             QStringLiteral(
                                 " AS NRLIQUIDACAO, G.DATAE AS DTLIQUIDACAO, A.NUMSUB AS NRLIQUIDACAOANL, "
                                 "A.DATAE AS DTANULACAOLIQ, ") +
                             tipo +
                             QStringLiteral(
                                 " AS TIPOLIQUIDACAO, COALESCE(G.VAORIGINAL, G.VADEM) AS VLLIQUIDADO, "
                                 "A.VADEM * -1 AS VLANULADO, ") +
                             r.fonte + u' ' + Juncao(r, true, false, opcoes.AnulacaoSemCredor) +
                             Filtro(r, ents, true);
            // Here the third rule is live, as it decides the date of a carried-over commitment's
            // payroll document. Keeping empty series is not offered for annulments.
            documentos << SelecoesDocumentos(r, ents, true,
                                             {opcoes.FolhaSemDocumentos, opcoes.DocumentoFiscal09ComoOutros,
                                              opcoes.FolhaDeRestoNaDataDaAnulacao, false});
        }
        AbreConsultaParams(g, principal.join(QStringLiteral(" UNION ALL ")), p);
        TFDQuery *docs = g.CdsSql2;
        // As in LQD, the named variable is needed for its lifetime, which ends with the lambda.
        const TLimpaFiltro l2(docs);
        AbreDetalhe(docs, documentos.join(QStringLiteral(" UNION ALL ")), p);

        TFDQuery *q = g.CdsSql;
        for (q->First(); !q->Eof(); q->Next()) {
            // fields 2 to 15: the settlement's, then the annulment's number and date
            const QString chave = Chave(g, q) +
                                  g.FormataCampo("N", Campo(q, "NRLIQUIDACAOANL"), 6, "nrLiquidacaoANL") +
                                  g.FormataCampo("DSBARRA", Campo(q, "DTANULACAOLIQ"), 8, "DtAnulacaoLiq");
            TRegistroFixo(g)
                .Anexa("N", "10", 2)
                .Anexa(chave)
                .Anexa("N", Campo(q, "TIPOLIQUIDACAO"), 1, "TipoLiquidacao")
                .Anexa(Valor(g, q, "VLLIQUIDADO"))
                .Anexa(Valor(g, q, "VLANULADO"))
                .Anexa("S", QString(), 119)
                .Anexa(Sequencia(g))
                .Grava();
            g.codFontRecursos = FonteDaLinha(q, opcoes.FonteComoGravada);
            // Repeats both values of record 10, since the whole annulment falls on one source of
            // funds.
            TRegistroFixo(g)
                .Anexa("N", "11", 2)
                .Anexa(chave)
                .Anexa("N", g.codFontRecursos, 6, "codFontRecursos")
                .Anexa(Valor(g, q, "VLLIQUIDADO"))
                .Anexa(Valor(g, q, "VLANULADO"))
                .Anexa("S", QString(), 114)
                .Anexa(Sequencia(g))
                .Grava();
            // the documents of a settlement of an earlier exercise as "13" where the year says so
            const bool anterior = opcoes.AnterioresComo13 &&
                                  q->FieldByName("DTLIQUIDACAO").AsDate().year() != g.Exerc.toInt();
            // Records 12 and 13 share one layout and differ only in their number. The gross value
            // and the access key are selected but not written, as this layout has only the
            // associated value. FiltraDetalhe sits in the loop's start clause because it must run
            // once per annulment, before the first Eof test.
            for (FiltraDetalhe(docs, q, {"PKEMP", "NUMSUB"}); !docs->Eof(); docs->Next())
                TRegistroFixo(g)
                    .Anexa("N", anterior ? "13" : "12", 2)
                    .Anexa(chave)
                    .Anexa("N", Campo(docs, "TIPO_NOTA"), 2, "Tipo_Nota")
                    .Anexa("N", Campo(docs, "NOTA"), 10, "nota")
                    .Anexa("S", Campo(docs, "SERIEDOCFISCAL").left(8), 8)
                    .Anexa("DSBARRA", Campo(docs, "DTDOCFISCAL"), 8, "dtDocFiscal")
                    .Anexa(Valor(g, docs, "VLDOCASSOCIADO"))
                    .Anexa(Credor(g, docs, "N"))
                    .Anexa(Sequencia(g))
                    .Grava();
        }
        // The declared widths add up to 242 in each record type, with a key of 88 (74 from Chave,
        // 6 and 8 for the annulment): record 10 is 2 + 88 + 1 + 13 + 13 + 119 + 6. A wider field
        // has to be taken out of the filler.
        g.FechaArquivo(234);
    });
}
