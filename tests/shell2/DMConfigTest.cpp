// The configuration data module and its maintenance routines on fixture databases: the exercise's
// accounting database and the previous exercise's.
#include "shell/config/DMConfig.h"
#include "foundation/core/RecordingDialogService.h"
#include "support/TestDatabases.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Fixture for the data module on two accounting databases, exercise 2026 (m_atual) and exercise
// 2025 (m_ant), with a third connection that points at a file which does not exist. A test seeds
// rows by plain SQL, drives the module's datasets or routines, then reads the stored values back
// by plain SQL, so a value kept just in a dataset's memory does not pass for a written one.
// Messages to the user are recorded in m_dialogos, where tests read their text and count.
// GoogleTest builds a new fixture object for each test.
class DMConfigTest : public ::testing::Test {
protected:
    // The order matters: both connections are open before the client rows go in, and those rows
    // are stored before the module is built on the connections. A derived fixture has to run this
    // SetUp first, because its own inserts use m_atual and m_ant.
    void SetUp() override {
        m_atual = m_dbs.Connect(TSuiteDatabase::Contabil, TDbBackend::Soci, 2026);
        m_ant = m_dbs.Connect(TSuiteDatabase::Contabil, TDbBackend::Soci, 2025);
        // This connection is configured but deliberately not opened. Its path runs through a
        // folder named nao_existe, so the payroll probe meets a database that cannot be reached,
        // and the other tests run with the payroll database absent.
        m_tasmor = std::make_unique<TFDConnection>();
        m_tasmor->Params().Database = QDir(m_dbs.Folder()).filePath(QStringLiteral("nao_existe/Tasmor.FDB"));
        m_atual->Open();
        m_ant->Open();
        // The state 'GO' is what lets the renumbering of responsible persons run; a test that
        // needs the routine to stay idle changes EST to 'SP' first. MEXER carries the exercise of
        // each database, 2026 here and 2025 in the previous one.
        Exec(*m_atual, "INSERT INTO CADCLI (DB, MEXER, EST, EMPRESA) VALUES (1, '2026', 'GO', 1)");
        Exec(*m_ant, "INSERT INTO CADCLI (DB, MEXER, EST, EMPRESA) VALUES (1, '2025', 'GO', 1)");
        // The module receives raw pointers, so the connections stay owned by the fixture. The
        // order of the pointers is the current exercise, the previous one and the payroll
        // database; the fourth place is left null.
        m_cfg = std::make_unique<TDMConfig>(
            TDMConfigConexoes{m_atual.get(), m_ant.get(), m_tasmor.get(), nullptr});
        m_cfg->SetLoginUsuario([] { return QStringLiteral("teste"); });
    }

    // Takes the connection as an argument so that the same helper seeds the current and the
    // previous exercise. The SQL runs outside the module's datasets, so their limits, duplicate
    // checks and refusals of new rows do not apply to seeded rows.
    static void Exec(TFDConnection &c, const char *sql) { c.ExecDirect(QString::fromUtf8(sql)); }
    // Reads one value by a query of its own on the connection, outside the module's datasets. The
    // result stays a QVariant, so a test can tell a stored NULL from an empty or zero value with
    // isNull().
    QVariant Scalar(const QString &sql, TFDConnection *c = nullptr) {
        return (c ? c : m_atual.get())->ExecSQLScalar(sql);
    }
    // Serves for integer columns as well as for COUNT(*). A null QVariant turns into 0 here, so
    // where NULL and 0 must be told apart the tests call Scalar and ask isNull() instead.
    int Count(const QString &sql) { return Scalar(sql).toInt(); }
    // Reads the state of a trigger from Firebird's system table, where RDB$TRIGGER_INACTIVE is 0
    // for an active trigger and 1 for an inactive one. COALESCE counts a NULL flag as active, so
    // the comparison with 0 covers both forms.
    bool TriggerAtivo(const char *nome) {
        return Scalar(QStringLiteral("SELECT COALESCE(RDB$TRIGGER_INACTIVE, 0) FROM RDB$TRIGGERS "
                                     "WHERE RDB$TRIGGER_NAME = '%1'")
                          .arg(QString::fromLatin1(nome)))
                   .toInt() == 0;
    }
    // Entity 1 with its court code 10 and standard unit 1, its unit 0200101 with code 5, and the
    // transfer sheet 508 (type 2, subtype 3) received on record 208 in March.
    void GravaEntidadeUnidadeEFichaDeRepasse() {
        // The rows hang together by their keys. The expense sheet repeats 02/001/01, which is what
        // makes the unit one of entity 1, since the unit row itself names no entity. For the
        // transfer sheet the chain is receipt FK_FICHA 9208, revenue sheet 9208 with FK_EXTRA
        // 9508, extra sheet 9508. Drop the receipt and sheet 508 no longer has the movement that
        // puts it in CdsExtraRepasse.
        for (const char *sql : {
                 "INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, COD_UNID) VALUES (1, 1, 'PREFEITURA', "
                 "10, 1)",
                 "INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
                 "VALUES (1, 1, '02', '001', '01', '0200101', 'GABINETE', 5)",
                 "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) VALUES "
                 "(1, 1, 1, 1, 'N', '02', '001', '01')",
                 "INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, BALCO, TIPO_TCE, SUBTIPO_TCE) VALUES (1, "
                 "9508, 1, 508, '323700', 2, 3)",
                 "INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, FK_EXTRA) "
                 "VALUES (1, 9208, 208, 1, 'S', 508, 9508)",
                 "INSERT INTO RECEIT (DB, NLANC, FICHA, FK_FICHA, DTLAN, VAREC) VALUES (1, 2, 208, 9208, "
                 "'2026-03-10', 80)",
             })
            Exec(*m_atual, sql);
    }

    // Declared first and so destroyed last: C++ destroys members in reverse order, which means the
    // module goes before the connections it points to, the connections before the databases, and
    // the dialog recorder after them. Keep m_cfg below the connections when adding members.
    TRecordingDialogService::TScope m_dialogos;
    TTestDatabases m_dbs;
    std::unique_ptr<TFDConnection> m_atual, m_ant, m_tasmor;
    std::unique_ptr<TDMConfig> m_cfg;
};

// The tables are almost empty here, so the test is about the SQL of the sets matching the tables
// and columns of the schema, not about their rows. The units and the responsible persons are given
// their EMPRESA parameter before they are opened.
TEST_F(DMConfigTest, EveryDatasetOpensOnTheSchema) {
    m_cfg->CdsUniExec.SetParam("EMPRESA", 1);
    m_cfg->CdsResp.SetParam("EMPRESA", 1);
    for (TFDQuery *q :
         {&m_cfg->CdsUg, &m_cfg->CdsUniExec, &m_cfg->CdsResp, &m_cfg->CdsListaEmpresa, &m_cfg->CdsCliente,
          &m_cfg->CdsDed, &m_cfg->CdsResto, &m_cfg->CdsLiq, &m_cfg->CdsExtra, &m_cfg->CdsExtraRepasse,
          &m_cfg->cdsBalanco, &m_cfg->cdsContaDetalhe, &m_cfg->cdsColareFolhaEmp,
          &m_cfg->cdsColareFolhaOrdpag, &m_cfg->sqlVincodigo, &m_cfg->QPPA_CADUNIMEDIDA}) {
        // The exception is caught inside the loop and added as a non-fatal failure with the set's
        // name and the database's message. One broken query therefore does not hide the state of
        // the sets after it.
        try {
            q->Open();
            EXPECT_TRUE(q->Active()) << q->Name().toStdString();
        } catch (const EZuvError &e) {
            ADD_FAILURE() << q->Name().toStdString() << ": " << e.Message().toStdString();
        }
    }
    // The payroll elements are part of the SQL text itself, so their list is checked as text. A
    // change of the elements or of the way they are joined has to be repeated here.
    EXPECT_TRUE(m_cfg->SqlColareFolhaEmp().contains("'01', '03', '04', '05', '08', '11'"));
}

// Entity 2 tries to take code 10, which entity 1 already has. The refusal comes from the module
// before the write, as a warning that names the holder, and the same set must be usable for the
// next edit right after it.
TEST_F(DMConfigTest, DuplicateEntityCourtCodeWarnsAndKeepsTheStoredValues) {
    Exec(
        *m_atual,
        "INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, COD_UNID) VALUES (1, 1, 'PREFEITURA', 10, 1)");
    Exec(*m_atual,
         "INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, COD_UNID) VALUES (1, 2, 'CAMARA', 20, 2)");
    TFDQuery &ug = m_cfg->CdsUg;
    ug.Open();
    ASSERT_TRUE(ug.Locate("EMPRESA", 2));
    ug.Edit();
    ug.FieldByName("CODAUDESP").SetAsInteger(10);
    // The unit value 5 is free and would be accepted alone. It is changed in the same edit to show
    // that the refusal drops the whole row: COD_UNID is expected back at 2 as well as CODAUDESP at
    // 20.
    ug.FieldByName("COD_UNID").SetAsInteger(5);
    // The exception just ends the Post; the text meant for the user is in the recorded dialog. A
    // caller of Post on this set therefore has to expect EAbort and need not show a message of its
    // own.
    EXPECT_THROW(ug.Post(), EAbort);
    ASSERT_EQ(m_dialogos->Count(), 1);
    EXPECT_EQ(m_dialogos->Last().Text,
              QStringLiteral("Código do ZUV ja informado para a Unidade Gestora \"1-PREFEITURA\"!"));
    EXPECT_EQ(m_dialogos->Last().Kind, TMsgDlgType::mtWarning);
    EXPECT_EQ(Count("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 2"), 20);
    EXPECT_EQ(Count("SELECT COD_UNID FROM TABEMPRESA WHERE EMPRESA = 2"), 2);
    // The row is located again before its field is read, so the check does not depend on where the
    // refused Post left the cursor.
    ASSERT_TRUE(ug.Locate("EMPRESA", 2));
    EXPECT_EQ(ug.FieldByName("CODAUDESP").AsInteger(), 20);

    // A free code is written at once.
    ug.Edit();
    ug.FieldByName("CODAUDESP").SetAsInteger(30);
    ug.Post();
    EXPECT_EQ(Count("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 2"), 30);
    // The count is still the 1 of the first refusal, so the accepted code 30 brought no message.
    EXPECT_EQ(m_dialogos->Count(), 1);
    // No inserts or deletes of entities.
    EXPECT_THROW(ug.Append(), EAbort);
    EXPECT_THROW(ug.Delete(), EAbort);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TABEMPRESA"), 2);
}

