// The resend and homologation data modules on the fixture database and the loopback court: the
// members they drive, the error log of one operation, the court's list of sends awaiting
// homologation and the browser addresses.
#include "../layouts/LayoutFixture.h"
#include "court/layouts/DMRecDespCOVID.h"
#include "court/reenvio/DMHomologarColare.h"
#include "court/reenvio/DMRetransmitirColare.h"

#include <QDir>

namespace {

// The fixture drives the resend and homologation data modules and watches three outputs: the
// requests the loopback court received, the rows left in cdsLog and the addresses gathered in
// enderecos. A resend lists a layout's records, takes the rows ticked in ENVIAR and sends them
// again; a homologation first fetches the court's list, hands the matching lines to the layout's
// member and then works on the rows ticked in HOMOLOGAR. A test must program the court's replies
// before the call that needs them, and must list before it ticks, because the ticks live in the
// listed rows.
class DMReenvioTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        temporaria = tmp.filePath("temp");
        QDir().mkpath(temporaria);
        // Qt takes its temporary directory from TMPDIR on Unix, so files made there during a test
        // land below the test's own folder. The folder is created first, as the variable only
        // names a path.
        qputenv("TMPDIR", temporaria.toLocal8Bit());
        // The callback stores the address instead of starting a browser. It captures the fixture,
        // so a data module that holds it must not outlive the test; the tests keep their modules
        // as locals for that reason.
        navegador = [this](const QString &url) { enderecos << url; };
    }
    void TearDown() override {
        // The environment belongs to the whole process: left set, the variable would point the
        // next test at this test's folder.
        qunsetenv("TMPDIR");
        LayoutTest::TearDown();
    }
    // Reads one field over the rows in sight, so a filter on the dataset narrows the result and an
    // empty dataset gives an empty list. The walk moves the cursor to the end; a caller that needs
    // a given row afterwards has to find it again.
    static QStringList Coluna(TClientDataSet &ds, const char *campo) {
        QStringList r;
        for (ds.First(); !ds.Eof(); ds.Next())
            r << ds.FieldByName(campo).AsString();
        return r;
    }
    // The court's list of sends awaiting homologation for the municipality 5208707.
    void ListaDoColare(const std::string &json, int status = 200) {
        // The number in the path has to equal the one Homologacao() returns from CodigoMunicipio,
        // or the fetch would ask for an address with no reply. Calling this again for the same
        // path puts the new reply in force, which the loops over several replies rely on.
        colare->Programar("GET", "/api/rest/colareService/5208707/enviosNaoHomologados",
                          TRespostaColare::Json(status, json));
    }
    // Ticks every listed row of the layout and homologates them.
    static void HomologarTodos(TDMHomologarColare &dm, TMembroColare m) {
        // A reference to the member's own dataset, not a copy: the ticks must be posted where
        // Homologar looks for them.
        TClientDataSet &ds = dm.Membro(m)->qryVisualizaNaoHomologados;
        for (ds.First(); !ds.Eof(); ds.Next()) {
            ds.Edit();
            ds.FieldByName("HOMOLOGAR").SetAsString("S");
            ds.Post();
        }
        dm.Homologar(m);
    }
    std::unique_ptr<TDMHomologarColare> Homologacao() {
        auto dm = std::make_unique<TDMHomologarColare>(nullptr, contexto, TFabricaMembroColare{}, navegador);
        // The municipality is a callback set after construction, so it must be in place before the
        // first fetch, whose path is built from it. The empty factory above leaves the module to
        // make its usual members.
        dm->CodigoMunicipio = [] { return QStringLiteral("5208707"); };
        return dm;
    }

    QString temporaria;
    QStringList enderecos;
    TAbrirNavegador navegador;
};

// ---------------------------------------------------------------- resend and rectification

