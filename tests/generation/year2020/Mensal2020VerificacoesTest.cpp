// The checks of the 2020 monthly files that no other test runs in this exercise: each case a small
// fixture with one missing or blank value, the log row it gives (code, kind, file, line, problem) and the
// record still written.
#include "generation/year2020/Mensal2020Fixture.h"

namespace {

using Mensal2020VerificacoesTest = Mensal2020Base;

// ---- CON: a contract's register checks, each on the contract's own record "10"

TEST_F(Mensal2020VerificacoesTest, ConLogsEachMissingRegisterValueOnTheContractsRecord) {
    const struct {
        const char *numero;
        QVariantMap colunas;
        QStringList linhas; // the rows of this contract, without file and line
    } casos[] = {
        // no unit: the contract's unit, not its commitment's
        {"21", {{"CODLOCO", QVariant()}},
         {"M.CON.0001|Unidade Orçamentária não informada para o Contrato 21/2020"}},
        // an object of blanks gives both rows
        {"22", {{"OBJETO", "   "}},
         {"M.CON.0002|Campo Objeto não informado para o Contrato 22/2020",
          "M.CON.0003|Campo Objeto não informado para o Contrato 22/2020"}},
        // a dispensation whose own inciso is stored empty has no legal basis
        {"23", {{"MODALI", "DISPENSA"}, {"INCISO", ""}},
         {"M.CON.0004|Campo Inciso não informado para o Contrato 23/2020"}},
        // a process number of blanks in a procurement that is not direct
        {"24", {{"PROCLIC", "      /  "}},
         {"M.CON.0005|Campo \"N.Processo Licitatório não informado para o Contrato 24/2020"}},
        // no administrative number at all (neither NPROLI nor PROCLIC); the process number is then 0,
        // which is no blank
        {"25", {{"NPROLI", QVariant()}, {"PROCLIC", QVariant()}},
         {"M.CON.0006|Campo Processo Administrativo não informado para o Contrato 25/2020"}},
        {"26", {{"ASSUNTO", QVariant()}},
         {"M.CON.0007|Campo Assunto não informado para o Contrato 26/2020"}},
        // all filled: no row
        {"27", {}, {}},
    };
    int pk = 0;
    QStringList esperadas;
    for (const auto &c : casos) {
        ++pk;
        QVariantMap colunas = c.colunas;
        colunas.insert(QStringLiteral("CONTRATONUM"), QLatin1String(c.numero));
        Contrato(pk, QStringLiteral("C%1").arg(pk), colunas);
        // every contract writes its record "10" alone, so the k-th is line k
        for (const QString &l : c.linhas)
            esperadas << l.section(u'|', 0, 0) + QStringLiteral("|E|CON0320.txt|%1|").arg(pk) +
                             l.section(u'|', 1);
    }
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"CON"}));
    const QStringList l = Linhas("CON0320.txt");
    ASSERT_EQ(l.size(), pk + 1) << l.join(u'\n').toStdString();
    for (int i = 0; i < pk; ++i) {
        EXPECT_TRUE(l[i].startsWith(u"10")) << l[i].left(40).toStdString();
        EXPECT_EQ(l[i].mid(6, 20), N(21 + i, 20));
        EXPECT_EQ(l[i].size(), 939);
    }
    // the contract without unit is written with "00"
    EXPECT_EQ(l[0].mid(2, 4), QStringLiteral("0100"));
    EXPECT_EQ(Log(*g), esperadas);
    // every row's solution
    for (const QString &r : Log(*g, true))
        EXPECT_EQ(r.section(u'|', 5),
                  QStringLiteral("Entre no Vazadu Zorodi > Menu Cadastros Auxiliares > 11 - Contratos e informe"));
}

} // namespace
