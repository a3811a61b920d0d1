// The run's entry checks, corrections and stops, each before any file is written; dispatch and placeholders.
#include "foundation/data/ColumnStore.h"
#include "generation/support/GeracaoFixture.h"


#include <QDir>
#include <QFileInfo>

namespace {

// Changes rows of the fixture's database, starts a generation with Gera_arquivos and checks what
// it left: log rows, dialogs, progress calls, files and the return value. A run can end early in
// two ways. Data found wanting gives false, told by rows in CdsLog or by one warning dialog, while
// a wrong argument or a failing writer leaves as EZuvError. The tests of the revenue deductions
// call AtualizaDeducoesFundeb directly. Rows and writers must be in place before the call, and a
// generator counts only the writers registered on it.
class ExecucaoTest : public GeracaoTest {
protected:
    // Gives a test writer to each file code the profile lists for the four types. A type without
    // writers is refused before the checks, so tests of the checks need this. It also gives
    // PastaVazia its meaning: a run that slipped past a check would have writers ready to create
    // files.
    std::unique_ptr<TDmArqsBase> GeradorCompleto() {
        auto g = NovoGerador();
        for (const char *tipo : {"LOA", "MENSAL", "FOLHA", "BALANÇO"})
            for (const TArquivoLeiaute &a : g->Perfil().Arquivos(QString::fromUtf8(tipo)))
                RegistraEscritorTeste(*g, QString::fromUtf8(tipo), a.Codigo,
                                      "SELECT EMPRESA, NOME FROM TABEMPRESA");
        return g;
    }
    // Looks at visible regular files alone: subfolders and hidden names do not count, and a folder
    // that does not exist reads as empty too.
    bool PastaVazia() const { return QDir(Pasta()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty(); }
};

// The run types, not months, in the spelling Gera_arquivos takes. They are UTF-8 bytes, hence the
// QString::fromUtf8 where they are used.
const char *kMeses[] = {"LOA", "MENSAL", "FOLHA", "BALANÇO"};

TEST_F(ExecucaoTest, AnUnchosenEntityWithoutCourtCodeStopsEveryTypeWithOneRow) {
    // Entity 3 has a type but no court code, so it can give an I.0001 row and no I.0002 row.
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 3, 'FUNDO MUNICIPAL DE "
         "SAUDE', NULL, 4)");
    // This row, not marked as extra-budgetary, is what brings entity 3 into the entry check, as
    // the run below chooses entity 1 alone. It points at a unit that has its court code, so no
    // I.0003 row joins the one expected.
    Exec("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) "
         "VALUES (2, 1, 2, 3, 'N', '01', '001', '01')");
    for (const char *tipo : kMeses) {
        SCOPED_TRACE(tipo);
        // The dialog and progress recorders outlive each pass. Without clearing them, the exact
        // lists compared below would still hold the calls of the type before.
        dialogos->Clear();
        progresso.Chamadas.clear();
        auto g = GeradorCompleto();
        // The archive is asked for as well, so the empty folder checked at the end speaks for the
        // archive and not just for the text files.
        EXPECT_FALSE(
            g->Gera_arquivos(QString::fromUtf8(tipo), "1", Pasta(), "03 - MARÇO", true, false, std::nullopt));
        ASSERT_EQ(g->CdsLog->RecordCount(), 1);
        g->CdsLog->First();
        EXPECT_EQ(g->CdsLog->FieldByName("erro").AsString(), "I.0001");
        EXPECT_EQ(g->CdsLog->FieldByName("descricao").AsString(), "Código do ZUV Inválido");
        EXPECT_EQ(g->CdsLog->FieldByName("tipo").AsString(), "I");
        EXPECT_EQ(g->CdsLog->FieldByName("Arquivo").AsString(), "");
        EXPECT_EQ(g->CdsLog->FieldByName("linha").AsInteger(), 0);
        EXPECT_EQ(g->CdsLog->FieldByName("problema").AsString(),
                  "Código do ZUV não informado para a Unidade Gestora 3-FUNDO MUNICIPAL DE SAUDE");
        EXPECT_EQ(g->CdsLog->FieldByName("solucao").AsString(), "Clique no botão Configurações e informe");
        EXPECT_EQ(
            Textos(),
            QStringList({"Existem inconsistências a serem corrigidas! Verifique na aba LOG de erros!"}));
        // Entry-check rows count as errors of the run.
        EXPECT_EQ(progresso.Chamadas, QStringList({"AtualizarErros(1 Erro Encontrado.)", "MostrarLogErros"}));
        EXPECT_TRUE(PastaVazia());
        EXPECT_TRUE(g->ListaArq.isEmpty());
    }
}

TEST_F(ExecucaoTest, EntitiesWithoutTypeAndUnitsWithoutCourtCodeAreLogged) {
    // Entity 1 keeps its court code and loses its type, which is the reverse of the test above:
    // I.0002 is expected and I.0001 is not.
    Exec("UPDATE TABEMPRESA SET TIPO = NULL WHERE EMPRESA = 1");
    Exec("UPDATE TABUNIDADE SET CODAUDESP = NULL");
    // A second unit reached only through a planning action.
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (2, 1, '01', '002', '01', '01002', 'SECRETARIA DE OBRAS', NULL)");
    // Unit 2 has no budget row here. This action's FK_TABUNIDADE is its one link to an entity, and
    // it is enough to have the unit checked.
    Exec("INSERT INTO PLA_PPAACOES (PK_PLA_PPAACOES, DB, EMPRESA, FK_TABUNIDADE) VALUES (1, 1, 1, 2)");
    auto g = GeradorCompleto();
    g->Gera_arquivos("LOA", "1", Pasta(), "", false, false, std::nullopt);
    QStringList linhas;
    // The rows are compared in the order the log holds them, so this test also fixes that entity
    // rows come before unit rows.
    for (g->CdsLog->First(); !g->CdsLog->Eof(); g->CdsLog->Next())
        linhas << g->CdsLog->FieldByName("erro").AsString() + " " +
                      g->CdsLog->FieldByName("problema").AsString();
    EXPECT_EQ(linhas,
              QStringList({"I.0002 Tipo do Orgão (tabela ZUV) não informado para a Unidade Gestora "
                           "1-PREFEITURA MUNICIPAL",
                           "I.0003 Código do ZUV não informado para a Unidade Executora 01001-GABINETE",
                           "I.0003 Código do ZUV não informado para a Unidade Executora "
                           "01002-SECRETARIA DE OBRAS"}));
    EXPECT_TRUE(PastaVazia());
}

// Only budget rows that are not extra-budgetary make an entity or a unit need its court code and type;
// a unit is logged once however many entities' rows reach it, through its plan actions when it has any.
TEST_F(ExecucaoTest, EntryChecksCountTheBudgetRowsAndLogEachUnitOnce) {
    // Entity 3 lacks code and type but has only extra-budgetary rows; entity 4 shares unit 1's rows.
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 3, 'FUNDO', NULL, NULL)");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 4, 'INSTITUTO', 4, 5)");
    // The row marked 'S' is all that entity 3 and unit 3 have. Were extra-budgetary rows counted,
    // the log would gain I.0001 and I.0002 for the entity and I.0003 for the unit.
    Exec("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) "
         "VALUES (2, 1, 2, 3, 'S', '01', '003', '01')");
    // Entity 4 now reaches unit 1 just as entity 1 does, so a check that joined units to entities
    // without removing duplicates would log 01001 twice.
    Exec("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) "
         "VALUES (3, 1, 3, 4, 'N', '01', '001', '01')");
    Exec("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) "
         "VALUES (4, 1, 4, 1, 'N', '01', '002', '01')");
    Exec("UPDATE TABUNIDADE SET CODAUDESP = NULL");
    // unit 2: budget rows and two plan actions; unit 3: extra-budgetary rows only
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (2, 1, '01', '002', '01', '01002', 'SECRETARIA DE OBRAS', NULL)");
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (3, 1, '01', '003', '01', '01003', 'FUNDO', NULL)");
    // Unit 2 is reached by a budget row of entity 1 and by two actions of different entities, and
    // is still expected once in the log.
    Exec("INSERT INTO PLA_PPAACOES (PK_PLA_PPAACOES, DB, EMPRESA, FK_TABUNIDADE) VALUES (1, 1, 1, 2)");
    Exec("INSERT INTO PLA_PPAACOES (PK_PLA_PPAACOES, DB, EMPRESA, FK_TABUNIDADE) VALUES (2, 1, 4, 2)");
    auto g = GeradorCompleto();
    EXPECT_FALSE(g->Gera_arquivos("MENSAL", "1", Pasta(), "03 - MARÇO", false, false, std::nullopt));
    QStringList linhas;
    for (g->CdsLog->First(); !g->CdsLog->Eof(); g->CdsLog->Next())
        linhas << g->CdsLog->FieldByName("erro").AsString() + " " +
                      g->CdsLog->FieldByName("problema").AsString();
    // Sorted because this test is about which rows are logged and how often, not about their
    // order.
    linhas.sort();
    EXPECT_EQ(linhas,
              QStringList({"I.0003 Código do ZUV não informado para a Unidade Executora 01001-GABINETE",
                           "I.0003 Código do ZUV não informado para a Unidade Executora "
                           "01002-SECRETARIA DE OBRAS"}));
    EXPECT_TRUE(PastaVazia());
}

