/*
 * Drives the send window through its own widgets: it picks a month and year, clicks the buttons of
 * a tab, ticks rows in the grid and then reads grids, memos, dialogs and the stub's records. The
 * fixture's Janela builds the window with its clock and environment replaced, and dialogs are
 * recorded and answered from a queue instead of being shown. Most tests pass a factory of stub
 * layouts; a few leave it out and run on the program's own. An answer must be queued before the
 * click that raises its question.
 */
#include "court/transmissao/windows/FrmTransmitirColare.h"
#include "court/layouts/LayoutFixture.h"
#include "court/transmissao/StubLayout.h"
#include "court/transmissao/RegrasTransmissao.h"
#include "court/transmissao/windows/FrmAguarde.h"
#include "foundation/ui/DataSetTableModel.h"
#include "model/ColareSessao.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// Each test gets the database, session and context of LayoutTest, plus recorded dialogs. The two
// fields ambiente and programador stand for the environment and the user, and the window reads
// them through callbacks.
class FrmTransmitirColareTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        // the stub layout's rows belong to entity 3, which the lists offer
        conn->ExecSQL("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP) VALUES (1, 3, 'PREFEITURA', 13)");
    }
    // Returns a window already shown with March 2024 chosen. An empty factory gives the program's
    // layouts. The callbacks hold the fixture, so a change to ambiente or programador also reaches
    // a window that is already open.
    std::unique_ptr<TFrmTransmitirColare> Janela(TFabricaLayoutTransmissao fabrica = {}) {
        auto f = std::make_unique<TFrmTransmitirColare>(contexto, nullptr, std::move(fabrica));
        // Must be set before show(), since the window picks its opening year by it.
        f->AnoAtual = [] { return 2024; };
        f->Ambiente = [this] { return ambiente; };
        f->UsuarioProgramadorOuSuporte = [this] { return programador; };
        f->show();
        // Index 2 is the third month, which the layouts receive as "03".
        f->cboMes->setCurrentIndex(2);
        // The year is looked up by its value, so the choice does not hang on its place in the
        // list.
        f->cboAno->setCurrentIndex(f->cboAno->findData("2024"));
        return f;
    }
    // Gives the session both things a send checks for, a selected representation and a token that
    // is not blank. Tests that expect a send call this first.
    void Representar() {
        TRepresentacao r;
        r.Codigo = 1;
        sessao->SetRepresentacaoSelecionada(&r);
        sessao->TokenRepresentacaoSelecionada().Valor = QStringLiteral("token-abc");
    }
    // Clicks the tick cell of the row of that key.
    static void Clicar(TFrmTransmitirColare::TAba &aba, int numlic) {
        auto *m = TDataSetTableModel::DoGrid(aba.Pagina->grid);
        TClientDataSet *ds = m->DataSet();
        // Locate moves the dataset to the row, and CurrentRow below then tells which grid row that
        // is.
        ASSERT_TRUE(ds->Locate("NUMLIC", numlic));
        const QModelIndex i = m->index(m->CurrentRow(), m->ColumnOf("ENVIAR"));
        aba.Pagina->grid->setCurrentIndex(i);
        // The signal is emitted directly, so the helper works whatever the size or scroll position
        // of the grid. AClickOnATickCellTicksThatRowOnly covers the real mouse click.
        emit aba.Pagina->grid->clicked(i);
    }
    // Reads the text the grid shows through its model rather than the field itself, so a grid left
    // behind by its dataset would be noticed.
    static QString Celula(TFrmTransmitirColare::TAba &aba, int linha, const char *campo) {
        auto *m = TDataSetTableModel::DoGrid(aba.Pagina->grid);
        return m->data(m->index(linha, m->ColumnOf(campo)), Qt::DisplayRole).toString();
    }

    TRecordingDialogService::TScope dialogos;
    // With these defaults, test environment and ordinary user, the official-environment question
    // is not asked.
    TColareAmbiente ambiente = TColareAmbiente::Teste;
    bool programador = false;
    // Borrowed from the window's module and set by FabricaStub. It is valid only as long as the
    // window that was built with it.
    TLayoutStub *stub = nullptr;
};

TEST_F(FrmTransmitirColareTest, StubListedTickedSentFailureLoggedAndListedAgainUnticked) {
    Representar();
    auto f = Janela(FabricaStub(stub));
    // Only the layouts available have a tab.
    EXPECT_EQ(f->pgcLayouts->count(), 1);
    // FabricaStub has no layout for Dispensa, so asking for its tab gives null rather than an
    // empty page.
    EXPECT_EQ(f->Aba(TLayoutTransmissao::Dispensa), nullptr);
    auto *aba = f->Aba(TLayoutTransmissao::LicitacaoFase1);
    ASSERT_NE(aba, nullptr);
    EXPECT_EQ(f->cboAno->itemText(0), "2026");
    EXPECT_EQ(f->cboAno->currentText(), "2024");

    aba->Pagina->Botao("Listar")->click();
    ASSERT_EQ(TDataSetTableModel::DoGrid(aba->Pagina->grid)->rowCount(), 3);
    Clicar(*aba, 1);
    Clicar(*aba, 2);
    // Clicking row 2 moved the dataset on, so row 1 is located again. RecNo counts from 1 and grid
    // rows from 0, hence the minus one.
    stub->Lista.Locate("NUMLIC", 1);
    EXPECT_EQ(Celula(*aba, stub->Lista.RecNo() - 1, "ENVIAR"), "S");

    aba->Pagina->Botao("Transmitir")->click();
    ASSERT_EQ(stub->Transmissoes.size(), 1u);
    EXPECT_EQ(stub->Transmissoes[0], std::make_pair(QString("03"), QString("2024")));
    // Row 1 goes through and row 2 fails, which makes one log row.
    ASSERT_EQ(f->DM()->cdsLog.RecordCount(), 1);
    EXPECT_EQ(f->DM()->cdsLog.FieldByName("DETALHE_ERRO").AsString().size(), 5000);
    // The log lists kind, title and layout; the detail is in its memo.
    auto *ml = TDataSetTableModel::DoGrid(f->grdLog);
    EXPECT_EQ(ml->headerData(ml->ColumnOf("MSG_ERRO"), Qt::Horizontal, Qt::DisplayRole).toString(),
              "MENSAGEM");
    EXPECT_TRUE(f->grdLog->isColumnHidden(ml->ColumnOf("DETALHE_ERRO")));
    EXPECT_EQ(f->mmoDetalhe->toPlainText().size(), 5000);
    // Row 1 went; rows 2 and 3 are back, unticked and unfiltered.
    auto *m = TDataSetTableModel::DoGrid(aba->Pagina->grid);
    ASSERT_EQ(m->rowCount(), 2);
    for (int r = 0; r < 2; ++r)
        EXPECT_EQ(Celula(*aba, r, "ENVIAR"), "N");
    // The wait window must be gone once the send is over, also when a row failed.
    EXPECT_EQ(TFrmAguarde::Atual(), nullptr);
}

