// The goals and targets, and the national-treasury editions, through the validator.
#include "CatalogosFixture.h"

namespace {

// Adds nothing to the shared fixture. The separate name groups the goal and target tests apart
// from those of the treasury editions, which need helpers of their own.
class OdsTest : public TCatalogosFixture {};

TEST_F(OdsTest, SeventeenGoalsAndTargets101To269EachUnderItsGoalAndASecondRunChangesNothing) {
    Cliente(1, "2024", "GO");
    // Both passes expect the same figures, each with a freshly built object. A second run that
    // inserted again instead of finding the stored rows would show here as 34 goals and 338
    // targets.
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        auto v = Novo(1);
        EXPECT_EQ(v->ATUALIZA_OBJETIVO_META_ODS(), 0) << v->Erros().toStdString();
        EXPECT_EQ(Contar("OBJETIVO_ODS"), 17);
        EXPECT_EQ(Contar("META_ODS"), 169);
        // METAODS is compared as text elsewhere, so the cast makes the minimum and maximum
        // numeric. From 101 to 269 there are 269 - 101 + 1 = 169 numbers, the row count checked
        // just above.
        EXPECT_EQ(
            Texto(
                "SELECT MIN(CAST(METAODS AS INTEGER)) || '-' || MAX(CAST(METAODS AS INTEGER)) FROM META_ODS"),
            "101-269");
        // every target under the key its goal holds, in the published ranges
        const int faixas[][3] = {{1, 101, 107}, {2, 108, 115},  {3, 116, 128},
                                 {9, 173, 180}, {13, 212, 216}, {17, 251, 269}};
        // The join goes through the stored key, so the check fails if a target hangs under the
        // wrong goal even when its own number is right. For goal 1 the expected text is
        // "101-107-7", the last figure being 107 - 101 + 1.
        for (const auto &f : faixas) {
            SCOPED_TRACE(f[0]);
            EXPECT_EQ(
                Texto(
                    "SELECT MIN(CAST(M.METAODS AS INTEGER)) || '-' || MAX(CAST(M.METAODS AS INTEGER)) || '-' "
                    "|| COUNT(*) FROM META_ODS M JOIN OBJETIVO_ODS O ON O.PK_OBJETIVO_ODS = "
                    "M.FK_OBJETIVO_ODS "
                    "WHERE O.OBJETIVOODS = :G",
                    {{"G", f[0]}}),
                QString("%1-%2-%3").arg(f[1]).arg(f[2]).arg(f[2] - f[1] + 1));
        }
        // The inner join above drops targets with no goal, and only six goals are sampled there.
        // This count covers the remaining targets, which must have a key too.
        EXPECT_EQ(Valor("SELECT COUNT(*) FROM META_ODS WHERE FK_OBJETIVO_ODS IS NULL").toInt(), 0);
        EXPECT_EQ(
            Texto("SELECT METAODSNOME FROM META_ODS WHERE METAODS = '101'"),
            "Até 2030, erradicar a pobreza extrema para todas as pessoas em todos os lugares, atualmente "
            "medida como pessoas vivendo com menos de US$ 1,25 por dia");
        // the trailing blank is part of the text
        EXPECT_EQ(
            Texto("SELECT METAODSNOME || '|' FROM META_ODS WHERE METAODS = '116'"),
            "Até 2030, reduzir a taxa de mortalidade materna global para menos de 70 mortes por 100.000 "
            "nascidos vivos |");
        EXPECT_EQ(
            Texto("SELECT OBJETIVOODSNOME FROM OBJETIVO_ODS WHERE OBJETIVOODS = 9"),
            "construir infraestruturas resilientes, promover a industrialização inclusiva e sustentável e "
            "fomentar a inovação");
    }
}

