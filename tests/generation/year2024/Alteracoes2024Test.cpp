// The 2024 budget-alterations file AOC: a reallocation under a decree of movement 'R' is a plain
// reallocation (type 13 when it adds) and never brings in a new source; the actions and the
// special-credit laws come in the order of their codes, as in 2025.
#include "generation/year2024/Comparacao2024.h"
#include "generation/year2024/Fixture2024.h"

#include "generation/writers/MensalComum.h"

#include <functional>

namespace {

TEST(TipoAlteracao2024, AReallocationUnderAnRDecreeIsAPlainReallocation) {
    TOpcoesAOC de2024;
    de2024.RemanejamentoR = false;
    const struct {
        const char *tipoMov;
        int valor;
        const char *tipo2024, *tipo2025;
    } casos[] = {{"R", 70, "13", "15"}, {"r", 70, "13", "15"},  {"R", -70, "14", "14"}, {"R", 0, "", ""},
                 {"T", 70, "15", "15"}, {"T", -70, "09", "09"}, {"S", 70, "13", "13"},  {"", -5, "14", "14"}};
    for (const auto &c : casos) {
        const Currency v = Currency::FromInt(c.valor);
        EXPECT_EQ(TipoAlteracaoOrcamentaria(Currency::FromInt(1000), "OR", v, 9, c.tipoMov, false, de2024),
                  QLatin1String(c.tipo2024))
            << c.tipoMov << c.valor;
        EXPECT_EQ(TipoAlteracaoOrcamentaria(Currency::FromInt(1000), "OR", v, 9, c.tipoMov, false),
                  QLatin1String(c.tipo2025))
            << c.tipoMov << c.valor;
    }
    // the other kinds keep their types
    EXPECT_EQ(
        TipoAlteracaoOrcamentaria(Currency::FromInt(1000), "OR", Currency::FromInt(5), 3, "R", false, de2024),
        "1");
}

class Alteracoes2024Test : public Teste2024Base {
protected:
    // A budget line of the city hall's unit 01 (program 0001, 04.122, element 339039), source 1 + `fonte`.
    void Linha(int ficha, const QString &projativ, const QString &dotac, const QString &fonte) {
        Exec(QStringLiteral(
                 "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, "
                 "SUBFUNCAO, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONGRUPO, FONCODIGO, "
                 "VINGRUPO, DOTAC, CREDITO) VALUES (1, %1, %1, 1, 'N', '01001', '0001', '04', '122', "
                 ":PA, '3', '3', '90', '39', '1', :FON, '100', %2, 'OR')")
                 .arg(ficha)
                 .arg(dotac),
             {{"PA", projativ}, {"FON", fonte}});
    }
    void Decreto(int decreto, const QString &numero, const QString &data, const QString &tipoMov) {
        Exec(
            "INSERT INTO CADDECRETO (DB, DECRETO, DECRETONUM, DTLAN, LEI, DTLEI, TIPOMOV) VALUES (1, :D, :N, "
            ":DT, '33', '2024-01-20', :M)",
            {{"D", decreto}, {"N", numero}, {"DT", QDate::fromString(data, Qt::ISODate)}, {"M", tipoMov}});
    }
    void Alteracao(int nlanc, int ficha, const QString &data, const QString &valor, int ie, int decreto) {
        Exec(QStringLiteral("INSERT INTO DESALD (DB, NLANC, FICHA, DTLAN, VALOR, IE, DECRETO) VALUES (1, %1, "
                            "%2, :DT, %3, %4, %5)")
                 .arg(nlanc)
                 .arg(ficha)
                 .arg(valor)
                 .arg(ie)
                 .arg(decreto),
             {{"DT", QDate::fromString(data, Qt::ISODate)}});
    }
    // The alteration records: record, action, date, number in the day, type.
    QStringList Resumo(const QString &nome) const {
        QStringList out;
        for (const QString &r : Linhas(nome)) {
            EXPECT_EQ(r.size(), 86) << r.toStdString();
            if (r.startsWith(u"11") || r.startsWith(u"12"))
                out << r.left(2) + u'|' + r.mid(15, 4) + u'|' + r.mid(25, 8) + u'|' + r.mid(33, 3) + u'|' +
                           r.mid(36, 2);
        }
        return out;
    }
    // The records of AOC of 2024 and of 2025 on the same alterations whose type `tipos` holds, each
    // summarised by `resumo`.
    void ConfereEm2024E2025(const QStringList &tipos, const std::function<QString(const QString &)> &resumo,
                            const QStringList &esperado) {
        auto registros = [&](const QString &nome) {
            QStringList out;
            for (const QString &r : Linhas(nome))
                if (tipos.contains(r.left(2)))
                    out << resumo(r);
            return out;
        };
        auto g = Novo2024();
        ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
        EXPECT_EQ(registros("AOC0324.txt"), esperado);
        auto g2025 = Gerador2025(conn.get(), &progresso, QDate(2025, 3, 15));
        ASSERT_TRUE(GeraMensal(*g2025, {"AOC"}));
        EXPECT_EQ(registros("AOC0325.txt"), esperado);
    }
};

TEST_F(Alteracoes2024Test, AnRDecreesReallocationIsTypeThirteenAndBringsInNoSource) {
    // action 2001: source 100 with dotation, source 1500 without; action 2002 the same
    Linha(10, "2001", "1000", "00");
    Linha(11, "2001", "0", "500");
    Linha(12, "2002", "0", "500");
    Linha(13, "2002", "500", "00");
    Decreto(1, "7", "2024-03-05", "S");
    Decreto(2, "8", "2024-03-09", "r");
    Alteracao(1, 11, "2024-03-09", "70", 9, 2);  // adds to the line without dotation
    Alteracao(2, 10, "2024-03-09", "-70", 9, 2); // takes
    Alteracao(3, 12, "2024-03-05", "200", 3, 1); // a credit that brings in source 1500
    auto g = Novo2024();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    EXPECT_EQ(Resumo("AOC0324.txt"),
              QStringList({"11|2001|09032024|001|13", "12|2001|09032024|001|13", "11|2001|09032024|002|14",
                           "12|2001|09032024|002|14", "11|2002|05032024|001|16", "12|2002|05032024|001|16",
                           "11|2002|05032024|001|01", "12|2002|05032024|001|01"}));

    // The 2025 writer on the same alterations: the reallocation adds as type 15, after its source inclusion.
    auto g2025 = Gerador2025(conn.get(), &progresso, QDate(2025, 3, 15));
    ASSERT_TRUE(GeraMensal(*g2025, {"AOC"}));
    EXPECT_EQ(Resumo("AOC0325.txt"),
              QStringList({"11|2001|09032024|001|16", "12|2001|09032024|001|16", "11|2001|09032024|001|15",
                           "12|2001|09032024|001|15", "11|2001|09032024|002|14", "12|2001|09032024|002|14",
                           "11|2002|05032024|001|16", "12|2002|05032024|001|16", "11|2002|05032024|001|01",
                           "12|2002|05032024|001|01"}));
}


TEST_F(Alteracoes2024Test, ACreditUnderADecreeWithoutItsRowCountsInTheBalancesAloneWithoutASourceInclusion) {
    // a credit of 200.00 that would bring in source 1500, under decree 99, which has no row
    Linha(10, "2001", "1000", "00");
    Linha(11, "2001", "0", "500");
    Alteracao(1, 11, "2024-03-09", "200", 3, 99);
    auto g = Novo2024();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    EXPECT_EQ(Resumo("AOC0324.txt"), QStringList());
    QStringList acoes;
    for (const QString &r : Linhas("AOC0324.txt"))
        if (r.startsWith(u"10"))
            acoes << r.mid(19, 26);
    EXPECT_EQ(acoes, QStringList({"0000001000,000000001200,00"}));
}

// A supplementation of 200.00 (kind 3) of a line of no dotation, source 102, whose action and element
// have a line of source 100 with a dotation of 1000.00: the source is brought in by an "11" and a "12" of
// type 16 whose amounts are all zero, then the supplementation has its own "11" (the element's balances,
// 1000.00 before and 1200.00 after) and its "12" (the source's balances, 0.00 and 200.00).
TEST_F(Alteracoes2024Test, ASourceInclusionComesFirstWithZeroAmountsThenTheAlterationsOwnRecords) {
    Linha(10, "2001", "1000", "00");
    Linha(11, "2001", "0", "02");
    Decreto(1, "7", "2024-03-05", "S");
    Alteracao(1, 11, "2024-03-05", "200", 3, 1);
    auto g = Novo2024();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    const QString acao = QStringLiteral("0001") + "01" + "01" + "04" + "122" + "2001";
    const QString alteracao = acao + "339039" + "05032024" + "001";
    const QString zero = QStringLiteral("0000000000,00");
    QStringList acoes;
    for (const QString &r : Linhas("AOC0324.txt"))
        if (r.startsWith(u"10") || r.startsWith(u"11") || r.startsWith(u"12"))
            acoes << r;
    EXPECT_EQ(acoes, QStringList({
                         Reg({"10", acao, "0000001000,00", "0000001200,00", Brancos(35), "000001"}),
                         Reg({"11", alteracao, "16", zero, zero, zero, Brancos(3), "000002"}),
                         Reg({"12", alteracao, "16", "102", zero, zero, zero, "000003"}),
                         Reg({"11", alteracao, "01", "0000000200,00", "0000001000,00", "0000001200,00", Brancos(3),
                              "000004"}),
                         Reg({"12", alteracao, "01", "102", "0000000200,00", zero, "0000000200,00", "000005"}),
                     }));
}

// An alteration of a line of no dotation brings its source in unless an earlier alteration under another
// decree already moved a line of no dotation of the same action, element and source; one made under no
// decree at all is under no other decree and holds nothing back, in 2024 as in 2025.
TEST_F(Alteracoes2024Test, ANewSourceIsHeldBackOnlyByAnEarlierAlterationUnderAnotherDecree) {
    const struct {
        const char *caso;
        const char *decretoAnterior; // the decree of the alteration of 1 March on the same line ("": none)
        bool inclui;
    } casos[] = {
        {"earlier alteration under no decree", "", true},
        {"earlier alteration under another decree", "2", false},
        {"earlier alteration under the same decree", "1", true},
    };
    const QStringList comInclusao{"11|2001|05032024|001|16", "12|2001|05032024|001|16",
                                  "11|2001|05032024|001|01", "12|2001|05032024|001|01"};
    const QStringList semInclusao{"11|2001|05032024|001|01", "12|2001|05032024|001|01"};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Exec("DELETE FROM DESALD");
        Exec("DELETE FROM DESDIS");
        Exec("DELETE FROM CADDECRETO");
        Exec("UPDATE CADCLI SET MEXER = '2024'"); // the 2025 run of the case before moved it on
        Linha(10, "2001", "1000", "00"); // the element's other source, with a dotation
        Linha(11, "2001", "0", "500");   // source 1500, no dotation
        Decreto(1, "7", "2024-03-05", "S");
        Decreto(2, "6", "2024-02-20", "S");
        // an alteration of 30.00 on 1 March, on the same line
        Alteracao(1, 11, "2024-03-01", "30", 3, 2);
        if (QByteArray(c.decretoAnterior).isEmpty())
            Exec("UPDATE DESALD SET DECRETO = NULL WHERE NLANC = 1");
        else
            Exec(QStringLiteral("UPDATE DESALD SET DECRETO = %1 WHERE NLANC = 1").arg(QLatin1String(c.decretoAnterior)));
        Alteracao(2, 11, "2024-03-05", "200", 3, 1); // a supplementation of 200.00 under decree 1
        auto g = Novo2024();
        ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
        // the alteration of 1 March has records of its own only when it has a decree
        QStringList de2024 = Resumo("AOC0324.txt");
        de2024.removeIf([](const QString &r) { return r.contains(u"|01032024|"); });
        EXPECT_EQ(de2024, c.inclui ? comInclusao : semInclusao);
        auto g2025 = Gerador2025(conn.get(), &progresso, QDate(2025, 3, 15));
        ASSERT_TRUE(GeraMensal(*g2025, {"AOC"}));
        QStringList de2025 = Resumo("AOC0325.txt");
        de2025.removeIf([](const QString &r) { return r.contains(u"|01032024|"); });
        EXPECT_EQ(de2025, c.inclui ? comInclusao : semInclusao);
    }
}

