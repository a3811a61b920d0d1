// The waiver layout on the fixture database and the loopback court: lists, first send, bodies,
// protocol errors, resend, rectification and homologation.
#include "LayoutFixture.h"

#include <QDir>

#include <algorithm>

namespace {

// Separator between the lines of an error row's detail and of an audit log's text. The tests split
// or join on it, so a change of line ending in those texts shows up as a different list of lines.
const QString kBrDispensa = QStringLiteral("\r\n");
// Closing dialog of a send or rectification run that left at least one error row, even when other
// rows went through. It is compared whole, so the missing space after "inconsistências." belongs
// to the expected text. Homologation closes with a wording of its own.
const QString kFimErro =
    QStringLiteral("Alguns registros não foram enviados devido inconsistências.Verifique a aba \"Log de "
                   "erros\" para mais detalhes.");

// Fixture in which a test drives one module through the same path: fill a list, tick rows by their
// NUMLIC, run the send, then read what is left behind. The traces are the requests recorded by the
// loopback court, the error rows, the dialogs, the error window and the database columns.
// MontaJSON can also be called directly on the current row of the send list, which skips ticking
// and network.
class DMDispensaTest : public LayoutTest {
protected:
    // The base set-up runs first because the temporary root and the module factory are used right
    // after it. TMPDIR is set before the module is created, so the module sees this folder whether
    // it looks the variable up at construction or during a run.
    void SetUp() override {
        LayoutTest::SetUp();
        // The run's private folders go under a folder of this test.
        temporaria = tmp.filePath("temp");
        // The folder has to exist before TMPDIR points to it. A missing folder would also make
        // TemporariaVazia true, since QDir lists nothing for a path that does not exist, and the
        // clean-up checks would then prove nothing.
        QDir().mkpath(temporaria);
        qputenv("TMPDIR", temporaria.toLocal8Bit());
        dm = Dispensa();
    }
    // Reverse order of SetUp: the module goes first, while the base fixture's connection and
    // loopback court still exist. TMPDIR is then removed so that a later test of the same process
    // does not point at this test's folder.
    void TearDown() override {
        dm.reset();
        qunsetenv("TMPDIR");
        LayoutTest::TearDown();
    }
    // One ticked row sent with the court's reply to the POST.
    void EnviarUm(const TRespostaColare &resposta) {
        // The tail of the path is a pattern, so the reply serves whatever month and year are sent.
        // Some tests call this helper in a loop. That works because their replies leave CODTCE
        // empty: a stored court id would take waiver 10 off the next send list and there would be
        // nothing to tick.
        colare->Programar("POST", "/recepcao/LIC/DISPENSA_INEXIG/.*", resposta);
        dm->ListarRegistrosEnvio("03", "2021");
        Marcar(dm->qryVisualizaEnvio, "ENVIAR", {10});
        dm->TransmitirJSON("03", "2021");
    }
    // Hidden entries are asked for as well, because a leftover whose name starts with a dot would
    // otherwise go unnoticed. The entries "." and ".." are excluded, or the list would not be
    // empty even for a clean folder.
    bool TemporariaVazia() const {
        return QDir(temporaria).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty();
    }

    // Folder that TMPDIR names during the test. It is kept as a member so that TemporariaVazia can
    // look into it after a run.
    QString temporaria;
    // The module under test, owned by the fixture and released in TearDown before the base fixture
    // is taken down.
    std::unique_ptr<TDMDispensa> dm;
};

TEST_F(DMDispensaTest, TheSendListHoldsTheUnsentWaiversDueUpToTheMonthUnticked) {
    dm->ListarRegistrosEnvio("03", "2021");
    TClientDataSet &ds = dm->qryVisualizaEnvio;
    // By year descending, then procurement code; not 13 (April), 14 (sent), 15 (adhesion), 16 (other
    // modality), 17 (not ready) nor entity 2's row.
    EXPECT_EQ(Numlics(ds), QStringList({"10", "11", "12", "50"}));
    // A fresh list starts unticked. A run sends the ticked rows, so a row that came in with "S"
    // would be sent without the user having chosen it.
    for (ds.First(); !ds.Eof(); ds.Next())
        EXPECT_EQ(ds.FieldByName("ENVIAR").AsString(), "N");
    ASSERT_TRUE(ds.Locate("NUMLIC", 50));
    EXPECT_EQ(ds.FieldByName("EMPRESANOME").AsString(), "1 - PREFEITURA DE TESTE");
    EXPECT_EQ(ds.FieldByName("PROCESSOADMINISTRATIVO").AsString(), "123/2019");
    // Month 5 of 2019 is in the list asked for March 2021, and also in the one for February below.
    // The limit therefore compares year and month together; a test on the month number alone would
    // drop waiver 50, as 5 is greater than 3.
    EXPECT_EQ(ds.FieldByName("MES").AsInteger(), 5);

    // One month less drops waiver 11 and keeps the others, so 11 is the row whose start falls in
    // March 2021. Listing again replaces the rows of the earlier call in the same dataset.
    dm->ListarRegistrosEnvio("02", "2021");
    EXPECT_EQ(Numlics(ds), QStringList({"10", "12", "50"}));
    // The resend list is the complement: 14 and 18 already hold a court id. It fills a dataset of
    // its own, so the two lists can be loaded side by side.
    dm->ListarRegistrosReenvio("03", "2021");
    EXPECT_EQ(Numlics(dm->qryVisualizaReenvio), QStringList({"14", "18"}));
}

TEST_F(DMDispensaTest, AWaiverKnownByItsCodeWithoutItsModalityRowIsListedAndToldWhyItStays) {
    // Modality 99 has no row: the waiver is still known by its own code DI01, so it is offered and,
    // its kind of process being unknown, held back with an error row instead of vanishing.
    conn->ExecSQL(
        "INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, PROCESSO, PROCESSO_ANO, ANO, DATAE, "
        "CODMOD, MODLIC, COMP, LIBERACOMPRA, ESPECIETCE, ESPECIETCE_NRO, ARTIGO_INCISO) VALUES (1, 19, 19, 1, "
        "'000019/21', '19', '2021', '2021', '2021-01-20', 99, 'DI01', '3', 'S', 1, 101, "
        "'ART. 75, INCISO II, LEI 14.133/2021')");
    dm->ListarRegistrosEnvio("03", "2021");
    // 000019/21 belongs to 2021, so it comes after 000011/21 and before waiver 12 of 2020 and
    // waiver 50 of 2019. Its NUMLIC being greater than 12 plays no part in the order.
    EXPECT_EQ(Numlics(dm->qryVisualizaEnvio), QStringList({"10", "11", "19", "12", "50"}))
        << "by year descending, then procurement code";
    Marcar(dm->qryVisualizaEnvio, "ENVIAR", {19});
    dm->TransmitirJSON("03", "2021");
    // The row is stopped while its body is being built, before a request leaves, so it ends with
    // one error row and an empty court id. It can be listed and sent again once the modality is
    // corrected.
    EXPECT_TRUE(Pedidos("POST").empty());
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Msg, "Tipo de processo da Dispensa/Inexigibilidade não identificado.");
    EXPECT_EQ(Campo(19, "CODTCE"), "");
}

TEST_F(DMDispensaTest, ThreeTickedRowsOneWithABuilderErrorSendTwo) {
    dm->ListarRegistrosEnvio("03", "2021");
    // Waiver 12 lacks its detailed nature and is placed last among the ticked rows. The expected
    // outcome is two bodies sent, one error row and one closing dialog for the whole run.
    Marcar(dm->qryVisualizaEnvio, "ENVIAR", {10, 11, 12});
    dm->TransmitirJSON("03", "2021");

    // One request goes out per waiver, with the period of the run in the path as month and year.
    // The period is that of the call and not the waiver's own start date.
    const auto posts = Pedidos("POST");
    ASSERT_EQ(posts.size(), 2u);
    for (const auto &p : posts) {
        EXPECT_EQ(p.Alvo, "/recepcao/LIC/DISPENSA_INEXIG/03/2021");
        EXPECT_EQ(p.Cabecalho("Authorization"), "token-abc");
        EXPECT_EQ(p.Cabecalho("Content-Type"), "application/json");
    }
    // No reply is scripted in this test, so the loopback court's standard answer applies and both
    // waivers receive id 1. ENVIOTCE "DI" marks the send as made by this layout, and the resend
    // list later filters on that mark.
    for (int n : {10, 11}) {
        EXPECT_EQ(Campo(n, "CODTCE"), "1") << n;
        EXPECT_EQ(Campo(n, "ENVIOTCE"), "DI") << n;
        // The stored moment of sending is the fixture's fixed clock, 5 April 2021 at 09:08:07. The
        // audit text below shows the same instant, so column and log can be compared exactly.
        EXPECT_EQ(
            Valor("SELECT DTENVIO_TCE FROM CADLIC WHERE DB = 1 AND NUMLIC = :N", {{"N", n}}).toDateTime(),
            QDateTime(QDate(2021, 4, 5), QTime(9, 8, 7)));
    }
    EXPECT_EQ(Campo(12, "CODTCE"), "") << "the row with a builder error is not sent";

    // One audit row per waiver sent and none for waiver 12, which was held back. The column
    // USUARIO carries COLARE for both rows; the person who sent them appears in the text of the
    // log.
    EXPECT_EQ(
        Valor(
            "SELECT COUNT(*) FROM LOG_DB WHERE TABELA = 'CADLIC' AND ACAO = 'INCLUIU' AND USUARIO = 'COLARE'")
            .toInt(),
        2);
    // CONTAINING is Firebird's substring test without regard to case. The search text would also
    // match a key that merely begins with 10, but the waivers logged in this run are 10 and 11, so
    // one row is found.
    const QString log =
        Valor("SELECT LOG FROM LOG_DB WHERE TABELA = 'CADLIC' AND LOG CONTAINING 'Chave Licitação: 10'")
            .toString();
    // The comparison is line by line and exact: the empty third entry is the blank line after the
    // user's name, and the spaces at the end of the layout and type lines are part of the text.
    // Tidying the log text in the module makes this fail.
    EXPECT_EQ(log.split(kBrDispensa),
              QStringList({"Usuário Login: joao", "Usuário Nome: João Souza", "",
                           "Layout: Dispensa e Inexigibilidade ", "Tipo Envio: Inicial ", "Mês Envio: 03",
                           "Ano Envio: 2021", "Chave Licitação: 10", "Data Envio: 05/04/2021 09:08:07",
                           "Chave Colare: 1"}));

    // The single error row belongs to waiver 12. Its detail names the procurement code with its
    // year, the form in which the user knows it, and not NUMLIC.
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Tipo, "E");
    EXPECT_EQ(erros[0].Msg, "Natureza do Objeto Detalhada não foi informada.");
    EXPECT_EQ(erros[0].Detalhe, "Processo QUVA: 000012/20");
    EXPECT_EQ(erros[0].Arquivo, "DISPENSA_INEXIG");
    // The run reports once at its end, not once per row, and a single failed row is enough to make
    // the dialog an error although two waivers were sent.
    EXPECT_EQ(dialogos->Count(), 1);
    EXPECT_EQ(dialogos->Last().Kind, TMsgDlgType::mtError);
    EXPECT_EQ(dialogos->Last().Text, kFimErro);
    EXPECT_EQ(dm->qryVisualizaEnvio.Filter(), "ENVIAR = 'S' ") << "the run leaves its filter on";
    // The private folder of the run is gone from the disk and the module has also forgotten its
    // path. Checking both tells a deleted folder apart from one that was merely abandoned.
    EXPECT_TRUE(TemporariaVazia());
    EXPECT_TRUE(dm->PastaTemporaria().isEmpty());
}