// The court codes have their widths: an entity's and a unit's code and the standard unit at most 99,
// a transfer sheet's type at most 10 and its subtype at most 999. A larger value is refused with a
// message and the row keeps its stored values; the largest allowed is written.
TEST_F(DMConfigTest, ACourtCodeAboveItsLimitIsRefusedAndTheStoredValueKept) {
    // The fixture rows give one entity and one unit, so the duplicate checks on the court codes
    // cannot interfere: a refusal in this test comes from the limit. If the seeding breaks the
    // test off, the cases below are not reached.
    ASSERT_NO_FATAL_FAILURE(GravaEntidadeUnidadeEFichaDeRepasse());
    TFDQuery &ug = m_cfg->CdsUg;
    ug.Open(); // opens the units of entity 1
    // The transfer sheets are opened here because the loop expects its sets active and opens none
    // itself. The units need no call of their own, as the entity set has opened them.
    m_cfg->CdsExtraRepasse.Open();
    struct Caso {
        TFDQuery *conjunto;
        const char *campo;
        int maximo;
        const char *leitura; // the stored value
    } casos[] = {
        {&m_cfg->CdsUg, "CODAUDESP", 99, "SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 1"},
        {&m_cfg->CdsUg, "COD_UNID", 99, "SELECT COD_UNID FROM TABEMPRESA WHERE EMPRESA = 1"},
        {&m_cfg->CdsUniExec, "CODAUDESP", 99, "SELECT CODAUDESP FROM TABUNIDADE WHERE PK_TABUNIDADE = 1"},
        {&m_cfg->CdsExtraRepasse, "TIPO_TCE", 10, "SELECT TIPO_TCE FROM EXTRA WHERE PK_EXTRA = 9508"},
        {&m_cfg->CdsExtraRepasse, "SUBTIPO_TCE", 999, "SELECT SUBTIPO_TCE FROM EXTRA WHERE PK_EXTRA = 9508"},
    };
    // For each case the value one above the limit is refused and then the limit itself is written
    // on the same row. For the entity code the path is 10 stored, 100 refused with 10 still
    // stored, 99 written; for the subtype it is 3, 1000 refused, 999 written.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.campo);
        TFDQuery &q = *c.conjunto;
        ASSERT_TRUE(q.Active());
        ASSERT_FALSE(q.IsEmpty());
        const int antes = Count(QString::fromLatin1(c.leitura));
        // The recorder keeps the messages of the earlier cases, so the count is taken before the
        // edit and compared as a difference of one.
        const int dialogos = m_dialogos->Count();
        q.Edit();
        q.FieldByName(QString::fromLatin1(c.campo)).SetAsInteger(c.maximo + 1);
        EXPECT_THROW(q.Post(), EAbort);
        ASSERT_EQ(m_dialogos->Count(), dialogos + 1);
        // Both numbers must be in the text, the one typed and the limit, for instance 100 and 99.
        // The rest of the wording is left open, unlike the message for negative codes, which is
        // compared whole.
        EXPECT_TRUE(m_dialogos->Last().Text.contains(QString::number(c.maximo + 1)))
            << m_dialogos->Last().Text.toStdString();
        EXPECT_TRUE(m_dialogos->Last().Text.contains(QString::number(c.maximo)));
        EXPECT_EQ(Count(QString::fromLatin1(c.leitura)), antes);
        // The dataset must agree with the table after the refusal, so the grid shows the stored
        // value again and not the refused one.
        EXPECT_EQ(q.FieldByName(QString::fromLatin1(c.campo)).AsInteger(), antes);
        // A value refused by this rule is not kept as a pending change. A pending row would be
        // tried again with a later write, so the count has to be 0 before the next edit.
        EXPECT_EQ(q.ChangeCount(), 0);

        q.Edit();
        q.FieldByName(QString::fromLatin1(c.campo)).SetAsInteger(c.maximo);
        q.Post();
        EXPECT_EQ(Count(QString::fromLatin1(c.leitura)), c.maximo);
        // No further message: the limit belongs to the permitted range, so a comparison changed
        // from "above" to "at or above" would be caught here.
        EXPECT_EQ(m_dialogos->Count(), dialogos + 1);
    }
}

// A court code is no negative number: one typed below zero is refused with a message naming the column
// and its least value, as one above the limit, and the row keeps its stored values; zero is written.
TEST_F(DMConfigTest, ACourtCodeBelowZeroIsRefusedAndTheStoredValueKept) {
    // The same five columns as in the test of the upper limits, at the other end of the range. The
    // typed values are small in size, from -1 to -99, and none exceeds its column's upper limit
    // even without the sign, so the refusal can be put down to the minimum alone.
    ASSERT_NO_FATAL_FAILURE(GravaEntidadeUnidadeEFichaDeRepasse());
    m_cfg->CdsUg.Open(); // opens the units of entity 1
    m_cfg->CdsExtraRepasse.Open();
    struct Caso {
        TFDQuery *conjunto;
        const char *campo, *valor;
        const char *leitura; // the stored value
    } casos[] = {
        {&m_cfg->CdsUg, "CODAUDESP", "-1", "SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 1"},
        {&m_cfg->CdsUg, "COD_UNID", "-99", "SELECT COD_UNID FROM TABEMPRESA WHERE EMPRESA = 1"},
        {&m_cfg->CdsUniExec, "CODAUDESP", "-5", "SELECT CODAUDESP FROM TABUNIDADE WHERE PK_TABUNIDADE = 1"},
        {&m_cfg->CdsExtraRepasse, "TIPO_TCE", "-2", "SELECT TIPO_TCE FROM EXTRA WHERE PK_EXTRA = 9508"},
        {&m_cfg->CdsExtraRepasse, "SUBTIPO_TCE", "-3", "SELECT SUBTIPO_TCE FROM EXTRA WHERE PK_EXTRA = 9508"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.campo);
        TFDQuery &q = *c.conjunto;
        ASSERT_TRUE(q.Active());
        ASSERT_FALSE(q.IsEmpty());
        const int antes = Count(QString::fromLatin1(c.leitura));
        const int dialogos = m_dialogos->Count();
        q.Edit();
        // as a grid cell takes it: the text typed
        q.FieldByName(QString::fromLatin1(c.campo)).SetAsString(QString::fromLatin1(c.valor));
        // The label is taken from the field because the message names the column by what the user
        // sees in the grid, not by its database name. It is read before the Post, while the row is
        // still being edited.
        const QString rotulo = q.FieldByName(QString::fromLatin1(c.campo)).DisplayLabel();
        EXPECT_THROW(q.Post(), EAbort);
        ASSERT_EQ(m_dialogos->Count(), dialogos + 1);
        // The message repeats the number as it was typed, for instance "-99", together with the
        // label and the minimum 0. The full text is compared, so a change of wording in the module
        // has to be made here too.
        EXPECT_EQ(m_dialogos->Last().Text,
                  QStringLiteral("O valor %1 não é válido para o campo \"%2\": o mínimo é 0.")
                      .arg(QString::fromLatin1(c.valor), rotulo));
        EXPECT_EQ(Count(QString::fromLatin1(c.leitura)), antes);
        EXPECT_EQ(q.FieldByName(QString::fromLatin1(c.campo)).AsInteger(), antes);
        EXPECT_EQ(q.ChangeCount(), 0);

        // Zero is the lowest value that is written. The same row is edited again directly after
        // the refusal, which also shows that the refused Post has left no edit open.
        q.Edit();
        q.FieldByName(QString::fromLatin1(c.campo)).SetAsInteger(0);
        q.Post();
        EXPECT_EQ(Count(QString::fromLatin1(c.leitura)), 0);
        EXPECT_EQ(m_dialogos->Count(), dialogos + 1);
    }
}

// A unit row names no entity; the link is an expense sheet with the same PODER, ORGAO and UNIDADE.
// The sheets below give units 1 and 2 to entity 1 and unit 3 to entity 2. The duplicate check has
// to follow that link, and looking at the codes of the unit table as a whole would refuse the
// first edit wrongly.
TEST_F(DMConfigTest, UnitCourtCodeIsUniqueWithinTheEntityOnly) {
    Exec(*m_atual, "INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (1, 1, 'PREFEITURA')");
    Exec(*m_atual, "INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (1, 2, 'CAMARA')");
    Exec(*m_atual,
         "INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (1, 1, '02', '001', '01', '0200101', 'GABINETE', 5)");
    Exec(*m_atual,
         "INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (1, 2, '02', '002', '01', '0200201', 'SAUDE', 6)");
    Exec(*m_atual,
         "INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (1, 3, '01', '001', '01', '0100101', 'PLENARIO', 7)");
    Exec(*m_atual, "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) VALUES "
                   "(1, 1, 1, 1, 'N', '02', '001', '01')");
    Exec(*m_atual, "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) VALUES "
                   "(1, 2, 2, 1, 'N', '02', '002', '01')");
    Exec(*m_atual, "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) VALUES "
                   "(1, 3, 3, 2, 'N', '01', '001', '01')");

    TFDQuery &ug = m_cfg->CdsUg;
    TFDQuery &uni = m_cfg->CdsUniExec;
    ug.Open();
    ASSERT_TRUE(ug.Locate("EMPRESA", 2)); // the entity change opens its units
    ASSERT_TRUE(uni.Active());
    ASSERT_EQ(uni.RecordCount(), 1);
    uni.Edit();
    // Unit 1 of the other entity keeps its 5, so from here on two units share the code and the
    // second half of the test can tell them apart.
    uni.FieldByName("CODAUDESP").SetAsInteger(5); // used by a unit of the other entity: allowed
    uni.Post();
    EXPECT_EQ(Count("SELECT CODAUDESP FROM TABUNIDADE WHERE PK_TABUNIDADE = 3"), 5);
    EXPECT_EQ(m_dialogos->Count(), 0);

    // Moving the entity set back makes the unit set list the two units of entity 1; no parameter
    // is set by hand.
    ASSERT_TRUE(ug.Locate("EMPRESA", 1));
    ASSERT_EQ(uni.RecordCount(), 2);
    ASSERT_TRUE(uni.Locate("CODLO", "0200201"));
    uni.Edit();
    uni.FieldByName("CODAUDESP").SetAsInteger(5); // used by the other unit of the same entity
    EXPECT_THROW(uni.Post(), EAbort);
    ASSERT_EQ(m_dialogos->Count(), 1);
    // Code 5 is now held by unit 0200101 of this entity and by unit 0100101 of the other. The
    // message must name the first, which shows that the search for the holder keeps to the entity
    // as well.
    EXPECT_EQ(m_dialogos->Last().Text,
              QStringLiteral("Código do ZUV ja informado para a Unidade Executora \"0200101-GABINETE\"!"));
    EXPECT_EQ(Count("SELECT CODAUDESP FROM TABUNIDADE WHERE PK_TABUNIDADE = 2"), 6);
}

// The next code is the highest of the person's own entity plus one: entity 1 has 1 and 2 and gives
// 3, entity 2 has 7 and gives 8, entity 3 has nobody and starts at 1. Entity 3 is tried while code
// 7 is in the table, so a count over all entities would show as 8.
TEST_F(DMConfigTest, NewResponsiblePersonGetsTheNextCodeOfItsEntity) {
    Exec(*m_atual, "INSERT INTO RESPONSAVEIS (DB, EMPRESA, CODIGO, NOME) VALUES (1, 1, 1, 'A')");
    Exec(*m_atual, "INSERT INTO RESPONSAVEIS (DB, EMPRESA, CODIGO, NOME) VALUES (1, 1, 2, 'B')");
    Exec(*m_atual, "INSERT INTO RESPONSAVEIS (DB, EMPRESA, CODIGO, NOME) VALUES (1, 2, 7, 'C')");
    struct Caso {
        int empresa;
        int codigo;
    } casos[] = {{3, 1}, {1, 3}, {2, 8}};
    for (const Caso &c : casos) {
        TFDQuery &resp = m_cfg->CdsResp;
        // The parameter is changed on a closed set and takes effect with the next Open. The first
        // pass closes a set that this test has not opened yet.
        resp.Close();
        resp.SetParam("EMPRESA", c.empresa);
        resp.Open();
        resp.Append();
        // The new row shows 0 as its code until it is written; the definitive number is looked for
        // in the table after ApplyUpdates. The two RESP flags start as "N" without being typed.
        EXPECT_EQ(resp.FieldByName("CODIGO").AsInteger(), 0);
        EXPECT_EQ(resp.FieldByName("RESP_EMP").AsString(), "N");
        EXPECT_EQ(resp.FieldByName("RESP_PAG").AsString(), "N");
        // The entity is typed into the row by the test; the parameter that filters the list is set
        // separately and the two must agree, or the row would be numbered for one entity and
        // listed under another.
        resp.FieldByName("EMPRESA").SetAsInteger(c.empresa);
        resp.FieldByName("NOME").SetAsString("NOVO");
        resp.Post();
        // The expected counts are the rows seeded before the test, 0 for entity 3, 2 for entity 1
        // and 1 for entity 2. Post leaves the new person in the set's memory until ApplyUpdates is
        // called.
        EXPECT_EQ(
            Count(QStringLiteral("SELECT COUNT(*) FROM RESPONSAVEIS WHERE EMPRESA = %1").arg(c.empresa)),
            c.empresa == 3 ? 0 : (c.empresa == 1 ? 2 : 1))
            << "the data module does not write responsible persons by itself";
        // The argument allows no errors and the result is the number of errors met, so 0 means
        // that the pending person was written.
        EXPECT_EQ(resp.ApplyUpdates(0), 0);
        EXPECT_EQ(
            Scalar(QStringLiteral("SELECT CODIGO FROM RESPONSAVEIS WHERE EMPRESA = %1 AND NOME = 'NOVO'")
                       .arg(c.empresa))
                .toInt(),
            c.codigo);
    }
}

