// A planning run on the demo municipality: eleven files with records of their widths, the three
// placeholders and the archive.
#include "generation/writers/LoaFixture.h"

#include "foundation/db/DatabaseBuilder.h"
#include "tools/dbtool/DemoData.h"

#include <QDir>
#include <QFileInfo>
#include <zip.h>

namespace {

// Runs the whole planning generation on a copy of the demo databases and checks the output folder
// from the outside. The nullopt list selects every file. Each text file is then read back as bytes
// and measured line by line, after which the law documents and the archive are looked up by name.
// The generator works through pointers to demo's connection and progress recorder, so demo must be
// declared first and outlive it.
TEST(LoaDemo, WritesEveryPlanningFileWithRecordsOfItsWidthAndPacksThem) {
    TDemoGeracao demo;
    TFDConnection &conn = demo.conn;
    TDmArqs_2026 g(demo.Contexto());
    const QString pasta = demo.Pasta();
    ASSERT_TRUE(g.Gera_arquivos("LOA", "1", pasta, "", true, false, std::nullopt)) << g.CdsLog->RecordCount();

    const std::pair<QString, int> larguras[] = {
        {"IDE.TXT", 32},      {"ORGAO.TXT", 23},    {"UOC2026.txt", 64},  {"ISI2026.txt", 534},
        {"LPP2026.txt", 318}, {"PRO2026.txt", 606}, {"AMP2026.txt", 610}, {"LDO2026.txt", 318},
        {"LOC2026.txt", 318}, {"REC2026.txt", 136}, {"DSP2026.txt", 64}};
    for (const auto &[nome, largura] : larguras) {
        const QByteArray bytes = LeArquivo(pasta + nome);
        ASSERT_TRUE(bytes.endsWith("\r\n")) << nome.toStdString();
        // The last CR LF is cut before splitting, so no empty line follows the final record.
        // "a\r\nb\r\n" gives "a\r" and "b", which is why the CR is chopped only where present.
        const QList<QByteArray> linhas = bytes.left(bytes.size() - 2).split('\n');
        // Real records, not only the trailer.
        EXPECT_GE(linhas.size(), nome == u"IDE.TXT" ? 1 : 2) << nome.toStdString();
        for (QByteArray l : linhas) {
            if (l.endsWith('\r'))
                l.chop(1);
            EXPECT_EQ(l.size(), largura) << nome.toStdString() << ": " << l.toStdString();
        }
    }
    const QString codMun = conn.ExecSQLScalar("SELECT FIRST 1 COD_MUNIC FROM CADCLI").toString().trimmed();
    for (const char *doc : {"PPA", "LDO", "LOA"})
        EXPECT_TRUE(QFileInfo::exists(pasta + QLatin1String(doc) + codMun + "26.doc")) << doc;

    // The archive holds the fourteen files at its root.
    const QString zipPath = pasta + "ZUVGO_LOA_1_00.zip";
    int erro = 0;
    zip_t *z = zip_open(zipPath.toLocal8Bit().constData(), ZIP_RDONLY, &erro);
    ASSERT_NE(z, nullptr) << zipPath.toStdString();
    // Eleven text files plus three documents make 14.
    EXPECT_EQ(zip_get_num_entries(z, 0), 14);
    zip_close(z);
}

} // namespace
