/*
 * Builds three listings of one entity: budget commitments still payable, unpaid balances brought
 * forward, and receipts and expenses of extra-budget sheets. The first and the last give only a
 * query and a column layout, and the first also re-sorts its rows once they are open. The middle
 * one runs its own sequence in Conf_Relatorio: it reads payment sums into hashes keyed by PKEMP,
 * opens the main query in cdsRelatorio, passes each row through Calcular and prints from cdsDados.
 * In all of them the layouts bind by field name, so the SQL aliases or dataset fields and the
 * column lists must change together.
 */
#include "registers/annex/RelPagar.h"

namespace {

// The part after the semicolon keeps the minus sign on negative amounts, which the signed balance
// columns need.
const QString kMoedaPagar = QStringLiteral("#,0.00;-#,0.00");
const Qt::Alignment kDireitaPagar = Qt::AlignRight | Qt::AlignVCenter;
const Qt::Alignment kCentroPagar = Qt::AlignHCenter | Qt::AlignVCenter;
const Qt::Alignment kEsquerdaPagar = Qt::AlignLeft | Qt::AlignVCenter;

// A null part of a concatenation leaves it blank instead of nulling the whole text.
QString OuVazio(const QString &coluna) {
    // Only the part goes blank, not the separators around it: with a null EMP.VINGRUPO the budget
    // text still ends in its dot.
    return QStringLiteral("COALESCE(%1, '')").arg(coluna);
}

} // namespace

// ---- Despesa a Pagar

