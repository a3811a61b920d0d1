// The runs of the demo exercise 2019 driven from the generation screen: the monthly run of March (the
// journal numbered first), the payroll of March and the planning run, each confirmed for the city hall.
// Every file at its width and by its layout, every record field by field; no error row; the archive of
// each run whole by the archiver's own test.
#include "generation/support/LeiautesDemo.h"
#include "generation/support/LeiautesMensal.h"
#include "generation/support/MensalDemoTela.h"
#include "generation/year2019/Larguras2019.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

using leiautes_demo::LinhasCrLf;

class ArquivosDemo2019 : public ::testing::Test {
protected:
    void SetUp() override { leiautes_demo::AbreDemo(bases.path(), 2019, conn); }
    // The screen with the type at `tipo` (its place in the list, from 1) and the month `mes`, confirmed
    // for the city hall into the output folder.
    void GeraPelaTela(int tipo, const QString &nomeTipo, const QString &mes = QStringLiteral("03"),
                      const QStringList &tolerados = {}) {
        auto tela = leiautes_demo::AbreTela(conn, ini.path());
        tela->ComboTipo->setFocus();
        for (int i = 0; i < tipo; ++i)
            QTest::keyClick(tela->ComboTipo, Qt::Key_Down);
        ASSERT_EQ(tela->ComboTipo->currentText(), nomeTipo);
        // the planning run has no month
        if (tela->ComboMes->isEnabled()) {
            tela->ComboMes->setFocus();
            for (int i = 0; i < 12 && tela->ComboMes->currentText().left(2) > mes; ++i)
                QTest::keyClick(tela->ComboMes, Qt::Key_Up);
            for (int i = 0; i < 12 && tela->ComboMes->currentText().left(2) < mes; ++i)
                QTest::keyClick(tela->ComboMes, Qt::Key_Down);
            ASSERT_EQ(tela->ComboMes->currentText().left(2), mes);
        }
        leiautes_demo::ConfirmaNaTela(*tela, *caixas, saida.path(), tolerados);
        tela.reset();
    }
    QString pasta() const { return saida.path() + u'/'; }
    void ConfereZip(const QString &nome) {
        const QString zip = pasta() + nome;
        ASSERT_TRUE(QFileInfo::exists(zip)) << QDir(pasta()).entryList().join(" ").toStdString();
        QProcess unzip;
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-t"), zip});
        ASSERT_TRUE(unzip.waitForFinished(60000));
        EXPECT_EQ(unzip.exitCode(), 0) << unzip.readAllStandardOutput().toStdString();
    }
    QTemporaryDir bases, saida, ini;
    TFDConnection conn;
    TRecordingDialogService::TScope caixas;
};

