// The court send log: inserts with the database-generated ID and the NULL rules, the file log's
// lookup, and the models' failures.
#include "ModelFixture.h"
#include "model/Repositorios.h"

namespace {

// Runs the two send-log repositories and their models against a database opened for each fixture
// test. SetUp inserts the CADCLI row, then Dados() and Arquivo() supply filled models that a test
// alters before calling Inserir. Stored values are read back with plain SQL, so a fault in the
// models' own loading can't hide a fault in writing. The ColareModelosTest cases at the end need
// no database and drive the models with in-memory datasets.
class ColareEnviadosTest : public ModelDbTest {
protected:
    void SetUp() override {
        ModelDbTest::SetUp();
        Script("INSERT INTO CADCLI (DB, EMPRESA, MEXER) VALUES (1, 1, '2026');");
    }

    // MotivoReenvio holds only spaces, UsuarioNome is empty and nothing is set for
    // REPRESENTACAOUNIDADE: the first test expects all three back as NULL. Changing these values
    // removes that coverage.
    TColareDadosEnviados Dados() {
        TColareDadosEnviados m;
        m.CodigoAmbienteEnvio = 2;
        m.Origem = "CADLIC";
        m.IdOrigem = "15";
        m.CodigoTipoEnvio = 1;
        m.DataEnvio = QDateTime(QDate(2026, 3, 15), QTime(14, 30, 5));
        m.CodigoSiglaPrestacaoContas = 4;
        m.CodigoSiglaLayout = 12;
        m.Mes = 3;
        m.Ano = 2026;
        m.MotivoReenvio = "   ";
        m.IdColare = 98765;
        m.UsuarioNome = "";
        m.UsuarioLogin = "joao";
        m.RepresentacaoId = 44;
        m.RepresentacaoNome = "PREFEITURA";
        m.TipoRetorno = "JSON";
        // Accented letters and a CR LF are in the bytes, so a recoding or a changed line break on
        // the way to the column would show up in the comparison.
        m.Retorno = QString::fromUtf8("{\"mensagem\": \"Operação concluída\",\r\n \"id\": 98765}").toUtf8();
        return m;
    }

