// The 2022 balance files on small fixtures, byte for byte from the 2022 rules: REC's source as stored
// and its deductions, AFD's accounts and dates, APB (its court codes from the sub-unit's entity), the
// two PFR writers, the debts of PPD, BLP and REP, BLP's opening pairs kept in memory, APC's import of the
// register's packet, REP's net positions, BAC and DDA; where a rule differs from 2023, the same rows under
// the 2023 rules beside it.
#include "generation/support/DividasOrdemPpd.h"
#include "generation/year2022/Balanco2022Fixture.h"

#include "foundation/db/FDConnection.h"

#include <QFile>
#include <QFileInfo>

#include <functional>

namespace {

class Balanco2022Test : public Balanco2022TestBase {
protected:
    // The carried-over commitment 77 (500,00 open, 200,00 paid) whose CODLO_ANT names its unit by its
    // digits, the unit 01.001.01 (court code 1) registered under the code 01001, and the commitment 90 of
    // the year on a sheet of that unit whose CODLO names no unit.
    void UnidadeCodificadaDeOutroModo() {
        Credor();
        RestoAPagar2022(20, 1, "500.00", "200.00");
        Exec("UPDATE TABUNIDADE SET CODLO = '01001' WHERE PK_TABUNIDADE = 1");
        Exec("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, BALCO, RPROC, PODER, ORGAO, UNIDADE, "
             "CODLO, CFPRO, CATEC) VALUES (70, 1, 70, 1, 'N', '333903000', 'N', '01', '001', '01', '0900901', "
             "'04.122.0002.2001', '3.3.90.30.00')");
        Exec("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FK_DESDIS, FICHA, NEMPG, VADEM, FK_DESFOR, DATAE, "
             "CATEC, CODIF) VALUES (1, 70, 70, 70, 70, 90, 40.00, 1, '2022-03-01', '3.3.90.30.00', 1)");
    }
};

// ---- IDE

// The annual IDE lists the entities of type 1 only and has no trailer: without one the file is created
// empty, and the run's own entity (the council) changes nothing.
TEST_F(Balanco2022Test, IdeWithoutAnEntityOfType1IsAnEmptyFile) {
    Exec("UPDATE TABEMPRESA SET TIPO = 5 WHERE EMPRESA = 1");
    auto g = Novo2022();
    ASSERT_TRUE(Roda(*g, {"IDE"}, QStringLiteral("2")));
    ASSERT_TRUE(QFileInfo::exists(Pasta() + "IDE.txt"));
    EXPECT_EQ(Saida("IDE.txt"), QByteArray());
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join('\n').toStdString();
}

// ---- REC

class Balanco2022RecTest : public Balanco2022Test {
protected:
    void SetUp() override {
        Balanco2022Test::SetUp();
        Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, CODRE_ORIGEM) VALUES (1, '11125001', 'IPTU', "
             "'11125001')");
        Exec(
            "INSERT INTO RECTAB (DB, CODRE, NOMREC, CODRE_ORIGEM) VALUES (1, '17180121', 'FPM', '17180121')");
        Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, CODRE_ORIGEM) VALUES (1, '9511', 'DEDUCAO', '9511')");
        // The deduction of the FPM: forecast 100,00 as stored, 80,00 deducted (stored negative).
        Receita(20, "9511", "00", "0.00", nullptr);
        Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR, COD_TCE, NOMRE_TCE) VALUES "
             "(1, 10, "
             "'17180121', '9511', 100.00, '917180121', 'DEDUCAO FUNDEB')");
        Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, FICHADEDUZ, DTLAN, VAREC) VALUES (1, 90, 20, 10, "
             "'2022-02-10', -80.00)");
    }
    // A revenue allocation of IPTU (or `codre`) with source group 1 and code `codigo` as stored, and
    // `arrecadado` collected in March of the exercise.
    void Receita(int ficha, const char *codre, const char *codigo, const char *previsto,
                 const char *arrecadado) {
        Exec(QStringLiteral(
                 "INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONGRUPO, "
                 "FONCODIGO, VINGRUPO) VALUES (1, %1, %1, '%2', 1, 'N', %3, '1', '%4', '100')")
                 .arg(ficha)
                 .arg(QLatin1String(codre), QLatin1String(previsto), QLatin1String(codigo)));
        if (arrecadado)
            Exec(QStringLiteral("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, %1, %1, "
                                "'2022-03-10', %2)")
                     .arg(ficha)
                     .arg(QLatin1String(arrecadado)));
    }
    // The IPTU with its source `fonte` (prev/collected), then the deduction, then the trailer.
    static QByteArray Esperado(const char *fonte, const char *prev, const char *arr) {
        const QString menos100 = QStringLiteral("-000000100,00");
        return Arquivo(
            {Reg({"10", "01", "011125001", S("IPTU", 100), V(prev), V(prev), V(arr), "000001"}),
             Reg({"11", "01", "011125001", fonte, V(prev), V(prev), V(arr), Brancos(97), "000002"}),
             Reg({"12", "01", "011125001", fonte, "100", V(arr), Brancos(120), "000003"}),
             Reg({"10", "01", "917180121", S("DEDUCAO FUNDEB", 100), menos100, menos100, V("80,00"),
                  "000004"}),
             Reg({"11", "01", "917180121", "100", menos100, menos100, V("80,00"), Brancos(97), "000005"}),
             Reg({"12", "01", "917180121", "100", "100", V("80,00"), Brancos(120), "000006"}),
             Trailer(150, 7)});
    }
};

TEST_F(Balanco2022RecTest, TheSourceIsWrittenAsStoredAndOneSourceIsOneRecord) {
    const struct {
        std::initializer_list<const char *> codigos;
        const char *fonte2022, *fonte2023, *previsto, *arrecadado;
    } casos[] = {{{"0"}, "010", "010", "1000,00", "300,00"},
                 {{"00"}, "100", "100", "1000,00", "300,00"},
                 // both spellings in one file: one record, in the longer spelling
                 {{"0", "00"}, "100", "100", "2000,00", "600,00"}};
    for (const auto &c : casos) {
        Exec("DELETE FROM RECEIT WHERE FICHA IN (10, 11)");
        Exec("DELETE FROM RECDIS WHERE FICHA IN (10, 11)");
        int ficha = 10;
        QString nome;
        for (const char *codigo : c.codigos) {
            Receita(ficha++, "11125001", codigo, "1000.00", "300.00");
            nome += QLatin1String(codigo) + u' ';
        }
        SCOPED_TRACE(nome.toStdString());
        auto g = Novo2022();
        ASSERT_TRUE(Roda(*g, {"REC"}));
        EXPECT_EQ(Saida("REC2022.txt"), Esperado(c.fonte2022, c.previsto, c.arrecadado));
        ConfereLarguras("REC2022.txt", 158);
        auto g2023 = Novo2023Em2022();
        ASSERT_TRUE(Roda(*g2023, {"REC"}));
        EXPECT_EQ(Saida("REC2022.txt"), Esperado(c.fonte2023, c.previsto, c.arrecadado));
    }
}

// What was not collected is not reported: the FPM, forecast at 500,00 and never collected, is left out
// whole; of the IPTU the source 1/01 (200,00 forecast, nothing collected) gives no record "11", though
// its forecast still counts in the item's record "10"; a source detail without collection gives no
// record "12".
TEST_F(Balanco2022RecTest, AnItemASourceOrADetailWithNothingCollectedIsLeftOut) {
    Receita(10, "11125001", "00", "1000.00", "300.00");
    Receita(11, "11125001", "01", "200.00", nullptr);
    Receita(12, "17180121", "00", "500.00", nullptr);
    // a second detail of the source 1/00 with a forecast and no collection
    Exec("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONGRUPO, FONCODIGO, "
         "VINGRUPO) VALUES (1, 13, 13, '11125001', 1, 'N', 50.00, '1', '00', '200')");
    auto g = Novo2022();
    ASSERT_TRUE(Roda(*g, {"REC"}));
    const QString menos100 = QStringLiteral("-000000100,00");
    EXPECT_EQ(Saida("REC2022.txt"),
              Arquivo({Reg({"10", "01", "011125001", S("IPTU", 100), V("1250,00"), V("1250,00"), V("300,00"),
                            "000001"}),
                       Reg({"11", "01", "011125001", "100", V("1050,00"), V("1050,00"), V("300,00"), Brancos(97),
                            "000002"}),
                       Reg({"12", "01", "011125001", "100", "100", V("300,00"), Brancos(120), "000003"}),
                       Reg({"10", "01", "917180121", S("DEDUCAO FUNDEB", 100), menos100, menos100, V("80,00"),
                            "000004"}),
                       Reg({"11", "01", "917180121", "100", menos100, menos100, V("80,00"), Brancos(97),
                            "000005"}),
                       Reg({"12", "01", "917180121", "100", "100", V("80,00"), Brancos(120), "000006"}),
                       Trailer(150, 7)}));
}

// ---- DES

// Action 1001 of the fixture (program 0001, 04.122, element 339030) with two allocations: sheet 1 of an
// ordinary credit of 100,00 on source 1/05 and sheet 3 of a special credit without appropriation on
// source 1/06, and their budget changes of the year.
class Balanco2022DesTest : public Balanco2022Test {
protected:
    void SetUp() override {
        Balanco2022Test::SetUp();
        DuasAcoes();
        Exec("UPDATE DESDIS SET FONCODIGO = '05' WHERE PK_DESDIS = 1");
        Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE, FK_TABACAO, "
             "PROJATIV, PROGRAMA, FUNCAO, SUBFUNCAO, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, CATEC, FONGRUPO, "
             "FONCODIGO, FK_TABUNIDADE, CODLO, CREDITO, DOTAC) VALUES (1, 3, 3, 1, 'N', '01', '001', '01', 1, "
             "'1001', '0001', '04', '122', '3', '3', '90', '30', '3.3.90.30.00', '1', '06', 1, '01001', 'ES', "
             "0)");
        // sheet 1: a supplement of 30, a reduction of 10, a transposition of 5 and one of -4; sheet 3:
        // a special credit of 50 and a reduction of it of 20
        const struct {
            int nlanc, ficha;
            const char *valor;
            int ie;
        } alteracoes[] = {{1, 1, "30", 1}, {2, 1, "-10", 1}, {3, 1, "5", 9}, {4, 1, "-4", 9}, {5, 3, "50", 1},
                          {6, 3, "-20", 1}};
        for (const auto &a : alteracoes)
            Exec(QStringLiteral("INSERT INTO DESALD (DB, NLANC, FICHA, FK_DESDIS, DTLAN, VALOR, IE) VALUES (1, "
                                "%1, %2, %2, '2022-05-02', %3, %4)")
                     .arg(a.nlanc)
                     .arg(a.ficha)
                     .arg(QLatin1String(a.valor))
                     .arg(a.ie));
    }
    // The eleven budget amounts of a record: appropriation, supplement, reduction, special and
    // extraordinary credits, four zeros, transposition and authorised budget.
    static QString Orcamento(const char *orcado, const char *suplementacao, const char *reducao,
                             const char *especial, const char *transposicao, const char *autorizado) {
        const QString z = V("0,00");
        return Reg({V(orcado), V(suplementacao), V(reducao), V(especial), z, z, z, z, z, V(transposicao),
                    V(autorizado)});
    }
    // The budget amounts of the records of action 1001: "10", "11" and each "12" by its source.
    QStringList Acao1001() {
        QStringList out;
        for (const QString &l : Linhas("DES2022.txt")) {
            if (l.mid(2, 17) != Reg({"0001", "01", "01", "04", "122", "1", "001"}))
                continue;
            const QString tipo = l.left(2);
            if (tipo == u"10")
                out << "10|" + l.mid(219, 11 * 13);
            else if (tipo == u"11")
                out << "11|" + l.mid(25, 11 * 13);
            else if (tipo == u"12")
                out << "12|" + l.mid(25, 3) + u'|' + l.mid(28, 11 * 13);
        }
        return out;
    }
};

