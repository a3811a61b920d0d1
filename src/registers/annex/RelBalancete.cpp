/*
 * Builds and prints a monthly financial balance sheet with receipts on the left and expenses on
 * the right. Conf_Relatorio drives it: MontarLinhas fills two in-memory tables of one layout,
 * cdsImp and cdsImpDes, and MontarLayout binds each to a sub-report. Rows are appended in printing
 * order, budget, extra-budget, then cash balances, because the report groups follow the group
 * texts from row to row. MontarLinhas sets DataIni and DataFim before the queries run, since some
 * of them read those members rather than parameters. Blank rows pad the sides between blocks.
 */
#include "registers/annex/RelBalancete.h"

#include "foundation/core/Dialogs.h"
#include "foundation/utils/Rotinas.h"


namespace {

// The block titles double as group keys stored in the rows, so a row joins a block by carrying
// exactly the same text as its neighbours.
const QString kOrcamentaria = QStringLiteral("ORÇAMENTÁRIA");
const QString kExtra = QStringLiteral("EXTRA-ORÇAMENTÁRIA");
// Marks a group without a heading: Lado hides the header of a group holding this text, yet the
// rows still share one GRUPO value, apart from the balance rows, whose GRUPO is a real title.
const QString kSeta = QStringLiteral("->");
// The part after the semicolon formats negative amounts, which keep a leading minus.
const QString kMoeda = QStringLiteral("#,0.00;-#,0.00");

// Gives the SQL comparison placed before :DATA. With the date 1 March, Menor stops at the last day
// of February, while MenorOuIgual takes in 1 March as well.
QString Operador(TdmRel_Balancete_GO::TSinal s) {
    return s == TdmRel_Balancete_GO::TSinal::Menor ? QStringLiteral("<") : QStringLiteral("<=");
}

// Upper case in the letters a to z only: accented letters keep their case.
QString MaiusculasAZ(const QString &t) {
    QString out = t;
    // Lower and upper case lie 32 apart in this range, and an accented letter falls outside it, so
    // "Aplicação" becomes "APLICAçãO". Incluir_Linha uses toUpper instead, which raises the
    // accented letters too.
    for (QChar &c : out)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return out;
}

// Amounts are read, carried and subtracted exactly, as the database sums them.
Currency Valor(const TField &f) {
    // A null sum means no record matched and counts as zero here. Callers that treat "no record"
    // differently from "sums to zero" test IsNull on the field before calling this.
    return f.IsNull() ? Currency() : f.AsCurrency();
}

} // namespace

TdmRel_Balancete_GO::TdmRel_Balancete_GO(QObject *parent, TFDConnection *conexao)
    : TDMRelatorioAnexoGO(parent, conexao) {
    qrCliente.SetName(QStringLiteral("qrCliente"));
}

// Gives both sides the same columns, which Lado relies on when it binds fields by name. Rows of an
// earlier run are dropped. The sizes 13 and 50 are the ones to which the row writers cut CODIGO
// and NOME, so a change here needs the same change there.
void TdmRel_Balancete_GO::CriarTabela(TClientDataSet &t, const QString &nome) {
    t.Close();
    t.SetName(nome);
    t.FieldDefs().clear();
    t.AddFieldDef(QStringLiteral("GRUPO"), TFieldType::ftString, 40);
    t.AddFieldDef(QStringLiteral("GRUPO2"), TFieldType::ftString, 40);
    t.AddFieldDef(QStringLiteral("GRUPO3"), TFieldType::ftString, 40);
    t.AddFieldDef(QStringLiteral("CODIGO"), TFieldType::ftString, 13);
    t.AddFieldDef(QStringLiteral("NOME"), TFieldType::ftString, 50);
    t.AddFieldDef(QStringLiteral("ANTERIOR"), TFieldType::ftCurrency);
    t.AddFieldDef(QStringLiteral("MES"), TFieldType::ftCurrency);
    t.AddFieldDef(QStringLiteral("TOTAL"), TFieldType::ftCurrency);
    t.CreateDataSet();
}

// Appends one printed line. Atual is the amount accumulated up to the end of the period, not that
// of the month, and the month is derived by subtraction. Empty texts with zero amounts are valid
// and give the blank lines used as padding.
void TdmRel_Balancete_GO::Incluir_Linha(const QString &Grupo, const QString &Grupo2, const QString &Grupo3,
                                        const QString &Codigo, const QString &Nome, Currency Anterior,
                                        Currency Atual, TClientDataSet &DataSet) {
    // A closed table is created on the spot under the name it already has, so a line can be added
    // without MontarLinhas having prepared the table.
    if (!DataSet.Active())
        CriarTabela(DataSet, DataSet.Name());
    DataSet.Append();
    DataSet.FieldByName(QStringLiteral("GRUPO")).SetAsString(Grupo);
    DataSet.FieldByName(QStringLiteral("GRUPO2")).SetAsString(Grupo2);
    DataSet.FieldByName(QStringLiteral("GRUPO3")).SetAsString(Grupo3);
    DataSet.FieldByName(QStringLiteral("CODIGO")).SetAsString(Codigo.left(13));
    DataSet.FieldByName(QStringLiteral("NOME")).SetAsString(Nome.toUpper().left(50));
    DataSet.FieldByName(QStringLiteral("ANTERIOR")).SetAsCurrency(Anterior);
    DataSet.FieldByName(QStringLiteral("TOTAL")).SetAsCurrency(Atual);
    // With 1000.00 before the month and 1250.00 accumulated, MES is 250.00 and TOTAL 1250.00. A
    // reversal in the month makes MES negative.
    DataSet.FieldByName(QStringLiteral("MES")).SetAsCurrency(Atual - Anterior);
    DataSet.Post();
}

// Adds the budget revenue to cdsImp, running one query per block. Data1 is the first day of the
// month and Data2 the last; RECEITA_NIVEL receives both and returns the earlier and the
// accumulated amounts per sheet, which are then summed by the first two characters of the code.
void TdmRel_Balancete_GO::Incluir_Receita(const QDate &Data1, const QDate &Data2,
                                          const QString &CodigoEntidade) {
    struct TBloco {
        const char *nivel, *nome, *condicao;
        QString grupo3;
    };
    // The array order is the printing order, and grupo3 becomes the heading of each block. The
    // conditions split the codes by first digit, so no code falls in two blocks. The last block
    // groups by N1 and NOME1, where the others use N2 and NOME2.
    const TBloco blocos[] = {
        {"R.N2", "R.NOME2", "R.N2 LIKE '1%'", QStringLiteral("RECEITAS CORRENTES")},
        {"R.N2", "R.NOME2", "R.N2 LIKE '2%'", QStringLiteral("RECEITAS DE CAPITAL")},
        {"R.N2", "R.NOME2", "(R.N2 LIKE '7%' OR R.N2 LIKE '8%')",
         QStringLiteral("RECEITAS INTRA-ORÇAMENTÁRIAS")},
        {"R.N1", "R.NOME1", "R.N1 LIKE '9%'", QStringLiteral("DEDUÇÕES")},
    };
    for (const TBloco &b : blocos) {
        TFDQuery q;
        // The column names and the condition come from the constants above, while dates and entity
        // go in as parameters. FiltroDB's text continues the WHERE clause, so it has to stand
        // before GROUP BY; the same holds for the other queries that append it.
        Abrir(q,
              QStringLiteral("SELECT SUBSTRING(%1 FROM 1 FOR 2) AS CODIGO, %2 AS NOME, "
                             "SUM(CAST(R.ANTERIOR AS NUMERIC(18, 4))) AS ANTERIOR, "
                             "SUM(CAST(R.ATUAL AS NUMERIC(18, 4))) AS ATUAL "
                             "FROM RECEITA_NIVEL(:DATA1, :DATA2) R "
                             "JOIN RECDIS D ON D.FICHA = R.FICHA AND D.DB = R.DB "
                             "WHERE D.EMPRESA = :EMPRESA AND %3")
                      .arg(QString::fromLatin1(b.nivel), QString::fromLatin1(b.nome),
                           QString::fromLatin1(b.condicao)) +
                  FiltroDB(QStringLiteral("D")) + QStringLiteral(" GROUP BY 1, 2 ORDER BY 1, 2"),
              {{QStringLiteral("DATA1"), Data1},
               {QStringLiteral("DATA2"), Data2},
               {QStringLiteral("EMPRESA"), CodigoEntidade.toInt()}});
        for (q.First(); !q.Eof(); q.Next()) {
            const TField ant = q.FieldByName(QStringLiteral("ANTERIOR")),
                         atu = q.FieldByName(QStringLiteral("ATUAL"));
            // A code whose two sums are both null gets no line, but one whose amounts cancel out
            // to zero is still listed. When just one sum is null, Valor turns it into zero.
            if (ant.IsNull() && atu.IsNull())
                continue;
            Incluir_Linha(kSeta, kOrcamentaria, b.grupo3, q.FieldByName(QStringLiteral("CODIGO")).AsString(),
                          q.FieldByName(QStringLiteral("NOME")).AsString(), Valor(ant), Valor(atu), cdsImp);
        }
    }
}

