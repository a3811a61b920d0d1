// The 2025 planning files, which read the plan from its tables before 2026 (PPA_CADASTRO, PPA_ACOES,
// PPA_LISTA_ACOES, PPA_METAS, TABPROJATIV), and the 2025 rules of the budget files and of PCT. Expected
// records are written field by field from the layouts; the 2026 tables hold other values, so a record
// that read them would show it.
#include "generation/year2025/Fixture2025.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

class Loa2025Test : public Teste2025Base {
protected:
    void SetUp() override {
        Teste2025Base::SetUp();
        CarregaPlano();
    }

    bool GeraLoa2025(TDmArqs_2025 &g, const QStringList &arquivos) {
        QStringList lista;
        for (const QString &a : arquivos)
            lista << a + QStringLiteral(" - ARQUIVO");
        return g.Gera_arquivos("LOA", "1", Pasta(), "", false, false, lista);
    }

    // Entities: 1 city hall (fixture), 2 council with an amending-law action only (left out of ORGAO),
    // 5 autarchy of an unmapped type (court type of its first unit in use, found by its plan action).
    // Units: U1 (fixture, 01/001/01) has an action; U2 expense and revenue without action; U3 the
    // council's; U5 the autarchy's. The actions' unit key column is left empty: they meet their unit
    // by power, organ and unit.
    void CarregaPlano() {
        Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA MUNICIPAL', "
             "2, 2)");
        Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 5, 'AUTARQUIA "
             "MUNICIPAL', 5, 3)");
        Exec("UPDATE TABUNIDADE SET CODTCE = '4' WHERE PK_TABUNIDADE = 1");
        auto unidade = [&](int pk, const char *chave, const char *codlo, const char *nome, const char *tce) {
            Exec(QStringLiteral(
                     "INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, "
                     "CODAUDESP, CODTCE) VALUES (1, %1, %2, '%3', '%4', 1, '%5')")
                     .arg(pk)
                     .arg(QLatin1String(chave), QLatin1String(codlo), QLatin1String(nome),
                          QLatin1String(tce)));
        };
        unidade(2, "'01', '001', '02'", "0100102", "SECRETARIA DE FINANCAS", "2");
        unidade(3, "'02', '001', '01'", "0200101", "PLENARIO", "5");
        unidade(5, "'05', '005', '01'", "0500501", "AUTARQUIA SEDE", "7");
        Exec("UPDATE TABUNIDADE SET CODAUDESP = 2 WHERE PK_TABUNIDADE = 2");
        Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) "
             "VALUES (1, 2, 2, 1, 'N', '01', '001', '02')");
        Exec("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, EMPRESA, EXTRA, FK_TABUNIDADE) VALUES (1, 1, 1, 1, "
             "'N', 2)");

        Responsavel(1, "1 - Gestor", "2025-01-01", "2028-12-31");
        Responsavel(3, "8 - Chefe de Governo", "2021-01-01", "2028-12-31", {{"CPF", "888.888.888-88"}});
        Responsavel(5, "1 - Gestor/Ordenador Despesa", "2025-01-01", "2025-12-31",
                    {{"EMPRESA", 5}, {"CPF", "555.555.555-55"}});

        // Programs and their targets (the indicator is the first target's description).
        Exec("INSERT INTO TABPROGRAMA (DB, PK_TABPROGRAMA, PROGRAMA, TIPO, NOME, OBJETIVO, PUBLICO) "
             "VALUES (1, 10, '0001', 'P', 'GESTAO ADMINISTRATIVA', 'MODERNIZAR A GESTAO', 'SERVIDORES')");
        Exec("INSERT INTO TABPROGRAMA (DB, PK_TABPROGRAMA, PROGRAMA, TIPO, NOME) "
             "VALUES (1, 11, '0002', 'F', 'EDUCACAO BASICA')");
        Exec("INSERT INTO PPA_PROGRAMA (DB, CODPROG, PROGRAMA) VALUES (1, 1, '0001')");
        Exec("INSERT INTO PPA_METAS (DB, CODPROG, CODMETA, DESCRICAO) VALUES (1, 1, 2, 'SEGUNDA META')");
        Exec("INSERT INTO PPA_METAS (DB, CODPROG, CODMETA, DESCRICAO) VALUES (1, 1, 1, 'SERVIDORES "
             "CAPACITADOS')");
        // Projects: the product and its unit of measure are theirs; 1002 has neither.
        Exec("INSERT INTO TABPROJATIV (DB, PK_TABPROJATIV, PROJATIV, NOME, INDICADOR, CODCADUNIMEDIDA) "
             "VALUES (1, 50, '2001', 'MANUTENCAO DA ADMINISTRACAO', 'SERVIDORES ATENDIDOS', '5')");
        Exec("INSERT INTO TABPROJATIV (DB, PK_TABPROJATIV, PROJATIV, NOME) VALUES (1, 51, '1002', "
             "'CONSTRUCAO DE ESCOLA')");
        Exec("INSERT INTO TABPROJATIV (DB, PK_TABPROJATIV, PROJATIV, NOME, INDICADOR, CODCADUNIMEDIDA) "
             "VALUES (1, 52, '2003', 'APOIO LEGISLATIVO', 'SESSOES REALIZADAS', '12')");
        auto acao = [&](int emp, const char *unidade, const char *tipoLanc, const char *prog, const char *pa,
                        const char *esfera, const char *fun, const char *sub, const char *valores) {
            Exec(QStringLiteral(
                     "INSERT INTO PPA_ACOES (DB, EMPRESA, PODER, ORGAO, UNIDADE, TIPO_LANC, PROGRAMA, "
                     "PROJATIV, ESFERA, FUNCAO, SUBFUNCAO, META1_FINAL, META2_FINAL, META3_FINAL, "
                     "META4_FINAL, ANO1_FINAL, ANO2_FINAL, ANO3_FINAL, ANO4_FINAL) "
                     "VALUES (1, %1, %2, '%3', '%4', '%5', %6, '%7', '%8', %9)")
                     .arg(emp)
                     .arg(QLatin1String(unidade), QLatin1String(tipoLanc), QLatin1String(prog),
                          QLatin1String(pa), QLatin1String(esfera), QLatin1String(fun), QLatin1String(sub),
                          QLatin1String(valores)));
        };
        acao(1, "'01', '001', '01'", "NV", "0001", "2001", "'10'", "04", "122",
             "10, 20, 30, 40, 1000, 2000, 3000, 4000");
        acao(2, "'02', '001', '01'", "AL", "0001", "2003", "'3'", "01", "031",
             "1.5, 0, 0, 0, 100.50, 0, 0, 0");
        acao(5, "'05', '005', '01'", "NV", "0002", "1002", "'20'", "12", "361",
             "100, 0, 0, 0, 50000, 0, 0, 0");

        // The plan register: the plan law (years 2022 to 2025), three amending laws (the latest whose
        // change starts by 1 January 2025 counts) and the guidelines law; its targets carry no law.
        auto cadastro = [&](const char *modulo, const char *tipoLanc, const char *lei, const char *dtlei,
                            const char *tipopub, const char *veic, const char *dtpubl, const char *resto) {
            Exec(QStringLiteral(
                     "INSERT INTO PPA_CADASTRO (DB, MODULO, TIPO_LANC, LEI, DTLEI, TIPOPUB, VEICPUBL, "
                     "DTPUBL, DTINIALT, ANOINI, ANOFIM) VALUES (1, '%1', '%2', '%3', '%4', '%5', '%6', "
                     "'%7', %8)")
                     .arg(QLatin1String(modulo), QLatin1String(tipoLanc), QLatin1String(lei),
                          QLatin1String(dtlei), QLatin1String(tipopub), QLatin1String(veic),
                          QLatin1String(dtpubl), QLatin1String(resto)));
        };
        cadastro("PPA", "NV", "123", "2021-06-30", "1", "DO", "2021-07-01", "NULL, 2022, 2025");
        cadastro("ALT", "AL", "7", "2024-03-01", "1", "DO", "2024-03-02", "'2024-03-05', NULL, NULL");
        cadastro("ALT", "AL", "9", "2024-09-01", "2", "DM", "2024-09-02", "'2024-09-10', NULL, NULL");
        cadastro("ALT", "AL", "11", "2025-02-01", "1", "DO", "2025-02-02", "'2025-02-10', NULL, NULL");
        cadastro("LDO", "NV", "5", "2024-08-15", "2", "DO", "2024-08-20", "NULL, NULL, NULL");
        for (const char *m : {"1, 120000.00", "8, 90000.00", "25, -500.00", "24, 10.00"})
            Exec(
                QStringLiteral("INSERT INTO LDO_META (DB, COD, VCRRA) VALUES (1, %1)").arg(QLatin1String(m)));

        // What the 2026 planning tables hold instead: never read by the 2025 files.
        Exec("INSERT INTO PLA_CICLOPPA (DB, ANO1, ANO4) VALUES (1, 2026, 2029)");
        Exec("INSERT INTO AUTORCAM (DB, PK_AUTORCAM, TIPOLEI, LEI, DTLEI, TIPOPUB, VEICPUBL, DTPUB, "
             "LEIMETALDO, "
             "LEIVIGMETALDO) VALUES (1, 70, 'PPA', '999', '2025-06-30', '3', 'XX', '2025-07-01', 'N', 'N')");
        Exec("INSERT INTO AUTORCAM (DB, PK_AUTORCAM, TIPOLEI, LEI, DTLEI, TIPOPUB, VEICPUBL, DTPUB, "
             "LEIMETALDO, "
             "LEIVIGMETALDO) VALUES (1, 80, 'LDO', '888', '2025-08-15', '3', 'XX', '2025-08-20', 'S', 'S')");
    }
};

