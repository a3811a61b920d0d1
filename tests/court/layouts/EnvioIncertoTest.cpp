// A first send whose reply is lost: it stays "outcome unknown" in LOG_DB, and the next try asks the
// court before posting again, so the court never gets the record twice.
#include "LayoutFixture.h"

namespace {

const std::string kLista = "/api/rest/colareService/1100205/enviosNaoHomologados";

// The tests follow a waiver through three signs read together: its CODTCE (the court's id, empty
// while unsent), its 'ENVIO INCERTO' row in LOG_DB (the outcome is unknown) and the POSTs that
// reached the simulated court. A settled try leaves no such row, whether the court took the record
// or refused it.
class EnvioIncertoTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        dm = Dispensa();
    }
    // The module is released before the base fixture takes down what it set up.
    void TearDown() override {
        dm.reset();
        LayoutTest::TearDown();
    }
    // One whole run for waiver 10. It lists again each time, so the marked row shows the database
    // as it is now, and `erros` holds this run's rows only. The court's requests are not cleared
    // here: a test that wants to count one try alone calls `colare->Limpar()` first.
    void Transmitir() {
        erros.clear();
        dm->ListarRegistrosEnvio("03", "2021");
        Marcar(dm->qryVisualizaEnvio, "ENVIAR", {10});
        dm->TransmitirJSON("03", "2021");
    }
    // The key's prefix limits the count to waivers. Rectification requests are logged under
    // 'LIC/RETIFICAHOMOLOG:' and need a query of their own.
    int Incertos() {
        return Valor("SELECT COUNT(*) FROM LOG_DB WHERE DB = 1 AND ACAO = 'ENVIO INCERTO' AND TABELA = "
                     "'CADLIC' AND CHAVE STARTING WITH 'LIC/DISPENSA_INEXIG:'")
            .toInt();
    }
    // The court's list of sends not yet homologated, with one send of waiver 10's period.
    void ColareTem(const std::string &id) {
        // `id` goes into the JSON as it stands, without quotes: "7" gives `"id":7` and the receipt
        // "REC-7". A digit string too long for 64 bits therefore reaches the client as an
        // oversized number.
        colare->Programar("GET", kLista,
                          TRespostaColare::Json(200, R"([{"siglaPrestacaoDeContas":"LIC","siglaLayout":"DISPENSA_INEXIG",)"
                                                     R"("id":)" + id + R"(,"mesReferencia":"03","anoReferencia":"2021",)"
                                                     R"("recibo":"REC-)" + id + R"("}])"));
    }
    // The first try: the court reads the POST and the connection drops before the reply.
    std::string PrimeiraTentativaSemResposta() {
        // Id 7 and its receipt are in a reply that is never delivered, so the client can learn
        // them only by asking the court afterwards.
        TRespostaColare cai = TRespostaColare::Envio("7", "REC-7");
        cai.Derrubar = true;
        colare->Programar("POST", "/recepcao/LIC/DISPENSA_INEXIG/.*", cai);
        Transmitir();
        const auto posts = Pedidos("POST");
        // EXPECT and not ASSERT, since gtest's fatal asserts need a function that returns void.
        // Without a POST the function gives back an empty body instead of calling `front()` on an
        // empty vector.
        EXPECT_EQ(posts.size(), 1u);
        return posts.empty() ? std::string() : posts.front().Corpo;
    }

    std::unique_ptr<TDMDispensa> dm;
};

