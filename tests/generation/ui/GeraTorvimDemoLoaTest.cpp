// The planning run of the demo municipality driven from the generation screen, as a user does it:
// type, entity and folder picked, "Confirmar" clicked, the real 2026 generator behind it and the
// program's boxes going to a recording dialog service.
#include "foundation/core/RecordingDialogService.h"
#include "foundation/db/DatabaseBuilder.h"
#include "foundation/db/FDConnection.h"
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

struct TLeiauteLoa {
    QString Arquivo;
    int Largura; // bytes of every record, CR LF excluded
};

// The planning files in the order the 2026 profile lists them; each width is the sum of the
// writer's field widths (the trailer, "99" + filler + six-digit sequence, has the same width).
QList<TLeiauteLoa> LeiautesLoa(const QString &exercicio) {
    auto txt = [&](const char *codigo) { return QLatin1String(codigo) + exercicio + QStringLiteral(".txt"); };
    return {
        {QStringLiteral("IDE.TXT"), 2 + 4 + 4 + 4 + 4 + 8 + 6},
        {QStringLiteral("ORGAO.TXT"), 2 + 2 + 11 + 2 + 6},
        {txt("UOC"), 2 + 2 + 2 + 50 + 2 + 6},
        {txt("ISI"), 2 + 14 + 1 + 100 + 50 + 20 + 20 + 2 + 8 + 10 + 80 + 11 + 50 + 100 + 50 + 10 + 6},
        {txt("LPP"), 2 + 6 + 8 + 296 + 6},
        {txt("PRO"), 2 + 4 + 1 + 50 + 300 + 4 * 15 + 50 + 133 + 6},
        {txt("AMP"), 2 + 4 + 2 + 2 + 2 + 3 + 1 + 3 + 1 + 200 + 100 + 100 + 60 + 2 + 4 * 15 + 4 * 15 + 2 + 6},
        {txt("LDO"), 2 + 6 + 8 + 296 + 6},
        {txt("LOC"), 2 + 6 + 8 + 6 + 6 + 6 + 278 + 6},
        {txt("REC"), 2 + 2 + 2 + 9 + 100 + 15 + 6},
        {txt("DSP"), 2 + 4 + 2 + 2 + 2 + 3 + 4 + 6 + 15 + 18 + 6},
    };
}

