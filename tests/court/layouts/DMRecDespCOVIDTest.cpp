// The pandemic revenue and expense layout on the fixture database and the loopback court: totals,
// first send, resend, homologation and the refusals.
#include "court/layouts/DMRecDespCOVID.h"
#include "LayoutFixture.h"
#include "model/ColareSessao.h"

namespace {

const QString kBrCovid = QStringLiteral("\r\n");

// Entity 1, exercise 2021: revenue and expense tied to the link 100/000001 marked 'covid19' (on the
// allocation, the commitment or the bank account) and rows that must not count.
const char *kFixturaCovid = R"SQL(
INSERT INTO CADCLI (DB, MEXER) VALUES (1, '2021');
INSERT INTO CADCLI (DB, MEXER) VALUES (2, '2021');
INSERT INTO VINCODIGO (DB, PK_VINCODIGO, VINGRUPO, VINCODIGO, FILTROPADRAO) VALUES (1, 1, '100', '000001', 'covid19');
INSERT INTO VINCODIGO (DB, PK_VINCODIGO, VINGRUPO, VINCODIGO) VALUES (1, 2, '100', '000002');
INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, CONTA, CONTAD, FONGRUPO, FONCODIGO, VINGRUPO, VINCODIGO) VALUES (1, 1, '1', 1, '2', '600', '100', '000002');
INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, CONTA, CONTAD, FONGRUPO, FONCODIGO, VINGRUPO, VINCODIGO) VALUES (1, 2, '2', 1, '3', '700', '100', '000001');
INSERT INTO RECTAB (DB, CODRE, CODRE_ORIGEM) VALUES (1, '1.1', '1.1O');
INSERT INTO RECTAB (DB, CODRE, CODRENUMERO) VALUES (1, '1.1O', '17189901001');
INSERT INTO RECTAB (DB, CODRE, CODRE_ORIGEM) VALUES (1, '9.1', '1.1O');
INSERT INTO RECTAB (DB, CODRE) VALUES (1, '1.2');
INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EXTRA, FONGRUPO, FONCODIGO, VINGRUPO, VINCODIGO) VALUES (1, 10, 10, '1.1', 'N', '1', '500', '100', '000001');
INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EXTRA, FONGRUPO, FONCODIGO, VINGRUPO, VINCODIGO) VALUES (1, 11, 11, '1.1', 'N', '1', '501', '100', '000002');
INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EXTRA, FONGRUPO, FONCODIGO, VINGRUPO, VINCODIGO) VALUES (1, 12, 12, '9.1', 'N', '1', '500', '100', '000001');
INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EXTRA, FONGRUPO, FONCODIGO, VINGRUPO, VINCODIGO) VALUES (1, 13, 13, '1.2', 'N', '1', '502', '100', '000001');
INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EXTRA, FONGRUPO, FONCODIGO, VINGRUPO, VINCODIGO) VALUES (1, 14, 14, '1.1', 'S', '1', '500', '100', '000001');
INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC, CONTA, CONTAD) VALUES (1, 1, 10, '2021-03-01', 1000, '1', 1);
INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC, CONTA, CONTAD) VALUES (1, 2, 10, '2021-05-01', 250.50, '1', 1);
INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC, CONTA, CONTAD) VALUES (1, 3, 11, '2021-04-01', 300, '2', 1);
INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC, CONTA, CONTAD) VALUES (1, 4, 11, '2021-04-01', 99, '1', 1);
INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC, CONTA, CONTAD) VALUES (1, 5, 10, '2020-12-31', 500, '1', 1);
INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC, CONTA, CONTAD, FICHADEDUZ) VALUES (1, 6, 12, '2021-06-01', -100, '1', 1, 10);
INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC, CONTA, CONTAD) VALUES (1, 7, 13, '2021-02-01', 40, '1', 1);
INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC, CONTA, CONTAD) VALUES (1, 8, 14, '2021-02-01', 70, '1', 1);
INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EXTRA, FONGRUPO, FONCODIGO, VINGRUPO, VINCODIGO) VALUES (1, 20, 20, 'N', '1', '500', '100', '000001');
INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EXTRA, FONGRUPO, FONCODIGO, VINGRUPO, VINCODIGO) VALUES (1, 21, 21, 'N', '1', '501', '100', '000002');
INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, DATAE, VADEM, CATEC, VINGRUPO, VINCODIGO) VALUES (1, 1, 1, 20, '2021-03-10', 500, '3.3.90.30', '100', '000001');
INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, DATAE, VADEM, CATEC, VINGRUPO, VINCODIGO) VALUES (1, 2, 2, 21, '2021-04-01', 200, '3.3.90.39', '100', '000002');
INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, DATAE, VADEM) VALUES (1, 1, 1, '2021-03-20', 300);
INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, DATAE, VADEM) VALUES (1, 2, 2, '2021-04-05', 200);
INSERT INTO RATEIO_PAGAMENTO (DB, PK_RATEIO_PAGAMENTO, PKEMP, DTLAN, VALOR, CONTA, CONTAD) VALUES (1, 1, 1, '2021-03-25', 250, '1', 1);
INSERT INTO RATEIO_PAGAMENTO (DB, PK_RATEIO_PAGAMENTO, PKEMP, DTLAN, VALOR, CONTA, CONTAD) VALUES (1, 2, 2, '2021-04-10', 150, '2', 1);
INSERT INTO COLARE_DADOSENVIADOS (DB, ID, CODAMBIENTEENVIO, ORIGEM, IDORIGEM, CODTIPOENVIO, MES, ANO, IDCOLARE, RECIBO_ENVIO) VALUES (1, 50, 1, 'ENVIO_RECEITAS_DESPESAS_COVID19', 'ENVIO_RECEITAS_DESPESAS_COVID19', 1, 12, 2021, 700, 'R-700');
INSERT INTO COLARE_DADOSENVIADOS (DB, ID, CODAMBIENTEENVIO, ORIGEM, IDORIGEM, CODTIPOENVIO, MES, ANO, IDCOLARE, RECIBO_ENVIO, PDF_HOMOLOG_COLARE) VALUES (1, 51, 1, 'ENVIO_RECEITAS_DESPESAS_COVID19', 'ENVIO_RECEITAS_DESPESAS_COVID19', 1, 12, 2021, 701, 'R-701', x'255044462D31');
INSERT INTO COLARE_DADOSENVIADOS (DB, ID, CODAMBIENTEENVIO, ORIGEM, IDORIGEM, MES, ANO, IDCOLARE) VALUES (1, 52, 2, 'ENVIO_RECEITAS_DESPESAS_COVID19', 'ENVIO_RECEITAS_DESPESAS_COVID19', 12, 2021, 702);
INSERT INTO COLARE_DADOSENVIADOS (DB, ID, CODAMBIENTEENVIO, ORIGEM, IDORIGEM, MES, ANO, IDCOLARE) VALUES (2, 53, 1, 'ENVIO_RECEITAS_DESPESAS_COVID19', 'ENVIO_RECEITAS_DESPESAS_COVID19', 12, 2021, 703);
)SQL";

// Worked out from the rows above: revenue 1000 + 250.50 - 100 (the deduction of allocation 10) on
// source 1/500/100, 300 of allocation 11 through the pandemic account (source 3/700/100) and 40 of a
// revenue without origin code (nature 0); commitment 1 committed 500, liquidated 300, paid 250, and
// commitment 2 paid 150 from the pandemic account (its 200 committed and liquidated come along).
const char *kCorpoEnvio =
    R"({"codTipoEnvio":1,"anoBalanco":2021,"receitasCovid":{"naoHouveReceitaEspecificaParaCOVID":false,)"
    R"("listaDeReceitasCovid":[{"naturezaReceita":0,"codFonteRecursos":1502100,"valorReceitaCovid":40},)"
    R"({"naturezaReceita":17189901,"codFonteRecursos":1500100,"valorReceitaCovid":1150.5},)"
    R"({"naturezaReceita":17189901,"codFonteRecursos":3700100,"valorReceitaCovid":300}]},)"
    R"("despesasCovid":{"naoHouveDespesaEspecificaParaCOVID":false,"listaDeDespesasCovid":[)"
    R"({"naturezaDespesa":339030,"codFonteRecursos":1500100,"valorDespesaEmpenhadaCovid":500,)"
    R"("valorDespesaLiquidadaCovid":300,"valorDespesaPagaCovid":250},)"
    R"({"naturezaDespesa":339039,"codFonteRecursos":3700100,"valorDespesaEmpenhadaCovid":200,)"
    R"("valorDespesaLiquidadaCovid":200,"valorDespesaPagaCovid":150}]}})";

class DMRecDespCOVIDTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        TSqlScript::Run(*conn, QString::fromUtf8(kFixturaCovid), QStringLiteral("covid"));
        representacao.Codigo = 42;
        representacao.Representacao = QStringLiteral("Prefeitura");
        representacao.Unidade = QStringLiteral("Gabinete");
        sessao->SetRepresentacaoSelecionada(&representacao);
        sessao->TokenRepresentacaoSelecionada().Valor = QStringLiteral("token-abc");
        dm = std::make_unique<TDMRecDespCOVID>(nullptr, contexto);
        dm->SetAddLog([this](const QString &t, const QString &m, const QString &d2, const QString &s,
                             const QString &a) {
            erros.push_back({t, m, d2, s, a});
        });
    }
    void TearDown() override {
        dm.reset();
        LayoutTest::TearDown();
    }
    QStringList Linhas(TClientDataSet &ds, const QStringList &campos) {
        QStringList r;
        for (ds.First(); !ds.Eof(); ds.Next()) {
            QStringList l;
            for (const QString &c : campos)
                l << ds.FieldByName(c).AsString().trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
            r << l.join(QLatin1Char('|'));
        }
        return r;
    }
    QString Envio(qint64 id, const char *campo) {
        return Valor(QStringLiteral("SELECT %1 FROM COLARE_DADOSENVIADOS WHERE ID = :ID")
                         .arg(QLatin1String(campo)),
                     {{"ID", id}})
            .toString()
            .trimmed();
    }
    void MarcarEnvios(TClientDataSet &ds, const QString &campo, std::initializer_list<int> ids) {
        Marcar(ds, campo, ids, QStringLiteral("ID"));
    }

    TRepresentacao representacao;
    std::unique_ptr<TDMRecDespCOVID> dm;
};

// The exercise's pandemic money is that of every entity of the database: entity 2 adds its revenue of
// 5000 and its commitment 1 (9999 committed and liquidated, 400 paid from its own pandemic account),
// each of its rows joined to its own entity's allocation, link, bank account and revenue table, which
// reuse entity 1's numbers.
const char *kOutraEntidadeCovid = R"SQL(
INSERT INTO VINCODIGO (DB, PK_VINCODIGO, VINGRUPO, VINCODIGO, FILTROPADRAO) VALUES (2, 3, '100', '000001', 'COVID19');
INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, CONTA, CONTAD, FONGRUPO, FONCODIGO, VINGRUPO, VINCODIGO) VALUES (2, 3, '1', 1, '2', '600', '100', '000001');
INSERT INTO RECTAB (DB, CODRE, CODRE_ORIGEM) VALUES (2, '1.1', '1.1O');
INSERT INTO RECTAB (DB, CODRE, CODRENUMERO) VALUES (2, '1.1O', '17189901001');
INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EXTRA, FONGRUPO, FONCODIGO, VINGRUPO, VINCODIGO) VALUES (2, 20, 10, '1.1', 'N', '1', '500', '100', '000001');
INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC, CONTA, CONTAD) VALUES (2, 1, 10, '2021-03-01', 5000, '1', 1);
INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EXTRA, FONGRUPO, FONCODIGO, VINGRUPO, VINCODIGO) VALUES (2, 22, 20, 'N', '1', '500', '100', '000001');
INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, DATAE, VADEM, CATEC, VINGRUPO, VINCODIGO) VALUES (2, 3, 1, 20, '2021-03-10', 9999, '3.3.90.30', '100', '000001');
INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, DATAE, VADEM) VALUES (2, 3, 1, '2021-03-20', 9999);
INSERT INTO RATEIO_PAGAMENTO (DB, PK_RATEIO_PAGAMENTO, PKEMP, DTLAN, VALOR, CONTA, CONTAD) VALUES (2, 3, 1, '2021-03-25', 400, '1', 1);
)SQL";

TEST_F(DMRecDespCOVIDTest, TotalsPerNatureAndSourceCoverEveryEntitysPandemicRows) {
    const QStringList campos = {"NATUREZA_DESPESA", "FONTE_RECURSO", "TOTAL_EMPENHADO", "TOTAL_LIQUIDADO",
                                "TOTAL_PAGO"};
    dm->ListarRegistrosEnvio();
    EXPECT_EQ(Linhas(dm->qryVisualizaEnvioReceita, {"NATUREZA_RECEITA", "FONTE_RECURSO", "TOTAL_RECEITA"}),
              QStringList({"|1502100|40", "17189901|1500100|1150.5", "17189901|3700100|300"}));
    EXPECT_EQ(Linhas(dm->qryVisualizaEnvioDespesa, campos),
              QStringList({"339030|1500100|500|300|250", "339039|3700100|200|200|150"}));

    TSqlScript::Run(*conn, QString::fromUtf8(kOutraEntidadeCovid), QStringLiteral("entidade2"));
    dm->ListarRegistrosEnvio();
    EXPECT_EQ(Linhas(dm->qryVisualizaEnvioReceita, {"NATUREZA_RECEITA", "FONTE_RECURSO", "TOTAL_RECEITA"}),
              QStringList({"|1502100|40", "17189901|1500100|6150.5", "17189901|3700100|300"}));
    const QStringList despesas = {"339030|1500100|10499|10299|650", "339039|3700100|200|200|150"};
    EXPECT_EQ(Linhas(dm->qryVisualizaEnvioDespesa, campos), despesas);
    // The resend ties the link to the allocation; here both agree.
    dm->CarregarDadosReenvioRecDesCovid19();
    EXPECT_EQ(Linhas(dm->qryVisualizaReenvioReceita, {"NATUREZA_RECEITA", "FONTE_RECURSO", "TOTAL_RECEITA"}),
              QStringList({"|1502100|40", "17189901|1500100|6150.5", "17189901|3700100|300"}));
    EXPECT_EQ(Linhas(dm->qryVisualizaReenvioDespesa, campos), despesas);
}

TEST_F(DMRecDespCOVIDTest, FirstSendPostsTheExercisesBodyAndAppendsOneSendLogRow) {
    colare->Programar("POST", "/recepcao/CONTASGOVCOVID/.*", TRespostaColare::Envio("901", "REC-901"));
    dm->ListarRegistrosEnvio();
    dm->TransmitirJSON();

    const auto posts = Pedidos("POST");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].Alvo, "/recepcao/CONTASGOVCOVID/REC_DES_COVID/12/2021");
    EXPECT_EQ(posts[0].Cabecalho("Authorization"), "token-abc");
    EXPECT_EQ(posts[0].Corpo, kCorpoEnvio);
    EXPECT_TRUE(erros.empty());
    EXPECT_EQ(dialogos->Last().Text, "Transmissão concluída com sucesso.");

    const qint64 id = Valor("SELECT ID FROM COLARE_DADOSENVIADOS WHERE IDCOLARE = 901").toLongLong();
    ASSERT_GT(id, 0);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM COLARE_DADOSENVIADOS").toInt(), 5);
    const std::vector<std::pair<const char *, QString>> esperado = {
        {"DB", "1"},
        {"CODAMBIENTEENVIO", "1"},
        {"ORIGEM", "ENVIO_RECEITAS_DESPESAS_COVID19"},
        {"IDORIGEM", "ENVIO_RECEITAS_DESPESAS_COVID19"},
        {"CODTIPOENVIO", "1"},
        {"MOTIVOREENVIO", ""},
        {"CODSPC", "4"},
        {"CODSLP", "1"},
        {"MES", "12"},
        {"ANO", "2021"},
        {"RECIBO_ENVIO", "REC-901"},
        {"USUARIOLOGIN", "joao"},
        {"REPRESENTACAOID", "42"},
        {"REPRESENTACAONOME", "Prefeitura"},
        {"REPRESENTACAOUNIDADE", "Gabinete"},
    };
    for (const auto &[campo, valor] : esperado)
        EXPECT_EQ(Envio(id, campo), valor) << campo;
    EXPECT_EQ(Valor("SELECT DATAENVIO FROM COLARE_DADOSENVIADOS WHERE ID = :ID", {{"ID", id}}).toDateTime(),
              QDateTime(QDate(2021, 4, 5), QTime(9, 8, 7)));

    const QString log = Valor("SELECT LOG FROM LOG_DB WHERE TABELA = 'COLARE_DADOSENVIADOS' AND ACAO = "
                              "'INCLUIU' AND USUARIO = 'COLARE'")
                            .toString();
    EXPECT_EQ(log.split(kBrCovid),
              QStringList({"Usuário Login: joao", "Usuário Nome: João Souza", "",
                           "Layout: Receitas e Despesas COVID-19 ", "Tipo Envio: Inicial ", "Mês Envio: 12",
                           "Ano Envio: 2021", "Data Envio: 05/04/2021 09:08:07", "Chave Colare: 901",
                           "Recibo do envio: REC-901"}));
}

