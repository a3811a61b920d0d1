// The 2025 monthly files from IDE to ALQ: the 2025 run writes each under the exercise's own name with
// records of its layout's width, and the entity file ORGAO reads the older plan tables.
#include "generation/year2025/Fixture2025.h"

#include <QFileInfo>

namespace {

class Mensal2025Test : public Teste2025Base {
protected:
    // A unit of the entity (PODER 01, ORGAO 001) with its court type.
    void Unidade(int pk, const QString &unidade, const QString &codtce) {
        Insere(QStringLiteral("TABUNIDADE"), {{"DB", 1},
                                              {"PK_TABUNIDADE", pk},
                                              {"PODER", "01"},
                                              {"ORGAO", "001"},
                                              {"UNIDADE", unidade},
                                              {"CODLO", "01001" + unidade},
                                              {"NOME", QStringLiteral("UNIDADE %1").arg(pk)},
                                              {"CODAUDESP", pk},
                                              {"CODTCE", codtce}});
    }
    // The record types of a written file, in order.
    QStringList Tipos(const QString &nome) const {
        QStringList out;
        for (const QString &l : Linhas(nome))
            out << l.left(2);
        return out;
    }
};

// An entity type the court table does not map takes the court type of its first unit in use. In 2025 a
// unit is in use through a plan action of PPA_ACOES of the same power, organ and unit; the key column
// FK_TABUNIDADE and the plan tables of 2026 (PLA_PPAACOES) say nothing then.
TEST_F(Mensal2025Test, OrgaoTakesTheFirstUnitWithAnOlderPlanActionForAnUnmappedEntityType) {
    Exec("UPDATE TABEMPRESA SET TIPO = 3, NOME = 'AUTARQUIA', CGC = '01.234.567/0001-89' WHERE EMPRESA = 1");
    Exec("DELETE FROM DESDIS"); // the fixture's budget row would put unit 01 in use
    Exec("UPDATE TABUNIDADE SET CODTCE = '2' WHERE PK_TABUNIDADE = 1");
    Unidade(2, "02", "5");
    Unidade(3, "03", "9");
    // unit 01: named by the key of an action of unit 02, and by an action of another entity
    Insere("PPA_ACOES", {{"DB", 1},
                         {"CODACAO", 1},
                         {"EMPRESA", 1},
                         {"PODER", "01"},
                         {"ORGAO", "001"},
                         {"UNIDADE", "02"},
                         {"FK_TABUNIDADE", 1},
                         {"TIPO_LANC", "NV"}});
    Insere("PPA_ACOES", {{"DB", 1},
                         {"CODACAO", 2},
                         {"EMPRESA", 2},
                         {"PODER", "01"},
                         {"ORGAO", "001"},
                         {"UNIDADE", "01"},
                         {"TIPO_LANC", "NV"}});
    // unit 03: an action of the 2026 plan tables only
    Insere("PLA_PPAACOES", {{"DB", 1}, {"PK_PLA_PPAACOES", 1}, {"EMPRESA", 1}, {"FK_TABUNIDADE", 3}});

    auto orgao = [](const QString &tipoOrgao, const QString &ano) {
        return Arquivo({Reg({"10", "01", Zeros(11), "0103" + ano, "3103" + ano, S("AUTARQUIA", 50), tipoOrgao,
                             "01234567000189", Brancos(50), Brancos(50), Brancos(50), Brancos(20),
                             Brancos(20), Brancos(2), Zeros(8), Zeros(10), Brancos(100), "000001"}),
                        Trailer(405, 2)});
    };
    auto g = Novo2025();
    ASSERT_TRUE(GeraMensal(*g, {"ORGAO"}));
    EXPECT_EQ(Saida("ORGAO.TXT"), orgao("05", "2025"));
    EXPECT_EQ(Log(*g), QStringList({"M.ORGAO.0001|E|ORGAO.TXT|1|Campo \"CPF do Gestor\" não foi informado"}));

    // The same database under the 2026 generator: the unit of the newer plan tables.
    Exec("UPDATE CADCLI SET MEXER = '2026'");
    auto g26 = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g26, {"ORGAO"}));
    EXPECT_EQ(Saida("ORGAO.TXT"), orgao("09", "2026"));
}

// With no unit in use the field is "00"; a mapped entity type never looks at the units.
TEST_F(Mensal2025Test, OrgaoTypeWithoutAUnitInUseOrOfAMappedEntity) {
    Exec("DELETE FROM DESDIS");
    Exec("UPDATE TABUNIDADE SET CODTCE = '7' WHERE PK_TABUNIDADE = 1");
    Insere("PLA_PPAACOES", {{"DB", 1}, {"PK_PLA_PPAACOES", 1}, {"EMPRESA", 1}, {"FK_TABUNIDADE", 1}});
    const struct {
        const char *tipo, *nome, *esperado;
    } casos[] = {{"3", "AUTARQUIA", "00"}, {"3", "FUNDO FUNDEB", "03"}, {"9", "INSTITUTO", "08"}};
    for (const auto &c : casos) {
        Exec(QStringLiteral("UPDATE TABEMPRESA SET TIPO = %1, NOME = '%2' WHERE EMPRESA = 1")
                 .arg(QLatin1String(c.tipo), QLatin1String(c.nome)));
        auto g = Novo2025();
        ASSERT_TRUE(GeraMensal(*g, {"ORGAO"}));
        EXPECT_EQ(Linhas("ORGAO.TXT").value(0).mid(81, 2), QLatin1String(c.esperado)) << c.nome;
    }
}