TEST_F(DMDispensaTest, ANullMandatoryDateOrAUnitWithoutCourtCodeStopsOnlyItsRow) {
    // Each case spoils the data of one waiver and leaves the other sound: errada is the row
    // expected to stop and enviada the one expected to go through in the same run. The SQL is the
    // spoiling statement, and msg and detalhe are the error row it should cause.
    const struct {
        const char *caso;
        const char *sql;
        int errada, enviada;
        const char *msg, *detalhe;
    } casos[] = {
        {"null publication date",
         "INSERT INTO PUBLICLIC (DB, PK_PUBLICLIC, NUMLIC, TIPOPUBL, NOMPUBL) VALUES (1, 9, 10, 'Mural', "
         "'Mural')",
         10, 11, "Data obrigatória não informada: dataPublicacao.",
         "Proc. Licit. 000010/21: o campo DTPUB (dataPublicacao) está vazio; o registro não foi enviado."},
        {"unit not correlated", "UPDATE CADUNIMEDIDA SET TCEMT_COD = '-1' WHERE SIGLA = 'UN'", 11, 10,
         "Código de Medida do ZUV é inválido ou não foi informado.",
         "Cadastro de Unidade de medida - Sigla UN do QUVA"},
        // the item is not left out of the body: its unknown unit holds the waiver back
        {"product's unit missing from the register", "UPDATE CADEST SET UNID1 = 'ZZ' WHERE CADPRO = 'P1'", 11,
         10, "Código de Medida do ZUV é inválido ou não foi informado.",
         "Cadastro de Unidade de medida - Sigla ZZ do QUVA"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        erros.clear();
        colare->Limpar();
        // The undoing statements run before the case's own, so no case inherits the damage of the
        // one before. Clearing CODTCE matters as well: the waiver sent in the previous pass holds
        // a court id and would be missing from the send list, leaving nothing to tick.
        conn->ExecSQL("UPDATE CADLIC SET CODTCE = NULL WHERE DB = 1 AND NUMLIC IN (10, 11)");
        conn->ExecSQL("DELETE FROM PUBLICLIC WHERE PK_PUBLICLIC = 9");
        conn->ExecSQL("UPDATE CADUNIMEDIDA SET TCEMT_COD = '1' WHERE SIGLA = 'UN'");
        conn->ExecSQL("UPDATE CADEST SET UNID1 = 'UN' WHERE CADPRO = 'P1'");
        // The spoiling statements contain plain ASCII, so Latin-1 is enough to convert them. The
        // expected messages below carry accents and are converted from UTF-8.
        conn->ExecSQL(QString::fromLatin1(c.sql));
        dm->ListarRegistrosEnvio("03", "2021");
        Marcar(dm->qryVisualizaEnvio, "ENVIAR", {10, 11});
        dm->TransmitirJSON("03", "2021");
        ASSERT_EQ(erros.size(), 1u);
        EXPECT_EQ(erros[0].Msg, QString::fromUtf8(c.msg));
        EXPECT_EQ(erros[0].Detalhe, QString::fromUtf8(c.detalhe));
        const auto posts = Pedidos("POST");
        ASSERT_EQ(posts.size(), 1u) << "only the sound row";
        // A Delphi-style date of value zero falls on 30 December 1899. Finding that year in the
        // body would mean that an empty date had been sent as if it were a real one.
        EXPECT_EQ(posts[0].Corpo.find("1899"), std::string::npos);
        // The value -1 marks a unit that has not been matched to a court code. It has to end as an
        // error row and must not travel as a code.
        EXPECT_EQ(posts[0].Corpo.find("\"codUnidadeMedida\":-1"), std::string::npos);
        EXPECT_EQ(Campo(c.errada, "CODTCE"), "");
        EXPECT_FALSE(Campo(c.enviada, "CODTCE").isEmpty());
    }
}

TEST_F(DMDispensaTest, AnItemWithoutAQuoteLeavesItsQuoteDateOut) {
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 11));
    // MontaJSON reads the current row of the dataset, so Locate has to succeed first. The year
    // selects the layout, and the two empty arguments are the send type and the reason, which a
    // first send does not have.
    const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, 2021, {}, {}));
    ASSERT_EQ(j["item"].size(), 1u);
    // The key is absent rather than null or an empty text, and no error row is written. A missing
    // quote date is optional here, in contrast to the mandatory publication date, whose absence
    // holds the whole waiver back.
    EXPECT_FALSE(j["item"][0].contains("dataCotacao"));
    EXPECT_EQ(j["item"][0]["codUnidadeMedida"], 1);
    EXPECT_TRUE(erros.empty());
}

TEST_F(DMDispensaTest, NoTickedRowSendsNothingAndSucceeds) {
    dm->ListarRegistrosEnvio("03", "2021");
    dm->TransmitirJSON("03", "2021");
    // Requests of every method are counted, so a run without ticked rows does not contact the
    // court at all. It still ends with the success dialog, since no error row was written.
    EXPECT_TRUE(colare->Pedidos().empty());
    EXPECT_EQ(dialogos->Last().Kind, TMsgDlgType::mtInformation);
    EXPECT_EQ(dialogos->Last().Text, "Transmissão concluída com sucesso.");
}

TEST_F(DMDispensaTest, BodiesOfTheFixtureWaiverMatchTheCourtsLayoutByteForByte) {
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 50));
    // The same waiver is built under both layouts, which shows that the year passed in picks the
    // layout and not the waiver's own year. The comparison is on raw bytes, so key order, number
    // format and character escapes count too, not just the values.
    EXPECT_EQ(dm->MontaJSON(dm->qryVisualizaEnvio, 2019, {}, {}), Esperado("dispensa_2019.json"));
    EXPECT_EQ(dm->MontaJSON(dm->qryVisualizaEnvio, 2020, {}, {}), Esperado("dispensa_2020.json"));
    EXPECT_TRUE(erros.empty());
    EXPECT_TRUE(colare->Pedidos().empty()) << "every document already has its court file id";
}

TEST_F(DMDispensaTest, AGlobalWaiverSendsOneItemPerItemGroupOrOneForTheWholeProposal) {
    // Waiver 20: three items of the same product, 1 and 2 in group 1, 3 in group 2; item 1 has a
    // winning quote (quantity 9, unit 2.40, total 24), the others only their reference values.
    conn->ExecSQL(
        "INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, PROCESSO, PROCESSO_ANO, ANO, DATAE, "
        "CODMOD, MODLIC, COMP, LIBERACOMPRA, CHAMADAPUB, ESPECIETCE, ESPECIETCE_NRO, ARTIGO_INCISO) VALUES (1, "
        "20, 20, 1, '000020/21', '20', '2021', '2021', '2021-02-01', 1, 'DI01', '3', 'S', 'N', 1, 101, "
        "'ART. 75, INCISO II, LEI 14.133/2021')");
    // The descriptions of the two item groups. They become descricaoItem when a group stands for
    // its items; without a global criterion the product's description is used instead.
    conn->ExecSQL("INSERT INTO CADLOTELIC (DB, NUMLIC, LOTELIC, DESCR) VALUES (1, 20, 1, 'Lote A')");
    conn->ExecSQL("INSERT INTO CADLOTELIC (DB, NUMLIC, LOTELIC, DESCR) VALUES (1, 20, 2, 'Lote B')");
    // The values follow the column list below: base, key, waiver, item, product, group, quantity,
    // unit reference and total reference. Item 2, for instance, is 4 units at 2.5, total 10, in
    // group 1.
    for (const char *item : {"(1, 2001, 20, 1, 'P1', 1, 10, 2.5, 25)", "(1, 2002, 20, 2, 'P1', 1, 4, 2.5, 10)",
                             "(1, 2003, 20, 3, 'P1', 2, 2, 3, 6)"})
        conn->ExecSQL(QStringLiteral("INSERT INTO CADPROLIC (DB, PK_CADPROLIC, NUMLIC, ITEM, CADPRO, LOTELIC, "
                                     "QUAN1, VAMED1, VATOMED1) VALUES %1")
                          .arg(QLatin1String(item)));
    // The winning quote for item 1: classified "C" and in place "1". Its quantity 9 and total 24
    // differ from the item's own 10 and 25, so the expected figures reveal which source was used.
    conn->ExecSQL("INSERT INTO CADPRO (DB, NUMLIC, CODIF, CADPRO, ITEM, ITEMP, STATUS, SUBEM, QUAN1, VAUN1, "
                  "VATO1) VALUES (1, 20, 300, 'P1', 1, 1, 'C', '1', 9, 2.4, 24)");
    // One expected entry of the body's item list. For a group, numero is the group's number and
    // valor its total; for a single item they are the item's number and its unit price.
    struct TItem {
        int numero;
        const char *descricao;
        double quantidade, valor;
    };
    // Worked totals: group 1 is 24 from the winning quote plus 10 from item 2's reference, hence
    // 34; group 2 is 6; without groups the one line is 24 + 10 + 6 = 40. The criterion in small
    // letters shows that case does not matter, and the last case shows that existing groups are
    // ignored when the criterion is not global.
    const struct {
        const char *caso;
        const char *criterio;
        bool comGrupos;
        std::vector<TItem> itens;
    } casos[] = {
        // a group stands for its items: quantity 1, the winning total or else the reference total
        {"global with item groups", "MENOR PRECO GLOBAL", true, {{1, "Lote A", 1, 34}, {2, "Lote B", 1, 6}}},
        {"global without item groups", "menor preco global", false,
         {{1, "PROPOSTA PARA TODOS OS ITENS", 1, 40}}},
        // each item: the winning quote's quantity and unit price, or else the item's own
        {"not global", "MENOR PRECO UNITARIO", true,
         {{1, "Água mineral", 9, 2.4}, {2, "Água mineral", 4, 2.5}, {3, "Água mineral", 2, 3}}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        conn->ExecSQL("UPDATE CADLIC SET DISCR7 = :C WHERE DB = 1 AND NUMLIC = 20",
                      {{"C", QString::fromLatin1(c.criterio)}});
        // The groups are set or cleared in every pass, because the second case wipes them and the
        // third needs them back. The expression restores the starting state: item 3 in group 2,
        // the others in group 1.
        conn->ExecSQL(c.comGrupos ? "UPDATE CADPROLIC SET LOTELIC = IIF(ITEM = 3, 2, 1) WHERE NUMLIC = 20"
                                  : "UPDATE CADPROLIC SET LOTELIC = NULL WHERE NUMLIC = 20");
        dm->ListarRegistrosEnvio("03", "2021");
        ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 20));
        const TJson itens = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, 2021, {}, {}))["item"];
        // The sizes are compared with an assertion that stops the test, so the loop below does not
        // index past the end of a list that came out too short.
        ASSERT_EQ(itens.size(), c.itens.size());
        for (size_t i = 0; i < c.itens.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(itens[i]["numeroItem"], c.itens[i].numero);
            EXPECT_EQ(itens[i]["descricaoItem"], c.itens[i].descricao);
            EXPECT_DOUBLE_EQ(itens[i]["quantidade"].get<double>(), c.itens[i].quantidade);
            EXPECT_DOUBLE_EQ(itens[i]["valorDeReferencia"].get<double>(), c.itens[i].valor);
        }
    }
    EXPECT_TRUE(erros.empty());
}

// Under a global criterion an item group stands for its items with the group's own description: a
// group registered without one goes blank, not as the proposal for all the items.
TEST_F(DMDispensaTest, AGlobalWaiversItemGroupWithoutDescriptionGoesBlank) {
    conn->ExecSQL(
        "INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, PROCESSO, PROCESSO_ANO, ANO, DATAE, "
        "CODMOD, MODLIC, COMP, LIBERACOMPRA, CHAMADAPUB, ESPECIETCE, ESPECIETCE_NRO, ARTIGO_INCISO, DISCR7) "
        "VALUES (1, 20, 20, 1, '000020/21', '20', '2021', '2021', '2021-02-01', 1, 'DI01', '3', 'S', 'N', 1, "
        "101, 'ART. 75, INCISO II, LEI 14.133/2021', 'MENOR PRECO GLOBAL')");
    // The group row exists but its description is null. This is different from having no group,
    // where the text for the whole proposal applies; treating the null as "no group" would put
    // that text here.
    conn->ExecSQL("INSERT INTO CADLOTELIC (DB, NUMLIC, LOTELIC, DESCR) VALUES (1, 20, 3, NULL)");
    conn->ExecSQL("INSERT INTO CADPROLIC (DB, PK_CADPROLIC, NUMLIC, ITEM, CADPRO, LOTELIC, QUAN1, VAMED1, "
                  "VATOMED1) VALUES (1, 2001, 20, 1, 'P1', 3, 10, 2.5, 25)");
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 20));
    // Both layouts are tried because the fallback for a missing description has to agree before
    // and after the change of layout in 2020.
    for (const int exercicio : {2019, 2021}) {
        SCOPED_TRACE(exercicio);
        const TJson itens = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, exercicio, {}, {}))["item"];
        ASSERT_EQ(itens.size(), 1u);
        // The number 3 is the group's; the item inside it is number 1. There is no quote, so the
        // value is the item's total reference, 25, with quantity 1, and not the unit reference 2.5
        // with quantity 10.
        EXPECT_EQ(itens[0]["numeroItem"], 3);
        EXPECT_EQ(itens[0]["descricaoItem"], "");
        EXPECT_EQ(itens[0]["quantidade"], 1);
        EXPECT_EQ(itens[0]["valorDeReferencia"], 25);
    }
}