TEST_F(DMReenvioTest, AResendDrivesTheMemberAndASuccessfulOneLeavesTheLogOpenAndEmpty) {
    // The pattern accepts any address below the layout, so a wrong month, year or id would still
    // be answered; the exact address is therefore checked on the recorded request.
    colare->Programar("PUT", "/recepcao/LIC/DISPENSA_INEXIG/.*", TRespostaColare::Envio("6001", "R2"));
    TDMRetransmitirColare dm(nullptr, contexto, {}, navegador);
    dm.ListarRegistrosReenvio(TMembroColare::Dispensa, "03", "2021");
    TDMLayoutColare *dispensa = dm.Membro(TMembroColare::Dispensa);
    ASSERT_NE(dispensa, nullptr);
    // 14 is the waiver's key in the local database. The court knows the same waiver as 5001, and
    // that id is what ends the address expected below.
    Marcar(dispensa->qryVisualizaReenvio, "ENVIAR", {14});
    dm.Retransmitir(TMembroColare::Dispensa, "03", "2021", "2", "Valor corrigido");
    const auto puts = Pedidos("PUT");
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0].Alvo, "/recepcao/LIC/DISPENSA_INEXIG/03/2021/5001");
    EXPECT_EQ(TColareJson::Ler(QByteArray::fromStdString(puts[0].Corpo))["motivoAtualizacaoCorrecao"],
              "Valor corrigido");
    // Open and empty is a different state from never opened: the operation opens the log even when
    // it has nothing to report.
    EXPECT_TRUE(dm.cdsLog.Active());
    EXPECT_TRUE(dm.cdsLog.IsEmpty());
}

// Two operations run on one data module. The first yields rows from two sources, the court's
// refusal and the checks made while a body is built; the second must show that the log is emptied
// at the start of an operation and not only when the module is created.
TEST_F(DMReenvioTest, FailuresOfOneOperationAreLogRowsInOrderAndTheNextOperationStartsEmpty) {
    colare->Programar("PUT", "/recepcao/LIC/DISPENSA_INEXIG/.*", TRespostaColare::Erro400("Recusado"));
    colare->Programar("POST", "/recepcao/LIC/RETIFICAHOMOLOG/.*", TRespostaColare::Erro400("Recusado"));
    TDMRetransmitirColare dm(nullptr, contexto, {}, navegador);
    TDMLayoutColare *dispensa = dm.Membro(TMembroColare::Dispensa);
    dm.ListarRegistrosReenvio(TMembroColare::Dispensa, "03", "2021");
    // The count is taken before the resend and pinned to exactly two further down. With fewer than
    // two waivers the order of the rows could not be shown.
    const int linhas = dispensa->qryVisualizaReenvio.RecordCount();
    ASSERT_GE(linhas, 2);
    for (dispensa->qryVisualizaReenvio.First(); !dispensa->qryVisualizaReenvio.Eof();
         dispensa->qryVisualizaReenvio.Next()) {
        dispensa->qryVisualizaReenvio.Edit();
        dispensa->qryVisualizaReenvio.FieldByName("ENVIAR").SetAsString("S");
        dispensa->qryVisualizaReenvio.Post();
    }
    dm.Retransmitir(TMembroColare::Dispensa, "03", "2021", "3", "Erro material");
    // Waiver 14 refused by the court; waiver 18 with two builder errors of its own; in that order.
    EXPECT_EQ(Coluna(dm.cdsLog, "MSG_ERRO"),
              QStringList({"Erros nas transmissão dos dados da Dispensa/Inexigibilidade.",
                           "Tipo de processo da Dispensa/Inexigibilidade não identificado.",
                           "Natureza do Objeto Detalhada não foi informada."}));
    // One row for waiver 14 and two for waiver 18 make three, which is why the next two checks
    // expect three equal values. A third waiver in the fixture would add rows of its own.
    ASSERT_EQ(linhas, 2);
    EXPECT_EQ(Coluna(dm.cdsLog, "ARQUIVO"), QStringList(3, "DISPENSA_INEXIG"));
    EXPECT_EQ(Coluna(dm.cdsLog, "TIPO"), QStringList(3, "E"));

    // A rectification request afterwards: its own rows only.
    dm.ListarRegistrosReenvio(TMembroColare::Dispensa, "03", "2021");
    // Listing again has replaced the rows, so the earlier ticks do not carry over and waiver 14 is
    // the only one in this request.
    Marcar(dispensa->qryVisualizaReenvio, "ENVIAR", {14});
    dm.SolicitarRetificacao(TMembroColare::Dispensa, "03", "2021", "1", "Dados atualizados");
    // One row and not four: the three rows of the resend are gone before the request adds its own.
    EXPECT_EQ(dm.cdsLog.RecordCount(), 1);
    EXPECT_EQ(dialogos->Last().Text,
              "Alguns registros não foram enviados devido inconsistências.Verifique a aba \"Log de erros\" "
              "para mais detalhes.");
}