// One early stop: the run's arguments and the exact warning text, carriage returns included.
struct TParada {
    const char *nome;
    std::function<void(GeracaoTest &)> prepara;
    const char *tipo;
    const char *ug;
    bool ignorarMov;
    QString mensagem;
};

// The parameter is an index into Paradas(), not the case itself.
class ParadaTest : public ExecucaoTest, public ::testing::WithParamInterface<int> {};

// The test picks the extra rows a case needs by comparing its nome, so a case renamed here must be
// renamed there too. Otherwise it runs without its setup and meets no stop, or a different one.
const std::vector<TParada> &Paradas() {
    static const std::vector<TParada> p = {
        {"entidade escolhida sem código", [](GeracaoTest &) {}, "MENSAL", "1, 5", false,
         "Código do ZUV para a Unidade Gestora não informado!!!\rClique no botão Configurações e informe "
         "para as "
         "seguintes entidades: \r\n\r\n5"},
        {"tipo da última entidade", [](GeracaoTest &) {}, "LOA", "6", false,
         "Tipo da Unidade Gestora não informado!!!\rClique no botão Configurações e informe!!!"},
        // every chosen entity is checked, not only the last one read (6 comes before 7)
        {"tipo da primeira de duas entidades", [](GeracaoTest &) {}, "LOA", "6, 7", false,
         "Tipo da Unidade Gestora não informado!!!\rClique no botão Configurações e informe!!!"},
        {"nenhuma entidade encontrada", [](GeracaoTest &) {}, "LOA", "99", false,
         "Tipo da Unidade Gestora não informado!!!\rClique no botão Configurações e informe!!!"},
        {"município", [](GeracaoTest &) {}, "FOLHA", "1", false,
         "Código do Município não informado!!!\rClique no botão Configurações e informe!!!"},
        {"sequencial contábil", [](GeracaoTest &) {}, "MENSAL", "1", false,
         "É necessário efetuar o acerto do sequencial contábil!!!\rClique no Botão \"Acerto Seq.Contábil\" e "
         "efetue!!!"},
        {"lançamentos de finalização", [](GeracaoTest &) {}, "BALANÇO", "1", false,
         "O sistema não encontrou os lançamentos de finalização no Diário/Razão.\rPor gentileza, efetue os "
         "lançamentos de finalização antes de tentar gerar novamente os arquivos de balanço."},
    };
    return p;
}

