// Monthly files of 2023 against those of 2024, byte for byte on small fixtures: REC finds the bank
// accounts of a heading by their court organ and unit read as numbers (as 2024 does), AOC dates a
// supplementary credit's law by its authorising rows of the exercise, its laws and decrees read the
// credit kinds as stored and a plan law's decree by its key, an alteration's balances take every sheet of
// its element and a sheet is budgetary by its flag 'N' as stored, RSP numbers the cancellations of each
// carried-over commitment on their own and counts a payment only with a registered former unit, EXT finds
// a detail's account register by its account code, ORGAO and UOC write a telephone with an empty area
// code as its number, and EXT and AEX tell an extra-budgetary line flagged in small letters by each
// exercise's rule.
#include "generation/support/CasosFundamentoEmpenho.h"
#include "generation/year2018/DmArqs_2018.h"
#include "generation/year2019/DmArqs_2019.h"
#include "generation/year2020/DmArqs_2020.h"
#include "generation/year2021/DmArqs_2021.h"
#include "generation/year2022/DmArqs_2022.h"
#include "generation/year2023/Fixture2023.h"
#include "generation/year2025/DmArqs_2025.h"

#include <QFile>
#include <QFileInfo>

#include <tuple>

namespace {

class Mensal2023RegrasTest : public Teste2023Base {
protected:
    // The records of a file that begin with the record type, cut to `largura` characters.
    QStringList Inicios(const QString &arquivo, const QString &tipo, int largura) const {
        QStringList l;
        for (const QString &r : Registros(arquivo, tipo))
            l << r.left(largura);
        return l;
    }
    // The records "11" and "12" (source 1 + 00) of one AOC alteration on the action kChave, the first of
    // its date: element, date, type, value and the balances around it, numbered from `seq`.
    // A city hall's expense sheet of the action kChave (unit 01001), source 1 + 00 and detail 100: its
    // category and group `grupo` with modality 90 and `elemento`, its dotation and credit kind.
    void Ficha(const char *ficha, const char *extra, const char *grupo, const char *elemento, const char *dotac,
               const char *credito) {
        Exec(QStringLiteral("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, "
                            "SUBFUNCAO, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONGRUPO, FONCODIGO, "
                            "VINGRUPO, DOTAC, CREDITO) VALUES (1, %1, %1, 1, '%2', '01001', '0001', '04', '122', "
                            "'2001', '%3', '%3', '90', '%4', '1', '00', '100', %5, '%6')")
                 .arg(QLatin1String(ficha), QLatin1String(extra), QLatin1String(grupo), QLatin1String(elemento),
                      QLatin1String(dotac), QLatin1String(credito)));
    }
    // Decree `decreto` of 2023 numbered `numero` under law `lei` of `dtLei` (movement 'S'), dated `data`
    // (NULL: none).
    void Decreto(int decreto, const char *numero, const char *data, const char *lei, const char *dtLei) {
        Exec(QStringLiteral("INSERT INTO CADDECRETO (DB, DECRETO, DECRETONUM, DTLAN, LEI, DTLEI, TIPOMOV) VALUES "
                            "(1, %1, '%2', %3, '%4', '%5', 'S')")
                 .arg(decreto)
                 .arg(QLatin1String(numero), QLatin1String(data), QLatin1String(lei), QLatin1String(dtLei)));
    }
    void Alteracao(int nlanc, int ficha, const char *data, const char *valor, int ie, int decreto) {
        Exec(QStringLiteral("INSERT INTO DESALD (DB, NLANC, FICHA, DTLAN, VALOR, IE, DECRETO) VALUES (1, %1, %2, "
                            "'%3', %4, %5, %6)")
                 .arg(nlanc)
                 .arg(ficha)
                 .arg(QLatin1String(data), QLatin1String(valor))
                 .arg(ie)
                 .arg(decreto));
    }
    // Commitment 1 of 10 March 2023 (100,00) on sheet 20 of unit 01001 and creditor 1, category 3, group 3,
    // modality 90, the element and unfolding given, with the extra columns `extra`.
    void EmpenhoDeMarco(const char *elemento, const char *desdobro, const QVariantMap &extra) {
        Exec("INSERT INTO VERSAO (DB, NROSCRIPT) VALUES (1, 19000)");
        Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
             "PROJATIV, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, 20, 20, 1, 'N', '01001', '0001', '04', "
             "'122', '2001', '1', '00', '100')");
        Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 1, 1, "
             "'FORNECEDOR A', '12.345.678/0001-90', '02')");
        Insere("DESPES",
               {{"DB", 1},
                {"PK_DESPES", 1},
                {"PKEMP", 1},
                {"FICHA", 20},
                {"NEMPG", 1},
                {"DATAE", QDate(2023, 3, 10)},
                {"TPEM", "OR"},
                {"CATEGORIA", "3"},
                {"GRUPO", "3"},
                {"MODALIDADE", "90"},
                {"ELEMENTO", QLatin1String(elemento)},
                {"DESDOBRO", QLatin1String(desdobro)},
                {"CODIF", 1},
                {"VINGRUPO", "100"},
                {"PRODU", "SERVICO"}},
               extra, {{"VADEM", "100"}});
    }
    // Orders 945 (150,00, sequence 45) from the extra-budget sheet 40 and 946 (10,00, sequence 46) from the
    // budget sheet 20 (flag "n"), paid on 10 March on account 10 to creditor 1: a company (CODTIP "02")
    // flagged foreign ("S") with a foreign document 98765.
    void OrdensDeFichaExtraEOrcamentaria() {
        Exec("INSERT INTO VERSAO (DB, NROSCRIPT) VALUES (1, 19000)");
        Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
             "PROJATIV) VALUES (1, 20, 20, 1, 'n', '01001', '0001', '04', '122', '2001')");
        Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO) "
             "VALUES (1, 40, 40, 1, 'S', 700, '211100')");
        Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO, SUBTIPO_TCE) "
             "VALUES (1, 700, 1, 700, '01001', 'CAUCAO', 1)");
        Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP, ESTRANGEIRO, ESTRANGEIRO_DOC) "
             "VALUES (1, 1, 1, 'FORNECEDOR A', '12.345.678/0001-90', '02', 'S', '98765')");
        ContaBancaria(10, "10", 2023);
        DetalheContaBancaria(101, 10, "10", 1, "12345");
        for (const auto &[pk, ficha, valor] : {std::tuple{45, 40, "150"}, std::tuple{46, 20, "10"}}) {
            EmpenhoDeMaterial(pk, ficha);
            Ordem(900 + pk, pk, QDate(2023, 3, 10), "ORDEM");
            Rateio(pk, 900 + pk, pk, pk, 1, QDate(2023, 3, 10), valor, pk);
            Exec(QStringLiteral("INSERT INTO CHEQORD (DB, CHEQORD, VALOR) VALUES (1, %1, %2)")
                     .arg(pk)
                     .arg(QLatin1String(valor)));
        }
    }
    // The annulment on 20 March by order 10`pk` (sequence 1`pk`) of 5,00 of the order 9`pk` of
    // OrdensDeFichaExtraEOrcamentaria: the paid installment 1 of commitment `pk`, its annulling
    // installment 2.
    void AnulacaoDaOrdem(int pk) {
        Ordem(1000 + pk, 100 + pk, QDate(2023, 3, 20), "ANULACAO");
        Exec(QStringLiteral(
                 "INSERT INTO DESSUB (DB, PK_DESSUB, PKEMP, NUMSUB, VADEM) VALUES (1, %1, %2, 1, %3)")
                 .arg(pk * 10 + 1)
                 .arg(pk)
                 .arg(pk == 45 ? 150 : 10));
        Exec(QStringLiteral("INSERT INTO DESSUB (DB, PK_DESSUB, PKEMP, NUMSUB, NUMSUBA, VADEM) VALUES (1, "
                            "%1, %2, 2, 1, -5)")
                 .arg(pk * 10 + 2)
                 .arg(pk));
        Exec(QStringLiteral("INSERT INTO SUBORD (DB, ORDPG, PKEMP, NUMSUB) VALUES (1, %1, %2, 1)")
                 .arg(900 + pk)
                 .arg(pk));
        Rateio(100 + pk, 1000 + pk, 100 + pk, pk, 2, QDate(2023, 3, 20), "-5", pk);
    }
    // The order number, its type, the creditor's type and document of each record "10" of `arquivo`,
    // found at `tipoOP` and `tipoCredor` (the document follows the creditor's type), sorted.
    QStringList Ordens(const QString &arquivo, int tipoOP, int tipoCredor) const {
        QStringList ordens;
        for (const QString &r : Registros(arquivo, "10"))
            ordens << r.mid(54, 6) + u'|' + r.mid(tipoOP, 1) + u'|' + r.mid(tipoCredor, 1) + u'|' +
                          r.mid(tipoCredor + 1, 14);
        ordens.sort();
        return ordens;
    }
    // The generators of 2023, 2022 and 2021, whose AOC laws and decrees follow the same rules.
    struct TAno {
        int ano;
        std::function<std::unique_ptr<TDmArqs_2026>()> novo;
    };
    // Law 45 authorised three times on 10 February 2023, for 10 %, 20 % and 10 % of the budget's 5000 (500,00,
    // 1000,00 and 500,00), and the month's decree 7 under it moving an ordinary sheet by 200 with an
    // alteration of kind `ie`.
    void LeiAutorizadaTresVezes(int ie) {
        Ficha("10", "N", "3", "39", "1000", "OR");
        Exec("INSERT INTO DESORC (DB, PK_DESORC, FICHA, DOTAC) VALUES (1, 1, 10, 5000)");
        Exec("INSERT INTO CADDECRETO (DB, DECRETO, DECRETONUM, DTLAN, LEI, DTLEI, TIPOMOV) VALUES (1, 1, '7', "
             "'2023-03-05', '45', '2023-02-10', 'S')");
        for (const auto &[pk, perc] : {std::pair{1, 10}, std::pair{2, 20}, std::pair{3, 10}})
            Exec(QStringLiteral("INSERT INTO AUTORCAM (DB, PK_AUTORCAM, LEI, DTLEI, AUTPERC) VALUES (1, %1, "
                                "'45', '2023-02-10', %2)")
                     .arg(pk)
                     .arg(perc));
        Exec(QStringLiteral("INSERT INTO DESALD (DB, NLANC, FICHA, DTLAN, VALOR, IE, DECRETO) VALUES (1, 1, 10, "
                            "'2023-03-05', 200, %1, 1)")
                 .arg(ie));
    }
    // Every exercise writes law 45 of LeiAutorizadaTresVezes in records `tipo` once per authorised value,
    // 500,00 and 1000,00, with its companion `prefixo`004523.DOC where the exercise writes companions.
    void UmaLeiPorValorEmCadaAno(const char *tipo, const char *prefixo) {
        const QString doc = Pasta() + QLatin1String(prefixo) + "004523.DOC";
        for (const auto &a : LeisDeCadaAno()) {
            SCOPED_TRACE(a.ano);
            QFile::remove(doc);
            auto g = a.novo();
            ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
            const QString lei = QLatin1String(tipo) + a.lei45 + "10022023";
            EXPECT_EQ(Leis(tipo), QStringList({lei + "0000000500,00", lei + "0000001000,00"}));
            EXPECT_EQ(QFileInfo::exists(doc), a.comDoc);
        }
    }
    // The record and type of each alteration's record "11" and "12" of AOC0323.txt, in their order.
    QStringList TiposDasAlteracoes() const {
        QStringList tipos;
        for (const QString &r : Registros("AOC0323.txt", "1"))
            if (r.startsWith(u"11") || r.startsWith(u"12"))
                tipos << r.left(2) + u'|' + r.mid(36, 2);
        return tipos;
    }
    // The law records of that type in AOC0323.txt, without their sequence and trailing filler, sorted.
    QStringList Leis(const char *tipo) {
        QStringList leis = Registros("AOC0323.txt", tipo);
        for (QString &r : leis)
            r = r.left(29) + r.mid(29, 51).trimmed();
        leis.sort();
        return leis;
    }
    std::vector<TAno> LeisComo2023() {
        return {{2023, [this] { return std::unique_ptr<TDmArqs_2026>(Novo2023()); }},
                {2022, [this] { return std::make_unique<TDmArqs_2022>(Contexto()); }},
                {2021, [this] { return std::make_unique<TDmArqs_2021>(Contexto()); }}};
    }
    // The generators of 2025 and 2024, whose AOC laws and decrees are alike (2024's differ from 2025's in
    // the alterations' types and new sources alone).
    std::vector<TAno> LeisComo2025() {
        return {{2025, [this] { return std::make_unique<TDmArqs_2025>(Contexto()); }},
                {2024, [this] { return std::unique_ptr<TDmArqs_2026>(Novo2024()); }}};
    }
    // ... and 2026, whose laws, decrees and new sources read the credit kinds as those of 2025 do
    std::vector<TAno> CreditoComo2025() {
        std::vector<TAno> anos = LeisComo2025();
        anos.push_back({2026, [this] { return std::make_unique<TDmArqs_2026>(Contexto()); }});
        return anos;
    }
    // ... with 2023 first
    std::vector<TAno> Com2023(std::vector<TAno> anos) {
        anos.insert(anos.begin(), {2023, [this] { return std::unique_ptr<TDmArqs_2026>(Novo2023()); }});
        return anos;
    }
    // Every exercise's generator with the law number field of law 45 of 2023 in its records "90" to "92"
    // (2020 to 2018 the number alone) and whether it writes the laws' companion files (2018 does not).
    struct TAnoDaLei {
        int ano;
        std::function<std::unique_ptr<TDmArqs_2026>()> novo;
        QString lei45;
        bool comDoc;
    };
    std::vector<TAnoDaLei> LeisDeCadaAno() {
        std::vector<TAnoDaLei> anos;
        for (const TAno &a : LeisComo2023())
            anos.push_back({a.ano, a.novo, QStringLiteral("004523"), true});
        for (const TAno &a : LeisComo2025())
            anos.push_back({a.ano, a.novo, QStringLiteral("004523"), true});
        anos.push_back({2020, [this] { return std::make_unique<TDmArqs_2020>(Contexto()); }, "000045", true});
        anos.push_back({2019, [this] { return std::make_unique<TDmArqs_2019>(Contexto()); }, "000045", true});
        anos.push_back({2018, [this] { return std::make_unique<TDMArqs_2018>(Contexto()); }, "000045", false});
        return anos;
    }
    // AOC0323.txt written by each exercise of LeisDeCadaAno up to `ultimo` (and by 2026's generator when
    // `ultimo` is 2026), then looked at by `confere`.
    void AocDosAnosAte(int ultimo, const std::function<void(const TAnoDaLei &)> &confere) {
        std::vector<TAnoDaLei> anos = LeisDeCadaAno();
        anos.push_back({2026, [this] { return std::make_unique<TDmArqs_2026>(Contexto()); }, "004523", true});
        for (const auto &a : anos) {
            if (a.ano > ultimo)
                continue;
            SCOPED_TRACE(a.ano);
            auto g = a.novo();
            ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
            confere(a);
        }
    }
    static QStringList Alteracao1112(const char *elemento, const char *dia, const char *tipo, const char *valor,
                                     const char *antes, const char *depois, int seq);
};

const QString kChave = QStringLiteral("0001") + "01" + "01" + "04" + "122" + "2001";

QStringList Mensal2023RegrasTest::Alteracao1112(const char *elemento, const char *dia, const char *tipo,
                                                 const char *valor, const char *antes, const char *depois,
                                                 int seq) {
    return {Reg({"11", kChave, elemento, dia, "001", tipo, valor, antes, depois, Brancos(3), N(seq, 6)}),
            Reg({"12", kChave, elemento, dia, "001", tipo, "100", valor, antes, depois, N(seq + 1, 6)})};
}

// A collection of 300,00 in March on a revenue line of unit 01002 (court codes 1 and 2), received on an
// account detail whose court organ and unit are stored "01" and "02": the heading's organ and unit are
// the same numbers, so its account and source follow it, as they do under 2024's rules.
TEST_F(Mensal2023RegrasTest, RecFindsTheAccountsOfAHeadingByItsOrganAndUnitReadAsNumbers) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2)");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC, TIPO, CODRE_ORIGEM) VALUES (1, '11125001', 'IPTU', "
         "'IPTU', 'A', '1112500100')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC, TIPO) VALUES (1, '1112500100', 'IMPOSTO PREDIAL', "
         "'IMPOSTO PREDIAL', 'A')");
    Insere("RECDIS",
           {{"DB", 1},
            {"PK_RECDIS", 2},
            {"FICHA", 2},
            {"CODRE", "11125001"},
            {"EMPRESA", 1},
            {"EXTRA", "N"},
            {"CODLOREC", "01002"}},
           {}, {{"TOTOR", "1000"}});
    ContaBancaria(10, "10", 2023);
    DetalheContaBancaria(101, 10, "10", 1, "12345", {{"ORGAO_TCE", "01"}, {"UNIDADE_TCE", "02"}});
    Insere("RECEIT",
           {{"DB", 1}, {"NLANC", 20}, {"FICHA", 2}, {"DTLAN", QDate(2023, 3, 12)}, {"CONTA", "10"}, {"CONTAD", 1}},
           {}, {{"VAREC", "300"}});
    const QString cabecalho = Reg({"10", "01", "02", "111250010", S("IMPOSTO PREDIAL", 100), "0000001000,00",
                                   "0000000300,00", "0000000300,00", "000001"});
    const QString conta = QStringLiteral("01") + "02" + "111250010" + "001" + "0012" + "000000012345" + "1" + "01";

    auto g = Novo2023();
    ASSERT_TRUE(GeraMensal(*g, {"REC"}));
    EXPECT_EQ(Saida("REC0323.txt"), Arquivo({
                                        cabecalho,
                                        Reg({"11", conta, "0000000300,00", Brancos(104), "000002"}),
                                        // source 1, 869 written 00, binding group 000
                                        Reg({"12", conta, "100000", "0000000300,00", Brancos(98), "000003"}),
                                        Trailer(152, 4),
                                    }));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();

    // 2024 reads them as numbers too
    const QByteArray rec2023 = Saida("REC0323.txt");
    auto g2024 = Novo2024();
    ASSERT_TRUE(GeraMensal(*g2024, {"REC"}));
    EXPECT_EQ(Saida("REC0323.txt"), rec2023);
}

