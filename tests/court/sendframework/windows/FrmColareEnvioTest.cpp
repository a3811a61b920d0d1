// The send windows offscreen: the outer window's choices embed the 2019 bidding window, which lists,
// filters, ticks, sends to the loopback court and shows the inconsistencies.
#include "court/client/sendframework/windows/FrmColareEnvio.h"
#include "court/sendframework/EnvioFixture.h"
#include "court/transmissao/windows/MarcaEnviar.h"
#include "foundation/ui/DataSetTableModel.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>

namespace {

class FrmColareEnvioTest : public EnvioTest {
protected:
    void SetUp() override {
        EnvioTest::SetUp();
        // The send windows live under the court main window.
        principal.setObjectName(QStringLiteral("FrmColarePrincipal"));
    }
    std::unique_ptr<TFrmColareEnvio> Janela(bool programador = false) {
        auto f = std::make_unique<TFrmColareEnvio>(
            contexto, nullptr, [programador] { return programador; },
            [] { return TColareAmbiente::Oficial; });
        f->show();
        // The choices are made right after showing.
        for (int i = 0; i < 200 && f->cboAno->isEnabled(); ++i)
            QTest::qWait(5);
        EXPECT_FALSE(f->cboAno->isEnabled());
        return f;
    }
    static void Escolher(QComboBox *c, int i) {
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    TFrmColareEnvioLicitacoes2019 *Licitacoes(TFrmColareEnvio &f) {
        Escolher(f.cboMes, 2);
        Escolher(f.cboPrestacaoContas,
                 f.cboPrestacaoContas->findText("Licitações, Dispensas e Adesão a Registro de Preços"));
        return qobject_cast<TFrmColareEnvioLicitacoes2019 *>(f.Gerenciador()->UltimoFormAberto());
    }
    static void Listar(TFrmColareEnvioLicitacoes2019 *l) {
        Escolher(l->cboEntidade, l->ValoresEntidade.indexOf("1"));
        l->grpTipoPrestacao->button(0)->click();
    }
    QWidget principal;
    static int Linhas(QTableView *g) { return TDataSetTableModel::DoGrid(g)->rowCount(); }
    static void Clicar(TFrmColareEnvioLicitacoes2019 *l, int numlic) {
        auto *m = TDataSetTableModel::DoGrid(l->grdRegistros);
        ASSERT_TRUE(m->DataSet()->Locate("NUMLIC", numlic));
        const QModelIndex i = m->index(m->CurrentRow(), m->ColumnOf("ENVIAR"));
        l->grdRegistros->setCurrentIndex(i);
        emit l->grdRegistros->clicked(i);
    }
};

TEST_F(FrmColareEnvioTest, ChoicesEmbedTheBiddingWindowOnlyFor2019Procurements) {
    auto f = Janela(true);
    EXPECT_TRUE(f->pnlAviso->isVisibleTo(f.get()));
    EXPECT_EQ(f->cboPrestacaoContas->count(), 2);
    EXPECT_EQ(f->cboAno->currentText(), "2019");
    EXPECT_EQ(f->cboMes->count(), 12);
    // The pandemic kind opens nothing.
    Escolher(f->cboPrestacaoContas, 1);
    EXPECT_EQ(f->Gerenciador()->UltimoFormAberto(), nullptr);
    auto *l = Licitacoes(*f);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->MesPrestacao(), 3);
    EXPECT_EQ(l->AnoPrestacao(), 2019);
    EXPECT_EQ(l->LayoutPrestacao(), TColareLayouts::Licitacoes);
    EXPECT_EQ(l->grpTipoPrestacao->buttons().size(), 10);
    // The same choice keeps it; another kind keeps it too, and it still hears the month.
    Escolher(f->cboPrestacaoContas, f->cboPrestacaoContas->currentIndex());
    EXPECT_EQ(f->Gerenciador()->UltimoFormAberto(), l);
    Escolher(f->cboPrestacaoContas, f->cboPrestacaoContas->findText("Receitas e Despesas Covid-19"));
    EXPECT_EQ(f->Gerenciador()->UltimoFormAberto(), l);
    Escolher(f->cboMes, 4);
    EXPECT_EQ(l->MesPrestacao(), 5);
    EXPECT_EQ(l->LayoutPrestacao(), TColareLayouts::RecDesCovid19);
    // "Fechar" of the embedded window closes the outer one.
    QPointer<TFrmColareEnvio> outer(f.get());
    Escolher(f->cboPrestacaoContas,
             f->cboPrestacaoContas->findText("Licitações, Dispensas e Adesão a Registro de Preços"));
    l = qobject_cast<TFrmColareEnvioLicitacoes2019 *>(f->Gerenciador()->UltimoFormAberto());
    l->btnFechar->click();
    EXPECT_FALSE(f->isVisible());
}

TEST_F(FrmColareEnvioTest, ADatabaseOfAnotherExerciseOpensNoBiddingWindow) {
    conn->ExecSQL("UPDATE CADCLI SET MEXER = '2020' WHERE DB = 1");
    auto f = Janela(true);
    EXPECT_EQ(f->cboAno->currentText(), "2020");
    const int licitacoes =
        f->cboPrestacaoContas->findText("Licitações, Dispensas e Adesão a Registro de Preços");
    ASSERT_GE(licitacoes, 0);
    Escolher(f->cboPrestacaoContas, licitacoes);
    EXPECT_EQ(f->Gerenciador()->UltimoFormAberto(), nullptr);
}

TEST_F(FrmColareEnvioTest, ListFiltersTicksAndSendShowsTheInconsistencies) {
    colare->Programar("POST", "/recepcao/arquivo/upload", TRespostaColare::Upload("ARQ-9"));
    auto f = Janela();
    EXPECT_FALSE(f->pnlAviso->isVisibleTo(f.get()));
    auto *l = Licitacoes(*f);
    ASSERT_NE(l, nullptr);
    Listar(l);
    ASSERT_EQ(Linhas(l->grdRegistros), 2);
    auto *m = TDataSetTableModel::DoGrid(l->grdRegistros);
    QStringList titulos;
    for (int c = 0; c < m->columnCount(); ++c)
        if (!l->grdRegistros->isColumnHidden(c))
            titulos << m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(titulos, (QStringList{"Enviar", "Situação", "Data envio", "Entidade", "Licitação", "Mês", "Ano",
                                    "Processo admin.", "Ano proc. admin.", "Data edital", "Data abertura",
                                    "Data realização", "Objeto", "Chave"}));
    // The text filter over the visible columns.
    l->edtFiltro->setText("15/2019");
    emit l->edtFiltro->returnPressed();
    EXPECT_EQ(Linhas(l->grdRegistros), 1);
    l->edtFiltro->clear();
    l->btnFiltro->click();
    // "Enviados" shows none.
    l->grpFiltro->button(1)->click();
    EXPECT_EQ(Linhas(l->grdRegistros), 0);
    l->grpFiltro->button(0)->click();
    ASSERT_EQ(Linhas(l->grdRegistros), 2);

    Clicar(l, 12);
    auto *d = static_cast<TDelegateMarcaEnviar *>(l->grdRegistros->itemDelegate());
    m->DataSet()->Locate("NUMLIC", 12);
    EXPECT_EQ(d->Imagem(m->index(m->CurrentRow(), m->ColumnOf("ENVIAR"))), TImagemMarca::Marcado);
    Clicar(l, 15);
    Clicar(l, 15); // and off again
    l->btnEnviar->click();
    EXPECT_EQ(Uploads().size(), 2u);
    // The warning that the data stage is not sent.
    EXPECT_EQ(l->lblTotalErros->text(), "Total de inconsistências: 1");
    EXPECT_EQ(l->pgcEnvio->currentWidget(), l->tbsLogErros);
    EXPECT_EQ(Linhas(l->grdErros), 1);
    auto *me = TDataSetTableModel::DoGrid(l->grdErros);
    EXPECT_TRUE(l->grdErros->isColumnHidden(me->ColumnOf("Mensagem")));
    EXPECT_FALSE(l->grdErros->isColumnHidden(me->ColumnOf("Codigo")));
    EXPECT_TRUE(l->mmoMensagem->toPlainText().contains("não foram enviados ao Colare"))
        << l->mmoMensagem->toPlainText().toStdString();
    EXPECT_TRUE(dialogos->Registros().isEmpty());
}

TEST_F(FrmColareEnvioTest, NothingTickedIsAnErrorBoxAndTheManagerWantsABaseWindowAsOwner) {
    auto f = Janela();
    auto *l = Licitacoes(*f);
    Listar(l);
    l->btnEnviar->click();
    ASSERT_GT(dialogos->Count(), 0);
    EXPECT_EQ(dialogos->Last().Text, "Não existem registros para serem enviados.");
    EXPECT_EQ(dialogos->Last().Kind, TMsgDlgType::mtError);
    EXPECT_TRUE(Uploads().empty());
    EXPECT_EQ(l->lblTotalErros->text(), "Total de inconsistências: 0");

    QObject dono;
    QWidget pai;
    try {
        TColareGerenciaFormEnvio g(&dono, &pai, {});
        FAIL();
    } catch (const EZuvError &e) {
        EXPECT_EQ(e.Message(), "Owner deve ser um form base.");
    }
}

} // namespace

