// The consistency report on an exercise's database and the previous one: QUVA2024.FDB in a folder named
// 2024 beside QUVA2023.FDB in a folder named 2023, so the year occurs twice in each path.
#include "ValidadorFixture.h"
#include "support/CopiaArquivo.h"

#include <QDir>
#include <QFile>

namespace {

class RelatorioErrosTest : public TValidadorFixture {
protected:
    void SetUp() override {
        TValidadorFixture::SetUp();
        const QString pristina = QDir(TTestDatabases::PristineFolder())
                                     .filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, 2026));
        for (int ano : {2024, 2023}) {
            const QString pasta = QDir(m_dbs.Folder()).filePath(QString::number(ano));
            QDir().mkpath(pasta);
            const QString arquivo = QDir(pasta).filePath(QStringLiteral("QUVA%1.FDB").arg(ano));
            ASSERT_TRUE(CopiaArquivo(pristina, arquivo));
            QFile::setPermissions(arquivo, QFile::ReadOwner | QFile::WriteOwner);
            (ano == 2024 ? m_arquivo : m_arquivoAnt) = arquivo;
        }
        m_admin = Administrar(m_arquivo);
        m_ant = Administrar(m_arquivoAnt);
        m_admin->ExecSQL("DELETE FROM CADCLI");
    }
    void TearDown() override {
        m_ant.reset();
        m_admin.reset();
    }
    static void Ficha(TFDConnection &c, int pk, int ficha, const char *extra, const QVariant &fichaExtra = {},
                      const char *balco = "3.3.90.30", double satua = 0, int db = 5, int empresa = 1) {
        c.ExecSQL("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO, SATUA) "
                  "VALUES (:DB, :PK, :F, :EMP, :E, :FE, :B, :S)",
                  {{"DB", db},
                   {"PK", pk},
                   {"F", ficha},
                   {"EMP", empresa},
                   {"E", extra},
                   {"FE", fichaExtra},
                   {"B", balco},
                   {"S", satua}});
    }
    static void Empenho(TFDConnection &c, int pk, int pkemp, int ficha, const QDate &data, double vadem,
                        const QVariant &pkempe = {}, int db = 5) {
        c.ExecSQL("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, PKEMPE, FICHA, NEMPG, DATAE, VADEM, VAPAG, "
                  "ANULA, TPEM) "
                  "VALUES (:DB, :PK, :P, :PE, :F, :N, :D, :V, 0, 0, 'OR')",
                  {{"DB", db},
                   {"PK", pk},
                   {"P", pkemp},
                   {"PE", pkempe},
                   {"F", ficha},
                   {"N", pkemp + 10},
                   {"D", data},
                   {"V", vadem}});
    }
    static void Extra(TFDConnection &c, int pk, int extra, const QVariant &extraAnt = {}, int empresa = 1) {
        c.ExecSQL("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, EXTRA_ANT) VALUES (5, :PK, :EMP, :E, :A)",
                  {{"PK", pk}, {"EMP", empresa}, {"E", extra}, {"A", extraAnt}});
    }
    // Two open commitments of 2023 on the extra sheet 300 (and one on 301, which has no successor),
    // carried into 2024 on the extra sheet 400, whose budget sheet is 55.
    void Transportados() {
        Extra(*m_ant, 1, 300);
        Extra(*m_ant, 2, 301);
        Ficha(*m_ant, 1, 9300, "S", 300, "2.1.8.8");
        Ficha(*m_ant, 2, 9301, "S", 301, "2.1.8.8");
        Empenho(*m_ant, 1, 70, 9300, QDate(2023, 5, 2), 100);
        Empenho(*m_ant, 2, 71, 9300, QDate(2023, 5, 3), 200);
        Empenho(*m_ant, 3, 72, 9301, QDate(2023, 5, 4), 300);
        Extra(*m_admin, 1, 400, 300);
        Ficha(*m_admin, 1, 55, "N", 400);
        Empenho(*m_admin, 1, 1, 9400, QDate(2024, 1, 2), 100, 70);
        Empenho(*m_admin, 2, 2, 9400, QDate(2024, 1, 2), 200, 71);
        Empenho(*m_admin, 3, 3, 9401, QDate(2024, 1, 2), 300, 72);
    }
    QString FichaDe(int pkemp) { return Texto("SELECT FICHA FROM DESPES WHERE PKEMP = :P", {{"P", pkemp}}); }
    QVariant Estado() { return m_admin->ExecSQLScalar("SELECT CORR_EXTRA FROM CADCLI WHERE DB = 5"); }

    QString m_arquivoAnt;
    std::unique_ptr<TFDConnection> m_ant;
    const QString kErro = QStringLiteral("*** ERRO ao efetuar a conferência dos empenhos extras ***");
};

TEST_P(RelatorioErrosTest, CleanDatabaseGivesAnEmptyList) {
    Cliente(5, "2024", "GO");
    Ficha(*m_admin, 1, 10, "N");
    Empenho(*m_admin, 1, 1, 10, QDate(2024, 3, 1), 50);
    auto v = Novo(5);
    EXPECT_EQ(v->VERIFICACOES_COM_ERRO(), QStringList());
    EXPECT_TRUE(Estado().isNull());
    EXPECT_FALSE(v->Conexao().Connected());
    EXPECT_FALSE(v->ConexaoAnt().Connected());
}