// The actions come in the order of their program, then of their organ and unit as numbers (the court
// codes are numbers), then of function, subfunction and project: the action of unit 9 before that of
// unit 10, so its alteration is the day's first; the day's numbering runs on into the next action.
TEST_F(Alteracoes2024Test, TheActionsComeInTheNumericOrderOfTheirUnitCodes) {
    for (const auto &[pk, codlo, unidade, codigo] :
         {std::tuple{91, "01010", "10", 10}, std::tuple{92, "01009", "09", 9}})
        Exec(QStringLiteral("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, "
                            "CODAUDESP) VALUES (%1, 1, '01', '001', '%2', '%3', 'UNIDADE %2', %4)")
                 .arg(pk)
                 .arg(QLatin1String(unidade), QLatin1String(codlo))
                 .arg(codigo));
    Linha(10, "2001", "1000", "00");
    Linha(11, "2001", "1000", "00");
    Exec("UPDATE DESDIS SET CODLO = '01010' WHERE FICHA = 10");
    Exec("UPDATE DESDIS SET CODLO = '01009' WHERE FICHA = 11");
    Decreto(1, "7", "2024-03-05", "S");
    Alteracao(1, 10, "2024-03-05", "100", 3, 1);
    Alteracao(2, 11, "2024-03-05", "40", 3, 1);
    ConfereEm2024E2025({"10", "11", "12"},
                       [](const QString &r) {
                           return r.startsWith(u"10") ? r.left(2) + u'|' + r.mid(8, 2)
                                                      : r.left(2) + u'|' + r.mid(8, 2) + u'|' + r.mid(33, 3);
                       },
                       {"10|09", "11|09|001", "12|09|001", "10|10", "11|10|002", "12|10|002"});
}