TEST_F(Loa2025Test, IdentificationFilesReadThePlanRegisterAndThePlanActionsByUnitKey) {
    auto g = Novo2025();
    ASSERT_TRUE(GeraLoa2025(*g, {"IDE", "ORGAO", "UOC"}));

    // IDE "40": the plan law's years 2022 and 2025 (not the 2026 plan cycle).
    EXPECT_EQ(Saida("IDE.TXT"), Arquivo({Reg({"40", "5208", "2025", "2022", "2025", "15032025", "000001"})}));

    // ORGAO: the city hall (head of government's CPF) and the autarchy (an action of the plan law,
    // court type "07" of its unit found through that action); the council has only an amending-law
    // action and no budget: left out.
    EXPECT_EQ(Saida("ORGAO.TXT"), Arquivo({
                                      Reg({"10", "01", "88888888888", "01", "000001"}),
                                      Reg({"10", "05", "55555555555", "07", "000002"}),
                                      Trailer(15, 3),
                                  }));

    // UOC: U2 once (its expense; revenue units are no part of the 2025 file) with its own type; then
    // every unit of a plan action, amending laws included, with its entity's court type (the
    // autarchy's unmapped type gives its unit's "07").
    EXPECT_EQ(Saida("UOC2025.txt"),
              Arquivo({
                  Reg({"10", "01", "02", S("SECRETARIA DE FINANCAS", 50), "02", "000001"}),
                  Reg({"10", "01", "01", S("GABINETE", 50), "01", "000002"}),
                  Reg({"10", "02", "01", S("PLENARIO", 50), "02", "000003"}),
                  Reg({"10", "05", "01", S("AUTARQUIA SEDE", 50), "07", "000004"}),
                  Trailer(56, 5),
              }));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join(u'\n').toStdString();
}

// UOC from the plan register: a unit meets its plan actions by power, organ and unit together, so a unit
// of the same power and unit number under another organ (01/002/01, of budget expense only) is no unit
// of the city hall's actions and keeps its own budget record; and a unit of two plan actions (U1, with a
// second action of the plan law) is written once.
TEST_F(Loa2025Test, UocMatchesTheActionsToTheirUnitByPowerOrganAndUnitAndWritesAUnitOnce) {
    Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, CODTCE) "
         "VALUES (1, 6, '01', '002', '01', '0100201', 'DEPARTAMENTO DE OBRAS', 6, '3')");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) "
         "VALUES (1, 6, 6, 1, 'N', '01', '002', '01')");
    Exec("INSERT INTO PPA_ACOES (DB, EMPRESA, PODER, ORGAO, UNIDADE, TIPO_LANC, PROGRAMA, PROJATIV, ESFERA, "
         "FUNCAO, SUBFUNCAO, META1_FINAL, META2_FINAL, META3_FINAL, META4_FINAL, ANO1_FINAL, ANO2_FINAL, "
         "ANO3_FINAL, ANO4_FINAL) VALUES (1, 1, '01', '001', '01', 'NV', '0001', '2003', '10', '04', '122', "
         "1, 0, 0, 0, 10, 0, 0, 0)");
    auto g = Novo2025();
    ASSERT_TRUE(GeraLoa2025(*g, {"UOC"}));
    // the records without their sequence, sorted (no part of the query orders its rows)
    QStringList registros;
    for (const QString &l : Linhas("UOC2025.txt"))
        if (l.startsWith(u"10"))
            registros << l.chopped(6);
    registros.sort();
    EXPECT_EQ(registros, QStringList({
                             Reg({"10", "01", "01", S("GABINETE", 50), "01"}),
                             Reg({"10", "01", "02", S("SECRETARIA DE FINANCAS", 50), "02"}),
                             Reg({"10", "01", "06", S("DEPARTAMENTO DE OBRAS", 50), "03"}),
                             Reg({"10", "02", "01", S("PLENARIO", 50), "02"}),
                             Reg({"10", "05", "01", S("AUTARQUIA SEDE", 50), "07"}),
                         }));
}

// ORGAO of a city hall takes the CPF of its head of government: without one in office in the exercise the
// field is zeros and the head-of-government variant of the finding is logged; with two whose terms both
// overlap the exercise, the first one's. A fund named FUNDEB is of type "03" in ORGAO and so are the units
// of its planned actions in UOC, whatever its own type.
TEST_F(Loa2025Test, OrgaoTakesTheHeadOfGovernmentOfTheExerciseAndAFundebFundIsOfType03) {
    Exec("UPDATE RESPONSAVEIS SET DATA_FIM = '2024-12-31' WHERE CODIGO = 3");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 6, 'FUNDO MUNICIPAL DO FUNDEB', "
         "6, 5)");
    Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, CODTCE) "
         "VALUES (1, 6, '06', '006', '01', '0600601', 'FUNDEB SEDE', 1, '5')");
    Exec("INSERT INTO PPA_ACOES (DB, EMPRESA, PODER, ORGAO, UNIDADE, TIPO_LANC, PROGRAMA, PROJATIV, ESFERA, "
         "FUNCAO, SUBFUNCAO) VALUES (1, 6, '06', '006', '01', 'NV', '0002', '1002', '20', '12', '361')");
    Responsavel(6, "1 - Gestor", "2025-01-01", "2025-12-31", {{"EMPRESA", 6}, {"CPF", "666.666.666-66"}});
    {
        auto g = Novo2025();
        ASSERT_TRUE(GeraLoa2025(*g, {"ORGAO", "UOC"}));
        EXPECT_EQ(Saida("ORGAO.TXT"), Arquivo({
                                          Reg({"10", "01", "00000000000", "01", "000001"}),
                                          Reg({"10", "05", "55555555555", "07", "000002"}),
                                          Reg({"10", "06", "66666666666", "03", "000003"}),
                                          Trailer(15, 4),
                                      }));
        EXPECT_TRUE(Linhas("UOC2025.txt").contains(Reg({"10", "06", "01", S("FUNDEB SEDE", 50), "03", "000005"})))
            << Linhas("UOC2025.txt").join(u'\n').toStdString();
        EXPECT_EQ(Log(*g, true),
                  QStringList({"L.0002|E|ORGAO.TXT|1|CPF do Chefe de Governo não informado/cadastrado  - Ent.1 - "
                               "PREFEITURA MUNICIPAL|TORVIM - Configurações e aba \"Responsáveis\" e "
                               "informe o CPF do Prefeito!\r\rAtenção com o mandato e Tipo Responsável:  8 - "
                               "Chefe de Governo , com os dados do Prefeito"}));
    }
    // two heads of government in the exercise (the mayor changed in June): the first one found
    Exec("UPDATE RESPONSAVEIS SET DATA_FIM = '2025-06-30' WHERE CODIGO = 3");
    Responsavel(4, "8 - Chefe de Governo", "2025-07-01", "2028-12-31", {{"CPF", "444.444.444-44"}});
    auto g = Novo2025();
    ASSERT_TRUE(GeraLoa2025(*g, {"ORGAO"}));
    EXPECT_EQ(Linhas("ORGAO.TXT").value(0), Reg({"10", "01", "88888888888", "01", "000001"}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join(u'\n').toStdString();
}

// The plan action meets the unit in use by power, organ and unit together: an autarchy whose only action
// lies under another organ than its unit's has no unit in use, so its type is zeros.
TEST_F(Loa2025Test, OrgaoFindsTheUnitOfAPlanActionByPowerOrganAndUnit) {
    Exec("UPDATE PPA_ACOES SET ORGAO = '009' WHERE EMPRESA = 5");
    auto g = Novo2025();
    ASSERT_TRUE(GeraLoa2025(*g, {"ORGAO"}));
    EXPECT_EQ(Linhas("ORGAO.TXT").value(1), Reg({"10", "05", "55555555555", "00", "000002"}));
}

// An organ other than the city hall whose manager has no CPF: zeros and the manager's variant of the
// finding.
TEST_F(Loa2025Test, OrgaoOfAManagerWithoutCpfWritesZerosAndLogsTheManagersFinding) {
    Exec("UPDATE RESPONSAVEIS SET CPF = NULL WHERE EMPRESA = 5");
    auto g = Novo2025();
    ASSERT_TRUE(GeraLoa2025(*g, {"ORGAO"}));
    EXPECT_EQ(Linhas("ORGAO.TXT").value(1), Reg({"10", "05", "00000000000", "07", "000002"}));
    EXPECT_EQ(Log(*g, true),
              QStringList({"L.0002|E|ORGAO.TXT|2|CPF do Gestor não informado - Ent.5 - AUTARQUIA MUNICIPAL|TORVIM - "
                           "Configurações e aba \"Responsáveis\" e informe!\r\rAtenção com a vigência do cargo"}));
}

// An organ whose manager and ordering officer both hold office in the exercise has a record for each: the
// city hall's both with its head of government's CPF, another organ's each with its own person's.
TEST_F(Loa2025Test, OrgaoWritesARecordPerManagerAndOrderingOfficerOfTheExercise) {
    Responsavel(2, "2 - Ordenador", "2025-01-01", "2025-12-31");
    Responsavel(6, "2 - Ordenador", "2024-01-01", "2025-03-31", {{"EMPRESA", 5}, {"CPF", "666.666.666-66"}});
    Responsavel(7, "2 - Ordenador", "2026-01-01", "2026-12-31", {{"EMPRESA", 5}}); // not in the exercise
    auto g = Novo2025();
    ASSERT_TRUE(GeraLoa2025(*g, {"ORGAO"}));
    QStringList registros = Linhas("ORGAO.TXT");
    ASSERT_EQ(registros.size(), 5);
    registros = registros.mid(0, 4);
    for (QString &r : registros)
        r.chop(6);
    registros.sort();
    EXPECT_EQ(registros, QStringList({Reg({"10", "01", "88888888888", "01"}), Reg({"10", "01", "88888888888", "01"}),
                                      Reg({"10", "05", "55555555555", "07"}), Reg({"10", "05", "66666666666", "07"})}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join(u'\n').toStdString();
}

TEST_F(Loa2025Test, IdeWithoutPlanLawLogsItsFirstYearAndWritesZeros) {
    Exec("DELETE FROM PPA_CADASTRO WHERE MODULO = 'PPA'");
    auto g = Novo2025();
    ASSERT_TRUE(GeraLoa2025(*g, {"IDE"}));
    EXPECT_EQ(Saida("IDE.TXT"), Arquivo({Reg({"40", "5208", "2025", "0000", "0000", "15032025", "000001"})}));
    EXPECT_EQ(Log(*g), QStringList({"L.0001|E|IDE.TXT|1|Lei do PPA não Cadastrada"}));
}

// The plan's years are those of the plan law alone (module PPA, as enacted): without it, a guidelines
// law row or an amendment row that carries years of its own, as enacted, gives none of them.
TEST_F(Loa2025Test, IdeTakesThePlanYearsOfThePlanLawAloneAndNoneOfAnotherModule) {
    const struct {
        const char *nome, *sql;
    } casos[] = {
        {"guidelines law", "UPDATE PPA_CADASTRO SET ANOINI = 2024, ANOFIM = 2027 WHERE MODULO = 'LDO'"},
        {"amendment as enacted",
         "UPDATE PPA_CADASTRO SET TIPO_LANC = 'NV', ANOINI = 2024, ANOFIM = 2027 WHERE MODULO = 'ALT'"},
    };
    Exec("DELETE FROM PPA_CADASTRO WHERE MODULO = 'PPA'");
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        Exec(c.sql);
        auto g = Novo2025();
        ASSERT_TRUE(GeraLoa2025(*g, {"IDE"}));
        EXPECT_EQ(Saida("IDE.TXT"),
                  Arquivo({Reg({"40", "5208", "2025", "0000", "0000", "15032025", "000001"})}));
        EXPECT_EQ(Log(*g), QStringList({"L.0001|E|IDE.TXT|1|Lei do PPA não Cadastrada"}));
    }
}

TEST_F(Loa2025Test, IsiCarriesTheSuppliersOwnCompanyName) {
    QTemporaryDir dir;
    const QString ini = dir.filePath("fornecedor.ini");
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[FORNECEDOR]\r\nCNPJ=12.345.678/0001-90\r\nRazaoSocial=SISTEMAS PUBLICOS LTDA\r\n"
            "RazaoSocialPlanejamento=NOME SO DO PLANEJAMENTO DE 2026\r\n");
    f.close();
    qputenv("ZUVGO_FORNECEDOR_INI", ini.toLocal8Bit());
    auto g = Novo2025();
    ASSERT_TRUE(GeraLoa2025(*g, {"ISI"}));
    qputenv("ZUVGO_FORNECEDOR_INI", QByteArray());
    const QStringList l = Linhas("ISI2025.txt");
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].size(), 534);
    // type, CNPJ N14, constant "2", then the company name S100
    EXPECT_EQ(l[0].left(17), "10123456780001902");
    EXPECT_EQ(l[0].mid(17, 100), S("SISTEMAS PUBLICOS LTDA", 100));
    EXPECT_EQ(l[1], Trailer(526, 2));
}