// ORGAO writes one record for each manager or ordering officer whose mandate covers the whole month: one
// from the month's 2nd, or to the 30th of a 31-day month, is not written for that month; a person of
// another kind never is. The period is the month's, February 2025 ending on the 28th.
TEST_F(Mensal2025Test, OrgaoWritesEveryManagerAndOrderingOfficerCoveringTheWholeMonth) {
    Responsavel(1, "1 - Gestor", "2025-01-01", "2025-12-31");
    Responsavel(2, "2 - Ordenador", "2025-03-01", "2025-03-31");
    Responsavel(3, "2 - Ordenador", "2025-03-02", "2025-12-31");
    Responsavel(4, "1 - Gestor", "2025-01-01", "2025-03-30");
    Responsavel(5, "3 - Controle Interno", "2025-01-01", "2025-12-31");
    auto registro = [](int pessoa, const QString &inicio, const QString &fim, int seq) {
        return Reg({"10", "01", N(pessoa, 11), inicio, fim, S("PREFEITURA MUNICIPAL", 50), "01", Zeros(14),
                    S(QStringLiteral("PESSOA %1").arg(pessoa), 50), Brancos(50), Brancos(50), Brancos(20),
                    Brancos(20), Brancos(2), Zeros(8), Zeros(10), Brancos(100), N(seq, 6)});
    };
    // The file's records, in no order of their own: each must be the record of the person of its CPF,
    // with the sequence it got; the persons written are returned by CPF.
    auto pessoas = [&](const QString &inicio, const QString &fim) {
        QStringList l = Linhas("ORGAO.TXT");
        const QString trailer = l.takeLast();
        EXPECT_EQ(trailer, Trailer(405, int(l.size()) + 1));
        QStringList cpfs;
        for (const QString &r : l) {
            EXPECT_EQ(r, registro(r.mid(4, 11).toInt(), inicio, fim, r.right(6).toInt()));
            cpfs << r.mid(4, 11);
        }
        cpfs.sort();
        return cpfs;
    };
    auto g = Novo2025();
    ASSERT_TRUE(GeraMensal(*g, {"ORGAO"}));
    EXPECT_EQ(pessoas("01032025", "31032025"), QStringList({N(1, 11), N(2, 11)}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
    // February: the manager to 30 March covers it, the officer of March does not
    auto g2 = Novo2025();
    ASSERT_TRUE(GeraMensal(*g2, {"ORGAO"}, QStringLiteral("02 - FEVEREIRO")));
    EXPECT_EQ(pessoas("01022025", "28022025"), QStringList({N(1, 11), N(4, 11)}));
}

// The period of ORGAO and UOC runs from the month's first day to its last: the 30th in April, June,
// September and November, the 31st in December, the 29th in February of an exercise divisible by four.
TEST_F(Mensal2025Test, OrgaoAndUocPeriodsEndOnTheMonthsLastDay) {
    Exec("UPDATE DESDIS SET CODLO = '01001' WHERE PK_DESDIS = 1");
    Responsavel(1, "1 - Gestor", "2020-01-01", "2030-12-31");
    const struct {
        const char *exercicio, *mes, *periodo;
    } casos[] = {{"2025", "04 - ABRIL", "0104202530042025"},    {"2025", "06 - JUNHO", "0106202530062025"},
                 {"2025", "09 - SETEMBRO", "0109202530092025"}, {"2025", "11 - NOVEMBRO", "0111202530112025"},
                 {"2025", "12 - DEZEMBRO", "0112202531122025"}, {"2024", "02 - FEVEREIRO", "0102202429022024"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mes);
        Exec(QStringLiteral("UPDATE CADCLI SET MEXER = '%1'").arg(QLatin1String(c.exercicio)));
        auto g = Novo2025();
        ASSERT_TRUE(GeraMensal(*g, {"ORGAO", "UOC"}, QString::fromUtf8(c.mes)));
        const QString periodo = QLatin1String(c.periodo);
        EXPECT_EQ(Linhas("ORGAO.TXT").value(0).mid(15, 16), periodo);
        const QString uoc = QStringLiteral("UOC%1%2.txt").arg(QLatin1String(c.mes).left(2), QLatin1String(c.exercicio).right(2));
        const QString gestor = Linhas(uoc).value(1);
        EXPECT_EQ(gestor.left(2) + gestor.mid(17, 8) + gestor.mid(26, 8), "11" + periodo);
    }
}

// COB of March 2025: a work is listed by a commitment on it dated in March of the exercise (a carried-over
// commitment of March of the year before, or one of February, lists nothing), with the first inspector, by
// inspector code, whose term still runs on the month's last day; a work whose inspectors' terms all ended
// before that day is written without inspector, both fields logged.
TEST_F(Mensal2025Test, CobListsTheWorksOfTheMonthsCommitmentsWithTheInspectorInOfficeAtTheMonthsEnd) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO) VALUES (1, 20, 20, 1, 'N', '01001')");
    const struct {
        int obra;
        const char *descricao;
        QDate empenho;
    } obras[] = {
        {1, "PONTE", QDate(2025, 3, 10)},
        {2, "PRACA", QDate(2024, 3, 10)}, // carried over from March of the year before
        {3, "CRECHE", QDate(2025, 2, 28)},
        {4, "ESCOLA", QDate(2025, 3, 31)},
    };
    for (const auto &o : obras) {
        Insere("CADOBRA", {{"DB", 1},
                           {"SEQUENCIAL", o.obra},
                           {"NUMERO", o.obra},
                           {"ANO", "2025"},
                           {"EMPRESA", 1},
                           {"CODLO", "01001"},
                           {"DESCRICAO", o.descricao},
                           {"UNIDADE", "02 - METRO"},
                           {"QUANT", 120},
                           {"LOCALIZACAO", "RUA 1"},
                           {"BAIRRO", "CENTRO"}},
               {}, {{"LAT_INICIAL", "-16.6869"}, {"LONG_INICIAL", "-49.2643"}});
        Insere("DESPES", {{"DB", 1},
                          {"PK_DESPES", o.obra},
                          {"PKEMP", o.obra},
                          {"FICHA", 20},
                          {"NEMPG", o.obra},
                          {"DATAE", o.empenho},
                          {"TPEM", "OR"},
                          {"CODOBRA", o.obra}},
               {}, {{"VADEM", "100.00"}});
    }
    const struct {
        int codigo;
        const char *nome, *cpf;
    } fiscais[] = {{1, "FISCAL ANTIGO", "111.111.111-11"},
                   {2, "FISCAL DO MES", "222.222.222-22"},
                   {3, "FISCAL NOVO", "333.333.333-33"}};
    for (const auto &f : fiscais)
        Insere("CADFISCAL", {{"DB", 1}, {"CODIGO", f.codigo}, {"NOME", f.nome}, {"CPF", f.cpf}});
    // work 1: the term of 1 ended the day before the month's end; 2 and 3 still run on it
    // work 4: its one inspector's term ended on the 28th
    const struct {
        int obra, fiscal;
        QDate fim;
    } termos[] = {{1, 3, QDate(2025, 12, 31)}, {1, 1, QDate(2025, 3, 30)}, {1, 2, QDate(2025, 3, 31)},
                  {4, 1, QDate(2025, 3, 28)}};
    for (const auto &t : termos)
        Insere("CADOBRAFISCAL", {{"DB", 1}, {"NUMOBRA", t.obra}, {"NUMFISCAL", t.fiscal}, {"DTFIM", t.fim}});
    auto g = Novo2025();
    ASSERT_TRUE(GeraMensal(*g, {"COB"}));
    auto obra = [](const char *codigo, const char *descricao, const QString &nome, const QString &cpf,
                   const char *seq) {
        return Reg({"10", "01", "01", codigo, "2025", S(descricao, 100), "00166869", "00492643", "02", "00120",
                    S("RUA 1", 100), S("CENTRO", 20), S(nome, 50), cpf, seq});
    };
    EXPECT_EQ(Saida("COB0325.txt"),
              Arquivo({obra("0001", "PONTE", QStringLiteral("FISCAL DO MES"), "22222222222", "000001"),
                       obra("0004", "ESCOLA", QString(), Zeros(11), "000002"), Trailer(316, 3)}));
    EXPECT_EQ(Log(*g), QStringList({"M.COB.0009|E|COB0325.txt|2|Campo \"Nome do Fiscal da Obra\" não pode ser "
                                    "vazio",
                                    "M.COB.0010|E|COB0325.txt|2|Campo \"CPF do Fiscal da Obra\" não pode ser "
                                    "vazio"}));
}

