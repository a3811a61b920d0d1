/*
 * Seeds an exercise's database with extra-budget accounts, journal lines and register data, in
 * amounts drawn from generators with fixed seeds. FillContabilRegistros is the entry point: it
 * inserts the accounts, sets the lock date, writes three months of journal and ends by calling
 * FillLivrosRegistros. That step depends on the year: 2025 goes to FillApcDividasDemo for the
 * stored document and the debts, while another year gets the ZUVGO_DCL rows. Each generator is
 * consumed in code order, so adding, removing or moving a draw changes the values drawn after it.
 */
#include "DemoComum.h"

#include "foundation/data/ClientDataSet.h"

namespace demo {

namespace {

// Extra-budget accounts of the city hall: the four retention accounts with fixed court subtypes, two
// other retention accounts for the automatic configuration to number, and a treasury account.
struct TExtraDemo {
    int extra;
    // Nine digits, stored whole in BALCO_TCE and cut to the first six for BALCO: "218810101" gives
    // "218810", and "218910100" gives "218910".
    const char *balcoTce;
    // Holds accented text, so it is read with fromUtf8; fromLatin1 would turn each accented letter
    // into two characters.
    const char *descricao;
};
constexpr TExtraDemo kExtras[] = {
    {9001, "218810101", "INSS Retido"},
    {9002, "218810102", "RPPS Retido"},
    {9003, "218810104", "IRRF Retido"},
    {9004, "218810108", "ISSQN Retido"},
    {9005, "218810199", "Pensão Alimentícia"},
    {9006, "218810150", "Consignações Bancárias"},
    {9007, "218910100", "Depósitos de Terceiros"},
};

// One code is drawn per journal entry; it goes into EVENTO and also starts CHAVE, as in "EMP-"
// followed by the digits.
const char *const kEventos[] = {"EMP", "LIQ", "PAG", "REC", "ANU"};

} // namespace

// Builds the document in an in-memory dataset, stores its XML as a single XMLFORFILES row, then
// writes the debts with their movements. The generator comes by reference, so the debts' amounts
// depend on how many draws the document's items made before them.
void FillApcDividasDemo(TFDConnection &c, int ano, TDemoRandom &r) {
    TClientDataSet apc;
    apc.SetInterposerRules(false);
    apc.AddFieldDef(QStringLiteral("sequencial"), TFieldType::ftInteger);
    apc.AddFieldDef(QStringLiteral("empresa"), TFieldType::ftInteger);
    apc.AddFieldDef(QStringLiteral("codorgao"), TFieldType::ftString, 2);
    apc.AddFieldDef(QStringLiteral("unidade"), TFieldType::ftString, 2);
    apc.AddFieldDef(QStringLiteral("exercicio"), TFieldType::ftInteger);
    apc.AddFieldDef(QStringLiteral("tplancto"), TFieldType::ftString, 50);
    // These six currency fields follow six others and precede especificacao, which makes the 13 of
    // the packet; the order of the AddFieldDef calls is the order of the fields.
    for (const char *v :
         {"vsaldoant", "vinscricao", "vrecebimento", "vcancelamento", "vemcampacao", "vsaldo"})
        apc.AddFieldDef(QString::fromLatin1(v), TFieldType::ftCurrency);
    apc.AddFieldDef(QStringLiteral("especificacao"), TFieldType::ftString, 200);
    apc.CreateDataSet();
    struct TItem {
        const char *tipo, *texto;
    };
    const TItem itens[] = {{"01", "Dívida ativa do IPTU"},
                           {"02", "Multas administrativas inscritas"},
                           {"04", "Cotas do consórcio intermunicipal de saúde"}};
    int seq = 0;
    for (const TItem &i : itens) {
        // Separate declarators are evaluated left to right, so the draws keep this order for a
        // given seed.
        const Currency ant = Amount(r, 10000, 90000), insc = Amount(r, 1000, 9000),
                       rec = Amount(r, 500, 5000);
        apc.Append();
        apc.FieldByName(QStringLiteral("sequencial")).SetAsInteger(++seq);
        apc.FieldByName(QStringLiteral("empresa")).SetAsInteger(kEntidadePrincipal);
        apc.FieldByName(QStringLiteral("codorgao")).SetAsString(QStringLiteral("11"));
        apc.FieldByName(QStringLiteral("unidade")).SetAsString(QStringLiteral("01"));
        apc.FieldByName(QStringLiteral("exercicio")).SetAsInteger(ano);
        apc.FieldByName(QStringLiteral("tplancto")).SetAsString(QString::fromLatin1(i.tipo));
        apc.FieldByName(QStringLiteral("vsaldoant")).SetAsCurrency(ant);
        apc.FieldByName(QStringLiteral("vinscricao")).SetAsCurrency(insc);
        apc.FieldByName(QStringLiteral("vrecebimento")).SetAsCurrency(rec);
        apc.FieldByName(QStringLiteral("vcancelamento")).SetAsCurrency(Currency());
        apc.FieldByName(QStringLiteral("vemcampacao")).SetAsCurrency(Currency());
        // With draws inside the bounds above, the balance cannot go negative: the lowest case is
        // 10000 + 1000 - 5000 = 6000. Cancellation and transfer are zero and so do not enter the
        // sum.
        apc.FieldByName(QStringLiteral("vsaldo")).SetAsCurrency(ant + insc - rec);
        apc.FieldByName(QStringLiteral("especificacao")).SetAsString(QString::fromUtf8(i.texto));
        apc.Post();
    }
    // Folds the appended rows into the base data before saving, so the XML carries them as plain
    // records and not as pending inserts.
    apc.MergeChangeLog();
    // For 2025 the row is named APC2025.XML and stamped 31 December 2025 at 18:00.
    Insert(c, "XMLFORFILES",
           {{"PK_XMLFORFILES", NewPk(c)},
            {"NOMEARQUIVO", QStringLiteral("APC%1.XML").arg(ano)},
            {"ARQUIVO", apc.SaveToXml()},
            {"DATAHORA", QDateTime(QDate(ano, 12, 31), QTime(18, 0))}});

    struct TDivida {
        int coddic;
        const char *tipo, *descricao;
        int lei;
    };
    // The first number is CODDIC, repeated on the debt's detail rows, so it must stay unique
    // within this list.
    const TDivida dividas[] = {{1, "01", "Financiamento da pavimentação urbana", 1234},
                               {2, "03", "Parcelamento de contribuições previdenciárias", 1301}};
    for (const TDivida &d : dividas) {
        // The amortisation is at most 50000 against an opening balance of at least 200000, so
        // VLSALDOATUAL stays positive.
        const Currency ant = Amount(r, 200000, 900000), amort = Amount(r, 10000, 50000);
        // Kept in a variable because the detail rows below point back to this debt through
        // FK_ZUVGO_DIC.
        const QVariant pk = NewPk(c);
        Insert(c, "ZUVGO_DIC",
               {{"PK_ZUVGO_DIC", pk},
                {"CODDIC", d.coddic},
                {"DESCRICAO", QString::fromUtf8(d.descricao)},
                {"EMPRESA", kEntidadePrincipal},
                {"PODER", "02"},
                {"ORGAO", "002"},
                {"UNIDADE", "01"},
                {"TPLANCAMENTO", QString::fromLatin1(d.tipo)},
                {"LEI", d.lei},
                {"DTLEI", QDate(ano - 3, 3, 15)},
                {"VLCONTRATO", Cur(Currency())},
                {"VLSALDOANT", Cur(ant)},
                {"VLAMORTIZACAO", Cur(amort)},
                {"VLCANCELAMENTO", Cur(Currency())},
                {"VLENCAMPACAO", Cur(Currency())},
                {"VLATUALIZACAO", Cur(Currency())},
                {"VLSALDOATUAL", Cur(ant - amort)}});
        // The year's amortisation as the register's movements too (June and December halves), as the
        // exercises that read them expect.
        const Currency junho = (amort / 2).Round(2);
        // December takes the remainder instead of a second rounded half, so the two movements add
        // up to VLAMORTIZACAO to the cent: of 10000.01, if June rounds to 5000.01, December gets
        // 5000.00.
        for (const auto &[mes, valor] : {std::pair{6, junho}, std::pair{12, amort - junho}})
            Insert(c, "ZUVGO_DIC_DETALHE",
                   {{"PK_ZUVGO_DIC_DETALHE", NewPk(c)},
                    {"CODDIC", d.coddic},
                    {"FK_ZUVGO_DIC", pk},
                    {"MESREF", QStringLiteral("%1").arg(mes, 2, 10, QChar('0'))},
                    {"TPDETALHE", "01"},
                    {"VLRDETALHE", Cur(valor)}});
    }
}

namespace {

// The fixed-assets document of the previous exercise (its stored packet: 13 fields in order) and two
// consolidated debts, so the first opening of each register in the exercise carries them over; and
// complement rows of January to March for the city hall's first unit.
void FillLivrosRegistros(TFDConnection &c, int ano) {
    // A generator of its own, so the number of draws made for the journal does not shift these
    // amounts.
    TDemoRandom r(kSeed + 40);
    if (ano == 2025) {
        FillApcDividasDemo(c, ano, r);
        return;
    }
    // MESREF is zero-padded to two digits, giving "01", "02" and "03".
    for (int mes = 1; mes <= 3; ++mes)
        Insert(c, "ZUVGO_DCL",
               {{"PK_ZUVGO_DCL", NewPk(c)},
                {"EMPRESA", kEntidadePrincipal},
                {"PODER", "02"},
                {"ORGAO", "002"},
                {"UNIDADE", "01"},
                {"MESREF", QStringLiteral("%1").arg(mes, 2, 10, QChar('0'))},
                {"VLCONCGARANTIA", Money(r, 1000, 5000)},
                {"VLRECPRIVAT", Cur(Currency())},
                {"VLINCCONTRIB", Money(r, 100, 900)},
                {"VLINCCONCINST", Cur(Currency())},
                {"VLINSCRPNINCCONTR", Cur(Currency())},
                {"VLINSCRPNINCINST", Cur(Currency())}});
}

} // namespace

// Demo data of the registers: retention accounts for the configuration screen, and journal entries of
// January to March; the council's March is not yet numbered, so the sequence correction has work.
void FillContabilRegistros(TFDConnection &c, int ano) {
    // The accounts draw first and the journal continues the same sequence, so a new row in kExtras
    // also changes the journal entries.
    TDemoRandom r(kSeed + 39);
    for (const TExtraDemo &x : kExtras)
        Insert(c, "EXTRA",
               {{"PK_EXTRA", NewPk(c)},
                {"EMPRESA", kEntidadePrincipal},
                {"EXTRA", x.extra},
                {"BALCO", QString::fromLatin1(x.balcoTce).left(6)},
                {"BALCO_TCE", QString::fromLatin1(x.balcoTce)},
                {"DESCRICAO", QString::fromUtf8(x.descricao)},
                {"SALDO_INICIAL", Money(r, 100, 5000)}});

    // The journal is posted up to March and locked up to nothing yet.
    c.ExecSQL(QStringLiteral("UPDATE TABEMPRESA SET TRAVA = :T WHERE DB = :DB"),
              {{QStringLiteral("T"), QDate(ano, 3, 31)}, {QStringLiteral("DB"), kDb}});

    // The loop stops at the first entity numbered above 2 instead of skipping it, so it relies on
    // kEntidades listing the lower numbers first.
    for (const auto &e : kEntidades) {
        if (e.empresa > 2)
            break;
        // Restarts for each entity but runs on across the months, unlike IE, which starts again at
        // 1 every month.
        int seq = 0;
        for (int mes = 1; mes <= 3; ++mes) {
            const int lancamentos = r.Between(25, 40);
            for (int ie = 1; ie <= lancamentos; ++ie) {
                // Day 28 is the upper limit so that the date is valid in February of any year.
                // Days are drawn independently, so IE order is not date order.
                const QDate data(ano, mes, r.Between(1, 28));
                const QString evento = QString::fromLatin1(r.Of(kEventos));
                // Drawn once per entry, outside the loop over the two sides, so the debit and
                // credit lines share the same key.
                const QString chave = QStringLiteral("%1-%2").arg(evento).arg(r.Digits(5));
                // the main entity's journal is numbered; the council's March is left to the correction
                const bool numerado = mes < 3 || e.empresa == kEntidadePrincipal;
                // Advances once per entry, not per line: both lines carry the same number,
                // starting at 1. An entry left unnumbered does not consume one and gets a null
                // SEQ_SAGRES.
                if (numerado)
                    ++seq;
                // A debit and a credit line per entry.
                for (int lado = 0; lado < 2; ++lado) {
                    const Currency valor = Amount(r, 50, 20000);
                    // Side 0 is the debit on 111111 and side 1 the credit on 218810; the opposite
                    // column is written as zero, not null.
                    Insert(c, "CONDIA_TCE",
                           {{"PK_CONDIA_TCE", NewPk(c)},
                            {"UG", e.empresa},
                            {"IE", ie},
                            {"DATAE", data},
                            {"BALCO", lado == 0 ? QStringLiteral("111111") : QStringLiteral("218810")},
                            {"DEBIT", lado == 0 ? Cur(valor) : Cur(Currency())},
                            {"CREDI", lado == 1 ? Cur(valor) : Cur(Currency())},
                            {"EVENTO", evento},
                            {"CHAVE", chave},
                            {"DISCRI", QStringLiteral("Lançamento %1 de %2/%3").arg(ie).arg(mes).arg(ano)},
                            {"SEQ_SAGRES", numerado ? QVariant(seq) : QVariant()}});
                }
            }
        }
    }
    FillLivrosRegistros(c, ano);
}

} // namespace demo
