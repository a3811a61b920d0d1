/*
 * Adds the payroll links and two payment cases to the 2021 demo: one order that pays two
 * commitments, and the partial annulment of an earlier payment. Each payment case is written
 * across the same group of tables (DESSUB, SUBORD, CHEQORD, RATEIO_PAGAMENTO), tied by order,
 * commitment and cheque numbers that must agree from row to row. The rows build on commitments,
 * settlements and orders filled in beforehand.
 */
#include "DemoDataMensal2021.h"
#include "DemoComum.h"
#include "DemoDataAnterior.h"

#include "platform/Errors.h"

namespace demo {

namespace {

// Order 5006 (number 6) pays in full, by one transfer from account 0301, the settlements of two
// commitments of creditor 12 (their values as the settlements hold them).
void OrdemDeDoisEmpenhos(TFDConnection &c, int ano) {
    const QVariantMap p{{QStringLiteral("DB"), kDb},
                        {QStringLiteral("D"), QDate(ano, 3, 30)},
                        {QStringLiteral("E"), kEntidadePrincipal},
                        {QStringLiteral("PK"), NewPk(c)}};
    // Shared by the check and by both totals below, so the order and its cheque are summed over
    // the same settlements that were counted.
    const QString liquidacoes =
        QStringLiteral("FROM VIEWLIQ L WHERE L.PKEMP IN (1006, 90013) AND L.VADEM > 0 AND L.DB = :DB");
    // Stops before a row of the order is written if the settlements are not two in number, since
    // the totals would then not stand for the two commitments.
    if (c.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) ") + liquidacoes, {{QStringLiteral("DB"), kDb}})
            .toInt() != 2)
        throw EZuvError(
            QStringLiteral("Demonstração: os empenhos 1006 e 90013 devem ter uma liquidação cada."));
    // The value comes from the settlements: 300.00 and 200.00 would give an order of 500.00, the
    // same sum on cheque 7006 and one apportionment row for each part.
    c.ExecSQL(
        QStringLiteral("INSERT INTO ORDPAG (DB, PK_ORDPAG, ORDPG, ORDPGSEQ, EMPRESA, CODIF, DATAE, DTPAG, "
                       "VALOR, PRODU) SELECT :DB, :PK, 5006, 6, :E, 12, :D, :D, SUM(L.VADEM), "
                       "'Pagamento dos empenhos 1006 e 90013' ") +
            liquidacoes,
        p);
    c.ExecSQL(
        QStringLiteral("INSERT INTO CHEQORD (DB, CHEQORD, VALOR, CHEQN, DTLAN, ORDPG) SELECT :DB, 7006, "
                       "SUM(L.VADEM), '7006', :D, 5006 ") +
            liquidacoes,
        p);
    for (int pkemp : {1006, 90013}) {
        // The copy keeps the date, entity and database of the order; PK is replaced because the
        // order has already used its own, and PK2 serves the apportionment row.
        QVariantMap q = p;
        q.insert(QStringLiteral("P"), pkemp);
        q.insert(QStringLiteral("PK"), NewPk(c));
        q.insert(QStringLiteral("PK2"), NewPk(c));
        const QString daLiquidacao =
            QStringLiteral("FROM VIEWLIQ L WHERE L.PKEMP = :P AND L.VADEM > 0 AND L.DB = :DB");
        // VAPAG repeats VADEM, which makes it a full payment. The payment takes NUMSUB 1 and keeps
        // the settlement's number in NUMLIQ.
        c.ExecSQL(
            QStringLiteral("INSERT INTO DESSUB (DB, PK_DESSUB, PKEMP, NUMSUB, NUMLIQ, VADEM, VAPAG, DESCO, "
                           "DTPAG) SELECT :DB, :PK, L.PKEMP, 1, L.NUMSUB, L.VADEM, L.VADEM, 0, :D ") +
                daLiquidacao,
            q);
        Insert(c, "SUBORD", {{"ORDPG", 5006}, {"PKEMP", pkemp}, {"NUMSUB", 1}});
        c.ExecSQL(
            QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (DB, PK_RATEIO_PAGAMENTO, ORDPG, ORDPGSEQ, EMPRESA, "
                           "PKEMP, NUMSUB, NEMPG, DTLAN, VALOR, CONTA, CONTAD, CHEQORDR, CHEQN, "
                           "TIPODOCFINAN, DESCO) SELECT :DB, :PK2, 5006, 6, :E, L.PKEMP, 1, L.PKEMP, :D, "
                           "L.VADEM, '0301', 1, 7006, '7006', 22, 0 ") +
                daLiquidacao,
            q);
    }
}

// 300,00 of order 5003's payment of installment 1 of the carried-over commitment 1202 (number 612)
// annulled on 29 March (annulment number 12), on the account and cheque that paid it.
void AnulacaoDePagamentoDeResto(TFDConnection &c, int ano) {
    const QDate data(ano, 3, 29);
    // Negative in all the rows below, so that sums over payments and annulments give the net
    // amount paid.
    const Currency valor = -Currency::FromInt(300);
    // The annulment is an installment of its own, number 2, and NUMSUBA points back to installment
    // 1, which it reduces.
    Insert(c, "DESSUB",
           {{"PK_DESSUB", NewPk(c)},
            {"PKEMP", 1202},
            {"NUMSUB", 2},
            {"NUMSUBA", 1},
            {"NUMLIQ", 1},
            {"VADEM", Cur(valor)},
            {"DTPAG", data}});
    Insert(c, "SUBORD", {{"ORDPG", 5003}, {"PKEMP", 1202}, {"NUMSUB", 2}});
    Insert(c, "CHEQORD", {{"CHEQORD", 7012}, {"VALOR", Cur(valor)}, {"ORDPG", 5003}});
    // CHEQORDR 7012 joins this row to the cheque row above. PKEMP 1202 is the commitment's key and
    // NEMPG 612 its number, which differ for this commitment.
    Insert(c, "RATEIO_PAGAMENTO",
           {{"PK_RATEIO_PAGAMENTO", NewPk(c)},
            {"ORDPG", 5003},
            {"ORDPGSEQ", 12},
            {"EMPRESA", kEntidadePrincipal},
            {"PKEMP", 1202},
            {"NUMSUB", 2},
            {"NEMPG", 612},
            {"DTLAN", data},
            {"VALOR", Cur(valor)},
            {"CONTA", "0301"},
            {"CONTAD", 1},
            {"CHEQORDR", 7012},
            {"CHEQN", "000153"},
            {"TIPODOCFINAN", 21}});
}

} // namespace