TEST_F(DMRecDespCOVIDTest, AnExerciseWithoutPandemicMoneyStillSendsBothFlagsTrue) {
    conn->ExecSQL("UPDATE CADCLI SET MEXER = '2022' WHERE DB = 1");
    dm->TransmitirJSON();
    const auto posts = Pedidos("POST");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].Alvo, "/recepcao/CONTASGOVCOVID/REC_DES_COVID/12/2022");
    EXPECT_EQ(
        posts[0].Corpo,
        R"({"codTipoEnvio":1,"anoBalanco":2022,"receitasCovid":{"naoHouveReceitaEspecificaParaCOVID":true,)"
        R"("listaDeReceitasCovid":[]},"despesasCovid":{"naoHouveDespesaEspecificaParaCOVID":true,)"
        R"("listaDeDespesasCovid":[]}})");
}

TEST_F(DMRecDespCOVIDTest, AnExerciseBefore2020SendsNothingAndSaysSo) {
    conn->ExecSQL("UPDATE CADCLI SET MEXER = '2019' WHERE DB = 1");
    dm->TransmitirJSON();
    EXPECT_TRUE(colare->Pedidos().empty());
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Msg, "Erro inesperado no envio dos dados das Receitas/Despesas de COVID-19.");
    EXPECT_TRUE(erros[0].Detalhe.contains("2020")) << erros[0].Detalhe.toStdString();
    EXPECT_EQ(erros[0].Arquivo, "REC_DES_COVID");
    EXPECT_EQ(dialogos->Last().Kind, TMsgDlgType::mtError);
}

// A nature or a source goes to the court as a whole number; only a missing one is 0. A revenue number
// written with its mask ("1.7.1.8.99.01") is no such number: the exercise is not sent with a nature of
// 0 but stops at an error row naming the column, and the send log is left as it was.
TEST_F(DMRecDespCOVIDTest, ANatureThatIsNoWholeNumberStopsTheSendInsteadOfGoingAsZero) {
    conn->ExecSQL("UPDATE RECTAB SET CODRENUMERO = '1.7.1.8.99.01' WHERE DB = 1 AND CODRE = '1.1O'");
    colare->Programar("POST", "/recepcao/CONTASGOVCOVID/.*", TRespostaColare::Envio("930", "REC-930"));
    dm->ListarRegistrosEnvio();
    dm->TransmitirJSON();
    EXPECT_TRUE(Pedidos("POST").empty());
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Msg, "Erro inesperado no envio dos dados das Receitas/Despesas de COVID-19.");
    EXPECT_TRUE(erros[0].Detalhe.startsWith("Ocorreu um erro inesperado ao tentar enviar os dados das "
                                            "Receitas/Despesas de COVID-19. O seguinte erro ocorreu:" +
                                            kBrCovid));
    EXPECT_TRUE(erros[0].Detalhe.contains("NATUREZA_RECEITA")) << erros[0].Detalhe.toStdString();
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM COLARE_DADOSENVIADOS").toInt(), 4);
    EXPECT_EQ(dialogos->Last().Kind, TMsgDlgType::mtError);
}

TEST_F(DMRecDespCOVIDTest, ACourtRefusalLeavesTheSendLogUntouched) {
    colare->Programar("POST", "/recepcao/CONTASGOVCOVID/.*", TRespostaColare::Erro400("anoBalanco inválido"));
    dm->TransmitirJSON();
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM COLARE_DADOSENVIADOS").toInt(), 4);
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Msg, "Erros nas transmissão dos dados das Receitas e Despesas COVID-19.");
    ASSERT_EQ(janela->Vezes.size(), 1u);
    EXPECT_TRUE(janela->Vezes[0].Dados.contains("anoBalanco"));
}

