// The 2020 monthly files on small fixtures, byte for byte from the 2020 rules, several beside what the
// same rows give under the 2022 rules: IDE and AAL, the contract records of EOC and CON, the commitment
// records without payroll or contract ids, the reallocation laws of AOC, the readings of CVC and the
// update of DIC; the contract modality, legal basis and process number as tables of cases.
#include "generation/year2020/Mensal2020.h"
#include "generation/year2020/Mensal2020Fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// An alteration of a budget sheet under a decree.
struct TAlteracaoTeste {
    int nlanc, ficha, ie, decreto;
    QDate data;
    const char *valor;
};

class Mensal2020Test : public Mensal2020Base {
protected:
    void InsereAlteracoes(std::initializer_list<TAlteracaoTeste> alteracoes) {
        for (const auto &a : alteracoes)
            Insere("DESALD", {{"DB", 1}, {"NLANC", a.nlanc}, {"FICHA", a.ficha}, {"DTLAN", a.data}, {"IE", a.ie},
                              {"DECRETO", a.decreto}},
                   {}, {{"VALOR", QLatin1String(a.valor)}});
    }
    // The records "11" and "12" of an alteration of the action 0001 01 01 04.122.2001.
    static QStringList Registros1112(const char *elemento, const char *dia, const char *tipo, int valor, int ant,
                                     int atual, int seq) {
        const QString acao = QStringLiteral("0001") + "01" + "01" + "04" + "122" + "2001";
        return {Reg({"11", acao, elemento, dia, "001", tipo, Reais(valor), Reais(ant), Reais(atual), Brancos(3),
                     N(seq, 6)}),
                Reg({"12", acao, elemento, dia, "001", tipo, "100", Reais(valor), Reais(ant), Reais(atual),
                     N(seq + 1, 6)})};
    }
    static QString Reais(int reais) { return QStringLiteral("%1,00").arg(reais, 10, 10, QLatin1Char('0')); }
};

TEST_F(Mensal2020Test, IdeOfMarch2020IsOneRecordWithoutTrailer) {
    Exec("UPDATE CADCLI SET COD_MUNIC = '52'");
    Exec("UPDATE TABEMPRESA SET TIPO = 9 WHERE EMPRESA = 1");
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"IDE"}));
    // 10, municipality 0052, entity type 9 -> 08, 2020, month 03, today 15/03/2020, sequence 1
    EXPECT_EQ(Saida("IDE.TXT"), QByteArray("1000520820200315032020000001\r\n"));
}

// A manager of type 1 or 2 counts for May when his mandate has a day in it: a few days of May, one
// ending or starting inside it, one running from an earlier into a later year; one that ends before
// May or starts after it does not, and the entity then has no manager.
TEST_F(Mensal2020Test, OrgaoTakesTheManagerWithADayOfTheMonthInOffice) {
    const struct {
        const char *inicio, *fim;
        bool tomado;
    } casos[] = {{"2020-05-10", "2020-05-20", true},  {"2020-01-01", "2020-05-01", true},
                 {"2020-05-31", "2020-12-31", true},  {"2020-01-01", "2020-12-31", true},
                 {"2019-11-15", "2021-02-28", true},  {"2020-01-01", "2020-04-30", false},
                 {"2020-06-01", "2020-12-31", false}, {"2021-05-01", "2021-05-31", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.inicio);
        Exec("DELETE FROM RESPONSAVEIS");
        Responsavel(7, "2 - Ordenador", QLatin1String(c.inicio), QLatin1String(c.fim));
        auto g = Novo2020();
        ASSERT_TRUE(GeraMensal(*g, {"ORGAO"}, QStringLiteral("05 - MAIO")));
        EXPECT_EQ(Linhas("ORGAO.TXT").value(0).mid(2, 29),
                  (c.tomado ? QStringLiteral("0100000000007") : QStringLiteral("0100000000000")) + "01052020" +
                      "31052020");
        EXPECT_EQ(Log(*g).filter(QStringLiteral("M.ORGAO.0001")).size(), c.tomado ? 0 : 1);
    }
}

// February of 2020 ends on the 29th: the period of the manager in ORGAO and of the unit's managers in UOC.
TEST_F(Mensal2020Test, FebruaryOf2020EndsOnThe29thInOrgaoAndUoc) {
    Exec("DELETE FROM RESPONSAVEIS");
    Responsavel(7, "2 - Ordenador", QStringLiteral("2020-01-01"), QStringLiteral("2020-12-31"));
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO) VALUES (1, 10, 10, 1, 'N', '01001')");
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"ORGAO", "UOC"}, QStringLiteral("02 - FEVEREIRO")));
    EXPECT_EQ(Linhas("ORGAO.TXT").value(0).mid(2, 29), QStringLiteral("0100000000007") + "01022020" + "29022020");
    const QStringList gestores = Linhas("UOC0220.txt").filter(QRegularExpression(QStringLiteral("^11")));
    ASSERT_EQ(gestores.size(), 1);
    // organ, unit, the manager, the period's first day, the kind of manager and the period's last day
    EXPECT_EQ(gestores[0].mid(2, 32), QStringLiteral("0101") + "00000000007" + "01022020" + "2" + "29022020");
}

// The chosen entities are listed whatever their extinction date: an entity extinct before the exercise
// still gets its record (2021, with 2022, leaves it out).
TEST_F(Mensal2020Test, OrgaoListsAChosenEntityExtinctBeforeTheExercise) {
    Exec("DELETE FROM RESPONSAVEIS");
    Responsavel(7, "2 - Ordenador", QStringLiteral("2020-01-01"), QStringLiteral("2020-12-31"));
    for (const char *extincao : {"NULL", "'2020-06-30'", "'2019-06-30'"}) {
        SCOPED_TRACE(extincao);
        Exec(QStringLiteral("UPDATE TABEMPRESA SET DATA_EXT = %1 WHERE EMPRESA = 1").arg(QLatin1String(extincao)));
        auto g = Novo2020();
        ASSERT_TRUE(GeraMensal(*g, {"ORGAO"}, QStringLiteral("05 - MAIO")));
        const QStringList linhas = Linhas("ORGAO.TXT");
        ASSERT_EQ(linhas.size(), 2);
        EXPECT_EQ(linhas[0].mid(2, 13), QStringLiteral("0100000000007"));
    }
}

// An entity of a type the court table does not map is written with type "00", also when the units it
// uses have a court type of their own.
TEST_F(Mensal2020Test, OrgaoAnUnmappedTypeIsZeroWhateverItsUnitsType) {
    Exec("UPDATE TABEMPRESA SET TIPO = 3 WHERE EMPRESA = 1");
    Exec("UPDATE TABUNIDADE SET CODTCE = '7'");
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"ORGAO"}));
    const QStringList l = Linhas("ORGAO.TXT");
    ASSERT_EQ(l.size(), 2);
    // after the organ, the manager's CPF, the month's first and last days and the entity's name
    EXPECT_EQ(l[0].left(4) + l[0].mid(81, 2), "100100") << l[0].toStdString();
}

// The street and number of a manager are the street, a comma and the house number as stored: the
// number " 12" keeps its leading blank in ORGAO and in UOC's record "11" alike; a missing number is 0.
TEST_F(Mensal2020Test, OrgaoAndUocWriteTheHouseNumberAsStoredAfterTheComma) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO) VALUES (1, 10, 10, 1, 'N', '01001')");
    const struct {
        QVariant numero;
        const char *logradouro;
    } casos[] = {{QStringLiteral(" 12"), "RUA A, 12"}, {QStringLiteral("12 "), "RUA A,12 "},
                 {QStringLiteral("12"), "RUA A,12"},    {QVariant(), "RUA A,0"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.logradouro);
        Exec("DELETE FROM RESPONSAVEIS");
        QVariantMap extra{{"ENDERECO", "RUA A"}};
        if (!c.numero.isNull())
            extra.insert(QStringLiteral("NUMERO"), c.numero);
        Responsavel(7, "2 - Ordenador", QStringLiteral("2020-01-01"), QStringLiteral("2020-12-31"), extra);
        auto g = Novo2020();
        ASSERT_TRUE(GeraMensal(*g, {"ORGAO", "UOC"}));
        const QString campo = QString::fromLatin1(c.logradouro).leftJustified(50);
        EXPECT_EQ(Linhas("ORGAO.TXT").value(0).mid(197, 50), campo);
        const QStringList gestores = Linhas("UOC0320.txt").filter(QRegularExpression(QStringLiteral("^11")));
        ASSERT_EQ(gestores.size(), 1);
        EXPECT_EQ(gestores[0].mid(134, 50), campo);
    }
}

// ISI is one record whatever the entities: without a portal link it is blank and reported, also when the
// run's entity has no row left by the time the file is written.
TEST_F(Mensal2020Test, IsiIsOneRecordWithABlankLinkAlsoWithoutTheEntitysRow) {
    const QString versao = QStringLiteral(ZUVGO_VERSION).remove(u'.');
    const QString registro =
        Reg({"10",        Zeros(14),    "2",         Brancos(100),  Brancos(50), Brancos(20),
             Brancos(20), Brancos(2),   Brancos(8),  Brancos(10),   Brancos(80), Brancos(11),
             Brancos(50), Brancos(100), Brancos(50), S(versao, 10), "1",         Brancos(100),
             "1",         "1",          "1",         "000001"});
    auto g = Novo2020();
    TFDConnection *c = conn.get();
    g->RegistraEscritor("MENSAL", "IDE", [c](const QString &) { c->ExecSQL("DELETE FROM TABEMPRESA"); });
    ASSERT_TRUE(GeraMensal(*g, {"ISI"}));
    EXPECT_EQ(Saida("ISI0320.txt"), Arquivo({registro, Trailer(630, 2)}));
    EXPECT_EQ(Log(*g, true),
              QStringList({"M.ISI.0001|E|ISI0320.txt|1|Campo \"Link Portal Transparência\" não pode ser vazio|"
                           "Entre no Vazadu Zorodi > Menu Cadastros Auxiliares > 13 - Entidades Contábeis"}));
}

TEST_F(Mensal2020Test, AalHoldsItsTrailerAlone) {
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"AAL"}));
    EXPECT_EQ(Saida("AAL0320.txt"), QByteArray("99") + QByteArray(279, ' ') + "000001\r\n");
}

TEST_F(Mensal2020Test, EocLinksACommitmentToItsWorkAndItsContract) {
    Obra(7, 45, "01003");
    Contrato(1, "C1");
    // commitment 45 of work number 45 and contract C1; commitment 46 of contract C2, whose legal basis
    // does not apply, and no work: not in the file
    Empenho(1, 45, "39", "1500", {{"CODOBRA", 45}, {"CONTRATO", "C1"}});
    Contrato(2, "C2", {{"FUNDLEGAL", QStringLiteral("Outro não aplicável")}, {"CONTRATONUM", "13"}});
    Empenho(2, 46, "39", "200", {{"CONTRATO", "C2"}});
    // the sheet of unit 03
    Exec("UPDATE DESDIS SET CODLO = '01003' WHERE FICHA = 1");
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"EOC"}));
    const QString chave = QStringLiteral("0012") + "01" + "03" + "04" + "122" + "2001" + "31903900" + N(45, 6);
    EXPECT_EQ(Linhas("EOC0320.txt"),
              QStringList({
                  Reg({"10", chave, Brancos(38), "000001"}),
                  // work unit 03, work 45 of 2020
                  Reg({"11", chave, "03", "0045", "2020", "0000001500,00", Brancos(15), "000002"}),
                  Reg({"12", chave, "03", "00000000000000000012", "2020", "1", "00001500,00", "000003"}),
                  Trailer(69, 4),
              }));
    EXPECT_EQ(Linhas("EOC0320.txt").value(2),
              "12001201030412220013190390000004503000000000000000000122020100001500,00000003");
    // 2022: the works by their register key (none is 45) and no contract records
    auto g2022 = Novo2022Em2020();
    ASSERT_TRUE(GeraMensal(*g2022, {"EOC"}));
    EXPECT_EQ(Linhas("EOC0320.txt"), QStringList({Trailer(69, 1)}));
}

// A commitment of a works whose contract's legal basis does not apply is in EOC by its works, and its
// contract record is written all the same (the contract detail has no legal-basis exclusion).
TEST_F(Mensal2020Test, EocWritesTheContractOfACommitmentInByItsWorkWhateverItsLegalBasis) {
    Obra(7, 45, "01003");
    Contrato(1, "C1", {{"FUNDLEGAL", QStringLiteral("OUTRO NÃO APLICÁVEL")}});
    Empenho(1, 45, "39", "1500", {{"CODOBRA", 45}, {"CONTRATO", "C1"}});
    Exec("UPDATE DESDIS SET CODLO = '01003' WHERE FICHA = 1");
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"EOC"}));
    const QString chave = QStringLiteral("0012") + "01" + "03" + "04" + "122" + "2001" + "31903900" + N(45, 6);
    EXPECT_EQ(Linhas("EOC0320.txt"),
              QStringList({
                  Reg({"10", chave, Brancos(38), "000001"}),
                  Reg({"11", chave, "03", "0045", "2020", "0000001500,00", Brancos(15), "000002"}),
                  Reg({"12", chave, "03", "00000000000000000012", "2020", "1", "00001500,00", "000003"}),
                  Trailer(69, 4),
              }));
}

// A month without any movement: each file of commitments, works, contracts, settlements, extra-budget
// movements, payments and entries is its trailer alone, at the width of its records.
TEST_F(Mensal2020Test, AMonthWithoutMovementsGivesEachFileItsTrailerAlone) {
    const struct {
        const char *arquivo;
        int filler;
    } casos[] = {{"EMP0320.txt", 971}, {"ANL0320.txt", 341}, {"COB0320.txt", 316}, {"EOC0320.txt", 69},
                 {"CON0320.txt", 931}, {"LQD0320.txt", 349}, {"ALQ0320.txt", 234}, {"EXT0320.txt", 82},
                 {"AEX0320.txt", 70},  {"OPS0320.txt", 420}, {"AOP0320.txt", 383}, {"LNC0320.txt", 1034}};
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"EMP", "ANL", "COB", "EOC", "CON", "LQD", "ALQ", "EXT", "AEX", "OPS", "AOP",
                                "LNC"}));
    for (const auto &c : casos)
        EXPECT_EQ(Linhas(QLatin1String(c.arquivo)), QStringList({Trailer(c.filler, 1)})) << c.arquivo;
}

