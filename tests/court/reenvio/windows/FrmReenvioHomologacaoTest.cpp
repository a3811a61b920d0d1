// The resend and homologation windows on Qt's offscreen platform, over the fixture waivers and the
// loopback court, and the rules they share: the checks before an operation and the ticked rows
// the user sees.
#include "court/layouts/ContratoFixture.h"
#include "court/layouts/DMRecDespCOVID.h"
#include "court/reenvio/windows/FrmHomologarColare.h"
#include "court/reenvio/windows/FrmRetransmitirColare.h"
#include "court/transmissao/RegrasTransmissao.h"
#include "court/transmissao/windows/FrmAguarde.h"
#include "foundation/ui/DataSetTableModel.h"
#include "model/ColareSessao.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// ---------------------------------------------------------------- rules

TEST(RegrasReenvio, TheRectificationConditionQuotesTheSiglas) {
    // The siglas become quoted text inside a filter expression, with a space at each end that is
    // part of the expected value. In the second case L'C turns into 'L''C', since a single quote
    // inside the text would end it early.
    EXPECT_EQ(TRegrasTransmissao::FiltroRetificacao("LIC", "CONTRATO_INI"),
              " SIGLA_PRESTACAO = 'LIC' AND SIGLA_LAYOUT = 'CONTRATO_INI' ");
    EXPECT_EQ(TRegrasTransmissao::FiltroRetificacao("L'C", "X"),
              " SIGLA_PRESTACAO = 'L''C' AND SIGLA_LAYOUT = 'X' ");
}

// MontarFiltro joins one condition for each search field the user filled in. An edit with a mask
// is never really empty: untouched, it still holds blanks and a slash, and those must not become a
// condition.
TEST(RegrasReenvio, FilterBuilderSkipsUntouchedMasksAndQuotesNames) {
    // The fourth value names the column that the contract number is compared with, CODIGO or
    // CONTRATO. Text is trimmed only at its ends, so "  12 /21" gives '12 /21' with the inner
    // blank kept. The name and the document are prefixes: a % is added at the end, even after one
    // the user typed, as in 12.345%%. The last two values are the "all entities" flag and the
    // user's list; an empty list gives a condition that matches no row, and a chosen entity wins
    // over the list.
    const struct {
        TFiltrosTransmissao f;
        const char *esperado;
    } casos[] = {
        {{"", "      /  ", "    /  ", "CODIGO", "     /  ", "", "", "", ""}, ""},
        {{"3", "/", "", "CONTRATO", "", " ", "", "", ""}, "EMPRESA = 3"},
        {{"", "000012/21", "", "CODIGO", "", "", "", "D'Ávila", ""},
         "PROCLIC = '000012/21' AND CONTRATADONOME LIKE 'D''Ávila%'"},
        {{"", "  12 /21", "", "CODIGO", "", "", "", "", ""}, "PROCLIC = '12 /21'"},
        {{"", "", "0015/19", "CONTRATO", "00001/19", "", "77", "", "12.345%"},
         "CONTRATO = '0015/19' AND TERMO = '00001/19' AND CODIF = 77 AND CPFCNPJ LIKE '12.345%%'"},
        // "all entities" is the entities of the user's list (its blank first entry is none of them)
        {{"", "", "", "CODIGO", "", "", "", "", "", true, {"", "1", "4"}}, "EMPRESA IN (1, 4)"},
        {{"", "", "", "CODIGO", "", "", "", "", "", true, {""}}, "EMPRESA IS NULL AND EMPRESA IS NOT NULL"},
        {{"4", "", "", "CODIGO", "", "", "", "", "", true, {"", "1", "4"}}, "EMPRESA = 4"},
    };
    // The expected text is read as UTF-8 because of the accented name, and it also labels the case
    // when it fails.
    for (const auto &c : casos)
        EXPECT_EQ(TRegrasTransmissao::MontarFiltro(c.f), QString::fromUtf8(c.esperado)) << c.esperado;
}

// ConfirmarHomologacao reports through two callbacks, one that warns and one that asks, so the
// checks run here without a window. Both the result and the exact order of the questions are
// compared, because a refusal must stop the questions after it.
TEST(RegrasReenvio, HomologationChecksOverCertificatePolicyAndEnvironment) {
    const QString oficial = TRegrasTransmissao::kMsgAmbienteOficial;
    const QString a1 = TRegrasTransmissao::kMsgA1Confirmar;
    // Each row holds a certificate, the user and environment, the two answers and what must
    // follow. A password of blanks counts as none: a warning and no question. An A1 with a
    // password asks first about the certificate, and a No there means the environment question is
    // not reached. The environment is asked about only for a programmer on the official one. The
    // flag that opens the certificate turns the A1 checks off, and "a1" in lower case is not taken
    // for an A1.
    struct TCaso {
        TCertificadoHomologacao cert;
        bool programador;
        TColareAmbiente ambiente;
        bool respostaA1, respostaAmbiente;
        bool esperado;
        QStringList perguntas; // "texto|default yes?"
        QString aviso;
    } casos[] = {
        {{false, "A1", "  "},
         true,
         TColareAmbiente::Oficial,
         true,
         true,
         false,
         {},
         TRegrasTransmissao::kMsgA1SemSenha},
        {{false, "A1", "x"}, false, TColareAmbiente::Oficial, false, true, false, {a1 + "|1"}, {}},
        {{false, "A1", "x"}, false, TColareAmbiente::Oficial, true, true, true, {a1 + "|1"}, {}},
        {{false, "A1", "x"},
         true,
         TColareAmbiente::Oficial,
         true,
         false,
         false,
         {a1 + "|1", oficial + "|0"},
         {}},
        {{true, "A1", ""}, false, TColareAmbiente::Oficial, false, false, true, {}, {}},
        {{false, "a1", ""}, false, TColareAmbiente::Teste, false, false, true, {}, {}},
        {{false, "A3", ""}, true, TColareAmbiente::Teste, false, false, true, {}, {}},
        {{false, "A3", ""}, true, TColareAmbiente::Oficial, false, true, true, {oficial + "|0"}, {}},
    };
    for (const auto &c : casos) {
        QStringList perguntas;
        QString aviso;
        const bool r = TRegrasTransmissao::ConfirmarHomologacao(
            c.cert, c.programador, c.ambiente, [&](const QString &m) { aviso = m; },
            [&](const QString &m, bool simPadrao) {
                // The suffix records the button proposed to the user: 1 for Yes, as with the A1
                // question, and 0 for No, as with the official environment.
                perguntas << m + (simPadrao ? "|1" : "|0");
                return m == a1 ? c.respostaA1 : c.respostaAmbiente;
            });
        SCOPED_TRACE(c.cert.Tipo.toStdString() + "/" + c.cert.Senha.toStdString());
        EXPECT_EQ(r, c.esperado);
        EXPECT_EQ(perguntas, c.perguntas);
        EXPECT_EQ(aviso, c.aviso);
    }
}

// FiltrarMarcadosVisiveis clears the tick of each row that the active filter hides and tells
// whether a tick is left. The four rows cover a visible tick, a tick of another entity, a row
// without a tick and a tick on a row with a null name.
TEST(RegrasReenvio, TicksHiddenByTheUsersFilterAreDroppedBeforeActing) {
    TClientDataSet ds;
    ds.FieldDefs().push_back({"ENVIAR", TFieldType::ftString, 1});
    ds.FieldDefs().push_back({"EMPRESA", TFieldType::ftInteger, 0});
    ds.FieldDefs().push_back({"NOME", TFieldType::ftString, 20});
    ds.CreateDataSet();
    const struct {
        const char *marca;
        int empresa;
        const char *nome;
    } linhas[] = {{"S", 1, "a"}, {"S", 2, "b"}, {"N", 1, "c"}, {"S", 1, nullptr}};
    for (const auto &l : linhas) {
        ds.Append();
        ds.FieldByName("ENVIAR").SetAsString(l.marca);
        ds.FieldByName("EMPRESA").SetAsInteger(l.empresa);
        // The name is left unset for the last row, so it is null and not an empty text; LIKE 'a%'
        // does not match it and the row is hidden.
        if (l.nome)
            ds.FieldByName("NOME").SetAsString(l.nome);
        ds.Post();
    }
    ds.SetFilter("EMPRESA = 1 AND NOME LIKE 'a%'");
    ds.SetFiltered(true);
    ASSERT_TRUE(TRegrasTransmissao::FiltrarMarcadosVisiveis(ds, "ENVIAR"));
    // RecordCount counts the rows the filter lets through: of three ticked rows only the one of
    // entity 1 named "a" remains.
    ASSERT_EQ(ds.RecordCount(), 1);
    EXPECT_EQ(ds.FieldByName("NOME").AsString(), "a");
    // The filter is lifted before counting, since the question is what happened to the rows that
    // could not be seen.
    ds.SetFiltered(false);
    int marcadas = 0;
    for (ds.First(); !ds.Eof(); ds.Next())
        marcadas += ds.FieldByName("ENVIAR").AsString() == "S";
    EXPECT_EQ(marcadas, 1) << "the ticks of entity 2 and of the row without a name were hidden";

    // No filter: every tick stands; nothing ticked: false.
    ds.SetFilter(QString());
    EXPECT_TRUE(TRegrasTransmissao::FiltrarMarcadosVisiveis(ds, "ENVIAR"));
    // The filter is switched off again before the loop, so that the walk reaches each row and
    // leaves no tick behind.
    ds.SetFiltered(false);
    for (ds.First(); !ds.Eof(); ds.Next()) {
        ds.Edit();
        ds.FieldByName("ENVIAR").SetAsString("N");
        ds.Post();
    }
    EXPECT_FALSE(TRegrasTransmissao::FiltrarMarcadosVisiveis(ds, "ENVIAR"));
}

// ---------------------------------------------------------------- windows

