// The annual balance of the demo exercise 2023 driven from the generation screen, for the city hall and
// for the consolidation of all entities: the eighteen files and the archive, every record checked
// field by field against its layout (kind and width of each field, record types, sequence, trailer).
#include "generation/support/LeiautesBalanco.h"

#include <gtest/gtest.h>

namespace {

using namespace leiautes_balanco;

TEST(Balanco2023Demo, TheLayoutCheckRejectsEachBrokenRule) {
    const TArquivoLeiauteBalanco blp = Leiautes(2023).at("BLP2023.txt");
    const QByteArray registro = "100101"
                                "0000000000100,00"
                                "-000000000050,00"
                                "000001\r\n";
    const QByteArray trailer = "99" + QByteArray(36, ' ') + "000002\r\n";
    EXPECT_EQ(Defeitos("BLP", blp, registro + trailer), QStringList());
    const struct {
        QByteArray bytes;
        const char *defeito;
    } casos[] = {
        {"1001A1"
         "0000000000100,00"
         "-000000000050,00"
         "000001\r\n" +
             trailer,
         "field 3"},
        {"100101"
         "00000000001000,0"
         "-000000000050,00"
         "000001\r\n" +
             trailer,
         "not an amount"},
        {"100101"
         "0000000000100,00"
         "-000000000050,00"
         "000003\r\n" +
             trailer,
         "sequence"},
        {"100101"
         "000000000100,00"
         "-000000000050,00"
         "000001\r\n" +
             trailer,
         "43 characters"},
        {"200101"
         "0000000000100,00"
         "-000000000050,00"
         "000001\r\n" +
             trailer,
         "record type 20"},
        {registro + "99" + QByteArray(35, ' ') + "X000002\r\n", "not the trailer"},
        {registro + trailer.chopped(2), "not ended by CR LF"},
        {registro.chopped(2) + "\n" + trailer, "LF without CR"},
    };
    for (const auto &c : casos) {
        const QStringList d = Defeitos("BLP", blp, c.bytes);
        EXPECT_EQ(d.size(), 1) << c.defeito << ": " << d.join(" | ").toStdString();
        EXPECT_TRUE(d.join(u' ').contains(QLatin1String(c.defeito))) << d.join(" | ").toStdString();
    }
}

TEST(Balanco2023Demo, OneEntityAndTheConsolidationWriteTheEighteenFilesByTheirLayouts) {
    ConfereBalancoDemoPelaTela(2023, [](const QString &pasta, bool, TFDConnection &) {
        // The demo's assets of account 123210198 are type 03.
        int tipo03 = 0;
        for (const QString &l : FromAnsi(LeArquivo(pasta + "APB2023.txt")).split(QStringLiteral("\r\n")))
            tipo03 += l.startsWith(u"10") && l.mid(10, 2) == u"03";
        EXPECT_GE(tipo03, 1);
    });
}

} // namespace
