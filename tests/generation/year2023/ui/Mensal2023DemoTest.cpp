// The monthly run of the 2023 demo municipality driven from the generation screen, for January and for
// March: the journal numbered first, the monthly type, the month, the entity and the folder picked,
// every offered file checked, "Confirmar" clicked. The 40 files with every line at its width and its
// sequence and every record field by field against its 2023 layout, the archive whole, and the database
// changed only where the run writes back.
#include "foundation/core/RecordingDialogService.h"
#include "support/CopiaArquivo.h"
#include "foundation/db/DatabaseBuilder.h"
#include "foundation/db/FDConnection.h"
#include "generation/support/ConteudoBanco.h"
#include "generation/support/GeracaoFixture.h"
#include "generation/support/LeiautesMensal.h"
#include "generation/support/MensalDemoTela.h"
#include "support/DemoDatabases.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

using namespace mensal_demo;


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
    void SetUp() override {
        const QDir origem(demo_testes::PastaModelo());
        for (const QString &f : origem.entryList(QDir::Files | QDir::Hidden))
            CopiaArquivo(origem.filePath(f), QDir(bases.path()).filePath(f));
        conn.Params().Database =
            QDir(bases.path()).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, 2023));
        conn.Open();
        principal = conn.ExecSQLScalar("SELECT FIRST 1 EMPRESA FROM CADCLI ORDER BY DB").toInt();
        ASSERT_EQ(conn.ExecSQLScalar("SELECT FIRST 1 MEXER FROM CADCLI ORDER BY DB").toString().trimmed(),
                  "2023");
    }
    // The user numbers the month's journal first.
    void AcertaSequencial(const QString &mes, const QString &textoMes) {
        mensal_demo::AcertaSequencial(conn, principal, mes, textoMes);
    }
    // The screen's monthly run of month `posicao` (1 = January) of every offered file into `pasta`.
    void GeraPelaTela(int posicao, const QString &pasta) {
        mensal_demo::GeraPelaTela(conn, ini.path(), principal, posicao, pasta);
    }
    // Every file at its width, then every record field by field against its layout; the record types
    // found, by file.
    std::map<QString, QSet<QString>> ConfereLarguras(const QString &pasta, const QString &mm) {
        mensal_demo::ConfereLarguras(pasta, mm, QStringLiteral("23"));
        const auto leiautes = leiautes_mensal::LeiautesMensal2023(mm);
        EXPECT_EQ(leiautes.size(), 40u);
        return leiautes_mensal::ConfereArquivos(pasta, leiautes, leiautes_mensal::ConstantesMensal2023(mm));
    }
    QTemporaryDir bases, saida, ini;
    TFDConnection conn;
    TRecordingDialogService::TScope caixas;
    int principal = 0;
};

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
    const auto tipos = ConfereLarguras(pasta, QStringLiteral("03"));
    // the records the demo's March was made to have, so that their layouts are met
    const std::pair<const char *, QStringList> esperados[] = {
        {"UOC0323.txt", {"10", "11"}},       {"EMP0323.txt", {"10", "11"}},
        {"LQD0323.txt", {"10", "11", "12"}}, {"OPS0323.txt", {"10", "11", "12", "13"}},
        {"AOP0323.txt", {"10"}},             {"CTB0323.txt", {"10", "11", "90", "91"}},
        {"TRB0323.txt", {"10", "11"}},       {"DFR0323.txt", {"10"}},
        {"DIC0323.txt", {"10"}},             {"LNC0323.txt", {"10", "11"}}};
    for (const auto &[arquivo, registros] : esperados)
        for (const QString &r : registros)
            EXPECT_TRUE(tipos.at(QLatin1String(arquivo)).contains(r))
                << arquivo << " " << r.toStdString() << ": "
                << QStringList(tipos.at(QLatin1String(arquivo)).values()).join(' ').toStdString();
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
    const auto tipos = ConfereLarguras(pasta, QStringLiteral("01"));
    for (const char *r : {"10", "11", "12"})
        EXPECT_TRUE(tipos.at(QStringLiteral("PCT0123.txt")).contains(QLatin1String(r))) << r;
    const QByteArray pct = Bytes(pasta + "PCT0123.txt");
    EXPECT_TRUE(pct.startsWith("10")) << "the chart every January";
    EXPECT_GT(pct.count('\n'), 10);
}

} // namespace
