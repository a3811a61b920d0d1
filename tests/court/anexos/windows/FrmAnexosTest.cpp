// The windows on the offscreen platform: the homologation window's tabs by exercise, its browse
// buttons through the file chooser, a save that empties every field; the court code list of the
// correlation window; the court main window's menu items; the code search's valid-rows box by state.
#include "court/anexos/windows/FrmAnexos.h"
#include "../AnexosFixture.h"
#include "court/anexos/windows/ComponentesAnexos.h"
#include "court/anexos/windows/FrmPesquisas.h"
#include "court/anexos/windows/MenuAnexos.h"
#include "foundation/ui/DataSetTableModel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QRadioButton>
#include <QTimer>

#include <QApplication>
#include <QTest>

namespace {

// Fixture for driving the court windows with their real widgets: a test builds a window on
// Contexto(), acts on its edits and buttons, then reads the widgets, the dialogs recorded in
// dialogos and the rows reached through conn. The windows are local to the test, so their datasets
// can still be read after a modal run has ended.
class FrmAnexosTest : public AnexosTest {
protected:
    // The chooser set by the browsing test captures that test's locals by reference. TearDown runs
    // after the test body even when an ASSERT cut it short, so the callback is replaced here
    // before anything could call it with those locals gone.
    void TearDown() override { SetSeletorArquivo({}); }
};

// The exercise of the context decides between two tabs: 2022 gives the commitment tab, 2023 and
// 2024 the order tab, never both. The rectification and pandemic tabs stay in all three years.
// 2023 is in the list because it is the first year on the order side of the boundary.
TEST_F(FrmAnexosTest, TheOrderTabIsShownFrom2023AndTheCommitmentTabBefore) {
    for (int ano : {2022, 2023, 2024}) {
        SCOPED_TRACE(ano);
        auto ctx = Contexto();
        ctx.Exercicio = ano;
        TFrmAnexarPDFHomologacao w(ctx);
        w.show();
        QApplication::processEvents();
        EXPECT_EQ(w.pgCadastro->isTabVisible(w.pgCadastro->indexOf(w.Tabpedido)), ano >= 2023);
        EXPECT_EQ(w.pgCadastro->isTabVisible(w.pgCadastro->indexOf(w.tabEmpenho)), ano < 2023);
        EXPECT_TRUE(w.pgCadastro->isTabVisible(w.pgCadastro->indexOf(w.tabRetificacao)));
        EXPECT_TRUE(w.pgCadastro->isTabVisible(w.pgCadastro->indexOf(w.tabRecDesCovid19)));
    }
}

// Leaving a record edit of the homologation window: one record is loaded at once; a number of
// several commitments opens their search preset with it, and cancelling empties the edit; a number of
// none, or a pandemic send of the other court environment, opens the search instead.
TEST_F(FrmAnexosTest, LeavingARecordEditLoadsItsOnlyRecordOrOpensTheSearch) {
    // The two sends share their origin and differ in CODAMBIENTEENVIO, 1 for send 41 and 2 for
    // send 42. That column is what makes 41 load by its number while 42 leads to the search.
    conn->ExecSQL("INSERT INTO COLARE_DADOSENVIADOS (DB, ID, CODAMBIENTEENVIO, ORIGEM, IDORIGEM, MES, ANO, "
                  "IDCOLARE) VALUES (1, 41, 1, 'ENVIO_RECEITAS_DESPESAS_COVID19', '3', 3, 2021, 9001)");
    conn->ExecSQL("INSERT INTO COLARE_DADOSENVIADOS (DB, ID, CODAMBIENTEENVIO, ORIGEM, IDORIGEM, MES, ANO, "
                  "IDCOLARE) VALUES (1, 42, 2, 'ENVIO_RECEITAS_DESPESAS_COVID19', '4', 4, 2021, 9002)");
    TFrmAnexarPDFHomologacao w(Contexto());
    w.show();
    struct TVisto {
        QString classe, numero;
    };
    // Leaves the edit holding `texto`; the search window that opens, if any, is cancelled.
    const auto sair = [&](QLineEdit *e, const QString &texto) {
        // Stays without a value when no modal window came up, which is how the callers tell a
        // direct load from an opened search.
        std::optional<TVisto> visto;
        e->setText(texto);
        // Queued before the signal because a modal window blocks the emit until it is closed: the
        // zero timer then fires inside that window's own event loop. If no window opens, it fires
        // in the processEvents call below, finds no modal widget and returns.
        QTimer::singleShot(0, [&] {
            QWidget *m = QApplication::activeModalWidget();
            if (!m)
                return;
            // The class name and the preset number are copied out before close(), so nothing is
            // read from the window once it has gone. Only the commitment search has the number
            // edit; for another class numero stays empty.
            visto = TVisto{QString::fromLatin1(m->metaObject()->className()), {}};
            if (auto *l = qobject_cast<TFrmLocalizaEmpenho *>(m))
                visto->numero = l->edemp->text();
            m->close();
        });
        // setText does not emit editingFinished, so the signal that stands for leaving the edit is
        // emitted by hand.
        emit e->editingFinished();
        // Lets a timer still pending run now, while the locals it captured by reference exist.
        // Without it, the timer of a direct load would fire later, after this lambda has returned.
        QApplication::processEvents();
        return visto;
    };

    auto v = sair(w.edtEmpenho, "55");
    ASSERT_TRUE(v.has_value()) << "two commitments numbered 55";
    EXPECT_EQ(v->classe, "TFrmLocalizaEmpenho");
    EXPECT_EQ(v->numero, "55");
    EXPECT_TRUE(w.edtEmpenho->text().isEmpty());
    EXPECT_FALSE(w.FDM->qryEmpenho.Active());

    // Unlike 55, a number that matches no commitment is not carried into the search: the window
    // opens with its number edit empty.
    v = sair(w.edtEmpenho, "999");
    ASSERT_TRUE(v.has_value()) << "no commitment numbered 999";
    EXPECT_EQ(v->classe, "TFrmLocalizaEmpenho");
    EXPECT_TRUE(v->numero.isEmpty());
    EXPECT_FALSE(w.FDM->qryEmpenho.Active());

    v = sair(w.edtEnvioRecDesCovid19, "41");
    EXPECT_FALSE(v.has_value()) << "the send of the official environment is loaded";
    EXPECT_TRUE(w.FDM->qryRecDesCovid19.Active());
    EXPECT_EQ(w.FDM->qryRecDesCovid19.FieldByName("ID").AsInteger(), 41);

    v = sair(w.edtEnvioRecDesCovid19, "42");
    ASSERT_TRUE(v.has_value()) << "a send of the test environment is not found by its number";
    EXPECT_EQ(v->classe, "TFrmPesquisarDadosEnviados");
}

// The rectification search opens on every request; a layout chosen leaves its requests only, and a
// double click confirms with the clicked row current.
TEST_F(FrmAnexosTest, TheRectificationSearchFiltersByTheChosenLayoutAndADoubleClickConfirms) {
    // Requests 11 and 13 share a layout and 12 lies between them with another, so the filter has
    // to drop a row from the middle of the list and not just cut its end.
    for (const auto &[id, layout] :
         {std::pair{11, "CONTRATO_ADT"}, std::pair{12, "CONTRATO_INI"}, std::pair{13, "CONTRATO_ADT"}})
        conn->ExecSQL("INSERT INTO COLARE_RETIFICACOES (DB, ID, EMPRESA, SIGLA_PRESTACAO, SIGLA_LAYOUT, "
                      "ID_COLARE, TABELA_QUVA, CHAVE_QUVA) VALUES (1, :ID, 1, 'LIC', :L, '500', 'CONTRATOS', "
                      "'0009/21')",
                      {{"ID", id}, {"L", QString::fromLatin1(layout)}});
    TFrmPesquisarSolicRetificacao dlg(Contexto());
    auto &q = dlg.FDM->qryPesquisarSolicRetificacao;
    // Collects the IDs by walking the dataset itself, which leaves its cursor past the last row. A
    // caller that needs a current row must set it afterwards.
    const auto ids = [&q] {
        QStringList r;
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName("ID").AsString();
        return r;
    };
    QStringList abertura, aditivos;
    bool nenhumEscolhido = false;
    // ShowModal does not return until the dialog closes, so the whole session is queued beforehand
    // and runs in the dialog's event loop. The lists it fills are declared outside and compared
    // after the dialog has closed.
    QTimer::singleShot(0, [&] {
        abertura = ids();
        // Read before the click below, while no layout is chosen; IndiceLayout gives -1 for that
        // state.
        nenhumEscolhido = dlg.IndiceLayout() == -1;
        // The size is asserted first because the lines after it index button 5.
        ASSERT_EQ(dlg.rgpTipoLayout.size(), 8);
        EXPECT_EQ(dlg.rgpTipoLayout[5]->text(), "Contrato Aditivo");
        dlg.rgpTipoLayout[5]->click();
        aditivos = ids();
        auto *g = dlg.findChild<QTableView *>("grdRetificacao");
        ASSERT_NE(g, nullptr);
        // Row 1 depends on the filter: among 11, 12, 13 it would be request 12, among the filtered
        // 11, 13 it is 13. The ID checked after the dialog closes therefore also shows that the
        // grid had followed the filter.
        const QModelIndex linha = g->model()->index(1, 0);
        // Emitting doubleClicked does not move the current row as the press of a real mouse click
        // does, so the index is set by hand first.
        g->setCurrentIndex(linha);
        emit g->doubleClicked(linha);
    });
    EXPECT_EQ(dlg.ShowModal(), mrOk);
    EXPECT_TRUE(nenhumEscolhido);
    EXPECT_EQ(abertura, (QStringList{"11", "12", "13"}));
    EXPECT_EQ(aditivos, (QStringList{"11", "13"}));
    EXPECT_EQ(q.FieldByName("ID").AsString(), "13");
}

// The search buttons of a rectification request and of a pandemic send put the chosen key into their
// edit and the focus back on it; an order loaded by its number shows its bidding's process number.
TEST_F(FrmAnexosTest, TheSearchesOfTheTwoSendsPutTheKeyAndTheFocusInTheirEditAndAnOrderShowsItsProcess) {
    TSqlScript::Run(*conn, QStringLiteral(R"(
INSERT INTO COLARE_DADOSENVIADOS (DB, ID, CODAMBIENTEENVIO, ORIGEM, IDORIGEM, MES, ANO, IDCOLARE)
  VALUES (1, 41, 1, 'ENVIO_RECEITAS_DESPESAS_COVID19', '3', 3, 2023, 9001);
INSERT INTO COLARE_RETIFICACOES (DB, ID, EMPRESA, SIGLA_PRESTACAO, SIGLA_LAYOUT, ID_COLARE, TABELA_QUVA, CHAVE_QUVA)
  VALUES (1, 31, 1, 'LIC', 'CONTRATO_INI', '520', 'CONTRATOS', '0009/21');
)"),
                    QStringLiteral("envios"));
    auto ctx = Contexto();
    // The order tab visited at the end of the test is shown from 2023 on, so the default exercise
    // would not do.
    ctx.Exercicio = 2023;
    TFrmAnexarPDFHomologacao w(ctx);
    w.show();
    w.activateWindow();
    // Focus is only truly given inside an active window, so the test waits for activation before
    // it begins moving the focus about.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // One row for each search: its tab, the names of its button and result grid, the edit that
    // receives the key and the key expected. The keys are the ID columns inserted above, 31 and
    // 41, not the IDCOLARE values 520 and 9001.
    const struct {
        QWidget *aba;
        const char *botao, *grade;
        QLineEdit *edit;
        const char *chave;
    } casos[] = {
        {w.tabRetificacao, "btnPesquisarSolicRetificacao", "grdRetificacao", w.edtSolicRetificacao, "31"},
        {w.tabRecDesCovid19, "btnPesquisaRecDesCovid19", "grdRecDesCovid19", w.edtEnvioRecDesCovid19, "41"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.botao);
        w.pgCadastro->setCurrentWidget(c.aba);
        // The focus is parked on the save button so that finding it on the edit afterwards can
        // only be the work of the search.
        w.btnSalvar->setFocus();
        // Queued ahead of the click because the click does not return while the search window is
        // open. The timer picks the first row there, and the double click closes the window and
        // lets the click finish.
        QTimer::singleShot(0, [&] {
            QWidget *m = QApplication::activeModalWidget();
            ASSERT_NE(m, nullptr);
            auto *g = m->findChild<QTableView *>(QLatin1String(c.grade));
            ASSERT_NE(g, nullptr);
            const QModelIndex linha = g->model()->index(0, 0);
            g->setCurrentIndex(linha);
            emit g->doubleClicked(linha);
        });
        w.findChild<QToolButton *>(QLatin1String(c.botao))->click();
        QApplication::processEvents();
        EXPECT_EQ(c.edit->text(), QLatin1String(c.chave));
        EXPECT_EQ(w.focusWidget(), c.edit);
    }

    // The order half of the test goes through the edit and not through AbrirPedido: the number is
    // put in, the edit is left, and the query must become active before the label is read.
    w.pgCadastro->setCurrentWidget(w.Tabpedido);
    w.edtpedido->setText("00001/21");
    emit w.edtpedido->editingFinished();
    QApplication::processEvents();
    ASSERT_TRUE(w.FDM->qryPedido.Active());
    EXPECT_TRUE(w.lblPedido->text().contains(QString::fromUtf8("Nº Licitação: 000077/21")))
        << w.lblPedido->text().toStdString();
}

// The order window saves each document whose path holds more than blanks: a publication path of
// blanks is no publication, and nothing is said about it.
TEST_F(FrmAnexosTest, TheOrderWindowLeavesAPublicationPathOfBlanks) {
    TFrmAnexaPedido w(Contexto());
    w.show();
    // Loads the order straight into the data module, without going through the window's number
    // edit or its search.
    w.FDM->AbrirPedido(501);
    w.edtCaminhoPdf->setText(Pdf("contrato.pdf", "%PDF-contrato"));
    w.edtCaminhoPDFPub->setText("   ");
    w.btnSalvar->click();
    // The whole list of messages is compared, so a second one about the blank publication path
    // would fail here. The single stored row below is the contract document.
    EXPECT_EQ(Textos(), QStringList{"Documento PDF importado com sucesso!"});
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM DOCUMENTOS_RTF WHERE FK_CADPED = 501").toInt(), 1);
}

// The path of a document through the window: the chooser's answer lands in the path edit, the save
// stores it on the loaded order, and success clears both edits and closes the order query. A
// second save then has neither record nor file to work on.
TEST_F(FrmAnexosTest, BrowsingFillsThePathAndASaveEmptiesEveryField) {
    const QString pdf = Pdf("homologacao.pdf", "%PDF-homologacao");
    QStringList pedidos;
    // Stands in for the file dialog. It notes each call and answers with the prepared path, so the
    // size of pedidos tells that one click asked exactly once.
    SetSeletorArquivo([&](QWidget *) {
        pedidos << "escolha";
        return pdf;
    });
    auto ctx = Contexto();
    ctx.Exercicio = 2024;
    TFrmAnexarPDFHomologacao w(ctx);
    w.show();
    w.FDM->AbrirPedido(501);
    // AbrirPedido has already loaded the order; the text is set only so that the save has
    // something to empty, since setText by itself starts no loading.
    w.edtpedido->setText("00001/21");
    w.findChild<QToolButton *>("btnProcurarPDFpedido")->click();
    EXPECT_EQ(pedidos.size(), 1);
    EXPECT_EQ(w.edtCaminhoPdfpedido->text(), pdf);
    w.btnSalvar->click();
    EXPECT_EQ(Textos(), QStringList{"Documento anexado ao Pedido com sucesso!"});
    EXPECT_TRUE(w.edtCaminhoPdfpedido->text().isEmpty());
    EXPECT_TRUE(w.edtpedido->text().isEmpty());
    EXPECT_FALSE(w.FDM->qryPedido.Active());
    // Nothing given: the warning, nothing stored.
    w.btnSalvar->click();
    EXPECT_EQ(dialogos->Last().Text, "Nenhum documento informado para salvar!");
    // Still the one row of the first save: the warning goes with nothing stored.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM DOCUMENTOS_RTF").toInt(), 1);
}

// A chosen file that is not a PDF is refused with nothing stored, and the window keeps the record and
// the path so that only the file has to be chosen again.
TEST_F(FrmAnexosTest, ARefusedFileKeepsTheRecordAndThePathForTheUserToPutRight) {
    // The name ends in .pdf and only the content differs from the accepted files, which begin with
    // %PDF. The refusal therefore comes from what the file holds, not from its extension.
    const QString texto = Pdf("homologacao.pdf", "texto qualquer");
    auto ctx = Contexto();
    ctx.Exercicio = 2024;
    TFrmAnexarPDFHomologacao w(ctx);
    w.show();
    w.FDM->AbrirPedido(501);
    w.edtpedido->setText("00001/21");
    w.edtCaminhoPdfpedido->setText(texto);
    w.btnSalvar->click();
    // Asserted before Last() is read, and it also shows that the refusal is told in a single
    // dialog.
    ASSERT_EQ(dialogos->Count(), 1);
    EXPECT_EQ(dialogos->Last().Kind, TMsgDlgType::mtWarning);
    EXPECT_TRUE(dialogos->Last().Text.endsWith("Nenhum documento foi salvo."));
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM DOCUMENTOS_RTF").toInt(), 0);
    EXPECT_EQ(w.edtpedido->text(), "00001/21");
    EXPECT_EQ(w.edtCaminhoPdfpedido->text(), texto);
    EXPECT_TRUE(w.FDM->qryPedido.Active());
    // The PDF chosen instead is stored on the record still loaded.
    w.edtCaminhoPdfpedido->setText(Pdf("certo.pdf", "%PDF-certo"));
    // Neither AbrirPedido nor the number edit is used again, so this save succeeds only because
    // the refused one left the order query open.
    w.btnSalvar->click();
    EXPECT_EQ(dialogos->Last().Text, "Documento anexado ao Pedido com sucesso!");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM DOCUMENTOS_RTF WHERE FK_CADPED = 501").toInt(), 1);
    EXPECT_TRUE(w.edtpedido->text().isEmpty());
}

// Keyboard behaviour of the record edits. The three that hold numeric keys drop all but digits,
// the order edit keeps its slash, and Return, Enter and Down lead to the search button beside the
// edit, while Up leads away backwards.
TEST_F(FrmAnexosTest, TheRecordEditsTakeDigitsAndEnterOrDownMovesOnAndUpBack) {
    auto ctx = Contexto();
    // Before 2023 the commitment tab is shown, and its edit has to be visible to take the focus in
    // the loop over the keys.
    ctx.Exercicio = 2022;
    TFrmAnexarPDFHomologacao w(ctx);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    for (QLineEdit *e : {w.edtEmpenho, w.edtSolicRetificacao, w.edtEnvioRecDesCovid19}) {
        e->setFocus();
        // Typed key by key because setText goes past a validator and past any key handling. Of the
        // five keys, the letter and the slash are dropped: 1a2/3 becomes 123.
        QTest::keyClicks(e, "1a2/3");
        EXPECT_EQ(e->text(), "123") << e->objectName().toStdString();
        e->clear();
    }
    // The order tab is not shown in 2022, yet the typing arrives: QTest sends the keys to the
    // widget it is given, not to the one in focus.
    QTest::keyClicks(w.edtpedido, "00001/21");
    EXPECT_EQ(w.edtpedido->text(), "00001/21");
    w.edtpedido->clear();
    // Qt has separate codes for the main Return key and the keypad's Enter, so both are tried. The
    // focus is set back to the edit in each round because the round before moved it to the button.
    for (const Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Down}) {
        w.edtEmpenho->setFocus();
        QTest::keyClick(w.edtEmpenho, k);
        EXPECT_EQ(QApplication::focusWidget(), w.findChild<QToolButton *>("btnPesquisaEmpenho")) << int(k);
    }
    // A widget on a tab page that is not current cannot hold the focus, so the page is switched
    // first and the focus asserted before any key is sent.
    w.pgCadastro->setCurrentWidget(w.tabRetificacao);
    w.edtSolicRetificacao->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), w.edtSolicRetificacao);
    QTest::keyClick(w.edtSolicRetificacao, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), w.findChild<QToolButton *>("btnPesquisarSolicRetificacao"));
    w.edtSolicRetificacao->setFocus();
    QTest::keyClick(w.edtSolicRetificacao, Qt::Key_Up);
    // Only the departure is fixed here: after Up the focus is on neither the edit nor its search
    // button. Which control receives it is left open.
    EXPECT_NE(QApplication::focusWidget(), w.edtSolicRetificacao);
    EXPECT_NE(QApplication::focusWidget(), w.findChild<QToolButton *>("btnPesquisarSolicRetificacao"));
}