// Replaces demo control ids by those of the payroll database, all shifted by the exercise's base:
// commitment 1004 gets base + 4, and January to March of the annex demo go from 9011, 9021 and
// 9031 to base + 11, + 12 and + 13. The constants must match the ids the payroll database is
// filled with.
void LigaEmpenhosDaFolha(TFDConnection &c, int ano) {
    c.ExecSQL(QStringLiteral("UPDATE DESPES SET FOLHA_CTRL_ID = :F WHERE PKEMP = 1004 AND DB = :DB"),
              {{QStringLiteral("F"), BaseFolhaExercicio(ano) + kControleFolhaMarco2021},
               {QStringLiteral("DB"), kDb}});
    // the annex demo's payroll commitments of the main entity carry control ids 9000 + month * 10 + 1
    for (int m = 1; m <= 3; ++m)
        c.ExecSQL(QStringLiteral("UPDATE DESPES SET FOLHA_CTRL_ID = :F WHERE FOLHA_CTRL_ID = :A AND DB = :DB"),
                  {{QStringLiteral("F"), BaseFolhaExercicio(ano) + kControleFolhaAnexos2021 + m},
                   {QStringLiteral("A"), 9000 + m * 10 + kEntidadePrincipal},
                   {QStringLiteral("DB"), kDb}});
}

void FillContabilMensal2021(TFDConnection &c, int ano) {
    LigaEmpenhosDaFolha(c, ano);
    c.ExecSQL(QStringLiteral("UPDATE ORDPAG SET FOLHA_ID_COLARE = :C WHERE ORDPG = 5002 AND DB = :DB"),
              {{QStringLiteral("C"), QLatin1String(kColareOrdemFolha2021)}, {QStringLiteral("DB"), kDb}});
    // Throws if its settlements are not as expected, in which case the annulment below is not
    // written.
    OrdemDeDoisEmpenhos(c, ano);
    AnulacaoDePagamentoDeResto(c, ano);
}

} // namespace demo
