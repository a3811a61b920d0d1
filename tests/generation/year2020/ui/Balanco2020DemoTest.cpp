// The annual balance of the demo exercise 2020 driven from the generation screen, for the city hall and
// for the consolidation of all entities: the eighteen files and the archive, every record checked
// field by field against its layout, and the 2020 rules the demo shows.
#include "generation/support/LeiautesBalanco.h"

#include <gtest/gtest.h>

namespace {

using namespace leiautes_balanco;

TEST(Balanco2020Demo, OneEntityAndTheConsolidationWriteTheEighteenFilesByTheirLayouts) {
    ConfereBalancoDemoPelaTela(2020, [](const QString &pasta, bool, TFDConnection &conn) {
        const auto linhas = [&](const char *nome) {
            return FromAnsi(LeArquivo(pasta + QLatin1String(nome))).split(QStringLiteral("\r\n"),
                                                                           Qt::SkipEmptyParts);
        };
        // ORGAO: every entity of the database, whatever the run's choice
        EXPECT_EQ(linhas("ORGAO.txt").size(), conn.ExecSQLScalar("SELECT COUNT(*) FROM TABEMPRESA").toInt() + 1);
        // BLP: the journal's groups, each once, in order
        QStringList grupos;
        for (const QString &l : linhas("BLP2020.txt"))
            if (l.startsWith(u"10"))
                grupos << l.mid(2, 4);
        EXPECT_FALSE(grupos.isEmpty());
        QStringList ordenados = grupos;
        ordenados.sort();
        ordenados.removeDuplicates();
        EXPECT_EQ(grupos, ordenados);
        // REP: the amounts without sign, the sign in the type
        for (const QString &l : linhas("REP2020.txt")) {
            if (!l.startsWith(u"10"))
                continue;
            for (int campo : {8, 26, 44})
                EXPECT_FALSE(l.mid(campo, 18).contains(u'-')) << l.toStdString();
        }
        // The archive passes the unzip tool's own test.
        ConfereUnzipBalanco(pasta);
    }, /*comLista=*/false);
}

} // namespace