// A unit of court type 4 of a city hall (court type 01) is consolidated under its court code plus 50 (3
// gives 53); the same unit of an entity named as the FUNDEB fund (court type 03 in IDE, ORGAO and UOC,
// whatever its TIPO) is not. A legal-department head whose bar number is "0" or blank is warned of and
// written with zeros in the bar number.
TEST_F(Mensal2025Test, UocConsolidatesOnlyACityHallsUnitAndWarnsOfAMissingBarNumber) {
    Unidade(3, "03", "4");
    Exec("UPDATE DESDIS SET CODLO = '0100103' WHERE PK_DESDIS = 1");
    Responsavel(1, "6 - Juridico", "2025-01-01", "2025-12-31", {{"OAB", "0"}});
    Responsavel(2, "6 - Juridico", "2025-01-01", "2025-12-31", {{"OAB", " "}});
    const struct {
        const char *nome, *tipo, *consolidacao;
    } casos[] = {{"PREFEITURA MUNICIPAL", "01", "53"}, {"FUNDO MUNICIPAL DO FUNDEB", "03", "00"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        Exec("UPDATE TABEMPRESA SET NOME = :N WHERE EMPRESA = 1", {{"N", QString::fromLatin1(c.nome)}});
        auto g = Novo2025();
        ASSERT_TRUE(GeraMensal(*g, {"IDE", "ORGAO", "UOC"}));
        EXPECT_EQ(Linhas("IDE.TXT").value(0).mid(6, 2), QLatin1String(c.tipo));
        EXPECT_EQ(Linhas("ORGAO.TXT").value(0).mid(81, 2), QLatin1String(c.tipo));
        const QStringList l = Linhas("UOC0325.txt");
        ASSERT_EQ(l.size(), 4) << l.join(u'\n').toStdString();
        EXPECT_EQ(l[0], Reg({"10", "01", "03", S("UNIDADE 3", 50), QLatin1String(c.consolidacao), Brancos(326),
                             "000001"}));
        EXPECT_EQ(l[1].left(2) + u'|' + l[1].mid(83, 8), "14|00000000");
        EXPECT_EQ(l[2].left(2) + u'|' + l[2].mid(83, 8), "14|00000000");
        const QStringList avisos = Log(*g).filter(QStringLiteral("Advertência|A|UOC0325.txt|"));
        EXPECT_EQ(avisos.size(), 2) << Log(*g).join(u'\n').toStdString();
    }
}

// Every file of the first half of the monthly list, in a 2025 run of March: named with "0325" (IDE and
// ORGAO keep their fixed names) and every line, trailer included, of its layout's width.
// A unit whose organ has nobody in office in the month is its record "10" alone, and the file still ends
// with its trailer.
TEST_F(Mensal2025Test, UocOfAnOrganWithoutPersonsInOfficeIsTheUnitsRecordAlone) {
    Exec("UPDATE DESDIS SET CODLO = '01001' WHERE PK_DESDIS = 1");
    Responsavel(1, "1 - Gestor", "2025-04-01", "2025-12-31"); // from April: not in March
    auto g = Novo2025();
    ASSERT_TRUE(GeraMensal(*g, {"UOC"}));
    EXPECT_EQ(Tipos("UOC0325.txt"), QStringList({"10", "99"}));
    EXPECT_EQ(Linhas("UOC0325.txt").value(1), Trailer(382, 2));
}

TEST_F(Mensal2025Test, ARunOfMarchWritesEachFileUnderTheYearsNameAtItsWidth) {
    Exec("INSERT INTO VERSAO (DB, NROSCRIPT) VALUES (1, 18648)");
    Exec("UPDATE TABEMPRESA SET LINK_PORTALTRANSP = 'https://transparencia' WHERE EMPRESA = 1");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, 20, 20, 1, 'N', '01001', '0001', '04', '122', "
         "'2001', '1', '00', '100')");
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 1, 1, 'FORNECEDOR A', "
         "'12.345.678/0001-90', '02')");
    // A commitment of March on a work, annulled in part; settled in part, and the settlement annulled
    // in part.
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO, UNIDADE) VALUES (1, "
         "8, 8, '2025', 1, '01001', 'PONTE', '02 - METRO')");
    auto empenho = [this](int pk, const QDate &data, const QString &valor, const QVariantMap &extra) {
        Insere("DESPES",
               {{"DB", 1},
                {"PK_DESPES", pk},
                {"PKEMP", pk},
                {"FICHA", 20},
                {"NEMPG", pk},
                {"DATAE", data},
                {"TPEM", "OR"},
                {"CATEGORIA", "3"},
                {"GRUPO", "3"},
                {"MODALIDADE", "90"},
                {"ELEMENTO", "14"},
                {"DESDOBRO", "01"},
                {"CODIF", 1},
                {"VINGRUPO", "100"},
                {"LICIT", "DISPENSA"},
                {"PRODU", "MATERIAL"}},
               extra, {{"VADEM", valor}});
    };
    empenho(1, QDate(2025, 3, 10), "100.00", {{"CODOBRA", 8}});
    empenho(2, QDate(2025, 3, 20), "-40.00", {{"PKEMPA", 1}});
    Insere("VIEWLIQ",
           {{"DB", 1}, {"PK_VIEWLIQ", 1}, {"PKEMP", 1}, {"NUMSUB", 1}, {"DATAE", QDate(2025, 3, 12)}}, {},
           {{"VADEM", "60.00"}});
    Insere("VIEWLIQ",
           {{"DB", 1},
            {"PK_VIEWLIQ", 2},
            {"PKEMP", 1},
            {"NUMSUB", 2},
            {"NUMSUBA", 1},
            {"DATAE", QDate(2025, 3, 25)}},
           {}, {{"VADEM", "-10.00"}});
    Insere("NOTA",
           {{"DB", 1},
            {"PK_NOTA", 1},
            {"PKEMP", 1},
            {"NUMSUB", 1},
            {"NOTA", "NF000000000123"},
            {"TIPO_PB", "1"},
            {"DTLAN", QDate(2025, 3, 11)}},
           {}, {{"VALOR", "60.00"}});
    Responsavel(1, "1 - Gestor", "2025-01-01", "2025-12-31");

    const struct {
        const char *codigo, *arquivo;
        int largura;
        QStringList tipos;
    } arquivos[] = {
        {"IDE", "IDE.TXT", 28, {"10"}},
        {"ORGAO", "ORGAO.TXT", 413, {"10", "99"}},
        {"ISI", "ISI0325.txt", 638, {"10", "99"}},
        {"UOC", "UOC0325.txt", 390, {"10", "11", "99"}},
        {"REC", "REC0325.txt", 160, {"99"}},
        {"ARE", "ARE0325.txt", 289, {"99"}},
        {"AOC", "AOC0325.txt", 86, {"99"}},
        {"COB", "COB0325.txt", 324, {"10", "99"}},
        {"EMP", "EMP0325.txt", 979, {"10", "11", "12", "99"}},
        {"ANL", "ANL0325.txt", 349, {"10", "11", "99"}},
        {"EOC", "EOC0325.txt", 77, {"10", "11", "99"}},
        {"LQD", "LQD0325.txt", 357, {"10", "11", "12", "99"}},
        {"ALQ", "ALQ0325.txt", 242, {"10", "11", "12", "99"}},
    };
    QStringList codigos;
    for (const auto &a : arquivos)
        codigos << QLatin1String(a.codigo);
    auto g = Novo2025();
    ASSERT_TRUE(GeraMensal(*g, codigos));
    for (const auto &a : arquivos) {
        const QString nome = QLatin1String(a.arquivo);
        EXPECT_EQ(Tipos(nome), a.tipos) << a.arquivo;
        for (const QString &l : Linhas(nome))
            EXPECT_EQ(l.size(), a.largura) << a.arquivo << ": " << l.left(20).toStdString();
    }
    // the commitment of March 2025 with its classification, number and date
    const QString emp = Linhas("EMP0325.txt").value(0);
    EXPECT_EQ(emp.mid(2, 31), Reg({"0001", "01", "01", "04", "122", "2001", "33901401", "000001"}));
    EXPECT_EQ(emp.mid(571, 8), "10032025");
    // ALQ first gave the settlement's invoice to its annulment, which then has its own record "12"
    EXPECT_EQ(conn->ExecSQLScalar("SELECT COUNT(*) FROM NOTA WHERE PKEMP = 1 AND NUMSUB = 2").toInt(), 1);
}

