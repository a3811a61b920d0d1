// The planning files, byte for byte, on a small municipality whose rows reach every record type and
// the log rows of the files. Expected records are written field by field from the layouts.
#include "generation/writers/LoaFixture.h"

#include <QDate>
#include <QFile>

namespace {

class LoaArquivosTest : public LoaTestBase {
protected:
    void SetUp() override {
        LoaTestBase::SetUp();
        CarregaMunicipio();
    }

    // Entities: 1 city hall, 2 council, 3 FUNDEB fund (court type by name), 4 institute without
    // budget or plan (left out of ORGAO), 5 autarchy of an unmapped type (court type of its first unit).
    void CarregaMunicipio() {
        Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA MUNICIPAL', "
             "2, 2)");
        Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 3, 'FUNDO MUNICIPAL DO "
             "FUNDEB', 3, 4)");
        Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 4, 'INSTITUTO SEM "
             "ORCAMENTO', 4, 9)");
        Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 5, 'AUTARQUIA "
             "MUNICIPAL', 5, 3)");
        // Units: U1 (fixture, 01/001/01) has a plan action; U2 revenue and expense without action.
        Exec("UPDATE TABUNIDADE SET CODTCE = '4' WHERE PK_TABUNIDADE = 1");
        Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, "
             "CODTCE) "
             "VALUES (1, 2, '01', '001', '02', '0100102', 'SECRETARIA DE FINANCAS', 2, '2')");
        Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, "
             "CODTCE) "
             "VALUES (1, 3, '02', '001', '01', '0200101', 'PLENARIO', 1, '5')");
        Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, "
             "CODTCE) "
             "VALUES (1, 4, '03', '001', '01', '0300101', 'FUNDO FUNDEB', 1, '6')");
        Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, "
             "CODTCE) "
             "VALUES (1, 5, '05', '005', '01', '0500501', 'AUTARQUIA SEDE', 1, '7')");
        Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) "
             "VALUES (1, 2, 2, 1, 'N', '01', '001', '02')");
        Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) "
             "VALUES (1, 3, 3, 2, 'N', '02', '001', '01')");
        Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) "
             "VALUES (1, 4, 4, 5, 'N', '05', '005', '01')");
        Exec("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, EMPRESA, EXTRA, FK_TABUNIDADE) VALUES (1, 1, 1, 1, "
             "'N', 2)");

        // Managers in the exercise: the city hall has two (both report the head of government's CPF);
        // the autarchy's manager left office in 2025; the fund has none.
        auto resp = [&](int emp, int cod, const char *tipo, const char *cpf, const char *ini,
                        const char *fim) {
            Exec(QStringLiteral(
                     "INSERT INTO RESPONSAVEIS (DB, EMPRESA, CODIGO, NOME, CPF, TIPO_RESP, DATA_INICIO, "
                     "DATA_FIM) VALUES (1, %1, %2, 'RESP', '%3', '%4', '%5', '%6')")
                     .arg(emp)
                     .arg(cod)
                     .arg(QLatin1String(cpf), QString::fromUtf8(tipo), QLatin1String(ini),
                          QLatin1String(fim)));
        };
        resp(1, 1, "1 - Gestor", "111.111.111-11", "2025-01-01", "2028-12-31");
        resp(1, 2, "2 - Contador", "222.222.222-22", "2026-01-01", "2026-12-31");
        resp(1, 3, "8 - Chefe de Governo", "888.888.888-88", "2025-01-01", "2028-12-31");
        resp(2, 1, "1 - Gestor", "333.333.333-33", "2026-01-01", "2026-12-31");
        resp(5, 1, "1 - Gestor", "555.555.555-55", "2021-01-01", "2025-12-31");

        Exec("INSERT INTO PLA_CICLOPPA (DB, ANO1, ANO4) VALUES (1, 2026, 2029)");

        // Programs: 0001 with an objective longer than 300 characters and two indicators (the first
        // by key counts); 0002 without objective, indicator or target public.
        Exec(QStringLiteral(
                 "INSERT INTO TABPROGRAMA (DB, PK_TABPROGRAMA, PROGRAMA, TIPO, NOME, OBJETIVO, PUBLICO) "
                 "VALUES (1, 10, '0001', 'P', 'GESTAO ADMINISTRATIVA', '%1BCDEFGHIJ', 'SERVIDORES')")
                 .arg(QString(295, u'A')));
        Exec("INSERT INTO TABPROGRAMA (DB, PK_TABPROGRAMA, PROGRAMA, TIPO, NOME) "
             "VALUES (1, 11, '0002', 'F', 'EDUCACAO BASICA')");
        Exec("INSERT INTO PLA_PPAPROG (DB, PK_PLA_PPAPROG, FK_TABPROGRAMA) VALUES (1, 20, 10)");
        Exec("INSERT INTO PLA_PPAPROG (DB, PK_PLA_PPAPROG, FK_TABPROGRAMA) VALUES (1, 21, 11)");
        Exec("INSERT INTO PPA_CADUNIMEDIDA (DB, PK_PPA_CADUNIMEDIDA, CODIGO, SIGLA, SIGLA_TCE) VALUES (1, "
             "40, 1, 'UN', '5')");
        Exec("INSERT INTO PLA_PPACADINDICADOR (DB, PK_PLA_PPACADINDICADOR, DESCRICAO, FK_PPA_CADUNIMEDIDA) "
             "VALUES (1, 30, 'SERVIDORES CAPACITADOS', 40)");
        Exec("INSERT INTO PLA_PPACADINDICADOR (DB, PK_PLA_PPACADINDICADOR, DESCRICAO, FK_PPA_CADUNIMEDIDA) "
             "VALUES (1, 31, 'TAXA DE GESTAO', 40)");
        Exec("INSERT INTO PLA_PPACADINDICADOR (DB, PK_PLA_PPACADINDICADOR, DESCRICAO) VALUES (1, 32, 'ALUNOS "
             "MATRICULADOS')");
        Exec("INSERT INTO PLA_PPAINDICADOR (DB, PK_PLA_PPAINDICADOR, FK_PLA_PPAPROG, FK_PLA_PPACADINDICADOR) "
             "VALUES (1, 2, 20, 31)");
        Exec("INSERT INTO PLA_PPAINDICADOR (DB, PK_PLA_PPAINDICADOR, FK_PLA_PPAPROG, FK_PLA_PPACADINDICADOR) "
             "VALUES (1, 1, 20, 30)");
        Exec("INSERT INTO TABPROJATIV (DB, PK_TABPROJATIV, PROJATIV, NOME) VALUES (1, 50, '2001', "
             "'MANUTENCAO DA ADMINISTRACAO')");
        Exec("INSERT INTO TABPROJATIV (DB, PK_TABPROJATIV, PROJATIV, NOME) VALUES (1, 51, '1002', "
             "'CONSTRUCAO DE ESCOLA')");
        Exec("INSERT INTO TABPROJATIV (DB, PK_TABPROJATIV, PROJATIV, NOME) VALUES (1, 52, '2003', "
             "'TRANSPORTE ESCOLAR')");
        // Actions: 60 and 61 share the seven keys (they differ in the indicator) and merge in AMP.
        auto acao = [&](int pk, int emp, int und, int prog, int pa, const char *esfera, const char *fun,
                        const char *sub, const char *ind, const char *metas, const char *anos) {
            Exec(QStringLiteral(
                     "INSERT INTO PLA_PPAACOES (DB, PK_PLA_PPAACOES, EMPRESA, FK_TABUNIDADE, FK_TABPROGRAMA, "
                     "FK_TABPROJATIV, ESFERA, FUNCAO, SUBFUNCAO, FK_PLA_PPACADINDICADOR, META1_FINAL, "
                     "META2_FINAL, META3_FINAL, META4_FINAL, ANO1_FINAL, ANO2_FINAL, ANO3_FINAL, ANO4_FINAL) "
                     "VALUES (1, %1, %2, %3, %4, %5, %6, '%7', '%8', %9, %10, %11)")
                     .arg(pk)
                     .arg(emp)
                     .arg(und)
                     .arg(prog)
                     .arg(pa)
                     .arg(QLatin1String(esfera), QLatin1String(fun), QLatin1String(sub), QLatin1String(ind),
                          QLatin1String(metas), QLatin1String(anos)));
        };
        acao(60, 1, 1, 10, 50, "'10'", "04", "122", "30", "10, 20, 30, 40", "1000, 2000, 3000, 4000");
        acao(61, 1, 1, 10, 50, "'10'", "04", "122", "31", "1.5, 0, 0, 0", "500.25, 0, 0, 0");
        acao(62, 3, 4, 11, 51, "NULL", "12", "361", "32", "100, 0, 0, 0", "50000, 60000, 0, 0");
        acao(63, 3, 4, 11, 52, "'3'", "12", "361", "NULL", "0, 0, 0, 0", "100.10, 0, 0, 0");

        // Laws: the plan law; the latest amendment in force on 1 January (with gaps), an older one and
        // one not yet in force; the guidelines law with its targets; the budget parameters.
        Exec("INSERT INTO AUTORCAM (DB, PK_AUTORCAM, TIPOLEI, LEI, DTLEI, TIPOPUB, VEICPUBL, DTPUB) "
             "VALUES (1, 70, 'PPA', 'L12', '2025-06-30', '1', 'DO', '2025-07-01')");
        Exec("INSERT INTO AUTORCAM (DB, PK_AUTORCAM, TIPOLEI, LEI, DTLEI, VEICPUBL, DTVIG) "
             "VALUES (1, 71, 'ALT', '12345', '2025-10-10', 'DM', '2025-10-15')");
        Exec("INSERT INTO AUTORCAM (DB, PK_AUTORCAM, TIPOLEI, LEI, DTLEI, TIPOPUB, VEICPUBL, DTPUB, DTVIG) "
             "VALUES (1, 72, 'ALT', '7', '2025-03-01', '1', 'DO', '2025-03-02', '2025-03-05')");
        Exec("INSERT INTO AUTORCAM (DB, PK_AUTORCAM, TIPOLEI, LEI, DTLEI, TIPOPUB, VEICPUBL, DTPUB, DTVIG) "
             "VALUES (1, 73, 'ALT', '9', '2026-02-01', '1', 'DO', '2026-02-02', '2026-02-10')");
        Exec("INSERT INTO AUTORCAM (DB, PK_AUTORCAM, TIPOLEI, LEI, DTLEI, TIPOPUB, VEICPUBL, DTPUB, "
             "LEIMETALDO, "
             "LEIVIGMETALDO) VALUES (1, 80, 'LDO', '15', '2025-08-15', '2', 'DO', '2025-08-20', 'S', 'S')");
        for (const char *m : {"1, 200000.00", "8, 95000.50", "25, -1500.75", "24, 0.01"})
            Exec(QStringLiteral("INSERT INTO LDO_META (DB, FK_AUTORCAM, COD, VCRRA) VALUES (1, 80, %1)")
                     .arg(QLatin1String(m)));
        Exec(
            "INSERT INTO PARAMORC (DB, LEI, ANO, DTLEI, PERCE, PERCOPCREDINT, TIPOPUB_LOA, LOCAL_PUBLICACAO, "
            "DTPUBLICACAO) VALUES (1, '12', '2026', '2026-01-02', 10, 5.5, '1', 'DIARIO OFICIAL DO "
            "MUNICIPIO', "
            "'2025-12-22')");

        // Revenue: two lines of one origin code in unit U2 and one without unit; a deduction coded 9
        // (not 95); two deductions of the court's table (the second by sheet without unit, while its
        // source row is in U2); a deduction of another module.
        Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, CODRE_ORIGEM) VALUES (1, '11125001000', "
             "'IMPOSTO PREDIAL E TERRITORIAL URBANO', '11125001000')");
        Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, CODRE_ORIGEM) VALUES (1, '1112500100', 'IPTU - "
             "PRINCIPAL', '11125001000')");
        Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, CODRE_ORIGEM) VALUES (1, '1112500200', 'IPTU - MULTAS', "
             "'11125001000')");
        Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, CODRE_ORIGEM) VALUES (1, '9171151000', 'DEDUCAO FPM', "
             "'91711510000')");
        Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, CODRE_ORIGEM) VALUES (1, '9517580110', 'DEDUCAO FUNDEB', "
             "'95175801100')");
        auto recorc = [&](int ficha, const char *codre, const char *unidade, const char *totor,
                          const char *grupo, const char *codigo) {
            Exec(QStringLiteral(
                     "INSERT INTO RECORC (DB, FICHA, CODRE, EMPRESA, PODERREC, ORGAOREC, UNIDADEREC, TOTOR, "
                     "FONGRUPO, FONCODIGO) VALUES (1, %1, '%2', 1, %3, %4, '%5', '%6')")
                     .arg(ficha)
                     .arg(QLatin1String(codre), QLatin1String(unidade), QLatin1String(totor),
                          QLatin1String(grupo), QLatin1String(codigo)));
        };
        recorc(1, "1112500100", "'01', '001', '02'", "1000.00", "1", "500");
        recorc(2, "1112500200", "'01', '001', '02'", "250.50", "1", "869");
        recorc(3, "1112500100", "'09', '009', '09'", "300.00", "2", "1");
        recorc(4, "9171151000", "'01', '001', '02'", "100.00", "1", "500");
        recorc(5, "9517580110", "'01', '001', '02'", "0", "1", "540");
        Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR, NOMRE_TCE, MODULO) "
             "VALUES (1, 1, '1.7.5.8.01.1.1', '9517580110', 200.00, 'DEDUCAO TCE', 'O')");
        Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR, NOMRE_TCE, MODULO) "
             "VALUES (1, 3, '1.7.2.8.01.1.1', '9517580110', 50.00, 'DEDUCAO TCE', 'O')");
        Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR, NOMRE_TCE, MODULO) "
             "VALUES (1, 1, '1.7.1.8.01.2.1', '9517580110', 999.00, 'OUTRO MODULO', 'L')");

        // Expense: one element with an impositive link and two sources (869 among them), an element
        // whose dotation is 0, and an element of the autarchy with a source of zero dotation.
        Exec("INSERT INTO VINCODIGO (DB, PK_VINCODIGO, VINGRUPO, VINCODIGO, FILTROPADRAO) VALUES (1, 90, "
             "'1', '001', 'IMPOSITVER')");
        Exec("INSERT INTO VINCODIGO (DB, PK_VINCODIGO, VINGRUPO, VINCODIGO) VALUES (1, 91, '1', '000')");
        auto desorc = [&](int pk, int emp, const char *und, const char *chave, const char *elem,
                          const char *dotac, const char *fonte) {
            Exec(QStringLiteral(
                     "INSERT INTO DESORC (DB, PK_DESORC, EMPRESA, PODER, ORGAO, UNIDADE, PROGRAMA, FUNCAO, "
                     "SUBFUNCAO, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DOTAC, FONGRUPO, "
                     "FONCODIGO, VINGRUPO, VINCODIGO) VALUES (1, %1, %2, %3, %4, %5, %6, %7)")
                     .arg(pk)
                     .arg(emp)
                     .arg(QLatin1String(und), QLatin1String(chave), QLatin1String(elem), QLatin1String(dotac),
                          QLatin1String(fonte)));
        };
        desorc(1, 1, "'01', '001', '02'", "'0001', '04', '122', '2001'", "'3', '3', '90', '39'", "1000.00",
               "'1', '500', '1', '001'");
        desorc(2, 1, "'01', '001', '02'", "'0001', '04', '122', '2001'", "'3', '3', '90', '39'", "500.00",
               "'1', '500', '1', '000'");
        desorc(3, 1, "'01', '001', '02'", "'0001', '04', '122', '2001'", "'3', '3', '90', '39'", "200.00",
               "'1', '869', '1', '000'");
        desorc(4, 2, "'02', '001', '01'", "'0002', '01', '031', '2002'", "'3', '1', '90', '11'", "0.00",
               "'1', '500', '1', '000'");
        desorc(5, 5, "'05', '005', '01'", "'0003', '04', '122', '1001'", "'4', '4', '90', '51'", "700.00",
               "'2', '1', '1', '000'");
        desorc(6, 5, "'05', '005', '01'", "'0003', '04', '122', '1001'", "'4', '4', '90', '51'", "0.00",
               "'2', '2', '1', '000'");
    }
    // The first 17 characters of the autarchy's (entity 5) records in the planning ORGAO file.
    QStringList OrgaoDaAutarquia() {
        auto g = Novo2026();
        EXPECT_TRUE(GeraLoa(*g, {"ORGAO"}));
        QStringList autarquia;
        for (const QString &l : QString::fromLatin1(Saida("ORGAO.TXT")).split(QStringLiteral("\r\n")))
            if (l.startsWith(QLatin1String("1005")))
                autarquia << l.left(17);
        return autarquia;
    }
};