TEST_P(ParadaTest, StopsWithItsMessageBeforeAnyFile) {
    const TParada &p = Paradas()[size_t(GetParam())];
    SCOPED_TRACE(p.nome);
    // Entities without budget rows pass the entry checks: 5 lacks its court code, 6 its type.
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 5, 'CAMARA MUNICIPAL', "
         "NULL, 2)");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 6, 'INSTITUTO', 6, NULL)");
    // Made a QString so that the comparisons below are of text; comparing the char pointers would
    // compare addresses.
    const QString nome = QString::fromUtf8(p.nome);
    // Entity 7 is complete and entity 6 lacks its type. A check that kept the result of the last
    // entity read would see 7 and let the run go on. The row is added for this case alone.
    if (nome == "tipo da primeira de duas entidades")
        Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 7, 'FUNDO', 7, 5)");
    // Two spaces, not NULL: a blank municipality code must count as not informed.
    if (nome == "município")
        Exec("UPDATE CADCLI SET COD_MUNIC = '  '");
    // The entry belongs to the chosen entity 1 and is dated in March, the month of the run, so its
    // missing SEQ_SAGRES has to stop it.
    if (nome == "sequencial contábil")
        Exec("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, SEQ_SAGRES) VALUES (1, 2, 1, 2, "
             "'2026-03-10', NULL)");
    // Empties the journal, the fixture's closing entry included, so the balance finds no closing
    // entry of any entity.
    if (nome == "lançamentos de finalização")
        Exec("DELETE FROM CONDIA_TCE");
    auto g = GeradorCompleto();
    EXPECT_FALSE(g->Gera_arquivos(QString::fromUtf8(p.tipo), QString::fromUtf8(p.ug), Pasta(), "03 - MARÇO",
                                  true, p.ignorarMov, std::nullopt));
    // Exactly one dialog: the first condition that fails ends the run, and no later check adds a
    // message of its own.
    ASSERT_EQ(dialogos->Count(), 1);
    const auto m = dialogos->Last();
    EXPECT_EQ(m.Kind, TMsgDlgType::mtWarning);
    EXPECT_EQ(m.Buttons, mbOK);
    EXPECT_EQ(m.DefaultButton, mbOK);
    EXPECT_EQ(m.Text, p.mensagem);
    EXPECT_TRUE(PastaVazia());
    EXPECT_TRUE(g->ListaArq.isEmpty());
    // Stronger than the empty folder: the run did not even announce a file to the progress window,
    // so none was begun and then removed.
    EXPECT_FALSE(progresso.Chamadas.join(",").contains("IniciarArquivo"));
}

// The end of the range is excluded, so 0 to 6 are the seven cases of Paradas(). A case added there
// needs the 7 raised, or it is never run; a larger number than the cases would index past the
// vector.
INSTANTIATE_TEST_SUITE_P(Paradas, ParadaTest, ::testing::Range(0, 7));