// Ana has code 4 in the previous exercise and code 1 in the current one, and a different name in
// each, yet she is one person: the rows agree in entity, CPF, post and kind. The match therefore
// cannot rest on the code or on the name. For a person found, a typed value stays and an empty one
// is filled.
TEST_F(DMConfigTest, CopyingResponsiblePersonsTwiceAddsNothingAndKeepsTypedValues) {
    // Previous exercise: one person continuing, one whose mandate ended in 2025, one new.
    Exec(*m_ant,
         "INSERT INTO RESPONSAVEIS (DB, EMPRESA, CODIGO, NOME, CPF, CARGO, TIPO_RESP, DATA_FIM, EMAIL) "
         "VALUES (1, 1, 4, 'Ana', '111.111.111-11', 'PREFEITO', '1', '2028-12-31', 'ana@ex.gov')");
    Exec(*m_ant, "INSERT INTO RESPONSAVEIS (DB, EMPRESA, CODIGO, NOME, CPF, CARGO, TIPO_RESP, DATA_FIM) "
                 "VALUES (1, 1, 5, 'Bruno', '222.222.222-22', 'CONTADOR', '2', '2025-12-31')");
    Exec(*m_ant, "INSERT INTO RESPONSAVEIS (DB, EMPRESA, CODIGO, NOME, CPF, CARGO, TIPO_RESP, DATA_FIM) "
                 "VALUES (1, 2, 6, 'Carla', '333.333.333-33', 'PRESIDENTE', '1', '2026-12-31')");
    // Current exercise: Ana already there with another name typed, and a person of entity 2 with code 7.
    Exec(*m_atual, "INSERT INTO RESPONSAVEIS (DB, EMPRESA, CODIGO, NOME, CPF, CARGO, TIPO_RESP) "
                   "VALUES (1, 1, 1, 'Ana Maria', '111.111.111-11', 'PREFEITO', '1')");
    Exec(*m_atual, "INSERT INTO RESPONSAVEIS (DB, EMPRESA, CODIGO, NOME) VALUES (1, 2, 7, 'Diego')");

    // The list is set to entity 1, but Carla of entity 2 is expected too: the copy does not keep
    // to the entity on the screen.
    m_cfg->CdsResp.SetParam("EMPRESA", 1);
    m_cfg->Atualiza_Responsavel();
    // Three rows are Ana and Diego, who were there, and Carla, who is new. Ana is not added a
    // second time.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RESPONSAVEIS"), 3);
    EXPECT_EQ(Scalar("SELECT NOME FROM RESPONSAVEIS WHERE EMPRESA = 1 AND CODIGO = 1").toString(),
              "Ana Maria");
    EXPECT_EQ(Scalar("SELECT EMAIL FROM RESPONSAVEIS WHERE EMPRESA = 1 AND CODIGO = 1").toString(),
              "ana@ex.gov");
    // Bruno's mandate ended on 2025-12-31, before the current exercise began, so he is not carried
    // over.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RESPONSAVEIS WHERE NOME = 'Bruno'"), 0);
    // The new person's code follows the highest code of all entities.
    EXPECT_EQ(Count("SELECT CODIGO FROM RESPONSAVEIS WHERE NOME = 'Carla'"), 8);
    EXPECT_EQ(Count("SELECT EMPRESA FROM RESPONSAVEIS WHERE NOME = 'Carla'"), 2);
    // GEN_ID with a step of 0 reads the sequence without moving it. After the copy it stands at 8,
    // the code given to Carla, so a later number taken from it does not repeat hers.
    EXPECT_EQ(Count("SELECT GEN_ID(GEN_RESPONSAVEIS_ID, 0) FROM RDB$DATABASE"), 8);

    // The sequence is moved far from the highest code, 8, so that a second run that set it again
    // would be visible. Without this step an idle run and one that wrote 8 once more would look
    // the same.
    Exec(*m_atual, "ALTER SEQUENCE GEN_RESPONSAVEIS_ID RESTART WITH 50");
    m_cfg->Atualiza_Responsavel();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RESPONSAVEIS"), 3);
    EXPECT_EQ(Scalar("SELECT NOME FROM RESPONSAVEIS WHERE EMPRESA = 1 AND CODIGO = 1").toString(),
              "Ana Maria");
    // Nothing differed: the sequence was left alone.
    EXPECT_EQ(Count("SELECT GEN_ID(GEN_RESPONSAVEIS_ID, 0) FROM RDB$DATABASE"), 50);
}

// A person of the previous exercise found in the current one fills each of the 41 copied columns that is
// empty here; the telephone and the date of the last change are not copied, and a previous person without
// a CPF or a kind is not taken at all.
TEST_F(DMConfigTest, CopyingAPersonFillsEachCopiedColumnButTheTelephoneAndTheChangeDate) {
    // The names here and the values in the next string are matched by position, and the table of
    // expected values further down repeats them. A column added to the copy has to go into the
    // three places.
    const std::string colunas =
        "NOME, RG, ORGAO_EXP, ENDERECO, NUMERO, COMPLEMENTO, BAIRRO, MUNICIPIO, ESTADO, "
        "CEP, DDDFONE, FILIACAO, DATA_INICIO, DATA_FIM, EMAIL, ATIVO, MATRICULA, "
        "TIPO_RELAT, CRC, UF_CRC, PROVIMENTO, CNPJ_EMPRESA_TERC, RAZAO_EMPRESA_TERC, "
        "ESCOLARIDADE, OAB, UFOAB, RESP_EMP, RESP_LIQ, RESP_PAG, NATO_NOMEACAO, "
        "NDOE_NOMEACAO, NATO_EXONERACAO, NDOE_EXONERACAO, DATA_NOMEACAO, "
        "DATA_EXONERACAO, CODIGO_TCE, TIPO_ATOMOVIMENTACAO, TIPO_DOCMOVIMENTACAO, "
        "ANO_ATOMOVIMENTACAO, DATA_ATOMOVIMENTACAO, NRO_ATO";
    const std::string valores =
        "'Ana', '123', 'SSP', 'Rua A', '10', 'ap 1', 'Centro', 'Goiania', 'GO', "
        "'74000000', '62', 'Maria', '2025-01-01', '2028-12-31', 'a@ex.gov', 'S', 'M1', "
        "'R1', 'CRC1', 'GO', '1', '11.111.111/1111-11', 'Empresa', 5, 'OAB1', 'DF', 'S', "
        "'S', 'S', 'N1', 'D1', 'N2', 'D2', '2025-01-02', '2028-12-30', 44, 1, 2, 2025, "
        "'2025-01-03', 'A1'";
    // The columns that identify the person (CPF, CARGO, TIPO_RESP) and the two that are not copied
    // (FONE, DATA_ALTERA) stand outside the list. The joined string is a temporary that lives to
    // the end of the whole expression, so the pointer from c_str() stays valid during the call.
    Exec(*m_ant, ("INSERT INTO RESPONSAVEIS (DB, EMPRESA, CODIGO, CPF, CARGO, TIPO_RESP, FONE, DATA_ALTERA, " +
                  colunas + ") VALUES (1, 1, 4, '111.111.111-11', 'PREFEITO', '1', '99998888', '2025-05-05', " +
                  valores + ")")
                     .c_str());
    // This person and the next have a mandate to the end of 2028, so an ended mandate cannot be
    // the reason they are left out. One lacks the CPF and the other the kind.
    Exec(*m_ant, "INSERT INTO RESPONSAVEIS (DB, EMPRESA, CODIGO, NOME, CARGO, TIPO_RESP, DATA_FIM) "
                 "VALUES (1, 1, 5, 'Sem CPF', 'CONTADOR', '2', '2028-12-31')");
    Exec(*m_ant, "INSERT INTO RESPONSAVEIS (DB, EMPRESA, CODIGO, NOME, CPF, CARGO, DATA_FIM) "
                 "VALUES (1, 1, 6, 'Sem tipo', '222.222.222-22', 'CONTADOR', '2028-12-31')");
    // The current row holds little more than what identifies the person, so the copied columns are
    // empty and can be filled. Even the name is missing and has to come from the previous
    // exercise.
    Exec(*m_atual, "INSERT INTO RESPONSAVEIS (DB, EMPRESA, CODIGO, CPF, CARGO, TIPO_RESP) "
                   "VALUES (1, 1, 1, '111.111.111-11', 'PREFEITO', '1')");

    m_cfg->CdsResp.SetParam("EMPRESA", 1);
    m_cfg->Atualiza_Responsavel();
    // One row means that the person was recognised and filled in place, and that the two
    // incomplete ones were not added.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RESPONSAVEIS"), 1);
    const struct {
        const char *coluna, *valor;
    } casos[] = {
        {"NOME", "Ana"},
        {"RG", "123"},
        {"ORGAO_EXP", "SSP"},
        {"ENDERECO", "Rua A"},
        {"NUMERO", "10"},
        {"COMPLEMENTO", "ap 1"},
        {"BAIRRO", "Centro"},
        {"MUNICIPIO", "Goiania"},
        {"ESTADO", "GO"},
        {"CEP", "74000000"},
        {"DDDFONE", "62"},
        {"FILIACAO", "Maria"},
        {"DATA_INICIO", "2025-01-01"},
        {"DATA_FIM", "2028-12-31"},
        {"EMAIL", "a@ex.gov"},
        {"ATIVO", "S"},
        {"MATRICULA", "M1"},
        {"TIPO_RELAT", "R1"},
        {"CRC", "CRC1"},
        {"UF_CRC", "GO"},
        {"PROVIMENTO", "1"},
        {"CNPJ_EMPRESA_TERC", "11.111.111/1111-11"},
        {"RAZAO_EMPRESA_TERC", "Empresa"},
        {"ESCOLARIDADE", "5"},
        {"OAB", "OAB1"},
        {"UFOAB", "DF"},
        {"RESP_EMP", "S"},
        {"RESP_LIQ", "S"},
        {"RESP_PAG", "S"},
        {"NATO_NOMEACAO", "N1"},
        {"NDOE_NOMEACAO", "D1"},
        {"NATO_EXONERACAO", "N2"},
        {"NDOE_EXONERACAO", "D2"},
        {"DATA_NOMEACAO", "2025-01-02"},
        {"DATA_EXONERACAO", "2028-12-30"},
        {"CODIGO_TCE", "44"},
        {"TIPO_ATOMOVIMENTACAO", "1"},
        {"TIPO_DOCMOVIMENTACAO", "2"},
        {"ANO_ATOMOVIMENTACAO", "2025"},
        {"DATA_ATOMOVIMENTACAO", "2025-01-03"},
        {"NRO_ATO", "A1"},
    };
    // The cast to VARCHAR lets one loop compare texts, numbers and dates, so ESCOLARIDADE 5 reads
    // "5" and a date reads "2025-01-02". Trimming removes the blanks of fixed-width columns. The
    // column name is streamed into the failure, since the query line is the same for all of them.
    for (const auto &c : casos)
        EXPECT_EQ(Scalar(QStringLiteral("SELECT CAST(%1 AS VARCHAR(40)) FROM RESPONSAVEIS WHERE CODIGO = 1")
                             .arg(QString::fromLatin1(c.coluna)))
                      .toString()
                      .trimmed()
                      .toStdString(),
                  c.valor)
            << c.coluna;
    // Both columns have a value in the previous exercise, so a NULL here shows that they were left
    // out and not that there was nothing to copy.
    EXPECT_TRUE(Scalar("SELECT FONE FROM RESPONSAVEIS WHERE CODIGO = 1").isNull());
    EXPECT_TRUE(Scalar("SELECT DATA_ALTERA FROM RESPONSAVEIS WHERE CODIGO = 1").isNull());
}