// Stores target 101 under goal 2, although the catalogue places it under goal 1, which is not
// stored yet. The run has to create goal 1 and then move the existing target to it.
TEST_F(OdsTest, ATargetThatMovedGoalsFollowsIt) {
    Cliente(1, "2024", "GO");
    InserirLinha(*m_admin, "OBJETIVO_ODS", {{"DB", 1}, {"PK_OBJETIVO_ODS", 900}, {"OBJETIVOODS", 2}});
    InserirLinha(*m_admin, "META_ODS",
                 {{"DB", 1},
                  {"PK_META_ODS", 901},
                  {"FK_OBJETIVO_ODS", 900},
                  {"METAODS", "101"},
                  {"METAODSNOME", "x"}});
    Novo(1)->ATUALIZA_OBJETIVO_META_ODS();
    // A count of 170 would mean that the run had inserted a second target 101 beside the stored
    // one.
    EXPECT_EQ(Contar("META_ODS"), 169);
    // Looking the target up by its old key 901 shows that the row was updated where it stood, so
    // references to that key would survive the move.
    EXPECT_EQ(Texto("SELECT O.OBJETIVOODS FROM META_ODS M JOIN OBJETIVO_ODS O ON O.PK_OBJETIVO_ODS = "
                    "M.FK_OBJETIVO_ODS WHERE M.PK_META_ODS = 901"),
              "1");
}

TEST_F(OdsTest, AGoalTheDatabaseRefusesLeavesItsTargetsWithoutAGoalAndTheRunGoesOn) {
    Cliente(1, "2024", "GO");
    // The condition speaks of the NEW row, so goal 5 is the one goal refused and the other sixteen
    // go in normally.
    Recusar("OBJETIVO_ODS", "NEW.OBJETIVOODS = 5");
    auto v = Novo(1);
    // One refused goal gives one error. Its nine targets are still written, without a key, and are
    // not counted as failures of their own.
    EXPECT_EQ(v->ATUALIZA_OBJETIVO_META_ODS(), 1);
    EXPECT_TRUE(v->Erros().startsWith("Erro :")) << v->Erros().toStdString();
    EXPECT_TRUE(v->Erros().contains("Codigo recusado pelo teste")) << v->Erros().toStdString();
    // A refused row is reported through Erros() alone. A dialog is expected when a whole table
    // cannot be read, as the next test shows.
    EXPECT_EQ(m_dialogos->Count(), 0);
    EXPECT_EQ(Contar("OBJETIVO_ODS"), 16);
    EXPECT_EQ(Contar("META_ODS"), 169);
    // goal 5's nine targets, 139 to 147, carry no goal; every other target carries its own
    EXPECT_EQ(Texto("SELECT LIST(METAODS) FROM (SELECT METAODS FROM META_ODS WHERE FK_OBJETIVO_ODS IS NULL "
                    "ORDER BY 1)"),
              "139,140,141,142,143,144,145,146,147");
    // Looks at the goals on either side of the refused one, where a key carried over from the
    // previous goal or lost after the failure would show. Goal 4 has ten targets, 129 to 138, and
    // goal 6 has eight, 148 to 155, which makes 18.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM META_ODS M JOIN OBJETIVO_ODS O ON O.PK_OBJETIVO_ODS = "
                    "M.FK_OBJETIVO_ODS WHERE (O.OBJETIVOODS = 4 AND CAST(M.METAODS AS INTEGER) BETWEEN 129 "
                    "AND 138) OR (O.OBJETIVOODS = 6 AND CAST(M.METAODS AS INTEGER) BETWEEN 148 AND 155)")
                  .toInt(),
              18);
}