// ISI reads the client record before it opens its file, so the screen's bar of the file's records is
// sized by that one row; the file itself is its one supplier record and the trailer.
TEST_F(Loa2025Test, IsiSizesItsRecordBarByTheClientRecordBeforeItsFile) {
    auto g = Novo2025();
    ASSERT_TRUE(GeraLoa2025(*g, {"IDE", "ISI"}));
    EXPECT_EQ(ChamadasAntesDoArquivo("ISI2025.txt"), QStringList{"DefinirTotalRegistros(1)"});
    EXPECT_EQ(Linhas("ISI2025.txt").size(), 2);
}

TEST_F(Loa2025Test, PlanFilesReadThePlanRegisterTargetsAndProjects) {
    auto g = Novo2025();
    ASSERT_TRUE(GeraLoa2025(*g, {"LPP", "PRO", "AMP"}));

    // LPP: the plan law 123 of 2021; the amending law 9 of 2024 (its change starts on 10 September
    // 2024, the latest by 1 January 2025; law 11 starts later).
    EXPECT_EQ(Saida("LPP2025.txt"), Arquivo({
                                        Reg({"10", "012321", "30062021", Brancos(296), "000001"}),
                                        Reg({"11", "01", S("DO", 300), "01072021", "000002"}),
                                        Reg({"20", "000924", "01092024", Brancos(296), "000003"}),
                                        Reg({"21", "02", S("DM", 300), "02092024", "000004"}),
                                        Trailer(310, 5),
                                    }));

    // PRO: the program's actions summed (the amending-law action of 0001 included); the indicator is
    // the program's first target. 0002 has neither objective nor target.
    const QString zero = "000000000000,00";
    EXPECT_EQ(Saida("PRO2025.txt"),
              Arquivo({
                  Reg({"10", "0001", "1", S("GESTAO ADMINISTRATIVA", 50), S("MODERNIZAR A GESTAO", 300),
                       "000000001100,50", "000000002000,00", "000000003000,00", "000000004000,00",
                       S("SERVIDORES CAPACITADOS", 50), Brancos(133), "000001"}),
                  Reg({"10", "0002", "2", S("EDUCACAO BASICA", 50), Brancos(300), "000000050000,00", zero,
                       zero, zero, Brancos(50), Brancos(133), "000002"}),
                  Trailer(598, 3),
              }));

    // AMP: the sphere is "2" for "20" and "1" for anything else ("10", "3"); product and unit of
    // measure are the project's.
    auto amp = [&](const QString &chave, const QString &esfera, const QString &nomeAcao,
                   const QString &publico, const QString &produto, const QString &unidade,
                   const QString &valores, const QString &seq) {
        return Reg({"10", chave, esfera, S(nomeAcao, 200), S(publico, 100), S(produto, 100), S(nomeAcao, 60),
                    unidade, valores, "00", seq});
    };
    EXPECT_EQ(
        Saida("AMP2025.txt"),
        Arquivo({
            amp("0001010104122"
                "2001",
                "1", "MANUTENCAO DA ADMINISTRACAO", "SERVIDORES", "SERVIDORES ATENDIDOS", "05",
                "000000000010,00"
                "000000000020,00"
                "000000000030,00"
                "000000000040,00"
                "000000001000,00"
                "000000002000,00"
                "000000003000,00"
                "000000004000,00",
                "000001"),
            amp("0001020101031"
                "2003",
                "1", "APOIO LEGISLATIVO", "SERVIDORES", "SESSOES REALIZADAS", "12",
                "000000000001,50" + zero + zero + zero + "000000000100,50" + zero + zero + zero, "000002"),
            amp("0002050112361"
                "1002",
                "2", "CONSTRUCAO DE ESCOLA", "", "", "00",
                "000000000100,00" + zero + zero + zero + "000000050000,00" + zero + zero + zero, "000003"),
            Trailer(602, 4),
        }));

    const QString solPrograma =
        "Entre no \"Módulo PPA e clique no menu Tabelas Auxiliares > 05 - Programas\" e informe";
    const QString solProjeto = "Entre no \"Módulo PPA e clique no menu Tabelas Auxiliares > 06 - "
                               "Projeto/Atividade/Operação Especial\" e informe";
    EXPECT_EQ(
        Log(*g, true),
        QStringList({
            "L.0016|E|PRO2025.txt|2|O campo \"Objetivo\" do Programa 0002 não pode ser vazio|" + solPrograma,
            "L.0040|E|PRO2025.txt|2|O campo \"Indicador\" do Programa 0002 não pode ser vazio|Entre no "
            "\"Módulo PPA e clique no menu PPA > 03 - Programas\" e informe",
            // AMP: the target public twice (two codes, two solutions), product and unit of measure;
            // all before the first record.
            "L.0018|E|AMP2025.txt|1|O campo \"Público Alvo\" do Programa 0002 não pode ser vazio|" +
                solPrograma,
            "L.0019|E|AMP2025.txt|1|O campo \"Indicador da Ação (Produto)\" do Programa 0002 nroProjativ "
            "1002 não pode ser vazio|" +
                solProjeto,
            "L.0041|E|AMP2025.txt|1|O campo \"Unidade de Medida do Indicador da Ação (Produto)\" do Programa "
            "0002 nroProjativ 1002 não pode ser vazio|" +
                solProjeto,
            "L.0042|E|AMP2025.txt|1|O campo \"Público Alvo\" do Programa 0002 não pode ser vazio|Entre no "
            "\"Módulo PPA e clique no menu PPA > 03 - Programas\" e informe",
        }));
}

TEST_F(Loa2025Test, GuidelinesLawAndTargetsComeFromThePlanRegisterWithoutLawLink) {
    Exec("INSERT INTO PARAMORC (DB, LEI, ANO, DTLEI, PERCE, PERCOPCREDARO, PERCOPCREDINT, TIPOPUB_LOA, "
         "LOCAL_PUBLICACAO, DTPUBLICACAO) VALUES (1, '5', '2025', '2024-12-20', 20, 1, 2.5, '1', 'MURAL', "
         "'2024-12-21')");
    auto g = Novo2025();
    ASSERT_TRUE(GeraLoa2025(*g, {"LDO", "LOC"}));
    // "20": revenue, expense, primary (none: 0), nominal, debt; "21": 120000,00 in six parts of 20000,00.
    const QString sexto = "000000020000,00";
    EXPECT_EQ(Saida("LDO2025.txt"),
              Arquivo({
                  Reg({"10", "000524", "15082024", Brancos(296), "000001"}),
                  Reg({"11", "02", S("DO", 300), "20082024", "000002"}),
                  Reg({"20", "000000120000,00", "000000090000,00", "000000000000,00", "-00000000500,00",
                       "000000000010,00", Brancos(235), "000003"}),
                  Reg({"21", sexto, sexto, sexto, sexto, sexto, sexto, Brancos(220), "000004"}),
                  Trailer(310, 5),
              }));
    // LOC: law 5 and the year digits of its date, zero-padded by the field.
    EXPECT_EQ(Saida("LOC2025.txt"),
              Arquivo({
                  Reg({"10", "000524", "20122024", "020,00", "001,00", "002,50", Brancos(278), "000001"}),
                  Reg({"11", "01", S("MURAL", 300), "21122024", "000002"}),
                  Trailer(310, 3),
              }));
    EXPECT_EQ(Log(*g),
              QStringList({"L.0029|A|LDO2025.txt|4|Valor do Resultado Primário não foi informado para "
                           "o Exercício Atual"}));
}