    // IdDadosEnviados stays at its cleared 0 and IdColare is empty; the insert test relies on both
    // to check that they are stored as NULL.
    TColareArquivosEnviados Arquivo() {
        TColareArquivosEnviados m;
        m.CodigoAmbienteEnvio = 1;
        m.Origem = "CADLIC";
        m.IdOrigem = "15";
        m.TipoArquivo = 1;
        m.TipoDocumento = 2;
        m.NomeArquivo = "edital.PDF";
        // The setter turns "PDF" into "pdf", while NomeArquivo keeps the case it was given.
        m.SetExtensaoArquivo("PDF");
        m.DataEnvio = QDateTime(QDate(2026, 3, 15), QTime(9, 0));
        m.IdColare = "";
        m.UsuarioLogin = "joao";
        m.Retorno = "ok";
        return m;
    }
};

TEST_F(ColareEnviadosTest, InserirDadosReturnsTheGeneratedIdAndStoresRetornoAsGiven) {
    auto repo = TQUVARepositorioFactory::ColareDadosEnviadosRepositorio(conn.get());
    const TColareDadosEnviados m = Dados();
    const qint64 id1 = repo->Inserir(m);
    const qint64 id2 = repo->Inserir(m);
    EXPECT_GT(id1, 0);
    // The same model goes in twice and makes two rows, so equal contents are no conflict. The step
    // of exactly one holds because nothing else inserts between the two calls.
    EXPECT_EQ(id2, id1 + 1);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM COLARE_DADOSENVIADOS").toInt(), 2);

    TFDQuery q(conn.get());
    q.SetSQL("SELECT * FROM COLARE_DADOSENVIADOS WHERE ID = :ID");
    q.SetParam("ID", id2);
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    // Compared as bytes, not as text, so the encoding is part of the check.
    EXPECT_EQ(q.FieldByName("RETORNO").AsBytes(), m.Retorno);
    EXPECT_TRUE(q.FieldByName("MOTIVOREENVIO").IsNull()) << "blank text -> NULL";
    EXPECT_TRUE(q.FieldByName("USUARIONOME").IsNull());
    EXPECT_TRUE(q.FieldByName("REPRESENTACAOUNIDADE").IsNull());
    EXPECT_EQ(q.FieldByName("ORIGEM").AsString(), "CADLIC");
    EXPECT_EQ(q.FieldByName("IDCOLARE").AsInteger(), 98765);
    EXPECT_EQ(q.FieldByName("DATAENVIO").AsDateTime(), m.DataEnvio);
    // Dados() sets no DB value; the 1 has to come from the insert or the database itself.
    EXPECT_EQ(q.FieldByName("DB").AsInteger(), 1);

    TColareDadosEnviados lido;
    // The model reads the row the query stands on, so q has to be still open here.
    lido.LoadFromDataSet(q);
    EXPECT_EQ(lido.Id, id2);
    EXPECT_EQ(lido.Retorno, m.Retorno);
    EXPECT_EQ(lido.Mes, 3);
    EXPECT_EQ(lido.RepresentacaoNome, "PREFEITURA");
}

TEST_F(ColareEnviadosTest, InserirDadosKeepsBlankRequiredTextAndReportsDatabaseErrors) {
    auto repo = TQUVARepositorioFactory::ColareDadosEnviadosRepositorio(conn.get());
    TColareDadosEnviados m = Dados();
    m.IdOrigem = "  "; // NOT NULL column: written as given, not as NULL
    const qint64 id = repo->Inserir(m);
    // Trimming lets the stored spaces count as blank, but a NULL would also turn into empty text
    // here. The isNull check that follows is what tells the two apart.
    EXPECT_EQ(
        Scalar("SELECT IDORIGEM FROM COLARE_DADOSENVIADOS WHERE ID = :ID", {{"ID", id}}).toString().trimmed(),
        "");
    EXPECT_FALSE(Scalar("SELECT IDORIGEM FROM COLARE_DADOSENVIADOS WHERE ID = :ID", {{"ID", id}}).isNull());

    m.Origem = QString(101, 'X'); // longer than the column
    EXPECT_THROW(repo->Inserir(m), EZuvError);
    // Counts the blank-text row from the first insert; the refused insert must add none.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM COLARE_DADOSENVIADOS").toInt(), 1);
}

TEST_F(ColareEnviadosTest, InserirArquivoAppliesTheNullAndLowerCaseRules) {
    auto repo = TQUVARepositorioFactory::ColareArquivosEnviadosRepositorio(conn.get());
    TColareArquivosEnviados m = Arquivo();
    const qint64 semVinculo = repo->Inserir(m);
    // One model serves both cases: the first insert had no link (0), this one links to 5.
    m.IdDadosEnviados = 5;
    const qint64 comVinculo = repo->Inserir(m);
    EXPECT_EQ(comVinculo, semVinculo + 1);

    // A link of 0 means none and is stored as NULL, so the row doesn't point to a record 0.
    EXPECT_TRUE(
        Scalar("SELECT IDDADOSENVIADOS FROM COLARE_ARQUIVOSENVIADOS WHERE ID = :ID", {{"ID", semVinculo}})
            .isNull());
    EXPECT_EQ(
        Scalar("SELECT IDDADOSENVIADOS FROM COLARE_ARQUIVOSENVIADOS WHERE ID = :ID", {{"ID", comVinculo}})
            .toInt(),
        5);
    EXPECT_EQ(Scalar("SELECT EXTENSAOARQ FROM COLARE_ARQUIVOSENVIADOS WHERE ID = :ID", {{"ID", semVinculo}})
                  .toString(),
              "pdf");
    EXPECT_EQ(
        Scalar("SELECT NOMEARQ FROM COLARE_ARQUIVOSENVIADOS WHERE ID = :ID", {{"ID", semVinculo}}).toString(),
        "edital.PDF");
    // In the file log IdColare is text, unlike the number in the data log, and an empty one
    // becomes NULL.
    EXPECT_TRUE(
        Scalar("SELECT IDCOLARE FROM COLARE_ARQUIVOSENVIADOS WHERE ID = :ID", {{"ID", semVinculo}}).isNull());
}

TEST_F(ColareEnviadosTest, CarregarArquivoFindsOriginWithoutCase) {
    auto repo = TQUVARepositorioFactory::ColareArquivosEnviadosRepositorio(conn.get());
    TColareArquivosEnviados m = Arquivo();
    m.IdColare = "abc-123";
    const qint64 id = repo->Inserir(m);

    std::unique_ptr<TColareArquivosEnviados> achado;
    // The four values form the lookup key. The pointer starts empty, so the repository has to
    // create the object.
    repo->Carregar("cadlic", "15", 1, 2, achado);
    ASSERT_TRUE(achado);
    EXPECT_EQ(achado->Id, id);
    EXPECT_EQ(achado->Origem, "CADLIC");
    EXPECT_EQ(achado->IdColare, "abc-123");
    EXPECT_EQ(achado->ExtensaoArquivo(), "pdf");
    EXPECT_EQ(achado->Retorno, "ok");

    // Each row differs from the stored key (CADLIC, 15, 1, 2) in one value: document type 3,
    // origin ID 16, another origin, file type 2. A lookup that ignored one of the four would find
    // the record and fail here.
    const struct {
        const char *origem, *idOrigem;
        int tipoArq, tipoDoc;
    } semLinha[] = {
        {"cadlic", "15", 1, 3}, {"cadlic", "16", 1, 2}, {"contratos", "15", 1, 2}, {"cadlic", "15", 2, 2}};
    for (const auto &c : semLinha) {
        SCOPED_TRACE(c.origem);
        repo->Carregar(c.origem, c.idOrigem, c.tipoArq, c.tipoDoc, achado);
        EXPECT_FALSE(achado) << "the record held is freed";
        // Puts an object back for the next round; with an empty pointer the later rounds would
        // pass even if a held record were kept.
        achado = std::make_unique<TColareArquivosEnviados>();
    }
}

TEST(ColareModelosTest, NewModelsAreClearedAndExtensionIsLowerCase) {
    TColareArquivosEnviados a;
    EXPECT_EQ(a.Id, 0);
    EXPECT_EQ(a.IdDadosEnviados, 0);
    EXPECT_TRUE(a.Retorno.isEmpty());
    a.SetExtensaoArquivo("XmL");
    EXPECT_EQ(a.ExtensaoArquivo(), "xml");
    TColareDadosEnviados d;
    EXPECT_FALSE(d.DataEnvio.isValid());
    EXPECT_EQ(d.IdColare, 0);
}

TEST(ColareModelosTest, SaveAndLoadFailuresNameModelAndErrorClass) {
    TClientDataSet ds;
    ds.AddFieldDef("MES", TFieldType::ftSmallint);
    ds.AddFieldDef("ORIGEM", TFieldType::ftString, 100);
    ds.CreateDataSet();
    TColareDadosEnviados m;
    m.Mes = 3;
    // Not in edit state: the dataset refuses the write.
    try {
        m.SaveToDataSet(ds);
        ADD_FAILURE() << "no error";
    } catch (const ESaveToDataSet &e) {
        // Only the start is compared: the fixed text, the model name and the class of the
        // underlying error. The rest is the dataset's own wording.
        EXPECT_TRUE(
            e.Message().startsWith(QString::fromUtf8("Falha ao passar os dados para o DataSet no model "
                                                     "TColareDadosEnviados.\r\nErro: EDatabaseError - ")))
            << e.Message().toStdString();
    }
    ds.Append();
    m.Mes = 70000; // beyond a small integer
    // Append came first, so the failure now comes from the value: a small integer ends at 32767.
    EXPECT_THROW(m.SaveToDataSet(ds), ESaveToDataSet);
    ds.Cancel();

    TClientDataSet texto;
    texto.AddFieldDef("MES", TFieldType::ftString, 10);
    texto.CreateDataSet();
    texto.Append();
    // MES is a text column here, and "março" can't be turned into the number the model needs, so
    // loading fails on the conversion.
    texto.FieldByName("MES").SetAsString("março");
    texto.Post();
    try {
        m.LoadFromDataSet(texto);
        ADD_FAILURE() << "no error";
    } catch (const ELoadFromDataSet &e) {
        EXPECT_TRUE(e.Message().contains("TColareDadosEnviados")) << e.Message().toStdString();
    }
}

} // namespace
