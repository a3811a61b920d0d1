// Annual files of 2023 on small fixtures. ORGAO lists every entity still existing in the exercise,
// whichever the run chose, with the court's crossed codes of the kinds 8 and 9; IDE is one record per
// city hall without trailer, so a database without one gives an empty file; ISI is its record and
// trailer; DDA its trailer alone. AFD and AFR write the source group 1, code 5, linkage 001 as 105001,
// AFD leaves the cash book's discounts out, and PFD breaks the deposits down by account and sheet type.
#include "generation/year2023/Balanco2023Fixture.h"

namespace {

class Balanco2023IdentificacaoTest : public Balanco2023TestBase {};

TEST_F(Balanco2023IdentificacaoTest, OrgaoListsEveryEntityStillExistingWithTheCrossedKinds8And9) {
    const struct {
        int empresa;
        const char *nome, *tipo, *extinta;
    } entidades[] = {{3, "INSTITUTO", "9", nullptr},
                     {4, "CONSORCIO", "8", nullptr},
                     {5, "AUTARQUIA EXTINTA", "7", "2022-12-31"},
                     {6, "FUNDACAO", "6", "2023-01-01"}};
    for (const auto &e : entidades)
        Exec(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO, DATA_EXT) VALUES (1, %1, "
                            "'%2', %1, %3, %4)")
                 .arg(e.empresa)
                 .arg(QLatin1String(e.nome), QLatin1String(e.tipo),
                      e.extinta ? QStringLiteral("'%1'").arg(QLatin1String(e.extinta)) : QStringLiteral("NULL")));
    auto g = Novo2023();
    ASSERT_TRUE(GeraBalanco(*g, {"ORGAO"}, QStringLiteral("1")));
    QStringList codigos;
    for (const QString &l : Linhas("ORGAO.txt"))
        if (l.startsWith(QLatin1String("10")))
            codigos << l.mid(2, 2) + u'/' + l.mid(54, 2) + u'/' + l.right(6);
    // in the order of the entities' codes; the one extinguished in 2022 is left out
    EXPECT_EQ(codigos, QStringList({"01/01/000001", "02/02/000002", "03/08/000003", "04/09/000004",
                                    "06/06/000005"}));
    EXPECT_EQ(Linhas("ORGAO.txt").value(5), Trailer(146, 6));
}

TEST_F(Balanco2023IdentificacaoTest, IdeWithoutCityHallIsEmptyIsiIsTwoLinesAndDdaItsTrailer) {
    Exec("UPDATE TABEMPRESA SET TIPO = 5 WHERE TIPO = 1");
    auto g = Novo2023();
    ASSERT_TRUE(GeraBalanco(*g, {"IDE", "ISI", "DDA"}));
    EXPECT_TRUE(QFileInfo::exists(Pasta() + "IDE.txt"));
    EXPECT_EQ(Saida("IDE.txt"), QByteArray());
    const QStringList isi = Linhas("ISI2023.txt");
    ASSERT_EQ(isi.size(), 2);
    EXPECT_TRUE(isi[0].startsWith(QLatin1String("10")));
    EXPECT_EQ(isi[0].size(), 534);
    EXPECT_EQ(isi[1], Trailer(526, 2));
    EXPECT_EQ(Saida("DDA2023.txt"), "99" + QByteArray(504, ' ') + "000001\r\n");
}

} // namespace