TEST_F(Mensal2020Test, EmpHasNoPayrollNorContractIdAndLogsAWorkMissingForElement51) {
    Contrato(1, "C1");
    Responsavel(1, QStringLiteral("1 - Gestor/Ordenador Despesa"), "2019-11-15", "2020-03-31",
                {{"RESP_EMP", "S"}});
    Empenho(1, 45, "51", "1500", {{"CONTRATO", "C1"}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    const QStringList l = Linhas("EMP0320.txt");
    ASSERT_EQ(l.size(), 4) << l.join(u'\n').toStdString();
    for (const QString &r : l)
        EXPECT_EQ(r.size(), 979) << r.toStdString();
    // the responsible person of a mandate from 15/11/2019 to 31/03/2020, the name in 50 positions
    EXPECT_EQ(l[0].mid(912, 61), N(1, 11) + S("PESSOA 1", 50));
    EXPECT_TRUE(l[1].startsWith("11")) << l[1].toStdString();
    // no "12" for the missing work; the contract's "13" with its value and 900 blanks
    EXPECT_EQ(l[2], Reg({"13", Classificacao("31905100", 45), "03", "00000000000000000012", "2020", "1",
                         "0000001500,00", Brancos(900), "000003"}));
    const QStringList log = Log(*g);
    ASSERT_EQ(log.size(), 1) << log.join(u'\n').toStdString();
    EXPECT_EQ(log[0], "M.EMP.0005|E|EMP0320.txt|3|Não foi informado o código da Obra quando o Elemento de "
                      "despesa é igual a 51");
}

TEST_F(Mensal2020Test, AocReportsTheReallocationLawInAMonthOfKind8Entries) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONGRUPO, FONCODIGO, VINGRUPO, DOTAC, CREDITO) "
         "VALUES (1, 10, 10, 1, 'N', '01001', '0001', '04', '122', '2001', '3', '3', '90', '39', '1', '00', "
         "'100', 1000, 'OR')");
    Insere("AUTORCAM", {{"DB", 1}, {"PK_AUTORCAM", 1}, {"LEI", "172"}, {"DTLEI", QDate(2020, 4, 15)}});
    Insere("CADDECRETO", {{"DB", 1}, {"DECRETO", 1}, {"DECRETONUM", "15"}, {"DTLAN", QDate(2020, 3, 10)},
                          {"LEI", "33"}, {"DTLEI", QDate(2020, 1, 20)}, {"TIPOMOV", "S"}});
    // a transposition (kind 8) is the month's only reallocation entry
    Insere("DESALD", {{"DB", 1}, {"NLANC", 1}, {"FICHA", 10}, {"DTLAN", QDate(2020, 3, 10)}, {"IE", 8},
                      {"DECRETO", 1}},
           {}, {{"VALOR", "-70"}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    const QStringList l = Linhas("AOC0320.txt");
    ASSERT_EQ(l.size(), 5) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[3], Reg({"92", "000172", "15042020", "0000000000,00", Brancos(51), "000004"}));
    EXPECT_TRUE(Existe("REA017220.DOC"));
    // 2022 knows reallocations of kind 9 alone
    auto g2022 = Novo2022Em2020();
    ASSERT_TRUE(GeraMensal(*g2022, {"AOC"}));
    EXPECT_EQ(Linhas("AOC0320.txt").size(), 4);
}

