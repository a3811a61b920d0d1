// One fixture, every monthly file of March from identification to payment-order annulments generated
// by the 2022 and by the 2023 generator: every difference is on the list below with the rule that
// makes it, and any other difference fails.
#include "generation/year2022/Fixture2022.h"
#include "generation/support/ComparacaoExecucoes.h"

#include <QTemporaryDir>
#include <tuple>

namespace {

// The files of this comparison (the bank, fleet, accounting and trailer-only files have their own).
const QStringList kCodigos = {"IDE", "ORGAO", "ISI", "UOC", "REC", "ARE", "AOC", "COB", "EMP", "ANL",
                              "EOC", "LQD", "ALQ", "EXT", "AEX", "RSP", "CON", "OPS", "AOP"};

const QList<TDiferencaEsperada> kDiferencas = {
    // the reallocation laws are those marked and law 172 of 2020, in any month of reallocations (2023:
    // the law of the month's own reallocation decree); a supplementary law is dated by its
    // authorisation, whatever its year (2023: its authorisations dated within the exercise)
    {"AOC0322.txt", "*", 0, 0, "AOC \"90\" and \"92\" laws"},
    // a deduction is named by its whole court code, 14 characters, so its bank rows (12) are not found
    // (2023 cuts the code to 12 and writes its accounts)
    {"REC0322.txt", "*", 0, 0, "REC deduction court code longer than 12"},
};

class Diferenca2022Test : public Teste2022Base {
protected:
    void SetUp() override {
        Teste2022Base::SetUp();
        Exec("INSERT INTO VERSAO (DB, NROSCRIPT) VALUES (1, 18648)");
        Exec("UPDATE TABEMPRESA SET LINK_PORTALTRANSP = 'https://transparencia.example' WHERE EMPRESA = 1");
        Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, "
             "CODTCE) VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2, '01')");
        Responsavel(1, QStringLiteral("1 - Gestor/Ordenador Despesa"), "2021-11-01", "2022-06-30",
                    {{"RESP_EMP", "S"}, {"RESP_LIQ", "S"}, {"RESP_PAG", "S"}});
        Responsavel(2, QStringLiteral("4 - Contador"), "2021-11-01", "2022-06-30", {{"CRC", "GO-1234"}});
        Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 1, 1, 'FORNECEDOR A', "
             "'12345678000190', '02')");
        // AOC: a budget line, a reallocation under law 33 (not marked) while law 20 is marked; a
        // supplementation under law 30 of 2021
        Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
             "PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONGRUPO, FONCODIGO, VINGRUPO, DOTAC, CREDITO) "
             "VALUES (1, 10, 10, 1, 'N', '01001', '0001', '04', '122', '2001', '3', '3', '90', '39', '1', "
             "'00', '100', 1000, 'OR')");
        Insere("AUTORCAM", {{"DB", 1}, {"PK_AUTORCAM", 1}, {"LEI", "20"}, {"DTLEI", QDate(2022, 1, 5)},
                            {"LEI_REMANEJAMENTO", "S"}});
        Insere("AUTORCAM", {{"DB", 1}, {"PK_AUTORCAM", 2}, {"LEI", "33"}, {"DTLEI", QDate(2022, 1, 20)}});
        Insere("AUTORCAM", {{"DB", 1}, {"PK_AUTORCAM", 3}, {"LEI", "30"}, {"DTLEI", QDate(2021, 12, 1)}});
        Insere("CADDECRETO", {{"DB", 1}, {"DECRETO", 1}, {"DECRETONUM", "8"}, {"DTLAN", QDate(2022, 3, 9)},
                              {"LEI", "33"}, {"DTLEI", QDate(2022, 1, 20)}, {"TIPOMOV", "S"}});
        Insere("CADDECRETO", {{"DB", 1}, {"DECRETO", 2}, {"DECRETONUM", "9"}, {"DTLAN", QDate(2022, 3, 10)},
                              {"LEI", "30"}, {"DTLEI", QDate(2021, 12, 1)}, {"TIPOMOV", "S"}});
        Insere("DESALD", {{"DB", 1}, {"NLANC", 1}, {"FICHA", 10}, {"DTLAN", QDate(2022, 3, 9)}, {"IE", 9},
                          {"DECRETO", 1}},
               {}, {{"VALOR", "70"}});
        Insere("DESALD", {{"DB", 1}, {"NLANC", 2}, {"FICHA", 10}, {"DTLAN", QDate(2022, 3, 10)}, {"IE", 3},
                          {"DECRETO", 2}},
               {}, {{"VALOR", "50"}});
        // REC: a revenue collected in March on an account of unit 01002 for lines of unit 01001, and a
        // deduction whose court code has 14 characters
        Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, TIPO, CODRE_ORIGEM) VALUES (1, '11125001', 'IPTU', 'A', "
             "'1112500100')");
        Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, TIPO) VALUES (1, '1112500100', 'IMPOSTO PREDIAL', 'A')");
        Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, TIPO) VALUES (1, '9111250010', 'DEDUCAO', 'A')");
        // the revenue line in another unit than its account's (the unit check), the deduction's in the
        // account's own
        for (const auto &[ficha, codre, unidade] :
             {std::tuple{1, "11125001", "01001"}, std::tuple{2, "9111250010", "01002"}})
            Insere("RECDIS", {{"DB", 1},
                              {"PK_RECDIS", ficha + 100},
                              {"FICHA", ficha},
                              {"CODRE", QLatin1String(codre)},
                              {"EMPRESA", 1},
                              {"EXTRA", "N"},
                              {"CODLOREC", QLatin1String(unidade)}},
                   {}, {{"TOTOR", "100"}});
        Insere("RECORC_DEDUCOES", {{"DB", 1},
                                   {"FICHA", 50},
                                   {"CODRE", "11125001"},
                                   {"CODRE_REF", "9111250010"},
                                   {"COD_TCE", "91112.50.0.1.0"},
                                   {"NOMRE_TCE", "DEDUCAO DO IPTU"}},
               {}, {{"VALOR", "40"}});
        ContaBancaria(10, "10", 2022);
        DetalheContaBancaria(101, 10, "10", 1, "12345");
        Insere("RECEIT", {{"DB", 1}, {"NLANC", 1}, {"FICHA", 1}, {"DTLAN", QDate(2022, 3, 2)}, {"CONTA", "10"},
                          {"CONTAD", 1}},
               {}, {{"VAREC", "150"}});
        Insere("RECEIT", {{"DB", 1}, {"NLANC", 2}, {"FICHA", 2}, {"DTLAN", QDate(2022, 3, 12)}, {"CONTA", "10"},
                          {"CONTAD", 1}, {"FICHADEDUZ", 50}},
               {}, {{"VAREC", "-8"}});
        // RSP: two carried-over commitments, each cancelled on 10 March
        Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, BALCO) "
             "VALUES (1, 30, 30, 1, 'N', '01001', '321110000')");
        for (int pk : {40, 50}) {
            RestoAPagar(pk, pk, QDate(2021, 5, 20));
            CancelamentoResto(pk + 1, pk, QDate(2022, 3, 10), "-10");
        }
    }
    QMap<QString, QByteArray> Gera(TDmArqsBase &g, QTemporaryDir &pasta, QStringList &log) {
        EXPECT_TRUE(g.Gera_arquivos("MENSAL", "1", pasta.path() + u'/', "03 - MARÇO", false, true,
                                    g.ArquivosDisponiveis("MENSAL")));
        log = Log(g);
        QMap<QString, QByteArray> out;
        const QMap<QString, QByteArray> todos = ArquivosGerados(pasta.path());
        for (auto it = todos.cbegin(); it != todos.cend(); ++it)
            for (const QString &c : kCodigos)
                if (it.key() == c + QStringLiteral(".TXT") ||
                    it.key() == c + QStringLiteral("0322.txt"))
                    out.insert(it.key(), it.value());
        return out;
    }
};