QByteArray BytesLoa(const QString &caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(GeraTorvimDemoLoa, ConfirmOnTheDemoWritesThePlanningFilesAndTheirArchive) {
    QTemporaryDir bases, saida, ini;
    ASSERT_TRUE(bases.isValid() && saida.isValid() && ini.isValid());
    demo_testes::CopiaDemo(bases.path());
    TFDConnection conn;
    conn.Params().Database =
        QDir(bases.path()).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, 2026));
    conn.Open();
    const QString exercicio =
        conn.ExecSQLScalar("SELECT FIRST 1 MEXER FROM CADCLI ORDER BY DB").toString().trimmed();
    const QString codMun =
        conn.ExecSQLScalar("SELECT FIRST 1 COD_MUNIC FROM CADCLI ORDER BY DB").toString().trimmed();
    const int principal = conn.ExecSQLScalar("SELECT FIRST 1 EMPRESA FROM CADCLI ORDER BY DB").toInt();
    ASSERT_EQ(exercicio, "2026");
    ASSERT_FALSE(codMun.isEmpty());

    // Every box of the run is recorded; questions are answered Yes.
    TRecordingDialogService::TScope caixas;

    // The screen as the program opens it: no generator or dialog seam of its own, so the run goes
    // through the generator factory and the program's dialog service.
    TConfigGeraTorvim config;
    config.Conexao = &conn;
    config.PastaIni = ini.path();
    auto tela = std::make_unique<TFrmGeraTorvim>(config);
    tela->setAttribute(Qt::WA_DeleteOnClose, false);
    tela->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tela.get()));

    // Type: the user steps the empty type box down to its first item, "PPA - LDO - LOA".
    tela->ComboTipo->setFocus();
    QTest::keyClick(tela->ComboTipo, Qt::Key_Down);
    ASSERT_EQ(tela->ComboTipo->currentText(), QStringLiteral("PPA - LDO - LOA"));
    ASSERT_EQ(tela->CheckTXT->count(), 11) << "the planning files of the 2026 generator are offered";

    const int item = tela->comboEntidade->findText(QString::number(principal).rightJustified(4, u'0') + u'-',
                                                   Qt::MatchStartsWith);
    ASSERT_GE(item, 0);
    tela->comboEntidade->setCurrentIndex(item);
    QTest::keyClicks(tela->EdCaminho, saida.path());
    ASSERT_TRUE(tela->CKZIP->isChecked()) << "outside debugging the archive is made";

    QTest::mouseClick(tela->BtnOk, Qt::LeftButton);

    QStringList textos;
    for (const auto &r : caixas->Registros())
        textos << r.Text;
    ASSERT_GE(caixas->Count(), 1);
    EXPECT_EQ(caixas->Last().Text, QStringLiteral("Arquivos gerados com Sucesso!!!"))
        << textos.join(" | ").toStdString();
    EXPECT_EQ(caixas->Last().Kind, TMsgDlgType::mtInformation);
    ASSERT_NE(tela->Gerador(), nullptr);
    EXPECT_EQ(tela->Gerador()->GetQuantidadeErros(), 0);
    EXPECT_TRUE(tela->BtnOk->isEnabled()) << "the controls come back after the run";

    const QString pasta = saida.path() + u'/';
    QStringList esperados;
    for (const TLeiauteLoa &l : LeiautesLoa(exercicio)) {
        esperados << l.Arquivo;
        SCOPED_TRACE(l.Arquivo.toStdString());
        const QByteArray bytes = BytesLoa(pasta + l.Arquivo);
        ASSERT_TRUE(bytes.endsWith("\r\n")) << "missing or not ended by CR LF";
        const QList<QByteArray> linhas = bytes.chopped(1).split('\n');
        // Real records besides the trailer (the identification file has one record and no trailer).
        EXPECT_GE(linhas.size(), l.Arquivo == u"IDE.TXT" ? 1 : 2);
        for (int i = 0; i < linhas.size(); ++i) {
            QByteArray linha = linhas[i];
            ASSERT_TRUE(linha.endsWith('\r')) << "line " << i + 1 << " ends with a bare LF";
            linha.chop(1);
            EXPECT_FALSE(linha.contains('\r')) << "line " << i + 1;
            EXPECT_EQ(linha.size(), l.Largura) << "line " << i + 1 << ": " << linha.toStdString();
            // Every record closes with its sequence, counted from 1 in each file.
            EXPECT_EQ(linha.right(6), QByteArray::number(i + 1).rightJustified(6, '0')) << "line " << i + 1;
        }
    }
    for (const char *doc : {"PPA", "LDO", "LOA"}) {
        const QString nome = QLatin1String(doc) + codMun + exercicio.right(2) + QStringLiteral(".doc");
        EXPECT_TRUE(QFileInfo::exists(pasta + nome)) << nome.toStdString();
        esperados << nome;
    }

    // The archive is named after the type, the entity and the month "00", and holds the fourteen files
    // at its root as they are on disk.
    const QString zip = pasta + QStringLiteral("ZUVGO_LOA_%1_00.zip").arg(principal);
    ASSERT_TRUE(QFileInfo::exists(zip)) << zip.toStdString();
    const QMap<QString, qint64> entradas = EntradasZip(zip);
    QStringList nomes = entradas.keys();
    nomes.sort();
    esperados.sort();
    EXPECT_EQ(nomes, esperados);
    for (auto it = entradas.cbegin(); it != entradas.cend(); ++it)
        EXPECT_EQ(it.value(), QFileInfo(pasta + it.key()).size()) << it.key().toStdString();

    tela.reset(); // the generator goes with the screen, before the connection
}

} // namespace
