/*
 * Completes the chart in CONPLA_TCE and writes a double-entry March journal into CONDIA_TCE.
 * FillContabilLancamentos adds absent accounts, has Niveis work out the level columns of accounts
 * still without them, looks up keys of existing documents and then writes each entry as a debit
 * row and a credit row. The documents, such as the bank accounts, sheets and transfers, must be
 * filled beforehand, since the lookups only read them. The local maps of budget, commitment,
 * settlement and payment columns carry the ties from those documents into the entries.
 */
#include "DemoComum.h"

namespace demo {

namespace {

// Base of SEQ_SAGRES; the counter is raised before use, so the first entry is 500001.
constexpr int kSeqContabil = 500000;

// digits of the account code up to each level of the court chart
constexpr int kFimNivel[] = {1, 2, 3, 4, 5, 7, 9};

// The level columns N1..N7 of a nine-digit code: the code cut at each level up to its own, zero-filled.
QVariantList Niveis(const QString &balco) {
    // Counts the digits up to the last non-zero one, which tells how deep the account lies. It
    // stops at 1, so a code of zeros still has a first level.
    int significativos = int(balco.size());
    while (significativos > 1 && balco.at(significativos - 1) == u'0')
        --significativos;
    QVariantList n;
    bool chegou = false;
    // With "111120000", five digits are significant: N1 to N5 become 100000000, 110000000,
    // 111000000, 111100000 and 111120000, and N6 and N7 stay null. "213110101" uses all nine
    // digits and fills the seven levels.
    for (int fim : kFimNivel) {
        if (chegou)
            n << QVariant(QMetaType(QMetaType::QString));
        else
            n << balco.left(fim).leftJustified(9, u'0');
        // Set after the value is added, so the account's own level is filled and only the deeper
        // ones are null.
        chegou = chegou || fim >= significativos;
    }
    // Holds one value per level, null or not; the caller relies on that when it reads indexes 0 to
    // 6.
    return n;
}

} // namespace

// The court chart's summary and detail accounts that the March journal uses (with their levels, also
// given to the accounts the other parts added), and a journal of March for the city hall with an entry
// of every event type, each tied to the demo's documents: revenue, budget, commitments, settlements,
// extra-budget sheets, payment orders, a contract, a bank account and a transfer between accounts.
void FillContabilLancamentos(TFDConnection &c, int ano) {
    const struct {
        const char *balco, *titulo, *tipo, *dc, *isf;
    } contas[] = {
        {"100000000", "ATIVO", "S", "D", nullptr},
        {"110000000", "ATIVO CIRCULANTE", "S", "D", nullptr},
        {"111000000", "CAIXA E EQUIVALENTES DE CAIXA", "S", "D", "F"},
        {"111100000", "CAIXA E EQUIVALENTES DE CAIXA EM MOEDA NACIONAL", "S", "D", "F"},
        {"111120000", "BANCOS CONTA MOVIMENTO", "S", "D", "F"},
        {"111120100", "BANCOS CONTA MOVIMENTO - TESOURO", "S", "D", "F"},
        {"111120101", "Banco do Brasil - Movimento", "A", "D", "F"},
        {"111120102", "Caixa Econômica - Movimento", "A", "D", "F"},
        {"200000000", "PASSIVO E PATRIMÔNIO LÍQUIDO", "S", "C", nullptr},
        {"213110101", "Fornecedores e Contas a Pagar\r\nNacionais do Exercício", "A", "C", "X"},
        {"331110100", "Vencimentos e Salários", "A", "D", nullptr},
        {"411200000", "Impostos", "A", "C", nullptr},
        {"522110000", "Dotação Orçamentária Inicial", "A", "D", nullptr},
        {"621100000", "Receita a Realizar", "A", "D", nullptr},
        {"621200000", "Receita Realizada", "A", "C", nullptr},
        {"622110000", "Crédito Disponível", "A", "C", nullptr},
        {"622130100", "Crédito Empenhado a Liquidar", "A", "C", nullptr},
        {"622130300", "Crédito Empenhado Liquidado a Pagar", "A", "C", nullptr},
        {"622130400", "Crédito Empenhado Pago", "A", "C", nullptr},
        {"812110100", "Execução de Obrigações Contratuais", "A", "C", nullptr},
    };
    // An account already in the chart keeps its title and attributes; only absent codes are added,
    // so the list can overlap with what other parts inserted.
    for (const auto &k : contas)
        if (c.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM CONPLA_TCE WHERE BALCO = :B AND DB = :DB"),
                            {{"B", QLatin1String(k.balco)}, {"DB", kDb}})
                .toInt() == 0)
            Insert(c, "CONPLA_TCE",
                   {{"BALCO", QLatin1String(k.balco)},
                    {"TITCO", QString::fromUtf8(k.titulo)},
                    {"TIPO", QLatin1String(k.tipo)},
                    {"D_C", QLatin1String(k.dc)},
                    {"IDENTIFICADOR_SUP_FINAN",
                     k.isf ? QVariant(QLatin1String(k.isf)) : QVariant(QMetaType(QMetaType::QString))}});
    // The codes are gathered first and updated afterwards, so no row changes while the query over
    // the same table is being read. A null N1 marks an account without levels, which takes in the
    // ones just inserted.
    QStringList codigos;
    c.ForEachRow(
        QStringLiteral("SELECT BALCO FROM CONPLA_TCE WHERE DB = :DB AND N1 IS NULL"), {{"DB", kDb}},
        [](const QList<TDbColumn> &) {}, [&](QVector<QVariant> &r) { codigos << r[0].toString(); });
    for (const QString &b : codigos) {
        const QVariantList n = Niveis(b);
        QVariantMap p{{"B", b}, {"DB", kDb}};
        // List index 0 feeds N1 and index 6 feeds N7.
        for (int k = 0; k < 7; ++k)
            p.insert(QStringLiteral("N%1").arg(k + 1), n[k]);
        c.ExecSQL(QStringLiteral(
                      "UPDATE CONPLA_TCE SET N1 = :N1, N2 = :N2, N3 = :N3, N4 = :N4, N5 = :N5, N6 = :N6, "
                      "N7 = :N7 WHERE BALCO = :B AND DB = :DB"),
                  p);
    }

