// The configuration screen's logic on a fixture accounting database: what opening shows, the
// function-key lookups, the automatic court types of the retention extras, the responsible persons'
// checks, save and delete, and the funding-group filter.
#include "registers/core/ConfigControlador.h"
#include "foundation/core/RecordingDialogService.h"
#include "support/TestDatabases.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Gives each test a fresh pair of accounting connections for exercises 2026 and 2025, a seeded
// client with three entities, and a recorder standing in for the dialogs. Tests insert their rows
// first, build the controller with Controlador(), call FormShow(), and then compare what the
// controller reports with what Scalar() reads back from the tables. Rows inserted by SQL after
// FormShow() need a reopen, a refresh or a new entity choice before the grids show them.
class ConfigControladorTest : public ::testing::Test {
protected:
    // Runs before each test. Both accounting connections are opened here, while the payroll one is
    // left closed on purpose.
    void SetUp() override {
        m_c = m_dbs.Connect(TSuiteDatabase::Contabil, TDbBackend::Soci, 2026);
        m_ant = m_dbs.Connect(TSuiteDatabase::Contabil, TDbBackend::Soci, 2025);
        m_c->Open();
        m_ant->Open();
        m_tasmor = std::make_unique<TFDConnection>();
        // The folder in this path does not exist, so this connection cannot be opened. That is the
        // default setting of the tests: without a reachable payroll database the Colare page is
        // shown. Passing a real connection to Controlador() gives the opposite case.
        m_tasmor->Params().Database = QDir(m_dbs.Folder()).filePath("nao_existe/Tasmor.FDB");
        // MEXER sets the working exercise to 2021, although the connections were made for 2026 and
        // 2025. Expectations that depend on the year, such as the 2021 handed to the deduction
        // chooser, come from this value. EMPRESA 1 makes PREFEITURA the client's own entity.
        Exec("INSERT INTO CADCLI (DB, MEXER, EST, EMPRESA, CGC) VALUES (1, '2021', 'GO', 1, "
             "'12345678000190')");
        Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, TIPO) VALUES (1, 1, 'PREFEITURA', 1)");
        Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, TIPO) VALUES (1, 2, 'CAMARA', 2)");
        // Closed on 2019-06-30, before exercise 2021, so this entity must stay out of the entity
        // list and of the managing units' grid. That is why both are expected to hold two rows and
        // not three.
        Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, TIPO, DATA_EXT) VALUES (1, 3, 'EXTINTA', 5, "
             "'2019-06-30')");
    }

    // Runs on the same connection the controller uses. The text goes through fromUtf8 so that
    // accented literals in the test source reach the database intact.
    void Exec(const char *sql) { m_c->ExecDirect(QString::fromUtf8(sql)); }
    // Reads the stored value straight from the table, so an expectation built on it proves the
    // write and not just what a grid holds in memory.
    QVariant Scalar(const char *sql) { return m_c->ExecSQLScalar(QString::fromUtf8(sql)); }

    // Builds a controller over the fixture's connections, which it gets as raw pointers; the
    // fixture keeps ownership, so the controller must not outlive the test. A null tasmor selects
    // the unreachable payroll connection. FormShow() is left to the caller, because many tests
    // must set choosers, folders or rows before opening.
    std::unique_ptr<TConfigControlador> Controlador(const QString &login = QStringLiteral("maria"),
                                                    TFDConnection *tasmor = nullptr) {
        auto c = std::make_unique<TConfigControlador>(
            TDMConfigConexoes{m_c.get(), m_ant.get(), tasmor ? tasmor : m_tasmor.get(), nullptr},
            [login] { return login; });
        c->Dados().SetLoginUsuario([] { return QStringLiteral("teste"); });
        // Replaces the lookup window: each request adds its table code to m_tabelas and gets
        // m_resposta back. An empty m_resposta plays the part of a cancelled lookup. The lambda
        // captures the fixture, so changing m_resposta later affects controllers already built.
        c->SetEscolherTipo([this](const QString &tabela) {
            m_tabelas << tabela;
            return m_resposta;
        });
        return c;
    }

    // An extra with movement (an opening balance) of entity 1.
    void Extra(int pk, int extra, const char *balcoTce, const char *tipo = "NULL",
               const char *subtipo = "NULL", const char *seq = "NULL") {
        // Only BALCO_TCE is quoted here; type, subtype and sequence go into the SQL as written.
        // Callers therefore pass NULL, a bare number, or text with its own quotes such as '9' in
        // single quotes. The four strings are substituted in one call, so a percent sign in one of
        // them is not taken for a later marker.
        m_c->ExecDirect(QStringLiteral("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, BALCO, BALCO_TCE, "
                                       "TIPO_TCE, SUBTIPO_TCE, SEQ_TCE, SALDO_INICIAL) VALUES "
                                       "(1, %1, 1, %2, '2188', '%3', %4, %5, %6, 10)")
                            .arg(pk)
                            .arg(extra)
                            .arg(QString::fromLatin1(balcoTce), QString::fromLatin1(tipo),
                                 QString::fromLatin1(subtipo), QString::fromLatin1(seq)));
    }

    struct Tipos {
        QVariant tipo, subtipo, seq;
    };
    // Reads the three court columns from the table, not from the grid. The fields stay null when a
    // column is null and also when no row has this key, so callers must pass a key they inserted.
    Tipos TiposExtra(int pk) {
        Tipos t;
        m_c->ForEachRow(
            "SELECT TIPO_TCE, SUBTIPO_TCE, SEQ_TCE FROM EXTRA WHERE PK_EXTRA = :PK", {{"PK", pk}},
            [](const QList<TDbColumn> &) {},
            [&](QVector<QVariant> &r) {
                t = {r[0], r[1], r[2]};
            });
        return t;
    }
    // Brings both sides to one form before comparing: any null becomes an invalid QVariant,
    // numbers become int, and the sequence is trimmed so that column padding does not matter.
    // Callers pass QVariant() to expect a blank column. The key is appended to each message to
    // show which row failed.
    void EsperarTipos(int pk, const QVariant &tipo, const QVariant &subtipo, const QVariant &seq) {
        const Tipos t = TiposExtra(pk);
        EXPECT_EQ(t.tipo.isNull() ? QVariant() : QVariant(t.tipo.toInt()), tipo) << pk;
        EXPECT_EQ(t.subtipo.isNull() ? QVariant() : QVariant(t.subtipo.toInt()), subtipo) << pk;
        EXPECT_EQ(t.seq.isNull() ? QVariant() : QVariant(t.seq.toString().trimmed()), seq) << pk;
    }

    // Declared first and so destroyed last: members are torn down in reverse order, which lets the
    // connections go before the databases they use, and keeps the dialog recorder in place until
    // both are gone.
    TRecordingDialogService::TScope m_dialogos;
    TTestDatabases m_dbs;
    std::unique_ptr<TFDConnection> m_c, m_ant, m_tasmor;
    // Codes of the lookup tables in the order they were requested. Tests clear it between phases
    // and compare the whole list, so an extra or a missing lookup shows up as well as a wrong one.
    QStringList m_tabelas;
    QString m_resposta;
};

// Opens the screen three times with different surroundings: an ordinary login without payroll, the
// login @tce, and an ordinary login with a reachable payroll database. The three controllers share
// the accounting connections and are alive at the same time.
TEST_F(ConfigControladorTest, OpeningFollowsTheLoginAndThePayrollIntegration) {
    auto c = Controlador("maria");
    c->FormShow();
    EXPECT_FALSE(c->PaginasRestritasHabilitadas());
    EXPECT_TRUE(c->PaginaColareVisivel());
    EXPECT_TRUE(c->Dados().cdsColareFolhaEmp.Active());
    EXPECT_TRUE(c->Dados().cdsColareFolhaOrdpag.Active());
    // No CNPJDivisorRepasse parameter is stored in this test, so the splitter has no company to
    // match and stays hidden.
    EXPECT_FALSE(c->DivisorRepasseVisivel());
    // Entities not closed before the exercise, by name; the client's own one chosen for the persons.
    ASSERT_EQ(c->Entidades().size(), 2);
    EXPECT_EQ(c->Entidades()[0].Nome, QStringLiteral("CAMARA"));
    // PREFEITURA has the lower entity number but comes second, which shows that the order is by
    // name.
    EXPECT_EQ(c->Entidades()[1].Empresa, 1);
    EXPECT_EQ(c->EntidadeResponsaveis(), 1);
    EXPECT_TRUE(c->Dados().CdsResp.Active());
    EXPECT_EQ(c->Dados().CdsUg.RecordCount(), 2);
    // the managing units' grid by name as well
    QStringList unidadesGestoras;
    for (c->Dados().CdsUg.First(); !c->Dados().CdsUg.Eof(); c->Dados().CdsUg.Next())
        unidadesGestoras << c->Dados().CdsUg.FieldByName("NOME").AsString();
    EXPECT_EQ(unidadesGestoras, (QStringList{"CAMARA", "PREFEITURA"}));
    // The client record is already in edit state once the screen is open. Other tests rely on this
    // when they set one of its fields without calling Edit() first.
    EXPECT_EQ(c->Dados().CdsCliente.State(), TDataSetState::dsEdit);

    // The login is compared as given: a leading blank is enough to refuse it, and so is an empty
    // login.
    EXPECT_TRUE(TConfigControlador::PaginasRestritasPermitidas("@tce"));
    EXPECT_FALSE(TConfigControlador::PaginasRestritasPermitidas(" @tce"));
    EXPECT_FALSE(TConfigControlador::PaginasRestritasPermitidas(""));
    auto r = Controlador("@tce");
    r->FormShow();
    EXPECT_TRUE(r->PaginasRestritasHabilitadas());

    // With a payroll database that can be opened the Colare page disappears, and its two queries
    // must stay closed and not merely hidden.
    auto folha = m_dbs.Connect(TSuiteDatabase::Tasmor);
    auto f = Controlador("maria", folha.get());
    f->FormShow();
    EXPECT_FALSE(f->PaginaColareVisivel());
    EXPECT_FALSE(f->Dados().cdsColareFolhaEmp.Active());
    EXPECT_FALSE(f->Dados().cdsColareFolhaOrdpag.Active());
}