TEST_F(OdsTest, ATableTheRunCannotReadEndsItWithItsOwnMessageAndNoRowFailures) {
    // The goals or the targets unreadable: the reading of that table ends the operation with its
    // own error dialog, once, instead of each of its rows failing alone; nothing of it is kept.
    Cliente(1, "2024", "GO");
    // Nothing is kept from the first pass, so the second also starts from empty tables. With
    // META_ODS unreadable the goals must be absent as well, though their own table can be read.
    for (const char *tabela : {"OBJETIVO_ODS", "META_ODS"}) {
        SCOPED_TRACE(tabela);
        m_admin->ExecDirect(QStringLiteral("REVOKE SELECT ON %1 FROM BHOWJXT7").arg(QLatin1String(tabela)));
        // Dialogs add up over the two passes, so the check is for one more than before and not for
        // a fixed total.
        const int antes = m_dialogos->Count();
        auto v = Novo(1);
        EXPECT_EQ(v->ATUALIZA_OBJETIVO_META_ODS(), 1) << v->Erros().toStdString();
        // An ASSERT, because the lines below read the last dialog and would mean nothing if none
        // had been shown.
        ASSERT_EQ(m_dialogos->Count(), antes + 1);
        EXPECT_EQ(m_dialogos->Last().Kind, TMsgDlgType::mtError);
        const QString texto = m_dialogos->Last().Text;
        EXPECT_TRUE(texto.startsWith("Atualizando Objetivos e Metas ODS \rErro: ")) << texto.toStdString();
        // Requires some text after the fixed prefix, so the cause reported by the database is
        // passed on, without tying the test to its wording.
        EXPECT_GT(texto.size(), QStringLiteral("Atualizando Objetivos e Metas ODS \rErro: ").size());
        // Equality, not a search within the text: any row failure added to the errors would make
        // the two differ.
        EXPECT_EQ(v->Erros(), texto);
        EXPECT_EQ(Contar("OBJETIVO_ODS"), 0);
        EXPECT_EQ(Contar("META_ODS"), 0);
        // Gives the right back so that in the next pass the other table is the only unreadable
        // one.
        m_admin->ExecDirect(QStringLiteral("GRANT SELECT ON %1 TO BHOWJXT7").arg(QLatin1String(tabela)));
    }
}

// Adds two helpers for the treasury tests: one stores a code before the run, the other runs the
// refresh for an entity and keeps its error text.
class StnTest : public TCatalogosFixture {
protected:
    // The default name "antigo" works as a marker: a row that still bears it afterwards was not
    // renamed by an edition.
    void Stn(int db, const QString &codigo, const QString &nome = "antigo") {
        InserirLinha(*m_admin, "FONTE_STN",
                     {{"DB", db}, {"PK_FONTE_STN", 0}, {"FONTE_STN", codigo}, {"NOME", nome}});
    }
    // The object is gone when this returns, so its errors are copied to m_ultimosErros first. Each
    // call overwrites them; a message streamed after a failed check of the result therefore shows
    // the errors of that same run.
    int Atualizar(int db = 1) {
        auto v = Novo(db);
        const int n = v->ATUALIZA_FONTE_STN();
        m_ultimosErros = v->Erros();
        return n;
    }
};

TEST_F(StnTest, Edition2020NormalisesShortCodesAndWritesItsCodes) {
    Cliente(1, "2020", "GO");
    // The stored code has five characters. The run has to complete it with ".0000" to the
    // ten-character form before it looks for the edition's codes; otherwise 1.001 and 1.001.0000
    // would stand side by side and the count would be 131.
    Stn(1, "1.001", "Recursos Ordinários - guardado");
    EXPECT_EQ(Atualizar(), 0) << m_ultimosErros.toStdString();
    EXPECT_EQ(Contar("FONTE_STN"), 130);
    EXPECT_EQ(Contar("FONTE_STN", 1, "AND FONTE_STN STARTING WITH '1.'"), 65);
    EXPECT_EQ(Contar("FONTE_STN", 1, "AND FONTE_STN STARTING WITH '2.'"), 65);
    // With no code of any other length left, the short form has been replaced and not merely
    // joined by the long one.
    EXPECT_EQ(Contar("FONTE_STN", 1, "AND CHAR_LENGTH(FONTE_STN) <> 10"), 0);
    EXPECT_EQ(Texto("SELECT MIN(FONTE_STN) || ' ' || MAX(FONTE_STN) FROM FONTE_STN"),
              "1.001.0000 2.990.0000");
    EXPECT_EQ(Contar("FONTE_STN", 1, "AND FONTE_STN IN ('1.214.2100', '2.215.2100', '1.961.0000')"), 3);
    // the normalised row is the one the edition then finds and renames
    EXPECT_EQ(Texto("SELECT NOME FROM FONTE_STN WHERE FONTE_STN = '1.001.0000'"),
              "Recursos Ordinários - Recursos do Exercício Corrente");
    // Keys are listed together with codes, so a second run that deleted the rows and wrote them
    // again under new keys would fail, even with the same codes.
    const QString antes = Texto("SELECT LIST(PK_FONTE_STN || FONTE_STN) FROM FONTE_STN");
    EXPECT_EQ(Atualizar(), 0);
    EXPECT_EQ(Texto("SELECT LIST(PK_FONTE_STN || FONTE_STN) FROM FONTE_STN"), antes);
}

