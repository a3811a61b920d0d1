// The progress window and its handler, and the representation windows' table, choice and view.
#include "court/client/windows/FrmProgressoSimples.h"
#include "court/client/windows/FrmRepresentacoes.h"
#include "foundation/ui/DataSetTableModel.h"
#include "model/DMSessao.h"

#include <QApplication>
#include <QLabel>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// The handler takes five callbacks: info, status, total, log and confirm. Here the last two are
// null, so SetLog and AtivarConfirmar must pass without effect. SetInfoStatusTotal("a", "b", "c")
// must reach the first three in that order, which leaves exactly three entries in the list.
TEST(ProgressoTest, HandlerForwardsToItsCallbacksInOrderAndIgnoresMissingOnes) {
    QStringList chamadas;
    TProgressoHandler h([&](const QString &t) { chamadas << "info:" + t; }, [&](const QString &t) { chamadas << "status:" + t; },
                        [&](const QString &t) { chamadas << "total:" + t; }, nullptr, nullptr);
    h.SetInfoStatusTotal("a", "b", "c");
    h.SetLog("ignorado");
    h.AtivarConfirmar(true);
    EXPECT_EQ(chamadas, (QStringList{"info:a", "status:b", "total:c"}));
}

// Walks one progress window through its whole life: shown over an owner, fed through its handler,
// pointed at another target and deleted. The overlay that blocks the target is tied to the life of
// the window, so the checks on the owner's children only make sense in this order.
TEST(ProgressoTest, WindowShowsTextsLogAndBlocksItsOwnerWhileAlive) {
    QWidget dono;
    dono.resize(400, 300);
    dono.show();
    // Held by a raw pointer because the test deletes it half way to watch the overlay go. If an
    // ASSERT returns earlier, the owner on the stack still deletes it as its child.
    auto *p = new TFrmProgressoSimples(&dono);
    p->show();
    // The events of both show calls have to be handled before the overlay and the native window
    // handles are examined.
    QApplication::processEvents();
    ASSERT_TRUE(p->BlockUI());
    EXPECT_TRUE(p->BlockUI()->Bloqueado());
    EXPECT_EQ(p->windowTitle(), "Andamento");
    EXPECT_EQ(p->lblTituloCertificadoConfigurado->text(), QString::fromUtf8("Progresso da operação"));
    EXPECT_EQ(p->btnConfirmar->text(), "Confirmar");
    EXPECT_TRUE(p->mmoLog->isReadOnly());
    // The owner form is the pop-up parent: the progress stays above it.
    ASSERT_NE(p->windowHandle(), nullptr);
    EXPECT_EQ(p->windowHandle()->transientParent(), dono.windowHandle());
    p->FProgressoHandler->SetInfoStatusTotal("Info", "Status", "1 de 2");
    p->FProgressoHandler->SetLog("linha 1");
    // An empty text is still a log line: the three calls give "linha 1", a blank line and "linha
    // 3", so the expected text has two line breaks in a row.
    p->FProgressoHandler->SetLog("");
    p->FProgressoHandler->SetLog("linha 3");
    p->FProgressoHandler->AtivarConfirmar(false);
    EXPECT_EQ(p->lblInfo->text(), "Info");
    EXPECT_EQ(p->lblStatus->text(), "Status");
    EXPECT_EQ(p->lblTotal->text(), "1 de 2");
    EXPECT_EQ(p->mmoLog->toPlainText(), "linha 1\n\nlinha 3");
    EXPECT_FALSE(p->btnConfirmar->isEnabled());
    // The animation already runs once the window is shown, without a start call here; StopGif is
    // what ends it.
    EXPECT_TRUE(p->GifAtivo());
    p->StopGif();
    EXPECT_FALSE(p->GifAtivo());
    QWidget outro(&dono);
    outro.setGeometry(10, 10, 50, 50);
    p->SetTarget(&outro); // the second blocker replaces the first
    // The search goes down through the children of children, so an overlay laid on the inner
    // widget is counted as well as one on the owner. A count of 1 therefore proves that the first
    // overlay is gone, not merely that a second one exists.
    EXPECT_EQ(dono.findChildren<QWidget *>(TBlockUI::OverlayName).size(), 1);
    // Deleting the window must free the owner again: afterwards no overlay may be left on it or on
    // the inner widget.
    delete p;
    QApplication::processEvents();
    EXPECT_TRUE(dono.findChildren<QWidget *>(TBlockUI::OverlayName).isEmpty());
}

