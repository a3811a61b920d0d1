// Boundary cases of the 2023 monthly files on small fixtures, each expectation worked out from the
// file's layout: the signs of the cash book's lines, a line's missing side and the widths of the balances
// in CTB, the checks and the cut fields of a work in COB, a work whose unit is not registered in EOC, the
// numbering and the contract links of ANL, the cancellations of RSP, and in LNC the totals of an entry
// kept apart by their court history but not repeated by the lines' own history codes and the detail of a
// transfer between the accounts of two units.
#include "generation/year2023/Fixture2023.h"

namespace {

class Limites2023Test : public Teste2023Base {
protected:
    // Unit 01002 of the bank-account fixtures (court unit 2).
    void UnidadeDasContas() {
        Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
             "VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2)");
    }
    // The city hall's expense sheet 20 of unit 01001: 0001 / 04.122 / 2001, source 1.00.100; and its
    // creditor 1.
    void FichaDeObras() {
        Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
             "PROJATIV, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, 20, 20, 1, 'N', '01001', '0001', '04', "
             "'122', '2001', '1', '00', '100')");
        Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 1, 1, "
             "'FORNECEDOR A', '12.345.678/0001-90', '02')");
    }
    // The annulment `pkemp` (its number the key) of commitment `pkempa` on `data`, of `valor` (negative).
    void Anulacao(int pkemp, int pkempa, const QDate &data, const char *valor) {
        EmpenhoDeMaterial(pkemp, 20, {{"VADEM", valor}, {"PKEMPA", QString::number(pkempa)}});
        Exec(QStringLiteral("UPDATE DESPES SET TPEM = 'AN', DATAE = '%1' WHERE PKEMP = %2")
                 .arg(data.toString(Qt::ISODate))
                 .arg(pkemp));
    }
    // A journal line of entry `seq` on 5 March 2023 of the city hall.
    int m_pk = 100;
    void Lanca(int seq, const char *balco, const char *debito, const char *credito, const QVariantMap &extra) {
        Insere("CONDIA_TCE",
               {{"DB", 1},
                {"PK_CONDIA_TCE", ++m_pk},
                {"UG", 1},
                {"SEQ_SAGRES", seq},
                {"IE", 0},
                {"DATAE", QDate(2023, 3, 5)},
                {"BALCO", balco}},
               extra, {{"DEBIT", debito}, {"CREDI", credito}});
    }
    // The log rows' codes, in their order.
    QStringList Codigos(TDmArqsBase &g) const {
        QStringList c;
        for (const QString &r : Log(g))
            c << r.section(u'|', 0, 0);
        return c;
    }
};

// ---------------------------------------------------------------- months without movement

// March 2023 of a database without any movement of the month: each monthly file from the bank accounts
// to the contracts is its trailer alone, with its own filler and the sequence 1.
TEST_F(Limites2023Test, AMonthWithoutMovementGivesEachFileItsTrailerAlone) {
    Exec("INSERT INTO VERSAO (DB, NROSCRIPT) VALUES (1, 19000)");
    const struct {
        const char *arquivo;
        int brancos;
    } casos[] = {{"CTB", 88},  {"TRB", 69},  {"TFR", 51},  {"CVC", 254}, {"ECL", 68},  {"REC", 152}, {"ARE", 281},
                 {"AOC", 78},  {"COB", 316}, {"EXT", 82},  {"AEX", 70},  {"EMP", 971}, {"ANL", 341}, {"EOC", 69},
                 {"LQD", 349}, {"ALQ", 234}, {"OPS", 435}, {"AOP", 383}, {"RSP", 149}, {"LNC", 1034},
                 {"CON", 931}};
    QStringList arquivos;
    for (const auto &c : casos)
        arquivos << QLatin1String(c.arquivo);
    auto g = Novo2023();
    ASSERT_TRUE(Gera(*g, arquivos));
    for (const auto &c : casos)
        EXPECT_EQ(Linhas(QLatin1String(c.arquivo) + "0323.txt"), QStringList{Trailer(c.brancos, 1)}) << c.arquivo;
}