// The month's only reallocation entry (kind 9) is under decree 9, which has no row: its action has its
// "10" but the entry no "11" nor "12" (those take the registered decrees' entries); it is a month of
// reallocations all the same, whatever the decree, so the reallocation law 172 is reported after the "10".
TEST_F(Mensal2020Test, AocReportsTheReallocationLawInAMonthWhoseReallocationsDecreeHasNoRow) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONGRUPO, FONCODIGO, VINGRUPO, DOTAC, CREDITO) "
         "VALUES (1, 10, 10, 1, 'N', '01001', '0001', '04', '122', '2001', '3', '3', '90', '39', '1', '00', "
         "'100', 1000, 'OR')");
    Insere("AUTORCAM", {{"DB", 1}, {"PK_AUTORCAM", 1}, {"LEI", "172"}, {"DTLEI", QDate(2020, 4, 15)}});
    InsereAlteracoes({{1, 10, 9, 9, QDate(2020, 3, 10), "-70"}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    EXPECT_EQ(Linhas("AOC0320.txt").filter(QRegularExpression(QStringLiteral("^92"))),
              QStringList({Reg({"92", "000172", "15042020", "0000000000,00", Brancos(51), "000002"})}));
    EXPECT_EQ(Linhas("AOC0320.txt").size(), 3);
    EXPECT_TRUE(Existe("REA017220.DOC"));
}

// The reallocation law 172 of 15 April 2020 stands in three authorising rows, two of one share of the
// budget (10%) and one of another (5%), the budget being 2000.00: "92" reports the law once per date and
// authorised value, 200.00 and 100.00, each with its companion.
TEST_F(Mensal2020Test, AocReportsAReallocationLawOncePerDateAndAuthorisedValue) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONGRUPO, FONCODIGO, VINGRUPO, DOTAC, CREDITO) "
         "VALUES (1, 10, 10, 1, 'N', '01001', '0001', '04', '122', '2001', '3', '3', '90', '39', '1', '00', "
         "'100', 1000, 'OR')");
    Exec("DELETE FROM DESORC");
    Insere("DESORC", {{"DB", 1}, {"PK_DESORC", 1}, {"FICHA", 10}, {"EMPRESA", 1}}, {}, {{"DOTAC", "2000"}});
    const char *const partes[] = {"10", "5", "10"};
    int pk = 0;
    for (const char *parte : partes)
        Insere("AUTORCAM", {{"DB", 1}, {"PK_AUTORCAM", ++pk}, {"LEI", "172"}, {"DTLEI", QDate(2020, 4, 15)}}, {},
               {{"AUTPERC", QLatin1String(parte)}});
    Insere("CADDECRETO", {{"DB", 1}, {"DECRETO", 1}, {"DECRETONUM", "15"}, {"DTLAN", QDate(2020, 3, 10)},
                          {"LEI", "33"}, {"DTLEI", QDate(2020, 1, 20)}, {"TIPOMOV", "S"}});
    InsereAlteracoes({{1, 10, 9, 1, QDate(2020, 3, 10), "-70"}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    QStringList leis;
    for (const QString &r : Linhas("AOC0320.txt"))
        if (r.startsWith(u"92"))
            leis << r.left(29);
    leis.sort();
    EXPECT_EQ(leis, QStringList({"92000172150420200000000100,00", "92000172150420200000000200,00"}));
    EXPECT_TRUE(Existe("REA017220.DOC"));
}

// Sheet 12 of no dotation has the credit kind stored "or" in small letters, and decree 1 (law 7, an
// authorising law) supplements it in March: its alteration is ordinary in any letter case (type "01",
// after the new source it brings in), while the supplementary-credit law and the decree's credit kind
// read the kind as stored: no "90", and the decree of no kind.
TEST_F(Mensal2020Test, AocTypesTheAlterationByTheCreditKindInAnyCaseAndTheActsByItAsStored) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONGRUPO, FONCODIGO, VINGRUPO, DOTAC, CREDITO) "
         "VALUES (1, 12, 12, 1, 'N', '01001', '0001', '04', '122', '2001', '3', '3', '90', '36', '1', '00', "
         "'100', 0, 'or')");
    Insere("AUTORCAM", {{"DB", 1}, {"PK_AUTORCAM", 1}, {"LEI", "7"}, {"DTLEI", QDate(2020, 2, 3)}});
    Insere("CADDECRETO", {{"DB", 1}, {"DECRETO", 1}, {"DECRETONUM", "1"}, {"DTLAN", QDate(2020, 3, 10)},
                          {"LEI", "7"}, {"DTLEI", QDate(2020, 2, 3)}, {"TIPOMOV", "S"}});
    InsereAlteracoes({{1, 12, 3, 1, QDate(2020, 3, 12), "40"}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    const QString acao = QStringLiteral("0001") + "01" + "01" + "04" + "122" + "2001";
    QStringList esperado = {Reg({"10", acao, Reais(0), Reais(40), Brancos(35), N(1, 6)})};
    esperado << Registros1112("339036", "12032020", "16", 0, 0, 0, 2)
             << Registros1112("339036", "12032020", "01", 40, 0, 40, 4)
             << Reg({"94", "000120", "10032020", Reais(40), "0", Brancos(50), N(6, 6)}) << Trailer(78, 7);
    EXPECT_EQ(Linhas("AOC0320.txt"), esperado) << Linhas("AOC0320.txt").join(u'\n').toStdString();
}

// March's alterations of one action (program 0001, organ 01, unit 01, 04.122.2001): sheet 10 of dotation
// 1000 and credit "OR" (element 339039), and three sheets of no dotation: 11 without a credit kind
// (339030), 12 of credit "OR" alone in its element (339036) and 13 of special credit (449052). Decree 1
// (law 7, authorised on 3 February) supplemented sheet 10 in February too; decree 2 (law 8) did so in
// February and opens the special credit in March; decree 3 (law 9) alters sheet 11 alone. The plan law 5
// is the budget law and came with decree 1.
TEST_F(Mensal2020Test, AocFollowsItsOwnRulesOfTypesNewSourcesLawsAndDecreesKinds) {
    const char *const fichas[][4] = {{"10", "39", "1000", "'OR'"}, {"11", "30", "0", "NULL"},
                                     {"12", "36", "0", "'OR'"},   {"13", "52", "0", "'ES'"}};
    for (const auto &f : fichas)
        Exec(QStringLiteral("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, "
                            "SUBFUNCAO, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONGRUPO, FONCODIGO, "
                            "VINGRUPO, DOTAC, CREDITO) VALUES (1, %1, %1, 1, 'N', '01001', '0001', '04', '122', "
                            "'2001', '%2', '%3', '90', '%4', '1', '00', '100', %5, %6)")
                 .arg(QLatin1String(f[0]), QLatin1String(f[1][0] == '5' ? "4" : "3"),
                      QLatin1String(f[1][0] == '5' ? "4" : "3"), QLatin1String(f[1]), QLatin1String(f[2]),
                      QLatin1String(f[3])));
    Insere("AUTORCAM", {{"DB", 1}, {"PK_AUTORCAM", 1}, {"LEI", "7"}, {"DTLEI", QDate(2020, 2, 3)}});
    Exec("DELETE FROM PARAMORC");
    Insere("PARAMORC", {{"DB", 1}, {"LEI", "5"}});
    Exec("DELETE FROM PPA_CADASTRO");
    Insere("PPA_CADASTRO", {{"DB", 1}, {"LEI", "5"}, {"DTLEI", QDate(2019, 12, 10)}, {"DECRETO", "1"},
                            {"EXERCDECRETO", "2020"}});
    Insere("CADDECRETO", {{"DB", 1}, {"DECRETO", 1}, {"DECRETONUM", "1"}, {"DTLAN", QDate(2020, 3, 10)},
                          {"LEI", "7"}, {"DTLEI", QDate(2020, 2, 3)}, {"TIPOMOV", "S"}});
    Insere("CADDECRETO", {{"DB", 1}, {"DECRETO", 2}, {"DECRETONUM", "2"}, {"DTLAN", QDate(2020, 2, 10)},
                          {"LEI", "8"}, {"DTLEI", QDate(2020, 1, 20)}, {"TIPOMOV", "S"}});
    Insere("AUTORCAM", {{"DB", 1}, {"PK_AUTORCAM", 2}, {"LEI", "9"}, {"DTLEI", QDate(2020, 3, 1)}});
    Insere("CADDECRETO", {{"DB", 1}, {"DECRETO", 3}, {"DECRETONUM", "3"}, {"DTLAN", QDate(2020, 3, 16)},
                          {"LEI", "9"}, {"DTLEI", QDate(2020, 3, 1)}, {"TIPOMOV", "S"}});
    InsereAlteracoes({{1, 10, 3, 1, QDate(2020, 2, 10), "50"}, {2, 10, 3, 2, QDate(2020, 2, 11), "10"},
                      {3, 10, 3, 1, QDate(2020, 3, 10), "30"}, {4, 11, 3, 1, QDate(2020, 3, 11), "20"},
                      {5, 12, 3, 1, QDate(2020, 3, 12), "40"}, {6, 13, 1, 2, QDate(2020, 3, 13), "25"},
                      // under a decree that has no row
                      {7, 10, 3, 9, QDate(2020, 3, 14), "5"},
                      // decree 3 (law 9) alters only the sheet without a credit kind
                      {8, 11, 3, 3, QDate(2020, 3, 16), "6"}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    const QString acao = QStringLiteral("0001") + "01" + "01" + "04" + "122" + "2001";
    auto v = [](int reais) { return QStringLiteral("%1,00").arg(reais, 10, 10, QLatin1Char('0')); };
    auto r11 = [&](const char *elemento, const char *dia, const char *tipo, int valor, int ant, int atual, int seq) {
        return Reg({"11", acao, elemento, dia, "001", tipo, v(valor), v(ant), v(atual), Brancos(3), N(seq, 6)});
    };
    auto r12 = [&](const char *elemento, const char *dia, const char *tipo, int valor, int ant, int atual, int seq) {
        return Reg({"12", acao, elemento, dia, "001", tipo, "100", v(valor), v(ant), v(atual), N(seq, 6)});
    };
    const QStringList esperado = {
        // the action: dotation 1000 and February's 60 before, March's 126 after (the 5 of the decree
        // without a row too)
        Reg({"10", acao, v(1060), v(1186), Brancos(35), N(1, 6)}),
        r11("339039", "10032020", "01", 30, 1000, 1030, 2), r12("339039", "10032020", "01", 30, 1000, 1030, 3),
        // no dotation and no credit kind: no type of its own, and no new source
        r11("339030", "11032020", "00", 20, 0, 20, 4), r12("339030", "11032020", "00", 20, 0, 20, 5),
        // the first alteration of its element and source brings the source in, another source or not
        r11("339036", "12032020", "16", 0, 0, 0, 6), r12("339036", "12032020", "16", 0, 0, 0, 7),
        r11("339036", "12032020", "01", 40, 0, 40, 8), r12("339036", "12032020", "01", 40, 0, 40, 9),
        // the special credit opened in March, its sheet never altered before
        r11("449052", "13032020", "07", 25, 0, 25, 10), r12("449052", "13032020", "07", 25, 0, 25, 11),
        r11("339030", "16032020", "00", 6, 20, 26, 12), r12("339030", "16032020", "00", 6, 20, 26, 13),
        // law 7 supplemented in February as well, and is reported again; law 9 supplemented no sheet of
        // dotation or of ordinary credit
        Reg({"90", "000007", "03022020", v(0), Brancos(51), N(14, 6)}),
        Reg({"91", "000008", "20012020", v(25), QString(51, u'0'), N(15, 6)}),
        // the plan law that is the budget law too
        Reg({"93", "000005", "10122019", Brancos(64), N(16, 6)}),
        // decree 2's credit kind by its ordinary alteration of February; decree 3's none
        Reg({"94", "000120", "10032020", v(140), "1", Brancos(50), N(17, 6)}),
        Reg({"94", "000220", "10022020", v(35), "1", Brancos(50), N(18, 6)}),
        Reg({"94", "000320", "16032020", v(6), "0", Brancos(50), N(19, 6)}),
        Trailer(78, 20)};
    EXPECT_EQ(Linhas("AOC0320.txt"), esperado) << Linhas("AOC0320.txt").join(u'\n').toStdString();
}

// March under one action (program 0001, organ 01, unit 01, 04.122.2001): budget sheet 10 (element 339039,
// dotation 1000, "OR"), the extra-budget sheet 20 of the same element and source (dotation 200) and the
// budget sheet 13 of no dotation whose credit kind is stored "es". Decree 1 (number 15) alters sheet 20
// and then sheet 10; decree 2 (number 16, under the budget law) alters sheet 13. The plan law 3 names
// decree 1 by its key, the plan law 4 names the decree number 15.
TEST_F(Mensal2020Test, AocBalancesOfEveryLineAPlanLawByItsDecreesKeyAndCreditKindsAsStored) {
    const char *const fichas[][6] = {{"10", "N", "3", "39", "1000", "'OR'"},
                                     {"20", "S", "3", "39", "200", "'OR'"},
                                     {"13", "N", "4", "52", "0", "'es'"}};
    for (const auto &f : fichas)
        Exec(QStringLiteral("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, "
                            "SUBFUNCAO, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONGRUPO, FONCODIGO, "
                            "VINGRUPO, DOTAC, CREDITO) VALUES (1, %1, %1, 1, '%2', '01001', '0001', '04', '122', "
                            "'2001', '%3', '%3', '90', '%4', '1', '00', '100', %5, %6)")
                 .arg(QLatin1String(f[0]), QLatin1String(f[1]), QLatin1String(f[2]), QLatin1String(f[3]),
                      QLatin1String(f[4]), QLatin1String(f[5])));
    Exec("DELETE FROM PARAMORC");
    Insere("PARAMORC", {{"DB", 1}, {"LEI", "5"}});
    Exec("DELETE FROM PPA_CADASTRO");
    Insere("PPA_CADASTRO", {{"DB", 1}, {"LEI", "3"}, {"DTLEI", QDate(2019, 12, 10)}, {"DECRETO", "1"},
                            {"EXERCDECRETO", "2020"}});
    Insere("PPA_CADASTRO", {{"DB", 1}, {"LEI", "4"}, {"DTLEI", QDate(2019, 12, 11)}, {"DECRETO", "15"},
                            {"EXERCDECRETO", "2020"}});
    Insere("CADDECRETO", {{"DB", 1}, {"DECRETO", 1}, {"DECRETONUM", "15"}, {"DTLAN", QDate(2020, 3, 10)},
                          {"LEI", "7"}, {"DTLEI", QDate(2020, 2, 3)}, {"TIPOMOV", "S"}});
    Insere("CADDECRETO", {{"DB", 1}, {"DECRETO", 2}, {"DECRETONUM", "16"}, {"DTLAN", QDate(2020, 3, 12)},
                          {"LEI", "5"}, {"DTLEI", QDate(2019, 12, 10)}, {"TIPOMOV", "S"}});
    InsereAlteracoes({{1, 20, 3, 1, QDate(2020, 3, 10), "30"},
                      {2, 10, 3, 1, QDate(2020, 3, 10), "50"},
                      {3, 13, 1, 2, QDate(2020, 3, 12), "25"}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    const QString acao = QStringLiteral("0001") + "01" + "01" + "04" + "122" + "2001";
    QStringList esperado = {
        // the action: its budget sheets alone, 1000 before and 1075 after
        Reg({"10", acao, Reais(1000), Reais(1075), Brancos(35), N(1, 6)})};
    // the element and its source with the extra-budget sheet's dotation and its earlier entry
    esperado << Registros1112("339039", "10032020", "01", 50, 1230, 1280, 2)
             << Registros1112("449052", "12032020", "07", 25, 0, 25, 4)
             // the plan law whose decree (by its key) moved in March, its number alone
             << Reg({"93", "000003", "10122019", Brancos(64), N(6, 6)})
             // decree 1 sums its entries on every sheet; decree 2's only sheet has the credit kind "es",
             // which is none of the three
             << Reg({"94", "001520", "10032020", Reais(80), "1", Brancos(50), N(7, 6)})
             << Reg({"94", "001620", "12032020", Reais(25), "0", Brancos(50), N(8, 6)}) << Trailer(78, 9);
    EXPECT_EQ(Linhas("AOC0320.txt"), esperado) << Linhas("AOC0320.txt").join(u'\n').toStdString();
    // 2022 (and 2021, which differs only in the budget law of "93") reads these three rules alike; it
    // writes the law's number with its year's digits
    esperado[5] = Reg({"93", "000319", "10122019", Brancos(64), N(6, 6)});
    auto g2022 = Novo2022Em2020();
    ASSERT_TRUE(GeraMensal(*g2022, {"AOC"}));
    EXPECT_EQ(Linhas("AOC0320.txt"), esperado) << Linhas("AOC0320.txt").join(u'\n').toStdString();
}

TEST_F(Mensal2020Test, AocCompanionNamesAndTheTrailerOfAnEntityOfAnotherType) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONGRUPO, FONCODIGO, VINGRUPO, DOTAC, CREDITO) "
         "VALUES (1, 10, 10, 1, 'N', '01001', '0001', '04', '122', '2001', '3', '3', '90', '39', '1', '00', "
         "'100', 1000, 'OR')");
    Insere("AUTORCAM", {{"DB", 1}, {"PK_AUTORCAM", 1}, {"LEI", "7"}, {"DTLEI", QDate(2020, 2, 3)}});
    Insere("CADDECRETO", {{"DB", 1}, {"DECRETO", 1}, {"DECRETONUM", "15"}, {"DTLAN", QDate(2020, 3, 10)},
                          {"LEI", "7"}, {"DTLEI", QDate(2020, 2, 3)}, {"TIPOMOV", "S"}});
    Insere("DESALD", {{"DB", 1}, {"NLANC", 1}, {"FICHA", 10}, {"DTLAN", QDate(2020, 3, 10)}, {"IE", 3},
                      {"DECRETO", 1}},
           {}, {{"VALOR", "50"}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    EXPECT_EQ(Linhas("AOC0320.txt").value(3).left(16), "90000007" "03022020");
    EXPECT_EQ(Linhas("AOC0320.txt").value(4).left(16), "94001520" "10032020");
    EXPECT_EQ(QDir(Pasta()).entryList({"*.DOC"}, QDir::Files, QDir::Name),
              QStringList({"DEC001520.DOC", "SUP000720.DOC"}));
    // a chamber (type 2) writes the trailer alone and no companion
    QDir(Pasta()).removeRecursively();
    QDir().mkpath(Pasta());
    Exec("UPDATE TABEMPRESA SET TIPO = 2 WHERE EMPRESA = 1");
    auto g2 = Novo2020();
    ASSERT_TRUE(GeraMensal(*g2, {"AOC"}));
    EXPECT_EQ(Linhas("AOC0320.txt"), QStringList({Trailer(78, 1)}));
    EXPECT_TRUE(QDir(Pasta()).entryList({"*.DOC"}, QDir::Files).isEmpty());
}

// Law 7 is registered twice (3 and 4 February 2020): decree 15's law gives a record "90" for each, both
// naming the one companion SUP000720.DOC, which the run packs once.
TEST_F(Mensal2020Test, AocALawOfTwoAuthorisingRowsIsTwoRecordsAndOneCompanionInTheArchive) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONGRUPO, FONCODIGO, VINGRUPO, DOTAC, CREDITO) "
         "VALUES (1, 10, 10, 1, 'N', '01001', '0001', '04', '122', '2001', '3', '3', '90', '39', '1', '00', "
         "'100', 1000, 'OR')");
    Insere("AUTORCAM", {{"DB", 1}, {"PK_AUTORCAM", 1}, {"LEI", "7"}, {"DTLEI", QDate(2020, 2, 3)}});
    Insere("AUTORCAM", {{"DB", 1}, {"PK_AUTORCAM", 2}, {"LEI", "7"}, {"DTLEI", QDate(2020, 2, 4)}});
    Insere("CADDECRETO", {{"DB", 1}, {"DECRETO", 1}, {"DECRETONUM", "15"}, {"DTLAN", QDate(2020, 3, 10)},
                          {"LEI", "7"}, {"DTLEI", QDate(2020, 2, 3)}, {"TIPOMOV", "S"}});
    InsereAlteracoes({{1, 10, 3, 1, QDate(2020, 3, 10), "50"}});
    auto g = Novo2020();
    ASSERT_TRUE(g->Gera_arquivos("MENSAL", "1", Pasta(), "03 - MARÇO", true, true, QStringList{"AOC - ARQUIVO"}));
    QStringList leis;
    for (const QString &l : Linhas("AOC0320.txt"))
        if (l.startsWith(u"90"))
            leis << l.left(16);
    EXPECT_EQ(leis, QStringList({"90000007" "03022020", "90000007" "04022020"}));
    EXPECT_EQ(QDir(Pasta()).entryList({"*.DOC"}, QDir::Files, QDir::Name),
              QStringList({"DEC001520.DOC", "SUP000720.DOC"}));
    const QStringList zips = QDir(Pasta()).entryList({QStringLiteral("*.zip")}, QDir::Files);
    ASSERT_EQ(zips.size(), 1) << QDir(Pasta()).entryList().join(" ").toStdString();
    const QMap<QString, qint64> entradas = EntradasZip(Pasta() + zips[0]);
    EXPECT_TRUE(entradas.contains("AOC0320.txt"));
    EXPECT_EQ(entradas.keys().filter(QStringLiteral(".DOC")), QStringList({"DEC001520.DOC", "SUP000720.DOC"}));
}

// Two actions of program 0001 (2001 with sheet 10 of dotation 1000, 2002 with sheet 11 of dotation 500,
// both "OR" under element 339039), altered by decree 1 of law 12345: the day's number runs on from one
// action to the next while the date stays (10 March: 1 and 2 under 2001, 3 under 2002) and starts again
// at a new date; a reduction of kind 2 on an ordinary sheet is of type 9 with its amount unsigned; the
// law's companion keeps its five digits.
TEST_F(Mensal2020Test, AocNumbersTheDayAcrossActionsTypesAReductionNineAndNamesALongLaw) {
    for (const char *f : {"10, '2001', 1000", "11, '2002', 500"})
        Exec(QStringLiteral("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, PROJATIV, DOTAC, EMPRESA, EXTRA, CODLO, "
                            "PROGRAMA, FUNCAO, SUBFUNCAO, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONGRUPO, "
                            "FONCODIGO, VINGRUPO, CREDITO) VALUES (1, %1, 1, 'N', '01001', '0001', '04', '122', "
                            "'3', '3', '90', '39', '1', '00', '100', 'OR')")
                 .arg(QString::fromLatin1(f).section(u',', 0, 0) + u',' + QString::fromLatin1(f)));
    Insere("AUTORCAM", {{"DB", 1}, {"PK_AUTORCAM", 1}, {"LEI", "12345"}, {"DTLEI", QDate(2020, 2, 3)}});
    Insere("CADDECRETO", {{"DB", 1}, {"DECRETO", 1}, {"DECRETONUM", "1"}, {"DTLAN", QDate(2020, 3, 10)},
                          {"LEI", "12345"}, {"DTLEI", QDate(2020, 2, 3)}, {"TIPOMOV", "S"}});
    InsereAlteracoes({{1, 10, 3, 1, QDate(2020, 3, 10), "40"},
                      {2, 11, 3, 1, QDate(2020, 3, 10), "30"},
                      {3, 10, 2, 1, QDate(2020, 3, 10), "-15"},
                      {4, 11, 3, 1, QDate(2020, 3, 12), "5"}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    auto linhas = [](const char *projativ, const char *dia, const char *numero, const char *tipo, int valor,
                     int ant, int atual, int seq) {
        const QString acao = QStringLiteral("0001") + "01" + "01" + "04" + "122" + QLatin1String(projativ);
        return QStringList{Reg({"11", acao, "339039", dia, numero, tipo, Reais(valor), Reais(ant), Reais(atual),
                                Brancos(3), N(seq, 6)}),
                           Reg({"12", acao, "339039", dia, numero, tipo, "100", Reais(valor), Reais(ant),
                                Reais(atual), N(seq + 1, 6)})};
    };
    const QString acao = QStringLiteral("0001") + "01" + "01" + "04" + "122";
    QStringList esperado = {Reg({"10", acao + "2001", Reais(1000), Reais(1025), Brancos(35), N(1, 6)})};
    esperado << linhas("2001", "10032020", "001", "01", 40, 1000, 1040, 2)
             << linhas("2001", "10032020", "002", "09", 15, 1040, 1025, 4)
             << Reg({"10", acao + "2002", Reais(500), Reais(535), Brancos(35), N(6, 6)})
             << linhas("2002", "10032020", "003", "01", 30, 500, 530, 7)
             << linhas("2002", "12032020", "001", "01", 5, 530, 535, 9)
             << Reg({"90", "012345", "03022020", Reais(0), Brancos(51), N(11, 6)})
             << Reg({"94", "000120", "10032020", Reais(75), "1", Brancos(50), N(12, 6)}) << Trailer(78, 13);
    EXPECT_EQ(Linhas("AOC0320.txt"), esperado) << Linhas("AOC0320.txt").join(u'\n').toStdString();
    EXPECT_EQ(QDir(Pasta()).entryList({"*.DOC"}, QDir::Files, QDir::Name),
              QStringList({"DEC000120.DOC", "SUP1234520.DOC"}));
}

// A month without alterations: the laws and decrees are told only by an alteration of the month, so
// the February alteration of decree 15 (law 7) gives March nothing, and no companion.
TEST_F(Mensal2020Test, AocOfAMonthWithoutAlterationsIsItsTrailerAlone) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONGRUPO, FONCODIGO, VINGRUPO, DOTAC, CREDITO) "
         "VALUES (1, 10, 10, 1, 'N', '01001', '0001', '04', '122', '2001', '3', '3', '90', '39', '1', '00', "
         "'100', 1000, 'OR')");
    Insere("AUTORCAM", {{"DB", 1}, {"PK_AUTORCAM", 1}, {"LEI", "7"}, {"DTLEI", QDate(2020, 2, 3)}});
    Insere("CADDECRETO", {{"DB", 1}, {"DECRETO", 1}, {"DECRETONUM", "15"}, {"DTLAN", QDate(2020, 2, 10)},
                          {"LEI", "7"}, {"DTLEI", QDate(2020, 2, 3)}, {"TIPOMOV", "S"}});
    InsereAlteracoes({{1, 10, 3, 1, QDate(2020, 2, 10), "50"}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    EXPECT_EQ(Linhas("AOC0320.txt"), QStringList({Trailer(78, 1)}));
    EXPECT_TRUE(QDir(Pasta()).entryList({"*.DOC"}, QDir::Files).isEmpty());
}

// The source of a record "12" is the line's group followed by its code, as stored: the line of no dotation
// under group 1 and code 869, altered in March beside the line of source 1 00 of its element, gives
// "1869", whose first three digits are written (no "00" in place of 869), in the new source's "12" and in
// its own.
TEST_F(Mensal2020Test, AocWritesTheSourceGroupAndCodeAsStored) {
    for (const char *f : {"10, '00', 1000", "11, '869', 0"})
        Exec(QStringLiteral("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, FONCODIGO, DOTAC, EMPRESA, EXTRA, CODLO, "
                            "PROGRAMA, FUNCAO, SUBFUNCAO, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, "
                            "FONGRUPO, VINGRUPO, CREDITO) VALUES (1, %1, 1, 'N', '01001', '0001', '04', '122', "
                            "'2001', '3', '3', '90', '39', '1', '100', 'OR')")
                 .arg(QString::fromLatin1(f).section(u',', 0, 0) + u',' + QString::fromLatin1(f)));
    Insere("CADDECRETO", {{"DB", 1}, {"DECRETO", 1}, {"DECRETONUM", "15"}, {"DTLAN", QDate(2020, 3, 10)},
                          {"LEI", "33"}, {"DTLEI", QDate(2020, 1, 20)}, {"TIPOMOV", "S"}});
    InsereAlteracoes({{1, 11, 3, 1, QDate(2020, 3, 10), "30"}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    const QString acao = QStringLiteral("0001") + "01" + "01" + "04" + "122" + "2001";
    const QStringList esperado = {
        Reg({"10", acao, Reais(1000), Reais(1030), Brancos(35), N(1, 6)}),
        Reg({"11", acao, "339039", "10032020", "001", "16", Reais(0), Reais(0), Reais(0), Brancos(3), N(2, 6)}),
        Reg({"12", acao, "339039", "10032020", "001", "16", "186", Reais(0), Reais(0), Reais(0), N(3, 6)}),
        Reg({"11", acao, "339039", "10032020", "001", "01", Reais(30), Reais(1000), Reais(1030), Brancos(3),
             N(4, 6)}),
        Reg({"12", acao, "339039", "10032020", "001", "01", "186", Reais(30), Reais(0), Reais(30), N(5, 6)})};
    EXPECT_EQ(Linhas("AOC0320.txt").filter(QRegularExpression(QStringLiteral("^1[012]"))), esperado)
        << Linhas("AOC0320.txt").join(u'\n').toStdString();
}

// A budget line is told by its flag 'N' in any letter case: the alteration of a line flagged 'n' has its
// records "11" and "12" under the action's "10", and its law and decree their "90" and "94".
TEST_F(Mensal2020Test, AocWritesTheAlterationsOfALineFlaggedBudgetaryInSmallLetters) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONGRUPO, FONCODIGO, VINGRUPO, DOTAC, CREDITO) "
         "VALUES (1, 10, 10, 1, 'n', '01001', '0001', '04', '122', '2001', '3', '3', '90', '39', '1', '00', "
         "'100', 1000, 'OR')");
    Insere("AUTORCAM", {{"DB", 1}, {"PK_AUTORCAM", 1}, {"LEI", "7"}, {"DTLEI", QDate(2020, 2, 3)}});
    Insere("CADDECRETO", {{"DB", 1}, {"DECRETO", 1}, {"DECRETONUM", "1"}, {"DTLAN", QDate(2020, 3, 10)},
                          {"LEI", "7"}, {"DTLEI", QDate(2020, 2, 3)}, {"TIPOMOV", "S"}});
    InsereAlteracoes({{1, 10, 3, 1, QDate(2020, 3, 10), "40"}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    const QStringList l = Linhas("AOC0320.txt");
    QStringList tipos;
    for (const QString &r : l)
        tipos << r.left(2);
    ASSERT_EQ(tipos, QStringList({"10", "11", "12", "90", "94", "99"})) << l.join(u'\n').toStdString();
    // a supplement (01) of 40 on the dotation of 1000
    EXPECT_EQ(l.mid(1, 2), Registros1112("339039", "10032020", "01", 40, 1000, 1040, 2));
}

TEST_F(Mensal2020Test, DicUpdateLeavesKind8Out) {
    Divida(1, {{"ORIGEM", 1}, {"NATUREZA", 2}, {"GRUPO", 1}});
    MovimentoDivida(1, 1, QDate(2020, 1, 15), "1000");
    MovimentoDivida(1, 2, QDate(2020, 3, 5), "30");
    MovimentoDivida(1, 8, QDate(2020, 3, 6), "20");
    MovimentoDivida(1, 11, QDate(2020, 3, 7), "5");
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"DIC"}));
    const QString r = Linhas("DIC0320.txt").value(0);
    ASSERT_EQ(r.size(), 216) << r.toStdString();
    // balance at 29.02.2020 1000; update 30 + 5 (the 20 of kind 8 is not an update in 2020); 1055 at
    // the month's end
    EXPECT_EQ(r.mid(119, 13), "0000001000,00");
    EXPECT_EQ(r.mid(184, 13), "0000000035,00");
    EXPECT_EQ(r.mid(197, 13), "0000001055,00");
    auto g2022 = Novo2022Em2020();
    ASSERT_TRUE(GeraMensal(*g2022, {"DIC"}));
    EXPECT_EQ(Linhas("DIC0320.txt").value(0).mid(184, 13), "0000000055,00");
}

