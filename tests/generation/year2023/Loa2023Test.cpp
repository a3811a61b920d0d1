// The 2023 planning files where their rules differ from 2024's: AMP without the "00" before its
// sequence, ORGAO with the manager or the entity register's CPF, LPP accepting an amending law in force
// from 1 January as the plan law, the LDO fiscal targets under the 2023 codes, and the source code of
// REC and DSP written without leading zeros in its second part. Expected records are worked out field by
// field from the layouts; the same data also goes through the 2024 generator where that shows the rule.
#include "generation/year2018/DmArqs_2018.h"
#include "generation/year2020/DmArqs_2020.h"
#include "generation/year2021/DmArqs_2021.h"
#include "generation/year2022/DmArqs_2022.h"
#include "generation/year2023/Fixture2023.h"
#include "generation/year2026/DmArqs_2026.h"

namespace {

class Loa2023Test : public Teste2023Base {
protected:
    // "10"/"20" and "11"/"21" records of a law as the layout builds them.
    static QStringList RegistrosLei(const QString &tipo, const QString &leiAno, const QString &dtLei,
                                    const QString &pub, const QString &dtPubl, int seq) {
        return {Reg({tipo + "0", leiAno, dtLei, Brancos(296), N(seq, 6)}),
                Reg({tipo + "1", pub, S(pub == "00" ? "" : "DO", 300), dtPubl, N(seq + 1, 6)})};
    }
};

TEST_F(Loa2023Test, AmpRecordEndsWithTheLastValueThenTheSequence) {
    const QString valores = Reg({"000000000003,00", "000000000000,00", "000000000000,00", "000000000000,00",
                                 "000000001500,50", "000000000000,00", "000000000000,00", "000000000099,99"});
    const QString acao = Reg({"10", "0007", "01", "01", "04", "122", "2", "015", "1", S("MANUTENCAO", 200),
                              S("CIDADAOS", 100), S("SERVICOS", 100), S("MANUTENCAO", 60), "01", valores});
    // No action: the trailer alone, 600 blanks under 2023, 602 under 2024.
    auto vazio = Novo2023();
    ASSERT_TRUE(Loa(*vazio, {"AMP"}));
    EXPECT_EQ(Saida("AMP2023.txt"), QByteArray("99") + QByteArray(600, ' ') + "000001\r\n");
    auto vazio24 = Novo2024();
    ASSERT_TRUE(Loa(*vazio24, {"AMP"}));
    EXPECT_EQ(Saida("AMP2023.txt"), QByteArray("99") + QByteArray(602, ' ') + "000001\r\n");

    Acao();
    auto g = Novo2023();
    ASSERT_TRUE(Loa(*g, {"AMP"}));
    EXPECT_EQ(Saida("AMP2023.txt"), Arquivo({acao + "000001", Trailer(600, 2)}));
    EXPECT_EQ((acao + "000001").size(), 608);
    auto g24 = Novo2024();
    ASSERT_TRUE(Loa(*g24, {"AMP"}));
    EXPECT_EQ(Saida("AMP2023.txt"), Arquivo({acao + "00" + "000001", Trailer(602, 2)}));
}

// The actions are kept by their key with the court codes as whole numbers, so the unit 5 comes before
// the unit 10 (as texts "10" would come first); two rows of one key (here in two spheres) are one record
// whose targets and values add up row by row, each addition rounded to two decimals: 1,005 + 1,005 makes
// 1,01 and then 2,02 (not the 2,01 of the sum rounded once).
TEST_F(Loa2023Test, AmpKeepsTheActionsInTheNumericOrderOfTheirCodesAndRoundsEveryAddition) {
    Acao(); // unit 01001, made court unit 10 below
    Exec("UPDATE TABUNIDADE SET CODAUDESP = 10 WHERE PODER = '01' AND ORGAO = '001' AND UNIDADE = '01'");
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (95, 1, '01', '001', '05', '0100105', 'UNIDADE CINCO', 5)");
    for (const char *esfera : {"'10'", "'20'"})
        Exec(QStringLiteral("INSERT INTO PPA_ACOES (DB, EMPRESA, PODER, ORGAO, UNIDADE, TIPO_LANC, PROGRAMA, "
                            "FUNCAO, SUBFUNCAO, PROJATIV, ESFERA, META1_FINAL, META2_FINAL, META3_FINAL, "
                            "META4_FINAL, ANO1_FINAL, ANO2_FINAL, ANO3_FINAL, ANO4_FINAL) VALUES (1, 1, "
                            "'01', '001', '05', 'NV', '0007', '04', '122', '2015', %1, 1.005, 0, 0, 0, 100, "
                            "0, 0, 0.01)")
                 .arg(QLatin1String(esfera)));
    auto g = Novo2023();
    ASSERT_TRUE(Loa(*g, {"AMP"}));
    const QStringList l = Linhas("AMP2023.txt");
    ASSERT_EQ(l.size(), 3);
    const QString zero = "000000000000,00";
    const QString textos =
        Reg({S("MANUTENCAO", 200), S("CIDADAOS", 100), S("SERVICOS", 100), S("MANUTENCAO", 60), "01"});
    // program, organ, unit, function, subfunction, nature and number; the sphere (19) is the first row's
    EXPECT_EQ(l[0].left(19), "10" "0007" "01" "05" "04" "122" "2" "015");
    EXPECT_EQ(l[0].mid(20), Reg({textos, "000000000002,02", zero, zero, zero, "000000000200,00", zero, zero,
                                 "000000000000,02", "000001"}));
    EXPECT_EQ(l[1], Reg({"10", "0007", "01", "10", "04", "122", "2", "015", "1", textos, "000000000003,00",
                         zero, zero, zero, "000000001500,50", zero, zero, "000000000099,99", "000002"}));
    EXPECT_EQ(l[2], Trailer(600, 3));
}

// The action's texts longer than their fields: the record takes the first 200 characters of the name
// as detailed and the first 60 as short description, the first 100 of the target public and of the
// product; a plain cut, not an oversized value to report.
TEST_F(Loa2023Test, AmpTakesTheFirstCharactersOfTheActionsLongTexts) {
    Acao();
    const QString nome = QString(190, u'N') + QString(20, u'M');
    const QString publico = QString(95, u'P') + QString(10, u'Q');
    const QString produto = QString(99, u'R') + QString(30, u'T');
    Exec(QStringLiteral("UPDATE TABPROJATIV SET NOME = '%1', INDICADOR = '%2'").arg(nome, produto));
    Exec(QStringLiteral("UPDATE TABPROGRAMA SET PUBLICO = '%1'").arg(publico));
    auto g = Novo2023();
    ASSERT_TRUE(Loa(*g, {"AMP"}));
    const QStringList l = Linhas("AMP2023.txt");
    ASSERT_EQ(l.size(), 2);
    // type, program, organ, unit, function, subfunction, nature, number and sphere take 20 characters
    const struct {
        int inicio, tamanho;
        QString esperado;
    } campos[] = {{20, 200, nome.left(200)},
                  {220, 100, publico.left(100)},
                  {320, 100, produto.left(100)},
                  {420, 60, nome.left(60)}};
    for (const auto &c : campos) {
        SCOPED_TRACE(c.inicio);
        EXPECT_EQ(l[0].mid(c.inicio, c.tamanho), c.esperado);
    }
    EXPECT_EQ(l[0].size(), 608);
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join('\n').toStdString();
}

// ISI opens the client record before its file: the query only sizes the screen's bar of the file's

// An action's texts are kept at 255 characters before each is formatted to its field, so the target
// public is the first 255 characters of the register, then cleaned and cut: a list of 20 lines of "ITEM"
// padded with blanks to 23 characters before each line feed keeps 10 whole lines and the 11th "ITEM" of
// its first 255 characters, which clean to 11 words (54 characters), not the 99 of the whole text.
TEST_F(Loa2023Test, AmpCleansTheFirst255CharactersOfTheTargetPublic) {
    Acao();
    const QString linha = QStringLiteral("ITEM") + QString(19, u' ') + u'\n';
    Exec(QStringLiteral("UPDATE TABPROGRAMA SET PUBLICO = '%1'").arg(linha.repeated(20)));
    const QString esperado = QStringList(11, QStringLiteral("ITEM")).join(u' ');
    ASSERT_EQ(esperado.size(), 54);
    for (int ano : {2023, 2024}) {
        SCOPED_TRACE(ano);
        std::unique_ptr<TDmArqsBase> g;
        if (ano == 2023)
            g = Novo2023();
        else
            g = Novo2024();
        ASSERT_TRUE(Loa(*g, {"AMP"}));
        const QStringList l = Linhas("AMP2023.txt");
        ASSERT_EQ(l.size(), 2);
        EXPECT_EQ(l[0].mid(220, 100), S(esperado, 100));
    }
}
// records to the record's one row (no column of it reaches the file).
TEST_F(Loa2023Test, IsiSizesItsRecordBarByTheClientRecordBeforeItsFile) {
    auto g = Novo2023();
    ASSERT_TRUE(Loa(*g, {"IDE", "ISI"}));
    EXPECT_EQ(ChamadasAntesDoArquivo("ISI2023.txt"), QStringList{"DefinirTotalRegistros(1)"});
    EXPECT_EQ(Linhas("ISI2023.txt").size(), 2);
}

TEST_F(Loa2023Test, LppTakesThePlanLawOrAnAmendmentInForceFromTheFirstOfJanuary) {
    const QString solPpa = QStringLiteral("L.0003|E|LPP2023.txt|1|A Lei do PPA não foi informada");
    struct TCaso {
        const char *nome;
        std::function<void()> dados;
        QStringList esperado2023, esperado2024;
        bool semLei2024;
    };
    const QStringList plano = RegistrosLei("1", "001223", "10012023", "01", "11012023", 1);
    const QStringList alteracao1 = RegistrosLei("1", "161122", "20102022", "01", "21102022", 1);
    const QStringList alteracao2 = RegistrosLei("2", "161122", "20102022", "01", "21102022", 3);
    const QStringList vazioLei = RegistrosLei("1", "000000", "00000000", "00", "00000000", 1);
    const TCaso casos[] = {
        // law 12 of 10/01/2023, as enacted: the same in both years
        {"plan law", [this] { Lei("12", "NV", "PPA", QDate(2023, 1, 10), QDate(2023, 1, 11)); },
         plano + QStringList{Trailer(310, 3)}, plano + QStringList{Trailer(310, 3)}, false},
        // no plan law; an amendment in force from 01/01/2023 is the plan law in 2023 (and, by its
        // effect date, the amendment of "20" in both years)
        {"amendment of 1 January",
         [this] { Lei("1611", "AL", "ALT", QDate(2022, 10, 20), QDate(2022, 10, 21), QDate(2023, 1, 1)); },
         alteracao1 + alteracao2 + QStringList{Trailer(310, 5)},
         vazioLei + alteracao2 + QStringList{Trailer(310, 5)}, true},
        // both, the amendment entered first: the plan law is still the one of "10"
        {"both",
         [this] {
             Lei("1611", "AL", "ALT", QDate(2022, 10, 20), QDate(2022, 10, 21), QDate(2023, 1, 1));
             Lei("12", "NV", "PPA", QDate(2023, 1, 10), QDate(2023, 1, 11));
         },
         plano + alteracao2 + QStringList{Trailer(310, 5)}, plano + alteracao2 + QStringList{Trailer(310, 5)},
         false},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.nome);
        Exec("DELETE FROM PPA_CADASTRO");
        c.dados();
        auto g = Novo2023();
        ASSERT_TRUE(Loa(*g, {"LPP"}));
        EXPECT_EQ(Saida("LPP2023.txt"), Arquivo(c.esperado2023));
        EXPECT_TRUE(Log(*g).filter("LPP2023.txt").isEmpty()) << Log(*g).join('\n').toStdString();
        auto g24 = Novo2024();
        ASSERT_TRUE(Loa(*g24, {"LPP"}));
        EXPECT_EQ(Saida("LPP2023.txt"), Arquivo(c.esperado2024));
        EXPECT_EQ(Log(*g24).filter("L.0003"), c.semLei2024 ? QStringList{solPpa} : QStringList{});
    }
}