// June 2023 of the same database: the nine procurement files that carry no data, and the detail groups,
// debts, fiscal data, pension and actuarial files and the chart without anything of the month, are each
// one line of their own width, "99", the filler and the sequence 1 (ABL0623.txt 1034 characters).
TEST_F(Limites2023Test, JuneWithoutMovementGivesTheProcurementAndComplementaryFilesTheirTrailerAlone) {
    const struct {
        const char *arquivo;
        int brancos;
    } casos[] = {{"DMR", 27},  {"ABL", 1026}, {"RPL", 389}, {"HBL", 921},  {"JGL", 321},
                 {"HML", 321}, {"PRL", 330},  {"ARP", 670}, {"DSI", 1038}, {"DFR", 205},
                 {"DIC", 208}, {"DCL", 82},   {"PAR", 54},  {"AAL", 279},  {"PCT", 177}};
    QStringList arquivos;
    for (const auto &c : casos)
        arquivos << QLatin1String(c.arquivo);
    auto g = Novo2023();
    ASSERT_TRUE(Gera(*g, arquivos, QStringLiteral("06 - JUNHO")));
    for (const auto &c : casos)
        EXPECT_EQ(Saida(QLatin1String(c.arquivo) + "0623.txt"), Arquivo({Trailer(c.brancos, 1)}))
            << c.arquivo;
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// With the accounting movement left out, LNC is its trailer alone though the month has an entry.
TEST_F(Limites2023Test, LncLeavingTheAccountingMovementOutIsItsTrailerAlone) {
    ContaPlano("111110100");
    Lanca(900, "111110100", "10", "0", {});
    auto g = Novo2023();
    ASSERT_TRUE(g->Gera_arquivos("MENSAL", "1", Pasta(), QStringLiteral("03 - MARÇO"), false, true,
                                 QStringList{QStringLiteral("LNC - ARQUIVO")}));
    EXPECT_EQ(Saida("LNC0323.txt"), Arquivo({Trailer(1034, 1)}));
    ASSERT_TRUE(Gera(*Novo2023(), {"LNC"}));
    EXPECT_EQ(Linhas("LNC0323.txt").size(), 3);
}

// ---------------------------------------------------------------- TRB

// Two origins of one court account that differ in their check digit alone (1 and 2), each with a
// transfer to account 999: each origin's record "10" is followed by its own destination alone, so that
// every transfer is written once (looked up without the digit, each origin would list both).
TEST_F(Limites2023Test, TrbOriginsDifferingInTheirCheckDigitAloneListTheirOwnDestinations) {
    UnidadeDasContas();
    ContaBancaria(10, "10", 2023);
    DetalheContaBancaria(101, 10, "10", 1, "12345");
    DetalheContaBancaria(106, 10, "10", 6, "12345", {{"DVCONTA_TCE", "2"}});
    ContaBancaria(20, "20", 2023);
    DetalheContaBancaria(201, 20, "20", 1, "999");
    Transferencia(1, QDate(2023, 3, 2), "50",
                  {{"FK_FK_TRANSFERENCIA_CONTADORIG", 101}, {"FK_FK_TRANSFERENCIA_CONTADDEST", 201}});
    Transferencia(2, QDate(2023, 3, 3), "30",
                  {{"FK_FK_TRANSFERENCIA_CONTADORIG", 106}, {"FK_FK_TRANSFERENCIA_CONTADDEST", 201}});
    auto g = Novo2023();
    ASSERT_TRUE(Gera(*g, {"TRB"}));
    auto origem = [](const char *dv) {
        return QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + QLatin1String(dv) + "01" +
               "100000";
    };
    const QString destino = QStringLiteral("02") + "001" + "0012" + "000000000999" + "1" + "01";
    EXPECT_EQ(Linhas("TRB0323.txt"),
              QStringList({Reg({"10", origem("1"), "0000000050,00", Brancos(24), "000001"}),
                           Reg({"11", origem("1"), destino, "0000000050,00", "000002"}),
                           Reg({"10", origem("2"), "0000000030,00", Brancos(24), "000003"}),
                           Reg({"11", origem("2"), destino, "0000000030,00", "000004"}), Trailer(69, 5)}));
}

// ---------------------------------------------------------------- CTB

// March of an account whose check digit is "X": the balance brought on 1 January and February's exit open
// the month with 1000 - 100 = 900; a negative credit of 20 is an exit, a negative debit of 5 an entry, so
// that the entries are 5 + 349.56 and the exits 20; the closing balance 900 + 354.56 - 20 = 1234.56 is 13
// characters in the account's record and in the unit's, 17 in the source's. The unit's balance brought
// from the exercise before is the line of 1 January alone.
TEST_F(Limites2023Test, CtbTellsEntriesAndExitsByTheSignOfEachLineAndWritesEachBalanceInItsWidth) {
    UnidadeDasContas();
    ContaBancaria(10, "10", 2023);
    DetalheContaBancaria(101, 10, "10", 1, "12345", {{"DVCONTA_TCE", "X"}});
    MovimentoBanco(1, 101, QDate(2023, 1, 1), "1000", "0");
    MovimentoBanco(2, 101, QDate(2023, 2, 10), "0", "100");
    MovimentoBanco(3, 101, QDate(2023, 3, 5), "-20", "0");
    MovimentoBanco(4, 101, QDate(2023, 3, 6), "0", "-5");
    MovimentoBanco(5, 101, QDate(2023, 3, 7), "349.56", "0");
    auto g = Novo2023();
    ASSERT_TRUE(Gera(*g, {"CTB"}));
    const QString conta = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "X" + "01";
    const QString zero = QStringLiteral("0000000000,00");
    const QString inicial = QStringLiteral("0000000900,00"), entradas = QStringLiteral("0000000354,56"),
                  saidas = QStringLiteral("0000000020,00"), final_ = QStringLiteral("0000001234,56"),
                  anterior = QStringLiteral("0000001000,00");
    EXPECT_EQ(Linhas("CTB0323.txt"),
              QStringList({Reg({"10", conta, inicial, entradas, saidas, final_, Brancos(10), "000001"}),
                           Reg({"11", conta, "100000", inicial, entradas, saidas, "00000000001234,56", "000002"}),
                           Reg({"90", "01", "02", zero, anterior, zero, zero, final_, zero, Brancos(6), "000003"}),
                           Reg({"91", "01", "02", "100000", zero, anterior, zero, zero, final_, zero, "000004"}),
                           Trailer(88, 5)}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// A closing balance of -1234.56 carries its sign in the first position, in 13 characters and in 17, and
// is told once for the account and once for its source.
TEST_F(Limites2023Test, CtbWritesANegativeBalanceWithItsSignFirstAndTellsIt) {
    UnidadeDasContas();
    ContaBancaria(10, "10", 2023);
    DetalheContaBancaria(101, 10, "10", 1, "12345");
    MovimentoBanco(1, 101, QDate(2023, 3, 9), "0", "1234.56");
    auto g = Novo2023();
    ASSERT_TRUE(Gera(*g, {"CTB"}));
    const QString conta = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01";
    const QString zero = QStringLiteral("0000000000,00");
    const QString saidas = QStringLiteral("0000001234,56"), final_ = QStringLiteral("-000001234,56");
    EXPECT_EQ(Linhas("CTB0323.txt"),
              QStringList({Reg({"10", conta, zero, zero, saidas, final_, Brancos(10), "000001"}),
                           Reg({"11", conta, "100000", zero, zero, saidas, "-0000000001234,56", "000002"}),
                           Reg({"90", "01", "02", zero, zero, zero, zero, final_, zero, Brancos(6), "000003"}),
                           Reg({"91", "01", "02", "100000", zero, zero, zero, zero, final_, zero, "000004"}),
                           Trailer(88, 5)}));
    EXPECT_EQ(Codigos(*g), QStringList({"M.CTB.0006", "M.CTB.0009"}));
}

// A detail closed on 20 March, which moved in February, has no account record in March, and a detail of
// unit 3 of source group 500 that never moved has none either; both still give their unit's balances:
// unit 2 with the closed detail's 50 carried to the next month, under its source too, and unit 3 with
// zeros and no source balance (a group of 500 or above that did not move is left out there).
TEST_F(Limites2023Test, CtbWritesTheUnitsBalancesOfDetailsWithoutAnAccountRecord) {
    UnidadeDasContas();
    ContaBancaria(10, "10", 2023);
    DetalheContaBancaria(101, 10, "10", 1, "12345", {{"DATA_ENCERRA", QDate(2023, 3, 20)}});
    DetalheContaBancaria(102, 10, "10", 2, "777", {{"UNIDADE_TCE", "3"}, {"VINGRUPO", "500"}});
    MovimentoBanco(1, 101, QDate(2023, 2, 10), "50", "0");
    auto g = Novo2023();
    ASSERT_TRUE(Gera(*g, {"CTB"}));
    const QString zero = QStringLiteral("0000000000,00"), cinquenta = QStringLiteral("0000000050,00");
    EXPECT_EQ(Linhas("CTB0323.txt"),
              QStringList({Reg({"90", "01", "02", zero, zero, zero, zero, cinquenta, zero, Brancos(6), "000001"}),
                           Reg({"91", "01", "02", "100000", zero, zero, zero, zero, cinquenta, zero, "000002"}),
                           Reg({"90", "01", "03", zero, zero, zero, zero, zero, zero, Brancos(6), "000003"}),
                           Trailer(88, 4)}));
}

// A cash-book line that carries only one side (the other null) moves its account by that side alone,
// in the entries and exits and in every balance alike: unit 2's detail got 1000 in February with no
// debit and paid 200 in March with no credit (opening 1000, exit 200, closing 800); unit 3's detail of
// source group 500 got 50 in March with no debit, which is a movement of an amount, so its source keeps
// its unit balance too. Reading the missing side as nothing instead of zero would leave the balances
// without these lines while the entries and exits still counted them.
TEST_F(Limites2023Test, CtbReadsTheMissingSideOfACashBookLineAsZero) {
    UnidadeDasContas();
    ContaBancaria(10, "10", 2023);
    DetalheContaBancaria(101, 10, "10", 1, "12345");
    DetalheContaBancaria(102, 10, "10", 2, "777", {{"UNIDADE_TCE", "3"}, {"VINGRUPO", "500"}});
    MovimentoBanco(1, 101, QDate(2023, 2, 10), "1000", "NULL");
    MovimentoBanco(2, 101, QDate(2023, 3, 8), "NULL", "200");
    MovimentoBanco(3, 102, QDate(2023, 3, 9), "50", "NULL");
    auto g = Novo2023();
    ASSERT_TRUE(Gera(*g, {"CTB"}));
    const QString unidade2 = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01";
    const QString unidade3 = QStringLiteral("01") + "03" + "001" + "0012" + "000000000777" + "1" + "01";
    const QString zero = QStringLiteral("0000000000,00"), mil = QStringLiteral("0000001000,00"),
                  duzentos = QStringLiteral("0000000200,00"), oitocentos = QStringLiteral("0000000800,00"),
                  cinquenta = QStringLiteral("0000000050,00");
    EXPECT_EQ(
        Linhas("CTB0323.txt"),
        QStringList({Reg({"10", unidade2, mil, zero, duzentos, oitocentos, Brancos(10), "000001"}),
                     Reg({"11", unidade2, "100000", mil, zero, duzentos, "00000000000800,00", "000002"}),
                     Reg({"10", unidade3, zero, cinquenta, zero, cinquenta, Brancos(10), "000003"}),
                     Reg({"11", unidade3, "100500", zero, cinquenta, zero, "00000000000050,00", "000004"}),
                     Reg({"90", "01", "02", zero, zero, zero, zero, oitocentos, zero, Brancos(6), "000005"}),
                     Reg({"91", "01", "02", "100000", zero, zero, zero, zero, oitocentos, zero, "000006"}),
                     Reg({"90", "01", "03", zero, zero, zero, zero, cinquenta, zero, Brancos(6), "000007"}),
                     Reg({"91", "01", "03", "100500", zero, zero, zero, zero, cinquenta, zero, "000008"}),
                     Trailer(88, 9)}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// ---------------------------------------------------------------- COB

// A work of March (commitment on sheet 20) with every field filled and an inspector, but for its unit of
// measure: the accepted codes pass ("02" among them, though the message does not list it), any other
// two-character start is an invalid code, and an empty or blank unit is only a missing one.
TEST_F(Limites2023Test, CobTellsAMissingUnitOfMeasureApartFromAnInvalidOne) {
    FichaDeObras();
    Exec("INSERT INTO CADFISCAL (DB, CODIGO, NOME, CPF) VALUES (1, 1, 'FISCAL UM', '111.222.333-44')");
    Exec("INSERT INTO CADOBRAFISCAL (DB, NUMOBRA, NUMFISCAL, DTFIM) VALUES (1, 8, 1, '2023-12-31')");
    EmpenhoDeMaterial(1, 20, {{"VADEM", "500"}, {"CODOBRA", "8"}});
    const struct {
        const char *sql;        // the unit of measure, as an SQL literal
        const char *noRegistro; // the record's two characters
        QStringList codigos;
    } casos[] = {
        {"'02 - METRO'", "02", {}},
        {"'54'", "54", {}},
        {"'03 - OUTRA'", "03", {"M.COB.0005"}},
        {"' 1'", "01", {"M.COB.0005"}},
        {"''", "00", {"M.COB.0004"}},
        {"'   '", "00", {"M.COB.0004"}},
        {"NULL", "00", {"M.COB.0004"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.sql);
        Exec("DELETE FROM CADOBRA");
        Exec(QStringLiteral("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO, "
                            "LAT_INICIAL, LONG_INICIAL, UNIDADE, QUANT, LOCALIZACAO, BAIRRO) VALUES (1, 8, 8, "
                            "'2023', 1, '01001', 'PONTE', -16.6869, -49.2643, %1, 120, 'RIO VERDE', 'CENTRO')")
                 .arg(QLatin1String(c.sql)));
        auto g = Novo2023();
        ASSERT_TRUE(Gera(*g, {"COB"}));
        const QStringList l = Linhas("COB0323.txt");
        ASSERT_EQ(l.size(), 2);
        EXPECT_EQ(l[0].mid(130, 2), QLatin1String(c.noRegistro));
        EXPECT_EQ(Codigos(*g), c.codigos);
    }
}

// A work without any inspector and with a description of 120 characters: its record carries the first
// 100 characters of the description, 50 blanks and eleven zeros for the inspector, and the log tells the
// inspector's name and CPF as missing.
TEST_F(Limites2023Test, CobCutsALongDescriptionAndWritesAWorkWithoutInspectorWithBlanksAndZeros) {
    FichaDeObras();
    const QString descricao = QStringLiteral("PONTE ").repeated(20);
    ASSERT_EQ(descricao.size(), 120);
    Insere("CADOBRA", {{"DB", 1},
                       {"SEQUENCIAL", 8},
                       {"NUMERO", 8},
                       {"ANO", "2023"},
                       {"EMPRESA", 1},
                       {"CODLO", "01001"},
                       {"DESCRICAO", descricao},
                       {"UNIDADE", "02 - METRO"},
                       {"QUANT", 120},
                       {"LOCALIZACAO", "RIO VERDE"},
                       {"BAIRRO", "CENTRO"}},
           {}, {{"LAT_INICIAL", "-16.6869"}, {"LONG_INICIAL", "-49.2643"}});
    EmpenhoDeMaterial(1, 20, {{"VADEM", "500"}, {"CODOBRA", "8"}});
    auto g = Novo2023();
    ASSERT_TRUE(Gera(*g, {"COB"}));
    EXPECT_EQ(Linhas("COB0323.txt"),
              QStringList({Reg({"10", "01", "01", "0008", "2023", S(descricao.left(100), 100), "00166869",
                                "00492643", "02", "00120", S("RIO VERDE", 100), S("CENTRO", 20), Brancos(50),
                                Zeros(11), "000001"}),
                           Trailer(316, 2)}));
    EXPECT_EQ(Codigos(*g), QStringList({"M.COB.0009", "M.COB.0010"}));
    EXPECT_EQ(Log(*g, true).value(0),
              QStringLiteral("M.COB.0009|E|COB0323.txt|1|Campo \"Nome do Fiscal da Obra\" não pode ser vazio|"
                             "Entre no Vazadu Zorodi > Menu Cadastros Auxiliares > 15 - Cadastro de Obras e "
                             "informe (CodObra: 8/2023)"));
}

// ---------------------------------------------------------------- EOC

// A commitment of March bound to a work whose unit (09999) is not registered: its record "10" without the
// work's record "11"; the same work in the registered unit 01001 gives its record "11".
TEST_F(Limites2023Test, EocWritesTheCommitmentOfAWorkWithoutRegisteredUnitWithoutTheWork) {
    FichaDeObras();
    EmpenhoDeMaterial(1, 20, {{"VADEM", "500"}, {"CODOBRA", "8"}});
    const QString classificacao = Reg({"0001", "01", "01", "04", "122", "2001", "33903001", "000001"});
    const struct {
        const char *codlo;
        QStringList linhas;
    } casos[] = {
        {"09999", {Reg({"10", classificacao, Brancos(38), "000001"}), Trailer(69, 2)}},
        {"01001",
         {Reg({"10", classificacao, Brancos(38), "000001"}),
          Reg({"11", classificacao, "01", "0008", "2023", "0000000500,00", Brancos(15), "000002"}),
          Trailer(69, 3)}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.codlo);
        Exec("DELETE FROM CADOBRA");
        Exec(QStringLiteral("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO) VALUES "
                            "(1, 8, 8, '2023', 1, '%1', 'PONTE')")
                 .arg(QLatin1String(c.codlo)));
        auto g = Novo2023();
        ASSERT_TRUE(Gera(*g, {"EOC"}));
        EXPECT_EQ(Linhas("EOC0323.txt"), c.linhas);
        EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
    }
}

// ---------------------------------------------------------------- ANL

// The annulments of commitments 1 and 2 (ordinary) and 3 (of type EX) of March: by date, then by their
// own numbers; the number runs while the date, the annulled commitment, its organ and its unit stay the
// same. Commitment 3's annulment is not written.
TEST_F(Limites2023Test, AnlNumbersTheAnnulmentsOfOneCommitmentWithinADayAndLeavesOtherTypesOut) {
    FichaDeObras();
    EmpenhoDeMaterial(1, 20, {{"VADEM", "1000"}});
    EmpenhoDeMaterial(2, 20, {{"VADEM", "500"}});
    EmpenhoDeMaterial(3, 20, {{"VADEM", "300"}});
    Exec("UPDATE DESPES SET TPEM = 'EX' WHERE PKEMP = 3");
    Anulacao(11, 1, QDate(2023, 3, 15), "-100");
    Anulacao(12, 1, QDate(2023, 3, 15), "-50");
    Anulacao(13, 1, QDate(2023, 3, 15), "-25");
    Anulacao(14, 1, QDate(2023, 3, 16), "-10");
    Anulacao(21, 2, QDate(2023, 3, 15), "-5");
    Anulacao(31, 3, QDate(2023, 3, 15), "-7");
    auto g = Novo2023();
    ASSERT_TRUE(Gera(*g, {"ANL"}));
    QStringList anulacoes;
    for (const QString &r : Registros("ANL0323.txt", "10"))
        anulacoes << r.mid(27, 6) + u'/' + r.mid(33, 8) + u'/' + r.mid(41, 3) + u'/' + r.mid(65, 13);
    EXPECT_EQ(anulacoes, QStringList({"000001/15032023/001/0000000100,00", "000001/15032023/002/0000000050,00",
                                      "000001/15032023/003/0000000025,00", "000002/15032023/001/0000000005,00",
                                      "000001/16032023/001/0000000010,00"}));
}

// An annulment of a commitment bound to contract C1 gets the contract's record "13" unless the contract's
// legal basis says OUTRO NÃO APLICÁVEL, in any letter case, with or without its accents; a legal basis
// not stored is no such text.
TEST_F(Limites2023Test, AnlLeavesTheContractOfALegalBasisThatDoesNotApplyOut) {
    FichaDeObras();
    EmpenhoDeMaterial(1, 20, {{"VADEM", "1000"}, {"CONTRATO", "'C1'"}});
    Anulacao(11, 1, QDate(2023, 3, 15), "-100");
    const QString classificacao = Reg({"0001", "01", "01", "04", "122", "2001", "33903001", "000001"});
    const QString contrato = Reg({"13", classificacao, "15032023", "001", "01", N(15, 20), "2023", "1",
                                  "0000000100,00", Brancos(259), "000003"});
    const struct {
        const char *sql;
        bool registro13;
    } casos[] = {
        {"'OUTRO NÃO APLICÁVEL'", false}, {"'outro não aplicável'", false}, {"'Outro Nao Aplicavel (art. 75)'", false},
        {"'LEI 14133'", true},            {"NULL", true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.sql);
        Exec("DELETE FROM CONTRATOS");
        Exec(QStringLiteral("INSERT INTO CONTRATOS (DB, PK_CONTRATOS, CODIGO, CONTRATONUM, ANO, CODLOCO, FUNDLEGAL) "
                            "VALUES (1, 1, 'C1', '15', '2023', '01001', %1)")
                 .arg(QString::fromUtf8(c.sql)));
        auto g = Novo2023();
        ASSERT_TRUE(Gera(*g, {"ANL"}));
        EXPECT_EQ(Registros("ANL0323.txt", "13"), c.registro13 ? QStringList{contrato} : QStringList{});
        EXPECT_EQ(Registros("ANL0323.txt", "10").size(), 1);
    }
}

// ---------------------------------------------------------------- RSP

// Carried-over commitment 77, cancelled twice on 10 March and once on 12 March, and 78, without
// cancellations or payments and without a committed value: the cancellations of a day are numbered from 1
// (1, 2, then 1); 78 is listed with its record "10" alone, its committed value and what was paid zeros, and
// the missing committed value is told on its line.
TEST_F(Limites2023Test, RspNumbersTheCancellationsOfADayAndListsACommitmentWithoutMovement) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, BALCO) "
         "VALUES (1, 30, 30, 1, 'N', '01001', '321110000')");
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 1, 1, 'FORNECEDOR A', "
         "'12345678000190', '02')");
    RestoAPagar(10, 77, QDate(2022, 5, 20));
    CancelamentoResto(11, 10, QDate(2023, 3, 10), "-10");
    CancelamentoResto(12, 10, QDate(2023, 3, 10), "-5");
    CancelamentoResto(13, 10, QDate(2023, 3, 12), "-1");
    RestoAPagar(20, 78, QDate(2022, 6, 1));
    Exec("UPDATE DESPES SET VAORIGINAL = 0 WHERE PKEMP = 20");
    auto g = Novo2023();
    ASSERT_TRUE(Gera(*g, {"RSP"}));
    QStringList registros;
    for (const QString &r : Linhas("RSP0323.txt"))
        registros << (r.startsWith(u"11") ? r.left(2) + u'/' + r.mid(48, 6) + u'/' + r.mid(112, 8) + u'/' +
                                                r.mid(120, 3) + u'/' + r.mid(123, 13)
                                          : r.left(2) + u'/' + r.mid(48, 6));
    EXPECT_EQ(registros, QStringList({"10/000077", "11/000077/10032023/001/0000000010,00",
                                      "11/000077/10032023/002/0000000005,00",
                                      "11/000077/12032023/001/0000000001,00", "10/000078", "99/      "}));
    const QString r78 = Registros("RSP0323.txt", "10").value(1);
    EXPECT_EQ(r78.mid(112, 13) + r78.mid(138, 13), QStringLiteral("0000000000,00") + "0000000000,00");
    EXPECT_EQ(Log(*g), QStringList{"M.RSP.0001|E|RSP0323.txt|5|Valor Original do Empenho de Resto 78 de "
                                   "01/06/2022 não informado"});
}

// ---------------------------------------------------------------- LNC

// Entry 900 of an entity of type 3 (no court type: "00") without court file type ("00": a detail code of
// 150 zeros): two debits on one account under the court histories A and B are two totals, and the two
// history codes of the lines (H1, H2) add no copy of them; the credit comes first.
TEST_F(Limites2023Test, LncKeepsAnAccountsTotalsApartByCourtHistoryAndWritesEachOnce) {
    Exec("UPDATE TABEMPRESA SET TIPO = 3 WHERE EMPRESA = 1");
    ContaPlano("111110100", "F");
    ContaPlano("218810101", "P");
    const QVariantMap h1{{"HISTO", "H1"}, {"HISTOTCE", "A"}, {"DISCRI", "PAGAMENTO"}};
    Lanca(900, "111110100", "10", "0", h1);
    Lanca(900, "111110100", "15", "0", {{"HISTO", "H2"}, {"HISTOTCE", "B"}, {"DISCRI", "PAGAMENTO"}});
    Lanca(900, "218810101", "0", "25", h1);
    auto g = Novo2023();
    ASSERT_TRUE(Gera(*g, {"LNC"}));
    const QStringList l = Linhas("LNC0323.txt");
    ASSERT_EQ(l.size(), 5) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[0], Reg({"10", "00", N(900, 13), "03", "05032023", "1", "05032023", S("PAGAMENTO", 1000),
                         "000001"}));
    auto total = [](const char *balco, const char *isf, const char *natureza, const char *valor) {
        return Reg({"11", "00", N(900, 13), QString::fromLatin1(balco).leftJustified(30, u'0'), isf, natureza,
                    valor, "00", Zeros(150), Brancos(819)});
    };
    EXPECT_EQ(l[1], total("218810101", "2", "C", "0000000000025,00") + "000002");
    QStringList debitos{l[2].chopped(6), l[3].chopped(6)};
    debitos.sort();
    EXPECT_EQ(debitos, QStringList({total("111110100", "1", "D", "0000000000010,00"),
                                    total("111110100", "1", "D", "0000000000015,00")}));
    EXPECT_EQ(l[2].right(6) + l[3].right(6), "000003000004");
    EXPECT_EQ(l[4], Trailer(1034, 5));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// A transfer from account 10 (unit 01002, court unit 2, check digit blank) to account 20 (unit 01001,
// court unit 1, check digit "X", source 1.869.000): each side carries its own account's unit, the source
// is written 100000, and the check digits that are no digits leave the detail code, whose digits before
// them move one place to the right.
TEST_F(Limites2023Test, LncDetailsATransferByEachAccountsUnitAndKeepsOnlyItsDigits) {
    UnidadeDasContas();
    ContaBancaria(10, "10", 2023, {{"DV_CONTA_XML", " "}});
    ContaBancaria(20, "20", 2023,
                  {{"CODLOCC", "01001"},
                   {"FK_TABUNIDADE", 1},
                   {"CONTA_XML", "999"},
                   {"DV_CONTA_XML", "X"},
                   {"FONGRUPO", "1"},
                   {"FONCODIGO", "869"},
                   {"VINGRUPO", "000"}});
    DetalheContaBancaria(101, 10, "10", 1, "12345");
    DetalheContaBancaria(201, 20, "20", 1, "999", {{"BALCO_TCE", "111120200"}, {"UNIDADE_TCE", "1"}});
    Transferencia(1, QDate(2023, 3, 5), "80",
                  {{"CONTAORIGEM", "10"}, {"CONTADORIGEM", 1}, {"CONTADESTINO", "20"}, {"CONTADDESTINO", 1}});
    ContaPlano("111120100");
    ContaPlano("111120200");
    Lanca(555, "111120200", "80", "0", {{"EVTCE", "15"}, {"UO", "1"}, {"CHAVE", "1"}});
    Lanca(555, "111120100", "0", "80", {{"EVTCE", "15"}, {"UO", "1"}, {"CHAVE", "1"}});
    auto g = Novo2023();
    ASSERT_TRUE(Gera(*g, {"LNC"}));
    const QString detalhe = (QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "01" + "100000" +
                             "01" + "001" + "0012" + "000000000999" + "01")
                                .rightJustified(150, u'0');
    auto total = [&](const char *balco, const char *natureza, int seq) {
        return Reg({"11", "01", N(555, 13), QString::fromLatin1(balco).leftJustified(30, u'0'), "1", natureza,
                    "0000000000080,00", "15", detalhe, Brancos(819), N(seq, 6)});
    };
    EXPECT_EQ(Linhas("LNC0323.txt"),
              QStringList({Reg({"10", "01", N(555, 13), "03", "05032023", "1", "05032023", Brancos(1000),
                                "000001"}),
                           total("111120100", "C", 2), total("111120200", "D", 3), Trailer(1034, 4)}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

} // namespace
