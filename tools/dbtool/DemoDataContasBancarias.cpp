/*
 * Fills the bank side of the demo: accounts and their details per source, revenue and extra-budget
 * sheets, collections, payments, the cash journal and transfers. Rows are tied through generated
 * keys kept in maps, by account number and by "account/detail", so accounts come first and details
 * before anything that moves money. Local helpers write one row each and share running counters,
 * which makes the order of the calls part of the data. Collections and payments do not reach the
 * cash journal by themselves; only transfers write their own two journal rows.
 * FillContabilContasBancarias2021 goes on from the finished data, reading account 7001 and the
 * highest numbers in use.
 */
#include "DemoComum.h"

namespace demo {

namespace {

// Number bases of this data: revenue sheets from 7001, extra-budget sheets from 7501, commitments
// from 70001, receipts and journal rows from 700001. The March ledger entries name sheets 7501 and
// 7502 as literals, so another kExtraBanco would break that tie.
constexpr int kFicha = 7000, kExtraBanco = 7500, kPkempBanco = 70000, kNlancBanco = 700000,
              kRegBanco = 700000;

// Amounts are written as decimal text in the tables and calls, and become currency values only
// here.
QVariant Valor(const char *v) {
    return Cur(Reais(v));
}

} // namespace

// The city hall's bank accounts in March: collections on two accounts and two sources, a deduction, a
// reversed collection, extra-budget receipts and payments (one tied to a commitment), a transfer to the
// chamber, annulments, cash, bank and investment accounts with January opening balances, and transfers
// between accounts and between the sources of one account. The court columns are left for the
// generator's repair to fill (only the agency is typed short).
void FillContabilContasBancarias(TFDConnection &c, int ano) {
    const int emp = kEntidadePrincipal;
    const QString unidade = QStringLiteral("0200201"); // court unit 11
    // Date of the account registers and of the opening balances in the journal.
    const QDate inicio(ano, 1, 1);

    // accounts: register row and one detail per source
    struct TDetalhe {
        // Account and detail number together identify a row; joined as "7001/1" they are the key
        // under which its primary key is found later.
        const char *conta;
        int contad;
        const char *balco, *fongrupo, *foncodigo, *vingrupo, *saldo;
    };
    const struct {
        const char *conta, *banco, *agencia, *numero, *dv, *balco;
    } contas[] = {{"7001", "001", "12", "45678", "9", "111120101"},
                  {"7002", "104", "0345", "98765", "0", "111120102"},
                  {"7003", "000", "0000", "0", "0", "111110101"},
                  {"7004", "001", "12", "55555", "1", "114410101"}};
    // Account 7001 has two details on one ledger account but with different sources, which lets
    // money move between sources inside it. Each account here must also be in the table above: an
    // unknown one would get 0 as its FK_DESCON.
    const TDetalhe detalhes[] = {{"7001", 1, "111120101", "1", "500", "00", "1500.00"},
                                 {"7001", 2, "111120101", "1", "869", "000", "800.00"},
                                 {"7002", 1, "111120102", "1", "501", "501", "2500.00"},
                                 {"7003", 1, "111110101", "1", "500", "00", "150.00"},
                                 {"7004", 1, "114410101", "1", "500", "00", "10000.00"}};
    // The unit must already exist; a query result without a value converts to 0 and every account
    // would carry that as its unit key.
    const qint64 pkUnidade =
        c.ExecSQLScalar(QStringLiteral("SELECT PK_TABUNIDADE FROM TABUNIDADE WHERE CODLO = :U AND DB = :DB"),
                        {{"U", unidade}, {"DB", kDb}})
            .toLongLong();
    // Filled while the rows are inserted and read by the later ones. A lookup with a key never
    // inserted returns 0 without complaint, so a mistyped account or detail shows up only as a
    // wrong foreign key.
    QHash<QString, qint64> pkConta;
    QHash<QString, qint64> pkDetalhe;
    for (const auto &k : contas) {
        const qint64 pk = NewPk(c);
        pkConta.insert(QLatin1String(k.conta), pk);
        Insert(c, "DESCON",
               {{"PK_DESCON", pk},
                {"CONTA", QLatin1String(k.conta)},
                {"EMPRESA", emp},
                {"CODLOCC", unidade},
                {"FK_TABUNIDADE", pkUnidade},
                {"BANCO", QLatin1String(k.banco)},
                {"AGENCIA", QLatin1String(k.agencia)},
                {"AGENCIA_XML", QLatin1String(k.agencia)},
                {"CONTA_XML", QLatin1String(k.numero)},
                {"DV_CONTA_XML", QLatin1String(k.dv)},
                {"BALCO", QLatin1String(k.balco)},
                {"DTLAN", inicio}});
    }
    // a binding group of its own (an agreement's money, group 500 on): its account moves in March
    const qint64 pkGrupoConvenio = NewPk(c), pkVinculoConvenio = NewPk(c);
    // Group before code, and both before the details, since each row stores the key of the one
    // above it.
    Insert(c, "VINGRUPO",
           {{"PK_VINGRUPO", pkGrupoConvenio},
            {"VINGRUPO", "501"},
            {"VINGRUPONOME", QStringLiteral("Convênio Estadual de Saneamento")},
            {"ENVIADO_TCE", "N"}});
    Insert(c, "VINCODIGO",
           {{"PK_VINCODIGO", pkVinculoConvenio},
            {"FK_VINGRUPO", pkGrupoConvenio},
            {"VINGRUPO", "501"},
            {"VINCODIGO", "000001"},
            {"VINCODIGONOME", QStringLiteral("Convênio Estadual de Saneamento")},
            {"PADRAO", "N"}});
    for (const auto &d : detalhes) {
        const qint64 pk = NewPk(c);
        // Compares the characters; a plain == would compare pointers. Only detail 7002/1 has group
        // "501", so it alone gets the agreement's key and the others a null typed as LongLong.
        const bool convenio = qstrcmp(d.vingrupo, "501") == 0;
        pkDetalhe.insert(QStringLiteral("%1/%2").arg(QLatin1String(d.conta)).arg(d.contad), pk);
        Insert(c, "DESCON_DETALHE",
               {{"PK_DESCON_DETALHE", pk},
                {"FK_DESCON", pkConta.value(QLatin1String(d.conta))},
                {"CONTA", QLatin1String(d.conta)},
                {"CONTAD", d.contad},
                {"CONTADNUM", d.contad},
                {"DESCRICAO", QStringLiteral("Conta %1 fonte %2").arg(QLatin1String(d.conta)).arg(d.contad)},
                {"BALCO_TCE", QLatin1String(d.balco)},
                {"SALDOINICIAL", Valor(d.saldo)},
                {"FONGRUPO", QLatin1String(d.fongrupo)},
                {"FONCODIGO", QLatin1String(d.foncodigo)},
                {"VINGRUPO", QLatin1String(d.vingrupo)},
                {"FK_VINCODIGO", convenio ? QVariant(pkVinculoConvenio) : QVariant(QMetaType(QMetaType::LongLong))}});
    }

    // revenue lines: an ordinary one and a deduction of it, under both name columns
    const QString iptu = QStringLiteral("Imposto sobre a Propriedade Predial e Territorial Urbana");
    // CODRE_ORIGEM leads from this line to 1112500100, the general one. The deduction's code is
    // this one with a 9 in front, 91112500101, and the COD_TCE further down has 95 in front.
    Insert(c, "RECTAB",
           {{"CODRE", "1112500101"},
            {"NOMRE", QStringLiteral("IPTU - Principal")},
            {"NOMREC", QStringLiteral("IPTU - Principal")},
            {"TIPO", "A"},
            {"CODRE_ORIGEM", "1112500100"}});
    Insert(c, "RECTAB", {{"CODRE", "1112500100"}, {"NOMRE", iptu}, {"NOMREC", iptu}, {"TIPO", "A"}});
    Insert(c, "RECTAB",
           {{"CODRE", "91112500101"},
            {"NOMRE", QStringLiteral("Dedução do IPTU")},
            {"NOMREC", QStringLiteral("Dedução do IPTU")},
            {"TIPO", "A"}});
    const int fichaIptu = kFicha + 1, fichaDeducao = kFicha + 2;
    Insert(c, "RECDIS",
           {{"PK_RECDIS", NewPk(c)},
            {"FICHA", fichaIptu},
            {"CODRE", "1112500101"},
            {"EMPRESA", emp},
            {"EXTRA", "N"},
            {"TOTOR", Valor("25000.00")},
            {"CODLOREC", unidade},
            {"FONGRUPO", "1"},
            {"FONCODIGO", "500"},
            {"VINGRUPO", "00"}});
    // The deduction sheet has no budget and no source columns, unlike the sheet of the tax itself.
    Insert(c, "RECDIS",
           {{"PK_RECDIS", NewPk(c)},
            {"FICHA", fichaDeducao},
            {"CODRE", "91112500101"},
            {"EMPRESA", emp},
            {"EXTRA", "N"},
            {"TOTOR", Valor("0")},
            {"CODLOREC", unidade}});
    // Sheet 7003 joins the tax code to its deduction code; the deducted collection below points at
    // it through FICHADEDUZ.
    Insert(c, "RECORC_DEDUCOES",
           {{"FICHA", kFicha + 3},
            {"CODRE", "1112500101"},
            {"CODRE_REF", "91112500101"},
            {"VALOR", Valor("1000.00")},
            {"COD_TCE", "951112500101"},
            {"NOMRE_TCE", QStringLiteral("Dedução de IPTU - Descontos Concedidos")},
            {"MODULO", "O"}});
    Insert(c, "RECALP",
           {{"NLANC", 1}, {"FICHA", fichaIptu}, {"DTLAN", QDate(ano, 2, 15)}, {"VALOR", Valor("3000.00")}});
    // Captured by reference, so receipts are numbered in call order and a call placed earlier
    // renumbers those after it.
    int nlanc = kNlancBanco;
    // Writes one RECEIT row and returns its number. The detail's key is found from account and
    // detail number, so the two ways of naming the detail agree in the row.
    auto coleta = [&](int ficha, const QDate &data, const char *conta, int contad, const char *valor,
                      const QVariantMap &extra = {}) {
        QVariantMap r{{"NLANC", ++nlanc},
                      {"FICHA", ficha},
                      {"DTLAN", data},
                      {"VAREC", Valor(valor)},
                      {"CONTA", QLatin1String(conta)},
                      {"CONTAD", contad},
                      {"FK_DESCON_DETALHE",
                       pkDetalhe.value(QStringLiteral("%1/%2").arg(QLatin1String(conta)).arg(contad))}};
        // Applied last, so an extra column could also replace one of the common ones.
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            r.insert(it.key(), it.value());
        Insert(c, "RECEIT", r);
        return nlanc;
    };
    // The February receipt lies before the month. The March ones on this sheet add up to 5300.40 +
    // 1250.00 + 2100.10 - 300.00 = 8350.50, and the deduction of 150.00 brings them to 8200.50.
    coleta(fichaIptu, QDate(ano, 2, 10), "7001", 1, "4200.00");
    coleta(fichaIptu, QDate(ano, 3, 5), "7001", 1, "5300.40");
    coleta(fichaIptu, QDate(ano, 3, 6), "7001", 2, "1250.00");
    coleta(fichaIptu, QDate(ano, 3, 9), "7002", 1, "2100.10");
    coleta(fichaIptu, QDate(ano, 3, 18), "7001", 1, "-300.00"); // a reversed collection
    coleta(fichaDeducao, QDate(ano, 3, 12), "7001", 1, "-150.00", {{"FICHADEDUZ", kFicha + 3}});

    // extra-budget: withholdings (receipts and payments) and transfers to the chamber
    const struct {
        // The last three fields are variants so that a sheet can leave them out; the transfer
        // sheet does.
        int extra;
        const char *balco, *descricao;
        QVariant tipo, subtipo, seq;
    } extras[] = {{kExtraBanco + 1, "218810", "Consignações - INSS", 1, 2, QStringLiteral("001")},
                  {kExtraBanco + 2, "323710", "Transferências Financeiras Concedidas", QVariant(), QVariant(),
                   QVariant()}};
    for (const auto &x : extras) {
        // An omitted value is replaced by a null that still carries the column's type, not by an
        // untyped variant.
        Insert(c, "EXTRA",
               {{"PK_EXTRA", NewPk(c)},
                {"EMPRESA", emp},
                {"EXTRA", x.extra},
                {"CODLO_EX", unidade},
                {"BALCO", QLatin1String(x.balco)},
                {"DESCRICAO", QString::fromUtf8(x.descricao)},
                {"TIPO_TCE", x.tipo.isValid() ? x.tipo : QVariant(QMetaType(QMetaType::Int))},
                {"SUBTIPO_TCE", x.subtipo.isValid() ? x.subtipo : QVariant(QMetaType(QMetaType::Int))},
                {"SEQ_TCE", x.seq.isValid() ? x.seq : QVariant(QMetaType(QMetaType::QString))}});
        // The same number is entered as a revenue sheet here and as an expense sheet below,
        // because receipts and payments of an extra-budget sheet both refer to it. The ledger code
        // is filled to nine digits: "218810" becomes "218810000".
        Insert(c, "RECDIS",
               {{"PK_RECDIS", NewPk(c)},
                {"FICHA", x.extra},
                {"EMPRESA", emp},
                {"EXTRA", "S"},
                {"FICHA_EXTRA", x.extra},
                {"BALCO", QLatin1String(x.balco) + QStringLiteral("000")}});
        Insert(c, "DESDIS",
               {{"PK_DESDIS", NewPk(c)},
                {"FICHA", x.extra},
                {"EMPRESA", emp},
                {"EXTRA", "S"},
                {"FICHA_EXTRA", x.extra},
                {"BALCO", QLatin1String(x.balco) + QStringLiteral("000")},
                {"CODLO", unidade}});
    }
    // The transfer from the city hall to entity 2; commitment 70002 names it by this number.
    Insert(c, "TRANSFENTIDADE", {{"TRANSFENTIDADE", 7001}, {"ENTIDADEORIGEM", emp}, {"ENTIDADEDESTINO", 2}});
    coleta(kExtraBanco + 1, QDate(ano, 3, 10), "7001", 1, "820.00");
    // The map is built before the call raises the counter, so NLANC_ANULA is the number of the
    // 820.00 receipt just written: 700008 annuls 700007. A collection placed between the two calls
    // would be annulled instead.
    coleta(kExtraBanco + 1, QDate(ano, 3, 10), "7001", 1, "-20.00", {{"NLANC_ANULA", nlanc}});
    // Refers to commitment 70001, which is inserted further down; the tie holds because both use
    // the same constant and offset.
    coleta(kExtraBanco + 1, QDate(ano, 3, 11), "7001", 1, "95.00", {{"PKEMP", kPkempBanco + 1}});
    // Shared by the payments across commitments, so it does not start again for each one.
    int seq = 0;
    // The value is zero because these commitments only carry extra-budget payments; the money is
    // in RATEIO_PAGAMENTO. The last argument is null when no entity transfer is involved.
    auto empenho = [&](int pkemp, int ficha, const QVariant &transf) {
        Insert(c, "DESPES",
               {{"PK_DESPES", NewPk(c)},
                {"PKEMP", pkemp},
                {"FICHA", ficha},
                {"NEMPG", pkemp},
                {"DATAE", QDate(ano, 3, 2)},
                {"VADEM", Valor("0")},
                {"TPEM", "EX"},
                {"TRANSFENTIDADE", transf}});
    };
    auto pagamento = [&](int pkemp, const QDate &data, const char *conta, int contad, const char *valor) {
        // Pairs in braces are evaluated left to right, so ORDPG raises the counter and ORDPGSEQ
        // then reads the new value: the first payment gets 70001 and 1. Swapping the two pairs
        // would leave ORDPGSEQ one behind.
        Insert(c, "RATEIO_PAGAMENTO",
               {{"PK_RATEIO_PAGAMENTO", NewPk(c)},
                {"ORDPG", kPkempBanco + (++seq)},
                {"ORDPGSEQ", seq},
                {"EMPRESA", emp},
                {"PKEMP", pkemp},
                {"NUMSUB", 1},
                {"DTLAN", data},
                {"VALOR", Valor(valor)},
                {"CONTA", QLatin1String(conta)},
                {"CONTAD", contad}});
    };
    empenho(kPkempBanco + 1, kExtraBanco + 1, QVariant(QMetaType(QMetaType::Int)));
    empenho(kPkempBanco + 2, kExtraBanco + 2, 7001);
    // The second row takes part of the first back, leaving 600.00 paid on commitment 70001.
    pagamento(kPkempBanco + 1, QDate(ano, 3, 20), "7001", 1, "640.00");
    pagamento(kPkempBanco + 1, QDate(ano, 3, 25), "7001", 1, "-40.00");
    pagamento(kPkempBanco + 2, QDate(ano, 3, 15), "7002", 1, "3000.00");

    // the cash and bank journal: opening balances, the month's movements, transfers
    int reg = kRegBanco;
    // Money in goes in the credit argument and money out in the debit one, credit first; swapping
    // them turns a receipt into a payment. Without a transfer the key is a typed null.
    auto movimento = [&](const char *conta, int contad, const QDate &data, const char *credi,
                         const char *debit,
                         const QVariant &transf = QVariant(QMetaType(QMetaType::LongLong))) {
        Insert(c, "ORDCAI",
               {{"REG", ++reg},
                {"FK_DESCON_DETALHE",
                 pkDetalhe.value(QStringLiteral("%1/%2").arg(QLatin1String(conta)).arg(contad))},
                {"FK_TRANSFERENCIA", transf},
                {"CONTA", QLatin1String(conta)},
                {"CONTAD", contad},
                {"DTLAN", data},
                {"CREDI", Valor(credi)},
                {"DEBIT", Valor(debit)},
                {"NOME", QStringLiteral("Movimento")}});
    };
    // Uses the same text as SALDOINICIAL, so register and journal open with equal balances. These
    // rows take REG 700001 to 700005.
    for (const auto &d : detalhes)
        movimento(d.conta, d.contad, inicio, d.saldo, "0");
    // Typed by hand, not derived from the receipts and payments above, so an amount changed there
    // must be changed here as well. Detail 7001/1 opens with 1500.00 and, after these rows and the
    // transfers, ends March at 8360.40.
    movimento("7001", 1, QDate(ano, 2, 10), "4200.00", "0");
    movimento("7001", 1, QDate(ano, 3, 5), "5300.40", "0");
    movimento("7001", 2, QDate(ano, 3, 6), "1250.00", "0");
    movimento("7002", 1, QDate(ano, 3, 9), "2100.10", "0");
    // The reversal stays in the credit column as a negative amount instead of becoming a debit.
    movimento("7001", 1, QDate(ano, 3, 18), "-300.00", "0");
    movimento("7001", 1, QDate(ano, 3, 20), "0", "640.00");
    movimento("7002", 1, QDate(ano, 3, 15), "0", "3000.00");
    movimento("7003", 1, QDate(ano, 3, 3), "80.00", "0");
    movimento("7004", 1, QDate(ano, 3, 31), "45.30", "0");
    // The third transfer stays inside account 7001 and only changes its source, from detail 1 to
    // detail 2.
    const struct {
        const char *origem;
        int contadOrigem;
        const char *destino;
        int contadDestino, dia;
        const char *valor;
    } transferencias[] = {{"7001", 1, "7002", 1, 16, "1000.00"},
                          {"7001", 1, "7002", 1, 23, "500.00"},
                          {"7001", 1, "7001", 2, 24, "200.00"}};
    // Transfers are numbered from 1 in table order, so the row of 16 March has to stay first for
    // the ledger entry that looks up the lowest number.
    int ntransf = 0;
    for (const auto &t : transferencias) {
        const qint64 pk = NewPk(c);
        Insert(
            c, "TRANSFERENCIA",
            {{"PK_TRANSFERENCIA", pk},
             {"NTRANSF", ++ntransf},
             {"DTLAN", QDate(ano, 3, t.dia)},
             {"VALOR", Valor(t.valor)},
             {"CONTAORIGEM", QLatin1String(t.origem)},
             {"CONTADORIGEM", t.contadOrigem},
             {"CONTADESTINO", QLatin1String(t.destino)},
             {"CONTADDESTINO", t.contadDestino},
             {"FK_FK_TRANSFERENCIA_CONTADORIG",
              pkDetalhe.value(QStringLiteral("%1/%2").arg(QLatin1String(t.origem)).arg(t.contadOrigem))},
             {"FK_FK_TRANSFERENCIA_CONTADDEST",
              pkDetalhe.value(QStringLiteral("%1/%2").arg(QLatin1String(t.destino)).arg(t.contadDestino))}});
        // Out of the origin as a debit and into the destination as a credit, both with the
        // transfer's key, so the pair cancels out over all accounts and can be traced to its row.
        movimento(t.origem, t.contadOrigem, QDate(ano, 3, t.dia), "0", t.valor, pk);
        movimento(t.destino, t.contadDestino, QDate(ano, 3, t.dia), t.valor, "0", pk);
    }
}

// What the 2021 bank files tell apart from the other years', once the exercise's accounts stand: an open
// account that never moves, one closed on 31 March after a movement of the month, and a transfer inside
// account 7001 from its detail 1 to a detail of the same source under another ledger account.
void FillContabilContasBancarias2021(TFDConnection &c, int ano) {
    // Stays a variant, so a null result is stored as null and not as 0.
    const QVariant pkUnidade =
        c.ExecSQLScalar(QStringLiteral("SELECT PK_TABUNIDADE FROM TABUNIDADE WHERE CODLO = '0200201' AND DB = :DB"),
                        {{"DB", kDb}});
    // Detail 1 of account 7001 must already exist: it is the origin of the transfer and the model
    // for the new detail.
    const qint64 pkDetalhe7001 =
        c.ExecSQLScalar(QStringLiteral("SELECT PK_DESCON_DETALHE FROM DESCON_DETALHE WHERE CONTA = '7001' AND "
                                       "CONTAD = 1 AND DB = :DB"),
                        {{"DB", kDb}})
            .toLongLong();
    const struct {
        // A null closing date means the account is open, as 7021 is; 7022 closes on the last day
        // of March.
        const char *conta, *numero, *dv;
        QVariant encerramento;
    } contas[] = {{"7021", "21021", "3", QVariant(QMetaType(QMetaType::QDate))}, {"7022", "22022", "4", QDate(ano, 3, 31)}};
    // Maps an account to the key of its single detail, so the account number is enough here.
    QHash<QString, qint64> detalhe;
    for (const auto &k : contas) {
        const qint64 pk = NewPk(c);
        Insert(c, "DESCON",
               {{"PK_DESCON", pk},
                {"CONTA", QLatin1String(k.conta)},
                {"EMPRESA", kEntidadePrincipal},
                {"CODLOCC", QStringLiteral("0200201")},
                {"FK_TABUNIDADE", pkUnidade},
                {"BANCO", "001"},
                {"AGENCIA", "12"},
                {"AGENCIA_XML", "12"},
                {"CONTA_XML", QLatin1String(k.numero)},
                {"DV_CONTA_XML", QLatin1String(k.dv)},
                {"BALCO", "111120103"},
                {"DTLAN", QDate(ano, 1, 1)},
                {"DATA_ENCERRA", k.encerramento}});
        // Drawn before the insert because the movement further down needs it again.
        detalhe.insert(QLatin1String(k.conta), NewPk(c));
        Insert(c, "DESCON_DETALHE",
               {{"PK_DESCON_DETALHE", detalhe.value(QLatin1String(k.conta))},
                {"FK_DESCON", pk},
                {"CONTA", QLatin1String(k.conta)},
                {"CONTAD", 1},
                {"CONTADNUM", 1},
                {"DESCRICAO", QStringLiteral("Conta %1 fonte 1").arg(QLatin1String(k.conta))},
                {"BALCO_TCE", "111120103"},
                {"SALDOINICIAL", Valor("0")},
                {"FONGRUPO", "1"},
                {"FONCODIGO", "500"},
                {"VINGRUPO", "00"}});
    }
    // detail 4 of account 7001: the source of detail 1 as it stands, another ledger account
    const qint64 pkDetalhe4 = NewPk(c);
    // The source columns are copied in SQL from the row as stored, so the new detail follows
    // detail 1 even where those columns were filled after its insert. The statement names DB
    // itself and takes it from the copied row. If :O matched no row, nothing would be inserted and
    // the transfer would point at a detail that does not exist.
    c.ExecSQL(QStringLiteral(
                  "INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, CONTA, CONTAD, CONTADNUM, DESCRICAO, "
                  "BALCO_TCE, SALDOINICIAL, FONINDUSO, FONGRUPO, FONCODIGO, VINGRUPO, FK_VINCODIGO) SELECT DB, :PK, "
                  "FK_DESCON, CONTA, 4, 4, :D, '111120111', 0, FONINDUSO, FONGRUPO, FONCODIGO, VINGRUPO, FK_VINCODIGO "
                  "FROM DESCON_DETALHE WHERE PK_DESCON_DETALHE = :O"),
              {{"PK", pkDetalhe4}, {"D", QStringLiteral("Conta 7001, aplicação automática")}, {"O", pkDetalhe7001}});
    const qint64 pkTransf = NewPk(c);
    // The number follows the highest in the table: 4 after the three transfers above, or 1 when
    // there are none, thanks to COALESCE.
    Insert(c, "TRANSFERENCIA",
           {{"PK_TRANSFERENCIA", pkTransf},
            {"NTRANSF", c.ExecSQLScalar(QStringLiteral("SELECT COALESCE(MAX(NTRANSF), 0) + 1 FROM TRANSFERENCIA")).toInt()},
            {"DTLAN", QDate(ano, 3, 26)},
            {"VALOR", Valor("75.00")},
            {"CONTAORIGEM", "7001"},
            {"CONTADORIGEM", 1},
            {"CONTADESTINO", "7001"},
            {"CONTADDESTINO", 4},
            {"FK_FK_TRANSFERENCIA_CONTADORIG", pkDetalhe7001},
            {"FK_FK_TRANSFERENCIA_CONTADDEST", pkDetalhe4}});
    // Goes on from the highest REG, since starting again at the base would repeat numbers. The
    // bank data writes 20 journal rows, up to 700020, so with nothing higher in the table the
    // first one here is 700021.
    int reg = c.ExecSQLScalar(QStringLiteral("SELECT COALESCE(MAX(REG), 0) FROM ORDCAI")).toInt();
    // Takes the detail's key directly, as detail 4 is not in the map, and only a day, since these
    // movements all fall in March.
    auto movimento = [&](qint64 pkDetalhe, const char *conta, int contad, int dia, const char *credi,
                         const char *debit, const QVariant &transf) {
        Insert(c, "ORDCAI",
               {{"REG", ++reg},
                {"FK_DESCON_DETALHE", pkDetalhe},
                {"FK_TRANSFERENCIA", transf},
                {"CONTA", QLatin1String(conta)},
                {"CONTAD", contad},
                {"DTLAN", QDate(ano, 3, dia)},
                {"CREDI", Valor(credi)},
                {"DEBIT", Valor(debit)},
                {"NOME", QStringLiteral("Movimento")}});
    };
    const QVariant semTransf(QMetaType(QMetaType::LongLong));
    // Account 7022 moves on 5 March, before its closing date. Account 7021 gets no row at all, not
    // even an opening one, which is what makes it the account that never moves.
    movimento(detalhe.value(QStringLiteral("7022")), "7022", 1, 5, "90.00", "0", semTransf);
    // The two sides of the 75.00 transfer share day, amount and key: out of detail 1, into detail
    // 4, so account 7001 as a whole is unchanged.
    movimento(pkDetalhe7001, "7001", 1, 26, "0", "75.00", pkTransf);
    movimento(pkDetalhe4, "7001", 4, 26, "75.00", "0", pkTransf);
}


} // namespace demo