TEST_F(DMConfigTest, CourtCodeColumnAndRenumberingRunOnceAndOnlyInGoias) {
    // The presence of the column CODIGO_TCE is the sign that the conversion has been done. The
    // test removes it to bring the database back to the state before the conversion.
    Exec(*m_atual, "ALTER TABLE RESPONSAVEIS DROP CODIGO_TCE");
    for (const char *sql :
         {"INSERT INTO RESPONSAVEIS (DB, EMPRESA, CODIGO, NOME) VALUES (1, 5, 3, 'tres')",
          "INSERT INTO RESPONSAVEIS (DB, EMPRESA, CODIGO, NOME) VALUES (1, 5, 7, 'sete')",
          "INSERT INTO RESPONSAVEIS (DB, EMPRESA, CODIGO, NOME) VALUES (1, 5, 0, 'zero')",
          "INSERT INTO RESPONSAVEIS (DB, EMPRESA, CODIGO, NOME) VALUES (1, 6, 4, 'quatro')"})
        Exec(*m_atual, sql);
    // Looks in Firebird's system tables, so it can be asked while the column does not exist. TRIM
    // is there because system names may come padded with blanks.
    auto colunaExiste = [&] {
        return Count("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'RESPONSAVEIS' "
                     "AND TRIM(RDB$FIELD_NAME) = 'CODIGO_TCE'") > 0;
    };

    // Another state: nothing changes.
    Exec(*m_atual, "UPDATE CADCLI SET EST = 'SP'");
    {
        // The run for the other state uses a second module on the same connections, destroyed at
        // the end of the block. The first run of m_cfg thus comes after EST is back to 'GO'.
        TDMConfig outro(TDMConfigConexoes{m_atual.get(), m_ant.get(), m_tasmor.get(), nullptr});
        outro.AjustarCodigoResponsaveis();
    }
    EXPECT_FALSE(colunaExiste());
    EXPECT_EQ(Count("SELECT CODIGO FROM RESPONSAVEIS WHERE NOME = 'sete'"), 7);

    Exec(*m_atual, "UPDATE CADCLI SET EST = 'GO'");
    m_cfg->AjustarCodigoResponsaveis();
    ASSERT_TRUE(colunaExiste());
    // Numbers are given from 1 within each entity in the order of the old codes, and the old code
    // moves to CODIGO_TCE. In entity 5 the codes 0, 3 and 7 become 1, 2 and 3; in entity 6 the
    // single 4 becomes 1. The code 0 takes part like the others.
    struct Esperado {
        const char *nome;
        int codigo, codigoTce;
    } esperados[] = {{"zero", 1, 0}, {"tres", 2, 3}, {"sete", 3, 7}, {"quatro", 1, 4}};
    auto confere = [&] {
        for (const Esperado &e : esperados) {
            EXPECT_EQ(Count(QStringLiteral("SELECT CODIGO FROM RESPONSAVEIS WHERE NOME = '%1'").arg(e.nome)),
                      e.codigo)
                << e.nome;
            EXPECT_EQ(
                Count(QStringLiteral("SELECT CODIGO_TCE FROM RESPONSAVEIS WHERE NOME = '%1'").arg(e.nome)),
                e.codigoTce)
                << e.nome;
        }
    };
    confere();

    // Once only: a second run changes nothing, also when codes were edited since.
    Exec(*m_atual, "UPDATE RESPONSAVEIS SET CODIGO = 9 WHERE NOME = 'sete'");
    // A second conversion would turn the edited 9 back into 3 and store 9 as the court code. The
    // value stays because the column already exists.
    m_cfg->AjustarCodigoResponsaveis();
    EXPECT_EQ(Count("SELECT CODIGO FROM RESPONSAVEIS WHERE NOME = 'sete'"), 9);
    EXPECT_EQ(Count("SELECT CODIGO FROM RESPONSAVEIS WHERE NOME = 'tres'"), 2);
}

// The database refuses one renumbered code part-way: no code is changed, and the court-code column
// goes again, so the next run converts the whole table.
TEST_F(DMConfigTest, ARenumberingRefusedPartWayLeavesTheCodesAndNoCourtCodeColumn) {
    Exec(*m_atual, "ALTER TABLE RESPONSAVEIS DROP CODIGO_TCE");
    for (const char *sql : {"INSERT INTO RESPONSAVEIS (DB, EMPRESA, CODIGO, NOME) VALUES (1, 5, 3, 'tres')",
                            "INSERT INTO RESPONSAVEIS (DB, EMPRESA, CODIGO, NOME) VALUES (1, 5, 7, 'sete')"})
        Exec(*m_atual, sql);
    Exec(*m_atual, "UPDATE CADCLI SET EST = 'GO'");
    // The trigger below raises on the final number 2 of 'sete' and lets the step through the
    // negative number pass. By then 'tres' has received its new code, so the failure falls in the
    // middle of the work and there is something to undo.
    Exec(*m_atual, "CREATE EXCEPTION E_TESTE_RENUMERA 'codigo recusado'");
    // 'sete' (7 -> -7 -> 2) is renumbered after 'tres' (3 -> -3 -> 1): its last step is refused
    Exec(*m_atual, "CREATE TRIGGER TESTE_RENUMERA FOR RESPONSAVEIS ACTIVE BEFORE UPDATE AS "
                   "BEGIN IF (NEW.NOME = 'sete' AND NEW.CODIGO = 2) THEN EXCEPTION E_TESTE_RENUMERA; END");
    // The failure has to reach the caller, but its type is left open. What the test fixes is the
    // state of the table afterwards.
    EXPECT_ANY_THROW(m_cfg->AjustarCodigoResponsaveis());
    // The column has to be gone, because it is the mark of a finished conversion: if it stayed,
    // the next run would take the old codes for converted ones and leave them.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'RESPONSAVEIS' "
                    "AND TRIM(RDB$FIELD_NAME) = 'CODIGO_TCE'"),
              0);
    EXPECT_EQ(Count("SELECT CODIGO FROM RESPONSAVEIS WHERE NOME = 'sete'"), 7);
    EXPECT_EQ(Count("SELECT CODIGO FROM RESPONSAVEIS WHERE NOME = 'tres'"), 3);

    Exec(*m_atual, "DROP TRIGGER TESTE_RENUMERA");
    // With the obstacle removed the routine starts from the beginning: 3 becomes 1, 7 becomes 2,
    // and the 7 is kept as the court code. This works because the failed run left neither new
    // codes nor the column.
    m_cfg->AjustarCodigoResponsaveis();
    EXPECT_EQ(Count("SELECT CODIGO FROM RESPONSAVEIS WHERE NOME = 'tres'"), 1);
    EXPECT_EQ(Count("SELECT CODIGO FROM RESPONSAVEIS WHERE NOME = 'sete'"), 2);
    EXPECT_EQ(Count("SELECT CODIGO_TCE FROM RESPONSAVEIS WHERE NOME = 'sete'"), 7);
}

// Adds carried commitments to the two databases. Commitment 100 points through PKEMPR to
// commitment 50 of the previous exercise; 101 has the key 0, which stands for none. The previous
// exercise also has a commitment numbered 101, of value 99, so a routine that matched by the
// commitment's own number would copy the wrong row and be noticed.
class DMConfigRestosTest : public DMConfigTest {
protected:
    void SetUp() override {
        DMConfigTest::SetUp();
        Exec(*m_atual, "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, BALCO) VALUES (1, 1, 10, "
                       "1, 'S', '321100')");
        // 100 carries 50 of the previous exercise; 101 has no previous key and stays as it is.
        Exec(*m_atual, "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, PKEMPR, FICHA, NEMPG, ANO_RESTO, VADEM) "
                       "VALUES (1, 1, 100, 50, 10, 1, '2025', 100)");
        Exec(*m_atual, "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, PKEMPR, FICHA, NEMPG, ANO_RESTO, VADEM) "
                       "VALUES (1, 2, 101, 0, 10, 2, '2025', 40)");
        Exec(*m_ant, "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, VADEM, CATEC) VALUES (1, 1, 50, 10, "
                     "80, '3.3.90.39.00')");
        Exec(*m_ant, "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, VADEM, CATEC) VALUES (1, 2, 101, 10, "
                     "99, '3.3.90.30.00')");
    }
};

// Commitment 50 has no original value, so its issued value 80 is taken, and its category goes to
// CATEC_ANT2. The 100 issued in the current exercise plays no part. After the routine the trigger
// TB_DESPES must be active and the list of carried commitments open.
TEST_F(DMConfigRestosTest, CarriedCommitmentsTakeThePreviousValueAndCategory) {
    m_cfg->Atualiza_DESPES_RP();
    EXPECT_EQ(Scalar("SELECT CAST(VAORIGINAL AS VARCHAR(20)) FROM DESPES WHERE PKEMP = 100").toString(),
              "80.00");
    EXPECT_EQ(Scalar("SELECT CATEC_ANT2 FROM DESPES WHERE PKEMP = 100").toString(), "3.3.90.39.00");
    EXPECT_TRUE(Scalar("SELECT VAORIGINAL FROM DESPES WHERE PKEMP = 101").isNull());
    EXPECT_TRUE(TriggerAtivo("TB_DESPES"));
    EXPECT_TRUE(m_cfg->CdsResto.Active());
}

TEST_F(DMConfigRestosTest, ACommitmentWithoutPreviousKeyIsLeftAsItIs) {
    // no previous key at all: a commitment of the previous exercise with its own number is no match
    Exec(*m_atual, "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, PKEMPR, FICHA, NEMPG, ANO_RESTO, VADEM, "
                   "VAORIGINAL, CATEC_ANT2) VALUES (1, 3, 102, NULL, 10, 3, '2025', 30, 25, '3.1.90.11.00')");
    Exec(*m_ant, "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, VADEM, CATEC) VALUES (1, 3, 102, 10, "
                 "77, '3.3.90.36.00')");
    m_cfg->Atualiza_DESPES_RP();
    EXPECT_EQ(Scalar("SELECT CAST(VAORIGINAL AS VARCHAR(20)) FROM DESPES WHERE PKEMP = 102").toString(),
              "25.00");
    EXPECT_EQ(Scalar("SELECT CATEC_ANT2 FROM DESPES WHERE PKEMP = 102").toString(), "3.1.90.11.00");
    // The row with a key is updated in the same run, so the untouched 102 is not the effect of a
    // routine that did nothing.
    EXPECT_EQ(Scalar("SELECT CAST(VAORIGINAL AS VARCHAR(20)) FROM DESPES WHERE PKEMP = 100").toString(),
              "80.00");
}