// 2022: the reduction takes the negative ordinary changes whatever the credit, a special credit only its
// positive changes, and a source's authorised budget every change; 2023 keeps the special credit's
// reduction in the credit and authorises a source by its appropriation and supplements.
TEST_F(Balanco2022DesTest, ReductionsSpecialCreditsAndTheSourcesAuthorisedBudget) {
    struct TCaso {
        bool de2022;
        // reduction and special credit of the action; the source 1/05's reduction and authorised budget;
        // the source 1/06's reduction, special credit and authorised budget
        const char *reducao, *especial, *autorizado105, *reducao106, *especial106, *autorizado106;
    };
    // action and element: 100 + 30 - 10 + 5 - 4 + 50 - 20 = 151 authorised in both years
    const TCaso casos[] = {{true, "34,00", "50,00", "121,00", "20,00", "50,00", "30,00"},
                           {false, "14,00", "30,00", "130,00", "0,00", "30,00", "50,00"}};
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.de2022 ? "2022" : "2023");
        std::unique_ptr<TDmArqs_2026> g;
        if (c.de2022)
            g = Novo2022();
        else
            g = Novo2023Em2022();
        ASSERT_TRUE(Roda(*g, {"DES"}));
        const QString total = Orcamento("100,00", "30,00", c.reducao, c.especial, "5,00", "151,00");
        EXPECT_EQ(Acao1001(),
                  QStringList({"10|" + total, "11|" + total,
                               "12|105|" + Orcamento("100,00", "30,00", "14,00", "0,00", "5,00", c.autorizado105),
                               "12|106|" + Orcamento("0,00", "0,00", c.reducao106, c.especial106, "0,00",
                                                     c.autorizado106)}));
        ConfereLarguras("DES2022.txt", 407);
    }
}

// DES of 2022: an allocation's unit, action and budget changes are found by their codes (CODLO, PROJATIV,
// FICHA), whatever the keys say.
TEST_F(Balanco2022Test, DesFindsTheUnitTheActionAndTheChangesOfAnAllocationByTheirCodes) {
    ConfereDesPelosCodigos([this] { return Novo2022(); }, 2022);
}

// A sheet without appropriation whose credit kind is not given (null or empty) is an ordinary one: its
// positive change of 40 is a supplement alone, not a special and an extraordinary credit as well, so the
// changes of its source's record add up to its authorised budget.
TEST_F(Balanco2022DesTest, ASheetWithoutAppropriationOrCreditKindIsSupplementedOnce) {
    for (const char *credito : {"NULL", "''"}) {
        SCOPED_TRACE(credito);
        Exec("DELETE FROM DESALD WHERE FICHA = 4");
        Exec("DELETE FROM DESDIS WHERE PK_DESDIS = 4");
        Exec(QStringLiteral(
                 "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE, FK_TABACAO, "
                 "PROJATIV, PROGRAMA, FUNCAO, SUBFUNCAO, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, CATEC, FONGRUPO, "
                 "FONCODIGO, FK_TABUNIDADE, CODLO, CREDITO, DOTAC) VALUES (1, 4, 4, 1, 'N', '01', '001', '01', 1, "
                 "'1001', '0001', '04', '122', '3', '3', '90', '30', '3.3.90.30.00', '1', '07', 1, '01001', %1, "
                 "0)")
                 .arg(QLatin1String(credito)));
        Exec("INSERT INTO DESALD (DB, NLANC, FICHA, FK_DESDIS, DTLAN, VALOR, IE) VALUES (1, 7, 4, 4, "
             "'2022-05-03', 40, 1)");
        auto g = Novo2022();
        ASSERT_TRUE(Roda(*g, {"DES"}));
        const QStringList acao = Acao1001();
        EXPECT_EQ(acao.filter(QStringLiteral("12|107|")),
                  QStringList({"12|107|" + Orcamento("0,00", "40,00", "0,00", "0,00", "0,00", "40,00")}))
            << acao.join(u'\n').toStdString();
        // the action: 100 + 30 - 10 + 5 - 4 + 50 - 20 + 40; supplements 30 + 40, the special credit 50
        EXPECT_EQ(acao.value(0), "10|" + Orcamento("100,00", "70,00", "34,00", "50,00", "5,00", "191,00"));
    }
}

// A detail record "13" takes the amounts settled and paid of the commitments of every entity of its court
// organ with the same action, element, source and detail; the amount committed stays the chosen entity's.
// A detail no chosen commitment has, and another court organ, add nothing.
TEST_F(Balanco2022Test, DesDetailRecordsSettleAndPayOverEveryEntityOfTheCourtOrgan) {
    DuasAcoes();
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO, COD_UNID) VALUES (1, 3, 'FUNDO', 1, 5, "
         "7)");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO, COD_UNID) VALUES (1, 4, 'AUTARQUIA', 9, 5, "
         "1)");
    // sheets of action 1001, element 339030 and source 1/05 (the chosen one's is 1/5) of entities 3 and 4
    for (const int ficha : {5, 6})
        Exec(QStringLiteral(
                 "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FK_TABACAO, PROJATIV, PROGRAMA, "
                 "FUNCAO, SUBFUNCAO, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, CATEC, FONGRUPO, FONCODIGO, "
                 "FK_TABUNIDADE, CODLO, CREDITO, DOTAC) VALUES (1, %1, %1, %2, 'N', 1, '1001', '0001', '04', "
                 "'122', '3', '3', '90', '30', '3.3.90.30.00', '1', '05', 1, '01001', 'OR', 0)")
                 .arg(ficha)
                 .arg(ficha == 5 ? 3 : 4));
    // commitment, sheet, committed, detail, settled, paid
    const struct {
        int pk, ficha;
        const char *vadem, *vingrupo, *liquidado, *pago;
    } empenhos[] = {{1, 1, nullptr, nullptr, "40.00", "10.00"},
                    {5, 5, "30.00", "100", "30.00", "20.00"},
                    {6, 5, "9.00", "200", "9.00", "9.00"},
                    {7, 6, "1000.00", "100", "1000.00", "1000.00"}};
    for (const auto &e : empenhos)
        EmpenhoExecutado(e.pk, e.ficha, e.vadem, e.vingrupo, e.liquidado, e.pago);
    const QString acao = Reg({"13", "0001", "01", "01", "04", "122", "1", "001", "339030", "105", "100"});
    auto g = Novo2022();
    ASSERT_TRUE(Roda(*g, {"DES"}));
    QStringList registros13;
    for (const QString &l : Linhas("DES2022.txt"))
        if (l.startsWith(QLatin1String("13")) && l.mid(15, 4) == u"1001")
            registros13 << l.left(l.size() - 6);
    // committed 40,00 (the chosen entity's); settled 40,00 + 30,00 and paid 10,00 + 20,00
    EXPECT_EQ(registros13, QStringList{Reg({acao, V("40,00"), V("70,00"), V("30,00"), V("0,00"), V("0,00"),
                                            V("0,00"), Brancos(292)})});
    ConfereLarguras("DES2022.txt", 407);
}

// The actions come in the order of their court organ, their unit and their action number, whatever their
// program: the city hall's (organ 01) numbers 000, 001 and 002 under the programs 0009, 0001 and 0000,
// then the council's (organ 02) number 000.
TEST_F(Balanco2022Test, DesWritesTheActionsByOrganUnitAndActionNumber) {
    const struct {
        int ficha, empresa;
        const char *programa, *projativ;
    } acoes[] = {{101, 1, "0000", "1002"}, {102, 2, "0000", "1000"}, {103, 1, "0001", "1001"},
                 {104, 1, "0009", "1000"}};
    for (const auto &a : acoes) {
        Exec(QStringLiteral("INSERT INTO TABPROJATIV (DB, PK_TABPROJATIV, PROJATIV, NOME) SELECT 1, %1, '%2', "
                            "'ACAO %2' FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM TABPROJATIV WHERE "
                            "PROJATIV = '%2')")
                 .arg(a.ficha)
                 .arg(QLatin1String(a.projativ)));
        Exec(QStringLiteral(
                 "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE, PROJATIV, "
                 "PROGRAMA, FUNCAO, SUBFUNCAO, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, CATEC, FONGRUPO, "
                 "FONCODIGO, FK_TABUNIDADE, CODLO, CREDITO, DOTAC) VALUES (1, %1, %1, %2, 'N', '01', '001', "
                 "'01', '%3', '%4', '04', '122', '3', '3', '90', '30', '3.3.90.30.00', '1', '00', 1, '01001', "
                 "'OR', 10)")
                 .arg(a.ficha)
                 .arg(a.empresa)
                 .arg(QLatin1String(a.projativ), QLatin1String(a.programa)));
    }
    auto g = Novo2022();
    ASSERT_TRUE(Roda(*g, {"DES"}, QStringLiteral("1,2")));
    QStringList registros10;
    for (const QString &l : Linhas("DES2022.txt"))
        if (l.startsWith(QLatin1String("10")))
            registros10 << l.mid(2, 4) + u'|' + l.mid(6, 2) + u'|' + l.mid(15, 4);
    EXPECT_EQ(registros10, (QStringList{"0009|01|1000", "0001|01|1001", "0000|01|1002", "0000|02|1000"}));
    ConfereLarguras("DES2022.txt", 407);
}

// Two actions of one number, a project and an activity: each element record is followed by its own
// action's sources alone.
// An action whose only allocation is extra-budgetary (sheet 9 of the action 1002, 60,00, with a
// commitment of 25,00) is a record "10" of its own, with that budget, and nothing under it: the
// elements, sources and details are of the budget allocations alone.
TEST_F(Balanco2022Test, DesWritesAnExtraBudgetActionAsItsRecord10Alone) {
    DuasAcoes();
    Exec("INSERT INTO TABPROJATIV (DB, PK_TABPROJATIV, PROJATIV, NOME) VALUES (1, 9, '1002', 'EXTRA')");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE, PROJATIV, PROGRAMA, "
         "FUNCAO, SUBFUNCAO, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, CATEC, FONGRUPO, FONCODIGO, FK_TABUNIDADE, "
         "CODLO, CREDITO, DOTAC) VALUES (1, 9, 9, 1, 'S', '01', '001', '01', '1002', '0001', '04', '122', '3', "
         "'3', '90', '30', '3.3.90.30.00', '1', '5', 1, '01001', 'OR', 60)");
    Exec("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, FK_DESDIS, VADEM, VINGRUPO, CATEGORIA, GRUPO, "
         "MODALIDADE, ELEMENTO) VALUES (1, 9, 9, 9, 9, 25.00, '100', '3', '3', '90', '30')");
    auto g = Novo2022();
    ASSERT_TRUE(Roda(*g, {"DES"}));
    QStringList registros;
    for (const QString &l : Linhas("DES2022.txt"))
        if (!l.startsWith(QLatin1String("99")))
            registros << l.left(2) + u'|' + l.mid(15, 4) + (l.startsWith(u"10") ? u'|' + l.mid(219, 13) : QString());
    EXPECT_EQ(registros, (QStringList{"10|1001|" + V("100,00"), "11|1001", "12|1001", "13|1001",
                                      "10|2001|" + V("200,00"), "11|2001", "12|2001", "13|2001",
                                      "10|1002|" + V("60,00")}));
    ConfereLarguras("DES2022.txt", 407);
}

TEST_F(Balanco2022Test, DesWritesUnderEachActionOnlyItsOwnSourcesWhenTwoActionsShareTheirNumber) {
    ConfereDesAcoesDeMesmoNumero([this] { return Novo2022(); }, 2022);
}

// The sheets of one action, element and source on two budget units of the entity and under two
// breakdowns of the element make one record of each level with the budget of both.
TEST_F(Balanco2022Test, DesWritesOneRecordPerActionElementAndSourceWhateverTheSheetsUnitAndBreakdown) {
    ConfereDesUmaAcaoDeDuasUnidadesEDesdobramentos([this] { return Novo2022(); }, 2022);
}

// The sources of an element come as the grouping by their group and code as stored sorts them, the codes
// as texts with 869 in its own place: beside the "5" of action 1001, sheets under the codes "20" and
// "869" of group 1 give the sources 1/20, 1/5 and 1/869 in this order, written 120, 105 and 100 (869 is
// the court's 00).
TEST_F(Balanco2022Test, DesWritesTheSourcesOfAnElementByTheirCodesAsStoredWith869InItsOwnPlace) {
    DuasAcoes();
    FichasDeFontes(5, "1001", {"20", "869"});
    auto g = Novo2022();
    ASSERT_TRUE(Roda(*g, {"DES"}));
    EXPECT_EQ(FontesDES("DES2022.txt", "1001"), QStringList({"120", "105", "100"}));
}