TEST_F(StnTest, TheEditionIsWrittenOnlyWhenItsMarkerOrAShortCodeSaysSo) {
    // Up to 2021 a code shorter than ten characters asks for the edition whatever the marker says;
    // 2019 also asks for it while its obsolete marker is there, 2020 and 2021 while theirs is missing;
    // from 2022 on only the marker of the exercise decides (a short code then stays as it is).
    struct TCaso {
        const char *ano;
        // Codes stored before the run, each under the name "antigo".
        QStringList guardados;
        int linhas;      // rows of the entity afterwards
        const char *nome; // the name of `consultado` afterwards; null: no such row any more
        const char *consultado;
    };
    // Two cases for 2021 differ just in the short code: with 1.001 the edition is written and
    // gives 142 rows, with 1.001.0000 the two stored rows stay alone. The 2025 case ends with 288
    // rows, the size of that edition on an empty entity, so the purged code leaves nothing behind.
    const TCaso casos[] = {
        {"2019", {"1.001.0000"}, 1, "antigo", "1.001.0000"},
        {"2019", {"1.001"}, 184, "Recursos Ordinários - Recursos do Exercício Corrente", "1.001.0000"},
        {"2021", {"1.129.0040", "1.001"}, 142, "Recursos Ordinários", "1.001.0000"},
        {"2021", {"1.129.0040", "1.001.0000"}, 2, "antigo", "1.001.0000"},
        {"2022", {"9.715", "1.001"}, 2, "antigo", "1.001"},
        {"2023", {"9.605", "1.111"}, 2, "antigo", "1.111"},
        // 2024's marker does not stand for 2025's edition: the purge runs and the edition is written
        {"2025", {"9.720", "1.111"}, 288, nullptr, "1.111"},
    };
    // Each case has an entity of its own, so its counts are not mixed with the rows left by
    // earlier cases.
    int db = 1;
    for (const TCaso &c : casos) {
        SCOPED_TRACE(std::string(c.ano) + " " + c.guardados.join(",").toStdString());
        Cliente(db, c.ano, "GO");
        for (const QString &codigo : c.guardados)
            Stn(db, codigo);
        EXPECT_EQ(Atualizar(db), 0) << m_ultimosErros.toStdString();
        EXPECT_EQ(Contar("FONTE_STN", db), c.linhas);
        const QVariantMap p{{"C", c.consultado}, {"DB", db}};
        // The presence of the row is checked before its name, since a null name in the case means
        // that the code must have disappeared.
        EXPECT_EQ(Valor("SELECT COUNT(*) FROM FONTE_STN WHERE FONTE_STN = :C AND DB = :DB", p).toInt(),
                  c.nome ? 1 : 0);
        if (c.nome) {
            EXPECT_EQ(Texto("SELECT NOME FROM FONTE_STN WHERE FONTE_STN = :C AND DB = :DB", p),
                      QString::fromUtf8(c.nome));
        }
        ++db;
    }
}

// The refused code is the highest one of the 2020 edition. The rows accepted in the same run must
// go with it.
TEST_F(StnTest, ARefusedRowUndoesTheWholeEditionAndIsReported) {
    Cliente(1, "2020", "GO");
    Stn(1, "1.001");
    Recusar("FONTE_STN", "NEW.FONTE_STN = '2.990.0000'");
    EXPECT_GT(Atualizar(), 0);
    EXPECT_TRUE(m_ultimosErros.contains("Codigo recusado pelo teste")) << m_ultimosErros.toStdString();
    // The list must read "1.001" and not "1.001.0000": the lengthening of short codes belongs to
    // the same unit of work and is undone with the edition.
    EXPECT_EQ(Texto("SELECT LIST(FONTE_STN) FROM FONTE_STN"), "1.001");
    ASSERT_EQ(m_dialogos->Count(), 1);
    EXPECT_EQ(m_dialogos->Last().Kind, TMsgDlgType::mtError);
}

