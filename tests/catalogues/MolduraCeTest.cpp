// The frame of the sources-of-funds seeding, on the CE lists: guards, reruns, the entity filter,
// refused rows, failing steps, the audit log, and a state without a block.
#include "CatalogosFixture.h"

namespace {

// Seeds the sources of funds for a state and exercise through Semear, then inspects the resulting
// tables. Semear returns 0 when nothing went wrong; the error text and refused rows of the last
// run stay in m_ultimosErros and m_ultimasFalhas. Tests that need earlier data insert it through
// m_admin before seeding, and several seed twice, because a rerun must neither duplicate rows nor
// change the totals. The expected counts come from the CE lists, so editing a list means updating
// the numbers here.
class CeTest : public TCatalogosFixture {};

TEST_F(CeTest, Exercise2019EndsWithTheLegislativeNamesAndItsSourceDetails) {
    // The second pass runs over the rows of the first, so the same totals must hold on a filled
    // database too.
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        EXPECT_EQ(Semear("CE", "2019"), 0) << m_ultimosErros.toStdString();
        EXPECT_EQ(Contar("FONINDUSO"), 2);
        EXPECT_EQ(Contar("VINGRUPO"), 45);
        // each group's default code plus the four link codes, of which none repeats a pair
        EXPECT_EQ(Contar("VINCODIGO"), 49);
        // The inner query gives one row for each group and code pair stored more than once, so
        // zero means that the pairs are unique.
        EXPECT_EQ(Valor("SELECT COUNT(*) FROM (SELECT VINGRUPO, VINCODIGO FROM VINCODIGO GROUP BY 1, 2 "
                        "HAVING COUNT(*) > 1)")
                      .toInt(),
                  0);
        EXPECT_EQ(Texto("SELECT VINGRUPONOME FROM VINGRUPO WHERE VINGRUPO = '410'"),
                  "Recursos vinculados ao RPPS - Plano Previdenciário - Poder Legislativo Municipal");
        EXPECT_EQ(Texto("SELECT VINCODIGONOME || '|' || DETALHAMENTO FROM VINCODIGO WHERE VINGRUPO = '420' "
                        "AND VINCODIGO = '000'"),
                  "Recursos vinculados ao RPPS - Plano Financeiro - Poder Legislativo Municipal|"
                  "Recursos vinculados ao RPPS - Plano Financeiro - Poder Legislativo Municipal");
        // Within group 420 the default code 000 carries the legislative name checked above, while
        // code 131 keeps an executive one; the renaming must not spread to the other codes.
        EXPECT_EQ(Texto("SELECT VINCODIGONOME FROM VINCODIGO WHERE VINGRUPO = '420' AND VINCODIGO = '131'"),
                  "Recursos vinculados ao RPPS - Plano Financeiro - Poder Executivo Estadual");
        EXPECT_EQ(Contar("FONRO"), 62);
        // The lowest and highest codes in one text, to pin both ends of the 62 rows.
        EXPECT_EQ(Texto("SELECT MIN(FONRO) || ' ' || MAX(FONRO) FROM FONRO"), "1001000000 1990000003");
        EXPECT_EQ(
            Texto("SELECT DESCRICAO FROM FONRO WHERE FONRO = 1410013102"),
            "Recursos vinculados ao RPPS - Plano Previdenciário - Poder Executivo Municipal - Compensação "
            "Financeira");
        EXPECT_EQ(Contar("FONRO", 1, "AND FONRO IN (1410000000, 1420000000, 1961000000)"), 0);
        // 2019's treasury edition is written only over short or obsolete codes: none here
        EXPECT_EQ(Contar("FONTE_STN"), 0);
    }
}

