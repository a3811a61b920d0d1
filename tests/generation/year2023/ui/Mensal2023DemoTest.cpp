// The monthly run of the 2023 demo municipality driven from the generation screen, for January and for
// March: the journal numbered first, the monthly type, the month, the entity and the folder picked,
// every offered file checked, "Confirmar" clicked. The 40 files with every line at its width and its
// sequence, the archive whole, and the database changed only where the run writes back.
#include "foundation/core/RecordingDialogService.h"
#include "foundation/db/DatabaseBuilder.h"
#include "foundation/db/FDConnection.h"
#include "generation/support/ConteudoBanco.h"
#include "generation/support/GeracaoFixture.h"
#include "generation/ui/GeraTorvim.h"
#include "registers/core/AcertoSequencial.h"
#include "tools/dbtool/DemoData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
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


// The tables whose rows differ, with the columns that changed in rows of the same key position.
QStringList TabelasAlteradas(const std::map<QString, QStringList> &antes,
                             const std::map<QString, QStringList> &depois) {
    QStringList out;
    for (const auto &[tabela, linhas] : depois)
        if (antes.count(tabela) == 0 || antes.at(tabela) != linhas)
            out << tabela;
    return out;
}

class Mensal2023DemoTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_modelo = new QTemporaryDir;
        BuildDemoDatabases(TDatabaseBuilder(), s_modelo->path());
    }
    static void TearDownTestSuite() {
        delete s_modelo;
        s_modelo = nullptr;
    }
    void SetUp() override {
        const QDir origem(s_modelo->path());
        for (const QString &f : origem.entryList(QDir::Files | QDir::Hidden))
            QFile::copy(origem.filePath(f), QDir(bases.path()).filePath(f));
        conn.Params().Database =
            QDir(bases.path()).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, 2023));
        conn.Open();
        principal = conn.ExecSQLScalar("SELECT FIRST 1 EMPRESA FROM CADCLI ORDER BY DB").toInt();
        ASSERT_EQ(conn.ExecSQLScalar("SELECT FIRST 1 MEXER FROM CADCLI ORDER BY DB").toString().trimmed(),
                  "2023");
    }
    // The user numbers the month's journal first.
    void AcertaSequencial(const QString &mes, const QString &textoMes) {
        TPedidoAcerto pedido;
        pedido.Mes = mes;
        pedido.Ug = QString::number(principal);
        pedido.TextoEntidade = pedido.Ug;
        pedido.TextoMes = textoMes;
        pedido.Usuario = QStringLiteral("demo");
        TAcertoSequencial acerto(conn, {}, QStringLiteral("QUVA"));
        ASSERT_EQ(acerto.Executar(pedido), TResultadoAcerto::Concluido);
    }
    // The screen's monthly run of month `posicao` (1 = January) of every offered file into `pasta`.
    void GeraPelaTela(int posicao, const QString &pasta) {
        TConfigGeraTorvim config;
        config.Conexao = &conn;
        config.PastaIni = ini.path();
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
        ASSERT_EQ(tela->CheckTXT->count(), 40);
        for (int i = 0; i < tela->CheckTXT->count(); ++i)
            ASSERT_EQ(tela->CheckTXT->item(i)->checkState(), Qt::Checked);
        const int item = tela->comboEntidade->findText(
            QString::number(principal).rightJustified(4, u'0') + u'-', Qt::MatchStartsWith);
        ASSERT_GE(item, 0);
        tela->comboEntidade->setCurrentIndex(item);
        tela->EdCaminho->clear();
        QTest::keyClicks(tela->EdCaminho, pasta);
        ASSERT_FALSE(tela->chkIgnorarMovContabil->isChecked());
        QTest::mouseClick(tela->BtnOk, Qt::LeftButton);
        tela.reset();
    }
    // Every file of the month at its width, each line ended by CR LF and numbered from 1.
    void ConfereLarguras(const QString &pasta, const QString &mm) {
        const std::pair<const char *, int> larguras[] = {
            {"IDE", 28},   {"ORGAO", 413}, {"ISI", 638},  {"UOC", 390}, {"REC", 160}, {"ARE", 289},
            {"AOC", 86},   {"COB", 324},   {"EMP", 979},  {"ANL", 349}, {"EOC", 77},  {"LQD", 357},
            {"ALQ", 242},  {"EXT", 90},    {"AEX", 78},   {"OPS", 443}, {"AOP", 391}, {"RSP", 157},
            {"CON", 939},  {"CTB", 96},    {"TRB", 77},   {"CVC", 262}, {"ECL", 76},  {"TFR", 59},
            {"DFR", 213},  {"DIC", 216},   {"DCL", 90},   {"PAR", 62},  {"AAL", 287}, {"PCT", 185},
            {"LNC", 1042}, {"DMR", 35},    {"ABL", 1034}, {"RPL", 397}, {"HBL", 929}, {"JGL", 329},
            {"HML", 329},  {"PRL", 338},   {"ARP", 678},  {"DSI", 1046}};
        int txt = 0;
        for (const auto &[codigo, largura] : larguras) {
            const QString c = QLatin1String(codigo);
            const QString nome =
                c == u"IDE" || c == u"ORGAO" ? c + QStringLiteral(".TXT") : c + mm + QStringLiteral("23.txt");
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
                    EXPECT_EQ(linha.right(6), QByteArray::number(i + 1).rightJustified(6, '0'))
                        << "line " << i + 1;
                }
            }
        }
        EXPECT_EQ(txt, 40);
    }
    static QTemporaryDir *s_modelo;
    QTemporaryDir bases, saida, ini;
    TFDConnection conn;
    TRecordingDialogService::TScope caixas;
    int principal = 0;
};