// ANL of 2025 writes the annulments by their date, then by the court codes of their organ and unit as
// numbers (unit 2 before unit 10), then by the annulment's own number, whatever the keys or the annulled
// commitments' numbers. Each annulment's records follow it: its source, then its contract link, which an
// annulment of element 39.36 without a contract still has and one of an advance never has.
TEST_F(Mensal2025Test, AnlWritesAnnulmentsByDateUnitAsANumberAndAnnulmentNumber) {
    Unidade(2, "02", "1");
    Unidade(10, "10", "1");
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 1, 1, 'FORNECEDOR A', "
         "'12.345.678/0001-90', '02')");
    // sheet 21 on unit 10, sheet 22 on unit 2
    for (const auto &[ficha, codlo] : {std::pair{21, "0100110"}, std::pair{22, "0100102"}})
        Exec(QStringLiteral(
                 "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, "
                 "SUBFUNCAO, PROJATIV, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, %1, %1, 1, 'N', "
                 "'%2', '0001', '04', '122', '2001', '1', '00', '100')")
                 .arg(ficha)
                 .arg(QLatin1String(codlo)));
    auto linha = [this](int pk, int ficha, int nempg, const QDate &data, const char *tpem, const char *valor,
                        const QVariantMap &extra) {
        Insere("DESPES",
               {{"DB", 1},
                {"PK_DESPES", pk},
                {"PKEMP", pk},
                {"FICHA", ficha},
                {"NEMPG", nempg},
                {"DATAE", data},
                {"TPEM", QString::fromLatin1(tpem)},
                {"CATEGORIA", "3"},
                {"GRUPO", "3"},
                {"MODALIDADE", "90"},
                {"ELEMENTO", "39"},
                {"DESDOBRO", "36"},
                {"CODIF", 1},
                {"VINGRUPO", "100"},
                {"LICIT", "OUTROS"},
                {"PRODU", "SERVICO"}},
               extra, {{"VADEM", QString::fromLatin1(valor)}});
    };
    const QDate dia2(2025, 3, 2);
    linha(1, 21, 1, dia2, "OR", "1000", {}); // unit 10
    linha(2, 22, 2, dia2, "OR", "1000", {}); // unit 2
    linha(3, 22, 3, dia2, "AD", "1000", {}); // unit 2, an advance
    const QDate dia5(2025, 3, 5), dia20(2025, 3, 20);
    linha(50, 21, 7, dia20, "AN", "-10", {{"PKEMPA", 1}});
    linha(51, 22, 9, dia20, "AN", "-20", {{"PKEMPA", 2}});
    linha(52, 22, 8, dia20, "AN", "-30", {{"PKEMPA", 3}});
    linha(53, 21, 99, dia5, "AN", "-40", {{"PKEMPA", 1}});
    auto g = Novo2025();
    ASSERT_TRUE(GeraMensal(*g, {"ANL"}));
    // type / unit / annulled commitment / annulment date / annulment number
    QStringList registros;
    for (const QString &l : Linhas("ANL0325.txt"))
        if (!l.startsWith(u"99"))
            registros
                << QStringList({l.left(2), l.mid(8, 2), l.mid(27, 6), l.mid(33, 8), l.mid(41, 3)}).join(u'/');
    EXPECT_EQ(registros,
              QStringList({
                  "10/10/000001/05032025/001", "11/10/000001/05032025/001",
                  "13/10/000001/05032025/001",                              // the 5th before the 20th
                  "10/02/000003/20032025/001", "11/02/000003/20032025/001", // annulment 8: no contract
                  "10/02/000002/20032025/001", "11/02/000002/20032025/001",
                  "13/02/000002/20032025/001", // annulment 9
                  "10/10/000001/20032025/001", "11/10/000001/20032025/001",
                  "13/10/000001/20032025/001", // unit 10 after unit 2
              }));
    EXPECT_EQ(Linhas("ANL0325.txt").size(), 12);
}

// A database whose table definitions are older than script 18648 gets the message, and neither EMP nor
// OPS is written nor listed; the run goes on with the next file.
TEST_F(Mensal2025Test, WithoutTheTableDefinitionsEmpAndOpsAreLeftOutAndTheRunGoesOn) {
    Exec("DELETE FROM VERSAO");
    Exec("INSERT INTO VERSAO (DB, NROSCRIPT) VALUES (1, 18647)");
    auto g = Novo2025();
    ASSERT_TRUE(GeraMensal(*g, {"EMP", "OPS", "CON"}));
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "EMP0325.txt"));
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "OPS0325.txt"));
    EXPECT_EQ(g->ListaArq, QStringList({Pasta() + "CON0325.txt"}));
    EXPECT_EQ(Textos().filter(QStringLiteral("Atualizar Definição das Tabelas (TABDEF)")).size(), 2);
}

// EMP of 2025 without the payroll system: a payroll commitment (element 11) takes its id from the
// commitment and, without one, is logged (M.EMP00009) and written with 15 zeros; one with its id is not
// logged; a material commitment (element 30, its contract id given) asks for no payroll id; a works
// commitment (element 51) without a work is logged (M.EMP.0005) on the line of the record after its
// source and has no record "12".
TEST_F(Mensal2025Test, EmpAsksAPayrollIdOfPayrollElementsAndAWorkOfWorksElements) {
    Exec("INSERT INTO VERSAO (DB, NROSCRIPT) VALUES (1, 18648)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, 20, 20, 1, 'N', '01001', '0001', '04', '122', "
         "'2001', '1', '00', '100')");
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 1, 1, 'FORNECEDOR A', "
         "'12.345.678/0001-90', '02')");
    const struct {
        int pk;
        const char *elemento;
        QVariantMap extra;
    } linhas[] = {
        {1, "11", {}},
        {2, "11", {{"CODTCE_TASMOR", "202503000004321"}}},
        {3, "30", {{"COD_TCE", "55"}}},
        {4, "51", {{"COD_TCE", "56"}}},
    };
    for (const auto &e : linhas)
        Insere("DESPES",
               {{"DB", 1},
                {"PK_DESPES", e.pk},
                {"PKEMP", e.pk},
                {"FICHA", 20},
                {"NEMPG", e.pk},
                {"DATAE", QDate(2025, 3, 10)},
                {"TPEM", "OR"},
                {"CATEGORIA", "3"},
                {"GRUPO", "3"},
                {"MODALIDADE", "90"},
                {"ELEMENTO", QString::fromLatin1(e.elemento)},
                {"DESDOBRO", "00"},
                {"CODIF", 1},
                {"VINGRUPO", "100"},
                {"LICIT", "OUTROS"},
                {"PRODU", "SERVICO"}},
               e.extra, {{"VADEM", "100"}});
    auto g = Novo2025();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    QStringList registros;
    for (const QString &l : Linhas("EMP0325.txt")) {
        EXPECT_EQ(l.size(), 979);
        QString r = l.left(2) + u'/' + l.mid(27, 6);
        if (l.startsWith(u"10"))
            r += u'/' + l.mid(979 - 6 - 15, 15);
        registros << r;
    }
    EXPECT_EQ(registros, QStringList({"10/000001/" + Zeros(15), "11/000001", "10/000002/202503000004321",
                                      "11/000002", "10/000003/" + Zeros(15), "11/000003", "13/000003",
                                      "10/000004/" + Zeros(15), "11/000004", "13/000004", "99/      "}));
    QStringList codigos;
    for (const QString &r : Log(*g))
        codigos << r.section(u'|', 0, 0) + u'|' + r.section(u'|', 3, 3);
    EXPECT_EQ(codigos, QStringList({"M.EMP00009|1", "M.EMP.0005|10"}));
}