// The fields a grid shows, in the order shown, each with its caption ("FIELD|caption").
QStringList ColunasVisiveis(QTableView *grid) {
    // Gives the columns as the user sees them, so one comparison covers presence, order and
    // caption. A grid without the dataset model gives an empty list.
    QStringList r;
    auto *m = TDataSetTableModel::DoGrid(grid);
    if (!m)
        return r;
    const QHeaderView *h = grid->horizontalHeader();
    for (int v = 0; v < h->count(); ++v) {
        // The loop counts positions on screen, while the model and the hidden flag go by logical
        // column; a column that was moved would otherwise be reported in the wrong place.
        const int c = h->logicalIndex(v);
        if (!grid->isColumnHidden(c))
            r << m->FieldName(c) + "|" + m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    return r;
}

// The fixture opens the two windows with their callbacks tied to its own fields, so a test chooses
// the environment, the kind of user or the certificate by setting a field. The callbacks read the
// field when they are called: a change made after the window opened still counts.
class FrmReenvioTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        temporaria = tmp.filePath("temp");
        QDir().mkpath(temporaria);
        qputenv("TMPDIR", temporaria.toLocal8Bit());
    }
    void TearDown() override {
        qunsetenv("TMPDIR");
        LayoutTest::TearDown();
    }
    void Representar(const QString &token = QStringLiteral("token-abc")) {
        TRepresentacao r;
        r.Codigo = 1;
        sessao->SetRepresentacaoSelecionada(&r);
        // The token belongs to the representation selected at that moment, so it is set after the
        // selection. A blank one lets a test have a representation without access.
        sessao->TokenRepresentacaoSelecionada().Valor = token;
    }
    // The window opens on March of the given year. An empty factory leaves it with its usual
    // members; a factory that returns null for a layout takes that layout's tab away.
    std::unique_ptr<TFrmRetransmitirColare> Reenvio(int ano = 2021, TFabricaMembroColare fabrica = {}) {
        auto f = std::make_unique<TFrmRetransmitirColare>(contexto, nullptr, std::move(fabrica),
                                                          [this](const QString &u) { enderecos << u; });
        // The current year has to be known before the window is shown, because the year list and
        // the captions that depend on the year are settled when it opens.
        f->AnoAtual = [ano] { return ano; };
        f->Ambiente = [this] { return ambiente; };
        f->UsuarioProgramadorOuSuporte = [this] { return programador; };
        f->show();
        // Index 2 is March, the month of the fixture's waivers. Setting the index from code does
        // not emit activated, so nothing is listed here; a test of the month change emits the
        // signal itself.
        f->cboMes->setCurrentIndex(2);
        return f;
    }
    // The court reports the waiver of bidding 14 as awaiting homologation.
    void UmaDispensaNaoHomologada() {
        colare->Programar(
            "GET", "/api/rest/colareService/5208707/enviosNaoHomologados",
            TRespostaColare::Json(
                200,
                R"([{"siglaPrestacaoDeContas":"LIC","siglaLayout":"DISPENSA_INEXIG","id":"5001","mesReferencia":"03","anoReferencia":"2021","recibo":"REC-14"}])"));
    }
    // The court lists these sends of the layout, each {id, reference year, receipt} of March, as
    // awaiting homologation.
    void NaoHomologados(const char *layout, const QList<QStringList> &envios) {
        // Each inner list is id, year and receipt, put into the JSON element in that order. A list
        // that is too short gives empty texts instead of failing.
        QStringList itens;
        for (const QStringList &e : envios)
            itens << QStringLiteral(R"({"siglaPrestacaoDeContas":"LIC","siglaLayout":"%1","id":"%2",)"
                                    R"("mesReferencia":"03","anoReferencia":"%3","recibo":"%4"})")
                         .arg(QLatin1String(layout), e.value(0), e.value(1), e.value(2));
        colare->Programar("GET", "/api/rest/colareService/5208707/enviosNaoHomologados",
                          TRespostaColare::Json(200, ("[" + itens.join(QLatin1Char(',')) + "]").toStdString()));
    }
    // The certificate, the user and the environment are callbacks as in the resend window. The
    // year comes through Exercicio, since this window works on the exercise and has no month to
    // choose.
    std::unique_ptr<TFrmHomologarColare> Homologacao(int exercicio = 2021,
                                                     TFabricaMembroColare fabrica = {}) {
        auto f = std::make_unique<TFrmHomologarColare>(contexto, nullptr, std::move(fabrica),
                                                       [this](const QString &u) { enderecos << u; });
        f->DM()->CodigoMunicipio = [] { return QStringLiteral("5208707"); };
        f->Exercicio = [exercicio] { return exercicio; };
        f->Ambiente = [this] { return ambiente; };
        f->UsuarioProgramadorOuSuporte = [this] { return programador; };
        f->Certificado = [this] { return certificado; };
        f->show();
        return f;
    }
    // Does what a mouse click does on the tick cell of a bidding: finds the row by NUMLIC, makes
    // the cell current and emits clicked. The click toggles, so a second call on the same row
    // takes the tick away.
    template <class TAba> static void Clicar(TAba &aba, int numlic, const char *campo) {
        auto *m = TDataSetTableModel::DoGrid(aba.Pagina->grid);
        TClientDataSet *ds = m->DataSet();
        // A failed ASSERT leaves only this helper and the test goes on; the number in the message
        // tells which bidding was not in the list. A row hidden by the filter cannot be clicked,
        // so ticks come before filters.
        ASSERT_TRUE(ds->Locate("NUMLIC", numlic)) << numlic;
        // Locate has moved the dataset's cursor, and CurrentRow turns that into the row of the
        // grid. The column is looked up by field name, as its place depends on the layout.
        const QModelIndex i = m->index(m->CurrentRow(), m->ColumnOf(campo));
        aba.Pagina->grid->setCurrentIndex(i);
        emit aba.Pagina->grid->clicked(i);
    }
    static QStringList Coluna(TClientDataSet &ds, const char *campo) {
        QStringList r;
        for (ds.First(); !ds.Eof(); ds.Next())
            r << ds.FieldByName(campo).AsString();
        return r;
    }
    void Motivo(TFrmRetransmitirColare &f, const QString &texto) {
        // The first entry of the type list is sent as 2 and the second as 3, so tests that use
        // this helper expect a codTipoEnvio of 3.
        f.cboTipoReenvio->setCurrentIndex(1);
        f.mmoReenvio->setPlainText(texto);
    }

    QString temporaria;
    QStringList enderecos;
    // The starting values are those that raise no question: the test environment, an ordinary user
    // and an A3 certificate, which homologates by uploading the PDF. A test changes only what it
    // is about.
    TColareAmbiente ambiente = TColareAmbiente::Teste;
    bool programador = false;
    TCertificadoHomologacao certificado{false, "A3", ""};
};

// Both reason edits must take the key themselves. The cursor starts at position 3 with nothing
// selected, so a full selection can only come from the key.
TEST_F(FrmReenvioTest, CtrlAInEitherReasonSelectsItsWholeText) {
    auto f = Reenvio();
    for (QPlainTextEdit *m : {f->mmoReenvio, f->mmoRetificacao}) {
        SCOPED_TRACE(m->objectName().toStdString());
        m->setPlainText("primeira linha\nsegunda linha");
        QTextCursor c = m->textCursor();
        c.setPosition(3);
        m->setTextCursor(c);
        QTest::keyClick(m, Qt::Key_A, Qt::ControlModifier);
        // selectedText gives Qt's paragraph separator, U+2029, where the text has a line break;
        // comparing with \n would fail although the selection is right.
        EXPECT_EQ(m->textCursor().selectedText(),
                  QString("primeira linha") + QChar(0x2029) + "segunda linha");
        EXPECT_EQ(m->toPlainText(), "primeira linha\nsegunda linha") << "the key is not typed";
    }
}

// The whole path of the button: list, tick, type and reason, send, store the new id, list again.
// The request still goes to the id the court gave before, 5001, and only the reply brings 6001.
TEST_F(FrmReenvioTest, TransmitirResendsTheTickedRowWithTheTypeAndTrimmedReasonAndListsAgain) {
    Representar();
    colare->Programar("PUT", "/recepcao/LIC/DISPENSA_INEXIG/.*", TRespostaColare::Envio("6001", "R2"));
    auto f = Reenvio();
    auto *aba = f->Aba(TMembroColare::Dispensa);
    ASSERT_NE(aba, nullptr);
    EXPECT_NE(f->Aba(TMembroColare::ContratoAditivo), nullptr);
    EXPECT_NE(f->Aba(TMembroColare::ContratoRescisao), nullptr);
    EXPECT_EQ(f->windowTitle(), "Reenvio Colare");
    aba->Pagina->Botao("Listar")->click();
    Clicar(*aba, 14, "ENVIAR");
    // The blanks around the reason are there to be removed: the body below must hold the bare
    // text.
    Motivo(*f, "  Erro de digitação  ");
    aba->Pagina->Botao("Transmitir")->click();
    const auto puts = Pedidos("PUT");
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0].Alvo, "/recepcao/LIC/DISPENSA_INEXIG/03/2021/5001");
    const TJson corpo = TColareJson::Ler(QByteArray::fromStdString(puts[0].Corpo));
    EXPECT_EQ(corpo["codTipoEnvio"], 3);
    EXPECT_EQ(corpo["motivoAtualizacaoCorrecao"], "Erro de digitação");
    // The new id is kept in the waiver's own row, because the next resend or homologation has to
    // address it.
    EXPECT_EQ(Valor("SELECT CODTCE FROM CADLIC WHERE DB = 1 AND NUMLIC = 14").toString(), "6001");
    TClientDataSet &lista = f->DM()->Membro(TMembroColare::Dispensa)->qryVisualizaReenvio;
    // Ticks are not carried over to the new listing, so pressing the button twice does not send
    // the same rows twice. The list length sets how many N values to expect.
    EXPECT_EQ(Coluna(lista, "ENVIAR"), QStringList(lista.RecordCount(), "N")) << "listed again";
    // No wait window may be left once the operation has ended.
    EXPECT_EQ(TFrmAguarde::Atual(), nullptr);
}

// The filter is a way of looking at the list, not a choice of rows: a tick made earlier counts
// although its row is out of sight. The same steps run in both windows, which use different tick
// fields and different datasets.
TEST_F(FrmReenvioTest, ATickHiddenByTheUsersFilterIsStillResentAndHomologated) {
    // Waivers 14 (court id 5001) and 18 (5002) both ticked, then a filter on bidding 14 alone.
    Representar();
    colare->Programar("PUT", "/recepcao/LIC/DISPENSA_INEXIG/.*", TRespostaColare::Envio("6001", "R2"));
    NaoHomologados("DISPENSA_INEXIG", {{"5001", "2021", "REC-14"}, {"5002", "2021", "REC-18"}});
    homologador->Tipo = "A1";
    // Waiver 18 as complete as 14, so that its body is built and sent too.
    conn->ExecSQL("UPDATE CADLIC SET PROCESSO = '18', PROCESSO_ANO = '2021', ESPECIETCE = 1, ESPECIETCE_NRO = 101, "
                  "ARTIGO_INCISO = 'ART. 75, INCISO II, LEI 14.133/2021', DATAE = '2021-01-15' WHERE NUMLIC = 18");
    // Lists, ticks both waivers while both are visible, then narrows the list to bidding 14. It is
    // generic because the tabs of the two windows need not share a type; its ASSERTs end the
    // lambda only, not the test.
    auto marcarEFiltrar = [&](auto &aba, TClientDataSet &lista, const char *listar, const char *marca) {
        aba.Pagina->Botao(listar)->click();
        ASSERT_EQ(Coluna(lista, "NUMLIC"), QStringList({"14", "18"}));
        for (int n : {14, 18})
            Clicar(aba, n, marca);
        ASSERT_TRUE(lista.Locate("NUMLIC", 14));
        // The number typed in the filter is read from the row itself, so the test does not depend
        // on how the fixture writes it.
        aba.Pagina->edtLicitacao->setText(lista.FieldByName("PROCLIC").AsString());
        aba.Pagina->FiltroPedido();
        ASSERT_EQ(lista.RecordCount(), 1) << "only bidding 14 in sight";
    };

    auto r = Reenvio();
    auto *reenvio = r->Aba(TMembroColare::Dispensa);
    marcarEFiltrar(*reenvio, r->DM()->Membro(TMembroColare::Dispensa)->qryVisualizaReenvio, "Listar",
                   "ENVIAR");
    Motivo(*r, "x");
    reenvio->Pagina->Botao("Transmitir")->click();
    QStringList alvos;
    for (const auto &p : Pedidos("PUT"))
        alvos << QString::fromStdString(p.Alvo);
    // The addresses are sorted because the order of sending is not part of the rule.
    alvos.sort();
    EXPECT_EQ(alvos, QStringList({"/recepcao/LIC/DISPENSA_INEXIG/03/2021/5001",
                                  "/recepcao/LIC/DISPENSA_INEXIG/03/2021/5002"}))
        << "both ticked rows, the hidden one too";

    // The resend gave both waivers the court id 6001: the court still lists the old ids.
    conn->ExecSQL("UPDATE CADLIC SET CODTCE = '5001' WHERE NUMLIC = 14");
    conn->ExecSQL("UPDATE CADLIC SET CODTCE = '5002' WHERE NUMLIC = 18");
    auto h = Homologacao();
    auto *homologa = h->Aba(TMembroColare::Dispensa);
    marcarEFiltrar(*homologa, h->DM()->Membro(TMembroColare::Dispensa)->qryVisualizaNaoHomologados,
                   "Listar Envios Não Homologados", "HOMOLOGAR");
    homologa->Pagina->Botao("Homologar")->click();
    QStringList ids;
    // The sixth value of a homologation call is the court id. The certificate is A1 here, so the
    // homologador receives the calls and no PDF is needed for waiver 18.
    for (const QStringList &c : homologador->Chamadas)
        ids << c.value(5);
    ids.sort();
    EXPECT_EQ(ids, QStringList({"5001", "5002"})) << "both ticked sends, the hidden one too";
}