// The same key rules as in the homologation window, for the order window and its own search
// button: three keys lead forward to it, and Up leaves the edit without going there.
TEST_F(FrmAnexosTest, EnterOrDownInTheOrderEditMovesToItsSearchAndUpBack) {
    TFrmAnexaPedido w(Contexto());
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    for (const Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Down}) {
        w.edtPedido->setFocus();
        QTest::keyClick(w.edtPedido, k);
        EXPECT_EQ(QApplication::focusWidget(), w.btnPesquisaEmpenho) << int(k);
    }
    w.edtPedido->setFocus();
    QTest::keyClick(w.edtPedido, Qt::Key_Up);
    EXPECT_NE(QApplication::focusWidget(), w.edtPedido);
    EXPECT_NE(QApplication::focusWidget(), w.btnPesquisaEmpenho);
}

// The table named in TABELA_QUVA decides which block the label shows for CHAVE_QUVA. Request 21
// points to DESPES key 100 and gets the commitment's number and date; request 22 points to CADLIC
// key 77 and gets the bidding's process numbers.
TEST_F(FrmAnexosTest, ARectificationRequestShowsTheKeysOfTheBiddingAndTheCommitmentItRectifies) {
    TSqlScript::Run(*conn, QStringLiteral(R"(
INSERT INTO COLARE_RETIFICACOES (DB, ID, EMPRESA, SIGLA_PRESTACAO, SIGLA_LAYOUT, ID_COLARE, ID_COLARE_RETIF, TIPO_RETIF,
  MOTIVO_RETIF, TABELA_QUVA, CHAVE_QUVA) VALUES (1, 21, 1, 'LIC', 'CONTRATO_INI', '510', '710', 1, 'data', 'DESPES', '100');
INSERT INTO COLARE_RETIFICACOES (DB, ID, EMPRESA, SIGLA_PRESTACAO, SIGLA_LAYOUT, ID_COLARE, TABELA_QUVA, CHAVE_QUVA)
  VALUES (1, 22, 1, 'LIC', 'LICITACAOFASE1', '511', 'CADLIC', '77');
)"),
                    QStringLiteral("retificacoes"));
    TFrmAnexarPDFHomologacao w(Contexto());
    w.show();
    // Puts the request number in, leaves the edit and returns the label cut into lines. Nothing is
    // waited for, so the label has to be filled by the time the signal's handlers return.
    auto linhas = [&w](const char *id) {
        w.edtSolicRetificacao->setText(QLatin1String(id));
        emit w.edtSolicRetificacao->editingFinished();
        return w.lblRetificacao->text().split('\n');
    };
    const QStringList empenho = linhas("21");
    EXPECT_TRUE(empenho.contains("ID Colare: 710"));
    EXPECT_TRUE(empenho.contains(QString::fromUtf8("Tipo da Retificação: Atualização")));
    // indexOf on a list matches whole lines, so this finds the heading and not the line with the
    // commitment's number. It gives -1 when the heading is missing, and mid(0, 3) would then
    // compare the first lines of the label; hence the assertion.
    const int grupo = empenho.indexOf("Empenho");
    ASSERT_GE(grupo, 0);
    EXPECT_EQ(empenho.mid(grupo + 1, 3),
              (QStringList{"Chave QUVA: 100", "Nro. Empenho: 55", "Data Empenho: 01/03/2021"}));
    const QStringList licitacao = linhas("22");
    // The heading and the second line below it start with the same words. The whole-line match
    // tells them apart, because the lower one goes on with a colon and the number.
    const int proc = licitacao.indexOf(QString::fromUtf8("Processo Licitatório"));
    ASSERT_GE(proc, 0);
    EXPECT_EQ(licitacao.mid(proc + 1, 3),
              (QStringList{"Chave QUVA: 77", QString::fromUtf8("Processo Licitatório: 000077/21"),
                           "Processo Administrativo: 12/2021"}));
}

