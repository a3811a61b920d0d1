// The 2019 contracts file (CON), chart of accounts (PCT), fuel stock (ECL), budget-law companions (AOC)
// and court bank-account types on small fixtures, byte for byte from the 2019 rules, beside what the same
// rows give under the rules of 2020.
#include "generation/year2018/DmArqs_2018.h"
#include "generation/year2019/Mensal2019B.h"
#include "generation/writers/MensalComum.h"
#include "generation/year2019/Mensal2019Fixture.h"
#include "generation/year2020/Mensal2020.h"
#include "generation/support/ReceitasFixture.h"
#include <QMap>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Positions of the record-10 fields of CON (0-based): the process number and year, the administrative
// process, and the sequence.
constexpr int kProcesso = 896, kAnoProcesso = 904, kProcAdm = 908;

class Mensal2019BTest : public Mensal2019Base {
protected:
    // Unit 02 (court code 2), account 10 with its detail 101 (source 1.00), the extra-budget sheet 6 "INSS"
    // (type 1, subtype 001, split 000) of unit 02 and its revenue line 66.
    void FichaExtraInss() {
        Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, "
             "CODTCE) VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2, '01')");
        ContaBancaria(10, "10", 2019);
        DetalheContaBancaria(101, 10, "10", 1, "12345", {{"FONCODIGO", "00"}});
        Insere("EXTRA", {{"DB", 1}, {"PK_EXTRA", 6}, {"EMPRESA", 1}, {"EXTRA", 6}, {"CODLO_EX", "01002"},
                         {"BALCO", "211100"}, {"DESCRICAO", "INSS"}, {"TIPO_TCE", "1"}, {"SUBTIPO_TCE", "001"},
                         {"SEQ_TCE", "000"}});
        Insere("RECDIS", {{"DB", 1}, {"PK_RECDIS", 66}, {"FICHA", 66}, {"EMPRESA", 1}, {"EXTRA", "S"},
                          {"FICHA_EXTRA", 6}, {"BALCO", "211100000"}});
    }
    // Contract `codigo` of 2019 (number "12"), in unit 01003, signed on 2 March 2019.
    void Contrato2019(int pk, const QString &codigo, QVariantMap extra = {}) {
        QVariantMap v{{"ANO", "2019"},
                      {"VIGENI", QDate(2019, 3, 2)},
                      {"VIGENF", QDate(2019, 12, 31)},
                      {"DTPUBL", QDate(2019, 3, 3)}};
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            v.insert(it.key(), it.value());
        Contrato(pk, codigo, v);
    }
    void Aditamento(int pk, const QString &contrato, const QString &termo, const QDate &abertura,
                    const QString &tipohist, const QString &valor, const QVariantMap &extra = {}) {
        Insere("CONTRATOSADITAMENTO",
               {{"DB", 1},
                {"PK_CONTRATOSADITAMENTO", pk},
                {"CONTRATO", contrato},
                {"TERMO", termo},
                {"DTLAN", abertura},
                {"DATAABERTURA", abertura},
                {"TIPOHIST", tipohist}},
               extra, {{"VALOR", valor}});
    }
    QStringList LogCon(TDmArqsBase &g) { return Log(g).filter(QStringLiteral("|CON0319.txt|")); }
};

// The process number of a waiver loses the first of the years 2019, 2018, 2017 and 2016 it holds,
// wherever it stands: 1232019 gives 00000123, 1201900 gives 00000100, 20190015 gives 00000015; the year is
// the contract's.
TEST_F(Mensal2019BTest, ConProcessNumberLosesTheFirstYearItHoldsWhereverItStands) {
    const QVariantMap dispensa{{"MODALI", "DISPENSA DE LICITACAO"}, {"PROCLIC", QVariant()}, {"INCISO", "2"}};
    const struct {
        const char *nproli, *numero, *esperado;
    } casos[] = {{"1232019", "12", "00000123"}, {"1201900", "13", "00000100"}, {"20190015", "14", "00000015"}};
    int pk = 0;
    for (const auto &c : casos) {
        QVariantMap m = dispensa;
        m.insert("NPROLI", c.nproli);
        m.insert("CONTRATONUM", c.numero);
        ++pk;
        Contrato2019(pk, QStringLiteral("C%1").arg(pk), m);
    }
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"CON"}));
    const QStringList l = Linhas("CON0319.txt");
    ASSERT_EQ(l.size(), 4) << l.join(u'\n').toStdString();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(l[i].mid(kProcesso, 12), QLatin1String(casos[i].esperado) + "2019") << casos[i].nproli;
    EXPECT_EQ(l[0].mid(kProcAdm, 20), N(1232019, 20));
    // modality 10 with its legal basis 02
    EXPECT_EQ(l[0].mid(397, 4), "1002");
    EXPECT_EQ(LogCon(*g), QStringList());
}

// One contract of each 2019 difference: the legal basis "not applicable" is written, a contract
// without year is written, the works check is M.CON.0008, a value change's new value sums the addenda up
// to its term whatever their dates, a cancellation carries zeros and the cancelled value.
TEST_F(Mensal2019BTest, ConWritesEveryContractAndTheCancelledValue) {
    Contrato2019(1, "C1", {{"FUNDLEGAL", QStringLiteral("OUTRO NÃO APLICÁVEL")}, {"NUMANU", "3"},
                           {"DTANULA", QDate(2019, 3, 28)}, {"TIPOCOOBRA", QVariant()}});
    Obra(7, 45, "01003");
    Insere("CONTRATOS_OBRA", {{"DB", 1}, {"CONTRATO", "C1"}, {"CODOBRA", 7}});
    // term 2 opened before term 1: 2020 sums for term 2 its own value alone
    Aditamento(1, "C1", "00001/19", QDate(2019, 3, 20), QStringLiteral("ACRÉSCIMO"), "100");
    Aditamento(2, "C1", "00002/19", QDate(2019, 3, 5), QStringLiteral("ACRÉSCIMO"), "50");
    Aditamento(3, "C1", "00000/00", QDate(2019, 3, 28), QStringLiteral("CANCELAMENTO"), "-500");
    Contrato2019(2, "C2", {{"ANO", QVariant()}, {"CONTRATONUM", "14"}});
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"CON"}));
    const QStringList l = Linhas("CON0319.txt");
    // C1: 10, 11, 22, 22, 23; C2: 10; trailer
    ASSERT_EQ(l.size(), 7) << l.join(u'\n').toStdString();
    for (const QString &r : l)
        EXPECT_EQ(r.size(), 939) << r.left(40).toStdString();
    const QString inicio = QStringLiteral("0103") + N(12, 20) + "2019" + "1";
    EXPECT_TRUE(l[0].startsWith("10" + inicio)) << l[0].left(40).toStdString();
    EXPECT_EQ(l[1], Reg({"11", inicio, "00", "0045", "2020", Brancos(200), Brancos(692), "000002"}));
    // the new value sums every addendum whose term is not after this one's, the cancellation
    // "00000/00" among them: 10000 - 500 + 100, then + 50
    EXPECT_EQ(l[2], Reg({"22", inicio, "0001", "20032019", "0000000100,00", "0000000000,00", "0000009600,00",
                         Brancos(851), "000003"}));
    EXPECT_EQ(l[3], Reg({"22", inicio, "0002", "05032019", "0000000050,00", "0000000000,00", "0000009650,00",
                         Brancos(851), "000004"}));
    EXPECT_EQ(l[4], Reg({"23", inicio, "0003", "28032019", "00000000", "0000000000,00", "0000000500,00",
                         Brancos(856), "000005"}));
    EXPECT_TRUE(l[5].startsWith("1001" "03" + N(14, 20) + "0000" "1")) << l[5].left(40).toStdString();
    EXPECT_EQ(l[6], Trailer(931, 7));
    EXPECT_EQ(LogCon(*g), QStringList({"M.CON.0008|E|CON0319.txt|2|Campo SubAssunto não informado para o "
                                       "Contrato 12/2019"}));

    // 2020: C1 left out (legal basis), C2 not written for its missing year
    auto g2020 = Novo2020Em2019();
    ASSERT_TRUE(GeraMensal(*g2020, {"CON"}));
    EXPECT_EQ(Linhas("CON0319.txt"), QStringList({Trailer(931, 1)}));
    EXPECT_EQ(LogCon(*g2020),
              QStringList({"M.CON.0008|E|CON0319.txt|1|Ano não informado para o Contrato 14. O registro não "
                           "será gerado no TXT até ser corrigido."}));
}

// An extension and a cancellation are the month's by their opening date alone: one opened on the last
// day of February or without an opening date is not March's, whatever its entry date; one opened on 31
// March is, and is dated by its entry.
TEST_F(Mensal2019BTest, ConExtensionsAndCancellationsAreTheMonthsByTheirOpening) {
    Contrato2019(1, "C1", {{"NUMANU", "3"}, {"DTANULA", QDate(2019, 3, 28)}, {"TIPOCO", "02"}});
    Aditamento(1, "C1", "00001/19", QDate(2019, 2, 28), QStringLiteral("PRORROGAÇÃO"), "0",
               {{"DTLAN", QDate(2019, 3, 1)}, {"DATAENCERRAMENTO", QDate(2020, 1, 5)}});
    Aditamento(2, "C1", "00002/19", QDate(2019, 3, 31), QStringLiteral("PRORROGAÇÃO"), "0",
               {{"DTLAN", QDate(2019, 4, 2)}, {"DATAENCERRAMENTO", QDate(2020, 1, 10)}});
    Aditamento(3, "C1", "00000/00", QDate(2019, 3, 5), QStringLiteral("CANCELAMENTO"), "-300",
               {{"DATAABERTURA", QVariant()}});
    Aditamento(4, "C1", "00000/00", QDate(2019, 3, 31), QStringLiteral("CANCELAMENTO"), "-50");
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"CON"}));
    const QStringList l = Linhas("CON0319.txt");
    ASSERT_EQ(l.size(), 4) << l.join(u'\n').toStdString();
    const QString inicio = QStringLiteral("0103") + N(12, 20) + "2019" + "1";
    EXPECT_TRUE(l[0].startsWith("10" + inicio)) << l[0].left(40).toStdString();
    // signed 02/04/2019; 31/12/2019 to 10/01/2020: 10 days
    EXPECT_EQ(l[1], Reg({"21", inicio, "0002", "02042019", "0010", Brancos(886), "000002"}));
    EXPECT_EQ(l[2], Reg({"23", inicio, "0003", "28032019", "00000000", "0000000000,00", "0000000050,00",
                         Brancos(856), "000003"}));
    EXPECT_EQ(l[3], Trailer(931, 4));
}

// The modality of a contract names an auction ("09") or a trading session ("13") only by the words
// LEILÃO/LEILAO and PREGÃO/PREGAO, in any letter case: another letter before the O names none ("00").
TEST_F(Mensal2019BTest, ConReadsAnAuctionAndATradingSessionOnlyFromTheirWords) {
    const struct {
        const char *modali, *modalidade;
    } casos[] = {{"LEILAO", "09"},  {"Leilão", "09"},           {"LEIL-O", "00"}, {"LEILÂO", "00"},
                 {"PREGAO", "13"},  {"pregão eletrônico", "13"}, {"PREG O", "00"}, {"PREGXO PRESENCIAL", "00"}};
    int pk = 0;
    for (const auto &c : casos) {
        ++pk;
        Contrato2019(pk, QStringLiteral("C%1").arg(pk),
                     {{"MODALI", QString::fromUtf8(c.modali)}, {"CONTRATONUM", QString::number(10 + pk)}});
    }
    // each contract's modality (field 17, after 397 characters of record "10"), by its number
    auto modalidades = [&] {
        QMap<QString, QString> m;
        for (const QString &l : Linhas("CON0319.txt"))
            if (l.startsWith(u"10"))
                m.insert(l.mid(6, 20), l.mid(397, 2));
        return m;
    };
    QMap<QString, QString> esperadas;
    pk = 0;
    for (const auto &c : casos) {
        ++pk;
        esperadas.insert(N(10 + pk, 20), QLatin1String(c.modalidade));
    }
    // 2020 reads them by the same words
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"CON"}));
    EXPECT_EQ(modalidades(), esperadas);
    auto g2020 = Novo2020Em2019();
    ASSERT_TRUE(GeraMensal(*g2020, {"CON"}));
    EXPECT_EQ(modalidades(), esperadas);
}

// A contract without the court code of its unit is logged (M.CON.0001) and its details are looked for
// under the unit "00": its works, extensions, value changes and cancellations, which lack the code too,
// are not written under it; a contract with its unit keeps its details.
TEST_F(Mensal2019BTest, ConWritesNoDetailsUnderAContractWithoutItsUnitsCode) {
    Obra(7, 45, "01003");
    for (const auto &[pk, codigo, codloco] :
         {std::tuple{1, "C1", "09999"}, std::tuple{2, "C2", "01003"}}) {
        Contrato2019(pk, QLatin1String(codigo),
                     {{"CODLOCO", QLatin1String(codloco)}, {"CONTRATONUM", QString::number(10 + pk)},
                      {"NUMANU", "3"}, {"DTANULA", QDate(2019, 3, 28)}});
        Insere("CONTRATOS_OBRA", {{"DB", 1}, {"CONTRATO", QLatin1String(codigo)}, {"CODOBRA", 7}});
        Aditamento(10 * pk + 1, QLatin1String(codigo), "00001/19", QDate(2019, 3, 20),
                   QStringLiteral("PRORROGAÇÃO"), "0", {{"DATAENCERRAMENTO", QDate(2020, 1, 30)}});
        Aditamento(10 * pk + 2, QLatin1String(codigo), "00002/19", QDate(2019, 3, 21), QStringLiteral("ACRÉSCIMO"),
                   "100");
        Aditamento(10 * pk + 3, QLatin1String(codigo), "00000/00", QDate(2019, 3, 28),
                   QStringLiteral("CANCELAMENTO"), "-500");
    }
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"CON"}));
    QStringList tipos;
    for (const QString &l : Linhas("CON0319.txt"))
        tipos << l.left(2) + u':' + l.mid(6, 20).right(2);
    // C1 (number 11) alone, then C2 (number 12) with its works, extension, value change and cancellation
    EXPECT_EQ(tipos, QStringList({"10:11", "10:12", "11:12", "21:12", "22:12", "23:12", "99:  "}));
    QStringList unidade;
    for (const QString &r : LogCon(*g))
        if (r.startsWith(u"M.CON.0001"))
            unidade << r;
    EXPECT_EQ(unidade, QStringList({"M.CON.0001|E|CON0319.txt|1|Unidade Orçamentária não informada para o "
                                    "Contrato 11/2019"}));
}

// The checks of a contract's record "10" fire on what is missing, null or only blanks, with the line of
// that record, and the record is written all the same: no subject (M.CON.0007); an object of blanks
// (M.CON.0002 and M.CON.0003); an empty process number of a competitive modality (M.CON.0005); a waiver
// whose inciso is blanks (M.CON.0004); an "other" modality whose text names a waiver and that has no
// process at all (M.CON.0005 and M.CON.0006). A waiver without inciso has the legal basis 0, which is no
// blank. The same in 2018.
TEST_F(Mensal2019BTest, ConChecksWhatIsMissingOrBlankOnTheContractsOwnLine) {
    const struct {
        const char *nome;
        int numero;
        QVariantMap colunas;
        QStringList codigos;
    } casos[] = {
        {"sem assunto", 21, {{"ASSUNTO", QVariant()}}, {"M.CON.0007"}},
        {"assunto de brancos", 22, {{"ASSUNTO", "  "}}, {"M.CON.0007"}},
        {"objeto de brancos", 23, {{"OBJETO", "   "}}, {"M.CON.0002", "M.CON.0003"}},
        {"processo vazio", 24, {{"PROCLIC", ""}}, {"M.CON.0005"}},
        {"dispensa com inciso de brancos", 25, {{"MODALI", "DISPENSA"}, {"INCISO", "  "}}, {"M.CON.0004"}},
        {"dispensa sem inciso", 26, {{"MODALI", "DISPENSA"}, {"INCISO", QVariant()}}, {}},
        {"outro de dispensa sem processos", 27,
         {{"MODALI", "OUTRO - DISPENSA"}, {"PROCLIC", QVariant()}, {"NPROLI", QVariant()}},
         {"M.CON.0005", "M.CON.0006"}},
    };
    const QMap<QString, QString> problemas = {
        {"M.CON.0002", "Campo Objeto não informado para o Contrato "},
        {"M.CON.0003", "Campo Objeto não informado para o Contrato "},
        {"M.CON.0004", "Campo Inciso não informado para o Contrato "},
        {"M.CON.0005", "Campo \"N.Processo Licitatório não informado para o Contrato "},
        {"M.CON.0006", "Campo Processo Administrativo não informado para o Contrato "},
        {"M.CON.0007", "Campo Assunto não informado para o Contrato "}};
    const QString solucao =
        QStringLiteral("Entre no Vazadu Zorodi > Menu Cadastros Auxiliares > 11 - Contratos e informe");
    int pk = 0;
    for (const auto &c : casos) {
        QVariantMap m = c.colunas;
        m.insert("CONTRATONUM", QString::number(c.numero));
        // no works register
        m.insert("TIPOCO", "02");
        ++pk;
        Contrato2019(pk, QStringLiteral("C%1").arg(pk), m);
    }
    for (int ano : {2019, 2018}) {
        SCOPED_TRACE(ano);
        auto g = NovoDe2019Ou2018(ano);
        ASSERT_TRUE(GeraMensal(*g, {"CON"}));
        const QStringList l = Linhas("CON0319.txt");
        ASSERT_EQ(l.size(), 8) << l.join(u'\n').toStdString();
        QStringList esperado;
        for (const auto &c : casos) {
            const int linha = LinhaDoRegistro(l, "10", 6, 20, N(c.numero, 20));
            EXPECT_GT(linha, 0) << c.nome;
            for (const QString &codigo : c.codigos)
                esperado << QStringLiteral("%1|E|CON0319.txt|%2|%3%4/2019|%5")
                                .arg(codigo)
                                .arg(linha)
                                .arg(problemas.value(codigo))
                                .arg(c.numero)
                                .arg(solucao);
        }
        esperado.sort();
        EXPECT_EQ(LogOrdenado(*g, "CON0319.txt"), esperado);
    }
}