void TdmRel_Balancete_GO::Incluir_Despesa(const QDate &Data1, const QDate &Data2,
                                          const QString &CodigoEntidade) {
    // The commitments of the entity's budget sheets by the sheet's function; the functions table only
    // names them, so a function missing from it (or a sheet without one) keeps its amounts, and a
    // function entered in it twice still counts them once: the side holds every budget commitment,
    // as the counterpart line of the revenue side does.
    TFDQuery q;
    // One pass gives both amounts: a commitment dated before Data1 enters both sums, and one dated
    // within the month enters ATUAL alone. For March, 700.00 committed in January and 200.00 on 10
    // March give ANTERIOR 700.00, ATUAL 900.00 and therefore MES 200.00.
    Abrir(q,
          QStringLiteral("SELECT F.FUNCAO, (SELECT FIRST 1 T.NOME FROM TABFUNCAO T "
                         "WHERE T.FUNCAO = F.FUNCAO AND T.DB = F.DB) AS NOME, "
                         "SUM(CASE WHEN E.DATAE < :DATA1 THEN E.VADEM END) AS ANTERIOR, "
                         "SUM(CASE WHEN E.DATAE <= :DATA2 THEN E.VADEM END) AS ATUAL "
                         "FROM DESPES E JOIN DESDIS F ON F.FICHA = E.FICHA AND F.DB = E.DB "
                         "WHERE F.EXTRA = 'N' AND F.EMPRESA = :EMPRESA") +
              FiltroDB(QStringLiteral("F")) +
              QStringLiteral(" GROUP BY F.FUNCAO, F.DB ORDER BY F.FUNCAO NULLS LAST"),
          {{QStringLiteral("DATA1"), Data1},
           {QStringLiteral("DATA2"), Data2},
           {QStringLiteral("EMPRESA"), CodigoEntidade.toInt()}});
    bool algum = false;
    for (q.First(); !q.Eof(); q.Next()) {
        const Currency ant = Valor(q.FieldByName(QStringLiteral("ANTERIOR")));
        const Currency atu = Valor(q.FieldByName(QStringLiteral("ATUAL")));
        // A function is listed when at least one of its two amounts is above zero, so a function
        // committed and fully cancelled before the month gets no line.
        if (!(ant > Currency() || atu > Currency()))
            continue;
        Incluir_Linha(kSeta, kOrcamentaria, QString(), q.FieldByName(QStringLiteral("FUNCAO")).AsString(),
                      q.FieldByName(QStringLiteral("NOME")).AsString(), ant, atu, cdsImpDes);
        algum = true;
    }
    // Keeps the budget block present on the expense side of an entity with no commitments, by one
    // blank line with zero amounts.
    if (!algum)
        Incluir_Linha(kSeta, kOrcamentaria, QString(), QString(), QString(), {}, {}, cdsImpDes);
}

// Returns the codes of the extra-budget accounts with nothing recorded up to DataFim, for
// LinhasExtra to leave out. It reads the DataFim member, so MontarLinhas must have set it first.
// There is no lower date: one movement in an earlier month is enough to keep an account on the
// report.
QStringList TdmRel_Balancete_GO::ContasSemMovimento(const QString &codigo, const QString &balcoTce) {
    // Without movement: neither apportioned nor paid (the expense side's payments are those of the
    // payments view, so an account paid without apportionment has had movement) nor received.
    TFDQuery q;
    // The COALESCE calls keep accounts without a BALCO in the test, since NOT LIKE on null is not
    // true in SQL. The three NOT EXISTS tests must all hold, and each ties the sheet to the
    // account by code, entity and DB, so movement under the same code in another entity does not
    // count.
    Abrir(q,
          QStringLiteral("SELECT DISTINCT X.EXTRA FROM EXTRA X "
                         "WHERE X.EMPRESA = :EMPRESA AND COALESCE(X.BALCO, '') NOT LIKE '3237%' "
                         "AND COALESCE(X.BALCO, '') NOT LIKE '3211%' "
                         "AND X.BALCO_TCE LIKE :BALCO_TCE "
                         "AND NOT EXISTS (SELECT 1 FROM RATEIO_PAGAMENTO P "
                         "  JOIN DESPES E ON E.PKEMP = P.PKEMP AND E.DB = P.DB "
                         "  JOIN DESDIS F ON F.FICHA = E.FICHA AND F.DB = E.DB "
                         "  WHERE F.EXTRA = 'S' AND F.EMPRESA = X.EMPRESA AND F.FICHA_EXTRA = X.EXTRA "
                         "  AND F.DB = X.DB AND P.DTLAN <= :DATAFIM) "
                         "AND NOT EXISTS (SELECT 1 FROM VIEWVAPAG V "
                         "  JOIN DESDIS F ON F.FICHA = V.FICHA AND F.DB = V.DB "
                         "  WHERE F.EXTRA = 'S' AND F.EMPRESA = X.EMPRESA AND F.FICHA_EXTRA = X.EXTRA "
                         "  AND F.DB = X.DB AND V.DTPAG <= :DATAFIM) "
                         "AND NOT EXISTS (SELECT 1 FROM RECEIT C "
                         "  JOIN RECDIS F ON F.FICHA = C.FICHA AND F.DB = C.DB "
                         "  WHERE F.FICHA_EXTRA = X.EXTRA AND F.EMPRESA = X.EMPRESA AND F.EXTRA = 'S' "
                         "  AND F.DB = X.DB AND C.DTLAN <= :DATAFIM)") +
              FiltroDB(QStringLiteral("X")),
          {{QStringLiteral("EMPRESA"), codigo.toInt()},
           {QStringLiteral("BALCO_TCE"), balcoTce},
           {QStringLiteral("DATAFIM"), DataFim}});
    QStringList contas;
    for (q.First(); !q.Eof(); q.Next())
        contas << q.Fields(0).AsString();
    return contas;
}

