#pragma once
// The layouts of the forty monthly files of 2023, 2019 and 2018, record by record (kind and width of
// every field, the trailer's filler), as the court's monthly layouts of those exercises give them: 2019
// is 2023 with its own commitments, payment orders and contracts, 2018 is 2019 with its own few
// differences. The demo's monthly runs check every written file against them.
#include "generation/support/LeiautesDemo.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <gtest/gtest.h>
#include <map>

namespace leiautes_mensal {

using leiautes_demo::TArquivoLeiauteDemo;
using leiautes_demo::TCampo;
using leiautes_demo::TLeiaute;

inline TLeiaute operator+(TLeiaute a, const TLeiaute &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
inline TLeiaute Vezes(TCampo c, int n) {
    return TLeiaute(std::size_t(n), c);
}

// The forty monthly files of month `mm` of 2023, by file name; `aa`, the exercise's last two digits in
// the names.
inline std::map<QString, TArquivoLeiauteDemo> LeiautesMensal2023(const QString &mm,
                                                                 const QString &aa = QStringLiteral("23")) {
    const TCampo n1{'N', 1}, n2{'N', 2}, n3{'N', 3}, n4{'N', 4}, n6{'N', 6}, n8{'N', 8}, n10{'N', 10},
        n11{'N', 11}, n12{'N', 12}, n14{'N', 14}, n15{'N', 15}, n20{'N', 20}, n21{'N', 21}, d8{'D', 8},
        v13{'V', 13}, s1{'S', 1}, s2{'S', 2}, s8{'S', 8}, s20{'S', 20}, s50{'S', 50}, s80{'S', 80};
    const TLeiaute seq = {n6};
    // a bank account's court columns: organ, unit, bank, agency, account, check digit, type
    const TLeiaute conta = {n2, n2, n3, n4, n12, s1, n2};
    // the bank columns without organ and unit
    const TLeiaute banco = {n3, n4, n12, s1, n2};
    // program, organ, unit, function, subfunction, action, expense element
    const TLeiaute dotacao = {n4, n2, n2, n2, n3, n4, n8};
    const TLeiaute empenho = dotacao + TLeiaute{n6};                     // 31
    const TLeiaute pagamento = dotacao + TLeiaute{n21, n6};              // 52
    const TLeiaute liquidacao = dotacao + TLeiaute{n21, n6, d8, n6, d8}; // 74
    // the financial unit, the bank columns and the document number
    const TLeiaute contaDocumento = TLeiaute{n2} + banco + TLeiaute{n15}; // 39
    // the address block of a responsible person
    const TLeiaute endereco = {s50, s20, s20, s2, n8, n10};
    const TLeiaute extra = {n2, n2, n1, n2, n3, n3, n6};       // 19
    const TLeiaute anulaExtra = extra + TLeiaute{d8};          // 27
    const TLeiaute alteracao = {n4, n2, n2, n2, n3, n4, n6, d8, n3, n2}; // 36
    auto nome = [&](const char *codigo) { return QLatin1String(codigo) + mm + aa + QStringLiteral(".txt"); };
    auto b = [](int w) { return TCampo{'B', w}; };
    auto s = [](int w) { return TCampo{'S', w}; };

    std::map<QString, TArquivoLeiauteDemo> l;
    l["IDE.TXT"] = {-1, {{"10", {n2, n4, n2, n4, n2, d8, n6}}}};
    l["ORGAO.TXT"] = {405, {{"10", TLeiaute{n2, n2, n11, s8, s8, s50, n2, n14, s50, s50} + endereco +
                                         TLeiaute{s(100), n6}}}};
    l[nome("ISI")] = {630,
                      {{"10", {n2, n14, n1, s(100), s50, s20, s20, s2, s8, s(10), s80, s(11), s50, s(100), s50,
                               s(10), n1, s(100), n1, n1, n1, n6}}}};
    l[nome("UOC")] = {
        382,
        {{"10", {n2, n2, n2, s50, n2, b(326), n6}},
         {"11", TLeiaute{n2, n2, n2, n11, s8, n1, s8, s50, s50} + endereco + TLeiaute{s80, n2, b(58), n6}},
         {"12", TLeiaute{n2, n2, n2, n11, s8, s8, s50, s(11), s2, n2, n14, s80} + endereco +
                    TLeiaute{s80, n2, n6}},
         {"13", TLeiaute{n2, n2, n2, n11, s8, s8, s50} + endereco + TLeiaute{s80, n2, b(109), n6}},
         {"14", TLeiaute{n2, n2, n2, n11, s8, s8, s50, n8, s2, n2, n14, s80} + endereco +
                    TLeiaute{s80, b(5), n6}}}};
    l[nome("REC")] = {152,
                      {{"10", {n2, n2, n2, {'N', 9}, s(100), v13, v13, v13, n6}},
                       {"11", TLeiaute{n2, n2, n2, {'N', 9}} + banco + TLeiaute{v13, b(104), n6}},
                       {"12", TLeiaute{n2, n2, n2, {'N', 9}} + banco + TLeiaute{n6, v13, b(98), n6}}}};
    l[nome("ARE")] = {281,
                      {{"10", {n2, n2, n2, {'N', 9}, v13, s(255), n6}},
                       {"11", TLeiaute{n2, n2, n2, {'N', 9}} + banco + TLeiaute{v13, b(233), n6}},
                       {"12", TLeiaute{n2, n2, n2, {'N', 9}} + banco + TLeiaute{n6, v13, b(227), n6}}}};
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
    l[nome("LQD")] = {
        349,
        {{"10", TLeiaute{n2} + liquidacao + TLeiaute{n1, v13, s50, n11, s(200), n6}},
         {"11", TLeiaute{n2} + liquidacao + TLeiaute{n6, v13, b(256), n6}},
         {"12", TLeiaute{n2} + liquidacao +
                    TLeiaute{n2, n10, s8, d8, {'N', 44}, v13, v13, n14, n1, n15, n15, s8, s2, s50, {'N', 72}, n6}}}};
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
    l[nome("OPS")] = {
        435,
        {{"10", TLeiaute{n2} + pagamento +
                    TLeiaute{n6, n1, s8, d8, v13, s50, n1, n14, s(200), n11, s50, n6, n15, n6}},
         {"11", TLeiaute{n2} + pagamento + TLeiaute{n6, n6, d8, v13, v13, b(337), n6}},
         {"12", TLeiaute{n2} + pagamento + TLeiaute{n6, n2} + banco + TLeiaute{n15, n2, v13, d8, v13, b(302), n6}},
         {"13", TLeiaute{n2} + pagamento + TLeiaute{n6} + contaDocumento + TLeiaute{n6, v13, b(319), n6}},
         {"14", TLeiaute{n2} + pagamento + TLeiaute{n6, n2, n6, s50, v13, b(306), n6}}}};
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
    l[nome("CON")] = {931, {}};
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
    l[nome("PAR")] = {54, {{"10", {n2, n2, n4, {'V', 16}, {'V', 16}, {'V', 16}, n6}}}};
    // AAL's record is never written: the file is its trailer
    l[nome("AAL")] = {279, {}};
    l[nome("PCT")] = {177,
                      {{"10", {n2, n2, n1, b(174), n6}},
                       {"11", {n2, n2, n2, n2, b(171), n6}},
                       {"12", {n2, n2, {'N', 30}, n1, {'N', 30}, n2, s(100), s1, s1, {'N', 9}, n1, n6}}}};
    l[nome("LNC")] = {1034,
                      {{"10", {n2, n2, {'N', 13}, n2, d8, n1, d8, s(1000), n6}},
                       {"11", {n2, n2, {'N', 13}, {'N', 30}, n1, s1, {'V', 16}, n2, {'N', 150}, b(819), n6}}}};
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
    QString arquivo, registro;
    int posicao;
    QString valor;
};

// The fixed fields of the monthly files of month `mm` of the exercise `ano` (2023, 2019 and 2018 alike):
// the exercise and month of the identification, the first day of the month that opens every reporting
// period, the constants of the software identification.
inline QList<TConstante> ConstantesMensal(const QString &mm, const QString &ano) {
    const QString inicio = QStringLiteral("01") + mm + ano;
    const QString uoc = QStringLiteral("UOC") + mm + ano.right(2) + QStringLiteral(".txt");
    const QString isi = QStringLiteral("ISI") + mm + ano.right(2) + QStringLiteral(".txt");
    return {{QStringLiteral("IDE.TXT"), QStringLiteral("10"), 8, ano + mm},
            {QStringLiteral("ORGAO.TXT"), QStringLiteral("10"), 15, inicio},
            {isi, QStringLiteral("10"), 16, QStringLiteral("2")},
            {isi, QStringLiteral("10"), 528, QStringLiteral("1")},
            {isi, QStringLiteral("10"), 629, QStringLiteral("111")},
            {uoc, QStringLiteral("11"), 17, inicio},
            {uoc, QStringLiteral("12"), 17, inicio},
            {uoc, QStringLiteral("13"), 17, inicio},
            {uoc, QStringLiteral("14"), 17, inicio}};
}

inline QList<TConstante> ConstantesMensal2023(const QString &mm) {
    return ConstantesMensal(mm, QStringLiteral("2023"));
}

// The forty monthly files of month `mm` of 2019: those of 2023 but for the commitments (no creditor
// representative fields, the contract record without its control number), the works and contract links
// (the contract record of EOC), the payment orders (no document number in record "10", 15 characters
// narrower) and the contracts, which the 2023 demo never writes.
inline std::map<QString, TArquivoLeiauteDemo> LeiautesMensal2019(const QString &mm,
                                                                 const QString &aa = QStringLiteral("19")) {
    auto l = LeiautesMensal2023(mm, aa);
    const TCampo n1{'N', 1}, n2{'N', 2}, n3{'N', 3}, n4{'N', 4}, n6{'N', 6}, n8{'N', 8}, n11{'N', 11},
        n12{'N', 12}, n14{'N', 14}, n15{'N', 15}, n20{'N', 20}, n21{'N', 21}, d8{'D', 8}, v13{'V', 13},
        s1{'S', 1}, s50{'S', 50};
    auto b = [](int w) { return TCampo{'B', w}; };
    auto s = [](int w) { return TCampo{'S', w}; };
    auto nome = [&](const char *codigo) { return QLatin1String(codigo) + mm + aa + QStringLiteral(".txt"); };
    const TLeiaute banco = {n3, n4, n12, s1, n2};
    const TLeiaute empenho = {n4, n2, n2, n2, n3, n4, n8, n6};
    const TLeiaute pagamento = {n4, n2, n2, n2, n3, n4, n8, n21, n6};

    // the administrative process number: digits, blank in the form of a commitment with a contract
    l[nome("EMP")].registros["10"] =
        TLeiaute{n2} + empenho + TLeiaute{n2, n2,  s(213), s(282), n8,  n4,     {'Z', 20}, n3,  n2, n2,
                                          d8, v13, s50,    n1,     n14, s(255), n11,       s50, n6};
    l[nome("EMP")].registros["13"] = TLeiaute{n2} + empenho + TLeiaute{n2, n20, n4, n1, v13, b(900), n6};
    // the contract's value in 11 characters
    l[nome("EOC")].registros["12"] = TLeiaute{n2} + empenho + TLeiaute{n2, n20, n4, n1, {'V', 11}, n6};

    // the inscription date, "00000000" for an order of type 9
    l[nome("OPS")] = {
        420,
        {{"10",
          TLeiaute{n2} + pagamento + TLeiaute{n6, n1, d8, d8, v13, s50, n1, n14, s(200), n11, s50, n6, n6}},
         {"11", TLeiaute{n2} + pagamento + TLeiaute{n6, n6, d8, v13, v13, b(322), n6}},
         {"12",
          TLeiaute{n2} + pagamento + TLeiaute{n6, n2} + banco + TLeiaute{n15, n2, v13, d8, v13, b(287), n6}},
         {"13", TLeiaute{n2} + pagamento + TLeiaute{n6, n2} + banco + TLeiaute{n15, n6, v13, b(304), n6}},
         {"14", TLeiaute{n2} + pagamento + TLeiaute{n6, n2, n6, s50, v13, b(291), n6}}}};

    // organ, unit, contract number and year, kind of adjustment
    const TLeiaute contrato = {n2, n2, n2, n20, n4, n1};
    l[nome("CON")] = {931,
                      {{"10", contrato + TLeiaute{n14, d8, d8,     d8,     d8, n1, s(255), v13, s50, n1,
                                                  n2,  n2, s(250), s(245), n8, n4, n20,    n3,  n2,  n6}},
                       {"11", contrato + TLeiaute{n2, n4, n4, s(200), b(692), n6}},
                       {"21", contrato + TLeiaute{n4, d8, n4, b(886), n6}},
                       {"22", contrato + TLeiaute{n4, d8, v13, v13, v13, b(851), n6}},
                       {"23", contrato + TLeiaute{n4, d8, d8, v13, v13, b(856), n6}}}};
    return l;
}

// The procurement files of 2018 (the trailer alone in 2019) of month `mm`, by file name: biddings,
// their responsible persons, habilitation, judgement, homologation, opinions, price-registry adhesions
// and waivers.
inline std::map<QString, TArquivoLeiauteDemo> LeiautesLicitacoes2018(const QString &mm) {
    const TCampo n1{'N', 1}, n2{'N', 2}, n3{'N', 3}, n4{'N', 4}, n6{'N', 6}, n8{'N', 8}, n10{'N', 10},
        n11{'N', 11}, n12{'N', 12}, n14{'N', 14}, n15{'N', 15}, n20{'N', 20}, n30{'N', 30}, d8{'D', 8},
        v13{'V', 13}, s2{'S', 2}, s8{'S', 8}, s15{'S', 15}, s20{'S', 20}, s30{'S', 30}, s50{'S', 50},
        s80{'S', 80}, s100{'S', 100}, s250{'S', 250};
    auto b = [](int w) { return TCampo{'B', w}; };
    auto nome = [&](const char *codigo) { return QLatin1String(codigo) + mm + QStringLiteral("18.txt"); };
    // organ, unit, exercise and number of the bidding process
    const TLeiaute licitacao = {n2, n2, n2, n4, n12};
    // a responsible person's address block
    const TLeiaute endereco = {s50, s20, s20, s2, s8, n10, s80};
    // the budget classification of a process: program to element, commitment number
    const TLeiaute dotacao = {n2, n3, n4, n1, n3, n6, n2, n6, v13};
    // the three certificates (social security, guarantee fund, labour debts) with their dates
    const TLeiaute certidoes = {n20, d8, d8, n30, d8, d8, n15, d8, d8};
    std::map<QString, TArquivoLeiauteDemo> l;
    l[nome("DMR")] = {27, {{"10", {n2, n2, n1, n8, d8, d8, n6}}}};
    l[nome("ABL")] = {
        1026,
        {{"10",
          licitacao +
              TLeiaute{
                  n1, n10, n1, d8, d8, d8, d8, n1, n1, {'S', 500}, n1, n3, s250, n1, n4, s100, s100, n1, n6}},
         {"11", licitacao + TLeiaute{n4, n4, d8, s250, v13, v13, n2, v13, b(699), n6}},
         {"12", licitacao + TLeiaute{n4, n4, s250, v13, b(735), n6}},
         {"13", licitacao + dotacao + TLeiaute{b(966), n6}}}};
    l[nome("RPL")] = {
        389,
        {{"10", licitacao + TLeiaute{n1, n11, s100, s50, s50, s20, s20, s2, n8, n10, s80, n2, b(15), n6}},
         {"20", licitacao + TLeiaute{n1, n1, n11, n1, n8, d8, d8, d8, s80, s50, n1} + endereco +
                    TLeiaute{n2, n6}}}};
    l[nome("HBL")] = {
        921,
        {{"10", licitacao + TLeiaute{n1, n14, s100, {'S', 500}, s100, d8, n15, d8, n15, n15, s2} + certidoes +
                    TLeiaute{d8, n1, n1, n6}},
         // as wide as the file's other records
         {"11", licitacao + TLeiaute{n14, n1, n14, n1, s100, b(771), n6}},
         {"20",
          licitacao + TLeiaute{n1, n14, d8, n4, n4, s100, n15, s2} + certidoes + TLeiaute{b(640), n6}}}};
    // organ to item of a participant's bid
    const TLeiaute lance = licitacao + TLeiaute{n1, n14, n4, n4};
    l[nome("JGL")] = {321,
                      {{"10", lance + TLeiaute{s250, v13, v13, n2, n6}},
                       {"20", lance + TLeiaute{v13, b(265), n6}},
                       {"30", licitacao + TLeiaute{d8, n1, n1, b(291), n6}}}};
    l[nome("HML")] = {321,
                      {{"10", lance + TLeiaute{s250, v13, n2, v13, n6}},
                       {"20", lance + TLeiaute{v13, b(265), n6}},
                       {"30", licitacao + TLeiaute{n1, n14, d8, d8, b(270), n6}}}};
    l[nome("PRL")] = {330, {{"10", licitacao + TLeiaute{d8, n1, n11, s100} + endereco + TLeiaute{n6}}}};
    // organ, unit, exercise and date of the adhesion process
    const TLeiaute adesao = {n2, n2, n2, n4, d8};
    l[nome("ARP")] = {670,
                      {{"10", adesao + TLeiaute{s100, n4, n12, n1, n10, d8, d8, n1, d8, s250, n11, s50} +
                                  endereco + TLeiaute{n1, n6}},
                       {"11", adesao + TLeiaute{n4, n4, d8, s250, v13, v13, n2, b(360), n6}},
                       {"12", adesao + TLeiaute{n4, n4, s250, v13, v13, v13, n2, s100, n1, n14, b(240), n6}},
                       {"20", adesao + TLeiaute{n4, n4, s250, v13, s100, n1, n14, b(268), n6}}}};
    // organ, unit, number, exercise and kind of the waiver process
    const TLeiaute processo = {n2, n2, n2, n12, n4, n1};
    // a supplier's certificates and their dates
    const TLeiaute fornecedor = {s100, n15, s2, s20, d8, d8, s30, d8, d8, s15, d8, d8};
    l[nome("DSI")] = {
        1038,
        {{"10", processo + TLeiaute{d8, n1, s250, s250, s250, d8, s250, n6}},
         {"11", processo + TLeiaute{n1, n11, {'S', 100}} + endereco + TLeiaute{b(715), n6}},
         {"12", processo + TLeiaute{n4, n4, s250, v13, b(746), n6}},
         {"13", processo + dotacao + TLeiaute{b(977), n6}},
         {"14", processo + TLeiaute{n1, n14, n4, n4} + fornecedor + TLeiaute{v13, v13, b(738), n6}},
         {"15", processo + TLeiaute{n1, n14, d8, n4, n4} + fornecedor + TLeiaute{b(756), n6}}}};
    return l;
}

// The forty monthly files of month `mm` of 2018: those of 2019 but for the check digit of the revenue
// annulments by source (a digit), the documents of an annulled liquidation of an earlier exercise
// (record "13", the layout of "12"), the commitments in one form (no contract record), the contracts
// without value changes, the unit-change record, and the procurement files.
inline std::map<QString, TArquivoLeiauteDemo> LeiautesMensal2018(const QString &mm) {
    const QString aa = QStringLiteral("18");
    auto l = LeiautesMensal2019(mm, aa);
    for (auto &[arquivo, leiaute] : LeiautesLicitacoes2018(mm))
        l[arquivo] = leiaute;
    auto nome = [&](const char *codigo) { return QLatin1String(codigo) + mm + aa + QStringLiteral(".txt"); };
    auto &are12 = l[nome("ARE")].registros["12"];
    are12[7] = {'N', 1};
    auto &alq = l[nome("ALQ")].registros;
    alq["13"] = alq["12"];
    auto &emp = l[nome("EMP")].registros;
    emp["10"][15] = {'N', 20};
    emp.erase(QStringLiteral("13"));
    l[nome("CON")].registros.erase(QStringLiteral("22"));
    l[nome("AAL")].registros["10"] = {{'N', 2}, {'N', 2}, {'N', 2},   {'N', 2}, {'N', 2},
                                      {'D', 8}, {'D', 8}, {'B', 255}, {'N', 6}};
    return l;
}

// The fixed fields of the monthly files of month `mm` of 2018 (`ano`) and 2019 besides the common ones:
// the allocation of origin of the carried-over commitments (21 zeros), the kind of adjustment "1" of
// every contract record and contract link, and the empty date and zero value of a contract's
// cancellation.
inline QList<TConstante> ConstantesMensal2018(const QString &mm,
                                              const QString &ano = QStringLiteral("2018")) {
    auto nome = [&](const char *codigo) {
        return QLatin1String(codigo) + mm + ano.right(2) + QStringLiteral(".txt");
    };
    QList<TConstante> k = ConstantesMensal(mm, ano);
    for (const char *r : {"10", "11"})
        k.append({nome("RSP"), QLatin1String(r), 4, QString(21, u'0')});
    for (const char *r : {"10", "11", "21", "22", "23"})
        k.append({nome("CON"), QLatin1String(r), 30, QStringLiteral("1")});
    k.append({nome("CON"), QStringLiteral("23"), 43, QStringLiteral("000000000000000000,00")});
    k.append({nome("ANL"), QStringLiteral("13"), 70, QStringLiteral("1")});
    k.append({nome("EOC"), QStringLiteral("12"), 59, QStringLiteral("1")});
    return k;
}

// Those of 2019: the 2018 ones, and the contract's kind "1" and instrument number 0, and the kind of
// adjustment of the contract record of a commitment.
inline QList<TConstante> ConstantesMensal2019(const QString &mm) {
    QList<TConstante> k = ConstantesMensal2018(mm, QStringLiteral("2019"));
    const QString con = QStringLiteral("CON") + mm + QStringLiteral("19.txt");
    k.append({con, QStringLiteral("10"), 77, QStringLiteral("1")});
    k.append({con, QStringLiteral("10"), 928, QStringLiteral("000")});
    k.append({QStringLiteral("EMP") + mm + QStringLiteral("19.txt"), QStringLiteral("13"), 59,
              QStringLiteral("1")});
    return k;
}

// Every file of `leiautes` in the folder `pasta` checked record by record, and the fixed fields of
// `constantes`; the record types found, by file. Each layout of the table is first checked to be as wide
// as its trailer (the identification, the one file without a trailer, is 28 wide).
inline std::map<QString, QSet<QString>>
ConfereArquivos(const QString &pasta, const std::map<QString, TArquivoLeiauteDemo> &leiautes,
                const QList<TConstante> &constantes) {
    std::map<QString, QSet<QString>> tipos;
    for (const auto &[arquivo, leiaute] : leiautes) {
        SCOPED_TRACE(arquivo.toStdString());
        for (const auto &[tipo, campos] : leiaute.registros) {
            int largura = 0;
            for (const auto &c : campos)
                largura += c.largura;
            EXPECT_EQ(largura, leiaute.filler >= 0 ? leiaute.filler + 8 : 28)
                << "layout of record " << tipo.toStdString();
        }
        const QStringList linhas = leiautes_demo::LinhasCrLf(pasta + arquivo);
        EXPECT_EQ(leiautes_demo::ConfereLeiaute(arquivo, linhas, leiaute), QString());
        for (const QString &l : linhas)
            tipos[arquivo].insert(l.left(2));
    }
    for (const auto &k : constantes)
        for (const QString &l : leiautes_demo::LinhasCrLf(pasta + k.arquivo)) {
            if (l.startsWith(k.registro)) {
                EXPECT_EQ(l.mid(k.posicao, k.valor.size()), k.valor)
                    << k.arquivo.toStdString() << " record " << k.registro.toStdString() << " at "
                    << k.posicao;
            }
        }
    return tipos;
}

// The chart file of January (`linhas`): each unit type's record "10" once, followed by the seven levels
// ("11") and the accounts ("12"), every one of them under that unit type, the same accounts for each.
inline void ConferePlanoPorTipoDeUnidade(const QStringList &linhas) {
    QString unidade;
    QMap<QString, int> niveis, contas;
    for (const QString &r : linhas) {
        if (r.startsWith(u"10")) {
            unidade = r.mid(2, 2);
            EXPECT_FALSE(niveis.contains(unidade)) << "unit type " << unidade.toStdString() << " twice";
            niveis[unidade] = 0;
        } else if (!r.startsWith(u"99")) {
            EXPECT_EQ(r.mid(2, 2), unidade) << r.left(40).toStdString();
            ++(r.startsWith(u"11") ? niveis : contas)[unidade];
        }
    }
    ASSERT_FALSE(niveis.isEmpty());
    for (auto it = niveis.cbegin(); it != niveis.cend(); ++it) {
        EXPECT_EQ(it.value(), 7) << "levels of unit type " << it.key().toStdString();
        EXPECT_GT(contas.value(it.key()), 0) << "accounts of unit type " << it.key().toStdString();
        EXPECT_EQ(contas.value(it.key()), contas.value(niveis.firstKey()));
    }
}

} // namespace leiautes_mensal