    // the destination account of the transfers keeps the source the court reads
    c.ExecSQL(
        QStringLiteral("UPDATE DESCON SET FONGRUPO = '1', FONCODIGO = '501', VINGRUPO = '00' WHERE CONTA = "
                       "'7002' AND DB = :DB AND FONGRUPO IS NULL"),
        {{"DB", kDb}});
    // Each query passed in may use only the :DB parameter. Their ORDER BY makes FIRST 1 pick the
    // lowest key, so the same data ties the journal to the same documents.
    auto primeiro = [&](const char *sql) { return c.ExecSQLScalar(QLatin1String(sql), {{"DB", kDb}}); };
    // In the bank data the first receipt on sheet 7501 is the 820.00 of 10 March, the day and
    // amount of event 08 below.
    const QVariant receitaExtra = primeiro("SELECT FIRST 1 NLANC FROM RECEIT WHERE FICHA = 7501 AND DB = :DB "
                                           "ORDER BY NLANC");
    // 7001 is here a TRANSFENTIDADE number, not the bank account of the same number; in the bank
    // data it leads to commitment 70002.
    const QVariant empenhoTransf =
        primeiro("SELECT FIRST 1 PKEMP FROM DESPES WHERE TRANSFENTIDADE = 7001 AND "
                 "DB = :DB ORDER BY PKEMP");
    const QVariant credor = primeiro("SELECT FIRST 1 CODIF FROM DESFOR WHERE DB = :DB ORDER BY CODIF");
    // The lowest NTRANSF between these accounts is, in the bank data, the 1000.00 of 16 March,
    // which event 15 repeats. Changing that transfer means changing the entry too.
    const QVariant transferencia =
        primeiro("SELECT FIRST 1 NTRANSF FROM TRANSFERENCIA WHERE DB = :DB AND "
                 "CONTAORIGEM = '7001' AND CONTADESTINO = '7002' ORDER BY NTRANSF");

