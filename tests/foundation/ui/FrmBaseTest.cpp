// The base window: event bus, grid filter, column widening, close behaviour, event-filter
// registry, browse/edit modes; the base data module as a window's filter source.
#include "UiFixtures.h"

#include "foundation/core/DMBaseZUVGO.h"
#include "foundation/ui/DataSetTableModel.h"
#include "foundation/ui/FrmBaseZUVGO.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Records every call it receives, into a log shared by all listeners of a test.
class TOuvinte : public IEventListener {
public:
    // The log is borrowed, not owned, and must outlive the listener.
    TOuvinte(QString nome, QStringList *log) : m_nome(std::move(nome)), m_log(log) {}
    // Writes name, event and argument joined by colons, for example "B:salvou:42". The event name
    // is logged as delivered, which lets the tests see its normalised form.
    void ProcessarEvento(const QString &evento, const QVariant &arg) override {
        *m_log << QStringLiteral("%1:%2:%3").arg(m_nome, evento, arg.toString());
    }

private:
    QString m_nome;
    QStringList *m_log;
};

} // namespace

TEST(FrmBaseEventos, ListenersAreCalledInRegistrationOrderAndRemovedOnesNoLonger) {
    TFrmBaseZUVGO janela;
    QStringList log;
    TOuvinte a(QStringLiteral("A"), &log), b(QStringLiteral("B"), &log);
    // Names are trimmed and lower-cased; registrations chain.
    janela.AddEventListener(QStringLiteral("  Salvou "), &b)
        .AddEventListener(QStringLiteral("SALVOU"), &a,
                          [&log](const QVariant &v) { log << "procA:" + v.toString(); });
    janela.DispararEvento(QStringLiteral("salvou"), 42);
    // B comes first because it was registered first, not by name. A was registered with its own
    // procedure, which runs instead of ProcessarEvento: the entry is "procA:42" and no
    // "A:salvou:42" appears.
    EXPECT_EQ(log, (QStringList{"B:salvou:42", "procA:42"}));

    log.clear();
    // Removal normalises the name as well, so "Salvou" finds the entry added as "  Salvou ". The
    // other listener of the event stays.
    janela.RemoveEventListener(QStringLiteral("Salvou"), &b);
    janela.DispararEvento(QStringLiteral("SALVOU"), QStringLiteral("x"));
    EXPECT_EQ(log, QStringList{"procA:x"});
}

TEST(FrmBaseEventos, RemovingWithoutAnEventNameRemovesTheListenerEverywhere) {
    TFrmBaseZUVGO janela;
    QStringList log;
    TOuvinte a(QStringLiteral("A"), &log), b(QStringLiteral("B"), &log);
    janela.AddEventListener(QStringLiteral("um"), &a).AddEventListener(QStringLiteral("dois"), &a);
    janela.AddEventListener(QStringLiteral("dois"), &b);
    // This overload takes A out of both "um" and "dois". The first event then reaches nobody, and
    // the second only B.
    janela.RemoveEventListener(&a);
    janela.DispararEvento(QStringLiteral("um"));
    janela.DispararEvento(QStringLiteral("dois"), 2);
    EXPECT_EQ(log, QStringList{"B:dois:2"});
}

TEST(FrmBaseEventos, AListenerRemovedByAnEarlierOneIsNotCalled) {
    TFrmBaseZUVGO janela;
    QStringList log;
    TOuvinte b(QStringLiteral("B"), &log);
    TOuvinte a(QStringLiteral("A"), &log);
    janela.AddEventListener(QStringLiteral("e"), &a, [&](const QVariant &) {
        log << QStringLiteral("A");
        // Changes the registrations while the event is being delivered. Delivery has to cope with
        // that and must check that B is still registered before calling it; going blindly through
        // a list taken at the start would log B too.
        janela.RemoveEventListener(QStringLiteral("e"), &b);
    });
    janela.AddEventListener(QStringLiteral("e"), &b);
    janela.DispararEvento(QStringLiteral("e"));
    EXPECT_EQ(log, QStringList{"A"});
}