// A revenue line created without initial forecast (TOTOR null) whose forecast was raised by 200,00 in
// February and that collected 300,00 in March: its heading's forecast is the 200,00 of the change, as an
// initial forecast of zero would give; a missing initial forecast must not wipe the line's changes out.
TEST_F(Mensal2023RegrasTest, RecForecastOfALineWithoutInitialForecastIsItsChanges) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2)");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC, TIPO, CODRE_ORIGEM) VALUES (1, '11125001', 'IPTU', "
         "'IPTU', 'A', '1112500100')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC, TIPO) VALUES (1, '1112500100', 'IMPOSTO PREDIAL', "
         "'IMPOSTO PREDIAL', 'A')");
    Insere("RECDIS", {{"DB", 1},
                      {"PK_RECDIS", 2},
                      {"FICHA", 2},
                      {"CODRE", "11125001"},
                      {"EMPRESA", 1},
                      {"EXTRA", "N"},
                      {"CODLOREC", "01002"}});
    Exec("INSERT INTO RECALP (DB, NLANC, FICHA, DTLAN, VALOR) VALUES (1, 1, 2, '2023-02-15', 200)");
    ContaBancaria(10, "10", 2023);
    DetalheContaBancaria(101, 10, "10", 1, "12345");
    Insere("RECEIT",
           {{"DB", 1}, {"NLANC", 20}, {"FICHA", 2}, {"DTLAN", QDate(2023, 3, 12)}, {"CONTA", "10"}, {"CONTAD", 1}},
           {}, {{"VAREC", "300"}});
    auto g = Novo2023();
    ASSERT_TRUE(GeraMensal(*g, {"REC"}));
    EXPECT_EQ(Linhas("REC0323.txt").value(0), Reg({"10", "01", "02", "111250010", S("IMPOSTO PREDIAL", 100),
                                                   "0000000200,00", "0000000300,00", "0000000300,00", "000001"}));
}

// A deduction of the city hall's line 3 (code 9111250010) on the revenue code 11125001, forecast 40, with
// 8 deducted in March on account 10/1: its heading is written under the court code of its revenue code
// (911125001) with the forecast turned and the amount deducted. Its account and source come from the
// deduction line's collections, which 2023 reads with the line's own code in the revenue table: without
// that row the heading is written alone, where 2024 still gives it its account and source.
TEST_F(Mensal2023RegrasTest, RecGivesADeductionItsAccountsOnlyWhenItsLinesCodeIsInTheRevenueTable) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2)");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC, TIPO, CODRE_ORIGEM) VALUES (1, '11125001', 'IPTU', "
         "'IPTU', 'A', '1112500100')");
    Insere("RECDIS", {{"DB", 1},
                      {"PK_RECDIS", 3},
                      {"FICHA", 3},
                      {"CODRE", "9111250010"},
                      {"EMPRESA", 1},
                      {"EXTRA", "N"},
                      {"CODLOREC", "01002"}});
    Insere("RECORC_DEDUCOES",
           {{"DB", 1},
            {"FICHA", 50},
            {"CODRE", "11125001"},
            {"CODRE_REF", "9111250010"},
            {"COD_TCE", "91718.01.2.1"},
            {"NOMRE_TCE", "DEDUCAO DO IPTU"}},
           {}, {{"VALOR", "40"}});
    ContaBancaria(10, "10", 2023);
    DetalheContaBancaria(101, 10, "10", 1, "12345");
    Insere("RECEIT",
           {{"DB", 1},
            {"NLANC", 20},
            {"FICHA", 3},
            {"DTLAN", QDate(2023, 3, 12)},
            {"CONTA", "10"},
            {"CONTAD", 1},
            {"FICHADEDUZ", 50}},
           {}, {{"VAREC", "-8"}});
    const QString cabecalho = Reg({"10", "01", "02", "911125001", S("DEDUCAO DO IPTU", 100), "-000000040,00",
                                   "0000000008,00", "0000000008,00", "000001"});
    const QString conta = QStringLiteral("01") + "02" + "911125001" + "001" + "0012" + "000000012345" + "1" + "01";
    const QByteArray comContas = Arquivo({
        cabecalho,
        Reg({"11", conta, "0000000008,00", Brancos(104), "000002"}),
        Reg({"12", conta, "100000", "0000000008,00", Brancos(98), "000003"}),
        Trailer(152, 4),
    });
    const struct {
        bool linhaNaTabela;
        QByteArray rec2023;
    } casos[] = {{true, comContas}, {false, Arquivo({cabecalho, Trailer(152, 2)})}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.linhaNaTabela);
        Exec("DELETE FROM RECTAB WHERE CODRE = '9111250010'");
        if (c.linhaNaTabela)
            Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC, TIPO) VALUES (1, '9111250010', 'DEDUCAO IPTU', "
                 "'DEDUCAO IPTU', 'A')");
        auto g = Novo2023();
        ASSERT_TRUE(GeraMensal(*g, {"REC"}));
        EXPECT_EQ(Saida("REC0323.txt"), c.rec2023);
        auto g2024 = Novo2024();
        ASSERT_TRUE(GeraMensal(*g2024, {"REC"}));
        EXPECT_EQ(Saida("REC0323.txt"), comContas);
    }
}

// Law 45 authorised twice, on 20 December 2022 (10% of the budget) and on 10 February 2023 (20%); the
// month's decree names it under a date of its own (11 February). The supplementary credit's law is
// written once, with the authorising row of the exercise: its date and its share of the budget.
TEST_F(Mensal2023RegrasTest, AocDatesASupplementaryCreditsLawByItsAuthorisationOfTheExercise) {
    // a budget line of the city hall's unit 01 (program 0001, 04.122, action 2001, element 339039,
    // source 1 + 00), its budget of 5000 and the month's supplementation of 200 under decree 7
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONGRUPO, FONCODIGO, VINGRUPO, DOTAC, CREDITO) "
         "VALUES (1, 10, 10, 1, 'N', '01001', '0001', '04', '122', '2001', '3', '3', '90', '39', '1', '00', "
         "'100', 1000, 'OR')");
    Exec("INSERT INTO DESORC (DB, PK_DESORC, FICHA, DOTAC) VALUES (1, 1, 10, 5000)");
    Exec("INSERT INTO CADDECRETO (DB, DECRETO, DECRETONUM, DTLAN, LEI, DTLEI, TIPOMOV) VALUES (1, 1, '7', "
         "'2023-03-05', '45', '2023-02-11', 'S')");
    Exec("INSERT INTO AUTORCAM (DB, PK_AUTORCAM, LEI, DTLEI, AUTPERC) VALUES (1, 1, '45', '2022-12-20', 10)");
    Exec("INSERT INTO AUTORCAM (DB, PK_AUTORCAM, LEI, DTLEI, AUTPERC) VALUES (1, 2, '45', '2023-02-10', 20)");
    Exec("INSERT INTO DESALD (DB, NLANC, FICHA, DTLAN, VALOR, IE, DECRETO) VALUES (1, 1, 10, '2023-03-05', "
         "200, 3, 1)");

    auto g = Novo2023();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    EXPECT_EQ(Saida("AOC0323.txt"),
              Arquivo(QStringList{Reg({"10", kChave, "0000001000,00", "0000001200,00", Brancos(35), "000001"})} +
                      Alteracao1112("339039", "05032023", "01", "0000000200,00", "0000001000,00",
                                    "0000001200,00", 2) +
                      QStringList{
                          // law 45 of 2023 dated by its authorisation; 20% of the budget's 5000
                          Reg({"90", "004523", "10022023", "0000001000,00", Brancos(51), "000004"}),
                          Reg({"94", "000723", "05032023", "0000000200,00", "1", Brancos(50), "000005"}),
                          Trailer(78, 6),
                      }));
    EXPECT_TRUE(QFileInfo::exists(Pasta() + "SUP004523.DOC"));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();

    // 2024 dates the law by its authorisation of the exercise too
    auto g2024 = Novo2024();
    ASSERT_TRUE(GeraMensal(*g2024, {"AOC"}));
    EXPECT_EQ(Inicios("AOC0323.txt", "90", 29), QStringList{"90004523100220230000001000,00"});
}

// March under the action of kChave: sheet 10 (element 339039) and sheet 13 (element 449052), both of no
// dotation, their credit kinds stored in small letters ("or", "es"). Decree 1 (number 15, law 45)
// supplements sheet 10 by 50; decree 2 (number 16, law 46) opens 25 on sheet 13. The plan law 3 names
// decree 1 by its key; the plan law 4 names the number 16 of decree 2.
// The alterations' types read the credit kinds in any letter case; the laws and decrees compare them
// as stored, so neither law is a supplementary ("90") or special ("91") credit's and neither decree has
// a credit kind. A plan law's decree is the decree's key. The exercises 2022 and 2021 read them alike, and
// 2025, 2024 and 2026 the credit kinds.
TEST_F(Mensal2023RegrasTest, AocLawsAndDecreesReadTheCreditKindsAsStoredAndAPlanLawsDecreeByItsKey) {
    Ficha("10", "N", "3", "39", "0", "or");
    Ficha("13", "N", "4", "52", "0", "es");
    Exec("DELETE FROM PARAMORC");
    Exec("INSERT INTO PARAMORC (DB, LEI) VALUES (1, '5')");
    auto planos = [&] {
        Exec("DELETE FROM PPA_CADASTRO");
        Exec("INSERT INTO PPA_CADASTRO (DB, LEI, DTLEI, DECRETO, EXERCDECRETO) VALUES (1, '3', '2022-12-10', "
             "'1', '2023')");
        Exec("INSERT INTO PPA_CADASTRO (DB, LEI, DTLEI, DECRETO, EXERCDECRETO) VALUES (1, '4', '2022-12-11', "
             "'16', '2023')");
    };
    planos();
    Exec("INSERT INTO CADDECRETO (DB, DECRETO, DECRETONUM, DTLAN, LEI, DTLEI, TIPOMOV) VALUES (1, 1, '15', "
         "'2023-03-10', '45', '2023-02-10', 'S')");
    Exec("INSERT INTO CADDECRETO (DB, DECRETO, DECRETONUM, DTLAN, LEI, DTLEI, TIPOMOV) VALUES (1, 2, '16', "
         "'2023-03-12', '46', '2023-02-11', 'S')");
    Exec("INSERT INTO AUTORCAM (DB, PK_AUTORCAM, LEI, DTLEI, AUTPERC) VALUES (1, 1, '45', '2023-02-10', 0)");
    Exec("INSERT INTO DESALD (DB, NLANC, FICHA, DTLAN, VALOR, IE, DECRETO) VALUES (1, 1, 10, '2023-03-10', "
         "50, 3, 1)");
    Exec("INSERT INTO DESALD (DB, NLANC, FICHA, DTLAN, VALOR, IE, DECRETO) VALUES (1, 2, 13, '2023-03-12', "
         "25, 1, 2)");

    // 2025, 2024 and 2026 run last, without the plan laws (they find a plan law's decree otherwise): their
    // supplementary and special credits' laws and their decrees' credit kinds compare the lines' kinds as
    // stored too.
    std::vector<TAno> anos = LeisComo2023();
    const size_t comPlano = anos.size();
    for (const TAno &a : CreditoComo2025())
        anos.push_back(a);
    for (size_t i = 0; i < anos.size(); ++i) {
        const TAno &a = anos[i];
        SCOPED_TRACE(a.ano);
        if (i == comPlano)
            Exec("DELETE FROM PPA_CADASTRO");
        for (const char *doc : {"SUP004523.DOC", "ESP004623.DOC", "PPA000322.DOC"})
            QFile::remove(Pasta() + QLatin1String(doc));
        auto g = a.novo();
        ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
        QStringList atos;
        if (i < comPlano)
            atos << Reg({"93", "000322", "10122022", Brancos(64), "000006"});
        const int seq = 6 + int(atos.size());
        atos << Reg({"94", "001523", "10032023", "0000000050,00", "0", Brancos(50), N(seq, 6)})
             << Reg({"94", "001623", "12032023", "0000000025,00", "0", Brancos(50), N(seq + 1, 6)})
             << Trailer(78, seq + 2);
        EXPECT_EQ(Saida("AOC0323.txt"),
                  Arquivo(QStringList{Reg(
                              {"10", kChave, "0000000000,00", "0000000075,00", Brancos(35), "000001"})} +
                          // "or": an ordinary supplementation (type 1)
                          Alteracao1112("339039", "10032023", "01", "0000000050,00", "0000000000,00",
                                        "0000000050,00", 2) +
                          // "es": a special credit opened, its sheet not altered before (type 7)
                          Alteracao1112("449052", "12032023", "07", "0000000025,00", "0000000000,00",
                                        "0000000025,00", 4) +
                          atos));
        EXPECT_EQ(QFileInfo::exists(Pasta() + "PPA000322.DOC"), i < comPlano);
        for (const char *doc : {"SUP004523.DOC", "ESP004623.DOC", "PPA000422.DOC"})
            EXPECT_FALSE(QFileInfo::exists(Pasta() + QLatin1String(doc))) << doc;
        EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
    }

    // 2020 to 2018 compare the credit kinds of their laws and decrees exactly too (their alterations'
    // records follow each exercise's own types and are not looked at here): the plan law alone, its
    // number without its year's digits, and the two decrees without a credit kind.
    planos();
    AocDosAnosAte(2020, [&](const TAnoDaLei &a) {
        QStringList atos;
        for (const QString &r : Registros("AOC0323.txt", "9"))
            if (!r.startsWith(u"99"))
                atos << r.chopped(6);
        EXPECT_EQ(atos, QStringList({Reg({"93", "000003", "10122022", Brancos(64)}),
                                     Reg({"94", "001523", "10032023", "0000000050,00", "0", Brancos(50)}),
                                     Reg({"94", "001623", "12032023", "0000000025,00", "0", Brancos(50)})}));
    });
}