// Waiver 50's item 1 has a quote of supplier 300 (quantity 10, unit 2.40, total 24); it is the
// winning one when its place of origin, or else its place, is the first, read as a number. The
// item then takes the quote's quantity and unit price and its allocation the quote's total; else
// the item's own reference (unit 2.50, total 25). Item 2 has no quote: 60 in every case.
TEST_F(DMDispensaTest, TheWinningQuoteIsTheOneWhosePlaceReadsAsTheFirst) {
    // The amounts used are 24 + 60 = 84 when the quote wins and 25 + 60 = 85 when it does not.
    // "01" and " 1" both count as 1, so the place is compared as a number. The last two cases show
    // that a filled origin overrides the place in both directions: origin 1 wins despite place 2,
    // and origin 2 loses despite place 1.
    const struct {
        const char *origem, *lugar;
        double valor, utilizado;
    } casos[] = {
        {nullptr, "1", 2.4, 84},  {nullptr, "01", 2.4, 84}, {nullptr, " 1", 2.4, 84},
        {nullptr, "2", 2.5, 85},  {"1", "2", 2.4, 84},      {"2", "1", 2.5, 85},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string("SUBEM_ORIGEM ") + (c.origem ? c.origem : "null") + ", SUBEM '" + c.lugar +
                     "'");
        // An empty QVariant binds SQL null, which is what makes the place column decide. An empty
        // text would be a filled origin and a different case.
        conn->ExecSQL("UPDATE CADPRO SET SUBEM_ORIGEM = :O, SUBEM = :S WHERE DB = 1 AND NUMLIC = 50",
                      {{"O", c.origem ? QVariant(QString::fromLatin1(c.origem)) : QVariant()},
                       {"S", QString::fromLatin1(c.lugar)}});
        dm->ListarRegistrosEnvio("03", "2021");
        ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 50));
        const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, 2019, {}, {}));
        // The lists are checked for content with assertions that stop the test, since the
        // comparisons after them index the first element directly.
        ASSERT_FALSE(j["item"].empty());
        ASSERT_FALSE(j["recursoOrcamentario"].empty());
        ASSERT_FALSE(j["recursoOrcamentario"][0]["dotacao"].empty());
        EXPECT_DOUBLE_EQ(j["item"][0]["valorDeReferencia"].get<double>(), c.valor);
        // The quantity is 10 from either source, 24 / 2.40 or 25 / 2.50. The unit value and the
        // amount used are therefore what tell the two outcomes apart.
        EXPECT_DOUBLE_EQ(j["item"][0]["quantidade"].get<double>(), 10);
        EXPECT_DOUBLE_EQ(j["recursoOrcamentario"][0]["dotacao"][0]["valorASerUtilizado"].get<double>(),
                         c.utilizado);
    }
}

// A classified quote whose place is left blank or is no number has no place: its supplier is not
// among the contracted ones, and the body is still built with the others.
TEST_F(DMDispensaTest, AQuoteWithoutAPlaceLeavesItsSupplierOutOfTheContracted) {
    // A second supplier quotes item 2 at 21 per unit, above the item's own reference of 20. The
    // loop then changes nothing but the place of this quote.
    conn->ExecSQL("INSERT INTO CADPRO (DB, NUMLIC, CODIF, CADPRO, ITEM, ITEMP, STATUS, SUBEM, QUAN1, VAUN1, "
                  "VATO1) VALUES (1, 50, 301, 'P2', 2, 2, 'C', '', 3, 21, 63)");
    for (const char *lugar : {"", "X", "2"}) {
        SCOPED_TRACE(std::string("place '") + lugar + "'");
        erros.clear();
        conn->ExecSQL("UPDATE CADPRO SET SUBEM = :S WHERE DB = 1 AND NUMLIC = 50 AND CODIF = 301",
                      {{"S", QString::fromLatin1(lugar)}});
        dm->ListarRegistrosEnvio("03", "2021");
        ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 50));
        const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, 2019, {}, {}));
        std::vector<std::string> documentos;
        for (const TJson &f : j["fornecedorContratado"])
            documentos.push_back(f["numeroDocumento"].get<std::string>());
        // Place 2 is enough to be contracted, and the supplier follows the one already in first
        // place. Neither the empty text nor "X" yields a place, and neither may raise an error
        // when read as a number.
        if (std::string(lugar) == "2")
            EXPECT_EQ(documentos, std::vector<std::string>({"12.345.678/0001-90", "111.222.333-44"}));
        else
            EXPECT_EQ(documentos, std::vector<std::string>({"12.345.678/0001-90"}));
        ASSERT_GE(j["item"].size(), 2u);
        // Even at place 2 the quote does not value the item: that takes first place. The value
        // stays at 20 and does not become the quoted 21.
        EXPECT_DOUBLE_EQ(j["item"][1]["valorDeReferencia"].get<double>(), 20) << "not a winning quote";
        EXPECT_TRUE(erros.empty());
    }
}

// A supplier holds one number of each certificate for the court. When it has renewed one, the body
// before 2020 sends the number the contract layouts send for the same supplier: the latest issued,
// and among certificates without an issue date the last registered.
TEST_F(DMDispensaTest, ASupplierWithTwoINSSCertificatesSendsTheMostRecentAsTheContractsDo) {
    // CODCRC 1 is the old certificate and 4 the new one. The second case shows the issue date
    // outranking the order of registration. The third falls back to the higher registration
    // number, and the fourth shows that a dated certificate beats an undated one.
    const struct {
        const char *caso;
        const char *emissaoAntiga, *emissaoNova;
        const char *esperado;
    } casos[] = {
        {"renewed later", "2020-06-01", "2021-01-10", "INSS-4"},
        {"registered later but issued earlier", "2020-06-01", "2019-01-10", "INSS-1"},
        {"neither dated: the last registered", nullptr, nullptr, "INSS-4"},
        {"only the new one dated", nullptr, "2019-01-10", "INSS-4"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // The certificate inserted by the previous pass is removed first, so exactly one old and
        // one new INSS certificate compete in each case.
        conn->ExecSQL("DELETE FROM DESFORCRC WHERE DB = 1 AND CODCRC = 4");
        // The missing date is bound as a null that still has the type of a date, so the parameter
        // keeps one type in every case whether or not it has a value.
        conn->ExecSQL("UPDATE DESFORCRC SET DATAEMICRC = :D WHERE DB = 1 AND CODCRC = 1",
                      {{"D", c.emissaoAntiga ? QVariant(QDate::fromString(c.emissaoAntiga, Qt::ISODate))
                                             : QVariant(QMetaType(QMetaType::QDate))}});
        conn->ExecSQL("INSERT INTO DESFORCRC (DB, CODCRC, CODIF, FK_DESFOR, DESCCERTIDAO, DOCNUMCRC, "
                      "DATAEMICRC) VALUES (1, 4, 300, 300, 'Certidão INSS renovada', 'INSS-4', :D)",
                      {{"D", c.emissaoNova ? QVariant(QDate::fromString(c.emissaoNova, Qt::ISODate))
                                           : QVariant(QMetaType(QMetaType::QDate))}});
        dm->ListarRegistrosEnvio("03", "2021");
        ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 50));
        const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, 2019, {}, {}));
        ASSERT_EQ(j["fornecedorContratado"].size(), 1u);
        const TJson &f = j["fornecedorContratado"][0];
        EXPECT_EQ(f["numeroCertidaoRegularidadeINSS"].get<std::string>(), c.esperado);
        // The other certificates of the same supplier keep their numbers. Choosing the latest
        // works within one kind of certificate; choosing over all of them would let the renewed
        // INSS row displace these.
        EXPECT_EQ(f["numeroCertidaoRegularidadeFGTS"], "FGTS-2");
        EXPECT_EQ(f["numeroCNDT"], "CNDT-3");
    }
}

TEST_F(DMDispensaTest, TheKindOfProcessAndTheNatureDecideTheKeysThatFollowThem) {
    // Waiver 21 by article 24, inciso V: kind 9 (a deserted or failed bidding) in both tables.
    conn->ExecSQL(
        "INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, PROCESSO, PROCESSO_ANO, ANO, DATAE, "
        "CODMOD, MODLIC, COMP, LIBERACOMPRA, ARTIGO_INCISO, JUSTIFCONTRATACAOTCE) VALUES (1, 21, 21, 1, "
        "'000021/21', '21', '2021', '2021', '2021-02-01', 1, 'DI01', '3', 'S', 'ART. 24, INCISO V', "
        "'Outra natureza')");
    // The expectation of each case: tipoProcesso is the kind found, and idFase2 the failed
    // bidding's id, absent where it is not sent. The three description and supplier flags say
    // which optional keys appear. ESPECIETCE 9999 brings the description at the top of the body
    // before 2020, while from 2020 ESPECIETCE_NRO 999999 brings it inside the detailed nature. In
    // the last case the public call turns kind 9 into kind 3.
    const struct {
        const char *caso;
        int exercicio;
        const char *chamada, *inciso;
        int especie, especieNro;
        int tipoProcesso;
        std::optional<int> idFase2;
        bool erroFase2, descricaoNoTopo, descricaoDetalhada, fornecedores;
    } casos[] = {
        {"before 2020, kind 9", 2019, "N", "4711", 9999, 101, 9, 4711, false, true, false, true},
        {"from 2020, kind 9", 2020, "N", " 4711 ", 9999, 999999, 9, 4711, false, false, true, false},
        {"from 2020, kind 9 without the bidding", 2020, "N", "", 1, 101, 9, std::nullopt, true, false, false,
         false},
        {"from 2020, kind 9 with bidding 0", 2020, "N", "0", 1, 101, 9, std::nullopt, true, false, false, false},
        {"before 2020, public call", 2019, "S", "4711", 1, 101, 3, std::nullopt, false, false, false, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        erros.clear();
        conn->ExecSQL("UPDATE CADLIC SET CHAMADAPUB = :C, INCISO_TCE = :I, ESPECIETCE = :E, ESPECIETCE_NRO = :N "
                      "WHERE DB = 1 AND NUMLIC = 21",
                      {{"C", QString::fromLatin1(c.chamada)},
                       {"I", QString::fromLatin1(c.inciso)},
                       {"E", c.especie},
                       {"N", c.especieNro}});
        dm->ListarRegistrosEnvio("03", "2021");
        ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 21));
        const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, c.exercicio, {}, {}));
        EXPECT_EQ(j["codTipoProcesso"], c.tipoProcesso);
        // The id comes from INCISO_TCE, a text column. " 4711 " gives 4711 after trimming, while
        // an empty text and "0" both count as not informed and leave the key out.
        if (c.idFase2)
            EXPECT_EQ(j["idFase2DesertaFracassada"], *c.idFase2);
        else
            EXPECT_FALSE(j.contains("idFase2DesertaFracassada"));
        // The builder records the error and still returns a body, which is why the other keys can
        // be checked here. Holding the waiver back on such an error is the work of the transmit
        // run, not of MontaJSON.
        if (c.erroFase2) {
            ASSERT_EQ(erros.size(), 1u);
            EXPECT_EQ(erros[0].Msg, "Id Licitação fracassada/deserta não foi informado.");
            EXPECT_EQ(erros[0].Detalhe, "Proc. Licit. 000021/21");
        } else {
            EXPECT_TRUE(erros.empty());
        }
        EXPECT_EQ(j.contains("descricaoNaturezaObjetoOutros"), c.descricaoNoTopo);
        if (c.descricaoNoTopo) {
            EXPECT_EQ(j["descricaoNaturezaObjetoOutros"], "Outra natureza");
        }
        // From 2020 the nature is a list with one entry whose code comes from ESPECIETCE_NRO. The
        // description, when it is due, goes inside that entry and no longer at the top.
        if (c.exercicio >= 2020) {
            const TJson &d = j["naturezaDoObjetoDetalhada"];
            ASSERT_EQ(d.size(), 1u);
            EXPECT_EQ(d[0]["codNaturezaObjetoDetalhada"], c.especieNro);
            EXPECT_EQ(d[0].contains("descricaoNaturezaObjetoOutros"), c.descricaoDetalhada);
        }
        // The contracted suppliers go only before 2020 and not for a public call (kinds 1 and 3),
        // which carry the notice's court file id instead.
        EXPECT_EQ(j.contains("fornecedorContratado"), c.fornecedores);
        EXPECT_EQ(j.contains("idDocumentoPDF"), c.tipoProcesso == 1 || c.tipoProcesso == 3);
    }
}