namespace {

// The source and linkage of AFD and AFR: group 1, code 5, linkage 001 is 105001 in both. AFR finds the
// sources of an account by its title, also one holding a single quote.
class Balanco2023FinanceiroTest : public Balanco2023TestBase {};

TEST_F(Balanco2023FinanceiroTest, Group1Code5Linkage001Is105001AndATitleWithAQuoteKeepsItsSources) {
    Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA) VALUES (1, 1, '1', 1)");
    Exec("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, ORGAO_TCE, UNIDADE_TCE, BANCO_TCE, "
         "AGENCIA_TCE, CONTA_TCE, DVCONTA_TCE, TIPOCONTA_TCE, SALDOINICIAL, FONGRUPO, FONCODIGO, VINGRUPO) VALUES "
         "(1, 1, 1, '1', '01', '001', '1234', '98765', 'X', '01', 10.00, '1', '5', '001')");
    Conta("113110101", "CREDITO D''AGUA", "F");
    Exec("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI, FONGRUPO, FONCODIGO, "
         "VINGRUPO) VALUES (1, 9500, 1, 4, '2023-05-01', '113110101', 50.00, 0, '1', '5', '001')");
    auto g = Novo2023();
    ASSERT_TRUE(GeraBalanco(*g, {"AFD", "AFR"}));
    const QString z = V("0,00");
    const QString banco = Reg({"01", "001", "001234", "000000098765", "X", "01"});
    const QString saldos = Reg({V("10,00"), z, z, z});
    EXPECT_EQ(Saida("AFD2023.txt"),
              Arquivo({Reg({"10", banco, saldos, Brancos(26), "000001"}),
                       Reg({"11", banco, "105001", saldos, Brancos(20), "000002"}), Trailer(104, 3)}));
    const QString conta = Reg({"01", "01", "2023", S("CREDITO D'AGUA", 200), "901"});
    const QString valores = Reg({z, V("50,00"), z, z, z, V("50,00")});
    EXPECT_EQ(Saida("AFR2023.txt"), Arquivo({Reg({"10", conta, valores, Brancos(6), "000001"}),
                                             Reg({"11", conta, "105001", valores, "000002"}), Trailer(295, 3)}));
    EXPECT_EQ(Log(*g), QStringList());
}

// An AFR entry counts once, whatever its allocations say: the registration of 70,00 on unit 01001 is of an
// expense allocation whose extra-budget sheet is on the same account and on the unit 01002, and carries a
// revenue allocation of a second such sheet as well. Joining the entry to both sheets and to both units
// would count it four times.
TEST_F(Balanco2023FinanceiroTest, AfrCountsAnEntryOnceWhateverItsSheetsAndUnits) {
    Conta("113110101", "CREDITOS", "F");
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) VALUES (2, 1, "
         "'01', '001', '02', '01002', 'SECRETARIA', 2)");
    for (int extra : {7, 8})
        Exec(QStringLiteral("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, BALCO_TCE, CODLO_EX) VALUES (1, %1, 1, "
                            "%1, '113110101', '01002')")
                 .arg(extra));
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (1, 7, 7, 1, 'S', 7)");
    Exec("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (1, 8, 8, 1, 'S', 8)");
    Exec("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI, CODLO, FICHA_DES, "
         "FICHA_REC) VALUES (1, 9500, 1, 4, '2023-05-01', '113110101', 70.00, 0, '01001', 7, 8)");
    auto g = Novo2023();
    ASSERT_TRUE(GeraBalanco(*g, {"AFR"}));
    const QString z = V("0,00");
    const QString conta = Reg({"01", "01", "2023", S("CREDITOS", 200), "901"});
    const QString valores = Reg({z, V("70,00"), z, z, z, V("70,00")});
    EXPECT_EQ(Saida("AFR2023.txt"), Arquivo({Reg({"10", conta, valores, Brancos(6), "000001"}),
                                             Reg({"11", conta, "100000", valores, "000002"}), Trailer(295, 3)}));
}