TEST_F(EnvioIncertoTest, ALostReplyLeavesTheRecordOutcomeUnknownAndTheNextTryFindsItAtTheCourt) {
    const std::string corpo = PrimeiraTentativaSemResposta();
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_TRUE(erros[0].Detalhe.contains(QStringLiteral("O Colare pode já ter recebido este registro")))
        << erros[0].Detalhe.toStdString();
    EXPECT_EQ(Campo(10, "CODTCE"), QString());
    EXPECT_EQ(Incertos(), 1);

    // The court holds it as send 7, with the same body in another key order.
    colare->Limpar();
    ColareTem("7");
    TJson guardado = TColareJson::Ler(QByteArray::fromStdString(corpo));
    std::vector<std::pair<std::string, TJson>> itens;
    for (const auto &item : guardado.items())
        itens.emplace_back(item.key(), item.value());
    // With fewer than two keys the reversal would give the same object and the test would prove
    // nothing about key order.
    ASSERT_GT(itens.size(), 1u);
    TJson invertido = TJson::object();
    for (auto it = itens.rbegin(); it != itens.rend(); ++it)
        invertido[it->first] = it->second;
    // The period and the id in this path are those of the list's entry: the client finds the send
    // in the list, then fetches its body to compare it with the one it is about to send.
    colare->Programar("GET", "/recepcao/LIC/DISPENSA_INEXIG/03/2021/7",
                      TRespostaColare::Json(200, invertido.dump()));
    // The bodies match, so the client takes id 7 without posting and removes the "outcome unknown"
    // row.
    Transmitir();
    EXPECT_TRUE(erros.empty());
    EXPECT_TRUE(Pedidos("POST").empty());
    EXPECT_EQ(Campo(10, "CODTCE"), "7");
    EXPECT_EQ(Incertos(), 0);
    // A send found at the court is logged as an inclusion with the court's key, although this run
    // posted nothing.
    EXPECT_TRUE(Valor("SELECT LOG FROM LOG_DB WHERE ACAO = 'INCLUIU' AND TABELA = 'CADLIC'")
                    .toString()
                    .endsWith(QStringLiteral("Chave Colare: 7")));
}

TEST_F(EnvioIncertoTest, TheSecondTryPostsOnlyWhenTheCourtSurelyHasNotTheRecord) {
    // `Colare` programs the court for the second try alone. `Posts` counts that try's POSTs only,
    // as the court is cleared between the two, and an empty `CodTce` means that no id was stored.
    struct TCaso {
        const char *Nome;
        std::function<void(TColareSimulado &)> Colare;
        size_t Posts;
        QString CodTce;
        int Incertos;
        const char *Erro; // a text of the error row; null: none
    } casos[] = {
        {"o Colare não tem o envio",
         [](TColareSimulado &c) {
             // An empty list settles that the first try never arrived, so the record is posted
             // again. No POST reply is programmed, and "1" is the id the simulator gives by
             // itself.
             c.Programar("GET", kLista, TRespostaColare::Json(200, "[]"));
         },
         1, "1", 0, nullptr},
        {"o Colare tem outro envio do período",
         [](TColareSimulado &c) {
             // The list comes as a lone object instead of an array, with the id as text and the
             // month as "3" instead of "03".
             c.Programar("GET", kLista,
                         TRespostaColare::Json(200, R"({"siglaPrestacaoDeContas":"LIC","siglaLayout":"DISPENSA_INEXIG",)"
                                                    R"("id":"8","mesReferencia":"3","anoReferencia":"2021","recibo":"R8"})"));
             // The body behind send 8 is not the waiver's, so its id must not be taken as this
             // record's and the waiver is posted.
             c.Programar("GET", "/recepcao/LIC/DISPENSA_INEXIG/03/2021/8", TRespostaColare::Json(200, R"({"outro":1})"));
         },
         1, "1", 0, nullptr},
        {"o Colare não pode ser consultado",
         [](TColareSimulado &c) { c.Programar("GET", kLista, TRespostaColare::Texto(503, "fora do ar")); },
         0, QString(), 1, "não foi possível conferir"},
        {"o envio de novo também fica sem resposta",
         [](TColareSimulado &c) {
             // The first try is settled as not received, but the second is lost in its turn: one
             // row remains, for the new try, not two.
             c.Programar("GET", kLista, TRespostaColare::Json(200, "[]"));
             TRespostaColare cai = TRespostaColare::Envio("9", "REC-9");
             cai.Derrubar = true;
             c.Programar("POST", "/recepcao/LIC/DISPENSA_INEXIG/.*", cai);
         },
         1, QString(), 1, "O Colare pode já ter recebido este registro"},
        {"o Colare recusa o envio de novo",
         [](TColareSimulado &c) {
             // A 400 is an answer: the court did not take the record, so no row stays behind and
             // no id is stored.
             c.Programar("GET", kLista, TRespostaColare::Json(200, "[]"));
             c.Programar("POST", "/recepcao/LIC/DISPENSA_INEXIG/.*", TRespostaColare::Erro400("inválido"));
         },
         1, QString(), 0, nullptr},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.Nome);
        // Each case starts from a waiver never sent and an empty log. An id or a row left by the
        // case before would change what the first try does.
        conn->ExecSQL("UPDATE CADLIC SET CODTCE = NULL, ENVIOTCE = NULL WHERE DB = 1 AND NUMLIC = 10");
        conn->ExecSQL("DELETE FROM LOG_DB WHERE DB = 1");
        colare->Limpar();
        PrimeiraTentativaSemResposta();
        ASSERT_EQ(Incertos(), 1);
        // Drops the first try's request and its broken reply, so that the second try meets only
        // what the case programs.
        colare->Limpar();
        c.Colare(*colare);
        Transmitir();
        EXPECT_EQ(Pedidos("POST").size(), c.Posts);
        EXPECT_EQ(Campo(10, "CODTCE"), c.CodTce);
        EXPECT_EQ(Incertos(), c.Incertos);
        // A null `Erro` leaves the error rows of that case unchecked.
        if (c.Erro) {
            ASSERT_FALSE(erros.empty());
            EXPECT_TRUE(erros[0].Detalhe.contains(QString::fromUtf8(c.Erro))) << erros[0].Detalhe.toStdString();
        }
    }
}