namespace {

bool AceitaDigitacao(QTableView *g) {
    auto *m = g->model();
    if (!m || g->editTriggers() == QAbstractItemView::NoEditTriggers)
        return false;
    for (int r = 0; r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->flags(m->index(r, c)) & Qt::ItemIsEditable)
                return true;
    return false;
}

// The records and the inconsistencies are read-only lists: the tick changes by a click only.
TEST_F(FrmColareEnvioTest, TheRecordsAndTheInconsistenciesTakeNoTyping) {
    colare->Programar("POST", "/recepcao/arquivo/upload", TRespostaColare::Upload("ARQ-9"));
    auto f = Janela();
    auto *l = Licitacoes(*f);
    ASSERT_NE(l, nullptr);
    Listar(l);
    ASSERT_EQ(Linhas(l->grdRegistros), 2);
    EXPECT_FALSE(AceitaDigitacao(l->grdRegistros));
    Clicar(l, 12);
    l->btnEnviar->click();
    ASSERT_EQ(Linhas(l->grdErros), 1);
    EXPECT_FALSE(AceitaDigitacao(l->grdErros));
}

} // namespace

namespace {

// "Enviar" sends under the court main window only: without it nothing is sent, no progress window
// opens and nothing is shown; the total is emptied as every send starts.
TEST_F(FrmColareEnvioTest, WithoutTheCourtMainWindowEnviarSendsNothing) {
    colare->Programar("POST", "/recepcao/arquivo/upload", TRespostaColare::Upload("ARQ-9"));
    auto f = Janela();
    auto *l = Licitacoes(*f);
    ASSERT_NE(l, nullptr);
    Listar(l);
    Clicar(l, 12);
    principal.setObjectName(QStringLiteral("OutraJanela"));
    l->btnEnviar->click();
    EXPECT_TRUE(Uploads().empty());
    EXPECT_TRUE(dialogos->Registros().isEmpty());
    EXPECT_EQ(l->lblTotalErros->text(), "");
    EXPECT_EQ(l->pgcEnvio->currentWidget(), l->tbsEnviaDados);
    EXPECT_EQ(TAppUtilsUi::FindFormByName(QStringLiteral("FrmProgressoSimples")), nullptr);
    // under the court main window the same send goes
    principal.setObjectName(QStringLiteral("FrmColarePrincipal"));
    l->btnEnviar->click();
    EXPECT_EQ(Uploads().size(), 2u);
}

} // namespace

