// The 2024 planning files and the small monthly files whose rules differ from 2025: the LDO fiscal
// targets under their 2024 codes, the chart of accounts sent in any month a manager takes office, and
// DFR reporting a detail group only in the first month in which it moves. Expected records are worked
// out field by field from the layouts; where it shows the difference, the same data is also run
// through the 2025 generator.
#include "generation/year2024/Fixture2024.h"
#include "generation/year2025/DmArqs_2025.h"
#include "generation/writers/DfrFixture.h"

#include <QDir>
#include <QFileInfo>

namespace {

class Loa2024BTest : public Teste2024Base {
protected:
    std::unique_ptr<TDmArqs_2025> Novo2025() {
        TContextoGeracao ctx;
        ctx.Conexao = conn.get();
        ctx.Progresso = &progresso;
        ctx.Hoje = [] { return QDate(2024, 3, 15); };
        return std::make_unique<TDmArqs_2025>(ctx);
    }
    bool GeraLoa(TDmArqs_2026 &g, const QStringList &arquivos) {
        QStringList lista;
        for (const QString &a : arquivos)
            lista << a + QStringLiteral(" - ARQUIVO");
        return g.Gera_arquivos("LOA", "1", Pasta(), "", false, false, lista);
    }
    // The first line of a file that begins with the record type.
    QString Registro(const QString &arquivo, const QString &tipo) const {
        for (const QString &l : Linhas(arquivo))
            if (l.startsWith(tipo))
                return l;
        return QString();
    }
};

TEST_F(Loa2024BTest, LdoTakesTheFiscalTargetsOfTheir2024Codes) {
    // 2024 codes: 1 revenue, 3 expense, 9 primary, 15 nominal, 14 debt; the 2025 codes 8, 19, 25, 24
    // hold other values.
    for (const char *m : {"1, 120000.00", "3, 90000.00", "9, -300.00", "15, -500.00", "14, 10.00",
                          "8, 7.00", "19, 11.00", "25, 12.00", "24, 13.00"})
        Exec(QStringLiteral("INSERT INTO LDO_META (DB, COD, VCRRA) VALUES (1, %1)").arg(QLatin1String(m)));
    auto g = Novo2024();
    ASSERT_TRUE(GeraLoa(*g, {"LDO"}));
    const QString r20 = Registro("LDO2024.txt", "20");
    EXPECT_EQ(r20.chopped(6), Reg({"20", "000000120000,00", "000000090000,00", "-00000000300,00",
                                   "-00000000500,00", "000000000010,00", Brancos(235)}));
    EXPECT_EQ(r20.size(), 318);
    // A target of a 2024 code left out is logged as 2023 and 2025 do (here the primary result).
    Exec("DELETE FROM LDO_META WHERE COD = 9");
    auto sem = Novo2024();
    ASSERT_TRUE(GeraLoa(*sem, {"LDO"}));
    EXPECT_EQ(Registro("LDO2024.txt", "20").mid(32, 15), "000000000000,00");
    EXPECT_TRUE(Log(*sem).filter("L.0029|A|LDO2024.txt").size() == 1) << Log(*sem).join('\n').toStdString();

    // The 2025 generator reads the same table under its own codes.
    auto g25 = Novo2025();
    ASSERT_TRUE(GeraLoa(*g25, {"LDO"}));
    EXPECT_EQ(Registro("LDO2024.txt", "20").chopped(6),
              Reg({"20", "000000120000,00", "000000000007,00", "000000000011,00", "000000000012,00",
                   "000000000013,00", Brancos(235)}));
}

TEST_F(Loa2024BTest, LdoScheduleSumsTheRevenueForecastsMonthsTwoByTwo) {
    // Two revenue codes (a month without value counts as zero) and a code beginning with 9999, left
    // out; the revenue target, which 2025 divides into six, plays no part.
    Exec("INSERT INTO LDO_META (DB, COD, VCRRA) VALUES (1, 1, 120000.00)");
    Exec("INSERT INTO PREREC (DB, CODRE, VJANEIRO, VFEVEREIRO, VMARCO, VABRIL, VJULHO, VDEZEMBRO) "
         "VALUES (1, '1112.50.01', 100.00, 50.50, NULL, 10.00, 0.10, 1.00)");
    Exec("INSERT INTO PREREC (DB, CODRE, VMAIO, VJUNHO, VNOVEMBRO, VDEZEMBRO) "
         "VALUES (1, '1718.01.1.1', 2.00, 3.00, 0.25, 0.00)");
    Exec("INSERT INTO PREREC (DB, CODRE, VJANEIRO, VSETEMBRO) VALUES (1, '9999.00', 500.00, 700.00)");
    auto g = Novo2024();
    ASSERT_TRUE(GeraLoa(*g, {"LDO"}));
    EXPECT_EQ(Registro("LDO2024.txt", "21"),
              Reg({"21", "000000000150,50", "000000000010,00", "000000000005,00", "000000000000,10",
                   "000000000000,00", "000000000001,25", Brancos(220), "000004"}));
    EXPECT_TRUE(Log(*g).filter("L.0032").isEmpty());

    auto g25 = Novo2025();
    ASSERT_TRUE(GeraLoa(*g25, {"LDO"}));
    const QString sexto = "000000020000,00";
    EXPECT_EQ(Registro("LDO2024.txt", "21").chopped(6),
              Reg({"21", sexto, sexto, sexto, sexto, sexto, sexto, Brancos(220)}));
}

TEST_F(Loa2024BTest, LdoScheduleWithoutForecastIsZeroAndLogged) {
    Exec("DELETE FROM PREREC");
    Exec("INSERT INTO LDO_META (DB, COD, VCRRA) VALUES (1, 1, 120000.00)");
    auto g = Novo2024();
    ASSERT_TRUE(GeraLoa(*g, {"LDO"}));
    const QString zero = "000000000000,00";
    EXPECT_EQ(Registro("LDO2024.txt", "21"),
              Reg({"21", zero, zero, zero, zero, zero, zero, Brancos(220), "000004"}));
    EXPECT_EQ(Log(*g).filter("L.0032"),
              QStringList({"L.0032|E|LDO2024.txt|4|O cronograma de Arrecadação não foi calculado"}));
}

// The schedule leaves out the revenue codes beginning with 9999 alone: a deduction code beginning with 9
// (40,00 in January) and one beginning with 999 but not 9999 (5,00 in March) count as any other code.
TEST_F(Loa2024BTest, LdoScheduleLeavesOutOnlyTheCodesBeginningWith9999) {
    Exec("INSERT INTO LDO_META (DB, COD, VCRRA) VALUES (1, 1, 120000.00)");
    Exec("INSERT INTO PREREC (DB, CODRE, VJANEIRO) VALUES (1, '1112.50.01', 100.00)");
    Exec("INSERT INTO PREREC (DB, CODRE, VJANEIRO) VALUES (1, '9171.15.10', 40.00)");
    Exec("INSERT INTO PREREC (DB, CODRE, VMARCO) VALUES (1, '9998.00', 5.00)");
    Exec("INSERT INTO PREREC (DB, CODRE, VJANEIRO, VMARCO) VALUES (1, '9999.01', 500.00, 600.00)");
    auto g = Novo2024();
    ASSERT_TRUE(GeraLoa(*g, {"LDO"}));
    const QString zero = "000000000000,00";
    EXPECT_EQ(Registro("LDO2024.txt", "21"),
              Reg({"21", "000000000140,00", "000000000005,00", zero, zero, zero, zero, Brancos(220), "000004"}));
}

TEST_F(Loa2024BTest, OrgaoTakesTheHeadOfGovernmentOfTheCityHallNeverItsOwnRegisterCpf) {
    // The city hall (TIPO 1) with its own CPF in the entity register and a manager of type 1, but no
    // head of government in office: zeros and the head-of-government texts. A FUNDEB fund of TIPO 1
    // takes the head of government's CPF (none) under type "03", and so the manager texts.
    Exec("UPDATE TABEMPRESA SET TIPO = 1, NOME = 'PREFEITURA MUNICIPAL', CPF_AUTORID = '111.111.111-11' "
         "WHERE EMPRESA = 1");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO, CPF_AUTORID) VALUES (1, 3, 'FUNDO "
         "MUNICIPAL DO FUNDEB', 3, 1, '333.333.333-33')");
    Exec("INSERT INTO DESORC (DB, PK_DESORC, EMPRESA, FICHA) VALUES (1, 901, 1, 901)");
    Exec("INSERT INTO DESORC (DB, PK_DESORC, EMPRESA, FICHA) VALUES (1, 902, 3, 902)");
    Responsavel(1, QStringLiteral("1 - Gestor"), "2021-01-01", "2028-12-31");
    Responsavel(2, QStringLiteral("8 - Chefe de Governo"), "2017-01-01", "2020-12-31",
                {{"CPF", "222.222.222-22"}});
    auto g = Novo2024();
    ASSERT_TRUE(GeraLoa(*g, {"ORGAO"}));
    EXPECT_EQ(Saida("ORGAO.TXT"), Arquivo({
                                      Reg({"10", "01", Zeros(11), "01", "000001"}),
                                      Reg({"10", "03", Zeros(11), "03", "000002"}),
                                      Trailer(15, 3),
                                  }));
    const QString solChefe = QStringLiteral(
        "TORVIM - Configurações e aba \"Responsáveis\" e informe o CPF do Prefeito!\r\rAtenção com o mandato "
        "e Tipo Responsável:  8 - Chefe de Governo , com os dados do Prefeito");
    const QString solGestor =
        QStringLiteral("TORVIM - Configurações e aba \"Responsáveis\" e informe!\r\rAtenção com a vigência do "
                       "cargo");
    EXPECT_EQ(Log(*g, true),
              QStringList({"L.0002|E|ORGAO.TXT|1|CPF do Chefe de Governo não informado/cadastrado  - Ent.1 - "
                           "PREFEITURA MUNICIPAL|" + solChefe,
                           "L.0002|E|ORGAO.TXT|2|CPF do Gestor não informado - Ent.3 - FUNDO MUNICIPAL DO "
                           "FUNDEB|" + solGestor}));
}

