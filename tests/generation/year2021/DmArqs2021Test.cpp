// The 2021 generator: the files it offers.
#include "generation/year2021/Fixture2021.h"

namespace {

class DmArqs2021Test : public Teste2021Base {};

TEST_F(DmArqs2021Test, OffersAWriterForEveryFileOfEachList) {
    auto g = Novo2021();
    EXPECT_EQ(g->objectName(), "DmArqs_2021");
    EXPECT_EQ(g->Perfil().Exercicio, 2021);
    for (const QString &tipo : {QStringLiteral("LOA"), QStringLiteral("MENSAL"), QStringLiteral("FOLHA"),
                                QStringLiteral("BALANÇO")})
        for (const QString &codigo : g->Perfil().OrdemSemLista(tipo))
            EXPECT_TRUE(g->TemEscritor(tipo, codigo)) << tipo.toStdString() << " " << codigo.toStdString();
}

} // namespace