namespace {

// A procurement the send log holds as sent (a data row with the court's id) is listed by "Enviados" and
// "Ambos" only, with the search text over every shown column whatever its situation; a click on its tick
// cell leaves it unticked, so it is never sent again from here.
TEST_F(FrmColareEnvioTest, ASentProcurementIsListedByItsSituationAndTakesNoTick) {
    conn->ExecSQL("INSERT INTO COLARE_DADOSENVIADOS (DB, ID, CODAMBIENTEENVIO, ORIGEM, IDORIGEM, CODSPC, "
                  "CODSLP, IDCOLARE, DATAENVIO) VALUES (1, 1, 1, 'CADLIC', '12', 1, 1, 900, '2019-03-20')");
    auto f = Janela();
    auto *l = Licitacoes(*f);
    ASSERT_NE(l, nullptr);
    Listar(l);
    auto *m = TDataSetTableModel::DoGrid(l->grdRegistros);
    auto linhas = [&] {
        QStringList r;
        for (int i = 0; i < m->rowCount(); ++i)
            r << m->index(i, m->ColumnOf("PROCLIC")).data().toString().trimmed() + "|" +
                     m->index(i, m->ColumnOf("SITUACAO")).data().toString().trimmed();
        return r;
    };
    const struct {
        int situacao; // 0 "Não enviados", 1 "Enviados", 2 "Ambos"
        const char *texto;
        QStringList linhas;
    } casos[] = {
        {0, "", {"15/2019|NÃO ENVIADO"}},
        {1, "", {"12/2019|ENVIADO"}},
        {2, "", {"12/2019|ENVIADO", "15/2019|NÃO ENVIADO"}},
        {2, "12/2019", {"12/2019|ENVIADO"}},
        {2, "ENVIADO", {"12/2019|ENVIADO", "15/2019|NÃO ENVIADO"}},
        {1, "15/2019", {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.situacao << " " << c.texto);
        l->edtFiltro->setText(QString::fromUtf8(c.texto));
        l->grpFiltro->button(c.situacao)->click();
        EXPECT_EQ(linhas(), c.linhas);
    }
    l->edtFiltro->clear();
    l->grpFiltro->button(2)->click();
    Clicar(l, 12);
    EXPECT_EQ(m->DataSet()->FieldByName("ENVIAR").AsString(), "N");
    auto *d = static_cast<TDelegateMarcaEnviar *>(l->grdRegistros->itemDelegate());
    EXPECT_EQ(d->Imagem(m->index(m->CurrentRow(), m->ColumnOf("ENVIAR"))), TImagemMarca::Transparente);
    Clicar(l, 15);
    EXPECT_EQ(m->DataSet()->FieldByName("ENVIAR").AsString(), "S");
}

} // namespace

namespace {

// The list follows the outer month and the entity choice, and the search text is matched in upper case
// whatever the case it is typed in, also when it is typed and left to the filter timer.
TEST_F(FrmColareEnvioTest, TheListFollowsMonthAndEntityAndTheSearchIgnoresCase) {
    auto f = Janela();
    auto *l = Licitacoes(*f);
    ASSERT_NE(l, nullptr);
    Listar(l);
    auto *m = TDataSetTableModel::DoGrid(l->grdRegistros);
    auto numeros = [&] {
        QStringList r;
        for (int i = 0; i < m->rowCount(); ++i)
            r << m->index(i, m->ColumnOf("NUMLIC")).data().toString().trimmed();
        r.sort();
        return r;
    };
    const QStringList marco = numeros();
    ASSERT_EQ(marco, (QStringList{"12", "15"}));
    // April: the same window lists that month's procurements, none of March's.
    Escolher(f->cboMes, 3);
    EXPECT_EQ(f->Gerenciador()->UltimoFormAberto(), l);
    EXPECT_EQ(l->MesPrestacao(), 4);
    EXPECT_FALSE(numeros().contains("12"));
    EXPECT_FALSE(numeros().contains("15"));
    Escolher(f->cboMes, 2);
    EXPECT_EQ(numeros(), marco);
    // Another entity: none of the first entity's procurements.
    Escolher(l->cboEntidade, l->ValoresEntidade.indexOf("2"));
    EXPECT_FALSE(numeros().contains("12"));
    EXPECT_FALSE(numeros().contains("15"));
    Escolher(l->cboEntidade, l->ValoresEntidade.indexOf("1"));
    EXPECT_EQ(numeros(), marco);

    // Typed in lower case, applied by the timer once typing stops.
    l->edtFiltro->setFocus();
    QTest::keyClicks(l->edtFiltro, "15/2019");
    for (int i = 0; i < 300 && m->rowCount() != 1; ++i)
        QTest::qWait(5);
    EXPECT_EQ(numeros(), (QStringList{"15"}));
    l->edtFiltro->setText("não enviado");
    l->btnFiltro->click();
    EXPECT_EQ(numeros(), marco);
}

} // namespace

namespace {

// "Enviar" sends every ticked procurement not yet sent, also one that the search text hides at the time;
// after the send the list comes back under the same search.
TEST_F(FrmColareEnvioTest, TheSendTakesEveryTickedRowWhateverTheSearchText) {
    colare->Programar("POST", "/recepcao/arquivo/upload", TRespostaColare::Upload("ARQ-9"));
    auto f = Janela();
    auto *l = Licitacoes(*f);
    ASSERT_NE(l, nullptr);
    Listar(l);
    Clicar(l, 12);
    Clicar(l, 15);
    l->edtFiltro->setText("15/2019");
    l->btnFiltro->click();
    ASSERT_EQ(Linhas(l->grdRegistros), 1);
    l->btnEnviar->click();
    // 12 has both documents and sends them; 15 lacks its edital and sends none.
    EXPECT_EQ(Uploads().size(), 2u);
    auto *me = TDataSetTableModel::DoGrid(l->grdErros);
    QStringList codigos;
    for (int i = 0; i < me->rowCount(); ++i)
        codigos << me->index(i, me->ColumnOf("Codigo")).data().toString().trimmed();
    EXPECT_TRUE(codigos.contains("LF1-V-000.002")) << codigos.join(',').toStdString();
    EXPECT_EQ(l->edtFiltro->text(), "15/2019");
    auto *m = TDataSetTableModel::DoGrid(l->grdRegistros);
    ASSERT_EQ(Linhas(l->grdRegistros), 1);
    EXPECT_EQ(m->index(0, m->ColumnOf("NUMLIC")).data().toString().trimmed(), "15");
}

} // namespace

namespace {

// Once another kind was chosen, "Fechar" of the bidding window shown before closes that window only;
// the outer window stays and its choices go on working.
TEST_F(FrmColareEnvioTest, FecharAfterAnotherKindClosesOnlyTheEmbeddedWindow) {
    auto f = Janela();
    QPointer<TFrmColareEnvioLicitacoes2019> l(Licitacoes(*f));
    ASSERT_FALSE(l.isNull());
    Escolher(f->cboPrestacaoContas, f->cboPrestacaoContas->findText("Receitas e Despesas Covid-19"));
    ASSERT_EQ(f->Gerenciador()->UltimoFormAberto(), l.data());
    l->btnFechar->click();
    for (int i = 0; i < 100 && !l.isNull(); ++i)
        QTest::qWait(5);
    EXPECT_TRUE(l.isNull() || !l->isVisible());
    EXPECT_TRUE(f->isVisible());
    Escolher(f->cboMes, 5);
    Escolher(f->cboPrestacaoContas,
             f->cboPrestacaoContas->findText("Licitações, Dispensas e Adesão a Registro de Preços"));
    auto *novo = qobject_cast<TFrmColareEnvioLicitacoes2019 *>(f->Gerenciador()->UltimoFormAberto());
    ASSERT_NE(novo, nullptr);
    EXPECT_EQ(novo->MesPrestacao(), 6);
    novo->btnFechar->click();
    EXPECT_FALSE(f->isVisible());
}

} // namespace