// The court has taken the exercise before the send log is written: a user name (the register
// holds up to 60 characters) or a representation longer than the log's columns is cut to them (40 and
// 150), so the court's id and receipt are kept, after a first send as after a resend.
TEST_F(DMRecDespCOVIDTest, TextsLongerThanTheSendLogsColumnsAreCutAndTheCourtsIdKept) {
    const QString nome = QStringLiteral("Maria da Conceição Aparecida dos Santos Figueiredo Neto"); // 55
    const QString unidade = QString(160, QLatin1Char('U'));
    usuario->SetNome(nome);
    representacao.Representacao = QString(155, QLatin1Char('R'));
    representacao.Unidade = unidade;
    sessao->SetRepresentacaoSelecionada(&representacao);
    colare->Programar("POST", "/recepcao/CONTASGOVCOVID/.*", TRespostaColare::Envio("903", "REC-903"));
    colare->Programar("PUT", "/recepcao/CONTASGOVCOVID/.*", TRespostaColare::Envio("904", "REC-904"));
    const struct {
        const char *caso;
        bool reenvio;
        const char *idColare;
    } casos[] = {{"first send", false, "903"}, {"resend of row 50", true, "904"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        erros.clear();
        if (c.reenvio) {
            dm->ListarRegistrosReenvio();
            dm->CarregarDadosReenvioRecDesCovid19();
            MarcarEnvios(dm->qryVisualizaReenvio, "ENVIAR", {50});
            dm->RetransmitirJSON("2", "valores corrigidos");
        } else {
            dm->ListarRegistrosEnvio();
            dm->TransmitirJSON();
        }
        EXPECT_TRUE(erros.empty()) << (erros.empty() ? std::string() : erros[0].Detalhe.toStdString());
        const qint64 id = Valor("SELECT ID FROM COLARE_DADOSENVIADOS WHERE IDCOLARE = :I",
                                {{"I", QString::fromLatin1(c.idColare)}})
                              .toLongLong();
        ASSERT_GT(id, 0) << "the court's id is in the send log";
        if (c.reenvio) {
            EXPECT_EQ(id, 50);
        }
        EXPECT_EQ(Valor("SELECT USUARIONOME FROM COLARE_DADOSENVIADOS WHERE ID = :ID", {{"ID", id}}).toString(),
                  nome.left(40));
        EXPECT_EQ(Envio(id, "REPRESENTACAONOME"), QString(150, QLatin1Char('R')));
        EXPECT_EQ(Envio(id, "REPRESENTACAOUNIDADE"), unidade.left(150));
        EXPECT_EQ(dialogos->Last().Text, "Transmissão concluída com sucesso.");
    }
}

TEST_F(DMRecDespCOVIDTest, ResendListsThisEnvironmentsRowsAndPutsTheTickedOneToItsCourtId) {
    colare->Programar("PUT", "/recepcao/CONTASGOVCOVID/.*", TRespostaColare::Envio("902", "REC-902"));
    dm->ListarRegistrosReenvio();
    EXPECT_EQ(Linhas(dm->qryVisualizaReenvio, {"ID", "ENVIAR"}), QStringList({"50|N", "51|N"}));
    dm->CarregarDadosReenvioRecDesCovid19();
    MarcarEnvios(dm->qryVisualizaReenvio, "ENVIAR", {50});
    dm->RetransmitirJSON("2", "  valores corrigidos ");

    const auto puts = Pedidos("PUT");
    ASSERT_EQ(puts.size(), 1u) << "only the ticked row";
    EXPECT_EQ(puts[0].Alvo, "/recepcao/CONTASGOVCOVID/REC_DES_COVID/12/2021/700");
    EXPECT_EQ(puts[0].Corpo.substr(0, 85),
              R"({"codTipoEnvio":2,"motivoAtualizacaoCorrecao":"valores corrigidos","anoBalanco":2021,)");
    EXPECT_TRUE(erros.empty());
    EXPECT_EQ(Envio(50, "IDCOLARE"), "902");
    EXPECT_EQ(Envio(50, "RECIBO_ENVIO"), "REC-902");
    EXPECT_EQ(Envio(50, "CODTIPOENVIO"), "2");
    EXPECT_EQ(Valor("SELECT MOTIVOREENVIO FROM COLARE_DADOSENVIADOS WHERE ID = 50").toString(),
              "  valores corrigidos ");
    EXPECT_EQ(Envio(51, "IDCOLARE"), "701");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM COLARE_DADOSENVIADOS").toInt(), 4);
    const QString log =
        Valor("SELECT LOG FROM LOG_DB WHERE TABELA = 'COLARE_DADOSENVIADOS' AND ACAO = 'ALTEROU'").toString();
    EXPECT_EQ(
        log.split(kBrCovid).mid(4),
        QStringList({"Tipo Envio: Reenvio ", "Mês Reenvio: 12", "Ano Reenvio: 2021",
                     "Data Reenvio: 05/04/2021 09:08:07", "Chave QUVA: 50", "Chave Colare Anterior: 700",
                     "Chave Colare: 902", "Recibo Anterior: R-700", "Recibo do Reenvio: REC-902"}));
}

// The court takes a resend's reason whole; the send log keeps what its column holds (1,024
// characters) rather than losing the court's new id and receipt.
TEST_F(DMRecDespCOVIDTest, AResendWithAReasonLongerThanTheSendLogKeepsIsStoredWithItsReasonCut) {
    const QString motivo = QStringLiteral("Correção dos valores de ") + QString(1100, QLatin1Char('x'));
    colare->Programar("PUT", "/recepcao/CONTASGOVCOVID/.*", TRespostaColare::Envio("905", "REC-905"));
    dm->ListarRegistrosReenvio();
    dm->CarregarDadosReenvioRecDesCovid19();
    MarcarEnvios(dm->qryVisualizaReenvio, "ENVIAR", {50});
    dm->RetransmitirJSON("2", motivo);

    EXPECT_TRUE(erros.empty()) << (erros.empty() ? std::string() : erros[0].Detalhe.toStdString());
    const auto puts = Pedidos("PUT");
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(TColareJson::Ler(QString::fromStdString(puts[0].Corpo))["motivoAtualizacaoCorrecao"],
              motivo.toStdString());
    EXPECT_EQ(Envio(50, "IDCOLARE"), "905");
    EXPECT_EQ(Envio(50, "RECIBO_ENVIO"), "REC-905");
    EXPECT_EQ(Valor("SELECT MOTIVOREENVIO FROM COLARE_DADOSENVIADOS WHERE ID = 50").toString(), motivo.left(1024));
    EXPECT_EQ(dialogos->Last().Text, "Transmissão concluída com sucesso.");
}

// The reason typed and the court's representation texts go to the court as they are (a "\u" escape in
// the body); the database keeps Windows-1252, so a character it cannot hold is kept as '?' in the send
// log and its audit row rather than losing the court's new id and receipt.
TEST_F(DMRecDespCOVIDTest, AResendWhoseTextsHoldCharactersTheDatabaseHasNotKeepsThemAsQuestionMarks) {
    const QString motivo = QString::fromUtf8("Corre\u00e7\u00e3o \u2265 10% \u2013 \u201cvalores\u201d");
    representacao.Representacao = QString::fromUtf8("Gestor \u2010 Sa\u00fade");
    representacao.Unidade = QString::fromUtf8("Fundo \U0001F3E5");
    sessao->SetRepresentacaoSelecionada(&representacao);
    colare->Programar("PUT", "/recepcao/CONTASGOVCOVID/.*", TRespostaColare::Envio("906", "REC-906"));
    dm->ListarRegistrosReenvio();
    dm->CarregarDadosReenvioRecDesCovid19();
    MarcarEnvios(dm->qryVisualizaReenvio, "ENVIAR", {50});
    dm->RetransmitirJSON("2", motivo);

    EXPECT_TRUE(erros.empty()) << (erros.empty() ? std::string() : erros[0].Detalhe.toStdString());
    const auto puts = Pedidos("PUT");
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_NE(puts[0].Corpo.find(R"("motivoAtualizacaoCorrecao":"Corre\u00e7\u00e3o \u2265 10% \u2013 )"),
              std::string::npos)
        << puts[0].Corpo;
    EXPECT_EQ(Envio(50, "IDCOLARE"), "906");
    EXPECT_EQ(Envio(50, "RECIBO_ENVIO"), "REC-906");
    EXPECT_EQ(Valor("SELECT MOTIVOREENVIO FROM COLARE_DADOSENVIADOS WHERE ID = 50").toString(),
              QString::fromUtf8("Corre\u00e7\u00e3o ? 10% \u2013 \u201cvalores\u201d"));
    EXPECT_EQ(Envio(50, "REPRESENTACAONOME"), QString::fromUtf8("Gestor ? Sa\u00fade"));
    EXPECT_EQ(Envio(50, "REPRESENTACAOUNIDADE"), "Fundo ?");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM LOG_DB WHERE TABELA = 'COLARE_DADOSENVIADOS' AND ACAO = 'ALTEROU'")
                  .toInt(),
              1);
    EXPECT_EQ(dialogos->Last().Text, "Transmissão concluída com sucesso.");
}

// Two ticked resend rows are each put to their own court id with the same rebuilt body; a resend of
// type 1 carries no reason, even when one was written.
TEST_F(DMRecDespCOVIDTest, TwoTickedResendRowsGetTheSameBodyEachAtItsOwnId) {
    colare->Programar("PUT", "/recepcao/CONTASGOVCOVID/.*", TRespostaColare::Envio("910", "REC-910"));
    dm->ListarRegistrosReenvio();
    dm->CarregarDadosReenvioRecDesCovid19();
    MarcarEnvios(dm->qryVisualizaReenvio, "ENVIAR", {50, 51});
    dm->RetransmitirJSON("1", "  um motivo  ");
    const auto puts = Pedidos("PUT");
    ASSERT_EQ(puts.size(), 2u);
    EXPECT_EQ(puts[0].Alvo, "/recepcao/CONTASGOVCOVID/REC_DES_COVID/12/2021/700");
    EXPECT_EQ(puts[1].Alvo, "/recepcao/CONTASGOVCOVID/REC_DES_COVID/12/2021/701");
    EXPECT_EQ(puts[0].Corpo, puts[1].Corpo);
    const TJson j = TColareJson::Ler(QString::fromStdString(puts[0].Corpo));
    EXPECT_EQ(j["codTipoEnvio"], 1);
    EXPECT_FALSE(j.contains("motivoAtualizacaoCorrecao"));
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? std::string() : erros[0].Detalhe.toStdString());
    EXPECT_EQ(Envio(50, "IDCOLARE"), "910");
    EXPECT_EQ(Envio(51, "IDCOLARE"), "910");
}

// A listed send-log row removed before its resend is answered: the court's new id and receipt go to a
// new row of the send log rather than being lost.
TEST_F(DMRecDespCOVIDTest, AResendWhoseSendLogRowIsGoneAppendsANewRow) {
    colare->Programar("PUT", "/recepcao/CONTASGOVCOVID/.*", TRespostaColare::Envio("915", "REC-915"));
    dm->ListarRegistrosReenvio();
    dm->CarregarDadosReenvioRecDesCovid19();
    MarcarEnvios(dm->qryVisualizaReenvio, "ENVIAR", {50});
    conn->ExecSQL("DELETE FROM COLARE_DADOSENVIADOS WHERE ID = 50");
    dm->RetransmitirJSON("2", "corrigido");
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? std::string() : erros[0].Detalhe.toStdString());
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM COLARE_DADOSENVIADOS WHERE ID = 50").toInt(), 0);
    EXPECT_EQ(Valor("SELECT CODTIPOENVIO || '|' || MOTIVOREENVIO || '|' || MES || '|' || ANO || '|' || "
                    "RECIBO_ENVIO || '|' || UPPER(ORIGEM) FROM COLARE_DADOSENVIADOS WHERE IDCOLARE = 915")
                  .toString(),
              "2|corrigido|12|2021|REC-915|ENVIO_RECEITAS_DESPESAS_COVID19");
}

