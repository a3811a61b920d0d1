// The 2020 generator: its profile and the files it offers.
#include "generation/year2020/Fixture2020.h"

namespace {

TEST(Perfil2020, WritesTheMonthlyFilesInTheOrderOfItsYear) {
    const TPerfilGeracao p = TDmArqs_2020::Perfil2020();
    EXPECT_EQ(p.Exercicio, 2020);
    const QStringList mensal = p.OrdemSemLista(QStringLiteral("MENSAL"));
    // The size check is fatal because mensal.last() further down may not be called on an empty
    // list.
    ASSERT_EQ(mensal.size(), 40);
    // 2020: AOP 17, CON 18, RSP 19; DMR after ECL; DCL, DIC, PAR before DFR.
    EXPECT_EQ(mensal.mid(16, 3), (QStringList{"AOP", "CON", "RSP"}));
    // mid counts from zero, so index 21 is the 22nd file, and these four end at index 24, just
    // before the next slice starts at 25.
    EXPECT_EQ(mensal.mid(21, 4), (QStringList{"CVC", "ECL", "DMR", "TFR"}));
    EXPECT_EQ(mensal.mid(25, 7), (QStringList{"DCL", "DIC", "PAR", "DFR", "AAL", "PCT", "LNC"}));
    EXPECT_EQ(mensal.last(), "DSI");
    EXPECT_EQ(p.OrdemSemLista(QStringLiteral("LOA")).size(), 11);
    EXPECT_EQ(p.OrdemSemLista(QStringLiteral("BALANÇO")).size(), 18);
    EXPECT_EQ(p.OrdemSemLista(QStringLiteral("FOLHA")), QStringList{"EFP"});
}

class DmArqs2020Test : public Teste2020Base {};

// The codes come from the generator's own profile, so a code put into an order without a
// registered writer fails here under its type and code. No writer is run; the test only asks
// whether one is there.
TEST_F(DmArqs2020Test, OffersAWriterForEveryFileOfEachList) {
    auto g = Novo2020();
    EXPECT_EQ(g->objectName(), "DmArqs_2020");
    for (const QString &tipo : {QStringLiteral("LOA"), QStringLiteral("MENSAL"), QStringLiteral("FOLHA"),
                                QStringLiteral("BALANÇO")})
        for (const QString &codigo : g->Perfil().OrdemSemLista(tipo))
            EXPECT_TRUE(g->TemEscritor(tipo, codigo)) << tipo.toStdString() << " " << codigo.toStdString();
}

} // namespace
