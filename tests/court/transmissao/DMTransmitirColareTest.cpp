/*
 * Checks the transmission data module, the rules behind the screen's filters and the entity lists,
 * with no window involved. The module tests give TDMTransmitirColare a factory that builds a stub
 * layout, then go the way of a real send: list, tick rows in the layout's dataset, transmit, read
 * cdsLog. The rules tests compare the text MontarFiltro builds and also run it as a filter on the
 * stub's rows. The entity test alone needs a database, which it fills from a script.
 */
#include "StubLayout.h"
#include "court/transmissao/RegrasTransmissao.h"
#include "foundation/db/SqlScript.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

namespace {

// Ticks one row, "S" in ENVIAR being what the stub's send filters on. The dataset must be listed
// first. When the key is not there the ASSERT fails the test but returns from this helper only, so
// the caller's next lines still run.
void Marcar(TClientDataSet &ds, int numlic) {
    ASSERT_TRUE(ds.Locate("NUMLIC", numlic));
    ds.Edit();
    ds.FieldByName("ENVIAR").SetAsString("S");
    ds.Post();
}

TEST(DMTransmitirColare, TransmissionHandsTheCallbackAndKeepsOnlyItsOwnRowsCutToWidth) {
    TLayoutStub *stub = nullptr;
    // The factory runs inside the constructor, so stub is set once this line is done. It is a
    // borrowed pointer: the factory gave the ownership away. An empty context will do, since
    // FabricaStub ignores it.
    TDMTransmitirColare dm(nullptr, {}, FabricaStub(stub));
    ASSERT_NE(stub, nullptr);
    // FabricaStub returns null for every layout but LicitacaoFase1, and a null layout counts as
    // not available.
    EXPECT_FALSE(dm.Disponivel(TLayoutTransmissao::ContratoAditivo));
    EXPECT_FALSE(dm.cdsLog.Active());

    // The log is still closed here, so this call also shows that Log opens it by itself.
    dm.Log("E", "antes", "d", "s", "A");
    EXPECT_EQ(dm.cdsLog.RecordCount(), 1);

    dm.ListarRegistrosEnvio(TLayoutTransmissao::LicitacaoFase1, "03", "2024");
    // The stub notes year before month, hence "2024" + "03".
    EXPECT_EQ(stub->Listagens, QStringList{"202403"});
    // Of the two ticked rows the stub sends 1 and fails 2, so exactly one log row is expected
    // below.
    Marcar(stub->Lista, 1);
    Marcar(stub->Lista, 2);
    dm.Transmitir(TLayoutTransmissao::LicitacaoFase1, "03", "2024");

    ASSERT_EQ(stub->Transmissoes.size(), 1u);
    EXPECT_EQ(stub->Transmissoes[0], std::make_pair(QString("03"), QString("2024")));
    ASSERT_EQ(dm.cdsLog.RecordCount(), 1); // the row logged before the run is gone
    dm.cdsLog.First();
    EXPECT_EQ(dm.cdsLog.FieldByName("TIPO").AsString(), "E");
    EXPECT_EQ(dm.cdsLog.FieldByName("MSG_ERRO").AsString(), "Erro inesperado no envio.");
    // The stub's detail is 6000 characters long; the log keeps the first 5000.
    EXPECT_EQ(dm.cdsLog.FieldByName("DETALHE_ERRO").AsString(), QString(5000, 'x'));
    EXPECT_EQ(dm.cdsLog.FieldByName("SOLUCAO").AsString(), "Verifique.");
    EXPECT_EQ(dm.cdsLog.FieldByName("ARQUIVO").AsString(), "STUB");

    // A run without failures leaves the log open and empty.
    dm.ListarRegistrosEnvio(TLayoutTransmissao::LicitacaoFase1, "03", "2024");
    // Row 1 was sent and is no longer listed; rows 2 and 3 came back with "N". Ticking 3 alone
    // keeps the failing row 2 out of this run.
    Marcar(stub->Lista, 3);
    dm.Transmitir(TLayoutTransmissao::LicitacaoFase1, "03", "2024");
    EXPECT_TRUE(dm.cdsLog.Active());
    EXPECT_EQ(dm.cdsLog.RecordCount(), 0);
}

TEST(DMTransmitirColare, EveryFieldIsCutAtItsWidth) {
    TLayoutStub *stub = nullptr;
    TDMTransmitirColare dm(nullptr, {}, FabricaStub(stub));
    // Each text is longer than its field: 3 against 1, 300 against 255, 5001 against 5000, 1200
    // against 1000 and 150 against 100.
    dm.Log(QString(3, 'T'), QString(300, 'm'), QString(5001, 'd'), QString(1200, 's'), QString(150, 'a'));
    EXPECT_EQ(dm.cdsLog.FieldByName("TIPO").AsString().size(), 1);
    EXPECT_EQ(dm.cdsLog.FieldByName("MSG_ERRO").AsString().size(), 255);
    EXPECT_EQ(dm.cdsLog.FieldByName("DETALHE_ERRO").AsString().size(), 5000);
    EXPECT_EQ(dm.cdsLog.FieldByName("SOLUCAO").AsString().size(), 1000);
    EXPECT_EQ(dm.cdsLog.FieldByName("ARQUIVO").AsString().size(), 100);
}

TEST(DMTransmitirColare, CallbackKeptByALayoutOutlivingTheModuleDoesNothing) {
    TProcGenerica guardado;
    // Puts the callback in a variable of the test instead of in the layout, so that it outlives
    // both the layout and the module.
    struct TGuarda : TLayoutStub {
        TProcGenerica *destino;
        void SetAddLog(TProcGenerica p) override { *destino = p; }
    };
    auto fabrica = [&](TLayoutTransmissao l,
                       const TContextoLayoutColare &) -> std::unique_ptr<ILayoutTransmissao> {
        if (l != TLayoutTransmissao::Dispensa)
            return nullptr;
        auto g = std::make_unique<TGuarda>();
        g->destino = &guardado;
        return g;
    };
    {
        TDMTransmitirColare dm(nullptr, {}, fabrica);
        dm.ListarRegistrosEnvio(TLayoutTransmissao::Dispensa, "01", "2024");
        // No row is ticked, so the stub's send loop has no rows and does not call its own Log,
        // which the override above leaves unset.
        dm.Transmitir(TLayoutTransmissao::Dispensa, "01", "2024");
    }
    // Without this check the test would prove nothing if the module had never handed over a
    // callback.
    ASSERT_TRUE(guardado);
    guardado("E", "m", "d", "s", "a"); // no crash
}

TEST(RegrasTransmissao, FilterPartsInOrderQuotedAndSkippedWhenEmpty) {
    TFiltrosTransmissao f;
    f.Entidade = "3";
    f.Licitacao = "000012/24";
    // The blanks around the name are trimmed before the closing "%" is added: " ab " becomes
    // 'ab%'.
    f.NomeContratado = " ab ";
    EXPECT_EQ(TRegrasTransmissao::MontarFiltro(f),
              "EMPRESA = 3 AND PROCLIC = '000012/24' AND CONTRATADONOME LIKE 'ab%'");

    TFiltrosTransmissao g;
    // Only the slash of the mask is left here, which counts as empty: no PROCLIC part appears in
    // the result.
    g.Licitacao = "      /  "; // an untouched mask
    g.Contrato = "0001/24";
    // Names the field that Contrato is compared with; it becomes the left side of CONTRATO =
    // '0001/24'.
    g.CampoContrato = "CONTRATO";
    g.Termo = "00002/24";
    g.Empenho = "15";
    g.Contratado = "7";
    // The apostrophe must be doubled inside the quoted text, or it would end the literal early.
    g.NomeContratado = "D'Ávila";
    g.DocContratado = "12.345";
    EXPECT_EQ(TRegrasTransmissao::MontarFiltro(g),
              "CONTRATO = '0001/24' AND TERMO = '00002/24' AND NEMPG = 15 AND CODIF = 7 AND "
              "CONTRATADONOME LIKE 'D''Ávila%' AND CPFCNPJ LIKE '12.345%'");
    EXPECT_EQ(TRegrasTransmissao::MontarFiltro({}), "");
}

TEST(RegrasTransmissao, FilterWorksOnTheDataset) {
    TLayoutStub s;
    s.ListarRegistrosEnvio("01", "2024");
    TFiltrosTransmissao f;
    f.Entidade = "3";
    f.Licitacao = "000012/24";
    // Stub row n has PROCLIC n * 6 padded to six digits, so 000012/24 is row 2 and no other.
    s.Lista.SetFilter(TRegrasTransmissao::MontarFiltro(f));
    s.Lista.SetFiltered(true);
    EXPECT_EQ(s.Lista.RecordCount(), 1);
    EXPECT_EQ(s.Lista.FieldByName("NUMLIC").AsInteger(), 2);
}

// The entity, commitment and contractor boxes hold numbers: a text that is not one (pasted, or set by
// code) meets no row instead of becoming part of the filter, where it could widen the list past the
// entities the user may see.
TEST(RegrasTransmissao, ANumberBoxThatHoldsNoNumberMeetsNoRow) {
    // The list needs these two fields for a filter to name them; the stub leaves them empty in its
    // rows.
    TLayoutStub s({QStringLiteral("NEMPG"), QStringLiteral("CODIF")});
    s.ListarRegistrosEnvio("01", "2024");
    struct Caso {
        const char *entidade, *empenho, *contratado;
    };
    // Pasted in unchanged, a text such as "15 OR EMPRESA = 3" would let in all three stub rows.
    // The last case puts a bad text in two boxes at once.
    const Caso casos[] = {
        {"", "15 OR EMPRESA = 3", ""},
        {"", "", "7 OR EMPRESA = 3"},
        {"5 OR EMPRESA = 3", "", ""},
        {"", "1 OR 1 = 1", "x"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.entidade) + "|" + c.empenho + "|" + c.contratado);
        TFiltrosTransmissao f;
        f.ApenasEntidades = true;
        f.Entidades = {QStringLiteral("5")}; // the user may see entity 5 alone; the rows are of entity 3
        f.Entidade = QString::fromUtf8(c.entidade);
        f.Empenho = QString::fromUtf8(c.empenho);
        f.Contratado = QString::fromUtf8(c.contratado);
        s.Lista.SetFiltered(false);
        s.Lista.SetFilter(TRegrasTransmissao::MontarFiltro(f));
        s.Lista.SetFiltered(true);
        EXPECT_EQ(s.Lista.RecordCount(), 0) << TRegrasTransmissao::MontarFiltro(f).toStdString();
    }
    // Numbers, blanks around them included, filter as before.
    TFiltrosTransmissao f;
    f.Entidade = QStringLiteral(" 3 ");
    f.Empenho = QStringLiteral("15 ");
    f.Contratado = QStringLiteral(" 7");
    EXPECT_EQ(TRegrasTransmissao::MontarFiltro(f), "EMPRESA = 3 AND NEMPG = 15 AND CODIF = 7");
}