// The element and source records take the execution of the commitments on their allocation's sheet
// number, whatever allocation the commitment's key names: commitment 1 (40,00 on sheet 1 of action 1001,
// settled 30,00 and paid 10,00), without a key or keyed to the allocation of action 2001, counts on 1001
// in 2022; 2023 counts it on the allocation its key names, and nowhere without a key.
TEST_F(Balanco2022Test, DesElementsAndSourcesTakeTheCommitmentsOnTheirSheetNumberWhateverTheirKey) {
    DuasAcoes();
    EmpenhoExecutado(1, 1, nullptr, nullptr, "30.00", "10.00");
    const QString z = V("0,00");
    // committed, settled and paid of each action's element and source
    const QString primeira = V("40,00") + V("30,00") + V("10,00"), segunda = V("70,00") + z + z;
    const struct {
        bool de2022;
        const char *chave;
        QString acao1001, acao2001;
    } casos[] = {{true, "NULL", primeira, segunda},
                 {true, "2", primeira, segunda},
                 {false, "NULL", z + z + z, segunda},
                 {false, "2", z + z + z, V("110,00") + V("30,00") + V("10,00")}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.de2022 ? "2022" : "2023") + " key " + c.chave);
        Exec(QStringLiteral("UPDATE DESPES SET FK_DESDIS = %1 WHERE PKEMP = 1").arg(QLatin1String(c.chave)));
        std::unique_ptr<TDmArqs_2026> g;
        if (c.de2022)
            g = Novo2022();
        else
            g = Novo2023Em2022();
        ASSERT_TRUE(Roda(*g, {"DES"}));
        QStringList execucao;
        for (const QString &l : Linhas("DES2022.txt"))
            if (l.startsWith(u"11"))
                execucao << "11|" + l.mid(15, 4) + u'|' + l.mid(19 + 6 + 11 * 13, 3 * 13);
            else if (l.startsWith(u"12"))
                execucao << "12|" + l.mid(15, 4) + u'|' + l.mid(19 + 6 + 3 + 11 * 13, 3 * 13);
        EXPECT_EQ(execucao, QStringList({"11|1001|" + c.acao1001, "12|1001|" + c.acao1001, "11|2001|" + c.acao2001,
                                         "12|2001|" + c.acao2001}));
    }
}

// ---- AFD

TEST_F(Balanco2022Test, AfdLeavesOutAnAccountClosedOnTheFirstDayAndCountsThatDayInTheClosingBalanceOnly) {
    const char *encerramentos[] = {"2022-01-01", "2022-06-30"};
    for (int pk : {1, 2}) {
        Exec(QStringLiteral(
                 "INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, BANCO, AGENCIA_XML, CONTA_XML, "
                 "DV_CONTA_XML, DATA_ENCERRA) VALUES (1, %1, '%1', 1, '001', '0012', '1234%1', '1', "
                 "'%2')")
                 .arg(pk)
                 .arg(QLatin1String(encerramentos[pk - 1])));
        Exec(QStringLiteral(
                 "INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, CONTA, CONTAD, "
                 "BALCO_TCE, FONGRUPO, FONCODIGO, VINGRUPO, SALDOINICIAL) VALUES (1, %1, %1, '%1', 1, "
                 "'111115001', '1', '5', '100', 100.00)")
                 .arg(pk));
    }
    // 1 January: closing balance only; March: in and out
    Exec(
        "INSERT INTO ORDCAI (DB, REG, FK_DESCON_DETALHE, CONTA, CONTAD, DTLAN, CREDI, DEBIT) VALUES (1, 1, "
        "2, '2', 1, '2022-01-01', 40.00, 0)");
    Exec(
        "INSERT INTO ORDCAI (DB, REG, FK_DESCON_DETALHE, CONTA, CONTAD, DTLAN, CREDI, DEBIT) VALUES (1, 2, "
        "2, '2', 1, '2022-03-05', 200.00, 50.00)");
    Exec(
        "INSERT INTO ORDCAI (DB, REG, FK_DESCON_DETALHE, CONTA, CONTAD, DTLAN, CREDI, DEBIT) VALUES (1, 3, "
        "1, '1', 1, '2022-03-05', 900.00, 0)");
    auto g = Novo2022();
    ASSERT_TRUE(Roda(*g, {"AFD"}));
    // the court account from the register: an ordinary bank account (1111150...) is type 02
    const QString conta = Reg({"01", "001", "000012", "000000012342", "1", "02"});
    const QString valores = Reg({V("100,00"), V("200,00"), V("50,00"), V("190,00")});
    EXPECT_EQ(Saida("AFD2022.txt"),
              Arquivo({Reg({"10", conta, valores, Brancos(26), "000001"}),
                       Reg({"11", conta, "105100", valores, Brancos(20), "000002"}), Trailer(104, 3)}));
    ConfereLarguras("AFD2022.txt", 112);
}

// A negative credit is an outflow and a negative debit an inflow, their signs turned; a movement whose
// document holds DESCON or whose history holds RECEITA DESC (in any letter case) counts nowhere.
TEST_F(Balanco2022Test, AfdTurnsNegativeMovementsAndLeavesOutTheDiscounts) {
    Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, BANCO, AGENCIA_XML, CONTA_XML, DV_CONTA_XML) "
         "VALUES (1, 1, '1', 1, '001', '0012', '12341', '1')");
    Exec("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, CONTA, CONTAD, BALCO_TCE, FONGRUPO, "
         "FONCODIGO, VINGRUPO, SALDOINICIAL) VALUES (1, 1, 1, '1', 1, '111115001', '1', '5', '100', 10.00)");
    const struct {
        const char *credito, *debito, *cheque, *historico;
    } movimentos[] = {{"100.00", "0", nullptr, nullptr},    {"-30.00", "0", nullptr, nullptr},
                      {"0", "-20.00", nullptr, nullptr},    {"0", "15.00", nullptr, nullptr},
                      {"500.00", "0", "DESCON 5", nullptr}, {"70.00", "0", nullptr, "Receita desconto FPM"}};
    int reg = 0;
    for (const auto &m : movimentos) {
        auto texto = [](const char *t) {
            return t ? QStringLiteral("'%1'").arg(QLatin1String(t)) : QStringLiteral("NULL");
        };
        Exec(
            QStringLiteral("INSERT INTO ORDCAI (DB, REG, FK_DESCON_DETALHE, CONTA, CONTAD, DTLAN, CREDI, "
                           "DEBIT, CHEQN, NOME) VALUES (1, %1, 1, '1', 1, '2022-03-05', %2, %3, %4, %5)")
                .arg(++reg)
                .arg(QLatin1String(m.credito), QLatin1String(m.debito), texto(m.cheque), texto(m.historico)));
    }
    auto g = Novo2022();
    ASSERT_TRUE(Roda(*g, {"AFD"}));
    // in 100 + 20, out 30 + 15; the closing balance is the movements' 100 - 30 + 20 - 15
    const QString conta = Reg({"01", "001", "000012", "000000012341", "1", "02"});
    const QString valores = Reg({V("10,00"), V("120,00"), V("45,00"), V("75,00")});
    EXPECT_EQ(Saida("AFD2022.txt"),
              Arquivo({Reg({"10", conta, valores, Brancos(26), "000001"}),
                       Reg({"11", conta, "105100", valores, Brancos(20), "000002"}), Trailer(104, 3)}));
}

// The sources of one court account come in the order of their code, then their detail, then their
// opening balance, whatever their group.
TEST_F(Balanco2022Test, AfdListsTheSourcesOfAnAccountByCodeDetailAndOpeningBalance) {
    Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, BANCO, AGENCIA_XML, CONTA_XML, DV_CONTA_XML) "
         "VALUES (1, 1, '1', 1, '001', '0012', '12341', '1')");
    const struct {
        const char *grupo, *codigo, *saldo;
    } fontes[] = {{"1", "5", "300.00"}, {"2", "0", "50.00"}, {"1", "7", "80.00"}, {"2", "7", "20.00"}};
    int pk = 0;
    for (const auto &f : fontes)
        Exec(QStringLiteral("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, CONTA, CONTAD, "
                            "BALCO_TCE, FONGRUPO, FONCODIGO, VINGRUPO, SALDOINICIAL) VALUES (1, %1, 1, '1', %1, "
                            "'111115001', '%2', '%3', '100', %4)")
                 .arg(++pk)
                 .arg(QLatin1String(f.grupo), QLatin1String(f.codigo), QLatin1String(f.saldo)));
    auto g = Novo2022();
    ASSERT_TRUE(Roda(*g, {"AFD"}));
    QStringList registros;
    for (const QString &l : Linhas("AFD2022.txt"))
        if (l.startsWith(QLatin1String("11")))
            registros << l.mid(28, 6) + u' ' + l.mid(34, 13);
    EXPECT_EQ(registros, (QStringList{"200100 " + V("50,00"), "105100 " + V("300,00"),
                                      "207100 " + V("20,00"), "107100 " + V("80,00")}));
}

// A court account is the entity's court code with the account's codes: its movements are those of every
// entity of that court code whose account computes the same codes, its opening balance the chosen
// entity's rows'; an entity of another court code does not count.
TEST_F(Balanco2022Test, AfdCountsTheMovementsOfEveryEntityOfTheSameCourtCodeAndAccount) {
    ContasMovidasPorEntidades({{1, 1, nullptr, "100.00", "200.00", "0"},
                               {2, 41, nullptr, "50.00", "30.00", "5.00"},
                               {3, 42, nullptr, "70.00", "1000.00", "0"}},
                              "111115001", "5", "2022-03-05");
    auto g = Novo2022();
    ASSERT_TRUE(Roda(*g, {"AFD"}));
    const QString conta = Reg({"01", "001", "000012", "000000012341", "1", "02"});
    // opening 100 (entity 1 alone); in 200 + 30, out 5; the closing balance is the movements' 225
    const QString valores = Reg({V("100,00"), V("230,00"), V("5,00"), V("225,00")});
    EXPECT_EQ(Saida("AFD2022.txt"),
              Arquivo({Reg({"10", conta, valores, Brancos(26), "000001"}),
                       Reg({"11", conta, "105100", valores, Brancos(20), "000002"}), Trailer(104, 3)}));
}

// ---- AFR

// A source's previous balance takes the openings of kinds 0 and 1 alone; the account's also kind 2.
TEST_F(Balanco2022Test, AfrSourcesPreviousBalanceLeavesOutTheKind2ThatTheAccountCounts) {
    Conta("113110101", "CREDITOS A RECEBER", "F");
    const struct {
        int ie;
        const char *debito;
    } lancamentos[] = {{1, "40.00"}, {2, "100.00"}, {4, "70.00"}};
    for (const auto &l : lancamentos)
        Lanc(1, "113110101", l.ie, "2022-03-01", l.debito, "0");
    auto g = Novo2022();
    ASSERT_TRUE(Roda(*g, {"AFR"}));
    const QStringList l = Linhas("AFR2022.txt");
    ASSERT_EQ(l.size(), 3);
    const QString z = V("0,00");
    // previous balance, inscriptions, receipts, cancellations, take-overs, current balance
    EXPECT_EQ(l[0].mid(213, 78), V("140,00") + V("70,00") + z + z + z + V("210,00"));
    EXPECT_EQ(l[1].mid(213, 84), "100000" + V("40,00") + V("70,00") + z + z + z + V("210,00"));
    ConfereLarguras("AFR2022.txt", 303);
}

// Two accounts of the city hall under one title: a record "10" for each account with its own values,
// each followed by the sources of both accounts, one record "11" per account with that account's values
// (the opening of kind 1 counts in the sources' previous balance).
TEST_F(Balanco2022Test, AfrWritesARecordPerAccountEachFollowedByEveryAccountsOwnSources) {
    ConfereAfrPorConta([this] { return Novo2022(); }, 2022);
}