TEST_F(Loa2024BTest, OrgaoOfAnotherEntityTakesItsManagerInOfficeNeverItsOwnRegisterCpf) {
    // A chamber (TIPO 2) with its own CPF in the entity register: only a manager (type 1 or 2) whose
    // mandate covers the exercise gives its CPF; a head of government is no one's for it.
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO, CPF_AUTORID) VALUES (1, 4, 'CAMARA "
         "MUNICIPAL', 4, 2, '444.444.444-44')");
    Exec("INSERT INTO DESORC (DB, PK_DESORC, EMPRESA, FICHA) VALUES (1, 904, 4, 904)");
    const QString solGestor =
        QStringLiteral("TORVIM - Configurações e aba \"Responsáveis\" e informe!\r\rAtenção com a vigência do "
                       "cargo");
    const struct {
        const char *nome, *tipo, *inicio, *fim, *cpf;
    } casos[] = {
        {"no one", nullptr, nullptr, nullptr, nullptr},
        {"a manager whose mandate ended the year before", "1 - Gestor", "2020-01-01", "2023-12-31", nullptr},
        {"a head of government in office", "8 - Chefe de Governo", "2021-01-01", "2028-12-31", nullptr},
        {"a manager until January of the exercise", "1 - Gestor", "2021-01-01", "2024-01-31", "00000000005"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        Exec("DELETE FROM RESPONSAVEIS");
        if (c.tipo)
            Responsavel(5, QString::fromUtf8(c.tipo), QLatin1String(c.inicio), QLatin1String(c.fim),
                        {{"EMPRESA", 4}});
        auto g = Novo2024();
        ASSERT_TRUE(GeraLoa(*g, {"ORGAO"}));
        QStringList camara;
        for (const QString &l : Linhas("ORGAO.TXT"))
            if (l.startsWith(QStringLiteral("1004")))
                camara << l;
        ASSERT_EQ(camara.size(), 1);
        const QString seq = camara[0].right(6);
        EXPECT_EQ(camara[0], Reg({"10", "04", c.cpf ? QLatin1String(c.cpf) : Zeros(11), "02", seq}));
        const QStringList log = Log(*g, true).filter(QStringLiteral("Ent.4 "));
        if (c.cpf)
            EXPECT_TRUE(log.isEmpty()) << log.join("\n").toStdString();
        else
            EXPECT_EQ(log, QStringList({"L.0002|E|ORGAO.TXT|" + QString::number(seq.toInt()) +
                                        "|CPF do Gestor não informado - Ent.4 - CAMARA MUNICIPAL|" + solGestor}));
    }
}