TEST_F(Mensal2020Test, LqdPayrollSettlementStandsForItsOwnDocument) {
    Empenho(1, 123, "11", "10000", {{"CATEC", "3.1.90.11.00"}});
    Insere("VIEWLIQ", {{"DB", 1}, {"PK_VIEWLIQ", 1}, {"PKEMP", 1}, {"NUMSUB", 2}, {"DATAE", QDate(2020, 3, 12)},
                       {"PRODU", "FOLHA MARCO"}},
           {}, {{"VADEM", "2500"}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"LQD"}));
    const QStringList l = Linhas("LQD0320.txt");
    ASSERT_EQ(l.size(), 4) << l.join(u'\n').toStdString();
    ASSERT_EQ(l[2].size(), 357) << l[2].toStdString();
    // kind 5, commitment 123 and settlement 2 run together in ten digits; 72 zeros before the sequence
    EXPECT_EQ(l[2].mid(76, 12), "05" "0000123002");
    EXPECT_TRUE(l[2].endsWith(Zeros(72) + "000003")) << l[2].toStdString();
}

// The documents of the month's settlements of commitment 124: settlement 5 has an electronic invoice
// (type 3, its access key) and another invoice (its stored key not written: 44 zeros); settlement 7 has
// fiscal documents of types 9, 5, 7 and 6 (written 5, 2, 4 and 6); settlement 6 has none and is logged
// after its "11", with no "12". The annulment of settlement 5, without documents, has none either and
// no log row.
TEST_F(Mensal2020Test, LqdDocumentTypesAndKeysAndASettlementWithoutDocuments) {
    Empenho(1, 124, "30", "1100", {{"CATEC", "3.3.90.30.01"}});
    auto liquidacao = [&](int pk, int numsub, int dia, const char *valor, const QVariantMap &extra = {}) {
        Insere("VIEWLIQ",
               {{"DB", 1}, {"PK_VIEWLIQ", pk}, {"PKEMP", 1}, {"NUMSUB", numsub}, {"DATAE", QDate(2020, 3, dia)}},
               extra, {{"VADEM", QLatin1String(valor)}});
    };
    liquidacao(1, 5, 10, "1050");
    liquidacao(2, 6, 11, "10");
    liquidacao(3, 7, 12, "40");
    liquidacao(4, 8, 20, "-50", {{"NUMSUBA", 5}});
    const QString chaveNfe = QStringLiteral("52200312345678000190550010000012341000012345");
    int pkNota = 0;
    for (const char *tipo : {"3", "1"}) {
        ++pkNota;
        Insere("NOTA",
               {{"DB", 1}, {"PK_NOTA", pkNota}, {"PKEMP", 1}, {"NUMSUB", 5}, {"TIPO_PB", QLatin1String(tipo)},
                {"NOTA", "001234"}, {"DTLAN", QDate(2020, 3, 9)}, {"NFE_CHAVE_ACESSO", chaveNfe}},
               {}, {{"VALOR", "500"}, {"VLR_BRUTO", "500"}});
    }
    int pkDoc = 0;
    for (const char *tipo : {"9", "5", "7", "6"}) {
        ++pkDoc;
        Insere("VIEWLIQ_DOCFISCAL",
               {{"DB", 1}, {"PK_VIEWLIQ_DOCFISCAL", pkDoc}, {"PKEMP", 1}, {"NUMSUB", 7},
                {"TIPODOC", QLatin1String(tipo)}, {"NUMDOC", QString::number(70 + pkDoc)},
                {"DATADOC", QDate(2020, 3, 12)}},
               {}, {{"VALORDOC", "10"}});
    }
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"LQD", "ALQ"}));
    const QStringList l = Linhas("LQD0320.txt");
    // each settlement's block (by its number): its records' types, and per document its type and key
    QMap<QString, QStringList> tipos;
    QMap<QString, QStringList> documentos;
    QMap<QString, int> linhaAposOnze;
    QString atual;
    for (int i = 0; i < l.size(); ++i) {
        const QString &r = l[i];
        EXPECT_EQ(r.size(), 357) << r.toStdString();
        if (r.startsWith(u"99"))
            continue;
        if (r.startsWith(u"10"))
            atual = r.mid(62, 6);
        tipos[atual] << r.left(2);
        if (r.startsWith(u"11"))
            linhaAposOnze[atual] = i + 2;
        if (r.startsWith(u"12")) {
            documentos[atual] << r.mid(76, 2) + u'|' + r.mid(104, 44);
            EXPECT_TRUE(r.chopped(6).endsWith(Zeros(72))) << r.toStdString();
        }
    }
    EXPECT_EQ(tipos.value("000005"), QStringList({"10", "11", "12", "12"}));
    EXPECT_EQ(tipos.value("000006"), QStringList({"10", "11"}));
    EXPECT_EQ(tipos.value("000007"), QStringList({"10", "11", "12", "12", "12", "12"}));
    QStringList notas = documentos.value("000005");
    notas.sort();
    EXPECT_EQ(notas, QStringList({"01|" + Zeros(44), "03|" + chaveNfe}));
    QStringList fiscais = documentos.value("000007");
    fiscais.sort();
    EXPECT_EQ(fiscais, QStringList({"02|" + Zeros(44), "04|" + Zeros(44), "05|" + Zeros(44), "06|" + Zeros(44)}));
    EXPECT_EQ(Log(*g, true),
              QStringList({QStringLiteral("M.LQD.0001|E|LQD0320.txt|%1|Documento Fiscal não Informado|Altere a "
                                          "Liquidação 124/6 e informe o documento fiscal")
                               .arg(linhaAposOnze.value("000006"))}));
    // the annulment: its "10" and "11" alone
    const QStringList a = Linhas("ALQ0320.txt");
    ASSERT_EQ(a.size(), 3) << a.join(u'\n').toStdString();
    EXPECT_EQ(a[0].left(2) + a[1].left(2) + a[2].left(2), "101199");
}

// A settlement without documents whose document text names OUTRO stands for its own document in LQD, as
// one of FOLHA does; in ALQ only FOLHA does: the annulment of the OUTRO settlement has no "12", that of the
// FOLHA one a generated document of kind 5 numbered by the commitment and the annulled settlement, dated
// on the annulled settlement, of the annulled value.
TEST_F(Mensal2020Test, AnOtherSettlementStandsForItsDocumentInLqdButNotInAlq) {
    Empenho(1, 124, "30", "2000", {{"CATEC", "3.3.90.30.01"}});
    const struct {
        int pk, numsub, dia;
        const char *valor, *doc;
        QVariant numsuba;
    } linhas[] = {{1, 5, 10, "1000", "OUTRO", QVariant()},
                  {2, 6, 11, "500", "FOLHA MARCO", QVariant()},
                  {3, 8, 20, "-100", "OUTRO", 5},
                  {4, 9, 21, "-50", "FOLHA", 6}};
    for (const auto &v : linhas)
        Insere("VIEWLIQ",
               {{"DB", 1}, {"PK_VIEWLIQ", v.pk}, {"PKEMP", 1}, {"NUMSUB", v.numsub},
                {"DATAE", QDate(2020, 3, v.dia)}, {"DOC", QLatin1String(v.doc)}, {"NUMSUBA", v.numsuba}},
               {}, {{"VADEM", QLatin1String(v.valor)}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"LQD", "ALQ"}));
    QStringList lqd;
    for (const QString &r : Linhas("LQD0320.txt"))
        if (r.startsWith(u"12"))
            lqd << r.mid(62, 6) + u'|' + r.mid(76, 12);
    lqd.sort();
    EXPECT_EQ(lqd, QStringList({"000005|050000124005", "000006|050000124006"}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join(u'\n').toStdString();
    QStringList alq;
    for (const QString &r : Linhas("ALQ0320.txt"))
        if (r.startsWith(u"12"))
            alq << r.mid(62, 6) + u'|' + r.mid(68, 8) + u'|' + r.mid(90, 41);
    EXPECT_EQ(alq, QStringList({"000006|11032020|050000124006" + S("A", 8) + "11032020" + "0000000050,00"}));
}

// An annulment's settled value is the annulled settlement's original value, else its value; its
// settlement number the annulled settlement's court number, else the annulled number.
TEST_F(Mensal2020Test, AlqTakesTheAnnulledSettlementsOriginalValueAndCourtNumber) {
    Empenho(1, 124, "30", "5000", {{"CATEC", "3.3.90.30.01"}});
    const struct {
        int pk, numsub, dia;
        const char *valor;
        QVariant numsuba, tce, original;
    } linhas[] = {{1, 5, 10, "1000", QVariant(), QStringLiteral("15"), QStringLiteral("1200")},
                  {2, 6, 11, "500", QVariant(), QVariant(), QVariant()},
                  {3, 8, 20, "-100", 5, QVariant(), QVariant()},
                  {4, 9, 21, "-50", 6, QVariant(), QVariant()}};
    for (const auto &v : linhas) {
        QVariantMap valores{{"VADEM", QLatin1String(v.valor)}};
        if (!v.original.isNull())
            valores.insert(QStringLiteral("VAORIGINAL"), v.original);
        Insere("VIEWLIQ",
               {{"DB", 1}, {"PK_VIEWLIQ", v.pk}, {"PKEMP", 1}, {"NUMSUB", v.numsub},
                {"DATAE", QDate(2020, 3, v.dia)}, {"NUMSUBA", v.numsuba}, {"NUMSUB_TCE", v.tce}},
               {}, valores);
    }
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"ALQ"}));
    QStringList anulacoes;
    for (const QString &r : Linhas("ALQ0320.txt"))
        if (r.startsWith(u"10"))
            anulacoes << r.mid(62, 28) + u'|' + r.mid(91, 26);
    anulacoes.sort();
    EXPECT_EQ(anulacoes, QStringList({"000006" "11032020" "000009" "21032020|0000000500,00" "0000000050,00",
                                      "000015" "10032020" "000008" "20032020|0000001200,00" "0000000100,00"}));
}

// The source of an annulment's "11" is the allocation's group and code and the commitment's binding group
// joined as stored, then zero-filled to six: group 1, code 869 and binding group 100 give "1869100",
// whose first six digits are written (no "00" in place of 869).
TEST_F(Mensal2020Test, AlqWritesTheSourceGroupCodeAndBindingGroupJoinedAsStored) {
    Exec("UPDATE DESDIS SET FONCODIGO = '869' WHERE FICHA = 1");
    Empenho(1, 124, "30", "5000", {{"CATEC", "3.3.90.30.01"}});
    Insere("VIEWLIQ", {{"DB", 1}, {"PK_VIEWLIQ", 1}, {"PKEMP", 1}, {"NUMSUB", 5}, {"DATAE", QDate(2020, 3, 10)}},
           {}, {{"VADEM", "1000"}});
    Insere("VIEWLIQ",
           {{"DB", 1}, {"PK_VIEWLIQ", 2}, {"PKEMP", 1}, {"NUMSUB", 8}, {"DATAE", QDate(2020, 3, 20)}, {"NUMSUBA", 5}},
           {}, {{"VADEM", "-100"}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"ALQ"}));
    QStringList fontes;
    for (const QString &r : Linhas("ALQ0320.txt"))
        if (r.startsWith(u"11"))
            fontes << r.mid(90, 6);
    EXPECT_EQ(fontes, QStringList({"186910"}));
}

TEST_F(Mensal2020Test, OrgaoNamesTheMissingManagerOfTheEntity) {
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"ORGAO"}));
    const QString r = Linhas("ORGAO.TXT").value(0);
    EXPECT_EQ(r.mid(2, 13), "01" + N(0, 11));
    EXPECT_EQ(Log(*g), QStringList({"M.ORGAO.0001|E|ORGAO.TXT|1|Campo \"Gestor do Orgão\" não foi informado"}));
}

// ---- CVC: the readings of a vehicle

class Cvc2020Test : public Mensal2020Test {
protected:
    void SetUp() override {
        Mensal2020Test::SetUp();
        Insere("CADEST", {{"DB", 1}, {"CADPRO", "G01"}, {"DISC1", "GASOLINA"}, {"TIPOPRO", "C"}, {"TIPOCOMB", "G"}});
        Insere("VEICULO", {{"DB", 1},
                           {"SEQUENCIA", 1},
                           {"PLACA", "ABC1D23"},
                           {"MODELO", "CAMINHAO"},
                           {"ANO", "2018"},
                           {"VINCULO", QStringLiteral("PRÓPRIO")},
                           {"HORIMETRO", "N"}},
               {}, {{"KMINICIAL", "100"}, {"KMATUAL", "99999"}});
    }
    void Abastece(int id, const QDate &data, const QString &km, const char *virou = "N") {
        Insere("REQUI", {{"DB", 1}, {"ID_REQUI", id}, {"DTPAG", data}, {"SAID", "S"}});
        Insere("ICADREQ", {{"DB", 1}, {"ID_REQUI", id}, {"PLACA", "ABC1D23"}, {"CADPRO", "G01"},
                           {"EMPRESA", 1}, {"VIROUKM", virou}},
               {}, {{"KM", km}, {"QUAN2", "10"}});
    }
    // initial, final, turn flag and reading before the turn of the vehicle's record
    static QString Leituras(const QString &r) { return r.mid(236, 19); }
};