TEST(RegrasTransmissao, YearsAndOrdersMode) {
    const QStringList anos = TRegrasTransmissao::Anos();
    EXPECT_EQ(anos.first(), "2026");
    EXPECT_EQ(anos.last(), "2015");
    // Both ends count: 2026 - 2015 + 1 = 12.
    EXPECT_EQ(anos.size(), 12);
    EXPECT_TRUE(TRegrasTransmissao::ModoPedidos("2023"));
    // 2022 and 2023 lie on either side of the switch to orders mode; an empty year does not turn
    // it on.
    EXPECT_FALSE(TRegrasTransmissao::ModoPedidos("2022"));
    EXPECT_FALSE(TRegrasTransmissao::ModoPedidos(""));
}

TEST(RegrasTransmissao, PasteAndKeyFiltersOfTheDocument) {
    EXPECT_TRUE(TRegrasTransmissao::ColagemDocValida("12.345.678/0001-90"));
    EXPECT_TRUE(TRegrasTransmissao::ColagemDocValida("123%"));
    // A paste is judged as a whole, so one blank or letter refuses the entire text. A text of
    // blanks alone is refused too.
    EXPECT_FALSE(TRegrasTransmissao::ColagemDocValida("12 34"));
    EXPECT_FALSE(TRegrasTransmissao::ColagemDocValida("12a"));
    EXPECT_FALSE(TRegrasTransmissao::ColagemDocValida("   "));
    EXPECT_TRUE(TRegrasTransmissao::TeclaDocValida('7'));
    // Code 22 is a control character, not printable text, and must pass although it is not among
    // the document's characters.
    EXPECT_TRUE(TRegrasTransmissao::TeclaDocValida(QChar(22)));
    EXPECT_FALSE(TRegrasTransmissao::TeclaDocValida('a'));
    // 0x2013 is the en dash, which looks like the accepted "-" but is a different character.
    EXPECT_FALSE(TRegrasTransmissao::TeclaDocValida(QChar(0x2013)));
}

} // namespace

