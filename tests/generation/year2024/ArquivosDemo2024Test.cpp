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
// compared record by record when one of them has records more.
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

// The records of `arquivo` of both generators' runs, without their sequence numbers.
std::pair<QList<QByteArray>, QList<QByteArray>> DosDoisAnos(const char *tipo, const char *mes,
                                                           const char *arquivo) {
    TDemoAnterior demo;
    QTemporaryDir saida;
    const QString t = QString::fromUtf8(tipo), m = QString::fromUtf8(mes);
    return {SemSequencia(Execucao(demo, true, t, m, saida.filePath("a")).value(QLatin1String(arquivo))),
            SemSequencia(Execucao(demo, false, t, m, saida.filePath("b")).value(QLatin1String(arquivo)))};
}

// Where the `n` records that `mais` has beyond `menos` stand, the two alike otherwise; -1 when they
// differ in more than those.
qsizetype RegistrosAMais(const QList<QByteArray> &mais, QList<QByteArray> menos, int n) {
    if (mais.size() != menos.size() + n)
        return -1;
    qsizetype k = 0;
    while (k < menos.size() && mais[k] == menos[k])
        ++k;
    for (int i = 0; i < n; ++i)
        menos.insert(k + i, mais[k + i]);
    return menos == mais ? k : -1;
}

// The advance 1007 under contract C0001 is annulled in part (500,00) on 20 March: 2024 links the
// annulment to the contract in a record "13", 2025 links no advance to one; every other record is alike.
TEST(ArquivosDemo2024, TheAnnulmentOfTheAdvanceUnderContractHasItsContractRecordIn2024Only) {
    const auto [de2024, de2025] = DosDoisAnos("MENSAL", "03 - MARÇO", "ANL0324.txt");
    const qsizetype k = RegistrosAMais(de2024, de2025, 1);
    ASSERT_GT(k, 1) << "only the one record more";
    const QByteArray a13 = de2024[k];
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
    const auto [de2024, de2025] = DosDoisAnos("BALANÇO", "", "APB2024.txt");
    QList<QByteArray> semAsset;
    QList<QByteArray> daCadeira;
    for (const QByteArray &r : de2025)
        (r.mid(216, 10).trimmed() == "5090" ? daCadeira : semAsset) << r;
    ASSERT_EQ(daCadeira.size(), 1);
    EXPECT_TRUE(daCadeira[0].contains("0000000850,00")) << daCadeira[0].constData();
    EXPECT_EQ(de2024, semAsset);
}

// Order 5001 paid instalment 1 of commitment 1001 by cheque 7001 (6.000,00) and document 7031 (4.000,00)
// from account 0301; 1.500,00 of it is annulled on 27 March under cheque 7001's text. 2024 gives the
// annulment a record "12" (and its "13") for each document of the paid lines, 2025 for cheque 7001 alone.
TEST(ArquivosDemo2024, AnAnnulledPaymentOfTwoDocumentsHasARecordForEachDocumentIn2024Only) {
    const auto [de2024, de2025] = DosDoisAnos("MENSAL", "03 - MARÇO", "AOP0324.txt");
    const qsizetype k = RegistrosAMais(de2024, de2025, 2);
    ASSERT_GT(k, 0) << "only the two records more";
    const QByteArray doc = de2024[k], fonte = de2024[k + 1];
    ASSERT_TRUE(doc.startsWith("12") && fonte.startsWith("13")) << doc.constData();
    // the document of the second paid line (a transfer, "03"), the annulment's cheque value, the order's
    // payment date and the annulled 1.500,00
    EXPECT_TRUE(doc.trimmed().endsWith(QByteArray("000000000007031") + "03" + "0000001500,00" + "16032024" +
                                       "0000001500,00"))
        << doc.constData();
    // its source: the account detail's, as cheque 7001's record before it has it, and the 1.500,00
    const QByteArray antes = de2024[k - 1];
    const qsizetype p = fonte.indexOf("000000000007031");
    ASSERT_GT(p, 0) << fonte.constData();
    EXPECT_TRUE(antes.startsWith("13") && antes.mid(p, 15) == "000000000007001") << antes.constData();
    EXPECT_EQ(fonte.mid(p + 15, 6), antes.mid(p + 15, 6));
    EXPECT_EQ(fonte.mid(p + 21, 13), "0000001500,00");
}

} // namespace
