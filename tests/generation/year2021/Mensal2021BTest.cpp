// The 2021 monthly files from the budget units to the transfers on small fixtures, byte for byte from
// the 2022 layouts with the 2021 rules, each beside what the same rows give under the 2022 (or 2020)
// rules: the trailer-only CON, the work link of EOC, the plan law of AOC that is the budget law, the
// works of COB by contract or commitment of the month; UOC, ANL, LQD and CON equal to 2022's.
#include "generation/year2018/DmArqs_2018.h"
#include "generation/year2020/RestosFixture.h"
#include "generation/year2021/Fixture2021.h"
#include "generation/year2023/DmArqs_2023.h"
#include "generation/year2024/DmArqs_2024.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

class Mensal2021BTest : public Teste2021Base {
protected:
    void SetUp() override {
        Teste2021Base::SetUp();
        // unit 03 of the city hall (court code 3); sheet 1 of program 0012, 04.122, action 2001, unit 03
        Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
             "VALUES (3, 1, '01', '001', '03', '01003', 'OBRAS', 3)");
        Exec("UPDATE DESDIS SET PROGRAMA = '0012', FUNCAO = '04', SUBFUNCAO = '122', PROJATIV = '2001', "
             "CODLO = '01003', FONGRUPO = '1', FONCODIGO = '00' WHERE FICHA = 1");
        Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 1, 1, 'FORNECEDOR A', "
             "'12345678000190', '02')");
    }
    std::unique_ptr<TDmArqs_2022> Novo2022Em2021() { return std::make_unique<TDmArqs_2022>(Contexto2021()); }
    bool Existe(const QString &nome) const { return QFileInfo::exists(Pasta() + nome); }
    void LimpaPasta() {
        QDir(Pasta()).removeRecursively();
        QDir().mkpath(Pasta());
    }
    // A commitment on sheet 1, element 3.1.90.39.00, made on `data`.
    void Empenho(int pk, int nempg, const QString &valor, const QDate &data, const QVariantMap &extra = {}) {
        Insere("DESPES",
               {{"DB", 1},
                {"PK_DESPES", pk},
                {"PKEMP", pk},
                {"FICHA", 1},
                {"NEMPG", nempg},
                {"DATAE", data},
                {"TPEM", "OR"},
                {"CODIF", 1},
                {"CATEGORIA", "3"},
                {"GRUPO", "1"},
                {"MODALIDADE", "90"},
                {"ELEMENTO", "39"},
                {"DESDOBRO", "00"},
                {"VINGRUPO", "100"},
                {"LICIT", "OUTRO"}},
               extra, {{"VADEM", valor}});
    }
    void Obra(int sequencial, int numero, const QString &codlo, const QString &descricao = "PONTE") {
        Insere("CADOBRA", {{"DB", 1},
                           {"SEQUENCIAL", sequencial},
                           {"NUMERO", numero},
                           {"ANO", "2021"},
                           {"EMPRESA", 1},
                           {"CODLO", codlo},
                           {"DESCRICAO", descricao}});
    }
    // Contract `codigo` of the city hall signed on `assinatura`, tied to the work of key `sequencial`.
    void ContratoDaObra(int pk, const QString &codigo, const QDate &assinatura, int sequencial) {
        Insere("CONTRATOS", {{"DB", 1},
                             {"PK_CONTRATOS", pk},
                             {"CODIGO", codigo},
                             {"CONTRATONUM", "12"},
                             {"ANO", "2021"},
                             {"EMPRESA", 1},
                             {"CODIF", 1},
                             {"CODLOCO", "01003"},
                             {"DTASSI", assinatura},
                             {"OBJETO", "PAVIMENTACAO"},
                             {"VALCON", 10000}});
        Insere("CONTRATOS_OBRA", {{"DB", 1}, {"CONTRATO", codigo}, {"CODOBRA", sequencial}});
    }
};

// EMP's modality checks of 2021, those of 2022, each on the line of the commitment's record "10": 45
// without modality (M.EMP.0001), 46 of modality 11 without process number (M.EMP.0002), no check of its
// missing legal basis, which the same rows give under the 2020 rules (M.EMP.0003).
TEST_F(Mensal2021BTest, EmpChecksTheModalityAndNotTheLegalBasisOf2020) {
    Empenho(1, 45, "100", QDate(2021, 3, 10), {{"LICIT", "COMPRA DIRETA"}});
    Empenho(2, 46, "100", QDate(2021, 3, 10), {{"LICIT", "INEXIGIBILIDADE"}});
    const QString empenho = QStringLiteral("Entre no Vazadu Zorodi > Despesa > 1 - Empenho e informe ");
    // the rows of the modality checks, the line of each commitment's record "10" found in the file
    auto esperadas = [&](bool fundamento) {
        int linha45 = 0, linha46 = 0;
        const QStringList l = Linhas("EMP0321.txt");
        for (int i = 0; i < l.size(); ++i)
            if (l[i].startsWith(u"10"))
                (l[i].mid(27, 6) == u"000045" ? linha45 : linha46) = i + 1;
        QStringList r{
            QStringLiteral("M.EMP.0001|E|EMP0321.txt|%1|Campo \"Modalidade de Licitação\" não pode ser "
                           "vazio|")
                    .arg(linha45) +
                empenho + "a Modalidade para o Empenho 45",
            QStringLiteral("M.EMP.0002|E|EMP0321.txt|%1|O número do Processo Licitatório deve ser "
                           "informado quando a modalidade for inexigibilidade|")
                    .arg(linha46) +
                empenho + "o Processo Licitatório para o Empenho 46"};
        if (fundamento)
            r << QStringLiteral("M.EMP.0003|E|EMP0321.txt|%1|O Fundamento Legal deve ser informado quando a "
                                "modalidade for Dispensa/Inexigibilidade|")
                         .arg(linha46) +
                     empenho + "o Fundamento Legal para o Empenho 46";
        return r;
    };
    auto verificacoes = [this](TDmArqsBase &g) {
        QStringList r;
        for (const QString &l : Log(g, true))
            if (l.startsWith(u"M.EMP.000"))
                r << l;
        return r;
    };
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    EXPECT_EQ(verificacoes(*g), esperadas(false));
    auto g2020 = Novo2020Em2021();
    ASSERT_TRUE(GeraMensal(*g2020, {"EMP"}));
    EXPECT_EQ(verificacoes(*g2020), esperadas(true));
}