// The previous exercise's original value and its own earlier category come before its issued value and
// category; a previous commitment without any category gives nothing, and a current one that is no carried
// commitment of a year (no ANO_RESTO) is not changed.
TEST_F(DMConfigRestosTest, ThePreviousOriginalValueAndCategoryComeFirstAndRowsWithoutThemAreLeft) {
    // Commitment 102 points to 51, which has both pairs of values, 103 to 52, which has no
    // category, and 104 to 53, which is complete. What sets 104 apart is the missing ANO_RESTO on
    // its own side.
    for (const char *sql : {
             "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, PKEMPR, FICHA, NEMPG, ANO_RESTO, VADEM) "
             "VALUES (1, 3, 102, 51, 10, 3, '2025', 30)",
             "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, PKEMPR, FICHA, NEMPG, ANO_RESTO, VADEM) "
             "VALUES (1, 4, 103, 52, 10, 4, '2025', 20)",
             "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, PKEMPR, FICHA, NEMPG, VADEM) "
             "VALUES (1, 5, 104, 53, 10, 5, 10)",
         })
        Exec(*m_atual, sql);
    for (const char *sql : {
             "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, VADEM, VAORIGINAL, CATEC, CATEC_ANT2) "
             "VALUES (1, 51, 51, 10, 60, 70, '3.3.90.39.00', '3.1.90.11.00')",
             "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, VADEM) VALUES (1, 52, 52, 10, 20)",
             "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, VADEM, CATEC) "
             "VALUES (1, 53, 53, 10, 15, '3.3.90.30.00')",
         })
        Exec(*m_ant, sql);
    m_cfg->Atualiza_DESPES_RP();
    // Commitment 51 was issued at 60 with an original value of 70, and 70 is the one taken. Its
    // category likewise comes from CATEC_ANT2 and not from CATEC.
    EXPECT_EQ(Scalar("SELECT CAST(VAORIGINAL AS VARCHAR(20)) FROM DESPES WHERE PKEMP = 102").toString(),
              "70.00");
    EXPECT_EQ(Scalar("SELECT CATEC_ANT2 FROM DESPES WHERE PKEMP = 102").toString(), "3.1.90.11.00");
    // For 103 the value is left out together with the category, although commitment 52 does have
    // an issued value of 20: without a category the previous row gives neither.
    for (const char *pkemp : {"103", "104"}) {
        SCOPED_TRACE(pkemp);
        EXPECT_TRUE(Scalar(QStringLiteral("SELECT VAORIGINAL FROM DESPES WHERE PKEMP = %1").arg(pkemp)).isNull());
        EXPECT_TRUE(Scalar(QStringLiteral("SELECT CATEC_ANT2 FROM DESPES WHERE PKEMP = %1").arg(pkemp)).isNull());
    }
    EXPECT_EQ(Scalar("SELECT CAST(VAORIGINAL AS VARCHAR(20)) FROM DESPES WHERE PKEMP = 100").toString(),
              "80.00");
}

TEST_F(DMConfigRestosTest, FailedCopyLeavesTheTriggerActiveAndReportsTheError) {
    Exec(*m_atual, "CREATE EXCEPTION E_TESTE_FALHA 'falha forcada'");
    // IS DISTINCT FROM counts the change from NULL to 80 as a difference, where a plain <> would
    // give unknown and let the update through. Updates that leave VAORIGINAL alone still pass.
    Exec(*m_atual,
         "CREATE TRIGGER TESTE_FALHA FOR DESPES ACTIVE BEFORE UPDATE POSITION 5 AS "
         "BEGIN IF (NEW.VAORIGINAL IS DISTINCT FROM OLD.VAORIGINAL) THEN EXCEPTION E_TESTE_FALHA; END");
    try {
        m_cfg->Atualiza_DESPES_RP();
        // Reaching this line means that the routine swallowed the refusal. FAIL records the
        // failure and returns from the test, so the checks below are not run in that case.
        FAIL() << "a gravação recusada deve ser informada";
    } catch (const EZuvError &e) {
        // Only the opening words are compared, as what follows the colon is the reason given by
        // the database.
        EXPECT_TRUE(e.Message().startsWith(
            QStringLiteral("Não foi possível atualizar os empenhos do exercício anterior: ")))
            << e.Message().toStdString();
    }
    EXPECT_TRUE(TriggerAtivo("TB_DESPES"));
    EXPECT_TRUE(Scalar("SELECT VAORIGINAL FROM DESPES WHERE PKEMP = 100").isNull());

    // A trigger that was already off stays off.
    Exec(*m_atual, "ALTER TRIGGER TESTE_FALHA INACTIVE");
    // The trigger is switched off by hand before a run that succeeds. The routine must leave it as
    // found, so a run that ended by activating it unconditionally would fail the next check.
    Exec(*m_atual, "ALTER TRIGGER TB_DESPES INACTIVE");
    m_cfg->Atualiza_DESPES_RP();
    EXPECT_FALSE(TriggerAtivo("TB_DESPES"));
    EXPECT_EQ(Scalar("SELECT CAST(VAORIGINAL AS VARCHAR(20)) FROM DESPES WHERE PKEMP = 100").toString(),
              "80.00");
}

// A second connection looks at the database from inside the routine, by way of the query observer
// of the first. Two things are asked there: whether the trigger is still active, and whether an
// invalid insert by the other session is still refused.
TEST_F(DMConfigRestosTest, TheCarryOverSwitchesTheCommitmentChecksOffForItsOwnSessionOnly) {
    // the commitment trigger with a check of its own, skipped where the session asked so
    Exec(*m_atual, "CREATE EXCEPTION E_TESTE_NEGATIVO 'empenho negativo'");
    // Variables of the USER_SESSION context belong to one connection, so the 'N' set by the
    // carry-over is not seen by others. For them the variable is NULL; IS NOT DISTINCT FROM then
    // gives false, the EXIT is skipped and the check on VADEM runs.
    Exec(*m_atual, "CREATE OR ALTER TRIGGER TB_DESPES FOR DESPES ACTIVE BEFORE INSERT OR UPDATE POSITION 0 AS "
                   "BEGIN IF (RDB$GET_CONTEXT('USER_SESSION', 'TB_DESPES') IS NOT DISTINCT FROM 'N') THEN EXIT; "
                   "IF (NEW.VADEM < 0) THEN EXCEPTION E_TESTE_NEGATIVO; END");
    auto outra = m_dbs.Connect(TSuiteDatabase::Contabil, TDbBackend::Soci, 2026);
    outra->Open();
    const char *negativo = "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, VADEM) VALUES (1, 9, 900, 10, -1)";
    // Makes the probe run once, although the observer may be called again. It also tells
    // afterwards whether the probe ran, because without it the other checks would have nothing to
    // judge.
    bool sondado = false;
    int inativo = -1;
    QString recusa;
    // another desk looks while the carried rows are being written
    m_atual->SetQueryObserver([&](const QString &sql, const QVariantMap &) {
        if (sondado || !sql.contains("RDB$RELATION_FIELDS"))
            return;
        sondado = true;
        inativo = outra->ExecSQLScalar("SELECT COALESCE(RDB$TRIGGER_INACTIVE, 0) FROM RDB$TRIGGERS "
                                       "WHERE RDB$TRIGGER_NAME = 'TB_DESPES'")
                      .toInt();
        // The refusal is expected and is caught inside the observer, so it does not travel through
        // the routine that is running. Its text is kept for the check after the run; an accepted
        // insert would leave the text empty.
        try {
            outra->ExecSQL(QString::fromLatin1(negativo));
        } catch (const EZuvError &e) {
            recusa = e.Message();
        }
    });
    m_cfg->Atualiza_DESPES_RP();
    // The observer holds references to local variables of this test, while m_atual belongs to the
    // fixture and outlives them. It is removed before the connection is used again.
    m_atual->SetQueryObserver({});
    ASSERT_TRUE(sondado);
    EXPECT_EQ(inativo, 0) << "the trigger was switched off for every desk";
    EXPECT_TRUE(recusa.contains("empenho negativo")) << "another desk's insert went unchecked";
    EXPECT_EQ(Scalar("SELECT CAST(VAORIGINAL AS VARCHAR(20)) FROM DESPES WHERE PKEMP = 100").toString(),
              "80.00");
    // the carry-over's own session has its checks back
    EXPECT_THROW(m_atual->ExecSQL(QString::fromLatin1(negativo)), EZuvError);
    // The context variable is NULL again, so the session has returned to its state before the run.
    // The insert refused just above shows the effect, and this line shows the cause.
    EXPECT_TRUE(Scalar("SELECT RDB$GET_CONTEXT('USER_SESSION', 'TB_DESPES') FROM RDB$DATABASE").isNull());
}

// The number is rebuilt from its digits. From '1234567890a' the letter falls away, the ten digits
// left are filled with a zero in front to eleven, and 01234567890 becomes 012.345.678-90. A CPF
// already formatted comes out the same, so the routine can be run again over its own result.
TEST_F(DMConfigTest, CpfAndCnpjAreFormattedFromTheirDigits) {
    Exec(*m_atual, "INSERT INTO RESPONSAVEIS (DB, EMPRESA, CODIGO, CPF, CNPJ_EMPRESA_TERC) VALUES (1, 1, 1, "
                   "'1234567890a', '12345678000199')");
    Exec(*m_atual, "INSERT INTO RESPONSAVEIS (DB, EMPRESA, CODIGO, CPF) VALUES (1, 1, 2, '12345678901')");
    Exec(*m_atual, "INSERT INTO RESPONSAVEIS (DB, EMPRESA, CODIGO, CPF) VALUES (1, 1, 3, '123.456.789-01')");
    m_cfg->CdsResp.SetParam("EMPRESA", 1);
    m_cfg->AjustaCPF_CNPJ_responsaveis();
    EXPECT_EQ(Scalar("SELECT CPF FROM RESPONSAVEIS WHERE CODIGO = 1").toString(), "012.345.678-90");
    EXPECT_EQ(Scalar("SELECT CNPJ_EMPRESA_TERC FROM RESPONSAVEIS WHERE CODIGO = 1").toString(),
              "12.345.678/0001-99");
    EXPECT_EQ(Scalar("SELECT CPF FROM RESPONSAVEIS WHERE CODIGO = 2").toString(), "123.456.789-01");
    EXPECT_EQ(Scalar("SELECT CPF FROM RESPONSAVEIS WHERE CODIGO = 3").toString(), "123.456.789-01");
    EXPECT_TRUE(m_cfg->CdsResp.Active());
}

TEST_F(DMConfigTest, ABankDetailOfBlanksIsStoredAsNullAndATypedOneKeptAsTyped) {
    // The account row supplies the parent of the two details, and their court accounts start with
    // 114, which puts them in the list of account details.
    Exec(*m_atual, "INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA) VALUES (1, 1, '10', 1)");
    Exec(*m_atual, "INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, CONTA, CONTAD, CONTADNUM, "
                   "BALCO_TCE, DETALHE_TCE) VALUES (1, 1, 1, '10', 1, 1, '114110101', 'X')");
    Exec(*m_atual, "INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, CONTA, CONTAD, CONTADNUM, "
                   "BALCO_TCE, DETALHE_TCE) VALUES (1, 2, 1, '10', 2, 2, '114110102', 'Y')");
    TFDQuery &det = m_cfg->cdsContaDetalhe;
    det.Open();
    struct Caso {
        int pk;
        const char *digitado;
        // A null QVariant stands for an expected NULL in the table, and the check below branches
        // on it. Comparing texts alone would not do, since a NULL and an empty text both read as
        // "".
        QVariant gravado;
    } casos[] = {{1, "   ", QVariant()}, {2, " 4455 ", QVariant(QStringLiteral(" 4455 "))}};
    for (const Caso &c : casos) {
        ASSERT_TRUE(det.Locate("PK_DESCON_DETALHE", c.pk));
        det.Edit();
        // Three blanks count as nothing typed and become NULL. In " 4455 " the blanks around the
        // digits stay, so the rule tests for an all-blank text and does not trim the others.
        det.FieldByName("DETALHE_TCE").SetAsString(QString::fromLatin1(c.digitado));
        det.Post();
        const QVariant v =
            Scalar(QStringLiteral("SELECT DETALHE_TCE FROM DESCON_DETALHE WHERE PK_DESCON_DETALHE = %1").arg(c.pk));
        if (c.gravado.isNull())
            EXPECT_TRUE(v.isNull()) << c.pk << ": " << v.toString().toStdString();
        else
            EXPECT_EQ(v.toString(), c.gravado.toString()) << c.pk;
    }
    EXPECT_EQ(m_dialogos->Count(), 0);
}