TEST_F(LoaArquivosTest, IdentificationFilesNameTheMunicipalityEntitiesUnitsAndSupplier) {
    QTemporaryDir dir;
    const QString ini = dir.filePath("fornecedor.ini");
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(
        "[FORNECEDOR]\r\nCNPJ=12.345.678/0001-90\r\nRazaoSocial=NAO USADA NO PLANEJAMENTO\r\n"
        "RazaoSocialPlanejamento=SISTEMAS PUBLICOS LTDA\r\nEndereco=RUA DAS FLORES 10\r\nBairro=CENTRO\r\n"
        "Cidade=GOIANIA\r\nUF=GO\r\nCEP=74000000\r\nTelefone=6232220000\r\nEmail=contato@sistemas.com\r\n"
        "ContatoCPF=12345678901\r\nContatoNome=MARIA SOUZA\r\nContatoEmail=maria@sistemas.com\r\n"
        "NomeSistema=SISTEMA DE CONTABILIDADE PUBLICA\r\n");
    f.close();
    qputenv("ZUVGO_FORNECEDOR_INI", ini.toLocal8Bit());

    auto g = Novo2026();
    ASSERT_TRUE(GeraLoa(*g, {"IDE", "ORGAO", "UOC", "ISI"}));

    // IDE "40": type, municipality N4, exercise N4, plan's first and last year N4, date S8, sequence.
    EXPECT_EQ(Saida("IDE.TXT"),
              Arquivo({Reg({"40", "5208", "2026", "2026", "2029", g->DtGeracao, "000001"})}));

    // ORGAO "10": court code N2, authority CPF N11, court entity type N2; the city hall twice with
    // the head of government's CPF; the fund ("03" by its name) and the autarchy (its first unit's
    // type 7) without manager.
    EXPECT_EQ(Saida("ORGAO.TXT"), Arquivo({
                                      Reg({"10", "01", "88888888888", "01", "000001"}),
                                      Reg({"10", "01", "88888888888", "01", "000002"}),
                                      Reg({"10", "02", "33333333333", "02", "000003"}),
                                      Reg({"10", "03", "00000000000", "03", "000004"}),
                                      Reg({"10", "05", "00000000000", "07", "000005"}),
                                      Trailer(15, 6),
                                  }));

    // UOC "10": entity code N2, unit code N2, name S50, unit type N2. U2 twice (revenue and expense,
    // no action) with its own type; the action units with their entity's court type.
    EXPECT_EQ(Saida("UOC2026.txt"),
              Arquivo({
                  Reg({"10", "01", "02", S("SECRETARIA DE FINANCAS", 50), "02", "000001"}),
                  Reg({"10", "01", "02", S("SECRETARIA DE FINANCAS", 50), "02", "000002"}),
                  Reg({"10", "02", "01", S("PLENARIO", 50), "05", "000003"}),
                  Reg({"10", "05", "01", S("AUTARQUIA SEDE", 50), "07", "000004"}),
                  Reg({"10", "01", "01", S("GABINETE", 50), "01", "000005"}),
                  Reg({"10", "03", "01", S("FUNDO FUNDEB", 50), "03", "000006"}),
                  Trailer(56, 7),
              }));

    // ISI "10": supplier identity with the planning company name, version digits S10.
    const QString versao = QStringLiteral(ZUVGO_VERSION).remove(u'.');
    EXPECT_EQ(Saida("ISI2026.txt"),
              Arquivo({Reg({"10", "12345678000190", "2", S("SISTEMAS PUBLICOS LTDA", 100),
                            S("RUA DAS FLORES 10", 50), S("CENTRO", 20), S("GOIANIA", 20), "GO", "74000000",
                            "6232220000", S("contato@sistemas.com", 80), "12345678901", S("MARIA SOUZA", 50),
                            S("maria@sistemas.com", 100), S("SISTEMA DE CONTABILIDADE PUBLICA", 50),
                            S(versao, 10), "000001"}),
                       Trailer(526, 2)}));

    EXPECT_EQ(Log(*g),
              QStringList({
                  "L.0002|E|ORGAO.TXT|4|CPF do Gestor não informado - Ent.3 - FUNDO MUNICIPAL DO FUNDEB",
                  "L.0002|E|ORGAO.TXT|5|CPF do Gestor não informado - Ent.5 - AUTARQUIA MUNICIPAL",
              }));
    qputenv("ZUVGO_FORNECEDOR_INI", QByteArray());
}