// EMP's contract checks of 2021, those of 2022: a commitment of a contracted element (39) without
// contract, on a sheet whose unit has no court code, gets its record "13" with the unit "00" and is told
// twice on that record's line: the contract's unit ("M.EMP", no number, naming no contract) and the
// missing Colare id ("M.EMP00007", naming the commitment).
TEST_F(Mensal2021BTest, EmpTellsAContractLinkWithoutUnitAndWithoutColareIdAsIn2022) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (9, 1, '01', '001', '09', '01009', 'SEM CODIGO', NULL)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, "
         "FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, 21, 21, 1, 'N', '01009', '0012', '04', '122', '2001', "
         "'1', '00', "
         "'100')");
    Empenho(1, 45, "100", QDate(2021, 3, 10), {{"FICHA", 21}});
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    const QStringList l = Linhas("EMP0321.txt");
    QStringList tipos;
    for (const QString &r : l)
        tipos << r.left(2);
    ASSERT_EQ(tipos, QStringList({"10", "11", "13", "99"})) << l.join(u'\n').toStdString();
    // the contract's unit "00" after the classification
    EXPECT_EQ(l[2].mid(33, 2), QStringLiteral("00"));
    QStringList log;
    TClientDataSet *d = g->GetDataSourceLog();
    for (d->First(); !d->Eof(); d->Next())
        if (d->FieldByName("Arquivo").AsString() == u"EMP0321.txt")
            log << QStringList({d->FieldByName("erro").AsString(), d->FieldByName("tipo").AsString(),
                                d->FieldByName("Arquivo").AsString(), d->FieldByName("linha").AsString(),
                                d->FieldByName("descricao").AsString(), d->FieldByName("problema").AsString(),
                                d->FieldByName("solucao").AsString()})
                       .join(u'|');
    EXPECT_EQ(log,
              QStringList(
                  {"M.EMP|E|EMP0321.txt|3|Campo Unidade do Contrato Inválido|Campo \"Unidade do Contrato\" "
                   "não pode ser vazio|Entre no Vazadu Zorodi > Cadastros Auxiliares > 11 - Contratos e "
                   "informe a Unidade para o contrato ",
                   "M.EMP00007|E|EMP0321.txt|3|Campo \"idColare\" inválido|O ID COLARE  informado não é "
                   "válido por algum dos seguintes motivos: não existe OU pertence a outro município OU não "
                   "se refere a um envio de Contrato ou de Aditivo do Sistema COLARE. Para o elemento de "
                   "despesa 39 é obrigatório informar um ID válido de Contrato ou de Aditivo enviado no "
                   "Sistema COLARE.|Verifique se o empenho 45 foi enviado ao COLARE!"}));
}

TEST_F(Mensal2021BTest, ConIsTheTrailerAlone) {
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"CON"}));
    EXPECT_EQ(Saida("CON0321.txt"), QByteArray("99") + QByteArray(931, ' ') + "000001\r\n");
}

TEST_F(Mensal2021BTest, EocFindsTheWorkByItsNumberNotByItsKey) {
    // work key 7 holds number 45; work key 46 holds number 900
    Obra(7, 45, "01003");
    Obra(46, 900, "01001");
    // commitment 45 names the number 45 (linked); commitment 46 names 46, only a key (not linked)
    Empenho(1, 45, "1500", QDate(2021, 3, 10), {{"CODOBRA", 45}});
    Empenho(2, 46, "200", QDate(2021, 3, 11), {{"CODOBRA", 46}});
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"EOC"}));
    const QString chave = QStringLiteral("0012") + "01" + "03" + "04" + "122" + "2001" + "31903900" + N(45, 6);
    EXPECT_EQ(Linhas("EOC0321.txt"),
              QStringList({
                  Reg({"10", chave, Brancos(38), "000001"}),
                  // work unit 03, work 45 of 2021, 1.500,00 in 13, no contract record
                  Reg({"11", chave, "03", "0045", "2021", "0000001500,00", Brancos(15), "000002"}),
                  Trailer(69, 3),
              }));
    EXPECT_EQ(Linhas("EOC0321.txt").value(0).size(), 2 + 69 + 6);
    // 2022 links by the key: commitment 46 to the work numbered 900 of unit 01 (the commitment's own
    // work code written)
    auto g2022 = Novo2022Em2021();
    ASSERT_TRUE(GeraMensal(*g2022, {"EOC"}));
    const QString chave46 = QStringLiteral("0012") + "01" + "03" + "04" + "122" + "2001" + "31903900" + N(46, 6);
    EXPECT_EQ(Linhas("EOC0321.txt").value(1),
              Reg({"11", chave46, "01", "0046", "2021", "0000000200,00", Brancos(15), "000002"}));
}