TEST_F(DMConfigTest, PayrollProbeIsFalseWithoutTheDatabaseAndShowsNothing) {
    EXPECT_FALSE(m_cfg->temIntegracaoTasmor());
    EXPECT_EQ(m_dialogos->Count(), 0);
    // The accounting connection is passed in the place of the payroll one. It is open, so the
    // probe answers true, which shows that the false above comes from the missing database.
    TDMConfig comBase(TDMConfigConexoes{m_atual.get(), m_ant.get(), m_atual.get(), nullptr});
    EXPECT_TRUE(comBase.temIntegracaoTasmor());
}

TEST_F(DMConfigTest, FundGroupsAndPlanUnitsTakeNoNewRowsAndSentFlagReadsInPortuguese) {
    m_cfg->sqlVincodigo.Open();
    m_cfg->QPPA_CADUNIMEDIDA.Open();
    for (TFDQuery *q : {&m_cfg->sqlVincodigo, &m_cfg->QPPA_CADUNIMEDIDA}) {
        const int antes = q->RecordCount();
        // Append may either do nothing or raise EAbort, and the test accepts both. What counts is
        // that no row is added and that the set is not left in insert mode.
        try {
            q->Append();
        } catch (const EAbort &) {
        }
        EXPECT_EQ(q->RecordCount(), antes) << q->Name().toStdString();
        EXPECT_NE(q->State(), TDataSetState::dsInsert);
    }
    // The two functions are each other's inverse for S/Sim and N/Não. An unknown flag is shown as
    // an empty text and an unknown text gives null, so neither turns into a yes or a no.
    EXPECT_EQ(TDMConfig::TextoEnviado("S"), "Sim");
    EXPECT_EQ(TDMConfig::TextoEnviado("N"), QStringLiteral("Não"));
    EXPECT_EQ(TDMConfig::TextoEnviado("X"), "");
    EXPECT_EQ(TDMConfig::ValorEnviado("Sim"), QVariant("S"));
    EXPECT_EQ(TDMConfig::ValorEnviado(QStringLiteral("Não")), QVariant("N"));
    EXPECT_TRUE(TDMConfig::ValorEnviado("talvez").isNull());
}

// The fund-link groups of 500 and above: a group stored blank or as a text that is no number is not
// one of them, and does not keep the others from being listed.
TEST_F(DMConfigTest, FundGroupsFromFiveHundredPassOverAGroupThatIsNoNumber) {
    // Starts from an empty table, so the expected list depends on the five groups inserted here
    // and not on rows the database may already have.
    Exec(*m_atual, "DELETE FROM VINGRUPO");
    Exec(*m_atual, "INSERT INTO VINGRUPO (DB, PK_VINGRUPO, VINGRUPO, VINGRUPONOME) VALUES (1, 91, '600', 'Seiscentos')");
    Exec(*m_atual, "INSERT INTO VINGRUPO (DB, PK_VINGRUPO, VINGRUPO, VINGRUPONOME) VALUES (1, 92, 'S/N', 'Sem numero')");
    Exec(*m_atual, "INSERT INTO VINGRUPO (DB, PK_VINGRUPO, VINGRUPO, VINGRUPONOME) VALUES (1, 93, '', 'Em branco')");
    Exec(*m_atual, "INSERT INTO VINGRUPO (DB, PK_VINGRUPO, VINGRUPO, VINGRUPONOME) VALUES (1, 94, '499', 'Abaixo')");
    Exec(*m_atual, "INSERT INTO VINGRUPO (DB, PK_VINGRUPO, VINGRUPO, VINGRUPONOME) VALUES (1, 95, '500', 'Quinhentos')");
    TFDQuery &q = m_cfg->sqlVincodigo;
    // The group is stored as text. A query that converted it to a number without a guard would
    // fail on 'S/N' while opening, and the whole list would be lost.
    ASSERT_NO_THROW(q.Open());
    QStringList grupos;
    for (q.First(); !q.Eof(); q.Next())
        grupos << q.FieldByName(QStringLiteral("VINGRUPO")).AsString();
    // The rows went in with 600 before 500, so the comparison also fixes the ascending order.
    // Group 499 marks the lower edge.
    EXPECT_EQ(grupos, (QStringList{QStringLiteral("500"), QStringLiteral("600")}));
}

} // namespace

namespace {

// The extras page lists the sheets outside the duodecimal transfers (3237) and the carried commitments
// (3211) that have a movement; the transfers page lists the 3237 sheets with a receipt or a commitment.
TEST_F(DMConfigTest, ExtraSheetsListedAreThoseOutsideTransfersAndCarriedCommitmentsWithAMovement) {
    // Sheets 501 to 510 each stand for one reason to be listed or left out. The keys follow the
    // sheet, with PK_EXTRA 9501 for sheet 501, and FK_EXTRA in the revenue and expense sheets
    // points to that key.
    for (const char *sql : {
             // 501: a receipt of a revenue sheet linked by its key
             "INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, BALCO) VALUES (1, 9501, 1, 501, '211100')",
             "INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, FK_EXTRA) "
             "VALUES (1, 9201, 201, 1, 'S', 501, 9501)",
             "INSERT INTO RECEIT (DB, NLANC, FICHA, FK_FICHA, DTLAN, VAREC) VALUES (1, 1, 201, 9201, "
             "'2026-03-10', 10)",
             // 502: a commitment of an expense sheet linked by its key
             "INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, BALCO) VALUES (1, 9502, 1, 502, '211200')",
             "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, FK_EXTRA) "
             "VALUES (1, 9302, 302, 1, 'S', 502, 9502)",
             "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FK_DESDIS, FICHA, DATAE, VADEM) "
             "VALUES (1, 9002, 2, 9302, 302, '2026-03-10', 20)",
             // 503: a court journal row of its entity; 504: one of another entity only
             "INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, BALCO) VALUES (1, 9503, 1, 503, '211300')",
             "INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, DATAE, FICHA_DES) VALUES (1, 1, 1, '2026-03-10', "
             "503)",
             "INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, BALCO) VALUES (1, 9504, 1, 504, '211400')",
             "INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, DATAE, FICHA_REC) VALUES (1, 2, 2, '2026-03-10', "
             "504)",
             // 505: an opening balance; 506: nothing at all
             "INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, BALCO, SALDO_INICIAL) VALUES (1, 9505, 1, 505, "
             "'211500', 5)",
             "INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, BALCO, SALDO_INICIAL) VALUES (1, 9506, 1, 506, "
             "'211600', 0)",
             // 507: no ledger account, with an independent credit: outside both excluded accounts
             "INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CREDI_INDEPEND) VALUES (1, 9507, 1, 507, 7)",
             // 508 a transfer sheet and 509 a carried-commitment sheet, both with movement
             "INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, BALCO, SALDO_INICIAL) VALUES (1, 9508, 1, 508, "
             "'323700', 8)",
             "INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, FK_EXTRA) "
             "VALUES (1, 9208, 208, 1, 'S', 508, 9508)",
             "INSERT INTO RECEIT (DB, NLANC, FICHA, FK_FICHA, DTLAN, VAREC) VALUES (1, 2, 208, 9208, "
             "'2026-03-10', 80)",
             "INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, BALCO, SALDO_INICIAL) VALUES (1, 9509, 1, 509, "
             "'321100', 9)",
             // 510: a transfer sheet without receipt or commitment
             "INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, BALCO, SALDO_INICIAL) VALUES (1, 9510, 1, 510, "
             "'323710', 10)",
         })
        Exec(*m_atual, sql);
    // Reopens the set so that the rows just inserted are read. The result is not sorted, so the
    // comparisons below depend on the order in which the set lists its sheets.
    const auto fichas = [](TFDQuery &q) {
        q.Close();
        q.Open();
        QStringList out;
        for (q.First(); !q.Eof(); q.Next())
            out << q.FieldByName(QStringLiteral("EXTRA")).AsString();
        return out;
    };
    // Sheet 504 is missing because its journal row belongs to entity 2, and 506 because an opening
    // balance of 0 is no movement. 507 has a NULL account and must stay: a bare negative
    // comparison with NULL gives unknown in SQL and would drop it.
    EXPECT_EQ(fichas(m_cfg->CdsExtra), (QStringList{"501", "502", "503", "505", "507"}));
    // Sheet 510 has an opening balance of 10 and is still left out, since on this page a balance
    // alone does not count as movement.
    EXPECT_EQ(fichas(m_cfg->CdsExtraRepasse), (QStringList{"508"}));
}

// The carried commitments and their settlements are those of sheets of account 3211 (settled before
// the exercise); the payroll commitments and payment orders are those of budget or 3211 sheets whose
// element (of the previous classification when there is one) is a payroll element; the account
// details are those of the court accounts 114, 111115001 and 111115003; the balance rows the city halls.
TEST_F(DMConfigTest, EachGridListsTheRowsItsRuleSelects) {
    // One set of rows serves six lists, and most exclusions differ from a listed row in a single
    // point. When adding a row, check it against each of the lists below, because a new commitment
    // may also appear among the payroll ones.
    for (const char *sql : {
             // sheets: 10 carried commitments (extra 's' in lower case), 20 budget, 30 extra-budget
             "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, BALCO) VALUES (1, 1, 10, 1, 's', "
             "'321100')",
             "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, BALCO) VALUES (1, 2, 20, 1, 'N', "
             "'331900')",
             "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, BALCO) VALUES (1, 3, 30, 1, 'S', "
             "'218810')",
             // carried commitments: 1 (element 11 of its previous classification), 2 without value
             "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, ANO_RESTO, DATAE, CATEC, CATEC_ANT, "
             "VADEM) VALUES (1, 1, 1, 10, 1, '2025', '2025-05-02', '3.3.90.39.00', '3.1.90.11.00', 100)",
             "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, ANO_RESTO, DATAE, CATEC, VADEM) "
             "VALUES (1, 2, 2, 10, 2, '2025', '2025-05-03', '3.1.90.11.00', 0)",
             // budget commitments: 3 payroll (01, blank previous classification), 4 services (39),
             // 5 whose previous classification is services though its own is payroll
             "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, CATEC, CATEC_ANT, VADEM) "
             "VALUES (1, 3, 3, 20, 3, '2026-01-10', '3.1.90.01.00', '', 50)",
             "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, CATEC, VADEM) "
             "VALUES (1, 4, 4, 20, 4, '2026-01-11', '3.3.90.39.00', 60)",
             "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, CATEC, CATEC_ANT, VADEM) "
             "VALUES (1, 5, 5, 20, 5, '2026-01-12', '3.1.90.11.00', '3.3.90.39.00', 70)",
             // extra-budget commitment of a payroll element: neither budget nor 3211
             "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, CATEC, VADEM) "
             "VALUES (1, 6, 6, 30, 6, '2026-01-13', '3.1.90.11.00', 80)",
             // settlements of commitment 1: one of 2025 (listed), one of the exercise
             "INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 1, 1, 1, "
             "'2025-12-30', 40)",
             "INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 2, 1, 2, "
             "'2026-01-05', 60)",
             // a settlement of 2025 of the budget commitment 3: not of a carried commitment
             "INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 3, 3, 1, "
             "'2025-12-30', 50)",
             // payment orders: 300 pays the payroll commitment 3, 301 the services 4, 302 nothing
             "INSERT INTO ORDPAG (DB, PK_ORDPAG, ORDPG, ORDPGSEQ, EMPRESA, DATAE, VALOR) VALUES (1, 1, 300, "
             "1, 1, '2026-01-20', 50)",
             "INSERT INTO ORDPAG (DB, PK_ORDPAG, ORDPG, ORDPGSEQ, EMPRESA, DATAE, VALOR) VALUES (1, 2, 301, "
             "1, 1, '2026-01-21', 60)",
             "INSERT INTO ORDPAG (DB, PK_ORDPAG, ORDPG, ORDPGSEQ, EMPRESA, DATAE, VALOR) VALUES (1, 3, 302, "
             "1, 1, '2026-01-22', 0)",
             "INSERT INTO RATEIO_PAGAMENTO (DB, PK_RATEIO_PAGAMENTO, ORDPG, ORDPGSEQ, EMPRESA, PKEMP, VALOR) "
             "VALUES (1, 1, 300, 1, 1, 3, 50)",
             "INSERT INTO RATEIO_PAGAMENTO (DB, PK_RATEIO_PAGAMENTO, ORDPG, ORDPGSEQ, EMPRESA, PKEMP, VALOR) "
             "VALUES (1, 2, 301, 1, 1, 4, 60)",
             "INSERT INTO RATEIO_PAGAMENTO (DB, PK_RATEIO_PAGAMENTO, ORDPG, ORDPGSEQ, EMPRESA, PKEMP, VALOR) "
             "VALUES (1, 3, 302, 1, 1, 3, 0)",
             // account details: 114..., 111115001..., 111115003... listed; 111115002... not
             "INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA) VALUES (1, 1, '0001', 1)",
             "INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, CONTA, CONTADNUM, BALCO_TCE) VALUES "
             "(1, 1, '0001', 1, '114110100')",
             "INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, CONTA, CONTADNUM, BALCO_TCE) VALUES "
             "(1, 2, '0001', 2, '111115001')",
             "INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, CONTA, CONTADNUM, BALCO_TCE) VALUES "
             "(1, 3, '0001', 3, '111115002')",
             "INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, CONTA, CONTADNUM, BALCO_TCE) VALUES "
             "(1, 4, '0001', 4, '111115003')",
             // entities: 1 a city hall, 2 a chamber
             "INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, TIPO) VALUES (1, 1, 'PREFEITURA', 1)",
             "INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, TIPO) VALUES (1, 2, 'CAMARA', 2)",
         })
        Exec(*m_atual, sql);
    // Turns each row into its chosen fields joined by "/", so a list of rows compares as a list of
    // texts. The rows are taken in the set's own order.
    const auto linhas = [](TFDQuery &q, const QStringList &campos) {
        q.Close();
        q.Open();
        QStringList out;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList v;
            for (const QString &c : campos)
                v << q.FieldByName(c).AsString();
            out << v.join(QLatin1Char('/'));
        }
        return out;
    };
    // Commitment 2 is on the same sheet but has a value of 0, so it is not listed. The sheet has
    // EXTRA in lower case, and its commitment must be found all the same.
    EXPECT_EQ(linhas(m_cfg->CdsResto, {"PKEMP"}), (QStringList{"1"}));
    // The third part is the court's number. None is stored for this settlement, so the field shows
    // the settlement's own number, 1.
    EXPECT_EQ(linhas(m_cfg->CdsLiq, {"PKEMP", "NUMSUB", "NUMSUB_TCE"}), (QStringList{"1/1/1"}));
    // the element column shows the previous classification when there is one
    EXPECT_EQ(linhas(m_cfg->cdsColareFolhaEmp, {"PKEMP", "CATEC"}),
              (QStringList{"1/3.1.90.11.00", "3/3.1.90.01.00"}));
    // Order 302 does name the payroll commitment 3, but its split is 0, so it pays nothing of it.
    // Order 301 pays a commitment for services.
    EXPECT_EQ(linhas(m_cfg->cdsColareFolhaOrdpag, {"ORDPG", "ORDPGSEQ"}), (QStringList{"300/1"}));
    // The detail rows were inserted without an entity. The 1 after the slash comes from the
    // account row with the same CONTA.
    EXPECT_EQ(linhas(m_cfg->cdsContaDetalhe, {"CONTADNUM", "EMPRESA"}), (QStringList{"1/1", "2/1", "4/1"}));
    EXPECT_EQ(linhas(m_cfg->cdsBalanco, {"EMPRESA"}), (QStringList{"1"}));
}