// The send log keeps the court's id as a whole number of its column: an id that is not one (a text,
// or a number beyond the column's range) is neither stored as 0 nor wrapped into another number, which
// a resend would then address, but is the error of the send-log write, after a first send as after a
// resend; the audit row still tells the id the court gave.
TEST_F(DMRecDespCOVIDTest, ACourtIdThatIsNoNumberOfTheSendLogIsItsWritesErrorAndNotStored) {
    const char *const kMsgEnvio =
        "Erro inesperado ao salvar o ID gerado pelo Colare do envio das Receitas/Despesas de COVID-19.";
    const char *const kDetalheEnvio = "Ocorreu um erro inesperado ao tentar salvar o ID gerado pelo Colare do "
                                      "envio das Receitas/Despesas de COVID-19. O seguinte erro ocorreu:";
    const char *const kMsgReenvio =
        "Erro inesperado ao salvar o ID gerado pelo Colare no reenvio das Receitas e Despesas COVID-19.";
    const char *const kDetalheReenvio = "Ocorreu um erro inesperado ao tentar salvar o ID gerado pelo Colare "
                                        "no reenvio das Receitas e Despesas COVID-19. O seguinte erro ocorreu:";
    const struct {
        bool Reenvio;
        const char *Id;
        const char *Msg;
        const char *Detalhe;
        const char *FimLog;
    } casos[] = {
        {false, "X-77", kMsgEnvio, kDetalheEnvio, "Chave Colare: X-77\r\nRecibo do envio: R-77"},
        {true, "X-77", kMsgReenvio, kDetalheReenvio,
         "Chave Colare: X-77\r\nRecibo Anterior: R-700\r\nRecibo do Reenvio: R-77"},
        {true, "3000000000", kMsgReenvio, kDetalheReenvio,
         "Chave Colare: 3000000000\r\nRecibo Anterior: R-700\r\nRecibo do Reenvio: R-77"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.Id);
        erros.clear();
        colare->Programar(c.Reenvio ? "PUT" : "POST", "/recepcao/CONTASGOVCOVID/.*",
                          TRespostaColare::Envio(c.Id, "R-77"));
        if (c.Reenvio) {
            dm->ListarRegistrosReenvio();
            dm->CarregarDadosReenvioRecDesCovid19();
            MarcarEnvios(dm->qryVisualizaReenvio, "ENVIAR", {50});
            dm->RetransmitirJSON("2", "corrigido");
        } else {
            dm->ListarRegistrosEnvio();
            dm->TransmitirJSON();
        }
        ASSERT_EQ(erros.size(), 1u);
        EXPECT_EQ(erros[0].Msg, c.Msg);
        EXPECT_TRUE(erros[0].Detalhe.startsWith(QString::fromUtf8(c.Detalhe) + kBrCovid))
            << erros[0].Detalhe.toStdString();
        EXPECT_TRUE(erros[0].Detalhe.contains(c.Id)) << erros[0].Detalhe.toStdString();
        EXPECT_EQ(Valor("SELECT COUNT(*) FROM COLARE_DADOSENVIADOS").toInt(), 4);
        EXPECT_EQ(Envio(50, "IDCOLARE"), "700");
        EXPECT_EQ(Envio(50, "RECIBO_ENVIO"), "R-700");
        EXPECT_TRUE(Valor(QStringLiteral("SELECT FIRST 1 LOG FROM LOG_DB WHERE TABELA = 'COLARE_DADOSENVIADOS' "
                                         "AND ACAO = '%1' ORDER BY PK_LOG_DB DESC")
                              .arg(c.Reenvio ? "ALTEROU" : "INCLUIU"))
                        .toString()
                        .endsWith(QString::fromUtf8(c.FimLog)));
        EXPECT_EQ(dialogos->Last().Kind, TMsgDlgType::mtError);
    }
}

// A second first send of the same exercise adds its own send-log row beside the first one.
TEST_F(DMRecDespCOVIDTest, ASecondFirstSendOfTheExerciseAppendsASecondRow) {
    colare->Programar("POST", "/recepcao/CONTASGOVCOVID/.*", TRespostaColare::Envio("920", "REC-920"));
    dm->ListarRegistrosEnvio();
    dm->TransmitirJSON();
    colare->Programar("POST", "/recepcao/CONTASGOVCOVID/.*", TRespostaColare::Envio("921", "REC-921"));
    dm->ListarRegistrosEnvio();
    dm->TransmitirJSON();
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? std::string() : erros[0].Detalhe.toStdString());
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM COLARE_DADOSENVIADOS WHERE IDCOLARE IN (920, 921)").toInt(), 2);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM COLARE_DADOSENVIADOS").toInt(), 6);
}

// The exercise's first send read by the court but whose reply is lost: the user is told the court may
// hold it, and the next try asks the court first and takes the send it holds instead of posting a
// second copy.
TEST_F(DMRecDespCOVIDTest, AFirstSendWithoutAnswerIsLookedForAtTheCourtBeforeASecondPost) {
    const auto incertos = [&] {
        return Valor("SELECT COUNT(*) FROM LOG_DB WHERE DB = 1 AND ACAO = 'ENVIO INCERTO' AND CHAVE STARTING WITH "
                     "'CONTASGOVCOVID/REC_DES_COVID:'")
            .toInt();
    };
    TRespostaColare cai = TRespostaColare::Envio("930", "REC-930");
    cai.Derrubar = true;
    colare->Programar("POST", "/recepcao/CONTASGOVCOVID/.*", cai);
    dm->ListarRegistrosEnvio();
    dm->TransmitirJSON();
    const auto posts = Pedidos("POST");
    ASSERT_EQ(posts.size(), 1u);
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_TRUE(erros[0].Detalhe.contains(QStringLiteral("O Colare pode já ter recebido este registro")))
        << erros[0].Detalhe.toStdString();
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM COLARE_DADOSENVIADOS").toInt(), 4);
    EXPECT_EQ(incertos(), 1);

    // The court holds it as send 930 of December 2021.
    colare->Limpar();
    erros.clear();
    colare->Programar("GET", "/api/rest/colareService/1100205/enviosNaoHomologados",
                      TRespostaColare::Json(200, R"([{"siglaPrestacaoDeContas":"CONTASGOVCOVID",)"
                                                 R"("siglaLayout":"REC_DES_COVID","id":930,"mesReferencia":"12",)"
                                                 R"("anoReferencia":"2021","recibo":"REC-930"}])"));
    colare->Programar("GET", "/recepcao/CONTASGOVCOVID/REC_DES_COVID/12/2021/930",
                      TRespostaColare::Json(200, posts[0].Corpo));
    dm->ListarRegistrosEnvio();
    dm->TransmitirJSON();
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? std::string() : erros[0].Detalhe.toStdString());
    EXPECT_TRUE(Pedidos("POST").empty());
    const qint64 id = Valor("SELECT ID FROM COLARE_DADOSENVIADOS WHERE IDCOLARE = 930").toLongLong();
    ASSERT_GT(id, 0);
    EXPECT_EQ(Envio(id, "RECIBO_ENVIO"), "REC-930");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM COLARE_DADOSENVIADOS").toInt(), 5);
    EXPECT_EQ(incertos(), 0);
    EXPECT_EQ(dialogos->Last().Text, "Transmissão concluída com sucesso.");
}

// The send-log row of a first send and the removal of the try's "outcome unknown" row are one write:
// when the removal is refused the row is not kept either, so the next send, which finds the court's
// send from the try's row, stores it once and not a second row of the same court id.
TEST_F(DMRecDespCOVIDTest, ASendLogRowIsKeptOnlyWithTheSettlingOfItsTry) {
    const auto linhas = [&](int idColare) {
        return Valor("SELECT COUNT(*) FROM COLARE_DADOSENVIADOS WHERE IDCOLARE = :I", {{"I", idColare}})
            .toInt();
    };
    const auto incertos = [&] {
        return Valor("SELECT COUNT(*) FROM LOG_DB WHERE DB = 1 AND ACAO = 'ENVIO INCERTO'").toInt();
    };
    conn->ExecDirect("CREATE EXCEPTION E_LIQUIDAR_RECUSADO 'remocao recusada'");
    conn->ExecDirect("CREATE TRIGGER LOG_DB_LIQUIDAR_RECUSA FOR LOG_DB ACTIVE BEFORE DELETE POSITION 10 AS "
                     "BEGIN IF (OLD.ACAO = 'ENVIO INCERTO') THEN EXCEPTION E_LIQUIDAR_RECUSADO; END");
    colare->Programar("POST", "/recepcao/CONTASGOVCOVID/.*", TRespostaColare::Envio("940", "REC-940"));
    dm->ListarRegistrosEnvio();
    dm->TransmitirJSON();
    const auto posts = Pedidos("POST");
    ASSERT_EQ(posts.size(), 1u);
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Msg,
              QString::fromUtf8("Erro inesperado ao salvar o ID gerado pelo Colare do envio das "
                                "Receitas/Despesas de COVID-19."));
    EXPECT_EQ(linhas(940), 0) << "the send-log row went with the refused removal";
    EXPECT_EQ(incertos(), 1);

    // Next time the court holds it as send 940 of December 2021: taken once, not posted again.
    conn->ExecDirect("DROP TRIGGER LOG_DB_LIQUIDAR_RECUSA");
    colare->Limpar();
    erros.clear();
    colare->Programar("GET", "/api/rest/colareService/1100205/enviosNaoHomologados",
                      TRespostaColare::Json(200,
                                            R"([{"siglaPrestacaoDeContas":"CONTASGOVCOVID",)"
                                            R"("siglaLayout":"REC_DES_COVID","id":940,"mesReferencia":"12",)"
                                            R"("anoReferencia":"2021","recibo":"REC-940"}])"));
    colare->Programar("GET", "/recepcao/CONTASGOVCOVID/REC_DES_COVID/12/2021/940",
                      TRespostaColare::Json(200, posts[0].Corpo));
    dm->ListarRegistrosEnvio();
    dm->TransmitirJSON();
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? std::string() : erros[0].Detalhe.toStdString());
    EXPECT_TRUE(Pedidos("POST").empty());
    EXPECT_EQ(linhas(940), 1);
    EXPECT_EQ(incertos(), 0);
}