// The pandemic resend is given only a type and a reason. The month, the year and the court id in
// the address come from the stored send, here 12, 2021 and 700.
TEST_F(DMReenvioTest, ThePandemicResendTakesTheMonthAndYearOfItsSendAndStartsAFreshLog) {
    conn->ExecSQL("INSERT INTO CADCLI (DB, MEXER) VALUES (1, '2021')");
    conn->ExecSQL(
        "INSERT INTO COLARE_DADOSENVIADOS (DB, ID, CODAMBIENTEENVIO, ORIGEM, IDORIGEM, CODTIPOENVIO, "
        "MES, ANO, IDCOLARE, RECIBO_ENVIO) VALUES (1, 50, 1, 'ENVIO_RECEITAS_DESPESAS_COVID19', "
        "'ENVIO_RECEITAS_DESPESAS_COVID19', 1, 12, 2021, 700, 'R-700')");
    colare->Programar("PUT", "/recepcao/CONTASGOVCOVID/.*", TRespostaColare::Envio("902", "REC-902"));
    TDMRetransmitirColare dm(nullptr, contexto, {}, navegador);
    // A row written by hand before the operation gives the log something to lose; without it the
    // empty log at the end would prove nothing.
    dm.Log("E", "de antes", "d", "s", "X");
    dm.ListarRegistrosReenvioRecDesCovid19();
    dm.CarregarDadosReenvioRecDesCovid19();
    // Sends are ticked by their ID, because they are rows of the send log and have no bidding
    // number.
    Marcar(dm.RecDespCovid19()->qryVisualizaReenvio, "ENVIAR", {50}, "ID");
    dm.RetransmitirRecDesCovid19("2", "valores corrigidos");
    const auto puts = Pedidos("PUT");
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0].Alvo, "/recepcao/CONTASGOVCOVID/REC_DES_COVID/12/2021/700");
    // The id in the court's reply takes the place of 700 in the same row, so a later resend of
    // this send would go to 902.
    EXPECT_EQ(Valor("SELECT IDCOLARE FROM COLARE_DADOSENVIADOS WHERE ID = 50").toString(), "902");
    EXPECT_TRUE(dm.cdsLog.Active());
    EXPECT_TRUE(dm.cdsLog.IsEmpty()) << "the row of before is gone";
}

// A factory that returns a null pointer stands for a layout the build does not have. Membro then
// returns null, which callers must test for, while the operations turn it into EZuvError. The
// second module has real members, so its errors come from the kind of member and not from a
// missing one.
TEST_F(DMReenvioTest, LayoutsNotInThisBuildAndThePandemicRoutesAreRefusedClearly) {
    TDMRetransmitirColare dm(nullptr, contexto, [](TMembroColare, const TContextoLayoutColare &) {
        return std::unique_ptr<TDMLayoutColare>();
    });
    EXPECT_EQ(dm.Membro(TMembroColare::Dispensa), nullptr);
    EXPECT_THROW(dm.ListarRegistrosReenvio(TMembroColare::Dispensa, "03", "2021"), EZuvError);
    EXPECT_THROW(dm.RetransmitirRecDesCovid19("2", "x"), EZuvError);
    TDMRetransmitirColare real(nullptr, contexto, {}, navegador);
    // The pandemic member has no month or year, and the rectification member is not resent.
    EXPECT_THROW(real.Retransmitir(TMembroColare::RecDespCovid19, "03", "2021", "2", "x"), EZuvError);
    EXPECT_THROW(real.ListarRegistrosReenvio(TMembroColare::Retificacao, "03", "2021"), EZuvError);
    EXPECT_NE(real.RecDespCovid19(), nullptr);
}

// An empty receipt ends the call before an address is built. With a receipt the finished address
// goes to the browser callback alone, so the court records no request.
TEST_F(DMReenvioTest, TheSentDataPageOpensForAReceiptAndNothingForAnEmptyOne) {
    TDMRetransmitirColare dm(nullptr, contexto, {}, navegador);
    dm.VisualizarDadosEnviados(QString());
    EXPECT_TRUE(enderecos.isEmpty());
    dm.VisualizarDadosEnviados("REC-9");
    EXPECT_EQ(enderecos,
              QStringList({QStringLiteral("https://") + QString::fromStdString(colare->HostHttps()) +
                           "/envio-manual/api/envio/pdf/homologacao/REC-9"}));
    EXPECT_TRUE(colare->Pedidos().empty()) << "the program itself fetches nothing";
}