// UOC's budget parts take the budget allocations alone and only the units without plan action: an
// extra-budget revenue or expense allocation adds no unit, and a budget allocation of the unit with a
// plan action (U1) adds no second record to the action's.
TEST_F(LoaArquivosTest, UocLeavesOutExtraBudgetAllocationsAndTheBudgetRowsOfAPlanActionsUnit) {
    Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, CODTCE) "
         "VALUES (1, 6, '01', '001', '06', '0100106', 'EXTRAORCAMENTARIA', 6, '2')");
    Exec("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, EMPRESA, EXTRA, FK_TABUNIDADE) VALUES (1, 6, 6, 1, 'S', 6)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) "
         "VALUES (1, 6, 6, 1, 'S', '01', '001', '06')");
    Exec("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, EMPRESA, EXTRA, FK_TABUNIDADE) VALUES (1, 7, 7, 1, 'N', 1)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) "
         "VALUES (1, 7, 7, 1, 'N', '01', '001', '01')");
    auto g = Novo2026();
    ASSERT_TRUE(GeraLoa(*g, {"UOC"}));
    EXPECT_EQ(Saida("UOC2026.txt"),
              Arquivo({
                  Reg({"10", "01", "02", S("SECRETARIA DE FINANCAS", 50), "02", "000001"}),
                  Reg({"10", "01", "02", S("SECRETARIA DE FINANCAS", 50), "02", "000002"}),
                  Reg({"10", "02", "01", S("PLENARIO", 50), "05", "000003"}),
                  Reg({"10", "05", "01", S("AUTARQUIA SEDE", 50), "07", "000004"}),
                  Reg({"10", "01", "01", S("GABINETE", 50), "01", "000005"}),
                  Reg({"10", "03", "01", S("FUNDO FUNDEB", 50), "03", "000006"}),
                  Trailer(56, 7),
              }));
}

// A manager is in office in the exercise when the year of the mandate's start is not after it and the
// year of its end not before it: the days inside those years do not matter, and a mandate without an
// end date is not in office. The council's only manager is replaced case by case.
TEST_F(LoaArquivosTest, AManagerIsInOfficeByTheYearsOfTheMandatesStartAndEnd) {
    const struct {
        const char *nome, *inicio, *fim;
        bool vigente;
    } casos[] = {
        {"ends on 1 January of the exercise", "'2024-01-01'", "'2026-01-01'", true},
        {"starts on 31 December of the exercise", "'2026-12-31'", "'2030-12-31'", true},
        {"ended on 31 December before the exercise", "'2022-01-01'", "'2025-12-31'", false},
        {"starts on 1 January after the exercise", "'2027-01-01'", "'2030-12-31'", false},
        {"without an end date", "'2024-01-01'", "NULL", false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        Exec("DELETE FROM RESPONSAVEIS WHERE EMPRESA = 2");
        Exec(QStringLiteral(
                 "INSERT INTO RESPONSAVEIS (DB, EMPRESA, CODIGO, NOME, CPF, TIPO_RESP, DATA_INICIO, "
                 "DATA_FIM) VALUES (1, 2, 1, 'RESP', '333.333.333-33', '1 - Gestor', %1, %2)")
                 .arg(QLatin1String(c.inicio), QLatin1String(c.fim)));
        auto g = Novo2026();
        ASSERT_TRUE(GeraLoa(*g, {"ORGAO"}));
        QStringList camara;
        for (const QString &l : QString::fromLatin1(Saida("ORGAO.TXT")).split(QStringLiteral("\r\n")))
            if (l.startsWith(QLatin1String("1002")))
                camara << l.left(17);
        EXPECT_EQ(camara, QStringList{Reg({"10", "02", c.vigente ? "33333333333" : "00000000000", "02"})});
        EXPECT_EQ(Log(*g).filter(QStringLiteral("Ent.2 - CAMARA MUNICIPAL")).size(), c.vigente ? 0 : 1);
    }
}

TEST_F(LoaArquivosTest, PlanFilesReportLawsProgramsAndMergedActions) {
    auto g = Novo2026();
    ASSERT_TRUE(GeraLoa(*g, {"LPP", "PRO", "AMP"}));

    // LPP: law number N6 ("L12" gives its digits 0012 and a warning, then the year 25), date, 296
    // blanks; the publication: kind N2, vehicle S300, date. The amendment's number 12345 with the year
    // has seven digits: the field keeps six and the overflow is reported.
    EXPECT_EQ(Saida("LPP2026.txt"), Arquivo({
                                        Reg({"10", "001225", "30062025", Brancos(296), "000001"}),
                                        Reg({"11", "01", S("DO", 300), "01072025", "000002"}),
                                        Reg({"20", "123452", "10102025", Brancos(296), "000003"}),
                                        Reg({"21", "00", S("DM", 300), "00000000", "000004"}),
                                        Trailer(310, 5),
                                    }));

    // PRO: program N4, kind N1, name S50, objective S300 (cut), four yearly sums V15, indicator S50,
    // 133 blanks. Program 0002's kind is not 'P': 2.
    EXPECT_EQ(Saida("PRO2026.txt"),
              Arquivo({
                  Reg({"10", "0001", "1", S("GESTAO ADMINISTRATIVA", 50), QString(295, u'A') + "BCDEF",
                       "000000001500,25", "000000002000,00", "000000003000,00", "000000004000,00",
                       S("SERVIDORES CAPACITADOS", 50), Brancos(133), "000001"}),
                  Reg({"10", "0002", "2", S("EDUCACAO BASICA", 50), Brancos(300), "000000050100,10",
                       "000000060000,00", "000000000000,00", "000000000000,00", Brancos(50), Brancos(133),
                       "000002"}),
                  Trailer(598, 3),
              }));

    // AMP: program, entity, unit, function, subfunction, nature, number, sphere ("10" -> 1), detailed
    // description S200, target public S100, product S100, short description S60, unit of measure N2,
    // goals and amounts V15, "00". Actions 60 and 61 are one record with summed values.
    const QString zero = "000000000000,00";
    EXPECT_EQ(Saida("AMP2026.txt"), Arquivo({
                                        Reg({"10",
                                             "0001",
                                             "01",
                                             "01",
                                             "04",
                                             "122",
                                             "2",
                                             "001",
                                             "1",
                                             S("MANUTENCAO DA ADMINISTRACAO", 200),
                                             S("SERVIDORES", 100),
                                             S("SERVIDORES CAPACITADOS", 100),
                                             S("MANUTENCAO DA ADMINISTRACAO", 60),
                                             "05",
                                             "000000000011,50",
                                             "000000000020,00",
                                             "000000000030,00",
                                             "000000000040,00",
                                             "000000001500,25",
                                             "000000002000,00",
                                             "000000003000,00",
                                             "000000004000,00",
                                             "00",
                                             "000001"}),
                                        Reg({"10",
                                             "0002",
                                             "03",
                                             "01",
                                             "12",
                                             "361",
                                             "1",
                                             "002",
                                             "0",
                                             S("CONSTRUCAO DE ESCOLA", 200),
                                             Brancos(100),
                                             S("ALUNOS MATRICULADOS", 100),
                                             S("CONSTRUCAO DE ESCOLA", 60),
                                             "00",
                                             "000000000100,00",
                                             zero,
                                             zero,
                                             zero,
                                             "000000050000,00",
                                             "000000060000,00",
                                             zero,
                                             zero,
                                             "00",
                                             "000002"}),
                                        Reg({"10",
                                             "0002",
                                             "03",
                                             "01",
                                             "12",
                                             "361",
                                             "2",
                                             "003",
                                             "3",
                                             S("TRANSPORTE ESCOLAR", 200),
                                             Brancos(100),
                                             Brancos(100),
                                             S("TRANSPORTE ESCOLAR", 60),
                                             "00",
                                             zero,
                                             zero,
                                             zero,
                                             zero,
                                             "000000000100,10",
                                             zero,
                                             zero,
                                             zero,
                                             "00",
                                             "000003"}),
                                        Trailer(602, 4),
                                    }));

    EXPECT_EQ(
        Log(*g),
        QStringList({
            "NUM.LPP|A|LPP2026.txt|1|Arquivo LPP2026.txt, linha 1, campo \"lei\": o número \"L12\" tem "
            "caracteres que não são dígitos; foram gravados apenas os dígitos \"12\".",
            "L.0012|E|LPP2026.txt|3|O Tipo de Publicação da Lei de Alteração do PPA não foi informado",
            "L.0014|E|LPP2026.txt|3|A Data de Publicação da Lei de Alteração do PPA não foi informada",
            "L.0015|E|LPP2026.txt|3|O número da Lei de Alteração do PPA deve possuir apenas 4 digitos",
            "TAM.LPP|E|LPP2026.txt|3|Arquivo LPP2026.txt, linha 3, campo \"lei\" (posição 3) (tipo N, "
            "tamanho "
            "6): o valor \"1234525\" não cabe no campo e foi gravado como \"123452\".",
            "L.0016|E|PRO2026.txt|2|O campo \"Objetivo\" do Programa 0002 não pode ser vazio",
            "L.0040|E|PRO2026.txt|2|O campo \"Indicador\" do Programa 0002 não pode ser vazio",
            // AMP checks run before any record: line 1.
            "L.0017|E|AMP2026.txt|1|O campo \"Esfera\" da Ação 1002 do Programa 0002 não pode ser vazio",
            "L.0041|E|AMP2026.txt|1|O campo \"Unidade de Medida do Indicador da Ação (Produto)\" do Programa "
            "0002 nº Proj.Ativ. 1002 não pode ser vazio",
            "L.0042|E|AMP2026.txt|1|O campo \"Público Alvo\" do Programa 0002 não pode ser vazio",
            "L.0019|E|AMP2026.txt|1|O campo \"Indicador da Ação (Produto)\" do Programa 0002 nº Proj.Ativ. "
            "2003 não pode ser vazio",
            "L.0041|E|AMP2026.txt|1|O campo \"Unidade de Medida do Indicador da Ação (Produto)\" do Programa "
            "0002 nº Proj.Ativ. 2003 não pode ser vazio",
            "L.0042|E|AMP2026.txt|1|O campo \"Público Alvo\" do Programa 0002 não pode ser vazio",
        }));
}

// A program registered in two plan programs: each action's amounts count once in its PRO record (not
// once per plan program), and the indicator is the greatest of the plan programs' first indicators.
TEST_F(LoaArquivosTest, AProgramOfTwoPlanProgramsCountsEachActionOnce) {
    Exec("INSERT INTO PLA_PPAPROG (DB, PK_PLA_PPAPROG, FK_TABPROGRAMA) VALUES (1, 22, 10)");
    Exec("INSERT INTO PLA_PPAINDICADOR (DB, PK_PLA_PPAINDICADOR, FK_PLA_PPAPROG, FK_PLA_PPACADINDICADOR) "
         "VALUES (1, 3, 22, 31)");
    auto g = Novo2026();
    ASSERT_TRUE(GeraLoa(*g, {"PRO"}));
    // actions 60 and 61: 1000 + 500.25, 2000, 3000, 4000; "TAXA DE GESTAO" (plan program 22's first
    // indicator) is greater than "SERVIDORES CAPACITADOS" (plan program 20's)
    const QStringList l = QString::fromLatin1(Saida("PRO2026.txt")).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(l.size(), 3) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[0], Reg({"10", "0001", "1", S("GESTAO ADMINISTRATIVA", 50), QString(295, u'A') + "BCDEF",
                         "000000001500,25", "000000002000,00", "000000003000,00", "000000004000,00",
                         S("TAXA DE GESTAO", 50), Brancos(133), "000001"}));
}

