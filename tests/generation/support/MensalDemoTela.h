#pragma once
// The monthly run of a demo exercise as a user drives it on the generation screen, and the check of the
// forty monthly files' widths and sequences.
#include "foundation/db/FDConnection.h"
#include "generation/ui/GeraTorvim.h"
#include "registers/core/AcertoSequencial.h"

#include <QComboBox>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace mensal_demo {

inline QByteArray Bytes(const QString &caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The user numbers the month's journal of the entity `ug` first.
inline void AcertaSequencial(TFDConnection &conn, int ug, const QString &mes, const QString &textoMes) {
    TPedidoAcerto pedido;
    pedido.Mes = mes;
    pedido.Ug = QString::number(ug);
    pedido.TextoEntidade = pedido.Ug;
    pedido.TextoMes = textoMes;
    pedido.Usuario = QStringLiteral("demo");
    TAcertoSequencial acerto(conn, {}, QStringLiteral("QUVA"));
    ASSERT_EQ(acerto.Executar(pedido), TResultadoAcerto::Concluido);
}

// The screen's monthly run of month `posicao` (1 = January) of every offered file of the entity `ug`
// into `pasta`; `comLista` false: an exercise whose screen offers no list of files (its run writes them
// all); with `tasmor`, beside the payroll database it opens.
inline void GeraPelaTela(TFDConnection &conn, const QString &pastaIni, int ug, int posicao, const QString &pasta,
                         bool comLista = true, std::function<TFDConnection *()> tasmor = {}) {
    TConfigGeraTorvim config;
    config.Conexao = &conn;
    config.ConexaoTasmor = std::move(tasmor);
    config.PastaIni = pastaIni;
    auto tela = std::make_unique<TFrmGeraTorvim>(config);
    tela->setAttribute(Qt::WA_DeleteOnClose, false);
    tela->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tela.get()));
    tela->ComboTipo->setFocus();
    QTest::keyClick(tela->ComboTipo, Qt::Key_Down);
    QTest::keyClick(tela->ComboTipo, Qt::Key_Down);
    ASSERT_EQ(tela->ComboTipo->currentText(), QStringLiteral("BALANCETE MENSAL"));
    tela->ComboMes->setFocus();
    for (int i = 0; i < posicao; ++i)
        QTest::keyClick(tela->ComboMes, Qt::Key_Down);
    ASSERT_EQ(tela->ComboMes->currentText().left(2), QString::number(posicao).rightJustified(2, u'0'));
    ASSERT_EQ(tela->CheckTXT->count(), comLista ? 40 : 0);
    for (int i = 0; i < tela->CheckTXT->count(); ++i)
        ASSERT_EQ(tela->CheckTXT->item(i)->checkState(), Qt::Checked);
    const int item =
        tela->comboEntidade->findText(QString::number(ug).rightJustified(4, u'0') + u'-', Qt::MatchStartsWith);
    ASSERT_GE(item, 0);
    tela->comboEntidade->setCurrentIndex(item);
    tela->EdCaminho->clear();
    QTest::keyClicks(tela->EdCaminho, pasta);
    ASSERT_FALSE(tela->chkIgnorarMovContabil->isChecked());
    QTest::mouseClick(tela->BtnOk, Qt::LeftButton);
    tela.reset();
}

// Every file of the month `mm` of the exercise ending in `aa` at its width, each line ended by CR LF and
// numbered from 1; `outras` gives the widths an exercise writes otherwise, by code.
inline void ConfereLarguras(const QString &pasta, const QString &mm, const QString &aa,
                            const std::map<QString, int> &outras = {}) {
    const std::pair<const char *, int> larguras[] = {
        {"IDE", 28},   {"ORGAO", 413}, {"ISI", 638},  {"UOC", 390}, {"REC", 160}, {"ARE", 289},
        {"AOC", 86},   {"COB", 324},   {"EMP", 979},  {"ANL", 349}, {"EOC", 77},  {"LQD", 357},
        {"ALQ", 242},  {"EXT", 90},    {"AEX", 78},   {"OPS", 443}, {"AOP", 391}, {"RSP", 157},
        {"CON", 939},  {"CTB", 96},    {"TRB", 77},   {"CVC", 262}, {"ECL", 76},  {"TFR", 59},
        {"DFR", 213},  {"DIC", 216},   {"DCL", 90},   {"PAR", 62},  {"AAL", 287}, {"PCT", 185},
        {"LNC", 1042}, {"DMR", 35},    {"ABL", 1034}, {"RPL", 397}, {"HBL", 929}, {"JGL", 329},
        {"HML", 329},  {"PRL", 338},   {"ARP", 678},  {"DSI", 1046}};
    int txt = 0;
    for (const auto &[codigo, larguraComum] : larguras) {
        const QString c = QLatin1String(codigo);
        const int largura = outras.count(c) ? outras.at(c) : larguraComum;
        const QString nome =
            c == u"IDE" || c == u"ORGAO" ? c + QStringLiteral(".TXT") : c + mm + aa + QStringLiteral(".txt");
        SCOPED_TRACE(nome.toStdString());
        const QByteArray bytes = Bytes(pasta + nome);
        ASSERT_TRUE(bytes.endsWith("\r\n")) << "missing or not ended by CR LF";
        ++txt;
        const QList<QByteArray> linhas = bytes.chopped(2).split('\n');
        for (int i = 0; i < linhas.size(); ++i) {
            QByteArray linha = linhas[i];
            if (i + 1 < linhas.size()) {
                ASSERT_TRUE(linha.endsWith('\r')) << "line " << i + 1;
                linha.chop(1);
            }
            ASSERT_EQ(linha.size(), largura) << "line " << i + 1 << ": " << linha.left(60).toStdString();
            if (c != u"IDE") {
                EXPECT_EQ(linha.right(6), QByteArray::number(i + 1).rightJustified(6, '0')) << "line " << i + 1;
            }
        }
    }
    EXPECT_EQ(txt, 40);
}

} // namespace mensal_demo