// As in 2023, ISI reads the client record before it opens its file: the screen's bar of the file's
// records is sized by that one row.
TEST_F(Loa2024BTest, IsiSizesItsRecordBarByTheClientRecordBeforeItsFile) {
    auto g = Novo2024();
    ASSERT_TRUE(GeraLoa(*g, {"IDE", "ISI"}));
    EXPECT_EQ(ChamadasAntesDoArquivo("ISI2024.txt"), QStringList{"DefinirTotalRegistros(1)"});
    EXPECT_EQ(Linhas("ISI2024.txt").size(), 2);
}

TEST_F(Loa2024BTest, PlanningRunWritesEveryFileUnderThe2024NamesWithTheirWidths) {
    auto g = Novo2024();
    ASSERT_TRUE(g->Gera_arquivos("LOA", "1", Pasta(), "", false, false,
                                 g->ArquivosDisponiveis(QStringLiteral("LOA"))));
    const struct {
        const char *arquivo;
        int largura;
    } arquivos[] = {{"IDE.TXT", 32},       {"ORGAO.TXT", 23},   {"UOC2024.txt", 64},  {"ISI2024.txt", 534},
                    {"LPP2024.txt", 318},  {"PRO2024.txt", 606}, {"AMP2024.txt", 610}, {"LDO2024.txt", 318},
                    {"LOC2024.txt", 318},  {"REC2024.txt", 136}, {"DSP2024.txt", 64}};
    for (const auto &a : arquivos) {
        SCOPED_TRACE(a.arquivo);
        const QStringList l = Linhas(QLatin1String(a.arquivo));
        ASSERT_FALSE(l.isEmpty());
        for (const QString &linha : l)
            EXPECT_EQ(linha.size(), a.largura);
    }
    for (const char *doc : {"LDO520824.doc", "LOA520824.doc", "PPA520824.doc"})
        EXPECT_TRUE(QFile::exists(Pasta() + QLatin1String(doc))) << doc;
    // the plan's placeholder has neither content nor trailer
    EXPECT_EQ(QFileInfo(Pasta() + QStringLiteral("PPA520824.doc")).size(), 0);
}