// Turns the rows of an extra-budget query into lines of one GRUPO3 block. The query must return
// FICHA_EXTRA, NOME, ANTERIOR and ATUAL. The excluded accounts are skipped first, and nulos then
// decides what becomes of an account whose two sums are both null.
void TdmRel_Balancete_GO::LinhasExtra(const QString &grupo3, const QString &sql, const QVariantMap &params,
                                      const QStringList &excluidas, TClientDataSet &destino, TNulos nulos) {
    TFDQuery q;
    Abrir(q, sql, params);
    for (q.First(); !q.Eof(); q.Next()) {
        const QString conta = q.FieldByName(QStringLiteral("FICHA_EXTRA")).AsString();
        if (excluidas.contains(conta))
            continue;
        const TField ant = q.FieldByName(QStringLiteral("ANTERIOR")),
                     atu = q.FieldByName(QStringLiteral("ATUAL"));
        // Zeros lists such an account by code and name with zero amounts, LinhaVazia puts a blank
        // line in its place, and another mode drops it. One null alone does not lead here: null
        // before the month and 300.00 accumulated print as 300.00 in both columns.
        if (ant.IsNull() && atu.IsNull() && nulos != TNulos::Zeros) {
            if (nulos == TNulos::LinhaVazia)
                Incluir_Linha(kSeta, kExtra, grupo3, QString(), QString(), {}, {}, destino);
        } else {
            Incluir_Linha(kSeta, kExtra, grupo3, conta, q.FieldByName(QStringLiteral("NOME")).AsString(),
                          Valor(ant), Valor(atu), destino);
        }
    }
}

// Runs one query twice, changing just the :BALCO_TCE pattern, "2%" for the deposits and "1%" for
// the realisable assets, so the query passed in must contain that parameter. Both sides of the
// report use it, which gives them the same blocks in the same order.
void TdmRel_Balancete_GO::DepositosERealizavel(const QString &sql, const QVariantMap &params,
                                               const QString &codigo, TClientDataSet &destino) {
    // The caller's map is constant and has no BALCO_TCE, so the pattern goes into a copy.
    QVariantMap p = params;
    p.insert(QStringLiteral("BALCO_TCE"), QStringLiteral("2%"));
    // Accounts without movement are taken out by code, so Zeros here affects the remaining ones,
    // for instance an account that was paid but has no receipt: it appears on the revenue side
    // with zero amounts.
    LinhasExtra(QStringLiteral("DEPÓSITOS E CONSIGNAÇÕES"), sql, p, ContasSemMovimento(codigo, "2%"), destino,
                TNulos::Zeros);
    const QString realizavel = QStringLiteral("ATIVO REALIZÁVEL");
    // This fixed line opens the block with zero amounts, so the heading is there on both sides
    // even when no account follows.
    Incluir_Linha(kSeta, kExtra, realizavel, QString(), QStringLiteral("APLICAÇÃO FINANCEIRAS"), {}, {},
                  destino);
    // Inserting under an existing key replaces the value, so the second run no longer sees "2%".
    p.insert(QStringLiteral("BALCO_TCE"), QStringLiteral("1%"));
    LinhasExtra(realizavel, sql, p, ContasSemMovimento(codigo, "1%"), destino, TNulos::Zeros);
}

// Adds the extra-budget receipts to cdsImp in the order floating debt, deposits, realisable
// assets, transfers, which is also the order of Incluir_Despesa_Extra. The last parameter, the
// month, is not used; the period comes from the two dates.
void TdmRel_Balancete_GO::Incluir_Receita_Extra(const QDate &Data1, const QDate &Data2,
                                                const QString &CodigoEntidade, const QString &) {
    const QVariantMap p{{QStringLiteral("DATA1"), Data1},
                        {QStringLiteral("DATA2"), Data2},
                        {QStringLiteral("EMPRESA"), CodigoEntidade.toInt()}};
    // 1. Floating debt: the budget commitments as the counterpart of the expense to pay.
    const QString empenhado = QStringLiteral("(SELECT SUM(E.VADEM) FROM DESPES E "
                                             "JOIN DESDIS F ON F.FICHA = E.FICHA AND F.DB = E.DB "
                                             "WHERE F.EXTRA = 'N' AND F.EMPRESA = :EMPRESA AND E.DATAE %1") +
                              FiltroDB(QStringLiteral("E")) + QStringLiteral(")");
    TFDQuery q;
    // RDB$DATABASE is Firebird's one-row system table, so the two sub-selects come back as exactly
    // one row and the fields can be read without an IsEmpty test. A sum over no commitments is
    // null and becomes zero in Valor.
    Abrir(q,
          QStringLiteral("SELECT ") + empenhado.arg(QStringLiteral("< :DATA1")) +
              QStringLiteral(" AS ANTERIOR, ") + empenhado.arg(QStringLiteral("<= :DATA2")) +
              QStringLiteral(" AS ATUAL FROM RDB$DATABASE"),
          p);
    const QString divida = QStringLiteral("DIVIDA FLUTUANTE");
    // The expense committed but not necessarily paid stands here as a receipt, matching the
    // payments shown on the expense side. With 900.00 committed and 600.00 paid, the two sides
    // differ by the 300.00 still owed.
    Incluir_Linha(kSeta, kExtra, divida, QString(), QStringLiteral(" DESPESA A PAGAR-CONTRAPARTIDA"),
                  Valor(q.FieldByName(QStringLiteral("ANTERIOR"))),
                  Valor(q.FieldByName(QStringLiteral("ATUAL"))), cdsImp);
    // The expense side has two lines in this block, payments of the year's expense and of earlier
    // balances. The blank line makes it two here as well, so the next headings start level.
    Incluir_Linha(kSeta, kExtra, divida, QString(), QString(), {}, {}, cdsImp);

    // 2 and 4. Deposits and realisable assets: the extra-budget revenue records (one without ledger
    // account is no transfer; the revenue table only names them, so a code missing from it keeps its
    // receipts, without a name).
    const QString receitas =
        QStringLiteral("SELECT F.FICHA_EXTRA, R.NOMRE AS NOME, F.BALCO, "
                       "(SELECT SUM(C.VAREC) FROM RECEIT C WHERE C.FICHA = F.FICHA AND C.DB = F.DB "
                       "AND C.DTLAN < :DATA1) AS ANTERIOR, "
                       "(SELECT SUM(C.VAREC) FROM RECEIT C WHERE C.FICHA = F.FICHA AND C.DB = F.DB "
                       "AND C.DTLAN <= :DATA2) AS ATUAL "
                       "FROM RECDIS F "
                       "LEFT JOIN RECTAB R ON R.CODRE = F.CODRE AND R.DB = F.DB "
                       "JOIN EXTRA X ON X.EXTRA = F.FICHA_EXTRA AND X.EMPRESA = F.EMPRESA AND X.DB = F.DB "
                       "WHERE F.EXTRA = 'S' AND X.BALCO_TCE LIKE :BALCO_TCE "
                       "AND COALESCE(F.BALCO, '') NOT LIKE '3237%' "
                       "AND F.EMPRESA = :EMPRESA") +
        FiltroDB(QStringLiteral("F")) + QStringLiteral(" ORDER BY F.BALCO, F.FICHA_EXTRA");
    // This query yields one line per revenue sheet, as its sums are tied to F.FICHA. An account
    // with two sheets therefore appears twice with separate amounts, while the expense side adds
    // its sheets up into one line.
    DepositosERealizavel(receitas, p, CodigoEntidade, cdsImp);

    // 5. Financial transfers received: only the positive entries.
    const QString positivas =
        QStringLiteral("(SELECT SUM(C.VAREC) FROM RECEIT C WHERE C.FICHA = F.FICHA AND "
                       "C.DB = F.DB AND CAST(C.VAREC AS NUMERIC(14,2)) > 0 AND C.DTLAN %1)");
    // Negative receipts are left out here because Incluir_Despesa_Extra adds them, with the sign
    // turned, to the transfers paid. Receipts of 500.00 and -80.00 give 500.00 on this side and
    // 80.00 on the other. An account without a positive receipt up to Data2 leaves a blank line.
    LinhasExtra(QStringLiteral("TRANSFERÊNCIAS FINANCEIRAS"),
                QStringLiteral("SELECT F.FICHA_EXTRA, T.DESCRICAO AS NOME, F.BALCO, ") +
                    positivas.arg(QStringLiteral("< :DATA1")) + QStringLiteral(" AS ANTERIOR, ") +
                    positivas.arg(QStringLiteral("<= :DATA2")) +
                    QStringLiteral(
                        // the accounts table only names the account: one missing from it keeps its
                        // receipts, without a name
                        " AS ATUAL FROM RECDIS F "
                        "LEFT JOIN EXTRA T ON T.EXTRA = F.FICHA_EXTRA AND T.EMPRESA = F.EMPRESA "
                        "AND T.DB = F.DB "
                        "WHERE F.EXTRA = 'S' AND F.BALCO LIKE '3237%' AND F.EMPRESA = :EMPRESA") +
                    FiltroDB(QStringLiteral("F")) + QStringLiteral(" ORDER BY F.BALCO, F.FICHA_EXTRA"),
                p, {}, cdsImp, TNulos::LinhaVazia);
}