TEST_F(DMDispensaTest, ANoticeStoredAsPdfInSmallLettersIsListedAsItIsUploaded) {
    // The uploads take a PDF in any letter case, so the list of notice and annexes does too: a file
    // sent to the court is always named in the body.
    conn->ExecSQL("UPDATE DOCUMENTOS_RTF SET TPARQDIGITAL = 'pdf' WHERE PK_DOCUMENTOS_RTF = 702");
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 50));
    const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, 2020, {}, {}));
    ASSERT_TRUE(j.contains("editalEAnexos"));
    // Writing the list back to text compares the order of the keys as well as the values. ANX-5 is
    // the id the document already held, so changing the letter case of its type has not led to a
    // new upload.
    EXPECT_EQ(TColareJson::Escrever(j["editalEAnexos"]),
              R"([{"codTipoEditalAnexos":1,"descricao":"Edital completo","idDocumentoPDF":"ANX-5"}])");
}

TEST_F(DMDispensaTest, AResendBodyCarriesTheTypeAndTheTrimmedReason) {
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 50));
    // The type arrives as text and leaves as a number. The reason loses its outer spaces but keeps
    // the one between its words.
    const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, 2020, "2", "  valor errado "));
    EXPECT_EQ(j["codTipoEnvio"], 2);
    EXPECT_EQ(j["motivoAtualizacaoCorrecao"], "valor errado");
}

TEST_F(DMDispensaTest, DocumentsWithoutACourtIdAreUploadedBeforeTheBody) {
    // The document belongs to waiver 11 and has no court file id yet, which is what makes the run
    // upload it.
    conn->ExecSQL(
        "INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, TIPO, CHAVE, NUMLIC, TPARQDIGITAL, ARQDIGITAL) "
        "VALUES (1, 760, 4, '11/2021', 11, 'PDF', :B)",
        {{"B", QByteArray("%PDF-edital")}});
    colare->Programar("POST", "/recepcao/arquivo/upload", TRespostaColare::Upload("ARQ-9"));
    dm->ListarRegistrosEnvio("03", "2021");
    Marcar(dm->qryVisualizaEnvio, "ENVIAR", {11});
    dm->TransmitirJSON("03", "2021");
    const auto posts = Pedidos("POST");
    // The order matters: the body names the file by the id returned from the upload, so the upload
    // has to be answered before the body can be completed.
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0].Alvo, "/recepcao/arquivo/upload");
    EXPECT_EQ(posts[0].Cabecalho("Authorization"), "token-abc");
    ASSERT_EQ(posts[0].Partes.size(), 1u);
    EXPECT_EQ(posts[0].Partes[0].name, "arquivo");
    // The file name is built from the kind of document, the number and the year. The slash of the
    // key 11/2021 cannot be part of a file name, so an underscore stands in its place.
    EXPECT_EQ(posts[0].Partes[0].filename, "EDITAL_11_2021.PDF");
    EXPECT_EQ(posts[0].Partes[0].content, "%PDF-edital");
    // The id is written back to the document's row, so a later run finds it there and can reuse it
    // without uploading the file again.
    EXPECT_EQ(
        Valor("SELECT NOME_ARQDIGITAL_TCE FROM DOCUMENTOS_RTF WHERE PK_DOCUMENTOS_RTF = 760").toString(),
        "ARQ-9");
    // Non-requirement with a public call: code 1, which carries the edital's court file id.
    const TJson corpo = TColareJson::Ler(QByteArray::fromStdString(posts[1].Corpo));
    EXPECT_EQ(corpo["codTipoProcesso"], 1);
    EXPECT_EQ(corpo["idDocumentoPDF"], "ARQ-9");
    EXPECT_TRUE(TemporariaVazia());
}

TEST_F(DMDispensaTest, AnUploadTheCourtRefusesShowsNoBodyAndTheRowIsNotSent) {
    conn->ExecSQL(
        "INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, TIPO, CHAVE, NUMLIC, TPARQDIGITAL, ARQDIGITAL) "
        "VALUES (1, 760, 4, '11/2021', 11, 'PDF', :B)",
        {{"B", QByteArray("%PDF-edital")}});
    colare->Programar("POST", "/recepcao/arquivo/upload", TRespostaColare::Erro400("arquivo grande demais"));
    dm->ListarRegistrosEnvio("03", "2021");
    Marcar(dm->qryVisualizaEnvio, "ENVIAR", {11});
    dm->TransmitirJSON("03", "2021");
    // The error window opens once and has no body to show, because the refusal came at the upload,
    // before the body was built.
    ASSERT_EQ(janela->Vezes.size(), 1u);
    EXPECT_TRUE(janela->Vezes[0].Dados.isEmpty()) << "no body was kept yet";
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(Pedidos("POST").size(), 1u) << "only the upload";
    // The file id stays null and so does the waiver's court id. The next attempt therefore lists
    // the waiver again and repeats the upload from the start.
    EXPECT_TRUE(
        Valor("SELECT NOME_ARQDIGITAL_TCE FROM DOCUMENTOS_RTF WHERE PK_DOCUMENTOS_RTF = 760").isNull());
    EXPECT_EQ(Campo(11, "CODTCE"), "");
    EXPECT_TRUE(TemporariaVazia());
}

TEST_F(DMDispensaTest, A412ArrayGivesTheReadersLinesOneErrorRowAndTheWindow) {
    // The first error has a pointer to the faulty field and the second has none. This covers both
    // shapes of the reader's block in one reply.
    EnviarUm(TRespostaColare::Erro412({{"campo obrigatório", "/item/0/quantidade"}, {"outro erro", ""}}));
    const QString tracos(68, '-');
    const QStringList esperado = {tracos,
                                  "",
                                  "Erros encontrados: 2",
                                  "",
                                  tracos,
                                  "Pointer: \"/item/0/quantidade\"",
                                  "Mensagem: \"campo obrigat\\u00f3rio\"",
                                  tracos,
                                  "",
                                  "Mensagem: \"outro erro\"",
                                  tracos,
                                  ""};
    ASSERT_EQ(janela->Vezes.size(), 1u);
    EXPECT_EQ(janela->Vezes[0].Erros, esperado);
    // The window shows the body that was sent, laid out for reading, so that a pointer such as
    // /item/0/quantidade can be followed in it.
    EXPECT_TRUE(janela->Vezes[0].Dados.contains("\n    \"exercicioProcesso\": 2021,")) << "indented by 4";
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Msg, "Erros nas transmissão dos dados da Dispensa/Inexigibilidade.");
    // The error row stores the same lines as the window, joined with the line separator, so the
    // details remain available after the window is closed.
    EXPECT_EQ(erros[0].Detalhe, esperado.join(kBrDispensa));
    EXPECT_EQ(erros[0].Solucao,
              "Verifique o que diz a mensagem de erro e se necessário entre entre em contato com o "
              "representante ou suporte.");
    EXPECT_EQ(Campo(10, "CODTCE"), "");
    EXPECT_EQ(dialogos->Last().Text, kFimErro);
}

TEST_F(DMDispensaTest, ProtocolErrorsRunTheReaderOnceAndLeaveTheIdEmpty) {
    // Each case pairs a reply with the lines the reader should give. A JSON object is shown as
    // received, a JSON text keeps its quotes and escapes, and plain text appears as it came. A 307
    // asks for the same POST with its body to be repeated at the new address; the run reports that
    // address instead of going there.
    const struct {
        TRespostaColare resposta;
        QStringList linhas;
    } casos[] = {
        {TRespostaColare::Json(400, R"({"erro":"sem chave"})"), {"Erros: ", R"({"erro":"sem chave"})"}},
        {TRespostaColare::Erro400("valor inválido"), {"Erros: ", "\"valor inv\\u00e1lido\""}},
        {TRespostaColare::Texto(403, "falha interna"), {"Erros: ", "falha interna"}},
        {TRespostaColare::Texto(404, "nada"), {"Erros: ", "nada"}},
        {TRespostaColare::Redirecionar("https://outro.example/recepcao", 307),
         {"Erros: ", "O Colare respondeu com o código HTTP 307: um redirecionamento para "
                     "\"https://outro.example/recepcao\", que não foi seguido."}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.resposta.Status);
        erros.clear();
        // Window and error rows are cleared so that both counts refer to the current case. The
        // loopback court is not cleared, so the reply scripted last for the path has to be the one
        // it serves.
        janela->Vezes.clear();
        EnviarUm(c.resposta);
        ASSERT_EQ(janela->Vezes.size(), 1u) << "the reader runs exactly once";
        EXPECT_EQ(janela->Vezes[0].Erros, c.linhas);
        ASSERT_EQ(erros.size(), 1u) << "no second row from an exception";
        EXPECT_EQ(erros[0].Detalhe, c.linhas.join(kBrDispensa));
        EXPECT_EQ(Campo(10, "CODTCE"), "");
        // A refused send leaves no audit row of any kind for the waiver, matching the empty court
        // id.
        EXPECT_EQ(Valor("SELECT COUNT(*) FROM LOG_DB WHERE TABELA = 'CADLIC'").toInt(), 0);
    }
}

TEST_F(DMDispensaTest, RepliesWithoutAnIdAreErrorRowsAndWriteNothing) {
    // Three ways of not confirming a send: status 200 with a receipt but no id, a complete reply
    // under status 201, and status 200 with text that is not JSON. The second shows that an id
    // alone is not enough: the status has to be 200.
    for (const auto &resposta : {TRespostaColare::Json(200, R"({"arquivo":{"recibo":"R"}})"),
                                 TRespostaColare::Envio("9", "R9", 201), TRespostaColare::Texto(200, "ok")}) {
        SCOPED_TRACE(resposta.Status);
        erros.clear();
        EnviarUm(resposta);
        ASSERT_EQ(erros.size(), 1u);
        EXPECT_EQ(erros[0].Msg, "Erro inesperado no envio dos dados da Dispensa/Inexigibilidade.");
        // The detail is built in layers: the general sentence, the path that was being sent, then
        // the cause. value() gives an empty text when a line is missing, so a shorter detail fails
        // the comparison instead of reading past the end.
        const QStringList linhas = erros[0].Detalhe.split(kBrDispensa);
        EXPECT_EQ(linhas[0],
                  "Ocorreu um erro inesperado ao tentar enviar os dados da Dispensa/Inexigibilidade. O "
                  "seguinte erro ocorreu:");
        EXPECT_EQ(linhas.value(1), "Erro geral ao enviar JsonLIC/DISPENSA_INEXIG.");
        EXPECT_EQ(linhas.value(2), "O seguinte erro ocorreu: ");
        // The window belongs to replies in which the court lists errors. These replies contain
        // none to list, so the error row is the only place where the failure is described.
        EXPECT_TRUE(janela->Vezes.empty());
        EXPECT_EQ(Campo(10, "CODTCE"), "");
        EXPECT_EQ(dialogos->Last().Text, kFimErro);
    }
}

TEST_F(DMDispensaTest, ABuilderExceptionIsAnErrorRowAndTheRunGoesOn) {
    dm->ListarRegistrosEnvio("03", "2021");
    // Both rows are ticked while their data are still sound, so the damage is met during the run
    // and not by the list query.
    Marcar(dm->qryVisualizaEnvio, "ENVIAR", {10, 11});
    // Spoiled after the listing: the builder cannot read the year.
    conn->ExecSQL("UPDATE CADLIC SET ANO = 'ABCD' WHERE DB = 1 AND NUMLIC = 10");
    dm->TransmitirJSON("03", "2021");
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Msg, "Erro inesperado no envio dos dados da Dispensa/Inexigibilidade.");
    // The detail carries the text of the failure with the column's name, which is what leads the
    // user to the field to correct. The row that failed is 10, so the one request recorded next is
    // waiver 11's.
    EXPECT_TRUE(erros[0].Detalhe.contains("ANO")) << erros[0].Detalhe.toStdString();
    EXPECT_EQ(Pedidos("POST").size(), 1u) << "the next row is still sent";
    EXPECT_EQ(Campo(11, "CODTCE"), "1");
    EXPECT_EQ(dialogos->Last().Text, kFimErro) << "the run still closes with its message";
}

