// The monthly run of the 2020 demo municipality for March: the forty files, those of the bank accounts,
// extra-budget, payments, transfers and journal at their widths and numbered, the court codes of its
// cash and investment accounts, and the archive whole.
#include "foundation/core/RecordingDialogService.h"
#include "foundation/db/DatabaseBuilder.h"
#include "generation/year2020/DmArqs_2020.h"
#include "generation/support/GeracaoFixture.h"
#include "support/DemoDatabases.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// A file that can't be opened comes back as an empty array, the same as an empty file, so Linhas
// reports it through its CR LF expectation.
QByteArray Bytes(const QString &caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The lines of a file ended by CR LF, each checked to be ended so.
QList<QByteArray> Linhas(const QString &caminho) {
    const QByteArray b = Bytes(caminho);
    EXPECT_TRUE(b.endsWith("\r\n")) << caminho.toStdString();
    QList<QByteArray> out;
    // Cutting the final CR LF first keeps split from adding an empty last line; qMin keeps the cut
    // within a file shorter than two bytes. An empty file still yields one empty line, not an
    // empty list.
    for (QByteArray l : b.chopped(qMin<qsizetype>(2, b.size())).split('\n')) {
        if (l.endsWith('\r'))
            l.chop(1);
        out << l;
    }
    return out;
}

// Works on a copy of the demo databases: numbers the journal, generates March once into a
// temporary folder, then checks that single output from file count down to archive.
TEST(Mensal2020BDemo, MarchWritesTheFortyFilesTheBankFilesAtTheirWidthsAndTheArchive) {
    QTemporaryDir bases, saida;
    TRecordingDialogService::TScope caixas;
    TProgressoGravado progresso;
    demo_testes::CopiaDemo(bases.path());
    TFDConnection conn;
    conn.Params().Database = QDir(bases.path()).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, 2020));
    conn.Open();
    ASSERT_EQ(conn.ExecSQLScalar("SELECT FIRST 1 MEXER FROM CADCLI ORDER BY DB").toString().trimmed(), "2020");
    const int principal = conn.ExecSQLScalar("SELECT FIRST 1 EMPRESA FROM CADCLI ORDER BY DB").toInt();
    TContextoGeracao ctx;
    ctx.Conexao = &conn;
    ctx.Progresso = &progresso;
    // A fixed "today" after the end of March keeps the run independent of the real date.
    ctx.Hoje = [] { return QDate(2020, 4, 10); };
    TDmArqs_2020 g(ctx);
    const QString pasta = saida.path() + u'/';
    // the user numbers the journal first: the lines of one entry share its number
    int n = conn.ExecSQLScalar("SELECT COALESCE(MAX(SEQ_SAGRES), 0) FROM CONDIA_TCE").toInt();
    QList<QVector<QVariant>> lancamentos;
    // The keys are collected in full before any update, since the updates change the very column
    // this query filters on. The ordering makes the numbering repeatable.
    conn.ForEachRow("SELECT DISTINCT UG, DATAE, IE, EVENTO, CHAVE FROM CONDIA_TCE WHERE SEQ_SAGRES IS NULL "
                    "ORDER BY UG, DATAE, IE, EVENTO, CHAVE",
                    {}, [](const QList<TDbColumn> &) {}, [&](QVector<QVariant> &r) { lancamentos.append(r); });
    // Numbers go on from the highest stored: with a maximum of 120 the first entry gets 121. IS
    // NOT DISTINCT FROM also matches null key columns, which "=" would leave unnumbered.
    for (const QVector<QVariant> &l : lancamentos)
        conn.ExecSQL("UPDATE CONDIA_TCE SET SEQ_SAGRES = :N WHERE SEQ_SAGRES IS NULL AND UG IS NOT DISTINCT FROM :U "
                     "AND DATAE IS NOT DISTINCT FROM :D AND IE IS NOT DISTINCT FROM :I AND EVENTO IS NOT DISTINCT "
                     "FROM :E AND CHAVE IS NOT DISTINCT FROM :K",
                     {{"N", ++n}, {"U", l[0]}, {"D", l[1]}, {"I", l[2]}, {"E", l[3]}, {"K", l[4]}});
    g.Gera_arquivos("MENSAL", QString::number(principal), pasta, "03 - MARÇO", true, false, std::nullopt);

    QStringList txt = QDir(pasta).entryList({"*.txt", "*.TXT"}, QDir::Files);
    EXPECT_EQ(txt.size(), 40) << txt.join(" ").toStdString();
    // Widths are in bytes and leave out the CR LF, which Linhas has removed.
    const std::pair<const char *, int> larguras[] = {{"REC", 160}, {"ARE", 289}, {"EXT", 90},   {"AEX", 78},
                                                     {"OPS", 428}, {"AOP", 391}, {"CTB", 96},   {"TRB", 77},
                                                     {"TFR", 59},  {"LNC", 1042}};
    for (const auto &[codigo, largura] : larguras) {
        const QString nome = QLatin1String(codigo) + QStringLiteral("0320.txt");
        SCOPED_TRACE(nome.toStdString());
        const QList<QByteArray> linhas = Linhas(pasta + nome);
        for (int i = 0; i < linhas.size(); ++i) {
            EXPECT_EQ(linhas[i].size(), largura) << "line " << i + 1;
            // Each line ends with its own position in the file, counted from 1 and zero-filled to
            // six: the third line ends in 000003.
            EXPECT_EQ(linhas[i].right(6), QByteArray::number(i + 1).rightJustified(6, '0')) << "line " << i + 1;
        }
    }
    // the bank files have records; cash and the two investments under their court codes
    for (const char *arquivo : {"CTB0320.txt", "TRB0320.txt", "TFR0320.txt", "OPS0320.txt", "LNC0320.txt"})
        EXPECT_GE(Linhas(pasta + QLatin1String(arquivo)).size(), 2) << arquivo;
    QStringList contas;
    // Only records "10" count here; the 22 bytes after the first six are bank (3), branch (4),
    // account (12), digit (1) and type (2).
    for (const QByteArray &l : Linhas(pasta + "CTB0320.txt"))
        if (l.startsWith("10"))
            contas << QString::fromLatin1(l.mid(6, 22));
    for (const QString &esperada : {QStringLiteral("999") + "9999" + "999999999999" + "9" + "03",
                                    QStringLiteral("888") + "8888" + "000114110901" + "8" + "04",
                                    QStringLiteral("777") + "7777" + "001141109015" + "7" + "04"})
        EXPECT_TRUE(contas.contains(esperada)) << esperada.toStdString() << " in " << contas.join(" ").toStdString();
    const QString zip = pasta + QStringLiteral("ZUVGO_MENSAL_%1_03.zip").arg(principal);
    ASSERT_TRUE(QFileInfo::exists(zip)) << QDir(pasta).entryList().join(" ").toStdString();
    QProcess unzip;
    // The -t option checks the archive's entries without extracting them; the test needs unzip on
    // the path.
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-t"), zip});
    // Also false when unzip could not start, so the exit code is read only from a finished
    // process.
    ASSERT_TRUE(unzip.waitForFinished(60000));
    EXPECT_EQ(unzip.exitCode(), 0) << unzip.readAllStandardOutput().toStdString();
}

} // namespace