// Adds the extra-budget payments to cdsImpDes, block by block in the order of
// Incluir_Receita_Extra. Keep the two in step, since the sides print next to each other. The month
// parameter is not used here either.
void TdmRel_Balancete_GO::Incluir_Despesa_Extra(const QDate &Data1, const QDate &Data2,
                                                const QString &CodigoEntidade, const QString &) {
    const QVariantMap p{{QStringLiteral("DATA1"), Data1},
                        {QStringLiteral("DATA2"), Data2},
                        {QStringLiteral("EMPRESA"), CodigoEntidade.toInt()}};
    const QString divida = QStringLiteral("DIVIDA FLUTUANTE");
    // 1 and 2. Payments of budget commitments and of unpaid balances of previous years.
    const struct {
        const char *condicao, *nome;
    } pagamentos[] = {{"F.EXTRA = 'N'", " DESPESA A PAGAR - PAGAMENTO"},
                      {"F.EXTRA = 'S' AND F.BALCO LIKE '3211%'", " RESTOS A PAGAR - PAGAMENTO"}};
    // Each pass writes one line even when nothing was paid, so this block has two lines on the
    // expense side, the number the revenue side is padded to.
    for (const auto &pg : pagamentos) {
        // The condition is joined in before arg runs and the template keeps a single date marker,
        // which is filled once for the earlier sum and once for the accumulated one. The percent
        // sign in '3211%' is followed by a quote, not a digit, so arg leaves it alone.
        const QString pago = QStringLiteral("(SELECT SUM(P.VAPAG) FROM VIEWVAPAG P "
                                            "JOIN DESPES E ON E.PKEMP = P.PKEMP AND E.DB = P.DB "
                                            "JOIN DESDIS F ON F.FICHA = P.FICHA AND F.DB = P.DB WHERE ") +
                             QString::fromLatin1(pg.condicao) +
                             QStringLiteral(" AND F.EMPRESA = :EMPRESA AND P.DTPAG %1") +
                             FiltroDB(QStringLiteral("P")) + QStringLiteral(")");
        TFDQuery q;
        Abrir(q,
              QStringLiteral("SELECT ") + pago.arg(QStringLiteral("< :DATA1")) +
                  QStringLiteral(" AS ANTERIOR, ") + pago.arg(QStringLiteral("<= :DATA2")) +
                  QStringLiteral(" AS ATUAL FROM RDB$DATABASE"),
              p);
        Incluir_Linha(kSeta, kExtra, divida, QString(), QString::fromLatin1(pg.nome),
                      Valor(q.FieldByName(QStringLiteral("ANTERIOR"))),
                      Valor(q.FieldByName(QStringLiteral("ATUAL"))), cdsImpDes);
    }

    // 3 and 5. Payments per extra-budget account: the accounts listed, their payments looked up. A sheet
    // without ledger account is neither a transfer nor an unpaid balance: it stays with the deposits.
    const QString condicoes = QStringLiteral("F.EXTRA = 'S' AND COALESCE(F.BALCO, '') NOT LIKE '3211%' "
                                             "AND COALESCE(F.BALCO, '') NOT LIKE '3237%' "
                                             "AND X.BALCO_TCE LIKE :BALCO_TCE AND F.EMPRESA = :EMPRESA") +
                              FiltroDB(QStringLiteral("F"));
    // The sum is tied to the outer row through A.FICHA and repeats the conditions that chose the
    // accounts. The shared text names the aliases F and X, so both the inner and the outer query
    // must define them; changing the conditions in one place alone would list accounts whose
    // payments are counted differently.
    const QString pagoConta =
        QStringLiteral("(SELECT SUM(P.VAPAG) FROM VIEWVAPAG P "
                       "JOIN DESDIS F ON F.FICHA = P.FICHA AND F.DB = P.DB "
                       "JOIN EXTRA X ON X.EXTRA = F.FICHA_EXTRA AND X.EMPRESA = F.EMPRESA "
                       "AND X.DB = F.DB "
                       "WHERE F.FICHA_EXTRA = A.FICHA AND P.DTPAG %1 AND ") +
        condicoes + QStringLiteral(")");
    // One line per account: the same account on several sheets, units or ledger accounts is listed
    // once (its payments are the account's), in the place of its lowest ledger account. The unit of
    // a sheet names nothing here: a sheet of a unit missing from the units table, or of none, still
    // lists its account, whose payments would otherwise be lost from the side.
    const QString contas =
        QStringLiteral("SELECT A.FICHA AS FICHA_EXTRA, A.NOME, A.BALCO, ") +
        pagoConta.arg(QStringLiteral("< :DATA1")) + QStringLiteral(" AS ANTERIOR, ") +
        pagoConta.arg(QStringLiteral("<= :DATA2")) +
        QStringLiteral(
            " AS ATUAL FROM (SELECT F.FICHA_EXTRA AS FICHA, MIN(F.BALCO) AS BALCO, MIN(X.DESCRICAO) AS NOME "
            "FROM DESDIS F "
            "JOIN EXTRA X ON X.EXTRA = F.FICHA_EXTRA AND X.EMPRESA = F.EMPRESA AND X.DB = F.DB WHERE ") +
        condicoes + QStringLiteral(" GROUP BY F.FICHA_EXTRA) A ORDER BY A.BALCO, A.FICHA");
    // The accounts query carries the same parameter names as the revenue one, so the same routine
    // serves it, with the expense table as its target.
    DepositosERealizavel(contas, p, CodigoEntidade, cdsImpDes);

    // 6. Financial transfers paid: positive payments plus the returns (negative receipts), per account.
    const QString transf = QStringLiteral(
        "(SELECT SUM(V) FROM ("
        " SELECT CAST(P.VAPAG AS NUMERIC(14,2)) AS V FROM VIEWVAPAG P "
        "  JOIN DESDIS F ON F.FICHA = P.FICHA AND F.DB = P.DB "
        "  WHERE F.FICHA_EXTRA = A.FICHA AND F.EXTRA = 'S' AND F.BALCO LIKE '3237%' AND F.EMPRESA = :EMPRESA "
        "  AND F.DB = A.DB AND CAST(P.VAPAG AS NUMERIC(14,2)) > 0 AND P.DTPAG %1"
        " UNION ALL"
        " SELECT -CAST(C.VAREC AS NUMERIC(14,2)) FROM RECEIT C "
        "  JOIN RECDIS F ON F.FICHA = C.FICHA AND F.DB = C.DB "
        "  WHERE F.FICHA_EXTRA = A.FICHA AND F.EXTRA = 'S' AND F.BALCO LIKE '3237%' AND F.EMPRESA = :EMPRESA "
        "  AND F.DB = A.DB AND CAST(C.VAREC AS NUMERIC(14,2)) < 0 AND C.DTLAN %1) TT)");
    TFDQuery q;
    // In transf the date marker occurs twice and arg fills both. Its UNION ALL matters: a plain
    // UNION would merge two equal payments into one. The account list uses plain UNION and then
    // groups, as an account may have sheets on both sides. Payments of 1000.00 and a returned
    // receipt of -80.00 make 1080.00.
    Abrir(q,
          QStringLiteral("SELECT A.FICHA AS FICHA_EXTRA, A.NOME, A.BALCO, ") +
              transf.arg(QStringLiteral("< :DATA1")) + QStringLiteral(" AS ANTERIOR, ") +
              transf.arg(QStringLiteral("<= :DATA2")) +
              // the accounts of the expense and the revenue sheets, each account once; the accounts
              // table only names them, so one missing from it keeps its payments, without a name
              QStringLiteral(
                  " AS ATUAL FROM (SELECT C.FICHA, MIN(C.BALCO) AS BALCO, MIN(C.NOME) AS NOME, C.DB FROM ("
                  "SELECT F.FICHA_EXTRA AS FICHA, F.BALCO, X.DESCRICAO AS NOME, F.DB FROM DESDIS F "
                  "LEFT JOIN EXTRA X ON X.EXTRA = F.FICHA_EXTRA AND X.EMPRESA = F.EMPRESA AND X.DB = F.DB "
                  "WHERE F.EXTRA = 'S' AND F.BALCO LIKE '3237%' AND F.EMPRESA = :EMPRESA") +
              FiltroDB(QStringLiteral("F")) +
              QStringLiteral(
                  " UNION SELECT F.FICHA_EXTRA, F.BALCO, X.DESCRICAO, F.DB FROM RECDIS F "
                  "LEFT JOIN EXTRA X ON X.EXTRA = F.FICHA_EXTRA AND X.EMPRESA = F.EMPRESA AND X.DB = F.DB "
                  "WHERE F.EXTRA = 'S' AND F.BALCO LIKE '3237%' AND F.EMPRESA = :EMPRESA") +
              FiltroDB(QStringLiteral("F")) +
              QStringLiteral(") C GROUP BY C.FICHA, C.DB) A ORDER BY A.BALCO, A.FICHA"),
          p);
    const QString transferencias = QStringLiteral("TRANSFERÊNCIAS FINANCEIRAS");
    // With no transfer account on either kind of sheet, one blank line keeps the block and its
    // heading on this side.
    if (q.IsEmpty()) {
        Incluir_Linha(kSeta, kExtra, transferencias, QString(), QString(), {}, {}, cdsImpDes);
        return;
    }
    for (q.First(); !q.Eof(); q.Next()) {
        const TField ant = q.FieldByName(QStringLiteral("ANTERIOR")),
                     atu = q.FieldByName(QStringLiteral("ATUAL"));
        // An account with neither a positive payment nor a return up to Data2 gets no line, unlike
        // on the revenue side, where LinhaVazia puts in a blank one.
        if (ant.IsNull() && atu.IsNull())
            continue;
        Incluir_Linha(kSeta, kExtra, transferencias, q.FieldByName(QStringLiteral("FICHA_EXTRA")).AsString(),
                      q.FieldByName(QStringLiteral("NOME")).AsString(), Valor(ant), Valor(atu), cdsImpDes);
    }
}