TEST_F(Cvc2020Test, TakesTheHighestReadingsOfThePreviousMonthAndOfTheMonth) {
    Abastece(1, QDate(2020, 2, 3), "900");
    Abastece(2, QDate(2020, 2, 20), "700");
    Abastece(3, QDate(2020, 3, 2), "1500");
    // the latest of March is lower, and says the odometer turned
    Abastece(4, QDate(2020, 3, 25), "1200", "S");
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"CVC"}));
    EXPECT_EQ(Leituras(Linhas("CVC0320.txt").value(0)), "000900" "001500" "0" "000000");
    // 2022: the latest readings, and the turn
    auto g2022 = Novo2022Em2020();
    ASSERT_TRUE(GeraMensal(*g2022, {"CVC"}));
    EXPECT_EQ(Leituras(Linhas("CVC0320.txt").value(0)), "000000" "001200" "1" "000700");
}

// The vehicles come by their code as a number (9 before 10, as texts "10" would come first), each
// "10" followed by its own consumption.
TEST_F(Cvc2020Test, VehiclesComeInTheNumericOrderOfTheirCodesEachWithItsConsumption) {
    // the items' cost centre gives every vehicle unit 01
    Insere("CENTROCUSTO", {{"DB", 1},
                           {"PK_CENTROCUSTO", 10},
                           {"CODCCUSTO", 10},
                           {"EMPRESA", 1},
                           {"PODER", "01"},
                           {"ORGAO", "001"},
                           {"UNIDADE", "01"},
                           {"DESCR", "GARAGEM"}});
    for (const int seq : {10, 9}) {
        const QString placa = QStringLiteral("PLC%1").arg(seq, 4, 10, QChar(u'0'));
        Insere("VEICULO", {{"DB", 1},
                           {"SEQUENCIA", seq},
                           {"PLACA", placa},
                           {"MODELO", "VAN"},
                           {"ANO", "2019"},
                           {"VINCULO", QStringLiteral("PRÓPRIO")},
                           {"HORIMETRO", "N"}},
               {}, {{"KMINICIAL", "0"}, {"KMATUAL", "0"}});
        Insere("REQUI", {{"DB", 1}, {"ID_REQUI", 100 + seq}, {"DTPAG", QDate(2020, 3, 12)}, {"SAID", "S"}});
        Insere("ICADREQ", {{"DB", 1}, {"ID_REQUI", 100 + seq}, {"PLACA", placa}, {"CADPRO", "G01"}, {"EMPRESA", 1},
                           {"CODCCUSTO", 10}},
               {}, {{"KM", "500"}, {"QUAN2", QString::number(seq)}});
    }
    Abastece(1, QDate(2020, 3, 2), "1500");
    Exec("UPDATE ICADREQ SET CODCCUSTO = 10"); // the fixture's truck too
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"CVC"}));
    QStringList registros;
    for (const QString &r : Linhas("CVC0320.txt"))
        if (r.startsWith(QLatin1String("10")) || r.startsWith(QLatin1String("11")))
            registros << r.left(2) + u':' + QString::number(r.mid(6, 10).toInt());
    EXPECT_EQ(registros, QStringList({"10:1", "11:1", "10:9", "11:9", "10:10", "11:10"}));
}

// The truck is fuelled in March once at the garage (cost centre 10, unit 01) and twice at the works (cost
// centre 20, unit 03): a "10" under each unit, both with the month's readings, each followed by the
// consumption of its own unit alone (10 litres and 20 litres).
TEST_F(Cvc2020Test, AVehicleFuelledByCostCentresOfTwoUnitsIsARecordUnderEachWithItsOwnConsumption) {
    const struct {
        int codigo;
        const char *unidade, *descricao;
    } centros[] = {{10, "01", "GARAGEM"}, {20, "03", "OBRAS"}};
    for (const auto &c : centros)
        Insere("CENTROCUSTO", {{"DB", 1},
                               {"PK_CENTROCUSTO", c.codigo},
                               {"CODCCUSTO", c.codigo},
                               {"EMPRESA", 1},
                               {"PODER", "01"},
                               {"ORGAO", "001"},
                               {"UNIDADE", c.unidade},
                               {"DESCR", c.descricao}});
    Abastece(1, QDate(2020, 3, 2), "1500");
    Abastece(2, QDate(2020, 3, 9), "1600");
    Abastece(3, QDate(2020, 3, 20), "1700");
    Exec("UPDATE ICADREQ SET CODCCUSTO = 10 WHERE ID_REQUI = 1");
    Exec("UPDATE ICADREQ SET CODCCUSTO = 20 WHERE ID_REQUI IN (2, 3)");
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"CVC"}));
    // each "10" (type, organ, unit, vehicle, readings) with its "11" records (type, organ, unit, vehicle,
    // the cost centre's organ and unit, the quantity)
    QStringList blocos;
    for (const QString &r : Linhas("CVC0320.txt")) {
        if (r.startsWith(u"10"))
            blocos << r.left(16) + u'/' + Leituras(r).left(12);
        else if (r.startsWith(u"11") && !blocos.isEmpty())
            blocos.last() += u'|' + r.left(16) + u'/' + r.mid(21, 4) + u'/' + r.mid(25, 5);
    }
    blocos.sort();
    EXPECT_EQ(blocos, QStringList({"10" "01" "01" "0000000001/" "000100" "001700"
                                   "|11" "01" "01" "0000000001/" "0101/" "00010",
                                   "10" "01" "03" "0000000001/" "000100" "001700"
                                   "|11" "01" "03" "0000000001/" "0103/" "00020"}));
}

TEST_F(Cvc2020Test, JanuaryStartsAtTheRegisterAndAnOverflowIsLogged) {
    Abastece(1, QDate(2020, 1, 10), "1234567");
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"CVC"}, QStringLiteral("01 - JANEIRO")));
    EXPECT_EQ(Leituras(Linhas("CVC0120.txt").value(0)), "000100" "123456" "0" "000000");
    QStringList codigos;
    for (const QString &r : Log(*g))
        if (r.startsWith("L.CVC.001"))
            codigos << r.section(u'|', 0, 1);
    EXPECT_EQ(codigos, QStringList({"L.CVC.0015|E"}));
}

// The reading is rounded to whole kilometres before its digits are counted: 999 999 fits the field and
// is reported by nothing, 999 999.4 rounds down to it, 999 999.5 rounds up to a seventh digit, reported.
TEST_F(Cvc2020Test, AReadingOverflowsOnlyWhenItsRoundedKilometresHaveSevenDigits) {
    const struct {
        const char *km, *leitura;
        bool aviso;
    } casos[] = {{"999999", "999999", false}, {"999999.4", "999999", false}, {"999999.5", "100000", true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.km);
        Exec("DELETE FROM ICADREQ");
        Exec("DELETE FROM REQUI");
        Abastece(1, QDate(2020, 1, 10), QLatin1String(c.km));
        auto g = Novo2020();
        ASSERT_TRUE(GeraMensal(*g, {"CVC"}, QStringLiteral("01 - JANEIRO")));
        EXPECT_EQ(Leituras(Linhas("CVC0120.txt").value(0)).mid(6, 6), QLatin1String(c.leitura));
        QStringList codigos;
        for (const QString &r : Log(*g))
            if (r.startsWith("L.CVC.001"))
                codigos << r.section(u'|', 0, 1);
        EXPECT_EQ(codigos, c.aviso ? QStringList({"L.CVC.0015|E"}) : QStringList());
    }
}

// ---- CON

class Con2020Test : public Mensal2020Test {
protected:
    QStringList Codigos(TDmArqsBase &g) {
        QStringList out;
        for (const QString &r : Log(g))
            out << r.section(u'|', 0, 0);
        return out;
    }
    static QString Chave(const char *unidade = "03") {
        return QStringLiteral("01") + QLatin1String(unidade) + "00000000000000000012" + "2020" + "1";
    }
};

TEST_F(Con2020Test, AContractWithItsWorkExtensionValueChangeAndCancellation) {
    Contrato(1, "C1");
    Obra(7, 45, "01003");
    Insere("CONTRATOS_OBRA", {{"DB", 1}, {"CONTRATO", "C1"}, {"CODOBRA", 7}});
    auto aditamento = [&](int pk, const char *termo, const char *hist, const QDate &data, const char *valor,
                          const QVariant &fim = {}) {
        Insere("CONTRATOSADITAMENTO", {{"DB", 1},
                                       {"PK_CONTRATOSADITAMENTO", pk},
                                       {"CONTRATO", "C1"},
                                       {"TERMO", termo},
                                       {"TIPOHIST", hist},
                                       {"DTLAN", data},
                                       {"DATAABERTURA", data},
                                       {"DATAENCERRAMENTO", fim}},
               {}, {{"VALOR", valor}});
    };
    aditamento(1, "00001/20", "Prorrogação de prazo", QDate(2020, 3, 10), "0", QDate(2021, 1, 30));
    aditamento(2, "00002/20", QStringLiteral("Acréscimo de valor").toUtf8().constData(), QDate(2020, 3, 12),
               "2500");
    aditamento(3, "00000/20", "", QDate(2020, 3, 20), "-400");
    Exec("UPDATE CONTRATOSADITAMENTO SET TERMO = '00000/00' WHERE PK_CONTRATOSADITAMENTO = 3");
    Exec("UPDATE CONTRATOS SET NUMANU = '3', DTANULA = '2020-03-20' WHERE CODIGO = 'C1'");
    Empenho(1, 45, "39", "1500", {{"CONTRATO", "C1"}});
    Empenho(2, 46, "39", "-1500", {{"CONTRATO", "C1"}, {"TERMO", "00000/00"}, {"DATAE", QDate(2020, 3, 21)}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"CON"}));
    const QStringList l = Linhas("CON0320.txt");
    ASSERT_EQ(l.size(), 6) << l.join(u'\n').toStdString();
    for (const QString &r : l)
        EXPECT_EQ(r.size(), 939) << r.toStdString();
    const QString r10 = l[0];
    EXPECT_EQ(r10.left(31), "10" + Chave());
    // creditor, signed 02/03, published 03/03, from 02/03 to 31/12, type 1
    EXPECT_EQ(r10.mid(31, 47), "12345678000190" "02032020" "03032020" "02032020" "31122020" "1");
    // value 10000; creditor and its type 1 (CODTIP 02); TOMADA without works 05; basis 0
    EXPECT_EQ(r10.mid(333, 13), "0000010000,00");
    EXPECT_EQ(r10.mid(396, 5), "1" "05" "00");
    // process 000123 of 2020, administrative 4567, no instrument, subject 02
    EXPECT_EQ(r10.mid(896, 37), "00000123" "2020" "00000000000000004567" "000" "02");
    EXPECT_EQ(l[1], Reg({"11", Chave(), "01", "0045", "2020", Brancos(200), Brancos(692), "000002"}));
    // 31/12/2020 to 30/01/2021: 30 days
    EXPECT_EQ(l[2], Reg({"21", Chave(), "0001", "10032020", "0030", Brancos(886), "000003"}));
    // 10000 + 2500 (the extension's 0 and the later cancellation not counted)
    EXPECT_EQ(l[3], Reg({"22", Chave(), "0002", "12032020", "0000002500,00", "0000000000,00",
                         "0000012500,00", Brancos(851), "000004"}));
    // the cancelled commitments' -1500 without its sign; 10000 + 0 + 2500 - 400
    EXPECT_EQ(l[4], Reg({"23", Chave(), "0003", "20032020", "21032020", "0000001500,00", "0000012100,00",
                         Brancos(856), "000005"}));
    EXPECT_EQ(l[5], Trailer(931, 6));
    EXPECT_TRUE(Codigos(*g).isEmpty()) << Log(*g).join(u'\n').toStdString();
}

// A contract stored without its value and without a debit account: no account is the excluded 712310900,
// so its work, extension and value change are written like anyone's, and its new value and the value
// at its cancellation are the sums of its addenda (no stored value adds nothing). A contract on 712310900
// keeps its record 10 and none of those details.
TEST_F(Con2020Test, AContractWithoutValueOrDebitAccountKeepsItsDetailsAndItsAddendaSums) {
    Contrato(1, "C1", {{"VALCON", QVariant()}, {"BALCO_DEBITO", QVariant()}});
    Contrato(2, "C2", {{"CONTRATONUM", "13"}, {"BALCO_DEBITO", "712310900"}});
    Obra(7, 45, "01003");
    // contract, addendum, term, history, value
    const struct {
        const char *contrato;
        int pk;
        const char *termo, *hist, *valor;
        QDate data;
    } aditamentos[] = {
        {"C1", 1, "00001/20", "Prorrogação de prazo", "0", QDate(2020, 3, 10)},
        {"C1", 2, "00002/20", "Acréscimo de valor", "2500", QDate(2020, 3, 12)},
        {"C1", 3, "00000/00", "", "-400", QDate(2020, 3, 20)},
        {"C2", 4, "00001/20", "Prorrogação de prazo", "0", QDate(2020, 3, 10)},
        {"C2", 5, "00002/20", "Acréscimo de valor", "700", QDate(2020, 3, 12)},
    };
    for (const char *c : {"C1", "C2"})
        Insere("CONTRATOS_OBRA", {{"DB", 1}, {"CONTRATO", c}, {"CODOBRA", 7}});
    for (const auto &a : aditamentos)
        Insere("CONTRATOSADITAMENTO", {{"DB", 1},
                                       {"PK_CONTRATOSADITAMENTO", a.pk},
                                       {"CONTRATO", a.contrato},
                                       {"TERMO", a.termo},
                                       {"TIPOHIST", QString::fromUtf8(a.hist)},
                                       {"DTLAN", a.data},
                                       {"DATAABERTURA", a.data},
                                       {"DATAENCERRAMENTO", a.pk == 1 || a.pk == 4 ? QVariant(QDate(2021, 1, 30))
                                                                                    : QVariant()}},
               {}, {{"VALOR", a.valor}});
    Exec("UPDATE CONTRATOS SET NUMANU = '3', DTANULA = '2020-03-20' WHERE CODIGO = 'C1'");
    Empenho(1, 45, "39", "1500", {{"CONTRATO", "C1"}});
    Empenho(2, 46, "39", "-1500", {{"CONTRATO", "C1"}, {"TERMO", "00000/00"}, {"DATAE", QDate(2020, 3, 21)}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"CON"}));
    const QStringList l = Linhas("CON0320.txt");
    ASSERT_EQ(l.size(), 7) << l.join(u'\n').toStdString();
    const QString c2 = QStringLiteral("01" "03" "00000000000000000013" "2020" "1");
    EXPECT_TRUE(l[0].startsWith("10" + Chave())) << l[0].left(40).toStdString();
    EXPECT_EQ(l[0].mid(333, 13), "0000000000,00");
    EXPECT_EQ(l[1], Reg({"11", Chave(), "01", "0045", "2020", Brancos(200), Brancos(692), "000002"}));
    EXPECT_EQ(l[2], Reg({"21", Chave(), "0001", "10032020", "0030", Brancos(886), "000003"}));
    // no stored value + 2500
    EXPECT_EQ(l[3], Reg({"22", Chave(), "0002", "12032020", "0000002500,00", "0000000000,00",
                         "0000002500,00", Brancos(851), "000004"}));
    // the cancelled commitment's 1500; no stored value + 0 + 2500 - 400
    EXPECT_EQ(l[4], Reg({"23", Chave(), "0003", "20032020", "21032020", "0000001500,00", "0000002100,00",
                         Brancos(856), "000005"}));
    EXPECT_TRUE(l[5].startsWith("10" + c2)) << l[5].left(40).toStdString();
    EXPECT_EQ(l[5].mid(333, 13), "0000010000,00");
    EXPECT_EQ(l[6], Trailer(931, 7));
}

