// A monthly run of March 2018 on the demo municipality: the procurement files carry the demo's biddings,
// adhesion and waiver of the month, every line at its file's width, inside the run's archive.
#include "generation/support/GeracaoFixture.h"
#include "generation/year2018/DmArqs_2018.h"

#include "foundation/db/DatabaseBuilder.h"
#include "support/DemoDatabases.h"
#include "tools/dbtool/DemoData.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

QList<QByteArray> LinhasDeLicitacoes(const QByteArray &bytes) {
    QList<QByteArray> linhas = bytes.split('\n');
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    for (QByteArray &l : linhas)
        if (l.endsWith('\r'))
            l.chop(1);
    return linhas;
}

TEST(Licitacoes2018Demo, MarchWritesTheProcurementFilesWithRecordsAtTheirWidths) {
    QTemporaryDir bases, saida;
    demo_testes::CopiaDemo(bases.path());
    TFDConnection conn;
    conn.Params().Database =
        QDir(bases.path()).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, 2018));
    conn.Open();
    TRecordingDialogService::TScope dialogos;
    TProgressoGravado progresso;
    TContextoGeracao ctx;
    ctx.Conexao = &conn;
    ctx.Progresso = &progresso;
    ctx.Hoje = [] { return QDate(2018, 4, 5); };
    TDMArqs_2018 g(ctx);
    const QString pasta = saida.path() + u'/';
    g.Gera_arquivos("MENSAL", "1", pasta, "03 - MARÇO", true, false, std::nullopt);

    // The nine files check nothing the demo lacks; the archive is made when no file of the run logged
    // an error (the other monthly files of 2018 answer for theirs).
    QStringList nossos, outros;
    for (g.CdsLog->First(); !g.CdsLog->Eof(); g.CdsLog->Next()) {
        const QString arquivo = g.CdsLog->FieldByName("Arquivo").AsString();
        const QString linha = g.CdsLog->FieldByName("erro").AsString() + u'|' + arquivo + u'|' +
                              g.CdsLog->FieldByName("problema").AsString();
        (QStringList{"DMR", "ABL", "RPL", "HBL", "JGL", "HML", "PRL", "ARP", "DSI"}.contains(arquivo.left(3))
             ? nossos
             : outros)
            << linha;
    }
    EXPECT_TRUE(nossos.isEmpty()) << nossos.join(u'\n').toStdString();
    const QMap<QString, qint64> zip = EntradasZip(pasta + "ZUVGO_MENSAL_1_03.zip");
    // the demo's March runs clean, so the run packs its files
    EXPECT_TRUE(outros.isEmpty()) << outros.join(u'\n').toStdString();
    ASSERT_FALSE(zip.isEmpty());
    const struct {
        const char *codigo;
        int largura;
        QList<QByteArray> registros; // record codes the demo's month must hold
    } arquivos[] = {{"DMR", 35, {}},
                    {"ABL", 1034, {"10", "11", "12", "13"}},
                    {"RPL", 397, {"10", "20"}},
                    {"HBL", 929, {"10", "20"}},
                    {"JGL", 329, {"10", "20", "30"}},
                    {"HML", 329, {"10", "20", "30"}},
                    {"PRL", 338, {"10"}},
                    {"ARP", 678, {"10", "11", "12", "20"}},
                    {"DSI", 1046, {"10", "11", "12", "13", "14"}}};
    for (const auto &a : arquivos) {
        const QString nome = QLatin1String(a.codigo) + QStringLiteral("0318.txt");
        SCOPED_TRACE(nome.toStdString());
        const QByteArray bytes = LeArquivo(pasta + nome);
        EXPECT_EQ(zip.value(nome, -1), bytes.size()) << zip.keys().join(u' ').toStdString();
        const QList<QByteArray> linhas = LinhasDeLicitacoes(bytes);
        ASSERT_FALSE(linhas.isEmpty());
        QSet<QByteArray> tipos;
        for (int i = 0; i < linhas.size(); ++i) {
            EXPECT_EQ(linhas[i].size(), a.largura) << linhas[i].left(60).toStdString();
            EXPECT_EQ(linhas[i].right(6), QByteArray::number(i + 1).rightJustified(6, '0'));
            tipos.insert(linhas[i].left(2));
        }
        EXPECT_EQ(linhas.last().left(2), "99");
        for (const QByteArray &r : a.registros)
            EXPECT_TRUE(tipos.contains(r)) << "record " << r.toStdString();
    }
    // the April auction is left out of the opening file; the waiver is only in its own
    const QList<QByteArray> abertura = LinhasDeLicitacoes(LeArquivo(pasta + "ABL0318.txt"));
    for (const QByteArray &l : abertura) {
        if (!l.startsWith("10"))
            continue;
        EXPECT_NE(l.mid(10, 12), "000000000004") << "1804 homologated in April";
        EXPECT_NE(l.mid(10, 12), "000000000006") << "1806 is a waiver";
    }
}

} // namespace