TEST_F(Balanco2022Test, AfrWritesTheAccountsInTheOrderOfTheJournalsGrouping) {
    ConfereAfrNaOrdemDasContas([this] { return Novo2022(); }, 2022);
}

// Entries under the codes "5", "869" and "20" of group 1: the sources of AFR and of PFD come as their
// grouping sorts the codes, as texts with 869 in its own place: "20", "5", "869".
TEST_F(Balanco2022Test, AfrAndPfdWriteTheSourcesOfAnAccountByTheirCodesAsTexts) {
    ConfereFontesAfrNaOrdem([this] { return Novo2022(); }, 2022, {"120100", "105100", "100100"});
    ConfereFontesPfdNaOrdem([this] { return Novo2022(); }, 2022, {"120100", "105100", "100100"});
}

// ---- APB

TEST_F(Balanco2022Test, ApbEmptyIsItsTenDigitTrailer) {
    auto g = Novo2022();
    ASSERT_TRUE(Roda(*g, {"APB"}));
    const QByteArray esperado = "99" + QByteArray(346, ' ') + "0000000001\r\n";
    EXPECT_EQ(esperado.size(), 358 + 2);
    EXPECT_EQ(Saida("APB2022.txt"), esperado);
}

TEST_F(Balanco2022Test, ApbWritesTheAssetsInTheOrderOfTheirColumns) {
    ConfereApbNaOrdemDasColunas([this] { return Novo2022(); }, 2022);
}

TEST_F(Balanco2022Test, ApbANegativeRevaluationIsAddedToTheDepreciation) {
    Bem(905, 1, "123110101", "2022-03-15", "1000.00", "MESA");
    Mov(905, "123110101", "R", "-150.00", "2022-05-01");
    Mov(905, "123810101", "R", "-200.00", "2022-06-01");
    auto g = Novo2022();
    ASSERT_TRUE(Roda(*g, {"APB"}));
    const QString z = V("0,00");
    EXPECT_EQ(Saida("APB2022.txt"), Arquivo({Reg({"10",
                                                  "01",
                                                  "01",
                                                  "2022",
                                                  "01",
                                                  "05",
                                                  "00",
                                                  S("MESA", 200),
                                                  S("905", 10),
                                                  "00000001",
                                                  z,
                                                  "000905",
                                                  "2022",
                                                  V("1000,00"),
                                                  z,
                                                  z,
                                                  z,
                                                  z,
                                                  V("350,00"),
                                                  V("650,00"),
                                                  "0000000001"}),
                                             "99" + Brancos(346) + "0000000002"}));
    EXPECT_EQ(Log(*g), QStringList());
}

// A car on the account 123110505 running on petrol ('G') is movable type 01 with fuel 02. Two goods
// moved between the two groups whose values on each account are all zero come one after the other and
// are both left out, without a log row.
TEST_F(Balanco2022Test, ApbTypesAVehicleByItsAccountAndFuelAndDropsTwoGoodsOfZeroValuesInARow) {
    Bem(931, 1, "123110505", "2022-03-01", "5000.00", "CARRO");
    Exec("INSERT INTO VEICULO (DB, SEQUENCIA, CODIGO_BEM_PAR, COMBUSTIVEL) VALUES (1, 1, 931, 'G')");
    for (int codigo : {932, 933}) {
        Bem(codigo, 1, "123110501", "2021-01-10", "0.00", codigo == 932 ? "ARMARIO" : "ESTANTE");
        Mov(codigo, "123210101", "T", "0.00", "2022-03-01");
    }
    auto g = Novo2022();
    ASSERT_TRUE(Roda(*g, {"APB"}));
    const QString z = V("0,00");
    EXPECT_EQ(Saida("APB2022.txt"),
              Arquivo({Reg({"10", "01", "01", "2022", "01", "01", "02", S("CARRO", 200), S("931", 10), "00000001",
                            z, "000931", "2022", V("5000,00"), z, z, z, z, z, V("5000,00"), "0000000001"}),
                       "99" + Brancos(346) + "0000000002"}));
    EXPECT_EQ(Log(*g), QStringList());
}

// A write-off incorporated 'D' is depreciation at its whole value, also when a sale value was typed on
// it: the alienation is the sales' value alone.
TEST_F(Balanco2022Test, ApbAWriteOffOfDepreciationIsNoAlienationWhateverItsSaleValue) {
    Bem(907, 1, "123110101", "2022-03-15", "1000.00", "MESA");
    Mov(907, "123110101", "B", "-100.00", "2022-07-01", "D");
    Exec("UPDATE PT_MOVBEM SET VALOR_VENDA_MOV = 30.00 WHERE CODIGO_PAT_MOV = 907 AND TIPO_MOV = 'B'");
    auto g = Novo2022();
    ASSERT_TRUE(Roda(*g, {"APB"}));
    const QStringList l = Linhas("APB2022.txt");
    ASSERT_EQ(l.size(), 2);
    const QString z = V("0,00");
    // purchase, donation, revaluation, alienation, donated write-off, depreciation, current balance
    EXPECT_EQ(l[0].mid(257, 91), V("1000,00") + z + z + z + z + V("100,00") + V("900,00"));
    EXPECT_EQ(Log(*g), QStringList());
}

TEST_F(Balanco2022Test, ApbTakesTheCourtCodesFromTheEntityOfTheAssetsSubUnit) {
    // the city hall's asset kept in a sub-unit of the council (patrimonial unit 1 and its budget unit)
    Exec("INSERT INTO PT_CADPATS (DB, CODIGO_SET, CODIGO_DES_SET, EMPRESA_SET) VALUES (1, 4, 1, 2)");
    Bem(906, 1, "123110101", "2022-03-15", "1000.00", "MESA");
    Exec("UPDATE PT_CADPAT SET CODIGO_SET_PAT = 4 WHERE CODIGO_PAT = 906");
    const QString z = V("0,00");
    auto registro = [&](const char *orgao) {
        return Arquivo({Reg({"10",
                             orgao,
                             "01",
                             "2022",
                             "01",
                             "05",
                             "00",
                             S("MESA", 200),
                             S("906", 10),
                             "00000001",
                             z,
                             "000906",
                             "2022",
                             V("1000,00"),
                             z,
                             z,
                             z,
                             z,
                             z,
                             V("1000,00"),
                             "0000000001"}),
                        "99" + Brancos(346) + "0000000002"});
    };
    // 2022: the council's organ 02 (its unit code 01); 2023: the asset's own entity
    auto g = Novo2022();
    ASSERT_TRUE(Roda(*g, {"APB"}));
    EXPECT_EQ(Saida("APB2022.txt"), registro("02"));
    EXPECT_EQ(Log(*g), QStringList());
    auto g2023 = Novo2023Em2022();
    ASSERT_TRUE(Roda(*g2023, {"APB"}));
    EXPECT_EQ(Saida("APB2022.txt"), registro("01"));
}

// The sub-unit and patrimonial unit of an asset are those of its own database (DB): another database's
// sub-unit of the same code, of the council, neither doubles the city hall's asset under the council's
// codes nor stands in for a sub-unit the asset's database lacks.
TEST_F(Balanco2022Test, ApbTakesTheSubUnitAndPatrimonialUnitOfTheAssetsOwnDatabase) {
    for (int codigo : {1, 5})
        Exec(QStringLiteral("INSERT INTO PT_CADPATS (DB, CODIGO_SET, CODIGO_DES_SET, EMPRESA_SET) VALUES "
                            "(2, %1, 3, 2)")
                 .arg(codigo));
    // (of the budget unit 01.001.01, which the asset's database has)
    Exec("INSERT INTO PT_CADPATD (DB, CODIGO_DES, NAUNI_DES, EMPRESA_DES, PODER_DES, ORGAO_DES, UNIDADE_DES) "
         "VALUES (2, 3, 'DEPOSITO', 2, '01', '001', '01')");
    Bem(906, 1, "123110101", "2022-03-15", "1000.00", "MESA");
    // sub-unit 5 only in the other database
    Bem(907, 1, "123110101", "2022-03-15", "500.00", "CADEIRA");
    Exec("UPDATE PT_CADPAT SET CODIGO_SET_PAT = 5 WHERE CODIGO_PAT = 907");
    auto g = Novo2022();
    ASSERT_TRUE(Roda(*g, {"APB"}));
    const QString z = V("0,00");
    EXPECT_EQ(Saida("APB2022.txt"),
              Arquivo({Reg({"10", "01", "01", "2022", "01", "05", "00", S("MESA", 200), S("906", 10), "00000001", z,
                            "000906", "2022", V("1000,00"), z, z, z, z, z, V("1000,00"), "0000000001"}),
                       "99" + Brancos(346) + "0000000002"}));
    EXPECT_EQ(Log(*g), QStringList());
}

// ---- PFD

// The checks name the ledger accounts of the record: two accounts of one title and breakdown are one
// record, and both are named.
TEST_F(Balanco2022Test, PfdChecksNameTheAccountsOfTheRecord) {
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, TIPOBALANCO_TCE) VALUES (1, 6, 1, 6, NULL)");
    for (const char *conta : {"218810199", "218820199"}) {
        Conta(conta, "CONSIGNACOES", "F");
        Exec(QStringLiteral("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI, "
                            "FICHA_REC, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, %1, 1, 5, '2022-04-01', '%2', "
                            "100.00, 0, 6, '1', '5', '100')")
                 .arg(++m_pk)
                 .arg(QLatin1String(conta)));
    }
    auto g = Novo2022();
    ASSERT_TRUE(Roda(*g, {"PFD"}));
    const QStringList l = Linhas("PFD2022.txt");
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0].mid(280, 13), QStringLiteral("-000000200,00"));
    EXPECT_EQ(Log(*g),
              (QStringList{"B.PFD.00001|E|PFD2022.txt|1|Existem contas contábeis no diário com saldo "
                           "negativo!\rVerifique: \rConta contábil: 218810199, 218820199",
                           "B.PFD.00002|E|PFD2022.txt|1|Existem fichas extras com o \"Tipo de balanço\" não "
                           "definido.\rEnre nas configurações do módulo e verifique: \rEntidade: 1 - Conta "
                           "contábil: 218810199, 218820199 - CONSIGNACOES"}));
}

