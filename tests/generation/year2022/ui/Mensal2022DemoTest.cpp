// The monthly run of the 2022 demo municipality driven from the generation screen, for January and for
// March, and the payroll run of March: the journal numbered first, every offered file checked,
// "Confirmar" clicked. The forty monthly files at their widths and sequences, the archive whole, no box
// shown but the run's end, and the files of the bank accounts, fleet, small monthly files, journal,
// trailer-only files and payroll checked field by field against their 2022 layouts.
#include "foundation/core/RecordingDialogService.h"
#include "support/CopiaArquivo.h"
#include "foundation/db/DatabaseBuilder.h"
#include "generation/support/GeracaoFixture.h"
#include "generation/support/LeiautesDemo.h"
#include "generation/support/MensalDemoTela.h"
#include "support/DemoDatabases.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

using leiautes_demo::TArquivoLeiauteDemo;
using leiautes_demo::TLeiaute;

// The layouts of this group's monthly files of month `mm` of 2022, record by record.
std::map<QString, TArquivoLeiauteDemo> Leiautes(const QString &mm) {
    // 28 columns. The first three fields take 6, and the remaining 22 are bank, agency, account,
    // digit and type, which the March test cuts out with mid(6, 22).
    const TLeiaute conta = {{'N', 2}, {'N', 2}, {'N', 2}, {'N', 3}, {'N', 4}, {'N', 12}, {'S', 1}, {'N', 2}};
    // Appends one run of fields to another and leaves the shared pieces unchanged, since the first
    // comes by value. As a call it accepts bare braced lists for both arguments, which an operator
    // would not.
    auto mais = [](TLeiaute l, const TLeiaute &resto) {
        l.insert(l.end(), resto.begin(), resto.end());
        return l;
    };
    // 78 columns. CTB record 90 shows the sum: 6 + 78 + 6 blanks + 6 for the sequence = 96, the
    // same as its record 10 with 28 + 52 + 10 + 6.
    const TLeiaute seisSaldos = {{'V', 13}, {'V', 13}, {'V', 13}, {'V', 13}, {'V', 13}, {'V', 13}};
    // 19 columns, record type included, shared by record 20 of CVC and of ECL. The ECL one is 19 +
    // 8 + 6 + 8 + 29 + 6 = 76.
    const TLeiaute empenho20 = {{'N', 2}, {'N', 4}, {'N', 2}, {'N', 2}, {'N', 2}, {'N', 3}, {'N', 1}, {'N', 3}};
    // Puts code, month and year together: "CTB" with month "03" gives CTB0322.txt, the key under
    // which the file is also looked up on disk.
    auto nome = [&](const char *codigo) { return QLatin1String(codigo) + mm + QStringLiteral("22.txt"); };
    // The number before the records is the count of blanks in the trailer, 8 less than the line
    // width because of the two-digit type and the six-digit sequence. CTB has 88 for lines of 96,
    // and PCT has 177, the very count the March test writes out.
    std::map<QString, TArquivoLeiauteDemo> l = {
        {nome("CTB"),
         {88,
          {{"10", mais(conta, {{'V', 13}, {'V', 13}, {'V', 13}, {'V', 13}, {'B', 10}, {'N', 6}})},
           {"11", mais(conta, {{'N', 6}, {'V', 13}, {'V', 13}, {'V', 13}, {'V', 17}, {'N', 6}})},
           {"90", mais(mais({{'N', 2}, {'N', 2}, {'N', 2}}, seisSaldos), {{'B', 6}, {'N', 6}})},
           {"91", mais(mais({{'N', 2}, {'N', 2}, {'N', 2}, {'N', 6}}, seisSaldos), {{'N', 6}})}}}},
        {nome("TRB"),
         {69,
          {{"10", mais(conta, {{'N', 6}, {'V', 13}, {'B', 24}, {'N', 6}})},
           {"11", mais(conta, {{'N', 6}, {'N', 2}, {'N', 3}, {'N', 4}, {'N', 12}, {'S', 1}, {'N', 2}, {'V', 13},
                               {'N', 6}})}}}},
        {nome("TFR"),
         {51,
          {{"10", mais(conta, {{'N', 6}, {'V', 13}, {'B', 6}, {'N', 6}})},
           {"11", mais(conta, {{'N', 6}, {'N', 6}, {'V', 13}, {'N', 6}})}}}},
        {nome("CVC"),
         {254,
          {{"10", {{'N', 2}, {'N', 2}, {'N', 2}, {'N', 10}, {'S', 100}, {'N', 2}, {'N', 2}, {'S', 50}, {'N', 4},
                   {'S', 8}, {'S', 30}, {'S', 20}, {'N', 2}, {'N', 2}, {'N', 6}, {'N', 6}, {'N', 1}, {'N', 6},
                   {'N', 1}, {'N', 6}}},
           {"11", {{'N', 2}, {'N', 2}, {'N', 2}, {'N', 10}, {'N', 2}, {'N', 2}, {'N', 1}, {'N', 2}, {'N', 2},
                   {'N', 5}, {'B', 226}, {'N', 6}}},
           {"20", mais(empenho20, {{'N', 6}, {'N', 2}, {'N', 6}, {'D', 8}, {'B', 215}, {'N', 6}})}}}},
        {nome("ECL"),
         {68,
          {{"10", {{'N', 2}, {'N', 2}, {'N', 2}, {'N', 2}, {'N', 2}, {'N', 10}, {'N', 10}, {'N', 10}, {'N', 10},
                   {'N', 10}, {'N', 10}, {'N', 6}}},
           {"20", mais(empenho20, {{'N', 8}, {'N', 6}, {'D', 8}, {'B', 29}, {'N', 6}})}}}},
        {nome("DFR"), {205, {{"10", {{'N', 2}, {'N', 2}, {'N', 3}, {'S', 200}, {'N', 6}}}}}},
        {nome("DIC"),
         {208,
          {{"10", mais({{'N', 2}, {'N', 2}, {'N', 2}, {'N', 2}, {'N', 8}, {'D', 8}, {'S', 80}, {'N', 1}, {'N', 14},
                        {'V', 13}},
                       mais(seisSaldos, {{'N', 6}}))}}}},
        {nome("DCL"), {82, {{"10", mais({{'N', 2}, {'N', 2}, {'N', 2}}, mais(seisSaldos, {{'N', 6}}))}}}},
        {nome("PAR"), {54, {{"10", {{'N', 2}, {'N', 2}, {'N', 4}, {'V', 16}, {'V', 16}, {'V', 16}, {'N', 6}}}}}},
        {nome("AAL"), {279, {}}},
        {nome("PCT"),
         {177,
          {{"10", {{'N', 2}, {'N', 2}, {'N', 1}, {'B', 174}, {'N', 6}}},
           {"11", {{'N', 2}, {'N', 2}, {'N', 2}, {'N', 2}, {'B', 171}, {'N', 6}}},
           {"12", {{'N', 2}, {'N', 2}, {'N', 30}, {'N', 1}, {'N', 30}, {'N', 2}, {'S', 100}, {'S', 1}, {'S', 1},
                   {'N', 9}, {'N', 1}, {'N', 6}}}}}},
        {nome("LNC"),
         {1034,
          {{"10", {{'N', 2}, {'N', 2}, {'N', 13}, {'N', 2}, {'D', 8}, {'N', 1}, {'D', 8}, {'S', 1000}, {'N', 6}}},
           {"11", {{'N', 2}, {'N', 2}, {'N', 13}, {'N', 30}, {'N', 1}, {'S', 1}, {'V', 16}, {'N', 2}, {'N', 150},
                   {'B', 819}, {'N', 6}}}}}},
    };
    // These nine files have no record layouts, so their trailer's blanks are their whole
    // description: DMR with 27 has a line of 2 + 27 + 6 = 35. A file that starts to carry records
    // has to move up into the list with its record types.
    const std::pair<const char *, int> soTrailer[] = {{"DMR", 27},  {"ABL", 1026}, {"RPL", 389},
                                                      {"HBL", 921}, {"JGL", 321},  {"HML", 321},
                                                      {"PRL", 330}, {"ARP", 670},  {"DSI", 1038}};
    for (const auto &[codigo, filler] : soTrailer)
        l[nome(codigo)] = {filler, {}};
    return l;
}

