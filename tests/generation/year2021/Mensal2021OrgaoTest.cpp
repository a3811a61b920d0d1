// The 2021 monthly ORGAO: the manager whose mandate covers the month by its dates, and the missing
// manager named as "Gestor do Orgão" (the only difference from the 2022 file).
#include "generation/year2021/Fixture2021.h"

namespace {

using Mensal2021OrgaoTest = Teste2021Base;

// A mandate of a few days of May counts for May, and so does one from March of the year before to
// February of the year after (compared by month numbers alone it would be dropped); one that ends
// before May or starts after it does not.
TEST_F(Mensal2021OrgaoTest, MayTakesTheManagerWhoseMandateHasADayInIt) {
    const struct {
        const char *inicio, *fim;
        bool tomado;
    } casos[] = {{"2021-05-10", "2021-05-20", true},
                 {"2020-03-01", "2022-02-28", true},
                 {"2021-05-31", "2021-12-31", true},
                 {"2021-01-01", "2021-04-30", false},
                 {"2021-06-01", "2021-12-31", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.inicio);
        Exec("DELETE FROM RESPONSAVEIS");
        Responsavel(7, "1 - Gestor", QLatin1String(c.inicio), QLatin1String(c.fim));
        auto g = Novo2021();
        ASSERT_TRUE(GeraMensal(*g, {"ORGAO"}, QStringLiteral("05 - MAIO")));
        EXPECT_EQ(Linhas("ORGAO.TXT").value(0).mid(2, 13),
                  c.tomado ? QStringLiteral("0100000000007") : QStringLiteral("0100000000000"));
        bool semGestor = false;
        for (const QString &l : Log(*g))
            semGestor = semGestor || l.startsWith(QLatin1String("M.ORGAO.0001"));
        EXPECT_EQ(semGestor, !c.tomado);
    }
}

TEST_F(Mensal2021OrgaoTest, AMissingManagerIsNamedAsTheOrgansManager) {
    Exec("DELETE FROM RESPONSAVEIS");
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"ORGAO"}));
    EXPECT_EQ(Linhas("ORGAO.TXT").value(0).mid(2, 13), "01" "00000000000");
    EXPECT_TRUE(Log(*g).contains(
        QStringLiteral("M.ORGAO.0001|E|ORGAO.TXT|1|Campo \"Gestor do Orgão\" não foi informado")));
}

} // namespace
