#include "DemoDataMensal2022.h"
#include "DemoComum.h"
#include "DemoDataMensal2023.h"

namespace demo {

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
}

} // namespace demo
