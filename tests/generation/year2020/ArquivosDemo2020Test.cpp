// The planning and payroll runs of 2020 on the demo's exercise 2020: every file by the layout of its
// record types (widths, kinds, sequence, trailer), the placeholders empty, no error row, and an archive
// that the archiver's own test accepts; then the same runs under the 2022 generator, every difference
// on the list of the rules that part the two years.
#include "foundation/core/Dialogs.h"
#include "generation/support/ComparacaoExecucoes.h"
#include "generation/support/LeiautesDemo.h"
#include "generation/year2020/DmArqs_2020.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

using leiautes_demo::ConfereLeiaute;
using leiautes_demo::LeiautesDemo;
using leiautes_demo::LinhasCrLf;

class ArquivosDemo2020 : public ::testing::Test {
protected:
    static TDemoAnterior &Demo() {
        static TDemoAnterior demo;
        return demo;
    }
};

TEST_F(ArquivosDemo2020, PlanningAndPayrollFilesFollowTheirLayoutsAndPackIntoASoundArchive) {
    QTemporaryDir saida;
    const QString pasta = saida.path() + u'/';
    QStringList erros;
    for (const char *tipo : {"LOA", "FOLHA"}) {
        SCOPED_TRACE(tipo);
        auto conn = Demo().Copia(2020);
        TRecordingDialogService::TScope dialogos;
        dialogos->QueueAnswer(mrYes);
        TContextoGeracao ctx;
        ctx.Conexao = conn.get();
        ctx.Hoje = [] { return QDate(2020, 3, 15); };
        TDmArqs_2020 g(ctx);
        ASSERT_TRUE(
            g.Gera_arquivos(QLatin1String(tipo), "1", pasta, "03 - MARÇO", true, false, std::nullopt));
        TClientDataSet *l = g.GetDataSourceLog();
        for (l->First(); !l->Eof(); l->Next())
            if (l->FieldByName("tipo").AsString() != u"A")
                erros << l->FieldByName("erro").AsString() + u' ' + l->FieldByName("Arquivo").AsString() +
                             u' ' + l->FieldByName("problema").AsString();
        const QString zip =
            pasta + (QLatin1String(tipo) == u"LOA" ? "ZUVGO_LOA_1_00.zip" : "ZUVGO_FOLHA_1_03.zip");
        EXPECT_EQ(EntradasZip(zip).size(), QLatin1String(tipo) == u"LOA" ? 14 : 1);
        QProcess unzip;
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-t"), zip});
        ASSERT_TRUE(unzip.waitForFinished(30000));
        EXPECT_EQ(unzip.exitCode(), 0) << unzip.readAllStandardOutput().toStdString();
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    // every line at the width of its layout: 32, 23, 64, 534, 318, 606, 608, 318, 318, 136, 64; EFP 60
    const std::map<QString, int> larguras = {{"IDE.TXT", 32},      {"ORGAO.TXT", 23},    {"UOC2020.txt", 64},
                                             {"ISI2020.txt", 534}, {"LPP2020.txt", 318}, {"PRO2020.txt", 606},
                                             {"AMP2020.txt", 608}, {"LDO2020.txt", 318}, {"LOC2020.txt", 318},
                                             {"REC2020.txt", 136}, {"DSP2020.txt", 64},  {"EFP0320.txt", 60}};
    for (const auto &[arquivo, leiaute] : LeiautesDemo(QStringLiteral("20"))) {
        SCOPED_TRACE(arquivo.toStdString());
        const QStringList linhas = LinhasCrLf(pasta + arquivo);
        EXPECT_EQ(ConfereLeiaute(arquivo, linhas, leiaute), QString());
        ASSERT_TRUE(larguras.count(arquivo));
        for (const QString &r : linhas)
            EXPECT_EQ(r.size(), larguras.at(arquivo)) << r.toStdString();
        // a record besides the trailer (the identification file has no trailer)
        EXPECT_GE(linhas.size(), arquivo == u"IDE.TXT" ? 1 : 2);
    }
    // the plan of 2018-2021, its law 1520 of 2017 and the one amendment in force before 2020 (1544 of
    // 2019); the guidelines targets of the 2020 codes
    EXPECT_TRUE(LinhasCrLf(pasta + "IDE.TXT").first().startsWith("40012320202018202115032020"));
    const QStringList lpp = LinhasCrLf(pasta + "LPP2020.txt");
    ASSERT_EQ(lpp.size(), 5);
    EXPECT_TRUE(lpp[0].startsWith("1015201715122017"));
    EXPECT_TRUE(lpp[2].startsWith("2015441910052019"));
    const QStringList ldo = LinhasCrLf(pasta + "LDO2020.txt");
    ASSERT_EQ(ldo.size(), 5);
    EXPECT_EQ(ldo[2].left(77),
              "20000048500000,00000047900000,00000001240000,00-00000310000,00000048120000,00");
    for (const char *doc : {"PPA012320.doc", "LDO012320.doc", "LOA012320.doc"})
        EXPECT_EQ(LeArquivo(pasta + doc), QByteArray()) << doc;
}

// The same planning and payroll runs under the 2022 generator differ only where the years' rules do.
TEST_F(ArquivosDemo2020, The2022GeneratorDiffersOnlyWhereTheYearsRulesDo) {
    const QList<TDiferencaEsperada> lista = {
        // LPP: the amendment in force on 1 January is listed by 2022 (DTINIALT up to that day), not by
        // 2020 (before it)
        {"LPP2020.txt", "*", 0, 0, "amending laws before 1 January"},
        // LDO: expense, primary and nominal results and debt under the codes 3, 5, 6, 8 against 9, 16,
        // 19, 21
        {"LDO2020.txt", "20", 17, 60, "the 2020 target codes"},
    };
    QTemporaryDir saida;
    QSet<int> vistas;
    int k = 0;
    for (const char *tipo : {"LOA", "FOLHA"}) {
        SCOPED_TRACE(tipo);
        ++k;
        const auto de2022 = ExecucaoInteira(
            Demo(), 2020, QLatin1String(tipo), "03 - MARÇO", saida.filePath(QStringLiteral("a%1").arg(k)),
            [](const TContextoGeracao &c) { return std::make_unique<TDmArqs_2022>(c); });
        const auto de2020 = ExecucaoInteira(
            Demo(), 2020, QLatin1String(tipo), "03 - MARÇO", saida.filePath(QStringLiteral("b%1").arg(k)),
            [](const TContextoGeracao &c) { return std::make_unique<TDmArqs_2020>(c); });
        EXPECT_FALSE(de2020.isEmpty());
        const QStringList fora = DiferencasNaoPrevistas(de2022, de2020, lista, vistas);
        EXPECT_TRUE(fora.isEmpty()) << fora.join(u'\n').toStdString();
    }
    for (int i = 0; i < lista.size(); ++i)
        EXPECT_TRUE(vistas.contains(i)) << "not met: " << lista[i].arquivo << " " << lista[i].regra;
}

} // namespace
