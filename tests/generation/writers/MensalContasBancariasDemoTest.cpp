// A monthly run of the bank-related files on the demo municipality for March: every file with real
// records of its width, and the court columns of the accounts filled in the database.
#include "generation/writers/LoaFixture.h"

namespace {

TEST(ContasBancariasDemo, WritesTheSevenBankFilesOfMarchAndRepairsTheAccounts) {
    TDemoGeracao demo;
    TFDConnection &conn = demo.conn;
    TContextoGeracao ctx = demo.Contexto();
    // Pins the date the context reports to 10 April 2026, so the March run does not depend on the
    // machine's clock.
    ctx.Hoje = [] { return QDate(2026, 4, 10); };
    TDmArqs_2026 g(ctx);
    const QString pasta = demo.Pasta();
    // Widths count the whole record without its line ending: REC's trailer, for example, is "99",
    // 152 blanks and a six-digit sequence, 2 + 152 + 6 = 160.
    const std::pair<QString, int> larguras[] = {{"REC", 160}, {"ARE", 289}, {"EXT", 90}, {"AEX", 78},
                                                {"CTB", 96},  {"TRB", 77},  {"TFR", 59}};
    QStringList lista;
    for (const auto &l : larguras)
        lista << l.first + QStringLiteral(" - ARQUIVO");
    ASSERT_TRUE(g.Gera_arquivos("MENSAL", "1", pasta, "03 - MARÇO", false, true, lista));
    for (const auto &[codigo, largura] : larguras) {
        const QString nome = codigo + QStringLiteral("0326.txt");
        const QByteArray bytes = LeArquivo(pasta + nome);
        ASSERT_TRUE(bytes.endsWith("\r\n")) << nome.toStdString();
        // Only the final CRLF is cut, so the split yields no empty last item; the earlier lines
        // keep their '\r', which the loop below chops from its own copy before measuring bytes.
        const QList<QByteArray> linhas = bytes.left(bytes.size() - 2).split('\n');
        // A file without movements is its trailer alone, so three lines prove that real records
        // were written.
        EXPECT_GE(linhas.size(), 3) << nome.toStdString();
        EXPECT_TRUE(linhas.first().startsWith("10")) << nome.toStdString();
        for (QByteArray l : linhas) {
            if (l.endsWith('\r'))
                l.chop(1);
            EXPECT_EQ(l.size(), largura) << nome.toStdString() << ": " << l.toStdString();
        }
    }
    // the repair's writes
    auto colunas = [&](const char *conta) {
        // One text per detail, in CONTAD order; a null column becomes an empty field between the
        // bars.
        QStringList out;
        conn.ForEachRow(
            QStringLiteral("SELECT D.TIPOCONTA_TCE, D.BANCO_TCE, D.AGENCIA_TCE, D.CONTA_TCE, "
                           "D.DVCONTA_TCE, D.ORGAO_TCE, D.UNIDADE_TCE FROM DESCON_DETALHE D WHERE "
                           "D.CONTA = :C ORDER BY D.CONTAD"),
            {{"C", QLatin1String(conta)}}, [](const QList<TDbColumn> &) {},
            [&](QVector<QVariant> &r) {
                QStringList l;
                for (const QVariant &v : r)
                    l << v.toString();
                out << l.join(u'|');
            });
        return out;
    };
    EXPECT_EQ(colunas("7001"), QStringList({"01|001|0012|45678|9|11|11", "01|001|0012|45678|9|11|11"}));
    EXPECT_EQ(colunas("7003"), QStringList{"03|999|9999|999999999999|9|11|11"});
    // An investment of type 04 takes the fixed 888 codes but keeps its missing account number,
    // hence the empty fourth field.
    EXPECT_EQ(colunas("7004"), QStringList{"04|888|8888||8|11|11"});
    EXPECT_EQ(conn.ExecSQLScalar("SELECT AGENCIA_XML FROM DESCON WHERE CONTA = '7001'").toString(), "0012");
}

} // namespace
