// The planning run on a database without plan, laws or parameters, and the checks of each law.
#include "generation/writers/LoaFixture.h"

#include <QDir>
#include <QRegularExpression>

namespace {

class LoaVazioTest : public LoaTestBase {};

QStringList Codigos(const QStringList &log) {
    QStringList out;
    for (const QString &l : log)
        out << l.section(u'|', 0, 0);
    return out;
}

TEST_F(LoaVazioTest, EveryFileIsWrittenWithZerosAndTheMissingDataIsLogged) {
    // The city hall has a budget row (so ORGAO lists it) but no head of government.
    Exec("INSERT INTO DESORC (DB, PK_DESORC, EMPRESA, PODER, ORGAO, UNIDADE, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, "
         "CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DOTAC, FONGRUPO, FONCODIGO) "
         "VALUES (1, 1, 1, '01', '001', '01', '0001', '04', '122', '2001', '3', '3', '90', '39', 0, '1', "
         "'500')");
    auto g = Novo2026();
    dialogos->QueueAnswer(mrYes);
    ASSERT_TRUE(GeraLoa(*g, {}));

    EXPECT_EQ(Saida("IDE.TXT"),
              Arquivo({Reg({"40", "5208", "2026", "0000", "0000", g->DtGeracao, "000001"})}));
    EXPECT_EQ(Saida("ORGAO.TXT"),
              Arquivo({Reg({"10", "01", "00000000000", "01", "000001"}), Trailer(15, 2)}));
    // The unit of the fixture's expense row has no court type.
    EXPECT_EQ(Saida("UOC2026.txt"),
              Arquivo({Reg({"10", "01", "01", S("GABINETE", 50), "00", "000001"}), Trailer(56, 2)}));
    // No supplier settings: blanks and zeros, the version still written.
    EXPECT_EQ(Saida("ISI2026.txt"),
              Arquivo({Reg({"10", QString(14, u'0'), "2",
                            Brancos(100 + 50 + 20 + 20 + 2 + 8 + 10 + 80 + 11 + 50 + 100 + 50),
                            S(QStringLiteral(ZUVGO_VERSION).remove(u'.'), 10), "000001"}),
                       Trailer(526, 2)}));
    const QStringList leiVazia = {Reg({"10", "000000", "00000000", Brancos(296), "000001"}),
                                  Reg({"11", "00", Brancos(300), "00000000", "000002"})};
    EXPECT_EQ(Saida("LPP2026.txt"), Arquivo(leiVazia + QStringList{Trailer(310, 3)}));
    EXPECT_EQ(Saida("PRO2026.txt"), Arquivo({Trailer(598, 1)}));
    EXPECT_EQ(Saida("AMP2026.txt"), Arquivo({Trailer(602, 1)}));
    const QString zero = "000000000000,00";
    EXPECT_EQ(Saida("LDO2026.txt"),
              Arquivo(leiVazia +
                      QStringList{Reg({"20", zero, zero, zero, zero, zero, Brancos(235), "000003"}),
                                  Reg({"21", zero, zero, zero, zero, zero, zero, Brancos(220), "000004"}),
                                  Trailer(310, 5)}));
    EXPECT_EQ(
        Saida("LOC2026.txt"),
        Arquivo({Reg({"10", "000000", "00000000", "000,00", "000,00", "000,00", Brancos(278), "000001"}),
                 Reg({"11", "00", Brancos(300), "00000000", "000002"}), Trailer(310, 3)}));
    // An element whose dotation sums to 0 is not reported.
    EXPECT_EQ(Saida("REC2026.txt"), Arquivo({Trailer(128, 1)}));
    EXPECT_EQ(Saida("DSP2026.txt"), Arquivo({Trailer(56, 1)}));

    const QStringList log = Log(*g, true);
    EXPECT_EQ(Codigos(log),
              QStringList({"L.0001", "L.0002", "L.0003", "L.0020", "L.0027", "L.0028", "L.0029", "L.0030",
                           "L.0031", "L.0032", "L.0033", "L.0034", "L.0035", "L.0036", "L.0037", "L.0038"}));
    ASSERT_EQ(log.size(), 16);
    EXPECT_EQ(
        log[0],
        "L.0001|E|IDE.TXT|1|Lei do PPA não Cadastrada|Entre no Módulo PPA > Menu PPA > 02 - Lei do PPA e "
        "informe");
    EXPECT_EQ(log[1],
              "L.0002|E|ORGAO.TXT|1|CPF do Chefe de Governo não informado/cadastrado  - Ent.1 - PREFEITURA "
              "MUNICIPAL|TORVIM - Configurações e aba \"Responsáveis\" e informe o CPF do Prefeito!\r\r"
              "Atenção com o mandato e Tipo Responsável:  8 - Chefe de Governo , com os dados do Prefeito");
    EXPECT_EQ(log[2],
              "L.0003|E|LPP2026.txt|1|A Lei do PPA não foi informada|Entre no \"Módulo PPA e clique no menu "
              "PPA > 02 - \"Lei do PPA\" e informe");
    // Targets and schedule carry the line of record "21"; the parameters are warnings of line 1.
    EXPECT_TRUE(
        log[4].startsWith("L.0027|A|LDO2026.txt|4|Valor Corrente da Receita (Receita Total) não foi"));
    EXPECT_TRUE(log[9].startsWith("L.0032|E|LDO2026.txt|4|O cronograma de Arrecadação não foi calculado|"));
    EXPECT_TRUE(
        log[15].startsWith("L.0038|A|LOC2026.txt|1|Data de Publicação da Lei Orçamentária não informado|"));

    // Errors: the run offers to pack anyway; the archive holds the eleven files and the placeholders.
    EXPECT_EQ(dialogos->Last().Text,
              "Arquivos gerados com Erro!!!\r\nDeseja compactar os arquivos mesmo assim?");
    EXPECT_EQ(
        QDir(Pasta()).entryList(QDir::Files, QDir::Name),
        QStringList({"AMP2026.txt", "DSP2026.txt", "IDE.TXT", "ISI2026.txt", "LDO2026.txt", "LDO520826.doc",
                     "LOA520826.doc", "LOC2026.txt", "LPP2026.txt", "ORGAO.TXT", "PPA520826.doc",
                     "PRO2026.txt", "REC2026.txt", "UOC2026.txt", "ZUVGO_LOA_1_00.zip"}));
}

TEST_F(LoaVazioTest, EachLawIsCheckedFieldByField) {
    struct TCaso {
        const char *arquivo, *linha, *de, *ate;
        QStringList esperado;
    };
    // The amendments are read beside a valid plan law; the plan and guidelines laws alone.
    const char *ppaValida = "'PPA', '12', '2025-06-30', '1', 'DO', '2025-07-01', NULL";
    const TCaso casos[] = {
        // Empty texts and missing dates, nothing trimmed.
        {"LPP",
         "'PPA', '', NULL, '', '', NULL, NULL",
         "L.0003",
         "L.0009",
         {"L.0004", "L.0005", "L.0006", "L.0007", "L.0008"}},
        {"LPP",
         "'PPA', '12345', '2025-06-30', '1', 'DO', '2025-07-01', NULL",
         "L.0003",
         "L.0009",
         {"L.0009"}},
        {"LPP",
         "'ALT', '', NULL, '', '', NULL, '2025-01-01'",
         "L.0010",
         "L.0015",
         {"L.0010", "L.0011", "L.0012", "L.0013", "L.0014"}},
        {"LPP",
         "'ALT', '123456', '2025-05-05', '1', 'DO', '2025-05-06', '2025-05-06'",
         "L.0010",
         "L.0015",
         {"L.0015"}},
        {"LDO",
         "'LDO', '', NULL, '', '', NULL, NULL",
         "L.0020",
         "L.0026",
         {"L.0021", "L.0022", "L.0023", "L.0024", "L.0025"}},
        {"LDO",
         "'LDO', '12345', '2025-06-30', '1', 'DO', '2025-07-01', NULL",
         "L.0020",
         "L.0026",
         {"L.0026"}},
    };
    for (const TCaso &c : casos) {
        Exec("DELETE FROM AUTORCAM");
        QStringList linhas{QString::fromLatin1(c.linha)};
        if (linhas[0].startsWith(QLatin1String("'ALT'")))
            linhas.prepend(QString::fromLatin1(ppaValida));
        int pk = 1;
        for (const QString &linha : linhas)
            Exec(QStringLiteral(
                     "INSERT INTO AUTORCAM (DB, PK_AUTORCAM, TIPOLEI, LEI, DTLEI, TIPOPUB, VEICPUBL, "
                     "DTPUB, DTVIG) VALUES (1, %1, %2)")
                     .arg(pk++)
                     .arg(linha));
        auto g = Novo2026();
        ASSERT_TRUE(GeraLoa(*g, {c.arquivo})) << c.linha;
        QStringList achados;
        for (const QString &codigo : Codigos(Log(*g)))
            if (codigo >= QLatin1String(c.de) && codigo <= QLatin1String(c.ate))
                achados << codigo;
        EXPECT_EQ(achados, c.esperado) << c.linha;
    }
}

// The plan, amending and guidelines laws are numbered by the digits of their text, at least four, then
// the law's two year digits; a number holding other characters keeps its digits and is warned about,
// naming file, line and value (blanks around the number are no such characters and are not named; a
// number without any digit is warned about too and written as zeros).
TEST_F(LoaVazioTest, TheLawNumberKeepsItsDigitsAndOtherCharactersAreWarnedAbout) {
    const struct {
        const char *lei, *campo;
        bool aviso;
    } casos[] = {{"12", "001225", false},
                 {"0012", "001225", false},
                 {"L12", "001225", true},
                 {"15/A", "001525", true},
                 {"", "000025", false},
                 {" 12 ", "001225", false},
                 {" L12 ", "001225", true},
                 {"S/N", "000025", true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.lei);
        Exec("DELETE FROM AUTORCAM");
        int pk = 1;
        for (const char *tipo : {"PPA", "ALT", "LDO"})
            Exec(QStringLiteral("INSERT INTO AUTORCAM (DB, PK_AUTORCAM, TIPOLEI, LEI, DTLEI, TIPOPUB, VEICPUBL, "
                                "DTPUB, DTVIG) VALUES (1, %1, '%2', '%3', '2025-06-30', '1', 'DO', '2025-07-01', "
                                "'2025-07-01')")
                     .arg(pk++)
                     .arg(QLatin1String(tipo), QLatin1String(c.lei)));
        auto g = Novo2026();
        ASSERT_TRUE(GeraLoa(*g, {"LPP", "LDO"}));
        const QString resto = QStringLiteral("30062025") + Brancos(296);
        const QStringList lpp = QString::fromLatin1(Saida("LPP2026.txt")).split(QStringLiteral("\r\n"));
        ASSERT_GE(lpp.size(), 4);
        EXPECT_EQ(lpp[0], Reg({"10", c.campo, resto, "000001"}));
        EXPECT_EQ(lpp[2], Reg({"20", c.campo, resto, "000003"}));
        const QStringList ldo = QString::fromLatin1(Saida("LDO2026.txt")).split(QStringLiteral("\r\n"));
        ASSERT_GE(ldo.size(), 1);
        EXPECT_EQ(ldo[0], Reg({"10", c.campo, resto, "000001"}));
        QStringList esperado;
        if (c.aviso)
            for (const auto &[arq, linha] : {std::pair{"LPP", 1}, std::pair{"LPP", 3}, std::pair{"LDO", 1}})
                esperado << QStringLiteral("NUM.%1|A|%2|%3|Arquivo %2, linha %3, campo \"lei\": o número \"%4\" "
                                           "tem caracteres que não são dígitos; foram gravados apenas os dígitos "
                                           "\"%5\".")
                                .arg(QLatin1String(arq), QLatin1String(arq) + QStringLiteral("2026.txt"))
                                .arg(linha)
                                .arg(QString::fromLatin1(c.lei).trimmed(),
                                     QString::fromLatin1(c.lei).remove(QRegularExpression("[^0-9]")));
        EXPECT_EQ(Log(*g).filter("NUM."), esperado);
    }
}

// The budget law of LOC is numbered as the other laws: the digits of its text, then the two digits of
// its date's year; a number holding other characters keeps its digits and is warned about. A number of
// five digits with its year is seven: the field keeps the first six and the cut is reported.
TEST_F(LoaVazioTest, TheBudgetLawNumberKeepsItsDigitsAndOtherCharactersAreWarnedAbout) {
    const struct {
        const char *lei, *campo;
        bool aviso, corte;
    } casos[] = {{"12", "001226", false, false},
                 {"12/A", "001226", true, false},
                 {"LEI 345", "034526", true, false},
                 {"12345", "123452", false, true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.lei);
        Exec("DELETE FROM PARAMORC");
        Exec(QStringLiteral("INSERT INTO PARAMORC (DB, LEI, ANO, DTLEI, PERCE, PERCOPCREDARO, PERCOPCREDINT, "
                            "TIPOPUB_LOA, LOCAL_PUBLICACAO, DTPUBLICACAO) VALUES (1, '%1', '2026', '2026-01-02', "
                            "10, 2, 5.5, '1', 'DIARIO OFICIAL', '2025-12-22')")
                 .arg(QLatin1String(c.lei)));
        auto g = Novo2026();
        ASSERT_TRUE(GeraLoa(*g, {"LOC"}));
        const QStringList loc = QString::fromLatin1(Saida("LOC2026.txt")).split(QStringLiteral("\r\n"));
        ASSERT_GE(loc.size(), 1);
        EXPECT_EQ(loc[0].left(16), QStringLiteral("10") + QLatin1String(c.campo) + QStringLiteral("02012026"));
        QStringList esperado;
        if (c.aviso)
            esperado << QStringLiteral("NUM.LOC|A|LOC2026.txt|1|Arquivo LOC2026.txt, linha 1, campo \"lei\": o "
                                       "número \"%1\" tem caracteres que não são dígitos; foram gravados apenas "
                                       "os dígitos \"%2\".")
                            .arg(QLatin1String(c.lei), QString::fromLatin1(c.lei).remove(QRegularExpression("[^0-9]")));
        if (c.corte)
            esperado << QStringLiteral("TAM.LOC|E|LOC2026.txt|1|Arquivo LOC2026.txt, linha 1, campo \"lei\" (posição 3) "
                                       "(tipo N, tamanho 6): o valor \"%1\" não cabe no campo e foi gravado como "
                                       "\"%2\".")
                            .arg(QLatin1String(c.lei) + QStringLiteral("26"), QLatin1String(c.campo));
        EXPECT_EQ(Log(*g), esperado);
    }
}

// The law documents are named after the stored municipality code: a code holding path separators
// writes nothing outside the chosen folder (here it would climb out through folders of those names);
// the document is told as a file that could not be created.
TEST_F(LoaVazioTest, AMunicipalityCodeWithSeparatorsWritesNothingOutsideTheFolder) {
    QTemporaryDir raiz;
    ASSERT_TRUE(raiz.isValid());
    const QString saida = raiz.path() + QStringLiteral("/saida/");
    for (const char *d : {"PPA", ".PPA", "LDO", ".LDO", "LOA", ".LOA"})
        ASSERT_TRUE(QDir().mkpath(saida + QLatin1String(d)));
    Exec("UPDATE CADCLI SET COD_MUNIC = '/../../'");
    auto g = Novo2026();
    dialogos->QueueAnswer(mrYes);
    try {
        g->Gera_arquivos("LOA", "1", saida, "", false, false, QStringList{QStringLiteral("IDE - ARQUIVO")});
        FAIL() << "the run ended normally";
    } catch (const EZuvError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Não foi possível criar o arquivo \"") + saida +
                                   QStringLiteral("PPA/../../26.doc\": o nome tem uma barra (ou é só de pontos) "
                                                  "e levaria a outra pasta"));
    }
    EXPECT_EQ(QDir(raiz.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("saida")});
    const QStringList falhas = Log(*g).filter(QStringLiteral("Não foi possível criar o arquivo"));
    ASSERT_EQ(falhas.size(), 1) << Log(*g).join(u'\n').toStdString();
    EXPECT_TRUE(falhas[0].startsWith(QStringLiteral("ARQ.PPA|E|PPA/../../26.doc|"))) << falhas[0].toStdString();
}

} // namespace
