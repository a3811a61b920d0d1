// The 2025 procurement files that only the 2026 tests used to write: each is its trailer alone, "99",
// the blanks of its layout and "000001", whatever the database holds.
#include "generation/year2025/Fixture2025.h"

namespace {

class ArquivosSoTrailer2025Test : public Teste2025Base {};

TEST_F(ArquivosSoTrailer2025Test, EachProcurementFileIsItsTrailerAtItsWidth) {
    const struct {
        const char *codigo;
        int largura;
    } casos[] = {{"RPL", 397}, {"HBL", 929}, {"JGL", 329}, {"HML", 329}, {"PRL", 338}, {"ARP", 678}};
    QStringList codigos;
    for (const auto &c : casos)
        codigos << QLatin1String(c.codigo);
    auto g = Novo2025();
    ASSERT_TRUE(GeraMensal(*g, codigos));
    for (const auto &c : casos) {
        const QString nome = QLatin1String(c.codigo) + QStringLiteral("0325.txt");
        EXPECT_EQ(Saida(nome), Arquivo({Trailer(c.largura - 8, 1)})) << nome.toStdString();
    }
    EXPECT_TRUE(Log(*g).isEmpty());
}

} // namespace