// Takes the stored CNPJ and the exercise through their combinations. The splitter shows when the
// digits equal the client's seeded CGC and the exercise is 2019 or 2020; the same company in 2021,
// another company in 2020 and a missing parameter each hide it.
TEST_F(ConfigControladorTest, TheRepasseSplitterNeedsTheConfiguredCompanyAndExercise) {
    struct Caso {
        const char *cnpj, *exercicio;
        bool visivel;
    } casos[] = {{"12.345.678/0001-90", "2019", true},
                 {"12.345.678/0001-90", "2020", true},
                 {"12.345.678/0001-90", "2021", false},
                 {"99.345.678/0001-90", "2020", false},
                 // kept without the mask's punctuation, or with blanks around it: the same company
                 {"12345678000190", "2020", true},
                 {" 12.345.678/0001-90 ", "2019", true},
                 {"12345678000190", "2021", false},
                 {nullptr, "2020", false}};
    for (const Caso &k : casos) {
        // Removes the parameter of the previous case. Without this the last case, which stores
        // none, would still find an earlier one.
        Exec("DELETE FROM CONFIG_QUVA");
        if (k.cnpj)
            m_c->ExecSQL("INSERT INTO CONFIG_QUVA (DB, MODULO, PARAMETRO, VALOR) VALUES (1, 'ZUVGO', "
                         "'CNPJDivisorRepasse', :V)",
                         {{"V", QString::fromLatin1(k.cnpj)}});
        // The exercise is changed before the controller is built and opened, so every case starts
        // from a new screen.
        m_c->ExecSQL("UPDATE CADCLI SET MEXER = :M", {{"M", QString::fromLatin1(k.exercicio)}});
        auto c = Controlador();
        c->FormShow();
        EXPECT_EQ(c->DivisorRepasseVisivel(), k.visivel) << (k.cnpj ? k.cnpj : "-") << " " << k.exercicio;
    }
}

// Presses F2 first on an empty deductions grid, then on a grid with one row. The first press must
// not even open the chooser; the second must store both the code and its description.
TEST_F(ConfigControladorTest, DeductionF2WritesTheChosenCodeAndDoesNothingOnAnEmptyGrid) {
    auto c = Controlador();
    int chamadas = 0;
    // Stands in for the deduction window. It counts its calls and checks that it is handed 2021,
    // the exercise of the client record. The optional return type leaves room for a cancelled
    // choice, which this test does not use.
    c->SetEscolherDeducao([&](int exercicio) -> std::optional<std::pair<QString, QString>> {
        ++chamadas;
        EXPECT_EQ(exercicio, 2021);
        return std::make_pair(QStringLiteral("91728.01.1.1"),
                              QStringLiteral("Dedução da Cota-Parte do ICMS - Principal"));
    });
    c->FormShow();
    c->DeducaoF2();
    EXPECT_EQ(chamadas, 0);
    EXPECT_EQ(m_dialogos->Count(), 0);

    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE) VALUES (1, '1718010', 'ICMS')");
    Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR) VALUES (1, 7, '1718010', "
         "'9171801', 5)");
    // The deduction was inserted by SQL behind an open query, so the grid must be closed and
    // opened again before it has a current row for F2 to act on.
    c->Dados().CdsDed.Close();
    c->Dados().CdsDed.Open();
    c->DeducaoF2();
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(Scalar("SELECT COD_TCE FROM RECORC_DEDUCOES").toString(), QStringLiteral("91728.01.1.1"));
    EXPECT_EQ(Scalar("SELECT NOMRE_TCE FROM RECORC_DEDUCOES").toString(),
              QStringLiteral("Dedução da Cota-Parte do ICMS - Principal"));
    // The write must have ended its own transaction; one left open here would hold the row and
    // carry over into the next operation.
    EXPECT_FALSE(m_c->InTransaction());
    EXPECT_EQ(m_dialogos->Count(), 0);
}

// Follows the table code each function key asks for. In 2021 a 218810 account gets 01 on F3 and 02
// on F4, while the 1135 account gets 03 on F3 and a refusal on F4. The same rows are then tried
// again in 2022.
TEST_F(ConfigControladorTest, ExtraKeysPickTheirTableByAccountAndExercise) {
    Extra(1, 10, "218810101");
    Extra(2, 20, "113510100");
    auto c = Controlador();
    c->FormShow();
    // The keys act on the current row of this dataset, so each group of key presses is preceded by
    // a Locate on the wanted extra.
    TFDQuery &ex = c->Dados().CdsExtra;
    ASSERT_EQ(ex.RecordCount(), 2);
    m_resposta = "002";

    ASSERT_TRUE(ex.Locate("EXTRA", 10));
    c->ExtraF3();
    c->ExtraF4();
    ASSERT_TRUE(ex.Locate("EXTRA", 20));
    c->ExtraF3();
    // A marker placed in the list just before the refused key. Had F4 opened a lookup, its code
    // would stand after the bar and the comparison below would fail.
    m_tabelas.append("|");
    c->ExtraF4(); // 2021, not a retention account: refused without a lookup
    EXPECT_EQ(m_tabelas, QStringList({"01", "02", "03", "|"}));
    ASSERT_EQ(m_dialogos->Count(), 1);
    EXPECT_EQ(
        m_dialogos->Last().Text,
        QStringLiteral("Esta opção é permitida apenas para Extra com Plano de Contas 218810xx, 218820xx ou "
                       "Extras de Repasse Financeiro."));
    EsperarTipos(2, 2, QVariant(), QVariant()); // F3 wrote the answer as the type
    // Extra 10 received both answers: F3 stored 002 as type 2 and F4 stored it as subtype 2. The
    // sequence is written by neither key.
    EsperarTipos(1, 2, 2, QVariant());

    // The same row in 2022: F4 opens the retention kinds, F3 the 2022 table.
    Exec("UPDATE CADCLI SET MEXER = '2022'");
    // The controller stays open across the change of year, so the new table codes below show that
    // the exercise is looked up at the key press and not remembered from the opening.
    m_tabelas.clear();
    m_resposta = "004";
    ASSERT_TRUE(ex.Locate("EXTRA", 20));
    c->ExtraF4();
    c->ExtraF3();
    ASSERT_TRUE(ex.Locate("EXTRA", 10));
    c->ExtraF3(); // from 2022 a retention account is not treated apart
    EXPECT_EQ(m_tabelas, QStringList({"02", "TLF", "TLF"}));
    // Both keys were pressed on extra 20 with answer 004, so its type goes from 2 to 4 and its
    // subtype from blank to 4.
    EsperarTipos(2, 4, 4, QVariant());

    // A cancelled lookup changes nothing; F2 uses the balance types.
    m_tabelas.clear();
    // An empty answer now stands for a cancelled lookup. Extra 10 is still the current row and
    // keeps type 4 from the last F3 and subtype 2 from the 2021 phase.
    m_resposta.clear();
    c->ExtraF2();
    EXPECT_EQ(m_tabelas, QStringList({"08"}));
    EsperarTipos(1, 4, 2, QVariant());
}