// EMP of 2025 links a commitment without a contract to none unless its element is a contracted one:
// 43 and 36.66 are linked (with no id asked for), 39.36 is not (unlike ANL), an advance never is. A
// linked commitment is written in the contract form, its "13" after its source; a contracted element
// without id is logged on its "13" unless annulled in full within the month.
TEST_F(Mensal2025Test, EmpLinksTheContractedElementsOfTheYearToAContractRecordAfterTheirSource) {
    Exec("INSERT INTO VERSAO (DB, NROSCRIPT) VALUES (1, 18648)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, 20, 20, 1, 'N', '01001', '0001', '04', '122', "
         "'2001', '1', '00', '100')");
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 1, 1, 'FORNECEDOR A', "
         "'12.345.678/0001-90', '02')");
    const struct {
        int pk;
        const char *tpem, *elemento, *desdobro, *valor;
        int anula; // the commitment it annuls, 0 for none
    } linhas[] = {
        {1, "OR", "39", "36", "100", 0}, {2, "OR", "43", "01", "100", 0}, {3, "OR", "36", "66", "100", 0},
        {4, "OR", "39", "01", "100", 0}, {5, "AD", "39", "01", "100", 0}, {6, "OR", "39", "01", "100", 0},
        {60, "AN", "39", "01", "-100", 6},
    };
    for (const auto &e : linhas) {
        QVariantMap extra;
        if (e.anula)
            extra.insert("PKEMPA", e.anula);
        Insere("DESPES",
               {{"DB", 1},
                {"PK_DESPES", e.pk},
                {"PKEMP", e.pk},
                {"FICHA", 20},
                {"NEMPG", e.pk},
                {"DATAE", QDate(2025, 3, 10)},
                {"TPEM", QString::fromLatin1(e.tpem)},
                {"CATEGORIA", "3"},
                {"GRUPO", "3"},
                {"MODALIDADE", "90"},
                {"ELEMENTO", QString::fromLatin1(e.elemento)},
                {"DESDOBRO", QString::fromLatin1(e.desdobro)},
                {"CODIF", 1},
                {"VINGRUPO", "100"},
                {"LICIT", "PREGAO"},
                {"PRODU", "SERVICO"}},
               extra, {{"VADEM", QString::fromLatin1(e.valor)}});
    }
    auto g = Novo2025();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    // type / commitment, then the modality of a "10" (00 in the contract form) and the id of a "13"
    QStringList registros;
    for (const QString &l : Linhas("EMP0325.txt")) {
        QString r = l.left(2) + u'/' + l.mid(27, 6);
        if (l.startsWith(u"10"))
            r += u'/' + l.mid(33, 2);
        else if (l.startsWith(u"13"))
            r += u'/' + l.mid(73, 15);
        registros << r;
    }
    EXPECT_EQ(registros, QStringList({
                             "10/000001/13", "11/000001",                          // 39.36: no link
                             "10/000002/00", "11/000002", "13/000002/" + Zeros(15), // 43
                             "10/000003/00", "11/000003", "13/000003/" + Zeros(15), // 36.66
                             "10/000004/00", "11/000004", "13/000004/" + Zeros(15), // 39.01
                             "10/000005/15", "11/000005",                          // an advance
                             "10/000006/00", "11/000006", "13/000006/" + Zeros(15), // annulled in full
                             "99/      ",
                         }));
    QStringList ids;
    for (const QString &r : Log(*g))
        if (r.startsWith(u"M.EMP00007"))
            ids << r.section(u'|', 3, 3);
    EXPECT_EQ(ids, QStringList({"11"})) << "only 39.01's record 13, on line 11";
}

// A contracted element without id is logged on its "13" unless its annulments of the month take its
// whole value: one annulled by 60 and 40 within March is not logged; one whose 40 falls on 1 April, or
// whose whole annulment does, is.
TEST_F(Mensal2025Test, EmpAsksTheIdOfACommitmentAnnulledInFullOnlyPartlyWithinTheMonth) {
    Exec("INSERT INTO VERSAO (DB, NROSCRIPT) VALUES (1, 18648)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, 20, 20, 1, 'N', '01001', '0001', '04', '122', "
         "'2001', '1', '00', '100')");
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 1, 1, 'FORNECEDOR A', "
         "'12.345.678/0001-90', '02')");
    const struct {
        int pk;
        QDate data;
        const char *valor;
        int anula; // the commitment it annuls, 0 for none
    } linhas[] = {
        {1, QDate(2025, 3, 10), "100", 0}, {2, QDate(2025, 3, 10), "100", 0}, {3, QDate(2025, 3, 10), "100", 0},
        {11, QDate(2025, 3, 20), "-60", 1}, {12, QDate(2025, 3, 31), "-40", 1}, {21, QDate(2025, 3, 20), "-60", 2},
        {22, QDate(2025, 4, 1), "-40", 2},  {31, QDate(2025, 4, 1), "-100", 3},
    };
    for (const auto &e : linhas) {
        QVariantMap extra;
        if (e.anula)
            extra.insert("PKEMPA", e.anula);
        Insere("DESPES",
               {{"DB", 1},
                {"PK_DESPES", e.pk},
                {"PKEMP", e.pk},
                {"FICHA", 20},
                {"NEMPG", e.pk},
                {"DATAE", e.data},
                {"TPEM", e.anula ? "AN" : "OR"},
                {"CATEGORIA", "3"},
                {"GRUPO", "3"},
                {"MODALIDADE", "90"},
                {"ELEMENTO", "39"},
                {"DESDOBRO", "01"},
                {"CODIF", 1},
                {"VINGRUPO", "100"},
                {"LICIT", "PREGAO"},
                {"PRODU", "SERVICO"}},
               extra, {{"VADEM", QString::fromLatin1(e.valor)}});
    }
    auto g = Novo2025();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    ASSERT_EQ(Tipos("EMP0325.txt"), QStringList({"10", "11", "13", "10", "11", "13", "10", "11", "13", "99"}));
    QStringList linhasDoLog;
    for (const QString &r : Log(*g))
        if (r.startsWith(u"M.EMP00007"))
            linhasDoLog << r.section(u'|', 3, 3);
    EXPECT_EQ(linhasDoLog, QStringList({"6", "9"})) << "the records 13 of commitments 2 and 3";
}

// The source of a commitment's record "11": group, "00" for the code 869 (else the code) and the
// binding group, joined; group 1, code 869 and binding 02 give five digits written with a leading zero,
// code 500 six.
TEST_F(Mensal2025Test, EmpSourceJoinsGroupCodeOr00AndBindingIntoSixDigits) {
    Exec("INSERT INTO VERSAO (DB, NROSCRIPT) VALUES (1, 18648)");
    for (const auto &[ficha, codigo] : {std::pair{20, "869"}, std::pair{21, "500"}})
        Exec(QStringLiteral(
                 "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, "
                 "SUBFUNCAO, PROJATIV, FONGRUPO, FONCODIGO) VALUES (1, %1, %1, 1, 'N', '01001', '0001', '04', "
                 "'122', '2001', '1', '%2')")
                 .arg(ficha)
                 .arg(QLatin1String(codigo)));
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 1, 1, 'FORNECEDOR A', "
         "'12.345.678/0001-90', '02')");
    for (const auto &[pk, ficha] : {std::pair{1, 20}, std::pair{2, 21}})
        Insere("DESPES",
               {{"DB", 1},
                {"PK_DESPES", pk},
                {"PKEMP", pk},
                {"FICHA", ficha},
                {"NEMPG", pk},
                {"DATAE", QDate(2025, 3, 10)},
                {"TPEM", "OR"},
                {"CATEGORIA", "3"},
                {"GRUPO", "3"},
                {"MODALIDADE", "90"},
                {"ELEMENTO", "30"},
                {"DESDOBRO", "01"},
                {"CODIF", 1},
                {"VINGRUPO", "02"},
                {"LICIT", "PREGAO"},
                {"PRODU", "MATERIAL"}},
               {}, {{"VADEM", "100"}});
    auto g = Novo2025();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    // commitment / source of each "11"
    EXPECT_EQ(PartesDosRegistros("EMP0325.txt", "11", {{27, 6}, {33, 6}}),
              QStringList({"000001/010002", "000002/150002"}));
}