// Five people, each a different case for the search text "joão": 1 has it in the name, 2 in the
// city, 3 only without the accent, 4 only in the hidden column and 5 inside a longer word.
class FiltrarGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        ds = NovoDataSetPessoas({
            {1, QStringLiteral("João da Silva"), QStringLiteral("Goiânia"), {}},
            {2, QStringLiteral("Maria Souza"), QStringLiteral("São João d'Aliança"), {}},
            {3, QStringLiteral("JOAO sem acento"), QStringLiteral("Anápolis"), {}},
            {4, QStringLiteral("Pedro"), QStringLiteral("Trindade"), QStringLiteral("cunhado do joão")},
            {5, QStringLiteral("ana joãozinho"), QStringLiteral("Inhumas"), {}},
        });
        // The model must be attached before the column is hidden, because a header without
        // sections has nothing to hide.
        TDataSetTableModel::Ligar(&grid, ds.get());
        grid.setColumnHidden(3, true); // OBS is not shown, so it is not searched
    }
    // Declared before the grid, so it is destroyed after it and the view never outlives the data
    // it shows.
    std::unique_ptr<TClientDataSet> ds;
    QTableView grid;
    TDMBaseZUVGO dm;
};

TEST_F(FiltrarGridTest, KeepsRowsWhoseVisibleColumnsContainTheTextIgnoringCaseButNotAccents) {
    TFrmBaseZUVGO::FiltrarGrid(&grid, &dm, QStringLiteral("joão"));
    EXPECT_TRUE(ds->Filtered());
    // 3 drops out because "JOAO" has no tilde, and 4 because its only match is in the hidden
    // column.
    EXPECT_EQ(Codigos(*ds), (QList<int>{1, 2, 5}));
    EXPECT_EQ(grid.model()->rowCount(), 3);
    EXPECT_TRUE(grid.isColumnHidden(3)); // the layout survives the filter
}

TEST_F(FiltrarGridTest, TheAdditionalFilterNarrowsInTheDatasetSyntax) {
    TFrmBaseZUVGO::FiltrarGrid(&grid, &dm, QStringLiteral("JOÃO"), QStringLiteral("CODIGO > 1"));
    // The text alone keeps 1, 2 and 5; CODIGO > 1 then removes 1. The capital "Ã" in the search
    // must also match the lower-case one in the data.
    EXPECT_EQ(Codigos(*ds), (QList<int>{2, 5}));
    // Alone, the additional filter still applies.
    TFrmBaseZUVGO::FiltrarGrid(&grid, &dm, QStringLiteral("   "), QStringLiteral("CODIGO <= 2"));
    // Text made only of blanks counts as no text, so the additional filter alone decides.
    EXPECT_EQ(Codigos(*ds), (QList<int>{1, 2}));
}