// The guidelines law is the plan register's new law of the module, not an amending row registered before
// it; the schedule divides the revenue target (code 1), not the first target stored.
TEST_F(Loa2025Test, LdoTakesTheNewGuidelinesLawAndTheScheduleOfTheRevenueTarget) {
    Exec("DELETE FROM PPA_CADASTRO WHERE MODULO = 'LDO'");
    Exec("INSERT INTO PPA_CADASTRO (DB, MODULO, TIPO_LANC, LEI, DTLEI, TIPOPUB, VEICPUBL, DTPUBL) "
         "VALUES (1, 'LDO', 'AL', '77', '2024-10-01', '1', 'DM', '2024-10-02')");
    Exec("INSERT INTO PPA_CADASTRO (DB, MODULO, TIPO_LANC, LEI, DTLEI, TIPOPUB, VEICPUBL, DTPUBL) "
         "VALUES (1, 'LDO', 'NV', '5', '2024-08-15', '2', 'DO', '2024-08-20')");
    Exec("DELETE FROM LDO_META");
    for (const char *m : {"8, 90000.00", "1, 120000.00", "25, -500.00", "24, 10.00"})
        Exec(QStringLiteral("INSERT INTO LDO_META (DB, COD, VCRRA) VALUES (1, %1)").arg(QLatin1String(m)));
    auto g = Novo2025();
    ASSERT_TRUE(GeraLoa2025(*g, {"LDO"}));
    // law 5 of 2024; the revenue target 120000,00 in six parts of 20000,00
    const QString sexto = "000000020000,00";
    EXPECT_EQ(Saida("LDO2025.txt"),
              Arquivo({
                  Reg({"10", "000524", "15082024", Brancos(296), "000001"}),
                  Reg({"11", "02", S("DO", 300), "20082024", "000002"}),
                  Reg({"20", "000000120000,00", "000000090000,00", "000000000000,00", "-00000000500,00",
                       "000000000010,00", Brancos(235), "000003"}),
                  Reg({"21", sexto, sexto, sexto, sexto, sexto, sexto, Brancos(220), "000004"}),
                  Trailer(310, 5),
              }));
}

// The amending law is a row of the amendments module entered as an amendment: another kind of row of
// that module, later and in force, is no amending law.
TEST_F(Loa2025Test, LppTakesTheAmendingLawOnlyFromTheAmendmentRowsOfItsModule) {
    Exec("INSERT INTO PPA_CADASTRO (DB, MODULO, TIPO_LANC, LEI, DTLEI, TIPOPUB, VEICPUBL, DTPUBL, DTINIALT) "
         "VALUES (1, 'ALT', 'NV', '13', '2024-12-01', '1', 'DO', '2024-12-02', '2024-12-05')");
    auto g = Novo2025();
    ASSERT_TRUE(GeraLoa2025(*g, {"LPP"}));
    // still law 9 of 2024, the latest amendment in force on 1 January 2025
    const QStringList l = Linhas("LPP2025.txt");
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(l[2], Reg({"20", "000924", "01092024", Brancos(296), "000003"}));
    EXPECT_EQ(l[3], Reg({"21", "02", S("DM", 300), "02092024", "000004"}));
}

TEST_F(Loa2025Test, ALawNumberIsReadAsAWholeNumberAndOneWithLettersIsZero) {
    // law numbers as the plan and guidelines laws of the register hold them, and the law field they give
    const struct {
        const char *lei, *lpp, *ldo;
    } casos[] = {{"123", "012321", "012324"}, {" 45 ", "004521", "004524"}, {"12A", "000021", "000024"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.lei);
        Exec(QStringLiteral("UPDATE PPA_CADASTRO SET LEI = '%1' WHERE MODULO IN ('PPA', 'LDO')")
                 .arg(QLatin1String(c.lei)));
        auto g = Novo2025();
        ASSERT_TRUE(GeraLoa2025(*g, {"LPP", "LDO"}));
        EXPECT_EQ(Linhas("LPP2025.txt").value(0).mid(2, 6), QLatin1String(c.lpp));
        EXPECT_EQ(Linhas("LDO2025.txt").value(0).mid(2, 6), QLatin1String(c.ldo));
        // the number as the law holds it is no warning of its own
        EXPECT_TRUE(Log(*g).filter(QStringLiteral("NUM.")).isEmpty()) << Log(*g).join("\n").toStdString();
    }
}

// A plan law of five digits: its number and year digits keep the first six digits of the field, and the
// law is reported for its length.
TEST_F(Loa2025Test, APlanLawOfMoreThanFourDigitsIsReportedAndKeepsTheFieldsFirstSixDigits) {
    Exec("UPDATE PPA_CADASTRO SET LEI = '12345' WHERE MODULO = 'PPA'");
    auto g = Novo2025();
    ASSERT_TRUE(GeraLoa2025(*g, {"LPP"}));
    // 12345 followed by 21, the year digits of 2021, cut to six digits
    EXPECT_EQ(Linhas("LPP2025.txt").value(0), Reg({"10", "123452", "30062021", Brancos(296), "000001"}));
    const QStringList log = Log(*g, true);
    ASSERT_EQ(log.size(), 2) << log.join(u'\n').toStdString();
    EXPECT_EQ(log[0], "L.0009|E|LPP2025.txt|1|O número da lei deve possuir apenas 4 digitos|Entre no "
                      "\"Módulo PPA e clique no menu PPA > 02 - \"Lei do PPA\" e informe");
    // and the field that could not hold the number, as every field cut to its width is reported
    EXPECT_TRUE(log[1].startsWith("TAM.LPP|E|LPP2025.txt|1|")) << log[1].toStdString();
}

// Without the plan law in the register LPP is its records "10" and "11" of blanks and zeros, the finding
// of the missing law and the trailer; without an alteration law that starts by 1 January it has no "20"
// and "21".
TEST_F(Loa2025Test, LppWithoutPlanOrAlterationLawIsItsEmptyLawRecordsAndTheTrailer) {
    Exec("DELETE FROM PPA_CADASTRO WHERE MODULO = 'PPA'");
    Exec("UPDATE PPA_CADASTRO SET DTINIALT = '2025-01-02' WHERE MODULO = 'ALT'");
    auto g = Novo2025();
    ASSERT_TRUE(GeraLoa2025(*g, {"LPP"}));
    EXPECT_EQ(Saida("LPP2025.txt"), Arquivo({
                                        Reg({"10", "000000", "00000000", Brancos(296), "000001"}),
                                        Reg({"11", "00", Brancos(300), "00000000", "000002"}),
                                        Trailer(310, 3),
                                    }));
    EXPECT_EQ(Log(*g, true), QStringList({"L.0003|E|LPP2025.txt|1|A Lei do PPA não foi informada|Entre no "
                                          "\"Módulo PPA e clique no menu PPA > 02 - \"Lei do PPA\" e informe"}));
}

// A plan law registered without its data: each missing field has its finding, in the order of the fields,
// on the line of the law's first record, and the records carry blanks and zeros.
TEST_F(Loa2025Test, LppReportsEachMissingFieldOfThePlanLaw) {
    Exec("UPDATE PPA_CADASTRO SET LEI = '', DTLEI = NULL, TIPOPUB = NULL, VEICPUBL = '', DTPUBL = NULL WHERE "
         "MODULO = 'PPA'");
    auto g = Novo2025();
    ASSERT_TRUE(GeraLoa2025(*g, {"LPP"}));
    const QStringList l = Linhas("LPP2025.txt");
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(l[0], Reg({"10", "000000", "00000000", Brancos(296), "000001"}));
    EXPECT_EQ(l[1], Reg({"11", "00", Brancos(300), "00000000", "000002"}));
    const QString s1 = "|Entre no \"Módulo PPA e clique no menu PPA > 02 - \"Lei do PPA\" e informe";
    const QStringList log = Log(*g, true);
    EXPECT_EQ(log,
              QStringList({"L.0004|E|LPP2025.txt|1|A Lei do PPA não foi informada" + s1,
                           "L.0005|E|LPP2025.txt|1|A Data da Lei do PPA não foi informada" + s1,
                           "L.0006|E|LPP2025.txt|1|O Tipo de Publicação da Lei do PPA não foi informado" + s1,
                           "L.0007|E|LPP2025.txt|1|O Veículo de Publicação da Lei do PPA não foi informado" + s1,
                           "L.0008|E|LPP2025.txt|1|A Data da Lei de Publicação da Lei do PPA não foi informada" + s1}));
}

// The latest alteration law without its number and publication: its findings, in the order of the fields,
// on the line of its record "20", which carries the number 0 with the law's year digits.
TEST_F(Loa2025Test, LppReportsEachMissingFieldOfTheAlterationLaw) {
    Exec("UPDATE PPA_CADASTRO SET LEI = '', TIPOPUB = NULL, VEICPUBL = '', DTPUBL = NULL WHERE LEI = '9'");
    auto g = Novo2025();
    ASSERT_TRUE(GeraLoa2025(*g, {"LPP"}));
    const QStringList l = Linhas("LPP2025.txt");
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(l[2], Reg({"20", "000024", "01092024", Brancos(296), "000003"}));
    EXPECT_EQ(l[3], Reg({"21", "00", Brancos(300), "00000000", "000004"}));
    const QString s2 = "|Entre no \"Módulo PPA e clique no menu Alterações > 01 - \"Alterações\" clique no botão "
                       "\"Cad.Lei\" e informe";
    EXPECT_EQ(Log(*g, true),
              QStringList({"L.0010|E|LPP2025.txt|3|O número da Lei de Alteração do PPA não foi informada" + s2,
                           "L.0012|E|LPP2025.txt|3|O Tipo de Publicação da Lei de Alteração do PPA não foi informado" +
                               s2,
                           "L.0013|E|LPP2025.txt|3|O Veículo de Publicação da Lei de Alteração do PPA não foi "
                           "informada" +
                               s2,
                           "L.0014|E|LPP2025.txt|3|A Data de Publicação da Lei de Alteração do PPA não foi informada" +
                               s2}));
}