// The plan law and the guidelines law are numbered by their text read as a whole number, 0 when it is
// not one, written with at least four digits and the law's two year digits.
TEST_F(Loa2023Test, LppAndLdoReadTheLawNumberAsAWholeNumber) {
    const struct {
        const char *lei, *campo;
    } casos[] = {{"12", "001223"}, {"0012", "001223"}, {"15/A", "000023"}, {"1.54", "000023"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.lei);
        Exec("DELETE FROM PPA_CADASTRO");
        Lei(c.lei, "NV", "PPA", QDate(2023, 1, 10), QDate(2023, 1, 11));
        Lei(c.lei, "NV", "LDO", QDate(2023, 1, 10), QDate(2023, 1, 11));
        auto g = Novo2023();
        ASSERT_TRUE(Loa(*g, {"LPP", "LDO"}));
        for (const char *arquivo : {"LPP2023.txt", "LDO2023.txt"}) {
            SCOPED_TRACE(arquivo);
            const QStringList lei = Registros(arquivo, "10");
            ASSERT_EQ(lei.size(), 1);
            EXPECT_EQ(lei[0].mid(2, 14), QLatin1String(c.campo) + "10012023");
        }
        // a text that is no number is no error of its own: no warning about its characters
        EXPECT_TRUE(Log(*g).filter("NUM.").isEmpty()) << Log(*g).join('\n').toStdString();
    }
}

