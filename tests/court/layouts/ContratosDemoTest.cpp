// The demo municipality's contracts, commitment, purchase order and adhesion: each layout lists them
// and sends them to the loopback court with no error row.
#include "LayoutFixture.h"
#include "court/layouts/DMAdesaoRegistroPreco.h"
#include "court/layouts/DMContratoAditivo.h"
#include "court/layouts/DMContratoInicial.h"
#include "court/layouts/DMContratoInicialPedido.h"
#include "court/layouts/DMContratoRescisao.h"
#include "support/DemoDatabases.h"
#include "tools/dbtool/DemoData.h"

#include <QDir>

namespace {

// Gives each test its own copy of the demo databases in a temporary folder, so what the layouts
// write back never reaches another test. SetUp points the shared context at that copy and programs
// the court's answers, EnviarTudo drives a layout from listing to sending, and Demo then reads
// what was recorded. Error rows gather in erros, which the tests check at the end.
class ContratosDemoTest : public LayoutTest {
protected:
    void SetUp() override {
        // The base goes first because the steps below use the context, the server and the
        // temporary folder inherited from it.
        LayoutTest::SetUp();
        // A failure here leaves SetUp at once, before anything is copied to an invalid path, and
        // the test body is not run.
        ASSERT_TRUE(pasta.isValid());
        demo_testes::CopiaDemo(pasta.path());
        demo = std::make_unique<TFDConnection>();
        // The file of 2026 serves all the tests, although the records they list belong to 2021 and
        // 2023.
        demo->Params().Database =
            QDir(pasta.path()).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, 2026));
        demo->Open();
        // The context gets a bare pointer; the fixture keeps ownership, so demo must outlive every
        // layout that uses the context.
        contexto.Conexao = demo.get();
        // The variable holds for the whole process, so TearDown has to remove it again.
        qputenv("TMPDIR", tmp.path().toLocal8Bit());
        colare->Programar("POST", "/recepcao/arquivo/upload", TRespostaColare::Upload("ARQ-DEMO"));
        // Every LIC send gets the same answer, which is why the tests look for 70001 in different
        // tables.
        colare->Programar("POST", "/recepcao/LIC/.*", TRespostaColare::Envio("70001", "R-DEMO"));
    }
    void TearDown() override {
        qunsetenv("TMPDIR");
        // Closes the connection before the folder holding its files is removed. The layouts are
        // locals of the test bodies and are already gone by now.
        demo.reset();
        LayoutTest::TearDown();
    }
    // Lists, ticks every row and sends; the rows' labels.
    QStringList EnviarTudo(TDMLayoutColare &dm, const QString &mes, const QString &ano,
                           const QString &rotulo) {
        // The handler must be in place before listing, so that errors from both listing and
        // sending are caught.
        dm.SetAddLog(
            [this](const QString &t, const QString &m, const QString &d, const QString &s, const QString &a) {
                erros.push_back({t, m, d, s, a});
            });
        dm.ListarRegistrosEnvio(mes, ano);
        QStringList r;
        for (dm.qryVisualizaEnvio.First(); !dm.qryVisualizaEnvio.Eof(); dm.qryVisualizaEnvio.Next()) {
            // The label is taken when the row is listed, so the returned list proves what was
            // found, not what was sent; the queries on the tables prove the sending.
            r << dm.qryVisualizaEnvio.FieldByName(rotulo).AsString().trimmed();
            dm.qryVisualizaEnvio.Edit();
            // Each row has to be posted with its tick before TransmitirJSON runs, since the loop
            // marks the rows for sending one at a time.
            dm.qryVisualizaEnvio.FieldByName("ENVIAR").SetAsString("S");
            dm.qryVisualizaEnvio.Post();
        }
        dm.TransmitirJSON(mes, ano);
        return r;
    }
    // Reads through the same connection that the layouts write to, so it sees their updates.
    QVariant Demo(const QString &sql) { return demo->ExecSQLScalar(sql); }

    QTemporaryDir pasta;
    // Declared after pasta and so destroyed before it, which keeps the folder alive for as long as
    // the connection exists.
    std::unique_ptr<TFDConnection> demo;
};

