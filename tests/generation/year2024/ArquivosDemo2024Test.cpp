// The 2024 files that only the 2026 tests used to write, on the demo's exercise 2024: the payroll file,
// the debt, fiscal-data, projection and unit-change files and the nine procurement files that are their
// trailer alone. Each file: its records at their width, then its trailer "99" + blanks + the count.
#include "generation/support/ComparacaoExecucoes.h"
#include "generation/year2024/DmArqs_2024.h"
#include "generation/year2025/DmArqs_2025.h"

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

namespace {

// The entity of the demo made to have errors pays in March a commitment carried over from 2023 whose
// unit was renamed since: the commitment holds the unit's new code, which the unit register lacks, and
// the units' history leads it back to unit 0201401 (court code 71). 2024 reads the register alone: the
// order goes with unit 00 and M.OPS.0001; 2025 finds the unit through the history, with no error.
TEST(ArquivosDemo2024, ACarriedOverOrderOfARenamedUnitHasNoUnitIn2024AndItsFormerOneIn2025) {
    TDemoAnterior demo;
    QTemporaryDir saida;
    const struct {
        int ano;
        bool de2024;
        const char *unidade;
        QStringList errosOps;
    } casos[] = {{2024, true, "00", {QStringLiteral("M.OPS.0001")}}, {2025, false, "71", {}}};
    for (const auto &k : casos) {
        SCOPED_TRACE(k.ano);
        auto conn = demo.Copia(k.ano);
        TRecordingDialogService::TScope dialogos;
        TContextoGeracao ctx;
        ctx.Conexao = conn.get();
        ctx.Hoje = [ano = k.ano] { return QDate(ano, 3, 15); };
        std::unique_ptr<TDmArqsBase> g;
        if (k.de2024)
            g = std::make_unique<TDmArqs_2024>(ctx);
        else
            g = std::make_unique<TDmArqs_2025>(ctx);
        const QString pasta = saida.filePath(QString::number(k.ano)) + u'/';
        QDir().mkpath(pasta);
        g->Gera_arquivos(QStringLiteral("MENSAL"), QStringLiteral("7"), pasta, QStringLiteral("03 - MARÇO"),
                         false, false, QStringList{QStringLiteral("OPS - ARQUIVO")});
        QStringList erros;
        TClientDataSet *log = g->GetDataSourceLog();
        for (log->First(); !log->Eof(); log->Next())
            if (log->FieldByName("erro").AsString().startsWith(QStringLiteral("M.OPS.")))
                erros << log->FieldByName("erro").AsString();
        EXPECT_EQ(erros, k.errosOps);
        g.reset();
        const QList<QByteArray> ops =
            LinhasDe(ArquivosGerados(pasta).value(QStringLiteral("OPS03%1.txt").arg(k.ano % 100)));
        QList<QByteArray> ordens;
        for (const QByteArray &l : ops)
            if (l.startsWith("10"))
                ordens << l;
        ASSERT_EQ(ordens.size(), 1) << "the one order of the entity in March";
        // record type, program 0001, organ 17 (the entity's court code), then the unit
        EXPECT_EQ(ordens[0].left(8), "10000117");
        EXPECT_EQ(ordens[0].mid(8, 2), k.unidade);
        EXPECT_EQ(ordens[0].size(), 443);
    }
}

// The records of a file without their sequence numbers (the trailer left out), by which two runs can be
// compared record by record when one of them has a record more.
QList<QByteArray> SemSequencia(const QByteArray &arquivo) {
    QList<QByteArray> l = LinhasDe(arquivo);
    if (!l.isEmpty())
        l.removeLast();
    for (QByteArray &r : l)
        r.chop(6);
    return l;
}

// The demo of 2024 on both generators: the files of the run of `tipo` (and `mes`) of the main entity.
QMap<QString, QByteArray> Execucao(TDemoAnterior &demo, bool de2024, const QString &tipo, const QString &mes,
                                   const QString &pasta) {
    return ExecucaoInteira(demo, 2024, tipo, mes, pasta, [de2024](const TContextoGeracao &ctx) {
        return de2024 ? std::unique_ptr<TDmArqsBase>(std::make_unique<TDmArqs_2024>(ctx))
                      : std::unique_ptr<TDmArqsBase>(std::make_unique<TDmArqs_2025>(ctx));
    });
}

// The advance 1007 under contract C0001 is annulled in part (500,00) on 20 March: 2024 links the
// annulment to the contract in a record "13", 2025 links no advance to one; every other record is alike.
TEST(ArquivosDemo2024, TheAnnulmentOfTheAdvanceUnderContractHasItsContractRecordIn2024Only) {
    TDemoAnterior demo;
    QTemporaryDir saida;
    const QList<QByteArray> de2024 =
        SemSequencia(Execucao(demo, true, "MENSAL", "03 - MARÇO", saida.filePath("a")).value("ANL0324.txt"));
    QList<QByteArray> de2025 =
        SemSequencia(Execucao(demo, false, "MENSAL", "03 - MARÇO", saida.filePath("b")).value("ANL0324.txt"));
    ASSERT_EQ(de2024.size(), de2025.size() + 1);
    int k = 0;
    while (k < de2025.size() && de2024[k] == de2025[k])
        ++k;
    const QByteArray a13 = de2024[k];
    de2025.insert(k, a13);
    EXPECT_EQ(de2024, de2025) << "only the one record more";
    EXPECT_TRUE(a13.startsWith("13")) << a13.constData();
    // after the classification and commitment: the annulment's date and number, then the contract's
    // fields, the adjustment kind 1 and the annulled 500,00
    EXPECT_TRUE(a13.contains("20032024001")) << a13.constData();
    EXPECT_TRUE(a13.trimmed().endsWith("10000000500,00")) << a13.constData();
    // behind the annulment's own records "10" and "11" of commitment 1007
    EXPECT_TRUE(de2024[k - 2].startsWith("10") && de2024[k - 1].startsWith("11"));
    EXPECT_TRUE(de2024[k - 2].contains("00100720032024001")) << de2024[k - 2].constData();
}

// A chair of the city hall bought on 12 March is registered on sub-unit 99, which the register lacks:
// 2024 leaves it out of APB, 2025 writes it; the other assets are alike.
TEST(ArquivosDemo2024, AnAssetOnASubUnitTheRegisterLacksIsLeftOutOfTheAssetsFileIn2024Only) {
    TDemoAnterior demo;
    QTemporaryDir saida;
    const QList<QByteArray> de2024 =
        SemSequencia(Execucao(demo, true, "BALANÇO", "", saida.filePath("a")).value("APB2024.txt"));
    QList<QByteArray> de2025 =
        SemSequencia(Execucao(demo, false, "BALANÇO", "", saida.filePath("b")).value("APB2024.txt"));
    QList<QByteArray> semAsset;
    QList<QByteArray> daCadeira;
    for (const QByteArray &r : de2025)
        (r.mid(216, 10).trimmed() == "5090" ? daCadeira : semAsset) << r;
    ASSERT_EQ(daCadeira.size(), 1);
    EXPECT_TRUE(daCadeira[0].contains("0000000850,00")) << daCadeira[0].constData();
    EXPECT_EQ(de2024, semAsset);
}

} // namespace
