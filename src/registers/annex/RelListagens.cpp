/*
 * Supplies the queries and column layouts of four monthly listings: revenue by code, payments,
 * personnel commitments, and commitments split into processed and unprocessed amounts. For each
 * one SqlRelatorio returns a single SELECT limited to the entity :EMPRESA and the month :MES, and
 * MontarLayout describes the printed columns. The two meet through field names, so an alias
 * renamed in the SQL must also be renamed in the layout and its totals. The last listing re-sorts
 * its rows after the query is opened.
 */
#include "registers/annex/RelListagens.h"

namespace {

const QString kMoedaListagens = QStringLiteral("#,0.00;-#,0.00");
const Qt::Alignment kDireitaListagens = Qt::AlignRight | Qt::AlignVCenter;
const Qt::Alignment kCentroListagens = Qt::AlignHCenter | Qt::AlignVCenter;

// The month of a date column equals the bound month.
QString Mes(const QString &coluna) {
    // Only the month number is compared, and a row without a date matches no month. The parameter
    // is named, so one query can repeat this test with a single value.
    return QStringLiteral("EXTRACT(MONTH FROM %1) = :MES").arg(coluna);
}

// Budget expense, or unpaid balances of previous years.
const char *const kOrcamentariaOuRestos = "(B.EXTRA = 'N' OR B.BALCO LIKE '3211%')";

// The commitment's economic code: its earlier classification first.
const QString kEconomico = QStringLiteral("COALESCE(C.CATEC_ANT, C.CATEC)");

// Program code "." economic code, the commitment's earlier codes first.
const QString kDotacao = QStringLiteral("COALESCE(C.CFPRO_ANT, B.CFPRO) || '.' || ") + kEconomico;

} // namespace

// ---- Rendas Locais

QStringList TdmRel_Renda_GO::Prefixos(bool usaEstruturaPCASP2018) {
    // With the 2018 structure the broad 113% gives way to chosen codes, and other 113 revenue is
    // left out. Overlaps do not double amounts: 1332.01.2.1% also falls under 133%, but the
    // patterns are joined with OR, so a receipt matching both is added once.
    if (usaEstruturaPCASP2018)
        return {"111%",         "112%",         "1130.00.1.1%", "1138.01.1.1%", "1138.02.1.1%",
                "1138.03.1.1%", "1138.04.1.1%", "1138.99.1.0%", "1332.01.2.1%", "122%",
                "131%",         "133%",         "139%",         "136%",         "14%",
                "15%",          "16%",          "19%",          "22%"};
    return {"111%", "112%", "113%", "122%", "131%", "133%", "139%",
            "136%", "14%",  "15%",  "16%",  "19%",  "22%"};
}

// The OR list needs its brackets: AND binds tighter, so without them the entity and month tests
// would apply to the first prefix alone. A name made only of spaces counts as not filled in,
// because NULLIF turns it into null and COALESCE moves on to NOMREC.
QString TdmRel_Renda_GO::SqlRelatorio() {
    // The prefixes are the program's own constants, never user input. They are compared on the code's
    // digits, so a code kept as digits, in the mask or with a point after every level all match.
    QStringList like;
    // For example, 1138.01.1.1% becomes 11380111%, which matches 1138.01.1.1.00 once that code has
    // lost its points too.
    for (const QString &p : Prefixos(UsaEstruturaPCASP2018()))
        like << QStringLiteral("REPLACE(B.CODRE, '.', '') LIKE '%1'").arg(QString(p).remove(QLatin1Char('.')));
    // The code's description is its name, or its other name where only that one was filled in.
    return QStringLiteral("SELECT B.CODRE AS CODIGO, "
                          "CAST(COALESCE(NULLIF(TRIM(C.NOMRE), ''), C.NOMREC) AS VARCHAR(255)) AS ESPECIFICACAO, "
                          "SUM(A.VAREC) AS VALOR "
                          "FROM RECEIT A "
                          "JOIN RECDIS B ON B.FICHA = A.FICHA AND B.DB = A.DB "
                          // a code missing from the revenue table still counts, with no description
                          "LEFT JOIN RECTAB C ON C.CODRE = B.CODRE AND C.DB = B.DB "
                          "WHERE B.EXTRA = 'N' AND B.EMPRESA = :EMPRESA AND ") +
           Mes(QStringLiteral("A.DTLAN")) + QStringLiteral(" AND (") + like.join(QStringLiteral(" OR ")) +
           QStringLiteral(")") + FiltroDB(QStringLiteral("A")) +
           QStringLiteral(" GROUP BY B.CODRE, C.NOMRE, C.NOMREC ORDER BY 1");
}