// ---------------------------------------------------------------- PCT

// DSP: the source of a record "11" is the group as a whole number and the code of at least two digits,
// 869 written "00"; the sources are still grouped by the code itself, so codes 7, 00 and 869 of group 1
// are three records (107, 100, 100), each with its dotation and the part on an impositive link code.
TEST_F(Loa2024BTest, DspKeepsTheSourceCodes00And869ApartWrittenAs00) {
    Exec("INSERT INTO VINCODIGO (DB, PK_VINCODIGO, VINGRUPO, VINCODIGO, FILTROPADRAO) VALUES (1, 990, "
         "'1', '001', 'IMPOSITVER')");
    const struct {
        int pk;
        const char *codigo, *dotac, *vinculo;
    } linhas[] = {{11, "869", "50.00", "001"}, {12, "00", "300.00", "000"}, {13, "7", "20.00", "001"},
                  {14, "869", "5.00", "000"}};
    for (const auto &l : linhas)
        Exec(QStringLiteral("INSERT INTO DESORC (DB, PK_DESORC, EMPRESA, PODER, ORGAO, UNIDADE, PROGRAMA, "
                            "FUNCAO, SUBFUNCAO, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DOTAC, "
                            "FONGRUPO, FONCODIGO, VINGRUPO, VINCODIGO) VALUES (1, %1, 1, '01', '001', '01', "
                            "'0003', '04', '122', '2003', '3', '3', '90', '30', %2, '1', '%3', '1', '%4')")
                 .arg(l.pk)
                 .arg(QLatin1String(l.dotac), QLatin1String(l.codigo), QLatin1String(l.vinculo)));
    auto g = Novo2024();
    ASSERT_TRUE(GeraLoa(*g, {"DSP"}));
    const QString chave = Reg({"0003", "01", "01", "04", "122", "2003", "339030"});
    const QString zero = "000000000000,00";
    EXPECT_EQ(Linhas("DSP2024.txt"),
              QStringList({Reg({"10", chave, "000000000375,00", Brancos(18), "000001"}),
                           Reg({"11", chave, "100", "000000000300,00", zero, "000002"}),
                           Reg({"11", chave, "107", "000000000020,00", "000000000020,00", "000003"}),
                           Reg({"11", chave, "100", "000000000055,00", "000000000050,00", "000004"}),
                           Reg({"99", Brancos(56), "000005"})}));
}