// A program's objective of blanks only is an empty objective: it is reported (L.0016) and written as
// blanks; an objective with a character besides its blanks is not reported.
TEST_F(LoaArquivosTest, AnObjectiveOfBlanksOnlyIsReportedAsEmpty) {
    const struct {
        const char *objetivo;
        bool reportado;
    } casos[] = {{"   ", true}, {" X ", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.objetivo);
        Exec(QStringLiteral("UPDATE TABPROGRAMA SET OBJETIVO = '%1' WHERE PK_TABPROGRAMA = 10")
                 .arg(QLatin1String(c.objetivo)));
        auto g = Novo2026();
        ASSERT_TRUE(GeraLoa(*g, {"PRO"}));
        EXPECT_EQ(Log(*g).contains(QStringLiteral(
                      "L.0016|E|PRO2026.txt|1|O campo \"Objetivo\" do Programa 0001 não pode ser vazio")),
                  c.reportado)
            << Log(*g).join(u'\n').toStdString();
    }
}

// Likewise a program indicator of blanks only is an empty indicator (L.0040).
TEST_F(LoaArquivosTest, AnIndicatorOfBlanksOnlyIsReportedAsEmpty) {
    Exec("UPDATE PLA_PPACADINDICADOR SET DESCRICAO = '   ' WHERE PK_PLA_PPACADINDICADOR = 30");
    auto g = Novo2026();
    ASSERT_TRUE(GeraLoa(*g, {"PRO"}));
    EXPECT_TRUE(Log(*g).contains(
        QStringLiteral("L.0040|E|PRO2026.txt|1|O campo \"Indicador\" do Programa 0001 não pode ser vazio")))
        << Log(*g).join(u'\n').toStdString();
}

// The plan law's checks of an empty value look at the text as stored, nothing trimmed: a law number
// and a place of publication of blanks are not reported as missing; the number is written as zeros.
TEST_F(LoaArquivosTest, ThePlanLawsBlankNumberAndPlaceAreNotReportedAsMissing) {
    Exec("UPDATE AUTORCAM SET LEI = '  ', VEICPUBL = ' ' WHERE PK_AUTORCAM = 70");
    auto g = Novo2026();
    ASSERT_TRUE(GeraLoa(*g, {"LPP"}));
    EXPECT_TRUE(Log(*g).filter(QStringLiteral("L.0004|")).isEmpty()) << Log(*g).join(u'\n').toStdString();
    EXPECT_TRUE(Log(*g).filter(QStringLiteral("L.0007|")).isEmpty()) << Log(*g).join(u'\n').toStdString();
    const QStringList l = QString::fromLatin1(Saida("LPP2026.txt")).split(QStringLiteral("\r\n"));
    ASSERT_GE(l.size(), 2);
    EXPECT_EQ(l[0].left(16), QLatin1String("1000002530062025"));
}

// The goals of the rows of one action are added one row at a time, each partial sum rounded to the
// cent (halves away from zero): 0.005 twice is 0.01 and then 0.02 (not 0.01), 0.0049 twice stays 0.00,
// 1.2345 alone is 1.23.
TEST_F(LoaArquivosTest, TheGoalsOfAnActionsRowsAreAddedRoundingEachPartialSum) {
    Exec("UPDATE PLA_PPAACOES SET META2_FINAL = 0.005, META3_FINAL = 0.0049, META4_FINAL = 1.2345 "
         "WHERE PK_PLA_PPAACOES = 60");
    Exec("UPDATE PLA_PPAACOES SET META2_FINAL = 0.005, META3_FINAL = 0.0049, META4_FINAL = 0 "
         "WHERE PK_PLA_PPAACOES = 61");
    auto g = Novo2026();
    ASSERT_TRUE(GeraLoa(*g, {"AMP"}));
    const QStringList l = QString::fromLatin1(Saida("AMP2026.txt")).split(QStringLiteral("\r\n"));
    ASSERT_GE(l.size(), 2);
    // actions 60 and 61 (program 0001): one record; the goals follow the 482 characters of its
    // key, sphere, texts and unit of measure
    EXPECT_EQ(l[0].left(19), Reg({"10", "0001", "01", "01", "04", "122", "2", "001"}));
    EXPECT_EQ(l[0].mid(482, 60), QLatin1String("000000000011,50") + "000000000000,02" + "000000000000,00" +
                                     "000000000001,23");
}

// PRO lists the programs of the plan: a program whose actions are in the list but which has no plan
// program of its own is not written.
TEST_F(LoaArquivosTest, ProLeavesOutAProgramWithoutAPlanProgram) {
    Exec("DELETE FROM PLA_PPAPROG WHERE PK_PLA_PPAPROG = 21");
    auto g = Novo2026();
    ASSERT_TRUE(GeraLoa(*g, {"PRO"}));
    const QStringList l = QString::fromLatin1(Saida("PRO2026.txt")).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(l.size(), 2) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[0].left(6), QLatin1String("100001"));
    EXPECT_EQ(l[1], Trailer(598, 2));
}