TEST_F(DMRecDespCOVIDTest, AResendBeforeTheTotalsAreLoadedIsRefused) {
    dm->ListarRegistrosReenvio();
    MarcarEnvios(dm->qryVisualizaReenvio, "ENVIAR", {50});
    EXPECT_THROW(dm->RetransmitirJSON("2", "motivo"), EZuvError);
    EXPECT_TRUE(colare->Pedidos().empty());
    EXPECT_EQ(Envio(50, "IDCOLARE"), "700");
}

TEST_F(DMRecDespCOVIDTest, AHomologationWithoutItsPdfFailsAndTheOtherRowsGoOn) {
    dm->ListarRegistrosNaoHomologados({"700;12;2021;R-700", "701;12;2021;R-701", "702;12;2021;R-702"});
    TClientDataSet &ds = dm->qryVisualizaNaoHomologados;
    EXPECT_EQ(Linhas(ds, {"ID", "MESREF", "RECIBO"}), QStringList({"50|12|R-700", "51|12|R-701"}))
        << "not the test environment's row";
    MarcarEnvios(ds, "HOMOLOGAR", {50, 51});
    dm->HomologarEnvio();

    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Msg, "Erro inesperado na homologação dos envios das Receitas e Despesas COVID-19.");
    EXPECT_TRUE(erros[0].Detalhe.contains("O PDF de Homologação não está vinculado ao envio de "
                                          "Receitas/Despesas Covid-19!\rChave QUVA do envio "
                                          "de Receitas/Despesas Covid-19: 50"))
        << erros[0].Detalhe.toStdString();
    const auto puts = Pedidos("PUT");
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0].Alvo, "/recepcao/CONTASGOVCOVID/REC_DES_COVID/12/2021/701/homologar");
    ASSERT_EQ(puts[0].Partes.size(), 1u);
    EXPECT_EQ(puts[0].Partes[0].filename, "HOMOLOG_DE_ENVIO_REC_DES_COVID_51.PDF");
    EXPECT_EQ(puts[0].Partes[0].content, "%PDF-1");
}

TEST_F(DMRecDespCOVIDTest, AnA1HomologationHandsTheRowsCourtIdToTheManager) {
    homologador->Tipo = QStringLiteral("A1");
    dm->ListarRegistrosNaoHomologados({"700;12;2021;R-700"});
    MarcarEnvios(dm->qryVisualizaNaoHomologados, "HOMOLOGAR", {50});
    dm->HomologarEnvio();
    ASSERT_EQ(homologador->Chamadas.size(), 1u);
    EXPECT_EQ(homologador->Chamadas[0],
              QStringList({"CONTASGOVCOVID", "REC_DES_COVID", "R-700", "12", "2021", "700"}));
    EXPECT_TRUE(erros.empty());
}

