// The annual balance of the demo exercise 2022 driven from the generation screen, for the city hall and
// for the consolidation of all entities: the eighteen files and the archive, every record checked
// field by field against its layout, and the 2022 rules the demo shows (the debts' balances, the closed
// bank accounts, the receivables without a source); the same balance run without a file list writes its
// PFR by its layout.
#include "foundation/core/RecordingDialogService.h"
#include "generation/support/LeiautesBalanco.h"
#include "generation/year2022/DmArqs_2022.h"

#include <gtest/gtest.h>

namespace {

using namespace leiautes_balanco;

TEST(Balanco2022Demo, OneEntityAndTheConsolidationWriteTheEighteenFilesByTheirLayouts) {
    ConfereBalancoDemoPelaTela(2022, [](const QString &pasta, bool consolidado, TFDConnection &conn) {
        const auto linhas = [&](const char *nome) {
            return FromAnsi(LeArquivo(pasta + QLatin1String(nome)))
                .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        };
        // PPD: each debt's current balance is its previous balance and contracted value less the
        // movements of the year.
        int dividas = 0;
        for (const QString &l : linhas("PPD2022.txt")) {
            if (!l.startsWith(u"10"))
                continue;
            ++dividas;
            auto v = [&](int i) { return l.mid(230 + 16 * i, 16).remove(u',').toLongLong(); };
            EXPECT_EQ(v(6), v(0) + v(1) - v(2) - v(3) + v(4) + v(5)) << l.toStdString();
            EXPECT_GT(v(2), 0) << "the amortisation of the register's movements: " << l.toStdString();
        }
        EXPECT_GE(dividas, 1);

        // AFD: the city hall's account closed on 1 January is left out, the one closed in June kept.
        const QStringList afd = linhas("AFD2022.txt");
        EXPECT_TRUE(afd.filter(QStringLiteral("000000070100")).size() >= 2)
            << "account 7010, records 10 and 11";
        EXPECT_TRUE(afd.filter(QStringLiteral("000000070090")).isEmpty()) << "account 7009";
        // AFR: the receivables entered without a source of funds under source 1, code 00, detail 000.
        int semFonte = 0;
        for (const QString &l : linhas("AFR2022.txt"))
            semFonte += l.startsWith(u"11") && l.mid(213, 6) == u"100000" ? 1 : 0;
        EXPECT_GE(semFonte, 1);

        // The same balance without a file list: PFR by the writer of those runs, by its layout too.
        QTemporaryDir semLista;
        ASSERT_TRUE(semLista.isValid());
        TRecordingDialogService::TScope caixas;
        TContextoGeracao ctx;
        ctx.Conexao = &conn;
        TDmArqs_2022 g(ctx);
        const QString entidades =
            consolidado ? conn.ExecSQLScalar("SELECT LIST(EMPRESA, ', ') FROM TABEMPRESA").toString()
                        : conn.ExecSQLScalar("SELECT FIRST 1 EMPRESA FROM CADCLI ORDER BY DB").toString();
        ASSERT_TRUE(g.Gera_arquivos(QStringLiteral("BALANÇO"), entidades, semLista.path() + u'/', QString(),
                                    false, false, std::nullopt));
        const QString pfr = semLista.path() + QStringLiteral("/PFR2022.txt");
        EXPECT_EQ(Defeitos("PFR2022.txt", Leiautes(2022).at("PFR2022.txt"), LeArquivo(pfr)), QStringList());
        EXPECT_GE(LeArquivo(pfr).count("\r\n"), 2);
    });
}

} // namespace