TEST_F(EnvioIncertoTest, AGatewayErrorLeavesTheOutcomeUnknownAndARefusalDoesNot) {
    // The court's front end may answer so after the court stored the record.
    const struct {
        // The split the table fixes: the 5xx statuses tried here, 408 and 429 leave the outcome
        // unknown, while 400, 404 and 412 count as refusals. So 504 must leave one 'ENVIO INCERTO'
        // row and 412 none.
        int Status;
        bool Incerto;
    } casos[] = {{502, true}, {503, true}, {504, true}, {500, true}, {408, true}, {429, true},
                 {400, false}, {404, false}, {412, false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.Status);
        conn->ExecSQL("UPDATE CADLIC SET CODTCE = NULL, ENVIOTCE = NULL WHERE DB = 1 AND NUMLIC = 10");
        conn->ExecSQL("DELETE FROM LOG_DB WHERE DB = 1");
        colare->Limpar();
        colare->Programar("POST", "/recepcao/LIC/DISPENSA_INEXIG/.*", TRespostaColare::Texto(c.Status, "gateway"));
        Transmitir();
        // Even on a status such as 503 or 429 the client does not repeat the POST within the run;
        // a repeat could give the court the record twice.
        ASSERT_EQ(Pedidos("POST").size(), 1u);
        EXPECT_EQ(Campo(10, "CODTCE"), QString());
        EXPECT_EQ(Incertos(), c.Incerto ? 1 : 0);
        ASSERT_EQ(erros.size(), 1u) << "one error row for the record";
        if (!c.Incerto)
            continue;
        // For an unknown outcome the user must read the status, the text the court answered with,
        // and the warning that the record may have arrived.
        const QString &d = erros[0].Detalhe;
        EXPECT_TRUE(d.contains(QStringLiteral("O Colare respondeu com o código HTTP %1").arg(c.Status)))
            << d.toStdString();
        EXPECT_TRUE(d.contains(QStringLiteral("Resposta: gateway"))) << d.toStdString();
        EXPECT_TRUE(d.contains(QStringLiteral("O Colare pode já ter recebido este registro"))) << d.toStdString();
    }

    // After a 504 the court turns out to hold the record as send 7: the next try takes its id and
    // does not post again.
    colare->Limpar();
    conn->ExecSQL("UPDATE CADLIC SET CODTCE = NULL, ENVIOTCE = NULL WHERE DB = 1 AND NUMLIC = 10");
    conn->ExecSQL("DELETE FROM LOG_DB WHERE DB = 1");
    colare->Programar("POST", "/recepcao/LIC/DISPENSA_INEXIG/.*", TRespostaColare::Texto(504, "Gateway Timeout"));
    Transmitir();
    // A copy of the requests: the body is needed below as the one the court holds, after `Limpar`
    // has dropped the originals.
    const auto posts = Pedidos("POST");
    ASSERT_EQ(posts.size(), 1u);
    ASSERT_EQ(Incertos(), 1);
    colare->Limpar();
    ColareTem("7");
    colare->Programar("GET", "/recepcao/LIC/DISPENSA_INEXIG/03/2021/7", TRespostaColare::Json(200, posts[0].Corpo));
    Transmitir();
    EXPECT_TRUE(erros.empty());
    EXPECT_TRUE(Pedidos("POST").empty());
    EXPECT_EQ(Campo(10, "CODTCE"), "7");
    EXPECT_EQ(Incertos(), 0);
}

