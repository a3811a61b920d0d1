// The monthly run of the demo municipality for March driven from the generation screen: the monthly
// type, the month, the entity and the folder picked, every offered file checked, "Confirmar" clicked.
#include "foundation/core/RecordingDialogService.h"
#include "foundation/db/DatabaseBuilder.h"
#include "foundation/db/FDConnection.h"
#include "generation/support/GeracaoFixture.h"
#include "generation/ui/GeraTorvim.h"
#include "registers/core/AcertoSequencial.h"
#include "support/DemoDatabases.h"
#include "tools/dbtool/DemoData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Numbers March's journal, runs the monthly generation from the screen and checks the result on
// disk and in the archive. The numbering comes first because the run reports that journal in LNC.
// The files are then read back as raw bytes, an unreadable one counting as empty, and compared
// with a table of names and record widths. That same table later gives the names to look for in
// the archive. A few files are also checked for content the demo is known to hold.
QByteArray BytesMensal(const QString &caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(GeraTorvimDemoMensal, MarchWritesTheMonthlyFilesWithRecordsOfTheirWidths) {
    QTemporaryDir bases, saida, ini;
    ASSERT_TRUE(bases.isValid() && saida.isValid() && ini.isValid());
    demo_testes::CopiaDemo(bases.path());
    TFDConnection conn;
    conn.Params().Database =
        QDir(bases.path()).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, 2026));
    conn.Open();
    const int principal = conn.ExecSQLScalar("SELECT FIRST 1 EMPRESA FROM CADCLI ORDER BY DB").toInt();
    // Stays in place for the whole test, so the boxes of the run are recorded instead of waiting
    // for an answer.
    TRecordingDialogService::TScope caixas;
    // The demo leaves March's journal without the court's sequence: the user numbers it first.
    {
        TPedidoAcerto pedido;
        pedido.Mes = QStringLiteral("03");
        pedido.Ug = QString::number(principal);
        pedido.TextoEntidade = pedido.Ug;
        pedido.TextoMes = QStringLiteral("03 - MARÇO");
        pedido.Usuario = QStringLiteral("demo");
        TAcertoSequencial acerto(conn, {}, QStringLiteral("QUVA"));
        ASSERT_EQ(acerto.Executar(pedido), TResultadoAcerto::Concluido);
        // No March row of this entity may still lack its number. A month without rows would also
        // give 0, and the LNC check near the end rules that out by asking for records.
        ASSERT_EQ(conn.ExecSQLScalar("SELECT COUNT(*) FROM CONDIA_TCE WHERE UG = :U AND SEQ_SAGRES IS NULL "
                                     "AND EXTRACT(MONTH FROM DATAE) = 3",
                                     {{"U", principal}})
                      .toInt(),
                  0);
    }

    TConfigGeraTorvim config;
    config.Conexao = &conn;
    config.PastaIni = ini.path();
    auto tela = std::make_unique<TFrmGeraTorvim>(config);
    // The unique_ptr is the only owner; deletion on close would destroy the screen a second time.
    tela->setAttribute(Qt::WA_DeleteOnClose, false);
    tela->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tela.get()));

    tela->ComboTipo->setFocus();
    // From the empty box the first step reaches the planning type and the second the monthly one.
    QTest::keyClick(tela->ComboTipo, Qt::Key_Down);
    QTest::keyClick(tela->ComboTipo, Qt::Key_Down);
    ASSERT_EQ(tela->ComboTipo->currentText(), QStringLiteral("BALANCETE MENSAL"));
    ASSERT_TRUE(tela->ComboMes->isEnabled());
    tela->ComboMes->setFocus();
    // One step for each month from the empty box: 01, 02, 03.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(tela->ComboMes, Qt::Key_Down);
    ASSERT_EQ(tela->ComboMes->currentText().left(2), QStringLiteral("03"));
    QStringList codigos;
    for (int i = 0; i < tela->CheckTXT->count(); ++i)
        codigos << tela->CheckTXT->item(i)->text().section(u' ', 0, 0);
    // The whole list is compared, so a file added, dropped or moved in the generator's list has to
    // be changed here too, and in larguras and the count of 40 below.
    ASSERT_EQ(codigos, QStringList({"IDE", "ORGAO", "ISI", "UOC", "REC", "ARE", "AOC", "COB", "EMP", "ANL",
                                    "EOC", "LQD",   "ALQ", "EXT", "AEX", "OPS", "AOP", "RSP", "CON", "CTB",
                                    "TRB", "CVC",   "ECL", "TFR", "DFR", "DIC", "DCL", "PAR", "AAL", "PCT",
                                    "LNC", "DMR",   "ABL", "RPL", "HBL", "JGL", "HML", "PRL", "ARP", "DSI"}))
        << "the monthly files offered, in the run's order";
    ASSERT_TRUE(tela->ckall->isChecked());
    for (int i = 0; i < tela->CheckTXT->count(); ++i)
        ASSERT_EQ(tela->CheckTXT->item(i)->checkState(), Qt::Checked) << "every file is chosen";
    // Entity 1 is sought as "0001-"; the dash keeps a longer code from matching.
    const int item = tela->comboEntidade->findText(QString::number(principal).rightJustified(4, u'0') + u'-',
                                                   Qt::MatchStartsWith);
    ASSERT_GE(item, 0);
    tela->comboEntidade->setCurrentIndex(item);
    // The typed keys add to the text already in the box, so it is emptied first.
    tela->EdCaminho->clear();
    QTest::keyClicks(tela->EdCaminho, saida.path());
    ASSERT_FALSE(tela->chkIgnorarMovContabil->isChecked()) << "the journal is part of the run";
    QTest::mouseClick(tela->BtnOk, Qt::LeftButton);

    // Gathered only for the failure message, to show which boxes came up when the last one is not
    // the expected one.
    QStringList textos;
    for (const auto &r : caixas->Registros())
        textos << r.Text;
    ASSERT_GE(caixas->Count(), 1);
    // Only the beginning of the last box is fixed here; its ending may vary.
    EXPECT_TRUE(caixas->Last().Text.startsWith(QStringLiteral("Arquivos gerados com")))
        << textos.join(" | ").toStdString();

    const QString pasta = saida.path() + u'/';
    // Widths are in bytes without the CR LF. Apart from IDE and ORGAO, the names carry month and
    // year, 0326 for March 2026. The order is free, since each file is looked up by name, but the
    // case of .TXT and .txt counts when the names are sought in the archive.
    const std::pair<QString, int> larguras[] = {
        {"IDE.TXT", 28},       {"ORGAO.TXT", 413},   {"ISI0326.txt", 638}, {"UOC0326.txt", 390},
        {"AOC0326.txt", 86},   {"COB0326.txt", 324}, {"EMP0326.txt", 979}, {"ANL0326.txt", 349},
        {"EOC0326.txt", 77},   {"LQD0326.txt", 357}, {"ALQ0326.txt", 242}, {"OPS0326.txt", 443},
        {"AOP0326.txt", 391},  {"RSP0326.txt", 157}, {"CON0326.txt", 939}, {"REC0326.txt", 160},
        {"ARE0326.txt", 289},  {"EXT0326.txt", 90},  {"AEX0326.txt", 78},  {"CTB0326.txt", 96},
        {"TRB0326.txt", 77},   {"CVC0326.txt", 262}, {"ECL0326.txt", 76}, {"TFR0326.txt", 59},  {"DFR0326.txt", 213}, {"DIC0326.txt", 216},
        {"DCL0326.txt", 90},   {"PAR0326.txt", 62},  {"AAL0326.txt", 287}, {"DMR0326.txt", 35},
        {"ABL0326.txt", 1034}, {"RPL0326.txt", 397}, {"HBL0326.txt", 929}, {"JGL0326.txt", 329},
        {"HML0326.txt", 329},  {"PRL0326.txt", 338}, {"ARP0326.txt", 678}, {"DSI0326.txt", 1046},
        {"PCT0326.txt", 185},  {"LNC0326.txt", 1042}};
    // files that may hold their trailer alone: the contracts, the organ changes, the procurement files,
    // the actuarial projection (which only a pension scheme as the main entity reports) and the chart of
    // accounts, which only January reports
    const QStringList soTrailer{"IDE.TXT",     "CON0326.txt", "PAR0326.txt",
                                "AAL0326.txt", "PCT0326.txt", "DMR0326.txt",
                                "ABL0326.txt", "RPL0326.txt", "HBL0326.txt", "JGL0326.txt",
                                "HML0326.txt", "PRL0326.txt", "ARP0326.txt", "DSI0326.txt"};
    for (const auto &[nome, largura] : larguras) {
        SCOPED_TRACE(nome.toStdString());
        const QByteArray bytes = BytesMensal(pasta + nome);
        ASSERT_TRUE(bytes.endsWith("\r\n")) << "missing or not ended by CR LF";
        // Without its last CR LF, "A\r\nB\r\n" splits into "A\r" and "B". That is why the loop
        // asks for a CR, and removes it, on every line but the last.
        const QList<QByteArray> linhas = bytes.chopped(2).split('\n');
        EXPECT_GE(linhas.size(), soTrailer.contains(nome) ? 1 : 2) << "real records besides the trailer";
        for (int i = 0; i < linhas.size(); ++i) {
            QByteArray linha = linhas[i];
            if (i + 1 < linhas.size()) {
                ASSERT_TRUE(linha.endsWith('\r')) << "line " << i + 1;
                linha.chop(1);
            }
            // The size counts bytes, so an accented letter must take a single one, as in the DFR
            // name checked below; in UTF-8 it would widen the record.
            EXPECT_EQ(linha.size(), largura) << "line " << i + 1 << ": " << linha.toStdString();
            // The sequence restarts at 1 in each file: the second line ends in 000002. A record
            // skipped, repeated or out of order breaks the match.
            EXPECT_EQ(linha.right(6), QByteArray::number(i + 1).rightJustified(6, '0')) << "line " << i + 1;
        }
    }
    // The alterations' acts: the supplementary-credit law, the reallocation law, the special-credit law,
    // the plan-amending law and the two decrees that opened credits.
    for (const char *doc : {"SUP165026.DOC", "REA165126.DOC", "ESP165226.DOC", "PPA165326.DOC",
                            "DEC000726.DOC", "DEC000926.DOC"})
        EXPECT_TRUE(QFileInfo::exists(pasta + QLatin1String(doc))) << doc;
    // The agreement's binding group moved in March through its bank account: one detail-group record.
    const QList<QByteArray> dfr = BytesMensal(pasta + "DFR0326.txt").split('\n');
    // The ending is not chopped here, so two lines split into three items. The assertion also
    // guards the reads of dfr[0] below.
    ASSERT_EQ(dfr.size(), 3) << "a record, the trailer and the empty rest after the last CR LF";
    // Fields are read by position, counted from 0: bytes 0 to 1, 4 to 6 and 7 to 37. The name
    // fills its 31 bytes exactly, with the ê as the single Latin-1 byte EA.
    EXPECT_EQ(dfr[0].left(2), "10");
    EXPECT_EQ(dfr[0].mid(4, 3), "501");
    EXPECT_EQ(dfr[0].mid(7, 31), QByteArray("Conv\xEAnio Estadual de Saneamento"));
    // The journal of the month, numbered, is reported.
    EXPECT_GE(BytesMensal(pasta + "LNC0326.txt").count('\n'), 2);
    // The archive holds the 40 files at its root, and the acts beside them.
    const QString zip = pasta + QStringLiteral("ZUVGO_MENSAL_%1_03.zip").arg(principal);
    ASSERT_TRUE(QFileInfo::exists(zip)) << QDir(pasta).entryList().join(" ").toStdString();
    const QStringList noZip = EntradasZip(zip).keys();
    // Looks for each name instead of comparing the lists, because the archive also holds the acts.
    for (const auto &[nome, largura] : larguras)
        EXPECT_TRUE(noZip.contains(nome)) << nome.toStdString();
    // Counted without regard to case, so that IDE.TXT and ORGAO.TXT are included and the .DOC acts
    // are not. As all 40 names were found above, a total of 40 means there is no other text file.
    int txt = 0;
    for (const QString &n : noZip) {
        EXPECT_FALSE(n.contains(u'/')) << n.toStdString();
        txt += n.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive) ? 1 : 0;
    }
    EXPECT_EQ(txt, 40);
    // Destroys the screen before the connection it was given by pointer.
    tela.reset();
}

} // namespace