// The journal checks of the run: the court sequence is required of the chosen entities' entries of
// the month only, while a closing entry of any entity lets a balance run through.
TEST_F(ExecucaoTest, TheJournalChecksLookAtTheChosenEntitiesOrAtTheWholeJournal) {
    const QString sequencia = QStringLiteral(
        "É necessário efetuar o acerto do sequencial contábil!!!\rClique no Botão \"Acerto Seq.Contábil\" e "
        "efetue!!!");
    const QString fechamento = QStringLiteral(
        "O sistema não encontrou os lançamentos de finalização no Diário/Razão.\rPor gentileza, efetue os "
        "lançamentos de finalização antes de tentar gerar novamente os arquivos de balanço.");
    // Each case adds its rows to the journal and expects either the given warning or a written
    // file. For the balance, the fixture's entry of kind 33 and the one of kind 34 count as
    // closing, while the neighbouring kinds 32 and 35 must not.
    const struct {
        const char *nome;
        const char *tipo;
        const char *ug;
        // the journal's rows besides the one of the fixture: UG, IE, date, court sequence (NULL or a number)
        QStringList diario;
        bool semFechamentoDaEntidade; // the fixture's closing entry of entity 1 removed
        QString parada;               // empty: the run writes its file
    } casos[] = {
        {"entry without sequence of an entity not chosen", "MENSAL", "1", {"2, 2, '2026-03-10', NULL"}, false, {}},
        {"entry without sequence of the second entity chosen", "MENSAL", "1, 2", {"2, 2, '2026-03-10', NULL"},
         false, sequencia},
        {"entry without sequence of another month", "MENSAL", "1, 2", {"1, 2, '2026-02-28', NULL"}, false, {}},
        // the month of the entry's date decides, whatever its year
        {"entry without sequence of the same month a year before", "MENSAL", "1", {"1, 2, '2025-03-31', NULL"},
         false, sequencia},
        // the sequence is a condition of the monthly run alone
        {"entry without sequence of the month in a payroll run", "FOLHA", "1", {"1, 2, '2026-03-10', NULL"},
         false, {}},
        {"closing entry of an entity not chosen", "BALANÇO", "1", {"2, 34, '2026-12-31', 5"}, true, {}},
        {"entries of kinds around the closing ones only", "BALANÇO", "1",
         {"1, 32, '2026-12-31', 5", "1, 35, '2026-12-31', 6"}, true, fechamento},
    };
    // Entity 2 is given code and type so that choosing "1, 2" passes the checks of entities and
    // reaches those of the journal.
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA MUNICIPAL', 2, 2)");
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // Drops the rows of the case before and keeps the fixture's entry, whose key is 1.
        Exec("DELETE FROM CONDIA_TCE WHERE PK_CONDIA_TCE > 1");
        // The fixture's row stays in the table; changing its kind to 2 is enough to stop it
        // counting as a closing entry. Both branches write the kind, because the row carries over
        // from case to case and a balance case may have left it at 2.
        Exec(c.semFechamentoDaEntidade ? "UPDATE CONDIA_TCE SET IE = 2 WHERE PK_CONDIA_TCE = 1"
                                       : "UPDATE CONDIA_TCE SET IE = 33 WHERE PK_CONDIA_TCE = 1");
        // The keys begin at 11, clear of the fixture's entry and within what the DELETE above
        // removes.
        int pk = 10;
        // The second placeholder takes four columns at once: "2, 2, '2026-03-10', NULL" becomes
        // VALUES (1, 11, 2, 2, '2026-03-10', NULL).
        for (const QString &linha : c.diario)
            Exec(QStringLiteral("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, SEQ_SAGRES) VALUES "
                                "(1, %1, %2)")
                     .arg(++pk)
                     .arg(linha));
        // A file written by the case before would satisfy the check for an existing file, or spoil
        // the one for an empty folder, so each case starts with a new folder.
        QDir(Pasta()).removeRecursively();
        QDir().mkpath(Pasta());
        dialogos->Clear();
        const QString tipo = QString::fromUtf8(c.tipo);
        auto g = NovoGerador();
        // The code has to belong to the type, since registering a code the type does not have
        // throws.
        const QString codigo = tipo == "FOLHA" ? QStringLiteral("EFP") : QStringLiteral("IDE");
        RegistraEscritorTeste(*g, tipo, codigo, "SELECT EMPRESA, NOME FROM TABEMPRESA WHERE EMPRESA = 1");
        const bool terminou = g->Gera_arquivos(tipo, QString::fromUtf8(c.ug), Pasta(), "03 - MARÇO", false,
                                               false, std::nullopt);
        if (c.parada.isEmpty()) {
            EXPECT_TRUE(terminou);
            // The file name ends in the month code: 03 for the monthly and payroll runs, and 00
            // for the balance, although it is given "03 - MARÇO" as well.
            EXPECT_TRUE(QFileInfo::exists(Pasta() + codigo + (tipo == "BALANÇO" ? "00.txt" : "03.txt")));
        } else {
            EXPECT_FALSE(terminou);
            EXPECT_EQ(Textos(), QStringList({c.parada}));
            EXPECT_TRUE(PastaVazia());
        }
    }
}

TEST_F(ExecucaoTest, IgnoringTheAccountingMovementSkipsTheSequenceCheck) {
    // The same entry that stops the monthly run in the "sequencial contábil" case, so the flag
    // passed below is what makes the difference.
    Exec("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, SEQ_SAGRES) VALUES (1, 2, 1, 2, "
         "'2026-03-10', NULL)");
    auto g = NovoGerador();
    RegistraEscritorTeste(*g, "MENSAL", "EMP", "SELECT EMPRESA, NOME FROM TABEMPRESA");
    EXPECT_TRUE(g->Gera_arquivos("MENSAL", "1", Pasta(), "03 - MARÇO", false, true, std::nullopt));
    EXPECT_TRUE(QFileInfo::exists(Pasta() + "EMP03.txt")) << "the writer receives the month code";
    // A journal entry of another month does not stop the run either.
    Exec("UPDATE CONDIA_TCE SET DATAE = '2026-04-10' WHERE PK_CONDIA_TCE = 2");
    auto g2 = NovoGerador();
    RegistraEscritorTeste(*g2, "MENSAL", "EMP", "SELECT EMPRESA, NOME FROM TABEMPRESA");
    EXPECT_TRUE(g2->Gera_arquivos("MENSAL", "1", Pasta(), "03 - MARÇO", false, false, std::nullopt));
}