// The cash book's discounts stay out of every figure of AFD: a line whose cheque number holds "DESCON" as
// stored, or whose name holds "RECEITA DESC" in any letter case; a cheque number "desconto" in small
// letters is an ordinary line.
TEST_F(Balanco2023FinanceiroTest, AfdLeavesOutTheDiscountsOfTheCashBook) {
    Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA) VALUES (1, 1, '1', 1)");
    Exec("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, ORGAO_TCE, UNIDADE_TCE, BANCO_TCE, "
         "AGENCIA_TCE, CONTA_TCE, DVCONTA_TCE, TIPOCONTA_TCE, SALDOINICIAL, FONGRUPO, FONCODIGO, VINGRUPO) VALUES "
         "(1, 1, 1, '1', '01', '001', '1234', '98765', 'X', '01', 0, '1', '869', '100')");
    // cheque number, name, credit, debit
    const char *linhas[][4] = {{"NULL", "NULL", "100.00", "0"},
                               {"'DESCONTO 1'", "NULL", "1000.00", "0"},
                               {"'desconto 2'", "NULL", "20.00", "0"},
                               {"NULL", "'Receita Descontada'", "0", "500.00"},
                               {"'77'", "'PAGAMENTO'", "0", "30.00"}};
    int reg = 0;
    for (const auto &l : linhas)
        Exec(QStringLiteral("INSERT INTO ORDCAI (DB, REG, FK_DESCON_DETALHE, CONTA, CONTAD, DTLAN, CREDI, DEBIT, "
                            "CHEQN, NOME) VALUES (1, %1, 1, '1', 1, '2023-04-10', %2, %3, %4, %5)")
                 .arg(++reg)
                 .arg(QLatin1String(l[2]), QLatin1String(l[3]), QLatin1String(l[0]), QLatin1String(l[1])));
    auto g = Novo2023();
    ASSERT_TRUE(GeraBalanco(*g, {"AFD"}));
    const QString banco = Reg({"01", "001", "001234", "000000098765", "X", "01"});
    // entries 100 + 20, exits 30, final balance 120 - 30
    const QString saldos = Reg({V("0,00"), V("120,00"), V("30,00"), V("90,00")});
    EXPECT_EQ(Saida("AFD2023.txt"),
              Arquivo({Reg({"10", banco, saldos, Brancos(26), "000001"}),
                       Reg({"11", banco, "100100", saldos, Brancos(20), "000002"}), Trailer(104, 3)}));
}

// AFD takes the accounts not closed by 1 January 2023 (one closed on 2 January with all its movements)
// and their dated movements: the entries and exits those after 1 January (one of 1 January 2024 too),
// the closing balance every dated one; a movement without a date counts nowhere.
TEST_F(Balanco2023FinanceiroTest, AfdTakesTheDatedMovementsOfTheAccountsOpenAfterTheFirstDay) {
    // three accounts of entity 1 on one court account and source: open, closed on 1 and on 2 January
    const struct {
        int pk;
        const char *encerra;
    } contas[] = {{1, "NULL"}, {2, "'2023-01-01'"}, {3, "'2023-01-02'"}};
    for (const auto &c : contas) {
        Exec(QStringLiteral("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, DATA_ENCERRA) VALUES (1, %1, "
                            "'%1', 1, %2)")
                 .arg(c.pk)
                 .arg(QLatin1String(c.encerra)));
        Exec(QStringLiteral("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, ORGAO_TCE, "
                            "UNIDADE_TCE, BANCO_TCE, AGENCIA_TCE, CONTA_TCE, DVCONTA_TCE, TIPOCONTA_TCE, "
                            "SALDOINICIAL, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, %1, %1, '1', '01', '001', "
                            "'1234', '98765', 'X', '01', 10, '1', '869', '100')")
                     .arg(c.pk));
    }
    const struct {
        int detalhe;
        const char *data, *credito, *debito;
    } movimentos[] = {{1, "'2022-12-31'", "1.00", "0"},  {1, "'2023-01-01'", "2.00", "0"},
                      {1, "'2023-01-02'", "4.00", "8.00"}, {1, "'2024-01-01'", "16.00", "0"},
                      {1, "NULL", "32.00", "0"},          {2, "'2023-03-01'", "64.00", "0"},
                      {3, "'2023-03-01'", "128.00", "0"}};
    int reg = 0;
    for (const auto &m : movimentos)
        Exec(QStringLiteral("INSERT INTO ORDCAI (DB, REG, FK_DESCON_DETALHE, CONTA, CONTAD, DTLAN, CREDI, DEBIT) "
                            "VALUES (1, %1, %2, '%2', %2, %3, %4, %5)")
                 .arg(++reg)
                 .arg(m.detalhe)
                 .arg(QLatin1String(m.data), QLatin1String(m.credito), QLatin1String(m.debito)));
    auto g = Novo2023();
    ASSERT_TRUE(GeraBalanco(*g, {"AFD"}));
    const QString banco = Reg({"01", "001", "001234", "000000098765", "X", "01"});
    // opening 10 + 10; entries 4 + 16 + 128, exits 8; closing balance 1 + 2 + 4 - 8 + 16 + 128
    const QString saldos = Reg({V("20,00"), V("148,00"), V("8,00"), V("143,00")});
    EXPECT_EQ(Saida("AFD2023.txt"),
              Arquivo({Reg({"10", banco, saldos, Brancos(26), "000001"}),
                       Reg({"11", banco, "100100", saldos, Brancos(20), "000002"}), Trailer(104, 3)}));
}