TEST_F(LoaArquivosTest, GuidelinesAndBudgetLawsCarryTargetsScheduleAndPercentages) {
    auto g = Novo2026();
    ASSERT_TRUE(GeraLoa(*g, {"LDO", "LOC"}));

    // LDO "20": revenue, expense, primary (missing: 0), nominal (negative), debt targets V15;
    // "21": 200000,00 / 6 = 33333,33 five times, the sixth 200000,00 - 166666,65 = 33333,35.
    EXPECT_EQ(Saida("LDO2026.txt"),
              Arquivo({
                  Reg({"10", "001525", "15082025", Brancos(296), "000001"}),
                  Reg({"11", "02", S("DO", 300), "20082025", "000002"}),
                  Reg({"20", "000000200000,00", "000000095000,50", "000000000000,00", "-00000001500,75",
                       "000000000000,01", Brancos(235), "000003"}),
                  Reg({"21", "000000033333,33", "000000033333,33", "000000033333,33", "000000033333,33",
                       "000000033333,33", "000000033333,35", Brancos(220), "000004"}),
                  Trailer(310, 5),
              }));
    // LOC "10": law 12 of 2026, date, percentages V6 (10 -> 010,00; missing -> 000,00; 5.5 -> 005,50).
    EXPECT_EQ(Saida("LOC2026.txt"),
              Arquivo({
                  Reg({"10", "001226", "02012026", "010,00", "000,00", "005,50", Brancos(278), "000001"}),
                  Reg({"11", "01", S("DIARIO OFICIAL DO MUNICIPIO", 300), "22122025", "000002"}),
                  Trailer(310, 3),
              }));
    EXPECT_EQ(
        Log(*g),
        QStringList({
            "L.0029|A|LDO2026.txt|4|Valor do Resultado Primário não foi informado para o Exercício Atual",
            "L.0034|A|LOC2026.txt|1|Percentual para autorização de Operações de Crédito por Antecipação de "
            "Receita não informado",
        }));
    // Warnings only: the run ends with the success message.
    EXPECT_EQ(g->GetQuantidadeErros(), 0);
}

// The amending law is the one with the latest law date among those in force on the first day of the
// exercise, that day included. Its number carries the two digits of its law date's year, whatever year
// it came into force. Otherwise the fixture's latest in force (law 12345 of 10/10/2025) stays.
TEST_F(LoaArquivosTest, TheAmendingLawIsTheLatestInForceOnTheFirstDayOfTheExercise) {
    const QString anterior = Reg({"20", "123452", "10102025", Brancos(296), "000003"});
    const struct {
        const char *nome, *vigencia;
        QString registro20, registro21;
    } casos[] = {
        {"in force on 1 January", "'2026-01-01'", Reg({"20", "002125", "31122025", Brancos(296), "000003"}),
         Reg({"21", "01", S("DO", 300), "30122025", "000004"})},
        {"in force from 2 January", "'2026-01-02'", anterior,
         Reg({"21", "00", S("DM", 300), "00000000", "000004"})},
        {"no date in force", "NULL", anterior, Reg({"21", "00", S("DM", 300), "00000000", "000004"})},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        Exec("DELETE FROM AUTORCAM WHERE PK_AUTORCAM = 74");
        Exec(
            QStringLiteral("INSERT INTO AUTORCAM (DB, PK_AUTORCAM, TIPOLEI, LEI, DTLEI, TIPOPUB, VEICPUBL, "
                           "DTPUB, DTVIG) VALUES (1, 74, 'ALT', '21', '2025-12-31', '1', 'DO', '2025-12-30', "
                           "%1)")
                .arg(QLatin1String(c.vigencia)));
        auto g = Novo2026();
        ASSERT_TRUE(GeraLoa(*g, {"LPP"}));
        const QStringList l = QString::fromLatin1(Saida("LPP2026.txt")).split(QStringLiteral("\r\n"));
        ASSERT_EQ(l.size(), 6);
        EXPECT_EQ(l[2], c.registro20);
        EXPECT_EQ(l[3], c.registro21);
    }
}

// The fiscal targets and the schedule are those of the guidelines law that carries targets and is in
// force: a law of the previous exercise that carried its own targets but is no longer in force, or a
// law in force without targets, gives none of its values.
TEST_F(LoaArquivosTest, TheTargetsAreThoseOfTheGuidelinesLawInForceThatCarriesThem) {
    const struct {
        int pk;
        const char *lei, *dtLei, *metas, *vigente;
    } outras[] = {{81, "9", "2024-08-15", "S", "N"}, {82, "16", "2025-09-01", "N", "S"}};
    for (const auto &l : outras) {
        Exec(QStringLiteral("INSERT INTO AUTORCAM (DB, PK_AUTORCAM, TIPOLEI, LEI, DTLEI, TIPOPUB, VEICPUBL, "
                            "DTPUB, LEIMETALDO, LEIVIGMETALDO) VALUES (1, %1, 'LDO', '%2', '%3', '2', 'DO', "
                            "'%3', '%4', '%5')")
                 .arg(l.pk)
                 .arg(QLatin1String(l.lei), QLatin1String(l.dtLei), QLatin1String(l.metas),
                      QLatin1String(l.vigente)));
        for (const char *m : {"1, 600.00", "8, 700.00", "19, 800.00", "25, 900.00", "24, 1000.00"})
            Exec(QStringLiteral("INSERT INTO LDO_META (DB, FK_AUTORCAM, COD, VCRRA) VALUES (1, %1, %2)")
                     .arg(l.pk)
                     .arg(QLatin1String(m)));
    }
    auto g = Novo2026();
    ASSERT_TRUE(GeraLoa(*g, {"LDO"}));
    const QStringList l = QString::fromLatin1(Saida("LDO2026.txt")).split(QStringLiteral("\r\n"));
    ASSERT_GE(l.size(), 4);
    // law 80's targets (the primary result missing there: 0) and its revenue target 200000,00 in six
    EXPECT_EQ(l[2], Reg({"20", "000000200000,00", "000000095000,50", "000000000000,00", "-00000001500,75",
                         "000000000000,01", Brancos(235), "000003"}));
    EXPECT_EQ(l[3], Reg({"21", "000000033333,33", "000000033333,33", "000000033333,33", "000000033333,33",
                         "000000033333,33", "000000033333,35", Brancos(220), "000004"}));
    EXPECT_EQ(Log(*g).filter(QStringLiteral("|LDO2026.txt|")),
              QStringList({"L.0029|A|LDO2026.txt|4|Valor do Resultado Primário não foi informado para o "
                           "Exercício Atual"}));
}

// The plan's programs and actions are those of the plan as it stands on the first day of the exercise:
// an action recorded up to 1 January counts in PRO's sums and in AMP, one recorded on 2 January does not
// (action 2003 of program 0002, 100,10 in the first year).
TEST_F(LoaArquivosTest, ThePlansActionsAreThoseOfTheFirstDayOfTheExercise) {
    const struct {
        const char *lancamento, *ano1;
        bool naAMP;
    } casos[] = {{"2025-12-31", "000000050100,10", true},
                 {"2026-01-01", "000000050100,10", true},
                 {"2026-01-02", "000000050000,00", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.lancamento);
        Exec(QStringLiteral("UPDATE PLA_PPAACOES SET DTLANC = '%1' WHERE PK_PLA_PPAACOES = 63")
                 .arg(QLatin1String(c.lancamento)));
        auto g = Novo2026();
        ASSERT_TRUE(GeraLoa(*g, {"PRO", "AMP"}));
        const QStringList pro = QString::fromLatin1(Saida("PRO2026.txt")).split(QStringLiteral("\r\n"));
        ASSERT_GE(pro.size(), 2);
        EXPECT_EQ(pro[1].left(6), QLatin1String("100002"));
        EXPECT_EQ(pro[1].mid(357, 15), QLatin1String(c.ano1));
        bool acao2003 = false;
        for (const QString &l : QString::fromLatin1(Saida("AMP2026.txt")).split(QStringLiteral("\r\n")))
            acao2003 = acao2003 || l.startsWith(Reg({"10", "0002", "03", "01", "12", "361", "2", "003"}));
        EXPECT_EQ(acao2003, c.naAMP);
    }
}

// The action's sphere is one character: "1" for a stored "10", "2" for "20", else the first character
// of the stored value trimmed; so the investment sphere "30" is "3", with no report of a cut value.
TEST_F(LoaArquivosTest, TheActionsSphereIsItsFirstCharacterAfterTheMapping) {
    const struct {
        const char *esfera, *escrita;
    } casos[] = {{"10", "1"}, {"20", "2"}, {"30", "3"}, {"3", "3"}, {" 2 ", "2"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.esfera);
        Exec(QStringLiteral("UPDATE PLA_PPAACOES SET ESFERA = '%1' WHERE PK_PLA_PPAACOES = 63")
                 .arg(QLatin1String(c.esfera)));
        auto g = Novo2026();
        ASSERT_TRUE(GeraLoa(*g, {"AMP"}));
        const QStringList l = QString::fromLatin1(Saida("AMP2026.txt")).split(QStringLiteral("\r\n"));
        ASSERT_GE(l.size(), 4);
        // action 2003 of program 0002: the third record; the sphere follows the seven key fields
        EXPECT_EQ(l[2].left(19), Reg({"10", "0002", "03", "01", "12", "361", "2", "003"}));
        EXPECT_EQ(l[2].mid(19, 1), QLatin1String(c.escrita));
        EXPECT_EQ(l[2].size(), 610);
        EXPECT_TRUE(Log(*g).filter(QStringLiteral("TAM.")).isEmpty()) << Log(*g).join(u'\n').toStdString();
    }
}