QString TdmRel_Despesa_Pagar_GO::SqlRelatorio() {
    // The filter text is joined straight onto the last condition of the WITH block, so it has to
    // bring its own leading space and AND. It names EMP, an alias that exists only inside that
    // block.
    const QString db = FiltroDB(QStringLiteral("EMP"));
    // One row per original commitment (REFORCO null, VADEM above zero); reinforcements and
    // annulments point to it through PKEMPA. Separate subqueries keep several payments from
    // multiplying the settlements, and COALESCE turns a sum over no rows into 0, since a null
    // would blank the differences below. Example: 1000 committed, 200 reinforced, 300 annulled,
    // 500 settled, nothing returned, 450 paid gives EMPENHADO 1200, PROCESSADO 500, NPROCESSADO
    // 700, SALDOATUALP 50 and SALDOATUALNP 1200 - 300 - 500 = 400. The :FIM limits keep later
    // movements out of an earlier month.
    return QStringLiteral("WITH DESAPAG AS ("
                          "SELECT FICDES.EMPRESA, EMP.PKEMP, EMP.NEMPG, EMP.FICHA, EMP.DATAE, "
                          "CAST(") +
           OuVazio("SUBSTRING(FICDES.CFPRO FROM 1 FOR 2)") + " || '.' || " + OuVazio("EMP.CATEC") +
           " || ' / ' || " + OuVazio("FICDES.FONGRUPO") + " || " + OuVazio("FICDES.FONCODIGO") +
           " || '.' || " + OuVazio("EMP.VINGRUPO") +
           QStringLiteral(
               " AS VARCHAR(100)) AS DOTACAO, "
               "CAST(FORN.NOME AS VARCHAR(250)) AS CREDOR, "
               "EMP.VADEM + COALESCE((SELECT SUM(R.VADEM) FROM DESPES R WHERE R.DB = EMP.DB "
               "AND R.PKEMPA = EMP.PKEMP AND UPPER(R.REFORCO) = 'S' AND R.DATAE <= :FIM), 0) AS EMPENHADO, "
               "-COALESCE((SELECT SUM(A.VADEM) FROM DESPES A WHERE A.DB = EMP.DB AND A.PKEMPA = EMP.PKEMP "
               "AND A.VADEM < 0 AND A.DATAE <= :FIM), 0) AS EMPENHADOANULADO, "
               "COALESCE((SELECT SUM(L.VADEM) FROM VIEWLIQ L WHERE L.DB = EMP.DB AND L.PKEMP = EMP.PKEMP "
               "AND L.DATAE <= :FIM), 0) AS LIQUIDADO, "
               "-COALESCE((SELECT SUM(L.VADEM) FROM VIEWLIQ L JOIN DESPES A ON A.DB = L.DB AND A.PKEMP = "
               "L.PKEMP "
               "WHERE A.DB = EMP.DB AND A.PKEMPA = EMP.PKEMP AND A.TPEM = 'DA' AND A.VADEM < 0 "
               "AND L.DATAE <= :FIM), 0) AS DEVOLVIDO, "
               "COALESCE((SELECT SUM(S.VAPAG) FROM DESSUB S WHERE S.DB = EMP.DB AND S.PKEMP = EMP.PKEMP "
               "AND S.DTPAG <= :FIM), 0) AS PAGO, "
               "COALESCE((SELECT SUM(R.VADEM) FROM DESPES R WHERE R.DB = EMP.DB "
               "AND COALESCE(R.PKEMPA, R.PKEMP) = EMP.PKEMP AND R.VADEM > 0 "
               "AND R.DATAE BETWEEN :INICIO AND :FIM), 0) AS INSCRITOMES, "
               "COALESCE((SELECT SUM(S.VAPAG) FROM DESSUB S WHERE S.DB = EMP.DB AND S.PKEMP = EMP.PKEMP "
               "AND S.DTPAG BETWEEN :INICIO AND :FIM), 0) "
               "- COALESCE((SELECT SUM(A.VAPAG) FROM DESPES A WHERE A.DB = EMP.DB AND A.PKEMPA = EMP.PKEMP "
               "AND A.VADEM < 0 AND A.DTPAG BETWEEN :INICIO AND :FIM), 0) AS BAIXAMES "
               "FROM DESPES EMP "
               "JOIN DESDIS FICDES ON FICDES.DB = EMP.DB AND FICDES.FICHA = EMP.FICHA "
               "LEFT JOIN DESFOR FORN ON FORN.CODIF = EMP.CODIF "
               "WHERE EMP.REFORCO IS NULL AND FICDES.EXTRA = 'N' AND EMP.VADEM > 0 "
               "AND FICDES.EMPRESA = :EMPRESA AND EMP.DATAE <= :FIM") +
           db +
           QStringLiteral(
               ") "
               "SELECT EMPRESA, NEMPG AS EMP, FICHA, CAST(DATAE AS TIMESTAMP) AS DATA, DOTACAO, "
               "CREDOR AS NOME, EMPENHADO, EMPENHADOANULADO, LIQUIDADO, DEVOLVIDO, PAGO, "
               "INSCRITOMES AS SALDOMES, BAIXAMES, "
               "LIQUIDADO - DEVOLVIDO AS PROCESSADO, EMPENHADO - (LIQUIDADO - DEVOLVIDO) AS NPROCESSADO, "
               "EMPENHADO AS TOTAL, PAGO AS ACUMULADOMES, "
               // Signed balances: an overpayment must not read as an amount due.
               "LIQUIDADO - PAGO AS SALDOATUALP, "
               "EMPENHADO - EMPENHADOANULADO - LIQUIDADO AS SALDOATUALNP "
               "FROM DESAPAG ORDER BY EMPRESA, NEMPG");
}

// Replaces the NEMPG order the query returns. The index uses the aliases of the outer SELECT, NOME
// and EMP, not the CREDOR and NEMPG of the inner block.
void TdmRel_Despesa_Pagar_GO::DepoisDeAbrir() {
    // Creditor order; one creditor's commitments keep their number order.
    cdsRelatorio.SetIndexFieldNames(QStringLiteral("NOME;EMP"));
}