TEST_P(RelatorioErrosTest, CommitmentOfThePreviousYearIsListedOnce) {
    Cliente(5, "2024", "GO");
    Ficha(*m_admin, 1, 10, "N");
    Empenho(*m_admin, 1, 5, 10, QDate(2023, 12, 31), 1500.5);
    // another entity's commitment and revenue outside the exercise are not this report's
    Ficha(*m_admin, 2, 10, "N", {}, "3.3.90.30", 0, 6);
    Empenho(*m_admin, 2, 6, 10, QDate(2023, 12, 30), 10, {}, 6);
    m_admin->ExecSQL("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (6, 1, 1, '2023-12-30', 5)");
    auto v = Novo(5);
    const QStringList esperado = {
        "",
        QString::fromUtf8("ERRO:EXISTEM EMPENHOS COM DATA FORA DO EXERCÍCIO!"),
        QString::fromUtf8(
            "SOLUÇÃO: Altere a data dos empenhos abaixo para o data correta ou zere o valor do empenho!"),
        "Empenho Numero 15-OR no valor de 1.500,50 !",
        "",
        "",
        "",
        ""};
    EXPECT_EQ(v->VERIFICACOES_COM_ERRO(), esperado);
}

TEST_P(RelatorioErrosTest, NegativeBalanceRevenueOutsideAndOrphanPaymentOrder) {
    Cliente(5, "2024", "GO");
    Ficha(*m_admin, 1, 20, "N", {}, "3.3.90.30", -1234.5);
    m_admin->ExecSQL("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (5, 8, 1, '2025-01-02', 5)");
    m_admin->ExecSQL(
        "INSERT INTO ORDPAG (DB, PK_ORDPAG, ORDPG, ORDPGSEQ, COMP, EMPRESA) VALUES (5, 1, 3, 31, 'S', 1)");
    auto v = Novo(5);
    const QStringList r = v->VERIFICACOES_COM_ERRO();
    ASSERT_EQ(r.size(), 15) << r.join('|').toStdString();
    EXPECT_EQ(r[0], "  ********************    URGENTE ***************************");
    EXPECT_EQ(r[6], r[0]);
    EXPECT_EQ(r[7], QString::fromUtf8("Ficha n.º 20 --- Entidade: 1 --SALDO DE DOTAÇÃO -1.234,500"));
    EXPECT_EQ(r[8], QString::fromUtf8(
                        "Receita Numero 8 no dia 02/01/2025! Não podem haver receitas efetuadas fora do "
                        "exercício! Altere a data ou zere a receita!"));
    EXPECT_EQ(r.mid(9, 3), QStringList({"", "", ""}));
    EXPECT_EQ(r[12], QString::fromUtf8(
                         "As seguintes Ordens de Pagamento estão pagas e não constam os empenhos!!! "));
    EXPECT_EQ(r[14], QString::fromUtf8("Ordem de Pagamento n.º 31 - Entidade: 1"));
}

TEST_P(RelatorioErrosTest, LiquidatedAboveCommittedIsListedWithItsAmounts) {
    Cliente(5, "2024", "GO");
    Ficha(*m_admin, 1, 10, "N");
    Empenho(*m_admin, 1, 7, 10, QDate(2024, 2, 1), 100);
    m_admin->ExecSQL("INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM) "
                     "VALUES (5, 1, 1, 7, 1, '2024-02-02', 1250.75)");
    auto v = Novo(5);
    const QStringList r = v->VERIFICACOES_COM_ERRO();
    // 1250,75 liquidated of 100 committed: processed 1250,75, not processed 100 - 1250,75
    ASSERT_EQ(r.size(), 7) << r.join('|').toStdString();
    EXPECT_TRUE(r[0].startsWith(QString::fromUtf8("Inconsistência encontrada com o valor a pagar dos")));
    EXPECT_EQ(r[1],
              QString::fromUtf8(
                  "EMPENHO:17 A PAGAR:100,00 A PAGAR PROCESSADO:1.250,75 A PAGAR NÃO PROCESSADO: -1.150,75"));
    EXPECT_TRUE(r[2].startsWith(QString::fromUtf8("Inconsistência encontrada com o valor Liquidado maior")));
    EXPECT_EQ(r[3], "ENTIDADE:1->   EMPENHO:000017/OR\r     EMPENHADO:100,00\r     LIQUIDADO:1.250,75\r\r");
    EXPECT_EQ(r.mid(4, 3), QStringList({"", "", ""}));
}