TEST_F(FrmTransmitirColareTest, ChecksBeforeTheSend) {
    const QString semRep = TRegrasTransmissao::kMsgSemRepresentacao;
    const QString semToken = TRegrasTransmissao::kMsgSemToken;
    // The question is asked only when a programmer or support user meets the official environment,
    // as in the first two cases and the last. The last one also fixes the order: the question is
    // answered Yes, and only then does the empty token stop the send.
    struct TCaso {
        bool programador;
        TColareAmbiente ambiente;
        // Queued in every case, even where no question is expected.
        int resposta; // to the question, when asked
        bool representacao;
        QString token;
        bool perguntado;
        QString erro; // empty: sent
        bool enviado;
    } casos[] = {
        {true, TColareAmbiente::Oficial, mrNo, true, "t", true, {}, false},
        {true, TColareAmbiente::Oficial, mrYes, true, "t", true, {}, true},
        {true, TColareAmbiente::Teste, mrNo, true, "t", false, {}, true},
        {false, TColareAmbiente::Oficial, mrNo, true, "t", false, {}, true},
        {false, TColareAmbiente::Teste, mrNo, false, "t", false, semRep, false},
        {false, TColareAmbiente::Teste, mrNo, true, "  ", false, semToken, false},
        {true, TColareAmbiente::Oficial, mrYes, true, "", true, semToken, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.programador << int(c.ambiente) << c.resposta << c.representacao
                                        << c.token.toStdString());
        dialogos->Clear();
        programador = c.programador;
        ambiente = c.ambiente;
        // Clears the selection left by the case before, so a case without a representation really
        // starts with none.
        sessao->SetRepresentacaoSelecionada(nullptr);
        if (c.representacao) {
            TRepresentacao r;
            sessao->SetRepresentacaoSelecionada(&r);
        }
        // A token of blanks is treated like an empty one.
        sessao->TokenRepresentacaoSelecionada().Valor = c.token;
        // A new window brings a new stub, so the count of sends starts at zero in each case.
        auto f = Janela(FabricaStub(stub));
        auto *aba = f->Aba(TLayoutTransmissao::LicitacaoFase1);
        aba->Pagina->Botao("Listar")->click();
        Clicar(*aba, 1);
        dialogos->QueueAnswer(c.resposta);
        aba->Pagina->Botao("Transmitir")->click();
        EXPECT_EQ(stub->Transmissoes.size(), c.enviado ? 1u : 0u);
        const auto regs = dialogos->Registros();
        // The question, when asked, is the first dialog. The test for an empty list keeps first()
        // from being called on nothing, as happens when a send goes through silently.
        ASSERT_EQ(regs.isEmpty() ? false : regs.first().Text == TRegrasTransmissao::kMsgAmbienteOficial,
                  c.perguntado);
        if (c.perguntado) {
            // No is the default, so a hasty Enter does not send to the official environment.
            EXPECT_EQ(regs.first().DefaultButton, mbNo);
        }
        if (!c.erro.isEmpty()) {
            EXPECT_EQ(regs.last().Text, c.erro);
            EXPECT_EQ(regs.last().Kind, TMsgDlgType::mtError);
        }
    }
}

TEST_F(FrmTransmitirColareTest, NothingTickedWarnsAndLists) {
    auto f = Janela(FabricaStub(stub));
    // "Listar" was not clicked, yet one listing is recorded below: the send itself loads the list,
    // although it ends with the warning.
    f->Aba(TLayoutTransmissao::LicitacaoFase1)->Pagina->Botao("Transmitir")->click();
    EXPECT_EQ(dialogos->Last().Text, "Nenhum registro selecionado para transmissão.");
    EXPECT_TRUE(stub->Transmissoes.empty());
    EXPECT_EQ(stub->Listagens, QStringList{"202403"});
}

TEST_F(FrmTransmitirColareTest, WaiverSentFromTheWindowLeavesTheListWithItsKeyStored) {
    // The court's answer to the waiver's POST is set up beforehand. Its key, 9001, is what must
    // end up in CODTCE of the row sent.
    colare->Programar("POST", "/recepcao/LIC/DISPENSA_INEXIG/.*", TRespostaColare::Envio("9001", "R1"));
    Representar();
    // No factory is passed, so the program's own waiver layout runs against the test database.
    auto f = Janela();
    // The waiver 10 used here is listed under 2021, not under the 2024 that Janela chooses.
    f->cboAno->setCurrentIndex(f->cboAno->findData("2021"));
    auto *aba = f->Aba(TLayoutTransmissao::Dispensa);
    ASSERT_NE(aba, nullptr);
    f->pgcLayouts->setCurrentWidget(aba->Pagina);
    aba->Pagina->Botao("Listar")->click();
    Clicar(*aba, 10);
    aba->Pagina->Botao("Transmitir")->click();
    EXPECT_EQ(f->DM()->cdsLog.RecordCount(), 0);
    EXPECT_EQ(Valor("SELECT CODTCE FROM CADLIC WHERE DB = 1 AND NUMLIC = 10").toString(), "9001");
    TClientDataSet *ds = TDataSetTableModel::DoGrid(aba->Pagina->grid)->DataSet();
    // The row must be gone from the list after the send, while the check below shows that others
    // remain and the list was not simply emptied.
    EXPECT_FALSE(ds->Locate("NUMLIC", 10));
    EXPECT_GT(ds->RecordCount(), 0);
}

