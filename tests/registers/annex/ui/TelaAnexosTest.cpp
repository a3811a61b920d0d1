// The annex screen on the offscreen platform: the two warnings, the month passed, one module per
// request and what happens when a request fails.
#include "registers/annex/AnexosFixture.h"
#include "foundation/ui/AguardeVista.h"
#include "registers/annex/FabricaAnexos.h"
#include "registers/annex/RelListagens.h"
#include "registers/annex/ui/AnexosGO.h"

#include <QComboBox>
#include <QTest>
#include <QTreeWidget>

namespace {

// A module that records what it was asked and what the screen showed meanwhile; it may fail.
class TModuloGravado : public TDMRelatorioAnexoGO {
public:
    // Takes the log by reference because the module is destroyed at the end of its request, while
    // the test reads the log afterwards.
    TModuloGravado(QObject *parent, TFDConnection *c, QStringList &registro, bool falhar)
        : TDMRelatorioAnexoGO(parent, c), m_registro(registro), m_falhar(falhar) {}
    // Appends one "entity|month|wait message" entry per run; the last part stays empty when no
    // wait window is visible at that moment.
    void Conf_Relatorio(const QString &Entidade, const QString &FiltroMes) override {
        TfrmAguardeVista *aguarde = TfrmAguardeVista::Atual();
        m_registro << Entidade + "|" + FiltroMes + "|" +
                          (aguarde && aguarde->isVisible() ? aguarde->Mensagem() : "");
        // Throws after the entry is written, so a failing request still leaves proof that the
        // module was reached.
        if (m_falhar)
            throw EZuvError("Tabela RECEIT inacessível.");
    }

private:
    QStringList &m_registro;
    bool m_falhar;
};

// A listing whose query the database refuses.
class TRendaQuebrada : public TdmRel_Renda_GO {
public:
    using TdmRel_Renda_GO::TdmRel_Renda_GO;

protected:
    QString SqlRelatorio() override {
        // The table does not exist, so the error comes from the database itself and not from a
        // throw in test code, as it does in TModuloGravado.
        return "SELECT CODIGO FROM TABELA_QUE_NAO_EXISTE WHERE EMPRESA = :EMPRESA";
    }
};

// Builds the annex window with a chosen module factory and clicks its list with real mouse events,
// so requests travel the same path as a user's.
class TelaAnexosTest : public AnexosTest {
protected:
    // With no flags the factory stays empty and the window uses its real modules. If both gravar
    // and quebrada are set, gravar wins because it is assigned last; falhar has an effect only
    // together with gravar.
    std::unique_ptr<TfrmAnxGO> Tela(bool gravar = false, bool falhar = false, bool quebrada = false) {
        TfrmAnxGO::TCriarModulo criar;
        if (quebrada)
            criar = [this](int, QObject *) -> std::unique_ptr<TDMRelatorioAnexoGO> {
                // The parent offered by the window is ignored: the returned unique_ptr is the sole
                // owner, so no QObject parent can delete the module a second time.
                return std::make_unique<TRendaQuebrada>(nullptr, conn.get());
            };
        if (gravar)
            criar = [this, falhar](int posicao, QObject *) -> std::unique_ptr<TDMRelatorioAnexoGO> {
                // Noted before the module is built, so posicoes counts factory calls while
                // registro counts reports actually run.
                posicoes << posicao;
                // falhar is captured by value because the window keeps the factory after Tela has
                // returned; the log belongs to the fixture, which outlives the window held by the
                // test.
                return std::make_unique<TModuloGravado>(nullptr, conn.get(), registro, falhar);
            };
        auto t = std::make_unique<TfrmAnxGO>(nullptr, conn.get(), criar);
        t->show();
        return t;
    }
    // linha is a zero-based row and must exist, since the item is used without a null check. The
    // click lands at the vertical centre of that row.
    void Clicar(TfrmAnxGO &t, int linha) {
        QTreeWidgetItem *item = t.ListView1->topLevelItem(linha);
        t.ListView1->setCurrentItem(item);
        QRect r = t.ListView1->visualItemRect(item);
        QTest::mouseClick(t.ListView1->viewport(), Qt::LeftButton, {}, QPoint(200, r.center().y()));
    }
    // A click on the list below its last item, where no annex is.
    void ClicarNoVazio(TfrmAnxGO &t) {
        // Makes the list tall enough for free space to remain under the last row; otherwise the
        // point computed below could fall outside the viewport.
        t.ListView1->resize(t.ListView1->width(), 600);
        const QRect ultimo = t.ListView1->visualItemRect(t.ListView1->topLevelItem(10));
        const QPoint ponto(200, ultimo.bottom() + 40);
        // Proves that the point is empty before clicking. ASSERT leaves only this helper, so on
        // failure the calling test goes on without the click.
        ASSERT_EQ(t.ListView1->itemAt(ponto), nullptr);
        QTest::mouseClick(t.ListView1->viewport(), Qt::LeftButton, {}, ponto);
    }
    QStringList registro;
    QList<int> posicoes;
};

TEST_F(TelaAnexosTest, ListsTheElevenAnnexesAndTheNonIncorporatedEntities) {
    auto t = Tela();
    ASSERT_EQ(t->ListView1->topLevelItemCount(), 11);
    EXPECT_EQ(t->ListView1->topLevelItem(7)->text(0), "08");
    EXPECT_EQ(t->ListView1->topLevelItem(7)->text(1), "Balancete Financeiro");
    EXPECT_EQ(t->cboFiltroMes->count(), 12);
    // No month is preselected; the missing-month warning of the next test depends on this.
    EXPECT_EQ(t->cboFiltroMes->currentIndex(), -1);
    QStringList entidades;
    for (int i = 0; i < t->filtroEntidade->count(); ++i)
        entidades << t->filtroEntidade->itemText(i);
    EXPECT_EQ(entidades, (QStringList{"1 - PREFEITURA MUNICIPAL DE TESTE", "2 - FUNDO MUNICIPAL DO FUNDEB"}));
}

TEST_F(TelaAnexosTest, MissingMonthOrEntityWarnsAndPrintsNothing) {
    auto t = Tela(true);
    // Month and entity are both missing here, yet a single warning is expected: the month is
    // checked first and ends the request.
    Clicar(*t, 0);
    ASSERT_EQ(dialogos->Count(), 1);
    EXPECT_EQ(dialogos->Last().Kind, TMsgDlgType::mtWarning);
    EXPECT_EQ(dialogos->Last().Text, "Selecione um mês.");
    t->cboFiltroMes->setCurrentIndex(2);
    Clicar(*t, 0);
    ASSERT_EQ(dialogos->Count(), 2);
    EXPECT_EQ(dialogos->Last().Text, "Selecione uma entidade.");
    EXPECT_TRUE(registro.isEmpty());
}

// Every click on the list is a request: one on empty space still asks for the month and the entity,
// and with both chosen it leaves the annex clicked before unselected and prints nothing.
TEST_F(TelaAnexosTest, AClickOnEmptySpaceWarnsLikeAnyOtherAndRunsNoReport) {
    const struct {
        int mes, entidade;
        // -1 is Qt's index for no selection. The second case has an entity but no month, the third
        // a month but no entity.
        const char *aviso;
    } casos[] = {{-1, -1, "Selecione um mês."}, {-1, 0, "Selecione um mês."}, {2, -1, "Selecione uma entidade."}};
    for (const auto &c : casos) {
        auto t = Tela(true);
        t->cboFiltroMes->setCurrentIndex(c.mes);
        t->filtroEntidade->setCurrentIndex(c.entidade);
        // The dialog log is shared by the three windows of this loop, so each case is measured
        // against the count before its click.
        const int antes = dialogos->Count();
        ClicarNoVazio(*t);
        ASSERT_EQ(dialogos->Count(), antes + 1) << c.aviso;
        EXPECT_EQ(dialogos->Last().Kind, TMsgDlgType::mtWarning);
        EXPECT_EQ(dialogos->Last().Text, QString::fromUtf8(c.aviso));
    }
    auto t = Tela(true);
    t->cboFiltroMes->setCurrentIndex(2);
    t->filtroEntidade->setCurrentIndex(0);
    // A successful request first leaves row 8 selected, the state in which a click on empty space
    // could wrongly print that annex again.
    Clicar(*t, 8);
    ASSERT_EQ(registro.size(), 1);
    const int avisos = dialogos->Count();
    ClicarNoVazio(*t);
    EXPECT_EQ(registro.size(), 1);
    EXPECT_EQ(posicoes, QList<int>{8});
    EXPECT_TRUE(t->ListView1->selectedItems().isEmpty());
    EXPECT_EQ(dialogos->Count(), avisos);
    EXPECT_EQ(TfrmAguardeVista::Atual(), nullptr);
    EXPECT_EQ(TDMRelatorioAnexoGO::Vivos(), 0);
}

TEST_F(TelaAnexosTest, TheMonthIsItsTwoDigitNumberAndTheRequestRunsUnderTheWaitWindow) {
    auto t = Tela(true);
    t->filtroEntidade->setCurrentIndex(0);
    const struct {
        int indice;
        // The expected text is the combo index plus one, padded to two digits: 11 gives "12", 0
        // gives "01" and 2 gives "03".
        const char *mes;
    } casos[] = {{11, "12"}, {0, "01"}, {2, "03"}};
    for (const auto &c : casos) {
        t->cboFiltroMes->setCurrentIndex(c.indice);
        Clicar(*t, 8);
    }
    // The carriage return between the two lines is shown as a line break.
    const QString aguarde = QStringLiteral("Aguarde...\nGerando Relatório...");
    EXPECT_EQ(registro, (QStringList{"1 - PREFEITURA MUNICIPAL DE TESTE|12|" + aguarde,
                                     "1 - PREFEITURA MUNICIPAL DE TESTE|01|" + aguarde,
                                     "1 - PREFEITURA MUNICIPAL DE TESTE|03|" + aguarde}));
    // The factory receives the zero-based row of the list, once per click, even when the same
    // annex is asked for again.
    EXPECT_EQ(posicoes, (QList<int>{8, 8, 8}));
    EXPECT_EQ(t->ListView1->topLevelItem(8)->checkState(0), Qt::Checked);
    EXPECT_EQ(t->ListView1->topLevelItem(0)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(TfrmAguardeVista::Atual(), nullptr);
    EXPECT_EQ(TDMRelatorioAnexoGO::Vivos(), 0);
}

TEST_F(TelaAnexosTest, TwoRequestsUseTwoModulesAndTheSecondShowsNoRowsOfTheFirst) {
    auto t = Tela();
    t->filtroEntidade->setCurrentIndex(0);
    t->cboFiltroMes->setCurrentIndex(2);
    Clicar(*t, 8);
    // Checked between the requests as well as after them, so a first module kept alive until the
    // second click is caught.
    EXPECT_EQ(TDMRelatorioAnexoGO::Vivos(), 0);
    t->cboFiltroMes->setCurrentIndex(6);
    Clicar(*t, 8);
    EXPECT_EQ(TDMRelatorioAnexoGO::Vivos(), 0);
    ASSERT_EQ(documentos.size(), 2u);
    // Month index 2 has three detail rows in the fixture's data and index 6, July, has none; any
    // detail row in the second document would be left over from the first.
    EXPECT_EQ(Linhas(documentos[0], TBandKind::Detail).size(), 3);
    EXPECT_TRUE(Linhas(documentos[1], TBandKind::Detail).isEmpty());
    // value(0) yields an empty string when there is no page header, so the check fails instead of
    // reading out of range.
    EXPECT_TRUE(Linhas(documentos[1], TBandKind::PageHeader).value(0).contains("Julho de 2026"));
    EXPECT_EQ(dialogos->Count(), 0);
}

TEST_F(TelaAnexosTest, AFailingRequestFreesTheModuleAndTheWaitWindowAndTheErrorIsShown) {
    auto t = Tela(true, true);
    t->filtroEntidade->setCurrentIndex(0);
    t->cboFiltroMes->setCurrentIndex(2);
    Clicar(*t, 0);
    ASSERT_EQ(registro.size(), 1);
    EXPECT_EQ(TDMRelatorioAnexoGO::Vivos(), 0);
    EXPECT_EQ(TfrmAguardeVista::Atual(), nullptr);
    // The click arrives through Qt's event delivery, so the exception does not come out of Clicar;
    // it shows up as one error dialog.
    ASSERT_EQ(dialogos->Count(), 1);
    EXPECT_EQ(dialogos->Last().Kind, TMsgDlgType::mtError);
    EXPECT_TRUE(dialogos->Last().Text.contains("Tabela RECEIT inacessível."))
        << dialogos->Last().Text.toStdString();
    // Called directly, the error reaches the caller.
    EXPECT_THROW(t->ListView1Click(), EZuvError);
    EXPECT_EQ(TDMRelatorioAnexoGO::Vivos(), 0);
}

TEST_F(TelaAnexosTest, AQueryTheDatabaseRefusesReachesTheApplicationHandler) {
    auto t = Tela(false, false, true);
    t->filtroEntidade->setCurrentIndex(0);
    t->cboFiltroMes->setCurrentIndex(2);
    Clicar(*t, 0);
    EXPECT_EQ(TDMRelatorioAnexoGO::Vivos(), 0);
    EXPECT_EQ(TfrmAguardeVista::Atual(), nullptr);
    EXPECT_TRUE(documentos.empty());
    ASSERT_EQ(dialogos->Count(), 1);
    EXPECT_EQ(dialogos->Last().Kind, TMsgDlgType::mtError);
    // The wording belongs to the database driver, so only the presence of a text is checked.
    EXPECT_FALSE(dialogos->Last().Text.isEmpty());
}

TEST_F(TelaAnexosTest, AnAnnexWithoutAModuleSaysSo) {
    // Every annex of the list has its module.
    for (int posicao = 0; posicao < 11; ++posicao)
        EXPECT_NE(TFabricaAnexosGO::Criar(posicao, nullptr, conn.get()), nullptr) << posicao;
    // This factory returns an empty pointer, which the window has to test before opening a report.
    auto t = std::make_unique<TfrmAnxGO>(
        nullptr, conn.get(), [](int, QObject *) -> std::unique_ptr<TDMRelatorioAnexoGO> { return {}; });
    t->show();
    t->filtroEntidade->setCurrentIndex(0);
    t->cboFiltroMes->setCurrentIndex(2);
    Clicar(*t, 3);
    ASSERT_EQ(dialogos->Count(), 1);
    // An annex without a module is reported as information, unlike the warnings for a missing
    // choice and the errors of a failed request.
    EXPECT_EQ(dialogos->Last().Kind, TMsgDlgType::mtInformation);
    EXPECT_EQ(dialogos->Last().Text, "O relatório \"Cronograma Mensal\" ainda não está disponível.");
    EXPECT_TRUE(documentos.empty());
}

} // namespace
