// The monthly accounting files PCT and LNC of each exercise on one database: when the chart of accounts
// goes to the court (every January until 2023; from 2024 with a manager's term, in any month in 2024 and
// in January only from 2025, a "2 - Gestor" counting in 2026 alone); and in LNC the court subtype and
// split of an extra-budget transfer between entities (2018 by the destination's type alone; from 2019 a
// stored subtype and split win, and from 2021 an entity of type 4 is a FUNDEB fund only by its name),
// the entries' history, the references' closing constants, the sums by group of lines, the incomplete
// transfer's log row and a bank entry's court codes and financial indicator.
#include "generation/year2021/MensalDosAnos.h"

#include <array>

namespace {

class ContabilDosAnosTest : public MensalDosAnosTestBase {
protected:
    void SetUp() override {
        MensalDosAnosTestBase::SetUp();
        Exec("UPDATE TABUNIDADE SET CODTCE = '01' WHERE PK_TABUNIDADE = 1");
        Exec("UPDATE DESDIS SET CODLO = '01001'");
        Exec("UPDATE TABEMPRESA SET COD_UNID = 1");
    }
    // A monthly run of the given files that takes the accounting movement in.
    bool Gera(TDmArqs_2026 &g, const QStringList &arquivos, const QString &mes) {
        QStringList lista;
        for (const QString &a : arquivos)
            lista << a + QStringLiteral(" - ARQUIVO");
        return g.Gera_arquivos("MENSAL", "1", Pasta(), mes, false, false, lista);
    }
    static QString Arquivo(const char *codigo, const QString &mes, int ano) {
        return QLatin1String(codigo) + mes.left(2) + QStringLiteral("%1.txt").arg(ano % 100, 2, 10, QChar(u'0'));
    }
};

// One manager's term starting in the run's month or not, of the kinds the exercises tell apart: the chart
// (its "10", seven "11" and the one account's "12", then the trailer) or the trailer alone.
TEST_F(ContabilDosAnosTest, EachExerciseSendsTheChartInTheMonthsItsRulesName) {
    Insere("CONPLA_TCE", {{"DB", 1},
                          {"BALCO", "111110100"},
                          {"TITCO", "CAIXA"},
                          {"TIPO", "A"},
                          {"D_C", "D"},
                          {"IDENTIFICADOR_SUP_FINAN", "F"},
                          {"N1", "111110100"}});
    const QString ordenador = QStringLiteral("1 - Gestor/Ordenador Despesa"), gestor = QStringLiteral("2 - Gestor");
    const QString janeiro = QStringLiteral("01 - JANEIRO"), julho = QStringLiteral("07 - JULHO");
    const struct {
        const char *caso;
        QString mes;
        QString tipo;
        int mesDoInicio; // 0: the term began in December of the year before
    } situacoes[] = {
        {"January, the manager in office since the year before", janeiro, ordenador, 0},
        {"January, a \"2 - Gestor\" takes office on the 10th", janeiro, gestor, 1},
        {"January, a manager and expense authoriser takes office on the 10th", janeiro, ordenador, 1},
        {"July, a manager and expense authoriser takes office on the 10th", julho, ordenador, 7},
    };
    // chart (true) or trailer alone, for each situation in turn
    const struct {
        int ano;
        std::array<bool, 4> plano;
    } anos[] = {
        {2026, {false, true, true, false}}, {2025, {false, false, true, false}},
        {2024, {false, false, true, true}}, {2023, {true, true, true, false}},
        {2022, {true, true, true, false}},  {2021, {true, true, true, false}},
        {2020, {true, true, true, false}},  {2019, {true, true, true, false}},
        {2018, {true, true, true, false}},
    };
    for (const auto &a : anos) {
        for (size_t k = 0; k < std::size(situacoes); ++k) {
            const auto &s = situacoes[k];
            SCOPED_TRACE(QStringLiteral("%1: %2").arg(a.ano).arg(QLatin1String(s.caso)).toStdString());
            Exec("DELETE FROM RESPONSAVEIS");
            const QDate inicio = s.mesDoInicio ? QDate(a.ano, s.mesDoInicio, 10) : QDate(a.ano - 1, 12, 1);
            Responsavel(1, s.tipo, inicio.toString(Qt::ISODate), QStringLiteral("%1-12-31").arg(a.ano));
            auto g = NovoDoAno(a.ano);
            ASSERT_TRUE(Gera(*g, {"PCT"}, s.mes));
            QStringList esperado;
            int seq = 1;
            if (a.plano[k]) {
                esperado << Reg({"10", "01", "0", Brancos(174), N(seq++, 6)});
                const int digitos[] = {1, 1, 1, 1, 1, 2, 2};
                for (int nivel = 1; nivel <= 7; ++nivel)
                    esperado << Reg({"11", "01", N(nivel, 2), N(digitos[nivel - 1], 2), Brancos(171), N(seq++, 6)});
                esperado << Reg({"12", "01", QStringLiteral("111110100") + Zeros(21), "1", Zeros(30), "01",
                                 S("CAIXA", 100), "D", "A", "111110100", "1", N(seq++, 6)});
            }
            esperado << Trailer(177, seq);
            EXPECT_EQ(Linhas(Arquivo("PCT", s.mes, a.ano)), esperado);
        }
    }
}

// Three collections of March on extra-budget items of account 3237... (kind "04"), each a transfer
// from the city hall: to a health fund of type 4 (entity 7) and to the FUNDEB fund of type 4 (entity 8)
// on an item that stores no subtype or split, and to the health fund on one that stores 005 and 007.
// The digits of each reference: organ 01, unit 02, document kind 1, kind 04, subtype, split, revenue.
TEST_F(ContabilDosAnosTest, EachExerciseGivesATransferBetweenEntitiesTheSubtypeOfItsRules) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 7, 'FUNDO MUNICIPAL DE "
         "SAUDE', 7, 4)");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 8, 'Fundeb Municipal', 8, 4)");
    Insere("CONPLA_TCE", {{"DB", 1}, {"BALCO", "411110100"}, {"TITCO", "RECEITA"}, {"TIPO", "A"}});
    Insere("EXTRA", {{"DB", 1}, {"PK_EXTRA", 70}, {"EMPRESA", 1}, {"EXTRA", 70}, {"BALCO", "323710"},
                     {"TIPO_TCE", 9}});
    Insere("EXTRA", {{"DB", 1},
                     {"PK_EXTRA", 71},
                     {"EMPRESA", 1},
                     {"EXTRA", 71},
                     {"BALCO", "323710"},
                     {"TIPO_TCE", 9},
                     {"SUBTIPO_TCE", "005"},
                     {"SEQ_TCE", "007"}});
    const struct {
        int seq, item, destino;
        const char *de2018, *de2019e2020, *de2021;
    } casos[] = {
        {31, 70, 7, "002000", "002000", "907000"},
        {32, 70, 8, "002000", "002000", "002000"},
        {33, 71, 7, "002000", "005007", "005007"},
    };
    int pk = 40;
    for (const auto &c : casos) {
        ++pk;
        Insere("TRANSFENTIDADE",
               {{"DB", 1}, {"TRANSFENTIDADE", pk}, {"ENTIDADEORIGEM", 1}, {"ENTIDADEDESTINO", c.destino}});
        Insere("RECDIS",
               {{"DB", 1}, {"PK_RECDIS", pk}, {"FICHA", pk}, {"EMPRESA", 1}, {"EXTRA", "S"}, {"FICHA_EXTRA", c.item}});
        Insere("RECEIT", {{"DB", 1}, {"NLANC", 100 + pk}, {"FICHA", pk}, {"TRANSFENTIDADE", pk}}, {},
               {{"VAREC", "5"}});
    }
    for (int ano = 2018; ano <= 2026; ++ano) {
        SCOPED_TRACE(ano);
        Exec("DELETE FROM CONDIA_TCE WHERE PK_CONDIA_TCE <> 1");
        Exec(QStringLiteral("UPDATE RECEIT SET DTLAN = '%1-03-07'").arg(ano));
        int linha = 40;
        for (const auto &c : casos) {
            ++linha;
            LinhaDiario(linha, c.seq, QDate(ano, 3, 7), QStringLiteral("411110100"), QStringLiteral("08"), "5",
                        "0", {{"UO", "2"}, {"NDOC_TIPO", "1"}, {"FICHA_REC", linha}, {"RECEIT", 100 + linha}});
        }
        auto g = NovoDoAno(ano);
        const QString marco = QStringLiteral("03 - MARÇO");
        ASSERT_TRUE(Gera(*g, {"LNC"}, marco));
        QStringList referencias;
        for (const QString &l : Linhas(Arquivo("LNC", marco, ano)))
            if (l.startsWith(u"11"))
                referencias << l.mid(4, 13) + u' ' + l.mid(65, 2) + u' ' + l.mid(67, 150);
        QStringList esperadas;
        for (const auto &c : casos) {
            const char *codigos = ano == 2018 ? c.de2018 : (ano <= 2020 ? c.de2019e2020 : c.de2021);
            const QString referencia = QStringLiteral("01") + "02" + "1" + "04" + QLatin1String(codigos) +
                                       N(100 + 40 + (&c - casos) + 1, 6);
            esperadas << N(c.seq, 13) + QStringLiteral(" 08 ") + referencia.rightJustified(150, u'0');
        }
        EXPECT_EQ(referencias, esperadas);
    }
}