TEST_F(FrmTransmitirColareTest, DocumentEditRefusesAPasteWithABlank) {
    // A layout set with the amendment tab, which has the document edit.
    TLayoutStub *aditivo = nullptr;
    auto f = Janela(
        [&](TLayoutTransmissao l, const TContextoLayoutColare &) -> std::unique_ptr<ILayoutTransmissao> {
            if (l != TLayoutTransmissao::ContratoAditivo)
                return nullptr;
            auto s = std::make_unique<TLayoutStub>();
            aditivo = s.get();
            return s;
        });
    QLineEdit *doc = f->Aba(TLayoutTransmissao::ContratoAditivo)->Pagina->edtDoc;
    // The blank refuses the whole paste: the edit stays empty instead of taking "1234".
    QApplication::clipboard()->setText("12 34");
    doc->paste();
    EXPECT_EQ(doc->text(), "");
    QApplication::clipboard()->setText("12.345/0001-9");
    doc->paste();
    EXPECT_EQ(doc->text(), "12.345/0001-9");
}

TEST_F(FrmTransmitirColareTest, ProgramLayoutsGiveTheBiddingWaiverContractAndPandemicTabs) {
    auto f = Janela();
    const QStringList abas = {
        "Licitação Fase 1", "Licitação Fase 2", "Dispensa e Inexigibilidade", "Adesão a Registro de Preço",
        "Contrato Inicial", "Contrato Aditivo", "Contrato Rescisão",          "Receitas/Despesas COVID-19"};
    // The captions are compared before the count, so a tab that is absent or out of place is named
    // in the failure before the ASSERT below ends the test.
    for (int i = 0; i < abas.size(); ++i)
        EXPECT_EQ(f->pgcLayouts->tabText(i), abas[i]);
    ASSERT_EQ(f->pgcLayouts->count(), abas.size());
    auto *covid = f->Aba(TLayoutTransmissao::RecDespCovid19);
    ASSERT_NE(covid, nullptr);
    // This tab has a load button of its own in place of "Listar".
    EXPECT_NE(covid->Pagina->Botao("Carregar dados do Envio"), nullptr);
    EXPECT_NE(f->grdDespesasCovid19, nullptr);
}

TEST_F(FrmTransmitirColareTest, PandemicTabLoadsAsksAndSendsWithoutMonthOrYear) {
    Representar();
    TLayoutCovidStub *covid = nullptr;
    // Two layouts are offered so that the end of the test can watch what happens to the list of
    // the other tab.
    auto f = Janela(
        [&](TLayoutTransmissao l, const TContextoLayoutColare &) -> std::unique_ptr<ILayoutTransmissao> {
            if (l == TLayoutTransmissao::LicitacaoFase1) {
                auto s = std::make_unique<TLayoutStub>();
                stub = s.get();
                return s;
            }
            if (l != TLayoutTransmissao::RecDespCovid19)
                return nullptr;
            auto s = std::make_unique<TLayoutCovidStub>();
            covid = s.get();
            return s;
        });
    auto *aba = f->Aba(TLayoutTransmissao::RecDespCovid19);
    ASSERT_NE(aba, nullptr);
    // Opens the phase-1 list, which the month change at the end is expected to close.
    f->Aba(TLayoutTransmissao::LicitacaoFase1)->Pagina->Botao("Listar")->click();
    f->pgcLayouts->setCurrentWidget(aba->Pagina);

    // Nothing loaded: the question says so; No sends nothing.
    dialogos->QueueAnswer(mrNo);
    aba->Pagina->Botao("Transmitir")->click();
    // Answering No must leave the layout untouched.
    EXPECT_EQ(covid->Transmissoes, 0);
    EXPECT_TRUE(dialogos->Last().Text.startsWith("Não foram carregados dados sobre Receitas ou Despesas"));
    EXPECT_EQ(dialogos->Last().DefaultButton, mbNo);

    aba->Pagina->Botao("Carregar dados do Envio")->click();
    // One entry, and an empty one: month and year are passed as empty texts although the window
    // has 03/2024 chosen.
    EXPECT_EQ(covid->Listagens, QStringList{""});
    // One click loads both lists, revenue in the tab's grid and expense in the second one.
    EXPECT_EQ(TDataSetTableModel::DoGrid(aba->Pagina->grid)->rowCount(), 1);
    EXPECT_EQ(TDataSetTableModel::DoGrid(f->grdDespesasCovid19)->rowCount(), 1);
    auto *m = TDataSetTableModel::DoGrid(f->grdDespesasCovid19);
    EXPECT_EQ(m->headerData(m->ColumnOf("TOTAL_PAGO"), Qt::Horizontal, Qt::DisplayRole).toString(),
              "Total Pago");

    dialogos->QueueAnswer(mrYes);
    aba->Pagina->Botao("Transmitir")->click();
    EXPECT_EQ(covid->Transmissoes, 1);
    // With data loaded the question is worded differently from the one asked above.
    EXPECT_EQ(dialogos->Last().Text,
              "Deseja transmitir os dados carregados sobre Receitas e Despesas referentes à Covid-19?");
    // One listing came from the load button and one followed the send. The send declined earlier
    // added none.
    EXPECT_EQ(covid->Listagens.size(), 2); // listed again after the send
    EXPECT_EQ(TFrmAguarde::Atual(), nullptr);

    // A month change with the pandemic tab active lists nothing and closes the other lists.
    f->cboMes->setCurrentIndex(4);
    // Setting the index from code does not emit activated, which Qt keeps for a choice made by the
    // user, so the test emits it.
    emit f->cboMes->activated(4);
    EXPECT_EQ(covid->Listagens.size(), 2);
    EXPECT_FALSE(stub->Lista.Active());
    // The pandemic list does not depend on the month, so it stays open.
    EXPECT_TRUE(covid->Receitas.Active());
}

