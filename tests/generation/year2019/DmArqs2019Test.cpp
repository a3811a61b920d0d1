// The 2019 generator: the files it offers.
#include "generation/year2019/Fixture2019.h"

namespace {

class DmArqs2019Test : public Teste2019Base {};

TEST_F(DmArqs2019Test, OffersAWriterForEveryFileOfEachList) {
    auto g = Novo2019();
    EXPECT_EQ(g->objectName(), "DmArqs_2019");
    EXPECT_EQ(g->Perfil().Exercicio, 2019);
    for (const QString &tipo : {QStringLiteral("LOA"), QStringLiteral("MENSAL"), QStringLiteral("FOLHA"),
                                QStringLiteral("BALANÇO")})
        for (const QString &codigo : g->Perfil().OrdemSemLista(tipo))
            EXPECT_TRUE(g->TemEscritor(tipo, codigo)) << tipo.toStdString() << " " << codigo.toStdString();
}

} // namespace