class Pct2024BTest : public Loa2024BTest {
protected:
    // PCT alone, with the journal's data not ignored.
    bool GeraPct(TDmArqs_2026 &g, const char *mes) {
        return g.Gera_arquivos("MENSAL", "1", Pasta(), QString::fromUtf8(mes), false, false,
                               QStringList({"PCT - ARQUIVO DO PLANO DE CONTAS"}));
    }
    void SetUp() override {
        Loa2024BTest::SetUp();
        Exec("UPDATE TABUNIDADE SET CODTCE = '4' WHERE PK_TABUNIDADE = 1");
        Exec("UPDATE DESDIS SET CODLO = '01001' WHERE FICHA = 1");
        Exec("INSERT INTO CONPLA_TCE (DB, BALCO, TITCO, TIPO, D_C, N1) VALUES (1, '100000000', 'ATIVO', 'S', "
             "'D', '100000000')");
    }
};

TEST_F(Pct2024BTest, TheChartGoesInEveryMonthInWhichAnOrderingManagerTookOffice) {
    struct TCaso {
        const char *descricao, *mes, *arquivo;
        std::vector<std::pair<const char *, const char *>> gestores; // kind, first day
        int linhas;
    };
    const char *ordenador = "1 - Gestor/Ordenador Despesa";
    // the chart: "10", seven levels "11" and one account "12", then the trailer
    const TCaso casos[] = {
        {"a manager took office on 15 July", "07 - JULHO", "PCT0724.txt", {{ordenador, "2024-07-15"}}, 10},
        {"no mandate began in January", "01 - JANEIRO", "PCT0124.txt", {{ordenador, "2024-07-15"}}, 1},
        {"two managers began in July: each unit type once", "07 - JULHO", "PCT0724.txt",
         {{ordenador, "2024-07-01"}, {ordenador, "2024-07-20"}}, 10},
        {"a manager of the previous exercise's July", "07 - JULHO", "PCT0724.txt", {{ordenador, "2023-07-15"}},
         1},
        {"a \"2 - Gestor\" does not send it", "07 - JULHO", "PCT0724.txt", {{"2 - Gestor", "2024-07-15"}}, 1},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.descricao);
        Exec("DELETE FROM RESPONSAVEIS");
        int codigo = 1;
        for (const auto &[tipo, inicio] : c.gestores)
            Responsavel(codigo++, QString::fromUtf8(tipo), QLatin1String(inicio), "2028-12-31");
        auto g = Novo2024();
        ASSERT_TRUE(GeraPct(*g, c.mes));
        const QStringList l = Linhas(QLatin1String(c.arquivo));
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

TEST_F(Pct2024BTest, OnlyABudgetAllocationFlaggedNAsStoredGivesItsUnitType) {
    // the allocation of the unit marked extra-budgetary, or its flag in small letters: no unit type, so
    // the chart is not sent although a manager took office in the month
    Responsavel(1, QStringLiteral("1 - Gestor/Ordenador Despesa"), "2024-07-15", "2028-12-31");
    for (const char *extra : {"N", "n", "S"}) {
        SCOPED_TRACE(extra);
        Exec(QStringLiteral("UPDATE DESDIS SET EXTRA = '%1'").arg(QLatin1String(extra)));
        auto g = Novo2024();
        ASSERT_TRUE(GeraPct(*g, "07 - JULHO"));
        EXPECT_EQ(Linhas("PCT0724.txt").size(), QLatin1String(extra) == u"N" ? 10 : 1);
    }
}

TEST_F(Pct2024BTest, The2025RuleOfJanuaryOnlyIsGone) {
    Responsavel(1, QStringLiteral("1 - Gestor/Ordenador Despesa"), "2024-07-15", "2028-12-31");
    auto g25 = Novo2025();
    ASSERT_TRUE(GeraPct(*g25, "07 - JULHO"));
    EXPECT_EQ(Saida("PCT0724.txt"), Arquivo({Trailer(177, 1)}));
    auto g = Novo2024();
    ASSERT_TRUE(GeraPct(*g, "07 - JULHO"));
    EXPECT_EQ(Linhas("PCT0724.txt").size(), 10);
}

// ---------------------------------------------------------------- DFR

class Dfr2024BTest : public TDfrFixture<Loa2024BTest> {
protected:
    void SetUp() override {
        Loa2024BTest::SetUp();
        // detail groups 501 (confirmed by the court) and 502 (not confirmed), a code of each
        GrupoDetalhe(1, "501", "CONVENIO ESTADUAL DE TRANSPORTE", "S");
        GrupoDetalhe(2, "502", "CONVENIO DA MERENDA", "N");
        Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA) VALUES (1, 1, '1', 1)");
    }
};