// The situation covers the budget sheets and the extra sheets of the carried-over ledger (3211) of
// the report's entity; other extra sheets and other entities' sheets are left out.
TEST_P(RelatorioErrosTest, SituationOfBudgetSheetsAndOfTheCarriedOverLedger) {
    Cliente(5, "2024", "GO");
    Ficha(*m_admin, 1, 10, "N");
    Ficha(*m_admin, 2, 9001, "S", {}, "321110101");
    Ficha(*m_admin, 3, 9002, "S", {}, "218810101");
    Ficha(*m_admin, 4, 11, "N");
    m_admin->ExecSQL("UPDATE DESDIS SET EMPRESA = 2 WHERE FICHA = 11");
    const int fichas[] = {10, 9001, 9002, 11};
    for (int i = 0; i < 4; ++i) {
        Empenho(*m_admin, i + 1, i + 1, fichas[i], QDate(2024, 2, 1), 100);
        m_admin->ExecSQL("INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM) "
                         "VALUES (5, :PK, :PK, :PK, 1, '2024-03-01', 120)",
                         {{"PK", i + 1}});
    }
    const QStringList r = Novo(5)->VERIFICACOES_COM_ERRO();
    const QStringList esperado = {
        "ENTIDADE:1->   EMPENHO:000011/OR\r     EMPENHADO:100,00\r     LIQUIDADO:120,00\r\r",
        "ENTIDADE:1->   EMPENHO:000012/OR\r     EMPENHADO:100,00\r     LIQUIDADO:120,00\r\r"};
    ASSERT_EQ(r.size(), 9) << r.join('|').toStdString();
    EXPECT_EQ(r[1], QString::fromUtf8("EMPENHO:11 A PAGAR:100,00 A PAGAR PROCESSADO:120,00 A PAGAR NÃO "
                                      "PROCESSADO: -20,00"));
    EXPECT_EQ(r[2], QString::fromUtf8("EMPENHO:12 A PAGAR:100,00 A PAGAR PROCESSADO:120,00 A PAGAR NÃO "
                                      "PROCESSADO: -20,00"));
    EXPECT_EQ(r.mid(4, 2), esperado);
}

TEST_P(RelatorioErrosTest, CarriedCommitmentsGetTheirNewSheetOnce) {
    Cliente(5, "2024", "GO", "S", "V"); // left running by an older broken report: tried again
    Transportados();
    auto v = Novo(5);
    EXPECT_EQ(v->VERIFICACOES_COM_ERRO(), QStringList());
    EXPECT_EQ(FichaDe(1), "55");
    EXPECT_EQ(FichaDe(2), "55");
    EXPECT_EQ(FichaDe(3), "9401"); // its old extra sheet has no successor
    EXPECT_EQ(Estado().toString(), "C");
    EXPECT_FALSE(v->ConexaoAnt().Connected());

    // once corrected, never again
    m_admin->ExecSQL("UPDATE DESPES SET FICHA = 9400 WHERE PKEMP = 1");
    Novo(5)->VERIFICACOES_COM_ERRO();
    EXPECT_EQ(FichaDe(1), "9400");
}

// Only what was still owed at the end of the previous exercise was carried: committed minus paid and
// annulled, of an extra sheet outside the 3211 and 3237 accounts.
TEST_P(RelatorioErrosTest, OnlyCommitmentsStillOwedOnTheOldExtraSheetAreCorrected) {
    Cliente(5, "2024", "GO");
    Extra(*m_ant, 1, 300);
    Ficha(*m_ant, 1, 9300, "S", 300, "2.1.8.8");
    Ficha(*m_ant, 2, 9301, "S", 300, "321110101");
    Ficha(*m_ant, 3, 9302, "S", 300, "323710101");
    struct TCaso {
        int pkemp, ficha;
        double vadem, vapag, anula;
        const char *fichaNova;
    };
    const TCaso casos[] = {
        {70, 9300, 100, 60, 30, "55"},    // 10 still owed
        {71, 9300, 200, 150, 50, "9400"}, // paid and annulled in full
        {72, 9300, 300, 0, 300, "9400"},  // annulled in full
        {73, 9301, 100, 0, 0, "9400"},    // a 3211 sheet
        {74, 9302, 100, 0, 0, "9400"},    // a 3237 sheet
    };
    Extra(*m_admin, 1, 400, 300);
    Ficha(*m_admin, 1, 55, "N", 400);
    int pk = 1;
    for (const TCaso &k : casos) {
        Empenho(*m_ant, pk, k.pkemp, k.ficha, QDate(2023, 5, 2), k.vadem);
        m_ant->ExecSQL("UPDATE DESPES SET VAPAG = :P, ANULA = :A WHERE PKEMP = :E",
                       {{"P", k.vapag}, {"A", k.anula}, {"E", k.pkemp}});
        Empenho(*m_admin, pk, pk, 9400, QDate(2024, 1, 2), k.vadem - k.vapag - k.anula, k.pkemp);
        ++pk;
    }
    EXPECT_EQ(Novo(5)->VERIFICACOES_COM_ERRO(), QStringList());
    for (int i = 0; i < int(std::size(casos)); ++i) {
        SCOPED_TRACE(casos[i].pkemp);
        EXPECT_EQ(FichaDe(i + 1), casos[i].fichaNova);
    }
    EXPECT_EQ(Estado().toString(), "C");
}