TEST_F(EnvioIncertoTest, ACourtIdThatIsNotAWholeNumberOf64BitsIsNotStored) {
    const std::string trinta = "123456789012345678901234567890";
    // The limit is the signed 64-bit range: 18446744073709551615 is 2^64-1, above the largest
    // allowed value of 9223372036854775807. The thirty digits are tried both as a number and as
    // text, and 12.5 is not whole.
    const std::string ids[] = {trinta, "\"" + trinta + "\"", "18446744073709551615", "12.5"};
    for (const std::string &id : ids) {
        SCOPED_TRACE(id);
        conn->ExecSQL("UPDATE CADLIC SET CODTCE = NULL, ENVIOTCE = NULL WHERE DB = 1 AND NUMLIC = 10");
        conn->ExecSQL("DELETE FROM LOG_DB WHERE DB = 1");
        colare->Limpar();
        colare->Programar("POST", "/recepcao/LIC/DISPENSA_INEXIG/.*",
                          TRespostaColare::Json(200, R"({"arquivo":{"id":)" + id + R"(,"recibo":"R1"}})"));
        Transmitir();
        ASSERT_EQ(erros.size(), 1u);
        EXPECT_TRUE(erros[0].Detalhe.contains(QStringLiteral("não é um número inteiro de até 64 bits; ele não foi "
                                                             "gravado")))
            << erros[0].Detalhe.toStdString();
        // The reply was a 200, yet neither the id nor the 'INCLUIU' log row may be written, since
        // no later step could name the send by a key that was not kept whole.
        EXPECT_EQ(Campo(10, "CODTCE"), QString());
        EXPECT_EQ(Valor("SELECT COUNT(*) FROM LOG_DB WHERE ACAO = 'INCLUIU'").toInt(), 0);
        // The court took the record: the next try asks it first.
        EXPECT_EQ(Incertos(), 1);
    }
    // The court's list names the send by that id: it cannot be stored, so nothing is sent again.
    colare->Limpar();
    // The database is deliberately not reset here: the row left by the loop's last case makes this
    // try ask the court before it posts.
    ColareTem(trinta);
    Transmitir();
    EXPECT_TRUE(Pedidos("POST").empty());
    EXPECT_EQ(Campo(10, "CODTCE"), QString());
    EXPECT_EQ(Incertos(), 1);
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_TRUE(erros[0].Detalhe.contains(QStringLiteral("não foi possível conferir"))) << erros[0].Detalhe.toStdString();

    // A whole number of 64 bits is stored as its digits.
    colare->Limpar();
    // Without the old row the next try has nothing to check and posts at once. CODTCE is still
    // empty, so it needs no reset.
    conn->ExecSQL("DELETE FROM LOG_DB WHERE DB = 1");
    // The largest signed 64-bit value, which a double cannot hold: it would come back as
    // 9223372036854775808. The digits stored must be exactly those received.
    colare->Programar("POST", "/recepcao/LIC/DISPENSA_INEXIG/.*",
                      TRespostaColare::Json(200, R"({"arquivo":{"id":9223372036854775807,"recibo":"R1"}})"));
    Transmitir();
    EXPECT_TRUE(erros.empty());
    EXPECT_EQ(Campo(10, "CODTCE"), "9223372036854775807");
}