// March under the action of kChave, element 339039 and source 1 + 00: the budget sheet 10 (dotation
// 1000) and the extra-budget sheet 20 (dotation 200). Decree 1 (number 15) alters sheet 20 by 30 and then
// sheet 10 by 50. The action's balances are its budget sheets'; the balances around the alteration take
// the dotation and the earlier alterations of every sheet of its element (and source), the extra-budget
// one too; the decree sums its increases on every sheet.
TEST_F(Mensal2023RegrasTest, AocBalancesOfAnAlterationTakeEverySheetOfItsElement) {
    Ficha("10", "N", "3", "39", "1000", "OR");
    Ficha("20", "S", "3", "39", "200", "OR");
    Exec("INSERT INTO CADDECRETO (DB, DECRETO, DECRETONUM, DTLAN, LEI, DTLEI, TIPOMOV) VALUES (1, 1, '15', "
         "'2023-03-10', '45', '2023-02-10', 'S')");
    Exec("INSERT INTO DESALD (DB, NLANC, FICHA, DTLAN, VALOR, IE, DECRETO) VALUES (1, 1, 20, '2023-03-10', "
         "30, 3, 1)");
    Exec("INSERT INTO DESALD (DB, NLANC, FICHA, DTLAN, VALOR, IE, DECRETO) VALUES (1, 2, 10, '2023-03-10', "
         "50, 3, 1)");

    auto g = Novo2023();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    EXPECT_EQ(Saida("AOC0323.txt"),
              Arquivo(QStringList{Reg({"10", kChave, "0000001000,00", "0000001050,00", Brancos(35), "000001"})} +
                      // 1000 + 200 and the 30 numbered before it
                      Alteracao1112("339039", "10032023", "01", "0000000050,00", "0000001230,00",
                                    "0000001280,00", 2) +
                      QStringList{
                          Reg({"94", "001523", "10032023", "0000000080,00", "1", Brancos(50), "000004"}),
                          Trailer(78, 5),
                      }));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// A sheet of the action kChave flagged "n" (small letters), dotation 1000, supplemented by 50 in March
// under decree 1 (number 15): the flag is not the budgetary 'N', so the action has no records of its
// own; the decree is still reported by its alteration, without a credit kind (its only sheet is not
// budgetary).
TEST_F(Mensal2023RegrasTest, AocTellsABudgetarySheetByItsFlagNAsStored) {
    Ficha("10", "n", "3", "39", "1000", "OR");
    Exec("INSERT INTO CADDECRETO (DB, DECRETO, DECRETONUM, DTLAN, LEI, DTLEI, TIPOMOV) VALUES (1, 1, '15', "
         "'2023-03-10', '45', '2023-02-10', 'S')");
    Exec("INSERT INTO DESALD (DB, NLANC, FICHA, DTLAN, VALOR, IE, DECRETO) VALUES (1, 1, 10, '2023-03-10', "
         "50, 3, 1)");

    auto g = Novo2023();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    EXPECT_EQ(Saida("AOC0323.txt"),
              Arquivo({Reg({"94", "001523", "10032023", "0000000050,00", "0", Brancos(50), "000001"}),
                       Trailer(78, 2)}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// Under the action kChave and element 449052: sheet 10 of source 1 + 00 with a dotation of 1000, and
// sheet 11 of source 1 + 01, no dotation, opened by 25 on 12 March (kind 1) under decree 1. Sheet 11's
// credit kind tells the alteration's type in any letter case (special "07", extraordinary "11"); the
// new-source test leaves out the kinds "ES" and "EX" as stored only, so a kind in small letters brings the
// new source ("16") in before the alteration; in 2025, 2024 and 2026 too. 2020 and 2019 leave them out in
// any letter case, 2018 as stored.
TEST_F(Mensal2023RegrasTest, AocNewSourceTestReadsTheCreditKindAsStored) {
    Exec("INSERT INTO CADDECRETO (DB, DECRETO, DECRETONUM, DTLAN, LEI, DTLEI, TIPOMOV) VALUES (1, 1, '15', "
         "'2023-03-12', '45', '2023-02-10', 'S')");
    Exec("INSERT INTO DESALD (DB, NLANC, FICHA, DTLAN, VALOR, IE, DECRETO) VALUES (1, 1, 11, '2023-03-12', "
         "25, 1, 1)");
    // 2020 and 2019 leave out "ES" and "EX" in any letter case; 2018 compares the credit kinds exactly in
    // the types too, so a kind in small letters is neither special nor extraordinary there (no type)
    const struct {
        const char *credito;
        QStringList tipos, tipos2020e2019, tipos2018; // record and type of the alteration's records
    } casos[] = {
        {"ES", {"11|07", "12|07"}, {"11|07", "12|07"}, {"11|07", "12|07"}},
        {"es", {"11|16", "12|16", "11|07", "12|07"}, {"11|07", "12|07"}, {"11|16", "12|16", "11|00", "12|00"}},
        {"EX", {"11|11", "12|11"}, {"11|11", "12|11"}, {"11|11", "12|11"}},
        {"ex", {"11|16", "12|16", "11|11", "12|11"}, {"11|11", "12|11"}, {"11|16", "12|16", "11|00", "12|00"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.credito);
        Exec("DELETE FROM DESDIS");
        Ficha("10", "N", "4", "52", "1000", "OR");
        Ficha("11", "N", "4", "52", "0", c.credito);
        Exec("UPDATE DESDIS SET FONCODIGO = '01' WHERE FICHA = 11");
        struct TAnoTipos {
            int ano;
            std::function<std::unique_ptr<TDmArqs_2026>()> novo;
            const QStringList &tipos;
        };
        std::vector<TAnoTipos> anos;
        for (const auto &a : Com2023(CreditoComo2025()))
            anos.push_back({a.ano, a.novo, c.tipos});
        anos.push_back({2020, [&] { return std::make_unique<TDmArqs_2020>(Contexto()); }, c.tipos2020e2019});
        anos.push_back({2019, [&] { return std::make_unique<TDmArqs_2019>(Contexto()); }, c.tipos2020e2019});
        anos.push_back({2018, [&] { return std::make_unique<TDMArqs_2018>(Contexto()); }, c.tipos2018});
        for (const auto &a : anos) {
            SCOPED_TRACE(a.ano);
            auto g = a.novo();
            ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
            EXPECT_EQ(TiposDasAlteracoes(), a.tipos);
        }
    }
}

// Law 45 authorised three times (10 %, 20 %, 10 %), its decree supplementing an ordinary sheet in the
// month: the supplementary credit's law is one record per law, date and authorised value, 500,00 and
// 1000,00 (the two equal rows give one), in every exercise (2020 to 2018 select the distinct law, date
// and value of the authorising rows).
TEST_F(Mensal2023RegrasTest, AocWritesASupplementaryCreditsLawOncePerAuthorisedValue) {
    LeiAutorizadaTresVezes(3);
    UmaLeiPorValorEmCadaAno("90", "SUP");
}

// The same law under 2026's rule: its supplementary credit's law is one record per law and date, however
// many authorising rows it has.
TEST_F(Mensal2023RegrasTest, AocOf2026WritesASupplementaryCreditsLawOncePerLawAndDate) {
    LeiAutorizadaTresVezes(3);
    auto g = std::make_unique<TDmArqs_2026>(Contexto());
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    QStringList leis;
    for (const QString &r : Leis("90"))
        leis << r.left(16);
    EXPECT_EQ(leis, QStringList{"9000452310022023"});
    EXPECT_TRUE(QFileInfo::exists(Pasta() + "SUP004523.DOC"));
}

// The same law, marked as the reallocation law, its decree reallocating in the month (kind 9): the
// reallocation law is one record per law, date and authorised value too, 500,00 and 1000,00 (the two
// equal rows give one), in every exercise. 2023, 2025 and 2024 tell it by its decree's reallocation,
// 2022 to 2018 by its mark.
TEST_F(Mensal2023RegrasTest, AocWritesAReallocationLawOncePerAuthorisedValue) {
    LeiAutorizadaTresVezes(9);
    Exec("UPDATE AUTORCAM SET LEI_REMANEJAMENTO = 'S'");
    UmaLeiPorValorEmCadaAno("92", "REA");
}

// The law 172 of 15 April 2020, authorised without the reallocation mark, and a month with a reallocation
// (kind 9) under decree 7 of law 45: 2022 to 2020 take law 172 for a reallocation law as if it were
// marked, 2019 and 2018 only the marked authorising rows, so they have no record "92".
TEST_F(Mensal2023RegrasTest, AocTakesTheUnmarkedLaw172ForAReallocationLawFrom2020On) {
    LeiAutorizadaTresVezes(9);
    Exec("INSERT INTO AUTORCAM (DB, PK_AUTORCAM, LEI, DTLEI, AUTPERC) VALUES (1, 4, '172', '2020-04-15', 0)");
    AocDosAnosAte(2022, [&](const TAnoDaLei &a) {
        const QString lei = a.ano >= 2021 ? QStringLiteral("017220") : QStringLiteral("000172");
        EXPECT_EQ(Leis("92"), a.ano >= 2020 ? QStringList{"92" + lei + "150420200000000000,00"} : QStringList());
    });
}

// Decree 7 (law 45) moves the ordinary sheet 10: 200 added on 5 March (kind 3), 50 taken on 6 March (kind 1),
// 30 added on 3 April (kind 3) and 20 moved in on 2 February (kind 9). Decree 8 (law 46 of 1 March) opens
// 100 on 7 March on the special sheet 13 (no dotation, kind 3), takes 10 from it on 8 March and moves 40
// into it on 4 April (kind 9). In every exercise March's decree ("94") is worth its positive alterations of
// kinds 1 to 4 of any month, 230,00 and 100,00, and the special credits' law ("91") the decree's positive
// alterations on special sheets of any month and kind, 140,00.
TEST_F(Mensal2023RegrasTest, AocValuesADecreeAndItsSpecialCreditsLawByTheirPositiveAlterationsOfEveryMonth) {
    Ficha("10", "N", "3", "39", "1000", "OR");
    Ficha("13", "N", "4", "52", "0", "ES");
    Decreto(1, "7", "'2023-03-05'", "45", "2023-02-10");
    Decreto(2, "8", "'2023-03-07'", "46", "2023-03-01");
    Alteracao(1, 10, "2023-02-02", "20", 9, 1);
    Alteracao(2, 10, "2023-03-05", "200", 3, 1);
    Alteracao(3, 10, "2023-03-06", "-50", 1, 1);
    Alteracao(4, 13, "2023-03-07", "100", 3, 2);
    Alteracao(5, 13, "2023-03-08", "-10", 1, 2);
    Alteracao(6, 10, "2023-04-03", "30", 3, 1);
    Alteracao(7, 13, "2023-04-04", "40", 9, 2);
    AocDosAnosAte(2026, [&](const TAnoDaLei &) {
        // each act's date and value (and a decree's credit kind), without its number
        QStringList atos;
        for (const char *tipo : {"91", "94"})
            for (const QString &r : Registros("AOC0323.txt", tipo))
                atos << r.left(2) + u'|' + r.mid(8, 8) + u'|' + r.mid(16, 13) +
                            (r.startsWith(u"94") ? u'|' + r.mid(29, 1) : QString());
        atos.sort();
        EXPECT_EQ(atos, QStringList({"91|01032023|0000000140,00", "94|05032023|0000000230,00|1",
                                     "94|07032023|0000000100,00|2"}));
    });
}

// Law 46 opened its special credit on sheet 13 (no dotation, "ES") in February under decree 8 (100) and
// opens more in March under decree 9 (60): 2021 to 2026 report a special credits' law in its first month
// only, so March has no "91"; 2020 to 2018 report it in every month of its decrees, valued by the March
// decree's positive alterations on special sheets, 60,00.
TEST_F(Mensal2023RegrasTest, AocReportsASpecialCreditsLawAgainInALaterMonthOnlyUpTo2020) {
    Ficha("13", "N", "4", "52", "0", "ES");
    Decreto(1, "8", "'2023-02-06'", "46", "2023-01-20");
    Decreto(2, "9", "'2023-03-06'", "46", "2023-01-20");
    Alteracao(1, 13, "2023-02-06", "100", 3, 1);
    Alteracao(2, 13, "2023-03-06", "60", 3, 2);
    AocDosAnosAte(2026, [&](const TAnoDaLei &a) {
        QStringList leis;
        for (const QString &r : Registros("AOC0323.txt", "91"))
            leis << r.mid(8, 8 + 13);
        EXPECT_EQ(leis, a.ano <= 2020 ? QStringList{"200120230000000060,00"} : QStringList());
    });
}

// Decree 7 has no date of its own and supplements the ordinary sheet 10 by 200 in March: its record "94"
// takes for the year the seventh and eighth characters of its date written as a date field, "00000000",
// so its number is 0007 + 00, and its date is eight zeros, in every exercise.
TEST_F(Mensal2023RegrasTest, AocNumbersADecreeWithoutDateByTheZerosOfItsDateField) {
    Ficha("10", "N", "3", "39", "1000", "OR");
    Decreto(1, "7", "NULL", "45", "2023-02-10");
    Alteracao(1, 10, "2023-03-05", "200", 3, 1);
    AocDosAnosAte(2026, [&](const TAnoDaLei &) {
        EXPECT_EQ(Inicios("AOC0323.txt", "94", 29), QStringList{"94000700000000000000000200,00"});
    });
}

// A receipt of 50,00 on account 10 and its annulment of 20,00 on 12 March, the annulment keyed to the
// receipt's detail: its own account code 10, or 77 that names no account register. 2023 (as 2026) reports
// an annulled receipt only where its own account code has a register besides its detail's; 2025 (and
// 2024, whose AEX is 2025's) finds it by its detail alone.
TEST_F(Mensal2023RegrasTest, AexReportsAnAnnulledReceiptOnlyWithTheRegisterOfItsOwnAccountCode) {
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO, TIPO_TCE, SUBTIPO_TCE, "
         "SEQ_TCE) VALUES (1, 700, 1, 700, '01001', 'CAUCAO', '01', 1, '001')");
    Exec("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO) "
         "VALUES (1, 70, 70, 1, 'S', 700, '218810000')");
    ContaBancaria(10, "10", 2023);
    DetalheContaBancaria(101, 10, "10", 1, "12345");
    for (const auto &[nlanc, valor] : {std::pair{5, "50"}, std::pair{7, "-20"}})
        Insere("RECEIT",
               {{"DB", 1},
                {"NLANC", nlanc},
                {"FICHA", 70},
                {"DTLAN", QDate(2023, 3, 12)},
                {"CONTA", "10"},
                {"CONTAD", 1},
                {"FK_DESCON_DETALHE", 101}},
               {}, {{"VAREC", QLatin1String(valor)}});
    const QStringList completo{"10", "11", "12", "99"}, vazio{"99"};
    const struct {
        int ano;
        std::function<std::unique_ptr<TDmArqs_2026>()> novo;
        QStringList comConta, semRegistro;
    } casos[] = {
        {2023, [&] { return std::unique_ptr<TDmArqs_2026>(Novo2023()); }, completo, vazio},
        {2025, [&] { return std::make_unique<TDmArqs_2025>(Contexto()); }, completo, completo},
        {2024, [&] { return std::unique_ptr<TDmArqs_2026>(Novo2024()); }, completo, completo},
        {2026, [&] { return std::make_unique<TDmArqs_2026>(Contexto()); }, completo, vazio},
    };
    for (const char *conta : {"10", "77"}) {
        Exec(QStringLiteral("UPDATE RECEIT SET CONTA = '%1' WHERE NLANC = 7").arg(QLatin1String(conta)));
        for (const auto &c : casos) {
            SCOPED_TRACE(std::to_string(c.ano) + ", account " + conta);
            auto g = c.novo();
            ASSERT_TRUE(GeraMensal(*g, {"AEX"}));
            QStringList tipos;
            for (const QString &r : Linhas("AEX0323.txt"))
                tipos << r.left(2);
            EXPECT_EQ(tipos, QLatin1String(conta) == QLatin1String("10") ? c.comConta : c.semRegistro);
        }
    }
}

// AEX finds the account register of an annulment's detail by the detail's account code, as EXT does: the
// annulment of 20,00 on 12 March on account 10, whose detail is keyed to the register of account 11 (unit
// 01001), has its account and source records with the unit of account 10's own register (01002, court
// code 2).
TEST_F(Mensal2023RegrasTest, AexTakesTheRegisterOfTheDetailsAccountCode) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2)");
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO, TIPO_TCE, SUBTIPO_TCE, "
         "SEQ_TCE) VALUES (1, 700, 1, 700, '01001', 'CAUCAO', '01', 1, '001')");
    Exec("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO) "
         "VALUES (1, 70, 70, 1, 'S', 700, '218810000')");
    ContaBancaria(10, "10", 2023);
    ContaBancaria(11, "11", 2023, {{"CODLOCC", "01001"}, {"FK_TABUNIDADE", 1}});
    DetalheContaBancaria(101, 11, "10", 1, "12345");
    Insere("RECEIT",
           {{"DB", 1},
            {"NLANC", 7},
            {"FICHA", 70},
            {"DTLAN", QDate(2023, 3, 12)},
            {"CONTA", "10"},
            {"CONTAD", 1},
            {"FK_DESCON_DETALHE", 101}},
           {}, {{"VAREC", "-20"}});
    auto g = Novo2023();
    ASSERT_TRUE(GeraMensal(*g, {"AEX"}));
    QStringList tipos;
    for (const QString &r : Linhas("AEX0323.txt"))
        tipos << r.left(2);
    ASSERT_EQ(tipos, QStringList({"10", "11", "12", "99"}));
    // the bank account's unit after the annulment's organ, unit, category, type, subtype, split, number
    // and date
    for (const char *tipo : {"11", "12"})
        EXPECT_EQ(Registros("AEX0323.txt", QLatin1String(tipo)).value(0).mid(29, 2), "02") << tipo;
}

// A receipt of 50,00 on 12 March on the detail 1 of account code 10, or of 77, a detail whose key names
// the register of account 10 while no register has the code 77. 2026 reaches a detail's register by its
// key and its sources only where the receipt's own account code has a register too: with 77 the receipt
// has its "10" and its "11" and no "12". 2023 to 2025 reach the register by the detail's account code, so
// with 77 there is no movement at all. With 10 every exercise writes the three records.
TEST_F(Mensal2023RegrasTest, ExtWritesAReceiptsSourcesOnlyWithTheRegisterOfItsOwnAccountCode) {
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO, TIPO_TCE, SUBTIPO_TCE, "
         "SEQ_TCE) VALUES (1, 700, 1, 700, '01001', 'CAUCAO', '01', 1, '001')");
    Exec("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO) "
         "VALUES (1, 70, 70, 1, 'S', 700, '218810000')");
    ContaBancaria(10, "10", 2023);
    DetalheContaBancaria(101, 10, "10", 1, "12345");
    Insere("RECEIT",
           {{"DB", 1}, {"NLANC", 5}, {"FICHA", 70}, {"DTLAN", QDate(2023, 3, 12)}, {"CONTA", "10"}, {"CONTAD", 1}},
           {}, {{"VAREC", "50"}});
    const QStringList completo{"10", "11", "12", "99"};
    const struct {
        int ano;
        std::function<std::unique_ptr<TDmArqs_2026>()> novo;
        QStringList semRegistro;
    } casos[] = {
        {2023, [&] { return std::unique_ptr<TDmArqs_2026>(Novo2023()); }, {"99"}},
        {2024, [&] { return std::unique_ptr<TDmArqs_2026>(Novo2024()); }, {"99"}},
        {2025, [&] { return std::make_unique<TDmArqs_2025>(Contexto()); }, {"99"}},
        {2026, [&] { return std::make_unique<TDmArqs_2026>(Contexto()); }, {"10", "11", "99"}},
    };
    for (const char *conta : {"10", "77"}) {
        Exec(QStringLiteral("UPDATE DESCON_DETALHE SET CONTA = '%1'").arg(QLatin1String(conta)));
        Exec(QStringLiteral("UPDATE RECEIT SET CONTA = '%1'").arg(QLatin1String(conta)));
        for (const auto &c : casos) {
            SCOPED_TRACE(std::to_string(c.ano) + ", account " + conta);
            auto g = c.novo();
            ASSERT_TRUE(GeraMensal(*g, {"EXT"}));
            QStringList tipos;
            for (const QString &r : Linhas("EXT0323.txt"))
                tipos << r.left(2);
            EXPECT_EQ(tipos, QLatin1String(conta) == QLatin1String("10") ? completo : c.semRegistro);
        }
    }
}

