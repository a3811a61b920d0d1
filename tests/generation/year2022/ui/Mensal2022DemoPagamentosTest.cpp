// The monthly run of the 2022 demo municipality for March driven from the generation screen: the
// journal numbered first, the monthly type, the month, the entity and the folder picked, the files from
// identification to payment-order annulments ticked alone, "Confirmar" clicked. Each file with records
// of its own and every line at its width and sequence, every record field by field by its layout, the law of
// the exercise and the reallocation law with their records and companion files, and the database changed only
// where these files write back.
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

// Reads the raw bytes, without text translation, so CR LF stays visible to the checks. A file that
// cannot be opened gives the same empty array as an empty file, so a caller that must tell the two
// apart has to test existence separately, as the companion documents at the end of the test do.
QByteArray Bytes(const QString &caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The files of this run and their widths.
const std::pair<const char *, int> kLarguras[] = {
    {"IDE", 28},  {"ORGAO", 413}, {"ISI", 638}, {"UOC", 390}, {"REC", 160}, {"ARE", 289}, {"AOC", 86},
    {"COB", 324}, {"EMP", 979},   {"ANL", 349}, {"EOC", 77},  {"LQD", 357}, {"ALQ", 242}, {"EXT", 90},
    {"AEX", 78},  {"RSP", 157},   {"CON", 939}, {"OPS", 443}, {"AOP", 391}};

using leiautes_demo::TArquivoLeiauteDemo;
using leiautes_demo::TLeiaute;

// Joins two runs of fields into one record layout. The left operand comes by value, so the shared
// pieces such as empenho or conta stay unchanged and can start several records. A bare braced list
// cannot be an operand of +, which is why the literal pieces below are spelled TLeiaute{...}.
TLeiaute operator+(TLeiaute a, const TLeiaute &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The layouts of this run's files of March 2022, record by record: N digits, V amount, D date
// DDMMYYYY (or zeros), S text, B blanks.
std::map<QString, TArquivoLeiauteDemo> Leiautes() {
    // budget line and commitment number of EMP, ANL and EOC (31)
    const TLeiaute empenho = {{'N', 4}, {'N', 2}, {'N', 2}, {'N', 2}, {'N', 3}, {'N', 4}, {'N', 8}, {'N', 6}};
    // budget line and DotOrigP2001 of LQD, ALQ, OPS and AOP (46)
    const TLeiaute ordem = {{'N', 4}, {'N', 2}, {'N', 2}, {'N', 2}, {'N', 3}, {'N', 4}, {'N', 8}, {'N', 21}};
    // a settlement: the budget line, the commitment and the settlement with their dates (74)
    const TLeiaute liquidacao = ordem + TLeiaute{{'N', 6}, {'D', 8}, {'N', 6}, {'D', 8}};
    // the court bank account: unit, bank, agency, account, digit, type
    const TLeiaute conta = {{'N', 2}, {'N', 3}, {'N', 4}, {'N', 12}, {'S', 1}, {'N', 2}};
    // Takes 15 columns, record type included. REC record 10 shows the sum: 15 + 100 + 3 x 13 + 6
    // for the sequence = 160, the width of REC in kLarguras. A changed field must keep that total
    // in each record that starts with this piece.
    const TLeiaute receita = {{'N', 2}, {'N', 2}, {'N', 2}, {'N', 9}};
    // The same five fields as conta without its leading two digits, 22 columns. REC record 11 is
    // 15 + 22 + 13 + 104 blanks + 6 = 160; record 12 adds a six-digit field and so has six blanks
    // fewer, 98.
    const TLeiaute banco = {{'N', 3}, {'N', 4}, {'N', 12}, {'S', 1}, {'N', 2}};
    // The first six fields of empenho and ordem, 17 columns. Here the record type is not part of
    // the piece, so each user puts a {'N', 2} in front: AOC record 10 is 2 + 17 + 13 + 13 + 35 + 6
    // = 86.
    const TLeiaute acao = {{'N', 4}, {'N', 2}, {'N', 2}, {'N', 2}, {'N', 3}, {'N', 4}};
    // Starts with the record type and takes 21 columns. AEX record 12 fills its line with no
    // blanks at all: 21 + 8 + 24 for conta + 6 + 13 + 6 = 78.
    const TLeiaute extra = {{'N', 2}, {'N', 2}, {'N', 2}, {'N', 1}, {'N', 2}, {'N', 3}, {'N', 3}, {'N', 6}};
    // 17 columns with the record type, shared by UOC records 11 to 14. What follows differs in
    // length from one type to the next, and the blanks near the end of 11, 13 and 14 make up the
    // difference.
    const TLeiaute responsavel = {{'N', 2}, {'N', 2}, {'N', 2}, {'N', 11}};
    // 190 columns. UOC record 12 needs no blanks around it: 17 + 175 + 190 + 2 + 6 = 390. Widening
    // a field here would push four UOC record types off their width at once.
    const TLeiaute endereco = {{'S', 50}, {'S', 20}, {'S', 20}, {'S', 2}, {'N', 8}, {'N', 10}, {'S', 80}};
    // 528 columns, record type included. With a six-digit sequence that makes the 534 of the
    // annual ISI; the monthly record puts 104 more columns in between, 528 + 104 + 6 = 638.
    const TLeiaute isiAnual = {{'N', 2},  {'N', 14},  {'N', 1},  {'S', 100}, {'S', 50}, {'S', 20},
                               {'S', 20}, {'S', 2},   {'S', 8},  {'S', 10},  {'S', 80}, {'S', 11},
                               {'S', 50}, {'S', 100}, {'S', 50}, {'S', 10}};
    // 29 columns: record type, law number with its two-digit year, date and value. AOC record 93
    // has no value field and is therefore written out in full instead of starting with this piece,
    // with 64 blanks where record 90 has the value and 51 blanks.
    const TLeiaute lei = {{'N', 2}, {'N', 6}, {'D', 8}, {'V', 13}};
    // 23 columns placed right after ordem in each AOP record. The common start is then 2 + 46 + 23
    // = 71 columns, and record 11 goes on with 6 + 8 + 13 + 287 blanks + 6 to reach 391.
    const TLeiaute anulacaoOrdem = {{'N', 6}, {'N', 6}, {'D', 8}, {'N', 3}};
    // The line number that closes a record. The test compares these last six columns with the
    // line's position in the file, so this piece has to stay the last one of a layout.
    const TLeiaute seq = {{'N', 6}};
    // The number beside each file name is the count of blanks in its trailer, which also holds a
    // two-digit type and the six-digit sequence. It is therefore the width in kLarguras less 8, as
    // in EMP, 979 - 8 = 971, and both tables have to change together. IDE takes -1 instead of a
    // count, and CON has an empty record map because its trailer stands alone.
    return {
        {"IDE.TXT", {-1, {{"10", {{'N', 2}, {'N', 4}, {'N', 2}, {'N', 4}, {'N', 2}, {'D', 8}, {'N', 6}}}}}},
        {"ORGAO.TXT",
         {405,
          {{"10", TLeiaute{{'N', 2},
                           {'N', 2},
                           {'N', 11},
                           {'D', 8},
                           {'D', 8},
                           {'S', 50},
                           {'N', 2},
                           {'N', 14},
                           {'S', 50},
                           {'S', 50}} +
                      TLeiaute{{'S', 50}, {'S', 20}, {'S', 20}, {'S', 2}, {'N', 8}, {'N', 10}, {'S', 100}} +
                      seq}}}},
        {"ISI0322.txt",
         {630, {{"10", isiAnual + TLeiaute{{'N', 1}, {'S', 100}, {'N', 1}, {'N', 1}, {'N', 1}} + seq}}}},
        {"UOC0322.txt",
         {382,
          {{"10", {{'N', 2}, {'N', 2}, {'N', 2}, {'S', 50}, {'N', 2}, {'B', 326}, {'N', 6}}},
           {"11", responsavel + TLeiaute{{'D', 8}, {'N', 1}, {'D', 8}, {'S', 50}, {'S', 50}} + endereco +
                      TLeiaute{{'N', 2}, {'B', 58}} + seq},
           {"12",
            responsavel +
                TLeiaute{{'D', 8}, {'D', 8}, {'S', 50}, {'S', 11}, {'S', 2}, {'N', 2}, {'N', 14}, {'S', 80}} +
                endereco + TLeiaute{{'N', 2}} + seq},
           {"13", responsavel + TLeiaute{{'D', 8}, {'D', 8}, {'S', 50}} + endereco +
                      TLeiaute{{'N', 2}, {'B', 109}} + seq},
           {"14",
            responsavel +
                TLeiaute{{'D', 8}, {'D', 8}, {'S', 50}, {'N', 8}, {'S', 2}, {'N', 2}, {'N', 14}, {'S', 80}} +
                endereco + TLeiaute{{'B', 5}} + seq}}}},
        {"REC0322.txt",
         {152,
          {{"10", receita + TLeiaute{{'S', 100}, {'V', 13}, {'V', 13}, {'V', 13}} + seq},
           {"11", receita + banco + TLeiaute{{'V', 13}, {'B', 104}} + seq},
           {"12", receita + banco + TLeiaute{{'N', 6}, {'V', 13}, {'B', 98}} + seq}}}},
        {"ARE0322.txt",
         {281,
          {{"10", receita + TLeiaute{{'V', 13}, {'S', 255}} + seq},
           {"11", receita + banco + TLeiaute{{'V', 13}, {'B', 233}} + seq},
           {"12", receita + banco + TLeiaute{{'N', 6}, {'V', 13}, {'B', 227}} + seq}}}},
        {"AOC0322.txt",
         {78,
          {{"10", TLeiaute{{'N', 2}} + acao + TLeiaute{{'V', 13}, {'V', 13}, {'B', 35}} + seq},
           {"11",
            TLeiaute{{'N', 2}} + acao +
                TLeiaute{{'N', 6}, {'D', 8}, {'N', 3}, {'N', 2}, {'V', 13}, {'V', 13}, {'V', 13}, {'B', 3}} +
                seq},
           {"12",
            TLeiaute{{'N', 2}} + acao +
                TLeiaute{{'N', 6}, {'D', 8}, {'N', 3}, {'N', 2}, {'N', 3}, {'V', 13}, {'V', 13}, {'V', 13}} +
                seq},
           {"90", lei + TLeiaute{{'B', 51}} + seq},
           {"91", lei + TLeiaute{{'N', 51}} + seq},
           {"92", lei + TLeiaute{{'B', 51}} + seq},
           {"93", {{'N', 2}, {'N', 6}, {'D', 8}, {'B', 64}, {'N', 6}}},
           {"94", lei + TLeiaute{{'N', 1}, {'B', 50}} + seq}}}},
        {"COB0322.txt",
         {316,
          {{"10",
            {{'N', 2},
             {'N', 2},
             {'N', 2},
             {'N', 4},
             {'N', 4},
             {'S', 100},
             {'N', 8},
             {'N', 8},
             {'N', 2},
             {'N', 5},
             {'S', 100},
             {'S', 20},
             {'S', 50},
             {'N', 11},
             {'N', 6}}}}}},
        {"EMP0322.txt",
         {971,
          {{"10", TLeiaute{{'N', 2}} + empenho +
                      TLeiaute{{'N', 2},
                               {'N', 2},
                               {'S', 213},
                               {'S', 282},
                               {'N', 8},
                               {'N', 4},
                               {'S', 20},
                               {'N', 3},
                               {'N', 2},
                               {'N', 2},
                               {'D', 8},
                               {'V', 13},
                               {'S', 50},
                               {'N', 1},
                               {'N', 14},
                               {'S', 255},
                               {'N', 11},
                               {'S', 35},
                               {'N', 15}} +
                      seq},
           {"11", TLeiaute{{'N', 2}} + empenho + TLeiaute{{'N', 6}, {'V', 13}, {'B', 921}} + seq},
           {"12", TLeiaute{{'N', 2}} + empenho +
                      TLeiaute{{'N', 2}, {'N', 4}, {'N', 4}, {'V', 13}, {'B', 917}} + seq},
           {"13", TLeiaute{{'N', 2}} + empenho +
                      TLeiaute{{'N', 2}, {'N', 20}, {'N', 4}, {'N', 1}, {'V', 13}, {'N', 15}, {'B', 885}} +
                      seq}}}},
        {"ANL0322.txt",
         {341,
          {{"10", TLeiaute{{'N', 2}} + empenho +
                      TLeiaute{{'D', 8},
                               {'N', 3},
                               {'D', 8},
                               {'V', 13},
                               {'V', 13},
                               {'S', 50},
                               {'N', 1},
                               {'N', 14},
                               {'S', 200}} +
                      seq},
           {"11", TLeiaute{{'N', 2}} + empenho +
                      TLeiaute{{'D', 8}, {'N', 3}, {'N', 6}, {'V', 13}, {'V', 13}, {'B', 267}} + seq},
           {"12", TLeiaute{{'N', 2}} + empenho +
                      TLeiaute{{'D', 8}, {'N', 3}, {'N', 2}, {'N', 4}, {'N', 4}, {'V', 13}, {'B', 276}} +
                      seq},
           {"13",
            TLeiaute{{'N', 2}} + empenho +
                TLeiaute{{'D', 8}, {'N', 3}, {'N', 2}, {'N', 20}, {'N', 4}, {'N', 1}, {'V', 13}, {'B', 259}} +
                seq}}}},
        {"EOC0322.txt",
         {69,
          {{"10", TLeiaute{{'N', 2}} + empenho + TLeiaute{{'B', 38}} + seq},
           {"11", TLeiaute{{'N', 2}} + empenho +
                      TLeiaute{{'N', 2}, {'N', 4}, {'N', 4}, {'V', 13}, {'B', 15}} + seq}}}},
        {"LQD0322.txt",
         {349,
          {{"10", TLeiaute{{'N', 2}} + liquidacao +
                      TLeiaute{{'N', 1}, {'V', 13}, {'S', 50}, {'N', 11}, {'S', 200}} + seq},
           {"11", TLeiaute{{'N', 2}} + liquidacao + TLeiaute{{'N', 6}, {'V', 13}, {'B', 256}} + seq},
           {"12", TLeiaute{{'N', 2}} + liquidacao +
                      TLeiaute{{'N', 2},
                               {'N', 10},
                               {'S', 8},
                               {'D', 8},
                               {'N', 44},
                               {'V', 13},
                               {'V', 13},
                               {'N', 14},
                               {'N', 1},
                               {'N', 15},
                               {'N', 15},
                               {'S', 8},
                               {'S', 2},
                               {'S', 50},
                               {'N', 72}} +
                      seq}}}},
        {"ALQ0322.txt",
         {234,
          {{"10", TLeiaute{{'N', 2}} + liquidacao +
                      TLeiaute{{'N', 6}, {'D', 8}, {'N', 1}, {'V', 13}, {'V', 13}, {'B', 119}} + seq},
           {"11", TLeiaute{{'N', 2}} + liquidacao +
                      TLeiaute{{'N', 6}, {'D', 8}, {'N', 6}, {'V', 13}, {'V', 13}, {'B', 114}} + seq},
           {"12", TLeiaute{{'N', 2}} + liquidacao +
                      TLeiaute{{'N', 6},
                               {'D', 8},
                               {'N', 2},
                               {'N', 10},
                               {'S', 8},
                               {'D', 8},
                               {'V', 13},
                               {'N', 14},
                               {'N', 1},
                               {'N', 15},
                               {'N', 15},
                               {'N', 8},
                               {'S', 2},
                               {'S', 50}} +
                      seq}}}},
        {"EXT0322.txt",
         {82,
          {{"10", extra + TLeiaute{{'S', 50}, {'V', 13}} + seq},
           {"11", extra + conta + TLeiaute{{'V', 13}, {'B', 26}} + seq},
           {"12", extra + conta + TLeiaute{{'N', 6}, {'V', 13}, {'B', 20}} + seq}}}},
        {"AEX0322.txt",
         {70,
          {{"10", extra + TLeiaute{{'D', 8}, {'V', 13}, {'B', 30}} + seq},
           {"11", extra + TLeiaute{{'D', 8}} + conta + TLeiaute{{'V', 13}, {'B', 6}} + seq},
           {"12", extra + TLeiaute{{'D', 8}} + conta + TLeiaute{{'N', 6}, {'V', 13}} + seq}}}},
        {"RSP0322.txt",
         {149,
          {{"10",
            {{'N', 2},
             {'N', 2},
             {'N', 21},
             {'N', 23},
             {'N', 6},
             {'D', 8},
             {'S', 50},
             {'V', 13},
             {'V', 13},
             {'V', 13},
             {'N', 6}}},
           {"11",
            {{'N', 2},
             {'N', 2},
             {'N', 21},
             {'N', 23},
             {'N', 6},
             {'D', 8},
             {'S', 50},
             {'D', 8},
             {'N', 3},
             {'V', 13},
             {'B', 15},
             {'N', 6}}}}}},
        {"CON0322.txt", {931, {}}},
        {"OPS0322.txt",
         {435,
          {{"10", TLeiaute{{'N', 2}} + ordem +
                      TLeiaute{{'N', 6},
                               {'N', 6},
                               {'N', 1},
                               {'S', 8},
                               {'D', 8},
                               {'V', 13},
                               {'S', 50},
                               {'N', 1},
                               {'N', 14},
                               {'S', 200},
                               {'N', 11},
                               {'S', 50},
                               {'N', 6},
                               {'N', 15}} +
                      seq},
           {"11", TLeiaute{{'N', 2}} + ordem +
                      TLeiaute{{'N', 6}, {'N', 6}, {'N', 6}, {'D', 8}, {'V', 13}, {'V', 13}, {'B', 337}} +
                      seq},
           {"12", TLeiaute{{'N', 2}} + ordem + TLeiaute{{'N', 6}, {'N', 6}} + conta +
                      TLeiaute{{'N', 15}, {'N', 2}, {'V', 13}, {'D', 8}, {'V', 13}, {'B', 302}} + seq},
           {"13", TLeiaute{{'N', 2}} + ordem + TLeiaute{{'N', 6}, {'N', 6}} + conta +
                      TLeiaute{{'N', 15}, {'N', 6}, {'V', 13}, {'B', 319}} + seq},
           {"14", TLeiaute{{'N', 2}} + ordem +
                      TLeiaute{{'N', 6}, {'N', 6}, {'N', 2}, {'N', 6}, {'S', 50}, {'V', 13}, {'B', 306}} +
                      seq}}}},
        {"AOP0322.txt",
         {383,
          {{"10", TLeiaute{{'N', 2}} + ordem + anulacaoOrdem +
                      TLeiaute{{'N', 1},
                               {'D', 8},
                               {'D', 8},
                               {'V', 13},
                               {'V', 13},
                               {'S', 50},
                               {'N', 1},
                               {'N', 14},
                               {'S', 200},
                               {'N', 6}} +
                      seq},
           {"11", TLeiaute{{'N', 2}} + ordem + anulacaoOrdem +
                      TLeiaute{{'N', 6}, {'D', 8}, {'V', 13}, {'B', 287}} + seq},
           {"12", TLeiaute{{'N', 2}} + ordem + anulacaoOrdem + conta +
                      TLeiaute{{'N', 15}, {'N', 2}, {'V', 13}, {'D', 8}, {'V', 13}, {'B', 239}} + seq},
           {"13", TLeiaute{{'N', 2}} + ordem + anulacaoOrdem + conta +
                      TLeiaute{{'N', 15}, {'N', 6}, {'V', 13}, {'B', 256}} + seq},
           {"14", TLeiaute{{'N', 2}} + ordem + anulacaoOrdem +
                      TLeiaute{{'N', 2}, {'V', 13}, {'N', 6}, {'B', 293}} + seq}}}},
    };
}

// The order of the stages matters: number the journal, take a snapshot of the database, run from
// the screen, check the files, then compare a second snapshot with the first. The files are judged
// twice, first as raw bytes for line ends, width and sequence, then field by field through
// Leiautes().
TEST(Mensal2022Demo, MarchFromIdentificationToPaymentAnnulmentsFromTheScreen) {
    // Declared before the connection, so they are destroyed after it: the folder holding the
    // database is removed once the connection object is gone. Databases, output and screen
    // settings each get a folder of their own, so the output folder starts empty.
    QTemporaryDir bases, saida, ini;
    ASSERT_TRUE(bases.isValid() && saida.isValid() && ini.isValid());
    // The run writes back to the database, so it works in the temporary folder. The files have to
    // be there before the connection is pointed at one of them.
    demo_testes::CopiaDemo(bases.path());
    TFDConnection conn;
    conn.Params().Database =
        QDir(bases.path()).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, 2022));
    conn.Open();
    // Stops here if the opened database belongs to another exercise, since the file names, widths
    // and laws expected below hold for 2022. The value is trimmed so that column padding cannot
    // spoil the comparison.
    ASSERT_EQ(conn.ExecSQLScalar("SELECT FIRST 1 MEXER FROM CADCLI ORDER BY DB").toString().trimmed(),
              "2022");
    // The entity of the first CADCLI row by DB. The same number goes to the journal numbering and
    // to the entity box, so both steps work on one entity.
    const int principal = conn.ExecSQLScalar("SELECT FIRST 1 EMPRESA FROM CADCLI ORDER BY DB").toInt();
    // Set up before the numbering and the screen, so that their messages are recorded, and kept to
    // the end of the test because the texts are read after the screen has been destroyed.
    TRecordingDialogService::TScope caixas;
    {
        // the user numbers March's journal first
        TPedidoAcerto pedido;
        pedido.Mes = QStringLiteral("03");
        // The entity is passed as plain digits here, whereas the screen's entity box lists it
        // padded to four digits; the search in that box further down does its own padding.
        pedido.Ug = QString::number(principal);
        pedido.TextoEntidade = pedido.Ug;
        pedido.TextoMes = QStringLiteral("03 - MARÇO");
        pedido.Usuario = QStringLiteral("demo");
        TAcertoSequencial acerto(conn, {}, QStringLiteral("QUVA"));
        // A fatal check, because the monthly files are to be generated from a journal already
        // numbered; going on after a failed numbering would only bury the cause under file
        // differences.
        ASSERT_EQ(acerto.Executar(pedido), TResultadoAcerto::Concluido);
    }
    // Taken after the numbering, so that the rows it changed are part of the starting state. Taken
    // earlier, the comparison at the end would charge those changes to the file generation.
    const auto antes = ConteudoBanco(conn);
    const QString pasta = saida.path() + u'/';
    {
        // The inner block destroys the screen before the files and the database are read, and
        // while the connection is still alive.
        auto tela = leiautes_demo::AbreTela(conn, ini.path());
        tela->ComboTipo->setFocus();
        // Each Down moves one type forward: the first reaches "PPA - LDO - LOA", the second
        // "BALANCETE MENSAL". The assertion on the text catches a list whose order or starting
        // item has changed.
        QTest::keyClick(tela->ComboTipo, Qt::Key_Down);
        QTest::keyClick(tela->ComboTipo, Qt::Key_Down);
        ASSERT_EQ(tela->ComboTipo->currentText(), QStringLiteral("BALANCETE MENSAL"));
        tela->ComboMes->setFocus();
        // Three steps land on March when the box starts one step before January. The check of the
        // two leading digits stops the test if they land on another month.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(tela->ComboMes, Qt::Key_Down);
        ASSERT_EQ(tela->ComboMes->currentText().left(2), QStringLiteral("03"));
        // only the codes of this run stay ticked
        QStringList codigos;
        // The ticks come from the same table as the widths, so a code added to kLarguras is both
        // generated and checked. The count of 19 below has to follow it.
        for (const auto &[codigo, largura] : kLarguras)
            codigos << QLatin1String(codigo);
        int marcados = 0;
        for (int i = 0; i < tela->CheckTXT->count(); ++i) {
            QListWidgetItem *it = tela->CheckTXT->item(i);
            // Takes the text before the first " - " and compares it whole, so an item starting
            // with "EMP - " matches EMP, while a longer code that merely begins with those letters
            // would not.
            const bool meu = codigos.contains(it->text().section(QStringLiteral(" - "), 0, 0));
            // Sets both states explicitly, because the screen offers its files already ticked;
            // ticking this run's codes alone would leave the others in the run.
            it->setCheckState(meu ? Qt::Checked : Qt::Unchecked);
            marcados += meu ? 1 : 0;
        }
        // Equals the number of entries in kLarguras. A code that the screen no longer offers
        // lowers the count and stops the test here, before its absence shows up as a missing file.
        ASSERT_EQ(marcados, 19);
        // The items start with the entity padded to four digits and a dash, so entity 1 is looked
        // up as "0001-". Including the dash keeps a longer number from matching on its first
        // digits.
        const int item = tela->comboEntidade->findText(
            QString::number(principal).rightJustified(4, u'0') + u'-', Qt::MatchStartsWith);
        // findText gives -1 when nothing matches, and setting that index would clear the selection
        // instead of choosing an entity.
        ASSERT_GE(item, 0);
        tela->comboEntidade->setCurrentIndex(item);
        // Typed keys are inserted into the text already there, so a folder filled in by the screen
        // would otherwise be mixed with the new one.
        tela->EdCaminho->clear();
        QTest::keyClicks(tela->EdCaminho, pasta);
        // The test relies on the whole run taking place inside this click: the screen is destroyed
        // on leaving the block and the files are read right after.
        QTest::mouseClick(tela->BtnOk, Qt::LeftButton);
    }
    // Gathers the text of each recorded box, so that a run ending in an unexpected message shows
    // the full sequence in the failure.
    QStringList textos;
    for (const auto &r : caixas->Registros())
        textos << r.Text;
    // Makes sure that a box was recorded before Last() is asked for one.
    ASSERT_GE(caixas->Count(), 1);
    EXPECT_TRUE(caixas->Last().Text.startsWith(QStringLiteral("Arquivos gerados com")))
        << textos.join(" | ").toStdString();

    for (const auto &[codigo, largura] : kLarguras) {
        const QString c = QLatin1String(codigo);
        // IDE and ORGAO carry neither month nor year in their names; the others add month and
        // two-digit year, as in EMP0322.txt.
        const QString nome =
            c == u"IDE" || c == u"ORGAO" ? c + QStringLiteral(".TXT") : c + QStringLiteral("0322.txt");
        SCOPED_TRACE(nome.toStdString());
        const QByteArray bytes = Bytes(pasta + nome);
        // A missing file reads as empty and fails here too. The check is fatal because the next
        // step cuts off two bytes on the assumption that they are CR LF.
        ASSERT_TRUE(bytes.endsWith("\r\n")) << "missing or not ended by CR LF";
        // Dropping the final CR LF first avoids an empty extra element. "A\r\nB\r\n" becomes "A\r"
        // and "B", so each line but the last still carries its CR, which the loop demands and then
        // removes.
        const QList<QByteArray> linhas = bytes.chopped(2).split('\n');
        for (int i = 0; i < linhas.size(); ++i) {
            QByteArray linha = linhas[i];
            if (i + 1 < linhas.size()) {
                ASSERT_TRUE(linha.endsWith('\r')) << "line " << i + 1;
                linha.chop(1);
            }
            // The width is counted in bytes, so a letter written as two bytes, as UTF-8 does with
            // accented ones, would make its line too long. The check by layout works on decoded
            // text and looks at the fields instead.
            ASSERT_EQ(linha.size(), largura) << "line " << i + 1 << ": " << linha.left(60).toStdString();
            if (c != u"IDE") {
                // Numbering starts at 1 and counts the trailer as well: the first line ends in
                // 000001, and the trailer after 12 records would end in 000013.
                EXPECT_EQ(linha.right(6), QByteArray::number(i + 1).rightJustified(6, '0'))
                    << "line " << i + 1;
            }
        }
        // records of its own before the trailer (CON is its trailer alone in 2022)
        if (c == u"CON") {
            // The single line is the trailer, which matches the empty record map that Leiautes()
            // gives for this file.
            EXPECT_EQ(linhas.size(), 1);
        } else if (c != u"IDE") {
            EXPECT_GT(linhas.size(), 1) << "only the trailer";
        }
    }
    // every record by its layout, field by field
    for (const auto &[arquivo, leiaute] : Leiautes()) {
        SCOPED_TRACE(arquivo.toStdString());
        // ConfereLeiaute answers with an empty text when the file fits its layout. Comparing with
        // QString(), instead of testing a flag, puts any text it returns into the failure message.
        EXPECT_EQ(leiautes_demo::ConfereLeiaute(arquivo, leiautes_demo::LinhasCrLf(pasta + arquivo), leiaute),
                  QString());
    }
    // UOC: the internal-control and legal heads of the mandate from November 2021 to June 2022 are in
    // office in March
    const QStringList uoc = leiautes_demo::LinhasCrLf(pasta + "UOC0322.txt");
    // The pattern is anchored because filter() searches the whole line, and the digits 13 or 14
    // could turn up in a document number or a date of another record type.
    for (const char *tipo : {"13", "14"})
        EXPECT_FALSE(uoc.filter(QRegularExpression(QStringLiteral("^") + QLatin1String(tipo))).isEmpty())
            << tipo;
    // AOC: the supplementary law 45 of 2022 and the marked reallocation law with their empty companions
    const QByteArray aoc = Bytes(pasta + "AOC0322.txt");
    // The leading CR LF ties the match to the start of a line. The digits are record type 90, law
    // number 0045 and year 22, which are the first two fields of the layout piece lei.
    EXPECT_TRUE(aoc.contains("\r\n90004522")) << aoc.toStdString();
    // Built in the same way: record type 92, law number 1651, year 22.
    EXPECT_TRUE(aoc.contains("\r\n92165122")) << aoc.toStdString();
    // Each name ends in the six digits its law has in the AOC record, 004522 and 165122, after a
    // prefix for the kind of law.
    for (const char *doc : {"SUP004522.DOC", "REA165122.DOC"}) {
        // Existence is checked on its own because Bytes() is empty for a missing file too, so the
        // emptiness check alone would pass without the document.
        EXPECT_TRUE(QFileInfo::exists(pasta + QLatin1String(doc))) << doc;
        EXPECT_TRUE(Bytes(pasta + QLatin1String(doc)).isEmpty()) << doc;
    }
    // The database: the annulled payments' numbers, the documents copied onto annulled settlements, the
    // bank accounts' court columns the revenue files complete, and the session settings noted by the
    // context procedure; nothing else.
    const auto depois = ConteudoBanco(conn);
    // A listed table may change but does not have to; a change in a table outside the list fails
    // the test and names it. Generation code that starts writing to another table needs an entry
    // here.
    const QStringList permitidas{"SUBORD",         "NOTA",   "VIEWLIQ_DOCFISCAL",
                                 "DESCON_DETALHE", "DESCON", "SET_CONTEXTO_LOG"};
    for (const auto &[tabela, linhas] : depois)
        if (antes.count(tabela) == 0 || antes.at(tabela) != linhas) {
            EXPECT_TRUE(permitidas.contains(tabela)) << tabela.toStdString();
        }
    // Removes the ORDPGTCE column from each row, so that the rest can be compared:
    // "A=1|ORDPGTCE=7|B=2" becomes "A=1|B=2". The rows come by value, so the snapshot itself keeps
    // the column for the last check.
    auto semCarimbo = [](QStringList linhas) {
        for (QString &l : linhas)
            l.remove(QRegularExpression(QStringLiteral("\\|?ORDPGTCE=[^|]*")));
        // Sorted after the removal, since the removed value may have decided the order of the rows
        // and would otherwise make equal contents look different.
        linhas.sort();
        return linhas;
    };
    // SUBORD is on the list of permitted tables, which by itself would allow any change to it;
    // this narrows the permission to the one column.
    EXPECT_EQ(semCarimbo(antes.at("SUBORD")), semCarimbo(depois.at("SUBORD")));
    // The counterpart of the check above: the two snapshots have to differ in that column,
    // otherwise a run that wrote no payment numbers at all would pass.
    EXPECT_NE(antes.at("SUBORD"), depois.at("SUBORD")) << "the demo annuls payments in March";
}

} // namespace