// A dispensation's legal basis: its code's first two digits, and the code's legal text in both text
// fields, cut to 213 and 282 characters; a code the table lacks has both texts blank, also right after a
// commitment whose texts were filled.
TEST_F(Mensal2025Test, EmpWritesADispensationsLegalTextByItsCodeAndNoneForACodeWithoutText) {
    Exec("INSERT INTO VERSAO (DB, NROSCRIPT) VALUES (1, 18648)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, FONGRUPO, FONCODIGO) VALUES (1, 20, 20, 1, 'N', '01001', '0001', '04', '122', '2001', '1', "
         "'500')");
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 1, 1, 'FORNECEDOR A', "
         "'12.345.678/0001-90', '02')");
    Exec("INSERT INTO MODLIC (DB, PK_MODLIC, CODMOD, DESCMODLEI) VALUES (1, 1, 1, 'DISPENSA DE LICITACAO')");
    Exec("INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, CODMOD) VALUES (1, 1, 5, 1)");
    Exec("INSERT INTO CADLICITACAO (DB, PK_CADLICITACAO, NLICITACAO, NUMLIC) VALUES (1, 1, 5, 5)");
    const QString t300 = QStringLiteral(
        "I - aquisição de materiais, de equipamentos ou de gêneros ou contratação de serviços que só possam "
        "ser fornecidos por produtor, empresa ou representante comercial exclusivos");
    const QString t303 =
        QStringLiteral("Art. 74, III (resumo) – Contratação de serviço técnico intelectual com profissional ou "
                       "empresa especializada, vedada a publicidade e divulgação.") +
        QStringLiteral("  b) pareceres, perícias e avaliações em geral;");
    const struct {
        int pk;
        const char *fundamento, *codigo;
        QString texto;
    } casos[] = {{1, "300", "30", t300}, {2, "303", "30", t303}, {3, "399", "39", QString()}};
    for (const auto &c : casos)
        Insere("DESPES",
               {{"DB", 1},
                {"PK_DESPES", c.pk},
                {"PKEMP", c.pk},
                {"FICHA", 20},
                {"NEMPG", c.pk},
                {"DATAE", QDate(2025, 3, 10)},
                {"TPEM", "OR"},
                {"CATEGORIA", "3"},
                {"GRUPO", "3"},
                {"MODALIDADE", "90"},
                {"ELEMENTO", "36"},
                {"DESDOBRO", "07"},
                {"CODIF", 1},
                {"VINGRUPO", "100"},
                {"NUMLIC", 5},
                {"TIPO_FUNDMT", QLatin1String(c.fundamento)},
                {"PRODU", "SERVICO"}},
               {}, {{"VADEM", "100"}});
    auto g = Novo2025();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    QStringList esperado, escrito;
    for (const auto &c : casos)
        esperado << Reg({N(c.pk, 6), "10", QLatin1String(c.codigo), S(c.texto, 213), S(c.texto, 282)});
    for (const QString &l : Linhas("EMP0325.txt"))
        if (l.startsWith(u"10"))
            escrito << l.mid(27, 6) + l.mid(33, 2 + 2 + 213 + 282);
    EXPECT_EQ(escrito, esperado);
}

// EOC: a commitment naming a work has its "10"; its "11" (the work's unit, number, year and the
// commitment's value) only when the work's unit is registered: a work without unit gives the "10" alone.
TEST_F(Mensal2025Test, EocGivesTheWorkRecordOnlyForAWorkWhoseUnitIsRegistered) {
    Unidade(7, "07", "1");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, FONGRUPO, FONCODIGO) VALUES (1, 20, 20, 1, 'N', '01001', '0001', '04', '122', '2001', '1', "
         "'500')");
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 1, 1, 'FORNECEDOR A', "
         "'12.345.678/0001-90', '02')");
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO) VALUES (1, 8, 8, "
         "'2025', 1, '0100107', 'PONTE')");
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO) VALUES (1, 9, 9, "
         "'2025', 1, NULL, 'ESCOLA')");
    for (const auto &[pk, obra, valor] : {std::tuple{1, 8, "500"}, std::tuple{2, 9, "300"}})
        Insere("DESPES",
               {{"DB", 1},
                {"PK_DESPES", pk},
                {"PKEMP", pk},
                {"FICHA", 20},
                {"NEMPG", pk},
                {"DATAE", QDate(2025, 3, 10)},
                {"TPEM", "OR"},
                {"CATEGORIA", "4"},
                {"GRUPO", "4"},
                {"MODALIDADE", "90"},
                {"ELEMENTO", "51"},
                {"DESDOBRO", "00"},
                {"CODIF", 1},
                {"CODOBRA", obra},
                {"PRODU", "OBRA"}},
               {}, {{"VADEM", QLatin1String(valor)}});
    auto g = Novo2025();
    ASSERT_TRUE(GeraMensal(*g, {"EOC"}));
    // type / commitment / the rest after the classification, without the sequence
    QStringList registros;
    for (const QString &l : Linhas("EOC0325.txt"))
        registros << l.left(2) + u'/' + l.mid(27, 6) + u'/' + l.mid(33, l.size() - 39);
    EXPECT_EQ(registros, QStringList({"10/000001/" + Brancos(38),
                                      "11/000001/" + Reg({"07", "0008", "2025", "0000000500,00", Brancos(15)}),
                                      "10/000002/" + Brancos(38), "99/" + Brancos(6) + u'/' + Brancos(38)}));
}

// Which commitments of March 2025 the commitment files carry, one commitment on work 8 at a time. EMP
// takes a commitment of the month (of any year: the month alone is compared) of kind OR, GL, ES or AD as
// stored, of positive value, on a budget sheet of the chosen entity whose flag is 'N' as stored; EOC takes
// one whatever its kind, on a sheet flagged 'N' in any letter case, unless it reinforces another; COB
// lists the work of a commitment of the month of the exercise, whatever its sheet, kind or value.
TEST_F(Mensal2025Test, CommitmentFilesTakeTheMonthsCommitmentsByTheirSheetKindValueAndEntity) {
    Exec("INSERT INTO VERSAO (DB, NROSCRIPT) VALUES (1, 18648)");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA MUNICIPAL', 2, 2)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, 20, 20, 1, 'N', '01001', '0001', '04', '122', "
         "'2001', '1', '00', '100')");
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 1, 1, 'FORNECEDOR A', "
         "'12.345.678/0001-90', '02')");
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO, UNIDADE) VALUES (1, "
         "8, 8, '2025', 1, '01001', 'PONTE', '02 - METRO')");
    const struct {
        QVariant extra;
        const char *tpem, *valor;
        QDate data;
        int empresa;
        QVariant reforco;
        int emp, eoc, cob;
    } casos[] = {
        {"N", "OR", "100", QDate(2025, 3, 10), 1, QVariant(), 1, 1, 1},
        {"n", "OR", "100", QDate(2025, 3, 10), 1, QVariant(), 0, 1, 1},
        {QVariant(), "OR", "100", QDate(2025, 3, 10), 1, QVariant(), 0, 0, 1},
        {"S", "OR", "100", QDate(2025, 3, 10), 1, QVariant(), 0, 0, 1},
        {"N", "GL", "100", QDate(2025, 3, 10), 1, QVariant(), 1, 1, 1},
        {"N", "ES", "100", QDate(2025, 3, 10), 1, QVariant(), 1, 1, 1},
        {"N", "AD", "100", QDate(2025, 3, 10), 1, QVariant(), 1, 1, 1},
        {"N", "or", "100", QDate(2025, 3, 10), 1, QVariant(), 0, 1, 1},
        {"N", "DA", "100", QDate(2025, 3, 10), 1, QVariant(), 0, 1, 1},
        {"N", "OR", "0", QDate(2025, 3, 10), 1, QVariant(), 0, 0, 1},
        {"N", "OR", "-100", QDate(2025, 3, 10), 1, QVariant(), 0, 0, 1},
        {"N", "OR", "100", QDate(2025, 3, 10), 1, "S", 1, 0, 1},
        {"N", "OR", "100", QDate(2025, 4, 1), 1, QVariant(), 0, 0, 0},
        {"N", "OR", "100", QDate(2025, 2, 28), 1, QVariant(), 0, 0, 0},
        {"N", "OR", "100", QDate(2024, 3, 10), 1, QVariant(), 1, 1, 0},
        {"N", "OR", "100", QDate(2025, 3, 10), 2, QVariant(), 0, 0, 1},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4 entidade %5 reforço %6")
                         .arg(c.extra.isNull() ? QStringLiteral("null") : c.extra.toString(),
                              QLatin1String(c.tpem), QLatin1String(c.valor), c.data.toString(Qt::ISODate))
                         .arg(c.empresa)
                         .arg(c.reforco.isNull() ? QStringLiteral("null") : c.reforco.toString())
                         .toStdString());
        Exec("DELETE FROM DESPES");
        Exec("UPDATE DESDIS SET EXTRA = :E, EMPRESA = :M WHERE FICHA = 20", {{"E", c.extra}, {"M", c.empresa}});
        Insere("DESPES",
               {{"DB", 1},
                {"PK_DESPES", 1},
                {"PKEMP", 1},
                {"FICHA", 20},
                {"NEMPG", 1},
                {"DATAE", c.data},
                {"TPEM", QLatin1String(c.tpem)},
                {"CATEGORIA", "3"},
                {"GRUPO", "3"},
                {"MODALIDADE", "90"},
                {"ELEMENTO", "14"},
                {"DESDOBRO", "01"},
                {"CODIF", 1},
                {"VINGRUPO", "100"},
                {"CODOBRA", 8},
                {"REFORCO", c.reforco},
                {"PRODU", "MATERIAL"}},
               {}, {{"VADEM", QLatin1String(c.valor)}});
        auto g = Novo2025();
        ASSERT_TRUE(GeraMensal(*g, {"EMP", "EOC", "COB"}));
        const QStringList emp = Tipos("EMP0325.txt"), eoc = Tipos("EOC0325.txt"), cob = Tipos("COB0325.txt");
        EXPECT_EQ(emp.count("10"), c.emp) << emp.join(u' ').toStdString();
        // each commitment of EMP with its source and its work
        EXPECT_EQ(emp.count("11"), c.emp);
        EXPECT_EQ(emp.count("12"), c.emp);
        EXPECT_EQ(eoc.count("10"), c.eoc) << eoc.join(u' ').toStdString();
        EXPECT_EQ(eoc.count("11"), c.eoc);
        EXPECT_EQ(cob.count("10"), c.cob) << cob.join(u' ').toStdString();
    }
}

