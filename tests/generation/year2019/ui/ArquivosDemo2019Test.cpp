// The demo municipality's exercise 2019 from the generation screen: a planning run as a user drives it
// (no file list for this exercise) writes the eleven files, the three placeholders and the archive;
// every file is checked against its layout field by field, every line at its width.
#include "foundation/core/RecordingDialogService.h"
#include "foundation/db/FDConnection.h"
#include "generation/support/GeracaoFixture.h"
#include "generation/support/LeiautesDemo.h"
#include "generation/ui/GeraTorvim.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace leiautes_demo;

TEST(ArquivosDemo2019, APlanningRunFromTheScreenWritesEveryFileToItsLayoutAndASoundArchive) {
    QTemporaryDir bases, saida, ini;
    ASSERT_TRUE(bases.isValid() && saida.isValid() && ini.isValid());
    TFDConnection conn;
    AbreDemo(bases.path(), 2019, conn);
    if (::testing::Test::HasFatalFailure())
        return;
    const QString codMun = conn.ExecSQLScalar("SELECT FIRST 1 COD_MUNIC FROM CADCLI ORDER BY DB").toString().trimmed();
    TRecordingDialogService::TScope caixas;
    auto tela = AbreTela(conn, ini.path());
    const QString pasta = saida.path() + u'/';

    tela->ComboTipo->setFocus();
    QTest::keyClick(tela->ComboTipo, Qt::Key_Down);
    ASSERT_EQ(tela->ComboTipo->currentText(), QStringLiteral("PPA - LDO - LOA"));
    ASSERT_TRUE(tela->CKZIP->isChecked());
    ConfirmaNaTela(*tela, *caixas, saida.path());

    // the layouts of 2020 but for DSP: records of 49 characters (no impositive amount, filler 3) and
    // the trailer filler 41
    auto leiautes = LeiautesDemo(QStringLiteral("19"));
    leiautes.erase(QStringLiteral("EFP0319.txt"));
    TArquivoLeiauteDemo &dsp = leiautes.at(QStringLiteral("DSP2019.txt"));
    dsp.filler = 41;
    const TLeiaute chave = {{'N', 2}, {'N', 4}, {'N', 2}, {'N', 2}, {'N', 2}, {'N', 3}, {'N', 4}, {'N', 6}};
    TLeiaute dsp10 = chave, dsp11 = chave;
    dsp10.insert(dsp10.end(), {{'V', 15}, {'B', 3}, {'N', 6}});
    dsp11.insert(dsp11.end(), {{'N', 3}, {'V', 15}, {'N', 6}});
    dsp.registros = {{"10", dsp10}, {"11", dsp11}};
    const std::map<QString, int> larguras = {{"IDE.TXT", 32},      {"ORGAO.TXT", 23},    {"UOC2019.txt", 64},
                                             {"ISI2019.txt", 534}, {"LPP2019.txt", 318}, {"PRO2019.txt", 606},
                                             {"AMP2019.txt", 608}, {"LDO2019.txt", 318}, {"LOC2019.txt", 318},
                                             {"REC2019.txt", 136}, {"DSP2019.txt", 49}};
    QStringList esperados;
    for (const auto &[arquivo, leiaute] : leiautes) {
        SCOPED_TRACE(arquivo.toStdString());
        const QStringList linhas = LinhasCrLf(pasta + arquivo);
        EXPECT_EQ(ConfereLeiaute(arquivo, linhas, leiaute), QString());
        // a record besides the trailer (the identification file has no trailer)
        EXPECT_GE(linhas.size(), arquivo == u"IDE.TXT" ? 1 : 2) << linhas.join('\n').toStdString();
        ASSERT_TRUE(larguras.count(arquivo));
        for (const QString &linha : linhas)
            EXPECT_EQ(linha.size(), larguras.at(arquivo)) << linha.toStdString();
        esperados << arquivo;
    }
    EXPECT_EQ(esperados.size(), 11);
    for (const char *doc : {"PPA", "LDO", "LOA"}) {
        const QString nome = QLatin1String(doc) + codMun + QStringLiteral("19.doc");
        EXPECT_TRUE(QFileInfo::exists(pasta + nome)) << nome.toStdString();
        EXPECT_EQ(QFileInfo(pasta + nome).size(), 0);
        esperados << nome;
    }
    const QString zip = pasta + QStringLiteral("ZUVGO_LOA_1_00.zip");
    QStringList noZip = EntradasZip(zip).keys();
    noZip.sort();
    esperados.sort();
    EXPECT_EQ(noZip, esperados);
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-t"), zip});
    ASSERT_TRUE(unzip.waitForFinished(30000));
    EXPECT_EQ(unzip.exitCode(), 0) << unzip.readAllStandardOutput().toStdString();
    // the plan of 2018-2021 in the identification record of 2019
    EXPECT_TRUE(LinhasCrLf(pasta + "IDE.TXT").value(0).mid(6, 12) == "201920182021")
        << LinhasCrLf(pasta + "IDE.TXT").value(0).toStdString();
}

} // namespace