TEST_F(FrmTransmitirColareTest, TickPictureFollowsTheRowsTick) {
    auto f = Janela(FabricaStub(stub));
    auto *aba = f->Aba(TLayoutTransmissao::LicitacaoFase1);
    aba->Pagina->Botao("Listar")->click();
    auto *m = TDataSetTableModel::DoGrid(aba->Pagina->grid);
    auto *d = dynamic_cast<TDelegateMarcaEnviar *>(aba->Pagina->grid->itemDelegate());
    ASSERT_NE(d, nullptr);
    // The tick column is the first one shown, captioned "Enviar".
    EXPECT_EQ(aba->Pagina->grid->horizontalHeader()->logicalIndex(0), m->ColumnOf("ENVIAR"));
    EXPECT_EQ(m->headerData(m->ColumnOf("ENVIAR"), Qt::Horizontal, Qt::DisplayRole).toString(), "Enviar");
    EXPECT_EQ(m->headerData(m->ColumnOf("EMPRESANOME"), Qt::Horizontal, Qt::DisplayRole).toString(),
              "Entidade");
    // The entity's number is kept in the list but hidden; the user sees EMPRESANOME instead.
    EXPECT_TRUE(aba->Pagina->grid->isColumnHidden(m->ColumnOf("EMPRESA")));
    Clicar(*aba, 2);
    // Each row is located first, since RecNo speaks of the current record. The index kept in
    // marcado stays on row 2 when the dataset moves to row 1.
    stub->Lista.Locate("NUMLIC", 2);
    const QModelIndex marcado = m->index(stub->Lista.RecNo() - 1, m->ColumnOf("ENVIAR"));
    stub->Lista.Locate("NUMLIC", 1);
    const QModelIndex livre = m->index(stub->Lista.RecNo() - 1, m->ColumnOf("ENVIAR"));
    EXPECT_EQ(d->Imagem(marcado), TImagemMarca::Marcado);
    EXPECT_EQ(d->Imagem(livre), TImagemMarca::Desmarcado);
    // Outside the tick column the delegate has no picture to draw.
    EXPECT_EQ(d->Imagem(m->index(0, m->ColumnOf("PROCLIC"))), TImagemMarca::Nenhuma);
    // What is painted: the green tick in the ticked cell only.
    aba->Pagina->grid->resize(600, 200);
    // Takes a picture of the grid as drawn, after the resize that gives the cells room.
    const QImage tela = aba->Pagina->grid->viewport()->grab().toImage();
    auto verde = [&](const QModelIndex &i) {
        // Probes one pixel, 7 to the right and 11 down from the picture's corner, where the tick's
        // stroke passes.
        const QPoint p = d->AreaImagem(aba->Pagina->grid->visualRect(i)).topLeft() + QPoint(7, 11);
        const QColor c = tela.pixelColor(p);
        // White or grey has equal green and red and so fails this test; the margin of 40 leaves
        // room for soft edges.
        return c.green() > c.red() + 40;
    };
    EXPECT_TRUE(verde(marcado));
    EXPECT_FALSE(verde(livre));
}

TEST_F(FrmTransmitirColareTest, OrdersModeCaptionsTheInitialContractTab) {
    TLayoutStub *pedidos = nullptr;
    // Only the orders layout exists here. The tab is still found under ContratoInicial, which
    // shows that the two layouts share one tab.
    auto fabrica = [&](TLayoutTransmissao l,
                       const TContextoLayoutColare &) -> std::unique_ptr<ILayoutTransmissao> {
        if (l != TLayoutTransmissao::ContratoInicialPedido)
            return nullptr;
        // The titles can be checked only for columns the list has, so the stub gets these three
        // fields.
        auto s = std::make_unique<TLayoutStub>(QStringList{"CODIGO", "NEMPG", "PK_CADPED"});
        pedidos = s.get();
        return s;
    };
    auto f = std::make_unique<TFrmTransmitirColare>(contexto, nullptr, fabrica);
    // 2023 is a year for which ModoPedidos is true. Janela is not used because it sets the clock
    // to 2024.
    f->AnoAtual = [] { return 2023; };
    f->show();
    auto *aba = f->Aba(TLayoutTransmissao::ContratoInicial);
    ASSERT_NE(aba, nullptr);
    EXPECT_EQ(aba->Pagina->lblEmpenho->text(), "nº Pedido");
    f->pgcLayouts->setCurrentWidget(aba->Pagina);
    aba->Pagina->Botao("Listar")->click();
    // The listing went to the orders layout, not merely the caption.
    ASSERT_EQ(pedidos->Listagens.size(), 1);
    auto *m = TDataSetTableModel::DoGrid(aba->Pagina->grid);
    auto titulo = [&](const char *c) {
        return m->headerData(m->ColumnOf(c), Qt::Horizontal, Qt::DisplayRole).toString();
    };
    EXPECT_EQ(titulo("CODIGO"), "Pedido");
    EXPECT_EQ(titulo("NEMPG"), "nº Pedido");
    EXPECT_EQ(titulo("PK_CADPED"), "ChavePedido");
}

} // namespace

namespace {

// Every grid of the window is read-only: a listed row's cells (the court key among them) take no
// typing; the tick changes by a click only.
TEST_F(FrmTransmitirColareTest, TheGridsTakeNoTyping) {
    Representar();
    auto f = Janela(FabricaStub(stub));
    auto *aba = f->Aba(TLayoutTransmissao::LicitacaoFase1);
    ASSERT_NE(aba, nullptr);
    aba->Pagina->Botao("Listar")->click();
    auto *m = TDataSetTableModel::DoGrid(aba->Pagina->grid);
    // Without rows the loops below would check nothing and pass.
    ASSERT_GT(m->rowCount(), 0);
    // Takes in every table of the window, the log's grid included, and not just the grid of the
    // open tab.
    for (QTableView *g : f->findChildren<QTableView *>()) {
        SCOPED_TRACE(g->objectName().toStdString());
        // A grid whose list was never opened may have no model yet and is skipped.
        auto *gm = g->model();
        if (!gm)
            continue;
        // Typing needs both an edit trigger on the grid and an editable cell, so a cell passes
        // when either of the two is off.
        for (int r = 0; r < gm->rowCount(); ++r)
            for (int c = 0; c < gm->columnCount(); ++c)
                EXPECT_FALSE(g->editTriggers() != QAbstractItemView::NoEditTriggers &&
                             (gm->flags(gm->index(r, c)) & Qt::ItemIsEditable))
                    << r << "," << c << " " << gm->headerData(c, Qt::Horizontal).toString().toStdString();
    }
    // the tick still follows the click
    Clicar(*aba, 1);
    stub->Lista.Locate("NUMLIC", 1);
    EXPECT_EQ(Celula(*aba, stub->Lista.RecNo() - 1, "ENVIAR"), "S");
}

} // namespace

