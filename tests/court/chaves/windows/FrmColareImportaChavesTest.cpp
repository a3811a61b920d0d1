// "Importar chaves anteriores" on Qt's offscreen platform over the fixture exercises: the window as
// the user meets it, the listing on the wait animation's worker, the marks, "Importar", "Validar" and
// the previous database that does not open.
#include "court/chaves/windows/FrmColareImportaChaves.h"
#include "court/chaves/ChavesFixture.h"
#include "foundation/ui/DataSetTableModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QSemaphore>
#include <QThread>
#include <QTimer>
#include <atomic>

namespace {

using G = TGrupoChaves;

// Holds the window under test and a recorder that takes the place of real dialogs, so a test can
// count messages and read the last one instead of blocking on a modal box. Tests drive the widgets
// directly, wait with Ate until the worker is idle, then compare grids, dialogs and database rows.
class FrmImportaChavesTest : public ChavesFixture {
protected:
    // The window goes first, while the fixture's databases and the dialog recorder still exist;
    // the events it leaves queued are then handled before the next test starts.
    void TearDown() override {
        janela.reset();
        QApplication::processEvents();
    }

    // Waits (handling events) until the condition holds; false after 20 seconds.
    static bool Ate(const std::function<bool()> &cond) {
        // The condition is tested before the clock, so one that already holds returns at once
        // without handling any event.
        QElapsedTimer t;
        t.start();
        while (!cond()) {
            if (t.elapsed() > 20000)
                return false;
            // Timers and results posted to this thread are delivered only while events are
            // handled; a plain sleep would keep the after-show timer from ever firing.
            QApplication::processEvents(QEventLoop::AllEvents, 20);
            // processEvents returns as soon as the queue is empty, so without this pause the loop
            // would spin at full load beside the worker.
            QThread::msleep(5);
        }
        return true;
    }

    // The window shown and its first listing done.
    void Abrir(TImportaChavesOpcoes o) {
        janela = std::make_unique<TFrmColareImportaChaves>(nullptr, std::move(o));
        janela->show();
        // Showing the window only arms the timer; the listing starts once the event loop runs.
        ASSERT_TRUE(janela->tmrAfterShow.isActive());
        // Both parts are needed: before the timer fires the window is idle too, and once it has
        // fired the listing may still be running.
        ASSERT_TRUE(Ate([&] { return !janela->tmrAfterShow.isActive() && !janela->Trabalhando(); }));
    }
    int Linhas(G g) { return janela->Grade(g)->model()->rowCount(); }
    // Walks the header by visual position and maps each to its logical column, so the result is
    // what the user reads from left to right. Hidden columns are skipped and repeated titles are
    // kept.
    QStringList Titulos(QTableView *grade) {
        QStringList r;
        QHeaderView *h = grade->horizontalHeader();
        for (int v = 0; v < h->count(); ++v) {
            const int c = h->logicalIndex(v);
            if (!grade->isColumnHidden(c))
                r << grade->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        }
        return r;
    }
    // Finds the column by field name, since several columns share the title "Envio TCE" and a
    // title could not tell them apart.
    QModelIndex Celula(G g, int linha, const QString &campo) {
        auto *m = TDataSetTableModel::DoGrid(janela->Grade(g));
        return m->index(linha, m->ColumnOf(campo));
    }