// Extra sheets are numbered per entity: two entities of the database can both have had an extra sheet
// 300, each carried into a successor of its own. A carried commitment goes to the sheet of its own
// entity's successor, never to the other entity's.
TEST_P(RelatorioErrosTest, CarriedCommitmentGoesToTheSuccessorOfItsOwnEntity) {
    Cliente(5, "2024", "GO");
    Extra(*m_ant, 1, 300, {}, 1);
    Extra(*m_ant, 2, 300, {}, 2);
    Ficha(*m_ant, 1, 9300, "S", 300, "2.1.8.8", 0, 5, 1);
    Ficha(*m_ant, 2, 9310, "S", 300, "2.1.8.8", 0, 5, 2);
    Empenho(*m_ant, 1, 70, 9300, QDate(2023, 5, 2), 100);
    Empenho(*m_ant, 2, 80, 9310, QDate(2023, 5, 2), 200);
    Extra(*m_admin, 1, 400, 300, 1);
    Extra(*m_admin, 2, 410, 300, 2);
    Ficha(*m_admin, 1, 55, "N", 400, "3.3.90.30", 0, 5, 1);
    Ficha(*m_admin, 2, 66, "N", 410, "3.3.90.30", 0, 5, 2);
    Empenho(*m_admin, 1, 1, 9400, QDate(2024, 1, 2), 100, 70);
    Empenho(*m_admin, 2, 2, 9410, QDate(2024, 1, 2), 200, 80);
    EXPECT_EQ(Novo(5)->VERIFICACOES_COM_ERRO(), QStringList());
    EXPECT_EQ(FichaDe(1), "55");
    EXPECT_EQ(FichaDe(2), "66");
    EXPECT_EQ(Estado().toString(), "C");
}

TEST_P(RelatorioErrosTest, FailureInTheMiddleOfTheCorrectionUndoesItAll) {
    Cliente(5, "2024", "GO");
    Transportados();
    m_admin->ExecDirect("CREATE EXCEPTION E_TESTE_FALHA 'falha provocada'");
    m_admin->ExecDirect("CREATE TRIGGER T_TESTE_FALHA FOR DESPES BEFORE UPDATE AS BEGIN "
                        "IF (NEW.PKEMP = 2) THEN EXCEPTION E_TESTE_FALHA; END");
    // the first update goes through; the second fails
    m_admin->ExecDirect("GRANT USAGE ON EXCEPTION E_TESTE_FALHA TO TRIGGER T_TESTE_FALHA");
    auto v = Novo(5);
    EXPECT_EQ(v->VERIFICACOES_COM_ERRO(), QStringList({kErro}));
    EXPECT_EQ(FichaDe(1), "9400");
    EXPECT_EQ(FichaDe(2), "9400");
    EXPECT_TRUE(Estado().isNull());

    // the next report tries again
    m_admin->ExecDirect("DROP TRIGGER T_TESTE_FALHA");
    EXPECT_EQ(Novo(5)->VERIFICACOES_COM_ERRO(), QStringList());
    EXPECT_EQ(FichaDe(2), "55");
    EXPECT_EQ(Estado().toString(), "C");
}

// The validator lives for the whole session, so its reports follow one another on the same object.
// Once a report has corrected the carried commitments, the next ones leave them alone: the state stays
// "C" and a commitment the user moves afterwards keeps the sheet the user gave it. The same holds when
// the correction was made by another desk after this validator was built.
TEST_P(RelatorioErrosTest, LaterReportsOfTheSameValidatorKeepTheDoneCorrection) {
    Cliente(5, "2024", "GO");
    Transportados();
    auto v = Novo(5);
    EXPECT_EQ(v->VERIFICACOES_COM_ERRO(), QStringList());
    EXPECT_EQ(FichaDe(1), "55");
    ASSERT_EQ(Estado().toString(), "C");

    EXPECT_EQ(v->VERIFICACOES_COM_ERRO(), QStringList());
    EXPECT_EQ(Estado().toString(), "C");
    m_admin->ExecSQL("UPDATE DESPES SET FICHA = 9400 WHERE PKEMP = 1");
    EXPECT_EQ(v->VERIFICACOES_COM_ERRO(), QStringList());
    EXPECT_EQ(FichaDe(1), "9400");
    EXPECT_EQ(Estado().toString(), "C");

    // built before another desk's correction
    m_admin->ExecSQL("UPDATE CADCLI SET CORR_EXTRA = NULL");
    m_admin->ExecSQL("UPDATE DESPES SET FICHA = 9400");
    auto w = Novo(5);
    EXPECT_EQ(Novo(5)->VERIFICACOES_COM_ERRO(), QStringList());
    ASSERT_EQ(Estado().toString(), "C");
    m_admin->ExecSQL("UPDATE DESPES SET FICHA = 9400 WHERE PKEMP = 2");
    EXPECT_EQ(w->VERIFICACOES_COM_ERRO(), QStringList());
    EXPECT_EQ(FichaDe(2), "9400");
    EXPECT_EQ(Estado().toString(), "C");
}

TEST_P(RelatorioErrosTest, MissingPreviousExerciseIsNoError) {
    Cliente(5, "2024", "GO", "S", "V");
    Transportados();
    Ficha(*m_admin, 2, 20, "N", {}, "3.3.90.30", -1);
    m_ant.reset();
    ASSERT_TRUE(QFile::remove(m_arquivoAnt));
    auto v = Novo(5);
    const QStringList r = v->VERIFICACOES_COM_ERRO();
    ASSERT_EQ(r.size(), 11) << r.join('|').toStdString();
    EXPECT_EQ(r[7], QString::fromUtf8("Ficha n.º 20 --- Entidade: 1 --SALDO DE DOTAÇÃO -1,000"));
    EXPECT_FALSE(r.contains(kErro));
    EXPECT_TRUE(Estado().isNull());
    EXPECT_EQ(FichaDe(1), "9400");
}