TEST_F(EnvioIncertoTest, ARecordAnotherDeskSentAfterThisListWasMadeIsNotSentAgain) {
    // A second desk on its own attachment of the same database lists the waiver while it is unsent.
    std::unique_ptr<TFDConnection> conn2 = dbs.Connect(TSuiteDatabase::Contabil);
    conn2->Open();
    // The second desk shares the session, the user and the other settings of the first; only the
    // connection is its own.
    TContextoLayoutColare outro = contexto;
    outro.Conexao = conn2.get();
    TDMDispensa dm2(nullptr, outro);
    std::vector<TErroRegistrado> erros2;
    dm2.SetAddLog([&](const QString &t, const QString &m, const QString &d, const QString &s, const QString &a) {
        erros2.push_back({t, m, d, s, a});
    });
    // Listed and marked before the first desk sends, so this list still shows the waiver without a
    // court id. `Transmitir` would not do here, because it works on the first desk's module and
    // makes its list anew.
    dm2.ListarRegistrosEnvio("03", "2021");
    Marcar(dm2.qryVisualizaEnvio, "ENVIAR", {10});

    // This desk sends it: the court gives it id 7.
    colare->Programar("POST", "/recepcao/LIC/DISPENSA_INEXIG/.*", TRespostaColare::Envio("7", "REC-7"));
    Transmitir();
    ASSERT_TRUE(erros.empty());
    ASSERT_EQ(Campo(10, "CODTCE"), "7");

    // The other desk sends from its older list: the court is not asked to take the record twice and
    // the stored id stays the court's one, told in the other desk's error row.
    colare->Limpar();
    // Another id than the stored one, so that a second POST or an overwritten CODTCE would show as
    // 8.
    colare->Programar("POST", "/recepcao/LIC/DISPENSA_INEXIG/.*", TRespostaColare::Envio("8", "REC-8"));
    dm2.TransmitirJSON("03", "2021");
    EXPECT_TRUE(Pedidos("POST").empty());
    EXPECT_EQ(Campo(10, "CODTCE"), "7");
    // One inclusion in all, the first desk's. The second desk stops before the POST and leaves no
    // "outcome unknown" row either.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM LOG_DB WHERE ACAO = 'INCLUIU' AND TABELA = 'CADLIC'").toInt(), 1);
    EXPECT_EQ(Incertos(), 0);
    ASSERT_EQ(erros2.size(), 1u);
    EXPECT_TRUE(erros2[0].Detalhe.contains(QStringLiteral("já foi enviado ao Colare por outro usuário")))
        << erros2[0].Detalhe.toStdString();
    EXPECT_TRUE(erros2[0].Detalhe.contains(QStringLiteral("ID 7"))) << erros2[0].Detalhe.toStdString();
}