TEST_F(Loa2023Test, OrgaoReportsTheManagerOrTheEntityRegistersOwnCpf) {
    // The city hall with its own CPF and no responsible person; the council with a manager of type 2
    // in office (its own CPF ignored) and one whose mandate ended in 2022; the fund with neither.
    Exec("UPDATE TABEMPRESA SET CPF_AUTORID = '111.111.111-11' WHERE EMPRESA = 1");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO, CPF_AUTORID) VALUES (1, 2, 'CAMARA "
         "MUNICIPAL', 2, 2, '222.222.222-22')");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 3, 'FUNDO DE SAUDE', 3, 5)");
    for (int e : {1, 2, 3})
        Exec(QStringLiteral("INSERT INTO DESORC (DB, PK_DESORC, EMPRESA, FICHA) VALUES (1, %1, %2, %1)")
                 .arg(900 + e)
                 .arg(e));
    Responsavel(7, QStringLiteral("2 - Contador"), "2021-01-01", "2024-12-31", {{"EMPRESA", 2}});
    Responsavel(8, QStringLiteral("1 - Gestor"), "2019-01-01", "2022-12-31", {{"EMPRESA", 2}});
    Responsavel(9, QStringLiteral("8 - Chefe de Governo"), "2019-01-01", "2022-12-31");
    auto g = Novo2023();
    ASSERT_TRUE(Loa(*g, {"ORGAO"}));
    QStringList semSequencia;
    for (const QString &l : Registros("ORGAO.TXT", "10"))
        semSequencia << l.chopped(6);
    semSequencia.sort();
    EXPECT_EQ(semSequencia,
              QStringList({Reg({"10", "01", "11111111111", "01"}), Reg({"10", "02", "00000000007", "02"}),
                           Reg({"10", "03", Zeros(11), "05"})}));
    EXPECT_EQ(Linhas("ORGAO.TXT").last(), Trailer(15, 4));
    const QStringList l0002 = Log(*g, true).filter("L.0002");
    ASSERT_EQ(l0002.size(), 1) << Log(*g, true).join('\n').toStdString();
    EXPECT_TRUE(l0002[0].startsWith("L.0002|E|ORGAO.TXT|"));
    EXPECT_TRUE(l0002[0].endsWith(
        "|CPF do Gestor não informado|Entre no \"Módulo Orçamento > 04 - Cadastros Auxiliares > 04.01 - "
        "Cadastro de Entidades\" e informe"))
        << l0002[0].toStdString();
    EXPECT_EQ(g->CdsLog->FieldByName("descricao").AsString(), QStringLiteral("CPF do Gestor Inválido"));

    // 2024: the city hall reports its head of government (none in office): zeros and its own texts.
    auto g24 = Novo2024();
    ASSERT_TRUE(Loa(*g24, {"ORGAO"}));
    QStringList de2024;
    for (const QString &l : Registros("ORGAO.TXT", "10"))
        de2024 << l.chopped(6);
    EXPECT_TRUE(de2024.contains(Reg({"10", "01", Zeros(11), "01"})));
    EXPECT_EQ(Log(*g24)
                  .filter("CPF do Chefe de Governo não informado/cadastrado  - Ent.1 - PREFEITURA "
                          "MUNICIPAL")
                  .size(),
              1);
}

