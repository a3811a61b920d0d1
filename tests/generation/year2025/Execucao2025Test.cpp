// The 2025 generation run where it differs from 2026: the entry check of the budget units reads the
// plan actions of the tables before 2026, the answer Yes after errors packs only an archive that was
// asked for, and the payroll lookups are read once per run.
#include "generation/year2025/Fixture2025.h"

#include <QFileInfo>

namespace {

class Execucao2025Test : public Teste2025Base {
protected:
    // A unit without court code whose only use is an action of the plan of 2025 (PPA_ACOES, matched by
    // power, organ and unit; its unit key column empty).
    void UnidadeSemCodigoComAcao() {
        Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME) "
             "VALUES (1, 9, '09', '009', '09', '09009', 'UNIDADE SEM CODIGO')");
        Exec("INSERT INTO PPA_ACOES (DB, EMPRESA, PODER, ORGAO, UNIDADE, TIPO_LANC, PROGRAMA, PROJATIV) "
             "VALUES (1, 1, '09', '009', '09', 'NV', '0001', '2001')");
    }
};

TEST_F(Execucao2025Test, UnitWithoutCourtCodeOfAPlanActionStopsTheRun) {
    UnidadeSemCodigoComAcao();
    auto g = Novo2025();
    EXPECT_FALSE(g->Gera_arquivos("LOA", "1", Pasta(), "", false, false, QStringList({"IDE - ARQUIVO"})));
    EXPECT_EQ(Log(*g, true),
              QStringList({"I.0003|I||0|Código do ZUV não informado para a Unidade Executora "
                           "09009-UNIDADE SEM CODIGO|Clique no botão Configurações e informe"}));
    EXPECT_EQ(dialogos->Last().Text,
              "Existem inconsistências a serem corrigidas! Verifique na aba LOG de erros!");
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "IDE.TXT"));

    // The 2026 run does not know that table: nothing to report.
    auto g26 = NovoMensal();
    EXPECT_TRUE(g26->Gera_arquivos("LOA", "1", Pasta(), "", false, false, QStringList({"IDE - ARQUIVO"})));
    EXPECT_TRUE(Log(*g26).filter("I.0003").isEmpty());
}

TEST_F(Execucao2025Test, UnitWithoutCourtCodeWithBudgetAndActionIsReportedOnce) {
    UnidadeSemCodigoComAcao();
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) "
         "VALUES (1, 9, 9, 1, 'N', '09', '009', '09')");
    auto g = Novo2025();
    EXPECT_FALSE(g->Gera_arquivos("LOA", "1", Pasta(), "", false, false, QStringList()));
    // its budget part is left out (it has an action); the action part reports it
    EXPECT_EQ(Log(*g).filter("I.0003").size(), 1);
}

// A unit without court code is reported by its own rows, whatever entity they name: a plan action
// without entity, and budget lines of an entity that is not in the entity register, stop the run too.
TEST_F(Execucao2025Test, UnitWithoutCourtCodeIsReportedWhateverEntityItsRowsName) {
    Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME) "
         "VALUES (1, 9, '09', '009', '09', '09009', 'UNIDADE DA ACAO')");
    Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME) "
         "VALUES (1, 8, '08', '008', '08', '08008', 'UNIDADE DO ORCAMENTO')");
    Exec("INSERT INTO PPA_ACOES (DB, EMPRESA, PODER, ORGAO, UNIDADE, TIPO_LANC, PROGRAMA, PROJATIV) "
         "VALUES (1, NULL, '09', '009', '09', 'NV', '0001', '2001')");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) "
         "VALUES (1, 8, 8, 99, 'N', '08', '008', '08')");
    auto g = Novo2025();
    EXPECT_FALSE(g->Gera_arquivos("LOA", "1", Pasta(), "", false, false, QStringList({"IDE - ARQUIVO"})));
    QStringList i3 = Log(*g, true).filter("I.0003");
    i3.sort();
    EXPECT_EQ(i3, QStringList({"I.0003|I||0|Código do ZUV não informado para a Unidade Executora "
                               "08008-UNIDADE DO ORCAMENTO|Clique no botão Configurações e informe",
                               "I.0003|I||0|Código do ZUV não informado para a Unidade Executora "
                               "09009-UNIDADE DA ACAO|Clique no botão Configurações e informe"}));
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "IDE.TXT"));
}