// Adds the cash and bank balances to one side, one class at a time. Nome is the group heading and
// also tells Incluir_Saldo_Conta which calculation to make. Data1 is the limit date for the
// movement, and Sinal says whether that day itself counts.
void TdmRel_Balancete_GO::Incluir_Saldo(TClientDataSet &DataSet, const QDate &Data1, const QString &Nome,
                                        TSinal Sinal, const QString &CodigoEntidade) {
    // One line per class: a balance is that of the class's four-digit prefix, so a class entered twice
    // in the chart (or two classes of one prefix) never brings the same money twice; the title is that
    // of the class's lowest account.
    TFDQuery q;
    // The patterns select codes beginning with 311 or 312 that end in exactly two zeros. The inner
    // query reduces them to one code per four-digit prefix and DB, and the outer one looks up the
    // title of that code.
    Abrir(q,
          QStringLiteral("SELECT K.BALCO, (SELECT FIRST 1 T.TITCO FROM CONPLA T WHERE T.BALCO = K.BALCO "
                         "AND T.DB = K.DB) AS TITCO FROM (SELECT MIN(C.BALCO) AS BALCO, C.DB FROM CONPLA C "
                         "WHERE (C.BALCO LIKE '311%' OR C.BALCO LIKE '312%') AND C.BALCO LIKE '%00' "
                         "AND C.BALCO NOT LIKE '%000'") +
              FiltroDB(QStringLiteral("C")) +
              QStringLiteral(" GROUP BY SUBSTRING(C.BALCO FROM 1 FOR 4), C.DB) K ORDER BY K.BALCO"),
          {});
    for (q.First(); !q.Eof(); q.Next()) {
        const QString balco = q.FieldByName(QStringLiteral("BALCO")).AsString().trimmed();
        // A class whose lowest code is 311200 is summed over the accounts matching "3112%". The
        // code is trimmed first, so that padding blanks cannot end up in the prefix.
        Incluir_Saldo_Conta(MaiusculasAZ(q.FieldByName(QStringLiteral("TITCO")).AsString().trimmed()), Nome,
                            CodigoEntidade, DataSet, Data1, Sinal, balco.left(4) + QLatin1Char('%'));
    }
}

// Works out the balance of one class and writes it as a line, unless the amounts are zero. The
// words "ANTERIOR" and "SEGUINTE" inside Nome choose the calculation, so rewording the headings in
// MontarLinhas changes the figures, not just the text.
void TdmRel_Balancete_GO::Incluir_Saldo_Conta(const QString &Titulo, const QString &Nome,
                                              const QString &CodigoEntidade, TClientDataSet &DataSet,
                                              const QDate &Data, TSinal Sinal, const QString &Prefixo) {
    // A side left empty counts as zero, so one missing half never drops the whole entry.
    const QString movimento =
        QStringLiteral(
            "SELECT SUM(CAST(COALESCE(O.CREDI, 0) AS NUMERIC(18, 4)) - "
            "CAST(COALESCE(O.DEBIT, 0) AS NUMERIC(18, 4))) FROM ORDCAI O "
            "JOIN DESCON_DETALHE DD ON DD.CONTA = O.CONTA AND DD.CONTAD = O.CONTAD AND DD.DB = O.DB "
            "JOIN DESCON D ON D.CONTA = O.CONTA AND D.DB = O.DB "
            "WHERE DD.BALCO_QUVA LIKE :PREFIXO AND O.DTLAN %1 :DATA AND D.EMPRESA = :EMPRESA") +
        FiltroDB(QStringLiteral("O"));
    const QVariantMap p{{QStringLiteral("PREFIXO"), Prefixo},
                        {QStringLiteral("DATA"), Data},
                        {QStringLiteral("EMPRESA"), CodigoEntidade.toInt()}};
    // Movement is credits less debits up to the limit date: credits of 800.00 and debits of 300.00
    // give 500.00. Operador fills in the comparison, and the values stay parameters.
    const Currency saldo = EscalarMoeda(movimento.arg(Operador(Sinal)), p);
    Currency previo;
    // For the closing balance, the movement before the first day of the month is fetched too, by
    // replacing the DATA parameter with the DataIni member in a copy of the map.
    if (Nome.contains(QStringLiteral("SEGUINTE"))) {
        QVariantMap pp = p;
        pp.insert(QStringLiteral("DATA"), DataIni);
        previo = EscalarMoeda(movimento.arg(QStringLiteral("<")), pp);
    }
    Currency anterior, total;
    // The opening side takes ANTERIOR and TOTAL from the stored initial balances, while MES still
    // receives the movement. With an initial balance of 500.00 and 200.00 of movement before the
    // month, the line holds MES 200.00 and TOTAL 500.00.
    if (Nome.contains(QStringLiteral("ANTERIOR"))) {
        const Currency inicio =
            EscalarMoeda(QStringLiteral("SELECT SUM(DD.SALDOINICIAL) FROM DESCON_DETALHE DD "
                                        "JOIN DESCON D ON D.CONTA = DD.CONTA AND D.DB = DD.DB "
                                        "WHERE DD.BALCO_QUVA LIKE :PREFIXO AND D.EMPRESA = :EMPRESA") +
                             FiltroDB(QStringLiteral("DD")),
                         p);
        total = anterior = inicio;
    } else {
        // On the closing side TOTAL and MES both hold the movement up to the limit date, so the
        // two printed columns agree. ANTERIOR stays zero unless there was earlier movement.
        total = saldo;
        if (!previo.IsZero())
            anterior = previo;
    }
    // Amounts are compared as printed, at two decimals, so a remainder of 0.004 does not keep a
    // line. The classes 3112 and 3114 are listed even at zero.
    const bool manter = !anterior.Round(2).IsZero() || !saldo.Round(2).IsZero() || !total.Round(2).IsZero() ||
                        Prefixo.contains(QStringLiteral("3112")) || Prefixo.contains(QStringLiteral("3114"));
    if (!manter)
        return;
    if (!DataSet.Active())
        CriarTabela(DataSet, DataSet.Name());
    // The row is written directly and not through Incluir_Linha, because MES is not TOTAL less
    // ANTERIOR here, and because toUpper would change the accented letters of the title. Nome in
    // GRUPO gives the balances a visible heading, and the empty GRUPO2 and GRUPO3 print none.
    DataSet.Append();
    DataSet.FieldByName(QStringLiteral("GRUPO")).SetAsString(Nome);
    DataSet.FieldByName(QStringLiteral("GRUPO2")).SetAsString(QString());
    DataSet.FieldByName(QStringLiteral("GRUPO3")).SetAsString(QString());
    DataSet.FieldByName(QStringLiteral("CODIGO")).SetAsString(QString());
    DataSet.FieldByName(QStringLiteral("NOME")).SetAsString(Titulo.left(50));
    DataSet.FieldByName(QStringLiteral("MES")).SetAsCurrency(saldo);
    DataSet.FieldByName(QStringLiteral("ANTERIOR")).SetAsCurrency(anterior);
    DataSet.FieldByName(QStringLiteral("TOTAL")).SetAsCurrency(total);
    DataSet.Post();
}