// The older classification of a commitment is its element when it is filled; a blank one is none, and
// the commitment's own classification is written (2021 as 2022).
TEST_F(Mensal2021BTest, EocTakesABlankOlderClassificationForNone) {
    Obra(45, 45, "01003"); // key and number alike: the work of both years
    Empenho(1, 45, "1500", QDate(2021, 3, 10), {{"CODOBRA", 45}, {"CATEC_ANT2", "3.3.90.30.01"}});
    Empenho(2, 46, "200", QDate(2021, 3, 11), {{"CODOBRA", 45}, {"CATEC_ANT2", "    "}});
    for (const bool de2022 : {false, true}) {
        SCOPED_TRACE(de2022 ? "2022" : "2021");
        std::unique_ptr<TDmArqs_2026> g;
        if (de2022)
            g = Novo2022Em2021();
        else
            g = Novo2021();
        ASSERT_TRUE(GeraMensal(*g, {"EOC"}));
        // each record "10": its element and commitment number
        QStringList elementos;
        for (const QString &l : Linhas("EOC0321.txt"))
            if (l.startsWith(u"10"))
                elementos << l.mid(19, 14);
        elementos.sort();
        EXPECT_EQ(elementos, QStringList({"31903900" + N(46, 6), "33903001" + N(45, 6)}));
    }
}

TEST_F(Mensal2021BTest, AocReportsAPlanLawThatIsAlsoTheBudgetLaw) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONGRUPO, FONCODIGO, VINGRUPO, DOTAC, CREDITO) "
         "VALUES (1, 10, 10, 1, 'N', '01001', '0001', '04', '122', '2001', '3', '3', '90', '39', '1', '00', "
         "'100', 1000, 'OR')");
    Exec("DELETE FROM PARAMORC");
    Insere("PARAMORC", {{"DB", 1}, {"LEI", "7"}, {"ANO", "2021"}, {"DTLEI", QDate(2020, 12, 10)}});
    Insere("AUTORCAM", {{"DB", 1}, {"PK_AUTORCAM", 1}, {"LEI", "7"}, {"DTLEI", QDate(2020, 12, 10)}});
    Insere("CADDECRETO", {{"DB", 1}, {"DECRETO", 1}, {"DECRETONUM", "15"}, {"DTLAN", QDate(2021, 3, 10)},
                          {"LEI", "7"}, {"DTLEI", QDate(2020, 12, 10)}, {"TIPOMOV", "S"}});
    // the budget law 7 changes the plan too, by decree 15 of the month (named by its key, 1)
    Insere("PPA_CADASTRO", {{"DB", 1}, {"LEI", "7"}, {"DTLEI", QDate(2020, 12, 10)}, {"DECRETO", "1"},
                            {"EXERCDECRETO", "2021"}});
    Insere("DESALD", {{"DB", 1}, {"NLANC", 1}, {"FICHA", 10}, {"DTLAN", QDate(2021, 3, 10)}, {"IE", 3},
                      {"DECRETO", 1}},
           {}, {{"VALOR", "50"}});
    auto g2022 = Novo2022Em2021();
    ASSERT_TRUE(GeraMensal(*g2022, {"AOC"}));
    const QStringList l2022 = Linhas("AOC0321.txt");
    for (const QString &l : l2022)
        EXPECT_FALSE(l.startsWith(u"93")) << l.toStdString();
    EXPECT_FALSE(Existe("PPA000720.DOC"));
    LimpaPasta();
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    const QStringList l = Linhas("AOC0321.txt");
    // one more line than 2022: the "93" of law 7 of 2020, dated 10/12/2020, 64 blanks
    ASSERT_EQ(l.size(), l2022.size() + 1) << l.join(u'\n').toStdString();
    const int i = int(l.indexOf(QRegularExpression(QStringLiteral("^93.*"))));
    ASSERT_GE(i, 0) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[i], Reg({"93", "000720", "10122020", Brancos(64), N(i + 1, 6)}));
    EXPECT_TRUE(Existe("PPA000720.DOC"));
}

TEST_F(Mensal2021BTest, CobTakesTheWorksOfAContractOrACommitmentOfTheMonthOnce) {
    // work 45 (unit 03): a contract signed on 5 March, no commitment
    Obra(7, 45, "01003");
    ContratoDaObra(1, "C1", QDate(2021, 3, 5), 7);
    // work 46 (a unit without court code): two commitments of the month
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME) "
         "VALUES (4, 1, '01', '001', '04', '01004', 'SEM CODIGO')");
    Obra(8, 46, "01004", "ESCOLA");
    Empenho(1, 10, "100", QDate(2021, 3, 10), {{"CODOBRA", 46}});
    Empenho(2, 11, "100", QDate(2021, 3, 12), {{"CODOBRA", 46}});
    // work 47: a contract of February, nothing in March
    Obra(9, 47, "01003");
    ContratoDaObra(2, "C2", QDate(2021, 2, 26), 9);
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"COB"}));
    const QStringList l = Linhas("COB0321.txt");
    ASSERT_EQ(l.size(), 3) << l.join(u'\n').toStdString();
    // organ 01, unit 03 / 00, work, year, description in 100
    EXPECT_EQ(l[0].left(114), QStringLiteral("10") + "01" + "03" + "0045" + "2021" + QStringLiteral("PONTE").leftJustified(100));
    EXPECT_EQ(l[1].left(114), QStringLiteral("10") + "01" + "00" + "0046" + "2021" + QStringLiteral("ESCOLA").leftJustified(100));
    EXPECT_EQ(l[0].size(), 2 + 316 + 6);
    EXPECT_EQ(l[1].right(6), "000002");
    EXPECT_EQ(l[2], Trailer(316, 3));
    // 2022 takes the works of the month's commitments alone, by the unit of their sheet
    LimpaPasta();
    auto g2022 = Novo2022Em2021();
    ASSERT_TRUE(GeraMensal(*g2022, {"COB"}));
    const QStringList l2022 = Linhas("COB0321.txt");
    ASSERT_EQ(l2022.size(), 2) << l2022.join(u'\n').toStdString();
    EXPECT_EQ(l2022[0].left(14), QStringLiteral("10") + "01" + "03" + "0046" + "2021");
}

