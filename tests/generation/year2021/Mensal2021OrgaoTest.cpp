// The 2021 monthly ORGAO: the manager whose mandate has a day in the month, and the missing manager
// named as "Gestor do Orgão"; beside 2022's monthly identification files, only these two differ.
#include "generation/year2021/Fixture2021.h"

#include <QDir>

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

// As in 2022, an entity extinct before the exercise is left out, one extinct during it is not.
TEST_F(Mensal2021OrgaoTest, AnEntityExtinctBeforeTheExerciseIsLeftOut) {
    Exec("DELETE FROM RESPONSAVEIS");
    Responsavel(7, "1 - Gestor", QStringLiteral("2021-01-01"), QStringLiteral("2021-12-31"));
    for (const auto &[extincao, listada] : {std::pair{"'2021-06-30'", true}, std::pair{"'2020-06-30'", false}}) {
        SCOPED_TRACE(extincao);
        Exec(QStringLiteral("UPDATE TABEMPRESA SET DATA_EXT = %1 WHERE EMPRESA = 1").arg(QLatin1String(extincao)));
        auto g = Novo2021();
        ASSERT_TRUE(GeraMensal(*g, {"ORGAO"}, QStringLiteral("05 - MAIO")));
        EXPECT_EQ(Linhas("ORGAO.TXT").size(), listada ? 2 : 1);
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

// IDE, ORGAO and ISI of May under the 2021 and the 2022 rules on the same rows: the same bytes and log
// rows but for ORGAO's mandate rule (a mandate of a few days of May) and its problem text without a
// manager.
TEST_F(Mensal2021OrgaoTest, TheIdentificationFilesDifferFrom2022OnlyByTheMandateAndTheProblemText) {
    struct TSaida {
        QMap<QString, QByteArray> arquivos;
        QStringList log;
    };
    const auto gera = [&](TDmArqs_2026 &g, TSaida &s) {
        ASSERT_TRUE(GeraMensal(g, {"IDE", "ORGAO", "ISI"}, QStringLiteral("05 - MAIO")));
        for (const QString &n : QDir(Pasta()).entryList({"IDE*", "ORGAO*", "ISI*"}, QDir::Files)) {
            s.arquivos.insert(n, LeArquivo(Pasta() + n));
            QFile::remove(Pasta() + n);
        }
        s.log = Log(g);
    };
    const struct {
        const char *inicio, *fim; // no manager when null
        bool orgaoDifere, logDifere;
    } casos[] = {{"2021-01-01", "2021-12-31", false, false},
                 {"2021-05-10", "2021-05-20", true, true},
                 {nullptr, nullptr, false, true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.inicio ? c.inicio : "no manager");
        Exec("DELETE FROM RESPONSAVEIS");
        if (c.inicio)
            Responsavel(7, "1 - Gestor", QLatin1String(c.inicio), QLatin1String(c.fim));
        TSaida s2021, s2022;
        auto g2021 = Novo2021();
        gera(*g2021, s2021);
        auto g2022 = std::make_unique<TDmArqs_2022>(Contexto2021());
        gera(*g2022, s2022);
        ASSERT_EQ(s2021.arquivos.keys(), s2022.arquivos.keys());
        ASSERT_EQ(s2021.arquivos.size(), 3) << s2021.arquivos.keys().join(u' ').toStdString();
        for (auto it = s2021.arquivos.cbegin(); it != s2021.arquivos.cend(); ++it) {
            SCOPED_TRACE(it.key().toStdString());
            if (c.orgaoDifere && it.key().startsWith(QLatin1String("ORGAO")))
                EXPECT_NE(it.value(), s2022.arquivos.value(it.key()));
            else
                EXPECT_EQ(it.value(), s2022.arquivos.value(it.key()));
        }
        EXPECT_EQ(s2021.log != s2022.log, c.logDifere) << s2021.log.join(u'|').toStdString();
    }
}

} // namespace