// The same contract under both years' value and cancellation rules, once its legal basis applies.
TEST_F(Mensal2019BTest, ConValueChangesAndCancellationsAgainst2020) {
    Contrato2019(1, "C1", {{"NUMANU", "3"}, {"DTANULA", QDate(2019, 3, 28)}});
    Aditamento(1, "C1", "00001/19", QDate(2019, 3, 20), QStringLiteral("ACRÉSCIMO"), "100");
    Aditamento(2, "C1", "00002/19", QDate(2019, 3, 5), QStringLiteral("DIMINUIÇÃO"), "-50");
    Aditamento(3, "C1", "00000/00", QDate(2019, 3, 28), QStringLiteral("CANCELAMENTO"), "-500");
    // 2020: term 2, opened on 5 March, sums itself alone, and the cancellation carries the contract's
    // value after it (10000 + 100 - 50 - 500); 2019: term 2 sums every addendum up to its term, and the
    // cancellation carries the cancelled value
    const struct {
        bool de2019;
        const char *termo2, *cancelamento;
    } casos[] = {
        {false, "0002" "05032019" "0000000000,00" "0000000050,00" "0000009950,00",
         "0003" "28032019" "00000000" "0000000000,00" "0000009550,00"},
        {true, "0002" "05032019" "0000000000,00" "0000000050,00" "0000009550,00",
         "0003" "28032019" "00000000" "0000000000,00" "0000000500,00"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.de2019 ? "2019" : "2020");
        std::unique_ptr<TDmArqs_2020> g;
        if (c.de2019)
            g = Novo2019();
        else
            g = Novo2020Em2019();
        ASSERT_TRUE(GeraMensal(*g, {"CON"}));
        const QStringList l = Linhas("CON0319.txt");
        ASSERT_EQ(l.size(), 5) << l.join(u'\n').toStdString();
        EXPECT_EQ(l[2].mid(31, 51), QLatin1String(c.termo2));
        EXPECT_EQ(l[3].mid(31, 46), QLatin1String(c.cancelamento));
    }
}

// ECL of 2019: the stock chained from January in whole units, under the unit of the first cost centre
// whose plate is not null (a blank plate too). January: 0 + 1000 (1000,4) - 1 (0,6) = 999; February:
// 999 - 301 (300,5) = 698 (the balance's own opening of February, 999,8, would give 1000 - 301 = 699);
// March: 698 + 200 - 150. Without such a cost centre the unit is blank and every quantity zero.
TEST_F(Mensal2019BTest, EclChainsTheStockFromJanuaryUnderTheUnitOfACostCentreWithAPlate) {
    Exec("INSERT INTO CENTROCUSTO (DB, PK_CENTROCUSTO, CODCCUSTO, EMPRESA, PODER, ORGAO, UNIDADE, PLACA, DESCR) "
         "VALUES (1, 1, 1, 1, '01', '001', '01', '', 'GARAGEM')");
    Insere("CADEST", {{"DB", 1}, {"CADPRO", "G01"}, {"DISC1", "GASOLINA COMUM"}, {"TIPOPRO", "C"}, {"TIPOCOMB", "G"}});
    const struct {
        int id;
        QDate data;
        bool entrada;
        const char *quantidade;
    } requisicoes[] = {{1, QDate(2019, 1, 10), true, "1000.4"},
                       {2, QDate(2019, 1, 20), false, "0.6"},
                       {3, QDate(2019, 2, 10), false, "300.5"},
                       {4, QDate(2019, 3, 2), true, "200"},
                       {5, QDate(2019, 3, 20), false, "150"}};
    for (const auto &r : requisicoes) {
        Insere("REQUI", {{"DB", 1},
                         {"ID_REQUI", r.id},
                         {"DTPAG", r.data},
                         {"ENTR", r.entrada ? QVariant("S") : QVariant()},
                         {"SAID", r.entrada ? QVariant() : QVariant("S")}});
        Insere("ICADREQ", {{"DB", 1}, {"ID_REQUI", r.id}, {"CADPRO", "G01"}, {"EMPRESA", 1}, {"VIROUKM", "N"}}, {},
               {{"QUAN2", QLatin1String(r.quantidade)}});
    }
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"ECL"}));
    const QStringList l = Linhas("ECL0319.txt");
    ASSERT_EQ(l.size(), 2) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[0].mid(0, 6), "100101");
    EXPECT_EQ(l[0].mid(10, 60), N(698, 10) + N(200, 10) + N(0, 10) + N(150, 10) + N(0, 10) + N(748, 10));
    // no cost centre with a plate: no unit, no stock looked up (2020 alike)
    Exec("UPDATE CENTROCUSTO SET PLACA = NULL");
    std::unique_ptr<TDmArqs_2026> geradores[] = {Novo2019(), Novo2020Em2019()};
    for (auto &ger : geradores) {
        ASSERT_TRUE(GeraMensal(*ger, {"ECL"}));
        const QString r = Linhas("ECL0319.txt").value(0);
        EXPECT_EQ(r.mid(0, 6), "100100");
        EXPECT_EQ(r.mid(10, 60), Zeros(60));
    }
}

// PCT goes in January only, each unit type with its own level and account records.
TEST_F(Mensal2019BTest, PctIsTrailerOnlyOutsideJanuaryAndEachUnitTypeCarriesItsLists) {
    Exec("UPDATE TABUNIDADE SET CODTCE = '01' WHERE CODLO = '01001'");
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, CODTCE) "
         "VALUES (9, 1, '01', '001', '09', '01009', 'FUNDO', 9, '03')");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO) VALUES (1, 19, 19, 1, 'N', '01009')");
    Exec("DELETE FROM CONPLA_TCE");
    Exec("INSERT INTO CONPLA_TCE (DB, BALCO, TITCO, TIPO, D_C, IDENTIFICADOR_SUP_FINAN, N1) "
         "VALUES (1, '100000000', 'ATIVO', 'S', 'D', 'F', '100000000')");
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"PCT"}));
    EXPECT_EQ(Linhas("PCT0319.txt"), QStringList({Trailer(177, 1)}));
    auto jan = Novo2019();
    ASSERT_TRUE(GeraMensal(*jan, {"PCT"}, QStringLiteral("01 - JANEIRO")));
    const QStringList l = Linhas("PCT0119.txt");
    // per unit type: 10, seven 11, one 12; trailer
    ASSERT_EQ(l.size(), 19) << l.join(u'\n').toStdString();
    for (int t = 0; t < 2; ++t) {
        const QString tipo = t == 0 ? QStringLiteral("01") : QStringLiteral("03");
        const int b = t * 9;
        EXPECT_EQ(l[b], Reg({"10", tipo, "0", Brancos(174), N(b + 1, 6)}));
        for (int nivel = 1; nivel <= 7; ++nivel)
            EXPECT_EQ(l[b + nivel], Reg({"11", tipo, N(nivel, 2), nivel <= 5 ? "01" : "02", Brancos(171),
                                         N(b + nivel + 1, 6)}));
        EXPECT_EQ(l[b + 8], Reg({"12", tipo, "100000000" + Zeros(21), "0", "000000000" + Zeros(21), "01",
                                 S("ATIVO", 100), "D", "S", "100000000", "1", N(b + 9, 6)}));
    }
    EXPECT_EQ(l[18], Trailer(177, 19));
}

// The companion of a budget-law record: the law number in four digits at least, the year's two digits.
TEST(Mensal2019Leis, CompanionNamesOfTheLaws) {
    const std::pair<const char *, const char *> casos[] = {
        {"7", "SUP000719"}, {"12", "SUP001219"}, {"12345", "SUP1234519"}, {"0007", "SUP000719"}};
    for (const auto &[lei, nome] : casos)
        EXPECT_EQ(QStringLiteral("SUP") + NumeroLei(QLatin1String(lei), QStringLiteral("19")),
                  QLatin1String(nome))
            << lei;
}

// The court bank codes of 2019, evaluated by the database over one detail's chart code.
class ContasTCE2019Test : public Mensal2019BTest {
protected:
    QStringList Codigos(const QVariant &balco) {
        const TRegrasContasTCE r = RegrasContasTCE2019();
        QStringList out;
        conn->ForEachRow(
            QStringLiteral("SELECT %1, %2, %3, %4, %5 FROM (SELECT CAST(:B AS VARCHAR(20)) AS BALCO_TCE, "
                           "'001' AS BANCO, '0012' AS AGENCIA_XML, '12345' AS CONTA_XML, '1' AS DV_CONTA_XML "
                           "FROM RDB$DATABASE) D")
                .arg(SqlBancoTCE("D", "D", "", "", r), SqlAgenciaTCE("D", "D", "", "", r),
                     SqlContaTCE("D", "D", "", "", r), SqlDvContaTCE("D", "D", "", "", r),
                     SqlTipoContaTCE("D", "", r)),
            {{"B", balco}}, [](const QList<TDbColumn> &) {},
            [&](QVector<QVariant> &v) {
                for (const QVariant &c : v)
                    out << c.toString().trimmed();
            });
        return out;
    }
};

TEST_F(ContasTCE2019Test, BankCodesAndAccountTypesByTheChartCode) {
    const struct {
        QVariant balco;
        QStringList codigos;
    } casos[] = {
        {"111110101", {"999", "9999", "999999999999", "9", "03"}},
        {"114110901", {"888", "8888", "114110901", "8", "04"}},
        {"11411090101", {"777", "7777", "11411090101", "7", "04"}},
        {"114110904", {"777", "7777", "114110904", "7", "05"}},
        {"114110903", {"777", "7777", "114110903", "7", "02"}},
        {"114111401", {"777", "7777", "114111401", "7", "02"}},
        {"111115001", {"888", "8888", "111115001", "8", "04"}},
        {"11111500101", {"001", "0012", "12345", "1", "04"}},
        {"111115003", {"777", "7777", "111115003", "7", "05"}},
        {"111115099", {"001", "0012", "12345", "1", "02"}},
        {"111110201", {"001", "0012", "12345", "1", "01"}},
        {QVariant(), {"001", "0012", "12345", "1", "01"}},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Codigos(c.balco), c.codigos) << c.balco.toString().toStdString();
}

// The subtype and sequence of a transfer's extra-budget sheet by the type and the number of the entity
// it goes to: "9" and the number in two characters, which the database's LPAD cuts to its first two; the
// values the sheet stores win. Without a column name the expression carries no alias.
TEST_F(ContasTCE2019Test, SubtypeAndSequenceOfATransferByTheEntityItGoesTo) {
    const TRegrasContasTCE r = RegrasContasTCE2019();
    const QString subtipo = SqlSubtipoTCE("K", "X", "K.EMPRESA", "", r);
    const QString seq = SqlSeqTCE("K", "X", "");
    EXPECT_TRUE(subtipo.endsWith(u' ')) << subtipo.toStdString();
    EXPECT_TRUE(seq.endsWith(u' ')) << seq.toStdString();
    EXPECT_FALSE(subtipo.contains(QStringLiteral(" AS ")));
    EXPECT_FALSE(seq.contains(QStringLiteral(" AS ")));
    const struct {
        int tipo, empresa;
        QVariant subtipoGravado, seqGravada;
        const char *esperado;
    } casos[] = {
        {7, 5, QVariant(), QVariant(), "905|000"},
        {7, 123, QVariant(), QVariant(), "912|000"},
        {2, 5, QVariant(), QVariant(), "001|001"},
        // type 4 without FUNDEB in its name: "002" all the same
        {4, 5, QVariant(), QVariant(), "002|000"},
        {12, 5, QVariant(), QVariant(), "003|002"},
        {7, 5, "004", "007", "004|007"},
        {2, 5, "", "", "|"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::to_string(c.tipo) + "/" + std::to_string(c.empresa));
        const QString sql =
            QStringLiteral("SELECT %1 || '|' || %2 FROM (SELECT CAST(:T AS INTEGER) AS TIPO, CAST(:E AS INTEGER) "
                           "AS EMPRESA, CAST('PREFEITURA' AS VARCHAR(20)) AS NOME FROM RDB$DATABASE) K, (SELECT "
                           "CAST(:S AS VARCHAR(3)) AS SUBTIPO_TCE, CAST(:Q AS VARCHAR(3)) AS SEQ_TCE FROM "
                           "RDB$DATABASE) X")
                .arg(subtipo, seq);
        EXPECT_EQ(conn->ExecSQLScalar(sql, {{"T", c.tipo}, {"E", c.empresa}, {"S", c.subtipoGravado},
                                            {"Q", c.seqGravada}})
                      .toString(),
                  QLatin1String(c.esperado));
    }
}

// The transfers of 2019: TRB checks the sources by group and code alone, TFR logs a move between sources
// that may not pass into each other.
class Transferencias2019Test : public Mensal2019BTest {
protected:
    void SetUp() override {
        Mensal2019BTest::SetUp();
        Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, "
             "CODTCE) VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2, '01')");
    }
    // A detail of account `descon` under the chart code 111120100, source 1/`codigo`/000.
    void Detalhe(int pk, int descon, const char *codigo) {
        DetalheContaBancaria(pk, descon, QString::number(descon), pk % 100, "55555", {{"FONCODIGO", codigo}});
    }
    void Transferencia(int pk, int origem, int destino, const char *valor) {
        Mensal2019BTest::Transferencia(
            pk, QDate(2019, 3, 6), valor,
            {{"FK_FK_TRANSFERENCIA_CONTADORIG", origem}, {"FK_FK_TRANSFERENCIA_CONTADDEST", destino}});
    }
};