// Finds the name, office or CPF of an office holder, first in the entity's own record and then in
// a general one. Cargo and Campo are matched without regard to case; an unknown value of either
// returns an empty text before a query is made.
QString TdmRel_Balancete_GO::Retorna_Cargo(const QString &Cargo, const QString &Campo, int Entidade) {
    struct TCargo {
        const char *cargo, *nome, *oficio, *cpf, *cliNome, *cliOficio, *cliCpf;
    };
    // A nullptr marks a column that does not exist for that office. Without oficio the office text
    // is composed in SQL, without cliNome the fallback is a TABEMPRESA row, and without cliCpf the
    // fallback CPF is null. A row may not lack both oficio and cliNome, since the TABEMPRESA
    // fallback reads oficio directly.
    const TCargo cargos[] = {
        {"TESOUREIRO", "NOME_TESOU", "CARGO_TESOU", "CPF_TESOU", "TESN", "TES", nullptr},
        {"AUTORIDADE", "NOME_AUTORID", "CARGO_AUTORID", "CPF_AUTORID", "PREN", "PRE", "CPFPRE"},
        {"CONTADOR", "NOME_CONT", nullptr, "CPF_CONT", "CONN", "CON", "CPFCON"},
        {"FINANCAS", "NOME_FINAN", "CARGO_FINAN", "CPF_FINAN", "DFIN", "DFI", nullptr},
        {"ADMIN1", "NOME_ADMIN1", "CARGO_ADMIN1", "CPF_ADMIN1", nullptr, nullptr, nullptr},
        {"ADMIN2", "NOME_ADMIN2", "CARGO_ADMIN2", "CPF_ADMIN2", nullptr, nullptr, nullptr},
        {"ADMIN3", "NOME_ADMIN3", "CARGO_ADMIN3", "CPF_ADMIN3", nullptr, nullptr, nullptr},
    };
    const TCargo *c = nullptr;
    for (const auto &k : cargos)
        if (Cargo.compare(QString::fromLatin1(k.cargo), Qt::CaseInsensitive) == 0)
            c = &k;
    if (!c)
        return {};
    const QString campo = Campo.trimmed().toUpper();
    // Campo is later used as a result column name, so just the three aliases selected below are
    // let through.
    if (campo != QStringLiteral("NOME") && campo != QStringLiteral("CARGO") && campo != QStringLiteral("CPF"))
        return {};
    TFDQuery q;
    // Each part has its own COALESCE, because joining a null in SQL makes the whole text null. A
    // CRC of 12345 in GO with no office title gives "CONTADOR - CRC: 12345/GO".
    const QString oficio = c->oficio
                               ? QString::fromLatin1(c->oficio)
                               : QStringLiteral("COALESCE(CARGO_CONTADOR, 'CONTADOR') || ' - CRC: ' || "
                                                "COALESCE(CRC_CONT, '') || '/' || COALESCE(UF_CRC_CONT, '')");
    Abrir(q,
          QStringLiteral(
              "SELECT %1 AS NOME, %2 AS CARGO, %3 AS CPF FROM TABEMPRESA T WHERE T.EMPRESA = :EMPRESA")
                  .arg(QString::fromLatin1(c->nome), oficio, QString::fromLatin1(c->cpf)) +
              FiltroDB(QStringLiteral("T")),
          {{QStringLiteral("EMPRESA"), Entidade}});
    // The name decides for the whole record. When it is filled in, an empty CPF is returned as it
    // is; when it is blank, the office and CPF beside it are ignored too, so the parts of two
    // people are not mixed.
    if (!q.IsEmpty() && !q.FieldByName(QStringLiteral("NOME")).AsString().trimmed().isEmpty())
        return q.FieldByName(campo).AsString();
    if (c->cliNome) {
        // The fallback keeps the aliases NOME, CARGO and CPF, so the final read works for either
        // source. The typed null stands in where CADCLI has no CPF column for the office.
        Abrir(q,
              QStringLiteral("SELECT FIRST 1 %1 AS NOME, %2 AS CARGO, %3 AS CPF FROM CADCLI C WHERE 1 = 1")
                      .arg(QString::fromLatin1(c->cliNome), QString::fromLatin1(c->cliOficio),
                           c->cliCpf ? QString::fromLatin1(c->cliCpf)
                                     : QStringLiteral("CAST(NULL AS VARCHAR(14))")) +
                  FiltroDB(QStringLiteral("C")),
              {});
    } else {
        // The ADMIN offices have no CADCLI columns, so they fall back to the first TABEMPRESA row
        // of TIPO 1.
        Abrir(q,
              QStringLiteral(
                  "SELECT FIRST 1 %1 AS NOME, %2 AS CARGO, %3 AS CPF FROM TABEMPRESA T WHERE T.TIPO = 1")
                      .arg(QString::fromLatin1(c->nome), QString::fromLatin1(c->oficio),
                           QString::fromLatin1(c->cpf)) +
                  FiltroDB(QStringLiteral("T")),
              {});
    }
    return q.IsEmpty() ? QString() : q.FieldByName(campo).AsString();
}