// PFD's breakdown of an account's entries by the balance type of their extra-budget sheet: types 2 and 3
// have none ("000"); otherwise the deposits accounts 218810102, 218810101, 218810104 and 218810108 are
// 001 to 004, any other "2188" account its seventh to ninth digits, and 113510800 none. Each pair of type
// and breakdown of an account is its own record, with its own inscriptions.
TEST_F(Balanco2023FinanceiroTest, PfdBreaksTheDepositsDownByAccountUnlessTheSheetIsOfType2Or3) {
    for (const auto &[extra, tipo] : {std::pair{5, 1}, std::pair{6, 2}, std::pair{7, 3}})
        Exec(QStringLiteral("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, TIPOBALANCO_TCE) VALUES (1, %1, 1, "
                            "%1, %2)")
                 .arg(extra)
                 .arg(tipo));
    const struct {
        const char *balco, *titulo;
        int ficha;
        const char *valor, *esperado;
    } casos[] = {
        {"218810101", "A CONSIGNACOES", 6, "10.00", "02000"},  {"218810102", "B DEPOSITOS", 7, "20.00", "03000"},
        {"218810102", "B DEPOSITOS", 5, "30.00", "01001"},     {"218810104", "C CAUCOES", 5, "40.00", "01003"},
        {"218810108", "D FIANCAS", 5, "50.00", "01004"},       {"218810199", "E OUTROS", 5, "60.00", "01199"},
        {"113510800", "F DEPOSITOS RESTITUIVEIS", 5, "70.00", "01000"},
    };
    QStringList esperados;
    int pk = 9600;
    for (const auto &c : casos) {
        Exec(QStringLiteral("UPDATE OR INSERT INTO CONPLA_TCE (DB, BALCO, TITCO, IDENTIFICADOR_SUP_FINAN) VALUES "
                            "(1, '%1', '%2', 'F') MATCHING (DB, BALCO)")
                 .arg(QLatin1String(c.balco), QLatin1String(c.titulo)));
        // the liabilities' inscription is a credit, the asset's a debit
        const bool ativo = c.balco[0] == '1';
        Exec(QStringLiteral("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI, "
                            "FICHA_REC) VALUES (1, %1, 1, 5, '2023-03-01', '%2', %3, %4, %5)")
                 .arg(++pk)
                 .arg(QLatin1String(c.balco), QLatin1String(ativo ? c.valor : "0"),
                      QLatin1String(ativo ? "0" : c.valor))
                 .arg(c.ficha));
        esperados << QLatin1String(c.titulo) + u'|' + QLatin1String(c.esperado) + u'|' +
                         V(QByteArray(c.valor).replace('.', ',').constData());
    }
    auto g = Novo2023();
    ASSERT_TRUE(GeraBalanco(*g, {"PFD"}));
    QStringList registros;
    for (const QString &l : Linhas("PFD2023.txt"))
        if (l.startsWith(QLatin1String("10")))
            registros << l.mid(10, 200).trimmed() + u'|' + l.mid(210, 5) + u'|' + l.mid(228, 13);
    registros.sort();
    esperados.sort();
    EXPECT_EQ(registros, esperados);
    EXPECT_EQ(Log(*g), QStringList());
}

} // namespace