TEST_F(Transferencias2019Test, TrbChecksGroupAndCodeAndTfrTheCompatiblePairs) {
    ContaBancaria(10, "10", 2019);
    ContaBancaria(20, "20", 2019, {{"CONTA_XML", "999"}});
    ContaBancaria(25, "25", 2019, {{"CONTA_XML", "888"}});
    Detalhe(101, 10, "00");
    Detalhe(102, 10, "18");
    Detalhe(103, 10, "01");
    Detalhe(201, 20, "07");
    Detalhe(251, 25, "01");
    // between accounts: 1.00 to 1.07 (not a pair), 1.01 to 1.00 (a pair)
    Transferencia(1, 101, 201, "30");
    Transferencia(2, 251, 101, "20");
    // inside account 10: 1.00 to 1.18 twice (not a pair), 1.00 to 1.01 (a pair)
    Transferencia(3, 101, 102, "5");
    Transferencia(4, 101, 102, "6");
    Transferencia(5, 101, 103, "7");
    auto g = Novo2019();
    ASSERT_TRUE(Gera(*g, {"TRB", "TFR"}));
    const QString conta = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01";
    const QStringList tfr = Linhas("TFR0319.txt");
    EXPECT_EQ(tfr, QStringList({Reg({"10", conta, "100000", "0000000018,00", Brancos(6), "000001"}),
                                Reg({"11", conta, "100000", "101000", "0000000007,00", "000002"}),
                                Reg({"11", conta, "100000", "118000", "0000000011,00", "000003"}),
                                Trailer(51, 4)}));
    EXPECT_EQ(Linhas("TRB0319.txt").size(), 5);
    const QString solucao = QStringLiteral("Entre no Vazadu Zorodi > Menu Conta Corrente > 2 - Transferência > "
                                           "1 - Entre Conta Corrente e efetue o acerto");
    EXPECT_EQ(Log(*g, true),
              QStringList({"M.TRB.0001|E|TRB0319.txt|2|A transferência da Conta Bancária 12345 para a Conta "
                           "Bancária 999 está em Fonte diferente |" + solucao,
                           "M.TFR.0001|E|TFR0319.txt|3|Transferência não permitida do Código Fonte Origem para o "
                           "Código Fonte Destino informados.|Verifique o Código Fonte Origem e Destino para a(s) "
                           "transferência(s) 3, 4"}));

    // 2020: M.TRB.0002 for both transfers between accounts, and no TFR check
    auto g2020 = Novo2020Em2019();
    ASSERT_TRUE(Gera(*g2020, {"TRB", "TFR"}));
    const QStringList log2020 = Log(*g2020);
    ASSERT_EQ(log2020.size(), 3) << log2020.join(u'\n').toStdString();
    EXPECT_TRUE(log2020[0].startsWith("M.TRB.0001|E|TRB0319.txt|2|")) << log2020[0].toStdString();
    EXPECT_TRUE(log2020[1].startsWith("M.TRB.0002|E|TRB0319.txt|2|")) << log2020[1].toStdString();
    EXPECT_TRUE(log2020[2].startsWith("M.TRB.0002|E|TRB0319.txt|4|")) << log2020[2].toStdString();
}

// TFR of 2019 with two origin sources of one bank account: 7.00 from 1.00 to 1.01 and 4.00 back from 1.01
// to 1.00 give two records "10", in either order, each followed only by the destination of its own origin.
TEST_F(Transferencias2019Test, TfrWritesEachOriginSourceOfAnAccountWithItsOwnDestinationsAlone) {
    ContaBancaria(10, "10", 2019);
    Detalhe(101, 10, "00");
    Detalhe(103, 10, "01");
    Transferencia(1, 101, 103, "7");
    Transferencia(2, 103, 101, "4");
    auto g = Novo2019();
    ASSERT_TRUE(Gera(*g, {"TFR"}));
    const QString conta = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01";
    QStringList l = Linhas("TFR0319.txt");
    ASSERT_EQ(l.size(), 5) << l.join(u'\n').toStdString();
    for (int i = 0; i < l.size(); ++i) {
        EXPECT_EQ(l[i].right(6), N(i + 1, 6));
        l[i].chop(6);
    }
    const QStringList de100{Reg({"10", conta, "100000", "0000000007,00", Brancos(6)}),
                            Reg({"11", conta, "100000", "101000", "0000000007,00"})};
    const QStringList de101{Reg({"10", conta, "101000", "0000000004,00", Brancos(6)}),
                            Reg({"11", conta, "101000", "100000", "0000000004,00"})};
    const QStringList blocos = l.mid(0, 4);
    EXPECT_EQ(blocos, blocos.value(0) == de100.value(0) ? de100 + de101 : de101 + de100);
    EXPECT_EQ(l[4], Trailer(51, 5).chopped(6));
    EXPECT_TRUE(Log(*g).filter(QStringLiteral("|TFR0319.txt|")).isEmpty());
}

// TFR takes a transfer inside one court account when the two details' sources differ in any of their six
// columns, or agree in all six and in the court ledger account: from detail 101 (source 1.00.000 under
// 111120100) 40.00 go to 104 (the same source and ledger account) and 2.00 to 106 (only its national
// treasury source differs), both summed under the destination source 1.00.000; the 9.00 that go to 105
// (the same source under 111120200) are no move between sources.
TEST_F(Transferencias2019Test, TfrTakesAMoveBetweenSourcesOrBetweenDetailsOfOneSourceAndLedgerAccount) {
    ContaBancaria(10, "10", 2019);
    auto detalhe = [this](int pk, const char *balco, const char *stn) {
        DetalheContaBancaria(pk, 10, "10", pk % 100, "55555",
                             {{"FONCODIGO", "00"}, {"FONINDUSO", "1"}, {"VINCODIGO", "0001"},
                              {"FONTE_STN", QLatin1String(stn)}, {"BALCO_TCE", QLatin1String(balco)}});
    };
    detalhe(101, "111120100", "100");
    detalhe(104, "111120100", "100");
    detalhe(105, "111120200", "100");
    detalhe(106, "111120100", "101");
    Transferencia(1, 101, 104, "40");
    Transferencia(2, 101, 105, "9");
    Transferencia(3, 101, 106, "2");
    auto g = Novo2019();
    ASSERT_TRUE(Gera(*g, {"TFR"}));
    const QString conta = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01";
    EXPECT_EQ(Linhas("TFR0319.txt"),
              QStringList({Reg({"10", conta, "100000", "0000000042,00", Brancos(6), "000001"}),
                           Reg({"11", conta, "100000", "100000", "0000000042,00", "000002"}),
                           Trailer(51, 3)}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join(u'\n').toStdString();
}

// Two origins whose court codes differ in their check digit alone are two accounts: each lists only its
// own destination, so every transfer is written once and each "10" adds up to its "11" (2018 is 2019's).
TEST_F(Transferencias2019Test, TrbOriginsDifferingInTheirCheckDigitAloneListTheirOwnDestinations) {
    ContaBancaria(10, "10", 2019);
    ContaBancaria(30, "30", 2019, {{"DV_CONTA_XML", "2"}});
    ContaBancaria(20, "20", 2019, {{"CONTA_XML", "999"}});
    Detalhe(101, 10, "00");
    Detalhe(301, 30, "00");
    Detalhe(201, 20, "00");
    Transferencia(1, 101, 201, "50");
    Transferencia(2, 301, 201, "30");
    auto origem = [](const char *digito) {
        return QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + digito + "01" + "100000";
    };
    const QString destino = QStringLiteral("02") + "001" + "0012" + "000000000999" + "1" + "01";
    const QStringList esperado{Reg({"10", origem("1"), "0000000050,00", Brancos(24), "000001"}),
                               Reg({"11", origem("1"), destino, "0000000050,00", "000002"}),
                               Reg({"10", origem("2"), "0000000030,00", Brancos(24), "000003"}),
                               Reg({"11", origem("2"), destino, "0000000030,00", "000004"}), Trailer(69, 5)};
    for (const int ano : {2019, 2018}) {
        SCOPED_TRACE(ano);
        std::unique_ptr<TDmArqs_2026> g;
        if (ano == 2019)
            g = Novo2019();
        else
            g = std::make_unique<TDMArqs_2018>(Contexto2019());
        ASSERT_TRUE(Gera(*g, {"TRB"}));
        EXPECT_EQ(Linhas("TRB0319.txt"), esperado);
    }
}

// The account has no check digit: read as "-1", TRB and TFR write its "-" (CTB a blank).
TEST_F(Transferencias2019Test, TrbAndTfrWriteAMissingCheckDigitAsADash) {
    ContaBancaria(10, "10", 2019, {{"DV_CONTA_XML", QVariant()}});
    Detalhe(101, 10, "00");
    Detalhe(102, 10, "01");
    DetalheContaBancaria(103, 10, "10", 3, "55555", {{"FONCODIGO", "00"}, {"BALCO_TCE", "111120200"}});
    // to another source under one chart code (TFR), to the same source under another chart code (TRB)
    Transferencia(1, 101, 102, "80");
    Transferencia(2, 101, 103, "10");
    auto g = Novo2019();
    ASSERT_TRUE(Gera(*g, {"TRB", "TFR"}));
    const QString conta = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "-" + "01";
    EXPECT_EQ(Linhas("TRB0319.txt"),
              QStringList({Reg({"10", conta, "100000", "0000000010,00", Brancos(24), "000001"}),
                           Reg({"11", conta, "100000", "02", "001", "0012", "000000012345", "-", "01",
                                "0000000010,00", "000002"}),
                           Trailer(69, 3)}));
    EXPECT_EQ(Linhas("TFR0319.txt"),
              QStringList({Reg({"10", conta, "100000", "0000000080,00", Brancos(6), "000001"}),
                           Reg({"11", conta, "100000", "101000", "0000000080,00", "000002"}), Trailer(51, 3)}));
    EXPECT_TRUE(Log(*g, true).isEmpty()) << Log(*g, true).join("\n").toStdString();
}

// CTB's checks in January, in 2019 and in 2018 (whose CTB is 2019's): a register account without any bank
// field is told field by field before any record, at line 1 (one of ledger "3111" is not checked); the
// account without check digit is named in the balance checks with its digit as read ("-1"), those of the
// account on its "10", those of its source (group 1, opening balance -30, 20 paid out) on its "11".
TEST_F(Transferencias2019Test, CtbChecksTheRegisterAndTheBalancesWithTheirTextsIn2019And2018) {
    const QVariantMap vazia{{"AGENCIA_XML", " "},
                            {"CONTA_XML", QVariant()},
                            {"DV_CONTA_XML", ""},
                            {"CODLOCC", " "},
                            {"FK_TABUNIDADE", QVariant()}};
    ContaBancaria(11, "11", 2019, vazia);
    QVariantMap controle = vazia;
    controle.insert(QStringLiteral("BALCO"), QStringLiteral("311110000"));
    ContaBancaria(12, "12", 2019, controle);
    ContaBancaria(10, "10", 2019, {{"DV_CONTA_XML", QVariant()}});
    Detalhe(101, 10, "00");
    Exec("UPDATE DESCON_DETALHE SET SALDOINICIAL = -30 WHERE PK_DESCON_DETALHE = 101");
    MovimentoBanco(1, 101, QDate(2019, 1, 10), "0", "20");
    const QString arq = QStringLiteral("|E|CTB0119.txt|");
    const QString informe =
        QStringLiteral("|Entre no Vazadu Zorodi > Menu Conta Corrente > 1 - Manutenção e informe");
    const QString ajuste = QStringLiteral(
        "|Entre no Vazadu Zorodi > Menu Conta Corrente > 1 - Manutenção e efetue o devido ajuste");
    const QString fonte = QStringLiteral("12345--1 fonte: 1.00.000");
    const QStringList esperado{
        "M.CTB.0001" + arq + "1|Campo \"Agência\" do ZUV não pode ser vazio para a Conta Bancária 11" +
            informe,
        "M.CTB.0002" + arq + "1|Campo \"Conta Corrente\" do ZUV não pode ser vazio para a Conta Bancária 11" +
            informe,
        "M.CTB.0003" + arq +
            "1|Campo \"Digito da Conta Corrente\" do ZUV não pode ser vazio para a Conta "
            "Bancária 10" +
            informe,
        "M.CTB.0003" + arq +
            "1|Campo \"Digito da Conta Corrente\" do ZUV não pode ser vazio para a Conta "
            "Bancária 11" +
            informe,
        "M.CTB.0004" + arq + "1|Campo \"Unidade Executora\" da Conta Bancária 11 não pode ser vazio" +
            informe,
        "M.CTB.0005" + arq +
            "1|Campo \"Saldo Inicial\" não pode ser negativo/vazio para a Conta Bancária "
            "12345--1" +
            ajuste,
        "M.CTB.0006" + arq +
            "1|Campo \"Saldo Final\" não pode ser negativo/vazio para a Conta Bancária "
            "12345--1" +
            ajuste,
        "M.CTB.0007" + arq +
            "2|Não pode haver Saldo Inicial para a fonte diferente de \"2\" - Conta Bancária " + fonte +
            informe,
        "M.CTB.0008" + arq + "2|Saldo Inicial não pode ser negativo - Conta Bancária " + fonte + informe,
        "M.CTB.0009" + arq + "2|Saldo Final não pode ser negativo - Conta Bancária " + fonte + informe};
    for (const int ano : {2019, 2018}) {
        SCOPED_TRACE(ano);
        auto g = NovoDe2019Ou2018(ano);
        ASSERT_TRUE(Gera(*g, {"CTB"}, QStringLiteral("01 - JANEIRO")));
        const QStringList l = Linhas("CTB0119.txt");
        ASSERT_GE(l.size(), 2) << l.join(u'\n').toStdString();
        EXPECT_TRUE(l[0].startsWith(u"10")) << l[0].toStdString();
        EXPECT_TRUE(l[1].startsWith(u"11")) << l[1].toStdString();
        EXPECT_EQ(LogOrdenado(*g, QStringLiteral("CTB0119.txt")), esperado);
        // each CTB row's description
        QStringList descricoes;
        TClientDataSet *log = g->GetDataSourceLog();
        for (log->First(); !log->Eof(); log->Next())
            if (log->FieldByName("Arquivo").AsString() == u"CTB0119.txt")
                descricoes << log->FieldByName("erro").AsString() + u'|' +
                                  log->FieldByName("descricao").AsString();
        descricoes.removeDuplicates();
        descricoes.sort();
        EXPECT_EQ(descricoes, QStringList({"M.CTB.0001|Campo \"Agência\" Inválido",
                                           "M.CTB.0002|Campo \"Conta Corrente\" Inválido",
                                           "M.CTB.0003|Campo \"Digito da Conta Corrente\" Inválido",
                                           "M.CTB.0004|Campo \"Unidade Executora\" Inválido",
                                           "M.CTB.0005|Campo \"Saldo Inicial\" Inválido",
                                           "M.CTB.0006|Campo \"Saldo Final\" Inválido",
                                           "M.CTB.0007|Campo \"Fonte de Recurso x Saldo Inicial\" Inválido",
                                           "M.CTB.0008|Campo \"Saldo Inicial\" Inválido",
                                           "M.CTB.0009|Campo \"Saldo Final\" Inválido"}));
    }
}

// January's CTB of 2019: the court account opens with the details of every entity of the same codes
// whose account is open after the month (the fund 41 shares the city hall's court code; its account 80
// closed on 31 January); 2020 takes the run's entities' alone.
TEST_F(Transferencias2019Test, CtbOpensJanuaryWithTheOpenDetailsOfEveryEntityOfTheSameCodes) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 41, 'FUNDO MUNICIPAL', 1, 5)");
    ContaBancaria(10, "10", 2019);
    ContaBancaria(60, "60", 2019, {{"EMPRESA", 41}});
    ContaBancaria(80, "80", 2019, {{"EMPRESA", 41}, {"DATA_ENCERRA", QDate(2019, 1, 31)}});
    const struct {
        int detalhe, conta;
        const char *saldo;
    } detalhes[] = {{101, 10, "500"}, {601, 60, "40"}, {801, 80, "9"}};
    for (const auto &d : detalhes) {
        Detalhe(d.detalhe, d.conta, "00");
        Exec(QStringLiteral("UPDATE DESCON_DETALHE SET SALDOINICIAL = %1 WHERE PK_DESCON_DETALHE = %2")
                 .arg(QLatin1String(d.saldo))
                 .arg(d.detalhe));
    }
    const QString zero = QStringLiteral("0000000000,00");
    const QString conta = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01";
    for (const auto &[ano, inicial] : {std::pair{2019, "0000000540,00"}, std::pair{2020, "0000000500,00"}}) {
        SCOPED_TRACE(ano);
        auto g = NovoDoAno(ano);
        ASSERT_TRUE(Gera(*g, {"CTB"}, QStringLiteral("01 - JANEIRO")));
        const QStringList l = Linhas("CTB0119.txt");
        ASSERT_GE(l.size(), 1);
        EXPECT_EQ(l[0], Reg({"10", conta, QLatin1String(inicial), zero, zero, zero, Brancos(10), "000001"}))
            << l.join(u'\n').toStdString();
    }
}