// One entry of each detail kind whose record an exercise writes its own way, in March: a dated commitment
// ("05"), a dated payment ("11"), a contract ("13"), an account's lines of two groups (kind "00") and a
// transfer that names no transfer ("15", incomplete). Each exercise's history, references, sums and log
// rows of LNC.
TEST_F(ContabilDosAnosTest, EachExerciseWritesTheJournalsHistoryReferencesSumsAndLogsByItsRules) {
    Insere("CONPLA_TCE", {{"DB", 1}, {"BALCO", "411110100"}, {"TITCO", "RECEITA"}, {"TIPO", "A"}});
    const QVariantMap pagamento{{"UO", "2"},           {"CDPROGRAMA", "12"},  {"CDFUNCAO", "04"},
                                {"CDSUBFUNCAO", "122"}, {"CDPROJATIV", "2001"}, {"CDCATEC", "33903900"},
                                {"NDOC", "12"},         {"ORDPGSEQ", "21"}};
    const QString orcamento = QStringLiteral("0012") + "01" + "02" + "04" + "122" + "2001";
    for (int ano = 2018; ano <= 2026; ++ano) {
        SCOPED_TRACE(ano);
        Exec("DELETE FROM CONDIA_TCE WHERE PK_CONDIA_TCE <> 1");
        const QDate dia(ano, 3, 7);
        const QString data = dia.toString(QStringLiteral("ddMMyyyy"));
        LinhaDiario(41, 41, dia, QStringLiteral("411110100"), QStringLiteral("05"), "5", "0", pagamento);
        LinhaDiario(42, 42, dia, QStringLiteral("411110100"), QStringLiteral("11"), "5", "0", pagamento);
        LinhaDiario(43, 43, dia, QStringLiteral("411110100"), QStringLiteral("13"), "5", "0",
                    {{"UO", "2"}, {"CONTRATO", "0042018"}, {"ANO_CONTRATO", "2018"}});
        LinhaDiario(44, 44, dia, QStringLiteral("411110100"), QVariant(), "5", "0", {{"GRUPO", "1"}});
        LinhaDiario(45, 44, dia, QStringLiteral("411110100"), QVariant(), "7", "0", {{"GRUPO", "2"}});
        LinhaDiario(46, 45, dia, QStringLiteral("411110100"), QStringLiteral("15"), "5", "0", {{"UO", "2"}});
        auto g = NovoDoAno(ano);
        const QString marco = QStringLiteral("03 - MARÇO");
        ASSERT_TRUE(Gera(*g, {"LNC"}, marco));
        // 2018 ends neither the payment nor the contract with its constant, 2022 neither reference with
        // "001" after its date
        const QString aposData = ano == 2022 ? QString() : QStringLiteral("001");
        const QString fimDoPagamento = ano == 2018 ? QString() : aposData;
        const QString fimDoContrato = ano == 2018 ? QString() : QStringLiteral("1");
        // 2019 to 2022 keep the sums of each group of lines apart
        const bool porGrupo = ano >= 2019 && ano <= 2022;
        // each reference as the record holds it, without the zeros that fill it on the left
        auto semZeros = [](QString r) {
            while (r.startsWith(u'0'))
                r.remove(0, 1);
            return r;
        };
        QStringList esperadas{
            QStringLiteral("41 05 D 0000000000005,00 ") + semZeros(orcamento + "33903900" + "000012" + data + aposData),
            QStringLiteral("42 11 D 0000000000005,00 ") +
                semZeros(orcamento + "33903900" + Zeros(21) + "000012" + "000021" + data + fimDoPagamento),
            QStringLiteral("43 13 D 0000000000005,00 ") +
                semZeros(QStringLiteral("01") + "02" + Zeros(16) + "0042" + "2018" + fimDoContrato)};
        if (porGrupo)
            esperadas << QStringLiteral("44 00 D 0000000000005,00 ") << QStringLiteral("44 00 D 0000000000007,00 ");
        else
            esperadas << QStringLiteral("44 00 D 0000000000012,00 ");
        QStringList escritas, historicos;
        for (const QString &l : Linhas(Arquivo("LNC", marco, ano))) {
            if (l.startsWith(u"10"))
                historicos << l.mid(36, 1000).trimmed();
            if (!l.startsWith(u"11") || l.mid(65, 2) == u"15")
                continue;
            escritas << QString::number(l.mid(4, 13).toLongLong()) + u' ' + l.mid(65, 2) + u' ' + l.mid(48, 1) +
                            u' ' + l.mid(49, 16) + u' ' + semZeros(l.mid(67, 150));
        }
        EXPECT_EQ(escritas, esperadas);
        // the text of one of the entry's lines until 2023, the constant from 2024
        QStringList esperados;
        for (const int seq : {41, 42, 43, 44, 45})
            esperados << (ano <= 2023 ? QStringLiteral("LANCAMENTO %1").arg(seq)
                                      : QStringLiteral("Lançamento Contábil"));
        EXPECT_EQ(historicos, esperados);
        // the incomplete transfer: under its own code from 2019 to 2021, unchecked in 2023, under the bank
        // accounts' code otherwise
        QStringList codigos;
        for (const QString &r : Log(*g))
            if (r.section(u'|', 2, 2) == Arquivo("LNC", marco, ano))
                codigos << r.section(u'|', 0, 0) + u'|' + r.section(u'|', 4, 4);
        const QStringList bancos{QStringLiteral("M.LNC.0014|Detalhamento Contábil (14) Incompleto")};
        const QStringList esperado = ano == 2023                 ? QStringList()
                                     : ano >= 2019 && ano <= 2021 ? QStringList{QStringLiteral(
                                                                        "M.LNC.0015|Detalhamento Contábil (15) Incompleto")}
                                                                  : bancos;
        EXPECT_EQ(codigos, esperado);
    }
}