TEST_F(ExecucaoTest, TheFileListPicksWritersInItsOrderAndSkipsUnknownCodes) {
    auto g = NovoGerador();
    QStringList chamados;
    for (const char *c : {"IDE", "REC", "DSP"})
        g->RegistraEscritor("LOA", c, [&chamados, c](const QString &mes) { chamados << QString(c) + mes; });
    // The code is what stands before the hyphen, with spaces around it and letter case ignored: "
    // ide - X" calls IDE. "emp" is not a code of this type and "SEM HIFEN" has no code at all;
    // both are passed over without an error. REC has a writer but is not in the list, so it is not
    // called.
    g->Gera_arquivos(
        "LOA", "1", Pasta(), "", false, false,
        QStringList{"DSP - ARQUIVO DAS DESPESAS", "emp - NÃO É DESTE TIPO", "SEM HIFEN", " ide - X"});
    EXPECT_EQ(chamados, QStringList({"DSP00", "IDE00"}));
    // The placeholders follow also with a list.
    EXPECT_EQ(g->ListaArq, QStringList({Pasta() + "PPA5208726.doc", Pasta() + "LDO5208726.doc",
                                        Pasta() + "LOA5208726.doc"}));
    EXPECT_FALSE(progresso.Chamadas.join(",").contains("DefinirTotalArquivos"));
}

TEST_F(ExecucaoTest, WithoutListTheFixedOrderRunsTheRegisteredWritersOnly) {
    auto g = NovoGerador();
    QStringList chamados;
    // Registered in an order unlike the expected one, which shows that the order of the run does
    // not come from the registration.
    for (const char *c : {"LNC", "IDE", "DMR", "PCT", "TFR", "ECL"})
        g->RegistraEscritor("MENSAL", c, [&chamados, c](const QString &) { chamados << c; });
    g->Gera_arquivos("MENSAL", "1", Pasta(), "11 - NOVEMBRO", false, false, std::nullopt);
    // Without a list the decree file DMR follows the fuel stock ECL; the check list shows it after LNC.
    EXPECT_EQ(chamados, QStringList({"IDE", "ECL", "DMR", "TFR", "PCT", "LNC"}));
    // The total counts the files that have a writer, six here, and not all the files of the
    // monthly type; the progress would otherwise never reach its end.
    EXPECT_TRUE(progresso.Chamadas.contains("DefinirTotalArquivos(6)"));
    EXPECT_EQ(g->ArquivosDisponiveis("MENSAL"),
              QStringList({"IDE - IDENTIFICAÇÃO DO MUNICÍPIO",
                           "ECL - ARQUIVO DE ESTOQUE DE COMBUSTÍVEL/LUBRIFICANTE",
                           "TFR - TRANSFERÊNCIA DE FONTES DE RECURSOS NAS CONTAS BANCÁRIAS",
                           "PCT - ARQUIVO DO PLANO DE CONTAS", "LNC - ARQUIVO DE LANÇAMENTOS CONTÁBEIS",
                           "DMR - DECRETO MUNICIPAL REGULAMENTADOR DO PREGÃO / REGISTRO DE PREÇOS"}));
    // A code the type does not know fails when it is registered, so a mistyped code does not wait
    // for a run to show up.
    EXPECT_THROW(g->RegistraEscritor("MENSAL", "XYZ", [](const QString &) {}), EZuvError);
}

TEST_F(ExecucaoTest, AMonthlyRunWithAnEmptyListWritesNothingAndSaysSo) {
    auto g = GeradorCompleto();
    // An empty list is not the same as no list: std::nullopt runs the registered writers, while
    // QStringList{} chooses none of them. The run still returns true, as nothing failed, and the
    // dialog tells the user that no file was made.
    EXPECT_TRUE(g->Gera_arquivos("MENSAL", "1", Pasta(), "03 - MARÇO", true, false, QStringList{}));
    EXPECT_TRUE(PastaVazia()) << "not even an empty archive";
    EXPECT_EQ(Textos(), QStringList({"Nenhum arquivo foi gerado!!!\r\nNenhum dos arquivos escolhidos é gerado "
                                     "para este tipo de geração.\r\nO arquivo compactado anterior foi mantido."}));
}

TEST_F(ExecucaoTest, ABalanceUnderADebuggerCanLeavePFROut) {
    auto g = NovoGerador();
    g->Contexto().EmDepuracao = true;
    QStringList chamados;
    // Starts true and is and-ed by each writer, so one writer that runs with the window closed
    // leaves it false for good.
    bool aguardeAberta = true;
    // The writer is kept by the very generator it calls, so a plain pointer stays valid for as
    // long as the writer can run.
    TDmArqsBase *gerador = g.get();
    for (const char *c : {"IDE", "PFR", "BAC"})
        g->RegistraEscritor("BALANÇO", c, [this, &chamados, &aguardeAberta, c, gerador](const QString &) {
            chamados << c;
            // a file written, so that the run makes its archive
            gerador->AbreArquivo(QString::fromLatin1(c) + QStringLiteral(".txt"));
            gerador->FechaArquivo(0);
            aguardeAberta = aguardeAberta && aguardes.Aberta();
        });
    // The answer has to be queued before the run, because the question is asked inside
    // Gera_arquivos.
    dialogos->QueueAnswer(mrNo);
    g->Gera_arquivos("BALANÇO", "1, 2, 3", Pasta(), "", true, false, std::nullopt);
    EXPECT_EQ(chamados, QStringList({"IDE", "BAC"}));
    // At least one dialog, as the run may show others after the question; the question itself must
    // be the first.
    ASSERT_GE(dialogos->Count(), 1);
    const auto pergunta = dialogos->Registros().first();
    EXPECT_EQ(pergunta.Text, "Deseja gerar o PFR?");
    EXPECT_EQ(pergunta.Kind, TMsgDlgType::mtConfirmation);
    EXPECT_EQ(pergunta.Buttons, mbYesNo);
    EXPECT_EQ(pergunta.DefaultButton, mbNo);
    ASSERT_FALSE(aguardes.Textos.isEmpty());
    EXPECT_EQ(aguardes.Textos.first(),
              "Aguarde...\rEstamos gerando os arquivos e isso pode demorar um pouco.");
    EXPECT_TRUE(aguardeAberta) << "the wait window stays up while the balance writers run";
    EXPECT_FALSE(aguardes.Aberta());
    // The name carries the entity list just as it was passed, commas and spaces included.
    EXPECT_EQ(g->NomeZip, "ZUVGO_BALANÇO_1, 2, 3_.zip");
    EXPECT_EQ(g->TodasEntidades, "1, 2, 3");
}