// Every manager of the entity (a person of kind 1 or 2) whose mandate covers the exercise by its years
// gives its own record: one in office for 2023 alone and one from 2020 to 2026 are two records; one who
// leaves in 2022, one who starts in 2024 and a person of another kind give none. The fund, a FUNDEB of
// the city hall's kind, is type "03".
TEST_F(Loa2023Test, OrgaoWritesARecordForEachManagerInOfficeInTheExercise) {
    Exec("UPDATE TABEMPRESA SET CPF_AUTORID = '111.111.111-11' WHERE EMPRESA = 1");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 4, 'FUNDO MUNICIPAL DO FUNDEB', "
         "4, 1)");
    for (int e : {1, 4})
        Exec(QStringLiteral("INSERT INTO DESORC (DB, PK_DESORC, EMPRESA, FICHA) VALUES (1, %1, %2, %1)")
                 .arg(900 + e)
                 .arg(e));
    Responsavel(21, QStringLiteral("1 - Gestor"), "2023-12-31", "2023-12-31");
    Responsavel(22, QStringLiteral("2 - Ordenador"), "2020-01-01", "2026-12-31");
    Responsavel(23, QStringLiteral("1 - Gestor"), "2019-01-01", "2022-12-31");
    Responsavel(24, QStringLiteral("2 - Ordenador"), "2024-01-01", "2026-12-31");
    Responsavel(25, QStringLiteral("8 - Chefe de Governo"), "2021-01-01", "2024-12-31");
    Responsavel(26, QStringLiteral("1 - Gestor"), "2023-01-01", "2023-06-30", {{"EMPRESA", 4}});
    auto g = Novo2023();
    ASSERT_TRUE(Loa(*g, {"ORGAO"}));
    QStringList semSequencia;
    for (const QString &l : Registros("ORGAO.TXT", "10"))
        semSequencia << l.chopped(6);
    semSequencia.sort();
    EXPECT_EQ(semSequencia, QStringList({Reg({"10", "01", "00000000021", "01"}),
                                         Reg({"10", "01", "00000000022", "01"}),
                                         Reg({"10", "04", "00000000026", "03"})}));
    EXPECT_EQ(Linhas("ORGAO.TXT").last(), Trailer(15, 4));
    EXPECT_TRUE(Log(*g).filter("L.0002").isEmpty()) << Log(*g).join('\n').toStdString();
}

// IDE takes the plan's years from the plan as enacted (module PPA, kind NV) alone: without it, whatever
// amendments or other modules the register holds, the years are zeros and L.0001 is logged; the file is
// the record alone, without trailer.
TEST_F(Loa2023Test, IdeWithoutTheEnactedPlanWritesZeroYearsAndLogsL0001) {
    const QString semLei = Reg({"40", "5208", "2023", "0000", "0000", "15032023", "000001"});
    auto cadastro = [](const char *modulo, const char *tipoLanc, const char *lei) {
        return QStringLiteral("INSERT INTO PPA_CADASTRO (DB, MODULO, TIPO_LANC, LEI, ANOINI, ANOFIM) VALUES (1, "
                              "'%1', '%2', '%3', 2022, 2025)")
            .arg(QLatin1String(modulo), QLatin1String(tipoLanc), QLatin1String(lei));
    };
    const struct {
        const char *nome;
        QStringList sql;
        QString registro;
    } casos[] = {
        {"empty register", {}, semLei},
        {"amendment and guidelines only", {cadastro("PPA", "AL", "7"), cadastro("LDO", "NV", "8")}, semLei},
        {"enacted plan", {cadastro("PPA", "NV", "9")}, Reg({"40", "5208", "2023", "2022", "2025", "15032023", "000001"})},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        for (const QString &sql : c.sql)
            Exec(sql);
        auto g = Novo2023();
        ASSERT_TRUE(Loa(*g, {"IDE"}));
        EXPECT_EQ(Saida("IDE.TXT"), Arquivo({c.registro}));
        EXPECT_EQ(Log(*g).filter(QStringLiteral("L.0001|E|IDE.TXT|1|")).size(), c.registro == semLei ? 1 : 0)
            << Log(*g).join(u'\n').toStdString();
    }
}

// UOC: the units of the budget lines that no plan action uses come first, with their court type as
// stored; then the units of the plan's actions, once though budget lines use them too, with the type of
// their entity (the city hall's "01", not the unit's own "05"). A unit of extra-budget lines alone is
// none.
TEST_F(Loa2023Test, UocListsAUnitOfBudgetAndActionsOnceWithItsEntitysType) {
    Acao();
    Exec("UPDATE TABUNIDADE SET CODTCE = '05' WHERE PK_TABUNIDADE = 1");
    const struct {
        int pk;
        const char *unidade, *codlo, *nome, *codtce, *extra;
    } unidades[] = {{2, "02", "01002", "FAZENDA", "7", "N"}, {3, "03", "01003", "FUNDO EXTRA", "09", "S"}};
    for (const auto &u : unidades) {
        Exec(QStringLiteral("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, "
                            "CODAUDESP, CODTCE) VALUES (%1, 1, '01', '001', '%2', '%3', '%4', %1, '%5')")
                 .arg(u.pk)
                 .arg(QLatin1String(u.unidade), QLatin1String(u.codlo), QLatin1String(u.nome),
                      QLatin1String(u.codtce)));
        Exec(QStringLiteral("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) "
                            "VALUES (%1, 1, %1, 1, '%2', '01', '001', '%3')")
                 .arg(u.pk)
                 .arg(QLatin1String(u.extra), QLatin1String(u.unidade)));
    }
    auto g = Novo2023();
    ASSERT_TRUE(Loa(*g, {"UOC"}));
    EXPECT_EQ(Saida("UOC2023.txt"), Arquivo({Reg({"10", "01", "02", S("FAZENDA", 50), "07", "000001"}),
                                             Reg({"10", "01", "01", S("GABINETE", 50), "01", "000002"}),
                                             Trailer(56, 3)}));
}