TEST_F(ArquivosDemo2019, MarchWritesTheFortyFilesAtTheirWidthsAndTheArchive) {
    const int principal = conn.ExecSQLScalar("SELECT FIRST 1 EMPRESA FROM CADCLI ORDER BY DB").toInt();
    ASSERT_EQ(principal, 1);
    mensal_demo::AcertaSequencial(conn, principal, QStringLiteral("03"), QStringLiteral("03 - MARÇO"));
    GeraPelaTela(2, QStringLiteral("BALANCETE MENSAL"));
    int arquivos = 0;
    for (auto it = LargurasMensal2019().cbegin(); it != LargurasMensal2019().cend(); ++it) {
        const QString &c = it.key();
        const QString nome =
            c == u"IDE" || c == u"ORGAO" ? c + QStringLiteral(".TXT") : c + QStringLiteral("0319.txt");
        SCOPED_TRACE(nome.toStdString());
        const QStringList linhas = LinhasCrLf(pasta() + nome);
        ASSERT_FALSE(linhas.isEmpty()) << "missing or not in CR LF lines";
        ++arquivos;
        for (int i = 0; i < linhas.size(); ++i) {
            EXPECT_EQ(linhas[i].size(), it.value()) << "line " << i + 1 << ": " << linhas[i].left(60).toStdString();
            if (c != u"IDE") {
                EXPECT_TRUE(linhas[i].endsWith(QStringLiteral("%1").arg(i + 1, 6, 10, QChar(u'0'))))
                    << "line " << i + 1;
            }
        }
        if (c != u"IDE") {
            EXPECT_TRUE(linhas.last().startsWith(u"99"));
        }
    }
    EXPECT_EQ(arquivos, 40);
    // every record of every file by the 2019 layout of its type
    const auto leiautes = leiautes_mensal::LeiautesMensal2019(QStringLiteral("03"));
    ASSERT_EQ(leiautes.size(), 40u);
    for (const auto &[arquivo, leiaute] : leiautes)
        EXPECT_EQ(leiaute.filler >= 0 ? leiaute.filler + 8 : 28,
                  LargurasMensal2019().value(
                      arquivo.section(QRegularExpression(QStringLiteral("[0-9.]")), 0, 0), -1))
            << arquivo.toStdString();
    auto tipos =
        leiautes_mensal::ConfereArquivos(pasta(), leiautes, leiautes_mensal::ConstantesMensal2019("03"));
    // the records whose layouts are 2019's own are among those checked
    EXPECT_TRUE(tipos["EMP0319.txt"].contains("13"));
    EXPECT_TRUE(tipos["CON0319.txt"].contains("22"));
    EXPECT_TRUE(tipos["OPS0319.txt"].contains("10"));
    // the demo's March has commitments, payments, contracts, bank accounts, vehicles and the journal
    for (const char *arquivo : {"EMP0319.txt", "LQD0319.txt", "OPS0319.txt", "CON0319.txt", "CTB0319.txt",
                                "CVC0319.txt", "LNC0319.txt"})
        EXPECT_GE(LinhasCrLf(pasta() + QLatin1String(arquivo)).size(), 2) << arquivo;
    // the commitment of contract C0019, whose legal basis does not apply, carries its contract (unit 12,
    // number 19 of 2019); the contracts file holds C0001 with its work, extension, value change and
    // cancellation, then C0019
    QStringList doContrato, contratos;
    for (const QString &r : LinhasCrLf(pasta() + "EMP0319.txt"))
        if (r.startsWith(u"13"))
            doContrato << r.mid(33, 27);
    EXPECT_TRUE(doContrato.contains(QStringLiteral("12") + QString(18, u'0') + "19" + "2019" + "1"))
        << doContrato.join(u' ').toStdString();
    // EOC ties that commitment to C0019 too (record 12: unit 12, number 19 of 2019)
    QStringList eoc;
    for (const QString &r : LinhasCrLf(pasta() + "EOC0319.txt"))
        if (r.startsWith(u"12"))
            eoc << r.mid(33, 26);
    EXPECT_TRUE(eoc.contains(QStringLiteral("12") + QString(18, u'0') + "19" + "2019"))
        << eoc.join(u' ').toStdString();
    for (const QString &r : LinhasCrLf(pasta() + "CON0319.txt"))
        contratos << r.left(2) + (r.startsWith(u"10") ? QStringLiteral(":%1").arg(r.mid(6, 20).toInt()) : QString());
    EXPECT_EQ(contratos, QStringList({"10:12", "11", "21", "22", "23", "10:19", "99"}));
    // the internal controller who left on 15 March and the successor from the 16th are both of March
    EXPECT_TRUE(LinhasCrLf(pasta() + "UOC0319.txt").join(u'|').contains(QStringLiteral("Helena Prado Sucessora")));
    // the chart goes in January only
    EXPECT_EQ(LinhasCrLf(pasta() + "PCT0319.txt").size(), 1);
    ConfereZip(QStringLiteral("ZUVGO_MENSAL_1_03.zip"));
}

// January carries the chart: every record of the forty files by its layout, and in PCT each unit type's
// "10" followed by the seven levels and the accounts, all under that unit type.
TEST_F(ArquivosDemo2019, JanuaryCarriesTheChartUnderEveryUnitTypeByTheLayouts) {
    mensal_demo::AcertaSequencial(conn, 1, QStringLiteral("01"), QStringLiteral("01 - JANEIRO"));
    // the demo's two cash accounts of the city hall open the year on a journal row without a source of
    // funds, which January's bank-account check reports; the files are written all the same
    GeraPelaTela(2, QStringLiteral("BALANCETE MENSAL"), QStringLiteral("01"), {QStringLiteral("M.CTB.0007")});
    auto tipos =
        leiautes_mensal::ConfereArquivos(pasta(), leiautes_mensal::LeiautesMensal2019(QStringLiteral("01")),
                                         leiautes_mensal::ConstantesMensal2019("01"));
    for (const char *r : {"10", "11", "12"})
        EXPECT_TRUE(tipos["PCT0119.txt"].contains(QLatin1String(r))) << r;
    leiautes_mensal::ConferePlanoPorTipoDeUnidade(LinhasCrLf(pasta() + "PCT0119.txt"));
}

