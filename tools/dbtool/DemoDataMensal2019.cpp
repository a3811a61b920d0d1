/*
 * Shapes the cash book, staff and contract rows of the demo database for the 2018 and 2019
 * exercises. The fill step sets bank sources and opening deposits for both years, then goes on to
 * the rows that belong to 2019 alone. The linking step reads the cash book back, completes the
 * links between entries and bank details, and tops up the accounts whose running balance turns
 * negative. The two share no state in memory, only the tables, so the linking step has to run
 * after whatever writes to ORDCAI.
 */
#include "DemoDataMensal2019.h"
#include "DemoComum.h"

namespace demo {

// Works in two stages split by the year: 2018 and 2019 take the block on sources and deposits,
// only 2019 goes past the return after it, and another year changes nothing. The inserts do not
// look for rows already there, so the function expects to run once over freshly filled tables.
void FillContabilMensal2019(TFDConnection &c, int ano) {
    if (ano == 2018 || ano == 2019) {
        // the annexes' accounts and the account closed in June open the year on the source of earlier
        // exercises, where January's opening balance belongs
        c.ExecSQL(QStringLiteral("UPDATE DESCON_DETALHE SET FONGRUPO = '2', FONCODIGO = '00', VINGRUPO = '100' "
                                 "WHERE DB = :DB AND CONTA IN ('9001', '9002', '7010')"),
                  {{"DB", kDb}});
        // deposits of 2 January that keep the balances of the account closed in June (its 950.00 taken out
        // in May) and, in 2018, of the payments account (January's payments) above zero
        QList<std::pair<const char *, int>> depositos{{"7010", 800}};
        // The list decides how many entries the loop makes: one for 2019 (7010) and two for 2018
        // (7010 and 0001).
        if (ano == 2018)
            depositos.append({"0001", 50000});
        // REG is read again for each entry, so the second sees the first: with a highest REG of
        // 500 they get 501 and 502. The detail is looked up through its parent DESCON row because
        // the entity is recorded there; CONTAD 1 in the lookup and in the entry must stay the
        // same, or key and codes would name different details.
        for (const auto &[conta, valor] : depositos)
            Insert(c, "ORDCAI",
                   {{"REG", c.ExecSQLScalar(QStringLiteral("SELECT COALESCE(MAX(REG), 0) + 1 FROM ORDCAI WHERE "
                                                           "DB = :DB"),
                                            {{"DB", kDb}})},
                    {"FK_DESCON_DETALHE",
                     c.ExecSQLScalar(QStringLiteral("SELECT FIRST 1 D.PK_DESCON_DETALHE FROM DESCON_DETALHE D JOIN "
                                                    "DESCON C ON C.PK_DESCON = D.FK_DESCON WHERE D.DB = :DB AND "
                                                    "D.CONTA = :C AND D.CONTAD = 1 AND C.EMPRESA = :E"),
                                     {{"DB", kDb}, {"C", QLatin1String(conta)}, {"E", kEntidadePrincipal}})},
                    {"CONTA", QLatin1String(conta)},
                    {"CONTAD", 1},
                    {"DTLAN", QDate(ano, 1, 2)},
                    {"CREDI", Cur(Currency::FromInt(valor))},
                    {"DEBIT", Cur(Currency())},
                    {"NOME", QStringLiteral("Depósito de abertura")}});
    }
    // 2018 stops here, with only its sources and opening deposits set.
    if (ano != 2019)
        return;
    const QVariantMap chave{{"DB", kDb}, {"E", kEntidadePrincipal}};
    // the internal controller leaves on 15 March; the successor takes office on the 16th
    c.ExecSQL(QStringLiteral("UPDATE RESPONSAVEIS SET DATA_FIM = :F WHERE DB = :DB AND EMPRESA = :E AND "
                             "SUBSTRING(TIPO_RESP FROM 1 FOR 1) = '3'"),
              {{"F", QDate(ano, 3, 15)}, {"DB", kDb}, {"E", kEntidadePrincipal}});
    // This insert must follow the update above. That update matches each responsible person of the
    // entity whose type starts with 3, so a successor already present would have the term cut to
    // 15 March, a day before it starts.
    Insert(c, "RESPONSAVEIS",
           {{"EMPRESA", kEntidadePrincipal},
            {"CODIGO", c.ExecSQLScalar(QStringLiteral("SELECT COALESCE(MAX(CODIGO), 0) + 1 FROM RESPONSAVEIS "
                                                      "WHERE DB = :DB AND EMPRESA = :E"),
                                       chave)},
            {"NOME", QStringLiteral("Helena Prado Sucessora")},
            {"CPF", Cpf(QStringLiteral("390118274"))},
            {"CARGO", QStringLiteral("Controle Interno")},
            {"TIPO_RESP", QStringLiteral("3 - Controle Interno")},
            {"MUNICIPIO", QString::fromUtf8(kMunicipio)},
            {"ESTADO", "GO"},
            {"ATIVO", "S"},
            {"DATA_INICIO", QDate(ano, 3, 16)},
            {"DATA_FIM", QDate(ano, 12, 31)},
            {"ESCOLARIDADE", 10},
            {"RESP_EMP", "N"},
            {"RESP_LIQ", "N"},
            {"RESP_PAG", "N"}});

    // a contract whose legal basis does not apply, signed on 11 March, and its commitment
    Insert(c, "CONTRATOS",
           {{"PK_CONTRATOS", NewPk(c)},
            {"CODIGO", "C0019"},
            {"CONTRATONUM", "19"},
            {"EMPRESA", kEntidadePrincipal},
            {"CODIF", 2},
            {"ANO", QString::number(ano)},
            {"ASSUNTO", "01"},
            {"FUNDLEGAL", QStringLiteral("OUTRO NÃO APLICÁVEL")},
            {"CODLOCO", "0200202"},
            {"OBJETO", QStringLiteral("Locação de equipamento de som para evento")},
            {"DTASSI", QDate(ano, 3, 11)},
            {"VIGENI", QDate(ano, 3, 11)},
            {"VIGENF", QDate(ano, 12, 31)},
            {"DTPUBL", QDate(ano, 3, 12)},
            {"VALCON", Cur(Currency::FromInt(3000))},
            {"MODALI", QStringLiteral("OUTROS")},
            {"NPROLI", "0019"},
            {"BALCO_DEBITO", "712110000"}});
    // The commitment hangs on the contract through CONTRATO C0019, and repeats its signing date,
    // its CODIF 2 and its whole value of 3000, so a change to one row has to be made in the other.
    // PROC follows the year and reads 1019/2019.
    Insert(c, "DESPES",
           {{"PK_DESPES", NewPk(c)},
            {"PKEMP", 1019},
            {"FICHA", 101},
            {"NEMPG", 1019},
            {"DATAE", QDate(ano, 3, 11)},
            {"VADEM", Cur(Currency::FromInt(3000))},
            {"VAORIGINAL", Cur(Currency::FromInt(3000))},
            {"TPEM", "GL"},
            {"CATEGORIA", "3"},
            {"GRUPO", "3"},
            {"MODALIDADE", "90"},
            {"ELEMENTO", "39"},
            {"DESDOBRO", "00"},
            {"CODIF", 2},
            {"LICIT", QStringLiteral("OUTROS")},
            {"CONTRATO", "C0019"},
            {"PROC", QStringLiteral("1019/%1").arg(ano)},
            {"VINGRUPO", "100"},
            {"VINCODIGO", "000000"},
            {"PRODU", QStringLiteral("Empenho de março nº 1019")}});
    // the contract of the 2021 auction in the city hall's unit (its commitment of March is read by month)
    c.ExecSQL(QStringLiteral("UPDATE CONTRATOS SET CODLOCO = '0200202' WHERE DB = :DB AND CODIGO IN ('0021/21', "
                             "'0026/21') AND CODLOCO IS NULL"),
              {{"DB", kDb}});

    // the annexes' bank account opens the year with a deposit that keeps its balance above zero
    Insert(c, "ORDCAI",
           {{"REG", c.ExecSQLScalar(QStringLiteral("SELECT COALESCE(MAX(REG), 0) + 1 FROM ORDCAI WHERE DB = :DB"),
                                    {{"DB", kDb}})},
            {"FK_DESCON_DETALHE",
             c.ExecSQLScalar(QStringLiteral("SELECT FIRST 1 PK_DESCON_DETALHE FROM DESCON_DETALHE WHERE DB = :DB "
                                            "AND CONTA = '9001' AND CONTAD = 1"),
                             {{"DB", kDb}})},
            {"CONTA", "9001"},
            {"CONTAD", 1},
            {"DTLAN", QDate(ano, 1, 2)},
            {"CREDI", Cur(Currency::FromInt(300000))},
            {"DEBIT", Cur(Currency())},
            {"NOME", QStringLiteral("Depósito de abertura")}});

    // the sub-accounts of 7001 in one source, as the 2019 transfers between sources ask
    c.ExecSQL(QStringLiteral("UPDATE DESCON_DETALHE SET FONGRUPO = '2', FONCODIGO = '00', VINGRUPO = '100' WHERE "
                             "DB = :DB AND CONTA = '7001' AND FK_DESCON IN (SELECT PK_DESCON FROM DESCON WHERE "
                             "DB = :DB AND EMPRESA = :E)"),
              chave);
    // the carried-over commitments keep their key of the previous exercise, where RSP finds their
    // initial value
    c.ExecSQL(QStringLiteral("UPDATE DESPES D SET PKEMPR = PKEMP WHERE DB = :DB AND PKEMPR IS NULL AND VADEM > 0 "
                             "AND EXISTS (SELECT 1 FROM DESDIS B WHERE B.DB = D.DB AND B.FICHA = D.FICHA AND "
                             "B.BALCO LIKE '3211%')"),
              {{"DB", kDb}});
}

// Completes the links first and measures balances second. The balance query finds entries by CONTA
// and CONTAD, so an entry still without those codes would be left out of the sum and the deposit
// would come out wrong.
void LigaCaixaAosDetalhes2019(TFDConnection &c, int ano) {
    CaixaComOsCodigosDosDetalhes(c);
    // Only entries without a key are touched. If several details share the same codes, ORDER BY 1
    // with FIRST 1 takes the lowest key; if none does, the subquery gives null and the entry stays
    // unlinked.
    c.ExecSQL(QStringLiteral("UPDATE ORDCAI O SET FK_DESCON_DETALHE = (SELECT FIRST 1 D.PK_DESCON_DETALHE FROM "
                             "DESCON_DETALHE D WHERE D.DB = O.DB AND D.CONTA = O.CONTA AND D.CONTAD = O.CONTAD "
                             "ORDER BY 1) WHERE O.DB = :DB AND O.FK_DESCON_DETALHE IS NULL AND O.CONTA IS NOT NULL"),
              {{"DB", kDb}});
    // a detail of the main entity's accounts (by code) whose cash book falls below zero at a month's end
    // opens the year with a deposit of 2 January of the whole thousands above the shortfall
    const auto moeda = [](const QVariant &v) {
        if (v.metaType() == QMetaType::fromType<Currency>())
            return v.value<Currency>();
        // Text that does not parse as an amount counts as zero instead of stopping the fill.
        return Currency::Parse(v.toString()).value_or(Currency());
    };
    // One bank detail and the lowest month-end balance found for it. menor starts at zero and only
    // moves down, so zero at the end means no deposit is needed.
    struct TDetalhe {
        QVariant pk, conta, contad;
        Currency menor;
    };
    QList<TDetalhe> detalhes;
    // A detail qualifies when its account code exists among the main entity's accounts, not
    // through its own FK_DESCON, so a detail hanging on another parent with the same code is taken
    // too. The list is complete before the loop below starts to insert.
    c.ForEachRow(QStringLiteral("SELECT D.PK_DESCON_DETALHE, D.CONTA, D.CONTAD FROM DESCON_DETALHE D WHERE D.DB = "
                                ":DB AND EXISTS (SELECT 1 FROM DESCON C WHERE C.DB = D.DB AND C.CONTA = D.CONTA AND "
                                "C.EMPRESA = :E) ORDER BY 1"),
                 {{"DB", kDb}, {"E", kEntidadePrincipal}}, [](const QList<TDbColumn> &) {},
                 [&](QVector<QVariant> &r) { detalhes << TDetalhe{r[0], r[1], r[2], Currency()}; });
    // Read once and then counted up in memory, so nothing else may add ORDCAI rows until the loop
    // ends. An empty table gives 0 and the first entry gets 1.
    int reg = c.ExecSQLScalar(QStringLiteral("SELECT COALESCE(MAX(REG), 0) FROM ORDCAI WHERE DB = :DB"),
                              {{"DB", kDb}})
                  .toInt();
    for (TDetalhe &d : detalhes) {
        Currency saldo;
        // One row per month with entries; a month without them leaves the balance as it was, so
        // its absence does no harm. The order by month is essential to the running sum. COALESCE
        // keeps entries with a null CHEQN or NOME, which POSITION would otherwise turn to null and
        // drop. Earlier years are not carried in: the balance starts from zero.
        c.ForEachRow(QStringLiteral("SELECT EXTRACT(MONTH FROM DTLAN), CAST(SUM(COALESCE(CREDI, 0) - "
                                    "COALESCE(DEBIT, 0)) AS NUMERIC(18, 2)) FROM ORDCAI WHERE DB = :DB AND "
                                    "CONTA = :C AND CONTAD = :D AND EXTRACT(YEAR FROM DTLAN) = :ANO AND "
                                    "POSITION('DESCON' IN COALESCE(CHEQN, '-1')) = 0 AND POSITION('RECEITA DESC' "
                                    "IN UPPER(COALESCE(NOME, 'A'))) = 0 GROUP BY 1 ORDER BY 1"),
                     {{"DB", kDb}, {"C", d.conta}, {"D", d.contad}, {"ANO", ano}}, [](const QList<TDbColumn> &) {},
                     [&](QVector<QVariant> &r) {
                         // Monthly totals of 500, -1200 and 300 give running balances of 500, -700
                         // and -400, and menor ends at -700.
                         saldo += moeda(r[1]);
                         if (saldo < d.menor)
                             d.menor = saldo;
                     });
        if (d.menor < Currency()) {
            // The division drops the fraction and the 1 added goes past the shortfall: 700.00
            // gives 1 thousand, 2300.00 gives 3, and an exact 2000.00 also gives 3, so the lowest
            // balance ends above zero and not on it.
            const std::int64_t milhares = (-d.menor).Raw() / (Currency::Scale * 1000) + 1;
            // Dated in January, the deposit lifts each month-end of the year by the same amount.
            // Its NOME must not contain RECEITA DESC, or the balance query would leave it out.
            Insert(c, "ORDCAI",
                   {{"REG", ++reg},
                    {"FK_DESCON_DETALHE", d.pk},
                    {"CONTA", d.conta},
                    {"CONTAD", d.contad},
                    {"DTLAN", QDate(ano, 1, 2)},
                    {"CREDI", Cur(Currency::FromInt(milhares * 1000))},
                    {"DEBIT", Cur(Currency())},
                    {"NOME", QStringLiteral("Depósito de abertura")}});
        }
    }
}

} // namespace demo