void TdmRel_Renda_GO::MontarLayout(TReport &r) {
    // The mask is captured by value, so the formatter keeps its own copy after this method
    // returns.
    const QString mascara = MascaraReceita();
    MontarColunas(
        r,
        {{QStringLiteral("Código"),
          QStringLiteral("CODIGO"),
          40,
          {},
          Qt::AlignLeft | Qt::AlignVCenter,
          false,
          {},
          [mascara](const QVariant &v) { return CodigoNaMascara(v.toString(), mascara); }},
         {QStringLiteral("ESPECIFICAÇÕES"),
          QStringLiteral("ESPECIFICACAO"),
          115,
          {},
          Qt::AlignLeft | Qt::AlignVCenter,
          true},
         {QStringLiteral("VALOR"), QStringLiteral("VALOR"), 35, kMoedaListagens, kDireitaListagens}},
        QStringLiteral("TOTAL"), {QStringLiteral("VALOR")});
}

// ---- Listagem de Pagamentos

QString TdmRel_Listagem_Pag_GO::SqlRelatorio() {
    // The shared fragments name tables by alias, so DESDIS must be B and DESPES must be C here.
    // Payments equal in the first six columns are summed: two for one commitment on the same day
    // print as one line. GROUP BY and ORDER BY go by position, so a new column before VALORPAGO
    // changes both lists. A supplier missing from DESFOR loses only the name, not the payment.
    return QStringLiteral("SELECT A.FICHA AS CODIGO, ") + kDotacao +
           QStringLiteral(
               " AS DOTORCAMENTARIO, A.NEMPG AS NUMEROEMPENHO, CAST(D.NOME AS VARCHAR(200)) AS FORNECEDOR, "
               "CAST(A.DTPAG AS TIMESTAMP) AS DATAPAGAMENTO, CAST(C.DATAE AS TIMESTAMP) AS DATAEMPENHO, "
               "SUM(A.VAPAG) AS VALORPAGO "
               "FROM VIEWVAPAG A "
               "JOIN DESDIS B ON B.FICHA = A.FICHA AND B.DB = A.DB "
               "JOIN DESPES C ON C.PKEMP = A.PKEMP AND C.DB = A.DB "
               "LEFT JOIN DESFOR D ON D.CODIF = C.CODIF "
               "WHERE ") +
           QString::fromLatin1(kOrcamentariaOuRestos) + QStringLiteral(" AND ") +
           Mes(QStringLiteral("A.DTPAG")) + QStringLiteral(" AND B.EMPRESA = :EMPRESA") +
           FiltroDB(QStringLiteral("A")) +
           // the grouped rows in the order of their columns, the allocation before the number
           QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6 ORDER BY 1, 2, 3, 4, 5, 6");
}

void TdmRel_Listagem_Pag_GO::MontarLayout(TReport &r) {
    // The columns stand in the query's sort order. The widths, 14 + 42 + 14 + 58 + 18 + 18 + 26,
    // make 190 as in the other layouts here, so widening one means narrowing another.
    MontarColunas(
        r,
        {{QStringLiteral("CÓDIGO"), QStringLiteral("CODIGO"), 14, QStringLiteral("0"), kCentroListagens},
         {QStringLiteral("DOT. ORCAMENTARIA "),
          QStringLiteral("DOTORCAMENTARIO"),
          42,
          {},
          Qt::AlignLeft | Qt::AlignVCenter,
          true},
         {QStringLiteral("EMP. "), QStringLiteral("NUMEROEMPENHO"), 14, QStringLiteral("0"),
          kCentroListagens},
         {QStringLiteral("FORNECEDOR"),
          QStringLiteral("FORNECEDOR"),
          58,
          {},
          Qt::AlignLeft | Qt::AlignVCenter,
          true},
         {QStringLiteral("DT. PAGTO"), QStringLiteral("DATAPAGAMENTO"), 18, QStringLiteral("dd/mm/yyyy"),
          kCentroListagens},
         {QStringLiteral("DT. EMP."), QStringLiteral("DATAEMPENHO"), 18, QStringLiteral("dd/mm/yyyy"),
          kCentroListagens},
         {QStringLiteral("VALOR"), QStringLiteral("VALORPAGO"), 26, kMoedaListagens, kDireitaListagens}},
        QStringLiteral("TOTAL"), {QStringLiteral("VALORPAGO")});
}

// ---- Pessoal