TEST_P(RelatorioErrosTest, PathWithoutTheExerciseHasNoPreviousExercise) {
    // Exercise 2022 on QUVA2024.FDB: replacing "2022" by "2021" leaves the path as it is, so it names
    // this same database, not the previous exercise's. Its own open commitment 70 on the extra sheet
    // 300 must not be taken for the one the carried commitment came from.
    Cliente(5, "2022", "GO");
    Extra(*m_admin, 1, 300);
    Ficha(*m_admin, 1, 9300, "S", 300, "2.1.8.8");
    Empenho(*m_admin, 1, 70, 9300, QDate(2022, 5, 2), 100);
    Extra(*m_admin, 2, 400, 300);
    Ficha(*m_admin, 2, 55, "N", 400);
    Empenho(*m_admin, 2, 1, 9400, QDate(2022, 1, 2), 100, 70);
    auto v = Novo(5);
    EXPECT_FALSE(v->VERIFICACOES_COM_ERRO().contains(kErro));
    EXPECT_EQ(FichaDe(1), "9400");
    EXPECT_TRUE(Estado().isNull());
    EXPECT_FALSE(v->ConexaoAnt().Connected());
}

// The main data module builds the validator for a database of one entity, without the entity filter:
// the checks and the correction of carried commitments run on the whole database the same way.
TEST_P(RelatorioErrosTest, ADatabaseOfOneEntityIsReadWithoutTheEntityFilter) {
    Cliente(5, "2024", "GO");
    Transportados();
    Ficha(*m_admin, 2, 20, "N", {}, "3.3.90.30", -1);
    auto v = Novo(-1);
    const QStringList r = v->VERIFICACOES_COM_ERRO();
    ASSERT_EQ(r.size(), 11) << r.join('|').toStdString();
    EXPECT_EQ(r[0], "  ********************    URGENTE ***************************");
    EXPECT_EQ(r[7], QString::fromUtf8("Ficha n.º 20 --- Entidade: 1 --SALDO DE DOTAÇÃO -1,000"));
    EXPECT_EQ(r.mid(8), QStringList({"", "", ""}));
    EXPECT_EQ(FichaDe(1), "55");
    EXPECT_EQ(FichaDe(2), "55");
    EXPECT_EQ(FichaDe(3), "9401");
    EXPECT_EQ(Estado().toString(), "C");
    EXPECT_FALSE(v->Conexao().Connected());
    EXPECT_FALSE(v->ConexaoAnt().Connected());
}

TEST_P(RelatorioErrosTest, SourcesDifferingBetweenModulesInRR) {
    Cliente(5, "2024", "RR");
    m_admin->ExecSQL(
        "INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, EMPRESA, EXTRA, FONINDUSO, VINGRUPO, VINCODIGO) "
        "VALUES (5, 1, 3, 1, 'N', '1', '100', '001')");
    m_admin->ExecSQL("INSERT INTO RECORC (DB, FICHA, EMPRESA, FONINDUSO, VINGRUPO, VINCODIGO) "
                     "VALUES (5, 3, 1, '1', '100', '002')");
    m_admin->ExecSQL(
        "INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, EMPRESA, EXTRA, FONINDUSO) VALUES (5, 2, 4, 1, 'N', '1')");
    m_admin->ExecSQL("INSERT INTO RECORC (DB, FICHA, EMPRESA, FONINDUSO) VALUES (5, 4, 1, '2')");
    m_admin->ExecSQL(
        "INSERT INTO RECORC (DB, FICHA, EMPRESA, FONINDUSO) VALUES (6, 4, 1, '1')"); // another entity
    Ficha(*m_admin, 1, 10, "N");
    m_admin->ExecSQL("UPDATE DESDIS SET FONGRUPO = '500', FONRO = 7 WHERE FICHA = 10");
    m_admin->ExecSQL(
        "INSERT INTO DESORC (DB, PK_DESORC, FICHA, EMPRESA, FONGRUPO) VALUES (5, 1, 10, 1, '501')");
    auto v = Novo(5);
    const QStringList esperado = {
        QString::fromUtf8(
            "As seguintes Fichas da Despesa estão com informações divergentes no vazadu zorodi e no "
            "módulo orçamento:"),
        "Ficha 10: \"Grupo\" da Fonte de Recurso, \"Detalhamento\" da Fonte de Recurso (FONRO).",
        "",
        QString::fromUtf8(
            "As seguintes Fichas da Receita estão com informações divergentes no vazadu zorodi e no "
            "módulo orçamento:"),
        QString::fromUtf8("Ficha 3: \"Código\" do Código de Aplicação."),
        "Ficha 4: \"Identificador de Uso\" da Fonte de Recurso (IDUSO).",
    };
    EXPECT_EQ(v->VERIFICACOES_COM_ERRO(), esperado);
}

