// The 2022 generator: its profile over the 2023 one and the files it offers.
#include "generation/year2022/Fixture2022.h"

namespace {

// The expected orders are read from the 2023 profile instead of being written out, so a file added
// to both years passes and only a divergence between them fails. Both profiles come from static
// calls, so this needs no fixture or database.
TEST(Perfil2022, KeepsThe2023FileListsAndOrdersUnderItsYear) {
    const TPerfilGeracao p = TDmArqs_2022::Perfil2022();
    const TPerfilGeracao q = TDmArqs_2023::Perfil2023();
    EXPECT_EQ(p.Exercicio, 2022);
    for (const QString &tipo : {QStringLiteral("LOA"), QStringLiteral("MENSAL"), QStringLiteral("FOLHA"),
                                QStringLiteral("BALANÇO")})
        EXPECT_EQ(p.OrdemSemLista(tipo), q.OrdemSemLista(tipo)) << tipo.toStdString();
    // a run with errors asks about packing, asked for or not
    EXPECT_FALSE(p.PerguntaCompactarSoComPedido);
    EXPECT_TRUE(q.PerguntaCompactarSoComPedido);
    EXPECT_EQ(p.ContextoNasCorrecoes, q.ContextoNasCorrecoes);
}

class DmArqs2022Test : public Teste2022Base {};

// The codes come from the generator's own profile, so a code listed there without a registered
// writer fails here, named by type and code. Only the registration is checked: no run is started.
TEST_F(DmArqs2022Test, OffersAWriterForEveryFileOfEachList) {
    auto g = Novo2022();
    EXPECT_EQ(g->objectName(), "DmArqs_2022");
    for (const QString &tipo : {QStringLiteral("LOA"), QStringLiteral("MENSAL"), QStringLiteral("FOLHA"),
                                QStringLiteral("BALANÇO")})
        for (const QString &codigo : g->Perfil().OrdemSemLista(tipo))
            EXPECT_TRUE(g->TemEscritor(tipo, codigo)) << tipo.toStdString() << " " << codigo.toStdString();
}

} // namespace