// Builds the sample user with two representations, codes 10 and 20. The dates are odd on purpose:
// "2026-13-05" has a month above 12 and "x" is no date at all, yet the list as it stands must load
// without an error. Tests that need a failing value change the list after taking it.
TRepresentacoesUsuario Lista() {
    TRepresentacoesUsuario l;
    l.Nome = "FULANO";
    const struct {
        int codigo;
        const char *nome, *unidade, *inicio, *fim;
    } rs[] = {{10, "Gestor", "Prefeitura", "2024-01-31", "2026-13-05"}, {20, "Contador", "Câmara", "2023-02-01", "x"}};
    for (const auto &r : rs) {
        auto p = std::make_unique<TRepresentacao>();
        p->Codigo = r.codigo;
        p->Representacao = r.nome;
        p->Unidade = QString::fromUtf8(r.unidade);
        p->DataInicioRepresentacao = r.inicio;
        p->DataFimRepresentacao = r.fim;
        l.Representacoes.push_back(std::move(p));
    }
    return l;
}

// Loads the sample into the choice window's table and checks the fields, then moves the table's
// cursor to see how the chosen index follows it.
TEST(RepresentacoesTest, TableRowsDatesAndChosenIndex) {
    const TRepresentacoesUsuario l = Lista();
    TFrmSelecionaRepresentacao janela;
    janela.SetRepresentacoesRef(l);
    TClientDataSet &ds = janela.FDM->mtRepresentacoes;
    ASSERT_EQ(ds.RecordCount(), 2);
    EXPECT_EQ(janela.lblUsuario->text(), "Usuário: FULANO");
    ds.First();
    EXPECT_EQ(ds.FieldByName("representacao").AsString(), "Gestor");
    EXPECT_EQ(ds.FieldByName("dataInicioRepresentacao").AsDateTime().date(), QDate(2024, 1, 31));
    // The text reads year 2026, month 13, day 5. As 13 can't be a month, the two parts change
    // places and the result is 13 May 2026.
    EXPECT_EQ(ds.FieldByName("dataFimRepresentacao").AsDateTime().date(), QDate(2026, 5, 13)); // month above 12: swapped
    EXPECT_EQ(ds.FieldByName("codigo").DisplayLabel(), "Código");
    // The index is zero based and counts positions in the list that was loaded, so the first row
    // gives 0 and, after Next, the second gives 1.
    EXPECT_EQ(janela.GetRepresentacaoSelecionadaIndex(), 0);
    ds.Next();
    EXPECT_EQ(janela.GetRepresentacaoSelecionadaIndex(), 1);
    ds.Edit();
    // The cursor stays on the second row but its code becomes 99, which neither item of the list
    // has. The index falls to -1, which shows that it is found by the code and not by the row
    // number.
    ds.FieldByName("codigo").SetAsInteger(99);
    ds.Post();
    EXPECT_EQ(janela.GetRepresentacaoSelecionadaIndex(), -1);
}

TEST(RepresentacoesTest, AnEmptyDateFailsTheFilling) {
    TRepresentacoesUsuario l = Lista();
    // Empties the end date of the second item. Unlike the "x" it replaces, which loads, an empty
    // text must stop the filling with an EZuvError whose message names the model and the cause.
    l.Representacoes[1]->DataFimRepresentacao.clear();
    TFrmSelecionaRepresentacao janela;
    try {
        janela.SetRepresentacoesRef(l);
        FAIL();
    } catch (const EZuvError &e) {
        EXPECT_EQ(e.Message(), "Falha ao carregar os dados a partir de um DataSet no model TRepresentacao.\n"
                               "Erro: Data JSON não pode ser vazia.");
    }
}