TEST_F(StnTest, ARefusedEditionDoesNotKeepTheStatesCataloguesFromBeingWritten) {
    // Within the whole seeding the treasury edition is undone and reported, and the state's own
    // catalogues still follow: TO 2022 writes its three use indicators.
    Cliente(1, "2022", "TO");
    Stn(1, "1.001");
    // 9.715 belongs to the 2022 edition, so refusing it makes that edition fail while leaving the
    // other catalogues writable.
    Recusar("FONTE_STN", "NEW.FONTE_STN = '9.715'");
    auto v = Novo(1);
    EXPECT_GT(v->ATUALIZA_FONTES(), 0);
    EXPECT_TRUE(v->Erros().contains("Codigo recusado pelo teste")) << v->Erros().toStdString();
    EXPECT_EQ(Texto("SELECT LIST(FONTE_STN) FROM FONTE_STN"), "1.001");
    // These rows come after the failed edition in the same call. If undoing the edition undid the
    // whole seeding, or the error ended it, both counts would be 0.
    EXPECT_EQ(Contar("FONINDUSO"), 3);
    EXPECT_EQ(Contar("FONRO"), 1);
    ASSERT_EQ(m_dialogos->Count(), 1);
    EXPECT_EQ(m_dialogos->Last().Kind, TMsgDlgType::mtError);
}

TEST_F(StnTest, RowsPerEditionAndLaterGroupsOnlyFromTheirExercise) {
    // exercise, rows, group 545 present, group 863 present
    struct TCaso {
        const char *ano;
        int linhas;
        bool g545, g863;
    };
    // 2018 has no edition and leaves the table empty. 2026 and 2031 give the same 291 rows, so an
    // exercise later than the last edition goes on using that one.
    const TCaso casos[] = {{"2018", 0, false, false},   {"2021", 142, false, false},
                           {"2022", 237, false, false}, {"2023", 258, false, false},
                           {"2024", 267, false, false}, {"2025", 288, true, false},
                           {"2026", 291, true, true},   {"2031", 291, true, true}};
    int db = 1;
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.ano);
        Cliente(db, c.ano, "GO");
        EXPECT_EQ(Atualizar(db), 0) << m_ultimosErros.toStdString();
        EXPECT_EQ(Contar("FONTE_STN", db), c.linhas);
        EXPECT_EQ(Contar("FONTE_STN", db, "AND FONTE_STN IN ('1.545', '2.545', '9.545')"), c.g545 ? 3 : 0);
        EXPECT_EQ(Contar("FONTE_STN", db, "AND FONTE_STN = '9.863'"), c.g863 ? 1 : 0);
        ++db;
    }
    // Entity 3 is the third case of the table, exercise 2022. A case put in before it would shift
    // that number, and the two name checks would then read another edition.
    EXPECT_EQ(Texto("SELECT NOME FROM FONTE_STN WHERE FONTE_STN = '9.715' AND DB = 3"),
              "Transferências Destinadas ao Setor Cultural - LC nº 195/2022 – Art. 5º - Audiovisual "
              "(Recursos Condicionados)");
    EXPECT_EQ(Texto("SELECT NOME FROM FONTE_STN WHERE FONTE_STN = '9.899' AND DB = 3"),
              "Outros Recursos Vinculados (Recursos Condicionados)");
}