// A value change is an addendum whose history begins with an increase or a decrease, in any letter case,
// and whose value is not zero: an increase or a decrease of nothing writes no record 22, and a decrease
// is written without its sign in its own field.
TEST_F(Con2020Test, AValueChangeOfNothingWritesNoRecordAndADecreaseItsOwnField) {
    Contrato(1, "C1");
    const struct {
        int pk;
        const char *termo, *hist, *valor;
        int dia;
    } aditamentos[] = {
        {1, "00001/20", "Acréscimo de valor", "0", 10},
        {2, "00002/20", "DIMINUIÇÃO DE VALOR", "0", 11},
        {3, "00003/20", "diminuição de valor", "-300", 12},
    };
    for (const auto &a : aditamentos)
        Insere("CONTRATOSADITAMENTO", {{"DB", 1},
                                       {"PK_CONTRATOSADITAMENTO", a.pk},
                                       {"CONTRATO", "C1"},
                                       {"TERMO", a.termo},
                                       {"TIPOHIST", QString::fromUtf8(a.hist)},
                                       {"DTLAN", QDate(2020, 3, a.dia)},
                                       {"DATAABERTURA", QDate(2020, 3, a.dia)}},
               {}, {{"VALOR", a.valor}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"CON"}));
    const QStringList l = Linhas("CON0320.txt");
    ASSERT_EQ(l.size(), 3) << l.join(u'\n').toStdString();
    EXPECT_TRUE(l[0].startsWith("10" + Chave())) << l[0].left(40).toStdString();
    // 10000 + 0 + 0 - 300
    EXPECT_EQ(l[1], Reg({"22", Chave(), "0003", "12032020", "0000000000,00", "0000000300,00",
                         "0000009700,00", Brancos(851), "000002"}));
    EXPECT_EQ(l[2], Trailer(931, 3));
}

// Only an addendum of the cancellation term with a negative value is a cancellation: one of nothing or of
// an increase on that term writes no record 23.
TEST_F(Con2020Test, OnlyANegativeAddendumOfTheCancellationTermIsACancellation) {
    Contrato(1, "C1", {{"NUMANU", "3"}, {"DTANULA", QDate(2020, 3, 20)}});
    const struct {
        int pk;
        const char *valor;
        int dia;
    } aditamentos[] = {{1, "-300", 5}, {2, "0", 10}, {3, "200", 12}};
    for (const auto &a : aditamentos)
        Insere("CONTRATOSADITAMENTO", {{"DB", 1},
                                       {"PK_CONTRATOSADITAMENTO", a.pk},
                                       {"CONTRATO", "C1"},
                                       {"TERMO", "00000/00"},
                                       {"TIPOHIST", ""},
                                       {"DTLAN", QDate(2020, 3, a.dia)},
                                       {"DATAABERTURA", QDate(2020, 3, a.dia)}},
               {}, {{"VALOR", a.valor}});
    Empenho(1, 46, "39", "-1500", {{"CONTRATO", "C1"}, {"TERMO", "00000/00"}, {"DATAE", QDate(2020, 3, 21)}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"CON"}));
    const QStringList l = Linhas("CON0320.txt");
    ASSERT_EQ(l.size(), 3) << l.join(u'\n').toStdString();
    EXPECT_TRUE(l[0].startsWith("10" + Chave())) << l[0].left(40).toStdString();
    // 10000 - 300, the later addenda not counted
    EXPECT_EQ(l[1], Reg({"23", Chave(), "0003", "20032020", "21032020", "0000001500,00", "0000009700,00",
                         Brancos(856), "000002"}));
    EXPECT_EQ(l[2], Trailer(931, 3));
}

// A run of two entities writes each entity's contracts, each followed by its own details: the council's
// contract bears the city hall's number, year and unit, and its extension is told apart by the court
// organ of the key. A contract of an entity outside the run is not written. The query fixes no order
// of the contracts, so the two blocks are compared in whichever order they come.
TEST_F(Con2020Test, TheContractsOfTwoEntitiesComeEntityByEntityEachWithItsOwnDetails) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA MUNICIPAL', 2, 2)");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 3, 'FUNDO MUNICIPAL', 3, 5)");
    Contrato(1, "C1", {{"EMPRESA", 2}});
    Contrato(2, "C2");
    Contrato(3, "C0", {{"EMPRESA", 3}, {"CONTRATONUM", "14"}});
    // contract, addendum, day and end of each extension
    const struct {
        const char *contrato;
        int pk, dia;
        QDate fim;
    } prorrogacoes[] = {{"C1", 1, 10, QDate(2021, 1, 30)}, {"C2", 2, 11, QDate(2021, 1, 5)},
                        {"C0", 3, 12, QDate(2021, 1, 10)}};
    for (const auto &p : prorrogacoes)
        Insere("CONTRATOSADITAMENTO", {{"DB", 1},
                                       {"PK_CONTRATOSADITAMENTO", p.pk},
                                       {"CONTRATO", p.contrato},
                                       {"TERMO", "00001/20"},
                                       {"TIPOHIST", "Prorrogação de prazo"},
                                       {"DTLAN", QDate(2020, 3, p.dia)},
                                       {"DATAABERTURA", QDate(2020, 3, p.dia)},
                                       {"DATAENCERRAMENTO", p.fim}},
               {}, {{"VALOR", "0"}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"CON"}, QStringLiteral("03 - MARÇO"), QStringLiteral("1, 2")));
    const QStringList l = Linhas("CON0320.txt");
    ASSERT_EQ(l.size(), 5) << l.join(u'\n').toStdString();
    const QString camara = QStringLiteral("02" "03" "00000000000000000012" "2020" "1");
    // each "10" followed by its extension's "21", the sequence numbers left aside
    QMap<QString, QString> extensaoDe;
    for (int i = 0; i < 4; i += 2) {
        ASSERT_TRUE(l[i].startsWith(u"10")) << l[i].left(40).toStdString();
        extensaoDe.insert(l[i].mid(2, camara.size()), l[i + 1].chopped(6));
    }
    ASSERT_EQ(extensaoDe.size(), 2);
    // 31/12/2020 to 05/01/2021: 5 days
    EXPECT_EQ(extensaoDe.value(Chave()),
              Reg({"21", Chave(), "0001", "11032020", "0005", Brancos(886), "000000"}).chopped(6));
    // 31/12/2020 to 30/01/2021: 30 days
    EXPECT_EQ(extensaoDe.value(camara),
              Reg({"21", camara, "0001", "10032020", "0030", Brancos(886), "000000"}).chopped(6));
    EXPECT_EQ(l[4], Trailer(931, 5));
}

// The commitments a cancellation cancelled are the contract's negative commitments of the cancellation's
// own term: a later negative commitment under an extension's term is neither summed nor dates it.
TEST_F(Con2020Test, ACancellationTakesOnlyTheCommitmentsOfItsOwnTerm) {
    Contrato(1, "C1", {{"NUMANU", "3"}, {"DTANULA", QDate(2020, 3, 20)}});
    Insere("CONTRATOSADITAMENTO", {{"DB", 1},
                                   {"PK_CONTRATOSADITAMENTO", 1},
                                   {"CONTRATO", "C1"},
                                   {"TERMO", "00000/00"},
                                   {"TIPOHIST", ""},
                                   {"DTLAN", QDate(2020, 3, 5)},
                                   {"DATAABERTURA", QDate(2020, 3, 5)}},
           {}, {{"VALOR", "-300"}});
    Empenho(1, 46, "39", "-1500", {{"CONTRATO", "C1"}, {"TERMO", "00000/00"}, {"DATAE", QDate(2020, 3, 21)}});
    Empenho(2, 47, "39", "-200", {{"CONTRATO", "C1"}, {"TERMO", "00001/20"}, {"DATAE", QDate(2020, 3, 25)}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"CON"}));
    const QStringList l = Linhas("CON0320.txt");
    ASSERT_EQ(l.size(), 3) << l.join(u'\n').toStdString();
    // the term's -1500 of 21/03, not the extension's -200 of 25/03; 10000 - 300
    EXPECT_EQ(l[1], Reg({"23", Chave(), "0003", "20032020", "21032020", "0000001500,00", "0000009700,00",
                         Brancos(856), "000002"}));
}

// The cancellations are those of the run's entities' contracts: another entity's cancellation is not
// written under a contract of the run, even one of the same court organ, unit, number and year.
TEST_F(Con2020Test, AnotherEntitysCancellationIsNotWrittenUnderAContractOfTheSameKey) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'FUNDO MUNICIPAL', 1, 5)");
    Contrato(1, "C1");
    Contrato(2, "C2", {{"EMPRESA", 2}, {"NUMANU", "3"}, {"DTANULA", QDate(2020, 3, 20)}});
    Insere("CONTRATOSADITAMENTO", {{"DB", 1},
                                   {"PK_CONTRATOSADITAMENTO", 1},
                                   {"CONTRATO", "C2"},
                                   {"TERMO", "00000/00"},
                                   {"TIPOHIST", ""},
                                   {"DTLAN", QDate(2020, 3, 5)},
                                   {"DATAABERTURA", QDate(2020, 3, 5)}},
           {}, {{"VALOR", "-300"}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"CON"}));
    const QStringList l = Linhas("CON0320.txt");
    ASSERT_EQ(l.size(), 2) << l.join(u'\n').toStdString();
    EXPECT_TRUE(l[0].startsWith("10" + Chave())) << l[0].left(40).toStdString();
    EXPECT_EQ(l[1], Trailer(931, 2));
}

// A dispensation's record "10" carries its justification and the reason for its choice (fields 19 and
// 20), a contract of another modality leaves both blank; a foreign creditor, flagged in small letters,
// is of type 3 with its foreign document in the CPFCNPJ field.
TEST_F(Con2020Test, ADispensationTellsItsJustificationAndAForeignCreditorIsOfType3) {
    Insere("DESFOR", {{"DB", 1}, {"PK_DESFOR", 2}, {"CODIF", 2}, {"NOME", "EXTERIOR LTDA"}, {"INSMF", "11111111000111"},
                      {"ESTRANGEIRO", "s"}, {"ESTRANGEIRO_DOC", "987654"}, {"CODTIP", "02"}});
    const QVariantMap motivos{{"JUSTIFICATIVA", "EMERGENCIA NA SAUDE"}, {"RAZAOESCOLHA", "UNICO FORNECEDOR"}};
    QVariantMap dispensa = motivos;
    dispensa.insert(QStringLiteral("MODALI"), QStringLiteral("DISPENSA"));
    dispensa.insert(QStringLiteral("INCISO"), QStringLiteral("4"));
    dispensa.insert(QStringLiteral("CODIF"), 2);
    QVariantMap tomada = motivos;
    tomada.insert(QStringLiteral("CONTRATONUM"), QStringLiteral("13"));
    Contrato(1, "C1", dispensa);
    Contrato(2, "C2", tomada);
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"CON"}));
    const QStringList l = Linhas("CON0320.txt");
    ASSERT_EQ(l.size(), 3) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[0].mid(31, 14), "00000000987654");
    // creditor, type 3, modality 10, basis 04, justification and reason
    EXPECT_EQ(l[0].mid(346, 50 + 1 + 2 + 2 + 250 + 245),
              S("EXTERIOR LTDA", 50) + "3" "10" "04" + S("EMERGENCIA NA SAUDE", 250) + S("UNICO FORNECEDOR", 245));
    // the national creditor of type 1 (CODTIP 02), TOMADA 05, basis 0, neither text
    EXPECT_EQ(l[1].mid(346, 50 + 1 + 2 + 2 + 250 + 245),
              S("FORNECEDOR A", 50) + "1" "05" "00" + Brancos(250 + 245));
}

// The new value of a value change sums the addenda up to its term that were opened by its own opening
// date: an addendum of an earlier term opened after it, in April, is not counted in March.
TEST_F(Con2020Test, TheNewValueLeavesOutAnEarlierTermOpenedLater) {
    Contrato(1, "C1");
    const struct {
        int pk;
        const char *termo, *valor;
        QDate data;
    } aditamentos[] = {{1, "00001/20", "500", QDate(2020, 4, 2)}, {2, "00002/20", "2500", QDate(2020, 3, 12)}};
    for (const auto &a : aditamentos)
        Insere("CONTRATOSADITAMENTO", {{"DB", 1},
                                       {"PK_CONTRATOSADITAMENTO", a.pk},
                                       {"CONTRATO", "C1"},
                                       {"TERMO", a.termo},
                                       {"TIPOHIST", QStringLiteral("Acréscimo de valor")},
                                       {"DTLAN", a.data},
                                       {"DATAABERTURA", a.data}},
               {}, {{"VALOR", a.valor}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"CON"}));
    const QStringList l = Linhas("CON0320.txt");
    ASSERT_EQ(l.size(), 3) << l.join(u'\n').toStdString();
    // 10000 + 2500
    EXPECT_EQ(l[1], Reg({"22", Chave(), "0002", "12032020", "0000002500,00", "0000000000,00",
                         "0000012500,00", Brancos(851), "000002"}));
}

// An extension is an addendum whose history holds the extension's word anywhere, in any letter case, not
// only at its start.
TEST_F(Con2020Test, AnExtensionIsKnownByItsWordAnywhereInItsHistory) {
    Contrato(1, "C1");
    Insere("CONTRATOSADITAMENTO", {{"DB", 1},
                                   {"PK_CONTRATOSADITAMENTO", 1},
                                   {"CONTRATO", "C1"},
                                   {"TERMO", "00001/20"},
                                   {"TIPOHIST", QStringLiteral("Segunda prorrogação de prazo")},
                                   {"DTLAN", QDate(2020, 3, 10)},
                                   {"DATAABERTURA", QDate(2020, 3, 10)},
                                   {"DATAENCERRAMENTO", QDate(2021, 1, 30)}},
           {}, {{"VALOR", "0"}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"CON"}));
    const QStringList l = Linhas("CON0320.txt");
    ASSERT_EQ(l.size(), 3) << l.join(u'\n').toStdString();
    // 31/12/2020 to 30/01/2021: 30 days
    EXPECT_EQ(l[1], Reg({"21", Chave(), "0001", "10032020", "0030", Brancos(886), "000002"}));
    EXPECT_EQ(l[2], Trailer(931, 3));
}

// Which addenda are extensions and value changes: one of the cancellation term is neither, whatever its
// history says; an extension whose history mentions an increase further on is an extension alone, a
// value change's history beginning with the increase or the decrease.
TEST_F(Con2020Test, TheCancellationTermIsNeitherExtensionNorValueChangeAndAValueChangeBeginsWithIt) {
    Contrato(1, "C1");
    const struct {
        int pk;
        const char *termo, *hist, *valor;
        int dia;
        QVariant fim;
    } aditamentos[] = {
        {1, "00000/00", "Prorrogação de prazo", "0", 10, QDate(2021, 1, 30)},
        {2, "00000/00", "Acréscimo de valor", "500", 11, QVariant()},
        {3, "00001/20", "Prorrogação e acréscimo", "700", 12, QDate(2021, 1, 5)},
    };
    for (const auto &a : aditamentos)
        Insere("CONTRATOSADITAMENTO", {{"DB", 1},
                                       {"PK_CONTRATOSADITAMENTO", a.pk},
                                       {"CONTRATO", "C1"},
                                       {"TERMO", a.termo},
                                       {"TIPOHIST", QString::fromUtf8(a.hist)},
                                       {"DTLAN", QDate(2020, 3, a.dia)},
                                       {"DATAABERTURA", QDate(2020, 3, a.dia)},
                                       {"DATAENCERRAMENTO", a.fim}},
               {}, {{"VALOR", a.valor}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"CON"}));
    const QStringList l = Linhas("CON0320.txt");
    ASSERT_EQ(l.size(), 3) << l.join(u'\n').toStdString();
    // 31/12/2020 to 05/01/2021: 5 days
    EXPECT_EQ(l[1], Reg({"21", Chave(), "0001", "12032020", "0005", Brancos(886), "000002"}));
}