// A run without list calls the code's writer for that case when one is registered; a later writer of
// the code serves both cases again (an exercise that has one PFR writer for both).
TEST_F(ExecucaoTest, AWriterWithoutListServesOnlyTheRunWithoutListUntilTheCodeIsRegisteredAgain) {
    auto g = NovoGerador();
    QStringList chamados;
    // Makes a writer that does nothing but note its name, so that chamados tells which
    // registration served each run.
    auto escritor = [&chamados](const char *nome) {
        return [&chamados, nome](const QString &) { chamados << QLatin1String(nome); };
    };
    g->RegistraEscritor("BALANÇO", "PFR", escritor("com lista"));
    g->RegistraEscritorSemLista("BALANÇO", "PFR", escritor("sem lista"));
    EXPECT_THROW(g->RegistraEscritorSemLista("BALANÇO", "XYZ", escritor("x")), EZuvError);
    g->Gera_arquivos("BALANÇO", "1", Pasta(), "", false, false, std::nullopt);
    g->Gera_arquivos("BALANÇO", "1", Pasta(), "", false, false, QStringList({"PFR - ARQUIVO"}));
    // Registering the code again also drops the writer for runs without list. If that one
    // survived, the third run would give "sem lista" instead of "novo".
    g->RegistraEscritor("BALANÇO", "PFR", escritor("novo"));
    g->Gera_arquivos("BALANÇO", "1", Pasta(), "", false, false, std::nullopt);
    EXPECT_EQ(chamados, QStringList({"sem lista", "com lista", "novo"}));
}

TEST_F(ExecucaoTest, AFailingWriterEndsTheRunAndClosesTheWaitWindow) {
    auto g = NovoGerador();
    g->RegistraEscritor("BALANÇO", "IDE", [](const QString &) { throw EZuvError("falhou"); });
    // The writer's exception reaches the caller as it is: the run shows no dialog for it, but it
    // must close the wait window on the way out.
    EXPECT_THROW(g->Gera_arquivos("BALANÇO", "1", Pasta(), "", true, false, std::nullopt), EZuvError);
    EXPECT_EQ(aguardes.Textos.size(), 1);
    EXPECT_FALSE(aguardes.Aberta());
    EXPECT_EQ(dialogos->Count(), 0);
}

// However a run ends, the large blocks its closed datasets left for later loads are handed back to the
// system as it ends, so a clerk's next run of the sitting does not start on top of them.
TEST_F(ExecucaoTest, TheBlocksARunsClosedDatasetsLeftAreHandedBackHoweverTheRunEnds) {
    enum class TFim { Conclui, Falha, Cancela };
    const struct {
        const char *caso;
        TFim fim;
    } casos[] = {{"the run completes", TFim::Conclui},
                 {"a writer fails", TFim::Falha},
                 {"the run is cancelled", TFim::Cancela}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // Blocks kept by earlier tests or by the case before would blur the measure, so each case
        // begins with none.
        ReleaseKeptColumnBlocks();
        size_t guardadosNoEscritor = 0;
        auto g = NovoGerador();
        g->RegistraEscritor("LOA", "ORGAO", [&](const QString &) {
            {
                // a result of 200,000 rows, closed before the writer ends
                TColumnStore grande;
                grande.Reset({TFieldDef{QStringLiteral("A"), TFieldType::ftLargeint}});
                for (int i = 0; i < 200000; ++i)
                    grande.PutInt64(grande.AddRow(), 0, i);
            }
            // Measured inside the writer, since after the run the count must be zero. Without this
            // value a zero at the end could also mean that nothing had ever been kept.
            guardadosNoEscritor = KeptColumnBlockBytes();
            if (c.fim == TFim::Falha)
                throw EZuvError("falhou");
            if (c.fim == TFim::Cancela)
                throw EAbort();
        });
        bool terminou = false;
        // Of the three endings only a writer's EZuvError leaves Gera_arquivos. EAbort is taken
        // there as a cancel and gives false, so it needs no handler here.
        try {
            terminou = g->Gera_arquivos("LOA", "1", Pasta(), "", false, false, std::nullopt);
        } catch (const EZuvError &) {
            EXPECT_EQ(c.fim, TFim::Falha);
        }
        EXPECT_EQ(terminou, c.fim == TFim::Conclui);
        // One column of 200,000 rows of 8 bytes is 1,600,000 bytes. It is a lower bound, as blocks
        // may have room to spare.
        EXPECT_GE(guardadosNoEscritor, size_t(200000) * sizeof(qint64)) << "the closed result's blocks are kept";
        EXPECT_EQ(KeptColumnBlockBytes(), 0u);
    }
}

