// The demo municipality's exercise 2023 from the generation screen: a planning run (the eleven files,
// the three placeholders and the archive) and a payroll run for March, as a user drives them; every
// file is checked against its layout field by field (kinds and widths), and the records the demo was
// built to show are read back.
#include "foundation/core/RecordingDialogService.h"
#include "foundation/db/DatabaseBuilder.h"
#include "foundation/db/FDConnection.h"
#include "generation/support/GeracaoFixture.h"
#include "generation/support/LeiautesDemo.h"
#include "generation/ui/GeraTorvim.h"
#include "platform/Ansi.h"
#include "tools/dbtool/DemoData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

using namespace leiautes_demo;

TEST(Demo2023, PlanningAndPayrollRunsFromTheScreenWriteEveryFileToItsLayout) {
    QTemporaryDir bases, saida, ini;
    ASSERT_TRUE(bases.isValid() && saida.isValid() && ini.isValid());
    TFDConnection conn;
    AbreDemo(bases.path(), 2023, conn);
    if (::testing::Test::HasFatalFailure())
        return;
    const QString codMun = conn.ExecSQLScalar("SELECT FIRST 1 COD_MUNIC FROM CADCLI ORDER BY DB").toString();
    TRecordingDialogService::TScope caixas;

    auto tela = AbreTela(conn, ini.path());
    const QString pasta = saida.path() + u'/';
    auto confirma = [&] { ConfirmaNaTela(*tela, *caixas, saida.path()); };

    // Planning: the user steps the type box to "PPA - LDO - LOA"; every file offered is checked.
    tela->ComboTipo->setFocus();
    QTest::keyClick(tela->ComboTipo, Qt::Key_Down);
    ASSERT_EQ(tela->ComboTipo->currentText(), QStringLiteral("PPA - LDO - LOA"));
    ASSERT_EQ(tela->CheckTXT->count(), 11);
    ASSERT_TRUE(tela->CKZIP->isChecked());
    confirma();
    // Payroll of March.
    tela->ComboTipo->setFocus();
    QTest::keyClick(tela->ComboTipo, Qt::Key_Down);
    QTest::keyClick(tela->ComboTipo, Qt::Key_Down);
    ASSERT_EQ(tela->ComboTipo->currentText(), QStringLiteral("FOLHA DE PAGAMENTO"));
    ASSERT_TRUE(tela->ComboMes->isEnabled());
    tela->ComboMes->setFocus();
    while (tela->ComboMes->currentText().left(2) != u"03" && tela->ComboMes->currentIndex() < 11)
        QTest::keyClick(tela->ComboMes, Qt::Key_Down);
    ASSERT_EQ(tela->ComboMes->currentText().left(2), QStringLiteral("03"));
    confirma();

    QStringList esperados;
    for (const auto &[arquivo, leiaute] : LeiautesDemo(QStringLiteral("23"))) {
        SCOPED_TRACE(arquivo.toStdString());
        const QStringList linhas = LinhasCrLf(pasta + arquivo);
        EXPECT_EQ(ConfereLeiaute(arquivo, linhas, leiaute), QString());
        // records besides the trailer (the identification file has one record and no trailer)
        EXPECT_GE(linhas.size(), arquivo == u"IDE.TXT" ? 1 : 2) << linhas.join('\n').toStdString();
        if (arquivo != u"EFP0323.txt")
            esperados << arquivo;
    }
    for (const char *doc : {"PPA", "LDO", "LOA"}) {
        const QString nome = QLatin1String(doc) + codMun + QStringLiteral("23.doc");
        EXPECT_TRUE(QFileInfo::exists(pasta + nome)) << nome.toStdString();
        EXPECT_EQ(QFileInfo(pasta + nome).size(), 0);
        esperados << nome;
    }
    QStringList noZip = EntradasZip(pasta + QStringLiteral("ZUVGO_LOA_1_00.zip")).keys();
    noZip.sort();
    esperados.sort();
    EXPECT_EQ(noZip, esperados);

    // What the demo of 2023 was built to show: the city hall reports the manager and the accountant who
    // took office on 01/01/2023, not those whose mandates ended in 2022; the plan law 1520 of 15/12/2021
    // and the amendment 1611 of 20/10/2022, in force from 01/01/2023; the targets of the 2023 codes 1, 8,
    // 15, 18 and 17; the sources 5 and 869 of group 1 written 015 and 100.
    QStringList emOficio, anteriores;
    conn.ForEachRow(
        "SELECT CPF, DATA_FIM FROM RESPONSAVEIS WHERE EMPRESA = 1 AND SUBSTRING(TIPO_RESP FROM 1 FOR 1) IN "
        "('1', '2') ORDER BY CODIGO",
        {}, [](const QList<TDbColumn> &) {},
        [&](QVector<QVariant> &row) {
            const QString cpf = row[0].toString().remove(QRegularExpression(QStringLiteral("[^0-9]")));
            (row[1].toDate().year() == 2023 ? emOficio : anteriores) << cpf;
        });
    ASSERT_EQ(emOficio.size(), 2);
    ASSERT_FALSE(anteriores.isEmpty());
    // the city hall's court code is 11
    QStringList cpfs;
    for (const QString &l : LinhasCrLf(pasta + "ORGAO.TXT").filter(QRegularExpression("^1011")))
        cpfs << l.mid(4, 11);
    cpfs.sort();
    emOficio.sort();
    EXPECT_EQ(cpfs, emOficio);
    const QStringList lpp = LinhasCrLf(pasta + "LPP2023.txt");
    ASSERT_GE(lpp.size(), 5);
    EXPECT_EQ(lpp[0].left(16), "1015202115122021");
    EXPECT_EQ(lpp[2].left(16), "2016112220102022");
    const QStringList ldo = LinhasCrLf(pasta + "LDO2023.txt");
    EXPECT_EQ(ldo.filter(QRegularExpression(QStringLiteral("^20"))).value(0).left(77),
              QStringLiteral("20") + "000048500000,00" + "000048120000,00" + "000000410000,00" +
                  "-00000180000,00" + "000002750000,00");
    QStringList fontesRec, fontesDsp;
    for (const QString &l : LinhasCrLf(pasta + "REC2023.txt"))
        if (l.startsWith("11"))
            fontesRec << l.mid(15, 3);
    for (const QString &l : LinhasCrLf(pasta + "DSP2023.txt"))
        if (l.startsWith("11"))
            fontesDsp << l.mid(25, 3);
    for (const QString &f : {QStringLiteral("015"), QStringLiteral("100")}) {
        EXPECT_TRUE(fontesRec.contains(f)) << f.toStdString();
        EXPECT_TRUE(fontesDsp.contains(f)) << f.toStdString();
    }
    // the March payroll commitments of the city hall
    QStringList empenhos;
    for (const QString &l : LinhasCrLf(pasta + "EFP0323.txt"))
        empenhos << l.mid(27, 6);
    for (const char *n : {"009001", "009002", "009003"})
        EXPECT_TRUE(empenhos.contains(QLatin1String(n))) << n;
    // the council's commitment is not the city hall's
    EXPECT_FALSE(empenhos.contains(QStringLiteral("009004")));

    tela.reset(); // the generator goes with the screen, before the connection
}

} // namespace
