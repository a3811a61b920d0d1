#pragma once
// The annual balance of a demo database driven from the generation screen: the balance type picked,
// every offered file checked, the city hall or the consolidation of all entities chosen, the folder
// typed, "Confirmar" clicked; what the screen offered and said comes back for the test to check.
#include "foundation/core/RecordingDialogService.h"
#include "foundation/db/FDConnection.h"
#include "generation/support/GeracaoFixture.h"
#include "generation/support/LeiautesDemo.h"
#include "generation/ui/GeraTorvim.h"

#include <QDir>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

struct TBalancoPelaTela {
    QStringList Oferecidos; // codes of the files offered, in the screen's order
    QStringList Caixas;     // texts of the boxes shown, in order
};

// `principal`: the city hall's entity code; `ini`: the folder of the module's INI file; `comLista`: the
// exercise offers its files to choose (else the screen offers none and the run writes them all).
inline void GeraBalancoPelaTela(TFDConnection &conn, const QString &ini, int principal, bool consolidado,
                                const QString &pasta, TBalancoPelaTela &r, bool comLista = true) {
    TRecordingDialogService::TScope caixas;
    auto tela = leiautes_demo::AbreTela(conn, ini);
    tela->ComboTipo->setFocus();
    for (int i = 0; i < 4; ++i) // the last type, wherever the box starts
        QTest::keyClick(tela->ComboTipo, Qt::Key_Down);
    ASSERT_EQ(tela->ComboTipo->currentText(), QStringLiteral("BALANÇO"));
    ASSERT_FALSE(tela->ComboMes->isEnabled());
    for (int i = 0; i < tela->CheckTXT->count(); ++i) {
        r.Oferecidos << tela->CheckTXT->item(i)->text().section(u' ', 0, 0);
        ASSERT_EQ(tela->CheckTXT->item(i)->checkState(), Qt::Checked);
    }
    const int item =
        consolidado ? tela->comboEntidade->findText(QStringLiteral("CONSOLIDADO (TODAS AS ENTIDADES)"))
                    : tela->comboEntidade->findText(QString::number(principal).rightJustified(4, u'0') + u'-',
                                                    Qt::MatchStartsWith);
    ASSERT_GE(item, 0);
    tela->comboEntidade->setCurrentIndex(item);
    tela->EdCaminho->clear();
    QTest::keyClicks(tela->EdCaminho, pasta);
    QTest::mouseClick(tela->BtnOk, Qt::LeftButton);
    for (const auto &c : caixas->Registros())
        r.Caixas << c.Text;
    if (comLista)
        ASSERT_EQ(r.Oferecidos, QStringList({"IDE", "ORGAO", "ISI", "REC", "DES", "AFD", "AFR", "APB", "ROP",
                                             "APC", "PFR", "PFD", "PPD", "REP", "COM", "BLP", "DDA", "BAC"}))
            << "the balance files offered, in the run's order";
    else
        ASSERT_EQ(r.Oferecidos, QStringList()) << "no file list offered";
    ASSERT_FALSE(r.Caixas.isEmpty());
    EXPECT_TRUE(r.Caixas.last().startsWith(QStringLiteral("Arquivos gerados com")))
        << r.Caixas.join(" | ").toStdString();
}

// The folder holds one balance archive ("ZUVGO_BALANÇO_" + entity + "_.zip"; `entidade` empty: any
// entity), with exactly the files `nomes` at its root.
inline void ConfereZipBalanco(const QString &pasta, const QString &entidade, QStringList nomes) {
    const QStringList zips = QDir(pasta).entryList({QStringLiteral("ZUVGO_BALANÇO_*_.zip")}, QDir::Files);
    ASSERT_EQ(zips.size(), 1) << QDir(pasta).entryList().join(" ").toStdString();
    if (!entidade.isEmpty()) {
        EXPECT_EQ(zips[0], QStringLiteral("ZUVGO_BALANÇO_%1_.zip").arg(entidade));
    }
    QStringList noZip = EntradasZip(QDir(pasta).filePath(zips[0])).keys();
    nomes.sort();
    noZip.sort();
    EXPECT_EQ(noZip, nomes);
}
