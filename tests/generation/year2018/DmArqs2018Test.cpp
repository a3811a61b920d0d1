// The 2018 generator: the files it offers.
#include "generation/year2018/Fixture2018.h"

namespace {

class DmArqs2018Test : public Teste2018Base {};

TEST_F(DmArqs2018Test, OffersAWriterForEveryFileOfEachList) {
    auto g = Novo2018();
    EXPECT_EQ(g->objectName(), "DMArqs_2018");
    EXPECT_EQ(g->Perfil().Exercicio, 2018);
    for (const QString &tipo : {QStringLiteral("LOA"), QStringLiteral("MENSAL"), QStringLiteral("FOLHA"),
                                QStringLiteral("BALANÇO")})
        for (const QString &codigo : g->Perfil().OrdemSemLista(tipo))
            EXPECT_TRUE(g->TemEscritor(tipo, codigo)) << tipo.toStdString() << " " << codigo.toStdString();
}

} // namespace
