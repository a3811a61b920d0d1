#include "DemoDataMensal2022.h"
#include "DemoComum.h"

namespace demo {

void FillContabilMensal2022(TFDConnection &c, int ano) {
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

} // namespace demo