namespace {

// The year list is "2026" down to "2015", newest first: twelve years, each item its own value. Which
// one the window opens on, by the clock, is the window's test.
TEST(RegrasTransmissao, TheYearListRunsFrom2026DownTo2015) {
    QStringList ate2026;
    for (int a = 2026; a >= 2015; --a)
        ate2026 << QString::number(a);
    EXPECT_EQ(TRegrasTransmissao::Anos(), ate2026);
}

} // namespace

namespace {

// The screen's entity lists on a small register: incorporated entities are never offered, the
// granted ones only when asked for a login that is not a master's ("@"), an empty first entry
// standing for all, and nothing at all (not even that entry) when no entity qualifies.
TEST(DMTransmitirColareEntidades, ListsLeaveOutIncorporatedEntitiesAndFollowTheGrants) {
    TTestDatabases dbs;
    auto conn = dbs.Connect(TSuiteDatabase::Contabil);
    conn->Open();
    // INCORPORADO takes its three forms here: NULL and 'N' keep an entity on offer, 'S' removes
    // it. Entity 10 goes in before entity 1, so the expected order 1, 10 is not the order of
    // insertion.
    TSqlScript::Run(*conn, QStringLiteral(R"(
INSERT INTO CADCLI (DB, EMPRESA, MEXER) VALUES (1, 1, '2026');
INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, INCORPORADO) VALUES (1, 10, 'INSTITUTO', NULL);
INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, INCORPORADO) VALUES (1, 1, 'PREFEITURA', 'N');
INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, INCORPORADO) VALUES (1, 3, 'FUNDO ANTIGO', 'S');
INSERT INTO SENHA_EMPRESA (DB, LOGIN, EMPRESA) VALUES (1, 'ana', 10);
INSERT INTO SENHA_EMPRESA (DB, LOGIN, EMPRESA) VALUES (1, 'ana', 3);
INSERT INTO SENHA_EMPRESA (DB, LOGIN, EMPRESA) VALUES (1, 'rui', 3);
)"),
                    QStringLiteral("fixture"));
    TLayoutStub *stub = nullptr;
    TContextoLayoutColare contexto;
    // The context holds a plain pointer. conn and dbs are declared before dm and so are destroyed
    // after it.
    contexto.Conexao = conn.get();
    TDMTransmitirColare dm(nullptr, contexto, FabricaStub(stub));
    // itens and valores run in parallel: the text at an index belongs to the value at the same
    // index, the empty first entry included.
    const struct {
        const char *login;
        bool apenasPermitidas;
        QStringList itens, valores;
    } casos[] = {
        {"ana", false, {"", "1 - PREFEITURA", "10 - INSTITUTO"}, {"", "1", "10"}},
        {"ana", true, {"", "10 - INSTITUTO"}, {"", "10"}},
        {"@mestre", true, {"", "1 - PREFEITURA", "10 - INSTITUTO"}, {"", "1", "10"}},
        {"rui", true, {}, {}}, // granted only an incorporated entity
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.login) + (c.apenasPermitidas ? " granted" : " all"));
        // The old entries show that both lists are cleared first, even in the last case, where
        // nothing is put in their place.
        QStringList itens{"velho"}, valores{"velho"};
        dm.PreencherComboEntidadesComValues(itens, valores, c.login, c.apenasPermitidas);
        EXPECT_EQ(itens, c.itens);
        EXPECT_EQ(valores, c.valores);
    }
}

} // namespace