// COB of every exercise on one database: the inspector of a work is the one whose inspection names the
// work's number (2018 to 2020) or its register key (2021 on); a work whose contract was signed in the
// month without a commitment of the month is written up to 2021, not from 2022 on. (Each written
// once; in which order is not what this is about.)
TEST_F(Mensal2021BTest, CobOfEachExerciseNamesItsInspectorAndTakesAContractOfTheMonth) {
    // work 45 (key 7): a commitment of the month; work 46 (key 8): a contract signed on 5 March
    Obra(7, 45, "01003");
    Empenho(1, 10, "100", QDate(2021, 3, 10), {{"CODOBRA", 45}});
    Obra(8, 46, "01003", "ESCOLA");
    ContratoDaObra(1, "C1", QDate(2021, 3, 5), 8);
    Insere("CADFISCAL", {{"DB", 1}, {"CODIGO", 1}, {"NOME", "FISCAL DO NUMERO"}, {"CPF", "111.222.333-44"}});
    Insere("CADFISCAL", {{"DB", 1}, {"CODIGO", 2}, {"NOME", "FISCAL DA CHAVE"}, {"CPF", "555.666.777-88"}});
    Insere("CADOBRAFISCAL", {{"DB", 1}, {"NUMOBRA", 45}, {"NUMFISCAL", 1}, {"DTFIM", QDate(2021, 12, 31)}});
    Insere("CADOBRAFISCAL", {{"DB", 1}, {"NUMOBRA", 7}, {"NUMFISCAL", 2}, {"DTFIM", QDate(2021, 12, 31)}});
    auto novo = [this](int ano) -> std::unique_ptr<TDmArqs_2026> {
        switch (ano) {
        case 2018: return std::make_unique<TDMArqs_2018>(Contexto2021());
        case 2019: return std::make_unique<TDmArqs_2019>(Contexto2021());
        case 2020: return std::make_unique<TDmArqs_2020>(Contexto2021());
        case 2021: return std::make_unique<TDmArqs_2021>(Contexto2021());
        case 2022: return std::make_unique<TDmArqs_2022>(Contexto2021());
        case 2023: return std::make_unique<TDmArqs_2023>(Contexto2021());
        case 2024: return std::make_unique<TDmArqs_2024>(Contexto2021());
        case 2025: return std::make_unique<TDmArqs_2025>(Contexto2021());
        default: return std::make_unique<TDmArqs_2026>(Contexto2021());
        }
    };
    const QString doNumero = S("FISCAL DO NUMERO", 50) + "11122233344",
                  daChave = S("FISCAL DA CHAVE", 50) + "55566677788";
    const struct {
        int ano;
        QString fiscal;
        bool contratoDoMes;
    } casos[] = {{2026, daChave, false},  {2025, daChave, false},  {2024, daChave, false},
                 {2023, daChave, false},  {2022, daChave, false},  {2021, daChave, true},
                 {2020, doNumero, true}, {2019, doNumero, true}, {2018, doNumero, true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ano);
        LimpaPasta();
        auto g = novo(c.ano);
        ASSERT_TRUE(GeraMensal(*g, {"COB"}));
        // "work/inspector name and CPF" of each record, by work
        QStringList obras;
        for (const QString &l : Linhas("COB0321.txt"))
            if (l.startsWith(u"10"))
                obras << l.mid(6, 4) + u'/' + l.mid(257, 61);
        obras.sort();
        QStringList esperadas{QStringLiteral("0045/") + c.fiscal};
        if (c.contratoDoMes)
            esperadas << QStringLiteral("0046/") + S("", 50) + QString(11, u'0'); // no inspector of its own
        EXPECT_EQ(obras, esperadas);
    }
}

// The files 2021 takes from 2022 as they stand are equal byte for byte on the same rows.
TEST_F(Mensal2021BTest, UocAnlLqdAndConAreThoseOf2022) {
    Obra(7, 45, "01003");
    Empenho(1, 45, "1500", QDate(2021, 3, 10), {{"CODOBRA", 45}});
    Empenho(2, 46, "-200", QDate(2021, 3, 20), {{"PKEMPA", 1}});
    const QStringList arquivos{"UOC", "ANL", "LQD", "CON"};
    auto g2022 = Novo2022Em2021();
    ASSERT_TRUE(GeraMensal(*g2022, arquivos));
    QMap<QString, QByteArray> de2022;
    for (const QString &a : arquivos)
        de2022.insert(a, Saida(a + "0321.txt"));
    LimpaPasta();
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, arquivos));
    for (const QString &a : arquivos) {
        EXPECT_FALSE(de2022[a].isEmpty()) << a.toStdString();
        EXPECT_EQ(Saida(a + "0321.txt"), de2022[a]) << a.toStdString();
    }
}