// The deposits account 218810101 of a sheet of balance type 1 moved under three sources is one record
// "10" followed by a record "11" per source, in the order of the sources; the account 218810300 with
// opening rows alone and no sheet is an old balance: type 03, breakdown "000".
TEST_F(Balanco2022Test, PfdWritesAGroupWithEachOfItsSourcesAndAnOldBalanceAsType3) {
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, TIPOBALANCO_TCE) VALUES (1, 5, 1, 5, 1)");
    Conta("218810101", "CONSIGNACOES", "F");
    Conta("218810300", "SALDO ANTIGO", "F");
    auto lanc = [&](const char *balco, int ie, const char *data, const char *debit, const char *credi,
                    const char *ficha, const char *fonte) {
        const QStringList f = QString::fromLatin1(fonte).split(u'/');
        Exec(QStringLiteral("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI, "
                            "FICHA_REC, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, %1, 1, %2, '%3', '%4', %5, %6, "
                            "%7, %8, %9, %10)")
                 .arg(++m_pk)
                 .arg(ie)
                 .arg(QLatin1String(data), QLatin1String(balco), QLatin1String(debit), QLatin1String(credi),
                      QLatin1String(ficha))
                 .arg(f.size() == 3 ? u'\'' + f[0] + u'\'' : QStringLiteral("NULL"),
                      f.size() == 3 ? u'\'' + f[1] + u'\'' : QStringLiteral("NULL"),
                      f.size() == 3 ? u'\'' + f[2] + u'\'' : QStringLiteral("NULL")));
    };
    lanc("218810101", 5, "2022-03-01", "0", "300.00", "5", "1/5/100");
    lanc("218810101", 5, "2022-03-02", "0", "40.00", "5", "1/7/100");
    lanc("218810101", 5, "2022-04-01", "0", "200.00", "5", "2/20/150");
    lanc("218810101", 4, "2022-05-01", "100.00", "0", "5", "1/5/100");
    lanc("218810300", 0, "2022-01-01", "0", "30.00", "NULL", "");
    lanc("218810300", 1, "2022-01-01", "0", "40.00", "NULL", "");
    auto g = Novo2022();
    ASSERT_TRUE(Roda(*g, {"PFD"}));
    const QString z = V("0,00");
    auto conta = [](const char *tipo, const char *titulo, const char *tb, const char *desdobra) {
        return Reg({tipo, "01", "01", "2022", S(QString::fromLatin1(titulo), 200), tb, desdobra});
    };
    // a liability: inscriptions its credits, payments its debits of kind 4, balances credit - debit
    EXPECT_EQ(Saida("PFD2022.txt"),
              Arquivo({Reg({conta("10", "CONSIGNACOES", "01", "002"), z, V("540,00"), V("100,00"), z, z,
                            V("440,00"), Brancos(6), "000001"}),
                       Reg({conta("11", "CONSIGNACOES", "01", "002"), "105100", z, V("300,00"), V("100,00"), z,
                            z, V("200,00"), "000002"}),
                       Reg({conta("11", "CONSIGNACOES", "01", "002"), "107100", z, V("40,00"), z, z, z,
                            V("40,00"), "000003"}),
                       Reg({conta("11", "CONSIGNACOES", "01", "002"), "220150", z, V("200,00"), z, z, z,
                            V("200,00"), "000004"}),
                       Reg({conta("10", "SALDO ANTIGO", "03", "000"), V("70,00"), z, z, z, z, V("70,00"),
                            Brancos(6), "000005"}),
                       Reg({conta("11", "SALDO ANTIGO", "03", "000"), "100000", V("70,00"), z, z, z, z,
                            V("70,00"), "000006"}),
                       Trailer(297, 7)}));
    ConfereLarguras("PFD2022.txt", 305);
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// An old balance (openings alone, no sheet) kept under two sources: each record "11" carries its own
// source's openings, 30,00 and 40,00, which add up to the 70,00 of the record "10"; the account's whole
// balance under each source would write it twice.
TEST_F(Balanco2022Test, PfdOldBalanceOfTwoSourcesGivesEachSourceItsOwnOpenings) {
    Conta("218810300", "SALDO ANTIGO", "F");
    // entry kind, credit and source code (group 1, binding 100)
    const struct {
        int ie;
        const char *credito, *codigo;
    } aberturas[] = {{0, "30.00", "5"}, {1, "40.00", "7"}};
    for (const auto &a : aberturas)
        Exec(QStringLiteral("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI, "
                            "FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, %1, 1, %2, '2022-01-01', '218810300', 0, "
                            "%3, '1', '%4', '100')")
                 .arg(++m_pk)
                 .arg(a.ie)
                 .arg(QLatin1String(a.credito), QLatin1String(a.codigo)));
    auto g = Novo2022();
    ASSERT_TRUE(Roda(*g, {"PFD"}));
    const QString z = V("0,00");
    const QString conta = Reg({"01", "01", "2022", S(QStringLiteral("SALDO ANTIGO"), 200), "03", "000"});
    // previous balance, inscriptions, payments, cancellations, take-overs, current balance
    auto valores = [&](const char *saldo) { return Reg({V(saldo), z, z, z, z, V(saldo)}); };
    EXPECT_EQ(Saida("PFD2022.txt"), Arquivo({Reg({"10", conta, valores("70,00"), Brancos(6), "000001"}),
                                             Reg({"11", conta, "105100", valores("30,00"), "000002"}),
                                             Reg({"11", conta, "107100", valores("40,00"), "000003"}),
                                             Trailer(297, 4)}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// The breakdown of a "2188" deposits account other than the four named ones is its seventh to fifteenth
// characters from 2022 to 2025: two accounts of one title and sheet type that differ only from their
// sixteenth character on are one breakdown (199000000, written "199"), one record "10" with both
// inscriptions and one record "11". In 2026 the breakdown is the account from its seventh character on:
// a record "10" and "11" for each account.
TEST_F(Balanco2022Test, PfdBreakdownOfALongDepositsAccountByYear) {
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, TIPOBALANCO_TCE) VALUES (1, 5, 1, 5, 1)");
    for (const auto &[conta, valor] :
         {std::pair{"2188101990000001", "10.00"}, std::pair{"2188101990000002", "20.00"}}) {
        Conta(conta, "OUTROS DEPOSITOS", "F");
        Exec(QStringLiteral("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI, "
                            "FICHA_REC) VALUES (1, %1, 1, 5, '2022-03-01', '%2', 0, %3, 5)")
                 .arg(++m_pk)
                 .arg(QLatin1String(conta), QLatin1String(valor)));
    }
    const QString z = V("0,00");
    const QString conta = Reg({"01", "01", "2022", S(QStringLiteral("OUTROS DEPOSITOS"), 200), "01", "199"});
    // previous balance, inscriptions, payments, cancellations, take-overs, current balance
    auto valores = [&](const char *valor) { return Reg({z, V(valor), z, z, z, V(valor)}); };
    const QString umaConta =
        Arquivo({Reg({"10", conta, valores("30,00"), Brancos(6), "000001"}),
                 Reg({"11", conta, "100000", valores("30,00"), "000002"}), Trailer(297, 3)});
    const QString duasContas =
        Arquivo({Reg({"10", conta, valores("10,00"), Brancos(6), "000001"}),
                 Reg({"11", conta, "100000", valores("10,00"), "000002"}),
                 Reg({"10", conta, valores("20,00"), Brancos(6), "000003"}),
                 Reg({"11", conta, "100000", valores("20,00"), "000004"}), Trailer(297, 5)});
    const struct {
        const char *ano;
        std::function<std::unique_ptr<TDmArqs_2026>()> novo;
        QString esperado;
    } casos[] = {
        {"2022", [this] { return Novo2022(); }, umaConta},
        {"2023", [this] { return Novo2023Em2022(); }, umaConta},
        {"2024", [this] { return std::make_unique<TDmArqs_2024>(Contexto2022()); }, umaConta},
        {"2025", [this] { return std::make_unique<TDmArqs_2025>(Contexto2022()); }, umaConta},
        {"2026", [this] { return std::make_unique<TDmArqs_2026>(Contexto2022()); }, duasContas},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ano);
        auto g = c.novo();
        ASSERT_TRUE(Roda(*g, {"PFD"}));
        EXPECT_EQ(Saida("PFD2022.txt"), c.esperado);
    }
}

// ---- PFR

TEST_F(Balanco2022Test, PfrOfTheFileListIsTheTrailerAloneWhenTheAccountingMovementIsIgnored) {
    Credor();
    RestoAPagar2022(20, 1, "500.00", "200.00");
    auto g = Novo2022();
    ASSERT_TRUE(Roda(*g, {"PFR"}, QStringLiteral("1"), true));
    EXPECT_EQ(Saida("PFR2022.txt"), "99" + QByteArray(309, ' ') + "000001\r\n");
    // without a list the same choice is not read
    auto g2 = Novo2022();
    ASSERT_TRUE(Roda(*g2, {}, QStringLiteral("1"), true));
    EXPECT_EQ(Linhas("PFR2022.txt").size(), 2);
    ConfereLarguras("PFR2022.txt", 317);
}

// With a list the six payment, cancellation and end-balance values of a carried-over commitment are
// looked up on its sheet's kind (processed 'S', not processed 'N'): the commitment 77 on a sheet of no
// kind, never paid, finds none and carries "0" in all six, its commitment value its amount payable on
// 1 January (no original value); the commitment 90 of the year carries its own inscription and end
// balance, zeros elsewhere.
TEST_F(Balanco2022Test, PfrOfTheListGivesZerosToTheLookedUpValuesNotFound) {
    Credor();
    RestoAPagar2022(20, 1, "500.00", "200.00");
    Exec("DELETE FROM VIEWLIQ WHERE PK_VIEWLIQ = 20");
    Exec("DELETE FROM DESSUB WHERE PK_DESSUB = 20");
    Exec("UPDATE DESDIS SET RPROC = NULL WHERE PK_DESDIS = 20");
    Exec("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, BALCO, RPROC, PODER, ORGAO, UNIDADE, "
         "CODLO, CFPRO, CATEC) VALUES (70, 1, 70, 1, 'N', '333903000', 'N', '01', '001', '01', '0100101', "
         "'04.122.0002.2001', '3.3.90.30.00')");
    Exec("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FK_DESDIS, FICHA, NEMPG, VADEM, FK_DESFOR, DATAE, "
         "CATEC, CODIF) VALUES (1, 70, 70, 70, 70, 90, 40.00, 1, '2022-03-01', '3.3.90.30.00', 1)");
    auto g = Novo2022();
    ASSERT_TRUE(Roda(*g, {"PFR"}));
    const QStringList l = Linhas("PFR2022.txt");
    ASSERT_EQ(l.size(), 3);
    const QString z = V("0,00");
    const QString zeros4 = z + z + z + z;
    // from the commitment value to the end balances: value, opening (P, NP), inscription (P, NP),
    // payments, cancellations, attributions and take-overs (P, NP each), "02", end balances (P, NP)
    EXPECT_EQ(l[0].mid(48, 6) + u'|' + l[0].mid(114, 197),
              "000077|" + V("500,00") + z + V("500,00") + z + z + zeros4 + zeros4 + "02" + z + z);
    EXPECT_EQ(l[1].mid(48, 6) + u'|' + l[1].mid(114, 197),
              "000090|" + V("40,00") + z + z + z + V("40,00") + zeros4 + zeros4 + "02" + z + V("40,00"));
}

TEST_F(Balanco2022Test, PfrWithoutListCutsTheUnitCodeToTwoCharactersAndWithAListKeepsIt) {
    Credor();
    RestoAPagar2022(20, 1, "500.00", "200.00");
    Exec("UPDATE TABUNIDADE SET CODAUDESP = 123 WHERE PK_TABUNIDADE = 1");
    auto semLista = Novo2022();
    ASSERT_TRUE(Roda(*semLista, {}));
    // record type, organ, 21 zeros, then program 0002, the unit, function 04, subfunction 122, action 2001
    const QString l = Linhas("PFR2022.txt").value(0);
    EXPECT_EQ(l.mid(25, 23), "000212041222001"
                             "32902100");
    EXPECT_EQ(l.size(), 317);
    auto comLista = Novo2022();
    ASSERT_TRUE(Roda(*comLista, {"PFR"}));
    EXPECT_EQ(Linhas("PFR2022.txt").value(0).mid(25, 7), "0002123");
}

TEST_F(Balanco2022Test, PfrWithoutListGivesTheEndBalancesByPart) {
    Credor();
    RestoAPagar2022(20, 1, "500.00", "200.00");
    // 100 more settled in July and never paid: 100 processed, 200 not processed at the year's end
    Exec(
        "INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, DATAE, VADEM) VALUES (1, 99, 20, '2022-07-01', 100.00)");
    const struct {
        bool lista;
        const char *processado, *naoProcessado;
    } casos[] = {{false, "100,00", "200,00"}, {true, "0,00", "300,00"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.lista ? "list" : "no list");
        auto g = Novo2022();
        ASSERT_TRUE(Roda(*g, c.lista ? QStringList{"PFR"} : QStringList{}));
        const QString l = Linhas("PFR2022.txt").value(0);
        EXPECT_EQ(l.mid(285, 26), V(c.processado) + V(c.naoProcessado));
    }
}

// The record of commitment 77 with a list: its cancellations of the year count on the carried-over
// ("3211") sheets alone, under the number of the commitment each one cancels.
TEST_F(Balanco2022Test, PfrOfTheListCountsTheCancellationsOfCarriedOverSheetsUnderTheNumberCancelled) {
    Credor();
    RestoAPagar2022(20, 1, "500.00", "200.00");
    // 30,00 cancelled on the commitment's own sheet by a row numbered 78; 50,00 by a row numbered 77 on a
    // sheet outside the "3211" accounts
    Exec("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES (62, 1, 62, 1, 'S', "
         "'631000000', 'N')");
    for (const char *linha : {"21, 21, 20, 20, 78, -30.00", "22, 22, 62, 62, 77, -50.00"})
        Exec(QStringLiteral("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FK_DESDIS, FICHA, NEMPG, VADEM, PKEMPA, "
                            "FK_DESFOR, DATAE, CATEC_ANT, CFPRO_ANT, CODLO_ANT, ANO_RESTO, CODIF) VALUES (1, %1, "
                            "20, 1, '2022-08-01', '3.2.90.21.00', '04.122.0002.2001', '0100101', '2021', 1)")
                 .arg(QLatin1String(linha)));
    auto g = Novo2022();
    ASSERT_TRUE(Roda(*g, {"PFR"}));
    const QStringList l = Linhas("PFR2022.txt");
    ASSERT_EQ(l.size(), 2);
    // opening 500,00 unprocessed, 200,00 paid, the cancellation 30,00, at the end 500 - 80 - 200
    EXPECT_EQ(l[0].mid(114, 39), V("500,00") + V("0,00") + V("500,00")) << l[0].toStdString();
    EXPECT_EQ(l[0].mid(192, 39), V("200,00") + V("0,00") + V("30,00")) << l[0].toStdString();
    EXPECT_EQ(l[0].mid(285, 26), V("0,00") + V("220,00")) << l[0].toStdString();
}

// With a list, a carried-over commitment's end balance is its whole amount payable, in the column of its
// sheet's kind, and each commitment has its own even when another of the same court code has its keys.
TEST_F(Balanco2022Test, PfrOfTheListGivesTheEndBalanceAsTheAmountPayableOfTheCommitmentsDate) {
    Credor();
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 41, 'FUNDO MUNICIPAL', 1, 5)");
    RestoAPagar2022(20, 1, "500.00", "200.00");
    // 100 more settled in July and never paid: 100 processed, 200 not processed, 300 payable
    Exec(
        "INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, DATAE, VADEM) VALUES (1, 99, 20, '2022-07-01', 100.00)");
    Exec("UPDATE DESDIS SET RPROC = 'S' WHERE PK_DESDIS = 20");
    // the fund's commitment 77 of July 2021, unprocessed: 300,00, 100,00 paid
    RestoAPagar2022(30, 41, "300.00", "100.00");
    Exec("UPDATE DESPES SET DATAE = '2021-07-01' WHERE PK_DESPES = 30");
    auto g = Novo2022();
    ASSERT_TRUE(Roda(*g, {"PFR"}, QStringLiteral("1, 41")));
    const QStringList l = Linhas("PFR2022.txt");
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0].mid(54, 8), "01052021");
    EXPECT_EQ(l[0].mid(285, 26), V("300,00") + V("0,00")) << l[0].toStdString();
    EXPECT_EQ(l[1].mid(54, 8), "01072021");
    EXPECT_EQ(l[1].mid(285, 26), V("0,00") + V("200,00")) << l[1].toStdString();
}