TEST_F(Loa2023Test, LdoTargetsComeFromThe2023Codes) {
    // every code of both years, each with its own value
    for (const char *m : {"1, 120000.00", "3, 3.00", "8, 90000.00", "9, 9.00", "14, 14.00", "15, -300.00",
                          "17, 10.00", "18, -500.00"})
        Exec(QStringLiteral("INSERT INTO LDO_META (DB, COD, VCRRA) VALUES (1, %1)").arg(QLatin1String(m)));
    struct TCaso {
        std::function<std::unique_ptr<TDmArqsBase>()> gerador;
        QString metas;
    };
    const TCaso casos[] = {
        {[this] { return std::unique_ptr<TDmArqsBase>(Novo2023()); },
         Reg({"000000120000,00", "000000090000,00", "-00000000300,00", "-00000000500,00",
              "000000000010,00"})},
        {[this] { return std::unique_ptr<TDmArqsBase>(Novo2024()); },
         Reg({"000000120000,00", "000000000003,00", "000000000009,00", "-00000000300,00",
              "000000000014,00"})},
    };
    for (const TCaso &c : casos) {
        auto g = c.gerador();
        ASSERT_TRUE(Loa(*g, {"LDO"}));
        EXPECT_EQ(Registros("LDO2023.txt", "20"), QStringList{Reg({"20", c.metas, Brancos(235), "000003"})});
    }
}

// Without a target of code 18 the nominal result is zero: its field holds zeros and it is reported as a
// warning, on the line of the schedule's record, where the other targets (their 2023 codes all given)
// report nothing; the codes of the other years' targets do not stand in. A schedule that sums to zero
// is written as six zero values and reported as an error on that same line.
TEST_F(Loa2023Test, LdoWithoutTheNominalResultWarnsAndAnEmptyScheduleIsAnError) {
    for (const char *m : {"1, 120000.00", "8, 90000.00", "15, -300.00", "17, 10.00", "3, 3.00", "9, 9.00",
                          "14, 14.00", "19, 19.00"})
        Exec(QStringLiteral("INSERT INTO LDO_META (DB, COD, VCRRA) VALUES (1, %1)").arg(QLatin1String(m)));
    auto g = Novo2023();
    ASSERT_TRUE(Loa(*g, {"LDO"}));
    const QString zero = QStringLiteral("000000000000,00");
    EXPECT_EQ(Registros("LDO2023.txt", "20"),
              QStringList{Reg({"20", "000000120000,00", "000000090000,00", "-00000000300,00", zero,
                               "000000000010,00", Brancos(235), "000003"})});
    EXPECT_EQ(Registros("LDO2023.txt", "21"),
              QStringList{Reg({"21", zero, zero, zero, zero, zero, zero, Brancos(220), "000004"})});
    QStringList metas;
    for (const QString &l : Log(*g))
        if (l.contains(QLatin1String("|LDO2023.txt|")) && !l.startsWith(QLatin1String("L.0003")) &&
            l.section(u'|', 0, 0) >= QLatin1String("L.0027"))
            metas << l;
    EXPECT_EQ(metas, QStringList({"L.0030|A|LDO2023.txt|4|Valor do Resultado Nominal não foi informado para o "
                                  "Exercício Atual",
                                  "L.0032|E|LDO2023.txt|4|O cronograma de Arrecadação não foi calculado"}))
        << Log(*g).join(u'\n').toStdString();
}

TEST_F(Loa2023Test, RecAndDspWriteTheSourceCodeWithoutLeadingZeros) {
    ConfereFontesOrcamento(
        "2023",
        {{"1", "5", "015", "105"},
         {"1", "0005", "015", "105"},
         {"1", "869", "100", "100"},
         {"2", "5", "025", "205"},
         {"1", "12", "112", "112"}},
        [this] { return std::unique_ptr<TDmArqsBase>(Novo2023()); },
        [this] { return std::unique_ptr<TDmArqsBase>(Novo2024()); });
}

} // namespace

namespace {

// LOC: the budget law's number is the law as stored followed by its year's two digits, of which the
// record keeps the digits; the file's only findings are its six parameter warnings, so a law written
// with other characters than digits adds none.
TEST_F(Loa2023Test, LocKeepsTheDigitsOfTheBudgetLawWithoutAWarningOfItsOwn) {
    const struct {
        const char *lei, *numero;
    } casos[] = {{"15", "001522"}, {"15/A", "001522"}, {"L-7", "000722"}, {"", "000022"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.lei);
        Exec("DELETE FROM PARAMORC");
        Insere("PARAMORC",
               {{"DB", 1},
                {"LEI", c.lei},
                {"ANO", "2023"},
                {"DTLEI", QDate(2022, 12, 18)},
                {"TIPOPUB_LOA", "1"},
                {"LOCAL_PUBLICACAO", "DIARIO OFICIAL"},
                {"DTPUBLICACAO", QDate(2022, 12, 19)}},
               {}, {{"PERCE", "20.00"}, {"PERCOPCREDARO", "8.00"}, {"PERCOPCREDINT", "10.50"}});
        auto g = Novo2023();
        ASSERT_TRUE(Loa(*g, {"LOC"}));
        EXPECT_EQ(Linhas("LOC2023.txt").value(0), Reg({"10", QLatin1String(c.numero), "18122022", "020,00",
                                                       "008,00", "010,50", Brancos(278), N(1, 6)}));
        EXPECT_TRUE(Log(*g).filter("LOC2023.txt").isEmpty()) << Log(*g).join('\n').toStdString();
    }
}

} // namespace