// ---------------------------------------------------------------- homologation list

TEST_F(DMReenvioTest, TheCourtsListIsFilteredBySiglasExactlyAndGoesToTheMember) {
    // One of the five elements belongs to the waiver layout. The second has its sigla in lower
    // case, the third is another layout, the fourth has no layout at all and the fifth has a space
    // after the layout's sigla; no trimming or case folding brings them in. Each line returned is
    // id, month, year and receipt joined by semicolons.
    ListaDoColare(R"([
        {"siglaPrestacaoDeContas":"LIC","siglaLayout":"DISPENSA_INEXIG","id":"5001","mesReferencia":"03","anoReferencia":"2021","recibo":"REC-14"},
        {"siglaPrestacaoDeContas":"lic","siglaLayout":"DISPENSA_INEXIG","id":"5002","mesReferencia":"03","anoReferencia":"2021","recibo":"R18"},
        {"siglaPrestacaoDeContas":"LIC","siglaLayout":"CONTRATO_INI","id":"7","mesReferencia":"03","anoReferencia":"2021","recibo":"R7"},
        {"siglaPrestacaoDeContas":"CONTASGOVCOVID"},
        {"siglaPrestacaoDeContas":"LIC","siglaLayout":"DISPENSA_INEXIG ","id":"5002","mesReferencia":"03","anoReferencia":"2021","recibo":"R18"}
    ])");
    auto dm = Homologacao();
    EXPECT_EQ(dm->BuscarEnviosNaoHomologados("LIC", "DISPENSA_INEXIG"), QStringList({"5001;03;2021;REC-14"}));
    EXPECT_EQ(dm->BuscarEnviosNaoHomologados("LIC", "CONTRATO_INI"), QStringList({"7;03;2021;R7"}));
    const auto gets = Pedidos("GET");
    // One request for each call: the second call does not reuse the reply of the first, though
    // both came from the same list.
    ASSERT_EQ(gets.size(), 2u);
    EXPECT_FALSE(gets[0].Https) << "the setting names plain http for the stand-in";
    EXPECT_FALSE(gets[0].TemCabecalho("Authorization"));

    dm->ListarRegistrosNaoHomologados(TMembroColare::Dispensa);
    TClientDataSet &ds = dm->Membro(TMembroColare::Dispensa)->qryVisualizaNaoHomologados;
    ASSERT_EQ(ds.RecordCount(), 1);
    EXPECT_EQ(ds.FieldByName("CODTCE").AsString(), "5001");
    EXPECT_EQ(ds.FieldByName("MESREF").AsString(), "03");
    EXPECT_EQ(ds.FieldByName("ANOREF").AsString(), "2021");
    EXPECT_EQ(ds.FieldByName("RECIBO").AsString(), "REC-14");
}

// The first address holds no list, only the redirect to the second, so a client that stops there
// would return no line. The two recorded requests show that the second address was really asked.
TEST_F(DMReenvioTest, TheServicesRedirectIsFollowed) {
    colare->Programar("GET", "/api/rest/colareService/5208707/enviosNaoHomologados",
                      TRespostaColare::Redirecionar("/api/rest/colareService/0000001/enviosNaoHomologados"));
    colare->Programar(
        "GET", "/api/rest/colareService/0000001/enviosNaoHomologados",
        TRespostaColare::Json(
            200,
            R"([{"siglaPrestacaoDeContas":"LIC","siglaLayout":"DISPENSA_INEXIG","id":"5001","mesReferencia":"03","anoReferencia":"2021","recibo":"REC-14"}])"));
    auto dm = Homologacao();
    EXPECT_EQ(dm->BuscarEnviosNaoHomologados("LIC", "DISPENSA_INEXIG"), QStringList({"5001;03;2021;REC-14"}));
    EXPECT_EQ(Pedidos("GET").size(), 2u);
}