// The bimonthly schedule splits the revenue target into six: each of the first five parts is the
// target divided by six and rounded to the cent, halves away from zero; the sixth takes the rest, so
// the six add up to the target.
TEST_F(LoaArquivosTest, TheScheduleRoundsEachSixthToTheCentAndTheLastTakesTheRest) {
    const struct {
        const char *meta, *parte, *ultima;
    } casos[] = {
        // 100 / 6 = 16.666...: 16,67 five times, 100,00 - 83,35 = 16,65
        {"100.00", "000000000016,67", "000000000016,65"},
        // 1 / 6 = 0.1666...: 0,17 five times, 1,00 - 0,85 = 0,15
        {"1.00", "000000000000,17", "000000000000,15"},
        // 0.15 / 6 = 0.025: a half, away from zero: 0,03 five times, 0,15 - 0,15 = 0,00
        {"0.15", "000000000000,03", "000000000000,00"},
        // -0.15 / 6 = -0.025: away from zero as well: -0,03 five times, the sixth 0,00
        {"-0.15", "-00000000000,03", "000000000000,00"},
        // -100 / 6 = -16.666...: -16,67 five times, -100,00 + 83,35 = -16,65
        {"-100.00", "-00000000016,67", "-00000000016,65"},
        // 200000 / 6 = 33333.333...: 33333,33 five times, 33333,35
        {"200000.00", "000000033333,33", "000000033333,35"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.meta);
        Exec(QStringLiteral("UPDATE LDO_META SET VCRRA = %1 WHERE COD = 1").arg(QLatin1String(c.meta)));
        auto g = Novo2026();
        ASSERT_TRUE(GeraLoa(*g, {"LDO"}));
        const QStringList l = QString::fromLatin1(Saida("LDO2026.txt")).split(QStringLiteral("\r\n"));
        ASSERT_GE(l.size(), 4);
        EXPECT_EQ(l[3], Reg({"21", c.parte, c.parte, c.parte, c.parte, c.parte, c.ultima, Brancos(220),
                             "000004"}));
    }
}

TEST_F(LoaArquivosTest, BudgetFilesSplitRevenueAndExpenseBySource) {
    auto g = Novo2026();
    ASSERT_TRUE(GeraLoa(*g, {"REC", "DSP"}));

    const QString iptu = S("IMPOSTO PREDIAL E TERRITORIAL URBANO", 100);
    // REC "10": entity N2, unit N2, code N9 (digits, first 9), name S100, forecast V15; "11": the
    // same keys, source N3 (group 1 code 500 -> 150; 869 -> 100; group 2 code 1 -> 201), forecast,
    // 97 blanks. The ICMS deduction's sheet has no unit while its source row is in U2: no "11".
    EXPECT_EQ(
        Saida("REC2026.txt"),
        Arquivo({
            Reg({"10", "01", "00", "111250010", iptu, "000000000300,00", "000001"}),
            Reg({"11", "01", "00", "111250010", "201", "000000000300,00", Brancos(97), "000002"}),
            Reg({"10", "01", "02", "111250010", iptu, "000000001250,50", "000003"}),
            Reg({"11", "01", "02", "111250010", "150", "000000001000,00", Brancos(97), "000004"}),
            Reg({"11", "01", "02", "111250010", "100", "000000000250,50", Brancos(97), "000005"}),
            Reg({"10", "01", "02", "911711510", S("DEDUCAO FPM", 100), "-00000000100,00", "000006"}),
            Reg({"11", "01", "02", "911711510", "150", "-00000000100,00", Brancos(97), "000007"}),
            Reg({"10", "01", "00", "917280111", S("Dedução da Cota-Parte do ICMS", 100), "-00000000050,00",
                 "000008"}),
            Reg({"10", "01", "02", "917580111",
                 "Dedução de Receitas de Transferências de Recursos do Fundo de Manutenção e Desenvolvimento "
                 "da Educaç",
                 "-00000000200,00", "000009"}),
            Reg({"11", "01", "02", "917580111", "154", "-00000000200,00", Brancos(97), "000010"}),
            Trailer(128, 11),
        }));

    // DSP "10": program N4, entity N2, unit N2, function N2, subfunction N3, action N4, element N6,
    // dotation V15, 18 blanks; "11": the keys, source N3, dotation, impositive part V15. Program 0002
    // (dotation 0) and the autarchy's zero source are left out. The sources come in the order of their
    // codes, 869 read as 00.
    EXPECT_EQ(Saida("DSP2026.txt"), Arquivo({
                                        Reg({"10", "0001", "01", "02", "04", "122", "2001", "339039",
                                             "000000001700,00", Brancos(18), "000001"}),
                                        Reg({"11", "0001", "01", "02", "04", "122", "2001", "339039", "100",
                                             "000000000200,00", "000000000000,00", "000002"}),
                                        Reg({"11", "0001", "01", "02", "04", "122", "2001", "339039", "150",
                                             "000000001500,00", "000000001000,00", "000003"}),
                                        Reg({"10", "0003", "05", "01", "04", "122", "1001", "449051",
                                             "000000000700,00", Brancos(18), "000004"}),
                                        Reg({"11", "0003", "05", "01", "04", "122", "1001", "449051", "201",
                                             "000000000700,00", "000000000000,00", "000005"}),
                                        Trailer(56, 6),
                                    }));
    // A source code longer than its three digits (group 1 with code 500 or 540) keeps its first three
    // digits and is reported, naming file, line and field.
    auto excesso = [](const char *arq, int linha, int posicao, const char *valor, const char *gravado) {
        return QStringLiteral(
                   "TAM.%1|E|%2|%3|Arquivo %2, linha %3, campo \"fonte\" (posição %4) (tipo N, tamanho 3): "
                   "o valor \"%5\" não cabe no campo e foi gravado como \"%6\".")
            .arg(QLatin1String(arq).left(3), QLatin1String(arq))
            .arg(linha)
            .arg(posicao)
            .arg(QLatin1String(valor), QLatin1String(gravado));
    };
    EXPECT_EQ(Log(*g), QStringList({excesso("REC2026.txt", 4, 16, "1500", "150"),
                                    excesso("REC2026.txt", 7, 16, "1500", "150"),
                                    excesso("REC2026.txt", 10, 16, "1540", "154"),
                                    excesso("DSP2026.txt", 3, 26, "1500", "150")}));
}

// A deduction of the budget module under a code the court's table of names lacks keeps the name stored
// with it.
TEST_F(LoaArquivosTest, ADeductionCodeOutsideTheCourtsTableKeepsItsStoredName) {
    Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR, NOMRE_TCE, MODULO) "
         "VALUES (1, 1, '1.9.9.0.99.1.1', '9517580110', 30.00, 'DEDUCAO PROPRIA', 'O')");
    auto g = Novo2026();
    ASSERT_TRUE(GeraLoa(*g, {"REC"}));
    QStringList deducao;
    for (const QString &l : QString::fromLatin1(Saida("REC2026.txt")).split(QStringLiteral("\r\n")))
        if (l.startsWith(u"10") && l.mid(6, 5) == u"91990")
            deducao << l.mid(15, 100).trimmed() + u'|' + l.mid(115, 15);
    EXPECT_EQ(deducao, QStringList({"DEDUCAO PROPRIA|-00000000030,00"}));
}

// The court's deductions are those of the "95" deduction headings: a deduction of the budget module
// whose reference is another heading (a "9" deduction heading of its own) is no record of REC.
TEST_F(LoaArquivosTest, ACourtDeductionOfAHeadingOutsideThe95HeadingsIsLeftOut) {
    Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR, NOMRE_TCE, MODULO) "
         "VALUES (1, 1, '1.9.9.0.98.1.1', '9171151000', 60.00, 'DEDUCAO DE OUTRA RECEITA', 'O')");
    auto g = Novo2026();
    ASSERT_TRUE(GeraLoa(*g, {"REC"}));
    const QString rec = QString::fromLatin1(Saida("REC2026.txt"));
    ASSERT_FALSE(rec.isEmpty());
    EXPECT_FALSE(rec.contains(QStringLiteral("DEDUCAO DE OUTRA RECEITA"))) << rec.toStdString();
    EXPECT_FALSE(rec.contains(QStringLiteral("-00000000060,00"))) << rec.toStdString();
}

// A deduction code of the court's table is named by the table: its rows of one unit are one record
// whatever names they were stored under (the fixture's 200,00 and another row's 40,00 of sheet 2).
TEST_F(LoaArquivosTest, TheRowsOfACourtDeductionCodeAreOneRecordWhateverTheirStoredNames) {
    Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR, NOMRE_TCE, MODULO) "
         "VALUES (1, 2, '1.7.5.8.01.1.1', '9517580110', 40.00, 'OUTRO NOME', 'O')");
    auto g = Novo2026();
    ASSERT_TRUE(GeraLoa(*g, {"REC"}));
    QStringList deducao;
    for (const QString &l : QString::fromLatin1(Saida("REC2026.txt")).split(QStringLiteral("\r\n")))
        if (l.startsWith(u"10") && l.mid(2, 13) == u"0102917580111")
            deducao << l.mid(115, 15);
    EXPECT_EQ(deducao, QStringList({"-00000000240,00"}));
}

