// The demo municipality's work for the bidding and pandemic layouts: the phase-1 and phase-2
// processes are listed and sent whole (documents first) and the pandemic totals are found.
#include "LayoutFixture.h"
#include "court/layouts/DMLicitacaoFase1.h"
#include "court/layouts/DMLicitacaoFase2.h"
#include "court/layouts/DMRecDespCOVID.h"
#include "support/DemoDatabases.h"
#include "tools/dbtool/DemoData.h"

#include <QDir>

namespace {

// Runs the bidding and pandemic layouts on a private copy of the demo databases: SetUp points
// `contexto.Conexao` at the copy, so modules built from `contexto` after it work there, while the
// simulated court stays the base fixture's.
class DemoLicitacaoTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        ASSERT_TRUE(bases.isValid());
        demo_testes::CopiaDemo(bases.path());
        demo = std::make_unique<TFDConnection>();
        demo->Params().Database =
            QDir(bases.path()).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Contabil));
        demo->Open();
        contexto.Conexao = demo.get();
    }
    // The demo connection closes before the base teardown and before `bases`, destroyed with the
    // object, removes its directory.
    void TearDown() override {
        demo.reset();
        LayoutTest::TearDown();
    }
    // One user run for either phase: list, mark one process, transmit. `slp` is the layout's part
    // of the court's path, and any row in the error log fails the test with its own text.
    template <class T> void Enviar(int numlic, const char *slp) {
        erros.clear();
        T dm(nullptr, contexto);
        dm.SetAddLog(
            [this](const QString &t, const QString &m, const QString &d, const QString &s, const QString &a) {
                erros.push_back({t, m, d, s, a});
            });
        // Each uploaded document gets the id "ARQ", which the test later looks for in the body
        // sent last.
        colare->Programar("POST", "/recepcao/arquivo/upload", TRespostaColare::Upload("ARQ"));
        colare->Programar("POST", std::string("/recepcao/LIC/") + slp + "/.*",
                          TRespostaColare::Envio("555", "R"));
        dm.ListarRegistrosEnvio("12", "2026");
        Marcar(dm.qryVisualizaEnvio, "ENVIAR", {numlic});
        dm.TransmitirJSON("12", "2026");
        for (const auto &e : erros)
            ADD_FAILURE() << e.Msg.toStdString() << " / " << e.Detalhe.toStdString();
    }

    QTemporaryDir bases;
    std::unique_ptr<TFDConnection> demo;
};

TEST_F(DemoLicitacaoTest, ThePregoesGoThroughBothPhasesAndThePandemicMoneyIsFound) {
    Enviar<TDMLicitacaoFase1>(120, "LICITACAOFASE1");
    EXPECT_EQ(Pedidos("POST").size(), 3u) << "notice, publication, body";
    Enviar<TDMLicitacaoFase2>(121, "LICITACAOFASE2");
    const auto posts = Pedidos("POST");
    // Enviar does not clear the court, so requests add up: 3 of phase 1 plus 2 of phase 2. The
    // assert also guards `back()` below.
    ASSERT_EQ(posts.size(), 5u) << "the minutes, then the body";
    const TJson corpo = TColareJson::Ler(QByteArray::fromStdString(posts.back().Corpo));
    EXPECT_EQ(corpo["licitantes"].size(), 2u);
    EXPECT_EQ(corpo["resultado"].size(), 1u);
    ASSERT_FALSE(corpo["atasLicitacao"].empty());
    EXPECT_EQ(corpo["atasLicitacao"][0]["idDocumentoPDF"], "ARQ");

    TDMRecDespCOVID covid(nullptr, contexto);
    covid.ListarRegistrosEnvio();
    EXPECT_EQ(covid.qryVisualizaEnvioReceita.RecordCount(), 1);
    EXPECT_EQ(covid.qryVisualizaEnvioDespesa.RecordCount(), 1);
}

} // namespace
