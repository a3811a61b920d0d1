// The 2019 generator: the files it offers, and the order of the monthly run.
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

// The forty monthly writers run in the 2019 order: the payment annulments before the contracts and the
// carried-over commitments, the debt and fiscal complements between the source transfers and the
// actuarial projection.
TEST_F(DmArqs2019Test, TheMonthlyRunWritesTheFortyFilesInThe2019Order) {
    TDmArqs_2019 g(Contexto2019());
    QStringList chamados;
    Escritores(g, chamados);
    ASSERT_TRUE(g.Gera_arquivos("MENSAL", "1", Pasta(), "03 - MARÇO", false, false, std::nullopt));
    EXPECT_EQ(chamados, QStringList({"IDE", "ORGAO", "ISI", "UOC", "REC", "ARE", "AOC", "COB", "EMP", "ANL",
                                     "EOC", "LQD", "ALQ", "EXT", "AEX", "OPS", "AOP", "CON", "RSP", "CTB",
                                     "TRB", "CVC", "ECL", "DMR", "TFR", "DCL", "DIC", "PAR", "DFR", "AAL",
                                     "PCT", "LNC", "ABL", "RPL", "HBL", "JGL", "HML", "PRL", "ARP", "DSI"}));
}

} // namespace