// The special-credit laws ("91") come in the order of their numbers, then dates and sums: law 40, whose
// credit of 20 came on 5 March, before law 50, whose credit of 30 came on 3 March.
TEST_F(Alteracoes2024Test, TheSpecialCreditLawsComeInTheOrderOfTheirNumbers) {
    Linha(10, "2001", "0", "00");
    Linha(11, "2002", "0", "00");
    Exec("UPDATE DESDIS SET CREDITO = 'ES'");
    Decreto(1, "7", "2024-03-03", "S");
    Decreto(2, "8", "2024-03-05", "S");
    Exec("UPDATE CADDECRETO SET LEI = '50' WHERE DECRETO = 1");
    Exec("UPDATE CADDECRETO SET LEI = '40' WHERE DECRETO = 2");
    Alteracao(1, 10, "2024-03-03", "30", 3, 1);
    Alteracao(2, 11, "2024-03-05", "20", 3, 2);
    ConfereEm2024E2025({"91"}, [](const QString &r) { return r.mid(2, 6) + u'|' + r.mid(16, 13); },
                       {"004024|0000000020,00", "005024|0000000030,00"});
}

// The rest of AOC of 2024 is 2025's: a law of two authorised shares is a record for each share among the
// supplementary credits and the reallocations; the credit kinds of the lines are read in any letter case
// for an alteration's type and as stored for the laws, the decrees and the new-source test.
TEST_F(Alteracoes2024Test, ALawOfTwoAuthorisedSharesIsARecordForEachShare) {
    ConfereAocLeiDeDuasParcelas([this] { return Novo2024(); }, 2024);
}