// GoogleTest builds a new object of this class for each test, so each one starts from a fresh copy
// of the databases and an empty output folder; no test sees what another run wrote back.
class Mensal2022DemoTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QDir origem(demo_testes::PastaModelo());
        // Copies the plain files of the model folder, hidden ones included, and does not descend
        // into subfolders. This has to be done before the connection opens its database from the
        // copy.
        for (const QString &f : origem.entryList(QDir::Files | QDir::Hidden))
            CopiaArquivo(origem.filePath(f), QDir(bases.path()).filePath(f));
        conn.Params().Database =
            QDir(bases.path()).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, 2022));
        conn.Open();
        principal = conn.ExecSQLScalar("SELECT FIRST 1 EMPRESA FROM CADCLI ORDER BY DB").toInt();
        // A fatal failure in SetUp keeps the test body from running, so a wrong exercise is
        // reported once instead of through a long list of file differences.
        ASSERT_EQ(conn.ExecSQLScalar("SELECT FIRST 1 MEXER FROM CADCLI ORDER BY DB").toString().trimmed(),
                  "2022");
    }
    // The month's run from the screen, then this group's files against their layouts; the boxes shown.
    QStringList GeraEConfere(int posicao, const QString &mm, const QString &textoMes) {
        // The journal has to be numbered for the month before its files are generated, which is
        // why this comes ahead of the screen.
        mensal_demo::AcertaSequencial(conn, principal, mm, textoMes);
        // Forgets the boxes shown by the numbering, so that the texts returned belong to the
        // generation alone. Without it, the March test could take a numbering message for a box on
        // the way.
        caixas->Clear();
        // posicao is the month's place in the screen's list, 1 for January and 3 for March, and
        // has to agree with mm, which names the files to be checked.
        mensal_demo::GeraPelaTela(conn, ini.path(), principal, posicao, pasta());
        mensal_demo::ConfereLarguras(pasta(), mm, QStringLiteral("22"));
        // Looks at the 21 files described in this file, field by field; the call before it has
        // already gone over the widths of the month's files.
        for (const auto &[arquivo, leiaute] : Leiautes(mm)) {
            SCOPED_TRACE(arquivo.toStdString());
            EXPECT_EQ(leiautes_demo::ConfereLeiaute(arquivo, leiautes_demo::LinhasCrLf(pasta() + arquivo), leiaute),
                      QString());
        }
        QStringList textos;
        for (const auto &r : caixas->Registros())
            textos << r.Text;
        return textos;
    }
    // Ends in a slash, so a file name can be appended directly.
    QString pasta() const { return saida.path() + u'/'; }
    // tipo is a prefix of the line and not necessarily a whole record type: "1" takes 10, 11 and
    // 12 alike, while "10" takes that type alone.
    QStringList Registros(const QString &arquivo, const char *tipo) const {
        return leiautes_demo::LinhasCrLf(pasta() + arquivo).filter(QRegularExpression(QStringLiteral("^") + tipo));
    }
    // Declared ahead of the connection because members are destroyed in reverse order: the
    // connection goes first, then the folder with its database.
    QTemporaryDir bases, saida, ini;
    TFDConnection conn;
    TRecordingDialogService::TScope caixas;
    int principal = 0;
};