    const QVariantMap orcamento{{"UO", "11"},
                                {"CDPROGRAMA", "0001"},
                                {"CDFUNCAO", "04"},
                                {"CDSUBFUNCAO", "122"},
                                {"CDPROJATIV", "2001"}};
    // Takes the first map by value, so the shared base maps stay as they are; on a key in both,
    // the second map wins.
    auto mais = [](QVariantMap a, const QVariantMap &b) {
        for (auto it = b.cbegin(); it != b.cend(); ++it)
            a.insert(it.key(), it.value());
        return a;
    };
    // The maps build on each other: settlement and payment both start from the commitment, so a
    // payment carries NDOC but no NUMLIQ.
    const QVariantMap empenho = mais(orcamento, {{"CDCATEC", "33903900"}, {"NDOC", "12"}});
    const QVariantMap liquidacao =
        mais(empenho, {{"DTREF", QDate(ano, 3, 4)}, {"NUMLIQ", 3}, {"DATA_XML", QDate(ano, 3, 4)}});
    const QVariantMap pagamento = mais(empenho, {{"ORDPGSEQ", 21}});
    // The amounts form a chain to keep when editing: 2500.00 committed less 100.00 cancelled gives
    // the 2400.00 settled, and less 50.00 undone gives the 2350.00 paid. Event 06 appears twice,
    // once between the budget accounts and once from expense to supplier. The closing entry
    // differs from the rest in both its event and its IE.
    const struct {
        const char *evento;
        int dia, ie;
        const char *debito, *credito, *valor;
        QVariantMap colunas;
    } lancamentos[] = {
        {"01", 5, 5, "111120101", "411200000", "5300.40", {{"UO", "11"}, {"CODRE", "111250011"}}},
        {"02", 5, 5, "621100000", "621200000", "5300.40", {{"UO", "11"}, {"CODRE", "111250011"}}},
        {"03", 2, 5, "522110000", "622110000", "12000.00", orcamento},
        {"04", 2, 5, "622110000", "622130100", "2500.00", empenho},
        {"05", 3, 5, "622130100", "622110000", "100.00", empenho},
        {"06", 4, 5, "622130100", "622130300", "2400.00", liquidacao},
        {"06", 4, 5, "331110100", "213110101", "2400.00", liquidacao},
        {"07", 8, 5, "622130300", "622130100", "50.00", mais(liquidacao, {{"NUMLIQA", 1}})},
        {"08",
         10,
         5,
         "111120101",
         "218810101",
         "820.00",
         {{"UO", "11"}, {"NDOC_TIPO", "1"}, {"FICHA_REC", 7501}, {"RECEIT", receitaExtra}}},
        {"09",
         16,
         5,
         "218810101",
         "111120101",
         "400.00",
         {{"UO", "11"}, {"NDOC_TIPO", "2"}, {"FICHA_DES", 7502}, {"PKEMP", empenhoTransf}, {"ORDPGSEQ", 31}}},
        {"10", 12, 5, "213110101", "111120101", "2350.00", pagamento},
        {"11", 13, 5, "111120101", "213110101", "30.00", pagamento},
        {"12", 12, 5, "622130300", "622130400", "2350.00",
         mais(empenho, {{"DATA_XML", QDate(ano, 3, 12)}, {"CODIF", credor}})},
        {"13",
         20,
         5,
         "712110100",
         "812110100",
         "18000.00",
         {{"UO", "11"}, {"CONTRATO", "0042026"}, {"ANO_CONTRATO", QString::number(ano)}}},
        // the bank account 7001 by its register and, as the journal also keeps them, by its own columns
        {"14",
         15,
         5,
         "111120102",
         "111120101",
         "3000.00",
         {{"UO", "11"},
          {"CONTA", "7001"},
          {"CONTAD", 1},
          {"BANCO", "001"},
          {"AGENCIA", "12"},
          {"CONTA_XML", "45678"},
          {"DVCONTA_XML", "9"},
          {"CONTA_TIPO", "01"}}},
        {"15",
         16,
         5,
         "111120102",
         "111120101",
         "1000.00",
         {{"UO", "11"}, {"CHAVE", transferencia.toString()}}},
        // a closing entry of March stays out of the monthly file
        {"00", 31, 30, "621200000", "621100000", "1.00", {}},
    };
    // Raised once per entry, not per row, so the debit and the credit share a SEQ_SAGRES and can
    // be paired again.
    int seq = kSeqContabil;
    for (const auto &l : lancamentos) {
        ++seq;
        // Side 0 is the debit and side 1 the credit, with zero in the opposite column. Event 01
        // becomes 111120101 with DEBIT 5300.40 and 411200000 with CREDI 5300.40, both under
        // 500001, so every entry balances by itself.
        for (int lado = 0; lado < 2; ++lado) {
            QVariantMap r{{"PK_CONDIA_TCE", NewPk(c)},
                          {"UG", kEntidadePrincipal},
                          {"IE", l.ie},
                          {"DATAE", QDate(ano, 3, l.dia)},
                          {"BALCO", QLatin1String(lado == 0 ? l.debito : l.credito)},
                          {"DEBIT", Cur(lado == 0 ? Reais(l.valor) : Currency())},
                          {"CREDI", Cur(lado == 1 ? Reais(l.valor) : Currency())},
                          {"SEQ_SAGRES", seq},
                          {"EVTCE", QLatin1String(l.evento)},
                          {"HISTOTCE", QStringLiteral("01")},
                          {"DISCRI", QStringLiteral("Lançamento do evento %1").arg(QLatin1String(l.evento))}};
            // Merged last and into both sides, so the document columns are equal on the two rows;
            // a column also set above would take the entry's value.
            r = mais(r, l.colunas);
            Insert(c, "CONDIA_TCE", r);
        }
    }
}

} // namespace demo