// A payment order is listed once with its own value, however many payroll commitments it pays
// (a split between two commitments is not two orders of the split values); it is found through
// its splits, and an order whose splits are all of zero value is not listed.
TEST_F(DMConfigTest, APayrollPaymentOrderIsListedOnceWithItsOwnValue) {
    // A query that joined the orders to their splits and listed the result would give order 400
    // twice, with 50 and with 40. The expected result is one row with the 90 stored in the order
    // itself.
    for (const char *sql : {
             "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, BALCO) VALUES (1, 1, 20, 1, 'N', "
             "'331900')",
             "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, CATEC, VADEM) "
             "VALUES (1, 1, 3, 20, 3, '2026-01-10', '3.1.90.01.00', 50)",
             "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, CATEC, VADEM) "
             "VALUES (1, 2, 7, 20, 7, '2026-01-10', '3.1.90.11.00', 40)",
             // order 400 of 90.00 pays 50.00 of commitment 3 and 40.00 of commitment 7
             "INSERT INTO ORDPAG (DB, PK_ORDPAG, ORDPG, ORDPGSEQ, EMPRESA, DATAE, VALOR) VALUES (1, 1, 400, "
             "1, 1, '2026-01-20', 90)",
             "INSERT INTO RATEIO_PAGAMENTO (DB, PK_RATEIO_PAGAMENTO, ORDPG, ORDPGSEQ, EMPRESA, PKEMP, VALOR) "
             "VALUES (1, 1, 400, 1, 1, 3, 50)",
             "INSERT INTO RATEIO_PAGAMENTO (DB, PK_RATEIO_PAGAMENTO, ORDPG, ORDPGSEQ, EMPRESA, PKEMP, VALOR) "
             "VALUES (1, 2, 400, 1, 1, 7, 40)",
             // order 401 of 30.00 pays commitment 3 once
             "INSERT INTO ORDPAG (DB, PK_ORDPAG, ORDPG, ORDPGSEQ, EMPRESA, DATAE, VALOR) VALUES (1, 2, 401, "
             "1, 1, '2026-01-21', 30)",
             "INSERT INTO RATEIO_PAGAMENTO (DB, PK_RATEIO_PAGAMENTO, ORDPG, ORDPGSEQ, EMPRESA, PKEMP, VALOR) "
             "VALUES (1, 3, 401, 1, 1, 3, 30)",
         })
        Exec(*m_atual, sql);
    TFDQuery &q = m_cfg->cdsColareFolhaOrdpag;
    q.Open();
    QStringList linhas;
    for (q.First(); !q.Eof(); q.Next())
        linhas << q.FieldByName(QStringLiteral("ORDPG")).AsString() + QLatin1Char('/') +
                      q.FieldByName(QStringLiteral("VALOR")).AsCurrency().ToString();
    // Sorted here because the order of the list is not what this test is about.
    linhas.sort();
    // The expected amounts go through the same Currency conversion as the field, so the test does
    // not fix how an amount is written as text.
    EXPECT_EQ(linhas.join(QStringLiteral(", ")).toStdString(),
              QStringLiteral("400/%1, 401/%2")
                  .arg(Currency::FromInt(90).ToString(), Currency::FromInt(30).ToString())
                  .toStdString());

    // the screen's edit of the court's id is written to the order
    ASSERT_TRUE(q.Locate(QStringLiteral("ORDPG"), 400));
    q.Edit();
    q.FieldByName(QStringLiteral("FOLHA_ID_COLARE")).SetAsString(QStringLiteral("ID-400"));
    q.Post();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT FOLHA_ID_COLARE FROM ORDPAG WHERE ORDPG = 400")).toString(),
              QStringLiteral("ID-400"));
    // The write must reach the order and leave its value at 90. A list fed from the splits could
    // otherwise write back a part of the amount.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM ORDPAG WHERE ORDPG = 400 AND VALOR = 90")), 1);
}

} // namespace