// Covers the automatic types on rows that are blank, partly filled, or of another account.
// Accounts ending in 01 and 08 get the fixed subtypes 2 and 4 with sequence 001. The others under
// 218810 are numbered from 5 with sequence 000.
TEST_F(ConfigControladorTest, AutomaticConfigurationFillsOnlyBlankRetentionRows) {
    Extra(1, 10, "218810101");
    Extra(2, 20, "218810199");
    Extra(3, 30, "218810108");
    Extra(4, 40, "218810150");
    Extra(5, 50, "218810102", "NULL", "NULL", "'9'"); // holds a value: untouched
    Extra(6, 60, "218810104", "2");                   // holds a value: untouched
    Extra(7, 70, "218820101");                        // another account: untouched
    auto c = Controlador();
    c->FormShow();
    c->ConfigurarAutomatico();
    EsperarTipos(1, 1, 2, "001");
    EsperarTipos(3, 1, 4, "001");
    // Numbering follows the order of the extras and not of the accounts: extra 20 with account
    // ending 199 comes before extra 40 with 150, so they get 5 and 6 in that order.
    EsperarTipos(2, 1, 5, "000");
    EsperarTipos(4, 1, 6, "000");
    // One filled column is enough to exclude a row. Here only the sequence held a value, and type
    // and subtype must stay blank.
    EsperarTipos(5, QVariant(), QVariant(), "9");
    EsperarTipos(6, 2, QVariant(), QVariant());
    EsperarTipos(7, QVariant(), QVariant(), QVariant());
    // The run passes over the grid's rows, and the user must find the cursor back on the first one
    // afterwards.
    EXPECT_EQ(c->Dados().CdsExtra.RecNo(), 1);
    EXPECT_EQ(m_dialogos->Count(), 0);
    EXPECT_FALSE(m_c->InTransaction());
}

// An account without a fixed subtype continues from the highest one in use: with 7 stored on extra
// 10, extra 20 gets 8. The account ending in 02 keeps its own fixed pair, subtype 1 and sequence
// 001, whatever the highest number is.
TEST_F(ConfigControladorTest, AutomaticConfigurationContinuesAfterTheHighestSubtype) {
    Extra(1, 10, "218810150", "1", "7", "'000'");
    Extra(2, 20, "218810160");
    Extra(3, 30, "218810102");
    auto c = Controlador();
    c->FormShow();
    c->ConfigurarAutomatico();
    EsperarTipos(2, 1, 8, "000");
    EsperarTipos(3, 1, 1, "001");
    EsperarTipos(1, 1, 7, "000");
}

// The automatic types are one write: an account the database refuses leaves every row as it was.
TEST_F(ConfigControladorTest, AutomaticConfigurationWritesAllRowsOrNone) {
    // Three rows the run would fill, with the refused account in the middle. Extra 10 comes before
    // it, so a run that kept its partial work would leave that row filled.
    Extra(1, 10, "218810101");
    Extra(2, 20, "218810150");
    Extra(3, 30, "218810160");
    Exec("CREATE EXCEPTION E_TESTE_EXTRA 'extra recusada'");
    Exec("CREATE TRIGGER TESTE_EXTRA FOR EXTRA ACTIVE BEFORE UPDATE AS BEGIN IF (NEW.BALCO_TCE = "
         "'218810150') THEN EXCEPTION E_TESTE_EXTRA; END");
    auto c = Controlador();
    c->FormShow();
    c->ConfigurarAutomatico();
    // Checks the table for all three rows, including the one whose own update the trigger would
    // have accepted.
    for (int pk : {1, 2, 3})
        EsperarTipos(pk, QVariant(), QVariant(), QVariant());
    EXPECT_FALSE(m_c->InTransaction());
    ASSERT_GE(m_dialogos->Count(), 1);
    EXPECT_TRUE(m_dialogos->Last().Text.contains(QStringLiteral("extra recusada"))) << m_dialogos->Last().Text.toStdString();
    // The grid shows the table as it stands, with nothing left to write.
    TFDQuery &ex = c->Dados().CdsExtra;
    // The values set during the failed run must leave the grid as well. If they stayed as pending
    // changes, a later post could write the part that was undone in the database.
    EXPECT_EQ(ex.ChangeCount(), 0);
    ASSERT_TRUE(ex.Locate("EXTRA", 10));
    EXPECT_TRUE(ex.FieldByName("TIPO_TCE").IsNull());

    // Once the account is accepted the same run writes all three, though another row's refused
    // edit still waits in the grid to be mended.
    Exec("DROP TRIGGER TESTE_EXTRA");
    // This extra has a 218820 account, which the automatic run does not fill. It serves as the
    // unrelated row with a refused edit, because the new trigger rejects updates of extra 40
    // alone.
    Extra(4, 40, "218820101");
    Exec("CREATE TRIGGER TESTE_EXTRA FOR EXTRA ACTIVE BEFORE UPDATE AS BEGIN IF (NEW.EXTRA = 40) THEN "
         "EXCEPTION E_TESTE_EXTRA; END");
    // Brings extra 40, inserted by SQL, into the open grid so that Locate can find it.
    ex.Refresh();
    ASSERT_TRUE(ex.Locate("EXTRA", 40));
    ex.Edit();
    ex.FieldByName("TIPOBALANCO_TCE").SetAsString("03");
    ex.Post();
    // Makes sure the setup worked: the refused post must leave exactly one change waiting, or the
    // run below would not be tried beside a pending row.
    ASSERT_EQ(ex.ChangeCount(), 1);
    // The run has to write its own rows without also sending the waiting edit of extra 40, since
    // the trigger would refuse that one and undo all the others with it.
    c->ConfigurarAutomatico();
    EsperarTipos(1, 1, 2, "001");
    EsperarTipos(2, 1, 5, "000");
    EsperarTipos(3, 1, 6, "000");
    EsperarTipos(4, QVariant(), QVariant(), QVariant());
    EXPECT_FALSE(m_c->InTransaction());
}

// A complete record of a responsible person, type "3 - Ordenador de Despesa".
void Preencher(TClientDataSet &r) {
    // Values that pass every check together. Type 3 asks for neither CRC nor OAB, and the
    // provimento is not a bare 4, so the outsourced company's fields may stay blank. RESP_EMP and
    // CODIGO are not set here; the tests expect them to be filled by the save.
    const QList<QPair<const char *, QVariant>> valores = {
        {"TIPO_RESP", "3 - Ordenador de Despesa"},
        {"CPF", "123.456.789-09"},
        {"NOME", "JOSE"},
        {"CARGO", "SECRETARIO"},
        {"DATA_INICIO", QDate(2025, 1, 1)},
        {"DATA_FIM", QDate(2028, 12, 31)},
        {"ESCOLARIDADE", 6},
        {"EMAIL", "jose@exemplo.org"},
        {"PROVIMENTO", "2 - Cargo Comissão"},
        {"ENDERECO", "RUA A"},
        {"NUMERO", "10"},
        {"BAIRRO", "CENTRO"},
        {"CEP", "74000000"},
        {"MUNICIPIO", "GOIANIA"},
        {"ESTADO", "GO"},
        {"DDDFONE", "62"},
        {"FONE", "32100000"},
    };
    // SetValue needs a dataset in insert or edit state, so callers must have called Incluir()
    // first.
    for (const auto &[campo, valor] : valores)
        r.FieldByName(QString::fromLatin1(campo)).SetValue(valor);
}