// Both representation windows over the sample list, with a user connected to the session.
struct TJanelasRepresentacao {
    // Connects the user in its own constructor, so that the session is ready as soon as this
    // member is built. Members are built in the order they are declared: session, list, windows.
    // They go in the reverse order, so the list and the session outlive both windows. Keep this
    // order when adding members.
    struct TSessaoConectada {
        TDMSessao sessao;
        TSessaoConectada() { sessao.SetUsuarioConectado(TUsuarioQUVA::Create()); }
    } conectada;
    const TRepresentacoesUsuario l = Lista();
    TFrmSelecionaRepresentacao escolha;
    TFrmVisualizaRepresentacoes vista;
    TJanelasRepresentacao() {
        escolha.SetRepresentacoesRef(l);
        vista.SetRepresentacoesRefAndDataResponse(l, "{}");
    }
};

TEST(RepresentacoesTest, BothWindowsShowTheirCaptionsAndFourColumnsThatTakeNoTyping) {
    TJanelasRepresentacao j0;
    auto &escolha = j0.escolha;
    auto &vista = j0.vista;
    // One row for each window with its grid, title and heading, so that both pass through the same
    // checks.
    const struct {
        TFrmBaseConfirmar *janela;
        QTableView *grade;
        const char *titulo, *cabecalho;
    } janelas[] = {{&escolha, escolha.grdRepresentacoes, "Selecionar Representação",
                    "Selecione a representação que será usada"},
                   {&vista, vista.grdRepresentacoes, "Visualizar representações", "Representações disponíveis"}};
    for (const auto &j : janelas) {
        j.janela->show();
        QApplication::processEvents();
        EXPECT_EQ(j.janela->windowTitle(), QString::fromUtf8(j.titulo));
        QStringList legendas;
        for (const QLabel *r : j.janela->findChildren<QLabel *>())
            legendas << r->text();
        EXPECT_TRUE(legendas.contains(QString::fromUtf8(j.cabecalho))) << j.titulo;
        EXPECT_TRUE(legendas.contains(QStringLiteral("Usuário: FULANO"))) << j.titulo;
        EXPECT_EQ(j.janela->btnConfirmar->text(), "Confirmar");
        // Gets the table model behind the grid. The ASSERT stops the test here when there is none,
        // as the loop below reads through the pointer.
        auto *m = TDataSetTableModel::DoGrid(j.grade);
        ASSERT_NE(m, nullptr);
        QStringList titulos;
        // Hidden columns are passed over, so the list compared below holds the visible headings in
        // model order. The flags are read on row 0, which exists because the sample has two rows.
        for (int c = 0; c < m->columnCount(); ++c)
            if (!j.grade->isColumnHidden(c)) {
                titulos << m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
                EXPECT_FALSE(m->flags(m->index(0, c)) & Qt::ItemIsEditable) << j.titulo << " " << c;
            }
        EXPECT_EQ(titulos, (QStringList{QString::fromUtf8("Código"), QString::fromUtf8("Representação"),
                                        "Unidade", QString::fromUtf8("Município")}))
            << j.titulo;
    }
    // The choice has no cancel: no border icons either.
    EXPECT_FALSE(escolha.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint));
    // The raw reply keeps its lines whole, with both scroll bars.
    EXPECT_EQ(vista.mmoResponse->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_TRUE(vista.mmoResponse->isReadOnly());
}