// The court's key is a number or a text; a list, an object or a truth value in its place is no key
// that a later resend or phase could name, so it is not stored and the try stays "outcome unknown".
TEST_F(EnvioIncertoTest, ACourtIdThatIsAListAnObjectOrATruthValueIsNotStored) {
    // Unlike the oversized numbers above, these are values of the wrong JSON type, pasted into the
    // reply as they stand.
    const std::string ids[] = {"[7]", R"({"valor":7})", "true"};
    for (const std::string &id : ids) {
        SCOPED_TRACE(id);
        conn->ExecSQL("UPDATE CADLIC SET CODTCE = NULL, ENVIOTCE = NULL WHERE DB = 1 AND NUMLIC = 10");
        conn->ExecSQL("DELETE FROM LOG_DB WHERE DB = 1");
        colare->Limpar();
        colare->Programar("POST", "/recepcao/LIC/DISPENSA_INEXIG/.*",
                          TRespostaColare::Json(200, R"({"arquivo":{"id":)" + id + R"(,"recibo":"R1"}})"));
        Transmitir();
        ASSERT_EQ(erros.size(), 1u);
        EXPECT_TRUE(erros[0].Detalhe.contains(QStringLiteral("Erro geral ao enviar JsonLIC/DISPENSA_INEXIG.")))
            << erros[0].Detalhe.toStdString();
        EXPECT_TRUE(erros[0].Detalhe.contains(QStringLiteral("ele não foi gravado"))) << erros[0].Detalhe.toStdString();
        EXPECT_TRUE(erros[0].Detalhe.contains(QStringLiteral("O Colare pode já ter recebido este registro")))
            << erros[0].Detalhe.toStdString();
        EXPECT_EQ(Campo(10, "CODTCE"), QString());
        // The sending mark ENVIOTCE stays null together with CODTCE, so the waiver does not look
        // sent.
        EXPECT_TRUE(Valor("SELECT ENVIOTCE FROM CADLIC WHERE DB = 1 AND NUMLIC = 10").isNull());
        EXPECT_EQ(Valor("SELECT COUNT(*) FROM LOG_DB WHERE ACAO = 'INCLUIU'").toInt(), 0);
        EXPECT_EQ(Incertos(), 1);
    }
}

TEST_F(EnvioIncertoTest, ARectificationRequestWithoutAnswerIsLookedForAtTheCourtToo) {
    TRespostaColare cai = TRespostaColare::Envio("7001", "RR-1");
    cai.Derrubar = true;
    colare->Programar("POST", "/recepcao/LIC/RETIFICAHOMOLOG/.*", cai);
    // The rectification counterpart of `Transmitir`, on the resend list and with waiver 14. Both
    // tries pass the same arguments, so the second builds a request that can match the one the
    // court holds.
    auto pedir = [&] {
        erros.clear();
        dm->ListarRegistrosReenvio("03", "2021");
        Marcar(dm->qryVisualizaReenvio, "ENVIAR", {14});
        dm->TransmitirJSON_SolicitacaoRetificacao("03", "2021", "2", "motivo");
    };
    pedir();
    const auto posts = Pedidos("POST");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM COLARE_RETIFICACOES").toInt(), 0);
    // `Incertos()` would not see this row, because its key starts with the rectification layout
    // and not with the waiver's.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM LOG_DB WHERE ACAO = 'ENVIO INCERTO' AND CHAVE STARTING WITH "
                    "'LIC/RETIFICAHOMOLOG:'")
                  .toInt(),
              1);

    colare->Limpar();
    colare->Programar("GET", kLista,
                      TRespostaColare::Json(200, R"([{"siglaPrestacaoDeContas":"LIC","siglaLayout":"RETIFICAHOMOLOG",)"
                                                 R"("id":"7001","mesReferencia":"03","anoReferencia":"2021","recibo":"RR-1"}])"));
    // The court gives back the very body it was posted, which lets the client recognise the
    // request as its own.
    colare->Programar("GET", "/recepcao/LIC/RETIFICAHOMOLOG/03/2021/7001", TRespostaColare::Json(200, posts[0].Corpo));
    pedir();
    EXPECT_TRUE(erros.empty());
    EXPECT_TRUE(Pedidos("POST").empty());
    // The POST's reply was dropped, so the id and the receipt stored here come from the court's
    // list.
    EXPECT_EQ(Valor("SELECT ID_COLARE_RETIF FROM COLARE_RETIFICACOES").toString(), "7001");
    EXPECT_EQ(Valor("SELECT RECIBO_ENVIO_RETIF FROM COLARE_RETIFICACOES").toString(), "RR-1");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM LOG_DB WHERE ACAO = 'ENVIO INCERTO'").toInt(), 0);
}