// A work's record tells the contract's own description of its subject only when the subject is "99".
TEST_F(Con2020Test, AWorkRecordTellsTheSubjectsDescriptionOnlyForSubject99) {
    Contrato(1, "C1", {{"TIPOCOOBRA", "99"}, {"OBJETI", "REFORMA DA ESCOLA"}});
    Contrato(2, "C2", {{"CONTRATONUM", "13"}, {"TIPOCOOBRA", "01"}, {"OBJETI", "AMPLIACAO DA CRECHE"}});
    Obra(7, 45, "01003");
    for (const char *c : {"C1", "C2"})
        Insere("CONTRATOS_OBRA", {{"DB", 1}, {"CONTRATO", c}, {"CODOBRA", 7}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"CON"}));
    const QStringList l = Linhas("CON0320.txt");
    ASSERT_EQ(l.size(), 5) << l.join(u'\n').toStdString();
    const QString c2 = QStringLiteral("01" "03" "00000000000000000013" "2020" "1");
    EXPECT_EQ(l[1], Reg({"11", Chave(), "99", "0045", "2020", QStringLiteral("REFORMA DA ESCOLA").leftJustified(200),
                         Brancos(692), "000002"}));
    EXPECT_EQ(l[3], Reg({"11", c2, "01", "0045", "2020", Brancos(200), Brancos(692), "000004"}));
}

// A cancellation belongs to the month of its opening date, else (none stored) of its entry date; the
// contract value sums the addenda dated up to its own date (the opening, else the entry), and the
// cancelled commitments of its term are taken whatever their date, the latest of them giving the date.
TEST_F(Con2020Test, ACancellationIsDatedByItsOpeningElseItsEntry) {
    Contrato(1, "C1", {{"NUMANU", "3"}, {"DTANULA", QDate(2020, 3, 20)}});
    const struct {
        int pk;
        QVariant abertura;
        QDate lancamento;
        const char *valor;
    } cancelamentos[] = {
        {1, QVariant(), QDate(2020, 3, 5), "-300"},                 // no opening: the entry, in March
        {2, QDate(2020, 2, 28), QDate(2020, 3, 10), "-200"},        // opened in February: not March's
        {3, QDate(2020, 4, 1), QDate(2020, 3, 31), "-1000"},        // opened in April: not March's
        {4, QDate(2020, 3, 31), QDate(2020, 4, 2), "-50"},          // opened on March's last day
    };
    for (const auto &c : cancelamentos)
        Insere("CONTRATOSADITAMENTO", {{"DB", 1},
                                       {"PK_CONTRATOSADITAMENTO", c.pk},
                                       {"CONTRATO", "C1"},
                                       {"TERMO", "00000/00"},
                                       {"TIPOHIST", ""},
                                       {"DTLAN", c.lancamento},
                                       {"DATAABERTURA", c.abertura}},
               {}, {{"VALOR", c.valor}});
    Empenho(1, 46, "39", "-1500", {{"CONTRATO", "C1"}, {"TERMO", "00000/00"}, {"DATAE", QDate(2020, 3, 21)}});
    Empenho(2, 47, "39", "-100", {{"CONTRATO", "C1"}, {"TERMO", "00000/00"}, {"DATAE", QDate(2019, 12, 30)}});
    Empenho(3, 48, "39", "700", {{"CONTRATO", "C1"}, {"TERMO", "00000/00"}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"CON"}));
    const QStringList l = Linhas("CON0320.txt");
    ASSERT_EQ(l.size(), 4) << l.join(u'\n').toStdString();
    EXPECT_TRUE(l[0].startsWith("10" + Chave())) << l[0].left(40).toStdString();
    // 10000 - 300 - 200 (dated 28/02, before 05/03); the commitments' -1500 and -100, the latest 21/03/2020
    EXPECT_EQ(l[1], Reg({"23", Chave(), "0003", "20032020", "21032020", "0000001600,00", "0000009500,00",
                         Brancos(856), "000002"}));
    // up to 31/03: 10000 - 300 - 200 - 50, the one opened on 01/04 left out
    EXPECT_EQ(l[2], Reg({"23", Chave(), "0003", "20032020", "21032020", "0000001600,00", "0000009450,00",
                         Brancos(856), "000003"}));
    EXPECT_EQ(l[3], Trailer(931, 4));
}

// A contract of an earlier month comes in by a commitment of the month or an addendum opened in it,
// its works only by the commitment; the same month of the year before and the last day of February do
// not count for March.
TEST_F(Con2020Test, AnEarlierContractComesInByTheMonthsCommitmentOrAddendum) {
    Obra(7, 45, "01003");
    const struct {
        const char *codigo, *numero;
        QDate inicio;
    } contratos[] = {{"C1", "12", QDate(2020, 2, 10)}, {"C2", "13", QDate(2020, 2, 10)},
                     {"C3", "14", QDate(2019, 3, 2)}, {"C4", "15", QDate(2020, 2, 29)}};
    int pk = 0;
    for (const auto &c : contratos) {
        Contrato(++pk, c.codigo, {{"CONTRATONUM", c.numero}, {"VIGENI", c.inicio}});
        Insere("CONTRATOS_OBRA", {{"DB", 1}, {"CONTRATO", c.codigo}, {"CODOBRA", 7}});
    }
    Empenho(1, 45, "39", "100", {{"CONTRATO", "C1"}});
    Empenho(2, 46, "39", "100", {{"CONTRATO", "C3"}, {"DATAE", QDate(2019, 3, 10)}});
    Empenho(3, 47, "39", "100", {{"CONTRATO", "C4"}, {"DATAE", QDate(2020, 4, 1)}});
    auto prorrogacao = [&](int pkAditamento, const char *contrato, const QDate &data) {
        Insere("CONTRATOSADITAMENTO", {{"DB", 1},
                                       {"PK_CONTRATOSADITAMENTO", pkAditamento},
                                       {"CONTRATO", contrato},
                                       {"TERMO", "00001/20"},
                                       {"TIPOHIST", "Prorrogação"},
                                       {"DTLAN", data},
                                       {"DATAABERTURA", data},
                                       {"DATAENCERRAMENTO", QDate(2021, 1, 5)}},
               {}, {{"VALOR", "0"}});
    };
    prorrogacao(1, "C2", QDate(2020, 3, 31));
    prorrogacao(2, "C4", QDate(2020, 2, 29));
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"CON"}));
    const QStringList l = Linhas("CON0320.txt");
    ASSERT_EQ(l.size(), 5) << l.join(u'\n').toStdString();
    const QString c2 = QStringLiteral("01" "03" "00000000000000000013" "2020" "1");
    EXPECT_TRUE(l[0].startsWith("10" + Chave())) << l[0].left(40).toStdString();
    EXPECT_EQ(l[1], Reg({"11", Chave(), "01", "0045", "2020", Brancos(200), Brancos(692), "000002"}));
    EXPECT_TRUE(l[2].startsWith("10" + c2)) << l[2].left(40).toStdString();
    // 31/12/2020 to 05/01/2021: 5 days
    EXPECT_EQ(l[3], Reg({"21", c2, "0001", "31032020", "0005", Brancos(886), "000004"}));
    EXPECT_EQ(l[4], Trailer(931, 5));
}

// The works of a contract are written for the contracts of type "01" alone: a contract of another type
// keeps its record "10" but not its work.
TEST_F(Con2020Test, OnlyAContractOfType01WritesItsWork) {
    Contrato(1, "C1");
    Contrato(2, "C2", {{"CONTRATONUM", "13"}, {"TIPOCO", "02"}});
    Obra(7, 45, "01003");
    Insere("CONTRATOS_OBRA", {{"DB", 1}, {"CONTRATO", "C1"}, {"CODOBRA", 7}});
    Insere("CONTRATOS_OBRA", {{"DB", 1}, {"CONTRATO", "C2"}, {"CODOBRA", 7}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"CON"}));
    const QStringList l = Linhas("CON0320.txt");
    ASSERT_EQ(l.size(), 4) << l.join(u'\n').toStdString();
    const QString c2 = QStringLiteral("01" "03" "00000000000000000013" "2020" "1");
    EXPECT_TRUE(l[0].startsWith("10" + Chave())) << l[0].toStdString();
    EXPECT_TRUE(l[1].startsWith("11" + Chave() + "01" "0045")) << l[1].toStdString();
    EXPECT_TRUE(l[2].startsWith("10" + c2)) << l[2].toStdString();
    EXPECT_EQ(l[3], Trailer(931, 4));
}

// A contract without the court code of its unit is logged (M.CON.0001) and its details are looked for
// under the unit "00": its work, which lacks the code too, is not written under it; a contract with its
// unit keeps its work.
TEST_F(Con2020Test, AContractWithoutUnitWritesNoDetailRecords) {
    Contrato(1, "C1", {{"CODLOCO", QVariant()}});
    Contrato(2, "C2", {{"CONTRATONUM", "13"}});
    Obra(7, 45, "01003");
    Insere("CONTRATOS_OBRA", {{"DB", 1}, {"CONTRATO", "C1"}, {"CODOBRA", 7}});
    Insere("CONTRATOS_OBRA", {{"DB", 1}, {"CONTRATO", "C2"}, {"CODOBRA", 7}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"CON"}));
    const QStringList l = Linhas("CON0320.txt");
    ASSERT_EQ(l.size(), 4) << l.join(u'\n').toStdString();
    const QString c2 = QStringLiteral("01" "03" "00000000000000000013" "2020" "1");
    EXPECT_TRUE(l[0].startsWith("10" + Chave("00"))) << l[0].toStdString();
    EXPECT_TRUE(l[1].startsWith("10" + c2)) << l[1].toStdString();
    EXPECT_TRUE(l[2].startsWith("11" + c2 + "01" "0045")) << l[2].toStdString();
    EXPECT_EQ(l[3], Trailer(931, 4));
    EXPECT_EQ(Codigos(*g), QStringList({"M.CON.0001"}));
}

// EOC and CON take a contract whose legal basis is stored and applies; one without a stored basis is
// left out as one reading "outro não aplicável" in any case, with or without accents.
TEST_F(Con2020Test, EocAndConLeaveOutAContractWithoutAnApplicableLegalBasis) {
    const struct {
        QVariant fundamento;
        bool tomado;
    } casos[] = {{QStringLiteral("LEI 8.666/93, ART. 23"), true},
                 {QVariant(), false},
                 {QStringLiteral("Outro não aplicável"), false},
                 {QStringLiteral("OUTRO NAO APLICAVEL"), false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.fundamento.toString().toStdString());
        Exec("DELETE FROM CONTRATOS");
        Exec("DELETE FROM DESPES");
        Contrato(1, "C1", {{"FUNDLEGAL", c.fundamento}});
        Empenho(1, 45, "39", "1500", {{"CONTRATO", "C1"}});
        auto g = Novo2020();
        ASSERT_TRUE(GeraMensal(*g, {"EOC", "CON"}));
        // a commitment's "10" and its contract's "12", then the trailer; the contract's "10" and trailer
        EXPECT_EQ(Linhas("EOC0320.txt").size(), c.tomado ? 3 : 1);
        EXPECT_EQ(Linhas("CON0320.txt").size(), c.tomado ? 2 : 1);
        EXPECT_EQ(Linhas("CON0320.txt").value(0).startsWith(QStringLiteral("10") + Chave()), c.tomado);
    }
}

// A contract's creditor is found by its code alone, whichever client database wrote its row: the
// creditor that database 2 registered still gives the contract its record, with the creditor's name.
TEST_F(Con2020Test, AContractFindsItsCreditorWhicheverDatabaseWroteItsRow) {
    Exec("UPDATE DESFOR SET DB = 2 WHERE CODIF = 1");
    Contrato(1, "C1");
    Empenho(1, 45, "39", "1500", {{"CONTRATO", "C1"}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"CON"}));
    const QStringList l = Linhas("CON0320.txt");
    ASSERT_EQ(l.size(), 2) << l.join(u'\n').toStdString();
    EXPECT_TRUE(l[0].startsWith(QStringLiteral("10") + Chave())) << l[0].toStdString();
    EXPECT_TRUE(l[0].contains(QStringLiteral("FORNECEDOR A"))) << l[0].toStdString();
}

TEST_F(Con2020Test, BlankObjectAndMissingYear) {
    Contrato(1, "C1", {{"OBJETO", "  "}});
    Contrato(2, "C2", {{"ANO", QVariant()}, {"CONTRATONUM", "13"}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"CON"}));
    // the contract without a year gets its row and no record
    EXPECT_EQ(Linhas("CON0320.txt").size(), 2);
    EXPECT_EQ(Codigos(*g), QStringList({"M.CON.0002", "M.CON.0003", "M.CON.0008"}));
    const QStringList log = Log(*g);
    EXPECT_EQ(log.value(2).section(u'|', 4),
              "Ano não informado para o Contrato 13. O registro não será gerado no TXT até ser corrigido.");
}

// A contract without year is checked as any other before it is left out: a blank object and a blank
// subject are logged, then the year, and no record of it is written.
TEST_F(Con2020Test, AContractWithoutYearIsCheckedBeforeItIsLeftOut) {
    Contrato(1, "C1", {{"ANO", QVariant()}, {"OBJETO", " "}, {"ASSUNTO", QVariant()}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"CON"}));
    EXPECT_EQ(Linhas("CON0320.txt"), QStringList({Trailer(931, 1)}));
    EXPECT_EQ(Codigos(*g), QStringList({"M.CON.0002", "M.CON.0003", "M.CON.0007", "M.CON.0008"}));
}

// The process checks by the contract's modality: a direct procurement (10, 11) is checked for its legal
// basis and not for its process number, any other modality for its process number and not for its
// legal basis; the administrative process of every contract.
TEST_F(Con2020Test, ADirectContractIsCheckedForItsLegalBasisAnyOtherForItsProcessNumber) {
    const struct {
        const char *modali;
        QVariant proclic, nproli, inciso;
        QStringList codigos;
    } casos[] = {
        // a dispensation without process numbers: its process number is blank, its administrative one too
        {"DISPENSA", QVariant(), QVariant(), "4", {"M.CON.0006"}},
        // a blank procurement process read as it stands
        {"TOMADA DE PRECOS", "", QVariant(), QVariant(), {"M.CON.0005", "M.CON.0006"}},
        // a blank inciso of a dispensation
        {"DISPENSA", "000123/20", "4567", "", {"M.CON.0004"}},
        // "OUTRO" is modality 99, not a direct procurement, though it names a dispensation
        {"OUTRO - DISPENSA", "000123/20", "4567", "", {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.modali);
        Exec("DELETE FROM CONTRATOS");
        Contrato(1, "C1", {{"MODALI", c.modali}, {"PROCLIC", c.proclic}, {"NPROLI", c.nproli}, {"INCISO", c.inciso}});
        auto g = Novo2020();
        ASSERT_TRUE(GeraMensal(*g, {"CON"}));
        EXPECT_EQ(Linhas("CON0320.txt").size(), 2);
        EXPECT_EQ(Codigos(*g), c.codigos);
    }
}

// Without an inciso of its own, a direct contract takes the one its procurement record names, the
// numeral read whole and in any letter case: IX and XV are not listed (not I or X), "inciso I da Lei"
// does not end in "inciso I".
TEST_F(Con2020Test, ADirectContractReadsItsProceduresIncisoByTheWholeNumeral) {
    const struct {
        const char *licit, *artigo, *codigo;
    } casos[] = {{"Dispensa", "Art. 24, inciso IX", "00"},
                 {"DISPENSA", "ART. 24, INCISO XV", "00"},
                 {"dispensa", "art. 24, inciso xxvii", "27"},
                 {"Inexigibilidade", "Art. 25, inciso I da Lei 8.666", "00"},
                 {"INEXIGIBILIDADE", "art. 25, inciso ii", "72"},
                 {"Inexigibilidade", "Art. 25, caput", "79"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.artigo);
        Exec("DELETE FROM CONTRATOS");
        Exec("DELETE FROM CADLICITACAO");
        Exec("DELETE FROM CADLIC");
        Insere("CADLIC", {{"DB", 1}, {"PK_CADLIC", 1}, {"NUMLIC", 9}, {"LICIT", QLatin1String(c.licit)},
                          {"ARTIGO_INCISO", QLatin1String(c.artigo)}});
        Insere("CADLICITACAO", {{"DB", 1}, {"PK_CADLICITACAO", 1}, {"NLICITACAO", 9}, {"NUMLIC", 9}});
        const bool dispensa = QString::fromLatin1(c.licit).toUpper() == u"DISPENSA";
        Contrato(1, "C1", {{"MODALI", dispensa ? "DISPENSA" : "INEXIGIBILIDADE"}, {"NUMLIC", 9}});
        auto g = Novo2020();
        ASSERT_TRUE(GeraMensal(*g, {"CON"}));
        const QString r = Linhas("CON0320.txt").value(0);
        ASSERT_TRUE(r.startsWith(u"10")) << r.toStdString();
        EXPECT_EQ(r.mid(397, 4), (dispensa ? QStringLiteral("10") : QStringLiteral("11")) + QLatin1String(c.codigo));
    }
}

TEST_F(Con2020Test, ADispensationTakesTheAdministrativeProcessWithoutItsYear) {
    Contrato(1, "C1", {{"MODALI", "DISPENSA"}, {"PROCLIC", QVariant()}, {"NPROLI", "0152019"},
                       {"INCISO", "4"}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"CON"}));
    const QString r = Linhas("CON0320.txt").value(0);
    EXPECT_EQ(r.mid(397, 4), "1004");
    // NPROLI 0152019: 015 without the year 2019, the contract's year
    EXPECT_EQ(r.mid(896, 12), "00000015" "2020");
}