namespace {

// A procurement, contract or term filter compares the whole masked text with the list field: the
// literals kept and each position left unfilled a blank (trimmed at the ends only), so "12" typed into
// the procurement reads "12    /" and "12" with the year 24 reads "12    /24".
TEST_F(FrmTransmitirColareTest, AMaskedFilterKeepsTheBlanksOfItsUnfilledPositions) {
    TLayoutStub *aditivo = nullptr;
    // The procurement filter is tried on the phase-1 tab and the contract and term filters on the
    // amendment tab, so both layouts are built.
    auto f = Janela([&](TLayoutTransmissao l,
                        const TContextoLayoutColare &) -> std::unique_ptr<ILayoutTransmissao> {
        if (l == TLayoutTransmissao::LicitacaoFase1) {
            auto s = std::make_unique<TLayoutStub>();
            stub = s.get();
            return s;
        }
        if (l != TLayoutTransmissao::ContratoAditivo)
            return nullptr;
        auto s = std::make_unique<TLayoutStub>(
            QStringList{"CONTRATO", "TERMO", "CODIF", "CONTRATADONOME", "CPFCNPJ", "NUMERO_CONTRATO"});
        aditivo = s.get();
        return s;
    });
    auto *licitacao = f->Aba(TLayoutTransmissao::LicitacaoFase1);
    auto *contrato = f->Aba(TLayoutTransmissao::ContratoAditivo);
    ASSERT_NE(licitacao, nullptr);
    ASSERT_NE(contrato, nullptr);
    // Row 2 of the stub is 000012/24, so the full number finds one row. "12" is not padded with
    // zeros and finds none, with or without the year.
    const struct {
        TFrmTransmitirColare::TAba *aba;
        // A pointer to member, so that one loop can reach a different edit of whichever tab the
        // case names.
        QLineEdit *TAbaLayoutColare::*edit;
        const char *numero, *ano; // typed from the first position, and from the year's
        const char *parte;        // the part of the filter; empty: none
        // A value of -1 leaves the count unchecked, as on the contract tab, where the stub's added
        // fields are empty.
        int linhas;               // of the phase-1 stub's three
    } casos[] = {
        {licitacao, &TAbaLayoutColare::edtLicitacao, "", "", "", 3},
        {licitacao, &TAbaLayoutColare::edtLicitacao, "000012", "24", "PROCLIC = '000012/24'", 1},
        {licitacao, &TAbaLayoutColare::edtLicitacao, "12", "", "PROCLIC = '12    /'", 0},
        {licitacao, &TAbaLayoutColare::edtLicitacao, "12", "24", "PROCLIC = '12    /24'", 0},
        {contrato, &TAbaLayoutColare::edtContrato, "1", "24", "CONTRATO = '1   /24'", -1},
        {contrato, &TAbaLayoutColare::edtTermo, "2", "", "TERMO = '2    /'", -1},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.numero << "/" << c.ano);
        f->pgcLayouts->setCurrentWidget(c.aba->Pagina);
        c.aba->Pagina->Botao("Listar")->click();
        QLineEdit *e = c.aba->Pagina->*c.edit;
        ASSERT_NE(e, nullptr);
        e->clear();
        e->setFocus();
        // In a masked edit typing starts at the cursor, so it is put on the first position.
        e->setCursorPosition(0);
        QTest::keyClicks(e, QString::fromLatin1(c.numero));
        if (*c.ano) {
            // Skips the positions left blank. In "12    /24" the slash is at 6 and the year is
            // typed from 7.
            e->setCursorPosition(e->inputMask().indexOf('/') + 1);
            QTest::keyClicks(e, QString::fromLatin1(c.ano));
        }
        // Return is what applies the filter; typing alone is not relied on here.
        QTest::keyClick(e, Qt::Key_Return);
        TClientDataSet *ds = c.aba->Pagina->Lista();
        ASSERT_NE(ds, nullptr);
        ASSERT_TRUE(ds->Filtered());
        // the header's other parts (the entities the user may see) come first
        const QStringList partes = ds->Filter().split(" AND ");
        // The part under test is the last one, as no other filter edit is filled. In the first
        // case the mask is empty, and PROCLIC must not be named at all.
        if (*c.parte)
            EXPECT_EQ(partes.last().toStdString(), c.parte);
        else
            EXPECT_FALSE(ds->Filter().contains("PROCLIC")) << ds->Filter().toStdString();
        if (c.linhas >= 0) {
            EXPECT_EQ(ds->RecordCount(), c.linhas);
        }
        e->clear();
    }
}

} // namespace