// F2 in the grid opens the panel with the court's codes, selecting one closes it and puts the code
// in the current row, and the save writes that to the table.
TEST_F(FrmAnexosTest, F2ShowsTheCourtCodesAndSelectingOneSetsTheRow) {
    TFrmCorrelacionaUniMedida w(Contexto());
    w.show();
    QApplication::processEvents();
    // isHidden tells whether the panel itself was hidden, whatever the state of the windows above
    // it, so it is a firmer check than asking whether it is visible on screen.
    EXPECT_TRUE(w.pnUnidadesZUV->isHidden());
    EXPECT_EQ(w.lista->count(), 16);
    QTest::keyClick(w.grid, Qt::Key_F2);
    EXPECT_FALSE(w.pnUnidadesZUV->isHidden());
    // The list counts from 0, so its row 3 is the fourth entry, whose code is the '4' looked for
    // in the table after the save.
    w.lista->setCurrentRow(3);
    w.findChild<QPushButton *>("btnSelecionarZUV")->click();
    EXPECT_TRUE(w.pnUnidadesZUV->isHidden());
    w.btnSalvar->click();
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM CADUNIMEDIDA WHERE TCEMT_COD = '4'").toInt(), 1);
}

// In a correlation window shown: the grid row holding `texto` made current, F2, the list's item
// `item` chosen and the window saved.
template <typename Janela> void EscolheNaLinha(Janela &w, const QString &texto, int item) {
    w.show();
    QApplication::processEvents();
    auto *m = w.grid->model();
    // Looks through all cells, and the last row that holds the text wins, so a caller should pass
    // a text found in one row only. The -1 left by a failed search ends the helper at the
    // assertion.
    int linha = -1;
    for (int r = 0; r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->index(r, c).data().toString() == texto)
                linha = r;
    // A failed ASSERT leaves only this helper, not the test that called it. The callers wrap the
    // call in ASSERT_NO_FATAL_FAILURE so that they stop as well and do not read the table.
    ASSERT_GE(linha, 0);
    w.grid->setFocus();
    w.grid->setCurrentIndex(m->index(linha, 0));
    QTest::keyClick(w.grid, Qt::Key_F2);
    w.lista->setCurrentRow(item);
    // The type of w depends on the template parameter, so the template keyword is needed for the
    // compiler to read what follows as a member template call.
    w.template findChild<QPushButton *>("btnSelecionarZUV")->click();
    w.btnSalvar->click();
}

// The code chosen goes to the row the user stands on in the grid, in either correlation window.
TEST_F(FrmAnexosTest, TheChosenCodeGoesToTheRowUnderTheCursor) {
    {
        TFrmCorrelacionaUniMedida w(Contexto());
        // Item 8, counted from 0, carries code 9. The unit KM is read too and must still be null:
        // the code goes to one row and not to the whole column.
        ASSERT_NO_FATAL_FAILURE(EscolheNaLinha(w, "UN", 8));
        EXPECT_EQ(Valor("SELECT TCEMT_COD FROM CADUNIMEDIDA WHERE SIGLA = 'UN'").toString(), "9");
        EXPECT_TRUE(Valor("SELECT TCEMT_COD FROM CADUNIMEDIDA WHERE SIGLA = 'KM'").isNull());
    }
    {
        TFrmTiposDocumento w(Contexto());
        // Item 33 carries code 34, here a number and not a text. The title HOMOLOGACAO belongs to
        // model 2, so model 1 must keep its null.
        ASSERT_NO_FATAL_FAILURE(EscolheNaLinha(w, "HOMOLOGACAO", 33));
        EXPECT_EQ(Valor("SELECT CODIGO_TCE FROM MODELO_RTF WHERE CODIGO = 2").toInt(), 34);
        EXPECT_TRUE(Valor("SELECT CODIGO_TCE FROM MODELO_RTF WHERE CODIGO = 1").isNull());
    }
}

// Each correlation window as its menu item opens it: its caption and heading, the columns it shows
// under their titles, and which of them take an edit (a unit's acronym, the table's key, never does).
TEST_F(FrmAnexosTest, TheCorrelationWindowsShowTheirTitlesAndOnlyTheCourtCodeTakesAnEdit) {
    // What one menu item is expected to open. The text of the item doubles as the search key in
    // the menu; colunas and editaveis run in parallel, one entry for each visible column of the
    // grid.
    struct Caso {
        const char *item, *titulo, *cabecalho, *grupo;
        QStringList colunas;
        QList<bool> editaveis;
    };
    const Caso casos[] = {
        {"Correlacionar unidades de medida",
         "QUVA 8.0 - Correlacionamento das unidades de medida - COLARE - ZUVGO",
         "CORRELACIONAR UNIDADES DE MEDIDA DE ACORDO COM A TABELA DO ZUV",
         "Selecione o código na tabela do Tribunal que corresponda à unidade de Medida do QUVA",
         {"SIGLA", "DESCRICAO", QString::fromUtf8("CÓD. ZUV (F2)")},
         {false, false, true}},
        {"Tipos de documento",
         "QUVA 8.0 -Tipos de documento - COLARE - ZUVGO",
         "   CONFIGURAÇÃO DE TIPOS DE DOCUMENTO",
         "",
         {QString::fromUtf8("Código"), "Nome", QString::fromUtf8("Cód. COLARE (F2)")},
         {false, false, true}},
    };
    QWidget janela;
    QMenuBar barra(&janela);
    QMenu *config = barra.addMenu(QStringLiteral("Configurações"));
    // The context is handed over as a function, so the menu items can ask for it when they need it
    // and do not depend on a value copied beforehand.
    MontarMenuAnexos(&barra, config, &janela, [this] { return Contexto(); });
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.item);
        QAction *item = nullptr;
        for (QAction *a : config->actions())
            if (a->text() == QString::fromUtf8(c.item))
                item = a;
        ASSERT_NE(item, nullptr);
        // The checks on the window sit inside the timer, where they would simply not run if no
        // correlation window opened. This flag, tested after the trigger, turns that case into a
        // failure.
        bool visto = false;
        // Queued before the trigger, which blocks while the window is modal. The close at the end
        // of the timer is what lets the trigger return.
        QTimer::singleShot(0, [&] {
            auto *w = qobject_cast<TFrmCorrelacaoBase *>(QApplication::activeModalWidget());
            if (!w)
                return;
            visto = true;
            EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.titulo));
            EXPECT_EQ(w->lblTitulo->text(), QString::fromUtf8(c.cabecalho));
            auto *grupo = w->findChild<QGroupBox *>("gbGrade");
            EXPECT_EQ(grupo ? grupo->title() : QString(), QString::fromUtf8(c.grupo));
            TDataSetTableModel *m = TDataSetTableModel::DoGrid(w->grid);
            QStringList colunas;
            QList<bool> editaveis;
            for (int col = 0; col < m->columnCount(); ++col) {
                // Columns the grid hides are left out of both lists, so the expected values name
                // only what the user sees.
                if (w->grid->isColumnHidden(col))
                    continue;
                colunas << m->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString();
                // Whether a cell can be edited is read from the flags of the first row, so the
                // tables need at least one row here.
                editaveis << bool(m->flags(m->index(0, col)) & Qt::ItemIsEditable);
            }
            EXPECT_EQ(colunas, c.colunas);
            EXPECT_EQ(editaveis, c.editaveis);
            // an edit of the key through the grid's model is refused and nothing is saved
            const int chave = m->ColumnOf(m->FieldName(0));
            EXPECT_FALSE(m->setData(m->index(0, chave), QStringLiteral("XX"), Qt::EditRole));
            w->btnSalvar->click();
            w->close();
        });
        item->trigger();
        EXPECT_TRUE(visto);
    }
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM CADUNIMEDIDA WHERE SIGLA IN ('UN', 'KM')").toInt(), 2);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM MODELO_RTF WHERE CODIGO IN (1, 2)").toInt(), 2);
}