// Some fields carry another name than the value they come from: SALDOMES is the INSCRITOMES of the
// query, ACUMULADOMES is all that was paid up to :FIM, and TOTAL is EMPENHADO, which equals
// PROCESSADO plus NPROCESSADO.
void TdmRel_Despesa_Pagar_GO::MontarLayout(TReport &r) {
    // These two texts tell apart the columns that share the titles PROCESSADO and NÃO PROCES.: one
    // pair shows what was inscribed, the other what is still open.
    const QString inscrito = QStringLiteral("TOTAL INSCRITO ");
    const QString saldo = QStringLiteral("SALDO ATUAL");
    // The widths add up to 277, as they do in the layout of the unpaid balances, so a wider column
    // should take its space from another. The last list names the fields for the TOTAL line; a new
    // amount column must be added there too.
    MontarColunas(
        r,
        {{QStringLiteral("EMP"), QStringLiteral("EMP"), 12, QStringLiteral("0"), kCentroPagar},
         {QStringLiteral("FICHA"), QStringLiteral("FICHA"), 12, QStringLiteral("0"), kCentroPagar},
         {QStringLiteral("DATA"), QStringLiteral("DATA"), 17, QStringLiteral("dd/mm/yyyy"), kCentroPagar},
         {QStringLiteral("DOTAÇÃO"), QStringLiteral("DOTACAO"), 40, {}, kEsquerdaPagar, true},
         {QStringLiteral("CREDOR"), QStringLiteral("NOME"), 44, {}, kEsquerdaPagar, true},
         {QStringLiteral("NO MÊS "), QStringLiteral("SALDOMES"), 19, kMoedaPagar, kDireitaPagar},
         {QStringLiteral("PROCESSADO"), QStringLiteral("PROCESSADO"), 19, kMoedaPagar, kDireitaPagar, false,
          inscrito},
         {QStringLiteral("NÃO PROCES."), QStringLiteral("NPROCESSADO"), 19, kMoedaPagar, kDireitaPagar, false,
          inscrito},
         {QStringLiteral("TOTAL"), QStringLiteral("TOTAL"), 19, kMoedaPagar, kDireitaPagar, false, inscrito},
         {QStringLiteral("BAIXA MÊS"), QStringLiteral("BAIXAMES"), 19, kMoedaPagar, kDireitaPagar},
         {QStringLiteral("ACUM."), QStringLiteral("ACUMULADOMES"), 19, kMoedaPagar, kDireitaPagar},
         {QStringLiteral("PROCESSADO"), QStringLiteral("SALDOATUALP"), 19, kMoedaPagar, kDireitaPagar, false,
          saldo},
         {QStringLiteral("NÃO PROCES."), QStringLiteral("SALDOATUALNP"), 19, kMoedaPagar, kDireitaPagar,
          false, saldo}},
        QStringLiteral("TOTAL"),
        {QStringLiteral("SALDOMES"), QStringLiteral("PROCESSADO"), QStringLiteral("NPROCESSADO"),
         QStringLiteral("TOTAL"), QStringLiteral("BAIXAMES"), QStringLiteral("ACUMULADOMES"),
         QStringLiteral("SALDOATUALP"), QStringLiteral("SALDOATUALNP")});
}

// ---- Restos a Pagar

namespace {

// Unpaid-balance sheets of the entity.
const char *const kRestos = " D.EMPRESA = :EMPRESA AND D.BALCO LIKE '3211%' AND D.EXTRA = 'S'";

} // namespace