// An account closed on the month's last day has no share in its court account's "10": the cash account 25,
// closed on 31 March, adds neither its February 5 nor its March 20 to the "10" of the cash codes, which
// holds the open account 20's March 100 alone; the details by source take no closing date, so its source
// 1.05 is still listed, with its movements, under that "10".
TEST_F(Transferencias2019Test, CtbLeavesAnAccountClosedOnTheMonthsLastDayOutOfItsCourtAccount) {
    ContaBancaria(20, "20", 2019);
    ContaBancaria(25, "25", 2019, {{"DATA_ENCERRA", QDate(2019, 3, 31)}});
    DetalheContaBancaria(201, 20, "20", 1, "55555", {{"FONCODIGO", "00"}, {"BALCO_TCE", "111110101"}});
    DetalheContaBancaria(251, 25, "25", 1, "55555", {{"FONCODIGO", "05"}, {"BALCO_TCE", "111110102"}});
    MovimentoBanco(1, 201, QDate(2019, 3, 5), "100", "0");
    MovimentoBanco(2, 251, QDate(2019, 2, 7), "5", "0");
    MovimentoBanco(3, 251, QDate(2019, 3, 6), "20", "0");
    auto g = Novo2019();
    ASSERT_TRUE(Gera(*g, {"CTB"}));
    const QString zero = QStringLiteral("0000000000,00");
    const QString caixa = QStringLiteral("01") + "02" + "999" + "9999" + "999999999999" + "9" + "03";
    const QStringList l = Linhas("CTB0319.txt");
    ASSERT_GE(l.size(), 3) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[0], Reg({"10", caixa, zero, "0000000100,00", zero, "0000000100,00", Brancos(10), "000001"}));
    QStringList fontes = {l[1].left(90), l[2].left(90)};
    fontes.sort();
    EXPECT_EQ(fontes, QStringList({Reg({"11", caixa, "100000", zero, "0000000100,00", zero, "00000000000100,00"}),
                                   Reg({"11", caixa, "105000", "0000000005,00", "0000000020,00", zero,
                                        "00000000000025,00"})}));
}

// The accounts are those not closed by the month's last day, whatever their opening date in the register:
// the cash account 30, registered as opened on 10 April, gives March's "10" and "11" with its March 100.
TEST_F(Transferencias2019Test, CtbTakesAnAccountWhateverItsRegisteredOpeningDate) {
    ContaBancaria(30, "30", 2019, {{"DTLAN", QDate(2019, 4, 10)}});
    DetalheContaBancaria(301, 30, "30", 1, "55555", {{"FONCODIGO", "00"}, {"BALCO_TCE", "111110101"}});
    MovimentoBanco(1, 301, QDate(2019, 3, 5), "100", "0");
    auto g = Novo2019();
    ASSERT_TRUE(Gera(*g, {"CTB"}));
    const QString zero = QStringLiteral("0000000000,00");
    const QString caixa = QStringLiteral("01") + "02" + "999" + "9999" + "999999999999" + "9" + "03";
    const QStringList l = Linhas("CTB0319.txt");
    ASSERT_GE(l.size(), 2) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[0], Reg({"10", caixa, zero, "0000000100,00", zero, "0000000100,00", Brancos(10), "000001"}));
    EXPECT_EQ(l[1].left(90), Reg({"11", caixa, "100000", zero, "0000000100,00", zero, "00000000000100,00"}));
}

// The figures leave out only the journal rows of the two exclusions (the cheque text and the name): a
// transfer of 30 on 6 March between the details 101 and 102 of account 10, of one court account and one
// source, is 30 in and 30 out of that court account.
TEST_F(Transferencias2019Test, CtbCountsATransferBetweenTwoDetailsOfOneCourtAccountAndSource) {
    ContaBancaria(10, "10", 2019);
    Detalhe(101, 10, "00");
    Detalhe(102, 10, "00");
    Transferencia(1, 101, 102, "30");
    MovimentoBanco(1, 101, QDate(2019, 3, 6), "0", "30", 1);
    MovimentoBanco(2, 102, QDate(2019, 3, 6), "30", "0", 1);
    auto g = Novo2019();
    ASSERT_TRUE(Gera(*g, {"CTB"}));
    const QString zero = QStringLiteral("0000000000,00");
    const QString conta = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01";
    const QStringList l = Linhas("CTB0319.txt");
    ASSERT_GE(l.size(), 1);
    EXPECT_EQ(l[0], Reg({"10", conta, zero, "0000000030,00", "0000000030,00", zero, Brancos(10), "000001"}))
        << l.join(u'\n').toStdString();
}

// The court accounts ("10", "11") and the bodies and units ("90", "91") come grouped by their codes in the
// order the database sorts them: the unit's court code is a number, so unit 2 comes before unit 10.
TEST_F(Transferencias2019Test, CtbWritesTheAccountsAndUnitsInTheOrderOfTheUnitCodeAsANumber) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, "
         "CODTCE) VALUES (10, 1, '01', '001', '10', '01010', 'SAUDE', 10, '01')");
    // account 10 of unit 10 and account 20 of unit 2, a detail each
    ContaBancaria(10, "10", 2019, {{"CODLOCC", "01010"}, {"FK_TABUNIDADE", 10}});
    ContaBancaria(20, "20", 2019, {{"CONTA_XML", "22222"}});
    Detalhe(101, 10, "00");
    Detalhe(201, 20, "00");
    auto g = Novo2019();
    ASSERT_TRUE(Gera(*g, {"CTB"}));
    QStringList inicios; // record type, organ and unit of each record
    for (const QString &l : Linhas("CTB0319.txt"))
        if (!l.startsWith(u"99"))
            inicios << l.left(6);
    EXPECT_EQ(inicios, QStringList({"100102", "110102", "100110", "110110", "900102", "910102", "900110",
                                    "910110"}));
}

// TRB and TFR write their origins in the order of their codes as the database groups them, the origin
// unit's court code a number: the transfers from unit 2 come before those from unit 10.
TEST_F(Transferencias2019Test, TrbAndTfrWriteTheOriginsInTheOrderOfTheUnitCodeAsANumber) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, "
         "CODTCE) VALUES (10, 1, '01', '001', '10', '01010', 'SAUDE', 10, '01')");
    // account 10 of unit 10, accounts 20 and 30 of unit 2; accounts 10 and 20 with sources 1.00 and 1.01
    ContaBancaria(10, "10", 2019, {{"CODLOCC", "01010"}, {"FK_TABUNIDADE", 10}});
    ContaBancaria(20, "20", 2019, {{"CONTA_XML", "22222"}});
    ContaBancaria(30, "30", 2019, {{"CONTA_XML", "33333"}});
    for (const auto &[detalhe, codigo] : {std::pair{101, "00"}, std::pair{102, "01"}, std::pair{201, "00"},
                                          std::pair{202, "01"}, std::pair{301, "00"}})
        Detalhe(detalhe, detalhe / 10, codigo);
    // between accounts: 10 to 30 and 20 to 30; inside accounts 10 and 20: 1.00 to 1.01
    const struct {
        int origem, destino;
        const char *valor;
    } transferencias[] = {{101, 301, "30"}, {201, 301, "20"}, {101, 102, "5"}, {201, 202, "6"}};
    int pk = 0;
    for (const auto &t : transferencias)
        Transferencia(++pk, t.origem, t.destino, t.valor);
    auto g = Novo2019();
    ASSERT_TRUE(Gera(*g, {"TRB", "TFR"}));
    // record type, origin organ and origin unit of each record
    auto inicios = [&](const QString &arquivo) {
        QStringList r;
        for (const QString &l : Linhas(arquivo))
            if (!l.startsWith(u"99"))
                r << l.left(6);
        return r;
    };
    const QStringList esperado{"100102", "110102", "100110", "110110"};
    EXPECT_EQ(inicios("TRB0319.txt"), esperado);
    EXPECT_EQ(inicios("TFR0319.txt"), esperado);
}

// January of 2019: account 10's only detail is of binding group 500 and never moved, with an opening
// balance of 100.00. The court account's "10" opens with that balance; a detail of group 500 or more
// without a movement of any amount up to the month forms no source row, so the account has no "11", and
// the file tells nothing of it (its checks are the register's, the negative balances' and the opening
// balance's source); the body and unit have their "90" of no entries and no "91". 2020 alike.
TEST_F(Transferencias2019Test, CtbWritesAnAccountWhoseOnlySourceNeverMovedWithoutItsSourceAndWithoutFinding) {
    ContaBancaria(10, "10", 2019);
    Detalhe(101, 10, "00");
    Exec("UPDATE DESCON_DETALHE SET VINGRUPO = '500', SALDOINICIAL = 100 WHERE PK_DESCON_DETALHE = 101");
    const QString zero = QStringLiteral("0000000000,00");
    const QString conta = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01";
    for (const int ano : {2019, 2020}) {
        SCOPED_TRACE(ano);
        auto g = NovoDoAno(ano);
        ASSERT_TRUE(Gera(*g, {"CTB"}, QStringLiteral("01 - JANEIRO")));
        EXPECT_EQ(Linhas("CTB0119.txt"),
                  QStringList({Reg({"10", conta, "0000000100,00", zero, zero, zero, Brancos(10), "000001"}),
                               Reg({"90", "01", "02", zero, zero, zero, zero, zero, zero, Brancos(6), "000002"}),
                               Trailer(88, 3)}));
        EXPECT_EQ(Log(*g), QStringList());
    }
}

// 2019 numbers the investment details by their chart code, whatever court detail (DETALHE_TCE) they
// hold: 114110901, one of the five exact codes (888, type 04), and 114110999, of the 114 group otherwise
// (777, typed 02 by its prefix 1141109), both with the court detail 987654, in CTB's records "10" and "11".
TEST_F(Transferencias2019Test, CtbNumbersAnInvestmentDetailByItsChartCodeWhateverItsCourtDetail) {
    ContaBancaria(40, "40", 2019);
    ContaBancaria(50, "50", 2019);
    for (const auto &[pk, descon, balco] : {std::tuple{401, 40, "114110901"}, std::tuple{501, 50, "114110999"}})
        DetalheContaBancaria(pk, descon, QString::number(descon), 1, "55555",
                             {{"FONCODIGO", "00"}, {"BALCO_TCE", QLatin1String(balco)}, {"DETALHE_TCE", "987654"}});
    MovimentoBanco(1, 401, QDate(2019, 3, 10), "10", "0");
    MovimentoBanco(2, 501, QDate(2019, 3, 11), "20", "0");
    const QString c777 = QStringLiteral("777") + "7777" + "000114110999" + "7" + "02";
    const QString c888 = QStringLiteral("888") + "8888" + "000114110901" + "8" + "04";
    for (const int ano : {2019, 2018}) { // 2018's CTB is 2019's
        SCOPED_TRACE(ano);
        std::unique_ptr<TDmArqs_2026> g;
        if (ano == 2019)
            g = Novo2019();
        else
            g = std::make_unique<TDMArqs_2018>(Contexto2019());
        ASSERT_TRUE(Gera(*g, {"CTB"}));
        QStringList contas; // record type and bank to account type of each "10" and "11"
        for (const QString &l : Linhas("CTB0319.txt"))
            if (l.startsWith(u"10") || l.startsWith(u"11"))
                contas << l.left(2) + u'|' + l.mid(6, 22);
        contas.sort();
        EXPECT_EQ(contas, QStringList({"10|" + c777, "10|" + c888, "11|" + c777, "11|" + c888}));
    }
}

// The same in TRB and TFR (987654 on all three details): a transfer to 114110901 (888, type 04) is in TRB
// under those codes, in 2018 as in 2019, one inside account 50 between two sources of 114110999 (777,
// type 02) in TFR.
TEST_F(Transferencias2019Test, TransfersToAndInsideInvestmentDetailsKeepTheirChartCodes) {
    ContaBancaria(10, "10", 2019);
    ContaBancaria(40, "40", 2019);
    ContaBancaria(50, "50", 2019);
    Detalhe(101, 10, "00");
    const struct {
        int pk, descon;
        const char *balco, *codigo;
    } investimentos[] = {{401, 40, "114110901", "00"}, {501, 50, "114110999", "00"}, {502, 50, "114110999", "01"}};
    for (const auto &d : investimentos)
        DetalheContaBancaria(d.pk, d.descon, QString::number(d.descon), d.pk % 100, "55555",
                             {{"FONCODIGO", QLatin1String(d.codigo)}, {"BALCO_TCE", QLatin1String(d.balco)},
                              {"DETALHE_TCE", "987654"}});
    Transferencia(1, 101, 401, "30");
    Transferencia(2, 501, 502, "80");
    const QString origem = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01" + "100000";
    const QString destino = QStringLiteral("02") + "888" + "8888" + "000114110901" + "8" + "04";
    const QStringList trb{Reg({"10", origem, "0000000030,00", Brancos(24), "000001"}),
                          Reg({"11", origem, destino, "0000000030,00", "000002"}), Trailer(69, 3)};
    // 2018's TRB is 2019's
    auto g2018 = std::make_unique<TDMArqs_2018>(Contexto2019());
    ASSERT_TRUE(Gera(*g2018, {"TRB"}));
    EXPECT_EQ(Linhas("TRB0319.txt"), trb);
    auto g = Novo2019();
    ASSERT_TRUE(Gera(*g, {"TRB", "TFR"}));
    EXPECT_EQ(Linhas("TRB0319.txt"), trb);
    const QString conta = QStringLiteral("01") + "02" + "777" + "7777" + "000114110999" + "7" + "02";
    EXPECT_EQ(Linhas("TFR0319.txt"),
              QStringList({Reg({"10", conta, "100000", "0000000080,00", Brancos(6), "000001"}),
                           Reg({"11", conta, "100000", "101000", "0000000080,00", "000002"}), Trailer(51, 3)}));
}

// EXT of 2019 and 2018: a transfer receipt to an entity of type 4 is of subtype 002 and split 000 whatever
// its name (no FUNDEB in it), and its investment detail (114110901, one of the five exact codes) is
// numbered by its chart code whatever its court detail (DETALHE_TCE 987654): bank 888, branch 8888,
// digit 8, type 04.
TEST_F(Transferencias2019Test, ExtATransferToAnEntityOfTypeFourIsOfSubtype002AndItsInvestmentDetailKeepsItsChartCode) {
    ContaBancaria(40, "40", 2019);
    DetalheContaBancaria(401, 40, "40", 1, "55555",
                         {{"FONCODIGO", "00"}, {"BALCO_TCE", "114110901"}, {"DETALHE_TCE", "987654"}});
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'SERVICO AUTONOMO DE AGUA', "
         "3, 4)");
    Insere("EXTRA", {{"DB", 1}, {"PK_EXTRA", 710}, {"EMPRESA", 1}, {"EXTRA", 710}, {"CODLO_EX", "01002"},
                     {"BALCO", "323710"}, {"DESCRICAO", "DUODECIMO"}});
    Insere("RECDIS", {{"DB", 1}, {"PK_RECDIS", 109}, {"FICHA", 9}, {"EMPRESA", 1}, {"EXTRA", "S"},
                      {"FICHA_EXTRA", 710}, {"BALCO", "323710000"}});
    Insere("TRANSFENTIDADE", {{"DB", 1}, {"TRANSFENTIDADE", 1}, {"ENTIDADEORIGEM", 1}, {"ENTIDADEDESTINO", 2}});
    Insere("RECEIT",
           {{"DB", 1}, {"NLANC", 8}, {"FICHA", 9}, {"DTLAN", QDate(2019, 3, 10)}, {"CONTA", "40"}, {"CONTAD", 1},
            {"FK_DESCON_DETALHE", 401}, {"TRANSFENTIDADE", 1}},
           {}, {{"VAREC", "50"}});
    const QString receita = QStringLiteral("01") + "02" + "0" + "04" + "002" + "000" + "000008";
    const QString conta = QStringLiteral("02") + "888" + "8888" + "000114110901" + "8" + "04";
    for (const int ano : {2019, 2018}) { // 2018 types the transfer by the destination's type alone
        SCOPED_TRACE(ano);
        std::unique_ptr<TDmArqs_2026> g;
        if (ano == 2019)
            g = Novo2019();
        else
            g = std::make_unique<TDMArqs_2018>(Contexto2019());
        ASSERT_TRUE(Gera(*g, {"EXT"}));
        EXPECT_EQ(Linhas("EXT0319.txt"),
                  QStringList({Reg({"10", receita, S("DUODECIMO", 50), "0000000050,00", "000001"}),
                               Reg({"11", receita, conta, "0000000050,00", Brancos(26), "000002"}),
                               Reg({"12", receita, conta, "100000", "0000000050,00", Brancos(20), "000003"}),
                               Trailer(82, 4)}));
    }
}