// Takes a complete record, empties one field per case, and expects Confirmar() to name exactly
// that field both in its result and in a single dialog. After the cases it saves a complete record
// and checks the code it is given.
TEST_F(ConfigControladorTest, EachMissingFieldOfAResponsiblePersonGivesItsMessageAndFocus) {
    struct Caso {
        const char *campo;      // field emptied
        const char *tipo;       // type set first (nullptr: keep)
        const char *provimento; // provimento set first (nullptr: keep)
        const char *mensagem;
    } casos[] = {
        {"TIPO_RESP", nullptr, nullptr, "Campo \"Tipo de Responsável\" Obrigatório!!!"},
        {"CPF", nullptr, nullptr, "Campo \"CPF do Responsável\" Obrigatório!!!"},
        {"NOME", nullptr, nullptr, "Campo \"Nome do Responsável\" Obrigatório!!!"},
        {"CARGO", nullptr, nullptr, "Campo \"Cargo do Responsável\" Obrigatório!!!"},
        {"DATA_INICIO", nullptr, nullptr, "Campo \"Data de Inicio no Cargo\" Obrigatório!!!"},
        {"DATA_FIM", nullptr, nullptr, "Campo \"Data Final no Cargo\" Obrigatório!!!"},
        {"ESCOLARIDADE", nullptr, nullptr, "Campo \"Escolaridade\" Obrigatório!!!"},
        {"EMAIL", nullptr, nullptr, "Campo \"Email do Responsável\" Obrigatório!!!"},
        {"CRC", "4 - Contador", nullptr,
         "Campo \"CRC\" Obrigatório quando o tipo de Responsável for \"4 - Contador\"!!!"},
        {"UF_CRC", "4 - Contador", nullptr,
         "Campo \"UF do CRC\" Obrigatório quando o tipo de Responsável for \"4 - Contador\"!!!"},
        {"OAB", "6 - Jurídico", nullptr,
         "Campo \"OAB\" Obrigatório quando o tipo de Responsável for 6 - Jurídico!!!"},
        {"UFOAB", "6 - Jurídico", nullptr,
         "Campo \"UF da OAB\" Obrigatório quando o tipo de Responsável for 6 - Jurídico!!!"},
        {"PROVIMENTO", "1", nullptr, "Campo \"Provimento\" Obrigatório!!!"},
        {"CNPJ_EMPRESA_TERC", nullptr, "4", "Campo \"CNPJ Empresa Terceirizada\" Obrigatório!!!"},
        {"RAZAO_EMPRESA_TERC", nullptr, " 4 ", "Campo \"Razão Empresa Terceirizada\" Obrigatório!!!"},
        {"ENDERECO", nullptr, nullptr, "Campo \"Logradouro\" Obrigatório!!!"},
        {"NUMERO", nullptr, nullptr, "Campo \"Número do Logradouro\" Obrigatório!!!"},
        {"BAIRRO", nullptr, nullptr, "Campo \"Bairro\" Obrigatório!!!"},
        {"CEP", nullptr, nullptr, "Campo \"CEP\" Obrigatório!!!"},
        {"MUNICIPIO", nullptr, nullptr, "Campo \"Cidade\" Obrigatório!!!"},
        {"ESTADO", nullptr, nullptr, "Campo \"UF do Logradouro\" Obrigatório!!!"},
        {"DDDFONE", nullptr, nullptr, "Campo \"DDD do Telefone\" Obrigatório!!!"},
        {"FONE", nullptr, nullptr, "Campo \"Telefone\" Obrigatório!!!"},
    };
    auto c = Controlador();
    c->FormShow();
    TFDQuery &r = c->Dados().CdsResp;
    for (const Caso &k : casos) {
        // Each case starts its own new record and ends with Cancelar(). The order inside matters:
        // fill everything, set the type and provimento that make a field required, and empty the
        // tested field last so that nothing fills it again.
        c->Incluir();
        Preencher(r);
        // The conditional fields of the type are filled, so only the emptied one fails.
        for (const char *f : {"CRC", "UF_CRC", "OAB", "UFOAB", "CNPJ_EMPRESA_TERC", "RAZAO_EMPRESA_TERC"})
            r.FieldByName(f).SetAsString("GO");
        // Replaces the type from Preencher() with the one that makes the field required: 4 asks
        // for the CRC pair, 6 for the OAB pair, and a bare 1 for the provimento.
        if (k.tipo)
            r.FieldByName("TIPO_RESP").SetAsString(k.tipo);
        if (k.provimento)
            r.FieldByName("PROVIMENTO").SetAsString(k.provimento);
        // Blanks only count as empty; a mask left alone too.
        if (QByteArray(k.campo) == "CPF")
            r.FieldByName("CPF").SetAsString("   .   .   -  ");
        else if (r.FieldByName(k.campo).DataType() == TFieldType::ftString)
            r.FieldByName(k.campo).SetAsString("  ");
        else
            r.FieldByName(k.campo).Clear();
        // Drops the messages of the previous case, so the count of one below belongs to this
        // confirmation alone.
        m_dialogos->Clear();
        TVerificacaoResponsavel falha;
        EXPECT_FALSE(c->Confirmar(&falha)) << k.campo;
        EXPECT_EQ(falha.Mensagem, QString::fromUtf8(k.mensagem)) << k.campo;
        // The field's name is returned beside the text because the screen needs it to put the
        // focus on the right control.
        EXPECT_EQ(falha.Campo, QString::fromLatin1(k.campo));
        ASSERT_EQ(m_dialogos->Count(), 1) << k.campo;
        EXPECT_EQ(m_dialogos->Last().Text, QString::fromUtf8(k.mensagem));
        // A failed check must leave the record open, so that the user can complete it and confirm
        // again.
        EXPECT_TRUE(c->EmEdicao());
        c->Cancelar();
    }
    // None of the failed confirmations may have written a row, neither before its check nor on
    // cancelling.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM RESPONSAVEIS").toInt(), 0);

    // A complete record is saved with the entity's next code.
    Exec("INSERT INTO RESPONSAVEIS (DB, EMPRESA, CODIGO, NOME) VALUES (1, 1, 4, 'ANTIGO')");
    // A higher code in another entity. The next code for entity 1 must be 4 + 1 = 5; counting over
    // all the entities would give 10.
    Exec("INSERT INTO RESPONSAVEIS (DB, EMPRESA, CODIGO, NOME) VALUES (1, 2, 9, 'OUTRA ENTIDADE')");
    // Chooses the entity again so that the list takes in ANTIGO, which was inserted by SQL after
    // the screen opened.
    c->EscolherEntidade(TPaginaEntidade::Responsaveis, 1);
    c->Incluir();
    Preencher(r);
    m_dialogos->Clear();
    EXPECT_TRUE(c->Confirmar());
    EXPECT_FALSE(c->EmEdicao());
    EXPECT_EQ(m_dialogos->Last().Text, QStringLiteral("Registro gravado com Sucesso!!!"));
    EXPECT_EQ(Scalar("SELECT CODIGO FROM RESPONSAVEIS WHERE NOME = 'JOSE'").toInt(), 5);
    EXPECT_EQ(Scalar("SELECT RESP_EMP FROM RESPONSAVEIS WHERE NOME = 'JOSE'").toString(),
              QStringLiteral("N"));
    // ANTIGO and JOSE, both of entity 1. The person of entity 2 is in the table but does not
    // belong in this list.
    EXPECT_EQ(r.RecordCount(), 2);
    EXPECT_FALSE(m_c->InTransaction());
}

// The checks run in their order and stop at the first failure: a new record confirmed again and again,
// each time with only the field just asked for filled in, is asked for every field in turn, the
// type's own fields after the e-mail and before the address, and is then saved.
TEST_F(ConfigControladorTest, ANewPersonIsAskedForEachFieldInTheChecksOrder) {
    // The eight fields asked for whatever the type is, in the order of the checks. The address
    // fields in the next list close the sequence, with the type's own fields between the two.
    const QStringList base = {"TIPO_RESP", "CPF", "NOME", "CARGO", "DATA_INICIO", "DATA_FIM", "ESCOLARIDADE",
                              "EMAIL"};
    const QStringList endereco = {"ENDERECO", "NUMERO", "BAIRRO", "CEP", "MUNICIPIO", "ESTADO", "DDDFONE",
                                  "FONE"};
    struct Caso {
        const char *tipo, *provimento;
        QStringList doTipo;
    } casos[] = {
        {"4 - Contador", "", {"CRC", "UF_CRC"}},
        {"6 - Jurídico", "", {"OAB", "UFOAB"}},
        {"1", "4", {"PROVIMENTO", "CNPJ_EMPRESA_TERC", "RAZAO_EMPRESA_TERC"}},
    };
    // Answers for every field except TIPO_RESP and PROVIMENTO, which depend on the case and are
    // taken from it.
    const QHash<QString, QVariant> valores = {
        {"CPF", "123.456.789-09"}, {"NOME", "JOSE"}, {"CARGO", "SECRETARIO"}, {"DATA_INICIO", QDate(2025, 1, 1)},
        {"DATA_FIM", QDate(2028, 12, 31)}, {"ESCOLARIDADE", 6}, {"EMAIL", "jose@exemplo.org"},
        {"CRC", "12345"}, {"UF_CRC", "GO"}, {"OAB", "GO123"}, {"UFOAB", "GO"},
        {"CNPJ_EMPRESA_TERC", "12.345.678/0001-90"}, {"RAZAO_EMPRESA_TERC", "TERCEIRA LTDA"},
        {"ENDERECO", "RUA A"}, {"NUMERO", "10"}, {"BAIRRO", "CENTRO"}, {"CEP", "74000000"},
        {"MUNICIPIO", "GOIANIA"}, {"ESTADO", "GO"}, {"DDDFONE", "62"}, {"FONE", "32100000"}};
    auto c = Controlador();
    c->FormShow();
    TFDQuery &r = c->Dados().CdsResp;
    for (const Caso &k : casos) {
        c->Incluir();
        QStringList pedidos;
        TVerificacaoResponsavel falha;
        // Confirms until the record is saved, noting each field asked for. The longest expected
        // sequence has 8 + 3 + 8 = 19 fields, so the limit of 30 is not reached in a good run; it
        // stops the loop if a field is asked for again and again after being filled.
        while (!c->Confirmar(&falha) && pedidos.size() < 30) {
            pedidos << falha.Campo;
            // Fills just the field that was named. For the third case the provimento becomes a
            // bare 4, and that answer is what makes the two outsourced company fields required
            // next.
            const QVariant v = falha.Campo == "TIPO_RESP"    ? QVariant(QString::fromUtf8(k.tipo))
                               : falha.Campo == "PROVIMENTO" ? QVariant(QString::fromUtf8(k.provimento))
                                                             : valores.value(falha.Campo);
            r.FieldByName(falha.Campo).SetValue(v);
        }
        // Compares the complete sequence. For a contador it has 8 + 2 + 8 = 18 entries and no
        // provimento, which may stay blank for that type.
        EXPECT_EQ(pedidos, base + k.doTipo + endereco) << k.tipo;
        EXPECT_FALSE(c->EmEdicao()) << k.tipo;
    }
    // One saved person for each of the three cases, so the loops ended with a record stored and
    // not at their limit.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM RESPONSAVEIS").toInt(), 3);
}