// Code 869 of a source is its group's code 00: an element with both codes under one group gives one
// source record "100", its dotation and impositive part those of both rows.
TEST_F(LoaArquivosTest, ExpenseSourcesOfCodes869And00OfOneGroupAreOneSourceRecord) {
    for (const char *linha :
         {"7, 1, '01', '001', '02', '0005', '04', '122', '2005', '3', '3', '90', '30', 300.00, '1', '00', "
          "'1', '001'",
          "8, 1, '01', '001', '02', '0005', '04', '122', '2005', '3', '3', '90', '30', 50.00, '1', '869', "
          "'1', '000'",
          "9, 1, '01', '001', '02', '0005', '04', '122', '2005', '3', '3', '90', '30', 25.00, '2', '869', "
          "'1', '001'"})
        Exec(QStringLiteral("INSERT INTO DESORC (DB, PK_DESORC, EMPRESA, PODER, ORGAO, UNIDADE, PROGRAMA, "
                            "FUNCAO, SUBFUNCAO, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DOTAC, "
                            "FONGRUPO, FONCODIGO, VINGRUPO, VINCODIGO) VALUES (1, %1)")
                 .arg(QLatin1String(linha)));
    auto g = Novo2026();
    ASSERT_TRUE(GeraLoa(*g, {"DSP"}));
    QStringList programa5;
    for (const QString &l : QString::fromLatin1(Saida("DSP2026.txt")).split(QStringLiteral("\r\n")))
        if (l.mid(2, 4) == u"0005")
            programa5 << l.left(l.size() - 6);
    const QString chave = Reg({"0005", "01", "02", "04", "122", "2005", "339030"});
    // the dotation 300 + 50 + 25; group 1 (codes 00 and 869) 350, of which 300 impositive; group 2 25,
    // all of it impositive
    EXPECT_EQ(programa5, QStringList({Reg({"10", chave, "000000000375,00", Brancos(18)}),
                                      Reg({"11", chave, "100", "000000000350,00", "000000000300,00"}),
                                      Reg({"11", chave, "200", "000000000025,00", "000000000025,00"})}));
}

// The expense budget's rows are those of registered units: a row of a unit the unit register lacks
// (07.007.07) is in neither record of DSP.
TEST_F(LoaArquivosTest, DspLeavesOutTheRowsOfAnUnregisteredUnit) {
    Exec("INSERT INTO DESORC (DB, PK_DESORC, EMPRESA, PODER, ORGAO, UNIDADE, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DOTAC, FONGRUPO, FONCODIGO, VINGRUPO, VINCODIGO) "
         "VALUES (1, 7, 1, '07', '007', '07', '0006', '04', '122', '2006', '3', '3', '90', '30', 400.00, '1', "
         "'500', '1', '000')");
    auto g = Novo2026();
    ASSERT_TRUE(GeraLoa(*g, {"DSP"})) << Log(*g).join(u'\n').toStdString();
    QStringList programas;
    for (const QString &l : QString::fromLatin1(Saida("DSP2026.txt")).split(QStringLiteral("\r\n")))
        if (l.startsWith(u"10"))
            programas << l.mid(2, 8);
    EXPECT_EQ(programas, QStringList({"00010102", "00030501"}));
}

// The expense budget's rows meet their unit by power, organ and unit together: a unit of the same power
// and unit number under another organ (01/002/02) takes no part of U2's rows (01/001/02), whose records
// keep their dotations, and, having no rows of its own, gives no record.
TEST_F(LoaArquivosTest, DspMatchesTheRowsToTheirUnitByPowerOrganAndUnit) {
    Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, CODTCE) "
         "VALUES (1, 6, '01', '002', '02', '0100202', 'DEPARTAMENTO DE OBRAS', 6, '2')");
    auto g = Novo2026();
    ASSERT_TRUE(GeraLoa(*g, {"DSP"}));
    QStringList registros;
    for (const QString &l : QString::fromLatin1(Saida("DSP2026.txt")).split(QStringLiteral("\r\n")))
        if (l.startsWith(u"1"))
            registros << l.left(l.size() - 6);
    const QString chave = Reg({"0001", "01", "02", "04", "122", "2001", "339039"});
    const QString autarquia = Reg({"0003", "05", "01", "04", "122", "1001", "449051"});
    EXPECT_EQ(registros, QStringList({Reg({"10", chave, "000000001700,00", Brancos(18)}),
                                      Reg({"11", chave, "100", "000000000200,00", "000000000000,00"}),
                                      Reg({"11", chave, "150", "000000001500,00", "000000001000,00"}),
                                      Reg({"10", autarquia, "000000000700,00", Brancos(18)}),
                                      Reg({"11", autarquia, "201", "000000000700,00", "000000000000,00"})}));
}

// A source's group and code are texts read as the numbers they hold. One stored with a letter or a
// blank inside is no number: its line is still written (a group that is none reads 0, as a missing one
// does), and so are the others, instead of the whole file stopping with a conversion error.
TEST_F(LoaArquivosTest, ASourceStoredAsNoNumberLeavesTheBudgetFilesWritten) {
    struct TCaso {
        const char *tabela, *chave, *coluna, *valor;
        const char *arquivo, *registro; // the file and its record "11" of that row, up to the source
        const char *fonte;              // the source written (null when not asserted)
        const char *valorRegistro;
    };
    const TCaso casos[] = {
        {"RECORC", "FICHA = 3", "FONGRUPO", "2A", "REC2026.txt", "110100111250010", "001", "000000000300,00"},
        {"RECORC", "FICHA = 3", "FONGRUPO", "2 1", "REC2026.txt", "110100111250010", "001", "000000000300,00"},
        {"RECORC", "FICHA = 3", "FONCODIGO", "1A", "REC2026.txt", "110100111250010", nullptr,
         "000000000300,00"},
        {"DESORC", "PK_DESORC = 5", "FONGRUPO", "2A", "DSP2026.txt", "1100030501041221001449051", "001",
         "000000000700,00"},
        {"DESORC", "PK_DESORC = 5", "FONCODIGO", "X", "DSP2026.txt", "1100030501041221001449051", nullptr,
         "000000000700,00"},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1.%2 = '%3'").arg(QLatin1String(c.tabela), QLatin1String(c.coluna),
                                                         QLatin1String(c.valor))
                         .toStdString());
        const QString antes = conn->ExecSQLScalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                                                      .arg(QLatin1String(c.coluna), QLatin1String(c.tabela),
                                                           QLatin1String(c.chave)))
                                  .toString();
        Exec(QStringLiteral("UPDATE %1 SET %2 = '%3' WHERE %4")
                 .arg(QLatin1String(c.tabela), QLatin1String(c.coluna), QLatin1String(c.valor),
                      QLatin1String(c.chave)));
        auto g = Novo2026();
        EXPECT_TRUE(GeraLoa(*g, {"REC", "DSP"}));
        for (const char *arq : {"REC2026.txt", "DSP2026.txt"})
            EXPECT_FALSE(Saida(arq).isEmpty()) << arq;
        const QString registro = QLatin1String(c.registro);
        QStringList linhas;
        for (const QString &l : QString::fromLatin1(Saida(c.arquivo)).split(QStringLiteral("\r\n")))
            if (l.startsWith(registro))
                linhas << l.mid(registro.size(), 18);
        ASSERT_EQ(linhas.size(), 1) << linhas.join(u',').toStdString();
        if (c.fonte) {
            EXPECT_EQ(linhas[0].left(3), QLatin1String(c.fonte));
        }
        EXPECT_EQ(linhas[0].mid(3), QLatin1String(c.valorRegistro));
        Exec(QStringLiteral("UPDATE %1 SET %2 = '%3' WHERE %4")
                 .arg(QLatin1String(c.tabela), QLatin1String(c.coluna), antes, QLatin1String(c.chave)));
    }
}

// The revenue budget's rows are those of registered entities: a row of an entity the entity register
// lacks (entity 9) is in neither record of REC, while the unit of a row may be missing (its unit 00).
TEST_F(LoaArquivosTest, RecLeavesOutTheRowsOfAnUnregisteredEntity) {
    Exec("INSERT INTO RECORC (DB, FICHA, CODRE, EMPRESA, PODERREC, ORGAOREC, UNIDADEREC, TOTOR, FONGRUPO, "
         "FONCODIGO) VALUES (1, 6, '1112500100', 9, '01', '001', '02', '777.00', '1', '500')");
    Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR, NOMRE_TCE, MODULO) "
         "VALUES (1, 6, '1.7.2.8.01.2.1', '9517580110', 33.00, 'DEDUCAO TCE', 'O')");
    auto g = Novo2026();
    ASSERT_TRUE(GeraLoa(*g, {"REC"})) << Log(*g).join(u'\n').toStdString();
    QStringList registros;
    for (const QString &l : QString::fromLatin1(Saida("REC2026.txt")).split(QStringLiteral("\r\n")))
        if (l.startsWith(u"10"))
            registros << l.mid(2, 13) + u'|' + l.mid(115, 15);
    // the fixture's records "10" alone, none of entity code 00 and none of 777,00 or -33,00
    EXPECT_EQ(registros, QStringList({"0100111250010|000000000300,00", "0102111250010|000000001250,50",
                                      "0102911711510|-00000000100,00", "0100917280111|-00000000050,00",
                                      "0102917580111|-00000000200,00"}));
}