TEST_F(Alteracoes2024Test, TheLawsAndDecreesReadTheCreditKindsAsStoredTheTypesInAnyLetterCase) {
    ConfereAocCreditosComoGravados([this] { return Novo2024(); }, 2024);
}

TEST_F(Alteracoes2024Test, ALineOfTheCreditKindEsInSmallLettersBringsInANewSource) {
    ConfereAocNovaFonteDeCreditoEs([this] { return Novo2024(); }, 2024);
}

// A line flagged budgetary in small letters ("n"): the alterations' records and the laws and decrees read
// the flag in any letter case, so its supplementation of 200 in March has its records and its decree the
// credit kind "1".
TEST_F(Alteracoes2024Test, ALineFlaggedBudgetaryInSmallLettersHasItsRecordsAndItsDecreesCreditKind) {
    AocOrcamento(2024);
    AocLinha(10, "1000", "OR");
    Exec("UPDATE DESDIS SET EXTRA = 'n' WHERE FICHA = 10");
    AocAutorizacao(1, "33", "10");
    AocDecreto(1, "7", 5, "33");
    AocAlteracao(1, 10, 5, "200", 3, 1);
    auto g = Novo2024();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    EXPECT_EQ(AocTipos(), QStringList({"05032024|001|01"}));
    EXPECT_EQ(AocRegistros({"94"}),
              QStringList({Reg({"94", "000724", "05032024", "0000000200,00", "1", Brancos(50)})}));
}

// A multi-year-plan law whose decree is stored by the decree's number ("7", the decree of key 1): the
// plan law goes with the month of an alteration under that decree ("93").
TEST_F(Alteracoes2024Test, APlanLawIsToldByItsDecreesNumber) {
    AocOrcamento(2024);
    AocLinha(10, "1000", "OR");
    AocDecreto(1, "7", 5, "33");
    AocAlteracao(1, 10, 5, "200", 3, 1);
    Insere("PPA_CADASTRO",
           {{"DB", 1}, {"LEI", "88"}, {"DTLEI", QDate(2024, 2, 1)}, {"DECRETO", "7"}, {"EXERCDECRETO", "2024"}});
    auto g = Novo2024();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    EXPECT_EQ(AocRegistros({"93"}), QStringList({Reg({"93", "008824", "01022024", Brancos(64)})}));
}

} // namespace
