/*
 * Checks generated balance files against tables of field widths instead of against stored copies.
 * Leiautes builds the table for an exercise, Defeitos cuts a file's lines by it and hands each
 * slice to DefeitoCampo, and the faults come back as texts, so that one run can report many of
 * them. ConfereBalancoDemoPelaTela drives it all: it copies the demo databases, generates once for
 * one entity and once consolidated into separate folders, and checks each result before passing it
 * to the test. A change of layout belongs in the table; the checking code knows only the field
 * kinds.
 */
#pragma once
// The layouts of the balance files (kind and width of each field of each record type, the record width,
// the sequence's digits and the trailer's filler) and the check of a written file against them, for
// the tests that drive a demo balance from the generation screen.
#include "foundation/db/DatabaseBuilder.h"
#include "foundation/db/FDConnection.h"
#include "generation/support/GeracaoFixture.h"
#include "generation/support/TelaBalancoDemo.h"
#include "platform/Ansi.h"
#include "support/DemoDatabases.h"
#include "tools/dbtool/DemoData.h"

#include <QDate>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <vector>

namespace leiautes_balanco {

// A field's kind: N digits, V an amount (digits, comma, two decimals, a leading minus when negative,
// zero-filled), S any text, B blanks, D a date ddMMyyyy (or eight zeros), L the side "D" or "C".
struct TCampo {
    char tipo;
    // Counted in characters of the decoded line, not in bytes.
    int largura;
};
using TLeiaute = std::vector<TCampo>;

inline TLeiaute Repete(TCampo c, int vezes) {
    // The parentheses matter: they select the vector constructor taking a count and a value.
    // Repete(v13, 4) is four amounts, 52 characters.
    return TLeiaute(std::size_t(vezes), c);
}
inline TLeiaute operator+(TLeiaute a, const TLeiaute &b) {
    // The left operand is a copy, so the shared beginnings such as acao can be extended many times
    // without changing.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct TArquivoLeiauteBalanco {
    // Includes the record type and the sequence but not the CR LF.
    int largura;
    int digitosSequencia;
    // Always the width less 2 for "99" and less the sequence's digits: ORGAO has 154 - 2 - 6 =
    // 146, APB 358 - 2 - 10 = 346.
    int preenchimentoTrailer; // -1: no trailer
    // Keyed by the first two characters of the line. The widths of each record must sum to
    // largura, which Defeitos checks as it goes.
    std::map<QString, TLeiaute> registros;
};

// The eighteen balance files of the exercise `ano`, by file name.
inline std::map<QString, TArquivoLeiauteBalanco> Leiautes(int ano) {
    const QString a = QString::number(ano);
    // Codes get the exercise in their name, so REC of 2026 is REC2026.txt; IDE.txt and ORGAO.txt
    // carry no year and are entered directly.
    auto nome = [&a](const char *codigo) { return QLatin1String(codigo) + a + QStringLiteral(".txt"); };
    const TCampo n2{'N', 2}, n3{'N', 3}, n4{'N', 4}, n6{'N', 6}, v13{'V', 13}, v16{'V', 16}, s200{'S', 200};
    // The common beginning of the DES records, 19 characters. Record 10 then adds 200 of text, 11
    // amounts (143), 39 blanks and the sequence: 19 + 200 + 143 + 39 + 6 = 407.
    const TLeiaute acao = {n2, n4, n2, n2, n2, n3, {'N', 1}, n3};
    const TLeiaute contaAfd = {n2, n2, n3, n6, {'N', 12}, {'S', 1}, n2};
    const TLeiaute contaAfr = {n2, n2, n2, n4, s200, n3};
    const TLeiaute contaPfd = {n2, n2, n2, n4, s200, n2, n3};
    std::map<QString, TArquivoLeiauteBalanco> l;
    // A file without a trailer: its last line is checked as an ordinary record of type 30.
    l["IDE.txt"] = {405, 6, -1, {{"30", {n2,        n4,        n4,        {'D', 8},  {'S', 45}, {'N', 11},
                                         {'S', 50}, {'S', 20}, {'S', 20}, {'S', 2},  {'N', 8},  {'S', 50},
                                         {'S', 20}, {'S', 20}, {'S', 2},  {'N', 8},  {'S', 45}, {'N', 11},
                                         {'S', 11}, {'S', 2},  {'S', 45}, {'N', 11}, n6}}}};
    l["ORGAO.txt"] = {
        154, 6, 146, {{"10", {n2, n2, {'S', 50}, n2, {'N', 14}, {'S', 50}, {'S', 20}, {'N', 8}, n6}}}};
    l[nome("ISI")] = {534,
                        6,
                        526,
                        {{"10",
                          {n2,
                           {'N', 14},
                           {'N', 1},
                           {'S', 100},
                           {'S', 50},
                           {'S', 20},
                           {'S', 20},
                           {'S', 2},
                           {'S', 8},
                           {'S', 10},
                           {'S', 80},
                           {'S', 11},
                           {'S', 50},
                           {'S', 100},
                           {'S', 50},
                           {'S', 10},
                           n6}}}};
    l[nome("REC")] = {158,
                        6,
                        150,
                        {{"10", TLeiaute{n2, n2, {'N', 9}, {'S', 100}, v13, v13, v13, n6}},
                         {"11", TLeiaute{n2, n2, {'N', 9}, n3, v13, v13, v13, {'B', 97}, n6}},
                         {"12", TLeiaute{n2, n2, {'N', 9}, n3, n3, v13, {'B', 120}, n6}}}};
    l[nome("DES")] = {407,
                        6,
                        399,
                        {{"10", acao + TLeiaute{s200} + Repete(v13, 11) + TLeiaute{{'B', 39}, n6}},
                         {"11", acao + TLeiaute{n6} + Repete(v13, 17) + TLeiaute{{'B', 155}, n6}},
                         {"12", acao + TLeiaute{n6, n3} + Repete(v13, 17) + TLeiaute{{'B', 152}, n6}},
                         {"13", acao + TLeiaute{n6, n3, n3} + Repete(v13, 6) + TLeiaute{{'B', 292}, n6}}}};
    l[nome("AFD")] = {112,
                        6,
                        104,
                        {{"10", contaAfd + Repete(v13, 4) + TLeiaute{{'B', 26}, n6}},
                         {"11", contaAfd + TLeiaute{n6} + Repete(v13, 4) + TLeiaute{{'B', 20}, n6}}}};
    // In record 11 the extra six-digit field takes the place of the six blanks of record 10, so
    // both stay at 303 characters: 213 + 78 + 6 + 6. PFD follows the same pattern.
    l[nome("AFR")] = {303,
                        6,
                        295,
                        {{"10", contaAfr + Repete(v13, 6) + TLeiaute{{'B', 6}, n6}},
                         {"11", contaAfr + TLeiaute{n6} + Repete(v13, 6) + TLeiaute{n6}}}};
    // The one file with a ten-digit sequence, which is why its last field is N 10 and its filler
    // is 346.
    l[nome("APB")] = {358,
                        10,
                        346,
                        {{"10", TLeiaute{n2, n2, n2, n4, n2, n2, n2, s200, {'S', 10}, {'N', 8}, v13, n6, n4} +
                                    Repete(v13, 7) + TLeiaute{{'N', 10}}}}};
    l[nome("ROP")] = {
        285, 6, 277, {{"10", TLeiaute{n2, n2, n2, s200, n4, n4} + Repete(v13, 5) + TLeiaute{n6}}}};
    l[nome("APC")] = {
        296, 6, 288, {{"10", TLeiaute{n2, n2, n2, n4, s200, n2} + Repete(v13, 6) + TLeiaute{n6}}}};
    l[nome("PFR")] = {317,
                        6,
                        309,
                        {{"10", TLeiaute{n2, n2, {'N', 21}, {'N', 23}, n6, {'D', 8}, {'S', 50}, n2} +
                                    Repete(v13, 13) + TLeiaute{n2, v13, v13, n6}}}};
    l[nome("PFD")] = {305,
                        6,
                        297,
                        {{"10", contaPfd + Repete(v13, 6) + TLeiaute{{'B', 6}, n6}},
                         {"11", contaPfd + TLeiaute{n6} + Repete(v13, 6) + TLeiaute{n6}}}};
    // The description starts at 2 + 2 + 2 + 4 = 10, the type at 210 and the law with its date at
    // 212; DescricaoTipoLeiPpd cuts the records at these same positions.
    l[nome("PPD")] = {
        348,
        6,
        340,
        {{"10", TLeiaute{n2, n2, n2, n4, s200, n2, {'N', 10}, {'D', 8}} + Repete(v16, 7) + TLeiaute{n6}}}};
    l[nome("REP")] = {68, 6, 60, {{"10", {n2, n2, n4, n2, v16, n2, v16, n2, v16, n6}}}};
    l[nome("COM")] = {
        296, 6, 288, {{"10", TLeiaute{n2, n2, n2, n4, s200, n2} + Repete(v13, 6) + TLeiaute{n6}}}};
    l[nome("BLP")] = {44, 6, 36, {{"10", {n2, n2, n2, v16, v16, n6}}}};
    // No record type is allowed, so the file may hold nothing but its trailer of 2 + 504 + 6 = 512
    // characters; any line before it is reported as an unknown record.
    l[nome("DDA")] = {512, 6, 504, {}};
    const TCampo v15{'V', 15}, lado{'L', 1};
    l[nome("BAC")] = {261,
                        6,
                        253,
                        {{"10", TLeiaute{n2, {'N', 30}, {'N', 1}, {'S', 100}, v15, lado} + Repete(v15, 6) +
                                    TLeiaute{v15, lado, n6}}}};
    // These assignments replace entries made above, so the map keeps its eighteen files. Each
    // amount loses three characters, and width and filler fall together: REP with three amounts
    // goes from 68 to 59 and from 60 to 51, BLP with two from 44 to 38 and from 36 to 30.
    if (ano <= 2019) {
        // the amounts of the patrimonial result and of the balance sheet in 13 characters
        l[nome("REP")] = {59, 6, 51, {{"10", {n2, n2, n4, n2, v13, n2, v13, n2, v13, n6}}}};
        l[nome("BLP")] = {38, 6, 30, {{"10", {n2, n2, n2, v13, v13, n6}}}};
    }
    return l;
}

// What is wrong with the field `valor` of kind `tipo` ("" when nothing).
inline QString DefeitoCampo(char tipo, const QString &valor) {
    static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
    // The minus can only come first, before the zeros: "-000000012,34" is a valid amount of 13
    // characters, while "0000-12,34" or a decimal point is not. The length needs no test here
    // because the caller cuts the value to the field's width.
    static const QRegularExpression quantia(QStringLiteral("^-?[0-9]+,[0-9]{2}$"));
    switch (tipo) {
    case 'N':
        return digitos.match(valor).hasMatch() ? QString() : QStringLiteral("not digits");
    case 'V':
        return quantia.match(valor).hasMatch() ? QString() : QStringLiteral("not an amount");
    case 'B':
        return valor.trimmed().isEmpty() ? QString() : QStringLiteral("filler not blank");
    case 'L':
        return valor == u"D" || valor == u"C" ? QString() : QStringLiteral("side not D or C");
    case 'D':
        // Eight zeros count as a date left empty. Anything else must be a real day, so "31022026"
        // is refused although it is all digits.
        return valor == u"00000000" || QDate::fromString(valor, QStringLiteral("ddMMyyyy")).isValid()
                   ? QString()
                   : QStringLiteral("not a date");
    // Text fields end up here, and so does any letter without a case above: a mistyped kind in a
    // layout would pass unchecked.
    default:
        return QString();
    }
}

// Every layout rule the file breaks, one text per fault.
inline QStringList Defeitos(const QString &nome, const TArquivoLeiauteBalanco &leiaute, const QByteArray &bytes) {
    QStringList out;
    // An empty array, which is also what LeArquivo gives for a missing file, stops here with one
    // fault. The lines below rely on the final CR LF being there.
    if (!bytes.endsWith("\r\n"))
        return {nome + QStringLiteral(": not ended by CR LF")};
    // Dropping the last CR LF first avoids an empty piece after the final LF: "a\r\nb\r\n" becomes
    // "a\r" and "b".
    const QList<QByteArray> linhas = bytes.chopped(2).split('\n');
    for (int i = 0; i < linhas.size(); ++i) {
        QByteArray b = linhas[i];
        // The last piece already lost its CR with the chop, so only the others are tested for one
        // and shortened.
        if (i + 1 < linhas.size()) {
            if (!b.endsWith('\r')) {
                out << QStringLiteral("%1 line %2: LF without CR").arg(nome).arg(i + 1);
                continue;
            }
            b.chop(1);
        }
        const QString linha = FromAnsi(b);
        const QString onde = QStringLiteral("%1 line %2").arg(nome).arg(i + 1);
        // With a wrong length the fields would be cut out of place and give a string of misleading
        // faults, so the line is reported once and left.
        if (linha.size() != leiaute.largura) {
            out << onde + QStringLiteral(": %1 characters").arg(linha.size());
            continue;
        }
        const QString seq = QString::number(i + 1).rightJustified(leiaute.digitosSequencia, u'0');
        if (linha.right(leiaute.digitosSequencia) != seq)
            out << onde + QStringLiteral(": sequence ") + linha.right(leiaute.digitosSequencia);
        const bool ultima = i + 1 == linhas.size();
        // Only the last line may be the trailer. A "99" line earlier on matches no layout and is
        // reported as a record type. A trailer with a wrong number gives two faults, one for the
        // sequence and one for the trailer.
        if (ultima && leiaute.preenchimentoTrailer >= 0) {
            if (linha != QStringLiteral("99") + QString(leiaute.preenchimentoTrailer, u' ') + seq)
                out << onde + QStringLiteral(": not the trailer");
            continue;
        }
        const auto registro = leiaute.registros.find(linha.left(2));
        if (registro == leiaute.registros.end()) {
            out << onde + QStringLiteral(": record type ") + linha.left(2);
            continue;
        }
        int pos = 0;
        for (std::size_t c = 0; c < registro->second.size(); ++c) {
            const TCampo &campo = registro->second[c];
            const QString defeito = DefeitoCampo(campo.tipo, linha.mid(pos, campo.largura));
            if (!defeito.isEmpty())
                out << onde + QStringLiteral(": field %1 \"%2\" %3")
                                  .arg(c + 1)
                                  .arg(linha.mid(pos, campo.largura), defeito);
            pos += campo.largura;
        }
        // This checks the table rather than the file: the line already has the right width, so a
        // difference means the record's field widths do not add up to largura.
        if (pos != leiaute.largura)
            out << onde + QStringLiteral(": layout of %1 characters").arg(pos);
    }
    return out;
}

// The folder's one balance archive passes the unzip tool's own test (nothing is checked where the tool
// is missing).
inline void ConfereUnzipBalanco(const QString &pasta) {
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    if (unzip.isEmpty())
        return;
    const QStringList zips = QDir(pasta).entryList({QStringLiteral("ZUVGO_BALANÇO_*_.zip")}, QDir::Files);
    // A failed ASSERT leaves only this function, so a caller that must stop as well has to look at
    // HasFatalFailure.
    ASSERT_EQ(zips.size(), 1);
    QProcess p;
    p.start(unzip, {QStringLiteral("-t"), QDir(pasta).filePath(zips[0])});
    // False both when the tool does not start and when it takes over a minute, so the exit code
    // below is read only after a finished run.
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardOutput().toStdString();
}

// The demo balance of the exercise `ano` driven from the generation screen for the city hall and for
// the consolidation of all entities: every one of the eighteen files by its layout, records in each
// but DDA, and the archive; `confere` is given each run's folder (ending in "/") and the demo database
// for the test's own checks; `comLista`: the exercise offers its files to choose.
inline void ConfereBalancoDemoPelaTela(
    int ano, const std::function<void(const QString &pasta, bool consolidado, TFDConnection &conn)> &confere,
    bool comLista = true) {
    QTemporaryDir bases, ini;
    ASSERT_TRUE(bases.isValid() && ini.isValid());
    // The work is done on a copy in a temporary folder, so whatever the run writes to the database
    // stays out of the demo originals. The connection is declared after the folder and so is
    // destroyed before it.
    demo_testes::CopiaDemo(bases.path());
    TFDConnection conn;
    conn.Params().Database =
        QDir(bases.path()).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, ano));
    conn.Open();
    // Makes sure the opened database really belongs to the exercise asked for, since the layouts
    // and file names below depend on the year.
    ASSERT_EQ(conn.ExecSQLScalar("SELECT FIRST 1 MEXER FROM CADCLI ORDER BY DB").toInt(), ano);
    const int principal = conn.ExecSQLScalar("SELECT FIRST 1 EMPRESA FROM CADCLI ORDER BY DB").toInt();
    const auto leiautes = Leiautes(ano);
    ASSERT_EQ(leiautes.size(), 18u);

    for (const bool consolidado : {false, true}) {
        SCOPED_TRACE(consolidado ? "consolidated" : "one entity");
        // A new folder for each run keeps the first run's files from standing in for ones the
        // second did not write. The settings folder is shared by both.
        QTemporaryDir saida;
        TBalancoPelaTela tela;
        GeraBalancoPelaTela(conn, ini.path(), principal, consolidado, saida.path(), tela, comLista);
        // An ASSERT that fails inside the call above only ends that call; without this test the
        // checks would go on over a folder that may be incomplete.
        if (::testing::Test::HasFatalFailure())
            return;

        const QString pasta = saida.path() + u'/';
        QStringList defeitos, nomes;
        for (const auto &[nome, leiaute] : leiautes) {
            const QByteArray bytes = LeArquivo(pasta + nome);
            defeitos << Defeitos(nome, leiaute, bytes);
            // A file with records has at least two line ends, one record and the trailer, while
            // IDE.txt has no trailer and needs one. DDA is exempt because its layout allows the
            // trailer alone.
            if (!nome.startsWith(u"DDA")) {
                EXPECT_GE(bytes.count("\r\n"), nome == u"IDE.txt" ? 1 : 2)
                    << nome.toStdString() << ": no records";
            }
            nomes << nome;
        }
        // Comparing with an empty list makes a failure print the collected faults of all the files
        // together, and the test still goes on to the checks below.
        EXPECT_EQ(defeitos, QStringList());
        confere(pasta, consolidado, conn);
        // An empty entity stands for the consolidated run. The names arrive in the map's order,
        // sorted, not in the order the files were generated.
        ConfereZipBalanco(pasta, consolidado ? QString() : QString::number(principal), nomes);
    }
}

} // namespace leiautes_balanco
