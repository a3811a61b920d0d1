// The annual balance of the demo exercise 2021 driven from the generation screen, for the city hall and
// for the consolidation of all entities: the eighteen files and the archive, every record checked
// field by field against its layout, and the 2021 rules the demo shows.
#include "generation/support/LeiautesBalanco.h"

#include <gtest/gtest.h>

namespace {

using namespace leiautes_balanco;

TEST(Balanco2021Demo, OneEntityAndTheConsolidationWriteTheEighteenFilesByTheirLayouts) {
    ConfereBalancoDemoPelaTela(2021, [](const QString &pasta, bool consolidado, TFDConnection &) {
        const auto linhas = [&](const char *nome) {
            return FromAnsi(LeArquivo(pasta + QLatin1String(nome))).split(QStringLiteral("\r\n"),
                                                                           Qt::SkipEmptyParts);
        };
        // REP: the city hall's stated deficit of 500,00, without its sign, under its type
        const QStringList rep = linhas("REP2021.txt");
        ASSERT_FALSE(rep.isEmpty());
        EXPECT_EQ(rep[0].mid(0, 26), QStringLiteral("1011202102") + QStringLiteral("0000000000500,00"));
        // AFR: the city hall's transfer written again under the council (court code 12)
        bool conselho = false;
        for (const QString &l : linhas("AFR2021.txt"))
            conselho = conselho || l.startsWith(u"1012");
        EXPECT_TRUE(conselho) << (consolidado ? "consolidated" : "one entity");
        // PPD: the external debt is of type "02"
        QStringList tipos;
        for (const QString &l : linhas("PPD2021.txt"))
            if (l.startsWith(u"10"))
                tipos << l.mid(210, 2);
        EXPECT_TRUE(tipos.contains(QStringLiteral("02"))) << tipos.join(u' ').toStdString();
        // BLP: the industrial assets have no group of their own in 2021
        for (const QString &l : linhas("BLP2021.txt"))
            EXPECT_FALSE(l.startsWith(u"100105")) << l.toStdString();
        // The archive passes the unzip tool's own test.
        ConfereUnzipBalanco(pasta);
    });
}

} // namespace