// Works only on the values passed in, without touching a dataset, so the arithmetic of a row can
// be checked apart from the queries.
TdmRel_Restos_Pagar_GO::TCalculados TdmRel_Restos_Pagar_GO::Calcular(const TValores &v) {
    TCalculados c;
    // The cancelled amount may come with either sign; its magnitude is used, so that it lowers the
    // balance in both cases.
    const Currency canc = v.Anulado < Currency() ? -v.Anulado : v.Anulado;
    // Adds payments of whole commitments to payments made by parcel; the two come from separate
    // queries.
    c.PagoP = v.EmpPagoP + v.SubPagoP;
    c.PagoNP = v.EmpPagoNP + v.SubPagoNP;
    // With nothing inscribed on either side there is no limit to share by, and the split stays as
    // it was read. Without this test the steps below would move every positive unprocessed payment
    // to the processed side.
    if (!v.Processado.IsZero() || !v.NProcessado.IsZero()) {
        // Moves what exceeds one side to the other and keeps the total paid. With 100 processed
        // and 50 unprocessed inscribed, payments of 120 and 10 become 100 and 30.
        if (c.PagoP > v.Processado) {
            c.PagoNP += c.PagoP - v.Processado;
            c.PagoP = v.Processado;
        }
        // Runs second, so an excess over both sides together ends in PagoP: with the same 100 and
        // 50 inscribed, payments of 130 and 50 first become 100 and 80, then 130 and 50 again.
        // Swapping the two steps would leave that excess in PagoNP.
        if (c.PagoNP > v.NProcessado) {
            c.PagoP += c.PagoNP - v.NProcessado;
            c.PagoNP = v.NProcessado;
        }
    }
    // Signed: a payment above what was inscribed shows as a negative balance.
    c.Saldo = v.Processado + v.NProcessado - v.BaixaP - canc;
    // The balance above starts from this same sum and takes off BaixaP and the cancelled amount,
    // not PagoP and PagoNP, so moving payments between the two sides does not change it. Inscribed
    // 150, BaixaP 30 and Anulado -20 leave 100.
    c.Inscrito = v.Processado + v.NProcessado;
    return c;
}

// Gives the inscribed amounts and the descriptive texts only; what was paid or cancelled is joined
// to them by PKEMP in Conf_Relatorio.
QString TdmRel_Restos_Pagar_GO::SqlRelatorio() {
    // Both halves of the union come from this one text, so their columns always match in number,
    // order and type. The arguments are the date given to CALCULA_APAGAR and the operator that
    // compares the commitment's year with :ANO. The budget codes prefer the values held on the
    // commitment and fall back to those of its sheet.
    const auto parte = [this](const QString &data, const QString &ano) {
        // The creditor's code and name fill a 50-character text: a long name is cut there (a cast
        // alone would refuse it and stop the report).
        return QStringLiteral("SELECT A.FICHA, A.PKEMP, A.NEMPG, CAST(E.DATAE AS TIMESTAMP) AS DATA, "
                              "CAST(SUBSTRING(F.CODIF || ' - ' || ") +
               OuVazio("F.NOME") +
               QStringLiteral(" FROM 1 FOR 50) AS VARCHAR(50)) AS NOME, "
                              "CAST(F.NOME AS VARCHAR(250)) AS ORDEM, CAST(") +
               OuVazio("SUBSTRING(COALESCE(E.CFPRO_ANT, D.CFPRO) FROM 1 FOR 16)") + " || '.' || " +
               OuVazio("SUBSTRING(COALESCE(E.CATEC_ANT, D.CATEC) FROM 1 FOR 12)") + " || ' / ' || " +
               OuVazio("COALESCE(E.FRG, D.FONGRUPO)") + " || " + OuVazio("COALESCE(E.FRC, D.FONCODIGO)") +
               " || '.' || " + OuVazio("E.VINCODIGO") +
               QStringLiteral(" AS VARCHAR(120)) AS DOTACAO, A.PROCESSADO, A.NPROCESSADO, E.PROC "
                              "FROM CALCULA_APAGAR(") +
               data +
               QStringLiteral(") A "
                              "JOIN DESPES E ON E.DB = A.DB AND E.PKEMP = A.PKEMP "
                              "LEFT JOIN DESFOR F ON F.CODIF = E.CODIF "
                              "JOIN DESDIS D ON D.DB = E.DB AND D.FICHA = E.FICHA "
                              "WHERE EXTRACT(YEAR FROM E.DATAE) ") +
               ano + QStringLiteral(" :ANO AND") + QString::fromLatin1(kRestos) +
               FiltroDB(QStringLiteral("A"));
    };
    // Commitments of earlier years are taken at the start of the year, those of the year itself at
    // :FIM. The tests < and = cannot both hold for one commitment, so UNION ALL repeats none
    // across the halves. ORDER BY 6 is a position, the ORDEM column: a column inserted before it
    // would change the sort.
    return parte(QStringLiteral(":INICIO_ANO"), QStringLiteral("<")) + QStringLiteral(" UNION ALL ") +
           parte(QStringLiteral(":FIM"), QStringLiteral("=")) + QStringLiteral(" ORDER BY 6");
}

