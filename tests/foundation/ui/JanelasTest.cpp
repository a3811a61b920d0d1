// The dialog bases and the simple search window, rendered to PNG files and driven by clicks.
#include "UiFixtures.h"

#include "foundation/ui/DataSetTableModel.h"
#include "foundation/ui/FrmBaseDialogos.h"
#include "foundation/ui/Pesquisa.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// All three names contain "Municipal", but "câmara" and "saúde" each occur in just one, so typing
// either leaves a single row.
std::unique_ptr<TClientDataSet> Entidades() {
    return NovoDataSetPessoas({
        {1, QStringLiteral("Prefeitura Municipal"), QStringLiteral("Goiânia"), {}},
        {2, QStringLiteral("Câmara Municipal"), QStringLiteral("Goiânia"), {}},
        {3, QStringLiteral("Fundo Municipal de Saúde"), QStringLiteral("Goiânia"), {}},
    });
}

// Saves the window's picture and checks the file holds an image of the window's size.
void Renderizar(QWidget &w, const QString &caminho) {
    const QPixmap px = w.grab();
    // In a void helper a failed ASSERT leaves only the helper; the calling test goes on with its
    // own checks.
    ASSERT_TRUE(px.save(caminho, "PNG"));
    QImage lida(caminho);
    ASSERT_FALSE(lida.isNull());
    EXPECT_EQ(lida.size(), px.size());
    EXPECT_GT(QFileInfo(caminho).size(), 0);
}

// Types text key by key; QTest::keyClicks takes ASCII only.
void Digitar(QWidget *w, const QString &texto) {
    // Each character goes as a press and release that carries the text itself, with no key code.
    // That is how accented letters reach the field.
    for (const QChar ch : texto)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// Gives null when no modal window is open or when it is of another type. It is useful only while a
// ShowModal loop is running.
template <class T> T *JanelaModal() {
    return qobject_cast<T *>(QApplication::activeModalWidget());
}

} // namespace

TEST(Janelas, TheSalvarFecharDialogRendersWithItsButtonsRightAligned) {
    QTemporaryDir dir;
    TFrmBaseSalvarFechar janela;
    janela.setWindowTitle(QStringLiteral("Configuração"));
    janela.resize(500, 300);
    // Showing the window applies its layout; the positions and sizes checked below depend on it.
    janela.show();
    Renderizar(janela, dir.filePath(QStringLiteral("salvar_fechar.png")));

    EXPECT_EQ(janela.btnSalvar->text(), QStringLiteral("Salvar"));
    EXPECT_EQ(janela.btnFechar->text(), QStringLiteral("Fechar"));
    EXPECT_EQ(janela.btnSalvar->size(), QSize(90, 30));
    EXPECT_EQ(janela.btnFechar->size(), QSize(90, 30));
    EXPECT_LT(janela.btnSalvar->x(), janela.btnFechar->x());
    // The right edge of Fechar lies less than about 20 pixels from the end of the footer. With
    // Salvar to its left, this shows the pair is aligned right.
    EXPECT_GT(janela.btnFechar->geometry().right(), janela.pnlRodape->width() - 20);
    EXPECT_LE(janela.linRodape->geometry().bottom(), janela.pnlRodape->geometry().top());
    EXPECT_EQ(janela.linRodape->frameShape(), QFrame::HLine);

    QTest::mouseClick(janela.btnFechar, Qt::LeftButton);
    EXPECT_FALSE(janela.isVisible());
}

TEST(Janelas, ConfirmarGivesOkAndCancelarOrClosingGivesCancel) {
    TFrmBaseConfirmarCancelar janela;
    EXPECT_EQ(janela.btnCancelar->text(), QStringLiteral("Cancelar"));
    EXPECT_EQ(janela.btnConfirmar->text(), QStringLiteral("Confirmar"));
    EXPECT_EQ(janela.btnConfirmar->width(), 90);
    EXPECT_EQ(janela.btnCancelar->width(), 90);

    // ShowModal blocks, so the click is queued beforehand. The zero timer fires once the modal
    // loop runs, when JanelaModal can find the window; without it the call would never return.
    QTimer::singleShot(0, [] { JanelaModal<TFrmBaseConfirmarCancelar>()->btnConfirmar->click(); });
    EXPECT_EQ(janela.ShowModal(), mrOk);
    EXPECT_FALSE(janela.isVisible());
    QTimer::singleShot(0, [] { JanelaModal<TFrmBaseConfirmarCancelar>()->btnCancelar->click(); });
    // The same window is run three times, so an earlier result must not leak into the next one.
    EXPECT_EQ(janela.ShowModal(), mrCancel);
    // Closing the window without any button counts as cancelling.
    QTimer::singleShot(0, [] { JanelaModal<TFrmBaseConfirmarCancelar>()->close(); });
    EXPECT_EQ(janela.ShowModal(), mrCancel);
}