TEST_F(StnTest, Edition2019DropsTheObsoleteMarkerAndThePurgeKeepsCodesInUse) {
    Cliente(1, "2019", "GO");
    // The obsolete marker has ten characters, so it is the marker itself and not a short code that
    // asks for the edition here. The run must then remove it, leaving exactly the 184 rows of
    // 2019.
    Stn(1, "1.941.0000");
    EXPECT_EQ(Atualizar(), 0) << m_ultimosErros.toStdString();
    EXPECT_EQ(Contar("FONTE_STN", 1, "AND FONTE_STN = '1.941.0000'"), 0);
    EXPECT_EQ(Contar("FONTE_STN"), 184);

    // 2024: an unused code of the entity goes, one a commitment uses stays, another entity's stays
    Cliente(2, "2024", "GO");
    Stn(2, "1.111");
    Stn(2, "1.222");
    // Entity 3 is never refreshed. Its 1.111, the same code that entity 2 loses, shows that the
    // purge is limited to the entity being run.
    Stn(3, "1.111");
    InserirLinha(*m_admin, "DESDIS", {{"DB", 2}, {"PK_DESDIS", 501}, {"FICHA", 1}, {"FONTE_STN", "1.222"}});
    EXPECT_EQ(Atualizar(2), 0) << m_ultimosErros.toStdString();
    EXPECT_EQ(Contar("FONTE_STN", 2, "AND FONTE_STN = '1.111'"), 0);
    EXPECT_EQ(Contar("FONTE_STN", 2, "AND FONTE_STN = '1.222'"), 1);
    EXPECT_EQ(Contar("FONTE_STN", 3), 1);
    // The 267 rows of the 2024 edition plus the spared 1.222, which the edition does not contain.
    EXPECT_EQ(Contar("FONTE_STN", 2), 268);
}

TEST_F(StnTest, ThePurgeOf2023SparesCodesUsedByCodeOrKeyAndThatOf2024AlsoThoseOfThePlansRevenues) {
    // unused; used by a plan's revenue (by key); by a budget allocation (by key); by an action (by code)
    struct TCaso {
        const char *ano;
        const char *restam;
    };
    // The same four codes are stored in each case. In 2022 none is purged; 2023 removes 1.111 and
    // also 1.222, despite the plan's revenue that points to it; 2024 keeps 1.222 and removes 1.111
    // alone.
    const TCaso casos[] = {
        {"2022", "1.111,1.222,1.333,1.444"}, {"2023", "1.333,1.444"}, {"2024", "1.222,1.333,1.444"}};
    int db = 1;
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.ano);
        Cliente(db, c.ano, "GO");
        // Leaves room for four keys per case: 7010 to 7013, then 7020 to 7023, then 7030 to 7033.
        // The offset within the block tells which code a reference means, so pk + 1 is 1.222 and
        // pk + 2 is 1.333.
        const int pk = 7000 + 10 * db;
        const char *codigos[] = {"1.111", "1.222", "1.333", "1.444"};
        for (int k = 0; k < 4; ++k)
            InserirLinha(
                *m_admin, "FONTE_STN",
                {{"DB", db}, {"PK_FONTE_STN", pk + k}, {"FONTE_STN", codigos[k]}, {"NOME", "antigo"}});
        InserirLinha(*m_admin, "PLA_PPARECEITA", {{"DB", db}, {"FK_FONTE_STN", pk + 1}});
        InserirLinha(*m_admin, "EP_DOTACAO", {{"DB", db}, {"FK_FONTE_STN", pk + 2}});
        InserirLinha(*m_admin, "PPA_ACOES", {{"DB", db}, {"CODACAO", db}, {"FONTE_STN", "1.444"}});
        EXPECT_EQ(Atualizar(db), 0) << m_ultimosErros.toStdString();
        // The comparison is on text, so codes from 1.5 up, and those starting with 2 or 9, are
        // left out. What remains is the part of the four stored codes that survived the purge.
        EXPECT_EQ(Texto("SELECT LIST(FONTE_STN) FROM (SELECT FONTE_STN FROM FONTE_STN WHERE DB = :DB AND "
                        "FONTE_STN < '1.5' ORDER BY 1)",
                        {{"DB", db}}),
                  c.restam);
        ++db;
    }
}