// The checks run in a fixed order and the first refusal ends them: the official environment, then
// type and reason, then the representation, then its token. The texts of the boxes are compared as
// a whole list, so an extra or early question fails the case as well.
TEST_F(FrmReenvioTest, ChecksBeforeAResendOrRequest) {
    const QString oficial = TRegrasTransmissao::kMsgAmbienteOficial;
    const QString semTipo = QStringLiteral("Tipo do Reenvio e Motivo do Reenvio não podem ser vazios.");
    const QString semTipoRetif =
        QStringLiteral("Tipo de Retificação e Motivo da Retificação não podem ser vazios.");
    // The second row shows the order: the question about the environment is answered No and, with
    // no reason given, the warning about the empty type and reason still follows. The third has an
    // ordinary user, who is not asked about the environment. A token of one blank counts as
    // missing. In the last row everything is given, and it alone sends.
    struct TCaso {
        bool programador;
        TColareAmbiente ambiente;
        int resposta;
        bool retificacao, comMotivo, representacao;
        QString token;
        QStringList textos; // every box, in order
        bool enviado;
    } casos[] = {
        {true, TColareAmbiente::Oficial, mrNo, false, true, true, "t", {oficial}, false},
        {true, TColareAmbiente::Oficial, mrNo, false, false, true, "t", {oficial, semTipo}, false},
        {false, TColareAmbiente::Oficial, mrNo, true, false, true, "t", {semTipoRetif}, false},
        {true,
         TColareAmbiente::Teste,
         mrNo,
         false,
         true,
         false,
         "t",
         {TRegrasTransmissao::kMsgSemRepresentacao},
         false},
        {false,
         TColareAmbiente::Teste,
         mrNo,
         false,
         true,
         true,
         " ",
         {TRegrasTransmissao::kMsgSemToken},
         false},
        {true,
         TColareAmbiente::Oficial,
         mrYes,
         false,
         true,
         true,
         "t",
         {oficial, "Transmissão concluída com sucesso."},
         true},
    };
    colare->Programar("PUT", "/recepcao/LIC/DISPENSA_INEXIG/.*", TRespostaColare::Envio("6001", "R2"));
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.programador << int(c.ambiente) << c.retificacao << c.comMotivo
                                        << c.representacao << c.token.toStdString());
        // Takes away the requests of the case before, so the count of PUTs starts at zero. The
        // reply programmed ahead of the loop must remain, as the last case needs it.
        colare->Limpar();
        programador = c.programador;
        ambiente = c.ambiente;
        // The session outlives each case: without this reset the case that has no representation
        // would inherit the previous one.
        sessao->SetRepresentacaoSelecionada(nullptr);
        if (c.representacao)
            Representar(c.token);
        auto f = Reenvio();
        auto *aba = f->Aba(TMembroColare::Dispensa);
        aba->Pagina->Botao("Listar")->click();
        Clicar(*aba, 14, "ENVIAR");
        if (c.comMotivo)
            Motivo(*f, "motivo");
        dialogos->Clear();
        // The answer has to wait in the queue before the click, because the click does not return
        // until the box has been answered.
        dialogos->QueueAnswer(c.resposta);
        aba->Pagina->Botao(c.retificacao ? "Solicitar Retificação" : "Transmitir")->click();
        QStringList textos;
        for (const auto &r : dialogos->Registros())
            textos << r.Text;
        EXPECT_EQ(textos, c.textos);
        EXPECT_EQ(Pedidos("PUT").size(), c.enviado ? 1u : 0u);
    }
}

// Two rules that depend on the year: which entry of the fixed list is selected, and which of the
// two initial-contract members serves the one tab.
TEST_F(FrmReenvioTest, TheYearListStartsAtTheCurrentYearAndTheOrdersMemberServesFrom2023) {
    // Twelve years, 2026 down to 2015: a later current year is not among them and no year is chosen.
    auto f = Reenvio(2027);
    EXPECT_EQ(f->cboAno->count(), 12);
    EXPECT_EQ(f->cboAno->itemText(0), "2026");
    EXPECT_EQ(f->cboAno->currentIndex(), -1);
    EXPECT_EQ(f->cboAno->itemText(f->cboAno->count() - 1), "2015");
    // 2025 is in the list and is selected on opening, in contrast to 2027 above.
    EXPECT_EQ(Reenvio(2025)->cboAno->currentText(), "2025");

    // Waiver members stand in for the two initial-contract layouts, to see which one lists.
    auto fabrica = [](TMembroColare m, const TContextoLayoutColare &c) -> std::unique_ptr<TDMLayoutColare> {
        if (m == TMembroColare::ContratoInicial || m == TMembroColare::ContratoInicialPedido)
            return std::make_unique<TDMDispensa>(nullptr, c);
        return nullptr;
    };
    // The two years on either side of the change. The tab is the same and is reached by
    // ContratoInicial in both cases; in 2022 the commitment-based member lists, in 2023 the
    // order-based one.
    for (int ano : {2022, 2023}) {
        auto g = Reenvio(ano, fabrica);
        auto *aba = g->Aba(TMembroColare::ContratoInicial);
        ASSERT_NE(aba, nullptr);
        EXPECT_EQ(g->Aba(TMembroColare::ContratoRescisao), nullptr) << "no member, no tab";
        EXPECT_EQ(aba->Pagina->lblEmpenho->text(), ano > 2022 ? "nº Pedido" : "Empenho");
        aba->Pagina->Botao("Listar")->click();
        // Only the member that was asked has an open dataset, so the two Active values together
        // tell which one listed and that the other stayed untouched.
        EXPECT_EQ(g->DM()->Membro(TMembroColare::ContratoInicialPedido)->qryVisualizaReenvio.Active(),
                  ano > 2022);
        EXPECT_EQ(g->DM()->Membro(TMembroColare::ContratoInicial)->qryVisualizaReenvio.Active(), ano <= 2022);
    }
}

// One grid serves two lists with different fields. The columns are compared with their captions,
// because the same field reads "Num. Emp." or "nº Pedido" depending on the year.
TEST_F(FrmReenvioTest, TheInitialContractGridShowsTheOrderKeyColumnAndNoCommitmentKey) {
    TSqlScript::Run(*conn, QString::fromUtf8(kFixturaContratos), QStringLiteral("contratos"));
    TSqlScript::Run(*conn, QString::fromUtf8(kFixturaPedidos), QStringLiteral("pedidos"));
    // The parts common to both years are written once; the table below adds only what differs
    // between them.
    const QStringList inicio = {"ENVIAR|Enviar", "EMPRESANOME|Entidade", "PROCLIC|Licitação"};
    const QStringList meio = {"NUMERO_CONTRATO|Num. Contrato", "CODIF|Contratado",
                              "CONTRATADONOME|Nome Contratado", "CPFCNPJ|Doc. Contratado", "OBJETO|Objeto"};
    const QStringList fim = {"CODTCE|ChaveColare", "ENVIOU_TCE|Etapa TCE", "DTENVIO_TCE|Data Envio TCE"};
    const struct {
        int ano;
        QStringList colunas;
    } casos[] = {
        // Contracts and commitments: their list has no order key, so no key column shows.
        {2022, inicio + QStringList{"CODIGO|Código"} + meio +
                   QStringList{"NEMPG|Num. Emp.", "MES|Mês", "ANO|Ano", "DTASSI|Data Assinatura",
                               "NUMLIC|ChaveLicitacao"} +
                   fim},
        // Orders: the order's captions, set when the window opened in such a year.
        {2023, inicio + QStringList{"CODIGO|Pedido"} + meio +
                   QStringList{"NEMPG|nº Pedido", "MES|Mês", "ANO|Ano", "DTASSI|Data Assinatura",
                               "NUMLIC|ChaveLicitacao", "PK_CADPED|ChavePedido"} +
                   fim},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ano);
        auto f = Reenvio(c.ano);
        auto *aba = f->Aba(TMembroColare::ContratoInicial);
        ASSERT_NE(aba, nullptr);
        aba->Pagina->Botao("Listar")->click();
        // Read after the listing, as the dataset bound to the grid decides which columns can be
        // shown.
        EXPECT_EQ(ColunasVisiveis(aba->Pagina->grid), c.colunas);
    }
}

// The homologation grid is set up with a commitment key and no order key, whatever the year. The
// court's list is empty here, which is enough: the columns come from the fields of the list and
// not from its rows.
TEST_F(FrmReenvioTest, TheHomologationInitialContractGridShowsTheCommitmentKeyAndNoOrderKeyColumn) {
    TSqlScript::Run(*conn, QString::fromUtf8(kFixturaContratos), QStringLiteral("contratos"));
    TSqlScript::Run(*conn, QString::fromUtf8(kFixturaPedidos), QStringLiteral("pedidos"));
    colare->Programar("GET", "/api/rest/colareService/5208707/enviosNaoHomologados",
                      TRespostaColare::Json(200, "[]"));
    // The homologation grid's columns, in order; a field the bound list lacks shows no column.
    const QStringList todas = {"HOMOLOGAR|Homologar?",
                               "EMPRESANOME|Entidade",
                               "PROCLIC|Licitação",
                               "CODIGO|Código",
                               "NUMERO_CONTRATO|Num. Contrato",
                               "CODIF|Contratado",
                               "CONTRATADONOME|Nome Contratado",
                               "CPFCNPJ|Doc. Contratado",
                               "OBJETO|Objeto",
                               "NEMPG|Num. Emp.",
                               "MES|Mês",
                               "ANO|Ano",
                               "DTASSI|Data Assinatura",
                               "NUMLIC|ChaveLicitacao",
                               "PKEMP|ChaveEmpenho",
                               "CODTCE|ChaveColare",
                               "ENVIOU_TCE|Etapa TCE",
                               "DTENVIO_TCE|Data Envio TCE"};
    for (int exercicio : {2022, 2023}) {
        SCOPED_TRACE(exercicio);
        auto f = Homologacao(exercicio);
        auto *aba = f->Aba(TMembroColare::ContratoInicial);
        ASSERT_NE(aba, nullptr);
        aba->Pagina->Botao("Listar Envios Não Homologados")->click();
        TClientDataSet *ds = TDataSetTableModel::DoGrid(aba->Pagina->grid)->DataSet();
        ASSERT_NE(ds, nullptr);
        QStringList esperadas;
        // Works out what to expect from the dataset itself: of the full set, only the columns
        // whose field exists remain, in the same order. The part before the bar is the field name.
        for (const QString &c : todas)
            if (ds->FindField(c.section('|', 0, 0)))
                esperadas << c;
        // Both lists are joined line by line into one text, so a failure prints the columns one
        // under the other.
        EXPECT_EQ(ColunasVisiveis(aba->Pagina->grid).join('\n').toStdString(),
                  esperadas.join('\n').toStdString());
    }
}