// Which liquidations LQD and ALQ of March 2025 carry, one at a time, of commitment 1 on sheet 20. A
// liquidation of the month (of any year) on a budget sheet flagged 'N' as stored is of the exercise (kind
// 1); one of the month of the exercise on a sheet of the ledger of carried-over commitments (3211),
// whatever its flag, is carried over (kind 2), and on a budget sheet of that ledger it is written once, as
// carried over; LQD takes the positive ones, ALQ the negative ones (annulling liquidation 1 of 60); none
// of the next month, of a zero value or of another entity's sheet.
TEST_F(Mensal2025Test, LiquidationFilesTakeTheMonthsLiquidationsByTheSheetsFlagLedgerAndYear) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA MUNICIPAL', 2, 2)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, 20, 20, 1, 'N', '01001', '0001', '04', '122', "
         "'2001', '1', '00', '100')");
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 1, 1, 'FORNECEDOR A', "
         "'12.345.678/0001-90', '02')");
    Insere("DESPES",
           {{"DB", 1},
            {"PK_DESPES", 1},
            {"PKEMP", 1},
            {"FICHA", 20},
            {"NEMPG", 1},
            {"DATAE", QDate(2024, 3, 1)},
            {"TPEM", "OR"},
            {"CATEGORIA", "3"},
            {"GRUPO", "3"},
            {"MODALIDADE", "90"},
            {"ELEMENTO", "30"},
            {"DESDOBRO", "01"},
            {"CODIF", 1},
            {"VINGRUPO", "100"},
            {"CODLO_ANT", "01001"},
            {"CFPRO_ANT", "04.122.0001.2001"},
            {"CATEC_ANT", "3.3.90.30.01"},
            {"PRODU", "MATERIAL"}},
           {}, {{"VADEM", "100"}});
    const struct {
        QVariant extra, balco;
        QDate data;
        const char *valor;
        int empresa;
        const char *lqd; // the kinds of the records "10" of LQD
        int alq;
    } casos[] = {
        {"N", QVariant(), QDate(2025, 3, 12), "60", 1, "1", 0},
        {"n", QVariant(), QDate(2025, 3, 12), "60", 1, "", 0},
        {QVariant(), QVariant(), QDate(2025, 3, 12), "60", 1, "", 0},
        {"S", "211100", QDate(2025, 3, 12), "60", 1, "", 0},
        {"S", "321100", QDate(2025, 3, 12), "60", 1, "2", 0},
        {QVariant(), "321100", QDate(2025, 3, 12), "60", 1, "2", 0},
        {"N", "321100", QDate(2025, 3, 12), "60", 1, "2", 0},
        {"S", "321100", QDate(2024, 3, 12), "60", 1, "", 0},
        {"N", QVariant(), QDate(2024, 3, 12), "60", 1, "1", 0},
        {"N", "321100", QDate(2024, 3, 12), "60", 1, "1", 0},
        {"N", QVariant(), QDate(2025, 4, 1), "60", 1, "", 0},
        {"N", QVariant(), QDate(2025, 3, 12), "0", 1, "", 0},
        {"N", QVariant(), QDate(2025, 3, 12), "60", 2, "", 0},
        {"N", QVariant(), QDate(2025, 3, 12), "-10", 1, "", 1},
        {"n", QVariant(), QDate(2025, 3, 12), "-10", 1, "", 0},
        {"S", "211100", QDate(2025, 3, 12), "-10", 1, "", 0},
        {"S", "321100", QDate(2025, 3, 12), "-10", 1, "", 1},
        {"N", "321100", QDate(2025, 3, 12), "-10", 1, "", 1},
        {"S", "321100", QDate(2024, 3, 12), "-10", 1, "", 0},
        {"N", QVariant(), QDate(2025, 4, 1), "-10", 1, "", 0},
        {"N", QVariant(), QDate(2025, 3, 12), "-10", 2, "", 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4 entidade %5")
                         .arg(c.extra.isNull() ? QStringLiteral("null") : c.extra.toString(),
                              c.balco.isNull() ? QStringLiteral("null") : c.balco.toString(),
                              c.data.toString(Qt::ISODate), QLatin1String(c.valor))
                         .arg(c.empresa)
                         .toStdString());
        Exec("DELETE FROM VIEWLIQ");
        Exec("UPDATE DESDIS SET EXTRA = :E, BALCO = :B, EMPRESA = :M WHERE FICHA = 20",
             {{"E", c.extra}, {"B", c.balco}, {"M", c.empresa}});
        const bool anulacao = QByteArray(c.valor).startsWith('-');
        if (anulacao)
            Insere("VIEWLIQ",
                   {{"DB", 1}, {"PK_VIEWLIQ", 1}, {"PKEMP", 1}, {"NUMSUB", 1}, {"DATAE", QDate(2024, 12, 2)}}, {},
                   {{"VADEM", "60"}});
        Insere("VIEWLIQ",
               {{"DB", 1},
                {"PK_VIEWLIQ", 2},
                {"PKEMP", 1},
                {"NUMSUB", 2},
                {"NUMSUBA", anulacao ? QVariant(1) : QVariant()},
                {"DATAE", c.data}},
               {}, {{"VADEM", QLatin1String(c.valor)}});
        auto g = Novo2025();
        ASSERT_TRUE(GeraMensal(*g, {"LQD", "ALQ"}));
        QString tipos;
        for (const QString &l : Linhas("LQD0325.txt"))
            if (l.startsWith(u"10"))
                tipos += l.mid(76, 1);
        EXPECT_EQ(tipos, QLatin1String(c.lqd));
        EXPECT_EQ(Tipos("ALQ0325.txt").count("10"), c.alq) << Tipos("ALQ0325.txt").join(u' ').toStdString();
    }
}

