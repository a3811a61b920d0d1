// The annual identification files of 2023: ORGAO lists every entity still existing in the exercise,
// whichever the run chose, with the court's crossed codes of the kinds 8 and 9; IDE is one record per
// city hall without trailer, so a database without one gives an empty file; ISI is its record and
// trailer; DDA its trailer alone.
#include "generation/year2023/Balanco2023Fixture.h"

namespace {

class Balanco2023IdentificacaoTest : public Balanco2023TestBase {};

TEST_F(Balanco2023IdentificacaoTest, OrgaoListsEveryEntityStillExistingWithTheCrossedKinds8And9) {
    const struct {
        int empresa;
        const char *nome, *tipo, *extinta;
    } entidades[] = {{3, "INSTITUTO", "9", nullptr},
                     {4, "CONSORCIO", "8", nullptr},
                     {5, "AUTARQUIA EXTINTA", "7", "2022-12-31"},
                     {6, "FUNDACAO", "6", "2023-01-01"}};
    for (const auto &e : entidades)
        Exec(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO, DATA_EXT) VALUES (1, %1, "
                            "'%2', %1, %3, %4)")
                 .arg(e.empresa)
                 .arg(QLatin1String(e.nome), QLatin1String(e.tipo),
                      e.extinta ? QStringLiteral("'%1'").arg(QLatin1String(e.extinta)) : QStringLiteral("NULL")));
    auto g = Novo2023();
    ASSERT_TRUE(GeraBalanco(*g, {"ORGAO"}, QStringLiteral("1")));
    QStringList codigos;
    for (const QString &l : Linhas("ORGAO.txt"))
        if (l.startsWith(QLatin1String("10")))
            codigos << l.mid(2, 2) + u'/' + l.mid(54, 2) + u'/' + l.right(6);
    // in the order of the entities' codes; the one extinguished in 2022 is left out
    EXPECT_EQ(codigos, QStringList({"01/01/000001", "02/02/000002", "03/08/000003", "04/09/000004",
                                    "06/06/000005"}));
    EXPECT_EQ(Linhas("ORGAO.txt").value(5), Trailer(146, 6));
}

TEST_F(Balanco2023IdentificacaoTest, IdeWithoutCityHallIsEmptyIsiIsTwoLinesAndDdaItsTrailer) {
    Exec("UPDATE TABEMPRESA SET TIPO = 5 WHERE TIPO = 1");
    auto g = Novo2023();
    ASSERT_TRUE(GeraBalanco(*g, {"IDE", "ISI", "DDA"}));
    EXPECT_TRUE(QFileInfo::exists(Pasta() + "IDE.txt"));
    EXPECT_EQ(Saida("IDE.txt"), QByteArray());
    const QStringList isi = Linhas("ISI2023.txt");
    ASSERT_EQ(isi.size(), 2);
    EXPECT_TRUE(isi[0].startsWith(QLatin1String("10")));
    EXPECT_EQ(isi[0].size(), 534);
    EXPECT_EQ(isi[1], Trailer(526, 2));
    EXPECT_EQ(Saida("DDA2023.txt"), "99" + QByteArray(504, ' ') + "000001\r\n");
}

} // namespace