// The log tab is bound to the data module's cdsLog, so what the operation writes there appears
// without a further step. One refused waiver gives one row.
TEST_F(FrmReenvioTest, TheLogTabShowsTheRowsOfTheLatestOperation) {
    Representar();
    colare->Programar("PUT", "/recepcao/LIC/DISPENSA_INEXIG/.*", TRespostaColare::Erro400("Recusado"));
    auto f = Reenvio();
    auto *aba = f->Aba(TMembroColare::Dispensa);
    aba->Pagina->Botao("Listar")->click();
    Clicar(*aba, 14, "ENVIAR");
    Motivo(*f, "m");
    aba->Pagina->Botao("Transmitir")->click();
    auto *m = TDataSetTableModel::DoGrid(f->grdLog);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->rowCount(), 1);
    EXPECT_EQ(f->DM()->cdsLog.FieldByName("ARQUIVO").AsString(), "DISPENSA_INEXIG");
    // Kind, message and file; detail and solution stand in the memos.
    EXPECT_EQ(ColunasVisiveis(f->grdLog), QStringList({"TIPO|TIPO", "MSG_ERRO|MENSAGEM", "ARQUIVO|ARQUIVO"}));
}

// A full run of the homologation window, from the listing to the upload, with the look of the tick
// column and the two pages of the receipt on the way.
TEST_F(FrmReenvioTest, HomologationWindowListsTicksAndUploadsThePdf) {
    Representar();
    UmaDispensaNaoHomologada();
    auto f = Homologacao();
    EXPECT_EQ(f->windowTitle(), "Homologação de Envios");
    auto *aba = f->Aba(TMembroColare::Dispensa);
    ASSERT_NE(aba, nullptr);
    ASSERT_NE(f->Aba(TMembroColare::Retificacao), nullptr);
    aba->Pagina->Botao("Listar Envios Não Homologados")->click();
    auto *modelo = TDataSetTableModel::DoGrid(aba->Pagina->grid);
    ASSERT_EQ(modelo->rowCount(), 1);
    const int colMarca = modelo->ColumnOf("HOMOLOGAR");
    EXPECT_EQ(modelo->headerData(colMarca, Qt::Horizontal, Qt::DisplayRole).toString(), "Homologar?");
    // The tick column is first on screen, although its logical index in the model may be another.
    EXPECT_EQ(aba->Pagina->grid->horizontalHeader()->visualIndex(colMarca), 0);
    // The tick is painted by a delegate, so the picture is asked from it; a freshly listed row
    // must show the empty box.
    auto *marca = dynamic_cast<TDelegateMarcaEnviar *>(aba->Pagina->grid->itemDelegate());
    ASSERT_NE(marca, nullptr);
    EXPECT_EQ(marca->Imagem(modelo->index(0, colMarca)), TImagemMarca::Desmarcado);
    // No row has been clicked: the page buttons use the current row, which after a listing is the
    // first and here the only one.
    aba->Pagina->Botao("Visualizar Recibo de Envio")->click();
    aba->Pagina->Botao("Visualizar PDF de Conferência para Homologação")->click();
    ASSERT_EQ(enderecos.size(), 2);
    EXPECT_TRUE(enderecos[0].endsWith("/recepcao/validar-recibo/REC-14"));
    EXPECT_TRUE(enderecos[1].endsWith("/envio-manual/api/envio/pdf/homologacao/REC-14"));

    Clicar(*aba, 14, "HOMOLOGAR");
    aba->Pagina->Botao("Homologar")->click();
    const auto puts = Pedidos("PUT");
    ASSERT_EQ(puts.size(), 1u);
    // The certificate is the fixture's A3, so the PDF is uploaded to the send's address with
    // /homologar at the end.
    EXPECT_EQ(puts[0].Alvo, "/recepcao/LIC/DISPENSA_INEXIG/03/2021/5001/homologar");
    // One request for the button that lists and one for the listing after the run.
    EXPECT_EQ(Pedidos("GET").size(), 2u) << "listed again after the run";
    EXPECT_EQ(TFrmAguarde::Atual(), nullptr);
    EXPECT_EQ(ColunasVisiveis(f->grdLog), QStringList({"TIPO|TIPO", "MSG_ERRO|MENSAGEM", "ARQUIVO|ARQUIVO"}));
}

// Two rules meet here: a run empties the log at its start, and the listing that follows the run
// must not. If listing cleared it, the user would never see why a send was refused.
TEST_F(FrmReenvioTest, TheRowsAHomologationReportsStayInTheLogAfterTheTabIsListedAgain) {
    Representar();
    UmaDispensaNaoHomologada();
    // The pattern covers the address that ends in /homologar too, so the upload is what gets
    // refused.
    colare->Programar("PUT", "/recepcao/LIC/DISPENSA_INEXIG/.*", TRespostaColare::Erro400("Recusado"));
    auto f = Homologacao();
    auto *aba = f->Aba(TMembroColare::Dispensa);
    aba->Pagina->Botao("Listar Envios Não Homologados")->click();
    Clicar(*aba, 14, "HOMOLOGAR");
    aba->Pagina->Botao("Homologar")->click();
    ASSERT_EQ(Pedidos("GET").size(), 2u) << "listed again after the run";
    auto *m = TDataSetTableModel::DoGrid(f->grdLog);
    ASSERT_NE(m, nullptr);
    // The grid's model and the dataset are both checked, as a grid bound to another dataset could
    // still show the right number of rows.
    EXPECT_EQ(m->rowCount(), 1);
    ASSERT_TRUE(f->DM()->cdsLog.Active());
    EXPECT_EQ(f->DM()->cdsLog.RecordCount(), 1);
    EXPECT_EQ(f->DM()->cdsLog.FieldByName("ARQUIVO").AsString(), "DISPENSA_INEXIG");
    // Listing alone keeps the rows until the next run.
    aba->Pagina->Botao("Listar Envios Não Homologados")->click();
    EXPECT_EQ(f->DM()->cdsLog.RecordCount(), 1);
}

// The page buttons need a current row. Without one they warn and list the tab, so that a second
// press can work; no page opens in the meantime.
TEST_F(FrmReenvioTest, ReceiptOnAnEmptyTabWarnsAndListsAndNoRepresentationHomologatesNothing) {
    UmaDispensaNaoHomologada();
    auto f = Homologacao();
    auto *aba = f->Aba(TMembroColare::Dispensa);
    for (const char *botao :
         {"Visualizar Recibo de Envio", "Visualizar PDF de Conferência para Homologação"}) {
        SCOPED_TRACE(botao);
        // The first button has listed the tab, so the list is closed again to give the second one
        // the same start.
        f->DM()->Membro(TMembroColare::Dispensa)->qryVisualizaNaoHomologados.Close();
        const std::size_t antes = Pedidos("GET").size();
        dialogos->Clear();
        aba->Pagina->Botao(QString::fromUtf8(botao))->click();
        EXPECT_EQ(dialogos->Last().Text, "Nenhum registro selecionado!");
        EXPECT_EQ(dialogos->Last().Kind, TMsgDlgType::mtWarning);
        EXPECT_EQ(Pedidos("GET").size(), antes + 1) << "the tab is listed";
    }
    EXPECT_TRUE(enderecos.isEmpty());

    // No representation chosen: the error, the wait window gone, the tab listed again, nothing homologated.
    sessao->SetRepresentacaoSelecionada(nullptr);
    // The tick works although the list button was never pressed, because the page button above has
    // just listed the tab.
    Clicar(*aba, 14, "HOMOLOGAR");
    // Requests are counted from here, so the earlier listings do not matter and only the one after
    // the failed run is seen.
    const std::size_t antes = Pedidos("GET").size();
    dialogos->Clear();
    aba->Pagina->Botao("Homologar")->click();
    EXPECT_EQ(dialogos->Last().Text, TRegrasTransmissao::kMsgSemRepresentacao);
    EXPECT_EQ(dialogos->Last().Kind, TMsgDlgType::mtError);
    EXPECT_EQ(TFrmAguarde::Atual(), nullptr);
    // The tab is listed again even when the run ends in an error, which also drops the tick.
    EXPECT_EQ(Pedidos("GET").size(), antes + 1);
    EXPECT_TRUE(homologador->Chamadas.empty());
    EXPECT_TRUE(Pedidos("PUT").empty());
}

// Two ways to homologate nothing, told apart by what follows. A refusal by the certificate check
// ends before the run and leaves the list and its tick alone; a run that finds nothing ticked
// still ends with a new listing.
TEST_F(FrmReenvioTest, AnA1WithoutPasswordWarnsAndNothingHappens) {
    Representar();
    certificado = {false, "A1", ""};
    UmaDispensaNaoHomologada();
    auto f = Homologacao();
    auto *aba = f->Aba(TMembroColare::Dispensa);
    aba->Pagina->Botao("Listar Envios Não Homologados")->click();
    Clicar(*aba, 14, "HOMOLOGAR");
    dialogos->Clear();
    aba->Pagina->Botao("Homologar")->click();
    EXPECT_EQ(dialogos->Last().Text, TRegrasTransmissao::kMsgA1SemSenha);
    EXPECT_TRUE(Pedidos("PUT").empty());
    EXPECT_EQ(Pedidos("GET").size(), 1u) << "no new listing after a refusal";
    EXPECT_TRUE(homologador->Chamadas.empty());

    // Nothing ticked: the warning, then a new listing.
    certificado = {false, "A3", ""};
    TClientDataSet &ds = *TDataSetTableModel::DoGrid(aba->Pagina->grid)->DataSet();
    // The tick is still there after the refusal, so this click removes it, as the next line
    // confirms.
    Clicar(*aba, 14, "HOMOLOGAR");
    EXPECT_EQ(ds.FieldByName("HOMOLOGAR").AsString(), "N");
    aba->Pagina->Botao("Homologar")->click();
    EXPECT_EQ(dialogos->Last().Text, "Nenhum registro selecionado para homologação.");
    EXPECT_EQ(Pedidos("GET").size(), 2u);
}

// The exercise decides which of the two initial-contract members the tab uses, with 2023 as the
// first year of the order-based one. Waivers take the place of both members, so the fixture's
// tables are enough.
TEST_F(FrmReenvioTest, HomologationOrderTabFollowsTheExercise) {
    colare->Programar("GET", "/api/rest/colareService/5208707/enviosNaoHomologados",
                      TRespostaColare::Json(200, "[]"));
    auto fabrica = [](TMembroColare m, const TContextoLayoutColare &c) -> std::unique_ptr<TDMLayoutColare> {
        if (m == TMembroColare::ContratoInicial || m == TMembroColare::ContratoInicialPedido)
            return std::make_unique<TDMDispensa>(nullptr, c);
        return nullptr;
    };
    for (int exercicio : {2022, 2023}) {
        auto f = Homologacao(exercicio, fabrica);
        auto *aba = f->Aba(TMembroColare::ContratoInicial);
        ASSERT_NE(aba, nullptr);
        aba->Pagina->Botao("Listar Envios Não Homologados")->click();
        // Even an empty list from the court opens the dataset of the member that was asked, so
        // Active shows which one it was.
        EXPECT_EQ(f->DM()->Membro(TMembroColare::ContratoInicialPedido)->qryVisualizaNaoHomologados.Active(),
                  exercicio >= 2023);
        EXPECT_EQ(f->DM()->Membro(TMembroColare::ContratoInicial)->qryVisualizaNaoHomologados.Active(),
                  exercicio < 2023);
    }
}