// The first of the years 2019, 2018, 2017 and 2016 a process number holds comes out wherever it stands;
// 2020 stays.
TEST_F(Con2020Test, AProcessNumberLosesTheFirstOfTheEarlierYearsItHoldsWhereverItStands) {
    const struct {
        const char *nproli, *esperado;
    } casos[] = {{"0152019", "00000015"}, {"2019001", "00000001"}, {"122020", "00122020"},
                 {"12016", "00000001"},   {"20182017", "00002017"}, {"3", "00000003"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nproli);
        Exec("DELETE FROM CONTRATOS");
        Contrato(1, "C1", {{"MODALI", "DISPENSA"}, {"PROCLIC", QVariant()}, {"NPROLI", QLatin1String(c.nproli)},
                           {"INCISO", "4"}});
        auto g = Novo2020();
        ASSERT_TRUE(GeraMensal(*g, {"CON"}));
        EXPECT_EQ(Linhas("CON0320.txt").value(0).mid(896, 12), QLatin1String(c.esperado) + "2020");
    }
}

// A contract of modality "99" without a procurement process takes its number from the administrative
// process when there is one (the year text removed, the contract's year beside it); without one the zero
// stays, and so does its year.
TEST_F(Con2020Test, AnOtherModalityTakesTheAdministrativeProcessOnlyWhenThereIsOne) {
    const struct {
        QVariant nproli;
        const char *esperado;
    } casos[] = {{QStringLiteral("0152019"), "00000015" "2020"}, {QVariant(), "00000000" "0000"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.esperado);
        Exec("DELETE FROM CONTRATOS");
        Contrato(1, "C1", {{"MODALI", "OUTRO"}, {"PROCLIC", QVariant()}, {"NPROLI", c.nproli}});
        auto g = Novo2020();
        ASSERT_TRUE(GeraMensal(*g, {"CON"}));
        const QString r = Linhas("CON0320.txt").value(0);
        EXPECT_EQ(r.mid(397, 2), "99");
        EXPECT_EQ(r.mid(896, 12), QLatin1String(c.esperado));
    }
}

// A contract without its own publication date is dated by the earliest of its publications.
TEST_F(Con2020Test, AContractWithoutPublicationDateTakesItsEarliestPublication) {
    Contrato(1, "C1", {{"DTPUBL", QVariant()}});
    for (const int dia : {20, 5})
        Insere("CONTRATOS_PUBLICACOES", {{"DB", 1}, {"FK_CONTRATOS", 1}, {"CONTRATO", "C1"},
                                         {"DTPUB", QDate(2020, 3, dia)}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"CON"}));
    // signed on 02/03, published on 05/03
    EXPECT_EQ(Linhas("CON0320.txt").value(0).mid(45, 16), "02032020" "05032020");
}

// A contract without its number is numbered by the first four characters of its code, in every record.
TEST_F(Con2020Test, AContractWithoutNumberIsNumberedByTheFirstFourCharactersOfItsCode) {
    Contrato(1, "12345", {{"CONTRATONUM", QVariant()}});
    Insere("CONTRATOSADITAMENTO", {{"DB", 1},
                                   {"PK_CONTRATOSADITAMENTO", 1},
                                   {"CONTRATO", "12345"},
                                   {"TERMO", "00001/20"},
                                   {"TIPOHIST", "Prorrogação de prazo"},
                                   {"DTLAN", QDate(2020, 3, 10)},
                                   {"DATAABERTURA", QDate(2020, 3, 10)},
                                   {"DATAENCERRAMENTO", QDate(2021, 1, 30)}},
           {}, {{"VALOR", "0"}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"CON"}));
    const QStringList l = Linhas("CON0320.txt");
    ASSERT_EQ(l.size(), 3) << l.join(u'\n').toStdString();
    const QString chave = QStringLiteral("01" "03" "00000000000000001234" "2020" "1");
    EXPECT_TRUE(l[0].startsWith("10" + chave)) << l[0].left(40).toStdString();
    EXPECT_EQ(l[1], Reg({"21", chave, "0001", "10032020", "0030", Brancos(886), "000002"}));
}

// A contract of another modality whose text names a dispensation, without procurement process, takes
// its process number from its administrative number and the contract's year beside it; without either
// both are 0, and the missing process and administrative numbers are logged.
TEST_F(Con2020Test, AContractNamingADispensationWithoutProcurementProcessTakesItsAdministrativeNumber) {
    const struct {
        QVariant nproli;
        const char *processo;
        QStringList codigos;
    } casos[] = {{QStringLiteral("0152019"), "00000015" "2020", {}},
                 {QVariant(), "00000000" "0000", {"M.CON.0005", "M.CON.0006"}}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.processo);
        Exec("DELETE FROM CONTRATOS");
        Contrato(1, "C1", {{"MODALI", "TOMADA DE PRECOS - DISPENSA"}, {"PROCLIC", QVariant()}, {"NPROLI", c.nproli}});
        auto g = Novo2020();
        ASSERT_TRUE(GeraMensal(*g, {"CON"}));
        const QString r = Linhas("CON0320.txt").value(0);
        EXPECT_EQ(r.mid(397, 2), "05");
        EXPECT_EQ(r.mid(896, 12), QLatin1String(c.processo));
        EXPECT_EQ(Codigos(*g), c.codigos);
    }
}

// Without NPROLI the administrative process is the procurement process (PROCLIC "000123/20", its digits
// alone), and nothing is missing.
TEST_F(Con2020Test, WithoutNproliTheAdministrativeProcessIsTheProcurementProcess) {
    Contrato(1, "C1", {{"NPROLI", QVariant()}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"CON"}));
    EXPECT_EQ(Linhas("CON0320.txt").value(0).mid(896, 32), "00000123" "2020" "00000000000000012320");
    EXPECT_TRUE(Codigos(*g).isEmpty()) << Log(*g).join(u'\n').toStdString();
}

// A contract of an earlier month comes in by a commitment of the month, not by one of an earlier month:
// a contract of February committed in February is not in March's file.
TEST_F(Con2020Test, ACommitmentOfAnEarlierMonthBringsNoContractIn) {
    Contrato(1, "C1", {{"VIGENI", QDate(2020, 2, 10)}});
    Empenho(1, 45, "39", "100", {{"CONTRATO", "C1"}, {"DATAE", QDate(2020, 2, 20)}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"CON"}));
    EXPECT_EQ(Linhas("CON0320.txt"), QStringList({Trailer(931, 1)}));
}

// A commitment counts for a contract only in the contract's own database: a commitment of the month
// kept in another database under the same contract code brings no contract of an earlier month in,
// neither its record "10" nor its work.
TEST_F(Con2020Test, ACommitmentOfAnotherDatabaseBringsNoContractIn) {
    Obra(7, 45, "01003");
    Contrato(1, "C1", {{"VIGENI", QDate(2020, 2, 10)}});
    Insere("CONTRATOS_OBRA", {{"DB", 1}, {"CONTRATO", "C1"}, {"CODOBRA", 7}});
    Empenho(1, 45, "39", "100", {{"DB", 2}, {"CONTRATO", "C1"}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"CON"}));
    EXPECT_EQ(Linhas("CON0320.txt"), QStringList({Trailer(931, 1)}));
}
// A file kept for several databases holds rows of another database under the same contract code: none
// of them is this contract's. Contract 12 (C1) of database 1 is published on 05/03 (database 2 on
// 01/03), gains 2500 on 12/03 and is cancelled by 400 on 20/03, with commitments of -1500 cancelled on
// 21/03; database 2 adds under C1 an earlier gain of 999, an extension of the month and a cancelled
// commitment of -300 of 25/03. Contract 13 (C2), signed in February, has an extension of the month in
// database 2 alone: it is not written.
TEST_F(Con2020Test, RowsOfAnotherDatabaseUnderTheSameContractCodeAreNotItsOwn) {
    Contrato(1, "C1", {{"DTPUBL", QVariant()}});
    Contrato(2, "C2", {{"CONTRATONUM", "13"}, {"VIGENI", QDate(2020, 2, 10)}});
    Obra(7, 45, "01003");
    Insere("CONTRATOS_OBRA", {{"DB", 1}, {"CONTRATO", "C1"}, {"CODOBRA", 7}});
    for (const auto &[db, dia] : {std::pair{1, 5}, std::pair{2, 1}})
        Insere("CONTRATOS_PUBLICACOES", {{"DB", db}, {"FK_CONTRATOS", 1}, {"CONTRATO", "C1"},
                                         {"DTPUB", QDate(2020, 3, dia)}});
    const struct {
        int pk, db;
        const char *contrato, *termo, *hist;
        QDate data;
        const char *valor;
    } aditamentos[] = {
        {1, 1, "C1", "00001/20", "Acréscimo de valor", QDate(2020, 3, 12), "2500"},
        {2, 1, "C1", "00000/00", "", QDate(2020, 3, 20), "-400"},
        {3, 2, "C1", "00001/20", "Acréscimo de valor", QDate(2020, 2, 1), "999"},
        {4, 2, "C1", "00002/20", "Prorrogação de prazo", QDate(2020, 3, 15), "0"},
        {5, 2, "C2", "00001/20", "Prorrogação de prazo", QDate(2020, 3, 16), "0"},
    };
    for (const auto &a : aditamentos)
        Insere("CONTRATOSADITAMENTO", {{"DB", a.db},
                                       {"PK_CONTRATOSADITAMENTO", a.pk},
                                       {"CONTRATO", a.contrato},
                                       {"TERMO", a.termo},
                                       {"TIPOHIST", QString::fromUtf8(a.hist)},
                                       {"DTLAN", a.data},
                                       {"DATAABERTURA", a.data},
                                       {"DATAENCERRAMENTO", QDate(2021, 1, 30)}},
               {}, {{"VALOR", a.valor}});
    Exec("UPDATE CONTRATOS SET NUMANU = '3', DTANULA = '2020-03-20' WHERE CODIGO = 'C1'");
    Empenho(1, 45, "39", "-1500", {{"CONTRATO", "C1"}, {"TERMO", "00000/00"}, {"DATAE", QDate(2020, 3, 21)}});
    Empenho(2, 46, "39", "-300",
            {{"DB", 2}, {"CONTRATO", "C1"}, {"TERMO", "00000/00"}, {"DATAE", QDate(2020, 3, 25)}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"CON"}));
    const QStringList l = Linhas("CON0320.txt");
    ASSERT_EQ(l.size(), 5) << l.join(u'\n').toStdString();
    // signed on 02/03, published on 05/03
    EXPECT_EQ(l[0].left(61), "10" + Chave() + "12345678000190" "02032020" "05032020");
    EXPECT_EQ(l[1], Reg({"11", Chave(), "01", "0045", "2020", Brancos(200), Brancos(692), "000002"}));
    // 10000 + 2500
    EXPECT_EQ(l[2], Reg({"22", Chave(), "0001", "12032020", "0000002500,00", "0000000000,00",
                         "0000012500,00", Brancos(851), "000003"}));
    // the commitments of database 1 alone; 10000 + 2500 - 400
    EXPECT_EQ(l[3], Reg({"23", Chave(), "0003", "20032020", "21032020", "0000001500,00", "0000012100,00",
                         Brancos(856), "000004"}));
    EXPECT_EQ(l[4], Trailer(931, 5));
}

TEST(Contratos2020, ProcessNumberLosesTheFirstOfTheEarlierYearsItHolds) {
    const struct {
        const char *numero, *esperado;
    } casos[] = {{"00152019", "0015"}, {"02019001", "0001"}, {"00122020", "00122020"},
                 {"00012016", "0001"}, {"20182017", "2017"}, {"00000000", "00000000"}};
    const QStringList anos{"2019", "2018", "2017", "2016"};
    for (const auto &c : casos)
        EXPECT_EQ(SemPrimeiroAnoNoProcesso(QLatin1String(c.numero), anos), QLatin1String(c.esperado)) << c.numero;
}

TEST(Contratos2020, ModalityAndLegalBasisOfAContract) {
    const struct {
        const char *modali, *obra, *esperada;
    } modalidades[] = {{"Outro", "N", "99"},         {"CONVITE", "s", "04"},    {"Tomada de preços", "", "05"},
                       {"CONCORRÊNCIA", "S", "08"},  {"Leilão", "N", "09"},     {"dispensa", "N", "10"},
                       {"INEXIGIBILIDADE", "N", "11"}, {"CONCURSO", "N", "12"}, {"Pregão", "N", "13"},
                       {"DIRETA", "N", ""},
                       // an auction and a trading session only by their words, with or without the tilde
                       {"leilao publico", "N", "09"}, {"PREGAO ELETRONICO", "N", "13"},
                       {"LEIL-O", "N", ""},           {"Pregxo presencial", "N", ""}};
    for (const auto &c : modalidades)
        EXPECT_EQ(ModalidadeContrato2020(QString::fromUtf8(c.modali), QLatin1String(c.obra)),
                  QLatin1String(c.esperada))
            << c.modali;
    const struct {
        const char *modali;
        QVariant inciso;
        const char *licit, *artigo, *esperado;
    } fundamentos[] = {
        {"DISPENSA", QStringLiteral("8"), "", "", "8"},
        {"DISPENSA", QVariant(), "Dispensa", "Art. 24, Inciso IV", "04"},
        {"DISPENSA", QVariant(), "DISPENSA", "art. 24, inciso XVII", "17"},
        {"DISPENSA", QVariant(), "DISPENSA", "art. 24, inciso XVI", "16"},
        {"INEXIGIBILIDADE", QVariant(), "Inexigibilidade", "art. 25, inciso II", "72"},
        {"INEXIGIBILIDADE", QVariant(), "INEXIGIBILIDADE", "art. 25, CAPUT", "79"},
        {"TOMADA", QStringLiteral("3"), "TOMADA", "", "0"},
    };
    for (const auto &c : fundamentos)
        EXPECT_EQ(FundamentoContrato2020(QLatin1String(c.modali), c.inciso, QLatin1String(c.licit),
                                         QLatin1String(c.artigo)),
                  QLatin1String(c.esperado))
            << c.artigo;
}

} // namespace