namespace {

// Gives the titles of the visible columns from left to right. A grid without a model yields an
// empty list.
QStringList Visiveis(QTableView *g) {
    QStringList t;
    auto *m = TDataSetTableModel::DoGrid(g);
    if (!m)
        return t;
    QHeaderView *h = g->horizontalHeader();
    for (int v = 0; v < h->count(); ++v) {
        // The header may show columns in another order than the model's, so each place on screen
        // is turned into the model's column.
        const int c = h->logicalIndex(v);
        if (!g->isColumnHidden(c))
            t << m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    return t;
}

// The program's layout tabs as the user finds them with a year up to 2022: the captions of each
// header's filters, its buttons, and the columns its list shows, in order, under their titles.
TEST_F(FrmTransmitirColareTest, EachLayoutTabCarriesItsFiltersButtonsAndColumns) {
    // Built without a factory, so the tabs carry the program's layouts.
    auto f = std::make_unique<TFrmTransmitirColare>(contexto);
    // 2021 is before the orders mode, so the initial contract tab has its ordinary captions,
    // "Empenho" among them.
    f->AnoAtual = [] { return 2021; };
    f->show();
    const QStringList licitacao = {"Enviar",      "Entidade",    "Licitação",        "Proc. Admin.",
                                   "Data Abertura", "Data Homologação", "Objeto", "Mês", "Ano",
                                   "Numero Licitação", "ChaveQUVA", "ChaveColare", "Etapa TCE",
                                   "Data Envio TCE"};
    QStringList dispensa = licitacao;
    // The waiver differs from the other procurement lists in this one title, at index 4.
    dispensa[4] = "Data Edital";
    const QStringList termos = {"Enviar", "Entidade", "Código", "Num. Contrato", "Termo", "Data Assinatura",
                                "Contratado", "Nome Contratado", "Doc. Contratado", "Objeto", "Mês", "Ano",
                                "ChaveLicitacao", "ChaveColare", "Etapa TCE", "Data Envio TCE"};
    QStringList rescisao = termos;
    // The rescission shares the amendment's columns except for the titles at index 2 and 5.
    rescisao[2] = "Contrato";
    rescisao[5] = "Data Recisão";
    const QStringList filtrosLicitacao = {"Entidade", "Licitação"};
    const QStringList filtrosTermos = {"Entidade", "Contrato", "Termo", "Contratado", "Nome contratado",
                                       "Doc. contratado"};
    const struct {
        TLayoutTransmissao layout;
        QStringList filtros, colunas;
    } abas[] = {
        {TLayoutTransmissao::LicitacaoFase1, filtrosLicitacao, licitacao},
        {TLayoutTransmissao::LicitacaoFase2, filtrosLicitacao, licitacao},
        {TLayoutTransmissao::Dispensa, filtrosLicitacao, dispensa},
        {TLayoutTransmissao::Adesao, filtrosLicitacao, licitacao},
        {TLayoutTransmissao::ContratoInicial,
         {"Entidade", "Licitação", "Contrato", "Empenho", "Contratado", "Nome contratado", "Doc. contratado"},
         {"Enviar", "Entidade", "Licitação", "Código", "Num. Contrato", "Contratado", "Nome Contratado",
          "Doc. Contratado", "Objeto", "Num. Emp.", "Mês", "Ano", "Data Assinatura", "ChaveLicitacao",
          "ChaveEmpenho", "ChaveColare", "Etapa TCE", "Data Envio TCE"}},
        {TLayoutTransmissao::ContratoAditivo, filtrosTermos, termos},
        {TLayoutTransmissao::ContratoRescisao, filtrosTermos, rescisao},
    };
    for (const auto &a : abas) {
        auto *aba = f->Aba(a.layout);
        ASSERT_NE(aba, nullptr);
        SCOPED_TRACE(f->pgcLayouts->tabText(f->pgcLayouts->indexOf(aba->Pagina)).toStdString());
        QStringList rotulos, botoes;
        for (QLabel *l : aba->Pagina->findChildren<QLabel *>())
            rotulos << l->text();
        for (QPushButton *b : aba->Pagina->findChildren<QPushButton *>())
            botoes << b->text();
        // The lists are compared whole, so an extra label or a changed order fails as well.
        EXPECT_EQ(rotulos, a.filtros);
        EXPECT_EQ(botoes, (QStringList{"Listar", "Transmitir", "Fechar"}));
        f->pgcLayouts->setCurrentWidget(aba->Pagina);
        aba->Pagina->Botao("Listar")->click();
        EXPECT_EQ(Visiveis(aba->Pagina->grid), a.colunas);
    }
    // Listing each of the tabs must raise no message, not even for one that has no rows.
    EXPECT_EQ(dialogos->Count(), 0);
}

} // namespace

namespace {

// During the court call the wait window stands above the screen: borderless and slightly transparent,
// its animation turning, the step "Transmitindo dados..." over "Aguarde..."; it goes once the call returns.
TEST_F(FrmTransmitirColareTest, TheWaitWindowShowsTheStepOverAguardeDuringTheCall) {
    // Looks at the wait window from inside the send. The click on "Transmitir" returns only after
    // the send, when the window is already gone, so this is the one moment to see it.
    struct TEspia : TLayoutStub {
        QStringList Visto;
        void TransmitirJSON(const QString &Mes, const QString &Ano) override {
            // With no wait window up, Visto stays empty and the comparison at the end fails
            // instead of the spy crashing.
            TFrmAguarde *a = TFrmAguarde::Atual();
            if (a)
                Visto << (a->isVisible() ? "visivel" : "oculta") << a->lblMensagem->text()
                      << (a->lblAguarde->isVisible() ? a->lblAguarde->text() : QString())
                      << (a->ActivityIndicator1->isVisible() ? "animada" : "parada")
                      << ((a->windowFlags() & Qt::FramelessWindowHint) ? "sem borda" : "com borda")
                      << (a->windowOpacity() < 1.0 && a->windowOpacity() > 0.5 ? "translucida" : "opaca");
            // The normal stub send follows, so the rest of the run goes on as usual.
            TLayoutStub::TransmitirJSON(Mes, Ano);
        }
    };
    TEspia *espia = nullptr;
    Representar();
    auto f = Janela([&](TLayoutTransmissao l,
                        const TContextoLayoutColare &) -> std::unique_ptr<ILayoutTransmissao> {
        if (l != TLayoutTransmissao::LicitacaoFase1)
            return nullptr;
        auto s = std::make_unique<TEspia>();
        espia = s.get();
        return s;
    });
    auto *aba = f->Aba(TLayoutTransmissao::LicitacaoFase1);
    ASSERT_NE(aba, nullptr);
    aba->Pagina->Botao("Listar")->click();
    Clicar(*aba, 1);
    aba->Pagina->Botao("Transmitir")->click();
    // The six words follow the order in which the spy collects them. "translucida" means an
    // opacity strictly between 0.5 and 1.
    EXPECT_EQ(espia->Visto.join(" | ").toStdString(),
              "visivel | Transmitindo dados... | Aguarde... | animada | sem borda | translucida");
    EXPECT_EQ(TFrmAguarde::Atual(), nullptr);
}

} // namespace

namespace {

// The year list holds the twelve years "2026" down to "2015" whatever the clock says; the window opens on
// the current year when the list has it, else on no year, and "Listar" then asks for one and lists nothing.
TEST_F(FrmTransmitirColareTest, TheWindowOpensOnTheCurrentYearOnlyWhenTheListHasIt) {
    QStringList anos;
    for (int a = 2026; a >= 2015; --a)
        anos << QString::number(a);
    // 2015 and 2026 are the ends of the list and 2027 is the first year past it.
    const struct {
        int atual;
        QString escolhido; // empty: no year chosen
    } casos[] = {{2015, "2015"}, {2024, "2024"}, {2026, "2026"}, {2027, ""}, {2031, ""}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.atual);
        dialogos->Clear();
        // Built here and not by Janela, which would choose 2024 itself and hide the window's own
        // choice.
        auto f = std::make_unique<TFrmTransmitirColare>(contexto, nullptr, FabricaStub(stub));
        // The callback refers to the current case; the window is destroyed at the end of each
        // pass, before c changes.
        f->AnoAtual = [&c] { return c.atual; };
        f->show();
        QStringList itens, valores;
        for (int i = 0; i < f->cboAno->count(); ++i) {
            itens << f->cboAno->itemText(i);
            valores << f->cboAno->itemData(i).toString();
        }
        EXPECT_EQ(itens, anos);
        EXPECT_EQ(valores, anos);
        // An index below zero means no year is chosen, which the table writes as an empty text.
        EXPECT_EQ(f->cboAno->currentIndex() < 0 ? QString() : f->cboAno->currentText(), c.escolhido);
        f->Aba(TLayoutTransmissao::LicitacaoFase1)->Pagina->Botao("Listar")->click();
        if (c.escolhido.isEmpty()) {
            ASSERT_EQ(dialogos->Count(), 1);
            EXPECT_EQ(dialogos->Last().Text, "Mês e Ano não podem ser vazios.");
            EXPECT_EQ(dialogos->Last().Kind, TMsgDlgType::mtError);
            // The message must stop the listing before it reaches the layout.
            EXPECT_TRUE(stub->Listagens.isEmpty());
        } else {
            EXPECT_EQ(dialogos->Count(), 0);
            ASSERT_EQ(stub->Listagens.size(), 1);
            // Only the start is compared, because the test does not set the month. The stub writes
            // the year first.
            EXPECT_TRUE(stub->Listagens[0].startsWith(c.escolhido));
        }
    }
}

} // namespace