TEST_F(FiltrarGridTest, AnApostropheIsPlainTextAndAnEmptyFilterSwitchesFilteringOff) {
    // Filter expressions put strings between apostrophes, so an unescaped one would end the
    // literal early. The text matches "d'Aliança" in row 2, again ignoring case.
    TFrmBaseZUVGO::FiltrarGrid(&grid, &dm, QStringLiteral("d'ali"));
    EXPECT_EQ(Codigos(*ds), QList<int>{2});
    TFrmBaseZUVGO::FiltrarGrid(&grid, &dm, QString(), QString());
    // With both parts empty, filtering is switched off rather than left on with an empty
    // condition.
    EXPECT_FALSE(ds->Filtered());
    EXPECT_EQ(Codigos(*ds), (QList<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(grid.model()->rowCount(), 5);
}

TEST(FrmBase, AjustarLarguraColunaWidensOnlyWhenThereIsRoom) {
    auto ds = NovoDataSetPessoas({{1, QStringLiteral("A"), QStringLiteral("B"), {}}});
    QTableView grid;
    TDataSetTableModel::Ligar(&grid, ds.get());
    grid.resize(600, 200);
    grid.setColumnWidth(0, 50);
    grid.setColumnWidth(1, 100);
    grid.setColumnWidth(2, 80);
    grid.setColumnHidden(3, true);
    TFrmBaseZUVGO::AjustarLarguraColuna(&grid, 1);
    // 600 of grid width, less a fixed allowance of 35 and the two other visible columns, leaves
    // 435, more than the current 100. The hidden column takes no part in the sum.
    EXPECT_EQ(grid.columnWidth(1), 600 - 35 - 50 - 80);
    grid.setColumnWidth(1, 500); // already wider than the room left: unchanged
    TFrmBaseZUVGO::AjustarLarguraColuna(&grid, 1);
    EXPECT_EQ(grid.columnWidth(1), 500);
}

TEST(FrmBase, ClosingFreesAnEmbeddedWindowAndOnlyHidesOthers) {
    // QPointer turns null when its object is deleted, which lets the test tell a freed window from
    // a hidden one.
    QPointer<TFrmBaseZUVGO> solta = new TFrmBaseZUVGO;
    QPointer<TFrmBaseZUVGO> embutida = new TFrmBaseZUVGO;
    // This flag marks the window as embedded and is the only difference between the two.
    embutida->FFormMDI = true;
    solta->show();
    embutida->show();
    solta->close();
    embutida->close();
    // The embedded window is deleted through a deferred-delete event. No event loop runs in this
    // test, so the event has to be delivered by hand before the pointers are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(solta.isNull());
    EXPECT_FALSE(solta->isVisible());
    EXPECT_TRUE(embutida.isNull());
    // Closing only hid this window, so the test still owns it.
    delete solta.data();
}

TEST(FrmBase, ShowAppliesTheAutomaticLookToGridsOnce) {
    TFrmBaseZUVGO janela;
    auto *grid = new QTableView(&janela);
    // The automatic look is on by default; nothing here switches it on.
    EXPECT_TRUE(janela.AutoConfigurarVisual());
    janela.show();
    EXPECT_TRUE(grid->property("zuvVisualConfigurado").toBool());
    EXPECT_NE(grid->horizontalHeader()->styleSheet().indexOf(QStringLiteral("rgb(0,96,96)")), -1);
}

TEST(FrmBase, ParametrosAndConfiguradorAreCreatedOnceOnFirstUse) {
    TFrmBaseZUVGO janela;
    auto p = janela.Parametros();
    p->Add(QStringLiteral("x"), 1);
    // Reading back the value shows that the second call returned the same object, and finding "x"
    // as "X" that parameter names ignore case.
    EXPECT_EQ(janela.Parametros()->AsInteger(QStringLiteral("X")), 1);
    EXPECT_EQ(janela.ConfiguradorVisual(), janela.ConfiguradorVisual());
}

TEST(WindowProcs, TheReplacementSeesEventsFirstAndCallsTheOriginalForTheRest) {
    TFrmBaseZUVGO janela;
    auto *edt = new QLineEdit(&janela);
    TWindowProc original;
    // Without a replacement the lookup returns false and leaves the output empty, so callers must
    // check before calling it.
    EXPECT_FALSE(janela.WindowProcs().GetProcOriginal(edt, original));
    EXPECT_FALSE(bool(original));

    int engolidas = 0;
    janela.WindowProcs().Substituir(edt, [&](QObject *o, QEvent *e) {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_X) {
            ++engolidas;
            // Returning true marks the event as handled, so the line edit never sees the X key.
            return true;
        }
        TWindowProc orig;
        // Looked up when an event arrives, not captured beforehand, because the original is
        // available only once the replacement is registered.
        janela.WindowProcs().GetProcOriginal(edt, orig);
        return orig(o, e);
    });
    ASSERT_TRUE(janela.WindowProcs().GetProcOriginal(edt, original));
    ASSERT_TRUE(bool(original));

    QKeyEvent x(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(edt, &x);
    QCoreApplication::sendEvent(edt, &a);
    EXPECT_EQ(engolidas, 1);
    // Only "a" reached the editor, by way of the original procedure.
    EXPECT_EQ(edt->text(), QStringLiteral("a"));

    janela.WindowProcs().Restaurar(edt);
    // The same X event now goes straight to the editor, giving "ax", and the replacement is no
    // longer involved.
    QCoreApplication::sendEvent(edt, &x);
    EXPECT_EQ(edt->text(), QStringLiteral("ax"));
}

TEST(EdicaoForm, BrowseAndEditModesSwitchInputsAndButtonsKeepingTag99) {
    TFrmBaseZUVGO janela;
    auto *edt = new QLineEdit(&janela);
    auto *cbo = new QComboBox(&janela);
    auto *chk = new QCheckBox(&janela);
    auto *livre = new QComboBox(&janela);
    // Tag 99 exempts a control from the mode switch; without it this combo box would be disabled
    // like the other one.
    livre->setProperty("Tag", 99);
    auto *btnIncluir = new QPushButton(QStringLiteral("&Inserir"), &janela);
    btnIncluir->setObjectName(QStringLiteral("BtnIncluir"));
    auto *btnOk = new QPushButton(QStringLiteral("&Confirmar"), &janela);
    btnOk->setObjectName(QStringLiteral("BtnOk"));
    auto *btnCancel = new QPushButton(QStringLiteral("Cancela&r"), &janela);
    btnCancel->setObjectName(QStringLiteral("BtnCancel"));

    // Browse mode: inputs are locked, the insert button is available, and confirm and cancel are
    // not, as there is nothing to confirm.
    DesabilitaEdicaoForm(&janela);
    // The casts give the braced list a single element type, which the loop needs.
    for (QWidget *w : {static_cast<QWidget *>(edt), static_cast<QWidget *>(cbo), static_cast<QWidget *>(chk)})
        EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
    EXPECT_TRUE(livre->isEnabled());
    EXPECT_TRUE(btnIncluir->isEnabled());
    EXPECT_FALSE(btnOk->isEnabled());
    EXPECT_FALSE(btnCancel->isEnabled());

    // Edit mode is the exact reverse for the inputs and the three buttons.
    HabilitaEdicaoForm(&janela);
    EXPECT_TRUE(edt->isEnabled());
    EXPECT_TRUE(cbo->isEnabled());
    EXPECT_TRUE(chk->isEnabled());
    EXPECT_FALSE(btnIncluir->isEnabled());
    EXPECT_TRUE(btnOk->isEnabled());
    EXPECT_TRUE(btnCancel->isEnabled());
}

TEST(AtivaDesativa, OnlyDirectChildrenOfThePanelChange) {
    TFrmBaseZUVGO janela;
    auto *painel = new QWidget(&janela);
    auto *edt = new QLineEdit(painel);
    auto *cbo = new QComboBox(painel);
    auto *sub = new QWidget(painel);
    // A grandchild of the panel, there to show that the switch does not descend into nested
    // containers.
    auto *neto = new QLineEdit(sub);
    janela.AtivaDesativa().AtivarDesativar(painel, false);
    // A line edit is made read-only and stays enabled, while a combo box is disabled outright.
    EXPECT_TRUE(edt->isReadOnly());
    EXPECT_TRUE(edt->isEnabled());
    EXPECT_FALSE(cbo->isEnabled());
    EXPECT_FALSE(neto->isReadOnly());
    janela.AtivaDesativa().AtivarDesativar(painel, true);
    EXPECT_FALSE(edt->isReadOnly());
    EXPECT_TRUE(cbo->isEnabled());
}

TEST(AppUtilsUi, FindFormByNameIgnoresCaseAndFindsEmbeddedBaseWindows) {
    TFrmBaseZUVGO topo;
    topo.setObjectName(QStringLiteral("FrmPrincipal"));
    // With a parent and the Qt::Widget flag this is an embedded child, not a top-level window, so
    // the search must look below the top level. Its parent deletes it.
    auto *embutida = new TFrmBaseZUVGO(&topo, Qt::Widget);
    embutida->setObjectName(QStringLiteral("FrmGeraTorvim"));
    // Neither window has been shown, so the lookup cannot depend on visibility.
    EXPECT_EQ(TAppUtilsUi::FindFormByName(QStringLiteral("frmprincipal")), &topo);
    EXPECT_EQ(TAppUtilsUi::FindFormByName(QStringLiteral("FRMGERATORVIM")), embutida);
    EXPECT_EQ(TAppUtilsUi::FindFormByName(QStringLiteral("Inexistente")), nullptr);
    EXPECT_EQ(TAppUtilsUi::GetOwner(), QCoreApplication::instance());
}