// The numbers under which AEX reports the month's annulments on the extra-budgetary sheet 700 (account 10):
// an annulled receipt under the receipt it names (NLANC_ANULA), else under the receipt of the instalment
// that annuls its own (same commitment and sheet), else under its own entry; an annulled payment under the
// order that paid the instalment annulling its own, else under its own order sequence.
TEST_F(Mensal2023RegrasTest, AexNumbersAnAnnulmentByTheMovementItAnnuls) {
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO, TIPO_TCE, SUBTIPO_TCE, "
         "SEQ_TCE) VALUES (1, 700, 1, 700, '01001', 'CAUCAO', '01', 1, '001')");
    Exec("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO) "
         "VALUES (1, 70, 70, 1, 'S', 700, '218810000')");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO) "
         "VALUES (1, 71, 71, 1, 'S', 700, '218810000')");
    Exec("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, TPEM) "
         "VALUES (1, 800, 800, 71, 800, '2023-02-01', 'OR')");
    ContaBancaria(10, "10", 2023);
    DetalheContaBancaria(101, 10, "10", 1, "12345");
    auto receita = [&](int nlanc, const QDate &data, const char *valor, const QVariantMap &extra) {
        Insere("RECEIT",
               {{"DB", 1},
                {"NLANC", nlanc},
                {"FICHA", 70},
                {"DTLAN", data},
                {"CONTA", "10"},
                {"CONTAD", 1},
                {"FK_DESCON_DETALHE", 101}},
               extra, {{"VAREC", QLatin1String(valor)}});
    };
    auto parcela = [&](int pk, int numsub, const QVariant &numsuba) {
        Insere("DESSUB", {{"DB", 1}, {"PK_DESSUB", pk}, {"PKEMP", 800}, {"NUMSUB", numsub}, {"NUMSUBA", numsuba}});
    };
    // receipts: 11 names receipt 5; 12 (instalment 2) is annulled by instalment 3, received as entry 6 in
    // February; 13 has no link
    receita(5, QDate(2023, 2, 10), "10", {});
    receita(11, QDate(2023, 3, 12), "-10", {{"NLANC_ANULA", 5}});
    receita(6, QDate(2023, 2, 11), "20", {{"PKEMP", 800}, {"NUMSUB", 3}});
    receita(12, QDate(2023, 3, 12), "-20", {{"PKEMP", 800}, {"NUMSUB", 2}});
    parcela(1, 3, 2);
    receita(13, QDate(2023, 3, 12), "-30", {});
    // payments: sequence 44 (instalment 4) is annulled by instalment 5, paid by order 900 of sequence 33;
    // sequence 46 (instalment 6) has no link
    parcela(2, 4, QVariant(QMetaType(QMetaType::Int)));
    parcela(3, 5, 4);
    Exec("INSERT INTO SUBORD (DB, ORDPG, PKEMP, NUMSUB) VALUES (1, 900, 800, 5)");
    Exec("INSERT INTO ORDPAG (DB, PK_ORDPAG, ORDPG, ORDPGSEQ, EMPRESA, DTPAG) "
         "VALUES (1, 900, 900, 33, 1, '2023-02-15')");
    for (const auto &[pk, numsub, seq, valor] :
         {std::tuple{1, 4, 44, "-15"}, std::tuple{2, 6, 46, "-5"}})
        Insere("RATEIO_PAGAMENTO",
               {{"DB", 1},
                {"PK_RATEIO_PAGAMENTO", pk},
                {"ORDPG", 950 + pk},
                {"ORDPGSEQ", seq},
                {"EMPRESA", 1},
                {"PKEMP", 800},
                {"NUMSUB", numsub},
                {"DTLAN", QDate(2023, 3, 12)},
                {"CONTA", "10"},
                {"CONTAD", 1}},
               {}, {{"VALOR", QLatin1String(valor)}});
    auto g = Novo2023();
    ASSERT_TRUE(GeraMensal(*g, {"AEX"}));
    // category, number and value of each record "10"
    QStringList anuladas;
    for (const QString &r : Registros("AEX0323.txt", "10"))
        anuladas << r.mid(6, 1) + u'/' + r.mid(15, 6) + u'/' + r.mid(29, 13);
    anuladas.sort();
    EXPECT_EQ(anuladas, QStringList({"0/000005/0000000010,00", "0/000006/0000000020,00", "0/000013/0000000030,00",
                                     "1/000033/0000000015,00", "1/000046/0000000005,00"}));
}

// A commitment of element 39.01 without a contract, whose own court id is a blank and whose purchase
// order carries 12345: a blank id is no id, so the link takes the order's and asks for nothing (the
// blank one left the record without id and logged M.EMP00007).
TEST_F(Mensal2023RegrasTest, EmpTakesThePurchaseOrdersColareIdWhenTheCommitmentsOwnIsBlank) {
    Exec("INSERT INTO CADPED (DB, PK_CADPED, ID_CADPED, COD_TCE) VALUES (1, 1, 61, '12345')");
    EmpenhoDeMarco("39", "01", {{"LICIT", "OUTROS"}, {"ID_CADPED", 61}});
    const struct {
        int ano;
        std::function<std::unique_ptr<TDmArqs_2026>()> novo;
    } casos[] = {
        {2023, [&] { return std::unique_ptr<TDmArqs_2026>(Novo2023()); }},
        {2024, [&] { return std::unique_ptr<TDmArqs_2026>(Novo2024()); }},
        {2025, [&] { return std::make_unique<TDmArqs_2025>(Contexto()); }},
        {2026, [&] { return std::make_unique<TDmArqs_2026>(Contexto()); }},
    };
    for (const char *proprio : {" ", "", "777"}) {
        Exec(QStringLiteral("UPDATE DESPES SET COD_TCE = '%1'").arg(QLatin1String(proprio)));
        const QString id = QLatin1String(proprio) == QLatin1String("777") ? QStringLiteral("000000000000777")
                                                                          : QStringLiteral("000000000012345");
        for (const auto &c : casos) {
            SCOPED_TRACE(std::to_string(c.ano) + ", own id '" + proprio + "'");
            auto g = c.novo();
            ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
            const QStringList r13 = Registros("EMP0323.txt", "13");
            ASSERT_EQ(r13.size(), 1);
            // after the classification (33), unit, number, year, kind and value: the Colare id
            EXPECT_EQ(r13[0].mid(33 + 2 + 20 + 4 + 1 + 13, 15), id);
            for (const QString &l : Log(*g))
                EXPECT_FALSE(l.startsWith(QStringLiteral("M.EMP00007"))) << l.toStdString();
        }
    }
}

// A dispensation whose procurement's article names inciso II: the commitment's own legal basis counts
// whenever it is stored, an empty one too (code "00", no text); only a null one gives way to the
// article's inciso ("02" with its text).
TEST_F(Mensal2023RegrasTest, EmpTakesAStoredLegalBasisEvenEmptyAndTheArticlesIncisoOnlyWithoutOne) {
    Exec("INSERT INTO MODLIC (DB, PK_MODLIC, CODMOD, DESCMODLEI) VALUES (1, 1, 1, 'DISPENSA DE LICITACAO')");
    Exec("INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, CODMOD, ARTIGO_INCISO) VALUES (1, 1, 5, 1, "
         "'art. 24, inciso II')");
    Exec("INSERT INTO CADLICITACAO (DB, PK_CADLICITACAO, NLICITACAO, NUMLIC) VALUES (1, 1, 5, 5)");
    // element 36.07 is linked to no contract: the procurement form
    EmpenhoDeMarco("36", "07", {{"NUMLIC", 5}, {"PROC", "7"}});
    const QString inciso2 = TDmArqs_2026::TextoFundamentoLegal("02");
    const QString inciso4 = TDmArqs_2026::TextoFundamentoLegal("04");
    ASSERT_FALSE(inciso2.isEmpty());
    const struct {
        const char *sql, *codigo;
        QString texto;
    } casos[] = {{"NULL", "02", inciso2}, {"''", "00", QString()}, {"'4'", "04", inciso4}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.sql);
        Exec(QStringLiteral("UPDATE DESPES SET TIPO_FUNDMT = %1").arg(QLatin1String(c.sql)));
        auto g = Novo2023();
        ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
        const QStringList r10 = Registros("EMP0323.txt", "10");
        ASSERT_EQ(r10.size(), 1);
        // modality 10, then the legal-basis code and its text in both fields
        EXPECT_EQ(r10[0].mid(33, 2 + 2 + 213 + 282),
                  QStringLiteral("10") + QLatin1String(c.codigo) + S(c.texto.left(213), 213) +
                      S(c.texto.left(282), 282));
    }
}

// A non-competitive procurement without a legal basis of its own takes the code from the inciso its
// article names. 2023 reads the numeral whole wherever it stands ("inciso I da Lei" is I, "inciso IV" is
// no listed numeral, "inciso II, caput" is II); 2022 knows inciso I and II only at the end of the text,
// III anywhere, and else the head of the article; 2024 takes the longest listed numeral the text holds.
TEST_F(Mensal2023RegrasTest, EmpReadsANonCompetitiveProcurementsIncisoByEachExercisesRule) {
    Exec("INSERT INTO MODLIC (DB, PK_MODLIC, CODMOD, DESCMODLEI) VALUES (1, 1, 1, 'INEXIGIBILIDADE DE "
         "LICITACAO')");
    Exec("INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, CODMOD) VALUES (1, 1, 5, 1)");
    Exec("INSERT INTO CADLICITACAO (DB, PK_CADLICITACAO, NLICITACAO, NUMLIC) VALUES (1, 1, 5, 5)");
    // element 36.07 is linked to no contract: the procurement form
    EmpenhoDeMarco("36", "07", {{"NUMLIC", 5}, {"PROC", "7"}});
    const struct {
        const char *artigo;
        const char *codigo2023, *codigo2022, *codigo2024; // nullptr: not asked of that exercise
    } casos[] = {
        {"art. 25, inciso I da Lei 8.666/93", "71", "00", "71"},
        {"art. 25, inciso IV", "00", "00", nullptr},
        {"art. 25, inciso II, caput", "72", "79", nullptr},
        {"art. 25, inciso I", "71", "71", "71"},
    };
    for (const auto &c : casos) {
        Exec(QStringLiteral("UPDATE CADLIC SET ARTIGO_INCISO = '%1'").arg(QLatin1String(c.artigo)));
        const struct {
            int ano;
            const char *codigo;
            std::function<std::unique_ptr<TDmArqs_2026>()> novo;
        } anos[] = {
            {2023, c.codigo2023, [&] { return std::unique_ptr<TDmArqs_2026>(Novo2023()); }},
            {2022, c.codigo2022, [&] { return std::make_unique<TDmArqs_2022>(Contexto()); }},
            {2024, c.codigo2024, [&] { return std::unique_ptr<TDmArqs_2026>(Novo2024()); }},
        };
        for (const auto &a : anos) {
            if (!a.codigo)
                continue;
            SCOPED_TRACE(std::to_string(a.ano) + ", " + c.artigo);
            auto g = a.novo();
            ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
            const QStringList r10 = Registros("EMP0323.txt", "10");
            ASSERT_EQ(r10.size(), 1);
            // the texts of the non-competitive codes are alike in every exercise's table
            const QString codigo = QLatin1String(a.codigo);
            const QString texto = codigo == u"00" ? QString() : TDmArqs_2026::TextoFundamentoLegal(codigo);
            if (codigo != u"00") {
                ASSERT_FALSE(texto.isEmpty());
            }
            // modality 11, then the legal-basis code and its text in both fields
            EXPECT_EQ(r10[0].mid(33, 2 + 2 + 213 + 282),
                      QStringLiteral("11") + codigo + S(texto.left(213), 213) + S(texto.left(282), 282));
        }
    }
}

// Advance 1 (100,00, type AD) of element 30.01 under contract C1 (number 15 of 2023, unit 01001, an
// applicable legal basis), annulled by 40,00 on 15 March by a row that names the same contract. Only 2026
// and 2025 leave the advances out of the contract links: their EMP writes modality "15" in the
// procurement form and neither file has a record "13". 2024 down to 2019 link the advance to its contract
// in both files (EMP in the contract form); 2018's EMP has no contract records at all (the form with the
// advance's own procurement data, "00" for OUTROS), while its ANL links the annulment as 2019 does.
TEST_F(Mensal2023RegrasTest, EachExerciseLinksAnAdvanceAndItsAnnulmentToTheContractByItsOwnRule) {
    Exec("INSERT INTO CONTRATOS (DB, PK_CONTRATOS, CODIGO, CONTRATONUM, ANO, CODLOCO, SEQTCE, FUNDLEGAL, "
         "ASSUNTO) VALUES (1, 1, 'C1', '15', '2023', '01001', 777, 'LEI 8666', '05')");
    EmpenhoDeMarco("30", "01", {{"TPEM", "AD"}, {"CONTRATO", "C1"}, {"LICIT", "OUTROS"}});
    Insere("DESPES",
           {{"DB", 1},
            {"PK_DESPES", 2},
            {"PKEMP", 2},
            {"PKEMPA", 1},
            {"FICHA", 20},
            {"NEMPG", 2},
            {"DATAE", QDate(2023, 3, 15)},
            {"TPEM", "AN"},
            {"CATEGORIA", "3"},
            {"GRUPO", "3"},
            {"MODALIDADE", "90"},
            {"ELEMENTO", "30"},
            {"DESDOBRO", "01"},
            {"CODIF", 1},
            {"VINGRUPO", "100"},
            {"CONTRATO", "C1"},
            {"PRODU", "ANULACAO"}},
           {}, {{"VADEM", "-40"}});
    const struct {
        int ano;
        std::function<std::unique_ptr<TDmArqs_2026>()> novo;
        bool empVinculado, anlVinculado; // EMP and ANL link the advance to its contract
        const char *modalidade;          // field 10 of EMP's record "10"
    } anos[] = {
        {2026, [&] { return std::make_unique<TDmArqs_2026>(Contexto()); }, false, false, "15"},
        {2025, [&] { return std::make_unique<TDmArqs_2025>(Contexto()); }, false, false, "15"},
        {2024, [&] { return std::unique_ptr<TDmArqs_2026>(Novo2024()); }, true, true, "00"},
        {2023, [&] { return std::unique_ptr<TDmArqs_2026>(Novo2023()); }, true, true, "00"},
        {2022, [&] { return std::make_unique<TDmArqs_2022>(Contexto()); }, true, true, "00"},
        {2021, [&] { return std::make_unique<TDmArqs_2021>(Contexto()); }, true, true, "00"},
        {2020, [&] { return std::make_unique<TDmArqs_2020>(Contexto()); }, true, true, "00"},
        {2019, [&] { return std::make_unique<TDmArqs_2019>(Contexto()); }, true, true, "00"},
        {2018, [&] { return std::make_unique<TDMArqs_2018>(Contexto()); }, false, true, "00"},
    };
    auto tipos = [this](const QString &arquivo) {
        QStringList t;
        for (const QString &r : Registros(arquivo, QString()))
            t << r.left(2);
        return t;
    };
    const QString classificacao = QStringLiteral("0001") + "01" + "01" + "04" + "122" + "2001" + "33903001";
    for (const auto &a : anos) {
        SCOPED_TRACE(a.ano);
        auto g = a.novo();
        ASSERT_TRUE(GeraMensal(*g, {"EMP", "ANL"}));
        EXPECT_EQ(tipos("EMP0323.txt"), a.empVinculado ? QStringList({"10", "11", "13", "99"})
                                                        : QStringList({"10", "11", "99"}));
        EXPECT_EQ(Registros("EMP0323.txt", "10").value(0).mid(33, 2), QLatin1String(a.modalidade));
        EXPECT_EQ(tipos("ANL0323.txt"), a.anlVinculado ? QStringList({"10", "11", "13", "99"})
                                                        : QStringList({"10", "11", "99"}));
        // the annulled advance's number, the annulment's date and number 1, the contract's unit, number and
        // year, the annulled value
        if (a.anlVinculado) {
            EXPECT_EQ(Registros("ANL0323.txt", "13").value(0),
                      Reg({"13", classificacao, N(1, 6), "15032023", "001", "01", N(15, 20), "2023", "1",
                           "0000000040,00", Brancos(259), "000003"}));
        }
    }
}

// The person responsible for commitments from 1 July 2021 to 30 June 2024 signs March 2023's commitment:
// the mandate is told by its dates, not by its months and years apart (which would find no one from
// January to June of every year the mandate spans).
TEST_F(Mensal2023RegrasTest, EmpIsSignedByTheResponsibleWhoseMandateSpansTheMonth) {
    Responsavel(1, "1 - Gestor", "2021-07-01", "2024-06-30", {{"RESP_EMP", "S"}});
    EmpenhoDeMarco("36", "07", {{"LICIT", "OUTROS"}});
    auto g = Novo2023();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    const QStringList r10 = Registros("EMP0323.txt", "10");
    ASSERT_EQ(r10.size(), 1);
    EXPECT_EQ(r10[0].mid(979 - 6 - 15 - 35 - 11, 11 + 35), "00000000001" + S("PESSOA 1", 35));
}