// The choice has no cancel: a close by the system (Alt+F4) keeps it open rather than leave the court
// window without a representation, and "Confirmar" then closes it with the OK result.
TEST(RepresentacoesTest, TheChoiceIsLeftOnlyThroughConfirmar) {
    const TRepresentacoesUsuario l = Lista();
    TFrmSelecionaRepresentacao escolha;
    escolha.SetRepresentacoesRef(l);
    bool aberta = false;
    // ShowModal doesn't return until the window is closed, so the steps are queued first and run
    // inside its event loop. They try to close the window, note whether it is still visible, and
    // then press the button that ends the loop.
    QTimer::singleShot(0, &escolha, [&] {
        escolha.close();
        QApplication::processEvents();
        // Kept in a variable because the window is closed by the time the checks run. It starts as
        // false, so the test also fails if these steps are not reached.
        aberta = escolha.isVisible();
        escolha.btnConfirmar->click();
    });
    EXPECT_EQ(escolha.ShowModal(), mrOk);
    EXPECT_TRUE(aberta);
}

// The user here has the login "joao", where other tests leave the created user as it is. The reply
// is still written to its memo, but its page is taken out of the tab control and the bar is
// hidden.
TEST(RepresentacoesTest, ViewWithoutTheSupportRightShowsNoTabsAndNoReply) {
    TDMSessao sessao;
    auto u = TUsuarioQUVA::Create();
    u->SetLogin("joao");
    sessao.SetUsuarioConectado(u);
    const TRepresentacoesUsuario l = Lista();
    TFrmVisualizaRepresentacoes janela;
    janela.SetRepresentacoesRefAndDataResponse(l, "{\"bruto\":1}");
    // The window must be on screen before the tab bar is checked: a widget of a window not yet
    // shown reports itself as not visible, and the check would pass for the wrong reason.
    janela.show();
    QApplication::processEvents();
    EXPECT_EQ(janela.mmoResponse->toPlainText(), "{\"bruto\":1}");
    EXPECT_FALSE(janela.pgcRepresentacoes->tabBar()->isVisible());
    // An index of -1 means the page no longer belongs to the control, which is stronger than a
    // hidden tab: it can't be reached with the keyboard either.
    EXPECT_EQ(janela.pgcRepresentacoes->indexOf(janela.tbsResponse), -1);
    EXPECT_EQ(janela.pgcRepresentacoes->currentWidget(), janela.tbsRepresentacoes);
}

} // namespace

namespace {

// Ctrl+A, with Ctrl alone, selects the whole text of the progress log and of the raw reply of the
// representations; with Shift too it selects nothing.
TEST(ProgressoTest, CtrlAAloneSelectsTheWholeLogAndReply) {
    TDMSessao sessao;
    sessao.SetUsuarioConectado(TUsuarioQUVA::Create());
    TFrmProgressoSimples progresso;
    progresso.FProgressoHandler->SetLog("linha 1");
    progresso.FProgressoHandler->SetLog("linha 2");
    const TRepresentacoesUsuario l = Lista();
    TFrmVisualizaRepresentacoes vista;
    vista.SetRepresentacoesRefAndDataResponse(l, "{\"bruto\":1}");
    // Each editor is tried twice, with Ctrl alone and with Ctrl and Shift, and the last field says
    // whether the whole text must end up selected.
    const struct {
        QPlainTextEdit *texto;
        Qt::KeyboardModifiers teclas;
        bool tudo;
    } casos[] = {{progresso.mmoLog, Qt::ControlModifier, true},
                 {progresso.mmoLog, Qt::ControlModifier | Qt::ShiftModifier, false},
                 {vista.mmoResponse, Qt::ControlModifier, true},
                 {vista.mmoResponse, Qt::ControlModifier | Qt::ShiftModifier, false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.texto->objectName().toStdString() << " " << int(c.teclas));
        QTextCursor cursor = c.texto->textCursor();
        // Two cases in a row use the same editor. Without clearing, the selection made by Ctrl+A
        // would still be there for the Ctrl+Shift+A case, which would then fail.
        cursor.clearSelection();
        c.texto->setTextCursor(cursor);
        QTest::keyClick(c.texto, Qt::Key_A, c.teclas);
        // Qt gives the line breaks of a selection as U+2029 and those of the plain text as a line
        // feed, so one is turned into the other before comparing. For the log, "linha 1" and
        // "linha 2" are joined by U+2029 on both sides.
        EXPECT_EQ(c.texto->textCursor().selectedText() == c.texto->toPlainText().replace('\n', QChar(0x2029)),
                  c.tudo);
    }
}

} // namespace