// The budget module keeps no key on its sheets: a sheet can have two rows there. Two rows that differ
// from the sheet in the same fields give one line; rows that differ in other fields give a line each,
// in the order of the flags (a field that agrees before one that differs).
TEST_P(RelatorioErrosTest, SheetDifferingTheSameWayFromTwoBudgetRowsIsListedOnce) {
    Cliente(5, "2024", "RR");
    m_admin->ExecSQL(
        "INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, EMPRESA, EXTRA, FONINDUSO, VINGRUPO, VINCODIGO) "
        "VALUES (5, 1, 3, 1, 'N', '1', '100', '001')");
    for (int i = 0; i < 2; ++i)
        m_admin->ExecSQL("INSERT INTO RECORC (DB, FICHA, EMPRESA, FONINDUSO, VINGRUPO, VINCODIGO) "
                         "VALUES (5, 3, 1, '2', '100', '001')");
    m_admin->ExecSQL(
        "INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, EMPRESA, EXTRA, FONINDUSO, VINGRUPO, VINCODIGO) "
        "VALUES (5, 2, 4, 1, 'N', '1', '100', '001')");
    m_admin->ExecSQL("INSERT INTO RECORC (DB, FICHA, EMPRESA, FONINDUSO, VINGRUPO, VINCODIGO) "
                     "VALUES (5, 4, 1, '2', '100', '001')");
    m_admin->ExecSQL("INSERT INTO RECORC (DB, FICHA, EMPRESA, FONINDUSO, VINGRUPO, VINCODIGO) "
                     "VALUES (5, 4, 1, '1', '100', '002')");
    Ficha(*m_admin, 1, 10, "N");
    m_admin->ExecSQL("UPDATE DESDIS SET FONGRUPO = '500' WHERE FICHA = 10");
    for (int pk : {1, 2})
        m_admin->ExecSQL(
            "INSERT INTO DESORC (DB, PK_DESORC, FICHA, EMPRESA, FONGRUPO) VALUES (5, :PK, 10, 1, '501')",
            {{"PK", pk}});
    const QStringList esperado = {
        QString::fromUtf8(
            "As seguintes Fichas da Despesa estão com informações divergentes no vazadu zorodi e no "
            "módulo orçamento:"),
        "Ficha 10: \"Grupo\" da Fonte de Recurso.",
        "",
        QString::fromUtf8(
            "As seguintes Fichas da Receita estão com informações divergentes no vazadu zorodi e no "
            "módulo orçamento:"),
        "Ficha 3: \"Identificador de Uso\" da Fonte de Recurso (IDUSO).",
        QString::fromUtf8("Ficha 4: \"Código\" do Código de Aplicação."),
        "Ficha 4: \"Identificador de Uso\" da Fonte de Recurso (IDUSO).",
    };
    EXPECT_EQ(Novo(5)->VERIFICACOES_COM_ERRO(), esperado);
}

TEST_P(RelatorioErrosTest, ChecksComeInTheirFixedOrderWithTheirSeparators) {
    Cliente(5, "2024", "RR");
    m_admin->ExecSQL("DELETE FROM TABEMPRESA WHERE EMPRESA = 1");
    m_admin->ExecSQL("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (5, 1, 'PREFEITURA')");
    Ficha(*m_admin, 1, 10, "N");
    // a commitment of 31 December of the previous year
    Empenho(*m_admin, 1, 5, 10, QDate(2023, 12, 31), 100);
    // an extra-budget kind on the budget sheet, settled, its instalment with discounts but no retention
    m_admin->ExecSQL(
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FK_DESDIS, FICHA, NEMPG, DATAE, VADEM, VAPAG, "
        "ANULA, TPEM) VALUES (5, 2, 6, 1, 10, 16, '2024-03-01', 50, 0, 0, 'EX')");
    m_admin->ExecSQL("INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM) "
                     "VALUES (5, 1, 2, 6, 1, '2024-03-02', 50)");
    m_admin->ExecSQL("INSERT INTO DESSUB (DB, PK_DESSUB, FK_VIEWLIQ, PKEMP, NUMSUB, NUMLIQ, VADEM, DESCO) "
                     "VALUES (5, 1, 1, 6, 2, 1, 50, 4.5)");
    // a revenue sheet whose variation control and use indicator differ between the two modules
    m_admin->ExecSQL("INSERT INTO RECTAB (DB, CODRE, NOMRE) VALUES (5, '1112.50', 'IPTU')");
    m_admin->ExecSQL("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, CONTR_VARIACAO, "
                     "FONINDUSO) VALUES (5, 1, 3, '1112.50', 1, 'N', '1', '1')");
    m_admin->ExecSQL("INSERT INTO RECORC (DB, FICHA, CODRE, EMPRESA, CONTR_VARIACAO, FONINDUSO) "
                     "VALUES (5, 3, '1112.50', 1, '2', '2')");
    const QString banner = QStringLiteral("  ********************    URGENTE ***************************");
    const QStringList esperado = {
        // commitments outside the exercise, then the separator
        "",
        QString::fromUtf8("ERRO:EXISTEM EMPENHOS COM DATA FORA DO EXERCÍCIO!"),
        QString::fromUtf8(
            "SOLUÇÃO: Altere a data dos empenhos abaixo para o data correta ou zere o valor do empenho!"),
        "Empenho Numero 15-OR no valor de 100,00 !",
        "",
        "",
        "",
        "",
        // budget sheets with extra-budget commitments
        QString::fromUtf8(
            "Os seguintes empenhos estão classificadas com fichas Orçamentárias e com o Tipo do "
            "Empenho Extra-Orçamentário!!! "),
        QString::fromUtf8("Entre na tela de empenho e efetue a alteração ou reincorpore!!! "),
        QString::fromUtf8("Empenho n.º 16 - Entidade: 1"),
        // variation control
        QString::fromUtf8("As seguintes Fichas de Receita estão com o Controle de Variação divergente do "
                          "Orçamento com o Contas!!! "),
        QString::fromUtf8("Ficha n.º 3-1112.50 --- Entidade: 1"),
        // retentions missing from instalments, after an empty line
        "",
        banner,
        QString::fromUtf8(
            "      As Liquidações e Parcelas listadas abaixo apresentam divergências nas retenções "),
        QString::fromUtf8(
            "  a princípio informadas na liquidação e que NÃO foram transportadas para a Parcela. "),
        QString::fromUtf8("  Favor revisar as mesmas e fazer os ajustes na(s) Parcela(s) incluindo a(s) "
                          "retenção(ões) "),
        QString::fromUtf8(
            "  necessária(s). Essa divergência afeta a Ordem de Pagamento, Baixa Empenho e Borderô "
            "também."),
        QString::fromUtf8("  - Entidade: 1 Liquidação EX 16/1 Parc. 2, valor descontos não encontrados na "
                          "parcela R$ 4,50 "),
        banner,
        // sources differing between the modules, after an empty line
        "",
        QString::fromUtf8(
            "As seguintes Fichas da Receita estão com informações divergentes no vazadu zorodi e no "
            "módulo orçamento:"),
        "Ficha 3: \"Identificador de Uso\" da Fonte de Recurso (IDUSO).",
    };
    EXPECT_EQ(Novo(5)->VERIFICACOES_COM_ERRO(), esperado);
}