// The source of a commitment's record "11": its sheet's group read as a number, the sheet's code (869 as
// "00") and the commitment's binding group, of which the six-digit field keeps the first six digits.
TEST_F(Mensal2023RegrasTest, EmpWritesTheFirstSixDigitsOfTheCommitmentsComposedSource) {
    EmpenhoDeMarco("30", "01", {{"LICIT", "OUTROS"}});
    const struct {
        const char *grupo, *codigo, *vinculo, *fonte;
    } casos[] = {{"1", "00", "100", "100100"},
                 {"1", "869", "100", "100100"},
                 {"01", "05", "100", "105100"},
                 {"1", "500", "100", "150010"},
                 {"12", "0500", "200", "120500"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.grupo) + "/" + c.codigo + "/" + c.vinculo);
        Exec("UPDATE DESDIS SET FONGRUPO = :G, FONCODIGO = :C WHERE FICHA = 20",
             {{"G", QLatin1String(c.grupo)}, {"C", QLatin1String(c.codigo)}});
        Exec("UPDATE DESPES SET VINGRUPO = :V WHERE PKEMP = 1", {{"V", QLatin1String(c.vinculo)}});
        auto g = Novo2023();
        ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
        const QStringList r11 = Registros("EMP0323.txt", "11");
        ASSERT_EQ(r11.size(), 1);
        EXPECT_EQ(r11[0].mid(33, 6 + 13), QLatin1String(c.fonte) + "0000000100,00");
    }
}

// Commitment 1 of 100,00 of 10 March without contract, court id or purchase order: every element the
// contracts cover links it to a record "13" whose Colare id is zeros, but the id is asked for
// (M.EMP00007) only on the fourteen elements that need it (30 to 40, 51, 52, 61, 62, not 43 nor 45, 36
// without its unfoldings 07, 45, 46 and 66, 39 without 36 and 66), and not when the commitment's
// annulments dated in the month take back its whole value. 36.07 and 39.36 are linked to nothing.
TEST_F(Mensal2023RegrasTest, EmpAsksForTheContractsColareIdOnlyOnTheElementsThatNeedItUnlessAnnulledInTheMonth) {
    EmpenhoDeMarco("39", "01", {{"LICIT", "OUTROS"}});
    const struct {
        const char *elemento, *desdobro;
        std::vector<std::pair<QDate, const char *>> anulacoes;
        bool registro13, pedeId;
    } casos[] = {
        {"39", "01", {}, true, true},
        {"39", "01", {{QDate(2023, 3, 20), "-100"}}, true, false},
        {"39", "01", {{QDate(2023, 3, 20), "-60"}, {QDate(2023, 3, 25), "-40"}}, true, false},
        {"39", "01", {{QDate(2023, 3, 20), "-40"}}, true, true},
        {"39", "01", {{QDate(2023, 4, 5), "-100"}}, true, true},
        {"51", "01", {}, true, true},
        {"30", "01", {}, true, true},
        {"43", "01", {}, true, false},
        {"45", "01", {}, true, false},
        {"36", "66", {}, true, false},
        {"36", "01", {}, true, true},
        {"39", "66", {}, false, false},
        {"36", "07", {}, false, false},
        {"39", "36", {}, false, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.elemento) + "." + c.desdobro + ", " + std::to_string(c.anulacoes.size()) +
                     " annulment(s)");
        Exec("DELETE FROM DESPES WHERE PKEMPA = 1");
        Exec(QStringLiteral("UPDATE DESPES SET ELEMENTO = '%1', DESDOBRO = '%2' WHERE PKEMP = 1")
                 .arg(QLatin1String(c.elemento), QLatin1String(c.desdobro)));
        int n = 1;
        for (const auto &[data, valor] : c.anulacoes) {
            ++n;
            Insere("DESPES",
                   {{"DB", 1},
                    {"PK_DESPES", n},
                    {"PKEMP", n},
                    {"PKEMPA", 1},
                    {"FICHA", 20},
                    {"NEMPG", 1},
                    {"DATAE", data},
                    {"TPEM", "OR"},
                    {"CATEGORIA", "3"},
                    {"GRUPO", "3"},
                    {"MODALIDADE", "90"},
                    {"ELEMENTO", QLatin1String(c.elemento)},
                    {"DESDOBRO", QLatin1String(c.desdobro)},
                    {"CODIF", 1}},
                   {}, {{"VADEM", QLatin1String(valor)}});
        }
        auto g = Novo2023();
        ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
        const QStringList r13 = Registros("EMP0323.txt", "13");
        ASSERT_EQ(r13.size(), c.registro13 ? 1 : 0);
        if (c.registro13) {
            EXPECT_EQ(r13[0].mid(33 + 2 + 20 + 4 + 1 + 13, 15), QString(15, u'0'));
        }
        QStringList pedidos;
        for (const QString &l : Log(*g))
            if (l.startsWith(QStringLiteral("M.EMP00007|")))
                pedidos << l;
        EXPECT_EQ(pedidos.size(), c.pedeId ? 1 : 0) << pedidos.join("\n").toStdString();
    }
}

// CTB's register check of a bank account without agency: an account of ledger group 3111 is not
// checked; one of another group, and one without ledger account, is (M.CTB.0001), ahead of every record.
TEST_F(Mensal2023RegrasTest, CtbChecksTheRegisterOfEveryAccountButThoseOfLedgerGroup3111) {
    ContaBancaria(10, "10", 2023, {{"AGENCIA_XML", QVariant(QMetaType(QMetaType::QString))}});
    DetalheContaBancaria(101, 10, "10", 1, "12345");
    const struct {
        const char *balco;
        int avisos;
    } casos[] = {{"NULL", 1}, {"'311110000'", 0}, {"'111110000'", 1}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.balco);
        Exec(QStringLiteral("UPDATE DESCON SET BALCO = %1").arg(QLatin1String(c.balco)));
        auto g = Novo2023();
        ASSERT_TRUE(GeraMensal(*g, {"CTB"}));
        const QStringList avisos = Log(*g).filter(QStringLiteral("M.CTB.0001"));
        ASSERT_EQ(avisos.size(), c.avisos) << Log(*g).join("\n").toStdString();
        if (c.avisos) {
            EXPECT_EQ(avisos[0], QStringLiteral("M.CTB.0001|E|CTB0323.txt|1|Campo \"Agência\" do ZUV não pode "
                                                "ser vazio para a Conta Bancária 10"));
        }
    }
}

// Two carried-over commitments (77 and 78), each cancelled in part on 10 March: each commitment numbers
// its cancellations of a date from 1 (2024 counts the cancellations of a date across the whole file).
TEST_F(Mensal2023RegrasTest, RspNumbersTheCancellationsOfEachCommitmentOnTheirOwn) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, BALCO) "
         "VALUES (1, 30, 30, 1, 'N', '01001', '321110000')");
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 1, 1, 'FORNECEDOR A', "
         "'12345678000190', '02')");
    for (const auto &[pkemp, nempg] : {std::pair{10, 77}, std::pair{20, 78}}) {
        RestoAPagar(pkemp, nempg, QDate(2022, 5, 20));
        CancelamentoResto(pkemp + 1, pkemp, QDate(2023, 3, 10), "-10");
    }
    auto numeros = [&](TDmArqs_2026 &g) {
        EXPECT_TRUE(GeraMensal(g, {"RSP"}));
        QStringList l;
        // commitment number, cancellation date and number of each record "11"
        for (const QString &r : Registros("RSP0323.txt", "11"))
            l << r.mid(48, 6) + u'/' + r.mid(112, 8) + u'/' + r.mid(120, 3);
        return l;
    };
    auto g = Novo2023();
    EXPECT_EQ(numeros(*g), QStringList({"000077/10032023/001", "000078/10032023/001"}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
    auto g2024 = Novo2024();
    EXPECT_EQ(numeros(*g2024), QStringList({"000077/10032023/001", "000078/10032023/002"}));
}

// A carried-over commitment (77, balance 100) whose former unit 09999 is not registered, paid 30,00 on
// 10 March: 2023 counts the month's payments only of a commitment whose former unit is registered, so its
// record "10" (unit 00 in its former allocation) has nothing paid; 2024 counts the payment.
TEST_F(Mensal2023RegrasTest, RspCountsThePaymentsOnlyOfACommitmentWhoseFormerUnitIsRegistered) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, BALCO) "
         "VALUES (1, 30, 30, 1, 'N', '01001', '321110000')");
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 1, 1, 'FORNECEDOR A', "
         "'12345678000190', '02')");
    RestoAPagar(10, 77, QDate(2022, 5, 20));
    Exec("UPDATE DESPES SET CODLO_ANT = '09999' WHERE PKEMP = 10");
    Rateio(1, 901, 1, 10, 1, QDate(2023, 3, 10), "30", 1);
    // the former allocation (program 0001, unit 00, 04.122.2001, 3.3.90.30.01), the number and the values
    auto pago = [&](TDmArqs_2026 &g) {
        EXPECT_TRUE(GeraMensal(g, {"RSP"}));
        const QStringList r = Registros("RSP0323.txt", "10");
        EXPECT_EQ(r.size(), 1);
        return r.value(0).mid(25, 29) + u'|' + r.value(0).mid(138, 13);
    };
    const QString empenho = QStringLiteral("0001") + "00" + "04" + "122" + "2001" + "33903001" + "000077";
    auto g = Novo2023();
    EXPECT_EQ(pago(*g), empenho + "|0000000000,00");
    auto g2024 = Novo2024();
    EXPECT_EQ(pago(*g2024), empenho + "|0000000030,00");
}

// The unit of a carried-over commitment's allocation of origin is the last two digits of its former
// unit's court code: commitment 77 of the former unit 01003 (court code 123), paid 30,00 on 10 March, has
// unit 23 in its record "10", not the code's first two digits.
TEST_F(Mensal2023RegrasTest, RspWritesTheLastTwoDigitsOfTheFormerUnitsCourtCode) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, BALCO) "
         "VALUES (1, 30, 30, 1, 'N', '01001', '321110000')");
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 1, 1, 'FORNECEDOR A', "
         "'12345678000190', '02')");
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (3, 1, '01', '001', '03', '01003', 'OBRAS', 123)");
    RestoAPagar(10, 77, QDate(2022, 5, 20));
    Exec("UPDATE DESPES SET CODLO_ANT = '01003' WHERE PKEMP = 10");
    Rateio(1, 901, 1, 10, 1, QDate(2023, 3, 10), "30", 1);
    auto g = Novo2023();
    ASSERT_TRUE(GeraMensal(*g, {"RSP"}));
    const QStringList r = Registros("RSP0323.txt", "10");
    ASSERT_EQ(r.size(), 1);
    // the former allocation (program 0001, unit 23, 04.122.2001, 3.3.90.30.01) and the number
    EXPECT_EQ(r[0].mid(25, 29), QStringLiteral("0001") + "23" + "04" + "122" + "2001" + "33903001" + "000077");
}

// EXT finds the account register of a movement's detail by the detail's account code: a receipt of
// 50,00 on account 10, whose detail has no key to its register or is keyed to the register of another
// account (11, of unit 01001), has its account and source records with the unit of account 10's own
// register (01002, court code 2).
TEST_F(Mensal2023RegrasTest, ExtTakesTheRegisterOfTheDetailsAccountCode) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2)");
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO, TIPO_TCE, SUBTIPO_TCE, "
         "SEQ_TCE) VALUES (1, 700, 1, 700, '01001', 'CAUCAO', '01', 1, '001')");
    Exec("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO) "
         "VALUES (1, 70, 70, 1, 'S', 700, '218810000')");
    ContaBancaria(10, "10", 2023);
    ContaBancaria(11, "11", 2023, {{"CODLOCC", "01001"}, {"FK_TABUNIDADE", 1}});
    DetalheContaBancaria(101, 10, "10", 1, "12345");
    Insere("RECEIT",
           {{"DB", 1}, {"NLANC", 5}, {"FICHA", 70}, {"DTLAN", QDate(2023, 3, 12)}, {"CONTA", "10"}, {"CONTAD", 1}},
           {}, {{"VAREC", "50"}});
    // organ 01, unit 01, receipt (0) of type 01, subtype 001, split 001, entry 000005
    const QString classe = QStringLiteral("01") + "01" + "0" + "01" + "001" + "001" + "000005";
    // the bank account's unit 02, bank 001, agency 0012, account 12345, digit 1, type 01
    const QString conta = QStringLiteral("02") + "001" + "0012" + "000000012345" + "1" + "01";
    for (const char *chave : {"NULL", "11"}) {
        SCOPED_TRACE(std::string("detail keyed to ") + chave);
        Exec(QStringLiteral("UPDATE DESCON_DETALHE SET FK_DESCON = %1").arg(QLatin1String(chave)));
        auto g = Novo2023();
        ASSERT_TRUE(GeraMensal(*g, {"EXT"}));
        EXPECT_EQ(Saida("EXT0323.txt"),
                  Arquivo({Reg({"10", classe, S("CAUCAO", 50), "0000000050,00", "000001"}),
                           Reg({"11", classe, conta, "0000000050,00", Brancos(26), "000002"}),
                           // source 1, 869 written 00, binding group 000
                           Reg({"12", classe, conta, "100000", "0000000050,00", Brancos(20), "000003"}),
                           Trailer(82, 4)}));
    }
}

// Work numbers repeat across entities: the city hall's work 8 (unit 01007) and the council's work 8 (unit
// 02001) each have a commitment of March, the city hall's on its sheet of unit 01002 (court code 2), the
// council's on its sheet of unit 02001 (court code 3). COB of the city hall writes its work once, under
// the unit of its own entity's commitment (organ 01, unit 02), never under the council's unit.
TEST_F(Mensal2023RegrasTest, CobGivesAWorkTheUnitsOfItsOwnEntitysCommitmentsOnly) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA MUNICIPAL', 2, 2)");
    const struct {
        int pk;
        const char *poder, *orgao, *unidade, *codlo, *nome;
        int codigo;
    } unidades[] = {{2, "01", "001", "02", "01002", "FAZENDA", 2},
                    {7, "01", "001", "07", "01007", "OBRAS", 7},
                    {30, "02", "001", "01", "02001", "PLENARIO", 3}};
    for (const auto &u : unidades)
        Exec(QStringLiteral("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, "
                            "CODAUDESP) VALUES (%1, 1, '%2', '%3', '%4', '%5', '%6', %7)")
                 .arg(u.pk)
                 .arg(QLatin1String(u.poder), QLatin1String(u.orgao), QLatin1String(u.unidade),
                      QLatin1String(u.codlo), QLatin1String(u.nome))
                 .arg(u.codigo));
    Exec("INSERT INTO CADFISCAL (DB, CODIGO, NOME, CPF) VALUES (1, 1, 'FISCAL UM', '111.222.333-44')");
    const struct {
        int empresa, sequencial, ficha;
        const char *codloObra, *codloFicha;
    } obras[] = {{1, 80, 21, "01007", "01002"}, {2, 81, 30, "02001", "02001"}};
    for (const auto &o : obras) {
        Exec(QStringLiteral("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO, "
                            "LAT_INICIAL, LONG_INICIAL, UNIDADE, QUANT, LOCALIZACAO, BAIRRO) VALUES (1, %1, 8, "
                            "'2023', %2, '%3', 'PONTE', -16.6869, -49.2643, '02 - METRO', 12.5, 'RIO VERDE', "
                            "'CENTRO')")
                 .arg(o.sequencial)
                 .arg(o.empresa)
                 .arg(QLatin1String(o.codloObra)));
        Insere("CADOBRAFISCAL",
               {{"DB", 1}, {"NUMOBRA", o.sequencial}, {"NUMFISCAL", 1}, {"DTFIM", QDate(2023, 12, 31)}});
        Insere("DESDIS", {{"DB", 1}, {"PK_DESDIS", o.ficha}, {"FICHA", o.ficha}, {"EMPRESA", o.empresa},
                          {"EXTRA", "N"}, {"CODLO", QLatin1String(o.codloFicha)}});
        Insere("DESPES", {{"DB", 1},
                          {"PK_DESPES", o.ficha},
                          {"PKEMP", o.ficha},
                          {"FICHA", o.ficha},
                          {"NEMPG", o.ficha},
                          {"DATAE", QDate(2023, 3, 10)},
                          {"TPEM", "OR"},
                          {"CODOBRA", 8}},
               {}, {{"VADEM", "100"}});
    }
    auto g = Novo2023();
    ASSERT_TRUE(GeraMensal(*g, {"COB"})) << Log(*g).join('\n').toStdString();
    QStringList obrasEscritas; // organ, unit, work number and year of each record "10"
    for (const QString &r : Registros("COB0323.txt", "10"))
        obrasEscritas << r.mid(2, 2) + u'/' + r.mid(4, 2) + u'/' + r.mid(6, 8);
    EXPECT_EQ(obrasEscritas, QStringList({"01/02/00082023"}));
}