// LNC of 2019: a bank detail (type 14) on an investment detail is numbered by its chart code whatever
// court detail (DETALHE_TCE 987654) it holds: 114110901, bank 888, branch 8888, digit 8, type 04. An
// extra-budget detail (type 08) of a transfer to an entity of type 4 is of subtype 002 and split 000
// whatever the entity's name (no FUNDEB in it).
TEST_F(Transferencias2019Test, LncAnInvestmentDetailKeepsItsChartCodeAndATransferToAnEntityOfTypeFourIsOfSubtype002) {
    Exec("DELETE FROM CONDIA_TCE");
    Insere("CONPLA_TCE", {{"DB", 1}, {"BALCO", "411110100"}, {"TITCO", "RECEITA"}, {"TIPO", "A"}});
    ContaBancaria(40, "40", 2019);
    DetalheContaBancaria(401, 40, "40", 1, "55555",
                         {{"FONCODIGO", "00"}, {"BALCO_TCE", "114110901"}, {"DETALHE_TCE", "987654"}});
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'SERVICO AUTONOMO DE AGUA', "
         "3, 4)");
    Insere("EXTRA", {{"DB", 1}, {"PK_EXTRA", 710}, {"EMPRESA", 1}, {"EXTRA", 710}, {"CODLO_EX", "01002"},
                     {"BALCO", "323710"}, {"DESCRICAO", "DUODECIMO"}});
    Insere("RECDIS", {{"DB", 1}, {"PK_RECDIS", 109}, {"FICHA", 9}, {"EMPRESA", 1}, {"EXTRA", "S"},
                      {"FICHA_EXTRA", 710}, {"BALCO", "323710000"}});
    Insere("TRANSFENTIDADE", {{"DB", 1}, {"TRANSFENTIDADE", 1}, {"ENTIDADEORIGEM", 1}, {"ENTIDADEDESTINO", 2}});
    Insere("RECEIT",
           {{"DB", 1}, {"NLANC", 33}, {"FICHA", 9}, {"DTLAN", QDate(2019, 3, 5)}, {"CONTA", "40"}, {"CONTAD", 1},
            {"FK_DESCON_DETALHE", 401}, {"TRANSFENTIDADE", 1}},
           {}, {{"VAREC", "10"}});
    auto linha = [this](int pk, int seq, const char *evtce, const QVariantMap &extra) {
        Insere("CONDIA_TCE",
               {{"DB", 1}, {"PK_CONDIA_TCE", pk}, {"UG", 1}, {"SEQ_SAGRES", seq}, {"IE", 0},
                {"DATAE", QDate(2019, 3, 5)}, {"BALCO", "411110100"}, {"EVTCE", QLatin1String(evtce)},
                {"UO", "2"}, {"DISCRI", QStringLiteral("LANCAMENTO %1").arg(seq)}},
               extra, {{"DEBIT", "10"}, {"CREDI", "0"}});
    };
    linha(21, 20, "14", {{"CONTA", "40"}, {"CONTAD", 1}});
    linha(22, 21, "08", {{"NDOC_TIPO", "1"}, {"RECEIT", 33}, {"FICHA_REC", 9}});
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"LNC"}));
    QMap<int, QString> blocos; // entry to detail type and block of its "11"
    for (const QString &r : Linhas("LNC0319.txt"))
        if (r.startsWith(u"11"))
            blocos.insert(r.mid(4, 13).toInt(), r.mid(65, 2) + u'|' + r.mid(67, 150));
    const QString conta = QStringLiteral("01") + "02" + "888" + "8888" + "000114110901" + "8" + "04";
    const QString extra = QStringLiteral("01") + "02" + "1" + "04" + "002" + "000" + "000033";
    EXPECT_EQ(blocos.value(20), "14|" + conta.rightJustified(150, u'0'));
    EXPECT_EQ(blocos.value(21), "08|" + extra.rightJustified(150, u'0'));
}

// DIC of 2019 reads the module's debt register: the opening balance moved by the details of earlier
// months, the month's four kinds, and the balance after the month.
TEST_F(Mensal2019BTest, DicWritesTheModulesRegisterWithTheMonthsMovements) {
    Exec("INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, EMPRESA, PODER, ORGAO, UNIDADE, TPLANCAMENTO, LEI, "
         "DTLEI, CODIF, VLCONTRATO, VLSALDOANT) VALUES (1, 1, 1, 1, '01', '001', '01', '02', 45, '2017-06-10', "
         "1, 5000, 1000)");
    const struct {
        int pk;
        const char *mes, *tipo, *valor;
    } detalhes[] = {{1, "01", "01", "100"}, {2, "02", "04", "30"},  {3, "03", "01", "50"},
                    {4, "03", "02", "10"},  {5, "03", "03", "20"},  {6, "03", "04", "5"},
                    {7, "04", "01", "999"}};
    for (const auto &d : detalhes)
        Exec(QStringLiteral("INSERT INTO ZUVGO_DIC_DETALHE (DB, PK_ZUVGO_DIC_DETALHE, CODDIC, FK_ZUVGO_DIC, "
                            "MESREF, TPDETALHE, VLRDETALHE) VALUES (1, %1, 1, 1, '%2', '%3', %4)")
                 .arg(d.pk)
                 .arg(QLatin1String(d.mes), QLatin1String(d.tipo), QLatin1String(d.valor)));
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"DIC"}));
    // before March: 1000 - 100 + 30 = 930; after: 930 - 50 - 10 + 20 + 5 = 895
    const QString inicio = QStringLiteral("10") + "01" + "01" + "02" + "00452017" + "10062017" +
                           S("FORNECEDOR A", 80) + "1" + "12345678000190";
    EXPECT_EQ(Linhas("DIC0319.txt"),
              QStringList({Reg({inicio, "0000000930,00", "0000005000,00", "0000000050,00", "0000000010,00",
                                "0000000020,00", "0000000005,00", "0000000895,00", "000001"}),
                           Trailer(208, 2)}));
    // January: the registered opening balance whatever came before
    auto jan = Novo2019();
    ASSERT_TRUE(GeraMensal(*jan, {"DIC"}, QStringLiteral("01 - JANEIRO")));
    EXPECT_EQ(Linhas("DIC0119.txt").value(0).mid(119, 13 * 7),
              "0000001000,00" "0000005000,00" "0000000100,00" "0000000000,00" "0000000000,00" "0000000000,00"
              "0000000900,00");
}

// In January the previous balance is the registered opening balance even beside a detail whose month of
// reference reads before January (a month "00"); the balance after the month takes that detail.
TEST_F(Mensal2019BTest, DicInJanuaryOpensAtTheRegisteredBalanceWhateverDetailsComeBefore) {
    Exec("INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, EMPRESA, PODER, ORGAO, UNIDADE, TPLANCAMENTO, LEI, "
         "DTLEI, CODIF, VLCONTRATO, VLSALDOANT) VALUES (1, 1, 1, 1, '01', '001', '01', '02', 45, '2017-06-10', "
         "1, 5000, 1000)");
    Exec("INSERT INTO ZUVGO_DIC_DETALHE (DB, PK_ZUVGO_DIC_DETALHE, CODDIC, FK_ZUVGO_DIC, MESREF, TPDETALHE, "
         "VLRDETALHE) VALUES (1, 1, 1, 1, '00', '01', 70)");
    Exec("INSERT INTO ZUVGO_DIC_DETALHE (DB, PK_ZUVGO_DIC_DETALHE, CODDIC, FK_ZUVGO_DIC, MESREF, TPDETALHE, "
         "VLRDETALHE) VALUES (1, 2, 1, 1, '01', '04', 3)");
    auto jan = Novo2019();
    ASSERT_TRUE(GeraMensal(*jan, {"DIC"}, QStringLiteral("01 - JANEIRO")));
    // after: 1000 - 70 + 3
    EXPECT_EQ(Linhas("DIC0119.txt").value(0).mid(119, 13 * 7),
              "0000001000,00" "0000005000,00" "0000000000,00" "0000000000,00" "0000000000,00" "0000000003,00"
              "0000000933,00");
}

// DIC writes every debt of the run's entity every month, one without movements and whose unit and
// creditor are not registered too (unit 00, no creditor name, type or document, its opening balance
// carried); a debt of another entity is not the run's.
TEST_F(Mensal2019BTest, DicWritesEveryDebtOfTheEntityWithOrWithoutItsUnitAndCreditor) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA', 2, 2)");
    auto divida = [this](int pk, int empresa, const char *orgao, const char *unidade, int codif) {
        Exec(QStringLiteral("INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, EMPRESA, PODER, ORGAO, UNIDADE, "
                            "TPLANCAMENTO, LEI, DTLEI, CODIF, VLCONTRATO, VLSALDOANT) VALUES (1, %1, %1, %2, '01', "
                            "'%3', '%4', '01', 7, '2018-02-01', %5, 800, 300)")
                 .arg(pk)
                 .arg(empresa)
                 .arg(QLatin1String(orgao), QLatin1String(unidade))
                 .arg(codif));
    };
    divida(1, 1, "001", "01", 1);
    divida(2, 1, "009", "09", 99);
    divida(3, 2, "001", "01", 1);
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"DIC"}));
    const QStringList l = Linhas("DIC0319.txt");
    ASSERT_EQ(l.size(), 3) << l.join(u'\n').toStdString();
    const QString valores = QStringLiteral("0000000300,00") + "0000000800,00" + "0000000000,00" + "0000000000,00" +
                            "0000000000,00" + "0000000000,00" + "0000000300,00";
    QStringList registros{l[0].chopped(6), l[1].chopped(6)};
    registros.sort();
    QStringList esperados{
        Reg({"10", "01", "01", "01", "00072018", "01022018", S("FORNECEDOR A", 80), "1", "12345678000190", valores}),
        Reg({"10", "01", "00", "01", "00072018", "01022018", Brancos(80), "0", Zeros(14), valores})};
    esperados.sort();
    EXPECT_EQ(registros, esperados);
    EXPECT_EQ(l[2], Trailer(208, 3));
}

// The debt's entity and creditor are found by their codes alone, whichever client database wrote their
// rows: the council and the creditor that database 2 registered still give the debt its court organ and
// the creditor's name, kind of person and number.
TEST_F(Mensal2019BTest, DicFindsTheEntityAndTheCreditorWhicheverDatabaseWroteTheirRows) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (2, 2, 'CAMARA', 2, 2)");
    Exec("UPDATE DESFOR SET DB = 2 WHERE CODIF = 1");
    Exec("INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, EMPRESA, PODER, ORGAO, UNIDADE, TPLANCAMENTO, LEI, "
         "DTLEI, CODIF, VLCONTRATO, VLSALDOANT) VALUES (1, 1, 1, 2, '01', '001', '01', '01', 7, '2018-02-01', 1, "
         "800, 300)");
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"DIC"}, QStringLiteral("03 - MARÇO"), QStringLiteral("2")));
    const QString valores = QStringLiteral("0000000300,00") + "0000000800,00" + "0000000000,00" + "0000000000,00" +
                            "0000000000,00" + "0000000000,00" + "0000000300,00";
    EXPECT_EQ(Linhas("DIC0319.txt"),
              QStringList({Reg({"10", "02", "01", "01", "00072018", "01022018", S("FORNECEDOR A", 80), "1",
                                "12345678000190", valores, "000001"}),
                           Trailer(208, 2)}));
}

// The debt's entity is left-joined as its unit and creditor are: a debt of a chosen entity code that no
// entity row holds is still written, with organ 00.
TEST_F(Mensal2019BTest, DicWritesADebtWhoseEntityHasNoRowWithOrgan00) {
    Exec("INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, EMPRESA, PODER, ORGAO, UNIDADE, TPLANCAMENTO, LEI, "
         "DTLEI, CODIF, VLCONTRATO, VLSALDOANT) VALUES (1, 1, 1, 5, '01', '001', '01', '01', 7, '2018-02-01', 1, "
         "800, 300)");
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"DIC"}, QStringLiteral("03 - MARÇO"), QStringLiteral("1,5")));
    const QString valores = QStringLiteral("0000000300,00") + "0000000800,00" + "0000000000,00" + "0000000000,00" +
                            "0000000000,00" + "0000000000,00" + "0000000300,00";
    EXPECT_EQ(Linhas("DIC0319.txt"),
              QStringList({Reg({"10", "00", "01", "01", "00072018", "01022018", S("FORNECEDOR A", 80), "1",
                                "12345678000190", valores, "000001"}),
                           Trailer(208, 2)}));
}

// DFR of 2019: a detail group of 500 or more moving in the month, its details found by the group's code,
// its movements by their account and sub-account codes, is reported unless it moved with an amount in an
// earlier month on an account of the same entity; the court's confirmation and the commitments do not
// count.
TEST_F(Mensal2019BTest, DfrReportsTheGroupsFirstMovedWithAnAmountOnTheEntitysAccountsThisMonth) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA', 2, 2)");
    Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA) VALUES (1, 1, '1', 1)");
    Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA) VALUES (1, 2, '2', 2)");
    const QVariant nulo(QMetaType(QMetaType::LongLong));
    // group -> its name; every detail of account 1 (entity 1) but 502's second, of account 2 (entity 2)
    const struct {
        int pk;
        const char *grupo, *nome, *conta;
        int contad;
    } detalhes[] = {{11, "501", "SO PELOS CODIGOS", "1", 1},   {12, "502", "OUTRA ENTIDADE", "1", 2},
                    {22, "502", "OUTRA ENTIDADE", "2", 1},     {13, "503", "MOVIDO SEM VALOR", "1", 3},
                    {14, "504", "NAO CONFIRMADO", "1", 4},     {15, "505", "SO EMPENHADO", "1", 5}};
    for (const auto &d : detalhes) {
        if (d.pk != 22)
            Insere("VINGRUPO", {{"DB", 1},
                                {"PK_VINGRUPO", d.pk},
                                {"VINGRUPO", d.grupo},
                                {"VINGRUPONOME", d.nome},
                                {"ENVIADO_TCE", "N"}});
        // no key to a link code, an account or a movement: the codes alone tie them
        Insere("DESCON_DETALHE", {{"DB", 1},
                                  {"PK_DESCON_DETALHE", d.pk},
                                  {"FK_DESCON", nulo},
                                  {"CONTA", d.conta},
                                  {"CONTAD", d.contad},
                                  {"VINGRUPO", d.grupo},
                                  {"FK_VINCODIGO", nulo}});
    }
    // movements: detail, date, debit, credit
    const struct {
        int reg, detalhe;
        QDate data;
        const char *debito, *credito;
    } movimentos[] = {{1, 11, QDate(2019, 3, 10), "5", "0"},  {2, 22, QDate(2019, 2, 10), "8", "0"},
                      {3, 12, QDate(2019, 3, 11), "5", "0"},  {4, 13, QDate(2019, 2, 12), "0", "0"},
                      {5, 13, QDate(2019, 3, 12), "0", "7"},  {6, 14, QDate(2019, 2, 13), "9", "0"},
                      {7, 14, QDate(2019, 3, 13), "1", "0"}};
    for (const auto &m : movimentos) {
        const auto &d = *std::find_if(std::begin(detalhes), std::end(detalhes),
                                      [&](const auto &x) { return x.pk == m.detalhe; });
        Insere("ORDCAI",
               {{"DB", 1}, {"REG", m.reg}, {"FK_DESCON_DETALHE", nulo}, {"CONTA", d.conta},
                {"CONTAD", d.contad}, {"DTLAN", m.data}},
               {}, {{"DEBIT", m.debito}, {"CREDI", m.credito}});
    }
    // 505 only on a budget sheet whose commitment is of March
    Exec("INSERT INTO VINCODIGO (DB, PK_VINCODIGO, FK_VINGRUPO, VINGRUPO) VALUES (1, 150, 15, '505')");
    Exec("UPDATE DESDIS SET VINGRUPO = '505', FK_VINCODIGO = 150 WHERE FICHA = 1");
    Empenho2019(1, 45, "39", "100");
    Exec("UPDATE DESPES SET FK_DESDIS = (SELECT FIRST 1 PK_DESDIS FROM DESDIS WHERE FICHA = 1) WHERE PKEMP = 1");
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"DFR"}));
    EXPECT_EQ(Linhas("DFR0319.txt"), QStringList({Reg({"10", "01", "501", S("SO PELOS CODIGOS", 200), "000001"}),
                                                  Reg({"10", "01", "502", S("OUTRA ENTIDADE", 200), "000002"}),
                                                  Reg({"10", "01", "503", S("MOVIDO SEM VALOR", 200), "000003"}),
                                                  Trailer(205, 4)}));
}

// An earlier movement counts only from the first day of the exercise: a group that moved with an amount
// on 20 December 2018 and again in March is first used in the year in March.
TEST_F(Mensal2019BTest, DfrLeavesAMovementOfAnEarlierYearOut) {
    Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA) VALUES (1, 1, '1', 1)");
    const QVariant nulo(QMetaType(QMetaType::LongLong));
    Insere("VINGRUPO", {{"DB", 1}, {"PK_VINGRUPO", 16}, {"VINGRUPO", "506"}, {"VINGRUPONOME", "DE 2018"},
                        {"ENVIADO_TCE", "S"}});
    Insere("DESCON_DETALHE", {{"DB", 1}, {"PK_DESCON_DETALHE", 16}, {"FK_DESCON", nulo}, {"CONTA", "1"},
                              {"CONTAD", 6}, {"VINGRUPO", "506"}, {"FK_VINCODIGO", nulo}});
    int reg = 0;
    for (const QDate &data : {QDate(2018, 12, 20), QDate(2019, 3, 10)})
        Insere("ORDCAI",
               {{"DB", 1}, {"REG", ++reg}, {"FK_DESCON_DETALHE", nulo}, {"CONTA", "1"}, {"CONTAD", 6},
                {"DTLAN", data}},
               {}, {{"DEBIT", "5"}, {"CREDI", "0"}});
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"DFR"}));
    EXPECT_EQ(Linhas("DFR0319.txt"),
              QStringList({Reg({"10", "01", "506", S("DE 2018", 200), "000001"}), Trailer(205, 2)}));
}