// Reads a query into a hash: the first column is the key, the second and an optional third are the
// sums. A query with two columns gets a zero as its second amount.
QHash<int, std::pair<Currency, Currency>> TdmRel_Restos_Pagar_GO::Somas(const QString &sql,
                                                                        const QVariantMap &params) {
    TFDQuery q;
    Abrir(q, sql, params);
    QHash<int, std::pair<Currency, Currency>> out;
    // insert replaces an earlier entry with the same key, so the SQL must group by its first
    // column; otherwise only the last row of a commitment would count.
    for (q.First(); !q.Eof(); q.Next())
        out.insert(q.Fields(0).AsInteger(),
                   {q.Fields(1).AsCurrency(), q.FieldCount() > 2 ? q.Fields(2).AsCurrency() : Currency()});
    return out;
}

// Order matters here: the sums are read before the row loop that looks them up, and cdsDados is
// filled, sorted and set to its first row before the layout is built and printed.
void TdmRel_Restos_Pagar_GO::Conf_Relatorio(const QString &Entidade, const QString &FiltroMes) {
    cdsRelatorio.SetName(QStringLiteral("cdsRelatorio"));
    cdsDados.SetName(QStringLiteral("cdsDados"));
    // The report reads cdsDados, the calculated rows, not cdsRelatorio, which only holds what the
    // query returned.
    ppRelatorio = TReportDataSetPipeline::New(QStringLiteral("ppDBDados"), &cdsDados);
    TReport &r = NovoRelatorio(Titulo(), false, QPageSize::A4, QPageLayout::Landscape);
    r.SetPipeline(ppRelatorio);
    PrepararCabecalho(Entidade, FiltroMes);
    // One parameter map serves all the queries of this method, so the month, the year start and
    // the entity are the same in each.
    const QVariantMap params = ParametrosMes(Entidade, FiltroMes);

    // The text starts with a space and has no AND of its own, so it can directly follow either
    // WHERE or AND, and the filter is added after it.
    const QString restos = QString::fromLatin1(kRestos);
    const QString situacao = QStringLiteral("FROM CALCULA_SITUACAO_COM_ANULACAO(:FIM) S "
                                            "JOIN DESPES E ON E.DB = S.DB AND E.PKEMP = S.PKEMP "
                                            "JOIN DESDIS D ON D.DB = E.DB AND D.FICHA = E.FICHA WHERE") +
                             restos + FiltroDB(QStringLiteral("S"));
    // For each commitment, the first sum is the amount paid and the second the amount annulled,
    // both as at :FIM. The loop below reads them as BaixaP and Anulado.
    const auto pago = Somas(QStringLiteral("SELECT S.PKEMP, SUM(COALESCE(S.VAPAG, 0)), "
                                           "SUM(COALESCE(S.VADEMANULA, 0)) ") +
                                situacao + QStringLiteral(" GROUP BY S.PKEMP"),
                            params);
    // Payment apportionments of the commitment, by the date of the settlement they pay: settled
    // before the exercise is processed, within it unprocessed. A commitment paid as a whole is matched
    // with its settlements by their existence, so one settled in several parts counts each
    // apportionment once.
    const auto rateio = [&](bool porParcela, bool processado) {
        // The limits meet without a gap or an overlap: a settlement dated exactly :INICIO_ANO
        // counts as unprocessed.
        const QString data =
            processado ? QStringLiteral("L.DATAE < :INICIO_ANO") : QStringLiteral("L.DATAE >= :INICIO_ANO");
        // The statement grows in SQL order, with all joins before the WHERE. The inner join with
        // DESCON leaves out apportionments whose account has no row there.
        QString sql = QStringLiteral("SELECT E.PKEMP, SUM(R.VALOR) FROM RATEIO_PAGAMENTO R "
                                     "JOIN DESPES E ON E.DB = R.DB AND E.PKEMP = R.PKEMP "
                                     "JOIN DESCON C ON C.DB = R.DB AND C.CONTA = R.CONTA ");
        // By parcel, the apportionment leads to its parcel through NUMSUB, and the parcel to the
        // settlement it pays through NUMLIQ. This brings in the alias L that the date condition
        // needs.
        if (porParcela)
            sql += QStringLiteral(
                "JOIN DESSUB P ON P.DB = R.DB AND P.PKEMP = R.PKEMP AND P.NUMSUB = R.NUMSUB "
                "JOIN VIEWLIQ L ON L.DB = P.DB AND L.PKEMP = P.PKEMP AND L.NUMSUB = P.NUMLIQ ");
        // There is a limit at the end of the period but none at the start, so the sums are
        // cumulative up to :FIM.
        sql += QStringLiteral("JOIN DESDIS D ON D.DB = E.DB AND D.FICHA = E.FICHA "
                              "WHERE R.DTLAN <= :FIM AND ");
        // The date text names L, which in the parcel form is a joined table and in the other form
        // exists only inside the EXISTS; it therefore has to be placed separately in each branch.
        if (porParcela)
            sql += data + QStringLiteral(" AND ");
        else
            sql += QStringLiteral("E.SUBEM = '0' AND EXISTS (SELECT 1 FROM VIEWLIQ L "
                                  "WHERE L.DB = E.DB AND L.PKEMP = E.PKEMP AND ") +
                   data + QStringLiteral(") AND ");
        // The sheet's RPROC must agree with the settlement date. A commitment paid as a whole and
        // settled both before and within the year passes both date tests, but this condition lets
        // it into one of the two sums only.
        sql += processado ? QStringLiteral("D.RPROC = 'S' AND") : QStringLiteral("D.RPROC = 'N' AND");
        // Grouping by commitment gives Somas one row per key.
        return Somas(sql + restos + FiltroDB(QStringLiteral("R")) + QStringLiteral(" GROUP BY E.PKEMP"),
                     params);
    };
    // Four separate sums, whole or by parcel and processed or not; Calcular adds them in pairs.
    const auto empPagoNP = rateio(false, false), subPagoNP = rateio(true, false);
    const auto empPagoP = rateio(false, true), subPagoP = rateio(true, true);

    Abrir(cdsRelatorio, SqlRelatorio(), params);
    // Closes the dataset and drops its old field definitions before they are declared again, so a
    // second run does not add them twice.
    cdsDados.Close();
    cdsDados.FieldDefs().clear();
    for (const char *campo : {"PKEMP", "FICHA", "NEMPG"})
        cdsDados.AddFieldDef(QString::fromLatin1(campo), TFieldType::ftInteger);
    // Matches the CAST to TIMESTAMP in the query. The sizes of NOME, ORDEM and DOTACAO below
    // likewise repeat the VARCHAR lengths there and should change with them.
    cdsDados.AddFieldDef(QStringLiteral("DATA"), TFieldType::ftTimeStamp);
    cdsDados.AddFieldDef(QStringLiteral("NOME"), TFieldType::ftString, 50);
    cdsDados.AddFieldDef(QStringLiteral("ORDEM"), TFieldType::ftString, 250);
    cdsDados.AddFieldDef(QStringLiteral("DOTACAO"), TFieldType::ftString, 120);
    cdsDados.AddFieldDef(QStringLiteral("PROC"), TFieldType::ftString, 20);
    for (const char *campo :
         {"PROCESSADO", "NPROCESSADO", "ANULADO", "BAIXAP", "PAGOP", "PAGONP", "SALDO", "INSCRITO"})
        cdsDados.AddFieldDef(QString::fromLatin1(campo), TFieldType::ftCurrency);
    cdsDados.CreateDataSet();
    // Each row of the query gives exactly one row in cdsDados.
    for (cdsRelatorio.First(); !cdsRelatorio.Eof(); cdsRelatorio.Next()) {
        const int pkemp = cdsRelatorio.FieldByName(QStringLiteral("PKEMP")).AsInteger();
        TValores v;
        v.Processado = cdsRelatorio.FieldByName(QStringLiteral("PROCESSADO")).AsCurrency();
        v.NProcessado = cdsRelatorio.FieldByName(QStringLiteral("NPROCESSADO")).AsCurrency();
        // A commitment missing from a hash gives a pair of default amounts, so one without
        // payments or annulments needs no special case.
        v.BaixaP = pago.value(pkemp).first;
        v.Anulado = pago.value(pkemp).second;
        v.EmpPagoP = empPagoP.value(pkemp).first;
        v.EmpPagoNP = empPagoNP.value(pkemp).first;
        v.SubPagoP = subPagoP.value(pkemp).first;
        v.SubPagoNP = subPagoNP.value(pkemp).first;
        const TCalculados c = Calcular(v);
        // These fields pass through unchanged; each name must exist in both datasets.
        cdsDados.Append();
        for (const char *campo : {"PKEMP", "FICHA", "NEMPG", "DATA", "NOME", "ORDEM", "DOTACAO", "PROC",
                                  "PROCESSADO", "NPROCESSADO"})
            cdsDados.FieldByName(QString::fromLatin1(campo))
                .SetValue(cdsRelatorio.FieldByName(QString::fromLatin1(campo)).Value());
        // Stored with the sign it was read with; only the balance uses its magnitude.
        cdsDados.FieldByName(QStringLiteral("ANULADO")).SetAsCurrency(v.Anulado);
        // Has no column in the layout; it keeps the paid amount that SALDO was worked out from.
        cdsDados.FieldByName(QStringLiteral("BAIXAP")).SetAsCurrency(v.BaixaP);
        cdsDados.FieldByName(QStringLiteral("PAGOP")).SetAsCurrency(c.PagoP);
        cdsDados.FieldByName(QStringLiteral("PAGONP")).SetAsCurrency(c.PagoNP);
        cdsDados.FieldByName(QStringLiteral("SALDO")).SetAsCurrency(c.Saldo);
        cdsDados.FieldByName(QStringLiteral("INSCRITO")).SetAsCurrency(c.Inscrito);
        cdsDados.Post();
    }
    // ORDEM holds the creditor's name alone, while NOME begins with the code and is cut at 50
    // characters, so sorting by NOME would order by code. NEMPG keeps one creditor's commitments
    // in number order.
    cdsDados.SetIndexFieldNames(QStringLiteral("ORDEM;NEMPG"));
    cdsDados.First();
    MontarLayout(r);
    Imprimir();
}