// The type's provimento and the outsourced company are asked for by the stored value read as "1", "2"
// or "4" exactly: the drop-downs' item texts, as stored, do not ask for them.
TEST_F(ConfigControladorTest, OnlyAProvimentoOfExactlyFourAsksForTheOutsourcedCompany) {
    struct Caso {
        const char *tipo;
        const char *provimento; // nullptr: left blank
        const char *mensagem;   // nullptr: the record passes
    } casos[] = {
        {"3 - Ordenador de Despesa", "4", "Campo \"CNPJ Empresa Terceirizada\" Obrigatório!!!"},
        {"3 - Ordenador de Despesa", "4 - Terceirzado PJ", nullptr},
        {"3 - Ordenador de Despesa", "40", nullptr},
        {"3 - Ordenador de Despesa", "3 - Tercerizado PF", nullptr},
        {"2", nullptr, "Campo \"Provimento\" Obrigatório!!!"},
        {"1 - Gestor/Ordenador Despesa", nullptr, nullptr},
    };
    auto c = Controlador();
    c->FormShow();
    TFDQuery &r = c->Dados().CdsResp;
    for (const Caso &k : casos) {
        c->Incluir();
        Preencher(r);
        r.FieldByName("TIPO_RESP").SetAsString(k.tipo);
        // Preencher() has already put a provimento in the record, so a blank case must clear it
        // explicitly and not just skip the assignment.
        k.provimento ? r.FieldByName("PROVIMENTO").SetAsString(k.provimento)
                     : r.FieldByName("PROVIMENTO").Clear();
        // Left blank so that the outsourced company check fails whenever it applies. With a bare 4
        // its CNPJ is the first field missing; with 40 or the item text the record passes without
        // it.
        r.FieldByName("CNPJ_EMPRESA_TERC").Clear();
        r.FieldByName("RAZAO_EMPRESA_TERC").Clear();
        // Asks for the outcome of the checks directly instead of confirming. A record that passes
        // comes back with an empty Mensagem, which is what a null mensagem in the table is
        // compared with.
        const TVerificacaoResponsavel v = c->VerificarResponsavel();
        EXPECT_EQ(v.Mensagem.toStdString(), k.mensagem ? std::string(k.mensagem) : std::string())
            << k.tipo << " / " << (k.provimento ? k.provimento : "(blank)");
        c->Cancelar();
    }
}

// Follows the enabled state and the contents of the dependent fields as choices change. Here the
// handlers receive the item texts of the drop-downs, and the text beginning with 4 does enable the
// outsourced company's fields.
TEST_F(ConfigControladorTest, TypeAndProvimentoChoicesEnableAndClearTheirFields) {
    auto c = Controlador();
    c->FormShow();
    TFDQuery &r = c->Dados().CdsResp;
    c->Incluir();
    Preencher(r);
    r.FieldByName("PROVIMENTO").SetAsString("4 - Terceirzado PJ");
    c->ProvimentoEscolhido("4 - Terceirzado PJ");
    EXPECT_TRUE(c->TerceiroHabilitado());
    r.FieldByName("CNPJ_EMPRESA_TERC").SetAsString("12.345.678/0001-90");
    r.FieldByName("RAZAO_EMPRESA_TERC").SetAsString("TERCEIRA LTDA");
    // Moving away from the outsourced company must empty its two fields as well as disable them,
    // or the values typed before would be saved for a person they no longer apply to.
    c->ProvimentoEscolhido("3 - Tercerizado PF");
    EXPECT_FALSE(c->TerceiroHabilitado());
    EXPECT_TRUE(r.FieldByName("CNPJ_EMPRESA_TERC").IsNull());
    EXPECT_TRUE(r.FieldByName("RAZAO_EMPRESA_TERC").IsNull());

    r.FieldByName("PROVIMENTO").SetAsString("1 - Efetivo Cargo");
    // Choosing a gestor clears the provimento already set and disables both it and the outsourced
    // company. Choosing a contador afterwards enables both again.
    c->TipoRespEscolhido("2 - Gestor");
    EXPECT_TRUE(r.FieldByName("PROVIMENTO").IsNull());
    EXPECT_FALSE(c->ProvimentoHabilitado());
    EXPECT_FALSE(c->TerceiroHabilitado());
    c->TipoRespEscolhido("4 - Contador");
    EXPECT_TRUE(c->ProvimentoHabilitado());
    EXPECT_TRUE(c->TerceiroHabilitado());
}

// Goes through the five results of Excluir() in one run: nothing to delete, declined, deleted,
// refused by the database, and failed on the connection. Each stage starts from the rows the one
// before it left.
TEST_F(ConfigControladorTest, EachOutcomeOfDeletingAResponsiblePerson) {
    auto c = Controlador();
    c->FormShow();
    TFDQuery &r = c->Dados().CdsResp;
    // An empty list has nothing to delete and asks nothing.
    ASSERT_TRUE(r.IsEmpty());
    EXPECT_EQ(c->Excluir(), TResultadoExclusao::SemRegistro);
    EXPECT_EQ(m_dialogos->Count(), 0);

    Exec("INSERT INTO RESPONSAVEIS (DB, EMPRESA, CODIGO, NOME) VALUES (1, 1, 1, 'ANA')");
    Exec("INSERT INTO RESPONSAVEIS (DB, EMPRESA, CODIGO, NOME) VALUES (1, 1, 2, 'BIA')");
    c->EscolherEntidade(TPaginaEntidade::Responsaveis, 1);
    ASSERT_EQ(r.RecordCount(), 2);

    // Queued for one question. The next deletions queue nothing and still go ahead, so the
    // recorder's own answer to this question counts as a yes.
    m_dialogos->QueueAnswer(mrNo);
    EXPECT_EQ(c->Excluir(), TResultadoExclusao::NaoConfirmada);
    EXPECT_EQ(m_dialogos->Last().Text,
              QStringLiteral("Tem certeza que deseja excluir o registro selecionado?"));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM RESPONSAVEIS").toInt(), 2);

    // The deletion takes the current row, so ANA is located first; BIA remains for the refusal and
    // the lost connection.
    ASSERT_TRUE(r.Locate("NOME", "ANA"));
    EXPECT_EQ(c->Excluir(), TResultadoExclusao::Excluido);
    EXPECT_EQ(m_dialogos->Last().Text, QStringLiteral("Registro excluído com sucesso."));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM RESPONSAVEIS").toInt(), 1);

    // From here on every delete in this table is refused, which gives the warning and the result
    // Recusado, as distinct from the error of a connection that fails.
    Exec("CREATE EXCEPTION E_TESTE_EXCLUI 'exclusao recusada'");
    Exec("CREATE TRIGGER TESTE_EXCLUI FOR RESPONSAVEIS ACTIVE BEFORE DELETE AS BEGIN EXCEPTION "
         "E_TESTE_EXCLUI; END");
    m_dialogos->Clear();
    EXPECT_EQ(c->Excluir(), TResultadoExclusao::Recusado);
    EXPECT_EQ(m_dialogos->Last().Text, QStringLiteral("Falha ao excluir registro."));
    EXPECT_EQ(m_dialogos->Last().Kind, TMsgDlgType::mtWarning);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM RESPONSAVEIS").toInt(), 1);
    // The refused row must also be back in the grid. A grid that dropped it would show a deletion
    // that never took place.
    EXPECT_EQ(r.RecordCount(), 1);
    EXPECT_FALSE(m_c->InTransaction());

    // A database that cannot be reached: the error names the failure after two line breaks.
    const QString banco = m_c->Params().Database;
    // The connection is closed before its path is changed, so the next use has to open the new
    // path and fails there.
    m_c->Close();
    m_c->Params().Database = QDir(m_dbs.Folder()).filePath("nao_existe/Contabil.FDB");
    m_dialogos->Clear();
    EXPECT_EQ(c->Excluir(), TResultadoExclusao::Erro);
    // Two dialogs are expected: the question, which is asked before the database is touched, and
    // then the error.
    ASSERT_EQ(m_dialogos->Count(), 2);
    EXPECT_EQ(m_dialogos->Last().Kind, TMsgDlgType::mtError);
    EXPECT_TRUE(m_dialogos->Last().Text.startsWith(
        QStringLiteral("Erro ao tentar excluir o registro selecionado.\r\n\r\n")))
        << m_dialogos->Last().Text.toStdString();
    // The text must be longer than the fixed opening, which proves that the reason of the failure
    // follows the line breaks.
    EXPECT_GT(m_dialogos->Last().Text.size(), QStringLiteral("Erro ao tentar excluir o registro selecionado.\r\n\r\n").size());
    // The real path is put back so that the count below reads the test database and can confirm
    // that BIA is still stored.
    m_c->Params().Database = banco;
    EXPECT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM RESPONSAVEIS").toInt(), 1);
}