// A work's units are the registered units of its entity's commitments of the month: the city hall's work 8
// (unit 01007) with a commitment on its sheet of unit 01002 and another on a sheet whose unit 01099 is not
// registered is written once, under unit 02; the unregistered unit gives it no record of its own unit.
TEST_F(Mensal2023RegrasTest, CobGivesAWorkNoRecordForACommitmentOnAnUnregisteredUnit) {
    for (const auto &[pk, unidade, codlo, codigo] :
         {std::tuple{2, "02", "01002", 2}, std::tuple{7, "07", "01007", 7}})
        Exec(QStringLiteral("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, "
                            "CODAUDESP) VALUES (%1, 1, '01', '001', '%2', '%3', 'UNIDADE', %4)")
                 .arg(pk)
                 .arg(QLatin1String(unidade), QLatin1String(codlo))
                 .arg(codigo));
    Exec("INSERT INTO CADFISCAL (DB, CODIGO, NOME, CPF) VALUES (1, 1, 'FISCAL UM', '111.222.333-44')");
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO, LAT_INICIAL, "
         "LONG_INICIAL, UNIDADE, QUANT, LOCALIZACAO, BAIRRO) VALUES (1, 80, 8, '2023', 1, '01007', 'PONTE', "
         "-16.6869, -49.2643, '02 - METRO', 12.5, 'RIO VERDE', 'CENTRO')");
    Insere("CADOBRAFISCAL", {{"DB", 1}, {"NUMOBRA", 80}, {"NUMFISCAL", 1}, {"DTFIM", QDate(2023, 12, 31)}});
    for (const auto &[ficha, codlo] : {std::pair{21, "01002"}, std::pair{22, "01099"}}) {
        Insere("DESDIS", {{"DB", 1}, {"PK_DESDIS", ficha}, {"FICHA", ficha}, {"EMPRESA", 1},
                          {"EXTRA", "N"}, {"CODLO", QLatin1String(codlo)}});
        Insere("DESPES", {{"DB", 1},
                          {"PK_DESPES", ficha},
                          {"PKEMP", ficha},
                          {"FICHA", ficha},
                          {"NEMPG", ficha},
                          {"DATAE", QDate(2023, 3, 10)},
                          {"TPEM", "OR"},
                          {"CODOBRA", 8}},
               {}, {{"VADEM", "100"}});
    }
    auto g = Novo2023();
    ASSERT_TRUE(GeraMensal(*g, {"COB"})) << Log(*g).join('\n').toStdString();
    QStringList obrasEscritas; // organ, unit, work number and year of each record "10"
    for (const QString &r : Registros("COB0323.txt", "10"))
        obrasEscritas << r.mid(2, 2) + u'/' + r.mid(4, 2) + u'/' + r.mid(6, 8);
    EXPECT_EQ(obrasEscritas, QStringList({"01/02/00082023"}));
}

// An entity of a type the court table does not map (TIPO 3) is typed by the first unit it uses; a unit is
// in use through a plan action of PPA_ACOES of the entity with the unit's power, organ and unit: unit 02
// (court type 5), which nothing else of the entity names, makes ORGAO's entity type "05".
TEST_F(Mensal2023RegrasTest, OrgaoTypesAnUnmappedEntityByAUnitWithAnActionOfPpaAcoes) {
    Exec("UPDATE TABEMPRESA SET TIPO = 3, NOME = 'AUTARQUIA' WHERE EMPRESA = 1");
    Exec("DELETE FROM DESDIS"); // the fixture's budget row would put unit 01 in use
    Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, CODTCE) "
         "VALUES (1, 2, '01', '001', '02', '01002', 'FAZENDA', 2, '5')");
    Insere("PPA_ACOES", {{"DB", 1},
                         {"CODACAO", 1},
                         {"EMPRESA", 1},
                         {"PODER", "01"},
                         {"ORGAO", "001"},
                         {"UNIDADE", "02"},
                         {"TIPO_LANC", "NV"}});
    Responsavel(1, QStringLiteral("1 - Gestor"), "2023-01-01", "2023-12-31");
    auto g = Novo2023();
    ASSERT_TRUE(GeraMensal(*g, {"ORGAO"})) << Log(*g).join('\n').toStdString();
    const QStringList l = Linhas("ORGAO.TXT");
    ASSERT_EQ(l.size(), 2);
    // the entity type after the organ, the manager's CPF, the period and the name
    EXPECT_EQ(l[0].mid(81, 2), "05");
}

// Two orders paid on 10 March: 45 (150,00) from the extra-budget sheet 40 and 46 (10,00) from the budget
// sheet 20 (flag "n" in small letters), both to creditor 1 (a company, CODTIP "02", with a foreign document
// too), each annulled by 5,00 on 20 March (installment 2 of its commitment annulling the paid installment
// 1, under an order 1045 or 1046 of its own). OPS and AOP of 2023 tell an extra-budget sheet and a foreign
// creditor by their flags 'S' as stored, a budget sheet by 'N' in any letter case: with both flags "s" in
// small letters, order 45 and its annulment are not in the files and the creditor is a company ("1", its
// CNPJ); with "S" order 45 is an extra-budget one ("9") and the creditor foreign ("3", its foreign
// document).
TEST_F(Mensal2023RegrasTest, OpsAndAopTellAnExtraBudgetSheetAndAForeignCreditorByTheirFlagsAsStored) {
    OrdensDeFichaExtraEOrcamentaria();
    for (const int pk : {45, 46})
        AnulacaoDaOrdem(pk);
    const struct {
        const char *flag;
        QStringList ordens; // (annulled) order number, its type, the creditor's type and document of each "10"
    } casos[] = {
        {"s", {"000046|2|1|12345678000190"}},
        {"S", {"000045|9|3|00000000098765", "000046|2|3|00000000098765"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.flag);
        Exec(QStringLiteral("UPDATE DESDIS SET EXTRA = '%1' WHERE FICHA = 40").arg(QLatin1String(c.flag)));
        Exec(QStringLiteral("UPDATE DESFOR SET ESTRANGEIRO = '%1'").arg(QLatin1String(c.flag)));
        auto g = Novo2023();
        ASSERT_TRUE(GeraMensal(*g, {"OPS", "AOP"}));
        EXPECT_EQ(Ordens("OPS0323.txt", 60, 140), c.ordens);
        // AOP: the order's type after its number, date and annulment number; the creditor's after its name
        EXPECT_EQ(Ordens("AOP0323.txt", 71, 164), c.ordens);
    }
}

// The creditor's type of the orders 45 and 46 and of their annulments, foreign flag off: "2" for a person
// (CODTIP "01"), "1" for a company ("02"), and "0" for any other kind or none, whose type is empty.
TEST_F(Mensal2023RegrasTest, OpsAndAopWriteAnEmptyCreditorTypeAsZero) {
    OrdensDeFichaExtraEOrcamentaria();
    for (const int pk : {45, 46})
        AnulacaoDaOrdem(pk);
    Exec("UPDATE DESFOR SET ESTRANGEIRO = 'N'");
    const struct {
        QVariant codtip;
        const char *tipo;
    } casos[] = {{"01", "2"}, {"02", "1"}, {"03", "0"}, {QVariant(QMetaType(QMetaType::QString)), "0"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.codtip.toString().toStdString());
        Exec("UPDATE DESFOR SET CODTIP = :T", {{"T", c.codtip}});
        auto g = Novo2023();
        ASSERT_TRUE(GeraMensal(*g, {"OPS", "AOP"}));
        // the order's type and the creditor's in each file's "10", as in the test above
        for (const auto &[arquivo, tipoOP, tipoCredor] :
             {std::tuple{"OPS0323.txt", 60, 140}, std::tuple{"AOP0323.txt", 71, 164}}) {
            const QStringList ordens = Ordens(QLatin1String(arquivo), tipoOP, tipoCredor);
            ASSERT_EQ(ordens.size(), 2) << arquivo;
            for (const QString &o : ordens)
                EXPECT_EQ(o.section(u'|', 2, 2), QLatin1String(c.tipo)) << arquivo;
        }
    }
}

// The person responsible for payments of an order is the first of its entity flagged RESP_PAG 'S' as
// stored whose mandate covers the month: one flagged 's' in small letters is nobody, so both orders of
// March carry person 6, not person 5 who comes first.
TEST_F(Mensal2023RegrasTest, OpsTakesThePersonResponsibleForPaymentsByTheFlagSAsStored) {
    OrdensDeFichaExtraEOrcamentaria();
    Responsavel(5, QStringLiteral("2 - Tesoureiro"), "2023-01-01", "2023-12-31", {{"RESP_PAG", "s"}});
    Responsavel(6, QStringLiteral("2 - Tesoureiro"), "2023-01-01", "2023-12-31", {{"RESP_PAG", "S"}});
    auto g = Novo2023();
    ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
    const QStringList ordens = Registros("OPS0323.txt", "10");
    ASSERT_EQ(ordens.size(), 2);
    // fields 20 and 21 of record "10", after its first 355 characters
    for (const QString &r : ordens)
        EXPECT_EQ(r.mid(355, 61), QStringLiteral("00000000006") + S("PESSOA 6", 50));
}

// The document text of a payment only tells a payment by discount (one naming DESCON) from the others: a
// payment or an annulment without text is an ordinary one, so OPS writes the same records for the
// orders 945 (extra-budget) and 946, and AOP for the annulment of 946, whether their rows carry a text or
// none: each bank document with its source.
TEST_F(Mensal2023RegrasTest, OpsAndAopReportTheDocumentsOfAPaymentWithoutDocumentText) {
    OrdensDeFichaExtraEOrcamentaria();
    AnulacaoDaOrdem(46);
    const struct {
        const char *arquivo;
        QStringList tipos; // the record types of the file
    } casos[] = {
        {"OPS0323.txt", {"10", "12", "13", "10", "12", "13", "99"}},
        {"AOP0323.txt", {"10", "12", "13", "99"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.arquivo);
        const QString codigo = QLatin1String(c.arquivo).left(3);
        QStringList comTexto;
        for (const bool semTexto : {false, true}) {
            SCOPED_TRACE(semTexto ? "without text" : "with a text");
            if (semTexto)
                Exec("UPDATE RATEIO_PAGAMENTO SET CHEQN = NULL");
            auto g = Novo2023();
            ASSERT_TRUE(GeraMensal(*g, {codigo}));
            const QStringList l = Linhas(QLatin1String(c.arquivo));
            QStringList tipos;
            for (const QString &r : l)
                tipos << r.left(2);
            EXPECT_EQ(tipos, c.tipos);
            if (semTexto)
                EXPECT_EQ(l, comTexto);
            else
                comTexto = l;
        }
        Exec("UPDATE RATEIO_PAGAMENTO SET CHEQN = CAST(PKEMP AS VARCHAR(20))");
    }
}

// The annulment by order 1045 of 5,00 of the extra-budget order 945 is written alike whether its rows
// carry a document text or none: its record "10", then its bank document and the document's source. An
// extra-budget annulment without text is no annulment by discount either, as a budget one is not.
TEST_F(Mensal2023RegrasTest, AopReportsTheDocumentsOfAnExtraBudgetAnnulmentWithoutDocumentText) {
    OrdensDeFichaExtraEOrcamentaria();
    AnulacaoDaOrdem(45);
    QStringList comTexto;
    for (const bool semTexto : {false, true}) {
        SCOPED_TRACE(semTexto ? "without text" : "with a text");
        if (semTexto)
            Exec("UPDATE RATEIO_PAGAMENTO SET CHEQN = NULL");
        auto g = Novo2023();
        ASSERT_TRUE(GeraMensal(*g, {"AOP"}));
        const QStringList l = Linhas("AOP0323.txt");
        QStringList tipos;
        for (const QString &r : l)
            tipos << r.left(2);
        EXPECT_EQ(tipos, QStringList({"10", "12", "13", "99"}));
        if (semTexto)
            EXPECT_EQ(l, comTexto);
        else
            comTexto = l;
    }
}

// The extra-budget sheet 40 without ledger account (BALCO null) is no sheet of the carried-over ledger
// (3211...): the extra-budget order 945 and its annulment by order 1045 are written as they are when the
// sheet's account is 211100, each with its bank document and source, the order's value whole; a test on
// the missing account that left them out would drop a payment the bank accounts show.
TEST_F(Mensal2023RegrasTest, OpsAndAopWriteAnExtraBudgetPaymentOfASheetWithoutLedgerAccount) {
    OrdensDeFichaExtraEOrcamentaria();
    AnulacaoDaOrdem(45);
    Exec("DELETE FROM RATEIO_PAGAMENTO WHERE PKEMP = 46");
    const struct {
        const char *arquivo;
        QStringList tipos;
    } casos[] = {{"OPS0323.txt", {"10", "12", "13", "99"}}, {"AOP0323.txt", {"10", "12", "13", "99"}}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.arquivo);
        QStringList comConta;
        for (const bool semConta : {false, true}) {
            SCOPED_TRACE(semConta ? "without ledger account" : "with ledger account 211100");
            Exec(semConta ? "UPDATE DESDIS SET BALCO = NULL WHERE FICHA = 40"
                          : "UPDATE DESDIS SET BALCO = '211100' WHERE FICHA = 40");
            auto g = Novo2023();
            ASSERT_TRUE(GeraMensal(*g, {QLatin1String(c.arquivo).left(3)}));
            const QStringList l = Linhas(QLatin1String(c.arquivo));
            QStringList tipos;
            for (const QString &r : l)
                tipos << r.left(2);
            EXPECT_EQ(tipos, c.tipos);
            if (semConta)
                EXPECT_EQ(l, comConta);
            else
                comConta = l;
        }
    }
}

// Order 946 pays, and order 1046 annuls, commitment 46 of an earlier exercise (program 0005, function 10,
// subfunction 301, action 2010, element 3.3.90.39.99 of unit 01001) on budget sheet 20 of the ledger of
// carried-over commitments: the payment and its annulment are one carried over (type 3, the earlier
// classification), each written once with its bank document and source, not again as a budget one.
TEST_F(Mensal2023RegrasTest, OpsAndAopWriteAPaymentOfACarriedOverCommitmentOnABudgetSheetOnce) {
    OrdensDeFichaExtraEOrcamentaria();
    AnulacaoDaOrdem(46);
    Exec("UPDATE DESDIS SET BALCO = '321110000' WHERE FICHA = 20");
    Exec("UPDATE DESPES SET CFPRO_ANT = '10.301.0005.2010', CATEC_ANT = '3.3.90.39.99', CODLO_ANT = '01001' "
         "WHERE PKEMP = 46");
    const QString resto = QStringLiteral("0005") + "01" + "01" + "10" + "301" + "2010" + "33903999" +
                          Zeros(21) + "000046" + "000046";
    const struct {
        const char *arquivo;
        int tipoOP;        // where the order's type stands in its record "10"
        QStringList tipos; // record types, with the classification, commitment, order and type of each "10"
    } casos[] = {
        {"OPS0323.txt", 60, {"10 9", "12", "13", "10 " + resto + " 3", "12", "13", "99"}},
        {"AOP0323.txt", 71, {"10 " + resto + " 3", "12", "13", "99"}},
    };
    auto g = Novo2023();
    ASSERT_TRUE(GeraMensal(*g, {"OPS", "AOP"}));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.arquivo);
        QStringList tipos;
        for (const QString &r : Linhas(QLatin1String(c.arquivo))) {
            QString t = r.left(2);
            if (t == u"10")
                t +=
                    (r.mid(54, 6) == u"000046" ? u' ' + r.mid(2, 58) : QString()) + u' ' + r.mid(c.tipoOP, 1);
            tipos << t;
        }
        EXPECT_EQ(tipos, c.tipos);
    }
}

// The same payment and annulment on budget sheet 20 of the carried-over ledger, flagged "N" in capitals so
// that every exercise reads it as a budget sheet too: each exercise writes the order and its annulment
// once, as carried over (OPS type 3; AOP type 3, or 2 where an annulment of a carried-over commitment is
// typed as a budget one), each record "10" with its own bank document and source, never a second
// record "10" of type 2 nor its documents twice. The extra-budget order 45 stands before it. 2018 hangs
// an annulment's documents under its settlements, and there are none here.
TEST_F(Mensal2023RegrasTest, EveryExerciseWritesAPaymentOfACarriedOverCommitmentOnABudgetSheetOnce) {
    OrdensDeFichaExtraEOrcamentaria();
    AnulacaoDaOrdem(46);
    Exec("UPDATE DESDIS SET EXTRA = 'N', BALCO = '321110000' WHERE FICHA = 20");
    Exec("UPDATE DESPES SET CFPRO_ANT = '10.301.0005.2010', CATEC_ANT = '3.3.90.39.99', CODLO_ANT = '01001' "
         "WHERE PKEMP = 46");
    // record types, each "10" with its order number and type
    auto tipos = [&](const QString &arquivo, int tipoOP) {
        QStringList t;
        for (const QString &r : Linhas(arquivo))
            t << (r.startsWith(u"10") ? QStringLiteral("10 ") + r.mid(54, 6) + u' ' + r.mid(tipoOP, 1)
                                      : r.left(2));
        return t;
    };
    const QStringList ops{"10 000045 9", "12", "13", "10 000046 3", "12", "13", "99"};
    const QStringList aop3{"10 000046 3", "12", "13", "99"}, aop2{"10 000046 2", "12", "13", "99"};
    const struct {
        int ano;
        std::function<std::unique_ptr<TDmArqs_2026>()> novo;
        QStringList aop;
    } casos[] = {
        {2018, [&] { return std::make_unique<TDMArqs_2018>(Contexto()); }, {"10 000046 2", "99"}},
        {2019, [&] { return std::make_unique<TDmArqs_2019>(Contexto()); }, aop2},
        {2020, [&] { return std::make_unique<TDmArqs_2020>(Contexto()); }, aop2},
        {2021, [&] { return std::make_unique<TDmArqs_2021>(Contexto()); }, aop2},
        {2022, [&] { return std::make_unique<TDmArqs_2022>(Contexto()); }, aop3},
        {2023, [&] { return std::unique_ptr<TDmArqs_2026>(Novo2023()); }, aop3},
        {2024, [&] { return std::unique_ptr<TDmArqs_2026>(Novo2024()); }, aop3},
        {2025, [&] { return std::make_unique<TDmArqs_2025>(Contexto()); }, aop3},
        {2026, [&] { return std::make_unique<TDmArqs_2026>(Contexto()); }, aop3},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ano);
        auto g = c.novo();
        ASSERT_TRUE(GeraMensal(*g, {"OPS", "AOP"}));
        EXPECT_EQ(tipos("OPS0323.txt", 60), ops);
        EXPECT_EQ(tipos("AOP0323.txt", 71), c.aop);
    }
}