// Each court main window keeps its own correlation windows, shown again on every choice of the item
// and freed with it: a later court window, opened on another client record's database, shows the
// units of that database, not those of an earlier window.
TEST_F(FrmAnexosTest, EachCourtWindowKeepsItsOwnCorrelationWindows) {
    // Rows for client record 2, with keys that record 1 does not have. A window that still held
    // the data of the first round would show KM and UN where LT is expected.
    conn->ExecSQL("INSERT INTO CADUNIMEDIDA (DB, SIGLA, DESCRICAO) VALUES (2, 'LT', 'LITRO')");
    conn->ExecSQL("INSERT INTO MODELO_RTF (DB, CODIGO, TITULO) VALUES (2, 3, 'PUBLICACAO')");
    const struct {
        int db;
        QStringList unidades, modelos;
    } casos[] = {{1, {"KM", "UN"}, {"1", "2"}}, {2, {"LT"}, {"3"}}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.db);
        // Created anew in each round: leaving the round destroys it together with its child
        // windows, so the second round starts with no correlation window left over.
        QWidget janela;
        QMenuBar barra(&janela);
        QMenu *config = barra.addMenu(QStringLiteral("Configurações"));
        auto ctx = Contexto();
        ctx.Db = c.db;
        MontarMenuAnexos(&barra, config, &janela, [ctx] { return ctx; });
        for (const char *nome : {"Correlacionar unidades de medida", "Tipos de documento"}) {
            QAction *item = nullptr;
            for (QAction *a : config->actions())
                if (a->text() == QString::fromUtf8(nome))
                    item = a;
            ASSERT_NE(item, nullptr);
            // Keeps the address of the window seen at each choice of the item. Closing must only
            // hide the window, because the addresses are compared and parentWidget is read after
            // both choices.
            QList<TFrmCorrelacaoBase *> vistas;
            for (int vez = 0; vez < 2; ++vez) {
                QStringList linhas;
                QTimer::singleShot(0, [&] {
                    auto *w = qobject_cast<TFrmCorrelacaoBase *>(QApplication::activeModalWidget());
                    if (!w)
                        return;
                    vistas << w;
                    TClientDataSet &ds = w->Modulo()->Dados;
                    for (ds.First(); !ds.Eof(); ds.Next())
                        linhas << ds.Fields(0).AsString();
                    // Sorted so that the comparison does not depend on the order in which the
                    // window lists its rows.
                    linhas.sort();
                    w->close();
                });
                item->trigger();
                EXPECT_EQ(linhas, QString::fromUtf8(nome).startsWith("Tipos") ? c.modelos : c.unidades)
                    << nome;
            }
            // The size is asserted before the two entries are indexed; with fewer than two, the
            // window did not open on one of the choices. The parent checked below is what ties the
            // window's life to the court window, since Qt deletes children with their parent.
            ASSERT_EQ(vistas.size(), 2) << nome;
            EXPECT_EQ(vistas[0], vistas[1]) << nome;
            EXPECT_EQ(vistas[0]->parentWidget(), &janela) << nome;
        }
    }
}

// The attachment menu goes in front of the settings menu although the settings menu was added to
// the bar first, and the two correlation items go into the settings menu that the caller passed
// in.
TEST_F(FrmAnexosTest, TheMenuHasTheAttachmentAndCorrelationItems) {
    QWidget janela;
    QMenuBar barra(&janela);
    QMenu *config = barra.addMenu(QStringLiteral("Configurações"));
    MontarMenuAnexos(&barra, config, &janela, [this] { return Contexto(); });
    ASSERT_EQ(barra.actions().size(), 2);
    EXPECT_EQ(barra.actions()[0]->text(), "Anexar documentos");
    QStringList itens;
    for (QAction *a : barra.actions()[0]->menu()->actions())
        itens << a->text();
    EXPECT_EQ(itens, (QStringList{"Empenhos / Pedidos", QString::fromUtf8("PDF De Homologação")}));
    itens.clear();
    for (QAction *a : config->actions())
        itens << a->text();
    EXPECT_EQ(itens, (QStringList{"Correlacionar unidades de medida", "Tipos de documento"}));
}

// The search first lists by name, which gives the codes 2, 1, 3. A click on the code's title lists
// them again as 1, 2, 3 and brings the cursor to the first row.
TEST_F(FrmAnexosTest, TheSupplierSearchSortsByTheClickedTitle) {
    TFrmpesqFor w(Contexto());
    w.show();
    w.Procurar();
    auto &q = w.FDM->QueryFor;
    auto codigos = [&q] {
        QStringList r;
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName("CODIF").AsString();
        return r;
    };
    EXPECT_EQ(codigos(), (QStringList{"2", "1", "3"}));
    const int coluna = TDataSetTableModel::DoGrid(w.grid)->ColumnOf("CODIF");
    emit w.grid->horizontalHeader()->sectionClicked(coluna);
    // Must come before codigos(), which moves the cursor. The earlier call had left the cursor at
    // the end, so position 1 here is the result of the sort.
    EXPECT_EQ(q.RecNo(), 1);
    EXPECT_EQ(codigos(), (QStringList{"1", "2", "3"}));
}

TEST_F(FrmAnexosTest, ADoubleClickOnTheSupplierOrItsActivitiesConfirms) {
    for (const char *nome : {"gridpesquisa", "gridAtividades"}) {
        // A fresh window for each grid, because the modal result set by the first double click
        // would remain and satisfy the second check unearned.
        TFrmpesqFor w(Contexto());
        w.show();
        w.Procurar();
        auto *g = w.findChild<QTableView *>(nome);
        ASSERT_NE(g, nullptr) << nome;
        EXPECT_NE(w.ModalResult(), mrOk);
        // A grid that has no model gets an invalid index. What counts is the signal, which must
        // confirm from either of the two grids.
        emit g->doubleClicked(g->model() ? g->model()->index(0, 0) : QModelIndex());
        EXPECT_EQ(w.ModalResult(), mrOk) << nome;
    }
}

// The code search's description carries the hint of the supplier search's name: a semicolon before
// a word searches it anywhere in the text.
TEST_F(FrmAnexosTest, TheCodeSearchDescriptionCarriesTheHintOfTheSupplierName) {
    const QString dica = QString::fromUtf8("Para pesquisar a palavra em qualquer lugar do texto \r\n"
                                           "digite  a tecla \";\" (ponto e virgula) antes da palavra a ser "
                                           "pesquisada.");
    TFrmpesqFor fornecedor(Contexto());
    EXPECT_EQ(fornecedor.ednome->toolTip(), dica);
    for (const auto tipo : {TTipoPesquisaCodigo::CentroCusto, TTipoPesquisaCodigo::Destino}) {
        Tfrmpesquisa codigo(Contexto(), tipo);
        EXPECT_EQ(codigo.editNome->toolTip(), dica);
    }
}

// The order search's result confirms the order under the cursor on a double click or Enter.
TEST_F(FrmAnexosTest, EnterOrADoubleClickInTheOrderGridConfirms) {
    for (const bool enter : {true, false}) {
        SCOPED_TRACE(enter);
        TFrmPesqPedido w(Contexto());
        w.show();
        w.Procurar();
        ASSERT_TRUE(w.FDM->cdsPesq.Active());
        // A row has to be there, since the order under the cursor is what gets confirmed and index
        // (0, 0) needs a row to point to.
        ASSERT_FALSE(w.FDM->cdsPesq.IsEmpty());
        w.grid->setFocus();
        // Checked after the search and before the key or click, so that the mrOk below can come
        // only from that last action.
        EXPECT_NE(w.ModalResult(), mrOk);
        if (enter)
            QTest::keyClick(w.grid, Qt::Key_Return);
        else
            emit w.grid->doubleClicked(w.grid->model()->index(0, 0));
        EXPECT_EQ(w.ModalResult(), mrOk);
    }
}