// Filters three funding groups by code, name or sent flag. Quotes in the typed text must be
// matched as characters: a lone apostrophe finds the one name that contains it, and a text made to
// look like a condition finds nothing.
TEST_F(ConfigControladorTest, FundingGroupFilterQuotesTheTypedText) {
    Exec("INSERT INTO VINGRUPO (DB, PK_VINGRUPO, VINGRUPO, VINGRUPONOME, ENVIADO_TCE) VALUES (1, 1, '500', "
         "'RECURSOS DA CAIXA D''ÁGUA', 'S')");
    Exec("INSERT INTO VINGRUPO (DB, PK_VINGRUPO, VINGRUPO, VINGRUPONOME, ENVIADO_TCE) VALUES (1, 2, '501', "
         "'SAUDE', 'N')");
    Exec("INSERT INTO VINGRUPO (DB, PK_VINGRUPO, VINGRUPO, VINGRUPONOME, ENVIADO_TCE) VALUES (1, 3, '610', "
         "'EDUCACAO', 'N')");
    auto c = Controlador();
    c->FormShow();
    TFDQuery &v = c->Dados().sqlVincodigo;
    ASSERT_EQ(v.RecordCount(), 3);
    // Option 0 compares the beginning of the code: 50 finds 500 and 501, while 0 finds none
    // although all three codes contain it. Option 1 looks inside the name and ignores case. Option
    // 2 compares the sent flag, giving two rows for N and one for S. An empty text gives all three
    // rows.
    struct Caso {
        const char *texto;
        int opcao, linhas;
    } casos[] = {{"D'ÁGUA", 1, 1}, {"d'água", 1, 1}, {"'", 1, 1}, {"50", 0, 2},          {"0", 0, 0},
                 {"N", 2, 2},      {"S", 2, 1},      {"", 1, 3},  {"x' or '1'='1", 1, 0}};
    for (const Caso &k : casos) {
        // The same query is filtered again and again, so each case also shows that the previous
        // filter was replaced and not added to.
        EXPECT_NO_THROW(c->FiltrarFonteRecurso(QString::fromUtf8(k.texto), k.opcao)) << k.texto;
        EXPECT_EQ(v.RecordCount(), k.linhas) << k.texto;
    }
    c->FiltrarFonteRecurso("D'ÁGUA", 1);
    EXPECT_EQ(v.FieldByName("VINGRUPO").AsString(), QStringLiteral("500"));
}

// Opening the persons' page rewrites the stored CPFs in their mask: 12345678909 becomes
// 123.456.789-09. A CPF of eleven blanks has to stay blank, because masking it would leave dots
// and a dash that look like content.
TEST_F(ConfigControladorTest, OpeningThePersonsPageMasksCpfsAndLeavesBlankOnesBlank) {
    Exec("INSERT INTO RESPONSAVEIS (DB, EMPRESA, CODIGO, NOME, CPF) VALUES (1, 1, 1, 'ANA', '12345678909')");
    Exec("INSERT INTO RESPONSAVEIS (DB, EMPRESA, CODIGO, NOME, CPF) VALUES (1, 1, 2, 'BIA', '           ')");
    auto c = Controlador();
    c->FormShow();
    c->PaginaAberta(TConfigControlador::PaginaResponsaveis);
    EXPECT_EQ(Scalar("SELECT CPF FROM RESPONSAVEIS WHERE CODIGO = 1").toString(),
              QStringLiteral("123.456.789-09"));
    EXPECT_EQ(Scalar("SELECT TRIM(CPF) FROM RESPONSAVEIS WHERE CODIGO = 2").toString(), QString());
}

// The CPFs and the outsourced companies' numbers are rewritten in their masks together: when the
// database refuses the numbers, the CPFs stay as they were.
TEST_F(ConfigControladorTest, APersonsMaskThatCannotBeWrittenWholeWritesNone) {
    Exec("INSERT INTO RESPONSAVEIS (DB, EMPRESA, CODIGO, NOME, CPF, CNPJ_EMPRESA_TERC) VALUES (1, 1, 1, "
         "'ANA', '12345678909', '12345678000190')");
    Exec("CREATE EXCEPTION E_TESTE_CNPJ 'cnpj recusado'");
    // The trigger accepts the CPF update and refuses a change of the company number, so the
    // failure comes with the CPF already masked inside the transaction. IS DISTINCT FROM compares
    // nulls as well, so a change from or to null would count.
    Exec("CREATE TRIGGER TESTE_CNPJ FOR RESPONSAVEIS ACTIVE BEFORE UPDATE POSITION 5 AS BEGIN "
         "IF (NEW.CNPJ_EMPRESA_TERC IS DISTINCT FROM OLD.CNPJ_EMPRESA_TERC) THEN EXCEPTION E_TESTE_CNPJ; END");
    auto c = Controlador();
    c->FormShow();
    // Here the failure reaches the caller as an exception. The rollback must be complete by then,
    // with no transaction open and both numbers without their masks.
    EXPECT_THROW(c->PaginaAberta(TConfigControlador::PaginaResponsaveis), EZuvError);
    EXPECT_FALSE(m_c->InTransaction());
    EXPECT_EQ(Scalar("SELECT CPF FROM RESPONSAVEIS WHERE CODIGO = 1").toString(), QStringLiteral("12345678909"));
    EXPECT_EQ(Scalar("SELECT CNPJ_EMPRESA_TERC FROM RESPONSAVEIS WHERE CODIGO = 1").toString(),
              QStringLiteral("12345678000190"));

    // Without the refusal both are masked.
    Exec("DROP TRIGGER TESTE_CNPJ");
    // The same controller opens the page a second time, so the failed attempt must not have marked
    // the page as already done.
    c->PaginaAberta(TConfigControlador::PaginaResponsaveis);
    EXPECT_EQ(Scalar("SELECT CPF FROM RESPONSAVEIS WHERE CODIGO = 1").toString(),
              QStringLiteral("123.456.789-09"));
    EXPECT_EQ(Scalar("SELECT CNPJ_EMPRESA_TERC FROM RESPONSAVEIS WHERE CODIGO = 1").toString(),
              QStringLiteral("12.345.678/0001-90"));
}

// Checks the extras page before and after an entity is chosen, then that closing the screen stores
// a client field still being edited.
TEST_F(ConfigControladorTest, EntityChoicesFilterTheirPagesAndClosingPostsPendingRows) {
    Extra(1, 10, "218810101");
    m_c->ExecDirect(
        "INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, BALCO, SALDO_INICIAL) VALUES (1, 2, 2, 11, "
        "'2188', 5)");
    auto c = Controlador();
    c->FormShow();
    TFDQuery &ex = c->Dados().CdsExtra;
    // Until an entity is chosen the grid shows the extras of both, so the single row below results
    // from the choice and not from the opening.
    EXPECT_EQ(ex.RecordCount(), 2);
    c->EscolherEntidade(TPaginaEntidade::Extras, 2);
    ASSERT_EQ(ex.RecordCount(), 1);
    EXPECT_EQ(ex.FieldByName("EXTRA").AsInteger(), 11);

    // No Edit() is needed, since opening leaves the client record in edit state, and no Post()
    // follows: storing the value is left to FormClose().
    c->Dados().CdsCliente.FieldByName("COD_MUNIC").SetAsString("5208707");
    c->FormClose();
    EXPECT_EQ(Scalar("SELECT COD_MUNIC FROM CADCLI").toString().trimmed(), QStringLiteral("5208707"));
}

} // namespace