TEST_F(DMDispensaTest, AResendPutsToTheOldIdAndLogsBothIds) {
    // The resend is answered with a new id, different from the 5001 that the waiver holds, so the
    // tests below can tell the address used from the value stored afterwards.
    colare->Programar("PUT", "/recepcao/LIC/DISPENSA_INEXIG/.*", TRespostaColare::Envio("6001", "R2"));
    dm->ListarRegistrosReenvio("03", "2021");
    Marcar(dm->qryVisualizaReenvio, "ENVIAR", {14});
    dm->RetransmitirJSON("03", "2021", "2", "Valor corrigido");
    const auto puts = Pedidos("PUT");
    ASSERT_EQ(puts.size(), 1u);
    // The old id is the last part of the address and tells the court which send is replaced. It
    // has to be read before the reply's id is written over it.
    EXPECT_EQ(puts[0].Alvo, "/recepcao/LIC/DISPENSA_INEXIG/03/2021/5001");
    const TJson corpo = TColareJson::Ler(QByteArray::fromStdString(puts[0].Corpo));
    EXPECT_EQ(corpo["codTipoEnvio"], 2);
    EXPECT_EQ(corpo["motivoAtualizacaoCorrecao"], "Valor corrigido");
    EXPECT_EQ(Campo(14, "CODTCE"), "6001");
    const QString log =
        Valor("SELECT LOG FROM LOG_DB WHERE ACAO = 'ALTEROU' AND TABELA = 'CADLIC'").toString();
    // After the resend the row holds 6001 alone, so this log is where the earlier id remains. The
    // line with the previous key has no colon or space before the number, and the comparison
    // expects it so.
    EXPECT_EQ(log.split(kBrDispensa),
              QStringList({"Usuário Login: joao", "Usuário Nome: João Souza", "",
                           "Layout: Dispensa e Inexigibilidade ", "Tipo Envio: Reenvio ", "Mês Reenvio: 03",
                           "Ano Reenvio: 2021", "Chave Licitação: 14", "Data Reenvio: 05/04/2021 09:08:07",
                           "Chave ColareAnterior5001", "Chave Colare: 6001"}));
    EXPECT_EQ(dialogos->Last().Text, "Transmissão concluída com sucesso.");
}

TEST_F(DMDispensaTest, ARectificationRequestIsStoredAndTheSourceRowStaysAsItWas) {
    // A rectification request goes to a layout of its own, RETIFICAHOMOLOG, and refers to the
    // earlier send by its id in the body instead of in the address.
    colare->Programar("POST", "/recepcao/LIC/RETIFICAHOMOLOG/.*", TRespostaColare::Envio("7001", "RR-1"));
    dm->ListarRegistrosReenvio("03", "2021");
    Marcar(dm->qryVisualizaReenvio, "ENVIAR", {14});
    dm->TransmitirJSON_SolicitacaoRetificacao("03", "2021", "2", QString::fromUtf8("  Correção do valor "));

    const auto posts = Pedidos("POST");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].Alvo, "/recepcao/LIC/RETIFICAHOMOLOG/03/2021");
    EXPECT_EQ(posts[0].Cabecalho("Authorization"), "token-abc");
    EXPECT_EQ(
        posts[0].Corpo,
        R"({"codTipoRetificacao":2,"idProcedimentoOuContrato":5001,"motivoRetificacao":"Corre\u00e7\u00e3o do valor"})");

    // The request is read back with a query of the test's own on the shared connection. The
    // pointer releases it when the test body ends, before TearDown takes the fixture apart.
    auto q = std::make_unique<TFDQuery>(conn.get());
    q->SetSQL("SELECT * FROM COLARE_RETIFICACOES");
    q->Open();
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_GT(q->FieldByName("ID").AsLargeInt(), 0);
    EXPECT_EQ(q->FieldByName("DB").AsInteger(), 1);
    EXPECT_EQ(q->FieldByName("EMPRESA").AsInteger(), 1);
    EXPECT_EQ(q->FieldByName("SIGLA_PRESTACAO").AsString(), "LIC");
    EXPECT_EQ(q->FieldByName("SIGLA_LAYOUT").AsString(), "DISPENSA_INEXIG");
    EXPECT_EQ(q->FieldByName("ID_COLARE").AsString(), "5001");
    // Two sends are recorded side by side. DT_ENVIO and ID_COLARE describe the original send of
    // waiver 14, on 20 March 2021 with id 5001, while DT_ENVIO_RETIF and ID_COLARE_RETIF describe
    // the request itself, at the fixed clock and with id 7001.
    EXPECT_EQ(q->FieldByName("DT_ENVIO").AsDate(), QDate(2021, 3, 20));
    EXPECT_EQ(q->FieldByName("MES_RETIF").AsInteger(), 3);
    EXPECT_EQ(q->FieldByName("ANO_RETIF").AsInteger(), 2021);
    EXPECT_EQ(q->FieldByName("TIPO_RETIF").AsInteger(), 2);
    EXPECT_EQ(q->FieldByName("MOTIVO_RETIF").AsString(), QString::fromUtf8("Correção do valor"));
    EXPECT_EQ(q->FieldByName("ID_COLARE_RETIF").AsString(), "7001");
    EXPECT_EQ(q->FieldByName("RECIBO_ENVIO_RETIF").AsString(), "RR-1");
    EXPECT_EQ(q->FieldByName("TABELA_QUVA").AsString(), "CADLIC");
    EXPECT_EQ(q->FieldByName("CHAVE_QUVA").AsString(), "14");
    EXPECT_EQ(q->FieldByName("USUARIO_LOGIN").AsString(), "joao");
    EXPECT_EQ(q->FieldByName("DT_ENVIO_RETIF").AsDateTime(), QDateTime(QDate(2021, 4, 5), QTime(9, 8, 7)));

    // Asking for a rectification changes nothing in the waiver. Its id 5001 has to stay, because
    // the corrected data are later resent to that id once the request has been homologated.
    EXPECT_EQ(Campo(14, "CODTCE"), "5001");
    EXPECT_EQ(Campo(14, "ENVIOTCE"), "DI");
    const QString log = Valor("SELECT LOG FROM LOG_DB WHERE TABELA = 'COLARE_RETIFICACOES'").toString();
    // The log names both ids, the one to be rectified and the one of the request, together with
    // the type, the trimmed reason and the receipt. Month is spelled "Mes" here and "Mês" in the
    // log of a first send, and each text is compared as it stands.
    EXPECT_EQ(log.split(kBrDispensa),
              QStringList({"Usuário Login: joao", "Usuário Nome: João Souza", "",
                           "Layout: Solicitação de Retificação - Dispensa e Inexigibilidade",
                           "Tipo Envio: Solicitação de Retificação ", "Mes Envio: 03", "Ano Envio: 2021",
                           "Tipo de Retificação: 2", "Motivo de Retificação: Correção do valor",
                           "Chave Licitação: 14", "Data Envio: 05/04/2021 09:08:07",
                           "Chave Colare do envio a ser retificado: 5001",
                           "Chave Colare da solicitação de retificação: 7001",
                           "Recibo de envio da solicitação de retificação: RR-1"}));
    EXPECT_EQ(dialogos->Last().Kind, TMsgDlgType::mtInformation);
    // The success message differs from that of a send because the work is not finished: the
    // request has to be homologated before the waiver can be resent.
    EXPECT_EQ(
        dialogos->Last().Text,
        "Transmissão concluída com sucesso. \r\nÉ necessário homologar a solicitação de retificação no menu "
        "\"Homologar\" antes de efetuar o reenvio do cadastro a ser retificado.");
    EXPECT_TRUE(TemporariaVazia());
}

TEST_F(DMDispensaTest, ARectificationTheCourtRefusesOrOfAnEarlyYearIsAnErrorRow) {
    colare->Programar("POST", "/recepcao/LIC/RETIFICAHOMOLOG/.*",
                      TRespostaColare::Erro400("envio não homologado"));
    dm->ListarRegistrosReenvio("03", "2021");
    Marcar(dm->qryVisualizaReenvio, "ENVIAR", {14});
    dm->TransmitirJSON_SolicitacaoRetificacao("03", "2021", "1", "motivo");
    // The error row names the rectification layout as its file, not the waiver's, so the two kinds
    // of failure can be told apart in the list. Nothing is stored in the table of requests.
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Msg, "Erros nas transmissão dos dados da Solicitação de Retificação.");
    EXPECT_EQ(erros[0].Arquivo, "RETIFICAHOMOLOG");
    EXPECT_EQ(janela->Vezes.size(), 1u);
    EXPECT_EQ(dialogos->Last().Text, kFimErro);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM COLARE_RETIFICACOES").toInt(), 0);

    erros.clear();
    colare->Limpar();
    // The list for 2018 is replaced at once by the one for 2021, which holds waiver 14 and lets it
    // be ticked. The run is then called for 2018, so the refusal depends on the year given to the
    // run and not on the one the list was made for.
    dm->ListarRegistrosReenvio("03", "2018");
    dm->ListarRegistrosReenvio("03", "2021");
    Marcar(dm->qryVisualizaReenvio, "ENVIAR", {14});
    dm->TransmitirJSON_SolicitacaoRetificacao("03", "2018", "1", "motivo");
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Msg, "Solicitação de retificação não enviada.");
    // The early year is refused before a request is made. The test fixes that 2018 is refused and
    // 2021 accepted; it does not say where between them the limit lies.
    EXPECT_TRUE(colare->Pedidos().empty());
    EXPECT_EQ(dialogos->Last().Text, kFimErro);
}

TEST_F(DMDispensaTest, ARectificationReplyWithoutAnIdStoresNothing) {
    colare->Programar("POST", "/recepcao/LIC/RETIFICAHOMOLOG/.*",
                      TRespostaColare::Json(200, R"({"arquivo":{}})"));
    dm->ListarRegistrosReenvio("03", "2021");
    Marcar(dm->qryVisualizaReenvio, "ENVIAR", {14});
    dm->TransmitirJSON_SolicitacaoRetificacao("03", "2021", "1", "motivo");
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Msg, "Erro inesperado no envio dos dados da Solicitação de Retificação.");
    EXPECT_TRUE(erros[0].Detalhe.contains("Erro geral ao enviar JsonLIC/RETIFICAHOMOLOG."));
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM COLARE_RETIFICACOES").toInt(), 0);
    // No audit row claims a completed request. The one row allowed is that of the uncertain send,
    // checked next, which is why the condition excludes that action.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM LOG_DB WHERE ACAO <> 'ENVIO INCERTO'").toInt(), 0);
    // The court took the request without an id that could be read: its outcome stays unknown.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM LOG_DB WHERE ACAO = 'ENVIO INCERTO'").toInt(), 1);
    EXPECT_EQ(dialogos->Last().Text, kFimErro);
}

TEST_F(DMDispensaTest, HomologationWithAnA1CertificateHandsTheSendToTheManager) {
    // The certificate type decides who performs the homologation. With "A1" the module hands it to
    // the manager; the other homologation tests leave this field alone and see the module upload a
    // PDF itself.
    homologador->Tipo = "A1";
    // A line of the court's list is id;month;year;receipt. The id finds the waiver through its
    // CODTCE, here 14, and the remaining parts fill MESREF, ANOREF and RECIBO of the listed row.
    dm->ListarRegistrosNaoHomologados({"5001;03;2021;REC-14"});
    TClientDataSet &ds = dm->qryVisualizaNaoHomologados;
    ASSERT_EQ(ds.RecordCount(), 1);
    EXPECT_EQ(ds.FieldByName("MESREF").AsString(), "03");
    EXPECT_EQ(ds.FieldByName("RECIBO").AsString(), "REC-14");
    Marcar(ds, "HOMOLOGAR", {14});
    dm->HomologarEnvio();
    ASSERT_EQ(homologador->Chamadas.size(), 1u);
    // The order handed over differs from the order in the court's line: receipt, month and year
    // come before the id. The values are all texts, so a swap would compile and shows up only in
    // this comparison.
    EXPECT_EQ(homologador->Chamadas[0],
              QStringList({"LIC", "DISPENSA_INEXIG", "REC-14", "03", "2021", "5001"}));
    EXPECT_TRUE(colare->Pedidos().empty());
    EXPECT_EQ(dialogos->Last().Text, "Homologação concluída com sucesso.");
}

