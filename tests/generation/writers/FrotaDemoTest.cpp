// The fleet files of the demo municipality for March: its five vehicles with their consumption and
// the two fuel commitments (CVC), the stock of its five fuels and lubricants (ECL), worked out from
// the demo's requisitions.
#include "generation/writers/MensalFixture.h"

namespace {

QStringList LinhasDe(const QByteArray &bytes) {
    QStringList out;
    for (QByteArray l : bytes.chopped(2).split('\n')) {
        if (l.endsWith('\r'))
            l.chop(1);
        out << FromAnsi(l);
    }
    return out;
}

TEST(FrotaDemo, MarchFleetConsumptionAndStock) {
    TDemoGeracao demo;
    TContextoGeracao ctx = demo.Contexto();
    ctx.Hoje = [] { return QDate(2026, 4, 10); };
    TDmArqs_2026 g(ctx);
    ASSERT_TRUE(g.Gera_arquivos("MENSAL", "1", demo.Pasta(), "03 - MARÇO", false, true,
                                QStringList({"CVC - ARQUIVO", "ECL - ARQUIVO"})));
    auto veiculo = [](int seq, const char *unidade, const QString &modelo, const char *tipo, const char *ano,
                      const char *situacao, const char *deslocamento, const char *ini, const char *fim,
                      const char *virou, int linha) {
        const QString chassi = QStringLiteral("9BW%1ZZZ00%2").arg(seq).arg(QLatin1String(ano));
        return Reg({"10", "11", QLatin1String(unidade), N(seq, 10), S(modelo, 100), QLatin1String(tipo),
                    S(modelo, 50), QLatin1String(ano), S(QStringLiteral("QWE1A0%1").arg(seq - 7000), 8),
                    S(chassi, 30), S(chassi, 20), QLatin1String(situacao), QLatin1String(deslocamento),
                    QLatin1String(ini), QLatin1String(fim), QLatin1String(virou), Zeros(6), "0",
                    N(linha, 6)});
    };
    auto consumo = [](int seq, const char *unidade, const char *gasto, const char *tipo, const char *origem,
                      const char *unidadeLotacao, int qtde, int linha) {
        return Reg({"11", "11", QLatin1String(unidade), N(seq, 10), QLatin1String(gasto), QLatin1String(tipo),
                    QLatin1String(origem), "11", QLatin1String(unidadeLotacao), N(qtde, 5), Brancos(226),
                    N(linha, 6)});
    };
    const QStringList cvc = LinhasDe(LeArquivo(demo.Pasta() + "CVC0326.txt"));
    ASSERT_EQ(cvc.size(), 15) << cvc.join(u'\n').toStdString();
    // the truck: February's last reading 86,900, March's 89,300; diesel 290 + 275
    EXPECT_EQ(cvc[0], veiculo(7001, "13", QStringLiteral("Caminhão basculante Volkswagen Constellation"),
                              "0304", "2019", "01", "01", "086900", "089300", "0", 1));
    EXPECT_EQ(cvc[1], consumo(7001, "13", "01", "04", "1", "13", 565, 2));
    // the bus: issued at the garage (origin 1) and bought at a station (origin 2)
    EXPECT_EQ(cvc[3], consumo(7002, "14", "01", "04", "1", "14", 170, 4));
    EXPECT_EQ(cvc[4], consumo(7002, "14", "01", "04", "2", "14", 160, 5));
    // the rented car without a cost centre of its plate: the item's cost centre gives the unit
    EXPECT_EQ(cvc[5], veiculo(7003, "13", QStringLiteral("Fiat Cronos 1.3"), "0301", "2023", "02", "01",
                              "016800", "017900", "0", 6));
    // the lent grader with an hour meter: diesel before grease
    EXPECT_EQ(cvc[7], veiculo(7004, "13", QStringLiteral("Motoniveladora Caterpillar 120K"), "0403", "2018",
                              "03", "02", "006180", "006330", "0", 8));
    EXPECT_EQ(cvc[8], consumo(7004, "13", "01", "04", "1", "13", 390, 9));
    EXPECT_EQ(cvc[9], consumo(7004, "13", "02", "02", "1", "13", 4, 10));
    // the brush cutter's meter turned: no earlier reading, so 0 before the turn
    EXPECT_EQ(cvc[10], veiculo(7005, "11", QStringLiteral("Roçadeira Stihl FS 220"), "9903", "2024", "01",
                               "01", "000000", "000012", "1", 11));
    EXPECT_TRUE(cvc[12].startsWith(QStringLiteral("200001111104122200133903001001401050320")));
    EXPECT_TRUE(cvc[13].startsWith(QStringLiteral("200001111104122200133903002001402190320")));
    EXPECT_EQ(cvc[14], Trailer(254, 15));

    auto estoque = [](const char *tipo, const char *subtipo, int ini, int ent, int sai, int fim, int linha) {
        return Reg({"10", "11", "13", QLatin1String(tipo), QLatin1String(subtipo), N(ini, 10), N(ent, 10),
                    Zeros(10), N(sai, 10), Zeros(10), N(fim, 10), N(linha, 6)});
    };
    const QStringList ecl = LinhasDe(LeArquivo(demo.Pasta() + "ECL0326.txt"));
    ASSERT_EQ(ecl.size(), 8) << ecl.join(u'\n').toStdString();
    // January's purchase, February's and March's issues; the station fuel of the 18th both enters and
    // leaves the stock
    EXPECT_EQ(ecl[0], estoque("01", "01", 755, 0, 40, 715, 1));
    EXPECT_EQ(ecl[1], estoque("01", "02", 3000, 1500, 20, 4480, 2));
    EXPECT_EQ(ecl[2], estoque("01", "04", 5090, 160, 1285, 3965, 3));
    EXPECT_EQ(ecl[3], estoque("02", "01", 102, 0, 0, 102, 4));
    EXPECT_EQ(ecl[4], estoque("02", "02", 25, 0, 4, 21, 5));
    EXPECT_TRUE(ecl[5].startsWith(QStringLiteral("2000011111041222001339030010014010503")));
    EXPECT_EQ(ecl[7], Trailer(68, 8));
}

} // namespace