namespace {

// Each page's entity combo narrows that page's grids to the chosen entity and leaves the other
// pages' grids whole: one row of entity 1 and one of entity 2 in every grid that follows a combo.
TEST_F(ConfigControladorTest, EachEntityComboNarrowsItsOwnPagesGridsOnly) {
    // The rows come in pairs, the first of entity 1 and the second of entity 2, chosen so that
    // each grid holds exactly one row for either. A change that drops one half of a pair makes the
    // starting check below stop the test.
    for (const char *sql : {
             // carried commitments of 3211 sheets, of the payroll element 11, settled in 2020
             "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, BALCO) VALUES (1, 1, 10, 1, 'S', "
             "'321100')",
             "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, BALCO) VALUES (1, 2, 11, 2, 'S', "
             "'321100')",
             "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, ANO_RESTO, DATAE, CATEC, VADEM) "
             "VALUES (1, 1, 1, 10, 1, '2020', '2020-05-02', '3.1.90.11.00', 100)",
             "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, ANO_RESTO, DATAE, CATEC, VADEM) "
             "VALUES (1, 2, 2, 11, 2, '2020', '2020-05-03', '3.1.90.11.00', 200)",
             "INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 1, 1, 1, "
             "'2020-12-30', 40)",
             "INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 2, 2, 1, "
             "'2020-12-30', 50)",
             // their payment orders
             "INSERT INTO ORDPAG (DB, PK_ORDPAG, ORDPG, ORDPGSEQ, EMPRESA, DATAE, VALOR) VALUES (1, 1, 300, "
             "1, 1, '2021-01-20', 40)",
             "INSERT INTO ORDPAG (DB, PK_ORDPAG, ORDPG, ORDPGSEQ, EMPRESA, DATAE, VALOR) VALUES (1, 2, 301, "
             "1, 2, '2021-01-21', 50)",
             "INSERT INTO RATEIO_PAGAMENTO (DB, PK_RATEIO_PAGAMENTO, ORDPG, ORDPGSEQ, EMPRESA, PKEMP, VALOR) "
             "VALUES (1, 1, 300, 1, 1, 1, 40)",
             "INSERT INTO RATEIO_PAGAMENTO (DB, PK_RATEIO_PAGAMENTO, ORDPG, ORDPGSEQ, EMPRESA, PKEMP, VALOR) "
             "VALUES (1, 2, 301, 1, 2, 2, 50)",
             // account details of a court account 114
             "INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA) VALUES (1, 1, '0001', 1)",
             "INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA) VALUES (1, 2, '0002', 2)",
             "INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, CONTA, CONTADNUM, BALCO_TCE) VALUES "
             "(1, 1, '0001', 1, '114110100')",
             "INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, CONTA, CONTADNUM, BALCO_TCE) VALUES "
             "(1, 2, '0002', 1, '114110100')",
             // extras with an opening balance, and transfer sheets with a receipt
             "INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, BALCO, SALDO_INICIAL) VALUES (1, 1, 1, 20, "
             "'211100', 5)",
             "INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, BALCO, SALDO_INICIAL) VALUES (1, 2, 2, 21, "
             "'211100', 5)",
             "INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, BALCO) VALUES (1, 3, 1, 30, '323700')",
             "INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, BALCO) VALUES (1, 4, 2, 31, '323700')",
             "INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, FK_EXTRA) "
             "VALUES (1, 1, 230, 1, 'S', 30, 3)",
             "INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, FK_EXTRA) "
             "VALUES (1, 2, 231, 2, 'S', 31, 4)",
             "INSERT INTO RECEIT (DB, NLANC, FICHA, FK_FICHA, DTLAN, VAREC) VALUES (1, 1, 230, 1, "
             "'2021-03-10', 10)",
             "INSERT INTO RECEIT (DB, NLANC, FICHA, FK_FICHA, DTLAN, VAREC) VALUES (1, 2, 231, 2, "
             "'2021-03-10', 10)",
         })
        Exec(sql);

    // One page with the grids its combo is meant to narrow. The persons' page is missing from the
    // cases because its combo loads other rows and does not filter these grids; it is checked at
    // the end.
    struct Caso {
        TPaginaEntidade pagina;
        const char *nome;
        QList<TFDQuery *> grades; // the grids that follow this page's combo
    };
    auto c = Controlador();
    TDMConfig &d = c->Dados();
    const QList<Caso> casos = {
        {TPaginaEntidade::Extras, "extras", {&d.CdsExtra, &d.CdsExtraRepasse}},
        {TPaginaEntidade::RestosPagar, "restos", {&d.CdsResto}},
        {TPaginaEntidade::Liquidacoes, "liquidacoes", {&d.CdsLiq}},
        {TPaginaEntidade::ContaDetalhe, "conta", {&d.cdsContaDetalhe}},
        {TPaginaEntidade::Colare, "colare", {&d.cdsColareFolhaEmp, &d.cdsColareFolhaOrdpag}},
    };
    // Every grid that follows one of these combos. Each case looks at all seven, so a combo that
    // also narrowed another page's grid would be caught.
    const QList<TFDQuery *> todas = {&d.CdsExtra,        &d.CdsExtraRepasse,   &d.CdsResto,
                                     &d.CdsLiq,          &d.cdsContaDetalhe,   &d.cdsColareFolhaEmp,
                                     &d.cdsColareFolhaOrdpag};
    // Walks the grid and returns the entity of each row in order. Comparing this list checks the
    // number of rows and whose they are in one step. It moves the cursor to the end of the grid.
    const auto entidades = [](TFDQuery &q) {
        QStringList out;
        for (q.First(); !q.Eof(); q.Next())
            out << q.FieldByName(QStringLiteral("EMPRESA")).AsString();
        return out;
    };
    for (const Caso &k : casos) {
        c->FormShow();
        // Stops the test if a grid does not start with both entities. Without this a grid that was
        // empty or already narrowed could seem to follow its combo.
        for (TFDQuery *q : todas)
            ASSERT_EQ(entidades(*q), (QStringList{"1", "2"})) << k.nome << " " << q->Name().toStdString();
        c->EscolherEntidade(k.pagina, 2);
        for (TFDQuery *q : todas)
            EXPECT_EQ(entidades(*q), k.grades.contains(q) ? QStringList{"2"} : (QStringList{"1", "2"}))
                << k.nome << " " << q->Name().toStdString();
        // Takes the filters off by hand so that the next case begins with whole grids, whatever
        // the previous choice left in place.
        for (TFDQuery *q : todas)
            q->SetFiltered(false);
    }

    // The persons' combo reads that entity's responsible persons again.
    Exec("INSERT INTO RESPONSAVEIS (DB, EMPRESA, CODIGO, NOME) VALUES (1, 2, 1, 'JOSE')");
    // JOSE was inserted after the screen was opened, so he can appear only if the choice goes back
    // to the database.
    c->EscolherEntidade(TPaginaEntidade::Responsaveis, 2);
    EXPECT_EQ(c->EntidadeResponsaveis(), 2);
    EXPECT_EQ(entidades(d.CdsResp), QStringList{"2"});
}

// Closing the screen posts, and so stores, the entity, unit and account-detail rows still being typed,
// as it does the client record.
TEST_F(ConfigControladorTest, ClosingStoresTheEntityUnitAndAccountDetailRowsBeingTyped) {
    // The unit belongs to entity 2 through the DESDIS sheet, which carries both the entity and the
    // unit's PODER, ORGAO and UNIDADE. Without that sheet the unit would not be listed under the
    // entity.
    for (const char *sql : {
             "INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME) VALUES "
             "(1, 1, '01', '001', '01', '0100101', 'GABINETE')",
             "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) VALUES "
             "(1, 1, 10, 2, 'N', '01', '001', '01')",
             "INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA) VALUES (1, 1, '0001', 2)",
             "INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, CONTA, CONTADNUM, BALCO_TCE) VALUES "
             "(1, 1, '0001', 1, '114110100')",
         })
        Exec(sql);
    // the unit and the account detail while the entity row is left alone (a post of the entity row
    // posts its units too)
    auto c = Controlador();
    c->FormShow();
    TDMConfig &d = c->Dados();
    // The units listed are those of the current entity row, and CAMARA must be the current one for
    // the seeded unit to appear.
    ASSERT_TRUE(d.CdsUg.Locate("EMPRESA", 2));
    ASSERT_EQ(d.CdsUniExec.RecordCount(), 1);
    // Both edits are left without a Post(), as when the user closes the screen while still typing.
    d.CdsUniExec.Edit();
    d.CdsUniExec.FieldByName("CODAUDESP").SetAsInteger(3);
    ASSERT_EQ(d.cdsContaDetalhe.RecordCount(), 1);
    d.cdsContaDetalhe.Edit();
    d.cdsContaDetalhe.FieldByName("DETALHE_TCE").SetAsString("1111");
    EXPECT_TRUE(c->FormClose());
    EXPECT_EQ(Scalar("SELECT CODAUDESP FROM TABUNIDADE WHERE CODLO = '0100101'").toInt(), 3);
    EXPECT_EQ(Scalar("SELECT DETALHE_TCE FROM DESCON_DETALHE").toString().trimmed(), QStringLiteral("1111"));

    // A new controller, so that the entity row is the one thing being edited and its value cannot
    // have been stored along with a unit.
    auto e = Controlador();
    e->FormShow();
    ASSERT_TRUE(e->Dados().CdsUg.Locate("EMPRESA", 2));
    e->Dados().CdsUg.Edit();
    e->Dados().CdsUg.FieldByName("CODAUDESP").SetAsInteger(12);
    EXPECT_TRUE(e->FormClose());
    EXPECT_EQ(Scalar("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 2").toInt(), 12);
    // Closing must store all of this without a message; a failed post would have left one in the
    // recorder.
    EXPECT_EQ(m_dialogos->Count(), 0);
}

// Writes a small municipality file, opens the screen on its folder, and follows a chosen code into
// the client record. A second controller then points at a folder that does not exist.
TEST_F(ConfigControladorTest, TheMunicipalityListComesFromTheTableDefinitionsFolder) {
    QTemporaryDir pasta;
    TClientDataSet lista;
    lista.AddFieldDef("CodMunicipio", TFieldType::ftString, 7);
    lista.AddFieldDef("Municipio", TFieldType::ftString, 60);
    lista.CreateDataSet();
    for (auto [cod, nome] : {std::pair{"5208707", "GOIÂNIA"}, std::pair{"5201108", "ANÁPOLIS"}}) {
        lista.Append();
        lista.FieldByName("CodMunicipio").SetAsString(cod);
        lista.FieldByName("Municipio").SetAsString(QString::fromUtf8(nome));
        lista.Post();
    }
    // Merges the change log so that the file holds the two rows as plain data and not as
    // insertions still waiting to be applied.
    lista.MergeChangeLog();
    lista.SaveToFile(QDir(pasta.path()).filePath("GO_MUNICIPIO_ORGAO.XML"));

    auto c = Controlador();
    // Must be set before FormShow(), which is where the list is loaded.
    c->SetPastaTabDef(pasta.path());
    c->FormShow();
    ASSERT_TRUE(c->Municipios().Active());
    EXPECT_EQ(c->Municipios().RecordCount(), 2);
    // The choice goes into the client record being edited; the table holds it once FormClose() has
    // posted that record.
    c->EscolherMunicipio("5201108");
    c->FormClose();
    EXPECT_EQ(Scalar("SELECT COD_MUNIC FROM CADCLI").toString().trimmed(), QStringLiteral("5201108"));

    // Without the file the list stays empty.
    auto s = Controlador();
    s->SetPastaTabDef(QDir(pasta.path()).filePath("outra"));
    // A missing file must not keep the screen from opening. The list is then inactive, which
    // callers have to test before reading rows from it.
    s->FormShow();
    EXPECT_FALSE(s->Municipios().Active());
}

} // namespace