TEST_F(ExecucaoTest, AnEntityListThatIsNotNumbersIsRefused) {
    auto g = GeradorCompleto();
    // Refused by exception, unlike an unknown entity such as "99", which is a well-formed list and
    // ends in a warning and false.
    EXPECT_THROW(g->Gera_arquivos("LOA", "1) OR (1=1", Pasta(), "", false, false, std::nullopt), EZuvError);
    EXPECT_TRUE(PastaVazia());
}

// The month of a monthly or payroll run is the number of its first two characters, 01 to 12: any other
// text is refused before a file is written; December still runs.
TEST_F(ExecucaoTest, AMonthlyOrPayrollRunTakesOnlyTheMonthsOneToTwelve) {
    for (const char *tipo : {"MENSAL", "FOLHA"}) {
        // The numbers just outside the range on both sides, a text too short to hold a month, and
        // one whose first two characters are not digits.
        for (const char *mes : {"00 - ZERO", "13 - TREZE", "", "MA"}) {
            SCOPED_TRACE(std::string(tipo) + " " + mes);
            auto g = GeradorCompleto();
            EXPECT_THROW(g->Gera_arquivos(tipo, "1", Pasta(), QString::fromUtf8(mes), false, true, std::nullopt),
                         EZuvError);
            EXPECT_TRUE(PastaVazia());
        }
    }
    // This loop comes after the refusals because its runs leave files in the folder, and
    // PastaVazia could no longer hold.
    for (const char *tipo : {"MENSAL", "FOLHA"}) {
        SCOPED_TRACE(tipo);
        auto g = GeradorCompleto();
        EXPECT_NO_THROW(g->Gera_arquivos(tipo, "1", Pasta(), "12 - DEZEMBRO", false, true, std::nullopt));
        EXPECT_FALSE(g->ListaArq.isEmpty());
    }
}

TEST_F(ExecucaoTest, TheRevenueDeductionsGetTheirCourtCodeAndName) {
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC) VALUES (1, '1.7.1.8.01.1.1', 'FPM', 'COTA-PARTE DO "
         "FPM')");
    // Lacks both court columns. The code becomes a 9 followed by CODRE without its first three
    // dots, so 1.7.1.8.01.1.1 gives 91718.01.1.1. The name comes from NOMREC, not from the shorter
    // NOMRE.
    Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, COD_TCE, NOMRE_TCE) "
         "VALUES (1, 1, '1.7.1.8.01.1.1', '1.7.1.8.01.1.1', NULL, NULL)");
    // Already has both values: the old code is replaced by the derived one, 91112.50.0.1, while
    // the name it has is kept.
    Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, COD_TCE, NOMRE_TCE) "
         "VALUES (1, 2, '1.1.1.2.50.0.1', '9.9', 'velho', 'NOME PROPRIO')");
    auto g = NovoGerador();
    g->AtualizaDeducoesFundeb();
    QStringList linhas;
    conn->ForEachRow(
        "SELECT FICHA, COD_TCE, NOMRE_TCE FROM RECORC_DEDUCOES ORDER BY FICHA", {},
        [](const QList<TDbColumn> &) {},
        [&](QVector<QVariant> &r) { linhas << r[1].toString() + "|" + r[2].toString(); });
    EXPECT_EQ(linhas, QStringList({"91718.01.1.1|COTA-PARTE DO FPM", "91112.50.0.1|NOME PROPRIO"}));
}

// The court name comes from the revenue of the deduction's own database: the same code in another
// database names nothing.
TEST_F(ExecucaoTest, TheDeductionsCourtNameIsTheRevenueOfItsOwnDatabase) {
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC) VALUES (1, '1.7.1.8.01.1.1', 'FPM', 'NOME DA BASE 1')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC) VALUES (2, '1.7.1.8.01.1.1', 'FPM', 'NOME DA BASE 2')");
    // Registered in database 1 alone. The second deduction below uses this code in database 2, so
    // a lookup that ignored DB would wrongly give it this name.
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC) VALUES (1, '1.7.2.8.01.1.1', 'ICMS', 'SO NA BASE 1')");
    Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, COD_TCE, NOMRE_TCE) "
         "VALUES (2, 1, '1.7.1.8.01.1.1', '1.7.1.8.01.1.1', NULL, NULL)");
    Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, COD_TCE, NOMRE_TCE) "
         "VALUES (2, 2, '1.7.2.8.01.1.1', '1.7.2.8.01.1.1', NULL, '')");
    auto g = NovoGerador();
    g->AtualizaDeducoesFundeb();
    QStringList linhas;
    // A NULL name would read as empty text through toString, so COALESCE gives it a mark of its
    // own.
    conn->ForEachRow(
        "SELECT FICHA, COALESCE(NOMRE_TCE, '<null>') FROM RECORC_DEDUCOES ORDER BY FICHA", {},
        [](const QList<TDbColumn> &) {},
        [&](QVector<QVariant> &r) { linhas << r[1].toString(); });
    EXPECT_EQ(linhas, QStringList({"NOME DA BASE 2", "<null>"}));
}