// One data module goes through all the replies, so a line or an error kept from an earlier case
// would show in the next. Only the 412 reply opens the error window; a body that is not JSON
// counts as a list without lines.
TEST_F(DMReenvioTest, RepliesWithoutLinesGiveAnEmptyListAndErrorRepliesShowTheWindow) {
    auto dm = Homologacao();
    const struct {
        int status;
        std::string corpo;
        bool janela;
    } casos[] = {
        {200, "[]", false},
        {204, "", false},
        // another success status: no line, even with a list of the layout in its body
        {202,
         R"([{"siglaPrestacaoDeContas":"LIC","siglaLayout":"DISPENSA_INEXIG","id":"9","mesReferencia":"12","anoReferencia":"2020","recibo":"R9"}])",
         false},
        {200, "<html>não é json</html>", false},
        {200,
         R"({"siglaPrestacaoDeContas":"LIC","siglaLayout":"DISPENSA_INEXIG","id":9,"mesReferencia":"12","anoReferencia":2020,"recibo":"R9"})",
         false},
        {412, R"([{"message":"Município inválido","schema":{"pointer":"/ibge"}}])", true},
    };
    for (const auto &c : casos) {
        // The window's record is emptied for each case, so the count below speaks of this reply
        // alone.
        janela->Vezes.clear();
        ListaDoColare(c.corpo, c.status);
        const QStringList linhas = dm->BuscarEnviosNaoHomologados("LIC", "DISPENSA_INEXIG");
        if (c.corpo.starts_with('{'))
            EXPECT_EQ(linhas, QStringList({"9;12;2020;R9"})) << "a single object; numbers read as text";
        else
            EXPECT_TRUE(linhas.isEmpty()) << c.status << c.corpo;
        ASSERT_EQ(janela->Vezes.size(), c.janela ? 1u : 0u) << c.status;
        if (c.janela) {
            EXPECT_TRUE(janela->Vezes[0].Erros.contains("Erros encontrados: 1"));
            EXPECT_TRUE(janela->Vezes[0].Dados.isEmpty()) << "no body was sent";
        }
    }
}

TEST_F(DMReenvioTest, AnElementWithoutItsReceiptFailsTheWholeFetchAndTheMemberIsNotCalled) {
    auto dm = Homologacao();
    // The member is filled directly, without the court, to have a list of one row that the failing
    // fetch could destroy.
    dm->Membro(TMembroColare::Dispensa)->ListarRegistrosNaoHomologados({"5001;03;2021;REC-14"});
    ListaDoColare(
        R"([{"siglaPrestacaoDeContas":"LIC","siglaLayout":"DISPENSA_INEXIG","id":"5001","mesReferencia":"03","anoReferencia":"2021"}])");
    try {
        dm->ListarRegistrosNaoHomologados(TMembroColare::Dispensa);
        // Reached only if the call returns normally. FAIL ends the test by returning, not by
        // throwing, so the handler below does not catch it.
        FAIL() << "no exception";
    } catch (const EZuvError &e) {
        EXPECT_TRUE(
            e.Message().startsWith("Erro ao buscar envios não homologados. \rO seguinte erro ocorreu: \r"))
            << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains("recibo"));
    }
    EXPECT_EQ(dm->Membro(TMembroColare::Dispensa)->qryVisualizaNaoHomologados.RecordCount(), 1)
        << "the member's previous list stands";
}