// The columns bind to cdsDados, so a new one needs a field definition and a value in the row loop
// as well as an entry here.
void TdmRel_Restos_Pagar_GO::MontarLayout(TReport &r) {
    const QString inscrito = QStringLiteral("TOTAL INSCRITO ");
    const QString baixado = QStringLiteral("TOTAL BAIXADO");
    MontarColunas(
        r,
        {{QStringLiteral("EMP"), QStringLiteral("NEMPG"), 12, QStringLiteral("0000"), kCentroPagar},
         {QStringLiteral("PROCESSO"), QStringLiteral("PROC"), 18, {}, kEsquerdaPagar},
         {QStringLiteral("DATA"), QStringLiteral("DATA"), 17, QStringLiteral("dd/mm/yyyy"), kCentroPagar},
         {QStringLiteral("DOTAÇÃO/FONTE"), QStringLiteral("DOTACAO"), 44, {}, kEsquerdaPagar, true},
         {QStringLiteral("CREDOR"), QStringLiteral("NOME"), 46, {}, kEsquerdaPagar, true},
         {QStringLiteral("INSCRITO"), QStringLiteral("INSCRITO"), 20, kMoedaPagar, kDireitaPagar, false,
          inscrito},
         {QStringLiteral("PROCESSADO"), QStringLiteral("PROCESSADO"), 20, kMoedaPagar, kDireitaPagar, false,
          inscrito},
         {QStringLiteral("NÃO PROCESSADO"), QStringLiteral("NPROCESSADO"), 20, kMoedaPagar, kDireitaPagar,
          false, inscrito},
         {QStringLiteral("PERÍODO"), QStringLiteral("PAGOP"), 20, kMoedaPagar, kDireitaPagar, false, baixado},
         {QStringLiteral("ACUMULADO"), QStringLiteral("PAGONP"), 20, kMoedaPagar, kDireitaPagar, false,
          baixado},
         {QStringLiteral("CANCELADO"), QStringLiteral("ANULADO"), 20, kMoedaPagar, kDireitaPagar},
         {QStringLiteral("SALDO ATUAL"), QStringLiteral("SALDO"), 20, kMoedaPagar, kDireitaPagar}},
        QStringLiteral("TOTAL"),
        {QStringLiteral("INSCRITO"), QStringLiteral("PROCESSADO"), QStringLiteral("NPROCESSADO"),
         QStringLiteral("PAGOP"), QStringLiteral("PAGONP"), QStringLiteral("ANULADO"),
         QStringLiteral("SALDO")});
}

