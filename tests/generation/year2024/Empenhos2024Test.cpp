// The 2024 commitment files EMP and ANL: an advance takes its modality from its procurement texts and is
// linked to its contracts, and the legal-basis texts are those of the older procurement law only.
#include "generation/year2024/Fixture2024.h"
#include "generation/year2025/DmArqs_2025.h"
#include "generation/writers/MensalComum.h"

namespace {

// ---- the legal-basis texts of 2024
struct TCasoFundamento {
    const char *codigo;
    const char *igualA; // the code whose text it gives; nullptr: an empty text
};

TEST(TextoFundamentoLegal2024, KnowsOnlyTheExactCodesOfTheOlderLaw) {
    const TCasoFundamento casos[] = {{"1", "01"},      {"8", "08"},     {"10", "10"},     {"79", "79"},
                                     {"010", nullptr}, {" 1", nullptr}, {"01 ", nullptr}, {"6", nullptr},
                                     {"06", nullptr},  {"09", nullptr}, {"13", nullptr},  {"19", nullptr},
                                     {"28", nullptr},  {"29", nullptr}, {"300", nullptr}, {"305", nullptr},
                                     {"311", nullptr}, {"", nullptr}};
    for (const TCasoFundamento &c : casos) {
        const QString t = TextoFundamentoLegal(QLatin1String(c.codigo), false);
        if (c.igualA) {
            EXPECT_FALSE(t.isEmpty()) << c.codigo;
            EXPECT_EQ(t, TextoFundamentoLegal(QLatin1String(c.igualA), false)) << c.codigo;
        } else {
            EXPECT_EQ(t, QString()) << c.codigo;
        }
    }
    // the 2024 generator answers with its own table
    EXPECT_EQ(TDmArqs_2024::TextoFundamentoLegal("305"), QString());
    EXPECT_EQ(TDmArqs_2024::TextoFundamentoLegal("03"), TextoFundamentoLegal("03", false));
    EXPECT_FALSE(TDmArqs_2025::TextoFundamentoLegal("305").isEmpty());
    EXPECT_EQ(TextoFundamentoLegal("03", false),
              QStringLiteral("III - nos casos de guerra ou grave perturbação da ordem"));
    EXPECT_EQ(
        TextoFundamentoLegal("79", false),
        QStringLiteral("Caput - Quando houver inviabilidade de competição, exceto nos casos previstos nos "
                       "incisos I, II e III do artigo nº 25 da Lei nº 8.666/93"));
    const QString t20 = TextoFundamentoLegal("20", false);
    EXPECT_EQ(t20.size(), 304);
    EXPECT_TRUE(t20.endsWith(u' '));
    EXPECT_TRUE(t20.startsWith(QStringLiteral("XX - na contratação de associação de portadores")));
    // the table of the newer law knows 300 to 311; the older one alone nothing after a known code
    EXPECT_FALSE(TextoFundamentoLegal("311", true).isEmpty());
    EXPECT_FALSE(TextoFundamentoLegal("04", false).isEmpty());
    EXPECT_TRUE(TextoFundamentoLegal("300", false).isEmpty());
    // every code of the older law keeps the text it has with the newer one
    for (const char *c : {"01", "02", "05", "27", "31", "71", "72", "73"})
        EXPECT_EQ(TextoFundamentoLegal(QLatin1String(c), false), TextoFundamentoLegal(QLatin1String(c), true))
            << c;
}

TEST(ModalidadeLicitacao2024, AnAdvanceTakesItsModalityFromItsTexts) {
    struct {
        const char *licit, *descModLei, *obra, *modalidade2024, *modalidade2025;
    } casos[] = {{"", "DISPENSA DE LICITACAO", "N", "10", "15"},
                 {"", nullptr, "N", "", "15"},
                 {"OUTROS", nullptr, "N", "00", "15"},
                 {"CONVITE", nullptr, "S", "04", "15"},
                 {"", "INEXIGIBILIDADE", "N", "11", "15"}};
    for (const auto &c : casos) {
        const QString desc = c.descModLei ? QString::fromUtf8(c.descModLei) : QString();
        EXPECT_EQ(ModalidadeLicitacao("AD", c.licit, desc, c.obra, false), QLatin1String(c.modalidade2024))
            << c.licit << c.descModLei;
        EXPECT_EQ(ModalidadeLicitacao("AD", c.licit, desc, c.obra), QLatin1String(c.modalidade2025));
        // the other commitment types are the same in both years
        EXPECT_EQ(ModalidadeLicitacao("OR", c.licit, desc, c.obra, false),
                  ModalidadeLicitacao("OR", c.licit, desc, c.obra));
    }
}

// ---- the files
class Empenhos2024Test : public Teste2024Base {
protected:
    void SetUp() override {
        Teste2024Base::SetUp();
        Exec("INSERT INTO VERSAO (DB, NROSCRIPT) VALUES (1, 18648)");
        Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
             "PROJATIV, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, 20, 20, 1, 'N', '01001', '0001', '04', "
             "'122', '2001', '1', '00', '100')");
        Exec(
            "INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 1, 1, 'FORNECEDOR A', "
            "'12.345.678/0001-90', '02')");
        Exec("INSERT INTO MODLIC (DB, PK_MODLIC, CODMOD, DESCMODLEI) VALUES (1, 1, 1, 'DISPENSA DE "
             "LICITACAO')");
        Exec("INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, CODMOD) VALUES (1, 1, 5, 1)");
        Exec("INSERT INTO CADLICITACAO (DB, PK_CADLICITACAO, NLICITACAO, NUMLIC) VALUES (1, 1, 5, 5)");
    }
    // A commitment of March 2024 on sheet 20 and creditor 1: category 3, group 3, modality 90.
    void Empenho(int pkemp, const QString &elemento, const QString &desdobro, const QString &tpem,
                 const QString &valor, const QVariantMap &extra = {}) {
        QVariantMap r{{"DB", 1},
                      {"PK_DESPES", pkemp},
                      {"PKEMP", pkemp},
                      {"FICHA", 20},
                      {"NEMPG", pkemp},
                      {"DATAE", QDate(2024, 3, 10)},
                      {"TPEM", tpem},
                      {"CATEGORIA", "3"},
                      {"GRUPO", "3"},
                      {"MODALIDADE", "90"},
                      {"ELEMENTO", elemento},
                      {"DESDOBRO", desdobro},
                      {"CODIF", 1},
                      {"VINGRUPO", "100"},
                      {"PRODU", QStringLiteral("MATERIAL %1").arg(pkemp)}};
        Insere(QStringLiteral("DESPES"), r, extra, {{"VADEM", valor}});
    }
    void Contrato() {
        Exec("INSERT INTO CONTRATOS (DB, PK_CONTRATOS, CODIGO, CONTRATONUM, ANO, CODLOCO, SEQTCE, FUNDLEGAL, "
             "ASSUNTO) VALUES (1, 1, 'C1', '15', '2024', '01001', 777, 'LEI 8666', '05')");
    }
    static QString Classif(const QString &elemento8, int nempg) {
        return Reg({"0001", "01", "01", "04", "122", "2001", elemento8, N(nempg, 6)});
    }
    QStringList Tipos(const QString &nome) const {
        QStringList out;
        for (const QString &l : Linhas(nome))
            out << l.left(2);
        return out;
    }
};