namespace {

// Checks the write of the balance key, then two ways in which storing a deduction can fail:
// refused by the database, and with the connection lost after the choice.
TEST_F(ConfigControladorTest, BalanceF2WritesTheResultTypeAndARefusedDeductionIsRolledBack) {
    auto c = Controlador();
    c->SetEscolherDeducao([](int) -> std::optional<std::pair<QString, QString>> {
        return std::make_pair(QStringLiteral("91113.03.1.1"), QStringLiteral("Restituição"));
    });
    Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR, COD_TCE) VALUES (1, 7, '1', '9', "
         "5, "
         "'ANTES')");
    Exec("CREATE EXCEPTION E_TESTE_DED 'deducao recusada'");
    // Refuses every update of a deduction, so the stored value ANTES shows at each later check
    // whether anything got through.
    Exec("CREATE TRIGGER TESTE_DED FOR RECORC_DEDUCOES ACTIVE BEFORE UPDATE AS BEGIN EXCEPTION E_TESTE_DED; "
         "END");
    c->FormShow();
    m_resposta = "02";
    c->BalancoF2();
    EXPECT_EQ(m_tabelas, QStringList({"09"}));
    // The answer 02 is stored as the number 2 on entity 1, the client's own. Entity 2 stays blank
    // although CAMARA comes first by name among the managing units.
    EXPECT_EQ(Scalar("SELECT TIPORESULTADOPATRIMONIAL_TCE FROM TABEMPRESA WHERE EMPRESA = 1").toInt(), 2);
    EXPECT_TRUE(Scalar("SELECT TIPORESULTADOPATRIMONIAL_TCE FROM TABEMPRESA WHERE EMPRESA = 2").isNull());

    m_dialogos->Clear();
    c->DeducaoF2();
    EXPECT_EQ(Scalar("SELECT COD_TCE FROM RECORC_DEDUCOES").toString(), QStringLiteral("ANTES"));
    // A refusal by the database gives the fixed text alone, without the reason. The lost
    // connection further down adds its reason after a carriage return.
    EXPECT_EQ(m_dialogos->Last().Text,
              QStringLiteral("Erro ao Efetuar a correlação da Dedução do FUNDEB!!!"));
    EXPECT_EQ(m_dialogos->Last().Kind, TMsgDlgType::mtInformation);
    EXPECT_FALSE(m_c->InTransaction());

    // The database lost after the choice: the same text, a carriage return and the failure.
    const QString banco = m_c->Params().Database;
    // The connection is broken inside the chooser, after the controller has found its current row
    // and before it writes, so the failure falls on the write itself.
    c->SetEscolherDeducao([&](int) -> std::optional<std::pair<QString, QString>> {
        m_c->Close();
        m_c->Params().Database = QDir(m_dbs.Folder()).filePath("nao_existe/Contabil.FDB");
        return std::make_pair(QStringLiteral("91113.03.1.1"), QStringLiteral("Restituição"));
    });
    m_dialogos->Clear();
    c->DeducaoF2();
    // Puts the real path back for the final read, which must find ANTES still stored.
    m_c->Params().Database = banco;
    ASSERT_EQ(m_dialogos->Count(), 1);
    const QString texto = QStringLiteral("Erro ao Efetuar a correlação da Dedução do FUNDEB!!!\r");
    EXPECT_TRUE(m_dialogos->Last().Text.startsWith(texto)) << m_dialogos->Last().Text.toStdString();
    EXPECT_GT(m_dialogos->Last().Text.size(), texto.size());
    EXPECT_EQ(m_dialogos->Last().Kind, TMsgDlgType::mtInformation);
    EXPECT_EQ(Scalar("SELECT COD_TCE FROM RECORC_DEDUCOES").toString(), QStringLiteral("ANTES"));
}

// A save refused by the database has to leave the typed record open with its one pending change,
// so the user can correct it. Cancelling then empties the list.
TEST_F(ConfigControladorTest, ARefusedResponsiblePersonKeepsTheUsersRowAndCarryOverReports) {
    Exec("CREATE EXCEPTION E_TESTE_RESP 'gravacao recusada'");
    Exec("CREATE TRIGGER TESTE_RESP FOR RESPONSAVEIS ACTIVE BEFORE INSERT AS BEGIN EXCEPTION E_TESTE_RESP; "
         "END");
    auto c = Controlador();
    c->FormShow();
    c->Incluir();
    Preencher(c->Dados().CdsResp);
    EXPECT_FALSE(c->Confirmar());
    EXPECT_TRUE(c->EmEdicao());
    EXPECT_FALSE(m_c->InTransaction());
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM RESPONSAVEIS").toInt(), 0);
    EXPECT_EQ(c->Dados().CdsResp.ChangeCount(), 1); // the user's row is still there to correct
    // Searches every recorded dialog and not just the last, since a success message followed by an
    // error would be wrong as well.
    for (const auto &d : m_dialogos->Registros())
        EXPECT_NE(d.Text, QStringLiteral("Registro gravado com Sucesso!!!"));
    c->Cancelar();
    EXPECT_EQ(c->Dados().CdsResp.RecordCount(), 0);

    m_dialogos->Clear();
    // This test puts no person in the previous exercise's database, and the run must still end
    // with its message.
    c->AtualizarResponsaveis();
    EXPECT_EQ(m_dialogos->Last().Text, QStringLiteral("Dados Atualizados!"));
}

} // namespace

namespace {

// Checks that F3 on a unit asks for table 04 and stores the answer in that unit's CODTCE.
TEST_F(ConfigControladorTest, UnitF3WritesTheEntityTypeCode) {
    Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME) VALUES (1, 1, '02', "
         "'001', '01', '0200101', 'GABINETE')");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) VALUES (1, 1, 1, "
         "1, "
         "'N', '02', '001', '01')");
    auto c = Controlador();
    c->FormShow();
    // Entity 1 must be made current first: the grid is ordered by name, so it opens on CAMARA,
    // while the DESDIS sheet above ties the unit to entity 1.
    ASSERT_TRUE(c->Dados().CdsUg.Locate("EMPRESA", 1));
    ASSERT_EQ(c->Dados().CdsUniExec.RecordCount(), 1);
    m_resposta = "10";
    c->UniExecF3();
    EXPECT_EQ(m_tabelas, QStringList({"04"}));
    EXPECT_EQ(Scalar("SELECT CODTCE FROM TABUNIDADE").toString().trimmed(), QStringLiteral("10"));
}

} // namespace
