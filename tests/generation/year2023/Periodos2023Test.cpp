// Monthly files of 2023 on fixtures that straddle a boundary of what a value covers or sums: which rows
// count, over which dates, and where an amount is rounded.
#include "generation/year2023/Fixture2023.h"

namespace {

class Periodos2023Test : public Teste2023Base {};

// A supplementary credit's law authorises a share of the whole budget: the total of its dotations times
// the percentage over 100, written with two decimals, rounded once, half away from zero. 24,689.90 at
// 0.05 % is 12.344950, so 12,34 (not 12,35, as a quotient first kept to four decimals would round it);
// 10.00 at 0.05 % is exactly half a cent, so 0,01; 5,000.00 at 20 % is 1,000.00.
TEST_F(Periodos2023Test, AocAuthorisedShareOfTheBudgetIsRoundedOnceToCents) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONGRUPO, FONCODIGO, VINGRUPO, DOTAC, CREDITO) "
         "VALUES (1, 10, 10, 1, 'N', '01001', '0001', '04', '122', '2001', '3', '3', '90', '39', '1', '00', "
         "'100', 1000, 'OR')");
    Exec("INSERT INTO CADDECRETO (DB, DECRETO, DECRETONUM, DTLAN, LEI, DTLEI, TIPOMOV) VALUES (1, 1, '7', "
         "'2023-03-05', '45', '2023-02-10', 'S')");
    Exec("INSERT INTO DESALD (DB, NLANC, FICHA, DTLAN, VALOR, IE, DECRETO) VALUES (1, 1, 10, '2023-03-05', "
         "200, 3, 1)");
    const struct {
        const char *orcamento, *percentual, *valor;
    } casos[] = {
        {"24689.90", "0.05", "0000000012,34"},
        {"10.00", "0.05", "0000000000,01"},
        {"5000.00", "20", "0000001000,00"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.orcamento) + " at " + c.percentual + " %");
        Exec("DELETE FROM DESORC");
        Exec("DELETE FROM AUTORCAM");
        Exec(QStringLiteral("INSERT INTO DESORC (DB, PK_DESORC, FICHA, DOTAC) VALUES (1, 1, 10, %1)")
                 .arg(QLatin1String(c.orcamento)));
        Exec(QStringLiteral("INSERT INTO AUTORCAM (DB, PK_AUTORCAM, LEI, DTLEI, AUTPERC) VALUES (1, 1, '45', "
                            "'2023-02-10', %1)")
                 .arg(QLatin1String(c.percentual)));
        auto g = Novo2023();
        ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
        QStringList leis;
        for (const QString &r : Registros("AOC0323.txt", "90"))
            leis << r.left(29);
        EXPECT_EQ(leis, QStringList{QStringLiteral("9000452310022023") + QLatin1String(c.valor)});
    }
}

} // namespace