// ---------------------------------------------------------------- extra-budget annulments (AEX)

class Aex2021Test : public Mensal2021BTest {
protected:
    void SetUp() override {
        Mensal2021BTest::SetUp();
        Exec("UPDATE TABEMPRESA SET CODAUDESP = 1 WHERE EMPRESA = 1");
        Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
             "VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2)");
        // sheet 700 of unit 03 (type 1, subtype 001, detail 000); the account 20 of unit 02, its detail
        // 1 in cash (court codes 999/9999/999999999999/9/03), source 1.00.000
        Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO, TIPO_TCE, SUBTIPO_TCE, "
             "SEQ_TCE) VALUES (1, 700, 1, 700, '01003', 'INSS RETIDO', 1, 1, '000')");
        Insere("RECDIS", {{"DB", 1},
                          {"PK_RECDIS", 5},
                          {"FICHA", 5},
                          {"EMPRESA", 1},
                          {"EXTRA", "S"},
                          {"FICHA_EXTRA", 700},
                          {"BALCO", "211100"}});
        ContaBancaria(20, "20", 2021);
        DetalheContaBancaria(201, 20, "20", 1, "55555", {{"BALCO_TCE", "111110101"}, {"FONCODIGO", "00"}});
    }
    // Receipt `nlanc` of sheet 5 on account 20/1 (an annulment when `valor` is negative).
    void Receita(int nlanc, const QDate &data, const char *valor, const QVariantMap &extra = {}) {
        Insere("RECEIT",
               {{"DB", 1}, {"NLANC", nlanc}, {"FICHA", 5}, {"DTLAN", data}, {"CONTA", "20"}, {"CONTAD", 1}},
               extra, {{"VAREC", QLatin1String(valor)}});
    }
    static QString Classe(int numero) {
        // organ 01, the sheet's unit 03, category 0, type 01, subtype 001, detail 000, entry number
        return QStringLiteral("01") + "03" + "0" + "01" + "001" + "000" + N(numero, 6);
    }
    static QString Conta() {
        // financial unit 02 (the account's), then cash's codes
        return QStringLiteral("02") + "999" + "9999" + "999999999999" + "9" + "03";
    }
};

TEST_F(Aex2021Test, OneAnnulmentGivesItsThreeRecordsEach78Wide) {
    Receita(1, QDate(2021, 3, 2), "900");
    Receita(2, QDate(2021, 3, 10), "-250");
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"AEX"}));
    const QByteArray dez = QByteArray("10") + Classe(2).toLatin1() + "10032021" + "0000000250,00" +
                           QByteArray(30, ' ') + "000001";
    const QByteArray onze = QByteArray("11") + Classe(2).toLatin1() + "10032021" + Conta().toLatin1() +
                            "0000000250,00" + QByteArray(6, ' ') + "000002";
    const QByteArray doze = QByteArray("12") + Classe(2).toLatin1() + "10032021" + Conta().toLatin1() + "100000" +
                            "0000000250,00" + "000003";
    for (const QByteArray &r : {dez, onze, doze})
        EXPECT_EQ(r.size(), 78);
    EXPECT_EQ(Saida("AEX0321.txt"),
              dez + "\r\n" + onze + "\r\n" + doze + "\r\n" + "99" + QByteArray(70, ' ') + "000004\r\n");
}

// The account register of a movement is the one of its detail's account code: a detail that lost its
// key to it keeps its receipts, their bank and their source in both files.
TEST_F(Aex2021Test, ExtAndAexFindTheAccountRegisterByTheDetailsAccountCode) {
    Receita(1, QDate(2021, 3, 10), "50", {{"FK_DESCON_DETALHE", 201}});
    Receita(2, QDate(2021, 3, 10), "-20", {{"FK_DESCON_DETALHE", 201}});
    for (const bool semChave : {false, true}) {
        SCOPED_TRACE(semChave);
        if (semChave)
            Exec("UPDATE DESCON_DETALHE SET FK_DESCON = NULL WHERE PK_DESCON_DETALHE = 201");
        auto g = Novo2021();
        ASSERT_TRUE(GeraMensal(*g, {"EXT", "AEX"}));
        for (const char *arquivo : {"EXT0321.txt", "AEX0321.txt"}) {
            const QStringList l = Linhas(QLatin1String(arquivo));
            QStringList tipos;
            for (const QString &r : l)
                tipos << r.left(2);
            EXPECT_EQ(tipos, QStringList({"10", "11", "12", "99"})) << arquivo;
            // the bank record and the source record carry the account's unit and cash's codes
            EXPECT_EQ(l.filter(Conta()).size(), 2) << arquivo << "\n" << l.join("\n").toStdString();
        }
    }
}