namespace {

// A double click anywhere in the grid of either representation window closes it with the OK result,
// below the last row as on a row.
TEST(RepresentacoesTest, ADoubleClickBelowTheRowsClosesEitherWindowWithOk) {
    TJanelasRepresentacao j0;
    auto &escolha = j0.escolha;
    auto &vista = j0.vista;
    const struct {
        TFrmBaseConfirmar *janela;
        QTableView *grade;
    } janelas[] = {{&escolha, escolha.grdRepresentacoes}, {&vista, vista.grdRepresentacoes}};
    for (const auto &j : janelas) {
        SCOPED_TRACE(j.janela->objectName().toStdString());
        // Filled in by the queued steps while the window is open and checked after ShowModal
        // returns.
        int linhas = 0;
        QPoint abaixo;
        QTimer::singleShot(0, j.janela, [&] {
            // Lets the window finish showing and laying out its grid, as the row rectangles read
            // below depend on it.
            QApplication::processEvents();
            auto *m = TDataSetTableModel::DoGrid(j.grade);
            linhas = m ? m->rowCount() : 0;
            // A point 30 pixels under the bottom edge of the last row and 10 from the left. With
            // two rows, that is measured from row 1.
            abaixo = QPoint(10, j.grade->visualRect(m->index(linhas - 1, 0)).bottom() + 30);
            // The click goes to the viewport, the widget that receives the mouse in an item view
            // and whose coordinates visualRect uses.
            QTest::mouseDClick(j.grade->viewport(), Qt::LeftButton, {}, abaixo);
            // If the window is still open, ending it with mrCancel keeps ShowModal from waiting
            // for ever and turns the failure into a wrong result.
            if (j.janela->isVisible())
                j.janela->SetModalResult(mrCancel); // the double click did nothing
        });
        const int resultado = j.janela->ShowModal();
        EXPECT_EQ(linhas, 2);
        // Proves that the point was inside the grid. In a grid too short for it, the click would
        // not have tested the empty area.
        EXPECT_LT(abaixo.y(), j.grade->viewport()->height());
        EXPECT_EQ(resultado, mrOk);
    }
}

} // namespace

namespace {

// A double click on a row chooses that row: the choice closes with OK and gives its index.
TEST(RepresentacoesTest, ADoubleClickOnARowChoosesThatRow) {
    TDMSessao sessao;
    sessao.SetUsuarioConectado(TUsuarioQUVA::Create());
    const TRepresentacoesUsuario l = Lista();
    TFrmSelecionaRepresentacao escolha;
    escolha.SetRepresentacoesRef(l);
    QTimer::singleShot(0, &escolha, [&] {
        QApplication::processEvents();
        auto *m = TDataSetTableModel::DoGrid(escolha.grdRepresentacoes);
        // The centre of the cell at row 1, column 1. The second row is used so that a choice left
        // on the first row, index 0, can't pass for the right answer.
        const QPoint segunda = escolha.grdRepresentacoes->visualRect(m->index(1, 1)).center();
        QTest::mouseDClick(escolha.grdRepresentacoes->viewport(), Qt::LeftButton, {}, segunda);
        if (escolha.isVisible())
            escolha.SetModalResult(mrCancel); // the double click did nothing
    });
    EXPECT_EQ(escolha.ShowModal(), mrOk);
    // The index is read after the window has closed, so the cursor moved by the double click must
    // outlast the modal loop.
    EXPECT_EQ(escolha.GetRepresentacaoSelecionadaIndex(), 1);
}

} // namespace