// A movement is of the month, or of an earlier one, by its date in the exercise, not by the month of its
// date alone: group 507 moved only on 10 March 2018, no movement of March 2019, so it is not reported;
// group 508 moved with an amount on 10 February 2018, before the exercise and so no earlier month of it,
// and on 10 March 2019, so March is its first use in the year.
TEST_F(Mensal2019BTest, DfrTellsTheMonthOfAMovementByItsDateInTheExercise) {
    Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA) VALUES (1, 1, '1', 1)");
    const QVariant nulo(QMetaType(QMetaType::LongLong));
    const struct {
        int pk;
        const char *grupo, *nome;
        QList<QDate> datas;
    } grupos[] = {{17, "507", "MARCO DE 2018", {QDate(2018, 3, 10)}},
                  {18, "508", "FEVEREIRO DE 2018", {QDate(2018, 2, 10), QDate(2019, 3, 10)}}};
    int reg = 0;
    for (const auto &gr : grupos) {
        Insere("VINGRUPO", {{"DB", 1}, {"PK_VINGRUPO", gr.pk}, {"VINGRUPO", gr.grupo}, {"VINGRUPONOME", gr.nome},
                            {"ENVIADO_TCE", "S"}});
        Insere("DESCON_DETALHE", {{"DB", 1}, {"PK_DESCON_DETALHE", gr.pk}, {"FK_DESCON", nulo}, {"CONTA", "1"},
                                  {"CONTAD", gr.pk}, {"VINGRUPO", gr.grupo}, {"FK_VINCODIGO", nulo}});
        for (const QDate &data : gr.datas)
            Insere("ORDCAI",
                   {{"DB", 1}, {"REG", ++reg}, {"FK_DESCON_DETALHE", nulo}, {"CONTA", "1"}, {"CONTAD", gr.pk},
                    {"DTLAN", data}},
                   {}, {{"DEBIT", "5"}, {"CREDI", "0"}});
    }
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"DFR"}));
    EXPECT_EQ(Linhas("DFR0319.txt"),
              QStringList({Reg({"10", "01", "508", S("FEVEREIRO DE 2018", 200), "000001"}), Trailer(205, 2)}));
}

} // namespace

namespace {

// The revenue of March 2019: line 1 (11125001, origin 1112500100 "IMPOSTO PREDIAL URBANO", forecast
// 100) collected 100 on the cash account 20 and 5 on account 30, whose unit is blank and whose detail
// lost its key to the account register; line 1 annulled by 10; the "91" deduction line 2 (origin
// 911125001 "DEDUCAO DO IPTU") deducted by 30 and collected back by 4; the "95" deduction line 3 under
// the court code 91121.01.1.0 (forecast 20) deducted by 6.
class Rec2019Test : public TReceitasMes<Mensal2019BTest> {
protected:
    void SetUp() override {
        TReceitasMes<Mensal2019BTest>::SetUp();
        Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, "
             "CODTCE) VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2, '01')");
        DeducoesDoMes(2019);
    }
    inline static const QString kCaixa = QStringLiteral("999") + "9999" + "999999999999" + "9" + "03";
    inline static const QString kConta30 = QStringLiteral("001") + "0012" + "000000012345" + "1" + "01";
};

// The collecting detail 201 as an investment detail (114110901, one of the five exact codes): every
// heading's accounts and sources on it carry bank 888, branch 8888, its chart code as account, digit 8
// and type 04, whatever court detail (DETALHE_TCE 987654) it holds; account 30's keep the register's.
TEST_F(Rec2019Test, AnInvestmentDetailKeepsItsChartCodeWhateverItsCourtDetail) {
    Exec("UPDATE DESCON_DETALHE SET BALCO_TCE = '114110901', DETALHE_TCE = '987654' WHERE PK_DESCON_DETALHE = 201");
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"REC"}));
    QSet<QString> contas; // bank to account type of every "11" and "12"
    for (const QString &l : Linhas("REC0319.txt"))
        if (l.startsWith(u"11") || l.startsWith(u"12"))
            contas << l.mid(15, 22);
    const QString c888 = QStringLiteral("888") + "8888" + "000114110901" + "8" + "04";
    EXPECT_EQ(contas, (QSet<QString>{c888, kConta30}));
}

TEST_F(Rec2019Test, OnlyTheDeductionsOf95GoByTheirCourtCodeTheOthersByTheirOrigin) {
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"REC", "ARE"}));
    EXPECT_EQ(Saida("REC0319.txt"), RecDasDeducoesEsperado());
    // account 30 has no unit to differ from the line's; its source has seven digits
    EXPECT_EQ(Log(*g).filter("M.REC"), QStringList({FonteCortada(QStringLiteral("REC0319.txt"), 3)}));
    EXPECT_EQ(Saida("ARE0319.txt"), AreDasDeducoesEsperado());
}

// ARE reads an annulled line under the origin of its own revenue code whatever that code's type: the
// revenue's and the deduction's codes of a synthetic type ('S') give the same records as those of type
// 'A' (10 annulled on the revenue, 4 of the deduction collected back).
TEST_F(Rec2019Test, AreReadsAnAnnulledLineWhateverTheTypeOfItsCode) {
    Exec("UPDATE RECTAB SET TIPO = 'S' WHERE CODRE IN ('11125001', '9111250010')");
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"ARE"}));
    const QString rub = QStringLiteral("111250010"), ded = QStringLiteral("911125001");
    auto conta = [](const char *tipo, const QString &rubrica, const char *valor, int brancos, const char *seq) {
        const QString fonte = QLatin1String(tipo) == u"12" ? QStringLiteral("100000") : QString();
        return QLatin1String(tipo) + "01" + "02" + rubrica + kCaixa + fonte + QLatin1String(valor) +
               Brancos(brancos) + QLatin1String(seq);
    };
    EXPECT_EQ(Saida("ARE0319.txt"),
              Arquivo({
                  Reg({"10", "01", "02", rub, "0000000010,00", S("ANULAÇÃO DE RECEITA", 255), "000001"}),
                  conta("11", rub, "0000000010,00", 233, "000002"),
                  conta("12", rub, "0000000010,00", 227, "000003"),
                  Reg({"10", "01", "02", ded, "0000000004,00", S("ANULAÇÃO DE RECEITA", 255), "000004"}),
                  conta("11", ded, "0000000004,00", 233, "000005"),
                  conta("12", ded, "0000000004,00", 227, "000006"),
                  Trailer(281, 7),
              }));
}

// The periods of a heading: its forecast takes the changes dated up to the month's last day, its
// collection of the month the month's entries of its sign alone, its collection up to the month every
// entry of any sign up to that day (February's 28th in), nothing of the next month; the deductions by
// their origin and by their court code alike, their signs turned.
TEST_F(Rec2019Test, AHeadingsForecastAndCollectionUpToTheMonthStopAtItsLastDay) {
    Coletas({{11, 1, QDate(2019, 2, 28), "20", {}},
             {12, 1, QDate(2019, 2, 10), "-3", {}},
             {13, 1, QDate(2019, 4, 1), "50", {}},
             {14, 2, QDate(2019, 2, 28), "-2", {}},
             {15, 2, QDate(2019, 4, 1), "-9", {}},
             {16, 3, QDate(2019, 2, 28), "-1", 51},
             {17, 3, QDate(2019, 4, 1), "-8", 51}});
    AlteracoesPrevisao({{1, 1, QDate(2019, 2, 28), "15", {}},
                        {2, 1, QDate(2019, 4, 1), "40", {}},
                        {3, 2, QDate(2019, 3, 31), "5", {}},
                        {4, 2, QDate(2019, 4, 1), "7", {}},
                        {5, 3, QDate(2019, 3, 31), "4", 51},
                        {6, 3, QDate(2019, 4, 1), "6", 51}});
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"REC"}));
    // the revenue: 100 and 15; March's 105; the year's 95, 20 and -3; the "91" deduction: its change of
    // 5; March's 30; the year's 26 and 2; the "95" one: 20 and 4; March's 6; the year's 6 and 1
    EXPECT_EQ(
        ValoresDasRubricas(QStringLiteral("REC0319.txt")),
        QStringList({QStringLiteral("111250010 ") + "0000000115,00" + "0000000105,00" + "0000000112,00",
                     QStringLiteral("911125001 ") + "-000000005,00" + "0000000030,00" + "0000000028,00",
                     QStringLiteral("911210110 ") + "-000000024,00" + "0000000006,00" + "0000000007,00"}));
}

// REC and ARE write the revenue headings first, then the deductions headed by their origin, then those
// by their court code, each part in the order of its codes: the revenue of unit 3 comes before the
// deductions of unit 2.
TEST_F(Rec2019Test, RecAndAreWriteTheRevenuesBeforeTheDeductionsWhateverTheirUnits) {
    Exec("UPDATE RECDIS SET CODLOREC = '01003' WHERE FICHA = 1");
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"REC", "ARE"}));
    // unit and heading of each record "10"
    auto titulos = [&](const QString &arquivo) {
        QStringList r;
        for (const QString &l : Linhas(arquivo))
            if (l.startsWith(u"10"))
                r << l.mid(4, 11);
        return r;
    };
    const QString rub = QStringLiteral("03111250010"), ded = QStringLiteral("02911125001"),
                  tce = QStringLiteral("02911210110");
    EXPECT_EQ(titulos("REC0319.txt"), QStringList({rub, ded, tce}));
    EXPECT_EQ(titulos("ARE0319.txt"), QStringList({rub, ded}));

    // 2020's two parts in turn as well: the revenues, then the deductions by their court code
    auto g2020 = Novo2020Em2019();
    ASSERT_TRUE(GeraMensal(*g2020, {"REC"}));
    EXPECT_EQ(titulos("REC0319.txt"), QStringList({rub, tce}));
}

// A deduction whose origin is a revenue's origin is a record of its own under that heading, after the
// revenue's, not summed with it.
TEST_F(Rec2019Test, RecWritesADeductionUnderARevenuesHeadingAsARecordOfItsOwn) {
    Exec("UPDATE RECTAB SET CODRE_ORIGEM = '1112500100' WHERE CODRE = '9111250010'");
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"REC"}));
    QStringList titulos; // unit, heading and the three amounts of each record "10"
    for (const QString &l : Linhas("REC0319.txt"))
        if (l.startsWith(u"10"))
            titulos << l.mid(4, 11) + l.mid(115, 39);
    const QString rub = QStringLiteral("02111250010");
    // the revenue: 100.00 forecast, 105.00 in the month, 95.00 up to it; the deduction: 30.00 and 26.00
    EXPECT_EQ(titulos, QStringList({rub + "0000000100,00" "0000000105,00" "0000000095,00",
                                    rub + "0000000000,00" "0000000030,00" "0000000026,00",
                                    QStringLiteral("02911210110") + "-000000020,00" "0000000006,00"
                                                                   "0000000006,00"}));
}

// The court's name of a "95" deduction is found by its court code exactly as the table writes it: the
// same digits kept without their points, or after a blank, are no code of the table and name nothing.
TEST_F(Rec2019Test, TheNameOfADeductionIsFoundByItsExactCourtCode) {
    const QString nome = QStringLiteral("Dedução de Taxas de Inspeção, Controle e Fiscalização");
    const struct {
        const char *codigo, *rubrica;
        bool nomeado;
    } casos[] = {{"91121.01.1.0", "911210110", true},
                 {"911210110", "911210110", false},
                 {"91121.01.10", "911210110", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.codigo);
        Exec(QStringLiteral("UPDATE RECORC_DEDUCOES SET COD_TCE = '%1'").arg(QLatin1String(c.codigo)));
        auto g = Novo2019();
        ASSERT_TRUE(GeraMensal(*g, {"REC"}));
        QStringList cabecalhos;
        for (const QString &r : Linhas("REC0319.txt"))
            if (r.startsWith(u"10") && r.mid(6, 9) == QLatin1String(c.rubrica))
                cabecalhos << r.mid(15, 100);
        EXPECT_EQ(cabecalhos, QStringList({S(c.nomeado ? nome : QString(), 100)}));
    }
}

// The "91" deduction line collected back by 4 when its code names no origin (none, or an empty one): ARE
// heads the reversal by the line's own code 9111250010 (written 911125001), in 2019 whole and in 2018 by
// its first 11 characters, in its "10", its account and its source alike, as an annulled revenue line
// without origin is headed; an empty heading 000000000 is no court code and would reverse a deduction no
// record names. REC heads the line's deduction of 30 by the same code, its account and source records
// with it.
TEST_F(Rec2019Test, AReversedDeductionWhoseCodeNamesNoOriginIsHeadedByItsOwnCode) {
    const QString rub = QStringLiteral("111250010"), propria = QStringLiteral("911125001");
    for (const char *origem : {"NULL", "''"}) {
        SCOPED_TRACE(origem);
        Exec(QStringLiteral("UPDATE RECTAB SET CODRE_ORIGEM = %1 WHERE CODRE = '9111250010'").arg(QLatin1String(origem)));
        for (const int ano : {2019, 2018}) {
            SCOPED_TRACE(ano);
            std::unique_ptr<TDmArqs_2019> g;
            if (ano == 2019)
                g = Novo2019();
            else
                g = std::make_unique<TDMArqs_2018>(Contexto2019());
            ASSERT_TRUE(GeraMensal(*g, {"REC", "ARE"}));
            QStringList deducoes;
            for (const QString &r : Linhas("REC0319.txt"))
                if (r.mid(6, 9) == propria)
                    deducoes << r.left(2) + u' ' + r.mid(r.startsWith(u"10") ? 128 : r.startsWith(u"11") ? 37 : 43, 13);
            EXPECT_EQ(deducoes, QStringList({"10 0000000030,00", "11 0000000030,00", "12 0000000030,00"}));
            QStringList registros;
            for (const QString &r : Linhas("ARE0319.txt"))
                if (!r.startsWith(u"99"))
                    registros << r.left(15) + u' ' + r.mid(r.startsWith(u"10") ? 15 : r.startsWith(u"11") ? 37 : 43, 13);
            EXPECT_EQ(registros, QStringList({"100102" + rub + " 0000000010,00", "110102" + rub + " 0000000010,00",
                                              "120102" + rub + " 0000000010,00", "100102" + propria + " 0000000004,00",
                                              "110102" + propria + " 0000000004,00",
                                              "120102" + propria + " 0000000004,00"}));
        }
    }
}