TEST_F(ArquivosDemo2019, ThePayrollOfMarchIsItsLayout) {
    GeraPelaTela(3, QStringLiteral("FOLHA DE PAGAMENTO"));
    const auto efp = leiautes_demo::LeiautesDemo(QStringLiteral("19")).at(QStringLiteral("EFP0319.txt"));
    const QStringList linhas = LinhasCrLf(pasta() + "EFP0319.txt");
    EXPECT_EQ(leiautes_demo::ConfereLeiaute(QStringLiteral("EFP0319.txt"), linhas, efp), QString());
    EXPECT_GE(linhas.size(), 2) << "the demo's personnel commitments of March";
    for (const QString &l : linhas)
        EXPECT_EQ(l.size(), 60);
    ConfereZip(QStringLiteral("ZUVGO_FOLHA_1_03.zip"));
}

TEST_F(ArquivosDemo2019, ThePlanningRunWritesItsFilesByTheirLayoutsAndThePlaceholders) {
    GeraPelaTela(1, QStringLiteral("PPA - LDO - LOA"));
    auto leiautes = leiautes_demo::LeiautesDemo(QStringLiteral("19"));
    leiautes.erase(QStringLiteral("EFP0319.txt"));
    // DSP of 2019: no impositive amount, records of 49 characters
    const leiautes_demo::TLeiaute chave = {{'N', 2}, {'N', 4}, {'N', 2}, {'N', 2},
                                           {'N', 2}, {'N', 3}, {'N', 4}, {'N', 6}};
    leiautes_demo::TLeiaute dsp10 = chave, dsp11 = chave;
    dsp10.insert(dsp10.end(), {{'V', 15}, {'B', 3}, {'N', 6}});
    dsp11.insert(dsp11.end(), {{'N', 3}, {'V', 15}, {'N', 6}});
    leiautes[QStringLiteral("DSP2019.txt")] = {41, {{"10", dsp10}, {"11", dsp11}}};
    const std::map<QString, int> larguras = {{"IDE.TXT", 32},      {"ORGAO.TXT", 23},    {"UOC2019.txt", 64},
                                             {"ISI2019.txt", 534}, {"LPP2019.txt", 318}, {"PRO2019.txt", 606},
                                             {"AMP2019.txt", 608}, {"LDO2019.txt", 318}, {"LOC2019.txt", 318},
                                             {"REC2019.txt", 136}, {"DSP2019.txt", 49}};
    for (const auto &[arquivo, leiaute] : leiautes) {
        SCOPED_TRACE(arquivo.toStdString());
        const QStringList linhas = LinhasCrLf(pasta() + arquivo);
        EXPECT_EQ(leiautes_demo::ConfereLeiaute(arquivo, linhas, leiaute), QString());
        ASSERT_TRUE(larguras.count(arquivo));
        for (const QString &r : linhas)
            EXPECT_EQ(r.size(), larguras.at(arquivo)) << r.toStdString();
        EXPECT_GE(linhas.size(), arquivo == u"IDE.TXT" ? 1 : 2);
    }
    const QString codMun = conn.ExecSQLScalar("SELECT FIRST 1 COD_MUNIC FROM CADCLI ORDER BY DB").toString().trimmed();
    for (const char *doc : {"PPA", "LDO", "LOA"}) {
        const QString nome = QLatin1String(doc) + codMun + QStringLiteral("19.doc");
        EXPECT_TRUE(QFileInfo::exists(pasta() + nome)) << nome.toStdString();
        EXPECT_EQ(LeArquivo(pasta() + nome), QByteArray()) << nome.toStdString();
    }
    ConfereZip(QStringLiteral("ZUVGO_LOA_1_00.zip"));
}

} // namespace
