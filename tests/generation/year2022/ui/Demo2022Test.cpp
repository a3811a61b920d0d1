// The demo municipality's exercise 2022 from the generation screen: a planning run (the eleven files,
// the three placeholders and the archive) as a user drives it; every file is checked against its layout
// field by field (kinds and widths), and the records the demo was built to show are read back.
#include "foundation/core/RecordingDialogService.h"
#include "foundation/db/DatabaseBuilder.h"
#include "foundation/db/FDConnection.h"
#include "generation/support/GeracaoFixture.h"
#include "generation/support/LeiautesDemo.h"
#include "generation/ui/GeraTorvim.h"
#include "tools/dbtool/DemoData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace leiautes_demo;

TEST(Demo2022, APlanningRunFromTheScreenWritesEveryFileToItsLayout) {
    QTemporaryDir bases, saida, ini;
    ASSERT_TRUE(bases.isValid() && saida.isValid() && ini.isValid());
    TFDConnection conn;
    AbreDemo(bases.path(), 2022, conn);
    if (::testing::Test::HasFatalFailure())
        return;
    const QString codMun = conn.ExecSQLScalar("SELECT FIRST 1 COD_MUNIC FROM CADCLI ORDER BY DB").toString();
    TRecordingDialogService::TScope caixas;

    auto tela = AbreTela(conn, ini.path());
    const QString pasta = saida.path() + u'/';

    // The user steps the type box to "PPA - LDO - LOA" and confirms for the city hall; every file
    // offered is checked.
    tela->ComboTipo->setFocus();
    QTest::keyClick(tela->ComboTipo, Qt::Key_Down);
    ASSERT_EQ(tela->ComboTipo->currentText(), QStringLiteral("PPA - LDO - LOA"));
    ASSERT_EQ(tela->CheckTXT->count(), 11);
    ASSERT_TRUE(tela->CKZIP->isChecked());
    ConfirmaNaTela(*tela, *caixas, saida.path());

    // every line at its width: IDE 32, ORGAO 23, UOC 64, ISI 534, LPP 318, PRO 606, AMP 608, LDO 318,
    // LOC 318, REC 136, DSP 64
    const std::map<QString, int> larguras = {{"IDE.TXT", 32},      {"ORGAO.TXT", 23},    {"UOC2022.txt", 64},
                                             {"ISI2022.txt", 534}, {"LPP2022.txt", 318}, {"PRO2022.txt", 606},
                                             {"AMP2022.txt", 608}, {"LDO2022.txt", 318}, {"LOC2022.txt", 318},
                                             {"REC2022.txt", 136}, {"DSP2022.txt", 64}};
    QStringList esperados;
    for (const auto &[arquivo, leiaute] : LeiautesDemo(QStringLiteral("22"))) {
        if (arquivo.startsWith(u"EFP"))
            continue;
        SCOPED_TRACE(arquivo.toStdString());
        const QStringList linhas = LinhasCrLf(pasta + arquivo);
        EXPECT_EQ(ConfereLeiaute(arquivo, linhas, leiaute), QString());
        EXPECT_GE(linhas.size(), arquivo == u"IDE.TXT" ? 1 : 2) << linhas.join('\n').toStdString();
        for (const QString &linha : linhas)
            EXPECT_EQ(linha.size(), larguras.at(arquivo)) << linha.toStdString();
        esperados << arquivo;
    }
    EXPECT_EQ(esperados.size(), 11);
    for (const char *doc : {"PPA", "LDO", "LOA"}) {
        const QString nome = QLatin1String(doc) + codMun + QStringLiteral("22.doc");
        EXPECT_TRUE(QFileInfo::exists(pasta + nome)) << nome.toStdString();
        EXPECT_EQ(QFileInfo(pasta + nome).size(), 0);
        esperados << nome;
    }
    QStringList noZip = EntradasZip(pasta + QStringLiteral("ZUVGO_LOA_1_00.zip")).keys();
    noZip.sort();
    esperados.sort();
    EXPECT_EQ(noZip, esperados);

    // What the demo of 2022 was built to show: the plan law 1520 of 15/12/2021 and both amendments in
    // force on 01/01/2022 (1544 of 10/05/2021 and 1611 of 20/10/2021), each with its publication; the
    // targets of the 2022 codes 1, 9, 16, 19 and 21; the sources 5 and 869 of group 1 written 105 and
    // 100.
    const QStringList lpp = LinhasCrLf(pasta + "LPP2022.txt");
    ASSERT_EQ(lpp.size(), 7);
    EXPECT_EQ(lpp[0].left(16), "1015202115122021");
    EXPECT_EQ(lpp[2].left(16), "2015442110052021");
    EXPECT_EQ(lpp[3].left(4), "2101");
    EXPECT_EQ(lpp[3].mid(304, 8), "11052021");
    EXPECT_EQ(lpp[4].left(16), "2016112120102021");
    EXPECT_EQ(lpp[5].mid(304, 8), "21102021");
    const QStringList ldo = LinhasCrLf(pasta + "LDO2022.txt");
    EXPECT_EQ(ldo.filter(QRegularExpression(QStringLiteral("^20"))).value(0).left(77),
              QStringLiteral("20") + "000048500000,00" + "000000350000,00" + "000000395000,00" +
                  "-00000165000,00" + "000002680000,00");
    QStringList fontesRec, fontesDsp;
    for (const QString &r : LinhasCrLf(pasta + "REC2022.txt"))
        if (r.startsWith("11"))
            fontesRec << r.mid(15, 3);
    for (const QString &r : LinhasCrLf(pasta + "DSP2022.txt"))
        if (r.startsWith("11"))
            fontesDsp << r.mid(25, 3);
    for (const QString &f : {QStringLiteral("105"), QStringLiteral("100")}) {
        EXPECT_TRUE(fontesRec.contains(f)) << f.toStdString();
        EXPECT_TRUE(fontesDsp.contains(f)) << f.toStdString();
    }
    EXPECT_FALSE(fontesRec.contains(QStringLiteral("015")));
    // the deduction's court code stood complete: the run changed nothing of it
    EXPECT_EQ(
        conn.ExecSQLScalar("SELECT COUNT(*) FROM RECORC_DEDUCOES WHERE COD_TCE IS NULL OR TRIM(COD_TCE) = ''")
            .toInt(),
        0);

    tela.reset(); // the generator goes with the screen, before the connection
}

} // namespace