QTemporaryDir *Mensal2023DemoTest::s_modelo = nullptr;

TEST_F(Mensal2023DemoTest, MarchWritesTheFortyFilesAtTheirWidthsAndTheArchiveAndOnlyTheWriteBacks) {
    AcertaSequencial(QStringLiteral("03"), QStringLiteral("03 - MARÇO"));
    const auto antes = ConteudoBanco(conn);
    const QString pasta = saida.path() + u'/';
    GeraPelaTela(3, pasta);
    QStringList textos;
    for (const auto &r : caixas->Registros())
        textos << r.Text;
    ASSERT_GE(caixas->Count(), 1);
    EXPECT_TRUE(caixas->Last().Text.startsWith(QStringLiteral("Arquivos gerados com")))
        << textos.join(" | ").toStdString();
    ConfereLarguras(pasta, QStringLiteral("03"));
    // the chart goes in January only, whoever took office in March
    EXPECT_EQ(Bytes(pasta + "PCT0323.txt"), QByteArray("99") + QByteArray(177, ' ') + "000001\r\n");
    // of the agreements' groups, 501 moved in January (its opening) and 502 in February without amount:
    // only 502 first moves in March
    const QList<QByteArray> dfr = Bytes(pasta + "DFR0323.txt").split('\n');
    ASSERT_EQ(dfr.size(), 3) << "a record, the trailer and the empty rest after the last CR LF";
    EXPECT_EQ(dfr[0].mid(4, 3), "502");
    // the bank entries: each account's columns from its detail's court ledger account
    const std::pair<const char *, const char *> bancos[] = {{"114410102", "7777777000114410102705"},
                                                            {"114419901", "1040345000114419901302"},
                                                            {"111110101", "9999999999999999999903"}};
    const QList<QByteArray> lnc = Bytes(pasta + "LNC0323.txt").split('\n');
    for (const auto &[balco, detalhe] : bancos) {
        int achados = 0;
        for (const QByteArray &l : lnc)
            if (l.startsWith("11") && l.mid(17, 9) == balco && l.mid(65, 2) == "14") {
                ++achados;
                EXPECT_EQ(l.mid(67, 150).right(22), QByteArray(detalhe)) << balco;
                EXPECT_EQ(l.mid(67, 150).left(124), QByteArray(124, '0')) << balco;
            }
        EXPECT_EQ(achados, 1) << balco;
    }
    const QString zip = pasta + QStringLiteral("ZUVGO_MENSAL_%1_03.zip").arg(principal);
    ASSERT_TRUE(QFileInfo::exists(zip)) << QDir(pasta).entryList().join(" ").toStdString();
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-t"), zip});
    ASSERT_TRUE(unzip.waitForFinished(60000));
    EXPECT_EQ(unzip.exitCode(), 0) << unzip.readAllStandardOutput().toStdString();
    // The database: the annulled payments' numbers, the documents copied onto annulled settlements, the
    // bank accounts' court columns and the revenue deductions' court codes that the run repairs, and the
    // session settings noted by the database's context procedure; nothing else.
    const auto depois = ConteudoBanco(conn);
    const QStringList alteradas = TabelasAlteradas(antes, depois);
    const QStringList permitidas{"SUBORD",          "NOTA",   "VIEWLIQ_DOCFISCAL",
                                 "DESCON_DETALHE",  "DESCON", "RECORC_DEDUCOES",
                                 "SET_CONTEXTO_LOG"};
    for (const QString &t : alteradas)
        EXPECT_TRUE(permitidas.contains(t)) << t.toStdString();
    // the payments' stamps: the annulments of the file numbered, every other column as it was
    const int anulacoes = int(Bytes(pasta + "AOP0323.txt").count("\r\n")) - 1;
    ASSERT_GT(anulacoes, 0) << "the demo annuls payments in March";
    EXPECT_TRUE(alteradas.contains("SUBORD"));
    auto semCarimbo = [](QStringList linhas) {
        for (QString &l : linhas)
            l.remove(QRegularExpression(QStringLiteral("\\|?ORDPGTCE=[^|]*")));
        linhas.sort();
        return linhas;
    };
    EXPECT_EQ(semCarimbo(antes.at("SUBORD")), semCarimbo(depois.at("SUBORD")));
}

TEST_F(Mensal2023DemoTest, JanuaryWritesTheFortyFilesAtTheirWidthsWithTheWholeChart) {
    AcertaSequencial(QStringLiteral("01"), QStringLiteral("01 - JANEIRO"));
    const QString pasta = saida.path() + u'/';
    GeraPelaTela(1, pasta);
    ConfereLarguras(pasta, QStringLiteral("01"));
    const QByteArray pct = Bytes(pasta + "PCT0123.txt");
    EXPECT_TRUE(pct.startsWith("10")) << "the chart every January";
    EXPECT_GT(pct.count('\n'), 10);
}

} // namespace
