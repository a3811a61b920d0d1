// PCT and LNC on the demo municipality: March's journal, once numbered, gives an entry of every event
// type with its account records, and January sends the chart.
#include "generation/writers/LoaFixture.h"

namespace {

QList<QByteArray> RegistrosBrutosDe(const QByteArray &bytes) {
    QList<QByteArray> out;
    for (QByteArray l : bytes.left(bytes.size() - 2).split('\n')) {
        if (l.endsWith('\r'))
            l.chop(1);
        out << l;
    }
    return out;
}

TEST(ContabilDemo, MarchJournalAndJanuaryChartHaveTheirRecordsOfTheirWidths) {
    TDemoGeracao demo;
    // the demo leaves March's register entries unnumbered; the user runs the sequence correction first
    demo.conn.ExecSQL(
        "UPDATE CONDIA_TCE SET SEQ_SAGRES = 400000 + MOD(PK_CONDIA_TCE, 90000) WHERE SEQ_SAGRES IS "
        "NULL");
    TContextoGeracao ctx = demo.Contexto();
    ctx.Hoje = [] { return QDate(2026, 4, 10); };
    TDmArqs_2026 g(ctx);
    const QString pasta = demo.Pasta();
    ASSERT_TRUE(g.Gera_arquivos("MENSAL", "1", pasta, "03 - MARÇO", false, false,
                                QStringList{"CTB - X", "PCT - X", "LNC - X"}));
    const QList<QByteArray> lnc = RegistrosBrutosDe(LeArquivo(pasta + "LNC0326.txt"));
    QSet<QByteArray> eventos;
    for (const QByteArray &l : lnc) {
        EXPECT_EQ(l.size(), 1042) << l.left(40).toStdString();
        if (l.startsWith("11"))
            eventos.insert(l.mid(65, 2));
        EXPECT_FALSE(l.startsWith("10010000000500017")) << "the closing entry of March";
    }
    for (int e = 0; e <= 15; ++e)
        EXPECT_TRUE(eventos.contains(QByteArray::number(e).rightJustified(2, '0'))) << e;
    TClientDataSet *log = g.GetDataSourceLog();
    for (log->First(); !log->Eof(); log->Next())
        EXPECT_NE(log->FieldByName("Arquivo").AsString(), "LNC0326.txt")
            << log->FieldByName("erro").AsString().toStdString() << " "
            << log->FieldByName("problema").AsString().toStdString();
    EXPECT_EQ(LeArquivo(pasta + "PCT0326.txt"), QByteArray("99") + QByteArray(177, ' ') + "000001\r\n");

    TDmArqs_2026 janeiro(ctx);
    ASSERT_TRUE(
        janeiro.Gera_arquivos("MENSAL", "1", pasta, "01 - JANEIRO", false, false, QStringList{"PCT - X"}));
    const QList<QByteArray> pct = RegistrosBrutosDe(LeArquivo(pasta + "PCT0126.txt"));
    ASSERT_GT(pct.size(), 10);
    EXPECT_TRUE(pct.first().startsWith("10"));
    int fornecedores = 0;
    for (const QByteArray &l : pct) {
        EXPECT_EQ(l.size(), 185);
        if (l.startsWith("12") && l.mid(4, 9) == "213110101")
            ++fornecedores;
    }
    // the financial-and-permanent account twice under each unit type
    EXPECT_GE(fornecedores, 2);
    EXPECT_EQ(fornecedores % 2, 0);
}

} // namespace
