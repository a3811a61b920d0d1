/*
 * Adds two bank accounts with one detail each and gives both the same two credits, 3000.00 on 1
 * January and 210.25 in March, numbered on from the highest REG in the cash book.
 */
#include "DemoDataMensal2020B.h"
#include "DemoComum.h"
#include "DemoDataMensal2023.h"

namespace demo {

void FillContabilMensal2020B(TFDConnection &c, int ano) {
    int reg =
        c.ExecSQLScalar(QStringLiteral("SELECT MAX(REG) FROM ORDCAI WHERE DB = :DB"), {{"DB", kDb}}).toInt();
    const TContaDemo contas[] = {{"7020", "001", "12", "77777", "3", "114110901"},
                                 {"7021", "104", "0345", "66666", "2", "1141109015"}};
    for (const TContaDemo &k : contas) {
        // The opening balance passed here and the entry of 1 January below are separate literals
        // and have to stay equal, or the detail and its cash book would disagree.
        const qint64 det = ContaComDetalhe(c, ano, k, "", "3000.00");
        const std::pair<QDate, const char *> movimentos[] = {{QDate(ano, 1, 1), "3000.00"},
                                                             {QDate(ano, 3, 18), "210.25"}};
        for (const auto &[data, valor] : movimentos)
            Insert(c, "ORDCAI",
                   {{"REG", ++reg},
                    {"FK_DESCON_DETALHE", det},
                    {"CONTA", QLatin1String(k.conta)},
                    {"CONTAD", 1},
                    {"DTLAN", data},
                    {"CREDI", Cur(Reais(valor))},
                    {"DEBIT", Cur(Currency())},
                    {"NOME", QStringLiteral("Aplicação")}});
    }
}

} // namespace demo