TEST_P(RelatorioErrosTest, ExcludedCategoriesOfSPIn2020OfTheGivenEntityOnly) {
    m_admin->ExecSQL(
        "INSERT INTO TABCATEC (DB, CATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, EXCLUIDO) "
        "VALUES (5, '3.3.90.30.01', '3', '3', '90', '30', '01', 'S')");
    Ficha(*m_admin, 1, 10, "N");
    Ficha(*m_admin, 2, 11, "N");
    m_admin->ExecSQL("UPDATE DESDIS SET EMPRESA = 2 WHERE FICHA = 11");
    Empenho(*m_admin, 1, 5, 10, QDate(2020, 3, 1), 50);
    Empenho(*m_admin, 2, 6, 11, QDate(2020, 3, 1), 50); // another entity's sheet
    m_admin->ExecSQL("UPDATE DESPES SET CATEGORIA = '3', GRUPO = '3', MODALIDADE = '90', ELEMENTO = '30', "
                     "DESDOBRO = '01', CATEC = '3.3.90.30.01'");
    const QStringList esperado = {
        QString::fromUtf8("Os Empenhos abaixo estão com Categoria Econômica inválida para o AUDESP!!! "),
        QString::fromUtf8("Empenho n.º 15- Ficha: 10 --- Categoria: 3.3.90.30.01")};
    for (const char *ano : {"2020", "2021"}) {
        SCOPED_TRACE(ano);
        m_admin->ExecSQL("DELETE FROM CADCLI");
        Cliente(5, ano, "SP");
        m_admin->ExecSQL("UPDATE DESPES SET DATAE = :D", {{"D", QDate(QString(ano).toInt(), 3, 1)}});
        EXPECT_EQ(Novo(5)->VERIFICACOES_COM_ERRO(), QString(ano) == "2020" ? esperado : QStringList());
    }
}

TEST_P(RelatorioErrosTest, OutsideTheExerciseIsBeforeItsFirstDayOrAfterItsLastDay) {
    Cliente(5, "2024", "GO");
    Ficha(*m_admin, 1, 10, "N");
    const QDate datas[] = {QDate(2023, 12, 31), QDate(2024, 1, 1), QDate(2024, 12, 31), QDate(2025, 1, 1)};
    for (int i = 0; i < 4; ++i) {
        m_admin->ExecSQL("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (5, :N, 1, :D, 5)",
                         {{"N", i + 1}, {"D", datas[i]}});
        Empenho(*m_admin, i + 1, i + 1, 10, datas[i], 10 * (i + 1));
    }
    const QString receita = QString::fromUtf8(
        "! Não podem haver receitas efetuadas fora do exercício! Altere a data ou zere a receita!");
    const QStringList esperado = {
        "Receita Numero 1 no dia 31/12/2023" + receita,
        "Receita Numero 4 no dia 01/01/2025" + receita,
        "",
        QString::fromUtf8("ERRO:EXISTEM EMPENHOS COM DATA FORA DO EXERCÍCIO!"),
        QString::fromUtf8(
            "SOLUÇÃO: Altere a data dos empenhos abaixo para o data correta ou zere o valor do empenho!"),
        "Empenho Numero 11-OR no valor de 10,00 !",
        "Empenho Numero 14-OR no valor de 40,00 !",
        "",
        "",
        "",
        ""};
    EXPECT_EQ(Novo(5)->VERIFICACOES_COM_ERRO(), esperado);
}