    // Declared before the window so that it is destroyed after it: a dialog raised while the
    // window closes still reaches the recorder.
    TRecordingDialogService::TScope dialogos;
    std::unique_ptr<TFrmColareImportaChaves> janela;
};

TEST_F(FrmImportaChavesTest, TheWindowShowsSixTabsTheirColumnsAndTheChoicesOfTheImport) {
    Abrir(Opcoes());
    EXPECT_EQ(janela->windowTitle(), "Importar chaves anteriores");
    EXPECT_EQ(janela->size(), QSize(1008, 554));
    EXPECT_FALSE(janela->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(janela->windowFlags() & Qt::WindowMaximizeButtonHint);
    QStringList abas;
    for (int i = 0; i < janela->pgcImportaChaves->count(); ++i)
        abas << janela->pgcImportaChaves->tabText(i);
    EXPECT_EQ(abas, QStringList({"Licitação Fase 1", "Licitação Fase 2", "Dispensa e Inexigibilidade",
                                 "Contrato Inicial", "Contrato Aditivo", "Contrato Rescisão"}));
    EXPECT_EQ(janela->pgcImportaChaves->currentIndex(), 0);
    const QStringList lic{"Importar",        "Situação",       "Entidade",  "Licitação",
                          "Modalidade",      "Dat. Envio TCE", "Envio TCE", "ID Colare Anterior",
                          "ID Colare Atual", "Envio TCE",      "Envio TCE", "Descrição"};
    const QStringList ctr{"Importar",  "Situação",           "Contrato",        "Licitação", "Dat. Envio TCE",
                          "Envio TCE", "ID Colare Anterior", "ID Colare Atual", "Envio TCE", "Envio TCE",
                          "Objeto"};
    const QStringList adt{"Importar",        "Situação",       "Contrato",  "Termo",
                          "Dat. Inscrição",  "Dat. Envio TCE", "Envio TCE", "ID Colare Anterior",
                          "ID Colare Atual", "Envio TCE",      "Envio TCE", "Objeto"};
    EXPECT_EQ(Titulos(janela->grdLicitacaoFase1), lic);
    EXPECT_EQ(Titulos(janela->grdLicitacaoFase2), lic);
    EXPECT_EQ(Titulos(janela->grdDispensa), lic);
    EXPECT_EQ(Titulos(janela->grdContratoInicial), ctr);
    EXPECT_EQ(Titulos(janela->grdContratoAditivo), adt);
    EXPECT_EQ(Titulos(janela->grdContratoRescisao), adt);
    // The check boxes in their order, all ticked.
    QStringList escolhas;
    // The order here is that of the child objects in the group box, which differs from the tabs:
    // the contract choices run from termination back to the initial contract.
    for (QCheckBox *c : janela->grpRegistros->findChildren<QCheckBox *>()) {
        escolhas << c->text();
        EXPECT_TRUE(c->isChecked()) << c->text().toStdString();
    }
    EXPECT_EQ(escolhas, QStringList({"Licitação Fase 1", "Licitação Fase 2", "Dispensa", "Contrato Rescisão",
                                     "Contrato Aditivo", "Contrato Inicial"}));
    EXPECT_EQ(janela->btn_import->text(), "Validar");
    // Its parent is the first tab's page, so the button is seen only while that tab is current.
    EXPECT_EQ(janela->btn_import->parentWidget(), janela->pgcImportaChaves->widget(0));
    EXPECT_EQ(janela->btnMarcarDispensa->toolTip(), "Marcar todos");
    EXPECT_EQ(janela->btnDesmarcarDispensa->toolTip(), "Desmarcar todos");
    EXPECT_FALSE(janela->imgCheck->isVisible());
    EXPECT_EQ(dialogos->Count(), 0);
}

TEST_F(FrmImportaChavesTest, TheListingRunsOnTheWorkerWhileTheWindowAnswersThenTheGridsShowTheRows) {
    // Starts with no permits, so the worker stops in acquire until the test releases it, which
    // keeps the listing in progress for as long as the checks need.
    QSemaphore liberar;
    std::atomic<bool> iniciou{false};
    std::atomic<QThread *> thread{nullptr};
    auto o = Opcoes();
    o.AoIniciarListagem = [&] {
        // Stored before the flag is raised, so whoever sees iniciou true also sees the worker's
        // thread.
        thread = QThread::currentThread();
        iniciou = true;
        liberar.acquire();
    };
    // Abrir cannot be used here: it waits for the listing to end, and the hook holds it until
    // release.
    janela = std::make_unique<TFrmColareImportaChaves>(nullptr, o);
    janela->show();
    ASSERT_TRUE(Ate([&] { return iniciou.load(); }));
    EXPECT_NE(thread.load(), QApplication::instance()->thread());
    EXPECT_TRUE(janela->Trabalhando());
    // The user-interface thread goes on: a timer fires while the worker is held.
    bool disparou = false;
    QTimer::singleShot(10, janela.get(), [&] { disparou = true; });
    EXPECT_TRUE(Ate([&] { return disparou; }));
    // Nothing reaches the grids while the worker is held; rows appear only after the listing
    // finishes.
    EXPECT_EQ(Linhas(G::LicitacaoFase1), 0);
    EXPECT_TRUE(janela->btnImportar->isEnabled());
    liberar.release();
    ASSERT_TRUE(Ate([&] { return !janela->Trabalhando(); }));
    EXPECT_EQ(Linhas(G::LicitacaoFase1), 2);
    EXPECT_EQ(Linhas(G::LicitacaoFase2), 1);
    EXPECT_EQ(Linhas(G::Dispensa), 1);
    EXPECT_EQ(Linhas(G::ContratoInicial), 2);
    EXPECT_EQ(Linhas(G::ContratoAditivo), 2);
    EXPECT_EQ(Linhas(G::ContratoRescisao), 1);
    EXPECT_EQ(Celula(G::ContratoRescisao, 0, "CODTCEANTERIOR").data().toString(), "91");
    EXPECT_EQ(dialogos->Count(), 0);
}

TEST_F(FrmImportaChavesTest, CellsShowTheMarksAndTheSituationColours) {
    Abrir(Opcoes());
    auto *d = qobject_cast<TDelegateImportaChaves *>(janela->grdLicitacaoFase1->itemDelegate());
    ASSERT_NE(d, nullptr);
    // Row 0 disagrees with the previous database and is red; row 1 agrees and is green. Only the
    // situation and code columns are coloured, so PROCLIC yields no colour at all.
    EXPECT_EQ(d->CorSituacao(Celula(G::LicitacaoFase1, 0, "SITUACAO")), QColor(200, 60, 60));
    EXPECT_EQ(d->CorSituacao(Celula(G::LicitacaoFase1, 0, "CODTCEATUAL")), QColor(200, 60, 60));
    EXPECT_EQ(d->CorSituacao(Celula(G::LicitacaoFase1, 1, "CODTCEANTERIOR")), QColor(0, 175, 105));
    EXPECT_FALSE(d->CorSituacao(Celula(G::LicitacaoFase1, 1, "PROCLIC")).has_value());
    auto *dc = qobject_cast<TDelegateImportaChaves *>(janela->grdContratoInicial->itemDelegate());
    // Contracts keep their current code in SEQTCEATUAL rather than CODTCEATUAL, and the delegate
    // must colour that field as well.
    EXPECT_EQ(dc->CorSituacao(Celula(G::ContratoInicial, 1, "SEQTCEATUAL")), QColor(0, 175, 105));
    // The initial mark follows the situation: a row that disagrees starts ticked, one that agrees
    // starts unticked.
    EXPECT_EQ(d->Imagem(Celula(G::LicitacaoFase1, 0, "IMPORTAR")), TImagemMarca::Marcado);
    EXPECT_EQ(d->Imagem(Celula(G::LicitacaoFase1, 1, "IMPORTAR")), TImagemMarca::Desmarcado);
    // Half of (cell width - picture width) plus 10 from the left edge.
    EXPECT_EQ(d->AreaImagem(QRect(0, 40, 60, 20)), QRect(32, 40, 16, 16));
}

TEST_F(FrmImportaChavesTest, ClicksMarkRowsAndImportWritesOnlyTheMarkedRowsOfTheTickedGroups) {
    Abrir(Opcoes());
    // Phase 1: the agreeing row marked too, then the first one unmarked by a click on its mark.
    janela->GradeCellClick(G::LicitacaoFase1, Celula(G::LicitacaoFase1, 1, "IMPORTAR"));
    janela->GradeCellClick(G::LicitacaoFase1, Celula(G::LicitacaoFase1, 0, "IMPORTAR"));
    // A click outside the mark column must change nothing; if it toggled, row 0 would be back to
    // "S" in the check below.
    janela->GradeCellClick(G::LicitacaoFase1, Celula(G::LicitacaoFase1, 0, "PROCLIC"));
    EXPECT_EQ(Celula(G::LicitacaoFase1, 0, "IMPORTAR").data().toString(), "N");
    EXPECT_EQ(Celula(G::LicitacaoFase1, 1, "IMPORTAR").data().toString(), "S");
    janela->btnDesmarcarContratoInicial->click();
    janela->btnDesmarcarContratoAditivo->click();
    // Clearing and then marking all leaves both amendments marked, including the one that already
    // agreed and started unticked.
    janela->btnMarcarContratoAditivo->click();
    // The waiver is marked but its group is not ticked.
    janela->chkDispensa->setChecked(false);
    janela->btnImportar->click();
    ASSERT_TRUE(Ate([&] { return !janela->Trabalhando(); }));
    // The import is followed by a new listing, so the grid must be filled again before its cells
    // are read.
    ASSERT_TRUE(Ate([&] { return !janela->Trabalhando() && Linhas(G::LicitacaoFase1) == 2; }));
    EXPECT_EQ(dialogos->Count(), 0) << dialogos->Last().Text.toStdString();

    // Still null because its row was unmarked by the click, though its group is ticked.
    EXPECT_TRUE(Escalar("SELECT CODTCE FROM CADLIC WHERE NUMLIC = 1").isNull());
    EXPECT_EQ(Escalar("SELECT CODTCE FROM CADLIC WHERE NUMLIC = 6").toString(), "L2-NEW");
    // Stays null although its row is marked: an unticked group is left out whole.
    EXPECT_TRUE(Escalar("SELECT CODTCE FROM CADLIC WHERE NUMLIC = 7").isNull());
    EXPECT_TRUE(Escalar("SELECT SEQTCE FROM CONTRATOS WHERE CODIGO = '0001/23'").isNull());
    EXPECT_EQ(Escalar("SELECT CODTCE FROM CONTRATOSADITAMENTO WHERE PK_CONTRATOSADITAMENTO = 4").toString(),
              "91");
    // Rows 2 of phase 1 and 2 of the amendments agreed already: written again, and logged.
    const QStringList logs = Logs();
    // One entry per written row: one from phase 1, one from phase 2, two amendments and one
    // termination.
    ASSERT_EQ(logs.size(), 5);
    EXPECT_TRUE(logs[0].contains("PK: NUMLIC=2\r\n\r\nCODTCE -> Old=L1-BBB -> New=L1-BBB"))
        << logs[0].toStdString();
    EXPECT_TRUE(logs[4].contains("PK: CONTRATO=0003/23 TERMO=00000/00 DTLAN=20/11/2023"))
        << logs[4].toStdString();
    // Listed again after the import: the written rows agree now, marks are back to the situation.
    EXPECT_EQ(Celula(G::LicitacaoFase2, 0, "SITUACAO").data().toString(), "Correta");
    EXPECT_EQ(Celula(G::LicitacaoFase1, 0, "IMPORTAR").data().toString(), "S");
    // The group left out was not written, so the new listing still finds it in disagreement.
    EXPECT_EQ(Celula(G::Dispensa, 0, "SITUACAO").data().toString(), "Incorreta");
}

TEST_F(FrmImportaChavesTest, AFailedImportIsShownAndTheListsAreFilledAgain) {
    // Makes the database refuse the update of this one contract, so the import fails on a single
    // row among many good ones.
    Recusar("CONTRATOS", "NEW.CODIGO = '0001/23'");
    Abrir(Opcoes());
    janela->btnImportar->click();
    // The message alone is not enough to wait for, as the lists are filled again after the
    // failure.
    ASSERT_TRUE(Ate([&] { return dialogos->Count() > 0 && !janela->Trabalhando(); }));
    EXPECT_EQ(dialogos->Count(), 1);
    EXPECT_TRUE(dialogos->Last().Text.startsWith(
        "Erro ao tentar importar os registros. O seguinte erro ocorreu:\n\n"))
        << dialogos->Last().Text.toStdString();
    EXPECT_TRUE(dialogos->Last().Text.contains("Atualização recusada pelo teste"));
    // This bid was marked and could have been written, yet neither it nor any log entry remains:
    // one refused row undoes the whole import.
    EXPECT_TRUE(Escalar("SELECT CODTCE FROM CADLIC WHERE NUMLIC = 1").isNull());
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM LOG_DB").toInt(), 0);
    EXPECT_EQ(Linhas(G::LicitacaoFase1), 2);
    EXPECT_EQ(Celula(G::LicitacaoFase1, 0, "SITUACAO").data().toString(), "Incorreta");
}

TEST_F(FrmImportaChavesTest, ValidarRunsOnTheWorkerAndReportsItsFailure) {
    Abrir(Opcoes());
    janela->btn_import->click();
    ASSERT_TRUE(Ate([&] { return !janela->Trabalhando(); }));
    EXPECT_EQ(dialogos->Count(), 0);
    // No row was clicked and "Importar" was not pressed: "Validar" itself writes the missing code.
    EXPECT_EQ(Escalar("SELECT CODTCE FROM CADLIC WHERE NUMLIC = 1").toString(), "L1-AAA");

    // The first run has filled the codes, so one is cleared to give the second run something to
    // update. This must come before the refusal is set, which would reject this statement too.
    m_atual->ExecSQL("UPDATE CADLIC SET CODTCE = NULL WHERE NUMLIC = 7");
    Recusar("CADLIC", "1 = 1");
    janela->btn_import->click();
    ASSERT_TRUE(Ate([&] { return dialogos->Count() > 0 && !janela->Trabalhando(); }));
    EXPECT_TRUE(dialogos->Last().Text.startsWith(
        "Erro ao tentar importar os registros. O seguinte erro ocorreu:\n\n"));
    EXPECT_TRUE(dialogos->Last().Text.contains("Atualização recusada pelo teste"));
}

TEST_F(FrmImportaChavesTest, AMissingPreviousDatabaseKeepsTheListsDisabledAndHidesThePassword) {
    // No previous database exists for this exercise, so the listing fails when the window opens.
    Abrir(Opcoes("maria", "2031"));
    ASSERT_EQ(dialogos->Count(), 1);
    const QString texto = dialogos->Last().Text;
    EXPECT_TRUE(texto.startsWith("Base do exercício anterior não encontrada. Erro: ")) << texto.toStdString();
    // Longer than the fixed prefix means that the cause of the failure was appended to it.
    EXPECT_GT(texto.size(), QString("Base do exercício anterior não encontrada. Erro: ").size());
    // The appended cause comes from a failed connection, and the password must not travel with it
    // to the screen.
    EXPECT_FALSE(texto.contains(kSenha)) << texto.toStdString();
    for (G g : {G::LicitacaoFase1, G::ContratoRescisao}) {
        EXPECT_FALSE(janela->Grade(g)->isEnabled());
        EXPECT_FALSE(janela->Escolha(g)->isEnabled());
    }
    EXPECT_FALSE(janela->btnMarcarContratoInicial->isEnabled());
    EXPECT_FALSE(janela->btnDesmarcarDispensa->isEnabled());
    EXPECT_FALSE(janela->btnImportar->isEnabled());
    // Only what depends on the listed rows is disabled; "Validar" and the close button stay
    // usable.
    EXPECT_TRUE(janela->btn_import->isEnabled());
    EXPECT_TRUE(janela->btnFecharRescisao->isEnabled());
    EXPECT_EQ(Linhas(G::LicitacaoFase1), 0);
    // "Validar" still runs, and fails the same way.
    janela->btn_import->click();
    // The recorder keeps the message from opening the window, so the new one is awaited as a count
    // above 1.
    ASSERT_TRUE(Ate([&] { return dialogos->Count() > 1 && !janela->Trabalhando(); }));
    // A new listing would fail as the first did and add a third message.
    ASSERT_EQ(dialogos->Count(), 2) << "no listing follows without the previous database";
    EXPECT_TRUE(dialogos->Last().Text.startsWith("Erro ao tentar importar os registros."));
    EXPECT_FALSE(dialogos->Last().Text.contains(kSenha)) << dialogos->Last().Text.toStdString();
    janela->btnFecharRescisao->click();
    // Closing hides the window without deleting it; the fixture still owns the object and destroys
    // it in TearDown.
    EXPECT_FALSE(janela->isVisible());
}

} // namespace
