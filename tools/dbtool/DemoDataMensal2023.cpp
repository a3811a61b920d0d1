/*
 * Adds the bookkeeping rows of one exercise on top of demo data that is already there. The rows
 * hang on accounts 7001 and 7002 and continue the cash journal's numbering, so both accounts and
 * the journal must be filled first. Parent rows go in before the rows that carry their keys:
 * group, link and detail, then transfer and journal movements. One helper opens a bank account
 * with a single detail and is also open to other callers; the main routine uses it for two new
 * accounts, then writes the matching ledger entries as balanced pairs.
 */
#include "DemoDataMensal2023.h"
#include "DemoComum.h"

namespace demo {

namespace {

// Finds a detail's key by account and detail number within the demo's DB. A null result turns into
// 0 in the conversion, so the caller must ask for a detail that exists.
qint64 Detalhe(TFDConnection &c, const char *conta, int contad) {
    return c
        .ExecSQLScalar(QStringLiteral("SELECT PK_DESCON_DETALHE FROM DESCON_DETALHE WHERE CONTA = :C AND "
                                      "CONTAD = :D AND DB = :DB"),
                       {{"C", QLatin1String(conta)}, {"D", contad}, {"DB", kDb}})
        .toLongLong();
}

} // namespace

// Writes the account and its detail but no journal row: the opening balance stands only in
// SALDOINICIAL, and a caller that wants it in the journal too must add the movement itself.
// Account 7001 must exist, since the unit is copied from it.
qint64 ContaComDetalhe(TFDConnection &c, int ano, const TContaDemo &k, const char *detalhe, const char *saldo) {
    const QVariant pkUnidade = c.ExecSQLScalar(
        QStringLiteral("SELECT FK_TABUNIDADE FROM DESCON WHERE CONTA = '7001' AND DB = :DB"), {{"DB", kDb}});
    const QVariant codlo = c.ExecSQLScalar(
        QStringLiteral("SELECT CODLOCC FROM DESCON WHERE CONTA = '7001' AND DB = :DB"), {{"DB", kDb}});
    const qint64 pk = NewPk(c);
    // CONTA is the demo's own number for the account and CONTA_XML the bank's: the first account
    // below has "7005" in one and "66666" in the other. Its check digit goes apart in
    // DV_CONTA_XML, while the agency is the same text in both columns.
    Insert(c, "DESCON",
           {{"PK_DESCON", pk},
            {"CONTA", QLatin1String(k.conta)},
            {"EMPRESA", kEntidadePrincipal},
            {"CODLOCC", codlo},
            {"FK_TABUNIDADE", pkUnidade},
            {"BANCO", QLatin1String(k.banco)},
            {"AGENCIA", QLatin1String(k.agencia)},
            {"AGENCIA_XML", QLatin1String(k.agencia)},
            {"CONTA_XML", QLatin1String(k.numero)},
            {"DV_CONTA_XML", QLatin1String(k.dv)},
            {"BALCO", QLatin1String(k.balco)},
            {"DTLAN", QDate(ano, 1, 1)}});
    const qint64 det = NewPk(c);
    // CONTA and CONTAD repeat the account and detail number beside the FK_DESCON key, because
    // journal rows and the lookup above work with that pair.
    Insert(c, "DESCON_DETALHE",
           {{"PK_DESCON_DETALHE", det},
            {"FK_DESCON", pk},
            {"CONTA", QLatin1String(k.conta)},
            {"CONTAD", 1},
            {"CONTADNUM", 1},
            {"DESCRICAO", QStringLiteral("Conta %1 fonte 1").arg(QLatin1String(k.conta))},
            {"BALCO_TCE", QLatin1String(k.balco)},
            {"DETALHE_TCE", QLatin1String(detalhe)},
            {"SALDOINICIAL", Cur(Reais(saldo))},
            {"FONGRUPO", "1"},
            {"FONCODIGO", "500"},
            {"VINGRUPO", "00"}});
    return det;
}

void FillContabilMensal2023(TFDConnection &c, int ano) {
    const int emp = kEntidadePrincipal;
    // the debt taken in March is updated in the same month by a movement of kind 5
    Insert(c, "DIVIDA_PARCELA_MOV",
           {{"PKDIVPARC", 2}, {"TIPO_LAN", 5}, {"DTLAN", QDate(ano, 3, 28)}, {"VALOR", Cur(Reais("100.00"))}});

    // The highest REG is read once and counted up in memory by the lambda below; on an empty
    // journal the null becomes 0 and numbering starts at 1. With a maximum of 40, the eight
    // movements written here take 41 to 48, so nothing else may insert into ORDCAI between them.
    int reg =
        c.ExecSQLScalar(QStringLiteral("SELECT MAX(REG) FROM ORDCAI WHERE DB = :DB"), {{"DB", kDb}}).toInt();
    // CREDI is money entering the detail and DEBIT money leaving it, as the two sides of the
    // transfer below show. The default for `transf` is a null that still has an integer type, so a
    // movement without a transfer stores NULL in the key column, not 0.
    auto movimento = [&](qint64 detalhe, const char *conta, int contad, const QDate &data, const char *credi,
                         const char *debit,
                         const QVariant &transf = QVariant(QMetaType(QMetaType::LongLong))) {
        Insert(c, "ORDCAI",
               {{"REG", ++reg},
                {"FK_DESCON_DETALHE", detalhe},
                {"FK_TRANSFERENCIA", transf},
                {"CONTA", QLatin1String(conta)},
                {"CONTAD", contad},
                {"DTLAN", data},
                {"CREDI", Cur(Reais(credi))},
                {"DEBIT", Cur(Reais(debit))},
                {"NOME", QStringLiteral("Movimento")}});
    };
    // a second agreement's group on account 7002: an empty movement in February, its money in March
    const qint64 pkGrupo = NewPk(c), pkVinculo = NewPk(c), pkDetalheGrupo = NewPk(c);
    const QString convenio = QStringLiteral("Convênio Federal de Transporte Escolar");
    // The group comes first, then its link, then the detail, since each later row carries the key
    // drawn for an earlier one.
    Insert(c, "VINGRUPO",
           {{"PK_VINGRUPO", pkGrupo}, {"VINGRUPO", "502"}, {"VINGRUPONOME", convenio}, {"ENVIADO_TCE", "N"}});
    Insert(c, "VINCODIGO",
           {{"PK_VINCODIGO", pkVinculo},
            {"FK_VINGRUPO", pkGrupo},
            {"VINGRUPO", "502"},
            {"VINCODIGO", "000001"},
            {"VINCODIGONOME", convenio},
            {"PADRAO", "N"}});
    // This detail joins an account that already exists, so it is inserted directly:
    // ContaComDetalhe would open a new account and number its detail 1.
    Insert(c, "DESCON_DETALHE",
           {{"PK_DESCON_DETALHE", pkDetalheGrupo},
            {"FK_DESCON",
             c.ExecSQLScalar(QStringLiteral("SELECT PK_DESCON FROM DESCON WHERE CONTA = '7002' AND DB = :DB"),
                             {{"DB", kDb}})},
            {"CONTA", "7002"},
            {"CONTAD", 2},
            {"CONTADNUM", 2},
            {"DESCRICAO", QStringLiteral("Conta 7002 fonte 2")},
            {"BALCO_TCE", "111120102"},
            {"SALDOINICIAL", Cur(Reais("0.00"))},
            {"FONGRUPO", "1"},
            {"FONCODIGO", "502"},
            {"VINGRUPO", "502"},
            {"FK_VINCODIGO", pkVinculo}});
    movimento(pkDetalheGrupo, "7002", 2, QDate(ano, 2, 14), "0.00", "0.00");
    movimento(pkDetalheGrupo, "7002", 2, QDate(ano, 3, 17), "300.00", "0.00");

    // a third detail of account 7001 on the court account and source of its first, closed on 20 March
    // after a transfer into it
    const QVariant pkConta = c.ExecSQLScalar(
        QStringLiteral("SELECT PK_DESCON FROM DESCON WHERE CONTA = '7001' AND DB = :DB"), {{"DB", kDb}});
    const qint64 fechado = NewPk(c);
    // The closing date, 20 March, falls after the transfer of 6 March, so the movement into this
    // detail is dated while it is still open. Moving either date must keep that order.
    Insert(c, "DESCON_DETALHE",
           {{"PK_DESCON_DETALHE", fechado},
            {"FK_DESCON", pkConta},
            {"CONTA", "7001"},
            {"CONTAD", 3},
            {"CONTADNUM", 3},
            {"DESCRICAO", QStringLiteral("Conta 7001 fonte 3 (encerrada)")},
            {"BALCO_TCE", "111120101"},
            {"SALDOINICIAL", Cur(Reais("0.00"))},
            {"DATA_ENCERRA", QDate(ano, 3, 20)},
            {"FONGRUPO", "1"},
            {"FONCODIGO", "500"},
            {"VINGRUPO", "00"}});
    const qint64 pkTransf = NewPk(c);
    // The next number after the highest in use; COALESCE makes it 1 when the table has no transfer
    // yet.
    const int ntransf =
        c.ExecSQLScalar(
             QStringLiteral("SELECT COALESCE(MAX(NTRANSF), 0) + 1 FROM TRANSFERENCIA WHERE DB = :DB"),
             {{"DB", kDb}})
            .toInt();
    const qint64 origem = Detalhe(c, "7001", 1);
    // Both ends are kept twice, as account and detail numbers and as detail keys, so the two forms
    // must name the same details: 7001/1 is `origem` and 7001/3 is `fechado`. The row goes in
    // before the movements that carry its key.
    Insert(c, "TRANSFERENCIA",
           {{"PK_TRANSFERENCIA", pkTransf},
            {"NTRANSF", ntransf},
            {"DTLAN", QDate(ano, 3, 6)},
            {"VALOR", Cur(Reais("200.00"))},
            {"CONTAORIGEM", "7001"},
            {"CONTADORIGEM", 1},
            {"CONTADESTINO", "7001"},
            {"CONTADDESTINO", 3},
            {"FK_FK_TRANSFERENCIA_CONTADORIG", origem},
            {"FK_FK_TRANSFERENCIA_CONTADDEST", fechado}});
    // The two movements share the transfer's key and cancel out: 200.00 leaves detail 1 and 200.00
    // enters detail 3, so account 7001 as a whole keeps its balance.
    movimento(origem, "7001", 1, QDate(ano, 3, 6), "0.00", "200.00", pkTransf);
    movimento(fechado, "7001", 3, QDate(ano, 3, 6), "200.00", "0.00", pkTransf);

    // an investment of list 05 without court detail and a linked deposit, each moved in March
    const struct {
        TContaDemo conta;
        const char *titulo;
    } contas[] = {
        {{"7005", "001", "0012", "66666", "2", "114410102"}, "Aplicação Financeira - Fundo de Renda Fixa"},
        {{"7006", "104", "0345", "77777", "3", "114419901"}, "Depósitos Vinculados - Convênios"}};
    for (const auto &[k, titulo] : contas) {
        const qint64 det = ContaComDetalhe(c, ano, k, "", "5000.00");
        // The 5000.00 already given as the detail's opening balance is also entered as a movement
        // of 1 January, so the two amounts must be changed together.
        movimento(det, k.conta, 1, QDate(ano, 1, 1), "5000.00", "0.00");
        // This amount and date match the 750.00 bank entries of 14 March written further down for
        // 7005 and 7006; a change here has to be made there as well.
        movimento(det, k.conta, 1, QDate(ano, 3, 14), "750.00", "0.00");
        // The ledger account is added only where the plan lacks it, so a row put there earlier is
        // kept and not doubled.
        if (c.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM CONPLA_TCE WHERE BALCO = :B AND DB = :DB"),
                            {{"B", QLatin1String(k.balco)}, {"DB", kDb}})
                .toInt() == 0)
            Insert(c, "CONPLA_TCE",
                   {{"BALCO", QLatin1String(k.balco)},
                    {"TITCO", QString::fromUtf8(titulo)},
                    {"TIPO", "A"},
                    {"D_C", "D"},
                    {"IDENTIFICADOR_SUP_FINAN", "F"}});
    }

