// The annual balance of the demo municipality driven from the generation screen: the balance type, the
// entity (the city hall, then the consolidation of all entities) and the folder picked, every offered
// file checked, "Confirmar" clicked.
#include "foundation/core/RecordingDialogService.h"
#include "foundation/db/DatabaseBuilder.h"
#include "foundation/db/FDConnection.h"
#include "generation/support/GeracaoFixture.h"
#include "generation/support/TelaBalancoDemo.h"
#include "support/DemoDatabases.h"
#include "tools/dbtool/DemoData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Generates the 2026 balance twice over one connection, first for the main entity and then
// consolidated, and checks the written files byte by byte. GeraBalancoPelaTela works the screen,
// then each file is read back whole. A file that cannot be opened reads as empty and so fails the
// CR LF check. The larguras table drives both the record checks and the names expected in the
// archive.
QByteArray Bytes(const QString &caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(GeraTorvimDemoBalanco, OneEntityAndTheConsolidationWriteTheEighteenFilesWithRecordsOfTheirWidths) {
    QTemporaryDir bases, ini;
    ASSERT_TRUE(bases.isValid() && ini.isValid());
    demo_testes::CopiaDemo(bases.path());
    TFDConnection conn;
    conn.Params().Database =
        QDir(bases.path()).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, 2026));
    conn.Open();
    const int principal = conn.ExecSQLScalar("SELECT FIRST 1 EMPRESA FROM CADCLI ORDER BY DB").toInt();

    for (const bool consolidado : {false, true}) {
        SCOPED_TRACE(consolidado ? "consolidated" : "one entity");
        // A new folder for each pass, because ConfereZipBalanco accepts exactly one balance
        // archive in it.
        QTemporaryDir saida;
        TBalancoPelaTela tela;
        GeraBalancoPelaTela(conn, ini.path(), principal, consolidado, saida.path(), tela);
        // A failed ASSERT inside the helper returns only from the helper, so the test has to stop
        // itself here.
        if (HasFatalFailure())
            return;

        const QString pasta = saida.path() + u'/';
        // Widths are in bytes, without the CR LF.
        const std::pair<QString, int> larguras[] = {
            {"IDE.txt", 405},     {"ORGAO.txt", 154},   {"ISI2026.txt", 534}, {"REC2026.txt", 158},
            {"DES2026.txt", 407}, {"AFD2026.txt", 112}, {"AFR2026.txt", 303}, {"APB2026.txt", 358},
            {"ROP2026.txt", 285}, {"APC2026.txt", 296}, {"PFR2026.txt", 317}, {"PFD2026.txt", 305},
            {"PPD2026.txt", 348}, {"REP2026.txt", 68},  {"COM2026.txt", 296}, {"BLP2026.txt", 44},
            {"DDA2026.txt", 512}, {"BAC2026.txt", 261}};
        for (const auto &[nome, largura] : larguras) {
            SCOPED_TRACE(nome.toStdString());
            const QByteArray bytes = Bytes(pasta + nome);
            ASSERT_TRUE(bytes.endsWith("\r\n")) << "missing or not ended by CR LF";
            // Dropping the last CR LF avoids an empty last item: "A\r\nB\r\n" splits into "A\r"
            // and "B", so every line but the last still carries its CR.
            const QList<QByteArray> linhas = bytes.chopped(2).split('\n');
            EXPECT_GE(linhas.size(), nome == u"IDE.txt" || nome == u"DDA2026.txt" ? 1 : 2)
                << "real records besides the trailer";
            for (int i = 0; i < linhas.size(); ++i) {
                QByteArray linha = linhas[i];
                if (i + 1 < linhas.size()) {
                    ASSERT_TRUE(linha.endsWith('\r')) << "line " << i + 1;
                    linha.chop(1);
                }
                EXPECT_EQ(linha.size(), largura) << "line " << i + 1 << ": " << linha.toStdString();
                // The closing sequence has ten digits in APB and six elsewhere: a third line ends
                // in 0000000003 or 000003.
                const int digitos = nome == u"APB2026.txt" ? 10 : 6;
                EXPECT_EQ(linha.right(digitos), QByteArray::number(i + 1).rightJustified(digitos, '0'))
                    << "line " << i + 1;
            }
        }
        // The archive holds every file at its root.
        QStringList nomes;
        for (const auto &[nome, largura] : larguras)
            nomes << nome;
        // The consolidated pass gives no entity, so any code is accepted in the archive's name.
        ConfereZipBalanco(pasta, consolidado ? QString() : QString::number(principal), nomes);
    }
}

} // namespace
