#include "DemoDataMensal2022.h"
#include "DemoComum.h"
#include "DemoDataMensal2023.h"

namespace demo {

// The laws of the exercise's monthly rules.
static void LeisMensal2022(TFDConnection &c, int ano) {
    // the reallocation law of the monthly demo, marked as such: it is reported in every month with
    // reallocations
    c.ExecSQL(QStringLiteral("UPDATE AUTORCAM SET LEI_REMANEJAMENTO = 'S' WHERE LEI = '1651' AND DB = :DB"),
              {{"DB", kDb}});
    // law 45 of the exercise: record "90" 004522 and its empty companion SUP004522.DOC
    Insert(c, "AUTORCAM",
           {{"PK_AUTORCAM", NewPk(c)},
            {"LEI", "45"},
            {"DTLEI", QDate(ano, 1, 28)},
            {"TIPOLEI", "SUP"},
            {"AUTPERC", Cur(Currency::FromInt(2))}});
    Insert(c, "CADDECRETO",
           {{"DECRETO", 4},
            {"DECRETONUM", "10"},
            {"DTLAN", QDate(ano, 3, 25)},
            {"LEI", "45"},
            {"DTLEI", QDate(ano, 1, 28)},
            {"TIPOMOV", "S"}});
    const int nlanc =
        c.ExecSQLScalar(QStringLiteral("SELECT MAX(NLANC) FROM DESALD WHERE DB = :DB"), {{"DB", kDb}}).toInt();
    Insert(c, "DESALD",
           {{"NLANC", nlanc + 1},
            {"FICHA", 101},
            {"DTLAN", QDate(ano, 3, 25)},
            {"VALOR", Cur(Currency::FromInt(4000))},
            {"IE", 3},
            {"DECRETO", 4}});
}

void FillContabilMensal2022(TFDConnection &c, int ano) {
    FillContabilMensal2023(c, ano);
    int reg =
        c.ExecSQLScalar(QStringLiteral("SELECT MAX(REG) FROM ORDCAI WHERE DB = :DB"), {{"DB", kDb}}).toInt();
    const struct {
        TContaDemo conta;
        const char *detalhe;
    } contas[] = {{{"7007", "001", "12", "88888", "4", "114110200"}, " 0077 "},
                  {{"7008", "237", "0456", "99999", "5", "111115001"}, ""}};
    for (const auto &[k, detalhe] : contas) {
        const qint64 det = ContaComDetalhe(c, ano, k, detalhe, "2000.00");
        // the opening and a March deposit
        const std::pair<QDate, const char *> movimentos[] = {{QDate(ano, 1, 1), "2000.00"},
                                                             {QDate(ano, 3, 21), "125.50"}};
        for (const auto &[data, valor] : movimentos)
            Insert(c, "ORDCAI",
                   {{"REG", ++reg},
                    {"FK_DESCON_DETALHE", det},
                    {"CONTA", QLatin1String(k.conta)},
                    {"CONTAD", 1},
                    {"DTLAN", data},
                    {"CREDI", Cur(*Currency::Parse(QLatin1String(valor)))},
                    {"DEBIT", Cur(Currency())},
                    {"NOME", QStringLiteral("Movimento")}});
    }
    LeisMensal2022(c, ano);
}

} // namespace demo