TEST_F(StnTest, ARefusedPurgeEnds2023AndIsPassedOverFrom2024) {
    m_admin->ExecDirect("CREATE EXCEPTION E_APAGA_STN_TESTE 'Exclusao recusada pelo teste'");
    // The trigger refuses any deletion in FONTE_STN and stays active for both halves of the test,
    // so the difference between them comes from the exercise alone.
    m_admin->ExecDirect("CREATE TRIGGER T_APAGA_STN_TESTE FOR FONTE_STN ACTIVE BEFORE DELETE POSITION 10 AS "
                        "BEGIN EXCEPTION E_APAGA_STN_TESTE; END");
    // Without this right the run's user would get a permission error instead of the exception, and
    // the search for its text below would fail.
    m_admin->ExecDirect("GRANT USAGE ON EXCEPTION E_APAGA_STN_TESTE TO BHOWJXT7");
    // 2023: the purge's failure ends the refresh with the run's message; nothing is written
    Cliente(1, "2023", "GO");
    Stn(1, "1.111");
    EXPECT_EQ(Atualizar(1), 1);
    ASSERT_EQ(m_dialogos->Count(), 1);
    EXPECT_EQ(m_dialogos->Last().Kind, TMsgDlgType::mtError);
    EXPECT_TRUE(m_dialogos->Last().Text.startsWith("Atualizando Fontes \rErro: "))
        << m_dialogos->Last().Text.toStdString();
    EXPECT_TRUE(m_ultimosErros.contains("Exclusao recusada pelo teste")) << m_ultimosErros.toStdString();
    EXPECT_EQ(Texto("SELECT LIST(FONTE_STN) FROM FONTE_STN WHERE DB = 1"), "1.111");
    // 2024: the refused purge deletes nothing and the edition is written all the same
    Cliente(2, "2024", "GO");
    Stn(2, "1.111");
    EXPECT_EQ(Atualizar(2), 0) << m_ultimosErros.toStdString();
    // Still the one dialog from 2023: the refused purge of 2024 opens none.
    EXPECT_EQ(m_dialogos->Count(), 1);
    // 267 rows of the edition plus 1.111, which the refused purge could not remove.
    EXPECT_EQ(Contar("FONTE_STN", 2), 268);
    EXPECT_EQ(Contar("FONTE_STN", 2, "AND FONTE_STN = '1.111'"), 1);
}

TEST_F(StnTest, AStoredCodeIsRenamedInPlaceAndKeepsItsExplanationWhereTheEditionGivesNone) {
    // 2020 gives no explanation: the stored one stays; 2018 has no edition and leaves the table as it is
    struct TCaso {
        const char *ano;
        const char *codigo;
        bool renomeado;
        bool funcaoMantida;
    };
    const TCaso casos[] = {{"2020", "1.001.0000", true, true}, {"2018", "1.001.0000", false, true}};
    int db = 1;
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.ano);
        Cliente(db, c.ano, "GO");
        InserirLinha(*m_admin, "FONTE_STN",
                     {{"DB", db}, {"PK_FONTE_STN", 0}, {"FONTE_STN", c.codigo}, {"NOME", "antigo"},
                      {"FUNCAO", "guardada"}});
        const QVariantMap p{{"C", c.codigo}, {"DB", db}};
        // The key is read before the run and compared afterwards, which tells a rename in place
        // from a deletion followed by a new row with the same code.
        const QString pk = Texto("SELECT PK_FONTE_STN FROM FONTE_STN WHERE FONTE_STN = :C AND DB = :DB", p);
        EXPECT_EQ(Atualizar(db), 0) << m_ultimosErros.toStdString();
        EXPECT_EQ(Valor("SELECT COUNT(*) FROM FONTE_STN WHERE FONTE_STN = :C AND DB = :DB", p).toInt(), 1);
        EXPECT_EQ(Texto("SELECT PK_FONTE_STN FROM FONTE_STN WHERE FONTE_STN = :C AND DB = :DB", p), pk);
        const QString nome = Texto("SELECT NOME FROM FONTE_STN WHERE FONTE_STN = :C AND DB = :DB", p);
        const QString funcao = Texto("SELECT FUNCAO FROM FONTE_STN WHERE FONTE_STN = :C AND DB = :DB", p);
        // Compares two truths: for 2020 the name must differ from "antigo", for 2018 it must still
        // be "antigo".
        EXPECT_EQ(nome != "antigo", c.renomeado) << nome.toStdString();
        EXPECT_FALSE(funcao.trimmed().isEmpty());
        EXPECT_EQ(funcao == "guardada", c.funcaoMantida) << funcao.toStdString();
        ++db;
    }
}

} // namespace
