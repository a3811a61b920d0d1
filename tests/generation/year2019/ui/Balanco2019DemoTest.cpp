// The annual balance of the demo exercise 2019 driven from the generation screen, for the city hall and
// for the consolidation of all entities: the eighteen files and the archive, every record checked
// field by field against its layout (REP and BLP with their amounts of 13 characters, APB with its
// ten-digit sequence), some 2019 rules the demo shows, and the archive's own test by the unzip tool.
#include "generation/support/LeiautesBalanco.h"

#include <gtest/gtest.h>

namespace {

using namespace leiautes_balanco;

TEST(Balanco2019Demo, OneEntityAndTheConsolidationWriteTheEighteenFilesByTheirLayouts) {
    ConfereBalancoDemoPelaTela(2019, [](const QString &pasta, bool, TFDConnection &conn) {
        const auto linhas = [&](const char *nome) {
            return FromAnsi(LeArquivo(pasta + QLatin1String(nome))).split(QStringLiteral("\r\n"),
                                                                           Qt::SkipEmptyParts);
        };
        // ORGAO: every entity of the database, whatever the run's choice
        EXPECT_EQ(linhas("ORGAO.txt").size(), conn.ExecSQLScalar("SELECT COUNT(*) FROM TABEMPRESA").toInt() + 1);
        // REP: the three amounts of 13 characters without sign, the balances' signs in the types before them
        for (const QString &l : linhas("REP2019.txt")) {
            if (!l.startsWith(u"10"))
                continue;
            for (int campo : {10, 25, 40})
                EXPECT_FALSE(l.mid(campo, 13).contains(u'-')) << l.toStdString();
            for (int tipo : {23, 38})
                EXPECT_TRUE(l.mid(tipo, 2) == u"01" || l.mid(tipo, 2) == u"02") << l.toStdString();
        }
        // APB: every asset's type by its own account ("01" movable, "02" real estate, "03" industrial)
        for (const QString &l : linhas("APB2019.txt"))
            if (l.startsWith(u"10")) {
                EXPECT_TRUE(QStringList({"01", "02", "03"}).contains(l.mid(10, 2))) << l.toStdString();
            }
        // The archive passes the unzip tool's own test.
        ConfereUnzipBalanco(pasta);
    }, /*comLista=*/false);
}

} // namespace