TEST_F(CeTest, Exercise2019WritesItsLinkGroupsAndCodesAgainAtEveryRunButNotItsSourceDetails) {
    // the link steps look for group 116 and code (116, 040), which CE never writes; the details look
    // for 1990000003, the last of their own list
    EXPECT_EQ(Semear("CE", "2019"), 0) << m_ultimosErros.toStdString();
    // One text is altered in each of three tables; the second run must restore the first two and
    // leave the third.
    m_admin->ExecSQL("UPDATE VINGRUPO SET VINGRUPONOME = 'mudado' WHERE VINGRUPO = '001'");
    m_admin->ExecSQL("UPDATE VINCODIGO SET VINCODIGONOME = 'mudado' WHERE VINGRUPO = '410' AND VINCODIGO = '131'");
    m_admin->ExecSQL("UPDATE FONRO SET DESCRICAO = 'mudado' WHERE FONRO = 1001000000");
    EXPECT_EQ(Semear("CE", "2019"), 0) << m_ultimosErros.toStdString();
    EXPECT_EQ(Texto("SELECT VINGRUPONOME FROM VINGRUPO WHERE VINGRUPO = '001'"), "Recursos Ordinários");
    EXPECT_EQ(Texto("SELECT VINCODIGONOME FROM VINCODIGO WHERE VINGRUPO = '410' AND VINCODIGO = '131'"),
              "Recursos vinculados ao RPPS - Plano Previdenciário - Poder Executivo Municipal");
    // The first run stored 1990000003, so the guard skips the whole details list and the altered
    // text stays.
    EXPECT_EQ(Texto("SELECT DESCRICAO FROM FONRO WHERE FONRO = 1001000000"), "mudado");
    // The unchanged totals show that the restored rows were rewritten in place, not added again.
    EXPECT_EQ(Contar("VINGRUPO"), 45);
    EXPECT_EQ(Contar("VINCODIGO"), 49);
}

TEST_F(CeTest, RowsPerBranchAndExercise) {
    struct TCaso {
        const char *ano;
        int fonro, fongrupo, vingrupo, foninduso;
        const char *ultimoFonro;
    };
    // Columns are FONRO, FONGRUPO, VINGRUPO and FONINDUSO rows, then the highest FONRO code. Up to
    // 2021 the rows go to link groups and use indicators; from 2022 source groups take their
    // place. 2018 matches 2021 and 2026 matches 2023.
    const TCaso casos[] = {{"2018", 132, 0, 49, 2, "2990000003"},
                           {"2021", 132, 0, 49, 2, "2990000003"},
                           {"2022", 180, 71, 0, 0, "2899000002"},
                           {"2023", 202, 85, 0, 0, "2899000002"},
                           {"2026", 202, 85, 0, 0, "2899000002"}};
    // Each exercise gets its own entity, 1 to 5 in table order, so the counts do not mix. The
    // checks after the loop rely on that order: entity 1 is 2018, 3 is 2022 and 4 is 2023.
    int db = 1;
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.ano);
        for (int vez = 0; vez < 2; ++vez) {
            EXPECT_EQ(Semear("CE", c.ano, db), 0) << m_ultimosErros.toStdString();
            EXPECT_EQ(Contar("FONRO", db), c.fonro);
            EXPECT_EQ(Contar("FONGRUPO", db), c.fongrupo);
            EXPECT_EQ(Contar("VINGRUPO", db), c.vingrupo);
            EXPECT_EQ(Contar("FONINDUSO", db), c.foninduso);
            EXPECT_EQ(Texto("SELECT MAX(FONRO) FROM FONRO WHERE DB = :DB", {{"DB", db}}), c.ultimoFonro);
        }
        ++db;
    }
    EXPECT_EQ(Texto("SELECT DESCRICAO FROM FONRO WHERE FONRO = 2990000003 AND DB = 1"), "FUNDEF-Exerc.Ant.");
    EXPECT_EQ(Texto("SELECT DESCRICAO FROM FONRO WHERE FONRO = 2899000002 AND DB = 3"),
              "Recursos Destinados ao Meio Ambiente-Exerc. Anter.");
    EXPECT_EQ(Texto("SELECT FONGRUPODESC FROM FONGRUPO WHERE FONGRUPO = '753' AND DB = 4"),
              "Recursos Provenientes de Taxas, Contribuições e Preços Públicos");
    // FIRST 1 without an ORDER BY takes whichever row comes first, so this samples a single group
    // for its null type.
    EXPECT_TRUE(Valor("SELECT FIRST 1 FONTIPO FROM FONGRUPO WHERE DB = 4").isNull());
}