// Four of the five lines break a rule each: an id that is not a plain number, month 13, a year of
// two digits and a receipt with path characters. Each is dropped with one log row that quotes what
// was read, and the fifth line is still listed.
TEST_F(DMReenvioTest, LinesThatAreNotPlainKeysAreDroppedWithAnErrorRowAndNothingIsSignedForThem) {
    homologador->Tipo = "A1";
    ListaDoColare(R"([
        {"siglaPrestacaoDeContas":"LIC","siglaLayout":"DISPENSA_INEXIG","id":"1' OR '1'='1","mesReferencia":"03","anoReferencia":"2021","recibo":"R1"},
        {"siglaPrestacaoDeContas":"LIC","siglaLayout":"DISPENSA_INEXIG","id":"5002","mesReferencia":"13","anoReferencia":"2021","recibo":"R18"},
        {"siglaPrestacaoDeContas":"LIC","siglaLayout":"DISPENSA_INEXIG","id":"5002","mesReferencia":"03","anoReferencia":"21","recibo":"R18"},
        {"siglaPrestacaoDeContas":"LIC","siglaLayout":"DISPENSA_INEXIG","id":"5002","mesReferencia":"03","anoReferencia":"2021","recibo":"../../x"},
        {"siglaPrestacaoDeContas":"LIC","siglaLayout":"DISPENSA_INEXIG","id":"5001","mesReferencia":"03","anoReferencia":"2021","recibo":"REC-14"}
    ])");
    auto dm = Homologacao();
    dm->ListarRegistrosNaoHomologados(TMembroColare::Dispensa);
    EXPECT_EQ(dm->cdsLog.RecordCount(), 4);
    EXPECT_TRUE(Coluna(dm->cdsLog, "DETALHE_ERRO")[0].contains("1' OR '1'='1"));
    TClientDataSet &ds = dm->Membro(TMembroColare::Dispensa)->qryVisualizaNaoHomologados;
    ASSERT_EQ(Coluna(ds, "CODTCE"), QStringList({"5001"}));
    HomologarTodos(*dm, TMembroColare::Dispensa);
    ASSERT_EQ(homologador->Chamadas.size(), 1u);
    // With an A1 certificate the homologation goes to the homologador, called with the two siglas,
    // the receipt, the month, the year and the court id, in that order.
    EXPECT_EQ(homologador->Chamadas[0],
              QStringList({"LIC", "DISPENSA_INEXIG", "REC-14", "03", "2021", "5001"}));
    EXPECT_TRUE(dm->cdsLog.IsEmpty()) << "the homologation starts a fresh log";
}

// The month is kept as text all the way: a 3 in the reply, quoted or not, stays "3" in the line,
// in MESREF and in the homologation call, and "03" keeps its zero. Padding it at one step only
// would make the later steps disagree with the court.
TEST_F(DMReenvioTest, AReferenceMonthOfOneDigitOrAsANumberIsListedAsTheCourtWroteIt) {
    homologador->Tipo = "A1";
    const struct {
        const char *mes; // as the reply holds it
        const char *lido;
    } casos[] = {{R"(3)", "3"}, {R"("3")", "3"}, {R"("03")", "03"}, {R"(12)", "12"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mes);
        // The homologador is shared by the four cases, so its calls are cleared to keep the count
        // at one.
        homologador->Chamadas.clear();
        ListaDoColare(std::string(R"([{"siglaPrestacaoDeContas":"LIC","siglaLayout":"DISPENSA_INEXIG","id":"5001",)") +
                      R"("mesReferencia":)" + c.mes + R"(,"anoReferencia":2021,"recibo":"REC-14"}])");
        auto dm = Homologacao();
        EXPECT_EQ(dm->BuscarEnviosNaoHomologados("LIC", "DISPENSA_INEXIG"),
                  QStringList({QStringLiteral("5001;%1;2021;REC-14").arg(QLatin1String(c.lido))}));
        dm->ListarRegistrosNaoHomologados(TMembroColare::Dispensa);
        // No operation may have opened the log yet, so Active is asked before IsEmpty.
        EXPECT_TRUE(!dm->cdsLog.Active() || dm->cdsLog.IsEmpty()) << "no error row";
        TClientDataSet &ds = dm->Membro(TMembroColare::Dispensa)->qryVisualizaNaoHomologados;
        ASSERT_EQ(Coluna(ds, "CODTCE"), QStringList({"5001"}));
        EXPECT_EQ(ds.FieldByName("MESREF").AsString(), QLatin1String(c.lido));
        HomologarTodos(*dm, TMembroColare::Dispensa);
        ASSERT_EQ(homologador->Chamadas.size(), 1u);
        EXPECT_EQ(homologador->Chamadas[0],
                  QStringList({"LIC", "DISPENSA_INEXIG", "REC-14", QLatin1String(c.lido), "2021", "5001"}));
    }
}

// A waiver member that answers with the initial contract's siglas.
class TDispensaComoContrato : public TDMDispensa {
public:
    using TDMDispensa::TDMDispensa;
    // Only the layout's sigla changes. The member still lists waivers, so the fixture's data
    // serves a test about contracts.
    QString getSiglaLayout() const override { return QStringLiteral("CONTRATO_INI"); }
};