// Both writers find a commitment's sheet and creditor by their codes and write a carried-over one whatever
// its remainder year and whether its unit is registered (an unknown unit is "00", reported nowhere).
TEST_F(Balanco2022Test, PfrWritesACarriedOverCommitmentByItsCodesWhateverItsYearAndUnit) {
    Credor();
    const struct {
        const char *nome, *muda, *unidade;
    } casos[] = {{"keys missing", "FK_DESDIS = NULL, FK_DESFOR = NULL", "01"},
                 {"no remainder year", "ANO_RESTO = NULL", "01"},
                 {"unit not registered", "CODLO_ANT = '09009'", "00"}};
    for (const auto &c : casos)
        for (const bool lista : {true, false}) {
            SCOPED_TRACE(std::string(c.nome) + (lista ? ", list" : ", no list"));
            Exec("DELETE FROM DESPES");
            Exec("DELETE FROM DESDIS WHERE PK_DESDIS = 20");
            Exec("DELETE FROM VIEWLIQ WHERE PK_VIEWLIQ = 20");
            Exec("DELETE FROM DESSUB WHERE PK_DESSUB = 20");
            RestoAPagar2022(20, 1, "500.00", "200.00");
            Exec(QStringLiteral("UPDATE DESPES SET %1 WHERE PK_DESPES = 20").arg(QLatin1String(c.muda)));
            auto g = Novo2022();
            ASSERT_TRUE(Roda(*g, lista ? QStringList{"PFR"} : QStringList{}));
            const QStringList l = Linhas("PFR2022.txt");
            ASSERT_EQ(l.size(), 2);
            EXPECT_EQ(l[0].mid(25, 6), QStringLiteral("0002") + QLatin1String(c.unidade));
            EXPECT_EQ(l[0].mid(62, 12), "FORNECEDOR A");
            // opening 500,00 unprocessed, 200,00 paid
            EXPECT_EQ(l[0].mid(140, 13), V("500,00"));
            EXPECT_EQ(l[0].mid(192, 13), V("200,00"));
            EXPECT_EQ(Log(*g), QStringList());
        }
}

// With a list a carried-over commitment's unit is the one whose power, organ and unit digits are its
// CODLO_ANT (looked-up values keyed the same way), one of the year's the sheet's power, organ and unit;
// without a list both are the unit whose code is the commitment's CODLO_ANT or the sheet's CODLO.
TEST_F(Balanco2022Test, PfrFindsTheUnitByItsDigitsWithAListAndByItsCodeWithout) {
    UnidadeCodificadaDeOutroModo();
    const struct {
        const char *nome, *codloAnt;
        bool lista;
        const char *restos, *doAno;
    } casos[] = {{"digits, list", "0100101", true, "01", "01"},
                 {"code, list", "01001", true, "00", "01"},
                 {"digits, no list", "0100101", false, "00", "00"},
                 {"code, no list", "01001", false, "01", "00"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        Exec(QStringLiteral("UPDATE DESPES SET CODLO_ANT = '%1' WHERE PK_DESPES = 20").arg(QLatin1String(c.codloAnt)));
        auto g = Novo2022();
        ASSERT_TRUE(Roda(*g, c.lista ? QStringList{"PFR"} : QStringList{}));
        const QStringList l = Linhas("PFR2022.txt");
        ASSERT_EQ(l.size(), 3);
        const QString resto = l[0].mid(48, 6) == QStringLiteral("000077") ? l[0] : l[1];
        const QString doAno = resto == l[0] ? l[1] : l[0];
        EXPECT_EQ(resto.mid(25, 6), QStringLiteral("0002") + QLatin1String(c.restos));
        EXPECT_EQ(doAno.mid(25, 6), QStringLiteral("0002") + QLatin1String(c.doAno));
        // opening 500,00 unprocessed and 200,00 paid, whichever unit the keys hold
        EXPECT_EQ(resto.mid(140, 13), V("500,00"));
        EXPECT_EQ(resto.mid(192, 13), V("200,00"));
    }
}

// The 2023 rules find a commitment's unit by its code alone, with a list or without: a carried-over
// commitment whose CODLO_ANT is its unit's code is written under that unit (court code 1, its values
// looked up under the same unit), one whose CODLO_ANT holds the unit's power, organ and unit digits names
// no unit and is left out, as is the commitment of the year whose sheet's CODLO names none.
TEST_F(Balanco2022Test, PfrUnderThe2023RulesFindsTheUnitByItsCodeWithOrWithoutAList) {
    UnidadeCodificadaDeOutroModo();
    for (const bool lista : {true, false}) {
        for (const char *codloAnt : {"01001", "0100101"}) {
            const bool peloCodigo = QLatin1String(codloAnt) == QLatin1String("01001");
            SCOPED_TRACE(std::string(codloAnt) + (lista ? ", list" : ", no list"));
            Exec(QStringLiteral("UPDATE DESPES SET CODLO_ANT = '%1' WHERE PK_DESPES = 20")
                     .arg(QLatin1String(codloAnt)));
            auto g = Novo2023Em2022();
            ASSERT_TRUE(Roda(*g, lista ? QStringList{"PFR"} : QStringList{}));
            const QStringList l = Linhas("PFR2022.txt");
            ASSERT_EQ(l.size(), peloCodigo ? 2 : 1) << l.join("\n").toStdString();
            if (!peloCodigo)
                continue;
            EXPECT_EQ(l[0].mid(48, 6), QStringLiteral("000077"));
            EXPECT_EQ(l[0].mid(25, 6), QStringLiteral("000201"));
            // opening 500,00 unprocessed and 200,00 paid
            EXPECT_EQ(l[0].mid(140, 13), V("500,00"));
            EXPECT_EQ(l[0].mid(192, 13), V("200,00"));
        }
    }
}

// With a list, records of one date and number follow their creditors' names.
TEST_F(Balanco2022Test, PfrOfTheListOrdersOneDateAndNumberByTheCreditorsName) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 41, 'FUNDO MUNICIPAL', 1, 5)");
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME) VALUES (1, 1, 1, 'ZETA')");
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME) VALUES (1, 2, 2, 'ALFA')");
    RestoAPagar2022(20, 1, "500.00", "200.00");
    RestoAPagar2022(30, 41, "300.00", "100.00");
    // either commitment the first of the database
    for (const int alfa : {30, 20}) {
        SCOPED_TRACE(alfa);
        Exec(QStringLiteral("UPDATE DESPES SET CODIF = IIF(PK_DESPES = %1, 2, 1)").arg(alfa));
        Exec("UPDATE DESPES SET FK_DESFOR = CODIF");
        auto g = Novo2022();
        ASSERT_TRUE(Roda(*g, {"PFR"}, QStringLiteral("1, 41")));
        const QStringList l = Linhas("PFR2022.txt");
        ASSERT_EQ(l.size(), 3);
        EXPECT_EQ(l[0].mid(62, 4), "ALFA");
        EXPECT_EQ(l[1].mid(62, 4), "ZETA");
    }
}

// Without a list the records come as the plain union of both parts returns them, sorted by its columns:
// the organ, the allocation code as text (the program first), then the commitment's number before its
// date; with a list, by date, number and creditor's name.
TEST_F(Balanco2022Test, PfrWithoutListWritesTheCommitmentsByAllocationCodeThenNumberNotByDate) {
    Credor();
    // key, number, date, functional code of the carried-over commitment
    const struct {
        int pk, numero;
        const char *data, *funcional;
    } restos[] = {{20, 90, "2021-03-01", "04.122.0002.2001"},
                  {21, 50, "2021-08-01", "04.122.0001.2001"},
                  {22, 40, "2021-09-01", "04.122.0001.2001"}};
    for (const auto &r : restos) {
        RestoAPagar2022(r.pk, 1, "500.00", "200.00");
        Exec(QStringLiteral("UPDATE DESPES SET NEMPG = %1, DATAE = '%2', CFPRO_ANT = '%3' WHERE PK_DESPES = %4")
                 .arg(r.numero)
                 .arg(QLatin1String(r.data), QLatin1String(r.funcional))
                 .arg(r.pk));
    }
    const struct {
        const char *caso;
        QStringList arquivos, ordem;
    } casos[] = {{"sem lista", {}, {"0001 000040 01092021", "0001 000050 01082021", "0002 000090 01032021"}},
                 {"com lista", {"PFR"}, {"0002 000090 01032021", "0001 000050 01082021", "0001 000040 01092021"}}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        auto g = Novo2022();
        ASSERT_TRUE(Roda(*g, c.arquivos));
        const QStringList l = Linhas("PFR2022.txt");
        ASSERT_EQ(l.size(), 4);
        // program, number and date of each record
        QStringList lidos;
        for (int i = 0; i < 3; ++i)
            lidos << l[i].mid(25, 4) + u' ' + l[i].mid(48, 6) + u' ' + l[i].mid(54, 8);
        EXPECT_EQ(lidos, c.ordem);
    }
}

// ---- BLP