// A programme's objective longer than its field: the record carries its first 300 characters.
TEST_F(Loa2025Test, ProCutsALongObjectiveToItsFirst300Characters) {
    const QString objetivo = QString(290, u'A') + QStringLiteral("BCDEFGHIJK") + QString(60, u'Z');
    Exec(QStringLiteral("UPDATE TABPROGRAMA SET OBJETIVO = '%1' WHERE PROGRAMA = '0001'").arg(objetivo));
    auto g = Novo2025();
    ASSERT_TRUE(GeraLoa2025(*g, {"PRO"}));
    const QString linha = Linhas("PRO2025.txt").value(0);
    ASSERT_EQ(linha.size(), 606);
    EXPECT_EQ(linha.mid(57, 300), objetivo.left(300));
    EXPECT_EQ(linha.mid(357, 15), "000000001100,50") << "the amounts follow the objective's 300 characters";
}

// Two plan actions of one programme, organ, unit, function, subfunction and project whose spheres differ
// are one AMP record: the first one's sphere, and every target and amount summed and rounded to two
// decimals at each addition (0,005 twice gives 0,01 and then 0,02, where the rounded sum would be 0,01).
TEST_F(Loa2025Test, AmpMergesTheActionsOfOneKeyRoundingTheSumsAtEachAddition) {
    Exec("DELETE FROM PPA_ACOES WHERE EMPRESA = 5");
    for (const char *esfera : {"20", "10"})
        Exec(QStringLiteral("INSERT INTO PPA_ACOES (DB, EMPRESA, PODER, ORGAO, UNIDADE, TIPO_LANC, PROGRAMA, "
                            "PROJATIV, ESFERA, FUNCAO, SUBFUNCAO, META1_FINAL, META2_FINAL, META3_FINAL, "
                            "META4_FINAL, ANO1_FINAL, ANO2_FINAL, ANO3_FINAL, ANO4_FINAL) VALUES (1, 5, '05', "
                            "'005', '01', 'NV', '0002', '1002', '%1', '12', '361', 0.005, 1.0049, 2, 0, 100.25, "
                            "0, 0, 0.01)")
                 .arg(QLatin1String(esfera)));
    auto g = Novo2025();
    ASSERT_TRUE(GeraLoa2025(*g, {"AMP"}));
    const QStringList linhas = Linhas("AMP2025.txt");
    ASSERT_EQ(linhas.size(), 4);
    const QString zero = "000000000000,00";
    // the rows come by their sphere as written, "1" before "2": the merged record keeps "1"
    EXPECT_EQ(linhas[2], Reg({"10", "0002050112361" "1002", "1", S("CONSTRUCAO DE ESCOLA", 200), Brancos(100),
                              Brancos(100), S("CONSTRUCAO DE ESCOLA", 60), "00",
                              "000000000000,02", "000000000002,00", "000000000004,00", zero,
                              "000000000200,50", zero, zero, "000000000000,02", "00", "000003"}));
    EXPECT_EQ(linhas[3], Trailer(602, 4));
}

// LOC: the budget law's number is the law as stored followed by its date's two year digits, of which the
// field keeps the digits; the file's only findings are its six parameter warnings, so a law written with
// other characters than digits adds none.
TEST_F(Loa2025Test, LocKeepsTheDigitsOfTheBudgetLawWithoutAWarningOfItsOwn) {
    const struct {
        const char *lei, *numero;
    } casos[] = {{"5", "000524"}, {"5/A", "000524"}, {"L-17", "001724"}, {"", "000024"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.lei);
        Exec("DELETE FROM PARAMORC");
        Exec(QStringLiteral("INSERT INTO PARAMORC (DB, LEI, ANO, DTLEI, PERCE, PERCOPCREDARO, PERCOPCREDINT, "
                            "TIPOPUB_LOA, LOCAL_PUBLICACAO, DTPUBLICACAO) VALUES (1, '%1', '2025', '2024-12-20', "
                            "20, 1, 2.5, '1', 'MURAL', '2024-12-21')")
                 .arg(QLatin1String(c.lei)));
        auto g = Novo2025();
        ASSERT_TRUE(GeraLoa2025(*g, {"LOC"}));
        EXPECT_EQ(Linhas("LOC2025.txt").value(0),
                  Reg({"10", QLatin1String(c.numero), "20122024", "020,00", "001,00", "002,50", Brancos(278),
                       "000001"}));
        EXPECT_TRUE(Log(*g).filter(QStringLiteral("LOC2025.txt")).isEmpty()) << Log(*g).join("\n").toStdString();
    }
}

// The schedule of a revenue target that six does not divide: five sixths cast to the cent and the sixth
// part what they leave, so that the six add up to the target.
TEST_F(Loa2025Test, TheScheduleGivesTheSixthPeriodWhatTheFiveSixthsLeaveOfTheTarget) {
    const struct {
        const char *meta, *parte, *ultima;
    } casos[] = {
        // 100 / 6 = 16,666...: 16,67 five times, 100,00 - 83,35 = 16,65
        {"100.00", "000000000016,67", "000000000016,65"},
        // 1000,01 / 6 = 166,668...: 166,67 five times, 1000,01 - 833,35 = 166,66
        {"1000.01", "000000000166,67", "000000000166,66"},
        // 0,04 / 6 = 0,00666...: 0,01 five times, 0,04 - 0,05 = -0,01
        {"0.04", "000000000000,01", "-00000000000,01"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.meta);
        Exec(QStringLiteral("UPDATE LDO_META SET VCRRA = %1 WHERE COD = 1").arg(QLatin1String(c.meta)));
        auto g = Novo2025();
        ASSERT_TRUE(GeraLoa2025(*g, {"LDO"}));
        const QString p = QLatin1String(c.parte);
        EXPECT_EQ(Linhas("LDO2025.txt").value(3),
                  Reg({"21", p, p, p, p, p, QLatin1String(c.ultima), Brancos(220), "000004"}));
        EXPECT_TRUE(Log(*g).filter(QStringLiteral("L.0032")).isEmpty()) << Log(*g).join(u'\n').toStdString();
    }
}

// LOC without budget parameters: its two records of blanks and zeros, each empty parameter's warning on
// line 1, and the trailer.
TEST_F(Loa2025Test, LocWithoutBudgetParametersWritesBlanksAndZerosAndWarnsOfEachParameter) {
    Exec("DELETE FROM PARAMORC");
    auto g = Novo2025();
    ASSERT_TRUE(GeraLoa2025(*g, {"LOC"}));
    EXPECT_EQ(Saida("LOC2025.txt"), Arquivo({
                                        Reg({"10", "000000", "00000000", "000,00", "000,00", "000,00",
                                             Brancos(278), "000001"}),
                                        Reg({"11", "00", Brancos(300), "00000000", "000002"}),
                                        Trailer(310, 3),
                                    }));
    const QString sol = "Entre no \"Módulo Orçamento e clique no menu \"07 - Parâmetros > 07.02 - Orçamentário\" e "
                        "informe";
    EXPECT_EQ(
        Log(*g, true),
        QStringList({
            "L.0033|A|LOC2025.txt|1|Percentual para autorização de abertura de crédito suplementar não informado|" +
                sol,
            "L.0034|A|LOC2025.txt|1|Percentual para autorização de Operações de Crédito por Antecipação de Receita "
            "não informado|" +
                sol,
            "L.0035|A|LOC2025.txt|1|Percentual para autorização de Operações de Crédito Interna não informado|" + sol,
            "L.0036|A|LOC2025.txt|1|Tipo de Publicação da Lei Orçamentária não informado|" + sol,
            "L.0037|A|LOC2025.txt|1|Local de Publicação da Lei Orçamentária não informado|" + sol,
            "L.0038|A|LOC2025.txt|1|Data de Publicação da Lei Orçamentária não informado|" + sol,
        }));
    EXPECT_EQ(g->GetQuantidadeErros(), 0) << "the parameters are warnings";
}

// The guidelines law without its data, and one of five digits: each finding of its fields in their order,
// on line 1, each with its own solution text.
TEST_F(Loa2025Test, LdoReportsEachMissingFieldOfTheGuidelinesLawAndALongNumber) {
    const QString ppa = "|Entre no \"Módulo PPA e clique no menu PPA > 02 - Lei LDO\" e informe";
    const QString ldo = "|Entre no \"Módulo PPA e clique no menu LDO > 02 - Lei LDO\" e informe";
    auto achados = [](const QStringList &log) {
        QStringList out;
        for (const QString &r : log)
            if (r.startsWith(u"L.002") && r.mid(5, 1).toInt() <= 6 && r.mid(5, 1) != u"0")
                out << r;
        return out;
    };
    Exec("UPDATE PPA_CADASTRO SET LEI = '', DTLEI = NULL, TIPOPUB = NULL, VEICPUBL = '', DTPUBL = NULL WHERE "
         "MODULO = 'LDO'");
    auto g = Novo2025();
    ASSERT_TRUE(GeraLoa2025(*g, {"LDO"}));
    EXPECT_EQ(Linhas("LDO2025.txt").value(0), Reg({"10", "000000", "00000000", Brancos(296), "000001"}));
    EXPECT_EQ(achados(Log(*g, true)),
              QStringList({"L.0021|E|LDO2025.txt|1|A Lei da LDO não foi informada" + ppa,
                           "L.0022|E|LDO2025.txt|1|A Data da Lei da LDO não foi informada" + ldo,
                           "L.0023|E|LDO2025.txt|1|O Tipo de Publicação da Lei da LDO não foi informado" + ppa,
                           "L.0024|E|LDO2025.txt|1|O Veículo de Publicação da Lei da LDO não foi informado" + ldo,
                           "L.0025|E|LDO2025.txt|1|A Data da Lei de Publicação da Lei da LDO não foi informada|Entre "
                           "no \"Módulo PPA e clique no menu PPA > 02 - \"Lei LDO e informe"}));

    Exec("UPDATE PPA_CADASTRO SET LEI = '12345', DTLEI = '2024-08-15', TIPOPUB = '2', VEICPUBL = 'DO', DTPUBL = "
         "'2024-08-20' WHERE MODULO = 'LDO'");
    auto g2 = Novo2025();
    ASSERT_TRUE(GeraLoa2025(*g2, {"LDO"}));
    EXPECT_EQ(Linhas("LDO2025.txt").value(0).mid(2, 6), "123452");
    EXPECT_EQ(achados(Log(*g2, true)),
              QStringList({"L.0026|E|LDO2025.txt|1|O número da lei deve possuir apenas 4 digitos|Entre no "
                           "\"Módulo PPA e clique no menu LDO > 02 - \"Lei LDO\" e informe"}));
}