// The supplier search confirms on Enter from either grid; in the code search neither Enter nor a
// double click does. Each case builds its window afresh and holds it by the common base class.
TEST_F(FrmAnexosTest, EnterInEitherSupplierGridConfirmsButNeitherEnterNorADoubleClickInTheCodeSearch) {
    struct Caso {
        const char *grade;
        bool confirma;
    };
    for (const Caso &c : {Caso{"gridpesquisa", true}, Caso{"gridAtividades", true}, Caso{"grid", false}}) {
        SCOPED_TRACE(c.grade);
        std::unique_ptr<TFrmPesquisaBase> w;
        if (c.confirma) {
            // The derived pointer is kept for Procurar, which is called on the concrete window,
            // while the unique_ptr owns the object and destroys it at the end of the round.
            auto *f = new TFrmpesqFor(Contexto());
            w.reset(f);
            w->show();
            f->Procurar();
        } else {
            auto *p = new Tfrmpesquisa(Contexto(), TTipoPesquisaCodigo::Destino);
            w.reset(p);
            w->show();
            p->Procurar();
        }
        auto *g = w->findChild<QTableView *>(c.grade);
        ASSERT_NE(g, nullptr);
        g->setFocus();
        QTest::keyClick(g, Qt::Key_Return);
        EXPECT_EQ(w->ModalResult() == mrOk, c.confirma);
        if (!c.confirma) {
            // Nor does a double click: the code search is confirmed by its button alone.
            emit g->doubleClicked(g->model() ? g->model()->index(0, 0) : QModelIndex());
            EXPECT_NE(w->ModalResult(), mrOk);
        }
    }
}

// Covers what the supplier edits do to their text: the name goes to capitals and keeps the
// semicolon, and the document loses its punctuation while being typed and gets it back in CNPJ
// form on leaving.
TEST_F(FrmAnexosTest, TheSupplierSearchStartsInTheNameAndTakesNameAndDocumentInCapitals) {
    TFrmpesqFor w(Contexto());
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.focusWidget(), w.ednome);
    QTest::keyClicks(w.ednome, "casa;azul");
    EXPECT_EQ(w.ednome->text(), "CASA;AZUL");
    // The document takes digits (and the letters of an alphanumeric CNPJ); typed punctuation is dropped.
    QTest::keyClicks(w.EDTCNPJ, "11.222.333/0001-81");
    // Eighteen characters are typed and the two points, the slash and the hyphen are dropped,
    // which leaves the fourteen of the CNPJ.
    EXPECT_EQ(w.EDTCNPJ->text(), "11222333000181");
    w.EDTCNPJ->clear();
    QTest::keyClicks(w.EDTCNPJ, "12abc");
    EXPECT_EQ(w.EDTCNPJ->text(), "12ABC");
    // Pasted with its punctuation, it is reduced on entering the edit and formatted on leaving it.
    w.EDTCNPJ->setText("11.222.333/0001-81");
    // The focus event is sent straight to the edit, so the step does not depend on which window is
    // active or which control had the focus. setText has put the punctuation in as a paste would,
    // and entering the edit takes it out.
    QFocusEvent entrada(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(w.EDTCNPJ, &entrada);
    EXPECT_EQ(w.EDTCNPJ->text(), "11222333000181");
    w.SairCnpj();
    EXPECT_EQ(w.EDTCNPJ->text(), "11.222.333/0001-81");
    EXPECT_TRUE(Textos().isEmpty()) << "a valid CNPJ gives no message";
}

// Enter does in one go what leaving the edit and pressing the search button do: the number is
// formatted, its check digits are tested, and the search runs. The message list must hold one
// entry for the wrong number, so the check may not be repeated along the way.
TEST_F(FrmAnexosTest, EnterInTheDocumentFormatsAndChecksItOnceBeforeSearchingIt) {
    // The supplier's document is stored formatted; it has no court number to match its digits.
    TSqlScript::Run(*conn, QStringLiteral("UPDATE DESFOR SET INSMF = '11.222.333/0001-81' WHERE PK_DESFOR = 801;"),
                    QStringLiteral("documento"));
    struct Caso {
        const char *digitado, *mostrado;
        QStringList mensagens, achados;
    };
    // The two numbers differ only in the last check digit. The one ending in 81 is valid and finds
    // supplier 1; the one ending in 82 is formatted all the same, gives the message and finds
    // nobody.
    for (const Caso &c : {Caso{"11222333000181", "11.222.333/0001-81", {}, {"1"}},
                          Caso{"11222333000182", "11.222.333/0001-82", {"CNPJ Inválido !!!"}, {}}}) {
        SCOPED_TRACE(c.digitado);
        dialogos->Clear();
        TFrmpesqFor w(Contexto());
        w.show();
        QTest::keyClicks(w.EDTCNPJ, c.digitado);
        QTest::keyClick(w.EDTCNPJ, Qt::Key_Return);
        EXPECT_EQ(w.EDTCNPJ->text(), c.mostrado);
        EXPECT_EQ(Textos(), c.mensagens);
        QStringList achados;
        auto &q = w.FDM->QueryFor;
        // Active() is asked before Eof(), so a query that was not opened gives an empty list.
        for (q.First(); q.Active() && !q.Eof(); q.Next())
            achados << q.FieldByName("CODIF").AsString();
        EXPECT_EQ(achados, c.achados);
    }
}

// The supplier code is a whole number: one typed that is none is told by the edit's caption and nothing
// is searched, instead of a search for a code nobody has; a code with blanks around it is found.
TEST_F(FrmAnexosTest, TheSupplierSearchRefusesACodeThatIsNoNumberByItsCaption) {
    // Two ways to be no code: a letter among the digits, and eleven digits that go beyond
    // 2147483647, the largest 32-bit integer. The third code has blanks around it and is accepted
    // as 2.
    const struct {
        const char *codigo;
        bool recusado;
        QStringList achados;
    } casos[] = {{"1A", true, {}}, {"99999999999", true, {}}, {" 2 ", false, {"2"}}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.codigo);
        TFrmpesqFor w(Contexto());
        w.show();
        w.EDCODIGO->setText(QString::fromLatin1(c.codigo));
        // Cleared just before the search, so that the messages compared below are those of
        // Procurar alone.
        dialogos->Clear();
        w.Procurar();
        auto &q = w.FDM->QueryFor;
        if (c.recusado) {
            EXPECT_EQ(Textos(), QStringList{QStringLiteral("'%1' não é um código válido para o campo 'CÓDIGO'.")
                                                .arg(QString::fromLatin1(c.codigo).trimmed())});
            EXPECT_FALSE(q.Active()) << "nothing searched";
            continue;
        }
        EXPECT_TRUE(Textos().isEmpty());
        QStringList achados;
        for (q.First(); q.Active() && !q.Eof(); q.Next())
            achados << q.FieldByName("CODIF").AsString();
        EXPECT_EQ(achados, c.achados);
    }
}

// Two ranges are kept in order, each in its own way: in the period, a late start drags the end
// along and an early end is refused with a message, while in the supplier range an end that is too
// low is raised without a word.
TEST_F(FrmAnexosTest, TheOrderSearchKeepsItsPeriodAndSupplierRangeInOrder) {
    TFrmPesqPedido w(Contexto());
    w.show();
    // The period: a start after the end moves the end; an end before the start is refused.
    w.DtIni->setText("01/03/2021");
    w.DtFim->setText("05/03/2021");
    // The start of 20/03 passes the end of 05/03, so on leaving the start the end becomes 20/03 as
    // well. That is the date the refused end of 10/03 falls back to further down.
    w.DtIni->setText("20/03/2021");
    emit w.DtIni->editingFinished();
    EXPECT_EQ(w.DtFim->text(), "20/03/2021");
    w.DtFim->setText("10/03/2021");
    emit w.DtFim->editingFinished();
    // Exactly one dialog so far, which also shows that moving the end along with the start gave no
    // message.
    ASSERT_EQ(dialogos->Registros().size(), 1u);
    EXPECT_EQ(dialogos->Last().Text,
              QString::fromUtf8("Data Final deverá ser maior ou igual a Data Inicial! Verifique!"));
    EXPECT_EQ(dialogos->Last().Title, QString::fromUtf8("Atenção"));
    EXPECT_EQ(w.DtFim->text(), "20/03/2021");
    // The supplier range: digits only, its end never below its start, each end with its search.
    QTest::keyClicks(w.Defor, "2a");
    EXPECT_EQ(w.Defor->text(), "2");
    // 1 lies below the start of 2, so leaving the edit raises it to 2.
    w.AteFor->setText("1");
    emit w.AteFor->editingFinished();
    EXPECT_EQ(w.AteFor->text(), "2");
    auto *ate = w.findChild<QPushButton *>("BtnForAte");
    ASSERT_NE(ate, nullptr);
    EXPECT_EQ(ate->toolTip(), "Consulta tabela de fornecedores");
}

// Leaving the first supplier code fills a blank end of the range with it; the exercise box names the
// exercise in brackets.
TEST_F(FrmAnexosTest, TheFirstSupplierCodeFillsABlankEndAndTheExerciseBoxNamesItsYear) {
    TFrmPesqPedido w(Contexto());
    w.show();
    w.Defor->setText("2");
    emit w.Defor->editingFinished();
    EXPECT_EQ(w.AteFor->text(), "2");
    // The year in brackets is the exercise of the context the window was made with.
    EXPECT_EQ(w.CkBoxFiltraExercVigente->text(), QString::fromUtf8("Filttra o Exercício do Ano Vigente [2021]"));
}

// A refused save focuses the control it names; on the order window a refused contract document
// stops the save before the publication.
TEST_F(FrmAnexosTest, ARefusedSaveFocusesItsControlAndStopsBeforeThePublication) {
    {
        TFrmAnexaEmpenho w(Contexto());
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        // The number is only text in the edit here, with no AbrirEmpenho or search before it; the
        // save is stopped by the missing publication path, the one edit left empty.
        w.edtEmpenho->setText("55");
        w.edtCaminhoPdf->setText(Pdf("c.pdf", "%PDF-c"));
        // The focus starts on the save button, so finding it on the publication edit shows that
        // the refusal moved it there.
        w.btnSalvar->setFocus();
        w.btnSalvar->click();
        EXPECT_EQ(dialogos->Last().Text,
                  QString::fromUtf8("Caminho do PDF (Layout Contrato Inicial - Publicação) não pode ser vazio."));
        EXPECT_EQ(w.focusWidget(), w.edtCaminhoPDFPub);
    }
    // Drops the message of the first window, so that the count of 1 below belongs to the order
    // window only.
    dialogos->Clear();
    TFrmAnexaPedido w(Contexto());
    w.show();
    w.FDM->AbrirPedido(501);
    // A path inside the test's directory under a name for which no file is made. The publication
    // given next is a good PDF, so the count of 0 at the end proves that the save stopped at the
    // contract and did not go on to it.
    w.edtCaminhoPdf->setText(tmp.filePath("sumiu.pdf"));
    w.edtCaminhoPDFPub->setText(Pdf("pub.pdf", "%PDF-pub"));
    w.btnSalvar->click();
    ASSERT_EQ(dialogos->Count(), 1);
    EXPECT_TRUE(dialogos->Last().Text.startsWith(
        QString::fromUtf8("Não foi possível localizar ou acessar o PDF selecionado (Layout Contrato Inicial).")));
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM DOCUMENTOS_RTF WHERE FK_CADPED = 501").toInt(), 0);
}