TEST_F(Empenhos2024Test, AnAdvanceByDispensationIsModalityTenWithTheOlderLawsTextsOnly) {
    // element 36.07 is not linked to contracts: the record carries its procurement data
    Empenho(2, "36", "07", "AD", "800", {{"NUMLIC", 5}, {"TIPO_FUNDMT", "08"}});
    Empenho(3, "36", "07", "AD", "800", {{"NUMLIC", 5}, {"TIPO_FUNDMT", "305"}});
    auto g = Novo2024();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    const QStringList l = Linhas("EMP0324.txt");
    ASSERT_EQ(l.size(), 5);
    const QString t08 = TextoFundamentoLegal("08", false);
    ASSERT_GT(t08.size(), 282);
    EXPECT_EQ(l[0].left(33 + 2 + 2 + 213 + 282),
              Reg({"10", Classif("33903607", 2), "10", "08", t08.left(213), t08.left(282)}));
    // 305 is a code of the newer law: no text in 2024, its first two digits in the code field
    EXPECT_EQ(l[2].left(33 + 2 + 2 + 213 + 282),
              Reg({"10", Classif("33903607", 3), "10", "30", Brancos(213), Brancos(282)}));
    for (const QString &r : l)
        EXPECT_EQ(r.size(), 979);
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

TEST_F(Empenhos2024Test, AnAdvanceWithoutModalityTextIsLoggedAndHasNoLegalText) {
    Empenho(4, "36", "07", "AD", "100", {{"TIPO_FUNDMT", "08"}});
    auto g = Novo2024();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    const QString r = Linhas("EMP0324.txt").value(0);
    EXPECT_EQ(r.mid(33, 2 + 2 + 213 + 282), Reg({"00", "00", Brancos(213), Brancos(282)}));
    EXPECT_EQ(Log(*g, true),
              QStringList({"M.EMP.0001|E|EMP0324.txt|1|Campo \"Modalidade de Licitação\" não pode ser vazio|"
                           "Entre no Vazadu Zorodi > Despesa > 1 - Empenho e informe a Modalidade para o "
                           "Empenho 4"}));
}

TEST_F(Empenhos2024Test, AnAdvanceWithAContractIsWrittenInTheContractFormWithItsContractRecord) {
    Contrato();
    Empenho(1, "30", "01", "AD", "1500.50", {{"CONTRATO", "C1"}, {"LICIT", "PREGÃO"}});
    auto g = Novo2024();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    const QStringList l = Linhas("EMP0324.txt");
    ASSERT_EQ(Tipos("EMP0324.txt"), QStringList({"10", "11", "13", "99"}));
    // the contract form: modality and basis "00", blank texts, zero process, blank administrative
    // process, "000", subject "99"
    EXPECT_EQ(l[0].left(33 + 2 + 2 + 213 + 282 + 8 + 4 + 20 + 3 + 2),
              Reg({"10", Classif("33903001", 1), "00", "00", Brancos(213), Brancos(282), Zeros(8), Zeros(4),
                   Brancos(20), "000", "99"}));
    EXPECT_EQ(l[2], Reg({"13", Classif("33903001", 1), "01", N(15, 20), "2024", "1", "0000001500,50",
                         N(777, 15), Brancos(885), "000003"}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

TEST_F(Empenhos2024Test, AnAdvanceOfAContractedElementWithoutIdGetsAZeroContractAndTheLog) {
    Empenho(5, "39", "01", "AD", "100", {{"LICIT", "OUTROS"}});
    auto g = Novo2024();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    EXPECT_EQ(Tipos("EMP0324.txt"), QStringList({"10", "11", "13", "99"}));
    const QStringList l = Linhas("EMP0324.txt");
    EXPECT_EQ(l[2].mid(33, 2 + 20 + 4 + 1 + 13 + 15),
              Reg({"01", Zeros(20), "2024", "1", "0000000100,00", Zeros(15)}));
    QStringList codigos;
    for (const QString &e : Log(*g))
        codigos << e.section(u'|', 0, 0);
    EXPECT_TRUE(codigos.contains("M.EMP00007")) << Log(*g).join("\n").toStdString();
}

TEST_F(Empenhos2024Test, TheAnnulmentOfAnAdvanceWithAContractGetsItsContractRecord) {
    Contrato();
    Empenho(1, "30", "01", "AD", "1000", {{"CONTRATO", "C1"}, {"LICIT", "OUTROS"}});
    Empenho(11, "30", "01", "AN", "-100", {{"PKEMPA", 1}, {"DATAE", QDate(2024, 3, 15)}});
    auto g = Novo2024();
    ASSERT_TRUE(GeraMensal(*g, {"ANL"}));
    const QStringList l = Linhas("ANL0324.txt");
    ASSERT_EQ(Tipos("ANL0324.txt"), QStringList({"10", "11", "13", "99"}));
    EXPECT_EQ(l[2], Reg({"13", Classif("33903001", 1), "15032024", "001", "01", N(15, 20), "2024", "1",
                         "0000000100,00", Brancos(259), "000003"}));
    for (const QString &r : l)
        EXPECT_EQ(r.size(), 349);
}

// ANL of 2024 reads the month's negative rows on the run's entities' lines flagged 'N' as stored whose
// annulled commitment exists and is of the kind OR, GL, ES or AD as stored; the annulment row's own kind
// is not asked. Each annulment below has its own value, the record "10" telling it.
TEST_F(Empenhos2024Test, AnlTakesTheAnnulmentsOfTheFourKindsOnTheRunsLinesFlaggedNAsStored) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA', 2, 2)");
    // sheet 21: sheet 20 flagged in small letters; sheet 22: the same of entity 2, outside the run
    for (const auto &[ficha, empresa, extra] : {std::tuple{21, 1, "n"}, std::tuple{22, 2, "N"}})
        Exec(QStringLiteral("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, "
                            "SUBFUNCAO, PROJATIV, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, %1, %1, %2, '%3', "
                            "'01001', '0001', '04', '122', '2001', '1', '00', '100')")
                 .arg(ficha)
                 .arg(empresa)
                 .arg(QLatin1String(extra)));
    const struct {
        int pkemp;
        QVariant tpem;
    } empenhos[] = {{1, "OR"}, {2, "GL"}, {3, "ES"}, {4, "AD"}, {5, "DA"}, {6, "or"}, {7, QVariant()}};
    for (const auto &e : empenhos)
        Empenho(e.pkemp, "30", "01", "OR", "1000", {{"TPEM", e.tpem}, {"LICIT", "OUTROS"}});
    const struct {
        int pk, anulado;
        QVariantMap extra;
        bool anl;
    } casos[] = {
        {101, 1, {}, true},
        {102, 2, {}, true},
        {103, 3, {}, true},
        {104, 4, {}, true},
        {105, 5, {}, false},                             // of an addendum
        {106, 6, {}, false},                             // of a kind in small letters
        {107, 7, {}, false},                             // of a commitment without kind
        {108, 1, {{"FICHA", 21}}, false},                // on the line flagged 'n'
        {109, 1, {{"FICHA", 22}}, false},                // another entity's line
        {110, 1, {{"DATAE", QDate(2024, 4, 1)}}, false}, // of the next month
        {111, 99, {}, false},                            // of no registered commitment
        {112, 1, {{"TPEM", QVariant()}}, true},          // without a kind of its own
    };
    for (const auto &c : casos) {
        QVariantMap extra = c.extra;
        extra.insert(QStringLiteral("PKEMPA"), c.anulado);
        Empenho(c.pk, "30", "01", "AN", QStringLiteral("-%1").arg(c.pk - 100), extra);
    }
    // a row of value zero is no annulment
    Empenho(113, "30", "01", "AN", "0", {{"PKEMPA", 1}});
    auto g = Novo2024();
    ASSERT_TRUE(GeraMensal(*g, {"ANL"}));
    QStringList esperados;
    for (const auto &c : casos)
        if (c.anl)
            esperados << N(c.anulado, 6) + u'/' + N(c.pk - 100, 10) + QStringLiteral(",00");
    EXPECT_EQ(PartesDosRegistros("ANL0324.txt", "10", {{27, 6}, {65, 13}}), esperados);
}

// A dispensation whose procurement names inciso IV, with the commitment's own legal basis null, empty,
// blank or "08": 2025 and 2024 take the commitment's code only when it is filled, so an empty or blank one
// falls back on the procurement's inciso (code 4 and its text), as a null one does; 2026 takes it whenever
// it is not null, so an empty or blank code is written "00" with no text.
TEST_F(Empenhos2024Test, EachExerciseTakesTheCommitmentsOwnLegalBasisByItsOwnRule) {
    Exec("UPDATE CADLIC SET ARTIGO_INCISO = 'Art. 24, inciso IV' WHERE NUMLIC = 5");
    Empenho(1, "36", "07", "OR", "100", {{"NUMLIC", 5}});
    Empenho(2, "36", "07", "OR", "100", {{"NUMLIC", 5}, {"TIPO_FUNDMT", ""}});
    Empenho(3, "36", "07", "OR", "100", {{"NUMLIC", 5}, {"TIPO_FUNDMT", "  "}});
    Empenho(4, "36", "07", "OR", "100", {{"NUMLIC", 5}, {"TIPO_FUNDMT", "08"}});
    TContextoGeracao ctx;
    ctx.Conexao = conn.get();
    ctx.Progresso = &progresso;
    ctx.Hoje = [] { return QDate(2024, 3, 15); };
    const struct {
        int ano;
        std::function<std::unique_ptr<TDmArqs_2026>()> novo;
        bool leiNova;
        const char *vazio; // the code of an empty or blank legal basis
    } anos[] = {{2026, [&] { return std::make_unique<TDmArqs_2026>(ctx); }, true, "00"},
                {2025, [&] { return std::make_unique<TDmArqs_2025>(ctx); }, true, "04"},
                {2024, [&] { return std::make_unique<TDmArqs_2024>(ctx); }, false, "04"}};
    for (const auto &a : anos) {
        SCOPED_TRACE(a.ano);
        auto g = a.novo();
        ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
        const QStringList l = Linhas("EMP0324.txt");
        ASSERT_EQ(l.size(), 9);
        auto fundamento = [&](const QString &codigo) {
            const QString t = codigo == u"00" ? QString() : TextoFundamentoLegal(codigo, a.leiNova);
            if (codigo != u"00") {
                EXPECT_FALSE(t.isEmpty()) << codigo.toStdString();
            }
            return Reg({"10", codigo, S(t.left(213), 213), S(t.left(282), 282)});
        };
        const QString vazio = QLatin1String(a.vazio);
        const QString porCompromisso[] = {"04", vazio, vazio, "08"};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(l[2 * i].mid(33, 2 + 2 + 213 + 282), fundamento(porCompromisso[i])) << "commitment " << i + 1;
    }
}

// A dispensation under "Art. 24, inciso VI", a numeral the list lacks: the longest listed numeral the
// text names after "inciso " is V, so the commitment without a legal basis of its own takes the code 05
// and its text.
TEST_F(Empenhos2024Test, ADispensationTakesTheLongestListedIncisoItsArticleNames) {
    Exec("UPDATE CADLIC SET ARTIGO_INCISO = 'Art. 24, inciso VI' WHERE NUMLIC = 5");
    Empenho(1, "36", "07", "OR", "100", {{"NUMLIC", 5}});
    auto g = Novo2024();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    const QString t05 = TextoFundamentoLegal("05", false);
    ASSERT_FALSE(t05.isEmpty());
    EXPECT_EQ(Linhas("EMP0324.txt").value(0).mid(33, 2 + 2 + 213 + 282),
              Reg({"10", "05", S(t05.left(213), 213), S(t05.left(282), 282)}));
}

} // namespace
