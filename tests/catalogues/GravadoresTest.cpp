// The row writers on a real database, on both back ends: lookups by code, null type, 64-bit
// details, zero-filled link codes, one row per code, refused rows and the list format.
#include "CatalogosFixture.h"
#include "catalogues/GravadoresCatalogo.h"
#include "catalogues/RamosCatalogo.h"
#include "catalogues/RoteiroCatalogo.h"
#include "foundation/db/TransacaoEscopo.h"
#include "platform/Errors.h"

namespace {

// Runs the catalogue writers against a real database, once per back end, and reads the rows back
// with plain SQL. A test typically builds its writer with Gravadores, makes its writes inside a
// transaction scope, commits, and only then counts or reads. Rows the writer refuses come back
// through a callback into m_falhas, so a test can check both what was stored and what was
// reported. The plain RoteiroCatalogoTest cases further down need no fixture, since they only
// parse lists or look up names.
class GravadoresTest : public TCatalogosBackendFixture {
protected:
    // The entity goes in twice: as given, and again with a negative value replaced by 1, so -1
    // gives -1 and 1 while 2 gives 2 and 2. The callback captures the fixture, so the writer must
    // not outlive the test.
    TGravadoresCatalogo Gravadores(int fdb = 1) {
        return TGravadoresCatalogo(*m_admin, fdb, fdb < 0 ? 1 : fdb,
                                   [this](const QString &t, const QString &c, const QString &m) {
                                       m_falhas.append({t, c, m});
                                   });
    }
    // Refusals in the order they were reported; a test that runs several cases has to clear it
    // between them.
    QList<TFalhaCatalogo> m_falhas;
};

TEST_P(GravadoresTest, FonRoFindsByNumericValueAndKeepsCodesBeyond32Bits) {
    TTransacaoEscopo tx(*m_admin);
    TGravadoresCatalogo g = Gravadores();
    g.GravaFonRo("2990000003", QString("FUNDEF-Exerc.Ant."));
    g.GravaFonRo("600", QString("seiscentos"));
    // Leading zeros do not count: 0000600 is the number 600, so this rewrites the row just written
    // instead of adding one. Four writes thus leave two rows.
    g.GravaFonRo("0000600", QString("Recursos 600"));
    g.GravaFonRo("2990000003", QString("FUNDEF"));
    tx.Commit();
    EXPECT_EQ(Contar("FONRO"), 2);
    // 2990000003 is above 2147483647, the largest signed 32-bit value, hence toLongLong and the LL
    // literal.
    EXPECT_EQ(Valor("SELECT FONRO FROM FONRO WHERE DESCRICAO = 'FUNDEF'").toLongLong(), 2990000003LL);
    EXPECT_EQ(Texto("SELECT DESCRICAO FROM FONRO WHERE FONRO = 600"), "Recursos 600");
    EXPECT_TRUE(m_falhas.isEmpty());
}

TEST_P(GravadoresTest, BlankGroupTypeIsNullAndACodeNamedTwiceKeepsTheLastText) {
    TTransacaoEscopo tx(*m_admin);
    TGravadoresCatalogo g = Gravadores();
    g.GravaFonGrupo("500", "  ", QString("primeiro"));
    // Same code as the line before, so the text is replaced. Both calls pass a blank type, once as
    // spaces and once as an empty string.
    g.GravaFonGrupo("500", "", QString("Recursos não vinculados de Impostos"));
    g.GravaFonGrupo("501", "91", QString("Outros"));
    tx.Commit();
    EXPECT_EQ(Contar("FONGRUPO"), 2);
    // isNull tells a database null from a stored empty string, which a comparison of texts could
    // miss.
    EXPECT_TRUE(Valor("SELECT FONTIPO FROM FONGRUPO WHERE FONGRUPO = '500'").isNull());
    EXPECT_EQ(Texto("SELECT FONGRUPODESC FROM FONGRUPO WHERE FONGRUPO = '500'"),
              "Recursos não vinculados de Impostos");
    EXPECT_EQ(Texto("SELECT FONTIPO FROM FONGRUPO WHERE FONGRUPO = '501'"), "91");
}

TEST_P(GravadoresTest, GroupWithoutCodeGetsZeroFilledCodesAndTheGroupName) {
    TTransacaoEscopo tx(*m_admin);
    TGravadoresCatalogo g = Gravadores();
    // With no link code, group 1 is stored as 001 with the default code 000, and the group name
    // fills both the code's name and its detail.
    g.GravaVinGrupoCodigo("1", QString("Recursos Ordinários"), std::nullopt, "", std::nullopt);
    g.GravaVinGrupoCodigo("12", QString("Grupo 12"), QString("Código 7"), "7", QString("Detalhe"));
    tx.Commit();
    EXPECT_EQ(Texto("SELECT VINGRUPONOME FROM VINGRUPO WHERE VINGRUPO = '001'"), "Recursos Ordinários");
    // In SQL a null operand makes the whole || result null, so one comparison also proves that
    // none of the three columns was left null.
    EXPECT_EQ(Texto("SELECT VINCODIGONOME || '|' || DETALHAMENTO || '|' || PADRAO FROM VINCODIGO "
                    "WHERE VINGRUPO = '001' AND VINCODIGO = '000'"),
              "Recursos Ordinários|Recursos Ordinários|S");
    // Zero filling goes to three digits on both parts: 12 becomes 012 and 7 becomes 007.
    EXPECT_EQ(Texto("SELECT VINCODIGONOME || '|' || DETALHAMENTO FROM VINCODIGO "
                    "WHERE VINGRUPO = '012' AND VINCODIGO = '007'"),
              "Código 7|Detalhe");
    EXPECT_EQ(Contar("VINGRUPO"), 2);
    EXPECT_EQ(Contar("VINCODIGO"), 2);
}

TEST_P(GravadoresTest, KeysComeFromTheGeneratorAndMissingTextsNeverOverwrite) {
    // Key 77 is set by hand, so the query by PK_FONCODIGO below shows that the row was updated in
    // place and not replaced.
    InserirLinha(*m_admin, "FONCODIGO",
                 {{"DB", 1}, {"PK_FONCODIGO", 77}, {"FONCODIGO", "0000"}, {"FONCODIGODESC", "Genérico"}});
    TTransacaoEscopo tx(*m_admin);
    TGravadoresCatalogo g = Gravadores();
    // The missing text leaves "Genérico" standing while the type and the flag are filled in, which
    // gives "GenéricoPS".
    g.GravaFonCodigo("0000", "P", std::nullopt, "S");
    g.GravaFonCodigo("0040", "P", std::nullopt, "S");
    tx.Commit();
    EXPECT_EQ(Texto("SELECT FONCODIGODESC || TIPO || VINCULADO FROM FONCODIGO WHERE PK_FONCODIGO = 77"),
              "GenéricoPS");
    EXPECT_EQ(Texto("SELECT FONCODIGODESC FROM FONCODIGO WHERE FONCODIGO = '0040'"), "");
    // The caller never passes a key, so a positive value here must have been assigned during the
    // insert.
    EXPECT_GT(Valor("SELECT PK_FONCODIGO FROM FONCODIGO WHERE FONCODIGO = '0040'").toLongLong(), 0);
}

TEST_P(GravadoresTest, AnotherEntitysRowIsNeitherFoundNorChanged) {
    InserirLinha(*m_admin, "FONINDUSO",
                 {{"DB", 2}, {"PK_FONINDUSO", 5}, {"FONINDUSO", "1"}, {"DESCRICAO", "dois"}});
    TTransacaoEscopo tx(*m_admin);
    TGravadoresCatalogo g = Gravadores(1);
    // Code 1 exists, but only for entity 2; a writer for entity 1 must not see it, and the write
    // that follows has to insert a row of its own.
    EXPECT_FALSE(g.Existe("FONINDUSO", "1"));
    g.GravaFonIndUso("1", QString("Recursos do Exercício Corrente"));
    tx.Commit();
    EXPECT_EQ(Texto("SELECT DESCRICAO FROM FONINDUSO WHERE DB = 2"), "dois");
    EXPECT_EQ(Texto("SELECT DESCRICAO FROM FONINDUSO WHERE DB = 1"), "Recursos do Exercício Corrente");
}

TEST_P(GravadoresTest, CountsByNumberReadTheCodesAsNumbersAndSkipTheOthers) {
    for (const char *g : {"01", " 2", "1A", "500", "12"})
        InserirLinha(*m_admin, "FONGRUPO", {{"DB", 1}, {"PK_FONGRUPO", 0}, {"FONGRUPO", g}});
    TGravadoresCatalogo g = Gravadores(1);
    // The # asks for comparison by number: "01" reads as 1 and " 2" as 2, which makes two rows.
    // "1A" is passed over without failing the query.
    EXPECT_EQ(g.Contar("FONGRUPO", "FONGRUPO", {"#1", "#2"}), 2);
    // Without the # the codes are compared as text, and neither "01" equals "1" nor " 2" equals
    // "2".
    EXPECT_EQ(g.Contar("FONGRUPO", "FONGRUPO", {"1", "2"}), 0);
    EXPECT_EQ(g.Contar("FONGRUPO", "FONGRUPO", {"#500"}), 1);
}

TEST_P(GravadoresTest, ARefusedRowIsReportedAndUndoneAloneTheOthersStay) {
    // Makes the database itself turn down this one code, whereas "nao" below fails because it is
    // no number. Both kinds must be reported, and the rows before and after them must survive the
    // commit.
    Recusar("FONRO", "NEW.FONRO = 1111000000");
    TTransacaoEscopo tx(*m_admin);
    TGravadoresCatalogo g = Gravadores();
    g.GravaFonRo("1001000000", QString("a"));
    g.GravaFonRo("1111000000", QString("b"));
    g.GravaFonRo("nao", QString("c"));
    g.GravaFonRo("1990000003", QString("d"));
    tx.Commit();
    EXPECT_EQ(Contar("FONRO"), 2);
    // ASSERT rather than EXPECT, because the lines below index into the list.
    ASSERT_EQ(m_falhas.size(), 2);
    EXPECT_EQ(m_falhas[0].Tabela, "FONRO");
    EXPECT_EQ(m_falhas[0].Codigo, "1111000000");
    EXPECT_TRUE(m_falhas[0].Mensagem.contains("Codigo recusado pelo teste"))
        << m_falhas[0].Mensagem.toStdString();
    EXPECT_EQ(m_falhas[1].Codigo, "nao");
}

// A link group whose code is no number cannot be written: a list without `atomico` reports it and
// keeps its other rows; an all-or-nothing list keeps none of them (run as a state block runs one).
TEST_P(GravadoresTest, ALinkGroupThatIsNoNumberUndoesAnAllOrNothingListAndIsReportedInAnother) {
    // The good row comes before the bad one, so the all-or-nothing case has a written row to undo.
    const QString linhas = QStringLiteral("tabela FONRO\nlinha 600 \"seiscentos\"\n"
                                          "tabela VINGRUPO\nlinha 1A \"Grupo\"\n");
    // Expected FONRO rows and reported failures per mode: without atomico row 600 stays and one
    // failure is listed; with it nothing stays, and the failure arrives as an exception instead of
    // through the callback.
    struct Caso {
        bool atomico;
        int fonro, falhas;
    } casos[] = {{false, 1, 1}, {true, 0, 0}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.atomico ? "atomico" : "report and go on");
        // The first case leaves row 600 behind, which would spoil the count of zero in the second.
        m_admin->ExecSQL(QStringLiteral("DELETE FROM FONRO"));
        m_falhas.clear();
        const TRoteiroCatalogo r =
            TRoteiroCatalogo::Ler((c.atomico ? QStringLiteral("atomico\n") : QString()) + linhas, "teste");
        TGravadoresCatalogo g = Gravadores();
        bool falhou = false;
        try {
            // The scope lives inside the try, so an exception from Executar leaves it before
            // Commit and the rows are undone by the time the catch block runs.
            TTransacaoEscopo tx(*m_admin);
            r.Executar(g, 2024);
            tx.Commit();
        } catch (const std::exception &) {
            falhou = true;
        }
        EXPECT_EQ(falhou, c.atomico);
        EXPECT_EQ(Contar("FONRO"), c.fonro);
        EXPECT_EQ(Contar("VINGRUPO"), 0);
        EXPECT_EQ(Contar("VINCODIGO"), 0);
        ASSERT_EQ(int(m_falhas.size()), c.falhas);
        if (c.falhas) {
            EXPECT_EQ(m_falhas[0].Tabela, "VINGRUPO");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, GravadoresTest, ::testing::ValuesIn(kBackends));

TEST(RoteiroCatalogoTest, FieldsEscapesMissingTextsAndExerciseLimits) {
    const TRoteiroCatalogo r = TRoteiroCatalogo::Ler("# c\n"
                                                     "tabela FONGRUPO\n"
                                                     "linha \"500\" \"\" \"a \\\"b\\\" \\\\ c  \"\n"
                                                     "se_ausente FONGRUPO 605\n"
                                                     "linha desde=2024 ate=2025 \"720\" \"\" ?\n"
                                                     "fim\n",
                                                     "t");
    // The comment line yields nothing; tabela, both linha lines, se_ausente and fim make the five,
    // so the rows sit at indexes 1 and 3.
    ASSERT_EQ(r.Instrucoes().size(), 5u);
    const TInstrucaoRoteiro &l = r.Instrucoes()[1];
    ASSERT_EQ(l.Campos.size(), 3);
    // Escaped quotes and backslashes are resolved, and the two trailing blanks inside the quotes
    // are kept.
    EXPECT_EQ(l.Campos[2].Texto, "a \"b\" \\ c  ");
    // An empty pair of quotes is a text that is present but empty; only the bare ? counts as
    // missing.
    EXPECT_FALSE(l.Campos[1].Ausente);
    const TInstrucaoRoteiro &m = r.Instrucoes()[3];
    EXPECT_EQ(m.Desde, 2024);
    EXPECT_EQ(m.Ate, 2025);
    EXPECT_TRUE(m.Campos[2].Ausente);
    QStringList vistos;
    // Row 500 has no limits and shows up each year. Row 720 runs from 2024 to 2025, so 2023 and
    // 2026 fall outside. No database takes part, so the se_ausente around it does not hold it
    // back.
    for (int ano : {2023, 2024, 2026})
        r.ParaCadaLinha(ano, [&](const QString &, const TInstrucaoRoteiro &i) {
            vistos << QString::number(ano) + ":" + i.Campos[0].Texto;
        });
    EXPECT_EQ(vistos, QStringList({"2023:500", "2024:500", "2024:720", "2026:500"}));
}

TEST(RoteiroCatalogoTest, MalformedListsAreRefusedWithTheirLine) {
    // In order: a row before any table, an unknown table, an unclosed quote, a block without fim,
    // a fim without a block, a refused instruction, a mix of # and plain codes, and a # code that
    // is no number.
    const char *ruins[] = {"linha \"1\"\n",
                           "tabela XPTO\n",
                           "tabela FONRO\nlinha \"1\n",
                           "tabela FONRO\nse_ausente FONRO 1\n",
                           "fim\n",
                           "tabela FONRO\napaga \"1\"\n",
                           "se_nenhum FONGRUPO FONGRUPO #1 2\nfim\n",
                           "se_nenhum FONGRUPO FONGRUPO #1A\nfim\n"};
    for (const char *r : ruins) {
        SCOPED_TRACE(r);
        EXPECT_THROW(TRoteiroCatalogo::Ler(QString::fromUtf8(r), "x"), EZuvError);
    }
}

TEST(RoteiroCatalogoTest, EveryShippedListReadsAndEveryBranchNamesOne) {
    const TRamosCatalogo &ramos = TRamosCatalogo::Instancia();
    // Without this, an empty catalogue would let the loop below pass without checking a single
    // list.
    ASSERT_FALSE(ramos.Ramos().isEmpty());
    for (const auto &r : ramos.Ramos()) {
        SCOPED_TRACE(r.Arquivo.toStdString());
        EXPECT_NO_THROW(TRoteiroCatalogo::Carregar(r.Arquivo));
    }
    // An exercise may have a list of its own (2019), fall under a range (2018), or come after the
    // newest list and use that one (2030). A state without a branch gets an empty name.
    EXPECT_EQ(ramos.Arquivo("CE", 2019), "CE/2019.txt");
    EXPECT_EQ(ramos.Arquivo("CE", 2018), "CE/ate2021.txt");
    EXPECT_EQ(ramos.Arquivo("CE", 2030), "CE/2023.txt");
    EXPECT_EQ(ramos.Arquivo("ES", 2024), "");
}

} // namespace