TEST_F(Execucao2025Test, YesAfterErrorsPacksOnlyWhenTheArchiveWasAskedFor) {
    // No plan law: IDE logs an error, so the run asks whether to pack anyway (the answer is Yes).
    for (const bool zipar : {false, true}) {
        SCOPED_TRACE(zipar ? "archive asked for" : "no archive asked for");
        QFile::remove(Pasta() + "ZUVGO_LOA_1_00.zip");
        dialogos->Clear();
        auto g = Novo2025();
        EXPECT_TRUE(g->Gera_arquivos("LOA", "1", Pasta(), "", zipar, false, QStringList({"IDE - ARQUIVO"})));
        EXPECT_EQ(g->GetQuantidadeErros(), 1);
        EXPECT_EQ(dialogos->Last().Text,
                  "Arquivos gerados com Erro!!!\r\nDeseja compactar os arquivos mesmo assim?");
        EXPECT_EQ(QFileInfo::exists(Pasta() + "ZUVGO_LOA_1_00.zip"), zipar);
    }
    // 2026 packs on Yes whatever was asked.
    auto g26 = NovoMensal();
    EXPECT_TRUE(g26->Gera_arquivos("LOA", "1", Pasta(), "", false, false, QStringList({"IDE - ARQUIVO"})));
    EXPECT_TRUE(QFileInfo::exists(Pasta() + "ZUVGO_LOA_1_00.zip"));
}

// A monthly run of March asked to skip the journal's sequence check goes on past a journal row of the
// month without court sequence, gives its writers the month's two digits and names its archive by them.
TEST_F(Execucao2025Test, ARunWithoutTheSequenceCheckTakesTheMonthsTwoDigitsForItsFilesAndArchive) {
    Exec("UPDATE TABEMPRESA SET LINK_PORTALTRANSP = 'https://transparencia' WHERE EMPRESA = 1");
    Exec("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, SEQ_SAGRES) VALUES (1, 900, 1, 2, "
         "'2025-03-10', NULL)");
    auto g = Novo2025();
    EXPECT_TRUE(g->Gera_arquivos("MENSAL", "1", Pasta(), "03 - MARÇO", true, true, QStringList({"ISI - ARQUIVO"})));
    EXPECT_EQ(g->GetQuantidadeErros(), 0) << Log(*g).join(u'\n').toStdString();
    EXPECT_EQ(dialogos->Last().Text, "Arquivos gerados com Sucesso!!!");
    EXPECT_TRUE(QFileInfo::exists(Pasta() + "ISI0325.txt"));
    EXPECT_TRUE(QFileInfo::exists(Pasta() + "ZUVGO_MENSAL_1_03.zip"));
    // without the flag the same journal row stops the run before any file
    QFile::remove(Pasta() + "ISI0325.txt");
    auto g2 = Novo2025();
    g2->Gera_arquivos("MENSAL", "1", Pasta(), "03 - MARÇO", false, false, QStringList({"ISI - ARQUIVO"}));
    EXPECT_EQ(dialogos->Last().Text, "É necessário efetuar o acerto do sequencial contábil!!!\rClique no Botão "
                                     "\"Acerto Seq.Contábil\" e efetue!!!");
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "ISI0325.txt"));
}

TEST_F(Execucao2025Test, PayrollLookupsStayOpenForTheRestOfTheRun) {
    auto g = Novo2025();
    auto g26 = NovoMensal();
    for (TDmArqsBase *x : {static_cast<TDmArqsBase *>(g.get()), static_cast<TDmArqsBase *>(g26.get())}) {
        for (TFDQuery *q : {x->cdsTasmor_EmpAutomatico, x->cdsTasmor_EmpManual}) {
            q->SetConnection(conn.get());
            q->SetSQL("SELECT 1 AS ID FROM RDB$DATABASE");
            q->Open();
        }
        // what the commitment and payment-order writers call when they finish
        x->FechaConsultasFolha();
    }
    EXPECT_TRUE(g->cdsTasmor_EmpAutomatico->Active());
    EXPECT_TRUE(g->cdsTasmor_EmpManual->Active());
    EXPECT_FALSE(g26->cdsTasmor_EmpAutomatico->Active());
    EXPECT_FALSE(g26->cdsTasmor_EmpManual->Active());
}

// A unit without court code (09009) that the budget lines of two entities of different types use, and no
// plan action: the entry check lists each unit once, whatever the types of the entities using it.
TEST_F(Execucao2025Test, AUnitWithoutCourtCodeIsReportedOnceWhateverTheEntitiesUsingIt) {
    Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME) "
         "VALUES (1, 9, '09', '009', '09', '09009', 'UNIDADE SEM CODIGO')");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'FUNDO', 2, 5)");
    for (const int empresa : {1, 2})
        Exec(QStringLiteral("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) "
                            "VALUES (1, %1, %1, %2, 'N', '09', '009', '09')")
                 .arg(90 + empresa)
                 .arg(empresa));
    auto g = Novo2025();
    EXPECT_FALSE(g->Gera_arquivos("LOA", "1", Pasta(), "", false, false, QStringList({"IDE - ARQUIVO"})));
    EXPECT_EQ(Log(*g, true).filter("I.0003"),
              QStringList({"I.0003|I||0|Código do ZUV não informado para a Unidade Executora "
                           "09009-UNIDADE SEM CODIGO|Clique no botão Configurações e informe"}));
}

} // namespace