TEST_F(Dfr2024BTest, AGroupIsReportedOnlyInTheFirstMonthItMovesWhateverTheCourtsFlag) {
    // 502 (not confirmed) moved in February and again in March, 501 (confirmed) likewise by commitments:
    // neither is reported in March; 2025 reports 502 again while it is not confirmed.
    MovimentoBancario(1, 2, "502", QDate(2024, 2, 4));
    MovimentoBancario(2, 2, "502", QDate(2024, 3, 4));
    Empenho(1, 1, "501", QDate(2024, 2, 20));
    Empenho(2, 1, "501", QDate(2024, 3, 2));
    auto g = Novo2024();
    ASSERT_TRUE(GeraMensal(*g, {"DFR"}));
    EXPECT_EQ(Saida("DFR0324.txt"), Arquivo({Trailer(205, 1)}));

    auto g25 = Novo2025();
    ASSERT_TRUE(GeraMensal(*g25, {"DFR"}));
    EXPECT_EQ(Saida("DFR0324.txt"), Arquivo({Dfr("502", "CONVENIO DA MERENDA", 1), Trailer(205, 2)}));
}

TEST_F(Dfr2024BTest, AGroupFirstMovingInTheMonthIsReportedFromEitherSide) {
    // 502 first used by a commitment in March (no bank movement); 501 first moved by the bank in March,
    // with an amount of zero in February on another entity's account counting as an earlier movement.
    Empenho(1, 2, "502", QDate(2024, 3, 9));
    MovimentoBancario(1, 1, "501", QDate(2024, 3, 3));
    auto g = Novo2024();
    ASSERT_TRUE(GeraMensal(*g, {"DFR"}));
    QStringList l = Linhas("DFR0324.txt");
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[2], Trailer(205, 3));
    l = l.mid(0, 2);
    for (QString &r : l)
        r.chop(6);
    l.sort();
    EXPECT_EQ(l, QStringList({Dfr("501", "CONVENIO ESTADUAL DE TRANSPORTE", 0).chopped(6),
                              Dfr("502", "CONVENIO DA MERENDA", 0).chopped(6)}));

    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA', 2, 2)");
    Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA) VALUES (1, 2, '2', 2)");
    MovimentoBancario(9, 1, "501", QDate(2024, 2, 10), 2); // neither debit nor credit
    auto g2 = Novo2024();
    ASSERT_TRUE(GeraMensal(*g2, {"DFR"}));
    EXPECT_EQ(Saida("DFR0324.txt"), Arquivo({Dfr("502", "CONVENIO DA MERENDA", 1), Trailer(205, 2)}));
}