// The two elements differ in layout, so the id that arrives tells which siglas were used: 5001 for
// the initial contract's, 5002 for the order-based member's own.
TEST_F(DMReenvioTest, TheOrderBasedContractAsksWithTheInitialContractsSiglas) {
    ListaDoColare(R"([
        {"siglaPrestacaoDeContas":"LIC","siglaLayout":"DISPENSA_INEXIG","id":"5002","mesReferencia":"03","anoReferencia":"2021","recibo":"R18"},
        {"siglaPrestacaoDeContas":"LIC","siglaLayout":"CONTRATO_INI","id":"5001","mesReferencia":"03","anoReferencia":"2021","recibo":"REC-14"}
    ])");
    TDMHomologarColare dm(
        nullptr, contexto,
        [](TMembroColare m, const TContextoLayoutColare &c) -> std::unique_ptr<TDMLayoutColare> {
            if (m == TMembroColare::ContratoInicial)
                return std::make_unique<TDispensaComoContrato>(nullptr, c);
            if (m == TMembroColare::ContratoInicialPedido)
                return std::make_unique<TDMDispensa>(nullptr, c);
            // No member for the other layouts, so the waiver layout is refused at the end of the
            // test.
            return nullptr;
        },
        navegador);
    dm.CodigoMunicipio = [] { return QStringLiteral("5208707"); };
    dm.ListarRegistrosNaoHomologados(TMembroColare::ContratoInicialPedido);
    EXPECT_EQ(Coluna(dm.Membro(TMembroColare::ContratoInicialPedido)->qryVisualizaNaoHomologados, "CODTCE"),
              QStringList({"5001"}))
        << "the order-based member gets the initial contract's sends, not its own siglas'";
    EXPECT_THROW(dm.ListarRegistrosNaoHomologados(TMembroColare::Dispensa), EZuvError);
}

// Without an A1 certificate the homologation uploads the waiver's PDF. Both waivers are ticked in
// the first run, but only 14 has a PDF: one PUT and one log row. The second run ticks 14 alone and
// must end with an empty log.
TEST_F(DMReenvioTest, HomologationRunsUploadThePdfWithoutA1AndEachRunHasItsOwnLog) {
    ListaDoColare(R"([
        {"siglaPrestacaoDeContas":"LIC","siglaLayout":"DISPENSA_INEXIG","id":"5002","mesReferencia":"03","anoReferencia":"2021","recibo":"R18"},
        {"siglaPrestacaoDeContas":"LIC","siglaLayout":"DISPENSA_INEXIG","id":"5001","mesReferencia":"03","anoReferencia":"2021","recibo":"REC-14"}
    ])");
    auto dm = Homologacao();
    dm->ListarRegistrosNaoHomologados(TMembroColare::Dispensa);
    TClientDataSet &ds = dm->Membro(TMembroColare::Dispensa)->qryVisualizaNaoHomologados;
    Marcar(ds, "HOMOLOGAR", {14, 18});
    dm->Homologar(TMembroColare::Dispensa);
    const auto puts = Pedidos("PUT");
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0].Alvo, "/recepcao/LIC/DISPENSA_INEXIG/03/2021/5001/homologar");
    ASSERT_EQ(dm->cdsLog.RecordCount(), 1) << "18 has no homologation PDF";

    dm->ListarRegistrosNaoHomologados(TMembroColare::Dispensa);
    // The reference taken before the first run is still good, because the second listing refills
    // the same dataset. The ticks have to be set again.
    Marcar(ds, "HOMOLOGAR", {14});
    dm->Homologar(TMembroColare::Dispensa);
    EXPECT_TRUE(dm->cdsLog.IsEmpty()) << "only the rows of the second run";
}

// The receipt page and the PDF page have different paths on the same host, and both end in the
// receipt. An empty receipt opens neither.
TEST_F(DMReenvioTest, TheReceiptAndPdfPagesOpenInTheBrowser) {
    auto dm = Homologacao();
    dm->visualizaReciboDeEnvio(QString());
    dm->visualizaPDFHomologacao(QString());
    EXPECT_TRUE(enderecos.isEmpty());
    dm->visualizaReciboDeEnvio("REC-14");
    dm->visualizaPDFHomologacao("REC-14");
    const QString base = QStringLiteral("https://") + QString::fromStdString(colare->HostHttps());
    EXPECT_EQ(enderecos, QStringList({base + "/recepcao/validar-recibo/REC-14",
                                      base + "/envio-manual/api/envio/pdf/homologacao/REC-14"}));
}

} // namespace