// A stored request and the removal of its try's "outcome unknown" row are one write: when the removal
// is refused the request is not kept either, so the next run, which finds the court's request from the
// try's row, stores it once and not as a second request of the same court id.
TEST_F(EnvioIncertoTest, ARectificationRequestIsStoredOnlyWithTheSettlingOfItsTry) {
    auto pedir = [&] {
        erros.clear();
        dm->ListarRegistrosReenvio("03", "2021");
        Marcar(dm->qryVisualizaReenvio, "ENVIAR", {14});
        dm->TransmitirJSON_SolicitacaoRetificacao("03", "2021", "2", "motivo");
    };
    // Counts by the court's id, so a request lost (0) and one stored twice (2) both differ from
    // the expected 1.
    const auto pedidos = [&] {
        return Valor("SELECT COUNT(*) FROM COLARE_RETIFICACOES WHERE ID_COLARE_RETIF = '7002'").toInt();
    };
    conn->ExecDirect("CREATE EXCEPTION E_LIQUIDAR_RECUSADO 'remocao recusada'");
    // Only the removal of an 'ENVIO INCERTO' row is refused. Other deletes and the writes before
    // it go through, so the failure falls exactly between storing the request and settling its
    // try.
    conn->ExecDirect("CREATE TRIGGER LOG_DB_LIQUIDAR_RECUSA FOR LOG_DB ACTIVE BEFORE DELETE POSITION 10 AS "
                     "BEGIN IF (OLD.ACAO = 'ENVIO INCERTO') THEN EXCEPTION E_LIQUIDAR_RECUSADO; END");
    // This time the reply does arrive: the court has accepted the request and the failure is only
    // in the local write.
    colare->Programar("POST", "/recepcao/LIC/RETIFICAHOMOLOG/.*", TRespostaColare::Envio("7002", "RR-2"));
    pedir();
    const auto posts = Pedidos("POST");
    ASSERT_EQ(posts.size(), 1u);
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Msg,
              QString::fromUtf8(
                  "Erro inesperado ao salvar o ID gerado pelo Colare na Solicitação de Retificação."));
    EXPECT_EQ(pedidos(), 0) << "the request went with the refused removal";

    // From here the removal works again. The try's row is still in LOG_DB, and it is what sends
    // the next run to the court's list instead of to a new POST.
    conn->ExecDirect("DROP TRIGGER LOG_DB_LIQUIDAR_RECUSA");
    colare->Limpar();
    colare->Programar("GET", kLista,
                      TRespostaColare::Json(
                          200,
                          R"([{"siglaPrestacaoDeContas":"LIC","siglaLayout":"RETIFICAHOMOLOG",)"
                          R"("id":"7002","mesReferencia":"03","anoReferencia":"2021","recibo":"RR-2"}])"));
    colare->Programar("GET", "/recepcao/LIC/RETIFICAHOMOLOG/03/2021/7002",
                      TRespostaColare::Json(200, posts[0].Corpo));
    pedir();
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? std::string() : erros[0].Detalhe.toStdString());
    EXPECT_TRUE(Pedidos("POST").empty());
    EXPECT_EQ(pedidos(), 1);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM LOG_DB WHERE ACAO = 'ENVIO INCERTO'").toInt(), 0);
}

} // namespace
