// The monthly run of the 2022 demo municipality for March driven from the generation screen: the
// journal numbered first, the monthly type, the month, the entity and the folder picked, the files from
// identification to payment-order annulments ticked alone, "Confirmar" clicked. Each file with records
// of its own and every line at its width and sequence, the law of the exercise and the reallocation law
// with their records and companion files, and the database changed only where these files write back.
#include "foundation/core/RecordingDialogService.h"
#include "foundation/db/DatabaseBuilder.h"
#include "foundation/db/FDConnection.h"
#include "generation/support/ConteudoBanco.h"
#include "generation/support/GeracaoFixture.h"
#include "generation/support/LeiautesDemo.h"
#include "generation/ui/GeraTorvim.h"
#include "registers/core/AcertoSequencial.h"
#include "support/DemoDatabases.h"
#include "tools/dbtool/DemoData.h"

#include <QComboBox>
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

QByteArray Bytes(const QString &caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The files of this run and their widths.
const std::pair<const char *, int> kLarguras[] = {
    {"IDE", 28},  {"ORGAO", 413}, {"ISI", 638}, {"UOC", 390}, {"REC", 160}, {"ARE", 289}, {"AOC", 86},
    {"COB", 324}, {"EMP", 979},   {"ANL", 349}, {"EOC", 77},  {"LQD", 357}, {"ALQ", 242}, {"EXT", 90},
    {"AEX", 78},  {"RSP", 157},   {"CON", 939}, {"OPS", 443}, {"AOP", 391}};

TEST(Mensal2022Demo, MarchFromIdentificationToPaymentAnnulmentsFromTheScreen) {
    QTemporaryDir bases, saida, ini;
    ASSERT_TRUE(bases.isValid() && saida.isValid() && ini.isValid());
    demo_testes::CopiaDemo(bases.path());
    TFDConnection conn;
    conn.Params().Database =
        QDir(bases.path()).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, 2022));
    conn.Open();
    ASSERT_EQ(conn.ExecSQLScalar("SELECT FIRST 1 MEXER FROM CADCLI ORDER BY DB").toString().trimmed(),
              "2022");
    const int principal = conn.ExecSQLScalar("SELECT FIRST 1 EMPRESA FROM CADCLI ORDER BY DB").toInt();
    TRecordingDialogService::TScope caixas;
    {
        // the user numbers March's journal first
        TPedidoAcerto pedido;
        pedido.Mes = QStringLiteral("03");
        pedido.Ug = QString::number(principal);
        pedido.TextoEntidade = pedido.Ug;
        pedido.TextoMes = QStringLiteral("03 - MARÇO");
        pedido.Usuario = QStringLiteral("demo");
        TAcertoSequencial acerto(conn, {}, QStringLiteral("QUVA"));
        ASSERT_EQ(acerto.Executar(pedido), TResultadoAcerto::Concluido);
    }
    const auto antes = ConteudoBanco(conn);
    const QString pasta = saida.path() + u'/';
    {
        auto tela = leiautes_demo::AbreTela(conn, ini.path());
        tela->ComboTipo->setFocus();
        QTest::keyClick(tela->ComboTipo, Qt::Key_Down);
        QTest::keyClick(tela->ComboTipo, Qt::Key_Down);
        ASSERT_EQ(tela->ComboTipo->currentText(), QStringLiteral("BALANCETE MENSAL"));
        tela->ComboMes->setFocus();
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(tela->ComboMes, Qt::Key_Down);
        ASSERT_EQ(tela->ComboMes->currentText().left(2), QStringLiteral("03"));
        // only the codes of this run stay ticked
        QStringList codigos;
        for (const auto &[codigo, largura] : kLarguras)
            codigos << QLatin1String(codigo);
        int marcados = 0;
        for (int i = 0; i < tela->CheckTXT->count(); ++i) {
            QListWidgetItem *it = tela->CheckTXT->item(i);
            const bool meu = codigos.contains(it->text().section(QStringLiteral(" - "), 0, 0));
            it->setCheckState(meu ? Qt::Checked : Qt::Unchecked);
            marcados += meu ? 1 : 0;
        }
        ASSERT_EQ(marcados, 19);
        const int item = tela->comboEntidade->findText(
            QString::number(principal).rightJustified(4, u'0') + u'-', Qt::MatchStartsWith);
        ASSERT_GE(item, 0);
        tela->comboEntidade->setCurrentIndex(item);
        tela->EdCaminho->clear();
        QTest::keyClicks(tela->EdCaminho, pasta);
        QTest::mouseClick(tela->BtnOk, Qt::LeftButton);
    }
    QStringList textos;
    for (const auto &r : caixas->Registros())
        textos << r.Text;
    ASSERT_GE(caixas->Count(), 1);
    EXPECT_TRUE(caixas->Last().Text.startsWith(QStringLiteral("Arquivos gerados com")))
        << textos.join(" | ").toStdString();

    for (const auto &[codigo, largura] : kLarguras) {
        const QString c = QLatin1String(codigo);
        const QString nome =
            c == u"IDE" || c == u"ORGAO" ? c + QStringLiteral(".TXT") : c + QStringLiteral("0322.txt");
        SCOPED_TRACE(nome.toStdString());
        const QByteArray bytes = Bytes(pasta + nome);
        ASSERT_TRUE(bytes.endsWith("\r\n")) << "missing or not ended by CR LF";
        const QList<QByteArray> linhas = bytes.chopped(2).split('\n');
        for (int i = 0; i < linhas.size(); ++i) {
            QByteArray linha = linhas[i];
            if (i + 1 < linhas.size()) {
                ASSERT_TRUE(linha.endsWith('\r')) << "line " << i + 1;
                linha.chop(1);
            }
            ASSERT_EQ(linha.size(), largura) << "line " << i + 1 << ": " << linha.left(60).toStdString();
            if (c != u"IDE")
                EXPECT_EQ(linha.right(6), QByteArray::number(i + 1).rightJustified(6, '0')) << "line " << i + 1;
        }
        // records of its own before the trailer (CON is its trailer alone in 2022)
        if (c == u"CON")
            EXPECT_EQ(linhas.size(), 1);
        else if (c != u"IDE")
            EXPECT_GT(linhas.size(), 1) << "only the trailer";
    }
    // AOC: the supplementary law 45 of 2022 and the marked reallocation law with their empty companions
    const QByteArray aoc = Bytes(pasta + "AOC0322.txt");
    EXPECT_TRUE(aoc.contains("\r\n90004522")) << aoc.toStdString();
    EXPECT_TRUE(aoc.contains("\r\n92165122")) << aoc.toStdString();
    for (const char *doc : {"SUP004522.DOC", "REA165122.DOC"}) {
        EXPECT_TRUE(QFileInfo::exists(pasta + QLatin1String(doc))) << doc;
        EXPECT_TRUE(Bytes(pasta + QLatin1String(doc)).isEmpty()) << doc;
    }
    // The database: the annulled payments' numbers, the documents copied onto annulled settlements, the
    // bank accounts' court columns the revenue files complete, and the session settings noted by the
    // context procedure; nothing else.
    const auto depois = ConteudoBanco(conn);
    const QStringList permitidas{"SUBORD", "NOTA", "VIEWLIQ_DOCFISCAL", "DESCON_DETALHE", "DESCON",
                                 "SET_CONTEXTO_LOG"};
    for (const auto &[tabela, linhas] : depois)
        if (antes.count(tabela) == 0 || antes.at(tabela) != linhas)
            EXPECT_TRUE(permitidas.contains(tabela)) << tabela.toStdString();
    auto semCarimbo = [](QStringList linhas) {
        for (QString &l : linhas)
            l.remove(QRegularExpression(QStringLiteral("\\|?ORDPGTCE=[^|]*")));
        linhas.sort();
        return linhas;
    };
    EXPECT_EQ(semCarimbo(antes.at("SUBORD")), semCarimbo(depois.at("SUBORD")));
    EXPECT_NE(antes.at("SUBORD"), depois.at("SUBORD")) << "the demo annuls payments in March";
}

} // namespace