QString TdmRel_Analitico_Pag_GO::SqlRelatorio() {
    // Starts from commitments and not payments, so DATAE decides the month and VADEM is the
    // amount; zero and negative entries are left out. Where REFFOLHA is null it is made from the
    // commitment date, March giving 03/ and the year. Without the brackets around the personnel
    // test, its OR would let payroll commitments of other months in.
    return QStringLiteral("SELECT C.FICHA AS CODIGO, ") + kDotacao +
           QStringLiteral(
               " AS DOTORCAMENTARIO, C.NEMPG AS NUMEROEMPENHO, CAST(D.NOME AS VARCHAR(200)) AS FORNECEDOR, "
               "CAST(C.DATAE AS TIMESTAMP) AS DATAEMPENHO, "
               "COALESCE(C.REFFOLHA, LPAD(EXTRACT(MONTH FROM C.DATAE), 2, '0') || '/' || "
               "EXTRACT(YEAR FROM C.DATAE)) AS REFFOLHA, "
               "SUM(C.VADEM) AS VALOR "
               "FROM DESPES C "
               "JOIN DESDIS B ON B.FICHA = C.FICHA AND B.DB = C.DB "
               "LEFT JOIN DESFOR D ON D.CODIF = C.CODIF "
               "WHERE ") +
           QString::fromLatin1(kOrcamentariaOuRestos) + QStringLiteral(" AND ") +
           Mes(QStringLiteral("C.DATAE")) +
           // personnel by the economic code the line prints, or made from the payroll
           QStringLiteral(" AND (") + kEconomico +
           QStringLiteral(" LIKE '3.1%' OR C.FOLHA_CTRL_ID IS NOT NULL) AND C.VADEM > 0 "
                          "AND B.EMPRESA = :EMPRESA") +
           FiltroDB(QStringLiteral("C")) +
           // the grouped rows in the order of their columns, the allocation before the number
           QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6 ORDER BY 1, 2, 3, 4, 5, 6");
}

void TdmRel_Analitico_Pag_GO::MontarLayout(TReport &r) {
    MontarColunas(
        r,
        {{QStringLiteral("CÓDIGO"), QStringLiteral("CODIGO"), 14, QStringLiteral("0"), kCentroListagens},
         {QStringLiteral("DOT. ORCAMENTARIA "),
          QStringLiteral("DOTORCAMENTARIO"),
          44,
          {},
          Qt::AlignLeft | Qt::AlignVCenter,
          true},
         {QStringLiteral("EMP. "), QStringLiteral("NUMEROEMPENHO"), 14, QStringLiteral("0"),
          kCentroListagens},
         {QStringLiteral("DT. EMP"), QStringLiteral("DATAEMPENHO"), 18, QStringLiteral("dd/mm/yyyy"),
          kCentroListagens},
         {QStringLiteral("REF."), QStringLiteral("REFFOLHA"), 14, {}, kCentroListagens},
         {QStringLiteral("FORNECEDOR"), QStringLiteral("FORNECEDOR"), 60, {}},
         {QStringLiteral("VALOR"), QStringLiteral("VALOR"), 26, kMoedaListagens, kDireitaListagens}},
        QStringLiteral("TOTAL"), {QStringLiteral("VALOR")}, {Declaracao()});
}

// ---- Empenhos

