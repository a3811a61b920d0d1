// The 2024 files that only the 2026 tests used to write, on the demo's exercise 2024: the payroll file,
// the debt, fiscal-data, projection and unit-change files and the nine procurement files that are their
// trailer alone. Each file: its records at their width, then its trailer "99" + blanks + the count.
#include "generation/support/ComparacaoExecucoes.h"
#include "generation/year2024/DmArqs_2024.h"

#include <gtest/gtest.h>

namespace {

TEST(ArquivosDemo2024, EachFileHasItsRecordsAtTheirWidthAndItsTrailer) {
    TDemoAnterior demo;
    QTemporaryDir saida;
    const struct {
        const char *tipo, *codigo;
        int largura;
        int registros; // -1: at least one
    } casos[] = {
        {"FOLHA", "EFP", 60, -1},
        // the bank loan with its balance of February and the instalment agreement of March
        {"MENSAL", "DIC", 216, 2},
        // the fiscal data of March
        {"MENSAL", "DCL", 90, 1},
        // the main entity is no pension fund
        {"MENSAL", "PAR", 62, 0},
        {"MENSAL", "AAL", 287, 0},
        {"MENSAL", "DMR", 35, 0},
        {"MENSAL", "ABL", 1034, 0},
        {"MENSAL", "RPL", 397, 0},
        {"MENSAL", "HBL", 929, 0},
        {"MENSAL", "JGL", 329, 0},
        {"MENSAL", "HML", 329, 0},
        {"MENSAL", "PRL", 338, 0},
        {"MENSAL", "ARP", 678, 0},
        {"MENSAL", "DSI", 1046, 0},
    };
    QMap<QString, QStringList> porTipo;
    for (const auto &c : casos)
        porTipo[QString::fromUtf8(c.tipo)] << QLatin1String(c.codigo) + QStringLiteral(" - ARQUIVO");
    for (auto it = porTipo.cbegin(); it != porTipo.cend(); ++it) {
        auto conn = demo.Copia(2024);
        TRecordingDialogService::TScope dialogos;
        TContextoGeracao ctx;
        ctx.Conexao = conn.get();
        ctx.Hoje = [] { return QDate(2024, 3, 15); };
        TDmArqs_2024 g(ctx);
        ASSERT_TRUE(g.Gera_arquivos(it.key(), QStringLiteral("1"), saida.path() + u'/',
                                    QStringLiteral("03 - MARÇO"), false, false, it.value()));
    }
    const auto arquivos = ArquivosGerados(saida.path());
    for (const auto &c : casos) {
        const QString nome = QLatin1String(c.codigo) + QStringLiteral("0324.txt");
        SCOPED_TRACE(nome.toStdString());
        ASSERT_TRUE(arquivos.contains(nome));
        const QList<QByteArray> l = LinhasDe(arquivos[nome]);
        ASSERT_FALSE(l.isEmpty());
        if (c.registros >= 0)
            EXPECT_EQ(l.size() - 1, c.registros);
        else
            EXPECT_GE(l.size(), 2);
        for (int i = 0; i + 1 < l.size(); ++i) {
            EXPECT_EQ(l[i].size(), c.largura) << i;
            EXPECT_TRUE(l[i].startsWith("10")) << l[i].constData();
            EXPECT_EQ(l[i].right(6), QByteArray::number(i + 1).rightJustified(6, '0'));
        }
        EXPECT_EQ(l.last(), "99" + QByteArray(c.largura - 8, ' ') +
                                QByteArray::number(l.size()).rightJustified(6, '0'));
    }
}

} // namespace