// An entity of an unmapped type takes the type of its first unit in use, the units taken in the order
// of their key (power, organ, unit), which is also the order they were registered in: the autarchy that
// also spends from U2 (01.001.02, type 2) is of U2's type, not of its own seat's (05.005.01, type 7).
// The head of government whose CPF an entity of type 1 reports is one of its own responsible persons:
// a second entity of type 1 without one reports no CPF (not the city hall's head, nor its own manager's)
// and draws the head-of-government form of L.0002.
TEST_F(LoaArquivosTest, AnEntityOfType1ReportsOnlyItsOwnHeadOfGovernment) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 6, 'PREFEITURA DISTRITAL', 6, 1)");
    Exec("INSERT INTO DESORC (DB, PK_DESORC, EMPRESA) VALUES (1, 20, 6)");
    Exec("INSERT INTO RESPONSAVEIS (DB, EMPRESA, CODIGO, NOME, CPF, TIPO_RESP, DATA_INICIO, DATA_FIM) "
         "VALUES (1, 6, 1, 'RESP', '666.666.666-66', '1 - Gestor', '2025-01-01', '2028-12-31')");
    auto g = Novo2026();
    ASSERT_TRUE(GeraLoa(*g, {"ORGAO"}));
    QStringList distrito;
    for (const QString &l : QString::fromLatin1(Saida("ORGAO.TXT")).split(QStringLiteral("\r\n")))
        if (l.startsWith(QLatin1String("1006")))
            distrito << l.left(17);
    EXPECT_EQ(distrito, QStringList{Reg({"10", "06", "00000000000", "01"})});
    const QStringList log = Log(*g).filter(QStringLiteral("Ent.6 - "));
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith(QStringLiteral("L.0002|E|ORGAO.TXT|"))) << log[0].toStdString();
    EXPECT_TRUE(log[0].endsWith(
        QStringLiteral("|CPF do Chefe de Governo não informado/cadastrado  - Ent.6 - PREFEITURA DISTRITAL")))
        << log[0].toStdString();
}

TEST_F(LoaArquivosTest, AnEntityOfAnUnmappedTypeTakesTheTypeOfItsFirstUnitInUseByKey) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) "
         "VALUES (1, 8, 8, 5, 'N', '01', '001', '02')");
    EXPECT_EQ(OrgaoDaAutarquia(), QStringList{Reg({"10", "05", "00000000000", "02"})});
}

// A unit of the power "99" is never the entity's unit in use: an autarchy of an unmapped type whose
// only allocation is on such a unit has no type to take from a unit (zeros).
TEST_F(LoaArquivosTest, AUnitOfThePower99IsNotAnEntitysUnitInUse) {
    Exec("DELETE FROM DESDIS WHERE EMPRESA = 5");
    Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, CODTCE) "
         "VALUES (1, 6, '99', '099', '01', '9909901', 'UNIDADE DE TRANSICAO', 9, '8')");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) "
         "VALUES (1, 8, 8, 5, 'N', '99', '099', '01')");
    EXPECT_EQ(OrgaoDaAutarquia(), QStringList{Reg({"10", "05", "00000000000", "00"})});
}

// Only budget allocations count for the unit in use: an expense or revenue allocation marked extra
// (EXTRA 'S') does not make its unit the one in use, its budget counterpart ('N') does.
TEST_F(LoaArquivosTest, AnExtraAllocationDoesNotPutItsUnitInUse) {
    const struct {
        const char *insercao, *tipo;
    } casos[] = {
        {"INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) "
         "VALUES (1, 8, 8, 5, 'N', '01', '001', '02')",
         "02"},
        {"INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) "
         "VALUES (1, 8, 8, 5, 'S', '01', '001', '02')",
         "00"},
        {"INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, EMPRESA, EXTRA, PODERREC, ORGAOREC, UNIDADEREC) "
         "VALUES (1, 8, 8, 5, 'N', '01', '001', '02')",
         "02"},
        {"INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, EMPRESA, EXTRA, PODERREC, ORGAOREC, UNIDADEREC) "
         "VALUES (1, 8, 8, 5, 'S', '01', '001', '02')",
         "00"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.insercao);
        Exec("DELETE FROM DESDIS WHERE EMPRESA = 5");
        Exec("DELETE FROM RECDIS WHERE EMPRESA = 5");
        Exec(QString::fromLatin1(c.insercao));
        EXPECT_EQ(OrgaoDaAutarquia(), QStringList{Reg({"10", "05", "00000000000", QLatin1String(c.tipo)})});
    }
}

// A commitment whose previous unit code is a unit's CODLO puts that unit in use when its allocation is
// the entity's own and its account begins "3211"; another account, or another entity's allocation, does
// not (the allocations here are extra, so they do not count by themselves). A commitment kept in another
// database under the same sheet number is not of that allocation.
TEST_F(LoaArquivosTest, ACommitmentOfAPreviousUnitPutsItInUseByItsAccountAndEntity) {
    const struct {
        int empresa;
        const char *balco, *tipo;
        int base; // the commitment's database
    } casos[] = {{5, "321100000", "02", 1}, {5, "321200000", "00", 1}, {1, "321100000", "00", 1},
                 {5, "321100000", "00", 2}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.balco) + " entity " + std::to_string(c.empresa) + " database " +
                     std::to_string(c.base));
        Exec("DELETE FROM DESDIS WHERE EMPRESA = 5 OR PK_DESDIS = 9");
        Exec("DELETE FROM DESPES");
        Exec(QStringLiteral("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE, "
                            "BALCO) VALUES (1, 9, 9, %1, 'S', '05', '005', '01', '%2')")
                 .arg(c.empresa)
                 .arg(QLatin1String(c.balco)));
        Exec(QStringLiteral("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, CODLO_ANT) VALUES (%1, 1, 1, 9, "
                            "'0100102')")
                 .arg(c.base));
        EXPECT_EQ(OrgaoDaAutarquia(), QStringList{Reg({"10", "05", "00000000000", QLatin1String(c.tipo)})});
    }
}

// A guidelines law that carries targets but is no longer in force gives none: without a target law in
// force the targets and the schedule are zeros, with the five target warnings and the schedule's error.
TEST_F(LoaArquivosTest, WithoutATargetLawInForceTheTargetsAndTheScheduleAreZeros) {
    Exec("UPDATE AUTORCAM SET LEIVIGMETALDO = 'N' WHERE PK_AUTORCAM = 80");
    auto g = Novo2026();
    ASSERT_TRUE(GeraLoa(*g, {"LDO"}));
    const QStringList l = QString::fromLatin1(Saida("LDO2026.txt")).split(QStringLiteral("\r\n"));
    ASSERT_GE(l.size(), 4);
    const QString zero = QStringLiteral("000000000000,00");
    EXPECT_EQ(l[2], Reg({"20", zero, zero, zero, zero, zero, Brancos(235), "000003"}));
    EXPECT_EQ(l[3], Reg({"21", zero, zero, zero, zero, zero, zero, Brancos(220), "000004"}));
    QStringList codigos;
    for (const QString &r : Log(*g).filter(QStringLiteral("|LDO2026.txt|")))
        codigos << r.section(u'|', 0, 3);
    EXPECT_EQ(codigos, QStringList({"L.0027|A|LDO2026.txt|4", "L.0028|A|LDO2026.txt|4", "L.0029|A|LDO2026.txt|4",
                                    "L.0030|A|LDO2026.txt|4", "L.0031|A|LDO2026.txt|4",
                                    "L.0032|E|LDO2026.txt|4"}));
}

// The expense budget's rows are those of registered entities too: a row of an entity the entity
// register lacks (entity 9, in the registered unit U2) is in neither record of DSP.
TEST_F(LoaArquivosTest, DspLeavesOutTheRowsOfAnUnregisteredEntity) {
    Exec("INSERT INTO DESORC (DB, PK_DESORC, EMPRESA, PODER, ORGAO, UNIDADE, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DOTAC, FONGRUPO, FONCODIGO, VINGRUPO, VINCODIGO) "
         "VALUES (1, 7, 9, '01', '001', '02', '0006', '04', '122', '2006', '3', '3', '90', '30', 400.00, '1', "
         "'500', '1', '000')");
    auto g = Novo2026();
    ASSERT_TRUE(GeraLoa(*g, {"DSP"})) << Log(*g).join(u'\n').toStdString();
    QStringList programas;
    for (const QString &l : QString::fromLatin1(Saida("DSP2026.txt")).split(QStringLiteral("\r\n")))
        if (l.startsWith(u"1"))
            programas << l.left(10);
    EXPECT_EQ(programas, QStringList({"1000010102", "1100010102", "1100010102", "1000030501", "1100030501"}));
}

// A budget parameter of blanks only is not informed: the place of publication stored as spaces draws
// its warning, as a missing one does, and the record carries the blanks.
TEST_F(LoaArquivosTest, LocWarnsOfAPlaceOfPublicationOfBlanksOnly) {
    Exec("UPDATE PARAMORC SET LOCAL_PUBLICACAO = '     '");
    auto g = Novo2026();
    ASSERT_TRUE(GeraLoa(*g, {"LOC"}));
    EXPECT_EQ(Log(*g), QStringList({"L.0034|A|LOC2026.txt|1|Percentual para autorização de Operações de Crédito "
                                    "por Antecipação de Receita não informado",
                                    "L.0037|A|LOC2026.txt|1|Local de Publicação da Lei Orçamentária não "
                                    "informado"}));
    const QStringList l = QString::fromLatin1(Saida("LOC2026.txt")).split(QStringLiteral("\r\n"));
    ASSERT_GE(l.size(), 2);
    EXPECT_EQ(l[1], Reg({"11", "01", Brancos(300), "22122025", "000002"}));
}

} // namespace