// A heading of 2019 (and 2018) sums the forecast changes and the collections of every entity of the
// chosen entity's court organ on the same court unit and heading, its initial forecast the chosen
// entity's alone; the bank-account records take the chosen entity's collections alone. The fund (organ 1,
// as the chosen entity) has a line of the revenue heading (forecast 500, changed by 25 in February, 30
// collected), of the "91" deduction (6 deducted), of the "95" deduction (2 deducted) and of a heading of
// its own (9 collected); the council of organ 42 collected 1000 on the revenue heading.
TEST_F(Rec2019Test, AHeadingSumsTheChangesAndCollectionsOfEveryEntityOfTheCourtOrgan) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 41, 'FUNDO MUNICIPAL', 1, 5)");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 42, 'CAMARA MUNICIPAL', 42, 2)");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, TIPO) VALUES (1, '17180121', 'FPM', 'A')");
    const struct {
        int ficha, empresa;
        const char *codre, *previsto;
    } linhas[] = {{7, 41, "11125001", "500"},  {8, 42, "11125001", "0"},  {9, 41, "9111250010", "0"},
                  {10, 41, "17180121", "0"}, {11, 41, "9511250010", "0"}};
    for (const auto &l : linhas)
        Insere("RECDIS",
               {{"DB", 1}, {"PK_RECDIS", l.ficha}, {"FICHA", l.ficha}, {"CODRE", QLatin1String(l.codre)},
                {"EMPRESA", l.empresa}, {"EXTRA", "N"}, {"CODLOREC", "01002"}},
               {}, {{"TOTOR", QLatin1String(l.previsto)}});
    Insere("RECALP", {{"DB", 1}, {"FICHA", 7}, {"DTLAN", QDate(2019, 2, 10)}}, {}, {{"VALOR", "25"}});
    Coleta(7, 7, "20", "30");
    Coleta(8, 8, "20", "1000");
    Coleta(9, 9, "20", "-6");
    Coleta(10, 10, "20", "9");
    Coleta(11, 11, "20", "-2", 51);
    const QString rub = QStringLiteral("111250010"), ded = QStringLiteral("911125001"),
                  tce = QStringLiteral("911210110");
    for (const int ano : {2019, 2018}) {
        SCOPED_TRACE(ano);
        std::unique_ptr<TDmArqs_2019> g;
        if (ano == 2019)
            g = Novo2019();
        else
            g = std::make_unique<TDMArqs_2018>(Contexto2019());
        ASSERT_TRUE(GeraMensal(*g, {"REC"}));
        const QStringList l = Linhas("REC0319.txt");
        // heading: forecast, collected in the month and up to it
        QStringList cabecalhos;
        for (const QString &x : l.filter(QRegularExpression("^10")))
            cabecalhos << x.mid(6, 9) + u' ' + x.mid(115, 39);
        EXPECT_EQ(cabecalhos,
                  (QStringList{// 100 + 25; 105 + 30; 95 + 30
                               rub + " 0000000125,00" + "0000000135,00" + "0000000125,00",
                               // 30 + 6 in the month; 26 + 6 up to it
                               ded + " 0000000000,00" + "0000000036,00" + "0000000032,00",
                               // the chosen entity's forecast of 20 once; 6 + 2
                               tce + " -000000020,00" + "0000000008,00" + "0000000008,00"}));
        // the account records: the chosen entity's collections alone
        QMap<QString, Currency> contas;
        for (const QString &x : l.filter(QRegularExpression("^11")))
            contas[x.mid(6, 9)] += *Currency::Parse(x.mid(37, 13).replace(u',', u'.'));
        EXPECT_EQ(contas.value(rub), *Currency::Parse("105"));
        EXPECT_EQ(contas.value(ded), *Currency::Parse("30"));
        EXPECT_EQ(contas.value(tce), *Currency::Parse("6"));
        EXPECT_EQ(contas.size(), 3);
    }
}

} // namespace

namespace {

// EXT of 2019 and 2020: the payments of one transfer order between entities on one account and source
// are each a source record of their own; the payments of an order outside the transfers are summed by
// account and source into one.
TEST_F(Mensal2019BTest, ExtWritesEachTransferPaymentOfAnOrderAsItsOwnSourceRecord) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, "
         "CODTCE) VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2, '01')");
    ContaBancaria(10, "10", 2019);
    DetalheContaBancaria(101, 10, "10", 1, "12345");
    // the transfers' sheet 5 without a stored subtype, its expense line, and the consortium (type 12)
    Insere("EXTRA", {{"DB", 1}, {"PK_EXTRA", 5}, {"EMPRESA", 1}, {"EXTRA", 5}, {"CODLO_EX", "01002"},
                     {"BALCO", "323710"}, {"DESCRICAO", "REPASSES"}});
    Insere("DESDIS", {{"DB", 1}, {"PK_DESDIS", 55}, {"FICHA", 55}, {"EMPRESA", 1}, {"EXTRA", "S"},
                      {"FICHA_EXTRA", 5}, {"BALCO", "323710000"}});
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 12, 'CONSORCIO', 12, 12)");
    Exec("INSERT INTO TRANSFENTIDADE (DB, TRANSFENTIDADE, ENTIDADEORIGEM, ENTIDADEDESTINO) VALUES (1, 1, 1, 12)");
    // an ordinary extra-budget sheet 6 (type 01, subtype 001, split 000) and its expense line
    Insere("EXTRA", {{"DB", 1}, {"PK_EXTRA", 6}, {"EMPRESA", 1}, {"EXTRA", 6}, {"CODLO_EX", "01002"},
                     {"BALCO", "211100"}, {"DESCRICAO", "INSS"}, {"TIPO_TCE", "1"}, {"SUBTIPO_TCE", "001"},
                     {"SEQ_TCE", "000"}});
    Insere("DESDIS", {{"DB", 1}, {"PK_DESDIS", 66}, {"FICHA", 66}, {"EMPRESA", 1}, {"EXTRA", "S"},
                      {"FICHA_EXTRA", 6}, {"BALCO", "211100000"}});
    // order 70 pays two commitments of the transfer from account 10: 8.00 and 5.00; order 71 two
    // commitments of sheet 6 from the same account: 3.00 and 4.00
    const struct {
        int pkemp, ficha, ordpg, ordpgseq;
        const char *valor;
    } pagamentos[] = {{501, 55, 960, 70, "8"}, {502, 55, 960, 70, "5"}, {601, 66, 961, 71, "3"},
                      {602, 66, 961, 71, "4"}};
    for (const auto &pg : pagamentos) {
        Insere("DESPES", {{"DB", 1}, {"PK_DESPES", pg.pkemp}, {"PKEMP", pg.pkemp}, {"FICHA", pg.ficha},
                          {"NEMPG", pg.pkemp}, {"DATAE", QDate(2019, 3, 9)}, {"TPEM", "OR"},
                          {"TRANSFENTIDADE", pg.ficha == 55 ? QVariant(1) : QVariant()}},
               {}, {{"VADEM", QLatin1String(pg.valor)}});
        Insere("RATEIO_PAGAMENTO",
               {{"DB", 1}, {"PK_RATEIO_PAGAMENTO", pg.pkemp}, {"ORDPG", pg.ordpg}, {"ORDPGSEQ", pg.ordpgseq},
                {"EMPRESA", 1}, {"PKEMP", pg.pkemp}, {"NUMSUB", 1}, {"DTLAN", QDate(2019, 3, 9)},
                {"CONTA", "10"}, {"CONTAD", 1}},
               {}, {{"VALOR", QLatin1String(pg.valor)}});
    }
    // payments (1): order 71 of sheet 6, order 70 of type 4, subtype 003 and split 002 of the
    // consortium's type
    const QString ordinaria = QStringLiteral("01") + "02" + "1" + "01" + "001" + "000" + "000071";
    const QString classe = QStringLiteral("01") + "02" + "1" + "04" + "003" + "002" + "000070";
    const QString conta = QStringLiteral("02") + "001" + "0012" + "000000012345" + "1" + "01";
    // the source of a "12": the detail's group, code and binding group (1, 869, 000) joined as stored,
    // to the field's six digits
    for (const bool de2020 : {false, true}) {
        SCOPED_TRACE(de2020 ? "2020" : "2019");
        std::unique_ptr<TDmArqs_2026> g;
        if (de2020)
            g = Novo2020Em2019();
        else
            g = Novo2019();
        ASSERT_TRUE(GeraMensal(*g, {"EXT"}));
        const QStringList l = Linhas("EXT0319.txt");
        ASSERT_EQ(l.size(), 8) << l.join(u'\n').toStdString();
        // the order outside the transfers (split 000 first): one source record of its sum
        EXPECT_EQ(l[0], Reg({"10", ordinaria, S("INSS", 50), "0000000007,00", "000001"}));
        EXPECT_EQ(l[1], Reg({"11", ordinaria, conta, "0000000007,00", Brancos(26), "000002"}));
        EXPECT_EQ(l[2], Reg({"12", ordinaria, conta, "186900", "0000000007,00", Brancos(20), "000003"}));
        EXPECT_EQ(l[3], Reg({"10", classe, S("REPASSES", 50), "0000000013,00", "000004"}));
        EXPECT_EQ(l[4], Reg({"11", classe, conta, "0000000013,00", Brancos(26), "000005"}));
        // in no particular order between them
        QStringList fontes{l[5].left(l[5].size() - 6), l[6].left(l[6].size() - 6)};
        fontes.sort();
        EXPECT_EQ(fontes, QStringList({"12" + classe + conta + "186900" + "0000000005,00" + Brancos(20),
                                       "12" + classe + conta + "186900" + "0000000008,00" + Brancos(20)}));
        EXPECT_EQ(l[7], Trailer(82, 8));
    }
}

// AEX writes its annulled receipts before its annulled payments, whatever their dates: a payment
// annulled on 5 March comes after a receipt annulled on 20 March.
TEST_F(Mensal2019BTest, AexWritesTheAnnulledReceiptsBeforeTheAnnulledPayments) {
    // sheet 6 with its revenue line 66 and its expense line 67
    FichaExtraInss();
    Insere("DESDIS", {{"DB", 1}, {"PK_DESDIS", 67}, {"FICHA", 67}, {"EMPRESA", 1}, {"EXTRA", "S"},
                      {"FICHA_EXTRA", 6}, {"BALCO", "211100000"}});
    Insere("RECEIT", {{"DB", 1}, {"NLANC", 73}, {"FICHA", 66}, {"DTLAN", QDate(2019, 3, 20)}, {"CONTA", "10"},
                      {"CONTAD", 1}, {"FK_DESCON_DETALHE", 101}},
           {}, {{"VAREC", "-2"}});
    Insere("DESPES", {{"DB", 1}, {"PK_DESPES", 701}, {"PKEMP", 701}, {"FICHA", 67}, {"NEMPG", 701},
                      {"DATAE", QDate(2019, 3, 1)}, {"TPEM", "OR"}},
           {}, {{"VADEM", "3"}});
    Insere("RATEIO_PAGAMENTO",
           {{"DB", 1}, {"PK_RATEIO_PAGAMENTO", 701}, {"ORDPG", 980}, {"ORDPGSEQ", 80}, {"EMPRESA", 1},
            {"PKEMP", 701}, {"NUMSUB", 1}, {"DTLAN", QDate(2019, 3, 5)}, {"CONTA", "10"}, {"CONTAD", 1}},
           {}, {{"VALOR", "-3"}});
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"AEX"}));
    // record type and category ("0" receipt, "1" payment) of each record
    QStringList tipos;
    for (const QString &l : Linhas("AEX0319.txt"))
        if (!l.startsWith(u"99"))
            tipos << l.left(2) + l.mid(6, 1);
    EXPECT_EQ(tipos, QStringList({"100", "110", "120", "101", "111", "121"}));
}

// EXT and AEX of 2019 take an entry by the month of its date alone, with no year condition: a receipt on
// an extra-budget sheet and its annulment dated in March of the year before are written in March 2019
// beside the same rows of March 2019 (the receipts of 9,00 and 40,00 and the annulments of 2,00 and 5,00,
// each with its account and source).
TEST_F(Mensal2019BTest, ExtAndAexTakeTheMovementsOfTheSameMonthOfAnotherYear) {
    FichaExtraInss();
    const struct {
        int nlanc;
        QDate data;
        const char *valor;
    } receitas[] = {{71, QDate(2019, 3, 8), "9"},  {72, QDate(2018, 3, 8), "40"},
                    {73, QDate(2019, 3, 9), "-2"}, {74, QDate(2018, 3, 9), "-5"}};
    for (const auto &r : receitas)
        Insere("RECEIT",
               {{"DB", 1}, {"NLANC", r.nlanc}, {"FICHA", 66}, {"DTLAN", r.data}, {"CONTA", "10"}, {"CONTAD", 1},
                {"FK_DESCON_DETALHE", 101}},
               {}, {{"VAREC", QLatin1String(r.valor)}});
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"EXT", "AEX"}));
    const QString conta = QStringLiteral("02") + "001" + "0012" + "000000012345" + "1" + "01";
    const QString classe = QStringLiteral("01") + "02" + "0" + "01" + "001" + "000";
    // the entries come by unit and subtype split, alike here: in the order the engine gives them
    EXPECT_EQ(Linhas("EXT0319.txt"),
              QStringList({Reg({"10", classe + "000071", S("INSS", 50), "0000000009,00", "000001"}),
                           Reg({"11", classe + "000071", conta, "0000000009,00", Brancos(26), "000002"}),
                           Reg({"12", classe + "000071", conta, "100000", "0000000009,00", Brancos(20), "000003"}),
                           Reg({"10", classe + "000072", S("INSS", 50), "0000000040,00", "000004"}),
                           Reg({"11", classe + "000072", conta, "0000000040,00", Brancos(26), "000005"}),
                           Reg({"12", classe + "000072", conta, "100000", "0000000040,00", Brancos(20), "000006"}),
                           Trailer(82, 7)}));
    // the annulments in no order of their own: either one first
    auto anulacoes = [&](const QList<std::pair<QString, QString>> &ordem) {
        QStringList l;
        int seq = 0;
        for (const auto &[anulada, valor] : ordem) {
            l << Reg({"10", classe + anulada, valor, Brancos(30), N(++seq, 6)});
            l << Reg({"11", classe + anulada, conta, valor, Brancos(6), N(++seq, 6)});
            l << Reg({"12", classe + anulada, conta, "100000", valor, N(++seq, 6)});
        }
        return l << Trailer(70, seq + 1);
    };
    const std::pair<QString, QString> de2019{"00007309032019", "0000000002,00"},
        de2018{"00007409032018", "0000000005,00"};
    const QStringList aex = Linhas("AEX0319.txt");
    EXPECT_TRUE(aex == anulacoes({de2019, de2018}) || aex == anulacoes({de2018, de2019}))
        << aex.join(u'\n').toStdString();
}

} // namespace

namespace {

// A contract without an inciso of its own takes its legal basis from the bidding register: for a waiver
// the inciso that the article names by its whole numeral, by the table of the waiver article (IX, which it
// lists not, gives 0); for a non-competitive procurement an article ending in "INCISO I" gives 71, ending
// in "INCISO II" 72, naming "INCISO III" 73 or "CAPUT" 79, anything else 0. A waiver whose process number
// 00012019 is not all zeros keeps it and loses its "2019". The justification and reason are written for a
// waiver or a non-competitive procurement alone: a trading session (13) leaves them blank.
TEST_F(Mensal2019BTest, ConTakesTheLegalBasisOfTheBiddingRegisterAndItsProcessNumberWithoutTheYear) {
    const struct {
        const char *modali, *licit, *artigo, *campos;
    } casos[] = {{"DISPENSA", "DISPENSA DE LICITACAO", "ART. 24, INCISO II", "1002"},
                 {"DISPENSA", "DISPENSA DE LICITACAO", "ART. 24, INCISO XXIV", "1024"},
                 {"DISPENSA", "DISPENSA DE LICITACAO", "ART. 24, INCISO IX", "1000"},
                 {"INEXIGIBILIDADE", "INEXIGIBILIDADE", "ART. 25, INCISO I", "1171"},
                 {"INEXIGIBILIDADE", "INEXIGIBILIDADE", "ART. 25, INCISO II", "1172"},
                 {"INEXIGIBILIDADE", "INEXIGIBILIDADE", "ART. 25, INCISO I DA LEI 8.666", "1100"},
                 {"INEXIGIBILIDADE", "INEXIGIBILIDADE", "ART. 25, INCISO III DA LEI 8.666", "1173"},
                 {"INEXIGIBILIDADE", "INEXIGIBILIDADE", "ART. 25, CAPUT DA LEI 8.666", "1179"},
                 {"PREGAO PRESENCIAL", "PREGAO", "ART. 1", "1300"}};
    int pk = 0;
    for (const auto &c : casos) {
        ++pk;
        Insere("CADLICITACAO", {{"DB", 1}, {"PK_CADLICITACAO", pk}, {"NLICITACAO", 70 + pk}, {"NUMLIC", 70 + pk}});
        Insere("CADLIC", {{"DB", 1}, {"PK_CADLIC", pk}, {"NUMLIC", 70 + pk}, {"LICIT", c.licit},
                          {"ARTIGO_INCISO", c.artigo}});
        Contrato2019(pk, QStringLiteral("C%1").arg(pk),
                     {{"CONTRATONUM", QString::number(20 + pk)}, {"MODALI", c.modali}, {"NUMLIC", 70 + pk},
                      {"INCISO", QVariant()}, {"PROCLIC", QVariant()}, {"NPROLI", "00012019"},
                      {"JUSTIFICATIVA", "JUSTIFICA"}, {"RAZAOESCOLHA", "RAZAO"}});
    }
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"CON"}));
    const QStringList l = Linhas("CON0319.txt");
    pk = 0;
    for (const auto &c : casos) {
        ++pk;
        SCOPED_TRACE(c.artigo);
        const int linha = LinhaDoRegistro(l, "10", 6, 20, N(20 + pk, 20));
        ASSERT_GT(linha, 0);
        const QString r = l[linha - 1];
        EXPECT_EQ(r.mid(397, 4), QLatin1String(c.campos));
        const bool direta = QLatin1String(c.campos).startsWith(QLatin1String("10")) ||
                            QLatin1String(c.campos).startsWith(QLatin1String("11"));
        EXPECT_EQ(r.mid(401, 495), direta ? S("JUSTIFICA", 250) + S("RAZAO", 245) : Brancos(495));
        // a waiver or non-competitive procurement: 00012019 without its year, the contract's year; the
        // trading session has no process number of its own (0), nor a year
        EXPECT_EQ(r.mid(kProcesso, 12), direta ? QStringLiteral("000000012019") : QStringLiteral("000000000000"));
        EXPECT_EQ(r.mid(kProcAdm, 20), N(12019, 20));
    }
}

} // namespace