TEST_F(Balanco2022Test, BlpCountsTheOpeningPairsInMemoryAndLeavesTheJournalAndTheLocks) {
    for (const char *conta : {"237110100", "237110200", "631710000", "631100000"})
        Conta(conta, "CONTROLE");
    Conta("111110100", "CAIXA", "F");
    Lanc(1, "111110100", 0, "2022-01-01", "1000.00", "0");
    Lanc(2, "111110100", 5, "2022-03-01", "0", "1500.00"); // the council's cash goes negative
    Exec("UPDATE TABEMPRESA SET TRAVADIARIO = '2022-05-31' WHERE EMPRESA = 1");
    Exec("UPDATE TABEMPRESA SET TRAVADIARIO = NULL WHERE EMPRESA = 2");
    const int linhas = Escalar("SELECT COUNT(*) FROM CONDIA_TCE").toInt();
    auto confereDiario = [&] {
        EXPECT_EQ(Escalar("SELECT COUNT(*) FROM CONDIA_TCE").toInt(), linhas);
        EXPECT_EQ(Escalar("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1").toDate(),
                  QDate(2022, 5, 31));
        EXPECT_TRUE(Escalar("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 2").isNull());
    };
    // cash 1.000,00 - 1.500,00 and the control accounts' zero pair
    const QByteArray esperado =
        Arquivo({Reg({"10", "01", "01", V16("1000,00"), "-000000000500,00", "000001"}),
                 Reg({"10", "02", "01", V16("0,00"), V16("0,00"), "000002"}), Trailer(36, 3)});
    QStringList log;
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        auto g = Novo2022();
        ASSERT_TRUE(Roda(*g, {"BLP"}, QStringLiteral("1, 2")));
        EXPECT_EQ(Saida("BLP2022.txt"), esperado);
        confereDiario();
        log = Log(*g, true);
    }
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith("B.BLP.00001|E|BLP2022.txt|1|")) << log[0].toStdString();
    EXPECT_TRUE(log[0].contains("Tipo do lançamento: 01 - Ativo, Tipo de Conta: 01 - Disponível"))
        << log[0].toStdString();
    // the guidance of 2022 ends with the note on the control accounts
    EXPECT_TRUE(log[0].endsWith("o saldo da conta \"631100000\" ")) << log[0].toStdString();

    // The same file as with the one-cent pairs in the journal for the main entity.
    for (const char *conta : {"237110100", "237110200", "631710000", "631100000"}) {
        Lanc(1, conta, 0, "2022-01-01", "0.01", "0");
        Lanc(1, conta, 0, "2022-01-01", "0", "0.01");
    }
    auto g = Novo2022();
    ASSERT_TRUE(Roda(*g, {"BLP"}, QStringLiteral("1, 2")));
    EXPECT_EQ(Saida("BLP2022.txt"), esperado);
}

TEST_F(Balanco2022Test, AFailingBlpLeavesTheJournalAndTheLockAndReportsTheFile) {
    Exec("UPDATE TABEMPRESA SET TRAVADIARIO = '2022-05-31' WHERE EMPRESA = 1");
    Conta("631710000", "CONTROLE");
    const int linhas = Escalar("SELECT COUNT(*) FROM CONDIA_TCE").toInt();
    // the debt's movements cannot be read
    Exec("ALTER TABLE ZUVGO_DIC_DETALHE DROP VLRDETALHE");
    auto g = Novo2022();
    EXPECT_THROW(Roda(*g, {"BLP"}), EDbError);
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "BLP2022.txt"));
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM CONDIA_TCE").toInt(), linhas);
    EXPECT_EQ(Escalar("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1").toDate(), QDate(2022, 5, 31));
    const QStringList log = Log(*g);
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith("ARQ.BLP|E|BLP2022.txt|1|")) << log[0].toStdString();
}

// ---- PPD, and the debt groups of BLP and REP

class Dividas2022Test : public Balanco2022Test {
protected:
    // Debt `pk` of the city hall (a loan of law 123 of 10 May 2020) with its balance before the year.
    void Divida(int pk, const char *saldo) {
        Exec(QStringLiteral(
                 "INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, DESCRICAO, EMPRESA, TPLANCAMENTO, "
                 "LEI, DTLEI, VLSALDOANT, VLCONTRATO) VALUES (1, %1, %1, 'EMPRESTIMO BB', 1, '01', "
                 "123, '2020-05-10', %2, 0)")
                 .arg(pk)
                 .arg(QLatin1String(saldo)));
    }
    void Movimento(int pk, int divida, const char *tipo, const char *valor) {
        Exec(QStringLiteral("INSERT INTO ZUVGO_DIC_DETALHE (DB, PK_ZUVGO_DIC_DETALHE, CODDIC, FK_ZUVGO_DIC, "
                            "MESREF, TPDETALHE, VLRDETALHE) VALUES (1, %1, %2, %2, '06', '%3', %4)")
                 .arg(pk)
                 .arg(divida)
                 .arg(QLatin1String(tipo), QLatin1String(valor)));
    }
    // The PPD record of one debt: its previous balance, amortisation and current balance.
    static QString Ppd(const char *anterior, const char *amortizacao, const char *atual, int seq) {
        const QString z = V16("0,00");
        return Reg({"10", "01", "01", "2022", S("EMPRESTIMO BB", 200), "01", "0000000123", "10052020",
                    V16(anterior), z, V16(amortizacao), z, z, z, V16(atual),
                    QStringLiteral("%1").arg(seq, 6, 10, QChar(u'0'))});
    }
};

TEST_F(Dividas2022Test, PpdWritesTwoAlikeDebtsAsTwoRecordsEachWithItsOwnMovements) {
    // the same description, law, date and balances: still two debts of the register
    Divida(1, "1000.00");
    Divida(2, "1000.00");
    Movimento(1, 1, "01", "100.00");
    Movimento(2, 2, "01", "300.00");
    auto g = Novo2022();
    ASSERT_TRUE(Roda(*g, {"PPD"}));
    EXPECT_EQ(Saida("PPD2022.txt"), Arquivo({Ppd("1000,00", "100,00", "900,00", 1),
                                             Ppd("1000,00", "300,00", "700,00", 2), Trailer(340, 3)}));
}

// A debt without movements: no amortisation, cancellation, take-over or correction, and a current
// balance of its previous balance and its contracted value, in PPD and in the balance sheet.
TEST_F(Dividas2022Test, ADebtWithoutMovementsIsItsPreviousBalanceAndItsContract) {
    Divida(1, "1000.00");
    Exec("UPDATE ZUVGO_DIC SET VLCONTRATO = 250.50 WHERE PK_ZUVGO_DIC = 1");
    auto g = Novo2022();
    ASSERT_TRUE(Roda(*g, {"PPD", "BLP"}));
    const QString z = V16("0,00");
    EXPECT_EQ(Saida("PPD2022.txt"),
              Arquivo({Reg({"10", "01", "01", "2022", S("EMPRESTIMO BB", 200), "01", "0000000123", "10052020",
                            V16("1000,00"), V16("250,50"), z, z, z, z, V16("1250,50"), "000001"}),
                       Trailer(340, 2)}));
    EXPECT_EQ(Saida("BLP2022.txt"),
              Arquivo({Reg({"10", "02", "06", V16("1000,00"), V16("1250,50"), "000001"}), Trailer(36, 2)}));
}

TEST_F(Dividas2022Test, BlpAndRepCountEveryMovementTypeOfADebtAndPpdItsFourFields) {
    Exec("UPDATE TABEMPRESA SET TIPORESULTADOPATRIMONIAL_TCE = 1, VALORRESULTADOPATRIMONIAL_TCE = 120.50 "
         "WHERE EMPRESA = 1");
    Divida(1, "1000.00");
    Movimento(1, 1, "01", "100.00"); // amortisation
    Movimento(2, 1, "1", "50.00");   // amortisation, its type written as a bare number
    Movimento(3, 1, "05", "300.00"); // a type outside PPD's fields
    auto g = Novo2022();
    ASSERT_TRUE(Roda(*g, {"PPD", "BLP", "REP"}));
    EXPECT_EQ(Saida("PPD2022.txt"), Arquivo({Ppd("1000,00", "100,00", "900,00", 1), Trailer(340, 2)}));
    // 1.000,00 - 100,00 - 50,00 + 300,00
    EXPECT_EQ(Saida("BLP2022.txt"),
              Arquivo({Reg({"10", "02", "06", V16("1000,00"), V16("1150,00"), "000001"}), Trailer(36, 2)}));
    EXPECT_EQ(Saida("REP2022.txt"), Arquivo({Reg({"10", "01", "2022", "01", V16("120,50"), "02",
                                                  V16("1000,00"), "02", V16("1150,00"), "000001"}),
                                             Trailer(60, 2)}));
}

// The debts come as the register's grouping by their descriptive columns returns them: after organ and
// unit, by description, then type as stored, then the law's number, whatever the law's date. From 2023
// on they come by the law's date.
TEST_F(Dividas2022Test, PpdWritesTheDebtsInTheOrderOfTheirGroupingNotByTheLawsDate) {
    InsereDividasParaOrdemPpd([this](const QString &sql) { Exec(sql); });
    const struct {
        const char *ano;
        std::function<std::unique_ptr<TDmArqs_2026>()> novo;
        QStringList ordem;
    } casos[] = {{"2022",
                  [this] { return Novo2022(); },
                  {"DIVIDA A 02 0000000007", "DIVIDA A 03 0000000005", "DIVIDA A 04 0000000002",
                   "DIVIDA B 01 0000000001"}},
                 {"2023",
                  [this] { return Novo2023Em2022(); },
                  {"DIVIDA A 02 0000000007", "DIVIDA B 01 0000000001", "DIVIDA A 04 0000000002",
                   "DIVIDA A 03 0000000005"}}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ano);
        auto g = c.novo();
        ASSERT_TRUE(Roda(*g, {"PPD"}));
        const QStringList l = Linhas("PPD2022.txt");
        ASSERT_EQ(l.size(), 5);
        EXPECT_EQ(DescricaoTipoLeiPpd(l), c.ordem);
    }
}

// ---- APC

TEST_F(Balanco2022Test, ApcImportsAPacketOfTheFolderOnceAfterTheConfirmation) {
    {
        QFile f(Pasta() + "APC2022.XML");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(DocumentoAPC(2022, {{"1", "01", "100", "120", "DA PASTA"}}));
    }
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        TRecordingDialogService::TScope caixas;
        caixas->QueueAnswer(mrYes);
        auto g = Novo2022();
        ASSERT_TRUE(Roda(*g, {"APC"}));
        // asked the first time only: the file was renamed
        const QStringList perguntas = Caixas(*caixas);
        ASSERT_EQ(perguntas.size(), vez == 1 ? 1 : 0) << perguntas.join(" | ").toStdString();
        if (vez == 1) {
            EXPECT_TRUE(perguntas[0].contains("APC2022.XML"));
        }
        EXPECT_EQ(Linhas("APC2022.txt").value(0).mid(10, 8), "DA PASTA");
        EXPECT_FALSE(QFileInfo::exists(Pasta() + "APC2022.XML"));
        EXPECT_TRUE(QFileInfo::exists(Pasta() + "_IMPORTADO_APC2022.XML"));
        ConfereLarguras("APC2022.txt", 296);
    }
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM XMLFORFILES WHERE NOMEARQUIVO = 'APC2022.XML'").toInt(), 1);
}

// The stored document's organ 1 is written 01, and a kind of credit named after its number ("1 - ...")
// keeps its digits, 01; every row is written in the document's order, whatever the run's entities.
TEST_F(Balanco2022Test, ApcWritesTheOrganAndTheKindOfCreditByTheirDigits) {
    GuardaAPC("APC2022.XML", DocumentoAPC(2022, {{"1", "1 - DIVIDA ATIVA TRIBUTARIA", "100", "120", "IPTU"},
                                                 {"2", "03 - Valores", "5", "7", "ACOES"}}));
    TRecordingDialogService::TScope caixas;
    auto g = Novo2022();
    ASSERT_TRUE(Roda(*g, {"APC"}));
    const QString z = V("0,00");
    EXPECT_EQ(Saida("APC2022.txt"),
              Arquivo({Reg({"10", "01", "01", "2022", S("IPTU", 200), "01", V("100,00"), V("50,00"), V("30,00"),
                            z, z, V("120,00"), "000001"}),
                       Reg({"10", "02", "01", "2022", S("ACOES", 200), "03", V("5,00"), V("50,00"), V("30,00"), z,
                            z, V("7,00"), "000002"}),
                       Trailer(288, 3)}));
    EXPECT_EQ(Caixas(*caixas), QStringList());
}

