// The planning and payroll runs of 2018 on the demo's exercise 2018 driven from the generation screen:
// the type (and March for the payroll) picked, the city hall chosen, "Confirmar" clicked; every file by
// the layout of its record types (widths, kinds, sequence, trailer), no placeholder document, no error
// row, and the archive of the files written.
#include "generation/support/LeiautesDemo.h"

#include <QCheckBox>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using namespace leiautes_demo;

// The 2018 layouts: the planning files named with the exercise's two digits, DSP of 49 characters
// with its element of four digits.
std::map<QString, TArquivoLeiauteDemo> Leiautes2018() {
    std::map<QString, TArquivoLeiauteDemo> out;
    for (auto &[nome, leiaute] : LeiautesDemo(QStringLiteral("18")))
        out[nome.contains(u"2018") ? QString(nome).replace(QStringLiteral("2018"), QStringLiteral("18")) : nome] =
            leiaute;
    const TLeiaute chave = {{'N', 2}, {'N', 4}, {'N', 2}, {'N', 2}, {'N', 2}, {'N', 3}, {'N', 4}, {'N', 4}};
    TLeiaute dsp10 = chave, dsp11 = chave;
    dsp10.insert(dsp10.end(), {{'B', 2}, {'V', 15}, {'B', 3}, {'N', 6}});
    dsp11.insert(dsp11.end(), {{'B', 2}, {'N', 3}, {'V', 15}, {'N', 6}});
    out["DSP18.txt"] = {41, {{"10", dsp10}, {"11", dsp11}}};
    return out;
}

TEST(ArquivosDemo2018, PlanningAndPayrollFromTheScreenFollowTheirLayoutsAndPack) {
    QTemporaryDir bases, ini;
    ASSERT_TRUE(bases.isValid() && ini.isValid());
    TFDConnection conn;
    AbreDemo(bases.path(), 2018, conn);
    if (::testing::Test::HasFatalFailure())
        return;
    // every line at its width: IDE 32, ORGAO 23, UOC 64, ISI 534, LPP 318, PRO 606, AMP 608, LDO 318,
    // LOC 318, REC 136, DSP 49; EFP 60
    const std::map<QString, int> larguras = {{"IDE.TXT", 32},    {"ORGAO.TXT", 23},  {"UOC18.txt", 64},
                                             {"ISI18.txt", 534}, {"LPP18.txt", 318}, {"PRO18.txt", 606},
                                             {"AMP18.txt", 608}, {"LDO18.txt", 318}, {"LOC18.txt", 318},
                                             {"REC18.txt", 136}, {"DSP18.txt", 49},  {"EFP0318.txt", 60}};
    const auto leiautes = Leiautes2018();
    ASSERT_EQ(leiautes.size(), larguras.size());
    for (const bool folha : {false, true}) {
        SCOPED_TRACE(folha ? "FOLHA" : "LOA");
        QTemporaryDir saida;
        const QString pasta = saida.path() + u'/';
        TRecordingDialogService::TScope caixas;
        auto tela = AbreTela(conn, ini.path());
        // the box may open on the type of the last run: stepped up to the first type, then down
        tela->ComboTipo->setFocus();
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(tela->ComboTipo, Qt::Key_Up);
        if (tela->ComboTipo->currentIndex() < 0)
            QTest::keyClick(tela->ComboTipo, Qt::Key_Down);
        for (int i = 0; i < (folha ? 2 : 0); ++i)
            QTest::keyClick(tela->ComboTipo, Qt::Key_Down);
        ASSERT_EQ(tela->ComboTipo->currentText(),
                  folha ? QStringLiteral("FOLHA DE PAGAMENTO") : QStringLiteral("PPA - LDO - LOA"));
        if (folha) {
            tela->ComboMes->setFocus();
            while (tela->ComboMes->currentIndex() > 2)
                QTest::keyClick(tela->ComboMes, Qt::Key_Up);
            while (tela->ComboMes->currentIndex() < 2)
                QTest::keyClick(tela->ComboMes, Qt::Key_Down);
            ASSERT_EQ(tela->ComboMes->currentText().left(2), QStringLiteral("03"));
        }
        ASSERT_TRUE(tela->CKZIP->isChecked());
        ConfirmaNaTela(*tela, *caixas, saida.path());
        QStringList escritos;
        for (const auto &[arquivo, leiaute] : leiautes) {
            if (arquivo.startsWith(u"EFP") != folha)
                continue;
            SCOPED_TRACE(arquivo.toStdString());
            const QStringList linhas = LinhasCrLf(pasta + arquivo);
            EXPECT_EQ(ConfereLeiaute(arquivo, linhas, leiaute), QString());
            EXPECT_GE(linhas.size(), arquivo == u"IDE.TXT" ? 1 : 2) << linhas.join('\n').toStdString();
            for (const QString &linha : linhas)
                EXPECT_EQ(linha.size(), larguras.at(arquivo)) << linha.toStdString();
            escritos << arquivo;
        }
        EXPECT_EQ(escritos.size(), folha ? 1 : 11);
        QStringList naPasta = QDir(pasta).entryList(QDir::Files);
        naPasta.removeAll(folha ? QStringLiteral("ZUVGO_FOLHA_1_03.zip") : QStringLiteral("ZUVGO_LOA_1_00.zip"));
        naPasta.sort();
        escritos.sort();
        // no placeholder document beside the files
        EXPECT_EQ(naPasta, escritos);
        QStringList noZip =
            EntradasZip(pasta + (folha ? QStringLiteral("ZUVGO_FOLHA_1_03.zip") : QStringLiteral("ZUVGO_LOA_1_00.zip")))
                .keys();
        noZip.sort();
        EXPECT_EQ(noZip, escritos);
        if (!folha) {
            // the action of one key in two spheres: two records, spheres 1 and 2 (the sphere after the
            // action number)
            QStringList esferas;
            for (const QString &r : LinhasCrLf(pasta + "AMP18.txt"))
                if (r.startsWith(u"10"))
                    esferas << r.left(19) + u'|' + r.mid(19, 1);
            esferas.sort();
            bool duas = false;
            for (int i = 1; i < esferas.size(); ++i)
                duas = duas || (esferas[i - 1].left(19) == esferas[i].left(19) && esferas[i - 1] != esferas[i]);
            EXPECT_TRUE(duas) << esferas.join('\n').toStdString();
        }
    }
}

} // namespace