// ---- Receitas e despesas extra-orçamentárias

QString TDMRelDespRecExtra_GO::SqlRelatorio() {
    // The amounts are worked out in a derived table because a WHERE cannot use the aliases of its
    // own SELECT; the outer one then drops sheets with neither receipt nor expense. The filter on
    // alias a must stay inside the parentheses, where a is known. COALESCE on BALCO keeps sheets
    // where it is null, since NOT LIKE on null is not true. Codes starting with 3211 are left out
    // here and are the ones the unpaid-balance listing selects.
    return QStringLiteral(
               "SELECT * FROM (SELECT a.EXTRA, CAST(a.DESCRICAO AS VARCHAR(80)) AS DESCRICAO, "
               "CAST(COALESCE((SELECT SUM(R.VALOR) FROM RATEIO_PAGAMENTO R "
               "JOIN DESPES E ON E.DB = R.DB AND E.PKEMP = R.PKEMP "
               "JOIN DESDIS D ON D.DB = E.DB AND D.FICHA = E.FICHA "
               "WHERE R.DB = a.DB AND D.FICHA_EXTRA = a.EXTRA AND D.EMPRESA = a.EMPRESA "
               "AND EXTRACT(MONTH FROM R.DTLAN) = :MES), 0) AS NUMERIC(14,2)) AS VALORDESPESA, "
               "CAST(COALESCE((SELECT SUM(C.VAREC) FROM RECEIT C "
               "JOIN RECDIS B ON B.DB = C.DB AND B.FICHA = C.FICHA "
               "WHERE C.DB = a.DB AND B.FICHA_EXTRA = a.EXTRA AND B.EMPRESA = a.EMPRESA "
               "AND EXTRACT(MONTH FROM C.DTLAN) = :MES), 0) AS NUMERIC(14,2)) AS VALORRECEITA "
               "FROM EXTRA a WHERE a.EMPRESA = :EMPRESA AND COALESCE(a.BALCO, '') NOT LIKE '3211%'") +
           FiltroDB(QStringLiteral("a")) +
           QStringLiteral(") X WHERE X.VALORDESPESA <> 0 OR X.VALORRECEITA <> 0 ORDER BY X.DESCRICAO");
}

// Receipts are printed before expenses, although the query returns them the other way round;
// binding by name makes the order of the SELECT irrelevant.
void TDMRelDespRecExtra_GO::MontarLayout(TReport &r) {
    MontarColunas(
        r,
        {{QStringLiteral("Ficha Extra"), QStringLiteral("EXTRA"), 22, QStringLiteral("0"), kCentroPagar},
         {QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 150, {}, kEsquerdaPagar, true},
         {QStringLiteral("Receita"), QStringLiteral("VALORRECEITA"), 45, kMoedaPagar, kDireitaPagar},
         {QStringLiteral("Despesa"), QStringLiteral("VALORDESPESA"), 45, kMoedaPagar, kDireitaPagar}},
        QStringLiteral("Total Geral:"), {QStringLiteral("VALORRECEITA"), QStringLiteral("VALORDESPESA")});
}