TEST_F(Mensal2022DemoTest, MarchWritesEveryFileToItsLayoutAndTheArchiveWithoutABoxOnTheWay) {
    const QStringList textos = GeraEConfere(3, QStringLiteral("03"), QStringLiteral("03 - MARÇO"));
    // only the run's end speaks to the user
    ASSERT_FALSE(textos.isEmpty());
    EXPECT_TRUE(textos.last().startsWith(QStringLiteral("Arquivos gerados com"))) << textos.join(" | ").toStdString();
    // Looks at the boxes before the last one, where nothing but the question about compressing is
    // accepted. With a single box the range is empty and the loop checks nothing.
    for (const QString &t : textos.mid(0, textos.size() - 1))
        EXPECT_TRUE(t.startsWith(QStringLiteral("Deseja compactar"))) << t.toStdString();
    // the bank accounts, their transfers, the vehicles and the journal have records
    for (const char *arquivo : {"CTB0322.txt", "TRB0322.txt", "TFR0322.txt", "CVC0322.txt", "LNC0322.txt"})
        EXPECT_FALSE(Registros(QLatin1String(arquivo), "1").isEmpty()) << arquivo;
    // the 2022 repair: the investment of list 04 numbered by its court detail, the bank account on
    // 111115001 typed 02 with its register's codes, no agency filled up with zeros
    auto colunas = [&](const char *conta) {
        // Joins the five columns into one text for a single comparison. In SQL a null in any of
        // them makes the whole text null, so a column left unfilled fails the comparison as well.
        return conn
            .ExecSQLScalar(QStringLiteral("SELECT TIPOCONTA_TCE || '|' || BANCO_TCE || '|' || AGENCIA_TCE || '|' || "
                                          "CONTA_TCE || '|' || DVCONTA_TCE FROM DESCON_DETALHE WHERE CONTA = "
                                          ":C AND CONTAD = 1"),
                           {{"C", QLatin1String(conta)}})
            .toString();
    };
    // The type comes first here and the account keeps its four digits, 0077. The CTB record below
    // shows the same account with the type last and the number padded to twelve digits.
    EXPECT_EQ(colunas("7007"), "04|888|8888|0077|8");
    EXPECT_EQ(colunas("7008"), "02|237|0456|99999|5");
    // Padded with zeros to four digits, the agency would read 0012.
    EXPECT_EQ(conn.ExecSQLScalar("SELECT AGENCIA_XML FROM DESCON WHERE CONTA = '7001'").toString(), "12");
    // every bank detail names its account register by its key, as by its account code
    EXPECT_EQ(conn.ExecSQLScalar("SELECT LIST(D.CONTA || '/' || D.CONTAD) FROM DESCON_DETALHE D WHERE NOT EXISTS "
                                 "(SELECT 1 FROM DESCON C WHERE C.PK_DESCON = D.FK_DESCON AND C.CONTA = D.CONTA "
                                 "AND C.DB = D.DB)")
                  .toString(),
              QString());
    QStringList contas;
    // Skips the six columns of the first three fields and takes the account's 3 + 4 + 12 + 1 + 2 =
    // 22, leaving out the amounts, so that the comparison depends on the identification alone.
    for (const QString &r : Registros(QStringLiteral("CTB0322.txt"), "10"))
        contas << r.mid(6, 22);
    // Written in pieces that follow the fields of conta: bank, agency, account, digit and type.
    EXPECT_TRUE(contas.contains(QStringLiteral("888") + "8888" + "000000000077" + "8" + "04"))
        << contas.join(" ").toStdString();
    EXPECT_TRUE(contas.contains(QStringLiteral("237") + "0456" + "000000099999" + "5" + "02"))
        << contas.join(" ").toStdString();
    // the chart goes in January only
    EXPECT_EQ(mensal_demo::Bytes(pasta() + "PCT0322.txt"), QByteArray("99") + QByteArray(177, ' ') + "000001\r\n");
    const QString zip = pasta() + QStringLiteral("ZUVGO_MENSAL_%1_03.zip").arg(principal);
    // Fatal, because the archive test below would otherwise fail for want of a file; the message
    // lists what the folder does hold.
    ASSERT_TRUE(QFileInfo::exists(zip)) << QDir(pasta()).entryList().join(" ").toStdString();
    QProcess unzip;
    // The -t option makes unzip read each entry and verify its checksum without extracting it. The
    // program has to be installed where the test runs.
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-t"), zip});
    // False if the program could not be started or has not finished within 60 seconds; the exit
    // code means something only after this.
    ASSERT_TRUE(unzip.waitForFinished(60000));
    EXPECT_EQ(unzip.exitCode(), 0) << unzip.readAllStandardOutput().toStdString();
}