namespace {

// REC: a deduction of the court's table is named by the court, so its rows are one heading of the organ
// and unit whatever names they were registered under: one record "10" with the sum of their values,
// followed once by its sources (here only the first row's reference revenue has a sheet of the budget).
TEST_F(Loa2023Test, RecSumsTheRowsOfACourtDeductionRegisteredUnderSeveralNames) {
    Receitas();
    Orcamento("1", "5", 1);
    Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, COD_TCE, VALOR, NOMRE_TCE, MODULO) "
         "VALUES (1, 1, '17180121', '11125001', '91718.01.2.1', 100.00, 'DEDUCAO FPM', 'O')");
    Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, COD_TCE, VALOR, NOMRE_TCE, MODULO) "
         "VALUES (1, 1, '17180121', '1112500100', '91718.01.2.1', 30.00, 'COTA MENSAL DO FPM', 'O')");
    auto g = Novo2023();
    ASSERT_TRUE(Loa(*g, {"REC"}));
    QStringList deducao;
    for (const QString &l : Linhas("REC2023.txt"))
        if (l.mid(6, 9) == u"917180121")
            deducao << l;
    EXPECT_EQ(deducao,
              QStringList({Reg({"10", "01", "01", "917180121",
                                S("Dedução da Cota-Parte do Fundo de Participação dos Municípios - Cota Mensal", 100),
                                "-00000000130,00", "000003"}),
                           Reg({"11", "01", "01", "917180121", "015", "-00000000100,00", Brancos(97),
                                "000004"})}));
}

} // namespace

namespace {

// REC of 2024 (whose queries are those of 2023), 2025 and 2026 alike: the court names its own deduction
// codes, so the rows of one of them are one heading of their organ and unit whatever names they were
// registered under. Two rows of 100,00 and 30,00 of the code 91718.01.2.1 under two names, both by the
// sheet of the revenue 11125001 (unit 01001) and referring to the heading 95175001 (sheet 2, same unit,
// source group 1 code 5): one record "10" of -130,00 with the court's name, followed once by the source
// record of -130,00 ("015" under 2023, "105" from 2024 on).
TEST_F(Loa2023Test, RecSumsACourtDeductionUnderSeveralNamesIntoOneHeadingInEveryYear) {
    Receitas();
    Orcamento("1", "5", 1);
    Insere("RECORC",
           {{"DB", 1},
            {"FICHA", 2},
            {"CODRE", "95175001"},
            {"EMPRESA", 1},
            {"PODERREC", "01"},
            {"ORGAOREC", "001"},
            {"UNIDADEREC", "01"},
            {"FONGRUPO", "1"},
            {"FONCODIGO", "5"}},
           {}, {{"TOTOR", "0.00"}});
    Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, COD_TCE, VALOR, NOMRE_TCE, MODULO) "
         "VALUES (1, 1, '17180121', '95175001', '91718.01.2.1', 100.00, 'DEDUCAO FPM', 'O')");
    Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, COD_TCE, VALOR, NOMRE_TCE, MODULO) "
         "VALUES (1, 1, '1718012101', '95175001', '91718.01.2.1', 30.00, 'COTA MENSAL DO FPM', 'O')");
    const QString nome =
        S("Dedução da Cota-Parte do Fundo de Participação dos Municípios - Cota Mensal", 100);
    struct TCaso {
        const char *ano, *fonte;
        TNovoGeradorLoa novo;
    };
    const TCaso casos[] = {
        {"2023", "015", [this] { return std::unique_ptr<TDmArqsBase>(Novo2023()); }},
        {"2024", "105", [this] { return std::unique_ptr<TDmArqsBase>(Novo2024()); }},
        {"2025", "105", [this] { return std::unique_ptr<TDmArqsBase>(std::make_unique<TDmArqs_2025>(Contexto())); }},
        {"2026", "105", [this] { return std::unique_ptr<TDmArqsBase>(std::make_unique<TDmArqs_2026>(Contexto())); }}};
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.ano);
        auto g = c.novo();
        ASSERT_TRUE(Loa(*g, {"REC"}));
        QStringList deducao;
        for (const QString &l : Linhas("REC2023.txt"))
            if (l.mid(6, 9) == u"917180121")
                deducao << l.chopped(6);
        EXPECT_EQ(deducao, QStringList({Reg({"10", "01", "01", "917180121", nome, "-00000000130,00"}),
                                        Reg({"11", "01", "01", "917180121", QLatin1String(c.fonte),
                                             "-00000000130,00", Brancos(97)})}));
    }
}