// The situation of each commitment is the one of 31 December: settlements, payments and annulments
// dated in the next year do not count, an annulment of the exercise lowers the committed amount.
TEST_P(RelatorioErrosTest, SituationCountsWhatIsDatedUpToTheLastDayOfTheExercise) {
    Cliente(5, "2024", "GO");
    Ficha(*m_admin, 1, 10, "N");
    auto liquidacao = [&](int pk, int pkemp, const QDate &data, double valor) {
        m_admin->ExecSQL("INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM) "
                         "VALUES (5, :PK, :PK, :P, 1, :D, :V)",
                         {{"PK", pk}, {"P", pkemp}, {"D", data}, {"V", valor}});
    };
    auto anulacao = [&](int pk, int pkempa, const QDate &data, double valor) {
        m_admin->ExecSQL("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, PKEMPA, FICHA, NEMPG, DATAE, VADEM, "
                         "VAPAG, ANULA, TPEM) VALUES (5, :PK, :PK, :A, 10, :N, :D, :V, 0, 0, 'OR')",
                         {{"PK", pk}, {"A", pkempa}, {"N", pkempa + 10}, {"D", data}, {"V", -valor}});
    };
    auto pagamento = [&](int pk, int pkemp, const QDate &data, double valor) {
        m_admin->ExecSQL("INSERT INTO DESSUB (DB, PK_DESSUB, PKEMP, NUMSUB, VADEM, VAPAG, DTPAG, DESCO) "
                         "VALUES (5, :PK, :P, 1, :V, :V, :D, 0)",
                         {{"PK", pk}, {"P", pkemp}, {"D", data}, {"V", valor}});
    };
    for (int pkemp = 7; pkemp <= 12; ++pkemp)
        Empenho(*m_admin, pkemp, pkemp, 10, QDate(2024, 2, 1), 100);
    // settled above the committed amount on the last day, and on the first day of the next year
    liquidacao(1, 7, QDate(2024, 12, 31), 150);
    liquidacao(2, 8, QDate(2025, 1, 1), 150);
    // 60 of 100 annulled on the last day, and on the second day of the next year; 50 settled
    anulacao(30, 9, QDate(2024, 12, 31), 60);
    liquidacao(3, 9, QDate(2024, 4, 1), 50);
    anulacao(31, 10, QDate(2025, 1, 2), 60);
    liquidacao(4, 10, QDate(2024, 4, 1), 50);
    // 50 settled and 80 paid on the last day, and on the first day of the next year
    liquidacao(5, 11, QDate(2024, 6, 1), 50);
    pagamento(1, 11, QDate(2024, 12, 31), 80);
    liquidacao(6, 12, QDate(2024, 6, 1), 50);
    pagamento(2, 12, QDate(2025, 1, 1), 80);
    const QStringList esperado = {
        QString::fromUtf8("Inconsistência encontrada com o valor a pagar dos seguintes empenhos! Tire a "
                          "situação do empenho e verifique a possível solução!"),
        QString::fromUtf8(
            "EMPENHO:17 A PAGAR:100,00 A PAGAR PROCESSADO:150,00 A PAGAR NÃO PROCESSADO: -50,00"),
        QString::fromUtf8("EMPENHO:19 A PAGAR:40,00 A PAGAR PROCESSADO:50,00 A PAGAR NÃO PROCESSADO: -10,00"),
        QString::fromUtf8("EMPENHO:21 A PAGAR:20,00 A PAGAR PROCESSADO:-30,00 A PAGAR NÃO PROCESSADO: 50,00"),
        QString::fromUtf8("Inconsistência encontrada com o valor a pagar processado dos seguintes empenhos! "
                          "Tire a situação do empenho e verifique a possível solução!"),
        QString::fromUtf8("ENTIDADE:1->   EMPENHO:21     VALOR A PAGAR PROCESSADO ESTÁ NEGATIVO:-30,00"),
        QString::fromUtf8("Inconsistência encontrada com o valor Liquidado maior que o empenhado dos "
                          "seguintes empenhos! Tire a situação do empenho e verifique a possível solução!"),
        "ENTIDADE:1->   EMPENHO:000017/OR\r     EMPENHADO:100,00\r     LIQUIDADO:150,00\r\r",
        "ENTIDADE:1->   EMPENHO:000019/OR\r     EMPENHADO:40,00\r     LIQUIDADO:50,00\r\r",
        // the annulment of the next year is itself a commitment row dated outside the exercise
        "", QString::fromUtf8("ERRO:EXISTEM EMPENHOS COM DATA FORA DO EXERCÍCIO!"),
        QString::fromUtf8(
            "SOLUÇÃO: Altere a data dos empenhos abaixo para o data correta ou zere o valor do empenho!"),
        "Empenho Numero 20-OR no valor de -60,00 !", "", "", "", ""};
    EXPECT_EQ(Novo(5)->VERIFICACOES_COM_ERRO(), esperado);
}

INSTANTIATE_TEST_SUITE_P(Backends, RelatorioErrosTest, ::testing::ValuesIn(kBackends), NomeBackend);

} // namespace