namespace {

// The two memos of the "Log de Erros" page show the current row of the latest send's log: once a later
// send fails nowhere, its log is empty and so are they.
TEST_F(FrmTransmitirColareTest, TheLogMemosFollowTheLatestSendAndEmptyWithItsLog) {
    Representar();
    auto f = Janela(FabricaStub(stub));
    auto *aba = f->Aba(TLayoutTransmissao::LicitacaoFase1);
    ASSERT_NE(aba, nullptr);
    aba->Pagina->Botao("Listar")->click();
    Clicar(*aba, 2); // the stub's row that fails
    aba->Pagina->Botao("Transmitir")->click();
    // One log row, which becomes the current one, so the memos have something to show.
    ASSERT_EQ(f->DM()->cdsLog.RecordCount(), 1);
    EXPECT_EQ(f->mmoDetalhe->toPlainText(), QString(5000, 'x'));
    EXPECT_EQ(f->mmoSolucao->toPlainText(), "Verifique.");

    // No new "Listar" is needed: the send listed again by itself, and row 3 is still there,
    // unticked.
    Clicar(*aba, 3);
    aba->Pagina->Botao("Transmitir")->click();
    // The log of a send without failures is open but has no row. The memos must then be emptied,
    // not left with the text of the send before.
    EXPECT_TRUE(f->DM()->cdsLog.Active());
    EXPECT_EQ(f->DM()->cdsLog.RecordCount(), 0);
    EXPECT_EQ(f->mmoDetalhe->toPlainText(), "");
    EXPECT_EQ(f->mmoSolucao->toPlainText(), "");
}

} // namespace

namespace {

// The official-environment question comes before the month and year check: No ends the send there,
// with nothing listed; Yes without a year brings the warning "Mes e Ano não podem ser vazios." and ends
// it too, again without a new listing.
TEST_F(FrmTransmitirColareTest, TheOfficialQuestionComesBeforeTheMonthAndYearCheck) {
    Representar();
    programador = true;
    ambiente = TColareAmbiente::Oficial;
    // Each case lists the dialogs expected, in order. After No there is just the question; after
    // Yes the warning follows it.
    const struct {
        int resposta;
        QStringList textos;
    } casos[] = {{mrNo, {TRegrasTransmissao::kMsgAmbienteOficial}},
                 {mrYes, {TRegrasTransmissao::kMsgAmbienteOficial, "Mes e Ano não podem ser vazios."}}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.resposta);
        dialogos->Clear();
        auto f = Janela(FabricaStub(stub));
        auto *aba = f->Aba(TLayoutTransmissao::LicitacaoFase1);
        ASSERT_NE(aba, nullptr);
        aba->Pagina->Botao("Listar")->click();
        Clicar(*aba, 1);
        // Index -1 leaves the combo without a year. It is done only now because listing and
        // ticking the row above need one.
        f->cboAno->setCurrentIndex(-1);
        dialogos->QueueAnswer(c.resposta);
        aba->Pagina->Botao("Transmitir")->click();
        QStringList textos;
        for (const auto &r : dialogos->Registros())
            textos << r.Text;
        // All recorded texts are compared, so a further dialog would fail the case too.
        EXPECT_EQ(textos, c.textos);
        if (c.textos.size() > 1) {
            // The send gives a warning and writes "Mes"; "Listar" reports the same lack as an
            // error and writes "Mês". The two texts are separate.
            EXPECT_EQ(dialogos->Last().Kind, TMsgDlgType::mtWarning);
        }
        EXPECT_TRUE(stub->Transmissoes.empty());
        EXPECT_EQ(stub->Listagens, QStringList{"202403"}); // the user's own listing only
    }
}

} // namespace

