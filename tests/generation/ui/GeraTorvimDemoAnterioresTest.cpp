// The demo's exercises 2025 and 2024 driven from the generation screen as a user does it: the planning,
// March's monthly and payroll runs and the annual balance, every offered file left checked. The screen
// asks the factory for the exercise's generator; each run writes every file of its list and the archive
// of them, and the plan files PRO and AMP carry the demo's plan (read from the planning tables of those
// years).
#include "foundation/core/RecordingDialogService.h"
#include "support/CopiaArquivo.h"
#include "foundation/db/DatabaseBuilder.h"
#include "foundation/db/FDConnection.h"
#include "generation/support/NomeArquivoGerado.h"
#include "generation/support/GeracaoFixture.h"
#include "generation/ui/GeraTorvim.h"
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

// Runs each of the four run types for both years, and each of these eight runs gets its own
// database copy, screen and output folder. A run's key presses come from the tipos table. The
// codes read off the screen's list become file names through NomeArquivoGerado, and these gather
// in escritos together with the .doc files. That list is then compared with the archive's entries,
// so it has to be complete before the comparison. The connection opens before the screen is built
// and outlives it.
TEST(GeraTorvimDemoAnteriores, EachRunOfThe2025And2024DemoWritesEveryFileOfItsListAndTheArchive) {
    QTemporaryDir bases;
    ASSERT_TRUE(bases.isValid());
    demo_testes::CopiaDemo(bases.path());
    // tipo is also the text used in the file and archive names. passos counts from a box with
    // nothing selected, so 1 lands on the first item.
    const struct {
        const char *tipo;
        int passos; // steps down the type box
        bool mes;
    } tipos[] = {{"LOA", 1, false}, {"MENSAL", 2, true}, {"FOLHA", 3, true}, {"BALANÇO", 4, false}};
    for (const int ano : {2025, 2024}) {
        for (const auto &t : tipos) {
            // Decoded as UTF-8 because of the Ç in BALANÇO: read as Latin-1 it would become two
            // characters and the archive name below would not match.
            const QString tipo = QString::fromUtf8(t.tipo);
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(ano).arg(tipo).toStdString());
            QTemporaryDir copia, saida, ini;
            const QString banco = TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, ano);
            // The copy in bases is left untouched, so whatever one run writes to its database
            // cannot reach the next run of the same year.
            ASSERT_TRUE(CopiaArquivo(QDir(bases.path()).filePath(banco), QDir(copia.path()).filePath(banco)));
            TFDConnection conn;
            conn.Params().Database = QDir(copia.path()).filePath(banco);
            conn.Open();
            ASSERT_EQ(conn.ExecSQLScalar("SELECT FIRST 1 MEXER FROM CADCLI ORDER BY DB").toString().trimmed(),
                      QString::number(ano));
            const int principal =
                conn.ExecSQLScalar("SELECT FIRST 1 EMPRESA FROM CADCLI ORDER BY DB").toInt();
            TRecordingDialogService::TScope caixas;
            TConfigGeraTorvim config;
            config.Conexao = &conn;
            config.PastaIni = ini.path();
            auto tela = std::make_unique<TFrmGeraTorvim>(config);
            // The unique_ptr owns the screen; if closing also deleted it, it would be destroyed
            // twice.
            tela->setAttribute(Qt::WA_DeleteOnClose, false);
            tela->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(tela.get()));
            tela->ComboTipo->setFocus();
            for (int i = 0; i < t.passos; ++i)
                QTest::keyClick(tela->ComboTipo, Qt::Key_Down);
            // Three steps from the empty box pass 01 and 02 and stop at March. LOA and BALANÇO
            // have no month to pick.
            if (t.mes) {
                tela->ComboMes->setFocus();
                for (int i = 0; i < 3; ++i)
                    QTest::keyClick(tela->ComboMes, Qt::Key_Down);
                ASSERT_EQ(tela->ComboMes->currentText().left(2), QStringLiteral("03"));
            }
            // The code is padded to four digits, so entity 1 is looked up as "0001-". The dash
            // ends the code, so a longer one cannot match, and findText gives -1 when nothing
            // does.
            const int item = tela->comboEntidade->findText(
                QString::number(principal).rightJustified(4, u'0') + u'-', Qt::MatchStartsWith);
            ASSERT_GE(item, 0);
            tela->comboEntidade->setCurrentIndex(item);
            QTest::keyClicks(tela->EdCaminho, saida.path());
            ASSERT_TRUE(tela->CKZIP->isChecked());
            // The code is the part of the item's text before the first blank. An empty list would
            // let the file loop below pass without checking anything, hence the assertion after
            // it.
            QStringList codigos;
            for (int i = 0; i < tela->CheckTXT->count(); ++i)
                codigos << tela->CheckTXT->item(i)->text().section(u' ', 0, 0);
            ASSERT_FALSE(codigos.isEmpty());

            QTest::mouseClick(tela->BtnOk, Qt::LeftButton);
            ASSERT_NE(tela->Gerador(), nullptr);
            EXPECT_TRUE(tela->BtnOk->isEnabled());

            const QString pasta = saida.path() + u'/';
            QStringList escritos;
            for (const QString &codigo : codigos) {
                const QString nome = NomeArquivoGerado(codigo, tipo, ano);
                EXPECT_TRUE(QFileInfo::exists(pasta + nome)) << nome.toStdString();
                escritos << nome;
            }
            if (tipo == u"LOA") {
                // Each line feed closes one record, so a count of 2 means the trailer and at least
                // one record of the plan.
                for (const char *codigo : {"PRO", "AMP"}) {
                    // records besides the trailer
                    const QByteArray b = LeArquivo(pasta + NomeArquivoGerado(QLatin1String(codigo), tipo, ano));
                    EXPECT_GE(b.count('\n'), 2) << codigo;
                }
                // The screen's list does not offer these texts but the archive holds them, so they
                // are added by hand: for 2025 the first is PPA012325.doc.
                for (const char *doc : {"PPA", "LDO", "LOA"})
                    escritos << QLatin1String(doc) + QStringLiteral("0123") + QString::number(ano).right(2) +
                                    QStringLiteral(".doc");
            }
            if (tipo == u"MENSAL") {
                // the budget-alteration file's companions of the month's laws and decrees
                const QStringList docs = QDir(pasta).entryList({QStringLiteral("*.DOC")}, QDir::Files);
                EXPECT_FALSE(docs.isEmpty());
                escritos << docs;
            }
            // The balance has no month, which leaves its archive name ending in an underscore: for
            // entity 1, ZUVGO_BALANÇO_1_.zip.
            const QString mes = t.mes            ? QStringLiteral("03")
                                : tipo == u"LOA" ? QStringLiteral("00")
                                                 : QString();
            const QString zip =
                pasta + QStringLiteral("ZUVGO_%1_%2_%3.zip").arg(tipo).arg(principal).arg(mes);
            ASSERT_TRUE(QFileInfo::exists(zip)) << zip.toStdString();
            QStringList entradas = EntradasZip(zip).keys();
            entradas.sort();
            escritos.sort();
            // Equality of the sorted lists fails on a file left out of the archive as well as on
            // one too many.
            EXPECT_EQ(entradas, escritos);
            // The screen received only a pointer to conn, so it goes, with its generator, while
            // the connection still exists.
            tela.reset();
        }
    }
}

} // namespace