TEST_F(Loa2025Test, LdoWithoutLawOrTargetsLogsThemAndWritesZeros) {
    Exec("DELETE FROM PPA_CADASTRO WHERE MODULO = 'LDO'");
    Exec("DELETE FROM LDO_META");
    auto g = Novo2025();
    ASSERT_TRUE(GeraLoa2025(*g, {"LDO"}));
    const QString zero = "000000000000,00";
    EXPECT_EQ(Saida("LDO2025.txt"),
              Arquivo({
                  Reg({"10", "000000", "00000000", Brancos(296), "000001"}),
                  Reg({"11", "00", Brancos(300), "00000000", "000002"}),
                  Reg({"20", zero, zero, zero, zero, zero, Brancos(235), "000003"}),
                  Reg({"21", zero, zero, zero, zero, zero, zero, Brancos(220), "000004"}),
                  Trailer(310, 5),
              }));
    QStringList codigos;
    for (const QString &l : Log(*g))
        codigos << l.section(u'|', 0, 1);
    EXPECT_EQ(codigos, QStringList({"L.0020|E", "L.0027|A", "L.0028|A", "L.0029|A", "L.0030|A", "L.0031|A",
                                    "L.0032|E"}));
}

class Orcamento2025Test : public Teste2025Base {
protected:
    void SetUp() override {
        Teste2025Base::SetUp();
        Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, "
             "CODTCE) "
             "VALUES (1, 2, '01', '001', '02', '0100102', 'SECRETARIA DE FINANCAS', 2, '2')");
        // Revenue: a line of IPTU; a deduction coded 9 whose origin heading has a name of its own; a
        // deduction of the court's table whose reference heading is coded "9" (not "95").
        auto rectab = [&](const char *codre, const char *nome, const char *origem) {
            Exec(QStringLiteral(
                     "INSERT INTO RECTAB (DB, CODRE, NOMRE, CODRE_ORIGEM) VALUES (1, '%1', '%2', '%3')")
                     .arg(QLatin1String(codre), QLatin1String(nome), QLatin1String(origem)));
        };
        rectab("11125001000", "IMPOSTO PREDIAL E TERRITORIAL URBANO", "11125001000");
        rectab("1112500100", "IPTU - PRINCIPAL", "11125001000");
        rectab("9171151000", "DEDUCAO FPM", "91711510000");
        rectab("91711510000", "DEDUCAO DA COTA DO FPM", "91711510000");
        auto recorc = [&](int ficha, const char *codre, const char *totor) {
            Exec(QStringLiteral(
                     "INSERT INTO RECORC (DB, FICHA, CODRE, EMPRESA, PODERREC, ORGAOREC, UNIDADEREC, "
                     "TOTOR, FONGRUPO, FONCODIGO) VALUES (1, %1, '%2', 1, '01', '001', '02', %3, "
                     "'1', '5')")
                     .arg(ficha)
                     .arg(QLatin1String(codre), QLatin1String(totor)));
        };
        recorc(1, "1112500100", "1000.00");
        recorc(4, "9171151000", "100.00");
        Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR, NOMRE_TCE, MODULO) "
             "VALUES (1, 1, '1.7.1.8.01.2.1', '9171151000', 30.00, 'DEDUCAO TCE', 'O')");
        // Expense: an element with a source of zero dotation, and an element of dotation zero.
        auto desorc = [&](int pk, const char *und, const char *chave, const char *elem, const char *dotac,
                          const char *codigo) {
            Exec(QStringLiteral(
                     "INSERT INTO DESORC (DB, PK_DESORC, EMPRESA, PODER, ORGAO, UNIDADE, PROGRAMA, "
                     "FUNCAO, SUBFUNCAO, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DOTAC, "
                     "FONGRUPO, FONCODIGO, VINGRUPO, VINCODIGO) VALUES (1, %1, 1, %2, %3, %4, %5, '1', "
                     "'%6', '1', '000')")
                     .arg(pk)
                     .arg(QLatin1String(und), QLatin1String(chave), QLatin1String(elem), QLatin1String(dotac),
                          QLatin1String(codigo)));
        };
        desorc(1, "'01', '001', '02'", "'0001', '04', '122', '2001'", "'3', '3', '90', '39'", "1000.00", "5");
        desorc(2, "'01', '001', '02'", "'0001', '04', '122', '2001'", "'3', '3', '90', '39'", "0.00", "6");
        desorc(3, "'01', '001', '01'", "'0002', '12', '361', '1002'", "'4', '4', '90', '51'", "0.00", "5");
    }
};

TEST_F(Orcamento2025Test, RevenueNamesDeductionsByOriginAndTakesEveryCourtDeduction) {
    auto g = Novo2025();
    ASSERT_TRUE(g->Gera_arquivos("LOA", "1", Pasta(), "", false, false, QStringList({"REC - RECEITAS"})));
    EXPECT_EQ(Saida("REC2025.txt"),
              Arquivo({
                  Reg({"10", "01", "02", "111250010", S("IMPOSTO PREDIAL E TERRITORIAL URBANO", 100),
                       "000000001000,00", "000001"}),
                  Reg({"11", "01", "02", "111250010", "105", "000000001000,00", Brancos(97), "000002"}),
                  // the "9" deduction: code "91" + the origin's digits 2 to 11, the origin heading's name
                  Reg({"10", "01", "02", "911711510", S("DEDUCAO DA COTA DO FPM", 100), "-00000000100,00",
                       "000003"}),
                  Reg({"11", "01", "02", "911711510", "105", "-00000000100,00", Brancos(97), "000004"}),
                  // the court's deduction of a "9" reference heading, by its court code (9 digits of it)
                  Reg({"10", "01", "02", "917180121",
                       S("Dedução da Cota-Parte do Fundo de Participação dos Municípios - Cota Mensal", 100),
                       "-00000000030,00", "000005"}),
                  Reg({"11", "01", "02", "917180121", "105", "-00000000030,00", Brancos(97), "000006"}),
                  Trailer(128, 7),
              }));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join(u'\n').toStdString();
}

// The sources of a revenue heading: group 1 with code 5 is 105, with code 869 it is 100, and with code 500
// the text 1500 keeps its first three digits, 150 (reported as every field cut to its width); a
// deduction heading coded 95 is no part of the file.
TEST_F(Orcamento2025Test, RevenueSourcesByGroupAndCodeAndNoDeductionHeadingOf95) {
    for (const char *r : {"5, '869', 250.50", "6, '500', 1000.00"})
        Exec(QStringLiteral("INSERT INTO RECORC (DB, FICHA, FONCODIGO, TOTOR, CODRE, EMPRESA, PODERREC, ORGAOREC, "
                            "UNIDADEREC, FONGRUPO) VALUES (1, %1, '1112500100', 1, '01', '001', '02', '1')")
                 .arg(QLatin1String(r)));
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, CODRE_ORIGEM) VALUES (1, '9511000000', 'DEDUCAO 95', "
         "'95110000000')");
    Exec("INSERT INTO RECORC (DB, FICHA, CODRE, EMPRESA, PODERREC, ORGAOREC, UNIDADEREC, TOTOR, FONGRUPO, "
         "FONCODIGO) VALUES (1, 7, '9511000000', 1, '01', '001', '02', 40.00, '1', '5')");
    auto g = Novo2025();
    ASSERT_TRUE(g->Gera_arquivos("LOA", "1", Pasta(), "", false, false, QStringList({"REC - RECEITAS"})));
    const QStringList l = Linhas("REC2025.txt");
    ASSERT_EQ(l.size(), 9) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[0], Reg({"10", "01", "02", "111250010", S("IMPOSTO PREDIAL E TERRITORIAL URBANO", 100),
                         "000000002250,50", "000001"}));
    EXPECT_EQ(l[1], Reg({"11", "01", "02", "111250010", "105", "000000001000,00", Brancos(97), "000002"}));
    EXPECT_EQ(l[2], Reg({"11", "01", "02", "111250010", "150", "000000001000,00", Brancos(97), "000003"}));
    EXPECT_EQ(l[3], Reg({"11", "01", "02", "111250010", "100", "000000000250,50", Brancos(97), "000004"}));
    for (const QString &r : l)
        EXPECT_FALSE(r.mid(6, 2) == u"95" || r.contains(u"DEDUCAO 95")) << r.toStdString();
    const QStringList log = Log(*g);
    ASSERT_EQ(log.size(), 1) << log.join(u'\n').toStdString();
    EXPECT_TRUE(log[0].startsWith("TAM.REC|E|REC2025.txt|3|")) << log[0].toStdString();
}