    if (c.ExecSQLScalar(
             QStringLiteral("SELECT COUNT(*) FROM CONPLA_TCE WHERE BALCO = '111110101' AND DB = :DB"),
             {{"DB", kDb}})
            .toInt() == 0)
        Insert(c, "CONPLA_TCE",
               {{"BALCO", "111110101"},
                {"TITCO", QStringLiteral("Caixa")},
                {"TIPO", "A"},
                {"D_C", "D"},
                {"IDENTIFICADOR_SUP_FINAN", "F"}});
    // bank entries (type "14") of March into the investment, the linked deposit and the cash account;
    // each line also keeps the bank columns of its account, as the journal does
    struct TBancoLinha {
        const char *banco, *agencia, *conta, *dv, *tipo;
    };
    const struct {
        const char *debito, *conta;
        const char *valor;
        TBancoLinha banco;
    } entradas[] = {{"114410102", "7005", "750.00", {"001", "0012", "66666", "2", "01"}},
                    {"114419901", "7006", "750.00", {"104", "0345", "77777", "3", "01"}},
                    {"111110101", "7003", "80.00", {"999", "9999", "999999999999", "9", "03"}}};
    // The credit side's bank columns are typed here, not read from the account's row, so they do
    // not follow a change to account 7001.
    const TBancoLinha daConta7001{"001", "12", "45678", "9", "01"};
    int seq = 500900;
    for (const auto &e : entradas) {
        // The number goes up once per entry, not per line, so both lines of an entry share it: the
        // three entries take 500901, 500902 and 500903.
        ++seq;
        // Side 0 debits the receiving account and side 1 credits 111120101 of account 7001 with
        // the same value. For the first entry that is 750.00 debited to 114410102 and 750.00
        // credited to 111120101, with 0.00 in each line's other column, so every entry balances.
        for (int lado = 0; lado < 2; ++lado) {
            const TBancoLinha &b = lado == 0 ? e.banco : daConta7001;
            Insert(c, "CONDIA_TCE",
                   {{"PK_CONDIA_TCE", NewPk(c)},
                    {"UG", emp},
                    {"IE", 5},
                    {"DATAE", QDate(ano, 3, 14)},
                    {"BALCO", QLatin1String(lado == 0 ? e.debito : "111120101")},
                    {"DEBIT", lado == 0 ? Cur(Reais(e.valor)) : Cur(Reais("0.00"))},
                    {"CREDI", lado == 1 ? Cur(Reais(e.valor)) : Cur(Reais("0.00"))},
                    {"SEQ_SAGRES", seq},
                    {"EVTCE", "14"},
                    {"HISTOTCE", "01"},
                    {"UO", "11"},
                    {"CONTA", QLatin1String(lado == 0 ? e.conta : "7001")},
                    {"CONTAD", 1},
                    {"BANCO", QLatin1String(b.banco)},
                    {"AGENCIA", QLatin1String(b.agencia)},
                    {"CONTA_XML", QLatin1String(b.conta)},
                    {"DVCONTA_XML", QLatin1String(b.dv)},
                    {"CONTA_TIPO", QLatin1String(b.tipo)},
                    {"DISCRI", QStringLiteral("Aplicação na conta %1").arg(QLatin1String(e.conta))}});
        }
    }
}

} // namespace demo