TEST_F(ContratosDemoTest, EachLayoutListsAndSendsTheDemosRecords) {
    TDMContratoInicial contratos(nullptr, contexto);
    EXPECT_EQ(EnviarTudo(contratos, "12", "2021", "PROCLIC"), QStringList({"000601/21", "000602/21"}));
    EXPECT_EQ(Demo("SELECT SEQTCE FROM CONTRATOS WHERE CODIGO = '0021/21'").toInt(), 70001);
    // The contract's code is also written to its commitment, not only to the contract itself.
    EXPECT_EQ(Demo("SELECT COD_TCE FROM DESPES WHERE PKEMP = 96021").toString(), "70001");

    TDMContratoInicialPedido pedidos(nullptr, contexto);
    EXPECT_EQ(EnviarTudo(pedidos, "12", "2023", "CODIGO"), QStringList({"0031/23"}));
    EXPECT_EQ(Demo("SELECT COD_TCE FROM CADPED WHERE NUMPED = '0031/23'").toString(), "70001");

    TDMAdesaoRegistroPreco adesao(nullptr, contexto);
    EXPECT_EQ(EnviarTudo(adesao, "12", "2021", "PROCLIC"), QStringList({"000604/21"}));
    // An adhesion is marked as sent with the text "AD" here, not with the court's number.
    EXPECT_EQ(Demo("SELECT ENVIOTCE FROM CADLIC WHERE NUMLIC = 604").toString(), "AD");

    // The rows of all three layouts are reported together, and ADD_FAILURE does not stop the test,
    // so each message is shown.
    for (const auto &e : erros)
        ADD_FAILURE() << e.Msg.toStdString() << "\n" << e.Detalhe.toStdString();
    // Two of the contract's commitments, the contract, the lone commitment, the order and the
    // adhesion's two documents are uploaded first.
    int uploads = 0;
    for (const auto &p : Pedidos("POST"))
        uploads += p.Alvo == "/recepcao/arquivo/upload";
    EXPECT_EQ(uploads, 7);
}

// One layout lists both the amendment and the apostille of contract 0025/21, but each is recorded
// in its own table. The termination belongs to contract 0026/21 and is marked "R" in the
// amendments' table, where a sent amendment has "S".
TEST_F(ContratosDemoTest, TheDemosAmendmentApostilleAndTerminationAreSent) {
    TDMContratoAditivo aditivos(nullptr, contexto);
    EXPECT_EQ(EnviarTudo(aditivos, "12", "2021", "TERMO"), QStringList({"00001/21", "00002/21"}));
    TDMContratoRescisao rescisoes(nullptr, contexto);
    EXPECT_EQ(EnviarTudo(rescisoes, "12", "2021", "TERMO"), QStringList({"00000/00"}));
    for (const auto &e : erros)
        ADD_FAILURE() << e.Msg.toStdString() << "\n" << e.Detalhe.toStdString();
    EXPECT_EQ(Demo("SELECT ENVIOU_TCE FROM CONTRATOSADITAMENTO WHERE CONTRATO = '0025/21'").toString(), "S");
    EXPECT_EQ(Demo("SELECT CODTCE FROM CONTRATOSAPOSTILAMENTO WHERE CONTRATO = '0025/21'").toString(),
              "70001");
    EXPECT_EQ(Demo("SELECT ENVIOU_TCE FROM CONTRATOSADITAMENTO WHERE CONTRATO = '0026/21'").toString(), "R");
    // The termination's balance: the one liquidation of 500 before 30/09/2021.
    std::string rescisao;
    for (const auto &p : Pedidos("POST"))
        if (p.Alvo.find("/recepcao/LIC/CONTRATO_RESC/") == 0)
            rescisao = p.Corpo;
    // Stops here when no termination was sent, so that an empty body is never parsed.
    ASSERT_FALSE(rescisao.empty());
    EXPECT_EQ(TColareJson::Ler(QByteArray::fromStdString(rescisao))["saldoFinalExecutadoContrato"], 500);
}

} // namespace