TEST_F(Dfr2024BTest, EachSideLooksBackOnlyAtItsOwnKindOfMovement) {
    // Group 501 gets a second code (key 11). The bank side looks back at any earlier bank movement of
    // the group's number, whatever its code; the commitment side at earlier commitments of the same
    // code only; neither side looks at the other's history.
    Insere("VINCODIGO", {{"DB", 1}, {"PK_VINCODIGO", 11}, {"FK_VINGRUPO", 1}, {"VINGRUPO", "501"}});
    auto banco = [this](int reg, int codigo, const QDate &data) {
        Insere("DESCON_DETALHE", {{"DB", 1},
                                  {"PK_DESCON_DETALHE", reg},
                                  {"FK_DESCON", 1},
                                  {"VINGRUPO", "501"},
                                  {"FK_VINCODIGO", codigo}});
        Insere("ORDCAI", {{"DB", 1}, {"REG", reg}, {"FK_DESCON_DETALHE", reg}, {"DTLAN", data}});
    };
    auto empenho = [this](int pk, int codigo, const QDate &data) {
        Insere("DESDIS", {{"DB", 1},
                          {"PK_DESDIS", 100 + pk},
                          {"FICHA", 100 + pk},
                          {"EMPRESA", 1},
                          {"VINGRUPO", "501"},
                          {"FK_VINCODIGO", codigo}});
        Insere("DESPES", {{"DB", 1}, {"PK_DESPES", pk}, {"PKEMP", pk}, {"FK_DESDIS", 100 + pk}, {"DATAE", data}});
    };
    const QDate fevereiro(2024, 2, 10), marco(2024, 3, 10);
    struct TCaso {
        const char *nome;
        std::function<void()> dados;
        bool reportado;
    } casos[] = {
        {"bank in February on code 10, bank in March on code 11", [&] { banco(1, 10, fevereiro); banco(2, 11, marco); },
         false},
        {"commitment in February on code 10, commitment in March on code 11",
         [&] { empenho(1, 10, fevereiro); empenho(2, 11, marco); }, true},
        {"commitment in February and again in March on code 10",
         [&] { empenho(1, 10, fevereiro); empenho(2, 10, marco); }, false},
        {"bank in February, first commitment in March, one code",
         [&] { banco(1, 10, fevereiro); empenho(2, 10, marco); }, true},
        {"commitment in February, first bank movement in March, one code",
         [&] { empenho(1, 10, fevereiro); banco(2, 10, marco); }, true},
        // both sides report it: one record
        {"first bank movement and first commitment in March", [&] { banco(1, 10, marco); empenho(2, 11, marco); },
         true},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.nome);
        Exec("DELETE FROM ORDCAI");
        Exec("DELETE FROM DESCON_DETALHE");
        Exec("DELETE FROM DESPES WHERE PK_DESPES IN (1, 2)");
        Exec("DELETE FROM DESDIS WHERE PK_DESDIS IN (101, 102)");
        c.dados();
        auto g = Novo2024();
        ASSERT_TRUE(GeraMensal(*g, {"DFR"}));
        EXPECT_EQ(Saida("DFR0324.txt"),
                  c.reportado ? Arquivo({Dfr("501", "CONVENIO ESTADUAL DE TRANSPORTE", 1), Trailer(205, 2)})
                              : Arquivo({Trailer(205, 1)}));
    }
}

// A binding group is a detail group when its number is 500 or above; a bank detail or an allocation
// whose group is blank or is no number has no detail group: nothing of it is reported and the file is
// written. Group 502 moves first in March by the bank.
TEST_F(Dfr2024BTest, AGroupThatIsBlankOrNoNumberIsNoDetailGroup) {
    const QDate marco(2024, 3, 9);
    auto linha = [this](const char *grupo, const QVariant &codigo, const QDate &data) {
        Insere("DESDIS", {{"DB", 1},
                          {"PK_DESDIS", 150},
                          {"FICHA", 150},
                          {"EMPRESA", 1},
                          {"VINGRUPO", grupo},
                          {"FK_VINCODIGO", codigo}});
        Insere("DESPES", {{"DB", 1}, {"PK_DESPES", 50}, {"PKEMP", 50}, {"FK_DESDIS", 150}, {"DATAE", data}});
    };
    struct TCaso {
        const char *nome;
        std::function<void()> dados;
    } casos[] = {
        {"a bank detail without a group moved in March",
         [&] {
             Insere("DESCON_DETALHE", {{"DB", 1}, {"PK_DESCON_DETALHE", 7}, {"FK_DESCON", 1}, {"VINGRUPO", ""}});
             Insere("ORDCAI", {{"DB", 1}, {"REG", 7}, {"FK_DESCON_DETALHE", 7}, {"DTLAN", marco}});
         }},
        {"an allocation of a blank group committed in March", [&] { linha("", QVariant(), marco); }},
        {"an allocation of group 502's code whose group is a text, committed in March",
         [&] { linha("S/N", 20, marco); }},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.nome);
        Exec("DELETE FROM ORDCAI");
        Exec("DELETE FROM DESCON_DETALHE");
        Exec("DELETE FROM DESPES");
        Exec("DELETE FROM DESDIS");
        MovimentoBancario(1, 2, "502", marco);
        c.dados();
        auto g = Novo2024();
        ASSERT_TRUE(GeraMensal(*g, {"DFR"}));
        EXPECT_EQ(Saida("DFR0324.txt"), Arquivo({Dfr("502", "CONVENIO DA MERENDA", 1), Trailer(205, 2)}));
        EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
    }
}

} // namespace