TEST_F(Mensal2022DemoTest, JanuaryWritesEveryFileToItsLayoutWithTheWholeChart) {
    // The texts returned are ignored here; this test is about the files, and the boxes are
    // examined in the March one.
    GeraEConfere(1, QStringLiteral("01"), QStringLiteral("01 - JANEIRO"));
    // Record 12 is the type with the 100-column text. In March the same file is its trailer alone,
    // so the two tests together hold both sides of the rule.
    EXPECT_FALSE(Registros(QStringLiteral("PCT0122.txt"), "12").isEmpty()) << "the chart every January";
}

TEST_F(Mensal2022DemoTest, ThePayrollOfMarchIsItsLayout) {
    auto tela = leiautes_demo::AbreTela(conn, ini.path());
    tela->ComboTipo->setFocus();
    QTest::keyClick(tela->ComboTipo, Qt::Key_Down);
    QTest::keyClick(tela->ComboTipo, Qt::Key_Down);
    // The third step goes one past the monthly type, which two steps reach in the other screen
    // runs.
    QTest::keyClick(tela->ComboTipo, Qt::Key_Down);
    ASSERT_EQ(tela->ComboTipo->currentText(), QStringLiteral("FOLHA DE PAGAMENTO"));
    tela->ComboMes->setFocus();
    // Steps until March shows. The limit on the index ends the loop if the list has no such month,
    // and the assertion after it then reports the failure instead of the test hanging.
    while (tela->ComboMes->currentText().left(2) != u"03" && tela->ComboMes->currentIndex() < 11)
        QTest::keyClick(tela->ComboMes, Qt::Key_Down);
    ASSERT_EQ(tela->ComboMes->currentText().left(2), QStringLiteral("03"));
    leiautes_demo::ConfirmaNaTela(*tela, *caixas, saida.path());
    // The payroll layout comes from the shared table and not from Leiautes() above; at() throws if
    // the table has no entry for March.
    const auto efp = leiautes_demo::LeiautesDemo(QStringLiteral("22")).at(QStringLiteral("EFP0322.txt"));
    const QStringList linhas = leiautes_demo::LinhasCrLf(pasta() + "EFP0322.txt");
    EXPECT_EQ(leiautes_demo::ConfereLeiaute(QStringLiteral("EFP0322.txt"), linhas, efp), QString());
    // Two lines mean at least one record besides the trailer, so a run that found no commitments
    // does not pass on a well-formed but empty file.
    EXPECT_GE(linhas.size(), 2) << "the demo's personnel commitments of March";
    for (const QString &l : linhas)
        EXPECT_EQ(l.size(), 60);
    tela.reset();
}

} // namespace