TEST_F(Balanco2022Test, ApcLeavesAFileThatIsNotThePacketAndWritesItsTrailer) {
    {
        QFile f(Pasta() + "APC2022.XML");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<nao sou um pacote>");
    }
    TRecordingDialogService::TScope caixas;
    auto g = Novo2022();
    ASSERT_TRUE(Roda(*g, {"APC"}));
    EXPECT_EQ(Saida("APC2022.txt"), Arquivo({Trailer(288, 1)}));
    EXPECT_EQ(Caixas(*caixas),
              QStringList({"Sem dados para geração do arquivo de Balanço APC.\r\rInforme os "
                           "dados manualmente no menu do lado esquerdo, Ativo Permanente APC "}));
    EXPECT_TRUE(QFileInfo::exists(Pasta() + "APC2022.XML"));
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "_IMPORTADO_APC2022.XML"));
    const QStringList log = Log(*g);
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith("B.APC.IMPORTA|E|APC2022.txt|0|")) << log[0].toStdString();
}

// ---- REP, BAC, DDA

TEST_F(Balanco2022Test, RepGivesTheNetPositionsBeforeAndAfterWithTheirSigns) {
    Exec("UPDATE TABEMPRESA SET TIPORESULTADOPATRIMONIAL_TCE = 1, VALORRESULTADOPATRIMONIAL_TCE = 120.50 "
         "WHERE EMPRESA = 1");
    Conta("111110100", "CAIXA", "F");
    Conta("218810101", "CONSIGNACOES", "F");
    // assets 1.000,00 before and 800,00 after; liabilities 1.200,00 before and 500,00 after
    Lanc(1, "111110100", 0, "2022-01-01", "1000.00", "0");
    Lanc(1, "111110100", 5, "2022-06-01", "0", "200.00");
    Lanc(1, "218810101", 0, "2022-01-01", "0", "1200.00");
    Lanc(1, "218810101", 5, "2022-06-01", "700.00", "0");
    auto g = Novo2022();
    ASSERT_TRUE(Roda(*g, {"REP"}));
    EXPECT_EQ(Saida("REP2022.txt"), Arquivo({Reg({"10", "01", "2022", "01", V16("120,50"), "02",
                                                  V16("200,00"), "01", V16("300,00"), "000001"}),
                                             Trailer(60, 2)}));
}

// A run of the city hall alone: each account it used carries the sums of every entity of the database
// (the city hall's credit opening of 250,00 and the council's debit of 999,00 give a debit of 749,00).
TEST_F(Balanco2022Test, BacGivesTheNatureOfEachBalanceAndTheSumsOfEveryEntity) {
    Conta("111110100", "CAIXA", "F");
    Conta("113110101", "CREDITOS", "F");
    Conta("911100000", "DO CONSELHO");
    Lanc(1, "111110100", 0, "2022-01-01", "0", "250.00");
    Lanc(2, "111110100", 0, "2022-01-01", "999.00", "0"); // the council's
    Lanc(2, "911100000", 5, "2022-03-01", "1.00", "0");   // an account the city hall did not use
    Lanc(1, "113110101", 5, "2022-03-01", "10.00", "10.00");
    auto g = Novo2022();
    ASSERT_TRUE(Roda(*g, {"BAC"}));
    const QString z = V15("0,00");
    EXPECT_EQ(
        Saida("BAC2022.txt"),
        Arquivo({Reg({"10", QStringLiteral("111110100").rightJustified(30, u'0'), "1", S("CAIXA", 100),
                      V15("749,00"), "D", z, z, z, z, z, z, V15("749,00"), "D", "000001"}),
                 Reg({"10", QStringLiteral("113110101").rightJustified(30, u'0'), "1", S("CREDITOS", 100), z,
                      "D", V15("10,00"), V15("10,00"), z, z, z, z, z, "D", "000002"}),
                 Trailer(253, 3)}));
    ConfereLarguras("BAC2022.txt", 261);
}

TEST_F(Balanco2022Test, DdaIsTheTrailerAlone) {
    Lanc(1, "111110100", 5, "2022-03-01", "10.00", "0");
    auto g = Novo2022();
    ASSERT_TRUE(Roda(*g, {"DDA"}));
    const QByteArray esperado = "99" + QByteArray(504, ' ') + "000001\r\n";
    EXPECT_EQ(esperado.size(), 512 + 2);
    EXPECT_EQ(Saida("DDA2022.txt"), esperado);
}

// Without a file list the creditor is left-joined: a carried-over commitment whose creditor is not in the
// register is written all the same, its creditor's name blank.
TEST_F(Balanco2022Test, PfrWithoutListWritesACommitmentWhoseCreditorIsNotRegisteredWithABlankName) {
    RestoAPagar2022(20, 1, "500.00", "200.00"); // creditor 1, and no creditor register
    auto g = Novo2022();
    ASSERT_TRUE(Roda(*g, {}));
    const QStringList l = Linhas("PFR2022.txt");
    ASSERT_EQ(l.size(), 2);
    // the number and date of the commitment, then the creditor's name
    EXPECT_EQ(l[0].mid(48, 64), "00007701052021" + Brancos(50));
}

// An action's changes are those of every entity of the chosen one's court organ: the fund (entity 3, of
// the city hall's court code 1) supplements its own sheet of action 1001 by 25,00 in May, and the action's
// record "10" counts that supplement; its budget stays the chosen entity's sheets'. The authorised budget
// is the chosen entity's own sheets' budget and changes: 100,00 on the action, its element and its source.
TEST_F(Balanco2022Test, DesCountsTheChangesOfEveryEntityOfTheCourtOrganOnTheAction) {
    DuasAcoes();
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO, COD_UNID) VALUES (1, 3, 'FUNDO', 1, 5, "
         "7)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FK_TABACAO, PROJATIV, PROGRAMA, FUNCAO, "
         "SUBFUNCAO, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, CATEC, FONGRUPO, FONCODIGO, FK_TABUNIDADE, CODLO, "
         "CREDITO, DOTAC) VALUES (1, 5, 5, 3, 'N', 1, '1001', '0001', '04', '122', '3', '3', '90', '30', "
         "'3.3.90.30.00', '1', '5', 1, '01001', 'OR', 0)");
    Exec("INSERT INTO DESALD (DB, NLANC, FICHA, FK_DESDIS, DTLAN, VALOR, IE) VALUES (1, 9, 5, 5, '2022-05-03', 25, "
         "1)");
    auto g = Novo2022();
    ASSERT_TRUE(Roda(*g, {"DES"}));
    // the first ten of the eleven amounts of action 1001's record "10": appropriation, supplement,
    // reduction, special and extraordinary credits, four zeros and transposition
    QStringList acao;
    for (const QString &l : Linhas("DES2022.txt"))
        if (l.startsWith(QLatin1String("10")) && l.mid(2, 17) == Reg({"0001", "01", "01", "04", "122", "1", "001"}))
            acao << l.mid(219, 10 * 13);
    const QString z = V("0,00");
    EXPECT_EQ(acao, QStringList{Reg({V("100,00"), V("25,00"), z, z, z, z, z, z, z, z})});
    // the eleventh amount, the authorised budget, of the action's records "10", "11" and "12"
    QStringList autorizado;
    for (const QString &l : Linhas("DES2022.txt")) {
        if (l.mid(2, 17) != Reg({"0001", "01", "01", "04", "122", "1", "001"}))
            continue;
        if (l.startsWith(QLatin1String("10")))
            autorizado << l.mid(219 + 10 * 13, 13);
        else if (l.startsWith(QLatin1String("11")))
            autorizado << l.mid(25 + 10 * 13, 13);
        else if (l.startsWith(QLatin1String("12")))
            autorizado << l.mid(28 + 10 * 13, 13);
    }
    EXPECT_EQ(autorizado, QStringList({V("100,00"), V("100,00"), V("100,00")}));
}

// Only a movement with a launch date counts: one without date (DTLAN null) of 900,00 enters neither the
// inflows nor the closing balance, which is March's 200,00 less 50,00.
TEST_F(Balanco2022Test, AfdLeavesOutAMovementWithoutDate) {
    Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, BANCO, AGENCIA_XML, CONTA_XML, DV_CONTA_XML) "
         "VALUES (1, 1, '1', 1, '001', '0012', '12341', '1')");
    Exec("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, CONTA, CONTAD, BALCO_TCE, FONGRUPO, "
         "FONCODIGO, VINGRUPO, SALDOINICIAL) VALUES (1, 1, 1, '1', 1, '111115001', '1', '5', '100', 100.00)");
    Exec("INSERT INTO ORDCAI (DB, REG, FK_DESCON_DETALHE, CONTA, CONTAD, DTLAN, CREDI, DEBIT) VALUES (1, 1, 1, "
         "'1', 1, '2022-03-05', 200.00, 50.00)");
    Exec("INSERT INTO ORDCAI (DB, REG, FK_DESCON_DETALHE, CONTA, CONTAD, DTLAN, CREDI, DEBIT) VALUES (1, 2, 1, "
         "'1', 1, NULL, 900.00, 0)");
    auto g = Novo2022();
    ASSERT_TRUE(Roda(*g, {"AFD"}));
    const QString conta = Reg({"01", "001", "000012", "000000012341", "1", "02"});
    const QString valores = Reg({V("100,00"), V("200,00"), V("50,00"), V("150,00")});
    EXPECT_EQ(Saida("AFD2022.txt"),
              Arquivo({Reg({"10", conta, valores, Brancos(26), "000001"}),
                       Reg({"11", conta, "105100", valores, Brancos(20), "000002"}), Trailer(104, 3)}));
}

// A detail row belongs to the account of its account code and a movement to the detail of its account
// and detail codes, whatever their keys: a detail and a movement without keys count all the same.
TEST_F(Balanco2022Test, AfdFindsADetailsAccountAndAMovementsDetailByTheirCodes) {
    Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, BANCO, AGENCIA_XML, CONTA_XML, DV_CONTA_XML) "
         "VALUES (1, 1, '1', 1, '001', '0012', '12341', '1')");
    Exec("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, CONTA, CONTAD, BALCO_TCE, FONGRUPO, "
         "FONCODIGO, VINGRUPO, SALDOINICIAL) VALUES (1, 1, NULL, '1', 1, '111115001', '1', '5', '100', 100.00)");
    Exec("INSERT INTO ORDCAI (DB, REG, FK_DESCON_DETALHE, CONTA, CONTAD, DTLAN, CREDI, DEBIT) VALUES (1, 1, "
         "NULL, '1', 1, '2022-03-05', 200.00, 50.00)");
    auto g = Novo2022();
    ASSERT_TRUE(Roda(*g, {"AFD"}));
    const QString conta = Reg({"01", "001", "000012", "000000012341", "1", "02"});
    const QString valores = Reg({V("100,00"), V("200,00"), V("50,00"), V("150,00")});
    EXPECT_EQ(Saida("AFD2022.txt"),
              Arquivo({Reg({"10", conta, valores, Brancos(26), "000001"}),
                       Reg({"11", conta, "105100", valores, Brancos(20), "000002"}), Trailer(104, 3)}));
}

// One record "10" per organ code, unit, year, title, type and breakdown: the city hall and the council,
// of one court organ and unit, each with its entries on the deposits account 218810101 of a sheet of
// balance type 1, make one record summing both (300,00 + 40,00), followed by the sources of both.
TEST_F(Balanco2022Test, PfdSumsTheEntitiesOfOneOrganAndUnitIntoOneRecord) {
    DepositosDeEntidadesIguais(2022);
    auto g = Novo2022();
    ASSERT_TRUE(Roda(*g, {"PFD"}, QStringLiteral("1, 2")));
    const QString z = V("0,00");
    const QString conta = Reg({"01", "01", "2022", S(QStringLiteral("CONSIGNACOES"), 200), "01", "002"});
    // inscriptions are the credits of a liability account; the current balance credit - debit
    EXPECT_EQ(Saida("PFD2022.txt"),
              Arquivo({Reg({"10", conta, z, V("340,00"), z, z, z, V("340,00"), Brancos(6), "000001"}),
                       Reg({"11", conta, "105100", z, V("300,00"), z, z, z, V("300,00"), "000002"}),
                       Reg({"11", conta, "107100", z, V("40,00"), z, z, z, V("40,00"), "000003"}),
                       Trailer(297, 4)}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

} // namespace