// Two lines of the court's list with the same court id: the row is listed once, and the second line
// fills its period and receipt again.
TEST_F(DMDispensaTest, TwoLinesWithOneCourtIdFillTheSameRowTwice) {
    dm->ListarRegistrosNaoHomologados({"5001;03;2021;REC-14", "5001;04;2022;REC-15"});
    TClientDataSet &ds = dm->qryVisualizaNaoHomologados;
    // The second line overwrites the first in each of the three columns, so the order of the
    // court's list decides which period and receipt a homologation would use.
    ASSERT_EQ(ds.RecordCount(), 1);
    EXPECT_EQ(ds.FieldByName("MESREF").AsString(), "04");
    EXPECT_EQ(ds.FieldByName("ANOREF").AsString(), "2022");
    EXPECT_EQ(ds.FieldByName("RECIBO").AsString(), "REC-15");
}

// The list of sends awaiting homologation takes a modality by its whole description: one whose
// description only contains "DISPENSA" is a waiver to send and resend but is not offered there, while
// one of the three modality codes stays in it whatever its description says.
TEST_F(DMDispensaTest, TheUnhomologatedListTakesTheModalityDescriptionWhole) {
    // The new modality's description begins with "DISPENSA" but says more. Waiver 18 is given this
    // modality together with a code outside the three, so the description is all that could
    // qualify it.
    conn->ExecSQL(QString::fromUtf8(
        "INSERT INTO MODLIC (DB, PK_MODLIC, CODMOD, DESCMODLEI) VALUES (1, 7, 7, 'DISPENSA ELETRÔNICA')"));
    conn->ExecSQL("UPDATE CADLIC SET CODMOD = 7, MODLIC = 'CV01' WHERE DB = 1 AND NUMLIC = 18");
    // The opposite case: waiver 14 takes a modality row of another kind but keeps its own modality
    // code, and that code is enough to hold it in both lists.
    conn->ExecSQL("UPDATE CADLIC SET CODMOD = 3 WHERE DB = 1 AND NUMLIC = 14");

    dm->ListarRegistrosReenvio("03", "2021");
    EXPECT_EQ(Numlics(dm->qryVisualizaReenvio), QStringList({"14", "18"}));

    // The court's list names both ids, so the absence of waiver 18 comes from the modality test
    // and not from a missing line.
    dm->ListarRegistrosNaoHomologados({"5001;03;2021;REC-14", "5002;03;2021;REC-18"});
    EXPECT_EQ(Numlics(dm->qryVisualizaNaoHomologados), QStringList({"14"}));
}

TEST_F(DMDispensaTest, HomologationOtherwiseUploadsTheStoredPdfEvenWithACourtFileId) {
    dm->ListarRegistrosNaoHomologados({"5001;03;2021;REC-14"});
    Marcar(dm->qryVisualizaNaoHomologados, "HOMOLOGAR", {14});
    dm->HomologarEnvio();
    const auto puts = Pedidos("PUT");
    // One PUT carries the file itself. The stored bytes are sent even though the document already
    // has a court file id, in contrast to the documents of a send, where such an id spares the
    // upload.
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0].Alvo, "/recepcao/LIC/DISPENSA_INEXIG/03/2021/5001/homologar");
    // The homologation request goes without the token header that sends and rectification requests
    // carry.
    EXPECT_FALSE(puts[0].TemCabecalho("Authorization"));
    ASSERT_EQ(puts[0].Partes.size(), 1u);
    EXPECT_EQ(puts[0].Partes[0].name, "arquivo");
    // The name is made of the kind of document, the layout, the waiver's number and the year, so
    // homologation files of different layouts do not share a name.
    EXPECT_EQ(puts[0].Partes[0].filename, "HOMOLOG_DE_ENVIO_DISPENSA_INEXIG_14_2021.PDF");
    EXPECT_EQ(puts[0].Partes[0].content, "%PDF-homolog");
    EXPECT_TRUE(erros.empty());
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM LOG_DB").toInt(), 0) << "homologation writes no audit row";
    EXPECT_TRUE(TemporariaVazia());
}

// Only a 200 confirms a homologation: a 202 (taken, not done) or a 204 is not reported as homologated.
TEST_F(DMDispensaTest, HomologationAnsweredWithAnotherSuccessStatusIsAnErrorRow) {
    for (const int status : {202, 204}) {
        SCOPED_TRACE(status);
        erros.clear();
        // Clearing the loopback court also drops the requests it has recorded, so the count of one
        // PUT holds for each status separately.
        colare->Limpar();
        colare->Programar("PUT", "/recepcao/LIC/DISPENSA_INEXIG/03/2021/5001/homologar",
                          TRespostaColare::Texto(status, ""));
        dm->ListarRegistrosNaoHomologados({"5001;03;2021;REC-14"});
        Marcar(dm->qryVisualizaNaoHomologados, "HOMOLOGAR", {14});
        dm->HomologarEnvio();
        ASSERT_EQ(Pedidos("PUT").size(), 1u);
        ASSERT_EQ(erros.size(), 1u);
        EXPECT_EQ(erros[0].Msg, "Erro inesperado na homologação dos envios da Dispensa/Inexigibilidade.");
        EXPECT_TRUE(erros[0].Detalhe.contains("Erro geral na transmissão do PDF de Homologação de envio: "))
            << erros[0].Detalhe.toStdString();
        // The detail gives the status that was received. This lets the user tell a reply of
        // another kind from a refusal by the court.
        EXPECT_TRUE(erros[0].Detalhe.contains(QStringLiteral("código HTTP %1").arg(status)))
            << erros[0].Detalhe.toStdString();
        EXPECT_EQ(dialogos->Last().Text,
                  "Alguns registros não foram homologados devido inconsistências.Verifique a aba "
                  "\"Log de erros\" para mais detalhes.");
    }
}

TEST_F(DMDispensaTest, HomologationWithoutAnAttachedPdfIsAnErrorRow) {
    // The second line's id is not a plain number. It becomes an error row and its line is left out
    // of the lookup, while the lines before and after it still list their waivers, 18 and 14.
    dm->ListarRegistrosNaoHomologados({"5002;03;2021;R18", "5002 OR 1=1;03;2021;R", "5001;03;2021;REC-14"});
    ASSERT_EQ(erros.size(), 1u) << "the line whose id is not a number";
    EXPECT_EQ(dm->qryVisualizaNaoHomologados.RecordCount(), 2);
    erros.clear();
    // Waiver 18 has no homologation PDF stored, so the run fails for it before there is anything
    // to upload.
    Marcar(dm->qryVisualizaNaoHomologados, "HOMOLOGAR", {18});
    dm->HomologarEnvio();
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Msg, "Erro inesperado na homologação dos envios da Dispensa/Inexigibilidade.");
    EXPECT_TRUE(erros[0].Detalhe.startsWith("Ocorreu um erro inesperado ao tentar homologar os envios da "
                                            "Dispensa/Inexigibilidade. O seguinte erro ocorreu:\r\n"));
    // A lone carriage return separates the message from the waiver's key here, unlike the \r\n
    // after the general sentence. The text is compared as it is.
    EXPECT_TRUE(
        erros[0].Detalhe.endsWith("O PDF de Homologação não está vinculado à Dispensa!\rChave QUVA: 18"));
    EXPECT_EQ(dialogos->Last().Text,
              "Alguns registros não foram homologados devido inconsistências.Verifique a aba "
              "\"Log de erros\" para mais detalhes.");

    // An empty list from the court has to clear the two rows left by the earlier call. Otherwise
    // they could still be ticked and homologated.
    dm->ListarRegistrosNaoHomologados({});
    EXPECT_TRUE(dm->qryVisualizaNaoHomologados.IsEmpty());
}

// The start of a waiver is a timestamp: one entered late on the last day of a month (29 February of
// a leap year) belongs to that month's list and sends that day as its date; one at midnight of the
// next day belongs to the next month.
TEST_F(DMDispensaTest, AStartLateOnTheLastDayOfTheMonthIsThatDaysAndThatMonths) {
    const struct {
        int Numlic;
        const char *Inicio;
        const char *Data;
    } casos[] = {{21, "2020-02-29 23:59:59", "2020-02-29"}, {22, "2020-03-01 00:00:00", "2020-03-01"}};
    // The placeholder %1 appears several times and one arg call fills them all with the waiver's
    // number, giving for example 000021/20 as the procurement code. The second call then fills the
    // start, so the order of the two calls matters.
    for (const auto &c : casos)
        conn->ExecSQL(QStringLiteral("INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, PROCESSO, "
                                     "PROCESSO_ANO, ANO, DATAE, CODMOD, MODLIC, COMP, LIBERACOMPRA, ESPECIETCE, "
                                     "ESPECIETCE_NRO, ARTIGO_INCISO) VALUES (1, %1, %1, 1, '0000%1/20', '%1', "
                                     "'2020', '2020', '%2', 1, 'DI01', '3', 'S', 1, 101, "
                                     "'ART. 75, INCISO II, LEI 14.133/2021')")
                          .arg(c.Numlic)
                          .arg(QLatin1String(c.Inicio)));
    dm->ListarRegistrosEnvio("01", "2020");
    EXPECT_FALSE(dm->qryVisualizaEnvio.Locate("NUMLIC", 21));
    // A limit set at midnight of 29 February would leave out waiver 21, which starts at 23:59:59.
    // A limit that included midnight of 1 March would wrongly take in waiver 22. Both sides are
    // checked in the same list.
    dm->ListarRegistrosEnvio("02", "2020");
    ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 21));
    EXPECT_EQ(dm->qryVisualizaEnvio.FieldByName("MES").AsInteger(), 2);
    EXPECT_FALSE(dm->qryVisualizaEnvio.Locate("NUMLIC", 22));
    dm->ListarRegistrosEnvio("03", "2020");
    for (const auto &c : casos) {
        ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", c.Numlic));
        // Both layouts send the day without its time. A conversion that rounded to the nearest day
        // would turn 23:59:59 into 1 March.
        for (const int exercicio : {2019, 2020}) {
            const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, exercicio, {}, {}));
            EXPECT_EQ(j["dataInicioProcessoDispensa"], c.Data) << c.Numlic << " " << exercicio;
        }
    }
}

// The reference value of an item is the item's unit value brought to cents, half a cent rounded away
// from zero; the quantity keeps its four decimals.
TEST_F(DMDispensaTest, AReferenceValueIsRoundedToCentsHalfAwayFromZero) {
    conn->ExecSQL(
        "INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, PROCESSO, PROCESSO_ANO, ANO, DATAE, "
        "CODMOD, MODLIC, COMP, LIBERACOMPRA, CHAMADAPUB, ESPECIETCE, ESPECIETCE_NRO, ARTIGO_INCISO) VALUES (1, "
        "20, 20, 1, '000020/21', '20', '2021', '2021', '2021-02-01', 1, 'DI01', '3', 'S', 'N', 1, 101, "
        "'ART. 75, INCISO II, LEI 14.133/2021')");
    // 2.345 lies exactly on half a cent and goes up to 2.35, 2.3449 goes down to 2.34, and 0.005
    // becomes 0.01 rather than 0. The totals in the last column are not what is sent here: item
    // 2's total is 7.03 and its value is still 2.34.
    for (const char *item : {"(1, 2001, 20, 1, 'P1', 1.2345, 2.345, 2.35)", "(1, 2002, 20, 2, 'P1', 3, 2.3449, 7.03)",
                             "(1, 2003, 20, 3, 'P1', 1, 0.005, 0.01)"})
        conn->ExecSQL(QStringLiteral("INSERT INTO CADPROLIC (DB, PK_CADPROLIC, NUMLIC, ITEM, CADPRO, QUAN1, "
                                     "VAMED1, VATOMED1) VALUES %1")
                          .arg(QLatin1String(item)));
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 20));
    const TJson itens = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, 2021, {}, {}))["item"];
    ASSERT_EQ(itens.size(), 3u);
    const char *const valores[] = {"2.35", "2.34", "0.01"};
    const char *const quantidades[] = {"1.2345", "3", "1"};
    for (size_t i = 0; i < 3; ++i) {
        // The numbers are compared in their written form, because the court receives text: a
        // tolerance on doubles would let 2.3500000001 pass. A whole quantity is written "3",
        // without decimals.
        EXPECT_EQ(TColareJson::Escrever(itens[i]["valorDeReferencia"]), valores[i]) << i;
        EXPECT_EQ(TColareJson::Escrever(itens[i]["quantidade"]), quantidades[i]) << i;
    }
}