namespace {

TEST(Perfil2024B, AsksAboutPackingAfterErrorsOnlyWhenPackingWasAsked) {
    EXPECT_TRUE(TDmArqs_2024::Perfil2024().PerguntaCompactarSoComPedido);
    EXPECT_FALSE(TDmArqs_2025::Perfil2025().PerguntaCompactarSoComPedido);
}

// Two rows of one plan action, of the spheres "20" and "30": AMP groups the rows by the sphere as the
// record writes it ("2" for "20", "1" for any other) and they come in that order, so the merged record
// takes the sphere "1" of the first, the row of sphere "30", though "20" comes first as stored.
TEST_F(Loa2024BTest, AmpTakesTheSphereOfTheFirstRowInTheOrderOfTheWrittenSphere) {
    Exec("INSERT INTO TABPROGRAMA (DB, PK_TABPROGRAMA, PROGRAMA, TIPO, NOME, OBJETIVO, PUBLICO) "
         "VALUES (1, 1, '0007', 'P', 'GESTAO', 'MODERNIZAR', 'CIDADAOS')");
    Exec("INSERT INTO TABPROJATIV (DB, PK_TABPROJATIV, PROJATIV, NOME, INDICADOR, CODCADUNIMEDIDA) "
         "VALUES (1, 1, '2015', 'MANUTENCAO', 'SERVICOS', '1')");
    for (const char *esfera : {"20", "30"})
        Exec(QStringLiteral("INSERT INTO PPA_ACOES (DB, EMPRESA, PODER, ORGAO, UNIDADE, TIPO_LANC, PROGRAMA, "
                            "FUNCAO, SUBFUNCAO, PROJATIV, ESFERA, META1_FINAL, META2_FINAL, META3_FINAL, "
                            "META4_FINAL, ANO1_FINAL, ANO2_FINAL, ANO3_FINAL, ANO4_FINAL) VALUES (1, 1, '01', "
                            "'001', '01', 'NV', '0007', '04', '122', '2015', '%1', 3, 0, 0, 0, 1500.50, 0, 0, "
                            "99.99)")
                 .arg(QLatin1String(esfera)));
    auto g = Novo2024();
    ASSERT_TRUE(GeraLoa(*g, {"AMP"}));
    const QStringList l = Linhas("AMP2024.txt");
    ASSERT_EQ(l.size(), 2);
    // program, organ, unit, function, subfunction, nature and number, then the sphere
    EXPECT_EQ(l[0].left(20), "10" "0007" "01" "01" "04" "122" "2" "015" "1");
    EXPECT_EQ(l[1], Trailer(602, 2));
}

// No plan law, only an amending law in force from 1 January of the exercise: the plan law's records take
// no amendment, so "10" has no law (zeros) and L.0003 is logged.
TEST_F(Loa2024BTest, LppTakesNoAmendmentInForceFromTheFirstOfJanuaryForThePlanLaw) {
    Exec("DELETE FROM PPA_CADASTRO");
    Insere("PPA_CADASTRO", {{"DB", 1},
                            {"LEI", "1611"},
                            {"DTLEI", QDate(2023, 10, 20)},
                            {"TIPOPUB", "1"},
                            {"VEICPUBL", "DO"},
                            {"DTPUBL", QDate(2023, 10, 21)},
                            {"TIPO_LANC", "AL"},
                            {"MODULO", "ALT"},
                            {"DTINIALT", QDate(2024, 1, 1)}});
    auto g = Novo2024();
    GeraLoa(*g, {"LPP"});
    EXPECT_EQ(Registro("LPP2024.txt", "10").mid(2, 14), Zeros(14));
    EXPECT_TRUE(Log(*g).contains(QStringLiteral("L.0003|E|LPP2024.txt|1|A Lei do PPA não foi informada")))
        << Log(*g).join("\n").toStdString();
}

} // namespace