// The number edit keeps digits, and Enter completes them to the stored form before the search: 1
// becomes 00001/21, padded to five places and followed by the two digits of the exercise 2021. The
// search must then find that one order.
TEST_F(FrmAnexosTest, EnterInTheOrderNumberWritesItOutInFullAndSearchesIt) {
    TFrmPesqPedido w(Contexto());
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.EDPEDIDO->setFocus();
    QTest::keyClicks(w.EDPEDIDO, "a1-");
    EXPECT_EQ(w.EDPEDIDO->text(), "1");
    QTest::keyClick(w.EDPEDIDO, Qt::Key_Return);
    EXPECT_EQ(w.EDPEDIDO->text(), "00001/21");
    ASSERT_TRUE(w.FDM->cdsPesq.Active());
    ASSERT_EQ(w.FDM->cdsPesq.RecordCount(), 1);
    EXPECT_EQ(w.FDM->cdsPesq.FieldByName("NUMPED").AsString(), "00001/21");
    // The arrows move between the controls.
    w.EDPEDIDO->setFocus();
    QTest::keyClick(w.EDPEDIDO, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), w.DtIni);
}

// History, supplier name and document are turned to capitals while they are typed, so they are
// typed key by key in small letters. The number edit simply takes its digits.
TEST_F(FrmAnexosTest, TheCommitmentSearchTakesHistorySupplierAndDocumentInCapitals) {
    TFrmLocalizaEmpenho w(Contexto());
    w.show();
    for (QLineEdit *e : {w.edprodu, w.EdNome, w.edINSMF}) {
        QTest::keyClicks(e, "casa azul");
        EXPECT_EQ(e->text(), "CASA AZUL") << e->objectName().toStdString();
    }
    QTest::keyClicks(w.edemp, "12");
    EXPECT_EQ(w.edemp->text(), "12");
}

// The functional and economic-category edits search by what was typed with the blanks left in their
// masks standing each for any one character: typed in part, they find the commitments whose functional
// or category begins with the typed digits in their places.
TEST_F(FrmAnexosTest, TheCommitmentSearchTakesTheBlanksOfTheFunctionalAndCategoryMasksAsAnyCharacter) {
    TSqlScript::Run(*conn, QStringLiteral(R"(
UPDATE DESDIS SET CFPRO = '01.122.0001.2001.0001' WHERE FICHA = 10;
UPDATE DESDIS SET CFPRO = '04.122.0001.2001.0001' WHERE FICHA = 20;
UPDATE DESPES SET CATEC = '3.3.90.39.00' WHERE PKEMP = 100;
UPDATE DESPES SET CATEC = '4.4.90.52.00' WHERE PKEMP = 101;
)"),
                    QStringLiteral("funcionais"));
    TFrmLocalizaEmpenho w(Contexto());
    w.show();
    // The digits fill the mask from the left, and the places left blank match anything. So 04122
    // stands for 04.122 followed by any characters and finds 101, while 339052 finds nobody:
    // 3.3.90 belongs to commitment 100 and the 52 to commitment 101.
    const struct {
        QLineEdit *edit;
        const char *digitado;
        QList<int> achados;
    } casos[] = {
        {w.EdFuncional, "01", {100}},
        {w.EdFuncional, "04122", {101}},
        {w.EdFuncional, "0112200012001", {100}},
        {w.EdFuncional, "02", {}},
        // typed in full: the pattern is one character longer than the column
        {w.EdFuncional, "01122000120010001", {100}},
        {w.EdCategoria, "3", {100}},
        {w.EdCategoria, "33903900", {100}},
        {w.EdCategoria, "4490", {101}},
        {w.EdCategoria, "339052", {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.edit->objectName().toStdString()) + " " + c.digitado);
        // every entity
        w.cbEmpresa->setCurrentIndex(-1);
        // Both edits are cleared in each round because a pattern left from an earlier case would
        // be combined with the new one.
        for (QLineEdit *e : {w.EdFuncional, w.EdCategoria})
            e->clear();
        c.edit->setFocus();
        // In an edit with an input mask, typing starts at the cursor and not at the first free
        // place. The cursor is set to 0 so that the digits land in the leading places of the mask.
        c.edit->setCursorPosition(0);
        QTest::keyClicks(c.edit, QString::fromLatin1(c.digitado));
        w.Procurar();
        QList<int> achados;
        auto &q = w.FDM->QUERY1;
        for (q.First(); !q.Eof(); q.Next())
            achados << q.FieldByName("PKEMP").AsInteger();
        EXPECT_EQ(achados, c.achados);
    }
}

// Enter in an edit with a mask searches as the window's line tells, with the mask filled in part or
// left blank: a part of a functional or category typed and Enter find what "Pesquisar" finds.
TEST_F(FrmAnexosTest, EnterInAMaskedCriterionOfTheCommitmentSearchSearchesWithTheMaskUnfilled) {
    TSqlScript::Run(*conn, QStringLiteral(R"(
UPDATE DESDIS SET CFPRO = '01.122.0001.2001.0001' WHERE FICHA = 10;
UPDATE DESDIS SET CFPRO = '04.122.0001.2001.0001' WHERE FICHA = 20;
UPDATE DESPES SET CATEC = '4.4.90.52.00' WHERE PKEMP = 101;
)"),
                    QStringLiteral("funcionais"));
    TFrmLocalizaEmpenho w(Contexto());
    w.show();
    // every entity
    w.cbEmpresa->setCurrentIndex(-1);
    // Asks for Active first and returns an empty list for a closed query, so a search that never
    // ran shows as a difference and not as an error.
    const auto achados = [&w] {
        QList<int> r;
        auto &q = w.FDM->QUERY1;
        if (!q.Active())
            return r;
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName("PKEMP").AsInteger();
        return r;
    };
    w.Procurar();
    // The result of a search without criteria, used as the expected value of the four blank edits
    // below. It must hold at least two commitments, or it could not be told from a search narrowed
    // to one.
    const QList<int> todos = achados();
    ASSERT_GE(todos.size(), 2);
    const struct {
        QLineEdit *edit;
        const char *digitado;
        QList<int> achados;
    } casos[] = {
        {w.EdFuncional, "01", {100}},
        {w.EdCategoria, "4490", {101}},
        // left blank: no criterion
        {w.edtnumlic, "", todos},
        {w.edtContrato, "", todos},
        {w.edData, "", todos},
        {w.eddatafim, "", todos},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.edit->objectName().toStdString()) + " " + c.digitado);
        for (QLineEdit *e : {w.EdFuncional, w.EdCategoria})
            e->clear();
        // Closed in each round, so that an active query afterwards is proof of a search run by
        // this Enter and not a leftover of the round before.
        w.FDM->QUERY1.Close();
        c.edit->setFocus();
        c.edit->setCursorPosition(0);
        QTest::keyClicks(c.edit, QString::fromLatin1(c.digitado));
        // QLineEdit holds back returnPressed while its mask is not satisfied, so a window that
        // relied on that signal alone would do nothing here. The key has to be handled in another
        // way for the search to run.
        QTest::keyClick(c.edit, Qt::Key_Return);
        EXPECT_TRUE(w.FDM->QUERY1.Active());
        EXPECT_EQ(achados(), c.achados);
    }
    EXPECT_EQ(dialogos->Count(), 0);
}

// A commitment or order date typed that is no day of the calendar is told by the edit's caption and
// nothing is searched: the search never runs as if the date had been left blank.
TEST_F(FrmAnexosTest, TheCommitmentSearchRefusesADateThatIsNoDayByItsCaption) {
    TFrmLocalizaEmpenho w(Contexto());
    w.show();
    const struct {
        QLineEdit *edit;
        const char *texto, *rotulo;
    } casos[] = {{w.edData, "31/02/2021", "Data Empenho De"}, {w.eddatafim, "00/13/2021", "Até"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        // Both dates are emptied before one is set, so the date of the current case is the only
        // one the message can name.
        w.edData->clear();
        w.eddatafim->clear();
        w.FDM->QUERY1.Close();
        c.edit->setText(QString::fromLatin1(c.texto));
        dialogos->Clear();
        w.Procurar();
        // Asserted before Last() is read; one dialog also means that the other date, left blank,
        // drew no complaint.
        ASSERT_EQ(dialogos->Count(), 1);
        EXPECT_EQ(dialogos->Last().Text.toStdString(),
                  QStringLiteral("'%1' não é uma data válida para o campo '%2'.")
                      .arg(QString::fromLatin1(c.texto), QString::fromUtf8(c.rotulo))
                      .toStdString());
        EXPECT_FALSE(w.FDM->QUERY1.Active()) << "nothing searched";
    }
    // The order search's period likewise.
    TFrmPesqPedido pedidos(Contexto());
    pedidos.show();
    const struct {
        QLineEdit *edit;
        const char *texto, *rotulo;
    } periodo[] = {{pedidos.DtIni, "31/02/2021", "De"}, {pedidos.DtFim, "32/01/2021", "Até"}};
    for (const auto &c : periodo) {
        SCOPED_TRACE(c.texto);
        // The other end of the period holds a valid date, so the message can only concern the edit
        // under test.
        pedidos.DtIni->setText("01/01/2021");
        pedidos.DtFim->setText("31/12/2021");
        pedidos.FDM->cdsPesq.Close();
        // Set without emitting editingFinished, so the wrong date reaches Procurar itself and is
        // not dealt with when the edit is left.
        c.edit->setText(QString::fromLatin1(c.texto));
        dialogos->Clear();
        pedidos.Procurar();
        ASSERT_EQ(dialogos->Count(), 1);
        EXPECT_EQ(dialogos->Last().Text.toStdString(),
                  QStringLiteral("'%1' não é uma data válida para o campo '%2'.")
                      .arg(QString::fromLatin1(c.texto), QString::fromUtf8(c.rotulo))
                      .toStdString());
        EXPECT_FALSE(pedidos.FDM->cdsPesq.Active()) << "nothing searched";
    }
}

// The commitment number is a whole number: one typed that is none is told by the edit's caption and
// nothing is searched, instead of a search for number 0 that finds nothing and says nothing; a number
// with blanks around it finds its commitment of the window's entities.
TEST_F(FrmAnexosTest, TheCommitmentSearchRefusesANumberThatIsNoWholeNumberByItsCaption) {
    // Beyond the letter and the eleven digits too large for a 32-bit integer, a lone hyphen is
    // refused, since a sign without digits is no number. The number 55 is borne by two
    // commitments, but the entities of the window leave only 100.
    const struct {
        const char *numero;
        bool recusado;
        QStringList achados;
    } casos[] = {{"5A", true, {}}, {"99999999999", true, {}}, {"-", true, {}}, {" 55 ", false, {"100"}}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.numero);
        TFrmLocalizaEmpenho w(Contexto());
        w.show();
        w.edemp->setText(QString::fromLatin1(c.numero));
        dialogos->Clear();
        w.Procurar();
        auto &q = w.FDM->QUERY1;
        if (c.recusado) {
            EXPECT_EQ(Textos(),
                      QStringList{QStringLiteral("'%1' não é um número válido para o campo 'N.º Emp.'.")
                                      .arg(QString::fromLatin1(c.numero).trimmed())});
            EXPECT_FALSE(q.Active()) << "nothing searched";
            // After the refusal the focus is on the number edit, so the user can correct it at
            // once.
            EXPECT_EQ(w.focusWidget(), w.edemp);
            continue;
        }
        EXPECT_TRUE(Textos().isEmpty());
        QStringList achados;
        for (q.First(); q.Active() && !q.Eof(); q.Next())
            achados << q.FieldByName("PKEMP").AsString();
        achados.sort();
        EXPECT_EQ(achados, c.achados);
    }
}