// The kind of an opinion is a letter kept in a text column that takes any text. A longer text is none
// of the letters: the opinion goes without its kind, and the body is built as for any other opinion.
TEST_F(DMDispensaTest, AnOpinionWhoseKindIsALongTextGoesWithoutItsKind) {
    // A small "j" still gives kind 1, so case is ignored. The long text must not be cut down to a
    // letter: it also contains a "j", and taking a part of it would give the opinion a kind nobody
    // entered.
    const struct {
        const char *parecer;
        std::optional<int> tipo;
    } casos[] = {
        {"j", 1},
        {"Parecer jurídico favorável à contratação direta", std::nullopt},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.parecer);
        conn->ExecSQL("UPDATE PARECERLIC SET PARECER = :P WHERE CODPARECER = 1",
                      {{"P", QString::fromUtf8(c.parecer)}});
        dm->ListarRegistrosEnvio("03", "2021");
        ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 50));
        for (int exercicio : {2019, 2020}) {
            SCOPED_TRACE(exercicio);
            erros.clear();
            const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, exercicio, {}, {}));
            EXPECT_TRUE(erros.empty());
            ASSERT_EQ(j["parecer"].size(), 1u);
            const TJson &p = j["parecer"][0];
            // Without a kind the key is left out and the opinion still goes with its date and
            // registration. No error row is written, so the waiver is not held back.
            EXPECT_EQ(p.contains("codTipoParecer"), c.tipo.has_value());
            if (c.tipo) {
                EXPECT_EQ(p["codTipoParecer"], *c.tipo);
            }
            EXPECT_EQ(p["dataParecer"], "2019-05-08");
            EXPECT_EQ(p["numeroRegistroOrgaoDeClasse"], "OAB-GO 1234");
        }
    }
}

// A procurement is a waiver or non-requirement by any of its three modality codes even when its
// modality row names another kind; the non-requirement's description alone counts as well.
TEST_F(DMDispensaTest, EachOfTheThreeModalityCodesOrTheDescriptionMakesAWaiver) {
    // Each entry is the part of the UPDATE that follows SET. The last one leaves MODLIC at CV01,
    // outside the three codes, so the description of modality 2 has to qualify the procurement by
    // itself.
    const struct {
        const char *caso, *sql;
    } casos[] = {
        {"code DI01", "MODLIC = 'DI01'"},
        {"code DI02", "MODLIC = 'DI02'"},
        {"code IN01", "MODLIC = 'IN01'"},
        {"non-requirement by its description", "CODMOD = 2"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // Waiver 16 is put back to a modality and a code that do not qualify before each case, so
        // that the change under test is the sole reason for its appearing in the list.
        conn->ExecSQL("UPDATE CADLIC SET MODLIC = 'CV01', CODMOD = 3 WHERE DB = 1 AND NUMLIC = 16");
        conn->ExecSQL(QStringLiteral("UPDATE CADLIC SET %1 WHERE DB = 1 AND NUMLIC = 16").arg(QLatin1String(c.sql)));
        dm->ListarRegistrosEnvio("03", "2021");
        EXPECT_EQ(Numlics(dm->qryVisualizaEnvio), QStringList({"10", "11", "16", "12", "50"}));
    }
    // With both columns put back the waiver leaves the list again. This confirms that the starting
    // state of the cases above does not qualify by itself.
    conn->ExecSQL("UPDATE CADLIC SET MODLIC = 'CV01', CODMOD = 3 WHERE DB = 1 AND NUMLIC = 16");
    dm->ListarRegistrosEnvio("03", "2021");
    EXPECT_EQ(Numlics(dm->qryVisualizaEnvio), QStringList({"10", "11", "12", "50"}));
}

// A public call is ready once it has an item of its own (another procurement's items do not count);
// the resend list takes only what this layout sent (ENVIOTCE "DI", in any case).
TEST_F(DMDispensaTest, APublicCallIsReadyWithItsOwnItemAndTheResendListTakesOnlyThisLayoutsSends) {
    // Called publicly but without an item, waiver 17 is not ready yet. The other waivers' items
    // are in the same table, so an item test that forgot to compare NUMLIC would let it through
    // here.
    conn->ExecSQL("UPDATE CADLIC SET CHAMADAPUB = 'S' WHERE DB = 1 AND NUMLIC = 17");
    dm->ListarRegistrosEnvio("03", "2021");
    EXPECT_FALSE(Numlics(dm->qryVisualizaEnvio).contains("17"));
    conn->ExecSQL("INSERT INTO CADPROLIC (DB, PK_CADPROLIC, NUMLIC, ITEM, CADPRO, QUAN1, VAMED1, VATOMED1) "
                  "VALUES (1, 171, 17, 1, 'P1', 1, 5, 5)");
    dm->ListarRegistrosEnvio("03", "2021");
    EXPECT_TRUE(Numlics(dm->qryVisualizaEnvio).contains("17"));

    // Waiver 10 now has a court id, but its mark is that of another layout. It must not be offered
    // for resend here, as this layout would address that id under its own path. Waiver 18 gets the
    // mark in small letters and has to stay.
    conn->ExecSQL("UPDATE CADLIC SET CODTCE = '5003', ENVIOTCE = 'L1' WHERE DB = 1 AND NUMLIC = 10");
    conn->ExecSQL("UPDATE CADLIC SET ENVIOTCE = 'di' WHERE DB = 1 AND NUMLIC = 18");
    dm->ListarRegistrosReenvio("03", "2021");
    EXPECT_EQ(Numlics(dm->qryVisualizaReenvio), QStringList({"14", "18"}));
}

// The winning quote of an item is a classified one ("C") of the same product and item in first place:
// a quote turned down or of another product leaves the item valued by its own reference.
TEST_F(DMDispensaTest, TheWinningQuoteIsClassifiedAndOfTheItemsOwnProduct) {
    // The amount used is 24 for item 1 plus item 2's share. That share is 4 x 21 = 84 when the
    // quote wins, giving 108, or the item's own 3 x 20 = 60, giving 84 in all.
    const struct {
        const char *caso, *status, *produto;
        double valor, quantidade, utilizado;
    } casos[] = {
        {"classified quote of the product", "C", "P2", 21, 4, 24 + 84},
        {"quote turned down", "D", "P2", 20, 3, 24 + 60},
        {"quote of another product", "C", "P1", 20, 3, 24 + 60},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // Supplier 301's quote from the previous case is removed first, so each case has a single
        // quote competing for item 2.
        conn->ExecSQL("DELETE FROM CADPRO WHERE DB = 1 AND NUMLIC = 50 AND CODIF = 301");
        conn->ExecSQL("INSERT INTO CADPRO (DB, NUMLIC, CODIF, CADPRO, ITEM, ITEMP, STATUS, SUBEM, QUAN1, VAUN1, VATO1) "
                      "VALUES (1, 50, 301, :P, 2, 2, :S, '1', 4, 21, 84)",
                      {{"P", QString::fromLatin1(c.produto)}, {"S", QString::fromLatin1(c.status)}});
        dm->ListarRegistrosEnvio("03", "2021");
        ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 50));
        const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, 2020, {}, {}));
        ASSERT_EQ(j["item"].size(), 2u) << j["item"].dump();
        EXPECT_DOUBLE_EQ(j["item"][1]["valorDeReferencia"].get<double>(), c.valor);
        EXPECT_DOUBLE_EQ(j["item"][1]["quantidade"].get<double>(), c.quantidade);
        ASSERT_FALSE(j["recursoOrcamentario"].empty());
        ASSERT_FALSE(j["recursoOrcamentario"][0]["dotacao"].empty());
        EXPECT_DOUBLE_EQ(j["recursoOrcamentario"][0]["dotacao"][0]["valorASerUtilizado"].get<double>(),
                         c.utilizado);
    }
}

// Before 2020 a contracted supplier is one with a classified quote holding a place of 1 or more: a
// quote turned down, or one at place 0, does not make its supplier contracted.
TEST_F(DMDispensaTest, AQuoteTurnedDownOrAtPlaceZeroContractsNoSupplier) {
    // Supplier 300 is contracted in every case, so the list has one entry or two. A small "c"
    // counts as classified, a quote turned down does not count even in first place, and place 0 is
    // read as no place although it is a number.
    const struct {
        const char *status, *lugar;
        bool contratado;
    } casos[] = {{"c", "3", true}, {"D", "1", false}, {"C", "0", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.status) + " at place " + c.lugar);
        conn->ExecSQL("DELETE FROM CADPRO WHERE DB = 1 AND NUMLIC = 50 AND CODIF = 301");
        conn->ExecSQL("INSERT INTO CADPRO (DB, NUMLIC, CODIF, CADPRO, ITEM, ITEMP, STATUS, SUBEM, QUAN1, VAUN1, VATO1) "
                      "VALUES (1, 50, 301, 'P2', 2, 2, :S, :L, 3, 21, 63)",
                      {{"S", QString::fromLatin1(c.status)}, {"L", QString::fromLatin1(c.lugar)}});
        dm->ListarRegistrosEnvio("03", "2021");
        ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 50));
        const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, 2019, {}, {}));
        EXPECT_EQ(j["fornecedorContratado"].size(), c.contratado ? 2u : 1u) << j["fornecedorContratado"].dump();
    }
}

// A contracted price names the procurement item of its status row (CADPRO_STATUS.ITEM), not the
// final price's own item position, and takes that item's quantity.
TEST_F(DMDispensaTest, AContractedPriceNamesTheItemOfItsStatusRow) {
    // Both ITEMP columns move to 5 together, which keeps the final price joined to its status row.
    // ITEM in the status row is still 1, so the two candidates for the item's number now differ
    // and the body shows which one is used.
    conn->ExecSQL("UPDATE CADPRO_FINAL SET ITEMP = 5 WHERE DB = 1 AND NUMLIC = 50");
    conn->ExecSQL("UPDATE CADPRO_STATUS SET ITEMP = 5 WHERE DB = 1 AND NUMLIC = 50");
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 50));
    const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, 2019, {}, {}));
    ASSERT_EQ(j["fornecedorContratado"].size(), 1u);
    EXPECT_EQ(j["fornecedorContratado"][0]["precoContratado"],
              TJson::parse(R"([{"numeroItem":1,"valorUnitario":2.4,"quantidade":10}])"));
    // A final price turned down is no contracted price.
    conn->ExecSQL("UPDATE CADPRO_FINAL SET STATUS = 'D' WHERE DB = 1 AND NUMLIC = 50");
    // The body is built again without a new listing. The final prices are read while the body is
    // built, so the change is seen although the dataset still holds the earlier rows.
    const TJson k = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, 2019, {}, {}));
    ASSERT_EQ(k["fornecedorContratado"].size(), 1u);
    // The supplier stays in the list, since its quote still contracts it, and its prices become an
    // empty array instead of a missing key.
    EXPECT_EQ(k["fornecedorContratado"][0]["precoContratado"], TJson::array());
    // Nor is one of a session before the procurement's last.
    conn->ExecSQL("UPDATE CADPRO_FINAL SET STATUS = 'C' WHERE DB = 1 AND NUMLIC = 50");
    // With a session 2 registered, the final price, made in session 1, no longer belongs to the
    // last one. Its status was restored just before, so the session is the reason it drops out.
    conn->ExecSQL("INSERT INTO CADLIC_SESSAO (DB, PK_CADLIC_SESSAO, NUMLIC, SESSAO) VALUES (1, 2, 50, 2)");
    const TJson m = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, 2019, {}, {}));
    ASSERT_EQ(m["fornecedorContratado"].size(), 1u);
    EXPECT_EQ(m["fornecedorContratado"][0]["precoContratado"], TJson::array());
}

// A waiver neither released for purchase nor called publicly is not ready, however many items it has.
TEST_F(DMDispensaTest, AWaiverWithItemsButWithoutAPublicCallOrReleaseIsNotReady) {
    conn->ExecSQL("INSERT INTO CADPROLIC (DB, PK_CADPROLIC, NUMLIC, ITEM, CADPRO, QUAN1, VAMED1, VATOMED1) "
                  "VALUES (1, 171, 17, 1, 'P1', 1, 5, 5)");
    // The values are SQL literals placed straight into the statement, hence the inner quotes
    // around N and S and none around NULL. Null and "N" have to behave alike; a comparison that
    // mishandled null would tell them apart.
    const struct {
        const char *chamada;
        bool pronta;
    } casos[] = {{"NULL", false}, {"'N'", false}, {"'S'", true}};
    for (const auto &c : casos) {
        conn->ExecSQL(QStringLiteral("UPDATE CADLIC SET CHAMADAPUB = %1 WHERE DB = 1 AND NUMLIC = 17")
                          .arg(QLatin1String(c.chamada)));
        dm->ListarRegistrosEnvio("03", "2021");
        EXPECT_EQ(Numlics(dm->qryVisualizaEnvio).contains("17"), c.pronta) << c.chamada;
    }
}