TEST_F(Diferenca2022Test, MarchDiffersOnlyByTheRulesOf2022) {
    QTemporaryDir p2022, p2023;
    QStringList log2022, log2023;
    // 2022 first: the 2023 run corrects the deductions' court codes as it starts
    auto g2022 = Novo2022();
    const auto a = Gera(*g2022, p2022, log2022);
    auto g2023 = Novo2023Em2022();
    const auto b = Gera(*g2023, p2023, log2023);
    EXPECT_EQ(a.size(), kCodigos.size()) << QStringList(a.keys()).join(u' ').toStdString();
    QSet<int> vistas;
    const QStringList fora = DiferencasNaoPrevistas(a, b, kDiferencas, vistas);
    EXPECT_TRUE(fora.isEmpty()) << fora.join(u'\n').toStdString();
    for (int i = 0; i < kDiferencas.size(); ++i)
        EXPECT_TRUE(vistas.contains(i)) << "not met: " << kDiferencas[i].regra;
    // the log of these files (the run writes the others too, each compared by its own test): the unit
    // check of REC names the entry alone in 2022
    auto desteArquivo = [](const QString &r) {
        const QString arquivo = r.section(u'|', 2, 2);
        for (const QString &c : kCodigos)
            if (arquivo == c + QStringLiteral(".TXT") || arquivo == c + QStringLiteral("0322.txt"))
                return true;
        return false;
    };
    QStringList so2022, so2023;
    for (const QString &r : log2022)
        if (!log2023.contains(r) && desteArquivo(r))
            so2022 << r;
    for (const QString &r : log2023)
        if (!log2022.contains(r) && desteArquivo(r))
            so2023 << r;
    EXPECT_EQ(so2022, QStringList({"M.REC.0001|E|REC0322.txt|1|Unidade da Receita diferente da Unidade da "
                                   "Conta Bancária para o lançamento de Receita 1"}))
        << log2022.join(u'\n').toStdString();
    EXPECT_EQ(so2023, QStringList({"M.REC.0001|E|REC0322.txt|1|Unidade da Receita diferente da Unidade da "
                                   "Conta Bancária para Ficha / Lançamento de Receita 1 / 1"}))
        << log2023.join(u'\n').toStdString();
}

} // namespace