// A detail on one of the deposit accounts of the court's list (114110901) is named by the court account
// number stored on it: the court's fixed codes of that list (bank 888, agency 8888, check digit 8, type
// 04) with its own number, in the bank and source records of both files.
TEST_F(Aex2021Test, ExtAndAexNameADepositDetailByItsOwnCourtNumber) {
    Exec("UPDATE DESCON_DETALHE SET BALCO_TCE = '114110901', DETALHE_TCE = '4455' WHERE PK_DESCON_DETALHE = 201");
    Receita(1, QDate(2021, 3, 2), "900");
    Receita(2, QDate(2021, 3, 10), "-250");
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"EXT", "AEX"}));
    const QString deposito = QStringLiteral("02") + "888" + "8888" + "000000004455" + "8" + "04";
    for (const char *arquivo : {"EXT0321.txt", "AEX0321.txt"}) {
        const QStringList l = Linhas(QLatin1String(arquivo));
        EXPECT_EQ(l.filter(deposito).size(), 2) << arquivo << "\n" << l.join("\n").toStdString();
    }
}

TEST_F(Aex2021Test, EachAnnulmentMovementIsARecordAndARetentionStandsAlone) {
    // two annulments of entry 1 on one date (one "10" in 2022), and a retention's annulment (tied to a
    // commitment)
    Receita(1, QDate(2021, 3, 2), "900");
    Receita(2, QDate(2021, 3, 10), "-250", {{"NLANC_ANULA", 1}});
    Receita(3, QDate(2021, 3, 10), "-100", {{"NLANC_ANULA", 1}});
    Receita(4, QDate(2021, 3, 11), "-30", {{"PKEMP", 99}});
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"AEX"}));
    // type, entry number and value of each line (the value after the date, the account and the source)
    QStringList lidas;
    for (const QString &l : Linhas("AEX0321.txt")) {
        const int valor = l.startsWith(u"10") ? 29 : l.startsWith(u"11") ? 53 : 59;
        lidas << l.left(2) + u' ' + l.mid(15, 6) + u' ' + l.mid(valor, 13);
    }
    lidas.removeLast();
    EXPECT_EQ(lidas, QStringList({"10 000001 0000000100,00", "11 000001 0000000100,00",
                                  "12 000001 0000000100,00", "10 000001 0000000250,00",
                                  "11 000001 0000000250,00", "12 000001 0000000250,00",
                                  "10 000004 0000000030,00"}))
        << Linhas("AEX0321.txt").join(u'\n').toStdString();
    EXPECT_EQ(Linhas("AEX0321.txt").last(), Trailer(70, 8));
}

// An annulment is read in its own database: another database kept in the same file, with a revenue line
// of the same number on a sheet of the same number (another description and unit) and an account and
// detail of the same codes (another bank, another unit), neither repeats the movement nor lends it its
// sheet or its account, under the rules of 2021 and of 2020 alike.
TEST_F(Aex2021Test, AnAnnulmentIsReadInItsOwnDatabaseWhateverAnotherDatabaseHoldsUnderItsCodes) {
    Receita(1, QDate(2021, 3, 2), "900");
    Receita(2, QDate(2021, 3, 10), "-250");
    Insere("EXTRA", {{"DB", 2},
                     {"PK_EXTRA", 1700},
                     {"EMPRESA", 1},
                     {"EXTRA", 700},
                     {"CODLO_EX", "01002"},
                     {"DESCRICAO", "ISS RETIDO"},
                     {"TIPO_TCE", 2},
                     {"SUBTIPO_TCE", 2},
                     {"SEQ_TCE", "000"}});
    Insere("RECDIS", {{"DB", 2},
                      {"PK_RECDIS", 1005},
                      {"FICHA", 5},
                      {"EMPRESA", 1},
                      {"EXTRA", "S"},
                      {"FICHA_EXTRA", 700},
                      {"BALCO", "211100"}});
    Insere("DESCON", {{"DB", 2},
                      {"PK_DESCON", 1020},
                      {"CONTA", "20"},
                      {"EMPRESA", 1},
                      {"CODLOCC", "01003"},
                      {"BANCO", "104"},
                      {"AGENCIA_XML", "0777"},
                      {"CONTA_XML", "777"},
                      {"DV_CONTA_XML", "7"},
                      {"DTLAN", QDate(2021, 1, 1)}});
    Insere("DESCON_DETALHE", {{"DB", 2},
                              {"PK_DESCON_DETALHE", 1201},
                              {"FK_DESCON", 1020},
                              {"CONTA", "20"},
                              {"CONTAD", 1},
                              {"BALCO_TCE", "111120100"},
                              {"FONGRUPO", "2"},
                              {"FONCODIGO", "01"},
                              {"VINGRUPO", "000"}});
    const QByteArray dez = QByteArray("10") + Classe(2).toLatin1() + "10032021" + "0000000250,00" +
                           QByteArray(30, ' ') + "000001";
    const QByteArray onze = QByteArray("11") + Classe(2).toLatin1() + "10032021" + Conta().toLatin1() +
                            "0000000250,00" + QByteArray(6, ' ') + "000002";
    const QByteArray doze = QByteArray("12") + Classe(2).toLatin1() + "10032021" + Conta().toLatin1() + "100000" +
                            "0000000250,00" + "000003";
    for (const bool de2020 : {false, true}) {
        SCOPED_TRACE(de2020);
        std::unique_ptr<TDmArqs_2020> g = de2020 ? Novo2020Em2021() : Novo2021();
        ASSERT_TRUE(GeraMensal(*g, {"AEX"}));
        EXPECT_EQ(Saida("AEX0321.txt"),
                  dez + "\r\n" + onze + "\r\n" + doze + "\r\n" + "99" + QByteArray(70, ' ') + "000004\r\n");
    }
}