// Each grid is compared in full: fields, order and captions. The lists are opened first, because a
// grid shows no column for a field its dataset lacks, and a closed dataset offers none.
TEST_F(FrmReenvioTest, RectificationAndPandemicGridsShowTheirColumnsAndCaptions) {
    colare->Programar("GET", "/api/rest/colareService/5208707/enviosNaoHomologados",
                      TRespostaColare::Json(200, "[]"));
    auto h = Homologacao();
    auto r = Reenvio();
    for (TMembroColare m : {TMembroColare::Retificacao, TMembroColare::RecDespCovid19}) {
        ASSERT_NE(h->Aba(m), nullptr);
        h->Aba(m)->Pagina->Botao("Listar Envios Não Homologados")->click();
    }
    ASSERT_NE(r->tbsRecDesCovid19, nullptr);
    // The sends and the totals are loaded by two different buttons: the first fills the grid of
    // sends, the second the revenue and expense grids checked further down.
    r->tbsRecDesCovid19->Botao("Listar Envios")->click();
    r->tbsRecDesCovid19->Botao("Carregar dados para Reenvio")->click();

    const QStringList envios = {"ID|Chave Quva",         "DATAENVIO|Data de Envio",
                                "MES|Mês Ref. Envio",    "ANO|Ano Ref. Envio",
                                "IDCOLARE|Chave Colare", "RECIBO_ENVIO|Recibo do Envio"};
    // The name in the first field goes into the trace, since the grids would otherwise be hard to
    // tell apart in a failure. The two pandemic grids of sends share their columns and differ only
    // in the tick field.
    const struct {
        const char *grade;
        QTableView *grid;
        QStringList colunas;
    } casos[] = {
        {"homologation, rectification",
         h->Aba(TMembroColare::Retificacao)->Pagina->grid,
         {"HOMOLOGAR|Homologar?",
          "ID|Chave Retificação",
          "ID_COLARE|Chave Colare Envio",
          "MES_RETIF|Mês Ref. Retificação",
          "ANO_RETIF|Ano Ref. Retificação",
          "TIPO_RETIF|Tipo Retificação",
          "MOTIVO_RETIF|Motivo Retificação",
          "ID_COLARE_RETIF|Chave Colare Retificação",
          "DT_ENVIO_RETIF|Data Envio Retificação",
          "EMPRESA|Entidade",
          "EMPRESANOME|Nome Entidade",
          "NUMLIC|Chave Licitação",
          "PROCLIC|Processo Licitatório",
          "PROCESSOADMINISTRATIVO|Processo Administrativo",
          "CONTRATO|Chave Contrato (Inicial)",
          "NUMERO_CONTRATO|Nro. Contrato (Inicial)",
          "DATA_CONTRATO|Dt. Assi. Contrato (Inicial)",
          "PKEMP|Chave Empenho",
          "NEMPG|Nro. Empenho",
          "DATA_EMPENHO|Dt. Empenho",
          "CONTRATO_ADT|Chave Contrato (Aditivo)",
          "TERMO|Termo Aditivo",
          "DATA_TERMO|Dt. Termo Aditivo"}},
        {"homologation, pandemic", h->Aba(TMembroColare::RecDespCovid19)->Pagina->grid,
         QStringList{"HOMOLOGAR|Homologar?"} + envios},
        {"resend, pandemic sends", r->tbsRecDesCovid19->grid, QStringList{"ENVIAR|Enviar"} + envios},
        {"resend, pandemic revenue",
         r->grdReceitasCovid19,
         {"NATUREZA_RECEITA|Natureza da Receita", "FONTE_RECURSO|Fonte de Recursos",
          "TOTAL_RECEITA|Total da Receita"}},
        {"resend, pandemic expense",
         r->grdDespesasCovid19,
         {"NATUREZA_DESPESA|Natureza da Despesa", "FONTE_RECURSO|Fonte de Recursos",
          "TOTAL_EMPENHADO|Total Empenhado", "TOTAL_LIQUIDADO|Total Liquidado", "TOTAL_PAGO|Total Pago"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.grade);
        EXPECT_EQ(ColunasVisiveis(c.grid), c.colunas);
    }
    // every homologation tab shows its grid under the title bar
    for (TMembroColare m : {TMembroColare::Retificacao, TMembroColare::RecDespCovid19,
                            TMembroColare::Dispensa, TMembroColare::ContratoInicial}) {
        ASSERT_NE(h->Aba(m), nullptr);
        QStringList rotulos;
        // The title is looked for among all the labels of the page, so its place in the layout
        // does not matter.
        for (const QLabel *l : h->Aba(m)->Pagina->findChildren<QLabel *>())
            rotulos << l->text();
        EXPECT_TRUE(rotulos.contains(QStringLiteral("ENVIOS NÃO HOMOLOGADOS")))
            << rotulos.join('|').toStdString();
    }
}

// The kind is stored as a number and shown as a text. The two roles of the model keep them apart:
// DisplayRole gives the name, EditRole the stored number.
TEST_F(FrmReenvioTest, TheRectificationTabShowsTheKindOfEachRequestByItsName) {
    // Requests of kind 1 (update), 2 (correction) and a kind the court does not know, all awaiting
    // homologation at the court.
    const struct {
        int id, tipo;
        const char *idColare, *texto;
    } casos[] = {
        {51, 1, "8051", "1 - Atualização"},
        {52, 2, "8052", "2 - Correção"},
        {53, 3, "8053", ""},
    };
    QList<QStringList> envios;
    for (const auto &c : casos) {
        conn->ExecSQL("INSERT INTO COLARE_RETIFICACOES (ID, DB, EMPRESA, SIGLA_PRESTACAO, SIGLA_LAYOUT, "
                      "ID_COLARE, MES_RETIF, ANO_RETIF, TIPO_RETIF, ID_COLARE_RETIF, RECIBO_ENVIO_RETIF, "
                      "TABELA_QUVA, CHAVE_QUVA) VALUES (:ID, 1, 1, 'LIC', 'DISPENSA_INEXIG', '5001', 3, 2021, "
                      ":TIPO, :IDC, 'RR', 'CADLIC', '14')",
                      {{"ID", c.id}, {"TIPO", c.tipo}, {"IDC", QString::fromLatin1(c.idColare)}});
        // A request is found by the id of the rectification, not by the id of the send it
        // corrects, which is 5001 for all three.
        envios << QStringList{QString::fromLatin1(c.idColare), "2021", "RR"};
    }
    NaoHomologados("RETIFICAHOMOLOG", envios);
    auto f = Homologacao();
    auto *aba = f->Aba(TMembroColare::Retificacao);
    ASSERT_NE(aba, nullptr);
    aba->Pagina->Botao("Listar Envios Não Homologados")->click();
    auto *m = TDataSetTableModel::DoGrid(aba->Pagina->grid);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->rowCount(), 3);
    const int colTipo = m->ColumnOf("TIPO_RETIF");
    const int colId = m->ColumnOf("ID");
    ASSERT_GE(colTipo, 0);
    // The order of the rows is not fixed, so each row is matched to its case by ID.
    for (int linha = 0; linha < m->rowCount(); ++linha) {
        const int id = m->data(m->index(linha, colId), Qt::EditRole).toInt();
        for (const auto &c : casos)
            if (c.id == id) {
                SCOPED_TRACE(id);
                // Kind 3 has no name and shows an empty text rather than the bare number or the
                // name of another kind.
                EXPECT_EQ(m->data(m->index(linha, colTipo), Qt::DisplayRole).toString(),
                          QString::fromUtf8(c.texto));
                // the request keeps its kind as the number stored
                EXPECT_EQ(m->data(m->index(linha, colTipo), Qt::EditRole).toInt(), c.tipo);
            }
    }
}

// In the order-based list NEMPG holds the order's number. The filter built from the search field
// must use a column that this list has, in both windows, since a filter on an unknown field would
// raise.
TEST_F(FrmReenvioTest, TheOrderTabFiltersOnTheOrderNumberWithoutRaising) {
    TSqlScript::Run(*conn, QString::fromUtf8(kFixturaContratos), QStringLiteral("contratos"));
    TSqlScript::Run(*conn, QString::fromUtf8(kFixturaPedidos), QStringLiteral("pedidos"));
    // Orders 12 and 13 of March 2023, both sent; the court awaits the homologation of both.
    conn->ExecSQL("UPDATE CADPED SET COD_TCE = '5555', ENVIO_TCE = 'I' WHERE PK_CADPED = 9001");
    conn->ExecSQL("UPDATE CADPED SET COD_TCE = '5556', ENVIO_TCE = 'I' WHERE PK_CADPED = 9002");
    // The ids match the ones just stored in the two orders. That is how the homologation window
    // finds the local order for a line of the court.
    NaoHomologados("CONTRATO_INI", {{"5555", "2023", "REC-5"}, {"5556", "2023", "REC-6"}});
    auto h = Homologacao(2023);
    auto r = Reenvio(2023);
    // Both windows are handled through their common base, so the table keeps plain pointers; the
    // windows themselves stay owned by h and r above.
    const struct {
        const char *janela;
        TFrmOperacaoColare *f;
        const char *listar;
        TClientDataSet *lista; // the order member's
    } casos[] = {
        {"homologation", h.get(), "Listar Envios Não Homologados",
         &h->DM()->Membro(TMembroColare::ContratoInicialPedido)->qryVisualizaNaoHomologados},
        {"resend", r.get(), "Listar",
         &r->DM()->Membro(TMembroColare::ContratoInicialPedido)->qryVisualizaReenvio},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.janela);
        auto *aba = c.f->Aba(TMembroColare::ContratoInicial);
        ASSERT_NE(aba, nullptr);
        // The tab is brought to the front before the button is pressed, as a user would find it.
        c.f->pgcLayouts->setCurrentWidget(aba->Pagina);
        aba->Pagina->Botao(c.listar)->click();
        // The tab belongs to the initial contract, yet in 2023 its grid must be bound to the order
        // member's dataset. If it were not, the filter would act on a list nobody sees.
        EXPECT_EQ(TDataSetTableModel::DoGrid(aba->Pagina->grid)->DataSet(), c.lista);
        // Reads the list anew at each call, so the same lambda serves before and after the filter.
        auto numeros = [&] {
            QStringList n = Coluna(*c.lista, "NEMPG");
            n.sort();
            return n;
        };
        ASSERT_EQ(numeros(), QStringList({"12", "13"}));
        aba->Pagina->edtEmpenho->setText("13");
        EXPECT_NO_THROW(aba->Pagina->FiltroPedido());
        // The number stands without quotes because it is compared as a number; the condition on
        // the entities comes first although the user chose none.
        EXPECT_EQ(c.lista->Filter(), "EMPRESA IN (1) AND NEMPG = 13")
            << "all of the user's entities, one order";
        EXPECT_EQ(numeros(), QStringList({"13"}));
    }
}