// A bank entry (kind "14") on the detail of account 10 whose court ledger account is the investment
// 114110200 (court detail 555, court columns 001, 0012, 12345, 1, 01), the line holding bank columns of
// its own (341, 0099, 777, 5, 02), on a chart account marked 'f': each exercise's bank codes and
// financial indicator in the record "11".
TEST_F(ContabilDosAnosTest, EachExerciseTellsABankEntrysAccountByItsRules) {
    Insere("CONPLA_TCE", {{"DB", 1},
                          {"BALCO", "111120100"},
                          {"TITCO", "BANCOS"},
                          {"TIPO", "A"},
                          {"IDENTIFICADOR_SUP_FINAN", "f"}});
    ContaBancaria(10, "10", 2018);
    const auto conta = [](const char *banco, const char *agencia, const char *numero, const char *dv,
                          const char *tipo) {
        return QStringLiteral("01") + "02" + QLatin1String(banco) + QLatin1String(agencia) +
               QString::fromLatin1(numero).rightJustified(12, u'0') + QLatin1String(dv) + QLatin1String(tipo);
    };
    for (int ano = 2018; ano <= 2026; ++ano) {
        SCOPED_TRACE(ano);
        // the detail as registered, whatever an earlier exercise's run repaired
        Exec("DELETE FROM DESCON_DETALHE");
        DetalheContaBancaria(101, 10, "10", 1, "12345", {{"BALCO_TCE", "114110200"}, {"DETALHE_TCE", "555"}});
        Exec("DELETE FROM CONDIA_TCE WHERE PK_CONDIA_TCE <> 1");
        LinhaDiario(51, 51, QDate(ano, 3, 7), QStringLiteral("111120100"), QStringLiteral("14"), "5", "0",
                    {{"UO", "2"},
                     {"CONTA", "10"},
                     {"CONTAD", 1},
                     {"BANCO", "341"},
                     {"AGENCIA", "0099"},
                     {"CONTA_XML", "777"},
                     {"DVCONTA_XML", "5"},
                     {"CONTA_TIPO", "02"}});
        auto g = NovoDoAno(ano);
        const QString marco = QStringLiteral("03 - MARÇO");
        ASSERT_TRUE(Gera(*g, {"LNC"}, marco));
        // 2018 the line's own columns; 2019 and 2020 the investment's placeholders numbered by its court
        // ledger account, 2021 by its court detail; 2022 and 2023 the placeholders of the list it is on,
        // numbered by its court detail; from 2024 the detail's court columns
        const QString esperada = ano == 2018   ? conta("341", "0099", "777", "5", "02")
                                 : ano <= 2020 ? conta("777", "7777", "114110200", "7", "01")
                                 : ano == 2021 ? conta("777", "7777", "555", "7", "01")
                                 : ano <= 2023 ? conta("888", "8888", "555", "8", "04")
                                               : conta("001", "0012", "12345", "1", "01");
        QStringList onze;
        for (const QString &l : Linhas(Arquivo("LNC", marco, ano)))
            if (l.startsWith(u"11"))
                onze << l.mid(47, 1) + u' ' + l.mid(65, 2) + u' ' + l.mid(67, 150);
        // the chart's mark read as stored in 2018, in capitals from 2019
        EXPECT_EQ(onze, QStringList{(ano == 2018 ? QStringLiteral("0") : QStringLiteral("1")) + " 14 " +
                                    esperada.rightJustified(150, u'0')});
        QStringList doArquivo;
        for (const QString &r : Log(*g))
            if (r.section(u'|', 2, 2) == Arquivo("LNC", marco, ano))
                doArquivo << r;
        EXPECT_EQ(doArquivo, QStringList());
    }
}

} // namespace
