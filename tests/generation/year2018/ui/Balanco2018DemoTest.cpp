// The annual balance of the demo exercise 2018 driven from the generation screen, for the city hall and
// for the consolidation of all entities: the eighteen files and the archive, every record checked
// field by field against its 2018 layout (DES with blanks after the amount paid, DDA's one empty record
// of 512 characters), and PFR written with no question.
#include "generation/support/LeiautesBalanco.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using namespace leiautes_balanco;

TEST(Balanco2018Demo, OneEntityAndTheConsolidationWriteTheEighteenFilesByTheirLayouts) {
    ConfereBalancoDemoPelaTela(2018, [](const QString &pasta, bool, TFDConnection &) {
        const QStringList dda =
            FromAnsi(LeArquivo(pasta + "DDA2018.txt")).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_EQ(dda.size(), 2);
        EXPECT_TRUE(dda[0].startsWith("0000" + QString(15, u'0') + QString(100, u' ')));
        EXPECT_TRUE(QFileInfo::exists(pasta + "PFR2018.txt"));
    }, /*comLista=*/false);
}

} // namespace