TEST_F(CeTest, ASentinelPresentLeavesItsTableAloneAndAGuardedListUpdatesCodesInPlace) {
    Cliente(1, "2022", "CE");
    // the sources are at 2022 already; the groups hold one code of the list with another text
    InserirLinha(*m_admin, "FONRO",
                 {{"DB", 1}, {"PK_FONRO", 0}, {"FONRO", 1500000000LL}, {"DESCRICAO", "x"}});
    InserirLinha(*m_admin, "FONGRUPO",
                 {{"DB", 1}, {"PK_FONGRUPO", 700}, {"FONGRUPO", "899"}, {"FONGRUPODESC", "y"}});
    EXPECT_EQ(Semear("CE", "2022"), 0);
    // Still the one row inserted above: 1500000000 is enough to hold back the 180 sources a fresh
    // 2022 run writes.
    EXPECT_EQ(Contar("FONRO"), 1);
    // 70 new groups plus code 899, which was already there; a duplicate would make 72.
    EXPECT_EQ(Contar("FONGRUPO"), 71);
    // Looked up by key, to prove that the old row kept its identity and only its text changed.
    EXPECT_EQ(Texto("SELECT FONGRUPODESC FROM FONGRUPO WHERE PK_FONGRUPO = 700"),
              "Outros Recursos Vinculados");
}

TEST_F(CeTest, TheEntityFilterLimitsProbesAndWritesToTheValidatorsEntity) {
    Cliente(2, "2019", "CE");
    // This is the code the 2019 details look for. A probe that ignored the entity would find it
    // here and write no details for entity 1.
    InserirLinha(*m_admin, "FONRO",
                 {{"DB", 2}, {"PK_FONRO", 0}, {"FONRO", 1990000003LL}, {"DESCRICAO", "dele"}});
    InserirLinha(*m_admin, "FONINDUSO",
                 {{"DB", 2}, {"PK_FONINDUSO", 0}, {"FONINDUSO", "1"}, {"DESCRICAO", "dele"}});
    EXPECT_EQ(Semear("CE", "2019", 1), 0) << m_ultimosErros.toStdString();
    EXPECT_EQ(Contar("FONRO", 1), 62);
    EXPECT_EQ(Contar("FONINDUSO", 1), 2);
    // LIST joins all rows of the entity into one text, so an extra row or a changed description
    // would both show.
    EXPECT_EQ(Texto("SELECT LIST(FONRO || DESCRICAO) FROM FONRO WHERE DB = 2"), "1990000003dele");
    EXPECT_EQ(Texto("SELECT LIST(FONINDUSO || DESCRICAO) FROM FONINDUSO WHERE DB = 2"), "1dele");
    EXPECT_EQ(Contar("FONTE_STN", 2), 0);
}

TEST_F(CeTest, ARefusedRowIsListedTheOthersAreWritten) {
    // The refused code is part of the 2019 list, so 62 rows become 61 and exactly one failure is
    // reported.
    Recusar("FONRO", "NEW.FONRO = 1111000000");
    EXPECT_EQ(Semear("CE", "2019"), 1);
    EXPECT_EQ(Contar("FONRO"), 61);
    ASSERT_EQ(m_ultimasFalhas.size(), 1);
    EXPECT_EQ(m_ultimasFalhas[0].Tabela, "FONRO");
    EXPECT_EQ(m_ultimasFalhas[0].Codigo, "1111000000");
    EXPECT_TRUE(m_ultimosErros.contains("1111000000")) << m_ultimosErros.toStdString();
    EXPECT_TRUE(m_ultimosErros.contains("Codigo recusado pelo teste")) << m_ultimosErros.toStdString();
    // Refused rows are only listed; the error dialog belongs to a step that fails as a whole, as
    // in the next test.
    EXPECT_EQ(m_dialogos->Count(), 0);
}

TEST_F(CeTest, AFailingStepEndsTheRunWithTheFramesMessageAndUndoesTheBlock) {
    // Without read access the probe on VINGRUPO raises an error, which ends the block instead of
    // being noted as one refused row.
    m_admin->ExecDirect("REVOKE SELECT ON VINGRUPO FROM BHOWJXT7");
    EXPECT_EQ(Semear("CE", "2019"), 1);
    // Last() is read right after, so the test stops here unless there is exactly one dialog.
    ASSERT_EQ(m_dialogos->Count(), 1);
    EXPECT_EQ(m_dialogos->Last().Kind, TMsgDlgType::mtError);
    EXPECT_TRUE(m_dialogos->Last().Text.startsWith("Atualizando Fontes \rErro: "))
        << m_dialogos->Last().Text.toStdString();
    EXPECT_EQ(m_ultimosErros, m_dialogos->Last().Text);
    // the use indicators written before the failing probe went with the block
    EXPECT_EQ(Contar("FONINDUSO"), 0);
}