TEST_F(Orcamento2025Test, TheCourtsDeductionNamesAreThoseOfTheDeductionsRegisterAlone) {
    // A deduction coded "9" whose origin is the ICMS revenue heading: its code "91" + the origin's
    // characters 2 to 11 reads as the court's ICMS deduction code, and its name is still the origin's.
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, CODRE_ORIGEM) VALUES (1, '1728.01.1.1.00', 'COTA-PARTE DO "
         "ICMS', '1728.01.1.1.00')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, CODRE_ORIGEM) VALUES (1, '9172801110', 'DEDUCAO ICMS', "
         "'1728.01.1.1.00')");
    Exec("INSERT INTO RECORC (DB, FICHA, CODRE, EMPRESA, PODERREC, ORGAOREC, UNIDADEREC, TOTOR, FONGRUPO, "
         "FONCODIGO) VALUES (1, 7, '9172801110', 1, '01', '001', '02', 20.00, '1', '5')");
    auto g = Novo2025();
    ASSERT_TRUE(g->Gera_arquivos("LOA", "1", Pasta(), "", false, false, QStringList({"REC - RECEITAS"})));
    QStringList icms;
    for (const QString &l : Linhas("REC2025.txt"))
        if (l.mid(6, 9) == u"917280111")
            icms << l.left(l.size() - 6);
    EXPECT_EQ(icms, QStringList({Reg({"10", "01", "02", "917280111", S("COTA-PARTE DO ICMS", 100),
                                      "-00000000020,00"}),
                                 Reg({"11", "01", "02", "917280111", "105", "-00000000020,00", Brancos(97)})}));
    // the three document placeholders, empty, although the list names none of them
    for (const char *doc : {"PPA", "LDO", "LOA"}) {
        const QFileInfo f(Pasta() + QLatin1String(doc) + g->CodMun + QStringLiteral("25.doc"));
        EXPECT_TRUE(f.exists() && f.size() == 0) << doc;
    }
}

TEST_F(Orcamento2025Test, ExpenseReportsElementsAndSourcesWhateverTheirDotation) {
    auto g = Novo2025();
    ASSERT_TRUE(g->Gera_arquivos("LOA", "1", Pasta(), "", false, false, QStringList({"DSP - DESPESAS"})));
    const QString zero = "000000000000,00";
    const QString chave1 = "0001010204122"
                           "2001"
                           "339039";
    const QString chave2 = "0002010112361"
                           "1002"
                           "449051";
    EXPECT_EQ(Saida("DSP2025.txt"), Arquivo({
                                        Reg({"10", chave1, "000000001000,00", Brancos(18), "000001"}),
                                        Reg({"11", chave1, "105", "000000001000,00", zero, "000002"}),
                                        Reg({"11", chave1, "106", zero, zero, "000003"}),
                                        Reg({"10", chave2, zero, Brancos(18), "000004"}),
                                        Reg({"11", chave2, "105", zero, zero, "000005"}),
                                        Trailer(56, 6),
                                    }));
}

// The sources of an element are its groups and codes as integers: code 869 is written as its group's
// "00" but stays a source of its own, so group 1 with codes 00 and 869 gives two records "100", each with
// its own dotation and impositive part (that of the lines whose link code is flagged IMPOSITVER).
TEST_F(Orcamento2025Test, ExpenseSourcesOfCodes869And00OfOneGroupStayTwoRecords) {
    Exec("INSERT INTO VINCODIGO (DB, PK_VINCODIGO, VINGRUPO, VINCODIGO, FILTROPADRAO) VALUES (1, 990, "
         "'1', '001', 'IMPOSITVER')");
    const struct {
        int pk;
        const char *grupo, *codigo, *dotac, *vinculo;
    } linhas[] = {{11, "1", "00", "300.00", "000"}, {12, "1", "869", "50.00", "001"}, {13, "2", "869", "25.00", "001"}};
    for (const auto &l : linhas)
        Exec(QStringLiteral("INSERT INTO DESORC (DB, PK_DESORC, EMPRESA, PODER, ORGAO, UNIDADE, PROGRAMA, "
                            "FUNCAO, SUBFUNCAO, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DOTAC, "
                            "FONGRUPO, FONCODIGO, VINGRUPO, VINCODIGO) VALUES (1, %1, 1, '01', '001', '02', "
                            "'0003', '04', '122', '2003', '3', '3', '90', '30', %2, '%3', '%4', '1', '%5')")
                 .arg(l.pk)
                 .arg(QLatin1String(l.dotac), QLatin1String(l.grupo), QLatin1String(l.codigo),
                      QLatin1String(l.vinculo)));
    auto g = Novo2025();
    ASSERT_TRUE(g->Gera_arquivos("LOA", "1", Pasta(), "", false, false, QStringList({"DSP - DESPESAS"})));
    QStringList programa3;
    for (const QString &l : QString::fromLatin1(Saida("DSP2025.txt")).split(QStringLiteral("\r\n")))
        if (l.mid(2, 4) == u"0003")
            programa3 << l.left(l.size() - 6);
    const QString chave = Reg({"0003", "01", "02", "04", "122", "2003", "339030"});
    const QString zero = "000000000000,00";
    EXPECT_EQ(programa3, QStringList({Reg({"10", chave, "000000000375,00", Brancos(18)}),
                                      Reg({"11", chave, "100", "000000000300,00", zero}),
                                      Reg({"11", chave, "100", "000000000050,00", "000000000050,00"}),
                                      Reg({"11", chave, "200", "000000000025,00", "000000000025,00"})}));
}

// ---------------------------------------------------------------- PCT

class Pct2025Test : public Teste2025Base {
protected:
    void SetUp() override {
        Teste2025Base::SetUp();
        Exec("UPDATE TABUNIDADE SET CODTCE = '4' WHERE PK_TABUNIDADE = 1");
        Exec("UPDATE DESDIS SET CODLO = '01001' WHERE FICHA = 1");
        Exec("INSERT INTO CONPLA_TCE (DB, BALCO, TITCO, TIPO, D_C, N1) VALUES (1, '100000000', 'ATIVO', 'S', "
             "'D', '100000000')");
    }
};

TEST_F(Pct2025Test, OnlyAnOrderingManagerTakingOfficeInJanuarySendsTheChart) {
    struct TCaso {
        const char *tipo;
        int linhas;
    };
    // the chart: "10", seven levels "11" and one account "12", then the trailer
    for (const TCaso &c : {TCaso{"1 - Gestor/Ordenador Despesa", 10}, TCaso{"2 - Gestor", 1}}) {
        SCOPED_TRACE(c.tipo);
        Exec("DELETE FROM RESPONSAVEIS");
        Responsavel(1, QString::fromUtf8(c.tipo), "2025-01-02", "2028-12-31");
        auto g = Novo2025();
        ASSERT_TRUE(g->Gera_arquivos("MENSAL", "1", Pasta(), "01 - JANEIRO", false, false,
                                     QStringList({"PCT - ARQUIVO DO PLANO DE CONTAS"})));
        const QStringList l = Linhas("PCT0125.txt");
        ASSERT_EQ(l.size(), c.linhas);
        for (const QString &linha : l)
            EXPECT_EQ(linha.size(), 185);
        EXPECT_EQ(l.last(), Trailer(177, c.linhas));
        if (c.linhas > 1) {
            EXPECT_EQ(l[0], Reg({"10", "04", "0", Brancos(174), "000001"}));
            EXPECT_EQ(l[8], Reg({"12", "04", "100000000" + Zeros(21), "0", Zeros(30), "01", S("ATIVO", 100),
                                 "D", "S", "100000000", "0", "000009"}));
        }
    }
}

// Every unit type of the file is sent with the whole chart: with two unit types each "10" is followed by
// the seven levels and the account under its own type (a second "10" with nothing under it would send
// that unit type without its chart).
TEST_F(Pct2025Test, EveryUnitTypeIsFollowedByTheLevelsAndAccountsUnderItsOwnType) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, CODTCE) "
         "VALUES (2, 1, '01', '002', '01', '01002', 'FUNDO', 2, '02')");
    Exec(
        "INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, CODLO) VALUES (2, 1, 2, 1, 'N', '01002')");
    Responsavel(1, QStringLiteral("1 - Gestor/Ordenador Despesa"), "2025-01-02", "2028-12-31");
    auto g = Novo2025();
    ASSERT_TRUE(g->Gera_arquivos("MENSAL", "1", Pasta(), "01 - JANEIRO", false, false,
                                 QStringList({"PCT - ARQUIVO DO PLANO DE CONTAS"})));
    QStringList esperado;
    const int digitos[] = {1, 1, 1, 1, 1, 2, 2};
    int seq = 0;
    for (const char *tipo : {"02", "04"}) {
        esperado << Reg({"10", tipo, "0", Brancos(174), N(++seq, 6)});
        for (int k = 1; k <= 7; ++k)
            esperado << Reg({"11", tipo, N(k, 2), N(digitos[k - 1], 2), Brancos(171), N(++seq, 6)});
        esperado << Reg({"12", tipo, "100000000" + Zeros(21), "0", Zeros(30), "01", S("ATIVO", 100), "D", "S",
                         "100000000", "0", N(++seq, 6)});
    }
    esperado << Trailer(177, seq + 1);
    EXPECT_EQ(Saida("PCT0125.txt"), Arquivo(esperado));
}

// ---------------------------------------------------------------- payroll and procurement

TEST_F(Loa2025Test, PayrollAndProcurementFilesKeepTheir2026Layouts) {
    Exec("UPDATE DESDIS SET CODLO = '01001', PROGRAMA = '0001', FUNCAO = '04', SUBFUNCAO = '122', "
         "PROJATIV = '2001', GRUPO = '1' WHERE FICHA = 1");
    Exec(
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, CATEGORIA, GRUPO, MODALIDADE, "
        "ELEMENTO, DESDOBRO) VALUES (1, 101, 101, 1, 15, '2025-03-10', 12345.67, '3', '1', '90', '11', "
        "'01')");
    auto g = Novo2025();
    ASSERT_TRUE(g->Gera_arquivos("FOLHA", "1", Pasta(), "03 - MARÇO", false, false, std::nullopt));
    EXPECT_EQ(Saida("EFP0325.txt"), Arquivo({
                                        Reg({"10", "0001", "01", "01", "04", "122", "2", "001", "319011",
                                             "01", "000015", "10032025", "0000012345,67", "000001"}),
                                        Trailer(52, 2),
                                    }));
    ASSERT_TRUE(GeraMensal(*g, {"DMR", "ABL", "DSI"}));
    EXPECT_EQ(Saida("DMR0325.txt"), Arquivo({Trailer(27, 1)}));
    EXPECT_EQ(Saida("ABL0325.txt"), Arquivo({Trailer(1026, 1)}));
    EXPECT_EQ(Saida("DSI0325.txt"), Arquivo({Trailer(1038, 1)}));
}