// The totals line adds up the found rows and writes the sums with points for thousands, a comma
// and two decimals: 1234567.89 becomes 1.234.567,89 and 0.5 becomes 0,50. An empty result must
// give zeros and not blank sums.
TEST_F(FrmAnexosTest, TheCommitmentSearchTotalsTheFoundCommitmentsExactly) {
    conn->ExecSQL("UPDATE DESPES SET VADEM = 1234567.89, VAPAG = 0.5 WHERE PKEMP = 100");
    TFrmLocalizaEmpenho w(Contexto());
    w.show();
    // The period is a single day, the date of commitment 100, which leaves that commitment alone
    // in the totals.
    w.edData->setText("01/03/2021");
    w.eddatafim->setText("01/03/2021");
    w.Procurar();
    EXPECT_EQ(w.lblTotais->text(), "Encontrados: 1   Valor Empenhado: 1.234.567,89   Valor Pago: 0,50");
    // nothing found: no sums, shown as zero
    w.edData->setText("01/01/2020");
    w.eddatafim->setText("31/01/2020");
    w.Procurar();
    EXPECT_EQ(w.lblTotais->text(), "Encontrados: 0   Valor Empenhado: 0,00   Valor Pago: 0,00");
}

// A failing statement must end as one error dialog with the window still in use. The failure is
// made by renaming a column the search reads, and undone by renaming it back.
TEST_F(FrmAnexosTest, ASearchTheDatabaseRefusesSaysWhyAndTheWindowStaysOpen) {
    TFrmLocalizaEmpenho w(Contexto());
    w.show();
    // The search is started by a simulated mouse click, so the window has to be on the screen
    // first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    conn->ExecSQL("ALTER TABLE DESPES ALTER COLUMN PRODU TO PRODU_ANTIGO");
    auto *pesquisar = w.findChild<QPushButton *>("BtnProcura");
    ASSERT_NE(pesquisar, nullptr);
    QTest::mouseClick(pesquisar, Qt::LeftButton);
    ASSERT_EQ(Textos().size(), 1);
    EXPECT_EQ(dialogos->Last().Kind, TMsgDlgType::mtError);
    EXPECT_TRUE(Textos().first().contains("não existe na tabela")) << Textos().first().toStdString();
    EXPECT_TRUE(w.isVisible());
    // the column back, the same click finds the commitments
    conn->ExecSQL("ALTER TABLE DESPES ALTER COLUMN PRODU_ANTIGO TO PRODU");
    QTest::mouseClick(pesquisar, Qt::LeftButton);
    // The count is still the one of the failed search, so the second click gave no further
    // message.
    EXPECT_EQ(Textos().size(), 1);
    EXPECT_TRUE(w.FDM->QUERY1.Active());
    EXPECT_TRUE(w.FDM->QUERY1.Locate("PKEMP", 100));
}

// The status line follows the dataset: 0 of 0 before a search, 1 of 2 after it, and 2 of 2 after
// the button for the last record, with the cursor on order 00002/21.
TEST_F(FrmAnexosTest, TheOrderSearchShowsAndMovesThePosition) {
    TFrmPesqPedido w(Contexto());
    w.show();
    EXPECT_EQ(w.stbRegistro->text(), " Registro 0 de 0");
    w.EDPEDIDO->setText("1");
    w.EDPEDIDO->editingFinished();
    EXPECT_EQ(w.EDPEDIDO->text(), "00001/21");
    // The completed number would narrow the search to one order. It is removed so that both are
    // found.
    w.EDPEDIDO->clear();
    w.Procurar();
    EXPECT_EQ(w.stbRegistro->text(), " Registro 1 de 2");
    w.findChild<QPushButton *>("BtnUltimo")->click();
    EXPECT_EQ(w.stbRegistro->text(), " Registro 2 de 2");
    EXPECT_EQ(w.FDM->cdsPesq.FieldByName("NUMPED").AsString(), "00002/21");
}