// A retention's annulment (parcel 1 of commitment 99) whose parcel two later parcels annul, each with a
// receipt on the sheet: the movement is one record "10" of its own value, under the first of those
// receipts' numbers; reaching the annulling parcels must not repeat it once per parcel.
TEST_F(Aex2021Test, AnAnnulmentIsOneRecordHoweverManyParcelsAnnulItsParcel) {
    for (const auto &[pk, numsub] : {std::pair{1, 2}, std::pair{2, 3}})
        Insere("DESSUB", {{"DB", 1}, {"PK_DESSUB", pk}, {"PKEMP", 99}, {"NUMSUB", numsub}, {"NUMSUBA", 1}});
    Receita(22, QDate(2021, 2, 9), "6", {{"PKEMP", 99}, {"NUMSUB", 3}});
    Receita(21, QDate(2021, 2, 9), "5", {{"PKEMP", 99}, {"NUMSUB", 2}});
    Receita(30, QDate(2021, 3, 11), "-30", {{"PKEMP", 99}, {"NUMSUB", 1}});
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"AEX"}));
    EXPECT_EQ(Saida("AEX0321.txt"), QByteArray("10") + Classe(21).toLatin1() + "11032021" + "0000000030,00" +
                                        QByteArray(30, ' ') + "000001\r\n" + "99" + QByteArray(70, ' ') +
                                        "000002\r\n");
}

// An annulment movement reads its sheet, its extra-budget register, its bank account and detail, and
// the first receipt of the parcel it annuls in its own database (DB): another database's rows of the
// same sheet, register, account and parcel numbers neither repeat its records nor lend it their number.
TEST_F(Aex2021Test, AnAnnulmentMovementKeepsToItsOwnDatabase) {
    Insere("DESSUB", {{"DB", 1}, {"PK_DESSUB", 1}, {"PKEMP", 99}, {"NUMSUB", 2}, {"NUMSUBA", 1}});
    Receita(21, QDate(2021, 2, 9), "5", {{"PKEMP", 99}, {"NUMSUB", 2}});
    Receita(30, QDate(2021, 3, 11), "-30", {{"PKEMP", 99}, {"NUMSUB", 1}});
    // the second database: sheet 5, register 700 and account 20/1 of the same entity, and the parcel of
    // commitment 99 with a receipt of its own, of a lower number
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO, TIPO_TCE, SUBTIPO_TCE, "
         "SEQ_TCE) VALUES (2, 701, 1, 700, '01003', 'OUTRA BASE', 1, 1, '000')");
    Insere("RECDIS", {{"DB", 2}, {"PK_RECDIS", 6}, {"FICHA", 5}, {"EMPRESA", 1}, {"EXTRA", "S"},
                      {"FICHA_EXTRA", 700}, {"BALCO", "211100"}});
    ContaBancaria(902, "20", 2021, {{"DB", 2}});
    DetalheContaBancaria(903, 902, "20", 1, "55555", {{"DB", 2}, {"BALCO_TCE", "111110101"}, {"FONCODIGO", "00"}});
    Insere("DESSUB", {{"DB", 2}, {"PK_DESSUB", 2}, {"PKEMP", 99}, {"NUMSUB", 3}, {"NUMSUBA", 1}});
    Insere("RECEIT", {{"DB", 2}, {"NLANC", 11}, {"FICHA", 5}, {"DTLAN", QDate(2021, 1, 5)}, {"CONTA", "20"},
                      {"CONTAD", 1}, {"PKEMP", 99}, {"NUMSUB", 3}},
           {}, {{"VAREC", QLatin1String("7")}});
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"AEX"}));
    EXPECT_EQ(Saida("AEX0321.txt"), QByteArray("10") + Classe(21).toLatin1() + "11032021" + "0000000030,00" +
                                        QByteArray(30, ' ') + "000001\r\n" + "99" + QByteArray(70, ' ') +
                                        "000002\r\n");
}

// ---- ALQ: as 2022's but for the documents copied onto the annulments

using Alq2021Test = RestosSobre<Mensal2021BTest, 2021>;

// A carried-over annulment is of kind "2" when the year of the settlement it annuls differs from the
// commitment's ANO_RESTO, else "1" (also when that settlement is not found); the file reads nothing of
// the creditor, so an annulment whose creditor is not registered is written too.
TEST_F(Alq2021Test, ACarriedOverAnnulmentIsOfKindTwoOnlyForAnotherYearAndNeedsNoRegisteredCreditor) {
    // 61 a remainder of 2020 and 62 one of 2021, each annulling a settlement of 2021; 63 annuls a
    // settlement that is not registered; 64, of 2020, has a creditor that is not registered
    const struct {
        int nempg;
        const char *anoResto;
        bool liquidacao;
        int credor;
    } restos[] = {{61, "2020", true, 1}, {62, "2021", true, 1}, {63, "2020", false, 1}, {64, "2020", true, 99}};
    for (const auto &r : restos)
        RestoComAnulacao(r.nempg, r.anoResto, r.liquidacao, r.credor);
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"ALQ"}));
    EXPECT_EQ(TiposAnulacao("ALQ0321.txt"), (QMap<int, QString>{{61, "2"}, {62, "1"}, {63, "1"}, {64, "2"}}));
    // the annulment of a settlement that is not found names the settlement by the annulment's NUMSUBA
    const QStringList l = Linhas("ALQ0321.txt");
    const auto sem = std::find_if(l.begin(), l.end(),
                                  [](const QString &r) { return r.startsWith(u"10") && r.mid(48, 6) == u"000063"; });
    ASSERT_NE(sem, l.end());
    EXPECT_EQ(sem->mid(62, 6), "000001");
    EXPECT_EQ(sem->mid(76, 14), "000002" "20032021");
}