namespace {

// A real click on the tick cell of a row other than the current one ticks that row, and a click on
// another column of a row ticks nothing.
TEST_F(FrmTransmitirColareTest, AClickOnATickCellTicksThatRowOnly) {
    auto f = Janela(FabricaStub(stub));
    auto *aba = f->Aba(TLayoutTransmissao::LicitacaoFase1);
    ASSERT_NE(aba, nullptr);
    aba->Pagina->Botao("Listar")->click();
    QTableView *g = aba->Pagina->grid;
    g->resize(900, 300);
    // Lets the window settle after the resize, so that visualRect gives the cells' true places for
    // the clicks.
    QApplication::processEvents();
    auto *m = TDataSetTableModel::DoGrid(g);
    ASSERT_EQ(m->rowCount(), 3);
    // Puts the dataset on the first row, so the click below lands on a row that is not the current
    // one.
    stub->Lista.First();
    // Goes through the viewport as a real click does, unlike Clicar, which moves the dataset to
    // the row beforehand.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(m->index(2, m->ColumnOf("ENVIAR"))).center());
    // This click moves to row 1 but lies outside the tick column, so it must change no tick,
    // neither there nor in row 2.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(m->index(1, m->ColumnOf("PROCLIC"))).center());
    QStringList marcas;
    for (int r = 0; r < 3; ++r)
        marcas << Celula(*aba, r, "ENVIAR");
    // Only the third row is ticked: the first, current before the click, did not take the tick.
    EXPECT_EQ(marcas, (QStringList{"N", "N", "S"}));
}

} // namespace

namespace {

// Typing into a "Doc. contratado" edit keeps digits, ".", "-", "/" and "%" and drops every other key,
// letters, blanks and characters beyond Latin-1 alike.
TEST_F(FrmTransmitirColareTest, TypingIntoTheDocumentEditKeepsOnlyItsCharacters) {
    auto f = Janela([&](TLayoutTransmissao l,
                        const TContextoLayoutColare &) -> std::unique_ptr<ILayoutTransmissao> {
        if (l != TLayoutTransmissao::ContratoInicial && l != TLayoutTransmissao::ContratoRescisao)
            return nullptr;
        // No pointer is kept, as the test looks only at the edits of the two tabs.
        return std::make_unique<TLayoutStub>();
    });
    for (TLayoutTransmissao l : {TLayoutTransmissao::ContratoInicial, TLayoutTransmissao::ContratoRescisao}) {
        auto *aba = f->Aba(l);
        ASSERT_NE(aba, nullptr);
        QLineEdit *doc = aba->Pagina->edtDoc;
        ASSERT_NE(doc, nullptr);
        f->pgcLayouts->setCurrentWidget(aba->Pagina);
        doc->setFocus();
        // Of these keys 1, 2, ".", "-", "/" and "%" stay; both letters, the blank and "Ç" are
        // dropped.
        QTest::keyClicks(doc, QString::fromUtf8("1a2 .-/%Çb"));
        // QTest's typing works with Latin-1 characters, which do not include the euro sign, so its
        // key event is built by hand.
        QKeyEvent euro(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("€"));
        QApplication::sendEvent(doc, &euro);
        // A digit typed after the dropped keys shows that the edit still takes input: "12.-/%"
        // becomes "12.-/%3".
        QTest::keyClicks(doc, QStringLiteral("3"));
        EXPECT_EQ(doc->text(), "12.-/%3");
    }
}

} // namespace

namespace {

// The pandemic send asks a programmer or support user in the official environment first; No ends it
// before its own question about the loaded data, Yes goes on to that question (No default in both).
TEST_F(FrmTransmitirColareTest, ThePandemicSendAsksTheOfficialQuestionBeforeItsOwn) {
    Representar();
    programador = true;
    ambiente = TColareAmbiente::Oficial;
    // The wording for nothing loaded is expected, because the test never clicks the load button.
    const QString perguntaCovid = QStringLiteral(
        "Não foram carregados dados sobre Receitas ou Despesas referentes à Covid-19.\r\n\r\n"
        "Deseja transmitir mesmo assim?");
    const struct {
        // One answer for each question expected, in the order asked. With a first answer of No
        // there is no second question.
        std::vector<int> respostas;
        QStringList textos;
        int transmissoes;
    } casos[] = {{{mrNo}, {TRegrasTransmissao::kMsgAmbienteOficial}, 0},
                 {{mrYes, mrNo}, {TRegrasTransmissao::kMsgAmbienteOficial, perguntaCovid}, 0},
                 {{mrYes, mrYes}, {TRegrasTransmissao::kMsgAmbienteOficial, perguntaCovid}, 1}};
    for (const auto &c : casos) {
        // Marks the case by answers and sends: 10, 20 and 21 for the three in turn.
        SCOPED_TRACE(c.respostas.size() * 10 + c.transmissoes);
        dialogos->Clear();
        TLayoutCovidStub *covid = nullptr;
        auto f = Janela(
            [&](TLayoutTransmissao l, const TContextoLayoutColare &) -> std::unique_ptr<ILayoutTransmissao> {
                if (l != TLayoutTransmissao::RecDespCovid19)
                    return nullptr;
                auto s = std::make_unique<TLayoutCovidStub>();
                covid = s.get();
                return s;
            });
        auto *aba = f->Aba(TLayoutTransmissao::RecDespCovid19);
        ASSERT_NE(aba, nullptr);
        f->pgcLayouts->setCurrentWidget(aba->Pagina);
        // All answers are queued before the click, since both questions come up during that one
        // click.
        for (int r : c.respostas)
            dialogos->QueueAnswer(r);
        aba->Pagina->Botao("Transmitir")->click();
        QStringList textos;
        for (const auto &r : dialogos->Registros()) {
            textos << r.Text;
            EXPECT_EQ(r.DefaultButton, mbNo) << r.Text.toStdString();
        }
        EXPECT_EQ(textos, c.textos);
        // Only Yes to both questions leads to a send, even with nothing loaded.
        EXPECT_EQ(covid->Transmissoes, c.transmissoes);
    }
}

} // namespace