// A plan law numbered beyond four digits is reported and its number cut to the field's six digits (law
// 12345 of 2021 gives 1234521, written 123452); of three amending laws in force by 1 January only the one
// of the latest law date is written. An action whose target public is blank is reported twice, once for
// each register that holds it, both on line 1 before any record.
TEST_F(Loa2023Test, LppWritesALongLawCutAndTheLatestAmendmentAndAmpReportsABlankPublicTwice) {
    Exec("DELETE FROM PPA_CADASTRO");
    Lei("12345", "NV", "PPA", QDate(2021, 3, 10), QDate(2021, 3, 11));
    Lei("21", "AL", "ALT", QDate(2022, 5, 1), QDate(2022, 5, 2), QDate(2022, 6, 1));
    Lei("22", "AL", "ALT", QDate(2022, 9, 1), QDate(2022, 9, 2), QDate(2023, 1, 1));
    Lei("23", "AL", "ALT", QDate(2022, 7, 1), QDate(2022, 7, 2), QDate(2022, 8, 1));
    Acao();
    Exec("UPDATE TABPROGRAMA SET PUBLICO = '  '");
    auto g = Novo2023();
    ASSERT_TRUE(Loa(*g, {"LPP", "AMP"}));
    EXPECT_EQ(Saida("LPP2023.txt"),
              Arquivo(RegistrosLei("1", "123452", "10032021", "01", "11032021", 1) +
                      RegistrosLei("2", "002222", "01092022", "01", "02092022", 3) + QStringList{Trailer(310, 5)}));
    EXPECT_EQ(Log(*g).filter("L.0"),
              (QStringList{"L.0009|E|LPP2023.txt|1|O número da lei deve possuir apenas 4 digitos",
                           "L.0018|E|AMP2023.txt|1|O campo \"Público Alvo\" do Programa 0007 não pode ser vazio",
                           "L.0042|E|AMP2023.txt|1|O campo \"Público Alvo\" do Programa 0007 não pode ser vazio"}));
    EXPECT_EQ(Linhas("AMP2023.txt").size(), 2);
}

// The budget figures keep their sign. A revenue heading is the sum of its rows, a reduction row taking
// away (100,00 - 40,00 = 60,00), each source its own sum, and a heading whose forecast is zero is still
// written. The expense: an element of 150,00 and -50,00 under two sources (100,00), and an element whose
// only row is -30,00. In 2026 only the dotations above zero are reported, so the negative source and the
// negative element are left out; 2025 back to 2020 report every element and source whatever its
// dotation, a negative one with its minus sign.
TEST_F(Loa2023Test, BudgetSumsKeepTheirSignAndOnly2026LeavesOutTheDotationsNotAboveZero) {
    Receitas();
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, TIPO, CODRE_ORIGEM) VALUES (1, '11130301', 'IRRF', 'A', "
         "'1113030100')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, TIPO) VALUES (1, '1113030100', 'IMPOSTO DE RENDA', 'A')");
    auto receita = [&](int ficha, const char *codre, const char *codigo, const char *totor) {
        Insere("RECORC",
               {{"DB", 1},
                {"FICHA", ficha},
                {"CODRE", QLatin1String(codre)},
                {"EMPRESA", 1},
                {"PODERREC", "01"},
                {"ORGAOREC", "001"},
                {"UNIDADEREC", "01"},
                {"FONGRUPO", "1"},
                {"FONCODIGO", QLatin1String(codigo)}},
               {}, {{"TOTOR", QLatin1String(totor)}});
    };
    receita(1, "11125001", "5", "100.00");
    receita(2, "11125001", "6", "-40.00");
    receita(3, "11130301", "5", "0.00");
    auto despesa = [&](int ficha, const char *projativ, const char *codigo, const char *dotac) {
        Insere("DESORC",
               {{"DB", 1},
                {"PK_DESORC", ficha},
                {"FICHA", ficha},
                {"EMPRESA", 1},
                {"PODER", "01"},
                {"ORGAO", "001"},
                {"UNIDADE", "01"},
                {"PROGRAMA", "0007"},
                {"FUNCAO", "04"},
                {"SUBFUNCAO", "122"},
                {"PROJATIV", QLatin1String(projativ)},
                {"CATEGORIA", "3"},
                {"GRUPO", "3"},
                {"MODALIDADE", "90"},
                {"ELEMENTO", "30"},
                {"FONGRUPO", "1"},
                {"FONCODIGO", QLatin1String(codigo)}},
               {}, {{"DOTAC", QLatin1String(dotac)}});
    };
    despesa(1, "2015", "5", "150.00");
    despesa(2, "2015", "6", "-50.00");
    despesa(3, "2016", "5", "-30.00");

    const QString zero = "000000000000,00";
    const QString iptu = S("IMPOSTO PREDIAL", 100);
    const QString ir = S("IMPOSTO DE RENDA", 100);
    const QString e2015 = Reg({"0007", "01", "01", "04", "122", "2015", "339030"});
    const QString e2016 = Reg({"0007", "01", "01", "04", "122", "2016", "339030"});
    struct TCaso {
        const char *ano, *f5, *f6;
        TNovoGeradorLoa novo;
        bool soAcimaDeZero;
    };
    const TCaso casos[] = {
        {"2026", "105", "106",
         [this] { return std::unique_ptr<TDmArqsBase>(std::make_unique<TDmArqs_2026>(Contexto())); }, true},
        {"2025", "105", "106",
         [this] { return std::unique_ptr<TDmArqsBase>(std::make_unique<TDmArqs_2025>(Contexto())); }, false},
        {"2024", "105", "106", [this] { return std::unique_ptr<TDmArqsBase>(Novo2024()); }, false},
        {"2023", "015", "016", [this] { return std::unique_ptr<TDmArqsBase>(Novo2023()); }, false},
        {"2022", "105", "106",
         [this] { return std::unique_ptr<TDmArqsBase>(std::make_unique<TDmArqs_2022>(Contexto())); }, false},
        {"2021", "105", "106",
         [this] { return std::unique_ptr<TDmArqsBase>(std::make_unique<TDmArqs_2021>(Contexto())); }, false},
        {"2020", "105", "106",
         [this] { return std::unique_ptr<TDmArqsBase>(std::make_unique<TDmArqs_2020>(Contexto())); }, false}};
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.ano);
        auto g = c.novo();
        ASSERT_TRUE(Loa(*g, {"REC", "DSP"}));
        const QString f5 = QLatin1String(c.f5), f6 = QLatin1String(c.f6);
        EXPECT_EQ(Saida("REC2023.txt"),
                  Arquivo({
                      Reg({"10", "01", "01", "111250010", iptu, "000000000060,00", "000001"}),
                      Reg({"11", "01", "01", "111250010", f5, "000000000100,00", Brancos(97), "000002"}),
                      Reg({"11", "01", "01", "111250010", f6, "-00000000040,00", Brancos(97), "000003"}),
                      Reg({"10", "01", "01", "111303010", ir, zero, "000004"}),
                      Reg({"11", "01", "01", "111303010", f5, zero, Brancos(97), "000005"}),
                      Trailer(128, 6),
                  }));
        EXPECT_EQ(Saida("DSP2023.txt"),
                  Arquivo(c.soAcimaDeZero
                              ? QStringList{Reg({"10", e2015, "000000000100,00", Brancos(18), "000001"}),
                                            Reg({"11", e2015, f5, "000000000150,00", zero, "000002"}),
                                            Trailer(56, 3)}
                              : QStringList{Reg({"10", e2015, "000000000100,00", Brancos(18), "000001"}),
                                            Reg({"11", e2015, f5, "000000000150,00", zero, "000002"}),
                                            Reg({"11", e2015, f6, "-00000000050,00", zero, "000003"}),
                                            Reg({"10", e2016, "-00000000030,00", Brancos(18), "000004"}),
                                            Reg({"11", e2016, f5, "-00000000030,00", zero, "000005"}),
                                            Trailer(56, 6)}));
    }
}

