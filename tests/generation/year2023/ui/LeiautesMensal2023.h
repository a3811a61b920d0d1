/*
 * Builds two expectation tables for one month: a map from file name to the trailer's filler and
 * its record types, and a list of values pinned to fixed positions. Field lists are joined from
 * shared blocks, so a change to one block moves the later fields of each record built on it. In a
 * file with both a trailer and records, every record must add up to the filler plus 8, because the
 * trailer is "99", the filler and a six-digit sequence. The pinned positions are plain character
 * offsets that do not follow the layouts, so a width changed before one of them needs the offset
 * recounted. Both functions should get the same two-digit month, since the second names files that
 * are keys of the first.
 */
#pragma once
// The layouts of the forty monthly files of 2023, record by record (kind and width of every field, the
// trailer's filler), as the court's monthly layouts of that exercise give them; the demo's monthly runs
// check every written file against them.
#include "generation/support/LeiautesDemo.h"

#include <QList>
#include <QString>
#include <map>

namespace leiautes_mensal_2023 {

using leiautes_demo::TArquivoLeiauteDemo;
using leiautes_demo::TCampo;
using leiautes_demo::TLeiaute;

// Takes the left list by value, so joining onto a shared block such as `dotacao` leaves the block
// itself unchanged. A braced list cannot be an operand of +, hence the explicit TLeiaute{...}
// around literal pieces.
inline TLeiaute operator+(TLeiaute a, const TLeiaute &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// Repeats one field n times: Vezes(v13, 6) is six fields and 78 characters. n must not be
// negative, since the cast to size_t would turn it into a huge count.
inline TLeiaute Vezes(TCampo c, int n) {
    return TLeiaute(std::size_t(n), c);
}

// The forty monthly files of month `mm` of 2023, by file name.
inline std::map<QString, TArquivoLeiauteDemo> LeiautesMensal2023(const QString &mm) {
    // Each constant pairs a kind letter with a width in characters; widths used only here and
    // there are written in place, as {'N', 9}.
    const TCampo n1{'N', 1}, n2{'N', 2}, n3{'N', 3}, n4{'N', 4}, n6{'N', 6}, n8{'N', 8}, n10{'N', 10},
        n11{'N', 11}, n12{'N', 12}, n14{'N', 14}, n15{'N', 15}, n20{'N', 20}, n21{'N', 21}, d8{'D', 8},
        v13{'V', 13}, s1{'S', 1}, s2{'S', 2}, s8{'S', 8}, s20{'S', 20}, s50{'S', 50}, s80{'S', 80};
    // The closing sequence as a list of its own, for records whose last piece is a Vezes run.
    const TLeiaute seq = {n6};
    // a bank account's court columns: organ, unit, bank, agency, account, check digit, type
    const TLeiaute conta = {n2, n2, n3, n4, n12, s1, n2};
    // the bank columns without organ and unit
    const TLeiaute banco = {n3, n4, n12, s1, n2};
    // program, organ, unit, function, subfunction, action, expense element
    const TLeiaute dotacao = {n4, n2, n2, n2, n3, n4, n8};
    // The sums at the line ends leave out the record type: here 25 for `dotacao` plus 6. A record
    // opening with n2 and this block has used 33 characters.
    const TLeiaute empenho = dotacao + TLeiaute{n6};                     // 31
    const TLeiaute pagamento = dotacao + TLeiaute{n21, n6};              // 52
    // After the record type, the 21-digit field starts at 27 and the first n6 at 48 (2 + 25 + 21).
    const TLeiaute liquidacao = dotacao + TLeiaute{n21, n6, d8, n6, d8}; // 74
    // the financial unit, the bank columns and the document number
    const TLeiaute contaDocumento = TLeiaute{n2} + banco + TLeiaute{n15}; // 39
    // the address block of a responsible person
    const TLeiaute endereco = {s50, s20, s20, s2, n8, n10};
    const TLeiaute extra = {n2, n2, n1, n2, n3, n3, n6};       // 19
    const TLeiaute anulaExtra = extra + TLeiaute{d8};          // 27
    // 4+2+2+2+3+4 is `dotacao` without its expense element, so that block cannot be reused here.
    const TLeiaute alteracao = {n4, n2, n2, n2, n3, n4, n6, d8, n3, n2}; // 36
    // Holds `mm` by reference, which is fine while the lambda stays inside this call. For month
    // 03, nome("EMP") gives EMP0323.txt.
    auto nome = [&mm](const char *codigo) { return QLatin1String(codigo) + mm + QStringLiteral("23.txt"); };
    // The B fields pad the shorter record types of a file up to the common width, so their size
    // has to change whenever a field beside them does.
    auto b = [](int w) { return TCampo{'B', w}; };
    auto s = [](int w) { return TCampo{'S', w}; };

    std::map<QString, TArquivoLeiauteDemo> l;
    // The filler -1 marks a file without a trailer. The name carries no month, so the runs of two
    // months into one folder would share it.
    l["IDE.TXT"] = {-1, {{"10", {n2, n4, n2, n4, n2, d8, n6}}}};
    // 197 characters before the address, 110 of address, then 100 and 6 make 413, which is the
    // filler 405 plus 8.
    l["ORGAO.TXT"] = {405, {{"10", TLeiaute{n2, n2, n11, s8, s8, s50, n2, n14, s50, s50} + endereco +
                                         TLeiaute{s(100), n6}}}};
    l[nome("ISI")] = {630,
                      {{"10", {n2, n14, n1, s(100), s50, s20, s20, s2, s8, s(10), s80, s(11), s50, s(100), s50,
                               s(10), n1, s(100), n1, n1, n1, n6}}}};
    // Five record types share 390 characters. In types 11 to 14 the date at 17 follows three n2
    // and one n11, and ConstantesMensal2023 pins it there.
    l[nome("UOC")] = {
        382,
        {{"10", {n2, n2, n2, s50, n2, b(326), n6}},
         {"11", TLeiaute{n2, n2, n2, n11, s8, n1, s8, s50, s50} + endereco + TLeiaute{s80, n2, b(58), n6}},
         {"12", TLeiaute{n2, n2, n2, n11, s8, s8, s50, s(11), s2, n2, n14, s80} + endereco +
                    TLeiaute{s80, n2, n6}},
         {"13", TLeiaute{n2, n2, n2, n11, s8, s8, s50} + endereco + TLeiaute{s80, n2, b(109), n6}},
         {"14", TLeiaute{n2, n2, n2, n11, s8, s8, s50, n8, s2, n2, n14, s80} + endereco +
                    TLeiaute{s80, b(5), n6}}}};
    // Types 11 and 12 differ by one n6 before the amount, so the padding drops from 104 to 98 and
    // both stay at 160.
    l[nome("REC")] = {152,
                      {{"10", {n2, n2, n2, {'N', 9}, s(100), v13, v13, v13, n6}},
                       {"11", TLeiaute{n2, n2, n2, {'N', 9}} + banco + TLeiaute{v13, b(104), n6}},
                       {"12", TLeiaute{n2, n2, n2, {'N', 9}} + banco + TLeiaute{n6, v13, b(98), n6}}}};
    l[nome("ARE")] = {281,
                      {{"10", {n2, n2, n2, {'N', 9}, v13, s(255), n6}},
                       {"11", TLeiaute{n2, n2, n2, {'N', 9}} + banco + TLeiaute{v13, b(233), n6}},
                       {"12", TLeiaute{n2, n2, n2, {'N', 9}} + banco + TLeiaute{n6, v13, b(227), n6}}}};
    // Shared by types 90 and 92. Type 91 has the same widths, but its 51 characters are numeric
    // instead of padding, so it is written out.
    const TLeiaute lei = {n2, n6, d8, v13, b(51), n6};
    l[nome("AOC")] = {78,
                      {{"10", {n2, n4, n2, n2, n2, n3, n4, v13, v13, b(35), n6}},
                       {"11", TLeiaute{n2} + alteracao + TLeiaute{v13, v13, v13, b(3), n6}},
                       {"12", TLeiaute{n2} + alteracao + TLeiaute{n3, v13, v13, v13, n6}},
                       {"90", lei},
                       {"91", {n2, n6, d8, v13, {'N', 51}, n6}},
                       {"92", lei},
                       {"93", {n2, n6, d8, b(64), n6}},
                       {"94", {n2, n6, d8, v13, n1, b(50), n6}}}};
    l[nome("COB")] = {316,
                      {{"10", {n2, n2, n2, n4, n4, s(100), n8, n8, n2, {'N', 5}, s(100), s20, s50, n11, n6}}}};
    // Type 10 fills the whole 979 characters with data; the others pad heavily, as type 11: 33 + 6
    // + 13 + 921 + 6.
    l[nome("EMP")] = {
        971,
        {{"10", TLeiaute{n2} + empenho +
                    TLeiaute{n2, n2, s(213), s(282), n8, n4, s20, n3, n2, n2, d8, v13, s50, n1, n14, s(255),
                             n11, {'S', 35}, n15, n6}},
         {"11", TLeiaute{n2} + empenho + TLeiaute{n6, v13, b(921), n6}},
         {"12", TLeiaute{n2} + empenho + TLeiaute{n2, n4, n4, v13, b(917), n6}},
         {"13", TLeiaute{n2} + empenho + TLeiaute{n2, n20, n4, n1, v13, n15, b(885), n6}}}};
    l[nome("ANL")] = {
        341,
        {{"10", TLeiaute{n2} + empenho + TLeiaute{d8, n3, d8, v13, v13, s50, n1, n14, s(200), n6}},
         {"11", TLeiaute{n2} + empenho + TLeiaute{d8, n3, n6, v13, v13, b(267), n6}},
         {"12", TLeiaute{n2} + empenho + TLeiaute{d8, n3, n2, n4, n4, v13, b(276), n6}},
         {"13", TLeiaute{n2} + empenho + TLeiaute{d8, n3, n2, n20, n4, n1, v13, b(259), n6}}}};
    l[nome("EOC")] = {69,
                      {{"10", TLeiaute{n2} + empenho + TLeiaute{b(38), n6}},
                       {"11", TLeiaute{n2} + empenho + TLeiaute{n2, n4, n4, v13, b(15), n6}}}};
    // Type 12 has no padding field: its long numeric fields of 44 and 72 positions count as data
    // and bring it to 357.
    l[nome("LQD")] = {
        349,
        {{"10", TLeiaute{n2} + liquidacao + TLeiaute{n1, v13, s50, n11, s(200), n6}},
         {"11", TLeiaute{n2} + liquidacao + TLeiaute{n6, v13, b(256), n6}},
         {"12", TLeiaute{n2} + liquidacao +
                    TLeiaute{n2, n10, s8, d8, {'N', 44}, v13, v13, n14, n1, n15, n15, s8, s2, s50, {'N', 72}, n6}}}};
    // In type 10 the n1 after the number and date of the annulment is at 90: 2 + 74 + 6 + 8.
    l[nome("ALQ")] = {
        234,
        {{"10", TLeiaute{n2} + liquidacao + TLeiaute{n6, d8, n1, v13, v13, b(119), n6}},
         {"11", TLeiaute{n2} + liquidacao + TLeiaute{n6, d8, n6, v13, v13, b(114), n6}},
         {"12", TLeiaute{n2} + liquidacao +
                    TLeiaute{n6, d8, n2, n10, s8, d8, v13, n14, n1, n15, n15, n8, s2, s50, n6}}}};
    l[nome("EXT")] = {82,
                      {{"10", TLeiaute{n2} + extra + TLeiaute{s50, v13, n6}},
                       {"11", TLeiaute{n2} + extra + TLeiaute{n2} + banco + TLeiaute{v13, b(26), n6}},
                       {"12", TLeiaute{n2} + extra + TLeiaute{n2} + banco + TLeiaute{n6, v13, b(20), n6}}}};
    l[nome("AEX")] = {70,
                      {{"10", TLeiaute{n2} + anulaExtra + TLeiaute{v13, b(30), n6}},
                       {"11", TLeiaute{n2} + anulaExtra + TLeiaute{n2} + banco + TLeiaute{v13, b(6), n6}},
                       {"12", TLeiaute{n2} + anulaExtra + TLeiaute{n2} + banco + TLeiaute{n6, v13, n6}}}};
    // Type 12 joins `banco` and puts the n15 after it by hand, while type 13 takes
    // `contaDocumento`, which already holds the n2 and the n15.
    l[nome("OPS")] = {
        435,
        {{"10", TLeiaute{n2} + pagamento +
                    TLeiaute{n6, n1, s8, d8, v13, s50, n1, n14, s(200), n11, s50, n6, n15, n6}},
         {"11", TLeiaute{n2} + pagamento + TLeiaute{n6, n6, d8, v13, v13, b(337), n6}},
         {"12", TLeiaute{n2} + pagamento + TLeiaute{n6, n2} + banco + TLeiaute{n15, n2, v13, d8, v13, b(302), n6}},
         {"13", TLeiaute{n2} + pagamento + TLeiaute{n6} + contaDocumento + TLeiaute{n6, v13, b(319), n6}},
         {"14", TLeiaute{n2} + pagamento + TLeiaute{n6, n2, n6, s50, v13, b(306), n6}}}};
    // Types 11 to 14 repeat n6, d8, n3 after `pagamento`, so their own fields start at 71 (54 +
    // 17).
    l[nome("AOP")] = {
        383,
        {{"10", TLeiaute{n2} + pagamento +
                    TLeiaute{n6, d8, n3, n1, d8, d8, v13, v13, s50, n1, n14, s(200), n6, n6}},
         {"11", TLeiaute{n2} + pagamento + TLeiaute{n6, d8, n3, n6, d8, v13, b(287), n6}},
         {"12", TLeiaute{n2} + pagamento + TLeiaute{n6, d8, n3, n2} + banco +
                    TLeiaute{n15, n2, v13, d8, v13, b(239), n6}},
         {"13", TLeiaute{n2} + pagamento + TLeiaute{n6, d8, n3} + contaDocumento + TLeiaute{n6, v13, b(256), n6}},
         {"14", TLeiaute{n2} + pagamento + TLeiaute{n6, d8, n3, n2, v13, n6, b(293), n6}}}};
    l[nome("RSP")] = {149,
                      {{"10", {n2, n2, n21, {'N', 23}, n6, d8, s50, v13, v13, v13, n6}},
                       {"11", {n2, n2, n21, {'N', 23}, n6, d8, s50, d8, n3, v13, b(15), n6}}}};
    // No record types are listed, so the expected file is the trailer alone, 931 + 8 = 939
    // characters.
    l[nome("CON")] = {931, {}};
    // Type 11 ends in an amount of 17, not 13: 28 + 6 + 39 + 17 + 6 = 96. Type 91 puts an n6
    // before the six amounts where type 90 has six blanks after them.
    l[nome("CTB")] = {88,
                      {{"10", TLeiaute{n2} + conta + TLeiaute{v13, v13, v13, v13, b(10), n6}},
                       {"11", TLeiaute{n2} + conta + TLeiaute{n6, v13, v13, v13, {'V', 17}, n6}},
                       {"90", TLeiaute{n2, n2, n2} + Vezes(v13, 6) + TLeiaute{b(6), n6}},
                       {"91", TLeiaute{n2, n2, n2, n6} + Vezes(v13, 6) + seq}}};
    l[nome("TRB")] = {69,
                      {{"10", TLeiaute{n2} + conta + TLeiaute{n6, v13, b(24), n6}},
                       {"11", TLeiaute{n2} + conta + TLeiaute{n6, n2} + banco + TLeiaute{v13, n6}}}};
    l[nome("TFR")] = {51,
                      {{"10", TLeiaute{n2} + conta + TLeiaute{n6, v13, b(6), n6}},
                       {"11", TLeiaute{n2} + conta + TLeiaute{n6, n6, v13, n6}}}};
    l[nome("CVC")] = {254,
                      {{"10", {n2, n2, n2, n10, s(100), n2, n2, s50, n4, s8, {'S', 30}, s20, n2, n2, n6, n6, n1, n6,
                               n1, n6}},
                       {"11", {n2, n2, n2, n10, n2, n2, n1, n2, n2, {'N', 5}, b(226), n6}},
                       {"20", {n2, n4, n2, n2, n2, n3, n1, n3, n6, n2, n6, d8, b(215), n6}}}};
    l[nome("ECL")] = {68,
                      {{"10", TLeiaute{n2, n2, n2, n2, n2} + Vezes(n10, 6) + seq},
                       {"20", {n2, n4, n2, n2, n2, n3, n1, n3, n8, n6, d8, b(29), n6}}}};
    l[nome("DFR")] = {205, {{"10", {n2, n2, n3, s(200), n6}}}};
    l[nome("DIC")] = {208,
                      {{"10", TLeiaute{n2, n2, n2, n2, n8, d8, s80, n1, n14} + Vezes(v13, 7) + seq}}};
    l[nome("DCL")] = {82, {{"10", TLeiaute{n2, n2, n2} + Vezes(v13, 6) + seq}}};
    // The three amounts are 16 wide, so v13 does not serve: 8 + 48 + 6 = 62.
    l[nome("PAR")] = {54, {{"10", {n2, n2, n4, {'V', 16}, {'V', 16}, {'V', 16}, n6}}}};
    // AAL's record is never written: the file is its trailer
    l[nome("AAL")] = {279, {}};
    l[nome("PCT")] = {177,
                      {{"10", {n2, n2, n1, b(174), n6}},
                       {"11", {n2, n2, n2, n2, b(171), n6}},
                       {"12", {n2, n2, {'N', 30}, n1, {'N', 30}, n2, s(100), s1, s1, {'N', 9}, n1, n6}}}};
    // In type 11 the 30-digit account starts at 17, the n2 at 65 (17 + 30 + 1 + 1 + 16) and the
    // 150-digit field at 67; reading a line by position depends on these offsets.
    l[nome("LNC")] = {1034,
                      {{"10", {n2, n2, {'N', 13}, n2, d8, n1, d8, s(1000), n6}},
                       {"11", {n2, n2, {'N', 13}, {'N', 30}, n1, s1, {'V', 16}, n2, {'N', 150}, b(819), n6}}}};
    // Files whose only line is the trailer, each with its filler. With the 31 entries set one by
    // one they make the forty, so a file that gains records must move out of this list, not be
    // added twice.
    const std::pair<const char *, int> soTrailer[] = {{"DMR", 27},  {"ABL", 1026}, {"RPL", 389},
                                                      {"HBL", 921}, {"JGL", 321},  {"HML", 321},
                                                      {"PRL", 330}, {"ARP", 670},  {"DSI", 1038}};
    for (const auto &[codigo, filler] : soTrailer)
        l[nome(codigo)] = {filler, {}};
    return l;
}

// A field whose value the layout fixes: in every record `registro` of `arquivo`, `valor` at `posicao`
// (from 0).
struct TConstante {
    // `arquivo` has to match a key of the layout map exactly, month included.
    QString arquivo, registro;
    int posicao;
    QString valor;
};

// The fixed fields of the monthly files of month `mm` of 2023: the exercise and month of the
// identification, the first day of the month that opens every reporting period, the constants of the
// software identification, the empty values of the unit-change record.
inline QList<TConstante> ConstantesMensal2023(const QString &mm) {
    // Day, month and year without separators, eight characters to fill a date field: "01032023"
    // for March. A one-digit month would come out a character short.
    const QString inicio = QStringLiteral("01") + mm + QStringLiteral("2023");
    const QString uoc = QStringLiteral("UOC") + mm + QStringLiteral("23.txt");
    const QString isi = QStringLiteral("ISI") + mm + QStringLiteral("23.txt");
    // A value may span adjoining fields: "2023" plus the month covers the n4 at 8 and the n2 at 12
    // of IDE.TXT, and "111" at 629 covers three n1 in a row. For ISI, 16 is 2 + 14, and 528 is the
    // sum of the sixteen fields before that n1.
    return {{QStringLiteral("IDE.TXT"), QStringLiteral("10"), 8, QStringLiteral("2023") + mm},
            {QStringLiteral("ORGAO.TXT"), QStringLiteral("10"), 15, inicio},
            {isi, QStringLiteral("10"), 16, QStringLiteral("2")},
            {isi, QStringLiteral("10"), 528, QStringLiteral("1")},
            {isi, QStringLiteral("10"), 629, QStringLiteral("111")},
            {uoc, QStringLiteral("11"), 17, inicio},
            {uoc, QStringLiteral("12"), 17, inicio},
            {uoc, QStringLiteral("13"), 17, inicio},
            {uoc, QStringLiteral("14"), 17, inicio}};
}

} // namespace leiautes_mensal_2023