QString TdmRel_Listagem_Emp_GO::SqlRelatorio() {
    // Liquidated in the month: the commitment's own liquidations plus those of the negative DA
    // entries that point to it through PKEMPA. Each sum has its own COALESCE, since one null would
    // make the whole addition null. With 600 on the commitment and -100 on such entries, the
    // result is 500.
    const QString liq =
        QStringLiteral(
            "(COALESCE((SELECT SUM(L.VADEM) FROM VIEWLIQ L WHERE L.PKEMP = b.PKEMP AND L.DB = b.DB AND ") +
        Mes(QStringLiteral("L.DATAE")) +
        QStringLiteral("), 0) + COALESCE((SELECT SUM(L.VADEM) FROM VIEWLIQ L "
                       "JOIN DESPES y ON y.PKEMP = L.PKEMP AND y.DB = L.DB "
                       "WHERE y.PKEMPA = b.PKEMP AND y.DB = b.DB AND y.VADEM < 0 AND y.TPEM = 'DA' AND ") +
        Mes(QStringLiteral("L.DATAE")) + QStringLiteral("), 0))");
    // A reinforcement flagged in either case: it has no line of its own (REFORCO is filled), so its
    // amount counts here or nowhere.
    const QString reforcos =
        QStringLiteral("COALESCE((SELECT SUM(z.VADEM) FROM DESPES z WHERE z.PKEMPA = b.PKEMP AND z.DB = b.DB "
                       "AND UPPER(z.REFORCO) = 'S' AND ") +
        Mes(QStringLiteral("z.DATAE")) + QStringLiteral("), 0)");
    // NPROCESSADA is the commitment plus reinforcements minus liq: 1000 + 200 - 500 = 700, so the
    // two amount columns add up to the 1200 committed. Here b is DESPES and c is DESDIS, the
    // reverse of the two queries above, so kDotacao and kEconomico cannot be used. The subqueries
    // refer to b.PKEMP and b.DB, which therefore must stay in GROUP BY.
    return QStringLiteral(
               "SELECT b.PKEMP, b.FICHA AS CODIGO, b.NEMPG AS NUMEROEMPENHO, "
               "CAST(b.DATAE AS TIMESTAMP) AS DATAEMPENHO, CAST(d.NOME AS VARCHAR(50)) AS FORNECEDOR, "
               "SUBSTRING(COALESCE(b.CFPRO_ANT, c.CFPRO) FROM 1 FOR 16) || '.' || "
               "SUBSTRING(COALESCE(b.CATEC_ANT, b.CATEC) FROM 1 FOR 9) AS DOTORCAMENTARIO, "
               "CAST(c.FONGRUPO || c.FONCODIGO AS VARCHAR(7)) AS FONTE, ") +
           liq + QStringLiteral(" AS PROCESSADA, SUM(b.VADEM) + ") + reforcos + QStringLiteral(" - ") + liq +
           QStringLiteral(" AS NPROCESSADA "
                          "FROM DESPES b "
                          "JOIN DESDIS c ON c.FICHA = b.FICHA AND c.DB = b.DB "
                          "LEFT JOIN DESFOR d ON d.CODIF = b.CODIF "
                          "WHERE c.EXTRA = 'N' AND ") +
           Mes(QStringLiteral("b.DATAE")) +
           QStringLiteral(
               " AND c.EMPRESA = :EMPRESA AND CAST(b.VADEM AS NUMERIC(14,2)) > 0 AND b.REFORCO IS NULL") +
           FiltroDB(QStringLiteral("b")) +
           QStringLiteral(" GROUP BY b.PKEMP, b.DB, b.FICHA, b.NEMPG, b.DATAE, d.NOME, b.CFPRO_ANT, c.CFPRO, "
                          "b.CATEC_ANT, b.CATEC, c.FONGRUPO, c.FONCODIGO "
                          // the grouped rows by the commitment's key, which the sheet order then keeps
                          "ORDER BY b.PKEMP, b.DB");
}

void TdmRel_Listagem_Emp_GO::DepoisDeAbrir() {
    // Runs on the opened rows. Commitments 1, 2 and 3 with CODIGO 12, 5 and 12 are listed as 2, 1,
    // 3: by CODIGO first, then in the query's order.
    cdsRelatorio.SetIndexFieldNames(QStringLiteral("CODIGO"));
}

void TdmRel_Listagem_Emp_GO::MontarLayout(TReport &r) {
    // PKEMP serves the query's grouping and order and is not printed. The zero patterns pad the
    // numbers, so CODIGO 12 shows as 0012. Both amount columns are totalled.
    MontarColunas(
        r,
        {{QStringLiteral("FICHA"), QStringLiteral("CODIGO"), 12, QStringLiteral("0000"), kCentroListagens},
         {QStringLiteral("DOT. ORCAMENTARIA "),
          QStringLiteral("DOTORCAMENTARIO"),
          38,
          {},
          Qt::AlignLeft | Qt::AlignVCenter,
          true},
         {QStringLiteral("EMP. "), QStringLiteral("NUMEROEMPENHO"), 16, QStringLiteral("0000000"),
          kCentroListagens},
         {QStringLiteral("FONTE"), QStringLiteral("FONTE"), 13, {}, kCentroListagens},
         {QStringLiteral("DATA"), QStringLiteral("DATAEMPENHO"), 17, QStringLiteral("dd/mm/yyyy"),
          kCentroListagens},
         {QStringLiteral("FORNECEDOR"), QStringLiteral("FORNECEDOR"), 46, {}},
         {QStringLiteral("PROCESSADAS"), QStringLiteral("PROCESSADA"), 24, kMoedaListagens,
          kDireitaListagens},
         {QStringLiteral("N.PROCESSADAS"), QStringLiteral("NPROCESSADA"), 24, kMoedaListagens,
          kDireitaListagens}},
        QStringLiteral("TOTAL.:"), {QStringLiteral("PROCESSADA"), QStringLiteral("NPROCESSADA")},
        Declaracao());
}