// The plan before 2026 is read as it stands on the first day of the exercise too: an action of the
// plan register recorded up to 1 January counts in PRO, one recorded on 2 January does not, in every
// exercise that reads that register.
TEST_F(Loa2023Test, ThePlansActionsAreThoseOfTheFirstDayOfTheExercise) {
    Acao();
    const QString programa = Reg({"10", "0007", "1", S("GESTAO", 50), S("MODERNIZAR", 300), "000000001500,50",
                                  "000000000000,00", "000000000000,00", "000000000099,99"});
    struct TCaso {
        const char *ano, *arquivo;
        TNovoGeradorLoa novo;
    };
    const TCaso casos[] = {
        {"2025", "PRO2023.txt",
         [this] { return std::unique_ptr<TDmArqsBase>(std::make_unique<TDmArqs_2025>(Contexto())); }},
        {"2023", "PRO2023.txt", [this] { return std::unique_ptr<TDmArqsBase>(Novo2023()); }},
        {"2020", "PRO2023.txt",
         [this] { return std::unique_ptr<TDmArqsBase>(std::make_unique<TDmArqs_2020>(Contexto())); }},
        {"2018", "PRO23.txt",
         [this] { return std::unique_ptr<TDmArqsBase>(std::make_unique<TDMArqs_2018>(Contexto())); }}};
    for (const char *lancamento : {"2023-01-01", "2023-01-02"}) {
        Exec(QStringLiteral("UPDATE PPA_ACOES SET DTLANC = '%1'").arg(QLatin1String(lancamento)));
        const bool conta = QLatin1String(lancamento) == u"2023-01-01";
        for (const TCaso &c : casos) {
            SCOPED_TRACE(std::string(c.ano) + " " + lancamento);
            auto g = c.novo();
            ASSERT_TRUE(Loa(*g, {"PRO"}));
            EXPECT_EQ(Registros(QLatin1String(c.arquivo), "10"),
                      conta ? QStringList{programa + QString(50, u' ') + QString(133, u' ') + "000001"}
                            : QStringList{});
        }
    }
}

// The actions' rows are grouped by the sphere as the record writes it: three rows of action 2015 of the
// spheres 20, 30 and 40 (each written "2") are one record, their figures summed.
TEST_F(Loa2023Test, AmpGroupsTheActionsRowsByTheirMappedSphere) {
    Acao();
    Exec("UPDATE PPA_ACOES SET ESFERA = '20'");
    Exec("UPDATE TABPROGRAMA SET PUBLICO = ' '");
    for (const char *esfera : {"'30'", "'40'"})
        Exec(QStringLiteral("INSERT INTO PPA_ACOES (DB, EMPRESA, PODER, ORGAO, UNIDADE, TIPO_LANC, PROGRAMA, "
                            "FUNCAO, SUBFUNCAO, PROJATIV, ESFERA, META1_FINAL, META2_FINAL, META3_FINAL, "
                            "META4_FINAL, ANO1_FINAL, ANO2_FINAL, ANO3_FINAL, ANO4_FINAL) VALUES (1, 1, "
                            "'01', '001', '01', 'NV', '0007', '04', '122', '2015', %1, 1, 0, 0, 0, 100, 0, 0, "
                            "0)")
                 .arg(QLatin1String(esfera)));
    const QString zero = "000000000000,00";
    const QString registro =
        Reg({"10", "0007", "01", "01", "04", "122", "2", "015", "1", S("MANUTENCAO", 200), S(" ", 100),
             S("SERVICOS", 100), S("MANUTENCAO", 60), "01", "000000000005,00", zero, zero, zero,
             "000000001700,50", zero, zero, "000000000099,99", "000001"});
    auto g = Novo2023();
    ASSERT_TRUE(Loa(*g, {"AMP"}));
    EXPECT_EQ(Saida("AMP2023.txt"), Arquivo({registro, Trailer(600, 2)}));
}

} // namespace