TEST(Pesquisa, TheSimpleSearchWindowRendersAndFiltersAsTheUserTypes) {
    QTemporaryDir dir;
    auto ds = Entidades();
    TFrmPesquisaSimples janela(ds.get(), QStringLiteral("CODIGO"), QStringLiteral("NOME"));
    janela.show();
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Pesquisa"));
    EXPECT_EQ(janela.btnConfirmar->text(), QStringLiteral("Confirmar"));
    EXPECT_EQ(janela.btnCancelar->text(), QStringLiteral("Cancelar"));
    EXPECT_EQ(janela.grdPesquisa->model()->rowCount(), 3);
    Renderizar(janela, dir.filePath(QStringLiteral("pesquisa.png")));

    // Lower-case "câmara" must find "Câmara Municipal", so the search ignores case.
    Digitar(janela.edtPesquisa, QStringLiteral("câmara"));
    EXPECT_EQ(janela.grdPesquisa->model()->rowCount(), 1);
    // The remaining row becomes the current one without a click, and the code is returned as text.
    EXPECT_EQ(janela.CodigoAtual(), QStringLiteral("2"));
    EXPECT_EQ(janela.NomeAtual(), QStringLiteral("Câmara Municipal"));
    Renderizar(janela, dir.filePath(QStringLiteral("pesquisa_filtrada.png")));
}

TEST(Pesquisa, ConfirmingCallsBackWithTheChosenRowAndRestoresTheDatasetFilter) {
    TRecordingDialogService::TScope rec;
    auto ds = Entidades();
    // The caller's own filter lets codes 2 and 3 through. The search filters the same dataset, so
    // it must put this one back afterwards.
    ds->SetFilter(QStringLiteral("CODIGO >= 2"));
    ds->SetFiltered(true);
    InstalarJanelasPesquisa();
    auto pesquisa = TPesquisaFactory::Simples(ds.get(), QStringLiteral("CODIGO"), QStringLiteral("NOME"));
    QTimer::singleShot(0, [] {
        auto *j = JanelaModal<TFrmPesquisaSimples>();
        ASSERT_NE(j, nullptr);
        // "saúde" stands at the end of the name, so the text is matched anywhere in it and not
        // only at the start. Return in the edit field then confirms.
        Digitar(j->edtPesquisa, QStringLiteral("saúde"));
        QTest::keyClick(j->edtPesquisa, Qt::Key_Return);
    });
    QString codigo, nome;
    // The locals can be captured by reference because Pesquisar returns only after the window has
    // closed and the callback has run.
    EXPECT_TRUE(pesquisa->Pesquisar([&](const QString &c, const QString &n) {
        codigo = c;
        nome = n;
    }));
    EXPECT_EQ(codigo, QStringLiteral("3"));
    EXPECT_EQ(nome, QStringLiteral("Fundo Municipal de Saúde"));
    // Both the filter text and its active flag are restored, so records 2 and 3 are visible again
    // and not just the chosen one.
    EXPECT_EQ(ds->Filter(), QStringLiteral("CODIGO >= 2"));
    EXPECT_TRUE(ds->Filtered());
    EXPECT_EQ(Codigos(*ds), (QList<int>{2, 3}));
    EXPECT_EQ(rec->Count(), 0);
}

TEST(Pesquisa, CancellingCallsNothingAndAnEmptyResultCannotBeConfirmed) {
    TRecordingDialogService::TScope rec;
    auto ds = Entidades();
    InstalarJanelasPesquisa();
    auto pesquisa = TPesquisaFactory::Simples(ds.get(), QStringLiteral("CODIGO"), QStringLiteral("NOME"));
    QTimer::singleShot(0, [] {
        auto *j = JanelaModal<TFrmPesquisaSimples>();
        ASSERT_NE(j, nullptr);
        Digitar(j->edtPesquisa, QStringLiteral("zzz"));
        j->btnConfirmar->click(); // nothing to pick: a warning, the window stays
        // Confirming with no row must not close the window; the user can still change the text or
        // cancel.
        EXPECT_TRUE(j->isVisible());
        j->btnCancelar->click();
    });
    bool chamado = false;
    EXPECT_FALSE(pesquisa->Pesquisar([&](const QString &, const QString &) { chamado = true; }));
    EXPECT_FALSE(chamado);
    ASSERT_EQ(rec->Count(), 1);
    EXPECT_EQ(rec->Last().Title, QStringLiteral("Aviso"));
    EXPECT_EQ(rec->Last().Text, QStringLiteral("Nenhum registro selecionado."));
    // Cancelling removes the window's filter too: "zzz" had hidden every record, and all three are
    // back.
    EXPECT_FALSE(ds->Filtered());
    EXPECT_EQ(ds->RecordCount(), 3);
}