TEST_F(CeTest, TheSeedingRunsWithTheAuditLogOn) {
    // IS DISTINCT FROM treats null as a value, so the trigger also logs when SESSION_LOG was never
    // set; only an explicit 'N' silences it.
    m_admin->ExecDirect("CREATE TRIGGER T_LOG_FONRO_TESTE FOR FONRO ACTIVE AFTER INSERT POSITION 10 AS BEGIN "
                        "IF (RDB$GET_CONTEXT('USER_SESSION', 'SESSION_LOG') IS DISTINCT FROM 'N') THEN "
                        "INSERT INTO LOG_DB (DB, USUARIO, ACAO, TABELA, LOG) VALUES (NEW.DB, 'T', 'INCLUIU', "
                        "'FONRO', NEW.FONRO); END");
    // Gives the insert right to the trigger itself, so the log row does not depend on the rights
    // of the user who seeds.
    m_admin->ExecDirect("GRANT INSERT ON LOG_DB TO TRIGGER T_LOG_FONRO_TESTE");
    EXPECT_EQ(Semear("CE", "2019"), 0) << m_ultimosErros.toStdString();
    // One log line for each of the 62 inserted sources, so the seeding neither fails under the
    // trigger nor switches it off.
    EXPECT_EQ(Contar("LOG_DB", 1, "AND TABELA = 'FONRO'"), 62);
}

TEST_F(CeTest, AStateWithoutABlockGetsOnlyTheTreasuryCodes) {
    // ES has no list for 2024, and that is not an error: the run returns 0.
    EXPECT_EQ(Semear("ES", "2024"), 0);
    EXPECT_EQ(Contar("FONTE_STN"), 267);
    for (const char *t : {"FONINDUSO", "FONGRUPO", "VINGRUPO", "VINCODIGO", "FONCODIGO", "FONRO"})
        EXPECT_EQ(Contar(t), 0) << t;
}

TEST_F(CeTest, AnExerciseThatIsNotANumberIsReported) {
    // The bad exercise gives the same message prefix as a failing step, and no source is written.
    EXPECT_EQ(Semear("CE", "20x9"), 1);
    EXPECT_TRUE(m_ultimosErros.startsWith("Atualizando Fontes \rErro: ")) << m_ultimosErros.toStdString();
    EXPECT_EQ(Contar("FONRO"), 0);
}

TEST_F(CeTest, EveryOperationLeavesTheValidatorsConnectionsClosedAlsoAfterAFailure) {
    Cliente(1, "2022", "CE");
    using TOperacao = int (TVerificacoesCadastro::*)();
    // Member pointers let the loop run the three operations through identical checks; the loop
    // bound of 3 below must follow the length of this array.
    const TOperacao operacoes[] = {&TVerificacoesCadastro::ATUALIZA_FONTES,
                                   &TVerificacoesCadastro::ATUALIZA_FONTE_STN,
                                   &TVerificacoesCadastro::ATUALIZA_OBJETIVO_META_ODS};
    // The failing pass has to come last, because the rights it revokes are not granted again
    // within the test.
    for (const bool falha : {false, true}) {
        if (falha) // the treasury codes and the goals unreadable: each operation ends on its first statement
            for (const char *t : {"FONTE_STN", "OBJETIVO_ODS"})
                m_admin->ExecDirect(
                    QStringLiteral("REVOKE SELECT ON %1 FROM BHOWJXT7").arg(QLatin1String(t)));
        for (int n = 0; n < 3; ++n) {
            SCOPED_TRACE(std::to_string(n) + (falha ? " with a failure" : ""));
            // A new object for every operation, so a connection left open by one cannot affect the
            // check on the next.
            auto v = Novo(1);
            // Opened by hand and asserted open, since otherwise a connection that was never opened
            // would pass the closed check below.
            v->Conexao().Open();
            ASSERT_TRUE(v->Conexao().Connected());
            const int falhas = (v.get()->*operacoes[n])();
            // Ties the result to the pass: a failure count above zero only when the tables are
            // unreadable. This confirms that the closing is tested on both paths.
            EXPECT_EQ(falhas > 0, falha) << v->Erros().toStdString();
            EXPECT_FALSE(v->Conexao().Connected());
            EXPECT_FALSE(v->ConexaoPCASP().Connected());
            EXPECT_FALSE(v->ConexaoAnt().Connected());
        }
    }
}

} // namespace