// Which commitments the payroll file EFP of March 2025 carries, one at a time: those of the month (the
// year is not asked) of positive value on a sheet of group 1 of the chosen entity with a registered unit,
// whatever the sheet's extra-budgetary flag; none of another group or of none, of zero or below, of
// another month, of another entity or on a sheet whose unit is not registered.
TEST_F(Loa2025Test, PayrollFileTakesTheMonthsCommitmentsOfGroupOneSheets) {
    const struct {
        QVariant grupo, extra, codlo;
        const char *valor;
        QDate data;
        int empresa, registros;
    } casos[] = {
        {"1", "N", "01001", "100", QDate(2025, 3, 10), 1, 1},
        {"3", "N", "01001", "100", QDate(2025, 3, 10), 1, 0},
        {QVariant(), "N", "01001", "100", QDate(2025, 3, 10), 1, 0},
        {"1", "S", "01001", "100", QDate(2025, 3, 10), 1, 1},
        {"1", QVariant(), "01001", "100", QDate(2025, 3, 10), 1, 1},
        {"1", "N", "01001", "0", QDate(2025, 3, 10), 1, 0},
        {"1", "N", "01001", "-50", QDate(2025, 3, 10), 1, 0},
        {"1", "N", "01001", "100", QDate(2024, 3, 10), 1, 1},
        {"1", "N", "01001", "100", QDate(2025, 4, 1), 1, 0},
        {"1", "N", "01001", "100", QDate(2025, 3, 10), 2, 0},
        {"1", "N", "01009", "100", QDate(2025, 3, 10), 1, 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(QStringLiteral("grupo %1 extra %2 unidade %3 %4 %5 entidade %6")
                         .arg(c.grupo.toString(), c.extra.toString(), c.codlo.toString(), QLatin1String(c.valor),
                              c.data.toString(Qt::ISODate))
                         .arg(c.empresa)
                         .toStdString());
        Exec("DELETE FROM DESPES");
        Exec("UPDATE DESDIS SET CODLO = :L, PROGRAMA = '0001', FUNCAO = '04', SUBFUNCAO = '122', "
             "PROJATIV = '2001', GRUPO = :G, EXTRA = :E, EMPRESA = :M WHERE FICHA = 1",
             {{"L", c.codlo}, {"G", c.grupo}, {"E", c.extra}, {"M", c.empresa}});
        Insere("DESPES",
               {{"DB", 1},
                {"PK_DESPES", 101},
                {"PKEMP", 101},
                {"FICHA", 1},
                {"NEMPG", 15},
                {"DATAE", c.data},
                {"CATEGORIA", "3"},
                {"GRUPO", "1"},
                {"MODALIDADE", "90"},
                {"ELEMENTO", "11"},
                {"DESDOBRO", "01"}},
               {}, {{"VADEM", QLatin1String(c.valor)}});
        auto g = Novo2025();
        ASSERT_TRUE(g->Gera_arquivos("FOLHA", "1", Pasta(), "03 - MARÇO", false, false, std::nullopt));
        const QStringList l = Linhas("EFP0325.txt");
        ASSERT_FALSE(l.isEmpty());
        EXPECT_EQ(l.size() - 1, c.registros) << l.join(u'\n').toStdString();
        EXPECT_EQ(l.last(), Trailer(52, c.registros + 1));
    }
}

// Two rows of one plan action, of the spheres "30" and "20": AMP groups the rows by the sphere as stored
// and they come in that order, so the merged record keeps the sphere of the first, the row of "20",
// written "2".
TEST_F(Loa2025Test, AmpKeepsTheSphereOfTheFirstRowInTheOrderOfTheStoredSphere) {
    Exec("DELETE FROM PPA_ACOES WHERE EMPRESA = 5");
    for (const char *esfera : {"30", "20"})
        Exec(QStringLiteral("INSERT INTO PPA_ACOES (DB, EMPRESA, PODER, ORGAO, UNIDADE, TIPO_LANC, PROGRAMA, "
                            "PROJATIV, ESFERA, FUNCAO, SUBFUNCAO, META1_FINAL, META2_FINAL, META3_FINAL, "
                            "META4_FINAL, ANO1_FINAL, ANO2_FINAL, ANO3_FINAL, ANO4_FINAL) VALUES (1, 5, '05', "
                            "'005', '01', 'NV', '0002', '1002', '%1', '12', '361', 1, 0, 0, 0, 100, 0, 0, 0)")
                 .arg(QLatin1String(esfera)));
    auto g = Novo2025();
    ASSERT_TRUE(GeraLoa2025(*g, {"AMP"}));
    QStringList acao;
    for (const QString &l : Linhas("AMP2025.txt"))
        if (l.startsWith(QLatin1String("10" "0002050112361" "1002")))
            acao << l;
    ASSERT_EQ(acao.size(), 1);
    EXPECT_EQ(acao[0].mid(19, 1), "2");
    EXPECT_EQ(acao[0].mid(19 + 1 + 200 + 100 + 100 + 60 + 2, 15), "000000000002,00"); // both rows' targets
}

// Two plan actions of one key kept in two databases of the file, each database with its own program
// and project registers: the rows differ in the action's name, target public, product and unit of
// measure. They are one AMP record, with the summed targets and amounts and the descriptive values of
// the first row, the rows of a key coming in the order of their grouped columns (by the name after the
// sphere: "CONSTRUCAO DE ESCOLA" before "ESCOLA NOVA").
TEST_F(Loa2025Test, AmpKeepsTheTextsOfTheFirstRowOfAKeyAndSumsTheOthers) {
    Exec("INSERT INTO TABPROGRAMA (DB, PK_TABPROGRAMA, PROGRAMA, TIPO, NOME, OBJETIVO, PUBLICO) "
         "VALUES (2, 12, '0002', 'F', 'EDUCACAO BASICA', 'ENSINO', 'ALUNOS DA REDE')");
    Exec("INSERT INTO TABPROJATIV (DB, PK_TABPROJATIV, PROJATIV, NOME, INDICADOR, CODCADUNIMEDIDA) "
         "VALUES (2, 53, '1002', 'ESCOLA NOVA', 'ESCOLAS CONSTRUIDAS', '3')");
    Exec("INSERT INTO PPA_ACOES (DB, EMPRESA, PODER, ORGAO, UNIDADE, TIPO_LANC, PROGRAMA, PROJATIV, ESFERA, "
         "FUNCAO, SUBFUNCAO, META1_FINAL, META2_FINAL, META3_FINAL, META4_FINAL, ANO1_FINAL, ANO2_FINAL, "
         "ANO3_FINAL, ANO4_FINAL) VALUES (2, 5, '05', '005', '01', 'NV', '0002', '1002', '20', '12', '361', "
         "2, 1, 0, 0, 700, 0, 0, 300)");
    auto g = Novo2025();
    ASSERT_TRUE(GeraLoa2025(*g, {"AMP"}));
    const QStringList l = Linhas("AMP2025.txt");
    ASSERT_EQ(l.size(), 4) << l.join(u'\n').toStdString(); // the two rows are one record
    const QString zero = "000000000000,00";
    // the first row's texts (the fixture's project of the first database, without public, product or
    // unit of measure); 100 + 2 and 0 + 1 as targets, 50000 + 700 and 0 + 300 as amounts
    EXPECT_EQ(l[2], Reg({"10", "0002050112361" "1002", "2", S("CONSTRUCAO DE ESCOLA", 200), Brancos(100),
                         Brancos(100), S("CONSTRUCAO DE ESCOLA", 60), "00", "000000000102,00",
                         "000000000001,00", zero, zero, "000000050700,00", zero, zero, "000000000300,00", "00",
                         "000003"}));
}

// A manager and expense authoriser who took office on 15 July: the chart goes with January alone, so
// July's file is its trailer alone.
TEST_F(Pct2025Test, AManagerTakingOfficeInJulySendsNoChartInJuly) {
    Exec("DELETE FROM RESPONSAVEIS");
    Responsavel(1, QStringLiteral("1 - Gestor/Ordenador Despesa"), "2025-07-15", "2028-12-31");
    auto g = Novo2025();
    ASSERT_TRUE(g->Gera_arquivos("MENSAL", "1", Pasta(), "07 - JULHO", false, false,
                                 QStringList({"PCT - ARQUIVO DO PLANO DE CONTAS"})));
    EXPECT_EQ(Linhas("PCT0725.txt"), QStringList({Trailer(177, 1)}));
}

// The action checks of 2025 are the target public, the product and its unit of measure: an action
// without sphere is written as the municipal sphere "1" and draws no finding of its own.
TEST_F(Loa2025Test, AmpWritesAnActionWithoutSphereAsMunicipalWithoutAFinding) {
    Exec("UPDATE PPA_ACOES SET ESFERA = NULL WHERE PROJATIV = '2001'");
    auto g = Novo2025();
    ASSERT_TRUE(GeraLoa2025(*g, {"AMP"}));
    QStringList acao;
    for (const QString &l : Linhas("AMP2025.txt"))
        if (l.startsWith(QLatin1String("10" "0001010104122" "2001")))
            acao << l.mid(19, 1);
    EXPECT_EQ(acao, QStringList({"1"}));
    // the fixture's program 0002 findings alone
    QStringList codigos;
    for (const QString &l : Log(*g))
        codigos << l.section(u'|', 0, 0);
    EXPECT_EQ(codigos, QStringList({"L.0018", "L.0019", "L.0041", "L.0042"}));
}

} // namespace