namespace {

// The unit check of REC names each entry of the month whose bank account is of another unit than its
// line (entry 6, 5.00 on account 30 of unit 01003), at line 1, and the entry still counts; an entry on an
// account without detail (7.00 on account 40) counts in its heading alone, in no account or source record;
// a heading collected before the month but not in it (ISS, 20.00 in February) is not written.
TEST_F(Rec2019Test, RecNamesAnEntryOfAnotherUnitsAccountAndWritesOnlyTheHeadingsCollectedInTheMonth) {
    Exec("UPDATE DESCON SET CODLOCC = '01003' WHERE CONTA = '30'");
    Coleta(7, 1, "40", "7");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC, TIPO, CODRE_ORIGEM) VALUES (1, '11130301', 'ISS', 'ISS', "
         "'A', '1113030100')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC, TIPO) VALUES (1, '1113030100', 'IMPOSTO SOBRE SERVICOS', "
         "'ISS', 'A')");
    Insere("RECDIS", {{"DB", 1}, {"PK_RECDIS", 4}, {"FICHA", 4}, {"CODRE", "11130301"}, {"EMPRESA", 1},
                      {"EXTRA", "N"}, {"CODLOREC", "01002"}},
           {}, {{"TOTOR", "50"}});
    Coletas({{8, 4, QDate(2019, 2, 10), "20", {}}});
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"REC", "ARE"}));
    EXPECT_EQ(Log(*g).filter("M.REC"),
              QStringList({"M.REC.0001|E|REC0319.txt|1|Unidade da Receita diferente da Unidade da Conta Bancária "
                           "para o lançamento de Receita 6",
                           FonteCortada(QStringLiteral("REC0319.txt"), 3)}));
    // the revenue: 100 forecast, 100 + 5 + 7 in the month, 112 - 10 up to it
    EXPECT_EQ(ValoresDasRubricas(QStringLiteral("REC0319.txt")),
              QStringList({QStringLiteral("111250010 ") + "0000000100,00" + "0000000112,00" + "0000000102,00",
                           QStringLiteral("911125001 ") + "0000000000,00" + "0000000030,00" + "0000000026,00",
                           QStringLiteral("911210110 ") + "-000000020,00" + "0000000006,00" + "0000000006,00"}));
    // the revenue's accounts: 30 (5.00) and the cash (100.00), nothing of account 40
    QStringList contas;
    for (const QString &r : Linhas("REC0319.txt"))
        if (r.startsWith(u"11") && r.mid(6, 9) == u"111250010")
            contas << r.mid(15, 22) + u' ' + r.mid(37, 13);
    EXPECT_EQ(contas, QStringList({kConta30 + " 0000000005,00", kCaixa + " 0000000100,00"}));
    // ARE: the annulment of 10 and the deduction's 4 as before
    QStringList anuladas;
    for (const QString &r : Linhas("ARE0319.txt"))
        if (r.startsWith(u"10"))
            anuladas << r.mid(6, 22);
    EXPECT_EQ(anuladas, QStringList({"1112500100000000010,00", "9111250010000000004,00"}));
}

} // namespace

namespace {

// EXT and AEX of 2019 on sheet 6 (INSS of unit 02): a withholding receipt on a commitment's payment and its
// annulment are a "10" alone in each file; a payment of 100.00 by order 71 from two bank accounts is one
// "10" of 100.00, then each account's "11" with its share followed by the "12" of its source; a transfer
// receipt of -25.00 to an entity of type 2, on an account without stored subtype, is type 4, subtype 001,
// split 001, of category 1 and written positive.
TEST_F(Mensal2019BTest, ExtWritesAWithholdingAloneAPaymentByAccountAndATransferByTheDestinationsType) {
    FichaExtraInss();
    ContaBancaria(20, "20", 2019, {{"CONTA_XML", "67890"}});
    DetalheContaBancaria(201, 20, "20", 1, "67890", {{"FONCODIGO", "02"}});
    Insere("DESDIS", {{"DB", 1}, {"PK_DESDIS", 67}, {"FICHA", 67}, {"EMPRESA", 1}, {"EXTRA", "S"},
                      {"FICHA_EXTRA", 6}, {"BALCO", "211100000"}});
    // the withholding of 10.00 on commitment 500 and its annulment of 4.00
    for (const auto &[nlanc, valor] : {std::pair{1, "10"}, std::pair{2, "-4"}})
        Insere("RECEIT",
               {{"DB", 1}, {"NLANC", nlanc}, {"FICHA", 66}, {"DTLAN", QDate(2019, 3, 5)}, {"CONTA", "10"},
                {"CONTAD", 1}, {"FK_DESCON_DETALHE", 101}, {"PKEMP", 500}, {"NUMSUB", nlanc}},
               {}, {{"VAREC", QLatin1String(valor)}});
    // commitment 601 of sheet 6 paid by order 71: 60.00 from account 10, 40.00 from account 20
    Insere("DESPES", {{"DB", 1}, {"PK_DESPES", 601}, {"PKEMP", 601}, {"FICHA", 67}, {"NEMPG", 601},
                      {"DATAE", QDate(2019, 3, 1)}, {"TPEM", "OR"}},
           {}, {{"VADEM", "100"}});
    for (const auto &[pk, conta, valor] : {std::tuple{1, "10", "60"}, std::tuple{2, "20", "40"}})
        Insere("RATEIO_PAGAMENTO",
               {{"DB", 1}, {"PK_RATEIO_PAGAMENTO", pk}, {"ORDPG", 961}, {"ORDPGSEQ", 71}, {"EMPRESA", 1},
                {"PKEMP", 601}, {"NUMSUB", 1}, {"DTLAN", QDate(2019, 3, 9)}, {"CONTA", QLatin1String(conta)},
                {"CONTAD", 1}},
               {}, {{"VALOR", QLatin1String(valor)}});
    // the transfers' sheet 5 of unit 02 without stored subtype nor split, its revenue line 55, and the
    // transfer to entity 13, of type 2
    Insere("EXTRA", {{"DB", 1}, {"PK_EXTRA", 5}, {"EMPRESA", 1}, {"EXTRA", 5}, {"CODLO_EX", "01002"},
                     {"BALCO", "323710"}, {"DESCRICAO", "REPASSES"}});
    Insere("RECDIS", {{"DB", 1}, {"PK_RECDIS", 55}, {"FICHA", 55}, {"EMPRESA", 1}, {"EXTRA", "S"},
                      {"FICHA_EXTRA", 5}, {"BALCO", "323710000"}});
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 13, 'CAMARA', 13, 2)");
    Exec("INSERT INTO TRANSFENTIDADE (DB, TRANSFENTIDADE, ENTIDADEORIGEM, ENTIDADEDESTINO) VALUES (1, 2, 1, 13)");
    Insere("RECEIT", {{"DB", 1}, {"NLANC", 3}, {"FICHA", 55}, {"DTLAN", QDate(2019, 3, 12)}, {"CONTA", "10"},
                      {"CONTAD", 1}, {"FK_DESCON_DETALHE", 101}, {"TRANSFENTIDADE", 2}},
           {}, {{"VAREC", "-25"}});
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"EXT", "AEX"}));
    const QString retencao = QStringLiteral("01") + "02" + "0" + "01" + "001" + "000" + "000001";
    const QString pagamento = QStringLiteral("01") + "02" + "1" + "01" + "001" + "000" + "000071";
    const QString repasse = QStringLiteral("01") + "02" + "1" + "04" + "001" + "001" + "000003";
    const QString conta10 = QStringLiteral("02") + "001" + "0012" + "000000012345" + "1" + "01";
    const QString conta20 = QStringLiteral("02") + "001" + "0012" + "000000067890" + "1" + "01";
    // each record without its line number, the entries in the order unit, split; an entry's accounts
    // in either order, each with its source right after it
    QStringList l = Linhas("EXT0319.txt");
    ASSERT_EQ(l.size(), 10) << l.join(u'\n').toStdString();
    for (int i = 0; i < l.size(); ++i) {
        EXPECT_EQ(l[i].right(6), N(i + 1, 6));
        l[i].chop(6);
    }
    const QStringList pelaConta10{Reg({"11", pagamento, conta10, "0000000060,00", Brancos(26)}),
                                  Reg({"12", pagamento, conta10, "100000", "0000000060,00", Brancos(20)})};
    const QStringList pelaConta20{Reg({"11", pagamento, conta20, "0000000040,00", Brancos(26)}),
                                  Reg({"12", pagamento, conta20, "102000", "0000000040,00", Brancos(20)})};
    const QStringList contas = l.mid(2, 4);
    const QStringList esperadoContas =
        contas.value(0) == pelaConta10.value(0) ? pelaConta10 + pelaConta20 : pelaConta20 + pelaConta10;
    EXPECT_EQ(l.mid(0, 2) + l.mid(6),
              QStringList({Reg({"10", retencao, S("INSS", 50), "0000000010,00"}),
                           Reg({"10", pagamento, S("INSS", 50), "0000000100,00"}),
                           Reg({"10", repasse, S("REPASSES", 50), "0000000025,00"}),
                           Reg({"11", repasse, conta10, "0000000025,00", Brancos(26)}),
                           Reg({"12", repasse, conta10, "100000", "0000000025,00", Brancos(20)}),
                           Trailer(82, 10).chopped(6)}))
        << l.join(u'\n').toStdString();
    EXPECT_EQ(contas, esperadoContas);
    // AEX: the annulled withholding, a "10" alone, numbered by its own entry
    EXPECT_EQ(Linhas("AEX0319.txt"),
              QStringList({Reg({"10", "01" "02" "0" "01" "001" "000" "000002" "05032019", "0000000004,00",
                                Brancos(30), "000001"}),
                           Trailer(70, 2)}));
}

// EXT of 2019: a movement whose sheet stores no subtype is logged as M.EXT.0003 on the line of its
// record "10" and written with zeros in that field (a withholding of 10.00, its "10" alone).
TEST_F(Mensal2019BTest, ExtLogsABlankSubtypeAndWritesItAsZeros) {
    FichaExtraInss();
    Exec("UPDATE EXTRA SET SUBTIPO_TCE = NULL WHERE EXTRA = 6");
    Insere("RECEIT",
           {{"DB", 1}, {"NLANC", 1}, {"FICHA", 66}, {"DTLAN", QDate(2019, 3, 5)}, {"CONTA", "10"}, {"CONTAD", 1},
            {"FK_DESCON_DETALHE", 101}, {"PKEMP", 500}, {"NUMSUB", 1}},
           {}, {{"VAREC", "10"}});
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"EXT"}));
    EXPECT_EQ(Linhas("EXT0319.txt"),
              QStringList({Reg({"10", "01" "02" "0" "01" "000" "000" "000001", S("INSS", 50), "0000000010,00",
                                "000001"}),
                           Trailer(82, 2)}));
    EXPECT_EQ(Log(*g).filter(QStringLiteral("|EXT0319.txt|")),
              QStringList({"M.EXT.0003|E|EXT0319.txt|1|Campo \"SubTipo\" não pode ser vazio"}));
}

} // namespace

namespace {

// LNC of 2019: a posting of detail type 01 whose revenue code is blank is written all the same and logs
// M.LNC.0001 with the entry's control number, on the line of that posting; an entry whose only line is on
// an account outside the court's chart has no detail type and is its record "10" alone.
TEST_F(Mensal2019BTest, LncLogsABlankRevenueCodeAndWritesAnEntryWithoutDetailTypesAsItsHeaderAlone) {
    Exec("DELETE FROM CONDIA_TCE");
    Insere("CONPLA_TCE", {{"DB", 1}, {"BALCO", "411110100"}, {"TITCO", "RECEITA"}, {"TIPO", "A"}});
    auto linha = [this](int pk, int seq, const QDate &data, const char *balco, const QVariantMap &extra) {
        Insere("CONDIA_TCE",
               {{"DB", 1}, {"PK_CONDIA_TCE", pk}, {"UG", 1}, {"SEQ_SAGRES", seq}, {"IE", 0}, {"DATAE", data},
                {"BALCO", QLatin1String(balco)}, {"DISCRI", QStringLiteral("LANCAMENTO %1").arg(seq)}},
               extra, {{"DEBIT", "100"}, {"CREDI", "0"}});
    };
    linha(11, 10, QDate(2019, 3, 5), "411110100", {{"EVTCE", "01"}, {"UO", "2"}, {"CODRE", "  "}});
    linha(12, 11, QDate(2019, 3, 6), "999999999", {{"EVTCE", "01"}});
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"LNC"}));
    const QStringList l = Linhas("LNC0319.txt");
    ASSERT_EQ(l.size(), 4) << l.join(u'\n').toStdString();
    auto cabecalho = [](int seq, const char *data, int linha) {
        return Reg({"10", "01", N(seq, 13), "03", data, "1", data, S(QStringLiteral("LANCAMENTO %1").arg(seq), 1000),
                    N(linha, 6)});
    };
    EXPECT_EQ(l[0], cabecalho(10, "05032019", 1));
    // organ 01, unit 02 and the blank code as nine zeros, the block's digits on the right of its 150
    EXPECT_EQ(l[1], Reg({"11", "01", N(10, 13), "411110100" + Zeros(21), "0", "D", "0000000000100,00", "01",
                         Zeros(137) + "01" + "02" + Zeros(9), Brancos(819), "000002"}));
    EXPECT_EQ(l[2], cabecalho(11, "06032019", 3));
    EXPECT_EQ(l[3], Trailer(1034, 4));
    EXPECT_EQ(Log(*g, true).filter(QStringLiteral("M.LNC")),
              QStringList({"M.LNC.0001|E|LNC0319.txt|2|Detalhamento Contábil (01) Incompleto|Verifique os eventos "
                           "contábeis para o lançamento 10"}));
}

// LNC of 2019: an entry whose two lines share their detail type (none: "00") but not their history code
// (HISTO) has that type once, so each of its account sums is one record "11": the debit of 100,00 and the
// credit of 100,00, not each twice.
TEST_F(Mensal2019BTest, LncWritesEachSumOnceWhenTheLinesOfATypeDifferInTheirHistory) {
    Exec("DELETE FROM CONDIA_TCE");
    Insere("CONPLA_TCE", {{"DB", 1}, {"BALCO", "411110100"}, {"TITCO", "RECEITA"}, {"TIPO", "A"}});
    Insere("CONPLA_TCE", {{"DB", 1}, {"BALCO", "621200000"}, {"TITCO", "REALIZADA"}, {"TIPO", "A"}});
    auto linha = [this](int pk, const char *balco, const char *historico, const char *debito,
                        const char *credito) {
        Insere("CONDIA_TCE",
               {{"DB", 1}, {"PK_CONDIA_TCE", pk}, {"UG", 1}, {"SEQ_SAGRES", 10}, {"IE", 0},
                {"DATAE", QDate(2019, 3, 5)}, {"BALCO", QLatin1String(balco)},
                {"HISTO", QLatin1String(historico)}, {"DISCRI", "LANCAMENTO 10"}},
               {}, {{"DEBIT", debito}, {"CREDI", credito}});
    };
    linha(11, "411110100", "A", "100", "0");
    linha(12, "621200000", "B", "0", "100");
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"LNC"}));
    const QStringList l = Linhas("LNC0319.txt");
    ASSERT_EQ(l.size(), 4) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[0], Reg({"10", "01", N(10, 13), "03", "05032019", "1", "05032019", S("LANCAMENTO 10", 1000),
                         "000001"}));
    auto soma = [](const char *balco, const char *natureza) {
        return Reg({"11", "01", N(10, 13), QLatin1String(balco) + Zeros(21), "0", natureza, "0000000000100,00",
                    "00", Zeros(150), Brancos(819)});
    };
    // the two sums, whichever comes first, each with its own line number
    QStringList somas{l[1].chopped(6), l[2].chopped(6)};
    somas.sort();
    QStringList esperadas{soma("411110100", "D"), soma("621200000", "C")};
    esperadas.sort();
    EXPECT_EQ(somas, esperadas);
    EXPECT_EQ(l[1].right(6), "000002");
    EXPECT_EQ(l[2].right(6), "000003");
    EXPECT_EQ(l[3], Trailer(1034, 4));
}

} // namespace