// Which annulments ANL of March 2025 carries, one at a time: a negative commitment row of the month (of
// any year) on a budget sheet of the chosen entity flagged 'N' as stored, annulling a commitment of kind
// OR, GL, ES or AD as stored; none annulling another kind or no commitment at all.
TEST_F(Mensal2025Test, AnlTakesTheMonthsAnnulmentsOfBudgetCommitmentsOfTheFourKinds) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA MUNICIPAL', 2, 2)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, 20, 20, 1, 'N', '01001', '0001', '04', '122', "
         "'2001', '1', '00', '100')");
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 1, 1, 'FORNECEDOR A', "
         "'12.345.678/0001-90', '02')");
    auto empenho = [this](int pk, const QDate &data, const QString &tpem, const QString &valor,
                          const QVariant &pkempa) {
        Insere("DESPES",
               {{"DB", 1},
                {"PK_DESPES", pk},
                {"PKEMP", pk},
                {"PKEMPA", pkempa},
                {"FICHA", 20},
                {"NEMPG", pk},
                {"DATAE", data},
                {"TPEM", tpem},
                {"CATEGORIA", "3"},
                {"GRUPO", "3"},
                {"MODALIDADE", "90"},
                {"ELEMENTO", "14"},
                {"DESDOBRO", "01"},
                {"CODIF", 1},
                {"VINGRUPO", "100"},
                {"PRODU", "MATERIAL"}},
               {}, {{"VADEM", valor}});
    };
    const struct {
        QVariant extra;
        const char *tpem, *valor;
        QDate data;
        int empresa, anulado, anl;
    } casos[] = {
        {"N", "OR", "-40", QDate(2025, 3, 20), 1, 1, 1},  {"n", "OR", "-40", QDate(2025, 3, 20), 1, 1, 0},
        {QVariant(), "OR", "-40", QDate(2025, 3, 20), 1, 1, 0}, {"S", "OR", "-40", QDate(2025, 3, 20), 1, 1, 0},
        {"N", "GL", "-40", QDate(2025, 3, 20), 1, 1, 1},  {"N", "ES", "-40", QDate(2025, 3, 20), 1, 1, 1},
        {"N", "AD", "-40", QDate(2025, 3, 20), 1, 1, 1},  {"N", "DA", "-40", QDate(2025, 3, 20), 1, 1, 0},
        {"N", "or", "-40", QDate(2025, 3, 20), 1, 1, 0},  {"N", "OR", "-40", QDate(2025, 4, 1), 1, 1, 0},
        {"N", "OR", "-40", QDate(2024, 3, 20), 1, 1, 1},  {"N", "OR", "0", QDate(2025, 3, 20), 1, 1, 0},
        {"N", "OR", "-40", QDate(2025, 3, 20), 2, 1, 0},  {"N", "OR", "-40", QDate(2025, 3, 20), 1, 9, 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4 entidade %5 anula %6")
                         .arg(c.extra.isNull() ? QStringLiteral("null") : c.extra.toString(),
                              QLatin1String(c.tpem), QLatin1String(c.valor), c.data.toString(Qt::ISODate))
                         .arg(c.empresa)
                         .arg(c.anulado)
                         .toStdString());
        Exec("DELETE FROM DESPES");
        Exec("UPDATE DESDIS SET EXTRA = :E, EMPRESA = :M WHERE FICHA = 20", {{"E", c.extra}, {"M", c.empresa}});
        empenho(1, QDate(2025, 3, 2), QLatin1String(c.tpem), QStringLiteral("100"), QVariant());
        empenho(2, c.data, QStringLiteral("AN"), QLatin1String(c.valor), c.anulado);
        auto g = Novo2025();
        ASSERT_TRUE(GeraMensal(*g, {"ANL"}));
        const QStringList anl = Tipos("ANL0325.txt");
        EXPECT_EQ(anl.count("10"), c.anl) << anl.join(u' ').toStdString();
        EXPECT_EQ(anl.count("11"), c.anl);
    }
}

// An empty (or blank) area code, telephone number, street or house number counts as a missing one, in
// ORGAO and UOC alike.
TEST_F(Mensal2025Test, OrgaoAndUocTakeAnEmptyTelephonePartStreetOrHouseNumberAsMissing) {
    ConfereVaziosComoNulos([this] { return Novo2025(); }, 2025);
}

// A dispensation under "Art. 24, inciso IV": a commitment's own legal basis counts only when it is
// filled; a null, empty or blank one gives way to the procurement's inciso (code 04 and its text), a
// filled one ("08") is the commitment's.
TEST_F(Mensal2025Test, EmpTakesTheCommitmentsOwnLegalBasisOnlyWhenItIsFilled) {
    Exec("INSERT INTO VERSAO (DB, NROSCRIPT) VALUES (1, 18648)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, FONGRUPO, FONCODIGO) VALUES (1, 20, 20, 1, 'N', '01001', '0001', '04', '122', '2001', '1', "
         "'500')");
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 1, 1, 'FORNECEDOR A', "
         "'12.345.678/0001-90', '02')");
    Exec("INSERT INTO MODLIC (DB, PK_MODLIC, CODMOD, DESCMODLEI) VALUES (1, 1, 1, 'DISPENSA DE LICITACAO')");
    Exec("INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, CODMOD, ARTIGO_INCISO) VALUES (1, 1, 5, 1, "
         "'Art. 24, inciso IV')");
    Exec("INSERT INTO CADLICITACAO (DB, PK_CADLICITACAO, NLICITACAO, NUMLIC) VALUES (1, 1, 5, 5)");
    const struct {
        int pk;
        QVariant fundamento;
        const char *codigo;
    } casos[] = {{1, QVariant(), "04"}, {2, QStringLiteral(""), "04"}, {3, QStringLiteral("  "), "04"},
                 {4, QStringLiteral("08"), "08"}};
    for (const auto &c : casos)
        Insere("DESPES",
               {{"DB", 1},
                {"PK_DESPES", c.pk},
                {"PKEMP", c.pk},
                {"FICHA", 20},
                {"NEMPG", c.pk},
                {"DATAE", QDate(2025, 3, 10)},
                {"TPEM", "OR"},
                {"CATEGORIA", "3"},
                {"GRUPO", "3"},
                {"MODALIDADE", "90"},
                {"ELEMENTO", "36"},
                {"DESDOBRO", "07"},
                {"CODIF", 1},
                {"VINGRUPO", "100"},
                {"NUMLIC", 5},
                {"TIPO_FUNDMT", c.fundamento},
                {"PRODU", "SERVICO"}},
               {}, {{"VADEM", "100"}});
    auto g = Novo2025();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    QStringList esperado, escrito;
    for (const auto &c : casos) {
        const QString texto = TDmArqs_2025::TextoFundamentoLegal(QLatin1String(c.codigo));
        EXPECT_FALSE(texto.isEmpty()) << c.codigo;
        esperado << Reg({N(c.pk, 6), "10", QLatin1String(c.codigo), S(texto, 213), S(texto, 282)});
    }
    for (const QString &l : Linhas("EMP0325.txt"))
        if (l.startsWith(u"10"))
            escrito << l.mid(27, 6) + l.mid(33, 2 + 2 + 213 + 282);
    EXPECT_EQ(escrito, esperado);
}

} // namespace