// The contracted suppliers come in the order of their place, whatever their codes: supplier 301 in
// first place before supplier 300 in second.
TEST_F(DMDispensaTest, TheContractedSuppliersComeInTheOrderOfTheirPlace) {
    // The fixture's supplier is moved to second place and the new one takes first place on another
    // item. Order by code, 300 before 301, and order by place now give opposite results.
    conn->ExecSQL("UPDATE CADPRO SET SUBEM = '2' WHERE DB = 1 AND NUMLIC = 50 AND CODIF = 300");
    conn->ExecSQL("INSERT INTO CADPRO (DB, NUMLIC, CODIF, CADPRO, ITEM, ITEMP, STATUS, SUBEM, QUAN1, VAUN1, "
                  "VATO1) VALUES (1, 50, 301, 'P2', 2, 2, 'C', '1', 3, 21, 63)");
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 50));
    const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, 2019, {}, {}));
    std::vector<std::string> documentos;
    for (const TJson &f : j["fornecedorContratado"])
        documentos.push_back(f["numeroDocumento"].get<std::string>());
    EXPECT_EQ(documentos, std::vector<std::string>({"111.222.333-44", "12.345.678/0001-90"}));
}

// A contracted price is a final price at a place of 1 or more read as a number: place "0" or "00" is
// none, "02" is one.
TEST_F(DMDispensaTest, AFinalPriceAtPlaceZeroIsNoContractedPrice) {
    // The supplier itself stays contracted through its quote in CADPRO, which is not touched. Only
    // the place in CADPRO_FINAL changes, so the effect is limited to the list of prices: "02"
    // reads as 2 and counts.
    const struct {
        const char *lugar;
        size_t precos;
    } casos[] = {{"0", 0}, {"00", 0}, {"02", 1}};
    for (const auto &c : casos) {
        conn->ExecSQL("UPDATE CADPRO_FINAL SET SUBEM = :S WHERE DB = 1 AND NUMLIC = 50",
                      {{"S", QString::fromLatin1(c.lugar)}});
        dm->ListarRegistrosEnvio("03", "2021");
        ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 50));
        const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, 2019, {}, {}));
        ASSERT_EQ(j["fornecedorContratado"].size(), 1u) << c.lugar;
        EXPECT_EQ(j["fornecedorContratado"][0]["precoContratado"].size(), c.precos) << c.lugar;
    }
}

// A supplier's contracted prices come in the order of its place on each item, not of the items'
// numbers: first place on item 2 before second place on item 1.
TEST_F(DMDispensaTest, AContractedSuppliersPricesComeInTheOrderOfItsPlace) {
    conn->ExecSQL("UPDATE CADPRO_FINAL SET SUBEM = '2' WHERE DB = 1 AND NUMLIC = 50 AND ITEMP = 1");
    conn->ExecSQL("INSERT INTO CADPRO_FINAL (DB, PK_CADPRO_FINAL, NUMLIC, CODIF, ITEMP, STATUS, SUBEM, "
                  "ULT_SESSAO, VAUNF) VALUES (1, 2, 50, 300, 2, 'C', '1', 1, 19.5)");
    // The new final price needs a status row of its own, since that row supplies the item's
    // number, 2, and through it the quantity 3.
    conn->ExecSQL("INSERT INTO CADPRO_STATUS (DB, NUMLIC, SESSAO, ITEMP, ITEM) VALUES (1, 50, 1, 2, 2)");
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 50));
    const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, 2019, {}, {}));
    ASSERT_EQ(j["fornecedorContratado"].size(), 1u);
    EXPECT_EQ(j["fornecedorContratado"][0]["precoContratado"],
              TJson::parse(R"([{"numeroItem":2,"valorUnitario":19.5,"quantidade":3},)"
                           R"({"numeroItem":1,"valorUnitario":2.4,"quantidade":10}])"));
}

// An opinion's registration with its class council goes with every kind but 3 (the "C" and "M"
// opinions): a technical opinion ("t", kind 2) keeps it.
TEST_F(DMDispensaTest, AnOpinionOfKindThreeGoesWithoutTheRegistrationWithItsClassCouncil) {
    // The letters lead to the kinds as follows: "t" to 2, "c" and "M" to 3, "O" to 1, with case
    // ignored. Two letters share kind 3, and both lose the registration.
    const struct {
        const char *parecer;
        int tipo;
        bool registro;
    } casos[] = {{"t", 2, true}, {"c", 3, false}, {"M", 3, false}, {"O", 1, true}};
    for (const auto &c : casos) {
        conn->ExecSQL("UPDATE PARECERLIC SET PARECER = :P WHERE CODPARECER = 1",
                      {{"P", QString::fromLatin1(c.parecer)}});
        dm->ListarRegistrosEnvio("03", "2021");
        ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 50));
        const TJson p = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, 2020, {}, {}))["parecer"][0];
        EXPECT_EQ(p["codTipoParecer"], c.tipo) << c.parecer;
        // The number and the state of the registration go or stay together. One without the other
        // would be an incomplete registration.
        EXPECT_EQ(p.contains("numeroRegistroOrgaoDeClasse"), c.registro) << c.parecer;
        EXPECT_EQ(p.contains("codUfRegistroOrgaoDeClasse"), c.registro) << c.parecer;
        if (c.registro) {
            EXPECT_EQ(p["numeroRegistroOrgaoDeClasse"], "OAB-GO 1234") << c.parecer;
            EXPECT_EQ(p["codUfRegistroOrgaoDeClasse"], 52) << c.parecer;
        }
    }
}

// A publicly held company ("SA - C.A." in any case) with its registration at the securities
// commission is one; without the registration it is not.
TEST_F(DMDispensaTest, APubliclyHeldCompanyIsReadInAnyCaseAndNeedsItsRegistration) {
    // The registration is given as an SQL literal with its quotes. A text of spaces counts as
    // missing, and a registration does not make a company of another type a publicly held one, so
    // both conditions are needed.
    const struct {
        const char *tipo, *cvm;
        bool aberta;
    } casos[] = {{"sa - c.a.", "'12345'", true}, {"SA - C.A.", "'  '", false}, {"LTDA", "'12345'", false}};
    for (const auto &c : casos) {
        conn->ExecSQL(QStringLiteral("UPDATE DESFOR SET TIPO_EMPRESA = '%1', NUMREGISTRO_CVM = %2 WHERE CODIF = 300")
                          .arg(QLatin1String(c.tipo), QLatin1String(c.cvm)));
        dm->ListarRegistrosEnvio("03", "2021");
        ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 50));
        const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, 2019, {}, {}));
        ASSERT_FALSE(j["fornecedorContratado"].empty()) << c.tipo;
        // The key is present with either true or false, so the expected value is compared directly
        // instead of testing for the key.
        EXPECT_EQ(j["fornecedorContratado"][0]["empresaDeCapitalAbertoCVM"], c.aberta) << c.tipo;
    }
}

// The allocations come in the order of their grouped columns: by the entity's and the unit's court
// codes before the budget sheet, so sheet 8 of unit 20 comes before sheet 7 of unit 21.
TEST_F(DMDispensaTest, TheAllocationsComeInTheOrderOfTheirCodesNotOfTheirSheets) {
    // The new unit's court code, 20, is lower than the 21 of the unit already in use, while its
    // sheet, 8, is higher than 7. Order by code and order by sheet therefore disagree.
    conn->ExecSQL("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, NOME, CODAUDESP) "
                  "VALUES (1, 3, '01', '002', '01', 'GABINETE', 20)");
    conn->ExecSQL("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, "
                  "PROGRAMA, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, FONGRUPO, FONCODIGO, "
                  "VINGRUPO, DOTAC) VALUES (1, 8, 8, 1, '01', '002', '01', '04', '122', '0004', '2005', '3', "
                  "'3', '90', '30', '00', '1', '500', '100', 500)");
    // Moving the second item to sheet 8 splits the waiver's amount over two allocations. With both
    // items on one sheet there would be a single entry and no order to check.
    conn->ExecSQL("UPDATE CADPROLIC SET FICHA = 8 WHERE PK_CADPROLIC = 502");
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 50));
    const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, 2019, {}, {}));
    std::vector<int> unidades;
    ASSERT_FALSE(j["recursoOrcamentario"].empty());
    for (const TJson &d : j["recursoOrcamentario"][0]["dotacao"])
        unidades.push_back(d["codUnidadeOrcamentaria"].get<int>());
    EXPECT_EQ(unidades, std::vector<int>({20, 21}));
}

// The items come in the order of their grouped columns: by their quotation's number (as text) before
// the item's own number, so item 2 of quotation "10/2019" comes before item 1 of quotation "9/2019".
TEST_F(DMDispensaTest, TheItemsComeInTheOrderOfTheirQuotationBeforeTheirNumber) {
    // As texts "10/2019" sorts before "9/2019", because "1" comes before "9"; as numbers it would
    // be the other way round. The later date lets the check below confirm that each item keeps its
    // own quotation's date.
    conn->ExecSQL("INSERT INTO CADORC (DB, ID_CADORC, NUMORC, DTORC) VALUES (1, 901, '10/2019', '2019-05-02')");
    conn->ExecSQL("UPDATE CADPROLIC SET ID_CADORC = 901, ITEMORC = 1 WHERE PK_CADPROLIC = 502");
    dm->ListarRegistrosEnvio("03", "2021");
    ASSERT_TRUE(dm->qryVisualizaEnvio.Locate("NUMLIC", 50));
    const TJson j = TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, 2019, {}, {}));
    std::vector<int> itens;
    std::vector<std::string> datas;
    for (const TJson &i : j["item"]) {
        itens.push_back(i["numeroItem"].get<int>());
        datas.push_back(i["dataCotacao"].get<std::string>());
    }
    EXPECT_EQ(itens, std::vector<int>({2, 1}));
    EXPECT_EQ(datas, std::vector<std::string>({"2019-05-02", "2019-05-01"}));
}

// The opinions are the distinct rows of date, kind, author's document, registration with the class
// council and its state's code: the author registered twice as a supplier (the state written in other
// letters) is one opinion, not two equal ones; registered again with another state it is two.
TEST_F(DMDispensaTest, AnOpinionWhoseAuthorIsRegisteredTwiceIsSentOnce) {
    // The shared check receives the opinion's expected date and a function that lists the waivers
    // and builds the body afresh, so it can change the data and call the function again. The
    // function returns the opinions of the 2019 layout first and then those of 2020.
    ConferePareceresDoAutorRegistradoDuasVezes("2019-05-08", [&] {
        std::vector<TJson> listas;
        dm->ListarRegistrosEnvio("03", "2021");
        // GoogleTest's fatal assertions can be used only in functions returning void, so the
        // function gives back an empty list when the waiver is missing. The shared check then has
        // nothing to compare against.
        if (!dm->qryVisualizaEnvio.Locate("NUMLIC", 50))
            return listas;
        for (const int exercicio : {2019, 2020})
            listas.push_back(
                TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, exercicio, {}, {}))["parecer"]);
        return listas;
    });
}

// The nature of the expense and the source of an allocation are the concatenations of the budget
// sheet's parts: with one part missing the whole code is missing, and it is sent as 0.
TEST_F(DMDispensaTest, AnAllocationWithAPartOfItsCodeMissingSendsThatCodeAsZero) {
    // 84 is the amount of waiver 50's allocation: 24 from the winning quote of item 1 plus 60 from
    // item 2's reference. A part missing from the code does not change the amount.
    ConfereDotacaoComParteFaltando(84, [&] {
        std::vector<TJson> listas;
        dm->ListarRegistrosEnvio("03", "2021");
        if (!dm->qryVisualizaEnvio.Locate("NUMLIC", 50))
            return listas;
        // Both layouts are built from the same row, the one before 2020 first. The shared check
        // receives the allocations of the first budget resource of each body.
        for (const int exercicio : {2019, 2020})
            listas.push_back(TColareJson::Ler(dm->MontaJSON(dm->qryVisualizaEnvio, exercicio, {}, {}))
                                 ["recursoOrcamentario"][0]["dotacao"]);
        return listas;
    });
}

} // namespace