// The fields a grid shows in the order shown, each with its caption ("FIELD|caption").
QStringList ColunasNaOrdem(QTableView *grid) {
    QStringList r;
    auto *m = TDataSetTableModel::DoGrid(grid);
    const QHeaderView *h = grid->horizontalHeader();
    for (int v = 0; v < h->count(); ++v) {
        // v counts positions on the screen and logicalIndex turns each into the model's column. A
        // column moved in the header is therefore listed where the user sees it, not where the
        // model has it.
        const int c = h->logicalIndex(v);
        if (!grid->isColumnHidden(c))
            r << m->FieldName(c) + "|" + m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    return r;
}

QString Celula(QTableView *grid, const char *campo) {
    // Reads the text as displayed in the first row only, so a search should have left the wanted
    // row there.
    auto *m = TDataSetTableModel::DoGrid(grid);
    return m->data(m->index(0, m->ColumnOf(campo)), Qt::DisplayRole).toString();
}

// Pins the visible columns, their order and captions in both searches, and the form of the
// amounts. The values are chosen so that formatting shows: 12345.6 has to gain a decimal place and
// a thousands point, and 7 has to gain both decimals.
TEST_F(FrmAnexosTest, TheCommitmentAndOrderSearchesShowTheirColumnsInOrderWithTheAmountsAsMoney) {
    conn->ExecSQL("UPDATE DESPES SET VADEM = 12345.6, DESCO = 7 WHERE PKEMP = 100");
    conn->ExecSQL("UPDATE ICADPED SET PRCTOT = 1234.5 WHERE PK_ICADPED = 511");

    TFrmLocalizaEmpenho empenhos(Contexto());
    empenhos.show();
    empenhos.edemp->setText("55");
    empenhos.Procurar();
    ASSERT_TRUE(empenhos.FDM->QUERY1.Locate("PKEMP", 100));
    EXPECT_EQ(ColunasNaOrdem(empenhos.grid),
              QStringList({"NEMPG|Empenho",
                           "TPEM|Tipo",
                           "EMPRESA|Entidade",
                           "PROC|Processo",
                           "NUMPED|Pedido",
                           "FICHA|Ficha",
                           "DATAE|Data",
                           "NOME|Nome",
                           "VADEM|Valor",
                           "VAPAG|Pago",
                           "ANULA|Anulado",
                           "VALIQ|Liquidado",
                           "DTPAG|Data Pagto",
                           "DESCO|Desconto",
                           "CODLO|Local",
                           "CFPRO|Funcional",
                           "CATEC|Categ. Econômica",
                           "ORDCRE|Ordem de Crédito",
                           "PKEMP|PKEMP",
                           "BALCO|Plano",
                           "CODIF|Fornecedor",
                           "VINGRUPO|Vinculo Grupo",
                           "VINCODIGO|Vinculo Codigo",
                           "FONINDUSO|Fonte Iduso",
                           "FONGRUPO|Fonte Grupo",
                           "FONCODIGO|Fonte Código",
                           "FONTE_DETALHE|FONTE_DETALHE",
                           "FONTE_STN|FONTE_STN",
                           "CONVENIO|CONVENIO",
                           "CONTRATO|CONTRATO",
                           "HISTORICO|Histórico",
                           "BALCO_DEBITO|PLANO DEBITO",
                           "BALCO_CREDITO|PLANO CREDITO",
                           "LICMOD|Licitação",
                           "OBS_DIVERSAS|Observações Diversas"}));
    auto *m = TDataSetTableModel::DoGrid(empenhos.grid);
    // RecNo counts from 1 and the rows of the model from 0. The row is taken from the located
    // commitment because it need not be the first one.
    const int linha = empenhos.FDM->QUERY1.RecNo() - 1;
    auto celula = [&](const char *campo) {
        return m->data(m->index(linha, m->ColumnOf(campo)), Qt::DisplayRole).toString();
    };
    EXPECT_EQ(celula("VADEM"), "12.345,60");
    EXPECT_EQ(celula("VAPAG"), "0,00");
    EXPECT_EQ(celula("DESCO"), "7,00");

    TFrmPesqPedido pedidos(Contexto());
    pedidos.show();
    pedidos.EDPEDIDO->setText("00001/21");
    pedidos.Procurar();
    ASSERT_EQ(pedidos.FDM->cdsPesq.RecordCount(), 1);
    EXPECT_EQ(ColunasNaOrdem(pedidos.grid),
              QStringList({"EMPRESA|Entidade", "NUMPED|Número", "DATPED|Data", "NOME|Fornecedor",
                           "CONDPGTO|Condição de Pgto", "NCCUSTO|Centro de Custo", "DESTI|Unidade / Setor",
                           "USUARIO|Usuário", "TOTPED|Total do Pedido", "PEDIDO_EMPENHAR|Saldo à Empenhar"}));
    // No commitment of the order yet: all of its total is still to commit.
    EXPECT_EQ(Celula(pedidos.grid, "PEDIDO_EMPENHAR"), "1.234,50");
}

// Colours are read from the drawn grid and not from the model. Only a row that is not selected
// shows its stripe, so the selection is moved from the second row to the first and each row is
// seen in both states.
TEST_F(FrmAnexosTest, TheOrderSearchPaintsItsRowsInItsOwnColours) {
    TFrmPesqPedido w(Contexto());
    w.grid->setMinimumHeight(120); // both rows in sight
    w.show();
    w.Procurar();
    ASSERT_EQ(w.FDM->cdsPesq.RecordCount(), 2);
    auto *m = TDataSetTableModel::DoGrid(w.grid);
    const int coluna = m->ColumnOf("EMPRESA");
    // The background of a row, read off the drawn grid before the cell's number (drawn to the right).
    auto fundo = [&](int linha) {
        // Lets pending layout and repaint events through first, so that the picture shows the
        // selection just made.
        QApplication::processEvents();
        const QImage img = w.grid->viewport()->grab().toImage();
        const QRect r = w.grid->visualRect(m->index(linha, coluna));
        // Two pixels in from the corner, to stay clear of the grid lines and the selected cell's
        // edge.
        return QColor(img.pixel(r.left() + 2, r.top() + 2));
    };
    const QColor impar(0xEF, 0xEF, 0xE6), par(0xF7, 0xF7, 0xEF), selecionada(0xF7, 0xDE, 0x9C);
    // A click selects the whole row, which is read-only.
    EXPECT_EQ(w.grid->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(w.grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    w.grid->setCurrentIndex(m->index(1, coluna));
    EXPECT_EQ(fundo(0), impar) << "the first row";
    EXPECT_EQ(fundo(1), selecionada);
    w.grid->setCurrentIndex(m->index(0, coluna));
    EXPECT_EQ(fundo(0), selecionada);
    EXPECT_EQ(fundo(1), par) << "the second row";
}

// The colour at a point of a cell of the drawn grid, and whether any of its pixels is red.
QColor FundoDaCelula(QTableView *grid, int linha, int coluna) {
    // Draws the grid anew on each call, after pending events are handled. The cell must lie inside
    // the viewport, because its rectangle is used directly as a position in the picture.
    QApplication::processEvents();
    const QImage img = grid->viewport()->grab().toImage();
    const QRect r = grid->visualRect(grid->model()->index(linha, coluna));
    return QColor(img.pixel(r.left() + 2, r.top() + 2));
}

bool TemVermelho(QTableView *grid, int linha, int coluna) {
    QApplication::processEvents();
    const QImage img = grid->viewport()->grab().toImage();
    const QRect r = grid->visualRect(grid->model()->index(linha, coluna));
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c(img.pixel(x, y));
            // Red is judged by bounds and not by one exact value, since the drawn edges of letters
            // mix with the background. The row colours cannot pass: the selected one, F7DE9C, has
            // a green part of 222, far above 90.
            if (c.red() > 180 && c.green() < 90 && c.blue() < 90)
                return true;
        }
    return false;
}

// The supplier and code searches have to share the stripes and the selection colour of the order
// search. The code search needs two destinations in the table, because a single row would show
// only one stripe.
TEST_F(FrmAnexosTest, TheSupplierAndCodeSearchesPaintTheirRowsInTheOrderSearchColours) {
    TSqlScript::Run(*conn, QStringLiteral(R"(
INSERT INTO DESTINO (DB, PK_DESTINO, COD, DESTI) VALUES (1, 1, 5, 'ALMOXARIFADO');
INSERT INTO DESTINO (DB, PK_DESTINO, COD, DESTI) VALUES (1, 2, 6, 'ARQUIVO');
)"),
                    QStringLiteral("destinos"));
    const QColor impar(0xEF, 0xEF, 0xE6), par(0xF7, 0xF7, 0xEF), selecionada(0xF7, 0xDE, 0x9C);
    TFrmpesqFor fornecedores(Contexto());
    Tfrmpesquisa destinos(Contexto(), TTipoPesquisaCodigo::Destino);
    // The grid is reached through the base class, but Procurar is called on each concrete window,
    // so the call travels in the table as a function.
    struct Caso {
        const char *janela;
        TFrmPesquisaBase *w;
        std::function<void()> procurar;
        const char *coluna;
    };
    for (const Caso &c : {Caso{"supplier", &fornecedores, [&] { fornecedores.Procurar(); }, "CODIF"},
                          Caso{"code", &destinos, [&] { destinos.Procurar(); }, "CODIGO"}}) {
        SCOPED_TRACE(c.janela);
        c.w->grid->setMinimumHeight(120); // two rows in sight
        c.w->show();
        c.procurar();
        auto *m = TDataSetTableModel::DoGrid(c.w->grid);
        ASSERT_NE(m, nullptr);
        ASSERT_GE(m->rowCount(), 2);
        const int coluna = m->ColumnOf(c.coluna);
        c.w->grid->setCurrentIndex(m->index(1, coluna));
        EXPECT_EQ(FundoDaCelula(c.w->grid, 0, coluna), impar) << "the first row";
        EXPECT_EQ(FundoDaCelula(c.w->grid, 1, coluna), selecionada);
        c.w->grid->setCurrentIndex(m->index(0, coluna));
        EXPECT_EQ(FundoDaCelula(c.w->grid, 0, coluna), selecionada);
        EXPECT_EQ(FundoDaCelula(c.w->grid, 1, coluna), par) << "the second row";
    }
}

// Supplier 802, listed first, has a valid CPF ending in 25. The other two have one wrong final
// digit each, a CNPJ ending in 82 and a CPF ending in 24, so the rule is seen for both kinds of
// document.
TEST_F(FrmAnexosTest, TheSupplierSearchMarksInRedACnpjOrCpfWhoseCheckDigitsFail) {
    // Listed by name: 2 (AZUL E CASA), 1 (CASA AZUL), 3 (CASA VERDE).
    TSqlScript::Run(*conn, QStringLiteral(R"(
UPDATE DESFOR SET INSMF = '11.222.333/0001-82' WHERE PK_DESFOR = 801;
UPDATE DESFOR SET INSMF = '529.982.247-25' WHERE PK_DESFOR = 802;
UPDATE DESFOR SET INSMF = '529.982.247-24' WHERE PK_DESFOR = 803;
)"),
                    QStringLiteral("documentos"));
    TFrmpesqFor w(Contexto());
    w.grid->setMinimumHeight(160);
    // Made wide before it is shown so that the name and the document fit in view together: the red
    // is looked for in drawn pixels of both columns. scrollTo then brings the document column in
    // if it is still outside.
    w.grid->setMinimumWidth(900);
    w.show();
    w.Procurar();
    auto *m = TDataSetTableModel::DoGrid(w.grid);
    ASSERT_EQ(m->rowCount(), 3);
    const int insmf = m->ColumnOf("INSMF"), nome = m->ColumnOf("NOMEFOR");
    w.grid->scrollTo(m->index(0, insmf));
    EXPECT_FALSE(TemVermelho(w.grid, 0, insmf)) << "a valid CPF";
    EXPECT_TRUE(TemVermelho(w.grid, 1, insmf)) << "a CNPJ with a wrong check digit";
    EXPECT_TRUE(TemVermelho(w.grid, 2, insmf)) << "a CPF with a wrong check digit";
    EXPECT_FALSE(TemVermelho(w.grid, 1, nome)) << "only the document's column";
}

// Leaving the code edit is itself a search. With nothing typed there is no criterion and both cost
// centres are listed; with 11 only that one is.
TEST_F(FrmAnexosTest, LeavingTheCodeSearchesEvenWhenItIsEmpty) {
    TSqlScript::Run(*conn, QStringLiteral(R"(
INSERT INTO CENTROCUSTO (DB, PK_CENTROCUSTO, CODCCUSTO, DESCR) VALUES (1, 1, 10, 'SAUDE BASICA');
INSERT INTO CENTROCUSTO (DB, PK_CENTROCUSTO, CODCCUSTO, DESCR) VALUES (1, 2, 11, 'EDUCACAO');
)"),
                    QStringLiteral("centros"));
    struct Caso {
        const char *codigo;
        int linhas;
    };
    for (const Caso &c : {Caso{"", 2}, Caso{"11", 1}}) {
        SCOPED_TRACE(c.codigo);
        Tfrmpesquisa w(Contexto(), TTipoPesquisaCodigo::CentroCusto);
        w.show();
        QTest::keyClicks(w.editCodigo, c.codigo);
        // Emitted by hand because in the first case no key is typed at all, and the search must
        // run nonetheless.
        emit w.editCodigo->editingFinished();
        ASSERT_TRUE(w.FDM->query1.Active());
        EXPECT_EQ(w.FDM->query1.RecordCount(), c.linhas);
    }
}

// The box for valid rows is ticked for all six states but shown for only four: in GO and SP it is
// hidden and still ticked. The tick is therefore checked apart from the visibility.
TEST_F(FrmAnexosTest, TheCodeSearchOffersOnlyValidRowsTickedWhereTheStateCourtUsesThem) {
    for (const QString &uf : {QStringLiteral("MT"), QStringLiteral("MA"), QStringLiteral("RR"),
                              QStringLiteral("PB"), QStringLiteral("GO"), QStringLiteral("SP")}) {
        TContextoAnexos c = Contexto();
        c.Estado = uf;
        Tfrmpesquisa w(c, TTipoPesquisaCodigo::Destino);
        w.show();
        auto *ck = w.findChild<QCheckBox *>("CkValidos");
        ASSERT_NE(ck, nullptr);
        EXPECT_EQ(ck->text(), QStringLiteral("Somente Válidos"));
        EXPECT_TRUE(ck->isChecked()) << uf.toStdString();
        const bool usa = uf != QLatin1String("GO") && uf != QLatin1String("SP");
        // isVisible is true only for a widget whose window has been shown, so the window is shown
        // before the box is asked.
        EXPECT_EQ(ck->isVisible(), usa) << uf.toStdString();
    }
}

} // namespace