// A change of the month closes the lists of the layout tabs behind and lists the tab in front again
// (its ticks gone, its filter applied anew); with the pandemic tab in front nothing is listed. A
// window opened in a year after 2026 has no year: listing, and a change of the month, ask for one.
TEST_F(FrmReenvioTest, AMonthChangeClosesTheTabsBehindAndListsTheTabInFront) {
    auto f = Reenvio();
    auto *dispensa = f->Aba(TMembroColare::Dispensa);
    auto *fase1 = f->Aba(TMembroColare::LicitacaoFase1);
    ASSERT_NE(dispensa, nullptr);
    ASSERT_NE(fase1, nullptr);
    TClientDataSet &listaDispensa = f->DM()->Membro(TMembroColare::Dispensa)->qryVisualizaReenvio;
    TClientDataSet &listaFase1 = f->DM()->Membro(TMembroColare::LicitacaoFase1)->qryVisualizaReenvio;
    // Qt emits activated only for a choice made by the user, so the helper sets the index and then
    // emits the signal itself.
    auto mudarMes = [&](int indice) {
        f->cboMes->setCurrentIndex(indice);
        emit f->cboMes->activated(indice);
    };

    f->pgcLayouts->setCurrentWidget(fase1->Pagina);
    fase1->Pagina->Botao("Listar")->click();
    // The tab that goes behind gets a filter too, to show below that closing it also drops the
    // filter; a leftover one would hide rows at the next listing.
    fase1->Pagina->edtLicitacao->setText("000014/21");
    fase1->Pagina->FiltroPedido();
    ASSERT_TRUE(listaFase1.Active());
    ASSERT_TRUE(listaFase1.Filtered());
    f->pgcLayouts->setCurrentWidget(dispensa->Pagina);
    dispensa->Pagina->Botao("Listar")->click();
    Clicar(*dispensa, 14, "ENVIAR");
    dispensa->Pagina->edtLicitacao->setText("000014/21");
    dispensa->Pagina->FiltroPedido();
    ASSERT_EQ(listaDispensa.RecordCount(), 1);

    dialogos->Clear();
    mudarMes(3);
    // With a month and a year chosen the change is silent.
    EXPECT_EQ(dialogos->Count(), 0);
    EXPECT_FALSE(listaFase1.Active()) << "the tab behind is closed";
    EXPECT_FALSE(listaFase1.Filtered());
    EXPECT_TRUE(listaFase1.Filter().isEmpty());
    ASSERT_TRUE(listaDispensa.Active()) << "the tab in front is listed again";
    EXPECT_EQ(Numlics(listaDispensa), QStringList({"14"})) << "with its filter";
    // The filter is built again from the edits, which the month change leaves as they were, and
    // put on the new list.
    EXPECT_EQ(listaDispensa.Filter(), "EMPRESA IN (1) AND PROCLIC = '000014/21'");
    EXPECT_EQ(Coluna(listaDispensa, "ENVIAR"), QStringList({"N"})) << "its ticks gone";

    // The pandemic tab in front: the layout lists close and none is listed.
    ASSERT_NE(f->tbsRecDesCovid19, nullptr);
    // Both layout tabs are behind now, so the waiver list that survived the last change closes as
    // well.
    f->pgcLayouts->setCurrentWidget(f->tbsRecDesCovid19);
    mudarMes(4);
    EXPECT_EQ(dialogos->Count(), 0);
    EXPECT_FALSE(listaDispensa.Active());
    EXPECT_FALSE(listaFase1.Active());

    // No year: the first listing and a change of the month both ask for the period.
    auto g = Reenvio(2027);
    ASSERT_EQ(g->cboAno->currentIndex(), -1);
    auto *aba = g->Aba(TMembroColare::Dispensa);
    g->pgcLayouts->setCurrentWidget(aba->Pagina);
    // The first pass presses the button and the second changes the month; both must end in the
    // same error with nothing opened.
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        dialogos->Clear();
        if (vez == 0) {
            aba->Pagina->Botao("Listar")->click();
        } else {
            g->cboMes->setCurrentIndex(5);
            emit g->cboMes->activated(5);
        }
        ASSERT_EQ(dialogos->Count(), 1);
        EXPECT_EQ(dialogos->Last().Text, "Mês e Ano não podem ser vazios.");
        EXPECT_EQ(dialogos->Last().Kind, TMsgDlgType::mtError);
        EXPECT_FALSE(g->DM()->Membro(TMembroColare::Dispensa)->qryVisualizaReenvio.Active());
    }
}

// Choosing an entity filters the loaded list at once; the blank first line stands for all of the
// user's entities.
TEST_F(FrmReenvioTest, ChoosingAnEntityFiltersTheListAtOnce) {
    conn->ExecSQL("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (1, 2, 'CAMARA DE TESTE')");
    // Waiver 18 moves to the new entity, which leaves one waiver for each: 14 for the first and 18
    // for the second.
    conn->ExecSQL("UPDATE CADLIC SET EMPRESA = 2 WHERE DB = 1 AND NUMLIC = 18");
    auto f = Reenvio();
    auto *aba = f->Aba(TMembroColare::Dispensa);
    TClientDataSet &lista = f->DM()->Membro(TMembroColare::Dispensa)->qryVisualizaReenvio;
    QComboBox *entidade = aba->Pagina->cboEntidade;
    ASSERT_NE(entidade, nullptr);
    // The blank line and the two entities. The insert has to come before the window opens, as the
    // entries are there from the start.
    ASSERT_EQ(entidade->count(), 3);
    EXPECT_EQ(entidade->itemText(0), "");
    aba->Pagina->Botao("Listar")->click();
    ASSERT_EQ(Numlics(lista), QStringList({"14", "18"}));
    // The entities are chosen from the last line to the first, so each choice has to replace the
    // filter before it and the blank line has to bring both waivers back.
    for (const auto &[linha, esperado] :
         {std::pair{2, QStringList{"18"}}, std::pair{1, QStringList{"14"}}, std::pair{0, QStringList{"14", "18"}}}) {
        SCOPED_TRACE(linha);
        entidade->setCurrentIndex(linha);
        // The signal is what the page reacts to; no button and no further key is needed.
        emit entidade->activated(linha);
        EXPECT_EQ(Numlics(lista), esperado);
    }
}

// The "Contrato" edit filters the amendment and termination tabs on CONTRATO and the initial
// contract on CODIGO; the "Termo" edit of the two former on TERMO; in both windows.
TEST_F(FrmReenvioTest, TheContractEditFiltersTheTerminationTabOnContractLikeTheAmendment) {
    colare->Programar("GET", "/api/rest/colareService/5208707/enviosNaoHomologados",
                      TRespostaColare::Json(200, "[]"));
    auto r = Reenvio();
    auto h = Homologacao();
    // The table gives for each layout whether it has a "Termo" edit and the conditions expected.
    // The initial contract compares the same typed number with CODIGO, since there the contract is
    // the record itself and not a reference to it.
    const struct {
        TMembroColare membro;
        bool termo;
        const char *contrato, *termoEsperado;
    } casos[] = {
        {TMembroColare::ContratoAditivo, true, "CONTRATO = '0001/21'", "TERMO = '00002/21'"},
        {TMembroColare::ContratoRescisao, true, "CONTRATO = '0001/21'", "TERMO = '00002/21'"},
        {TMembroColare::ContratoInicial, false, "CODIGO = '0001/21'", ""},
    };
    // The two windows have different types, so both are cast to the common base to fit in one
    // list.
    for (TFrmOperacaoColare *f :
         {static_cast<TFrmOperacaoColare *>(r.get()), static_cast<TFrmOperacaoColare *>(h.get())})
        for (const auto &c : casos) {
            SCOPED_TRACE(testing::Message()
                         << (f == r.get() ? "resend " : "homologation ") << c.contrato << int(c.membro));
            auto *aba = f->Aba(c.membro);
            ASSERT_NE(aba, nullptr);
            f->pgcLayouts->setCurrentWidget(aba->Pagina);
            aba->Pagina->Botao(f == r.get() ? "Listar" : "Listar Envios Não Homologados")->click();
            TClientDataSet *ds = aba->Pagina->Lista();
            ASSERT_NE(ds, nullptr);
            ASSERT_TRUE(ds->Active());
            // The page of the initial contract has no "Termo" edit: the pointer is null there, and
            // the code below touches it only when the case says it exists.
            ASSERT_EQ(aba->Pagina->edtTermo != nullptr, c.termo);
            aba->Pagina->edtContrato->setText("0001/21");
            if (c.termo)
                aba->Pagina->edtTermo->setText("00002/21");
            // Return in one edit applies all the search fields of the page, so the term typed in
            // the other edit takes effect as well.
            QTest::keyClick(aba->Pagina->edtContrato, Qt::Key_Return);
            ASSERT_TRUE(ds->Filtered());
            // the entities the user may see come first
            const QStringList partes = ds->Filter().split(" AND ");
            // The entities and the contract make two parts, the term a third. The size is asserted
            // before the parts are read by index.
            ASSERT_GE(partes.size(), c.termo ? 3 : 2) << ds->Filter().toStdString();
            EXPECT_EQ(partes[1].toStdString(), c.contrato);
            if (c.termo) {
                EXPECT_EQ(partes[2].toStdString(), c.termoEsperado);
            }
        }
}