namespace {

// The executing units of an entity: those of its budget expense or revenue sheets, of its plan actions
// (the new plan tables from 2026), named as previous unit by its carried commitments, or owning its bank
// accounts; never power 99, each unit once.
TEST_F(DMConfigTest, EntityUnitsAreThoseItsSheetsActionsCarriedCommitmentsAndAccountsName) {
    // Each unit stands for one way of belonging to the entity, or for one reason not to. The
    // module runs on the 2026 exercise, so the plan action is looked for in PLA_PPAACOES, and unit
    // 03, known to the old PPA_ACOES table only, is left out.
    for (const char *sql : {
             "INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME) VALUES "
             "(1, 1, '02', '002', '01', '0200201', 'DESPESA')",
             "INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME) VALUES "
             "(1, 2, '02', '002', '02', '0200202', 'ACAO NOVA')",
             "INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME) VALUES "
             "(1, 3, '02', '002', '03', '0200203', 'ACAO ANTIGA')",
             "INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME) VALUES "
             "(1, 4, '02', '002', '04', '0200204', 'RESTO')",
             "INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME) VALUES "
             "(1, 5, '02', '002', '05', '0200205', 'RECEITA')",
             "INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME) VALUES "
             "(1, 6, '02', '002', '06', '0200206', 'CONTA')",
             "INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME) VALUES "
             "(1, 7, '99', '001', '01', '9900101', 'PODER 99')",
             "INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME) VALUES "
             "(1, 8, '02', '002', '08', '0200208', 'OUTRA ENTIDADE')",
             "INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME) VALUES "
             "(1, 9, '02', '002', '09', '0200209', 'FICHA EXTRA')",
             // 01: a budget expense sheet, and a bank account too (listed once)
             "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) VALUES "
             "(1, 1, 1, 1, 'N', '02', '002', '01')",
             "INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, PODERCC, ORGAOCC, UNIDADECC) VALUES "
             "(1, 1, '0001', 1, '02', '002', '01')",
             // 02: an action of the new plan; 03: one of the old plan only
             "INSERT INTO PLA_PPAACOES (DB, PK_PLA_PPAACOES, EMPRESA, FK_TABUNIDADE) VALUES (1, 1, 1, 2)",
             "INSERT INTO PPA_ACOES (DB, CODACAO, EMPRESA, FK_TABUNIDADE) VALUES (1, 1, 1, 3)",
             // 04: the previous unit of a commitment of a carried-commitment sheet
             "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, BALCO) VALUES (1, 2, 2, 1, 'S', "
             "'321100')",
             "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, VADEM, CODLO_ANT) VALUES (1, 1, 1, 2, 10, "
             "'0200204')",
             // 05: a budget revenue sheet; 06: a bank account
             "INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, EMPRESA, EXTRA, PODERREC, ORGAOREC, UNIDADEREC) VALUES "
             "(1, 1, 1, 1, 'N', '02', '002', '05')",
             "INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, PODERCC, ORGAOCC, UNIDADECC) VALUES "
             "(1, 2, '0002', 1, '02', '002', '06')",
             // power 99, a sheet of entity 2, an extra-budget sheet: none of them
             "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) VALUES "
             "(1, 3, 3, 1, 'N', '99', '001', '01')",
             "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) VALUES "
             "(1, 4, 4, 2, 'N', '02', '002', '08')",
             "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) VALUES "
             "(1, 5, 5, 1, 'S', '02', '002', '09')",
         })
        Exec(*m_atual, sql);
    TFDQuery &uni = m_cfg->CdsUniExec;
    // The parameter is set directly, without the entity list being open. The unit set can thus be
    // used by itself, provided that it is told the entity.
    uni.SetParam("EMPRESA", 1);
    uni.Open();
    QStringList unidades;
    for (uni.First(); !uni.Eof(); uni.Next())
        unidades << uni.FieldByName(QStringLiteral("CODLO")).AsString();
    unidades.sort();
    // Unit 0200201 is reached through its expense sheet and through its bank account and appears
    // once. Unit 08 belongs to a sheet of entity 2, and 09 to an extra-budget sheet, which gives
    // no unit.
    EXPECT_EQ(unidades, (QStringList{"0200201", "0200202", "0200204", "0200205", "0200206"}));
}

// The cached sets of the screen map existing rows only: a new row or a deletion is refused without a
// word in each of them, and an edit of an empty entity or unit list is refused the same way.
TEST_F(DMConfigTest, EachMappingSetRefusesNewAndDeletedRowsWithoutAWord) {
    m_cfg->CdsUg.Open();
    m_cfg->CdsUniExec.SetParam("EMPRESA", 1);
    m_cfg->CdsUniExec.Open();
    for (TFDQuery *q : {&m_cfg->CdsUg, &m_cfg->CdsUniExec}) {
        ASSERT_TRUE(q->IsEmpty()) << q->Name().toStdString();
        // There is no row to edit in an empty set, and an Edit that turned into an insert would
        // create an entity or a unit. The set has to stay in browse mode.
        EXPECT_THROW(q->Edit(), EAbort) << q->Name().toStdString();
        EXPECT_EQ(q->State(), TDataSetState::dsBrowse) << q->Name().toStdString();
        // Closed so that the second half opens the sets again and reads the rows inserted in
        // between.
        q->Close();
    }

    ASSERT_NO_FATAL_FAILURE(GravaEntidadeUnidadeEFichaDeRepasse());
    // The rows are chosen so that each of the eleven sets below holds exactly one. TIPO 1 brings
    // the entity into the balance list; commitment 1 has a services element and commitment 3 a
    // payroll one, so they fall into different lists.
    for (const char *sql : {
             "UPDATE TABEMPRESA SET TIPO = 1 WHERE EMPRESA = 1",
             "INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR) VALUES (1, 5, '1.1', '1.1', 10)",
             // a carried commitment of 2025 and its settlement of that year
             "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, BALCO) VALUES (1, 2, 10, 1, 'S', "
             "'321100')",
             "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, ANO_RESTO, DATAE, CATEC, VADEM) "
             "VALUES (1, 1, 1, 10, 1, '2025', '2025-05-02', '3.3.90.39.00', 100)",
             "INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 1, 1, 1, "
             "'2025-12-30', 40)",
             // an extra-budget sheet with an opening balance
             "INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, BALCO, SALDO_INICIAL) VALUES (1, 9300, 1, 300, "
             "'218810', 5)",
             "INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA) VALUES (1, 1, '0001', 1)",
             "INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, CONTA, CONTADNUM, BALCO_TCE) VALUES "
             "(1, 1, '0001', 1, '114110100')",
             // a payroll commitment of the budget sheet 1 and the order that pays it
             "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, CATEC, VADEM) "
             "VALUES (1, 3, 3, 1, 3, '2026-01-10', '3.1.90.01.00', 50)",
             "INSERT INTO ORDPAG (DB, PK_ORDPAG, ORDPG, ORDPGSEQ, EMPRESA, DATAE, VALOR) VALUES (1, 1, 300, "
             "1, 1, '2026-01-20', 50)",
             "INSERT INTO RATEIO_PAGAMENTO (DB, PK_RATEIO_PAGAMENTO, ORDPG, ORDPGSEQ, EMPRESA, PKEMP, VALOR) "
             "VALUES (1, 1, 300, 1, 1, 3, 50)",
         })
        Exec(*m_atual, sql);

    for (TFDQuery *q :
         {&m_cfg->CdsUg, &m_cfg->CdsUniExec, &m_cfg->CdsDed, &m_cfg->CdsResto, &m_cfg->CdsLiq, &m_cfg->CdsExtra,
          &m_cfg->CdsExtraRepasse, &m_cfg->cdsBalanco, &m_cfg->cdsContaDetalhe, &m_cfg->cdsColareFolhaEmp,
          &m_cfg->cdsColareFolhaOrdpag}) {
        SCOPED_TRACE(q->Name().toStdString());
        q->Open();
        // With a single row, a deletion that did go through would leave the set empty and could
        // not be missed.
        ASSERT_EQ(q->RecordCount(), 1);
        EXPECT_THROW(q->Append(), EAbort);
        EXPECT_EQ(q->State(), TDataSetState::dsBrowse);
        EXPECT_THROW(q->Delete(), EAbort);
        EXPECT_EQ(q->RecordCount(), 1);
        // The refusal must leave no pending change. A deletion kept in the cache would otherwise
        // reach the table with the next ApplyUpdates.
        EXPECT_EQ(q->ChangeCount(), 0);
        q->Close();
    }
    // Checked once after the loop: none of the refusals in the eleven sets, nor those of the empty
    // lists before them, has shown a message.
    EXPECT_EQ(m_dialogos->Count(), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RECORC_DEDUCOES"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM DESPES"), 2);
    // The two rows are the transfer sheet 508 from the helper and the extra-budget sheet 300
    // inserted here.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM EXTRA"), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM DESCON_DETALHE"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ORDPAG"), 1);
}

// The entity list leaves out the entities extinct before 2021 (one without an extinction date stays),
// by name; the deductions list each row, with its revenue's name when the revenue table has it, by the
// referred revenue and then the sheet.
TEST_F(DMConfigTest, TheEntityListKeepsEntitiesExtinctFrom2021AndDeductionsKeepRowsWithoutTheirRevenue) {
    // The dates 2020-12-31 and 2021-01-01 are the two sides of the limit. The deductions go in as
    // sheets 2, 1 and 3, out of the expected order, and CODRE 9.9 has no row in the revenue table.
    for (const char *sql : {
             "INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (1, 1, 'PREFEITURA')",
             "INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, DATA_EXT) VALUES (1, 2, 'CAMARA', '2020-12-31')",
             "INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, DATA_EXT) VALUES (1, 3, 'AUTARQUIA', '2021-01-01')",
             "INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, DATA_EXT) VALUES (1, 4, 'BANCO', '2023-06-30')",
             "INSERT INTO RECTAB (DB, CODRE, NOMRE) VALUES (1, '1.1', 'IPTU')",
             "INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR) VALUES (1, 2, '1.1', 'B', 10)",
             "INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR) VALUES (1, 1, '9.9', 'B', 20)",
             "INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR) VALUES (1, 3, '1.1', 'A', 30)",
         })
        Exec(*m_atual, sql);
    const auto linhas = [](TFDQuery &q, const QStringList &campos) {
        q.Open();
        QStringList out;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList v;
            for (const QString &c : campos)
                v << q.FieldByName(c).AsString().trimmed();
            out << v.join(QLatin1Char('/'));
        }
        return out;
    };
    EXPECT_EQ(linhas(m_cfg->CdsListaEmpresa, {"EMPRESA", "NOME"}),
              (QStringList{"3/AUTARQUIA", "4/BANCO", "1/PREFEITURA"}));
    // Sheet 3 comes first because its referred revenue is A. A query that required the revenue to
    // exist would lose the row of sheet 1.
    EXPECT_EQ(linhas(m_cfg->CdsDed, {"CODRE_REF", "FICHA", "CODRE", "NOMRE"}),
              (QStringList{"A/3/1.1/IPTU", "B/1/9.9/", "B/2/1.1/IPTU"}));
}

// Turning to another entity first stores the unit edit under way (its court code is written), then lists
// the units of the entity now chosen.
TEST_F(DMConfigTest, ChangingEntityStoresThePendingUnitEditAndListsTheNewEntitysUnits) {
    ASSERT_NO_FATAL_FAILURE(GravaEntidadeUnidadeEFichaDeRepasse());
    for (const char *sql : {
             "INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (1, 2, 'CAMARA')",
             "INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
             "VALUES (1, 2, '01', '001', '01', '0100101', 'PLENARIO', 8)",
             "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) VALUES "
             "(1, 3, 3, 2, 'N', '01', '001', '01')",
         })
        Exec(*m_atual, sql);
    TFDQuery &ug = m_cfg->CdsUg;
    TFDQuery &uni = m_cfg->CdsUniExec;
    ug.Open();
    // The entity is located explicitly, so the test does not rest on which of the two the set
    // shows first after opening.
    ASSERT_TRUE(ug.Locate("EMPRESA", 1));
    ASSERT_EQ(uni.RecordCount(), 1);
    EXPECT_EQ(uni.FieldByName("CODLO").AsString().trimmed(), "0200101");
    uni.Edit();
    // The edit is left open on purpose, with no Post, as when a user types a code and then clicks
    // another entity. Code 6 is free within entity 1, so the duplicate check has nothing to object
    // to.
    uni.FieldByName("CODAUDESP").SetAsInteger(6);

    ASSERT_TRUE(ug.Locate("EMPRESA", 2));
    // The value must be stored before the unit set is reopened for the other entity, since
    // reopening drops an edit that was not posted.
    EXPECT_EQ(Count("SELECT CODAUDESP FROM TABUNIDADE WHERE PK_TABUNIDADE = 1"), 6);
    EXPECT_EQ(uni.State(), TDataSetState::dsBrowse);
    ASSERT_EQ(uni.RecordCount(), 1);
    EXPECT_EQ(uni.FieldByName("CODLO").AsString().trimmed(), "0100101");
    EXPECT_EQ(m_dialogos->Count(), 0);
}

// Opening the responsible persons converts their codes first (once, in Goiás); the persons copied from
// the previous exercise and the numbers formatted by the routines are what the open list then shows.
TEST_F(DMConfigTest, ThePersonsListIsConvertedBeforeItOpensAndShowsWhatTheRoutinesWrote) {
    // Without the column the table counts as not converted. The state is 'GO' from the fixture, so
    // the conversion is due at the first Open.
    Exec(*m_atual, "ALTER TABLE RESPONSAVEIS DROP CODIGO_TCE");
    Exec(*m_atual, "INSERT INTO RESPONSAVEIS (DB, EMPRESA, CODIGO, NOME, CPF) VALUES (1, 1, 7, 'Ana', '11122233344')");
    TFDQuery &resp = m_cfg->CdsResp;
    resp.SetParam("EMPRESA", 1);
    // The conversion has to come before the rows are read. The set then shows the new code 1 with
    // the old 7 as the court code, and has the column CODIGO_TCE to show it in.
    resp.Open();
    ASSERT_EQ(resp.RecordCount(), 1);
    EXPECT_EQ(resp.FieldByName("CODIGO").AsInteger(), 1);
    EXPECT_EQ(resp.FieldByName("CODIGO_TCE").AsInteger(), 7);

    m_cfg->AjustaCPF_CNPJ_responsaveis();
    // The routine changes the table, so the open set has to be read again for the formatted number
    // to be seen. It must also be left active for the screen.
    ASSERT_TRUE(resp.Active());
    EXPECT_EQ(resp.FieldByName("CPF").AsString(), "111.222.333-44");

    // Bruno's mandate runs through 2026 and his CPF, post and kind are filled, so he meets the
    // conditions for being copied.
    Exec(*m_ant, "INSERT INTO RESPONSAVEIS (DB, EMPRESA, CODIGO, NOME, CPF, CARGO, TIPO_RESP, DATA_FIM) "
                 "VALUES (1, 1, 3, 'Bruno', '222.222.222-22', 'CONTADOR', '2', '2026-12-31')");
    m_cfg->Atualiza_Responsavel();
    ASSERT_TRUE(resp.Active());
    QStringList nomes;
    for (resp.First(); !resp.Eof(); resp.Next())
        nomes << resp.FieldByName("NOME").AsString();
    // Sorted so that the check is about who is listed and not about the order of the persons.
    nomes.sort();
    EXPECT_EQ(nomes.join(QLatin1Char(',')).toStdString(), "Ana,Bruno");
}

} // namespace