// A payroll settlement without documents stands for its own document (kind "05"): LQD tells it by FOLHA
// or OUTRO in its document text, ALQ an annulment by FOLHA alone. Every exercise from 2026 down to 2018
// reads those words as they are written, in capitals ("Folha" makes no payroll: the settlement lacks its
// document).
TEST_F(Alq2021Test, LqdAndAlqTellThePayrollByItsDocumentTextInEachYearsLetterCase) {
    const struct {
        int nempg;
        const char *doc;
        bool maiusculas; // FOLHA or OUTRO in capitals
        bool outro;      // the word is OUTRO (no payroll annulment in any year)
    } casos[] = {{71, "FOLHA MARCO", true, false}, {72, "REF. FOLHA", true, false},
                 {73, "Folha de marco", false, false}, {74, "folha", false, false},
                 {75, "OUTROS", true, true},         {76, "outro doc", false, true}};
    for (const auto &c : casos) {
        Empenho(c.nempg, c.nempg, "1000", QDate(2021, 3, 1));
        Insere("VIEWLIQ", {{"DB", 1},
                           {"PK_VIEWLIQ", c.nempg * 10 + 1},
                           {"PKEMP", c.nempg},
                           {"NUMSUB", 1},
                           {"DATAE", QDate(2021, 3, 5)},
                           {"DOC", c.doc}},
               {}, {{"VADEM", "500"}});
        Insere("VIEWLIQ", {{"DB", 1},
                           {"PK_VIEWLIQ", c.nempg * 10 + 2},
                           {"PKEMP", c.nempg},
                           {"NUMSUB", 2},
                           {"NUMSUBA", 1},
                           {"DATAE", QDate(2021, 3, 20)},
                           {"DOC", c.doc}},
               {}, {{"VADEM", "-100"}});
    }
    const struct {
        int ano;
        bool qualquerCaixa;
    } anos[] = {{2026, false}, {2025, false}, {2024, false}, {2023, false}, {2022, false},
                {2021, false}, {2020, false}, {2019, false}, {2018, false}};
    for (const auto &a : anos) {
        SCOPED_TRACE(a.ano);
        LimpaPasta();
        std::unique_ptr<TDmArqs_2026> g;
        switch (a.ano) {
        case 2026: g = std::make_unique<TDmArqs_2026>(Contexto2021()); break;
        case 2025: g = std::make_unique<TDmArqs_2025>(Contexto2021()); break;
        case 2024: g = std::make_unique<TDmArqs_2024>(Contexto2021()); break;
        case 2023: g = std::make_unique<TDmArqs_2023>(Contexto2021()); break;
        case 2022: g = Novo2022Em2021(); break;
        case 2021: g = Novo2021(); break;
        case 2020: g = Novo2020Em2021(); break;
        case 2019: g = std::make_unique<TDmArqs_2019>(Contexto2021()); break;
        default: g = std::make_unique<TDMArqs_2018>(Contexto2021()); break;
        }
        ASSERT_TRUE(GeraMensal(*g, {"LQD", "ALQ"}));
        // the commitment of each record "10", and of each "12" its kind and number (LQD: after the 74
        // characters of the prefix; ALQ: after the annulment's number and date too)
        const auto le = [&](const QString &arquivo, int tipo) {
            QStringList dez, doze;
            for (const QString &l : Linhas(arquivo)) {
                if (l.startsWith(u"10"))
                    dez << l.mid(48, 6);
                else if (l.startsWith(u"12"))
                    doze << l.mid(48, 6) + u' ' + l.mid(tipo, 2) + u' ' + l.mid(tipo + 2, 10);
            }
            dez.sort();
            doze.sort();
            return std::make_pair(dez, doze);
        };
        QStringList todos, lqd, alq, semDocumento;
        for (const auto &c : casos) {
            const QString nempg = QString::number(c.nempg).rightJustified(6, u'0');
            todos << nempg;
            // the six-digit commitment number and the (annulled) settlement's number 1 in three digits
            const QString documento = nempg + QStringLiteral(" 05 0") + nempg + QStringLiteral("001");
            const bool folha = c.maiusculas || a.qualquerCaixa;
            if (folha)
                lqd << documento;
            else
                semDocumento << QStringLiteral("Altere a Liquidação %1/1 e informe o documento fiscal").arg(c.nempg);
            if (folha && !c.outro)
                alq << documento;
        }
        const auto [lqd10, lqd12] = le("LQD0321.txt", 76);
        EXPECT_EQ(lqd10, todos);
        EXPECT_EQ(lqd12, lqd);
        const auto [alq10, alq12] = le("ALQ0321.txt", 90);
        EXPECT_EQ(alq10, todos);
        EXPECT_EQ(alq12, alq);
        // a settlement that is no payroll one and has no document is logged as such
        QStringList logados;
        for (const QString &l : Log(*g, true))
            if (l.startsWith(u"M.LQD.0001"))
                logados << l.section(u'|', 5);
        logados.sort();
        EXPECT_EQ(logados, semDocumento);
    }
}

} // namespace