// The pandemic tab resends the exercise's totals without month or year: the resend type and reason,
// a ticked send, then the question that says whether totals were loaded (No: nothing is sent and
// nothing listed); the court's page of a send opens from its receipt. The exercise has 1000 of
// pandemic revenue.
TEST_F(FrmReenvioTest, ThePandemicTabAsksWhetherTotalsWereLoadedAndResendsTheTickedSend) {
    // The script sets up the exercise of 2021 with one revenue entry of 1000 and one send already
    // made, with ID 50, court id 700 and receipt R-700. Those last values return in the addresses
    // below.
    TSqlScript::Run(*conn, QStringLiteral(R"(
INSERT INTO CADCLI (DB, MEXER) VALUES (1, '2021');
INSERT INTO VINCODIGO (DB, PK_VINCODIGO, VINGRUPO, VINCODIGO, FILTROPADRAO) VALUES (1, 1, '100', '000001', 'covid19');
INSERT INTO VINCODIGO (DB, PK_VINCODIGO, VINGRUPO, VINCODIGO) VALUES (1, 2, '100', '000002');
INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, CONTA, CONTAD, FONGRUPO, FONCODIGO, VINGRUPO, VINCODIGO) VALUES (1, 1, '1', 1, '2', '600', '100', '000002');
INSERT INTO RECTAB (DB, CODRE, CODRE_ORIGEM) VALUES (1, '1.1', '1.1O');
INSERT INTO RECTAB (DB, CODRE, CODRENUMERO) VALUES (1, '1.1O', '17189901001');
INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EXTRA, FONGRUPO, FONCODIGO, VINGRUPO, VINCODIGO) VALUES (1, 10, 10, '1.1', 'N', '1', '500', '100', '000001');
INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC, CONTA, CONTAD) VALUES (1, 1, 10, '2021-03-01', 1000, '1', 1);
INSERT INTO COLARE_DADOSENVIADOS (DB, ID, CODAMBIENTEENVIO, ORIGEM, IDORIGEM, CODTIPOENVIO, MES, ANO, IDCOLARE, RECIBO_ENVIO) VALUES (1, 50, 1, 'ENVIO_RECEITAS_DESPESAS_COVID19', 'ENVIO_RECEITAS_DESPESAS_COVID19', 1, 12, 2021, 700, 'R-700');
)"),
                    QStringLiteral("covid"));
    Representar();
    colare->Programar("PUT", "/recepcao/CONTASGOVCOVID/.*", TRespostaColare::Envio("902", "REC-902"));
    // 2027 is outside the year list, so an operation that needed the period would stop with an
    // error; here it must not.
    auto f = Reenvio(2027); // no year chosen: this tab does not ask for one
    TAbaLayoutColare *aba = f->tbsRecDesCovid19;
    ASSERT_NE(aba, nullptr);
    TClientDataSet &lista = f->DM()->RecDespCovid19()->qryVisualizaReenvio;
    // The two questions differ so that the user knows whether totals are about to be sent. Which
    // one appears depends on whether the totals were loaded before the button was pressed.
    const QString semTotais = QStringLiteral(
        "Não foram carregados dados para reenvio das Receitas ou Despesas referentes à Covid-19.\r\n\r\n"
        "Deseja transmitir mesmo assim?");
    const QString comTotais = QStringLiteral(
        "Deseja transmitir os dados carregados para reenvio das Receitas e Despesas referentes à Covid-19?");
    auto textos = [&] {
        QStringList r;
        for (const auto &d : dialogos->Registros())
            r << d.Text;
        return r;
    };

    // Nothing listed yet: the view warns and lists.
    aba->Botao("Visualizar Dados Enviados")->click();
    EXPECT_EQ(textos(), QStringList({"Nenhum registro selecionado!"}));
    ASSERT_TRUE(lista.Active());
    EXPECT_TRUE(enderecos.isEmpty());
    // The first press has listed the sends, so the same button now has a current row and opens its
    // page.
    aba->Botao("Visualizar Dados Enviados")->click();
    ASSERT_EQ(enderecos.size(), 1);
    EXPECT_TRUE(enderecos[0].endsWith("/envio-manual/api/envio/pdf/homologacao/R-700")) << enderecos[0].toStdString();

    // Without type and reason, then without a tick.
    dialogos->Clear();
    aba->Botao("Transmitir")->click();
    EXPECT_EQ(textos(), QStringList({"Tipo do Reenvio e Motivo do Reenvio não podem ser vazios."}));
    // The first entry of the type list, sent as 2. With type and reason given, the next check is
    // the one about ticks.
    f->cboTipoReenvio->setCurrentIndex(0);
    f->mmoReenvio->setPlainText("  valores corrigidos  ");
    dialogos->Clear();
    aba->Botao("Transmitir")->click();
    EXPECT_EQ(textos(), QStringList({"Nenhum registro selecionado para transmissão."}));

    // Ticked, no totals loaded, and No: nothing is sent.
    ASSERT_TRUE(lista.Locate("ID", 50));
    // The click is built by hand because Clicar finds its row by NUMLIC, which these sends do not
    // have.
    const QModelIndex i = TDataSetTableModel::DoGrid(aba->grid)->index(
        TDataSetTableModel::DoGrid(aba->grid)->CurrentRow(), TDataSetTableModel::DoGrid(aba->grid)->ColumnOf("ENVIAR"));
    emit aba->grid->clicked(i);
    ASSERT_EQ(lista.FieldByName("ENVIAR").AsString(), "S");
    dialogos->Clear();
    dialogos->QueueAnswer(mrNo);
    aba->Botao("Transmitir")->click();
    ASSERT_EQ(textos(), QStringList({semTotais}));
    // No is the proposed button, so a hasty Enter does not send.
    EXPECT_EQ(dialogos->Last().DefaultButton, mbNo);
    EXPECT_TRUE(Pedidos("PUT").empty());

    // Totals loaded and Yes: the ticked send goes to its court id with the type and trimmed reason.
    aba->Botao("Carregar dados para Reenvio")->click();
    // The exercise's single revenue entry gives a single total. The resend below depends on these
    // loaded rows for its question.
    ASSERT_EQ(Coluna(f->DM()->RecDespCovid19()->qryVisualizaReenvioReceita, "TOTAL_RECEITA").size(), 1);
    dialogos->Clear();
    aba->Botao("Transmitir")->click();
    ASSERT_GE(dialogos->Count(), 1);
    EXPECT_EQ(dialogos->Registros().front().Text, comTotais);
    EXPECT_EQ(dialogos->Registros().front().DefaultButton, mbNo);
    const auto puts = Pedidos("PUT");
    ASSERT_EQ(puts.size(), 1u) << textos().join('|').toStdString();
    // The December of the address comes from the stored send, not from the March chosen in the
    // window.
    EXPECT_EQ(puts[0].Alvo, "/recepcao/CONTASGOVCOVID/REC_DES_COVID/12/2021/700");
    const TJson corpo = TColareJson::Ler(QByteArray::fromStdString(puts[0].Corpo));
    EXPECT_EQ(corpo["codTipoEnvio"], 2);
    EXPECT_EQ(corpo["motivoAtualizacaoCorrecao"], "valores corrigidos");
    EXPECT_EQ(conn->ExecSQLScalar("SELECT MOTIVOREENVIO FROM COLARE_DADOSENVIADOS WHERE ID = 50").toString(),
              "valores corrigidos")
        << "the send log keeps the reason as the window hands it, trimmed";
    // The listing after the run drops the tick.
    EXPECT_EQ(Coluna(lista, "ENVIAR"), QStringList({"N"})) << "listed again";
    EXPECT_EQ(TFrmAguarde::Atual(), nullptr);
}

// The rectification tab shows the requests of the layout chosen in "Tipo de Layout" only, by the
// siglas of that layout's member; with no layout chosen, every request.
TEST_F(FrmReenvioTest, TheRectificationTabShowsTheRequestsOfTheLayoutChosen) {
    // One request for each of three layouts, all correcting the same send; only the siglas tell
    // them apart, and the filter works on those.
    const struct {
        int id;
        const char *layout, *idColare;
    } pedidos[] = {{61, "DISPENSA_INEXIG", "8061"}, {62, "CONTRATO_INI", "8062"}, {63, "CONTRATO_ADT", "8063"}};
    QList<QStringList> envios;
    for (const auto &p : pedidos) {
        conn->ExecSQL("INSERT INTO COLARE_RETIFICACOES (ID, DB, EMPRESA, SIGLA_PRESTACAO, SIGLA_LAYOUT, "
                      "ID_COLARE, MES_RETIF, ANO_RETIF, TIPO_RETIF, ID_COLARE_RETIF, RECIBO_ENVIO_RETIF, "
                      "TABELA_QUVA, CHAVE_QUVA) VALUES (:ID, 1, 1, 'LIC', :L, '5001', 3, 2021, 1, :IDC, 'RR', "
                      "'CADLIC', '14')",
                      {{"ID", p.id}, {"L", QString::fromLatin1(p.layout)}, {"IDC", QString::fromLatin1(p.idColare)}});
        envios << QStringList{QString::fromLatin1(p.idColare), "2021", "RR"};
    }
    NaoHomologados("RETIFICAHOMOLOG", envios);
    auto f = Homologacao();
    auto *aba = f->Aba(TMembroColare::Retificacao);
    ASSERT_NE(aba, nullptr);
    ASSERT_NE(f->rgpTipoLayoutRetificacao, nullptr);
    // No layout is chosen at first, which means no filter: the first listing shows all three
    // requests.
    EXPECT_EQ(f->rgpTipoLayoutRetificacao->checkedId(), -1);
    QStringList itens;
    for (QAbstractButton *b : f->rgpTipoLayoutRetificacao->buttons())
        itens << b->text();
    // The place of a button in this list is also its id in the group, which the cases below use: 2
    // is the waiver and 4 the initial contract.
    EXPECT_EQ(itens, QStringList({"Licitação Fase 1", "Licitação Fase 2", "Dispensa e Inexig.", "Adesão a Reg. Preço",
                                  "Contrato Inicial", "Contrato Aditivo", "Contrato Rescisão",
                                  "Solic. de Retificação"}));
    aba->Pagina->Botao("Listar Envios Não Homologados")->click();
    TClientDataSet *lista = TDataSetTableModel::DoGrid(aba->Pagina->grid)->DataSet();
    ASSERT_NE(lista, nullptr);
    // Reads the dataset anew at each call and sorts, since the order of the requests does not
    // matter here.
    auto ids = [&] {
        QStringList r = Coluna(*lista, "ID");
        r.sort();
        return r;
    };
    ASSERT_EQ(ids(), QStringList({"61", "62", "63"}));
    // Item 4 leaves the request of the initial contract, 2 that of the waiver and 5 that of the
    // amendment. Item 0, the first bidding phase, has no request and must give an empty list, not
    // the whole one.
    const struct {
        int item;
        QStringList ids;
    } casos[] = {{4, {"62"}}, {2, {"61"}}, {5, {"63"}}, {0, {}}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.item);
        // The choice acts on the list already loaded, without another press of the list button.
        f->rgpTipoLayoutRetificacao->button(c.item)->click();
        EXPECT_EQ(ids(), c.ids);
    }
    // Listing again keeps the layout chosen.
    f->rgpTipoLayoutRetificacao->button(4)->click();
    // A new listing replaces the rows, so the filter has to be put on again; without that the
    // three requests would return while the button still showed one layout.
    aba->Pagina->Botao("Listar Envios Não Homologados")->click();
    EXPECT_EQ(ids(), QStringList({"62"}));
}

// "Solicitar Retificação" reads the rectification type and reason and "Transmitir" the resend ones,
// whichever of the two type tabs is in front; the request leaves the record's court key and the tab
// is listed again.
TEST_F(FrmReenvioTest, EachButtonReadsItsOwnTypeAndReasonWhicheverTypeTabIsInFront) {
    Representar();
    colare->Programar("POST", "/recepcao/LIC/RETIFICAHOMOLOG/.*", TRespostaColare::Envio("7001", "RR-1"));
    colare->Programar("PUT", "/recepcao/LIC/DISPENSA_INEXIG/.*", TRespostaColare::Envio("6001", "R2"));
    auto f = Reenvio();
    auto *aba = f->Aba(TMembroColare::Dispensa);
    TClientDataSet &lista = f->DM()->Membro(TMembroColare::Dispensa)->qryVisualizaReenvio;
    // Resend and rectification get different reasons, so a body with the wrong text shows which
    // edit was read.
    f->cboTipoReenvio->setCurrentIndex(0);          // "2"
    f->mmoReenvio->setPlainText(" reenvio ");
    f->cboTipoRetificacao->setCurrentIndex(1);      // "2"
    f->mmoRetificacao->setPlainText("  Correção do valor  ");
    EXPECT_EQ(f->pgcTipoEnvio->currentWidget(), f->tabReenvio) << "the resend type tab is in front at first";

    aba->Pagina->Botao("Listar")->click();
    Clicar(*aba, 14, "ENVIAR");
    dialogos->Clear();
    aba->Pagina->Botao("Solicitar Retificação")->click();
    const auto posts = Pedidos("POST");
    ASSERT_EQ(posts.size(), 1u);
    // The address of a request ends with month and year. The id of the send travels in the body,
    // because the request is a new record at the court and does not replace the old one.
    EXPECT_EQ(posts[0].Alvo, "/recepcao/LIC/RETIFICAHOMOLOG/03/2021");
    EXPECT_EQ(posts[0].Corpo,
              R"({"codTipoRetificacao":2,"idProcedimentoOuContrato":5001,"motivoRetificacao":"Corre\u00e7\u00e3o do valor"})");
    EXPECT_EQ(Valor("SELECT MOTIVO_RETIF FROM COLARE_RETIFICACOES").toString(), QString::fromUtf8("Correção do valor"));
    // The waiver keeps 5001. The 7001 of the reply belongs to the request, and storing it in the
    // waiver would send the next resend to the wrong address.
    EXPECT_EQ(Campo(14, "CODTCE"), "5001");
    EXPECT_TRUE(Pedidos("PUT").empty());
    ASSERT_GE(dialogos->Count(), 1);
    EXPECT_TRUE(dialogos->Last().Text.startsWith("Transmissão concluída com sucesso. \r\nÉ necessário homologar"));
    EXPECT_EQ(Coluna(lista, "ENVIAR"), QStringList({"N", "N"})) << "listed again";

    // The other type tab is in front now, yet the resend must still take its type and reason from
    // its own edits.
    f->pgcTipoEnvio->setCurrentWidget(f->tabRetificacao);
    f->cboTipoReenvio->setCurrentIndex(1); // "3"
    Clicar(*aba, 14, "ENVIAR");
    aba->Pagina->Botao("Transmitir")->click();
    const auto puts = Pedidos("PUT");
    ASSERT_EQ(puts.size(), 1u);
    const TJson corpo = TColareJson::Ler(QByteArray::fromStdString(puts[0].Corpo));
    EXPECT_EQ(corpo["codTipoEnvio"], 3);
    // The reason was typed before the request and is still there, so the first operation did not
    // clear the edits of the other.
    EXPECT_EQ(corpo["motivoAtualizacaoCorrecao"], "reenvio");
    // The resend adds a PUT and no second request.
    EXPECT_EQ(Pedidos("POST").size(), 1u);
}