TEST_F(DMRecDespCOVIDTest, AnUploadedHomologationGoesToTheSendLogsPeriodASignedOneToTheCourtsList) {
    // The court's list names another reference period than the send log's row 51 (12/2021): the
    // stored PDF is put to the period of the send itself, the certificate's signing is handed the
    // court's reference period.
    const struct {
        const char *caso;
        const char *certificado;
        const char *linha;
        const char *alvo;  // the PUT of the stored PDF (nullptr: none)
        QStringList assinatura; // the manager's call (empty: none)
    } casos[] = {
        {"stored PDF, other period in the list", "A3", "701;11;2020;R-701",
         "/recepcao/CONTASGOVCOVID/REC_DES_COVID/12/2021/701/homologar", {}},
        {"stored PDF, no period in the list", "A3", "701;;;R-701",
         "/recepcao/CONTASGOVCOVID/REC_DES_COVID/12/2021/701/homologar", {}},
        {"signed PDF", "A1", "701;11;2020;R-701", nullptr,
         {"CONTASGOVCOVID", "REC_DES_COVID", "R-701", "11", "2020", "701"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        colare->Limpar();
        erros.clear();
        homologador->Chamadas.clear();
        homologador->Tipo = QString::fromLatin1(c.certificado);
        dm->ListarRegistrosNaoHomologados({QString::fromLatin1(c.linha)});
        MarcarEnvios(dm->qryVisualizaNaoHomologados, "HOMOLOGAR", {51});
        dm->HomologarEnvio();
        EXPECT_TRUE(erros.empty());
        const auto puts = Pedidos("PUT");
        if (c.alvo) {
            ASSERT_EQ(puts.size(), 1u);
            EXPECT_EQ(puts[0].Alvo, c.alvo);
        } else {
            EXPECT_TRUE(puts.empty());
        }
        if (c.assinatura.isEmpty()) {
            EXPECT_TRUE(homologador->Chamadas.empty());
        } else {
            ASSERT_EQ(homologador->Chamadas.size(), 1u);
            EXPECT_EQ(homologador->Chamadas[0], c.assinatura);
        }
    }
}

// Each total takes its own date's year: a pandemic commitment of 31 December of the year before,
// liquidated and paid in the exercise, counts in the liquidated and paid totals but not in the
// committed one; a payment of 31 December of the exercise counts; a liquidation of 2 January of the
// next year does not.
TEST_F(DMRecDespCOVIDTest, EachTotalTakesTheYearOfItsOwnDate) {
    conn->ExecSQL("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, DATAE, VADEM, CATEC, VINGRUPO, VINCODIGO) "
                  "VALUES (1, 4, 4, 20, '2020-12-31', 80, '3.3.90.30', '100', '000001')");
    conn->ExecSQL("INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, DATAE, VADEM) VALUES (1, 4, 4, '2021-01-04', 80)");
    conn->ExecSQL("INSERT INTO RATEIO_PAGAMENTO (DB, PK_RATEIO_PAGAMENTO, PKEMP, DTLAN, VALOR, CONTA, CONTAD) "
                  "VALUES (1, 4, 4, '2021-12-31', 79.99, '1', 1)");
    conn->ExecSQL("INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, DATAE, VADEM) VALUES (1, 5, 1, '2022-01-02', 50)");
    dm->ListarRegistrosEnvio();
    const QStringList campos = {"NATUREZA_DESPESA", "FONTE_RECURSO", "TOTAL_EMPENHADO", "TOTAL_LIQUIDADO",
                                "TOTAL_PAGO"};
    EXPECT_EQ(Linhas(dm->qryVisualizaEnvioDespesa, campos),
              QStringList({"339030|1500100|500|380|329.99", "339039|3700100|200|200|150"}));
}

// A commitment paid from the pandemic account counts its value once, each of its liquidations once and
// each payment from that account once, however many liquidations and payments it has: commitment 2
// (200) liquidated 120 + 80 and paid 150 + 50 from the pandemic account, and 30 from another account.
TEST_F(DMRecDespCOVIDTest, ACommitmentPaidFromThePandemicAccountCountsEachValueOnce) {
    conn->ExecSQL("UPDATE VIEWLIQ SET VADEM = 120 WHERE DB = 1 AND PK_VIEWLIQ = 2");
    conn->ExecSQL("INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, DATAE, VADEM) VALUES (1, 6, 2, '2021-04-06', 80)");
    conn->ExecSQL("INSERT INTO RATEIO_PAGAMENTO (DB, PK_RATEIO_PAGAMENTO, PKEMP, DTLAN, VALOR, CONTA, CONTAD) "
                  "VALUES (1, 6, 2, '2021-05-10', 50, '2', 1)");
    conn->ExecSQL("INSERT INTO RATEIO_PAGAMENTO (DB, PK_RATEIO_PAGAMENTO, PKEMP, DTLAN, VALOR, CONTA, CONTAD) "
                  "VALUES (1, 7, 2, '2021-05-11', 30, '1', 1)");
    const QStringList campos = {"NATUREZA_DESPESA", "FONTE_RECURSO", "TOTAL_EMPENHADO", "TOTAL_LIQUIDADO",
                                "TOTAL_PAGO"};
    const QStringList esperado = {"339030|1500100|500|300|250", "339039|3700100|200|200|200"};
    dm->ListarRegistrosEnvio();
    EXPECT_EQ(Linhas(dm->qryVisualizaEnvioDespesa, campos), esperado);
    dm->CarregarDadosReenvioRecDesCovid19();
    EXPECT_EQ(Linhas(dm->qryVisualizaReenvioDespesa, campos), esperado);
}

// The revenue branch joins the revenue table by the allocation's code as a plain join: a pandemic
// revenue of 60 whose allocation's code (1.9) has no row in the revenue table is in no total.
TEST_F(DMRecDespCOVIDTest, ARevenueWhoseCodeIsNotInTheRevenueTableIsInNoTotal) {
    conn->ExecSQL("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EXTRA, FONGRUPO, FONCODIGO, VINGRUPO, "
                  "VINCODIGO) VALUES (1, 16, 16, '1.9', 'N', '1', '509', '100', '000001')");
    conn->ExecSQL("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC, CONTA, CONTAD) "
                  "VALUES (1, 9, 16, '2021-07-01', 60, '1', 1)");
    dm->ListarRegistrosEnvio();
    EXPECT_EQ(Linhas(dm->qryVisualizaEnvioReceita, {"NATUREZA_RECEITA", "FONTE_RECURSO", "TOTAL_RECEITA"}),
              QStringList({"|1502100|40", "17189901|1500100|1150.5", "17189901|3700100|300"}));
}

// The two branches are summed together: a deduction whose nature, source and total equal a revenue's
// still counts. The deduction of 40 (allocation 15, source 1/502/100) deducts allocation 13, whose
// code has no origin, so it meets the revenue of 40 of allocation 13 on nature 0 and source 1502100:
// 40 + 40.
TEST_F(DMRecDespCOVIDTest, ADeductionEqualToARevenueOfTheSameNatureAndSourceStillCounts) {
    conn->ExecSQL("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EXTRA, FONGRUPO, FONCODIGO, VINGRUPO, "
                  "VINCODIGO) VALUES (1, 15, 15, '9.2', 'N', '1', '502', '100', '000001')");
    conn->ExecSQL("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC, CONTA, CONTAD, FICHADEDUZ) "
                  "VALUES (1, 9, 15, '2021-07-01', 40, '1', 1, 13)");
    dm->ListarRegistrosEnvio();
    EXPECT_EQ(Linhas(dm->qryVisualizaEnvioReceita, {"NATUREZA_RECEITA", "FONTE_RECURSO", "TOTAL_RECEITA"}),
              QStringList({"|1502100|80", "17189901|1500100|1150.5", "17189901|3700100|300"}));
}

// The first send reads the pandemic link of the commitment, the resend that of its allocation:
// commitment 5 (70, linked to the pandemic) sits on the allocation 21 that is not, and commitment 6
// (90, not linked) on the pandemic allocation 20. Neither is paid from the pandemic account.
TEST_F(DMRecDespCOVIDTest, TheFirstSendTakesTheCommitmentsLinkAndTheResendTheAllocations) {
    conn->ExecSQL("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, DATAE, VADEM, CATEC, VINGRUPO, VINCODIGO) "
                  "VALUES (1, 5, 5, 21, '2021-06-01', 70, '3.3.90.40', '100', '000001')");
    conn->ExecSQL("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, DATAE, VADEM, CATEC, VINGRUPO, VINCODIGO) "
                  "VALUES (1, 6, 6, 20, '2021-06-01', 90, '3.3.90.36', '100', '000002')");
    const QStringList campos = {"NATUREZA_DESPESA", "FONTE_RECURSO", "TOTAL_EMPENHADO", "TOTAL_LIQUIDADO",
                                "TOTAL_PAGO"};
    dm->ListarRegistrosEnvio();
    EXPECT_EQ(Linhas(dm->qryVisualizaEnvioDespesa, campos),
              QStringList({"339030|1500100|500|300|250", "339039|3700100|200|200|150",
                           "339040|1501100|70|0|0"}));
    dm->CarregarDadosReenvioRecDesCovid19();
    EXPECT_EQ(Linhas(dm->qryVisualizaReenvioDespesa, campos),
              QStringList({"339030|1500100|500|300|250", "339036|1500100|90|0|0",
                           "339039|3700100|200|200|150"}));
}

// A bank account detail is its account and its detail number: a second detail of the same accounts
// (2/2, another pandemic source 5/900/100) lends neither its source nor a second row to the revenue
// and payments of detail 2/1, and a pandemic detail 1/2 does not draw in the revenue of detail 1/1.
TEST_F(DMRecDespCOVIDTest, ABankAccountsOtherDetailLendsNeitherItsLinkNorASecondRow) {
    conn->ExecSQL("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, CONTA, CONTAD, FONGRUPO, FONCODIGO, "
                  "VINGRUPO, VINCODIGO) VALUES (1, 4, '2', 2, '5', '900', '100', '000001')");
    conn->ExecSQL("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, CONTA, CONTAD, FONGRUPO, FONCODIGO, "
                  "VINGRUPO, VINCODIGO) VALUES (1, 5, '1', 2, '4', '800', '100', '000001')");
    dm->ListarRegistrosEnvio();
    EXPECT_EQ(Linhas(dm->qryVisualizaEnvioReceita, {"NATUREZA_RECEITA", "FONTE_RECURSO", "TOTAL_RECEITA"}),
              QStringList({"|1502100|40", "17189901|1500100|1150.5", "17189901|3700100|300"}));
    EXPECT_EQ(Linhas(dm->qryVisualizaEnvioDespesa, {"NATUREZA_DESPESA", "FONTE_RECURSO", "TOTAL_EMPENHADO",
                                                     "TOTAL_LIQUIDADO", "TOTAL_PAGO"}),
              QStringList({"339030|1500100|500|300|250", "339039|3700100|200|200|150"}));
}

// A link is its group and its code: the pandemic link 200/000002 is not the link 100/000002 of
// allocations 11 and 21 and of commitment 2, so their totals stay as they were.
TEST_F(DMRecDespCOVIDTest, TheSameLinkCodeUnderAnotherGroupIsAnotherLink) {
    conn->ExecSQL("INSERT INTO VINCODIGO (DB, PK_VINCODIGO, VINGRUPO, VINCODIGO, FILTROPADRAO) "
                  "VALUES (1, 4, '200', '000002', 'COVID19')");
    const QStringList campos = {"NATUREZA_DESPESA", "FONTE_RECURSO", "TOTAL_EMPENHADO", "TOTAL_LIQUIDADO",
                                "TOTAL_PAGO"};
    const QStringList despesas = {"339030|1500100|500|300|250", "339039|3700100|200|200|150"};
    dm->ListarRegistrosEnvio();
    EXPECT_EQ(Linhas(dm->qryVisualizaEnvioReceita, {"NATUREZA_RECEITA", "FONTE_RECURSO", "TOTAL_RECEITA"}),
              QStringList({"|1502100|40", "17189901|1500100|1150.5", "17189901|3700100|300"}));
    EXPECT_EQ(Linhas(dm->qryVisualizaEnvioDespesa, campos), despesas);
    dm->CarregarDadosReenvioRecDesCovid19();
    EXPECT_EQ(Linhas(dm->qryVisualizaReenvioDespesa, campos), despesas);
}

// A deduction takes the nature of the revenue it deducts, not of its own allocation: -10 on allocation
// 12 (code 9.1, whose origin has nature 17189901) deducting allocation 13 (code 1.2, no origin) goes
// under nature 0 with allocation 12's source 1/500/100.
TEST_F(DMRecDespCOVIDTest, ADeductionTakesTheNatureOfTheRevenueItDeducts) {
    conn->ExecSQL("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC, CONTA, CONTAD, FICHADEDUZ) "
                  "VALUES (1, 9, 12, '2021-08-01', -10, '1', 1, 13)");
    dm->ListarRegistrosEnvio();
    EXPECT_EQ(Linhas(dm->qryVisualizaEnvioReceita, {"NATUREZA_RECEITA", "FONTE_RECURSO", "TOTAL_RECEITA"}),
              QStringList({"|1500100|-10", "|1502100|40", "17189901|1500100|1150.5",
                           "17189901|3700100|300"}));
}

// The commitment's own former classification and its own source group and code prevail over the
// current classification and the allocation's: commitment 5 (60, reclassified from 3.3.90.93) and
// commitment 6 (40, source 9/999 of its own), both on the pandemic allocation 20.
TEST_F(DMRecDespCOVIDTest, TheCommitmentsFormerNatureAndOwnSourcePrevail) {
    conn->ExecSQL("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, DATAE, VADEM, CATEC, CATEC_ANT, VINGRUPO, "
                  "VINCODIGO) VALUES (1, 5, 5, 20, '2021-06-01', 60, '3.3.90.30', '3.3.90.93', '100', '000001')");
    conn->ExecSQL("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, DATAE, VADEM, CATEC, FRG, FRC, VINGRUPO, "
                  "VINCODIGO) VALUES (1, 6, 6, 20, '2021-06-01', 40, '3.3.90.30', '9', '999', '100', '000001')");
    const QStringList campos = {"NATUREZA_DESPESA", "FONTE_RECURSO", "TOTAL_EMPENHADO", "TOTAL_LIQUIDADO",
                                "TOTAL_PAGO"};
    const QStringList esperado = {"339030|1500100|500|300|250", "339030|9999100|40|0|0",
                                  "339039|3700100|200|200|150", "339093|1500100|60|0|0"};
    dm->ListarRegistrosEnvio();
    EXPECT_EQ(Linhas(dm->qryVisualizaEnvioDespesa, campos), esperado);
    dm->CarregarDadosReenvioRecDesCovid19();
    EXPECT_EQ(Linhas(dm->qryVisualizaReenvioDespesa, campos), esperado);
}

// An extra-budget allocation counts only when its ledger account is of the remainders to pay (3211):
// commitment 7 (30) on allocation 23 (ledger 321110000) counts, commitment 8 (20) on allocation 24
// (ledger 218810000) does not.
TEST_F(DMRecDespCOVIDTest, AnExtraBudgetAllocationCountsOnlyOnTheRemaindersLedger) {
    conn->ExecSQL("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EXTRA, BALCO, FONGRUPO, FONCODIGO, VINGRUPO, "
                  "VINCODIGO) VALUES (1, 23, 23, 'S', '321110000', '1', '503', '100', '000001')");
    conn->ExecSQL("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EXTRA, BALCO, FONGRUPO, FONCODIGO, VINGRUPO, "
                  "VINCODIGO) VALUES (1, 24, 24, 'S', '218810000', '1', '504', '100', '000001')");
    conn->ExecSQL("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, DATAE, VADEM, CATEC, VINGRUPO, VINCODIGO) "
                  "VALUES (1, 7, 7, 23, '2021-06-01', 30, '3.3.90.30', '100', '000001')");
    conn->ExecSQL("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, DATAE, VADEM, CATEC, VINGRUPO, VINCODIGO) "
                  "VALUES (1, 8, 8, 24, '2021-06-01', 20, '3.3.90.30', '100', '000001')");
    dm->ListarRegistrosEnvio();
    EXPECT_EQ(Linhas(dm->qryVisualizaEnvioDespesa, {"NATUREZA_DESPESA", "FONTE_RECURSO", "TOTAL_EMPENHADO",
                                                     "TOTAL_LIQUIDADO", "TOTAL_PAGO"}),
              QStringList({"339030|1500100|500|300|250", "339030|1503100|30|0|0",
                           "339039|3700100|200|200|150"}));
}

// The pandemic account draws in only commitments that are not pandemic ones and that have a
// liquidation: commitment 1 (pandemic link) paid from the pandemic account counts once under its own
// source, and commitment 9 (25, not linked, never liquidated) paid 25 from it counts nowhere.
TEST_F(DMRecDespCOVIDTest, ThePandemicAccountDrawsInOnlyLiquidatedCommitmentsOfOtherLinks) {
    conn->ExecSQL("UPDATE RATEIO_PAGAMENTO SET CONTA = '2' WHERE DB = 1 AND PK_RATEIO_PAGAMENTO = 1");
    conn->ExecSQL("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, DATAE, VADEM, CATEC, VINGRUPO, VINCODIGO) "
                  "VALUES (1, 9, 9, 21, '2021-06-01', 25, '3.3.90.39', '100', '000002')");
    conn->ExecSQL("INSERT INTO RATEIO_PAGAMENTO (DB, PK_RATEIO_PAGAMENTO, PKEMP, DTLAN, VALOR, CONTA, CONTAD) "
                  "VALUES (1, 9, 9, '2021-06-10', 25, '2', 1)");
    const QStringList campos = {"NATUREZA_DESPESA", "FONTE_RECURSO", "TOTAL_EMPENHADO", "TOTAL_LIQUIDADO",
                                "TOTAL_PAGO"};
    const QStringList esperado = {"339030|1500100|500|300|250", "339039|3700100|200|200|150"};
    dm->ListarRegistrosEnvio();
    EXPECT_EQ(Linhas(dm->qryVisualizaEnvioDespesa, campos), esperado);
    dm->CarregarDadosReenvioRecDesCovid19();
    EXPECT_EQ(Linhas(dm->qryVisualizaReenvioDespesa, campos), esperado);
}

// The resend list takes this layout's rows (its origin in any case) of the exercise that the court
// answered: row 54 without court id, row 55 of another origin and row 56 of 2020 stay out; row 57,
// whose origin is stored in lower case, comes in.
TEST_F(DMRecDespCOVIDTest, TheResendListTakesOnlyThisLayoutsAnsweredRowsOfTheExercise) {
    TSqlScript::Run(*conn, QStringLiteral(R"SQL(
INSERT INTO COLARE_DADOSENVIADOS (DB, ID, CODAMBIENTEENVIO, ORIGEM, IDORIGEM, MES, ANO) VALUES (1, 54, 1, 'ENVIO_RECEITAS_DESPESAS_COVID19', 'ENVIO_RECEITAS_DESPESAS_COVID19', 12, 2021);
INSERT INTO COLARE_DADOSENVIADOS (DB, ID, CODAMBIENTEENVIO, ORIGEM, IDORIGEM, MES, ANO, IDCOLARE) VALUES (1, 55, 1, 'ENVIO_OUTRO_LAYOUT', 'ENVIO_OUTRO_LAYOUT', 12, 2021, 705);
INSERT INTO COLARE_DADOSENVIADOS (DB, ID, CODAMBIENTEENVIO, ORIGEM, IDORIGEM, MES, ANO, IDCOLARE) VALUES (1, 56, 1, 'ENVIO_RECEITAS_DESPESAS_COVID19', 'ENVIO_RECEITAS_DESPESAS_COVID19', 12, 2020, 706);
INSERT INTO COLARE_DADOSENVIADOS (DB, ID, CODAMBIENTEENVIO, ORIGEM, IDORIGEM, MES, ANO, IDCOLARE) VALUES (1, 57, 1, 'envio_receitas_despesas_covid19', 'envio_receitas_despesas_covid19', 12, 2021, 707);
INSERT INTO COLARE_DADOSENVIADOS (DB, ID, CODAMBIENTEENVIO, ORIGEM, IDORIGEM, MES, ANO, IDCOLARE) VALUES (1, 58, 1, 'ENVIO_RECEITAS_DESPESAS_COVID19', 'ENVIO_RECEITAS_DESPESAS_COVID19', 12, 2022, 708);
)SQL"), QStringLiteral("envios"));
    dm->ListarRegistrosReenvio();
    EXPECT_EQ(Linhas(dm->qryVisualizaReenvio, {"ID", "ENVIAR"}), QStringList({"50|N", "51|N", "57|N"}));
}

} // namespace