// The attachment lost at the second statement or at the commit, on each back end: neither column of
// the repair is written.
TEST_F(ExecucaoTest, TheDeductionRepairIsAppliedWholeOrNotAtAll) {
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC) VALUES (1, '1.7.1.8.01.1.1', 'FPM', 'COTA-PARTE DO "
         "FPM')");
    Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, COD_TCE, NOMRE_TCE) "
         "VALUES (1, 1, '1.7.1.8.01.1.1', '1.7.1.8.01.1.1', NULL, NULL)");
    // The second number is how many matching steps go through before the loss: with 1, the first
    // UPDATE succeeds and the second fails; with 0, the first commit fails.
    const struct {
        TLossPoint ponto;
        int antes;
    } casos[] = {{TLossPoint::Statement, 1}, {TLossPoint::Commit, 0}};
    // A second connection sees what was committed and nothing of conn's open work, and it goes on
    // working when conn loses its attachment.
    auto outra = dbs.Connect(TSuiteDatabase::Contabil);
    outra->Open();
    for (TDbBackend backend : kBackends) {
        TConnectionParams p = conn->Params();
        p.Backend = backend;
        // The back end is changed with the connection closed, so that the reopened one uses it.
        conn->Close();
        conn->SetParams(p);
        conn->Open();
        for (const auto &c : casos) {
            // Backend and loss point in one number: the tens tell the backend and the units the
            // point.
            SCOPED_TRACE(int(backend) * 10 + int(c.ponto));
            auto g = NovoGerador();
            conn->SimulateLostAttachment(c.ponto, c.antes, QStringLiteral("UPDATE"));
            EXPECT_ANY_THROW(g->AtualizaDeducoesFundeb());
            // A transaction left open after the loss would stand in the way of the next case,
            // which uses the same connection.
            EXPECT_FALSE(conn->InTransaction());
            // Each dash stands for a column still NULL. A repair applied by half would show a
            // value on one side, and the next case relies on finding both columns still empty.
            EXPECT_EQ(outra
                          ->ExecSQLScalar("SELECT COALESCE(COD_TCE, '-') || '|' || COALESCE(NOMRE_TCE, '-') "
                                          "FROM RECORC_DEDUCOES WHERE DB = 1 AND FICHA = 1")
                          .toString(),
                      "-|-");
        }
    }
    // and with the attachment whole, both columns at once
    auto g = NovoGerador();
    g->AtualizaDeducoesFundeb();
    EXPECT_EQ(outra
                  ->ExecSQLScalar("SELECT COD_TCE || '|' || NOMRE_TCE FROM RECORC_DEDUCOES WHERE DB = 1 AND "
                                  "FICHA = 1")
                  .toString(),
              "91718.01.1.1|COTA-PARTE DO FPM");
}

TEST_F(ExecucaoTest, ATypeWithoutWritersIsRefusedBeforeTheRunReadsOrWritesAnything) {
    // A deduction without its court code acts as a witness: a run that got as far as the
    // corrections would fill COD_TCE, which is read again at the end.
    Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, COD_TCE, NOMRE_TCE) "
         "VALUES (1, 1, '1.7.1.8.01.1.1', '1.7.1.8.01.1.1', NULL, NULL)");
    auto g = NovoGerador();
    RegistraEscritorTeste(*g, "LOA", "ORGAO", "SELECT EMPRESA, NOME FROM TABEMPRESA");
    const struct {
        const char *tipo, *texto;
    } casos[] = {
        {"MENSAL",
         "A geração dos arquivos de \"BALANCETE MENSAL\" do exercício 2026 ainda não está disponível "
         "nesta versão do sistema."},
        {"FOLHA", "A geração dos arquivos de \"FOLHA DE PAGAMENTO\" do exercício 2026 ainda não está "
                  "disponível nesta versão do sistema."},
        {"BALANÇO", "A geração dos arquivos de \"BALANÇO\" do exercício 2026 ainda não está disponível nesta "
                    "versão do sistema."},
        {"ANUAL", "Tipo de geração desconhecido: \"ANUAL\"."},
    };
    // The first three types exist in the exercise but have no writer on this generator, as only
    // LOA was given one; "ANUAL" is no type at all and gets a message of its own. A run that
    // returns instead of throwing is itself a failure.
    for (const auto &c : casos) {
        try {
            g->Gera_arquivos(QString::fromUtf8(c.tipo), "1", Pasta(), "03 - MARÇO", true, false,
                             std::nullopt);
            ADD_FAILURE() << c.tipo << " ran";
        } catch (const EZuvError &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.texto));
        }
    }
    EXPECT_TRUE(PastaVazia()) << "no empty archive told as success";
    // The refusal is told by the exception's text alone, and showing it is left to the caller.
    EXPECT_EQ(dialogos->Count(), 0);
    EXPECT_TRUE(conn->ExecSQLScalar("SELECT COD_TCE FROM RECORC_DEDUCOES").isNull()) << "no correction ran";
    // The type that has its writers runs.
    EXPECT_TRUE(g->Gera_arquivos("LOA", "1", Pasta(), "", false, false, std::nullopt));
}

} // namespace
