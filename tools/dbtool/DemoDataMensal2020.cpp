/*
 * Gives the 2020 demo its change of office holders, a contract followed from signing to
 * cancellation, and bank accounts that agree with their cash book. The fill step ends the current
 * mandates, adds the successors and then builds the rows around contract C0001. The bank step
 * comes later: it sets sources, links entries to details, and for each detail writes the opening
 * entry before measuring the year's lowest balance. It reads what other steps wrote to ORDCAI, so
 * entries added after it are not covered by its deposits.
 */
#include "DemoDataMensal2020.h"
#include "DemoComum.h"

namespace demo {

// Adds one manager and one accountant whose term runs from the given date to 31 December of that
// date's year. It ends nobody's term, so the caller has to close the earlier mandates itself.
void SucessoresGestorEContador(TFDConnection &c, const QDate &inicio) {
    const struct {
        const char *nome, *cpf, *tipo, *cargo;
    } sucessores[] = {{"Otávio Ramos Sucessor", "52187439", "1 - Gestor/Ordenador Despesa", "Gestor"},
                      {"Lúcia Teles Sucessora", "61398275", "2 - Contador", "Contador(a)"}};
    // CODIGO is read again on each pass, so the second person gets the number after the first. The
    // CPF literals have eight digits and the 1 appended makes the nine that Cpf is given.
    for (const auto &s : sucessores)
        Insert(c, "RESPONSAVEIS",
               {{"EMPRESA", kEntidadePrincipal},
                {"CODIGO", c.ExecSQLScalar(QStringLiteral("SELECT COALESCE(MAX(CODIGO), 0) + 1 FROM RESPONSAVEIS "
                                                          "WHERE DB = :DB AND EMPRESA = :E"),
                                           {{"DB", kDb}, {"E", kEntidadePrincipal}})},
                {"NOME", QString::fromUtf8(s.nome)},
                {"CPF", Cpf(QLatin1String(s.cpf) + QLatin1String("1"))},
                {"CARGO", QString::fromUtf8(s.cargo)},
                {"TIPO_RESP", QString::fromUtf8(s.tipo)},
                {"MUNICIPIO", QString::fromUtf8(kMunicipio)},
                {"ESTADO", "GO"},
                {"ATIVO", "S"},
                {"DATA_INICIO", inicio},
                {"DATA_FIM", QDate(inicio.year(), 12, 31)},
                {"ESCOLARIDADE", 12},
                {"RESP_EMP", "N"},
                {"RESP_LIQ", "N"},
                {"RESP_PAG", "N"}});
}

// The mandates are closed before the successors are added. The update selects by the first
// character of TIPO_RESP and would match the new rows of kinds 1 and 2 as well, giving them the
// old dates.
void FillContabilMensal2020(TFDConnection &c, int ano) {
    // The mandate crosses the turn of the year: for 2020 it runs from 15 November 2019 to 31 March
    // 2020, the day before the successors start.
    const QDate inicio(ano - 1, 11, 15), fim(ano, 3, 31);
    c.ExecSQL(QStringLiteral("UPDATE RESPONSAVEIS SET DATA_INICIO = :I, DATA_FIM = :F WHERE DB = :DB AND "
                             "EMPRESA = :E AND SUBSTRING(TIPO_RESP FROM 1 FOR 1) IN ('1', '2', '3', '4', '5', '6', "
                             "'8')"),
              {{"I", inicio}, {"F", fim}, {"DB", kDb}, {"E", kEntidadePrincipal}});
    // their successors as manager and accountant, from 1 April to the end of the exercise
    SucessoresGestorEContador(c, QDate(ano, 4, 1));
    // the source 869 of a bank detail is code 00 in the court's tables of 2020 and 2021
    if (ano >= 2020)
        c.ExecSQL(QStringLiteral("UPDATE DESCON_DETALHE SET FONCODIGO = '00' WHERE DB = :DB AND FONCODIGO = '869'"),
                  {{"DB", kDb}});

    // contract C0001 of the March commitments, signed on 2 March for the year
    c.ExecSQL(QStringLiteral(
                  "UPDATE CONTRATOS SET OBJETO = :O, DTASSI = :D, VIGENI = :D, VIGENF = :F, DTPUBL = :P, "
                  "VALCON = 40000, MODALI = 'PREGÃO', PROCLIC = '000002/20', NPROLI = '2020000002', "
                  "BALCO_DEBITO = '712110000', TIPOCO = '01', TIPOCOOBRA = '01', NUMANU = '1', DTANULA = :A "
                  "WHERE DB = :DB AND CODIGO = 'C0001'"),
              {{"O", QStringLiteral("Aquisição de material de expediente")},
               {"D", QDate(ano, 3, 2)},
               {"F", QDate(ano, 12, 31)},
               {"P", QDate(ano, 3, 4)},
               {"A", QDate(ano, 3, 27)},
               {"DB", kDb}});
    // C0001 has to exist by now: the update above changes nothing if it is absent, yet this row
    // and the ones below name it all the same.
    Insert(c, "CONTRATOS_OBRA", {{"CONTRATO", "C0001"}, {"CODOBRA", 1}});
    // Only the extension has a closing date; the empty QVariant leaves the others without one. The
    // signed value tells an increase from a reduction, and the -2000 of 27 March must match the
    // date, value and TERMO 00000/00 of the annulled commitment inserted below.
    const struct {
        const char *termo, *historico;
        QDate data;
        QVariant encerramento;
        int valor;
    } termos[] = {{"00001/20", "PRORROGAÇÃO DE PRAZO", QDate(ano, 3, 16), QDate(ano + 1, 3, 31), 0},
                  {"00002/20", "ACRÉSCIMO", QDate(ano, 3, 20), QVariant(), 5000},
                  {"00000/00", "RESCISÃO", QDate(ano, 3, 27), QVariant(), -2000}};
    for (const auto &t : termos)
        Insert(c, "CONTRATOSADITAMENTO",
               {{"PK_CONTRATOSADITAMENTO", NewPk(c)},
                {"CONTRATO", "C0001"},
                {"TERMO", QLatin1String(t.termo)},
                {"TIPOHIST", QString::fromUtf8(t.historico)},
                {"DTLAN", t.data},
                {"DATAABERTURA", t.data},
                {"DATAENCERRAMENTO", t.encerramento},
                {"VALOR", Cur(Currency::FromInt(t.valor))}});
    // the commitment annulled with the cancellation
    Insert(c, "DESPES",
           {{"PK_DESPES", NewPk(c)},
            {"PKEMP", 1090},
            {"PKEMPA", 1001},
            {"FICHA", 101},
            {"NEMPG", 1090},
            {"DATAE", QDate(ano, 3, 27)},
            {"VADEM", Cur(Currency::FromInt(-2000))},
            {"TPEM", "GL"},
            {"CODIF", 2},
            {"CONTRATO", "C0001"},
            {"TERMO", "00000/00"}});
}

// Sources and links are put right first, since the loop at the end finds entries by their codes.
// In that loop the opening entry comes before the balance query, so that the deposit covers only
// what the opening balance does not.
void AcertaContasBancarias2020(TFDConnection &c, int ano) {
    const QVariantMap chave{{"DB", kDb}, {"E", kEntidadePrincipal}};
    // This condition closes several statements below and uses both :DB and :E, so each of them is
    // run with chave.
    const QString daEntidade =
        QStringLiteral("FK_DESCON IN (SELECT PK_DESCON FROM DESCON WHERE DB = :DB AND EMPRESA = :E)");
    // Only details still without a FONGRUPO take this source; one already set is kept.
    c.ExecSQL(QStringLiteral("UPDATE DESCON_DETALHE SET FONGRUPO = '2', FONCODIGO = '00', VINGRUPO = '100' WHERE "
                             "DB = :DB AND CONTA IN ('9001', '9002') AND FONGRUPO IS NULL AND ") +
                  daEntidade,
              chave);
    if (ano == 2020)
        c.ExecSQL(QStringLiteral("UPDATE DESCON_DETALHE SET VINGRUPO = '100', FK_VINCODIGO = NULL WHERE DB = :DB "
                                 "AND CONTA = '7002' AND CONTAD = 1 AND ") +
                      daEntidade,
                  chave);

    // the cash book's entries carry the account and sub-account codes of their detail, and the detail
    // of their codes, as the register keeps them
    CaixaComOsCodigosDosDetalhes(c);
    // Fills only missing keys, taking the lowest when several details share the codes; an entry
    // whose codes match no detail stays without a key.
    c.ExecSQL(QStringLiteral("UPDATE ORDCAI O SET FK_DESCON_DETALHE = (SELECT FIRST 1 D.PK_DESCON_DETALHE FROM "
                             "DESCON_DETALHE D WHERE D.DB = O.DB AND D.CONTA = O.CONTA AND D.CONTAD = O.CONTAD "
                             "ORDER BY 1) WHERE O.DB = :DB AND O.FK_DESCON_DETALHE IS NULL AND O.CONTA IS NOT NULL"),
              {{"DB", kDb}});
    const auto moeda = [](const QVariant &v) {
        if (v.metaType() == QMetaType::fromType<Currency>())
            return v.value<Currency>();
        // An amount that cannot be parsed is taken as zero.
        return Currency::Parse(v.toString()).value_or(Currency());
    };
    struct TDetalhe {
        QVariant pk, conta, contad;
        Currency inicial;
    };
    QList<TDetalhe> detalhes;
    // Here a detail belongs to the entity through its parent DESCON row, not merely by sharing an
    // account code. A null SALDOINICIAL is read as zero.
    c.ForEachRow(QStringLiteral("SELECT PK_DESCON_DETALHE, CONTA, CONTAD, CAST(COALESCE(SALDOINICIAL, 0) AS "
                                "NUMERIC(18, 2)) FROM DESCON_DETALHE WHERE DB = :DB AND ") +
                     daEntidade + QStringLiteral(" ORDER BY 1"),
                 chave, [](const QList<TDbColumn> &) {},
                 [&](QVector<QVariant> &r) { detalhes << TDetalhe{r[0], r[1], r[2], moeda(r[3])}; });
    int reg = c.ExecSQLScalar(QStringLiteral("SELECT COALESCE(MAX(REG), 0) FROM ORDCAI WHERE DB = :DB"),
                              {{"DB", kDb}})
                  .toInt();
    // Writes one credit with the detail's key and both its codes, so the entry needs no linking
    // afterwards. It advances the shared reg, which keeps the numbers of both kinds of entry in
    // one sequence.
    const auto lanca = [&](const TDetalhe &d, const QDate &data, const Currency &valor, const QString &nome) {
        Insert(c, "ORDCAI",
               {{"REG", ++reg},
                {"FK_DESCON_DETALHE", d.pk},
                {"CONTA", d.conta},
                {"CONTAD", d.contad},
                {"DTLAN", data},
                {"CREDI", Cur(valor)},
                {"DEBIT", Cur(Currency())},
                {"NOME", nome}});
    };
    const QDate abertura(ano, 1, 1);
    for (const TDetalhe &d : detalhes) {
        QVariantMap p{{"DB", kDb}, {"P", d.pk}, {"C", d.conta}, {"D", d.contad}, {"A", abertura}};
        // An existing entry of 1 January on the same codes, whatever its amount, counts as the
        // opening and prevents a second one. A zero opening balance gets no entry.
        if (!d.inicial.IsZero() &&
            c.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM ORDCAI WHERE DB = :DB AND CONTA = :C AND CONTAD "
                                           "= :D AND DTLAN = :A"),
                            p)
                    .toInt() == 0)
            lanca(d, abertura, d.inicial, QStringLiteral("Saldo de abertura"));
        // the lowest balance at a month's end of the entries that count
        Currency saldo, menor;
        // The sum starts from zero each year, so the opening balance counts only through its entry
        // of 1 January. Months come in order because each total is added to the one before.
        c.ForEachRow(QStringLiteral("SELECT EXTRACT(MONTH FROM DTLAN), CAST(SUM(COALESCE(CREDI, 0) - "
                                    "COALESCE(DEBIT, 0)) AS NUMERIC(18, 2)) FROM ORDCAI WHERE DB = :DB AND "
                                    "CONTA = :C AND CONTAD = :D AND EXTRACT(YEAR FROM DTLAN) = :ANO AND "
                                    "POSITION('DESCON' IN COALESCE(CHEQN, '-1')) = 0 AND POSITION('RECEITA DESC' "
                                    "IN UPPER(COALESCE(NOME, 'A'))) = 0 GROUP BY 1 ORDER BY 1"),
                     {{"DB", kDb}, {"C", d.conta}, {"D", d.contad}, {"ANO", ano}}, [](const QList<TDbColumn> &) {},
                     [&](QVector<QVariant> &r) {
                         saldo += moeda(r[1]);
                         // An opening of 500.00 and a March total of -1800.00 give balances of
                         // 500.00 and -1300.00; the second becomes menor and leads to a deposit of
                         // 2000.00.
                         if (saldo < menor)
                             menor = saldo;
                     });
        if (menor < Currency()) {
            // the whole thousands above the shortfall
            const std::int64_t milhares = (-menor).Raw() / (Currency::Scale * 1000) + 1;
            // Dated the 2nd so that 1 January holds nothing but the opening balance.
            lanca(d, QDate(ano, 1, 2), Currency::FromInt(milhares * 1000), QStringLiteral("Depósito de abertura"));
        }
    }
}

} // namespace demo