// The extra-budget account 700 of unit 01002 (court unit 2), whose movements EXT reports under that
// unit, has no ledger account (BALCO null): it is no account of the carried-over ledger (3211...) nor a
// transfer between entities (3237...), so UOC lists its unit as it does when the account is 211100.
TEST_F(Mensal2023RegrasTest, UocListsTheUnitOfAnExtraBudgetAccountWithoutLedgerAccount) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2)");
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO) VALUES (1, 700, 1, 700, '01002', "
         "'CAUCAO')");
    QStringList comConta;
    for (const bool semConta : {false, true}) {
        SCOPED_TRACE(semConta ? "without ledger account" : "with ledger account 211100");
        Exec(semConta ? "UPDATE EXTRA SET BALCO = NULL" : "UPDATE EXTRA SET BALCO = '211100'");
        auto g = Novo2023();
        ASSERT_TRUE(GeraMensal(*g, {"UOC"}));
        const QStringList unidades = Registros("UOC0323.txt", "10");
        QStringList daFazenda;
        for (const QString &r : unidades)
            if (r.mid(2, 4) == u"0102")
                daFazenda << r.mid(6, 50).trimmed();
        EXPECT_EQ(daFazenda, QStringList({"FAZENDA"}));
        if (semConta)
            EXPECT_EQ(unidades, comConta);
        else
            comConta = unidades;
    }
}

// The manager with an empty area code, the accountant with both parts and the internal control without
// number: ORGAO and UOC concatenate the two parts, so a null one gives none and an empty one adds nothing
// (2024 writes none without both filled).
TEST_F(Mensal2023RegrasTest, OrgaoAndUocWriteNoTelephoneOfAPersonWithoutItsAreaCodeOrNumber) {
    Exec("UPDATE DESDIS SET CODLO = '01001'"); // the budget unit UOC lists
    ResponsaveisDeFonesIncompletos(2023);
    Exec("UPDATE RESPONSAVEIS SET DDDFONE = '' WHERE CODIGO = 1");
    const struct {
        bool de2023;
        QString orgao;
        QStringList uoc;
    } casos[] = {{true, "10:0032221234", {"11:0032221234", "12:6232225678", "13:0000000000"}},
                 {false, "10:0000000000", {"11:0000000000", "12:6232225678", "13:0000000000"}}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.de2023 ? "2023" : "2024");
        std::unique_ptr<TDmArqs_2026> g;
        if (c.de2023)
            g = Novo2023();
        else
            g = Novo2024();
        ASSERT_TRUE(GeraMensal(*g, {"ORGAO", "UOC"}));
        EXPECT_EQ(FonesDosResponsaveis("ORGAO.TXT"), QStringList({c.orgao}));
        EXPECT_EQ(FonesDosResponsaveis("UOC0323.txt"), c.uoc);
    }
}

// The manager's postal code and telephone keep their digits alone, with zeros on the left, in ORGAO and in
// UOC's record "11" alike (the register's columns hold no more digits than the fields).
TEST_F(Mensal2023RegrasTest, OrgaoAndUocKeepTheDigitsOfThePostalCodeAndTelephoneInTheirWidths) {
    Exec("UPDATE DESDIS SET CODLO = '01001'"); // the budget unit UOC lists
    Responsavel(1, "1 - Gestor", "2023-01-01", "2023-12-31");
    const struct {
        const char *cep, *ddd, *fone, *cepEscrito, *foneEscrito;
    } casos[] = {
        {"74000000", "62", "32221234", "74000000", "6232221234"},
        {"74000-00", "62", "3222-123", "07400000", "0623222123"},
        {"74.000-0", "6", "9 876", "00740000", "0000069876"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.cep);
        Exec("UPDATE RESPONSAVEIS SET CEP = :C, DDDFONE = :D, FONE = :F",
             {{"C", QLatin1String(c.cep)}, {"D", QLatin1String(c.ddd)}, {"F", QLatin1String(c.fone)}});
        auto g = Novo2023();
        ASSERT_TRUE(GeraMensal(*g, {"ORGAO", "UOC"}));
        const QString esperado = QLatin1String(c.cepEscrito) + QLatin1String(c.foneEscrito);
        const QStringList orgao = Registros("ORGAO.TXT", "10");
        ASSERT_EQ(orgao.size(), 1);
        EXPECT_EQ(orgao[0].mid(289, 18), esperado);
        const QStringList uoc = Registros("UOC0323.txt", "11");
        ASSERT_FALSE(uoc.isEmpty());
        for (const QString &r : uoc)
            EXPECT_EQ(r.mid(226, 18), esperado);
    }
}

// The manager's street "RUA A" with the house number stored " 12": the street and number are the street,
// the comma and the number as stored, so 2023 writes "RUA A, 12" in ORGAO and in UOC's record "11"
// (2024 and 2026 write the number without its blank, "RUA A,12").
TEST_F(Mensal2023RegrasTest, OrgaoAndUocWriteTheHouseNumberAsStoredAfterTheComma) {
    Exec("UPDATE DESDIS SET CODLO = '01001'"); // the budget unit UOC lists
    Responsavel(1, "1 - Gestor", "2023-01-01", "2023-12-31", {{"ENDERECO", "RUA A"}, {"NUMERO", " 12"}});
    const struct {
        int ano;
        std::function<std::unique_ptr<TDmArqs_2026>()> novo;
        QString logradouro;
    } casos[] = {
        {2023, [&] { return std::unique_ptr<TDmArqs_2026>(Novo2023()); }, "RUA A, 12"},
        {2024, [&] { return std::unique_ptr<TDmArqs_2026>(Novo2024()); }, "RUA A, 12"},
        {2026, [&] { return std::make_unique<TDmArqs_2026>(Contexto()); }, "RUA A, 12"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ano);
        auto g = c.novo();
        ASSERT_TRUE(GeraMensal(*g, {"ORGAO", "UOC"}));
        const QString campo = c.logradouro.leftJustified(50);
        EXPECT_EQ(Linhas("ORGAO.TXT").value(0).mid(197, 50), campo);
        const QStringList uoc = Inicios("UOC0323.txt", "11", 184);
        ASSERT_EQ(uoc.size(), 1);
        EXPECT_EQ(uoc[0].mid(134, 50), campo);
    }
}

// A deposit line and a transfer line of each side, every flag stored "s" in small letters, with a
// receipt, a payment, a transfer received and a transfer paid in March and an annulment of the receipt
// and of the payment. Each exercise tells an extra-budgetary line by its own rule: 2022, 2024 and 2025
// read every flag in any letter case; 2023 only the receipts' in EXT, every other flag (transfers
// received, payments, transfers paid, both annulments) as stored; 2026 the revenue lines' in any letter
// case (receipts, transfers received and the receipts' annulments), the expense lines' as stored; 2019
// to 2021 every flag in any letter case, 2018 every flag as stored.
TEST_F(Mensal2023RegrasTest, EachExerciseTellsAnExtraBudgetLineFlaggedInSmallLettersByItsOwnRule) {
    LinhasExtraEmMinusculas(2023);
    // the category and number of each record "10"
    auto movimentos = [&](const QString &arquivo) {
        QStringList l;
        for (const QString &r : Registros(arquivo, "10"))
            l << r.mid(6, 1) + u'/' + r.mid(15, 6);
        l.sort();
        return l;
    };
    const QStringList extTodos{"0/000005", "0/000006", "1/000081", "1/000083"};
    const QStringList aexTodos{"0/000007", "1/000082"};
    const struct {
        int ano;
        std::function<std::unique_ptr<TDmArqs_2026>()> novo;
        QStringList ext, aex;
    } casos[] = {
        {2018, [&] { return std::make_unique<TDMArqs_2018>(Contexto()); }, {}, {}},
        {2019, [&] { return std::make_unique<TDmArqs_2019>(Contexto()); }, extTodos, aexTodos},
        {2020, [&] { return std::make_unique<TDmArqs_2020>(Contexto()); }, extTodos, aexTodos},
        {2021, [&] { return std::make_unique<TDmArqs_2021>(Contexto()); }, extTodos, aexTodos},
        {2022, [&] { return std::make_unique<TDmArqs_2022>(Contexto()); }, extTodos, aexTodos},
        {2023, [&] { return std::unique_ptr<TDmArqs_2026>(Novo2023()); }, {"0/000005"}, {}},
        {2024, [&] { return std::unique_ptr<TDmArqs_2026>(Novo2024()); }, extTodos, aexTodos},
        {2025, [&] { return std::make_unique<TDmArqs_2025>(Contexto()); }, extTodos, aexTodos},
        {2026, [&] { return std::make_unique<TDmArqs_2026>(Contexto()); }, {"0/000005", "0/000006"},
         {"0/000007"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ano);
        auto g = c.novo();
        ASSERT_TRUE(GeraMensal(*g, {"EXT", "AEX"}));
        EXPECT_EQ(movimentos("EXT0323.txt"), c.ext);
        EXPECT_EQ(movimentos("AEX0323.txt"), c.aex);
    }
}

// Under the action kChave and element 339039: sheet 11 of source 1 + 01, no dotation, supplemented by
// 100 on 5 March under decree 1; beside it an extra-budget sheet 20 and, in some cases, the budget sheet
// 10 of source 1 + 00 with a dotation. Every exercise asks whether the alteration brings a new source in
// ("16") of every sheet of its element, budgetary or not: a sheet of its source with a dotation, or an
// earlier alteration under another decree on a sheet of its source with none, says it does not; a sheet
// of another source is what 2021 to 2026 also ask for (2018 to 2020 do not ask for one).
TEST_F(Mensal2023RegrasTest, EachExerciseTellsANewSourceByEverySheetOfItsElement) {
    const struct {
        const char *caso;
        const char *fonteExtra, *dotacExtra; // the extra-budget sheet 20
        bool orcamentariaDeOutraFonte;       // the budget sheet 10 (source 1 + 00, dotation 1000)
        bool alteradaAntesNaExtra;           // sheet 20 supplemented by 10 on 1 March under decree 2
        bool inclui;
    } casos[] = {
        {"an extra-budget sheet of its source with a dotation", "01", "300", true, false, false},
        {"an extra-budget sheet the only one of another source", "00", "1000", false, false, true},
        {"an extra-budget sheet of its source altered earlier", "01", "0", true, true, false},
    };
    const struct {
        int ano;
        std::function<std::unique_ptr<TDmArqs_2026>()> novo;
    } anos[] = {
        {2018, [&] { return std::make_unique<TDMArqs_2018>(Contexto()); }},
        {2019, [&] { return std::make_unique<TDmArqs_2019>(Contexto()); }},
        {2020, [&] { return std::make_unique<TDmArqs_2020>(Contexto()); }},
        {2021, [&] { return std::make_unique<TDmArqs_2021>(Contexto()); }},
        {2022, [&] { return std::make_unique<TDmArqs_2022>(Contexto()); }},
        {2023, [&] { return std::unique_ptr<TDmArqs_2026>(Novo2023()); }},
        {2024, [&] { return std::unique_ptr<TDmArqs_2026>(Novo2024()); }},
        {2025, [&] { return std::make_unique<TDmArqs_2025>(Contexto()); }},
        {2026, [&] { return std::make_unique<TDmArqs_2026>(Contexto()); }},
    };
    auto ficha = [&](int numero, const char *extra, const char *fonte, const char *dotac) {
        Exec(QStringLiteral("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, "
                            "SUBFUNCAO, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONGRUPO, FONCODIGO, "
                            "VINGRUPO, DOTAC, CREDITO) VALUES (1, %1, %1, 1, '%2', '01001', '0001', '04', '122', "
                            "'2001', '3', '3', '90', '39', '1', '%3', '100', %4, 'OR')")
                 .arg(numero)
                 .arg(QLatin1String(extra), QLatin1String(fonte), QLatin1String(dotac)));
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Exec("DELETE FROM DESALD");
        Exec("DELETE FROM DESDIS");
        Exec("DELETE FROM CADDECRETO");
        if (c.orcamentariaDeOutraFonte)
            ficha(10, "N", "00", "1000");
        ficha(11, "N", "01", "0");
        ficha(20, "S", c.fonteExtra, c.dotacExtra);
        Exec("INSERT INTO CADDECRETO (DB, DECRETO, DECRETONUM, DTLAN, LEI, DTLEI, TIPOMOV) VALUES (1, 1, '7', "
             "'2023-03-05', '12', '2023-02-10', 'S')");
        Exec("INSERT INTO CADDECRETO (DB, DECRETO, DECRETONUM, DTLAN, LEI, DTLEI, TIPOMOV) VALUES (1, 2, '6', "
             "'2023-03-01', '12', '2023-02-10', 'S')");
        if (c.alteradaAntesNaExtra)
            Exec("INSERT INTO DESALD (DB, NLANC, FICHA, DTLAN, VALOR, IE, DECRETO) VALUES (1, 2, 20, "
                 "'2023-03-01', 10, 3, 2)");
        Exec("INSERT INTO DESALD (DB, NLANC, FICHA, DTLAN, VALOR, IE, DECRETO) VALUES (1, 5, 11, '2023-03-05', "
             "100, 3, 1)");
        for (const auto &a : anos) {
            SCOPED_TRACE(a.ano);
            auto g = a.novo();
            ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
            QStringList tipos; // record and type of the alteration's records
            for (const QString &r : Registros("AOC0323.txt", "1"))
                if (r.startsWith(u"11") || r.startsWith(u"12"))
                    tipos << r.left(2) + u'|' + r.mid(36, 2);
            EXPECT_EQ(tipos, c.inclui ? QStringList({"11|16", "12|16", "11|01", "12|01"})
                                      : QStringList({"11|01", "12|01"}));
        }
    }
}

// Three sheets of no dotation under the action kChave, each supplemented by 10 on 5 March under decree 1
// (kind 3): the credit kind of sheet 10 is 'OR', of sheet 11 null and of sheet 12 blank. The type of the
// alteration takes a sheet without a credit kind for an ordinary one (type 01): 2025 (and 2024, whose
// types are 2025's) one whose kind is null or empty, a blank kind being empty; 2023, 2026, 2022 and 2021
// only one whose kind is null, so their blank one has no type (00); 2020 to 2018 neither.
TEST_F(Mensal2023RegrasTest, EachExerciseTypesTheAlterationOfASheetOfABlankCreditKindByItsOwnRule) {
    for (const auto &[ficha, elemento, credito] :
         {std::tuple{10, "39", QVariant("OR")}, std::tuple{11, "30", QVariant()}, std::tuple{12, "36", QVariant("  ")}}) {
        Exec(QStringLiteral("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, "
                            "SUBFUNCAO, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONGRUPO, FONCODIGO, "
                            "VINGRUPO, DOTAC, CREDITO) VALUES (1, %1, %1, 1, 'N', '01001', '0001', '04', '122', "
                            "'2001', '3', '3', '90', '%2', '1', '00', '100', 0, :CRED)")
                 .arg(ficha)
                 .arg(QLatin1String(elemento)),
             {{"CRED", credito}});
        Exec(QStringLiteral("INSERT INTO DESALD (DB, NLANC, FICHA, DTLAN, VALOR, IE, DECRETO) VALUES (1, %1, %1, "
                            "'2023-03-05', 10, 3, 1)")
                 .arg(ficha));
    }
    Exec("INSERT INTO CADDECRETO (DB, DECRETO, DECRETONUM, DTLAN, LEI, DTLEI, TIPOMOV) VALUES (1, 1, '7', "
         "'2023-03-05', '12', '2023-02-10', 'S')");
    const struct {
        int ano;
        std::function<std::unique_ptr<TDmArqs_2026>()> novo;
        QStringList tipos; // element and type of each "11", in the order of the alterations
    } casos[] = {
        {2023, [&] { return std::unique_ptr<TDmArqs_2026>(Novo2023()); }, {"339039|01", "339030|01", "339036|00"}},
        {2024, [&] { return std::make_unique<TDmArqs_2024>(Contexto()); }, {"339039|01", "339030|01", "339036|01"}},
        {2025, [&] { return std::make_unique<TDmArqs_2025>(Contexto()); }, {"339039|01", "339030|01", "339036|01"}},
        {2026, [&] { return std::make_unique<TDmArqs_2026>(Contexto()); }, {"339039|01", "339030|01", "339036|00"}},
        {2022, [&] { return std::make_unique<TDmArqs_2022>(Contexto()); }, {"339039|01", "339030|01", "339036|00"}},
        {2021, [&] { return std::make_unique<TDmArqs_2021>(Contexto()); }, {"339039|01", "339030|01", "339036|00"}},
        // an ordinary sheet only by its kind "OR": null and blank have no type; the sheets of kind "OR"
        // and blank (neither "ES" nor "EX") bring their source in ("16") before the alteration, the null
        // one does not (2018 writes the element of its modality "00")
        {2020, [&] { return std::make_unique<TDmArqs_2020>(Contexto()); },
         {"339039|16", "339039|01", "339030|00", "339036|16", "339036|00"}},
        {2019, [&] { return std::make_unique<TDmArqs_2019>(Contexto()); },
         {"339039|16", "339039|01", "339030|00", "339036|16", "339036|00"}},
        {2018, [&] { return std::make_unique<TDMArqs_2018>(Contexto()); },
         {"339000|16", "339000|01", "339000|00", "339000|16", "339000|00"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ano);
        auto g = c.novo();
        ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
        QStringList tipos;
        for (const QString &r : Registros("AOC0323.txt", "11"))
            tipos << r.mid(19, 6) + u'|' + r.mid(36, 2);
        EXPECT_EQ(tipos, c.tipos);
    }
}

// Two carried-over commitments of number 123 and one classification paid on 10 March by order 46:
// commitment 123 (600,00, cheque 77) of the former unit 09009, which the register no longer holds (the
// renaming table names 01001 as its former code), and commitment 124 (400,00, cheque 78) of the former
// unit 01001. The first is written under unit 00 and told by M.OPS.0001 (the renaming table gives it no
// unit), and each order record takes the documents of its own unit alone: an empty unit asks for the
// documents without unit.
TEST_F(Mensal2023RegrasTest, OpsWritesACarriedOverPaymentOfAnUnregisteredFormerUnitWithoutUnitAndItsOwnDocuments) {
    Exec("INSERT INTO VERSAO (DB, NROSCRIPT) VALUES (1, 19000)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, BALCO) "
         "VALUES (1, 30, 30, 1, 'N', '01001', '321110000')");
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 1, 1, 'FORNECEDOR A', "
         "'12345678000190', '02')");
    Exec("INSERT INTO TABUNIDADE_ANT (DB, CODLO_ATUAL, CODLO_ANT) VALUES (1, '09009', '01001')");
    ContaBancaria(10, "10", 2023);
    DetalheContaBancaria(101, 10, "10", 1, "12345");
    RestoAPagar(123, 123, QDate(2022, 5, 2));
    RestoAPagar(124, 123, QDate(2022, 5, 3));
    Exec("UPDATE DESPES SET CODLO_ANT = '09009' WHERE PKEMP = 123");
    Ordem(901, 46, QDate(2023, 3, 10), "RESTOS");
    for (const auto &[pk, pkemp, valor, cheque] : {std::tuple{1, 123, "600", 77}, std::tuple{2, 124, "400", 78}}) {
        Rateio(pk, 901, 46, pkemp, 1, QDate(2023, 3, 10), valor, cheque);
        Exec(QStringLiteral("INSERT INTO CHEQORD (DB, CHEQORD, VALOR) VALUES (1, %1, %2)")
                 .arg(cheque)
                 .arg(QLatin1String(valor)));
    }
    Exec("UPDATE RATEIO_PAGAMENTO SET NEMPG = 123");
    auto g = Novo2023();
    ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
    // each record "10" by its unit and value, with the documents of the records "12" under it
    QStringList ordens;
    for (const QString &r : Linhas("OPS0323.txt")) {
        if (r.startsWith(u"10")) {
            // program 0001, organ 01, then the unit; the commitment, the order and the kind 3
            EXPECT_EQ(r.mid(2, 6) + r.mid(10, 38 + 12 + 1),
                      QStringLiteral("000101") + "04" + "122" + "2001" + "33903001" + Zeros(21) + "000123" +
                          "000046" + "3");
            ordens << r.mid(8, 2) + u'|' + r.mid(2 + 46 + 12 + 1 + 8 + 8, 13);
        } else if (r.startsWith(u"12") && !ordens.isEmpty())
            ordens.last() += u'|' + r.mid(84, 15);
    }
    ordens.sort();
    EXPECT_EQ(ordens, QStringList({"00|0000000600,00|" + N(77, 15), "01|0000000400,00|" + N(78, 15)}));
    QStringList codigos;
    for (const QString &e : Log(*g))
        codigos << e.section(u'|', 0, 0);
    EXPECT_EQ(codigos, QStringList({"M.OPS.0001"}));
}

// The documents of an annulment are the positive payments of the annulled installment on the annulment's
// account, whatever their document text: installment 1 of commitment 46 paid on 10 March by cheques 77
// (text "77", 600,00) and 78 (text "78", 400,00) on account 10, its payment annulled by 300,00 on 20 March
// by a row of text "77": both payments are documents of the annulment.
TEST_F(Mensal2023RegrasTest, AopTakesForAnAnnulmentEveryPaymentOfTheInstallmentOnItsAccountWhateverItsText) {
    Exec("INSERT INTO VERSAO (DB, NROSCRIPT) VALUES (1, 19000)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV) VALUES (1, 20, 20, 1, 'N', '01001', '0001', '04', '122', '2001')");
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 1, 1, 'FORNECEDOR A', "
         "'12345678000190', '02')");
    ContaBancaria(10, "10", 2023);
    DetalheContaBancaria(101, 10, "10", 1, "12345");
    EmpenhoDeMaterial(46, 20);
    Ordem(946, 46, QDate(2023, 3, 10), "ORDEM");
    Exec("INSERT INTO DESSUB (DB, PK_DESSUB, PKEMP, NUMSUB, VADEM) VALUES (1, 461, 46, 1, 1000)");
    Exec("INSERT INTO DESSUB (DB, PK_DESSUB, PKEMP, NUMSUB, NUMSUBA, VADEM) VALUES (1, 462, 46, 2, 1, -300)");
    Exec("INSERT INTO SUBORD (DB, ORDPG, PKEMP, NUMSUB) VALUES (1, 946, 46, 1)");
    for (const auto &[pk, valor, cheque] : {std::tuple{46, "600", 77}, std::tuple{47, "400", 78}}) {
        Rateio(pk, 946, 46, 46, 1, QDate(2023, 3, 10), valor, cheque);
        Exec(QStringLiteral("INSERT INTO CHEQORD (DB, CHEQORD, VALOR) VALUES (1, %1, %2)")
                 .arg(cheque)
                 .arg(QLatin1String(valor)));
    }
    Ordem(1046, 146, QDate(2023, 3, 20), "ANULACAO");
    Rateio(146, 1046, 146, 46, 2, QDate(2023, 3, 20), "-300", 77);
    auto g = Novo2023();
    ASSERT_TRUE(GeraMensal(*g, {"AOP"}));
    QStringList documentos;
    for (const QString &r : Registros("AOP0323.txt", "12"))
        documentos << r.mid(2 + 46 + 6 + 6 + 8 + 3 + 2 + 3 + 4 + 12 + 1 + 2, 15);
    documentos.sort();
    EXPECT_EQ(documentos, QStringList({N(77, 15), N(78, 15)}));
}