// Lists the revenue titles that are in use but missing from RECTAB. It compares the first two
// characters of the budget revenue codes in RECDIS with those of the title rows and returns full
// title codes, ready for the message.
QStringList TdmRel_Balancete_GO::TitulosReceitaAusentes() {
    const QString sufixo =
        UsaEstruturaPCASP2018() ? QStringLiteral("00.00.0.0.00") : QStringLiteral("00.00.00.00");
    TFDQuery q;
    // In LIKE each underscore stands for one character, so the pattern "__" plus the suffix finds
    // title rows, whose code is two characters followed by zeros. The comparison stays within one
    // DB.
    Abrir(q,
          QStringLiteral("SELECT DISTINCT SUBSTRING(R.CODRE FROM 1 FOR 2) AS PREFIXO FROM RECDIS R "
                         "WHERE R.EXTRA = 'N' AND R.CODRE IS NOT NULL") +
              FiltroDB(QStringLiteral("R")) +
              QStringLiteral(
                  " AND SUBSTRING(R.CODRE FROM 1 FOR 2) NOT IN ("
                  "SELECT SUBSTRING(T.CODRE FROM 1 FOR 2) FROM RECTAB T "
                  "WHERE T.CODRE LIKE :PADRAO AND SUBSTRING(T.CODRE FROM 2 FOR 1) <> '0' AND T.DB = R.DB "
                  "AND SUBSTRING(T.CODRE FROM 1 FOR 2) IN "
                  "(SELECT SUBSTRING(X.CODRE FROM 1 FOR 2) FROM RECDIS X WHERE X.DB = T.DB)) "
                  "ORDER BY 1"),
          {{QStringLiteral("PADRAO"), QStringLiteral("__") + sufixo}});
    QStringList codigos;
    // The missing prefix is completed to the code that has to be entered: "11" with the suffix
    // "00.00.0.0.00" becomes "1100.00.0.0.00".
    for (q.First(); !q.Eof(); q.Next())
        codigos << q.Fields(0).AsString().trimmed() + sufixo;
    return codigos;
}

// Puts each missing code on a line of its own below the fixed text. The caller checks that the
// list is not empty.
QString TdmRel_Balancete_GO::MensagemTitulosAusentes(const QStringList &codigos) {
    QString msg = QStringLiteral(
        "Foram encontradas receitas que o título não foi encontrado na tabela da receita! Isso poderá causar "
        "problemas no relatório!SOLUÇÃO: Entre nos cadastros auxíliares - tabela da receita e cadastre os "
        "seguintes "
        "Títulos de receita: ");
    for (const QString &c : codigos)
        msg += QuebraLinha() + c;
    return msg;
}

// Adds blank lines until the expense table has exactly k rows more than the revenue table. They
// carry the Grupo2 of the block just filled, so this must run before the rows of the next block
// are appended.
void TdmRel_Balancete_GO::IncluirLinhasComplementares(const QString &Grupo2, int k) {
    for (int guarda = 0; guarda < 100000; ++guarda) {
        // The counts cover the whole tables, not one block. As the first call leaves the
        // difference at k, the second one evens out what the extra-budget rows changed.
        const int receitas = cdsImp.Active() ? cdsImp.RecordCount() : 0;
        const int despesas = cdsImpDes.Active() ? cdsImpDes.RecordCount() : 0;
        if (despesas - receitas == k)
            return;
        // Each pass moves the difference one step towards k. With k 3, 10 revenue and 8 expense
        // rows, five blanks bring the expenses to 13; with 4 and 12, five blanks bring the revenue
        // to 9. The loop limit stops it if the counts fail to move.
        Incluir_Linha(kSeta, Grupo2, QString(), QString(), QString(), {}, {},
                      despesas > receitas + k ? cdsImp : cdsImpDes);
    }
}

// Prepares the header texts and then fills both tables in printing order. Entidade is the chosen
// entity's text and FiltroMes the month as two digits, as the comparison with "01" further down
// requires.
void TdmRel_Balancete_GO::MontarLinhas(const QString &Entidade, const QString &FiltroMes) {
    const QString codigo = CodigoEntidade(Entidade);
    CriarTabela(cdsImp, QStringLiteral("cdsImp"));
    CriarTabela(cdsImpDes, QStringLiteral("cdsImpDes"));
    PrepararCabecalho(Entidade, FiltroMes);

    QString nome;
    // Without a chosen entity, the name shown is that of the company in the first CADCLI record by
    // DB.
    if (Entidade.trimmed().isEmpty())
        nome = Escalar(QStringLiteral("SELECT T.NOME FROM TABEMPRESA T WHERE T.EMPRESA = "
                                      "(SELECT FIRST 1 C.EMPRESA FROM CADCLI C ORDER BY C.DB)") +
                           FiltroDB(QStringLiteral("T")),
                       {})
                   .toString();
    else
        nome = Escalar(QStringLiteral("SELECT T.NOME FROM TABEMPRESA T WHERE T.EMPRESA = :EMPRESA") +
                           FiltroDB(QStringLiteral("T")),
                       {{QStringLiteral("EMPRESA"), codigo.toInt()}})
                   .toString();
    if (ppEntidade)
        ppEntidade->SetText(nome.trimmed());
    if (lblEstado)
        lblEstado->SetText(Escalar(QStringLiteral("SELECT FIRST 1 C.CLNT1 FROM CADCLI C ORDER BY C.DB"), {})
                               .toString()
                               .trimmed() +
                           QStringLiteral(" - ESTADO DE GOÍAS"));

    const QStringList ausentes = TitulosReceitaAusentes();
    // The message informs and the report goes on.
    if (!ausentes.isEmpty())
        MostraMensagem(MensagemTitulosAusentes(ausentes), TMsgDlgType::mtInformation, mbOK);

    // These members must be set before the first Incluir call: ContasSemMovimento reads DataFim
    // and Incluir_Saldo_Conta reads DataIni, neither of which arrives as a parameter there.
    ano = Exercicio();
    const int mes = FiltroMes.toInt();
    DataIni = QDate(ano.toInt(), mes, 1);
    // The last day is looked up from month and year joined, so "02" and "2024" pass "022024" and
    // February ends on the 29th.
    DataFim = QDate(ano.toInt(), mes, UltimoDiaMes(FiltroMes + ano).toInt());

    Incluir_Receita(DataIni, DataFim, codigo);
    Incluir_Despesa(DataIni, DataFim, codigo);
    // The number of rows by which the expense side is to exceed the revenue side, for both blocks.
    // The test looks for capital letters in the entity's text.
    const int k = Entidade.contains(QStringLiteral("FUNDEB")) ? 1 : 3;
    IncluirLinhasComplementares(kOrcamentaria, k);
    Incluir_Receita_Extra(DataIni, DataFim, codigo, FiltroMes);
    Incluir_Despesa_Extra(DataIni, DataFim, codigo, FiltroMes);
    IncluirLinhasComplementares(kExtra, k);
    // The opening balance takes movement before the first day of the month. In January the first
    // day itself is included, so entries dated 1 January count in the opening figures.
    Incluir_Saldo(cdsImp, DataIni, QStringLiteral("SALDO DO EXERCÍCIO ANTERIOR"),
                  FiltroMes == QStringLiteral("01") ? TSinal::MenorOuIgual : TSinal::Menor, codigo);
    Incluir_Saldo(cdsImpDes, DataFim, QStringLiteral("SALDOS PARA O MÊS SEGUINTE"), TSinal::MenorOuIgual,
                  codigo);
    // Appending leaves each table on its last row, so both are set back to the start for printing.
    cdsImp.First();
    cdsImpDes.First();
}