// The minimum size matters as much as the size: a window whose layout asks for more than the
// screen cannot be made smaller by the user, and its lower buttons would be out of reach.
TEST_F(FrmReenvioTest, TheHomologationWindowFitsALaptopScreenWithItsButtonsOnIt) {
    // 1366x768 less a task bar and the window's frame.
    const QSize tela(1366, 700);
    for (int exercicio : {2021, 2023}) {
        SCOPED_TRACE(exercicio);
        auto f = Homologacao(exercicio);
        // The hint is what the layouts need at the least, so this catches a page that is too large
        // even if the window happened to open smaller.
        EXPECT_LE(f->minimumSizeHint().width(), tela.width());
        EXPECT_LE(f->minimumSizeHint().height(), tela.height());
        EXPECT_LE(f->width(), tela.width());
        EXPECT_LE(f->height(), tela.height());
        // Each page, shown in a window of that size, has every button inside the window.
        f->resize(tela);
        // The search goes through all levels, so tab widgets inside a page are visited as well as
        // the main one.
        const QList<QTabWidget *> abas = f->findChildren<QTabWidget *>();
        for (QTabWidget *t : abas)
            for (int i = 0; i < t->count(); ++i) {
                t->setCurrentIndex(i);
                // A page gets its final geometry only when the pending layout events have run;
                // measured before that, its buttons could still be at their old places.
                QApplication::processEvents();
                for (QPushButton *b : t->widget(i)->findChildren<QPushButton *>()) {
                    // Buttons of pages not in front, or hidden by the year, have no useful
                    // position and are left out.
                    if (!b->isVisibleTo(f.get()) || !b->isVisible())
                        continue;
                    // A button's position is relative to its parent, so it is mapped to the window
                    // before the two rectangles are compared.
                    const QRect r(b->mapTo(f.get(), QPoint(0, 0)), b->size());
                    EXPECT_TRUE(f->rect().contains(r))
                        << t->tabText(i).toStdString() << ": " << b->text().toStdString() << " at " << r.x()
                        << "," << r.y() << " " << r.width() << "x" << r.height();
                    // A button may lie inside the window and still be squeezed until its caption
                    // is cut; its width must reach its own minimum.
                    EXPECT_GE(b->width(), b->minimumSizeHint().width()) << b->text().toStdString();
                }
            }
    }
}

// Homologating needs the chosen representation only: a blank access token does not stop it (the
// resend window alone asks for the token).
TEST_F(FrmReenvioTest, HomologationNeedsARepresentationButNotItsToken) {
    Representar(QString());
    UmaDispensaNaoHomologada();
    auto f = Homologacao();
    auto *aba = f->Aba(TMembroColare::Dispensa);
    aba->Pagina->Botao("Listar Envios Não Homologados")->click();
    Clicar(*aba, 14, "HOMOLOGAR");
    dialogos->Clear();
    aba->Pagina->Botao("Homologar")->click();
    // All the boxes are looked at, not just the last, because a message about the token could come
    // before the final one.
    for (const auto &d : dialogos->Registros())
        EXPECT_NE(d.Text, TRegrasTransmissao::kMsgSemToken);
    EXPECT_EQ(Pedidos("PUT").size(), 1u) << "the send is homologated";
    EXPECT_EQ(Pedidos("GET").size(), 2u) << "listed again after the run";
}

// The pandemic tab opens the pages of the receipt the send log keeps for the send, not of the one the
// court's list brings; and its list stays open when the month of the resend window changes.
TEST_F(FrmReenvioTest, ThePandemicTabOpensThePagesOfTheStoredReceiptAndKeepsItsListOverAMonthChange) {
    // The environment is written from the session, so that the stored send belongs to the one in
    // use. The row carries the court id 7001, which links it to the court's line below, and a
    // receipt of its own.
    TSqlScript::Run(*conn,
                    QStringLiteral("INSERT INTO CADCLI (DB, MEXER) VALUES (1, '2021');\n"
                                   "INSERT INTO COLARE_DADOSENVIADOS (DB, ID, CODAMBIENTEENVIO, ORIGEM, "
                                   "IDORIGEM, MES, ANO, IDCOLARE, RECIBO_ENVIO) VALUES (1, 61, %1, "
                                   "'ENVIO_RECEITAS_DESPESAS_COVID19', '61', 12, 2021, 7001, 'RECIBO-GRAVADO');")
                        .arg(TColareAmbienteHelper::ToInteger(sessao->Ambiente())),
                    QStringLiteral("pandemia"));
    colare->Programar(
        "GET", "/api/rest/colareService/5208707/enviosNaoHomologados",
        TRespostaColare::Json(
            200,
            R"([{"siglaPrestacaoDeContas":"CONTASGOVCOVID","siglaLayout":"REC_DES_COVID","id":"7001","mesReferencia":"12","anoReferencia":"2021","recibo":"RECIBO-DO-COLARE"}])"));
    auto h = Homologacao();
    auto *covid = h->Aba(TMembroColare::RecDespCovid19);
    ASSERT_NE(covid, nullptr);
    covid->Pagina->Botao("Listar Envios Não Homologados")->click();
    TClientDataSet &lista = h->DM()->Membro(TMembroColare::RecDespCovid19)->qryVisualizaNaoHomologados;
    ASSERT_EQ(lista.RecordCount(), 1);
    // The list does hold the court's receipt, so opening the stored one is a choice made when the
    // button is pressed.
    ASSERT_EQ(lista.FieldByName("RECIBO").AsString(), "RECIBO-DO-COLARE");
    covid->Pagina->Botao("Visualizar Recibo de Envio")->click();
    covid->Pagina->Botao("Visualizar PDF de Conferência para Homologação")->click();
    ASSERT_EQ(enderecos.size(), 2);
    EXPECT_TRUE(enderecos[0].endsWith("/recepcao/validar-recibo/RECIBO-GRAVADO")) << enderecos[0].toStdString();
    EXPECT_TRUE(enderecos[1].endsWith("/envio-manual/api/envio/pdf/homologacao/RECIBO-GRAVADO"))
        << enderecos[1].toStdString();

    auto r = Reenvio();
    ASSERT_NE(r->tbsRecDesCovid19, nullptr);
    r->tbsRecDesCovid19->Botao("Listar Envios")->click();
    TClientDataSet &envios = r->DM()->RecDespCovid19()->qryVisualizaReenvio;
    ASSERT_EQ(envios.RecordCount(), 1);
    auto *dispensa = r->Aba(TMembroColare::Dispensa);
    // A layout tab is put in front so that the month change takes the path that lists the front
    // tab and closes those behind, the pandemic tab among them in position.
    r->pgcLayouts->setCurrentWidget(dispensa->Pagina);
    r->cboMes->setCurrentIndex(4);
    emit r->cboMes->activated(4);
    EXPECT_TRUE(envios.Active()) << "the pandemic sends are of the exercise, not of the month";
    EXPECT_EQ(envios.RecordCount(), 1);
}

// A tick that the tab's filter hides is the only one: it is still resent, with no warning. A listing
// without a month asks for the period.
TEST_F(FrmReenvioTest, ATickOnlyTheFilterHidesIsStillResentAndAListingWithoutAMonthAsksForThePeriod) {
    Representar();
    colare->Programar("PUT", "/recepcao/LIC/DISPENSA_INEXIG/.*", TRespostaColare::Envio("6002", "R2"));
    conn->ExecSQL("UPDATE CADLIC SET PROCESSO = '18', PROCESSO_ANO = '2021', ESPECIETCE = 1, ESPECIETCE_NRO = 101, "
                  "ARTIGO_INCISO = 'ART. 75, INCISO II, LEI 14.133/2021', DATAE = '2021-01-15' WHERE NUMLIC = 18");
    auto r = Reenvio();
    auto *aba = r->Aba(TMembroColare::Dispensa);
    TClientDataSet &lista = r->DM()->Membro(TMembroColare::Dispensa)->qryVisualizaReenvio;
    aba->Pagina->Botao("Listar")->click();
    ASSERT_EQ(Coluna(lista, "NUMLIC"), QStringList({"14", "18"}));
    // The only tick is on waiver 18, made while its row is still visible, because a hidden row
    // cannot be clicked.
    Clicar(*aba, 18, "ENVIAR");
    ASSERT_TRUE(lista.Locate("NUMLIC", 14));
    aba->Pagina->edtLicitacao->setText(lista.FieldByName("PROCLIC").AsString());
    aba->Pagina->FiltroPedido();
    ASSERT_EQ(Coluna(lista, "NUMLIC"), QStringList({"14"})) << "only the unticked bidding in sight";
    Motivo(*r, "x");
    dialogos->Clear();
    aba->Pagina->Botao("Transmitir")->click();
    // Deciding by the visible rows alone would find no tick and give this warning.
    for (const auto &d : dialogos->Registros())
        EXPECT_NE(d.Text, "Nenhum registro selecionado para transmissão.");
    const auto puts = Pedidos("PUT");
    ASSERT_EQ(puts.size(), 1u);
    // The id 5002 shows that waiver 18 was sent; 14, the row in sight, is 5001 and was not ticked.
    EXPECT_EQ(puts[0].Alvo, "/recepcao/LIC/DISPENSA_INEXIG/03/2021/5002");

    // Index -1 empties the choice of the month while the year stays, so one missing half is enough
    // for the error.
    r->cboMes->setCurrentIndex(-1);
    dialogos->Clear();
    aba->Pagina->Botao("Listar")->click();
    ASSERT_EQ(dialogos->Count(), 1);
    EXPECT_EQ(dialogos->Last().Text, "Mês e Ano não podem ser vazios.");
    EXPECT_EQ(dialogos->Last().Kind, TMsgDlgType::mtError);
}

// The pandemic resend asks first about the official environment; "No" ends it without another message.
TEST_F(FrmReenvioTest, ThePandemicResendAsksAboutTheOfficialEnvironmentFirst) {
    // Both conditions are needed for the question: a programmer or support user, and the official
    // environment.
    programador = true;
    ambiente = TColareAmbiente::Oficial;
    Representar();
    auto f = Reenvio();
    ASSERT_NE(f->tbsRecDesCovid19, nullptr);
    dialogos->Clear();
    dialogos->QueueAnswer(mrNo);
    f->tbsRecDesCovid19->Botao("Transmitir")->click();
    // Neither a reason nor a tick was given, and both would bring a warning of their own. A single
    // box shows that the question comes before those checks and that No ends the operation there.
    ASSERT_EQ(dialogos->Count(), 1);
    EXPECT_EQ(dialogos->Last().Text, TRegrasTransmissao::kMsgAmbienteOficial);
    EXPECT_EQ(dialogos->Last().DefaultButton, mbNo);
    EXPECT_TRUE(Pedidos("PUT").empty());
}

} // namespace