// An extra-budget annulment stores its number on the installments its order paid to the commitments of
// its own commitment type: extra-budget commitment 3001 (type OR) and the budget advance 3004 (type AD),
// paid by order 950 on 5 March and annulled on 25 March by rows of the same value and document text:
// the number goes to 3001's installment, not to the advance's (and an advance's own annulment stores
// none).
TEST_F(Mensal2023RegrasTest, AopStoresAnExtraBudgetNumberOnlyOnTheCommitmentsOfItsOwnType) {
    Exec("INSERT INTO VERSAO (DB, NROSCRIPT) VALUES (1, 19000)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV) VALUES (1, 20, 20, 1, 'N', '01001', '0001', '04', '122', '2001')");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO) "
         "VALUES (1, 40, 40, 1, 'S', 700, '211100')");
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO, SUBTIPO_TCE) "
         "VALUES (1, 700, 1, 700, '01001', 'CAUCAO', 1)");
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 1, 1, 'FORNECEDOR A', "
         "'12345678000190', '02')");
    ContaBancaria(10, "10", 2023);
    DetalheContaBancaria(101, 10, "10", 1, "12345");
    Ordem(950, 60, QDate(2023, 3, 5), "RETENCOES");
    for (const auto &[pkemp, ficha] : {std::pair{3001, 40}, std::pair{3004, 20}}) {
        EmpenhoDeMaterial(pkemp, ficha);
        Exec(QStringLiteral("INSERT INTO DESSUB (DB, PK_DESSUB, PKEMP, NUMSUB, VADEM) VALUES (1, %1, %1, 1, 10)")
                 .arg(pkemp));
        Exec(QStringLiteral("INSERT INTO DESSUB (DB, PK_DESSUB, PKEMP, NUMSUB, NUMSUBA, VADEM) VALUES (1, %1, %2, "
                            "2, 1, -10)")
                 .arg(pkemp + 3000)
                 .arg(pkemp));
        Exec(QStringLiteral("INSERT INTO SUBORD (DB, ORDPG, PKEMP, NUMSUB) VALUES (1, 950, %1, 1)").arg(pkemp));
        Rateio(pkemp, 950, 60, pkemp, 1, QDate(2023, 3, 5), "10", 90);
        Rateio(pkemp + 3000, 950, 61, pkemp, 2, QDate(2023, 3, 25), "-10", 91);
    }
    Exec("UPDATE DESPES SET TPEM = 'AD' WHERE PKEMP = 3004");
    Exec("INSERT INTO CHEQORD (DB, CHEQORD, VALOR) VALUES (1, 90, 20)");
    Exec("INSERT INTO CHEQORD (DB, CHEQORD, VALOR) VALUES (1, 91, -20)");
    auto g = Novo2023();
    ASSERT_TRUE(GeraMensal(*g, {"AOP"}));
    QStringList numeros;
    conn->ForEachRow(
        "SELECT PKEMP, ORDPGTCE FROM SUBORD WHERE ORDPG = 950 ORDER BY PKEMP", {}, [](const QList<TDbColumn> &) {},
        [&](QVector<QVariant> &r) {
            numeros << r[0].toString() + u'=' + (r[1].isNull() ? QStringLiteral("null") : r[1].toString());
        });
    EXPECT_EQ(numeros, QStringList({"3001=1", "3004=null"}));
}

// An advance (type AD) takes its modality from its procurement texts as any commitment: an advance of the
// word "PREGAO" is of the modality 13.
TEST_F(Mensal2023RegrasTest, EmpGivesAnAdvanceTheModalityOfItsProcurementTexts) {
    EmpenhoDeMarco("14", "01", {{"TPEM", "AD"}, {"LICIT", "PREGAO"}});
    auto g = Novo2023();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    const QStringList r = Registros("EMP0323.txt", "10");
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].mid(27, 6) + u'|' + r[0].mid(33, 2), "000001|13");
}

// A reallocation (kind 9) is typed by its decree's movement: under a decree of transpositions ('T') it
// is "15" when it adds and "09" when it takes away; under any other decree (movement 'R' or 'S' too)
// "13" when it adds and "14" when it takes away.
TEST_F(Mensal2023RegrasTest, AocTypesAReallocationByItsDecreesTranspositionMovementAlone) {
    Ficha("10", "N", "3", "39", "1000", "OR");
    Decreto(1, "7", "'2023-03-05'", "12", "2023-02-10");
    Alteracao(1, 10, "2023-03-05", "70", 9, 1);
    const struct {
        const char *movimento, *valor, *tipo;
    } casos[] = {{"T", "70", "15"}, {"T", "-70", "09"}, {"R", "70", "13"}, {"R", "-70", "14"}, {"S", "70", "13"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.movimento) + " " + c.valor);
        Exec(QStringLiteral("UPDATE CADDECRETO SET TIPOMOV = '%1'").arg(QLatin1String(c.movimento)));
        Exec(QStringLiteral("UPDATE DESALD SET VALOR = %1").arg(QLatin1String(c.valor)));
        auto g = Novo2023();
        ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
        QStringList tipos; // the type of each "11" and "12"
        for (const char *registro : {"11", "12"})
            for (const QString &r : Registros("AOC0323.txt", QLatin1String(registro)))
                tipos << r.mid(36, 2);
        EXPECT_EQ(tipos, QStringList({QLatin1String(c.tipo), QLatin1String(c.tipo)}));
    }
}

// A dispensation's own legal basis of three digits (300, a code of the newer procurement law, which the
// table of texts of 2023 does not hold) is written by its first two characters with blank texts.
TEST_F(Mensal2023RegrasTest, EmpWritesALegalBasisOfTheNewerLawWithBlankTexts) {
    InsereDispensaInciso2([this](const QString &t, const QVariantMap &v) { Insere(t, v); });
    EmpenhoDeMarco("14", "01", {{"LICIT", "DISPENSA"}, {"NUMLIC", 1}, {"PROC", "15"}, {"TIPO_FUNDMT", "300"}});
    auto g = Novo2023();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    const QStringList r = Registros("EMP0323.txt", "10");
    ASSERT_EQ(r.size(), 1);
    // the modality, the legal-basis code, then its texts in two lengths
    EXPECT_EQ(r[0].mid(33, 4), "1030");
    EXPECT_EQ(r[0].mid(37, 213 + 282), Brancos(213 + 282));
}

// The accounts of the month are the details not closed before its last day that moved up to it, whatever
// the date their account was registered: account 10, registered on 1 April, with 40,00 in on 10 March, has
// its record "10" and its source's "11" in March.
TEST_F(Mensal2023RegrasTest, CtbListsAnAccountThatMovedInTheMonthWhateverItsRegistrationDate) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, CODTCE) "
         "VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2, '01')");
    ContaBancaria(10, "10", 2023, {{"DTLAN", QDate(2023, 4, 1)}});
    DetalheContaBancaria(101, 10, "10", 1, "12345", {{"FONCODIGO", "00"}});
    MovimentoBanco(1, 101, QDate(2023, 3, 10), "40", "0");
    auto g = Novo2023();
    ASSERT_TRUE(Gera(*g, {"CTB"}));
    QStringList tipos;
    for (const QString &l : Linhas("CTB0323.txt"))
        tipos << l.left(2);
    EXPECT_EQ(tipos, QStringList({"10", "11", "90", "91", "99"}));
}

// Every movement of a detail up to the month counts in its source's figures, one of no amount too: the
// only movement of account 10 (detail 101), empty, on 10 March, under the account and sub-account codes
// that carry the balance brought forward ("Saldo de Balanco" of 1 January on account 20's detail), gives
// account 10 its source record as account 20 has its own.
TEST_F(Mensal2023RegrasTest, CtbCountsAnEmptyMovementBesideTheBalanceBroughtForwardInItsSource) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, CODTCE) "
         "VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2, '01')");
    ContaBancaria(10, "10", 2023);
    DetalheContaBancaria(101, 10, "10", 1, "12345", {{"FONCODIGO", "00"}});
    ContaBancaria(20, "20", 2023);
    DetalheContaBancaria(201, 20, "20", 1, "777", {{"FONCODIGO", "00"}});
    Insere("ORDCAI", {{"DB", 1}, {"REG", 1}, {"FK_DESCON_DETALHE", 101}, {"DTLAN", QDate(2023, 3, 10)},
                      {"CONTA", "10"}, {"CONTAD", 1}},
           {}, {{"CREDI", "0"}, {"DEBIT", "0"}});
    Insere("ORDCAI", {{"DB", 1}, {"REG", 2}, {"FK_DESCON_DETALHE", 201}, {"DTLAN", QDate(2023, 1, 1)},
                      {"CONTA", "10"}, {"CONTAD", 1}, {"NOME", "Saldo de Balanco"}},
           {}, {{"CREDI", "500"}, {"DEBIT", "0"}});
    auto g = Novo2023();
    ASSERT_TRUE(Gera(*g, {"CTB"}));
    QStringList contas; // record type and court account number of "10" and "11"
    for (const QString &l : Linhas("CTB0323.txt"))
        if (l.startsWith(u"10") || l.startsWith(u"11"))
            contas << l.left(2) + u'|' + l.mid(13, 12);
    contas.sort();
    EXPECT_EQ(contas, QStringList({"10|000000000777", "10|000000012345", "11|000000000777", "11|000000012345"}));
}

// The court columns of an account are read as stored in its record "10" and in its sources alike: a court
// account number stored with a trailing blank ("12345 ") still finds its source, so March's 40,00 in has
// its record "11" and no account is told as inconsistent.
TEST_F(Mensal2023RegrasTest, CtbFindsTheSourcesOfAnAccountWhoseCourtNumberEndsInABlank) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, CODTCE) "
         "VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2, '01')");
    ContaBancaria(10, "10", 2023);
    DetalheContaBancaria(101, 10, "10", 1, "12345 ", {{"FONCODIGO", "00"}});
    MovimentoBanco(1, 101, QDate(2023, 3, 10), "40", "0");
    auto g = Novo2023();
    ASSERT_TRUE(Gera(*g, {"CTB"}));
    QStringList tipos;
    for (const QString &l : Linhas("CTB0323.txt"))
        tipos << l.left(2);
    EXPECT_EQ(tipos, QStringList({"10", "11", "90", "91", "99"}));
    for (const QString &e : Log(*g))
        EXPECT_FALSE(e.startsWith(QLatin1String("M.CTB.00XX"))) << e.toStdString();
}

// The accounts and their sources leave out a revenue deduction told by its history in capitals, whatever
// its letter case: beside 300,00 in on 10 March, a line of 20,00 named "RECEITA DESCONTO INSS" or
// "receita desconto inss" gives the same file as no such line at all.
TEST_F(Mensal2023RegrasTest, CtbLeavesARevenueDeductionOfAnyLetterCaseOutOfTheAccounts) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, CODTCE) "
         "VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2, '01')");
    ContaBancaria(10, "10", 2023);
    DetalheContaBancaria(101, 10, "10", 1, "12345", {{"FONCODIGO", "00"}});
    MovimentoBanco(1, 101, QDate(2023, 3, 10), "300", "0");
    auto g = Novo2023();
    ASSERT_TRUE(Gera(*g, {"CTB"}));
    const QStringList sem = Linhas("CTB0323.txt");
    ASSERT_EQ(sem.value(0).left(2), "10");
    MovimentoBanco(2, 101, QDate(2023, 3, 12), "20", "0");
    for (const char *nome : {"RECEITA DESCONTO INSS", "receita desconto inss"}) {
        SCOPED_TRACE(nome);
        Exec(QStringLiteral("UPDATE ORDCAI SET NOME = '%1' WHERE REG = 2").arg(QLatin1String(nome)));
        auto g2 = Novo2023();
        ASSERT_TRUE(Gera(*g2, {"CTB"}));
        EXPECT_EQ(Linhas("CTB0323.txt"), sem);
    }
}

} // namespace