// Builds the sub-report of one side over its table; both sides share this layout and differ in
// name, title and offset. The name also decides which member keeps the pipeline: "ppImp" goes to
// m_ppImp and another name to m_ppImpDes.
std::shared_ptr<TReport> TdmRel_Balancete_GO::Lado(const QString &nome, TClientDataSet &tabela,
                                                   const QString &titulo, double offset) {
    auto pipe = TReportDataSetPipeline::New(nome, &tabela);
    (nome == QStringLiteral("ppImp") ? m_ppImp : m_ppImpDes) = pipe;
    auto r = std::make_shared<TReport>(nome, pipe);
    r->SetLeftOffset(offset);
    // In millimetres, the name column and two amount columns take 56 + 21.5 + 21.5 = 99, which
    // fits the 100 left between the two offsets. Widening a column here would run into the other
    // side.
    const double wNome = 56, wValor = 21.5;
    const double xMes = wNome, xTotal = wNome + wValor;
    // Zero amounts print as nothing, which is what makes the padding rows come out as empty lines.
    // The helper captures local variables by reference and is used within this method alone.
    auto valor = [&](TReportBand &b, double x, const QString &campo, bool negrito = false) {
        auto f = std::make_shared<TReportFieldText>(QRectF(x, 0, wValor, 4), pipe, campo, kMoeda);
        f->SetBlankWhenZero(true).SetFontSize(6.5).SetBold(negrito).SetAlignment(Qt::AlignRight |
                                                                                 Qt::AlignVCenter);
        b.Add(f);
    };
    TReportBand &t = r->Title(6);
    t.Add(std::make_shared<TReportStaticText>(QRectF(0, 0.5, wNome, 5), titulo)).SetBold(true).SetFontSize(7);
    auto anterior = std::make_shared<TReportStaticText>(QRectF(xMes - wValor, 0.5, wValor, 5),
                                                        QStringLiteral("ANTERIOR"));
    anterior->SetVisible(false);
    t.Add(anterior);
    t.Add(std::make_shared<TReportStaticText>(QRectF(xMes, 0.5, wValor, 5), QStringLiteral("PERÍODO")))
        .SetBold(true)
        .SetFontSize(7)
        .SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    t.Add(std::make_shared<TReportStaticText>(QRectF(xTotal, 0.5, wValor, 5), QStringLiteral("ACUMULADO")))
        .SetBold(true)
        .SetFontSize(7)
        .SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    t.Add(std::make_shared<TReportLine>(QRectF(0, 5.8, 99, 0)));

    const char *const grupos[] = {"GRUPO", "GRUPO2", "GRUPO3"};
    for (int i = 0; i < 3; ++i) {
        const QString campo = QString::fromLatin1(grupos[i]);
        TReportGroup &g = r->AddGroup(campo, campo);
        TReportBand &h = g.Header(4.5);
        // Hides the heading of a group whose text is blank or the arrow, so padding and ungrouped
        // rows bring no empty header. Pipeline and field name are captured by value, because the
        // condition is evaluated during printing, after this method has returned.
        h.SetPrintWhen([pipe, campo] {
            const QString v = pipe->FieldValue(campo).toString().trimmed();
            return !v.isEmpty() && v != kSeta;
        });
        // Each level is indented by 2 mm more than the one before: 0, 2 and 4.
        h.Add(std::make_shared<TReportGroupValueText>(QRectF(i * 2.0, 0, wNome + 2 * wValor, 4.5), g))
            .SetBold(true)
            .SetFontSize(7);
    }
    for (int level = 1; level <= 2; ++level) {
        TReportBand &f = r->Group(level).Footer(5);
        f.Add(std::make_shared<TReportStaticText>(QRectF(2, 0.5, wNome - 2, 4), level == 1
                                                                                    ? QStringLiteral("TOTAL")
                                                                                    : QStringLiteral("SOMA")))
            .SetBold(true)
            .SetFontSize(6.5);
        for (const auto &[campo, x] :
             {std::pair{QStringLiteral("MES"), xMes}, std::pair{QStringLiteral("TOTAL"), xTotal}}) {
            // The sum restarts with its group. Level and field make up the name, giving g1MES,
            // g1TOTAL, g2MES and g2TOTAL, so the four variables stay distinct.
            auto v = r->AddSum(QStringLiteral("g%1%2").arg(level).arg(campo), campo, TReportVarReset::Group,
                               level);
            f.Add(std::make_shared<TReportVariableText>(QRectF(x, 0.5, wValor, 4), v))
                .SetBold(true)
                .SetFontSize(6.5);
        }
    }
    TReportBand &d = r->Detail(4);
    // a long name goes on below, clear of the amounts
    d.Add(std::make_shared<TReportFieldText>(QRectF(4, 0, wNome - 5, 4), pipe, QStringLiteral("NOME")))
        .SetFontSize(6.5)
        .SetWordWrap(true);
    valor(d, xMes, QStringLiteral("MES"));
    valor(d, xTotal, QStringLiteral("TOTAL"));

    TReportBand &s = r->Summary(6);
    s.Add(std::make_shared<TReportLine>(QRectF(0, 0.3, 99, 0)));
    s.Add(std::make_shared<TReportStaticText>(QRectF(0, 1, wNome, 4.5), QStringLiteral("TOTAL GERAL")))
        .SetBold(true)
        .SetFontSize(7);
    for (const auto &[campo, x] :
         {std::pair{QStringLiteral("MES"), xMes}, std::pair{QStringLiteral("TOTAL"), xTotal}}) {
        // No group reset is given, so the sum runs over the whole side. The balance rows are in
        // the same table and therefore enter the grand total with the receipts or expenses.
        auto v = r->AddSum(QStringLiteral("geral%1").arg(campo), campo);
        s.Add(std::make_shared<TReportVariableText>(QRectF(x, 1, wValor, 4.5), v))
            .SetBold(true)
            .SetFontSize(7);
    }
    return r;
}

// Places the two sides under a common page header and the signatures in the footer. The
// sub-reports hold on to cdsImp and cdsImpDes, so both tables have to stay open until printing is
// done.
void TdmRel_Balancete_GO::MontarLayout() {
    TReport &r = Relatorio();
    const double w = r.PageWidthMm();
    TReportBand &h = *r.Band(TBandKind::PageHeader);
    // The headings start at 27.5 mm and are 5 mm high, so they end at 32.5 and need this height.
    // Each spans 100 mm, matching the offsets of the sides below.
    h.SetHeight(33);
    h.Add(std::make_shared<TReportStaticText>(QRectF(0, 27.5, 100, 5), QStringLiteral("RECEITAS")))
        .SetBold(true)
        .SetAlignment(Qt::AlignCenter);
    h.Add(std::make_shared<TReportStaticText>(QRectF(100, 27.5, 100, 5), QStringLiteral("DESPESAS")))
        .SetBold(true)
        .SetAlignment(Qt::AlignCenter);
    // The report needs a pipeline of its own to run its detail band, and CADCLI supplies the rows
    // for it. The amounts come from the pipelines of the two sub-reports.
    Abrir(qrCliente, QStringLiteral("SELECT * FROM CADCLI C WHERE 1 = 1") + FiltroDB(QStringLiteral("C")),
          {});
    m_ppCliente = TReportDataSetPipeline::New(QStringLiteral("ppCliente"), &qrCliente);
    r.SetPipeline(m_ppCliente);
    TReportBand &d = r.Detail(0);
    // Starts both sub-reports at the same height; the offsets 0 and 100 passed to Lado keep them
    // apart. The band itself has no height, as its content comes from them.
    d.SetSubReportsSideBySide(true);
    d.AddSubReport(Lado(QStringLiteral("ppImp"), cdsImp, QStringLiteral("RECEITA"), 0));
    d.AddSubReport(Lado(QStringLiteral("ppImpDes"), cdsImpDes, QStringLiteral("DESPESA"), 100));
    // The signatures stay together at the foot of every page.
    TReportBand &rod = r.PageFooter(24);
    rod.SetKeepTogether(true);
    rod.Add(FDMAssinaturas->ConfigurarAssinaturas(QPointF(0, 14), w));
}

// Runs the whole report for one entity and month. The new report comes first because MontarLayout
// adds its bands to it, and the tables are closed after Imprimir since the sub-reports read them
// while printing.
void TdmRel_Balancete_GO::Conf_Relatorio(const QString &Entidade, const QString &FiltroMes) {
    NovoRelatorio(QStringLiteral("BALANCETE FINANCEIRO"), false, QPageSize::Letter);
    MontarLinhas(Entidade, FiltroMes);
    MontarLayout();
    Imprimir();
    cdsImp.Close();
    cdsImpDes.Close();
}
